#include "engine/base/diagnostics/assert_dispatcher.h"

#include <atomic>
#include <cstdio>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/string_helpers.h"
#include "engine/base/boot/boot.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/intrusive_list.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("assert_dispatcher.cpp");
constexpr uint32_t kDirectoryKey = 0x5BD889FBu;

thread_local int32_t t_insideDispatcher = 0;

using HANDLERS =
    XQINTRUSIVE_LIST<XQASSERT_HANDLER_NODE, &XQASSERT_HANDLER_NODE::previous, &XQASSERT_HANDLER_NODE::next>;

template <class Node>
void Link(XQASSERT_HANDLER_NODE* sentinel, Node* node, int atFront) {
    if (node == nullptr || node->IsLinked()) return;
    const uint32_t id = node->TypeId();
    for (XQASSERT_HANDLER_NODE* n = sentinel->next; n != sentinel; n = n->next) {
        if (n->TypeId() == id) return;
    }
    if (atFront)
        HANDLERS::PushFront(sentinel, node);
    else
        HANDLERS::PushBack(sentinel, node);
}

}  // namespace

void XQASSERT_HANDLER_NODE::Unlink() { HANDLERS::Unlink(this); }

void XQASSERT_DISPLAY_FUNCTION::Format(XQSTRING*, int, uint64_t, const char*, const char*, const char*, const char*,
                                       const char*, int, const char16_t*, XQFORMAT_ARGUMENT_LIST*) {}
int XQASSERT_DISPLAY_FUNCTION::Display(XQSTRING*, int) { return 1; }
int XQASSERT_OVERRIDE_FUNCTION::Override(int, uint64_t, const char*, const char*, const char*, const char*, const char*,
                                         int, const char16_t*, XQFORMAT_ARGUMENT_LIST*) {
    return 0;
}
void XQASSERT_LOG_FUNCTION::Log(int, int, uint64_t, const char*, const char*, const char*, const char*, const char*,
                                int, const char16_t*, XQFORMAT_ARGUMENT_LIST*) {}
int XQASSERT_LOCATOR_FUNCTION::Locate(int, uint64_t, const char*, const char*, const char*, int) { return 0; }
void XQASSERT_LOCATOR_FUNCTION::ActionTaken(uint32_t, int, uint64_t, const char*, const char*, const char*, int) {}
void XQASSERT_FINISH_FUNCTION::Finish(int) {}
uint32_t* XQASSERT_ACTION_FUNCTION::Decide(uint32_t* action, int, uint64_t, const char*, const char*, const char*,
                                           const char*, const char*, int, const char16_t*, XQFORMAT_ARGUMENT_LIST*) {
    *action = XQASSERT_ACTION_CONTINUE;
    return action;
}

namespace {

class XQASSERT_STDERR_LOG : public XQASSERT_LOG_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQASSERT_STDERR_LOG");
    XQBASECLASS_TYPE_OPERATIONS(XQASSERT_STDERR_LOG, XQASSERT_LOG_FUNCTION);

    void Log(int isWarning, int, uint64_t, const char* channel, const char* subchannel, const char* function,
             const char* path, const char*, int line, const char16_t* message,
             XQFORMAT_ARGUMENT_LIST* arguments) override {
        char text[1024];
        XQSTRING line8(text, sizeof text, 1);
        XQString_Format(&line8, message, &arguments);
        std::fprintf(stderr, "%s [%s/%s] %s(%d) %s: %s\n", isWarning ? "WARNING" : "ASSERT", channel ? channel : "",
                     subchannel ? subchannel : "", path ? path : "", line, function ? function : "", text);
    }
};

}  // namespace

XQASSERT_LOG_FUNCTION* XQAssert_GetStandardErrorLog() {
    static XQASSERT_STDERR_LOG s_log;
    return &s_log;
}

XQASSERT_DISPATCHER::XQASSERT_DISPATCHER() { AddLogFunction(XQAssert_GetStandardErrorLog(), 0); }

XQASSERT_DISPATCHER* XQASSERT_DISPATCHER::Get() {
    static std::atomic<XQASSERT_DISPATCHER*> s_dispatcher{nullptr};
    XQASSERT_DISPATCHER* dispatcher = s_dispatcher.load(std::memory_order_acquire);
    if (dispatcher != nullptr) return dispatcher;
    static XQASSERT_DISPATCHER s_own;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    dispatcher = &s_own;
    if (boot != nullptr) dispatcher = static_cast<XQASSERT_DISPATCHER*>(boot->Register(kDirectoryKey, &s_own));
    if (dispatcher == nullptr) dispatcher = &s_own;
    s_dispatcher.store(dispatcher, std::memory_order_release);
    return dispatcher;
}

void XQASSERT_DISPATCHER::AddDisplayFunction(XQASSERT_DISPLAY_FUNCTION* node, int atFront) {
    Link(&displays_, node, atFront);
}
void XQASSERT_DISPATCHER::AddOverrideFunction(XQASSERT_OVERRIDE_FUNCTION* node, int atFront) {
    Link(&overrides_, node, atFront);
}
void XQASSERT_DISPATCHER::AddLocatorFunction(XQASSERT_LOCATOR_FUNCTION* node, int atFront) {
    Link(&locators_, node, atFront);
}
void XQASSERT_DISPATCHER::AddLogFunction(XQASSERT_LOG_FUNCTION* node, int atFront) { Link(&logs_, node, atFront); }
void XQASSERT_DISPATCHER::AddFinishFunction(XQASSERT_FINISH_FUNCTION* node, int atFront) {
    Link(&finishes_, node, atFront);
}

XQASSERT_ACTION_FUNCTION* XQASSERT_DISPATCHER::SetActionFunction(XQASSERT_ACTION_FUNCTION* function) {
    XQASSERT_ACTION_FUNCTION* previous = action_;
    action_ = function;
    return previous;
}

