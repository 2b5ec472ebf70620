#include "engine/graphics/view/view.h"

#include <cmath>
#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/boot/boot.h"
#include "engine/base/heap/heap.h"
#include "engine/base/math/fast_math.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqview");
constexpr float kOrthoDepthScale = 0.999f;
constexpr float kOrthoDepthBias = 0.0001f;
constexpr float kScreenNear = -0.95f;
constexpr float kScreenFar = -1000.0f;
constexpr float kPerspectiveNear = -32.0f;
constexpr float kPerspectiveFar = -100000.0f;

XQVIEW_GLOBALS* g_globals = nullptr;

void SetIdentity(XQMATRIX* m) {
    std::memset(m, 0, sizeof(*m));
    for (int i = 0; i < 4; ++i) m->m[i][i] = 1.0f;
}

void SetRow(XQMATRIX* m, int row, float x, float y, float z, float w) {
    m->m[row][0] = x;
    m->m[row][1] = y;
    m->m[row][2] = z;
    m->m[row][3] = w;
}

bool IsFrameBuffer(const XQTEXTURE* target) { return target == nullptr || target == XQScreen_GetFrameBufferTexture(0); }

const XQTEXTURE* TargetOf(const XQVIEW* view) {
    return view->target != nullptr ? view->target : XQScreen_GetFrameBufferTexture(0);
}

void TargetSize(const XQVIEW* view, int32_t* width, int32_t* height) {
    const XQTEXTURE* t = TargetOf(view);
    *width = t != nullptr ? XQTexture_GetWidth(t) : 0;
    *height = t != nullptr ? XQTexture_GetHeight(t) : 0;
}

float ScreenAspect() { return XQScreen_GetDisplayInfo()->aspect; }

float VolumeAspect(const XQVIEW* view) {
    return std::fabs(view->volume.max.x - view->volume.min.x) / std::fabs(view->volume.min.y - view->volume.max.y);
}

float OrthoDepthScale() { return g_globals != nullptr ? g_globals->ortho_depth_scale : kOrthoDepthScale; }
float OrthoDepthBias() { return g_globals != nullptr ? g_globals->ortho_depth_bias : kOrthoDepthBias; }

// The inverse of a camera or view matrix: orthonormal unless the view asks for the general one.
void InvertInto(const XQVIEW* view, XQMATRIX* out, const XQMATRIX* in) {
    if (view->general_inverse != 0) {
        XQMatrix_InvertAffine(out, in);
    } else {
        XQMatrix_InvertOrthonormal(out, in);
    }
}

// Stores a viewport as XQView_SetViewport does once it knows the rectangle differs.
void StoreViewport(XQVIEW* view, const XQBOX* rect) {
    view->viewport = *rect;
    int32_t w, h;
    TargetSize(view, &w, &h);
    view->covers_target =
        (rect->min.x == 0.0f && rect->min.y == 0.0f && rect->min.z == 0.0f && rect->max.x == static_cast<float>(w) &&
         rect->max.y == static_cast<float>(h) && rect->max.z == 1.0f)
            ? 1
            : 0;
    if (view->covers_target == 0) view->design_aspect = 0.0f;
    view->dirty |= 0xF3;
}

void StoreVolume(XQVIEW* view, const XQBOX* volume) {
    if (std::memcmp(&view->volume, volume, sizeof(XQBOX)) == 0) return;
    if (view->volume.min.x != volume->min.x || view->volume.min.y != volume->min.y ||
        view->volume.max.x != volume->max.x || view->volume.max.y != volume->max.y) {
        view->volume_follows_viewport = 0;
    }
    view->volume = *volume;
    view->dirty |= 0xF3;
}

// The letterboxed rectangle of a target for an aspect; depth values taken from `depth`.
void FitRect(const XQVIEW* view, float aspect, const XQBOX* depth, XQBOX* out) {
    int32_t W, H;
    TargetSize(view, &W, &H);
    const float g = IsFrameBuffer(view->target) ? ScreenAspect() : static_cast<float>(W) / static_cast<float>(H);
    int32_t w = W, h = H;
    if (aspect < g) {
        w = static_cast<int32_t>(std::nearbyint(static_cast<float>(W) * aspect / g));
    } else {
        h = static_cast<int32_t>(std::nearbyint(static_cast<float>(H) * g / aspect));
    }
    const int32_t x0 = (W - w) / 2, y0 = (H - h) / 2;
    *out = *depth;
    out->min.x = static_cast<float>(x0);
    out->min.y = static_cast<float>(y0);
    out->max.x = static_cast<float>(w + x0);
    out->max.y = static_cast<float>(h + y0);
}

void SetCameraRows(XQVIEW* view, const XQVECTOR4& right, const XQVECTOR4& up, const XQVECTOR4& back,
                   const XQVECTOR4& position) {
    SetRow(&view->camera_matrix, 0, right.x, right.y, right.z, 0.0f);
    SetRow(&view->camera_matrix, 1, up.x, up.y, up.z, 0.0f);
    SetRow(&view->camera_matrix, 2, back.x, back.y, back.z, 0.0f);
    SetRow(&view->camera_matrix, 3, position.x, position.y, position.z, 1.0f);
    if (view->is_perspective == 0) view->volume_follows_viewport = 0;
    view->dirty = static_cast<uint8_t>((view->dirty | 0x34) & ~0x08);
}

