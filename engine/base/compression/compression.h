#pragma once
// Whole-buffer compression front ends chosen by a method number (ZIP numbering: 0 stored,
// 8 raw deflate, 14 LZMA, 20-32 Oodle), readers of the ZIP central directory and end records,
// the gzip member header reader and a gzip writer for whole buffers.
//
// Every size taken from outside data is bounded before use: decompression never writes past
// the size it was given, headers are never read past the end of their buffer, and declared
// sizes larger than XQCOMPRESS_MAX_EXPANDED_SIZE are refused.

#include <cstdint>

struct XQHEAPINTERFACE;
class XQTEXT_SINK;

// Result codes.
inline constexpr uint32_t XQCOMPRESS_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQCOMPRESS_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQCOMPRESS_OUTPUT_TOO_SMALL = 0xC061C8A5u;  // stored data into a short buffer
inline constexpr uint32_t XQCOMPRESS_INPUT_TOO_LARGE = 0x3649793Eu;   // stored data larger than expected
inline constexpr uint32_t XQCOMPRESS_UNKNOWN_METHOD = 0xD11C1686u;
inline constexpr uint32_t XQCOMPRESS_INFLATE_FAILED = 0x5B9333A2u;
inline constexpr uint32_t XQCOMPRESS_DID_NOT_SHRINK = 0x01F03DBFu;  // LZMA: output not smaller
inline constexpr uint32_t XQCOMPRESS_LZMA_FAILED = 0xD925566Au;     // name hash of "LZMA_FAILED"
// Methods 20-32 go to the Oodle front end, which never loads on this platform (lzma_front.h).
inline constexpr uint32_t XQCOMPRESS_CODEC_NOT_AVAILABLE = 0x12483FA7u;
inline constexpr uint32_t XQCOMPRESS_SIZE_REFUSED = 0x79FA4742u;  // "SIZE_REFUSED": declared size implausible
inline constexpr uint32_t XQZIP_NO_ENTRY = 0x2349EFEBu;
inline constexpr uint32_t XQZIP_MULTI_DISK = 0x9DD2FF8Au;
inline constexpr uint32_t XQZIP_NOT_AN_ARCHIVE = 0x5FA8FB58u;

inline constexpr uint32_t XQCOMPRESS_METHOD_STORED = 0;
inline constexpr uint32_t XQCOMPRESS_METHOD_DEFLATE = 8;
inline constexpr uint32_t XQCOMPRESS_METHOD_LZMA = 14;

// The largest expanded size accepted from a header (1 GiB).
inline constexpr uint64_t XQCOMPRESS_MAX_EXPANDED_SIZE = 1ull << 30;

struct XQCOMPRESS_OUTPUT {
    void* buffer;  // null: the output is allocated on the heap
};

// Compresses `source` (null: zeros) with the method. `size` gives the capacity of a caller
// buffer and returns the compressed size. Level: negative means 9 (deflate) or the codec's
// default; dictionary code d gives (2 + (d & 1)) << ((d & 63) / 2 + 11) bytes (negative: 0,
// the codec's default). A missing heap means the global heap.
uint32_t XQCompress_Buffer(XQCOMPRESS_OUTPUT* output, uint64_t* size, const void* source, uint64_t sourceLength,
                           uint32_t method, XQHEAPINTERFACE* heap, int level, int dictionaryCode, uint32_t sourceCrc,
                           int line);
// Decompresses into `*buffer` (allocated when null and the expected size is not 0). `size`
// gives the expected size (the capacity) and returns the produced size. The buffer is not freed
// on failure.
uint32_t XQDecompress_Buffer(void** buffer, uint64_t* size, const void* source, uint64_t sourceLength, uint32_t method,
                             XQHEAPINTERFACE* heap, uint32_t sourceCrc, int line);

