#include "engine/base/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

XQQUATERNION AxisAngle(float x, float y, float z, float angle) {
    const float n = std::sqrt(x * x + y * y + z * z);
    const float s = std::sin(angle / 2) / n;
    return XQQUATERNION{x * s, y * s, z * s, std::cos(angle / 2)};
}

// Same rotation: q or -q.
void ExpectSameRotation(const XQQUATERNION& a, const XQQUATERNION& b, float tolerance) {
    const float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::fabs(d), 1.0f, tolerance) << a.x << " " << a.y << " " << a.z << " " << a.w << " vs " << b.x << " "
                                               << b.y << " " << b.z << " " << b.w;
}

void ExpectVector(const XQVECTOR4& v, float x, float y, float z, float tolerance) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

std::vector<XQQUATERNION> RandomRotations(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<float> normal;
    std::vector<XQQUATERNION> out;
    for (int i = 0; i < count; ++i) {
        XQQUATERNION q{normal(random), normal(random), normal(random), normal(random)};
        const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        out.push_back(XQQUATERNION{q.x / n, q.y / n, q.z / n, q.w / n});
    }
    return out;
}

TEST(Quaternion, ProductAndRotation) {
    const XQQUATERNION p{0.1f, 0.2f, 0.3f, 0.927362f};
    const XQQUATERNION same = XQMath_QuaternionMultiply(p, XQQUATERNION{0, 0, 0, 1});
    EXPECT_FLOAT_EQ(same.x, p.x);
    EXPECT_FLOAT_EQ(same.w, p.w);
    const float h = std::sqrt(0.5f);
    const XQQUATERNION half = XQMath_QuaternionMultiply(XQQUATERNION{0, 0, h, h}, XQQUATERNION{0, 0, h, h});
    ExpectSameRotation(half, XQQUATERNION{0, 0, 1, 0}, 1e-6f);

    // Rotating by p (x) q is rotating by q, then by p; the matrix form agrees (row vectors).
    for (const XQQUATERNION& q : RandomRotations(20, 1)) {
        const XQVECTOR4 v{0.3f, -1.2f, 2.0f, 0.0f};
        const XQVECTOR4 twice = XQMath_QuaternionRotate(XQMath_QuaternionMultiply(p, q), v);
        const XQVECTOR4 step = XQMath_QuaternionRotate(p, XQMath_QuaternionRotate(q, v));
        ExpectVector(twice, step.x, step.y, step.z, 1e-5f);
        XQMATRIX m;
        XQMath_QuaternionToMatrix(q, &m);
        ExpectVector(XQMath_QuaternionRotate(q, v), v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
                     v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
                     v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2], 1e-5f);
    }
    XQMATRIX quarter;
    XQMath_QuaternionToMatrix(AxisAngle(0, 0, 1, kPi / 2), &quarter);
    EXPECT_NEAR(quarter.m[0][0], 0.0f, 1e-6f);
    EXPECT_NEAR(quarter.m[0][1], 1.0f, 1e-6f);  // row (1, 0, 0) goes to (0, 1, 0)
}

TEST(Quaternion, ProductMatrices) {
    const auto qs = RandomRotations(2, 2);
    XQMATRIX r, l;
    const XQQUATERNION ab = XQMath_QuaternionMultiplyWithMatrices(qs[0], qs[1], &r, &l);
    const float a[4] = {qs[0].x, qs[0].y, qs[0].z, qs[0].w};
    const float b[4] = {qs[1].x, qs[1].y, qs[1].z, qs[1].w};
    const float expected[4] = {ab.x, ab.y, ab.z, ab.w};
    for (int i = 0; i < 4; ++i) {
        float viaRight = 0, viaLeft = 0;
        for (int j = 0; j < 4; ++j) {
            viaRight += r.m[i][j] * a[j];
            viaLeft += l.m[i][j] * b[j];
        }
        EXPECT_NEAR(viaRight, expected[i], 1e-6f);
        EXPECT_NEAR(viaLeft, expected[i], 1e-6f);
    }
}

