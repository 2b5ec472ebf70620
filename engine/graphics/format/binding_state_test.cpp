#include "engine/graphics/format/binding_state.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

float Float(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

void MakeTexture(XQTEXTURE* texture, uint32_t format, uint32_t kind) {
    texture->word_a = format;
    texture->word_c = kind << 19;
    XQBindingState_InitDefault(&texture->sampler);
    texture->sampler.texture = texture;
}

TEST(BindingState, DefaultsReadBackAndTemplateAgreesWithTable) {
    XQBINDING_STATE state;
    std::memset(&state, 0xA5, sizeof(state));
    XQBindingState_InitDefault(&state);
    const uint32_t expected[XQBINDING_PARAMETER_COUNT] = {
        2, 2, 2, 0, 2, 2, 2, Bits(0.0f), 0, Bits(0.0f), 15, Bits(15.0f), 1, 7, 0, 0, 1023, 0, 0, 0, 0, 0, Bits(0.0f)};
    for (uint32_t p = 0; p < 23; ++p) EXPECT_EQ(XQBindingState_Get(&state, p), expected[p]) << p;
    EXPECT_EQ(XQBindingState_Get(&state, 23), 0u);
    EXPECT_EQ(state.texture, nullptr);
    // Re-applying the defaults changes nothing.
    for (uint32_t p = 0; p < 23; ++p) EXPECT_EQ(XQBindingState_Set(&state, p, expected[p]), 0) << p;
}

TEST(BindingState, SetterReportsChangesAndDropsCachedDescriptors) {
    XQBINDING_STATE state;
    XQBindingState_InitDefault(&state);
    int cookie = 0;
    state.cached_view = &cookie;
    state.cached_sampler = &cookie;
    EXPECT_EQ(XQBindingState_Set(&state, 0, 2), 0);
    EXPECT_EQ(state.cached_view, &cookie);
    EXPECT_EQ(XQBindingState_Set(&state, 0, 4), 1);
    EXPECT_EQ(state.cached_view, nullptr);
    EXPECT_EQ(state.cached_sampler, nullptr);

    struct Case {
        uint32_t parameter, value, readBack;
        int changed;
    } cases[] = {
        {22, Bits(0.5f), Bits(0.5f), 1},          // 16/32
        {22, Bits(3.0f), Bits(1.96875f), 1},      // 63 is the largest
        {22, Bits(1.96875f), Bits(1.96875f), 0},  // equal to the stored value
        {8, 0x13, 3, 1},                          // 4-bit mips compare the cut value
        {8, 0x23, 3, 0},
        {16, 0x3FF, 0x3FF, 0},  // last slice: -1 as a 10-bit number either way
        {16, 0xFFFFFFFFu, 0x3FF, 0},
        {14, 7, 1, 1},  // a flag
        {14, 1, 1, 0},
        {7, Bits(-0.5f), Bits(-0.5f), 1},  // floats compare bit patterns
        {7, Bits(-0.5f), Bits(-0.5f), 0},
        {3, 0xFF0000FFu, 0xFF0000FFu, 1},
        {40, 1, 0, 0},  // unknown parameter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XQBindingState_Set(&state, c.parameter, c.value), c.changed) << c.parameter;
        EXPECT_EQ(XQBindingState_Get(&state, c.parameter), c.readBack) << c.parameter;
    }
    EXPECT_EQ(Float(XQBindingState_Get(&state, 22)), 1.96875f);
}

class SamplerTest : public ::testing::Test {
protected:
    void TearDown() override {
        XQDevice_SetMaxAnisotropy(16);
        XQTexture_SetGlobalLodBias(0.0f);
        XQBindingState_SetDefaultTextureHook(nullptr);
    }
};

TEST_F(SamplerTest, DefaultBindingOfAPlainTexture) {
    XQTEXTURE texture;
    MakeTexture(&texture, 28, XQRESOURCE_KIND_TEXTURE2D);
    XQSAMPLER_DESC desc;
    XQBindingState_BuildSamplerDesc(&desc, &texture.sampler);
    EXPECT_EQ(desc.filter, 0x15u);
    EXPECT_EQ(desc.address_u, 3u);
    EXPECT_EQ(desc.address_v, 3u);
    EXPECT_EQ(desc.address_w, 3u);
    EXPECT_EQ(desc.max_anisotropy, 1u);
    EXPECT_EQ(desc.comparison, 8u);
    EXPECT_EQ(desc.min_lod, 0.0f);
    EXPECT_EQ(desc.max_lod, 15.0f);
    EXPECT_EQ(desc.lod_bias, 0.0f);
}

TEST_F(SamplerTest, AnisotropyCompareBorderAndAddressCodes) {
    XQTEXTURE texture;
    MakeTexture(&texture, 28, XQRESOURCE_KIND_TEXTURE2D);
    XQDevice_SetMaxAnisotropy(8);
    XQBINDING_STATE state;
    XQBindingState_InitDefault(&state);
    state.texture = &texture;
    XQBindingState_Set(&state, 12, 16);
    XQBindingState_Set(&state, 13, 3);  // less-or-equal
    XQBindingState_Set(&state, 0, 0);
    XQBindingState_Set(&state, 1, 3);
    XQBindingState_Set(&state, 2, 4);
    XQBindingState_Set(&state, 3, 0xFF0000FFu);
    XQSAMPLER_DESC desc;
    XQBindingState_BuildSamplerDesc(&desc, &state);
    EXPECT_EQ(desc.max_anisotropy, 8u);
    EXPECT_EQ(desc.filter, 0xD5u);  // comparison anisotropic
    EXPECT_EQ(desc.comparison, 4u);
    EXPECT_EQ(desc.address_u, 1u);
    EXPECT_EQ(desc.address_v, 5u);
    EXPECT_EQ(desc.address_w, 4u);
    EXPECT_EQ(desc.border[0], 1.0f);
    EXPECT_EQ(desc.border[1], 0.0f);
    EXPECT_EQ(desc.border[3], 1.0f);

    // A 1-bit text texture takes the text filter.
    MakeTexture(&texture, 66, XQRESOURCE_KIND_TEXTURE2D);
    XQBindingState_BuildSamplerDesc(&desc, &state);
    EXPECT_EQ(desc.filter, 0x80000000u);
}

TEST_F(SamplerTest, LodRangeCombinesWithTheTexturesOwnAndCubesGetNoGlobalBias) {
    XQTexture_SetGlobalLodBias(0.25f);
    for (uint32_t kind : {XQRESOURCE_KIND_TEXTURE2D, XQRESOURCE_KIND_TEXTURECUBE}) {
        XQTEXTURE texture;
        MakeTexture(&texture, 28, kind);
        XQBindingState_Set(&texture.sampler, 7, Bits(1.0f));
        XQBindingState_Set(&texture.sampler, 9, Bits(2.0f));
        XQBindingState_Set(&texture.sampler, 11, Bits(10.0f));
        XQBINDING_STATE slot;
        XQBindingState_InitDefault(&slot);
        slot.texture = &texture;
        XQBindingState_Set(&slot, 7, Bits(0.5f));
        XQBindingState_Set(&slot, 9, Bits(1.0f));
        XQBindingState_Set(&slot, 11, Bits(12.0f));
        XQSAMPLER_DESC desc;
        XQBindingState_BuildSamplerDesc(&desc, &slot);
        const float global = kind == XQRESOURCE_KIND_TEXTURECUBE ? 0.0f : 0.25f;
        EXPECT_EQ(desc.lod_bias, 1.5f + global) << kind;
        EXPECT_EQ(desc.min_lod, 2.0f);
        EXPECT_EQ(desc.max_lod, 10.0f);
        // The texture's own record is not combined with itself.
        XQBindingState_BuildSamplerDesc(&desc, &texture.sampler);
        EXPECT_EQ(desc.lod_bias, 1.0f + global);
    }
}

XQTEXTURE* g_defaults[2];
uint32_t g_askedKind = 0;
XQTEXTURE* DefaultTexture(uint32_t kind, int integer, int) {
    g_askedKind = kind;
    return g_defaults[integer != 0 ? 1 : 0];
}

TEST_F(SamplerTest, ApplyTextureHonoursTheOverrideMask) {
    XQTEXTURE texture;
    MakeTexture(&texture, 28, XQRESOURCE_KIND_TEXTURE2D);
    XQBindingState_Set(&texture.sampler, 0, 0);  // wrap
    XQBindingState_Set(&texture.sampler, 1, 1);
    XQBindingState_Set(&texture.sampler, 7, Bits(3.0f));

    for (uint32_t mask : {0u, 1u}) {
        const XQSHADER_BINDING_DESC desc = {0x12345678u, mask, XQRESOURCE_KIND_TEXTURE2D};
        XQSLOT_BINDING slot;
        XQBindingState_InitDefault(&slot.state);
        slot.desc = &desc;
        int cookie = 0;
        slot.state.cached_sampler = &cookie;
        XQBindingState_ApplyTexture(&slot, &texture);
        EXPECT_EQ(XQBindingState_Get(&slot.state, 0), mask != 0 ? 2u : 0u);
        EXPECT_EQ(XQBindingState_Get(&slot.state, 1), 1u);
        EXPECT_EQ(slot.state.lod_bias, 0.0f);  // LOD values are combined later, never copied
        EXPECT_EQ(slot.state.texture, &texture);
        EXPECT_EQ(slot.state.cached_sampler, nullptr);
        EXPECT_EQ(slot.state.word_a & XQBINDING_INTEGER_TYPE, 0u);
    }
}

TEST_F(SamplerTest, IntegerSlotWithoutTextureGetsTheIntegerDefault) {
    XQTEXTURE floatDefault, intDefault;
    MakeTexture(&floatDefault, 28, XQRESOURCE_KIND_TEXTURE3D);
    MakeTexture(&intDefault, 42, XQRESOURCE_KIND_TEXTURE3D);
    g_defaults[0] = &floatDefault;
    g_defaults[1] = &intDefault;
    XQBindingState_SetDefaultTextureHook(DefaultTexture);
    const XQSHADER_BINDING_DESC desc = {0x99908E46u /* uint4 */, 0, XQRESOURCE_KIND_TEXTURE3D};
    XQSLOT_BINDING slot;
    XQBindingState_InitDefault(&slot.state);
    slot.desc = &desc;
    XQBindingState_ApplyTexture(&slot, nullptr);
    EXPECT_EQ(slot.state.texture, &intDefault);
    EXPECT_EQ(g_askedKind, static_cast<uint32_t>(XQRESOURCE_KIND_TEXTURE3D));
    EXPECT_NE(slot.state.word_a & XQBINDING_INTEGER_TYPE, 0u);
    // The integer flag survives later parameter writes.
    XQBindingState_Set(&slot.state, 10, 3);
    EXPECT_NE(slot.state.word_a & XQBINDING_INTEGER_TYPE, 0u);
}

}  // namespace
