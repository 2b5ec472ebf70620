// Fuzz target: JPEG decoding into an allocated block and into a caller block with a pitch.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/graphics/dds/image_fuzz_seeds.h"
#include "engine/graphics/dds/jpeg_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) {
        int n = 0;
        for (auto seed : {XQFuzz_SeedJpeg(16, 16, 75), XQFuzz_SeedJpeg(13, 7, 100), XQFuzz_SeedJpeg(40, 24, 10)})
            XQFuzz_WriteSeed(seeds, n++, seed.data(), seed.size());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    uint8_t* pixels = nullptr;
    int32_t w = 0, h = 0;
    if (XQJpeg_Decode(bytes.data(), bytes.size(), &pixels, &w, &h, 0, nullptr) == XQHash_Const8("SUCCESS")) {
        if (pixels == nullptr || w <= 0 || h <= 0) __builtin_trap();
        XQHeap_Free(pixels);
        if (static_cast<int64_t>(w) * h <= (1 << 20)) {
            std::vector<uint8_t> block(static_cast<size_t>(w + 3) * 4 * h);
            uint8_t* given = block.data();
            XQJpeg_Decode(bytes.data(), bytes.size(), &given, &w, &h, (w + 3) * 4, nullptr);
        }
    } else if (pixels != nullptr) {
        __builtin_trap();  // a failed decode allocates nothing for the caller
    }
    return 0;
}
