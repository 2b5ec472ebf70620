#include "engine/graphics/displaylist/copy.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/draw.h"
#include "engine/graphics/displaylist/resource_ops.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/effect/copy_material.h"
#include "engine/graphics/format/footprint.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqcopy");

uint32_t CeilDiv(uint32_t a, uint32_t b) { return b == 0 ? a : (a + b - 1) / b; }

// Extent of a mip in blocks of the texture's format, at least one on every axis.
void MipExtent(const XQTEXTURE* t, uint32_t mip, uint32_t out[3]) {
    const XQFORMAT_INFO& info = XQFormat_GetInfo(static_cast<int32_t>(XQTexture_GetFormat(t)));
    const uint32_t sizes[3] = {static_cast<uint32_t>(std::max(1, XQTexture_GetWidth(t))),
                               static_cast<uint32_t>(std::max(1, t->height)), std::max<uint32_t>(1, t->depth)};
    const uint32_t blocks[3] = {info.block_width, info.block_height, info.block_depth};
    for (int i = 0; i < 3; ++i) out[i] = std::max(1u, CeilDiv(sizes[i] >> mip, std::max<uint32_t>(1, blocks[i])));
}

bool IsMultisampled(const XQTEXTURE* t) {
    return XQTexture_GetSampleCount(t) > 1 || XQTexture_GetSampleQuality(t) != 0;
}
bool IsTextureKind(uint32_t kind) { return (kind >= 2 && kind <= 8) || kind == 10; }
int32_t FormatOf(const XQTEXTURE* t) { return static_cast<int32_t>(XQTexture_GetFormat(t)); }
bool SameFamily(int32_t a, int32_t b) { return XQFormat_GetTypeless(a) == XQFormat_GetTypeless(b); }
bool IsVolume(const XQTEXTURE* t) { return XQTexture_GetKind(t) == XQRESOURCE_KIND_TEXTURE3D; }

bool NeedsCompute(int32_t format) {
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    if (XQFormat_IsBlock(format)) return true;
    if (info.data_type == XQFORMAT_TYPE_UINT || info.data_type == XQFORMAT_TYPE_SINT ||
        info.data_type == XQFORMAT_TYPE_SHAREDEXP)
        return true;
    // Components stored in another order than red, green, blue, alpha need converting.
    for (int i = 0; i < 4; ++i)
        if (info.component_bits[i] != 0 && info.component_order[i] != i) return true;
    return false;
}

void FillBox(XQCOPY_BOX* box, const XQCOPY_RECT* rect) {
    box->x = static_cast<uint32_t>(std::max<int16_t>(0, rect->x));
    box->y = static_cast<uint32_t>(std::max<int16_t>(0, rect->y));
    box->z = 0;
    box->width = rect->width;
    box->height = rect->height;
    box->depth = 1;
}

// The D3D11 form: the destination joins a transition group around the region copy.
void RecordHardwareCopy11(XQDISPLAYLIST* list, XQCOPY_REQUEST* request) {
    void* memory = XQDisplayList_Alloc(list->dataMemory, sizeof(XQTRANSITIONGROUP), 16, 1, kFileHash, __LINE__);
    XQGROUP_ENTRY* entry = XQDisplayList_NewGroupEntry(list);
    if (memory == nullptr || entry == nullptr) return;
    auto* group = new (memory) XQTRANSITIONGROUP();
    group->file_hash = kFileHash;
    group->line = __LINE__;
    XQDisplayList_BeginTransitionGroup(list, group);
    XQRESOURCE_VIEW& view = entry->view;
    view.resource = request->destination;
    view.flags = XQVIEW_KIND_GROUP | XQVIEW_END_STATE;
    XQResourceView_SetStates(&view, XQSTATE_UNORDERED_ACCESS, XQSTATE_DEFAULT);
    XQResourceView_SetMips(&view, request->destination_mip, request->destination_mip);
    view.first_slice = view.last_slice = request->destination_slice;
    XQDisplayList_AddGroupView(list, group, entry);
    XQDisplayList_RecordPointerCommand(list, DLCMD_COPY_REGION, request);
    XQDisplayList_EndTransitionGroup(list);
}

