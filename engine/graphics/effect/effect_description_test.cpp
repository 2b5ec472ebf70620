#include "engine/graphics/effect/effect_description.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/json/json_value.h"
#include "engine/graphics/effect/render_state_keys.h"
#include "engine/graphics/effect/scene_binary.h"

namespace {

constexpr uint32_t H(const char* text) { return XQHash_Const8(text); }

// A scene binary whose archive members live in a map.
struct MEMBER_BINARY : XQSCENE_BINARY {
    std::map<std::string, std::vector<uint8_t>> members;
    int ReadMember(const char* name, XQSCENE_MEMBER* member) override {
        *member = XQSCENE_MEMBER{nullptr, 0, 0};
        auto found = name != nullptr ? members.find(name) : members.end();
        if (found == members.end()) return 0;
        *member = XQSCENE_MEMBER{found->second.data(), found->second.size(), 0};
        return 1;
    }
};

// Keys the descriptions know only by hash are spelled in the test texts as "#<name>" and
// given their hash here.
void Rekey(XQJSON_VALUE* node, const std::map<std::string, uint32_t>& hashes) {
    if (node->key != nullptr && node->key[0] == '#') {
        auto found = hashes.find(node->key + 1);
        if (found != hashes.end()) node->keyHash = found->second;
    }
    if (node->Kind() == XQJSON_OBJECT || node->Kind() == XQJSON_ARRAY) {
        for (uint32_t i = 0; i < node->Count(); ++i) Rekey(node->Child(i), hashes);
    }
}

const std::map<std::string, uint32_t> kHashedKeys = {
    {"topology", 0xACC1C8FCu}, {"count", 0x0C5F5024u}, {"keep", 0x118CF3D1u}, {"user", 0x59DDEE49u}};

struct DOC {
    XQJSON_VALUE root;
    explicit DOC(const char* text, const char* name = "Effect") {
        root.InitEmpty(nullptr);
        root.Parse(text, true, false);
        Rekey(&root, kHashedKeys);
        if (name != nullptr) root.SetKey(name);
    }
    ~DOC() { root.Free(false); }
};

struct READ {
    MEMBER_BINARY binary;
    XQEFFECT effect;
    int result = 0;
    READ(const char* text, std::map<std::string, std::vector<uint8_t>> members = {}, const char* name = "Effect") {
        binary.members = std::move(members);
        DOC doc(text, name);
        result = XQEffect_ReadDescription(&effect, &doc.root, &binary, 0, 0);
    }
    const XQEFFECT_PARAMETER& Parameter(uint32_t i) const { return effect.parameters.at(i); }
};

TEST(EffectParameter, TypesGiveShapesAndStrides) {
    struct CASE {
        const char* type;
        bool rowMajor;
        uint32_t rows, columns, rowStride, columnStride;
        int32_t arrayStride;
        uint32_t elementType;
    };
    const CASE cases[] = {
        {"float4", false, 1, 4, 4, 4, 16, H("float")},
        {"float4x4", false, 4, 4, 4, 16, 64, H("float")},
        {"float4x4", true, 4, 4, 16, 4, 64, H("float")},
        // Non-square matrices: the array stride covers the span of one element (four 16-byte
        // columns for 3x4 column-major) so that elements never overlap.
        {"float3x4", false, 3, 4, 4, 16, 64, H("float")},
        {"float3x4", true, 3, 4, 16, 4, 64, H("float")},
        {"float4x2", true, 4, 2, 16, 4, 64, H("float")},
        {"float", false, 1, 1, 4, 4, 16, H("float")},
        {"half2", false, 1, 2, 2, 2, 8, H("half")},
        {"double3", false, 1, 3, 8, 8, 32, H("double")},
        {"uint2", false, 1, 2, 4, 4, 16, H("uint")},
        {"sbyte4", false, 1, 4, 1, 1, 4, H("sbyte")},
        // Invalid or non-numeric types are taken whole: 1x1 of a 16-byte component.
        {"float4x4x", false, 1, 1, 16, 16, 64, H("float4x4x")},
        {"float5", false, 1, 1, 16, 16, 64, H("float5")},
        {"bool", false, 1, 1, 16, 16, 64, H("bool")},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.rowMajor ? " row-major" : ""));
        const std::string text = std::string(R"({"Parameter": {"p": {"Type": ")") + c.type + R"(", "RowMajor": )" +
                                 (c.rowMajor ? "true" : "false") + "}}}";
        READ read(text.c_str());
        ASSERT_EQ(read.result, 1);
        const XQEFFECT_PARAMETER& p = read.Parameter(0);
        EXPECT_EQ(p.Rows(), c.rows);
        EXPECT_EQ(p.Columns(), c.columns);
        EXPECT_EQ(p.rowStride, c.rowStride);
        EXPECT_EQ(p.columnStride, c.columnStride);
        EXPECT_EQ(p.arrayStride, c.arrayStride);
        EXPECT_EQ(p.elementType, c.elementType);
        EXPECT_EQ(p.resourceType, XQHash_String8(c.type));
        EXPECT_NE(p.shape & XQEFFECT_SHAPE_MARKED, 0u);
    }
}

