// Fullcourt: the game executable. Brings up the engine, runs the main loop for the requested
// number of frames (or until asked to quit) and shuts down.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "engine/base/stream/string_table.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/system.h"
#include "engine/base/threads/async_thread.h"
#include "engine/base/threads/job_pool.h"
#include "engine/base/threads/thread.h"
#include "engine/base/threads/update_list.h"
#include "game/ai/reflection_groups.h"
#include "game/basketball/reflection_groups.h"
#include "game/common/reflection_groups.h"
#include "gamelib/reflection_groups.h"
#include "host/os/quit_request.h"

namespace {

// Open-ended runs have no display to pace them yet; they hold 60 frames a second instead of
// spinning a processor.
constexpr int64_t kFramesPerSecond = 60;

void PrintUsage(FILE* out) {
    std::fprintf(out,
                 "Usage: fullcourt [options]\n"
                 "  --help        show this text and exit\n"
                 "  --version     show the version and exit\n"
                 "  --frames N    run N frames of the main loop as fast as they go, then exit\n"
                 "                (N from 0 to 9223372036854775807)\n"
                 "Without --frames the main loop runs at 60 frames a second until the program is\n"
                 "asked to quit (Ctrl+C, or the signals TERM or HUP); it then shuts down cleanly.\n");
}

// A whole number of decimal digits only (no sign, no blanks) that fits a signed 64-bit count.
bool ParseCount(const char* text, int64_t* out) {
    if (text == nullptr || *text == 0) return false;
    uint64_t value = 0;
    for (const char* p = text; *p != 0; ++p) {
        if (*p < '0' || *p > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(*p - '0');
        if (value > (static_cast<uint64_t>(INT64_MAX) - digit) / 10) return false;
        value = value * 10 + digit;
    }
    *out = static_cast<int64_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int64_t frames = -1;  // none given: until asked to quit
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            PrintUsage(stdout);
            return 0;
        }
        if (std::strcmp(arg, "--version") == 0) {
            std::printf("fullcourt %s\n", FULLCOURT_VERSION);
            return 0;
        }
        if (std::strcmp(arg, "--frames") == 0) {
            if (i + 1 >= argc || !ParseCount(argv[i + 1], &frames)) {
                std::fprintf(stderr, "fullcourt: --frames needs a whole number from 0 to 9223372036854775807\n");
                return 2;
            }
            ++i;
            continue;
        }
        std::fprintf(stderr, "fullcourt: unknown option '%s'\n", arg);
        PrintUsage(stderr);
        return 2;
    }

    // From here on an interrupt or a termination request ends the main loop after its frame.
    host::InstallQuitRequestHandlers();

    // Bring-up: the system record first (clocks, language, paths), then the start-up list.
    XQSystem();
    XQUPDATE_LIST_HANDLE* updateList = XQUpdateList_GetHandle();
    XQUpdateList_Start(updateList);
    // The background job pool: one worker per processor the process may use, at most 10, each
    // with a 128 KiB stack; and the global asynchronous thread, whose completions the update
    // list runs.
    int workers = std::popcount(XQThread_GetProcessAffinityMask());
    XQJob_SetWorkerCount(workers < 1 ? 1 : (workers > 10 ? 10 : workers));
    XQJob_SetStackSize(0x20000);
    XQJob_AcquirePool();
    XQAsync_GetGlobalThread();
    // Texts for name hashes in logs and diagnostics; the file is optional.
    if (XQSTRING_TABLE* strings = XQStringTable_GetGlobal()) {
        uint32_t stringsResult = 0;
        strings->LoadFile(&stringsResult, "all_strings.crc", 1, 0);
    }

    // Every reflected type is described to the registry once, library by library in a fixed
    // order; the registry then builds its index and checks itself.
    Gamelib_AddReflectionGroup();
    GameAi_AddReflectionGroup();
    GameCommon_AddReflectionGroup();
    GameBasketball_AddReflectionGroup();
    if (int problems = XQReflection_RunRegistrations(); problems != 0) {
        std::fprintf(stderr, "fullcourt: the reflection registry reports %d problems\n", problems);
    }

    // The main loop: one pass over the update list per frame.
    int64_t ran = 0;
    if (frames >= 0) {
        for (; ran < frames && !host::QuitRequested(); ++ran) XQUpdateList_UpdateAll(updateList);
    } else {
        std::printf("fullcourt: running until asked to quit\n");
        std::fflush(stdout);
        const int64_t frequency = static_cast<int64_t>(XQTime_GetTickFrequency());
        const int64_t period = frequency / kFramesPerSecond;
        int64_t due = XQTime_GetTicks();
        while (!host::QuitRequested()) {
            due += period;
            XQUpdateList_UpdateAll(updateList);
            ++ran;
            // Sleep until the next frame is due (whole milliseconds); a loop that fell more than
            // a frame behind starts counting again from now instead of racing to catch up.
            const int64_t ahead = due - XQTime_GetTicks();
            if (ahead > 0)
                XQThread_SleepMicroseconds(static_cast<uint64_t>(ahead * 1000000 / frequency));
            else if (ahead < -period)
                due = XQTime_GetTicks();
        }
    }

    XQAsync_DestroyGlobalThread();
    XQJob_ReleasePool();
    std::printf("fullcourt: ran %lld frames\n", static_cast<long long>(ran));
    return 0;
}
