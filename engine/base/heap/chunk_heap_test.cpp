#include "engine/base/heap/chunk_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"

namespace {

bool Aligned(const void* p) { return (reinterpret_cast<uintptr_t>(p) & 15) == 0; }

TEST(ChunkHeap, CarvedBlocksAreOrdinaryBlocksAndTheirChunksGoBackWithTheLastOne) {
    XQHEAP parent(0, get_global_heap(), "chunk parent");
    XQCHUNKHEAP* heap = XQChunkHeap_Get();
    ASSERT_TRUE(heap->IsUsable());
    const uint32_t chunksBefore = heap->GetChunkCount();
    std::vector<std::pair<uint8_t*, uint64_t>> blocks;
    {
        XQCHUNKHEAP_CARVER carver(&parent, 100);
        // Sizes around the 16-byte steps, zero included, and several chunks' worth in all.
        const uint64_t sizes[] = {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 200, 1000, 3000};
        for (int round = 0; round < 40; ++round) {
            for (uint64_t size : sizes) {
                auto* p = static_cast<uint8_t*>(carver.Carve(size));
                ASSERT_NE(p, nullptr);
                EXPECT_TRUE(Aligned(p));
                EXPECT_EQ(XQHeap_GetOwner(p), heap);
                EXPECT_EQ(heap->GetBlockSize(p), size);
                EXPECT_TRUE(heap->IsValidBlock(p));
                std::memset(p, static_cast<int>(blocks.size() & 0xFF), size);
                blocks.emplace_back(p, size);
            }
        }
        EXPECT_GT(heap->GetChunkCount(), chunksBefore + 1);
    }
    // The carver is gone; its blocks are not. Every block still holds its own fill.
    for (size_t i = 0; i < blocks.size(); ++i)
        for (uint64_t k = 0; k < blocks[i].second; ++k) ASSERT_EQ(blocks[i].first[k], i & 0xFF) << i;
    // Released out of order, half from another thread: the chunks go back to the parent once,
    // when their last block goes, and nothing of the parent is left in use.
    std::thread other([&] {
        for (size_t i = 0; i < blocks.size(); i += 2) XQHeap_FreeEx(blocks[i].first, 0, 0);
    });
    for (size_t i = blocks.size(); i-- > 0;)
        if (i % 2 == 1) XQHeap_FreeEx(blocks[i].first, 0, 0);
    other.join();
    EXPECT_EQ(heap->GetChunkCount(), chunksBefore);
    EXPECT_EQ(parent.GetAllocatedBlockCount(), 0u);
}

TEST(ChunkHeap, OneLiveBlockKeepsOnlyItsOwnChunk) {
    XQHEAP parent(0, get_global_heap(), "chunk parent");
    void* survivor = nullptr;
    std::vector<void*> others;
    {
        XQCHUNKHEAP_CARVER carver(&parent, XQCHUNKHEAP_CARVER::MIN_CHUNK);
        survivor = carver.Carve(40);
        for (int i = 0; i < 200; ++i) others.push_back(carver.Carve(100));
    }
    for (void* p : others) XQHeap_FreeEx(p, 0, 0);
    EXPECT_EQ(parent.GetAllocatedBlockCount(), 1u);  // the survivor's chunk
    std::memset(survivor, 0x5A, 40);
    XQHeap_FreeEx(survivor, 0, 0);
    EXPECT_EQ(parent.GetAllocatedBlockCount(), 0u);
}

TEST(ChunkHeap, LargeRequestsAndGrowthUseTheParentHeap) {
    XQHEAP parent(0, get_global_heap(), "chunk parent");
    XQCHUNKHEAP_CARVER carver(&parent);
    void* large = carver.Carve(XQCHUNKHEAP_CARVER::MAX_CARVED + 1);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(XQHeap_GetOwner(large), &parent);
    XQHeap_FreeEx(large, 0, 0);

    auto* small = static_cast<char*>(carver.Carve(24));
    std::memcpy(small, "twenty-three characters", 24);
    // Shrinking stays in place; growing moves the block to the heap the caller names.
    EXPECT_EQ(XQHeap_Reallocate(&parent, small, 10, 0, 0, 0, 0, 0), small);
    EXPECT_EQ(XQChunkHeap_Get()->GetBlockSize(small), 10u);
    auto* grown = static_cast<char*>(XQHeap_Reallocate(&parent, small, 4000, 0, 0, 0, 0, 0));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(XQHeap_GetOwner(grown), &parent);
    EXPECT_EQ(std::memcmp(grown, "twenty-thr", 10), 0);
    XQHeap_FreeEx(grown, 0, 0);
    // A plain allocation from the chunk heap itself has no carver to serve it.
    EXPECT_EQ(XQHeap_Allocate(XQChunkHeap_Get(), 16, 0, 0, 0, 0, 0), nullptr);
}

}  // namespace
