#pragma once
// XQEXTERNALHEAP: hands out ranges of a numeric space it never reads or writes (GPU virtual
// addresses, offsets into device memory, indices into a descriptor heap). All bookkeeping lives
// in block records taken from a second, ordinary heap, so the managed space may start at 0 and
// need not be CPU memory. Free blocks sit in size-class rings (class = floor(log2 size)) found
// through a bitmap, and in a table kept in address order so that neighbours merge on free.
// Allocated blocks and regions are kept in tables that are put in order only when a walk or a
// range query needs it.
//
// Callers reach blocks through the record operations (AllocateNode, FreeNode and their locked
// forms); the generic release of the allocation entry points, which reads the byte before a
// block, must never be used on these ranges.

#include <cstdint>

#include "engine/base/heap/heap_interface.h"

class XQEXTERNALHEAP;

// One record per region, free block and allocated block. A caller may ask for longer records
// whose first bytes have this layout.
struct XQEXTERNALHEAP_NODE {
    uint64_t start;
    uint64_t size;
    int32_t tablePosition;  // place in the table that holds the record
    int32_t regionIndex;    // position of the region that contains it (a region: its own)
    uint32_t fileId;
    uint32_t kindAndLine;  // top two bits: kind; low 30 bits: line
    // Free: next record of its size-class ring. Allocated: the caller's tag. Region: the backing
    // heap that supplied the range (null for an added region).
    void* link;
    // Free: previous record of its ring. Allocated: slack (block size minus requested size).
    // Region: the region tag.
    uintptr_t second;
    uint8_t frontGap;   // allocated: the block starts before the address handed out
    uint8_t heapIndex;  // index of the owning heap in the heap registry
    uint8_t alignment;  // bits 0-4: log2 of the alignment; bit 5: longer than the standard record
    uint8_t category;   // bits 0-6: allocation mode; bit 7: allocation flag bit 21

    static constexpr uint32_t KIND_ALLOCATED = 1u;
    static constexpr uint32_t KIND_FREE = 2u;
    static constexpr uint32_t KIND_REGION = 3u;
    uint32_t Kind() const { return kindAndLine >> 30; }
    uint32_t Line() const { return kindAndLine & 0x3FFFFFFFu; }
    uint64_t End() const { return start + size; }
    XQEXTERNALHEAP_NODE* Next() const { return static_cast<XQEXTERNALHEAP_NODE*>(link); }
    XQEXTERNALHEAP_NODE* Prev() const { return reinterpret_cast<XQEXTERNALHEAP_NODE*>(second); }
    uint64_t Slack() const { return static_cast<uint32_t>(second); }
    // The address handed to the caller for an allocated block.
    uint64_t Address() const { return frontGap ? start + Slack() : start; }
};

inline constexpr uint32_t XQEXTERNALHEAP_STANDARD_NODE_SIZE = sizeof(XQEXTERNALHEAP_NODE);

// Options (default 0x53).
inline constexpr uint8_t XQEXTERNALHEAP_OPTION_RELEASE_AT_DESTRUCTION = 0x01;
inline constexpr uint8_t XQEXTERNALHEAP_OPTION_EXACT_BLOCKS = 0x02;  // block = [address, address + size)
inline constexpr uint8_t XQEXTERNALHEAP_OPTION_NO_LOOKUP_AT_RELEASE = 0x04;
inline constexpr uint8_t XQEXTERNALHEAP_OPTION_BREAK_ON_GROWTH = 0x08;
inline constexpr uint8_t XQEXTERNALHEAP_OPTION_RETURN_FREE_REGIONS = 0x10;
inline constexpr uint8_t XQEXTERNALHEAP_OPTION_TAG_ADDRESSES = 0x80;  // heap index in address bits 48-55
inline constexpr uint8_t XQEXTERNALHEAP_DEFAULT_OPTIONS = 0x53;
// Growth flags.
inline constexpr uint8_t XQEXTERNALHEAP_GROW_SINGLE_REGION = 0x01;

// Allocation flag bits that steer the fit search and the placement.
inline constexpr uint32_t XQEXTERNALHEAP_FLAG_LARGEST = 0x4000;   // prefer the largest fitting block
inline constexpr uint32_t XQEXTERNALHEAP_FLAG_TOP = 0x8000;       // place at the top of the block
inline constexpr uint32_t XQEXTERNALHEAP_FLAG_HIGHEST = 0x10000;  // prefer the highest block, top placement
inline constexpr uint32_t XQEXTERNALHEAP_FLAG_BOTTOM = 0x20000;   // bottom placement, lowest block

class XQEXTERNALHEAP : public XQHEAPINTERFACE {
public:
    XQBASECLASS_DECLARE(XQEXTERNALHEAP, "XQEXTERNALHEAP", XQ_UNREFLECTED, XQHEAPINTERFACE);

