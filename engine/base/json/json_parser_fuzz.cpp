// Fuzz target: the JSON parser reads outside text (plain or compressed); any input must end in a
// result code with the node empty or complete, without reading past the input.
//
// Input: the text or compressed buffer itself; bits 0-1 of its first byte also choose whether
// key texts are kept and strings hashed.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/compression/compression.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_value.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/base/support/text_sink.h"

namespace {

// Plain texts that reach the lenient syntax, escapes and numbers, and one document in every
// compressed form the buffer parser takes: a ZIP local entry (deflate, LZMA), gzip and zlib.
void WriteSeeds(const char* directory) {
    const char* texts[] = {
        "{\"a\": [1, -2.5e3, true, false, null], \"b\": {\"c\": \"t\\u00e9xt\\n\"}, d: word}",
        " // comment\n{\"x\": 0x1F, \"y\": [,], \"z\": \"\\\"\"}",
        "\"only a string\"",
    };
    int n = 0;
    for (const char* t : texts) XQFuzz_WriteSeed(directory, n++, t, std::string(t).size());
    const std::string json = texts[0];
    for (uint32_t method : {8u, 14u}) {
        XQCOMPRESS_OUTPUT out = {nullptr};
        uint64_t size = 0;
        if (XQCompress_Buffer(&out, &size, json.data(), json.size(), method, nullptr, 1, 8, 0, 0) !=
            XQCOMPRESS_SUCCESS)
            continue;
        std::vector<uint8_t> zip(30, 0);
        zip[0] = 0x50, zip[1] = 0x4B, zip[2] = 3, zip[3] = 4;
        zip[8] = static_cast<uint8_t>(method);
        for (int i = 0; i < 4; ++i) {
            zip[18 + i] = static_cast<uint8_t>(size >> (8 * i));
            zip[22 + i] = static_cast<uint8_t>(json.size() >> (8 * i));
        }
        zip.insert(zip.end(), static_cast<uint8_t*>(out.buffer), static_cast<uint8_t*>(out.buffer) + size);
        XQHeap_Free(out.buffer);
        XQFuzz_WriteSeed(directory, n++, zip.data(), zip.size());
    }
    XQTEXT_BUFFER gz;
    XQGzip_CompressBuffer(&gz, nullptr, json.data(), json.size(), 8, 9, nullptr, "seed.json", 0, 0);
    XQFuzz_WriteSeed(directory, n++, gz.Text(), gz.Length());
    std::vector<uint8_t> z(compressBound(json.size()));
    uLongf zSize = z.size();
    if (compress(z.data(), &zSize, reinterpret_cast<const Bytef*>(json.data()), json.size()) == Z_OK)
        XQFuzz_WriteSeed(directory, n++, z.data(), zSize);
}

}  // namespace

// Engine blocks end on red zones, so a read just past one is seen.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    XQJSON_PARSER parser;
    XQJSON_VALUE node;
    node.InitEmpty(nullptr);
    uint32_t result = 0;
    parser.keepKeyText = size > 0 && (data[0] & 1) ? 0 : 1;
    parser.hashStrings = size > 0 && (data[0] & 2) ? 1 : 0;
    parser.ParseIntoN(&result, &node, reinterpret_cast<const char*>(data), size);
    if (result == XQJSON_SUCCESS) {
        XQTEXT_BUFFER text;
        node.ToText(&text, 0);
        XQJSON_WRITER writer(nullptr, &text);
        writer.WriteValue(&node);
        // Merging the same text into the result exercises the merge paths.
        parser.ParseIntoN(&result, &node, reinterpret_cast<const char*>(data), size);
    }
    node.Free(false);
    parser.ParseBuffer(&result, &node, data, size);
    node.Free(false);
    return 0;
}
