#include "engine/graphics/effect/render_state_keys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/json/json_value.h"

namespace {

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

TEST(RenderStateKeys, DescriptionValuesConvertByTheirSlotsTable) {
    struct CASE {
        const char* key;
        const char* value;  // JSON
        bool read;
        uint32_t expected;
    };
    const CASE cases[] = {
        {"CULLMODE", R"("CW")", true, 1},
        {"CULLMODE", R"("FRONT_AND_BACK")", true, 3},
        {"ZFUNC", R"("DEFAULT")", true, 3},
        {"ZFUNC", R"("BEHIND")", true, 4},
        {"STENCILFUNC", R"("DEFAULT")", true, 7},
        {"CCW_STENCILFUNC", R"("LEQUAL")", true, 3},
        {"SRCBLEND7", R"("INVSRCALPHA")", true, 5},
        {"DESTBLENDALPHA", R"("BLENDFACTOR")", true, 11},
        {"BLENDOP2", R"("REVSUBTRACT")", true, 2},
        {"STENCILPASS", R"("INCR_SAT")", true, 3},
        {"FILLMODE", R"("WIREFRAME")", true, 1},
        {"ALPHABLENDENABLE3", "true", true, 1},
        {"ZWRITEENABLE", "0", true, 0},
        {"COLORWRITEENABLE", "7", true, 7},
        {"STENCILREF", "255", true, 255},
        {"DEPTHBIAS", "-0.5", true, Bits(-0.5f)},
        {"BLENDFACTOR_G", "1", true, Bits(1.0f)},
        {"BLENDFACTOR", "[1, 0.5, 0, 2]", true, 0xFF0080FFu},
        // Names outside the slot's table, values of the wrong kind and unknown keys leave the
        // slot alone.
        {"CULLMODE", R"("cw")", false, 0},
        {"ZFUNC", R"("SOMETIMES")", false, 0},
        {"ZENABLE", R"("yes")", false, 0},
        {"BLENDFACTOR", "1", false, 0},
        {"NOTAKEY", "1", false, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        XQJSON_VALUE value;
        value.InitEmpty(nullptr);
        value.Parse(c.value, true, false);
        uint32_t out = 0xDEADBEEFu;
        EXPECT_EQ(XQRenderState_ReadValue(XQRenderState_FindKey(c.key), &value, &out), c.read);
        EXPECT_EQ(out, c.read ? c.expected : 0xDEADBEEFu);
        value.Free(false);
    }
}

}  // namespace
