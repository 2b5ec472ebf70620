#include "engine/graphics/view/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

// A frame buffer of a given size, installed as the screen's for the duration of a test.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override { SetFrameBuffer(1920, 1080); }
    void TearDown() override {
        XQScreen_SetFrameBufferTexture(nullptr);
        const XQDISPLAY_INFO info = {1280, 720, 1280.0f / 720.0f, 0, 0, 0, 0};
        XQScreen_SetDisplayInfo(&info);
        const XQDISPLAY_MODE mode = {1280, 720};
        XQScreen_SetCurrentDisplayMode(&mode);
    }
    void SetFrameBuffer(int32_t w, int32_t h) {
        frameBuffer_.word_b = static_cast<uint32_t>(w);
        frameBuffer_.height = h;
        XQScreen_SetFrameBufferTexture(&frameBuffer_);
        const XQDISPLAY_INFO info = {w, h, static_cast<float>(w) / static_cast<float>(h), 0, 0, 0, 0};
        XQScreen_SetDisplayInfo(&info);
        const XQDISPLAY_MODE mode = {w, h};
        XQScreen_SetCurrentDisplayMode(&mode);
    }
    XQTEXTURE frameBuffer_;
};

XQVECTOR4 Transform(const XQMATRIX* m, float x, float y, float z, float w) {
    XQVECTOR4 r;
    float* o = &r.x;
    for (int j = 0; j < 4; ++j) o[j] = x * m->m[0][j] + y * m->m[1][j] + z * m->m[2][j] + w * m->m[3][j];
    return r;
}

// Pixel coordinates and depth of a world point through the view.
XQVECTOR4 ToPixels(XQVIEW* view, float x, float y, float z) {
    const XQVECTOR4 c = Transform(XQView_GetViewProjection(view), x, y, z, 1.0f);
    XQVIEWPORT_RECT r;
    XQView_GetPixelViewport(view, &r);
    const float nx = c.x / c.w, ny = c.y / c.w;
    return XQVECTOR4{r.width * (nx + 1.0f) * 0.5f + r.x, (0.5f - ny * 0.5f) * r.height + r.y, c.z / c.w, c.w};
}

float PlaneDistance(const XQFRUSTUM* f, int plane, float x, float y, float z) {
    const int vec = plane < 4 ? 0 : 4;
    const int lane = plane < 4 ? plane : plane - 4;
    auto at = [&](int component) { return (&f->v[vec + component].x)[lane]; };
    return at(0) * x + at(1) * y + at(2) * z + at(3);
}

TEST_F(ViewTest, ScreenSpaceViewMapsWorldPixelsToTargetPixels) {
    XQVIEW view;
    XQView_Init(&view, nullptr, 0, 0.0f, 0.0f);
    EXPECT_EQ(view.covers_target, 1);
    EXPECT_EQ(view.viewport.max.x, 1920.0f);
    EXPECT_EQ(view.viewport.max.y, 1080.0f);
    const XQVECTOR4 topLeft = ToPixels(&view, 0.0f, 0.0f, 1.0f);
    const XQVECTOR4 bottomRight = ToPixels(&view, 1920.0f, 1080.0f, 1.0f);
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0.0f, 1e-3f);
    EXPECT_NEAR(bottomRight.x, 1920.0f, 1e-2f);
    EXPECT_NEAR(bottomRight.y, 1080.0f, 1e-2f);
    // Orthographic depth is compressed: the near plane lands on 0.0001, the far on 0.9991.
    EXPECT_NEAR(ToPixels(&view, 5.0f, 5.0f, 0.95f).z, 0.0001f, 1e-6f);
    EXPECT_NEAR(ToPixels(&view, 5.0f, 5.0f, 1000.0f).z, 0.9991f, 1e-5f);
    EXPECT_EQ(view.dirty & (XQVIEW_DIRTY_VIEW_PROJECTION | XQVIEW_DIRTY_PIXEL_VIEWPORT), 0);
}

