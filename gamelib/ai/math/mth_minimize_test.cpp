#include "gamelib/ai/math/mth_minimize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

class Bowl : public MTH_MINIMIZE_PROBLEM {
public:
    // f = a (x - 1)^2 + b (y + 2)^2 + c (x - 1)(y + 2) + 5.
    Bowl(float a, float b, float c) : a_(a), b_(b), c_(c) {}
    void Evaluate(const MTH_VECTOR* v, float* value, MTH_VECTOR* g) override {
        ++evaluations;
        const float x = v->data[0] - 1, y = v->data[1] + 2;
        *value = a_ * x * x + b_ * y * y + c_ * x * y + 5;
        g->data[0] = 2 * a_ * x + c_ * y;
        g->data[1] = 2 * b_ * y + c_ * x;
    }
    int32_t GetNumVariables() override { return 2; }
    float GetInitialStep() override { return 0.5f; }
    int evaluations = 0;

private:
    float a_, b_, c_;
};

const MTH_MINIMIZE_SETTINGS kSettings{8, 100, 0.5f, 1e-4f, 1e-4f, 0};

TEST(ConjugateGradient, QuadraticBowlInTwoIterations) {
    for (int32_t update : {MTH_MINIMIZE_FLETCHER_REEVES, MTH_MINIMIZE_POLAK_RIBIERE}) {
        Bowl bowl(3, 1, 1);
        alignas(16) float storage[4] = {4, 3, 0, 0};
        MTH_VECTOR x{storage, 2};
        float value = 0;
        MTH_MINIMIZE_SETTINGS s = kSettings;
        s.MaxIterations = 3;
        EXPECT_EQ(MTH_MinimizeConjugateGradient(&x, update, &bowl, &s, &value, nullptr), 2) << update;
        EXPECT_NEAR(storage[0], 1, 1e-3f) << update;
        EXPECT_NEAR(storage[1], -2, 1e-3f) << update;
        EXPECT_NEAR(value, 5, 1e-5f);
    }
}

TEST(ConjugateGradient, FlatStartAndNoIterations) {
    Bowl bowl(1, 1, 0);
    alignas(16) float storage[4] = {1, -2, 0, 0};
    MTH_VECTOR x{storage, 2};
    EXPECT_EQ(MTH_MinimizeConjugateGradient(&x, 2, &bowl, &kSettings, nullptr, nullptr), 2);
    EXPECT_EQ(bowl.evaluations, 1);
    storage[0] = 7;
    MTH_MINIMIZE_SETTINGS s = kSettings;
    s.MaxIterations = 0;
    bowl.evaluations = 0;
    alignas(16) float gradient[4];
    MTH_VECTOR g{gradient, 2};
    EXPECT_EQ(MTH_MinimizeConjugateGradient(&x, 2, &bowl, &s, nullptr, &g), 0);
    EXPECT_EQ(bowl.evaluations, 1);
    EXPECT_EQ(gradient[0], 12.0f);
}

TEST(ConjugateGradient, LineSearchRejectsAscentDirections) {
    Bowl bowl(1, 1, 0);
    alignas(16) float storage[4] = {3, -2, 0, 0}, gradient[4], start[4];
    alignas(16) float uphill[4] = {-1, 0, 0, 0};  // trial points x0 + t: away from the minimum
    MTH_VECTOR x{storage, 2}, g{gradient, 2}, d{uphill, 2};
    float value;
    bowl.Evaluate(&x, &value, &g);
    EXPECT_EQ(MTH_SecantLineSearch(&x, &value, &g, &d, &bowl, &kSettings, start), 3);
    EXPECT_EQ(storage[0], 3.0f);
    uphill[0] = 1;
    EXPECT_EQ(MTH_SecantLineSearch(&x, &value, &g, &d, &bowl, &kSettings, start), 0);
    EXPECT_NEAR(storage[0], 1, 1e-4f);
    MTH_MINIMIZE_SETTINGS one = kSettings;
    one.MaxLineIterations = 0;
    storage[0] = 3;
    bowl.Evaluate(&x, &value, &g);
    EXPECT_EQ(MTH_SecantLineSearch(&x, &value, &g, &d, &bowl, &one, start), 2);
}

TEST(ConjugateGradient, RosenbrockGetsClose) {
    class Rosenbrock : public MTH_MINIMIZE_PROBLEM {
    public:
        void Evaluate(const MTH_VECTOR* v, float* value, MTH_VECTOR* g) override {
            const float x = v->data[0], y = v->data[1];
            *value = (1 - x) * (1 - x) + 10 * (y - x * x) * (y - x * x);
            g->data[0] = -2 * (1 - x) - 40 * x * (y - x * x);
            g->data[1] = 20 * (y - x * x);
        }
        int32_t GetNumVariables() override { return 2; }
        float GetInitialStep() override { return 0.1f; }
    } problem;
    alignas(16) float storage[4] = {-1, 1, 0, 0};
    MTH_VECTOR x{storage, 2};
    float value = 0;
    MTH_MINIMIZE_SETTINGS s{200, 100, 0.5f, 1e-7f, 1e-6f, 0};
    MTH_MinimizeConjugateGradient(&x, MTH_MINIMIZE_POLAK_RIBIERE, &problem, &s, &value, nullptr);
    EXPECT_LT(value, 1e-2f);
    EXPECT_TRUE(std::isfinite(storage[0]) && std::isfinite(storage[1]));
}

}  // namespace
