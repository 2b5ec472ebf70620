// The digit writer and the to-text handlers of numbers, booleans, characters, vectors, GUIDs and
// name hashes.
#include <atomic>

#include "engine/base/atomic/string/float_format.h"
#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/atomic/string/number_format.h"
#include "engine/base/atomic/string/uint128.h"
#include "engine/base/stream/string_builder.h"

namespace {

using U128 = unsigned __int128;

constexpr uint32_t kFileTag = XQHash_Const8("format_handlers.cpp");

inline U128 Wide(const XQUINT128& v) { return (static_cast<U128>(v.high) << 64) | v.low; }

// Writes digits least significant first from the end of `buffer`; returns the first unit used.
template <class C, class V>
C* WriteDigits(C* end, C* limit, V value, uint32_t base, bool upperCase, int32_t minimumDigits, int32_t groupSize,
               C separator, uint32_t digitOffset) {
    static const char kLower[] = "0123456789abcdef";
    static const char kUpper[] = "0123456789ABCDEF";
    const char* set = upperCase ? kUpper : kLower;
    C* p = end;
    int32_t digits = 0;
    while (p > limit) {
        if (groupSize > 0 && digits > 0 && digits % groupSize == 0) {
            *--p = separator;
            if (p == limit) break;
        }
        uint32_t d = static_cast<uint32_t>(value % base);
        value /= base;
        uint32_t c = static_cast<uint8_t>(set[d]);
        if (digitOffset != 0) c = c <= '9' ? c - '0' + 0xFF10 : (c >= 'a' ? c - 'a' + 0xFF41 : c - 'A' + 0xFF21);
        *--p = static_cast<C>(c);
        ++digits;
        if (value == 0 && digits >= minimumDigits) break;
    }
    return p;
}

// Decimal and hexadecimal digits without grouping, the common case, with constant divisors.
template <uint32_t Base, class V>
char* PlainDigits(char* end, V value, bool upperCase, int32_t minimumDigits) {
    const char* set = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    char* p = end;
    int32_t digits = 0;
    do {
        *--p = set[static_cast<uint32_t>(value % Base)];
        value /= Base;
        ++digits;
    } while (value != 0 || digits < minimumDigits);
    return p;
}

template <class V>
void AppendDigitsOf(XQSTRING* s, V value, int32_t base, bool upperCase, int32_t minimumDigits, int32_t groupSize,
                    char16_t separator, bool fullWidth) {
    if (base < 2 || base > 16) return;
    constexpr int kUnits = 257;
    if (minimumDigits > kUnits) minimumDigits = kUnits;
    if (!fullWidth && groupSize <= 0 && (base == 10 || base == 16)) {
        char buffer[kUnits];
        char* first = base == 10 ? PlainDigits<10>(buffer + kUnits, value, upperCase, minimumDigits)
                                 : PlainDigits<16>(buffer + kUnits, value, upperCase, minimumDigits);
        s->AppendFast8(first, static_cast<int32_t>(buffer + kUnits - first));
        return;
    }
    if (!fullWidth && separator < 0x80) {
        char buffer[kUnits];
        char* first = WriteDigits(buffer + kUnits, buffer, value, static_cast<uint32_t>(base), upperCase, minimumDigits,
                                  groupSize, static_cast<char>(separator), 0);
        s->Append8(first, static_cast<int32_t>(buffer + kUnits - first));
        return;
    }
    char16_t buffer[kUnits];
    char16_t* first = WriteDigits(buffer + kUnits, buffer, value, static_cast<uint32_t>(base), upperCase, minimumDigits,
                                  groupSize, separator, fullWidth ? 1u : 0u);
    s->Append16(first, static_cast<int32_t>(buffer + kUnits - first));
}

void AppendNumber(XQSTRING* s, U128 value, int32_t base, bool upperCase, int32_t minimumDigits, int32_t groupSize,
                  char16_t separator, bool fullWidth) {
    if ((value >> 64) == 0) {
        AppendDigitsOf(s, static_cast<uint64_t>(value), base, upperCase, minimumDigits, groupSize, separator,
                       fullWidth);
    } else {
        AppendDigitsOf(s, value, base, upperCase, minimumDigits, groupSize, separator, fullWidth);
    }
}

// Integer rules shared by the integer handlers. `bits` is the value's two's-complement width
// for negative values in bases other than 10 (32-bit values are sign-extended to 64).
void FormatInteger(XQSTRING* s, U128 magnitude, bool negative, U128 bits, const XQNUMBER_FORMAT& f) {
    const bool full = f.fullWidth != 0;
    if (negative && f.base == 10) {
        s->AppendNumberText(f.negativePrefix, full);
        AppendNumber(s, magnitude, f.base, f.upperCase, f.minimumDigits, f.groupSize, f.groupSeparator, full);
        s->AppendNumberText(f.negativeSuffix, full);
        return;
    }
    s->AppendNumberText(f.positivePrefix, full);
    AppendNumber(s, negative ? bits : magnitude, f.base, f.upperCase, f.minimumDigits, f.groupSize, f.groupSeparator,
                 full);
    s->AppendNumberText(f.positiveSuffix, full);
}

void FloatStyle32(XQSTRING* s, float v, XQNUMBER_FORMAT& f) {
    if (f.precision < 0) f.precision = f.kind == XQNUMBER_KIND_R ? 8 : 6;
    s->AppendFloat32(&v, &f);
}

void FloatStyle64(XQSTRING* s, double v, XQNUMBER_FORMAT& f) {
    if (f.precision < 0) f.precision = f.kind == XQNUMBER_KIND_R ? 16 : 6;
    s->AppendFloat64(&v, &f);
}

void Unsigned64(XQSTRING* s, uint64_t v, const char16_t* format) {
    XQNUMBER_FORMAT f;
    XQNumberFormat_Parse(&f, format);
    if (f.floatingStyle) {
        FloatStyle64(s, static_cast<double>(v), f);
        return;
    }
    FormatInteger(s, v, false, 0, f);
}

std::atomic<const char* (*)(uint32_t)> g_nameHashResolver{nullptr};

void AppendHexDigits(XQSTRING* s, U128 value, int digits, bool upperCase) {
    AppendDigitsOf(s, value, 16, upperCase, digits, 0, u',', false);
}

}  // namespace