    // A table of records of one kind.
    struct TABLE {
        uint32_t kind = 0;
        uint8_t keepOrdered = 0;  // inserts keep address order
        uint8_t ordered = 1;      // the array is in address order now
        int32_t count = 0;
        int32_t capacity = 0;
        int32_t peakCount = 0;
        int32_t lastFound = -1;
        uint64_t peakTotal = 0;
        uint64_t total = 0;  // sum of the sizes of its records
        XQEXTERNALHEAP_NODE** array = nullptr;
        XQEXTERNALHEAP* owner = nullptr;
    };

    // A null bookkeeping heap means the global heap. The backing heap, when given, supplies
    // new regions when no free block fits.
    XQEXTERNALHEAP(XQHEAPINTERFACE* bookkeepingHeap, XQHEAPINTERFACE* backingHeap, const char* heapName,
                   int lockEnabled = 1);
    ~XQEXTERNALHEAP() override;

    // ---- entry points that take the lock themselves ----
    XQEXTERNALHEAP_NODE* AllocateNodeLocked(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileId,
                                            int line);
    int FreeNodeLocked(XQEXTERNALHEAP_NODE* node, uint32_t fileId, int line);
    // Lowest region start and highest region end (both 0 without regions).
    void GetAddressRange(uintptr_t* low, uintptr_t* high) override;
    void Clear();
    void Reset(XQHEAPINTERFACE* bookkeepingHeap, XQHEAPINTERFACE* backingHeap, const char* heapName);
    // Public forms of the block hooks: the hook runs on the allocated block containing the address.
    int BlockHook1Locked(uint64_t address, uint64_t a, uint64_t b, uint64_t c);
    int BlockHook2Locked(uint64_t address);
    int BlockHook3Locked(uint64_t address);
    int BlockHook4Locked(uint64_t address);

    // ---- operations run under the caller's hold of the lock ----
    XQEXTERNALHEAP_NODE* AllocateNode(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileId, int line,
                                      uint32_t nodeSize = XQEXTERNALHEAP_STANDARD_NODE_SIZE);
    XQEXTERNALHEAP_NODE* AllocateNodeAt(uint64_t address, uint64_t size, uint32_t flags, uint32_t fileId, int line,
                                        uint32_t nodeSize = XQEXTERNALHEAP_STANDARD_NODE_SIZE);
    int FreeNode(XQEXTERNALHEAP_NODE* node, uint32_t fileId, int line);
    // Adds [address, address + size) as a region; returns its free record, or null.
    XQEXTERNALHEAP_NODE* AddRegionNode(uint64_t address, uint64_t size, uint32_t fileId, int line, uint32_t tag,
                                       XQHEAPINTERFACE* owner);
    int RemoveRegionAt(uint64_t address);
    uint64_t GetLargestFreeBlock(uint32_t alignment);
    XQEXTERNALHEAP_NODE* WalkBegin(XQHEAP_WALK* walk);
    XQEXTERNALHEAP_NODE* WalkNext(XQHEAP_WALK* walk);
    // Hooks for derived classes.
    virtual int BlockHook1(XQEXTERNALHEAP_NODE* node, uint64_t address, uint64_t a, uint64_t b, uint64_t c);
    virtual int BlockHook2(XQEXTERNALHEAP_NODE* node, uint64_t address);
    virtual int BlockHook3(XQEXTERNALHEAP_NODE* node, uint64_t address);
    virtual int BlockHook4(XQEXTERNALHEAP_NODE* node);

    // The allocated record containing the address, or null.
    XQEXTERNALHEAP_NODE* FindAllocated(uint64_t address);
    XQEXTERNALHEAP_NODE* FindFree(uint64_t address);
    XQEXTERNALHEAP_NODE* FindRegion(uint64_t address);

