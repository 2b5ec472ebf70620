#include "engine/base/platform/pointer_array.h"

#include <gtest/gtest.h>

#include "engine/base/heap/heap.h"

namespace {

TEST(PointerArray, InitAccessAndFreeAll) {
    XQPOINTER_ARRAY_OF<4> storage;
    XQPOINTER_ARRAY* array = &storage.Header;
    array->Bits = 0x80000000u | (3u << 5) | 0x7u;  // owner bit, stale count and kind
    storage.Slots[0] = &storage;
    XQPointerArray_Init(array, 42, 4);
    EXPECT_EQ(array->Value, 42u);
    EXPECT_EQ(array->Bits, 0x80000011u);
    EXPECT_EQ(storage.Slots[0], nullptr);
    XQPointerArray_InitPlain(array, 7, 4);
    EXPECT_EQ(array->Bits & 0x1Fu, 0x10u);

    for (int i = 0; i < 3; ++i) storage.Slots[i] = XQHeap_AllocateDefault(24, 1, __LINE__, 16, 0);
    array->SetCount(3);
    EXPECT_EQ(XQPointerArray_At(array, 2), storage.Slots[2]);
    EXPECT_EQ(XQPointerArray_At(array, -1), nullptr);
    EXPECT_EQ(XQPointerArray_At(array, 3), nullptr);  // the count itself
    XQPointerArray_FreeAll(array);  // under ASan a missed free shows as a leak
    EXPECT_EQ(array->Count(), 0);
    EXPECT_EQ(array->Bits, 0x80000010u);
    EXPECT_EQ(storage.Slots[1], nullptr);
    EXPECT_EQ(XQPointerArray_At(array, 0), nullptr);
}

}  // namespace