TEST(EffectParameter, UsageIndexAndDefaults) {
    READ read(R"({"Parameter": {"a": {"Usage": "TEXCOORD12", "ArrayCount": 0, "Offset": 32, "#user": 5},
                                "b": {}}})");
    ASSERT_EQ(read.result, 1);
    EXPECT_EQ(read.Parameter(0).usage, H("TEXCOORD"));
    EXPECT_EQ(read.Parameter(0).usageIndex, 12);
    EXPECT_EQ(read.Parameter(0).arrayCount, 1);
    EXPECT_EQ(read.Parameter(0).shape >> XQEFFECT_SHAPE_USER_SHIFT, 5u);
    EXPECT_EQ(read.Parameter(0).dataOffset, read.effect.dataBase + 32);
    // No type: float4; no usage: hash 0.
    EXPECT_EQ(read.Parameter(1).Columns(), 4u);
    EXPECT_EQ(read.Parameter(1).usage, 0u);
}

TEST(EffectParameter, ResourceParametersFindTheirSlotAndUsagesMarkSlotProperties) {
    READ read(
        R"({"Resource": {"Base": {"#keep": true}, "Detail": {"Sampler": "DetailSampler", "Type": "TEXTURECUBE", "Samples": 4}},
                  "Parameter": {"DetailSampler": {"Type": "sampler"},
                                "Base": {"Type": "Texture2D"},
                                "BaseSize": {"Type": "float", "Usage": "Base_WIDTH"},
                                "DetailMips": {"Type": "float", "Usage": "DetailSampler_MIPS"},
                                "Other": {"Type": "float", "Usage": "Base_UNKNOWN"},
                                "Bare": {"Type": "float", "Usage": "Base_"}}})");
    ASSERT_EQ(read.result, 1);
    EXPECT_EQ(read.Parameter(0).elementType, XQEFFECT_ELEMENT_SAMPLER);
    EXPECT_EQ(read.Parameter(0).rowStride, 1);
    EXPECT_EQ(read.Parameter(1).elementType, XQEFFECT_ELEMENT_TEXTURE);
    EXPECT_EQ(read.Parameter(1).rowStride, 0);
    EXPECT_NE(read.effect.flags & XQEFFECT_FLAG_RESOURCE_REFERENCE, 0u);
    const XQEFFECT_RESOURCE& base = read.effect.resources[0];
    const XQEFFECT_RESOURCE& detail = read.effect.resources[1];
    EXPECT_EQ(base.packed >> 15, 1u << 1);    // WIDTH only
    EXPECT_EQ(detail.packed >> 15, 1u << 5);  // MIPS, through the sampler name
    EXPECT_EQ(base.ViewDimension(), 4u);
    EXPECT_EQ(base.packed & 1u, 1u);
    EXPECT_EQ(detail.packed & 1u, 0u);
    EXPECT_EQ(detail.ViewDimension(), 9u);
    EXPECT_EQ(detail.SampleCount(), 4u);
    EXPECT_EQ(detail.samplerName, H("DetailSampler"));
}

