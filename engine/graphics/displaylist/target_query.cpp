#include "engine/graphics/displaylist/target_query.h"

#include <cstring>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/texture/texture_record.h"

XQTARGETSET* XQDisplayList_GetActiveTargetSet(const XQDISPLAYLIST* list) {
    XQTARGETSET* open = list->openTargetSet;
    if (open != nullptr && (open->flags & XQTARGETSET_BINDING) == 0) return open;
    if (list->currentBindingSet != nullptr) return list->currentBindingSet;
    return open;
}

XQRESOURCE_VIEW* XQDisplayList_GetTargetSlot(const XQDISPLAYLIST* list, int32_t slot) {
    XQTARGETSET* set = XQDisplayList_GetActiveTargetSet(list);
    if (set == nullptr) return nullptr;
    XQRESOURCE_VIEW* view = nullptr;
    if (slot == 8) {
        view = &set->depth;
    } else if (slot >= 0 && slot < set->count && slot < 8) {
        view = &set->Slots()[slot].render;
    }
    return view != nullptr && view->resource != nullptr ? view : nullptr;
}

XQTEXTURE* XQDisplayList_GetRenderTarget(const XQDISPLAYLIST* list, int32_t slot, int32_t* depthSlice,
                                         int32_t* arraySlice, int32_t* mip) {
    const XQRESOURCE_VIEW* view = XQDisplayList_GetTargetSlot(list, slot);
    XQTEXTURE* texture = view != nullptr ? view->resource : nullptr;
    const bool volume = texture != nullptr && XQTexture_GetDepth(texture) > 1;
    if (depthSlice != nullptr) *depthSlice = texture != nullptr && volume ? view->first_slice : 0;
    if (arraySlice != nullptr) *arraySlice = texture != nullptr && !volume ? view->first_slice : 0;
    if (mip != nullptr) *mip = texture != nullptr ? static_cast<int32_t>(XQResourceView_GetFirstMip(view)) : 0;
    return texture;
}

void XQDisplayList_CopyTargetsToDesc(const XQTARGETSET* set, XQRENDERTARGET_DESC* out) {
    std::memset(out, 0, sizeof(*out));
    for (int32_t slot = 0; slot < 9; ++slot) {
        const XQRESOURCE_VIEW* view = slot == 8           ? &set->depth
                                      : slot < set->count ? &set->Slots()[slot].render
                                                          : nullptr;
        if (view == nullptr || view->resource == nullptr) continue;
        XQRENDERTARGET_DESC_SLOT& e = out->slots[slot];
        const uint32_t mip = XQResourceView_GetFirstMip(view);
        e.array_slice = static_cast<uint8_t>(view->first_slice);
        e.mip = static_cast<uint8_t>(mip);
        e.mask = 15;
        e.texture = view->resource;
        const uint32_t w = static_cast<uint32_t>(XQTexture_GetWidth(view->resource)) >> mip;
        const uint32_t h = static_cast<uint32_t>(XQTexture_GetHeight(view->resource)) >> mip;
        out->width = static_cast<uint16_t>(w > 0 ? w : 1);
        out->height = static_cast<uint16_t>(h > 0 ? h : 1);
        if (slot < 8) ++out->colour_count;
    }
}

void XQDisplayList_GetRenderTargets(const XQDISPLAYLIST* list, XQRENDERTARGET_DESC* out) {
    if (const XQTARGETSET* set = XQDisplayList_GetActiveTargetSet(list)) {
        XQDisplayList_CopyTargetsToDesc(set, out);
    } else {
        std::memset(out, 0, sizeof(*out));
    }
    out->rectangle_active = list->rectangleActive;
    out->rectangle = list->viewportRect;
}

uint8_t* XQDisplayList_RecordCallback(XQDISPLAYLIST* list, XQDISPLAYLIST_COMMAND_FN function, void* argument,
                                      uint32_t tag) {
    if (function == nullptr) return nullptr;
    return XQDisplayList_RecordCallback(list, DLCMD_CALLBACK, tag, function, argument);
}

void XQDisplayList_RunCallbackCommand(const uint8_t* command) {
    auto function = reinterpret_cast<XQDISPLAYLIST_COMMAND_FN>(XQDLCmd_Get<uint64_t>(command, 9));
    if (function != nullptr) function(reinterpret_cast<void*>(XQDLCmd_Get<uint64_t>(command, 17)));
}
