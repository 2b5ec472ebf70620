#include "engine/graphics/displaylist/copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/display_list_test_fixture.h"
#include "engine/graphics/displaylist/render_target_binding.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/format/footprint.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr int32_t kRgba8 = 28, kR32Float = 41, kR32Uint = 42;

class CopyTest : public DisplayListTestBase {
protected:
    XQTEXTURE* Texture(int32_t format, int32_t width, int32_t height, int32_t mips = 1) {
        auto* t = new XQTEXTURE();
        XQTEXTURE_INIT_PARAMETERS p;
        p.format = format;
        p.width = width;
        p.height = height;
        p.mip_count = mips;
        p.gpu_usage = 3;
        p.register_texture = 0;
        EXPECT_EQ(XQTexture_InitFromParameters(t, &p, 1, 0, __LINE__), 1);
        textures_.push_back(t);
        return t;
    }
    std::vector<const uint8_t*> Commands() {
        XQDisplayList_End(&list_);
        std::vector<const uint8_t*> out;
        XQDISPLAYLIST_READER reader;
        XQDisplayListReader_Init(&reader, &list_, screen_.isDx12);
        while (const uint8_t* c = XQDisplayListReader_Next(&reader))
            if (XQDLCmd_Kind(c) != DLCMD_BEGIN &&
                XQDLCmd_Get<uint64_t>(c, 5) != reinterpret_cast<uint64_t>(&list_.uploadSet))
                out.push_back(c);
        return out;
    }
};

TEST_F(CopyTest, NormalisedBoxesFitBothMipsAndTellWholeCopies) {
    Begin();
    XQTEXTURE* big = Texture(kRgba8, 16, 16, 2);
    XQTEXTURE* small = Texture(kRgba8, 4, 4);
    XQTEXTURE* same = Texture(kRgba8, 8, 8);
    XQCOPY_REQUEST request;
    int whole = -1;
    // Mip 1 of the big texture (8 x 8) into 4 x 4: cut to 4 x 4, not whole.
    XQCopyRequest_Init(&request, big, 0, 1, nullptr, small, 0, 0, 0, nullptr);
    XQCOPY_REQUEST* r = XQDisplayList_NormalizeCopyRequest(&list_, &request, &whole);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r, &request);  // recorded from list memory
    EXPECT_EQ(r->source_box.width, 4u);
    EXPECT_EQ(r->destination_box.height, 4u);
    EXPECT_EQ(whole, 0);
    XQCopyRequest_Init(&request, big, 0, 1, nullptr, same, 0, 0, 0, nullptr);
    ASSERT_NE(XQDisplayList_NormalizeCopyRequest(&list_, &request, &whole), nullptr);
    EXPECT_EQ(whole, 1);
    // A rectangle that reaches past the destination is cut at its edge.
    const XQCOPY_RECT at = {6, 0, 8, 8};
    XQCopyRequest_Init(&request, big, 0, 0, nullptr, same, 0, 0, 0, &at);
    r = XQDisplayList_NormalizeCopyRequest(&list_, &request, &whole);
    EXPECT_EQ(r->destination_box.x, 6u);
    EXPECT_EQ(r->destination_box.width, 2u);
    EXPECT_EQ(r->source_box.width, 2u);
    EXPECT_EQ(whole, 0);
    EXPECT_EQ(big->last_use, list_.id);
}

TEST_F(CopyTest, HardwareCopiesOnTheElevenDeviceSitInATransitionGroup) {
    Begin();
    XQTEXTURE* source = Texture(kRgba8, 8, 8);
    XQTEXTURE* destination = Texture(kRgba8, 8, 8, 2);
    XQCOPY_REQUEST request;
    XQCopyRequest_Init(&request, source, 0, 0, nullptr, destination, 0, 0, 1, nullptr);
    XQDisplayList_RecordCopy(&list_, &request);
    const auto c = Commands();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(XQDLCmd_Kind(c[0]), DLCMD_TRANSITION_BEGIN);
    EXPECT_EQ(XQDLCmd_Kind(c[1]), DLCMD_COPY_REGION);
    EXPECT_EQ(XQDLCmd_Kind(c[2]), DLCMD_TRANSITION_END);
    const auto* recorded = reinterpret_cast<const XQCOPY_REQUEST*>(XQDLCmd_Get<uint64_t>(c[1], 5));
    EXPECT_EQ(recorded->destination, destination);
    EXPECT_EQ(recorded->destination_box.width, 4u);  // mip 1 of the destination
    const auto* group = reinterpret_cast<const XQTRANSITIONGROUP*>(XQDLCmd_Get<uint64_t>(c[0], 5));
    ASSERT_NE(group->head, nullptr);
    EXPECT_EQ(group->head->view.resource, destination);
    EXPECT_EQ(XQResourceView_GetAfterState(&group->head->view), XQSTATE_DEFAULT);
    EXPECT_EQ(XQResourceView_GetFirstMip(&group->head->view), 1u);
}