TEST(EffectDescription, FailuresRecordTheirCode) {
    struct CASE {
        const char* text;
        const char* name;
        uint32_t code;
    };
    const CASE cases[] = {
        {R"({"Parameter": {}})", nullptr, XQEFFECT_RESULT_NO_NAME},
        {R"({"Parameter": {"t": {"Type": "Texture2D"}}})", "Effect", XQEFFECT_RESULT_SLOT_NOT_FOUND},
        {R"({"Parameter": {"p": {}}, "Expressions": 1})", "Effect", XQEFFECT_RESULT_MISSING_SCRIPT},
        {R"({"Parameter": {"p": {}}, "Expressions": 1, "Script": "empty.bin"})", "Effect",
         XQEFFECT_RESULT_MISSING_SCRIPT},
        {R"({"Technique": {"T": {"Pass": {"P": {"VS": {"Binary": "absent"}}}}}})", "Effect",
         XQEFFECT_RESULT_MISSING_BINARY},
        {R"({"Technique": {"T": {"Pass": {"P": {"VS": {}}}}}})", "Effect", XQEFFECT_RESULT_MISSING_BINARY},
        // Values the records cannot hold.
        {R"({"Parameter": {"p": {"ArrayCount": 100000000}}})", "Effect", XQEFFECT_RESULT_OUT_OF_RANGE},
        {R"({"Parameter": {"p": {"Offset": -16}}})", "Effect", XQEFFECT_RESULT_OUT_OF_RANGE},
        {R"({"Parameter": {"p": {"Offset": 524280, "ArrayCount": 4}}})", "Effect", XQEFFECT_RESULT_OUT_OF_RANGE},
        {R"({"Technique": {"T": {"Pass": {"P": {"VS": {"Binary": "vs_1", "Texture": [128, -1]}}}}}})", "Effect",
         XQEFFECT_RESULT_OUT_OF_RANGE},
        {R"({"Technique": {"T": {"Pass": {"P": {"VS": {"Binary": "vs_1", "Cbuffer": [16, -1]}}}}}})", "Effect",
         XQEFFECT_RESULT_OUT_OF_RANGE},
        {R"({"Technique": {"T": {"Pass": {"P": {"VS": {"Binary": "vs_1", "Texture": [0, 3]}}}}}})", "Effect",
         XQEFFECT_RESULT_OUT_OF_RANGE},
        {R"({"Technique": {"T": {"Pass": {"P": {"VS": {"Binary": "vs_1", "Texture": [0, -40]}}}}}})", "Effect",
         XQEFFECT_RESULT_OUT_OF_RANGE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        READ read(c.text, {{"empty.bin", {}}, {"vs_1", {1, 2, 3}}}, c.name);
        EXPECT_EQ(read.result, 0);
        EXPECT_EQ(read.binary.firstFailure, c.code);
    }
}

TEST(EffectDescription, ExpressionsTakeTheLastParameters) {
    READ read(R"({"Parameter": {"a": {}, "b": {}}, "Expressions": 3, "Script": "expr.bin"})",
              {{"expr.bin", {9, 8, 7}}});
    ASSERT_EQ(read.result, 1);
    EXPECT_EQ(read.effect.expressionCount, 2);
    EXPECT_EQ(read.effect.parameterCount, 0);
    EXPECT_EQ(read.Parameter(0).name, XQEFFECT_EXPRESSION_NAME);
    EXPECT_EQ(read.Parameter(1).name, XQEFFECT_EXPRESSION_NAME);
    EXPECT_EQ(read.effect.script, (std::vector<uint8_t>{9, 8, 7}));
}

TEST(EffectPass, RenderStateSlotsAreListedSortedWithTheWholeBlendFactor) {
    READ read(R"({"Technique": {"T": {"Pass": {"P": {"BLENDFACTOR_G": 0.5, "ZFUNC": "LESS", "srcblend7": "ONE",
                                                      "CULLMODE": "CW", "UNKNOWNKEY": 1, "ZEN": 1}}}}})");
    ASSERT_EQ(read.result, 1);
    const XQEFFECT_PASS& pass = read.effect.variants[0].passes[0];
    EXPECT_EQ(pass.stateSlots, (std::vector<uint8_t>{0, 63, 72, 73, 74, 75, 76, 81, 100}));
    EXPECT_EQ(pass.stateCount, 9);
    EXPECT_EQ(pass.topology, 48);
}