void XQSTRING::AppendInteger128(const XQUINT128* value, int32_t base, bool upperCase, int32_t minimumDigits,
                                int32_t groupSize, char16_t groupSeparator, bool fullWidth) {
    if (value == nullptr) return;
    AppendNumber(this, Wide(*value), base, upperCase, minimumDigits, groupSize, groupSeparator, fullWidth);
}

void XQSTRING::AppendInteger64(uint64_t value, int32_t base, bool upperCase, int32_t minimumDigits, int32_t groupSize,
                               char16_t groupSeparator, bool fullWidth) {
    AppendDigitsOf(this, value, base, upperCase, minimumDigits, groupSize, groupSeparator, fullWidth);
}

void XQSTRING::AppendSignedInteger(int64_t value, int32_t base, int32_t minimumDigits) {
    if (value < 0) Append8("-", 1);
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    AppendDigitsOf(this, magnitude, base, false, minimumDigits, 0, u',', false);
}

void XQSTRING::AppendNumberText(const char16_t* text, bool fullWidth) {
    if (text == nullptr || text[0] == 0) return;
    if (!fullWidth) {
        Append16(text, -1);
        return;
    }
    for (const char16_t* p = text; *p != 0; ++p) {
        char16_t c = *p;
        if (c == 0x20) c = 0x3000;
        if (c >= 0x21 && c <= 0x7E) c = static_cast<char16_t>(c + 0xFEE0);
        Append16(&c, 1);
    }
}

void XQSTRING::AppendGuid(const XQUINT128* value) {
    if (value == nullptr) return;
    const U128 v = Wide(*value);
    static const int kGroups[5] = {8, 4, 4, 4, 12};
    int shift = 128;
    for (int g = 0; g < 5; ++g) {
        if (g > 0) Append8("-", 1);
        shift -= kGroups[g] * 4;
        U128 mask = (static_cast<U128>(1) << (kGroups[g] * 4)) - 1;
        AppendHexDigits(this, (v >> shift) & mask, kGroups[g], true);
    }
}

void XQSTRING::AppendFileGuid(const XQUINT128* value) {
    if (value == nullptr) return;
    const U128 v = Wide(*value);
    AppendHexDigits(this, (v >> 120) & 0xFF, 2, true);
    Append8("/", 1);
    AppendHexDigits(this, (v >> 112) & 0xFF, 2, true);
    Append8("/", 1);
    AppendGuid(value);
}

