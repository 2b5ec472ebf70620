// Text benchmarks: name hashes of short names and byte-range CRC-32 against zlib's crc32, and the
// message formatter against snprintf and {fmt} (the implementation std::format is specified from)
// on three typical log messages formatted into a fixed buffer. Prints times and ratios (ours /
// baseline) and the allocation calls per 1000 formatted messages.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#if __has_include(<fmt/format.h>)
#define FMT_HEADER_ONLY
#include <fmt/format.h>
#define HAVE_FMT 1
#else
#define HAVE_FMT 0
#endif

#include "bench/allocation_calls.h"
#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"

namespace {

using Clock = std::chrono::steady_clock;

// Best of several trials, in nanoseconds per call. The contenders run interleaved, trial by
// trial, so that load from other processes affects them alike.
template <class Fn>
double Once(int64_t calls, Fn& fn) {
    auto start = Clock::now();
    for (int64_t i = 0; i < calls; ++i) fn(i);
    auto end = Clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count() / static_cast<double>(calls);
}

template <class A, class B, class C>
void Measure3(int64_t calls, A a, B b, C c, double* ta, double* tb, double* tc) {
    *ta = *tb = *tc = 1e300;
    for (int trial = 0; trial < 15; ++trial) {
        *ta = std::min(*ta, Once(calls, a));
        *tb = std::min(*tb, Once(calls, b));
        *tc = std::min(*tc, Once(calls, c));
    }
}

template <class A, class B>
void Measure2(int64_t calls, A a, B b, double* ta, double* tb) {
    auto none = [](int64_t) {};
    double unused = 0;
    Measure3(calls, a, b, none, ta, tb, &unused);
}

void Row(const char* what, double ours, const char* baseline, double theirs) {
    std::printf("%-44s %9.1f ns   %-10s %9.1f ns   ratio %.3f\n", what, ours, baseline, theirs, ours / theirs);
}

}  // namespace

