#include "engine/base/heap/pool_heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "engine/base/heap/callback_heap.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kFile = 1;

void* Malloc(uint64_t size) { return std::malloc(size); }
void* Realloc(void* p, uint64_t size) { return std::realloc(p, size); }
void Release(void* p) { std::free(p); }
void* Fail(uint64_t) { return nullptr; }

void* Allocate(XQPOOLHEAP& pool) { return XQHeap_Allocate(&pool, 32, 0, 0, kFile, __LINE__, 0); }
void Free(XQPOOLHEAP& pool, void* block) { XQHeap_FreeIn(&pool, block, kFile, __LINE__); }

// A free-list heap over a buffer: it shrinks blocks in place, as the engine's heaps do.
struct ParentHeap {
    ParentHeap() { EXPECT_EQ(heap.AddRegion(buffer, sizeof buffer, kFile, __LINE__, 0, nullptr), 1); }
    alignas(16) unsigned char buffer[1 << 20];
    XQHEAP heap{1};
};

TEST(PoolHeap, PageCapacityWithAndWithoutBitmaps) {
    alignas(64) static unsigned char region[0x8000];
    struct {
        int bitmaps;
        uint32_t blocks;
    } cases[] = {{0, 1021}, {1, 1017}};
    for (const auto& c : cases) {
        XQPOOLHEAP pool(region, sizeof region, 32, 8, c.bitmaps);
        EXPECT_EQ(pool.GetFreeBlockCount(), c.blocks);
        EXPECT_EQ(pool.GetManagedBytes(), c.blocks * 32ull);
        std::vector<void*> blocks;
        while (void* b = Allocate(pool)) blocks.push_back(b);
        ASSERT_EQ(blocks.size(), c.blocks);
        for (size_t i = 1; i < blocks.size(); ++i)
            ASSERT_EQ(static_cast<char*>(blocks[i]), static_cast<char*>(blocks[i - 1]) + 32);  // address order
        EXPECT_EQ(pool.GetAllocatedBytes(), c.blocks * 32ull);
        for (void* b : blocks) Free(pool, b);
    }
}

TEST(PoolHeap, SmallSizesAreRaisedAndReuseIsLastInFirstOut) {
    alignas(16) static unsigned char region[4096];
    XQPOOLHEAP pool(region + 3, sizeof region - 3, 10, 2, 0);
    EXPECT_EQ(pool.blockSize, 16u);
    EXPECT_EQ(pool.alignment, 8u);
    void* a = Allocate(pool);
    void* b = Allocate(pool);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 8, 0u);
    EXPECT_EQ(static_cast<char*>(b), static_cast<char*>(a) + 16);
    Free(pool, a);
    Free(pool, b);
    EXPECT_EQ(Allocate(pool), b);
    EXPECT_EQ(Allocate(pool), a);
    EXPECT_EQ(pool.GetAllocatedBlockCount(), 2u);
    EXPECT_EQ(pool.GetPeakAllocatedBytes(), 32u);
}

TEST(PoolHeap, GrowsFromItsParentAndGivesEmptyPagesBack) {
    XQHEAP_CALLBACK parent(&Malloc, &Realloc, &Release, nullptr, INT64_MAX);
    XQPOOLHEAP pool(32, 8, &parent, 0x8000, 1);
    EXPECT_EQ(pool.GetFreeBlockCount(), 0u);
    std::vector<void*> blocks;
    for (int i = 0; i < 1017 + 10; ++i) blocks.push_back(Allocate(pool));  // a second page
    EXPECT_EQ(parent.GetAllocatedBlockCount(), 2u);
    EXPECT_EQ(pool.GetFreeBlockCount(), 1017u - 10u);

    // The first page wholly free: it goes back, the partly used one stays.
    for (int i = 0; i < 1017; ++i) Free(pool, blocks[i]);
    pool.ReleaseEmptyPages(0);
    EXPECT_EQ(parent.GetAllocatedBlockCount(), 1u);
    EXPECT_EQ(pool.GetFreeBlockCount(), 1017u - 10u);
    EXPECT_EQ(pool.GetAllocatedBlockCount(), 10u);
    for (int i = 1017; i < 1027; ++i) EXPECT_EQ(pool.IsFreeBlock(blocks[i]), 0);
    for (int i = 1017; i < 1027; ++i) Free(pool, blocks[i]);
    EXPECT_EQ(pool.IsFreeBlock(blocks[1017]), 1);
    pool.ReleaseEmptyPages(0);
    EXPECT_EQ(parent.GetAllocatedBlockCount(), 0u);
    EXPECT_EQ(pool.GetFreeBlockCount(), 0u);
    EXPECT_NE(Allocate(pool), nullptr);  // and grows again
}

