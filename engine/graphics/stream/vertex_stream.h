#pragma once
// Vertex streams of a layout: one buffer record per stream sized from the
// elements that read it, stream sets that keep those records (and optionally
// CPU data for them), and the vertex fetch block that tells shaders fetching
// vertices themselves where each attribute lives.

#include <cstdint>

struct XQHEAPINTERFACE;
struct XQTEXTURE_INIT_PARAMETERS;
struct XQVERTEX_DESCRIPTION;
class XQTEXTURE;

inline constexpr uint32_t XQSTREAM_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQSTREAM_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQSTREAM_LAYOUT_MISMATCH = 0xCC339A43u;
inline constexpr uint32_t XQVERTEX_FETCH_BLOCK_SIZE = 656;

// Element stream-word bits beyond the stream slot and offset.
inline constexpr uint32_t XQVERTEX_ELEMENT_DECODE =
    1u << 25; // carries decode values
inline constexpr uint32_t XQVERTEX_ELEMENT_PER_INSTANCE =
    1u << 26; // one value per instance
inline constexpr uint32_t XQVERTEX_ELEMENT_NOT_STREAMED =
    1u << 28; // not fed from a stream

struct XQSTREAM_SET {
  uint32_t instance_count;
  uint32_t vertex_count;
  int32_t stream_count;
  uint8_t owns_records;
  uint8_t owns_data;
  XQTEXTURE_INIT_PARAMETERS *records;
};

// CRC-32 over the elements' 16-byte identities, then the element count as a
// little-endian u32.
uint32_t XQVertexLayout_Hash(const XQVERTEX_DESCRIPTION *layout);
// Sizes one buffer record per stream from the elements that read it (stride =
// the furthest element end; size = stride times the vertex count, or the
// instance count for per-instance elements). SUCCESS, or
// XQSTREAM_LAYOUT_MISMATCH when the record count is not the layout's stream
// count or an element names a stream beyond the records (the others are still
// sized).
uint32_t XQVertexLayout_ComputeStreamSizes(XQTEXTURE_INIT_PARAMETERS *records,
                                           int32_t recordCount,
                                           const XQVERTEX_DESCRIPTION *layout,
                                           uint32_t vertexCount,
                                           uint32_t instanceCount,
                                           int fromTemplate);
// The record every vertex stream starts from (a vertex buffer of unknown
// format).
const XQTEXTURE_INIT_PARAMETERS &XQVertexLayout_StreamTemplate();

uint32_t XQStreamSet_Init(XQSTREAM_SET *set, const XQVERTEX_DESCRIPTION *layout,
                          uint32_t vertexCount, uint32_t instanceCount,
                          int allocateData, XQHEAPINTERFACE *heap,
                          uint32_t tag);
// Allocates zero-filled data for every record with a size and no data (global
// heap when null).
uint32_t XQStreamSet_AllocateData(XQSTREAM_SET *set, XQHEAPINTERFACE *heap,
                                  uint32_t tag);
void XQStreamSet_Release(XQSTREAM_SET *set);

// Fills the 656-byte block: decode vectors and {stride, offset} source slots of
// the recognised semantics. `streamBuffers` (indexed by stream slot,
// layout->stream_count entries) give the strides; without them the layout's
// stride is used.
void XQVertexFetch_Build(const XQVERTEX_DESCRIPTION *layout, void *block,
                         XQTEXTURE *const *streamBuffers);
