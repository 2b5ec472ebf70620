#include "engine/graphics/format/render_state.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/graphics/dx11/state_cache.h"
#include "engine/graphics/screen/screen_display.h"
#include "host/gpu/fake_gpu.h"

namespace {

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

// A render state whose three parts all hold cached objects.
struct CachedState {
    XQRENDER_STATE s{};
    int cookie = 0;
    CachedState() { Fill(); }
    void Fill() {
        auto* p = reinterpret_cast<host::gpu::BlendState*>(&cookie);
        s.blend_key = 1;
        s.blend_object = p;
        s.raster_key = 2;
        s.raster_object = reinterpret_cast<host::gpu::RasterizerState*>(&cookie);
        s.raster_object_ms = s.raster_object;
        s.depth_key = 3;
        s.depth_object = reinterpret_cast<host::gpu::DepthStencilState*>(&cookie);
    }
    bool Blend() const { return s.blend_key != 0 && s.blend_object != nullptr; }
    bool Raster() const { return s.raster_key != 0 && s.raster_object != nullptr && s.raster_object_ms != nullptr; }
    bool Depth() const { return s.depth_key != 0 && s.depth_object != nullptr; }
};

TEST(RenderState, SettersDropExactlyTheDependentCaches) {
    struct Case {
        uint32_t parameter, value;
        bool blend, raster, depth;  // caches left afterwards
    } cases[] = {
        {3, 1, false, true, true},     // target 3 enable
        {58, 4, false, true, true},    // target 2 source factor
        {79, 0xF, false, true, true},  // global write mask
        {81, 1, true, false, true},    // cull
        {83, Bits(2.0f), true, false, true}, {95, 7, true, false, true}, {100, 3, true, true, false},  // depth function
        {107, 2, true, true, false},  // front depth-fail op
        {99, 1, true, false, false},  // reversed depth: both
    };
    for (const Case& c : cases) {
        CachedState state;
        EXPECT_EQ(XQRenderState_Set(&state.s, c.parameter, c.value), 1) << c.parameter;
        EXPECT_EQ(state.Blend(), c.blend) << c.parameter;
        EXPECT_EQ(state.Raster(), c.raster) << c.parameter;
        EXPECT_EQ(state.Depth(), c.depth) << c.parameter;
        EXPECT_EQ(XQRenderState_Get(&state.s, c.parameter), c.value) << c.parameter;
        // The same value again changes nothing and keeps every cache.
        state.Fill();
        EXPECT_EQ(XQRenderState_Set(&state.s, c.parameter, c.value), 0) << c.parameter;
        EXPECT_TRUE(state.Blend() && state.Raster() && state.Depth()) << c.parameter;
    }
}

TEST(RenderState, FieldsAndConversions) {
    XQRENDER_STATE s{};
    EXPECT_EQ(XQRenderState_Set(&s, 72, 0xFF0000FFu), 1);
    EXPECT_EQ(s.blend.factor[0], 1.0f);
    EXPECT_EQ(s.blend.factor[1], 0.0f);
    EXPECT_EQ(s.blend.factor[2], 0.0f);
    EXPECT_EQ(s.blend.factor[3], 1.0f);
    EXPECT_EQ(XQRenderState_Get(&s, 72), 0xFF0000FFu);
    EXPECT_EQ(XQRenderState_Set(&s, 72, 0xFF0000FFu), 0);

    EXPECT_EQ(XQRenderState_Set(&s, 99, 5), 1);  // flags store non-zero as 1
    EXPECT_EQ(s.depth_flags & 4u, 4u);
    EXPECT_EQ(s.raster_flags & 0x20u, 0x20u);
    EXPECT_EQ(XQRenderState_Set(&s, 99, 1), 0);

    // 103 and 114 name the same byte; bytes keep the low 8 bits.
    EXPECT_EQ(XQRenderState_Set(&s, 103, 0x1F0), 1);
    EXPECT_EQ(XQRenderState_Get(&s, 114), 0xF0u);
    EXPECT_EQ(XQRenderState_Set(&s, 114, 0xF0), 0);

    // Per-target fields address target (parameter & 7).
    XQRenderState_Set(&s, 13, 4);  // target 5 operation
    EXPECT_EQ((s.blend.targets[5] >> 16) & 7u, 4u);
    XQRenderState_Set(&s, 47, 31);  // target 7 alpha destination
    EXPECT_EQ((s.blend.targets[7] >> 24) & 31u, 31u);

    for (uint32_t p : {90u, 94u, 117u, 500u}) {
        EXPECT_EQ(XQRenderState_Set(&s, p, 1), 0) << p;
        EXPECT_EQ(XQRenderState_Get(&s, p), 0u) << p;
    }
}

class BlendCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        XQDx11StateCache_Clear();
        XQScreen_SetDevice11(gpu_.GetDevice11());
    }
    void TearDown() override {
        XQDx11StateCache_Clear();
        XQScreen_SetDevice11(nullptr);
    }
    host::gpu::FakeGpu gpu_;
};

