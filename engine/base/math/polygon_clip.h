#pragma once
// Clipping of a convex polygon of homogeneous (x, y, z, w) vertices against one plane, keeping the
// part where a x + b y + c z + d w >= 0, with any number of per-vertex attribute streams carried
// along. Output streams have room for the input count plus one (one plane adds at most one vertex
// to a convex polygon); a polygon that would need more (not convex) is cut off at that many.

#include <cstdint>

struct XQVECTOR4;

// Returns the number of output vertices; a count below 1 is returned unchanged and nothing is
// written. Stream positionStream of the n streams holds the positions.
int32_t ClipPolygonToPlane(const XQVECTOR4* plane, int32_t vertexCount, int32_t streamCount, int32_t positionStream,
                           const XQVECTOR4* const* inputStreams, XQVECTOR4* const* outputStreams);
int32_t ClipPositionsToPlane(const XQVECTOR4* plane, int32_t vertexCount, const XQVECTOR4* inputPositions,
                             XQVECTOR4* outputPositions);
