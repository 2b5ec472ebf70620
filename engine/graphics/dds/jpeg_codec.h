#pragma once
// The engine's baseline JPEG codec: sequential DCT, Huffman coding, 8-bit samples, one or three
// components. The decoder turns JPEG data held in memory into 8-bit RGBA pixels; the encoder
// writes 8-bit RGBA pixels (alpha ignored) as a JFIF file without chroma subsampling. Each keeps
// one process-wide state behind its own lock; one decode and one encode may run at once.

#include <cstdint>

class XQSTREAM;
struct XQHEAPINTERFACE;

inline constexpr uint32_t XQJPEG_NOT_A_JPEG_FILE = 0x048AE66Fu;
inline constexpr uint32_t XQJPEG_UNSUPPORTED_JPEG_FILE = 0x7C3605B3u;
inline constexpr uint32_t XQJPEG_SYNTAX_ERROR = 0xAFB86C5Du;

// Decodes `size` bytes (taken modulo 2^31). With *pixels null an output block of height x pitch
// bytes is allocated on the heap (the global heap when null) and stored there; otherwise the
// caller's block is used. Pitch 0 means width x 4; a smaller non-zero pitch is refused. Width and
// height are written once the data has decoded. Returns "SUCCESS" or one of the codes above,
// "OUT_OF_MEMORY" or "INVALID_PARAMETER".
uint32_t XQJpeg_Decode(const void* data, uint64_t size, uint8_t** pixels, int32_t* width, int32_t* height,
                       int32_t pitch, XQHEAPINTERFACE* heap);

// Encodes width x height RGBA pixels (pitch width x 4) at quality 0..100 (clamped). Returns
// "SUCCESS", "OUT_OF_MEMORY" (zero size or no memory) or the stream's result when a write fails.
uint32_t XQJpeg_Encode(XQSTREAM* stream, const uint8_t* pixels, int32_t width, int32_t height, int32_t quality,
                       XQHEAPINTERFACE* heap);

// Encodes into a new file at `path` through the file front end; the open's result when the file
// cannot be opened, else the encoder's (or the close's) result.
uint32_t XQJpeg_SaveFile(const char* path, const uint8_t* pixels, int32_t width, int32_t height, int32_t quality,
                         XQHEAPINTERFACE* heap);
