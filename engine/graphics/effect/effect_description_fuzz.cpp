// Attaches mutated file data (ZIP archives or JSON text) to a scene binary and reads it as an
// effect description. Members the archive lacks are answered with a few bytes, unless their
// name starts with 'x', so that texts alone reach the stage reader.
#include <cstddef>
#include <cstdint>

#include "engine/base/json/json_value.h"
#include "engine/graphics/effect/effect_description.h"
#include "engine/graphics/effect/scene_binary.h"

namespace {

struct FUZZ_BINARY : XQSCENE_BINARY {
    uint8_t bytes[4] = {1, 2, 3, 4};
    int ReadMember(const char* name, XQSCENE_MEMBER* member) override {
        if (XQSCENE_BINARY::ReadMember(name, member)) return 1;
        if (name == nullptr || name[0] == 0 || name[0] == 'x') return 0;
        *member = XQSCENE_MEMBER{bytes, sizeof(bytes), 0};
        return 1;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FUZZ_BINARY binary;
    if (!binary.SetFileData(data, size)) return 0;
    binary.tree.SetKey("Effect");
    XQEFFECT effect;
    XQEffect_ReadDescription(&effect, &binary.tree, &binary, 0, 0, (size & 1) != 0 ? 256 : 16);
    return 0;
}
