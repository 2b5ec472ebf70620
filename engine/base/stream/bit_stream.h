#pragma once
// XQBITSTREAM: packs values of 1 to 128 bits into a byte stream and unpacks them again, most
// significant bit first (the first bit written is bit 7 of the first byte) or least significant
// bit first (bit 0 of the first byte). Bytes go to and come from any XQSTREAM at its current
// position, usually the record's own memory stream. Writing keeps up to 7 pending bits until more
// arrive; the owner pads to a byte boundary when a record ends. Reading past the end of the
// stream yields zero bits. A bit stream belongs to one thread at a time.
//
//   XQBITSTREAM bits(1);                 // most significant first, over its own memory
//   XQBitStream_WriteBits(&bits, 5, 3);
//   XQBitStream_PadToByte(&bits);
//   bits.Memory.Seek(0);
//   uint64_t five = XQBitStream_ReadBits(&bits, 3);

#include <cstdint>

#include "engine/base/atomic/string/uint128.h"
#include "engine/base/stream/string_builder.h"

class XQBITSTREAM {
public:
    // Over its own memory stream (global heap), in the given bit order (1: most significant first).
    explicit XQBITSTREAM(int msbFirst);
    // Over a caller's stream; the own memory stream stays empty.
    XQBITSTREAM(XQSTREAM* stream, int msbFirst);
    XQBITSTREAM(const XQBITSTREAM&) = delete;
    XQBITSTREAM& operator=(const XQBITSTREAM&) = delete;

    XQSTRING Memory;           // the usual target
    XQSTREAM* Stream;          // where bytes are written and read
    uint8_t Mode = 0;          // kept for the owner
    uint8_t MsbFirst;          // 1: most significant bit first, 0: least significant first
    uint8_t PendingBits = 0;   // written bits not yet in a byte (0-7 between calls)
    uint8_t AvailableBits = 0; // read bits still in the read accumulator
    uint64_t WriteAccumulator = 0;
    uint64_t ReadAccumulator = 0;
};

// Appends the low `count` bits (0 to 64) of the value. Wider counts are taken as the widest.
void XQBitStream_WriteBits(XQBITSTREAM* stream, uint64_t value, uint32_t count);
// Appends the low `count` bits (0 to 128) of the 128-bit value.
void XQBitStream_WriteBits128(XQBITSTREAM* stream, const XQUINT128* value, uint32_t count);
// The next `count` bits (0 to 64).
uint64_t XQBitStream_ReadBits(XQBITSTREAM* stream, uint32_t count);
// The next `count` bits (0 to 128) into `value`.
void XQBitStream_ReadBits128(XQBITSTREAM* stream, XQUINT128* value, uint32_t count);
// Writes zero bits up to the next byte boundary, so that every written bit reaches the stream.
void XQBitStream_PadToByte(XQBITSTREAM* stream);
