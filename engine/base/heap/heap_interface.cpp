#include "engine/base/heap/heap_interface.h"

#include <atomic>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/boot/boot.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/threads/fiber_local.h"

namespace {

// Directory key under which every module of the process finds the one registry.
constexpr uint32_t kRegistryKey = 0x395BCC61u;

// Head of the circular list of all heaps; it never allocates.
using HEAPS = XQINTRUSIVE_LIST<XQHEAPINTERFACE, &XQHEAPINTERFACE::listPrev, &XQHEAPINTERFACE::listNext>;

class XQHEAP_LIST_HEAD : public XQHEAPINTERFACE {
public:
    static constexpr uint32_t TYPE_ID = 0xC748F0A8u;
    XQBASECLASS_TYPE_OPERATIONS(XQHEAP_LIST_HEAD, XQHEAPINTERFACE);
    XQHEAP_LIST_HEAD() : XQHEAPINTERFACE(0, LIST_HEAD_TAG{}) {}
    void* _Allocate(uint64_t, uint32_t, uint32_t, uint32_t, int) override { return nullptr; }
    void _Free(void*, uint32_t, int) override {}
};

}  // namespace

struct XQHEAP_REGISTRY {
    XQHEAP_REGISTRY();

    XQCRITICAL_SECTION lock;
    uint64_t freeIndices[4];
    XQHEAPINTERFACE* heaps[256];  // read without the lock (atomic builtins)
    uint64_t freeNames[2];
    std::atomic<const char*> modeNames[128];
    std::atomic<uint32_t> modeHashes[128];
    XQHEAP_LIST_HEAD listHead;
    std::atomic<int> registeredOnly{1};
    uint64_t serialCounter = 0;
    XQHEAP_OUT_OF_MEMORY_HANDLER outOfMemoryHandler = nullptr;
};

XQHEAP_REGISTRY::XQHEAP_REGISTRY() {
    XQCriticalSection_Init(&lock, 1);
    for (uint64_t& w : freeIndices) w = ~0ull;
    freeIndices[0] &= ~1ull;  // index 0 means "no heap"
    for (XQHEAPINTERFACE*& h : heaps) h = nullptr;
    freeNames[0] = ~1ull;  // slot 0 is "default"
    freeNames[1] = ~0ull;
    for (auto& n : modeNames) n.store(nullptr, std::memory_order_relaxed);
    for (auto& h : modeHashes) h.store(0, std::memory_order_relaxed);
    modeNames[0].store("default", std::memory_order_relaxed);
    modeHashes[0].store(XQHash_Const8("default"), std::memory_order_relaxed);
}

XQHEAPINTERFACE** xqheap_detail::g_indexTable = nullptr;

XQHEAP_REGISTRY* XQHeap_GetRegistry() {
    static XQHEAP_REGISTRY* const registry = [] {
        XQBOOT* boot = XQBOOT::GetGlobalModuleData();
        XQHEAP_REGISTRY* shared = static_cast<XQHEAP_REGISTRY*>(boot->Find(kRegistryKey, nullptr));
        if (shared == nullptr) {
            // Never destroyed: heaps and their blocks may outlive every static destructor.
            alignas(XQHEAP_REGISTRY) static unsigned char storage[sizeof(XQHEAP_REGISTRY)];
            XQHEAP_REGISTRY* own = new (storage) XQHEAP_REGISTRY();
            shared = static_cast<XQHEAP_REGISTRY*>(boot->Register(kRegistryKey, own));
        }
        __atomic_store_n(&xqheap_detail::g_indexTable, &shared->heaps[0], __ATOMIC_RELEASE);
        return shared;
    }();
    return registry;
}

uint8_t XQHeap_TakeIndexFromBitmap(uint64_t bitmap[4]) {
    static constexpr int kOrder[4] = {1, 2, 3, 0};
    for (int word : kOrder) {
        if (bitmap[word] == 0) continue;
        int bit = __builtin_ctzll(bitmap[word]);
        bitmap[word] &= ~(1ull << bit);
        return static_cast<uint8_t>(64 * word + bit);
    }
    return 0;
}

