#pragma once
// Joint rotation limits and the analytic two-bone solve. A cone limit is a spherical polygon of
// allowed directions for the bone leaving a joint, with a twist range interpolated over the
// polygon's triangles (centre, vertex k, vertex k + 1); a hinge limit bounds the rotation about
// one axis. The two-bone solve places the end of an upper/lower bone pair on a target within
// bend limits. Angles stored as integers are 16-bit angle units.

#include <cstdint>

#include "engine/base/math/quaternion.h"
#include "engine/base/math/vector4.h"

struct ANIMATION_SKELETON;

// One corner of a cone polygon (32 bytes).
struct IK_CONE_VERTEX {
    XQVECTOR4 direction;  // unit, w 0
    int32_t twist1;
    int32_t twist2;
    int32_t zero[2];
};

// The header of a cone limit record (48 bytes); `count` vertices follow it, the last repeating the
// first. Records of one skeleton lie back to back.
struct IK_CONE_LIMIT {
    XQVECTOR4 centre;
    int32_t twist1;
    int32_t twist2;
    int32_t zero0[2];
    int32_t count;
    int32_t zero1[3];

    const IK_CONE_VERTEX* Vertices() const { return reinterpret_cast<const IK_CONE_VERTEX*>(this + 1); }
};
static_assert(sizeof(IK_CONE_LIMIT) == 48 && sizeof(IK_CONE_VERTEX) == 32);

struct IK_HINGE_LIMIT {
    int32_t positiveLimit;
    int32_t negativeLimit;
    int32_t zero[2];
    XQVECTOR4 axis;
};
static_assert(sizeof(IK_HINGE_LIMIT) == 32);

// Cosine and sine of the smallest and of the largest interior angle at the middle joint.
struct IK_BEND_LIMITS {
    float cosMin;
    float sinMin;
    float cosMax;
    float sinMax;
};

struct IK_SWING_RESULT {
    XQQUATERNION correction;
    XQVECTOR4 direction;
    int32_t twist1;
    int32_t twist2;
};

// A joint's world frame for the limb solve: position, orientation and its parent's orientation.
struct IK_JOINT_FRAME {
    XQVECTOR4 position;
    XQQUATERNION orientation;
    XQQUATERNION parentOrientation;
};

int32_t IK_ClampSwing(const IK_CONE_LIMIT* limit, const XQVECTOR4* direction, IK_SWING_RESULT* result);
// Sine and cosine of the half correction angle about `direction`; (0, 1) when inside.
int32_t IK_ClampTwist(const XQVECTOR4* direction, int32_t twist1, int32_t twist2, const XQQUATERNION* rotation,
                      float* sineOut, float* cosineOut);
int32_t IK_ClampJointRotation(const IK_CONE_LIMIT* limit, const XQVECTOR4* direction, const XQQUATERNION* rotation,
                              XQQUATERNION* corrected, float* error);
int32_t IK_ApplyJointLimit(XQQUATERNION* out, const ANIMATION_SKELETON* skeleton, int32_t joint,
                           const XQQUATERNION* rotation);
uint64_t IK_ApplyJointLimits(XQQUATERNION* rotations, const ANIMATION_SKELETON* skeleton, uint64_t jointMask);

// World-space deltas: the middle rotation turns the lower bone about the middle joint in the
// current pose; the root rotation then turns the whole limb about the root. The bend axis points
// so that a positive rotation about it bends the limb further.
int32_t IK_SolveTwoBone(const XQVECTOR4* root, const XQVECTOR4* middle, const XQVECTOR4* end, const XQVECTOR4* target,
                        const XQVECTOR4* bendAxis, const IK_BEND_LIMITS* limits, XQQUATERNION* rootRotation,
                        XQQUATERNION* middleRotation, float* limitCloseness);
// `bendAxis` is given in the middle joint's frame. local[0..2] receive the new local rotations of
// the root, middle and end joints.
int32_t IK_SolveLimb(const IK_JOINT_FRAME* root, const IK_JOINT_FRAME* middle, const IK_JOINT_FRAME* end,
                     const XQVECTOR4* target, const XQVECTOR4* bendAxis, const IK_CONE_LIMIT* rootLimit,
                     const IK_BEND_LIMITS* bendLimits, const IK_CONE_LIMIT* endLimit, XQQUATERNION* local);

const IK_BEND_LIMITS* IK_GetBendLimits21();
const IK_BEND_LIMITS* IK_GetBendLimits38();
