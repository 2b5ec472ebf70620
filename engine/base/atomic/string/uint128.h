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

// The value shifted left by `bits`; 128 or more gives 0.
inline XQUINT128 XQUInt128_ShiftLeft(XQUINT128 value, uint32_t bits) {
    if (bits >= 128) return XQUINT128{0, 0};
    if (bits >= 64) return XQUINT128{0, value.low << (bits - 64)};
    if (bits == 0) return value;
    return XQUINT128{value.low << bits, (value.high << bits) | (value.low >> (64 - bits))};
}

// A double with its 8 bytes in reverse order.
inline double XQDouble_ByteSwap(double value) {
    uint64_t bits;
    __builtin_memcpy(&bits, &value, 8);
    bits = __builtin_bswap64(bits);
    __builtin_memcpy(&value, &bits, 8);
    return value;
}
