#include "engine/graphics/device/external_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/graphics/device/graphics_heap.h"

namespace {

using NODE = XQEXTERNALHEAP_NODE;

struct Counts {
    uint32_t freeCount;
    uint64_t freeBytes;
    uint32_t allocatedCount;
};
Counts CountsOf(XQEXTERNALHEAP& heap) {
    return {heap.GetFreeBlockCount(), heap.GetFreeBytes(), heap.GetAllocatedBlockCount()};
}

TEST(ExternalHeap, DescriptorRangeFillsExactlyFromZero) {
    XQEXTERNALHEAP heap(nullptr, nullptr, "descriptors");
    ASSERT_NE(heap.AddRegionNode(0, 1000, 1, __LINE__, 0, nullptr), nullptr);
    NODE* all = heap.AllocateNodeLocked(1000, 1, 0, 1, __LINE__);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->start, 0u);
    EXPECT_EQ(all->size, 1000u);
    EXPECT_EQ(heap.GetFreeBytes(), 0u);
    EXPECT_EQ(heap.AllocateNodeLocked(1, 1, 0, 1, __LINE__), nullptr);
    EXPECT_EQ(XQExternalHeapNode_GetHeap(all), &heap);
    EXPECT_EQ(heap.FreeNodeLocked(all, 0, 0), 1);
    EXPECT_EQ(heap.GetFreeBytes(), 1000u);
    EXPECT_EQ(heap.GetFreeBlockCount(), 1u);
    EXPECT_EQ(heap.CheckIntegrity(0), 1);
}

TEST(ExternalHeap, PlacementAndAlignment) {
    XQEXTERNALHEAP heap(nullptr, nullptr, "placement");
    ASSERT_NE(heap.AddRegionNode(0x1000, 0x1000, 1, __LINE__, 0, nullptr), nullptr);
    // Top placement with alignment 1 takes the highest entries and leaves one free block below.
    NODE* top = heap.AllocateNode(100, 1, XQEXTERNALHEAP_FLAG_HIGHEST, 1, __LINE__);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->start, 0x2000u - 100);
    EXPECT_EQ(top->size, 100u);
    EXPECT_EQ(heap.GetFreeBlockCount(), 1u);
    EXPECT_EQ(heap.GetFreeBytes(), 0x1000u - 100);
    // Bottom placement rounds the start up; with exact blocks the gap stays free.
    NODE* small = heap.AllocateNode(3, 1, 0, 1, __LINE__);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->start, 0x1000u);
    NODE* aligned = heap.AllocateNode(16, 256, 0, 1, __LINE__);
    ASSERT_NE(aligned, nullptr);
    EXPECT_EQ(aligned->start, 0x1100u);
    EXPECT_EQ(heap.GetBlockAlignment(reinterpret_cast<void*>(0x1105)), 256u);
    EXPECT_EQ(heap.GetFreeBlockCount(), 2u);
    // Top placement alone keeps the first fit (the smallest class): the block goes to the top of
    // the gap below the aligned block, aligned down.
    NODE* topAligned = heap.AllocateNode(10, 64, XQEXTERNALHEAP_FLAG_TOP, 1, __LINE__);
    ASSERT_NE(topAligned, nullptr);
    EXPECT_EQ(topAligned->start, (0x1100u - 10) & ~63u);
    // Bad alignments are refused.
    EXPECT_EQ(heap.AllocateNode(1, 3, 0, 1, __LINE__), nullptr);
    EXPECT_EQ(heap.AllocateNode(1, 0x80000000u, 0, 1, __LINE__), nullptr);
    EXPECT_EQ(heap.CheckIntegrity(0), 1);
}

TEST(ExternalHeap, WithoutExactBlocksTheGapJoinsTheBlock) {
    XQEXTERNALHEAP heap(nullptr, nullptr, "gaps");
    heap.options &= static_cast<uint8_t>(~XQEXTERNALHEAP_OPTION_EXACT_BLOCKS);
    ASSERT_NE(heap.AddRegionNode(0x1001, 0x1000, 1, __LINE__, 0, nullptr), nullptr);
    void* address = heap._Allocate(32, 16, 0, 1, __LINE__);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(address), 0x1010u);
    NODE* node = heap.FindAllocated(0x1010);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->start, 0x1001u);
    EXPECT_EQ(node->frontGap, 1);
    EXPECT_EQ(heap.GetSpareSize(address), 0xFu);
    EXPECT_EQ(heap.GetBlockSize(address), 32u);
    // Only the handed-out address frees the block.
    heap._Free(reinterpret_cast<void*>(0x1001), 0, 0);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 1u);
    heap._Free(address, 0, 0);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 0u);
    EXPECT_EQ(heap.GetFreeBlockCount(), 1u);
    EXPECT_EQ(heap.GetFreeBytes(), 0x1000u);
}

