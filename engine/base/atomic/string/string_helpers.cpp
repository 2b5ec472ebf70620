#include "engine/base/atomic/string/string_helpers.h"

#include <cstring>

#include "engine/base/atomic/string/utf.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr int32_t kMaxCount = 0x7FFFFFFF;

inline uint32_t Unit(char c) { return static_cast<uint8_t>(c); }
inline uint32_t Unit(char16_t c) { return c; }
inline uint32_t Unit(char32_t c) { return c; }

// Case folding policies of the three widths.
struct Exact {
    template <class C>
    static uint32_t F(C c) {
        return Unit(c);
    }
};
struct NoCase {
    static uint32_t F(char c) {
        uint32_t u = static_cast<uint8_t>(c);
        return (u >= 'a' && u <= 'z') ? u - 32 : u;
    }
    static uint32_t F(char16_t c) { return XQString_UpperCaseTable[c]; }
    static uint32_t F(char32_t c) { return XQString_ToUpperChar(c); }
};

inline bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }
inline bool IsIdentStart(uint32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
inline bool IsIdentChar(uint32_t c) { return IsIdentStart(c) || IsDigit(c); }

template <class C>
int32_t Length(const C* text) {
    if (text == nullptr) return 0;
    if constexpr (sizeof(C) == 1) return static_cast<int32_t>(std::strlen(text));
    const C* p = text;
    while (*p != 0) ++p;
    return static_cast<int32_t>(p - text);
}

template <class C>
int32_t LengthBounded(const C* text, int32_t size) {
    if (text == nullptr) return 0;
    if constexpr (sizeof(C) == 1) {
        if (size <= 0) return static_cast<int32_t>(std::strlen(text));
        return static_cast<int32_t>(strnlen(text, static_cast<size_t>(size - 1)));
    }
    int32_t limit = size > 0 ? size - 1 : kMaxCount;
    int32_t n = 0;
    while (n < limit && text[n] != 0) ++n;
    return n;
}

template <class C>
int32_t CopyBounded(C* destination, const C* source, int32_t size) {
    if (destination == nullptr) return 0;
    int32_t n = 0;
    if (source != nullptr) {
        int32_t limit = size > 0 ? size - 1 : kMaxCount;
        while (n < limit && source[n] != 0) {
            destination[n] = source[n];
            ++n;
        }
    }
    destination[n] = 0;
    return n;
}

// Reads one code point of 16-bit text, combining a surrogate pair.
inline uint32_t Next16(const char16_t*& p) {
    uint32_t c = *p++;
    if (c >= 0xD800 && c <= 0xDBFF && *p >= 0xDC00 && *p <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00u);
    }
    return c;
}

// Reads one code point of 8-bit text.
inline uint32_t Next8(const char*& p) {
    uint8_t b = static_cast<uint8_t>(*p);
    if (b < 0x80) {
        ++p;
        return b;
    }
    return XQString_DecodeUtf8(p, &p, 1);
}

inline uint32_t Next32(const char32_t*& p) { return static_cast<uint32_t>(*p++); }

// Writes code points as UTF-8 / UTF-16 / 32-bit units into a bounded destination.
struct Sink8 {
    using C = char;
    static int Units(uint32_t c) { return XQString_Utf8SizeOf(c); }
    static void Put(C* d, uint32_t c) { XQString_EncodeUtf8(d, c); }
};
struct Sink16 {
    using C = char16_t;
    static int Units(uint32_t c) { return c >= 0x10000 ? 2 : 1; }
    static void Put(C* d, uint32_t c) {
        if (c >= 0x10000) {
            c -= 0x10000;
            d[0] = static_cast<char16_t>(0xD800 | ((c >> 10) & 0x3FF));
            d[1] = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
        } else {
            d[0] = static_cast<char16_t>(c);
        }
    }
};
struct Sink32 {
    using C = char32_t;
    static int Units(uint32_t) { return 1; }
    static void Put(C* d, uint32_t c) { d[0] = c; }
};

template <class Sink, class Source, class NextFn>
int32_t Convert(typename Sink::C* destination, const Source* source, int32_t size, NextFn next) {
    if (destination == nullptr) return 0;
    int32_t n = 0;
    if (source != nullptr) {
        const int64_t limit = size > 0 ? size - 1 : kMaxCount;
        const Source* p = source;
        while (*p != 0) {
            const Source* before = p;
            uint32_t c = next(p);
            int units = Sink::Units(c);
            if (n + units > limit) {
                p = before;
                break;
            }
            Sink::Put(destination + n, c);
            n += units;
        }
    }
    destination[n] = 0;
    return n;
}

