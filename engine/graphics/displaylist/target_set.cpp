#include "engine/graphics/displaylist/target_set.h"

#include <cmath>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/copy.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/draw.h"
#include "engine/graphics/displaylist/target_query.h"
#include "engine/graphics/displaylist/view_binding.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqtargetset");

XQCLEAR_DRAW_FN g_clearDraw = nullptr;
XQGENERATE_MIPS_FN g_generateMips = nullptr;

bool HasStencil(const XQTEXTURE* t) { return XQFormat_HasStencil(static_cast<int32_t>(XQTexture_GetFormat(t))); }

// The format override of block-compressed targets: views of their blocks as 64- or 128-bit words.
uint32_t BlockOverride(const XQTEXTURE* t) {
    const int32_t format = static_cast<int32_t>(XQTexture_GetFormat(t));
    if (!XQFormat_IsBlock(format)) return 0;
    return (XQFormat_GetInfo(format).bits_per_element == 64 ? 17u : 3u) << 19;
}

bool IsIntegerFormat(const XQTEXTURE* t) {
    const uint8_t type = XQFormat_GetInfo(static_cast<int32_t>(XQTexture_GetFormat(t))).data_type;
    return type == XQFORMAT_TYPE_UINT || type == XQFORMAT_TYPE_SINT;
}

uint32_t LoadBits(uint32_t load) { return load == 1 ? XQVIEW_LOAD_KEEP : load == 2 ? XQVIEW_LOAD_CLEAR : 0u; }

void ClearView(XQRESOURCE_VIEW* v) {
    const uint32_t kind = v->flags & 7u;
    std::memset(v, 0, sizeof(*v));
    v->flags = kind;
}

void SetLoad(XQRESOURCE_VIEW* v, uint32_t bits) { v->flags = (v->flags & ~XQVIEW_LOAD_MASK) | bits; }
void SetStencilLoad(XQRESOURCE_VIEW* v, uint32_t bits) { v->flags = (v->flags & ~XQVIEW_STENCIL_MASK) | bits; }

int Reversed(const XQTARGETSET* s) { return (s->flags & XQTARGETSET_REVERSED_DEPTH) != 0 ? 1 : 0; }

// The set a clear applies to: the open pass unless it is a binding set, else the current binding
// set, else the open pass.
XQTARGETSET* ClearTarget(const XQDISPLAYLIST* list) {
    XQTARGETSET* open = list->openTargetSet;
    if (open != nullptr && (open->flags & XQTARGETSET_BINDING) == 0) return open;
    if (list->currentBindingSet != nullptr) return list->currentBindingSet;
    return open;
}

// No resolve materials exist until the material layer provides them.
void* GetResolveMaterial(const XQTEXTURE*) { return nullptr; }

bool AllZero(const float c[4]) { return c[0] == 0.0f && c[1] == 0.0f && c[2] == 0.0f && c[3] == 0.0f; }

void StampStencil(XQDISPLAYLIST* list, XQRESOURCE_VIEW* v, int reversed, int useDuring) {
    if (v->resource != nullptr && HasStencil(v->resource)) XQDisplayList_StampView(list, v, reversed, useDuring, 1);
}

void Clamp(int32_t* first, int32_t* last, int32_t size) {
    if (*first < 0) *first = 0;
    if (*first > size - 1) *first = size - 1;
    if (*last < 0 || *last > size - 1) *last = size - 1;
    if (*last < *first) *last = *first;
}

}  // namespace

XQTARGETSET::XQTARGETSET(int32_t colourCount, uint32_t fileHash, int32_t line_)
    : file_hash(fileHash), line(line_), count(colourCount) {
    std::memset(&depth, 0, sizeof(depth));
    depth.flags = XQVIEW_KIND_DEPTH;
    XQTARGET_SLOT* slots = Slots();
    for (int32_t i = 0; i < colourCount; ++i) {
        std::memset(&slots[i], 0, sizeof(XQTARGET_SLOT));
        slots[i].render.flags = XQVIEW_KIND_COLOR;
        slots[i].resolve.flags = XQVIEW_KIND_RESOLVE;
    }
}

XQTARGETSET* XQDisplayList_NewTargetSet(XQDISPLAYLIST* list, int32_t colourCount, uint32_t fileHash, int32_t line) {
    if (colourCount < 0) colourCount = 0;
    const uint64_t size = sizeof(XQTARGETSET) + uint64_t(colourCount) * sizeof(XQTARGET_SLOT);
    void* memory = XQDisplayList_Alloc(list->dataMemory, size, 16, 0, kFileHash, __LINE__);
    if (memory == nullptr) return nullptr;
    auto* set = new (memory) XQTARGETSET(colourCount, fileHash, line);
    set->owner_id = list->id;
    return set;
}

// ---------------------------------------------------------------------------------------------
// Setters.

void XQTargetSet_SetColorView(XQTARGETSET* set, XQTEXTURE* texture, int32_t slot, uint32_t load, uint32_t after,
                              int32_t slice, uint32_t mip, int regenerateMips) {
    if (slot < 0 || slot >= set->count) return;
    XQRESOURCE_VIEW* v = &set->Slots()[slot].render;
    if (texture == nullptr) {
        ClearView(v);
        return;
    }
    const uint32_t kind = v->flags & 7u;
    std::memset(v, 0, sizeof(*v));
    v->resource = texture;
    v->flags = kind | LoadBits(load) | (after != 0 ? XQVIEW_END_STATE : 0u) | BlockOverride(texture);
    XQResourceView_SetMips(v, mip, mip);
    v->states = XQSTATE_RENDER_TARGET | ((after & 0x1Fu) << 5) | (regenerateMips != 0 ? XQVIEW_REGENERATE_MIPS : 0u);
    v->first_slice = v->last_slice = slice;
}

