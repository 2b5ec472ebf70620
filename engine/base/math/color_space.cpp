#include "engine/base/math/color_space.h"

#include <cmath>
#include <cstdint>

#include "engine/base/math/fast_math.h"

namespace {

inline float Frac(float x) { return x - std::floor(x); }
inline float Clamp01(float x) { return x < 0.0f ? 0.0f : (x > 1.0f ? 1.0f : x); }

float SrgbToLinear(float c) {
    return c > 0.040449936f ? std::pow(c * 0.9478673f + 0.0521327f, 2.4f) : c * 0.07739938f;
}

float LinearToSrgb(float c) { return c > 0.0031308f ? 1.055f * std::pow(c, 0.41666666f) - 0.055f : 12.92f * c; }

float Curve10To8(float c) {
    const float x = c * 1023.0f;
    if (x < 64.0f) return x / 255.0f;
    if (x < 128.0f) return (x / 2.0f + 32.0f) / 255.0f;
    if (x < 512.0f) return ((x - x / 256.0f) / 4.0f + 64.0f) / 255.0f;
    return ((x - x / 128.0f) / 8.0f + 128.0f) / 255.0f;
}

float Curve8To10(float c) {
    const float y = c * 255.0f;
    if (y < 64.0f) return y / 1023.0f;
    if (y < 96.0f) return (2.0f * y - 64.0f) / 1023.0f;
    if (y < 192.0f) return (4.015625f * y - 257.0f) / 1023.0f;
    return (8.0625f * y - 1032.0f) / 1023.0f;
}

// Y of CIE XYZ from L' = 100 L (shared by L*a*b* and L*u*v*).
float LightnessToY(float lightness, float fy) {
    return lightness > 8.000001f ? fy * fy * fy : 0.0011070564f * lightness;
}

float LabF(float t) { return t > 0.008856452f ? std::cbrt(t) : 7.7870374f * t + 0.13793103f; }

float LabInverse(float f) {
    const float cube = f * f * f;
    return cube > 0.008856452f ? cube : 0.12841853f * f - 0.017712902f;
}

}  // namespace

void XQColor_SrgbToLinear(float* c) {
    for (int i = 0; i < 3; ++i) c[i] = SrgbToLinear(c[i]);
}

void XQColor_LinearToSrgb(float* c) {
    for (int i = 0; i < 3; ++i) c[i] = LinearToSrgb(c[i]);
}

void XQColor_GammaToLinear(float* c) {
    for (int i = 0; i < 3; ++i) c[i] = std::pow(c[i], 2.2f);
}

void XQColor_LinearToGamma(float* c) {
    for (int i = 0; i < 3; ++i) c[i] = std::pow(c[i], 0.45454547f);
}

void XQColor_Curve8To10(float* c) {
    for (int i = 0; i < 3; ++i) c[i] = Curve8To10(c[i]);
}

void XQColor_Curve10To8(float* c) {
    for (int i = 0; i < 3; ++i) c[i] = Curve10To8(c[i]);
}

void XQColor_RgbToHsv(float* c) {
    const float r = c[0], g = c[1], b = c[2];
    const float v = std::fmax(r, std::fmax(g, b));
    const float d = v - std::fmin(r, std::fmin(g, b));
    float s = 0.0f, h = 0.0f;
    if (d != 0.0f && v != 0.0f) {
        s = d / v;
        float sector;
        if (v == r)
            sector = (g - b) / d;
        else if (v == g)
            sector = (b - r) / d + 2.0f;
        else
            sector = (r - g) / d + 4.0f;
        h = Frac(sector / 6.0f);
    }
    c[0] = v;
    c[1] = s;
    c[2] = h;
}

