#pragma once
// In-place conversions of a colour held as three floats between RGB encodings and other colour
// models. Every function overwrites the three floats it is given. Component orders:
//   linear RGB, sRGB, gamma RGB: R, G, B (0 to 1; an 8-bit code k is k / 255)
//   HSV: V, S, H (value first; H a fraction of a full turn)
//   YUV (analogue BT.601): Y, U, V
//   YCbCr studio range (BT.601, 16 to 235) and full range (JPEG): Y, Cb, Cr
//   CIE XYZ: X, Y, Z (reference white X = Y = Z = 1)
//   CIE L*a*b* and L*u*v*: L/100, a/100, b/100 (u, v likewise; L*u*v* against the equal-energy white)
//   LCh of either: L, C, h (h a fraction of a full turn)

void XQColor_SrgbToLinear(float* colour);
void XQColor_LinearToSrgb(float* colour);
// Each component raised to 2.2, or to 1 / 2.2.
void XQColor_GammaToLinear(float* colour);
void XQColor_LinearToGamma(float* colour);
// The piecewise-linear curves between 8-bit and 10-bit codes, per component.
void XQColor_Curve8To10(float* colour);
void XQColor_Curve10To8(float* colour);

void XQColor_RgbToHsv(float* colour);
void XQColor_HsvToRgb(float* colour);
void XQColor_RgbToYuv(float* colour);
void XQColor_YuvToRgb(float* colour);
void XQColor_RgbToYCbCrStudio(float* colour);
void XQColor_YCbCrStudioToRgb(float* colour);
void XQColor_RgbToYCbCrFull(float* colour);
void XQColor_YCbCrFullToRgb(float* colour);

// From linear RGB through sRGB, and back.
void XQColor_LinearToYCbCrStudio(float* colour);
void XQColor_LinearToYCbCrFull(float* colour);
void XQColor_LinearToYuv(float* colour);
void XQColor_LinearToHsv(float* colour);
void XQColor_YCbCrStudioToLinear(float* colour);
void XQColor_YCbCrFullToLinear(float* colour);
void XQColor_YuvToLinear(float* colour);
void XQColor_HsvToLinear(float* colour);

void XQColor_LabToXyz(float* colour);
void XQColor_XyzToLab(float* colour);
void XQColor_LuvToXyz(float* colour);
void XQColor_XyzToLuv(float* colour);
void XQColor_XyzToLchAb(float* colour);
void XQColor_LchAbToXyz(float* colour);
void XQColor_XyzToLchUv(float* colour);
void XQColor_LchUvToXyz(float* colour);
// The polar form of L*a*b* or L*u*v*, and back.
void XQColor_LabToLch(float* colour);
void XQColor_LchToLab(float* colour);
