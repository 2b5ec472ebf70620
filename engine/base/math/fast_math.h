#pragma once
// Fast single-precision approximations: inverse trigonometry in turns, arc tangents in radians
// and in 16-bit angle units (65,536 units to the turn, 0x4000 a quarter turn), base-2 logarithm,
// exponential and power, sine and cosine of an angle in quarter turns, float neighbours and the
// conversions between 32-bit floats and 16-bit or custom small floats. Accuracy is traded for
// speed; every routine is a short polynomial or rational function after an exact reduction.

#include <cstdint>

// Arc cosine in turns, 0 to 0.5; |x| is clamped to 1.
float XQMath_ACosTurns(float x);
// Arc sine in turns, -0.25 to 0.25; |x| is clamped to 1.
float XQMath_ASinTurns(float x);
// Two-argument arc tangent in radians, [-pi, pi]; (0, 0) gives 0.
float XQMath_ATan2(float y, float x);
// The same angle in 16-bit units as an integer-valued float; (0, 0) gives 0.
float XQMath_ATan2Angle16(float y, float x);
// log2 x for positive finite x.
float XQMath_Log2Approx(float x);
// 2^x; 0 for x <= -127 or NaN, +infinity for x >= 127.
float XQMath_Exp2Approx(float x);
// x^y for non-negative x; 1 when y = 0, 0 when x = 0 and y != 0.
float XQMath_PowApprox(float x, float y);
// Sine of x quarter turns (1.0 = 90 degrees); the cosine goes to *cosine when it is not null.
float XQMath_SinCosQuarterTurns(float x, float* cosine);
// The neighbouring float above / below x; infinities unchanged, NaN gives the quiet NaN 0xFFC00000.
float XQMath_NextUp(float x);
float XQMath_NextDown(float x);

// IEEE binary16 <-> binary32; the float-to-half direction rounds to nearest, ties to even.
float XQMath_HalfToFloat(uint16_t half);
uint16_t XQMath_FloatToHalf(float value);
// The same for any small-float layout: sign (when the width has room) above exponent above mantissa.
float XQMath_SmallFloatToFloat(uint32_t bits, uint32_t totalBits, uint32_t mantissaBits, uint32_t exponentBits,
                               int32_t exponentBias);
uint32_t XQMath_FloatToSmallFloat(float value, uint32_t totalBits, uint32_t mantissaBits, uint32_t exponentBits,
                                  int32_t exponentBias);

// A 16-bit angle (any 32-bit value, several turns allowed) in quarter turns.
inline float XQMath_Angle16ToQuarterTurns(int32_t angle) { return static_cast<float>(angle) * 6.103515625e-05f; }
