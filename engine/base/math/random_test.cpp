#include "engine/base/math/random.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/math/vector4.h"

namespace {

TEST(Random, SameSeedSameSequence) {
    XQRANDOM a(12345), b(12345), c(54321);
    EXPECT_EQ(a.j, 19);
    EXPECT_EQ(a.k, 43);
    uint64_t first[16];
    bool differs = false;
    for (uint64_t& v : first) {
        v = a.Next();
        EXPECT_EQ(v, b.Next());
        EXPECT_EQ(a.last, v);
        differs |= v != c.Next();
    }
    EXPECT_TRUE(differs);
    a.Seed(12345);
    for (uint64_t v : first) EXPECT_EQ(a.Next(), v);
    XQRandom_SeedGlobal(12345);
    EXPECT_EQ(XQRandom_GetGlobal()->Next(), first[0]);
}

TEST(Random, TableHasAnOddWordAndDrawsAreSpread) {
    XQRANDOM r(7);
    bool odd = false;
    for (uint64_t w : r.table) odd |= (w & 1) != 0;
    EXPECT_TRUE(odd);
    // Low bits of the unit floats are spread evenly over ten buckets.
    int buckets[10] = {};
    for (int i = 0; i < 100000; ++i) {
        const float u = XQMath_RandomBitsToUnitFloat(r.Next());
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        ++buckets[static_cast<int>(u * 10)];
    }
    for (int b : buckets) EXPECT_NEAR(b, 10000, 500);
}

TEST(Random, UnitFloatSphereAndGaussian) {
    EXPECT_EQ(XQMath_RandomBitsToUnitFloat(0), 0.0f);
    EXPECT_EQ(XQMath_RandomBitsToUnitFloat(0x7FFFFF), 1.0f - std::ldexp(1.0f, -23));
    EXPECT_EQ(XQMath_RandomBitsToUnitFloat(0xFFFFFFFFFF800000ull), 0.0f);

    const XQVECTOR4 d = XQRandom_UnitSphereDirection(0x4000, 0.5f);
    EXPECT_NEAR(d.x, 0.0f, 1e-6f);
    EXPECT_NEAR(d.y, 1.0f, 1e-6f);
    EXPECT_EQ(d.z, 0.0f);
    EXPECT_EQ(d.w, 0.0f);

    float a, s;
    EXPECT_EQ(XQRandom_PolarPair(0.5f, 0.5f, &a, &s), 1);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(XQRandom_GaussianFromPolar(3.0f, 2.0f, a, s), 3.0f);  // not NaN
    EXPECT_EQ(XQRandom_PolarPair(1.0f - std::ldexp(1.0f, -23), 0.5f, &a, &s), 1);
    EXPECT_LT(s, 1.0f);
    EXPECT_EQ(XQRandom_PolarPair(0.0f, 0.0f, &a, &s), 0);
    EXPECT_EQ(s, 2.0f);
    EXPECT_EQ(XQRandom_PolarPair(NAN, 0.0f, &a, &s), 0);

    // Mean and spread of many deviates.
    XQRANDOM r(99);
    double sum = 0, sum2 = 0;
    int n = 0;
    while (n < 20000) {
        const float u1 = XQMath_RandomBitsToUnitFloat(r.Next()), u2 = XQMath_RandomBitsToUnitFloat(r.Next());
        if (!XQRandom_PolarPair(u1, u2, &a, &s)) continue;
        const double g = XQRandom_GaussianFromPolar(1.0f, 2.0f, a, s);
        sum += g;
        sum2 += g * g;
        ++n;
    }
    const double mean = sum / n;
    EXPECT_NEAR(mean, 1.0, 0.05);
    EXPECT_NEAR(std::sqrt(sum2 / n - mean * mean), 2.0, 0.05);
}

}  // namespace
