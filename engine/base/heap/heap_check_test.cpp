#include "engine/base/heap/heap_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"

namespace {

class HeapCheck : public ::testing::Test {
protected:
    static constexpr size_t kBytes = 64 * 1024;
    void SetUp() override {
        buffer_ = static_cast<uint8_t*>(std::aligned_alloc(64, kBytes));
        heap_.Configure(0, nullptr, "check");
    }
    void TearDown() override {
        heap_.heapFlags |= XQHEAP_QUIET_LEAKS;
        {
            XQCRITICAL_SECTION_SCOPE hold(&heap_.lock);
            heap_._RemoveRegion(buffer_);
        }
        std::free(buffer_);
    }
    int Verify() {
        XQCRITICAL_SECTION_SCOPE hold(&heap_.lock);
        return XQHeap_VerifyFreeListHeap(&heap_, 0, __LINE__);
    }
    XQHEAP heap_;
    uint8_t* buffer_ = nullptr;
};

TEST_F(HeapCheck, HeapWithoutRegionsIsSound) { EXPECT_EQ(Verify(), 0); }

TEST_F(HeapCheck, SoundHeapHasNoFindingsAndADamagedHeaderIsFound) {
    ASSERT_EQ(heap_.AddRegion(buffer_, kBytes, 1, __LINE__, 0, nullptr), 1);
    void* blocks[8];
    for (int i = 0; i < 8; ++i) blocks[i] = XQHeap_Allocate(&heap_, 48 + 32 * i, 0, 0, 0x1234, __LINE__, 0);
    XQHeap_Free(blocks[2]);
    XQHeap_Free(blocks[5]);
    EXPECT_EQ(Verify(), 0);

    // A stray write over the size field of the block after blocks[3].
    XQHEAP::NODE* header = static_cast<XQHEAP::NODE*>(blocks[4]) - 1;
    uint32_t saved = header->prevSize;
    header->prevSize = saved + 3;
    EXPECT_GT(Verify(), 0);
    header->prevSize = saved;
    EXPECT_EQ(Verify(), 0);

    // A free-list bitmap bit without a list behind it.
    uint64_t bitmap = heap_.SmallFreeBitmap;
    heap_.SmallFreeBitmap |= 1ull << 62;
    if (heap_.SmallFree[62] == nullptr) {
        EXPECT_GT(Verify(), 0);
    }
    heap_.SmallFreeBitmap = bitmap;
    for (int i = 0; i < 8; ++i)
        if (i != 2 && i != 5) XQHeap_Free(blocks[i]);
    EXPECT_EQ(Verify(), 0);
}

XQHEAP::NODE* HeaderOf(void* block) { return static_cast<XQHEAP::NODE*>(block) - 1; }

// After a repair the heap must serve and take back blocks as if nothing had happened.
void ExpectHeapServes(XQHEAP& heap) {
    std::vector<void*> blocks;
    for (int i = 0; i < 40; ++i) {
        void* p = XQHeap_Allocate(&heap, 16 + 40 * (i % 9), 0, 0, 0x1234, __LINE__, 0);
        ASSERT_NE(p, nullptr) << i;
        blocks.push_back(p);
    }
    for (size_t i = 0; i < blocks.size(); i += 2) XQHeap_Free(blocks[i]);
    for (size_t i = 1; i < blocks.size(); i += 2) XQHeap_Free(blocks[i]);
    EXPECT_EQ(heap.GetAllocatedBlockCount(), 0u);
    EXPECT_EQ(heap.CheckIntegrity(1), 1);
}

TEST_F(HeapCheck, BothModesAcceptAHeapWithoutRegions) {
    EXPECT_EQ(heap_.CheckIntegrity(0), 1);
    EXPECT_EQ(heap_.CheckIntegrity(1), 1);
}

TEST_F(HeapCheck, RepairMendsEachKindOfDamageAndTheHeapKeepsWorking) {
    struct CASE {
        const char* name;
        std::function<void(XQHEAP&, void* const*)> corrupt;
    };
    const CASE cases[] = {
        {"PrevSize overwritten", [](XQHEAP&, void* const* b) { HeaderOf(b[4])->prevSize += 3; }},
        {"NodeSize overwritten", [](XQHEAP&, void* const* b) { HeaderOf(b[3])->nodeSize = 0x7FFFFFF; }},
        {"HeapIndex overwritten", [](XQHEAP&, void* const* b) { HeaderOf(b[1])->heapIndex ^= 0x40; }},
        {"slack flag on a free block", [](XQHEAP&, void* const* b) { HeaderOf(b[2])->lineType |= 0x2000; }},
        {"slack flag without slack",
         [](XQHEAP&, void* const* b) {
             XQHEAP::NODE* n = HeaderOf(b[6]);
             n->lineType |= 0x2000;
             reinterpret_cast<uint8_t*>(n)[n->nodeSize * 16 - 1] = 0;
         }},
        {"free list cut",
         [](XQHEAP& h, void* const*) {
             for (auto*& head : h.SmallFree) head = nullptr;
         }},
        {"free list links overwritten",
         [](XQHEAP&, void* const* b) {
             reinterpret_cast<uintptr_t*>(b[5])[0] = 0x18;
             reinterpret_cast<uintptr_t*>(b[5])[1] = 0;
         }},
        {"end sentinel overwritten", [](XQHEAP& h, void* const*) { h.regions->endSentinel->file = 0; }},
        {"region memory record overwritten",
         [](XQHEAP& h, void* const*) { h.regions->allocatedMemory = reinterpret_cast<void*>(0x1000); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(heap_.AddRegion(buffer_, kBytes, 1, __LINE__, 0, nullptr), 1);
        void* blocks[8];
        for (int i = 0; i < 8; ++i) blocks[i] = XQHeap_Allocate(&heap_, 48 + 32 * i, 0, 0, 0x1234, __LINE__, 0);
        XQHeap_Free(blocks[2]);
        XQHeap_Free(blocks[5]);
        ASSERT_EQ(Verify(), 0);
        const uint32_t freeBlocks = heap_.GetFreeBlockCount();
        const uint64_t freeBytes = heap_.GetFreeBytes();

        c.corrupt(heap_, blocks);
        EXPECT_GT(Verify(), 0);
        EXPECT_EQ(heap_.CheckIntegrity(1), 1);
        EXPECT_EQ(Verify(), 0);
        EXPECT_EQ(heap_.GetFreeBlockCount(), freeBlocks);
        EXPECT_EQ(heap_.GetFreeBytes(), freeBytes);
        for (int i = 0; i < 8; ++i)
            if (i != 2 && i != 5) XQHeap_Free(blocks[i]);
        EXPECT_EQ(heap_.GetFreeBlockCount(), 1u);
        ExpectHeapServes(heap_);
        EXPECT_EQ(Verify(), 0);
        {
            XQCRITICAL_SECTION_SCOPE hold(&heap_.lock);
            ASSERT_EQ(heap_._RemoveRegion(buffer_), 1);
        }
    }
    ASSERT_EQ(heap_.AddRegion(buffer_, kBytes, 1, __LINE__, 0, nullptr), 1);  // for TearDown
}

TEST_F(HeapCheck, VerifyOnlyReportsAndRepairRefusesWhatCannotBeMended) {
    ASSERT_EQ(heap_.AddRegion(buffer_, kBytes, 1, __LINE__, 0, nullptr), 1);
    void* blocks[4];
    for (int i = 0; i < 4; ++i) blocks[i] = XQHeap_Allocate(&heap_, 64, 0, 0, 0x1234, __LINE__, 0);

    // Mode 0 reports and changes nothing.
    XQHEAP::NODE* n = HeaderOf(blocks[2]);
    n->prevSize += 2;
    EXPECT_EQ(heap_.CheckIntegrity(0), 1);
    EXPECT_GT(Verify(), 0);

    // Both size walks broken: nothing is trusted, the call fails.
    const uint32_t savedNode = HeaderOf(blocks[1])->nodeSize;
    HeaderOf(blocks[1])->nodeSize = 0x7FFFFFF;
    EXPECT_EQ(heap_.CheckIntegrity(1), 0);
    HeaderOf(blocks[1])->nodeSize = savedNode;
    n->prevSize -= 2;
    EXPECT_EQ(Verify(), 0);

    // A region list that does not start at the bottom of the range.
    XQHEAP::REGION* saved = heap_.regions;
    heap_.regions = reinterpret_cast<XQHEAP::REGION*>(reinterpret_cast<uintptr_t>(saved) + 16);
    EXPECT_EQ(heap_.CheckIntegrity(1), 0);
    heap_.regions = saved;
    for (void* b : blocks) XQHeap_Free(b);
    EXPECT_EQ(Verify(), 0);
}

TEST_F(HeapCheck, RepairMendsTheRegionRingFromTheDirectionThatCloses) {
    uint8_t* second = static_cast<uint8_t*>(std::aligned_alloc(64, kBytes));
    ASSERT_EQ(heap_.AddRegion(buffer_, kBytes, 1, __LINE__, 0, nullptr), 1);
    ASSERT_EQ(heap_.AddRegion(second, kBytes, 1, __LINE__, 0, nullptr), 1);
    XQHEAP::REGION* first = heap_.regions;
    XQHEAP::REGION* other = first->next;
    ASSERT_NE(other, first);

    first->next = reinterpret_cast<XQHEAP::REGION*>(0x10);  // forward walk broken
    EXPECT_EQ(heap_.CheckIntegrity(1), 1);
    EXPECT_EQ(first->next, other);
    other->prev = nullptr;  // backward walk broken
    EXPECT_EQ(heap_.CheckIntegrity(1), 1);
    EXPECT_EQ(other->prev, first);
    other->endSentinel = reinterpret_cast<XQHEAP::NODE*>(reinterpret_cast<uintptr_t>(other->endSentinel) - 32);
    EXPECT_EQ(heap_.CheckIntegrity(1), 1);  // the last region's tail is rewritten
    EXPECT_EQ(Verify(), 0);
    ExpectHeapServes(heap_);

    first->next = nullptr;
    first->prev = nullptr;  // neither direction closes
    EXPECT_EQ(heap_.CheckIntegrity(1), 0);
    first->next = first->prev = other;
    EXPECT_EQ(Verify(), 0);
    {
        XQCRITICAL_SECTION_SCOPE hold(&heap_.lock);
        ASSERT_EQ(heap_._RemoveRegion(second), 1);
    }
    std::free(second);
}

TEST_F(HeapCheck, DamageFoundByAReleaseIsRepairedAndTheReleaseGoesThrough) {
    ASSERT_EQ(heap_.AddRegion(buffer_, kBytes, 1, __LINE__, 0, nullptr), 1);
    void* blocks[3];
    for (void*& b : blocks) b = XQHeap_Allocate(&heap_, 80, 0, 0, 0x1234, __LINE__, 0);
    HeaderOf(blocks[1])->prevSize += 1;
    XQHeap_Free(blocks[1]);
    EXPECT_EQ(heap_.GetAllocatedBlockCount(), 2u);
    EXPECT_EQ(Verify(), 0);
    XQHeap_Free(blocks[0]);
    XQHeap_Free(blocks[2]);
    ExpectHeapServes(heap_);
}

TEST_F(HeapCheck, OverwrittenGuardBytesLoseTheirSlackAndTheCountersFollow) {
    heap_.Configure(16, nullptr, "check");
    heap_.fillLevel = 3;
    ASSERT_EQ(heap_.AddRegion(buffer_, kBytes, 1, __LINE__, 0, nullptr), 1);
    auto* block = static_cast<uint8_t*>(XQHeap_Allocate(&heap_, 40, 0, 0, 0x1234, __LINE__, 0));
    ASSERT_NE(block, nullptr);
    ASSERT_NE(HeaderOf(block)->lineType & 0x2000, 0);
    block[40] = 0;  // one byte past the request
    EXPECT_GT(Verify(), 0);
    EXPECT_EQ(heap_.CheckIntegrity(1), 1);
    EXPECT_EQ(HeaderOf(block)->lineType & 0x2000, 0);
    EXPECT_EQ(Verify(), 0);
    XQHeap_Free(block);
    EXPECT_EQ(heap_.GetAllocatedBytes(), 0u);
    ExpectHeapServes(heap_);
}

}  // namespace
