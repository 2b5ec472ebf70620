#pragma once
// Sixteen-bit angles: a full turn is 0x10000 units, heading 0 points along +z and 0x4000 along
// +x, and rotating a ground vector by an angle adds that angle to its heading. Conversions
// between such angles and ground vectors, rotation of offsets by a facing, root-motion steps
// applied to and taken off a locator, and angles between vectors.

#include <cstdint>

struct XQVECTOR4;
struct AI_LOCATOR;
struct ANIMATION_PHYSICS;
struct XQQUATERNION;

// A result that wraps: the low 16 bits, sign-extended.
inline int32_t MTH_WrapAngle(int32_t angle) { return static_cast<int16_t>(static_cast<uint16_t>(angle)); }

// Sine and cosine of a 16-bit angle through the quarter-turn sine-cosine.
float MTH_SinCosAngle(int32_t angle, float* cosine);

// Radians and degrees; the conversions to angle units round half away from zero.
float MTH_AngleToRadians(int32_t angle);
int32_t MTH_RadiansToAngle(float radians);
float MTH_AngleToDegrees(int32_t angle);
int32_t MTH_DegreesToAngle(float degrees);

XQVECTOR4* MTH_HeadingVector(XQVECTOR4* out, int32_t angle);
XQVECTOR4* MTH_RotateXZByAngle(XQVECTOR4* out, int32_t angle, const XQVECTOR4* v);
void MTH_RotateVectorByAngle(XQVECTOR4* v, int32_t angle);
void MTH_RotateVectorsByAngle8(XQVECTOR4* v, int32_t angle);
int32_t MTH_RotateByAngle(const ANIMATION_PHYSICS* delta, AI_LOCATOR* out, const AI_LOCATOR* locator, float scale);
int32_t MTH_RotateByAngleDelta(const ANIMATION_PHYSICS* delta, AI_LOCATOR* out, const AI_LOCATOR* locator, float scale);
float MTH_ComposePhysics(ANIMATION_PHYSICS* out, const ANIMATION_PHYSICS* first, const ANIMATION_PHYSICS* second);
int32_t MTH_AngleBetween(const XQVECTOR4* a, const XQVECTOR4* b);
int32_t MTH_AngleBetweenXZ(const XQVECTOR4* a, const XQVECTOR4* b);
float MTH_CosAngleBetweenXZ(const XQVECTOR4* a, const XQVECTOR4* b);
// Angles read off a rotation quaternion, as 16-bit arc tangents: the tilt of the rotated up axis
// in the y-z plane (0 upright, +0x4000 tipped onto +z), and the heading of the rotated x axis in
// the x-z plane (+0x4000 towards +z) and in the x-y plane (+0x4000 pointing up).
int32_t MTH_QuatUpAxisTiltYZ(const XQQUATERNION* q);
int32_t MTH_QuatXAxisAngleXZ(const XQQUATERNION* q);
int32_t MTH_QuatXAxisAngleXY(const XQQUATERNION* q);
