#pragma once
// XQHEAP: the general-purpose free-list heap. It manages regions handed to it (or taken from a
// parent heap when it runs short), cuts blocks out of them with 16-byte boundary-tag headers,
// keeps free blocks in 63 exact small size classes (32 to 1024 bytes) and 26 power-of-two large
// classes, merges neighbours at once on release, honours alignment and low/high placement, and
// records in every header where the block was allocated or freed. For diagnostics it can stamp
// memory with fill patterns, keep a guarded trailer with a tag after each block and verify every
// header it touches. Allocate and free through the entry points of heap.h.

#include <cstdint>

#include "engine/base/heap/heap_interface.h"
#include "engine/base/heap/relaxed_counter.h"

// Heap flags (XQHEAP::heapFlags).
inline constexpr uint8_t XQHEAP_CAPTURE_STACK = 0x01;      // record the allocating call stack in the trailer
inline constexpr uint8_t XQHEAP_REMOVE_ON_DESTROY = 0x02;  // the destructor removes every region
inline constexpr uint8_t XQHEAP_LIST_BOTH_REMAINDERS = 0x04;
inline constexpr uint8_t XQHEAP_QUIET_LEAKS = 0x08;    // no report of blocks in use when a region goes
inline constexpr uint8_t XQHEAP_SIGNAL_GROWTH = 0x10;  // stop in an attached debugger on every growth
inline constexpr uint8_t XQHEAP_RETURN_FREE_REGIONS = 0x20;
inline constexpr uint8_t XQHEAP_ADDRESS_ORDERED = 0x40;  // every free list sorted by address

// Results of the block check.
inline constexpr uint32_t XQHEAP_NODE_OK = 0x504521A8u;
inline constexpr uint32_t XQHEAP_NODE_OUTSIDE = 0x04D36C27u;
inline constexpr uint32_t XQHEAP_NODE_MISALIGNED = 0x657BE784u;
inline constexpr uint32_t XQHEAP_NODE_BAD_LINKS = 0x95BD9588u;
inline constexpr uint32_t XQHEAP_NODE_WRONG_HEAP = 0xCEB469AFu;
inline constexpr uint32_t XQHEAP_NODE_SLACK_NOT_ALLOCATED = 0x3B4DCB22u;
inline constexpr uint32_t XQHEAP_NODE_NO_FILE = 0x210C43D7u;
inline constexpr uint32_t XQHEAP_NODE_SLACK_TOO_LARGE = 0xD265C15Du;
inline constexpr uint32_t XQHEAP_NODE_SLACK_ZERO = 0x960D41C3u;
inline constexpr uint32_t XQHEAP_NODE_BAD_FREE_LINKS = 0x45D8DF52u;

struct XQFORMAT_ARGUMENT_LIST;

// The heap-leak log switch (default on): while on, every block still in use when a region is
// removed is also written to the channel log "XQHEAP", besides its assert report.
void XQHeap_SetLeakLogging(int enabled);
int XQHeap_GetLeakLogging();

class XQHEAP : public XQHEAPINTERFACE {
public:
    static constexpr uint32_t TYPE_ID = 0xDEBE7899u;
    XQBASECLASS_TYPE_OPERATIONS(XQHEAP, XQHEAPINTERFACE);

    // Block header, 16 bytes, right before every block; sizes count 16-byte units, header included.
    struct NODE {
        uint32_t prevSize;
        uint32_t nodeSize;
        uint32_t file;
        uint16_t lineType;  // bits 0-12 line, bit 13 slack byte present, bits 14-15 state
        uint8_t mode;       // bits 0-6 allocation mode, bit 7 object block
        uint8_t heapIndex;
    };
    // Region record: the first 64 bytes of every region.
    struct REGION {
        NODE node;
        REGION* prev;
        REGION* next;
        NODE* endSentinel;
        void* allocatedMemory;
        XQHEAPINTERFACE* memoryOwner;
        uint32_t regionFlags;
        uint32_t reserved;
    };
    enum : uint32_t { STATE_FREE = 0, STATE_PRE_PADDING = 1, STATE_POST_PADDING = 2, STATE_ALLOCATED = 3 };
    static constexpr int kSmallClasses = 63;
    static constexpr int kLargeClasses = 26;

