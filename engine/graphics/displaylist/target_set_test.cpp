#include "engine/graphics/displaylist/target_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <vector>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/display_list_test_fixture.h"
#include "engine/graphics/displaylist/list_life.h"
#include "engine/graphics/displaylist/render_target_binding.h"
#include "engine/graphics/displaylist/shader_outputs.h"
#include "engine/graphics/displaylist/target_query.h"
#include "engine/graphics/format/binding_state.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kHash = 0x7A55u;

struct Recorded {
    uint8_t kind;
    const void* record;  // the payload pointer of pointer commands
};

std::vector<XQCLEAR_DRAW> g_clearDraws;
std::vector<std::vector<int32_t>> g_mipCalls;

class TargetSetTest : public DisplayListTestBase {
protected:
    TargetSetTest() {
        g_clearDraws.clear();
        g_mipCalls.clear();
        XQDisplayList_SetClearDrawHook([](XQDISPLAYLIST*, const XQCLEAR_DRAW* d) { g_clearDraws.push_back(*d); });
        XQTexture_SetGenerateMipsHook(
            [](XQDISPLAYLIST*, XQTEXTURE*, void*, int32_t fs, int32_t ls, int32_t fm, int32_t lm) {
                g_mipCalls.push_back({fs, ls, fm, lm});
            });
    }
    ~TargetSetTest() override {
        XQDisplayList_SetClearDrawHook(nullptr);
        XQTexture_SetGenerateMipsHook(nullptr);
        XQScreen_SetFrameBufferTexture(nullptr);
        XQScreen_SetDepthBufferTexture(nullptr);
    }
    XQTEXTURE* Texture(int32_t format, int32_t w = 64, int32_t h = 32, int32_t mips = 1, int32_t slices = 1,
                       int32_t colourSpace = 0, int32_t depth = 1) {
        auto* t = new XQTEXTURE();
        XQTEXTURE_INIT_PARAMETERS p;
        p.format = format;
        p.gpu_usage = 3;
        p.width = w;
        p.height = h;
        p.depth = depth;
        p.mip_count = mips;
        p.array_size = slices;
        p.color_space = colourSpace;
        p.register_texture = 0;
        EXPECT_EQ(XQTexture_InitFromParameters(t, &p, 1, kHash, __LINE__), 1);
        textures_.push_back(t);
        return t;
    }
    void Begin() {
        if (!initialised_) {
            ASSERT_EQ(XQDisplayList_Init(&list_, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
        }
        initialised_ = true;
        XQDisplayList_Begin(&list_, XQScreen_NextDisplayListId(&screen_));
    }
    // The commands recorded after the list's opening pair.
    std::vector<Recorded> Stream() const {
        // An end command after the last one, left uncommitted (the reserve after every command
        // has room for it), so the walk stops there.
        XQDLCmd_PutHeader(list_.commandMemory.current->cur, DLCMD_HEADER_SIZE, DLCMD_END);
        std::vector<Recorded> out;
        XQDISPLAYLIST_READER reader;
        XQDisplayListReader_Init(&reader, &list_, 0);
        while (const uint8_t* c = XQDisplayListReader_Next(&reader)) {
            const uint8_t kind = XQDLCmd_Kind(c);
            if (kind == DLCMD_BEGIN) continue;
            const void* record = nullptr;
            if (kind >= DLCMD_CLEAR_TARGETS && kind <= DLCMD_TRANSITION_END) {
                record = reinterpret_cast<const void*>(XQDLCmd_Get<uint64_t>(c, 5));
            }
            out.push_back({kind, record});
        }
        return out;
    }
    std::vector<uint8_t> Kinds() const {
        std::vector<uint8_t> out;
        for (const Recorded& r : Stream()) out.push_back(r.kind);
        return out;
    }
    XQTARGETSET* Bind(XQTEXTURE* colour, XQTEXTURE* depth) {
        XQDisplayList_SetColorAndDepthTarget(&list_, colour, depth, 0, 0, 0, kHash, __LINE__);
        return list_.currentBindingSet;
    }
    void Scissor(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
        list_.scissorActive = 1;
        list_.scissor[0] = x;
        list_.scissor[1] = y;
        list_.scissor[2] = w;
        list_.scissor[3] = h;
    }
    bool initialised_ = false;
};

TEST_F(TargetSetTest, ClearsBeforeTheFirstDrawBecomeLoadActions) {
    Begin();
    XQTEXTURE* colour = Texture(28);
    XQTEXTURE* depth = Texture(45);
    XQTARGETSET* set = Bind(colour, depth);
    ASSERT_NE(set, nullptr);
    const std::vector<uint8_t> before = Kinds();

    // Nothing to clear: nothing changes.
    XQCLEAR_DESC none{};
    XQDisplayList_ClearWithDesc(&list_, &none);
    EXPECT_EQ(set->flags & XQTARGETSET_LOAD_PENDING, 0);

    XQDisplayList_Clear(&list_, 0.25f, 1, 7, 1, 0xFF000080u, 1);
    EXPECT_EQ(Kinds(), before);  // no command
    EXPECT_NE(set->flags & XQTARGETSET_LOAD_PENDING, 0);
    const XQRESOURCE_VIEW& c = set->Slots()[0].render;
    EXPECT_EQ(c.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_CLEAR);
    // An sRGB target converts through the transfer table; alpha is linear.
    EXPECT_FLOAT_EQ(c.clear.f[0], 0.2158605f);
    EXPECT_FLOAT_EQ(c.clear.f[1], 0.0f);
    EXPECT_FLOAT_EQ(c.clear.f[3], 1.0f);
    EXPECT_EQ(set->depth.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_CLEAR);
    EXPECT_EQ(set->depth.flags & XQVIEW_STENCIL_MASK, XQVIEW_STENCIL_CLEAR);
    EXPECT_EQ(set->depth.clear.f[0], 0.25f);
    EXPECT_EQ(set->depth.clear.u[1], 7u);

    // The set begins with its clears: SET_TARGETS, the pass's viewport, and no clear command.
    XQDisplayList_PrepareDirectDraw(&list_);
    const std::vector<Recorded> stream = Stream();
    ASSERT_EQ(stream.size(), before.size() + 2);
    EXPECT_EQ(stream[before.size()].kind, DLCMD_SET_TARGETS);
    EXPECT_EQ(stream[before.size()].record, set);
    EXPECT_EQ(stream.back().kind, DLCMD_VIEWPORT);
    EXPECT_EQ(list_.openTargetSet, set);
}

TEST_F(TargetSetTest, PackedColourIsLinearOnLinearTargetsAndIntegerClearsRound) {
    Begin();
    XQTARGETSET* set = Bind(Texture(28, 64, 32, 1, 1, 2), nullptr);  // linear data
    XQDisplayList_Clear(&list_, 1.0f, 0, 0, 0, 0x00000080u, 1);
    EXPECT_FLOAT_EQ(set->Slots()[0].render.clear.f[0], 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(XQColor_GetSrgbToLinearTable()[128], 0.2158605f);
    EXPECT_EQ(XQColor_GetSrgbToLinearTable()[0], 0.0f);
    EXPECT_EQ(XQColor_GetSrgbToLinearTable()[255], 1.0f);

    XQTARGETSET* integer = Bind(Texture(30), nullptr);  // R8G8B8A8_UINT
    ASSERT_NE(integer, set);
    const float colours[1][4] = {{1.4f, 2.6f, -0.6f, 255.0f}};
    XQDisplayList_ClearTargets(&list_, 1.0f, 0, 0, 0, colours, 0, 1);
    const XQRESOURCE_VIEW& v = integer->Slots()[0].render;
    EXPECT_EQ(v.clear.i[0], 1);
    EXPECT_EQ(v.clear.i[1], 3);
    EXPECT_EQ(v.clear.i[2], -1);
    EXPECT_EQ(v.clear.i[3], 255);
}

TEST_F(TargetSetTest, PostponedZeroClearMarksTexturesAndClearsAtNextUse) {
    Begin();
    XQTEXTURE* colour = Texture(28);
    XQTEXTURE* depth = Texture(45);
    XQTARGETSET* set = Bind(colour, depth);
    const std::vector<uint8_t> before = Kinds();
    XQCLEAR_DESC d{};
    d.flags = (1u << 4) | XQCLEAR_DEPTH | XQCLEAR_STENCIL | XQCLEAR_POSTPONE_ZERO;
    d.depth = 1.0f;
    XQDisplayList_ClearWithDesc(&list_, &d);
    EXPECT_EQ(Kinds(), before);
    EXPECT_EQ(set->flags & XQTARGETSET_LOAD_PENDING, 0);
    EXPECT_NE(colour->word_c & XQTEXTURE_WORD_C_PENDING_CLEAR, 0u);
    EXPECT_NE(depth->word_c & XQTEXTURE_WORD_C_PENDING_CLEAR, 0u);
    EXPECT_NE(depth->word_c & XQTEXTURE_WORD_C_PENDING_STENCIL_CLEAR, 0u);

    // A non-zero colour is not postponed.
    XQCLEAR_DESC red = d;
    red.colors[0][0] = 1.0f;
    XQTARGETSET* other = Bind(Texture(28), nullptr);
    XQDisplayList_ClearWithDesc(&list_, &red);
    EXPECT_NE(other->flags & XQTARGETSET_LOAD_PENDING, 0);

    // The next pass on the marked textures turns its keep into a clear.
    Bind(colour, depth);
    XQDisplayList_PrepareDirectDraw(&list_);
    const XQTARGETSET* open = list_.openTargetSet;
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Slots()[0].render.resource, colour);
    EXPECT_EQ(open->Slots()[0].render.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_CLEAR);
    EXPECT_EQ(open->depth.flags & XQVIEW_STENCIL_MASK, XQVIEW_STENCIL_CLEAR);
    EXPECT_EQ(colour->word_c & XQTEXTURE_WORD_C_PENDING_CLEAR, 0u);
}

TEST_F(TargetSetTest, ClearFormDependsOnPassScissorAndDevice) {
    // Scissor rectangle on a 64 x 32 target, device, pass begun -> expected form.
    enum Form { kLoadAction, kCommand, kDraw };
    struct Case {
        uint16_t x, y, w, h;  // w == 0: no scissor
        bool dx12;
        bool begun;
        Form form;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, false, kLoadAction}, {0, 0, 0, 0, false, true, kCommand},
        {0, 0, 0, 0, true, true, kDraw},         {0, 0, 64, 32, false, false, kLoadAction},
        {0, 0, 80, 40, false, true, kCommand},   {8, 8, 16, 16, false, false, kDraw},
        {0, 4, 64, 20, false, false, kDraw},  // short vertically only
        {0, 0, 10, 32, false, true, kDraw},   // short horizontally only
        {4, 0, 60, 32, true, false, kDraw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h << " dx12 " << c.dx12
                                        << " begun " << c.begun);
        screen_.isDx12 = c.dx12 ? 1 : 0;
        g_clearDraws.clear();
        Begin();
        XQTARGETSET* set = Bind(Texture(28), Texture(40));
        if (c.begun) XQDisplayList_PrepareDirectDraw(&list_);
        if (c.w != 0) Scissor(c.x, c.y, c.w, c.h);
        const size_t commands = Stream().size();
        XQDisplayList_Clear(&list_, 1.0f, 1, 0, 0, 0xFF102030u, 1);
        const std::vector<Recorded> stream = Stream();
        switch (c.form) {
            case kLoadAction:
                EXPECT_EQ(stream.size(), commands);
                EXPECT_NE(set->flags & XQTARGETSET_LOAD_PENDING, 0);
                EXPECT_TRUE(g_clearDraws.empty());
                break;
            case kCommand: {
                ASSERT_EQ(stream.size(), commands + 1);
                EXPECT_EQ(stream.back().kind, DLCMD_CLEAR_TARGETS);
                const auto* d = static_cast<const XQCLEAR_DESC*>(stream.back().record);
                EXPECT_EQ(d->flags & 0x3FFu, (1u << 4) | XQCLEAR_DEPTH);
                EXPECT_TRUE(g_clearDraws.empty());
                break;
            }
            case kDraw:
                EXPECT_EQ(stream.size(), commands);
                ASSERT_EQ(g_clearDraws.size(), 1u);
                EXPECT_EQ(g_clearDraws[0].colourMask, 1u);
                EXPECT_EQ(g_clearDraws[0].targets, 1u);
                EXPECT_EQ(g_clearDraws[0].depthWrite, 1);
                EXPECT_EQ(g_clearDraws[0].stencilWrite, 0);  // format 40 has no stencil
                EXPECT_EQ(set->flags & XQTARGETSET_LOAD_PENDING, 0);
                break;
        }
        list_.scissorActive = 0;
    }
    screen_.isDx12 = 0;
}

TEST_F(TargetSetTest, ClearByDrawTakesOverPendingLoadActions) {
    Begin();
    XQTARGETSET* set = Bind(Texture(28), nullptr);
    XQDisplayList_SetRenderTarget(&list_, 2, Texture(30), 0, 0, 0, kHash, __LINE__);
    set = list_.currentBindingSet;
    const float colours[3][4] = {{0.5f, 0, 0, 1}, {}, {3.0f, 4.0f, 5.0f, 6.0f}};
    XQDisplayList_ClearTargets(&list_, 1.0f, 0, 0, 0, colours, 0, 3);
    ASSERT_NE(set->flags & XQTARGETSET_LOAD_PENDING, 0);
    // Slot 1 is empty: it is neither cleared nor drawn.
    EXPECT_EQ(XQDisplayList_ClearByDraw(&list_, set, nullptr, 0), 1);
    ASSERT_EQ(g_clearDraws.size(), 1u);
    EXPECT_EQ(g_clearDraws[0].colourMask, 1u);  // the fold stops at the empty slot
    EXPECT_EQ(g_clearDraws[0].colours[0].f[0], 0.5f);
    EXPECT_EQ(set->Slots()[0].render.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_KEEP);
    // Nothing left to clear.
    EXPECT_EQ(XQDisplayList_ClearByDraw(&list_, set, nullptr, 0), 0);
    // With a description, integer slots take rounded values.
    XQCLEAR_DESC d{};
    d.flags = 2u | (1u << 4);
    std::memcpy(d.colors[0], colours[2], sizeof(d.colors[0]));
    EXPECT_EQ(XQDisplayList_ClearByDraw(&list_, set, &d, 0), 1);
    EXPECT_EQ(g_clearDraws.back().colourMask, 4u);
    EXPECT_EQ(g_clearDraws.back().targets, 3u);
    EXPECT_EQ(g_clearDraws.back().colours[2].i[1], 4);
}

TEST_F(TargetSetTest, NothingBoundDrawsIntoTheScreen) {
    XQTEXTURE* frame = Texture(28, 1920, 1080);
    XQTEXTURE* depth = Texture(45, 1920, 1080);
    XQScreen_SetFrameBufferTexture(frame);
    XQScreen_SetDepthBufferTexture(depth);
    Begin();
    list_.vertexBufferSet = &list_;  // any non-null state survives the flush
    XQDisplayList_FlushBindingSet(&list_);
    const XQTARGETSET* open = list_.openTargetSet;
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open, list_.currentBindingSet);
    EXPECT_EQ(open->count, 1);
    EXPECT_EQ(open->Slots()[0].render.resource, frame);
    EXPECT_EQ(open->depth.resource, depth);
    EXPECT_EQ(list_.vertexBufferSet, &list_);
    EXPECT_EQ(list_.stateDirty, 1);
    uint32_t w, h, n;
    EXPECT_TRUE(XQTargetSet_GetExtent(open, &w, &h, &n));
    EXPECT_EQ(w, 1920u);
    EXPECT_EQ(h, 1080u);
    EXPECT_EQ(n, 1u);
    EXPECT_EQ(Kinds(), (std::vector<uint8_t>{DLCMD_RESOURCE_OPS, DLCMD_SET_TARGETS}));
    // The frame buffer ends presentable.
    XQDisplayList_SetRenderTargets(&list_, nullptr);
    EXPECT_EQ(Kinds().back(), DLCMD_RESOLVE_TARGETS);
    EXPECT_EQ(XQTexture_GetRecordedState(frame), XQSTATE_PRESENT);
    EXPECT_EQ(list_.currentBindingSet, nullptr);
}

