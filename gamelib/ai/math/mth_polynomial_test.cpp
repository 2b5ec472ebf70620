#include "gamelib/ai/math/mth_polynomial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

std::vector<float> Sorted(const float* roots, int32_t n) {
    std::vector<float> v(roots, roots + n);
    std::sort(v.begin(), v.end());
    return v;
}

void ExpectRoots(const float* roots, int32_t n, std::vector<float> expected, float tolerance) {
    ASSERT_EQ(n, static_cast<int32_t>(expected.size()));
    std::vector<float> got = Sorted(roots, n);
    std::sort(expected.begin(), expected.end());
    for (int32_t i = 0; i < n; ++i) EXPECT_NEAR(got[i], expected[i], tolerance) << i;
}

TEST(Polynomial, Quadratics) {
    float r[2];
    const struct {
        float a, b, c;
        std::vector<float> roots;
    } cases[] = {{0, 2, -4, {2}}, {1, -2, 1, {1}}, {1, 0, 1, {}}, {0, 0, 3, {}}, {2, -6, 4, {1, 2}}, {1, 1e4f, 1, {}}};
    for (const auto& c : cases) {
        if (c.b == 1e4f) {
            // Stable formula: the small root keeps its digits.
            ASSERT_EQ(MTH_SolveQuadratic(c.a, c.b, c.c, r), 2);
            EXPECT_NEAR(std::max(r[0], r[1]), -1e-4f, 1e-9f);
            continue;
        }
        ExpectRoots(r, MTH_SolveQuadratic(c.a, c.b, c.c, r), c.roots, 1e-6f);
    }
}

TEST(Polynomial, Cubics) {
    float r[3];
    ExpectRoots(r, MTH_SolveCubic(1, -6, 11, -6, r), {1, 2, 3}, 1e-4f);
    ExpectRoots(r, MTH_SolveCubic(1e-6f, 1, -3, 2, r), {1, 2}, 1e-5f);  // a quadratic
    ExpectRoots(r, MTH_SolveCubic(1, 0, 0, -8, r), {2}, 1e-4f);         // one real root
    ExpectRoots(r, MTH_SolveCubic(1, -3, 2, 0, r), {0, 1, 2}, 1e-5f);   // d = 0 adds the root 0
    ExpectRoots(r, MTH_SolveCubic(1, -4, 5, -2, r), {1, 1, 2}, 1e-2f);  // a double root
}

TEST(Polynomial, CubicComplexRoots) {
    MTH_COMPLEX_ROOT z[3];
    // x^3 - 1: 1 and -1/2 +- i sqrt(3)/2.
    ASSERT_EQ(MTH_SolveCubicComplex(1, 0, 0, -1, z), 3);
    EXPECT_NEAR(z[0].re, 1, 1e-4f);
    EXPECT_EQ(z[0].im, 0.0f);
    EXPECT_NEAR(z[1].re, -0.5f, 1e-4f);
    EXPECT_NEAR(std::fabs(z[1].im), 0.8660254f, 1e-4f);
    EXPECT_EQ(z[1].im, -z[2].im);
    EXPECT_EQ(z[0].zero[0], 0.0f);
    EXPECT_EQ(z[2].zero[1], 0.0f);
    // Three real roots take the trigonometric case.
    ASSERT_EQ(MTH_SolveCubicComplex(1, -6, 11, -6, z), 3);
    std::vector<float> re{z[0].re, z[1].re, z[2].re};
    std::sort(re.begin(), re.end());
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(re[i], i + 1, 1e-4f);
}

TEST(Polynomial, Quartics) {
    float r[4];
    ExpectRoots(r, MTH_SolveQuartic(1, 0, -5, 0, 4, r), {-2, -1, 1, 2}, 1e-4f);  // biquadratic
    ExpectRoots(r, MTH_SolveQuartic(1, -6, 11, -6, 0, r), {0, 1, 2, 3}, 1e-4f);  // e = 0
    ExpectRoots(r, MTH_SolveQuartic(1, 0, 0, 0, 1, r), {}, 0);                   // x^4 + 1
    ExpectRoots(r, MTH_SolveQuartic(0, 1, -6, 11, -6, r), {1, 2, 3}, 1e-4f);     // a cubic
    // (x - 1)(x + 2)(x^2 + 1): two real roots and a complex pair.
    ExpectRoots(r, MTH_SolveQuartic(1, 1, -1, 1, -2, r), {-2, 1}, 1e-4f);
}

