#pragma once
// XQPOOLHEAP: hands out blocks of one fixed size in constant time. Blocks live in pages: either
// one region the creator supplies (a fixed capacity), or pages of a fixed size taken from a
// parent heap as the pool grows, which ReleaseEmptyPages gives back once they are wholly free.
// Free blocks form an intrusive doubly linked list threaded through the blocks themselves;
// released blocks are reused last-in first-out. Pages can carry a bitmap of their blocks (one bit
// per block, set while it is in use), rebuilt lazily when a question needs it.
//
// Pool blocks carry no header, so they are released through the pool itself
// (XQHeap_FreeIn(pool, block, ...)), never through XQHeap_Free. Asking for more than the block
// size, or releasing a block of another heap, is outside the contract and not checked.

#include <cstdint>

#include "engine/base/heap/heap_interface.h"

class XQPOOLHEAP : public XQHEAPINTERFACE {
public:
    XQBASECLASS_DECLARE(XQPOOLHEAP, "XQPOOLHEAP", XQ_UNREFLECTED, XQHEAPINTERFACE);

    // Intrusive links of the free list and the page list; a list is circular with a sentinel.
    struct LINK {
        LINK* next;
        LINK* prev;
    };
    // The trailer at the end of every page: nine 64-bit words.
    struct PAGE {
        LINK link;                    // page list
        uint8_t* firstBlock;
        uint8_t* lastBlock;
        uint32_t* bitmap;             // null without bitmaps
        uint8_t* highestUsedEnd;      // block after the highest block in use (bitmap refresh)
        uint8_t* start;               // start of the page's memory
        uint32_t blockCount;
        uint32_t freeCount;           // free blocks at the last refresh
        uint32_t owned;               // 1: taken from the parent heap
        uint32_t reserved;
    };
    static_assert(sizeof(PAGE) == 72);

    // A fixed pool over the creator's region (never returned to anyone). A pool that only one
    // thread ever uses may be built with its lock disabled (lockEnabled 0).
    XQPOOLHEAP(void* region, uint64_t regionLength, uint64_t blockSize, uint32_t alignment, int bitmaps,
               int lockEnabled = 1);
    // A growing pool: pages of pageSize bytes from the parent heap as needed, none at first.
    XQPOOLHEAP(uint64_t blockSize, uint32_t alignment, XQHEAPINTERFACE* parentHeap, uint64_t pageSize, int bitmaps,
               int lockEnabled = 1);
    // Releases every page; pages taken from the parent go back to it.
    ~XQPOOLHEAP() override;

    // Size and alignment are not used: every block has the pool's block size.
    void* _Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) override;
    void _Free(void* block, uint32_t fileHash, int line) override;
    // Adds the range as a page that is not owned; 1, or 0 when it cannot hold one block.
    int _AddRegion(void* start, uint64_t size, uint32_t fileHash, int line, uint32_t regionFlags,
                   XQHEAPINTERFACE* memoryOwner) override;
    // Removes the first page (in list order) starting at or below the address, with its blocks,
    // whether or not they are free. 0 for a page taken from the parent heap, or when none starts
    // there.
    int _RemoveRegion(void* address) override;
    using XQHEAPINTERFACE::_RemoveRegion;

    uint32_t GetAllocatedBlockCount() override { return static_cast<uint32_t>(usedBlocks); }
    uint64_t GetAllocatedBytes() override { return static_cast<uint64_t>(usedBlocks) * blockSize; }
    uint32_t GetFreeBlockCount() override { return static_cast<uint32_t>(freeBlocks); }
    uint64_t GetFreeBytes() override { return static_cast<uint64_t>(freeBlocks) * blockSize; }
    uint64_t GetPeakAllocatedBytes() override { return static_cast<uint64_t>(peakUsedBlocks) * blockSize; }
    // The bytes of all blocks of all pages.
    uint64_t GetManagedBytes() override;
    uint64_t GetFreeBytesDiv32() override { return static_cast<uint64_t>(freeBlocks); }

    using XQHEAPINTERFACE::GetBlockSize;
    using XQHEAPINTERFACE::IsFreeBlock;
    // The block size for an address inside the pool's pages, else 0.
    uint64_t GetBlockSize(const void* block) override;
    // 1 when the block is free by its page's bitmap; 0 without bitmaps or outside every page.
    int IsFreeBlock(const void* block) override;
    int IsBlockFree(const void* block) { return IsFreeBlock(block); }
    // 1 when the address lies between the first and the last block of a page.
    int _Contains(const void* address) override;
    // Every block of every page (free or not), oldest page first, in address order.
    void* FirstBlock(XQHEAP_WALK* walk) override;
    void* NextBlock(XQHEAP_WALK* walk) override;

    // Under the heap lock: gives wholly free pages taken from the parent back to it; with
    // `compact` also trims the free tail blocks off partly used pages (pools with bitmaps).
    void ReleaseEmptyPages(int compact);

    // Fields.
    int32_t freeBlocks = 0;
    int32_t usedBlocks = 0;
    int32_t peakUsedBlocks = 0;
    uint32_t bitmaps = 0;
    uint64_t blockSize = 16;
    uint32_t alignment = 8;
    uint64_t pageSize = 0;  // 0: no growth
    XQHEAPINTERFACE* parent = nullptr;
    uint8_t debugFill = 0;
    uint32_t creatorSupplied = 0;
    LINK pages;      // newest page at the front
    LINK freeList;   // blocks are taken from the back and released to the back
    uint32_t bitmapsStale = 0;
    PAGE* cachedPage = nullptr;

private:
    void Init(uint64_t size, uint32_t align, int withBitmaps);
    PAGE* AddPage(void* memory, uint64_t length, int owned);
    PAGE* PageOf(const void* address);
    void RefreshBitmaps();
    void UnlinkPageBlocks(PAGE* page, uint8_t* from);
    void ReleasePage(PAGE* page);
};

// The process-wide debug-fill switch (off by default). A pool copies it when it is built; with it
// on, new pages are filled with 0x4E, allocated blocks with 0x8E and released blocks with 0x86.
void XQHeap_SetDebugFill(int on);
int XQHeap_GetDebugFill();
