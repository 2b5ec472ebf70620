#include "engine/graphics/dds/dds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/stream/memory_stream.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/texture/codec.h"

namespace {

struct IMAGE {
    XQDDS dds;
    IMAGE() { XQDDS_Construct(&dds); }
    ~IMAGE() { XQDDS_Destruct(&dds); }
};

uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return r | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(a) << 24);
}

TEST(PixelCodecRegistry, LooksUpCodecsByFormatFlagsAndQuality) {
    EXPECT_EQ(XQCodec_Get(0, 0), nullptr);
    EXPECT_EQ(XQCodec_Get(267, 0), nullptr);
    // The sRGB member of a family answers with the sRGB codec of its linear member.
    const XQCODEC* srgb = XQCodec_Get(XQFORMAT_R8G8B8A8_UNORM_SRGB, 0);
    ASSERT_NE(srgb, nullptr);
    EXPECT_EQ(srgb, XQCodec_Get(XQFORMAT_R8G8B8A8_UNORM, XQCODEC_FLAG_SRGB));
    EXPECT_TRUE(srgb->IsSrgb());
    EXPECT_FALSE(XQCodec_Get(XQFORMAT_R8G8B8A8_UNORM, 0)->IsSrgb());
    // Quality 15 is out of range and reads as quality 0.
    EXPECT_EQ(XQCodec_Get(XQFORMAT_BC1_UNORM, 15u << 24), XQCodec_Get(XQFORMAT_BC1_UNORM, 0));
    EXPECT_NE(XQCodec_Get(XQFORMAT_BC1_UNORM, 12u << 24), XQCodec_Get(XQFORMAT_BC1_UNORM, 0));
    // Block formats without a codec of the texture library have none.
    EXPECT_EQ(XQCodec_Get(XQFORMAT_BC7_UNORM, 0), nullptr);
    EXPECT_EQ(XQCodec_GetForFourCC(0x41315844u /* DX1A */, 0, nullptr, 0), nullptr);
    EXPECT_EQ(XQCodec_GetForFourCC(0x31545844u /* DXT1 */, 0, nullptr, 0), XQCodec_Get(XQFORMAT_BC1_UNORM, 0));
}

TEST(PixelCodecRegistry, LegacyMappingsAndPredicates) {
    struct CASE {
        uint32_t code;
        int32_t format;
    } cases[] = {{21, 87},          {26, 115},        {30, 115},         {116, 2},
                 {0x31545844u, 71}, {0x20204E58u, 0}, {0x204E5844u, 83}, {999, 0}};
    for (const CASE& c : cases) EXPECT_EQ(XQFormat_FromLegacy(c.code), c.format) << c.code;
    EXPECT_EQ(XQFormat_GetCompressionFamily(71), 1);
    EXPECT_EQ(XQFormat_GetCompressionFamily(98), 2);
    EXPECT_EQ(XQFormat_GetCompressionFamily(136), 4);
    EXPECT_EQ(XQFormat_GetCompressionFamily(87), 0);
    EXPECT_EQ(XQFormat_GetCompressionFamily(134), 3);
    EXPECT_EQ(XQFormat_GetCompressionFamily(249), 0);
    // A typeless view reads anything of as many bits; float channels never alias integers.
    EXPECT_TRUE(XQFormat_IsViewCompatible(XQFORMAT_R8G8B8A8_TYPELESS, XQFORMAT_R8G8B8A8_UNORM));
    EXPECT_FALSE(XQFormat_IsViewCompatible(XQFORMAT_R32_FLOAT, XQFORMAT_R32_UINT));
    EXPECT_TRUE(XQFormat_IsViewCompatible(XQFORMAT_R8_UNORM, XQFORMAT_R16_FLOAT));
    EXPECT_FALSE(XQFormat_IsViewCompatible(XQFORMAT_R16_UNORM, XQFORMAT_R8_UNORM));
}