// Compares the needle at p over max(count, 1) units; a terminator met in both texts at the same
// index ends the match successfully.
template <class Fold, class C>
bool MatchAt(const C* p, const C* needle, int32_t count) {
    int32_t n = count <= 1 ? 1 : count;
    for (int32_t i = 0; i < n; ++i) {
        if (Fold::F(p[i]) != Fold::F(needle[i])) return false;
        if (needle[i] == 0) return true;
    }
    return true;
}

template <class Fold, class C>
const C* FindSubstring(const C* text, const C* needle, int32_t count) {
    if (text == nullptr || needle == nullptr || needle[0] == 0) return nullptr;
    for (const C* p = text; *p != 0; ++p) {
        if (MatchAt<Fold>(p, needle, count)) return p;
    }
    return nullptr;
}

template <class Fold, class C>
const C* FindFromEnd(const C* text, const C* needle, int32_t count) {
    if (text == nullptr || needle == nullptr) return nullptr;
    const C* end = text + Length(text);
    if (needle[0] == 0) return end;
    for (const C* p = end; p >= text; --p) {
        if (*p != 0 && MatchAt<Fold>(p, needle, count)) return p;
        if (p == text) break;
    }
    return nullptr;
}

template <class Fold, class C>
const C* FindWord(const C* text, const C* word, int32_t length) {
    if (text == nullptr || word == nullptr) return nullptr;
    const C* p = text;
    while (*p != 0) {
        uint32_t u = Unit(*p);
        if (!IsIdentStart(u)) {
            // Separators, and digits that do not belong to an identifier.
            ++p;
            continue;
        }
        const C* start = p;
        while (IsIdentChar(Unit(*p))) ++p;
        if (p - start == length) {
            bool equal = true;
            for (int32_t i = 0; i < length && equal; ++i) equal = Fold::F(start[i]) == Fold::F(word[i]);
            if (equal) return start;
        }
    }
    return nullptr;
}

template <class Fold, class C>
int32_t Compare(const C* a, const C* b, int32_t maxUnits) {
    if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
    for (int32_t i = 0; i < maxUnits; ++i) {
        uint32_t fa = Fold::F(a[i]), fb = Fold::F(b[i]);
        if (fa != fb) return static_cast<int32_t>(fa - fb);
        if (a[i] == 0) return 0;
    }
    return 0;
}

template <class Fold, class C>
int32_t CompareNatural(const C* a, const C* b, int32_t count) {
    if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
    int32_t i = 0;
    for (;; ++i) {
        if (i >= count) return 0;
        if (Fold::F(a[i]) != Fold::F(b[i])) break;
        if (a[i] == 0) return 0;
    }
    const uint32_t ca = Unit(a[i]), cb = Unit(b[i]);
    const int32_t folded = static_cast<int32_t>(Fold::F(a[i]) - Fold::F(b[i]));
    const bool prevDigit = i > 0 && IsDigit(Unit(a[i - 1]));
    if ((!IsDigit(ca) && !IsDigit(cb)) || (!prevDigit && IsDigit(ca) != IsDigit(cb))) return folded;
    int32_t start = i;
    while (start > 0 && IsDigit(Unit(a[start - 1]))) --start;
    auto run = [](const C* t, int32_t s, int32_t* first) {
        while (Unit(t[s]) == '0' && IsDigit(Unit(t[s + 1]))) ++s;
        int32_t e = s;
        while (IsDigit(Unit(t[e]))) ++e;
        *first = s;
        return e - s;
    };
    int32_t fa = 0, fb = 0;
    int32_t la = run(a, start, &fa), lb = run(b, start, &fb);
    if (la != lb) return la - lb;
    for (int32_t k = 0; k < la; ++k) {
        if (a[fa + k] != b[fb + k])
            return static_cast<int32_t>(Unit(a[fa + k])) - static_cast<int32_t>(Unit(b[fb + k]));
    }
    return folded;
}

