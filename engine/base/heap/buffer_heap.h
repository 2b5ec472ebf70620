#pragma once
// XQBUFFERHEAP: a free-list heap whose only memory is one buffer, given by the caller or taken
// from the heap over the C allocator. Set up and torn down around a piece of work.

#include <cstdint>

#include "engine/base/heap/free_list_heap.h"

class XQBUFFERHEAP : public XQHEAP {
public:
    XQBUFFERHEAP() : XQHEAP(1) {}
    ~XQBUFFERHEAP() override;

    void* buffer = nullptr;       // the memory as given or allocated
    void* regionStart = nullptr;  // the buffer as added to the heap
    uint64_t size = 0;
    uint64_t limit = 0;  // kept for the owner
    uint32_t tag = 0;    // kept for the owner
    uint32_t ownsBuffer = 0;
};

// Configures the heap (trailer option, name) and gives it the buffer (allocated when null) as
// its region. True when the heap has its memory, and for size 0 (no memory wanted); false when
// the buffer cannot be allocated or is too small to be a region.
bool XQBufferHeap_Init(XQBUFFERHEAP* heap, uint64_t size, uint32_t heapParameter, uint32_t tag, void* buffer,
                       const char* name, uint64_t limit);
// Removes the region (blocks still allocated are reported) and frees an owned buffer.
void XQBufferHeap_Destroy(XQBUFFERHEAP* heap);
