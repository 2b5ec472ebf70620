#pragma once
// LZMA in the engine's four container forms, and the Oodle front end (the Oodle library does not
// exist on this platform: it never loads, and every Oodle call answers
// XQOODLE_RESULT_NOT_LOADED).
//
// Containers (kind argument), little-endian:
//   0  13-byte header: 5 property bytes, uncompressed size as 64 bits (all ones: unknown)
//   1  gzip-style header 1F 8B 0E 00 00000000 00 FF, the kind-2 header, the data, then the
//      CRC-32 of the uncompressed data and its size (32 bits)
//   2  9-byte header: 09 16, property size 5 (16 bits), the 5 property bytes
//   other: bare LZMA data (compression only; decompression refuses it)
// The data carries no end marker where the container knows the size.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"

struct XQHEAPINTERFACE;

// LZMA SDK result numbers.
enum : int {
    XQLZMA_SZ_OK = 0,
    XQLZMA_SZ_ERROR_DATA = 1,
    XQLZMA_SZ_ERROR_MEM = 2,
    XQLZMA_SZ_ERROR_CRC = 3,
    XQLZMA_SZ_ERROR_UNSUPPORTED = 4,
    XQLZMA_SZ_ERROR_PARAM = 5,
    XQLZMA_SZ_ERROR_INPUT_EOF = 6,
    XQLZMA_SZ_ERROR_OUTPUT_EOF = 7,
    XQLZMA_SZ_ERROR_READ = 8,
    XQLZMA_SZ_ERROR_WRITE = 9,
    XQLZMA_SZ_ERROR_PROGRESS = 10,
    XQLZMA_SZ_ERROR_FAIL = 11,
    XQLZMA_SZ_ERROR_THREAD = 12,
    XQLZMA_SZ_ERROR_ARCHIVE = 16,
    XQLZMA_SZ_ERROR_NO_ARCHIVE = 17,
};

inline constexpr uint32_t XQLZMA_RESULT_INVALID_GZIP_HEADER = 0x586B193Cu;
inline constexpr uint32_t XQLZMA_RESULT_UNSUPPORTED_METHOD = 0xD11C1686u;  // "UNSUPPORTED_COMPRESSION_METHOD"
inline constexpr uint32_t XQLZMA_RESULT_BAD_PROPERTY_SIZE = 0x2BBC64E4u;
inline constexpr uint32_t XQLZMA_RESULT_CRC_MISMATCH = 0x38A9F9E7u;
inline constexpr uint32_t XQOODLE_RESULT_NOT_LOADED = 0x12483FA7u;
inline constexpr uint32_t XQOODLE_RESULT_BUFFER_TOO_SMALL = 0xD2C97CDBu;
inline constexpr uint32_t XQOODLE_RESULT_COMPRESS_FAILED = 0x29E61B9Cu;
inline constexpr uint32_t XQOODLE_RESULT_NO_SIZE = 0x5ABF7B84u;
inline constexpr uint32_t XQOODLE_RESULT_DECOMPRESS_FAILED = 0x9A6135C1u;
inline constexpr uint32_t XQOODLE_RESULT_SIZE_MISMATCH = 0x3D732872u;

// The result word of an SDK result number: the name hash of the SDK's name for it.
uint32_t XQLzma_ResultName(int sz);
// Dictionary size used for `length` bytes with the wanted size (rounded to two significant bits,
// 4 KiB to 1 GiB).
uint32_t XQLzma_DictionarySize(uint64_t length, uint32_t wanted);
// Default dictionary size of a level (0-9).
uint32_t XQLzma_LevelDictionary(int level);

uint32_t XQLzma_Compress(void** bufferInOut, uint64_t* sizeInOut, const void* data, uint64_t length, int kind,
                         int level, uint32_t dictionarySize, int lc, int lp, int pb, int fastBytes, int threads,
                         XQHEAPINTERFACE* heap);
uint32_t XQLzma_CompressLevel(void** bufferInOut, uint64_t* sizeInOut, const void* data, uint64_t length, int kind,
                              int level, uint32_t dictionarySize, XQHEAPINTERFACE* heap);
// `dataSizeInOut` receives the bytes consumed. Kinds other than 0-2 answer "SZ_ERROR_UNSUPPORTED".
uint32_t XQLzma_Decompress(void** bufferInOut, uint64_t* sizeInOut, const void* data, uint64_t* dataSizeInOut, int kind,
                           XQHEAPINTERFACE* heap, bool verify);

bool XQOodle_Load();
uint32_t XQOodle_Compress(void** bufferInOut, uint64_t* sizeInOut, const void* data, uint64_t length, uint32_t method,
                          int level, XQHEAPINTERFACE* heap);
uint32_t XQOodle_Decompress(void** bufferInOut, uint64_t* sizeInOut, const void* data, uint64_t dataSize,
                            uint32_t method, XQHEAPINTERFACE* heap, bool verify);
