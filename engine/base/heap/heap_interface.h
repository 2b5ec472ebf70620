#pragma once
// XQHEAPINTERFACE: what every heap shares (a lock, default allocation flags with per-thread
// overrides, a fallback ring, an allocation hook and an out-of-memory handler, and the one-byte
// heap index written in front of every block), and the process-wide heap registry that maps
// index bytes back to heaps and names the allocation modes. Allocation and release go through
// the entry points of heap.h, which take the heap's lock around the virtual operations below.

#include <cstdint>

#include "engine/base/threads/critical_section.h"
#include "engine/base/typeid/base_class.h"

struct XQHEAPINTERFACE;
struct XQHEAP_WALK;

// Reports every allocation (positive size delta) and release (negative) of a heap.
using XQHEAP_HOOK = void (*)(XQHEAPINTERFACE* heap, void* block, int64_t sizeDelta, uint32_t alignment, uint32_t flags,
                             uint32_t fileHash, int line, uint32_t event);
// Called when an allocation failed everywhere; returns a heap to retry on, or null.
using XQHEAP_OUT_OF_MEMORY_HANDLER = XQHEAPINTERFACE* (*)(XQHEAPINTERFACE* heap, uint64_t size, uint32_t alignment,
                                                          uint32_t flags, uint32_t fileHash, int line);

// Events passed to the allocation hook.
inline constexpr uint32_t XQHEAP_EVENT_ALLOCATE = 0x78A51782u;
inline constexpr uint32_t XQHEAP_EVENT_FREE = 0x84C40981u;
inline constexpr uint32_t XQHEAP_EVENT_REALLOCATE = 0xF34274C3u;
inline constexpr uint32_t XQHEAP_EVENT_MODE_RESTORE = 0x94D36E57u;
inline constexpr uint32_t XQHEAP_EVENT_TRIM = 0xC47A7906u;

// Thread-settings slot values.
inline constexpr uint32_t XQHEAP_SETTINGS_SLOT_NONE = 0xFFFFFFFFu;   // not allocated yet
inline constexpr uint32_t XQHEAP_SETTINGS_SLOT_NEVER = 0xFFFFFFFEu;  // per-thread settings never used

// Type id of the reserve heaps that only the second (fallback) pass of an allocation tries.
inline constexpr uint32_t XQHEAP_FALLBACK_KIND_TYPE_ID = 0x1E5A2799u;

// Default flags of a heap (set mask), or a thread's override of them: on that thread the heap's
// defaults are (defaults AND NOT clearMask) OR setMask.
class XQHEAP_SETTINGS : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x0132846Bu;
    XQBASECLASS_TYPE_OPERATIONS(XQHEAP_SETTINGS, XQBASECLASS);
    uint32_t setMask = 0;
    uint32_t clearMask = 0;
};