template <class Fold, class C>
int Equal(const C* a, const C* b) {
    if (a == nullptr || b == nullptr) return a == b;
    for (int32_t i = 0;; ++i) {
        if (Fold::F(a[i]) != Fold::F(b[i])) return 0;
        if (a[i] == 0) return 1;
    }
}

template <class Fold, class C>
int EqualCount(const C* a, const C* b, int32_t n) {
    if (a == nullptr || b == nullptr) return a == b;
    for (int32_t i = 0; i < n; ++i) {
        if (Fold::F(a[i]) != Fold::F(b[i])) return 0;
        if (a[i] == 0) return 1;
    }
    return 1;
}

template <class C, class NextB>
int EqualAcross(const char* a, const C* b, NextB nextB) {
    if (a == nullptr || b == nullptr) return a == nullptr && b == nullptr;
    for (;;) {
        if (*a == 0 || *b == 0) return *a == 0 && *b == 0;
        if (Next8(a) != nextB(b)) return 0;
    }
}

template <class C, class Map>
void MapInPlace(C* text, Map map) {
    if (text == nullptr) return;
    for (; *text != 0; ++text) *text = static_cast<C>(map(Unit(*text)));
}

template <class C>
C* Duplicate(const C* source, int32_t maxLength, XQHEAPINTERFACE* heap, uint32_t fileHash, int line) {
    if (source == nullptr) return nullptr;
    int32_t n = 0;
    while ((maxLength < 0 || n < maxLength) && source[n] != 0) ++n;
    if (heap == nullptr) heap = GetTempHeap();
    C* copy = static_cast<C*>(
        XQHeap_Allocate(heap, (static_cast<uint64_t>(n) + 1) * sizeof(C), sizeof(C), 0x40000, fileHash, line, 0));
    if (copy == nullptr) return nullptr;
    for (int32_t i = 0; i < n; ++i) copy[i] = source[i];
    copy[n] = 0;
    return copy;
}

}  // namespace

int32_t XQString_Copy8(char* d, const char* s) { return CopyBounded(d, s, 0); }
char* XQString_Copy8Dest(char* d, const char* s) {
    CopyBounded(d, s, 0);
    return d;
}
int32_t XQString_Copy16(char16_t* d, const char16_t* s) { return CopyBounded(d, s, 0); }
int32_t XQString_Copy32(char32_t* d, const char32_t* s) { return CopyBounded(d, s, 0); }
int32_t XQString_CopyBounded8(char* d, const char* s, int32_t size) { return CopyBounded(d, s, size); }
int32_t XQString_CopyBounded16(char16_t* d, const char16_t* s, int32_t size) { return CopyBounded(d, s, size); }
int32_t XQString_CopyBounded32(char32_t* d, const char32_t* s, int32_t size) { return CopyBounded(d, s, size); }

int32_t XQString_Convert16To8(char* d, const char16_t* s, int32_t size) { return Convert<Sink8>(d, s, size, Next16); }
int32_t XQString_Copy16To8(char* d, const char16_t* s) { return Convert<Sink8>(d, s, 0, Next16); }
char* XQString_Convert16To8Unbounded(char* d, const char16_t* s) {
    Convert<Sink8>(d, s, 0, Next16);
    return d;
}
int32_t XQString_Convert8To16(char16_t* d, const char* s, int32_t size) { return Convert<Sink16>(d, s, size, Next8); }
int32_t XQString_Copy8To16(char16_t* d, const char* s) { return Convert<Sink16>(d, s, 0, Next8); }
char16_t* XQString_Convert8To16Unbounded(char16_t* d, const char* s) {
    Convert<Sink16>(d, s, 0, Next8);
    return d;
}
int32_t XQString_Convert8To32(char32_t* d, const char* s, int32_t size) { return Convert<Sink32>(d, s, size, Next8); }
int32_t XQString_Copy8To32(char32_t* d, const char* s) { return Convert<Sink32>(d, s, 0, Next8); }
int32_t XQString_Convert32To8(char* d, const char32_t* s, int32_t size) { return Convert<Sink8>(d, s, size, Next32); }
int32_t XQString_Convert32To16(char16_t* d, const char32_t* s, int32_t size) {
    return Convert<Sink16>(d, s, size, Next32);
}
int32_t XQString_Convert16To32(char32_t* d, const char16_t* s, int32_t size) {
    return Convert<Sink32>(d, s, size, Next16);
}

