// Pool heap against the C library's malloc/free for 64-byte blocks, single-threaded. Each
// iteration allocates a batch of blocks and frees them again, either in reverse order (last in,
// first out) or in a fixed shuffled order, so both allocators see their free lists in those
// shapes. "pool" goes through the allocation entry points with the heap lock, as engine code
// does; "pool_unlocked" is a pool built with its lock disabled (one thread only); "pool_direct"
// calls the pool's operations without the entry points. glibc serves small blocks from a
// per-thread cache without atomic operations, while the pool's lock costs two atomic operations
// per call. Prints the ratio pool time / glibc time per case (below 1.0: the pool is faster). The
// machine may be shared and noisy: run with --benchmark_repetitions=N and the table uses each
// case's fastest repetition.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/heap/pool_heap.h"

namespace {

constexpr int kBatch = 1024;
constexpr uint64_t kBlock = 64;

std::vector<int> FreeOrder(bool shuffled) {
    std::vector<int> order(kBatch);
    for (int i = 0; i < kBatch; ++i) order[i] = kBatch - 1 - i;
    if (shuffled) std::shuffle(order.begin(), order.end(), std::mt19937(11));
    return order;
}

void PoolCase(benchmark::State& state, bool shuffled, int lockEnabled) {
    XQPOOLHEAP pool(kBlock, 16, get_global_heap(), 0x8000, 0, lockEnabled);
    const std::vector<int> order = FreeOrder(shuffled);
    std::vector<void*> blocks(kBatch);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            blocks[i] = XQHeap_Allocate(&pool, kBlock, 0, 0, 1, __LINE__, 0);
            benchmark::DoNotOptimize(static_cast<void* const&>(blocks[i]));
        }
        for (int i : order) XQHeap_FreeIn(&pool, blocks[i], 1, __LINE__);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// The pool's own operations without the entry points and without the lock: what a block costs
// the pool itself.
void DirectCase(benchmark::State& state, bool shuffled) {
    XQPOOLHEAP pool(kBlock, 16, get_global_heap(), 0x8000, 0);
    const std::vector<int> order = FreeOrder(shuffled);
    std::vector<void*> blocks(kBatch);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            blocks[i] = pool._Allocate(kBlock, 0, 0, 1, __LINE__);
            benchmark::DoNotOptimize(static_cast<void* const&>(blocks[i]));
        }
        for (int i : order) pool._Free(blocks[i], 1, __LINE__);
    }
}

void GlibcCase(benchmark::State& state, bool shuffled) {
    const std::vector<int> order = FreeOrder(shuffled);
    std::vector<void*> blocks(kBatch);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            blocks[i] = std::malloc(kBlock);
            benchmark::DoNotOptimize(static_cast<void* const&>(blocks[i]));
        }
        for (int i : order) std::free(blocks[i]);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

class RATIO_REPORTER : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            auto found = fastest.find(name);
            if (found == fastest.end() || time < found->second) fastest[name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> fastest;
};

}  // namespace

int main(int argc, char** argv) {
    for (const char* order : {"lifo", "shuffled"}) {
        const bool shuffled = std::string(order) == "shuffled";
        benchmark::RegisterBenchmark((std::string("pool/") + order).c_str(),
                                     [shuffled](benchmark::State& s) { PoolCase(s, shuffled, 1); });
        benchmark::RegisterBenchmark((std::string("pool_unlocked/") + order).c_str(),
                                     [shuffled](benchmark::State& s) { PoolCase(s, shuffled, 0); });
        benchmark::RegisterBenchmark((std::string("pool_direct/") + order).c_str(),
                                     [shuffled](benchmark::State& s) { DirectCase(s, shuffled); });
        benchmark::RegisterBenchmark((std::string("glibc/") + order).c_str(),
                                     [shuffled](benchmark::State& s) { GlibcCase(s, shuffled); });
    }
    benchmark::Initialize(&argc, argv);
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatio pool / glibc, 64-byte allocate+free pairs (target <= 0.8)\n");
    std::printf("%-10s %8s %10s %8s %12s\n", "order", "pool", "unlocked", "direct", "glibc ns");
    for (const char* order : {"lifo", "shuffled"}) {
        auto time = [&](const char* kind) {
            auto found = reporter.fastest.find(std::string(kind) + "/" + order);
            return found == reporter.fastest.end() ? 0.0 : found->second;
        };
        const double glibc = time("glibc");
        if (glibc == 0.0) continue;
        std::printf("%-10s %8.2f %10.2f %8.2f %12.1f\n", order, time("pool") / glibc, time("pool_unlocked") / glibc,
                    time("pool_direct") / glibc, glibc / kBatch);
    }
    benchmark::Shutdown();
    return 0;
}
