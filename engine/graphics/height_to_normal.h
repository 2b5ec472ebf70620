#pragma once
// Normal maps from height maps: a Sobel gradient per texel turned into a unit normal, for images
// of four floats (height in the first) or four bytes (height in red) per texel. Settings come from
// the texture's description: "ADDRESSU"/"ADDRESSV" (CLAMP or BORDER clamp the neighbour lookups,
// anything else wraps) and the strength (0 or less means 1). The image is replaced in place.

#include <cstdint>

struct XQJSON_VALUE;
struct XQHEAPINTERFACE;

inline constexpr uint32_t XQTEXTURE_NORMAL_STRENGTH_KEY = 0xD963A8E7u;

// 1, or 0 when the work buffer cannot be allocated.
int XQTexture_HeightToNormalFloat(float* image, int32_t width, int32_t height, const XQJSON_VALUE* description,
                                  XQHEAPINTERFACE* heap);
int XQTexture_HeightToNormalBytes(uint8_t* image, int32_t width, int32_t height, const XQJSON_VALUE* description,
                                  XQHEAPINTERFACE* heap);
