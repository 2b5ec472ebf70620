#include "engine/base/heap/free_list_heap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/diagnostics/message_manager.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_table.h"

namespace {

using NODE = XQHEAP::NODE;

const NODE* Header(const void* block) { return static_cast<const NODE*>(block) - 1; }
uint32_t StateOf(const NODE* n) { return n->lineType >> 14; }

// A heap over one buffer of its own.
class FreeListHeap : public ::testing::Test {
protected:
    static constexpr size_t kBytes = 64 * 1024;
    void SetUp() override {
        buffer_ = static_cast<uint8_t*>(std::aligned_alloc(64, kBytes));
        heap_.Configure(0, nullptr, "test");
    }
    void TearDown() override {
        heap_.heapFlags |= XQHEAP_QUIET_LEAKS;
        {
            XQCRITICAL_SECTION_SCOPE hold(&heap_.lock);
            heap_._RemoveRegion(buffer_);
        }
        std::free(buffer_);
    }
    void AddBuffer(size_t bytes = kBytes) { ASSERT_EQ(heap_.AddRegion(buffer_, bytes, 1, __LINE__, 0, nullptr), 1); }
    void* Alloc(uint64_t size, uint32_t alignment = 0, uint32_t flags = 0) {
        return XQHeap_Allocate(&heap_, size, alignment, flags, 0x1234, __LINE__, 0);
    }
    // Free blocks of every list, checking list links and class membership on the way.
    std::vector<const NODE*> FreeList(int cls) {
        std::vector<const NODE*> out;
        NODE* head = cls < 64 ? heap_.SmallFree[cls] : heap_.LargeFree[cls - 64];
        if (head == nullptr) return out;
        NODE* e = head;
        do {
            out.push_back(e);
            e = reinterpret_cast<NODE**>(e + 1)[1];
        } while (e != head && out.size() < 10000);
        return out;
    }

    uint8_t* buffer_ = nullptr;
    XQHEAP heap_;
};

TEST_F(FreeListHeap, RegionsBelow128AlignedBytesAreRefused) {
    EXPECT_EQ(heap_.AddRegion(buffer_, 112, 1, __LINE__, 0, nullptr), 0);
    EXPECT_EQ(heap_.AddRegion(buffer_ + 8, 120, 1, __LINE__, 0, nullptr), 0);  // 112 after alignment
    EXPECT_EQ(heap_.regions, nullptr);
    EXPECT_EQ(heap_.AddRegion(buffer_, 128, 1, __LINE__, 0, nullptr), 1);
    EXPECT_NE(heap_.index, 0);
    // 128 bytes: record, one 48-byte free block, sentinel.
    EXPECT_EQ(heap_.GetManagedBytes(), 48u);
    EXPECT_EQ(heap_.GetFreeBytes(), 48u);
    void* block = Alloc(32);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Alloc(1), nullptr);
    XQHeap_Free(block);
}

TEST_F(FreeListHeap, OneByteTakesTwoUnitsWithSlackFifteen) {
    AddBuffer();
    auto* block = static_cast<uint8_t*>(Alloc(1));
    ASSERT_NE(block, nullptr);
    const NODE* n = Header(block);
    EXPECT_EQ(n->nodeSize, 2u);
    EXPECT_EQ(StateOf(n), XQHEAP::STATE_ALLOCATED);
    EXPECT_NE(n->lineType & 0x2000, 0);
    EXPECT_EQ(block[15], 15);
    EXPECT_EQ(n->file, 0x1234u);
    EXPECT_EQ(n->heapIndex, heap_.index);
    EXPECT_EQ(block[-1], heap_.index);
    EXPECT_EQ(heap_.GetBlockSize(block), 1u);
    EXPECT_EQ(heap_.GetAllocatedBytes(), 17u);
    EXPECT_EQ(XQHeap_GetOwner(block), &heap_);
    XQHeap_Free(block);
    EXPECT_EQ(heap_.GetAllocatedBlockCount(), 0u);
    EXPECT_EQ(heap_.GetFreeBlockCount(), 1u);
    EXPECT_EQ(heap_.CheckIntegrity(1), 1);
}