TEST(EffectPass, RenderStateKeys) {
    const std::pair<const char*, int32_t> cases[] = {
        {"ALPHABLENDENABLE", 0}, {"ALPHABLENDENABLE3", 3}, {"SRCBLEND7", 63},        {"srcBlend", 56},
        {"BLENDFACTOR", 72},     {"ZFUNC", 100},           {"CCW_STENCILFUNC", 113}, {"MIPMAPLODBIAS", 117},
        {"SRCBLEND8", -1},       {"SRCBLEND0", -1},        {"NOTAKEY", -1},
    };
    for (const auto& [key, slot] : cases) EXPECT_EQ(XQRenderState_FindKey(key), slot) << key;
}

TEST(EffectPass, StagesSignaturesAndBindings) {
    READ read(
        R"({"Version": 2,
            "Resource": {"Tex": {"Type": "TEXTURE3D"}, "Smp": {}},
            "Parameter": {"Count": {"Type": "uint"}, "Tex": {"Type": "Texture3D"}},
            "Technique": {
              "Main": {"Pass": {"P0": {
                "VertexShader": {"Binary": "vs_00ff", "Profile": "vs_5_1",
                   "Input": {"POSITION": {"Type": "float3"}, "BLENDWEIGHT0": {"Type": "float3"},
                             "BLENDINDICES": {"Type": "uint4"}, "SV_VertexID": {"Type": "uint"}},
                   "Output": {"SV_Position": {}}},
                "PS": {"Binary": "pixel",
                   "Output": {"SV_Target1": {}, "COLOR0": {}, "SV_Target9": {}},
                   "Texture": [5, 0, 2, -3], "Sampler": [1, 1], "Cbuffer": [0, -13], "Uav": [2, -4],
                   "Buffer": [7, 1]},
                "#topology": "TRIANGLE"}}},
              "Other": {}}})",
        {{"vs_00ff", {1}}, {"pixel", {1, 2, 3, 4}}});
    ASSERT_EQ(read.result, 1) << std::hex << read.binary.firstFailure;
    // The pixel shader's name has no number: its hash is the binary's CRC, and reading goes on.
    EXPECT_EQ(read.binary.firstFailure, XQEFFECT_RESULT_HASH_FROM_CRC);
    ASSERT_EQ(read.effect.variants.size(), 2u);
    EXPECT_EQ(read.effect.variants[1].passCount, 1u);
    const XQEFFECT_PASS& pass = read.effect.variants[0].passes[0];
    EXPECT_EQ(pass.flags, (1u << 1) | (1u << 5) | 1u);
    EXPECT_EQ(pass.topology, 3);
    EXPECT_TRUE(pass.stateSlots.empty());

    const XQEFFECT_SHADER& vs = *pass.shaders[XQEFFECT_STAGE_VERTEX];
    EXPECT_EQ(vs.shaderHash, 0xFFu);
    EXPECT_EQ(vs.InputCount(), 4u);
    EXPECT_EQ(vs.OutputCount(), 1u);
    EXPECT_EQ(vs.BoneWeights(), 3u);
    EXPECT_EQ(vs.nonSystemInputs, 3);
    EXPECT_EQ(vs.Profile(), 5u * 16 + 1);
    EXPECT_NE(vs.outputs[0].shape & XQEFFECT_SHAPE_SYSTEM_VALUE, 0u);
    EXPECT_EQ(vs.inputs[0].shape & XQEFFECT_SHAPE_SYSTEM_VALUE, 0u);

    const XQEFFECT_SHADER& ps = *pass.shaders[XQEFFECT_STAGE_PIXEL];
    EXPECT_EQ(ps.shaderHash, XQCrc32_Compute("\x01\x02\x03\x04", 4));
    EXPECT_EQ(ps.renderTargetMask, 0b11);  // SV_Target1 and COLOR0; index 9 has no bit
    // Bound items stay out of the masks (the effect refers to resources by parameter); the
    // unbound ones enter the mask of their final kind.
    EXPECT_EQ(ps.textureMask[0], 1ull << 2);
    EXPECT_EQ(ps.constantBufferMask, 1u);
    EXPECT_EQ(ps.unorderedAccessMask, 1ull << 2);
    EXPECT_EQ(ps.samplerMask, 0u);

    ASSERT_EQ(pass.itemCount, 6);
    EXPECT_EQ(pass.unboundCount, 3);
    auto kind = [](const XQEFFECT_BINDING& b) { return (b.word0 >> 4) & 7; };
    auto cls = [](const XQEFFECT_BINDING& b) { return (b.word0 >> 7) & 0x1F; };
    auto reg = [](const XQEFFECT_BINDING& b) { return (b.word0 >> 12) & 0x7F; };
    // Bound: sampler (slot 1), texture (slot 0, class from the slot's view dimension), buffer
    // turned texture (slot 1); each carries its slot's data offset.
    EXPECT_EQ(kind(pass.items[0]), XQEFFECT_BINDING_SAMPLER);
    EXPECT_EQ(cls(pass.items[0]), 1u);
    EXPECT_EQ(kind(pass.items[1]), XQEFFECT_BINDING_TEXTURE);
    EXPECT_EQ(reg(pass.items[1]), 5u);
    EXPECT_EQ(cls(pass.items[1]), 8u);
    EXPECT_EQ(pass.items[1].word1 & 0x7FFFF, static_cast<uint32_t>(read.effect.resources[0].dataOffset));
    EXPECT_EQ(kind(pass.items[2]), XQEFFECT_BINDING_TEXTURE);
    EXPECT_EQ(reg(pass.items[2]), 7u);
    EXPECT_EQ(pass.items[2].word1 & 0x7FFFF, static_cast<uint32_t>(read.effect.resources[1].dataOffset));
    for (int i = 3; i < 6; ++i) EXPECT_EQ(pass.items[i].word1 >> 31, 1u);
    EXPECT_EQ(pass.items[0].word1 & (1u << (19 + 4)), 1u << 23);
}

