// TEMPORARY interim text helpers; see interim_text.h.
#include "engine/base/support/interim_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Crc32Table {
    uint32_t entries[256];
    constexpr Crc32Table() : entries() {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[i] = c;
        }
    }
};
constexpr Crc32Table kCrcTable;

uint32_t Finish(uint32_t reg) {
    uint32_t hash = ~reg;
    return hash == 0 ? 0xFFFFFFFFu : hash;
}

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

uint32_t XQInterim_Crc32Update(uint32_t reg, const void* data, uint64_t length) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (uint64_t i = 0; i < length; ++i) reg = kCrcTable.entries[(reg ^ p[i]) & 0xFF] ^ (reg >> 8);
    return reg;
}

uint32_t XQInterim_Crc32(const void* data, uint64_t length) {
    return ~XQInterim_Crc32Update(0xFFFFFFFFu, data, length);
}

uint32_t XQInterim_Hash8(const char* text, int64_t count) {
    if (text == nullptr || *text == 0 || count == 0) return 0;
    uint32_t reg = 0xFFFFFFFFu;
    uint64_t n = 0;
    uint64_t max = count < 0 ? 0x800000u : static_cast<uint64_t>(count);
    if (max > 0x800000u) max = 0x800000u;
    while (n < max && text[n]) ++n;
    reg = XQInterim_Crc32Update(reg, text, n);
    return Finish(reg);
}

uint32_t XQInterim_HashNoCase8(const char* text, int64_t count) {
    if (text == nullptr || *text == 0 || count == 0) return 0;
    uint32_t reg = 0xFFFFFFFFu;
    uint64_t max = count < 0 ? 0x800000u : static_cast<uint64_t>(count);
    for (uint64_t n = 0; n < max && text[n]; ++n) {
        unsigned char c = static_cast<unsigned char>(text[n]);
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
        reg = kCrcTable.entries[(reg ^ c) & 0xFF] ^ (reg >> 8);
    }
    return Finish(reg);
}

uint32_t XQInterim_Hash16(const char16_t* text, int64_t count) {
    if (text == nullptr || *text == 0 || count == 0) return 0;
    uint32_t reg = 0xFFFFFFFFu;
    uint64_t max = count < 0 ? 0x800000u : static_cast<uint64_t>(count);
    for (uint64_t n = 0; n < max && text[n]; ++n) {
        uint32_t cp = text[n];
        if (cp >= 0xD800 && cp < 0xDC00 && n + 1 < max && text[n + 1] >= 0xDC00 && text[n + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[n + 1] - 0xDC00);
            ++n;
        }
        unsigned char bytes[4];
        int len;
        if (cp < 0x80) {
            bytes[0] = static_cast<unsigned char>(cp);
            len = 1;
        } else if (cp < 0x800) {
            bytes[0] = static_cast<unsigned char>(0xC0 | (cp >> 6));
            bytes[1] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            len = 2;
        } else if (cp < 0x10000) {
            bytes[0] = static_cast<unsigned char>(0xE0 | (cp >> 12));
            bytes[1] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
            bytes[2] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            len = 3;
        } else {
            bytes[0] = static_cast<unsigned char>(0xF0 | (cp >> 18));
            bytes[1] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
            bytes[2] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
            bytes[3] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            len = 4;
        }
        reg = XQInterim_Crc32Update(reg, bytes, static_cast<uint64_t>(len));
    }
    return Finish(reg);
}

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
    // Round to precision + 1 significant digits (ties away from zero on the decimal digits, as
    // the printf rounding of the exact binary value does).
    std::snprintf(digits, sizeof(digits), "%.*e", precision, value);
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
