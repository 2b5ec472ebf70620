#include "engine/base/atomic/string/number_reader.h"

#include <type_traits>

namespace {

using U128 = unsigned __int128;

template <class C>
inline uint32_t U(C c) {
    return static_cast<uint32_t>(static_cast<std::make_unsigned_t<C>>(c));
}

inline int DigitValue(uint32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    return 99;
}

template <class C>
inline bool IsBlank(C c) {
    uint32_t u = U(c);
    return (u >= 1 && u <= 32) || (sizeof(C) > 1 && u == 0x200B);
}

// Units of text still readable from `p` under the limit (negative limit: unbounded).
struct Limit {
    int64_t left;
    bool Has(int64_t n) const { return left < 0 || left >= n; }
    void Take(int64_t n) {
        if (left >= 0) left -= n;
    }
};

template <class C>
const C* SkipBlanks(const C* p, Limit& limit) {
    while (limit.Has(1) && IsBlank(*p)) {
        ++p;
        limit.Take(1);
    }
    return p;
}

template <class C>
const C* ParseDigits(const C* text, uint32_t base, uint64_t* value, int* overflow, int64_t maxUnits) {
    if (overflow != nullptr) *overflow = 0;
    if (value != nullptr) *value = 0;
    if (text == nullptr) return nullptr;
    uint64_t v = 0;
    const C* p = text;
    const uint64_t limitBeforeMultiply = base != 0 ? UINT64_MAX / base : 0;
    for (int64_t i = 0; maxUnits < 0 || i < maxUnits; ++i, ++p) {
        int d = DigitValue(U(*p));
        if (d >= static_cast<int>(base)) break;
        if (overflow != nullptr && (v > limitBeforeMultiply || static_cast<uint64_t>(d) > UINT64_MAX - v * base))
            *overflow = 1;
        v = v * base + static_cast<uint64_t>(d);
    }
    if (value != nullptr) *value = v;
    return p;
}

template <class C>
const C* ParseHex(const C* text, U128* value, int bits, int* overflow, Limit limit) {
    const C* p = SkipBlanks(text, limit);
    U128 v = 0;
    const U128 topMask = bits == 128 ? (static_cast<U128>(0xF) << 124) : (static_cast<U128>(0xF) << 60);
    while (limit.Has(1)) {
        int d = DigitValue(U(*p));
        if (d > 15) break;
        if (overflow != nullptr && (v & topMask) != 0) *overflow = 1;
        v = (v << 4) | static_cast<U128>(d);
        if (bits == 64) v &= UINT64_MAX;
        ++p;
        limit.Take(1);
    }
    *value = v;
    return p;
}

template <class C>
bool IsWord(const C* p, const char* word, int n, const Limit& limit) {
    if (!limit.Has(n)) return false;
    for (int i = 0; i < n; ++i) {
        uint32_t c = U(p[i]);
        if (c >= 'A' && c <= 'Z') c += 32;
        if (c != static_cast<uint32_t>(word[i])) return false;
    }
    return true;
}

// Steps shared by the signed and unsigned readers: blanks, hexadecimal prefixes and the words.
// Returns true when one of them decided the value.
template <class C>
bool ReadPrefixForms(const C*& p, Limit& limit, U128* value, int bits) {
    if (U(*p) == '$' && limit.Has(3) && DigitValue(U(p[1])) <= 15) {
        Limit rest{limit.left < 0 ? -1 : limit.left - 1};
        p = ParseHex(p + 1, value, bits, nullptr, rest);
        return true;
    }
    if (U(*p) == '0' && (U(p[1]) == 'x' || U(p[1]) == 'X') && limit.Has(4)) {
        Limit rest{limit.left < 0 ? -1 : limit.left - 2};
        p = ParseHex(p + 2, value, bits, nullptr, rest);
        return true;
    }
    if (IsWord(p, "true", 4, limit)) {
        *value = 1;
        p += 4;
        return true;
    }
    if (IsWord(p, "false", 5, limit)) {
        *value = 0;
        p += 5;
        return true;
    }
    return false;
}

template <class C>
int64_t ToInt64(const C* text, const C** end, int64_t maxUnits, int* overflow) {
    if (overflow != nullptr) *overflow = 0;
    if (text == nullptr) {
        if (end != nullptr) *end = nullptr;
        return 0;
    }
    Limit limit{maxUnits};
    const C* p = SkipBlanks(text, limit);
    U128 hex = 0;
    if (ReadPrefixForms(p, limit, &hex, 64)) {
        if (end != nullptr) *end = p;
        return static_cast<int64_t>(static_cast<uint64_t>(hex));
    }
    const C* signAt = p;
    bool negative = false;
    if (limit.Has(1) && (U(*p) == '-' || U(*p) == '+')) {
        negative = U(*p) == '-';
        ++p;
        limit.Take(1);
        p = SkipBlanks(p, limit);
    }
    uint64_t magnitude = 0;
    int carried = 0;
    const C* after = ParseDigits(p, 10, &magnitude, overflow != nullptr ? &carried : nullptr, limit.left);
    if (end != nullptr) *end = after != p ? after : signAt;
    if (negative) {
        if (overflow != nullptr && (carried || magnitude > (uint64_t{1} << 63))) *overflow = 1;
        return static_cast<int64_t>(0 - magnitude);
    }
    if (overflow != nullptr && (carried || (magnitude >> 63) != 0)) *overflow = 1;
    return static_cast<int64_t>(magnitude);
}

template <class C>
uint64_t ToUInt64(const C* text, const C** end, int64_t maxUnits, int* overflow) {
    if (overflow != nullptr) *overflow = 0;
    if (text == nullptr) {
        if (end != nullptr) *end = nullptr;
        return 0;
    }
    Limit limit{maxUnits};
    const C* p = SkipBlanks(text, limit);
    U128 hex = 0;
    if (ReadPrefixForms(p, limit, &hex, 64)) {
        if (end != nullptr) *end = p;
        return static_cast<uint64_t>(hex);
    }
    uint64_t value = 0;
    const C* after = ParseDigits(p, 10, &value, overflow, limit.left);
    if (end != nullptr) *end = after;
    return value;
}

template <class C>
uint64_t Hex64(const C* text, const C** end, int64_t maxUnits, int* overflow) {
    if (overflow != nullptr) *overflow = 0;
    if (text == nullptr) {
        if (end != nullptr) *end = nullptr;
        return 0;
    }
    U128 v = 0;
    const C* p = ParseHex(text, &v, 64, overflow, Limit{maxUnits});
    if (end != nullptr) *end = p;
    return static_cast<uint64_t>(v);
}

}  // namespace

