#pragma once
// Matrix palettes and short-lived GPU data of a display list. A palette is a run of 3x4 matrices
// (three rows of four floats, the transpose of a row-vector 4x4 transform without its last
// column) that skinned and instanced draws read; the recording's state flush binds the current
// one. Palettes and data taken from a list live until the list is recycled. On the "11" device
// palettes of 16 matrices or more go into structured buffers pooled per list by size, which the
// executor hands back to the pool when it reaches the list's end.

#include <cstdint>

struct XQDISPLAYLIST;
struct XQHEAPINTERFACE;
class XQTEXTURE;

inline constexpr uint32_t XQMATRIX_BYTES = 48;
// Palettes above this many bytes use a pooled buffer on the "11" device.
inline constexpr uint32_t XQPALETTE_INLINE_LIMIT = 767;

struct XQMATRIXPALETTE {
    uint32_t owner_id;  // the display list that filled it
    uint16_t reserved;
    uint16_t lead_count;  // zeroed matrices ahead of the palette's own
    uint16_t matrix_count;
    float* data;  // the matrices, or null when they live only in the buffer
    XQTEXTURE* buffer;
};
static_assert(sizeof(XQMATRIXPALETTE) == 32);

// One size class of the dynamic buffer pool: a list of buffer textures linked through their
// next/prev fields.
struct XQDYNAMIC_BUFFER_LIST {
    XQTEXTURE* first;
    XQTEXTURE* last;
    uint64_t size;
};

// A palette of count + lead matrices, at least minimumBytes long, its payload 48-aligned in the
// list's data memory and its lead matrices zeroed. Null when the list has no room.
XQMATRIXPALETTE* XQDisplayList_AllocMatrixPalette(XQDISPLAYLIST* list, uint32_t count, uint32_t lead,
                                                  uint32_t minimumBytes);
// A palette of `count` matrices converted from row-major 4x4 transforms. Without matrices (or
// with one identity matrix) a single matrix gives the shared identity palette and more give that
// many identity matrices.
XQMATRIXPALETTE* XQObject_SetMatrixPalette(XQDISPLAYLIST* list, const float* matrices, uint32_t count);
// The process-wide palette of one identity matrix.
XQMATRIXPALETTE* XQMatrixPalette_GetIdentity();

// Gives the palette a structured buffer of its own (max(count + lead, ceil(minimum / 48))
// matrices); 0 when the buffer or its memory could not be had.
int XQMatrixPalette_CreateBuffer(XQMATRIXPALETTE* palette, XQHEAPINTERFACE* heap, uint32_t count, uint32_t lead,
                                 uint32_t minimumBytes, uint32_t tag);
float* XQMatrixPalette_GetData(const XQMATRIXPALETTE* palette);
// Marks a palette's own buffer for upload after its matrices were written in place.
void XQMatrixPalette_Commit(XQMATRIXPALETTE* palette);
void XQMatrixPalette_Release(XQMATRIXPALETTE* palette);

// A structured buffer (stride 48) of `bytes` rounded up to 16 from the list's pool; null when
// none could be made.
XQTEXTURE* XQDisplayList_GetDynamicBuffer(XQDISPLAYLIST* list, uint32_t bytes);
// Returns every buffer the list took back to its pool (the executor, at the list's end).
void XQDisplayList_RecycleDynamicBuffers(XQDISPLAYLIST* list);
// Destroys the pool (the list's destruction).
void XQDisplayList_DestroyDynamicBuffers(XQDISPLAYLIST* list);

// Room for the resource's data in the list's data memory, aligned to the stride of structured
// buffers and otherwise to the texture's CPU-memory alignment; null when the list has no room.
void* XQDisplayList_AllocResourceData(XQDISPLAYLIST* list, const XQTEXTURE* resource, int zero, uint32_t tag);
