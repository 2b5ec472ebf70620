#pragma once
// The engine's PNG codec. An image keeps every chunk it read (except the image data and the end
// chunk) so that reading, changing pixels and writing keeps the ancillary chunks. Reading inflates
// the image data into one buffer of filtered rows; rows are reconstructed the first time pixels
// are asked for. Samples of 1 to 57 bits, all five colour types and Adam7 interlacing are read;
// strict reading checks CRCs and the header's method bytes, lenient reading does not.
//
// Every operation returns 1 for success and 0 for failure unless said otherwise.

#include <cstdint>

struct XQHEAPINTERFACE;
class XQSTREAM;

// A chunk type as the big-endian value of its four letters.
constexpr uint32_t XQPng_ChunkType(const char (&name)[5]) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(name[0])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(name[1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(name[2])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(name[3]));
}

// Result word of LoadFile when the data is not a PNG the reader accepts.
inline constexpr uint32_t XQPNG_INVALID_PNG_FILE = 0x5770778Eu;

// The standard CRC-32 continued from `crc` (0 to start).
uint32_t XQPng_Crc32(uint32_t crc, const void* bytes, uint64_t count);

// 1 when the bytes begin with the PNG signature and an IHDR chunk the header test accepts
// (33 bytes are needed).
int XQPng_IsPngData(const void* buffer, uint64_t size, int lenient);
// The same test on the next 33 bytes of a stream: with `plainRead` the bytes are read (the
// position moves), otherwise they are read at the current position without moving it.
int XQPng_IsPngStream(XQSTREAM* stream, int lenient, int plainRead);

struct XQPNG_IMAGE {
    XQHEAPINTERFACE* Heap;  // every block of the image comes from it (null: the global heap)
    int32_t ChunkCount;
    uint8_t** Chunks;  // chunk records laid out as in the file: length, type, data, CRC
    uint8_t* Plte;     // the last PLTE chunk added, or null
    uint8_t* Trns;     // the last tRNS chunk added, or null
    int32_t Filtered;  // 1: the raw buffer holds rows as stored in the file
    int32_t RowSize;   // bytes of one row of the full image, plus one
    uint64_t RawSize;
    uint8_t* Raw;

    int Read(XQSTREAM* stream, int lenient);
    // Reads a PNG held in memory.
    int ReadMemory(const void* bytes, uint64_t size, int lenient);
    void Clear();
    // Appends a chunk record of that type and data length (data uninitialised); null on failure.
    uint8_t* AddChunk(uint32_t type, uint32_t length);
    int RemoveChunkAt(int32_t index);
    int RemoveChunk(uint32_t type);
    // Takes a 13-byte IHDR record: width, height (big-endian), bit depth, colour type,
    // compression, filter and interlace methods.
    int SetHeader(const uint8_t* header);
    int SetPixelsRgba8(const uint8_t* source, int64_t sourcePitch);
    int GetPixelsRgba8(uint8_t* destination, int64_t destinationPitch);
    int GetPixelsRgbaFloat(float* destination, int64_t destinationPitch, int linearise);
    // A copy (on the image's heap) of the text of the first "Comment" tEXt chunk; null when there
    // is none or it is empty.
    char* GetComment();
    float GetGamma();
    int IsSrgb();
    int Write(XQSTREAM* stream, int zlibLevel, uint32_t largestDataChunk);
    int Filter();
    int Unfilter();

    // Chunk access and header fields (0 without a header).
    static uint32_t GetChunkLength(const uint8_t* chunk);
    static uint32_t GetChunkTypeOf(const uint8_t* chunk);
    static uint8_t* GetChunkData(uint8_t* chunk) { return chunk + 8; }
    uint8_t* FindChunk(uint32_t type) const;
    uint32_t GetWidth() const;
    uint32_t GetHeight() const;
    uint32_t GetBitDepth() const;
    uint32_t GetColourType() const;
    uint32_t GetInterlace() const;
};
