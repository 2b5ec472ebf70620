#include "engine/base/heap/buffer_heap.h"

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kSourceFile = XQHash_Const8("engine/base/heap/buffer_heap.cpp");

}  // namespace

XQBUFFERHEAP::~XQBUFFERHEAP() { XQBufferHeap_Destroy(this); }

bool XQBufferHeap_Init(XQBUFFERHEAP* heap, uint64_t size, uint32_t heapParameter, uint32_t tag, void* buffer,
                       const char* name, uint64_t limit) {
    heap->size = size;
    heap->tag = tag;
    heap->limit = limit;
    heap->ownsBuffer = buffer == nullptr ? 1 : 0;
    heap->Configure(heapParameter, nullptr, name);
    if (size == 0) return true;
    if (buffer == nullptr)
        buffer = XQHeap_Allocate(XQHeap_GetSystemAllocatorHeap(), size, 16, 0, kSourceFile, __LINE__, 0);
    heap->buffer = buffer;
    if (buffer == nullptr) return false;
    if (heap->AddRegion(buffer, size, kSourceFile, __LINE__, 0, nullptr) == 0) {
        // Too small for a region (or no heap index left): nothing to manage.
        if (heap->ownsBuffer) XQHeap_FreeIn(XQHeap_GetSystemAllocatorHeap(), buffer, kSourceFile, __LINE__);
        heap->buffer = nullptr;
        return false;
    }
    heap->regionStart = buffer;
    return true;
}

void XQBufferHeap_Destroy(XQBUFFERHEAP* heap) {
    if (heap->regionStart != nullptr) heap->RemoveRegion(heap->regionStart, kSourceFile, __LINE__);
    if (heap->buffer != nullptr && heap->ownsBuffer)
        XQHeap_FreeIn(XQHeap_GetSystemAllocatorHeap(), heap->buffer, kSourceFile, __LINE__);
    heap->buffer = nullptr;
    heap->regionStart = nullptr;
}
