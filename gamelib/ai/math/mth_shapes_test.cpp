#include "gamelib/ai/math/mth_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

XQVECTOR4 P(float x, float y, float z) { return {x, y, z, 1}; }
XQVECTOR4 D(float x, float y, float z) { return {x, y, z, 0}; }

void ExpectNear(const XQVECTOR4& v, float x, float y, float z, float tolerance = 1e-4f) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

TEST(Shapes, BoxConstructionCornersAndOverlap) {
    MTH_AABB box;
    const XQVECTOR4 a = P(1, -2, 3), b = {-1, 2, -3, 0};
    MTH_AABBFromPoints(&box, &a, &b);
    ExpectNear(box.min, -1, -2, -3);
    ExpectNear(box.max, 1, 2, 3);
    EXPECT_EQ(box.min.w, 1.0f);
    XQVECTOR4 corner{9, 9, 9, 9};
    const float table[8][3] = {{-1, -2, -3}, {1, -2, -3}, {1, -2, 3}, {-1, -2, 3},
                               {-1, 2, -3},  {1, 2, -3},  {1, 2, 3},  {-1, 2, 3}};
    for (int i = 0; i < 8; ++i) {
        MTH_AABBCorner(&box, i, &corner);
        ExpectNear(corner, table[i][0], table[i][1], table[i][2], 0);
    }
    const XQVECTOR4 untouched = corner;
    MTH_AABBCorner(&box, 8, &corner);
    EXPECT_EQ(corner.x, untouched.x);
    MTH_AABB other;
    const XQVECTOR4 e = D(-1, -1, -1);
    MTH_AABBFromHalfExtents(&other, &e);
    EXPECT_EQ(other.max.x, 1.0f);
    other.min.x = 1;  // shares the face x = 1
    other.max.x = 4;
    EXPECT_EQ(MTH_AABBOverlaps(&box, &other), 1);
    other.min.x = 1.001f;
    EXPECT_EQ(MTH_AABBOverlaps(&box, &other), 0);
}

TEST(Shapes, ContainmentAndPushOut) {
    MTH_AABB box;
    const XQVECTOR4 e = D(1, 1, 1);
    MTH_AABBFromHalfExtents(&box, &e);
    const XQVECTOR4 high = P(0, 5, 0), nearEdge = P(0.8f, 0, 0);
    EXPECT_EQ(MTH_AABBContainsPointWithMargin(&box, &high, 0.5f, 0), 0);
    EXPECT_EQ(MTH_AABBContainsPointWithMargin(&box, &high, 0.5f, 1), 1);
    EXPECT_EQ(MTH_AABBContainsPointInset(&box, &nearEdge, 0.1f, 0), 1);
    EXPECT_EQ(MTH_AABBContainsPointInset(&box, &nearEdge, 0.3f, 0), 0);
    XQVECTOR4 p = P(0, 0, 0);
    EXPECT_EQ(MTH_AABBPushOutSphere(&box, &p, 0.5f, 0.1f, 0), 1);
    ExpectNear(p, 0, 0, 1.6f);  // centre of a cube: z wins, the max face wins
    p = P(-0.9f, 0.2f, 0.1f);
    EXPECT_EQ(MTH_AABBPushOutSphere(&box, &p, 0.5f, 0, 0), 1);
    ExpectNear(p, -1.5f, 0.2f, 0.1f);
    p = P(0.1f, 0.9f, 0.0f);
    EXPECT_EQ(MTH_AABBPushOutSphere(&box, &p, 0.5f, 0, 1), 1);  // y ignored: x is strictly least
    ExpectNear(p, 1.5f, 0.9f, 0.0f);
    p = P(3, 0, 0);
    EXPECT_EQ(MTH_AABBPushOutSphere(&box, &p, 0.5f, 0, 0), 0);
    ExpectNear(p, 3, 0, 0);
}

