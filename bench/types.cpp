// Casts by type id against the compiler's dynamic_cast on the same classes: an object of a class
// six deep below the root, and an object with five root parts (a class derived from five
// root-derived bases). Each case casts the same array of base pointers many times, through the
// generated Cast and through dynamic_cast in turn, and prints the times and the ratio
// Cast / dynamic_cast (target: at most 0.5). A second table casts arrays whose classes are mixed
// in random order, where both pay for calls the processor cannot predict; the cost of a bare call
// through the table is printed beside each table. Built with run-time type information on, which
// the engine itself never needs.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/base/typeid/base_class.h"

namespace {

// Six classes deep below the root.
struct DEPTH1 : XQBASECLASS {
    XQBASECLASS_DECLARE(DEPTH1, "BENCH::DEPTH1", XQ_UNREFLECTED, XQBASECLASS);
    int a = 1;
};
struct DEPTH2 : DEPTH1 {
    XQBASECLASS_DECLARE(DEPTH2, "BENCH::DEPTH2", XQ_UNREFLECTED, DEPTH1);
    int b = 2;
};
struct DEPTH3 : DEPTH2 {
    XQBASECLASS_DECLARE(DEPTH3, "BENCH::DEPTH3", XQ_UNREFLECTED, DEPTH2);
    int c = 3;
};
struct DEPTH4 : DEPTH3 {
    XQBASECLASS_DECLARE(DEPTH4, "BENCH::DEPTH4", XQ_UNREFLECTED, DEPTH3);
    int d = 4;
};
struct DEPTH5 : DEPTH4 {
    XQBASECLASS_DECLARE(DEPTH5, "BENCH::DEPTH5", XQ_UNREFLECTED, DEPTH4);
    int e = 5;
};
struct DEPTH6 : DEPTH5 {
    XQBASECLASS_DECLARE(DEPTH6, "BENCH::DEPTH6", XQ_UNREFLECTED, DEPTH5);
    int f = 6;
};

// Five root parts, as the match AI's player has.
struct PART_A : XQBASECLASS {
    XQBASECLASS_DECLARE(PART_A, "BENCH::PART_A", XQ_UNREFLECTED, XQBASECLASS);
    int a[16] = {};
};
struct PART_B : XQBASECLASS {
    XQBASECLASS_DECLARE(PART_B, "BENCH::PART_B", XQ_UNREFLECTED, XQBASECLASS);
};
struct PART_C : XQBASECLASS {
    XQBASECLASS_DECLARE(PART_C, "BENCH::PART_C", XQ_UNREFLECTED, XQBASECLASS);
};
struct PART_D : XQBASECLASS {
    XQBASECLASS_DECLARE(PART_D, "BENCH::PART_D", XQ_UNREFLECTED, XQBASECLASS);
};
struct PART_E : XQBASECLASS {
    XQBASECLASS_DECLARE(PART_E, "BENCH::PART_E", XQ_UNREFLECTED, XQBASECLASS);
};
struct FIVE_ROOTS : PART_A, PART_B, PART_C, PART_D, PART_E {
    XQBASECLASS_DECLARE(FIVE_ROOTS, "BENCH::FIVE_ROOTS", XQ_UNREFLECTED, PART_A, PART_B, PART_C, PART_D, PART_E);
    int member = 0;
};
// A second class with one of the same parts, so that casts also fail.
struct LONE_D : PART_D {
    XQBASECLASS_DECLARE(LONE_D, "BENCH::LONE_D", XQ_UNREFLECTED, PART_D);
};

constexpr int kObjects = 4096;
constexpr int kRounds = 50;
constexpr int kRuns = 41;

// Times the two casts in turn, run after run, so that the machine's noise falls on both; keeps
// each one's fastest run, in nanoseconds per cast.
template <class F, class G>
void BestNanosecondsPerCast(F&& ours, G&& theirs, double* oursBest, double* theirsBest) {
    *oursBest = *theirsBest = 1e30;
    auto time = [](auto&& castAll) {
        auto t0 = std::chrono::steady_clock::now();
        uintptr_t sink = 0;
        for (int round = 0; round < kRounds; ++round) sink += castAll();
        auto t1 = std::chrono::steady_clock::now();
        asm volatile("" : : "r"(sink) : "memory");
        return std::chrono::duration<double, std::nano>(t1 - t0).count() / (double(kRounds) * kObjects);
    };
    for (int run = 0; run < kRuns; ++run) {
        *oursBest = std::min(*oursBest, time(ours));
        *theirsBest = std::min(*theirsBest, time(theirs));
    }
}

struct ROW {
    const char* name;
    double ours, theirs;
};

// Each case sums the answers' addresses so that neither cast can be dropped.
template <class TARGET, class SOURCE>
ROW Compare(const char* name, const std::vector<SOURCE*>& objects) {
    auto ours = [&] {
        uintptr_t sum = 0;
        for (SOURCE* p : objects) sum += reinterpret_cast<uintptr_t>(XQTypeCast<TARGET>(p));
        return sum;
    };
    auto theirs = [&] {
        uintptr_t sum = 0;
        for (SOURCE* p : objects) sum += reinterpret_cast<uintptr_t>(dynamic_cast<TARGET*>(p));
        return sum;
    };
    if (ours() != theirs()) std::printf("%s: the two casts disagree\n", name);
    ROW row{name, 0, 0};
    BestNanosecondsPerCast(ours, theirs, &row.ours, &row.theirs);
    return row;
}

// The cost of a call through the table alone on the same objects: what any virtual operation,
// Cast included, pays before doing anything.
template <class SOURCE>
double CallFloor(const std::vector<SOURCE*>& objects) {
    double floor = 0, unused = 0;
    auto size = [&] {
        uintptr_t sum = 0;
        for (SOURCE* p : objects) sum += p->GetSize();
        return sum;
    };
    BestNanosecondsPerCast(size, size, &floor, &unused);
    return floor;
}

void Print(const char* title, const ROW* rows, int count, double floor, bool target) {
    std::printf("\n%s (a call through the table alone: %.2f ns)\n", title, floor);
    std::printf("%-52s %10s %16s %8s\n", "case", "Cast ns", "dynamic_cast ns", "ratio");
    double worst = 0;
    for (int i = 0; i < count; ++i) {
        const double ratio = rows[i].ours / rows[i].theirs;
        worst = std::max(worst, ratio);
        std::printf("%-52s %10.2f %16.2f %8.2f\n", rows[i].name, rows[i].ours, rows[i].theirs, ratio);
    }
    if (target) std::printf("worst ratio %.2f (target <= 0.5)\n", worst);
}

}  // namespace