TEST(PixelCodecs, PlainFormatsRoundTripThroughFloats) {
    struct CASE {
        int32_t format;
        float in[4];
        float out[4];
    } cases[] = {
        {XQFORMAT_R8G8B8A8_UNORM, {1, 0, 0.5f, 1}, {1, 0, 128 / 255.0f, 1}},
        {XQFORMAT_B8G8R8A8_UNORM, {1, 0, 0, 0}, {1, 0, 0, 0}},
        {XQFORMAT_B5G6R5_UNORM, {0, 1, 0, 0.3f}, {0, 1, 0, 1}},
        {XQFORMAT_R16G16B16A16_FLOAT, {-2.5f, 0.125f, 65504, 1}, {-2.5f, 0.125f, 65504, 1}},
        {XQFORMAT_R8_SNORM, {-1, 0, 0, 0}, {-1, 0, 0, 1}},
        {XQFORMAT_R32_FLOAT, {3.25f, 9, 9, 9}, {3.25f, 0, 0, 1}},
        {XQFORMAT_R11G11B10_FLOAT, {1.5f, 0.25f, 2, 0}, {1.5f, 0.25f, 2, 1}},
        {XQFORMAT_R9G9B9E5_SHAREDEXP, {1, 0.5f, 0.25f, 0}, {1, 0.5f, 0.25f, 1}},
        {XQFORMAT_R16G16_UINT, {7, 65535, 0, 0}, {7, 65535, 0, 1}},
    };
    for (const CASE& c : cases) {
        const XQCODEC* codec = XQCodec_Get(c.format, 0);
        ASSERT_NE(codec, nullptr) << c.format;
        uint8_t element[16] = {};
        float out[4];
        codec->WriteFloat4(element, 0, c.in);
        codec->ReadFloat4(element, 0, out);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[i], c.out[i], 1e-3f) << c.format << " channel " << i;
    }
    // B8G8R8A8 keeps blue in its first byte.
    uint8_t bgra[4] = {};
    const float red[4] = {1, 0, 0, 1};
    XQCodec_Get(XQFORMAT_B8G8R8A8_UNORM, 0)->WriteFloat4(bgra, 0, red);
    EXPECT_EQ(bgra[2], 255);
    EXPECT_EQ(bgra[0], 0);
}

TEST(PixelCodecs, Bc1ThroughTheBlockCodec) {
    std::vector<uint8_t> block(8);
    XQDDS_SURFACE s;
    XQDDS_SURFACE_Init(&s, XQFORMAT_BC1_UNORM, 4, 4, 1, block.data(), 0);
    ASSERT_NE(s.Codec, nullptr);
    EXPECT_EQ(s.RowPitch, 8u);
    const float green[4] = {0, 1, 0, 1};
    std::vector<float> pixels(16 * 4);
    for (int i = 0; i < 16; ++i) std::memcpy(&pixels[4 * i], green, sizeof(green));
    std::vector<uint8_t> rgba(64);
    XQDDS_SURFACE src;
    XQDDS_SURFACE_Init(&src, XQFORMAT_R32G32B32A32_FLOAT, 4, 4, 1, pixels.data(), 0);
    ASSERT_TRUE(XQSurface_Convert(&s, &src));
    EXPECT_EQ(XQDDS_SURFACE_ReadRGBA8(&s, 3, 2, 0), Rgba(0, 255, 0, 255));
}

TEST(Surfaces, ConvertCopiesOnlyTheCommonPart) {
    std::vector<uint32_t> source(16);
    for (uint32_t i = 0; i < 16; ++i) source[i] = Rgba(static_cast<uint8_t>(i), 0, 0, 255);
    std::vector<uint32_t> destination(4, 0xDEADBEEFu);
    XQDDS_SURFACE s, d;
    XQDDS_SURFACE_Init(&s, XQFORMAT_R8G8B8A8_UNORM, 4, 4, 1, source.data(), 0);
    XQDDS_SURFACE_Init(&d, XQFORMAT_R8G8B8A8_UNORM, 2, 2, 1, destination.data(), 0);
    ASSERT_TRUE(XQSurface_Convert(&d, &s));
    EXPECT_EQ(destination, (std::vector<uint32_t>{source[0], source[1], source[4], source[5]}));
    // Across formats: into B8G8R8A8 the channels swap places.
    std::vector<uint32_t> bgra(16);
    XQDDS_SURFACE b;
    XQDDS_SURFACE_Init(&b, XQFORMAT_B8G8R8A8_UNORM, 4, 4, 1, bgra.data(), 0);
    ASSERT_TRUE(XQSurface_Convert(&b, &s));
    EXPECT_EQ(bgra[5], Rgba(0, 0, 5, 255));
}