char* XQString_Duplicate8(const char* s, int32_t maxLength, XQHEAPINTERFACE* heap, uint32_t fileHash, int line) {
    return Duplicate(s, maxLength, heap, fileHash, line);
}
char16_t* XQString_Duplicate16(const char16_t* s, int32_t maxLength, XQHEAPINTERFACE* heap, uint32_t fileHash,
                               int line) {
    return Duplicate(s, maxLength, heap, fileHash, line);
}

int32_t XQString_GetLength(const char* t) { return Length(t); }
int32_t XQString_GetLength(const char16_t* t) { return Length(t); }
int32_t XQString_GetLength(const char32_t* t) { return Length(t); }
int32_t XQString_GetLengthBounded(const char* t, int32_t size) { return LengthBounded(t, size); }
int32_t XQString_GetLengthBounded(const char16_t* t, int32_t size) { return LengthBounded(t, size); }
int32_t XQString_GetLengthBounded(const char32_t* t, int32_t size) { return LengthBounded(t, size); }

int32_t XQString_Utf8LengthOf16(const char16_t* t) {
    int32_t n = 0;
    if (t == nullptr) return 0;
    while (*t != 0) n += XQString_Utf8SizeOf(Next16(t));
    return n;
}
int32_t XQString_Utf8LengthOf32(const char32_t* t) {
    int32_t n = 0;
    if (t == nullptr) return 0;
    for (; *t != 0; ++t) n += XQString_Utf8SizeOf(*t);
    return n;
}
int32_t XQString_Utf16LengthOf8(const char* t) {
    int32_t n = 0;
    if (t == nullptr) return 0;
    while (*t != 0) n += Next8(t) >= 0x10000 ? 2 : 1;
    return n;
}
int32_t XQString_CodePointCount8(const char* t) {
    int32_t n = 0;
    if (t == nullptr) return 0;
    while (*t != 0) {
        Next8(t);
        ++n;
    }
    return n;
}

const char* XQString_FindChar8(const char* t, char c) {
    if (t == nullptr) return nullptr;
    for (;; ++t) {
        if (*t == c) return t;
        if (*t == 0) return nullptr;
    }
}
const char16_t* XQString_FindChar16(const char16_t* t, char16_t c) {
    if (t == nullptr) return nullptr;
    for (;; ++t) {
        if (*t == c) return t;
        if (*t == 0) return nullptr;
    }
}
const char* XQString_FindLastChar8(const char* t, char c) {
    if (t == nullptr) return nullptr;
    for (const char* p = t + Length(t);; --p) {
        if (*p == c) return p;
        if (p == t) return nullptr;
    }
}
const char16_t* XQString_FindLastChar16(const char16_t* t, char16_t c) {
    if (t == nullptr) return nullptr;
    for (const char16_t* p = t + Length(t);; --p) {
        if (*p == c) return p;
        if (p == t) return nullptr;
    }
}

