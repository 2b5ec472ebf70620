#pragma once
// Allocation entry points. Every engine allocation goes through these functions; a block is at
// least 16-byte aligned and the byte before it names its heap, so any block can be released
// without knowing where it came from.

#include <cstdint>

struct XQHEAPINTERFACE;

// Flag bits of an allocation request.
inline constexpr uint32_t XQHEAP_FLAG_MODE_MASK = 0x7Fu;  // bits 0-6: allocation mode (memory budget id)
inline constexpr uint32_t XQHEAP_FLAG_FALLBACK_PASS = 1u
                                                      << 13;  // set on the second pass, which tries fallback heaps only
inline constexpr uint32_t XQHEAP_FLAG_CLEAR_PLACEMENT = 1u << 15;  // clears any placement after the defaults merge
inline constexpr uint32_t XQHEAP_FLAG_PLACE_HIGH = 1u << 16;       // highest fitting address
inline constexpr uint32_t XQHEAP_FLAG_PLACE_LOW = 1u << 17;        // lowest fitting address
inline constexpr uint32_t XQHEAP_FLAG_NO_TRAILER = 1u << 18;
inline constexpr uint32_t XQHEAP_FLAG_ZERO = 1u << 19;
inline constexpr uint32_t XQHEAP_FLAG_NO_DEBUG_FILL = 1u << 20;
inline constexpr uint32_t XQHEAP_FLAG_OBJECT = 1u << 21;  // first 16 bytes are left out of the zero fill
inline constexpr uint32_t XQHEAP_FLAG_NO_STACK = 1u << 22;
inline constexpr uint32_t XQHEAP_FLAG_NO_OOM_HANDLERS = 1u << 23;
inline constexpr uint32_t XQHEAP_FLAG_ALIGN_SHIFT = 24;  // bits 24-28: log2 of the alignment, 0 = heap default
inline constexpr uint32_t XQHEAP_FLAG_ALIGN_MASK = 0x1Fu << 24;

void* XQHeap_Allocate(XQHEAPINTERFACE* heap, uint64_t size, uint32_t alignment, uint32_t flags, uint32_t fileHash,
                      int line, uint64_t tag);
void* XQHeap_AllocateIn(uint64_t size, XQHEAPINTERFACE* heap, uint32_t flags, uint32_t fileHash, int line,
                        uint32_t alignment, int object);
void* XQHeap_AllocateDefault(uint64_t size, uint32_t fileHash, int line, uint32_t alignment, int object);
void* XQHeap_AllocateDefaultFlags(uint64_t size, uint32_t flags, uint32_t fileHash, int line, uint32_t alignment,
                                  int object);
void* XQHeap_Reallocate(XQHEAPINTERFACE* heap, void* block, uint64_t size, uint32_t alignment, uint32_t flags,
                        uint32_t fileHash, int line, uint64_t tag);
void* XQHeap_Trim(XQHEAPINTERFACE* heap, void* block, void* newStart, uint64_t newSize, uint32_t fileHash, int line);
void XQHeap_FreeIn(XQHEAPINTERFACE* heap, void* block, uint32_t fileHash, int line);
void XQHeap_FreeEx(void* block, uint32_t fileHash, int line);
void XQHeap_Free(void* block);
XQHEAPINTERFACE* XQHeap_GetOwner(const void* block);
// Usable size in bytes of an allocated block of any free-list heap of the process (the size it
// was allocated or last resized with); 0 for null or a block no free-list heap holds.
uint64_t XQHeap_GetBlockSize(const void* block);

// The process-wide global heap, the temporary heap and the heap over the C allocator.
XQHEAPINTERFACE* get_global_heap();
XQHEAPINTERFACE* GetTempHeap();
XQHEAPINTERFACE* XQHeap_GetSystemAllocatorHeap();
// The platform's general allocator and the heap over the C run-time's allocation functions: both
// are the heap over the C allocator.
inline XQHEAPINTERFACE* GetSystemHeap() { return XQHeap_GetSystemAllocatorHeap(); }
inline XQHEAPINTERFACE* XQHeap_GetMallocHeap() { return XQHeap_GetSystemAllocatorHeap(); }
// The engine's byte flag that makes graphics objects (display lists, executor records) use the
// global heap instead of the heap over the C allocator. Clear at start.
uint8_t& XQHeap_UseGlobalHeap();

// The growth cap, for fuzzing. With a cap set, a single request above it, or system memory held
// by the engine heaps beyond it in all, ends the process at once with a message naming the
// request: an input that makes a reader ask for a huge block is then reported as a crash.
// Fuzz builds set it at start-up from the environment variable FULLCOURT_FUZZ_HEAP_CAP_MB
// (megabytes; 0 turns it off). A cap of 0 means none.
void XQHeap_SetGrowthCap(uint64_t bytes);
uint64_t XQHeap_GetGrowthCap();
// The cap in bytes that FULLCOURT_FUZZ_HEAP_CAP_MB asks for, or `defaultMegabytes` without it.
uint64_t XQHeap_GrowthCapFromEnvironment(uint64_t defaultMegabytes);
// Heaps that take memory from the system charge it here (negative when they give it back); the
// live total is checked against the cap.
void XQHeap_ChargeSystemMemory(int64_t bytes, const char* heapName, uint32_t fileHash, int line);
uint64_t XQHeap_GetSystemMemoryCharged();
