#include "engine/graphics/displaylist/resource_view.h"

#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/target_query.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/format/binding_state.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqresourceview");

uint32_t BlockDepth(const XQTEXTURE* t) {
    const uint8_t bd = XQFormat_GetInfo(static_cast<int32_t>(XQTexture_GetFormat(t))).block_depth;
    return bd != 0 ? bd : 1;
}

uint32_t DepthSlicesOfMip(const XQTEXTURE* t, uint32_t mip) {
    const uint32_t bd = BlockDepth(t);
    const uint32_t slices = ((static_cast<uint32_t>(t->depth) >> mip) + bd - 1) / bd;
    return slices > 0 ? slices : 1;
}

bool IsVolume(const XQTEXTURE* t) { return XQTexture_GetKind(t) == XQRESOURCE_KIND_TEXTURE3D; }

void SetLoad(XQRESOURCE_VIEW* v, uint32_t load) { v->flags = (v->flags & ~XQVIEW_LOAD_MASK) | load; }

void SetDefaultClear(XQRESOURCE_VIEW* v, int reversedDepth) {
    std::memset(&v->clear, 0, sizeof(v->clear));
    if (XQResourceView_GetKind(v) == XQVIEW_KIND_DEPTH) v->clear.f[0] = reversedDepth != 0 ? 0.0f : 1.0f;
}

void Append(XQTRANSITIONGROUP* group, XQGROUP_ENTRY* entry) {
    entry->next = nullptr;
    entry->prev = group->tail;
    if (group->tail != nullptr) {
        group->tail->next = entry;
    } else {
        group->head = entry;
    }
    group->tail = entry;
}

}  // namespace

void XQResourceView_SetMips(XQRESOURCE_VIEW* v, uint32_t firstMip, uint32_t lastMip) {
    v->flags = (v->flags & ~(0xFFu << 11)) | ((firstMip & 0xFu) << 11) | ((lastMip & 0xFu) << 15);
}

void XQResourceView_SetStates(XQRESOURCE_VIEW* v, uint32_t during, uint32_t after) {
    v->states = (v->states & ~0x3FFu) | (during & 0x1Fu) | ((after & 0x1Fu) << 5);
}

uint32_t XQTexture_GetSubresourceIndex(const XQTEXTURE* t, uint32_t slice, uint32_t mip) {
    if (IsVolume(t)) {
        uint32_t index = slice;
        for (uint32_t m = 0; m < mip; ++m) index += DepthSlicesOfMip(t, m);
        return index;
    }
    return mip + slice * static_cast<uint32_t>(XQTexture_GetMipCount(t));
}

bool XQFormat_IsDepth(const XQTEXTURE* t) {
    const uint32_t f = XQTexture_GetFormat(t);
    return f == 20 || f == 40 || f == 45 || f == 55 || f == 118;
}

void XQDisplayList_StampView(XQDISPLAYLIST* list, XQRESOURCE_VIEW* view, int reversedDepth, int useDuring,
                             int stencilPlane) {
    XQTEXTURE* t = view->resource;
    if (t == nullptr) return;
    t->last_use = list->id;
    const uint32_t state = useDuring != 0 ? XQResourceView_GetDuringState(view) : XQResourceView_GetAfterState(view);
    const uint32_t n = XQTexture_GetSubresourceCount(t);
    if (t->subresource_states != nullptr && n != 0) {
        const uint32_t kind = XQResourceView_GetKind(view);
        const bool firstUseClears =
            (kind == XQVIEW_KIND_COLOR || kind == XQVIEW_KIND_DEPTH || kind == XQVIEW_KIND_GROUP) &&
            (t->flags & XQTEXTURE_FLAG_DISCARDABLE) != 0;
        const uint32_t planeOffset = stencilPlane != 0 ? n / 2 : 0;
        for (uint32_t mip = XQResourceView_GetFirstMip(view); mip <= XQResourceView_GetLastMip(view); ++mip) {
            for (int32_t slice = view->first_slice; slice <= view->last_slice && slice >= 0; ++slice) {
                const uint32_t index =
                    XQTexture_GetSubresourceIndex(t, static_cast<uint32_t>(slice), mip) + planeOffset;
                if (index >= n) continue;  // outside the array: nothing to stamp
                uint32_t* entry = &t->subresource_states[2 * index];
                if (entry[1] != list->id && firstUseClears) {
                    if (stencilPlane == 0 && (view->flags & XQVIEW_LOAD_MASK) == XQVIEW_LOAD_KEEP) {
                        SetLoad(view, XQVIEW_LOAD_CLEAR);
                        SetDefaultClear(view, reversedDepth);
                    } else if (stencilPlane != 0 && (view->flags & XQVIEW_STENCIL_MASK) == XQVIEW_STENCIL_KEEP) {
                        view->flags = (view->flags & ~XQVIEW_STENCIL_MASK) | XQVIEW_STENCIL_CLEAR;
                        view->clear.u[1] = 0;
                    }
                }
                entry[0] = state;
                entry[1] = list->id;
            }
        }
    }
    XQTexture_SetRecordedState(t, state);
}