XQVECTOR4 Normalise(XQVECTOR4 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (!(length > 0.0f)) return XQVECTOR4{0.0f, 0.0f, 0.0f, 0.0f};
    const float r = 1.0f / length;
    return XQVECTOR4{v.x * r, v.y * r, v.z * r, 0.0f};
}

XQVECTOR4 Cross(const XQVECTOR4& a, const XQVECTOR4& b) {
    return XQVECTOR4{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 0.0f};
}

float Dot3(const XQVECTOR4& a, const XQVECTOR4& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

XQVECTOR4 Row(const XQMATRIX* m, int i) { return XQVECTOR4{m->m[i][0], m->m[i][1], m->m[i][2], m->m[i][3]}; }

XQVECTOR4 Combine(float a, const XQVECTOR4& u, float b, const XQVECTOR4& v) {
    return XQVECTOR4{a * u.x + b * v.x, a * u.y + b * v.y, a * u.z + b * v.z, 0.0f};
}

// A plane with normal n through point q: (n, -n.q).
XQVECTOR4 PlaneThrough(const XQVECTOR4& n, const XQVECTOR4& q) { return XQVECTOR4{n.x, n.y, n.z, -Dot3(n, q)}; }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float Guard(float value) {
    if (std::fabs(value) < 1e-6f) return value < 0.0f ? -1e-6f : 1e-6f;
    return value;
}

float CurrentZoomY(const XQVIEW* view) {
    return view->derive_vertical_zoom != 0 ? VolumeAspect(view) * view->projection.m[0][0] : view->projection.m[1][1];
}

// Steps 3 and 4 of cropping: the volume (and for perspective views the zoom) follow the new
// viewport fractions.
void CropVolume(XQVIEW* view, float fx0, float fx1, float fy0, float fy1, float fz0, float fz1, int keepProjection) {
    if (view->is_perspective == 0 || keepProjection != 0) {
        XQBOX volume = view->volume;
        XQBox_LerpByFractions(&volume, fx0, fx1, fy0, fy1, fz0, fz1);
        StoreVolume(view, &volume);
        return;
    }
    const float zoom = view->projection.m[0][0];
    const float H = CurrentZoomY(view);
    const float I = Guard(view->volume.max.x - view->volume.min.x);
    const float G = Guard(view->volume.min.y - view->volume.max.y);
    XQBOX volume = view->volume;
    XQBox_LerpByFractions(&volume, fx0, fx1, fy0, fy1, fz0, fz1);
    StoreVolume(view, &volume);
    const float M = Guard(view->volume.max.x - view->volume.min.x);
    const float K = Guard(view->volume.min.y - view->volume.max.y);
    const float zoomX = I * zoom / M;
    if (zoomX != view->projection.m[0][0] || view->derive_vertical_zoom != 0) {
        view->projection.m[0][0] = zoomX;
        view->derive_vertical_zoom = 0;
        view->dirty |= 0x73;
    }
    const float zoomY = G * H / K;
    if (zoomY != view->projection.m[1][1]) {
        view->projection.m[1][1] = zoomY;
        view->derive_vertical_zoom = 0;
        view->dirty |= 0x73;
    }
}

void SetZoomValues(XQVIEW* view, float zoom, uint8_t derive) {
    if (zoom == view->projection.m[0][0] && view->derive_vertical_zoom == derive) return;
    view->projection.m[0][0] = zoom;
    view->derive_vertical_zoom = derive;
    view->dirty |= 0x73;
}

float ZoomOfAngle(int32_t fullAngle) {
    const int32_t half = fullAngle / 2;
    float c;
    const float s = XQMath_SinCosQuarterTurns(XQMath_Angle16ToQuarterTurns(half), &c);
    return c / s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Projections.

void XQView_BuildOrthographic(XQVIEW* view, XQMATRIX* p, XQMATRIX* inv) {
    XQView_UpdatePixelViewport(view);
    const XQBOX& vol = view->volume;
    const XQBOX& vp = view->viewport;
    const float L = vol.min.x, T = vol.min.y, N = vol.min.z, R = vol.max.x, B = vol.max.y, F = vol.max.z;
    const float xi = static_cast<float>(view->pixel_viewport.x), yi = static_cast<float>(view->pixel_viewport.y);
    const float wi = static_cast<float>(view->pixel_viewport.width);
    const float hi = static_cast<float>(view->pixel_viewport.height);
    const float s = OrthoDepthScale(), b = OrthoDepthBias();

    const float sx = (vp.max.x - vp.min.x) / (R - L);
    const float sy = (vp.max.y - vp.min.y) / (B - T);
    const float ox = vp.min.x - sx * L;
    const float oy = vp.min.y - sy * T;
    const float e0 = s * vp.min.z + b, e1 = s * vp.max.z + b;
    const float sz = (e1 - e0) / (F - N);
    const float oz = e0 - sz * N;

    std::memset(p, 0, sizeof(*p));
    p->m[0][0] = sx * 2.0f / wi;
    p->m[1][1] = sy * (-2.0f / hi);
    p->m[2][2] = sz;
    p->m[3][0] = (ox - xi) * 2.0f / wi - 1.0f;
    p->m[3][1] = (oy - yi) * (-2.0f / hi) + 1.0f;
    p->m[3][2] = oz;
    p->m[3][3] = 1.0f;

    std::memset(inv, 0, sizeof(*inv));
    for (int j = 0; j < 3; ++j) {
        inv->m[j][j] = 1.0f / p->m[j][j];
        inv->m[3][j] = -p->m[3][j] / p->m[j][j];
    }
    inv->m[3][3] = 1.0f;
}

void XQView_BuildPerspective(XQVIEW* view, XQMATRIX* p, XQMATRIX* inv) {
    const XQBOX& vol = view->volume;
    const XQBOX& vp = view->viewport;
    const float L = vol.min.x, T = vol.min.y, N = vol.min.z, R = vol.max.x, B = vol.max.y, F = vol.max.z;
    const float d0 = vp.min.z, d1 = vp.max.z;
    const float z = view->projection.m[0][0];
    const float y =
        view->derive_vertical_zoom != 0 ? std::fabs(R - L) / std::fabs(T - B) * z : view->projection.m[1][1];

    std::memset(p, 0, sizeof(*p));
    p->m[0][0] = z;
    p->m[1][1] = y;
    p->m[2][0] = (R + L) / (R - L);
    p->m[2][1] = (T + B) / (T - B);
    p->m[2][3] = -1.0f;
    p->m[2][2] = (F * d1 - N * d0) / (N - F);
    p->m[3][2] = F * N * (d0 - d1) / (N - F);

    std::memset(inv, 0, sizeof(*inv));
    inv->m[0][0] = 1.0f / p->m[0][0];
    inv->m[1][1] = 1.0f / p->m[1][1];
    inv->m[2][3] = 1.0f / p->m[3][2];
    inv->m[3][0] = p->m[2][0] / p->m[0][0];
    inv->m[3][1] = p->m[2][1] / p->m[1][1];
    inv->m[3][2] = -1.0f;
    inv->m[3][3] = p->m[2][2] / p->m[3][2];
}

namespace {

void BuildBoth(XQVIEW* view) {
    // Built into copies: the perspective builder reads the stored zoom out of the projection.
    XQMATRIX p, inv;
    if (view->is_perspective != 0) {
        XQView_BuildPerspective(view, &p, &inv);
    } else {
        XQView_BuildOrthographic(view, &p, &inv);
    }
    view->projection = p;
    view->inverse_projection = inv;
    view->dirty &= static_cast<uint8_t>(~0x03);
}

}  // namespace

void XQView_UpdateProjection(XQVIEW* view) {
    if ((view->dirty & 0x01) == 0) return;
    if ((view->dirty & 0x02) != 0) {
        BuildBoth(view);
        return;
    }
    const XQMATRIX& inv = view->inverse_projection;
    XQMATRIX& p = view->projection;
    std::memset(&p, 0, sizeof(p));
    if (view->is_perspective != 0) {
        p.m[0][0] = 1.0f / inv.m[0][0];
        p.m[1][1] = 1.0f / inv.m[1][1];
        p.m[2][0] = inv.m[3][0] * p.m[0][0];
        p.m[2][1] = inv.m[3][1] * p.m[1][1];
        p.m[3][2] = 1.0f / inv.m[2][3];
        p.m[2][2] = inv.m[3][3] * p.m[3][2];
        p.m[2][3] = -1.0f;
    } else {
        for (int j = 0; j < 3; ++j) p.m[j][j] = 1.0f / inv.m[j][j];
        for (int j = 0; j < 3; ++j) p.m[3][j] = -inv.m[3][j] * p.m[j][j];
        p.m[3][3] = 1.0f;
    }
    view->dirty &= static_cast<uint8_t>(~0x01);
}

void XQView_UpdateInverseProjection(XQVIEW* view) {
    if ((view->dirty & 0x02) == 0) return;
    if ((view->dirty & 0x01) != 0) {
        BuildBoth(view);
        return;
    }
    const XQMATRIX& p = view->projection;
    XQMATRIX& inv = view->inverse_projection;
    std::memset(&inv, 0, sizeof(inv));
    if (view->is_perspective != 0) {
        inv.m[0][0] = 1.0f / p.m[0][0];
        inv.m[1][1] = 1.0f / p.m[1][1];
        inv.m[2][3] = 1.0f / p.m[3][2];
        inv.m[3][0] = p.m[2][0] / p.m[0][0];
        inv.m[3][1] = p.m[2][1] / p.m[1][1];
        inv.m[3][2] = -1.0f;
        inv.m[3][3] = p.m[2][2] / p.m[3][2];
    } else {
        for (int j = 0; j < 3; ++j) {
            inv.m[j][j] = 1.0f / p.m[j][j];
            inv.m[3][j] = -p.m[3][j] / p.m[j][j];
        }
        inv.m[3][3] = 1.0f;
    }
    view->dirty &= static_cast<uint8_t>(~0x02);
}

void XQView_UpdateOrientation(XQVIEW* view) {
    if ((view->dirty & 0x08) == 0) return;
    if ((view->dirty & 0x04) != 0) {
        SetIdentity(&view->camera_matrix);
    } else {
        InvertInto(view, &view->camera_matrix, &view->view_matrix);
    }
    view->dirty &= static_cast<uint8_t>(~0x08);
}

void XQView_UpdateViewMatrix(XQVIEW* view) {
    if ((view->dirty & 0x04) == 0) return;
    if ((view->dirty & 0x08) != 0) {
        SetIdentity(&view->view_matrix);
    } else {
        InvertInto(view, &view->view_matrix, &view->camera_matrix);
    }
    view->dirty &= static_cast<uint8_t>(~0x04);
}

void XQView_UpdateViewProjection(XQVIEW* view) {
    if ((view->dirty & 0x10) == 0) return;
    XQView_UpdateProjection(view);
    XQView_UpdateViewMatrix(view);
    const XQMATRIX& v = view->view_matrix;
    const XQMATRIX& p = view->projection;
    XQMATRIX& out = view->view_projection;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = v.m[i][0] * p.m[0][j] + v.m[i][1] * p.m[1][j] + v.m[i][2] * p.m[2][j];
            if (i == 3) sum += p.m[3][j];
            out.m[i][j] = sum;
        }
    }
    view->dirty &= static_cast<uint8_t>(~0x10);
}

