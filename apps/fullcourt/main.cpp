// Fullcourt: the game executable. Brings up the engine, runs the main loop for the requested
// number of frames (or until asked to quit) and shuts down.
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "engine/base/stream/string_table.h"
#include "engine/base/system/system.h"
#include "engine/base/threads/async_thread.h"
#include "engine/base/threads/job_pool.h"
#include "engine/base/threads/thread.h"
#include "engine/base/threads/update_list.h"
#include "game/ai/reflection_groups.h"
#include "game/basketball/reflection_groups.h"
#include "game/common/reflection_groups.h"
#include "gamelib/reflection_groups.h"

namespace {

void PrintUsage(FILE* out) {
    std::fprintf(out,
                 "Usage: fullcourt [options]\n"
                 "  --help        show this text and exit\n"
                 "  --version     show the version and exit\n"
                 "  --frames N    run N frames of the main loop, then exit\n");
}

bool ParseCount(const char* text, long long* out) {
    if (text == nullptr || *text == 0) return false;
    char* end = nullptr;
    long long value = std::strtoll(text, &end, 10);
    if (*end != 0 || value < 0) return false;
    *out = value;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long long frames = -1;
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
                std::fprintf(stderr, "fullcourt: --frames needs a non-negative whole number\n");
                return 2;
            }
            ++i;
            continue;
        }
        std::fprintf(stderr, "fullcourt: unknown option '%s'\n", arg);
        PrintUsage(stderr);
        return 2;
    }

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
    for (long long frame = 0; frames < 0 ? false : frame < frames; ++frame) {
        XQUpdateList_UpdateAll(updateList);
    }

    XQAsync_DestroyGlobalThread();
    XQJob_ReleasePool();
    std::printf("fullcourt: ran %lld frames\n", frames < 0 ? 0 : frames);
    return 0;
}
