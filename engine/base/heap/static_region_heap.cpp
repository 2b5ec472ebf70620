#include "engine/base/heap/static_region_heap.h"

#include <new>

#include "engine/base/boot/boot.h"
#include "engine/base/heap/free_list_heap.h"

static_assert(sizeof(XQHEAP) <= 2048 && alignof(XQHEAP) <= 16, "XQSTATIC_REGION_HEAP storage too small for XQHEAP");

XQHEAPINTERFACE* XQSTATIC_REGION_HEAP::Get(uint32_t key, const char* name, void* region, uint64_t size,
                                           uint32_t fileHash) {
    XQHEAPINTERFACE* heap = __atomic_load_n(&cached_, __ATOMIC_ACQUIRE);
    if (heap != nullptr) return heap;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    heap = static_cast<XQHEAPINTERFACE*>(boot->Find(key, nullptr));
    if (heap == nullptr) {
        if (__atomic_exchange_n(&built_, 1, __ATOMIC_SEQ_CST) == 0) {
            XQHEAP* own = new (heap_) XQHEAP(1);
            own->Configure(0, nullptr, name);
            own->AddRegion(region, size, fileHash, __LINE__, 0, nullptr);
            heap = static_cast<XQHEAPINTERFACE*>(boot->Register(key, own));
        } else {
            // Another thread is building it: wait until it is registered.
            while ((heap = static_cast<XQHEAPINTERFACE*>(boot->Find(key, nullptr))) == nullptr) {
            }
        }
    }
    __atomic_store_n(&cached_, heap, __ATOMIC_RELEASE);
    return heap;
}