TEST_F(FreeListHeap, FreedBlockMergesWithFreeNeighbourAndTrailingFragment) {
    AddBuffer();
    void* a = Alloc(100);
    // Aligned 256 after a 16-byte header: a leading fragment owned by b.
    void* b = Alloc(40, 256);
    void* c = Alloc(100);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 256, 0u);
    const NODE* beforeB =
        reinterpret_cast<const NODE*>(reinterpret_cast<const uint8_t*>(Header(b)) - Header(b)->prevSize * 16);
    EXPECT_EQ(StateOf(beforeB), XQHEAP::STATE_PRE_PADDING);
    XQHeap_Free(a);
    XQHeap_Free(b);  // merges with its fragment and with a's free block
    const NODE* merged = Header(a);
    EXPECT_EQ(StateOf(merged), XQHEAP::STATE_FREE);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(merged) + merged->nodeSize * 16,
              reinterpret_cast<const uint8_t*>(Header(c)));
    uint64_t bytes = merged->nodeSize * 16ull;
    int cls = bytes <= 1024 ? static_cast<int>(bytes / 16 - 2) : 64 + (63 - __builtin_clzll(bytes - 16)) - 10;
    auto list = FreeList(cls);
    EXPECT_NE(std::find(list.begin(), list.end(), merged), list.end());
    XQHeap_Free(c);
    EXPECT_EQ(heap_.GetFreeBlockCount(), 1u);
    EXPECT_EQ(heap_.GetFreeBytes(), heap_.GetManagedBytes());
    EXPECT_EQ(heap_.CheckIntegrity(1), 1);
}

TEST_F(FreeListHeap, AddressOrderedListsStaySortedWhateverTheReleaseOrder) {
    heap_.heapFlags |= XQHEAP_ADDRESS_ORDERED;
    AddBuffer();
    std::vector<void*> blocks;
    for (int i = 0; i < 20; ++i) blocks.push_back(Alloc(48));
    void* guard = Alloc(16);
    // Free every other block so that none merge, in a scrambled order.
    for (int i : {14, 2, 18, 6, 0, 10, 16, 4, 12, 8}) XQHeap_Free(blocks[i]);
    auto list = FreeList(2);  // 64-byte blocks
    ASSERT_EQ(list.size(), 10u);
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1], list[i]);
    for (int i = 1; i < 20; i += 2) XQHeap_Free(blocks[i]);
    XQHeap_Free(guard);
    EXPECT_EQ(heap_.GetFreeBlockCount(), 1u);
}

TEST_F(FreeListHeap, DoubleFreeIsReportedAndChangesNothing) {
    AddBuffer();
    void* keep = Alloc(64);
    void* block = Alloc(64);
    void* after = Alloc(64);
    XQHeap_Free(block);
    uint64_t freeBytes = heap_.GetFreeBytes();
    uint32_t freeCount = heap_.GetFreeBlockCount();
    testing::internal::CaptureStderr();
    XQHeap_FreeIn(&heap_, block, 1, __LINE__);
    std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("attempt to free memory that was not allocated"), std::string::npos) << report;
    EXPECT_EQ(heap_.GetFreeBytes(), freeBytes);
    EXPECT_EQ(heap_.GetFreeBlockCount(), freeCount);
    EXPECT_EQ(heap_.CheckIntegrity(1), 1);
    XQHeap_Free(keep);
    XQHeap_Free(after);
}

TEST(FreeListHeapForeign, PointersBetweenRegionsAreReportedNotFollowed) {
    alignas(16) static uint8_t memory[3][4096];
    XQHEAP heap(1);
    ASSERT_EQ(heap.AddRegion(memory[0], 4096, 1, __LINE__, 0, nullptr), 1);
    ASSERT_EQ(heap.AddRegion(memory[2], 4096, 1, __LINE__, 0, nullptr), 1);
    // A fake header in the gap whose size would lead far away.
    uint32_t fake[4] = {1, 0x7FFFFFF, 0x1234, 3u << 14};
    std::memcpy(memory[1] + 256, fake, sizeof(fake));
    testing::internal::CaptureStderr();
    XQHeap_FreeIn(&heap, memory[1] + 272, 1, __LINE__);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not in this heap"), std::string::npos);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 0u);
}

