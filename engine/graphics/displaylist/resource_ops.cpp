#include "engine/graphics/displaylist/resource_ops.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/copy.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/dx11/upload.h"
#include "engine/graphics/format/footprint.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/stream/vertex_buffer_set.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqresourceops");
constexpr uint32_t kStagingName = XQHash_Const8("StagingBuffer");

bool IsTextureKind(uint32_t kind) { return kind >= 2 && kind <= 10; }
bool IsBufferKind(uint32_t kind) { return kind >= 11 && kind <= 20; }
bool IsVolume(const XQTEXTURE* t) { return XQTexture_GetKind(t) == XQRESOURCE_KIND_TEXTURE3D; }

uint32_t Shifted(int32_t size, int32_t mip) {
    const uint32_t v = static_cast<uint32_t>(size > 0 ? size : 1) >> mip;
    return v != 0 ? v : 1;
}

// Slices a texture has for footprints: its array size, one for volumes (their depth is in the
// footprint).
int32_t FootprintSlices(const XQTEXTURE* t) { return IsVolume(t) ? 1 : std::max(1, XQTexture_GetArraySize(t)); }

void FillFootprint(XQFOOTPRINT* f, const XQTEXTURE* t, int32_t slice, int32_t mip, void* data) {
    XQFootprint_Init(f, static_cast<int32_t>(XQTexture_GetFormat(t)), Shifted(XQTexture_GetWidth(t), mip),
                     Shifted(t->height, mip), Shifted(t->depth, mip), data);
    f->slice = slice;
    XQFootprint_SetMip(f, static_cast<uint32_t>(mip));
}

// Offset of (slice, mip) in the packed layout of the texture's CPU memory (each slice its mips
// in order, the texture its slices).
uint64_t PackedOffset(const XQTEXTURE* t, int32_t slice, int32_t mip) {
    const int32_t mips = std::max(1, XQTexture_GetMipCount(t));
    uint64_t sliceBytes = 0, before = 0;
    for (int32_t m = 0; m < mips; ++m) {
        XQFOOTPRINT f;
        FillFootprint(&f, t, 0, m, nullptr);
        if (m < mip) before += XQFootprint_GetSize(&f);
        sliceBytes += XQFootprint_GetSize(&f);
    }
    return sliceBytes * static_cast<uint64_t>(slice) + before;
}

XQFOOTPRINT* Footprints(const XQCOPY_RECORD* r, uint32_t side) {
    return static_cast<XQFOOTPRINT*>(side == 0 ? r->source_footprints : r->destination_footprints);
}

uint64_t SumFootprints(const XQFOOTPRINT* f, uint32_t n) {
    uint64_t sum = 0;
    for (uint32_t i = 0; f != nullptr && i < n; ++i) sum += XQFootprint_GetSize(&f[i]);
    return sum;
}

template <class F>
void ForEachRecord(XQDISPLAYLIST_COPYSET* group, F f) {
    auto* head = static_cast<XQCOPY_RECORD*>(group->head);
    if (head == nullptr) return;
    XQCOPY_RECORD* r = head;
    do {
        XQCOPY_RECORD* next = r->next;
        f(r);
        r = next;
    } while (r != head);
}

// The memory-side footprints of an upload or readback: those the record has, else built over
// the memory for the resource side's subresources.
XQFOOTPRINT* MemoryFootprints(XQDISPLAYLIST* list, const XQRESOURCE_VIEW* view, void* memory, uint32_t n,
                              void* existing) {
    if (existing != nullptr) return static_cast<XQFOOTPRINT*>(existing);
    return XQDisplayList_BuildViewFootprints(list, view, memory, n);
}

bool InUploadMemory(const XQDISPLAYLIST* list, const uint8_t* p) {
    const XQDISPLAYLIST_MEMORY* pool = list->uploadMemory;
    if (pool == nullptr) return false;
    const XQDISPLAYLIST_BLOCK* block = &pool->firstBlock;
    do {
        if (block->base != nullptr && p >= block->base && p < block->base + block->size && block->backing != nullptr &&
            static_cast<const XQDISPLAYLIST_UPLOADBUFFER*>(block->backing)->resource != nullptr)
            return true;
        block = block->next;
    } while (block != &pool->firstBlock && block != nullptr);
    return false;
}

// Memory the GPU can use without staging: inside the resource's own data, or (uploads) inside
// the list's upload memory.
bool UsableInPlace(const XQDISPLAYLIST* list, const XQTEXTURE* resource, const uint8_t* address, int direction) {
    if (resource != nullptr && resource->cpu_memory != nullptr) {
        const auto* base = static_cast<const uint8_t*>(resource->cpu_memory);
        if (address >= base && address < base + resource->size) return true;
    }
    return direction == 1 && InUploadMemory(list, address);
}

