#pragma once
// The hashes the descriptor tables use, in the short forms this module calls them by: name
// hashes (also at compile time, so that tables carry them as constants) and CRC registers.

#include <cstddef>
#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"

namespace xqreflection_hash {

// Name hash of a NUL-terminated 8-bit text (of its first n bytes); null and empty texts give 0.
constexpr uint32_t NameHash(const char* text) { return XQHash_Const8(text); }
constexpr uint32_t NameHashN(const char* text, size_t n) { return XQHash_Const8(text, static_cast<int32_t>(n)); }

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
