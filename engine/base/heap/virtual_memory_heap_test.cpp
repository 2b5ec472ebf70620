#include "engine/base/heap/virtual_memory_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "engine/base/boot/boot.h"
#include "engine/base/heap/heap.h"

namespace {

TEST(VirtualMemoryHeap, SizesRoundToTheGranularity) {
    XQVIRTUALMEMORY_HEAP heap(65536);
    struct {
        uint64_t asked, reserved;
    } cases[] = {{1, 65536}, {65536, 65536}, {65537, 131072}, {200000, 262144}};
    for (const auto& c : cases) {
        auto* block = static_cast<unsigned char*>(XQHeap_Allocate(&heap, c.asked, 0, 0, 1, __LINE__, 0));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 4096, 0u);
        EXPECT_EQ(heap.GetBlockSize(block), c.reserved);
        EXPECT_EQ(heap.GetBlockSize(block + 1), 0u);  // inside, not the start
        EXPECT_TRUE(heap.Owns(block));
        std::memset(block, 0x5A, c.reserved);  // all of it is committed
        XQHeap_FreeIn(&heap, block, 1, __LINE__);
        EXPECT_FALSE(heap.Owns(block));
    }
    EXPECT_EQ(XQHeap_Allocate(&heap, 0, 0, 0, 1, __LINE__, 0), nullptr);
    XQHeap_FreeIn(&heap, &heap, 1, __LINE__);  // not an allocation: ignored
}

TEST(VirtualMemoryHeap, SideTableKeepsManyAllocations) {
    XQVIRTUALMEMORY_HEAP heap;
    std::vector<std::pair<void*, uint64_t>> blocks;
    for (uint64_t i = 1; i <= 600; ++i) {
        void* block = XQHeap_Allocate(&heap, i * 100, 0, 0, 1, __LINE__, 0);
        ASSERT_NE(block, nullptr);
        blocks.push_back({block, (i * 100 + heap.granularity - 1) / heap.granularity * heap.granularity});
    }
    std::shuffle(blocks.begin(), blocks.end(), std::mt19937(5));
    for (size_t i = 0; i < blocks.size(); ++i) {
        for (size_t j = i; j < blocks.size(); j += 37) ASSERT_EQ(heap.GetBlockSize(blocks[j].first), blocks[j].second);
        XQHeap_FreeIn(&heap, blocks[i].first, 1, __LINE__);
        ASSERT_EQ(heap.GetBlockSize(blocks[i].first), 0u);
    }
}

TEST(VirtualMemoryHeap, OneSharedInstance) {
    XQVIRTUALMEMORY_HEAP* heap = XQVirtualMemoryHeap_Get();
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(XQVirtualMemoryHeap_Get(), heap);
    EXPECT_EQ(XQBOOT::GetGlobalModuleData()->Find(0xD0B16502u, nullptr), heap);
    EXPECT_GE(heap->granularity, 4096u);
    EXPECT_EQ(XQHeap_ReservationSize(), 1ull << 40);
}

}  // namespace
