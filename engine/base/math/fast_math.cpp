#include "engine/base/math/fast_math.h"

#include <bit>
#include <cmath>

namespace {

inline uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
inline float FromBits(uint32_t b) { return std::bit_cast<float>(b); }

// The two polynomials shared by the inverse sine and cosine: P(x^2) * x near zero, and the
// square-root form r towards |x| = 1.
inline float InverseTrigNear(float x) {
    const float t = x * x;
    const float p =
        ((((0.008892251f * t + 0.002297711f) * t + 0.00763648f) * t + 0.011884279f) * t + 0.026528f) * t + 0.15915492f;
    return p * x;
}

inline float InverseTrigFar(float absX) {
    const float b = 1.0f - absX;
    return std::sqrt(b) *
           ((((0.0006641966f * b + 0.001155482f) * b + 0.004236864f) * b + 0.018755643f) * b + 0.22507909f);
}

inline float ClampUnit(float x) {
    if (x > 1.0f) return 1.0f;
    if (x < -1.0f) return -1.0f;
    return x;
}

}  // namespace

float XQMath_ACosTurns(float x) {
    x = ClampUnit(x);
    const float ax = std::fabs(x);
    if (ax <= 0.5625f) return 0.25f - InverseTrigNear(x);
    const float r = InverseTrigFar(ax);
    return x >= 0.0f ? r : 0.5f - r;
}

float XQMath_ASinTurns(float x) {
    x = ClampUnit(x);
    const float ax = std::fabs(x);
    if (ax <= 0.5625f) return InverseTrigNear(x);
    const float r = InverseTrigFar(ax);
    return x >= 0.0f ? 0.25f - r : r - 0.25f;
}

float XQMath_ATan2(float y, float x) {
    const float ax = std::fabs(x);
    const float ay = std::fabs(y);
    const float hi = ax > ay ? ax : ay;
    if (hi == 0.0f) return 0.0f;
    const float r = (ax > ay ? ay : ax) / hi;
    const float b = ((0.08489501f * r + 0.99923784f) * r + 8.661187e-6f) /
                    (((0.3833179f - 0.07747176f * r) * r + 0.07450962f) * r + 1.0f);
    const float q = 1.5707964f;
    const bool xLarger = ax > ay;
    const bool yNonNegative = !std::signbit(y) || y == 0.0f;
    const bool xNonNegative = !std::signbit(x) || x == 0.0f;
    if (yNonNegative) {
        if (xNonNegative) return xLarger ? b : q - b;
        return xLarger ? 2.0f * q - b : q + b;
    }
    if (!xNonNegative) return xLarger ? b - 2.0f * q : -q - b;
    return xLarger ? -b : b - q;
}

float XQMath_ATan2Angle16(float y, float x) {
    const float ax = std::fabs(x);
    const float ay = std::fabs(y);
    const float hi = ax > ay ? ax : ay;
    if (hi == 0.0f) return 0.0f;
    const float r = (ax > ay ? ay : ax) / hi;
    const float base = ((885.487f * r + 10422.429f) * r + 0.09033945f) /
                           (((0.3833179f - 0.07747176f * r) * r + 0.07450962f) * r + 1.0f) +
                       0.5f;
    const int32_t b = static_cast<int32_t>(base);  // r is in [0, 1], so the base angle is 0 to 8193
    const int32_t q = 0x4000;
    const bool xLarger = ax > ay;
    const bool yNonNegative = !std::signbit(y) || y == 0.0f;
    const bool xNonNegative = !std::signbit(x) || x == 0.0f;
    int32_t angle;
    if (yNonNegative) {
        if (xNonNegative)
            angle = xLarger ? b : q - b;
        else
            angle = xLarger ? 2 * q - b : q + b;
    } else if (!xNonNegative) {
        angle = xLarger ? b - 2 * q : -q - b;
    } else {
        angle = xLarger ? -b : b - q;
    }
    return static_cast<float>(angle);
}

float XQMath_Log2Approx(float x) {
    const uint32_t bits = Bits(x);
    const int32_t e = static_cast<int32_t>((bits >> 23) & 0xFFu) - 127;
    const float m = FromBits((bits & 0x7FFFFFu) | 0x3F800000u);
    return ((4.7372766f * m - 0.46023357f) * m - 4.277042f) /
               (((1.219935f - 0.03082131f * m) * m + 4.0592127f) * m + 1.0f) +
           static_cast<float>(e);
}

float XQMath_Exp2Approx(float x) {
    if (!(x > -127.0f)) return 0.0f;  // also NaN
    if (x >= 127.0f) return INFINITY;
    const int32_t n = static_cast<int32_t>(x);
    const float a = std::fabs(x - static_cast<float>(n));
    const float pa = 0.028144374f * a + 0.29373574f;
    const float pb = (0.0647572f - 0.004406937f * a) * a - 0.3994102f;
    const float f = x >= 0.0f ? (pa * a + 1.0f) / (pb * a + 1.0f) : (pb * a + 1.0f) / (pa * a + 1.0f);
    const uint32_t bits = Bits(f) + (static_cast<uint32_t>(n) << 23);
    return FromBits(bits & 0x7FFFFFFFu);
}

float XQMath_PowApprox(float x, float y) {
    if (y == 0.0f) return 1.0f;
    if (x == 0.0f) return 0.0f;
    return XQMath_Exp2Approx(y * XQMath_Log2Approx(x));
}

