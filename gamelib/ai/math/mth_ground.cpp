#include "gamelib/ai/math/mth_ground.h"

#include <cmath>

#include "engine/base/math/fast_math.h"
#include "engine/base/math/vector4.h"
#include "gamelib/ai/math/mth_polynomial.h"

namespace {

float Cross(float ux, float uz, float vx, float vz) { return ux * vz - uz * vx; }

// The smallest root that is not negative: with two roots the larger must be >= 0.
bool EarliestRoot(const float* roots, int32_t n, float* t) {
    if (n == 1) {
        if (roots[0] < 0.0f) return false;
        *t = roots[0];
        return true;
    }
    if (n != 2) return false;
    const float lo = roots[0] < roots[1] ? roots[0] : roots[1];
    const float hi = roots[0] < roots[1] ? roots[1] : roots[0];
    if (hi < 0.0f) return false;
    *t = lo >= 0.0f ? lo : hi;
    return true;
}

// Time t >= 0 at which a mover at offset (dx, dz) from the chaser with velocity v is s t away.
bool MeetingTime(float dx, float dz, const XQVECTOR4* v, float speed, float* t) {
    float roots[2];
    const int32_t n = MTH_SolveQuadratic(v->x * v->x + v->z * v->z - speed * speed, 2.0f * (dx * v->x + dz * v->z),
                                         dx * dx + dz * dz, roots);
    return EarliestRoot(roots, n, t);
}

void GroundPoint(XQVECTOR4* out, float x, float z) { *out = XQVECTOR4{x, 0.0f, z, 1.0f}; }

bool Inside(const XQVECTOR4* c, float r, const XQVECTOR4* p) {
    const float dx = p->x - c->x;
    const float dz = p->z - c->z;
    return r * r >= dx * dx + dz * dz;
}

// -1 when the line is farther than r or the segment has no length; else 1 when the closest point
// lies inside the segment, 0 when not.
int32_t CircleLine(const XQVECTOR4* c, float r, const XQVECTOR4* a, const XQVECTOR4* b) {
    const float ux = b->x - a->x;
    const float uz = b->z - a->z;
    const float length2 = ux * ux + uz * uz;
    if (length2 <= 0.0f) return -1;
    const float cx = c->x - a->x;
    const float cz = c->z - a->z;
    const float cross = Cross(cx, cz, ux, uz);
    if (cross * cross > length2 * r * r) return -1;
    const float along = cx * ux + cz * uz;
    return along >= 0.0f && along <= length2 ? 1 : 0;
}

}  // namespace

int32_t MTH_TimeToReach(float x0, float x1, float speed, float acceleration, float* timeOut) {
    float roots[2];
    const int32_t n = MTH_SolveQuadratic(0.5f * acceleration, speed, x0 - x1, roots);
    if (n == 0) return 0;
    float t = roots[0];
    if (n == 2 && roots[1] > t) t = roots[1];
    if (t < 0.0f) return 0;
    if (timeOut != nullptr) *timeOut = t;
    return 1;
}

int32_t MTH_InterceptPoint(const XQVECTOR4* p, const XQVECTOR4* v, const XQVECTOR4* c, float speed, XQVECTOR4* pointOut,
                           float* timeOut) {
    float t;
    if (!MeetingTime(p->x - c->x, p->z - c->z, v, speed, &t)) return 0;
    if (pointOut != nullptr) GroundPoint(pointOut, p->x + v->x * t, p->z + v->z * t);
    if (timeOut != nullptr) *timeOut = t;
    return 1;
}

int32_t MTH_InterceptHeading(const XQVECTOR4* p, const XQVECTOR4* v, const XQVECTOR4* c, float speed,
                             int32_t* headingOut, float* timeOut) {
    XQVECTOR4 point;
    float t;
    if (MTH_InterceptPoint(p, v, c, speed, &point, &t) == 0) return 0;
    if (headingOut != nullptr) *headingOut = static_cast<int32_t>(XQMath_ATan2Angle16(point.x - c->x, point.z - c->z));
    if (timeOut != nullptr) *timeOut = t;
    return 1;
}

int32_t MTH_InterceptPointDelayed(const XQVECTOR4* p, const XQVECTOR4* v, const XQVECTOR4* c, float speed, float delay,
                                  XQVECTOR4* pointOut, float* timeOut) {
    const float sx = p->x + v->x * delay;
    const float sz = p->z + v->z * delay;
    float t;
    if (!MeetingTime(sx - c->x, sz - c->z, v, speed, &t)) return 0;
    if (pointOut != nullptr) GroundPoint(pointOut, p->x + v->x * (delay + t), p->z + v->z * (delay + t));
    if (timeOut != nullptr) *timeOut = delay + t;
    return 1;
}