void XQColor_HsvToRgb(float* c) {
    const float v = Clamp01(c[0]);
    const float s = Clamp01(c[1]);
    if (s == 0.0f) {
        c[0] = c[1] = c[2] = v;
        return;
    }
    const float h = 6.0f * Frac(c[2]);
    const float i = std::floor(h);
    const float f = h - i;
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    float r, g, b;
    switch (static_cast<int>(i)) {
        case 0: r = v, g = t, b = p; break;
        case 1: r = q, g = v, b = p; break;
        case 2: r = p, g = v, b = t; break;
        case 3: r = p, g = q, b = v; break;
        case 4: r = t, g = p, b = v; break;
        default: r = v, g = p, b = q; break;
    }
    c[0] = r;
    c[1] = g;
    c[2] = b;
}

void XQColor_RgbToYuv(float* c) {
    const float r = c[0], g = c[1], b = c[2];
    c[0] = 0.299f * r + 0.587f * g + 0.114f * b;
    c[1] = -0.14713f * r - 0.28886f * g + 0.436f * b;
    c[2] = 0.615f * r - 0.51498f * g - 0.100001f * b;
}

void XQColor_YuvToRgb(float* c) {
    const float y = c[0], u = c[1], v = c[2];
    c[0] = y + 1.13983f * v;
    c[1] = y - 0.39465f * u - 0.5806f * v;
    c[2] = y + 2.03211f * u;
}

void XQColor_RgbToYCbCrStudio(float* c) {
    const float r = c[0], g = c[1], b = c[2];
    c[0] = 0.2567891f * r + 0.504129f * g + 0.097906254f * b + 0.0627451f;
    c[1] = -0.14822267f * r - 0.29099223f * g + 0.4392149f * b + 0.5019608f;
    c[2] = 0.4392149f * r - 0.3677891f * g - 0.07142579f * b + 0.5019608f;
}

void XQColor_YCbCrStudioToRgb(float* c) {
    const float y = 76010.914f * c[0], cb = c[1], cr = c[2];
    c[0] = (y + 104188.664f * cr) * 1.5318628e-5f - 0.87420005f;
    c[1] = (y - 25574.205f * cb - 53070.598f * cr) * 1.5318628e-5f + 0.53167063f;
    c[2] = (y + 131685.06f * cb) * 1.5318628e-5f - 1.0856315f;
}

void XQColor_RgbToYCbCrFull(float* c) {
    const float r = c[0], g = c[1], b = c[2];
    c[0] = 0.29900002f * r + 0.5870001f * g + 0.11400001f * b;
    c[1] = -0.16870001f * r - 0.33130002f * g + 0.5f * b + 0.5019608f;
    c[2] = 0.5f * r - 0.41870004f * g - 0.081300005f * b + 0.5019608f;
}

void XQColor_YCbCrFullToRgb(float* c) {
    const float y = 255.0f * c[0], cb = c[1], cr = c[2];
    c[0] = (y + 357.50998f * cr - 179.456f) / 255.0f;
    c[1] = (y - (87.7557f * cb - 44.04992f) - (182.1057f * cr - 91.40992f)) / 255.0f;
    c[2] = (y + 451.86f * cb - 226.816f) / 255.0f;
}

void XQColor_LinearToYCbCrStudio(float* c) {
    XQColor_LinearToSrgb(c);
    XQColor_RgbToYCbCrStudio(c);
}
void XQColor_LinearToYCbCrFull(float* c) {
    XQColor_LinearToSrgb(c);
    XQColor_RgbToYCbCrFull(c);
}
void XQColor_LinearToYuv(float* c) {
    XQColor_LinearToSrgb(c);
    XQColor_RgbToYuv(c);
}
void XQColor_LinearToHsv(float* c) {
    XQColor_LinearToSrgb(c);
    XQColor_RgbToHsv(c);
}
void XQColor_YCbCrStudioToLinear(float* c) {
    XQColor_YCbCrStudioToRgb(c);
    XQColor_SrgbToLinear(c);
}
void XQColor_YCbCrFullToLinear(float* c) {
    XQColor_YCbCrFullToRgb(c);
    XQColor_SrgbToLinear(c);
}
void XQColor_YuvToLinear(float* c) {
    XQColor_YuvToRgb(c);
    XQColor_SrgbToLinear(c);
}
void XQColor_HsvToLinear(float* c) {
    XQColor_HsvToRgb(c);
    XQColor_SrgbToLinear(c);
}