    explicit XQHEAP(int lockEnabled = 1);
    // Named form: configured at once (see Configure).
    XQHEAP(uint32_t trailerSize, XQHEAPINTERFACE* parent, const char* name, int lockEnabled = 1);
    // Removes every region when XQHEAP_REMOVE_ON_DESTROY is set (reporting blocks still in use),
    // else only releases the index.
    ~XQHEAP() override;

    // Sets the name, the parent heap and the trailer size (rounded up to 16, at most 240).
    void Configure(uint32_t trailerSize, XQHEAPINTERFACE* parent, const char* name);

    void* _Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) override;
    void _Free(void* block, uint32_t fileHash, int line) override;
    void* _Reallocate(void* block, uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash,
                      int line) override;
    void* _Trim(void* block, void* newStart, uint64_t newSize, uint32_t fileHash, int line) override;
    // 1 on success; 0 when the region is too small (under 128 bytes after alignment to 16) or no
    // heap index is left (the heap then cannot hand out blocks that could be freed again).
    int _AddRegion(void* start, uint64_t size, uint32_t fileHash, int line, uint32_t regionFlags,
                   XQHEAPINTERFACE* memoryOwner) override;
    int _RemoveRegion(void* start, uint64_t size) override;
    int _RemoveRegion(void* start) override;
    // Verifies every region, block and free list (mode 0), first mending what it can and rebuilding
    // the free lists (mode non-zero). 0 only when a repair found damage it cannot mend.
    int _CheckIntegrity(int mode, uint32_t fileHash, int line) override;

    uint32_t GetAllocatedBlockCount() override { return allocatedNodes_.Get(); }
    uint64_t GetAllocatedBytes() override { return allocatedSize_.Get(); }
    uint32_t GetFreeBlockCount() override { return freeNodes_.Get(); }
    uint64_t GetFreeBytes() override { return freeSize_.Get(); }
    uint64_t GetPeakAllocatedBytes() override { return peakAllocatedSize_.Get(); }
    uint64_t GetManagedBytes() override { return managedSize_.Get(); }
    uint64_t GetFreeBytesDiv32() override { return freeSize_.Get() / 32; }
    uint64_t GetLargestAllocatableSize(uint32_t alignment) override;
    uint64_t GetLowestFreeBytes() const { return lowestFreeSize_.Get(); }
    uint32_t GetPeakAllocatedBlockCount() const { return peakAllocatedNodes_.Get(); }
    uint32_t GetPeakFreeBlockCount() const { return peakFreeNodes_.Get(); }

    using XQHEAPINTERFACE::GetBlockFile;
    using XQHEAPINTERFACE::GetBlockLine;
    using XQHEAPINTERFACE::GetBlockMode;
    using XQHEAPINTERFACE::GetBlockOverhead;
    using XQHEAPINTERFACE::GetBlockSize;
    using XQHEAPINTERFACE::GetBlockStack;
    using XQHEAPINTERFACE::GetBlockStackDepth;
    using XQHEAPINTERFACE::GetBlockTag;
    using XQHEAPINTERFACE::GetSpareSize;
    using XQHEAPINTERFACE::IsAllocatedBlock;
    using XQHEAPINTERFACE::IsFreeBlock;
    using XQHEAPINTERFACE::IsObjectBlock;
    uint64_t GetBlockSize(const void* block) override;
    uint64_t GetSpareSize(const void* block) override;
    uint64_t GetBlockOverhead(const void*) override { return 16; }
    int IsObjectBlock(const void* block) override;
    uint32_t* GetBlockFile(uint32_t* out, const void* block) override;
    int GetBlockLine(const void* block) override;
    uint8_t GetBlockMode(const void* block) override;
    void SetBlockMode(void* block, uint8_t mode) override;
    int GetBlockStackDepth(const void* block) override;
    const uint64_t* GetBlockStack(const void* block) override;
    uint64_t GetBlockTag(const void* block) override;
    void SetBlockTag(void* block, uint64_t tag) override;
    int IsFreeBlock(const void* block) override;
    int IsAllocatedBlock(const void* block) override;
    int _IsValidBlock(const void* block) override;
    int _Contains(const void* address) override;
    void* FindBlock(const void* address) override;
    void* FirstBlock(XQHEAP_WALK* walk) override;
    void* NextBlock(XQHEAP_WALK* walk) override;
    void GetAddressRange(uintptr_t* low, uintptr_t* high) override;
    int UsesIndexByte() override { return 1; }

    // The check of one header (results above).
    uint32_t CheckNode(const NODE* node);
    // Free-list class of a free block of `bytes` bytes (at least 32): 0-62 small, 64-89 large.
    static int FreeListClass(uint64_t bytes);

    // Fields.
    REGION* regions = nullptr;
    uintptr_t rangeLow = 0;
    uintptr_t rangeHigh = 0;
    NODE* largestFreeHint = nullptr;
    uint64_t SmallFreeBitmap = 0;
    uint64_t LargeFreeBitmap = 0;
    NODE* SmallFree[kSmallClasses] = {};
    NODE* LargeFree[kLargeClasses] = {};
    XQHEAPINTERFACE* parent = nullptr;
    uint64_t growthSize = 0x800000;
    uint64_t maximumManagedBytes = ~0ull;
    uint8_t trailerSize = 0;
    uint8_t fillLevel = 0;
    uint8_t heapFlags = 0xA2;