struct XQHEAPINTERFACE : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x31CBC5D0u;
    XQBASECLASS_TYPE_OPERATIONS(XQHEAPINTERFACE, XQBASECLASS);

    // Initialises the lock (enabled or not), links the heap into the registry's list of all
    // heaps and gives it the next serial. No index is registered.
    explicit XQHEAPINTERFACE(int lockEnabled);
    // Frees the per-thread settings slot, unlinks the heap and destroys the lock. Derived heaps
    // release their index themselves.
    ~XQHEAPINTERFACE() override;
    XQHEAPINTERFACE(const XQHEAPINTERFACE&) = delete;
    XQHEAPINTERFACE& operator=(const XQHEAPINTERFACE&) = delete;

    // ---- virtual heap operations (called under the heap lock by the entry points) ----
    virtual void* _Allocate(uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash, int line) = 0;
    virtual void _Free(void* block, uint32_t fileHash, int line) = 0;
    virtual void* _Reallocate(void* block, uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash,
                              int line);
    // Default: only shrinking in place at the end (new start == block) is supported.
    virtual void* _Trim(void* block, void* newStart, uint64_t newSize, uint32_t fileHash, int line);
    virtual int _AddRegion(void* start, uint64_t size, uint32_t fileHash, int line, uint32_t regionFlags,
                           XQHEAPINTERFACE* memoryOwner);
    virtual int _RemoveRegion(void* start, uint64_t size);  // default: the by-start form under the lock
    virtual int _RemoveRegion(void* start);
    virtual int _CheckIntegrity(int mode, uint32_t fileHash, int line);

    virtual uint32_t GetAllocatedBlockCount();
    virtual uint64_t GetAllocatedBytes();
    virtual uint32_t GetFreeBlockCount();
    virtual uint64_t GetFreeBytes();
    virtual uint64_t GetPeakAllocatedBytes();
    virtual uint64_t GetManagedBytes();
    virtual uint64_t GetFreeBytesDiv32();
    virtual uint64_t GetLargestAllocatableSize(uint32_t alignment);

    // Block queries. The walk forms ignore the walk and call the block forms.
    virtual uint64_t GetBlockSize(XQHEAP_WALK* walk, const void* block);
    virtual uint64_t GetBlockSize(const void* block);
    virtual uint64_t GetSpareSize(XQHEAP_WALK* walk, const void* block);
    virtual uint64_t GetSpareSize(const void* block);
    virtual uint64_t GetBlockOverhead(XQHEAP_WALK* walk, const void* block);
    virtual uint64_t GetBlockOverhead(const void* block);
    virtual int IsObjectBlock(XQHEAP_WALK* walk, const void* block);
    virtual int IsObjectBlock(const void* block);
    virtual uint32_t* GetBlockFile(XQHEAP_WALK* walk, uint32_t* out, const void* block);
    virtual uint32_t* GetBlockFile(uint32_t* out, const void* block);
    virtual int GetBlockLine(XQHEAP_WALK* walk, const void* block);
    virtual int GetBlockLine(const void* block);
    virtual uint8_t GetBlockMode(XQHEAP_WALK* walk, const void* block);
    virtual uint8_t GetBlockMode(const void* block);
    virtual void SetBlockMode(void* block, uint8_t mode);
    virtual int GetBlockStackDepth(XQHEAP_WALK* walk, const void* block);
    virtual int GetBlockStackDepth(const void* block);
    virtual const uint64_t* GetBlockStack(XQHEAP_WALK* walk, const void* block);
    virtual const uint64_t* GetBlockStack(const void* block);
    virtual uint64_t GetBlockTag(XQHEAP_WALK* walk, const void* block);
    virtual uint64_t GetBlockTag(const void* block);
    virtual void SetBlockTag(void* block, uint64_t tag);
    virtual int IsFreeBlock(XQHEAP_WALK* walk, const void* block);
    virtual int IsFreeBlock(const void* block);
    virtual int IsAllocatedBlock(XQHEAP_WALK* walk, const void* block);
    virtual int IsAllocatedBlock(const void* block);
    virtual int _IsValidBlock(const void* block);
    virtual int _Contains(const void* address);
    // The block containing the address, or null (default: a walk of all blocks).
    virtual void* FindBlock(const void* address);
    virtual void* FirstBlock(XQHEAP_WALK* walk);
    virtual void* NextBlock(XQHEAP_WALK* walk);
    virtual void GetAddressRange(uintptr_t* low, uintptr_t* high);
    virtual int UsesIndexByte();

    // ---- locked wrappers ----
    int AddRegion(void* start, uint64_t size, uint32_t fileHash, int line, uint32_t regionFlags,
                  XQHEAPINTERFACE* memoryOwner);
    int RemoveRegion(void* start, uint32_t fileHash, int line);
    int RemoveRegion(void* start, uint64_t size, uint32_t fileHash, int line);
    int CheckIntegrity(int mode);
    uint64_t GetLargestAllocatable(uint32_t alignment);
    int IsValidBlock(const void* block);
    int Contains(const void* address);
    // Non-zero when the address is the start of a live block of this heap.
    int OwnsBlock(const void* address);

    // Effective default alignment on the calling thread (at least 8).
    uint32_t GetDefaultAlignment();
    // Effective default flags on the calling thread.
    uint32_t GetEffectiveDefaults();
    // The calling thread's override record (see XQHEAP_SETTINGS); null when the heap never uses
    // per-thread settings, or when `create` is 0 and none was set up yet.
    XQHEAP_SETTINGS* GetThreadSettings(int create);

    // Gives the heap an index: 1 on success or when it has one, 0 when all 255 are taken.
    int RegisterIndex();
    void UnregisterIndex();

    // True when the heap is of the fallback kind (cached after the first question).
    bool IsFallbackKind() {
        uint8_t known = __atomic_load_n(&fallbackKind_, __ATOMIC_RELAXED);
        return (known != 0 ? known : LearnFallbackKind()) == 2;
    }

    // ---- fields ----
    XQHEAPINTERFACE* listNext;
    XQHEAPINTERFACE* listPrev;
    const char* name = nullptr;
    XQHEAP_HOOK hook = nullptr;
    XQHEAP_OUT_OF_MEMORY_HANDLER outOfMemoryHandler = nullptr;
    XQHEAPINTERFACE* fallback = nullptr;
    uint64_t serial = 0;
    uint8_t index = 0;
    uint8_t breakOnFailure = 0;
    uint8_t inHandler = 0;
    XQCRITICAL_SECTION lock;
    // Published once by the first thread that needs it; read and written with atomic builtins
    // (every file that includes a heap header stays free of <atomic>).
    uint32_t threadSettingsSlot = XQHEAP_SETTINGS_SLOT_NONE;
    XQHEAP_SETTINGS defaultSettings;

