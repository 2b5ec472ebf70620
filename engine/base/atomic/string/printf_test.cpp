#include "engine/base/atomic/string/printf.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/atomic/string/format.h"

namespace {

template <class... Values>
std::string Printf(const char* format, const Values&... values) {
    XQFORMAT_ARGUMENTS<sizeof...(Values) + 1> list{XQFORMAT_ARGUMENT{&values, nullptr}...};
    char buffer[256];
    XQString_Printf8ToBuffer8(buffer, sizeof buffer, format, list.List());
    return buffer;
}

TEST(Printf, IntegersGroupingAndPadding) {
    EXPECT_EQ(Printf("%,d", 1234567), "1,234,567");
    EXPECT_EQ(Printf("%,2x", 0xABCD), "ab,cd");
    EXPECT_EQ(Printf("%#b", 5), "0b101");
    EXPECT_EQ(Printf("%05d", -42), "-0042");
    EXPECT_EQ(Printf("%+d|% d|%u", 7, 7, 4000000000u), "+7| 7|4000000000");
    EXPECT_EQ(Printf("%lld %ld", int64_t{-5000000000}, int64_t{5000000000}), "-5000000000 5000000000");
    EXPECT_EQ(Printf("%#X %o %#o", 255u, 8u, 8u), "0XFF 10 010");
    EXPECT_EQ(Printf("%I8d %hd", int8_t{-3}, int16_t{-300}), "-3 -300");
    EXPECT_EQ(Printf("%p", uint64_t{0x1234}), "0x0000000000001234");
    EXPECT_EQ(Printf("%*d|%-*d|", 4, 7, 3, 7), "   7|7  |");
    EXPECT_EQ(Printf("%.3d", 7), "007");
}

TEST(Printf, TextCharactersAndFloats) {
    const char* ab = "ab";
    const char* none = nullptr;
    const char16_t* wide = u"wide";
    EXPECT_EQ(Printf("%5s|%-5s|%.1s|%s", ab, ab, ab, none), "   ab|ab   |a|(null)");
    EXPECT_EQ(Printf("%S", wide), "wide");
    EXPECT_EQ(Printf("%c%c", 'o', 'k'), "ok");
    EXPECT_EQ(Printf("%f|%.2lf|%e", 1.5f, 2.345, 1250.0f), "1.500000|2.35|1.250000e+003");
    EXPECT_EQ(Printf("%lg", 0.0001234), "1.234e-4");
}

TEST(Printf, UnknownConversionsMissingArgumentsAndCounts) {
    EXPECT_EQ(Printf("100%% %q end%"), "100% %q end%");
    EXPECT_EQ(Printf("%d %s", 5), "5 (null)");
    int32_t count = 0;
    int32_t* target = &count;
    EXPECT_EQ(Printf("abc%n!", target), "abc!");
    EXPECT_EQ(count, 3);
    char16_t buffer[16];
    int32_t v = 42;
    XQFORMAT_ARGUMENTS<1> list{XQFORMAT_ARGUMENT{&v, nullptr}};
    EXPECT_EQ(XQString_PrintfToBuffer16(buffer, 16, u"[%d]", list.List()), 4);
    EXPECT_EQ(std::u16string(buffer), u"[42]");
    char small[4];
    EXPECT_EQ(XQString_PrintfToBuffer8(small, sizeof small, u"%d", list.List()), 2);
    EXPECT_EQ(XQString_PrintfToBuffer8(small, sizeof small, u"toolong", nullptr), 3);
    EXPECT_STREQ(small, "too");
    EXPECT_EQ(std::u16string(XQString_PrintfToScratch8("v%d", list.List())), u"v42");
}

}  // namespace
