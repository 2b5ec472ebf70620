#pragma once
// Vertex descriptions: the element array of a vertex layout with its stride, stream count and a
// hash computed from the format table.

#include <cstdint>

struct XQTEXTURE;

// One vertex element, 64 bytes. The first 16 bytes are its identity (hashed as raw bytes): the
// device layer's two words (semantic and its index), the stream word (bits 8-15 stream slot,
// 0xFF = not fed from a stream; bits 16-24 byte offset within the stream's vertex) and the format
// word (bits 0-9 format id). The rest belongs to the graphics device layer.
struct XQVERTEX_ELEMENT {
    uint32_t semantic;
    uint32_t semantic_index;
    uint32_t stream_word;
    uint32_t format_word;
    uint8_t device_data[48];
};
static_assert(sizeof(XQVERTEX_ELEMENT) == 64, "vertex elements are 64 bytes");

inline constexpr uint32_t XQVERTEX_ELEMENT_NO_STREAM = 0xFF;

uint32_t XQVertexElement_GetStream(const XQVERTEX_ELEMENT& element);
uint32_t XQVertexElement_GetOffset(const XQVERTEX_ELEMENT& element);
int32_t XQVertexElement_GetFormat(const XQVERTEX_ELEMENT& element);
void XQVertexElement_Set(XQVERTEX_ELEMENT* element, uint32_t stream, uint32_t offset, int32_t format);

// A description does not own its element array.
struct XQVERTEX_DESCRIPTION {
    uint32_t stride;        // bytes per vertex of stream 0
    uint32_t stream_count;  // 1 + the largest stream slot byte (0xFF included)
    int32_t element_count;
    XQVERTEX_ELEMENT* elements;
    XQTEXTURE* model_constants;  // model constant buffer; only cleared here
    uint32_t hash;
};

// Clears the record, stores the elements, lays them out when `assignOffsets` is non-zero (each
// stream's elements packed in order, every offset aligned to its format's alignment), computes
// stride, stream count and hash, and returns the hash.
uint32_t XQVertexDescription_Init(XQVERTEX_DESCRIPTION* description, XQVERTEX_ELEMENT* elements, int32_t count,
                                  int32_t assignOffsets);
// Recomputes stride, stream count and hash from the elements, keeping their offsets.
void XQVertexDescription_Update(XQVERTEX_DESCRIPTION* description);
