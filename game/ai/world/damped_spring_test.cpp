#include "game/ai/world/damped_spring.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(DampedSpring, ResponseForEachDampingAndNegativeInputs) {
    const struct {
        float w, z;
        float frequency, decay;
    } cases[] = {
        {10.0f, 0.33f, 10.0f * std::sqrt(1.0f - 0.33f * 0.33f), 3.3f},   // under-damped
        {4.0f, 1.0f, 0.0f, 4.0f},                                        // critical: Frequency 0, Decay w
        {2.0f, 1.25f, -(1.25f + 0.75f) * 2.0f, (0.75f - 1.25f) * 2.0f},  // over-damped: both exponents
        {-3.0f, 0.5f, 0.0f, 0.0f},                                       // negative w acts as 0
        {5.0f, -1.0f, 5.0f, 0.0f},                                       // negative z acts as 0
    };
    for (const auto& c : cases) {
        DAMPED_SPRING s{9.0f, 9.0f, 0.25f, -2.0f};
        DampedSpring_SetResponse(&s, c.w, c.z);
        EXPECT_NEAR(s.Frequency, c.frequency, 1e-5f) << c.w << " " << c.z;
        EXPECT_NEAR(s.Decay, c.decay, 1e-5f) << c.w << " " << c.z;
        EXPECT_EQ(s.Offset, 0.25f);
        EXPECT_EQ(s.Velocity, -2.0f);
    }
}

// The closed-form step matches the exact solution of x'' + 2 z w x' + w^2 x = 0 in every regime,
// stepped once or in many small steps (the fast exponential and sine are approximations).
TEST(DampedSpring, AdvanceFollowsTheExactSolution) {
    for (float z : {0.33f, 1.0f, 2.0f}) {
        const float w = 10.0f, x0 = 1.0f, v0 = 3.0f;
        auto exact = [&](double t, double* v) {
            double x;
            if (z < 1.0f) {
                const double wd = w * std::sqrt(1.0 - z * z), s = z * w;
                const double a = x0, b = (v0 + s * x0) / wd;
                const double g = std::exp(-s * t);
                x = g * (a * std::cos(wd * t) + b * std::sin(wd * t));
                *v = g * (-s * (a * std::cos(wd * t) + b * std::sin(wd * t)) +
                          wd * (-a * std::sin(wd * t) + b * std::cos(wd * t)));
            } else if (z == 1.0f) {
                const double g = std::exp(-w * t), e = v0 + w * x0;
                x = (x0 + e * t) * g;
                *v = (v0 - e * t * w) * g;
            } else {
                const double d = std::sqrt(double(z) * z - 1.0), r1 = (d - z) * w, r2 = -(z + d) * w;
                const double c1 = (r2 * x0 - v0) / (r2 - r1), c2 = x0 - c1;
                x = c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
                *v = c1 * r1 * std::exp(r1 * t) + c2 * r2 * std::exp(r2 * t);
            }
            return x;
        };
        DAMPED_SPRING once{0, 0, x0, v0};
        DampedSpring_SetResponse(&once, w, z);
        DAMPED_SPRING stepped = once;
        DampedSpring_Advance(&once, 0.3f);
        for (int i = 0; i < 18; ++i) DampedSpring_Advance(&stepped, 1.0f / 60.0f);
        double v = 0;
        const double x = exact(0.3, &v);
        EXPECT_NEAR(once.Offset, x, 2e-3) << z;
        EXPECT_NEAR(once.Velocity, v, 2e-2) << z;
        EXPECT_NEAR(stepped.Offset, x, 2e-3) << z;
        EXPECT_NEAR(stepped.Velocity, v, 2e-2) << z;
    }
}

TEST(DampedSpring, ARestingSpringStaysAtRest) {
    DAMPED_SPRING s{0, 0, 0, 0};
    DampedSpring_SetResponse(&s, 10.0f, 0.33f);
    for (int i = 0; i < 100; ++i) DampedSpring_Advance(&s, 1.0f / 30.0f);
    EXPECT_EQ(s.Offset, 0.0f);
    EXPECT_EQ(s.Velocity, 0.0f);
}

}  // namespace