TEST(ExternalHeap, NeighboursMergeInEitherOrderButNotAcrossRegions) {
    for (int order = 0; order < 3; ++order) {
        XQEXTERNALHEAP heap(nullptr, nullptr, "merge");
        ASSERT_NE(heap.AddRegionNode(0, 1024, 1, __LINE__, 0, nullptr), nullptr);
        Counts before = CountsOf(heap);
        NODE* a = heap.AllocateNode(100, 1, 0, 1, __LINE__);
        NODE* b = heap.AllocateNode(100, 1, 0, 1, __LINE__);
        NODE* c = heap.AllocateNode(100, 1, 0, 1, __LINE__);
        ASSERT_TRUE(a && b && c);
        std::vector<NODE*> frees = order == 0   ? std::vector<NODE*>{a, b, c}
                                   : order == 1 ? std::vector<NODE*>{c, b, a}
                                                : std::vector<NODE*>{a, c, b};
        for (NODE* node : frees) {
            EXPECT_EQ(heap.FreeNode(node, 0, 0), 1);
            EXPECT_EQ(heap.CheckIntegrity(0), 1);
        }
        Counts after = CountsOf(heap);
        EXPECT_EQ(after.freeCount, before.freeCount) << order;
        EXPECT_EQ(after.freeBytes, before.freeBytes) << order;
        EXPECT_EQ(after.allocatedCount, 0u);
    }
    // Two touching regions keep their own free blocks.
    XQEXTERNALHEAP heap(nullptr, nullptr, "regions");
    ASSERT_NE(heap.AddRegionNode(0, 100, 1, __LINE__, 0, nullptr), nullptr);
    ASSERT_NE(heap.AddRegionNode(100, 100, 1, __LINE__, 0, nullptr), nullptr);
    NODE* low = heap.AllocateNodeAt(50, 50, 0, 1, __LINE__);
    NODE* high = heap.AllocateNodeAt(100, 50, 0, 1, __LINE__);
    ASSERT_TRUE(low && high);
    EXPECT_EQ(heap.AllocateNodeAt(90, 20, 0, 1, __LINE__), nullptr);  // would cross into the next region
    heap.FreeNode(low, 0, 0);
    heap.FreeNode(high, 0, 0);
    EXPECT_EQ(heap.GetFreeBlockCount(), 2u);
    EXPECT_EQ(heap.GetLargestFreeBlock(1), 100u);
    EXPECT_EQ(heap.CheckIntegrity(0), 1);
}

TEST(ExternalHeap, RefusedRequestsChangeNothing) {
    XQEXTERNALHEAP heap(nullptr, nullptr, "one");
    XQEXTERNALHEAP other(nullptr, nullptr, "two");
    ASSERT_NE(heap.AddRegionNode(0, 256, 1, __LINE__, 0, nullptr), nullptr);
    ASSERT_NE(other.AddRegionNode(0, 256, 1, __LINE__, 0, nullptr), nullptr);
    NODE* mine = heap.AllocateNode(64, 1, 0, 1, __LINE__);
    NODE* theirs = other.AllocateNode(64, 1, 0, 1, __LINE__);
    ASSERT_TRUE(mine && theirs);
    Counts before = CountsOf(heap);
    EXPECT_EQ(heap.FreeNode(theirs, 0, 0), 0);              // another heap's record
    EXPECT_EQ(heap.FreeNode(heap.FindFree(100), 0, 0), 0);  // a free record
    EXPECT_EQ(heap.FreeNode(nullptr, 0, 0), 0);
    EXPECT_EQ(heap.AllocateNodeAt(10, 4, 0, 1, __LINE__), nullptr);     // inside an allocated block
    EXPECT_EQ(heap.AllocateNodeAt(200, 100, 0, 1, __LINE__), nullptr);  // past the free block's end
    EXPECT_EQ(heap.AddRegionNode(~uint64_t{0} - 10, 20, 1, __LINE__, 0, nullptr), nullptr);  // wraps
    EXPECT_EQ(heap.AddRegionNode(5000, 0, 1, __LINE__, 0, nullptr), nullptr);
    Counts after = CountsOf(heap);
    EXPECT_EQ(after.freeCount, before.freeCount);
    EXPECT_EQ(after.freeBytes, before.freeBytes);
    EXPECT_EQ(after.allocatedCount, before.allocatedCount);
    EXPECT_EQ(other.GetAllocatedBlockCount(), 1u);
    EXPECT_EQ(heap.CheckIntegrity(0), 1);
}