XQHEAPINTERFACE* XQHeap_GetHeapByIndex(uint8_t index) {
    return __atomic_load_n(&XQHeap_GetRegistry()->heaps[index], __ATOMIC_ACQUIRE);
}

uint8_t XQHeap_RegisterModeName(const char* name) {
    XQHEAP_REGISTRY* r = XQHeap_GetRegistry();
    XQCRITICAL_SECTION_SCOPE hold(&r->lock);
    for (int word = 0; word < 2; ++word) {
        if (r->freeNames[word] == 0) continue;
        int bit = __builtin_ctzll(r->freeNames[word]);
        int slot = 64 * word + bit;
        r->freeNames[word] &= ~(1ull << bit);
        r->modeNames[slot].store(name, std::memory_order_relaxed);
        r->modeHashes[slot].store(XQHash_String8(name), std::memory_order_release);
        return static_cast<uint8_t>(slot);
    }
    return 0;
}

uint8_t XQHeap_FindModeByHash(uint32_t hash) {
    XQHEAP_REGISTRY* r = XQHeap_GetRegistry();
    for (int slot = 0; slot < 128; ++slot)
        if (r->modeHashes[slot].load(std::memory_order_acquire) == hash) return static_cast<uint8_t>(slot);
    return 0;
}

const char* XQHeap_GetModeName(uint8_t mode) {
    return mode < 128 ? XQHeap_GetRegistry()->modeNames[mode].load(std::memory_order_acquire) : nullptr;
}

static XQHEAPINTERFACE* SkipUnregistered(XQHEAP_REGISTRY* r, XQHEAPINTERFACE* heap) {
    while (heap != &r->listHead) {
        if (r->registeredOnly.load(std::memory_order_relaxed) == 0 || heap->UsesIndexByte() != 0) return heap;
        heap = heap->listNext;
    }
    return nullptr;
}

XQHEAPINTERFACE* XQHeap_GetFirstHeap(int registeredOnly) {
    XQHEAP_REGISTRY* r = XQHeap_GetRegistry();
    r->registeredOnly.store(registeredOnly, std::memory_order_relaxed);
    return SkipUnregistered(r, r->listHead.listNext);
}

XQHEAPINTERFACE* XQHeap_GetNextHeap(XQHEAPINTERFACE* heap) {
    XQHEAP_REGISTRY* r = XQHeap_GetRegistry();
    return SkipUnregistered(r, heap == nullptr ? r->listHead.listNext : heap->listNext);
}

XQHEAP_OUT_OF_MEMORY_HANDLER XQHeap_GetOutOfMemoryHandler() { return XQHeap_GetRegistry()->outOfMemoryHandler; }

// ---- XQHEAPINTERFACE ----

XQHEAPINTERFACE::XQHEAPINTERFACE(int lockEnabled, LIST_HEAD_TAG) : listNext(this), listPrev(this) {
    XQCriticalSection_Init(&lock, lockEnabled);
}

XQHEAPINTERFACE::XQHEAPINTERFACE(int lockEnabled) : listNext(this), listPrev(this) {
    XQCriticalSection_Init(&lock, lockEnabled);
    XQHEAP_REGISTRY* r = XQHeap_GetRegistry();
    XQCRITICAL_SECTION_SCOPE hold(&r->lock);
    serial = ++r->serialCounter;
    HEAPS::PushBack(&r->listHead, this);
}

XQHEAPINTERFACE::~XQHEAPINTERFACE() {
    uint32_t slot = __atomic_load_n(&threadSettingsSlot, __ATOMIC_ACQUIRE);
    if (slot != XQHEAP_SETTINGS_SLOT_NONE && slot != XQHEAP_SETTINGS_SLOT_NEVER) XQFiberLocal_Free(slot);
    if (HEAPS::IsLinked(this)) {
        XQHEAP_REGISTRY* r = XQHeap_GetRegistry();
        XQCRITICAL_SECTION_SCOPE hold(&r->lock);
        HEAPS::Unlink(this);
    }
    XQCriticalSection_Destroy(&lock);
}

