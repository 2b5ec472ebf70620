#pragma once
// Resource views and subresource state tracking. Every use of a GPU resource that a display list
// records (a target, a copy source or destination, a transition use) is a resource view: which
// resource, which mips and slices, the state it needs while in use and the state it is left in,
// and what happens to its contents at the start of the use. Recording stamps each subresource it
// touches with the state it leaves it in and the list's id; the stamps drive the first-use clear
// of discardable resources, and a clear postponed on a resource is applied to its next view.
//
// State codes (5 bits): 1 default, 2 unordered access, 3 render target, 4 resolve source,
// 5 resolve destination, 6-9 depth-stencil write and read, 10 copy source, 11 copy destination,
// 12 presentable, 13 constant buffer, 15 index buffer, 16 vertex buffer.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

struct XQDISPLAYLIST;
struct XQDISPLAYLIST_COPYSET;
class XQTEXTURE;

// View kinds (flags bits 0-2).
inline constexpr uint32_t XQVIEW_KIND_COLOR = 1, XQVIEW_KIND_DEPTH = 2, XQVIEW_KIND_RESOLVE = 3, XQVIEW_KIND_GROUP = 4,
                          XQVIEW_KIND_DEFAULT_GROUP = 5, XQVIEW_KIND_COPY_SOURCE = 6, XQVIEW_KIND_COPY_DESTINATION = 7;
// Load actions of the colour or depth contents (bits 3-4) and of the stencil (bits 7-8).
inline constexpr uint32_t XQVIEW_LOAD_KEEP = 8, XQVIEW_LOAD_CLEAR = 16, XQVIEW_LOAD_MASK = 24;
inline constexpr uint32_t XQVIEW_STENCIL_KEEP = 128, XQVIEW_STENCIL_CLEAR = 256, XQVIEW_STENCIL_MASK = 384;
inline constexpr uint32_t XQVIEW_END_STATE = 32, XQVIEW_END_ACTION = 64;
inline constexpr uint32_t XQVIEW_STENCIL_END_MASK = 0x600;
inline constexpr uint32_t XQVIEW_REGENERATE_MIPS = 1u << 10;  // states word
inline constexpr int32_t XQVIEW_ALL_SLICES = 2147483647;

inline constexpr uint32_t XQSTATE_DEFAULT = 1, XQSTATE_UNORDERED_ACCESS = 2, XQSTATE_RENDER_TARGET = 3,
                          XQSTATE_DEPTH_WRITE = 6, XQSTATE_COPY_SOURCE = 10, XQSTATE_COPY_DESTINATION = 11,
                          XQSTATE_PRESENT = 12;

struct XQRESOURCE_VIEW {
    uint32_t flags;   // 0-2 kind; 3-4 load; 5 explicit end state; 6 end action; 7-8 stencil load;
                      // 9-10 stencil end; 11-14 first mip; 15-18 last mip; 19-27 format override
    uint32_t states;  // 0-4 during use; 5-9 after use; 10 regenerate mips after the use
    int32_t first_slice;
    int32_t last_slice;
    XQTEXTURE* resource;
    union {
        float f[4];
        int32_t i[4];
        uint32_t u[4];
    } clear;  // depth views: f[0] depth, u[1] stencil
};
static_assert(sizeof(XQRESOURCE_VIEW) == 40);

inline uint32_t XQResourceView_GetKind(const XQRESOURCE_VIEW* v) { return v->flags & 7u; }
inline uint32_t XQResourceView_GetFirstMip(const XQRESOURCE_VIEW* v) { return (v->flags >> 11) & 0xFu; }
inline uint32_t XQResourceView_GetLastMip(const XQRESOURCE_VIEW* v) { return (v->flags >> 15) & 0xFu; }
inline uint32_t XQResourceView_GetDuringState(const XQRESOURCE_VIEW* v) { return v->states & 0x1Fu; }
inline uint32_t XQResourceView_GetAfterState(const XQRESOURCE_VIEW* v) { return (v->states >> 5) & 0x1Fu; }
// Sets the mip range (first, last) of a view.
void XQResourceView_SetMips(XQRESOURCE_VIEW* view, uint32_t firstMip, uint32_t lastMip);
// Sets the two states (during, after).
void XQResourceView_SetStates(XQRESOURCE_VIEW* view, uint32_t during, uint32_t after);

// The entry of a subresource in the state array.
uint32_t XQTexture_GetSubresourceIndex(const XQTEXTURE* texture, uint32_t slice, uint32_t mip);

// A list of views: the transition groups, and the copy sets of a display list.
struct XQGROUP_ENTRY {
    XQGROUP_ENTRY* next;
    XQGROUP_ENTRY* prev;
    XQRESOURCE_VIEW view;
    void* material;  // mip generation material of a transition entry
};

inline constexpr uint16_t XQTRANSITIONGROUP_DONE = 1, XQTRANSITIONGROUP_BEGUN = 8;
struct XQTRANSITIONGROUP : public XQBASECLASS {
    XQBASECLASS_DECLARE(XQTRANSITIONGROUP, "XQTRANSITIONGROUP", XQ_UNREFLECTED, ::XQBASECLASS);
    uint32_t owner_id = 0;
    uint32_t file_hash = 0;
    int32_t line = 0;
    uint16_t flags = 64;  // bit 0: done (its end executed); bit 3: begun
    XQGROUP_ENTRY* head = nullptr;
    XQGROUP_ENTRY* tail = nullptr;
};

