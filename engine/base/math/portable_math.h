#pragma once
// Portable double-precision elementary functions. They work on the binary64 representation
// directly with fixed argument reductions and short polynomials, and use no platform math
// routine, so every machine and every build computes the same bits for the same inputs (scripts,
// lockstep play and replays depend on it). Domain and range errors go to one process-wide error
// word, never cleared by these functions: callers that care reset and test it themselves.

#include <cstdint>

// The functions live in an inline namespace so that a second copy can be built under another
// name (the tests build one without optimisation and compare the bits of both).
#ifndef XQMATHD_NAMESPACE
#define XQMATHD_NAMESPACE portable
#endif

inline namespace XQMATHD_NAMESPACE {

inline constexpr int32_t XQMATHD_EDOM = 33;
inline constexpr int32_t XQMATHD_ERANGE = 34;

// 33 (domain error) or 34 (range error) after a failing call; shared by all threads.
extern int32_t XQMathD_Error;

double XQMathD_Sin(double x);
double XQMathD_Cos(double x);
double XQMathD_Tan(double x);
double XQMathD_Asin(double x);
double XQMathD_Acos(double x);
double XQMathD_Atan(double x);
double XQMathD_Atan2(double y, double x);
double XQMathD_Exp(double x);
double XQMathD_Exp2(double x);
double XQMathD_Log(double x);
double XQMathD_Log10(double x);
double XQMathD_Log2(double x);
double XQMathD_Pow(double x, double y);
double XQMathD_Fmod(double x, double y);
int XQMathD_IsNan(double x);

// 2 NaN, 1 infinity, 0 zero, -1 any other value.
int XQMathD_Classify(double x);
// Truncates *value toward zero to a multiple of 2^-e. 2 NaN, 1 infinity, 0 when nothing was
// cleared (or zero), -1 when non-zero bits were cleared.
int XQMathD_Truncate(double* value, int e);
// Normalises a subnormal *value so that its hidden bit is set; returns the change of exponent
// (the true exponent is the new one plus the result). 0 for zero and normal values.
int XQMathD_Normalize(double* value);
// *value *= 2^n by exponent arithmetic; 2 NaN, 1 infinity, 0 zero, -1 finite non-zero.
int XQMathD_Scale(double* value, int n);
// *value = e^*value * 2^n; -1 for a finite non-zero result.
int XQMathD_ExpScaled(double* value, int n);
double XQMathD_SinCos(double x, int quadrantOffset);
double XQMathD_LogBase(double x, int decimal);
double XQMathD_AsinCore(double x, int index);
double XQMathD_AtanCore(double x, int flags);

}  // namespace XQMATHD_NAMESPACE
