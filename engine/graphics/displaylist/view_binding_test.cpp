#include "engine/graphics/displaylist/view_binding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/display_list_test_fixture.h"
#include "engine/graphics/displaylist/palette.h"
#include "engine/graphics/displaylist/render_target_binding.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"
#include "engine/graphics/view/view.h"

namespace {

constexpr uint32_t kHash = 0x71E3u;

class ViewBindingTest : public DisplayListTestBase {
protected:
    ViewBindingTest() {
        frame_ = Texture(1920, 1080);
        XQScreen_SetFrameBufferTexture(frame_);
        const XQDISPLAY_INFO info = {1920, 1080, 1920.0f / 1080.0f, 0, 0, 0, 0};
        XQScreen_SetDisplayInfo(&info);
        const XQDISPLAY_MODE mode = {1920, 1080};
        XQScreen_SetCurrentDisplayMode(&mode);
        EXPECT_EQ(XQDisplayList_Init(&list_, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
        XQDisplayList_Begin(&list_, XQScreen_NextDisplayListId(&screen_));
    }
    ~ViewBindingTest() override {
        XQView_SetGlobalOffset(0.0f, 0.0f, 0.0f, 0.0f);
        XQScreen_SetFrameBufferTexture(nullptr);
        XQScreen_SetView(nullptr);
        const XQDISPLAY_INFO info = {1280, 720, 1280.0f / 720.0f, 0, 0, 0, 0};
        XQScreen_SetDisplayInfo(&info);
        const XQDISPLAY_MODE mode = {1280, 720};
        XQScreen_SetCurrentDisplayMode(&mode);
    }
    XQTEXTURE* Texture(int32_t w, int32_t h) {
        auto* t = new XQTEXTURE();
        XQTEXTURE_INIT_PARAMETERS p;
        p.gpu_usage = 3;
        p.width = w;
        p.height = h;
        p.register_texture = 0;
        EXPECT_EQ(XQTexture_InitFromParameters(t, &p, 1, kHash, __LINE__), 1);
        textures_.push_back(t);
        return t;
    }
    // The last viewport command recorded, or null.
    const uint8_t* LastViewport() const {
        XQDLCmd_PutHeader(list_.commandMemory.current->cur, DLCMD_HEADER_SIZE, DLCMD_END);
        const uint8_t* found = nullptr;
        XQDISPLAYLIST_READER reader;
        XQDisplayListReader_Init(&reader, &list_, 0);
        while (const uint8_t* c = XQDisplayListReader_Next(&reader)) {
            if (XQDLCmd_Kind(c) == DLCMD_VIEWPORT) found = c;
        }
        return found;
    }
    XQTEXTURE* frame_ = nullptr;
};

TEST_F(ViewBindingTest, OnlyTheLastViewBeforeADrawReachesTheConstants) {
    XQVIEW first, second;
    XQView_InitPerspective(&first, nullptr, 0);
    XQView_InitPerspective(&second, nullptr, 0);
    const XQVECTOR4 eye{5.0f, 1.0f, 2.0f, 0.0f}, target{0.0f, 0.0f, -10.0f, 0.0f};
    XQView_LookAt(&second, &eye, &target);
    XQDisplayList_SetView(&list_, &first);
    XQDisplayList_SetView(&list_, &second);
    // The caller's record is left clean and may change at once.
    EXPECT_EQ(second.dirty, 0);
    XQView_LookAt(&second, &target, &eye);
    EXPECT_EQ(list_.pendingViewUploads, 2);
    EXPECT_EQ(list_.stateDirty, 1);
    XQDisplayList_RunDeferredCalls(&list_);
    EXPECT_EQ(list_.pendingViewUploads, 0);
    EXPECT_EQ(list_.constantsDirty, 1);
    // Camera position from the second view's snapshot, matrices as columns.
    EXPECT_FLOAT_EQ(list_.constants[18][0], 5.0f);
    EXPECT_FLOAT_EQ(list_.constants[18][1], 1.0f);
    EXPECT_FLOAT_EQ(list_.constants[18][3], 1.0f);
    const XQMATRIX* vp = XQView_GetViewProjection(&list_.view);
    for (int i = 0; i < 4; ++i) {
        for (int r = 0; r < 4; ++r) EXPECT_EQ(list_.constants[i][r], vp->m[r][i]) << i << "," << r;
    }
    EXPECT_EQ(list_.constants[20][0], 1920.0f);
    EXPECT_FLOAT_EQ(list_.constants[20][3], 1.0f / 1080.0f);

    // Writing the same constants again changes nothing.
    list_.constantsDirty = list_.stateDirty = 0;
    XQDisplayList_FlushViewConstants(&list_, &list_.view);
    EXPECT_EQ(list_.constantsDirty, 0);
    // NaN over NaN is no change; a number replacing a NaN is one, so it reaches the GPU.
    const float nan[4] = {NAN, 0, 0, 0};
    EXPECT_EQ(XQDisplayList_SetConstant(&list_, 22, nan), 1);
    EXPECT_EQ(XQDisplayList_SetConstant(&list_, 22, nan), 0);
    const float one[4] = {1, 0, 0, 0};
    EXPECT_EQ(XQDisplayList_SetConstant(&list_, 22, one), 1);
}

TEST_F(ViewBindingTest, ViewportRectangleFollowsTheViewAndIsClippedToThePass) {
    XQVIEW view;
    XQView_Init(&view, nullptr, 0, 0.0f, 0.0f);
    EXPECT_EQ(view.covers_target, 1);
    XQDisplayList_SetView(&list_, &view);
    EXPECT_EQ(list_.rectangleActive, 0);

    XQBOX box;
    box.min = XQVECTOR4{100.0f, 50.0f, 0.0f, 0.0f};
    box.max = XQVECTOR4{2100.0f, 550.0f, 1.0f, 0.0f};
    XQView_SetViewport(&view, &box);
    XQDisplayList_SetView(&list_, &view);
    EXPECT_EQ(list_.rectangleActive, 1);
    EXPECT_EQ(list_.rectangleDirty, 1);
    EXPECT_EQ(list_.viewportRect.width, 2000);

    // Nothing is recorded without an open pass; with one the rectangle is clipped to it.
    XQDisplayList_FlushViewport(&list_);
    EXPECT_EQ(LastViewport(), nullptr);
    XQDisplayList_PrepareDirectDraw(&list_);
    XQDisplayList_FlushViewport(&list_);
    const uint8_t* c = LastViewport();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(XQDLCmd_Get<int16_t>(c, 5), 100);
    EXPECT_EQ(XQDLCmd_Get<int16_t>(c, 7), 50);
    EXPECT_EQ(XQDLCmd_Get<uint16_t>(c, 9), 1820);
    EXPECT_EQ(XQDLCmd_Get<uint16_t>(c, 11), 500);
    EXPECT_EQ(list_.rectangleDirty, 0);
    EXPECT_EQ(list_.viewportRect.width, 1820);

    // Binding a target cancels the rectangle; the next flush covers the whole target.
    XQDisplayList_SetRenderTarget(&list_, 0, Texture(256, 128), 0, 0, 0, kHash, __LINE__);
    EXPECT_EQ(list_.rectangleActive, 0);
    EXPECT_EQ(list_.rectangleDirty, 1);
    XQDisplayList_PrepareDirectDraw(&list_);
    XQDisplayList_FlushViewport(&list_);
    c = LastViewport();
    EXPECT_EQ(XQDLCmd_Get<int16_t>(c, 5), 0);
    EXPECT_EQ(XQDLCmd_Get<uint16_t>(c, 9), 256);
    EXPECT_EQ(XQDLCmd_Get<uint16_t>(c, 11), 128);
    EXPECT_EQ(XQDLCmd_Get<float>(c, 17), 1.0f);
}

TEST_F(ViewBindingTest, PassWithReversedDepthTurnsTheViewAround) {
    XQDisplayList_SetRenderTarget(&list_, 0, frame_, 0, 0, 0, kHash, __LINE__);
    list_.currentBindingSet->flags |= XQTARGETSET_REVERSED_DEPTH;
    XQVIEW view;
    XQView_InitPerspective(&view, nullptr, 0);
    XQDisplayList_SetView(&list_, &view);
    XQDisplayList_RunDeferredCalls(&list_);
    // Near maps to 1 in the snapshot's projection: z / w of a point on the near plane.
    const XQMATRIX* p = XQView_GetProjection(&list_.view);
    const float nearZ = list_.view.volume.min.z;
    const float z = nearZ * p->m[2][2] + p->m[3][2];
    const float w = nearZ * p->m[2][3] + p->m[3][3];
    EXPECT_NEAR(z / w, 1.0f, 1e-5f);
    EXPECT_GT(list_.view.viewport.min.z, list_.view.viewport.max.z);
}

TEST_F(ViewBindingTest, GlobalOffsetShiftsAcceptingViewsOnly) {
    XQVIEW view;
    XQView_InitPerspective(&view, nullptr, 0);
    XQDisplayList_SetView(&list_, &view);
    XQDisplayList_RunDeferredCalls(&list_);
    const float before = list_.constants[4 + 0][2];  // P[2][0]: column 0, row 2
    const float beforeVp = list_.constants[0][2];
    XQView_SetGlobalOffset(0.5f, 0.0f, 0.0f, 0.0f);
    XQDisplayList_SetView(&list_, &view);
    XQDisplayList_RunDeferredCalls(&list_);
    EXPECT_FLOAT_EQ(list_.constants[4][2] - before, -1.0f / 1920.0f);
    EXPECT_NE(list_.constants[0][2], beforeVp);
    // The inverse undoes the shifted projection's x.
    EXPECT_FLOAT_EQ(list_.constants[8][3], list_.constants[4][2] / list_.constants[4][0]);

    XQView_AcquireIdentity();
    XQVIEW* identity = XQView_GetIdentity();
    XQDisplayList_SetView(&list_, identity);
    XQDisplayList_RunDeferredCalls(&list_);
    EXPECT_EQ(list_.constants[4][2], XQView_GetProjection(identity)->m[2][0]);
    XQView_ReleaseIdentity();
}

TEST_F(ViewBindingTest, ScreenTargetsBindTheFrameBufferAndTheScreenView) {
    XQVIEW screenView;
    XQView_Init(&screenView, nullptr, 0, 0.0f, 0.0f);
    XQScreen_SetView(&screenView);
    XQTEXTURE* depth = Texture(1920, 1080);
    XQScreen_SetDepthBufferTexture(depth);
    XQDisplayList_SetScreenTargets(&list_, kHash, __LINE__);
    XQScreen_SetDepthBufferTexture(nullptr);
    ASSERT_NE(list_.currentBindingSet, nullptr);
    EXPECT_EQ(list_.currentBindingSet->Slots()[0].render.resource, frame_);
    EXPECT_EQ(list_.currentBindingSet->depth.resource, depth);
    EXPECT_TRUE(XQDisplayList_HasView(&list_));
    EXPECT_EQ(list_.pendingViewUploads, 1);
}

TEST_F(ViewBindingTest, ObjectTransformIsThePaletteOfTheGivenMatrices) {
    XQDisplayList_SetObjectTransform(&list_, nullptr, 0);
    EXPECT_EQ(list_.objectTransform, XQMatrixPalette_GetIdentity());
    list_.stateDirty = 0;
    XQDisplayList_SetObjectTransform(&list_, nullptr, 0);
    EXPECT_EQ(list_.stateDirty, 0);
    XQMATRIX two[2] = {};
    for (XQMATRIX& m : two) m.m[0][0] = m.m[1][1] = m.m[2][2] = m.m[3][3] = 1.0f;
    two[1].m[3][0] = 4.0f;
    XQDisplayList_SetObjectTransform(&list_, two, 2);
    EXPECT_NE(list_.objectTransform, XQMatrixPalette_GetIdentity());
    EXPECT_NE(list_.objectTransform, nullptr);
    EXPECT_EQ(list_.stateDirty, 1);
}

}  // namespace