XQSTAGING_RANGE* NewRange(XQDISPLAYLIST* list, XQSTAGING_PLAN* plan) {
    auto* range = static_cast<XQSTAGING_RANGE*>(
        XQDisplayList_Alloc(&list->commandMemory, sizeof(XQSTAGING_RANGE), 8, 1, kFileHash, __LINE__));
    if (range == nullptr) return nullptr;
    range->next = plan->ranges;
    plan->ranges = range;
    return range;
}

uint64_t RoundUp(uint64_t v, uint64_t a) { return (v + a - 1) / a * a; }

// A single-plane format a depth-stencil footprint is copied as.
int32_t CopyableFormat(int32_t format) {
    switch (format) {
        case 22:
        case 47:
        case 120:
            return 249;
        default:
            break;
    }
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    const uint32_t texels = std::max(1u, uint32_t{info.block_width} * info.block_height);
    const uint32_t bits = info.bits_per_element / texels;
    return bits >= 40 ? 40 : (bits >= 25 ? 42 : 55);
}

bool IsDepthStencilFormat(int32_t f) { return (f >= 19 && f <= 22) || (f >= 44 && f <= 47) || (f >= 118 && f <= 120); }

XQTEXTURE* CreateStagingBuffer(uint64_t size, int upload) {
    XQBUFFER_DESCRIPTION d;
    d.size = size;
    d.kind = XQRESOURCE_KIND_BYTEADDRESSBUFFER;
    d.cpu_access = upload ? 2 : 3;
    d.gpu_usage = upload ? 1 : 2;
    d.object_heap = GetTempHeap();
    d.register_texture = 0;
    XQTEXTURE* buffer = XQTexture_CreateBuffer(&d, 0, kStagingName, kFileHash, __LINE__);
    if (buffer != nullptr && buffer->cpu_memory == nullptr) {
        XQTexture_Release(buffer, 0);
        return nullptr;
    }
    return buffer;
}

void ReleaseStaging(XQTEXTURE** buffer) {
    if (*buffer != nullptr) XQTexture_Release(*buffer, 0);
    *buffer = nullptr;
}

// Copies a footprint's rows between two pitches (rows of blocks, depth slices in blocks).
void CopyFootprintRows(uint8_t* destination, uint64_t destinationPitch, uint64_t destinationSlice,
                       const uint8_t* source, uint64_t sourcePitch, uint64_t sourceSlice, const XQFOOTPRINT* f,
                       uint64_t rowBytes) {
    for (uint32_t z = 0; z < f->depth; ++z)
        XQMemory_CopyStrided2D(destination + z * destinationSlice, rowBytes, destinationPitch,
                               source != nullptr ? source + z * sourceSlice : nullptr, rowBytes, sourcePitch, rowBytes,
                               1, f->rows);
}

// Bytes of a row that move between caller memory and a staged footprint: a caller row can be
// wider than its staged row (a depth-stencil texel staged as its depth plane alone), and neither
// side may be read or written past its own row.
uint64_t RowBytes(const XQSTAGING_RANGE* range) { return std::min<uint64_t>(range->callerPitch, range->stagingPitch); }

}  // namespace

// --- footprints ---------------------------------------------------------------------------------

XQFOOTPRINT* XQDisplayList_BuildSubresourceFootprints(XQDISPLAYLIST* list, XQTEXTURE* t, int32_t firstSlice,
                                                      int32_t lastSlice, int32_t firstMip, int32_t lastMip, void* data,
                                                      uint32_t* count) {
    const int32_t mips = std::max(1, XQTexture_GetMipCount(t)), slices = FootprintSlices(t);
    firstMip = std::clamp(firstMip, 0, mips - 1);
    lastMip = std::clamp(lastMip, firstMip, mips - 1);
    firstSlice = std::clamp(firstSlice, 0, slices - 1);
    lastSlice = std::clamp(lastSlice, firstSlice, slices - 1);
    const uint32_t n = static_cast<uint32_t>((lastMip - firstMip + 1) * (lastSlice - firstSlice + 1));
    if (count != nullptr) *count = 0;
    auto* out = static_cast<XQFOOTPRINT*>(
        XQDisplayList_Alloc(list->dataMemory, uint64_t{n} * sizeof(XQFOOTPRINT), 8, 1, kFileHash, __LINE__));
    if (out == nullptr) return nullptr;
    // Without caller memory each footprint points at its place in the texture's own packed data,
    // so that a range that does not start at the first subresource reads the right bytes.
    const bool own = data == nullptr;
    auto* own_base = static_cast<uint8_t*>(t->cpu_memory);
    auto* position = static_cast<uint8_t*>(data);
    uint32_t i = 0;
    for (int32_t s = firstSlice; s <= lastSlice; ++s) {
        for (int32_t m = firstMip; m <= lastMip; ++m, ++i) {
            uint8_t* at = own ? (own_base != nullptr ? own_base + PackedOffset(t, s, m) : nullptr) : position;
            FillFootprint(&out[i], t, s, m, at);
            if (!own) position += XQFootprint_GetSize(&out[i]);
        }
    }
    if (count != nullptr) *count = n;
    return out;
}

