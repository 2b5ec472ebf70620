#include "engine/graphics/texture/texture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/stream/memory_stream.h"
#include "engine/graphics/dds/dds.h"
#include "engine/graphics/dds/jpeg_codec.h"
#include "engine/graphics/dds/png_image.h"
#include "engine/graphics/format/format.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

struct IMAGE {
    XQDDS dds;
    IMAGE(int32_t format, uint32_t w, uint32_t h, uint32_t mips) {
        XQDDS_Construct(&dds);
        XQDDS_Init(&dds, format, w, h, 1, 1, mips, false, 0, 0);
        uint8_t* data = XQDDS_GetData(&dds);
        for (uint64_t i = 0; i < XQDDS_GetDataSize(&dds); ++i) data[i] = static_cast<uint8_t>(i * 11 + 3);
    }
    ~IMAGE() { XQDDS_Destruct(&dds); }
};

struct OUTPUT {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(1 << 20);
    XQMEMORYSTREAM stream{bytes.data(), 0, bytes.size()};
    std::vector<uint8_t> Written() {
        return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(stream.GetSize()));
    }
};

TEST(TextureWriters, PngAndTgaStackMipsBelowEachOther) {
    IMAGE image(XQFORMAT_R8G8B8A8_UNORM, 4, 2, 2);
    OUTPUT png;
    ASSERT_EQ(XQDDS_WritePngStream(&image.dds, &png.stream, 6, 1 << 16), kSuccess);
    std::vector<uint8_t> file = png.Written();
    XQPNG_IMAGE read{};
    ASSERT_EQ(read.ReadMemory(file.data(), file.size(), 0), 1);
    ASSERT_EQ(read.GetWidth(), 4u);
    ASSERT_EQ(read.GetHeight(), 3u);  // 2 rows of mip 0, 1 of mip 1
    std::vector<uint8_t> rgba(4 * 3 * 4);
    ASSERT_EQ(read.GetPixelsRgba8(rgba.data(), 16), 1);
    EXPECT_EQ(0, std::memcmp(rgba.data(), image.dds.Data, 32));
    EXPECT_EQ(0, std::memcmp(rgba.data() + 32, image.dds.Data + 32, 8));  // mip 1 is 2 x 1
    EXPECT_EQ(rgba[40], 0);                                               // the rest of its row stays empty
    read.Clear();

    // sRGB images keep their stored bytes.
    IMAGE srgb(XQFORMAT_R8G8B8A8_UNORM_SRGB, 4, 2, 1);
    OUTPUT srgbPng;
    ASSERT_EQ(XQDDS_WritePngStream(&srgb.dds, &srgbPng.stream, 6, 1 << 16), kSuccess);
    file = srgbPng.Written();
    XQPNG_IMAGE srgbRead{};
    ASSERT_EQ(srgbRead.ReadMemory(file.data(), file.size(), 0), 1);
    ASSERT_EQ(srgbRead.GetPixelsRgba8(rgba.data(), 16), 1);
    EXPECT_EQ(0, std::memcmp(rgba.data(), srgb.dds.Data, 32));
    srgbRead.Clear();

    OUTPUT tga;
    ASSERT_EQ(XQDDS_WriteTgaStream(&image.dds, &tga.stream), kSuccess);
    file = tga.Written();
    ASSERT_EQ(file.size(), 18u + 4 * 3 * 4);
    EXPECT_EQ(file[2], 2);
    EXPECT_EQ(file[12] | (file[13] << 8), 4);
    EXPECT_EQ(file[14] | (file[15] << 8), 3);
    EXPECT_EQ(file[18], image.dds.Data[2]);  // blue first
    EXPECT_EQ(file[20], image.dds.Data[0]);
}

