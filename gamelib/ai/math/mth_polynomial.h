#pragma once
// Real roots of polynomials of degree two to four by closed forms (the stable quadratic formula,
// Cardano with the trigonometric case, the quartic through its resolvent cubic), every real root
// polished by a safeguarded Newton iteration, and the small complex arithmetic the quartic needs.
// Roots are not sorted.

#include <cstdint>

struct MTH_COMPLEX {
    float re;
    float im;
};

// A complex result slot: real part, imaginary part and two words written as 0.
struct MTH_COMPLEX_ROOT {
    float re;
    float im;
    float zero[2];
};

int32_t MTH_SolveQuadratic(float a, float b, float c, float* out);
int32_t MTH_SolveCubic(float a, float b, float c, float d, float* out);
int32_t MTH_SolveCubicComplex(float a, float b, float c, float d, MTH_COMPLEX_ROOT* out);
int32_t MTH_SolveQuartic(float a, float b, float c, float d, float e, float* out);
float MTH_PolishCubicRoot(float a, float b, float c, float d, float x0);
float MTH_PolishQuarticRoot(float a, float b, float c, float d, float e, float x0);
int32_t MTH_SolveComplexQuadratic(MTH_COMPLEX a, MTH_COMPLEX b, MTH_COMPLEX c, MTH_COMPLEX_ROOT* out);
float MTH_ComplexAbs(MTH_COMPLEX z);
MTH_COMPLEX* MTH_ComplexSqrt(MTH_COMPLEX z, MTH_COMPLEX* out);