XQFOOTPRINT* XQDisplayList_BuildViewFootprints(XQDISPLAYLIST* list, const XQRESOURCE_VIEW* view, void* data,
                                               uint32_t count) {
    XQTEXTURE* t = view->resource;
    if (t == nullptr || count == 0) return nullptr;
    const int32_t firstSlice = IsVolume(t) ? 0 : view->first_slice;
    const int32_t lastSlice = IsVolume(t) ? 0 : view->last_slice;
    const int32_t firstMip = static_cast<int32_t>(XQResourceView_GetFirstMip(view));
    const int32_t lastMip = std::max(firstMip, static_cast<int32_t>(XQResourceView_GetLastMip(view)));
    const int32_t mips = std::max(1, XQTexture_GetMipCount(t)), slices = FootprintSlices(t);
    const int32_t fm = std::clamp(firstMip, 0, mips - 1), lm = std::clamp(lastMip, fm, mips - 1);
    const int32_t fs = std::clamp(firstSlice, 0, slices - 1), ls = std::clamp(lastSlice, fs, slices - 1);
    const uint32_t n = std::min(count, static_cast<uint32_t>((lm - fm + 1) * (ls - fs + 1)));
    auto* out = static_cast<XQFOOTPRINT*>(
        XQDisplayList_Alloc(list->dataMemory, uint64_t{n} * sizeof(XQFOOTPRINT), 8, 1, kFileHash, __LINE__));
    if (out == nullptr) return nullptr;
    auto* position = static_cast<uint8_t*>(data);
    uint32_t i = 0;
    for (int32_t s = fs; s <= ls && i < n; ++s) {
        for (int32_t m = fm; m <= lm && i < n; ++m, ++i) {
            FillFootprint(&out[i], t, s, m, position);
            if (position != nullptr) position += XQFootprint_GetSize(&out[i]);
        }
    }
    return out;
}

// --- queueing -----------------------------------------------------------------------------------

void XQDisplayList_CopyResourceMemory(XQDISPLAYLIST* list, XQTEXTURE* resource, void* memory, int32_t firstSlice,
                                      int32_t lastSlice, int32_t firstMip, int32_t lastMip, int direction) {
    if (resource == nullptr) return;
    const uint32_t kind = XQTexture_GetKind(resource);
    const uint32_t cpuAccess = XQTexture_GetCpuAccess(resource);
    if (IsBufferKind(kind) && (cpuAccess == 2 || cpuAccess == 3)) return;  // the CPU maps it directly
    XQFOOTPRINT* footprints = nullptr;
    uint64_t bytes = 0;
    int32_t ls = lastSlice;
    if (IsTextureKind(kind)) {
        uint32_t n = 0;
        footprints = XQDisplayList_BuildSubresourceFootprints(list, resource, firstSlice, lastSlice, firstMip, lastMip,
                                                              memory, &n);
        if (footprints == nullptr) return;
        bytes = SumFootprints(footprints, n);
        if (IsVolume(resource)) ls = std::max(1, static_cast<int32_t>(resource->depth)) - 1;
    } else {
        bytes = resource->size;
    }
    if (memory == nullptr) memory = resource->cpu_memory;
    XQCOPY_RECORD* record = XQDisplayList_NewCopyRecord(list);
    if (record == nullptr) return;
    const auto fm = static_cast<uint32_t>(std::max(0, firstMip)), lm = static_cast<uint32_t>(std::max(0, lastMip));
    if (direction == 1) {
        XQCopyRecord_SetDestination(record, resource, XQSTATE_DEFAULT, firstSlice, ls, fm, lm);
        record->source_memory = memory;
        record->source_footprints = footprints;
        XQDisplayList_AddUploadCopy(list, record);
    } else {
        XQCopyRecord_SetSource(record, resource, XQSTATE_DEFAULT, firstSlice, ls, fm, lm);
        record->destination_memory = memory;
        record->destination_footprints = footprints;
        XQDisplayList_AddReadbackCopy(list, record);
    }
    record->byte_count = record->byte_count_again = bytes;
}

