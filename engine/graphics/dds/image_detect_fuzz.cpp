// Fuzz target: single-image detection on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/base/support/fuzz_heaps.h"
#include "engine/graphics/dds/image_detect.h"
#include "engine/graphics/dds/image_fuzz_seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) {
        int n = 0;
        for (auto seed : {XQFuzz_SeedDds(XQFORMAT_R8G8B8A8_UNORM, 2, 2, 1, 1, false),
                          XQFuzz_SeedDds(XQFORMAT_BC7_UNORM, 4, 4, 1, 1, false), XQFuzz_SeedPng(3, 2, 8, 6, 0)})
            XQFuzz_WriteSeed(seeds, n++, seed.data(), seed.size());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    const int32_t kind = XQImage_DetectSingleFile(bytes.data(), bytes.size());
    if (kind != XQIMAGE_FILE_NONE && kind != XQIMAGE_FILE_DDS && kind != XQIMAGE_FILE_PNG) __builtin_trap();
    return 0;
}
