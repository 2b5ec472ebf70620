#include "gamelib/animation/ik_limits.h"

#include <cmath>

#include "engine/base/math/fast_math.h"
#include "gamelib/animation/animation_skeleton.h"

namespace {

constexpr float kRadiansPerUnit = 9.58738e-5f;

XQVECTOR4 Sub(const XQVECTOR4& a, const XQVECTOR4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, 0.0f}; }
XQVECTOR4 Scale(const XQVECTOR4& a, float s) { return {a.x * s, a.y * s, a.z * s, 0.0f}; }
float Dot(const XQVECTOR4& a, const XQVECTOR4& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
XQVECTOR4 Cross(const XQVECTOR4& a, const XQVECTOR4& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 0.0f};
}
float Length(const XQVECTOR4& a) { return std::sqrt(Dot(a, a)); }
XQVECTOR4 Normalised(const XQVECTOR4& a) {
    const float length = Length(a);
    return length > 0.0f ? Scale(a, 1.0f / length) : XQVECTOR4{0.0f, 0.0f, 0.0f, 0.0f};
}
float Clamp(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }
XQVECTOR4 VectorPart(const XQQUATERNION& q) { return {q.x, q.y, q.z, 0.0f}; }

// Sine and cosine of an angle in radians, through the quarter-turn sine-cosine.
float SinCos(float radians, float* cosine) { return XQMath_SinCosQuarterTurns(radians * 0.63661977f, cosine); }
float ACos(float x) { return XQMath_ACosTurns(x) * 6.2831853f; }

XQQUATERNION AxisAngle(const XQVECTOR4& unitAxis, float angle) {
    float c;
    const float s = SinCos(0.5f * angle, &c);
    return XQQUATERNION{unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, c};
}

XQQUATERNION Mul(const XQQUATERNION& a, const XQQUATERNION& b) { return XQMath_QuaternionMultiply(a, b); }
XQQUATERNION Conj(const XQQUATERNION& a) { return XQMath_QuaternionConjugate(a); }

int32_t FirstChild(const ANIMATION_SKELETON* skeleton, int32_t joint) {
    for (int32_t j = joint + 1; j < skeleton->jointCount; ++j) {
        if (skeleton->parents[j] == joint) return j;
    }
    return -1;
}

const IK_BEND_LIMITS kBend21{0.93358043f, 0.35836795f, -1.0f, 0.0f};
const IK_BEND_LIMITS kBend38{0.78801075f, 0.61566148f, -1.0f, 0.0f};

}  // namespace

const IK_BEND_LIMITS* IK_GetBendLimits21() { return &kBend21; }
const IK_BEND_LIMITS* IK_GetBendLimits38() { return &kBend38; }

int32_t IK_ClampSwing(const IK_CONE_LIMIT* limit, const XQVECTOR4* direction, IK_SWING_RESULT* result) {
    const XQVECTOR4 v = *direction;
    const XQVECTOR4 c = limit->centre;
    const IK_CONE_VERTEX* vertex = limit->Vertices();
    const int32_t n = limit->count;
    result->correction = XQQUATERNION{0.0f, 0.0f, 0.0f, 1.0f};
    result->direction = v;
    result->twist1 = limit->twist1;
    result->twist2 = limit->twist2;
    if (n < 2) return 1;  // no polygon: nothing to clamp against
    int32_t k = 0;
    for (; k + 1 < n; ++k) {
        if (Dot(v, Cross(c, vertex[k].direction)) >= 0.0f && Dot(v, Cross(c, vertex[k + 1].direction)) <= 0.0f) break;
    }
    if (k + 1 >= n) k = n - 2;
    const IK_CONE_VERTEX& a = vertex[k];
    const IK_CONE_VERTEX& b = vertex[k + 1];
    const XQVECTOR4 nk = Cross(c, a.direction);
    const XQVECTOR4 nk1 = Cross(c, b.direction);
    const XQVECTOR4 w = Cross(a.direction, b.direction);
    const float along = Dot(v, w);
    const bool inside = along >= 0.0f;
    XQVECTOR4 p = v;
    if (!inside) {
        const float w2 = Dot(w, w);
        if (w2 > 0.0f) p = Sub(v, Scale(w, along / w2));
        if (Dot(p, nk) < 0.0f) {
            result->direction = a.direction;
            result->twist1 = a.twist1;
            result->twist2 = a.twist2;
            result->correction = XQMath_QuaternionFromTo(v, a.direction);
            return 0;
        }
        if (Dot(p, nk1) > 0.0f) {
            result->direction = b.direction;
            result->twist1 = b.twist1;
            result->twist2 = b.twist2;
            result->correction = XQMath_QuaternionFromTo(v, b.direction);
            return 0;
        }
        result->direction = Normalised(p);
    }
    // Twist limits: the weighted mean over the triangle (centre, vertex k, vertex k + 1).
    const float weightNext = Dot(p, nk);
    const float weightThis = -Dot(p, nk1);
    const float weightCentre = along > 0.0f ? along : 0.0f;
    const float sum = weightNext + weightThis + weightCentre;
    if (sum > 0.0f) {
        result->twist1 = static_cast<int32_t>((weightThis * static_cast<float>(a.twist1) +
                                               weightNext * static_cast<float>(b.twist1) +
                                               weightCentre * static_cast<float>(limit->twist1)) /
                                              sum);
        result->twist2 = static_cast<int32_t>((weightThis * static_cast<float>(a.twist2) +
                                               weightNext * static_cast<float>(b.twist2) +
                                               weightCentre * static_cast<float>(limit->twist2)) /
                                              sum);
    }
    if (!inside) result->correction = XQMath_QuaternionFromTo(v, result->direction);
    return inside ? 1 : 0;
}

