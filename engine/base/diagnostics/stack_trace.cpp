#include "engine/base/diagnostics/stack_trace.h"

#include <cstdio>
#include <cstring>

#include "engine/base/atomic/string/format.h"
#include "engine/base/boot/boot.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/events/event_manager.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/fiber_local.h"
#include "host/os/module.h"
#include "host/debug/symbols.h"
#include "host/os/stack_trace.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

uint32_t ModuleSlot() {
    static const uint32_t s_slot = [] {
        XQBOOT* boot = XQBOOT::GetGlobalModuleData();
        int64_t known = boot->FindValue(XQSTACKTRACE_SLOT_KEY);
        if (known >= 0) return static_cast<uint32_t>(known);
        uint32_t slot = XQFiberLocal_Alloc();
        if (slot == XQFIBERLOCAL_INVALID_SLOT) return slot;
        int64_t registered = boot->RegisterValue(XQSTACKTRACE_SLOT_KEY, slot);
        if (registered != slot) XQFiberLocal_Free(slot);
        return static_cast<uint32_t>(registered);
    }();
    return s_slot;
}

struct ADD_CONTEXT {
    const char* ownPath;
};

bool AddVisitor(const char* path, uint64_t start, uint64_t size, void* user) {
    return XQStackTrace_AddModule(path, start, size, static_cast<ADD_CONTEXT*>(user)->ownPath);
}

const XQSTACKTRACE_MODULE* Search(const XQSTACKTRACE_MODULE_TABLE* table, uint64_t address) {
    for (uint64_t i = 0; i < table->count; ++i) {
        if (table->modules[i].start <= address && address < table->modules[i].end) return &table->modules[i];
    }
    return nullptr;
}

void Rebuild(XQSTACKTRACE_MODULE_TABLE* table, uint32_t* result) {
    table->count = 0;
    table->poolUsed = 0;
    std::memset(table->modules, 0, sizeof table->modules);
    char own[1024];
    if (!host::GetExecutablePath(own, sizeof own)) {
        *result = XQSTACKTRACE_NO_EXECUTABLE_PATH;
        return;
    }
    ADD_CONTEXT context{own};
    if (!host::EnumerateModules(AddVisitor, &context)) *result = XQSTACKTRACE_ENUMERATION_FAILED;
}

void Copy(char* out, size_t size, const char* text) {
    size_t length = text != nullptr ? strnlen(text, size - 1) : 0;
    if (length != 0) std::memcpy(out, text, length);
    out[length] = 0;
}

// Symbol lookups share the host's symbol tables, one at a time. Crash and assert reports take it
// too: a thread that faults while it holds it re-enters instead of waiting for itself.
constinit XQCRITICAL_SECTION g_symbolLock = XQCRITICAL_SECTION_STATIC_INIT;

}  // namespace

XQSTACKTRACE_MODULE_TABLE* XQStackTrace_GetModuleTable() {
    uint32_t slot = ModuleSlot();
    if (slot == XQFIBERLOCAL_INVALID_SLOT) return nullptr;
    return XQFiberLocal_GetObject<XQSTACKTRACE_MODULE_TABLE>(slot);
}

void XQStackTrace_ClearModuleTable() {
    XQSTACKTRACE_MODULE_TABLE* table = XQStackTrace_GetModuleTable();
    if (table != nullptr) {
        table->count = 0;
        table->poolUsed = 0;
    }
}