TEST_F(ViewTest, PixelViewportIsWholeAndNeverEmpty) {
    struct Case {
        float x0, y0, d0, x1, y1, d1;
        int32_t x, y, w, h;
        float minDepth, maxDepth;
    } cases[] = {
        {10.0f, 20.0f, 0.0f, 10.0f, 20.0f, 1.0f, 10, 20, 1, 1, 0.0f, 1.0f},          // x0 = x1
        {-5.5f, -3.0f, 0.0f, 100.9f, 50.2f, 1.0f, 0, 0, 100, 50, 0.0f, 1.0f},        // negatives clamp
        {300.0f, 200.0f, 1.0f, 100.0f, 50.0f, 0.0f, 100, 50, 200, 150, 0.0f, 1.0f},  // swapped corners
        {0.0f, 0.0f, -0.5f, 64.0f, 64.0f, 1.5f, 0, 0, 64, 64, 0.0f, 1.0f},           // depth clamps
    };
    for (const Case& c : cases) {
        XQVIEW view;
        XQView_Init(&view, nullptr, 0, 0.0f, 0.0f);
        XQBOX rect;
        rect.min = XQVECTOR4{c.x0, c.y0, c.d0, 0.0f};
        rect.max = XQVECTOR4{c.x1, c.y1, c.d1, 0.0f};
        XQView_SetViewport(&view, &rect);
        XQVIEWPORT_RECT r;
        XQView_GetPixelViewport(&view, &r);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        EXPECT_EQ(r.width, c.w);
        EXPECT_EQ(r.height, c.h);
        EXPECT_EQ(r.min_depth, c.minDepth);
        EXPECT_EQ(r.max_depth, c.maxDepth);
    }
}

TEST_F(ViewTest, ProjectionAndInverseRoundTripForBothKinds) {
    for (int perspective = 0; perspective < 2; ++perspective) {
        XQVIEW view;
        if (perspective != 0) {
            XQView_InitPerspective(&view, nullptr, 0);
        } else {
            XQView_Init(&view, nullptr, 0, 0.0f, 0.0f);
        }
        // An off-centre volume.
        XQBOX volume = view.volume;
        volume.min.x += 0.3f * (volume.max.x - volume.min.x);
        volume.max.y *= 0.5f;
        XQView_SetVolume(&view, &volume);
        XQMATRIX p = *XQView_GetProjection(&view);
        const XQMATRIX inv = *XQView_GetInverseProjection(&view);
        const float points[][3] = {{1.0f, 2.0f, -40.0f}, {-30.0f, 7.0f, -500.0f}, {0.5f, -0.25f, -33.0f}};
        for (const auto& pt : points) {
            const XQVECTOR4 c = Transform(&p, pt[0], pt[1], pt[2], 1.0f);
            const XQVECTOR4 back = Transform(&inv, c.x, c.y, c.z, c.w);
            EXPECT_NEAR(back.x / back.w, pt[0], 1e-2f) << perspective;
            EXPECT_NEAR(back.y / back.w, pt[1], 1e-2f) << perspective;
            EXPECT_NEAR(back.z / back.w, pt[2], 1e-1f) << perspective;
        }
        // Rebuilding one side of the pair from the other gives the same matrices.
        view.dirty |= XQVIEW_DIRTY_PROJECTION;
        const XQMATRIX* rebuilt = XQView_GetProjection(&view);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) EXPECT_NEAR(rebuilt->m[i][j], p.m[i][j], 1e-4f * (1.0f + std::fabs(p.m[i][j])));
        view.dirty |= XQVIEW_DIRTY_INVERSE_PROJECTION;
        const XQMATRIX* inverse = XQView_GetInverseProjection(&view);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                EXPECT_NEAR(inverse->m[i][j], inv.m[i][j], 1e-4f * (1.0f + std::fabs(inv.m[i][j])));
    }
}