TEST(TextureWriters, JpegJpeg2000AndBlockFormats) {
    IMAGE bc1(XQFORMAT_BC1_UNORM, 8, 8, 1);
    OUTPUT jpeg;
    ASSERT_EQ(XQDDS_WriteJpegStream(&bc1.dds, &jpeg.stream, 90), kSuccess);
    std::vector<uint8_t> file = jpeg.Written();
    uint8_t* pixels = nullptr;
    int32_t w = 0, h = 0;
    ASSERT_EQ(XQJpeg_Decode(file.data(), file.size(), &pixels, &w, &h, 0, nullptr), kSuccess);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 8);
    XQHeap_Free(pixels);

    IMAGE rgba(XQFORMAT_R8G8B8A8_UNORM, 16, 16, 1);
    OUTPUT j2k, jp2;
    ASSERT_EQ(XQDDS_WriteJpeg2000Stream(&rgba.dds, &j2k.stream, 0.0f, 0), kSuccess);
    file = j2k.Written();
    ASSERT_GT(file.size(), 4u);
    EXPECT_EQ(file[0], 0xFF);  // start of codestream
    EXPECT_EQ(file[1], 0x4F);
    ASSERT_EQ(XQDDS_WriteJpeg2000Stream(&rgba.dds, &jp2.stream, 20.0f, 1), kSuccess);
    file = jp2.Written();
    ASSERT_GT(file.size(), 12u);
    EXPECT_EQ(0, std::memcmp(file.data() + 4, "jP  ", 4));

    // Formats without a converting codec are refused.
    IMAGE bc7(XQFORMAT_BC7_UNORM, 4, 4, 1);
    OUTPUT refused;
    EXPECT_EQ(XQDDS_WritePngStream(&bc7.dds, &refused.stream, 6, 1 << 16), XQTEXTURE_UNSUPPORTED_FORMAT);
    // DDS files round-trip.
    OUTPUT dds;
    ASSERT_EQ(XQDDS_WriteDdsStream(&bc7.dds, &dds.stream), kSuccess);
    file = dds.Written();
    XQDDS back;
    XQDDS_Construct(&back);
    ASSERT_TRUE(XQDDS_LoadFromMemory(&back, file.data(), file.size()));
    EXPECT_EQ(XQDDS_GetFormat(&back), XQFORMAT_BC7_UNORM);
    XQDDS_Destruct(&back);
}

TEST(TexturePreparation, DropsTopMipsByDetailLevel) {
    IMAGE image(XQFORMAT_R8G8B8A8_UNORM, 8, 8, 0);
    OUTPUT out;
    ASSERT_EQ(XQDDS_WriteDdsStream(&image.dds, &out.stream), kSuccess);
    std::vector<uint8_t> file = out.Written();
    std::vector<uint8_t> mip2(image.dds.Data + XQDDS_GetDataOffset(&image.dds, 0, 2),
                              image.dds.Data + XQDDS_GetDataSize(&image.dds));
    uint64_t size = file.size();
    ASSERT_EQ(XQTexture_PrepareResourceObject(XQHash_Const8("dds"), file.data(), &size, nullptr, 2), kSuccess);
    EXPECT_EQ(size, 128u + 16 + 4);
    XQDDS prepared;
    XQDDS_Construct(&prepared);
    ASSERT_TRUE(XQDDS_LoadFromMemory(&prepared, file.data(), size));
    EXPECT_EQ(prepared.Header.Width, 2u);
    EXPECT_EQ(XQDDS_GetMipCount(&prepared), 2u);
    EXPECT_EQ(0, std::memcmp(prepared.Data, mip2.data(), mip2.size()));
    XQDDS_Destruct(&prepared);
    // A detail level beyond the chain keeps the last mip; other types pass untouched.
    size = file.size();
    EXPECT_EQ(XQTexture_PrepareResourceObject(XQHash_Const8("dds"), file.data(), &size, nullptr, 9), kSuccess);
    EXPECT_EQ(size, 128u + 4);
    std::vector<uint8_t> junk(64, 0x55);
    size = junk.size();
    EXPECT_EQ(XQTexture_PrepareResourceObject(XQHash_Const8("dds"), junk.data(), &size, nullptr, 0),
              XQTEXTURE_INVALID_TEXTURE);
    EXPECT_EQ(XQTexture_PrepareResourceObject(XQHash_Const8("json"), junk.data(), &size, nullptr, 1), kSuccess);
    EXPECT_EQ(size, 64u);
}

}  // namespace
