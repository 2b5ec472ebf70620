#pragma once
// Views: how a scene is seen. A view names the texture drawn into (null: the current frame
// buffer), the rectangle and depth range of it (the viewport), the camera (camera matrix: rows
// right, up, back, position) and the camera-space volume that is projected onto the viewport.
//
// Points are row vectors multiplied on the left (p' = p x M); world space is right-handed with y
// up and the camera looks along its own -z. Near and far are signed camera-space z values (a
// plane 32 units in front of the camera is -32). Angles are 16-bit angle units (65,536 a turn).
//
// Every value derived from the parameters (projection and its inverse, camera and view matrices,
// their product, the six frustum planes and the whole-pixel viewport) is kept inside the record
// and recomputed lazily: writers only set dirty bits, and each getter first brings the one value
// it returns up to date. A view holds no pointers it owns: it is copied by value.

#include <cstdint>

#include "engine/base/math/matrix.h"
#include "engine/base/math/vector4.h"

class XQTEXTURE;

// Dirty bits of XQVIEW::dirty.
inline constexpr uint8_t XQVIEW_DIRTY_PROJECTION = 0x01;
inline constexpr uint8_t XQVIEW_DIRTY_INVERSE_PROJECTION = 0x02;
inline constexpr uint8_t XQVIEW_DIRTY_VIEW_MATRIX = 0x04;
inline constexpr uint8_t XQVIEW_DIRTY_CAMERA_MATRIX = 0x08;
inline constexpr uint8_t XQVIEW_DIRTY_VIEW_PROJECTION = 0x10;
inline constexpr uint8_t XQVIEW_DIRTY_FRUSTUM = 0x20;
inline constexpr uint8_t XQVIEW_DIRTY_SIDE_PLANES = 0x40;
inline constexpr uint8_t XQVIEW_DIRTY_PIXEL_VIEWPORT = 0x80;
inline constexpr uint8_t XQVIEW_DIRTY_ALL = 0xFF;

// Six planes in structure-of-arrays form: vectors 0-3 are the x, y, z and d components of planes
// 0-3 (top, bottom, left, right); lanes 0 and 1 of vectors 4-7 are planes 4 and 5 (near, far).
// Lanes 2 and 3 of vectors 4-7 hold the side-plane coefficient pairs (top, bottom, left, right).
// A point p is inside plane (n, d) when n.p + d >= 0.
struct alignas(16) XQFRUSTUM {
    XQVECTOR4 v[8];
};

struct XQPIXEL_VIEWPORT {
    int32_t x, y, width, height;
    float min_depth, max_depth;
};

// Two corners of four floats each (x, y, z, w; w is 0).
struct alignas(16) XQBOX {
    XQVECTOR4 min;
    XQVECTOR4 max;
};

// The rectangle a display list gives the device: whole pixels and the ordered depth range.
struct XQVIEWPORT_RECT {
    int16_t x, y, width, height;
    float min_depth, max_depth;
};

struct alignas(16) XQVIEW {
    XQMATRIX projection;  // [0][0] is also the stored horizontal zoom, [1][1] the vertical one
    XQMATRIX inverse_projection;
    XQMATRIX camera_matrix;  // camera to world
    XQMATRIX view_matrix;    // world to camera
    XQMATRIX view_projection;
    XQFRUSTUM frustum;
    XQPIXEL_VIEWPORT pixel_viewport;
    uint8_t is_perspective;
    uint8_t derive_vertical_zoom;  // vertical zoom = horizontal zoom x the volume's aspect
    uint8_t general_inverse;       // invert camera and view matrices as general affine matrices
    uint8_t covers_target;         // the viewport is the whole target with depth 0 to 1
    uint8_t dirty;
    uint8_t accepts_global_offset;
    uint8_t volume_follows_viewport;
    uint8_t letterbox;
    float design_aspect;  // 0 = none
    XQTEXTURE* target;    // null: the current frame buffer
    XQBOX volume;         // (left, top, near)-(right, bottom, far) in camera space
    XQBOX viewport;       // (x0, y0, depth0)-(x1, y1, depth1) in pixels of the target
};

// The one global instance: the identity view, the orthographic depth compression and the global
// sub-pixel offset applied to views that accept it.
struct alignas(16) XQVIEW_GLOBALS {
    int32_t reference_count;
    int32_t zero_perspective_matrices;
    XQVIEW identity_view;
    float ortho_depth_scale;  // 0.999
    float ortho_depth_bias;   // 0.0001
    uint8_t offset_active;
    XQVECTOR4 offset;
};

inline constexpr uint32_t XQVIEW_GLOBALS_KEY = 0x9D6AF1F6u;
inline constexpr int32_t XQVIEW_DEFAULT_HALF_ANGLE = 5461;

