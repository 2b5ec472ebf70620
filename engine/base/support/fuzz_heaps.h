#pragma once
// For fuzz targets and the tests of their findings: the engine's global and temporary heaps
// carve blocks out of large chunks, so a read just past one block lands in its neighbour and
// AddressSanitizer cannot see it. The red-zone heap places every block so that it ends exactly
// where the C allocator's block ends: the first byte past any block is then a red zone.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/boot/boot.h"
#include "engine/base/heap/callback_heap.h"
#include "engine/base/heap/heap.h"

namespace xqfuzz {

// The callback heap asks for size + alignment + 15 bytes and puts its block at the first
// multiple of the alignment at least 16 bytes in. Handing it memory that starts one byte past a
// 16-byte boundary makes a 16-aligned block end on the last byte asked for.
inline void* RedZoneAllocate(uint64_t size) {
    auto* raw = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size) + 1));
    return raw ? raw + 1 : nullptr;
}
inline void* RedZoneReallocate(void* memory, uint64_t size) {
    auto* raw = static_cast<uint8_t*>(std::realloc(static_cast<uint8_t*>(memory) - 1, static_cast<size_t>(size) + 1));
    return raw ? raw + 1 : nullptr;
}
inline void RedZoneRelease(void* memory) {
    if (memory) std::free(static_cast<uint8_t*>(memory) - 1);
}
inline uint64_t RedZoneFreeMemory() { return 1ull << 40; }

}  // namespace xqfuzz

// A heap over the C allocator whose blocks end on a red zone. Allocations beyond 512 MiB in all
// fail as if memory ran out. In fuzz builds the engine heaps' growth cap (heap.h,
// FULLCOURT_FUZZ_HEAP_CAP_MB, 256 MiB unless set) ends the run well before that, so an input that
// asks for huge blocks is reported as a crash. Tests hand this heap to readers that take a heap,
// so that a read or write just past a block fails under AddressSanitizer there too.
inline XQHEAPINTERFACE* XQFuzz_RedZoneHeap() {
    alignas(XQHEAP_CALLBACK) static unsigned char storage[sizeof(XQHEAP_CALLBACK)];
    static XQHEAP_CALLBACK* heap = [] {
        auto* h =
            new (storage) XQHEAP_CALLBACK(&xqfuzz::RedZoneAllocate, &xqfuzz::RedZoneReallocate, &xqfuzz::RedZoneRelease,
                                          &xqfuzz::RedZoneFreeMemory, int64_t{512} << 20);
        h->name = "fuzz red-zone heap";
        return h;
    }();
    return heap;
}

// Puts the red-zone heap in place of the global and temporary heaps; call it from
// LLVMFuzzerInitialize, before anything has used either.
inline void XQFuzz_UseRedZoneHeaps() {
    XQHEAPINTERFACE* heap = XQFuzz_RedZoneHeap();
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    boot->Register(XQHash_Const8("get_global_heap"), heap);
    boot->Register(XQHash_Const8("GetTempHeap"), heap);
    if (get_global_heap() != heap || GetTempHeap() != heap) {
        std::fprintf(stderr, "fuzz: the engine heaps were in use before the red-zone heap could replace them\n");
        std::abort();
    }
}