TEST(ExternalHeap, GrowsFromTheBackingHeapOnlyWhenFragmented) {
    XQHEAPINTERFACE* system = XQHeap_GetSystemAllocatorHeap();
    XQEXTERNALHEAP heap(nullptr, system, "growing");
    heap.chunkSize = 4096;
    heap.options |= XQEXTERNALHEAP_OPTION_RETURN_FREE_REGIONS;
    ASSERT_NE(heap.AddRegionNode(0x10000, 300, 1, __LINE__, 0, nullptr), nullptr);
    NODE* middle = heap.AllocateNodeAt(0x10000 + 100, 100, 0, 1, __LINE__);
    ASSERT_NE(middle, nullptr);
    // Larger than the free total: refused at once, no region added.
    EXPECT_EQ(heap.AllocateNode(201, 1, 0, 1, __LINE__), nullptr);
    EXPECT_EQ(heap.GetManagedBytes(), 300u);
    // Fits the free total but no free block: a chunk comes from the backing heap.
    NODE* grown = heap.AllocateNode(150, 1, 0, 1, __LINE__);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(heap.GetManagedBytes(), 300u + 4096);
    EXPECT_EQ(heap.regions.count, 2);
    EXPECT_EQ(heap.CheckIntegrity(0), 1);
    // Freeing the only block of the drawn region gives the region back.
    EXPECT_EQ(heap.FreeNode(grown, 0, 0), 1);
    EXPECT_EQ(heap.regions.count, 1);
    EXPECT_EQ(heap.GetManagedBytes(), 300u);
    EXPECT_EQ(heap.CheckIntegrity(0), 1);
    // A size limit stops growth.
    heap.sizeLimit = 300;
    EXPECT_EQ(heap.AllocateNode(150, 1, 0, 1, __LINE__), nullptr);
}

TEST(ExternalHeap, SingleGrowableRegionExtends) {
    XQEXTERNALHEAP heap(nullptr, nullptr, "single");
    heap.growthFlags = XQEXTERNALHEAP_GROW_SINGLE_REGION;
    NODE* first = heap.AllocateNodeAt(1000, 10, 0, 1, __LINE__);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->start, 1000u);
    NODE* below = heap.AllocateNodeAt(900, 10, 0, 1, __LINE__);
    ASSERT_NE(below, nullptr);
    uintptr_t low = 0, high = 0;
    heap.GetAddressRange(&low, &high);
    EXPECT_EQ(low, 900u);
    EXPECT_EQ(high, 1010u);
    // More than the free total is refused before any growth.
    EXPECT_EQ(heap.AllocateNode(500, 1, 0, 1, __LINE__), nullptr);
    // Enough free space in all, but no aligned fit: the region grows up to hold the block.
    NODE* beyond = heap.AllocateNode(80, 64, 0, 1, __LINE__);
    ASSERT_NE(beyond, nullptr);
    EXPECT_EQ(beyond->start, 1024u);
    EXPECT_EQ(heap.GetManagedBytes(), 1104u - 900);
    EXPECT_EQ(heap.CheckIntegrity(0), 1);
}

