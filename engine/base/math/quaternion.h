#pragma once
// Rotation quaternions: construction (axis and angle, matrix, two directions), conversion back
// (matrix, axis and 16-bit angle, logarithm), composition and rotation of vectors, elementary
// rotations, a fast polynomial slerp and a non-uniform squad, integration of angular velocity,
// swing-twist, derivatives for optimisers, and three compact storage formats.
//
// A quaternion is (x, y, z, w) with w the scalar part; a rotation by angle a (radians) about the
// unit axis n is (n sin(a/2), cos(a/2)). p (x) q is the Hamilton product and rotates by q first,
// then by p. Matrices are used with row vectors (row i is the image of axis i), as in matrix.h.
// Directions carry w = 0: dot products and lengths use all four lanes. Sines, cosines and their
// inverses are the engine's fast approximations (fast_math.h).

#include <cstdint>

#include "engine/base/math/matrix.h"
#include "engine/base/math/vector4.h"

struct alignas(16) XQQUATERNION {
    float x, y, z, w;
};

// ---- construction and conversion -----------------------------------------------------------

// (axis sin(angle/2), cos(angle/2)); the axis must be unit length.
XQQUATERNION XQMath_QuaternionFromAxisAngle(const XQVECTOR4& axis, float angle);
// The rotation of a rotation matrix (rows 0-2), choosing the best-conditioned of four cases.
XQQUATERNION XQMath_QuaternionFromMatrix(const XQMATRIX& m);
// The same for a matrix that also scales uniformly; the scale is removed.
XQQUATERNION XQMath_QuaternionFromScaledMatrix(const XQMATRIX& m);
// The shortest-arc rotation taking direction a onto direction b (any lengths).
XQQUATERNION XQMath_QuaternionFromTo(const XQVECTOR4& a, const XQVECTOR4& b);
// The same for unit directions, with one normalisation.
XQQUATERNION XQMath_QuaternionFromUnitVectors(const XQVECTOR4& a, const XQVECTOR4& b);
// The rotation matrix of a unit quaternion (row 3 and column 3 of the identity).
void XQMath_QuaternionToMatrix(const XQQUATERNION& q, XQMATRIX* out);
// The unit axis (w lane 0) and the angle in 65,536ths of a turn; (1, 0, 0, 0) and 0 when the
// vector part is zero.
void XQMath_QuaternionToAxisAngle16(const XQQUATERNION& q, XQVECTOR4* axis, int32_t* angle);
// The rotation vector: the unit axis times the half angle (zero for a zero vector part).
XQVECTOR4 XQMath_QuaternionLog(const XQQUATERNION& q);
// (v/|v| sin|v|, cos|v|); the identity for v = 0.
XQQUATERNION XQMath_QuaternionExp(const XQVECTOR4& v);

// ---- composition and rotation ----------------------------------------------------------------

// p (x) q.
inline XQQUATERNION XQMath_QuaternionMultiply(const XQQUATERNION& p, const XQQUATERNION& q) {
    return XQQUATERNION{p.w * q.x + q.w * p.x + (p.y * q.z - p.z * q.y),
                        p.w * q.y + q.w * p.y + (p.z * q.x - p.x * q.z),
                        p.w * q.z + q.w * p.z + (p.x * q.y - p.y * q.x),
                        p.w * q.w - (p.x * q.x + p.y * q.y + p.z * q.z)};
}
inline XQQUATERNION XQMath_QuaternionConjugate(const XQQUATERNION& q) { return XQQUATERNION{-q.x, -q.y, -q.z, q.w}; }
// a (x) b, and optionally the matrices with a (x) b = R(b) a = L(a) b for quaternions as columns.
XQQUATERNION XQMath_QuaternionMultiplyWithMatrices(const XQQUATERNION& a, const XQQUATERNION& b, XQMATRIX* rightMatrix,
                                                   XQMATRIX* leftMatrix);
