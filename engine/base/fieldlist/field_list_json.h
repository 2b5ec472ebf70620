#pragma once
// JSON-like text of a field list. The reader stores every member directly as a field keyed by
// the name hash of its name: arrays become element indices of one field, nested objects nested
// lists, and a number's field type follows its characters (".", "e" or "E": F32; a sign: S64;
// else U64). The writer prints names from an optional names list, else the key's hash.

#include <cstdint>

class XQFIELDLIST;
class XQTEXT_SINK;

namespace XQFIELDLIST_JSON {

inline constexpr uint32_t TOKEN_STRING = 0x6E46752Fu;
inline constexpr uint32_t TOKEN_COMMA = 0x2648C332u;
inline constexpr uint32_t TOKEN_COLON = 0x8503D616u;
inline constexpr uint32_t TOKEN_BEGIN_ARRAY = 0x68870532u;
inline constexpr uint32_t TOKEN_END_ARRAY = 0x93FDB26Bu;
inline constexpr uint32_t TOKEN_BEGIN_OBJECT = 0x0ED87760u;
inline constexpr uint32_t TOKEN_END_OBJECT = 0x1C94E487u;
inline constexpr uint32_t TOKEN_NULL = 0x25CBFC4Fu;
inline constexpr uint32_t TOKEN_TRUE = 0xFDFC4C8Du;
inline constexpr uint32_t TOKEN_FALSE = 0x2BCD6830u;
inline constexpr uint32_t TOKEN_NUMBER = 0x6668D8D2u;
inline constexpr uint32_t UNEXPECTED_EOF = 0xFDDBF7E1u;
inline constexpr uint32_t EXPECTED_OPEN_BRACE = 0xD39AC841u;
inline constexpr uint32_t EXPECTED_COLON = 0xE9BF41F5u;
inline constexpr uint32_t MEMBER_NAME_NOT_STRING = 0x313651BBu;
// Containers nested deeper than MAX_NESTING (name hash of "TOO_DEEP").
inline constexpr uint32_t TOO_DEEP = 0xC602AD93u;
inline constexpr int MAX_NESTING = 64;

uint32_t Read(XQFIELDLIST* list, const char* text, XQFIELDLIST* names);
void Write(XQTEXT_SINK* stream, const XQFIELDLIST* list, XQFIELDLIST* names, bool binarySummary, int32_t* depth);

}  // namespace XQFIELDLIST_JSON