TEST(Shapes, OrientedBoxes) {
    MTH_OBB obb;
    MTH_OBBFromXZRange(&obb, 5, -5, 0, 10);
    EXPECT_EQ(obb.local.min.y, 0.0f);
    EXPECT_EQ(obb.local.max.y, 1000.0f);
    EXPECT_EQ(obb.local.min.x, -5.0f);
    // Rotate a quarter turn about y and move it: bounds and containment follow.
    const XQVECTOR4 e = D(2, 1, 1);
    MTH_OBBFromHalfExtents(&obb, &e);
    obb.transform = XQMATRIX{{{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {10, 0, 0, 1}}};
    XQMatrix_InvertOrthonormal(&obb.inverse, &obb.transform);
    XQVECTOR4 lo, hi;
    MTH_OBBWorldBounds(&lo, &hi, &obb);
    ExpectNear(lo, 9, -1, -2);
    ExpectNear(hi, 11, 1, 2);
    const XQVECTOR4 inside = P(10, 0, 1.5f), outside = P(11.5f, 0, 0);
    EXPECT_EQ(MTH_OBBContainsPointInset(&obb, &inside, 0.1f, 0), 1);
    EXPECT_EQ(MTH_OBBContainsPointInset(&obb, &outside, 0.1f, 0), 0);
}

TEST(Shapes, SegmentsAndLinesThroughBoxes) {
    MTH_AABB box;
    const XQVECTOR4 e = D(1, 1, 1);
    MTH_AABBFromHalfExtents(&box, &e);
    XQVECTOR4 first, second;
    const XQVECTOR4 a = P(-3, 0, 0), b = P(3, 0, 0), inside = P(0, 0, 0);
    ASSERT_EQ(MTH_SegmentBoxIntersect(&box, &a, &b, 0, &first, &second), 2);
    ExpectNear(first, -1, 0, 0);
    ExpectNear(second, 1, 0, 0);
    ASSERT_EQ(MTH_SegmentBoxIntersect(&box, &inside, &b, 0, &first, &second), 1);
    ExpectNear(first, 1, 0, 0);  // only the exit
    const XQVECTOR4 above = P(-3, 5, 0), aboveEnd = P(3, 5, 0);
    EXPECT_EQ(MTH_SegmentBoxIntersect(&box, &above, &aboveEnd, 0, &first, &second), 0);
    EXPECT_EQ(MTH_SegmentBoxIntersect(&box, &above, &aboveEnd, 1, &first, &second), 2);
    XQVECTOR4 points[2], normals[2];
    float t[2];
    const XQVECTOR4 dir = D(1, 0, 0);
    ASSERT_EQ(MTH_LineBoxIntersect(&a, &dir, &box.min, &box.max, points, normals, t), 2);
    EXPECT_FLOAT_EQ(t[0], 2.0f);
    EXPECT_FLOAT_EQ(t[1], 4.0f);
    ExpectNear(normals[0], -1, 0, 0, 0);
    ExpectNear(normals[1], 1, 0, 0, 0);
    const XQVECTOR4 cornerLine = P(-2, 0, 1), diagonal = D(1, 0, -1);  // through two faces
    const int32_t n = MTH_LineBoxIntersect(&cornerLine, &diagonal, &box.min, &box.max, points, normals, t);
    EXPECT_EQ(n, 2);
    const XQVECTOR4 graze = P(-2, 0, 0), grazeDir = D(1, 0, 1);  // touches only the edge (-1, y, 1)
    ASSERT_EQ(MTH_LineBoxIntersect(&graze, &grazeDir, &box.min, &box.max, points, normals, t), 1);
    ExpectNear(points[0], -1, 0, 1);
    ExpectNear(normals[0], -0.70710678f, 0, 0.70710678f);
}

TEST(Shapes, Planes) {
    XQVECTOR4 out;
    const XQVECTOR4 a = P(0, -1, 0), b = P(0, 3, 0), q = P(5, 1, 5), n = D(0, 1, 0);
    ASSERT_EQ(MTH_SegmentPlaneIntersect(&a, &b, &q, &n, &out), 1);
    ExpectNear(out, 0, 1, 0);
    const XQVECTOR4 flatA = P(0, 1, 0), flatB = P(4, 1, 0), offA = P(0, 2, 0), offB = P(4, 2, 0);
    ASSERT_EQ(MTH_SegmentPlaneIntersect(&flatA, &flatB, &q, &n, &out), 1);
    ExpectNear(out, 4, 1, 0);  // lying in the plane: B
    EXPECT_EQ(MTH_SegmentPlaneIntersect(&offA, &offB, &q, &n, &out), 0);
    const XQVECTOR4 plane = {0, 1, 0, -1}, dir = D(0, 2, 0), flat = D(1, 0, 0);
    XQVECTOR4 point, normal;
    float t;
    EXPECT_EQ(MTH_LinePlaneIntersect(&a, &dir, &plane, &point, &normal, &t), 1);
    EXPECT_FLOAT_EQ(t, 1.0f);
    ExpectNear(point, 0, 1, 0);
    EXPECT_EQ(normal.w, 0.0f);
    EXPECT_EQ(MTH_LinePlaneIntersect(&a, &flat, &plane, &point, &normal, &t), 0);
}

TEST(Shapes, SpheresAndCylinders) {
    XQVECTOR4 points[2], normals[2];
    float t[2];
    const XQVECTOR4 centre = P(0, 0, 0), dir = D(1, 0, 0);
    const XQVECTOR4 miss = P(-5, 2, 0), tangent = P(-5, 1, 0), through = P(-5, 0, 0);
    EXPECT_EQ(MTH_LineSphereIntersect(&miss, &dir, &centre, 1, points, normals, t), 0);
    ASSERT_EQ(MTH_LineSphereIntersect(&tangent, &dir, &centre, 1, points, normals, t), 1);
    ExpectNear(points[0], 0, 1, 0);
    ExpectNear(normals[0], 0, 1, 0);
    ASSERT_EQ(MTH_LineSphereIntersect(&through, &dir, &centre, 1, points, normals, t), 2);
    EXPECT_NEAR(std::min(t[0], t[1]), 4, 1e-5f);
    const XQVECTOR4 up = D(0, 1, 0);
    ASSERT_EQ(MTH_LineCylinderIntersect(&through, &dir, &centre, &up, 2, points, normals, t), 2);
    for (int i = 0; i < 2; ++i) ExpectNear(normals[i], points[i].x > 0 ? 1 : -1, 0, 0);
    // Capped: along the axis through both caps, +c cap first even when running from -c to +c.
    const XQVECTOR4 below = P(0.2f, -10, 0);
    ASSERT_EQ(MTH_LineCappedCylinderIntersect(&below, &up, &centre, &up, 1, 4, points, normals, t), 2);
    ExpectNear(points[0], 0.2f, 2, 0);
    ExpectNear(normals[0], 0, 1, 0);
    ExpectNear(points[1], 0.2f, -2, 0);
    // Through the side: entry and exit in order of t, with radial normals.
    const XQVECTOR4 side = P(-5, 0.5f, 0);
    ASSERT_EQ(MTH_LineCappedCylinderIntersect(&side, &dir, &centre, &up, 1, 4, points, normals, t), 2);
    EXPECT_NEAR(t[0], 4, 1e-4f);
    EXPECT_NEAR(t[1], 6, 1e-4f);
    ExpectNear(normals[0], -1, 0, 0);
    // In through the side, out through the top cap.
    const XQVECTOR4 slant = P(-3, -1, 0), slantDir = D(1, 1, 0);
    ASSERT_EQ(MTH_LineCappedCylinderIntersect(&slant, &slantDir, &centre, &up, 1, 4, points, normals, t), 2);
    ExpectNear(points[0], -1, 1, 0);
    ExpectNear(points[1], 0, 2, 0);
    ExpectNear(normals[1], 0, 1, 0);
    const XQVECTOR4 over = P(-5, 3, 0);
    EXPECT_EQ(MTH_LineCappedCylinderIntersect(&over, &dir, &centre, &up, 1, 4, points, normals, t), 0);
}

TEST(Shapes, TorusHitsLieOnTheTorus) {
    // A rim: ring radius 23, tube radius 1, axis y.
    const XQVECTOR4 centre = P(0, 300, 0), axis = D(0, 2, 0);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-1, 1);
    int hits = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const XQVECTOR4 origin = P(u(rng) * 30, 300 + u(rng) * 30, u(rng) * 30);
        const XQVECTOR4 target = P(u(rng) * 24, 300 + u(rng), u(rng) * 24);
        const XQVECTOR4 dir = D(target.x - origin.x, target.y - origin.y, target.z - origin.z);
        XQVECTOR4 points[4], normals[4];
        float t[4];
        const int32_t n = MTH_LineTorusIntersect(&origin, &dir, &centre, &axis, 1, 23, points, normals, t);
        ASSERT_LE(n, 4);
        for (int32_t i = 0; i < n; ++i) {
            const float dx = points[i].x - centre.x, dy = points[i].y - centre.y, dz = points[i].z - centre.z;
            const float ring = std::sqrt(dx * dx + dz * dz) - 23;
            EXPECT_NEAR(std::sqrt(ring * ring + dy * dy), 1.0f, 0.05f) << trial;
            // The normal points from the tube's centre line through the hit.
            const float scale = 23 / std::sqrt(dx * dx + dz * dz);
            const float ox = dx - dx * scale, oz = dz - dz * scale;
            EXPECT_NEAR(normals[i].x * ox + normals[i].y * dy + normals[i].z * oz, 1.0f, 0.05f) << trial;
            ++hits;
        }
    }
    EXPECT_GT(hits, 20);
}

}  // namespace
