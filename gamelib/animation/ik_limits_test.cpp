#include "gamelib/animation/ik_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "gamelib/animation/animation_skeleton.h"

namespace {

XQVECTOR4 V(float x, float y, float z) { return {x, y, z, 0}; }
XQVECTOR4 Unit(float x, float y, float z) {
    const float l = std::sqrt(x * x + y * y + z * z);
    return {x / l, y / l, z / l, 0};
}
float Distance(const XQVECTOR4& a, const XQVECTOR4& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}
XQVECTOR4 Add(const XQVECTOR4& a, const XQVECTOR4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w}; }
XQVECTOR4 Sub(const XQVECTOR4& a, const XQVECTOR4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, 0}; }
XQQUATERNION AboutAxis(const XQVECTOR4& unit, float radians) {
    return XQQUATERNION{unit.x * std::sin(radians / 2), unit.y * std::sin(radians / 2), unit.z * std::sin(radians / 2),
                        std::cos(radians / 2)};
}

// A four-cornered cone around +y, its corners 30 degrees out towards +x, -z, -x and +z.
struct SquareCone {
    SquareCone() {
        header.centre = V(0, 1, 0);
        header.twist1 = -364;
        header.twist2 = 364;
        header.count = 5;
        const float s = 0.5f, c = 0.8660254f;
        const XQVECTOR4 dirs[5] = {V(s, c, 0), V(0, c, -s), V(-s, c, 0), V(0, c, s), V(s, c, 0)};
        for (int i = 0; i < 5; ++i)
            vertices[i] = IK_CONE_VERTEX{dirs[i], -910 - 100 * i % 400, 910 + 100 * (i % 4), {0, 0}};
    }
    IK_CONE_LIMIT header{};
    IK_CONE_VERTEX vertices[5];
};

TEST(JointLimits, SwingInsideInterpolatesTwistAndOutsideClamps) {
    SquareCone cone;
    IK_SWING_RESULT r;
    const XQVECTOR4 centre = V(0, 1, 0);
    ASSERT_EQ(IK_ClampSwing(&cone.header, &centre, &r), 1);
    EXPECT_EQ(r.correction.w, 1.0f);
    EXPECT_EQ(r.twist1, -364);  // only the centre has weight
    EXPECT_EQ(r.twist2, 364);
    // Halfway between the centre and the middle of the first edge: a mix of the three corners.
    const XQVECTOR4 inside = Unit(0.1f, 1, -0.1f);
    ASSERT_EQ(IK_ClampSwing(&cone.header, &inside, &r), 1);
    EXPECT_GT(r.twist2, 364);
    EXPECT_LT(r.twist2, 1010);
    EXPECT_EQ(r.direction.x, inside.x);
    // Far outside beyond the +x corner: exactly that vertex and its limits.
    const XQVECTOR4 beyond = Unit(1, -0.2f, 0);
    ASSERT_EQ(IK_ClampSwing(&cone.header, &beyond, &r), 0);
    EXPECT_EQ(r.direction.x, cone.vertices[0].direction.x);
    EXPECT_EQ(r.direction.y, cone.vertices[0].direction.y);
    EXPECT_EQ(r.twist1, cone.vertices[0].twist1);
    EXPECT_EQ(r.twist2, cone.vertices[0].twist2);
    const XQVECTOR4 turned = XQMath_QuaternionRotate(r.correction, beyond);
    EXPECT_NEAR(Distance(turned, r.direction), 0, 1e-3f);
    // Outside across the middle of an edge: onto the edge, with limits between its two corners.
    const XQVECTOR4 overEdge = Unit(1, 0.3f, -1);
    ASSERT_EQ(IK_ClampSwing(&cone.header, &overEdge, &r), 0);
    EXPECT_NEAR(r.direction.x, -r.direction.z, 1e-5f);
    EXPECT_GE(r.twist2, 910);
    EXPECT_LE(r.twist2, 1010);
}

TEST(JointLimits, TwistClamp) {
    const XQVECTOR4 d = V(0, 1, 0);
    const float limit = 910 * 9.58738e-5f;
    float s, c;
    const XQQUATERNION small = AboutAxis(d, limit * 0.5f);
    EXPECT_EQ(IK_ClampTwist(&d, -910, 910, &small, &s, &c), 1);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(c, 1.0f);
    const XQQUATERNION exact = AboutAxis(d, limit);
    EXPECT_EQ(IK_ClampTwist(&d, -910, 910, &exact, &s, &c), 1);
    const XQQUATERNION large = AboutAxis(d, limit * 3);
    ASSERT_EQ(IK_ClampTwist(&d, -910, 910, &large, &s, &c), 0);
    // The correction turns back by twice the limit: -limit as a half angle.
    EXPECT_NEAR(s, std::sin(-limit), 1e-4f);
    EXPECT_NEAR(c, std::cos(-limit), 1e-4f);
    const XQQUATERNION negated{-large.x, -large.y, -large.z, -large.w};
    float s2, c2;
    ASSERT_EQ(IK_ClampTwist(&d, -910, 910, &negated, &s2, &c2), 0);
    EXPECT_EQ(s, s2);
    EXPECT_EQ(c, c2);
    const XQQUATERNION other = AboutAxis(d, -limit * 3);
    ASSERT_EQ(IK_ClampTwist(&d, -910, 910, &other, &s, &c), 0);
    EXPECT_NEAR(s, std::sin(limit), 1e-4f);
}