float XQMath_SinCosQuarterTurns(float x, float* cosine) {
    const float rounded = std::nearbyint(x);
    // Beyond 2^31 quarter turns a float holds only multiples of 4 quarter turns; keep the count's
    // low bits, which are all the result depends on.
    int32_t n;
    if (std::fabs(rounded) < 2147483648.0f)
        n = static_cast<int32_t>(rounded);
    else
        n = 0;
    const float f = x - rounded;
    const float f2 = f * f;
    const float s = (((-0.0045968774f * f2 + 0.0796777f) * f2 - 0.64596313f) * f2 + 1.5707963f) * f;
    const float c = ((-0.020450396f * f2 + 0.25361365f) * f2 - 1.2336984f) * f2 + 1.0f;
    float sine = (n & 1) ? c : s;
    float cos = (n & 1) ? s : c;
    if (n & 2) sine = -sine;
    if ((n + 1) & 2) cos = -cos;
    if (cosine) *cosine = cos;
    return sine;
}

float XQMath_NextUp(float x) {
    const uint32_t bits = Bits(x);
    if ((bits & 0x7FFFFFFFu) > 0x7F800000u) return FromBits(0xFFC00000u);
    if ((bits & 0x7FFFFFFFu) == 0x7F800000u) return x;
    if (bits & 0x80000000u) return bits == 0x80000000u ? FromBits(1u) : FromBits(bits - 1u);
    return FromBits(bits + 1u);
}

float XQMath_NextDown(float x) {
    const uint32_t bits = Bits(x);
    if ((bits & 0x7FFFFFFFu) > 0x7F800000u) return FromBits(0xFFC00000u);
    if ((bits & 0x7FFFFFFFu) == 0x7F800000u) return x;
    if (bits & 0x80000000u) return FromBits(bits + 1u);
    return bits == 0u ? FromBits(0x80000001u) : FromBits(bits - 1u);
}

float XQMath_SmallFloatToFloat(uint32_t bits, uint32_t totalBits, uint32_t mantissaBits, uint32_t exponentBits,
                               int32_t exponentBias) {
    if (totalBits < 32) bits &= (1u << totalBits) - 1u;
    const uint32_t mantissa = bits & ((1u << mantissaBits) - 1u);
    const uint32_t exponentMax = (1u << exponentBits) - 1u;
    const uint32_t exponent = (bits >> mantissaBits) & exponentMax;
    const bool negative = totalBits > mantissaBits + exponentBits && ((bits >> (mantissaBits + exponentBits)) & 1u);
    float magnitude;
    if (exponent == exponentMax) {
        if (mantissa != 0) return FromBits(0x7FFFFFFFu);
        magnitude = INFINITY;
    } else if (exponent == 0) {
        magnitude = std::ldexp(static_cast<float>(mantissa), 1 - exponentBias - static_cast<int32_t>(mantissaBits));
    } else {
        magnitude = std::ldexp(static_cast<float>((1u << mantissaBits) | mantissa),
                               static_cast<int32_t>(exponent) - exponentBias - static_cast<int32_t>(mantissaBits));
    }
    return negative ? -magnitude : magnitude;
}

uint32_t XQMath_FloatToSmallFloat(float value, uint32_t totalBits, uint32_t mantissaBits, uint32_t exponentBits,
                                  int32_t exponentBias) {
    const uint32_t bits = Bits(value);
    const uint32_t signShift = mantissaBits + exponentBits;
    const uint32_t sign = (totalBits > signShift && (bits & 0x80000000u)) ? (1u << signShift) : 0u;
    const uint32_t exponentMax = (1u << exponentBits) - 1u;
    const uint32_t widthMask = totalBits >= 32 ? 0xFFFFFFFFu : (1u << totalBits) - 1u;
    const uint32_t floatExponent = (bits >> 23) & 0xFFu;
    const uint32_t floatMantissa = bits & 0x7FFFFFu;
    const uint32_t infinity = exponentMax << mantissaBits;

    if (floatExponent == 0xFFu) {
        if (floatMantissa != 0) return (infinity | ((1u << mantissaBits) - 1u)) & widthMask;
        return (sign | infinity) & widthMask;
    }
    const int32_t exponent = static_cast<int32_t>(floatExponent) - 127 + exponentBias;
    const uint32_t dropped = 23u - mantissaBits;
    uint32_t result;
    if (floatExponent == 0 || exponent < -static_cast<int32_t>(mantissaBits) - 1) {
        result = 0;
    } else if (exponent <= 0) {
        // Subnormal: the mantissa with its implicit bit, shifted into place and rounded.
        const uint32_t shift = dropped + static_cast<uint32_t>(1 - exponent);
        const uint32_t full = floatMantissa | 0x800000u;
        result = full >> shift;
        const uint32_t rest = full & ((1u << shift) - 1u);
        const uint32_t half = 1u << (shift - 1u);
        if (rest > half || (rest == half && (result & 1u))) ++result;
    } else {
        result = (static_cast<uint32_t>(exponent) << mantissaBits) | (floatMantissa >> dropped);
        if (dropped > 0) {
            const uint32_t rest = floatMantissa & ((1u << dropped) - 1u);
            const uint32_t half = 1u << (dropped - 1u);
            if (rest > half || (rest == half && (result & 1u))) ++result;  // a carry moves into the exponent
        }
        if ((result >> mantissaBits) >= exponentMax) result = infinity;
    }
    return (sign | result) & widthMask;
}

float XQMath_HalfToFloat(uint16_t half) { return XQMath_SmallFloatToFloat(half, 16, 10, 5, 15); }

uint16_t XQMath_FloatToHalf(float value) {
    return static_cast<uint16_t>(XQMath_FloatToSmallFloat(value, 16, 10, 5, 15));
}