int32_t MTH_InterceptPointHeadStart(const XQVECTOR4* p, const XQVECTOR4* v, float headStart, const XQVECTOR4* c,
                                    float speed, XQVECTOR4* pointOut, float* timeOut) {
    const float dx = c->x - p->x;  // C - P
    const float dz = c->z - p->z;
    const float distance2 = dx * dx + dz * dz;
    const float distance = std::sqrt(distance2);
    if (distance <= speed * headStart) {
        if (pointOut != nullptr) *pointOut = *p;
        if (timeOut != nullptr) *timeOut = speed > 0.0f ? distance / speed : 0.0f;
        return 1;
    }
    const float s2 = speed * speed;
    float roots[2];
    const int32_t n =
        MTH_SolveQuadratic(s2 - (v->x * v->x + v->z * v->z), 2.0f * (v->x * dx + v->z * dz + s2 * headStart),
                           s2 * headStart * headStart - distance2, roots);
    float t;
    if (!EarliestRoot(roots, n, &t)) return 0;
    if (pointOut != nullptr) GroundPoint(pointOut, p->x + v->x * t, p->z + v->z * t);
    if (timeOut != nullptr) *timeOut = t + headStart;
    return 1;
}

int32_t MTH_InterceptPointReaction(const XQVECTOR4* p, const XQVECTOR4* v, float elapsed, const XQVECTOR4* c,
                                   float speed, float reaction, XQVECTOR4* pointOut, float* timeOut) {
    float t;
    if (elapsed > reaction) {
        if (MTH_InterceptPointHeadStart(p, v, elapsed - reaction, c, speed, pointOut, &t) == 0) return 0;
        if (timeOut != nullptr) *timeOut = t + reaction;
        return 1;
    }
    const float wait = reaction - elapsed;
    const XQVECTOR4 later{p->x + v->x * wait, p->y, p->z + v->z * wait, p->w};
    if (MTH_InterceptPoint(&later, v, c, speed, pointOut, &t) == 0) return 0;
    if (timeOut != nullptr) *timeOut = reaction + t;
    return 1;
}

int32_t MTH_SegmentCrossLineXZ(XQVECTOR4* out, const XQVECTOR4* a, const XQVECTOR4* b, const XQVECTOR4* r,
                               const XQVECTOR4* s) {
    const float ux = b->x - a->x, uz = b->z - a->z;
    const float lx = s->x - r->x, lz = s->z - r->z;
    const float denominator = Cross(ux, uz, lx, lz);
    if (denominator == 0.0f) {
        *out = *a;
        return 0;
    }
    const float t = Cross(r->x - a->x, r->z - a->z, lx, lz) / denominator;
    const float k = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    *out = XQVECTOR4{a->x + k * (b->x - a->x), a->y + k * (b->y - a->y), a->z + k * (b->z - a->z),
                     a->w + k * (b->w - a->w)};
    return t >= 0.0f && t <= 1.0f ? 1 : 0;
}

int32_t MTH_SegmentIntersectXZ(XQVECTOR4* out, const XQVECTOR4* a, const XQVECTOR4* b, const XQVECTOR4* c1,
                               const XQVECTOR4* c2) {
    const float ux = b->x - a->x, uz = b->z - a->z;
    const float vx = c2->x - c1->x, vz = c2->z - c1->z;
    const float denominator = Cross(ux, uz, vx, vz);
    if (std::fabs(denominator) < 0.01f) return 0;
    const float wx = c1->x - a->x, wz = c1->z - a->z;
    const float t = Cross(wx, wz, vx, vz) / denominator;
    const float u = Cross(wx, wz, ux, uz) / denominator;
    if (!(t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f)) return 0;
    GroundPoint(out, a->x + t * ux, a->z + t * uz);
    return 1;
}

int32_t MTH_LineCircleXZ(const XQVECTOR4* c, float r, const XQVECTOR4* a, const XQVECTOR4* b, float* t1, float* t2) {
    const float ux = b->x - a->x, uz = b->z - a->z;
    const float length2 = ux * ux + uz * uz;
    if (!(length2 > 0.0f)) return 0;
    const float fx = a->x - c->x, fz = a->z - c->z;
    float roots[2];
    const int32_t n = MTH_SolveQuadratic(length2, 2.0f * (fx * ux + fz * uz), fx * fx + fz * fz - r * r, roots);
    if (n == 0) return 0;
    float lo = roots[0], hi = roots[0];
    if (n == 2) {
        lo = roots[0] < roots[1] ? roots[0] : roots[1];
        hi = roots[0] < roots[1] ? roots[1] : roots[0];
    }
    if (t1 != nullptr) *t1 = lo;
    if (t2 != nullptr) *t2 = hi;
    return 1;
}