uint64_t XQAssert_MessageId(const char* condition, const char16_t* message, const char* function,
                            const char* fileName) {
    uint64_t reg = ~0ull;
    auto feed8 = [&reg](const char* text) {
        if (text == nullptr) text = "";
        XQCrc64_Update(&reg, text, static_cast<uint64_t>(XQString_GetLength(text)) + 1);
    };
    feed8(condition);
    if (message == nullptr) message = u"";
    const int32_t units = XQString_GetLength(message) + 1;
    for (int32_t i = 0; i < units; ++i) {
        const uint8_t bytes[2] = {static_cast<uint8_t>(message[i] & 0xFF), static_cast<uint8_t>(message[i] >> 8)};
        XQCrc64_Update(&reg, bytes, 2);
    }
    feed8(function);
    feed8(fileName);
    return ~reg;
}

int XQASSERT_DISPATCHER::Process(int isWarning, const char* condition, const char* channel, const char* subchannel,
                                 const char* function, const char* path, int line, const char16_t* message,
                                 XQFORMAT_ARGUMENT_LIST* arguments) {
    if (t_insideDispatcher != 0) return 0;
    t_insideDispatcher = 1;
    if (message == nullptr) message = u"";
    const char* fileName = XQString_FileNamePart(path);
    const uint64_t id = XQAssert_MessageId(condition, message, function, fileName);
    const int entryIsWarning = isWarning;
    int result = 0;

    for (XQASSERT_HANDLER_NODE* n = overrides_.next; n != &overrides_; n = n->next) {
        if (static_cast<XQASSERT_OVERRIDE_FUNCTION*>(n)->Override(isWarning, id, channel, subchannel, function, path,
                                                                  fileName, line, message, arguments) != 0) {
            isWarning = !isWarning;
        }
    }
    for (XQASSERT_HANDLER_NODE* n = locators_.next; n != &locators_; n = n->next) {
        if (static_cast<XQASSERT_LOCATOR_FUNCTION*>(n)->Locate(isWarning, id, function, path, fileName, line) != 0) {
            t_insideDispatcher = 0;
            return 0;
        }
    }
    for (XQASSERT_HANDLER_NODE* n = logs_.next; n != &logs_; n = n->next) {
        static_cast<XQASSERT_LOG_FUNCTION*>(n)->Log(isWarning, entryIsWarning, id, channel, subchannel, function, path,
                                                    fileName, line, message, arguments);
    }
    bool declined = false;
    if (displays_.next != &displays_) {
        XQHEAPINTERFACE* heap = XQDebugMessage_Preinit_GetHeap();
        XQSTRING text(heap != nullptr ? heap : get_global_heap(), 0, 1, true, kFileTag, __LINE__);
        for (XQASSERT_HANDLER_NODE* n = displays_.next; n != &displays_; n = n->next) {
            static_cast<XQASSERT_DISPLAY_FUNCTION*>(n)->Format(&text, isWarning, id, channel, subchannel, function,
                                                               path, fileName, line, message, arguments);
        }
        for (XQASSERT_HANDLER_NODE* n = displays_.next; n != &displays_; n = n->next) {
            if (static_cast<XQASSERT_DISPLAY_FUNCTION*>(n)->Display(&text, isWarning) == 0) declined = true;
        }
    }
    if (declined) {
        result = declinedResult_;
    } else {
        uint32_t action = XQASSERT_ACTION_CONTINUE;
        if (action_ != nullptr) {
            action_->Decide(&action, isWarning, id, channel, subchannel, function, path, fileName, line, message,
                            arguments);
        }
        for (XQASSERT_HANDLER_NODE* n = locators_.next; n != &locators_; n = n->next) {
            static_cast<XQASSERT_LOCATOR_FUNCTION*>(n)->ActionTaken(action, isWarning, id, function, path, fileName,
                                                                    line);
        }
        for (XQASSERT_HANDLER_NODE* n = finishes_.next; n != &finishes_; n = n->next) {
            static_cast<XQASSERT_FINISH_FUNCTION*>(n)->Finish(isWarning);
        }
        result = action == XQASSERT_ACTION_BREAK ? 1 : 0;
    }
    t_insideDispatcher = 0;
    return result;
}

XQHEAPINTERFACE* XQDebugMessage_Preinit_GetHeap() {
    static std::atomic<XQHEAPINTERFACE*> s_heap{nullptr};
    XQHEAPINTERFACE* heap = s_heap.load(std::memory_order_acquire);
    if (heap != nullptr) return heap;
    constexpr uint64_t kRegionBytes = 0x800000;
    XQHEAPINTERFACE* global = get_global_heap();
    void* object =
        XQHeap_Allocate(global, sizeof(XQHEAP), alignof(XQHEAP) > 16 ? alignof(XQHEAP) : 16, 0, kFileTag, __LINE__, 0);
    if (object == nullptr) return nullptr;
    XQHEAP* debugHeap = new (object) XQHEAP(0, nullptr, "XQDebugMessage_Preinit_GetHeap");
    void* region = XQHeap_Allocate(global, kRegionBytes, 16, 0, kFileTag, __LINE__, 0);
    if (region == nullptr || debugHeap->_AddRegion(region, kRegionBytes, kFileTag, __LINE__, 0, global) == 0) {
        if (region != nullptr) XQHeap_Free(region);
        debugHeap->~XQHEAP();
        XQHeap_Free(object);
        return nullptr;
    }
    XQHEAPINTERFACE* expected = nullptr;
    if (!s_heap.compare_exchange_strong(expected, debugHeap, std::memory_order_acq_rel)) return expected;
    return debugHeap;
}
