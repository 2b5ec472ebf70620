// Fuzz target: the deflate decoders in every format. The decoder stream reads from memory and
// from a stream that hands out small pieces; the streaming inflater takes the bytes in pieces
// into a growing buffer or a sink.
//
// Input: one selector byte, then the data. Selector bits 0-2: the format (decoder: value % 5,
// streaming inflater: value % 6); bit 3: accept zlib headers when detecting; bit 4: inflater into
// a sink; bits 5-7: the piece size (1 << (value + 3) bytes).
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/compression/zlib_stream.h"
#include "engine/base/compression/zlib_streams.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

// A stream over bytes that hands out at most `piece` bytes per read and cannot peek.
class PIECES : public XQSTREAM {
public:
    PIECES(const uint8_t* bytes, uint64_t size, uint64_t piece) : bytes_(bytes), size_(size), piece_(piece) {}
    uint32_t* Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                   float) override {
        uint64_t n = position < size_ ? size_ - position : 0;
        if (n > count) n = count;
        if (n > piece_) n = piece_;
        if (n && destination) std::memcpy(destination, bytes_ + position, n);
        position_ = position + n;
        if (done) *done = n;
        *result = XQHash_Const8("SUCCESS");
        return result;
    }
    uint64_t GetSize() override { return size_; }
    uint64_t GetPosition() const override { return position_; }
    bool Seek(uint64_t position) override {
        position_ = position;
        return true;
    }

private:
    const uint8_t* bytes_;
    uint64_t size_, piece_, position_ = 0;
};

void WriteSeeds(const char* directory) {
    const std::string text = "{\"name\": \"seed\", \"values\": [1, 2, 3, 1, 2, 3, 1, 2, 3], \"more\": \"abcabcabc\"}";
    int n = 0;
    XQZLIB_ENCODER encoder;
    for (int format = 1; format <= 4; ++format) {
        void* buffer = nullptr;
        uint64_t count = 0;
        uint64_t size = encoder.XQZlib_CompressBufferAs(&buffer, &count, text.data(), text.size(), 9, format, 0, 0, 0);
        // Decoder format and inflater format (raw 2, zlib 3, gzip 4, container 5).
        XQFuzz_WriteSeed(directory, n++, buffer, size, format | 8 | (1 << 5));
        XQFuzz_WriteSeed(directory, n++, buffer, size, ((format + 1) % 8) | 16 | (2 << 5));
        XQHeap_Free(buffer);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    uint8_t selector = data[0];
    const uint8_t* body = data + 1;
    uint64_t length = size - 1;
    bool acceptZlib = (selector & 8) != 0;
    uint64_t piece = uint64_t(1) << (((selector >> 5) & 7) + 3);

    int32_t decoderFormat = (selector & 7) % 5;
    int windowBits = decoderFormat == 1 ? -15 : 0;
    {
        XQZLIB_DECODER decoder;
        void* out = nullptr;
        uint64_t count = 0;
        if (decoder.DecompressBuffer(&out, &count, body, length, decoderFormat, windowBits, acceptZlib))
            XQHeap_Free(out);
        uint8_t fixed[256];
        void* given = fixed;
        uint64_t givenCount = sizeof(fixed);
        decoder.DecompressBuffer(&given, &givenCount, body, length, decoderFormat, windowBits, acceptZlib);
        PIECES source(body, length, piece);
        out = nullptr;
        count = 0;
        if (decoder.DecompressStream(&out, &count, &source, decoderFormat, windowBits, ~0ull, acceptZlib))
            XQHeap_Free(out);
    }
    {
        XQZLIB_STREAM inflater;
        XQSTRING sink;
        bool toSink = (selector & 16) != 0;
        void* buffer = nullptr;
        uint64_t bufferSize = 0;
        int32_t format = (selector & 7) % 6;
        if (XQZlibStream_Begin(&inflater, toSink ? &sink : nullptr, &buffer, &bufferSize, format, 0, 4096) ==
            XQHash_Const8("SUCCESS")) {
            uint64_t at = 0;
            int stalls = 0;
            while (at < length && stalls < 2) {
                uint64_t n = length - at < piece ? length - at : piece;
                uint32_t result = 0;
                uint64_t consumed = 0;
                inflater.Write(&result, body + at, 0, n, &consumed, 1.0f);
                if (consumed > n) __builtin_trap();
                if (result != XQHash_Const8("SUCCESS")) break;
                at += consumed;
                stalls = consumed == 0 ? stalls + 1 : 0;
            }
            uint32_t result = 0;
            XQZlibStream_Finish(&inflater, &result);
            if (buffer) XQHeap_Free(buffer);
        }
    }
    return 0;
}
