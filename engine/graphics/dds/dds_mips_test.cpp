#include "engine/graphics/dds/dds_mips.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/graphics/dds/dds.h"
#include "engine/graphics/format/format.h"

namespace {

struct IMAGE {
    XQDDS dds;
    IMAGE(int32_t format, uint32_t w, uint32_t h, uint32_t mips) {
        XQDDS_Construct(&dds);
        XQDDS_Init(&dds, format, w, h, 1, 1, mips, false, 0, 0);
        XQDDS_GetData(&dds);
    }
    ~IMAGE() { XQDDS_Destruct(&dds); }
    uint8_t* Level(int32_t mip) { return dds.Data + XQDDS_GetDataOffset(&dds, 0, mip); }
};

TEST(MipGeneration, FastPathKernels) {
    IMAGE row(XQFORMAT_R8G8B8A8_UNORM, 4, 1, 2);
    const uint8_t pixels[16] = {0, 10, 20, 30, 1, 11, 21, 31, 100, 100, 100, 100, 200, 201, 202, 203};
    std::memcpy(row.Level(0), pixels, 16);
    ASSERT_EQ(XQDDS_GenerateMips(&row.dds, 0, 0, 1, 1), 1);
    const uint8_t halved[8] = {1, 11, 21, 31, 150, 151, 151, 152};
    EXPECT_EQ(0, std::memcmp(row.Level(1), halved, 8));

    // The gamma-aware kernel of sRGB images.
    IMAGE srgb(XQFORMAT_R8G8B8A8_UNORM_SRGB, 2, 1, 2);
    const uint8_t blackWhite[8] = {0, 0, 0, 0, 255, 255, 255, 255};
    std::memcpy(srgb.Level(0), blackWhite, 8);
    ASSERT_EQ(XQDDS_GenerateMips(&srgb.dds, 0, 0, 1, 1), 1);
    const uint8_t grey[4] = {180, 180, 180, 128};
    EXPECT_EQ(0, std::memcmp(srgb.Level(1), grey, 4));

    // The box kernel rounds up at each step.
    const uint8_t source[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    uint8_t out[4];
    XQImage_Box2x2Rgba8(out, 1, 1, 4, source, 8);
    EXPECT_EQ(out[0], 1);
    XQImage_SrgbBox2x2Rgba8(out, 1, 1, 4, source, 8);
    EXPECT_EQ(out[3], 0);
}

TEST(MipGeneration, GeneralPathAndRefusals) {
    // Float texels average through the codec.
    IMAGE f(XQFORMAT_R32_FLOAT, 2, 2, 2);
    const float values[4] = {1, 2, 3, 6};
    std::memcpy(f.Level(0), values, 16);
    ASSERT_EQ(XQDDS_GenerateMips(&f.dds, 0, 0, 1, 1), 1);
    float mean;
    std::memcpy(&mean, f.Level(1), 4);
    EXPECT_FLOAT_EQ(mean, 3.0f);
    // 5 texels do not divide into 2.
    IMAGE odd(XQFORMAT_R32_FLOAT, 5, 4, 2);
    EXPECT_EQ(XQDDS_GenerateMips(&odd.dds, 0, 0, 1, 1), 0);
    // Block-compressed images are left as they are.
    IMAGE bc(XQFORMAT_BC1_UNORM, 8, 8, 2);
    std::memset(bc.Level(1), 0xAB, 8);
    EXPECT_EQ(XQDDS_GenerateMips(&bc.dds, 0, 0, 1, 1), 0);
    EXPECT_EQ(bc.Level(1)[0], 0xAB);
}

TEST(MipGeneration, NormalMapsStayUnitVectors) {
    IMAGE n(XQFORMAT_R8G8B8A8_UNORM, 2, 2, 2);
    n.dds.CodecFlags |= XQDDS_CODEC_FLAG_NORMAL_MAP;
    // Two normals leaning left and right average to straight up, renormalised to full length.
    const uint8_t texels[16] = {37, 128, 219, 255, 219, 128, 219, 255, 37, 128, 219, 255, 219, 128, 219, 255};
    std::memcpy(n.Level(0), texels, 16);
    ASSERT_EQ(XQDDS_GenerateMips(&n.dds, 0, 0, 1, 1), 1);
    const uint8_t* out = n.Level(1);
    EXPECT_NEAR(out[0], 128, 1);
    EXPECT_NEAR(out[1], 128, 1);
    EXPECT_EQ(out[2], 255);
    EXPECT_EQ(out[3], 255);
}

}  // namespace
