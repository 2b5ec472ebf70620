// Reads mutated effect descriptions: the text is parsed as JSON and read as an effect whose
// archive answers every member name with a few bytes (names starting with 'x' are missing).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/json/json_value.h"
#include "engine/graphics/effect/effect_description.h"
#include "engine/graphics/effect/scene_binary.h"

namespace {

struct FUZZ_BINARY : XQSCENE_BINARY {
    uint8_t bytes[4] = {1, 2, 3, 4};
    int ReadMember(const char* name, XQSCENE_MEMBER* member) override {
        *member = XQSCENE_MEMBER{nullptr, 0, 0};
        if (name == nullptr || name[0] == 0 || name[0] == 'x') return 0;
        *member = XQSCENE_MEMBER{bytes, sizeof(bytes), 0};
        return 1;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    XQJSON_VALUE tree;
    tree.InitEmpty(nullptr);
    tree.Parse(text.c_str(), true, false);
    tree.SetKey("Effect");
    FUZZ_BINARY binary;
    XQEFFECT effect;
    XQEffect_ReadDescription(&effect, &tree, &binary, 0, 0, (size & 1) != 0 ? 256 : 16);
    tree.Free(false);
    return 0;
}
