#include "engine/base/atomic/string/number_reader.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int64_t kAll = -1;

TEST(NumberReader, SignedForms) {
    struct Case {
        const char* text;
        int64_t value;
        int consumed;
    } cases[] = {
        {"  -42xyz", -42, 5}, {"$ff", 255, 3}, {"0x10", 16, 4},  {"TRUE", 1, 4}, {"false!", 0, 5},
        {"+7", 7, 2},         {"abc", 0, 0},   {"  - 5", -5, 5}, {"$", 0, 0},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        int overflow = -1;
        EXPECT_EQ(XQString_ToInt64From8(c.text, &end, kAll, &overflow), c.value) << c.text;
        EXPECT_EQ(end - c.text, c.consumed) << c.text;
        EXPECT_EQ(overflow, 0) << c.text;
    }
    const char16_t* wide = u"\u200B 12";
    const char16_t* end16 = nullptr;
    EXPECT_EQ(XQString_ToInt64From16(wide, &end16, kAll, nullptr), 12);
    EXPECT_EQ(end16, wide + 4);
    EXPECT_EQ(XQString_ToInt64From8(nullptr, nullptr, kAll, nullptr), 0);
}

TEST(NumberReader, OverflowIsReportedOnlyWhenAsked) {
    int overflow = 0;
    XQString_ToInt32From8("3000000000", nullptr, kAll, &overflow);
    EXPECT_EQ(overflow, 1);
    EXPECT_EQ(XQString_ToInt64From8("-9223372036854775808", nullptr, kAll, &overflow), INT64_MIN);
    EXPECT_EQ(overflow, 0);
    XQString_ToInt64From8("9223372036854775808", nullptr, kAll, &overflow);
    EXPECT_EQ(overflow, 1);
    XQString_ParseHex32From8("80000000", nullptr, kAll, &overflow);
    EXPECT_EQ(overflow, 1);
    XQString_ParseHex64From8("10000000000000000", nullptr, kAll, &overflow);
    EXPECT_EQ(overflow, 1);
    XQString_ParseHex64From8("0000000000000000F", nullptr, kAll, &overflow);
    EXPECT_EQ(overflow, 0);
    uint64_t value = 0;
    XQString_ParseDigits8("99999999999999999999", 10, &value, &overflow, kAll);
    EXPECT_EQ(overflow, 1);
    EXPECT_EQ(XQString_ToUInt32From8("2147483648", nullptr, kAll, &overflow), 2147483648u);
    EXPECT_EQ(overflow, 1);
    XQString_ToUInt32From8("2147483648", nullptr, kAll, nullptr);  // no flag: no check
}

TEST(NumberReader, DigitsLimitsAndWideValues) {
    uint64_t value = 0;
    const char* text = "1f";
    EXPECT_EQ(XQString_ParseDigits8(text, 16, &value, nullptr, kAll), text + 2);
    EXPECT_EQ(value, 31u);
    EXPECT_EQ(XQString_ParseDigits8(text, 10, &value, nullptr, kAll), text + 1);
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(XQString_ToInt64From8("12345", nullptr, 3, nullptr), 123);
    XQUINT128 big = XQString_ToInt128From8("340282366920938463463374607431768211455", nullptr, kAll, nullptr);
    EXPECT_EQ(big.low, UINT64_MAX);
    EXPECT_EQ(big.high, UINT64_MAX);
    XQUINT128 negative = XQString_ToInt128From8("-1", nullptr, kAll, nullptr);
    EXPECT_EQ(negative.high, UINT64_MAX);
    XQUINT128 hex = XQString_ParseHex128From8(" 1000000000000000000000000000000F", nullptr, kAll, nullptr);
    EXPECT_EQ(hex.high, 0x1000000000000000u);
    EXPECT_EQ(hex.low, 0xFu);
}

TEST(UInt128, DivisionAndProducts) {
    XQUINT128 q{}, r{};
    XQUInt128_DivMod(XQUINT128{0, uint64_t{1} << 63}, XQUINT128{3, 0}, &q, &r);
    unsigned __int128 expected = ((static_cast<unsigned __int128>(1) << 127) - 2) / 3;
    EXPECT_EQ(q.low, static_cast<uint64_t>(expected));
    EXPECT_EQ(q.high, static_cast<uint64_t>(expected >> 64));
    EXPECT_EQ(r.low, 2u);
    XQUInt128_DivMod(XQUINT128{7, 9}, XQUINT128{0, 0}, &q, &r);
    EXPECT_EQ(q.low | q.high, 0u);
    EXPECT_EQ(r.low, 7u);
    EXPECT_EQ(r.high, 9u);
    XQUINT128 p = XQUInt128_Mul(XQUINT128{UINT64_MAX, 0}, XQUINT128{2, 0});
    EXPECT_EQ(p.high, 1u);
    EXPECT_EQ(p.low, UINT64_MAX - 1);
}

}  // namespace
