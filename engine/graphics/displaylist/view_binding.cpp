#include "engine/graphics/displaylist/view_binding.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/math/matrix.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/palette.h"
#include "engine/graphics/displaylist/render_target_binding.h"
#include "engine/graphics/displaylist/target_query.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_record.h"
#include "engine/graphics/view/view.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqviewbinding");

void Column(const XQMATRIX* m, uint32_t i, float out[4]) {
    for (int r = 0; r < 4; ++r) out[r] = m->m[r][i];
}

}  // namespace

bool XQDisplayList_HasView(const XQDISPLAYLIST* list) { return list->view.pixel_viewport.width != 0; }

void XQDisplayList_AddDeferredCall(XQDISPLAYLIST* list, void (*function)(XQDISPLAYLIST*, void*), void* userData) {
    auto* node = static_cast<XQDISPLAYLIST_CALLBACK_NODE*>(
        XQDisplayList_Alloc(list->dataMemory, sizeof(XQDISPLAYLIST_CALLBACK_NODE), 8, 0, kFileHash, __LINE__));
    if (node == nullptr) return;
    node->next = nullptr;
    node->callback = function;
    node->userData = userData;
    XQDISPLAYLIST_CALLBACK_LIST& calls = list->deferredCalls;
    if (calls.last != nullptr) {
        calls.last->next = node;
    } else {
        calls.first = node;
    }
    calls.last = node;
}

void XQDisplayList_RunDeferredCalls(XQDISPLAYLIST* list) {
    XQDISPLAYLIST_CALLBACK_LIST& calls = list->deferredCalls;
    while (XQDISPLAYLIST_CALLBACK_NODE* node = calls.first) {
        calls.first = node->next;
        if (calls.first == nullptr) calls.last = nullptr;
        node->callback(list, node->userData);
    }
    list->stateDirty = 0;
}

void XQDisplayList_SetView(XQDISPLAYLIST* list, XQVIEW* view) {
    XQDisplayList_CopyView(list, view, XQDisplayList_GetActiveTargetSet(list));
}

void XQDisplayList_CopyView(XQDISPLAYLIST* list, XQVIEW* view, const XQTARGETSET* depthSource) {
    if (view->covers_target != 0) XQView_RefitToTarget(view);
    if (depthSource != nullptr && (depthSource->flags & XQTARGETSET_FOLLOW_DEPTH) != 0) {
        XQView_SetReversedDepth(view, (depthSource->flags & XQTARGETSET_REVERSED_DEPTH) != 0 ? 1 : 0);
    }
    if (view->dirty != 0) XQView_Update(view);
    if (view != &list->view) std::memcpy(static_cast<void*>(&list->view), view, sizeof(XQVIEW));
    ++list->pendingViewUploads;
    list->stateDirty = 1;
    XQDisplayList_AddDeferredCall(list, XQDisplayList_ViewFlushCallback, &list->view);
    if (list->view.covers_target == 0) {
        XQVIEWPORT_RECT rect;
        XQView_GetPixelViewport(&list->view, &rect);
        XQDisplayList_SetViewportRect(list, &rect);
    } else {
        XQDisplayList_SetViewportRect(list, nullptr);
    }
}

void XQDisplayList_ViewFlushCallback(XQDISPLAYLIST* list, void* view) {
    if (--list->pendingViewUploads == 0) XQDisplayList_FlushViewConstants(list, static_cast<XQVIEW*>(view));
}