TEST(JointLimits, JointClampBringsTheBoneIntoTheCone) {
    SquareCone cone;
    const XQQUATERNION q = AboutAxis(V(0, 0, 1), -1.2f);  // tips +y far towards +x
    const XQVECTOR4 direction = XQMath_QuaternionRotate(q, V(0, 1, 0));
    XQQUATERNION corrected;
    float error = -1;
    ASSERT_EQ(IK_ClampJointRotation(&cone.header, &direction, &q, &corrected, &error), 0);
    EXPECT_GT(error, 0.0f);
    const XQVECTOR4 after = XQMath_QuaternionRotate(corrected, V(0, 1, 0));
    EXPECT_NEAR(Distance(after, cone.vertices[0].direction), 0, 1e-3f);
    const XQQUATERNION none{0, 0, 0, 1};
    const XQVECTOR4 up = V(0, 1, 0);
    EXPECT_EQ(IK_ClampJointRotation(&cone.header, &up, &none, &corrected, &error), 1);
    EXPECT_EQ(error, 0.0f);
}

TEST(JointLimits, SkeletonLimits) {
    // Shoulder (cone), elbow (hinge about z), hand (no limit).
    SquareCone cone;
    const IK_HINGE_LIMIT elbow{3823, 32782, {0, 0}, V(0, 0, 1)};
    const int32_t parents[3] = {-1, 0, 1};
    const XQVECTOR4 offsets[3] = {V(0, 0, 0), V(0, 30, 0), V(0, 25, 0)};
    const IK_CONE_LIMIT* cones[3] = {&cone.header, nullptr, nullptr};
    const IK_HINGE_LIMIT* hinges[3] = {nullptr, &elbow, nullptr};
    ANIMATION_SKELETON skeleton;
    skeleton.jointCount = 3;
    skeleton.parents = parents;
    skeleton.boneOffsets = offsets;
    skeleton.coneLimits = cones;
    skeleton.hingeLimits = hinges;
    XQQUATERNION rotations[3] = {AboutAxis(V(0, 0, 1), -1.2f), AboutAxis(V(0, 0, 1), 3.0f),
                                 AboutAxis(V(1, 0, 0), 1.0f)};
    const XQQUATERNION before[3] = {rotations[0], rotations[1], rotations[2]};
    EXPECT_EQ(IK_ApplyJointLimits(rotations, &skeleton, 0), 0u);
    EXPECT_EQ(rotations[0].x, before[0].x);
    EXPECT_EQ(IK_ApplyJointLimits(rotations, &skeleton, 0x4), 0u);  // no limits on the hand
    EXPECT_EQ(rotations[2].x, before[2].x);
    EXPECT_EQ(IK_ApplyJointLimits(rotations, &skeleton, 0x7), 0x3u);
    // The elbow folds at most to 180 - 21 degrees.
    EXPECT_NEAR(2 * std::acos(rotations[1].w), (32768 - 3823) * 9.58738e-5f, 2e-3f);
    EXPECT_GT(rotations[1].z, 0.0f);
    XQQUATERNION out;
    const XQQUATERNION within = AboutAxis(V(0, 0, 1), 1.0f);
    EXPECT_EQ(IK_ApplyJointLimit(&out, &skeleton, 1, &within), 0);
    EXPECT_EQ(out.z, within.z);
}

void ApplyTwoBone(const XQVECTOR4& r, const XQVECTOR4& m, const XQVECTOR4& e, const XQQUATERNION& rootRotation,
                  const XQQUATERNION& middleRotation, XQVECTOR4* newMiddle, XQVECTOR4* newEnd) {
    const XQVECTOR4 lower = XQMath_QuaternionRotate(middleRotation, Sub(e, m));
    *newMiddle = Add(r, XQMath_QuaternionRotate(rootRotation, Sub(m, r)));
    *newEnd = Add(*newMiddle, XQMath_QuaternionRotate(rootRotation, lower));
}

