#include "gamelib/ai/math/mth_shapes.h"

#include <cmath>

#include "gamelib/ai/math/mth_polynomial.h"

float MTH_OBBFloorHeight = 0.0f;
float MTH_OBBCeilingHeight = 1000.0f;

namespace {

constexpr float kLargest = 3.4028235e38f;

XQVECTOR4 Sub(const XQVECTOR4& a, const XQVECTOR4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
XQVECTOR4 Mad(const XQVECTOR4& a, const XQVECTOR4& d, float t) {
    return {a.x + d.x * t, a.y + d.y * t, a.z + d.z * t, a.w + d.w * t};
}
XQVECTOR4 Scale3(const XQVECTOR4& a, float s) { return {a.x * s, a.y * s, a.z * s, 0.0f}; }
float Dot3(const XQVECTOR4& a, const XQVECTOR4& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Dot4(const XQVECTOR4& a, const XQVECTOR4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
XQVECTOR4 Normalised3(const XQVECTOR4& a) {
    const float length = std::sqrt(Dot3(a, a));
    return length > 0.0f ? Scale3(a, 1.0f / length) : XQVECTOR4{0.0f, 0.0f, 0.0f, 0.0f};
}
float Axis(const XQVECTOR4& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
XQVECTOR4 Point(float x, float y, float z) { return {x, y, z, 1.0f}; }

// The component of v across the unit axis.
XQVECTOR4 Radial(const XQVECTOR4& v, const XQVECTOR4& axis) {
    const float along = Dot3(v, axis);
    return {v.x - along * axis.x, v.y - along * axis.y, v.z - along * axis.z, 0.0f};
}

XQVECTOR4 TransformPoint(const XQMATRIX& m, const XQVECTOR4& p) {
    XQVECTOR4 out;
    float* o = &out.x;
    for (int j = 0; j < 4; ++j) o[j] = p.x * m.m[0][j] + p.y * m.m[1][j] + p.z * m.m[2][j] + m.m[3][j];
    out.w = 1.0f;
    return out;
}

// Slab bounds of the line origin + t d through the box; `axes` says which of x, y, z count.
struct SLABS {
    float tin = -kLargest;
    float tout = kLargest;
    float minPlane[3];
    float maxPlane[3];
};

SLABS Slabs(const XQVECTOR4& origin, const XQVECTOR4& d, const XQVECTOR4& lo, const XQVECTOR4& hi, bool ignoreY) {
    SLABS s;
    for (int i = 0; i < 3; ++i) {
        s.minPlane[i] = (Axis(lo, i) - Axis(origin, i)) / Axis(d, i);
        s.maxPlane[i] = (Axis(hi, i) - Axis(origin, i)) / Axis(d, i);
        if (i == 1 && ignoreY) continue;
        const float near = std::fmin(s.minPlane[i], s.maxPlane[i]);
        const float far = std::fmax(s.minPlane[i], s.maxPlane[i]);
        if (near > s.tin) s.tin = near;
        if (far < s.tout) s.tout = far;
    }
    return s;
}

XQVECTOR4 SlabNormal(const SLABS& s, float t) {
    XQVECTOR4 n{0.0f, 0.0f, 0.0f, 0.0f};
    float* c = &n.x;
    for (int i = 0; i < 3; ++i) {
        if (t == s.minPlane[i]) {
            c[i] = -1.0f;
        } else if (t == s.maxPlane[i]) {
            c[i] = 1.0f;
        }
    }
    return Normalised3(n);
}

bool InUnit(float t) { return t >= 0.0f && t <= 1.0f; }

struct HIT {
    XQVECTOR4 point;
    XQVECTOR4 normal;
    float t;
    float excess;
    bool counts;
};

}  // namespace

MTH_AABB* MTH_AABBFromPoints(MTH_AABB* box, const XQVECTOR4* a, const XQVECTOR4* b) {
    box->min = Point(std::fmin(a->x, b->x), std::fmin(a->y, b->y), std::fmin(a->z, b->z));
    box->max = Point(std::fmax(a->x, b->x), std::fmax(a->y, b->y), std::fmax(a->z, b->z));
    return box;
}

MTH_AABB* MTH_AABBFromHalfExtents(MTH_AABB* box, const XQVECTOR4* e) {
    box->max = Point(std::fabs(e->x), std::fabs(e->y), std::fabs(e->z));
    box->min = Point(-box->max.x, -box->max.y, -box->max.z);
    return box;
}

void MTH_AABBCorner(const MTH_AABB* box, int32_t index, XQVECTOR4* out) {
    if (index < 0 || index > 7) return;
    const bool maxX = index == 1 || index == 2 || index == 5 || index == 6;
    const bool maxY = index >= 4;
    const bool maxZ = index == 2 || index == 3 || index == 6 || index == 7;
    *out = Point(maxX ? box->max.x : box->min.x, maxY ? box->max.y : box->min.y, maxZ ? box->max.z : box->min.z);
}

int32_t MTH_AABBOverlaps(const MTH_AABB* box, const MTH_AABB* other) {
    for (int i = 0; i < 3; ++i) {
        if (Axis(box->min, i) > Axis(other->max, i) || Axis(other->min, i) > Axis(box->max, i)) return 0;
    }
    return 1;
}

int32_t MTH_AABBContainsPointWithMargin(const MTH_AABB* box, const XQVECTOR4* p, float r, int32_t ignoreY) {
    for (int i = 0; i < 3; ++i) {
        if (i == 1 && ignoreY != 0) continue;
        if (!(Axis(box->min, i) - r <= Axis(*p, i) && Axis(*p, i) <= Axis(box->max, i) + r)) return 0;
    }
    return 1;
}

int32_t MTH_AABBContainsPointInset(const MTH_AABB* box, const XQVECTOR4* p, float r, int32_t ignoreY) {
    for (int i = 0; i < 3; ++i) {
        if (i == 1 && ignoreY != 0) continue;
        if (!(Axis(box->min, i) <= Axis(*p, i) - r && Axis(*p, i) + r <= Axis(box->max, i))) return 0;
    }
    return 1;
}

int32_t MTH_AABBPushOutSphere(const MTH_AABB* box, XQVECTOR4* p, float r, float margin, int32_t ignoreY) {
    float fromMin[3], fromMax[3];
    for (int i = 0; i < 3; ++i) {
        const float c = Axis(*p, i);
        if (i == 1 && ignoreY != 0) {
            fromMin[i] = fromMax[i] = kLargest;
            continue;
        }
        if (c + r < Axis(box->min, i) || c - r > Axis(box->max, i)) return 0;
        fromMin[i] = c - (Axis(box->min, i) - r);
        fromMax[i] = (Axis(box->max, i) + r) - c;
    }
    float least[3];
    for (int i = 0; i < 3; ++i) least[i] = fromMin[i] < fromMax[i] ? fromMin[i] : fromMax[i];
    int axis;
    if (least[0] < least[1] && least[0] < least[2]) {
        axis = 0;
    } else {
        axis = least[1] < least[2] ? 1 : 2;
    }
    float* c = &p->x;
    c[axis] = fromMax[axis] <= fromMin[axis] ? Axis(box->max, axis) + r + margin : Axis(box->min, axis) - r - margin;
    return 1;
}

namespace {

MTH_OBB* WithIdentity(MTH_OBB* obb) {
    obb->transform = XQMATRIX{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    XQMatrix_InvertOrthonormal(&obb->inverse, &obb->transform);
    return obb;
}

}  // namespace

MTH_OBB* MTH_OBBFromXZRange(MTH_OBB* obb, float x0, float x1, float z0, float z1) {
    const XQVECTOR4 a = Point(x0, MTH_OBBFloorHeight, z0);
    const XQVECTOR4 b = Point(x1, MTH_OBBCeilingHeight, z1);
    MTH_AABBFromPoints(&obb->local, &a, &b);
    return WithIdentity(obb);
}

MTH_OBB* MTH_OBBFromPoints(MTH_OBB* obb, const XQVECTOR4* a, const XQVECTOR4* b) {
    MTH_AABBFromPoints(&obb->local, a, b);
    return WithIdentity(obb);
}

MTH_OBB* MTH_OBBFromHalfExtents(MTH_OBB* obb, const XQVECTOR4* e) {
    MTH_AABBFromHalfExtents(&obb->local, e);
    return WithIdentity(obb);
}

void MTH_OBBWorldBounds(XQVECTOR4* outMin, XQVECTOR4* outMax, const MTH_OBB* obb) {
    const MTH_AABB& l = obb->local;
    const XQVECTOR4 centre = TransformPoint(
        obb->transform, Point(0.5f * (l.min.x + l.max.x), 0.5f * (l.min.y + l.max.y), 0.5f * (l.min.z + l.max.z)));
    const float half[3] = {0.5f * (l.max.x - l.min.x), 0.5f * (l.max.y - l.min.y), 0.5f * (l.max.z - l.min.z)};
    float extent[3];
    for (int j = 0; j < 3; ++j) {
        extent[j] = std::fabs(obb->transform.m[0][j]) * half[0] + std::fabs(obb->transform.m[1][j]) * half[1] +
                    std::fabs(obb->transform.m[2][j]) * half[2];
    }
    *outMin = Point(centre.x - extent[0], centre.y - extent[1], centre.z - extent[2]);
    *outMax = Point(centre.x + extent[0], centre.y + extent[1], centre.z + extent[2]);
}

int32_t MTH_OBBContainsPointInset(const MTH_OBB* obb, const XQVECTOR4* p, float r, int32_t ignoreY) {
    const XQVECTOR4 local = TransformPoint(obb->inverse, *p);
    return MTH_AABBContainsPointInset(&obb->local, &local, r, ignoreY);
}

int32_t MTH_SegmentBoxIntersect(const MTH_AABB* box, const XQVECTOR4* a, const XQVECTOR4* b, int32_t ignoreY,
                                XQVECTOR4* first, XQVECTOR4* second) {
    const XQVECTOR4 d = Sub(*b, *a);
    const SLABS s = Slabs(*a, d, box->min, box->max, ignoreY != 0);
    if (s.tin >= s.tout) {
        if (s.tin == s.tout && InUnit(s.tin)) {
            *first = Mad(*a, d, s.tin);
            return 1;
        }
        return 0;
    }
    int32_t count = 0;
    XQVECTOR4* outputs[2] = {first, second};
    if (InUnit(s.tin)) *outputs[count++] = Mad(*a, d, s.tin);
    if (InUnit(s.tout)) *outputs[count++] = Mad(*a, d, s.tout);
    return count;
}

int32_t MTH_LineBoxIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* boxMin,
                             const XQVECTOR4* boxMax, XQVECTOR4* points, XQVECTOR4* normals, float* t) {
    const SLABS s = Slabs(*origin, *dir, *boxMin, *boxMax, false);
    if (!(s.tin <= s.tout)) return 0;
    const int32_t count = s.tin == s.tout ? 1 : 2;
    const float ts[2] = {s.tin, s.tout};
    for (int32_t i = 0; i < count; ++i) {
        points[i] = Mad(*origin, *dir, ts[i]);
        normals[i] = SlabNormal(s, ts[i]);
        t[i] = ts[i];
    }
    return count;
}

int32_t MTH_SegmentPlaneIntersect(const XQVECTOR4* a, const XQVECTOR4* b, const XQVECTOR4* q, const XQVECTOR4* n,
                                  XQVECTOR4* out) {
    const XQVECTOR4 d = Sub(*b, *a);
    const float denominator = Dot3(d, *n);
    const float offset = Dot3(Sub(*q, *a), *n);
    if (std::fabs(denominator) < 0.001f) {
        if (std::fabs(offset) < 0.001f) {
            *out = *b;
            return 1;
        }
        return 0;
    }
    const float t = offset / denominator;
    if (!InUnit(t)) return 0;
    *out = Mad(*a, d, t);
    return 1;
}

int32_t MTH_LinePlaneIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* plane,
                               XQVECTOR4* pointOut, XQVECTOR4* normalOut, float* tOut) {
    const float along = Dot4(*plane, *dir);
    const float t = -Dot4(*plane, *origin) / along;
    *pointOut = Mad(*origin, *dir, t);
    *normalOut = XQVECTOR4{plane->x, plane->y, plane->z, 0.0f};
    *tOut = t;
    return std::fabs(along) >= 1e-5f ? 1 : 0;
}

int32_t MTH_LineSphereIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* centre, float radius,
                                XQVECTOR4* points, XQVECTOR4* normals, float* t) {
    const XQVECTOR4 w = Sub(*origin, *centre);
    float roots[2];
    const int32_t n = MTH_SolveQuadratic(Dot3(*dir, *dir), 2.0f * Dot3(w, *dir), Dot3(w, w) - radius * radius, roots);
    for (int32_t i = 0; i < n; ++i) {
        points[i] = Mad(*origin, *dir, roots[i]);
        normals[i] = Normalised3(Sub(points[i], *centre));
        t[i] = roots[i];
    }
    return n;
}

int32_t MTH_LineCylinderIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* axisPoint,
                                  const XQVECTOR4* axis, float radius, XQVECTOR4* points, XQVECTOR4* normals,
                                  float* t) {
    const XQVECTOR4 w = Sub(*origin, *axisPoint);
    const float cd = Dot3(*axis, *dir);
    const float cw = Dot3(*axis, w);
    float roots[2];
    const int32_t n = MTH_SolveQuadratic(Dot3(*dir, *dir) - cd * cd, 2.0f * (Dot3(*dir, w) - cw * cd),
                                         Dot3(w, w) - cw * cw - radius * radius, roots);
    for (int32_t i = 0; i < n; ++i) {
        points[i] = Mad(*origin, *dir, roots[i]);
        normals[i] = Normalised3(Radial(Sub(points[i], *axisPoint), *axis));
        t[i] = roots[i];
    }
    return n;
}

int32_t MTH_LineCappedCylinderIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* centre,
                                        const XQVECTOR4* axis, float radius, float height, XQVECTOR4* points,
                                        XQVECTOR4* normals, float* t) {
    const float h = 0.5f * height;
    const XQVECTOR4& c = *axis;
    const XQVECTOR4 w = Sub(*origin, *centre);
    const float cd = Dot3(c, *dir);
    const float cw = Dot3(c, w);
    auto counts = [](const HIT& hit) {
        const float length = std::sqrt(Dot4(hit.point, hit.point));
        return hit.excess < 1e-4f || hit.excess / length < 1e-6f;
    };
    HIT caps[2];
    bool haveCaps = false;
    if (std::fabs(cd) >= 1e-5f) {
        haveCaps = true;
        for (int i = 0; i < 2; ++i) {
            const float side = i == 0 ? 1.0f : -1.0f;
            HIT& hit = caps[i];
            hit.t = (side * h - cw) / cd;
            hit.point = Mad(*origin, *dir, hit.t);
            hit.normal = Scale3(c, side);
            const XQVECTOR4 radial = Radial(Sub(hit.point, *centre), c);
            hit.excess = std::sqrt(Dot3(radial, radial)) - radius;
            hit.counts = counts(hit);
        }
        if (caps[0].excess <= 0.0f && caps[1].excess <= 0.0f) {
            for (int i = 0; i < 2; ++i) {
                points[i] = caps[i].point;
                normals[i] = caps[i].normal;
                t[i] = caps[i].t;
            }
            return 2;
        }
    }
    float roots[2];
    const int32_t n = MTH_SolveQuadratic(Dot3(*dir, *dir) - cd * cd, 2.0f * (Dot3(*dir, w) - cw * cd),
                                         Dot3(w, w) - cw * cw - radius * radius, roots);
    if (n == 1) return 0;
    HIT sides[2];
    const bool haveSides = n == 2;
    for (int i = 0; haveSides && i < 2; ++i) {
        HIT& hit = sides[i];
        hit.t = roots[i];
        hit.point = Mad(*origin, *dir, hit.t);
        const XQVECTOR4 offset = Sub(hit.point, *centre);
        hit.normal = Normalised3(Radial(offset, c));
        hit.excess = std::fabs(Dot3(c, offset)) - h;
        hit.counts = counts(hit);
    }
    // Within each pair the smaller t enters (equal t: the second), then the best of the
    // counting candidates by excess, caps before sides on ties.
    const HIT* entry = nullptr;
    const HIT* exit = nullptr;
    auto consider = [&](const HIT* pair) {
        const bool firstEnters = pair[0].t < pair[1].t;
        const HIT* in = firstEnters ? &pair[0] : &pair[1];
        const HIT* out = firstEnters ? &pair[1] : &pair[0];
        if (in->counts && (entry == nullptr || in->excess < entry->excess)) entry = in;
        if (out->counts && (exit == nullptr || out->excess < exit->excess)) exit = out;
    };
    if (haveCaps) consider(caps);
    if (haveSides) consider(sides);
    if (entry == nullptr || exit == nullptr || entry->t > exit->t) return 0;
    const HIT* chosen[2] = {entry, exit};
    for (int i = 0; i < 2; ++i) {
        points[i] = chosen[i]->point;
        normals[i] = chosen[i]->normal;
        t[i] = chosen[i]->t;
    }
    return 2;
}

