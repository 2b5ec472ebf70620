#pragma once
// XQREFLECTION_BINARY_READER: reads an object of a registered type from a byte stream in the
// engine's memory layout, allocating the object and its pointed-to arrays, and byte-swapping when
// the data was written on a machine of the other byte order. Used on saved and downloaded data:
// every count and type taken from the stream is checked before use.
//
// Stream layout: a 32-byte header (magic 0x08E06481 in the writer's byte order, type name hash,
// 64-bit layout hash, two words and a byte for the writer, signed format version), then the
// object: members in descriptor order, each in its element size; a polymorphic member preceded by
// the 32-bit type name of its dynamic type; each pointer level preceded by its 64-bit element
// count; a run of bit-fields packed into (sum of widths + 7) / 8 bytes, lowest bit first.

#include <cstdint>

#include "engine/base/reflection/reflection.h"

class XQREFLECTION_STREAM;

struct XQREFLECTION_BINARY_READER {
    static constexpr uint32_t MAGIC = 0x08E06481u;
    static constexpr uint32_t MAGIC_SWAPPED = 0x8164E008u;

    // Result codes.
    static constexpr uint32_t SUCCESS = 0x504521A8u;
    static constexpr uint32_t MISSING_TARGET = 0x69212F35u;  // no target or no stream
    static constexpr uint32_t UNKNOWN_TYPE = 0x57C25A19u;    // type unknown, or not the declared one
    static constexpr uint32_t BAD_VERSION = 0x71440953u;     // format version above 0
    static constexpr uint32_t OUT_OF_MEMORY = 0x213A9091u;
    static constexpr uint32_t DYNAMIC_ARRAY = 0x1DAC2355u;    // pointer level while not allowed
    static constexpr uint32_t FLAGGED_MEMBER = 0xBCFE216Au;   // Extern member while not allowed
    static constexpr uint32_t BAD_SELECTOR = 0x365EA7A4u;     // union selector out of range
    static constexpr uint32_t UNKNOWN_DYNAMIC = 0xEAB6FD75u;  // polymorphic type id without descriptor
    static constexpr uint32_t BAD_KIND = 0x54CEA78Bu;
    static constexpr uint32_t BAD_MAGIC = 0x5F4739F7u;
    static constexpr uint32_t LAYOUT_MISMATCH = 0xBC289876u;
    static constexpr uint32_t BAD_COUNT = 0x10DC7395u;  // "CORRUPT_FILE": a count the data cannot hold

    uint8_t ByteSwap = 0;
    uint8_t AllowDynamicArrays = 1;
    uint8_t AllowFlaggedMembers = 0;
    uint8_t HeaderByte = 0;
    uint32_t Result = SUCCESS;
    uint64_t AllocationTag[2] = {};
    int Mode = 0;  // 0, 1: header; 2: no header, same byte order; 3: no header, other byte order
    XQHEAPINTERFACE* Heap = nullptr;

    // Reads the header (modes 0 and 1) and the object into *target, allocating it when *target
    // is null. `type` may be null when the header names the type.
    uint32_t Read(uint32_t* result, XQREFLECTIONDATA* type, void** target, XQREFLECTION_STREAM* stream, int mode,
                  uint64_t tag0, uint64_t tag1);
    uint32_t ReadFromMemory(uint32_t* result, XQREFLECTIONDATA* type, void** target, const void* bytes,
                            uint64_t byteCount, int mode, uint64_t tag0, uint64_t tag1);

    int ReadObject(XQREFLECTIONDATA* type, void** target, XQREFLECTION_STREAM* stream, int asMember, int firstMember);
    int ReadLevel(XQREFLECTIONDATA::MEMBER* member, void* object, int level, uint8_t* data, uint64_t count,
                  XQREFLECTION_STREAM* stream);
    int ReadElements(XQREFLECTIONDATA::MEMBER* member, void* data, uint64_t count, XQREFLECTION_STREAM* stream);
    void* Allocate(XQREFLECTIONDATA* type, uint64_t size, uint64_t count, bool pointerElements);

private:
    // End of the allocation being filled: an open array never runs past it.
    uint8_t* End = nullptr;

    int Fail(uint32_t code) {
        Result = code;
        return 0;
    }
    bool ReadRaw(void* destination, uint64_t n, XQREFLECTION_STREAM* stream);
    bool ReadCount(uint64_t* count, XQREFLECTION_STREAM* stream);
};
