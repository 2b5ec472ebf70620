#pragma once
// Draw and dispatch recording. Every draw checks its counts (a draw of nothing records nothing
// and is not counted), flushes the list's pending state when it is dirty (with the 400-byte
// constant block bound at slot 11 of every stage when it changed) and records its command.
// Draws of caller data copy the vertices and indices into the list's data memory unless the
// caller says they already lie there; triangle fans and quad lists are drawn as triangle lists
// through the shared index buffers.

#include <cstdint>

struct XQDISPLAYLIST;
struct XQMODEL_DRAW;
struct XQMESH_ENTRY;

inline constexpr uint8_t XQPRIMITIVE_TRIANGLE_LIST = 4, XQPRIMITIVE_TRIANGLE_FAN = 5, XQPRIMITIVE_QUAD_LIST = 13;
inline constexpr uint32_t XQDRAW_CONSTANTS_SLOT = 11;
inline constexpr uint32_t XQDRAW_ALL_STAGES = 4095;
inline constexpr uint32_t XQDRAW_CONSTANTS_BYTES = 400;

// Records what changed of the draw state (withBuffers: also the vertex and index buffers), then
// the constant block when it is dirty.
void XQDisplayList_FlushState(XQDISPLAYLIST* list, int withBuffers);

uint8_t* XQDisplayList_Draw(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount, uint32_t firstVertex,
                            uint32_t instanceCount, uint32_t firstInstance);
uint8_t* XQDisplayList_DrawIndexed(XQDISPLAYLIST* list, uint8_t primitive, uint32_t indexCount, uint32_t firstIndex,
                                   int32_t baseVertex, uint32_t instanceCount, uint32_t firstInstance);
// Draws a model's draw record: indexed when an index buffer is current, else its range of
// vertices from first index plus base vertex.
uint8_t* XQDisplayList_DrawBatch(XQDISPLAYLIST* list, const XQMODEL_DRAW* batch, uint32_t instanceCount,
                                 uint32_t firstInstance);
// Caller vertex (and index) data; `...IsListMemory` says the bytes already lie in the list's data
// memory and may be used in place. Null index data draws zero-filled indices.
uint8_t* XQDisplayList_DrawUserIndexed16(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount,
                                         const void* vertices, uint32_t stride, int verticesAreListMemory,
                                         const uint16_t* indices, uint32_t indexCount, int indicesAreListMemory,
                                         uint32_t instanceCount);
uint8_t* XQDisplayList_DrawUserIndexed32(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount,
                                         const void* vertices, uint32_t stride, int verticesAreListMemory,
                                         const uint32_t* indices, uint32_t indexCount, int indicesAreListMemory,
                                         uint32_t instanceCount);
uint8_t* XQDisplayList_DrawUser(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount, const void* vertices,
                                uint32_t stride, int verticesAreListMemory, uint32_t instanceCount);
// Draws a model mesh at a detail level (0: the mesh's default): the level's geometry with this
// frame's copy of its vertex data, the mesh's index buffer, constants and bindings, its material
// pass, then its draw record. Null (nothing drawn) for a mesh without GPU data.
uint8_t* XQDisplayList_DrawModelMesh(XQDISPLAYLIST* list, XQMESH_ENTRY* entry, uint32_t detailLevel);
// Nothing for (0, 0, 0); any other count is recorded.
uint8_t* XQDisplayList_Dispatch(XQDISPLAYLIST* list, uint32_t x, uint32_t y, uint32_t z);

// Whether an address lies inside one of the blocks of the list's data memory.
bool XQDisplayList_IsDataMemory(const XQDISPLAYLIST* list, const void* address);