const char* XQString_ParseDigits8(const char* text, uint32_t base, uint64_t* value, int* overflow, int64_t maxUnits) {
    return ParseDigits(text, base, value, overflow, maxUnits);
}
const char16_t* XQString_ParseDigits16(const char16_t* text, uint32_t base, uint64_t* value, int* overflow,
                                       int64_t maxUnits) {
    return ParseDigits(text, base, value, overflow, maxUnits);
}

const char* XQString_ParseDigits128(const char* text, uint32_t base, XQUINT128* value, int* overflow,
                                    int64_t maxUnits) {
    if (overflow != nullptr) *overflow = 0;
    if (value != nullptr) *value = XQUINT128{0, 0};
    if (text == nullptr) return nullptr;
    U128 v = 0;
    const char* p = text;
    const U128 max = ~static_cast<U128>(0);
    for (int64_t i = 0; maxUnits < 0 || i < maxUnits; ++i, ++p) {
        int d = DigitValue(static_cast<uint8_t>(*p));
        if (d >= static_cast<int>(base)) break;
        if (overflow != nullptr && (v > max / base || static_cast<U128>(d) > max - v * base)) *overflow = 1;
        v = v * base + static_cast<U128>(d);
    }
    if (value != nullptr) *value = XQUINT128{static_cast<uint64_t>(v), static_cast<uint64_t>(v >> 64)};
    return p;
}