void XQDisplayList_FinishView(XQDISPLAYLIST*, XQRESOURCE_VIEW* view, uint32_t kind, int reversedDepth) {
    XQTEXTURE* t = view->resource;
    if (t == nullptr) {
        std::memset(view, 0, sizeof(*view));
        view->flags = kind & 7u;
        return;
    }
    view->flags = (view->flags & ~7u) | (kind & 7u);
    if (!XQFormat_HasStencil(static_cast<int32_t>(XQTexture_GetFormat(t)))) view->flags &= ~0x780u;
    if ((t->word_c & XQTEXTURE_WORD_C_PENDING_CLEAR) != 0) {
        t->word_c &= ~XQTEXTURE_WORD_C_PENDING_CLEAR;
        if ((view->flags & XQVIEW_LOAD_MASK) == XQVIEW_LOAD_KEEP) {
            SetLoad(view, XQVIEW_LOAD_CLEAR);
            SetDefaultClear(view, reversedDepth);
        }
    }
    if ((t->word_c & XQTEXTURE_WORD_C_PENDING_STENCIL_CLEAR) != 0) {
        t->word_c &= ~XQTEXTURE_WORD_C_PENDING_STENCIL_CLEAR;
        if ((view->flags & XQVIEW_STENCIL_MASK) == XQVIEW_STENCIL_KEEP) {
            view->flags = (view->flags & ~XQVIEW_STENCIL_MASK) | XQVIEW_STENCIL_CLEAR;
            view->clear.u[1] = 0;
        }
    }
    if (XQResourceView_GetAfterState(view) == 0) {
        view->flags &= ~(XQVIEW_END_STATE | XQVIEW_END_ACTION | XQVIEW_STENCIL_END_MASK);
        XQResourceView_SetStates(view, XQResourceView_GetDuringState(view), XQResourceView_GetDuringState(view));
    }
    if (kind != XQVIEW_KIND_COPY_SOURCE && t == XQScreen_GetFrameBufferTexture(0)) {
        XQResourceView_SetStates(view, XQResourceView_GetDuringState(view), XQSTATE_PRESENT);
        view->flags = (view->flags | XQVIEW_END_STATE) & ~XQVIEW_END_ACTION;
    }
    const uint32_t mips = static_cast<uint32_t>(XQTexture_GetMipCount(t));
    const uint32_t first = XQResourceView_GetFirstMip(view);
    uint32_t last = XQResourceView_GetLastMip(view);
    if (last < first) last = first;
    if (last > mips - 1) last = mips - 1;
    int32_t limit;
    if (IsVolume(t)) {
        last = first;
        limit = static_cast<int32_t>(DepthSlicesOfMip(t, first)) - 1;
    } else {
        limit = XQTexture_GetArraySize(t) - 1;
    }
    XQResourceView_SetMips(view, first, last);
    int32_t lastSlice = view->last_slice < view->first_slice ? view->first_slice : view->last_slice;
    if (lastSlice > limit) lastSlice = limit;
    view->last_slice = lastSlice;
}

