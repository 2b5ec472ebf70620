// Text arguments: length limits, C and JSON escaping, case mapping; and the escape decoder.
#include <type_traits>

#include "engine/base/atomic/string/case_tables.h"
#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/string_helpers.h"
#include "engine/base/atomic/string/utf.h"
#include "engine/base/stream/string_builder.h"

namespace {

struct TextFormat {
    int32_t maximum = 2147483646;
    bool escapeC = false, escapeJson = false, lower = false, upper = false;
};

TextFormat ParseTextFormat(const char16_t* format) {
    TextFormat t;
    if (format == nullptr) return t;
    const char16_t* p = format;
    if (*p >= u'0' && *p <= u'9') {
        int64_t v = 0;
        while (*p >= u'0' && *p <= u'9') {
            if (v < 0x7FFFFFFF) v = v * 10 + (*p - u'0');
            ++p;
        }
        t.maximum = v > 2147483646 ? 2147483646 : static_cast<int32_t>(v);
    }
    for (; *p != 0 && *p != u'}'; ++p) {
        switch (*p) {
            case u'C':
            case u'c':
                t.escapeC = true;
                break;
            case u'J':
            case u'j':
                t.escapeJson = true;
                break;
            case u'L':
            case u'l':
                t.lower = true;
                break;
            case u'U':
            case u'u':
                t.upper = true;
                break;
            default:
                break;
        }
    }
    return t;
}

inline uint32_t NextUnit(const char*& p, const char* end, bool decode) {
    uint8_t b = static_cast<uint8_t>(*p);
    if (!decode || b < 0x80) {
        ++p;
        return b;
    }
    const char* next = p;
    uint32_t c = XQString_DecodeUtf8(p, &next, 1);
    p = next > end ? end : next;
    return c;
}
inline uint32_t NextUnit(const char16_t*& p, const char16_t* end, bool decode) {
    uint32_t c = *p++;
    if (decode && c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
        c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00u);
    return c;
}
inline uint32_t NextUnit(const char32_t*& p, const char32_t*, bool) { return static_cast<uint32_t>(*p++); }

inline bool IsHexDigit(uint32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void AppendHex(XQSTRING* s, uint32_t value, int digits) {
    char buffer[8];
    int n = 0;
    do {
        buffer[7 - n] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
        ++n;
    } while ((value != 0 || n < digits) && n < 8);
    s->Append8(buffer + 8 - n, n);
}

template <class C>
void AppendEscaped(XQSTRING* s, const C* text, int32_t length, uint32_t quote, bool json, uint32_t highestPlain) {
    if (s == nullptr || text == nullptr) return;
    if (length <= 0) length = XQString_GetLength(text);
    const C* p = text;
    const C* end = text + length;
    const bool decode = json && sizeof(C) < 4;
    bool afterNumeric = false;
    while (p < end) {
        // Runs of plain units are appended at once.
        const C* run = p;
        while (p < end) {
            uint32_t u = static_cast<uint32_t>(static_cast<std::make_unsigned_t<C>>(*p));
            if (u < 32 || u > highestPlain || u >= 0x80 || u == '\\' || u == quote || u == '`' ||
                (afterNumeric && IsHexDigit(u)))
                break;
            afterNumeric = false;
            ++p;
        }
        if (p > run) {
            if constexpr (sizeof(C) == 1) s->Append8(run, static_cast<int32_t>(p - run));
            if constexpr (sizeof(C) == 2) s->Append16(run, static_cast<int32_t>(p - run));
            if constexpr (sizeof(C) == 4) s->Append32(run, static_cast<int32_t>(p - run));
        }
        if (p >= end) break;
        const uint32_t c = NextUnit(p, end, decode);
        if (c == '\\' || c == quote || c == '`') {
            char pair[2] = {'\\', static_cast<char>(c)};
            s->Append8(pair, 2);
            afterNumeric = false;
            continue;
        }
        if (c >= 32 && c <= highestPlain && !(afterNumeric && IsHexDigit(c))) {
            s->AppendChar(c);
            afterNumeric = false;
            continue;
        }
        uint32_t letter = XQString_EscapeLetter(c);
        if (letter != 0 && !(afterNumeric && IsHexDigit(c))) {
            char pair[2] = {'\\', static_cast<char>(letter)};
            s->Append8(pair, 2);
            afterNumeric = false;
            continue;
        }
        if (c > 7) {
            if (json) {
                s->Append8(c < 0x10000 ? "\\u" : "\\U", 2);
                AppendHex(s, c, c < 0x10000 ? 4 : 8);
            } else {
                s->Append8("\\x", 2);
                AppendHex(s, c, 1);
            }
        } else {
            char octal[2] = {'\\', static_cast<char>('0' + c)};
            s->Append8(octal, 2);
        }
        afterNumeric = true;
    }
}

template <class C>
void AppendFormattedText(XQSTRING* s, const C* text, int32_t length, const char16_t* format) {
    if (text == nullptr) {
        s->Append8("(null)", 6);
        return;
    }
    if (format == nullptr && length <= 0) {
        if constexpr (sizeof(C) == 1) {
            s->AppendFast8(text, XQString_GetLength(text));
            return;
        }
    }
    const TextFormat t = ParseTextFormat(format);
    if (length <= 0) length = XQString_GetLengthBounded(text, t.maximum == 2147483646 ? 0 : t.maximum + 1);
    if (length > t.maximum) length = t.maximum;
    if (length <= 0) return;
    if (t.escapeC || t.escapeJson) {
        AppendEscaped(s, text, length, '"', t.escapeJson, 127);
        return;
    }
    if (t.upper || t.lower) {
        const C* p = text;
        const C* end = text + length;
        while (p < end) {
            uint32_t c = NextUnit(p, end, true);
            s->AppendChar(t.upper ? XQString_ToUpperChar(c) : XQString_ToLowerChar(c));
        }
        return;
    }
    if constexpr (sizeof(C) == 1) s->AppendFast8(text, length);
    if constexpr (sizeof(C) == 2) s->Append16(text, length);
    if constexpr (sizeof(C) == 4) s->Append32(text, length);
}

}  // namespace

uint32_t XQString_EscapeLetter(uint32_t c) {
    switch (c) {
        case 9:
            return 't';
        case 10:
            return 'n';
        case 11:
            return 'v';
        case 12:
            return 'f';
        case 13:
            return 'r';
        case '"':
            return '"';
        case '\'':
            return '\'';
        case '\\':
            return '\\';
        default:
            return 0;
    }
}

void XQString_AppendEscaped8(XQSTRING* s, const char* t, int32_t n, uint32_t q, bool j, uint32_t h) {
    AppendEscaped(s, t, n, q, j, h);
}
void XQString_AppendEscaped16(XQSTRING* s, const char16_t* t, int32_t n, uint32_t q, bool j, uint32_t h) {
    AppendEscaped(s, t, n, q, j, h);
}
void XQString_AppendEscaped32(XQSTRING* s, const char32_t* t, int32_t n, uint32_t q, bool j, uint32_t h) {
    AppendEscaped(s, t, n, q, j, h);
}

void XQSTRING::AppendFormatted8(const char* text, int32_t length, const char16_t* format) {
    AppendFormattedText(this, text, length, format);
}
void XQSTRING::AppendFormatted16(const char16_t* text, int32_t length, const char16_t* format) {
    AppendFormattedText(this, text, length, format);
}
void XQSTRING::AppendFormatted32(const char32_t* text, int32_t length, const char16_t* format) {
    AppendFormattedText(this, text, length, format);
}

const char* XQSTRING::AppendUnescaped(const char* text, uint32_t stop, int64_t maxBytes, bool binary) {
    if (text == nullptr) return nullptr;
    const char* p = text;
    const char* limit = maxBytes < 0 ? nullptr : text + maxBytes;
    auto left = [&](const char* q) { return limit == nullptr ? INT64_MAX : static_cast<int64_t>(limit - q); };
    auto digitValue = [](uint8_t c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return 99;
    };
    while (left(p) > 0) {
        const uint8_t c = static_cast<uint8_t>(*p);
        if (c == 0 || c == stop) break;
        if (c != '\\') {
            const char* run = p;
            while (left(p) > 0 && *p != 0 && static_cast<uint8_t>(*p) != stop && *p != '\\' &&
                   static_cast<uint8_t>(*p) < 0x80)
                ++p;
            if (p > run) {
                Append8(run, static_cast<int32_t>(p - run));
                continue;
            }
            const char* next = p;
            uint32_t cp = XQString_DecodeUtf8(p, &next, 1);
            p = limit != nullptr && next > limit ? limit : next;
            AppendChar(cp);
            continue;
        }
        // Escape.
        if (left(p) < 2 || p[1] == 0) {
            Append8("\\", 1);
            ++p;
            continue;
        }
        const uint8_t e = static_cast<uint8_t>(p[1]);
        char single = 0;
        switch (e) {
            case 'n':
            case '\n':
                single = '\n';
                break;
            case '"':
            case '\'':
            case '?':
            case '\\':
                single = static_cast<char>(e);
                break;
            case 'a':
                single = 7;
                break;
            case 'e':
                single = 27;
                break;
            case 'f':
                single = 12;
                break;
            case 'r':
                single = 13;
                break;
            case 't':
                single = 9;
                break;
            case 'v':
                single = 11;
                break;
            default:
                break;
        }
        if (single != 0) {
            Append8(&single, 1);
            p += 2;
            continue;
        }
        int radix = 0, maxDigits = 0;
        const char* digits = p + 1;
        if (e >= '0' && e <= '7') {
            radix = 8;
            maxDigits = 64;
        } else if ((e == 'x' || e == 'u' || e == 'U') && left(p) > 2 && digitValue(static_cast<uint8_t>(p[2])) < 16) {
            radix = 16;
            maxDigits = e == 'x' ? 16 : e == 'u' ? 4 : 8;
            digits = p + 2;
        } else if (e == 'b') {
            if (binary && left(p) > 2 && (p[2] == '0' || p[2] == '1')) {
                radix = 2;
                maxDigits = 64;
                digits = p + 2;
            } else {
                char backspace = 8;
                Append8(&backspace, 1);
                p += 2;
                continue;
            }
        }
        if (radix == 0) {
            // Not an escape: the backslash alone, then the unit as ordinary text.
            Append8("\\", 1);
            ++p;
            continue;
        }
        uint64_t value = 0;
        int n = 0;
        const char* q = digits;
        while (n < maxDigits && left(q) > 0 && digitValue(static_cast<uint8_t>(*q)) < radix) {
            value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(digitValue(static_cast<uint8_t>(*q)));
            ++q;
            ++n;
        }
        if (left(q) > 0 && *q == '`') ++q;
        AppendChar(static_cast<uint32_t>(value));
        p = q;
    }
    return p;
}
