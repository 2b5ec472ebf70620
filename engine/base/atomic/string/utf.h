#pragma once
// Single-character UTF-8 decoding and encoding shared by every text routine. Bytes that do not
// form valid UTF-8 are read as Windows-1252 characters, so text from older sources converts too.

#include <cstdint>

// Decodes one character at `text`. A byte below 0xC0 is one character (0x80-0x9F through the
// Windows-1252 table, the undefined 0x81, 0x8D, 0x8F, 0x90 and 0x9D as themselves). A lead byte
// of 0xC0 or above starts a sequence of 1 to 5 continuation bytes, decoded without overlong or
// range checks; a missing continuation byte makes the lead byte a character by itself. The
// decoder never reads past a byte below 0x80, so a terminator inside a sequence is not skipped.
// With `combineSurrogates`, a decoded high surrogate followed by an encoded low surrogate gives the
// supplementary code point. `next` (may be null) receives the position after the character.
uint32_t XQString_DecodeUtf8(const char* text, const char** next, int combineSurrogates);
// The same decoder under the name the diagnostics code uses.
inline uint32_t XQUtf8_DecodeChar(const char* text, const char** next, int combineSurrogates) {
    return XQString_DecodeUtf8(text, next, combineSurrogates);
}

// Writes the UTF-8 form of `codePoint` (1 byte below 0x80, 2 below 0x800, 3 below 0x10000, 4 below
// 0x200000, 5 below 0x4000000, else 6) and returns the position after the last byte. No terminator.
char* XQString_EncodeUtf8(char* buffer, uint32_t codePoint);
inline char* XQUtf8_EncodeChar(char* buffer, uint32_t codePoint) { return XQString_EncodeUtf8(buffer, codePoint); }

// Number of bytes XQString_EncodeUtf8 writes for a code point.
inline int XQString_Utf8SizeOf(uint32_t codePoint) {
    return codePoint < 0x80        ? 1
           : codePoint < 0x800     ? 2
           : codePoint < 0x10000   ? 3
           : codePoint < 0x200000  ? 4
           : codePoint < 0x4000000 ? 5
                                   : 6;
}

// The Unicode code point of a Windows-1252 byte (bytes outside 0x80-0x9F map to themselves).
uint32_t XQString_Windows1252ToUnicode(uint8_t byte);
// Decodes at `*position` (surrogate pairs combined) and advances it.
inline uint32_t XQText_DecodeUtf8(const char** position) { return XQString_DecodeUtf8(*position, position, 1); }
inline char* XQText_EncodeUtf8(char* buffer, uint32_t codePoint) { return XQString_EncodeUtf8(buffer, codePoint); }
