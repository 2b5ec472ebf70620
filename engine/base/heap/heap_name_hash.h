#pragma once
// TEMPORARY: a private copy of the engine's name hash (standard CRC-32 of the exact text; null
// or empty text hashes to 0, a CRC of 0 becomes 0xFFFFFFFF) for the heap module, until the
// shared text hashing module is available; then every use switches to it and this file goes.

#include <cstdint>

namespace xqheap_detail {

constexpr uint32_t Crc32Step(uint32_t crc, uint8_t byte) {
    crc ^= byte;
    for (int i = 0; i < 8; ++i) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    return crc;
}

// Name hash of at most `limit` bytes of 8-bit text.
constexpr uint32_t NameHash(const char* text, uint64_t limit = 0x7FFFFFFEu) {
    if (text == nullptr || text[0] == 0) return 0;
    uint32_t crc = 0xFFFFFFFFu;
    for (uint64_t i = 0; i < limit && text[i] != 0; ++i) crc = Crc32Step(crc, static_cast<uint8_t>(text[i]));
    crc ^= 0xFFFFFFFFu;
    return crc == 0 ? 0xFFFFFFFFu : crc;
}

}  // namespace xqheap_detail
