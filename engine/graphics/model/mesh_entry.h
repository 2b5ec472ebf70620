#pragma once
// What a display list reads of a model mesh to draw it: the mesh entry with its material pass,
// per-draw constants and resource bindings, and the model's geometry per detail level with the
// rings of per-frame vertex buffers and constants.

#include <cstddef>
#include <cstdint>

#include "engine/graphics/model/model_draw.h"
#include "engine/graphics/stream/vertex_buffer_set.h"

class XQTEXTURE;
struct XQVERTEX_DESCRIPTION;

// One copy of a model's vertex data; its vertex buffer set starts at byte 24.
struct XQMODEL_BUFFER {
    uint32_t frame_stamp;  // the display list that last applied morph weights to this copy
    void* pending_job;
    float* weights;
    XQVERTEXBUFFERSET vertex_buffers;
};
static_assert(offsetof(XQMODEL_BUFFER, vertex_buffers) == 24);

// Per-frame constants of a model: one record per frame in flight.
struct XQMODEL_FRAME_CONSTANTS {
    uint32_t stamp;  // the display list that last used it
    XQTEXTURE* buffer;
};

// The geometry of one detail level: its vertex description, its ring of vertex data copies, and
// the draw record and index buffer of the mesh at this level.
struct XQMESH_GEOMETRY {
    const XQVERTEX_DESCRIPTION* vertex_description;
    XQMODEL_BUFFER* buffers;
    uint32_t buffer_count;
    XQMODEL_DRAW batch;
    XQTEXTURE* index_buffer;
};

struct XQMESH_MODEL {
    XQMESH_GEOMETRY base;
    XQMESH_GEOMETRY* levels;  // detail levels 1 and up
    uint32_t level_count;
    XQMODEL_FRAME_CONSTANTS* frame_constants;
    uint32_t frame_constant_count;
};

// A resource a mesh binds before it draws. Kinds: 0 constant buffer, 2 sampled texture (with its
// sampler), 3 unordered access, 4 texture. With a ring size of 2 or more the entry applies only to
// the frames whose sequence modulo the ring size is its ring slot.
struct XQMESH_BINDING {
    uint8_t kind;
    uint8_t slot;
    uint8_t last;  // the last entry of the mesh
    uint8_t ring_size;
    uint8_t ring_slot;
    uint16_t stage_mask;
    XQTEXTURE* resource;
};

inline constexpr uint32_t XQMESH_ENTRY_HAS_BINDINGS = 1u << 31;

struct XQMESH_ENTRY {
    uint32_t flags;       // bits 25-28 default detail level; bit 31 carries bindings
    uint32_t stamp;       // the display list that last drew it
    XQMESH_MODEL* model;  // null: the mesh has no GPU data
    void* material;
    void* pass;
    void* parameters;
    void* draw_constants;
    XQMESH_BINDING* bindings;
};

// The draw record and index buffer of a mesh for one geometry.
XQTEXTURE* XQMeshEntry_GetBatch(const XQMESH_ENTRY* entry, XQMODEL_DRAW* batch, const XQMESH_GEOMETRY* geometry);