TEST(Surfaces, StencilBytesCopyBetweenStencilAndDepthStencil) {
    std::vector<uint32_t> depthStencil = {0x11AAAAAAu, 0x22BBBBBBu, 0x33CCCCCCu, 0x44DDDDDDu};
    std::vector<uint8_t> stencil(4);
    XQDDS_SURFACE ds, st;
    XQDDS_SURFACE_Init(&ds, XQFORMAT_D24_UNORM_S8_UINT, 2, 2, 1, depthStencil.data(), 0);
    XQDDS_SURFACE_Init(&st, XQFORMAT_S8_UINT, 2, 2, 1, stencil.data(), 0);
    ASSERT_TRUE(XQSurface_Convert(&st, &ds));
    EXPECT_EQ(stencil, (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44}));
    stencil = {1, 2, 3, 4};
    ASSERT_TRUE(XQSurface_Convert(&ds, &st));
    EXPECT_EQ(depthStencil[2], 0x03CCCCCCu);
}

TEST(Surfaces, ConstantColourFillsSixteenBytes) {
    uint8_t out[16];
    const float c[4] = {1, 0, 0, 1};
    ASSERT_TRUE(XQFormat_EncodeConstantColor(XQFORMAT_R8G8B8A8_UNORM, 0, c, nullptr, out));
    for (int i = 0; i < 16; i += 4) EXPECT_EQ(Rgba(out[i], out[i + 1], out[i + 2], out[i + 3]), Rgba(255, 0, 0, 255));
    ASSERT_TRUE(XQFormat_EncodeConstantColor(XQFORMAT_R8_UNORM, 0, c, nullptr, out));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], 255);
    const uint32_t ints[4] = {7, 8, 9, 10};
    ASSERT_TRUE(XQFormat_EncodeConstantColor(XQFORMAT_R32G32_UINT, 0, c, ints, out));
    uint32_t words[4];
    std::memcpy(words, out, 16);
    EXPECT_EQ(words[0], 7u);
    EXPECT_EQ(words[1], 8u);
    EXPECT_EQ(words[2], 7u);
}

TEST(Surfaces, DiffusedWritesKeepTheAverage) {
    std::vector<uint8_t> grey(16 * 16);
    XQDDS_SURFACE s;
    XQDDS_SURFACE_Init(&s, XQFORMAT_R8_UNORM, 16, 16, 1, grey.data(), 0);
    // A level between two codes: direct writes round every pixel the same way; diffusion mixes.
    std::vector<float> pixels(16 * 16 * 4, 100.4f / 255.0f);
    ASSERT_TRUE(XQSurface_WriteFloat4Rows(&s, pixels.data(), 16, 16, XQSURFACE_FLAG_DITHER));
    double sum = 0;
    for (uint8_t v : grey) sum += v;
    EXPECT_NEAR(sum / grey.size(), 100.4, 0.1);
    ASSERT_TRUE(XQSurface_WriteFloat4Rows(&s, pixels.data(), 16, 16, 0));
    EXPECT_EQ(grey[37], 100);
}

TEST(DdsImage, LayoutRules) {
    IMAGE a;
    ASSERT_TRUE(XQDDS_Init(&a.dds, XQFORMAT_R8G8B8A8_UNORM, 1, 1, 1, 1, 0, false, 0, 0));
    EXPECT_EQ(XQDDS_GetMipCount(&a.dds), 1u);
    EXPECT_FALSE(XQDDS_HasDX10Header(&a.dds));

    IMAGE flat;
    ASSERT_TRUE(XQDDS_Init(&flat.dds, XQFORMAT_R8G8B8A8_UNORM, 8, 8, 1, 6, 1, false, 0, 0));
    EXPECT_TRUE(XQDDS_HasDX10Header(&flat.dds));
    EXPECT_EQ(XQDDS_GetFaceCount(&flat.dds), 6u);

    IMAGE cube;
    ASSERT_TRUE(XQDDS_Init(&cube.dds, XQFORMAT_R8G8B8A8_UNORM, 8, 8, 1, 6, 0, true, 0, 0));
    EXPECT_FALSE(XQDDS_HasDX10Header(&cube.dds));
    EXPECT_EQ(cube.dds.Header.Caps2, 0xFE00u);
    EXPECT_EQ(XQDDS_GetFaceCount(&cube.dds), 6u);
    EXPECT_EQ(XQDDS_GetMipCount(&cube.dds), 4u);
    // 8x8, 4x4, 2x2, 1x1 of 4 bytes per face.
    EXPECT_EQ(XQDDS_GetDataOffset(&cube.dds, 1, 0), 340u);
    EXPECT_EQ(XQDDS_GetDataOffset(&cube.dds, 0, 2), 320u);
    EXPECT_EQ(XQDDS_GetDataSize(&cube.dds), 340u * 6);

    IMAGE bc;
    ASSERT_TRUE(XQDDS_Init(&bc.dds, XQFORMAT_BC1_UNORM, 6, 6, 1, 1, 2, false, 0, 0));
    EXPECT_EQ(bc.dds.Header.Flags & 0x80000u, 0x80000u);
    EXPECT_EQ(bc.dds.Header.PitchOrLinearSize, 32u);
    EXPECT_EQ(XQDDS_GetDataSize(&bc.dds), 32u + 8u);
    EXPECT_TRUE(XQDDS_IsBlockCompressed(&bc.dds));
}

