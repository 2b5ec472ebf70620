#include "gamelib/ai/math/mth_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

TEST(Curve, EvaluateTable) {
    const CURVE_KEY one[] = {{3, 7}};
    for (float x : {-1e30f, 3.0f, 1e30f, NAN}) EXPECT_EQ(Curve_Evaluate(x, one, 1), 7.0f);
    const CURVE_KEY two[] = {{0, 0}, {10, 5}};
    const struct { float x, y; } cases[] = {{-1, 0}, {5, 2.5f}, {10, 5}, {20, 5}, {NAN, 0}};
    for (const auto& c : cases) EXPECT_EQ(Curve_Evaluate(c.x, two, 2), c.y) << c.x;
    const CURVE_KEY many[] = {{0, 1}, {0.1f, 0.3f}, {0.7f, 0.123456f}, {1.3f, 9}, {2, -4}, {5, 2}};
    for (const auto& k : many) EXPECT_EQ(Curve_Evaluate(k.x, many, 6), k.y) << k.x;  // exact at keys
    EXPECT_NEAR(Curve_Evaluate(1.65f, many, 6), 2.5f, 1e-5f);
}

TEST(Curve, KeyListsAndTables) {
    const CURVE_KEY a0{0, 0}, a1{10, 10}, b0{0, 100}, b1{10, 200};
    const CURVE_KEY* aKeys[] = {&a0, &a1, nullptr};
    const CURVE_KEY* bKeys[] = {&b0, &b1, nullptr};
    const CURVE_KEY_LIST a{1.0f, aKeys}, b{3.0f, bKeys};
    EXPECT_EQ(Curve_EvaluateKeyList(&a, -5), 0.0f);
    EXPECT_EQ(Curve_EvaluateKeyList(&a, 4), 4.0f);
    EXPECT_EQ(Curve_EvaluateKeyList(&a, 11), 10.0f);
    const CURVE_KEY_LIST* table[] = {&a, &b, nullptr};
    EXPECT_EQ(Curve_EvaluateTable(table, 0.0f, 5), 5.0f);   // below the first parameter
    EXPECT_EQ(Curve_EvaluateTable(table, 2.0f, 5), 77.5f);  // halfway between 5 and 150
    EXPECT_EQ(Curve_EvaluateTable(table, 9.0f, 5), 150.0f);
}

MTH_FLOAT_ARRAY Array(const std::vector<float>& v) { return {v.data(), static_cast<uint32_t>(v.size()), 4}; }

TEST(Curve, SplineWeightsPlaceAndClamp) {
    const std::vector<float> axis{0, 1, 3, 4};
    const MTH_FLOAT_ARRAY a = Array(axis);
    MTH_SPLINE_WEIGHTS w;
    auto index = [&w] {
        uint32_t p;
        std::memcpy(&p, &w.w[3][3], 4);
        return p;
    };
    MTH_SplineWeights(&w, &a, 0.0f);
    EXPECT_EQ(index(), 4u);  // first interval, t = 0
    EXPECT_EQ(w.w[0][1], 0.0f);
    MTH_SplineWeights(&w, &a, 9.0f);
    EXPECT_EQ(index(), 2u * 65536u + 4u);
    EXPECT_FLOAT_EQ(w.w[0][0] + w.w[0][1] + w.w[0][2], 1.0f);  // t clamped to 1
    MTH_SplineWeights(&w, &a, 2.0f);
    EXPECT_EQ(index(), 65536u + 4u);
    EXPECT_FLOAT_EQ(w.w[0][3], 2.0f);  // width 2 over the previous width 1
    EXPECT_FLOAT_EQ(w.w[2][3], 2.0f);  // over the next width 1
}

TEST(Curve, SplineReproducesLinesAndRejectsBadInput) {
    const std::vector<float> axis{0, 1, 3, 4, 7};
    std::vector<float> line;
    for (float x : axis) line.push_back(2.0f + 3.0f * x);
    std::vector<float> withSlopes{3.0f};
    withSlopes.insert(withSlopes.end(), line.begin(), line.end());
    withSlopes.push_back(3.0f);
    const MTH_FLOAT_ARRAY a = Array(axis), p = Array(line), ps = Array(withSlopes);
    MTH_SPLINE_WEIGHTS w;
    for (float x : {0.0f, 0.5f, 2.2f, 3.9f, 6.0f}) {
        MTH_SplineWeights(&w, &a, x);
        for (const MTH_FLOAT_ARRAY* values : {&p, &ps}) {
            EXPECT_NEAR(MTH_SplineEvaluate(&w, values, 0), 2.0f + 3.0f * x, 1e-4f) << x;
            EXPECT_NEAR(MTH_SplineEvaluate(&w, values, 1), 3.0f, 1e-4f) << x;
            EXPECT_NEAR(MTH_SplineEvaluate(&w, values, 2), 0.0f, 1e-3f) << x;
            EXPECT_NEAR(MTH_SplineEvaluate(&w, values, 3), 0.0f, 1e-3f) << x;
        }
        EXPECT_EQ(MTH_SplineEvaluate(&w, &p, 4), 0.0f);
        std::vector<float> wrong(axis.size() + 1, 1.0f);
        const MTH_FLOAT_ARRAY bad = Array(wrong);
        EXPECT_EQ(MTH_SplineEvaluate(&w, &bad, 0), 0.0f);
    }
}

TEST(Curve, SplineInterpolatesKeysOfACurvedTable) {
    const std::vector<float> axis{0, 1, 2.5f, 3};
    const std::vector<float> values{1, -2, 4, 0.5f};
    const MTH_FLOAT_ARRAY a = Array(axis), p = Array(values);
    MTH_SPLINE_WEIGHTS w;
    for (size_t i = 0; i < axis.size(); ++i) {
        MTH_SplineWeights(&w, &a, axis[i]);
        EXPECT_NEAR(MTH_SplineEvaluate(&w, &p, 0), values[i], 1e-5f) << i;
    }
    // The derivative agrees with a finite difference of the value.
    const float h = 1e-3f;
    MTH_SplineWeights(&w, &a, 1.7f + h);
    const float up = MTH_SplineEvaluate(&w, &p, 0);
    MTH_SplineWeights(&w, &a, 1.7f - h);
    const float down = MTH_SplineEvaluate(&w, &p, 0);
    MTH_SplineWeights(&w, &a, 1.7f);
    EXPECT_NEAR(MTH_SplineEvaluate(&w, &p, 1), (up - down) / (2 * h), 2e-2f);
}

TEST(Curve, EaseOutRemap) {
    EXPECT_FLOAT_EQ(MTH_EaseOutRemap(0, 0, 1, 10, 0.5f), 7.5f);
    EXPECT_FLOAT_EQ(MTH_EaseOutRemap(0, 0, 1, 10, -3), 0.0f);
    EXPECT_FLOAT_EQ(MTH_EaseOutRemap(0, 0, 1, 10, 3), 10.0f);
    EXPECT_FLOAT_EQ(MTH_EaseOutRemap(0, 10, 2, 0, 1), 2.5f);  // falling range
}

}  // namespace
