#include "engine/graphics/displaylist/resource_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/format/binding_state.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kHash = 0x9ABCu;

class ResourceViewTest : public ::testing::Test {
protected:
    ResourceViewTest() { XQScreen_Set(&screen_); }
    ~ResourceViewTest() override {
        // Every list recorded here counts as done, so that releasing a texture does not wait.
        XQScreen_MarkListDone(&screen_, screen_.latestId);
        for (XQTEXTURE* t : textures_) {
            XQTexture_Deinit(t);
            delete t;
        }
        XQScreen_Set(nullptr);
    }
    XQTEXTURE* Target(int32_t format, int discardable, int32_t mips = 1, int32_t slices = 1, int32_t gpuUsage = 3) {
        auto* t = new XQTEXTURE();
        XQTEXTURE_INIT_PARAMETERS p;
        p.format = format;
        p.gpu_usage = gpuUsage;
        p.width = p.height = 16;
        p.mip_count = mips;
        p.array_size = slices;
        p.discardable = static_cast<uint8_t>(discardable);
        p.register_texture = 0;
        EXPECT_EQ(XQTexture_InitFromParameters(t, &p, 1, kHash, __LINE__), 1);
        textures_.push_back(t);
        return t;
    }
    void Begin(XQDISPLAYLIST* list) {
        ASSERT_EQ(XQDisplayList_Init(list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
        XQDisplayList_Begin(list, XQScreen_NextDisplayListId(&screen_));
    }
    static XQRESOURCE_VIEW ViewOf(XQTEXTURE* t, uint32_t load, uint32_t during, uint32_t after) {
        XQRESOURCE_VIEW v{};
        v.resource = t;
        v.flags = load;
        XQResourceView_SetStates(&v, during, after);
        v.last_slice = XQVIEW_ALL_SLICES;
        return v;
    }
    static std::vector<uint8_t> Kinds(XQDISPLAYLIST* list) {
        // The recording is still open: an end header (not committed) past the last command stops
        // the walk there rather than at whatever the block held before.
        XQDLCmd_PutHeader(list->commandMemory.current->cur, DLCMD_HEADER_SIZE, DLCMD_END);
        std::vector<uint8_t> out;
        XQDISPLAYLIST_READER reader;
        XQDisplayListReader_Init(&reader, list, 0);
        while (const uint8_t* c = XQDisplayListReader_Next(&reader)) out.push_back(XQDLCmd_Kind(c));
        return out;
    }
    XQSCREEN screen_;
    std::vector<XQTEXTURE*> textures_;
};

TEST_F(ResourceViewTest, DiscardableTargetsClearOnFirstUsePerList) {
    XQTEXTURE* colour = Target(28, 1);
    XQDISPLAYLIST first;
    Begin(&first);
    XQRESOURCE_VIEW a = ViewOf(colour, XQVIEW_LOAD_KEEP, XQSTATE_RENDER_TARGET, XQSTATE_RENDER_TARGET);
    a.clear.f[0] = 0.5f;
    XQDisplayList_FinishView(&first, &a, XQVIEW_KIND_COLOR, 0);
    XQDisplayList_StampView(&first, &a, 0, 0, 0);
    EXPECT_EQ(a.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_CLEAR);
    EXPECT_EQ(a.clear.f[0], 0.0f);
    EXPECT_EQ(colour->last_use, first.id);
    EXPECT_EQ(XQTexture_GetRecordedState(colour), XQSTATE_RENDER_TARGET);

    XQRESOURCE_VIEW b = ViewOf(colour, XQVIEW_LOAD_KEEP, XQSTATE_RENDER_TARGET, XQSTATE_RENDER_TARGET);
    XQDisplayList_FinishView(&first, &b, XQVIEW_KIND_COLOR, 0);
    XQDisplayList_StampView(&first, &b, 0, 0, 0);
    EXPECT_EQ(b.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_KEEP);

    // A resolve view (kind 3) never clears; the next list clears again.
    XQDISPLAYLIST second;
    Begin(&second);
    XQRESOURCE_VIEW c = ViewOf(colour, XQVIEW_LOAD_KEEP, 5, 5);
    XQDisplayList_FinishView(&second, &c, XQVIEW_KIND_RESOLVE, 0);
    XQDisplayList_StampView(&second, &c, 0, 0, 0);
    EXPECT_EQ(c.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_KEEP);
    XQDISPLAYLIST third;
    Begin(&third);
    XQRESOURCE_VIEW d = ViewOf(colour, XQVIEW_LOAD_KEEP, XQSTATE_RENDER_TARGET, XQSTATE_RENDER_TARGET);
    XQDisplayList_FinishView(&third, &d, XQVIEW_KIND_COLOR, 0);
    XQDisplayList_StampView(&third, &d, 0, 0, 0);
    EXPECT_EQ(d.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_CLEAR);
}

TEST_F(ResourceViewTest, DepthClearsFollowReversedDepthAndStencilPlanes) {
    for (int reversed = 0; reversed < 2; ++reversed) {
        XQTEXTURE* depth = Target(45, 1);  // depth and stencil
        XQDISPLAYLIST list;
        Begin(&list);
        XQRESOURCE_VIEW v =
            ViewOf(depth, XQVIEW_LOAD_KEEP | XQVIEW_STENCIL_KEEP, XQSTATE_DEPTH_WRITE, XQSTATE_DEPTH_WRITE);
        XQDisplayList_FinishView(&list, &v, XQVIEW_KIND_DEPTH, reversed);
        EXPECT_EQ(v.flags & XQVIEW_STENCIL_MASK, XQVIEW_STENCIL_KEEP);  // the format has stencil
        XQDisplayList_StampView(&list, &v, reversed, 0, 0);
        XQDisplayList_StampView(&list, &v, reversed, 0, 1);
        EXPECT_EQ(v.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_CLEAR);
        EXPECT_EQ(v.clear.f[0], reversed != 0 ? 0.0f : 1.0f) << reversed;
        EXPECT_EQ(v.flags & XQVIEW_STENCIL_MASK, XQVIEW_STENCIL_CLEAR);
        EXPECT_EQ(v.clear.u[1], 0u);
        // Both planes carry the list's stamp.
        const uint32_t n = XQTexture_GetSubresourceCount(depth);
        EXPECT_EQ(depth->subresource_states[1], list.id);
        EXPECT_EQ(depth->subresource_states[2 * (n / 2) + 1], list.id);
    }
    // Without a stencil plane the stencil actions go.
    XQTEXTURE* plain = Target(40, 0);
    XQDISPLAYLIST list;
    Begin(&list);
    XQRESOURCE_VIEW v = ViewOf(plain, XQVIEW_LOAD_KEEP | XQVIEW_STENCIL_CLEAR | 0x600, XQSTATE_DEPTH_WRITE, 7);
    XQDisplayList_FinishView(&list, &v, XQVIEW_KIND_DEPTH, 0);
    EXPECT_EQ(v.flags & 0x780u, 0u);
    EXPECT_EQ(v.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_KEEP);
}

TEST_F(ResourceViewTest, FinishingAppliesPendingClearsEndStateAndRanges) {
    XQTEXTURE* t = Target(28, 0, 3, 4);
    t->word_c |= XQTEXTURE_WORD_C_PENDING_CLEAR;
    XQDISPLAYLIST list;
    Begin(&list);
    XQRESOURCE_VIEW v = ViewOf(t, XQVIEW_LOAD_KEEP | XQVIEW_END_ACTION, XQSTATE_RENDER_TARGET, 0);
    XQResourceView_SetMips(&v, 1, 9);
    v.first_slice = 2;
    XQDisplayList_FinishView(&list, &v, XQVIEW_KIND_COLOR, 0);
    EXPECT_EQ(v.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_CLEAR);
    EXPECT_EQ(t->word_c & XQTEXTURE_WORD_C_PENDING_CLEAR, 0u);
    EXPECT_EQ(v.flags & XQVIEW_END_ACTION, 0u);
    EXPECT_EQ(XQResourceView_GetAfterState(&v), XQSTATE_RENDER_TARGET);
    EXPECT_EQ(XQResourceView_GetLastMip(&v), 2u);
    EXPECT_EQ(v.last_slice, 3);
    EXPECT_EQ(XQResourceView_GetSubresourceCount(&v), 4u);  // mips 1-2, slices 2-3

    // A view without a resource is cleared whole.
    XQRESOURCE_VIEW empty = ViewOf(nullptr, XQVIEW_LOAD_KEEP, 3, 3);
    XQDisplayList_FinishView(&list, &empty, XQVIEW_KIND_COLOR, 0);
    EXPECT_EQ(empty.flags, XQVIEW_KIND_COLOR);
    EXPECT_EQ(empty.states, 0u);
}

TEST_F(ResourceViewTest, ResourceWithoutStateArrayKeepsOnlyLastUseAndState) {
    XQTEXTURE* buffer = Target(28, 1, 1, 1, 1);  // read-only: no state array
    ASSERT_EQ(buffer->subresource_states, nullptr);
    XQDISPLAYLIST list;
    Begin(&list);
    XQRESOURCE_VIEW v = ViewOf(buffer, XQVIEW_LOAD_KEEP, XQSTATE_COPY_SOURCE, 13);
    XQDisplayList_StampView(&list, &v, 0, 0, 0);
    EXPECT_EQ(buffer->last_use, list.id);
    EXPECT_EQ(XQTexture_GetRecordedState(buffer), 13u);
    EXPECT_EQ(v.flags & XQVIEW_LOAD_MASK, XQVIEW_LOAD_KEEP);
}

TEST_F(ResourceViewTest, WholeResourceTransitionOfAVolumeIsOneGroup) {
    auto* t = new XQTEXTURE();
    XQTEXTURE_INIT_PARAMETERS p;
    p.gpu_usage = 3;
    p.width = p.height = 16;
    p.depth = 4;
    p.mip_count = 2;
    p.register_texture = 0;
    ASSERT_EQ(XQTexture_InitFromParameters(t, &p, 1, kHash, __LINE__), 1);
    textures_.push_back(t);
    ASSERT_EQ(XQTexture_GetKind(t), XQRESOURCE_KIND_TEXTURE3D);
    XQDISPLAYLIST list;
    Begin(&list);
    const std::vector<uint8_t> before = Kinds(&list);
    XQDisplayList_TransitionResource(&list, t, XQSTATE_DEFAULT);
    std::vector<uint8_t> after = Kinds(&list);
    ASSERT_EQ(after.size(), before.size() + 2);
    EXPECT_EQ(after[after.size() - 2], DLCMD_TRANSITION_BEGIN);
    EXPECT_EQ(after.back(), DLCMD_TRANSITION_END);
    for (uint32_t i = 0; i < XQTexture_GetSubresourceCount(t); ++i) {
        EXPECT_EQ(t->subresource_states[2 * i], XQSTATE_DEFAULT) << i;
        EXPECT_EQ(t->subresource_states[2 * i + 1], list.id) << i;
    }
    EXPECT_EQ(list.currentTransitionGroup, nullptr);
    // Already entirely in that state: nothing more is recorded.
    XQDisplayList_TransitionResource(&list, t, XQSTATE_DEFAULT);
    EXPECT_EQ(Kinds(&list).size(), after.size());
}

TEST_F(ResourceViewTest, CopyRecordsInUploadAndReadbackSets) {
    XQTEXTURE* a = Target(28, 0);
    XQTEXTURE* b = Target(28, 0);
    XQDISPLAYLIST list;
    Begin(&list);
    XQCOPY_RECORD* copy = XQDisplayList_NewCopyRecord(&list);
    ASSERT_NE(copy, nullptr);
    XQCopyRecord_SetSource(copy, a, XQSTATE_DEFAULT, 0, 0, 0, 0);
    XQCopyRecord_SetDestination(copy, b, XQSTATE_DEFAULT, 0, 0, 0, 0);
    EXPECT_EQ(XQCopyRecord_GetKind(copy), 2u);
    XQDisplayList_AddCopyRecord(&list, &list.uploadSet, copy, 1);
    EXPECT_EQ(list.uploadSet.head, copy);
    EXPECT_EQ(a->last_use, list.id);
    EXPECT_EQ(b->subresource_states[0], XQSTATE_DEFAULT);

    uint8_t memory[64];
    XQCOPY_RECORD* readback = XQDisplayList_NewCopyRecord(&list);
    ASSERT_NE(readback, nullptr);
    XQCopyRecord_SetSource(readback, a, 0, 0, 0, 0, 0);
    XQCopyRecord_SetDestination(readback, nullptr, 0, 0, 0, 0, 0);
    readback->destination_memory = memory;
    EXPECT_EQ(XQCopyRecord_GetKind(readback), 3u);
    XQDisplayList_AddReadbackCopy(&list, readback);
    EXPECT_EQ(list.readbackSet.head, readback);

    XQCOPY_RECORD* clear = XQDisplayList_NewCopyRecord(&list);
    XQCopyRecord_SetSource(clear, nullptr, 0, 0, 0, 0, 0);
    XQCopyRecord_SetDestination(clear, b, 0, 0, 0, 0, 0);
    EXPECT_EQ(XQCopyRecord_GetKind(clear), 0u);
    clear->destination.flags |= XQVIEW_LOAD_CLEAR;
    EXPECT_EQ(XQCopyRecord_GetKind(clear), 1u);

    // The executor side returns to the kind's initial state.
    b->subresource_states[2 * 1] = 11;
    XQResource_ResetExecutedState(nullptr, b);
    EXPECT_EQ(b->subresource_states[2 * 1], XQSTATE_DEFAULT);
    EXPECT_EQ(XQTexture_GetExecutedState(b), XQSTATE_DEFAULT);
}

TEST_F(ResourceViewTest, ViewAndShaderFormats) {
    struct Case {
        int32_t format, colorSpace;
        uint32_t during, override;
        int typed;
        int32_t expected;
    } cases[] = {
        {28, 0, 3, 0, 1, 29},   // colour: the sRGB member
        {28, 0, 3, 0, 0, 28},   // untyped: the linear member
        {28, 5, 3, 0, 1, 28},   // linear data keeps its format
        {71, 0, 2, 0, 1, 17},   // 64-bit blocks written as R32G32_UINT
        {77, 0, 3, 0, 1, 3},    // 128-bit blocks as R32G32B32A32_UINT
        {71, 0, 10, 0, 1, 72},  // copies see the format itself
        {28, 0, 3, 29, 0, 28},  // an override is linearised when untyped
        {28, 0, 3, 29, 1, 29},
    };
    for (const Case& c : cases) {
        XQTEXTURE* t = Target(c.format, 0);
        t->word_c = (t->word_c & ~(7u << 4)) | (static_cast<uint32_t>(c.colorSpace) << 4);
        XQRESOURCE_VIEW v = ViewOf(t, XQVIEW_LOAD_KEEP, c.during, c.during);
        v.flags |= c.override << 19;
        EXPECT_EQ(XQView_GetFormat(&v, c.typed), c.expected) << c.format << " " << c.during;
    }

    struct ShaderCase {
        int32_t format;
        int integer;
        int32_t expected;
    } shaderCases[] = {{45, 0, 46}, {45, 1, 47}, {20, 0, 21}, {20, 1, 22}, {118, 1, 120}, {40, 0, 41}, {55, 0, 56}};
    for (const ShaderCase& c : shaderCases) {
        XQTEXTURE* t = Target(c.format, 0);
        XQBINDING_STATE b;
        XQBindingState_InitDefault(&b);
        b.texture = t;
        if (c.integer != 0) b.word_a |= XQBINDING_INTEGER_TYPE;
        EXPECT_EQ(XQBindingState_GetShaderFormat(&b), c.expected) << c.format;
    }
    XQTEXTURE* colour = Target(28, 0);
    XQBINDING_STATE b;
    XQBindingState_InitDefault(&b);
    b.texture = colour;
    XQBindingState_Set(&b, 14, 1);
    EXPECT_EQ(XQBindingState_GetShaderFormat(&b), 29);
    XQBindingState_Set(&b, 17, 2);
    EXPECT_EQ(XQBindingState_GetShaderFormat(&b), 2);
}

TEST_F(ResourceViewTest, SampledSliceRanges) {
    XQTEXTURE* array = Target(28, 0, 1, 8);
    XQBINDING_STATE b;
    XQBindingState_InitDefault(&b);
    b.texture = array;
    XQBindingState_Set(&b, 15, 2);
    XQBindingState_Set(&b, 16, 5);
    int32_t first = -1, last = -1;
    XQView_GetSampledSliceRange(&b, &first, &last, 0);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 5);
    XQBindingState_Set(&b, 18, XQRESOURCE_KIND_TEXTURE2D);  // viewed as a single slice
    XQView_GetSampledSliceRange(&b, &first, &last, 0);
    EXPECT_EQ(last, 2);
    XQView_GetSampledSliceRange(&b, &first, &last, 1);
    EXPECT_EQ(last, 5);

    // Cube arrays sample whole groups of six faces.
    XQTEXTURE* cubes = Target(28, 0, 1, 12);
    ASSERT_EQ(XQTexture_GetKind(cubes), static_cast<uint32_t>(XQRESOURCE_KIND_TEXTURECUBEARRAY));
    XQBINDING_STATE c;
    XQBindingState_InitDefault(&c);
    c.texture = cubes;
    XQBindingState_Set(&c, 15, 9);
    XQView_GetSampledSliceRange(&c, &first, &last, 0);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(last, 11);
    EXPECT_EQ(XQBindingState_GetViewKind(&c), static_cast<uint32_t>(XQRESOURCE_KIND_TEXTURECUBEARRAY));
}

}  // namespace
