#pragma once
// Surfaces: a rectangle (or box) of pixels in one pixel format, read and written through the
// format's pixel codec, and the codec registry that gives every format its codec.
//
// The registry holds one codec per format and mode (linear, sRGB, alternative) for plain formats
// and one per quality and block codec id (linear and sRGB) for block formats. It is created once,
// shared through the object directory by every module, and read-only afterwards.

#include <cstdint>

class XQCODEC;

// Surface flag bits (besides the codec flags of texture/codec.h).
inline constexpr uint32_t XQSURFACE_FLAG_DITHER = 0x1u;  // error-diffused writes
inline constexpr uint32_t XQSURFACE_FLAG_WRAP_X = 0x10u;
inline constexpr uint32_t XQSURFACE_FLAG_WRAP_Y = 0x20u;
inline constexpr uint32_t XQSURFACE_FLAG_WRAP_Z = 0x40u;

// One face and mip level of an image, or a region of it: 64 bytes.
struct XQDDS_SURFACE {
    uint32_t Format;
    // Bits 0-7 bits per element (a texel or a compressed block), 8-11 block width, 12-15 block
    // height, 16-18 block depth, 19-23 mip level.
    uint32_t Layout;
    int32_t Face;
    int32_t X, Y, Z;  // the region's offset inside the full surface, in texels
    int32_t Width;
    int32_t Height;
    uint16_t Depth;
    uint32_t Flags;
    uint32_t RowPitch;
    uint32_t SlicePitch;
    uint8_t* Data;  // the full surface's first byte
    const XQCODEC* Codec;

    uint32_t GetBitsPerElement() const { return Layout & 0xFFu; }
    uint32_t GetBlockWidth() const { return (Layout >> 8) & 0xFu; }
    uint32_t GetBlockHeight() const { return (Layout >> 12) & 0xFu; }
    uint32_t GetBlockDepth() const { return (Layout >> 16) & 0x7u; }
    uint32_t GetMip() const { return (Layout >> 19) & 0x1Fu; }
};
static_assert(sizeof(XQDDS_SURFACE) == 64, "surface descriptors are 64 bytes");

// A descriptor with 1 x 1 x 1 blocks and everything else zero.
void XQDDS_SURFACE_Clear(XQDDS_SURFACE* surface);
// Describes `data` as a surface of the format: block sizes and bits from the format table, row
// pitch = (ceil(width / block width) x bits + 7) / 8, slice pitch = block rows x row pitch.
void XQDDS_SURFACE_Init(XQDDS_SURFACE* surface, int32_t format, int32_t width, int32_t height, int32_t depth,
                        void* data, uint32_t flags);
// The same with a given codec (its format and element layout).
void XQDDS_SURFACE_InitWithCodec(XQDDS_SURFACE* surface, const XQCODEC* codec, int32_t width, int32_t height,
                                 int32_t depth, void* data, uint32_t flags);
// Narrows the descriptor to a region (clamped to the surface); returns z in blocks.
int32_t XQDDS_SURFACE_SubRegion(XQDDS_SURFACE* surface, int32_t width, int32_t height, int32_t depth, int32_t x,
                                int32_t y, int32_t z);

// Texel access; outside the surface reads give 0 and writes false.
uint32_t XQDDS_SURFACE_ReadRGBA8(const XQDDS_SURFACE* surface, int32_t x, int32_t y, int32_t z);
void XQDDS_SURFACE_ReadFloat4(const XQDDS_SURFACE* surface, float out[4], int32_t x, int32_t y, int32_t z);
bool XQDDS_SURFACE_WriteFloat4(XQDDS_SURFACE* surface, int32_t x, int32_t y, int32_t z, const float colour[4]);
// Filtered reads at texel coordinates (bilinear, and linear between slices), with the wrap bits
// of the flags choosing wrap or clamp per axis.
uint32_t XQDDS_SURFACE_SampleRGBA8(const XQDDS_SURFACE* surface, float u, float v, float w);
void XQDDS_SURFACE_SampleFloat4(const XQDDS_SURFACE* surface, float out[4], float u, float v, float w);

// The codec of a format (null outside 1..266 or when it is not valid). An sRGB family member
// gets the sRGB codec; block formats take the quality from flag bits 24-27 (above 13: 0).
const XQCODEC* XQCodec_Get(int32_t format, uint32_t flags);
// The codec of a legacy four-character code; other codes get a generic codec built in the
// caller's buffer (XQCODEC_GENERIC_SIZE bytes at least), or null.
const XQCODEC* XQCodec_GetForFourCC(uint32_t code, uint32_t flags, void* buffer, uint32_t bufferSize);
// The codec of a legacy pixel layout: by its four-character code when `fourCC` is non-zero,
// else a generic codec of the bit count and masks built in the caller's buffer.
const XQCODEC* XQCodec_GetForSurface(uint32_t fourCC, uint32_t bitCount, const uint32_t masks[4], bool luminance,
                                     uint32_t flags, void* buffer, uint32_t bufferSize);

// Legacy Direct3D 9 format numbers and four-character codes to format ids (0: none).
int32_t XQFormat_FromLegacy(uint32_t code);
bool XQFormat_IsLegacyBlockFourCC(uint32_t code);
// Block compression family: 1 BC1, 2 BC4/BC5/BC6/BC7, 3..6 the other platforms' families, 0 none.
int32_t XQFormat_GetCompressionFamily(int32_t format);
// Whether a view of format b may read a resource of format a.
bool XQFormat_IsViewCompatible(int32_t a, int32_t b);
// The largest and smallest values a format represents, per channel.
void XQFormat_GetRange(int32_t format, uint32_t flags, float largest[4], float smallest[4]);
// The colour encoded in the format and replicated over 16 bytes (for clears). Integer formats
// of 32-bit plain pixels take `integers` when it is not null.
bool XQFormat_EncodeConstantColor(int32_t format, uint32_t flags, const float colour[4], const uint32_t* integers,
                                  uint8_t out[16]);
// Bytes of a texture of `elements` faces or slices over `mips` levels.
uint64_t XQFormat_GetTotalSize(int32_t format, uint32_t width, uint32_t height, uint32_t elements, uint32_t mips);

// Surface operations. Convert copies the common part (the smaller of each size) of the source
// into the destination, converting between formats; false when either has no codec.
bool XQSurface_Convert(XQDDS_SURFACE* destination, const XQDDS_SURFACE* source);
// destination = source x scale + bias, per channel.
bool XQSurface_ScaleBias(XQDDS_SURFACE* destination, const XQDDS_SURFACE* source, const float scale[4],
                         const float bias[4]);
// Writes `rows` rows of `width` float4 pixels (one row after another) into the surface from
// (0, 0); with XQSURFACE_FLAG_DITHER in `flags` the quantisation error is diffused.
bool XQSurface_WriteFloat4Rows(XQDDS_SURFACE* surface, const float* pixels, int32_t width, int32_t rows,
                               uint32_t flags);
// Sets the flags or the format; the codec is looked up again when it depends on the change.
void XQSurface_SetFlags(XQDDS_SURFACE* surface, uint32_t flags);
void XQSurface_SetFormat(XQDDS_SURFACE* surface, int32_t format);