int32_t IK_ClampTwist(const XQVECTOR4* direction, int32_t twist1, int32_t twist2, const XQQUATERNION* rotation,
                      float* sineOut, float* cosineOut) {
    XQQUATERNION q = *rotation;
    if (q.w < 0.0f) q = XQQUATERNION{-q.x, -q.y, -q.z, -q.w};
    const float projected = Dot(*direction, VectorPart(q));
    const float length = std::sqrt(projected * projected + q.w * q.w);
    const float s = length > 0.0f ? projected / length : 0.0f;
    const float c = std::sqrt(Clamp(1.0f - s * s, 0.0f, 1.0f));
    float c1, c2;
    const float s1 = XQMath_SinCosQuarterTurns(XQMath_Angle16ToQuarterTurns(twist1) * 0.5f, &c1);
    const float s2 = XQMath_SinCosQuarterTurns(XQMath_Angle16ToQuarterTurns(twist2) * 0.5f, &c2);
    const float m = c * s1 - s * c1;
    const float o = c * s2 - s * c2;
    if ((m >= 1e-5f && o >= 1e-5f) || (m <= -1e-5f && o <= -1e-5f)) {
        if (std::fabs(m) >= std::fabs(o)) {
            *sineOut = o;
            *cosineOut = c * c2 + s * s2;
        } else {
            *sineOut = m;
            *cosineOut = c * c1 + s * s1;
        }
        return 0;
    }
    *sineOut = 0.0f;
    *cosineOut = 1.0f;
    return 1;
}

int32_t IK_ClampJointRotation(const IK_CONE_LIMIT* limit, const XQVECTOR4* direction, const XQQUATERNION* rotation,
                              XQQUATERNION* corrected, float* error) {
    XQQUATERNION q = *rotation;
    IK_SWING_RESULT swing;
    const int32_t swingInside = IK_ClampSwing(limit, direction, &swing);
    float d = 1.0f;
    if (swingInside == 0) {
        d = Dot(*direction, swing.direction);
        q = Mul(swing.correction, q);
    }
    float g, h;
    const int32_t twistInside = IK_ClampTwist(&swing.direction, swing.twist1, swing.twist2, &q, &g, &h);
    float f = 1.0f;
    if (twistInside == 0) {
        const XQVECTOR4& axis = swing.direction;
        q = Mul(XQQUATERNION{axis.x * g, axis.y * g, axis.z * g, h}, q);
        f = h * h - g * g;
    }
    *corrected = q;
    if (error != nullptr) *error = std::sqrt((1.0f - f) * (1.0f - f) + (1.0f - d) * (1.0f - d));
    return swingInside != 0 && twistInside != 0 ? 1 : 0;
}

