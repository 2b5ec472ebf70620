#pragma once
// Four-lane single-precision vectors and the small routines on them: non-uniform cubic Hermite
// interpolation, the line in which two planes meet, and spherical interpolation of unit
// quaternions. A plane (a, b, c, d) holds the points p with a p.x + b p.y + c p.z + d = 0.

#include <cstdint>

struct alignas(16) XQVECTOR4 {
    float x, y, z, w;
};

// The point at t in [0, 1] on the segment p1-p2 of the curve through p0..p3, where a, b and c are
// the spans of the segments p0-p1, p1-p2 and p2-p3.
XQVECTOR4* XQVector4_HermiteNonUniform(XQVECTOR4* out, const XQVECTOR4* p0, const XQVECTOR4* p1, const XQVECTOR4* p2,
                                       const XQVECTOR4* p3, float a, float b, float c, float t);
// 1 when the planes meet in a line (direction and a point on it), 0 when they are parallel
// (direction zero, point (0, 0, 0, 1)).
int XQPlane_IntersectPlanes(XQVECTOR4* direction, XQVECTOR4* point, const XQVECTOR4* planeA, const XQVECTOR4* planeB);
// Interpolated, normalised quaternion; computed in integer 16-bit angle units so that it is
// reproducible. q1 is used as given (no flip towards the shorter arc).
XQVECTOR4* XQQuat_Slerp(XQVECTOR4* out, const XQVECTOR4* q0, const XQVECTOR4* q1, float t);
