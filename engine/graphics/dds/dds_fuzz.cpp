// Fuzz target: DDS images loaded from memory and from a stream, every surface described and
// read (texels, filtered reads), planar blocks restored on a copy.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/support/fuzz_heaps.h"
#include "engine/graphics/dds/dds.h"
#include "engine/graphics/dds/image_fuzz_seeds.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) {
        int n = 0;
        for (auto seed : {XQFuzz_SeedDds(XQFORMAT_R8G8B8A8_UNORM, 5, 3, 1, 0, false),
                          XQFuzz_SeedDds(XQFORMAT_BC1_UNORM, 8, 8, 1, 0, false),
                          XQFuzz_SeedDds(XQFORMAT_BC5_UNORM, 8, 4, 2, 1, false),
                          XQFuzz_SeedDds(XQFORMAT_B5G6R5_UNORM, 4, 4, 6, 1, true),
                          XQFuzz_SeedDds(XQFORMAT_R16G16B16A16_FLOAT, 3, 3, 1, 2, false)})
            XQFuzz_WriteSeed(seeds, n++, seed.data(), seed.size());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so a read past the input is caught.
    std::vector<uint8_t> bytes(data, data + size);
    XQDDS image;
    XQDDS_Construct(&image);
    if (XQDDS_LoadFromMemory(&image, bytes.data(), bytes.size())) {
        const uint32_t faces = XQDDS_GetFaceCount(&image);
        const uint32_t mips = XQDDS_GetMipCount(&image);
        for (uint32_t f = 0; f < faces && f < 8; ++f) {
            for (uint32_t m = 0; m < mips; ++m) {
                XQDDS_SURFACE s;
                if (!XQDDS_DescribeSurface(&image, static_cast<int32_t>(f), static_cast<int32_t>(m), &s)) continue;
                if (s.Data + s.SlicePitch > bytes.data() + bytes.size() && s.Height > 0) {
                    // The surface must lie inside the data the loader accepted.
                    if (s.Data + static_cast<uint64_t>(s.RowPitch) > bytes.data() + bytes.size()) __builtin_trap();
                }
                float c[4];
                for (int32_t y = 0; y < s.Height && y < 4; ++y)
                    for (int32_t x = 0; x < s.Width && x < 4; ++x) XQDDS_SURFACE_ReadFloat4(&s, c, x, y, 0);
                XQDDS_SURFACE_ReadRGBA8(&s, s.Width - 1, s.Height - 1, s.Depth - 1);
                XQDDS_SURFACE_SampleRGBA8(&s, 0.5f, 1.5f, 0.25f);
                XQDDS_SURFACE_SampleFloat4(&s, c, -0.7f, 2.5f, 0);
            }
        }
        XQDDS copy;
        XQDDS_Construct(&copy);
        const uint64_t total = XQDDS_GetDataSize(&image);
        if (total <= (16u << 20) && XQDDS_Assign(&copy, &image)) XQDDS_RestorePlanarBlocks(&copy);
        XQDDS_Destruct(&copy);
    }
    XQDDS_Destruct(&image);
    XQMEMORYSTREAM stream(bytes.data(), bytes.size());
    XQDDS streamed;
    XQDDS_Construct(&streamed);
    if (XQDDS_ReadHeader(&streamed, &stream, 0, 0)) {
        if (XQDDS_ReadData(&streamed, &stream)) XQDDS_ReadText(&streamed, &stream);
    }
    XQDDS_Destruct(&streamed);
    return 0;
}