void XQSTRING::AppendWinGuid(const XQUINT128* value, bool upperCase) {
    if (value == nullptr) return;
    const uint64_t low = value->low, high = value->high;
    AppendHexDigits(this, low & 0xFFFFFFFFu, 8, upperCase);
    Append8("-", 1);
    AppendHexDigits(this, (low >> 32) & 0xFFFF, 4, upperCase);
    Append8("-", 1);
    AppendHexDigits(this, (low >> 48) & 0xFFFF, 4, upperCase);
    Append8("-", 1);
    for (int i = 0; i < 8; ++i) {
        if (i == 2) Append8("-", 1);
        AppendHexDigits(this, (high >> (i * 8)) & 0xFF, 2, upperCase);
    }
}

void XQFormat_Bool(XQSTRING* s, const void* value, const char16_t*) {
    if (*static_cast<const int32_t*>(value) != 0) {
        s->Append8("true", 4);
    } else {
        s->Append8("false", 5);
    }
}

void XQFormat_Char8(XQSTRING* s, const void* value, const char16_t* format) {
    s->AppendFormatted8(static_cast<const char*>(value), 1, format);
}

void XQFormat_Char16(XQSTRING* s, const void* value, const char16_t* format) {
    s->AppendFormatted16(static_cast<const char16_t*>(value), 1, format);
}

void XQFormat_String8(XQSTRING* s, const void* value, const char16_t* format) {
    const char* text = *static_cast<const char* const*>(value);
    if (format == nullptr && text != nullptr) {
        // No text rules: the text as it stands, the common case.
        s->AppendFast8(text, static_cast<int32_t>(__builtin_strlen(text)));
        return;
    }
    s->AppendFormatted8(text, 0, format);
}

void XQFormat_String16(XQSTRING* s, const void* value, const char16_t* format) {
    s->AppendFormatted16(*static_cast<const char16_t* const*>(value), 0, format);
}

void XQFormat_String32(XQSTRING* s, const void* value, const char16_t* format) {
    s->AppendFormatted32(*static_cast<const char32_t* const*>(value), 0, format);
}

