// Fuzz target: the bit-stream reader over arbitrary bytes, with arbitrary widths in either bit
// order. Every value must fit its width, nothing may be read outside the input, and writing the
// values back with the same widths must give the input's bits again (zeros past its end).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/stream/bit_stream.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) {
        const uint8_t a[] = {0x03, 1, 3, 4, 60, 0xD0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
        const uint8_t b[] = {0x02, 96, 64, 128, 0x0B, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        const uint8_t c[] = {0x41, 57, 58, 63, 127, 0xFF, 0xFF, 0xFF};
        XQFuzz_WriteSeed(seeds, 0, a, sizeof a);
        XQFuzz_WriteSeed(seeds, 1, b, sizeof b);
        XQFuzz_WriteSeed(seeds, 2, c, sizeof c);
    }
    return 0;
}

// Input: a header byte (bit 0: most significant first; bits 1-6: number of widths), that many
// width bytes (taken modulo 129), then the bytes the stream holds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int msb = data[0] & 1;
    size_t widthCount = (data[0] >> 1) & 63;
    if (widthCount > size - 1) widthCount = size - 1;
    const uint8_t* widths = data + 1;
    // The stream bytes in a block of their own, so a read past them is caught.
    const size_t length = size - 1 - widthCount;
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(length == 0 ? 1 : length));
    if (length != 0) std::memcpy(bytes, widths + widthCount, length);

    XQSTRING source;
    source.Attach(bytes, length, 0, false, true, 1, false);
    XQBITSTREAM reader(&source, msb);
    XQBITSTREAM writer(msb);
    uint64_t totalBits = 0;
    for (size_t i = 0; i < widthCount; ++i) {
        const uint32_t width = widths[i] % 129u;
        XQUINT128 value{};
        if (width <= 64) {
            value.low = XQBitStream_ReadBits(&reader, width);
            if (width < 64 && (value.low >> width) != 0) std::abort();
            XQBitStream_WriteBits(&writer, value.low, width);
        } else {
            XQBitStream_ReadBits128(&reader, &value, width);
            if (width < 128 && (value.high >> (width - 64)) != 0) std::abort();
            XQBitStream_WriteBits128(&writer, &value, width);
        }
        totalBits += width;
    }
    XQBitStream_PadToByte(&writer);

    // The written bytes are the input's first bits, the input extended by zeros.
    const uint64_t written = writer.Memory.GetSize();
    if (written != (totalBits + 7) / 8) std::abort();
    const auto* out = static_cast<const uint8_t*>(writer.Memory.GetBuffer());
    for (uint64_t i = 0; i < written; ++i) {
        uint8_t expected = i < length ? bytes[i] : 0;
        const uint32_t bitsHere = i + 1 < written || totalBits % 8 == 0 ? 8 : static_cast<uint32_t>(totalBits % 8);
        if (bitsHere < 8) {
            const uint8_t keep =
                msb ? static_cast<uint8_t>(0xFF00u >> bitsHere) : static_cast<uint8_t>((1u << bitsHere) - 1);
            expected &= keep;
        }
        if (out[i] != expected) std::abort();
    }
    std::free(bytes);
    return 0;
}
