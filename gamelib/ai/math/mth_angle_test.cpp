#include "gamelib/ai/math/mth_angle.h"

#include <gtest/gtest.h>

#include "engine/base/math/quaternion.h"
#include "engine/base/math/vector4.h"
#include "gamelib/ai/ai_locator.h"
#include "gamelib/animation/animation_physics.h"

namespace {

void ExpectVector(const XQVECTOR4& v, float x, float y, float z, float w) {
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
    EXPECT_EQ(v.w, w);
}

TEST(Angle, HeadingsAndGroundRotations) {
    XQVECTOR4 v;
    ExpectVector(*MTH_HeadingVector(&v, 0x4000), 1, 0, 0, 0);
    ExpectVector(*MTH_HeadingVector(&v, 0x8000), 0, 0, -1, 0);
    ExpectVector(*MTH_HeadingVector(&v, 0), 0, 0, 1, 0);
    const XQVECTOR4 in{0, 5, 1, 1};
    ExpectVector(*MTH_RotateXZByAngle(&v, 0x4000, &in), 1, 5, 0, 0);
    XQVECTOR4 keep = in;
    MTH_RotateVectorByAngle(&keep, 0x4000);
    ExpectVector(keep, 1, 5, 0, 1);  // in place keeps w
    XQVECTOR4 eight[8];
    for (auto& e : eight) e = XQVECTOR4{1, 2, 0, 1};
    MTH_RotateVectorsByAngle8(eight, -0x4000);
    for (const auto& e : eight) ExpectVector(e, 0, 2, 1, 1);
}

TEST(Angle, ConversionsRoundHalfAwayFromZero) {
    EXPECT_EQ(MTH_DegreesToAngle(90.0f), 0x4000);
    EXPECT_EQ(MTH_DegreesToAngle(-90.0f), -0x4000);
    EXPECT_EQ(MTH_RadiansToAngle(3.14159265f), 0x8000);
    EXPECT_EQ(MTH_RadiansToAngle(-0.5f / 10430.378f * 1.0001f), -1);  // -0.50005 units
    EXPECT_EQ(MTH_RadiansToAngle(0.49f / 10430.378f), 0);
    EXPECT_NEAR(MTH_AngleToRadians(0x4000), 1.5707963f, 1e-5f);
    EXPECT_NEAR(MTH_AngleToDegrees(-0x2000), -45.0f, 1e-4f);
}

TEST(Angle, RootMotionStepIsUndoneAndFacingsWrap) {
    AI_LOCATOR start{};
    start.Location[0] = 10;
    start.Location[1] = 1;
    start.Location[2] = -4;
    start.Location[3] = 1;
    start.Facing = 0x7000;
    ANIMATION_PHYSICS delta{};
    delta.DeltaLocation[0] = 3;
    delta.DeltaLocation[1] = 0.5f;
    delta.DeltaLocation[2] = 7;
    delta.DeltaFacing = 0x2000;
    AI_LOCATOR moved{};
    EXPECT_EQ(MTH_RotateByAngle(&delta, &moved, &start, 1.0f), -0x7000);
    EXPECT_EQ(moved.Facing, -0x7000);
    EXPECT_FLOAT_EQ(moved.Location[1], 1.5f);
    AI_LOCATOR back{};
    EXPECT_EQ(MTH_RotateByAngleDelta(&delta, &back, &moved, 1.0f), 0x7000);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(back.Location[i], start.Location[i], 1e-4f) << i;
    // Scale applies to the location only, along the start facing.
    start.Facing = 0x4000;
    MTH_RotateByAngle(&delta, &moved, &start, 2.0f);
    EXPECT_NEAR(moved.Location[0], 10 + 14, 1e-4f);
    EXPECT_NEAR(moved.Location[2], -4 - 6, 1e-4f);
    EXPECT_EQ(moved.Facing, 0x6000);
}

TEST(Angle, ComposedStepsAddFacingsWithoutWrap) {
    ANIMATION_PHYSICS a{{1, 0, 0, 0}, 0.25f, 0x7000};
    ANIMATION_PHYSICS b{{0, 2, 1, 0}, 0.5f, 0x3000};
    ANIMATION_PHYSICS out{};
    EXPECT_FLOAT_EQ(MTH_ComposePhysics(&out, &a, &b), 0.75f);
    EXPECT_EQ(out.DeltaFacing, 0xA000);
    float c;
    const float s = MTH_SinCosAngle(0x7000, &c);
    EXPECT_NEAR(out.DeltaLocation[0], 1 + s, 1e-5f);
    EXPECT_NEAR(out.DeltaLocation[1], 2, 1e-6f);
    EXPECT_NEAR(out.DeltaLocation[2], c, 1e-5f);
}

TEST(Angle, AnglesBetweenVectors) {
    const XQVECTOR4 x{1, 0, 0, 0}, negx{-1, 0, 0, 0}, up{0, 1, 0, 0}, zero{0, 0, 0, 0}, z{0, 0, 3, 0};
    EXPECT_EQ(MTH_AngleBetween(&x, &negx), 0x8000);
    EXPECT_EQ(MTH_AngleBetween(&x, &zero), 0);
    EXPECT_NEAR(MTH_AngleBetween(&x, &up), 0x4000, 1);
    EXPECT_EQ(MTH_AngleBetweenXZ(&up, &x), 0x4000);  // zero projection
    EXPECT_NEAR(MTH_AngleBetweenXZ(&x, &z), 0x4000, 1);
    EXPECT_FLOAT_EQ(MTH_CosAngleBetweenXZ(&up, &x), 0.0f);
    const XQVECTOR4 diagonal{2, 9, 2, 0};
    EXPECT_NEAR(MTH_CosAngleBetweenXZ(&diagonal, &z), 0.70710678f, 1e-6f);
}

TEST(Angle, AnglesReadOffQuaternions) {
    const XQQUATERNION identity{0, 0, 0, 1};
    EXPECT_EQ(MTH_QuatUpAxisTiltYZ(&identity), 0);
    EXPECT_EQ(MTH_QuatXAxisAngleXZ(&identity), 0);
    EXPECT_EQ(MTH_QuatXAxisAngleXY(&identity), 0);
    // A quarter turn about +x tips up onto +z; about -y turns x towards +z; about +z points x up.
    const float h = 0.70710678f;
    const XQQUATERNION aboutX{h, 0, 0, h}, aboutNegY{0, -h, 0, h}, aboutZ{0, 0, h, h};
    EXPECT_NEAR(MTH_QuatUpAxisTiltYZ(&aboutX), 0x4000, 2);
    EXPECT_NEAR(MTH_QuatXAxisAngleXZ(&aboutNegY), 0x4000, 2);
    EXPECT_NEAR(MTH_QuatXAxisAngleXY(&aboutZ), 0x4000, 2);
}

}  // namespace
