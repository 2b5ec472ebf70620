#include "engine/graphics/displaylist/render_target_binding.h"

#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/target_query.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/displaylist/view_binding.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint8_t kFrozen = XQTARGETSET_LOAD_PENDING | XQTARGETSET_BEGUN;

const XQRESOURCE_VIEW* SlotView(const XQTARGETSET* set, int32_t slot) {
    if (set == nullptr) return nullptr;
    if (slot == 8) return &set->depth;
    return slot >= 0 && slot < set->count ? &set->Slots()[slot].render : nullptr;
}

bool IsVolumeTexture(const XQTEXTURE* t) { return t != nullptr && XQTexture_GetDepth(t) > 1; }

}  // namespace

void XQDisplayList_SetRenderTarget(XQDISPLAYLIST* list, int32_t slot, XQTEXTURE* texture, int32_t depthSlice,
                                   int32_t arraySlice, uint32_t mip, uint32_t fileHash, int32_t line) {
    if (slot < 0 || slot > 8) return;
    XQDisplayList_CancelViewportRect(list);
    const int32_t slice = IsVolumeTexture(texture) ? depthSlice : arraySlice;
    mip &= 0xFu;
    const XQTARGETSET* active = XQDisplayList_GetActiveTargetSet(list);
    const XQRESOURCE_VIEW* bound = SlotView(active, slot);
    const bool isBound = bound != nullptr && bound->resource != nullptr;
    if (!isBound && texture == nullptr) return;
    XQTARGETSET* binding = list->currentBindingSet;
    if (isBound && bound->resource == texture && bound->first_slice == slice &&
        XQResourceView_GetFirstMip(bound) == mip &&
        (binding == nullptr || (binding->flags & XQTARGETSET_BEGUN) == 0 || binding == list->openTargetSet)) {
        return;
    }
    if (texture != nullptr) texture->last_use = list->id;
    int32_t n = binding != nullptr && binding->count > 1 ? binding->count : 1;
    if (texture != nullptr && slot < 8 && slot >= n) n = slot + 1;
    if (binding == nullptr || (binding->flags & kFrozen) != 0 || n > binding->count) {
        binding = XQDisplayList_NewBindingSet(list, n, fileHash, line);
        if (binding == nullptr) return;
    }
    if (slot == 8) {
        XQTargetSet_SetDepthView(binding, texture, 1, 0, slice);
    } else {
        XQTargetSet_SetColorView(binding, texture, slot, 1, 0, slice, mip, 0);
    }
}

void XQDisplayList_SetColorAndDepthTarget(XQDISPLAYLIST* list, XQTEXTURE* colour, XQTEXTURE* depth, int32_t depthSlice,
                                          int32_t arraySlice, uint32_t mip, uint32_t fileHash, int32_t line) {
    XQDisplayList_SetRenderTarget(list, 0, colour, depthSlice, arraySlice, mip, fileHash, line);
    for (int32_t slot = 1; slot < 8; ++slot) {
        const XQRESOURCE_VIEW* bound = SlotView(XQDisplayList_GetActiveTargetSet(list), slot);
        if (bound == nullptr || bound->resource == nullptr) continue;
        XQDisplayList_CancelViewportRect(list);
        XQTARGETSET* binding = list->currentBindingSet;
        if (binding == nullptr || (binding->flags & kFrozen) != 0) {
            const int32_t n = binding != nullptr && binding->count > 1 ? binding->count : 1;
            binding = XQDisplayList_NewBindingSet(list, n, fileHash, line);
            if (binding == nullptr) return;
        }
        XQTargetSet_SetColorView(binding, nullptr, slot, 0, 0, 0, 0, 0);
    }
    XQDisplayList_SetRenderTarget(list, 8, depth, depthSlice, arraySlice, mip, fileHash, line);
}

void XQDisplayList_SetRenderTargets(XQDISPLAYLIST* list, const XQRENDERTARGET_DESC* d) {
    if (d != nullptr) {
        for (int32_t slot = 0; slot < 9; ++slot) {
            const XQRENDERTARGET_DESC_SLOT& e = d->slots[slot];
            // A saved volume binding carries its slice in the array-slice byte: restoring it keeps
            // that slice whichever byte holds it.
            int32_t depthSlice = e.depth_slice;
            if (IsVolumeTexture(e.texture) && depthSlice == 0) depthSlice = e.array_slice;
            XQDisplayList_SetRenderTarget(list, slot, e.texture, depthSlice, e.array_slice, e.mip, 0, 0);
        }
        XQDisplayList_SetViewportRect(list, d->rectangle_active != 0 ? &d->rectangle : nullptr);
        return;
    }
    XQTARGETSET* binding = list->currentBindingSet;
    if (binding != nullptr && (binding->flags & kFrozen) == XQTARGETSET_LOAD_PENDING) {
        XQDisplayList_BeginTargetSet(list, binding);
    }
    XQDisplayList_EndTargetSet(list);
    XQDisplayList_CancelViewportRect(list);
    list->currentBindingSet = nullptr;
}