TEST(Quaternion, MatrixRoundTripsIncludingHalfTurns) {
    std::vector<XQQUATERNION> cases = RandomRotations(50, 3);
    // Traces at or near -1: the X, Y and Z cases.
    cases.push_back(AxisAngle(1, 0, 0, kPi));
    cases.push_back(AxisAngle(0, 1, 0, kPi));
    cases.push_back(AxisAngle(0, 0, 1, kPi));
    cases.push_back(AxisAngle(1, 1, 0, kPi - 0.001f));
    cases.push_back(AxisAngle(0.2f, -0.3f, 1, kPi));
    for (const XQQUATERNION& q : cases) {
        XQMATRIX m;
        XQMath_QuaternionToMatrix(q, &m);
        ExpectSameRotation(XQMath_QuaternionFromMatrix(m), q, 1e-5f);
        for (auto& row : m.m)
            for (int c = 0; c < 3; ++c) row[c] *= 3.0f;
        ExpectSameRotation(XQMath_QuaternionFromScaledMatrix(m), q, 1e-5f);
    }
}

TEST(Quaternion, ConstructionFromDirectionsAndAxisAngle) {
    const XQVECTOR4 a{2, 0, 0, 0}, b{0, 0, 3, 0};
    const XQQUATERNION q = XQMath_QuaternionFromTo(a, b);
    ExpectVector(XQMath_QuaternionRotate(q, XQVECTOR4{1, 0, 0, 0}), 0, 0, 1, 1e-6f);
    const XQQUATERNION u = XQMath_QuaternionFromUnitVectors(XQVECTOR4{0, 1, 0, 0}, XQVECTOR4{1, 0, 0, 0});
    ExpectVector(XQMath_QuaternionRotate(u, XQVECTOR4{0, 1, 0, 0}), 1, 0, 0, 1e-6f);

    ExpectSameRotation(XQMath_QuaternionFromAxisAngle(XQVECTOR4{0, 1, 0, 0}, 1.0f), AxisAngle(0, 1, 0, 1.0f), 1e-6f);
    ExpectSameRotation(XQMath_RotateAroundX(XQQUATERNION{0, 0, 0, 1}, 0.7f), AxisAngle(1, 0, 0, 0.7f), 1e-6f);
    ExpectSameRotation(XQMath_RotateAroundY(XQQUATERNION{0, 0, 0, 1}, -2.0f), AxisAngle(0, 1, 0, -2.0f), 1e-6f);
    const XQQUATERNION base = AxisAngle(1, 0, 0, 0.5f);
    ExpectSameRotation(XQMath_RotateAroundZ(base, 1.0f),
                       XQMath_QuaternionMultiply(AxisAngle(0, 0, 1, 1.0f), base), 1e-6f);
}

TEST(Quaternion, AxisAngleLogAndExp) {
    XQVECTOR4 axis;
    int32_t angle = -1;
    XQMath_QuaternionToAxisAngle16(XQQUATERNION{0, 0, 0, 1}, &axis, &angle);
    ExpectVector(axis, 1, 0, 0, 0);
    EXPECT_EQ(angle, 0);
    XQMath_QuaternionToAxisAngle16(XQQUATERNION{0, 1, 0, 0}, &axis, &angle);
    ExpectVector(axis, 0, 1, 0, 0);
    EXPECT_EQ(angle, 32768);
    XQMath_QuaternionToAxisAngle16(AxisAngle(0, 0, 2, kPi / 2), &axis, &angle);
    EXPECT_NEAR(angle, 16384, 2);

    const XQQUATERNION q = AxisAngle(1, 2, 3, 1.3f);
    const XQVECTOR4 log = XQMath_QuaternionLog(q);
    EXPECT_NEAR(std::sqrt(log.x * log.x + log.y * log.y + log.z * log.z), 0.65f, 1e-4f);  // half angle
    ExpectSameRotation(XQMath_QuaternionExp(log), q, 1e-6f);
    const XQQUATERNION one = XQMath_QuaternionExp(XQVECTOR4{0, 0, 0, 0});
    EXPECT_EQ(one.w, 1.0f);
}

