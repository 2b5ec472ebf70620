#pragma once
// printf-style formatting for texts with '%' conversions: file names, debug texts and older code
// writing fixed buffers. Formats are 8-bit or 16-bit text; arguments come in order from the same
// argument list as the message formatter (only the value pointers are used), taken through its
// cursor, which every entry point resets to 0. A missing argument reads as 0 (texts as "(null)").
//
// Conversions: d i u x X o b B p P f e E g G s S c C n r, flags ' ' '_' '#' '+' '-' '0', width and
// precision (digits or '*'), grouping ',' [size or '*'] (d, u: groups of 3; x, o: 4; b: 8), sizes
// I8 I16 I32 I64 I128 l ll L h. %r prints a 32-bit name hash as its registered text.

#include <cstdint>

class XQSTRING;
struct XQFORMAT_ARGUMENT_LIST;

// Appends to `output`; `charSize` is the format's character size (1: 8-bit, 2: 16-bit).
void XQString_PrintfVar(int charSize, const void* format, XQFORMAT_ARGUMENT_LIST* const* arguments, XQSTRING* output);
void XQString_PrintfAppend8(XQSTRING* output, const char* format, XQFORMAT_ARGUMENT_LIST* const* arguments);
void XQString_PrintfAppend16(XQSTRING* output, const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* arguments);
// Into caller buffers (sizes include the terminator; output beyond is cut). Variadic forms take
// the argument list pointer as their one variadic argument. Return the characters written.
int32_t XQString_Printf8ToBuffer8(char* buffer, int32_t size, const char* format, ...);
int32_t XQString_PrintfToBuffer8(char* buffer, int32_t size, const char16_t* format, ...);
int32_t XQString_PrintfToBuffer16(char16_t* buffer, int32_t size, const char16_t* format, ...);
int32_t XQString_AppendPrintfToBuffer8(char* buffer, int32_t size, const char16_t* format,
                                       XQFORMAT_ARGUMENT_LIST* arguments);
void XQString_AppendPrintfToBuffer16(char16_t* buffer, int32_t size, const char16_t* format,
                                     XQFORMAT_ARGUMENT_LIST* arguments);
int32_t XQString_PrintfToUnboundedBuffer16(char16_t* buffer, const char16_t* format, XQFORMAT_ARGUMENT_LIST* arguments);
// Into the calling thread's scratch buffer (16-bit text), as XQString_FormatToScratch.
const char16_t* XQString_PrintfToScratch8(const char* format, XQFORMAT_ARGUMENT_LIST* arguments);
const char16_t* XQString_PrintfToScratch16(const char16_t* format, XQFORMAT_ARGUMENT_LIST* arguments);
