#include "gamelib/ai/math/mth_ground.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/base/math/vector4.h"

namespace {

XQVECTOR4 P(float x, float z) { return {x, 0, z, 1}; }
XQVECTOR4 D(float x, float z) { return {x, 0, z, 0}; }

TEST(Ground, TimeToReach) {
    float t = -1;
    EXPECT_EQ(MTH_TimeToReach(0, 10, 0, 2, &t), 1);
    EXPECT_NEAR(t, std::sqrt(10.0f), 1e-5f);
    EXPECT_EQ(MTH_TimeToReach(0, 10, 0, 0, &t), 0);
    EXPECT_EQ(MTH_TimeToReach(0, 10, 5, 0, &t), 1);
    EXPECT_FLOAT_EQ(t, 2.0f);
    EXPECT_EQ(MTH_TimeToReach(0, 10, -5, 0, &t), 0);  // moving away
}

TEST(Ground, Intercepts) {
    XQVECTOR4 point;
    float t;
    const XQVECTOR4 p = P(30, 40), still = D(0, 0), c = P(0, 0);
    ASSERT_EQ(MTH_InterceptPoint(&p, &still, &c, 5, &point, &t), 1);
    EXPECT_NEAR(t, 10, 1e-5f);
    EXPECT_EQ(point.x, 30.0f);
    EXPECT_EQ(point.w, 1.0f);
    const XQVECTOR4 away = D(6, 8);  // speed 10 running away from a chaser of speed 5
    EXPECT_EQ(MTH_InterceptPoint(&p, &away, &c, 5, &point, &t), 0);
    // A mover crossing in front: the meeting point is s t from the chaser.
    const XQVECTOR4 cross = D(-3, 0);
    ASSERT_EQ(MTH_InterceptPoint(&p, &cross, &c, 5, &point, &t), 1);
    EXPECT_NEAR(std::hypot(point.x, point.z), 5 * t, 1e-3f);
    int32_t heading = 0;
    const XQVECTOR4 east = P(10, 0);
    ASSERT_EQ(MTH_InterceptHeading(&east, &still, &c, 5, &heading, &t), 1);
    EXPECT_EQ(heading, 0x4000);  // along +x
    // Delayed start: the mover has a head start of d.
    ASSERT_EQ(MTH_InterceptPointDelayed(&east, &still, &c, 5, 1.5f, &point, &t), 1);
    EXPECT_NEAR(t, 3.5f, 1e-5f);
}

TEST(Ground, HeadStartAndReaction) {
    XQVECTOR4 point;
    float t;
    const XQVECTOR4 p = P(10, 0), c = P(0, 0), still = D(0, 0), v = D(1, 0);
    ASSERT_EQ(MTH_InterceptPointHeadStart(&p, &still, 2, &c, 5, &point, &t), 1);  // exactly s h away
    EXPECT_EQ(point.x, 10.0f);
    EXPECT_FLOAT_EQ(t, 2.0f);
    ASSERT_EQ(MTH_InterceptPointHeadStart(&p, &v, 1, &c, 5, &point, &t), 1);
    // The chaser covers 5 (t + 1) while the mover reaches 10 + t: t = 1.25.
    EXPECT_NEAR(t, 2.25f, 1e-5f);
    EXPECT_NEAR(point.x, 11.25f, 1e-5f);
    // Reaction: the meeting time counts from the play's start in both branches.
    for (float elapsed : {0.5f, 3.0f}) {
        ASSERT_EQ(MTH_InterceptPointReaction(&p, &v, elapsed, &c, 5, 1.0f, &point, &t), 1) << elapsed;
        const float fromNow = t - elapsed;
        EXPECT_NEAR(point.x, 10 + fromNow, 1e-4f) << elapsed;
        EXPECT_NEAR(point.x, 5 * (fromNow - std::fmax(0.0f, 1.0f - elapsed) + std::fmax(0.0f, elapsed - 1.0f)), 1e-3f)
            << elapsed;
    }
}

TEST(Ground, CrossingsAndClosestPoints) {
    XQVECTOR4 out;
    const XQVECTOR4 a = P(0, 0), b = P(10, 0), r = P(5, -5), s = P(5, 5), far = P(20, -5), farEnd = P(20, 5);
    EXPECT_EQ(MTH_SegmentCrossLineXZ(&out, &a, &b, &r, &s), 1);
    EXPECT_FLOAT_EQ(out.x, 5.0f);
    EXPECT_EQ(MTH_SegmentCrossLineXZ(&out, &a, &b, &far, &farEnd), 0);
    EXPECT_FLOAT_EQ(out.x, 10.0f);  // clamped to B
    const XQVECTOR4 p1 = P(0, 1), p2 = P(10, 1);
    EXPECT_EQ(MTH_SegmentCrossLineXZ(&out, &a, &b, &p1, &p2), 0);  // parallel
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_EQ(MTH_SegmentIntersectXZ(&out, &a, &b, &r, &s), 1);
    EXPECT_FLOAT_EQ(out.x, 5.0f);
    EXPECT_EQ(out.y, 0.0f);
    const XQVECTOR4 shallowA = P(0, -0.0004f), shallowB = P(10, 0.0004f);  // cross product 0.008
    EXPECT_EQ(MTH_SegmentIntersectXZ(&out, &a, &b, &shallowA, &shallowB), 0);
    const XQVECTOR4 q = {5, 3, 2, 1}, a3 = {0, 0, 0, 1}, b3 = {10, 0, 0, 1};
    EXPECT_EQ(MTH_ClosestPointOnSegment(&out, &q, &a3, &b3), 1);
    EXPECT_FLOAT_EQ(out.x, 5.0f);
    const XQVECTOR4 behind = {-3, 0, 0, 1};
    EXPECT_EQ(MTH_ClosestPointOnSegment(&out, &behind, &a3, &b3), 0);
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_EQ(MTH_ClosestPointOnSegment(&out, &q, &a3, &a3), 0);  // no length
    EXPECT_FLOAT_EQ(MTH_SignedDistanceToLineXZ(&s, &a, &b), 5.0f);
    EXPECT_FLOAT_EQ(MTH_SignedDistanceToLineXZ(&r, &a, &b), -5.0f);
    EXPECT_EQ(MTH_SignedDistanceToLineXZ(&r, &a, &a), 0.0f);
    MTH_PerpendicularXZ(&out, &a, &b, 1);
    EXPECT_EQ(out.z, 10.0f);
    MTH_PerpendicularXZ(&out, &a, &b, 0);
    EXPECT_EQ(out.z, -10.0f);
}

TEST(Ground, CircleTests) {
    const XQVECTOR4 c = P(0, 0);
    const XQVECTOR4 rim = P(-2, 0), outside = P(-5, 0), beyond = P(5, 0), inside = P(0.5f, 0), offLine = P(-5, 3),
                    offEnd = P(5, 3);
    const struct {
        XQVECTOR4 a, b;
        int32_t enters, touches, crosses;
    } cases[] = {
        {rim, beyond, 0, 1, 0},        // A on the rim counts as inside
        {outside, rim, 1, 1, 0},       // B on the rim
        {outside, beyond, 1, 1, 1},    // through the middle
        {outside, inside, 1, 1, 0},    // ends inside
        {offLine, offEnd, 0, 0, 0},    // the line passes 3 away
        {outside, P(-4, 0), 0, 0, 0},  // closest point beyond the segment
    };
    for (const auto& k : cases) {
        EXPECT_EQ(MTH_SegmentEntersCircleXZ(&c, 2, &k.a, &k.b), k.enters) << k.a.x << " " << k.b.x;
        EXPECT_EQ(MTH_SegmentTouchesCircleXZ(&c, 2, &k.a, &k.b), k.touches) << k.a.x << " " << k.b.x;
        EXPECT_EQ(MTH_SegmentCrossesCircleXZ(&c, 2, &k.a, &k.b), k.crosses) << k.a.x << " " << k.b.x;
    }
    EXPECT_EQ(MTH_SegmentTouchesCircleXZ(&c, 2, &outside, &outside), 0);  // no length
    float t1, t2;
    ASSERT_EQ(MTH_LineCircleXZ(&c, 2, &beyond, &outside, &t1, &t2), 1);
    EXPECT_FLOAT_EQ(t1, 0.3f);
    EXPECT_FLOAT_EQ(t2, 0.7f);
    EXPECT_EQ(MTH_LineCircleXZ(&c, 2, &offLine, &offEnd, &t1, &t2), 0);
    const XQVECTOR4 up = {0, 5, 0, 1};
    EXPECT_EQ(MTH_LineCircleXZ(&c, 2, &c, &up, &t1, &t2), 0);  // no ground extent
}

TEST(Ground, CorridorsAndPolygons) {
    XQVECTOR4 quad[4];
    const XQVECTOR4 a = {0, 7, 0, 1}, b = P(10, 0);
    MTH_BuildSegmentQuadXZ(quad, &a, &b, 1, 2, 3, 4);
    const float expected[4][2] = {{-3, 1}, {14, 2}, {14, -2}, {-3, -1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quad[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(quad[i].z, expected[i][1]) << i;
        EXPECT_EQ(quad[i].y, 0.0f);
        EXPECT_EQ(quad[i].w, 1.0f);
    }
    MTH_BuildSegmentQuadXZ(quad, &a, &a, 1, 1, 1, 1);  // coincident ends stay finite
    EXPECT_EQ(quad[0].x, 0.0f);
    const XQVECTOR4 square[4] = {P(0, 0), P(1, 0), P(1, 1), P(0, 1)};
    const XQVECTOR4 reversed[4] = {P(0, 1), P(1, 1), P(1, 0), P(0, 0)};
    const XQVECTOR4 in = P(0.5f, 0.5f), out = P(1.5f, 0.5f), edge = P(0.5f, 0);
    EXPECT_EQ(MTH_PointInConvexPolygonXZ(&in, square, 4), 1);
    EXPECT_EQ(MTH_PointInConvexPolygonXZ(&in, reversed, 4), 1);
    EXPECT_EQ(MTH_PointInConvexPolygonXZ(&out, square, 4), 0);
    EXPECT_EQ(MTH_PointInConvexPolygonXZ(&out, reversed, 4), 0);
    EXPECT_EQ(MTH_PointInConvexPolygonXZ(&edge, square, 4), 1);
    EXPECT_EQ(MTH_PointInConvexPolygonXZ(&edge, reversed, 4), 0);
    EXPECT_EQ(MTH_PointInConvexPolygonXZ(&in, square, 0), 0);
}

}  // namespace
