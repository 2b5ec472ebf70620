// TEMPORARY interim text helpers; see interim_text.h.
#include "engine/base/support/interim_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int XQInterim_FormatDouble(char* out, double value, int precision) {
    if (std::isnan(value)) return std::snprintf(out, 41, "%s1.#QNAN", std::signbit(value) ? "-" : "");
    if (std::isinf(value)) return std::snprintf(out, 41, "%s", value < 0 ? "-1.#INF" : "1.#INF");
    if (precision < 0) precision = 0;
    if (precision > 16) precision = 16;
    char digits[64];
    // Round the exact binary value to precision + 1 significant digits.
    std::to_chars_result written =
        std::to_chars(digits, digits + sizeof(digits) - 1, value, std::chars_format::scientific, precision);
    *written.ptr = 0;
    // digits: [-]d.ddddde[+-]xx
    const char* p = digits;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    char mant[32];
    int m = 0;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mant[m++] = *p;
    int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    while (m > 1 && mant[m - 1] == '0') --m;  // trailing zeros
    mant[m] = 0;
    int n = 0;
    if (negative && !(m == 1 && mant[0] == '0')) out[n++] = '-';
    if (value == 0.0) {
        std::memcpy(out + n, "0.0", 4);
        return n + 3;
    }
    if (exponent < -4 || exponent >= precision) {
        out[n++] = mant[0];
        if (m > 1) {
            out[n++] = '.';
            for (int i = 1; i < m; ++i) out[n++] = mant[i];
        }
        n += std::snprintf(out + n, 12, "e%d", exponent);
        return n;
    }
    if (exponent < 0) {
        out[n++] = '0';
        out[n++] = '.';
        for (int i = -1; i > exponent; --i) out[n++] = '0';
        for (int i = 0; i < m; ++i) out[n++] = mant[i];
    } else {
        for (int i = 0; i <= exponent; ++i) out[n++] = i < m ? mant[i] : '0';
        out[n++] = '.';
        if (m > exponent + 1) {
            for (int i = exponent + 1; i < m; ++i) out[n++] = mant[i];
        } else {
            out[n++] = '0';
        }
    }
    out[n] = 0;
    return n;
}
