#include "engine/base/heap/heap_check.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