void XQDisplayList_UpdateTexture(XQDISPLAYLIST* list, XQTEXTURE* t, void* memory, int32_t firstSlice, int32_t lastSlice,
                                 int32_t firstMip, int32_t lastMip) {
    if (t == nullptr) return;
    if (XQScreen_IsDx12()) {
        XQDisplayList_CopyResourceMemory(list, t, memory, firstSlice, lastSlice, firstMip, lastMip, 1);
        return;
    }
    if ((t->flags & XQTEXTURE_FLAG_EXTERNAL_RESOURCE) != 0) return;
    XQDisplayList_TransitionResource(list, t, XQSTATE_COPY_DESTINATION);
    const int32_t slices = std::max(1, XQTexture_GetArraySize(t)), mips = std::max(1, XQTexture_GetMipCount(t));
    lastSlice = std::min(lastSlice, slices - 1);
    lastMip = std::min(lastMip, mips - 1);
    firstSlice = std::min(firstSlice, lastSlice);
    firstMip = std::min(firstMip, lastMip);
    if (memory == nullptr) memory = t->cpu_memory;
    const uint32_t usage = XQTexture_GetD3D11Usage(t);
    const int32_t sliceCount = lastSlice - firstSlice + 1, mipCount = lastMip - firstMip + 1;
    if (memory != nullptr && (usage == 0 || usage == 2) && sliceCount >= 1 && mipCount >= 1) {
        XQTexture_SetDirty(t, 0);
        t->last_use = list->id;
        auto* region = static_cast<XQDX11_UPLOAD_REGION*>(
            XQDisplayList_Alloc(list->dataMemory, sizeof(XQDX11_UPLOAD_REGION), 8, 1, kFileHash, __LINE__));
        if (region != nullptr) {
            *region = {t, memory, firstSlice, sliceCount, firstMip, mipCount};
            XQDisplayList_RecordCallback(list, DLCMD_CALLBACK, XQTEXTURE_UPDATE_TAG, XQDisplayListDX11_UploadTexture,
                                         region);
        }
    }
    XQTexture_SetDirty(t, 0);
    XQDisplayList_TransitionResource(list, t, XQSTATE_DEFAULT);
}

void XQDisplayList_UploadIfDirty(XQDISPLAYLIST* list, XQTEXTURE* t) {
    if (t == nullptr || !XQTexture_IsDirty(t) || t->cpu_memory == nullptr) return;
    XQDisplayList_UpdateTexture(list, t, nullptr, 0, XQVIEW_ALL_SLICES, 0, 15);
    XQTexture_SetDirty(t, 0);
}

// --- preparing and recording --------------------------------------------------------------------

void XQDisplayList_PrepareCopyRecord(XQDISPLAYLIST* list, XQCOPY_RECORD* r) {
    const uint32_t kind = XQCopyRecord_GetKind(r);
    switch (kind) {
        case 1:
        case 2:
            if (r->source_footprints == nullptr && r->source.resource != nullptr)
                r->source_footprints = XQDisplayList_BuildViewFootprints(
                    list, &r->source, nullptr, XQResourceView_GetSubresourceCount(&r->source));
            if (r->destination_footprints == nullptr && r->destination.resource != nullptr)
                r->destination_footprints = XQDisplayList_BuildViewFootprints(
                    list, &r->destination, nullptr, XQResourceView_GetSubresourceCount(&r->destination));
            break;
        case 3: {
            const uint32_t n = XQResourceView_GetSubresourceCount(&r->source);
            if (r->source_footprints == nullptr)
                r->source_footprints = XQDisplayList_BuildViewFootprints(list, &r->source, nullptr, n);
            r->destination_footprints =
                MemoryFootprints(list, &r->source, r->destination_memory, n, r->destination_footprints);
            r->byte_count = r->byte_count_again = SumFootprints(Footprints(r, 1), n);
            break;
        }
        case 4: {
            const uint32_t n = XQResourceView_GetSubresourceCount(&r->destination);
            if (r->destination_footprints == nullptr)
                r->destination_footprints = XQDisplayList_BuildViewFootprints(list, &r->destination, nullptr, n);
            r->source_footprints = MemoryFootprints(list, &r->destination, r->source_memory, n, r->source_footprints);
            r->byte_count = r->byte_count_again = SumFootprints(Footprints(r, 0), n);
            break;
        }
        case 5: {
            uint64_t source = r->byte_count, destination = r->byte_count_again;
            if (source == 0 && r->source.resource != nullptr) source = r->source.resource->size;
            if (destination == 0 && r->destination.resource != nullptr) destination = r->destination.resource->size;
            r->byte_count = r->byte_count_again = std::min(source, destination);
            break;
        }
        default:
            break;
    }
}

