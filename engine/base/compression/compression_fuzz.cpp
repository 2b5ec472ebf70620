// Fuzz target: the decompressors and header readers take arbitrary bytes and must answer with a
// result code, never reading or writing outside their buffers.
//
// Input: one selector byte, then the data. Selector bits 0-1: the method (stored, deflate, LZMA,
// an unavailable codec) and the kind of whole stream (detect, gzip, zlib, detect); bits 2-7: the
// size of the caller's buffer in steps of 8 bytes.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/compression/compression.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/base/support/text_sink.h"

namespace {

// One text in every method, as a gzip member, as a zlib stream and inside a ZIP central
// directory entry.
void WriteSeeds(const char* directory) {
    const std::string text = "{\"name\": \"seed\", \"values\": [1, 2, 3, 1, 2, 3, 1, 2, 3], \"more\": \"abcabcabc\"}";
    int n = 0;
    const uint32_t methods[] = {0, 8, 14};
    for (int m = 0; m < 3; ++m) {
        XQCOMPRESS_OUTPUT out = {nullptr};
        uint64_t size = 0;
        if (XQCompress_Buffer(&out, &size, text.data(), text.size(), methods[m], nullptr, 1, 8, 0, 0) !=
            XQCOMPRESS_SUCCESS)
            continue;
        // A selector whose buffer holds the text exactly (its size is a multiple of 8 here or
        // not: the allocated buffer takes the rest).
        XQFuzz_WriteSeed(directory, n++, out.buffer, size, m | static_cast<int>((text.size() / 8) << 2 & 0xFC));
        XQHeap_Free(out.buffer);
    }
    XQTEXT_BUFFER gz;
    XQGzip_CompressBuffer(&gz, nullptr, text.data(), text.size(), 8, 9, nullptr, "seed.json", 0, 0);
    XQFuzz_WriteSeed(directory, n++, gz.Text(), gz.Length(), 1);
    std::vector<uint8_t> z(compressBound(text.size()));
    uLongf zSize = z.size();
    if (compress(z.data(), &zSize, reinterpret_cast<const Bytef*>(text.data()), text.size()) == Z_OK)
        XQFuzz_WriteSeed(directory, n++, z.data(), zSize, 2);
    // A central directory entry of 46 bytes and a name.
    std::vector<uint8_t> entry(46, 0);
    entry[0] = 0x50, entry[1] = 0x4B, entry[2] = 1, entry[3] = 2;
    entry[28] = 9;  // name length
    for (char c : std::string("seed.json")) entry.push_back(static_cast<uint8_t>(c));
    XQFuzz_WriteSeed(directory, n++, entry.data(), entry.size(), 0);
}

}  // namespace

// Engine blocks end on red zones, so a read just past one is seen.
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

    // Whole-buffer decompression into a small caller buffer and into an allocated one.
    static const uint32_t methods[] = {0, 8, 14, 23};
    uint32_t method = methods[selector & 3];
    uint8_t fixed[512];
    void* buffer = fixed;
    uint64_t bufferSize = (selector >> 2) * 8 % sizeof(fixed);
    XQDecompress_Buffer(&buffer, &bufferSize, body, length, method, nullptr, 0, __LINE__);
    void* allocated = nullptr;
    uint64_t expected = 4096;
    XQDecompress_Buffer(&allocated, &expected, body, length, method, nullptr, 0, __LINE__);
    XQHeap_Free(allocated);

    // Decompression into a buffer that grows with the output, up to a limit from the selector.
    void* grown = nullptr;
    uint64_t grownLength = 0;
    if (XQDecompress_Growing(&grown, &grownLength, body, length, method, nullptr,
                             uint64_t{64} << ((selector >> 2) & 15), __LINE__) == XQCOMPRESS_SUCCESS) {
        if (static_cast<uint8_t*>(grown)[grownLength] != 0) __builtin_trap();  // the spare zero byte
        XQHeap_Free(grown);
    }

    void* out = nullptr;
    uint64_t outLength = 0;
    if (XQInflate_Stream(&out, &outLength, body, length, nullptr, selector & 3, 1 << 20)) XQHeap_Free(out);

    const uint8_t* payload = nullptr;
    uint64_t payloadSize = 0;
    const char* name = nullptr;
    const char* comment = nullptr;
    if (XQGzip_ParseHeader(body, length, &payload, &payloadSize, nullptr, nullptr, nullptr, &name, &comment)) {
        if (name) (void)std::strlen(name);
        if (comment) (void)std::strlen(comment);
        volatile uint8_t sink = 0;
        for (uint64_t i = 0; i < payloadSize; ++i) sink = sink ^ payload[i];
    }

    const uint8_t* entry = nullptr;
    const uint8_t* end = body + length;
    for (int guard = 0; guard < 1000; ++guard) {
        if (XQZip_NextCentralEntry(&entry, entry, body, end) != XQCOMPRESS_SUCCESS) break;
    }
    return 0;
}
