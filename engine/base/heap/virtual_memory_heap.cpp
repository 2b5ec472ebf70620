#include "engine/base/heap/virtual_memory_heap.h"

#include <atomic>
#include <new>

#include "engine/base/boot/boot.h"
#include "host/os/os.h"

namespace {

constexpr uint32_t kDirectoryKey = 0xD0B16502u;
std::atomic<uint8_t> g_defaultOption{0};

inline uint64_t HashAddress(uintptr_t start) {
    uint64_t h = static_cast<uint64_t>(start) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

}  // namespace

uint8_t XQHeap_DefaultOption() { return g_defaultOption.load(std::memory_order_relaxed); }
void XQHeap_SetDefaultOption(uint8_t option) { g_defaultOption.store(option, std::memory_order_relaxed); }

XQVIRTUALMEMORY_HEAP::XQVIRTUALMEMORY_HEAP() : XQVIRTUALMEMORY_HEAP(host::PageSize()) {}

XQVIRTUALMEMORY_HEAP::XQVIRTUALMEMORY_HEAP(uint64_t granularityBytes) : XQHEAPINTERFACE(1) {
    const uint64_t page = host::PageSize();
    granularity = granularityBytes < page ? page : granularityBytes;
    name = "XQVirtualMemoryHeap";
}

XQVIRTUALMEMORY_HEAP::~XQVIRTUALMEMORY_HEAP() {
    if (table_ != nullptr) host::ReleaseMemory(table_, capacity_ * sizeof(SLOT));
}

// ---- the side table of allocation sizes ---------------------------------------------------------

XQVIRTUALMEMORY_HEAP::SLOT* XQVIRTUALMEMORY_HEAP::FindSlot(uintptr_t start) {
    if (table_ == nullptr || start == 0) return nullptr;
    for (uint64_t i = HashAddress(start) & (capacity_ - 1);; i = (i + 1) & (capacity_ - 1)) {
        if (table_[i].start == start) return &table_[i];
        if (table_[i].start == 0) return nullptr;
    }
}

bool XQVIRTUALMEMORY_HEAP::Grow() {
    const uint64_t capacity = capacity_ == 0 ? host::PageSize() / sizeof(SLOT) : capacity_ * 2;
    auto* table = static_cast<SLOT*>(host::AllocatePages(capacity * sizeof(SLOT)));
    if (table == nullptr) return false;
    for (uint64_t i = 0; i < capacity_; ++i) {
        if (table_[i].start == 0) continue;
        uint64_t j = HashAddress(table_[i].start) & (capacity - 1);
        while (table[j].start != 0) j = (j + 1) & (capacity - 1);
        table[j] = table_[i];
    }
    if (table_ != nullptr) host::ReleaseMemory(table_, capacity_ * sizeof(SLOT));
    table_ = table;
    capacity_ = capacity;
    return true;
}

bool XQVIRTUALMEMORY_HEAP::Insert(uintptr_t start, uint64_t size) {
    if ((used_ + 1) * 2 > capacity_ && !Grow()) return false;
    uint64_t i = HashAddress(start) & (capacity_ - 1);
    while (table_[i].start != 0) i = (i + 1) & (capacity_ - 1);
    table_[i] = SLOT{start, size};
    ++used_;
    return true;
}

// Backward-shift deletion keeps every probe sequence unbroken without tombstones.
void XQVIRTUALMEMORY_HEAP::Erase(SLOT* slot) {
    const uint64_t mask = capacity_ - 1;
    uint64_t hole = static_cast<uint64_t>(slot - table_);
    uint64_t i = hole;
    for (;;) {
        i = (i + 1) & mask;
        if (table_[i].start == 0) break;
        const uint64_t home = HashAddress(table_[i].start) & mask;
        // The entry may move into the hole when its home is not cyclically in (hole, i].
        const bool between = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (!between) {
            table_[hole] = table_[i];
            hole = i;
        }
    }
    table_[hole] = SLOT{0, 0};
    --used_;
}

// ---- heap operations -----------------------------------------------------------------------------

void* XQVIRTUALMEMORY_HEAP::_Allocate(uint64_t size, uint32_t, uint32_t, uint32_t, int) {
    if (size == 0 || size > XQHeap_ReservationSize()) return nullptr;
    const uint64_t rounded = (size + granularity - 1) & ~(granularity - 1);
    void* block = host::ReserveMemory(rounded);
    if (block == nullptr) return nullptr;
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    if (!host::CommitMemory(block, rounded) || !Insert(reinterpret_cast<uintptr_t>(block), rounded)) {
        host::ReleaseMemory(block, rounded);
        return nullptr;
    }
    return block;
}

void XQVIRTUALMEMORY_HEAP::_Free(void* block, uint32_t, int) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    SLOT* slot = FindSlot(reinterpret_cast<uintptr_t>(block));
    if (slot == nullptr) return;
    host::ReleaseMemory(block, slot->size);
    Erase(slot);
}

uint64_t XQVIRTUALMEMORY_HEAP::GetBlockSize(const void* block) {
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    const SLOT* slot = FindSlot(reinterpret_cast<uintptr_t>(block));
    return slot != nullptr ? slot->size : 0;
}

XQVIRTUALMEMORY_HEAP* XQVirtualMemoryHeap_Get() {
    static XQVIRTUALMEMORY_HEAP* const heap = []() -> XQVIRTUALMEMORY_HEAP* {
        XQBOOT* boot = XQBOOT::GetGlobalModuleData();
        if (void* found = boot->Find(kDirectoryKey, nullptr)) return static_cast<XQVIRTUALMEMORY_HEAP*>(found);
        // Never destroyed: its blocks may be released by the last static destructors.
        alignas(XQVIRTUALMEMORY_HEAP) static unsigned char storage[sizeof(XQVIRTUALMEMORY_HEAP)];
        auto* own = new (storage) XQVIRTUALMEMORY_HEAP();
        return static_cast<XQVIRTUALMEMORY_HEAP*>(boot->Register(kDirectoryKey, own));
    }();
    return heap;
}
