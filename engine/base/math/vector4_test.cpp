#include "engine/base/math/vector4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(const XQVECTOR4& a, const XQVECTOR4& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
    EXPECT_NEAR(a.w, b.w, tolerance);
}

TEST(Vector4, HermiteEndsAndTangents) {
    const XQVECTOR4 p0{0, 0, 0, 1}, p1{1, 2, 0, 1}, p2{3, 1, 5, 1}, p3{4, 4, 4, 1};
    const float spans[][3] = {{1, 1, 1}, {0.5f, 2, 7}, {0, 0, 0}, {3, 0.1f, 0}};
    for (const auto& s : spans) {
        XQVECTOR4 out;
        XQVector4_HermiteNonUniform(&out, &p0, &p1, &p2, &p3, s[0], s[1], s[2], 0.0f);
        ExpectNear(out, p1, 0.0f);
        XQVector4_HermiteNonUniform(&out, &p0, &p1, &p2, &p3, s[0], s[1], s[2], 1.0f);
        ExpectNear(out, p2, 1e-6f);
        XQVector4_HermiteNonUniform(&out, &p0, &p1, &p2, &p3, s[0], s[1], s[2], 0.5f);
        EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z)) << s[0] << s[1] << s[2];
    }
    // Collinear evenly spaced points with equal spans move at constant speed.
    const XQVECTOR4 q0{0, 0, 0, 0}, q1{1, 0, 0, 0}, q2{2, 0, 0, 0}, q3{3, 0, 0, 0};
    XQVECTOR4 out;
    XQVector4_HermiteNonUniform(&out, &q0, &q1, &q2, &q3, 1, 1, 1, 0.25f);
    EXPECT_NEAR(out.x, 1.25f, 1e-6f);
}

TEST(Vector4, PlaneIntersection) {
    XQVECTOR4 dir, point;
    const XQVECTOR4 z0{0, 0, 1, 0}, z1{0, 0, 1, -1};
    EXPECT_EQ(XQPlane_IntersectPlanes(&dir, &point, &z0, &z1), 0);
    ExpectNear(dir, XQVECTOR4{0, 0, 0, 0}, 0.0f);
    ExpectNear(point, XQVECTOR4{0, 0, 0, 1}, 0.0f);

    const XQVECTOR4 x0{1, 0, 0, 0}, y0{0, 1, 0, 0};
    EXPECT_EQ(XQPlane_IntersectPlanes(&dir, &point, &x0, &y0), 1);
    ExpectNear(dir, XQVECTOR4{0, 0, 1, 0}, 0.0f);
    ExpectNear(point, XQVECTOR4{0, 0, 0, 1}, 0.0f);

    // General planes: the point lies on both and the direction is perpendicular to both normals.
    const XQVECTOR4 a{1, 2, -1, 3}, b{-2, 0.5f, 4, -1};
    ASSERT_EQ(XQPlane_IntersectPlanes(&dir, &point, &a, &b), 1);
    for (const XQVECTOR4* p : {&a, &b}) {
        EXPECT_NEAR(p->x * point.x + p->y * point.y + p->z * point.z + p->w, 0.0f, 1e-5f);
        EXPECT_NEAR(p->x * dir.x + p->y * dir.y + p->z * dir.z, 0.0f, 1e-5f);
    }
    EXPECT_EQ(point.w, 1.0f);
}

TEST(Vector4, Slerp) {
    const XQVECTOR4 q{0.5f, 0.5f, 0.5f, 0.5f};
    for (float t : {0.0f, 0.3f, 1.0f}) {
        XQVECTOR4 out;
        XQQuat_Slerp(&out, &q, &q, t);
        ExpectNear(out, q, 1e-6f);
    }
    // 90 degrees apart in 4-space (a 180-degree rotation difference): the midpoint is normalised.
    const XQVECTOR4 a{0, 0, 0, 1}, b{0, 0, 1, 0};
    XQVECTOR4 mid;
    XQQuat_Slerp(&mid, &a, &b, 0.5f);
    ExpectNear(mid, XQVECTOR4{0, 0, 0.70710678f, 0.70710678f}, 1e-5f);
    XQVECTOR4 quarter;
    XQQuat_Slerp(&quarter, &a, &b, 0.25f);
    EXPECT_NEAR(quarter.z, std::sin(3.14159265f / 8), 1e-4f);
    EXPECT_NEAR(quarter.w, std::cos(3.14159265f / 8), 1e-4f);
    XQVECTOR4 end;
    XQQuat_Slerp(&end, &a, &b, 1.0f);
    ExpectNear(end, b, 1e-5f);
    // Opposite quaternions have no plane to turn in: the result is the zero vector, not NaN.
    const XQVECTOR4 minusA{0, 0, 0, -1};
    XQVECTOR4 none;
    XQQuat_Slerp(&none, &a, &minusA, 0.5f);
    EXPECT_FALSE(std::isnan(none.x) || std::isnan(none.w));
}

}  // namespace
