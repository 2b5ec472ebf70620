#include "gamelib/ai/math/mth_curve.h"

#include <cstring>

namespace {

float At(const MTH_FLOAT_ARRAY* a, uint32_t i) {
    return *reinterpret_cast<const float*>(reinterpret_cast<const char*>(a->data) +
                                           static_cast<uint64_t>(i) * a->stride);
}

float Lerp(float x0, float y0, float x1, float y1, float x) { return y0 + (y1 - y0) / (x1 - x0) * (x - x0); }

}  // namespace

float Curve_Evaluate(float x, const CURVE_KEY* keys, int32_t count) {
    if (!(x > keys[0].x)) return keys[0].y;
    const CURVE_KEY& last = keys[count - 1];
    if (x >= last.x) return last.y;
    int32_t lo = 0;
    int32_t hi = count - 1;
    while (hi - lo > 1) {
        const int32_t mid = (lo + hi) / 2;
        if (x > keys[mid].x) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    // The search stops with x on the upper key when x equals a key: give its y exactly, which
    // the interpolation may miss in the last bit.
    if (x == keys[hi].x) return keys[hi].y;
    return Lerp(keys[lo].x, keys[lo].y, keys[hi].x, keys[hi].y, x);
}

float Curve_EvaluateKeyList(const CURVE_KEY_LIST* curve, float x) {
    const CURVE_KEY* const* keys = curve->keys;
    if (!(x > keys[0]->x)) return keys[0]->y;
    const CURVE_KEY* previous = keys[0];
    for (const CURVE_KEY* const* k = keys + 1; *k != nullptr; ++k) {
        if (x == (*k)->x) return (*k)->y;
        if (x < (*k)->x) return Lerp(previous->x, previous->y, (*k)->x, (*k)->y, x);
        previous = *k;
    }
    return previous->y;
}

float Curve_EvaluateTable(const CURVE_KEY_LIST* const* table, float u, float x) {
    if (!(u > table[0]->parameter)) return Curve_EvaluateKeyList(table[0], x);
    const CURVE_KEY_LIST* previous = table[0];
    for (const CURVE_KEY_LIST* const* c = table + 1; *c != nullptr; ++c) {
        if (!((*c)->parameter < u)) {
            const float a = Curve_EvaluateKeyList(previous, x);
            const float b = Curve_EvaluateKeyList(*c, x);
            return Lerp(previous->parameter, a, (*c)->parameter, b, u);
        }
        previous = *c;
    }
    return Curve_EvaluateKeyList(previous, x);
}

MTH_SPLINE_WEIGHTS* MTH_SplineWeights(MTH_SPLINE_WEIGHTS* weights, const MTH_FLOAT_ARRAY* axis, float x) {
    const uint32_t n = axis->count;
    uint32_t lo = 0;
    uint32_t hi = n - 1;
    if (n >= 3) {
        while (hi - lo > 1) {
            const uint32_t mid = (lo + hi) / 2;
            if (x > At(axis, mid)) {
                lo = mid;
            } else {
                hi = mid;
            }
        }
    }
    const float vlo = At(axis, lo);
    const float vhi = At(axis, hi);
    // Keys outside the axis are mirrored.
    const float before = lo > 0 ? At(axis, lo - 1) : 2.0f * vlo - vhi;
    const float after = hi + 1 < n ? At(axis, hi + 1) : 2.0f * vhi - vlo;
    const float width = vhi - vlo;
    float t = (x - vlo) / width;
    if (!(t >= 0.0f)) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float w2 = width * width;
    const float w3 = w2 * width;
    float(*w)[4] = weights->w;
    w[0][0] = 0.5f * t3 - t2 + 0.5f * t;
    w[0][1] = -t3 + 1.5f * t2 + 0.5f * t;
    w[0][2] = 0.5f * t3 - 0.5f * t2;
    w[0][3] = width / (vlo - before);
    w[1][0] = (1.5f * t2 - 2.0f * t + 0.5f) / width;
    w[1][1] = (-3.0f * t2 + 3.0f * t + 0.5f) / width;
    w[1][2] = (1.5f * t2 - t) / width;
    w[1][3] = 2.0f * width;
    w[2][0] = (3.0f * t - 2.0f) / w2;
    w[2][1] = (3.0f - 6.0f * t) / w2;
    w[2][2] = (3.0f * t - 1.0f) / w2;
    w[2][3] = width / (after - vhi);
    w[3][0] = 3.0f / w3;
    w[3][1] = -6.0f / w3;
    w[3][2] = 3.0f / w3;
    const uint32_t packed = lo * 65536u + (n & 0xFFFFu);
    std::memcpy(&w[3][3], &packed, sizeof packed);
    return weights;
}

float MTH_SplineEvaluate(const MTH_SPLINE_WEIGHTS* weights, const MTH_FLOAT_ARRAY* values, uint32_t order) {
    if (order > 3) return 0.0f;
    const float(*w)[4] = weights->w;
    uint32_t packed;
    std::memcpy(&packed, &w[3][3], sizeof packed);
    const uint32_t lo = packed >> 16;
    const uint32_t hi = lo + 1;
    const uint32_t n = packed & 0xFFFFu;
    const float leftRatio = w[0][3];
    const float rightRatio = w[2][3];
    const float twiceWidth = w[1][3];
    const bool hasPrevious = lo > 0;
    const bool hasNext = hi + 1 < n;
    float plo, phi, dMinus = 0.0f, dPlus = 0.0f;
    if (values->count == n) {
        plo = At(values, lo);
        phi = At(values, hi);
        const float delta = phi - plo;
        if (hasPrevious) dMinus = (plo - At(values, lo - 1)) * leftRatio;
        if (hasNext) dPlus = (At(values, hi + 1) - phi) * rightRatio;
        if (!hasPrevious) dMinus = 1.5f * delta - 0.5f * dPlus;
        if (!hasNext) dPlus = 1.5f * delta - 0.5f * dMinus;
    } else if (values->count == n + 2) {
        plo = At(values, lo + 1);
        phi = At(values, hi + 1);
        const float delta = phi - plo;
        if (hasPrevious) dMinus = (plo - At(values, lo)) * leftRatio;
        if (hasNext) dPlus = (At(values, hi + 2) - phi) * rightRatio;
        if (!hasPrevious) dMinus = twiceWidth * At(values, 0) - delta;
        if (!hasNext) dPlus = twiceWidth * At(values, n + 1) - delta;
    } else {
        return 0.0f;
    }
    const float delta = phi - plo;
    const float base = order == 0 ? plo : 0.0f;
    return base + w[order][0] * dMinus + w[order][1] * delta + w[order][2] * dPlus;
}

float MTH_EaseOutRemap(float x0, float y0, float x1, float y1, float x) {
    float t = (x - x0) / (x1 - x0);
    if (!(t >= 0.0f)) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    const float u = 1.0f - t;
    float y = y0 + (y1 - y0) * (1.0f - u * u);
    const float low = y0 < y1 ? y0 : y1;
    const float high = y0 < y1 ? y1 : y0;
    if (y < low) y = low;
    if (y > high) y = high;
    return y;
}
