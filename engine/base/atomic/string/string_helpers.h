#pragma once
// Plain terminated text in three widths: 8-bit UTF-8 (char), 16-bit UTF-16 (char16_t) and 32-bit
// code points (char32_t). Lengths, counts and sizes are signed 32-bit counts of units of the text's
// own width.
//
// Shared conventions:
// - A buffer size counts units including the terminator: at most size - 1 units are written, then
//   the terminator. A size of 0 or less means no bound. Results are always terminated and a
//   conversion never splits a character.
// - A null destination makes a copy or conversion return 0 and write nothing; a null source writes
//   an empty text. Searches return null when either argument is null. Equality treats two nulls as
//   equal and null as different from any text; three-way comparisons put null first.
// - Case-insensitive operations: 8-bit text folds ASCII only; 16-bit text maps each unit through
//   XQString_UpperCaseTable; 32-bit text maps each code point through XQString_ToUpperChar.
// - Bytes that are not valid UTF-8 are read as Windows-1252 wherever 8-bit text is decoded.

#include <cstdint>

#include "engine/base/atomic/string/case_tables.h"

struct XQHEAPINTERFACE;

// Copies and conversions (destination, source[, size]); results are lengths without terminator.
int32_t XQString_Copy8(char* destination, const char* source);
char* XQString_Copy8Dest(char* destination, const char* source);
int32_t XQString_Copy16(char16_t* destination, const char16_t* source);
int32_t XQString_Copy32(char32_t* destination, const char32_t* source);
int32_t XQString_CopyBounded8(char* destination, const char* source, int32_t size);
int32_t XQString_CopyBounded16(char16_t* destination, const char16_t* source, int32_t size);
int32_t XQString_CopyBounded32(char32_t* destination, const char32_t* source, int32_t size);
int32_t XQString_Convert16To8(char* destination, const char16_t* source, int32_t size);
int32_t XQString_Copy16To8(char* destination, const char16_t* source);
char* XQString_Convert16To8Unbounded(char* destination, const char16_t* source);
int32_t XQString_Convert8To16(char16_t* destination, const char* source, int32_t size);
int32_t XQString_Copy8To16(char16_t* destination, const char* source);
char16_t* XQString_Convert8To16Unbounded(char16_t* destination, const char* source);
int32_t XQString_Convert8To32(char32_t* destination, const char* source, int32_t size);
int32_t XQString_Copy8To32(char32_t* destination, const char* source);
int32_t XQString_Convert32To8(char* destination, const char32_t* source, int32_t size);
int32_t XQString_Convert32To16(char16_t* destination, const char32_t* source, int32_t size);
int32_t XQString_Convert16To32(char32_t* destination, const char16_t* source, int32_t size);

// New copies of at most `maxLength` units (negative: the whole text) on `heap` (null: the temporary
// heap), terminated; null when the source is null or the allocation fails. Free with XQHeap_Free.
char* XQString_Duplicate8(const char* source, int32_t maxLength, XQHEAPINTERFACE* heap, uint32_t fileHash, int line);
char16_t* XQString_Duplicate16(const char16_t* source, int32_t maxLength, XQHEAPINTERFACE* heap, uint32_t fileHash,
                               int line);

// Lengths (null gives 0). The bounded forms give at most size - 1 (size <= 0: the plain length).
int32_t XQString_GetLength(const char* text);
int32_t XQString_GetLength(const char16_t* text);
int32_t XQString_GetLength(const char32_t* text);
int32_t XQString_GetLengthBounded(const char* text, int32_t size);
int32_t XQString_GetLengthBounded(const char16_t* text, int32_t size);
int32_t XQString_GetLengthBounded(const char32_t* text, int32_t size);
int32_t XQString_Utf8LengthOf16(const char16_t* text);
int32_t XQString_Utf8LengthOf32(const char32_t* text);
int32_t XQString_Utf16LengthOf8(const char* text);
int32_t XQString_CodePointCount8(const char* text);