TEST_F(TargetSetTest, ExtentOfBlockFormatsAndDepthOnlySets) {
    Begin();
    XQTARGETSET* set = XQDisplayList_NewTargetSet(&list_, 1, kHash, __LINE__);
    EXPECT_FALSE(XQTargetSet_GetExtent(set, nullptr, nullptr, nullptr));
    XQTargetSet_SetColorView(set, Texture(71, 64, 30, 2), 0, 1, 0, 0, 1, 0);  // BC1: 4 x 4 blocks
    uint32_t w, h, n;
    EXPECT_TRUE(XQTargetSet_GetExtent(set, &w, &h, &n));
    EXPECT_EQ(w, 8u);                                               // 32 / 4
    EXPECT_EQ(h, 4u);                                               // ceil(15 / 4)
    EXPECT_EQ((set->Slots()[0].render.flags >> 19) & 0x1FFu, 17u);  // 64-bit block view
    XQTargetSet_SetColorView(set, nullptr, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(set->Slots()[0].render.flags, XQVIEW_KIND_COLOR);
    // The walk: render and resolve view of each slot, then the depth-stencil view.
    std::vector<uint32_t> kinds;
    for (XQRESOURCE_VIEW* v = XQTargetSet_FirstView(set); v != nullptr; v = XQTargetSet_NextView(set, v)) {
        kinds.push_back(XQResourceView_GetKind(v));
    }
    EXPECT_EQ(kinds, (std::vector<uint32_t>{XQVIEW_KIND_COLOR, XQVIEW_KIND_RESOLVE, XQVIEW_KIND_DEPTH}));
    XQTargetSet_SetDepthView(set, Texture(40, 20, 10, 1, 4), 2, 0, 0);
    set->depth.last_slice = 2;
    EXPECT_TRUE(XQTargetSet_GetExtent(set, &w, &h, &n));
    EXPECT_EQ(w, 20u);
    EXPECT_EQ(n, 3u);
    // Format 40 has no stencil: only the depth actions remain; no after state ends in 6.
    EXPECT_EQ(set->depth.flags & 0x7F8u, XQVIEW_LOAD_CLEAR);
    EXPECT_EQ(set->depth.states & 0x3FFu, 6u | (6u << 5));
}

TEST_F(TargetSetTest, PassEndResolvesAndMipGeneration) {
    Begin();
    XQTEXTURE* msaa = Texture(28);
    msaa->word_c |= 3u << 8;  // four samples
    XQTEXTURE* resolved = Texture(28, 64, 32, 3);
    XQTEXTURE* shaderResolved = Texture(28);
    XQTARGETSET* set = XQDisplayList_NewTargetSet(&list_, 2, kHash, __LINE__);
    XQTargetSet_SetColorView(set, msaa, 0, 1, 0, 0, 0, 0);
    XQTargetSet_SetResolveView(set, resolved, 0, 0, 0, 0, 1);
    XQTargetSet_SetColorView(set, shaderResolved, 1, 1, 0, 0, 0, 0);
    XQTargetSet_SetResolveView(set, Texture(28), 1, 0, 0, 0, 0);
    int material = 0;
    set->Slots()[1].resolve_material = &material;
    EXPECT_EQ(XQRenderTarget_CanResolve(&set->Slots()[0].render, &set->Slots()[0].resolve), 1);
    EXPECT_EQ(XQRenderTarget_CanResolve(&set->Slots()[1].render, &set->Slots()[1].resolve), 0);

    XQDisplayList_BeginTargetSet(&list_, set);
    EXPECT_EQ(XQTexture_GetRecordedState(resolved), 5u);  // resolve destination while in the pass
    XQDisplayList_EndTargetSet(&list_);
    EXPECT_EQ(Kinds(), (std::vector<uint8_t>{DLCMD_RESOURCE_OPS, DLCMD_SET_TARGETS, DLCMD_RESOLVE_TARGETS}));
    // The hardware-resolved source is left as a resolve source for the executor; the destination
    // rebuilds its mips from level 1.
    EXPECT_EQ(XQResourceView_GetAfterState(&set->Slots()[0].render), 4u);
    ASSERT_EQ(g_mipCalls.size(), 1u);
    EXPECT_EQ(g_mipCalls[0], (std::vector<int32_t>{0, 0, 1, 2}));
    // A slot resolved by a shader leaves its render texture readable, and its resolve view empty.
    EXPECT_EQ(XQTexture_GetRecordedState(shaderResolved), XQSTATE_DEFAULT);
    EXPECT_EQ(set->Slots()[1].resolve.resource, nullptr);
    EXPECT_EQ(set->Slots()[1].resolve.flags, XQVIEW_KIND_RESOLVE);
}

TEST_F(TargetSetTest, PassEndCopiesPairsTheHardwareCannotResolve) {
    Begin();
    XQTEXTURE* source = Texture(28);
    XQTEXTURE* destination = Texture(28, 64, 32, 2);
    XQTARGETSET* set = XQDisplayList_NewTargetSet(&list_, 1, kHash, __LINE__);
    XQTargetSet_SetColorView(set, source, 0, 1, 0, 0, 0, 0);
    XQTargetSet_SetResolveView(set, destination, 0, 0, 0, 0, 1);
    XQDisplayList_BeginTargetSet(&list_, set);
    XQDisplayList_EndTargetSet(&list_);
    const std::vector<uint8_t> kinds = Kinds();
    ASSERT_GT(kinds.size(), 3u);
    EXPECT_EQ(kinds[2], DLCMD_RESOLVE_TARGETS);  // the copy follows the pass
    EXPECT_EQ(destination->last_use, list_.id);
    EXPECT_EQ(g_mipCalls.size(), 1u);
    EXPECT_EQ(set->Slots()[0].resolve.resource, nullptr);
    EXPECT_EQ(set->Slots()[0].resolve.flags, XQVIEW_KIND_RESOLVE);
}

TEST_F(TargetSetTest, TextureClearsUseTheBoundSetOrOneSlotPasses) {
    Begin();
    XQTEXTURE* depth = Texture(45, 16, 16, 2, 2);
    Bind(Texture(28), depth);
    // Exactly the bound subresource: a depth-only clear of the binding set.
    XQDisplayList_ClearDepthStencilTexture(&list_, depth, 0.5f, 3, 1, 1, 0, 0, 0, 0);
    EXPECT_NE(list_.currentBindingSet->flags & XQTARGETSET_LOAD_PENDING, 0);
    EXPECT_EQ(list_.currentBindingSet->depth.clear.f[0], 0.5f);
    EXPECT_EQ(list_.currentBindingSet->Slots()[0].render.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_KEEP);

    // Every slice and mip otherwise, each its own pass; the pending binding set begins first.
    XQDisplayList_ClearDepthStencilTexture(&list_, depth, 1.0f, 0, 1, 0, 0, -1, 0, -1);
    std::vector<Recorded> stream = Stream();
    int begins = 0;
    for (const Recorded& r : stream) begins += r.kind == DLCMD_SET_TARGETS ? 1 : 0;
    EXPECT_EQ(begins, 1 + 4);
    const auto* last = static_cast<const XQTARGETSET*>(stream[stream.size() - 2].record);
    EXPECT_EQ(last->depth.flags & (XQVIEW_LOAD_MASK | XQVIEW_STENCIL_MASK), XQVIEW_LOAD_CLEAR | XQVIEW_STENCIL_KEEP);
    EXPECT_EQ(last->depth.first_slice, 1);
    EXPECT_EQ(XQResourceView_GetFirstMip(&last->depth), 1u);

    // A colour texture that is not bound gets a one-slot pass; nothing is cleared without depth.
    const size_t before = Stream().size();
    XQDisplayList_ClearDepthStencilTexture(&list_, Texture(40), 0.0f, 0, 0, 1, 0, 0, 0, 0);
    EXPECT_EQ(Stream().size(), before);
    const float red[4] = {1, 0, 0, 1};
    XQDisplayList_ClearColorTexture(&list_, Texture(28), red, 0, 0, 0, 0);
    stream = Stream();
    ASSERT_EQ(stream.size(), before + 2);
    const auto* one = static_cast<const XQTARGETSET*>(stream.back().record);
    EXPECT_EQ(one->Slots()[0].render.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_CLEAR);
    EXPECT_EQ(one->Slots()[0].render.clear.f[0], 1.0f);

    const uint32_t value[4] = {1, 2, 3, 4};
    XQDisplayList_ClearUnorderedAccess(&list_, Texture(28), value, 0, 0, -1, -1);
    stream = Stream();
    ASSERT_EQ(stream.back().kind, DLCMD_TRANSITION_END);
    const auto* group = static_cast<const XQTRANSITIONGROUP*>(stream.back().record);
    EXPECT_EQ(group->head->view.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_CLEAR);
    EXPECT_EQ(group->head->view.clear.u[3], 4u);
}

TEST_F(TargetSetTest, PendingClearsAreFlushedThroughTheBoundSet) {
    Begin();
    XQTEXTURE* colour = Texture(28);
    XQTEXTURE* depth = Texture(45);
    XQTARGETSET* set = Bind(colour, depth);
    // Not begun: a marked texture begins the set, whose views turn the marks into load clears.
    colour->word_c |= XQTEXTURE_WORD_C_PENDING_CLEAR;
    XQDisplayList_FlushPendingClears(&list_);
    ASSERT_EQ(list_.openTargetSet, set);
    EXPECT_EQ(set->Slots()[0].render.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_CLEAR);
    // Begun: marks set meanwhile become one clear command with the scissor off, then back on.
    depth->word_c |= XQTEXTURE_WORD_C_PENDING_STENCIL_CLEAR;
    Scissor(1, 1, 2, 2);
    const size_t before = Stream().size();
    XQDisplayList_FlushPendingClears(&list_);
    const std::vector<Recorded> stream = Stream();
    ASSERT_GT(stream.size(), before);
    ASSERT_EQ(stream.back().kind, DLCMD_CLEAR_TARGETS);
    const auto* d = static_cast<const XQCLEAR_DESC*>(stream.back().record);
    EXPECT_EQ(d->flags & 0x7FFu, (1u << 4) | XQCLEAR_STENCIL);
    EXPECT_EQ(depth->word_c & XQTEXTURE_WORD_C_PENDING_STENCIL_CLEAR, 0u);
    EXPECT_EQ(list_.scissorActive, 1);
    EXPECT_EQ(list_.clearCount, 1u);
}

TEST_F(TargetSetTest, EndingARecordingBeginsOnlyASetThatHoldsClears) {
    for (const bool clears : {false, true}) {
        SCOPED_TRACE(clears);
        Begin();
        XQTARGETSET* set = Bind(Texture(28), nullptr);
        if (clears) {
            XQDisplayList_Clear(&list_, 1.0f, 0, 0, 0, 0xFFFFFFFFu, 1);
        } else {
            XQDisplayList_PrepareDirectDraw(&list_);  // begun by a draw
        }
        const auto passes = [&] {
            int n = 0;
            for (const Recorded& r : Stream()) n += r.kind == DLCMD_SET_TARGETS ? 1 : 0;
            return n;
        };
        const int before = passes();
        XQDisplayList_EndBody(&list_);
        EXPECT_EQ(passes(), clears ? before + 1 : before);  // no empty pass is added
        EXPECT_NE(set->flags & XQTARGETSET_BEGUN, 0);
        EXPECT_EQ(list_.openTargetSet, nullptr);
        EXPECT_EQ(Kinds().back(), DLCMD_RESOLVE_TARGETS);
    }
}

TEST_F(TargetSetTest, ShaderOutputsJoinTheOpenGroupOrOneOpenedForThem) {
    Begin();
    XQTEXTURE* array = Texture(28, 16, 16, 4, 6);
    XQTEXTURE* bc = Texture(74, 16, 16);  // BC3: 128-bit blocks
    XQBINDING_STATE a, b, empty;
    for (XQBINDING_STATE* s : {&a, &b, &empty}) XQBindingState_InitDefault(s);
    a.texture = array;
    XQBindingState_Set(&a, 8, 1);   // first mip
    XQBindingState_Set(&a, 10, 2);  // last mip
    XQBindingState_Set(&a, 15, 2);  // slices 2-4
    XQBindingState_Set(&a, 16, 4);
    b.texture = bc;
    const XQBINDING_STATE* outputs[] = {&a, &empty, &b};
    XQDisplayList_BindShaderOutputs(&list_, outputs, 3);
    ASSERT_NE(list_.currentTransitionGroup, nullptr);
    const XQGROUP_ENTRY* e = list_.currentTransitionGroup->head;
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->next, nullptr);
    EXPECT_EQ(e->next->next, nullptr);  // the empty binding adds nothing
    EXPECT_EQ(XQResourceView_GetKind(&e->view), XQVIEW_KIND_DEFAULT_GROUP);
    EXPECT_EQ(XQResourceView_GetKind(&e->next->view), XQVIEW_KIND_DEFAULT_GROUP);
    EXPECT_EQ(e->view.states & 0x3FFu, XQSTATE_UNORDERED_ACCESS | (XQSTATE_DEFAULT << 5));
    EXPECT_EQ(e->view.flags & (XQVIEW_LOAD_MASK | XQVIEW_END_STATE), XQVIEW_LOAD_KEEP | XQVIEW_END_STATE);
    EXPECT_EQ(XQResourceView_GetFirstMip(&e->view), 1u);
    EXPECT_EQ(XQResourceView_GetLastMip(&e->view), 2u);
    EXPECT_EQ(e->view.first_slice, 2);
    EXPECT_EQ(e->view.last_slice, 4);
    EXPECT_EQ((e->next->view.flags >> 19) & 0x1FFu, 3u);
    EXPECT_EQ(array->subresource_states[2 * XQTexture_GetSubresourceIndex(array, 3, 1)], XQSTATE_UNORDERED_ACCESS);
    // With a group open the outputs are plain group views of it.
    XQTRANSITIONGROUP* open = list_.currentTransitionGroup;
    const XQBINDING_STATE* one[] = {&a};
    XQDisplayList_BindShaderOutputs(&list_, one, 1);
    EXPECT_EQ(list_.currentTransitionGroup, open);
    EXPECT_EQ(XQResourceView_GetKind(&open->tail->view), XQVIEW_KIND_GROUP);
}