void XQView_UpdateSidePlanes(XQVIEW* view) {
    if ((view->dirty & 0x40) == 0) return;
    XQView_UpdateInverseProjection(view);
    const XQMATRIX& inv = view->inverse_projection;
    const float a = inv.m[0][0], b = inv.m[1][1], ox = inv.m[3][0], oy = inv.m[3][1];
    float pairs[4][2];
    if (view->is_perspective != 0) {
        const float top = b + oy, bottom = oy - b, left = ox - a, right = a + ox;
        const float rt = 1.0f / std::sqrt(1.0f + top * top), rb = 1.0f / std::sqrt(1.0f + bottom * bottom);
        const float rl = 1.0f / std::sqrt(1.0f + left * left), rr = 1.0f / std::sqrt(1.0f + right * right);
        pairs[0][0] = -rt;
        pairs[0][1] = -top * rt;
        pairs[1][0] = rb;
        pairs[1][1] = bottom * rb;
        pairs[2][0] = rl;
        pairs[2][1] = left * rl;
        pairs[3][0] = -rr;
        pairs[3][1] = -right * rr;
    } else {
        const float sx = a < 0.0f ? -1.0f : 1.0f, sy = b < 0.0f ? -1.0f : 1.0f;
        pairs[0][0] = sx;
        pairs[1][0] = -sx;
        pairs[2][0] = sy;
        pairs[3][0] = -sy;
        pairs[0][1] = pairs[1][1] = pairs[2][1] = pairs[3][1] = 0.0f;
    }
    for (int i = 0; i < 4; ++i) {
        view->frustum.v[4 + i].z = pairs[i][0];
        view->frustum.v[4 + i].w = pairs[i][1];
    }
    view->dirty &= static_cast<uint8_t>(~0x40);
}

