#pragma once
// XQCHUNKHEAP: small blocks carved one after the other from chunks taken from another heap, for
// work that makes many small blocks at once and gives them back one at a time, later and perhaps
// on another thread (a parsed document: one block per container and per text).
//
// A carver (XQCHUNKHEAP_CARVER) lives for one piece of work on one thread and carves from a chunk
// of its own; every chunk counts its live blocks and goes back to the heap it came from when the
// last of them is released. So a carved block may outlive the work that made it, be moved into
// another tree or be released alone: it keeps its own chunk alive, and nothing else. The price is
// that a chunk's memory returns only when all of its blocks have gone.
//
// Carved blocks carry the usual 8-byte header (the heap index in the byte just before the block),
// so they go back through the allocation entry points like any block: one process-wide heap
// (XQChunkHeap_Get) owns that index. Growing a carved block moves it to the heap the caller names.

#include <cstdint>

#include "engine/base/heap/heap_interface.h"

class XQCHUNKHEAP final : public XQHEAPINTERFACE {
public:
    static constexpr uint32_t TYPE_ID = 0x6B0C4E21u;
    XQBASECLASS_TYPE_OPERATIONS(XQCHUNKHEAP, XQHEAPINTERFACE);

    // Registers the heap's index; when none is left, IsUsable() is false and carvers hand every
    // request to their parent heap.
    XQCHUNKHEAP();
    ~XQCHUNKHEAP() override;

    bool IsUsable() const { return index != 0; }

    // Blocks come only from carvers: a plain allocation from this heap fails.
    void* _Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) override;
    // Counts the block out of its chunk (any thread, no lock); the last one frees the chunk.
    void _Free(void* block, uint32_t fileHash, int line) override;
    // Shrinks in place; growing fails, so the entry point moves the block to the caller's heap.
    void* _Reallocate(void* block, uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash,
                      int line) override;

    using XQHEAPINTERFACE::GetBlockSize;
    uint64_t GetBlockSize(const void* block) override;
    using XQHEAPINTERFACE::IsAllocatedBlock;
    int IsAllocatedBlock(const void* block) override { return _IsValidBlock(block); }
    int _IsValidBlock(const void* block) override;
    // Bytes of the chunks alive now (carved blocks are counted by their chunks).
    uint64_t GetManagedBytes() override;
    uint64_t GetAllocatedBytes() override { return GetManagedBytes(); }
    uint32_t GetChunkCount() const;

private:
    friend class XQCHUNKHEAP_CARVER;
    uint64_t liveChunks_ = 0;  // changed with atomic builtins
    uint64_t liveBytes_ = 0;
};

// The process-wide chunk heap (created on first use, never destroyed).
XQCHUNKHEAP* XQChunkHeap_Get();

// Carves blocks for one piece of work on one thread. Chunks come from `parent` (null: the global
// heap), the first about `expectedBytes` large (between 1 KiB and 1 MiB), each next one twice the
// last up to 1 MiB. Requests above 64 KiB are ordinary blocks of the parent. Destroying the
// carver hands its chunk's count to the chunk, so blocks carved may live on.
class XQCHUNKHEAP_CARVER {
public:
    static constexpr uint64_t MAX_CARVED = 64u << 10;
    static constexpr uint64_t MIN_CHUNK = 1u << 10;
    static constexpr uint64_t MAX_CHUNK = 1u << 20;

    explicit XQCHUNKHEAP_CARVER(XQHEAPINTERFACE* parent, uint64_t expectedBytes = 0);
    ~XQCHUNKHEAP_CARVER();
    XQCHUNKHEAP_CARVER(const XQCHUNKHEAP_CARVER&) = delete;
    XQCHUNKHEAP_CARVER& operator=(const XQCHUNKHEAP_CARVER&) = delete;

    // A 16-byte aligned block of `size` bytes, or null when the parent heap has no memory left.
    void* Carve(uint64_t size) {
        uintptr_t block = cursor_ + kHeaderSize;
        if (size <= MAX_CARVED && limit_ >= block && size <= limit_ - block) {
            *reinterpret_cast<uint64_t*>(cursor_) = size | ((block - chunkStart_) << 28) | stampIndex_;
            cursor_ = block + ((size + kHeaderSize + 15) & ~uint64_t(15)) - kHeaderSize;
            ++carved_;
            return reinterpret_cast<void*>(block);
        }
        return CarveSlow(size);
    }

    XQHEAPINTERFACE* Parent() const { return parent_; }

private:
    static constexpr uint64_t kHeaderSize = 8;
    void* CarveSlow(uint64_t size);
    void Retire();

    XQHEAPINTERFACE* parent_;
    uint64_t stampIndex_ = 0;  // the heap index, already in the header's top byte
    uint64_t nextChunk_;
    uintptr_t chunkStart_ = 0;
    uintptr_t cursor_ = 0;  // 8 below a 16-byte boundary: the next block's header
    uintptr_t limit_ = 0;
    uint64_t carved_ = 0;  // blocks carved from the current chunk
};