int64_t XQString_ToInt64From8(const char* t, const char** e, int64_t m, int* o) { return ToInt64(t, e, m, o); }
int64_t XQString_ToInt64From16(const char16_t* t, const char16_t** e, int64_t m, int* o) { return ToInt64(t, e, m, o); }
int32_t XQString_ToInt32From8(const char* t, const char** e, int64_t m, int* o) {
    int64_t v = ToInt64(t, e, m, o);
    if (o != nullptr && (v < INT32_MIN || v > INT32_MAX)) *o = 1;
    return static_cast<int32_t>(v);
}
int32_t XQString_ToInt32From16(const char16_t* t, const char16_t** e, int64_t m, int* o) {
    int64_t v = ToInt64(t, e, m, o);
    if (o != nullptr && (v < INT32_MIN || v > INT32_MAX)) *o = 1;
    return static_cast<int32_t>(v);
}
uint64_t XQString_ToUInt64From8(const char* t, const char** e, int64_t m, int* o) { return ToUInt64(t, e, m, o); }
uint64_t XQString_ToUInt64From16(const char16_t* t, const char16_t** e, int64_t m, int* o) {
    return ToUInt64(t, e, m, o);
}
uint32_t XQString_ToUInt32From8(const char* t, const char** e, int64_t m, int* o) {
    uint64_t v = ToUInt64(t, e, m, o);
    if (o != nullptr && v > 0x7FFFFFFFu) *o = 1;
    return static_cast<uint32_t>(v);
}
uint32_t XQString_ToUInt32From16(const char16_t* t, const char16_t** e, int64_t m, int* o) {
    uint64_t v = ToUInt64(t, e, m, o);
    if (o != nullptr && v > 0x7FFFFFFFu) *o = 1;
    return static_cast<uint32_t>(v);
}

XQUINT128 XQString_ParseHex128From8(const char* text, const char** end, int64_t maxUnits, int* overflow) {
    if (overflow != nullptr) *overflow = 0;
    if (text == nullptr) {
        if (end != nullptr) *end = nullptr;
        return XQUINT128{0, 0};
    }
    U128 v = 0;
    const char* p = ParseHex(text, &v, 128, overflow, Limit{maxUnits});
    if (end != nullptr) *end = p;
    return XQUINT128{static_cast<uint64_t>(v), static_cast<uint64_t>(v >> 64)};
}
uint64_t XQString_ParseHex64From8(const char* t, const char** e, int64_t m, int* o) { return Hex64(t, e, m, o); }
uint64_t XQString_ParseHex64From16(const char16_t* t, const char16_t** e, int64_t m, int* o) {
    return Hex64(t, e, m, o);
}
uint32_t XQString_ParseHex32From8(const char* t, const char** e, int64_t m, int* o) {
    uint64_t v = Hex64(t, e, m, o);
    if (o != nullptr && v > 0x7FFFFFFFu) *o = 1;
    return static_cast<uint32_t>(v);
}
uint32_t XQString_ParseHex32From16(const char16_t* t, const char16_t** e, int64_t m, int* o) {
    uint64_t v = Hex64(t, e, m, o);
    if (o != nullptr && v > 0x7FFFFFFFu) *o = 1;
    return static_cast<uint32_t>(v);
}

XQUINT128 XQString_ToInt128From8(const char* text, const char** end, int64_t maxUnits, int* overflow) {
    if (overflow != nullptr) *overflow = 0;
    if (text == nullptr) {
        if (end != nullptr) *end = nullptr;
        return XQUINT128{0, 0};
    }
    Limit limit{maxUnits};
    const char* p = SkipBlanks(text, limit);
    U128 value = 0;
    if (ReadPrefixForms(p, limit, &value, 128)) {
        if (end != nullptr) *end = p;
        return XQUINT128{static_cast<uint64_t>(value), static_cast<uint64_t>(value >> 64)};
    }
    const char* signAt = p;
    bool negative = false;
    if (limit.Has(1) && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
        limit.Take(1);
        p = SkipBlanks(p, limit);
    }
    XQUINT128 magnitude{0, 0};
    int carried = 0;
    const char* after =
        XQString_ParseDigits128(p, 10, &magnitude, overflow != nullptr ? &carried : nullptr, limit.left);
    if (end != nullptr) *end = after != p ? after : signAt;
    U128 m = (static_cast<U128>(magnitude.high) << 64) | magnitude.low;
    const U128 signBit = static_cast<U128>(1) << 127;
    if (overflow != nullptr && (carried || (negative ? m > signBit : (m & signBit) != 0))) *overflow = 1;
    if (negative) m = 0 - m;
    return XQUINT128{static_cast<uint64_t>(m), static_cast<uint64_t>(m >> 64)};
}