TEST(EffectPass, LegacyVersionsMapUnboundClasses) {
    READ read(
        R"({"Version": 1, "Technique": {"T": {"Pass": {"P": {"PS": {"Binary": "ps_1", "Cbuffer": [3, -1, 4, -12]}}}}}})",
        {{"ps_1", {0}}});
    ASSERT_EQ(read.result, 1);
    const XQEFFECT_PASS& pass = read.effect.variants[0].passes[0];
    ASSERT_EQ(pass.itemCount, 2);
    // -1 is class 13 (a constant buffer); -12 is class 3, which turns a constant buffer into a texture.
    EXPECT_EQ((pass.items[0].word0 >> 4) & 7, XQEFFECT_BINDING_CBUFFER);
    EXPECT_EQ((pass.items[0].word0 >> 7) & 0x1F, 13u);
    EXPECT_EQ((pass.items[1].word0 >> 4) & 7, XQEFFECT_BINDING_TEXTURE);
    EXPECT_EQ((pass.items[1].word0 >> 7) & 0x1F, 3u);
    EXPECT_EQ(pass.shaders[XQEFFECT_STAGE_PIXEL]->constantBufferMask, 1u << 3);
    EXPECT_EQ(pass.shaders[XQEFFECT_STAGE_PIXEL]->textureMask[0], 1ull << 4);
}