int XQHEAPINTERFACE::RegisterIndex() {
    if (index != 0) return 1;
    XQHEAP_REGISTRY* r = XQHeap_GetRegistry();
    XQCRITICAL_SECTION_SCOPE hold(&r->lock);
    uint8_t taken = XQHeap_TakeIndexFromBitmap(r->freeIndices);
    if (taken == 0) return 0;
    index = taken;
    __atomic_store_n(&r->heaps[taken], this, __ATOMIC_RELEASE);
    return 1;
}

void XQHEAPINTERFACE::UnregisterIndex() {
    if (index == 0) return;
    XQHEAP_REGISTRY* r = XQHeap_GetRegistry();
    XQCRITICAL_SECTION_SCOPE hold(&r->lock);
    __atomic_store_n(&r->heaps[index], static_cast<XQHEAPINTERFACE*>(nullptr), __ATOMIC_RELEASE);
    r->freeIndices[index >> 6] |= 1ull << (index & 63);
    index = 0;
}

uint8_t XQHEAPINTERFACE::LearnFallbackKind() {
    uint8_t known = Cast(XQHEAP_FALLBACK_KIND_TYPE_ID, this) != nullptr ? 2 : 1;
    __atomic_store_n(&fallbackKind_, known, __ATOMIC_RELAXED);
    return known;
}

namespace {

// Shared by all heaps of a thread when no fiber-local slot can be had; allocations never use it.
thread_local XQHEAP_SETTINGS t_sharedSettings;

}  // namespace

XQHEAP_SETTINGS* XQHEAPINTERFACE::GetThreadSettings(int create) {
    uint32_t slot = __atomic_load_n(&threadSettingsSlot, __ATOMIC_ACQUIRE);
    if (slot == XQHEAP_SETTINGS_SLOT_NEVER) return nullptr;
    if (slot == XQHEAP_SETTINGS_SLOT_NONE) {
        if (create == 0) return nullptr;
        XQCRITICAL_SECTION_SCOPE hold(&lock);
        slot = __atomic_load_n(&threadSettingsSlot, __ATOMIC_ACQUIRE);
        if (slot == XQHEAP_SETTINGS_SLOT_NONE) {
            slot = XQFiberLocal_Alloc();
            if (slot == XQFIBERLOCAL_INVALID_SLOT) return &t_sharedSettings;
            __atomic_store_n(&threadSettingsSlot, slot, __ATOMIC_RELEASE);
        }
    }
    return XQFiberLocal_GetObject<XQHEAP_SETTINGS>(slot);
}

uint32_t XQHEAPINTERFACE::GetEffectiveDefaults() {
    uint32_t defaults = defaultSettings.setMask;
    uint32_t slot = __atomic_load_n(&threadSettingsSlot, __ATOMIC_ACQUIRE);
    if (slot != XQHEAP_SETTINGS_SLOT_NONE && slot != XQHEAP_SETTINGS_SLOT_NEVER) {
        // When the thread's record cannot be created the heap's own defaults apply.
        if (XQHEAP_SETTINGS* own = XQFiberLocal_GetObject<XQHEAP_SETTINGS>(slot))
            defaults = (defaults & ~own->clearMask) | own->setMask;
    }
    return defaults;
}

uint32_t XQHEAPINTERFACE::GetDefaultAlignment() {
    uint32_t field = (GetEffectiveDefaults() >> 24) & 0x1Fu;
    if (field == 31) return 8;
    uint32_t alignment = 1u << field;
    return alignment < 8 ? 8 : alignment;
}

// ---- default virtual operations ----

void* XQHEAPINTERFACE::_Reallocate(void*, uint64_t, uint32_t, uint32_t, uint32_t, int) { return nullptr; }

