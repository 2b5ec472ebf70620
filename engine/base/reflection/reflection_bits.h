#pragma once
// Bit helpers of the reflection registry's value access: a 128-bit left shift that accepts any
// count (the language's shift is undefined at 128 and above or below 0), and the byte swap of an
// 8-byte float stored in the other byte order.

#include <cstdint>
#include <cstring>

#include "engine/base/reflection/reflection.h"

// `value` shifted left by `count` bits: 0 for a count of 128 or more, the value unchanged for a
// count of 0 or less. Below 64 the high half takes the bits shifted out of the low half; from 64
// to 127 the low half moves into the high half, shifted by count - 64, and the low half is 0.
inline XQREFLECTION_UINT128 XQREFLECTION_ShiftLeft128(XQREFLECTION_UINT128 value, int32_t count) {
    if (count <= 0) return value;
    if (count >= 128) return 0;
    const uint64_t low = static_cast<uint64_t>(value);
    const uint64_t high = static_cast<uint64_t>(value >> 64);
    uint64_t newLow, newHigh;
    if (count < 64) {
        newLow = low << count;
        newHigh = (high << count) | (low >> (64 - count));
    } else {
        newLow = 0;
        newHigh = low << (count - 64);
    }
    return (static_cast<XQREFLECTION_UINT128>(newHigh) << 64) | newLow;
}

// The double whose eight bytes are those of `value` in reverse order.
inline double XQREFLECTION_SwapDouble(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    bits = __builtin_bswap64(bits);
    double swapped;
    std::memcpy(&swapped, &bits, 8);
    return swapped;
}
