#pragma once
// The engine's deflate front end: the four stream formats (raw deflate, zlib, gzip and the
// engine's 16-byte "ZLIB" container), their recognition from the first bytes, header and
// uncompressed sizes read without decompressing, whole-buffer compression, whole-buffer
// decompression into a caller buffer (also in place, source and destination overlapping) that
// runs on stack arenas and never touches a heap, and the incremental inflater of the PNG reader.
//
// zlib's memory always comes from one of two providers set here: an engine heap, or an arena
// (cursor, end) over fixed memory that never falls back to a heap.

#include <cstdint>

struct XQHEAPINTERFACE;
class XQSTREAM;

enum XQCOMPRESSION_FORMAT : int32_t {
    XQCOMPRESSION_FORMAT_DETECT = 0,          // input only: recognise from the data
    XQCOMPRESSION_FORMAT_RAW_DEFLATE = 1,     // bare deflate stream
    XQCOMPRESSION_FORMAT_ZLIB = 2,            // window bits passed unchanged (positive: zlib wrapper)
    XQCOMPRESSION_FORMAT_GZIP = 3,            // one gzip member
    XQCOMPRESSION_FORMAT_ZLIB_CONTAINER = 4,  // 16-byte "ZLIB" header, then a zlib stream
};

// "ZLIB" container header size; all its numbers are big-endian.
inline constexpr uint64_t XQZLIB_CONTAINER_HEADER_SIZE = 16;
// Stack arenas of the whole-buffer inflate paths: the direct path needs only the inflate state
// (the whole stream fits the destination, so no window is made); the in-place path needs the
// state and a 32 KiB window. The zlib built here keeps a 7,160-byte state, 16 bytes more than
// the 7,144 of older releases, so the in-place arena is 39,928 bytes rather than 39,912.
inline constexpr uint64_t XQZLIB_DIRECT_ARENA_SIZE = 10240;
inline constexpr uint64_t XQZLIB_IN_PLACE_ARENA_SIZE = 39928;

// Arena record of the arena provider.
struct XQZLIB_ARENA {
    uint8_t* Cursor;
    uint8_t* End;
};

// True when the two bytes start a zlib stream: (b0 * 256 + b1) % 31 == 0, no preset dictionary,
// method 8.
bool XQZlib_IsZlibHeader(const uint8_t* data);
// Length of the gzip member header (RFC 1952, method 8) at the start of `available` bytes:
// the length; 0 when more bytes are needed; -1 wrong magic, -2 method other than 8, -3 header
// CRC mismatch.
int64_t XQZlib_GzipHeaderLength(const uint8_t* data, uint64_t available);
int32_t XQZlib_DetectFormat(const void* data, uint64_t length, bool acceptZlib);
int32_t XQZlib_DetectStreamFormat(XQSTREAM* stream, bool acceptZlib);
uint64_t XQZlib_GetHeaderSize(const void* data, uint64_t length, uint64_t* trailerSizeOut);
uint64_t XQZlib_GetUncompressedSize(XQSTREAM* stream, int32_t format, uint32_t* methodOut, bool acceptZlib,
                                    uint32_t* crcOut);
uint64_t XQZlib_GetUncompressedSize(const void* data, uint64_t length, int32_t format, uint32_t* methodOut,
                                    bool acceptZlib, uint32_t* crcOut);

// Compresses a whole buffer (see the .cpp for the buffer rules); 1 on success, 0 on failure.
int XQZlib_CompressBuffer(void** outBufferInOut, uint64_t* countInOut, const void* data, uint64_t length, int level,
                          XQHEAPINTERFACE* heap, int windowBits, uint32_t sourceHash, int line);
// Inflates into a caller buffer; in place when the byte ranges overlap. 1 on success.
int XQZlib_Uncompress(void* destination, uint64_t* countInOut, const void* source, uint64_t sourceLength,
                      int windowBits);
int XQZlib_UncompressDirect(void* destination, uint64_t* countInOut, const void* source, uint64_t sourceLength,
                            int windowBits);
int XQZlib_UncompressInPlace(void* destination, uint64_t* countInOut, const void* source, uint64_t sourceLength,
                             int windowBits);
// Inflates a whole buffer through a decoder in the zlib format; the output is the caller's
// buffer when given, else allocated on the heap.
int XQZlib_UncompressAlloc(void** outBufferInOut, uint64_t* countInOut, const void* source, uint64_t sourceLength,
                           XQHEAPINTERFACE* heap, int windowBits);
// Extra bytes an in-place inflate of this zlib stream needs in front of the compressed bytes.
uint64_t XQZlib_InPlaceMargin(uint64_t uncompressedSize, const void* data, uint64_t length, int windowBits);

// zlib memory providers. `record` is a z_stream.
void* XQZlib_HeapAlloc(void* heap, uint32_t items, uint32_t size);
void XQZlib_HeapFree(void* heap, void* block);
void XQZlib_SetHeapAllocator(void* record, XQHEAPINTERFACE* heap);
void* XQZlib_ArenaAlloc(void* arena, uint32_t items, uint32_t size);
void XQZlib_ArenaFree(void* arena, void* block);
// Installs the arena provider over [begin, end) into a z_stream; the arena record lives in `arena`.
void XQZlib_SetArenaAllocator(void* record, XQZLIB_ARENA* arena, void* begin, uint64_t size);

// The incremental inflater of the PNG reader: self-contained, nothing allocated separately.
struct XQZLIB_INFLATER {
    int32_t Status;
    alignas(8) uint8_t Stream[112];  // a z_stream
    XQZLIB_ARENA Arena;
    alignas(8) uint8_t ArenaMemory[42880];

    int Init(void* output, uint64_t outputLength, const void* input, uint64_t inputLength, int windowBits);
    void SetInput(const void* data, uint64_t length);
    void SetOutput(void* data, uint64_t length);
    int Step(bool noFlush);
    int End(bool drain);
};
