// Bit packing over a byte stream. Values of up to 57 bits go through a 64-bit accumulator in one
// step (at most 7 bits are pending, so 57 more still fit); wider values are split in two. The
// split always sends the value's bits in stream order, so every width reads back what was
// written: most significant first sends the top bits first, least significant first the low.
#include "engine/base/stream/bit_stream.h"

#include "engine/base/atomic/string/name_hash.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/stream/bit_stream.cpp");
constexpr float kNoTimeLimit = 3.402823466e38f;

inline uint64_t LowBits(uint64_t value, uint32_t count) {
    return count >= 64 ? value : value & ((uint64_t{1} << count) - 1);
}

// One step of at most 57 bits.
void WriteShort(XQBITSTREAM* bits, uint64_t value, uint32_t count) {
    if (count == 0) return;
    value = LowBits(value, count);
    if (bits->MsbFirst)
        bits->WriteAccumulator = (bits->WriteAccumulator << count) | value;
    else
        bits->WriteAccumulator = (value << (64 - count)) | (bits->WriteAccumulator >> count);
    uint32_t pending = bits->PendingBits + count;
    while (pending > 7) {
        const uint8_t byte = static_cast<uint8_t>(bits->MsbFirst ? bits->WriteAccumulator >> (pending - 8)
                                                                 : bits->WriteAccumulator >> (64 - pending));
        uint32_t result = 0;
        uint64_t done = 0;
        bits->Stream->Write(&result, &byte, bits->Stream->GetPosition(), 1, &done, kNoTimeLimit);
        pending -= 8;
    }
    bits->PendingBits = static_cast<uint8_t>(pending);
}

uint64_t ReadShort(XQBITSTREAM* bits, uint32_t count) {
    if (count == 0) return 0;
    uint32_t available = bits->AvailableBits;
    while (available < count) {
        uint8_t byte = 0;
        uint32_t result = 0;
        uint64_t done = 0;
        bits->Stream->Read(&result, &byte, bits->Stream->GetPosition(), 1, &done, kNoTimeLimit);
        if (done != 1) byte = 0;  // past the end: zero bits
        if (bits->MsbFirst)
            bits->ReadAccumulator = (bits->ReadAccumulator << 8) | byte;
        else
            bits->ReadAccumulator = (bits->ReadAccumulator >> 8) | (uint64_t{byte} << 56);
        available += 8;
    }
    const uint64_t value =
        bits->MsbFirst ? bits->ReadAccumulator >> (available - count) : bits->ReadAccumulator >> (64 - available);
    bits->AvailableBits = static_cast<uint8_t>(available - count);
    return LowBits(value, count);
}

}  // namespace

XQBITSTREAM::XQBITSTREAM(int msbFirst)
    : Memory(nullptr, 0, 1, false, kFileHash, __LINE__), Stream(&Memory), MsbFirst(msbFirst != 0 ? 1 : 0) {}

XQBITSTREAM::XQBITSTREAM(XQSTREAM* stream, int msbFirst)
    : Memory(nullptr, 0, 1, false, kFileHash, __LINE__), Stream(stream), MsbFirst(msbFirst != 0 ? 1 : 0) {}

void XQBitStream_WriteBits(XQBITSTREAM* stream, uint64_t value, uint32_t count) {
    if (count > 64) count = 64;
    if (count <= 57) {
        WriteShort(stream, value, count);
    } else if (stream->MsbFirst) {
        // The top count - 32 bits, then the low 32.
        WriteShort(stream, value >> 32, count - 32);
        WriteShort(stream, value, 32);
    } else {
        WriteShort(stream, value, 32);
        WriteShort(stream, value >> 32, count - 32);
    }
}

uint64_t XQBitStream_ReadBits(XQBITSTREAM* stream, uint32_t count) {
    if (count > 64) count = 64;
    if (count <= 57) return ReadShort(stream, count);
    if (stream->MsbFirst) {
        const uint64_t high = ReadShort(stream, count - 32);
        return (high << 32) | ReadShort(stream, 32);
    }
    const uint64_t low = ReadShort(stream, 32);
    return low | (ReadShort(stream, count - 32) << 32);
}

void XQBitStream_WriteBits128(XQBITSTREAM* stream, const XQUINT128* value, uint32_t count) {
    if (count > 128) count = 128;
    if (count <= 64) {
        XQBitStream_WriteBits(stream, value->low, count);
    } else if (stream->MsbFirst) {
        // The top count - 64 bits of the high word, then the low word.
        XQBitStream_WriteBits(stream, value->high, count - 64);
        XQBitStream_WriteBits(stream, value->low, 64);
    } else {
        XQBitStream_WriteBits(stream, value->low, 64);
        XQBitStream_WriteBits(stream, value->high, count - 64);
    }
}

void XQBitStream_ReadBits128(XQBITSTREAM* stream, XQUINT128* value, uint32_t count) {
    if (count > 128) count = 128;
    if (count <= 64) {
        value->low = XQBitStream_ReadBits(stream, count);
        value->high = 0;
    } else if (stream->MsbFirst) {
        value->high = XQBitStream_ReadBits(stream, count - 64);
        value->low = XQBitStream_ReadBits(stream, 64);
    } else {
        value->low = XQBitStream_ReadBits(stream, 64);
        value->high = XQBitStream_ReadBits(stream, count - 64);
    }
}

void XQBitStream_PadToByte(XQBITSTREAM* stream) { WriteShort(stream, 0, (8u - stream->PendingBits) & 7u); }
