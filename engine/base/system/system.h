#pragma once
// XQSYSTEM: the one process-wide record describing the running program (platform, build
// identity, program path, host name, process id, temporary directory, operating environment,
// language and region, the clock's start instant, live counts of system objects). Reached
// through XQSystem(), which creates and initialises it on first use during single-threaded
// start-up.

#include <atomic>
#include <cstdint>

#include "engine/base/support/intrusive_list.h"
#include "engine/base/system/date.h"
#include "engine/base/threads/update_list.h"

class XQSYSTEM;

// Observer of language changes: it leaves the list by calling Unlink().
class XQSYSTEM_OBSERVER {
public:
    XQSYSTEM_OBSERVER() = default;
    virtual ~XQSYSTEM_OBSERVER() { Unlink(); }
    XQSYSTEM_OBSERVER(const XQSYSTEM_OBSERVER&) = delete;
    XQSYSTEM_OBSERVER& operator=(const XQSYSTEM_OBSERVER&) = delete;

    virtual void OnLanguageChanged(XQSYSTEM* system, uint32_t language) {
        (void)system;
        (void)language;
    }
    void Unlink();

    XQSYSTEM_OBSERVER* Prev = this;
    XQSYSTEM_OBSERVER* Next = this;
};
using XQSYSTEM_OBSERVERS = XQINTRUSIVE_LIST<XQSYSTEM_OBSERVER, &XQSYSTEM_OBSERVER::Prev, &XQSYSTEM_OBSERVER::Next>;
inline void XQSYSTEM_OBSERVER::Unlink() { XQSYSTEM_OBSERVERS::Unlink(this); }

// Operating environments (name hashes).
inline constexpr uint32_t XQSYSTEM_ENVIRONMENT_CONSUMER = 0xB668AB6Bu;
inline constexpr uint32_t XQSYSTEM_ENVIRONMENT_DEVELOPMENT = 0x4DD5B3C2u;
inline constexpr uint32_t XQSYSTEM_ENVIRONMENT_TOOL = 0x1666D365u;

inline constexpr uint32_t XQSYSTEM_LANGUAGE_ENGLISH = 0xE33E3B9Cu;
inline constexpr uint32_t XQSYSTEM_REGION_NORTH_AMERICA = 0x76E05D5Au;
inline constexpr uint32_t XQSYSTEM_PLATFORM_HASH = 0x78A1367Bu;  // "WIN64"

class XQSYSTEM : public XQUPDATE_LIST_ENTRY {
public:
    static constexpr uint32_t TYPE_ID = 0x0BFF3D62u;
    XQBASECLASS_TYPE_OPERATIONS(XQSYSTEM, XQUPDATE_LIST_ENTRY);

    XQSYSTEM();
    ~XQSYSTEM() override;

    void Update() override {}

    // The start-up steps: host name, language, start instant, process id, program path and
    // temporary directory.
    void Platform_Init();
    // The current time: the start instant plus the ticks elapsed since, exact to the millisecond
    // however long the process runs.
    void GetCurrentTime(XQDATE* out) const;
    // Re-bases the clock: the given value is the time now.
    void SetStartTime(XQDATE value);
    // Stores a new language and tells every observer; the same language changes nothing and
    // returns that language's hash instead of SUCCESS.
    uint32_t SetLanguage(uint32_t language);
    uint32_t AddObserver(XQSYSTEM_OBSERVER* observer);
    // The current server time: the last value the online login was given, advanced by this
    // clock since. Before any is given, GetServerTime writes 0 and answers false.
    void SetServerTime(XQDATE value);
    bool GetServerTime(XQDATE* out) const;

    XQSYSTEM_OBSERVER Observers;  // list head
    XQDATE StartTime = 0;
    int64_t StartTick = 0;
    uint64_t ProcessId = 0;
    const char* TempDirectory = "";
    void* Unused = nullptr;
    // Build identity, in this order; their CRC-32s are in IdentityHashes.
    const char* BuildMachineAddress;
    const char* ExecutableName;
    const char* ProgramDirectory;
    const char* ProgramPath;
    const char* BuildUser;
    const char* BuildMachine;
    const char* BuildTime;
    const char* BuildGuid;
    const char* SecondBuildGuid;
    const char* PlatformName = "WIN64";
    const char* HostName = nullptr;
    uint32_t IdentityHashes[9] = {};
    uint32_t PlatformHash = XQSYSTEM_PLATFORM_HASH;
    uint32_t HostNameHash = 0;
    uint8_t Reserved[16] = {};
    // Written by the storage start-up (a consumer build whose devices failed becomes a development
    // build) while other threads, the message thread among them, read it.
    std::atomic<uint32_t> OperatingEnvironment{0};
    int32_t Settings[2] = {2, 2};
    uint32_t Language = XQSYSTEM_LANGUAGE_ENGLISH;
    uint32_t Region = XQSYSTEM_REGION_NORTH_AMERICA;
    // Live counts of system objects, changed by whichever thread creates or closes one.
    std::atomic<int32_t> OpenFileHandles{0};
    std::atomic<int32_t> OpenSockets{0};
    std::atomic<int32_t> LiveThreads{0};
    std::atomic<int32_t> Counters[2] = {0, 0};
    std::atomic<int32_t> LiveThreadEvents{0};
    // The server's time minus GetCurrentTime, valid once ServerTimeKnown is set.
    std::atomic<int64_t> ServerTimeOffset{0};
    std::atomic<uint32_t> ServerTimeKnown{0};
};

// The record, created and initialised on first call.
XQSYSTEM* XQSystem();
uint32_t GetOperatingEnvironment();

// The language hash for a user language id (primary language in bits 0-9, sub-language in bits
// 10-15); 0 when the language has no entry.
uint32_t XQSystem_LanguageFromLangId(uint32_t langId);
// The language id for an ISO 639 code with optional region ("de-DE", "zh-TW"); 0 when unknown.
uint32_t XQSystem_LangIdFromIsoCode(const char* code);
// Splits a command line into the program path and its directory (both at most 260 characters,
// separators as single slashes). Writes into buffers of 261 bytes.
void XQSystem_ParseProgramPath(const char* commandLine, char* directory, char* path);
// The program's directory and path, computed once from the running executable.
void XQSystem_GetProgramPath(const char** directory, const char** path);
// Reports the base and size of the loaded module holding this program's own data. Result
// SUCCESS, 0xFE8E20C8 when no module matched, 0x4D185C9E when the modules cannot be listed.
uint32_t XQSystem_FindOwnModule(uint32_t* result, uint64_t* base, uint64_t* size);