TEST_F(TargetSetTest, WholeResourceTransitionOfTexturesUsesEmptyPasses) {
    Begin();
    XQTEXTURE* t = Texture(28, 16, 16, 2, 3);
    XQDisplayList_TransitionResource(&list_, t, XQSTATE_COPY_SOURCE);
    int passes = 0;
    for (const Recorded& r : Stream()) passes += r.kind == DLCMD_SET_TARGETS ? 1 : 0;
    EXPECT_EQ(passes, 6);
    for (uint32_t i = 0; i < XQTexture_GetSubresourceCount(t); ++i) {
        EXPECT_EQ(t->subresource_states[2 * i], XQSTATE_COPY_SOURCE) << i;
    }
    // A group view asking for mips rebuilds them when its group ends.
    auto* group =
        new (XQDisplayList_Alloc(list_.dataMemory, sizeof(XQTRANSITIONGROUP), 16, 1, kHash, 1)) XQTRANSITIONGROUP();
    XQDisplayList_BeginTransitionGroup(&list_, group);
    XQGROUP_ENTRY* entry = XQDisplayList_NewGroupEntry(&list_);
    XQResourceView_SetUnorderedAccess(&entry->view, t, 1, 1, 1, 2, 0, 0, 1);
    XQDisplayList_AddGroupView(&list_, group, entry);
    XQDisplayList_EndTransitionGroup(&list_);
    ASSERT_EQ(g_mipCalls.size(), 1u);
    EXPECT_EQ(g_mipCalls[0], (std::vector<int32_t>{1, 2, 1, 1}));
}

}  // namespace
