#include "engine/base/platform/dynamic_array.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/heap/heap.h"

namespace {

TEST(DynamicArray, GrowthAndShrinkRule) {
    XQDYNAMIC_ARRAY a = {0, 0, nullptr};
    ASSERT_TRUE(XQArray_Resize(&a, 1, 4, 4, 0, __LINE__));
    EXPECT_EQ(a.capacity, 8);
    ASSERT_TRUE(XQArray_Resize(&a, 2, 4, 4, 0, __LINE__));
    EXPECT_EQ(a.capacity, 8);
    ASSERT_TRUE(XQArray_Resize(&a, 3, 4, 4, 0, __LINE__));
    EXPECT_EQ(a.capacity, 24);
    ASSERT_TRUE(XQArray_Resize(&a, 6, 4, 4, 0, __LINE__));
    ASSERT_TRUE(XQArray_Resize(&a, 3, 4, 4, 0, __LINE__));
    EXPECT_EQ(a.capacity, 24);
    ASSERT_TRUE(XQArray_Resize(&a, 2, 4, 4, 0, __LINE__));
    EXPECT_EQ(a.capacity, 8);
    ASSERT_TRUE(XQArray_RemoveElements(&a, 0, 2, 4, 4));
    EXPECT_EQ(a.buffer, nullptr);
    EXPECT_EQ(a.capacity, 0);
}

TEST(DynamicArray, InsertRemoveAndFind) {
    XQDYNAMIC_ARRAY_HEAP a = {0, 0, nullptr, nullptr};
    for (int i = 0; i < 3; ++i) *static_cast<int*>(XQArray_InsertElements(&a, a.count, 1, 4, 4, 0, 0, 0)) = i + 1;
    int* at = static_cast<int*>(XQArray_InsertElements(&a, 0, 1, 4, 4, 1, 0, 0));
    ASSERT_NE(at, nullptr);
    int* items = static_cast<int*>(a.buffer);
    EXPECT_EQ(items[0], 0);
    EXPECT_EQ(items[1], 1);
    EXPECT_EQ(items[3], 3);
    EXPECT_EQ(XQArray_RemoveElements(&a, 4, 1, 4, 4), 0);
    EXPECT_EQ(a.count, 4);
    XQDYNAMIC_ARRAY_HEAP b = {0, 0, nullptr, nullptr};
    ASSERT_TRUE(XQArray_InsertFrom(&b, &a, 1, 0, 2, 4, 4, 0, 0));
    EXPECT_EQ(static_cast<int*>(b.buffer)[1], 2);
    XQArray_ShrinkToFit(&b, 4, 4);
    EXPECT_EQ(b.capacity, 8);
    XQArray_Resize(&a, 0, 4, 4, 0, 0);
    XQArray_Resize(&b, 0, 4, 4, 0, 0);

    int x = 1, y = 2;
    XQDYNAMIC_ARRAY p = {0, 0, nullptr};
    void* values[4] = {&x, nullptr, &y, nullptr};
    for (void* v : values) *static_cast<void**>(XQArray_InsertElements(&p, p.count, 1, 8, 8, 0, 0, 0)) = v;
    EXPECT_EQ(XQArray_FindPointer(&p, &y), 2);
    EXPECT_EQ(XQArray_RemoveNulls(&p), 1);
    EXPECT_EQ(p.count, 2);
    EXPECT_EQ(XQArray_FindPointer(&p, &y), 1);
    EXPECT_EQ(XQArray_RemoveNulls(&p), 0);
    XQArray_Resize(&p, 0, 8, 8, 0, 0);
}

TEST(TypedArrayRecord, InitKeepsFlagAndClearsPayload) {
    alignas(16) uint8_t block[16 + 32];
    std::memset(block, 0xFF, sizeof(block));
    auto* record = reinterpret_cast<XQTYPED_ARRAY_RECORD*>(block);
    XQTypedArray_Init(record, 8, 0x1234, 2);
    EXPECT_EQ(record->key, 0x1234u);
    EXPECT_EQ(record->header, 0x80000008u);
    for (int i = 16; i < 48; ++i) EXPECT_EQ(block[i], 0);
    EXPECT_EQ(XQTypedArray_PayloadOffset(4), 8u);
}

}  // namespace