// The D3D12 form: one copy record in a group of its own, recorded as resource operations. The
// boxes travel in the record's footprints.
void RecordHardwareCopy12(XQDISPLAYLIST* list, XQCOPY_REQUEST* request) {
    auto* group = static_cast<XQDISPLAYLIST_COPYSET*>(
        XQDisplayList_Alloc(list->dataMemory, sizeof(XQDISPLAYLIST_COPYSET), 8, 1, kFileHash, __LINE__));
    XQCOPY_RECORD* record = XQDisplayList_NewCopyRecord(list);
    auto* footprints = static_cast<XQFOOTPRINT*>(
        XQDisplayList_Alloc(list->dataMemory, 2 * sizeof(XQFOOTPRINT), 8, 1, kFileHash, __LINE__));
    if (group == nullptr || record == nullptr || footprints == nullptr) return;
    group->ownerId = list->id;
    group->flags = 64;
    group->trackAtOnce = 1;
    XQCopyRecord_SetSource(record, request->source, XQSTATE_DEFAULT, request->source_slice, request->source_slice,
                           request->source_mip, request->source_mip);
    XQCopyRecord_SetDestination(record, request->destination, XQSTATE_DEFAULT, request->destination_slice,
                                request->destination_slice, request->destination_mip, request->destination_mip);
    const XQCOPY_BOX* boxes[2] = {&request->source_box, &request->destination_box};
    const XQTEXTURE* textures[2] = {request->source, request->destination};
    const uint32_t mips[2] = {request->source_mip, request->destination_mip};
    const int32_t slices[2] = {request->source_slice, request->destination_slice};
    for (int i = 0; i < 2; ++i) {
        XQFOOTPRINT& f = footprints[i];
        XQFootprint_Init(&f, FormatOf(textures[i]), boxes[i]->width, boxes[i]->height, boxes[i]->depth, nullptr);
        f.x = boxes[i]->x;
        f.y = boxes[i]->y;
        f.z = static_cast<uint16_t>(boxes[i]->z);
        f.slice = slices[i];
        XQFootprint_SetMip(&f, mips[i]);
    }
    record->source_footprints = &footprints[0];
    record->destination_footprints = &footprints[1];
    XQDisplayList_AddCopyRecord(list, group, record, 1);
    XQDisplayList_SubmitResourceOps(list, group);
}

}  // namespace

void XQCopyRequest_Init(XQCOPY_REQUEST* r, XQTEXTURE* source, int32_t sourceSlice, uint32_t sourceMip,
                        const XQCOPY_RECT* sourceRect, XQTEXTURE* destination, int32_t destinationZOffset,
                        int32_t destinationSlice, uint32_t destinationMip, const XQCOPY_RECT* destinationRect) {
    std::memset(r, 0, sizeof *r);
    r->source = source;
    r->source_slice = sourceSlice;
    r->source_mip = static_cast<uint8_t>(sourceMip);
    r->source_box.depth = 1;
    if (sourceRect != nullptr) {
        FillBox(&r->source_box, sourceRect);
        r->has_source_box = 1;
    }
    r->destination = destination;
    r->destination_z_offset = destinationZOffset;
    r->destination_slice = destinationSlice;
    r->destination_mip = static_cast<uint8_t>(destinationMip);
    r->destination_box.depth = 1;
    if (destinationRect != nullptr) {
        FillBox(&r->destination_box, destinationRect);
        r->has_destination_box = 1;
    }
}