void XQTargetSet_SetDepthView(XQTARGETSET* set, XQTEXTURE* texture, uint32_t load, uint32_t after, int32_t slice) {
    XQRESOURCE_VIEW* v = &set->depth;
    if (texture == nullptr) {
        ClearView(v);
        return;
    }
    const uint32_t kind = v->flags & 7u;
    std::memset(v, 0, sizeof(*v));
    v->resource = texture;
    // The same action for depth and stencil (keep 8 + 128, clear 16 + 256), and both end actions.
    v->flags = kind | ((load & 3u) * 136u) | (after != 0 ? 544u : 0u);
    if (!HasStencil(texture)) v->flags &= ~0x780u;
    XQResourceView_SetStates(v, XQSTATE_DEPTH_WRITE, after != 0 ? after : XQSTATE_DEPTH_WRITE);
    v->first_slice = v->last_slice = slice;
    v->clear.f[0] = Reversed(set) != 0 ? 0.0f : 1.0f;
    v->clear.u[1] = 0;
}

void XQTargetSet_SetResolveView(XQTARGETSET* set, XQTEXTURE* texture, int32_t slot, uint32_t after, int32_t slice,
                                uint32_t mip, int regenerateMips) {
    if (slot < 0 || slot >= set->count) return;
    XQRESOURCE_VIEW* v = &set->Slots()[slot].resolve;
    if (texture == nullptr) {
        ClearView(v);
        return;
    }
    const uint32_t kind = v->flags & 7u;
    std::memset(v, 0, sizeof(*v));
    v->resource = texture;
    v->flags = kind | (after != 0 ? XQVIEW_END_STATE : 0u);
    XQResourceView_SetMips(v, mip, mip);
    v->states = 5u | ((after != 0 ? after & 0x1Fu : 5u) << 5) | (regenerateMips != 0 ? XQVIEW_REGENERATE_MIPS : 0u);
    v->first_slice = v->last_slice = slice;
}

void XQResourceView_SetUnorderedAccess(XQRESOURCE_VIEW* v, XQTEXTURE* resource, uint32_t load, uint32_t after,
                                       int32_t firstSlice, int32_t lastSlice, uint32_t firstMip, uint32_t lastMip,
                                       int regenerateMips) {
    const uint32_t kind = v->flags & 7u;
    std::memset(v, 0, sizeof(*v));
    v->flags = kind;
    if (resource == nullptr) return;
    v->resource = resource;
    v->flags = kind | ((load & 3u) << 3) | (after != 0 ? XQVIEW_END_STATE : 0u) | BlockOverride(resource);
    XQResourceView_SetMips(v, firstMip, lastMip);
    v->states = XQSTATE_UNORDERED_ACCESS | ((after & 0x1Fu) << 5) | (regenerateMips != 0 ? XQVIEW_REGENERATE_MIPS : 0u);
    v->first_slice = firstSlice;
    v->last_slice = lastSlice;
}

XQRESOURCE_VIEW* XQTargetSet_FirstView(XQTARGETSET* set) {
    return set->count > 0 ? &set->Slots()[0].render : &set->depth;
}

XQRESOURCE_VIEW* XQTargetSet_NextView(XQTARGETSET* set, const XQRESOURCE_VIEW* view) {
    if (view == &set->depth) return nullptr;
    XQTARGET_SLOT* slots = set->Slots();
    for (int32_t i = 0; i < set->count; ++i) {
        if (view == &slots[i].render) return &slots[i].resolve;
        if (view == &slots[i].resolve) return i + 1 < set->count ? &slots[i + 1].render : &set->depth;
    }
    return nullptr;
}

