// Start-up cost of the program's own type catalogue: every registration group of the game, the
// index build and the consistency check, as `fullcourt` runs them, then the whole start-up of
// `fullcourt --frames 1` (target: under 10 ms). Baseline for the check's name hashing: the same
// name blocks hashed with the compile-time bit-by-bit routine, which the check used to call at
// run time. Prints times and the ratio table-driven / bit-by-bit (below 1.0: faster).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"
#include "game/basketball/reflection_groups.h"
#include "game/common/reflection_groups.h"
#include "gamelib/reflection_groups.h"

extern char** environ;

namespace {

double Milliseconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

template <class FN>
double MedianMilliseconds(int runs, FN fn) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        fn();
        times.push_back(Milliseconds(t0, std::chrono::steady_clock::now()));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Calls visit(name) for every string of every registered name block.
template <class VISIT>
void ForEachName(VISIT visit) {
    for (XQREFLECTIONDATA* node = XQREFLECTION_GetRegistry()->Head; node != nullptr; node = node->Next)
        for (const char* p = node->Names; p != nullptr && *p != 0; p += std::strlen(p) + 1) visit(p);
}

// Wall time of one run of the game executable with its output discarded; negative on failure.
double RunGame(const char* path) {
    const char* argv[] = {path, "--frames", "1", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0x1 /* O_WRONLY */, 0);
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, path, &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    auto t1 = std::chrono::steady_clock::now();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Milliseconds(t0, t1) : -1;
}

}  // namespace

int main() {
    Gamelib_AddReflectionGroup();
    GameAi_AddReflectionGroup();
    GameCommon_AddReflectionGroup();
    GameBasketball_AddReflectionGroup();
    auto t0 = std::chrono::steady_clock::now();
    int problems = XQReflection_RunRegistrations();
    auto t1 = std::chrono::steady_clock::now();
    XQREFLECTION_REGISTRY* registry = XQREFLECTION_GetRegistry();
    std::printf("registration of %d types, index build and check: %.3f ms, %d problems\n", registry->Count,
                Milliseconds(t0, t1), problems);

    double check = MedianMilliseconds(21, [] { benchmark::DoNotOptimize(XQReflection_CheckRegistry()); });
    double layouts = MedianMilliseconds(21, [] { benchmark::DoNotOptimize(XQReflection_CheckRegistry(false)); });
    std::printf(
        "consistency check alone: %.3f ms with the name blocks, %.3f ms layouts only as at start-up "
        "(medians of 21)\n",
        check, layouts);

    size_t names = 0, bytes = 0;
    ForEachName([&](const char* p) {
        ++names;
        bytes += std::strlen(p);
    });
    uint32_t sink = 0;
    double table = MedianMilliseconds(21, [&] { ForEachName([&](const char* p) { sink += XQHash_String8(p); }); });
    double bitwise = MedianMilliseconds(21, [&] { ForEachName([&](const char* p) { sink += XQHash_Const8(p); }); });
    benchmark::DoNotOptimize(sink);
    std::printf("name hashes of %zu names (%zu bytes): table-driven %.3f ms, bit-by-bit %.3f ms, ratio %.2f\n", names,
                bytes, table, bitwise, table / bitwise);

    std::vector<double> runs;
    for (int i = 0; i < 21; ++i) {
        double ms = RunGame(FULLCOURT_GAME_PATH);
        if (ms < 0) {
            std::printf("start-up of fullcourt --frames 1: could not run %s\n", FULLCOURT_GAME_PATH);
            return 1;
        }
        runs.push_back(ms);
    }
    std::sort(runs.begin(), runs.end());
    std::printf("start-up of fullcourt --frames 1: median %.2f ms, fastest %.2f ms (target under 10 ms)\n",
                runs[runs.size() / 2], runs.front());
    return 0;
}
