// Fuzz target: PNG reading, strict or lenient, and the pixel reads after it.
//
// Input: one selector byte (bit 0: lenient; bit 1: also read as float), then the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/graphics/dds/image_fuzz_seeds.h"
#include "engine/graphics/dds/png_image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) {
        int n = 0;
        struct {
            uint8_t depth, colour, interlace;
        } kinds[] = {{8, 6, 0}, {8, 2, 1}, {16, 6, 0}, {1, 0, 0}, {4, 3, 1}, {8, 4, 0}, {16, 0, 1}};
        for (auto k : kinds) {
            auto seed = XQFuzz_SeedPng(7, 5, k.depth, k.colour, k.interlace);
            XQFuzz_WriteSeed(seeds, n++, seed.data(), seed.size(), n & 3);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int lenient = data[0] & 1;
    std::vector<uint8_t> bytes(data + 1, data + size);
    XQPNG_IMAGE png{};
    if (png.ReadMemory(bytes.data(), bytes.size(), lenient) != 0) {
        const uint64_t w = png.GetWidth();
        const uint64_t h = png.GetHeight();
        if (w * h <= (1u << 22)) {
            std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
            png.GetPixelsRgba8(rgba.data(), static_cast<int64_t>(w * 4));
            if ((data[0] & 2) != 0) {
                std::vector<float> f(static_cast<size_t>(w * h * 4));
                png.GetPixelsRgbaFloat(f.data(), static_cast<int64_t>(w * 16), 1);
            }
        }
        char* comment = png.GetComment();
        if (comment != nullptr) XQHeap_Free(comment);
    }
    png.Clear();
    return 0;
}