XQCOPY_REQUEST* XQDisplayList_NormalizeCopyRequest(XQDISPLAYLIST* list, const XQCOPY_REQUEST* request, int* whole) {
    if (request->source == nullptr || request->destination == nullptr) return nullptr;
    XQCOPY_REQUEST* r = const_cast<XQCOPY_REQUEST*>(request);
    if (!XQDisplayList_IsDataMemory(list, request)) {
        r = static_cast<XQCOPY_REQUEST*>(
            XQDisplayList_Alloc(list->dataMemory, sizeof(XQCOPY_REQUEST), 8, 0, kFileHash, __LINE__));
        if (r == nullptr) return nullptr;
        std::memcpy(r, request, sizeof *r);
    }
    r->source->last_use = list->id;
    r->destination->last_use = list->id;
    uint32_t source[3], destination[3];
    MipExtent(r->source, r->source_mip, source);
    MipExtent(r->destination, r->destination_mip, destination);
    if (!r->has_destination_box) r->destination_box = {0, 0, 0, destination[0], destination[1], destination[2]};
    if (!r->has_source_box) r->source_box = {0, 0, 0, source[0], source[1], source[2]};
    r->destination_box.z += static_cast<uint32_t>(std::max(0, r->destination_z_offset));
    // Neither box may reach past its own mip, and both copy the same extent.
    uint32_t* sizes[2][3] = {{&r->source_box.width, &r->source_box.height, &r->source_box.depth},
                             {&r->destination_box.width, &r->destination_box.height, &r->destination_box.depth}};
    const uint32_t origins[2][3] = {{r->source_box.x, r->source_box.y, r->source_box.z},
                                    {r->destination_box.x, r->destination_box.y, r->destination_box.z}};
    const uint32_t* extents[2] = {source, destination};
    for (int axis = 0; axis < 3; ++axis) {
        uint32_t size = std::min(*sizes[0][axis], *sizes[1][axis]);
        for (int side = 0; side < 2; ++side) {
            const uint32_t room =
                origins[side][axis] < extents[side][axis] ? extents[side][axis] - origins[side][axis] : 0;
            size = std::min(size, room);
        }
        *sizes[0][axis] = *sizes[1][axis] = size;
    }
    if (whole != nullptr) {
        *whole = 1;
        for (int axis = 0; axis < 3; ++axis)
            if (origins[0][axis] != 0 || origins[1][axis] != 0 || *sizes[0][axis] != source[axis] ||
                *sizes[0][axis] != destination[axis])
                *whole = 0;
    }
    return r;
}

void XQDisplayList_RecordCopy(XQDISPLAYLIST* list, const XQCOPY_REQUEST* request) {
    int whole = 0;
    XQCOPY_REQUEST* r = XQDisplayList_NormalizeCopyRequest(list, request, &whole);
    if (r == nullptr) return;
    const bool sourceMs = IsMultisampled(r->source), destinationMs = IsMultisampled(r->destination);
    const int32_t sourceFormat = FormatOf(r->source), destinationFormat = FormatOf(r->destination);
    const bool sameFamily = SameFamily(sourceFormat, destinationFormat);
    if (sourceMs && !destinationMs && XQMaterial_IsShaderResolveEnabled()) {
        const bool srgbResolve = XQFormat_HasSrgbForm(sourceFormat) && XQMaterial_IsSrgbResolveRequested();
        if (!whole || srgbResolve || !sameFamily) {
            XQResource_ResolveByShader(list, r);
            return;
        }
    }
    if (!XQFormat_IsBlock(destinationFormat) && IsTextureKind(XQTexture_GetKind(r->source)) && !sameFamily &&
        !sourceMs && !destinationMs) {
        XQDisplayList_CopyByDraw(list, r, 0);
        return;
    }
    if (XQScreen_IsDx12() && sourceMs && !destinationMs) {
        // The "12" device resolves at the end of a pass: a one-slot set begun and ended at once.
        XQTARGETSET* set = XQDisplayList_NewTargetSet(list, 1, kFileHash, __LINE__);
        if (set == nullptr) return;
        XQTargetSet_SetColorView(set, r->source, 0, 1, XQSTATE_DEFAULT, r->source_slice, r->source_mip, 0);
        XQTargetSet_SetResolveView(set, r->destination, 0, XQSTATE_DEFAULT, r->destination_slice, r->destination_mip,
                                   0);
        XQDisplayList_BeginTargetSet(list, set);
        XQDisplayList_EndTargetSet(list);
        return;
    }
    if (XQScreen_IsDx12())
        RecordHardwareCopy12(list, r);
    else
        RecordHardwareCopy11(list, r);
}