// q v q* for a unit quaternion: v + 2w (u x v) + 2 u x (u x v) with u = q.xyz; w lane is v.w.
inline XQVECTOR4 XQMath_QuaternionRotate(const XQQUATERNION& q, const XQVECTOR4& v) {
    const float tx = 2.0f * (q.y * v.z - q.z * v.y);
    const float ty = 2.0f * (q.z * v.x - q.x * v.z);
    const float tz = 2.0f * (q.x * v.y - q.y * v.x);
    return XQVECTOR4{v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
                     v.z + q.w * tz + (q.x * ty - q.y * tx), v.w};
}
// q v q* for any quaternion (the result scales by |q|^2), with the optional derivatives by q
// (rows: result x, y, z; columns q.x, q.y, q.z, q.w; row 3 zero) and by v (rows: result x, y, z;
// columns v.x, v.y, v.z; column and row 3 zero).
XQVECTOR4 XQMath_QuaternionRotateWithJacobians(const XQQUATERNION& q, const XQVECTOR4& v, XQMATRIX* jacobianQ,
                                               XQMATRIX* jacobianV);
// r (x) q with r the rotation by the angle (radians) about the x, y or z axis.
XQQUATERNION XQMath_RotateAroundX(const XQQUATERNION& q, float angle);
XQQUATERNION XQMath_RotateAroundY(const XQQUATERNION& q, float angle);
XQQUATERNION XQMath_RotateAroundZ(const XQQUATERNION& q, float angle);
// Limits the rotation angle to maxAngle (radians), keeping the axis; a negative w counts as an
// angle above a half turn and is clamped.
void XQMath_QuaternionClampAngle(XQQUATERNION* out, const XQQUATERNION& q, float maxAngle);

// ---- velocity and swing-twist ----------------------------------------------------------------

// normalise(exp(angularVelocity dt / 2) (x) q).
XQQUATERNION XQMath_QuaternionIntegrate(const XQQUATERNION& q, const XQVECTOR4& angularVelocity, float dt);
// The rotation vector turning `from` into `to` (shorter way) times factor; with 1/dt the angular
// velocity.
XQVECTOR4 XQMath_QuaternionAngularVelocity(const XQQUATERNION& from, const XQQUATERNION& to, float factor);
// The twist of q about a unit axis (q = swing (x) twist).
void XQMath_QuaternionTwist(XQQUATERNION* out, const XQQUATERNION& q, const XQVECTOR4& axis);
// The signed twist angle about the unit axis, in radians.
float XQMath_QuaternionTwistAngle(const XQQUATERNION& q, const XQVECTOR4& axis);

// ---- interpolation ---------------------------------------------------------------------------

// Fast slerp by a polynomial weight. When p . q < 0, *q is negated in place first (shorter arc).
XQQUATERNION XQMath_QuaternionSlerp(const XQQUATERNION& p, XQQUATERNION* q, float t);
// Non-uniform spherical quadrangle interpolation between q1 and q2 at t in [0, 1]; knots holds
// the key times t0..t3.
void XQMath_QuaternionSquad(XQQUATERNION* out, const XQQUATERNION& q0, const XQQUATERNION& q1,
                            const XQQUATERNION& q2, const XQQUATERNION& q3, const float knots[4], float t);

// ---- derivatives -----------------------------------------------------------------------------

// q (x) exp(v), and optionally its derivative by v (rows: result x, y, z, w; columns v.x, v.y,
// v.z; column 3 zero).
void XQMath_QuaternionExpMultiply(XQQUATERNION* out, const XQQUATERNION& q, const XQVECTOR4& v, XQMATRIX* jacobian);

// ---- storage formats -------------------------------------------------------------------------
// The float and 32-bit formats keep the three components other than the largest (the largest is
// rebuilt from the unit length). Unpacking any bits gives a finite quaternion.

// 12 bytes: three floats, the largest component's code in bit 30 of the first two.
void XQMath_QuaternionPackFloats(const XQQUATERNION& q, uint32_t out[3]);
XQQUATERNION XQMath_QuaternionUnpackFloats(const uint32_t in[3]);
// 32 bits: the code in bits 30-31, three signed 10-bit fields.
void XQMath_QuaternionPack32(const XQQUATERNION& q, uint32_t* out);
XQQUATERNION XQMath_QuaternionUnpack32(uint32_t in);
// 6 bytes: x, y, z of the quaternion with w >= 0 as signed 16-bit fractions of 32,768.
void XQMath_QuaternionPack16x3(const XQQUATERNION& q, int16_t out[3]);
XQQUATERNION XQMath_QuaternionUnpack16x3(const int16_t in[3]);