void XQView_UpdateFrustum(XQVIEW* view) {
    if ((view->dirty & 0x20) == 0) return;
    XQView_UpdateSidePlanes(view);
    XQView_UpdateOrientation(view);
    const XQMATRIX* c = &view->camera_matrix;
    const XQVECTOR4 right = Row(c, 0), up = Row(c, 1), back = Row(c, 2), pos = Row(c, 3);
    const XQBOX& vol = view->volume;
    const XQFRUSTUM& f = view->frustum;
    XQVECTOR4 planes[6];
    if (view->is_perspective == 0) {
        const float sx = f.v[4].z, sy = f.v[6].z;
        XQVECTOR4 pmin = pos, pmax = pos;
        for (int k = 0; k < 3; ++k) {
            const float* r = &right.x;
            const float* u = &up.x;
            const float* bk = &back.x;
            (&pmin.x)[k] += vol.min.x * r[k] + vol.min.y * u[k] + vol.min.z * bk[k];
            (&pmax.x)[k] += vol.max.x * r[k] + vol.max.y * u[k] + vol.max.z * bk[k];
        }
        const XQVECTOR4 A = Combine(sx, right, 0.0f, right), V = Combine(sy, up, 0.0f, up);
        const XQVECTOR4 negA = Combine(-sx, right, 0.0f, right), negV = Combine(-sy, up, 0.0f, up);
        const XQVECTOR4 negBack = Combine(-1.0f, back, 0.0f, back);
        planes[0] = PlaneThrough(negV, pmin);
        planes[1] = PlaneThrough(V, pmax);
        planes[2] = PlaneThrough(A, pmin);
        planes[3] = PlaneThrough(negA, pmax);
        planes[4] = PlaneThrough(negBack, pmin);
        planes[5] = PlaneThrough(back, pmax);
    } else {
        planes[0] = PlaneThrough(Combine(f.v[4].z, up, f.v[4].w, back), pos);
        planes[1] = PlaneThrough(Combine(f.v[5].z, up, f.v[5].w, back), pos);
        planes[2] = PlaneThrough(Combine(f.v[6].z, right, f.v[6].w, back), pos);
        planes[3] = PlaneThrough(Combine(f.v[7].z, right, f.v[7].w, back), pos);
        const XQVECTOR4 nearPoint = Combine(1.0f, pos, vol.min.z, back);
        const XQVECTOR4 farPoint = Combine(1.0f, pos, vol.max.z, back);
        planes[4] = PlaneThrough(Combine(-1.0f, back, 0.0f, back), nearPoint);
        planes[5] = PlaneThrough(back, farPoint);
    }
    XQFRUSTUM& out = view->frustum;
    for (int component = 0; component < 4; ++component) {
        float* lanes = &out.v[component].x;
        for (int i = 0; i < 4; ++i) lanes[i] = (&planes[i].x)[component];
        float* second = &out.v[4 + component].x;
        second[0] = (&planes[4].x)[component];
        second[1] = (&planes[5].x)[component];
    }
    view->dirty &= static_cast<uint8_t>(~0x20);
}