void XQColor_LabToXyz(float* c) {
    const float lightness = 100.0f * c[0];
    const float fy = lightness * 0.00862069f + 0.13793103f;
    const float fx = fy + 0.2f * c[1];
    const float fz = fy - 0.5f * c[2];
    c[0] = LabInverse(fx);
    c[1] = LightnessToY(lightness, fy);
    c[2] = LabInverse(fz);
}

void XQColor_XyzToLab(float* c) {
    const float fx = LabF(c[0]), fy = LabF(c[1]), fz = LabF(c[2]);
    c[0] = 1.16f * fy - 0.16f;
    c[1] = 5.0f * (fx - fy);
    c[2] = 2.0f * (fy - fz);
}

void XQColor_LuvToXyz(float* c) {
    const float lightness = 100.0f * c[0], u = 100.0f * c[1], v = 100.0f * c[2];
    if (lightness == 0.0f) {  // black: the ratios below would be 0 / 0
        c[0] = c[1] = c[2] = 0.0f;
        return;
    }
    const float y = LightnessToY(lightness, lightness * 0.00862069f + 0.13793103f);
    const float e = -5.0f * y;
    const float g = (52.0f * lightness / (2.7368422f * lightness + u) - 1.0f) / 3.0f;
    const float x = (y * (39.0f * lightness / (6.157895f * lightness + v) - 5.0f) - e) / (g + 1.0f / 3.0f);
    c[0] = x;
    c[1] = y;
    c[2] = e + g * x;
}

void XQColor_XyzToLuv(float* c) {
    const float x = c[0], y = c[1], z = c[2];
    const float sum = x + 15.0f * y + 3.0f * z;
    constexpr float kTiny = 1.1920929e-7f;  // 2^-23
    float r;
    if (std::fabs(sum) <= kTiny)
        r = sum < 0.0f ? -kTiny : kTiny;
    else
        r = 1.0f / sum;
    const float lightness = y > 0.008856452f ? 116.0f * std::cbrt(y) - 16.0f : 903.2963f * y;
    // u* = 13 L* (u' - u'n) with u' = 4X / sum, and v* likewise: the signs that the inverse above
    // undoes.
    c[0] = lightness * 0.01f;
    c[1] = lightness * (0.52f * x * r - 0.02736842f);
    c[2] = lightness * (1.17f * y * r - 0.061578948f);
}

void XQColor_LabToLch(float* c) {
    const float a = c[1], b = c[2];
    const int32_t angle = static_cast<int32_t>(XQMath_ATan2Angle16(b, a));
    c[1] = std::sqrt(a * a + b * b);
    c[2] = static_cast<float>(angle & 0xFFFF) / 65536.0f;
}

void XQColor_LchToLab(float* c) {
    const float chroma = c[1];
    const float steps = std::floor(c[2] * 65536.0f);  // whole 1/65536 turns
    float cosine;
    const float sine = XQMath_SinCosQuarterTurns(steps * (4.0f / 65536.0f), &cosine);
    c[1] = chroma * cosine;
    c[2] = chroma * sine;
}

void XQColor_XyzToLchAb(float* c) {
    XQColor_XyzToLab(c);
    XQColor_LabToLch(c);
}
void XQColor_LchAbToXyz(float* c) {
    XQColor_LchToLab(c);
    XQColor_LabToXyz(c);
}
void XQColor_XyzToLchUv(float* c) {
    XQColor_XyzToLuv(c);
    XQColor_LabToLch(c);
}
void XQColor_LchUvToXyz(float* c) {
    XQColor_LchToLab(c);
    XQColor_LuvToXyz(c);
}