const char* XQString_FindSubstring8(const char* t, const char* n, int32_t c) { return FindSubstring<Exact>(t, n, c); }
const char16_t* XQString_FindSubstring16(const char16_t* t, const char16_t* n, int32_t c) {
    return FindSubstring<Exact>(t, n, c);
}
const char32_t* XQString_FindSubstring32(const char32_t* t, const char32_t* n, int32_t c) {
    return FindSubstring<Exact>(t, n, c);
}
const char* XQString_FindStringFromEnd(const char* t, const char* n, int32_t c) { return FindFromEnd<Exact>(t, n, c); }
const char16_t* XQString_FindStringFromEnd(const char16_t* t, const char16_t* n, int32_t c) {
    return FindFromEnd<Exact>(t, n, c);
}
const char32_t* XQString_FindStringFromEnd(const char32_t* t, const char32_t* n, int32_t c) {
    return FindFromEnd<Exact>(t, n, c);
}
const char* XQString_FindSubstringNoCase8(const char* t, const char* n, int32_t c) {
    return FindSubstring<NoCase>(t, n, c);
}
const char16_t* XQString_FindSubstringNoCase16(const char16_t* t, const char16_t* n, int32_t c) {
    return FindSubstring<NoCase>(t, n, c);
}
const char32_t* XQString_FindSubstringNoCase32(const char32_t* t, const char32_t* n, int32_t c) {
    return FindSubstring<NoCase>(t, n, c);
}
const char* XQString_FindStringFromEndNoCase(const char* t, const char* n, int32_t c) {
    return FindFromEnd<NoCase>(t, n, c);
}
const char16_t* XQString_FindStringFromEndNoCase(const char16_t* t, const char16_t* n, int32_t c) {
    return FindFromEnd<NoCase>(t, n, c);
}
const char32_t* XQString_FindStringFromEndNoCase(const char32_t* t, const char32_t* n, int32_t c) {
    return FindFromEnd<NoCase>(t, n, c);
}
const char* XQString_FindWord8(const char* t, const char* w, int32_t l) { return FindWord<Exact>(t, w, l); }
const char16_t* XQString_FindWord16(const char16_t* t, const char16_t* w, int32_t l) {
    return FindWord<Exact>(t, w, l);
}
const char32_t* XQString_FindWord32(const char32_t* t, const char32_t* w, int32_t l) {
    return FindWord<Exact>(t, w, l);
}
const char* XQString_FindWordNoCase8(const char* t, const char* w, int32_t l) { return FindWord<NoCase>(t, w, l); }
const char16_t* XQString_FindWordNoCase16(const char16_t* t, const char16_t* w, int32_t l) {
    return FindWord<NoCase>(t, w, l);
}
const char32_t* XQString_FindWordNoCase32(const char32_t* t, const char32_t* w, int32_t l) {
    return FindWord<NoCase>(t, w, l);
}

int32_t XQString_Compare8(const char* a, const char* b) { return Compare<Exact>(a, b, kMaxCount); }
int32_t XQString_Compare16(const char16_t* a, const char16_t* b) { return Compare<Exact>(a, b, kMaxCount); }
int32_t XQString_Compare32(const char32_t* a, const char32_t* b) { return Compare<Exact>(a, b, kMaxCount); }
int32_t XQString_CompareNoCase8(const char* a, const char* b) { return Compare<NoCase>(a, b, 2147483646); }
int32_t XQString_CompareNoCase16(const char16_t* a, const char16_t* b) { return Compare<NoCase>(a, b, 1073741823); }
int32_t XQString_CompareNoCase32(const char32_t* a, const char32_t* b) { return Compare<NoCase>(a, b, 1073741823); }
int32_t XQString_CompareCount16(const char16_t* a, const char16_t* b, int32_t count) {
    if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
    int32_t i = 0;
    while (i < count && a[i] == b[i] && a[i] != 0) ++i;
    return static_cast<int32_t>(a[i]) - static_cast<int32_t>(b[i]);
}
int32_t XQString_CompareNatural8(const char* a, const char* b) { return CompareNatural<Exact>(a, b, 2147483646); }
int32_t XQString_CompareNatural16(const char16_t* a, const char16_t* b) {
    return CompareNatural<Exact>(a, b, 1073741823);
}
int32_t XQString_CompareNaturalNoCase8(const char* a, const char* b) {
    return CompareNatural<NoCase>(a, b, 2147483646);
}
int32_t XQString_CompareNaturalNoCase16(const char16_t* a, const char16_t* b) {
    return CompareNatural<NoCase>(a, b, 1073741823);
}
int32_t XQString_CompareNaturalCount8(const char* a, const char* b, int32_t n) {
    return CompareNatural<Exact>(a, b, n);
}
int32_t XQString_CompareNaturalCount16(const char16_t* a, const char16_t* b, int32_t n) {
    return CompareNatural<Exact>(a, b, n);
}
int32_t XQString_CompareNaturalNoCaseCount8(const char* a, const char* b, int32_t n) {
    return CompareNatural<NoCase>(a, b, n);
}
int32_t XQString_CompareNaturalNoCaseCount16(const char16_t* a, const char16_t* b, int32_t n) {
    return CompareNatural<NoCase>(a, b, n);
}

