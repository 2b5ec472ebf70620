#pragma once
// Resource operations of a display list: data moving between CPU memory and GPU resources, and
// between resources, as copy records collected in tracked groups (the list's upload set, its
// readback set, and the groups of the copy path). Queued uploads run where the recording began,
// ahead of everything it draws; readbacks where they are submitted. Before a group is recorded
// its records are prepared for the back end: views finished, footprints of every subresource on
// both sides, byte counts, and on the "12" device staging buffers for memory the GPU cannot read
// or write in place.

#include <cstdint>

struct XQDISPLAYLIST;
struct XQDISPLAYLIST_COPYSET;
struct XQCOPY_RECORD;
struct XQFOOTPRINT;
struct XQRESOURCE_VIEW;
struct XQVERTEXBUFFERSET;
class XQTEXTURE;

inline constexpr uint32_t XQCOPYSET_ENDED = 8;
inline constexpr uint32_t XQSTAGING_ALIGNMENT = 512;
inline constexpr uint32_t XQSTAGING_PITCH_ALIGNMENT = 256;
inline constexpr uint32_t XQTEXTURE_UPDATE_TAG = 0xAEB32B22u;

// --- footprints ---------------------------------------------------------------------------------

// Footprints of the slices and mips of a texture (ranges clamped to the texture), slice by slice
// and each slice's mips in order, laid out one after another from `data`; with data null they
// describe the texture's own CPU memory, each at its place in the packed layout. The array lives
// in the list's payload memory; null when the list has no room. *count receives its length.
XQFOOTPRINT* XQDisplayList_BuildSubresourceFootprints(XQDISPLAYLIST* list, XQTEXTURE* texture, int32_t firstSlice,
                                                      int32_t lastSlice, int32_t firstMip, int32_t lastMip, void* data,
                                                      uint32_t* count);
// The same for the slices and mips of a view, at most `count` of them (one slice for volumes).
XQFOOTPRINT* XQDisplayList_BuildViewFootprints(XQDISPLAYLIST* list, const XQRESOURCE_VIEW* view, void* data,
                                               uint32_t count);

// --- queueing -----------------------------------------------------------------------------------

// direction 1 uploads memory (the resource's own CPU data when null) into the resource through
// the upload set, 0 reads the resource back into memory through the readback set. Buffers the
// CPU maps directly are not queued.
void XQDisplayList_CopyResourceMemory(XQDISPLAYLIST* list, XQTEXTURE* resource, void* memory, int32_t firstSlice,
                                      int32_t lastSlice, int32_t firstMip, int32_t lastMip, int direction);
// An upload on the "12" device; on the "11" device a callback command that updates the region
// when the list runs (nothing for external or immutable textures).
void XQDisplayList_UpdateTexture(XQDISPLAYLIST* list, XQTEXTURE* texture, void* memory, int32_t firstSlice,
                                 int32_t lastSlice, int32_t firstMip, int32_t lastMip);
// Uploads the whole CPU data of a dirty texture and clears its dirty flag.
void XQDisplayList_UploadIfDirty(XQDISPLAYLIST* list, XQTEXTURE* texture);

// --- preparing and recording a group ------------------------------------------------------------

void XQDisplayList_PrepareCopyRecord(XQDISPLAYLIST* list, XQCOPY_RECORD* record);
// Every back end: views finished, records prepared, resources stamped with the list's id.
void XQDisplayList_PrepareResourceOps(XQDISPLAYLIST* list, XQDISPLAYLIST_COPYSET* group);
// The "12" device: the common preparation, then staging buffers for the memory sides. When a
// staging buffer cannot be made the group's copies are dropped.
void XQDx12_PrepareResourceOps(XQDISPLAYLIST* list, XQDISPLAYLIST_COPYSET* group);
// Ends the pass and the open transition group, prepares the group and records it.
uint8_t* XQDisplayList_SubmitResourceOps(XQDISPLAYLIST* list, XQDISPLAYLIST_COPYSET* group);
// Marks the group ended and records DLCMD_RESOURCE_OPS between the during- and after-stamps of
// its views; null (nothing recorded) for an empty group.
uint8_t* XQDisplayList_RecordResourceOps(XQDISPLAYLIST* list, XQDISPLAYLIST_COPYSET* group);

