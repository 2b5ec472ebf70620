#include "gamelib/ai/math/mth_angle.h"

#include <cmath>

#include "engine/base/math/fast_math.h"
#include "engine/base/math/quaternion.h"
#include "engine/base/math/vector4.h"
#include "gamelib/ai/ai_locator.h"
#include "gamelib/animation/animation_physics.h"

namespace {

constexpr float kRadiansPerUnit = 9.58738e-5f;
constexpr float kUnitsPerRadian = 10430.378f;
constexpr float kUnitsPerDegree = 182.04445f;
constexpr float kDegreesPerUnit = 0.0054931641f;  // 360 / 65536

int32_t RoundHalfAway(float x) { return static_cast<int32_t>(x < 0.0f ? x - 0.5f : x + 0.5f); }

void RotateXZ(float* out, const float* v, float s, float c) {
    const float x = v[0] * c + v[2] * s;
    const float z = v[2] * c - v[0] * s;
    out[0] = x;
    out[2] = z;
}

// The ground projection of v normalised; zero stays zero.
void NormalisedXZ(const XQVECTOR4* v, float* x, float* z) {
    const float length = std::sqrt(v->x * v->x + v->z * v->z);
    if (length > 0.0f) {
        *x = v->x / length;
        *z = v->z / length;
    } else {
        *x = 0.0f;
        *z = 0.0f;
    }
}

int32_t AngleOfCosine(float cosine) {
    return static_cast<int32_t>(XQMath_ACosTurns(cosine) * 65536.0f);  // clamps to [-1, 1]
}

}  // namespace

float MTH_SinCosAngle(int32_t angle, float* cosine) {
    return XQMath_SinCosQuarterTurns(XQMath_Angle16ToQuarterTurns(angle), cosine);
}

float MTH_AngleToRadians(int32_t angle) { return static_cast<float>(angle) * kRadiansPerUnit; }
int32_t MTH_RadiansToAngle(float radians) { return RoundHalfAway(radians * kUnitsPerRadian); }
float MTH_AngleToDegrees(int32_t angle) { return static_cast<float>(angle) * kDegreesPerUnit; }
int32_t MTH_DegreesToAngle(float degrees) { return RoundHalfAway(degrees * kUnitsPerDegree); }

XQVECTOR4* MTH_HeadingVector(XQVECTOR4* out, int32_t angle) {
    float c;
    const float s = MTH_SinCosAngle(angle, &c);
    *out = XQVECTOR4{s, 0.0f, c, 0.0f};
    return out;
}

XQVECTOR4* MTH_RotateXZByAngle(XQVECTOR4* out, int32_t angle, const XQVECTOR4* v) {
    float c;
    const float s = MTH_SinCosAngle(angle, &c);
    const XQVECTOR4 in = *v;
    out->x = in.x * c + in.z * s;
    out->y = in.y;
    out->z = in.z * c - in.x * s;
    out->w = 0.0f;
    return out;
}

void MTH_RotateVectorByAngle(XQVECTOR4* v, int32_t angle) {
    float c;
    const float s = MTH_SinCosAngle(angle, &c);
    RotateXZ(&v->x, &v->x, s, c);
}

void MTH_RotateVectorsByAngle8(XQVECTOR4* v, int32_t angle) {
    for (int i = 0; i < 8; ++i) MTH_RotateVectorByAngle(&v[i], angle);
}

int32_t MTH_RotateByAngle(const ANIMATION_PHYSICS* delta, AI_LOCATOR* out, const AI_LOCATOR* locator, float scale) {
    float c;
    const float s = MTH_SinCosAngle(locator->Facing, &c);
    float d[4];
    for (int i = 0; i < 4; ++i) d[i] = delta->DeltaLocation[i] * scale;
    float r[4] = {0.0f, d[1], 0.0f, d[3]};
    RotateXZ(r, d, s, c);
    const int32_t facing = MTH_WrapAngle(delta->DeltaFacing + locator->Facing);
    for (int i = 0; i < 4; ++i) out->Location[i] = locator->Location[i] + r[i];
    out->Facing = facing;
    return facing;
}

