#pragma once
// Fixed case-mapping tables: the Unicode 7.0 simple upper-case and lower-case mappings. Every
// case-insensitive text operation maps characters through these, so results never depend on the
// machine's locale or its Unicode version.

#include <cstdint>

// One entry per 16-bit unit: its simple upper-case (lower-case) mapping, or the unit itself.
// Surrogate units map to themselves. The upper-case table also maps U+00DF to U+1E9E.
struct XQCASE_TABLE {
    uint16_t entries[65536];
    constexpr uint16_t operator[](uint32_t unit) const { return entries[unit]; }
};
extern const XQCASE_TABLE XQString_UpperCaseTable;
extern const XQCASE_TABLE XQString_LowerCaseTable;

// Mappings of code points above U+FFFF (Deseret and Warang Citi); other code points are
// returned unchanged.
uint32_t XQString_ToUpperSupplementary(uint32_t codePoint);
uint32_t XQString_ToLowerSupplementary(uint32_t codePoint);
inline uint32_t XQChar_ToUpperSupplementary(uint32_t codePoint) { return XQString_ToUpperSupplementary(codePoint); }
inline uint32_t XQChar_ToLowerSupplementary(uint32_t codePoint) { return XQString_ToLowerSupplementary(codePoint); }

// Upper-case (lower-case) mapping of any code point.
inline uint32_t XQString_ToUpperChar(uint32_t codePoint) {
    return codePoint <= 0xFFFF ? XQString_UpperCaseTable[codePoint] : XQString_ToUpperSupplementary(codePoint);
}
inline uint32_t XQString_ToLowerChar(uint32_t codePoint) {
    return codePoint <= 0xFFFF ? XQString_LowerCaseTable[codePoint] : XQString_ToLowerSupplementary(codePoint);
}
