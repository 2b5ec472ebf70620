#include "engine/base/atomic/string/uint128.h"

namespace {
using U128 = unsigned __int128;
inline U128 Wide(XQUINT128 v) { return (static_cast<U128>(v.high) << 64) | v.low; }
inline XQUINT128 Narrow(U128 v) { return XQUINT128{static_cast<uint64_t>(v), static_cast<uint64_t>(v >> 64)}; }
}  // namespace

void XQUInt128_DivMod(XQUINT128 dividend, XQUINT128 divisor, XQUINT128* quotient, XQUINT128* remainder) {
    U128 a = Wide(dividend), b = Wide(divisor);
    U128 q = 0, r = a;
    if (b != 0) {
        if ((a >> 64) == 0 && (b >> 64) == 0) {
            q = static_cast<uint64_t>(a) / static_cast<uint64_t>(b);
            r = static_cast<uint64_t>(a) % static_cast<uint64_t>(b);
        } else {
            q = a / b;
            r = a % b;
        }
    }
    if (quotient != nullptr) *quotient = Narrow(q);
    if (remainder != nullptr) *remainder = Narrow(r);
}

XQUINT128 XQUInt128_Div(XQUINT128 dividend, XQUINT128 divisor) {
    XQUINT128 q;
    XQUInt128_DivMod(dividend, divisor, &q, nullptr);
    return q;
}

XQUINT128 XQUInt128_Mul(XQUINT128 a, XQUINT128 b) { return Narrow(Wide(a) * Wide(b)); }