TEST(EffectLayout, BlocksFollowEachOtherWithoutOverlap) {
    READ read(R"({"Resource": {"S": {}},
                  "Parameter": {"M": {"Type": "float3x4", "ArrayCount": 2, "Offset": 0},
                                "V": {"Type": "float4", "Offset": 128},
                                "S": {"Type": "sampler"}},
                  "Technique": {"A": {"Pass": {"P": {"#count": "V"}, "Q": {}}}, "B": {}}})");
    ASSERT_EQ(read.result, 1);
    const XQEFFECT& e = read.effect;
    EXPECT_EQ(e.variants[0].switchOffset, 16);
    EXPECT_EQ(e.variants[1].switchOffset, 20);
    EXPECT_EQ(e.variants[0].passes[0].stateOffset, 24);
    EXPECT_EQ(e.variants[0].passes[1].stateOffset, 24 + 224);
    EXPECT_EQ(e.variants[1].passes[0].stateOffset, 24 + 2 * 224);
    const int32_t base = 704;  // the end of the pass blocks (696) rounded up to 16
    EXPECT_EQ(e.dataBase, base);
    EXPECT_EQ(e.parameters[0].dataOffset, base);
    EXPECT_EQ(e.parameters[1].dataOffset, base + 128);
    // Two 64-byte matrices, then V at 128 ends the constants at 144; the sampler parameter's
    // 16 bytes at offset 0 end earlier.
    EXPECT_EQ(e.constantSize, 144);
    EXPECT_EQ(e.resources[0].dataOffset, base + 144);
    EXPECT_EQ(e.parameters[0].linkOffset, base + 144 + 104);
    EXPECT_EQ(e.parameters[2].linkOffset, base + 144 + 104 + 80);
    EXPECT_EQ(e.dataSize, base + 144 + 104 + 120);
    // The pass's parameter reference becomes the parameter's data offset.
    EXPECT_EQ(e.variants[0].passes[0].parameterRefs[0], base + 128);
    EXPECT_EQ(e.variants[0].passes[1].parameterRefs[0], 0);

    // With the Direct3D 12 alignment the constants start at a 256-byte boundary.
    MEMBER_BINARY binary;
    DOC doc(R"({"Parameter": {"V": {}}, "Technique": {"A": {}}})");
    XQEFFECT aligned;
    ASSERT_EQ(XQEffect_ReadDescription(&aligned, &doc.root, &binary, 0, 0, 256), 1);
    EXPECT_EQ(aligned.dataBase, 256);
}

TEST(EffectDescription, SemanticsAndSymbols) {
    uint32_t mask = 99;
    uint8_t flag = 9;
    EXPECT_STREQ(XQShader_FindSemantic(H("COLOR"), &mask, &flag, XQEFFECT_STAGE_PIXEL, true), "COLOR");
    EXPECT_EQ(mask, 15u);
    EXPECT_EQ(flag, 1);
    XQShader_FindSemantic(H("COLOR"), &mask, &flag, XQEFFECT_STAGE_PIXEL, false);
    EXPECT_EQ(flag, 0);
    XQShader_FindSemantic(H("POSITION"), nullptr, &flag, XQEFFECT_STAGE_VERTEX, true);
    EXPECT_EQ(flag, 1);
    XQShader_FindSemantic(H("POSITION"), nullptr, &flag, XQEFFECT_STAGE_VERTEX, false);
    EXPECT_EQ(flag, 0);
    EXPECT_STREQ(XQShader_FindSemantic(H("SV_TARGET"), nullptr, &flag, 0, false), "SV_Target");
    EXPECT_EQ(flag, 1);
    EXPECT_STREQ(XQShader_FindSemantic(H("SV_SRT_DATA"), nullptr, nullptr, 0, false), "SV_Srt_Data");
    EXPECT_EQ(XQShader_FindSemantic(H("SV_Srt_Data"), &mask, &flag, 0, false), nullptr);
    EXPECT_EQ(mask, 0u);
    EXPECT_EQ(flag, 0);

    READ read(R"({"Parameter": {"Gain": {}}})");
    ASSERT_EQ(read.result, 1);
    EXPECT_EQ(XQEffect_ResolveSymbol(H("Gain"), false, &read.effect), &read.effect.parameters[0]);
    EXPECT_NE(read.effect.parameters[0].shape & XQEFFECT_SHAPE_EXPRESSION_REFERENCED, 0u);
    EXPECT_EQ(XQEffect_ResolveSymbol(H("Loss"), false, &read.effect), nullptr);
    EXPECT_LE(XQEffect_LowestVersion(), XQEffect_HighestVersion());
}

}  // namespace
