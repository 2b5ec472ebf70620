#pragma once
// XQDDS: the engine's in-memory image. A DDS file header (with the optional DX10 extension), the
// pixel data of every face and mip level and an optional attached text. Faces follow one another
// in the data; within a face the mips follow one another from the largest.
//
// Sizes are computed in 64 bits and saturate, so a header that claims more data than exists is
// refused before anything is allocated or read.

#include <cstdint>

#include "engine/graphics/dds/dds_surface.h"

class XQCODEC;
class XQSTREAM;
struct XQHEAPINTERFACE;

struct XQDDS_PIXELFORMAT {
    uint32_t Size;
    uint32_t Flags;
    uint32_t FourCC;
    uint32_t BitCount;
    uint32_t Masks[4];  // red, green, blue, alpha
};

struct XQDDS_HEADER {
    uint32_t Magic;
    uint32_t Size;
    uint32_t Flags;
    uint32_t Height;
    uint32_t Width;
    uint32_t PitchOrLinearSize;
    uint32_t Depth;
    uint32_t MipCount;
    uint32_t Reserved1[11];
    XQDDS_PIXELFORMAT PixelFormat;
    uint32_t Caps;
    uint32_t Caps2;
    uint32_t Caps3;
    uint32_t Caps4;
    uint32_t Reserved2;
};
static_assert(sizeof(XQDDS_HEADER) == 128, "the DDS header with its magic is 128 bytes");

struct XQDDS_HEADER_DX10 {
    uint32_t Format;
    uint32_t Dimension;
    uint32_t MiscFlags;  // bit 2: cube
    uint32_t ArraySize;
    uint32_t MiscFlags2;
};
static_assert(sizeof(XQDDS_HEADER_DX10) == 20, "the DX10 header is 20 bytes");

inline constexpr uint32_t XQDDS_MAGIC = 0x20534444u;  // "DDS "
inline constexpr uint32_t XQDDS_FOURCC_DX10 = 0x30315844u;
inline constexpr uint32_t XQDDS_FLAG_PITCH = 0x8u;
inline constexpr uint32_t XQDDS_FLAG_PLANAR = 0x80000000u;  // block data stored in planes
inline constexpr uint32_t XQDDS_PF_FOURCC = 0x4u;
inline constexpr uint32_t XQDDS_PF_LUMINANCE = 0x20000u;
inline constexpr uint32_t XQDDS_CAPS2_CUBE = 0x200u;
inline constexpr uint32_t XQDDS_CAPS2_ALL_FACES = 0xFC00u;
inline constexpr uint32_t XQDDS_MISC_CUBE = 0x4u;
// The largest mip count a header may claim (a 32-bit size has 33 levels at most).
inline constexpr uint32_t XQDDS_MAX_MIPS = 33;

struct XQDDS {
    XQDDS_HEADER Header;
    XQDDS_HEADER_DX10 Dx10;
    uint32_t LegacyCode;  // Direct3D 9 format number or four-character code, filled lazily
    uint8_t* Data;
    uint8_t OwnsData;
    XQHEAPINTERFACE* Heap;  // null: the temporary heap
    char* Text;             // owned, null-terminated
    uint32_t SiteHash;
    int32_t SiteLine;
    uint32_t CodecFlags;
    uint32_t BitsPerElement;  // stored by XQDDS_FixHeader
    const XQCODEC* Codec;
    alignas(8) uint8_t CodecStorage[64];
};

// A zeroed image without data (an XQDDS may also start zero-filled).
void XQDDS_Construct(XQDDS* image);
// Frees the data and the text.
void XQDDS_Destruct(XQDDS* image);

bool XQDDS_Init(XQDDS* image, int32_t format, uint32_t width, uint32_t height, uint32_t depth, uint32_t faces,
                uint32_t mips, bool cube, uint32_t siteHash, int32_t siteLine);
void XQDDS_SetLayout(XQDDS* image, uint32_t width, uint32_t height, uint32_t depth, uint32_t faces, uint32_t mips,
                     bool cube);
uint32_t XQDDS_FixHeader(XQDDS* image, bool forceDx10);

bool XQDDS_AllocData(XQDDS* image);
void XQDDS_FreeData(XQDDS* image);
uint8_t* XQDDS_GetData(XQDDS* image);
bool XQDDS_Assign(XQDDS* image, const XQDDS* other);
bool XQDDS_SetText(XQDDS* image, const char* text);

uint32_t XQDDS_GetFaceCount(const XQDDS* image);
uint32_t XQDDS_CountFaces(const XQDDS* image);
uint32_t XQDDS_GetMipCount(const XQDDS* image);
// Byte offset of a face and mip; with both at INT32_MAX the total data size. Saturates at
// UINT64_MAX.
uint64_t XQDDS_GetDataOffset(const XQDDS* image, int32_t face, int32_t mip);
uint64_t XQDDS_GetDataSize(const XQDDS* image);
bool XQDDS_IsBlockCompressed(const XQDDS* image);
bool XQDDS_HasDX10Header(const XQDDS* image);
bool XQDDS_IsValid(const XQDDS* image);
uint32_t XQDDS_GetLegacyCode(XQDDS* image);
// The engine format of the image (0 when it has only a legacy layout).
int32_t XQDDS_GetFormat(const XQDDS* image);
const XQCODEC* XQDDS_GetCodec(XQDDS* image);

void XQDDS_GetSurface(XQDDS* image, XQDDS_SURFACE* surface, int32_t face, int32_t mip);
bool XQDDS_DescribeSurface(XQDDS* image, int32_t face, int32_t mip, XQDDS_SURFACE* surface);
// Fills faces x mips descriptors, face-major; the biases skip leading faces and mips.
bool XQDDS_DescribeAllSurfaces(XQDDS* image, XQDDS_SURFACE* surfaces, int32_t faceBias, int32_t mipBias);

bool XQDDS_LoadFromMemory(XQDDS* image, const void* bytes, uint64_t length);
bool XQDDS_ReadHeader(XQDDS* image, XQSTREAM* stream, uint32_t siteHash, int32_t siteLine);
// Reads the data after the header (allocating it).
bool XQDDS_ReadData(XQDDS* image, XQSTREAM* stream);
bool XQDDS_ReadText(XQDDS* image, XQSTREAM* stream);
bool XQDDS_CheckStreamHeader(XQSTREAM* stream, bool readWhole);

bool XQDDS_WriteHeader(XQDDS* image, XQSTREAM* stream);
bool XQDDS_WriteData(XQDDS* image, XQSTREAM* stream);
bool XQDDS_WriteText(const XQDDS* image, XQSTREAM* stream);

bool XQDDS_RestorePlanarBlocks(XQDDS* image);
bool XQDDS_Interleave4(void* destination, uint64_t destinationSize, const void* source, uint64_t sourceSize,
                       XQHEAPINTERFACE* heap);
bool XQDDS_Interleave2(void* destination, uint64_t destinationSize, const void* source, uint64_t sourceSize,
                       XQHEAPINTERFACE* heap);

// Legacy pixel formats.
uint32_t XQDDS_LegacyBitsPerTexel(uint32_t code);
bool XQDDS_LegacyCodeIsPlain(uint32_t code);
