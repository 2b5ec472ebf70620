// Temporary storage of the merging sorts: which requests reach the temporary-memory heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/base/sort/merge_sort.h"
#include "engine/base/sort/sort.h"
#include "engine/base/sort/tim_sort.h"

namespace {

struct Event {
    uint32_t file;
    int line;
    bool allocation;  // false: release
};
std::vector<Event> gEvents;

void RecordSortEvents(XQHEAPINTERFACE*, void*, int64_t sizeDelta, uint32_t, uint32_t, uint32_t file, int line,
                      uint32_t) {
    if (file == XQSORT_MERGE_FILE_HASH || file == XQSORT_TIM_FILE_HASH) gEvents.push_back({file, line, sizeDelta > 0});
}

// Installs the recording hook on the temporary heap for the life of a test.
class SortStorage : public ::testing::Test {
protected:
    void SetUp() override {
        heap_ = GetTempHeap();
        ASSERT_NE(heap_, nullptr);
        previous_ = heap_->hook;
        heap_->hook = RecordSortEvents;
        gEvents.clear();
    }
    void TearDown() override { heap_->hook = previous_; }

    XQHEAPINTERFACE* heap_ = nullptr;
    XQHEAP_HOOK previous_ = nullptr;
};

int CompareValues(const void* a, const void* b) {
    intptr_t x = reinterpret_cast<intptr_t>(a);
    intptr_t y = reinterpret_cast<intptr_t>(b);
    return (x > y) - (x < y);
}

std::vector<void*> Shuffled(int32_t n) {
    std::vector<void*> v;
    for (int32_t i = 0; i < n; ++i) v.push_back(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
    std::shuffle(v.begin(), v.end(), std::mt19937(static_cast<uint32_t>(n)));
    return v;
}

TEST_F(SortStorage, MergeSortUsesTheHeapOnlyAboveEightThousandBytes) {
    std::vector<void*> small = Shuffled(1000);
    XQSort_SortPointersDispatch(small.data(), 1000, CompareValues, XQSORT_MODE_ASCENDING, XQSORT_ALGORITHM_MERGE);
    EXPECT_TRUE(gEvents.empty());

    std::vector<void*> large = Shuffled(1001);
    XQSort_SortPointersDispatch(large.data(), 1001, CompareValues, XQSORT_MODE_ASCENDING, XQSORT_ALGORITHM_MERGE);
    ASSERT_EQ(gEvents.size(), 4u);
    EXPECT_EQ(gEvents[0].line, 28);
    EXPECT_EQ(gEvents[1].line, 29);
    EXPECT_TRUE(gEvents[0].allocation && gEvents[1].allocation);
    EXPECT_EQ(gEvents[2].line, 65);
    EXPECT_EQ(gEvents[3].line, 66);
    EXPECT_FALSE(gEvents[2].allocation || gEvents[3].allocation);
    for (int32_t i = 0; i < 1001; ++i) ASSERT_EQ(reinterpret_cast<intptr_t>(large[i]), i);
}

TEST_F(SortStorage, TimSortTakesStorageFromSixtyFourElementsAndReleasesIt) {
    std::vector<void*> small = Shuffled(63);
    XQSort_SortPointersDispatch(small.data(), 63, CompareValues, XQSORT_MODE_ASCENDING, XQSORT_ALGORITHM_TIM);
    EXPECT_TRUE(gEvents.empty());

    // Already in order: one scan, then the last element merged with one element of storage.
    std::vector<void*> ordered;
    for (int32_t i = 0; i < 100; ++i) ordered.push_back(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
    XQSort_SortPointersDispatch(ordered.data(), 100, CompareValues, XQSORT_MODE_ASCENDING, XQSORT_ALGORITHM_TIM);
    ASSERT_FALSE(gEvents.empty());
    EXPECT_EQ(gEvents.front().line, 68);
    EXPECT_TRUE(gEvents.front().allocation);
    EXPECT_EQ(gEvents.back().line, 349);
    EXPECT_FALSE(gEvents.back().allocation);
    for (int32_t i = 0; i < 100; ++i) ASSERT_EQ(reinterpret_cast<intptr_t>(ordered[i]), i);
}

TEST(SortTimSort, StorageGrowsToTheRequestAndNeverShrinks) {
    // Storage grows to exactly the shorter run of each merge and never shrinks.
    XQSORT_TEMP_STORAGE storage;
    ASSERT_TRUE(storage.Reserve(10, 8));
    EXPECT_EQ(storage.capacity, 10u);
    void* data = storage.data;
    ASSERT_TRUE(storage.Reserve(4, 8));
    EXPECT_EQ(storage.capacity, 10u);
    EXPECT_EQ(storage.data, data);
    EXPECT_FALSE(storage.Reserve(UINT64_MAX / 2, 8));  // size overflow: refused, old block kept
    EXPECT_EQ(storage.capacity, 10u);
    storage.Release();
    EXPECT_EQ(storage.data, nullptr);
}

}  // namespace