void* XQHEAPINTERFACE::_Trim(void* block, void* newStart, uint64_t newSize, uint32_t fileHash, int line) {
    if (block == nullptr || newStart != block) return nullptr;
    uint64_t size = GetBlockSize(block);
    if (newSize > size) return nullptr;
    if (newSize == size) return block;
    return _Reallocate(block, newSize, 1, 0, fileHash, line);
}

int XQHEAPINTERFACE::_AddRegion(void*, uint64_t, uint32_t, int, uint32_t, XQHEAPINTERFACE*) { return 0; }
int XQHEAPINTERFACE::_RemoveRegion(void* start, uint64_t) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    return _RemoveRegion(start);
}
int XQHEAPINTERFACE::_RemoveRegion(void*) { return 0; }
int XQHEAPINTERFACE::_CheckIntegrity(int, uint32_t, int) { return 0; }
uint32_t XQHEAPINTERFACE::GetAllocatedBlockCount() { return 0; }
uint64_t XQHEAPINTERFACE::GetAllocatedBytes() { return 0; }
uint32_t XQHEAPINTERFACE::GetFreeBlockCount() { return 0; }
uint64_t XQHEAPINTERFACE::GetFreeBytes() { return 0; }
uint64_t XQHEAPINTERFACE::GetPeakAllocatedBytes() { return 0; }
uint64_t XQHEAPINTERFACE::GetManagedBytes() { return 0; }
uint64_t XQHEAPINTERFACE::GetFreeBytesDiv32() { return 0; }
uint64_t XQHEAPINTERFACE::GetLargestAllocatableSize(uint32_t) { return 0; }

uint64_t XQHEAPINTERFACE::GetBlockSize(XQHEAP_WALK*, const void* block) { return GetBlockSize(block); }
uint64_t XQHEAPINTERFACE::GetBlockSize(const void*) { return 0; }
uint64_t XQHEAPINTERFACE::GetSpareSize(XQHEAP_WALK*, const void* block) { return GetSpareSize(block); }
uint64_t XQHEAPINTERFACE::GetSpareSize(const void*) { return 0; }
uint64_t XQHEAPINTERFACE::GetBlockOverhead(XQHEAP_WALK*, const void* block) { return GetBlockOverhead(block); }
uint64_t XQHEAPINTERFACE::GetBlockOverhead(const void*) { return 0; }
int XQHEAPINTERFACE::IsObjectBlock(XQHEAP_WALK*, const void* block) { return IsObjectBlock(block); }
int XQHEAPINTERFACE::IsObjectBlock(const void*) { return 0; }
uint32_t* XQHEAPINTERFACE::GetBlockFile(XQHEAP_WALK*, uint32_t* out, const void* block) {
    return GetBlockFile(out, block);
}
uint32_t* XQHEAPINTERFACE::GetBlockFile(uint32_t* out, const void*) {
    *out = 0;
    return out;
}
int XQHEAPINTERFACE::GetBlockLine(XQHEAP_WALK*, const void* block) { return GetBlockLine(block); }
int XQHEAPINTERFACE::GetBlockLine(const void*) { return 0; }
uint8_t XQHEAPINTERFACE::GetBlockMode(XQHEAP_WALK*, const void* block) { return GetBlockMode(block); }
uint8_t XQHEAPINTERFACE::GetBlockMode(const void*) { return 0; }
void XQHEAPINTERFACE::SetBlockMode(void*, uint8_t) {}
int XQHEAPINTERFACE::GetBlockStackDepth(XQHEAP_WALK*, const void* block) { return GetBlockStackDepth(block); }
int XQHEAPINTERFACE::GetBlockStackDepth(const void*) { return 0; }
const uint64_t* XQHEAPINTERFACE::GetBlockStack(XQHEAP_WALK*, const void* block) { return GetBlockStack(block); }
const uint64_t* XQHEAPINTERFACE::GetBlockStack(const void*) { return nullptr; }
uint64_t XQHEAPINTERFACE::GetBlockTag(XQHEAP_WALK*, const void* block) { return GetBlockTag(block); }
uint64_t XQHEAPINTERFACE::GetBlockTag(const void*) { return 0; }
void XQHEAPINTERFACE::SetBlockTag(void*, uint64_t) {}
int XQHEAPINTERFACE::IsFreeBlock(XQHEAP_WALK*, const void* block) { return IsFreeBlock(block); }
int XQHEAPINTERFACE::IsFreeBlock(const void*) { return 0; }
int XQHEAPINTERFACE::IsAllocatedBlock(XQHEAP_WALK*, const void* block) { return IsAllocatedBlock(block); }
int XQHEAPINTERFACE::IsAllocatedBlock(const void*) { return 0; }
int XQHEAPINTERFACE::_IsValidBlock(const void*) { return 0; }
int XQHEAPINTERFACE::_Contains(const void*) { return 0; }