int32_t MTH_RotateByAngleDelta(const ANIMATION_PHYSICS* delta, AI_LOCATOR* out, const AI_LOCATOR* locator,
                               float scale) {
    const int32_t angle = locator->Facing - delta->DeltaFacing;
    float c;
    const float s = MTH_SinCosAngle(angle, &c);
    float d[4];
    for (int i = 0; i < 4; ++i) d[i] = delta->DeltaLocation[i] * scale;
    float r[4] = {0.0f, d[1], 0.0f, d[3]};
    RotateXZ(r, d, s, c);
    const int32_t facing = MTH_WrapAngle(angle);
    for (int i = 0; i < 4; ++i) out->Location[i] = locator->Location[i] - r[i];
    out->Facing = facing;
    return facing;
}

float MTH_ComposePhysics(ANIMATION_PHYSICS* out, const ANIMATION_PHYSICS* first, const ANIMATION_PHYSICS* second) {
    float c;
    const float s = MTH_SinCosAngle(first->DeltaFacing, &c);
    float r[4] = {0.0f, second->DeltaLocation[1], 0.0f, second->DeltaLocation[3]};
    RotateXZ(r, second->DeltaLocation, s, c);
    float location[4];
    for (int i = 0; i < 4; ++i) location[i] = first->DeltaLocation[i] + r[i];
    const float time = first->DeltaTime + second->DeltaTime;
    const int32_t facing =
        static_cast<int32_t>(static_cast<uint32_t>(first->DeltaFacing) + static_cast<uint32_t>(second->DeltaFacing));
    for (int i = 0; i < 4; ++i) out->DeltaLocation[i] = location[i];
    out->DeltaFacing = facing;
    out->DeltaTime = time;
    return time;
}

int32_t MTH_AngleBetween(const XQVECTOR4* a, const XQVECTOR4* b) {
    const float aa = a->x * a->x + a->y * a->y + a->z * a->z;
    const float bb = b->x * b->x + b->y * b->y + b->z * b->z;
    const float product = aa * bb;
    if (!(product > 0.0f)) return 0;
    const float dot = a->x * b->x + a->y * b->y + a->z * b->z;
    return AngleOfCosine(dot / std::sqrt(product));
}

int32_t MTH_AngleBetweenXZ(const XQVECTOR4* a, const XQVECTOR4* b) {
    return AngleOfCosine(MTH_CosAngleBetweenXZ(a, b));
}

float MTH_CosAngleBetweenXZ(const XQVECTOR4* a, const XQVECTOR4* b) {
    float ax, az, bx, bz;
    NormalisedXZ(a, &ax, &az);
    NormalisedXZ(b, &bx, &bz);
    return ax * bx + az * bz;
}

int32_t MTH_QuatUpAxisTiltYZ(const XQQUATERNION* q) {
    const XQVECTOR4 up = XQMath_QuaternionRotate(*q, XQVECTOR4{0.0f, 1.0f, 0.0f, 0.0f});
    return static_cast<int32_t>(XQMath_ATan2Angle16(up.z, up.y));
}

int32_t MTH_QuatXAxisAngleXZ(const XQQUATERNION* q) {
    const XQVECTOR4 x = XQMath_QuaternionRotate(*q, XQVECTOR4{1.0f, 0.0f, 0.0f, 0.0f});
    return static_cast<int32_t>(XQMath_ATan2Angle16(x.z, x.x));
}

int32_t MTH_QuatXAxisAngleXY(const XQQUATERNION* q) {
    const XQVECTOR4 x = XQMath_QuaternionRotate(*q, XQVECTOR4{1.0f, 0.0f, 0.0f, 0.0f});
    return static_cast<int32_t>(XQMath_ATan2Angle16(x.y, x.x));
}
