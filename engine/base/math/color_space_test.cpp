#include "engine/base/math/color_space.h"

#include <gtest/gtest.h>

namespace {

void Expect3(const float* c, float a, float b, float d, float tolerance) {
    EXPECT_NEAR(c[0], a, tolerance);
    EXPECT_NEAR(c[1], b, tolerance);
    EXPECT_NEAR(c[2], d, tolerance);
}

TEST(ColorSpace, TransferCurvesAndTheirEnds) {
    float c[3] = {0.5f, 0.0031308f, 1.0f};
    XQColor_SrgbToLinear(c);
    EXPECT_NEAR(c[0], 0.2140f, 0.00005f);
    EXPECT_NEAR(c[2], 1.0f, 1e-5f);
    float d[3] = {0.2140f, 0.0031308f, 0.0f};
    XQColor_LinearToSrgb(d);
    Expect3(d, 0.5f, 0.04045f, 0.0f, 1e-4f);

    float gamma[3] = {0.5f, 1.0f, 0.0f};
    XQColor_GammaToLinear(gamma);
    XQColor_LinearToGamma(gamma);
    Expect3(gamma, 0.5f, 1.0f, 0.0f, 1e-5f);

    // Neither curve ends exactly at 1.
    float ten[3] = {1.0f, 0.0f, 60.0f / 1023.0f};
    XQColor_Curve10To8(ten);
    Expect3(ten, 254.876f / 255.0f, 0.0f, 60.0f / 255.0f, 1e-5f);
    EXPECT_NEAR(ten[0], 0.99951f, 1e-5f);
    float eight[3] = {1.0f, 0.0f, 100.0f / 255.0f};
    XQColor_Curve8To10(eight);
    Expect3(eight, 1.00092f, 0.0f, (4.015625f * 100.0f - 257.0f) / 1023.0f, 1e-5f);
}

TEST(ColorSpace, HsvOfGreyRedAndBlue) {
    float grey[3] = {0.5f, 0.5f, 0.5f};
    XQColor_RgbToHsv(grey);
    Expect3(grey, 0.5f, 0.0f, 0.0f, 0.0f);
    XQColor_HsvToRgb(grey);
    Expect3(grey, 0.5f, 0.5f, 0.5f, 0.0f);
    float red[3] = {1.0f, 0.0f, 0.0f};
    XQColor_RgbToHsv(red);
    Expect3(red, 1.0f, 1.0f, 0.0f, 0.0f);
    float blue[3] = {0.0f, 0.0f, 1.0f};
    XQColor_RgbToHsv(blue);
    EXPECT_NEAR(blue[2], 2.0f / 3.0f, 1e-6f);
    float magenta[3] = {1.0f, 0.2f, 0.6f};  // hue below red wraps into [0, 1)
    XQColor_RgbToHsv(magenta);
    EXPECT_GT(magenta[2], 0.8f);
    XQColor_HsvToRgb(magenta);
    Expect3(magenta, 1.0f, 0.2f, 0.6f, 1e-5f);
}

// Each pair of conversions undoes the other.
TEST(ColorSpace, ConversionsRoundTrip) {
    struct PAIR {
        void (*to)(float*);
        void (*back)(float*);
        float tolerance;
    } pairs[] = {
        {XQColor_RgbToHsv, XQColor_HsvToRgb, 1e-5f},
        {XQColor_RgbToYuv, XQColor_YuvToRgb, 1e-4f},
        {XQColor_RgbToYCbCrStudio, XQColor_YCbCrStudioToRgb, 1e-3f},
        {XQColor_RgbToYCbCrFull, XQColor_YCbCrFullToRgb, 1e-4f},
        {XQColor_LinearToHsv, XQColor_HsvToLinear, 1e-4f},
        {XQColor_LinearToYuv, XQColor_YuvToLinear, 1e-3f},
        {XQColor_LinearToYCbCrStudio, XQColor_YCbCrStudioToLinear, 1e-3f},
        {XQColor_LinearToYCbCrFull, XQColor_YCbCrFullToLinear, 1e-3f},
        {XQColor_XyzToLab, XQColor_LabToXyz, 1e-4f},
        {XQColor_XyzToLuv, XQColor_LuvToXyz, 1e-4f},
        {XQColor_XyzToLchAb, XQColor_LchAbToXyz, 1e-3f},
        {XQColor_XyzToLchUv, XQColor_LchUvToXyz, 1e-3f},
    };
    const float colours[][3] = {{0.2f, 0.5f, 0.8f}, {0.9f, 0.1f, 0.3f}, {0.004f, 0.002f, 0.001f}, {0.6f, 0.6f, 0.1f}};
    for (const PAIR& pair : pairs) {
        for (const auto& colour : colours) {
            float c[3] = {colour[0], colour[1], colour[2]};
            pair.to(c);
            pair.back(c);
            Expect3(c, colour[0], colour[1], colour[2], pair.tolerance);
        }
    }
}

TEST(ColorSpace, WhiteAndBlackInTheCieModels) {
    float white[3] = {1.0f, 1.0f, 1.0f};
    XQColor_XyzToLab(white);
    Expect3(white, 1.0f, 0.0f, 0.0f, 1e-5f);
    float luv[3] = {1.0f, 1.0f, 1.0f};
    XQColor_XyzToLuv(luv);  // the equal-energy white has no chroma
    Expect3(luv, 1.0f, 0.0f, 0.0f, 1e-5f);
    float red[3] = {0.4f, 0.2f, 0.02f};
    XQColor_XyzToLuv(red);
    EXPECT_GT(red[1], 0.0f);  // towards red: u* positive
    float black[3] = {0.0f, 0.0f, 0.0f};
    XQColor_LuvToXyz(black);
    Expect3(black, 0.0f, 0.0f, 0.0f, 0.0f);
    float lch[3] = {0.5f, 0.0f, 0.3f};  // a, b = (0, 0.3): a quarter turn
    XQColor_LabToLch(lch);
    Expect3(lch, 0.5f, 0.3f, 0.25f, 1e-4f);
}

}  // namespace
