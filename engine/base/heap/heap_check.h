#pragma once
// Integrity check of a free-list heap, the work behind XQHEAP::_CheckIntegrity. Every finding is
// reported on channel "XQLIBRARY", sub-channel "XQHEAP", through the assert entry point. Call both
// holding the heap's lock; neither allocates.

#include <cstdint>

class XQHEAP;

// Mends what a stray write can damage, then rebuilds the free lists: the region ring (next and
// previous pointers), the last region's tail, region memory records, end sentinels, block sizes
// (from whichever of the forward or backward size walk gets through a region), heap indexes and
// slack flags. Returns 0, leaving the rest as found, when the damage cannot be mended (the region
// list lost, a region's tail or both size walks broken); else 1.
int XQHeap_RepairFreeListHeap(XQHEAP* heap, uint32_t fileHash, int line);

// Walks every region and block and reports what it finds, going on after each finding: region
// records (alignment, range, ascending order), every block header (XQHEAP::CheckNode), the
// neighbours of free blocks (never a free block or padding on the side it would have merged with),
// the guard bytes of allocated blocks at fill level 3 or more, the block tallies against the
// heap's counters, the bitmaps against the list heads and every listed block's size class. With
// `writeTotals` set the totals found on the free lists are written into the free counters, and,
// when every block could be walked, the allocated tallies into the allocated counters.
// Returns the number of findings (0: the heap is sound).
int XQHeap_VerifyFreeListHeap(XQHEAP* heap, uint32_t fileHash, int line, int writeTotals = 0);
