#pragma once
// The message formatter. A 16-bit format text with numbered placeholders
//   {index[,[fill][+|-]width][:format]}
// and an argument list (format_argument.h) whose entries carry their own to-text handlers. Each
// placeholder's format text goes to its argument's handler, the output is padded to the width
// ({0,8} right-aligns, {0,-8} left-aligns, {0,08} pads with '0', {0,*-8} pads with '*' after the
// text) and everything is written into a string builder. Placeholders nest: {0,{1}} takes its width
// from argument 1, {0:{1}} its format. Escapes: \{ \} and \\ write the character; any other
// backslash is written as it stands. Mistakes (an index beyond the list, an argument without value
// or handler) are reported as asserts on channel "XQLIBRARY" and formatting goes on.
//
// Variadic entry points take exactly one variadic argument after the format: a pointer to the
// argument list, or null. Formatting allocates nothing except for nested placeholders and widths
// beyond 255 characters; into a fixed buffer the formatter is allocation-free.

#include <cstdint>

#include "engine/base/atomic/string/format_argument.h"

class XQSTRING;

// Appends the formatted message. `slot` is the address of the argument-list pointer; `length` is
// the format's length in units (0: up to the terminator); `marks` (may be null) gets byte i set to 1
// for every argument i a placeholder refers to.
void XQString_FormatVar(XQSTRING* destination, const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* slot,
                        int32_t length, uint8_t* marks);
void XQString_Format(XQSTRING* destination, const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* slot);
void XQString_FormatArgs(XQSTRING* destination, const char16_t* format, ...);
// Into a caller's buffer (size in bytes / units, terminator included); output beyond it is cut
// at a whole character. Return the length written (bytes / units).
int32_t XQString_FormatToBuffer8(char* buffer, int32_t size, const char16_t* format, ...);
int32_t XQString_FormatToBuffer16(char16_t* buffer, int32_t size, const char16_t* format, ...);
// After the text already in the buffer; return the length appended.
int32_t XQString_FormatAppendToBuffer8(char* buffer, int32_t size, const char16_t* format, ...);
int32_t XQString_FormatAppendToBuffer16(char16_t* buffer, int32_t size, const char16_t* format, ...);
// Runs one handler and pads its output to `width` characters with `fill` (after the text when
// `left`, else before it). Text longer than the width is never cut.
void XQString_FormatPadded(XQSTRING* destination, XQFORMAT_TOSTRING_HANDLER* handler, const void* value,
                           const char16_t* format, bool left, int32_t width, uint32_t fill);
// Appends every argument in order with no format (entries without handler or value are skipped);
// returns the argument count.
int32_t XQString_FormatAllArguments(XQSTRING* destination, XQFORMAT_ARGUMENT_LIST* const* slot);
// Formats into the calling thread's 512-character scratch buffer and returns it; the next call on
// the same thread overwrites it. Null message: null.
// The calling thread's scratch buffer of 512 16-bit characters.
char16_t* XQString_GetScratchBuffer();
const char16_t* XQString_FormatToScratch(const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments);

// To-text handlers, chosen by the argument's type.
XQFORMAT_TOSTRING_HANDLER XQFormat_Bool;      // int32_t: "true" / "false"
XQFORMAT_TOSTRING_HANDLER XQFormat_Char8;     // char
XQFORMAT_TOSTRING_HANDLER XQFormat_Char16;    // char16_t
XQFORMAT_TOSTRING_HANDLER XQFormat_String8;   // const char* (null: "(null)")
XQFORMAT_TOSTRING_HANDLER XQFormat_String16;  // const char16_t* (null: "(null)")
XQFORMAT_TOSTRING_HANDLER XQFormat_String32;  // const char32_t* (null: "(null)")
XQFORMAT_TOSTRING_HANDLER XQFormat_Int32;
XQFORMAT_TOSTRING_HANDLER XQFormat_Int64;
XQFORMAT_TOSTRING_HANDLER XQFormat_Int128;  // XQUINT128 holding a two's-complement value
XQFORMAT_TOSTRING_HANDLER XQFormat_UInt32;
XQFORMAT_TOSTRING_HANDLER XQFormat_UInt64;
XQFORMAT_TOSTRING_HANDLER XQFormat_UInt128;  // XQUINT128; GUID layouts when called with "guid" etc.
XQFORMAT_TOSTRING_HANDLER XQFormat_Float;
XQFORMAT_TOSTRING_HANDLER XQFormat_Double;
XQFORMAT_TOSTRING_HANDLER XQFormat_Vector4;   // float[4]: [x,y,z,w]
XQFORMAT_TOSTRING_HANDLER XQFormat_Date;      // XQDATE (milliseconds); default format "g"
XQFORMAT_TOSTRING_HANDLER XQFormat_NameHash;  // uint32_t name hash: its registered text, else <crc>hex</crc>
// XQNETWORK_ADDRESS (or XQNETWORKADDRESS, the same layout): "a.b.c.d" (most significant byte
// first), ":port", ":second"; the letters I, P and V of the format text select the parts, always
// written in that order; no format text writes all three, an empty one nothing.
XQFORMAT_TOSTRING_HANDLER XQFormat_NetworkAddress;
// The handler for an XQSTRING argument: its text through the text rules.
XQFORMAT_TOSTRING_HANDLER XQString_FormatBuilderArgument;

