#include "engine/base/atomic/string/utf.h"

namespace {

// Code points of the bytes 0x80-0x9F in Windows-1252; the five undefined bytes stay themselves.
constexpr uint16_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Offsets removed after accumulating a sequence of 1 to 6 bytes (lead marks and continuation marks).
constexpr uint32_t kOffsets[6] = {0x00000000u, 0x00003080u, 0x000E2080u, 0x03C82080u, 0xFA082080u, 0x82082080u};

inline int ContinuationCount(uint8_t lead) {
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    return 5;
}

// Decodes one sequence without surrogate combining.
uint32_t DecodeOne(const uint8_t* p, const uint8_t** next) {
    uint8_t lead = p[0];
    if (lead < 0xC0) {
        *next = p + 1;
        return XQString_Windows1252ToUnicode(lead);
    }
    int extra = ContinuationCount(lead);
    uint32_t value = lead;
    for (int i = 1; i <= extra; ++i) {
        uint8_t b = p[i];
        if ((b & 0xC0) != 0x80) {
            *next = p + 1;
            return lead;  // 0xC0 and above are their own Windows-1252 code points
        }
        value = (value << 6) + b;
    }
    *next = p + extra + 1;
    return value - kOffsets[extra];
}

}  // namespace

uint32_t XQString_Windows1252ToUnicode(uint8_t byte) {
    return (byte >= 0x80 && byte < 0xA0) ? kWindows1252[byte - 0x80] : byte;
}

uint32_t XQString_DecodeUtf8(const char* text, const char** next, int combineSurrogates) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(text);
    const uint8_t* after = p;
    uint32_t value = DecodeOne(p, &after);
    if (combineSurrogates && value >= 0xD800 && value <= 0xDBFF && *after >= 0xC0) {
        const uint8_t* afterLow = after;
        uint32_t low = DecodeOne(after, &afterLow);
        if (low >= 0xDC00 && low <= 0xDFFF) {
            value = 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00);
            after = afterLow;
        }
    }
    if (next != nullptr) *next = reinterpret_cast<const char*>(after);
    return value;
}

char* XQString_EncodeUtf8(char* buffer, uint32_t c) {
    uint8_t* p = reinterpret_cast<uint8_t*>(buffer);
    if (c < 0x80) {
        *p++ = static_cast<uint8_t>(c);
        return reinterpret_cast<char*>(p);
    }
    int size = XQString_Utf8SizeOf(c);
    static constexpr uint8_t kLeadMarks[7] = {0, 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    for (int i = size - 1; i > 0; --i) {
        p[i] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    p[0] = static_cast<uint8_t>(kLeadMarks[size] | c);
    return reinterpret_cast<char*>(p + size);
}