int32_t MTH_SegmentEntersCircleXZ(const XQVECTOR4* c, float r, const XQVECTOR4* a, const XQVECTOR4* b) {
    const int32_t line = CircleLine(c, r, a, b);
    if (line < 0 || Inside(c, r, a)) return 0;
    if (Inside(c, r, b)) return 1;
    return line;
}

int32_t MTH_SegmentTouchesCircleXZ(const XQVECTOR4* c, float r, const XQVECTOR4* a, const XQVECTOR4* b) {
    const int32_t line = CircleLine(c, r, a, b);
    if (line < 0) return 0;
    if (Inside(c, r, a) || Inside(c, r, b)) return 1;
    return line;
}

int32_t MTH_SegmentCrossesCircleXZ(const XQVECTOR4* c, float r, const XQVECTOR4* a, const XQVECTOR4* b) {
    const int32_t line = CircleLine(c, r, a, b);
    if (line < 0 || Inside(c, r, a) || Inside(c, r, b)) return 0;
    return line;
}

int32_t MTH_ClosestPointOnSegment(XQVECTOR4* out, const XQVECTOR4* p, const XQVECTOR4* a, const XQVECTOR4* b) {
    const float d[4] = {b->x - a->x, b->y - a->y, b->z - a->z, b->w - a->w};
    const float k = (p->x - a->x) * d[0] + (p->y - a->y) * d[1] + (p->z - a->z) * d[2] + (p->w - a->w) * d[3];
    const float length2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2] + d[3] * d[3];
    if (k <= 0.0f) {
        *out = *a;
        return 0;
    }
    if (k >= length2) {
        *out = *b;
        return 0;
    }
    const float f = k / length2;
    *out = XQVECTOR4{a->x + f * d[0], a->y + f * d[1], a->z + f * d[2], a->w + f * d[3]};
    return 1;
}

float MTH_SignedDistanceToLineXZ(const XQVECTOR4* p, const XQVECTOR4* a, const XQVECTOR4* b) {
    const float ux = b->x - a->x, uz = b->z - a->z;
    const float length = std::sqrt(ux * ux + uz * uz);
    if (!(length > 0.0f)) return 0.0f;
    return Cross(ux, uz, p->x - a->x, p->z - a->z) / length;
}

XQVECTOR4* MTH_PerpendicularXZ(XQVECTOR4* out, const XQVECTOR4* a, const XQVECTOR4* b, int32_t flag) {
    const float dx = b->x - a->x, dz = b->z - a->z;
    *out = flag != 0 ? XQVECTOR4{-dz, 0.0f, dx, 0.0f} : XQVECTOR4{dz, 0.0f, -dx, 0.0f};
    return out;
}

void MTH_BuildSegmentQuadXZ(XQVECTOR4* out, const XQVECTOR4* a, const XQVECTOR4* b, float halfWidthA, float halfWidthB,
                            float backA, float forwardB) {
    float ux = b->x - a->x, uz = b->z - a->z;
    const float length = std::sqrt(ux * ux + uz * uz);
    if (length > 0.0f) {
        ux /= length;
        uz /= length;
    } else {
        ux = 0.0f;
        uz = 0.0f;
    }
    const float nx = -uz, nz = ux;
    const float ax = a->x - backA * ux, az = a->z - backA * uz;
    const float bx = b->x + forwardB * ux, bz = b->z + forwardB * uz;
    GroundPoint(&out[0], ax + halfWidthA * nx, az + halfWidthA * nz);
    GroundPoint(&out[1], bx + halfWidthB * nx, bz + halfWidthB * nz);
    GroundPoint(&out[2], bx - halfWidthB * nx, bz - halfWidthB * nz);
    GroundPoint(&out[3], ax - halfWidthA * nx, az - halfWidthA * nz);
}

int32_t MTH_PointInConvexPolygonXZ(const XQVECTOR4* p, const XQVECTOR4* q, int32_t count) {
    if (count < 1) return 0;
    const XQVECTOR4& last = q[count - 1];
    const bool reference = Cross(q[0].x - last.x, q[0].z - last.z, p->x - last.x, p->z - last.z) >= 0.0f;
    for (int32_t i = 0; i + 1 < count; ++i) {
        const bool side = Cross(q[i + 1].x - q[i].x, q[i + 1].z - q[i].z, p->x - q[i].x, p->z - q[i].z) >= 0.0f;
        if (side != reference) return 0;
    }
    return 1;
}