void* XQHEAPINTERFACE::FindBlock(const void* address) {
    uintptr_t low = 0, high = 0;
    GetAddressRange(&low, &high);
    uintptr_t a = reinterpret_cast<uintptr_t>(address);
    if (a < low || a >= high) return nullptr;
    XQHEAP_WALK walk(this, 0, 0, 0, 1);
    void* last = nullptr;
    for (void* b = FirstBlock(&walk); b != nullptr; b = NextBlock(&walk)) {
        if (reinterpret_cast<uintptr_t>(b) > a) break;
        last = b;
    }
    if (last != nullptr && a < reinterpret_cast<uintptr_t>(last) + GetBlockSize(&walk, last)) return last;
    return nullptr;
}

void* XQHEAPINTERFACE::FirstBlock(XQHEAP_WALK*) { return nullptr; }
void* XQHEAPINTERFACE::NextBlock(XQHEAP_WALK*) { return nullptr; }
void XQHEAPINTERFACE::GetAddressRange(uintptr_t* low, uintptr_t* high) {
    *low = 0;
    *high = 0;
}
int XQHEAPINTERFACE::UsesIndexByte() { return index != 0; }

// ---- locked wrappers ----

int XQHEAPINTERFACE::AddRegion(void* start, uint64_t size, uint32_t fileHash, int line, uint32_t regionFlags,
                               XQHEAPINTERFACE* memoryOwner) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    return _AddRegion(start, size, fileHash, line, regionFlags, memoryOwner);
}
int XQHEAPINTERFACE::RemoveRegion(void* start, uint32_t, int) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    return _RemoveRegion(start);
}
int XQHEAPINTERFACE::RemoveRegion(void* start, uint64_t size, uint32_t, int) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    return _RemoveRegion(start, size);
}
int XQHEAPINTERFACE::CheckIntegrity(int mode) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    return _CheckIntegrity(mode, 0, 0);
}
uint64_t XQHEAPINTERFACE::GetLargestAllocatable(uint32_t alignment) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    return GetLargestAllocatableSize(alignment);
}
int XQHEAPINTERFACE::IsValidBlock(const void* block) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    return _IsValidBlock(block);
}
int XQHEAPINTERFACE::Contains(const void* address) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    return _Contains(address);
}
int XQHEAPINTERFACE::OwnsBlock(const void* address) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    return _IsValidBlock(address) != 0 && IsAllocatedBlock(address) != 0;
}

// ---- walk ----

XQHEAP_WALK::XQHEAP_WALK(XQHEAPINTERFACE* walked, int freeOnlyFlag, uint64_t minimum, int lock, int blocksFlag)
    : heap(walked),
      minimumSize(minimum),
      freeOnly(freeOnlyFlag != 0),
      blocks(blocksFlag != 0),
      locked(0),
      cursor{0, 0, 0, 0, 0} {
    if (lock != 0 && heap != nullptr) {
        XQCriticalSection_Enter(&heap->lock);
        locked = 1;
    }
}

XQHEAP_WALK::~XQHEAP_WALK() {
    if (locked) XQCriticalSection_Leave(&heap->lock);
}