// A copy (or a clear, upload or readback): source and destination views, byte counts and the
// memory of each side.
struct XQCOPY_RECORD {
    XQCOPY_RECORD* next;
    XQCOPY_RECORD* prev;
    XQRESOURCE_VIEW source;
    XQRESOURCE_VIEW destination;
    uint64_t byte_count;
    uint64_t destination_offset;
    uint64_t byte_count_again;
    void* source_memory;
    void* source_footprints;
    void* destination_memory;
    void* destination_footprints;
};

// The stamping rule on one view; `useDuring` picks the during-state, else the after-state.
// `reversedDepth` is the owning target set's reversed-depth flag (first-use depth clears to 0.0).
void XQDisplayList_StampView(XQDISPLAYLIST* list, XQRESOURCE_VIEW* view, int reversedDepth, int useDuring,
                             int stencilPlane);
// Finishes a view before it is stamped or recorded: kind, stencil actions, pending clears, end
// state, presentable back buffer, clamped mip and slice ranges.
void XQDisplayList_FinishView(XQDISPLAYLIST* list, XQRESOURCE_VIEW* view, uint32_t kind, int reversedDepth);
// The same with the depth direction of the list's active target set.
void XQDisplayList_FinishView(XQDISPLAYLIST* list, XQRESOURCE_VIEW* view, uint32_t kind);

// Copy records, allocated in the list's payload memory (null when the list has no room).
XQCOPY_RECORD* XQDisplayList_NewCopyRecord(XQDISPLAYLIST* list);
void XQCopyRecord_SetSource(XQCOPY_RECORD* record, XQTEXTURE* resource, uint32_t afterState, int32_t firstSlice,
                            int32_t lastSlice, uint32_t firstMip, uint32_t lastMip);
void XQCopyRecord_SetDestination(XQCOPY_RECORD* record, XQTEXTURE* resource, uint32_t afterState, int32_t firstSlice,
                                 int32_t lastSlice, uint32_t firstMip, uint32_t lastMip);
void XQDisplayList_AddCopyRecord(XQDISPLAYLIST* list, XQDISPLAYLIST_COPYSET* group, XQCOPY_RECORD* record,
                                 int stampNow);
void XQDisplayList_AddUploadCopy(XQDISPLAYLIST* list, XQCOPY_RECORD* record);
void XQDisplayList_AddReadbackCopy(XQDISPLAYLIST* list, XQCOPY_RECORD* record);
// 1 clear, 2 texture to texture, 3 readback, 4 upload, 5 buffer copy, 0 a side with nothing.
uint32_t XQCopyRecord_GetKind(const XQCOPY_RECORD* record);

// Transition groups.
XQGROUP_ENTRY* XQDisplayList_NewGroupEntry(XQDISPLAYLIST* list);
void XQDisplayList_BeginTransitionGroup(XQDISPLAYLIST* list, XQTRANSITIONGROUP* group);
void XQDisplayList_EndTransitionGroup(XQDISPLAYLIST* list);
void XQDisplayList_AddGroupView(XQDISPLAYLIST* list, XQTRANSITIONGROUP* group, XQGROUP_ENTRY* entry);
void XQDisplayList_AddDefaultGroupView(XQDISPLAYLIST* list, XQTRANSITIONGROUP* group, XQGROUP_ENTRY* entry);
void XQDisplayList_StampGroup(XQDISPLAYLIST* list, XQTRANSITIONGROUP* group, int useDuring);
// Brings every subresource of a resource into one state; records nothing when all are in it.
// Buffers and volume textures go through one transition group, other textures through an empty
// pass per subresource.
void XQDisplayList_TransitionResource(XQDISPLAYLIST* list, XQTEXTURE* resource, uint32_t state);
// Returns a resource to its kind's initial state on the list (the state reset of textures handed
// over by the texture registry's pending list).
void XQDisplayList_ResetBufferState(XQDISPLAYLIST* list, XQTEXTURE* resource);
// Completion callback: the executed state of a resource returns to its kind's initial state.
void XQResource_ResetExecutedState(void* argument, XQTEXTURE* resource);

// View ranges.
uint32_t XQResourceView_GetMipCount(const XQRESOURCE_VIEW* view);
uint32_t XQResourceView_GetSliceCount(const XQRESOURCE_VIEW* view);
uint32_t XQResourceView_GetSubresourceCount(const XQRESOURCE_VIEW* view);
// The format a view is created with: the override (its linear member unless typed), the 64- or
// 128-bit block format for block-compressed resources outside states 1, 10 and 11, the linear
// member when untyped (or states bit 11), else the resource's own format for linear data and the
// sRGB member for colour.
int32_t XQView_GetFormat(const XQRESOURCE_VIEW* view, int typed);
uint32_t XQView_GetWidth(const XQRESOURCE_VIEW* view);
uint32_t XQView_GetHeight(const XQRESOURCE_VIEW* view);

// Binding-state view helpers: the view kind (override, declared kind, resource kind), the format a
// shader reads (depth formats through their readable members, the stencil plane for integer
// reads), and the slice range a binding samples.
struct XQBINDING_STATE;
uint32_t XQBindingState_GetViewKind(const XQBINDING_STATE* binding);
int32_t XQBindingState_GetShaderFormat(const XQBINDING_STATE* binding);
void XQView_GetSampledSliceRange(const XQBINDING_STATE* binding, int32_t* first, int32_t* last, int asArray);

// Formats 20, 40, 45, 55 and 118.
bool XQFormat_IsDepth(const XQTEXTURE* texture);
