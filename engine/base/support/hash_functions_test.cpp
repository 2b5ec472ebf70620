#include "engine/base/support/hash_functions.h"

#include <gtest/gtest.h>

#include "engine/base/atomic/string/name_hash.h"

namespace {

TEST(HashFunctions, StatedValues) {
    EXPECT_EQ(XQHash_Int(1), 0xFAA3F140u);
    EXPECT_EQ(XQHash_Int(2), 0xF547E281u);
    EXPECT_EQ(XQHash_Int(0), 0u);
    EXPECT_EQ(XQHash_Int(-1), 0u);
    EXPECT_EQ(XQHash_Pointer(0xFFFFFFFFFFFFFFFFull), 0u);
    EXPECT_EQ(XQHash_Pointer(2), XQHash_Int(2));
    EXPECT_EQ(XQHash_CombineInt(0x80000001u, 1), 0x00000003u ^ 0xFAA3F140u);
    EXPECT_EQ(XQHash_Combine(0x80000000u, 5), 1u ^ 5u);
    EXPECT_EQ(XQHash_WideText(u"Name"), XQHash_String16(u"Name"));
}

TEST(HashFunctions, WideTextKeys) {
    const char16_t* a = u"key";
    const char16_t* b = u"key";
    const char16_t* c = u"other";
    const char16_t* none = nullptr;
    EXPECT_EQ(XQHash_WideTextKeysEqual(&a, &b), 1);
    EXPECT_EQ(XQHash_WideTextKeysEqual(&a, &c), 0);
    EXPECT_EQ(XQHash_WideTextKeysEqual(&none, &none), 1);
    EXPECT_EQ(XQHash_WideTextKeysEqual(&a, &none), 0);
    EXPECT_EQ(XQDebug_WarningCallback(nullptr, "a text longer than thirty-one characters", "b", 7), 0);
}

}  // namespace