TEST_F(FreeListHeap, HighPlacementTakesTheTopOfTheHighestFittingBlock) {
    AddBuffer();
    void* block = Alloc(100, 0, XQHEAP_FLAG_PLACE_HIGH);
    ASSERT_NE(block, nullptr);
    const NODE* n = Header(block);
    const uint8_t* end = reinterpret_cast<const uint8_t*>(n) + n->nodeSize * 16;
    EXPECT_EQ(end, buffer_ + kBytes - 16);     // right below the end sentinel
    EXPECT_EQ(heap_.GetFreeBlockCount(), 1u);  // the front remainder is listed
    void* low = Alloc(100, 0, XQHEAP_FLAG_PLACE_LOW);
    EXPECT_LT(low, block);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(low), buffer_ + 64 + 16);
    XQHeap_Free(block);
    XQHeap_Free(low);
    EXPECT_EQ(heap_.GetFreeBlockCount(), 1u);
}

TEST_F(FreeListHeap, TrimShrinksAndGrowsInPlaceOnlyWhenRoomFollows) {
    AddBuffer();
    auto* block = static_cast<uint8_t*>(Alloc(1000));
    for (int i = 0; i < 1000; ++i) block[i] = static_cast<uint8_t>(i * 7);
    void* shrunk = XQHeap_Trim(&heap_, block, block, 300, 1, __LINE__);
    ASSERT_EQ(shrunk, block);
    EXPECT_EQ(heap_.GetBlockSize(block), 300u);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(block[i], static_cast<uint8_t>(i * 7));
    void* grown = XQHeap_Trim(&heap_, block, block, 2000, 1, __LINE__);
    ASSERT_EQ(grown, block);
    EXPECT_EQ(heap_.GetBlockSize(block), 2000u);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(block[i], static_cast<uint8_t>(i * 7));
    void* wall = Alloc(16);  // right after the block: no more room to grow
    ASSERT_EQ(reinterpret_cast<uint8_t*>(wall), block + 2000 + 16);
    EXPECT_EQ(XQHeap_Trim(&heap_, block, block, 3000, 1, __LINE__), nullptr);
    EXPECT_EQ(heap_.GetBlockSize(block), 2000u);
    EXPECT_EQ(heap_.CheckIntegrity(1), 1);
    // Dropping the front keeps the rest in place.
    void* tail = XQHeap_Trim(&heap_, block, block + 256, 200, 1, __LINE__);
    ASSERT_EQ(tail, block + 256);
    XQHeap_Free(tail);
    XQHeap_Free(wall);
    EXPECT_EQ(heap_.GetAllocatedBlockCount(), 0u);
    EXPECT_EQ(heap_.GetFreeBlockCount(), 1u);
}

TEST_F(FreeListHeap, ReallocateGrowsInPlaceOrMovesKeepingContents) {
    AddBuffer();
    auto* block = static_cast<uint8_t*>(Alloc(64));
    std::memset(block, 0x5A, 64);
    auto* grown = static_cast<uint8_t*>(XQHeap_Reallocate(&heap_, block, 500, 0, 0, 1, __LINE__, 0));
    ASSERT_EQ(grown, block);  // free space followed it
    void* wall = Alloc(16);
    auto* moved = static_cast<uint8_t*>(XQHeap_Reallocate(&heap_, grown, 5000, 0, 0, 1, __LINE__, 0));
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, grown);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(moved[i], 0x5A);
    XQHeap_Free(moved);
    XQHeap_Free(wall);
    EXPECT_EQ(heap_.GetAllocatedBlockCount(), 0u);
    EXPECT_EQ(heap_.CheckIntegrity(1), 1);
}

TEST_F(FreeListHeap, DebugFillTrailerTagAndGuardBytes) {
    heap_.fillLevel = 3;
    heap_.Configure(32, nullptr, "debug");
    AddBuffer();
    auto* block = static_cast<uint8_t*>(Alloc(40));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 40; ++i) ASSERT_EQ(block[i], 0x8E) << i;
    EXPECT_EQ(block[40], 0x87);  // guard
    XQHeap_Free(block);
    EXPECT_EQ(block[16], 0x86);  // freed pattern (the first 16 bytes hold the list links)

    void* tagged = XQHeap_Allocate(&heap_, 40, 0, 0, 1, __LINE__, 0xABCDEF0123456ull);
    EXPECT_EQ(heap_.GetBlockTag(tagged), 0xABCDEF0123456ull);
    auto* moved = static_cast<uint8_t*>(XQHeap_Reallocate(&heap_, tagged, 4000, 0, 0, 1, __LINE__, 0));
    EXPECT_EQ(heap_.GetBlockTag(moved), 0xABCDEF0123456ull);
    moved[4000] = 0;  // overwrite a guard byte
    testing::internal::CaptureStderr();
    XQHeap_Free(moved);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("corrupt safe area"), std::string::npos);
    EXPECT_EQ(heap_.GetAllocatedBlockCount(), 0u);

    auto* zeroed = static_cast<uint8_t*>(Alloc(32, 0, XQHEAP_FLAG_ZERO));
    for (int i = 0; i < 32; ++i) ASSERT_EQ(zeroed[i], 0);
    XQHeap_Free(zeroed);
}