int main() {
    uint32_t seed = 7;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 16; };

    // Objects of the deepest class of the chain, and of the five-root class, seen through the
    // root (through the fourth root part for the five-root class), as engine callers hold them.
    std::vector<std::unique_ptr<DEPTH6>> deep;
    std::vector<XQBASECLASS*> deepRoots;
    std::vector<std::unique_ptr<FIVE_ROOTS>> players;
    std::vector<XQBASECLASS*> playerRoots;
    std::vector<PART_D*> playerParts;
    for (int i = 0; i < kObjects; ++i) {
        deep.emplace_back(new DEPTH6);
        deepRoots.push_back(deep.back().get());
        players.emplace_back(new FIVE_ROOTS);
        playerParts.push_back(players.back().get());
        playerRoots.push_back(playerParts.back());
    }
    const ROW single[] = {
        Compare<DEPTH6>("6-deep object: root to its own class", deepRoots),
        Compare<DEPTH3>("6-deep object: root to depth 3", deepRoots),
        Compare<DEPTH1>("6-deep object: root to depth 1", deepRoots),
        Compare<LONE_D>("6-deep object: root to an unrelated class", deepRoots),
        Compare<FIVE_ROOTS>("five roots: fourth root part to the object", playerRoots),
        Compare<PART_B>("five roots: fourth root part to the second", playerRoots),
        Compare<PART_E>("five roots: fourth part to the fifth", playerParts),
        Compare<LONE_D>("five roots: fourth part to an unrelated class", playerParts),
    };
    Print("One class per array", single, 8, CallFloor(deepRoots), true);

    // Every depth in a fixed random order, and five-root objects mixed with objects that have only
    // the fourth part: every call goes through a table the processor could not predict.
    std::vector<std::unique_ptr<XQBASECLASS>> mixedObjects;
    std::vector<XQBASECLASS*> mixed;
    std::vector<std::unique_ptr<LONE_D>> lones;
    std::vector<PART_D*> mixedParts;
    for (int i = 0; i < kObjects; ++i) {
        switch (next() % 6) {
            case 0:
                mixedObjects.emplace_back(new DEPTH1);
                break;
            case 1:
                mixedObjects.emplace_back(new DEPTH2);
                break;
            case 2:
                mixedObjects.emplace_back(new DEPTH3);
                break;
            case 3:
                mixedObjects.emplace_back(new DEPTH4);
                break;
            case 4:
                mixedObjects.emplace_back(new DEPTH5);
                break;
            default:
                mixedObjects.emplace_back(new DEPTH6);
                break;
        }
        mixed.push_back(mixedObjects.back().get());
        if (next() % 4 != 0) {
            mixedParts.push_back(players[i].get());
        } else {
            lones.emplace_back(new LONE_D);
            mixedParts.push_back(lones.back().get());
        }
    }
    const ROW mixedRows[] = {
        Compare<DEPTH6>("mixed depths: root to the deepest (1 in 6 succeed)", mixed),
        Compare<DEPTH3>("mixed depths: root to depth 3 (4 in 6 succeed)", mixed),
        Compare<DEPTH1>("mixed depths: root to depth 1 (all succeed)", mixed),
        Compare<FIVE_ROOTS>("mixed parts: fourth part to the five-root object", mixedParts),
        Compare<PART_E>("mixed parts: fourth part to the fifth", mixedParts),
    };
    Print("Classes mixed in random order", mixedRows, 5, CallFloor(mixed), false);
    return 0;
}