TEST(PoolHeap, FailingParentLeavesNoPageAndThePoolUsable) {
    XQHEAP_CALLBACK failing(&Fail, &Realloc, &Release, nullptr, INT64_MAX);
    XQPOOLHEAP pool(48, 8, &failing, 0x4000, 0);
    EXPECT_EQ(Allocate(pool), nullptr);
    EXPECT_EQ(pool.GetManagedBytes(), 0u);
    EXPECT_EQ(pool.GetFreeBlockCount(), 0u);
    XQHEAP_WALK walk(&pool, 0, 0, 0, 1);
    EXPECT_EQ(pool.FirstBlock(&walk), nullptr);

    // An out-of-memory handler may name a heap to take the page from instead.
    static XQHEAP_CALLBACK* rescue;
    XQHEAP_CALLBACK working(&Malloc, &Realloc, &Release, nullptr, INT64_MAX);
    rescue = &working;
    pool.outOfMemoryHandler = [](XQHEAPINTERFACE*, uint64_t, uint32_t, uint32_t, uint32_t, int) -> XQHEAPINTERFACE* {
        return rescue;
    };
    void* block = Allocate(pool);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(working.GetAllocatedBlockCount(), 1u);
    Free(pool, block);
    pool.ReleaseEmptyPages(0);  // the page goes back to the heap it came from
    EXPECT_EQ(working.GetAllocatedBlockCount(), 0u);
}

TEST(PoolHeap, RegionsAddAndRemoveButOwnedPagesStay) {
    XQHEAP_CALLBACK parent(&Malloc, &Realloc, &Release, nullptr, INT64_MAX);
    XQPOOLHEAP pool(64, 16, &parent, 0x2000, 0);
    void* owned = Allocate(pool);
    ASSERT_NE(owned, nullptr);
    alignas(16) static unsigned char extra[1024];
    EXPECT_EQ(pool.AddRegion(extra, sizeof extra, kFile, __LINE__, 0, nullptr), 1);
    EXPECT_EQ(pool.AddRegion(extra, 16, kFile, __LINE__, 0, nullptr), 0);  // too small for a block
    const uint32_t before = pool.GetFreeBlockCount();
    EXPECT_EQ(pool.Contains(extra + 64), 1);
    EXPECT_EQ(pool.RemoveRegion(extra, kFile, __LINE__), 1);
    EXPECT_EQ(pool.Contains(extra + 64), 0);
    EXPECT_LT(pool.GetFreeBlockCount(), before);
    EXPECT_EQ(pool.RemoveRegion(static_cast<char*>(owned) + 64, kFile, __LINE__), 0);  // taken from the parent
    EXPECT_EQ(pool.Contains(owned), 1);
    Free(pool, owned);

    // A supplied region is never given back.
    alignas(16) static unsigned char fixed[2048];
    XQPOOLHEAP fixedPool(fixed, sizeof fixed, 32, 8, 1);
    const uint32_t all = fixedPool.GetFreeBlockCount();
    fixedPool.ReleaseEmptyPages(0);
    EXPECT_EQ(fixedPool.GetFreeBlockCount(), all);
}