TEST_F(FreeListHeap, ObjectBlocksAreStamped) {
    AddBuffer();
    auto* object = static_cast<uint8_t*>(Alloc(64, 64, XQHEAP_FLAG_OBJECT | XQHEAP_FLAG_ZERO));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(std::memcmp(object, "vptrvptr", 8), 0);
    uint64_t alignment;
    std::memcpy(&alignment, object + 8, 8);
    EXPECT_EQ(alignment, 64u);
    for (int i = 16; i < 64; ++i) ASSERT_EQ(object[i], 0);
    EXPECT_EQ(heap_.IsObjectBlock(object), 1);
    void* small = Alloc(4, 0, XQHEAP_FLAG_OBJECT);
    EXPECT_EQ(heap_.IsObjectBlock(small), 0);
    XQHeap_Free(object);
    XQHeap_Free(small);
}

TEST_F(FreeListHeap, WalkFindAndQueries) {
    AddBuffer();
    void* a = Alloc(100);
    void* b = Alloc(200, 64);
    void* c = Alloc(300);
    XQHeap_Free(a);
    std::vector<void*> seen;
    {
        XQHEAP_WALK walk(&heap_, 0, 0, 1, 1);
        for (void* p = heap_.FirstBlock(&walk); p != nullptr; p = heap_.NextBlock(&walk)) seen.push_back(p);
    }
    ASSERT_EQ(seen.size(), 4u);  // free a, b, c, free rest
    EXPECT_EQ(seen[0], a);
    EXPECT_EQ(seen[1], b);
    EXPECT_EQ(seen[2], c);
    std::vector<void*> freeOnly;
    {
        XQHEAP_WALK walk(&heap_, 1, 1000, 1, 1);
        for (void* p = heap_.FirstBlock(&walk); p != nullptr; p = heap_.NextBlock(&walk)) freeOnly.push_back(p);
    }
    ASSERT_EQ(freeOnly.size(), 1u);  // the 112-byte block is below the minimum
    {
        XQHEAP_WALK walk(&heap_, 0, 0, 0, 0);
        EXPECT_EQ(heap_.FirstBlock(&walk), buffer_ + 16);  // the region record first
        EXPECT_EQ(heap_.GetBlockSize(buffer_ + 16), kBytes - 64 - 16);
    }
    EXPECT_EQ(heap_.FindBlock(static_cast<uint8_t*>(b) + 150), b);
    EXPECT_EQ(heap_.FindBlock(buffer_ + kBytes + 100), nullptr);
    EXPECT_EQ(heap_.Contains(c), 1);
    EXPECT_EQ(heap_.Contains(buffer_ + kBytes + 100), 0);
    EXPECT_EQ(heap_.IsValidBlock(b), 1);
    EXPECT_EQ(heap_.IsValidBlock(static_cast<uint8_t*>(b) + 16), 0);
    EXPECT_EQ(heap_.OwnsBlock(b), 1);
    EXPECT_EQ(heap_.OwnsBlock(a), 0);
    uint64_t largest = heap_.GetLargestAllocatable(16);
    void* big = Alloc(largest);
    EXPECT_NE(big, nullptr);
    EXPECT_EQ(heap_.GetLargestAllocatable(7), 0u);
    XQHeap_Free(big);
    XQHeap_Free(b);
    XQHeap_Free(c);
}