private:
    friend int XQHeap_RepairFreeListHeap(XQHEAP* heap, uint32_t fileHash, int line);
    friend int XQHeap_VerifyFreeListHeap(XQHEAP* heap, uint32_t fileHash, int line, int writeTotals);

    NODE* AddFreeNode(NODE* node, uint32_t file, int line, uint8_t mode, int list, int noBackwardMerge);
    NODE* MergeFreeNode(NODE* node, uint32_t file, int line, uint8_t mode, int list, int noBackwardMerge);
    void FinishFreeNode(NODE* node, uint32_t file, int line, uint8_t mode, int list);
    int RemoveFreeNode(NODE* node);
    int RemoveAllocatedNode(NODE* node);
    int RemoveAllocatedNodeChecked(NODE* node);
    NODE* SplitBlock(NODE* free, uintptr_t user, uint64_t size, uint32_t file, int line, uint32_t flags, uint64_t extra,
                     int listFront, int listBack, bool stampObject, const uint64_t* stack, uint32_t depth);
    NODE* FindFreeBlock(uint64_t size, uint64_t alignment, uint32_t flags, uint64_t extra);
    void* ResizeInPlace(void* block, void* newStart, uint64_t size, uint32_t alignment, uint32_t fileHash, int line,
                        int copy, uint32_t flags);
    void* AllocateInternal(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line);
    void FreeInternal(void* block, uint32_t fileHash, int line);
    int RemoveRegionRecord(REGION* region);
    void RemoveAllRegions();
    bool CheckSafeAreaAfterData(const NODE* node);
    void WriteTrailer(NODE* node, uint64_t requested, const uint64_t* stack, uint32_t depth);
    void LinkFree(NODE* node);
    void UnlinkFree(NODE* node);
    void Report(const char* condition, const char* function, int line, const char16_t* message,
                XQFORMAT_ARGUMENT_LIST* arguments);
    void ReportNode(const char* function, int line, const char16_t* message, const NODE* node, uint32_t code);
    bool Inside(const void* address) const;
    REGION* RegionOf(const void* address) const;
    void RecomputeRange();

    XQRELAXED_COUNTER<uint32_t> freeNodes_;
    XQRELAXED_COUNTER<uint32_t> allocatedNodes_;
    XQRELAXED_COUNTER<uint32_t> peakAllocatedNodes_;
    XQRELAXED_COUNTER<uint32_t> peakFreeNodes_;
    XQRELAXED_COUNTER<uint64_t> freeSize_;
    XQRELAXED_COUNTER<uint64_t> lowestFreeSize_;
    XQRELAXED_COUNTER<uint64_t> allocatedSize_;
    XQRELAXED_COUNTER<uint64_t> peakAllocatedSize_;
    XQRELAXED_COUNTER<uint64_t> managedSize_;
};
