#include "engine/base/diagnostics/core_dump.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/system/system.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/thread.h"
#include "host/debug/crash_dump.h"
#include "host/os/os.h"
#include "host/os/stack_trace.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kFailed = XQHash_Const8("FAILED");

// The request travels to the helper thread in these statics; one dump is written at a time.
struct REQUEST {
    const XQCOREDUMP_EXCEPTION* exception;
    uint32_t threadId;
    const char* path;
    bool fullMemory;
    XQCOREDUMP_OUTCOME outcome;
};
REQUEST g_request;
char g_defaultPath[1024];
// One dump at a time. A thread that faults while writing a dump re-enters the lock instead of
// waiting for itself.
constinit XQCRITICAL_SECTION g_dumpLock = XQCRITICAL_SECTION_STATIC_INIT;

class DUMP_THREAD : public XQTHREAD {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQCOREDUMP_THREAD");
    XQBASECLASS_TYPE_OPERATIONS(DUMP_THREAD, XQTHREAD);
    uint32_t Run(int32_t, void* data) override { return XQCoreDump_Thread(data); }
};

}  // namespace

bool XQCoreDump_ExpandPath(char* out, uint32_t size, const char* path) {
    if (out == nullptr || size == 0) return false;
    out[0] = 0;
    if (path == nullptr) return false;
    uint32_t used = 0;
    auto put = [&](const char* text, size_t length) {
        if (used + length >= size) return false;
        std::memcpy(out + used, text, length);
        used += static_cast<uint32_t>(length);
        out[used] = 0;
        return true;
    };
    const char* p = path;
    while (*p != 0) {
        const char* open = std::strchr(p, '%');
        if (open == nullptr) return put(p, std::strlen(p));
        const char* close = std::strchr(open + 1, '%');
        if (close == nullptr) return put(p, std::strlen(p));
        if (!put(p, static_cast<size_t>(open - p))) return false;
        char name[1024];
        size_t nameLength = static_cast<size_t>(close - open - 1);
        if (nameLength > 0 && nameLength < sizeof name) {
            std::memcpy(name, open + 1, nameLength);
            name[nameLength] = 0;
            char value[1024];
            int64_t length = host::GetEnvironment(name, value, sizeof value);
            // The temporary folder falls back on the system's when TEMP is not set.
            if (length < 0 && std::strcmp(name, "TEMP") == 0) {
                XQSYSTEM* system = XQSystem();
                const char* temp = system != nullptr && system->TempDirectory != nullptr && system->TempDirectory[0]
                                       ? system->TempDirectory
                                       : "/tmp";
                std::strncpy(value, temp, sizeof value - 1);
                value[sizeof value - 1] = 0;
                length = static_cast<int64_t>(std::strlen(value));
            }
            if (length >= static_cast<int64_t>(sizeof value)) return false;
            if (length > 0 && !put(value, static_cast<size_t>(length))) return false;
        }
        p = close + 1;
    }
    return true;
}

uint32_t XQCoreDump_Thread(void*) {
    g_request.outcome = {0, 0};
    char path[1024];
    if (!XQCoreDump_ExpandPath(path, sizeof path, g_request.path)) {
        g_request.outcome = {1, 36};  // ENAMETOOLONG
        return 0;
    }
    host::CrashInfo info{XQCOREDUMP_REQUEST_CODE, 0, 0, g_request.threadId, nullptr, 0};
    if (g_request.exception != nullptr) {
        info.code = g_request.exception->code;
        info.signal = g_request.exception->signal;
        info.faultAddress = g_request.exception->faultAddress;
        info.frames = g_request.exception->frames;
        info.frameCount = g_request.exception->frameCount;
    }
    host::CrashDumpOutcome outcome = host::WriteCrashDump(path, info, g_request.fullMemory);
    g_request.outcome = {outcome.status, outcome.error};
    return 0;
}

bool XQCoreDump_WriteMiniDump(const char* path, const XQCOREDUMP_EXCEPTION* exception, int fullMemory) {
    XQCRITICAL_SECTION_SCOPE hold(&g_dumpLock);
    // Without an exception, the request itself stands for one: the requester's current stack.
    uint64_t frames[64];
    XQCOREDUMP_EXCEPTION raised{XQCOREDUMP_REQUEST_CODE, 0, 0, frames, 0};
    if (exception == nullptr) {
        raised.frameCount = host::CaptureStack(frames, 64, 0);
        exception = &raised;
    }
    g_request.exception = exception;
    g_request.threadId = host::CurrentThreadId();
    g_request.path = path;
    g_request.fullMemory = fullMemory != 0;
    g_request.outcome = {1, 0};
    DUMP_THREAD thread;
    if (thread.Create("XQCoreDump_Thread", 0, nullptr, 0, 256 * 1024, 0, 1) == 0) {
        // No helper thread: write from here.
        XQCoreDump_Thread(nullptr);
    } else {
        uint32_t exitCode = 0;
        thread.Wait(&exitCode);
        thread.Close();
    }
    return g_request.outcome.status == 0;
}

uint32_t XQCoreDump_Write(void*, uint32_t* result, const XQCOREDUMP_EXCEPTION* exception, const char* path,
                          int fullMemory) {
    char expanded[1024];
    if (path == nullptr) {
        std::strncpy(g_defaultPath, XQCOREDUMP_DEFAULT_PATH, sizeof g_defaultPath - 1);
        path = g_defaultPath;
    }
    if (XQCoreDump_ExpandPath(expanded, sizeof expanded, path)) host::CreateFoldersForPath(expanded);
    uint32_t answer = XQCoreDump_WriteMiniDump(path, exception, fullMemory) ? kSuccess : kFailed;
    if (result != nullptr) *result = answer;
    return answer;
}

XQCOREDUMP_OUTCOME XQCoreDump_GetLastOutcome() { return g_request.outcome; }

bool XQCoreDump_InstallCrashHandler(const char* path, int fullMemory) {
    char expanded[1024];
    if (!XQCoreDump_ExpandPath(expanded, sizeof expanded, path != nullptr ? path : XQCOREDUMP_DEFAULT_PATH))
        return false;
    host::CreateFoldersForPath(expanded);
    return host::InstallCrashHandler(expanded, fullMemory != 0);
}