TEST(Quaternion, SlerpEndsShortArcAndMidpoint) {
    const XQQUATERNION p = AxisAngle(0, 0, 1, 0.2f);
    const XQQUATERNION q = AxisAngle(0, 0, 1, 1.4f);
    XQQUATERNION qq = q;
    ExpectSameRotation(XQMath_QuaternionSlerp(p, &qq, 0.0f), p, 1e-6f);
    ExpectSameRotation(XQMath_QuaternionSlerp(p, &qq, 1.0f), q, 1e-6f);
    ExpectSameRotation(XQMath_QuaternionSlerp(p, &qq, 0.25f), AxisAngle(0, 0, 1, 0.5f), 1e-5f);

    // The opposite sign of q: the caller's variable is flipped and the short arc taken.
    XQQUATERNION negated{-q.x, -q.y, -q.z, -q.w};
    const XQQUATERNION mid = XQMath_QuaternionSlerp(p, &negated, 0.5f);
    EXPECT_FLOAT_EQ(negated.w, q.w);
    ExpectSameRotation(mid, AxisAngle(0, 0, 1, 0.8f), 1e-5f);
    EXPECT_GT(mid.w, 0.0f);
    // Wide angles stay close to the true arc.
    XQQUATERNION wide = AxisAngle(1, 1, 0, 2.8f);
    ExpectSameRotation(XQMath_QuaternionSlerp(XQQUATERNION{0, 0, 0, 1}, &wide, 0.3f), AxisAngle(1, 1, 0, 0.84f), 1e-4f);
}

TEST(Quaternion, SquadPassesThroughItsKeys) {
    const XQQUATERNION q0 = AxisAngle(0, 1, 0, 0.0f), q1 = AxisAngle(0, 1, 0, 0.5f);
    const XQQUATERNION q2 = AxisAngle(1, 1, 0, 1.2f), q3 = AxisAngle(1, 0, 0, 1.5f);
    const float knots[4] = {0.0f, 1.0f, 3.0f, 3.5f};
    XQQUATERNION out;
    XQMath_QuaternionSquad(&out, q0, q1, q2, q3, knots, 0.0f);
    ExpectSameRotation(out, q1, 1e-5f);
    XQMath_QuaternionSquad(&out, q0, q1, q2, q3, knots, 1.0f);
    ExpectSameRotation(out, q2, 1e-5f);
    // Keys on one axis at a uniform pace interpolate along that axis.
    const float uniform[4] = {0, 1, 2, 3};
    XQMath_QuaternionSquad(&out, AxisAngle(0, 0, 1, 0), AxisAngle(0, 0, 1, 0.4f), AxisAngle(0, 0, 1, 0.8f),
                           AxisAngle(0, 0, 1, 1.2f), uniform, 0.5f);
    ExpectSameRotation(out, AxisAngle(0, 0, 1, 0.6f), 1e-5f);
}

TEST(Quaternion, IntegrationAndAngularVelocityAreInverse) {
    const XQQUATERNION start = AxisAngle(1, 0, 1, 0.4f);
    const XQVECTOR4 omega{0.0f, 0.0f, 2.0f, 0.0f};
    const XQQUATERNION end = XQMath_QuaternionIntegrate(start, omega, 0.25f);
    ExpectSameRotation(end, XQMath_QuaternionMultiply(AxisAngle(0, 0, 1, 0.5f), start), 1e-6f);
    ExpectVector(XQMath_QuaternionAngularVelocity(start, end, 4.0f), 0, 0, 2, 1e-3f);
    ExpectVector(XQMath_QuaternionAngularVelocity(start, start, 4.0f), 0, 0, 0, 0);
}