void XQDisplayList_CopyRenderTargetToTexture(XQDISPLAYLIST* list, int32_t slot, XQTEXTURE* destination,
                                             int32_t destinationZOffset, int32_t destinationSlice,
                                             uint32_t destinationMip, const XQCOPY_RECT* sourceRect,
                                             const XQCOPY_RECT* destinationRect) {
    XQTARGETSET* open = list->openTargetSet;
    XQTARGETSET* set = open;
    if (open == nullptr || (open->flags & XQTARGETSET_BINDING) != 0)
        set = list->currentBindingSet != nullptr ? list->currentBindingSet : open;
    if (set == nullptr || destination == nullptr || slot < 0 || slot > 8) return;
    XQRESOURCE_VIEW* view = nullptr;
    if (slot == 8)
        view = &set->depth;
    else if (slot < set->count)
        view = &set->Slots()[slot].render;
    if (view == nullptr || view->resource == nullptr) return;
    XQTEXTURE* source = view->resource;
    const bool begun = (set->flags & XQTARGETSET_BEGUN) != 0;
    // A clear still pending on the source happens before it is read.
    if (!begun && (source->word_c & (XQTEXTURE_WORD_C_PENDING_CLEAR | XQTEXTURE_WORD_C_PENDING_STENCIL_CLEAR)) != 0) {
        const bool flush = open == nullptr || (open->flags & XQTARGETSET_COPY_FOLDED) != 0 ||
                           ((open->flags & XQTARGETSET_BINDING) != 0 && list->currentBindingSet != nullptr &&
                            (list->currentBindingSet->flags & XQTARGETSET_BEGUN) == 0);
        if (flush) XQDisplayList_FlushBindingSet(list);
    }
    destination->word_c &= ~(XQTEXTURE_WORD_C_PENDING_CLEAR | XQTEXTURE_WORD_C_PENDING_STENCIL_CLEAR);
    if (slot < 8 && begun && (set->flags & XQTARGETSET_BINDING) != 0 && sourceRect == nullptr &&
        destinationRect == nullptr && set->Slots()[slot].resolve.resource == nullptr) {
        // Folded into the pass: the slot resolves into the destination when the pass ends.
        XQTARGET_SLOT& target = set->Slots()[slot];
        XQTargetSet_SetResolveView(set, destination, slot, XQSTATE_DEFAULT, destinationSlice, destinationMip, 0);
        target.resolve.flags |= XQVIEW_END_STATE;
        std::memset(&target.resolve.clear, 0, sizeof target.resolve.clear);
        destination->last_use = list->id;
        set->flags |= XQTARGETSET_COPY_FOLDED;
        if (XQRenderTarget_CanResolve(&target.render, &target.resolve)) {
            const int reversed = (set->flags & XQTARGETSET_REVERSED_DEPTH) != 0;
            XQDisplayList_FinishView(list, &target.resolve, XQVIEW_KIND_RESOLVE, reversed);
            XQDisplayList_StampView(list, &target.resolve, reversed, 1, 0);
        }
        return;
    }
    XQCOPY_REQUEST request;
    XQCopyRequest_Init(&request, source, view->first_slice, XQResourceView_GetFirstMip(view), sourceRect, destination,
                       destinationZOffset, destinationSlice, destinationMip, destinationRect);
    XQDisplayList_RecordCopy(list, &request);
}