void XQDisplayList_FinishView(XQDISPLAYLIST* list, XQRESOURCE_VIEW* view, uint32_t kind) {
    const XQTARGETSET* set = XQDisplayList_GetActiveTargetSet(list);
    XQDisplayList_FinishView(list, view, kind,
                             set != nullptr && (set->flags & XQTARGETSET_REVERSED_DEPTH) != 0 ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Copy records.

XQCOPY_RECORD* XQDisplayList_NewCopyRecord(XQDISPLAYLIST* list) {
    auto* record = static_cast<XQCOPY_RECORD*>(
        XQDisplayList_Alloc(list->dataMemory, sizeof(XQCOPY_RECORD), 16, 1, kFileHash, __LINE__));
    if (record == nullptr) return nullptr;
    record->next = record->prev = record;
    record->source.flags = XQVIEW_KIND_COPY_SOURCE;
    record->source.states = 6;
    record->destination.flags = 7;
    return record;
}

void XQCopyRecord_SetSource(XQCOPY_RECORD* r, XQTEXTURE* resource, uint32_t after, int32_t firstSlice,
                            int32_t lastSlice, uint32_t firstMip, uint32_t lastMip) {
    std::memset(&r->source, 0, sizeof(r->source));
    if (resource == nullptr) return;
    r->source.resource = resource;
    r->source.flags = XQVIEW_KIND_COPY_SOURCE | XQVIEW_LOAD_KEEP | (after != 0 ? XQVIEW_END_STATE : 0);
    XQResourceView_SetStates(&r->source, XQSTATE_COPY_SOURCE, after);
    XQResourceView_SetMips(&r->source, firstMip, lastMip);
    r->source.first_slice = firstSlice;
    r->source.last_slice = lastSlice;
}

void XQCopyRecord_SetDestination(XQCOPY_RECORD* r, XQTEXTURE* resource, uint32_t after, int32_t firstSlice,
                                 int32_t lastSlice, uint32_t firstMip, uint32_t lastMip) {
    std::memset(&r->destination, 0, sizeof(r->destination));
    if (resource == nullptr) return;
    r->destination.resource = resource;
    r->destination.flags = XQVIEW_KIND_COPY_DESTINATION | (after != 0 ? XQVIEW_END_STATE : 0);
    XQResourceView_SetStates(&r->destination, XQSTATE_COPY_DESTINATION, after);
    XQResourceView_SetMips(&r->destination, firstMip, lastMip);
    r->destination.first_slice = firstSlice;
    r->destination.last_slice = lastSlice;
}

void XQDisplayList_AddCopyRecord(XQDISPLAYLIST* list, XQDISPLAYLIST_COPYSET* group, XQCOPY_RECORD* record,
                                 int stampNow) {
    record->source.flags = (record->source.flags & ~7u) | XQVIEW_KIND_COPY_SOURCE;
    record->destination.flags = (record->destination.flags & ~7u) | XQVIEW_KIND_COPY_DESTINATION;
    XQResourceView_SetStates(&record->source, XQSTATE_COPY_SOURCE, XQResourceView_GetAfterState(&record->source));
    XQResourceView_SetStates(&record->destination, XQSTATE_COPY_DESTINATION,
                             XQResourceView_GetAfterState(&record->destination));
    // The set's records form a ring whose head is the first added.
    auto* head = static_cast<XQCOPY_RECORD*>(group->head);
    if (head == nullptr) {
        record->next = record->prev = record;
        group->head = record;
    } else {
        record->prev = head->prev;
        record->next = head;
        head->prev->next = record;
        head->prev = record;
    }
    if (stampNow != 0) {
        XQDisplayList_StampView(list, &record->source, 0, 0, 0);
        XQDisplayList_StampView(list, &record->destination, 0, 0, 0);
    }
}

void XQDisplayList_AddUploadCopy(XQDISPLAYLIST* list, XQCOPY_RECORD* record) {
    XQDisplayList_AddCopyRecord(list, &list->uploadSet, record, static_cast<int>(list->uploadSet.trackAtOnce));
}

void XQDisplayList_AddReadbackCopy(XQDISPLAYLIST* list, XQCOPY_RECORD* record) {
    XQDisplayList_AddCopyRecord(list, &list->readbackSet, record, static_cast<int>(list->readbackSet.trackAtOnce));
}

uint32_t XQCopyRecord_GetKind(const XQCOPY_RECORD* r) {
    auto isTexture = [](const XQTEXTURE* t) {
        const uint32_t k = t != nullptr ? XQTexture_GetKind(t) : 0;
        return (k >= 2 && k <= 8) || k == 10;
    };
    const bool srcAny = r->source.resource != nullptr || r->source_memory != nullptr;
    const bool dstAny = r->destination.resource != nullptr || r->destination_memory != nullptr;
    if (!srcAny) {
        return (r->destination.resource != nullptr && (r->destination.flags & XQVIEW_LOAD_MASK) == XQVIEW_LOAD_CLEAR)
                   ? 1u
                   : 0u;
    }
    if (!dstAny) return 0;
    const bool srcTex = isTexture(r->source.resource), dstTex = isTexture(r->destination.resource);
    if (srcTex && dstTex) return 2;
    if (srcTex && r->destination.resource == nullptr) return 3;
    if (dstTex && r->source.resource == nullptr) return 4;
    return 5;
}

// ---------------------------------------------------------------------------------------------
// Transition groups.

XQGROUP_ENTRY* XQDisplayList_NewGroupEntry(XQDISPLAYLIST* list) {
    return static_cast<XQGROUP_ENTRY*>(
        XQDisplayList_Alloc(list->dataMemory, sizeof(XQGROUP_ENTRY), 16, 1, kFileHash, __LINE__));
}

void XQDisplayList_StampGroup(XQDISPLAYLIST* list, XQTRANSITIONGROUP* group, int useDuring) {
    for (XQGROUP_ENTRY* e = group->head; e != nullptr; e = e->next) {
        XQDisplayList_StampView(list, &e->view, 0, useDuring, 0);
    }
}

void XQDisplayList_BeginTransitionGroup(XQDISPLAYLIST* list, XQTRANSITIONGROUP* group) {
    // Clears held by a binding set that never began still happen, before the group.
    const XQTARGETSET* binding = list->currentBindingSet;
    if (binding != nullptr &&
        (binding->flags & (XQTARGETSET_LOAD_PENDING | XQTARGETSET_BEGUN)) == XQTARGETSET_LOAD_PENDING) {
        XQDisplayList_FlushBindingSet(list);
    }
    XQDisplayList_EndTargetSet(list);
    if (list->currentTransitionGroup != nullptr) XQDisplayList_EndTransitionGroup(list);
    list->currentTransitionGroup = group;
    list->cachedPrograms[0] = list->cachedPrograms[1] = nullptr;
    group->owner_id = list->id;
    group->flags |= 8;
    XQDisplayList_RecordPointerCommand(list, DLCMD_TRANSITION_BEGIN, group);
}

void XQDisplayList_EndTransitionGroup(XQDISPLAYLIST* list) {
    XQTRANSITIONGROUP* group = list->currentTransitionGroup;
    if (group == nullptr) return;
    list->currentTransitionGroup = nullptr;
    XQDisplayList_StampGroup(list, group, 0);
    XQDisplayList_RecordPointerCommand(list, DLCMD_TRANSITION_END, group);
    for (XQGROUP_ENTRY* e = group->head; e != nullptr; e = e->next) {
        if (e->view.resource == nullptr) continue;
        e->view.resource->last_use = list->id;
        if ((e->view.states & XQVIEW_REGENERATE_MIPS) != 0) {
            e->view.states &= ~XQVIEW_REGENERATE_MIPS;
            XQTexture_GenerateMips(list, e->view.resource, e->material, e->view.first_slice, e->view.last_slice,
                                   static_cast<int32_t>(XQResourceView_GetFirstMip(&e->view)) + 1, 0x7FFFFFFF);
        }
    }
}

namespace {

void AddToGroup(XQDISPLAYLIST* list, XQTRANSITIONGROUP* group, XQGROUP_ENTRY* entry, uint32_t kind) {
    XQDisplayList_FinishView(list, &entry->view, kind);
    Append(group, entry);
    XQDisplayList_StampView(list, &entry->view, 0, 1, 0);
}

}  // namespace

void XQDisplayList_AddGroupView(XQDISPLAYLIST* list, XQTRANSITIONGROUP* group, XQGROUP_ENTRY* entry) {
    AddToGroup(list, group, entry, XQVIEW_KIND_GROUP);
}

void XQDisplayList_AddDefaultGroupView(XQDISPLAYLIST* list, XQTRANSITIONGROUP* group, XQGROUP_ENTRY* entry) {
    AddToGroup(list, group, entry, XQVIEW_KIND_DEFAULT_GROUP);
}

void XQDisplayList_TransitionResource(XQDISPLAYLIST* list, XQTEXTURE* resource, uint32_t state) {
    const uint32_t n = XQTexture_GetSubresourceCount(resource);
    bool all = true;
    if (resource->subresource_states != nullptr && n != 0) {
        for (uint32_t i = 0; i < n && all; ++i) all = resource->subresource_states[2 * i] == state;
    } else {
        all = XQTexture_GetRecordedState(resource) == state;
    }
    if (all) return;
    const uint32_t kind = XQTexture_GetKind(resource);
    if (!(kind >= 11 && kind <= 20) && !IsVolume(resource)) {
        // Textures: an empty pass on each subresource, begun and ended at once, leaves it in the state.
        const bool depth = XQFormat_IsDepth(resource);
        const int32_t mips = XQTexture_GetMipCount(resource);
        const int32_t slices = XQTexture_GetArraySize(resource);
        for (int32_t mip = 0; mip < mips; ++mip) {
            for (int32_t slice = 0; slice < slices; ++slice) {
                XQTARGETSET* set = XQDisplayList_NewTargetSet(list, depth ? 0 : 1, kFileHash, __LINE__);
                if (set == nullptr) return;
                if (depth) {
                    XQTargetSet_SetDepthView(set, resource, 1, state, slice);
                    XQResourceView_SetMips(&set->depth, static_cast<uint32_t>(mip), static_cast<uint32_t>(mip));
                } else {
                    XQTargetSet_SetColorView(set, resource, 0, 1, state, slice, static_cast<uint32_t>(mip), 0);
                }
                XQDisplayList_BeginTargetSet(list, set);
                XQDisplayList_EndTargetSet(list);
            }
        }
        return;
    }
    void* groupMemory = XQDisplayList_Alloc(list->dataMemory, sizeof(XQTRANSITIONGROUP), 16, 1, kFileHash, __LINE__);
    XQGROUP_ENTRY* entry = XQDisplayList_NewGroupEntry(list);
    if (groupMemory == nullptr || entry == nullptr) return;  // the list has failed: nothing is recorded
    auto* group = new (groupMemory) XQTRANSITIONGROUP();
    group->file_hash = kFileHash;
    group->line = __LINE__;
    XQDisplayList_BeginTransitionGroup(list, group);
    entry->view.resource = resource;
    entry->view.flags = XQVIEW_LOAD_KEEP | XQVIEW_END_STATE;
    XQResourceView_SetStates(&entry->view, XQSTATE_UNORDERED_ACCESS, state);
    XQResourceView_SetMips(&entry->view, 0, 15);
    entry->view.first_slice = 0;
    entry->view.last_slice = XQVIEW_ALL_SLICES;
    XQDisplayList_AddGroupView(list, group, entry);
    // A volume's view covers one mip's depth slices: the stamps of the other mips follow here.
    if (IsVolume(resource) && resource->subresource_states != nullptr) {
        for (uint32_t i = 0; i < n; ++i) {
            resource->subresource_states[2 * i] = state;
            resource->subresource_states[2 * i + 1] = list->id;
        }
    }
    XQDisplayList_EndTransitionGroup(list);
}

namespace {

// The state every subresource of a resource starts a list in.
void WriteInitialState(XQTEXTURE* resource) {
    const uint32_t state = XQResource_GetInitialState(static_cast<int32_t>(XQTexture_GetKind(resource)));
    XQTexture_SetRecordedState(resource, state);
    const uint32_t n = XQTexture_GetSubresourceCount(resource);
    if (resource->subresource_states == nullptr) return;
    for (uint32_t i = 0; i < n; ++i) resource->subresource_states[2 * i] = state;
}

void ResetBufferStateWhenRun(XQDISPLAYLIST*, void* resource) { WriteInitialState(static_cast<XQTEXTURE*>(resource)); }

}  // namespace

void XQDisplayList_ResetBufferState(XQDISPLAYLIST* list, XQTEXTURE* resource) {
    resource->last_use = list->id;
    WriteInitialState(resource);
    XQDisplayList_AddCallbackTo(list, XQDLCB_BUFFER_STATE, ResetBufferStateWhenRun, resource, 1, 0);
}

void XQResource_ResetExecutedState(void*, XQTEXTURE* resource) {
    const uint32_t state = XQResource_GetInitialState(static_cast<int32_t>(XQTexture_GetKind(resource)));
    XQTexture_SetExecutedState(resource, state);
    const uint32_t n = XQTexture_GetSubresourceCount(resource);
    if (resource->subresource_states == nullptr) return;
    for (uint32_t i = n; i < 2 * n; ++i) resource->subresource_states[2 * i] = state;
}

uint32_t XQResourceView_GetMipCount(const XQRESOURCE_VIEW* v) {
    const uint32_t mips = static_cast<uint32_t>(XQTexture_GetMipCount(v->resource));
    const uint32_t first = XQResourceView_GetFirstMip(v);
    uint32_t last = XQResourceView_GetLastMip(v);
    if (last < first) last = first;
    const uint32_t hi = last < mips - 1 ? last : mips - 1;
    const uint32_t lo = first < mips - 1 ? first : mips - 1;
    return hi - lo + 1;
}

uint32_t XQResourceView_GetSliceCount(const XQRESOURCE_VIEW* v) {
    const XQTEXTURE* t = v->resource;
    const int32_t size = IsVolume(t) ? static_cast<int32_t>(DepthSlicesOfMip(t, XQResourceView_GetFirstMip(v)))
                                     : XQTexture_GetArraySize(t);
    const int32_t first = v->first_slice < size - 1 ? v->first_slice : size - 1;
    int32_t last = v->last_slice < first ? first : v->last_slice;
    if (last > size - 1) last = size - 1;
    return static_cast<uint32_t>(last - first + 1);
}

uint32_t XQResourceView_GetSubresourceCount(const XQRESOURCE_VIEW* v) {
    if (IsVolume(v->resource)) return XQResourceView_GetMipCount(v);
    return XQResourceView_GetMipCount(v) * XQResourceView_GetSliceCount(v);
}

namespace {

int32_t Member(int32_t format, int32_t member) { return member != 0 ? member : format; }

int32_t BlockViewFormat(int32_t format) {
    return XQFormat_GetInfo(format).bits_per_element == 64 ? 17 : 3;  // R32G32_UINT or R32G32B32A32_UINT
}

}  // namespace

int32_t XQView_GetFormat(const XQRESOURCE_VIEW* v, int typed) {
    const int32_t override = static_cast<int32_t>((v->flags >> 19) & 0x1FFu);
    if (override != 0) return typed != 0 ? override : Member(override, XQFormat_GetLinear(override));
    const XQTEXTURE* t = v->resource;
    const int32_t format = static_cast<int32_t>(XQTexture_GetFormat(t));
    const uint32_t during = XQResourceView_GetDuringState(v);
    if (XQFormat_IsBlock(format) && during != XQSTATE_DEFAULT && during != XQSTATE_COPY_SOURCE &&
        during != XQSTATE_COPY_DESTINATION) {
        return BlockViewFormat(format);
    }
    if (typed == 0 || (v->states & (1u << 11)) != 0) return Member(format, XQFormat_GetLinear(format));
    if ((XQTexture_GetColorSpace(t) & 6u) != 0) return format;
    return Member(format, XQFormat_GetSrgb(format));
}

uint32_t XQView_GetWidth(const XQRESOURCE_VIEW* v) {
    const uint32_t w = static_cast<uint32_t>(XQTexture_GetWidth(v->resource)) >> XQResourceView_GetFirstMip(v);
    return w > 0 ? w : 1;
}

uint32_t XQView_GetHeight(const XQRESOURCE_VIEW* v) {
    const uint32_t h = static_cast<uint32_t>(v->resource->height) >> XQResourceView_GetFirstMip(v);
    return h > 0 ? h : 1;
}

uint32_t XQBindingState_GetViewKind(const XQBINDING_STATE* b) {
    const uint32_t override = XQBindingState_Get(b, 18);
    if (override != 0) return override;
    if (b->binding != nullptr && (b->binding->kind & 0x1Fu) != 0) return b->binding->kind & 0x1Fu;
    return b->texture != nullptr ? XQTexture_GetKind(b->texture) : 0;
}

int32_t XQBindingState_GetShaderFormat(const XQBINDING_STATE* b) {
    const int32_t override = static_cast<int32_t>(XQBindingState_Get(b, 17));
    if (override != 0) return override;
    if (b->texture == nullptr) return 0;
    int32_t format = static_cast<int32_t>(XQTexture_GetFormat(b->texture));
    if (XQBindingState_Get(b, 14) != 0 && (XQTexture_GetColorSpace(b->texture) & 6u) == 0) {
        format = Member(format, XQFormat_GetSrgb(format));
    }
    const bool integer = (b->word_a & XQBINDING_INTEGER_TYPE) != 0;
    format = XQFormat_GetDepthReadFormat(format, integer);
    if (integer && XQFormat_IsBlock(format)) format = BlockViewFormat(format);
    return format;
}

void XQView_GetSampledSliceRange(const XQBINDING_STATE* b, int32_t* first, int32_t* last, int asArray) {
    *first = *last = 0;
    const XQTEXTURE* t = b->texture;
    if (t == nullptr) return;
    const uint32_t kind = XQBindingState_GetViewKind(b);
    const int32_t wantFirst = static_cast<int32_t>(XQBindingState_Get(b, 15));
    const int32_t wantLast = static_cast<int32_t>(XQBindingState_Get(b, 16));
    if (XQTexture_GetKind(t) == XQRESOURCE_KIND_TEXTURE3D) {
        if (asArray != 0) *last = static_cast<int32_t>(DepthSlicesOfMip(t, XQBindingState_Get(b, 8))) - 1;
        return;
    }
    const int32_t size = XQTexture_GetArraySize(t);
    if ((kind == XQRESOURCE_KIND_TEXTURECUBE || kind == XQRESOURCE_KIND_TEXTURECUBEARRAY) && size >= 6 &&
        asArray == 0) {
        *first = wantFirst < size - 6 ? wantFirst : size - 6;
        int32_t end = wantLast < *first ? *first : wantLast;
        if (end > size - 1) end = size - 1;
        const int32_t groups = (end - *first) / 6 + 1;
        *last = *first + groups * 6 - 1;
        if (*last > size - 1) *last = *first + ((size - *first) / 6) * 6 - 1;
        return;
    }
    *first = wantFirst < size - 1 ? wantFirst : size - 1;
    int32_t end = wantLast < *first ? *first : wantLast;
    if (end > size - 1) end = size - 1;
    const bool arrayKind = kind == XQRESOURCE_KIND_TEXTURE1DARRAY || kind == XQRESOURCE_KIND_TEXTURE2DARRAY ||
                           kind == XQRESOURCE_KIND_TEXTURE2DMSARRAY || kind == XQRESOURCE_KIND_TEXTURECUBEARRAY;
    *last = (arrayKind || asArray != 0) ? end : *first;
}