TEST_F(ViewTest, PerspectiveDepthRangeAndReversal) {
    XQVIEW view;
    XQView_InitPerspective(&view, nullptr, 0);
    EXPECT_NEAR(ToPixels(&view, 0.0f, 0.0f, -32.0f).z, 0.0f, 1e-5f);
    EXPECT_NEAR(ToPixels(&view, 0.0f, 0.0f, -100000.0f).z, 1.0f, 1e-4f);
    // The default zoom is a 60 degree horizontal field at the design aspect.
    EXPECT_NEAR(XQView_GetZoomX(&view, 0), 1.0f / std::tan(3.14159265f / 6.0f), 1e-3f);

    XQView_Update(&view);
    XQView_SetReversedDepth(&view, 0);  // already in that order
    EXPECT_EQ(view.dirty, 0);
    XQView_SetReversedDepth(&view, 1);
    EXPECT_EQ(view.dirty, 0x13);
    EXPECT_NEAR(ToPixels(&view, 0.0f, 0.0f, -32.0f).z, 1.0f, 1e-5f);
    EXPECT_NEAR(ToPixels(&view, 0.0f, 0.0f, -100000.0f).z, 0.0f, 1e-4f);
    XQView_SetReversedDepth(&view, 0);
    EXPECT_EQ(view.viewport.min.z, 0.0f);
    EXPECT_EQ(view.viewport.max.z, 1.0f);
}

TEST_F(ViewTest, FrustumPlanesBoundTheVisibleVolume) {
    // A perspective camera somewhere looking at a target, and a mirrored orthographic volume moved
    // around: points inside the volume are inside all six planes, points just outside fail one.
    XQVIEW persp;
    XQView_InitPerspective(&persp, nullptr, 0);
    const XQVECTOR4 eye{10.0f, 5.0f, 20.0f, 0.0f}, target{0.0f, 0.0f, 0.0f, 0.0f};
    XQView_LookAt(&persp, &eye, &target);

    XQVIEW ortho;
    XQView_Init(&ortho, nullptr, 0, 0.0f, 0.0f);
    XQBOX mirrored = ortho.volume;
    std::swap(mirrored.min.x, mirrored.max.x);
    XQView_SetVolume(&ortho, &mirrored);
    for (int move = 0; move < 3; ++move) {
        const XQVECTOR4 e{100.0f * move, 7.0f, 30.0f * move, 0.0f}, t{100.0f * move + 1.0f, 3.0f, -50.0f, 0.0f};
        XQView_LookAt(&ortho, &e, &t);
    }

    for (XQVIEW* view : {&persp, &ortho}) {
        const XQMATRIX inv = *XQView_GetInverseProjection(view);
        const XQMATRIX cam = *XQView_GetCameraMatrix(view);
        const XQFRUSTUM* f = XQView_GetFrustum(view);
        // Clip-space points unprojected into world space.
        for (float cx : {-0.98f, 0.0f, 0.98f}) {
            for (float cy : {-0.98f, 0.5f, 0.98f}) {
                for (float depth : {0.01f, 0.5f, 0.98f}) {
                    XQVECTOR4 camPoint = Transform(&inv, cx, cy, depth, 1.0f);
                    camPoint =
                        XQVECTOR4{camPoint.x / camPoint.w, camPoint.y / camPoint.w, camPoint.z / camPoint.w, 1.0f};
                    const XQVECTOR4 world = Transform(&cam, camPoint.x, camPoint.y, camPoint.z, 1.0f);
                    for (int plane = 0; plane < 6; ++plane) {
                        EXPECT_GE(PlaneDistance(f, plane, world.x, world.y, world.z), -1e-2f)
                            << view->is_perspective << " plane " << plane;
                    }
                }
            }
        }
        // Just beyond the left and the top edge.
        for (const auto& out : {XQVECTOR4{-1.1f, 0.0f, 0.5f, 1.0f}, XQVECTOR4{0.0f, 1.1f, 0.5f, 1.0f}}) {
            XQVECTOR4 camPoint = Transform(&inv, out.x, out.y, out.z, 1.0f);
            camPoint = XQVECTOR4{camPoint.x / camPoint.w, camPoint.y / camPoint.w, camPoint.z / camPoint.w, 1.0f};
            const XQVECTOR4 world = Transform(&cam, camPoint.x, camPoint.y, camPoint.z, 1.0f);
            float worst = 0.0f;
            for (int plane = 0; plane < 6; ++plane)
                worst = std::min(worst, PlaneDistance(f, plane, world.x, world.y, world.z));
            EXPECT_LT(worst, 0.0f) << view->is_perspective;
        }
    }
    // The mirrored orthographic volume has a negative horizontal sign.
    EXPECT_EQ(ortho.frustum.v[4].z, -1.0f);
}

