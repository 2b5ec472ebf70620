// Fuzz target: the JSON parser reads outside text (plain or compressed); any input must end in a
// result code with the node empty or complete, without reading past the input.
#include <cstddef>
#include <cstdint>

#include "engine/base/heap/heap.h"
#include "engine/base/json/json_value.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/text_sink.h"

// Engine blocks end on red zones, so a read just past one is seen.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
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