void XQDisplayList_PrepareResourceOps(XQDISPLAYLIST* list, XQDISPLAYLIST_COPYSET* group) {
    ForEachRecord(group, [&](XQCOPY_RECORD* r) {
        if (r->source.resource != nullptr) XQDisplayList_FinishView(list, &r->source, XQVIEW_KIND_COPY_SOURCE, 0);
        if (r->destination.resource != nullptr)
            XQDisplayList_FinishView(list, &r->destination, XQVIEW_KIND_COPY_DESTINATION, 0);
        XQDisplayList_PrepareCopyRecord(list, r);
        if (list->id != 0) {
            if (r->source.resource != nullptr) r->source.resource->last_use = list->id;
            if (r->destination.resource != nullptr) r->destination.resource->last_use = list->id;
        }
    });
}

void XQDx12_PrepareResourceOps(XQDISPLAYLIST* list, XQDISPLAYLIST_COPYSET* group) {
    XQDisplayList_PrepareResourceOps(list, group);
    auto* plan = static_cast<XQSTAGING_PLAN*>(
        XQDisplayList_Alloc(&list->commandMemory, sizeof(XQSTAGING_PLAN), 8, 1, kFileHash, __LINE__));
    if (plan == nullptr) return;
    ForEachRecord(group, [&](XQCOPY_RECORD* r) {
        switch (XQCopyRecord_GetKind(r)) {
            case 3:
                XQDisplayList_PlanTextureStaging(list, plan, Footprints(r, 1),
                                                 XQResourceView_GetSubresourceCount(&r->source), r, 1, 0);
                break;
            case 4:
                XQDisplayList_PlanTextureStaging(list, plan, Footprints(r, 0),
                                                 XQResourceView_GetSubresourceCount(&r->destination), r, 0, 1);
                break;
            case 5:
                XQDisplayList_PlanBufferStaging(list, plan, r->source_memory, r->byte_count, r, 0, 1);
                XQDisplayList_PlanBufferStaging(list, plan, r->destination_memory, r->byte_count_again, r, 1, 0);
                break;
            default:
                break;
        }
    });
    uint64_t uploads = 0, readbacks = 0;
    for (XQSTAGING_RANGE* range = plan->ranges; range != nullptr; range = range->next) {
        uint64_t& sum = range->direction == 1 ? uploads : readbacks;
        range->offset = sum;
        sum += RoundUp(range->size, XQSTAGING_ALIGNMENT);
    }
    if (uploads != 0) plan->uploadBuffer = CreateStagingBuffer(uploads, 1);
    if (readbacks != 0) plan->readbackBuffer = CreateStagingBuffer(readbacks, 0);
    if ((uploads != 0 && plan->uploadBuffer == nullptr) || (readbacks != 0 && plan->readbackBuffer == nullptr)) {
        // Without staging memory none of the group's copies can run this time.
        ReleaseStaging(&plan->uploadBuffer);
        ReleaseStaging(&plan->readbackBuffer);
        group->head = nullptr;
        return;
    }
    for (XQSTAGING_RANGE* range = plan->ranges; range != nullptr; range = range->next) {
        XQTEXTURE* buffer = range->direction == 1 ? plan->uploadBuffer : plan->readbackBuffer;
        uint8_t* staged = static_cast<uint8_t*>(buffer->cpu_memory) + range->offset;
        XQCOPY_RECORD* r = range->record;
        if (range->kind == 0) {
            // The footprint now describes the staging copy: pitch rounded to 256 bytes.
            XQFOOTPRINT* f = range->footprint;
            const XQFOOTPRINT original = *f;
            if (range->direction == 1)
                CopyFootprintRows(staged, range->stagingPitch, range->stagingSlice, range->address, range->callerPitch,
                                  range->callerSlice, &original, RowBytes(range));
            f->data = staged;
            f->offset = range->offset;
            f->row_pitch = range->stagingPitch;
            f->slice_pitch = range->stagingSlice;
        } else if (range->direction == 1) {
            std::memcpy(staged, range->address, range->size);
        }
        if (range->direction == 1) {
            r->source.resource = buffer;
            XQResourceView_SetStates(&r->source, XQSTATE_COPY_SOURCE, XQResourceView_GetAfterState(&r->source));
            r->source_memory = staged;
        } else {
            r->destination.resource = buffer;
            XQResourceView_SetStates(&r->destination, XQSTATE_COPY_DESTINATION,
                                     XQResourceView_GetAfterState(&r->destination));
            r->destination_memory = staged;
        }
    }
    XQDisplayList_AddCallbackTo(list, XQDLCB_COMPLETION, XQDisplayList_DeliverReadbacks, plan, 1, 0);
    XQDisplayList_AddCallback(list, XQDisplayList_FinishReadbacks, plan, 1, 0);
}