TEST_F(CopyTest, HardwareCopiesOnTheTwelveDeviceAreResourceOperations) {
    Begin(1);
    XQTEXTURE* source = Texture(kRgba8, 8, 8);
    XQTEXTURE* destination = Texture(kRgba8, 8, 8);
    const XQCOPY_RECT from = {2, 2, 4, 3};
    const XQCOPY_RECT to = {1, 0, 4, 3};
    XQCOPY_REQUEST request;
    XQCopyRequest_Init(&request, source, 0, 0, &from, destination, 0, 0, 0, &to);
    XQDisplayList_RecordCopy(&list_, &request);
    const auto c = Commands();
    ASSERT_EQ(c.size(), 1u);
    ASSERT_EQ(XQDLCmd_Kind(c[0]), DLCMD_RESOURCE_OPS);
    const auto* group = reinterpret_cast<const XQDISPLAYLIST_COPYSET*>(XQDLCmd_Get<uint64_t>(c[0], 5));
    const auto* record = static_cast<const XQCOPY_RECORD*>(group->head);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->source.resource, source);
    EXPECT_EQ(record->destination.resource, destination);
    EXPECT_EQ(XQCopyRecord_GetKind(record), 2u);
    const auto* f = static_cast<const XQFOOTPRINT*>(record->source_footprints);
    EXPECT_EQ(f->x, 2u);
    EXPECT_EQ(f->width, 4u);
    const auto* d = static_cast<const XQFOOTPRINT*>(record->destination_footprints);
    EXPECT_EQ(d->x, 1u);
    EXPECT_EQ(d->height, 3u);
}

TEST_F(CopyTest, CopiesBetweenFamiliesGoThroughAShader) {
    Begin();
    XQTEXTURE* source = Texture(kRgba8, 20, 10);
    XQTEXTURE* floats = Texture(kR32Float, 20, 10);
    XQTEXTURE* integers = Texture(kR32Uint, 12, 12);
    XQCOPY_REQUEST request;
    XQCopyRequest_Init(&request, source, 0, 0, nullptr, floats, 0, 0, 0, nullptr);
    XQCOPY_SHADER_PARAMETERS p;
    XQCopy_PlanByShader(&request, 0, &p);
    EXPECT_EQ(p.material, XQCOPY_MATERIAL_PLAIN);
    EXPECT_EQ(p.groups[0], 0u);
    // An integer destination is written by compute, and the copy never exceeds either mip.
    XQCopyRequest_Init(&request, source, 0, 0, nullptr, integers, 0, 0, 0, nullptr);
    XQCopy_PlanByShader(&request, 0, &p);
    EXPECT_EQ(p.material, XQCOPY_MATERIAL_COMPUTE);
    EXPECT_EQ(p.width, 12u);
    EXPECT_EQ(p.height, 10u);
    EXPECT_EQ(p.groups[0], 2u);
    EXPECT_EQ(p.groups[1], 2u);
    EXPECT_EQ(p.groups[2], 1u);
    XQDisplayList_RecordCopy(&list_, &request);
    const auto c = Commands();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(XQDLCmd_Kind(c[0]), DLCMD_DISPATCH);
    EXPECT_EQ(XQDLCmd_Get<uint32_t>(c[0], 5), 2u);
}

TEST_F(CopyTest, BoundTargetsAreCopiedOrFoldedIntoThePass) {
    Begin();
    XQTEXTURE* colour = Texture(kRgba8, 8, 8);
    XQTEXTURE* depth = Texture(45, 8, 8);
    XQTEXTURE* copy = Texture(kRgba8, 8, 8);
    XQTEXTURE* depthCopy = Texture(45, 8, 8);
    XQDisplayList_SetColorAndDepthTarget(&list_, colour, depth, 0, 0, 0, 0, __LINE__);
    XQDisplayList_FlushBindingSet(&list_);
    XQTARGETSET* set = list_.currentBindingSet;
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->flags & XQTARGETSET_BEGUN, 0);
    const size_t before = Commands().size();
    list_.commandMemory.current->cur -= 5;  // reopen: drop the end written by Commands()

    // A whole colour slot of the begun pass resolves into the copy when the pass ends.
    XQDisplayList_CopyRenderTargetToTexture(&list_, 0, copy, 0, 0, 0, nullptr, nullptr);
    EXPECT_EQ(set->Slots()[0].resolve.resource, copy);
    EXPECT_NE(set->flags & XQTARGETSET_COPY_FOLDED, 0);
    // A slot past the colour count copies nothing; slot 8 copies the depth-stencil target.
    XQDisplayList_CopyRenderTargetToTexture(&list_, 5, copy, 0, 0, 0, nullptr, nullptr);
    XQDisplayList_CopyRenderTargetToTexture(&list_, 8, depthCopy, 0, 0, 0, nullptr, nullptr);
    const auto c = Commands();
    std::vector<uint8_t> kinds;
    for (size_t i = before; i < c.size(); ++i) kinds.push_back(XQDLCmd_Kind(c[i]));
    // The depth copy ends the pass; its end copies the folded single-sampled colour slot (the
    // hardware cannot resolve it), then the depth copy follows.
    ASSERT_EQ(kinds, (std::vector<uint8_t>{DLCMD_RESOLVE_TARGETS, DLCMD_TRANSITION_BEGIN, DLCMD_COPY_REGION,
                                           DLCMD_TRANSITION_END, DLCMD_TRANSITION_BEGIN, DLCMD_COPY_REGION,
                                           DLCMD_TRANSITION_END}));
    const auto* folded = reinterpret_cast<const XQCOPY_REQUEST*>(XQDLCmd_Get<uint64_t>(c[before + 2], 5));
    EXPECT_EQ(folded->source, colour);
    EXPECT_EQ(folded->destination, copy);
    const auto* request = reinterpret_cast<const XQCOPY_REQUEST*>(XQDLCmd_Get<uint64_t>(c[before + 5], 5));
    EXPECT_EQ(request->source, depth);
    EXPECT_EQ(request->destination, depthCopy);
}