int32_t IK_ApplyJointLimit(XQQUATERNION* out, const ANIMATION_SKELETON* skeleton, int32_t joint,
                           const XQQUATERNION* rotation) {
    *out = *rotation;
    if (joint < 0 || joint >= skeleton->jointCount) return 0;
    const IK_CONE_LIMIT* cone = skeleton->coneLimits != nullptr ? skeleton->coneLimits[joint] : nullptr;
    const IK_HINGE_LIMIT* hinge = skeleton->hingeLimits != nullptr ? skeleton->hingeLimits[joint] : nullptr;
    const int32_t child = FirstChild(skeleton, joint);
    if (cone != nullptr) {
        const XQVECTOR4 reference = child >= 0 ? Normalised(skeleton->boneOffsets[child]) : cone->centre;
        const XQVECTOR4 direction = XQMath_QuaternionRotate(*rotation, reference);
        XQQUATERNION corrected;
        if (IK_ClampJointRotation(cone, &direction, rotation, &corrected, nullptr) != 0) return 0;
        *out = corrected;
        return 1;
    }
    if (hinge == nullptr) return 0;
    const XQVECTOR4 back = Scale(Normalised(skeleton->boneOffsets[joint]), -1.0f);
    const XQVECTOR4 childOffset = child >= 0 ? skeleton->boneOffsets[child] : XQVECTOR4{0.0f, 0.0f, 0.0f, 0.0f};
    const XQVECTOR4 side = Normalised(Cross(hinge->axis, back));
    const float rest = XQMath_ATan2(Dot(side, childOffset), Dot(back, childOffset));
    XQQUATERNION q = *rotation;
    if (q.w < 0.0f) q = XQQUATERNION{-q.x, -q.y, -q.z, -q.w};
    const bool positive = Dot(hinge->axis, VectorPart(q)) >= 0.0f;
    const float limit = static_cast<float>(positive ? hinge->positiveLimit : hinge->negativeLimit) * kRadiansPerUnit;
    float halfCosine;
    float halfSine = SinCos(0.5f * (rest - limit), &halfCosine);
    if (!(q.w < halfCosine)) return 0;
    if (!positive) halfSine = -halfSine;
    *out = XQQUATERNION{hinge->axis.x * halfSine, hinge->axis.y * halfSine, hinge->axis.z * halfSine, halfCosine};
    return 1;
}

uint64_t IK_ApplyJointLimits(XQQUATERNION* rotations, const ANIMATION_SKELETON* skeleton, uint64_t jointMask) {
    uint64_t changed = 0;
    const int32_t count = skeleton->jointCount < 64 ? skeleton->jointCount : 64;
    for (int32_t j = 0; j < count; ++j) {
        if ((jointMask >> j & 1u) == 0) continue;
        XQQUATERNION out;
        if (IK_ApplyJointLimit(&out, skeleton, j, &rotations[j]) != 0) {
            rotations[j] = out;
            changed |= uint64_t{1} << j;
        }
    }
    return changed;
}