// Searches. Results point into the text. `count` is the needle's length to compare.
const char* XQString_FindChar8(const char* text, char c);
const char16_t* XQString_FindChar16(const char16_t* text, char16_t c);
const char* XQString_FindLastChar8(const char* text, char c);
const char16_t* XQString_FindLastChar16(const char16_t* text, char16_t c);
const char* XQString_FindSubstring8(const char* text, const char* needle, int32_t count);
const char16_t* XQString_FindSubstring16(const char16_t* text, const char16_t* needle, int32_t count);
const char32_t* XQString_FindSubstring32(const char32_t* text, const char32_t* needle, int32_t count);
const char* XQString_FindStringFromEnd(const char* text, const char* needle, int32_t count);
const char16_t* XQString_FindStringFromEnd(const char16_t* text, const char16_t* needle, int32_t count);
const char32_t* XQString_FindStringFromEnd(const char32_t* text, const char32_t* needle, int32_t count);
const char* XQString_FindSubstringNoCase8(const char* text, const char* needle, int32_t count);
const char16_t* XQString_FindSubstringNoCase16(const char16_t* text, const char16_t* needle, int32_t count);
const char32_t* XQString_FindSubstringNoCase32(const char32_t* text, const char32_t* needle, int32_t count);
const char* XQString_FindStringFromEndNoCase(const char* text, const char* needle, int32_t count);
const char16_t* XQString_FindStringFromEndNoCase(const char16_t* text, const char16_t* needle, int32_t count);
const char32_t* XQString_FindStringFromEndNoCase(const char32_t* text, const char32_t* needle, int32_t count);
// First identifier (a maximal run of letters, digits and '_' starting with a letter or '_') that
// has exactly `length` units equal to the word's first `length` units.
const char* XQString_FindWord8(const char* text, const char* word, int32_t length);
const char16_t* XQString_FindWord16(const char16_t* text, const char16_t* word, int32_t length);
const char32_t* XQString_FindWord32(const char32_t* text, const char32_t* word, int32_t length);
const char* XQString_FindWordNoCase8(const char* text, const char* word, int32_t length);
const char16_t* XQString_FindWordNoCase16(const char16_t* text, const char16_t* word, int32_t length);
const char32_t* XQString_FindWordNoCase32(const char32_t* text, const char32_t* word, int32_t length);

// Three-way comparisons: the difference of the first differing (folded) units.
int32_t XQString_Compare8(const char* a, const char* b);
int32_t XQString_Compare16(const char16_t* a, const char16_t* b);
int32_t XQString_Compare32(const char32_t* a, const char32_t* b);
int32_t XQString_CompareNoCase8(const char* a, const char* b);
int32_t XQString_CompareNoCase16(const char16_t* a, const char16_t* b);
int32_t XQString_CompareNoCase32(const char32_t* a, const char32_t* b);
// Stops at a difference, at a's terminator or after `count` units; returns the difference of the
// units at the stopping position (index `count` when all `count` units agree).
int32_t XQString_CompareCount16(const char16_t* a, const char16_t* b, int32_t count);
// Natural order: runs of digits compare as numbers, so file2 sorts before file10.
int32_t XQString_CompareNatural8(const char* a, const char* b);
int32_t XQString_CompareNatural16(const char16_t* a, const char16_t* b);
int32_t XQString_CompareNaturalNoCase8(const char* a, const char* b);
int32_t XQString_CompareNaturalNoCase16(const char16_t* a, const char16_t* b);
int32_t XQString_CompareNaturalCount8(const char* a, const char* b, int32_t count);
int32_t XQString_CompareNaturalCount16(const char16_t* a, const char16_t* b, int32_t count);
int32_t XQString_CompareNaturalNoCaseCount8(const char* a, const char* b, int32_t count);
int32_t XQString_CompareNaturalNoCaseCount16(const char16_t* a, const char16_t* b, int32_t count);