void XQView_UpdatePixelViewport(XQVIEW* view) {
    if ((view->dirty & 0x80) == 0) return;
    const XQBOX& vp = view->viewport;
    auto whole = [](float v) {
        const int32_t i = static_cast<int32_t>(v);
        return i < 0 ? 0 : i;
    };
    const int32_t x0 = whole(vp.min.x), x1 = whole(vp.max.x), y0 = whole(vp.min.y), y1 = whole(vp.max.y);
    XQPIXEL_VIEWPORT& out = view->pixel_viewport;
    out.x = x0 < x1 ? x0 : x1;
    out.width = x0 < x1 ? x1 - x0 : x0 - x1;
    if (out.width < 1) out.width = 1;
    out.y = y0 < y1 ? y0 : y1;
    out.height = y0 < y1 ? y1 - y0 : y0 - y1;
    if (out.height < 1) out.height = 1;
    auto clamp01 = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
    out.min_depth = clamp01(vp.min.z < vp.max.z ? vp.min.z : vp.max.z);
    out.max_depth = clamp01(vp.min.z < vp.max.z ? vp.max.z : vp.min.z);
    view->dirty &= static_cast<uint8_t>(~0x80);
}

void XQView_Update(XQVIEW* view) {
    XQView_UpdateViewProjection(view);
    XQView_UpdateProjection(view);
    XQView_UpdateInverseProjection(view);
    XQView_UpdateOrientation(view);
    XQView_UpdateViewMatrix(view);
    XQView_UpdateFrustum(view);
    XQView_UpdatePixelViewport(view);
}

const XQMATRIX* XQView_GetViewProjection(XQVIEW* view) {
    XQView_UpdateViewProjection(view);
    return &view->view_projection;
}

const XQMATRIX* XQView_GetInverseProjection(XQVIEW* view) {
    XQView_UpdateInverseProjection(view);
    return &view->inverse_projection;
}

const XQMATRIX* XQView_GetCameraMatrix(XQVIEW* view) {
    XQView_UpdateOrientation(view);
    return &view->camera_matrix;
}

const XQMATRIX* XQView_GetProjection(XQVIEW* view) {
    XQView_UpdateProjection(view);
    return &view->projection;
}

const XQMATRIX* XQView_GetViewMatrix(XQVIEW* view) {
    XQView_UpdateViewMatrix(view);
    return &view->view_matrix;
}

const XQFRUSTUM* XQView_GetFrustum(XQVIEW* view) {
    XQView_UpdateFrustum(view);
    return &view->frustum;
}

void XQView_GetCamera(XQVIEW* view, XQVECTOR4* position, XQVECTOR4* direction, XQVECTOR4* up, XQVECTOR4* right) {
    const XQMATRIX* c = XQView_GetCameraMatrix(view);
    if (position != nullptr) *position = Row(c, 3);
    if (direction != nullptr) {
        const XQVECTOR4 back = Row(c, 2);
        *direction = XQVECTOR4{-back.x, -back.y, -back.z, -back.w};
    }
    if (up != nullptr) *up = Row(c, 1);
    if (right != nullptr) *right = Row(c, 0);
}

void XQView_GetFacingRotation(XQVIEW* view, XQMATRIX* out) {
    const XQMATRIX* v = XQView_GetViewMatrix(view);
    SetRow(out, 0, v->m[0][0], v->m[1][0], v->m[2][0], 0.0f);
    SetRow(out, 1, -v->m[0][1], -v->m[1][1], -v->m[2][1], 0.0f);
    SetRow(out, 2, -v->m[0][2], -v->m[1][2], -v->m[2][2], 0.0f);
    SetRow(out, 3, 0.0f, 0.0f, 0.0f, 1.0f);
}

void XQView_GetPixelViewport(XQVIEW* view, XQVIEWPORT_RECT* out) {
    XQView_UpdatePixelViewport(view);
    const XQPIXEL_VIEWPORT& p = view->pixel_viewport;
    out->x = static_cast<int16_t>(p.x);
    out->y = static_cast<int16_t>(p.y);
    out->width = static_cast<int16_t>(p.width);
    out->height = static_cast<int16_t>(p.height);
    out->min_depth = p.min_depth < p.max_depth ? p.min_depth : p.max_depth;
    out->max_depth = p.min_depth < p.max_depth ? p.max_depth : p.min_depth;
}

// ---------------------------------------------------------------------------------------------
// Set-up.

namespace {

void InitCommon(XQVIEW* view, XQTEXTURE* target, int letterbox, uint8_t perspective) {
    std::memset(view, 0, sizeof(*view));
    view->dirty = XQVIEW_DIRTY_ALL;
    view->accepts_global_offset = 1;
    view->is_perspective = perspective;
    view->derive_vertical_zoom = 1;
    view->target = target;
    view->letterbox = 0;
    view->design_aspect = XQScreen_GetDesignAspect();
    int32_t w, h;
    TargetSize(view, &w, &h);
    view->covers_target = 1;
    view->viewport.min = XQVECTOR4{0.0f, 0.0f, 0.0f, 0.0f};
    view->viewport.max = XQVECTOR4{static_cast<float>(w), static_cast<float>(h), 1.0f, 0.0f};
    if (letterbox != 0) {
        XQView_FitViewportToAspect(view, XQScreen_GetDesignAspect());
        view->letterbox = 1;
    }
}

}  // namespace

