#include "engine/graphics/model/mesh_entry.h"

XQTEXTURE* XQMeshEntry_GetBatch(const XQMESH_ENTRY* entry, XQMODEL_DRAW* batch, const XQMESH_GEOMETRY* geometry) {
    (void)entry;
    *batch = geometry->batch;
    return geometry->index_buffer;
}
