#include "engine/base/boot/boot.h"

#include <cstdlib>
#include <new>

#include "engine/base/diagnostics/debug_message.h"
#include "host/os/cpu.h"
#include "host/os/os.h"

namespace {

constexpr const char* kSourcePath = "engine/base/boot/boot";

}  // namespace

XQBOOT::XQBOOT() { XQCriticalSection_Init(&lock_, 1); }

XQBOOT::~XQBOOT() {
    // The process's own record is never destroyed; any other record gives its nodes back.
    for (ENTRY* e = entries_.load(std::memory_order_relaxed); e != nullptr;) {
        ENTRY* next = e->next;
        std::free(e);
        e = next;
    }
    for (EXIT_NODE* node = exitCallbacks_; node != nullptr;) {
        EXIT_NODE* next = node->next;
        std::free(node);
        node = next;
    }
    XQCriticalSection_Destroy(&lock_);
}

XQBOOT* XQBOOT::GetGlobalModuleData() {
    // Created once per process, thread-safely, and never destroyed: singletons found through it
    // may be used until the very end of the process.
    static XQBOOT* const record = [] {
        alignas(XQBOOT) static unsigned char storage[sizeof(XQBOOT)];
        XQBOOT* boot = new (storage) XQBOOT();
        char text[20];
        XQBoot_FormatAddress(boot, text);
        host::SetEnvironment(XQBOOT_ENVIRONMENT_VARIABLE, text);
        boot->created = 1;
        boot->moduleHandle = host::ProgramModuleHandle();
        XQProcessorInfo_Read(&boot->processorInfo);
        return boot;
    }();
    return record;
}

void* XQBOOT::Find(uint32_t key, void* defaultValue) {
    for (ENTRY* e = entries_.load(std::memory_order_acquire); e != nullptr; e = e->next)
        if (e->key == key) return e->object;
    return defaultValue;
}

void* XQBOOT::Register(uint32_t key, void* object) {
    XQCRITICAL_SECTION_SCOPE hold(&lock_);
    ENTRY* head = entries_.load(std::memory_order_relaxed);
    for (ENTRY* e = head; e != nullptr; e = e->next)
        if (e->key == key) return e->object;
    // Entries come from the C allocator so that the directory works before any heap exists;
    // they live as long as the record.
    ENTRY* entry = static_cast<ENTRY*>(std::malloc(sizeof(ENTRY)));
    if (entry == nullptr) {
        XQDebugMessage_Assert("entry != nullptr", "XQLIBRARY", "XQBOOT", "XQBOOT::Register", kSourcePath, __LINE__,
                              u"out of memory: the object could not be registered", nullptr);
        return object;
    }
    entry->next = head;
    entry->key = key;
    entry->object = object;
    entries_.store(entry, std::memory_order_release);
    return object;
}

bool XQBOOT::AddExitCallback(EXIT_FUNCTION function, void* argument) {
    XQCRITICAL_SECTION_SCOPE hold(&lock_);
    EXIT_NODE* node = static_cast<EXIT_NODE*>(std::malloc(sizeof(EXIT_NODE)));
    if (node == nullptr) return false;
    node->argument = argument;
    node->function = function;
    node->next = nullptr;
    EXIT_NODE** tail = &exitCallbacks_;
    while (*tail != nullptr) tail = &(*tail)->next;
    *tail = node;
    return true;
}

void XQBOOT::RunExitCallbacks() {
    EXIT_NODE* chain;
    {
        XQCRITICAL_SECTION_SCOPE hold(&lock_);
        chain = exitCallbacks_;
        exitCallbacks_ = nullptr;
    }
    // The chain is detached before the calls, so a callback that runs the chain again (or
    // adds to it) does not call anything twice.
    while (chain != nullptr) {
        EXIT_NODE* next = chain->next;
        if (chain->function != nullptr) chain->function(chain->argument);
        std::free(chain);
        chain = next;
    }
}

void XQBoot_FormatAddress(const void* address, char buffer[20]) {
    static const char kDigits[] = "0123456789abcdef";
    uint64_t value = reinterpret_cast<uint64_t>(address);
    buffer[0] = '0';
    buffer[1] = 'x';
    for (int i = 0; i < 16; ++i) buffer[2 + i] = kDigits[(value >> (60 - 4 * i)) & 0xF];
    buffer[18] = 0;
    buffer[19] = 0;
}

void* XQBoot_ParseAddress(const char* text) {
    if (text == nullptr) return nullptr;
    auto blank = [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; };
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int n = 0;
    while (n < 19 && text[n] != 0) ++n;
    if (text[n] != 0) return nullptr;  // longer than 19 characters
    int i = 0;
    while (i < n && blank(text[i])) ++i;
    if (i + 1 >= n || text[i] != '0' || (text[i + 1] != 'x' && text[i + 1] != 'X')) return nullptr;
    i += 2;
    uint64_t value = 0;
    int digits = 0;
    for (; i < n && digit(text[i]) >= 0; ++i, ++digits) value = (value << 4) | static_cast<uint64_t>(digit(text[i]));
    if (digits == 0) return nullptr;
    while (i < n && blank(text[i])) ++i;
    if (i != n) return nullptr;
    return reinterpret_cast<void*>(value);
}

void XQBoot_ReadProcessorInfo(void* block) { XQProcessorInfo_Read(static_cast<XQPROCESSOR_INFO*>(block)); }