TEST_F(BlendCacheTest, DescriptionFromTheBlendPart) {
    XQRENDER_STATE s{};
    XQRenderState_Set(&s, 79, 0x7);  // global write mask: no alpha
    XQRenderState_Set(&s, 0, 1);
    XQRenderState_Set(&s, 24, 0xF);
    XQRenderState_Set(&s, 56, 4);  // source alpha
    XQRenderState_Set(&s, 32, 5);  // inverse source alpha
    XQRenderState_Set(&s, 8, 1);   // subtract
    host::gpu::BlendDesc desc;
    XQRenderState_BuildBlendDesc(&desc, &s.blend);
    const host::gpu::RenderTargetBlendDesc& t = desc.renderTarget[0];
    EXPECT_EQ(t.blendEnable, 1);
    EXPECT_EQ(t.renderTargetWriteMask, 0x7);
    EXPECT_EQ(t.srcBlend, 5);
    EXPECT_EQ(t.destBlend, 6);
    EXPECT_EQ(t.blendOp, 2);
    EXPECT_EQ(t.srcBlendAlpha, 2);  // source alpha without separate alpha: one
    EXPECT_EQ(t.destBlendAlpha, 6);
    EXPECT_EQ(t.blendOpAlpha, 2);
    EXPECT_EQ(desc.renderTarget[7].srcBlend, 5);  // copied without independent blend

    // Separate alpha: colour factors map to their alpha equivalents.
    XQRenderState_Set(&s, 48, 1);
    XQRenderState_Set(&s, 64, 2);  // source colour -> source alpha
    XQRenderState_Set(&s, 40, 9);  // inverse destination colour -> inverse destination alpha
    XQRenderState_Set(&s, 16, 4);  // maximum
    XQRenderState_BuildBlendDesc(&desc, &s.blend);
    EXPECT_EQ(desc.renderTarget[0].srcBlendAlpha, 5);
    EXPECT_EQ(desc.renderTarget[0].destBlendAlpha, 8);
    EXPECT_EQ(desc.renderTarget[0].blendOpAlpha, 5);
}

TEST_F(BlendCacheTest, OneObjectPerDistinctBlendPart) {
    XQRENDER_STATE a{}, b{};
    XQRenderState_Set(&a, 0, 1);
    XQRenderState_Set(&b, 0, 1);
    XQRenderState_Set(&b, 2, 1);  // target 2 differs; independent blend is off
    host::gpu::BlendDesc da, db;
    XQRenderState_BuildBlendDesc(&da, &a.blend);
    XQRenderState_BuildBlendDesc(&db, &b.blend);
    EXPECT_EQ(std::memcmp(&da, &db, sizeof(da)), 0);

    host::gpu::BlendState* first = XQRenderState_GetBlendState(&a.blend);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(XQRenderState_GetBlendState(&a.blend), first);
    host::gpu::BlendState* second = XQRenderState_GetBlendState(&b.blend);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(XQDx11StateCache_GetCount(), 2u);
    EXPECT_EQ(gpu_.CallsStartingWith("CreateBlendState").size(), 2u);

    // A failed creation caches nothing; the next request creates again.
    XQRENDER_STATE c{};
    XQRenderState_Set(&c, 78, 1);
    gpu_.FailNext("CreateBlendState");
    EXPECT_EQ(XQRenderState_GetBlendState(&c.blend), nullptr);
    EXPECT_NE(XQRenderState_GetBlendState(&c.blend), nullptr);
    EXPECT_EQ(XQDx11StateCache_GetCount(), 3u);

    XQScreen_SetDevice11(nullptr);
    EXPECT_EQ(XQRenderState_GetBlendState(&a.blend), nullptr);
}

}  // namespace
