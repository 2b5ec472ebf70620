#include "engine/base/heap/arena_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/heap/heap.h"

namespace {

bool Aligned(const void* p, uintptr_t alignment) { return (reinterpret_cast<uintptr_t>(p) & (alignment - 1)) == 0; }

TEST(ArenaHeap, BlocksAreOrdinaryBlocksThatDoNotOverlap) {
    XQARENAHEAP arena(4096);
    ASSERT_TRUE(arena.IsUsable());
    // Sizes around the 16-byte steps, zero included, and more than one chunk's worth in all.
    const uint64_t sizes[] = {0, 1, 7, 8, 9, 15, 16, 17, 24, 31, 32, 33, 100, 1000, 3000};
    std::vector<std::pair<uint8_t*, uint64_t>> blocks;
    for (int round = 0; round < 8; ++round) {
        for (uint64_t size : sizes) {
            void* viaEntry = XQHeap_Allocate(&arena, size, 0, 0, 1, __LINE__, 0);
            void* carved = arena.Carve(size);
            for (void* p : {viaEntry, carved}) {
                ASSERT_NE(p, nullptr);
                EXPECT_TRUE(Aligned(p, 16));
                EXPECT_EQ(XQHeap_GetOwner(p), &arena);
                EXPECT_EQ(arena.GetBlockSize(p), size);
                EXPECT_TRUE(arena.IsValidBlock(p));
                auto* bytes = static_cast<uint8_t*>(p);
                std::memset(bytes, static_cast<int>(blocks.size() & 0xFF), size);
                blocks.emplace_back(bytes, size);
            }
        }
    }
    EXPECT_GT(arena.GetChunkCount(), 1u);
    EXPECT_EQ(arena.GetAllocatedBlockCount(), blocks.size());
    // Every block still holds its own fill, and its header still names the heap and its size.
    for (size_t i = 0; i < blocks.size(); ++i) {
        for (uint64_t k = 0; k < blocks[i].second; ++k) ASSERT_EQ(blocks[i].first[k], i & 0xFF) << i;
        EXPECT_EQ(XQHeap_GetOwner(blocks[i].first), &arena);
        EXPECT_EQ(arena.GetBlockSize(blocks[i].first), blocks[i].second);
    }
    // Releasing single blocks does nothing and never fails.
    for (auto& b : blocks) XQHeap_Free(b.first);
    EXPECT_EQ(blocks[3].first[0], 3);  // a block of one byte
    int local = 0;
    EXPECT_FALSE(arena.IsValidBlock(&local));
}

TEST(ArenaHeap, LargeAndAlignedRequests) {
    XQARENAHEAP arena(4096);
    void* small = arena.Carve(10);
    void* large = XQHeap_Allocate(&arena, 100000, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(arena.GetBlockSize(large), 100000u);
    std::memset(large, 0xAB, 100000);
    void* wide = XQHeap_Allocate(&arena, 48, 256, 0, 1, __LINE__, 0);
    ASSERT_NE(wide, nullptr);
    EXPECT_TRUE(Aligned(wide, 256));
    EXPECT_EQ(XQHeap_GetOwner(wide), &arena);
    void* zeroed = XQHeap_Allocate(&arena, 64, 0, XQHEAP_FLAG_ZERO, 1, __LINE__, 0);
    ASSERT_NE(zeroed, nullptr);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(static_cast<uint8_t*>(zeroed)[i], 0);
    EXPECT_NE(small, large);
    EXPECT_GE(arena.GetManagedBytes(), 100000u + 4096u);
}

TEST(ArenaHeap, ReallocateGrowsTheNewestBlockInPlaceAndCopiesOthers) {
    XQARENAHEAP arena(1 << 16);
    auto* older = static_cast<char*>(arena.Carve(20));
    std::memcpy(older, "older block contents", 20);
    auto* newest = static_cast<char*>(arena.Carve(20));
    std::memcpy(newest, "newest block content", 20);

    void* grown = XQHeap_Reallocate(&arena, newest, 200, 0, 0, 1, __LINE__, 0);
    EXPECT_EQ(grown, newest);
    EXPECT_EQ(arena.GetBlockSize(grown), 200u);
    EXPECT_EQ(std::memcmp(grown, "newest block content", 20), 0);

    void* moved = XQHeap_Reallocate(&arena, older, 100, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, older);
    EXPECT_EQ(std::memcmp(moved, "older block contents", 20), 0);
    // The grown block was not overwritten by the moved one.
    EXPECT_EQ(std::memcmp(grown, "newest block content", 20), 0);

    void* shrunk = XQHeap_Reallocate(&arena, grown, 8, 0, 0, 1, __LINE__, 0);
    EXPECT_EQ(shrunk, grown);
    EXPECT_EQ(arena.GetBlockSize(shrunk), 8u);
    // A block larger than any chunk moves to a chunk of its own.
    void* huge = XQHeap_Reallocate(&arena, moved, 1 << 20, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(std::memcmp(huge, "older block contents", 20), 0);
}

TEST(ArenaHeap, ResetKeepsChunksAndReleaseReturnsThem) {
    XQHEAPINTERFACE* system = XQHeap_GetSystemAllocatorHeap();
    uint32_t systemBlocks = system->GetAllocatedBlockCount();
    {
        XQARENAHEAP arena(4096);
        void* first = arena.Carve(100);
        for (int i = 0; i < 100; ++i) ASSERT_NE(arena.Carve(100), nullptr);
        uint32_t chunks = arena.GetChunkCount();
        uint64_t managed = arena.GetManagedBytes();
        EXPECT_GT(chunks, 2u);
        EXPECT_GT(arena.GetAllocatedBytes(), 100u * 100u);

        arena.Reset();
        EXPECT_EQ(arena.GetAllocatedBlockCount(), 0u);
        EXPECT_EQ(arena.GetAllocatedBytes(), 0u);
        EXPECT_EQ(arena.Carve(100), first);  // the memory is used again
        for (int i = 0; i < 100; ++i) ASSERT_NE(arena.Carve(100), nullptr);
        EXPECT_EQ(arena.GetChunkCount(), chunks);
        EXPECT_EQ(arena.GetManagedBytes(), managed);
        EXPECT_GE(arena.GetPeakAllocatedBytes(), 100u * 100u);

        arena.Release();
        EXPECT_EQ(arena.GetChunkCount(), 0u);
        EXPECT_EQ(arena.GetManagedBytes(), 0u);
        EXPECT_EQ(system->GetAllocatedBlockCount(), systemBlocks);
        // Usable again after a release; the destructor gives the new chunk back.
        EXPECT_NE(arena.Carve(5000), nullptr);
    }
    EXPECT_EQ(system->GetAllocatedBlockCount(), systemBlocks);
}

TEST(ArenaHeap, ChunksComeFromTheParentHeap) {
    XQARENAHEAP parent(1 << 16);
    XQARENAHEAP child(4096, &parent);
    void* block = child.Carve(64);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(XQHeap_GetOwner(block), &child);
    EXPECT_EQ(parent.GetAllocatedBlockCount(), 1u);
    EXPECT_TRUE(parent.Contains(block));
}

}  // namespace
