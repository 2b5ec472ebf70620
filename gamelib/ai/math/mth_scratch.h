#pragma once
// A per-thread scratch arena of the AI budget for numeric routines whose scratch is too large for
// a worker's stack. The block grows to the largest request seen and is kept for the thread's
// lifetime, so that the steady state allocates nothing. One user at a time per thread: a scope
// takes the arena and gives it back; a nested scope gets its own block from the heap.

#include <cstdint>

// The numeric kernels live in an inline namespace so that the tests can link a second,
// unoptimised copy under another name and prove that both builds compute the same bits.
#ifndef MTH_NUMERIC_NAMESPACE
#define MTH_NUMERIC_NAMESPACE numeric
#endif

inline namespace MTH_NUMERIC_NAMESPACE {

class MTH_SCRATCH_SCOPE {
public:
    MTH_SCRATCH_SCOPE() = default;
    ~MTH_SCRATCH_SCOPE();
    MTH_SCRATCH_SCOPE(const MTH_SCRATCH_SCOPE&) = delete;
    MTH_SCRATCH_SCOPE& operator=(const MTH_SCRATCH_SCOPE&) = delete;

    // bytes of 16-byte aligned storage valid until the scope ends; null when the heap is out.
    void* Get(uint64_t bytes);

private:
    bool usesArena_ = false;
    void* own_ = nullptr;
};

// Heap allocations the arenas made in this process (tests and benchmarks watch it).
uint64_t MTH_ScratchAllocationCount();

}  // namespace MTH_NUMERIC_NAMESPACE
