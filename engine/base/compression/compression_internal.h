#pragma once
// The LZMA codec shared by the method dispatcher and the LZMA front end: raw LZMA data in and out,
// results in the LZMA SDK's numbering (XQLZMA_SZ_*, lzma_front.h). Containers and their headers
// are the callers' business.

#include <cstdint>

struct XQHEAPINTERFACE;

struct XQLZMA_ENCODE_OPTIONS {
    uint32_t dictionary;  // 0: the level's
    int level;            // 0-9; other values: the default level
    int lc, lp, pb;       // negative: the level's
    int fastBytes;        // 0: the level's
    bool endMarker;
};

// Encodes the whole input; writes the 5 property bytes to `properties`. Output that does not fit
// gives XQLZMA_SZ_ERROR_OUTPUT_EOF.
int XQLzma_EncodeRaw(XQHEAPINTERFACE* heap, const XQLZMA_ENCODE_OPTIONS* options, const uint8_t* source,
                     uint64_t length, uint8_t* properties, uint8_t* out, uint64_t capacity, uint64_t* produced);
// Decodes into at most `capacity` bytes, as the SDK's one-call decoder in its "any" finish mode:
// a full output buffer is success; input that runs out first is XQLZMA_SZ_ERROR_INPUT_EOF.
// `knownSize` (all ones: unknown) ends the stream after that many bytes; an end marker is
// accepted there, and required when the size is unknown. `ended` tells whether the stream ended.
int XQLzma_DecodeRaw(XQHEAPINTERFACE* heap, const uint8_t* properties, uint64_t knownSize, const uint8_t* source,
                     uint64_t length, uint8_t* out, uint64_t capacity, uint64_t* produced, uint64_t* consumed,
                     bool* ended);