TEST_F(ViewTest, StaleCameraAndViewMatrixTogetherGiveIdentity) {
    XQVIEW view;
    XQView_InitPerspective(&view, nullptr, 0);
    const XQVECTOR4 eye{1.0f, 2.0f, 3.0f, 0.0f}, target{0.0f, 0.0f, 0.0f, 0.0f};
    XQView_LookAt(&view, &eye, &target);
    view.dirty |= XQVIEW_DIRTY_CAMERA_MATRIX | XQVIEW_DIRTY_VIEW_MATRIX;
    const XQMATRIX* camera = XQView_GetCameraMatrix(&view);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(camera->m[i][j], i == j ? 1.0f : 0.0f);
    const XQMATRIX* viewMatrix = XQView_GetViewMatrix(&view);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(viewMatrix->m[i][j], i == j ? 1.0f : 0.0f);
}

TEST_F(ViewTest, SettersMarkOnlyRealChanges) {
    XQVIEW view;
    XQView_InitPerspective(&view, nullptr, 0);
    XQView_Update(&view);
    ASSERT_EQ(view.dirty, 0);
    XQBOX viewport = view.viewport, volume = view.volume;
    XQView_SetViewport(&view, &viewport);
    XQView_SetVolume(&view, &volume);
    XQView_SetZoom(&view, view.projection.m[0][0], 1, 0);
    EXPECT_EQ(view.dirty, 0);
    XQView_SetZoom(&view, 2.0f, 1, 0);
    EXPECT_EQ(view.dirty, 0x73);
    XQView_Update(&view);
    // Camera setters always mark the view stale, even with the same camera.
    const XQVECTOR4 eye{0.0f, 0.0f, 0.0f, 0.0f}, ahead{0.0f, 0.0f, -1.0f, 0.0f};
    XQView_LookAt(&view, &eye, &ahead);
    EXPECT_EQ(view.dirty, 0x34);
}

TEST_F(ViewTest, LookAtAlongWorldUpHasNoFallbackAxis) {
    XQVIEW view;
    XQView_InitPerspective(&view, nullptr, 0);
    const XQVECTOR4 eye{0.0f, 0.0f, 0.0f, 0.0f}, above{0.0f, 10.0f, 0.0f, 0.0f};
    XQView_LookAt(&view, &eye, &above);
    XQVECTOR4 position, direction, up, right;
    XQView_GetCamera(&view, &position, &direction, &up, &right);
    EXPECT_EQ(right.x, 0.0f);
    EXPECT_EQ(right.y, 0.0f);
    EXPECT_EQ(right.z, 0.0f);
    EXPECT_EQ(up.x, 0.0f);
    EXPECT_EQ(up.y, 0.0f);
    EXPECT_EQ(up.z, 0.0f);
    EXPECT_EQ(direction.y, 1.0f);
}