protected:
    struct LIST_HEAD_TAG {};
    // The registry's own list head: never linked, never registered, no serial.
    XQHEAPINTERFACE(int lockEnabled, LIST_HEAD_TAG);

private:
    uint8_t LearnFallbackKind();
    uint8_t fallbackKind_ = 0;  // 0 unknown, 1 no, 2 yes (atomic builtins)
};

// A block walk kept on the caller's stack: FirstBlock, then NextBlock until null.
struct XQHEAP_WALK {
    XQHEAP_WALK(XQHEAPINTERFACE* heap, int freeOnly, uint64_t minimumSize, int lock, int blocks);
    ~XQHEAP_WALK();
    XQHEAP_WALK(const XQHEAP_WALK&) = delete;
    XQHEAP_WALK& operator=(const XQHEAP_WALK&) = delete;

    XQHEAPINTERFACE* heap;
    uint64_t minimumSize;
    uint8_t freeOnly;
    uint8_t blocks;  // zero: the heap's regions first, then its blocks
    uint8_t locked;
    uint64_t cursor[5];  // private to the walking heap
};

struct XQHEAP_REGISTRY;

XQHEAP_REGISTRY* XQHeap_GetRegistry();
XQHEAPINTERFACE* XQHeap_GetHeapByIndex(uint8_t index);

// The registry's index table, published once the registry exists, so that releases (which look
// up the index byte of every block) read it without a call.
namespace xqheap_detail {
// The table and its entries are read and written with atomic builtins.
extern XQHEAPINTERFACE** g_indexTable;
}
inline XQHEAPINTERFACE* XQHeap_LookUpIndex(uint8_t index) {
    if (XQHEAPINTERFACE** table = __atomic_load_n(&xqheap_detail::g_indexTable, __ATOMIC_ACQUIRE))
        return __atomic_load_n(&table[index], __ATOMIC_ACQUIRE);
    return XQHeap_GetHeapByIndex(index);
}
// Takes the lowest free mode slot for the name; 0 ("default") when all 127 are taken.
uint8_t XQHeap_RegisterModeName(const char* name);
// The first mode slot whose name hash equals the value; 0 when none.
uint8_t XQHeap_FindModeByHash(uint32_t hash);
// Name of a mode slot (null when unused).
const char* XQHeap_GetModeName(uint8_t mode);
XQHEAPINTERFACE* XQHeap_GetFirstHeap(int registeredOnly);
XQHEAPINTERFACE* XQHeap_GetNextHeap(XQHEAPINTERFACE* heap);
XQHEAP_OUT_OF_MEMORY_HANDLER XQHeap_GetOutOfMemoryHandler();

// Takes an index from a free-index bitmap (bit set = free): words 1, 2, 3, then 0, lowest bit
// first; clears the bit. 0 when none is free.
uint8_t XQHeap_TakeIndexFromBitmap(uint64_t bitmap[4]);
