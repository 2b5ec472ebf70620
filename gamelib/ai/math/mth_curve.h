#pragma once
// Response curves and splines: a table of (x, y) keys read by binary search and linear
// interpolation, the same for a linked list of keys and a two-dimensional table of such lists, a
// non-uniform Catmull-Rom spline split into weights (once per position) and evaluation (per value
// array), and a quadratic ease-out remap.

#include <cstdint>

struct CURVE_KEY {
    float x;
    float y;
};

// A curve assembled at run time: its place along a table's second axis and a null-terminated list
// of key pointers, x ascending, at least one key.
struct CURVE_KEY_LIST {
    float parameter;
    const CURVE_KEY* const* keys;
};

struct MTH_FLOAT_ARRAY {
    const float* data;
    uint32_t count;
    uint32_t stride;  // bytes
};

// Rows: the weights of the value and of its first three derivatives; slot 3 holds the left ratio,
// 2 x width, the right ratio and the packed interval index (index x 65536 + count mod 65536).
struct alignas(16) MTH_SPLINE_WEIGHTS {
    float w[4][4];
};

float Curve_Evaluate(float x, const CURVE_KEY* keys, int32_t count);
float Curve_EvaluateKeyList(const CURVE_KEY_LIST* curve, float x);
// table: null-terminated list of curves, parameters ascending, at least one.
float Curve_EvaluateTable(const CURVE_KEY_LIST* const* table, float u, float x);
MTH_SPLINE_WEIGHTS* MTH_SplineWeights(MTH_SPLINE_WEIGHTS* weights, const MTH_FLOAT_ARRAY* axis, float x);
float MTH_SplineEvaluate(const MTH_SPLINE_WEIGHTS* weights, const MTH_FLOAT_ARRAY* values, uint32_t order);
float MTH_EaseOutRemap(float x0, float y0, float x1, float y1, float x);
