// Floating-point numbers as text: digit generation in decimal and power-of-two bases, rounding,
// and the layout in fixed, exponent and general forms.
#include "engine/base/atomic/string/float_format.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/base/atomic/string/number_format.h"
#include "engine/base/stream/string_builder.h"

namespace {

int BitsPerDigit(int32_t base) {
    switch (base) {
        case 2:
            return 1;
        case 4:
            return 2;
        case 8:
            return 3;
        case 16:
            return 4;
        case 32:
            return 5;
        default:
            return 0;
    }
}

uint64_t BitsOf(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    return bits;
}

// Zero and the special values; returns true when `value` is one of them.
bool SpecialDigits(char* buffer, int32_t size, int32_t* exponent, double value) {
    const uint64_t bits = BitsOf(value);
    const uint64_t magnitude = bits & 0x7FFFFFFFFFFFFFFFull;
    const char* text = nullptr;
    if (magnitude == 0) {
        text = "0";
    } else if ((magnitude >> 52) == 0x7FF) {
        const uint64_t fraction = magnitude & 0xFFFFFFFFFFFFFull;
        text = fraction == 0 ? "1#INF" : fraction == 0x8000000000000ull ? "1#QNAN" : "1#SNAN";
    }
    if (text == nullptr) return false;
    int32_t n = 0;
    while (text[n] != 0 && n < size - 1) {
        buffer[n] = text[n];
        ++n;
    }
    buffer[n] = 0;
    *exponent = 0;
    return true;
}

using U128 = unsigned __int128;

constexpr uint64_t kPowersOf10[20] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull,
                                      1000000000000000ull,
                                      10000000000000000ull,
                                      100000000000000000ull,
                                      1000000000000000000ull,
                                      10000000000000000000ull};

// Bits needed to hold `v`.
inline int BitWidth(U128 v) {
    const uint64_t high = static_cast<uint64_t>(v >> 64);
    if (high != 0) return 128 - __builtin_clzll(high);
    const uint64_t low = static_cast<uint64_t>(v);
    return low != 0 ? 64 - __builtin_clzll(low) : 0;
}

// The common case of ScientificDigits without the general conversion: a normal |value| whose
// value x 10^d (d the decimal places that leave `significant` integer digits) is an exact ratio
// of 128-bit integers. Rounds half to even on the exact value, as the general conversion does.
// Returns 0 when the value is outside that range.
int32_t ScientificDigitsExact(char* out, int32_t size, int32_t* exponent, double value, int32_t significant) {
    if (significant < 1 || significant > 18 || significant > size - 1) return 0;
    const uint64_t bits = BitsOf(value);
    const int stored = static_cast<int>((bits >> 52) & 0x7FF);
    if (stored == 0 || stored == 0x7FF) return 0;
    const uint64_t m = (bits & 0xFFFFFFFFFFFFFull) | (1ull << 52);
    const int binary = stored - 1075;  // |value| = m x 2^binary
    // floor(log10(2^(stored - 1023))): the decimal exponent or one below it.
    int32_t e = ((stored - 1023) * 78913) >> 18;
    const int32_t d = significant - 1 - e;
    if (d > 19 || d < -19) return 0;
    U128 num = m, den = 1;
    if (d >= 0) {
        num *= kPowersOf10[d];
    } else {
        den = kPowersOf10[-d];
    }
    if (binary >= 0) {
        if (BitWidth(num) + binary > 127) return 0;
        num <<= binary;
    } else {
        if (BitWidth(den) - binary > 127) return 0;
        den <<= -binary;
    }
    U128 q, r;
    if (d >= 0) {
        // den is a power of two.
        q = num >> (-binary > 0 ? -binary : 0);
        r = num & (den - 1);
    } else {
        q = num / den;
        r = num % den;
    }
    // cmp: the dropped fraction against one half (-1 below, 0 equal, 1 above).
    int cmp = r == 0 ? -1 : (r << 1) < den ? -1 : (r << 1) == den ? 0 : 1;
    bool inexact = r != 0;
    if (q >= kPowersOf10[significant]) {
        // The decimal exponent is one higher: drop one more digit.
        const uint32_t digit = static_cast<uint32_t>(q % 10);
        q /= 10;
        ++e;
        cmp = digit > 5 ? 1 : digit < 5 ? -1 : (inexact ? 1 : 0);
        inexact = inexact || digit != 0;
    }
    if ((q >> 64) != 0) return 0;
    uint64_t digits = static_cast<uint64_t>(q);
    if (digits < kPowersOf10[significant - 1] || digits >= kPowersOf10[significant]) return 0;
    if (cmp > 0 || (cmp == 0 && (digits & 1) != 0)) ++digits;
    if (digits == kPowersOf10[significant]) {
        digits = kPowersOf10[significant - 1];
        ++e;
    }
    for (int32_t i = significant - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    out[significant] = 0;
    *exponent = e;
    return significant;
}

}  // namespace

