#include "engine/graphics/stream/vertex_buffer_set.h"

#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/graphics/format/vertex_description.h"
#include "engine/graphics/stream/vertex_stream.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqvertexbufferset");
constexpr uint32_t kConstantBufferKind = 13;

XQHEAPINTERFACE* OrGlobal(XQHEAPINTERFACE* heap) { return heap != nullptr ? heap : get_global_heap(); }

// The pointer array of `count` textures, zeroed; false when it cannot be had.
bool AllocateTextures(XQVERTEXBUFFERSET* set, uint32_t count, XQHEAPINTERFACE* heap) {
    set->count = static_cast<uint16_t>(count);
    set->mask = 0;
    set->textures = nullptr;
    if (count == 0) return true;
    set->textures = static_cast<XQTEXTURE**>(
        XQHeap_Allocate(OrGlobal(heap), sizeof(XQTEXTURE*) * count, 8, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
    if (set->textures == nullptr) {
        set->count = 0;
        return false;
    }
    return true;
}

void Adopt(XQVERTEXBUFFERSET* set, uint32_t i, XQTEXTURE* texture) {
    set->textures[i] = texture;
    if ((texture->flags & XQTEXTURE_FLAG_TARGET_MASK) != 0) set->mask = static_cast<uint16_t>(set->mask | (1u << i));
}

}  // namespace

void XQVertexBufferSet_Release(XQVERTEXBUFFERSET* set) {
    if (set->textures != nullptr) {
        for (uint32_t i = 0; i < set->count; ++i)
            if (set->textures[i] != nullptr) XQTexture_Release(set->textures[i], 1);
        XQHeap_FreeEx(set->textures, kFileHash, __LINE__);
    }
    set->textures = nullptr;
    set->count = 0;
    set->mask = 0;
}

uint32_t XQVertexBufferSet_CreateStreamBuffers(XQVERTEXBUFFERSET* set, const XQVERTEX_DESCRIPTION* layout,
                                               uint32_t vertexCount, uint32_t instanceCount, XQHEAPINTERFACE* heap,
                                               uint32_t tag) {
    (void)tag;
    XQVertexBufferSet_Release(set);
    set->instance_count = instanceCount;
    set->vertex_count = vertexCount;
    const uint32_t streams = layout->stream_count;
    if (!AllocateTextures(set, streams, heap)) return XQSTREAM_OUT_OF_MEMORY;
    if (streams == 0) return XQSTREAM_SUCCESS;
    auto* records = static_cast<XQTEXTURE_INIT_PARAMETERS*>(
        XQHeap_Allocate(GetTempHeap(), sizeof(XQTEXTURE_INIT_PARAMETERS) * streams, 8, 0, kFileHash, __LINE__, 0));
    if (records == nullptr) return XQSTREAM_OUT_OF_MEMORY;
    for (uint32_t i = 0; i < streams; ++i) new (&records[i]) XQTEXTURE_INIT_PARAMETERS();
    XQVertexLayout_ComputeStreamSizes(records, static_cast<int32_t>(streams), layout, vertexCount, instanceCount, 1);
    uint32_t result = XQSTREAM_SUCCESS;
    for (uint32_t i = 0; i < streams; ++i) {
        XQTEXTURE_INIT_PARAMETERS& record = records[i];
        record.usage_hint = 3;
        if (record.min_size == 0) continue;
        record.object_heap = heap;
        record.memory_heap = heap;
        XQTEXTURE* texture = XQTexture_Create(&record, 0, XQVERTEXBUFFER_NAME, kFileHash, __LINE__);
        if (texture == nullptr) {
            result = XQSTREAM_OUT_OF_MEMORY;
            break;
        }
        Adopt(set, i, texture);
    }
    for (uint32_t i = 0; i < streams; ++i) records[i].~XQTEXTURE_INIT_PARAMETERS();
    XQHeap_FreeEx(records, kFileHash, __LINE__);
    return result;
}

uint32_t XQVertexBufferSet_CreateFromRecords(XQVERTEXBUFFERSET* set, const XQSTREAM_SET* source, XQHEAPINTERFACE* heap,
                                             XQHEAPINTERFACE* secondHeap, uint32_t tag) {
    (void)tag;
    XQVertexBufferSet_Release(set);
    if (source->stream_count <= 0) return XQSTREAM_SUCCESS;
    if (source->records == nullptr) return XQSTREAM_INVALID_ARGUMENT;
    set->instance_count = source->instance_count;
    set->vertex_count = source->vertex_count;
    if (!AllocateTextures(set, static_cast<uint32_t>(source->stream_count), heap)) return XQSTREAM_OUT_OF_MEMORY;
    for (int32_t i = 0; i < source->stream_count; ++i) {
        XQTEXTURE_INIT_PARAMETERS record = source->records[i];
        if (record.min_size == 0) continue;
        if (record.object_heap == nullptr) record.object_heap = heap;
        // CPU-readable data stays in the first heap; data only the GPU reads may go elsewhere.
        if (record.memory_heap == nullptr) record.memory_heap = (record.cpu_access & 1) != 0 ? heap : secondHeap;
        XQTEXTURE* texture = XQTexture_Create(&record, 0, XQVERTEXBUFFER_NAME, kFileHash, __LINE__);
        if (texture == nullptr) return XQSTREAM_OUT_OF_MEMORY;
        Adopt(set, static_cast<uint32_t>(i), texture);
    }
    return XQSTREAM_SUCCESS;
}

uint32_t XQVertexBufferSet_Clone(XQVERTEXBUFFERSET* set, const XQVERTEXBUFFERSET* source, int share,
                                 XQHEAPINTERFACE* heap, XQHEAPINTERFACE* secondHeap, uint32_t tag) {
    (void)tag;
    XQVertexBufferSet_Release(set);
    set->reserved = source->reserved;
    set->instance_count = source->instance_count;
    set->vertex_count = source->vertex_count;
    if (source->count == 0 || source->textures == nullptr) return XQSTREAM_SUCCESS;
    if (!AllocateTextures(set, source->count, heap)) return XQSTREAM_OUT_OF_MEMORY;
    for (uint32_t i = 0; i < source->count; ++i) {
        XQTEXTURE* original = source->textures[i];
        if (original == nullptr) continue;
        const uint32_t cpu = XQTexture_GetCpuAccess(original), gpu = XQTexture_GetGpuUsage(original);
        // Streams the CPU or the GPU writes get copies of their own unless sharing is asked for.
        const int deep = share == 0 && (cpu == 2 || cpu == 3 || gpu == 2 || gpu == 3);
        XQTEXTURE* copy =
            XQTexture_Clone(original, deep, heap, (cpu & 1) != 0 ? heap : secondHeap, kFileHash, __LINE__);
        if (copy == nullptr) return XQSTREAM_OUT_OF_MEMORY;
        Adopt(set, i, copy);
    }
    return XQSTREAM_SUCCESS;
}

XQTEXTURE* XQVertexFetch_CreateConstantBuffer(const XQVERTEX_DESCRIPTION* layout, XQHEAPINTERFACE* heap,
                                              XQHEAPINTERFACE* secondHeap, int dynamic, XQTEXTURE* const* streamBuffers,
                                              uint32_t defaultId, uint32_t tag) {
    (void)tag;
    alignas(16) uint8_t block[XQVERTEX_FETCH_BLOCK_SIZE];
    XQVertexFetch_Build(layout, block, streamBuffers);
    XQBUFFER_DESCRIPTION d;
    d.data = block;
    d.size = XQVERTEX_FETCH_BLOCK_SIZE;
    d.kind = kConstantBufferKind;
    d.object_heap = heap;
    d.memory_heap = secondHeap != nullptr ? secondHeap : heap;
    if (dynamic) {
        d.cpu_access = 2;  // rewritten by the CPU: never shared
        d.gpu_usage = 1;
    } else {
        // Equal blocks share one buffer through the texture registry.
        d.key = XQCrc32_Compute(block, sizeof block);
        d.gpu_usage = 1;
    }
    return XQTexture_CreateBuffer(&d, 0, defaultId != 0 ? defaultId : XQVERTEXFETCH_NAME, kFileHash, __LINE__);
}
