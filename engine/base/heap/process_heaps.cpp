// The process-wide heaps: the global heap, the temporary heap and the heap over the C
// allocator. Each is created on first use and shared through the boot record's directory, so
// every module of the process uses the same instance.
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/boot/boot.h"
#include "engine/base/heap/callback_heap.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "host/os/cpu.h"

namespace {

constexpr uint32_t kSystemAllocatorHeapKey = 0xD6261335u;
// Number of the temporary-memory budget, used as the allocation mode of the temporary heap.
constexpr uint8_t kTempBudget = 5;

void* SystemAllocate(uint64_t size) { return std::malloc(static_cast<size_t>(size)); }
void* SystemReallocate(void* memory, uint64_t size) { return std::realloc(memory, static_cast<size_t>(size)); }
void SystemRelease(void* memory) { std::free(memory); }
uint64_t SystemFreeMemory() { return host::AvailablePhysicalMemory(); }

}  // namespace

XQHEAPINTERFACE* XQHeap_GetSystemAllocatorHeap() {
    static XQHEAPINTERFACE* const heap = []() -> XQHEAPINTERFACE* {
        XQBOOT* boot = XQBOOT::GetGlobalModuleData();
        if (void* found = boot->Find(kSystemAllocatorHeapKey, nullptr)) return static_cast<XQHEAPINTERFACE*>(found);
        // Never destroyed: blocks of this heap may be freed by the last static destructors.
        alignas(XQHEAP_CALLBACK) static unsigned char storage[sizeof(XQHEAP_CALLBACK)];
        XQHEAP_CALLBACK* own = new (storage)
            XQHEAP_CALLBACK(&SystemAllocate, &SystemReallocate, &SystemRelease, &SystemFreeMemory, INT64_MAX);
        own->name = "XQHeap_GetSystemAllocatorHeap";
        return static_cast<XQHEAPINTERFACE*>(boot->Register(kSystemAllocatorHeapKey, own));
    }();
    return heap;
}

// Shared free-list heap created on first use: found in the directory under `key`, or made in
// static storage (never destroyed) and registered there.
template <int kSlot>
XQHEAPINTERFACE* SharedFreeListHeap(uint32_t key, const char* name, XQHEAPINTERFACE* parent, uint64_t growthSize,
                                    uint8_t defaultMode) {
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    if (void* found = boot->Find(key, nullptr)) return static_cast<XQHEAPINTERFACE*>(found);
    if (parent == nullptr) return nullptr;
    alignas(XQHEAP) static unsigned char storage[sizeof(XQHEAP)];
    XQHEAP* own = new (storage) XQHEAP(0, parent, name, 1);
    own->growthSize = growthSize;
    own->defaultSettings.setMask = defaultMode;
    return static_cast<XQHEAPINTERFACE*>(boot->Register(key, own));
}

XQHEAPINTERFACE* get_global_heap() {
    // Grows over memory from the system (through the C allocator heap) 8 MiB at a time.
    static XQHEAPINTERFACE* const heap = SharedFreeListHeap<0>(XQHash_Const8("get_global_heap"), "get_global_heap",
                                                               XQHeap_GetSystemAllocatorHeap(), 0x800000, 0);
    return heap;
}

XQHEAPINTERFACE* GetTempHeap() {
    // Until the memory-budget manager owns it: a child of the global heap whose blocks carry the
    // temporary budget's number as their allocation mode.
    static XQHEAPINTERFACE* const heap =
        SharedFreeListHeap<1>(XQHash_Const8("GetTempHeap"), "GetTempHeap", get_global_heap(), 0x100000, kTempBudget);
    return heap;
}