void XQView_Init(XQVIEW* view, XQTEXTURE* target, int letterbox, float width, float height) {
    InitCommon(view, target, letterbox, 0);
    XQView_SetVolumeFromSize(view, kScreenNear, kScreenFar, width, height);
}

void XQView_InitPerspective(XQVIEW* view, XQTEXTURE* target, int letterbox) {
    InitCommon(view, target, letterbox, 1);
    const XQVECTOR4 eye{0.0f, 0.0f, 0.0f, 0.0f}, ahead{0.0f, 0.0f, -1.0f, 0.0f};
    XQView_LookAt(view, &eye, &ahead);
    XQView_SetVolumeFromSize(view, kPerspectiveNear, kPerspectiveFar, 0.0f, 0.0f);
    float c;
    const float s = XQMath_SinCosQuarterTurns(XQMath_Angle16ToQuarterTurns(XQVIEW_DEFAULT_HALF_ANGLE), &c);
    float zoom = c / s;
    const float g = VolumeAspect(view);
    if (view->design_aspect > 0.0f && g > view->design_aspect) zoom = view->design_aspect / ((s / c) * g);
    SetZoomValues(view, zoom, 1);
}

void XQView_SetVolumeFromSize(XQVIEW* view, float nearZ, float farZ, float width, float height) {
    const float w = width != 0.0f ? width : std::fabs(view->viewport.max.x - view->viewport.min.x);
    const float h = height != 0.0f ? height : std::fabs(view->viewport.max.y - view->viewport.min.y);
    float hw = w * 0.5f, hh = h * 0.5f;
    XQBOX volume;
    if (view->is_perspective != 0) {
        if (IsFrameBuffer(view->target) && XQScreen_GetDisplayInfo()->window_mode != 1 && width == 0.0f &&
            height == 0.0f) {
            if (XQScreen_GetDisplayInfo()->narrow != 0) {
                hw = 16.0f;
                hh = 9.0f;
            } else if (const XQDISPLAY_MODE* mode = XQScreen_GetCurrentDisplayMode(); mode != nullptr) {
                hw = static_cast<float>(mode->width) * 0.5f;
                hh = static_cast<float>(mode->height) * 0.5f;
            }
        }
        volume.min = XQVECTOR4{-hw, hh, kPerspectiveNear, 0.0f};
        volume.max = XQVECTOR4{hw, -hh, kPerspectiveFar, 0.0f};
    } else {
        volume.min = XQVECTOR4{-hw, hh, nearZ, 0.0f};
        volume.max = XQVECTOR4{hw, -hh, farZ, 0.0f};
        XQMATRIX& c = view->camera_matrix;
        SetRow(&c, 0, 1.0f, 0.0f, 0.0f, 0.0f);
        SetRow(&c, 1, 0.0f, -1.0f, 0.0f, 0.0f);
        SetRow(&c, 2, 0.0f, 0.0f, -1.0f, 0.0f);
        SetRow(&c, 3, hw, hh, 0.0f, 1.0f);
        view->dirty = static_cast<uint8_t>((view->dirty | 0x34) & ~0x08);
    }
    if (std::memcmp(&view->volume, &volume, sizeof(volume)) != 0) {
        view->volume = volume;
        view->dirty |= 0xF3;
    }
    view->volume_follows_viewport = 1;
}

void XQView_SetCamera(XQVIEW* view, const XQVECTOR4* position, const XQVECTOR4* direction, const XQVECTOR4* up,
                      const XQVECTOR4* right) {
    const XQVECTOR4 back{-direction->x, -direction->y, -direction->z, 0.0f};
    SetCameraRows(view, *right, *up, back, *position);
}

void XQView_LookAt(XQVIEW* view, const XQVECTOR4* eye, const XQVECTOR4* target) {
    const XQVECTOR4 f = Normalise(XQVECTOR4{target->x - eye->x, target->y - eye->y, target->z - eye->z, 0.0f});
    const XQVECTOR4 raised{eye->x, eye->y + 1.0f, eye->z, 0.0f};
    const XQVECTOR4 worldUp{raised.x - eye->x, raised.y - eye->y, raised.z - eye->z, 0.0f};
    const XQVECTOR4 right = Normalise(Cross(f, worldUp));
    const XQVECTOR4 up = Cross(right, f);
    const XQVECTOR4 back{-f.x, -f.y, -f.z, 0.0f};
    SetCameraRows(view, right, up, back, *eye);
}

void XQView_LookAtWithRoll(XQVIEW* view, const XQVECTOR4* eye, const XQVECTOR4* target, int32_t roll) {
    XQView_LookAt(view, eye, target);
    XQView_UpdateViewMatrix(view);
    XQMatrix_RotateZ(&view->view_matrix, roll);
    view->dirty |= 0x38;
}

void XQView_SetViewport(XQVIEW* view, const XQBOX* rectangle) {
    if (std::memcmp(&view->viewport, rectangle, sizeof(XQBOX)) == 0) return;
    StoreViewport(view, rectangle);
}

void XQView_SetVolume(XQVIEW* view, const XQBOX* volume) { StoreVolume(view, volume); }

void XQView_FitViewportToAspect(XQVIEW* view, float aspect) {
    XQBOX rect;
    FitRect(view, aspect, &view->viewport, &rect);
    XQView_SetViewport(view, &rect);
}

