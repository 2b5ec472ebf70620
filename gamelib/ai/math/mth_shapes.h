#pragma once
// Three-dimensional boxes and shape intersections: the axis-aligned box with its constructors,
// corners, overlap, containment and push-out; an oriented box carrying its transform and inverse;
// and intersections of lines and segments with boxes, planes, spheres, infinite and capped
// cylinders and a torus. Line results are not limited in t; segment results lie in 0 <= t <= 1.

#include <cstdint>

#include "engine/base/math/matrix.h"
#include "engine/base/math/vector4.h"

struct MTH_AABB {
    XQVECTOR4 min;
    XQVECTOR4 max;
};

struct MTH_OBB {
    MTH_AABB local;
    XQMATRIX transform;  // rows 0-2 the axes, row 3 the translation
    XQMATRIX inverse;
};

// Floor and ceiling heights of boxes built from x-z ranges.
extern float MTH_OBBFloorHeight;
extern float MTH_OBBCeilingHeight;

MTH_AABB* MTH_AABBFromPoints(MTH_AABB* box, const XQVECTOR4* a, const XQVECTOR4* b);
MTH_AABB* MTH_AABBFromHalfExtents(MTH_AABB* box, const XQVECTOR4* e);
void MTH_AABBCorner(const MTH_AABB* box, int32_t index, XQVECTOR4* out);
int32_t MTH_AABBOverlaps(const MTH_AABB* box, const MTH_AABB* other);
int32_t MTH_AABBContainsPointWithMargin(const MTH_AABB* box, const XQVECTOR4* p, float r, int32_t ignoreY);
int32_t MTH_AABBContainsPointInset(const MTH_AABB* box, const XQVECTOR4* p, float r, int32_t ignoreY);
int32_t MTH_AABBPushOutSphere(const MTH_AABB* box, XQVECTOR4* p, float r, float margin, int32_t ignoreY);

MTH_OBB* MTH_OBBFromXZRange(MTH_OBB* obb, float x0, float x1, float z0, float z1);
MTH_OBB* MTH_OBBFromPoints(MTH_OBB* obb, const XQVECTOR4* a, const XQVECTOR4* b);
MTH_OBB* MTH_OBBFromHalfExtents(MTH_OBB* obb, const XQVECTOR4* e);
void MTH_OBBWorldBounds(XQVECTOR4* outMin, XQVECTOR4* outMax, const MTH_OBB* obb);
int32_t MTH_OBBContainsPointInset(const MTH_OBB* obb, const XQVECTOR4* p, float r, int32_t ignoreY);

int32_t MTH_SegmentBoxIntersect(const MTH_AABB* box, const XQVECTOR4* a, const XQVECTOR4* b, int32_t ignoreY,
                                XQVECTOR4* first, XQVECTOR4* second);
// points, normals and t hold two entries.
int32_t MTH_LineBoxIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* boxMin,
                             const XQVECTOR4* boxMax, XQVECTOR4* points, XQVECTOR4* normals, float* t);
int32_t MTH_SegmentPlaneIntersect(const XQVECTOR4* a, const XQVECTOR4* b, const XQVECTOR4* q, const XQVECTOR4* n,
                                  XQVECTOR4* out);
int32_t MTH_LinePlaneIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* plane,
                               XQVECTOR4* pointOut, XQVECTOR4* normalOut, float* tOut);
int32_t MTH_LineSphereIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* centre, float radius,
                                XQVECTOR4* points, XQVECTOR4* normals, float* t);
int32_t MTH_LineCylinderIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* axisPoint,
                                  const XQVECTOR4* axis, float radius, XQVECTOR4* points, XQVECTOR4* normals, float* t);
int32_t MTH_LineCappedCylinderIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* centre,
                                        const XQVECTOR4* axis, float radius, float height, XQVECTOR4* points,
                                        XQVECTOR4* normals, float* t);
// points, normals and t hold four entries.
int32_t MTH_LineTorusIntersect(const XQVECTOR4* origin, const XQVECTOR4* dir, const XQVECTOR4* centre,
                               const XQVECTOR4* axis, float tubeRadius, float ringRadius, XQVECTOR4* points,
                               XQVECTOR4* normals, float* t);