int XQString_Equal8(const char* a, const char* b) { return Equal<Exact>(a, b); }
int XQString_Equal16(const char16_t* a, const char16_t* b) { return Equal<Exact>(a, b); }
int XQString_Equal32(const char32_t* a, const char32_t* b) { return Equal<Exact>(a, b); }
int XQString_EqualNoCase8(const char* a, const char* b) { return Equal<NoCase>(a, b); }
int XQString_EqualNoCase16(const char16_t* a, const char16_t* b) { return Equal<NoCase>(a, b); }
int XQString_EqualNoCase32(const char32_t* a, const char32_t* b) { return Equal<NoCase>(a, b); }
int XQString_EqualCount8(const char* a, const char* b, int32_t count) {
    if (count == 0) return 1;
    return EqualCount<Exact>(a, b, count < 0 ? 1 : count);
}
int XQString_EqualCount16(const char16_t* a, const char16_t* b, int32_t count) {
    if (count == 0) return 1;
    return EqualCount<Exact>(a, b, count < 0 ? 1 : count);
}
int XQString_EqualNoCaseCount8(const char* a, const char* b, int32_t count) {
    return count <= 0 ? 1 : EqualCount<NoCase>(a, b, count);
}
int XQString_EqualNoCaseCount16(const char16_t* a, const char16_t* b, int32_t count) {
    return count <= 0 ? 1 : EqualCount<NoCase>(a, b, count);
}
int XQString_EqualNoCaseCount32(const char32_t* a, const char32_t* b, int32_t count) {
    return count <= 0 ? 1 : EqualCount<NoCase>(a, b, count);
}
int XQString_Equal8To16(const char* a, const char16_t* b) { return EqualAcross(a, b, Next16); }
int XQString_Equal8To32(const char* a, const char32_t* b) { return EqualAcross(a, b, Next32); }
int XQString_PrefixEqual8(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return a == b;
    for (; *a != 0 && *b != 0; ++a, ++b) {
        if (*a != *b) return 0;
    }
    return 1;
}

void XQString_ToLower8(char* t) {
    MapInPlace(t, [](uint32_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; });
}
void XQString_ToUpper8(char* t) {
    MapInPlace(t, [](uint32_t c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; });
}
void XQString_ToLower16(char16_t* t) {
    MapInPlace(t, [](uint32_t c) { return uint32_t{XQString_LowerCaseTable[c]}; });
}
void XQString_ToUpper16(char16_t* t) {
    MapInPlace(t, [](uint32_t c) { return uint32_t{XQString_UpperCaseTable[c]}; });
}
void XQString_ToLower32(char32_t* t) {
    MapInPlace(t, [](uint32_t c) { return XQString_ToLowerChar(c); });
}
void XQString_ToUpper32(char32_t* t) {
    MapInPlace(t, [](uint32_t c) { return XQString_ToUpperChar(c); });
}

const char* XQString_FileNamePart(const char* path) {
    if (path == nullptr) return nullptr;
    const char* name = path;
    for (const char* p = path; *p != 0; ++p) {
        if ((*p == '/' || *p == '\\') && p[1] != 0 && p[1] != *p) name = p + 1;
    }
    return name;
}

const char* XQString_SkipToSpace8(const char* t) {
    if (t == nullptr) return nullptr;
    while (static_cast<uint8_t>(*t) > 32) ++t;
    return t;
}
const char* XQString_SkipSpace8(const char* t) {
    if (t == nullptr) return nullptr;
    while (*t >= 1 && *t <= 32) ++t;
    return t;
}
const char16_t* XQString_SkipSpace16(const char16_t* t) {
    if (t == nullptr) return nullptr;
    while ((*t >= 1 && *t <= 32) || *t == 0x200B) ++t;
    return t;
}

int32_t XQString_Append8(char* buffer, const char* text, int32_t size) {
    if (buffer == nullptr) return 0;
    int32_t n = LengthBounded(buffer, size);
    if (size < 1 || n + 1 < size) return n + CopyBounded(buffer + n, text, size < 1 ? 0 : size - n);
    return n;
}
int32_t XQString_Append16To8(char* buffer, const char16_t* text, int32_t size) {
    if (buffer == nullptr) return 0;
    int32_t n = LengthBounded(buffer, size);
    if (size < 1 || n + 1 < size) return n + XQString_Convert16To8(buffer + n, text, size < 1 ? 0 : size - n);
    return n;
}
int32_t XQString_Append16(char16_t* buffer, const char16_t* text, int32_t size) {
    if (buffer == nullptr) return 0;
    int32_t n = LengthBounded(buffer, size);
    if (size < 1 || n + 1 < size) return n + CopyBounded(buffer + n, text, size < 1 ? 0 : size - n);
    return n;
}
