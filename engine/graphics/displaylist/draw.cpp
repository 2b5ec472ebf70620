#include "engine/graphics/displaylist/draw.h"

#include <algorithm>
#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/device/back_end.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/list_life.h"
#include "engine/graphics/displaylist/shader_binding.h"
#include "engine/graphics/format/vertex_description.h"
#include "engine/graphics/model/mesh_entry.h"
#include "engine/graphics/model/model_draw.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/stream/vertex_stream.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqdraw");
constexpr uint8_t kFormatR16Uint = 57, kFormatR32Uint = 42;
constexpr uint64_t kConstantAlignment = 256;
constexpr uint64_t kDataAlignment = 4;

// The common prologue: counts the draw, forgets the bound buffers of draws that bring their own
// data, and flushes the pending state.
void BeginDraw(XQDISPLAYLIST* list, bool ownData) {
    ++list->drawCount;
    if (ownData) {
        list->vertexBufferSet = list->recordedVertexBufferSet = nullptr;
        list->indexBuffer = list->recordedIndexBuffer = nullptr;
    }
    if (list->stateDirty) XQDisplayList_FlushState(list, 1);
}

// Caller bytes as the command should point to them: in place when they already lie in list
// memory (on the "12" device only when they really are inside the data memory), else a copy
// (zeros for null data). Null when the list has no room.
const void* PlaceData(XQDISPLAYLIST* list, const void* data, uint64_t bytes, int isListMemory) {
    if (data != nullptr && isListMemory && (!XQScreen_IsDx12() || XQDisplayList_IsDataMemory(list, data))) return data;
    void* copy = XQDisplayList_Alloc(list->dataMemory, bytes, kDataAlignment, data == nullptr, kFileHash, __LINE__);
    if (copy != nullptr && data != nullptr) std::memcpy(copy, data, bytes);
    return copy;
}

uint64_t VertexBytes(const XQDISPLAYLIST* list, uint32_t stride, uint32_t vertexCount, uint32_t instanceCount) {
    const auto* d = static_cast<const XQVERTEX_DESCRIPTION*>(list->vertexDescription);
    const bool perInstance = d != nullptr && d->element_count > 0 && d->elements != nullptr &&
                             (d->elements[0].stream_word & XQVERTEX_ELEMENT_PER_INSTANCE) != 0;
    return uint64_t{stride} * (perInstance ? instanceCount : vertexCount);
}

// Records the vertex data command; false when the list has no room.
bool RecordVertices(XQDISPLAYLIST* list, const void* vertices, uint32_t stride, int isListMemory, uint32_t vertexCount,
                    uint32_t instanceCount) {
    if (vertices == nullptr) return true;
    const uint64_t bytes = VertexBytes(list, stride, vertexCount, instanceCount);
    const void* placed = PlaceData(list, vertices, bytes, isListMemory);
    return placed != nullptr && XQDisplayList_RecordVertexData(list, static_cast<uint16_t>(stride),
                                                               static_cast<uint32_t>(bytes), placed) != nullptr;
}

uint8_t* DrawIndexedFromZero(XQDISPLAYLIST* list, uint8_t primitive, uint32_t indexCount, uint32_t instanceCount) {
    if (instanceCount == 1) return XQDisplayList_RecordDrawIndexed(list, primitive, indexCount, 0, 0);
    return XQDisplayList_RecordDrawIndexedInstanced(list, primitive, indexCount, instanceCount, 0, 0, 0);
}

uint8_t* DrawUserIndexed(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount, const void* vertices,
                         uint32_t stride, int verticesAreListMemory, const void* indices, uint32_t indexSize,
                         uint32_t indexCount, int indicesAreListMemory, uint32_t instanceCount) {
    if (vertexCount < 1 || indexCount < 1 || instanceCount < 1) return nullptr;
    BeginDraw(list, true);
    if (!RecordVertices(list, vertices, stride, verticesAreListMemory, vertexCount, instanceCount)) return nullptr;
    const uint64_t bytes = uint64_t{indexCount} * indexSize;
    const void* placed = PlaceData(list, indices, bytes, indicesAreListMemory);
    if (placed == nullptr) return nullptr;
    if (XQDisplayList_RecordIndexData(list, indexSize == 2 ? kFormatR16Uint : kFormatR32Uint,
                                      static_cast<uint32_t>(bytes), placed) == nullptr)
        return nullptr;
    return DrawIndexedFromZero(list, primitive, indexCount, instanceCount);
}

}  // namespace

bool XQDisplayList_IsDataMemory(const XQDISPLAYLIST* list, const void* address) {
    const auto* p = static_cast<const uint8_t*>(address);
    const XQDISPLAYLIST_MEMORY* pool = list->dataMemory;
    const XQDISPLAYLIST_BLOCK* block = &pool->firstBlock;
    do {
        if (block->base != nullptr && p >= block->base && p < block->base + block->size) return true;
        block = block->next;
    } while (block != &pool->firstBlock && block != nullptr);
    return false;
}