namespace {

constexpr char kDigitPairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline int32_t DecimalDigitCount(uint64_t v) {
    int32_t n = 1;
    for (;;) {
        if (v < 10) return n;
        if (v < 100) return n + 1;
        if (v < 1000) return n + 2;
        if (v < 10000) return n + 3;
        v /= 10000;
        n += 4;
    }
}

// Writes the `count` decimal digits of `v` ending at `end`, two at a time.
inline void PutDecimal(char* end, uint64_t v) {
    while (v >= 100) {
        const uint32_t pair = static_cast<uint32_t>(v % 100) * 2;
        v /= 100;
        end -= 2;
        end[0] = kDigitPairs[pair];
        end[1] = kDigitPairs[pair + 1];
    }
    if (v >= 10) {
        end -= 2;
        end[0] = kDigitPairs[v * 2];
        end[1] = kDigitPairs[v * 2 + 1];
    } else {
        *--end = static_cast<char>('0' + v);
    }
}

// Decimal without a format: the sign and the digits, the common case. Written in place when the
// builder has room.
void PlainDecimal(XQSTRING* s, uint64_t magnitude, bool negative) {
    const int32_t digits = DecimalDigitCount(magnitude);
    const int32_t total = digits + (negative ? 1 : 0);
    char* out = s->ReserveFast8(total);
    char buffer[24];
    char* at = out != nullptr ? out : buffer;
    if (negative) at[0] = '-';
    PutDecimal(at + total, magnitude);
    if (out != nullptr) {
        s->CommitFast8(total);
    } else {
        s->Append8(buffer, total);
    }
}

// Hexadecimal digits, at least `minimumDigits` (at most 257), written in place when the builder
// has room.
void PlainHex(XQSTRING* s, uint64_t v, bool upperCase, int32_t minimumDigits) {
    const int32_t significant = v == 0 ? 1 : (67 - __builtin_clzll(v)) >> 2;
    const int32_t total = significant > minimumDigits ? significant : minimumDigits;
    char* out = s->ReserveFast8(total);
    if (out == nullptr) {
        AppendDigitsOf(s, v, 16, upperCase, minimumDigits, 0, u',', false);
        return;
    }
    const char* set = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    char* p = out + total;
    for (int32_t i = 0; i < significant; ++i) {
        *--p = set[v & 15];
        v >>= 4;
    }
    while (p > out) *--p = '0';
    s->CommitFast8(total);
}

// A format that is a hexadecimal letter and up to three digits ("X8", "x", "X16"): the
// hexadecimal handlers need no culture and no other option. Returns false for any other format.
inline bool PlainHexFormat(const char16_t* format, bool* upperCase, int32_t* minimumDigits) {
    if (format == nullptr || (format[0] != u'X' && format[0] != u'x')) return false;
    int32_t n = 0, i = 1;
    for (; i <= 3 && format[i] >= u'0' && format[i] <= u'9'; ++i) n = n * 10 + (format[i] - u'0');
    if (format[i] != u'}' && format[i] != 0) return false;
    *upperCase = format[0] == u'X';
    *minimumDigits = n > 0 ? n : 1;
    if (*minimumDigits > 257) *minimumDigits = 257;
    return true;
}

// Fixed notation with the default options: a null format (six decimals) or "F" / "f" with up to
// two digits of precision. Returns false for any other format.
inline bool PlainFixedFormat(const char16_t* format, int32_t* precision) {
    if (format == nullptr) {
        *precision = 6;
        return true;
    }
    if (format[0] != u'F' && format[0] != u'f') return false;
    int32_t n = 0, i = 1;
    for (; i <= 2 && format[i] >= u'0' && format[i] <= u'9'; ++i) n = n * 10 + (format[i] - u'0');
    if (format[i] != u'}' && format[i] != 0) return false;
    *precision = i == 1 ? 6 : n;
    return true;
}

const XQNUMBER_FORMAT kPlainFixed{};

// Writes a finite value in fixed notation with `precision` decimals straight into an 8-bit
// builder: the same digits and layout as the general writer with the default options. Returns
// false (nothing written) when the value, the culture or the builder needs the general writer.
bool PlainFixed(XQSTRING* s, double value, bool wide, int32_t precision) {
    uint64_t bits;
    __builtin_memcpy(&bits, &value, 8);
    if (((bits >> 52) & 0x7FF) == 0x7FF) return false;
    const char16_t separator = XQFormat_GetCurrentCulture()->decimalSeparator;
    if (separator >= 0x80 || s->GetCharSizeShift() != 0) return false;
    char buffer[48];
    int32_t e = 0;
    const char* digits = XQNumber_DecimalDigits(buffer, wide ? 21 : 48, &e, value, precision, &kPlainFixed);
    const bool negative = (bits >> 63) != 0 && !(digits[0] == '0' && digits[1] == 0);
    const int32_t length = static_cast<int32_t>(__builtin_strlen(digits));
    const int32_t integerDigits = e >= 0 ? e + 1 : 1;
    if (integerDigits > 64) return false;
    const int32_t total = (negative ? 1 : 0) + integerDigits + (precision > 0 ? 1 + precision : 0);
    char* out = s->ReserveFast8(total);
    if (out == nullptr) return false;
    char* o = out;
    if (negative) *o++ = '-';
    int32_t next = 0;
    if (e >= 0) {
        for (int32_t i = 0; i <= e; ++i) *o++ = next < length ? digits[next++] : '0';
    } else {
        *o++ = '0';
    }
    if (precision > 0) {
        *o++ = static_cast<char>(separator);
        int32_t written = 0;
        for (int32_t zeros = e < 0 ? -e - 1 : 0; zeros > 0 && written < precision; --zeros, ++written) *o++ = '0';
        for (; written < precision && next < length; ++written) *o++ = digits[next++];
        for (; written < precision; ++written) *o++ = '0';
    }
    s->CommitFast8(total);
    return true;
}

}  // namespace

void XQFormat_Int32(XQSTRING* s, const void* value, const char16_t* format) {
    const int32_t v = *static_cast<const int32_t*>(value);
    if (format == nullptr && XQFormat_GetCurrentCulture() == &XQFormat_DefaultCulture) {
        PlainDecimal(s, v < 0 ? 0 - static_cast<uint32_t>(v) : static_cast<uint32_t>(v), v < 0);
        return;
    }
    bool upperCase = false;
    int32_t minimumDigits = 1;
    if (PlainHexFormat(format, &upperCase, &minimumDigits)) {
        // Negative values as their 64-bit two's complement.
        PlainHex(s, static_cast<uint64_t>(static_cast<int64_t>(v)), upperCase, minimumDigits);
        return;
    }
    XQNUMBER_FORMAT f;
    XQNumberFormat_Parse(&f, format);
    if (f.floatingStyle) {
        FloatStyle32(s, static_cast<float>(v), f);
        return;
    }
    const int64_t wide = v;
    const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(wide) : static_cast<uint64_t>(wide);
    FormatInteger(s, magnitude, v < 0, static_cast<uint64_t>(wide), f);
}

