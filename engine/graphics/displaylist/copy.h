#pragma once
// Copies between textures recorded in a display list. A request names a source and a destination
// subresource with optional boxes; the copy layer normalises it (missing boxes become whole
// mips, both boxes are cut to what both mips hold) and it is recorded in the cheapest form the
// formats allow: a hardware copy (on the "12" device as a resource operation), or a copy by
// shader when the two formats belong to different families.

#include <cstdint>

struct XQDISPLAYLIST;
class XQTEXTURE;

struct XQCOPY_BOX {
    uint32_t x, y, z;
    uint32_t width, height, depth;
};

struct XQCOPY_REQUEST {
    XQTEXTURE* source;
    XQCOPY_BOX source_box;
    int32_t source_slice;
    uint8_t source_mip;
    uint8_t has_source_box;
    XQTEXTURE* destination;
    XQCOPY_BOX destination_box;
    int32_t destination_z_offset;  // added to the destination box's z
    int32_t destination_slice;
    uint8_t destination_mip;
    uint8_t has_destination_box;
    uint8_t single_sample;  // a multisampled source is read with one sample
    uint8_t reserved[13];
};
static_assert(sizeof(XQCOPY_REQUEST) == 96);

// A 16-bit rectangle of a caller.
struct XQCOPY_RECT {
    int16_t x, y;
    uint16_t width, height;
};

// Fills a request for (source, slice, mip) to (destination, slice, mip), with the rectangles
// when given.
void XQCopyRequest_Init(XQCOPY_REQUEST* request, XQTEXTURE* source, int32_t sourceSlice, uint32_t sourceMip,
                        const XQCOPY_RECT* sourceRect, XQTEXTURE* destination, int32_t destinationZOffset,
                        int32_t destinationSlice, uint32_t destinationMip, const XQCOPY_RECT* destinationRect);

// The request as it is recorded: in the list's memory (copied there when it lies elsewhere), both
// boxes filled and cut to what both mips hold. *whole says whether whole subresources are
// copied. Null when the list has no room or a texture is missing.
XQCOPY_REQUEST* XQDisplayList_NormalizeCopyRequest(XQDISPLAYLIST* list, const XQCOPY_REQUEST* request, int* whole);

// Records a copy in the form its formats and sample counts allow.
void XQDisplayList_RecordCopy(XQDISPLAYLIST* list, const XQCOPY_REQUEST* request);

// Copies a bound target (colour slot 0-7, or 8 for the depth-stencil view) into a texture. A
// whole colour slot of a begun binding set becomes the slot's resolve target at the end of the
// pass and records nothing; a slot without a texture copies nothing.
void XQDisplayList_CopyRenderTargetToTexture(XQDISPLAYLIST* list, int32_t slot, XQTEXTURE* destination,
                                             int32_t destinationZOffset, int32_t destinationSlice,
                                             uint32_t destinationMip, const XQCOPY_RECT* sourceRect,
                                             const XQCOPY_RECT* destinationRect);

// The built-in materials a copy by shader uses.
enum XQCOPY_MATERIAL : uint32_t {
    XQCOPY_MATERIAL_PLAIN = 0,
    XQCOPY_MATERIAL_PLAIN_MULTISAMPLE = 1,
    XQCOPY_MATERIAL_DEPTH = 2,
    XQCOPY_MATERIAL_VOLUME = 3,
    XQCOPY_MATERIAL_COMPUTE = 4,
    XQCOPY_MATERIAL_COMPUTE_VOLUME = 5,
};

// What a copy by shader draws or dispatches.
struct XQCOPY_SHADER_PARAMETERS {
    uint32_t material;  // XQCOPY_MATERIAL
    XQTEXTURE* source;
    int32_t source_slice;
    uint32_t source_mip;
    XQTEXTURE* destination;
    int32_t destination_slice;
    uint32_t destination_mip;
    int32_t source_offset[3];  // draw form: source minus destination position; compute: the source origin
    uint32_t destination_offset[3];
    uint32_t width, height, depth;
    uint32_t sample_count;  // multisampled sources
    uint8_t source_srgb, destination_srgb;
    uint32_t groups[3];  // compute form: the dispatch
};

// Chooses the material and works out the parameters of a copy by shader of a normalised request
// (the extent never exceeds either mip).
void XQCopy_PlanByShader(const XQCOPY_REQUEST* request, uint32_t flags, XQCOPY_SHADER_PARAMETERS* out);
// Records a copy by shader: a compute dispatch, or a draw of the copy material into the
// destination rectangle.
void XQDisplayList_CopyByDraw(XQDISPLAYLIST* list, const XQCOPY_REQUEST* request, uint32_t flags);

// Records a copy between a buffer and a texture with compute dispatches; 1 when it did, 0 when the
// caller must record the copy another way.
struct XQCOPY_RECORD;
int XQDisplayList_CopyBufferTextureByCompute(XQDISPLAYLIST* list, XQCOPY_RECORD* record);

// Completes a transfer between a staging record and caller memory: min(staging size, length)
// bytes, caller to staging when `toStaging` is set, else staging to caller; a null source writes
// zeros, a null destination nothing.
struct XQTRANSFER_RECORD {
    uint32_t direct;  // 0: the resource layer copies between the two objects
    uint32_t to_staging;
    XQTEXTURE* staging;
    void* caller;
    uint64_t length;
};
void XQReadback_Deliver(const XQTRANSFER_RECORD* record);
