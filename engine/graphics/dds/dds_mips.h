#pragma once
// Mip generation for in-memory DDS images and the 8-bit RGBA halving kernels.
//
// Codec flag bits read from the image: 0x4 (sRGB; set here when the codec reads sRGB) and 0x2
// choose the gamma-aware kernels; 0x80 marks a normal map, whose levels are averaged as unit
// vectors and renormalised.

#include <cstdint>

struct XQDDS;

inline constexpr uint32_t XQDDS_CODEC_FLAG_GAMMA = 0x2u;
inline constexpr uint32_t XQDDS_CODEC_FLAG_NORMAL_MAP = 0x80u;

// Computes levels first..last of faces first..last, each level from the one above it. 1 on
// success; 0 without a codec, for block-compressed images (left unchanged) or when a level's
// source size is not a whole multiple of its own.
int XQDDS_GenerateMips(XQDDS* image, int32_t firstFace, int32_t lastFace, int32_t firstLevel, int32_t lastLevel);

// Destination (x, y) from source pixels (2x, 2y), (2x+1, 2y), (2x, 2y+1), (2x+1, 2y+1).
// Box: per byte avg(avg(top pair), avg(bottom pair)) with avg(a, b) = (a + b + 1) >> 1.
void XQImage_Box2x2Rgba8(uint8_t* destination, int32_t width, int32_t height, int32_t destinationPitch,
                         const uint8_t* source, int32_t sourcePitch);
// Gamma 2: colour = sqrt(mean of squares), alpha = mean; rounded to nearest, ties to even.
void XQImage_Gamma2Box2x2Rgba8(uint8_t* destination, int32_t width, int32_t height, int32_t destinationPitch,
                               const uint8_t* source, int32_t sourcePitch);
// The same from pairs s(2i), s(2i+1) along a row or a column (steps in bytes).
void XQImage_Gamma2Half1DRgba8(uint8_t* destination, int32_t count, int32_t destinationStep, const uint8_t* source,
                               int32_t sourceStep);
// Averaging in linear light: colour decoded from sRGB, averaged and encoded back through tables.
void XQImage_SrgbBox2x2Rgba8(uint8_t* destination, int32_t width, int32_t height, int32_t destinationPitch,
                             const uint8_t* source, int32_t sourcePitch);
