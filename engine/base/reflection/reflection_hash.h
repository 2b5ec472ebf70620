#pragma once
// CRC-32 (reflected 0xEDB88320, the name hash of the engine) and CRC-64 (reflected ECMA-182, as in
// the XZ format), usable at compile time so that descriptor tables carry their name hashes as
// constants.
//
// Temporary: these stand in for the engine's name-hash module until it is available; the
// descriptor tables only need the values, which are the standard ones.

#include <cstddef>
#include <cstdint>

namespace xqreflection_hash {

struct CRC32_TABLE {
    uint32_t v[256];
};
struct CRC64_TABLE {
    uint64_t v[256];
};

constexpr CRC32_TABLE MakeCrc32Table() {
    CRC32_TABLE t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        t.v[i] = c;
    }
    return t;
}
constexpr CRC64_TABLE MakeCrc64Table() {
    CRC64_TABLE t{};
    for (uint64_t i = 0; i < 256; ++i) {
        uint64_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xC96C5795D7870F42ull : c >> 1;
        t.v[i] = c;
    }
    return t;
}
inline constexpr CRC32_TABLE kCrc32 = MakeCrc32Table();
inline constexpr CRC64_TABLE kCrc64 = MakeCrc64Table();

// Running forms: start at all ones, feed bytes, complement at the end.
constexpr uint32_t Crc32Update(uint32_t crc, const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) crc = kCrc32.v[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}
constexpr uint64_t Crc64Update(uint64_t crc, const void* data, size_t n) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) crc = kCrc64.v[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}
constexpr uint32_t Crc32Byte(uint32_t crc, uint8_t b) { return kCrc32.v[(crc ^ b) & 0xFF] ^ (crc >> 8); }
constexpr uint64_t Crc64Byte(uint64_t crc, uint8_t b) { return kCrc64.v[(crc ^ b) & 0xFF] ^ (crc >> 8); }

// Name hash of a NUL-terminated 8-bit text; null and empty texts hash to 0.
constexpr uint32_t NameHash(const char* text) {
    if (text == nullptr || text[0] == 0) return 0;
    uint32_t crc = 0xFFFFFFFFu;
    for (const char* p = text; *p; ++p) crc = Crc32Byte(crc, static_cast<uint8_t>(*p));
    crc = ~crc;
    return crc ? crc : 0xFFFFFFFFu;  // 0 is reserved for "no name"
}
constexpr uint32_t NameHashN(const char* text, size_t n) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) crc = Crc32Byte(crc, static_cast<uint8_t>(text[i]));
    if (n == 0) return 0;
    crc = ~crc;
    return crc ? crc : 0xFFFFFFFFu;
}
inline uint32_t Crc32(const void* data, size_t n) { return ~Crc32Update(0xFFFFFFFFu, data, n); }

}  // namespace xqreflection_hash