// Decimal digits of |value| with `significant` digits, correctly rounded (0 < significant).
int32_t XQNumber_ScientificDigits(char* out, int32_t size, int32_t* exponent, double value, int32_t significant) {
    const int32_t fast = ScientificDigitsExact(out, size, exponent, value, significant);
    if (fast != 0) return fast;
    char text[400];
    if (value < 0) value = -value;
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, significant - 1);
    int32_t n = 0;
    const char* p = text;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && n < size - 1) out[n++] = *p;
    }
    int32_t e = 0;
    if (p < result.ptr && *p == 'e') std::from_chars(p[1] == '+' ? p + 2 : p + 1, result.ptr, e);
    out[n] = 0;
    *exponent = e;
    return n;
}

namespace {

inline uint32_t Widen(char c, bool fullWidth) {
    uint32_t u = static_cast<uint8_t>(c);
    return fullWidth && u >= 0x21 && u <= 0x7E ? u + 0xFEE0 : u;
}

// Collects output characters and appends them in one call (as 8-bit text when all are ASCII).
struct Out {
    Out(XQSTRING* builder, bool full) : s(builder), fullWidth(full) {}
    XQSTRING* s;
    bool fullWidth;
    char narrow[128];  // left uninitialised: only the first n are read
    char32_t wide[128];
    int n = 0;
    bool isNarrow = true;
    void Put(uint32_t c) {
        if (n == 128) Flush();
        if (isNarrow && c >= 0x80) {
            for (int i = 0; i < n; ++i) wide[i] = static_cast<uint8_t>(narrow[i]);
            isNarrow = false;
        }
        if (isNarrow) {
            narrow[n++] = static_cast<char>(c);
        } else {
            wide[n++] = c;
        }
    }
    void Char(char c) { Put(Widen(c, fullWidth)); }
    void Flush() {
        if (n > 0) {
            if (isNarrow) {
                s->Append8(narrow, n);
            } else {
                s->Append32(wide, n);
            }
        }
        n = 0;
        isNarrow = true;
    }
};

}  // namespace

char* XQNumber_RoundDigits(char* digits, int32_t count, int32_t maximum, int32_t* exponent, int32_t precision,
                           const XQNUMBER_FORMAT* o) {
    int32_t e = *exponent;
    char* d = digits;
    int32_t n = count;
    while (n > 0 && *d == '0') {
        ++d;
        --n;
        --e;
    }
    int32_t keep;
    if (o->exponentForm || o->generalForm) {
        keep = precision + 1;
    } else if (o->significantDigits) {
        keep = e < 0 ? precision + 1 + e : (e >= precision ? e + 1 : precision);
    } else {
        keep = precision + 1 + e;
    }
    if (!o->digitLimit && n > maximum) maximum = n - 2;
    if (keep > maximum + 1) keep = maximum + 1;
    if (keep < 0) keep = 0;
    const int radix = o->base;
    if (keep < n) {
        if (o->rounding && d[keep] - '0' + radix / 2 >= radix) {
            int32_t i = keep - 1;
            for (; i >= 0; --i) {
                if (d[i] - '0' + 1 < radix) {
                    d[i] = static_cast<char>(d[i] + 1);
                    break;
                }
                d[i] = '0';
            }
            if (i < 0) {
                // The first digit overflowed: the value rounds up to 1 x radix^(e + 1).
                d = digits;
                d[0] = '1';
                keep = 1;
                ++e;
            }
        }
        n = keep;
    }
    while (n > 1 && d[n - 1] == '0') --n;
    if (n <= 0 || (n == 1 && d[0] == '0')) {
        digits[0] = '0';
        digits[1] = 0;
        *exponent = 0;
        return digits;
    }
    if (d != digits) std::memmove(digits, d, static_cast<size_t>(n));
    digits[n] = 0;
    *exponent = e;
    return digits;
}