int32_t IK_SolveTwoBone(const XQVECTOR4* root, const XQVECTOR4* middle, const XQVECTOR4* end, const XQVECTOR4* target,
                        const XQVECTOR4* bendAxis, const IK_BEND_LIMITS* limits, XQQUATERNION* rootRotation,
                        XQQUATERNION* middleRotation, float* limitCloseness) {
    const XQQUATERNION identity{0.0f, 0.0f, 0.0f, 1.0f};
    *rootRotation = identity;
    *middleRotation = identity;
    if (limitCloseness != nullptr) *limitCloseness = 0.0f;
    const XQVECTOR4 upper = Sub(*middle, *root);
    const XQVECTOR4 lower = Sub(*end, *middle);
    const XQVECTOR4 toEnd = Sub(*end, *root);
    const XQVECTOR4 toTarget = Sub(*target, *root);
    const float l1 = Length(upper);
    const float l2 = Length(lower);
    if (!(l1 > 0.0f && l2 > 0.0f)) return 0;
    const float dc = Length(toEnd);
    float dt = Length(toTarget);
    const float sumSquares = l1 * l1 + l2 * l2;
    const float twice = 2.0f * l1 * l2;
    float cosT = Clamp((sumSquares - dt * dt) / twice, -1.0f, 1.0f);
    float sinT = std::sqrt(1.0f - cosT * cosT);
    const IK_BEND_LIMITS bend = limits != nullptr ? *limits : IK_BEND_LIMITS{1.0f, 0.0f, -1.0f, 0.0f};
    const float dmin2 = std::fmax(0.0f, sumSquares - twice * bend.cosMin);
    const float dmax2 = std::fmax(0.0f, sumSquares - twice * bend.cosMax);
    // A little slack, so that a target exactly at a reach limit counts as reached.
    const float slack = 1e-6f * (l1 + l2) * (l1 + l2);
    int32_t reached = 1;
    float closeness = 0.0f;
    if (dt * dt > dmax2 + slack) {
        if (bend.cosMax != -1.0f) closeness = 0.5f - 0.5f * (bend.cosMax * cosT + bend.sinMax * sinT);
        cosT = bend.cosMax;
        sinT = bend.sinMax;
        dt = std::sqrt(dmax2);
        reached = 0;
    } else if (dt * dt < dmin2 - slack) {
        if (bend.cosMin != 1.0f) closeness = 0.5f - 0.5f * (bend.cosMin * cosT + bend.sinMin * sinT);
        cosT = bend.cosMin;
        sinT = bend.sinMin;
        dt = std::sqrt(dmin2);
        reached = 0;
    }
    if (limitCloseness != nullptr) *limitCloseness = closeness;
    // Angles at the root between the upper bone and the line to the end: target and current.
    auto rootAngle = [l1, l2](float sinInterior, float distance) {
        if (!(distance > 0.0f)) return 0.0f;
        const float s = Clamp(sinInterior * l2 / distance, -1.0f, 1.0f);
        const float c = Clamp((l1 * l1 + distance * distance - l2 * l2) / (2.0f * l1 * distance), -1.0f, 1.0f);
        return XQMath_ATan2(s, c);
    };
    const float currentBendCos = Clamp(Dot(upper, lower) / (l1 * l2), -1.0f, 1.0f);
    const float currentSin = std::sqrt(1.0f - currentBendCos * currentBendCos);
    const float alphaTarget = rootAngle(sinT, dt);
    const float alphaCurrent = rootAngle(currentSin, dc);
    const XQVECTOR4 axis = Normalised(*bendAxis);
    const float bendTarget = ACos(-cosT);
    const float bendCurrent = ACos(currentBendCos);
    *middleRotation = AxisAngle(axis, bendTarget - bendCurrent);
    const XQQUATERNION swing = dc > 0.0f && dt > 0.0f ? XQMath_QuaternionFromTo(toEnd, toTarget) : identity;
    *rootRotation = Mul(swing, AxisAngle(axis, alphaCurrent - alphaTarget));
    return reached;
}

int32_t IK_SolveLimb(const IK_JOINT_FRAME* root, const IK_JOINT_FRAME* middle, const IK_JOINT_FRAME* end,
                     const XQVECTOR4* target, const XQVECTOR4* bendAxis, const IK_CONE_LIMIT* rootLimit,
                     const IK_BEND_LIMITS* bendLimits, const IK_CONE_LIMIT* endLimit, XQQUATERNION* local) {
    const XQVECTOR4 axis = XQMath_QuaternionRotate(middle->orientation, *bendAxis);
    XQQUATERNION rootDelta, middleDelta;
    int32_t ok = IK_SolveTwoBone(&root->position, &middle->position, &end->position, target, &axis, bendLimits,
                                 &rootDelta, &middleDelta, nullptr);
    XQQUATERNION rootWorld = Mul(rootDelta, root->orientation);
    XQQUATERNION rootLocal = Mul(Conj(root->parentOrientation), rootWorld);
    if (rootLimit != nullptr) {
        // The bone to the middle joint in the root's own frame, turned by the new local rotation.
        const XQVECTOR4 bone =
            Normalised(XQMath_QuaternionRotate(Conj(root->orientation), Sub(middle->position, root->position)));
        const XQVECTOR4 direction = XQMath_QuaternionRotate(rootLocal, bone);
        XQQUATERNION corrected;
        if (IK_ClampJointRotation(rootLimit, &direction, &rootLocal, &corrected, nullptr) == 0) {
            ok = 0;
            rootLocal = corrected;
            rootWorld = Mul(root->parentOrientation, rootLocal);
        }
    }
    // The middle's delta acts in the pose before the root turned; the root's turn carries it.
    const XQQUATERNION middleWorld =
        Mul(rootWorld, Mul(Conj(root->orientation), Mul(middleDelta, middle->orientation)));
    local[0] = rootLocal;
    local[1] = Mul(Conj(rootWorld), middleWorld);
    local[2] = Mul(Conj(middleWorld), end->orientation);  // the end keeps its world orientation
    if (endLimit != nullptr) {
        const XQVECTOR4 bone =
            Normalised(XQMath_QuaternionRotate(Conj(middle->orientation), Sub(end->position, middle->position)));
        XQQUATERNION corrected;
        if (IK_ClampJointRotation(endLimit, &bone, &local[2], &corrected, nullptr) == 0) {
            ok = 0;
            local[2] = corrected;
        }
    }
    return ok;
}