// Decompresses into a new buffer on the heap that grows with what the data decodes to, up to
// `maxOutput` bytes (at most XQCOMPRESS_MAX_EXPANDED_SIZE). A size that a header declares is
// never allocated up front: callers pass it, or a smaller limit of their own, as `maxOutput`,
// and data that decodes to more fails. One spare zero byte follows the output. Result codes as
// XQDecompress_Buffer; stored data longer than `maxOutput` gives XQCOMPRESS_INPUT_TOO_LARGE.
// Nothing is left allocated on failure.
uint32_t XQDecompress_Growing(void** output, uint64_t* outputLength, const void* source, uint64_t sourceLength,
                              uint32_t method, XQHEAPINTERFACE* heap, uint64_t maxOutput, int line);

// Inflates a whole zlib (windowBits 0: RFC 1950 header) or raw deflate (windowBits -15) stream
// into a new buffer on the heap, growing it as needed up to `maxOutput` bytes. One spare zero
// byte always follows the output. False on any failure (nothing is allocated then).
bool XQInflate_Whole(void** output, uint64_t* outputLength, const void* data, uint64_t length, XQHEAPINTERFACE* heap,
                     int windowBits, uint64_t maxOutput);
// Inflates a whole compressed stream of the given kind into a new buffer: 1 gzip, 2 zlib, any
// other value detects gzip (anything else counts as not compressed: false). One spare zero byte
// follows the output.
bool XQInflate_Stream(void** output, uint64_t* outputLength, const void* data, uint64_t length, XQHEAPINTERFACE* heap,
                      int kind, uint64_t maxOutput);

// ZIP central directory: the entry after `previous` (or `first` when previous is null); the
// whole entry, name, extra field and comment included, must lie before `end`.
uint32_t XQZip_NextCentralEntry(const uint8_t** entry, const uint8_t* previous, const uint8_t* first,
                                const uint8_t* end);

// The end record in ZIP64 form (56 bytes, little-endian fields as stored in ZIP64 archives).
#pragma pack(push, 1)
struct XQZIP_END {
    uint32_t signature;
    uint64_t recordSize;
    uint16_t versionMadeBy;
    uint16_t versionNeeded;
    uint32_t diskNumber;
    uint32_t directoryDisk;
    uint64_t entriesOnDisk;
    uint64_t totalEntries;
    uint64_t directorySize;
    uint64_t directoryOffset;
};
#pragma pack(pop)
static_assert(sizeof(XQZIP_END) == 56);

class XQZIP_ARCHIVE_READER {
public:
    virtual uint64_t GetSize() = 0;
    // Reads exactly `length` bytes at `offset`; false when it cannot.
    virtual bool ReadAt(uint64_t offset, void* buffer, uint64_t length) = 0;

protected:
    ~XQZIP_ARCHIVE_READER() = default;
};

uint32_t XQZip_ReadEnd(XQZIP_ARCHIVE_READER* archive, XQZIP_END* end);

// Walks a gzip member header (RFC 1952). Returns the header length, or 0 when the data is no
// complete gzip member. Every out may be null; name and comment point into the data.
uint64_t XQGzip_ParseHeader(const void* data, uint64_t size, const uint8_t** payload, uint64_t* payloadSize,
                            uint8_t* method, uint32_t* uncompressedSize, uint32_t* crc, const char** name,
                            const char** comment);

struct XQGZIP_EXTRA {
    const void* data;
    uint16_t length;
};

// Writes `data` as one gzip member (method 8) into `output`.
uint32_t XQGzip_CompressBuffer(XQTEXT_SINK* output, XQHEAPINTERFACE* heap, const void* data, uint64_t length,
                               uint32_t method, int level, const XQGZIP_EXTRA* extra, const char* fileName,
                               uint32_t sourceCrc, int line);

// Allocation front end handed to the LZMA codec: one request of exactly 15,980 bytes (the
// decoder's probability table for lc + lp = 3) is served from the object's own buffer; every
// other request comes from the object's heap.
struct XQLZMA_FRONT_END {
    XQHEAPINTERFACE* heap;
    bool tableInUse;
    alignas(16) uint8_t table[15980];
};
void* XQLzma_Alloc(XQLZMA_FRONT_END* frontEnd, uint64_t size);
void XQLzma_Free(XQLZMA_FRONT_END* frontEnd, void* block);
