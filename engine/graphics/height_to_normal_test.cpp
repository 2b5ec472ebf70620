#include "engine/graphics/height_to_normal.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/json/json_value.h"

namespace {

std::vector<uint8_t> Heights(const std::vector<uint8_t>& h) {
    std::vector<uint8_t> image;
    for (uint8_t v : h) image.insert(image.end(), {v, 0, 0, 77});
    return image;
}

TEST(HeightToNormal, FlatMapsPointUp) {
    std::vector<uint8_t> image = Heights(std::vector<uint8_t>(9, 90));
    ASSERT_EQ(XQTexture_HeightToNormalBytes(image.data(), 3, 3, nullptr, nullptr), 1);
    for (size_t i = 0; i < image.size(); i += 4) {
        EXPECT_EQ(image[i], 128);
        EXPECT_EQ(image[i + 1], 128);
        EXPECT_EQ(image[i + 2], 255);
        EXPECT_EQ(image[i + 3], 77);
    }
    std::vector<float> f(4 * 4, 0.5f);
    ASSERT_EQ(XQTexture_HeightToNormalFloat(f.data(), 2, 2, nullptr, nullptr), 1);
    EXPECT_EQ(f[0], 0.0f);
    EXPECT_EQ(f[2], 1.0f);
    EXPECT_EQ(f[3], 0.5f);
}

TEST(HeightToNormal, AddressModesAndStrength) {
    // A ramp across x: with wrap the left column sees the high right column, with clamp itself.
    const std::vector<uint8_t> ramp = {0, 100, 200, 0, 100, 200, 0, 100, 200};
    XQJSON_VALUE clamp{};
    clamp.SetKey(nullptr);
    XQJSON_VALUE* u = clamp.AddMember("ADDRESSU");
    ASSERT_NE(u, nullptr);
    u->SetString("CLAMP");
    std::vector<uint8_t> wrapped = Heights(ramp), clamped = Heights(ramp);
    XQTexture_HeightToNormalBytes(wrapped.data(), 3, 3, nullptr, nullptr);
    XQTexture_HeightToNormalBytes(clamped.data(), 3, 3, &clamp, nullptr);
    EXPECT_GT(wrapped[0], 128);         // falling towards the right neighbour through the wrap
    EXPECT_LT(clamped[0], 128);         // rising
    EXPECT_EQ(wrapped[4], clamped[4]);  // the middle column does not look past the edges
    clamp.Free(false);

    XQJSON_VALUE negative{};
    negative.SetKey(nullptr);
    XQJSON_VALUE* strength = negative.AddMember("strength");
    ASSERT_NE(strength, nullptr);
    strength->keyHash = XQTEXTURE_NORMAL_STRENGTH_KEY;
    strength->SetDouble(-3.0);
    std::vector<uint8_t> a = Heights(ramp), b = Heights(ramp);
    XQTexture_HeightToNormalBytes(a.data(), 3, 3, &negative, nullptr);
    XQTexture_HeightToNormalBytes(b.data(), 3, 3, nullptr, nullptr);
    EXPECT_EQ(a, b);
    negative.Free(false);
}

}  // namespace
