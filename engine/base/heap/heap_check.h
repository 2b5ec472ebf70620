#pragma once
// Verification of a free-list heap: walks every region and block and reports what it finds on
// channel "XQLIBRARY", sub-channel "XQHEAP", through the assert entry point, going on after each
// finding. Checks: region records (alignment, range, ascending order), every block header
// (XQHEAP::CheckNode), the neighbours of free blocks (never a free block or padding on the side
// it would have merged with), the free-list bitmaps against the list heads, and the block tallies
// against the heap's counters. Returns the number of findings (0: the heap is sound). Call it
// holding the heap's lock. Nothing is changed.

#include <cstdint>

class XQHEAP;

int XQHeap_VerifyFreeListHeap(XQHEAP* heap, uint32_t fileHash, int line);
