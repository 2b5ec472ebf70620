#pragma once
// Vertex buffer sets: the buffers of a model's vertex streams (or any group of buffer textures
// created together), bound to a draw as one set.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/stream/vertex_stream.h"

struct XQHEAPINTERFACE;
struct XQVERTEX_DESCRIPTION;
class XQTEXTURE;

inline constexpr uint32_t XQVERTEXBUFFER_NAME = 0x165BA071u;  // "VertexBuffer"
inline constexpr uint32_t XQVERTEXFETCH_NAME = XQHash_Const8("VertexFetch");
inline constexpr uint32_t XQSTREAM_INVALID_ARGUMENT = 0xEFE4ECF4u;

struct XQVERTEXBUFFERSET {
    uint32_t reserved;
    uint32_t instance_count;
    uint32_t vertex_count;
    uint16_t count;
    uint16_t mask;  // bit i: texture i carries the target-mask flag
    XQTEXTURE** textures;
};

// Creates one vertex buffer per stream of the layout (those the layout leaves empty stay null),
// sized for the vertex and instance counts. SUCCESS or OUT_OF_MEMORY.
uint32_t XQVertexBufferSet_CreateStreamBuffers(XQVERTEXBUFFERSET* set, const XQVERTEX_DESCRIPTION* layout,
                                               uint32_t vertexCount, uint32_t instanceCount, XQHEAPINTERFACE* heap,
                                               uint32_t tag);
// Creates a buffer for every record of the stream set that has a size. Objects come from `heap`;
// the data of CPU-readable records from `heap`, of the others from `secondHeap`. SUCCESS for an
// empty source, XQSTREAM_INVALID_ARGUMENT for a count without records, or OUT_OF_MEMORY.
uint32_t XQVertexBufferSet_CreateFromRecords(XQVERTEXBUFFERSET* set, const XQSTREAM_SET* source, XQHEAPINTERFACE* heap,
                                             XQHEAPINTERFACE* secondHeap, uint32_t tag);
// Clones every buffer of `source`: buffers the CPU or the GPU writes get copies of their own
// unless `share` is set; the others share their data.
uint32_t XQVertexBufferSet_Clone(XQVERTEXBUFFERSET* set, const XQVERTEXBUFFERSET* source, int share,
                                 XQHEAPINTERFACE* heap, XQHEAPINTERFACE* secondHeap, uint32_t tag);
// Releases every buffer and the array.
void XQVertexBufferSet_Release(XQVERTEXBUFFERSET* set);

// A 656-byte constant buffer holding the layout's vertex fetch block. Unless dynamic, equal
// blocks share one buffer (keyed by the block's CRC-32). `defaultId` names it (0: a default).
XQTEXTURE* XQVertexFetch_CreateConstantBuffer(const XQVERTEX_DESCRIPTION* layout, XQHEAPINTERFACE* heap,
                                              XQHEAPINTERFACE* secondHeap, int dynamic, XQTEXTURE* const* streamBuffers,
                                              uint32_t defaultId, uint32_t tag);
