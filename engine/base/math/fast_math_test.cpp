#include "engine/base/math/fast_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

namespace {

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

TEST(FastMath, InverseTrigonometryInTurns) {
    EXPECT_FLOAT_EQ(XQMath_ACosTurns(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(XQMath_ACosTurns(-1.0f), 0.5f);
    EXPECT_FLOAT_EQ(XQMath_ACosTurns(0.0f), 0.25f);
    EXPECT_FLOAT_EQ(XQMath_ASinTurns(1.0f), 0.25f);
    EXPECT_FLOAT_EQ(XQMath_ACosTurns(3.0f), 0.0f);  // clamped
    // Both branches stay close to the true angle over the whole range.
    for (float x = -1.0f; x <= 1.0f; x += 0.01f) {
        const double turns = std::acos(static_cast<double>(x)) / (2.0 * std::numbers::pi);
        EXPECT_NEAR(XQMath_ACosTurns(x), turns, 2e-5) << x;
        EXPECT_NEAR(XQMath_ASinTurns(x), 0.25 - turns, 2e-5) << x;
    }
}

TEST(FastMath, ArcTangentQuadrants) {
    EXPECT_EQ(XQMath_ATan2Angle16(0.0f, 0.0f), 0.0f);
    EXPECT_EQ(XQMath_ATan2Angle16(1.0f, 0.0f), 16384.0f);
    EXPECT_EQ(XQMath_ATan2Angle16(0.0f, -1.0f), 32768.0f);
    EXPECT_EQ(XQMath_ATan2Angle16(-1.0f, -1.0f), -24576.0f);
    EXPECT_EQ(XQMath_ATan2(0.0f, 0.0f), 0.0f);
    for (int i = 0; i < 64; ++i) {
        const double angle = -std::numbers::pi + (i + 0.5) * (2.0 * std::numbers::pi / 64.0);
        const float y = static_cast<float>(std::sin(angle)), x = static_cast<float>(std::cos(angle));
        EXPECT_NEAR(XQMath_ATan2(y, x), angle, 1e-4) << i;
        EXPECT_NEAR(XQMath_ATan2Angle16(y, x), angle * 65536.0 / (2.0 * std::numbers::pi), 2.0) << i;
    }
}

TEST(FastMath, LogExpPow) {
    EXPECT_EQ(XQMath_PowApprox(0.0f, 2.0f), 0.0f);
    EXPECT_EQ(XQMath_PowApprox(0.0f, 0.0f), 1.0f);
    EXPECT_NEAR(XQMath_PowApprox(2.0f, 10.0f), 1024.0f, 1.0f);
    EXPECT_EQ(XQMath_Exp2Approx(-127.0f), 0.0f);
    EXPECT_EQ(XQMath_Exp2Approx(NAN), 0.0f);
    EXPECT_EQ(XQMath_Exp2Approx(127.0f), INFINITY);
    EXPECT_EQ(XQMath_Exp2Approx(3.0f), 8.0f);
    EXPECT_EQ(XQMath_Exp2Approx(-3.0f), 0.125f);
    for (float x = -20.0f; x < 20.0f; x += 0.37f) {
        EXPECT_NEAR(XQMath_Exp2Approx(x) / std::exp2(x), 1.0, 1e-4) << x;
        const float v = std::exp2(x);
        EXPECT_NEAR(XQMath_Log2Approx(v), x, 1e-4) << x;
    }
}

TEST(FastMath, SineCosineInQuarterTurns) {
    struct Case {
        float x, sine, cosine;
    } cases[] = {
        {0, 0, 1}, {1, 1, 0}, {2, 0, -1}, {-1, -1, 0}, {3, -1, 0}, {4, 0, 1}, {0.5f, 0.70710678f, 0.70710678f}};
    for (const Case& c : cases) {
        float cosine;
        EXPECT_NEAR(XQMath_SinCosQuarterTurns(c.x, &cosine), c.sine, 1e-6) << c.x;
        EXPECT_NEAR(cosine, c.cosine, 1e-6) << c.x;
    }
    for (float x = -10.0f; x < 10.0f; x += 0.013f) {
        float cosine;
        const double radians = x * std::numbers::pi / 2.0;
        EXPECT_NEAR(XQMath_SinCosQuarterTurns(x, &cosine), std::sin(radians), 2e-6) << x;
        EXPECT_NEAR(cosine, std::cos(radians), 2e-6) << x;
    }
}

TEST(FastMath, FloatNeighbours) {
    EXPECT_EQ(Bits(XQMath_NextUp(-0.0f)), 0x00000001u);
    EXPECT_EQ(Bits(XQMath_NextUp(0.0f)), 0x00000001u);
    EXPECT_EQ(Bits(XQMath_NextDown(0.0f)), 0x80000001u);
    EXPECT_EQ(Bits(XQMath_NextDown(-0.0f)), 0x80000001u);
    EXPECT_EQ(XQMath_NextUp(1.0f), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(XQMath_NextDown(-1.0f), std::nextafter(-1.0f, -2.0f));
    EXPECT_EQ(XQMath_NextUp(-1.0f), std::nextafter(-1.0f, 0.0f));
    EXPECT_EQ(XQMath_NextUp(INFINITY), INFINITY);
    EXPECT_EQ(XQMath_NextDown(-INFINITY), -INFINITY);
    EXPECT_EQ(Bits(XQMath_NextUp(NAN)), 0xFFC00000u);
    EXPECT_EQ(Bits(XQMath_NextDown(NAN)), 0xFFC00000u);
}

TEST(FastMath, HalfFloats) {
    EXPECT_EQ(XQMath_HalfToFloat(0x0001), std::ldexp(1.0f, -24));
    EXPECT_EQ(XQMath_HalfToFloat(0x0200), std::ldexp(1.0f, -15));
    EXPECT_EQ(XQMath_HalfToFloat(0x7C00), INFINITY);
    EXPECT_EQ(XQMath_HalfToFloat(0xFC00), -INFINITY);
    EXPECT_EQ(Bits(XQMath_HalfToFloat(0x7E00)), 0x7FFFFFFFu);
    EXPECT_EQ(Bits(XQMath_HalfToFloat(0x8000)), 0x80000000u);
    EXPECT_EQ(XQMath_HalfToFloat(0x3C00), 1.0f);
    EXPECT_EQ(XQMath_HalfToFloat(0xC000), -2.0f);
    EXPECT_EQ(XQMath_FloatToHalf(65520.0f), 0x7C00);
    EXPECT_EQ(XQMath_FloatToHalf(65504.0f), 0x7BFF);
    EXPECT_EQ(XQMath_FloatToHalf(std::ldexp(1.0f, -25)), 0x0000);  // tie to even
    EXPECT_EQ(XQMath_FloatToHalf(std::ldexp(1.5f, -25)), 0x0001);
    EXPECT_EQ(XQMath_FloatToHalf(std::ldexp(1.0f, -24)), 0x0001);
    EXPECT_EQ(XQMath_FloatToHalf(-INFINITY), 0xFC00);
    EXPECT_EQ(XQMath_FloatToHalf(NAN), 0x7FFF);
    EXPECT_EQ(XQMath_FloatToHalf(1.0f + std::ldexp(1.0f, -11)), 0x3C00);      // tie, even stays
    EXPECT_EQ(XQMath_FloatToHalf(1.0f + 3 * std::ldexp(1.0f, -11)), 0x3C02);  // tie, odd rounds up
    // Every finite half survives the round trip.
    for (uint32_t h = 0; h < 0x10000; ++h) {
        if ((h & 0x7C00) == 0x7C00) continue;
        EXPECT_EQ(XQMath_FloatToHalf(XQMath_HalfToFloat(static_cast<uint16_t>(h))), h) << h;
    }
}

TEST(FastMath, SmallFloatLayouts) {
    // The unsigned 11-bit float of packed colours: 6 mantissa bits, 5 exponent bits, bias 15.
    EXPECT_EQ(XQMath_FloatToSmallFloat(1.0f, 11, 6, 5, 15), 15u << 6);
    EXPECT_EQ(XQMath_SmallFloatToFloat(15u << 6, 11, 6, 5, 15), 1.0f);
    EXPECT_EQ(XQMath_SmallFloatToFloat(0xFFFF8000u | (15u << 6), 11, 6, 5, 15), 1.0f);  // bits above ignored
    EXPECT_EQ(XQMath_FloatToSmallFloat(NAN, 11, 6, 5, 15), 0x7FFu);
    EXPECT_EQ(XQMath_FloatToSmallFloat(1e10f, 11, 6, 5, 15), 0x7C0u);
    EXPECT_EQ(XQMath_FloatToSmallFloat(-1.0f, 11, 6, 5, 15), 15u << 6);  // no room for a sign
    EXPECT_EQ(XQMath_SmallFloatToFloat(1, 10, 5, 5, 15), std::ldexp(1.0f, -19));
    EXPECT_EQ(Bits(XQMath_SmallFloatToFloat(0x7C1, 11, 6, 5, 15)), 0x7FFFFFFFu);
    EXPECT_EQ(XQMath_FloatToSmallFloat(1e-30f, 10, 5, 5, 15), 0u);
}

}  // namespace