TEST_F(ViewTest, RollTurnsTheViewAboutItsAxis) {
    XQVIEW view;
    XQView_InitPerspective(&view, nullptr, 0);
    const XQVECTOR4 eye{0.0f, 0.0f, 0.0f, 0.0f}, ahead{0.0f, 0.0f, -1.0f, 0.0f};
    XQView_LookAtWithRoll(&view, &eye, &ahead, 16384);  // a quarter turn
    XQVECTOR4 up, right;
    XQView_GetCamera(&view, nullptr, nullptr, &up, &right);
    EXPECT_NEAR(std::fabs(right.y), 1.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(up.x), 1.0f, 1e-4f);
    XQMATRIX facing;
    XQView_GetFacingRotation(&view, &facing);
    EXPECT_NEAR(facing.m[0][1], right.y, 1e-5f);
    EXPECT_NEAR(facing.m[1][0], -up.x, 1e-5f);
    EXPECT_NEAR(facing.m[2][2], -1.0f, 1e-5f);
}

TEST_F(ViewTest, LetterboxOnFourByThreeFrameBuffer) {
    SetFrameBuffer(1024, 768);
    XQVIEW view;
    XQView_Init(&view, nullptr, 1, 0.0f, 0.0f);
    const float band = (768.0f - std::nearbyint(1024.0f * 9.0f / 16.0f)) / 2.0f;
    EXPECT_EQ(view.viewport.min.x, 0.0f);
    EXPECT_EQ(view.viewport.max.x, 1024.0f);
    EXPECT_EQ(view.viewport.min.y, band);
    EXPECT_EQ(768.0f - view.viewport.max.y, band);
    EXPECT_EQ(view.design_aspect, 0.0f);
    EXPECT_EQ(view.letterbox, 1);
    EXPECT_EQ(view.covers_target, 0);
    // The screen-space volume follows the letterboxed viewport.
    EXPECT_EQ(view.volume.max.x - view.volume.min.x, 1024.0f);
    EXPECT_EQ(view.volume.min.y - view.volume.max.y, 768.0f - 2.0f * band);

    int32_t w = 1024, h = 768;
    XQMath_FitSizeToAspect(&w, &h, 0, 16.0f / 9.0f);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 576);
}

TEST_F(ViewTest, CoveringViewFollowsTheFrameBuffer) {
    XQVIEW view;
    XQView_Init(&view, nullptr, 0, 0.0f, 0.0f);
    SetFrameBuffer(2560, 1440);
    XQView_RefitToTarget(&view);
    EXPECT_EQ(view.viewport.max.x, 2560.0f);
    EXPECT_EQ(view.viewport.max.y, 1440.0f);
    EXPECT_EQ(view.covers_target, 1);
    EXPECT_EQ(view.volume.max.x, 1280.0f);
    EXPECT_EQ(view.camera_matrix.m[3][0], 1280.0f);

    // A letterboxed view is refitted to the design aspect of the new frame buffer.
    SetFrameBuffer(1920, 1080);
    XQVIEW boxed;
    XQView_Init(&boxed, nullptr, 1, 0.0f, 0.0f);
    EXPECT_EQ(boxed.covers_target, 1);
    SetFrameBuffer(1600, 1200);
    XQView_RefitToTarget(&boxed);
    EXPECT_EQ(boxed.viewport.max.x - boxed.viewport.min.x, 1600.0f);
    EXPECT_EQ(boxed.viewport.max.y - boxed.viewport.min.y, 900.0f);
    EXPECT_EQ(boxed.viewport.min.y, 150.0f);
}

