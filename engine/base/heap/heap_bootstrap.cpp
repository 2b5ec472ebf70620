// Temporary allocation entry points over the C allocator, so that code above the heaps can be
// built and tested while the heaps themselves are being written. Replaced by the real heaps.
#include "engine/base/heap/heap.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

static uint32_t AlignmentOf(uint32_t alignment, uint32_t flags) {
    if (alignment == 0) {
        uint32_t field = (flags & XQHEAP_FLAG_ALIGN_MASK) >> XQHEAP_FLAG_ALIGN_SHIFT;
        alignment = field == 31 ? 8u : (1u << field);
    }
    return alignment < 16 ? 16 : alignment;
}

void* XQHeap_Allocate(XQHEAPINTERFACE*, uint64_t size, uint32_t alignment, uint32_t flags, uint32_t, int, uint64_t) {
    if (alignment != 0 && (alignment & (alignment - 1)) != 0) return nullptr;
    void* p = nullptr;
    if (posix_memalign(&p, AlignmentOf(alignment, flags), size ? size : 1) != 0) return nullptr;
    if (flags & XQHEAP_FLAG_ZERO) {
        uint64_t from = (flags & XQHEAP_FLAG_OBJECT) ? 16 : 0;
        if (size > from) std::memset(static_cast<char*>(p) + from, 0, size - from);
    }
    return p;
}
void* XQHeap_AllocateIn(uint64_t size, XQHEAPINTERFACE* heap, uint32_t flags, uint32_t file, int line,
                        uint32_t alignment, int object) {
    if (heap == nullptr) return nullptr;
    return XQHeap_Allocate(heap, size, alignment, flags | (object ? XQHEAP_FLAG_OBJECT : 0), file, line, 0);
}
void* XQHeap_AllocateDefault(uint64_t size, uint32_t file, int line, uint32_t alignment, int object) {
    return XQHeap_Allocate(nullptr, size, alignment, object ? XQHEAP_FLAG_OBJECT : 0, file, line, 0);
}
void* XQHeap_AllocateDefaultFlags(uint64_t size, uint32_t flags, uint32_t file, int line, uint32_t alignment,
                                  int object) {
    return XQHeap_Allocate(nullptr, size, alignment, flags | (object ? XQHEAP_FLAG_OBJECT : 0), file, line, 0);
}
void* XQHeap_Reallocate(XQHEAPINTERFACE* heap, void* block, uint64_t size, uint32_t alignment, uint32_t flags,
                        uint32_t file, int line, uint64_t) {
    if (block == nullptr) return XQHeap_Allocate(heap, size, alignment, flags, file, line, 0);
    void* p = XQHeap_Allocate(heap, size, alignment, flags, file, line, 0);
    if (p == nullptr) return nullptr;
    size_t old = malloc_usable_size(block);
    size_t n = old < size ? old : size;
    std::memcpy(p, block, n);
    if ((flags & XQHEAP_FLAG_ZERO) && size > n) std::memset(static_cast<char*>(p) + n, 0, size - n);
    std::free(block);
    return p;
}
void* XQHeap_Trim(XQHEAPINTERFACE*, void* block, void* newStart, uint64_t newSize, uint32_t, int) {
    if (block == nullptr || newStart != block || newSize > malloc_usable_size(block)) return nullptr;
    return block;
}
void XQHeap_FreeIn(XQHEAPINTERFACE*, void* block, uint32_t, int) { std::free(block); }
void XQHeap_FreeEx(void* block, uint32_t, int) { std::free(block); }
void XQHeap_Free(void* block) { std::free(block); }
XQHEAPINTERFACE* XQHeap_GetOwner(const void*) { return nullptr; }
XQHEAPINTERFACE* get_global_heap() { return nullptr; }
XQHEAPINTERFACE* GetTempHeap() { return nullptr; }
XQHEAPINTERFACE* XQHeap_GetSystemAllocatorHeap() { return nullptr; }
