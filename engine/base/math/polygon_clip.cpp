#include "engine/base/math/polygon_clip.h"

#include "engine/base/math/vector4.h"

namespace {

inline float PlaneDistance(const XQVECTOR4* p, const XQVECTOR4& v) {
    return p->x * v.x + p->y * v.y + p->z * v.z + p->w * v.w;
}

inline XQVECTOR4 Lerp(const XQVECTOR4& from, const XQVECTOR4& to, float f) {
    return XQVECTOR4{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, from.z + (to.z - from.z) * f,
                     from.w + (to.w - from.w) * f};
}

}  // namespace

int32_t ClipPolygonToPlane(const XQVECTOR4* plane, int32_t vertexCount, int32_t streamCount, int32_t positionStream,
                           const XQVECTOR4* const* in, XQVECTOR4* const* out) {
    if (vertexCount < 1) return vertexCount;
    const int32_t capacity = vertexCount + 1;
    const XQVECTOR4* positions = in[positionStream];
    int32_t written = 0;
    float di = PlaneDistance(plane, positions[0]);
    for (int32_t i = 0; i < vertexCount && written < capacity; ++i) {
        const int32_t next = i + 1 == vertexCount ? 0 : i + 1;
        const float dn = PlaneDistance(plane, positions[next]);
        if (di >= 0.0f) {
            for (int32_t s = 0; s < streamCount; ++s) out[s][written] = in[s][i];
            ++written;
            if (!(dn >= 0.0f) && written < capacity) {
                const float f = di / (di - dn);
                for (int32_t s = 0; s < streamCount; ++s) out[s][written] = Lerp(in[s][i], in[s][next], f);
                ++written;
            }
        } else if (dn >= 0.0f) {
            const float f = dn / (dn - di);
            for (int32_t s = 0; s < streamCount; ++s) out[s][written] = Lerp(in[s][next], in[s][i], f);
            ++written;
        }
        di = dn;
    }
    return written;
}

int32_t ClipPositionsToPlane(const XQVECTOR4* plane, int32_t vertexCount, const XQVECTOR4* inputPositions,
                             XQVECTOR4* outputPositions) {
    const XQVECTOR4* const in[1] = {inputPositions};
    XQVECTOR4* const out[1] = {outputPositions};
    return ClipPolygonToPlane(plane, vertexCount, 1, 0, in, out);
}