TEST_F(ViewTest, ZoomAndFieldOfViewWithDesignAspect) {
    SetFrameBuffer(2560, 1080);  // wider than 16:9
    XQVIEW view;
    XQView_InitPerspective(&view, nullptr, 0);
    const float g = 2560.0f / 1080.0f;
    // The vertical field of the design aspect is kept; the horizontal one widens.
    const float designZoom = 1.0f / std::tan(3.14159265f / 6.0f);
    EXPECT_NEAR(XQView_GetZoomX(&view, 1), designZoom, 1e-3f);
    EXPECT_NEAR(XQView_GetZoomX(&view, 0), designZoom * view.design_aspect / g, 1e-3f);
    EXPECT_NEAR(XQView_GetZoomY(&view, 0), g * XQView_GetZoomX(&view, 0), 1e-4f);

    XQView_SetFieldOfView(&view, 16384, 1, 0);  // 90 degrees: zoom 1
    EXPECT_NEAR(XQView_GetZoomX(&view, 0), 1.0f, 1e-4f);
    XQView_SetZoomY(&view, 3.0f, 0, 0);
    EXPECT_EQ(view.derive_vertical_zoom, 0);
    EXPECT_EQ(XQView_GetZoomY(&view, 0), 3.0f);
    XQView_SetFieldOfViewY(&view, 16384, 1, 0);
    EXPECT_NEAR(XQView_GetZoomY(&view, 0), 1.0f, 1e-4f);
    EXPECT_EQ(view.derive_vertical_zoom, 1);
}

TEST_F(ViewTest, CroppingKeepsTheImageOfTheSubRectangle) {
    XQVIEW full;
    XQView_InitPerspective(&full, nullptr, 0);
    XQView_Update(&full);

    XQVIEW same = full;
    const float zx = XQView_GetZoomX(&same, 0), zy = XQView_GetZoomY(&same, 0);
    XQView_CropByFractions(&same, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0, 0);
    EXPECT_EQ(std::memcmp(&same.viewport, &full.viewport, sizeof(XQBOX)), 0);
    EXPECT_EQ(std::memcmp(&same.volume, &full.volume, sizeof(XQBOX)), 0);
    EXPECT_NEAR(XQView_GetZoomX(&same, 0), zx, 1e-5f);
    EXPECT_NEAR(XQView_GetZoomY(&same, 0), zy, 1e-5f);

    // The right half of the image: a point projects to the same pixel in both views.
    XQVIEW half = full;
    XQView_CropByFractions(&half, 0.5f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0, 1);
    EXPECT_EQ(half.viewport.min.x, 960.0f);
    const XQVECTOR4 a = ToPixels(&full, 3.0f, 1.0f, -50.0f);
    const XQVECTOR4 b = ToPixels(&half, 3.0f, 1.0f, -50.0f);
    EXPECT_NEAR(a.x, b.x, 1e-2f);
    EXPECT_NEAR(a.y, b.y, 1e-2f);

    XQVIEW rect = full;
    XQBOX quarter;
    quarter.min = XQVECTOR4{0.0f, 540.0f, 0.0f, 0.0f};
    quarter.max = XQVECTOR4{960.0f, 1080.0f, 1.0f, 0.0f};
    XQView_CropToViewport(&rect, &quarter, 0, 1);
    const XQVECTOR4 c = ToPixels(&rect, -3.0f, -1.0f, -50.0f);
    const XQVECTOR4 d = ToPixels(&full, -3.0f, -1.0f, -50.0f);
    EXPECT_NEAR(c.x, d.x, 1e-2f);
    EXPECT_NEAR(c.y, d.y, 1e-2f);
}

TEST_F(ViewTest, IdentityViewDrawsInClipSpace) {
    XQView_AcquireIdentity();
    XQVIEW* identity = XQView_GetIdentity();
    ASSERT_NE(identity, nullptr);
    const XQMATRIX* vp = XQView_GetViewProjection(identity);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(vp->m[i][j], i == j ? 1.0f : 0.0f);
    EXPECT_EQ(identity->accepts_global_offset, 0);
    XQView_AcquireIdentity();
    EXPECT_EQ(XQView_GetGlobals()->reference_count, 2);
    XQView_ReleaseIdentity();
    XQView_ReleaseIdentity();

    XQView_SetGlobalOffset(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(XQView_GetGlobals()->offset_active, 0);
    XQView_SetGlobalOffset(0.0f, 0.5f, 0.0f, 0.0f);
    EXPECT_EQ(XQView_GetGlobals()->offset_active, 1);
    XQView_SetGlobalOffset(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(XQView_GetGlobals()->ortho_depth_scale, 0.999f);
}

}  // namespace
