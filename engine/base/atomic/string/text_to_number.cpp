#include "engine/base/atomic/string/text_to_number.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

// Powers of ten 10^0 to 10^308, each the correctly rounded double.
const double* PowersOfTen() {
    static const struct Table {
        double values[309];
        Table() {
            for (int k = 0; k < 309; ++k) {
                char text[8] = {'1', 'e'};
                auto r = std::to_chars(text + 2, text + sizeof text - 1, k);
                *r.ptr = 0;
                std::from_chars(text, r.ptr, values[k]);
            }
        }
    } table;
    return table.values;
}

double FromBits(uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

struct Cursor {
    const char* p;
    const char* limit;  // null: unbounded
    bool More(int64_t n = 1) const { return limit == nullptr || limit - p >= n; }
    uint8_t At(int64_t i = 0) const { return (limit == nullptr || limit - p > i) ? static_cast<uint8_t>(p[i]) : 0; }
};

void SkipBlanks(Cursor& c) {
    while (c.More() && c.At() >= 1 && c.At() <= 32) ++c.p;
}

bool Word(const Cursor& c, const char* word) {
    for (int i = 0; word[i] != 0; ++i) {
        uint8_t ch = c.At(i);
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<uint8_t>(ch + 32);
        if (ch != static_cast<uint8_t>(word[i])) return false;
    }
    return true;
}

int HexValue(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads an exponent after 'e' or 'p' at c.p; returns false (nothing consumed) without digits.
bool ReadExponent(Cursor& c, int64_t* value, bool* big) {
    Cursor q = c;
    ++q.p;
    bool negative = false;
    bool first = true;
    while (q.More() && (q.At() == '+' || q.At() == '-')) {
        if (first) negative = q.At() == '-';
        first = false;
        ++q.p;
    }
    while (q.More() && q.At() == '0' && q.At(1) >= '0' && q.At(1) <= '9') ++q.p;
    if (!(q.At() >= '0' && q.At() <= '9')) return false;
    int64_t v = 0;
    int digits = 0;
    while (q.At() >= '0' && q.At() <= '9') {
        if (digits < 18) v = v * 10 + (q.At() - '0');
        ++digits;
        ++q.p;
    }
    *big = digits > 6;
    *value = negative ? -v : v;
    c = q;
    return true;
}

}  // namespace

double XQText_HexToFloat64(const char* text, const char** end, int64_t maxLength, int* isFloating) {
    if (isFloating != nullptr) *isFloating = 0;
    if (text == nullptr) {
        if (end != nullptr) *end = nullptr;
        return 0.0;
    }
    Cursor c{text, maxLength < 0 ? nullptr : text + maxLength};
    SkipBlanks(c);
    if (Word(c, "true") || Word(c, "false")) {
        const bool yes = Word(c, "true");
        c.p += yes ? 4 : 5;
        if (end != nullptr) *end = c.p;
        return yes ? 1.0 : 0.0;
    }
    bool negative = false;
    if (c.More() && (c.At() == '-' || c.At() == '+')) {
        negative = c.At() == '-';
        ++c.p;
    }
    SkipBlanks(c);
    if (c.More(2) && c.At() == '0' && (c.At(1) == 'x' || c.At(1) == 'X')) {
        c.p += 2;
    } else if (c.More() && c.At() == '$') {
        ++c.p;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    int64_t binaryExponent = 0;
    uint64_t packed = 0;
    int packedDigits = 0;
    while (c.More() && c.At() == '0') {
        anyDigit = true;
        ++c.p;
    }
    if (c.More() && c.At() == '.') {
        seenPoint = true;
        if (isFloating != nullptr) *isFloating = 1;
        ++c.p;
        while (c.More() && c.At() == '0') {
            anyDigit = true;
            binaryExponent -= 4;
            ++c.p;
        }
    }
    for (;;) {
        if (!c.More()) break;
        const uint8_t ch = c.At();
        if (ch == '.' && !seenPoint) {
            seenPoint = true;
            if (isFloating != nullptr) *isFloating = 1;
            ++c.p;
            continue;
        }
        const int d = HexValue(ch);
        if (d < 0) break;
        anyDigit = true;
        if (packedDigits < 15) {
            packed |= static_cast<uint64_t>(d) << (60 - 4 * packedDigits);
            ++packedDigits;
            if (!seenPoint) binaryExponent += 4;
        } else if (!seenPoint) {
            binaryExponent += 4;
        }
        ++c.p;
    }
    if (anyDigit && c.More() && (c.At() == 'p' || c.At() == 'P')) {
        int64_t e = 0;
        bool big = false;
        if (ReadExponent(c, &e, &big)) {
            if (big) e = e < 0 ? -(int64_t{1} << 30) : (int64_t{1} << 30);
            binaryExponent += e;
        }
    }
    if (end != nullptr) *end = anyDigit ? c.p : text;
    if (packed == 0) return negative ? -0.0 : 0.0;
    // value = 0.packed (a fraction of 2^64) * 2^binaryExponent; normalise to 1.f * 2^top.
    int64_t top = binaryExponent - 1;
    while ((packed >> 63) == 0) {
        packed <<= 1;
        --top;
    }
    uint64_t mantissa = packed >> 11;
    if ((packed >> 10) & 1) {
        ++mantissa;
        if (mantissa == (uint64_t{1} << 53)) {
            mantissa >>= 1;
            ++top;
        }
    }
    const int64_t biased = top + 1023;
    uint64_t bits;
    if (biased >= 2047) {
        bits = 0x7FF0000000000000ull;
    } else if (biased <= 0) {
        const int64_t shift = 1 - biased;
        bits = shift >= 64 ? 0 : (mantissa >> shift);
    } else {
        bits = (static_cast<uint64_t>(biased) << 52) | (mantissa & 0xFFFFFFFFFFFFFull);
    }
    if (negative) bits |= 0x8000000000000000ull;
    return FromBits(bits);
}

double XQText_ToFloat64(const char* text, const char** end, int64_t maxLength, int* isFloating) {
    if (isFloating != nullptr) *isFloating = 0;
    if (text == nullptr) {
        if (end != nullptr) *end = nullptr;
        return 0.0;
    }
    Cursor c{text, maxLength < 0 ? nullptr : text + maxLength};
    SkipBlanks(c);
    bool negative = false;
    if (c.More() && (c.At() == '-' || c.At() == '+')) {
        negative = c.At() == '-';
        ++c.p;
    }
    SkipBlanks(c);
    if ((c.At() == '$' && HexValue(c.At(1)) >= 0) ||
        (c.At() == '0' && (c.At(1) == 'x' || c.At(1) == 'X') && c.More(2))) {
        const char* rest = c.p + (c.At() == '$' ? 1 : 2);
        const char* hexEnd = nullptr;
        const int64_t left = c.limit == nullptr ? -1 : c.limit - rest;
        double v = XQText_HexToFloat64(rest, &hexEnd, left, isFloating);
        if (end != nullptr) *end = hexEnd != rest ? hexEnd : text;
        return negative ? -v : v;
    }
    if (Word(c, "true") || Word(c, "false")) {
        const bool yes = Word(c, "true");
        c.p += yes ? 4 : 5;
        if (end != nullptr) *end = c.p;
        return yes ? 1.0 : 0.0;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    uint64_t mantissa = 0;
    int significant = 0;
    int64_t exponent = 0;
    while (c.More() && c.At() == '0') {
        anyDigit = true;
        ++c.p;
    }
    if (c.More() && c.At() == '.' && c.At(1) != '#') {
        seenPoint = true;
        if (isFloating != nullptr) *isFloating = 1;
        ++c.p;
        while (c.More() && c.At() == '0') {
            anyDigit = true;
            --exponent;
            ++c.p;
        }
    }
    double special = 0.0;
    bool isSpecial = false;
    for (;;) {
        if (!c.More()) break;
        const uint8_t ch = c.At();
        if (ch == '.' && c.At(1) == '#' && anyDigit) {
            static const struct {
                const char* text;
                uint64_t bits;
            } kSpecials[] = {{"#INF", 0x7FF0000000000000ull},
                             {"#QNAN", 0xFFF8000000000000ull},
                             {"#SNAN", 0x7FF4000000000000ull},
                             {"#NAN", 0x7FF8000000000000ull}};
            for (const auto& s : kSpecials) {
                const int64_t n = static_cast<int64_t>(std::strlen(s.text));
                // strncmp stops at the text's terminator, which may come before the limit.
                if (c.More(1 + n) && std::strncmp(c.p + 1, s.text, static_cast<size_t>(n)) == 0) {
                    special = FromBits(s.bits);
                    isSpecial = true;
                    c.p += 1 + n;
                    if (isFloating != nullptr) *isFloating = 1;
                    break;
                }
            }
            break;
        }
        if (ch == '.' && !seenPoint) {
            seenPoint = true;
            if (isFloating != nullptr) *isFloating = 1;
            ++c.p;
            continue;
        }
        if (ch < '0' || ch > '9') break;
        anyDigit = true;
        ++significant;
        if (significant <= 18) {
            mantissa = mantissa * 10 + (ch - '0');
        } else {
            if (significant == 19 && ch >= '5') ++mantissa;
            ++exponent;
        }
        if (seenPoint) --exponent;
        ++c.p;
    }
    bool hugeExponent = false;
    if (anyDigit && !isSpecial && c.More() && (c.At() == 'e' || c.At() == 'E')) {
        int64_t e = 0;
        if (ReadExponent(c, &e, &hugeExponent)) {
            if (isFloating != nullptr) *isFloating = 1;
            if (hugeExponent) {
                exponent = e < 0 ? -100000 : 100000;
            } else {
                exponent += e;
            }
        }
    }
    if (end != nullptr) *end = anyDigit ? c.p : text;
    double value;
    if (isSpecial) {
        value = special;
    } else if (exponent == 0 || mantissa == 0) {
        value = static_cast<double>(mantissa);
    } else if (exponent <= -309) {
        value = 0.0;
    } else if (exponent < 0) {
        value = static_cast<double>(mantissa) / PowersOfTen()[-exponent];
    } else if (exponent >= 309) {
        value = std::numeric_limits<double>::infinity();
    } else {
        value = static_cast<double>(mantissa) * PowersOfTen()[exponent];
    }
    return negative ? -value : value;
}