TEST_F(CopyTest, APendingClearOfTheSourceHappensBeforeTheCopy) {
    Begin();
    XQTEXTURE* colour = Texture(kRgba8, 8, 8);
    XQTEXTURE* copy = Texture(kRgba8, 8, 8);
    XQDisplayList_SetRenderTarget(&list_, 0, colour, 0, 0, 0, 0, __LINE__);
    colour->word_c |= XQTEXTURE_WORD_C_PENDING_CLEAR;
    copy->word_c |= XQTEXTURE_WORD_C_PENDING_CLEAR;
    const XQCOPY_RECT part = {0, 0, 4, 4};
    XQDisplayList_CopyRenderTargetToTexture(&list_, 0, copy, 0, 0, 0, &part, nullptr);
    EXPECT_EQ(copy->word_c & XQTEXTURE_WORD_C_PENDING_CLEAR, 0u);  // overwritten by the copy
    std::vector<uint8_t> kinds;
    for (const uint8_t* c : Commands()) kinds.push_back(XQDLCmd_Kind(c));
    const auto targets = std::find(kinds.begin(), kinds.end(), DLCMD_SET_TARGETS);
    const auto region = std::find(kinds.begin(), kinds.end(), DLCMD_COPY_REGION);
    ASSERT_NE(targets, kinds.end());
    ASSERT_NE(region, kinds.end());
    EXPECT_LT(targets, region);
}

TEST_F(CopyTest, TwelveDeviceMultisampleResolvesEndAOneSlotPass) {
    Begin(1);
    auto* source = new XQTEXTURE();
    XQTEXTURE_INIT_PARAMETERS p;
    p.width = p.height = 8;
    p.sample_count = 4;
    p.gpu_usage = 3;
    p.register_texture = 0;
    ASSERT_EQ(XQTexture_InitFromParameters(source, &p, 1, 0, __LINE__), 1);
    textures_.push_back(source);
    XQTEXTURE* destination = Texture(kRgba8, 8, 8);
    XQCOPY_REQUEST request;
    XQCopyRequest_Init(&request, source, 0, 0, nullptr, destination, 0, 0, 0, nullptr);
    XQDisplayList_RecordCopy(&list_, &request);
    const auto c = Commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(XQDLCmd_Kind(c[0]), DLCMD_SET_TARGETS);
    EXPECT_EQ(XQDLCmd_Kind(c[1]), DLCMD_RESOLVE_TARGETS);
    const auto* set = reinterpret_cast<const XQTARGETSET*>(XQDLCmd_Get<uint64_t>(c[0], 5));
    EXPECT_EQ(set->count, 1);
    EXPECT_EQ(set->Slots()[0].render.resource, source);
    EXPECT_EQ(set->Slots()[0].resolve.resource, destination);
}

TEST(Readback, DeliveryCopiesTheShorterLengthEitherWay) {
    XQTEXTURE staging;
    uint8_t staged[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    staging.cpu_memory = staged;
    staging.size = sizeof staged;
    uint8_t caller[12];
    std::memset(caller, 0xEE, sizeof caller);
    XQTRANSFER_RECORD record{1, 0, &staging, caller, sizeof caller};
    XQReadback_Deliver(&record);
    EXPECT_EQ(std::memcmp(caller, staged, 8), 0);
    EXPECT_EQ(caller[8], 0xEE);
    std::memset(caller, 9, sizeof caller);
    record.to_staging = 1;
    record.length = 4;
    XQReadback_Deliver(&record);
    EXPECT_EQ(staged[3], 9);
    EXPECT_EQ(staged[4], 5);
    record.caller = nullptr;  // a null source writes zeros
    XQReadback_Deliver(&record);
    EXPECT_EQ(staged[0], 0);
    staging.cpu_memory = nullptr;
}

}  // namespace
