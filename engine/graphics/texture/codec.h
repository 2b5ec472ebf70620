#pragma once
// Pixel codecs of the texture library. A codec reads and writes the pixels of one pixel format
// as four floats (red, green, blue, alpha). Plain codecs work on single pixels of a row; block
// codecs work on whole compressed blocks. Codecs are constant objects shared by every thread.
//
// XQCodec_Find gives the plain codec of a format (null when the texture library has none),
// XQCodec_FindBlock the block codec of a block codec id. Block codecs exist for BC1 to BC5
// (unsigned, through libsquish); every other block format has none: such images still load and
// upload as they are, but their pixels cannot be converted.

#include <cstdint>

// Codec flag bits.
inline constexpr uint32_t XQCODEC_FLAG_SRGB = 0x4u;         // colour channels are sRGB-encoded
inline constexpr uint32_t XQCODEC_FLAG_ALTERNATIVE = 0x8u;  // the raw alternative codec (no sRGB curve)
inline constexpr uint32_t XQCODEC_QUALITY_SHIFT = 24;       // bits 24-27: block compression quality 0..13
inline constexpr uint32_t XQCODEC_QUALITY_MASK = 0xFu << 24;
inline constexpr int32_t XQCODEC_QUALITY_COUNT = 14;
inline constexpr int32_t XQCODEC_BLOCK_CODEC_COUNT = 39;  // ids 1..38; 0 = not block-compressed

class XQCODEC {
public:
    int32_t Format = 0;
    uint32_t Flags = 0;
    uint8_t BitsPerElement = 0;  // one pixel, or one block
    uint8_t BlockWidth = 1;
    uint8_t BlockHeight = 1;
    uint8_t BlockDepth = 1;

    virtual bool IsValid() const { return false; }
    virtual bool IsBlock() const { return false; }
    // True when the codec decodes sRGB-encoded colour channels to linear values.
    virtual bool IsSrgb() const { return false; }
    // True when conversions through this codec should go through a float surface.
    virtual bool NeedsIntermediate() const { return false; }
    // The nearest quality the codec supports (block codecs).
    virtual int32_t NearestQuality(int32_t quality) const { return quality; }

    // Plain codecs: pixel x of a row.
    virtual void ReadFloat4(const uint8_t* row, int32_t x, float out[4]) const;
    virtual void WriteFloat4(uint8_t* row, int32_t x, const float in[4]) const;
    // Block codecs: a whole block to BlockWidth x BlockHeight texels in rows, and back.
    virtual bool DecodeBlock(const uint8_t* block, float (*out)[4]) const;
    virtual bool EncodeBlock(const float (*in)[4], uint8_t* block) const;

protected:
    ~XQCODEC() = default;
};

// The plain codec of a format with the given flags; null for block formats and formats the
// texture library cannot read.
const XQCODEC* XQCodec_Find(int32_t format, uint32_t flags);
// The block codec of a block codec id (1..38) for a format, with the quality in the flags; null
// for codec ids the texture library does not support.
const XQCODEC* XQCodec_FindBlock(int32_t codecId, int32_t format, uint32_t flags);
// The codec a caller can use when none exists: it reports invalid and reads zeros.
const XQCODEC* XQCodec_GetNull();

// A codec for a legacy pixel layout given by a bit count and four channel masks, built in the
// caller's buffer (at least XQCODEC_GENERIC_SIZE bytes, 8-byte aligned). `luminance` copies the
// red mask's value to green and blue. Null when the layout is not readable (no masks, more than
// 64 bits, or a buffer too small).
inline constexpr uint32_t XQCODEC_GENERIC_SIZE = 64;
const XQCODEC* XQCodec_BuildFromMasks(void* buffer, uint32_t bufferSize, uint32_t bitCount, const uint32_t masks[4],
                                      bool luminance);

// sRGB transfer functions on one channel value.
float XQColor_SrgbToLinear(float value);
float XQColor_LinearToSrgb(float value);
// IEEE half precision.
float XQColor_HalfToFloat(uint16_t half);
uint16_t XQColor_FloatToHalf(float value);
