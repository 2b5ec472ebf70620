#pragma once
// Ground-plane queries of the player AI (y up, the floor is x-z): intercept times with reaction
// delays and head starts, where paths cross, whether a path touches a circle, corridors around a
// pass lane and the closest point of a segment. Positions are four floats (w = 1 points, w = 0
// directions); ground queries ignore y and produce points with y = 0 and w = 1 unless stated.

#include <cstdint>

struct XQVECTOR4;

int32_t MTH_TimeToReach(float x0, float x1, float speed, float acceleration, float* timeOut);
int32_t MTH_InterceptPoint(const XQVECTOR4* p, const XQVECTOR4* v, const XQVECTOR4* c, float speed, XQVECTOR4* pointOut,
                           float* timeOut);
int32_t MTH_InterceptHeading(const XQVECTOR4* p, const XQVECTOR4* v, const XQVECTOR4* c, float speed,
                             int32_t* headingOut, float* timeOut);
int32_t MTH_InterceptPointDelayed(const XQVECTOR4* p, const XQVECTOR4* v, const XQVECTOR4* c, float speed, float delay,
                                  XQVECTOR4* pointOut, float* timeOut);
int32_t MTH_InterceptPointHeadStart(const XQVECTOR4* p, const XQVECTOR4* v, float headStart, const XQVECTOR4* c,
                                    float speed, XQVECTOR4* pointOut, float* timeOut);
int32_t MTH_InterceptPointReaction(const XQVECTOR4* p, const XQVECTOR4* v, float elapsed, const XQVECTOR4* c,
                                   float speed, float reaction, XQVECTOR4* pointOut, float* timeOut);

int32_t MTH_SegmentCrossLineXZ(XQVECTOR4* out, const XQVECTOR4* a, const XQVECTOR4* b, const XQVECTOR4* r,
                               const XQVECTOR4* s);
int32_t MTH_SegmentIntersectXZ(XQVECTOR4* out, const XQVECTOR4* a, const XQVECTOR4* b, const XQVECTOR4* c1,
                               const XQVECTOR4* c2);
int32_t MTH_LineCircleXZ(const XQVECTOR4* c, float r, const XQVECTOR4* a, const XQVECTOR4* b, float* t1, float* t2);
int32_t MTH_SegmentEntersCircleXZ(const XQVECTOR4* c, float r, const XQVECTOR4* a, const XQVECTOR4* b);
int32_t MTH_SegmentTouchesCircleXZ(const XQVECTOR4* c, float r, const XQVECTOR4* a, const XQVECTOR4* b);
int32_t MTH_SegmentCrossesCircleXZ(const XQVECTOR4* c, float r, const XQVECTOR4* a, const XQVECTOR4* b);
int32_t MTH_ClosestPointOnSegment(XQVECTOR4* out, const XQVECTOR4* p, const XQVECTOR4* a, const XQVECTOR4* b);
// 0 for a line of no ground length.
float MTH_SignedDistanceToLineXZ(const XQVECTOR4* p, const XQVECTOR4* a, const XQVECTOR4* b);
XQVECTOR4* MTH_PerpendicularXZ(XQVECTOR4* out, const XQVECTOR4* a, const XQVECTOR4* b, int32_t flag);
void MTH_BuildSegmentQuadXZ(XQVECTOR4* out, const XQVECTOR4* a, const XQVECTOR4* b, float halfWidthA, float halfWidthB,
                            float backA, float forwardB);
int32_t MTH_PointInConvexPolygonXZ(const XQVECTOR4* p, const XQVECTOR4* vertices, int32_t count);
