#pragma once
// Seed images for the image fuzz targets, made by the engine's own encoders.

#include <cstdint>
#include <vector>

#include "engine/base/stream/memory_stream.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/graphics/dds/dds.h"
#include "engine/graphics/dds/jpeg_codec.h"
#include "engine/graphics/dds/png_image.h"
#include "engine/graphics/format/format.h"

inline std::vector<uint8_t> XQFuzz_SeedPixels(int32_t w, int32_t h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 37 + (i >> 5));
    return rgba;
}

inline std::vector<uint8_t> XQFuzz_SeedJpeg(int32_t w, int32_t h, int32_t quality) {
    std::vector<uint8_t> rgba = XQFuzz_SeedPixels(w, h);
    std::vector<uint8_t> out(1 << 18);
    XQMEMORYSTREAM stream(out.data(), 0, out.size());
    XQJpeg_Encode(&stream, rgba.data(), w, h, quality, nullptr);
    out.resize(stream.GetSize());
    return out;
}

inline std::vector<uint8_t> XQFuzz_SeedDds(int32_t format, uint32_t w, uint32_t h, uint32_t faces, uint32_t mips,
                                           bool cube) {
    XQDDS image;
    XQDDS_Construct(&image);
    std::vector<uint8_t> out;
    if (XQDDS_Init(&image, format, w, h, 1, faces, mips, cube, 0, 0) && XQDDS_GetData(&image) != nullptr) {
        uint8_t* data = image.Data;
        for (uint64_t i = 0; i < XQDDS_GetDataSize(&image); ++i) data[i] = static_cast<uint8_t>(i * 13);
        out.resize(1 << 18);
        XQMEMORYSTREAM stream(out.data(), 0, out.size());
        XQDDS_WriteHeader(&image, &stream);
        XQDDS_WriteData(&image, &stream);
        out.resize(stream.GetSize());
    }
    XQDDS_Destruct(&image);
    return out;
}

inline std::vector<uint8_t> XQFuzz_SeedPng(uint32_t w, uint32_t h, uint8_t depth, uint8_t colour, uint8_t interlace) {
    XQPNG_IMAGE png{};
    const uint8_t header[13] = {
        0, 0, 0, static_cast<uint8_t>(w), 0, 0, 0, static_cast<uint8_t>(h), depth, colour, 0, 0, interlace};
    std::vector<uint8_t> out;
    if (png.SetHeader(header) != 0) {
        std::vector<uint8_t> rgba = XQFuzz_SeedPixels(static_cast<int32_t>(w), static_cast<int32_t>(h));
        png.SetPixelsRgba8(rgba.data(), static_cast<int64_t>(w) * 4);
        out.resize(1 << 18);
        XQMEMORYSTREAM stream(out.data(), 0, out.size());
        png.Write(&stream, 6, 64);
        out.resize(stream.GetSize());
    }
    png.Clear();
    return out;
}
