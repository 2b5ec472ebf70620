#include "engine/base/diagnostics/message_manager.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/boot/boot.h"
#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/diagnostics/report_message_assert.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/system/system.h"

namespace {

using SINKS =
    XQINTRUSIVE_LIST<XQDEBUGMESSAGE_SINK_NODE, &XQDEBUGMESSAGE_SINK_NODE::previous, &XQDEBUGMESSAGE_SINK_NODE::next>;

constexpr uint32_t kFileTag = XQHash_Const8("xqdebugmessage_global");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr const char* kThreadName = "XQDEBUGMESSAGE_GLOBAL::XQDEBUGMESSAGE_GLOBAL";
constexpr const char* kEventName = "XQDEBUGMESSAGE_GLOBAL::COMPRESS_AND_SEND_THREAD::COMPRESS_AND_SEND_THREAD";

void* HeapAlloc(XQHEAPINTERFACE* heap, uint64_t size, int line) {
    return XQHeap_Allocate(heap, size, 16, 0, kFileTag, line, 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Channel filter

XQDEBUGMESSAGE_CHANNEL_FILTER::XQDEBUGMESSAGE_CHANNEL_FILTER() {
    XQCriticalSection_Init(&lock_, 1);
    enabled_.count = 0;
    disabled_.count = 0;
    allEnabled_ = 1;
}

XQDEBUGMESSAGE_CHANNEL_FILTER::~XQDEBUGMESSAGE_CHANNEL_FILTER() { XQCriticalSection_Destroy(&lock_); }

bool XQDEBUGMESSAGE_CHANNEL_FILTER::Contains(const LIST* list, uint32_t hash) {
    int32_t low = 0, high = list->count - 1;
    while (low <= high) {
        int32_t mid = (low + high) / 2;
        if (list->hashes[mid] == hash) return true;
        if (list->hashes[mid] < hash)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return false;
}

int32_t XQDEBUGMESSAGE_CHANNEL_FILTER::Insert(LIST* list, uint32_t hash) {
    if (Contains(list, hash)) return 1;
    if (list->count >= MAX_CHANNELS) return 0;
    int32_t at = list->count;
    while (at > 0 && list->hashes[at - 1] > hash) {
        list->hashes[at] = list->hashes[at - 1];
        --at;
    }
    list->hashes[at] = hash;
    ++list->count;
    return 1;
}

void XQDEBUGMESSAGE_CHANNEL_FILTER::Remove(LIST* list, uint32_t hash) {
    for (int32_t i = 0; i < list->count; ++i) {
        if (list->hashes[i] != hash) continue;
        for (int32_t j = i + 1; j < list->count; ++j) list->hashes[j - 1] = list->hashes[j];
        --list->count;
        return;
    }
}

int32_t XQDEBUGMESSAGE_CHANNEL_FILTER::IsEnabled(uint32_t hash) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    if (Contains(&disabled_, hash)) return 0;
    if (allEnabled_) return 1;
    return Contains(&enabled_, hash) ? 1 : 0;
}

int32_t XQDEBUGMESSAGE_CHANNEL_FILTER::EnableChannel(uint32_t hash) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    if (hash == 0) return 1;
    if (hash == XQDEBUGMESSAGE_ALL_CHANNELS) {
        allEnabled_ = 1;
        return 1;
    }
    // A full enabled list refuses the channel and leaves both lists as they were.
    if (!Contains(&enabled_, hash) && enabled_.count >= MAX_CHANNELS) return 0;
    Remove(&disabled_, hash);
    Insert(&enabled_, hash);
    allEnabled_ = 0;
    return 1;
}

int32_t XQDEBUGMESSAGE_CHANNEL_FILTER::DisableChannel(uint32_t hash) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    if (hash == 0) return 1;
    if (!Contains(&disabled_, hash) && disabled_.count >= MAX_CHANNELS) return 0;
    Remove(&enabled_, hash);
    return Insert(&disabled_, hash);
}

void XQDEBUGMESSAGE_CHANNEL_FILTER::Reset() {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    enabled_.count = 0;
    disabled_.count = 0;
    allEnabled_ = 1;
}

// ---------------------------------------------------------------------------------------------
// Sinks

XQDEBUGMESSAGE_SINK_NODE::~XQDEBUGMESSAGE_SINK_NODE() { Unlink(); }

void XQDEBUGMESSAGE_SINK_NODE::Unlink() {
    XQDEBUGMESSAGE_GLOBAL* owner = manager;
    if (owner != nullptr) XQCriticalSection_Enter(&owner->sinkLock_);
    SINKS::Unlink(this);
    if (owner != nullptr) XQCriticalSection_Leave(&owner->sinkLock_);
}

void XQDEBUGMESSAGE_BLOCK_SINK::SendBlock(uint32_t* result, const void*, uint64_t) { *result = kSuccess; }

uint32_t* XQDEBUGMESSAGE_LINE_OBSERVER::ObserveLine(uint32_t* result, const char*, uint64_t) {
    *result = kSuccess;
    return result;
}

uint32_t* XQDEBUGMESSAGE_TEXT_SINK::WriteText(uint32_t* result, const char*) {
    *result = kSuccess;
    return result;
}

uint32_t* XQDEBUGMESSAGE_DEBUGGER_SINK::WriteText(uint32_t* result, const char* text) {
    *result = kSuccess;
    size_t length = text != nullptr ? std::strlen(text) : 0;
    if (length == 0) return result;
    XQSYSTEM* system = manager != nullptr ? manager->GetSystem() : nullptr;
    bool tool = system != nullptr && system->OperatingEnvironment == XQSYSTEM_ENVIRONMENT_TOOL;
    if (!tool) {
        std::fwrite(text, 1, length, stdout);
        char last = text[length - 1];
        if (last != '\n' && last != '\r') std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Manager

XQDEBUGMESSAGE_GLOBAL* XQDEBUGMESSAGE_GLOBAL::Get() {
    static std::atomic<XQDEBUGMESSAGE_GLOBAL*> s_cached{nullptr};
    XQDEBUGMESSAGE_GLOBAL* manager = s_cached.load(std::memory_order_acquire);
    if (manager != nullptr) return manager;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    manager = static_cast<XQDEBUGMESSAGE_GLOBAL*>(boot->Find(XQDEBUGMESSAGE_GLOBAL_KEY, nullptr));
    if (manager == nullptr) {
        // Creation is serialised so that two first loggers do not start two threads.
        static XQCRITICAL_SECTION* s_createLock = [] {
            static XQCRITICAL_SECTION lock;
            return XQCriticalSection_Init(&lock, 1);
        }();
        XQCRITICAL_SECTION_SCOPE scope(s_createLock);
        manager = static_cast<XQDEBUGMESSAGE_GLOBAL*>(boot->Find(XQDEBUGMESSAGE_GLOBAL_KEY, nullptr));
        if (manager == nullptr) {
            XQHEAPINTERFACE* heap = XQDebugMessage_Preinit_GetHeap();
            if (heap == nullptr) return nullptr;
            void* memory = HeapAlloc(heap, sizeof(XQDEBUGMESSAGE_GLOBAL), __LINE__);
            if (memory == nullptr) return nullptr;
            XQDEBUGMESSAGE_GLOBAL* created = new (memory) XQDEBUGMESSAGE_GLOBAL(heap, XQSystem(), 0x8000);
            created->ReloadFlushInterval();
            created->ReloadChannels();
            manager = static_cast<XQDEBUGMESSAGE_GLOBAL*>(boot->Register(XQDEBUGMESSAGE_GLOBAL_KEY, created));
        }
    }
    s_cached.store(manager, std::memory_order_release);
    // The report-message assert function comes with the manager. It is made once the manager is
    // published, outside the creation lock, so that its start-up may log through the manager.
    XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION::Get();
    return manager;
}

XQDEBUGMESSAGE_GLOBAL::XQDEBUGMESSAGE_GLOBAL(XQHEAPINTERFACE* heap, XQSYSTEM* system, uint64_t flushThreshold)
    : heap_(heap), system_(system), queue_(heap), stream_(heap), flushThreshold_(flushThreshold) {
    XQCriticalSection_Init(&sinkLock_, 1);
    thread_.manager = this;
    XQEvent_Create(&thread_.wake, 1);
    XQEvent_Create(&thread_.done, 0);
    thread_.wake.Name = kEventName;
    thread_.done.Name = kEventName;
    if (system_ != nullptr) {
        if (system_->ExecutableName != nullptr) executableName_ = system_->ExecutableName;
        if (system_->PlatformName != nullptr) platformName_ = system_->PlatformName;
    }
    stream_.Open();
    AddTextSink(&debuggerSink_);
    thread_.Create(kThreadName, 0, nullptr, 0, 64 * 1024, 0, 1);
}

XQDEBUGMESSAGE_GLOBAL::~XQDEBUGMESSAGE_GLOBAL() {
    thread_.stop.store(1);
    XQEvent_Set(&thread_.wake, 0);
    thread_.Close();
    // Lines the thread did not reach are dropped with their memory.
    queue_.Clear();
    for (XQDEBUGMESSAGE_SINK_NODE* head : {&blockSinks_, &lineObservers_, &textSinks_}) {
        while (head->next != head) head->next->Unlink();
    }
    XQEvent_Destroy(&thread_.wake);
    XQEvent_Destroy(&thread_.done);
    XQCriticalSection_Destroy(&sinkLock_);
}

uint32_t XQDEBUGMESSAGE_GLOBAL::LinkSink(XQDEBUGMESSAGE_SINK_NODE* head, XQDEBUGMESSAGE_SINK_NODE* node) {
    if (node == nullptr) return kSuccess;
    node->Unlink();
    XQCRITICAL_SECTION_SCOPE scope(&sinkLock_);
    node->manager = this;
    SINKS::PushBack(head, node);
    return kSuccess;
}

uint32_t XQDEBUGMESSAGE_GLOBAL::AddBlockSink(XQDEBUGMESSAGE_BLOCK_SINK* node) { return LinkSink(&blockSinks_, node); }
uint32_t XQDEBUGMESSAGE_GLOBAL::AddLineObserver(XQDEBUGMESSAGE_LINE_OBSERVER* node) {
    return LinkSink(&lineObservers_, node);
}
uint32_t XQDEBUGMESSAGE_GLOBAL::AddTextSink(XQDEBUGMESSAGE_TEXT_SINK* node) { return LinkSink(&textSinks_, node); }

uint32_t* XQDEBUGMESSAGE_GLOBAL::QueueLine(uint32_t* result, char* text, uint64_t length) {
    *result = queue_.Push(text, length);
    if (*result == kSuccess) XQEvent_Set(&thread_.wake, 0);
    return result;
}

// Closes the open member and hands it to the block sinks, then opens the next member.
void XQDEBUGMESSAGE_GLOBAL::FlushStream() {
    char* block = nullptr;
    uint64_t blockSize = 0;
    {
        XQCRITICAL_SECTION_SCOPE scope(queue_.GetLock());
        if (bytesInStream_ == 0) return;
        stream_.Finish(&block, &blockSize);
        bytesInStream_ = 0;
    }
    if (block != nullptr && blockSize != 0) {
        XQCRITICAL_SECTION_SCOPE sinks(&sinkLock_);
        for (XQDEBUGMESSAGE_SINK_NODE* n = blockSinks_.next; n != &blockSinks_;) {
            XQDEBUGMESSAGE_SINK_NODE* following = n->next;
            uint32_t result = kSuccess;
            static_cast<XQDEBUGMESSAGE_BLOCK_SINK*>(n)->SendBlock(&result, block, blockSize);
            n = following;
        }
    }
    XQHeap_Free(block);
}

void XQDEBUGMESSAGE_GLOBAL::ProcessLine(NODE* node) {
    uint32_t current = kSuccess;
    {
        XQCRITICAL_SECTION_SCOPE sinks(&sinkLock_);
        for (XQDEBUGMESSAGE_SINK_NODE* n = lineObservers_.next; n != &lineObservers_;) {
            XQDEBUGMESSAGE_SINK_NODE* following = n->next;
            static_cast<XQDEBUGMESSAGE_LINE_OBSERVER*>(n)->ObserveLine(&current, node->text, node->length);
            n = following;
        }
        // The text after the seventh at-sign: "@" and the file name onward.
        const char* text = node->text;
        int32_t signs = 0;
        uint64_t i = 0;
        for (; i < node->length && text[i] != 0; ++i) {
            if (text[i] == '@' && ++signs == 7) break;
        }
        const char* after = signs == 7 ? text + i + 1 : text + i;
        for (XQDEBUGMESSAGE_SINK_NODE* n = textSinks_.next; n != &textSinks_;) {
            XQDEBUGMESSAGE_SINK_NODE* following = n->next;
            static_cast<XQDEBUGMESSAGE_TEXT_SINK*>(n)->WriteText(&current, after);
            n = following;
        }
    }
    if (stream_.IsOpen()) {
        uint64_t consumed = 0;
        current = stream_.Write(node->text, node->length, &consumed);
        bytesInStream_ += consumed;
    } else {
        // A previous begin failed: this line is not compressed, and the stream is begun afresh.
        stream_.ClearOutput();
        stream_.Open();
        bytesInStream_ = 0;
        streamsBegun_.fetch_add(1);
    }
    XQLINE_QUEUE::Release(node);
    const uint64_t outputSize = stream_.GetOutputSize();
    if (outputSize >= flushThreshold_) {
        if (outputSize > largestBlock_.load()) largestBlock_.store(outputSize);
        FlushStream();
    } else if (current != kSuccess) {
        FlushStream();
    }
}

void XQDEBUGMESSAGE_GLOBAL::RunPass() {
    while (NODE* node = queue_.TakeOldest()) ProcessLine(node);
}

uint32_t XQDEBUGMESSAGE_GLOBAL::COMPRESS_AND_SEND_THREAD::Run(int32_t, void*) {
    while (stop.load() == 0) {
        float interval = manager->GetFlushInterval();
        uint64_t requested = manager->flushRequested_.load();
        if (interval > 0.0f) {
            double micro = static_cast<double>(interval) * 1e6;
            uint32_t timeout = micro >= 4294967296.0 ? XQEVENT_WAIT_FOREVER : static_cast<uint32_t>(micro);
            if (XQEvent_Wait(&wake, timeout) == 0) forcedFlush.store(1);
        } else {
            // No interval: do not block, but yield briefly so an idle thread does not spin.
            if (XQEvent_Wait(&wake, 1000) == 0) forcedFlush.store(1);
        }
        manager->RunPass();
        if (forcedFlush.exchange(0) != 0 || interval <= 0.0f) manager->FlushStream();
        manager->flushCompleted_.store(requested);
        XQEvent_Set(&done, 0);
    }
    // Write out what was queued before the stop.
    manager->RunPass();
    manager->FlushStream();
    manager->flushCompleted_.store(manager->flushRequested_.load());
    XQEvent_Set(&done, 0);
    return 0;
}

void XQDEBUGMESSAGE_GLOBAL::Flush() {
    if (XQThread_GetCurrent() == &thread_ || !thread_.HasThread()) return;
    uint64_t ticket = flushRequested_.fetch_add(1) + 1;
    thread_.forcedFlush.store(1);
    XQEvent_Set(&thread_.wake, 0);
    // The thread records the request it saw when a pass began, so a completed value at or
    // beyond the ticket means every line queued before this call was written and sent.
    while (flushCompleted_.load() < ticket) {
        XQEvent_Wait(&thread_.done, 10000);
        XQEvent_Reset(&thread_.done);
        if (flushCompleted_.load() < ticket) {
            thread_.forcedFlush.store(1);
            XQEvent_Set(&thread_.wake, 0);
        }
    }
}

void XQDEBUGMESSAGE_GLOBAL::ReloadFlushInterval() {
    XQFEATURECODES* codes = XQFEATURECODES::GetInstance();
    if (codes != nullptr) SetFlushInterval(codes->GetF32(XQDEBUGMESSAGE_FLUSH_INTERVAL_FEATURE, 0.0f));
}

namespace {

struct CHANNEL_APPLY {
    XQDEBUGMESSAGE_CHANNEL_FILTER* filter;
    bool enable;
};

void ApplyChannelList(const XQFIELDLIST_FIELD* field, void* user) {
    if (field == nullptr || field->Type() != XQFIELD_STRINGCRC) return;
    CHANNEL_APPLY* apply = static_cast<CHANNEL_APPLY*>(user);
    for (int32_t i = 0; i < field->Count(); ++i) {
        uint32_t hash = 0;
        field->GetElementCrc(&hash, i);
        if (apply->enable)
            apply->filter->EnableChannel(hash);
        else
            apply->filter->DisableChannel(hash);
    }
}

}  // namespace

void XQDEBUGMESSAGE_GLOBAL::ReloadChannels() {
    channels_.Reset();
    XQFEATURECODES* codes = XQFEATURECODES::GetInstance();
    if (codes == nullptr) return;
    CHANNEL_APPLY enable{&channels_, true};
    codes->ApplyToField(ApplyChannelList, &enable, XQDEBUGMESSAGE_ENABLE_FEATURE);
    CHANNEL_APPLY disable{&channels_, false};
    codes->ApplyToField(ApplyChannelList, &disable, XQDEBUGMESSAGE_DISABLE_FEATURE);
}

void XQDebugMessage_Flush() {
    XQDEBUGMESSAGE_GLOBAL* manager = XQDEBUGMESSAGE_GLOBAL::Get();
    if (manager != nullptr) manager->Flush();
}