// Builders of a projection and its exact inverse from the view's parameters.
void XQView_BuildOrthographic(XQVIEW* view, XQMATRIX* projection, XQMATRIX* inverse);
void XQView_BuildPerspective(XQVIEW* view, XQMATRIX* projection, XQMATRIX* inverse);

// Updaters: nothing when their bit is clear; clear it when done.
void XQView_UpdateProjection(XQVIEW* view);
void XQView_UpdateInverseProjection(XQVIEW* view);
void XQView_UpdateOrientation(XQVIEW* view);  // camera matrix from the view matrix
void XQView_UpdateViewMatrix(XQVIEW* view);
void XQView_UpdateViewProjection(XQVIEW* view);
void XQView_UpdateSidePlanes(XQVIEW* view);
void XQView_UpdateFrustum(XQVIEW* view);
void XQView_UpdatePixelViewport(XQVIEW* view);
// Everything up to date.
void XQView_Update(XQVIEW* view);

const XQMATRIX* XQView_GetViewProjection(XQVIEW* view);
const XQMATRIX* XQView_GetInverseProjection(XQVIEW* view);
const XQMATRIX* XQView_GetCameraMatrix(XQVIEW* view);
const XQMATRIX* XQView_GetProjection(XQVIEW* view);
const XQMATRIX* XQView_GetViewMatrix(XQVIEW* view);
const XQFRUSTUM* XQView_GetFrustum(XQVIEW* view);
// Any output may be null; direction is the negated back row.
void XQView_GetCamera(XQVIEW* view, XQVECTOR4* position, XQVECTOR4* direction, XQVECTOR4* up, XQVECTOR4* right);
// Rows right, down and forward of the camera, from the columns of the view matrix.
void XQView_GetFacingRotation(XQVIEW* view, XQMATRIX* out);
void XQView_GetPixelViewport(XQVIEW* view, XQVIEWPORT_RECT* out);

// Set-up.
void XQView_Init(XQVIEW* view, XQTEXTURE* target, int letterbox, float width, float height);
void XQView_InitPerspective(XQVIEW* view, XQTEXTURE* target, int letterbox);
void XQView_SetVolumeFromSize(XQVIEW* view, float nearZ, float farZ, float width, float height);

// Camera.
void XQView_SetCamera(XQVIEW* view, const XQVECTOR4* position, const XQVECTOR4* direction, const XQVECTOR4* up,
                      const XQVECTOR4* right);
void XQView_LookAt(XQVIEW* view, const XQVECTOR4* eye, const XQVECTOR4* target);
void XQView_LookAtWithRoll(XQVIEW* view, const XQVECTOR4* eye, const XQVECTOR4* target, int32_t roll);

// Viewport and volume.
void XQView_SetViewport(XQVIEW* view, const XQBOX* rectangle);
void XQView_SetVolume(XQVIEW* view, const XQBOX* volume);
void XQView_FitViewportToAspect(XQVIEW* view, float aspect);
void XQView_RefitToTarget(XQVIEW* view);
void XQMath_FitSizeToAspect(int32_t* width, int32_t* height, int useScreenAspect, float aspect);

// Zoom (cotangent of the half field of view) and field of view (a full 16-bit angle).
void XQView_SetZoom(XQVIEW* view, float zoom, int derive, int designAspect);
void XQView_SetFieldOfView(XQVIEW* view, int32_t angle, int derive, int designAspect);
void XQView_SetZoomY(XQVIEW* view, float zoom, int derive, int designAspect);
void XQView_SetFieldOfViewY(XQVIEW* view, int32_t angle, int derive, int designAspect);
float XQView_GetZoomX(XQVIEW* view, int designAspect);
float XQView_GetZoomY(XQVIEW* view, int designAspect);

void XQView_SetReversedDepth(XQVIEW* view, int reversed);

// Cropping to a sub-rectangle (fractions of the current viewport, or an absolute rectangle).
void XQView_CropByFractions(XQVIEW* view, float fx0, float fx1, float fy0, float fy1, float fz0, float fz1,
                            int keepProjection, int snap);
void XQView_CropToViewport(XQVIEW* view, const XQBOX* rectangle, int keepProjection, int snap);
// Lerps each axis of the box by its pair of fractions; returns the new far value.
float XQBox_LerpByFractions(XQBOX* box, float fx0, float fx1, float fy0, float fy1, float fz0, float fz1);

// The global instance.
XQVIEW_GLOBALS* XQView_GetGlobals();
void XQView_AcquireIdentity();
void XQView_ReleaseIdentity();
XQVIEW* XQView_GetIdentity();
void XQView_SetGlobalOffset(float x, float y, float z, float w);