int main() {
    std::printf("== name hashes and CRC-32 ==\n");
    std::vector<std::string> names;
    for (int i = 0; i < 64; ++i) {
        std::string name = "PLAYER_ATTRIBUTE_" + std::to_string(i * 7919);
        name.resize(8 + (i * 5) % 25, 'X');  // 8 to 32 bytes
        names.push_back(name);
    }
    double hashOurs = 0, hashZlib = 0;
    Measure2(
        500000,
        [&](int64_t i) { benchmark::DoNotOptimize(XQHash_String8(names[static_cast<size_t>(i) & 63].c_str())); },
        [&](int64_t i) {
            const std::string& s = names[static_cast<size_t>(i) & 63];
            benchmark::DoNotOptimize(crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
        },
        &hashOurs, &hashZlib);
    Row("name hash, 8-32 byte names (XQHash_String8)", hashOurs, "zlib crc32", hashZlib);

    std::vector<unsigned char> mebibyte(1 << 20);
    for (size_t i = 0; i < mebibyte.size(); ++i) mebibyte[i] = static_cast<unsigned char>(i * 2654435761u >> 13);
    double rangeOurs = 0, rangeZlib = 0;
    Measure2(
        60, [&](int64_t) { benchmark::DoNotOptimize(XQCrc32_Compute(mebibyte.data(), mebibyte.size())); },
        [&](int64_t) { benchmark::DoNotOptimize(crc32(0, mebibyte.data(), static_cast<uInt>(mebibyte.size()))); },
        &rangeOurs, &rangeZlib);
    Row("CRC-32 of 1 MiB (XQCrc32_Compute)", rangeOurs, "zlib crc32", rangeZlib);

    std::printf("\n== message formatting into a fixed 256-byte buffer ==\n");
    char buffer[256];
    int32_t players = 2841, milliseconds = 17;
    const char* player = "J. Carter";
    int32_t points = 31;
    double share = 27.456;
    const char* channel = "GAMEPLAY";
    const char* message = "shot clock reset";
    int32_t tick = 48213;
    uint32_t flags = 0xBEEF;

    struct Message {
        const char* name;
        double ours, snprintf, fmt;
        uint64_t allocations;
    } results[3] = {};

    auto measureOurs = [&](int which) {
        XQFORMAT_ARGUMENTS<4> a{XQFormatArg(players), XQFormatArg(milliseconds)};
        XQFORMAT_ARGUMENTS<4> b{XQFormatArg(player), XQFormatArg(points), XQFormatArg(share)};
        XQFORMAT_ARGUMENTS<4> c{XQFormatArg(channel), XQFormatArg(message), XQFormatArg(tick), XQFormatArg(flags)};
        return [&, which, a, b, c](int64_t) mutable {
            switch (which) {
                case 0:
                    XQString_FormatToBuffer8(buffer, sizeof buffer, u"Loaded {0} players in {1} ms", a.List());
                    break;
                case 1:
                    XQString_FormatToBuffer8(buffer, sizeof buffer, u"Player {0} scored {1} points ({2:F1}%)",
                                             b.List());
                    break;
                default:
                    XQString_FormatToBuffer8(buffer, sizeof buffer, u"[{0}] {1}: {2,8} / {3:X8}", c.List());
                    break;
            }
            benchmark::DoNotOptimize(buffer);
        };
    };
    auto measureSnprintf = [&](int which) {
        return [&, which](int64_t) {
            switch (which) {
                case 0:
                    std::snprintf(buffer, sizeof buffer, "Loaded %d players in %d ms", players, milliseconds);
                    break;
                case 1:
                    std::snprintf(buffer, sizeof buffer, "Player %s scored %d points (%.1f%%)", player, points, share);
                    break;
                default:
                    std::snprintf(buffer, sizeof buffer, "[%s] %s: %8d / %08X", channel, message, tick, flags);
                    break;
            }
            benchmark::DoNotOptimize(buffer);
        };
    };
    auto measureFmt = [&](int which) {
#if HAVE_FMT
        return [&, which](int64_t) {
            fmt::format_to_n_result<char*> r{};
            switch (which) {
                case 0:
                    r = fmt::format_to_n(buffer, sizeof buffer - 1, "Loaded {} players in {} ms", players,
                                         milliseconds);
                    break;
                case 1:
                    r = fmt::format_to_n(buffer, sizeof buffer - 1, "Player {} scored {} points ({:.1f}%)", player,
                                         points, share);
                    break;
                default:
                    r = fmt::format_to_n(buffer, sizeof buffer - 1, "[{}] {}: {:8} / {:08X}", channel, message, tick,
                                         flags);
                    break;
            }
            *r.out = 0;
            benchmark::DoNotOptimize(buffer);
        };
#else
        return [which](int64_t) { (void)which; };
#endif
    };
    const char* names3[3] = {"\"Loaded {0} players in {1} ms\"", "\"Player {0} scored {1} points ({2:F1}%)\"",
                             "\"[{0}] {1}: {2,8} / {3:X8}\""};
    for (int m = 0; m < 3; ++m) {
        results[m].name = names3[m];
        auto ours = measureOurs(m);
        {
            ALLOCATION_CALLS counted;
            for (int64_t i = 0; i < 1000; ++i) ours(i);
            results[m].allocations = counted.Calls();
        }
        Measure3(20000, ours, measureSnprintf(m), measureFmt(m), &results[m].ours, &results[m].snprintf,
                 &results[m].fmt);
    }
    // Show what each produced once.
    {
        XQFORMAT_ARGUMENTS<4> c{XQFormatArg(channel), XQFormatArg(message), XQFormatArg(tick), XQFormatArg(flags)};
        XQString_FormatToBuffer8(buffer, sizeof buffer, u"[{0}] {1}: {2,8} / {3:X8}", c.List());
        std::printf("sample output: %s\n", buffer);
    }
    double worst = 0;
    for (const Message& r : results) {
        std::printf("%-44s XQString_Format %7.1f ns | snprintf %7.1f ns ratio %.3f", r.name, r.ours, r.snprintf,
                    r.ours / r.snprintf);
        if (HAVE_FMT) std::printf(" | fmt %7.1f ns ratio %.3f", r.fmt, r.ours / r.fmt);
        std::printf(" | allocation calls per 1000 messages: %llu\n", static_cast<unsigned long long>(r.allocations));
        worst = std::max(worst, r.ours / r.snprintf);
    }
    std::printf("\nworst formatting ratio against snprintf: %.3f (target <= 1.0)\n", worst);
    std::printf("byte-range CRC-32 ratio against zlib: %.3f (target <= 1.05)\n", rangeOurs / rangeZlib);
    return 0;
}