void XQFormat_Int64(XQSTRING* s, const void* value, const char16_t* format) {
    const int64_t v = *static_cast<const int64_t*>(value);
    if (format == nullptr && XQFormat_GetCurrentCulture() == &XQFormat_DefaultCulture) {
        PlainDecimal(s, v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v), v < 0);
        return;
    }
    XQNUMBER_FORMAT f;
    XQNumberFormat_Parse(&f, format);
    if (f.floatingStyle) {
        FloatStyle64(s, static_cast<double>(v), f);
        return;
    }
    const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    FormatInteger(s, magnitude, v < 0, static_cast<uint64_t>(v), f);
}

void XQFormat_Int128(XQSTRING* s, const void* value, const char16_t* format) {
    const U128 bits = Wide(*static_cast<const XQUINT128*>(value));
    const bool negative = (bits >> 127) != 0;
    const U128 magnitude = negative ? 0 - bits : bits;
    XQNUMBER_FORMAT f;
    XQNumberFormat_Parse(&f, format);
    if (f.floatingStyle) {
        // The low 64 bits of the magnitude take the unsigned 64-bit path.
        Unsigned64(s, static_cast<uint64_t>(magnitude), format);
        return;
    }
    FormatInteger(s, magnitude, negative, bits, f);
}

void XQFormat_UInt32(XQSTRING* s, const void* value, const char16_t* format) {
    const uint32_t v = *static_cast<const uint32_t*>(value);
    if (format == nullptr && XQFormat_GetCurrentCulture() == &XQFormat_DefaultCulture) {
        PlainDecimal(s, v, false);
        return;
    }
    bool upperCase = false;
    int32_t minimumDigits = 1;
    if (PlainHexFormat(format, &upperCase, &minimumDigits)) {
        PlainHex(s, v, upperCase, minimumDigits);
        return;
    }
    XQNUMBER_FORMAT f;
    XQNumberFormat_Parse(&f, format);
    if (f.floatingStyle) {
        FloatStyle32(s, static_cast<float>(v), f);
        return;
    }
    FormatInteger(s, v, false, 0, f);
}

void XQFormat_UInt64(XQSTRING* s, const void* value, const char16_t* format) {
    Unsigned64(s, *static_cast<const uint64_t*>(value), format);
}

void XQFormat_UInt128(XQSTRING* s, const void* value, const char16_t* format) {
    const XQUINT128* v = static_cast<const XQUINT128*>(value);
    if (format != nullptr) {
        // A layout is chosen when the format text (up to its 0 unit) is the whole or a beginning
        // of its name.
        static const char16_t* const kNames[4] = {u"guid", u"file_guid", u"win_guid", u"WIN_GUID"};
        for (int n = 0; n < 4; ++n) {
            const char16_t* name = kNames[n];
            int i = 0;
            while (format[i] != 0 && name[i] != 0 && format[i] == name[i]) ++i;
            if (format[i] != 0) continue;
            if (n == 0) s->AppendGuid(v);
            if (n == 1) s->AppendFileGuid(v);
            if (n == 2) s->AppendWinGuid(v, false);
            if (n == 3) s->AppendWinGuid(v, true);
            return;
        }
    }
    XQNUMBER_FORMAT f;
    XQNumberFormat_Parse(&f, format);
    if (f.floatingStyle) {
        Unsigned64(s, v->low, format);
        return;
    }
    FormatInteger(s, Wide(*v), false, 0, f);
}

void XQFormat_Float(XQSTRING* s, const void* value, const char16_t* format) {
    int32_t precision = 0;
    if (PlainFixedFormat(format, &precision) &&
        PlainFixed(s, static_cast<double>(*static_cast<const float*>(value)), false, precision))
        return;
    XQNUMBER_FORMAT f;
    XQNumberFormat_Parse(&f, format);
    FloatStyle32(s, *static_cast<const float*>(value), f);
}

