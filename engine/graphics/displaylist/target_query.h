#pragma once
// What a display list draws into, read without changing it, and the callback command that runs a
// function on the executing thread at its place in the stream.
//
// Every query reads the active target set: the open target set when there is one and it is not a
// binding set, else the current binding set, else the open target set (which may be null).
// Slot index 8 is the depth-stencil view; 0-7 are colour slots, valid below the set's count.

#include <cstdint>

#include "engine/graphics/view/view.h"

struct XQDISPLAYLIST;
struct XQTARGETSET;
struct XQRESOURCE_VIEW;
class XQTEXTURE;

// A saved set of render-target bindings (168 bytes).
struct XQRENDERTARGET_DESC_SLOT {
    uint8_t array_slice;
    uint8_t mip;
    uint8_t mask;  // 15
    uint8_t depth_slice;
    uint8_t reserved[4];
    XQTEXTURE* texture;  // null: unbound
};
struct XQRENDERTARGET_DESC {
    uint8_t colour_count;
    uint8_t reserved0;
    uint16_t rectangle_active;
    uint16_t width;
    uint16_t height;
    XQVIEWPORT_RECT rectangle;
    XQRENDERTARGET_DESC_SLOT slots[9];
};
static_assert(sizeof(XQRENDERTARGET_DESC) == 168);

XQTARGETSET* XQDisplayList_GetActiveTargetSet(const XQDISPLAYLIST* list);
// The slot's view when the active set exists, the index is 8 or below its colour count, and a
// texture is bound there; else null.
XQRESOURCE_VIEW* XQDisplayList_GetTargetSlot(const XQDISPLAYLIST* list, int32_t slot);
// The texture bound at the slot (null when none); each out pointer may be null. A volume
// texture reports its slice as the depth slice, any other texture as the array slice.
XQTEXTURE* XQDisplayList_GetRenderTarget(const XQDISPLAYLIST* list, int32_t slot, int32_t* depthSlice,
                                         int32_t* arraySlice, int32_t* mip);
// Fills a description from the active set (all zero without one), then the list's viewport
// rectangle and its active flag.
void XQDisplayList_GetRenderTargets(const XQDISPLAYLIST* list, XQRENDERTARGET_DESC* out);
void XQDisplayList_CopyTargetsToDesc(const XQTARGETSET* set, XQRENDERTARGET_DESC* out);

// Appends a callback command: the executor calls function(argument) when it reaches it. A null
// function records nothing. The command, or null.
using XQDISPLAYLIST_COMMAND_FN = void (*)(void*);
uint8_t* XQDisplayList_RecordCallback(XQDISPLAYLIST* list, XQDISPLAYLIST_COMMAND_FN function, void* argument,
                                      uint32_t tag);
// What the executor does with a DLCMD_CALLBACK or DLCMD_CALLBACK2 command: calls its function
// with its argument on the calling thread (nothing for a null function).
void XQDisplayList_RunCallbackCommand(const uint8_t* command);
