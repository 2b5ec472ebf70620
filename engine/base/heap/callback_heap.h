#pragma once
// XQHEAP_CALLBACK: a heap over three functions in the manner of malloc, realloc and free. Every
// block gets a 16-byte header (the underlying address, then the size in the low 56 bits and the
// heap index in the top byte, just before the block), the requested alignment, and is charged
// to a byte budget.

#include <cstdint>

#include "engine/base/heap/heap_interface.h"
#include "engine/base/heap/relaxed_counter.h"

class XQHEAP_CALLBACK : public XQHEAPINTERFACE {
public:
    static constexpr uint32_t TYPE_ID = 0x044CBE54u;
    XQBASECLASS_TYPE_OPERATIONS(XQHEAP_CALLBACK, XQHEAPINTERFACE);

    using ALLOCATE_FUNCTION = void* (*)(uint64_t size);
    using REALLOCATE_FUNCTION = void* (*)(void* memory, uint64_t size);
    using RELEASE_FUNCTION = void (*)(void* memory);
    using FREE_MEMORY_QUERY = uint64_t (*)();

    // Registers the heap's index at once. When no index is left the failure is reported and the
    // heap refuses every allocation (IsUsable() is false), so no block is ever handed out that
    // could not be freed again.
    XQHEAP_CALLBACK(ALLOCATE_FUNCTION allocate, REALLOCATE_FUNCTION reallocate, RELEASE_FUNCTION release,
                    FREE_MEMORY_QUERY freeMemory, int64_t budget);
    ~XQHEAP_CALLBACK() override;

    bool IsUsable() const { return index != 0; }

    void* _Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) override;
    void _Free(void* block, uint32_t fileHash, int line) override;
    void* _Reallocate(void* block, uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash,
                      int line) override;
    uint32_t GetAllocatedBlockCount() override { return blockCount_.Get(); }
    uint64_t GetAllocatedBytes() override { return allocatedBytes_.Get(); }
    uint64_t GetFreeBytes() override;
    uint64_t GetPeakAllocatedBytes() override { return peakAllocatedBytes_.Get(); }
    using XQHEAPINTERFACE::GetBlockSize;
    uint64_t GetBlockSize(const void* block) override;
    using XQHEAPINTERFACE::GetSpareSize;
    uint64_t GetSpareSize(const void* block) override;
    using XQHEAPINTERFACE::IsAllocatedBlock;
    int IsAllocatedBlock(const void* block) override { return _IsValidBlock(block); }
    int _IsValidBlock(const void* block) override;

    uint32_t GetPeakBlockCount() const { return peakBlockCount_.Get(); }
    int64_t GetRemainingBudget() const { return remainingBudget_.Get(); }
    int64_t GetLowestRemainingBudget() const { return lowestRemainingBudget_.Get(); }

private:
    // Also charge the engine heaps' system memory (XQHeap_ChargeSystemMemory), which the growth
    // cap limits.
    void AccountIn(uint64_t size, uint32_t fileHash, int line);
    void AccountOut(uint64_t size);
    void* HandleFailure(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line, bool retry);

    ALLOCATE_FUNCTION allocate_;
    REALLOCATE_FUNCTION reallocate_;
    RELEASE_FUNCTION release_;
    FREE_MEMORY_QUERY freeMemory_;
    XQRELAXED_COUNTER<uint32_t> blockCount_;
    XQRELAXED_COUNTER<uint32_t> peakBlockCount_;
    XQRELAXED_COUNTER<int64_t> remainingBudget_;
    XQRELAXED_COUNTER<int64_t> lowestRemainingBudget_;
    XQRELAXED_COUNTER<uint64_t> allocatedBytes_;
    XQRELAXED_COUNTER<uint64_t> peakAllocatedBytes_;
};