const char* XQNumber_RadixDigits(char* buffer, int32_t size, int32_t* exponent, double value, int32_t precision,
                                 const XQNUMBER_FORMAT* o) {
    const int k = BitsPerDigit(o->base);
    const uint64_t bits = BitsOf(value);
    const int stored = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t significand = bits & 0xFFFFFFFFFFFFFull;
    int c = stored - 1023;
    if (stored == 0) {
        c = -1022;
    } else {
        significand |= 1ull << 52;
    }
    int e = c >= 0 ? c / k : -((-c + k - 1) / k);
    int s = c - k * e;
    significand <<= s;
    int32_t n = 0;
    const uint64_t mask = (1ull << 52) - 1;
    buffer[n++] = static_cast<char>('0' + (significand >> 52));
    uint64_t fraction = significand & mask;
    while (fraction != 0 && n < size - 1) {
        fraction *= static_cast<uint64_t>(o->base);
        buffer[n++] = static_cast<char>('0' + (fraction >> 52));
        fraction &= mask;
    }
    buffer[n] = 0;
    int32_t exp = e;
    char* digits = XQNumber_RoundDigits(buffer, n, 128, &exp, precision, o);
    for (char* p = digits; *p != 0; ++p) {
        if (*p > '9') *p = static_cast<char>(*p - '0' - 10 + (o->upperCase ? 'A' : 'a'));
    }
    *exponent = exp;
    return digits;
}

const char* XQNumber_DecimalDigits(char* buffer, int32_t size, int32_t* exponent, double value, int32_t precision,
                                   const XQNUMBER_FORMAT* o) {
    if (SpecialDigits(buffer, size, exponent, value)) return buffer;
    int32_t significant = size - 1;
    if (significant > 20 || o->digitLimit) significant = significant > 20 ? 20 : significant;
    // Generating digits costs time by the digit: ask for the digits the layout keeps and three
    // more, which decide the rounding.
    int binary = 0;
    std::frexp(value, &binary);
    const int32_t decimalExponent = static_cast<int32_t>(std::floor((binary - 1) * 0.30102999566398120)) + 1;
    int32_t wanted;
    if (o->exponentForm || o->generalForm) {
        wanted = precision + 1;
    } else if (o->significantDigits) {
        wanted = precision + 1;
    } else {
        wanted = decimalExponent + 1 + precision;
    }
    wanted += 3;
    if (wanted < 4) wanted = 4;
    if (wanted < significant) significant = wanted;
    int32_t e = 0;
    int32_t n = XQNumber_ScientificDigits(buffer, size, &e, value, significant);
    char* digits = XQNumber_RoundDigits(buffer, n, 16, &e, precision, o);
    *exponent = e;
    return digits;
}

const char* XQNumber_ExactDecimalDigits(char* buffer, int32_t size, int32_t* exponent, double value, int32_t precision,
                                        const XQNUMBER_FORMAT* o) {
    if (SpecialDigits(buffer, size, exponent, value)) return buffer;
    int32_t significant = size - 1;
    if (o->digitLimit && significant > 34) significant = 34;
    if (significant > 390) significant = 390;
    int32_t e = 0;
    int32_t n = XQNumber_ScientificDigits(buffer, size, &e, value, significant);
    char* digits = XQNumber_RoundDigits(buffer, n, 16, &e, precision, o);
    *exponent = e;
    return digits;
}

