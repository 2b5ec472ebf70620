// Fuzz target: the configuration layers ("cf.bin" from the network, "xqconfig.json" and the
// one-time file from the device) are outside text. Any layers must merge over a configuration's
// defaults into a tree, or leave the configuration with a recorded error, never reading outside
// the texts or the manager's heap.
//
// Input: the defaults, the "cf.bin" layer, the "xqconfig.json" layer and the one-time layer,
// separated by zero bytes. The configurations are named "FZ_CONFIG" and "OTHER".
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/config/config_manager.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_value.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/base/support/text_sink.h"

namespace {

char* OnHeap(XQHEAPINTERFACE* heap, const std::string& text) {
    auto* copy = static_cast<char*>(XQHeap_Allocate(heap, text.size() + 1, 1, 0, 0, __LINE__, 0));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void WriteSeeds(const char* directory) {
    const std::vector<std::vector<std::string>> seeds = {
        {"{\"A\": 1, \"B\": {\"C\": 2},}", "{\"FZ_CONFIG\": {\"A\": 2}}",
         "{\"FZ_CONFIG\": {\"B\": {\"D\": [1, 2]}}, \"OTHER\": true}", "{\"FZ_CONFIG\": {\"E\": \"x\"}}"},
        {"[1, 2]", "{\"OTHER\": [3]}", "// comment\n{\"FZ_CONFIG\": null}", ""},
    };
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::string joined = XQFuzz_JoinWithZeros(seeds[i]);
        XQFuzz_WriteSeed(directory, static_cast<int>(i), joined.data(), joined.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string parts[4];
    XQFuzz_SplitAtZeros(data, size, parts, 4);
    XQCONFIG_MANAGER manager;
    uint32_t result = 0;
    manager.Init(&result, nullptr, 0x40000);  // without a file system the layers start empty
    if (manager.lock == nullptr) return 0;
    manager.SetText(&result, "FZ_CONFIG", parts[0].c_str());
    manager.SetText(&result, "OTHER", "{\"kept\": 1}");
    manager.SetCfBin(&result, parts[1].c_str());
    manager.configText = OnHeap(manager.heap, parts[2]);
    manager.oneTimeText = OnHeap(manager.heap, parts[3]);
    for (const char* name : {"FZ_CONFIG", "OTHER"}) {
        XQJSON_VALUE* root = manager.Find(XQHash_String8(name));
        if (root != nullptr) {
            XQTEXT_BUFFER text;
            root->ToText(&text, 0);
        }
    }
    manager.Deinit(&result);
    return 0;
}
