// Single-image detection and the in-memory DDS header check.
#include "engine/graphics/dds/image_detect.h"

#include <cstring>

#include "engine/graphics/dds/png_image.h"

namespace {

uint32_t ReadLe32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool XQDDS_CheckMemoryHeader(const void* bytes, uint64_t size) {
    if (bytes == nullptr || size < 128) return false;
    const uint8_t* b = static_cast<const uint8_t*>(bytes);
    if (std::memcmp(b, "DDS ", 4) != 0) return false;
    uint32_t headerSize = ReadLe32(b + 4);
    uint32_t flags = ReadLe32(b + 8);
    uint32_t pixelFormatSize = ReadLe32(b + 76);
    uint32_t fourcc = ReadLe32(b + 84);
    uint32_t bitCount = ReadLe32(b + 88);
    uint32_t caps = ReadLe32(b + 108);
    if (headerSize < 112 || (caps & 0x1000u) == 0) return false;
    bool dx10 = std::memcmp(&fourcc, "DX10", 4) == 0;
    if (dx10) {
        if (size < 148) return false;
        uint32_t format = ReadLe32(b + 128);
        uint32_t dimension = ReadLe32(b + 132);
        uint32_t arraySize = ReadLe32(b + 140);
        return format >= 1 && format <= 266 && dimension >= 2 && dimension <= 4 && arraySize >= 1;
    }
    return (flags & 0x1001u) == 0x1001u && pixelFormatSize >= 32 && bitCount <= 128;
}

int32_t XQImage_DetectSingleFile(const void* bytes, uint64_t size) {
    if (XQDDS_CheckMemoryHeader(bytes, size)) return XQIMAGE_FILE_DDS;
    if (XQPng_IsPngData(bytes, size, 0) != 0) return XQIMAGE_FILE_PNG;
    return XQIMAGE_FILE_NONE;
}
