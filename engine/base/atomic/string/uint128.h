#pragma once
// Unsigned 128-bit values for the integer formatters and readers: two 64-bit halves, low first.

#include <cstdint>

struct XQUINT128 {
    uint64_t low;
    uint64_t high;
};

// Exact division. Division by 0 gives the quotient 0 and the dividend as remainder. Either out
// pointer may be null.
void XQUInt128_DivMod(XQUINT128 dividend, XQUINT128 divisor, XQUINT128* quotient, XQUINT128* remainder);
XQUINT128 XQUInt128_Div(XQUINT128 dividend, XQUINT128 divisor);
// The low 128 bits of the product.
XQUINT128 XQUInt128_Mul(XQUINT128 a, XQUINT128 b);
inline void XQMath_DivideUInt128(XQUINT128 dividend, XQUINT128 divisor, XQUINT128* quotient, XQUINT128* remainder) {
    XQUInt128_DivMod(dividend, divisor, quotient, remainder);
}