bool XQStackTrace_AddModule(const char* path, uint64_t start, uint64_t size, const char* ownPath) {
    XQSTACKTRACE_MODULE_TABLE* table = XQStackTrace_GetModuleTable();
    if (table == nullptr || path == nullptr) return true;
    const char* name = path;
    for (const char* p = path; *p != 0; ++p) {
        if (*p == '/' || *p == '\\') name = p + 1;
    }
    if (ownPath != nullptr && std::strcmp(path, ownPath) == 0) name = "";
    if (table->count == 0) table->poolUsed = 0;
    if (table->count >= XQSTACKTRACE_MODULE_TABLE::MAX_MODULES) {
        if (XQLog_IsEnabled())
            XQLog_Print("xqstacktrace_common", "XQStackTrace_AddModule", 95, "XQSTACKTRACE", u"buffer overflow!\n",
                        nullptr);
        return true;
    }
    XQSTACKTRACE_MODULE& entry = table->modules[table->count++];
    int32_t length = static_cast<int32_t>(std::strlen(name));
    entry.nameHash = length != 0 ? XQHash_StringNoCase8(name) : 0;
    entry.start = start;
    entry.end = start + size;
    entry.name = nullptr;
    if (length != 0 && length + table->poolUsed < XQSTACKTRACE_MODULE_TABLE::POOL_BYTES) {
        char* at = table->pool + table->poolUsed;
        for (int32_t i = 0; i < length; ++i) {
            char c = name[i];
            at[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        at[length] = 0;
        entry.name = at;
        table->poolUsed += length + 1;
    }
    return true;
}

const XQSTACKTRACE_MODULE* XQStackTrace_FindModule(uint32_t nameHash) {
    XQSTACKTRACE_MODULE_TABLE* table = XQStackTrace_GetModuleTable();
    if (table == nullptr) return nullptr;
    for (uint64_t i = 0; i < table->count; ++i) {
        if (table->modules[i].nameHash == nameHash) return &table->modules[i];
    }
    return nullptr;
}

uint32_t XQStackTrace_MakeRelative(uint64_t* addresses, uint32_t count) {
    uint32_t result = kSuccess;
    XQSTACKTRACE_MODULE_TABLE* table = XQStackTrace_GetModuleTable();
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t address = addresses[i];
        const XQSTACKTRACE_MODULE* module = table != nullptr ? Search(table, address) : nullptr;
        if (module == nullptr && table != nullptr && result == kSuccess) {
            Rebuild(table, &result);
            module = Search(table, address);
        }
        if (module != nullptr) {
            addresses[i] = (static_cast<uint64_t>(module->nameHash) << 32) | ((address - module->start) & 0xFFFFFFFFu);
            continue;
        }
        if (XQLog_IsEnabled()) {
            XQFORMAT_ARGUMENTS<1> args{XQFormatArg(address)};
            XQLog_Print("xqstacktrace_common", "XQStackTrace_MakeRelative", 199, "XQSTACKTRACE",
                        u"unknown module address {0}\n", args.List());
        }
        addresses[i] = address | XQSTACKTRACE_UNKNOWN_BIT;
        if (result == kSuccess) result = XQSTACKTRACE_UNKNOWN_MODULE;
    }
    return result;
}

// Captures the return addresses starting with `returnAddress` (the caller of the public entry
// point), then leaves out `skip` more. The host's capture may report wrapper frames of its own
// (sanitizer interceptors and the like), so the caller's frame is found by its return address.
static uint32_t CaptureFrom(void* returnAddress, uint64_t* out, uint32_t maxFrames, uint32_t skip) {
    constexpr uint32_t kExtra = 8;
    uint64_t buffer[256];
    uint32_t wanted = maxFrames + skip + kExtra;
    if (wanted > 256) wanted = 256;
    uint32_t got = host::CaptureStack(buffer, wanted, 0);
    uint32_t first = 0;
    const uint64_t target = reinterpret_cast<uint64_t>(returnAddress);
    while (first < got && first < kExtra && buffer[first] != target) ++first;
    if (first == got || first == kExtra) first = 1;  // not found: assume one frame of our own
    first += skip;
    uint32_t n = 0;
    for (uint32_t i = first; i < got && n < maxFrames; ++i) out[n++] = buffer[i];
    return n;
}

__attribute__((noinline)) uint32_t XQStackTrace_Capture(uint64_t* addresses, uint32_t* count, uint32_t maxFrames,
                                                        int makeRelative, uint32_t skip) {
    uint32_t got = addresses != nullptr ? CaptureFrom(__builtin_return_address(0), addresses, maxFrames, skip) : 0;
    if (count != nullptr) *count = got;
    if (makeRelative) XQStackTrace_MakeRelative(addresses, got);
    asm volatile("" ::: "memory");  // keeps this frame from becoming a tail call
    return kSuccess;
}

__attribute__((noinline)) uint32_t XQStackTrace_CaptureAndTranslate(XQSTACKTRACE_FRAME* frames, uint32_t* count,
                                                                    uint32_t maxFrames, XQHEAPINTERFACE* heap,
                                                                    const char*, int makeRelative, uint32_t skip) {
    // Symbols come from the modules' own tables; no search path is needed here.
    if (count != nullptr) *count = 0;
    if (frames == nullptr || maxFrames == 0) return kSuccess;
    uint64_t* addresses =
        static_cast<uint64_t*>(XQHeap_Allocate(heap != nullptr ? heap : get_global_heap(), sizeof(uint64_t) * maxFrames,
                                               16, 0, XQHash_Const8("xqstacktrace"), __LINE__, 0));
    if (addresses == nullptr) return kSuccess;
    uint32_t got = CaptureFrom(__builtin_return_address(0), addresses, maxFrames, skip);
    {
        XQCRITICAL_SECTION_SCOPE hold(&g_symbolLock);
        for (uint16_t i = 0; i < got; ++i) {
            XQSTACKTRACE_FRAME& frame = frames[i];
            std::memset(&frame, 0, sizeof frame);
            host::SymbolInfo info;
            host::LookupSymbol(addresses[i], &info);
            frame.address = addresses[i];
            frame.line = info.line;
            Copy(frame.file, sizeof frame.file, info.file);
            Copy(frame.module, sizeof frame.module, info.module);
            Copy(frame.function, sizeof frame.function, info.function);
        }
    }
    if (makeRelative) {
        XQStackTrace_MakeRelative(addresses, got);
        for (uint32_t i = 0; i < got; ++i) {
            frames[i].address = addresses[i];
            if (frames[i].line == 0) {
                std::snprintf(frames[i].function, sizeof frames[i].function, "0x%08llx",
                              static_cast<unsigned long long>(addresses[i]));
            }
        }
    }
    XQHeap_Free(addresses);
    if (count != nullptr) *count = got;
    asm volatile("" ::: "memory");
    return kSuccess;
}

void XQStackTrace_FormatAddress(char* buffer, uint32_t size, uint64_t relative) {
    uint32_t high = static_cast<uint32_t>(relative >> 32);
    uint32_t low = static_cast<uint32_t>(relative);
    if (high == 0) {
        std::snprintf(buffer, size, "%x", low);
        return;
    }
    const XQSTACKTRACE_MODULE* module = XQStackTrace_FindModule(high);
    if (module != nullptr && module->name != nullptr)
        std::snprintf(buffer, size, "%s!%x", module->name, low);
    else
        std::snprintf(buffer, size, "0x%x!%x", high, low);
}

void XQStackTrace_WriteCallstack(XQJSON_WRITER* writer, const uint64_t* addresses, uint32_t count) {
    writer->BeginArray("CALLSTACK");
    char text[1100];
    for (uint32_t i = 0; i < count; ++i) {
        XQStackTrace_FormatAddress(text, sizeof text, addresses[i]);
        writer->WriteString(nullptr, text);
    }
    writer->End();
}

void XQStackTrace_WriteTranslated(XQJSON_WRITER* writer, const XQSTACKTRACE_FRAME* frames, uint32_t count) {
    writer->BeginArray("TRANSLATED_CALLSTACK");
    char text[16];
    for (uint32_t i = 0; i < count; ++i) {
        writer->BeginObject(nullptr);
        std::snprintf(text, sizeof text, "%x", static_cast<uint32_t>(frames[i].address));
        writer->WriteString("ADDRESS", text);
        writer->WriteString("MODULE", frames[i].module);
        writer->WriteString("FILE", frames[i].file);
        writer->WriteUInt32("LINE", frames[i].line);
        writer->WriteString("FUNCTION", frames[i].function);
        writer->End();
    }
    writer->End();
}

void XQStackTrace_NotifyModuleLoaded() {
    XQEVENT_MANAGER* events = XQEVENT_MANAGER::Get();
    if (events == nullptr) return;
    uint32_t result = 0;
    if (events->IsRunning()) events->SendEvent(&result, 0xEAC1ED83u, 0x9FAEBC3Au, nullptr, nullptr);
}
