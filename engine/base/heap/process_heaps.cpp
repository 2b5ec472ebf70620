// The process-wide heaps: the global heap, the temporary heap and the heap over the C
// allocator. Each is created on first use and shared through the boot record's directory, so
// every module of the process uses the same instance.
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/base/boot/boot.h"
#include "engine/base/heap/callback_heap.h"
#include "engine/base/heap/heap.h"
#include "host/os/cpu.h"

namespace {

constexpr uint32_t kSystemAllocatorHeapKey = 0xD6261335u;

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

// TEMPORARY until the free-list global heap lands: the global and temporary heaps are the heap
// over the C allocator.
XQHEAPINTERFACE* get_global_heap() { return XQHeap_GetSystemAllocatorHeap(); }
XQHEAPINTERFACE* GetTempHeap() { return XQHeap_GetSystemAllocatorHeap(); }