void XQDisplayList_FlushViewConstants(XQDISPLAYLIST* list, XQVIEW* view) {
    const XQVIEW_GLOBALS* g = XQView_GetGlobals();
    if (g != nullptr && g->offset_active != 0 && view->accepts_global_offset != 0) {
        XQMATRIX p = *XQView_GetProjection(view);
        XQView_UpdatePixelViewport(view);
        const float wi = static_cast<float>(view->pixel_viewport.width);
        const float hi = static_cast<float>(view->pixel_viewport.height);
        const float ox = g->offset.x, oy = g->offset.y, oz = g->offset.z;
        XQMATRIX inv{};
        if (view->is_perspective != 0) {
            p.m[2][0] += -2.0f * ox / wi;
            p.m[2][1] += 2.0f * oy / hi;
            p.m[2][2] -= oz;
            inv.m[0][0] = 1.0f / p.m[0][0];
            inv.m[1][1] = 1.0f / p.m[1][1];
            inv.m[2][3] = 1.0f / p.m[3][2];
            inv.m[3][0] = p.m[2][0] * inv.m[0][0];
            inv.m[3][1] = p.m[2][1] * inv.m[1][1];
            inv.m[3][2] = -1.0f;
            inv.m[3][3] = p.m[2][2] / p.m[3][2];
        } else {
            p.m[3][0] += 2.0f * ox / wi;
            p.m[3][1] += -2.0f * oy / hi;
            p.m[3][2] += oz;
            XQMatrix_InvertAffine(&inv, &p);
        }
        XQMATRIX vp;
        XQMatrix_Multiply4x4(&vp, XQView_GetViewMatrix(view), &p);
        XQDisplayList_SetViewProjectionConstants(list, &vp);
        XQDisplayList_SetProjectionConstants(list, &p);
        XQDisplayList_SetInverseProjectionConstants(list, &inv);
    } else if (g != nullptr && g->zero_perspective_matrices != 0 && view->is_perspective != 0) {
        const XQMATRIX zero{};
        XQDisplayList_SetViewProjectionConstants(list, &zero);
        XQDisplayList_SetProjectionConstants(list, &zero);
        XQDisplayList_SetInverseProjectionConstants(list, &zero);
    } else {
        XQDisplayList_SetViewProjectionConstants(list, XQView_GetViewProjection(view));
        XQDisplayList_SetProjectionConstants(list, XQView_GetProjection(view));
        XQDisplayList_SetInverseProjectionConstants(list, XQView_GetInverseProjection(view));
    }
    XQDisplayList_SetViewMatrixConstants(list, XQView_GetViewMatrix(view));
    const XQMATRIX* camera = XQView_GetCameraMatrix(view);
    XQDisplayList_SetCameraMatrixConstants(list, camera);
    XQDisplayList_SetCameraPositionConstant(list, camera);
    const XQBOX& vp = view->viewport;
    const float floating[4] = {vp.min.x, vp.min.y, vp.max.x - vp.min.x, vp.max.y - vp.min.y};
    XQDisplayList_SetConstant(list, 19, floating);
    const XQTEXTURE* target = view->target != nullptr ? view->target : XQScreen_GetFrameBufferTexture(0);
    float w, h;
    if (target != nullptr) {
        w = static_cast<float>(XQTexture_GetWidth(target));
        h = static_cast<float>(XQTexture_GetHeight(target));
    } else {
        w = static_cast<float>(XQScreen_GetDisplayInfo()->width);
        h = static_cast<float>(XQScreen_GetDisplayInfo()->height);
    }
    const float size[4] = {w, h, 1.0f / w, 1.0f / h};
    XQDisplayList_SetConstant(list, 20, size);
}

int XQDisplayList_SetConstant(XQDISPLAYLIST* list, uint32_t slot, const float value[4]) {
    if (slot >= 25) return 0;
    float* stored = list->constants[slot];
    // A NaN written over a NaN is no change (a NaN lane must not make every write dirty), but a
    // number replacing a NaN, or a NaN replacing a number, is: otherwise the new value would never
    // be uploaded.
    int changed = 0;
    for (int i = 0; i < 4; ++i) {
        const bool wasNan = stored[i] != stored[i], isNan = value[i] != value[i];
        changed |= (wasNan != isNan || (!wasNan && stored[i] != value[i])) ? 1 : 0;
    }
    std::memcpy(stored, value, sizeof(float) * 4);
    list->constantsDirty |= static_cast<uint8_t>(changed);
    list->stateDirty |= static_cast<uint8_t>(changed);
    return changed;
}

int XQDisplayList_SetConstantMatrix(XQDISPLAYLIST* list, uint32_t firstSlot, const XQMATRIX* matrix, uint32_t columns) {
    int changed = 0;
    float column[4];
    for (uint32_t i = 0; i < 3; ++i) {
        Column(matrix, i, column);
        changed |= XQDisplayList_SetConstant(list, firstSlot + i, column);
    }
    if (columns > 3) {
        Column(matrix, 3, column);
        changed |= XQDisplayList_SetConstant(list, firstSlot + 3, column);
    }
    return changed;
}