uint8_t* XQDisplayList_SubmitResourceOps(XQDISPLAYLIST* list, XQDISPLAYLIST_COPYSET* group) {
    XQDisplayList_FlushPendingClears(list);
    XQDisplayList_EndTargetSet(list);
    XQDisplayList_EndTransitionGroup(list);
    if (XQScreen_IsDx12()) {
        XQDx12_PrepareResourceOps(list, group);
        return XQDisplayList_RecordResourceOps(list, group);
    }
    XQDisplayList_PrepareResourceOps(list, group);
    // Copies between resources the CPU neither writes nor reads directly may run as compute
    // dispatches; those leave the group.
    uint32_t n = 0;
    ForEachRecord(group, [&](XQCOPY_RECORD*) { ++n; });
    auto* r = static_cast<XQCOPY_RECORD*>(group->head);
    for (uint32_t i = 0; i < n; ++i) {
        XQCOPY_RECORD* next = r->next;
        auto direct = [](const XQTEXTURE* t) {
            const uint32_t usage = t != nullptr ? XQTexture_GetD3D11Usage(t) : 0;
            return usage == 2 || usage == 3;
        };
        if (!direct(r->source.resource) && !direct(r->destination.resource) &&
            XQDisplayList_CopyBufferTextureByCompute(list, r)) {
            if (next == r) {
                group->head = nullptr;
            } else {
                r->prev->next = next;
                next->prev = r->prev;
                if (group->head == r) group->head = next;
            }
        }
        r = next;
    }
    XQDisplayList_EndTransitionGroup(list);
    return XQDisplayList_RecordResourceOps(list, group);
}

uint8_t* XQDisplayList_RecordResourceOps(XQDISPLAYLIST* list, XQDISPLAYLIST_COPYSET* group) {
    group->flags |= XQCOPYSET_ENDED;
    if (group->head == nullptr) return nullptr;
    auto stamp = [&](int useDuring) {
        ForEachRecord(group, [&](XQCOPY_RECORD* r) {
            if (r->source.resource != nullptr) XQDisplayList_StampView(list, &r->source, 0, useDuring, 0);
            if (r->destination.resource != nullptr) XQDisplayList_StampView(list, &r->destination, 0, useDuring, 0);
        });
    };
    stamp(1);
    uint8_t* command = XQDisplayList_RecordPointerCommand(list, DLCMD_RESOURCE_OPS, group);
    stamp(0);
    return command;
}

void XQDisplayList_RecordUploadCopies(XQDISPLAYLIST* list) {
    XQDISPLAYLIST_MEMORY* pool = list->uploadMemory;
    if (pool == nullptr || pool->firstBlock.base == nullptr) return;
    // The copy records come from the command memory, never from the blocks being copied.
    auto add = [&](XQDISPLAYLIST_UPLOADBUFFER* record, uint64_t offset, uint64_t size) {
        auto* copy = static_cast<XQCOPY_RECORD*>(
            XQDisplayList_Alloc(&list->commandMemory, sizeof(XQCOPY_RECORD), 16, 1, kFileHash, __LINE__));
        if (copy == nullptr) return;
        copy->next = copy->prev = copy;
        XQCopyRecord_SetSource(copy, record->uploadView, XQSTATE_DEFAULT, 0, XQVIEW_ALL_SLICES, 0, 15);
        XQCopyRecord_SetDestination(copy, record->gpuView, XQSTATE_DEFAULT, 0, XQVIEW_ALL_SLICES, 0, 15);
        copy->byte_count = copy->byte_count_again = size;
        copy->destination_offset = offset;
        XQDisplayList_AddUploadCopy(list, copy);
    };
    XQDISPLAYLIST_BLOCK* block = &pool->firstBlock;
    do {
        auto* record = static_cast<XQDISPLAYLIST_UPLOADBUFFER*>(block->backing);
        if (record != nullptr && record->uploadView != nullptr && record->gpuView != nullptr &&
            record->uploadView->resource != nullptr && record->gpuView->resource != nullptr) {
            if (block->cur != block->base) add(record, 0, static_cast<uint64_t>(block->cur - block->base));
            if (block->top != block->base + block->size)
                add(record, static_cast<uint64_t>(block->top - block->base),
                    static_cast<uint64_t>(block->base + block->size - block->top));
        }
        block = block->next;
    } while (block != &pool->firstBlock && block != nullptr);
}

void XQDisplayList_AddTransitionView(XQDISPLAYLIST* list, const XQRESOURCE_VIEW* view) {
    XQTRANSITIONGROUP* group = list->currentTransitionGroup;
    if (group == nullptr) {
        void* memory = XQDisplayList_Alloc(list->dataMemory, sizeof(XQTRANSITIONGROUP), 16, 1, kFileHash, __LINE__);
        if (memory == nullptr) return;
        group = new (memory) XQTRANSITIONGROUP();
        group->file_hash = kFileHash;
        group->line = __LINE__;
        XQDisplayList_BeginTransitionGroup(list, group);
    }
    XQGROUP_ENTRY* entry = XQDisplayList_NewGroupEntry(list);
    if (entry == nullptr) return;
    entry->view = *view;
    entry->view.flags = (entry->view.flags & ~7u) | XQVIEW_KIND_GROUP;
    XQDisplayList_AddDefaultGroupView(list, group, entry);
}