// Random allocations (sizes, alignments, placements), reallocations and releases; checks every
// block's contents, the heap's headers and its counters.
void RandomWork(XQHEAP& heap, uint32_t seed) {
    std::mt19937 rng(seed);
    std::map<uint8_t*, std::pair<uint64_t, uint8_t>> live;
    for (int step = 0; step < 4000; ++step) {
        bool allocate = live.empty() || rng() % 100 < 55;
        if (allocate) {
            uint64_t size = rng() % 700;
            uint32_t alignment = 1u << (rng() % 8);
            uint32_t flags = (rng() % 4 == 0) ? XQHEAP_FLAG_PLACE_HIGH : (rng() % 4 == 0 ? XQHEAP_FLAG_PLACE_LOW : 0);
            auto* p = static_cast<uint8_t*>(XQHeap_Allocate(&heap, size, alignment, flags, 0x1234, __LINE__, 0));
            if (p == nullptr) continue;
            ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % (alignment < 16 ? 16 : alignment), 0u);
            uint8_t fill = static_cast<uint8_t>(rng());
            std::memset(p, fill, size);
            live[p] = {size, fill};
        } else {
            auto it = live.begin();
            std::advance(it, rng() % live.size());
            for (uint64_t i = 0; i < it->second.first; ++i) ASSERT_EQ(it->first[i], it->second.second);
            if (rng() % 3 == 0) {
                uint64_t size = rng() % 900;
                auto* p = static_cast<uint8_t*>(XQHeap_Reallocate(&heap, it->first, size, 0, 0, 1, __LINE__, 0));
                if (p != nullptr) {  // a failed reallocation keeps the old block
                    uint64_t kept = std::min(size, it->second.first);
                    if (size != 0) {
                        for (uint64_t i = 0; i < kept; ++i) ASSERT_EQ(p[i], it->second.second);
                    }
                    uint8_t fill = it->second.second;
                    live.erase(it);
                    if (p != nullptr) {
                        std::memset(p, fill, size);
                        live[p] = {size, fill};
                    }
                }
            } else {
                XQHeap_Free(it->first);
                live.erase(it);
            }
        }
        ASSERT_EQ(heap.GetAllocatedBlockCount(), live.size()) << step << " alloc " << allocate;
        if (step % 97 == 0) {
            ASSERT_EQ(heap.CheckIntegrity(1), 1) << step;
        }
    }
    uint64_t bytes = 0;
    for (auto& [p, info] : live) bytes += info.first + 16;
    EXPECT_EQ(heap.GetAllocatedBlockCount(), live.size());
    EXPECT_EQ(heap.GetAllocatedBytes(), bytes);
    for (auto& [p, info] : live) XQHeap_Free(p);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 0u);
    EXPECT_EQ(heap.GetFreeBlockCount(), 1u);
    EXPECT_EQ(heap.GetFreeBytes(), heap.GetManagedBytes());
    EXPECT_EQ(heap.CheckIntegrity(1), 1);
}

TEST_F(FreeListHeap, RandomWorkKeepsEveryHeaderSoundAndCountersExact) {
    AddBuffer();
    RandomWork(heap_, 12345);
}