// "12" device, at the end of a recording: for every block of the upload memory with a GPU copy
// attached, copies of its used parts (the stream part from the base, the payload part below the
// top) go to the upload set.
void XQDisplayList_RecordUploadCopies(XQDISPLAYLIST* list);

// Adds a copy of the view to the current transition group, opening one when none is open.
void XQDisplayList_AddTransitionView(XQDISPLAYLIST* list, const XQRESOURCE_VIEW* view);
// Records the vertex buffer set at once when it is not the last one recorded.
uint8_t* XQDisplayList_SetVertexStreams(XQDISPLAYLIST* list, const XQVERTEXBUFFERSET* set);
// Records DLCMD_VERTEX_BUFFERS for a set (a zero payload for none): bit i of the upload mask is
// set, and the buffer's dirty flag cleared, for every dirty buffer.
uint8_t* XQDisplayList_RecordVertexBufferSet(XQDISPLAYLIST* list, const XQVERTEXBUFFERSET* set);

// --- staging ("12" device) ----------------------------------------------------------------------

// One range of memory that goes through a staging buffer.
struct XQSTAGING_RANGE {
    XQSTAGING_RANGE* next;
    uint32_t kind;       // 1 buffer range, 0 texture footprint
    uint32_t direction;  // 1 upload into the resource, 0 readback
    uint8_t* address;    // the caller's memory
    uint64_t size;       // bytes in the staging buffer
    XQCOPY_RECORD* record;
    uint32_t side;  // 0 the record's source, 1 its destination
    uint32_t footprintIndex;
    uint64_t offset;         // place in the staging buffer
    XQFOOTPRINT* footprint;  // texture ranges: the record's footprint, redirected to the staging buffer
    uint32_t stagingPitch;   // texture ranges: row pitch in the staging buffer (a multiple of 256)
    uint32_t callerPitch;    // and in the caller's memory
    uint64_t stagingSlice;
    uint64_t callerSlice;
};

struct XQSTAGING_PLAN {
    XQSTAGING_RANGE* ranges;
    XQTEXTURE* uploadBuffer;
    XQTEXTURE* readbackBuffer;
};

void XQDisplayList_PlanBufferStaging(XQDISPLAYLIST* list, XQSTAGING_PLAN* plan, void* address, uint64_t size,
                                     XQCOPY_RECORD* record, uint32_t side, int direction);
void XQDisplayList_PlanTextureStaging(XQDISPLAYLIST* list, XQSTAGING_PLAN* plan, XQFOOTPRINT* footprints,
                                      uint32_t count, XQCOPY_RECORD* record, uint32_t side, int direction);
// Completion: copies the staged readbacks into the callers' memory. Release: frees the staging
// buffers.
void XQDisplayList_DeliverReadbacks(XQDISPLAYLIST* list, void* plan);
void XQDisplayList_FinishReadbacks(XQDISPLAYLIST* list, void* plan);

// --- memory -------------------------------------------------------------------------------------

// Copies width x height elements of `elementBytes` between strided 2D layouts, in one block when
// both are packed alike, else row by row or element by element. A null source writes zeros, a
// null destination nothing.
void XQMemory_CopyStrided2D(void* destination, uint64_t destinationStride, uint64_t destinationPitch,
                            const void* source, uint64_t sourceStride, uint64_t sourcePitch, uint64_t elementBytes,
                            uint64_t width, uint64_t height);
void XQMemory_FillStrided2D(void* buffer, uint64_t stride, uint64_t pitch, uint8_t value, uint64_t elementBytes,
                            uint64_t width, uint64_t height);