TEST(ExternalHeap, WalksAndQueries) {
    XQEXTERNALHEAP heap(nullptr, nullptr, "walk");
    {
        XQHEAP_WALK walk(&heap, 0, 0, 0, 0);
        EXPECT_EQ(heap.WalkBegin(&walk), nullptr);
    }
    ASSERT_NE(heap.AddRegionNode(5000, 100, 1, __LINE__, 7, nullptr), nullptr);
    ASSERT_NE(heap.AddRegionNode(0, 100, 1, __LINE__, 0, nullptr), nullptr);
    NODE* a = heap.AllocateNodeAt(10, 10, 0x21, 1, 42);
    NODE* b = heap.AllocateNodeAt(5050, 10, 0, 1, 43);
    ASSERT_TRUE(a && b);
    heap.SetBlockTag(reinterpret_cast<void*>(15), 0xABC);
    EXPECT_EQ(heap.GetBlockTag(reinterpret_cast<void*>(10)), 0xABCu);
    EXPECT_EQ(heap.GetBlockMode(reinterpret_cast<void*>(10)), 0x21);
    EXPECT_EQ(heap.GetBlockLine(reinterpret_cast<void*>(19)), 42);
    EXPECT_EQ(heap.IsFreeBlock(reinterpret_cast<void*>(25)), 1);
    EXPECT_EQ(heap.IsFreeBlock(reinterpret_cast<void*>(15)), 0);
    EXPECT_EQ(heap.Contains(reinterpret_cast<void*>(150)), 0);
    EXPECT_EQ(heap.Contains(reinterpret_cast<void*>(5099)), 1);
    EXPECT_EQ(heap.IsValidBlock(reinterpret_cast<void*>(5055)), 1);

    // Regions in address order, then every block once in address order.
    XQHEAP_WALK walk(&heap, 0, 0, 0, 0);
    std::vector<std::pair<uint64_t, uint32_t>> seen;
    std::set<NODE*> unique;
    for (NODE* node = heap.WalkBegin(&walk); node != nullptr; node = heap.WalkNext(&walk)) {
        seen.emplace_back(node->start, node->Kind());
        unique.insert(node);
    }
    std::vector<std::pair<uint64_t, uint32_t>> expected = {{0, 3},  {5000, 3}, {0, 2},    {10, 1},
                                                           {20, 2}, {5000, 2}, {5050, 1}, {5060, 2}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(unique.size(), seen.size());
    XQHEAP_WALK freeWalk(&heap, 1, 0, 0, 1);
    int freeCount = 0;
    for (NODE* node = heap.WalkBegin(&freeWalk); node != nullptr; node = heap.WalkNext(&freeWalk)) {
        EXPECT_EQ(node->Kind(), NODE::KIND_FREE);
        ++freeCount;
    }
    EXPECT_EQ(freeCount, 4);
    // Region keys follow the regions when they are put in order.
    EXPECT_EQ(heap.regions.array[a->regionIndex]->start, 0u);
    EXPECT_EQ(heap.regions.array[b->regionIndex]->start, 5000u);
    EXPECT_EQ(heap.CheckIntegrity(0), 1);
    // A wholly free region is removed by its start.
    heap.FreeNode(b, 0, 0);
    EXPECT_EQ(heap.RemoveRegion(reinterpret_cast<void*>(5000), 0, 0), 1);
    EXPECT_EQ(heap.GetManagedBytes(), 100u);
    EXPECT_EQ(heap.regions.array[a->regionIndex]->start, 0u);
    EXPECT_EQ(heap.CheckIntegrity(0), 1);
    heap.Clear();
    EXPECT_EQ(heap.GetManagedBytes(), 0u);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 0u);
}

TEST(ExternalHeap, RandomTrafficKeepsTheInvariants) {
    XQEXTERNALHEAP heap(nullptr, nullptr, "random");
    ASSERT_NE(heap.AddRegionNode(0, 1 << 20, 1, __LINE__, 0, nullptr), nullptr);
    ASSERT_NE(heap.AddRegionNode(1 << 20, 1 << 16, 1, __LINE__, 0, nullptr), nullptr);
    std::mt19937 random(7);
    std::vector<NODE*> live;
    const uint32_t placements[] = {0, XQEXTERNALHEAP_FLAG_HIGHEST, XQEXTERNALHEAP_FLAG_LARGEST,
                                   XQEXTERNALHEAP_FLAG_BOTTOM};
    for (int step = 0; step < 4000; ++step) {
        if (live.empty() || random() % 3 != 0) {
            uint64_t size = 1 + random() % 5000;
            uint32_t alignment = 1u << (random() % 9);
            if (NODE* node = heap.AllocateNode(size, alignment, placements[random() % 4], 1, __LINE__)) {
                EXPECT_EQ(node->start % alignment, 0u);
                live.push_back(node);
            }
        } else {
            size_t which = random() % live.size();
            EXPECT_EQ(heap.FreeNode(live[which], 0, 0), 1);
            live[which] = live.back();
            live.pop_back();
        }
        if (step % 200 == 0) {
            ASSERT_EQ(heap.CheckIntegrity(0), 1) << step;
        }
    }
    uint64_t liveBytes = 0;
    for (NODE* node : live) liveBytes += node->size;
    EXPECT_EQ(heap.GetAllocatedBytes(), liveBytes);
    EXPECT_EQ(heap.GetAllocatedBytes() + heap.GetFreeBytes(), heap.GetManagedBytes());
    for (NODE* node : live) heap.FreeNode(node, 0, 0);
    EXPECT_EQ(heap.GetFreeBlockCount(), 2u);
    EXPECT_EQ(heap.CheckIntegrity(0), 1);
    EXPECT_EQ(get_global_heap()->CheckIntegrity(0), 1);  // the bookkeeping heap stays sound
}

TEST(GraphicsHeap, FollowsTheEngineFlag) {
    XQHeap_UseGlobalHeap() = 0;
    EXPECT_EQ(XQGraphics_GetHeap(), XQHeap_GetMallocHeap());
    XQHeap_UseGlobalHeap() = 1;
    EXPECT_EQ(XQGraphics_GetHeap(), get_global_heap());
    XQHeap_UseGlobalHeap() = 0;
}

}  // namespace