void XQDisplayList_FlushState(XQDISPLAYLIST* list, int withBuffers) {
    XQDisplayList_FlushDrawState(list, withBuffers);
    if (!list->constantsDirty) return;
    list->constantsDirty = 0;
    void* copy =
        XQDisplayList_Alloc(list->dataMemory, XQDRAW_CONSTANTS_BYTES, kConstantAlignment, 0, kFileHash, __LINE__);
    if (copy == nullptr) return;
    std::memcpy(copy, list->constants, XQDRAW_CONSTANTS_BYTES);
    XQDisplayList_SetConstantBuffer(list, XQGraphics_GetSharedConstantBlock(), XQDRAW_CONSTANTS_SLOT, XQDRAW_ALL_STAGES,
                                    copy);
}

uint8_t* XQDisplayList_Draw(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount, uint32_t firstVertex,
                            uint32_t instanceCount, uint32_t firstInstance) {
    if (vertexCount < 1 || instanceCount < 1) return nullptr;
    BeginDraw(list, false);
    if (instanceCount == 1) return XQDisplayList_RecordDraw(list, primitive, vertexCount, firstVertex);
    return XQDisplayList_RecordDrawInstanced(list, primitive, vertexCount, instanceCount, firstVertex, firstInstance);
}

uint8_t* XQDisplayList_DrawIndexed(XQDISPLAYLIST* list, uint8_t primitive, uint32_t indexCount, uint32_t firstIndex,
                                   int32_t baseVertex, uint32_t instanceCount, uint32_t firstInstance) {
    if (indexCount < 1 || instanceCount < 1) return nullptr;
    BeginDraw(list, false);
    if (instanceCount == 1) return XQDisplayList_RecordDrawIndexed(list, primitive, indexCount, firstIndex, baseVertex);
    return XQDisplayList_RecordDrawIndexedInstanced(list, primitive, indexCount, instanceCount, firstIndex, baseVertex,
                                                    firstInstance);
}

uint8_t* XQDisplayList_DrawBatch(XQDISPLAYLIST* list, const XQMODEL_DRAW* batch, uint32_t instanceCount,
                                 uint32_t firstInstance) {
    const auto primitive = static_cast<uint8_t>(batch->primitive);
    const auto count = static_cast<uint32_t>(batch->index_count);
    if (list->indexBuffer != nullptr)
        return XQDisplayList_DrawIndexed(list, primitive, count, static_cast<uint32_t>(batch->first_index),
                                         batch->base_vertex, instanceCount, firstInstance);
    return XQDisplayList_Draw(list, primitive, count, static_cast<uint32_t>(batch->first_index + batch->base_vertex),
                              instanceCount, firstInstance);
}

uint8_t* XQDisplayList_DrawUserIndexed16(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount,
                                         const void* vertices, uint32_t stride, int verticesAreListMemory,
                                         const uint16_t* indices, uint32_t indexCount, int indicesAreListMemory,
                                         uint32_t instanceCount) {
    return DrawUserIndexed(list, primitive, vertexCount, vertices, stride, verticesAreListMemory, indices, 2,
                           indexCount, indicesAreListMemory, instanceCount);
}

uint8_t* XQDisplayList_DrawUserIndexed32(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount,
                                         const void* vertices, uint32_t stride, int verticesAreListMemory,
                                         const uint32_t* indices, uint32_t indexCount, int indicesAreListMemory,
                                         uint32_t instanceCount) {
    return DrawUserIndexed(list, primitive, vertexCount, vertices, stride, verticesAreListMemory, indices, 4,
                           indexCount, indicesAreListMemory, instanceCount);
}