TEST(Quaternion, SwingTwistAndClamp) {
    const XQVECTOR4 axis{0, 1, 0, 0};
    const XQQUATERNION twist = AxisAngle(0, 1, 0, 0.9f);
    const XQQUATERNION swing = AxisAngle(1, 0, 0.5f, 0.6f);
    const XQQUATERNION q = XQMath_QuaternionMultiply(swing, twist);
    XQQUATERNION out;
    XQMath_QuaternionTwist(&out, q, axis);
    ExpectSameRotation(out, twist, 1e-5f);
    EXPECT_NEAR(XQMath_QuaternionTwistAngle(q, axis), 0.9f, 1e-3f);
    const XQQUATERNION negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_NEAR(XQMath_QuaternionTwistAngle(negated, axis), 0.9f, 1e-3f);
    XQMath_QuaternionTwist(&out, XQQUATERNION{1, 0, 0, 0}, axis);  // a half-turn swing only
    EXPECT_EQ(out.w, 1.0f);

    XQMath_QuaternionClampAngle(&out, AxisAngle(0, 0, 1, 2.0f), 1.0f);
    ExpectSameRotation(out, AxisAngle(0, 0, 1, 1.0f), 1e-5f);
    XQMath_QuaternionClampAngle(&out, AxisAngle(0, 0, 1, 0.5f), 1.0f);
    ExpectSameRotation(out, AxisAngle(0, 0, 1, 0.5f), 0);
    const XQQUATERNION beyond = AxisAngle(0, 0, 1, 2 * kPi - 0.5f);  // negative w: more than a half turn
    XQMath_QuaternionClampAngle(&out, beyond, 1.0f);
    EXPECT_GT(out.w, 0.8f);
}

// Central differences of the functions against their analytic derivatives.
TEST(Quaternion, DerivativesMatchFiniteDifferences) {
    const XQQUATERNION q{0.3f, -0.5f, 0.2f, 1.1f};  // not unit length
    const XQVECTOR4 v{0.7f, -0.4f, 1.3f, 0.0f};
    XQMATRIX jq, jv;
    XQMath_QuaternionRotateWithJacobians(q, v, &jq, &jv);
    const float h = 1e-3f;
    for (int k = 0; k < 4; ++k) {
        XQQUATERNION plus = q, minus = q;
        (&plus.x)[k] += h;
        (&minus.x)[k] -= h;
        const XQVECTOR4 a = XQMath_QuaternionRotateWithJacobians(plus, v, nullptr, nullptr);
        const XQVECTOR4 b = XQMath_QuaternionRotateWithJacobians(minus, v, nullptr, nullptr);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(jq.m[i][k], ((&a.x)[i] - (&b.x)[i]) / (2 * h), 2e-3f) << i << k;
    }
    for (int k = 0; k < 3; ++k) {
        XQVECTOR4 plus = v, minus = v;
        (&plus.x)[k] += h;
        (&minus.x)[k] -= h;
        const XQVECTOR4 a = XQMath_QuaternionRotateWithJacobians(q, plus, nullptr, nullptr);
        const XQVECTOR4 b = XQMath_QuaternionRotateWithJacobians(q, minus, nullptr, nullptr);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(jv.m[i][k], ((&a.x)[i] - (&b.x)[i]) / (2 * h), 2e-3f) << i << k;
    }

    const XQQUATERNION unit = AxisAngle(1, 2, -1, 0.8f);
    for (const XQVECTOR4& w : {XQVECTOR4{0.3f, 0.5f, -0.2f, 0}, XQVECTOR4{0.001f, -0.0005f, 0.002f, 0}}) {
        XQMATRIX j;
        XQQUATERNION out;
        XQMath_QuaternionExpMultiply(&out, unit, w, &j);
        ExpectSameRotation(out, XQMath_QuaternionMultiply(unit, XQMath_QuaternionExp(w)), 1e-5f);
        const float step = 1e-2f;
        for (int k = 0; k < 3; ++k) {
            XQVECTOR4 plus = w, minus = w;
            (&plus.x)[k] += step;
            (&minus.x)[k] -= step;
            XQQUATERNION a, b;
            XQMath_QuaternionExpMultiply(&a, unit, plus, nullptr);
            XQMath_QuaternionExpMultiply(&b, unit, minus, nullptr);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(j.m[i][k], ((&a.x)[i] - (&b.x)[i]) / (2 * step), 5e-3f) << i << k;
        }
    }
}

