#pragma once
// Crash dumps. A dump is written by a helper thread while the requesting thread waits; it carries
// the exception that caused the crash or, when the caller has none, a software exception raised
// by the request (code 0xE0000001) with the requester's current call stack. The file is in the
// host's own dump format (host/debug/crash_dump.h).

#include <cstdint>

inline constexpr uint32_t XQCOREDUMP_REQUEST_CODE = 0xE0000001u;
inline constexpr const char* XQCOREDUMP_DEFAULT_PATH = "%TEMP%/xqcoredump_win64_minidump.dmp";

// What the crash filter knows about the exception.
struct XQCOREDUMP_EXCEPTION {
    uint32_t code;           // exception code, or the signal number
    int32_t signal;          // 0 when not a signal
    uint64_t faultAddress;   // address that faulted, 0 when unknown
    const uint64_t* frames;  // return addresses of the crashing thread, innermost first
    uint32_t frameCount;
};

// Outcome of the last dump: status 0 success, 1 the path could not be expanded or the file could
// not be created, 2 writing failed; the operating-system error that went with it.
struct XQCOREDUMP_OUTCOME {
    int32_t status;
    int32_t error;
};

// "SUCCESS" when the dump was written, "FAILED" otherwise (also written to `result`). A null path
// means the default path in the temporary folder; folders along the path are created.
// `coreDump` is the crash filter's report object; it is not used here.
uint32_t XQCoreDump_Write(void* coreDump, uint32_t* result, const XQCOREDUMP_EXCEPTION* exception, const char* path,
                          int fullMemory);
bool XQCoreDump_WriteMiniDump(const char* path, const XQCOREDUMP_EXCEPTION* exception, int fullMemory);
// The helper thread's entry (its argument is ignored).
uint32_t XQCoreDump_Thread(void* argument);
XQCOREDUMP_OUTCOME XQCoreDump_GetLastOutcome();
// Expands %NAME% references with the environment into `out` (size bytes); false when the result
// does not fit. A missing variable vanishes; an unclosed reference is kept as it stands.
bool XQCoreDump_ExpandPath(char* out, uint32_t size, const char* path);
// Installs the fatal-signal handler that writes a dump to the path (null: the default path).
bool XQCoreDump_InstallCrashHandler(const char* path, int fullMemory);