bool XQTargetSet_GetExtent(const XQTARGETSET* set, uint32_t* width, uint32_t* height, uint32_t* slices) {
    const XQRESOURCE_VIEW* v = nullptr;
    if (set != nullptr && set->count > 0 && set->Slots()[0].render.resource != nullptr &&
        XQResourceView_GetDuringState(&set->Slots()[0].render) == XQSTATE_RENDER_TARGET) {
        v = &set->Slots()[0].render;
    } else if (set != nullptr && set->depth.resource != nullptr) {
        v = &set->depth;
    }
    uint32_t w = 0, h = 0, n = 0;
    if (v != nullptr) {
        const XQFORMAT_INFO& info = XQFormat_GetInfo(static_cast<int32_t>(XQTexture_GetFormat(v->resource)));
        const uint32_t bw = info.block_width != 0 ? info.block_width : 1;
        const uint32_t bh = info.block_height != 0 ? info.block_height : 1;
        w = (XQView_GetWidth(v) + bw - 1) / bw;
        h = (XQView_GetHeight(v) + bh - 1) / bh;
        n = XQResourceView_GetSliceCount(v);
    }
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
    if (slices != nullptr) *slices = n;
    return v != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Passes.

XQTARGETSET* XQDisplayList_NewBindingSet(XQDISPLAYLIST* list, int32_t colourCount, uint32_t fileHash, int32_t line) {
    XQTARGETSET* current = list->currentBindingSet;
    if (current != nullptr &&
        (current->flags & (XQTARGETSET_LOAD_PENDING | XQTARGETSET_BEGUN)) == XQTARGETSET_LOAD_PENDING) {
        XQDisplayList_FlushBindingSet(list);
        current = list->currentBindingSet;
    }
    int32_t n = colourCount;
    if (current != nullptr) {
        for (int32_t i = current->count - 1; i >= 0; --i) {
            if (current->Slots()[i].render.resource != nullptr) {
                if (i + 1 > n) n = i + 1;
                break;
            }
        }
    }
    XQTARGETSET* set = XQDisplayList_NewTargetSet(list, n, fileHash, line);
    if (set == nullptr) return nullptr;
    set->flags |= XQTARGETSET_BINDING;
    if (current != nullptr) {
        // A copy keeps the depth direction of the set it was made from.
        set->flags |= current->flags & XQTARGETSET_REVERSED_DEPTH;
        const int32_t copy = current->count < n ? current->count : n;
        for (int32_t i = 0; i < copy; ++i) {
            set->Slots()[i].render = current->Slots()[i].render;
            SetLoad(&set->Slots()[i].render, XQVIEW_LOAD_KEEP);
        }
        set->depth = current->depth;
        SetLoad(&set->depth, XQVIEW_LOAD_KEEP);
        SetStencilLoad(&set->depth, XQVIEW_STENCIL_KEEP);
    }
    list->stateDirty = 1;
    list->currentBindingSet = set;
    return set;
}

void XQDisplayList_FlushBindingSet(XQDISPLAYLIST* list) {
    void* vertexBuffers = list->vertexBufferSet;
    void* indexBuffer = list->indexBuffer;
    list->vertexBufferSet = nullptr;
    list->indexBuffer = nullptr;
    XQDisplayList_EndTargetSet(list);
    XQDisplayList_EndTransitionGroup(list);
    XQTARGETSET* set = list->currentBindingSet;
    if (set == nullptr || (set->flags & XQTARGETSET_BEGUN) != 0) {
        set = XQDisplayList_NewBindingSet(list, 1, set != nullptr ? set->file_hash : kFileHash,
                                          set != nullptr ? set->line : __LINE__);
    }
    if (set != nullptr) {
        bool bound = set->depth.resource != nullptr;
        for (int32_t i = 0; i < set->count && !bound; ++i) bound = set->Slots()[i].render.resource != nullptr;
        if (!bound) {
            // Nothing bound: the pass draws into the screen.
            XQTargetSet_SetColorView(set, XQScreen_GetFrameBufferTexture(0), 0, 1, XQSTATE_DEFAULT, 0, 0, 0);
            XQTargetSet_SetDepthView(set, XQScreen_GetDepthBufferTexture(), 1, XQSTATE_DEFAULT, 0);
        }
        XQDisplayList_BeginTargetSet(list, set);
    }
    list->vertexBufferSet = vertexBuffers;
    list->indexBuffer = indexBuffer;
    if (vertexBuffers != nullptr || indexBuffer != nullptr) list->stateDirty = 1;
}

void XQDisplayList_BeginTargetSet(XQDISPLAYLIST* list, XQTARGETSET* s) {
    XQTARGETSET* binding = list->currentBindingSet;
    if ((s->flags & XQTARGETSET_BINDING) == 0 && binding != nullptr &&
        (binding->flags & (XQTARGETSET_LOAD_PENDING | XQTARGETSET_BEGUN)) == XQTARGETSET_LOAD_PENDING) {
        XQDisplayList_FlushBindingSet(list);
    }
    XQDisplayList_EndTargetSet(list);
    XQDisplayList_EndTransitionGroup(list);
    if ((s->flags & XQTARGETSET_FOLLOW_DEPTH) != 0 && XQDisplayList_HasView(list)) {
        const bool listReversed = list->view.viewport.min.z > list->view.viewport.max.z;
        if (listReversed != (Reversed(s) != 0)) XQDisplayList_CopyView(list, &list->view, s);
    }
    if ((s->flags & XQTARGETSET_BINDING) == 0) list->scissorActive = 0;
    list->rectangleDirty = 1;
    list->stateDirty = 1;
    list->cachedPrograms[0] = list->cachedPrograms[1] = nullptr;
    list->cachedConstants[0] = list->cachedConstants[1] = nullptr;

    XQTARGET_SLOT* slots = s->Slots();
    while (s->count > 0 && slots[s->count - 1].render.resource == nullptr) --s->count;
    const int reversed = Reversed(s);
    for (int32_t i = 0; i < s->count; ++i)
        XQDisplayList_FinishView(list, &slots[i].render, XQVIEW_KIND_COLOR, reversed);
    XQDisplayList_FinishView(list, &s->depth, XQVIEW_KIND_DEPTH, reversed);
    if ((s->flags & XQTARGETSET_BINDING) == 0) {
        for (int32_t i = 0; i < s->count; ++i) {
            XQTARGET_SLOT& slot = slots[i];
            if (slot.render.resource == nullptr || slot.resolve.resource == nullptr) continue;
            SetLoad(&slot.resolve, 0);
            XQDisplayList_FinishView(list, &slot.resolve, XQVIEW_KIND_RESOLVE, reversed);
            if (slot.resolve_material != nullptr ||
                (XQRenderTarget_CanResolve(&slot.render, &slot.resolve) == 0 &&
                 (slot.resolve_material = GetResolveMaterial(slot.render.resource)) != nullptr)) {
                // Resolved by a draw at pass end: the render texture ends readable.
                XQResourceView_SetStates(&slot.render, XQResourceView_GetDuringState(&slot.render), XQSTATE_DEFAULT);
                slot.render.flags = (slot.render.flags | XQVIEW_END_STATE) & ~XQVIEW_END_ACTION;
            } else {
                XQDisplayList_StampView(list, &slot.resolve, reversed, 1, 0);
            }
        }
    }
    list->openTargetSet = s;
    s->flags |= XQTARGETSET_BEGUN;
    s->owner_id = list->id;
    for (int32_t i = 0; i < s->count; ++i) XQDisplayList_StampView(list, &slots[i].render, reversed, 1, 0);
    XQDisplayList_StampView(list, &s->depth, reversed, 1, 0);
    StampStencil(list, &s->depth, reversed, 1);
    XQDisplayList_RecordPointerCommand(list, DLCMD_SET_TARGETS, s);
}

void XQDisplayList_EndTargetSet(XQDISPLAYLIST* list) {
    XQTARGETSET* s = list->openTargetSet;
    if (s == nullptr) return;
    list->openTargetSet = nullptr;
    const int reversed = Reversed(s);
    XQTARGET_SLOT* slots = s->Slots();
    for (int32_t i = 0; i < s->count; ++i) {
        XQTARGET_SLOT& slot = slots[i];
        XQDisplayList_StampView(list, &slot.render, reversed, 0, 0);
        if (slot.resolve.resource != nullptr && slot.resolve_material == nullptr &&
            XQRenderTarget_CanResolve(&slot.render, &slot.resolve) != 0) {
            if ((slot.render.flags & (XQVIEW_END_STATE | XQVIEW_END_ACTION)) == 0) {
                XQResourceView_SetStates(&slot.render, XQResourceView_GetDuringState(&slot.render), 4);
            }
            XQDisplayList_StampView(list, &slot.resolve, reversed, 0, 0);
        }
    }
    XQDisplayList_StampView(list, &s->depth, reversed, 0, 0);
    StampStencil(list, &s->depth, reversed, 0);
    XQDisplayList_RecordPointerCommand(list, DLCMD_RESOLVE_TARGETS, s);
    XQDisplayList_ResolveRenderTargets(list, s);
}

int XQRenderTarget_CanResolve(const XQRESOURCE_VIEW* colour, const XQRESOURCE_VIEW* resolve) {
    const XQTEXTURE* src = colour->resource;
    const XQTEXTURE* dst = resolve->resource;
    if (src == nullptr || dst == nullptr) return 0;
    const bool multisampled = XQTexture_GetSampleCount(src) > 1 || XQTexture_GetSampleQuality(src) != 0;
    if (!multisampled || (src->flags & XQTEXTURE_FLAG_30) != 0) return 0;
    if (XQTexture_GetSampleCount(dst) > 1 || XQTexture_GetSampleQuality(dst) != 0) return 0;
    const int32_t a = static_cast<int32_t>(XQTexture_GetFormat(src));
    const int32_t b = static_cast<int32_t>(XQTexture_GetFormat(dst));
    if ((XQFormat_GetInfo(a).family & 0x3FFu) != (XQFormat_GetInfo(b).family & 0x3FFu)) return 0;
    return XQView_GetWidth(colour) == XQView_GetWidth(resolve) && XQView_GetHeight(colour) == XQView_GetHeight(resolve)
               ? 1
               : 0;
}

void XQDisplayList_ResolveRenderTargets(XQDISPLAYLIST* list, XQTARGETSET* s) {
    void* const savedPrograms[2] = {list->cachedPrograms[0], list->cachedPrograms[1]};
    void* const savedTransform = list->objectTransform;
    const XQVIEWPORT_RECT savedRect = list->viewportRect;
    const uint8_t savedActive = list->rectangleActive;

    for (XQGROUP_ENTRY* e = s->written; e != nullptr; e = e->next) {
        XQDisplayList_StampView(list, &e->view, 0, 0, 0);
    }
    bool generated = false;
    XQTARGET_SLOT* slots = s->Slots();
    for (int32_t i = 0; i < s->count; ++i) {
        XQTARGET_SLOT& slot = slots[i];
        if (slot.render.resource == nullptr) continue;
        XQRESOURCE_VIEW* mipView = &slot.render;
        bool resolved = false;
        if (slot.resolve.resource != nullptr) {
            if (slot.resolve_material != nullptr) {
                // The material layer draws the resolve; the render texture is left readable.
                resolved = true;
                mipView = nullptr;
            } else if (XQRenderTarget_CanResolve(&slot.render, &slot.resolve) != 0) {
                // The hardware resolve runs with the pass: nothing to record.
                mipView = &slot.resolve;
            } else {
                // A pair the hardware cannot resolve is copied; the copy's destination rebuilds
                // its own mips when the resolve view asks for it.
                XQCOPY_REQUEST request;
                XQCopyRequest_Init(&request, slot.render.resource, slot.render.first_slice,
                                   XQResourceView_GetFirstMip(&slot.render), nullptr, slot.resolve.resource, 0,
                                   slot.resolve.first_slice, XQResourceView_GetFirstMip(&slot.resolve), nullptr);
                XQDisplayList_RecordCopy(list, &request);
                mipView = &slot.resolve;
                resolved = true;
            }
        }
        if (mipView != nullptr && (mipView->states & XQVIEW_REGENERATE_MIPS) != 0) {
            mipView->states &= ~XQVIEW_REGENERATE_MIPS;
            XQTexture_GenerateMips(list, mipView->resource, slot.mip_material, mipView->first_slice,
                                   mipView->last_slice, static_cast<int32_t>(XQResourceView_GetFirstMip(mipView)) + 1,
                                   0x7FFFFFFF);
            generated = true;
        }
        if (resolved) {
            std::memset(&slot.resolve, 0, sizeof(slot.resolve));
            slot.resolve.flags = XQVIEW_KIND_RESOLVE;
        }
    }
    if (generated) {
        XQDisplayList_SetViewportRect(list, savedActive != 0 ? &savedRect : nullptr);
        if (list->cachedPrograms[0] != savedPrograms[0] || list->cachedPrograms[1] != savedPrograms[1] ||
            list->objectTransform != savedTransform) {
            list->stateDirty = 1;
        }
        list->cachedPrograms[0] = savedPrograms[0];
        list->cachedPrograms[1] = savedPrograms[1];
        list->objectTransform = savedTransform;
    }
}

void XQTexture_SetGenerateMipsHook(XQGENERATE_MIPS_FN hook) { g_generateMips = hook; }

void XQTexture_GenerateMips(XQDISPLAYLIST* list, XQTEXTURE* texture, void* material, int32_t firstSlice,
                            int32_t lastSlice, int32_t firstMip, int32_t lastMip) {
    if (texture == nullptr) return;
    const int32_t slices = XQTexture_GetArraySize(texture);
    const int32_t mips = XQTexture_GetMipCount(texture);
    if (lastSlice < 0 || lastSlice >= slices) lastSlice = slices - 1;
    if (firstSlice < 0) firstSlice = 0;
    if (lastMip < 0 || lastMip >= mips) lastMip = mips - 1;
    if (firstMip < 1) firstMip = 1;
    if (firstSlice > lastSlice || firstMip > lastMip) return;
    if (g_generateMips != nullptr) g_generateMips(list, texture, material, firstSlice, lastSlice, firstMip, lastMip);
}

// ---------------------------------------------------------------------------------------------
// Draw state around passes.

void XQDisplayList_ClearDrawState(XQDISPLAYLIST* list) {
    list->vertexDescription = list->vertexBufferSet = list->indexBuffer = list->objectTransform = nullptr;
    list->recordedVertexDescription = list->recordedVertexBufferSet = nullptr;
    list->recordedIndexBuffer = list->recordedObjectTransform = nullptr;
}

void XQDisplayList_ResetDrawState(XQDISPLAYLIST* list) {
    list->cachedPrograms[0] = list->cachedPrograms[1] = nullptr;
    list->cachedConstants[0] = list->cachedConstants[1] = nullptr;
    list->recordedVertexDescription = list->recordedVertexBufferSet = nullptr;
    list->recordedIndexBuffer = list->recordedObjectTransform = nullptr;
    list->stateDirty = 1;
}

void XQDisplayList_PrepareDirectDraw(XQDISPLAYLIST* list) {
    const XQTARGETSET* open = list->openTargetSet;
    const XQTARGETSET* binding = list->currentBindingSet;
    if (open == nullptr || (open->flags & XQTARGETSET_COPY_FOLDED) != 0 ||
        ((open->flags & XQTARGETSET_BINDING) != 0 && binding != nullptr && (binding->flags & XQTARGETSET_BEGUN) == 0)) {
        XQDisplayList_FlushBindingSet(list);
    }
    list->directDraw = 1;
    list->vertexBufferSet = list->indexBuffer = nullptr;
    list->recordedVertexBufferSet = list->recordedIndexBuffer = nullptr;
    if (list->stateDirty != 0 || list->constantsDirty != 0) XQDisplayList_FlushState(list, 0);
    list->cachedPrograms[0] = list->cachedPrograms[1] = nullptr;
}

void XQDisplayList_FlushPendingClears(XQDISPLAYLIST* list) {
    XQTARGETSET* t = ClearTarget(list);
    if (t == nullptr) return;
    int32_t first = -1, last = -1;
    bool pending = false;
    const uint32_t pendingBits = XQTEXTURE_WORD_C_PENDING_CLEAR | XQTEXTURE_WORD_C_PENDING_STENCIL_CLEAR;
    for (int32_t i = 0; i < t->count; ++i) {
        const XQTEXTURE* tex = t->Slots()[i].render.resource;
        if (tex == nullptr) continue;
        if (first < 0) first = i;
        last = i;
        pending = pending || (tex->word_c & pendingBits) != 0;
    }
    XQTEXTURE* depth = t->depth.resource;
    pending = pending || (depth != nullptr && (depth->word_c & pendingBits) != 0);
    XQTARGETSET* binding = list->currentBindingSet;
    if (binding == nullptr || (binding->flags & XQTARGETSET_BEGUN) == 0) {
        if ((binding != nullptr && (binding->flags & XQTARGETSET_LOAD_PENDING) != 0) || pending) {
            XQDisplayList_FlushBindingSet(list);
        }
        return;
    }
    if (!pending) return;
    XQCLEAR_DESC d{};
    if (first >= 0) {
        d.flags |=
            static_cast<uint32_t>(first) | (static_cast<uint32_t>(last - first + 1 > 4 ? 4 : last - first + 1) << 4);
        for (int32_t i = first; i <= last; ++i) {
            if (XQTEXTURE* tex = t->Slots()[i].render.resource) tex->word_c &= ~pendingBits;
        }
    }
    if (depth != nullptr) {
        if ((depth->word_c & XQTEXTURE_WORD_C_PENDING_CLEAR) != 0) d.flags |= XQCLEAR_DEPTH;
        if ((depth->word_c & XQTEXTURE_WORD_C_PENDING_STENCIL_CLEAR) != 0) d.flags |= XQCLEAR_STENCIL;
        depth->word_c &= ~pendingBits;
    }
    d.depth = Reversed(t) != 0 ? 0.0f : 1.0f;
    const uint8_t scissor = list->scissorActive;
    list->scissorActive = 0;
    XQDisplayList_ClearWithDesc(list, &d);
    list->scissorActive = scissor;
}

// ---------------------------------------------------------------------------------------------
// Clears.

const XQCLEAR_DESC XQCLEAR_DEFAULT_DESC = {0x610u, 1.0f, {}, {}};

const float* XQColor_GetSrgbToLinearTable() {
    static const struct Table {
        float v[256];
        Table() {
            for (int i = 0; i < 256; ++i) {
                const double c = i / 255.0;
                v[i] = static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
            }
        }
    } table;
    return table.v;
}

void XQDisplayList_ClearWithDesc(XQDISPLAYLIST* list, const XQCLEAR_DESC* description) {
    const XQCLEAR_DESC* d = description != nullptr ? description : &XQCLEAR_DEFAULT_DESC;
    const uint32_t first = XQClearDesc_FirstSlot(d);
    const uint32_t count = XQClearDesc_SlotCount(d);
    if (count == 0 && (d->flags & (XQCLEAR_DEPTH | XQCLEAR_STENCIL)) == 0) return;
    XQTARGETSET* t = ClearTarget(list);
    if (t == nullptr) return;

    // A scissored clear is partial when the rectangle falls short of the target on either axis.
    bool partial = false;
    uint32_t w = 0, h = 0;
    if (list->scissorActive != 0 && XQTargetSet_GetExtent(t, &w, &h, nullptr)) {
        const uint32_t x = list->scissor[0], y = list->scissor[1];
        const uint32_t sw = list->scissor[2], sh = list->scissor[3];
        partial = x != 0 || x + sw < w || y != 0 || y + sh < h;
    }
    const bool begun = (t->flags & XQTARGETSET_BEGUN) != 0;
    if (!partial && (d->flags & XQCLEAR_POSTPONE_ZERO) != 0 && !begun) {
        bool zero = true;
        for (uint32_t i = 0; i < count && i < 4 && zero; ++i) zero = AllZero(d->colors[i]);
        if (zero) {
            for (uint32_t i = first; i < first + count && static_cast<int32_t>(i) < t->count; ++i) {
                if (XQTEXTURE* tex = t->Slots()[i].render.resource) tex->word_c |= XQTEXTURE_WORD_C_PENDING_CLEAR;
            }
            if (XQTEXTURE* depth = t->depth.resource) {
                if ((d->flags & XQCLEAR_DEPTH) != 0) depth->word_c |= XQTEXTURE_WORD_C_PENDING_CLEAR;
                if ((d->flags & XQCLEAR_STENCIL) != 0) depth->word_c |= XQTEXTURE_WORD_C_PENDING_STENCIL_CLEAR;
            }
            return;
        }
    }
    const bool useCommand = XQScreen_IsDx12() ? (!begun && !partial) : !partial;
    if (begun && useCommand && (t->flags & XQTARGETSET_COPY_FOLDED) == 0) {
        ++list->clearCount;
        if (list->stateDirty != 0 || list->constantsDirty != 0) XQDisplayList_FlushState(list, 0);
        auto* copy = static_cast<XQCLEAR_DESC*>(
            XQDisplayList_Alloc(list->dataMemory, sizeof(XQCLEAR_DESC), 16, 0, kFileHash, __LINE__));
        if (copy == nullptr) return;
        std::memcpy(copy, d, sizeof(XQCLEAR_DESC));
        XQDisplayList_RecordPointerCommand(list, DLCMD_CLEAR_TARGETS, copy);
        return;
    }
    if (begun || !useCommand || partial) {
        XQDisplayList_ClearByDraw(list, t, d, 1);
        return;
    }
    // The set has not begun: the clear becomes its load actions.
    for (uint32_t i = first; i < first + count && static_cast<int32_t>(i) < t->count; ++i) {
        XQRESOURCE_VIEW* v = &t->Slots()[i].render;
        if (v->resource == nullptr) break;
        t->flags |= XQTARGETSET_LOAD_PENDING;
        SetLoad(v, (d->flags & XQCLEAR_COLOR_DONT_CARE) != 0 ? 0u : XQVIEW_LOAD_CLEAR);
        const float* c = d->colors[(i - first) & 3u];
        for (int k = 0; k < 4; ++k) {
            if (IsIntegerFormat(v->resource)) {
                v->clear.i[k] = static_cast<int32_t>(std::lrintf(c[k]));
            } else {
                v->clear.f[k] = c[k];
            }
        }
    }
    if (t->depth.resource != nullptr) {
        if ((d->flags & XQCLEAR_DEPTH) != 0) {
            t->flags |= XQTARGETSET_LOAD_PENDING;
            SetLoad(&t->depth, (d->flags & XQCLEAR_DEPTH_DONT_CARE) != 0 ? 0u : XQVIEW_LOAD_CLEAR);
            t->depth.clear.f[0] = d->depth;
        }
        if ((d->flags & XQCLEAR_STENCIL) != 0) {
            t->flags |= XQTARGETSET_LOAD_PENDING;
            SetStencilLoad(&t->depth, (d->flags & XQCLEAR_STENCIL_DONT_CARE) != 0 ? 0u : XQVIEW_STENCIL_CLEAR);
            t->depth.clear.u[1] = XQClearDesc_Stencil(d);
        }
    }
}

void XQDisplayList_Clear(XQDISPLAYLIST* list, float depth, int clearDepth, uint32_t stencil, int clearStencil,
                         uint32_t packed, int clearColour) {
    XQCLEAR_DESC d{};
    d.flags = (clearColour != 0 ? 1u << 4 : 0u) | (clearDepth != 0 ? XQCLEAR_DEPTH : 0u) |
              (clearStencil != 0 ? XQCLEAR_STENCIL : 0u) | ((stencil & 0xFFu) << 24);
    d.depth = depth;
    bool srgb = false;
    if (clearColour != 0) {
        const XQTARGETSET* t = ClearTarget(list);
        if (t != nullptr && t->count > 0 && t->Slots()[0].render.resource != nullptr) {
            srgb = (XQTexture_GetColorSpace(t->Slots()[0].render.resource) & 6u) == 0;
        }
    }
    const float* table = XQColor_GetSrgbToLinearTable();
    for (int k = 0; k < 3; ++k) {
        const uint32_t byte = (packed >> (8 * k)) & 0xFFu;
        d.colors[0][k] = srgb ? table[byte] : static_cast<float>(byte) / 255.0f;
    }
    d.colors[0][3] = static_cast<float>(packed >> 24) / 255.0f;
    XQDisplayList_ClearWithDesc(list, &d);
}

void XQDisplayList_ClearTargets(XQDISPLAYLIST* list, float depth, int clearDepth, uint32_t stencil, int clearStencil,
                                const float (*colours)[4], uint32_t firstSlot, uint32_t count) {
    XQCLEAR_DESC d{};
    if (colours == nullptr || count > 4) count = colours == nullptr ? 0 : 4;
    d.flags = (firstSlot & 0xFu) | (count << 4) | (clearDepth != 0 ? XQCLEAR_DEPTH : 0u) |
              (clearStencil != 0 ? XQCLEAR_STENCIL : 0u) | ((stencil & 0xFFu) << 24);
    d.depth = depth;
    for (uint32_t i = 0; i < count; ++i) std::memcpy(d.colors[i], colours[i], sizeof(d.colors[i]));
    XQDisplayList_ClearWithDesc(list, &d);
}

void XQDisplayList_ClearDepthStencilTexture(XQDISPLAYLIST* list, XQTEXTURE* texture, float depth, uint32_t stencil,
                                            int clearDepth, int clearStencil, int32_t firstSlice, int32_t lastSlice,
                                            int32_t firstMip, int32_t lastMip) {
    if (texture == nullptr) return;
    if (!HasStencil(texture)) clearStencil = 0;
    if (clearDepth == 0 && clearStencil == 0) return;
    Clamp(&firstSlice, &lastSlice, XQTexture_GetArraySize(texture));
    Clamp(&firstMip, &lastMip, XQTexture_GetMipCount(texture));
    const XQTARGETSET* binding = list->currentBindingSet;
    if (binding != nullptr && binding->depth.resource == texture && binding->depth.first_slice == firstSlice &&
        binding->depth.last_slice == lastSlice &&
        static_cast<int32_t>(XQResourceView_GetFirstMip(&binding->depth)) == firstMip &&
        static_cast<int32_t>(XQResourceView_GetLastMip(&binding->depth)) == lastMip) {
        XQCLEAR_DESC d{};
        d.flags = (clearDepth != 0 ? XQCLEAR_DEPTH : 0u) | (clearStencil != 0 ? XQCLEAR_STENCIL : 0u) |
                  ((stencil & 0xFFu) << 24);
        d.depth = depth;
        XQDisplayList_ClearWithDesc(list, &d);
        return;
    }
    for (int32_t slice = firstSlice; slice <= lastSlice; ++slice) {
        for (int32_t mip = firstMip; mip <= lastMip; ++mip) {
            XQTARGETSET* set = XQDisplayList_NewTargetSet(list, 0, kFileHash, __LINE__);
            if (set == nullptr) return;
            XQRESOURCE_VIEW* v = &set->depth;
            v->resource = texture;
            v->flags = XQVIEW_KIND_DEPTH | (clearDepth != 0 ? XQVIEW_LOAD_CLEAR : XQVIEW_LOAD_KEEP) |
                       (clearStencil != 0 ? XQVIEW_STENCIL_CLEAR : XQVIEW_STENCIL_KEEP) | XQVIEW_END_STATE;
            XQResourceView_SetStates(v, XQSTATE_DEPTH_WRITE, XQSTATE_DEFAULT);
            XQResourceView_SetMips(v, static_cast<uint32_t>(mip), static_cast<uint32_t>(mip));
            v->first_slice = v->last_slice = slice;
            v->clear.f[0] = depth;
            v->clear.u[1] = stencil & 0xFFu;
            XQDisplayList_BeginTargetSet(list, set);
            XQDisplayList_EndTargetSet(list);
        }
    }
}

void XQDisplayList_ClearColorTexture(XQDISPLAYLIST* list, XQTEXTURE* texture, const float colour[4], int32_t firstSlice,
                                     int32_t firstMip, int32_t lastSlice, int32_t lastMip) {
    if (texture == nullptr) return;
    Clamp(&firstSlice, &lastSlice, XQTexture_GetArraySize(texture));
    Clamp(&firstMip, &lastMip, XQTexture_GetMipCount(texture));
    if (const XQTARGETSET* t = ClearTarget(list)) {
        for (int32_t i = 0; i < t->count; ++i) {
            const XQRESOURCE_VIEW& v = t->Slots()[i].render;
            if (v.resource == texture && v.first_slice == firstSlice && v.last_slice == lastSlice &&
                static_cast<int32_t>(XQResourceView_GetFirstMip(&v)) == firstMip &&
                static_cast<int32_t>(XQResourceView_GetLastMip(&v)) == lastMip) {
                XQCLEAR_DESC d{};
                d.flags = static_cast<uint32_t>(i & 0xF) | (1u << 4);
                std::memcpy(d.colors[0], colour, sizeof(d.colors[0]));
                XQDisplayList_ClearWithDesc(list, &d);
                return;
            }
        }
    }
    for (int32_t slice = firstSlice; slice <= lastSlice; ++slice) {
        for (int32_t mip = firstMip; mip <= lastMip; ++mip) {
            XQTARGETSET* set = XQDisplayList_NewTargetSet(list, 1, kFileHash, __LINE__);
            if (set == nullptr) return;
            XQTargetSet_SetColorView(set, texture, 0, 2, XQSTATE_DEFAULT, slice, static_cast<uint32_t>(mip), 0);
            std::memcpy(set->Slots()[0].render.clear.f, colour, sizeof(float) * 4);
            XQDisplayList_BeginTargetSet(list, set);
            XQDisplayList_EndTargetSet(list);
        }
    }
}

void XQDisplayList_ClearUnorderedAccess(XQDISPLAYLIST* list, XQTEXTURE* resource, const uint32_t value[4],
                                        int32_t firstSlice, int32_t firstMip, int32_t lastSlice, int32_t lastMip) {
    if (resource == nullptr) return;
    void* groupMemory = XQDisplayList_Alloc(list->dataMemory, sizeof(XQTRANSITIONGROUP), 16, 1, kFileHash, __LINE__);
    XQGROUP_ENTRY* entry = XQDisplayList_NewGroupEntry(list);
    if (groupMemory == nullptr || entry == nullptr) return;
    auto* group = new (groupMemory) XQTRANSITIONGROUP();
    group->file_hash = kFileHash;
    group->line = __LINE__;
    XQDisplayList_BeginTransitionGroup(list, group);
    XQRESOURCE_VIEW* v = &entry->view;
    v->resource = resource;
    v->flags = XQVIEW_LOAD_CLEAR | XQVIEW_END_STATE;
    XQResourceView_SetMips(v, static_cast<uint32_t>(firstMip < 0 ? 0 : firstMip),
                           static_cast<uint32_t>(lastMip < 0 ? 15 : lastMip));
    XQResourceView_SetStates(v, XQSTATE_UNORDERED_ACCESS, XQSTATE_DEFAULT);
    v->first_slice = firstSlice < 0 ? 0 : firstSlice;
    v->last_slice = lastSlice < 0 ? XQVIEW_ALL_SLICES : lastSlice;
    std::memcpy(v->clear.u, value, sizeof(v->clear.u));
    XQDisplayList_AddGroupView(list, group, entry);
    XQDisplayList_EndTransitionGroup(list);
}

void XQDisplayList_SetClearDrawHook(XQCLEAR_DRAW_FN hook) { g_clearDraw = hook; }

int XQDisplayList_ClearByDraw(XQDISPLAYLIST* list, XQTARGETSET* t, const XQCLEAR_DESC* d, int keepState) {
    XQCLEAR_DRAW draw{};
    draw.set = t;
    bool clearDepth = false, clearStencil = false;
    XQTARGET_SLOT* slots = t->Slots();
    if (d != nullptr) {
        const uint32_t count = XQClearDesc_SlotCount(d);
        const uint32_t limit = t->count >= 32 ? 0xFFFFFFFFu : (1u << t->count) - 1u;
        draw.colourMask = (count >= 32 ? 0xFFFFFFFFu : ((1u << count) - 1u)) << XQClearDesc_FirstSlot(d);
        draw.colourMask &= limit;
        clearDepth = (d->flags & XQCLEAR_DEPTH) != 0;
        clearStencil = (d->flags & XQCLEAR_STENCIL) != 0;
        draw.stencilReference = XQClearDesc_Stencil(d);
        draw.depth = d->depth;
    } else {
        // The clears pending as load actions of the set are taken over by the draw.
        if ((t->depth.flags & XQVIEW_LOAD_MASK) == XQVIEW_LOAD_CLEAR) {
            clearDepth = true;
            SetLoad(&t->depth, XQVIEW_LOAD_KEEP);
        }
        if ((t->depth.flags & XQVIEW_STENCIL_MASK) == XQVIEW_STENCIL_CLEAR) {
            clearStencil = true;
            SetStencilLoad(&t->depth, XQVIEW_STENCIL_KEEP);
        }
        for (int32_t i = 0; i < t->count && i < 32; ++i) {
            if ((slots[i].render.flags & XQVIEW_LOAD_MASK) == XQVIEW_LOAD_CLEAR) {
                draw.colourMask |= 1u << i;
                SetLoad(&slots[i].render, XQVIEW_LOAD_KEEP);
            }
        }
        draw.stencilReference = t->depth.clear.u[1] & 0xFFu;
        draw.depth = t->depth.clear.f[0];
    }
    const uint32_t depthState = XQResourceView_GetDuringState(&t->depth);
    if (t->depth.resource == nullptr || depthState < 6 || depthState > 9) clearDepth = clearStencil = false;
    if (t->depth.resource != nullptr && !HasStencil(t->depth.resource)) clearStencil = false;
    for (int32_t i = 0; i < t->count && i < 32; ++i) {
        if (slots[i].render.resource == nullptr ||
            XQResourceView_GetDuringState(&slots[i].render) != XQSTATE_RENDER_TARGET) {
            draw.colourMask &= ~(1u << i);
        }
    }
    draw.colourMask &= 0xFFu;  // the material has eight outputs
    if (draw.colourMask == 0 && !clearDepth && !clearStencil) return 0;
    for (uint32_t i = 0; i < 8; ++i) {
        if ((draw.colourMask & (1u << i)) == 0) continue;
        draw.targets = i + 1;
        const XQRESOURCE_VIEW& v = slots[i].render;
        if (d != nullptr && i >= XQClearDesc_FirstSlot(d) && i - XQClearDesc_FirstSlot(d) < 4) {
            const float* c = d->colors[i - XQClearDesc_FirstSlot(d)];
            for (int k = 0; k < 4; ++k) {
                if (IsIntegerFormat(v.resource)) {
                    draw.colours[i].i[k] = static_cast<int32_t>(std::lrintf(c[k]));
                } else {
                    draw.colours[i].f[k] = c[k];
                }
            }
        } else {
            std::memcpy(&draw.colours[i], &v.clear, sizeof(draw.colours[i]));
        }
    }
    draw.depthWrite = clearDepth ? 1 : 0;
    draw.stencilWrite = clearStencil ? 1 : 0;

    // The material draw makes its own full-target view current; the caller's comes back after.
    XQVIEW savedView;
    std::memcpy(static_cast<void*>(&savedView), &list->view, sizeof(XQVIEW));
    const int32_t savedUploads = list->pendingViewUploads;
    void* const savedTransform = list->objectTransform;
    void* const savedVertices = list->vertexBufferSet;
    void* const savedIndices = list->indexBuffer;
    void* const savedConstants[2] = {list->cachedConstants[0], list->cachedConstants[1]};
    if (keepState == 0 && list->scissorActive != 0) {
        list->rectangleDirty = 1;
        list->scissorActive = 0;
    }
    if (g_clearDraw != nullptr) g_clearDraw(list, &draw);
    if (list->objectTransform != savedTransform || list->vertexBufferSet != savedVertices ||
        list->indexBuffer != savedIndices || list->cachedConstants[0] != savedConstants[0] ||
        list->cachedConstants[1] != savedConstants[1]) {
        list->stateDirty = 1;
    }
    if (std::memcmp(&list->view, &savedView, sizeof(XQVIEW)) != 0) {
        // Made current again, so its constants are written before the next draw.
        list->pendingViewUploads = savedUploads;
        XQDisplayList_CopyView(list, &savedView, nullptr);
    }
    list->objectTransform = savedTransform;
    list->vertexBufferSet = savedVertices;
    list->indexBuffer = savedIndices;
    list->cachedConstants[0] = savedConstants[0];
    list->cachedConstants[1] = savedConstants[1];
    return 1;
}