// Equality (1 equal, 0 different).
int XQString_Equal8(const char* a, const char* b);
int XQString_Equal16(const char16_t* a, const char16_t* b);
int XQString_Equal32(const char32_t* a, const char32_t* b);
int XQString_EqualNoCase8(const char* a, const char* b);
int XQString_EqualNoCase16(const char16_t* a, const char16_t* b);
int XQString_EqualNoCase32(const char32_t* a, const char32_t* b);
// The first `count` units (stopping early at a common terminator); a count of 0 is always equal,
// a negative count compares the first unit only.
int XQString_EqualCount8(const char* a, const char* b, int32_t count);
int XQString_EqualCount16(const char16_t* a, const char16_t* b, int32_t count);
// Case-insensitive over the first `count` units; a count of 0 or less gives 1.
int XQString_EqualNoCaseCount8(const char* a, const char* b, int32_t count);
int XQString_EqualNoCaseCount16(const char16_t* a, const char16_t* b, int32_t count);
int XQString_EqualNoCaseCount32(const char32_t* a, const char32_t* b, int32_t count);
inline int XQString_EqualNoCaseN8(const char* a, const char* b, int32_t count) {
    return XQString_EqualNoCaseCount8(a, b, count);
}
inline int XQString_EqualNoCaseN16(const char16_t* a, const char16_t* b, int32_t count) {
    return XQString_EqualNoCaseCount16(a, b, count);
}
inline int XQString_EqualNoCaseN32(const char32_t* a, const char32_t* b, int32_t count) {
    return XQString_EqualNoCaseCount32(a, b, count);
}
// Code point by code point across widths.
int XQString_Equal8To16(const char* a, const char16_t* b);
int XQString_Equal8To32(const char* a, const char32_t* b);
// 1 when the texts agree up to the end of the shorter one.
int XQString_PrefixEqual8(const char* a, const char* b);

// In-place case changes. 8-bit: ASCII letters only; 16- and 32-bit: through the case tables.
void XQString_ToLower8(char* text);
void XQString_ToUpper8(char* text);
void XQString_ToLower16(char16_t* text);
void XQString_ToUpper16(char16_t* text);
void XQString_ToLower32(char32_t* text);
void XQString_ToUpper32(char32_t* text);

// The file name of a path: the part after the last '/' or '\' that is followed by something other
// than the end or the same separator; the whole path when there is none; null for null.
const char* XQString_FileNamePart(const char* path);
// First unit of code 32 or less that is not the terminator, or the terminator; null for null.
const char* XQString_SkipToSpace8(const char* text);
// Past leading units of code 1 to 32 (and U+200B for 16-bit text); null for null.
const char* XQString_SkipSpace8(const char* text);
const char16_t* XQString_SkipSpace16(const char16_t* text);

// Bounded appends to a buffer holding a terminated text; return the new length.
int32_t XQString_Append8(char* buffer, const char* text, int32_t size);
int32_t XQString_Append16To8(char* buffer, const char16_t* text, int32_t size);
int32_t XQString_Append16(char16_t* buffer, const char16_t* text, int32_t size);

// The same operations under the names the diagnostics and data code use.
inline int32_t XQString_Length8(const char* text) { return XQString_GetLength(text); }
inline int32_t XQString_Length16(const char16_t* text) { return XQString_GetLength(text); }
inline int32_t XQString_Length32(const char32_t* text) { return XQString_GetLength(text); }
inline const char* XQString_FindLast8(const char* text, char c) { return XQString_FindLastChar8(text, c); }
inline int32_t XQText_Utf16LengthOfUtf8(const char* text) { return XQString_Utf16LengthOf8(text); }
inline int32_t XQText_Utf32LengthOfUtf8(const char* text) { return XQString_CodePointCount8(text); }
inline int32_t XQText_Utf8ToUtf16(char16_t* destination, const char* source) {
    return XQString_Copy8To16(destination, source);
}
inline int32_t XQText_Utf8ToUtf32(char32_t* destination, const char* source) {
    return XQString_Copy8To32(destination, source);
}
