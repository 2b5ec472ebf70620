#pragma once
// XQBOOT: the process-wide boot record. It holds the object directory, through which every
// engine singleton is found by a 32-bit key (first registration of a key wins), the exit code,
// the quit flag, the program's module handle, the processor identification record and a chain
// of exit callbacks. Its address is published in the environment variable
// "__XQBOOT_GLOBAL_MODULE_DATA".
//
// The way to get a shared singleton: look in a module-local cache; else Find(key, null); else
// create it and cache what Register(key, object) returns (a creator that loses a race keeps the
// registered object and abandons its own).

#include <atomic>
#include <cstdint>

#include "engine/base/boot/processor_info.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/typeid/base_class.h"

class XQSTRING;

inline constexpr const char* XQBOOT_ENVIRONMENT_VARIABLE = "__XQBOOT_GLOBAL_MODULE_DATA";

class XQBOOT_COMMON : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0xBBBAF63Eu;
    XQBASECLASS_TYPE_OPERATIONS(XQBOOT_COMMON, XQBASECLASS);
};

class XQBOOT : public XQBOOT_COMMON {
public:
    static constexpr uint32_t TYPE_ID = 0x257AF4BCu;
    XQBASECLASS_TYPE_OPERATIONS(XQBOOT, XQBOOT_COMMON);

    using EXIT_FUNCTION = void (*)(void* argument);

    XQBOOT();
    ~XQBOOT() override;
    XQBOOT(const XQBOOT&) = delete;
    XQBOOT& operator=(const XQBOOT&) = delete;

    // The process's record, created and published on first call.
    static XQBOOT* GetGlobalModuleData();

    // The object registered under the key, or `defaultValue`. Takes no lock.
    virtual void* Find(uint32_t key, void* defaultValue);
    // Registers the object unless the key is taken; returns the object registered afterwards.
    // When the entry cannot be allocated the failure is reported and `object` is returned
    // without being registered.
    virtual void* Register(uint32_t key, void* object);
    // Integer values (slot numbers and the like) kept in the directory; -1 means absent.
    int64_t FindValue(uint32_t key) { return reinterpret_cast<int64_t>(Find(key, reinterpret_cast<void*>(-1))); }
    int64_t RegisterValue(uint32_t key, int64_t value) {
        return reinterpret_cast<int64_t>(Register(key, reinterpret_cast<void*>(value)));
    }

    // Adds a callback at the end of the exit chain; false when it cannot be allocated.
    bool AddExitCallback(EXIT_FUNCTION function, void* argument);
    // Calls every exit callback in chain order, then empties the chain.
    void RunExitCallbacks();

    // Expands %NAME% references (with the given markers) in place in a zero-terminated UTF-8
    // text held in a buffer of `capacity` bytes. A reference is replaced only when its value and
    // all the text after it fit in the buffer; otherwise expansion stops there and the text is
    // left whole. References to unknown variables stay as written (environment_expansion.cpp).
    static void ExpandEnvironmentVariables(char* buffer, uint64_t capacity, const char* open, const char* close);
    // Appends the text (at most `maxLength` bytes; negative: all of it) to the builder with
    // references expanded; references to unknown variables are kept literally.
    static void AppendExpandedText(XQSTRING* builder, const char* text, const char* open, const char* close,
                                   int64_t maxLength = -1);

    // Fields of the record.
    std::atomic<int32_t> exitCode{0};
    std::atomic<int32_t> quitFlag{0};  // set to 1 once when the program must stop; workers poll it
    void* moduleHandle = nullptr;
    uint64_t zero = 0;
    int32_t created = 0;
    XQPROCESSOR_INFO processorInfo{};

private:
    struct EXIT_NODE {
        void* argument;
        EXIT_FUNCTION function;
        EXIT_NODE* next;
    };
    struct ENTRY {
        ENTRY* next;
        uint32_t key;
        void* object;
    };

    EXIT_NODE* exitCallbacks_ = nullptr;
    std::atomic<ENTRY*> entries_{nullptr};
    XQCRITICAL_SECTION lock_;
};

// Formats a boot record's address the way it is published ("0x" and 16 hexadecimal digits).
void XQBoot_FormatAddress(const void* address, char buffer[20]);
// Reads a published address: at most 19 characters, blanks (tab, line feed, carriage return,
// space) around it, the prefix 0x or 0X and at least one hexadecimal digit. Null otherwise.
void* XQBoot_ParseAddress(const char* text);
// Fills a 184-byte processor block (see XQPROCESSOR_INFO).
void XQBoot_ReadProcessorInfo(void* block);
