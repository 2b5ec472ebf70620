// Free-list heap against the C library's malloc/free, single-threaded. Each iteration frees one
// block of a pool of live blocks and allocates a new one of random size in its place, so both
// allocators work on a fragmented, steadily used heap. Prints the ratio free-list time / glibc
// time per case (below 1.0: the free-list heap is faster). The machine may be shared and noisy:
// run with --benchmark_repetitions=N and the table uses each case's fastest repetition.
#include "engine/base/heap/heap.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/base/heap/free_list_heap.h"

namespace {

constexpr int kPool = 1024;
constexpr int kSequence = 1 << 16;

struct WORKLOAD {
    std::vector<uint32_t> sizes;
    std::vector<uint16_t> slots;
};

WORKLOAD MakeWorkload(uint32_t minSize, uint32_t maxSize, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<uint32_t> size(minSize, maxSize);
    std::uniform_int_distribution<uint32_t> slot(0, kPool - 1);
    WORKLOAD w;
    w.sizes.resize(kSequence);
    w.slots.resize(kSequence);
    for (int i = 0; i < kSequence; ++i) {
        w.sizes[i] = size(rng);
        w.slots[i] = static_cast<uint16_t>(slot(rng));
    }
    return w;
}

struct CASE {
    const char* name;
    uint32_t minSize;
    uint32_t maxSize;
    uint32_t alignment;  // 0: default
};

const CASE kCases[] = {
    {"a_random_16B_1KiB", 16, 1024, 0},
    {"b_random_16B_64KiB", 16, 65536, 0},
    {"c_aligned64_16B_1KiB", 16, 1024, 64},
    {"c_aligned256_16B_1KiB", 16, 1024, 256},
};

// One heap over a region large enough for every case.
XQHEAP* BenchHeap(int lockEnabled) {
    static XQHEAP* heaps[2] = {};
    if (heaps[lockEnabled] == nullptr) {
        auto* heap = new XQHEAP(lockEnabled);
        heap->Configure(0, nullptr, lockEnabled ? "bench_locked" : "bench_unlocked");
        const size_t bytes = size_t{256} << 20;
        void* region = std::aligned_alloc(4096, bytes);
        heap->AddRegion(region, bytes, 1, __LINE__, 0, nullptr);
        heaps[lockEnabled] = heap;
    }
    return heaps[lockEnabled];
}

// The loops hand each new block to DoNotOptimize as a read-only value: the read-write form's
// "+m,r" operand lets GCC 12 lose the block pointer (the pool then frees a stray address).
void FreeListCase(benchmark::State& state, const CASE& c, int lockEnabled) {
    XQHEAP* heap = BenchHeap(lockEnabled);
    WORKLOAD w = MakeWorkload(c.minSize, c.maxSize, 7);
    std::vector<void*> pool(kPool, nullptr);
    for (int i = 0; i < kPool; ++i) pool[i] = XQHeap_Allocate(heap, w.sizes[i], c.alignment, 0, 1, __LINE__, 0);
    size_t i = 0;
    for (auto _ : state) {
        uint16_t slot = w.slots[i];
        XQHeap_Free(pool[slot]);
        void* block = XQHeap_Allocate(heap, w.sizes[i], c.alignment, 0, 1, __LINE__, 0);
        benchmark::DoNotOptimize(static_cast<void* const&>(block));
        pool[slot] = block;
        i = (i + 1) & (kSequence - 1);
    }
    for (void* p : pool) XQHeap_Free(p);
}

void GlibcCase(benchmark::State& state, const CASE& c) {
    WORKLOAD w = MakeWorkload(c.minSize, c.maxSize, 7);
    std::vector<void*> pool(kPool, nullptr);
    auto allocate = [&](size_t size) -> void* {
        if (c.alignment == 0) return std::malloc(size);
        return std::aligned_alloc(c.alignment, (size + c.alignment - 1) & ~size_t{c.alignment - 1});
    };
    for (int i = 0; i < kPool; ++i) pool[i] = allocate(w.sizes[i]);
    size_t i = 0;
    for (auto _ : state) {
        uint16_t slot = w.slots[i];
        std::free(pool[slot]);
        void* block = allocate(w.sizes[i]);
        benchmark::DoNotOptimize(static_cast<void* const&>(block));
        pool[slot] = block;
        i = (i + 1) & (kSequence - 1);
    }
    for (void* p : pool) std::free(p);
}

// Keeps each case's fastest time per iteration over its repetitions for the ratio table (the
// median when only aggregates are reported).
class RATIO_REPORTER : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Iteration) {
                auto found = fastest.find(name);
                if (found == fastest.end() || time < found->second) fastest[name] = time;
            } else if (run.aggregate_name == "median") {
                medians[name] = time;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double>& Times() { return fastest.empty() ? medians : fastest; }

private:
    std::map<std::string, double> fastest;
    std::map<std::string, double> medians;
};