// Lets the hash-to-text table answer name hashes (null: none registered).
void XQFormat_SetNameHashResolver(const char* (*resolver)(uint32_t hash));
const char* XQFormat_ResolveNameHash(uint32_t hash);

// C escape letter of a code point (t n v f r " ' \), or 0.
uint32_t XQString_EscapeLetter(uint32_t codePoint);
// Appends text with C-style (or, with `json`, JSON-style) escapes; units above `highestPlain` and
// below 32 are escaped. No quotes are written around the text.
void XQString_AppendEscaped8(XQSTRING* destination, const char* text, int32_t length, uint32_t quote, bool json,
                             uint32_t highestPlain);
void XQString_AppendEscaped16(XQSTRING* destination, const char16_t* text, int32_t length, uint32_t quote, bool json,
                              uint32_t highestPlain);
void XQString_AppendEscaped32(XQSTRING* destination, const char32_t* text, int32_t length, uint32_t quote, bool json,
                              uint32_t highestPlain);
// A signed value in `base` with at least `minimumDigits` digits into a caller's buffer; returns
// the length written.
int32_t XQString_IntegerToText8(char* buffer, int32_t size, int64_t value, int32_t base, int32_t minimumDigits);
int32_t XQString_IntegerToText16(char16_t* buffer, int32_t size, int64_t value, int32_t base, int32_t minimumDigits);

// An IPv4 address and two 16-bit numbers (port and a second number).
struct XQNETWORK_ADDRESS {
    uint32_t address;
    uint16_t port;
    uint16_t second;
};

// Typed argument entries, for building lists without naming handlers:
//   XQFORMAT_ARGUMENTS<2> args{XQFormatArg(count), XQFormatArg(name)};
struct XQUINT128;
inline XQFORMAT_ARGUMENT XQFormatArg(const int32_t& v) { return {&v, XQFormat_Int32}; }
inline XQFORMAT_ARGUMENT XQFormatArg(const uint32_t& v) { return {&v, XQFormat_UInt32}; }
inline XQFORMAT_ARGUMENT XQFormatArg(const int64_t& v) { return {&v, XQFormat_Int64}; }
inline XQFORMAT_ARGUMENT XQFormatArg(const uint64_t& v) { return {&v, XQFormat_UInt64}; }
inline XQFORMAT_ARGUMENT XQFormatArg(const float& v) { return {&v, XQFormat_Float}; }
inline XQFORMAT_ARGUMENT XQFormatArg(const double& v) { return {&v, XQFormat_Double}; }
inline XQFORMAT_ARGUMENT XQFormatArg(const char* const& v) { return {&v, XQFormat_String8}; }
inline XQFORMAT_ARGUMENT XQFormatArg(const char16_t* const& v) { return {&v, XQFormat_String16}; }
inline XQFORMAT_ARGUMENT XQFormatArg(const XQUINT128& v) { return {&v, XQFormat_UInt128}; }
inline XQFORMAT_ARGUMENT XQFormatArg(const XQSTRING& v) { return {&v, XQString_FormatBuilderArgument}; }