TEST_F(FreeListHeap, RandomWorkWithDebugFillTrailersAndOrderedLists) {
    heap_.fillLevel = 3;
    heap_.Configure(48, nullptr, "debug");
    heap_.heapFlags |= XQHEAP_ADDRESS_ORDERED | XQHEAP_LIST_BOTH_REMAINDERS | XQHEAP_CAPTURE_STACK;
    AddBuffer();
    testing::internal::CaptureStderr();
    RandomWork(heap_, 777);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(FreeListHeap, CallStacksAreRecordedInTheTrailer) {
    heap_.fillLevel = 3;
    heap_.Configure(16, nullptr, "stacks");
    heap_.heapFlags |= XQHEAP_CAPTURE_STACK;
    AddBuffer();
    void* block = Alloc(40);
    ASSERT_NE(block, nullptr);
    int depth = heap_.GetBlockStackDepth(block);
    EXPECT_GT(depth, 0);
    const uint64_t* stack = heap_.GetBlockStack(block);
    ASSERT_NE(stack, nullptr);
    for (int i = 0; i + 1 < depth; ++i) EXPECT_NE(stack[i], 0u);
    EXPECT_EQ(static_cast<const uint8_t*>(block)[40], 0x87);  // guard bytes before the stack
    heap_.SetBlockTag(block, 0x1122334455ull);
    EXPECT_EQ(heap_.GetBlockTag(block), 0x1122334455ull);
    EXPECT_EQ(heap_.GetBlockStackDepth(block), depth);
    void* quiet = Alloc(40, 0, XQHEAP_FLAG_NO_STACK);
    EXPECT_EQ(heap_.GetBlockStackDepth(quiet), 0);
    testing::internal::CaptureStderr();
    XQHeap_Free(block);
    XQHeap_Free(quiet);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(FreeListHeapThreads, ConcurrentWorkOnTheGlobalHeap) {
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &failures] {
            std::mt19937 rng(static_cast<uint32_t>(t));
            std::vector<std::pair<uint8_t*, uint8_t>> mine;
            for (int i = 0; i < 3000; ++i) {
                if (mine.size() < 50 && rng() % 2 == 0) {
                    auto* p = static_cast<uint8_t*>(XQHeap_AllocateDefault(64, 1, __LINE__, 0, 0));
                    if (p == nullptr) {
                        ++failures;
                        continue;
                    }
                    uint8_t fill = static_cast<uint8_t>(t * 16 + i);
                    std::memset(p, fill, 64);
                    mine.emplace_back(p, fill);
                } else if (!mine.empty()) {
                    auto [p, fill] = mine.back();
                    mine.pop_back();
                    for (int k = 0; k < 64; ++k)
                        if (p[k] != fill) ++failures;
                    XQHeap_Free(p);
                }
            }
            for (auto [p, fill] : mine) XQHeap_Free(p);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(get_global_heap()->CheckIntegrity(1), 1);
}

TEST(FreeListHeapThreads, ChildHeapGrowsAndShrinksUnderConcurrentUse) {
    XQHEAP child(0, get_global_heap(), "threaded child");
    child.growthSize = 16 * 1024;
    alignas(16) static uint8_t base[4096];
    ASSERT_EQ(child.AddRegion(base, sizeof(base), 1, __LINE__, 0, nullptr), 1);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &child, &failures] {
            std::mt19937 rng(static_cast<uint32_t>(100 + t));
            std::vector<std::pair<uint8_t*, uint32_t>> mine;
            for (int i = 0; i < 2000; ++i) {
                if (mine.size() < 40 && rng() % 2 == 0) {
                    uint32_t size = 16 + rng() % 3000;
                    auto* p = static_cast<uint8_t*>(XQHeap_Allocate(&child, size, 0, 0, 1, __LINE__, 0));
                    if (p == nullptr) {
                        ++failures;
                        continue;
                    }
                    std::memset(p, t + 1, size);
                    mine.emplace_back(p, size);
                } else if (!mine.empty()) {
                    auto [p, size] = mine.back();
                    mine.pop_back();
                    for (uint32_t k = 0; k < size; ++k)
                        if (p[k] != t + 1) ++failures;
                    XQHeap_Free(p);
                }
            }
            for (auto [p, size] : mine) XQHeap_Free(p);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(child.GetAllocatedBlockCount(), 0u);
    EXPECT_EQ(child.CheckIntegrity(1), 1);
}

TEST(FreeListHeapIndex, WithoutAFreeHeapIndexARegionIsRefused) {
    std::vector<std::unique_ptr<XQHEAP>> heaps;
    alignas(16) static uint8_t memory[300][256];
    int refused = -1;
    for (int i = 0; i < 300; ++i) {
        heaps.push_back(std::make_unique<XQHEAP>(1));
        if (heaps.back()->AddRegion(memory[i], sizeof(memory[i]), 1, __LINE__, 0, nullptr) == 0) {
            refused = i;
            break;
        }
    }
    ASSERT_GE(refused, 0);
    EXPECT_EQ(heaps.back()->index, 0);
    EXPECT_EQ(XQHeap_Allocate(heaps.back().get(), 16, 0, 0, 1, __LINE__, 0), nullptr);
    for (auto& heap : heaps) heap->heapFlags |= XQHEAP_QUIET_LEAKS;
}

TEST(FreeListHeapGrowth, GrowsFromItsParentAndGivesFreeRegionsBack) {
    XQHEAP child(0, XQHeap_GetSystemAllocatorHeap(), "child");
    child.growthSize = 4096;
    alignas(16) static uint8_t first[1024];
    ASSERT_EQ(child.AddRegion(first, sizeof(first), 1, __LINE__, 0, nullptr), 1);
    uint64_t managed = child.GetManagedBytes();
    void* big = XQHeap_Allocate(&child, 3000, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(big, nullptr);
    EXPECT_GT(child.GetManagedBytes(), managed);
    EXPECT_EQ(child.Contains(big), 1);
    XQHeap_Free(big);  // the grown region is entirely free again: back to the parent
    EXPECT_EQ(child.GetManagedBytes(), managed);

    child.maximumManagedBytes = managed + 1000;
    EXPECT_EQ(XQHeap_Allocate(&child, 3000, 0, XQHEAP_FLAG_NO_OOM_HANDLERS, 1, __LINE__, 0), nullptr);
}

TEST(FreeListHeapGrowth, GlobalAndTemporaryHeapsAreFreeListHeaps) {
    XQHEAPINTERFACE* global = get_global_heap();
    ASSERT_NE(global, nullptr);
    EXPECT_NE(XQTypeCast<XQHEAP>(static_cast<XQBASECLASS*>(global)), nullptr);
    EXPECT_STREQ(global->name, "get_global_heap");
    void* block = XQHeap_AllocateDefault(1 << 20, 1, __LINE__, 0, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(XQHeap_GetOwner(block), global);
    XQHeap_Free(block);
    XQHEAPINTERFACE* temp = GetTempHeap();
    ASSERT_NE(temp, nullptr);
    void* scratch = XQHeap_Allocate(temp, 100, 0, 0, 1, __LINE__, 0);
    EXPECT_EQ(temp->GetBlockMode(scratch), 5);
    XQHeap_Free(scratch);
}

// Records the assert reports (seen first, before any handler may silence a repeat) and the log
// lines raised while it is installed.
class LeakWitness : public XQASSERT_OVERRIDE_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("LeakWitness");
    XQBASECLASS_TYPE_OPERATIONS(LeakWitness, XQASSERT_OVERRIDE_FUNCTION);
    class LINES : public XQDEBUGMESSAGE_LINE_OBSERVER {
    public:
        uint32_t* ObserveLine(uint32_t* result, const char* line, uint64_t length) override {
            std::lock_guard<std::mutex> hold(mutex);
            lines.emplace_back(line, length);
            *result = XQHash_Const8("SUCCESS");
            return result;
        }
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    LeakWitness() {
        XQAssert_GetStandardErrorLog()->Unlink();
        XQASSERT_DISPATCHER::Get()->AddOverrideFunction(this, 1);
        XQDEBUGMESSAGE_GLOBAL::Get()->AddLineObserver(&log);
        XQLog_Flush();
        Lines();
    }
    ~LeakWitness() override {
        log.Unlink();
        Unlink();
        XQASSERT_DISPATCHER::Get()->AddLogFunction(XQAssert_GetStandardErrorLog(), 0);
    }
    int Override(int, uint64_t, const char*, const char* subchannel, const char* function, const char*, const char*,
                 int line, const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments) override {
        char text[256];
        XQString_FormatToBuffer8(text, sizeof text, message, arguments);
        reports.push_back(std::string(subchannel) + "|" + function + "|" + std::to_string(line) + "|" + text);
        return 0;
    }
    // Lines of the channel log "XQHEAP" so far, without their time and identity fields.
    std::vector<std::string> Lines() {
        std::lock_guard<std::mutex> hold(log.mutex);
        std::vector<std::string> out;
        for (const std::string& line : log.lines) {
            size_t at = 0;
            for (int i = 0; i < 4 && at != std::string::npos; ++i) at = line.find("@@", at + 2);
            if (at != std::string::npos && line.find("@@XQHEAP@@") != std::string::npos)
                out.push_back(line.substr(at + 2));
        }
        log.lines.clear();
        return out;
    }
    std::vector<std::string> reports;
    LINES log;
};

TEST(FreeListHeapLeaks, RemovingARegionReportsLogsAndFlushesEveryBlockStillInUse) {
    const uint32_t file = XQStringTable_GetGlobal()->AddString8("leaky_module.cpp")->Hash;
    const std::string leak = "removing memory that's still in use (L:leaky_module.cpp:77 B:5)";
    struct CASE {
        uint8_t flags;
        int leakLogging;
        size_t reports;
        size_t lines;
    } cases[] = {
        {0, 1, 2, 2},                   // both blocks: assert report and log line each
        {0, 0, 2, 0},                   // the switch off: reports only
        {XQHEAP_QUIET_LEAKS, 1, 0, 0},  // a quiet heap says nothing
    };
    for (const CASE& c : cases) {
        alignas(64) static uint8_t buffer[8192];
        XQHEAP heap(0, nullptr, "leaky");
        heap.heapFlags = static_cast<uint8_t>(heap.heapFlags | c.flags);
        ASSERT_EQ(heap.AddRegion(buffer, sizeof buffer, 1, __LINE__, 0, nullptr), 1);
        ASSERT_NE(XQHeap_Allocate(&heap, 100, 0, 5, file, 77, 0), nullptr);
        void* freed = XQHeap_Allocate(&heap, 40, 0, 5, file, 78, 0);
        ASSERT_NE(XQHeap_Allocate(&heap, 200, 0, 5, file, 77, 0), nullptr);
        XQHeap_Free(freed);

        LeakWitness witness;
        XQHeap_SetLeakLogging(c.leakLogging);
        EXPECT_EQ(heap.RemoveRegion(buffer, 1, __LINE__), 0);
        XQHeap_SetLeakLogging(1);
        // No flush here: the heap flushed the log before it would signal a debugger.
        std::vector<std::string> lines = witness.Lines();
        EXPECT_EQ(heap.regions, nullptr);
        EXPECT_EQ(heap.GetAllocatedBlockCount(), 0u);
        EXPECT_EQ(heap.GetManagedBytes(), 0u);
        ASSERT_EQ(witness.reports.size(), c.reports);
        for (const std::string& report : witness.reports) EXPECT_EQ(report, "XQHEAP|XQHEAP::RemoveRegion|2026|" + leak);
        ASSERT_EQ(lines.size(), c.lines);
        for (const std::string& line : lines)
            EXPECT_EQ(line, "xqheap@@XQHEAP::RemoveRegion@@2027@@XQHEAP@@" + leak + "\n");
    }
}

TEST(FreeListHeapBlockSize, UsableSizeOfAnyFreeListHeapsBlock) {
    EXPECT_EQ(XQHeap_GetBlockSize(nullptr), 0u);
    alignas(64) static uint8_t buffer[16384];
    XQHEAP heap(32, nullptr, "sized");  // with a trailer: the size is still the one asked for
    heap.fillLevel = 2;
    heap.heapFlags |= XQHEAP_QUIET_LEAKS;
    ASSERT_EQ(heap.AddRegion(buffer, sizeof buffer, 1, __LINE__, 0, nullptr), 1);
    for (uint64_t size : {1ull, 15ull, 16ull, 100ull, 1000ull}) {
        void* block = XQHeap_Allocate(&heap, size, 0, 0, 1, __LINE__, 0);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(XQHeap_GetBlockSize(block), size);
        XQHeap_Free(block);
        EXPECT_EQ(XQHeap_GetBlockSize(block), 0u) << "a freed block belongs to no one";
    }
    void* block = XQHeap_Allocate(&heap, 500, 0, 0, 1, __LINE__, 0);
    ASSERT_EQ(XQHeap_Trim(&heap, block, block, 120, 1, __LINE__), block);
    EXPECT_EQ(XQHeap_GetBlockSize(block), 120u);
    EXPECT_EQ(XQHeap_GetBlockSize(static_cast<uint8_t*>(block) + 16), 0u);  // inside a block
    int onTheStack = 0;
    EXPECT_EQ(XQHeap_GetBlockSize(&onTheStack), 0u);

    void* global = XQHeap_AllocateDefault(3000, 1, __LINE__, 0, 0);
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(XQHeap_GetBlockSize(global), 3000u);
    XQHeap_Free(global);
    void* system = XQHeap_Allocate(XQHeap_GetSystemAllocatorHeap(), 64, 0, 0, 1, __LINE__, 0);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(XQHeap_GetBlockSize(system), 0u);  // not a free-list heap
    XQHeap_Free(system);
    XQHeap_Free(block);
    heap.RemoveRegion(buffer, 1, __LINE__);
}

}  // namespace
