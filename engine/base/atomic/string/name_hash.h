#pragma once
// CRC-32 and CRC-64 checksums and the 32-bit (and 64-bit) name hashes that identify almost
// everything in the engine: type ids, keys, result codes, channels, events, file names.
//
// A name hash is the standard CRC-32 (zlib's) of the name's UTF-8 bytes, so a name gives the same
// value whether it is held as 8-, 16- or 32-bit text. Null texts, empty texts and a count of 0 hash
// to 0 ("no name"); a hash that would come out as 0 is replaced by 0xFFFFFFFF. A single call reads
// at most XQHASH_MAX_UNITS units of text. Hashing never allocates and takes no lock.
//
// Compile-time constants: XQHash_Const8("NAME") is a constexpr form of XQHash_String8 for 8-bit
// text, e.g. `constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");` (0x504521A8). It gives
// exactly the value XQHash_String8(text) gives at run time, so it can name result codes, keys and
// source-file hashes in `case` labels and template arguments.

#include <cstdint>

struct XQFORMAT_ARGUMENT_LIST;

// Count to pass for "the whole text".
inline constexpr int32_t XQHASH_WHOLE_TEXT = 2147483646;
// The most units of text one name-hash call reads.
inline constexpr int32_t XQHASH_MAX_UNITS = 0x800000;

// Reflected table of the CRC-32 polynomial 0xEDB88320 and of the CRC-64/XZ polynomial
// 0xC96C5795D7870F42.
extern const uint32_t XQCrc32Table[256];
extern const uint64_t XQCrc64Table[256];

// Checksums of byte ranges. The Update forms feed bytes into a raw (un-complemented) register in
// place; Compute starts from all ones and returns the complement; Continue carries on from a
// finished CRC (continuing from 0 is the same as Compute). A range that would wrap around the
// address space is treated as empty.
void XQCrc32_Update(uint32_t* reg, const void* data, uint64_t byteCount);
void XQCrc64_Update(uint64_t* reg, const void* data, uint64_t byteCount);
uint32_t XQCrc32_Compute(const void* data, uint64_t byteCount);
uint64_t XQCrc64_Compute(const void* data, uint64_t byteCount);
uint32_t XQCrc32_Continue(uint32_t previous, const void* data, uint64_t byteCount);
uint64_t XQCrc64_Continue(uint64_t previous, const void* data, uint64_t byteCount);

// Raw register updates over text: feed the text's UTF-8 bytes (upper-cased for the NoCase forms,
// lower-cased for LowerCase) until the terminator or `count` units (capped at XQHASH_MAX_UNITS; a
// negative count feeds nothing) and return the new register. A final register of all ones with
// count > 0 is returned as 0, so that its complement is all ones rather than 0.
uint32_t XQCrc32_UpdateString8(uint32_t reg, const char* text, int32_t count);
uint32_t XQCrc32_UpdateString16(uint32_t reg, const char16_t* text, int32_t count);
uint32_t XQCrc32_UpdateString32(uint32_t reg, const char32_t* text, int32_t count);
uint32_t XQCrc32_UpdateStringNoCase8(uint32_t reg, const char* text, int32_t count);
uint32_t XQCrc32_UpdateStringNoCase16(uint32_t reg, const char16_t* text, int32_t count);
uint32_t XQCrc32_UpdateStringLowerCase8(uint32_t reg, const char* text, int32_t count);
uint64_t XQCrc64_UpdateString8(uint64_t reg, const char* text, int32_t count);
uint64_t XQCrc64_UpdateString16(uint64_t reg, const char16_t* text, int32_t count);
uint64_t XQCrc64_UpdateStringNoCase8(uint64_t reg, const char* text, int32_t count);

// Name hashes of a text (count in units of the text). NoCase hashes the upper-cased text (8-bit:
// ASCII folded, other characters through the fixed case tables); LowerCase the lower-cased text.
uint32_t XQHash_String8(const char* text, int32_t count = XQHASH_WHOLE_TEXT);
uint32_t XQHash_String16(const char16_t* text, int32_t count = XQHASH_WHOLE_TEXT);
uint32_t XQHash_String32(const char32_t* text, int32_t count = XQHASH_WHOLE_TEXT);
uint32_t XQHash_StringNoCase8(const char* text, int32_t count = XQHASH_WHOLE_TEXT);
uint32_t XQHash_StringNoCase16(const char16_t* text, int32_t count = XQHASH_WHOLE_TEXT);
uint32_t XQHash_StringLowerCase8(const char* text, int32_t count = XQHASH_WHOLE_TEXT);
// Hash of the text that gave `previous` followed by this text. A null or empty text, or a count of
// 0, returns `previous`; a previous hash of 0 hashes the whole text whatever the count.
uint32_t XQHash_Combine8(uint32_t previous, const char* text, int32_t count = XQHASH_WHOLE_TEXT);
uint32_t XQHash_Combine16(uint32_t previous, const char16_t* text, int32_t count = XQHASH_WHOLE_TEXT);
// 64-bit name hashes (CRC-64/XZ register, same rules; 0 is replaced by all ones).
uint64_t XQHash64_String8(const char* text, int32_t count = XQHASH_WHOLE_TEXT);
uint64_t XQHash64_String16(const char16_t* text, int32_t count = XQHASH_WHOLE_TEXT);
uint64_t XQHash64_StringNoCase8(const char* text, int32_t count = XQHASH_WHOLE_TEXT);
uint64_t XQHash64_Combine8(uint64_t previous, const char* text, int32_t count = XQHASH_WHOLE_TEXT);
uint64_t XQHash64_Combine16(uint64_t previous, const char16_t* text, int32_t count = XQHASH_WHOLE_TEXT);

// Hashes of formatted messages: the CRC-32 of the UTF-8 bytes of the message, formatted with the
// argument list given as the one variadic argument (the Var forms take the address of the list
// pointer). The continuing forms carry on from a previous hash (0: a fresh start). An empty
// message hashes to 0. FormatString8/Format/FormatVar use {0}-style formats (format.h);
// PrintfString8 (8-bit format), FormatString16, Printf and PrintfVar printf-style ones (printf.h).
uint32_t XQHash_FormatString8(const char16_t* format, ...);
uint32_t XQHash_Format(uint32_t previous, const char16_t* format, ...);
uint32_t XQHash_FormatVar(uint32_t previous, const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* slot);
uint32_t XQHash_PrintfString8(const char* format, ...);
uint32_t XQHash_FormatString16(const char16_t* format, ...);
uint32_t XQHash_Printf(uint32_t previous, const char16_t* format, ...);
uint32_t XQHash_PrintfVar(uint32_t previous, const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* slot);

// Compile-time name hash of 8-bit text; see the note at the top of this header.
constexpr uint32_t XQHash_Const8(const char* text, int32_t count = XQHASH_WHOLE_TEXT) {
    if (text == nullptr || text[0] == 0 || count == 0) return 0;
    if (count > XQHASH_MAX_UNITS) count = XQHASH_MAX_UNITS;
    uint32_t reg = 0xFFFFFFFFu;
    for (int32_t i = 0; i < count && text[i] != 0; ++i) {
        reg ^= static_cast<uint8_t>(text[i]);
        for (int bit = 0; bit < 8; ++bit) reg = (reg & 1u) ? (reg >> 1) ^ 0xEDB88320u : reg >> 1;
    }
    if (reg == 0xFFFFFFFFu && count > 0) return 0xFFFFFFFFu;
    return ~reg;
}