std::vector<uint8_t> WriteImage(XQDDS* image) {
    std::vector<uint8_t> bytes(1 << 16);
    XQMEMORYSTREAM stream(bytes.data(), 0, bytes.size());
    EXPECT_TRUE(XQDDS_WriteHeader(image, &stream));
    EXPECT_TRUE(XQDDS_WriteData(image, &stream));
    bytes.resize(stream.GetSize());
    return bytes;
}

TEST(DdsImage, WritesAndLoadsBackFromMemory) {
    IMAGE a;
    ASSERT_TRUE(XQDDS_Init(&a.dds, XQFORMAT_R8G8B8A8_UNORM, 3, 2, 1, 1, 1, false, 0, 0));
    uint8_t* data = XQDDS_GetData(&a.dds);
    ASSERT_NE(data, nullptr);
    for (int i = 0; i < 24; ++i) data[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> bytes = WriteImage(&a.dds);
    ASSERT_EQ(bytes.size(), 128u + 24u);
    // A plain legacy header: RGBA masks, no four-character code.
    uint32_t masks[4];
    std::memcpy(masks, bytes.data() + 92, 16);
    EXPECT_EQ(masks[0], 0xFFu);
    EXPECT_EQ(masks[3], 0xFF000000u);

    IMAGE b;
    ASSERT_TRUE(XQDDS_LoadFromMemory(&b.dds, bytes.data(), bytes.size()));
    EXPECT_EQ(XQDDS_GetFormat(&b.dds), XQFORMAT_R8G8B8A8_UNORM);
    EXPECT_EQ(0, std::memcmp(b.dds.Data, data, 24));
    XQDDS_SURFACE s;
    ASSERT_TRUE(XQDDS_DescribeSurface(&b.dds, 0, 0, &s));
    EXPECT_EQ(XQDDS_SURFACE_ReadRGBA8(&s, 1, 1, 0), Rgba(data[16], data[17], data[18], data[19]));
    EXPECT_EQ(XQDDS_SURFACE_ReadRGBA8(&s, 3, 0, 0), 0u);
    EXPECT_FALSE(XQDDS_DescribeSurface(&b.dds, 0, 1, &s));

    // One byte short of the data, and a header that claims far more than the bytes hold.
    EXPECT_FALSE(XQDDS_LoadFromMemory(&b.dds, bytes.data(), bytes.size() - 1));
    std::vector<uint8_t> huge = bytes;
    const uint32_t big = 0xFFFFFFFFu;
    std::memcpy(huge.data() + 12, &big, 4);
    std::memcpy(huge.data() + 16, &big, 4);
    EXPECT_FALSE(XQDDS_LoadFromMemory(&b.dds, huge.data(), huge.size()));
    XQMEMORYSTREAM stream(huge.data(), huge.size());
    ASSERT_TRUE(XQDDS_ReadHeader(&b.dds, &stream, 0, 0));
    EXPECT_FALSE(XQDDS_ReadData(&b.dds, &stream));
    EXPECT_EQ(b.dds.Data, nullptr);
    // Mip counts no size can have are refused.
    std::vector<uint8_t> mips = bytes;
    const uint32_t manyMips = 1000;
    std::memcpy(mips.data() + 28, &manyMips, 4);
    EXPECT_FALSE(XQDDS_LoadFromMemory(&b.dds, mips.data(), mips.size()));
}

TEST(DdsImage, Dx10HeadersRoundTrip) {
    IMAGE a;
    ASSERT_TRUE(XQDDS_Init(&a.dds, XQFORMAT_BC5_UNORM, 8, 4, 1, 2, 1, false, 0, 0));
    ASSERT_TRUE(XQDDS_HasDX10Header(&a.dds));
    ASSERT_NE(XQDDS_GetData(&a.dds), nullptr);
    std::vector<uint8_t> bytes = WriteImage(&a.dds);
    ASSERT_EQ(bytes.size(), 148u + 2 * 32u);
    IMAGE b;
    ASSERT_TRUE(XQDDS_LoadFromMemory(&b.dds, bytes.data(), bytes.size()));
    EXPECT_EQ(XQDDS_GetFormat(&b.dds), XQFORMAT_BC5_UNORM);
    EXPECT_EQ(XQDDS_GetFaceCount(&b.dds), 2u);
    EXPECT_FALSE(XQDDS_LoadFromMemory(&b.dds, bytes.data(), 140));
}

TEST(DdsImage, LegacyMaskLayoutsReadThroughGenericCodecs) {
    // A 24-bit RGB file (B, G, R bytes) has no engine format but reads through its masks.
    std::vector<uint8_t> bytes(128 + 6);
    XQDDS_HEADER h{};
    h.Magic = XQDDS_MAGIC;
    h.Size = 124;
    h.Flags = 0x100F;
    h.Width = 2;
    h.Height = 1;
    h.Caps = 0x1000;
    h.PixelFormat = {32, 0x40, 0, 24, {0xFF0000, 0xFF00, 0xFF, 0}};
    std::memcpy(bytes.data(), &h, sizeof(h));
    const uint8_t pixels[6] = {0x10, 0x20, 0x30, 0xFF, 0, 0};
    std::memcpy(bytes.data() + 128, pixels, 6);
    IMAGE a;
    ASSERT_TRUE(XQDDS_LoadFromMemory(&a.dds, bytes.data(), bytes.size()));
    EXPECT_EQ(a.dds.LegacyCode, 20u);
    XQDDS_SURFACE s;
    ASSERT_TRUE(XQDDS_DescribeSurface(&a.dds, 0, 0, &s));
    EXPECT_EQ(XQDDS_SURFACE_ReadRGBA8(&s, 0, 0, 0), Rgba(0x30, 0x20, 0x10, 255));
    EXPECT_EQ(XQDDS_SURFACE_ReadRGBA8(&s, 1, 0, 0), Rgba(0, 0, 0xFF, 255));
}

TEST(DdsImage, RestoresPlanarBlocks) {
    IMAGE a;
    ASSERT_TRUE(XQDDS_Init(&a.dds, XQFORMAT_BC1_UNORM, 8, 4, 1, 1, 1, false, 0, 0));
    uint8_t* data = XQDDS_GetData(&a.dds);
    for (int i = 0; i < 16; ++i) data[i] = static_cast<uint8_t>(i);
    a.dds.Header.Flags |= XQDDS_FLAG_PLANAR;
    ASSERT_TRUE(XQDDS_RestorePlanarBlocks(&a.dds));
    const uint8_t expected[16] = {0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13, 14, 15};
    EXPECT_EQ(0, std::memcmp(data, expected, 16));
    EXPECT_EQ(a.dds.Header.Flags & XQDDS_FLAG_PLANAR, 0u);
}

TEST(DdsImage, FilteredReadsClampOrWrap) {
    IMAGE a;
    ASSERT_TRUE(XQDDS_Init(&a.dds, XQFORMAT_R8G8B8A8_UNORM, 4, 1, 1, 1, 1, false, 0, 0));
    uint32_t* texels = reinterpret_cast<uint32_t*>(XQDDS_GetData(&a.dds));
    texels[0] = Rgba(0, 0, 0, 255);
    texels[1] = Rgba(100, 0, 0, 255);
    texels[3] = Rgba(200, 0, 0, 255);
    XQDDS_SURFACE s;
    ASSERT_TRUE(XQDDS_DescribeSurface(&a.dds, 0, 0, &s));
    EXPECT_EQ(XQDDS_SURFACE_SampleRGBA8(&s, -0.3f, 0, 0), texels[0]);
    EXPECT_EQ(XQDDS_SURFACE_SampleRGBA8(&s, 0.5f, 0, 0) & 0xFFu, 50u);
    s.Flags |= XQSURFACE_FLAG_WRAP_X;
    const uint32_t wrapped = XQDDS_SURFACE_SampleRGBA8(&s, -0.3f, 0, 0);
    EXPECT_EQ(wrapped & 0xFFu, 59u);  // 30% of the last texel, 70% of the first
    float f[4];
    XQDDS_SURFACE_SampleFloat4(&s, f, -0.25f, 0, 0);
    EXPECT_NEAR(f[0], 0.25f * 200 / 255.0f, 1e-4f);
}

}  // namespace
