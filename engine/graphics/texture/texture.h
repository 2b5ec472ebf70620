#pragma once
// The texture library's image writers and the last step of decoding a texture resource object.
//
// The writers save an XQDDS image to a stream or a path: DDS as it is (header, data, text); PNG,
// JPEG and JPEG 2000 after converting to R8G8B8A8_UNORM, TGA after converting to
// B8G8R8A8_UNORM. Converted images put every face, mip and slice one below the other, so the
// written height is the sum over mips of faces x depth x height at that mip. Each returns
// "SUCCESS" or the name hash of what failed: "INVALID_IMAGE" (no data or a size the file format
// cannot hold), "UNSUPPORTED_FORMAT" (no codec converts the pixels), "OUT_OF_MEMORY", the
// stream's or the file's own result, or "ENCODE_FAILED".

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"

struct XQDDS;
struct XQHEAPINTERFACE;
class XQSTREAM;

inline constexpr uint32_t XQTEXTURE_INVALID_IMAGE = XQHash_Const8("INVALID_IMAGE");
inline constexpr uint32_t XQTEXTURE_UNSUPPORTED_FORMAT = XQHash_Const8("UNSUPPORTED_FORMAT");
inline constexpr uint32_t XQTEXTURE_ENCODE_FAILED = XQHash_Const8("ENCODE_FAILED");
inline constexpr uint32_t XQTEXTURE_INVALID_TEXTURE = XQHash_Const8("INVALID_TEXTURE");

uint32_t XQDDS_WriteDdsStream(XQDDS* image, XQSTREAM* stream);
uint32_t XQDDS_WritePngStream(XQDDS* image, XQSTREAM* stream, int32_t zlibLevel, uint32_t largestDataChunk);
uint32_t XQDDS_WriteTgaStream(XQDDS* image, XQSTREAM* stream);
uint32_t XQDDS_WriteJpegStream(XQDDS* image, XQSTREAM* stream, int32_t quality);
// JPEG 2000 through OpenJPEG: `rate` is the compression ratio of the single quality layer (0 or
// less: lossless); `jp2` non-zero writes the JP2 container, else a raw codestream.
uint32_t XQDDS_WriteJpeg2000Stream(XQDDS* image, XQSTREAM* stream, float rate, int32_t jp2);

uint32_t XQDDS_SaveDds(XQDDS* image, const char* path);
uint32_t XQDDS_SavePng(XQDDS* image, const char* path, int32_t zlibLevel, uint32_t largestDataChunk);
uint32_t XQDDS_SaveTga(XQDDS* image, const char* path);
uint32_t XQDDS_SaveJpeg(XQDDS* image, const char* path, int32_t quality);
uint32_t XQDDS_SaveJpeg2000(XQDDS* image, const char* path, float rate, int32_t jp2);

// Last step of decoding a resource object. For texture types ("dds", "tld") the bytes must hold
// a valid DDS image whose data they cover, else XQTEXTURE_INVALID_TEXTURE; `detailLevel` top
// mips are then dropped in place (at least one mip stays) and *size shrinks to match. Other
// types answer "SUCCESS" untouched.
uint32_t XQTexture_PrepareResourceObject(uint32_t typeHash, void* data, uint64_t* size, XQHEAPINTERFACE* heap,
                                         int32_t detailLevel);