TEST(Quaternion, PackedFormatsRoundTrip) {
    for (const XQQUATERNION& q : RandomRotations(200, 4)) {
        uint32_t floats[3];
        XQMath_QuaternionPackFloats(q, floats);
        ExpectSameRotation(XQMath_QuaternionUnpackFloats(floats), q, 1e-6f);
        uint32_t word;
        XQMath_QuaternionPack32(q, &word);
        ExpectSameRotation(XQMath_QuaternionUnpack32(word), q, 2e-5f);
        int16_t shorts[3];
        XQMath_QuaternionPack16x3(q, shorts);
        ExpectSameRotation(XQMath_QuaternionUnpack16x3(shorts), q, 1e-5f);
    }
}

TEST(Quaternion, LargestComponentSelection) {
    uint32_t word = 1;
    XQMath_QuaternionPack32(XQQUATERNION{0, 0, 0, 1}, &word);
    EXPECT_EQ(word, 0u);
    const float h = std::sqrt(0.5f);
    struct {
        XQQUATERNION q;
        uint32_t code;
    } cases[] = {
        {{h, 0, 0, h}, 0},            // |x| = |w|: w wins
        {{h, 0, 0, -h}, 0},           // sign does not matter for the tie
        {{0.6f, 0.8f, 0, 0}, 2},      // y
        {{0, 0.6f, -0.8f, 0}, 3},     // z
        {{0.5f, 0.5f, 0.5f, 0.5f}, 0},
        {{-0.9f, 0.3f, 0.3f, 0.1f}, 1},
    };
    for (const auto& c : cases) {
        XQMath_QuaternionPack32(c.q, &word);
        EXPECT_EQ(word >> 30, c.code);
        uint32_t floats[3];
        XQMath_QuaternionPackFloats(c.q, floats);
        EXPECT_EQ(((floats[0] >> 30) & 1) * 2 + ((floats[1] >> 30) & 1), c.code);
        ExpectSameRotation(XQMath_QuaternionUnpackFloats(floats), c.q, 1e-6f);
    }
}

TEST(Quaternion, SixteenBitFormatSaturatesInsteadOfFlipping) {
    int16_t out[3];
    XQMath_QuaternionPack16x3(XQQUATERNION{1, 0, 0, 0}, out);
    EXPECT_EQ(out[0], 32767);
    XQMath_QuaternionPack16x3(XQQUATERNION{0, -1, 0, 0}, out);
    EXPECT_EQ(out[1], -32768);
    XQMath_QuaternionPack16x3(XQQUATERNION{0, 0, 0.2f, -0.9797959f}, out);  // w < 0: negated
    EXPECT_EQ(out[2], -6554);
    const XQQUATERNION back = XQMath_QuaternionUnpack16x3(out);
    EXPECT_GT(back.w, 0.97f);
}

TEST(Quaternion, UnpackingAnyBitsIsFinite) {
    const uint32_t words[] = {0xFFFFFFFFu, 0x7FC00000u, 0x7F800000u, 0x3FFFFFFFu, 0x1FF7FDFFu, 0x80000000u};
    for (uint32_t a : words) {
        for (uint32_t b : words) {
            const uint32_t floats[3] = {a, b, a ^ b};
            for (const XQQUATERNION& q : {XQMath_QuaternionUnpackFloats(floats), XQMath_QuaternionUnpack32(a)}) {
                EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
            }
        }
    }
}

}  // namespace
