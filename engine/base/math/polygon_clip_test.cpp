#include "engine/base/math/polygon_clip.h"

#include <gtest/gtest.h>

#include "engine/base/math/vector4.h"

namespace {

const XQVECTOR4 kSquare[4] = {{0, 0, 0, 1}, {2, 0, 0, 1}, {2, 2, 0, 1}, {0, 2, 0, 1}};

void ExpectEq(const XQVECTOR4& a, const XQVECTOR4& b) {
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
    EXPECT_FLOAT_EQ(a.z, b.z);
    EXPECT_FLOAT_EQ(a.w, b.w);
}

TEST(PolygonClip, VertexCounts) {
    struct {
        XQVECTOR4 plane;
        int32_t expected;
    } cases[] = {
        {{1, 0, 0, 5}, 4},    // x >= -5: all inside
        {{-1, -1, 0, 3}, 5},  // x + y <= 3: one corner cut off
        {{-1, 0, 0, 1}, 4},   // x <= 1: two adjacent corners outside
        {{1, 0, 0, -10}, 0},  // x >= 10: all outside
        {{-1, 0, 0, 2}, 4},   // x <= 2: two vertices exactly on the plane
    };
    for (const auto& c : cases) {
        XQVECTOR4 out[5];
        EXPECT_EQ(ClipPositionsToPlane(&c.plane, 4, kSquare, out), c.expected) << c.plane.x << c.plane.y << c.plane.w;
    }
    XQVECTOR4 out[5];
    const XQVECTOR4 inside{1, 0, 0, 5};
    ASSERT_EQ(ClipPositionsToPlane(&inside, 4, kSquare, out), 4);
    for (int i = 0; i < 4; ++i) ExpectEq(out[i], kSquare[i]);
    EXPECT_EQ(ClipPositionsToPlane(&inside, 0, kSquare, out), 0);
    EXPECT_EQ(ClipPositionsToPlane(&inside, -3, kSquare, out), -3);
}

TEST(PolygonClip, OnPlaneVertexIsOutputOnce) {
    const XQVECTOR4 plane{-1, 0, 0, 2};  // x <= 2, vertices 1 and 2 lie on it
    XQVECTOR4 out[5];
    ASSERT_EQ(ClipPositionsToPlane(&plane, 4, kSquare, out), 4);
    for (int i = 0; i < 4; ++i) ExpectEq(out[i], kSquare[i]);
}

TEST(PolygonClip, CornerCutAndAttributesFollowPositions) {
    const XQVECTOR4 plane{-1, -1, 0, 3};  // keeps x + y <= 3; corner (2, 2) is cut
    const XQVECTOR4 colours[4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}};
    const XQVECTOR4* in[2] = {colours, kSquare};
    XQVECTOR4 outColours[5], outPositions[5];
    XQVECTOR4* out[2] = {outColours, outPositions};
    ASSERT_EQ(ClipPolygonToPlane(&plane, 4, 2, 1, in, out), 5);
    ExpectEq(outPositions[0], kSquare[0]);
    ExpectEq(outPositions[1], kSquare[1]);
    ExpectEq(outPositions[2], XQVECTOR4{2, 1, 0, 1});
    ExpectEq(outPositions[3], XQVECTOR4{1, 2, 0, 1});
    ExpectEq(outPositions[4], kSquare[3]);
    // Colours are the positions halved here, so they must follow exactly.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(outColours[i].x, outPositions[i].x / 2);
        EXPECT_FLOAT_EQ(outColours[i].y, outPositions[i].y / 2);
    }
}

TEST(PolygonClip, NonConvexInputNeverWritesPastRoom) {
    // A bow-tie whose vertices alternate sides would need 6 outputs; the room is count + 1.
    const XQVECTOR4 bowtie[4] = {{1, 0, 0, 1}, {-1, 1, 0, 1}, {1, 2, 0, 1}, {-1, 3, 0, 1}};
    const XQVECTOR4 plane{1, 0, 0, 0};
    XQVECTOR4 out[6];
    out[5] = XQVECTOR4{42, 42, 42, 42};
    EXPECT_EQ(ClipPositionsToPlane(&plane, 4, bowtie, out), 5);
    ExpectEq(out[5], XQVECTOR4{42, 42, 42, 42});
}

}  // namespace
