#pragma once
// Reading integers from 8-bit and 16-bit text as configuration files, command lines, format texts
// and script data write them: blanks (units 1 to 32, and U+200B in 16-bit text), an optional sign,
// decimal digits, hexadecimal after '$' or 0x, and the words true and false (any case).
//
// Every reader takes the text, an optional out-pointer for the position after what was read, a
// maximum number of units to read (the text also ends at its terminator), and an optional overflow
// flag: when given it is cleared first and set on overflow; without it values wrap silently.
// Text without digits reads as 0. Null text reads as 0 with a null end position.

#include <cstdint>

#include "engine/base/atomic/string/uint128.h"

// Digits 0-9, A-F, a-f below `base`, value = value * base + digit in 64 bits. Returns the position
// after the last digit. `value` and `overflow` may be null.
const char* XQString_ParseDigits8(const char* text, uint32_t base, uint64_t* value, int* overflow, int64_t maxUnits);
const char16_t* XQString_ParseDigits16(const char16_t* text, uint32_t base, uint64_t* value, int* overflow,
                                       int64_t maxUnits);
// The same into 128 bits (base up to 16).
const char* XQString_ParseDigits128(const char* text, uint32_t base, XQUINT128* value, int* overflow, int64_t maxUnits);

int64_t XQString_ToInt64From8(const char* text, const char** end, int64_t maxUnits, int* overflow);
int64_t XQString_ToInt64From16(const char16_t* text, const char16_t** end, int64_t maxUnits, int* overflow);
int32_t XQString_ToInt32From8(const char* text, const char** end, int64_t maxUnits, int* overflow);
int32_t XQString_ToInt32From16(const char16_t* text, const char16_t** end, int64_t maxUnits, int* overflow);
XQUINT128 XQString_ToInt128From8(const char* text, const char** end, int64_t maxUnits, int* overflow);
uint64_t XQString_ToUInt64From8(const char* text, const char** end, int64_t maxUnits, int* overflow);
uint64_t XQString_ToUInt64From16(const char16_t* text, const char16_t** end, int64_t maxUnits, int* overflow);
// The unsigned 64-bit readings; overflow also when the value exceeds 0x7FFFFFFF.
uint32_t XQString_ToUInt32From8(const char* text, const char** end, int64_t maxUnits, int* overflow);
uint32_t XQString_ToUInt32From16(const char16_t* text, const char16_t** end, int64_t maxUnits, int* overflow);
// Blanks, then hexadecimal digits.
XQUINT128 XQString_ParseHex128From8(const char* text, const char** end, int64_t maxUnits, int* overflow);
uint64_t XQString_ParseHex64From8(const char* text, const char** end, int64_t maxUnits, int* overflow);
uint64_t XQString_ParseHex64From16(const char16_t* text, const char16_t** end, int64_t maxUnits, int* overflow);
// The 64-bit hexadecimal readings; overflow also when the value exceeds 0x7FFFFFFF.
uint32_t XQString_ParseHex32From8(const char* text, const char** end, int64_t maxUnits, int* overflow);
uint32_t XQString_ParseHex32From16(const char16_t* text, const char16_t** end, int64_t maxUnits, int* overflow);