int32_t MTH_LineTorusIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* centre,
                               const XQVECTOR4* axis, float tubeRadius, float ringRadius, XQVECTOR4* points,
                               XQVECTOR4* normals, float* t) {
    const XQVECTOR4 a = Normalised3(*axis);
    const float R2 = ringRadius * ringRadius;
    const XQVECTOR4 w = Sub(*origin, *centre);
    const float g = Dot3(*dir, *dir);
    const float o = Dot3(*dir, w);
    const float u = Dot3(w, w);
    const float v = R2 + u - tubeRadius * tubeRadius;
    const float e = Dot3(a, *dir);
    const float f = Dot3(a, w);
    float roots[4];
    const int32_t n = MTH_SolveQuartic(g * g, 4.0f * g * o, 2.0f * g * v + 4.0f * o * o - 4.0f * R2 * (g - e * e),
                                       4.0f * o * v - 8.0f * R2 * (o - f * e), v * v - 4.0f * R2 * (u - f * f), roots);
    for (int32_t i = 0; i < n; ++i) {
        points[i] = Mad(*origin, *dir, roots[i]);
        const XQVECTOR4 in = Sub(points[i], *centre);
        const float k = Dot3(in, in) + R2 - tubeRadius * tubeRadius;
        const XQVECTOR4 radial = Radial(in, a);
        normals[i] = Normalised3(XQVECTOR4{k * in.x - 2.0f * R2 * radial.x, k * in.y - 2.0f * R2 * radial.y,
                                           k * in.z - 2.0f * R2 * radial.z, 0.0f});
        t[i] = roots[i];
    }
    return n;
}
