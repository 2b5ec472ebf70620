#pragma once
// XQRANGE_ALLOCATOR: places ranges inside memory its owner gives it, keeping the free blocks in
// a list stored in the free memory itself (each free block holds the next free block and its own
// end in its first 16 bytes). Free blocks are kept in address order and never touch each other.

#include <cstdint>

inline constexpr uintptr_t XQRANGE_NONE = ~uintptr_t{7};  // sentinel: no block / empty region

// Flags: bits 0-28 minimum size of a free remainder (rounded up to 8, at least 16).
inline constexpr uint32_t XQRANGE_FLAG_MINIMUM_MASK = 0x1FFFFFFFu;
inline constexpr uint32_t XQRANGE_FLAG_EXACT = 1u << 29;       // take exactly the range asked for
inline constexpr uint32_t XQRANGE_FLAG_FILL_FREED = 1u << 30;  // stamp freed memory
inline constexpr uint32_t XQRANGE_FLAG_FILL_ALLOCATED = 1u << 31;

// Placement modes of XQRangeAllocator_Allocate.
inline constexpr int XQRANGE_FIRST_FIT = 0;
inline constexpr int XQRANGE_LAST_FIT = 1;  // at the top of the last fitting block
inline constexpr int XQRANGE_BEST_FIT = 2;  // least waste

struct XQRANGE_ALLOCATOR {
    uintptr_t regionStart;
    uintptr_t regionEnd;
    uintptr_t firstFree;
    uint64_t bytesInUse;
    uint64_t bytesFree;
    uint64_t peakBytesInUse;
    uint32_t freeBlocks;
    uint32_t peakFreeBlocks;
    uint32_t flags;
    uint64_t freedPattern;
    uint64_t allocatedPattern;
};

void XQRangeAllocator_Init(XQRANGE_ALLOCATOR* allocator);
// Hands memory to the allocator: widens the region, counts it in use, then frees it.
void XQRangeAllocator_AddMemory(XQRANGE_ALLOCATOR* allocator, void* start, uint64_t size);
// Takes a range for `size` bytes of data after a header of `headerSize` bytes, the data aligned
// to `alignment` (sizes and alignment are rounded up to 8; the alignment must be a power of two).
// Returns the start of the range taken (null when nothing fits) and its size in *sizeOut.
void* XQRangeAllocator_Allocate(XQRANGE_ALLOCATOR* allocator, uint64_t size, uint64_t* sizeOut, uint64_t alignment,
                                uint64_t headerSize, int mode);
// Takes [start, end) out of the free block `block` (whose predecessor is `previous`, or null).
void* XQRangeAllocator_Take(XQRANGE_ALLOCATOR* allocator, uint64_t* sizeOut, uintptr_t start, uintptr_t end,
                            uintptr_t block, uintptr_t previous);
// Frees a range; returns how many bytes became free (parts already free or outside the region
// are left alone, as are isolated pieces too small to hold a free block).
uint64_t XQRangeAllocator_Free(XQRANGE_ALLOCATOR* allocator, void* start, uint64_t size);
// Writes an 8-byte pattern over a range, aligned to addresses (byte at x gets pattern byte x % 8).
void XQRangeAllocator_Fill(void* start, uint64_t pattern, uint64_t size);