    // ---- heap interface ----
    // Returns the block's address (0 when nothing could be had; 0 is also a valid start, so
    // callers of spaces starting at 0 use AllocateNode).
    void* _Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) override;
    // Frees the allocated block handed out at this address; other addresses are ignored.
    void _Free(void* block, uint32_t fileHash, int line) override;
    // This heap cannot move blocks.
    void* _Reallocate(void*, uint64_t, uint32_t, uint32_t, uint32_t, int) override { return nullptr; }
    int _AddRegion(void* start, uint64_t size, uint32_t fileHash, int line, uint32_t regionFlags,
                   XQHEAPINTERFACE* memoryOwner) override;
    int _RemoveRegion(void* start, uint64_t size) override;
    int _RemoveRegion(void* start) override;
    int _CheckIntegrity(int mode, uint32_t fileHash, int line) override;

    uint32_t GetAllocatedBlockCount() override { return static_cast<uint32_t>(allocated.count); }
    uint64_t GetAllocatedBytes() override { return allocated.total; }
    uint32_t GetFreeBlockCount() override { return static_cast<uint32_t>(freeBlocks.count); }
    uint64_t GetFreeBytes() override { return freeBlocks.total; }
    uint64_t GetPeakAllocatedBytes() override { return allocated.peakTotal; }
    uint64_t GetManagedBytes() override { return regions.total; }
    uint64_t GetFreeBytesDiv32() override { return 65536; }
    uint64_t GetLargestAllocatableSize(uint32_t alignment) override { return GetLargestFreeBlock(alignment); }

    // Cursor forms answer for the walk's current record; address forms for the allocated block
    // containing the address (numbers passed as pointers).
    uint64_t GetBlockSize(XQHEAP_WALK* walk, const void* block) override;
    uint64_t GetBlockSize(const void* address) override;
    uint64_t GetSpareSize(const void* address) override;  // slack
    uint64_t GetBlockAlignment(XQHEAP_WALK* walk);
    uint64_t GetBlockAlignment(const void* address);
    int IsObjectBlock(XQHEAP_WALK* walk, const void* block) override;  // allocation flag bit 21
    int IsObjectBlock(const void* address) override;
    uint32_t* GetBlockFile(XQHEAP_WALK* walk, uint32_t* out, const void* block) override;
    uint32_t* GetBlockFile(uint32_t* out, const void* address) override;
    int GetBlockLine(XQHEAP_WALK* walk, const void* block) override;
    int GetBlockLine(const void* address) override;
    uint8_t GetBlockMode(XQHEAP_WALK* walk, const void* block) override;  // category
    uint8_t GetBlockMode(const void* address) override;
    void SetBlockMode(void*, uint8_t) override {}
    uint64_t GetBlockTag(XQHEAP_WALK* walk, const void* block) override;
    uint64_t GetBlockTag(const void* address) override;
    void SetBlockTag(void* address, uint64_t tag) override;
    int IsFreeBlock(XQHEAP_WALK* walk, const void* block) override;
    int IsFreeBlock(const void* address) override;
    int IsAllocatedBlock(XQHEAP_WALK* walk, const void* block) override;
    int IsAllocatedBlock(const void* address) override;
    int IsRegion(XQHEAP_WALK* walk);
    int _IsValidBlock(const void* address) override;  // an allocated or free block contains it
    int _Contains(const void* address) override;      // a region contains it
    void* FirstBlock(XQHEAP_WALK* walk) override { return WalkBegin(walk); }
    void* NextBlock(XQHEAP_WALK* walk) override { return WalkNext(walk); }

    // ---- fields ----
    void* client = nullptr;  // the owner's record; never read here
    uint32_t regionTag = 0;  // given to regions drawn from the backing heap
    uint8_t options = XQEXTERNALHEAP_DEFAULT_OPTIONS;
    uint8_t growthFlags = 0;
    uint64_t chunkSize = 0x400000;
    uint64_t sizeLimit = ~uint64_t{0};
    XQHEAPINTERFACE* backing = nullptr;
    XQHEAPINTERFACE* bookkeeping = nullptr;
    uint64_t classBitmap = 0;
    XQEXTERNALHEAP_NODE* rings[64] = {};
    TABLE allocated;
    TABLE freeBlocks;
    TABLE regions;

private:
    XQEXTERNALHEAP_NODE* NewNode(uint32_t nodeSize, uint32_t fileId, int line);
    void DeleteNode(XQEXTERNALHEAP_NODE* node);
    bool TableInsert(TABLE& table, XQEXTERNALHEAP_NODE* node);
    void TableRemove(TABLE& table, XQEXTERNALHEAP_NODE* node);
    XQEXTERNALHEAP_NODE* TableFind(TABLE& table, uint64_t address, bool nearest);
    void TableSort(TABLE& table);
    void RenumberRegions();
    void RingInsert(XQEXTERNALHEAP_NODE* node);
    void RingRemove(XQEXTERNALHEAP_NODE* node);
    void ResizeFree(XQEXTERNALHEAP_NODE* node, uint64_t start, uint64_t size);
    bool InsertFree(XQEXTERNALHEAP_NODE* node);
    void RemoveFree(XQEXTERNALHEAP_NODE* node);
    XQEXTERNALHEAP_NODE* Carve(XQEXTERNALHEAP_NODE* freeNode, uint64_t address, uint64_t size, uint64_t requested,
                               uint32_t flags, uint32_t fileId, int line, uint32_t nodeSize);
    bool ExtendRegion(XQEXTERNALHEAP_NODE* region, uint64_t newStart, uint64_t newEnd, uint32_t fileId, int line);
    void ReleaseRegion(XQEXTERNALHEAP_NODE* region, XQEXTERNALHEAP_NODE* freeNode);
    void DropAllRecords();
    XQEXTERNALHEAP_NODE* WalkCurrent(XQHEAP_WALK* walk) const;
};

// The external heap that owns an allocated record, or null for any other record.
XQEXTERNALHEAP* XQExternalHeapNode_GetHeap(const XQEXTERNALHEAP_NODE* node);