void XQFormat_Double(XQSTRING* s, const void* value, const char16_t* format) {
    int32_t precision = 0;
    if (PlainFixedFormat(format, &precision) && PlainFixed(s, *static_cast<const double*>(value), true, precision))
        return;
    XQNUMBER_FORMAT f;
    XQNumberFormat_Parse(&f, format);
    FloatStyle64(s, *static_cast<const double*>(value), f);
}

void XQFormat_Vector4(XQSTRING* s, const void* value, const char16_t* format) {
    const float* v = static_cast<const float*>(value);
    s->Append8("[", 1);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) s->Append8(",", 1);
        XQFormat_Float(s, v + i, format);
    }
    s->Append8("]", 1);
}

void XQFormat_SetNameHashResolver(const char* (*resolver)(uint32_t hash)) {
    g_nameHashResolver.store(resolver, std::memory_order_release);
}

const char* XQFormat_ResolveNameHash(uint32_t hash) {
    const char* (*resolver)(uint32_t) = g_nameHashResolver.load(std::memory_order_acquire);
    return resolver != nullptr ? resolver(hash) : nullptr;
}

void XQFormat_NameHash(XQSTRING* s, const void* value, const char16_t*) {
    const uint32_t hash = *static_cast<const uint32_t*>(value);
    const char* text = XQFormat_ResolveNameHash(hash);
    if (text != nullptr && text[0] != 0) {
        s->Append8(text, -1);
        return;
    }
    s->Append8("<crc>", 5);
    AppendHexDigits(s, hash, 8, false);
    s->Append8("</crc>", 6);
}

void XQString_FormatBuilderArgument(XQSTRING* s, const void* value, const char16_t* format) {
    const XQSTRING* argument = static_cast<const XQSTRING*>(value);
    if (argument == nullptr || argument->GetLength() == 0 || argument->GetBuffer() == nullptr) return;
    switch (argument->GetCharSizeShift()) {
        case 0:
            s->AppendFormatted8(static_cast<const char*>(argument->GetBuffer()), argument->GetLength(), format);
            break;
        case 1:
            s->AppendFormatted16(static_cast<const char16_t*>(argument->GetBuffer()), argument->GetLength(), format);
            break;
        default:
            s->AppendFormatted32(static_cast<const char32_t*>(argument->GetBuffer()), argument->GetLength(), format);
            break;
    }
}

int32_t XQString_IntegerToText8(char* buffer, int32_t size, int64_t value, int32_t base, int32_t minimumDigits) {
    if (buffer == nullptr || size <= 0) return 0;
    XQSTRING s(buffer, static_cast<uint64_t>(size), 1);
    s.AppendSignedInteger(value, base, minimumDigits);
    return s.GetLength();
}

int32_t XQString_IntegerToText16(char16_t* buffer, int32_t size, int64_t value, int32_t base, int32_t minimumDigits) {
    if (buffer == nullptr || size <= 0) return 0;
    XQSTRING s(buffer, static_cast<uint64_t>(size) * 2, 2);
    s.AppendSignedInteger(value, base, minimumDigits);
    return s.GetLength();
}

static_assert(kFileTag != 0);

void XQFormat_NetworkAddress(XQSTRING* s, const void* value, const char16_t* format) {
    const XQNETWORK_ADDRESS* a = static_cast<const XQNETWORK_ADDRESS*>(value);
    bool address = false, port = false, second = false;
    for (const char16_t* p = format; p != nullptr && *p != 0 && *p != u'}'; ++p) {
        if (*p == u'I' || *p == u'i') address = true;
        if (*p == u'P' || *p == u'p') port = true;
        if (*p == u'V' || *p == u'v') second = true;
    }
    // No format text writes every part; a format text naming none writes nothing.
    if (format == nullptr) address = port = second = true;
    if (address) {
        for (int i = 3; i >= 0; --i) {
            AppendDigitsOf(s, static_cast<uint64_t>((a->address >> (i * 8)) & 0xFF), 10, false, 1, 0, u',', false);
            if (i > 0) s->Append8(".", 1);
        }
    }
    if (port) {
        s->Append8(":", 1);
        AppendDigitsOf(s, static_cast<uint64_t>(a->port), 10, false, 1, 0, u',', false);
    }
    if (second) {
        s->Append8(":", 1);
        AppendDigitsOf(s, static_cast<uint64_t>(a->second), 10, false, 1, 0, u',', false);
    }
}
