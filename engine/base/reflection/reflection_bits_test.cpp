#include "engine/base/reflection/reflection_bits.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using U128 = XQREFLECTION_UINT128;

U128 Make(uint64_t high, uint64_t low) { return (static_cast<U128>(high) << 64) | low; }

TEST(ReflectionBits, ShiftLeft128AcrossTheHalvesAndOutOfRangeCounts) {
    const U128 v = Make(0x0123456789ABCDEFull, 0xF00DFACE12345678ull);
    const struct {
        int32_t count;
        U128 expected;
    } cases[] = {
        {-5, v},
        {0, v},
        // Below 64 the high half takes the bits shifted out of the low half.
        {4, Make(0x123456789ABCDEFFull, 0x00DFACE123456780ull)},
        // 64 moves the low half into the high half unchanged and clears the low half.
        {64, Make(0xF00DFACE12345678ull, 0)},
        {100, Make(0x2345678000000000ull, 0)},
        {128, 0},
        {1000, 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(XQREFLECTION_ShiftLeft128(v, c.count) == c.expected) << c.count;
    }
    // Every count in range agrees with the compiler's own 128-bit shift.
    for (int32_t count = 1; count < 128; ++count)
        EXPECT_TRUE(XQREFLECTION_ShiftLeft128(v, count) == (v << count)) << count;
}

TEST(ReflectionBits, SwapDoubleReversesTheEightBytes) {
    const double value = 1.5;
    const double swapped = XQREFLECTION_SwapDouble(value);
    uint8_t a[8], b[8];
    std::memcpy(a, &value, 8);
    std::memcpy(b, &swapped, 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a[i], b[7 - i]) << i;
    EXPECT_EQ(XQREFLECTION_SwapDouble(swapped), value);
}

}  // namespace