void XQCopy_PlanByShader(const XQCOPY_REQUEST* r, uint32_t flags, XQCOPY_SHADER_PARAMETERS* p) {
    (void)flags;
    std::memset(p, 0, sizeof *p);
    uint32_t source[3], destination[3];
    MipExtent(r->source, r->source_mip, source);
    MipExtent(r->destination, r->destination_mip, destination);
    const uint32_t extent[3] = {std::min(source[0], destination[0]), std::min(source[1], destination[1]),
                                std::min(source[2], destination[2])};
    const XQCOPY_BOX whole = {0, 0, 0, extent[0], extent[1], extent[2]};
    const XQCOPY_BOX sourceBox = r->has_source_box ? r->source_box : whole;
    const XQCOPY_BOX destinationBox = r->has_destination_box ? r->destination_box : whole;
    const int32_t sourceFormat = FormatOf(r->source), destinationFormat = FormatOf(r->destination);
    const bool volume = IsVolume(r->source) || IsVolume(r->destination);
    if (sourceFormat == 20 || sourceFormat == 45 || sourceFormat == 118)
        p->material = XQCOPY_MATERIAL_DEPTH;
    else if (NeedsCompute(sourceFormat) || NeedsCompute(destinationFormat))
        p->material = volume ? XQCOPY_MATERIAL_COMPUTE_VOLUME : XQCOPY_MATERIAL_COMPUTE;
    else if (volume)
        p->material = XQCOPY_MATERIAL_VOLUME;
    else
        p->material = IsMultisampled(r->source) ? XQCOPY_MATERIAL_PLAIN_MULTISAMPLE : XQCOPY_MATERIAL_PLAIN;
    const bool compute = p->material == XQCOPY_MATERIAL_COMPUTE || p->material == XQCOPY_MATERIAL_COMPUTE_VOLUME;
    p->source = r->source;
    p->source_slice = r->source_slice;
    p->source_mip = r->source_mip;
    p->destination = r->destination;
    p->destination_slice = r->destination_slice;
    p->destination_mip = r->destination_mip;
    // The copy never reaches past either mip.
    p->width = std::min({sourceBox.width, destinationBox.width, extent[0]});
    p->height = std::min({sourceBox.height, destinationBox.height, extent[1]});
    p->depth = std::max(1u, std::min({sourceBox.depth, destinationBox.depth, extent[2]}));
    if (compute) {
        p->source_offset[0] = static_cast<int32_t>(sourceBox.x);
        p->source_offset[1] = static_cast<int32_t>(sourceBox.y);
        p->source_offset[2] = static_cast<int32_t>(sourceBox.z);
    } else {
        p->source_offset[0] = static_cast<int32_t>(sourceBox.x) - static_cast<int32_t>(destinationBox.x);
        p->source_offset[1] = static_cast<int32_t>(sourceBox.y) - static_cast<int32_t>(destinationBox.y);
    }
    p->destination_offset[0] = destinationBox.x;
    p->destination_offset[1] = destinationBox.y;
    p->destination_offset[2] = destinationBox.z;
    if (IsMultisampled(r->source))
        p->sample_count = r->single_sample ? 1u : static_cast<uint32_t>(XQTexture_GetSampleCount(r->source));
    p->source_srgb = XQFormat_GetInfo(sourceFormat).data_type == XQFORMAT_TYPE_UNORM_SRGB;
    p->destination_srgb = XQFormat_GetInfo(destinationFormat).data_type == XQFORMAT_TYPE_UNORM_SRGB;
    if (compute) {
        p->groups[0] = CeilDiv(p->width, 8);
        p->groups[1] = CeilDiv(p->height, 8);
        p->groups[2] = p->depth;
    }
}

void XQDisplayList_CopyByDraw(XQDISPLAYLIST* list, const XQCOPY_REQUEST* request, uint32_t flags) {
    XQCOPY_SHADER_PARAMETERS p;
    XQCopy_PlanByShader(request, flags, &p);
    void* material = XQMaterial_PrepareCopy(list, &p);
    if (p.groups[0] != 0 || p.groups[1] != 0 || p.groups[2] != 0) {
        XQDisplayList_Dispatch(list, p.groups[0], p.groups[1], p.groups[2]);
        return;
    }
    XQTexture_RenderMaterialToRegion(material, p.destination, p.destination_slice,
                                     static_cast<int32_t>(p.destination_mip), p.width, p.height,
                                     p.destination_offset[0], p.destination_offset[1]);
}

int XQDisplayList_CopyBufferTextureByCompute(XQDISPLAYLIST* list, XQCOPY_RECORD* record) {
    // The compute copy materials are not built yet: every copy takes the regular path.
    (void)list;
    (void)record;
    return 0;
}

void XQReadback_Deliver(const XQTRANSFER_RECORD* record) {
    if (record->direct == 0 || record->staging == nullptr) return;
    const uint64_t length = std::min(record->staging->size, record->length);
    void* staged = record->staging->cpu_memory;
    void* destination = record->to_staging ? staged : record->caller;
    const void* source = record->to_staging ? record->caller : staged;
    if (destination == nullptr) return;
    if (source == nullptr)
        std::memset(destination, 0, length);
    else
        std::memmove(destination, source, length);
}