void XQView_RefitToTarget(XQVIEW* view) {
    if ((view->covers_target == 0 && view->letterbox == 0) || !IsFrameBuffer(view->target)) return;
    XQBOX rect = view->viewport;
    if (view->letterbox == 0) {
        int32_t W, H;
        TargetSize(view, &W, &H);
        const float w = std::nearbyint(view->viewport.max.x - view->viewport.min.x);
        const float h = std::nearbyint(view->viewport.max.y - view->viewport.min.y);
        if (w == static_cast<float>(W) && h == static_cast<float>(H)) return;
        rect.min.x = rect.min.y = 0.0f;
        rect.max.x = static_cast<float>(W);
        rect.max.y = static_cast<float>(H);
    } else {
        FitRect(view, XQScreen_GetDesignAspect(), &view->viewport, &rect);
    }
    if (std::memcmp(&view->viewport, &rect, sizeof(XQBOX)) == 0) return;
    StoreViewport(view, &rect);
    if (view->volume_follows_viewport != 0) {
        XQView_SetVolumeFromSize(view, view->volume.min.z, view->volume.max.z, 0.0f, 0.0f);
    }
}

void XQMath_FitSizeToAspect(int32_t* width, int32_t* height, int useScreenAspect, float aspect) {
    const float w = static_cast<float>(*width), h = static_cast<float>(*height);
    const float g = useScreenAspect != 0 ? ScreenAspect() : w / h;
    if (g > aspect) {
        *width = static_cast<int32_t>(std::nearbyint(w * aspect / g));
    } else {
        *height = static_cast<int32_t>(std::nearbyint(h * g / aspect));
    }
}

// ---------------------------------------------------------------------------------------------
// Zoom and field of view.

void XQView_SetZoom(XQVIEW* view, float zoom, int derive, int designAspect) {
    const float g = VolumeAspect(view);
    if (designAspect != 0 && derive != 0 && view->design_aspect > 0.0f && g > view->design_aspect) {
        zoom = zoom * view->design_aspect / g;
    }
    SetZoomValues(view, zoom, derive != 0 ? 1 : 0);
}

void XQView_SetFieldOfView(XQVIEW* view, int32_t angle, int derive, int designAspect) {
    XQView_SetZoom(view, ZoomOfAngle(angle), derive, designAspect);
}

void XQView_SetZoomY(XQVIEW* view, float zoom, int derive, int designAspect) {
    const float g = VolumeAspect(view);
    if (derive != 0) {
        if (designAspect != 0 && view->design_aspect > 0.0f && g < view->design_aspect) {
            zoom = g * zoom / view->design_aspect;
        }
        SetZoomValues(view, zoom / g, 1);
        return;
    }
    if (zoom == view->projection.m[1][1] && view->derive_vertical_zoom == 0) return;
    view->projection.m[1][1] = zoom;
    view->derive_vertical_zoom = 0;
    view->dirty |= 0x73;
}

void XQView_SetFieldOfViewY(XQVIEW* view, int32_t angle, int derive, int designAspect) {
    XQView_SetZoomY(view, ZoomOfAngle(angle), derive, designAspect);
}

float XQView_GetZoomX(XQVIEW* view, int designAspect) {
    const float zoom = view->projection.m[0][0];
    const float g = VolumeAspect(view);
    if (designAspect != 0 && view->design_aspect > 0.0f && view->derive_vertical_zoom != 0 && g > view->design_aspect) {
        return zoom * g / view->design_aspect;
    }
    return zoom;
}

float XQView_GetZoomY(XQVIEW* view, int designAspect) {
    if (view->derive_vertical_zoom == 0) return view->projection.m[1][1];
    const float g = VolumeAspect(view);
    const float v = g * view->projection.m[0][0];
    if (designAspect != 0 && view->design_aspect > 0.0f && g < view->design_aspect) {
        return view->design_aspect * v / g;
    }
    return v;
}

void XQView_SetReversedDepth(XQVIEW* view, int reversed) {
    if ((reversed != 0) == (view->viewport.min.z > view->viewport.max.z)) return;
    const float d0 = view->viewport.min.z;
    view->viewport.min.z = view->viewport.max.z;
    view->viewport.max.z = d0;
    view->dirty |= 0x13;
}

// ---------------------------------------------------------------------------------------------
// Cropping.

float XQBox_LerpByFractions(XQBOX* box, float fx0, float fx1, float fy0, float fy1, float fz0, float fz1) {
    const XQBOX old = *box;
    box->min.x = Lerp(old.min.x, old.max.x, fx0);
    box->max.x = Lerp(old.min.x, old.max.x, fx1);
    box->min.y = Lerp(old.min.y, old.max.y, fy0);
    box->max.y = Lerp(old.min.y, old.max.y, fy1);
    box->min.z = Lerp(old.min.z, old.max.z, fz0);
    box->max.z = Lerp(old.min.z, old.max.z, fz1);
    return box->max.z;
}

namespace {

float FractionOf(float value, float a, float b, float fallback) {
    const float span = b - a;
    return span != 0.0f ? (value - a) / span : fallback;
}

}  // namespace