uint8_t* XQDisplayList_DrawUser(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount, const void* vertices,
                                uint32_t stride, int verticesAreListMemory, uint32_t instanceCount) {
    if (vertexCount < 1 || instanceCount < 1) return nullptr;
    // A fan needs a triangle and a quad list a quad: fewer vertices would draw a negative or zero
    // number of indices.
    if (primitive == XQPRIMITIVE_TRIANGLE_FAN && vertexCount < 3) return nullptr;
    if (primitive == XQPRIMITIVE_QUAD_LIST && vertexCount < 4) return nullptr;
    BeginDraw(list, true);
    if (!RecordVertices(list, vertices, stride, verticesAreListMemory, vertexCount, instanceCount)) return nullptr;
    if (primitive == XQPRIMITIVE_TRIANGLE_FAN || primitive == XQPRIMITIVE_QUAD_LIST) {
        const bool fan = primitive == XQPRIMITIVE_TRIANGLE_FAN;
        const uint32_t shapes = fan ? vertexCount - 2 : vertexCount / 4;
        const uint32_t indexCount = fan ? 3 * shapes : 6 * shapes;
        if (shapes <= (fan ? XQGRAPHICS_FAN_TRIANGLES : XQGRAPHICS_QUAD_COUNT)) {
            XQTEXTURE* shared = fan ? XQGraphics_GetFanIndexBuffer() : XQGraphics_GetQuadIndexBuffer();
            if (XQDisplayList_RecordIndexBuffer(list, 0, 0, shared) == nullptr) return nullptr;
        } else {
            // More than the shared buffers hold: the indices are written into the list instead of
            // reading past the end of the shared buffer.
            auto* indices = static_cast<uint32_t*>(XQDisplayList_Alloc(list->dataMemory, uint64_t{indexCount} * 4,
                                                                       kDataAlignment, 0, kFileHash, __LINE__));
            if (indices == nullptr) return nullptr;
            static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
            for (uint32_t i = 0; i < shapes; ++i) {
                if (fan) {
                    indices[3 * i] = 0;
                    indices[3 * i + 1] = i + 1;
                    indices[3 * i + 2] = i + 2;
                } else {
                    for (uint32_t k = 0; k < 6; ++k) indices[6 * i + k] = 4 * i + kQuad[k];
                }
            }
            if (XQDisplayList_RecordIndexData(list, kFormatR32Uint, indexCount * 4, indices) == nullptr) return nullptr;
        }
        return DrawIndexedFromZero(list, XQPRIMITIVE_TRIANGLE_LIST, indexCount, instanceCount);
    }
    if (instanceCount == 1) return XQDisplayList_RecordDraw(list, primitive, vertexCount, 0);
    return XQDisplayList_RecordDrawInstanced(list, primitive, vertexCount, instanceCount, 0, 0);
}

uint8_t* XQDisplayList_DrawModelMesh(XQDISPLAYLIST* list, XQMESH_ENTRY* entry, uint32_t detailLevel) {
    if (detailLevel == 0) detailLevel = (entry->flags >> 25) & 0xFu;
    XQMESH_MODEL* model = entry->model;
    if (model == nullptr) return nullptr;
    entry->stamp = list->id;
    const XQMESH_GEOMETRY* geometry = &model->base;
    if (detailLevel > 0 && model->level_count > 0 && model->levels != nullptr)
        geometry = &model->levels[std::min(detailLevel, model->level_count) - 1];
    if (geometry->buffers == nullptr || geometry->buffer_count == 0) return nullptr;
    XQMODEL_DRAW batch;
    XQTEXTURE* indexBuffer = XQMeshEntry_GetBatch(entry, &batch, geometry);
    const uint32_t sequence = list->sequence;
    if (model->frame_constants != nullptr && model->frame_constant_count != 0)
        model->frame_constants[sequence % model->frame_constant_count].stamp = list->id;
    list->vertexDescription = const_cast<XQVERTEX_DESCRIPTION*>(geometry->vertex_description);
    XQVERTEXBUFFERSET* vertices = &geometry->buffers[sequence % geometry->buffer_count].vertex_buffers;
    if (list->vertexBufferSet != vertices || list->indexBuffer != indexBuffer ||
        list->drawConstants != entry->draw_constants)
        list->stateDirty = 1;
    list->vertexBufferSet = vertices;
    list->indexBuffer = indexBuffer;
    list->drawConstants = entry->draw_constants;
    if ((entry->flags & XQMESH_ENTRY_HAS_BINDINGS) != 0 && entry->bindings != nullptr) {
        for (const XQMESH_BINDING* b = entry->bindings;; ++b) {
            if (b->ring_size < 2 || sequence % b->ring_size == b->ring_slot) {
                switch (b->kind) {
                    case 0:
                        XQDisplayList_SetConstantBuffer(list, b->resource, b->slot, b->stage_mask, nullptr);
                        break;
                    case 2:
                        XQDisplayList_SetTexture(list, b->resource, b->slot, b->stage_mask, nullptr);
                        XQDisplayList_SetSampler(list, b->resource, b->slot, b->stage_mask);
                        break;
                    case 4:
                        XQDisplayList_SetTexture(list, b->resource, b->slot, b->stage_mask, nullptr);
                        break;
                    case 3:
                        XQDisplayList_SetUnorderedAccess(list, b->resource, b->slot, b->stage_mask);
                        break;
                    default:
                        break;
                }
            }
            if (b->last) break;
        }
    }
    XQDisplayList_RecordPassCommand(list, entry->material, entry->pass, entry->parameters, geometry->vertex_description,
                                    0);
    list->directDraw = 0;
    return XQDisplayList_DrawBatch(list, &batch, 1, 0);
}

uint8_t* XQDisplayList_Dispatch(XQDISPLAYLIST* list, uint32_t x, uint32_t y, uint32_t z) {
    if (x == 0 && y == 0 && z == 0) return nullptr;
    ++list->drawCount;
    list->vertexBufferSet = nullptr;
    list->indexBuffer = nullptr;
    if (list->stateDirty) XQDisplayList_FlushState(list, 0);
    return XQDisplayList_RecordDispatch(list, x, y, z);
}
