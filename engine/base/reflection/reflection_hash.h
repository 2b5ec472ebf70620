#pragma once
// The hashes the descriptor tables use, in the short forms this module calls them by: name
// hashes (also at compile time, so that tables carry them as constants) and CRC registers.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/base/atomic/string/name_hash.h"

namespace xqreflection_hash {

// Name hash of a NUL-terminated 8-bit text (of its first n bytes); null and empty texts give 0.
// The compiler evaluates the bit-by-bit form; at run time the table-driven routine gives the
// same value many times faster.
constexpr uint32_t NameHash(const char* text) {
    if (std::is_constant_evaluated()) return XQHash_Const8(text);
    return XQHash_String8(text);
}
constexpr uint32_t NameHashN(const char* text, size_t n) {
    const int32_t count = n > static_cast<size_t>(XQHASH_WHOLE_TEXT) ? XQHASH_WHOLE_TEXT : static_cast<int32_t>(n);
    if (std::is_constant_evaluated()) return XQHash_Const8(text, count);
    return XQHash_String8(text, count);
}

// Raw register updates: start at all ones, complement at the end.
inline uint32_t Crc32Update(uint32_t crc, const void* data, size_t n) {
    XQCrc32_Update(&crc, data, n);
    return crc;
}
inline uint64_t Crc64Update(uint64_t crc, const void* data, size_t n) {
    XQCrc64_Update(&crc, data, n);
    return crc;
}
inline uint32_t Crc32(const void* data, size_t n) { return XQCrc32_Compute(data, n); }

}  // namespace xqreflection_hash