TEST(PoolHeap, WalkVisitsEveryBlockOldestPageFirst) {
    XQHEAP_CALLBACK parent(&Malloc, &Realloc, &Release, nullptr, INT64_MAX);
    XQPOOLHEAP pool(256, 8, &parent, 0x1000, 0);
    std::vector<void*> blocks;
    for (int i = 0; i < 20; ++i) blocks.push_back(Allocate(pool));  // 15 blocks a page: two pages
    XQHEAP_WALK walk(&pool, 0, 0, 0, 1);
    std::vector<void*> seen;
    for (void* b = pool.FirstBlock(&walk); b != nullptr; b = pool.NextBlock(&walk)) seen.push_back(b);
    ASSERT_EQ(seen.size(), 30u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(seen[i], blocks[i]);
    for (void* b : blocks) Free(pool, b);
}

TEST(PoolHeap, DebugFillMarksPagesBlocksAndReleases) {
    XQHeap_SetDebugFill(1);
    alignas(16) static unsigned char region[1024];
    XQPOOLHEAP pool(region, sizeof region, 32, 8, 0);
    XQHeap_SetDebugFill(0);
    EXPECT_EQ(region[sizeof region - 100], 0x4E);
    auto* block = static_cast<unsigned char*>(Allocate(pool));
    EXPECT_EQ(block[31], 0x8E);
    Free(pool, block);
    EXPECT_EQ(block[31], 0x86);
}

TEST(PoolHeap, CompactingTrimsTheFreeTailOfAPartlyUsedPage) {
    ParentHeap parent;
    XQPOOLHEAP pool(32, 8, &parent.heap, 0x8000, 1);
    std::vector<void*> blocks;
    for (int i = 0; i < 100; ++i) blocks.push_back(Allocate(pool));
    for (int i = 50; i < 100; ++i) Free(pool, blocks[i]);
    Free(pool, blocks[10]);
    const uint64_t pageBefore = parent.heap.GetAllocatedBytes();
    pool.ReleaseEmptyPages(1);
    // Blocks 0-49 stay (10 free), and the block after the highest in use.
    EXPECT_EQ(pool.GetManagedBytes(), 51u * 32u);
    EXPECT_EQ(pool.GetFreeBlockCount(), 2u);
    EXPECT_LT(parent.heap.GetAllocatedBytes(), pageBefore);
    EXPECT_EQ(pool.IsFreeBlock(blocks[10]), 1);
    EXPECT_EQ(pool.IsFreeBlock(blocks[49]), 0);
    EXPECT_EQ(pool.IsFreeBlock(blocks[50]), 1);
    EXPECT_EQ(Allocate(pool), blocks[10]);
    EXPECT_EQ(Allocate(pool), blocks[50]);
    void* next = Allocate(pool);  // a fresh page
    EXPECT_NE(next, nullptr);
    Free(pool, next);
    Free(pool, blocks[10]);
    Free(pool, blocks[50]);
    for (int i = 0; i < 50; ++i)
        if (i != 10) Free(pool, blocks[i]);
    pool.ReleaseEmptyPages(0);
    EXPECT_EQ(pool.GetManagedBytes(), 0u);
    EXPECT_EQ(parent.heap.GetAllocatedBlockCount(), 0u);
}

TEST(PoolHeap, CastAnswersItsChain) {
    alignas(16) static unsigned char region[256];
    XQPOOLHEAP pool(region, sizeof region, 16, 8, 0);
    XQBASECLASS* base = &pool;
    EXPECT_EQ(base->TypeId(), XQHash_Const8("XQPOOLHEAP"));
    EXPECT_NE(XQTypeCast<XQHEAPINTERFACE>(base), nullptr);
    EXPECT_EQ(XQTypeCast<XQHEAP>(base), nullptr);
}

}  // namespace

namespace {

// Random allocations, releases and page returns (with and without compaction) against a model
// of the live blocks: counts, bitmaps and the walk must agree after every step, and no block is
// handed out twice.
TEST(PoolHeap, RandomUseAgreesWithAModel) {
    ParentHeap parent;
    XQPOOLHEAP pool(40, 8, &parent.heap, 0x1000, 1);
    std::mt19937 random(9);
    std::vector<void*> live;
    for (int step = 0; step < 4000; ++step) {
        const uint32_t action = random() % 100;
        if (action < 55) {
            void* block = Allocate(pool);
            ASSERT_NE(block, nullptr);
            ASSERT_EQ(std::find(live.begin(), live.end(), block), live.end());
            ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % 8, 0u);
            std::memset(block, 0x77, 40);
            live.push_back(block);
        } else if (action < 97) {
            if (live.empty()) continue;
            const size_t i = random() % live.size();
            Free(pool, live[i]);
            live[i] = live.back();
            live.pop_back();
        } else {
            pool.ReleaseEmptyPages(static_cast<int>(action & 1));
        }
        ASSERT_EQ(pool.GetAllocatedBlockCount(), live.size());
        if (step % 50 == 0) {
            for (void* block : live) {
                ASSERT_EQ(pool.IsFreeBlock(block), 0);
                ASSERT_EQ(pool.Contains(block), 1);
            }
            XQHEAP_WALK walk(&pool, 0, 0, 0, 1);
            uint32_t blocks = 0, free = 0;
            for (void* b = pool.FirstBlock(&walk); b != nullptr; b = pool.NextBlock(&walk)) {
                ++blocks;
                free += static_cast<uint32_t>(pool.IsFreeBlock(b));
            }
            ASSERT_EQ(blocks, live.size() + pool.GetFreeBlockCount());
            ASSERT_EQ(free, pool.GetFreeBlockCount());
            ASSERT_EQ(pool.GetManagedBytes(), blocks * 40ull);
        }
    }
    for (void* block : live) Free(pool, block);
    pool.ReleaseEmptyPages(1);
    EXPECT_EQ(parent.heap.GetAllocatedBlockCount(), 0u);
}

}  // namespace