uint8_t* XQDisplayList_RecordVertexBufferSet(XQDISPLAYLIST* list, const XQVERTEXBUFFERSET* set) {
    uint8_t* command = XQDisplayList_BeginCommand(list, DLCMD_VERTEX_BUFFERS, 17);
    if (command == nullptr) return nullptr;
    std::memset(command + 5, 0, 12);
    if (set != nullptr) {
        uint8_t upload = 0;
        for (uint32_t i = 0; i < set->count && i < 8; ++i) {
            XQTEXTURE* buffer = set->textures != nullptr ? set->textures[i] : nullptr;
            if (buffer == nullptr) continue;
            if (XQTexture_IsDirty(buffer)) {
                upload |= static_cast<uint8_t>(1u << i);
                XQTexture_SetDirty(buffer, 0);
            }
            buffer->last_use = list->id;
        }
        command[5] = upload;
        command[6] = static_cast<uint8_t>(set->count);
        XQDLCmd_Put<uint16_t>(command, 7, set->mask);
        XQDLCmd_Put<uint64_t>(command, 9, reinterpret_cast<uint64_t>(set->textures));
    }
    XQDisplayList_EndCommand(list, command);
    return command;
}

uint8_t* XQDisplayList_SetVertexStreams(XQDISPLAYLIST* list, const XQVERTEXBUFFERSET* set) {
    auto* current = const_cast<XQVERTEXBUFFERSET*>(set);
    list->vertexBufferSet = current;
    if (current == list->recordedVertexBufferSet) return nullptr;
    uint8_t* command = XQDisplayList_RecordVertexBufferSet(list, set);
    if (command != nullptr) list->recordedVertexBufferSet = current;
    return command;
}

// --- staging ------------------------------------------------------------------------------------

namespace {

// The side's resource, or for a memory side the resource the record copies to or from.
XQTEXTURE* ResourceOf(const XQCOPY_RECORD* record, uint32_t side) {
    XQTEXTURE* own = side == 0 ? record->source.resource : record->destination.resource;
    return own != nullptr ? own : (side == 0 ? record->destination.resource : record->source.resource);
}

// Row pitch (a multiple of 256) and slice size a footprint has in a staging buffer.
void StagingPitches(int32_t format, const XQFOOTPRINT* f, uint32_t* pitch, uint64_t* slice) {
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    const uint32_t bw = info.block_width != 0 ? info.block_width : 1;
    const uint32_t bh = info.block_height != 0 ? info.block_height : 1;
    const uint64_t across = (f->width + bw - 1) / bw;
    *pitch = static_cast<uint32_t>(RoundUp((across * info.bits_per_element + 7) / 8, XQSTAGING_PITCH_ALIGNMENT));
    *slice = uint64_t{(f->height + bh - 1) / bh} * *pitch;
}

}  // namespace

void XQDisplayList_PlanBufferStaging(XQDISPLAYLIST* list, XQSTAGING_PLAN* plan, void* address, uint64_t size,
                                     XQCOPY_RECORD* record, uint32_t side, int direction) {
    if (address == nullptr || size == 0) return;
    const auto* p = static_cast<const uint8_t*>(address);
    XQTEXTURE* resource = ResourceOf(record, side);
    if (reinterpret_cast<uintptr_t>(p) % XQSTAGING_ALIGNMENT == 0 && size % XQSTAGING_ALIGNMENT == 0 &&
        UsableInPlace(list, resource, p, direction))
        return;
    XQSTAGING_RANGE* range = NewRange(list, plan);
    if (range == nullptr) return;
    range->kind = 1;
    range->direction = static_cast<uint32_t>(direction);
    range->address = static_cast<uint8_t*>(address);
    range->size = size;
    range->record = record;
    range->side = side;
}

