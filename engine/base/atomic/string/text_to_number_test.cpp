#include "engine/base/atomic/string/text_to_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

TEST(TextToNumber, DecimalForms) {
    struct Case {
        const char* text;
        double value;
        int consumed;
        int floating;
    } cases[] = {
        {"  -12.5e2", -1250.0, 9, 1}, {"12", 12.0, 2, 0},         {"0x1A", 26.0, 4, 0},
        {"$1A", 26.0, 3, 0},          {"$z", 0.0, 0, 0},          {"TRUE", 1.0, 4, 0},
        {"-true", 1.0, 5, 0},         {"1#INF", 1.0, 1, 0},       {"1e999", INFINITY, 5, 1},
        {"1e-999", 0.0, 6, 1},        {"1e-9999999", 0.0, 10, 1}, {"letters", 0.0, 0, 0},
        {"0.001", 0.001, 5, 1},       {"5e", 5.0, 1, 0},          {"007", 7.0, 3, 0},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        int floating = -1;
        const double v = XQText_ToFloat64(c.text, &end, -1, &floating);
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(end - c.text, c.consumed) << c.text;
        EXPECT_EQ(floating, c.floating) << c.text;
    }
}

TEST(TextToNumber, SpecialTextsLongMantissasAndHex) {
    EXPECT_EQ(XQText_ToFloat64("1.#INF", nullptr, -1, nullptr), INFINITY);
    EXPECT_EQ(XQText_ToFloat64("-1.#INF", nullptr, -1, nullptr), -INFINITY);
    const double qnan = XQText_ToFloat64("-1.#QNAN", nullptr, -1, nullptr);
    uint64_t bits;
    std::memcpy(&bits, &qnan, 8);
    EXPECT_EQ(bits, 0x7FF8000000000000ull);  // the stored 0xFFF8... with its sign flipped
    // 25 significant digits: the first 18 are kept, the 19th rounds, the rest scale.
    EXPECT_DOUBLE_EQ(XQText_ToFloat64("1234567890123456789012345", nullptr, -1, nullptr), 1.234567890123456789e24);
    int floating = 0;
    EXPECT_EQ(XQText_HexToFloat64("0x1.8p1", nullptr, -1, &floating), 3.0);
    EXPECT_EQ(floating, 1);
    EXPECT_EQ(XQText_HexToFloat64("ff", nullptr, -1, nullptr), 255.0);
    EXPECT_EQ(XQText_HexToFloat64("-0x.8", nullptr, -1, nullptr), -0.5);
    EXPECT_EQ(XQText_ToFloat64("123456", nullptr, 3, nullptr), 123.0);
}

}  // namespace
