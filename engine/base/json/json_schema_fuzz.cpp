// Fuzz target: schemas are loaded from files and documents come from outside (telemetry, files);
// any schema text and any document must compile and validate to a result code, never reading
// outside the texts, never recursing without end through references.
//
// Input: one flags byte, then the schema "schema.json", a second schema "other.json" it may refer
// to, and the document, separated by zero bytes.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/json/json_schema.h"
#include "engine/base/json/json_value.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/base/support/text_sink.h"

namespace {

struct MEMORY_RESOLVER : XQSCHEMA::RESOLVER {
    const std::string* texts = nullptr;  // "schema.json", "other.json"
    uint32_t LoadText(uint32_t* result, const char* name, XQHEAPINTERFACE*, XQTEXT_SINK* text) override {
        int index = std::strcmp(name, "schema.json") == 0 ? 0 : std::strcmp(name, "other.json") == 0 ? 1 : -1;
        if (index < 0) return *result = 0x4B5E8527u;  // NOT_FOUND
        text->WriteText(texts[index].c_str());
        return *result = XQJSON_SUCCESS;
    }
};

void WriteSeeds(const char* directory) {
    const std::vector<std::vector<std::string>> seeds = {
        {"{\"type\": \"object\", \"properties\": {\"a\": {\"type\": \"integer\", \"minimum\": 3}, \"b\": {\"$ref\": "
         "\"other.json#/definitions/s\"}}, \"required\": [\"a\"], \"additionalProperties\": false}",
         "{\"definitions\": {\"s\": {\"type\": \"string\", \"maxLength\": 4, \"pattern\": \"^a\"}}}",
         "{\"a\": 4, \"b\": \"abc\"}"},
        {"{\"type\": \"array\", \"items\": {\"enum\": [1, \"x\", null]}, \"uniqueItems\": true, \"minItems\": 1, "
         "\"anyOf\": [{\"maxItems\": 3}, {\"contains\": {\"const\": 1}}], \"not\": {\"type\": \"null\"}}",
         "{}", "[1, \"x\"]"},
        {"{\"allOf\": [{\"$ref\": \"#/definitions/n\"}], \"definitions\": {\"n\": {\"type\": [\"number\", "
         "\"string_crc\"], \"multipleOf\": 0.5, \"exclusiveMaximum\": 10}}}",
         "", "7.5"},
    };
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::string joined = XQFuzz_JoinWithZeros(seeds[i]);
        XQFuzz_WriteSeed(directory, static_cast<int>(i), joined.data(), joined.size(), static_cast<int>(i & 0xFF));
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
    std::string parts[3];
    XQFuzz_SplitAtZeros(data + 1, size - 1, parts, 3);
    MEMORY_RESOLVER resolver;
    resolver.texts = parts;
    XQJSON_VALUE document;
    document.InitEmpty(nullptr);
    document.Parse(parts[2].c_str(), true, false);
    XQSCHEMA::JSON_DOCUMENT view(&document);
    XQTEXT_BUFFER messages;
    XQSchema_Validate("schema.json", &view, data[0] & XQSCHEMA::FLAG_IGNORE_CASE, nullptr, &resolver,
                      (data[0] & 2) ? &messages : nullptr);
    document.Free(false);
    XQSCHEMA::ResetCaches();
    return 0;
}
