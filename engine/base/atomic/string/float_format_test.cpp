#include "engine/base/atomic/string/float_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>

namespace {

// The digits and exponent the general conversion (std::to_chars, scientific) gives.
std::string Reference(double value, int significant, int* exponent) {
    char text[400];
    auto result = std::to_chars(text, text + sizeof text, value < 0 ? -value : value, std::chars_format::scientific,
                                significant - 1);
    std::string digits;
    const char* p = text;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    *exponent = std::stoi(std::string(p + 1, static_cast<const char*>(result.ptr)));
    return digits;
}

void ExpectSameDigits(double value, int significant) {
    char buffer[48];
    int exponent = 0;
    const int n = XQNumber_ScientificDigits(buffer, sizeof buffer, &exponent, value, significant);
    int expectedExponent = 0;
    const std::string expected = Reference(value, significant, &expectedExponent);
    ASSERT_EQ(std::string(buffer, static_cast<size_t>(n)), expected) << value << " / " << significant;
    ASSERT_EQ(exponent, expectedExponent) << value << " / " << significant;
}

TEST(FloatDigits, ScientificDigitsMatchTheGeneralConversion) {
    // Ties on the exact value round to even, near-ties by the exact value, carries move the
    // exponent; large, small and negative values.
    const double cases[] = {27.456,      0.5,       1.5,  2.5,  0.125, 0.375, 9.9996, 99.95,  0.04999999999, 1e-5,
                            123456789.0, 12345.678, 1e15, 4.35, 0.1,   1e300, 1e-300, 5e-324, -3.25,         2.0 / 3.0};
    for (double value : cases) {
        for (int significant = 1; significant <= 20; ++significant) ExpectSameDigits(value, significant);
    }
    std::mt19937_64 random(12345);
    for (int i = 0; i < 20000; ++i) {
        double value;
        const uint64_t bits = random();
        std::memcpy(&value, &bits, 8);
        if (!(value == value) || value == 0 || value - value != 0) continue;
        if (i % 2 == 0) value = static_cast<double>(random() % 2000000) / static_cast<double>(1 << (random() % 20));
        if (value == 0) continue;
        ExpectSameDigits(value, 1 + static_cast<int>(random() % 20));
    }
}

}  // namespace