void XQView_CropByFractions(XQVIEW* view, float fx0, float fx1, float fy0, float fy1, float fz0, float fz1,
                            int keepProjection, int snap) {
    const XQBOX old = view->viewport;
    XQBOX rect = old;
    XQBox_LerpByFractions(&rect, fx0, fx1, fy0, fy1, fz0, fz1);
    if (snap != 0) {
        rect.min.x = std::nearbyint(rect.min.x);
        rect.min.y = std::nearbyint(rect.min.y);
        rect.max.x = std::nearbyint(rect.max.x);
        rect.max.y = std::nearbyint(rect.max.y);
        fx0 = FractionOf(rect.min.x, old.min.x, old.max.x, fx0);
        fx1 = FractionOf(rect.max.x, old.min.x, old.max.x, fx1);
        fy0 = FractionOf(rect.min.y, old.min.y, old.max.y, fy0);
        fy1 = FractionOf(rect.max.y, old.min.y, old.max.y, fy1);
        fz0 = FractionOf(rect.min.z, old.min.z, old.max.z, fz0);
        fz1 = FractionOf(rect.max.z, old.min.z, old.max.z, fz1);
    }
    if (std::memcmp(&view->viewport, &rect, sizeof(XQBOX)) != 0) StoreViewport(view, &rect);
    CropVolume(view, fx0, fx1, fy0, fy1, fz0, fz1, keepProjection);
}

void XQView_CropToViewport(XQVIEW* view, const XQBOX* rectangle, int keepProjection, int snap) {
    XQBOX rect = *rectangle;
    if (snap != 0) {
        rect.min.x = std::nearbyint(rect.min.x);
        rect.min.y = std::nearbyint(rect.min.y);
        rect.max.x = std::nearbyint(rect.max.x);
        rect.max.y = std::nearbyint(rect.max.y);
    }
    const XQBOX old = view->viewport;
    const float fx0 = FractionOf(rect.min.x, old.min.x, old.max.x, 0.0f);
    const float fx1 = FractionOf(rect.max.x, old.min.x, old.max.x, 1.0f);
    const float fy0 = FractionOf(rect.min.y, old.min.y, old.max.y, 0.0f);
    const float fy1 = FractionOf(rect.max.y, old.min.y, old.max.y, 1.0f);
    const float fz0 = FractionOf(rect.min.z, old.min.z, old.max.z, 0.0f);
    const float fz1 = FractionOf(rect.max.z, old.min.z, old.max.z, 1.0f);
    XQView_SetViewport(view, &rect);
    CropVolume(view, fx0, fx1, fy0, fy1, fz0, fz1, keepProjection);
}

// ---------------------------------------------------------------------------------------------
// The global instance.

XQVIEW_GLOBALS* XQView_GetGlobals() {
    if (g_globals != nullptr) return g_globals;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    auto* found = static_cast<XQVIEW_GLOBALS*>(boot->Find(XQVIEW_GLOBALS_KEY, nullptr));
    if (found == nullptr) {
        auto* created =
            static_cast<XQVIEW_GLOBALS*>(XQHeap_AllocateDefault(sizeof(XQVIEW_GLOBALS), kFileHash, __LINE__, 16, 0));
        if (created == nullptr) return nullptr;
        std::memset(created, 0, sizeof(*created));
        created->ortho_depth_scale = kOrthoDepthScale;
        created->ortho_depth_bias = kOrthoDepthBias;
        found = static_cast<XQVIEW_GLOBALS*>(boot->Register(XQVIEW_GLOBALS_KEY, created));
        if (found != created) XQHeap_Free(created);
    }
    g_globals = found;
    return g_globals;
}

void XQView_AcquireIdentity() {
    XQVIEW_GLOBALS* globals = XQView_GetGlobals();
    if (globals == nullptr) return;
    if (globals->reference_count++ != 0) return;
    XQVIEW* view = &globals->identity_view;
    std::memset(view, 0, sizeof(*view));
    view->dirty = XQVIEW_DIRTY_ALL;
    view->design_aspect = XQScreen_GetDesignAspect();
    view->covers_target = 1;
    int32_t w, h;
    TargetSize(view, &w, &h);
    view->viewport.max = XQVECTOR4{static_cast<float>(w), static_cast<float>(h), 1.0f, 0.0f};
    XQView_SetVolumeFromSize(view, kScreenNear, kScreenFar, 0.0f, 0.0f);
    XQBOX clip;
    clip.min = XQVECTOR4{-1.0f, 1.0f, 1.0f, 0.0f};
    clip.max = XQVECTOR4{1.0f, -1.0f, 0.0f, 0.0f};
    StoreVolume(view, &clip);
    SetIdentity(&view->view_matrix);
    SetIdentity(&view->projection);
    view->dirty = static_cast<uint8_t>((view->dirty & ~0x05) | 0xFA);
    view->derive_vertical_zoom = 0;
    view->accepts_global_offset = 0;
}

void XQView_ReleaseIdentity() {
    if (g_globals != nullptr && g_globals->reference_count > 0) --g_globals->reference_count;
}

XQVIEW* XQView_GetIdentity() {
    XQVIEW_GLOBALS* globals = XQView_GetGlobals();
    return globals != nullptr ? &globals->identity_view : nullptr;
}

void XQView_SetGlobalOffset(float x, float y, float z, float w) {
    XQVIEW_GLOBALS* globals = XQView_GetGlobals();
    if (globals == nullptr) return;
    globals->offset = XQVECTOR4{x, y, z, w};
    globals->offset_active = (x != 0.0f || y != 0.0f || z != 0.0f || w != 0.0f) ? 1 : 0;
}