TEST(TwoBone, ReachableTargetsAreReached) {
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> u(-1, 1);
    const XQVECTOR4 r{0, 0, 0, 1}, m{0, -30, 5, 1}, e{0, -55, 0, 1};
    const XQVECTOR4 axis = Unit(1, 0, 0);  // (m - r) x (e - m) points along +x
    for (int trial = 0; trial < 100; ++trial) {
        XQVECTOR4 t = {u(rng) * 40, u(rng) * 40, u(rng) * 40, 1};
        const float d = Distance(t, r);
        if (d < 8 || d > 52) continue;
        XQQUATERNION rootRotation, middleRotation;
        float closeness = -1;
        ASSERT_EQ(IK_SolveTwoBone(&r, &m, &e, &t, &axis, nullptr, &rootRotation, &middleRotation, &closeness), 1);
        EXPECT_EQ(closeness, 0.0f);
        XQVECTOR4 nm, ne;
        ApplyTwoBone(r, m, e, rootRotation, middleRotation, &nm, &ne);
        EXPECT_NEAR(Distance(ne, t), 0, 0.05f) << trial;
        EXPECT_NEAR(Distance(nm, r), Distance(m, r), 1e-2f);
    }
}

TEST(TwoBone, OutOfReachAndFolded) {
    const XQVECTOR4 r{0, 0, 0, 1}, m{0, -30, 5, 1}, e{0, -55, 0, 1};
    const XQVECTOR4 axis = Unit(1, 0, 0);
    const float l1 = Distance(m, r), l2 = Distance(e, m);
    XQQUATERNION rootRotation, middleRotation;
    float closeness;
    const XQVECTOR4 far{100, 0, 0, 1};
    ASSERT_EQ(IK_SolveTwoBone(&r, &m, &e, &far, &axis, nullptr, &rootRotation, &middleRotation, &closeness), 0);
    EXPECT_EQ(closeness, 0.0f);  // the largest angle is 180 degrees
    XQVECTOR4 nm, ne;
    ApplyTwoBone(r, m, e, rootRotation, middleRotation, &nm, &ne);
    EXPECT_NEAR(ne.x, l1 + l2, 0.05f);  // straight, pointing at the target
    EXPECT_NEAR(nm.x, l1, 0.05f);
    EXPECT_NEAR(ne.y, 0, 0.05f);
    // Folded: a target at |L1 - L2| is reached with the lower bone back along the upper one.
    const XQVECTOR4 close{0, 0, std::fabs(l1 - l2), 1};
    ASSERT_EQ(IK_SolveTwoBone(&r, &m, &e, &close, &axis, nullptr, &rootRotation, &middleRotation, &closeness), 1);
    ApplyTwoBone(r, m, e, rootRotation, middleRotation, &nm, &ne);
    EXPECT_NEAR(Distance(ne, close), 0, 0.1f);
    // With the 21 degree limit the same target is too close: limit closeness reports how far.
    ASSERT_EQ(
        IK_SolveTwoBone(&r, &m, &e, &close, &axis, IK_GetBendLimits21(), &rootRotation, &middleRotation, &closeness),
        0);
    EXPECT_NEAR(closeness, 0.5f - 0.5f * std::cos(21 * 3.14159265f / 180), 1e-3f);
}

TEST(TwoBone, LimbSolveGivesLocalRotations) {
    // A leg in its rest frames: every joint's orientation the identity, parent the identity.
    const XQQUATERNION id{0, 0, 0, 1};
    IK_JOINT_FRAME hip{{0, 100, 0, 1}, id, id}, knee{{0, 55, 3, 1}, id, id}, foot{{0, 10, 0, 1}, id, id};
    const XQVECTOR4 target{10, 30, 20, 1};
    const XQVECTOR4 bend = Unit(1, 0, 0);  // in the knee's frame
    XQQUATERNION local[3];
    ASSERT_EQ(IK_SolveLimb(&hip, &knee, &foot, &target, &bend, nullptr, nullptr, nullptr, local), 1);
    const XQQUATERNION hipWorld = XQMath_QuaternionMultiply(hip.parentOrientation, local[0]);
    const XQQUATERNION kneeWorld = XQMath_QuaternionMultiply(hipWorld, local[1]);
    const XQQUATERNION footWorld = XQMath_QuaternionMultiply(kneeWorld, local[2]);
    const XQVECTOR4 newKnee = Add(hip.position, XQMath_QuaternionRotate(hipWorld, Sub(knee.position, hip.position)));
    const XQVECTOR4 newFoot = Add(newKnee, XQMath_QuaternionRotate(kneeWorld, Sub(foot.position, knee.position)));
    EXPECT_NEAR(Distance(newFoot, target), 0, 0.05f);
    EXPECT_NEAR(footWorld.w, 1.0f, 1e-4f);  // the foot keeps its world orientation
}

}  // namespace