void XQDisplayList_PlanTextureStaging(XQDISPLAYLIST* list, XQSTAGING_PLAN* plan, XQFOOTPRINT* footprints,
                                      uint32_t count, XQCOPY_RECORD* record, uint32_t side, int direction) {
    if (footprints == nullptr) return;
    XQTEXTURE* resource = ResourceOf(record, side);
    // A side is staged whole: once one of its footprints needs the staging buffer the record's
    // memory side becomes that buffer, so every footprint of the side must be in it.
    bool staged = false;
    for (uint32_t i = 0; i < count && !staged; ++i) {
        const XQFOOTPRINT* f = &footprints[i];
        if (f->data == nullptr) continue;
        uint32_t pitch = 0;
        uint64_t slice = 0;
        StagingPitches(f->format, f, &pitch, &slice);
        const auto* p = static_cast<const uint8_t*>(f->data);
        staged = IsDepthStencilFormat(f->format) || f->row_pitch != pitch || f->slice_pitch != slice ||
                 reinterpret_cast<uintptr_t>(p) % XQSTAGING_ALIGNMENT != 0 ||
                 !UsableInPlace(list, resource, p, direction);
    }
    if (!staged) return;
    for (uint32_t i = 0; i < count; ++i) {
        XQFOOTPRINT* f = &footprints[i];
        if (f->data == nullptr) continue;
        // Depth-stencil data is copied as a single-plane format.
        if (IsDepthStencilFormat(f->format)) f->format = CopyableFormat(f->format);
        uint32_t pitch = 0;
        uint64_t slice = 0;
        StagingPitches(f->format, f, &pitch, &slice);
        XQSTAGING_RANGE* range = NewRange(list, plan);
        if (range == nullptr) return;
        range->kind = 0;
        range->direction = static_cast<uint32_t>(direction);
        range->address = static_cast<uint8_t*>(f->data);
        range->size = slice * std::max<uint32_t>(1, f->depth);
        range->record = record;
        range->side = side;
        range->footprintIndex = i;
        range->footprint = f;
        range->stagingPitch = pitch;
        range->stagingSlice = slice;
        range->callerPitch = f->row_pitch;
        range->callerSlice = f->slice_pitch;
    }
}

void XQDisplayList_DeliverReadbacks(XQDISPLAYLIST* list, void* argument) {
    (void)list;
    auto* plan = static_cast<XQSTAGING_PLAN*>(argument);
    if (plan->readbackBuffer == nullptr) return;
    const auto* base = static_cast<const uint8_t*>(plan->readbackBuffer->cpu_memory);
    for (XQSTAGING_RANGE* range = plan->ranges; range != nullptr; range = range->next) {
        if (range->direction != 0) continue;
        const uint8_t* staged = base + range->offset;
        if (range->kind == 1) {
            std::memcpy(range->address, staged, range->size);
            continue;
        }
        const XQFOOTPRINT* f = range->footprint;
        CopyFootprintRows(range->address, range->callerPitch, range->callerSlice, staged, range->stagingPitch,
                          range->stagingSlice, f, RowBytes(range));
    }
}

void XQDisplayList_FinishReadbacks(XQDISPLAYLIST* list, void* argument) {
    (void)list;
    auto* plan = static_cast<XQSTAGING_PLAN*>(argument);
    ReleaseStaging(&plan->uploadBuffer);
    ReleaseStaging(&plan->readbackBuffer);
}

// --- memory -------------------------------------------------------------------------------------

void XQMemory_CopyStrided2D(void* destination, uint64_t destinationStride, uint64_t destinationPitch,
                            const void* source, uint64_t sourceStride, uint64_t sourcePitch, uint64_t elementBytes,
                            uint64_t width, uint64_t height) {
    if (destination == nullptr) return;
    auto* d = static_cast<uint8_t*>(destination);
    const auto* s = static_cast<const uint8_t*>(source);
    auto copy = [&](uint8_t* to, const uint8_t* from, uint64_t n) {
        if (from != nullptr)
            std::memcpy(to, from, n);
        else
            std::memset(to, 0, n);
    };
    if (destinationPitch == sourcePitch && sourceStride == elementBytes && destinationStride == sourceStride &&
        destinationPitch == destinationStride * width) {
        copy(d, s, destinationPitch * height);
        return;
    }
    const bool packedRows = destinationStride == elementBytes && sourceStride == elementBytes;
    for (uint64_t y = 0; y < height; ++y) {
        uint8_t* row = d + y * destinationPitch;
        const uint8_t* from = s != nullptr ? s + y * sourcePitch : nullptr;
        if (packedRows) {
            copy(row, from, elementBytes * width);
            continue;
        }
        for (uint64_t x = 0; x < width; ++x)
            copy(row + x * destinationStride, from != nullptr ? from + x * sourceStride : nullptr, elementBytes);
    }
}

void XQMemory_FillStrided2D(void* buffer, uint64_t stride, uint64_t pitch, uint8_t value, uint64_t elementBytes,
                            uint64_t width, uint64_t height) {
    if (buffer == nullptr) return;
    auto* d = static_cast<uint8_t*>(buffer);
    if (stride == elementBytes && pitch == stride * width) {
        std::memset(d, value, pitch * height);
        return;
    }
    for (uint64_t y = 0; y < height; ++y) {
        uint8_t* row = d + y * pitch;
        if (stride == elementBytes) {
            std::memset(row, value, elementBytes * width);
            continue;
        }
        for (uint64_t x = 0; x < width; ++x) std::memset(row + x * stride, value, elementBytes);
    }
}
