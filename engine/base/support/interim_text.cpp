// TEMPORARY interim text helpers; see interim_text.h.
#include "engine/base/support/interim_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StartsNoCase(const char* p, const char* end, const char* word) {
    for (; *word; ++word, ++p) {
        if (p >= end) return false;
        char c = *p;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != *word) return false;
    }
    return true;
}

const char* LimitOf(const char* text, int64_t limit) {
    int64_t n = limit <= 0 ? 256 : limit;
    const char* p = text;
    while (n > 0 && *p) {
        ++p;
        --n;
    }
    return p;
}

}  // namespace

double XQInterim_ReadFloat64(const char* text, int64_t limit, bool* isFloat, bool* read, const char** end) {
    bool f = false;
    bool ok = false;
    double value = 0.0;
    const char* p = text;
    if (p == nullptr) {
        if (isFloat) *isFloat = false;
        if (read) *read = false;
        if (end) *end = text;
        return 0.0;
    }
    const char* e = LimitOf(text, limit);
    while (p < e && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    bool negative = false;
    if (p < e && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    if (StartsNoCase(p, e, "true")) {
        value = 1.0;
        ok = true;
        p += 4;
    } else if (StartsNoCase(p, e, "false")) {
        value = 0.0;
        ok = true;
        p += 5;
    } else if ((p < e && *p == '$') || (p + 1 < e && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))) {
        const char* q = p + (*p == '$' ? 1 : 2);
        uint64_t v = 0;
        const char* start = q;
        while (q < e && HexValue(*q) >= 0) v = (v << 4) | static_cast<uint64_t>(HexValue(*q++));
        if (q > start) {
            value = static_cast<double>(v);
            ok = true;
            p = q;
        }
    } else {
        char buffer[300];
        size_t n = 0;
        const char* q = p;
        while (q < e && *q >= '0' && *q <= '9' && n < 280) buffer[n++] = *q++;
        size_t intDigits = n;
        if (q < e && *q == '.') {
            if (q + 1 < e && q[1] == '#') {
                // Special values written as 1.#INF, 1.#NAN, 1.#QNAN, 1.#SNAN.
                const char* s = q + 2;
                if (intDigits > 0 && StartsNoCase(s, e, "inf")) {
                    value = HUGE_VAL;
                    p = s + 3;
                    f = ok = true;
                } else if (intDigits > 0 &&
                           (StartsNoCase(s, e, "nan") || StartsNoCase(s, e, "qnan") || StartsNoCase(s, e, "snan"))) {
                    value = std::nan("");
                    p = s + (StartsNoCase(s, e, "nan") ? 3 : 4);
                    f = ok = true;
                }
                if (ok) {
                    if (isFloat) *isFloat = true;
                    if (read) *read = true;
                    if (end) *end = p;
                    return negative ? -value : value;
                }
            }
            f = true;
            buffer[n++] = *q++;
            while (q < e && *q >= '0' && *q <= '9' && n < 280) buffer[n++] = *q++;
        }
        bool digits = n > (f ? 1u : 0u);
        if (digits && q < e && (*q == 'e' || *q == 'E')) {
            const char* r = q + 1;
            if (r < e && (*r == '+' || *r == '-')) ++r;
            if (r < e && *r >= '0' && *r <= '9') {
                f = true;
                buffer[n++] = 'e';
                if (q[1] == '-' || q[1] == '+') buffer[n++] = q[1];
                while (r < e && *r >= '0' && *r <= '9' && n < 295) buffer[n++] = *r++;
                q = r;
            }
        }
        buffer[n] = 0;
        if (digits) {
            value = std::strtod(buffer, nullptr);
            ok = true;
            p = q;
        } else {
            f = false;
        }
    }
    if (isFloat) *isFloat = ok && f;
    if (read) *read = ok;
    if (end) *end = ok ? p : text;
    return negative ? -value : value;
}

static uint64_t ReadMagnitude(const char*& p, const char* e, bool* overflow) {
    uint64_t v = 0;
    bool over = false;
    if (StartsNoCase(p, e, "true") || StartsNoCase(p, e, "false")) {
        v = (*p == 't' || *p == 'T') ? 1 : 0;
        p += v ? 4 : 5;
        if (overflow) *overflow = false;
        return v;
    }
    if ((p < e && *p == '$') || (p + 1 < e && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))) {
        p += (*p == '$') ? 1 : 2;
        while (p < e && HexValue(*p) >= 0) {
            if (v >> 60) over = true;
            v = (v << 4) | static_cast<uint64_t>(HexValue(*p++));
        }
    } else {
        while (p < e && *p >= '0' && *p <= '9') {
            uint64_t d = static_cast<uint64_t>(*p++ - '0');
            if (v > (UINT64_MAX - d) / 10) {
                over = true;
                v = UINT64_MAX;
            } else {
                v = v * 10 + d;
            }
        }
    }
    if (overflow) *overflow = over;
    return v;
}

int64_t XQInterim_ReadInt64(const char* text, int64_t limit, bool* overflow) {
    if (overflow) *overflow = false;
    if (text == nullptr) return 0;
    const char* e = LimitOf(text, limit);
    const char* p = text;
    while (p < e && (*p == ' ' || *p == '\t')) ++p;
    bool negative = false;
    if (p < e && (*p == '-' || *p == '+')) negative = *p++ == '-';
    bool over = false;
    uint64_t m = ReadMagnitude(p, e, &over);
    if (negative) {
        if (over || m > 0x8000000000000000ull) {
            if (overflow) *overflow = true;
            return INT64_MIN;
        }
        return static_cast<int64_t>(0 - m);
    }
    if (over || m > 0x7FFFFFFFFFFFFFFFull) {
        if (overflow) *overflow = true;
        return INT64_MAX;
    }
    return static_cast<int64_t>(m);
}

uint64_t XQInterim_ReadUInt64(const char* text, int64_t limit, bool* overflow) {
    if (overflow) *overflow = false;
    if (text == nullptr) return 0;
    const char* e = LimitOf(text, limit);
    const char* p = text;
    while (p < e && (*p == ' ' || *p == '\t')) ++p;
    if (p < e && (*p == '-' || *p == '+')) return 0;
    return ReadMagnitude(p, e, overflow);
}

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