int XQDisplayList_SetViewProjectionConstants(XQDISPLAYLIST* list, const XQMATRIX* m) {
    return XQDisplayList_SetConstantMatrix(list, 0, m, 4);
}
int XQDisplayList_SetProjectionConstants(XQDISPLAYLIST* list, const XQMATRIX* m) {
    return XQDisplayList_SetConstantMatrix(list, 4, m, 4);
}
int XQDisplayList_SetInverseProjectionConstants(XQDISPLAYLIST* list, const XQMATRIX* m) {
    return XQDisplayList_SetConstantMatrix(list, 8, m, 4);
}
int XQDisplayList_SetViewMatrixConstants(XQDISPLAYLIST* list, const XQMATRIX* m) {
    return XQDisplayList_SetConstantMatrix(list, 12, m, 3);
}
int XQDisplayList_SetCameraMatrixConstants(XQDISPLAYLIST* list, const XQMATRIX* m) {
    return XQDisplayList_SetConstantMatrix(list, 15, m, 3);
}
int XQDisplayList_SetCameraPositionConstant(XQDISPLAYLIST* list, const XQMATRIX* camera) {
    return XQDisplayList_SetConstant(list, 18, camera->m[3]);
}

int XQDisplayList_SetViewportRect(XQDISPLAYLIST* list, const XQVIEWPORT_RECT* rect) {
    if (rect == nullptr) {
        list->rectangleDirty |= list->rectangleActive;
        list->rectangleActive = 0;
    } else {
        const bool differs = std::memcmp(&list->viewportRect, rect, sizeof(XQVIEWPORT_RECT)) != 0;
        list->rectangleDirty |= static_cast<uint8_t>((list->rectangleActive == 0 || differs) ? 1 : 0);
        list->viewportRect = *rect;
        list->rectangleActive = 1;
    }
    list->stateDirty |= list->rectangleDirty;
    return list->rectangleDirty;
}

void XQDisplayList_CancelViewportRect(XQDISPLAYLIST* list) {
    list->rectangleDirty |= list->rectangleActive;
    list->stateDirty |= list->rectangleDirty;
    list->rectangleActive = 0;
}

void XQDisplayList_FlushViewport(XQDISPLAYLIST* list) {
    if (list->rectangleDirty == 0 || list->openTargetSet == nullptr) return;
    uint32_t W = 0, H = 0;
    XQTargetSet_GetExtent(list->openTargetSet, &W, &H, nullptr);
    XQVIEWPORT_RECT& r = list->viewportRect;
    XQVIEWPORT_RECT out;
    if (list->rectangleActive != 0 && W != 0 && H != 0) {
        const int32_t w = static_cast<int32_t>(W), h = static_cast<int32_t>(H);
        const int32_t x = r.x < w - 1 ? r.x : w - 1;
        const int32_t y = r.y < h - 1 ? r.y : h - 1;
        int32_t right = r.x + r.width > x + 1 ? r.x + r.width : x + 1;
        int32_t bottom = r.y + r.height > y + 1 ? r.y + r.height : y + 1;
        if (right > w) right = w;
        if (bottom > h) bottom = h;
        r.x = static_cast<int16_t>(x);
        r.y = static_cast<int16_t>(y);
        r.width = static_cast<int16_t>(right - x);
        r.height = static_cast<int16_t>(bottom - y);
        out = r;
    } else {
        out = XQVIEWPORT_RECT{0, 0, static_cast<int16_t>(W), static_cast<int16_t>(H), 0.0f, 1.0f};
    }
    if (XQDisplayList_RecordViewport(list, out.x, out.y, static_cast<uint16_t>(out.width),
                                     static_cast<uint16_t>(out.height), out.min_depth, out.max_depth) != nullptr) {
        list->rectangleDirty = 0;
    }
}

void XQDisplayList_SetScreenTargets(XQDISPLAYLIST* list, uint32_t fileHash, int32_t line) {
    XQDisplayList_SetColorAndDepthTarget(list, XQScreen_GetFrameBufferTexture(0), XQScreen_GetDepthBufferTexture(), 0,
                                         0, 0, fileHash, line);
    XQDisplayList_CancelViewportRect(list);
    if (XQVIEW* view = XQScreen_GetView()) XQDisplayList_SetView(list, view);
}

void XQDisplayList_SetObjectTransform(XQDISPLAYLIST* list, const XQMATRIX* matrices, uint32_t count) {
    XQMATRIXPALETTE* palette = XQObject_SetMatrixPalette(list, matrices != nullptr ? &matrices->m[0][0] : nullptr,
                                                         matrices != nullptr ? count : 1);
    if (palette == nullptr || palette == list->objectTransform) return;
    list->objectTransform = palette;
    list->stateDirty = 1;
}