// `--profile=<case> <iterations>` runs one free-list case a fixed number of times without the
// benchmark library, so that an instruction counter (callgrind) sees only the heap's own work;
// `--profile=glibc_<case>` runs the same sequence on malloc/free. Instructions per pair are the
// difference between a run of N iterations and one of 0, divided by N.
int ProfileCase(const char* name, long iterations) {
    for (const CASE& c : kCases) {
        if (std::string("glibc_") + c.name == name) {
            WORKLOAD w = MakeWorkload(c.minSize, c.maxSize, 7);
            std::vector<void*> pool(kPool, nullptr);
            auto allocate = [&](size_t size) -> void* {
                if (c.alignment == 0) return std::malloc(size);
                return std::aligned_alloc(c.alignment, (size + c.alignment - 1) & ~size_t{c.alignment - 1});
            };
            for (int i = 0; i < kPool; ++i) pool[i] = allocate(w.sizes[i]);
            size_t i = 0;
            for (long n = 0; n < iterations; ++n) {
                uint16_t slot = w.slots[i];
                std::free(pool[slot]);
                void* block = allocate(w.sizes[i]);
                benchmark::DoNotOptimize(static_cast<void* const&>(block));
                pool[slot] = block;
                i = (i + 1) & (kSequence - 1);
            }
            for (void* p : pool) std::free(p);
            return 0;
        }
        if (std::string(name) != c.name) continue;
        XQHEAP* heap = BenchHeap(1);
        WORKLOAD w = MakeWorkload(c.minSize, c.maxSize, 7);
        std::vector<void*> pool(kPool, nullptr);
        for (int i = 0; i < kPool; ++i) pool[i] = XQHeap_Allocate(heap, w.sizes[i], c.alignment, 0, 1, __LINE__, 0);
        size_t i = 0;
        for (long n = 0; n < iterations; ++n) {
            uint16_t slot = w.slots[i];
            XQHeap_Free(pool[slot]);
            void* block = XQHeap_Allocate(heap, w.sizes[i], c.alignment, 0, 1, __LINE__, 0);
            benchmark::DoNotOptimize(static_cast<void* const&>(block));
            pool[slot] = block;
            i = (i + 1) & (kSequence - 1);
        }
        for (void* p : pool) XQHeap_Free(p);
        return 0;
    }
    std::fprintf(stderr, "unknown case %s\n", name);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]).rfind("--profile=", 0) == 0)
        return ProfileCase(argv[1] + 10, argc >= 3 ? std::atol(argv[2]) : 100000);
    for (const CASE& c : kCases) {
        benchmark::RegisterBenchmark((std::string("freelist/") + c.name).c_str(),
                                     [&c](benchmark::State& s) { FreeListCase(s, c, 1); });
        benchmark::RegisterBenchmark((std::string("freelist_unlocked/") + c.name).c_str(),
                                     [&c](benchmark::State& s) { FreeListCase(s, c, 0); });
        benchmark::RegisterBenchmark((std::string("glibc/") + c.name).c_str(),
                                     [&c](benchmark::State& s) { GlibcCase(s, c); });
    }
    benchmark::Initialize(&argc, argv);
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatio free-list / glibc (allocate+free per iteration; <= 1.0 means as fast or faster)\n");
    std::printf("%-26s %10s %12s\n", "case", "locked", "lock off");
    const std::map<std::string, double>& times = reporter.Times();
    for (const CASE& c : kCases) {
        auto glibc = times.find(std::string("glibc/") + c.name);
        auto locked = times.find(std::string("freelist/") + c.name);
        auto unlocked = times.find(std::string("freelist_unlocked/") + c.name);
        if (glibc == times.end() || locked == times.end() || unlocked == times.end()) continue;
        std::printf("%-26s %10.2f %12.2f\n", c.name, locked->second / glibc->second, unlocked->second / glibc->second);
    }
    benchmark::Shutdown();
    return 0;
}