void XQSTRING::AppendDigits(const char* digits, int32_t e, const XQNUMBER_FORMAT* o, int32_t p) {
    Out out(this, o->fullWidth != 0);
    const int32_t length = static_cast<int32_t>(std::strlen(digits));
    const int k = BitsPerDigit(o->base);
    const bool general = o->generalForm != 0;
    bool exponentForm = o->exponentForm != 0;
    bool zeroAsFraction = false;
    if (length >= 2 && digits[1] == '#') {
        if (p < length) p = length;
    } else if (!exponentForm && general) {
        if (e <= -4 || e >= p) {
            exponentForm = true;
        } else {
            if (length == 1 && digits[0] == '0') {
                e = -1;
                zeroAsFraction = true;
            }
            if (e < 0 && !zeroAsFraction) p += -e;
        }
    }
    int32_t next = 0;  // next digit to write
    auto digitsLeft = [&] { return next < length; };
    if (exponentForm) {
        out.Char(digits[next++]);
        if (!(general && !digitsLeft())) {
            out.Put(o->decimalSeparator);
            int32_t written = 0;
            while (written < p && digitsLeft()) {
                out.Char(digits[next++]);
                ++written;
            }
            if (!general) {
                for (; written < p; ++written) out.Char('0');
            }
        }
        char letter = k == 0 ? 'e' : (o->base == 32 ? 'z' : 'p');
        if (o->upperCase) letter = static_cast<char>(letter - 32);
        out.Char(letter);
        int64_t exponent = k == 0 ? e : static_cast<int64_t>(e) * k;
        if (exponent < 0) {
            out.Char('-');
        } else if (!general) {
            out.Char('+');
        }
        uint64_t magnitude = exponent < 0 ? static_cast<uint64_t>(-exponent) : static_cast<uint64_t>(exponent);
        char text[24];
        int n = 0;
        do {
            text[n++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0 || n < (general ? 1 : 3));
        while (n > 0) out.Char(text[--n]);
        out.Flush();
        return;
    }
    const int32_t i = o->minimumDigits;
    const int32_t g = o->groupSize;
    int32_t zeros, integerPositions;
    if (e >= 0) {
        if (o->significantDigits) p = e + 1 >= p ? 0 : p - (e + 1);
        zeros = i - e - 1 > 0 ? i - e - 1 : 0;
        integerPositions = zeros + e + 1;
    } else {
        zeros = i - e - 1;
        integerPositions = i;
    }
    if (zeroAsFraction) {
        // The digit "0" is laid out as if its exponent were -1.
        zeros = i;
        integerPositions = i;
    }
    for (int32_t pos = integerPositions; pos > 0; --pos) {
        if (zeros > 0) {
            out.Char('0');
            --zeros;
        } else if (digitsLeft()) {
            out.Char(digits[next++]);
        } else {
            out.Char('0');
        }
        if (pos > 1 && g != 0 && (pos - 1) % g == 0) out.Put(o->groupSeparator);
    }
    bool separator;
    if (general && !digitsLeft()) {
        separator = o->decimalPoint != 0;
    } else {
        separator = p != 0 || o->decimalPoint != 0;
    }
    if (!separator) {
        out.Flush();
        return;
    }
    out.Put(o->decimalSeparator);
    int32_t written = 0;
    while (zeros > 0 && written < p) {
        out.Char('0');
        --zeros;
        ++written;
    }
    while (written < p && digitsLeft()) {
        out.Char(digits[next++]);
        ++written;
    }
    if (!general) {
        for (; written < p; ++written) out.Char('0');
    }
    if (written == 0 && (!general || o->decimalPoint)) out.Char('0');
    out.Flush();
}

namespace {

void AppendFloating(XQSTRING* s, double value, bool wide, const XQNUMBER_FORMAT* options) {
    XQNUMBER_FORMAT defaults;
    const XQNUMBER_FORMAT* o = options != nullptr ? options : &defaults;
    const int k = BitsPerDigit(o->base);
    int32_t precision = o->precision;
    if (precision < 0) precision = k != 0 ? (wide ? 53 : 24) / k : (wide ? 16 : 8);
    char buffer[400];
    int32_t exponent = 0;
    const char* digits;
    const uint64_t bits = BitsOf(value);
    const bool finite = ((bits >> 52) & 0x7FF) != 0x7FF;
    if (k != 0 && finite) {
        digits = XQNumber_RadixDigits(buffer, wide ? 343 : 48, &exponent, value, precision, o);
    } else if (!wide) {
        digits = XQNumber_DecimalDigits(buffer, 48, &exponent, value, precision, o);
    } else if (o->exactDigits) {
        digits = XQNumber_ExactDecimalDigits(buffer, 343, &exponent, value, precision, o);
    } else {
        digits = XQNumber_DecimalDigits(buffer, 21, &exponent, value, precision, o);
    }
    bool negative = (bits >> 63) != 0;
    if (digits[0] == '0' && digits[1] == 0 && !o->negativeZero) negative = false;
    const bool full = o->fullWidth != 0;
    s->AppendNumberText(negative ? o->negativePrefix : o->positivePrefix, full);
    if (o->radixPrefix && k != 0) {
        static const char16_t* const kLower[6] = {u"", u"0b", u"0q", u"0o", u"0x", u"0y"};
        static const char16_t* const kUpper[6] = {u"", u"0B", u"0Q", u"0O", u"0X", u"0Y"};
        s->AppendNumberText(o->upperCase ? kUpper[k] : kLower[k], full);
    }
    s->AppendDigits(digits, exponent, o, precision);
    s->AppendNumberText(negative ? o->negativeSuffix : o->positiveSuffix, full);
}

}  // namespace

void XQSTRING::AppendFloat32(const float* value, const XQNUMBER_FORMAT* options) {
    if (value != nullptr) AppendFloating(this, static_cast<double>(*value), false, options);
}

void XQSTRING::AppendFloat64(const double* value, const XQNUMBER_FORMAT* options) {
    if (value != nullptr) AppendFloating(this, *value, true, options);
}
