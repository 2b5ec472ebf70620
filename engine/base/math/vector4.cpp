#include "engine/base/math/vector4.h"

#include <cmath>

#include "engine/base/math/fast_math.h"

XQVECTOR4* XQVector4_HermiteNonUniform(XQVECTOR4* out, const XQVECTOR4* p0, const XQVECTOR4* p1, const XQVECTOR4* p2,
                                       const XQVECTOR4* p3, float a, float b, float c, float t) {
    const float t2 = t * t;
    // A span sum of zero leaves no tangent rather than a division by zero.
    const float ab = a + b;
    const float bc = b + c;
    const float h01 = (3.0f - 2.0f * t) * t2;
    const float h10 = ab != 0.0f ? ((t - 2.0f) * t + 1.0f) * t * (b / ab) : 0.0f;
    const float h11 = bc != 0.0f ? t2 * (t - 1.0f) * (b / bc) : 0.0f;
    const XQVECTOR4 r{
        p1->x + h01 * (p2->x - p1->x) + h10 * (p2->x - p0->x) + h11 * (p3->x - p1->x),
        p1->y + h01 * (p2->y - p1->y) + h10 * (p2->y - p0->y) + h11 * (p3->y - p1->y),
        p1->z + h01 * (p2->z - p1->z) + h10 * (p2->z - p0->z) + h11 * (p3->z - p1->z),
        p1->w + h01 * (p2->w - p1->w) + h10 * (p2->w - p0->w) + h11 * (p3->w - p1->w),
    };
    *out = r;
    return out;
}

int XQPlane_IntersectPlanes(XQVECTOR4* direction, XQVECTOR4* point, const XQVECTOR4* pa, const XQVECTOR4* pb) {
    const XQVECTOR4 A = *pa, B = *pb;
    const float g = A.y * B.z - A.z * B.y;
    const float l = A.z * B.x - A.x * B.z;
    const float m = A.x * B.y - A.y * B.x;
    const float ag = std::fabs(g), al = std::fabs(l), am = std::fabs(m);
    XQVECTOR4 p{0.0f, 0.0f, 0.0f, 1.0f};
    if (ag >= al && ag >= am) {
        if (ag < 1e-5f) {
            *direction = XQVECTOR4{0.0f, 0.0f, 0.0f, 0.0f};
            *point = p;
            return 0;
        }
        p.y = (B.w * A.z - A.w * B.z) / g;
        p.z = (A.w * B.y - B.w * A.y) / g;
    } else if (al >= am) {
        p.x = (A.w * B.z - B.w * A.z) / l;
        p.z = (B.w * A.x - A.w * B.x) / l;
    } else {
        p.x = (B.w * A.y - A.w * B.y) / m;
        p.y = (A.w * B.x - B.w * A.x) / m;
    }
    *direction = XQVECTOR4{g, l, m, 0.0f};
    *point = p;
    return 1;
}

XQVECTOR4* XQQuat_Slerp(XQVECTOR4* out, const XQVECTOR4* q0, const XQVECTOR4* q1, float t) {
    float d = q0->x * q1->x + q0->y * q1->y + q0->z * q1->z + q0->w * q1->w;
    float w0, w1;
    if (d > 0.9998f) {
        w0 = 1.0f - t;
        w1 = t;
    } else {
        if (!(d >= -1.0f)) d = -1.0f;  // also a NaN dot product
        // The angle in whole 16-bit units (0 to 32768), the split point rounded to a whole unit.
        const float angle = static_cast<float>(static_cast<int32_t>(XQMath_ACosTurns(d) * 65536.0f));
        const float split = std::nearbyint(angle * t);
        const float sin2 = 1.0f - d * d;
        const float s = sin2 == 0.0f ? 0.0f : 1.0f / std::sqrt(sin2);
        w0 = XQMath_SinCosQuarterTurns((angle - split) * 6.103515625e-05f, nullptr) * s;
        w1 = XQMath_SinCosQuarterTurns(split * 6.103515625e-05f, nullptr) * s;
    }
    const XQVECTOR4 r{w0 * q0->x + w1 * q1->x, w0 * q0->y + w1 * q1->y, w0 * q0->z + w1 * q1->z,
                      w0 * q0->w + w1 * q1->w};
    const float len2 = r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w;
    if (len2 == 0.0f) {
        *out = XQVECTOR4{0.0f, 0.0f, 0.0f, 0.0f};
    } else {
        const float len = std::sqrt(len2);
        *out = XQVECTOR4{r.x / len, r.y / len, r.z / len, r.w / len};
    }
    return out;
}
