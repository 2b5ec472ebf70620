#pragma once
// XQARENAHEAP: a bump heap for short-lived work, such as a document parsed, read and thrown away.
// Blocks are carved one after the other from large chunks taken from a parent heap; releasing a
// single block does nothing, and Reset or Release gives everything back at once. Every block
// carries the usual 8-byte header (its size, and the heap index in the byte just before the
// block), so blocks may still be passed to the allocation entry points: XQHeap_FreeEx is a no-op
// for them, XQHeap_Reallocate grows the newest block in place or copies.
//
// The heap has no lock: one thread at a time allocates from it. Nothing carved from it may be
// used after Reset, Release or the destructor.

#include <cstdint>

#include "engine/base/heap/heap_interface.h"

class XQARENAHEAP final : public XQHEAPINTERFACE {
public:
    static constexpr uint32_t TYPE_ID = 0x5E1A7C3Bu;
    XQBASECLASS_TYPE_OPERATIONS(XQARENAHEAP, XQHEAPINTERFACE);

    static constexpr uint64_t DEFAULT_CHUNK_SIZE = 1u << 20;

    // Chunks of `chunkSize` bytes (larger for a larger request) come from `parent` (null: the heap
    // over the C allocator). Registers the heap's index at once; when none is left the failure is
    // reported and the heap refuses every allocation (IsUsable() is false).
    explicit XQARENAHEAP(uint64_t chunkSize = DEFAULT_CHUNK_SIZE, XQHEAPINTERFACE* parent = nullptr);
    ~XQARENAHEAP() override;

    bool IsUsable() const { return index != 0; }

    // Forgets every block but keeps the chunks for the next piece of work.
    void Reset();
    // Forgets every block and gives all chunks back to the parent.
    void Release();

    // Carves a 16-byte aligned block without the entry points' bookkeeping (no lock, no hook, no
    // fallback ring); null when the parent heap has no memory left. The block is an ordinary
    // block of this heap.
    void* Carve(uint64_t size) {
        uintptr_t block = cursor_ + kHeaderSize;
        if (limit_ >= block && size <= limit_ - block) {
            Stamp(block, size);
            cursor_ = block + ((size + kHeaderSize + 15) & ~uint64_t(15)) - kHeaderSize;
            ++carved_;
            return reinterpret_cast<void*>(block);
        }
        return CarveSlow(size, 16);
    }

    void* _Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) override;
    void _Free(void* block, uint32_t fileHash, int line) override;
    void* _Reallocate(void* block, uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash,
                      int line) override;

    // Blocks carved since the last Reset (individual releases do not count down: their memory
    // stays in use until the reset).
    uint32_t GetAllocatedBlockCount() override { return static_cast<uint32_t>(carved_); }
    uint64_t GetAllocatedBytes() override;
    uint64_t GetFreeBytes() override;
    uint64_t GetPeakAllocatedBytes() override;
    uint64_t GetManagedBytes() override { return managed_; }
    uint64_t GetLargestAllocatableSize(uint32_t alignment) override;
    using XQHEAPINTERFACE::GetBlockSize;
    uint64_t GetBlockSize(const void* block) override;
    using XQHEAPINTERFACE::IsAllocatedBlock;
    int IsAllocatedBlock(const void* block) override { return _IsValidBlock(block); }
    int _IsValidBlock(const void* block) override;
    int _Contains(const void* address) override;

    uint32_t GetChunkCount() const;

private:
    struct CHUNK {
        CHUNK* next;
        uint64_t size;  // bytes after this header
    };
    static constexpr uint64_t kHeaderSize = 8;
    static constexpr uint64_t kSizeMask = (1ull << 56) - 1;

    void Stamp(uintptr_t block, uint64_t size) {
        *reinterpret_cast<uint64_t*>(block - kHeaderSize) = size | (static_cast<uint64_t>(index) << 56);
    }
    void* CarveSlow(uint64_t size, uint64_t alignment);
    bool Enter(CHUNK* chunk);
    uint64_t UsedBytes() const;

    XQHEAPINTERFACE* parent_;
    uint64_t chunkSize_;
    CHUNK* first_ = nullptr;
    CHUNK* last_ = nullptr;
    CHUNK* current_ = nullptr;
    uintptr_t cursor_ = 0;  // always 8 below a 16-byte boundary: the next block's header
    uintptr_t limit_ = 0;   // end of the current chunk
    uint64_t carved_ = 0;
    uint64_t managed_ = 0;
    uint64_t peak_ = 0;
};