TEST(Polynomial, RandomQuarticsMatchTheirRoots) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-10, 10);
    int checked = 0;
    for (int trial = 0; trial < 500; ++trial) {
        double roots[4];
        for (double& x : roots) x = u(rng);
        std::sort(roots, roots + 4);
        if (roots[1] - roots[0] < 0.5 || roots[2] - roots[1] < 0.5 || roots[3] - roots[2] < 0.5) continue;
        // Expand (x - r0)(x - r1)(x - r2)(x - r3) in double.
        double c[5] = {1, 0, 0, 0, 0};
        for (double x : roots) {
            for (int k = 4; k > 0; --k) c[k] -= x * c[k - 1];
        }
        float out[4];
        const int32_t n = MTH_SolveQuartic(1, static_cast<float>(c[1]), static_cast<float>(c[2]),
                                           static_cast<float>(c[3]), static_cast<float>(c[4]), out);
        ASSERT_EQ(n, 4) << trial;
        std::vector<float> got = Sorted(out, n);
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(std::isfinite(got[i]));
            EXPECT_NEAR(got[i], roots[i], 2e-2 * std::max(1.0, std::fabs(roots[i]))) << trial << ":" << i;
        }
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

TEST(Polynomial, ComplexHelpers) {
    MTH_COMPLEX s;
    MTH_ComplexSqrt({-4, 0}, &s);
    EXPECT_EQ(s.re, 0.0f);
    EXPECT_EQ(s.im, 2.0f);
    MTH_ComplexSqrt({3, 4}, &s);
    EXPECT_FLOAT_EQ(s.re, 2.0f);
    EXPECT_FLOAT_EQ(s.im, 1.0f);
    MTH_ComplexSqrt({0, -2}, &s);
    EXPECT_NEAR(s.re, 1.0f, 1e-6f);
    EXPECT_NEAR(s.im, -1.0f, 1e-6f);
    MTH_ComplexSqrt({0, 0}, &s);
    EXPECT_EQ(s.re, 0.0f);
    EXPECT_EQ(s.im, 0.0f);
    EXPECT_FLOAT_EQ(MTH_ComplexAbs({3, 3}), 3.0f * 1.4142135f);
    EXPECT_FLOAT_EQ(MTH_ComplexAbs({-3, 4}), 5.0f);
    EXPECT_EQ(MTH_ComplexAbs({0, 0}), 0.0f);
    // z^2 - (1 + i) z + i = (z - 1)(z - i).
    MTH_COMPLEX_ROOT z[2];
    ASSERT_EQ(MTH_SolveComplexQuadratic({1, 0}, {-1, -1}, {0, 1}, z), 2);
    const bool firstIsOne = std::fabs(z[0].re - 1) < 1e-5f;
    EXPECT_NEAR(z[firstIsOne ? 1 : 0].im, 1.0f, 1e-5f);
    EXPECT_NEAR(z[firstIsOne ? 0 : 1].re, 1.0f, 1e-5f);
    EXPECT_EQ(MTH_SolveComplexQuadratic({0, 0}, {0, 0}, {1, 0}, z), 0);
    ASSERT_EQ(MTH_SolveComplexQuadratic({0, 0}, {2, 0}, {-4, 0}, z), 1);
    EXPECT_EQ(z[0].re, 2.0f);
}

TEST(Polynomial, PolishingKeepsCloseStartsAndImprovesOthers) {
    EXPECT_EQ(MTH_PolishCubicRoot(1, -6, 11, -6, 2.00001f), 2.00001f);
    EXPECT_NEAR(MTH_PolishCubicRoot(1, -6, 11, -6, 2.1f), 2.0f, 1e-4f);
    EXPECT_NEAR(MTH_PolishQuarticRoot(1, 0, -5, 0, 4, 1.9f), 2.0f, 1e-4f);
    // A start at a flat point (zero derivative) still ends finite.
    EXPECT_TRUE(std::isfinite(MTH_PolishCubicRoot(1, 0, 0, 1, 0.0f)));
}

}  // namespace
