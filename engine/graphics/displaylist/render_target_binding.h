#pragma once
// Selecting what a display list draws into: textures bound to the eight colour slots (0-7) and
// the depth-stencil slot (8), one subresource each. Binding writes no command: it edits the
// list's binding set, and makes a fresh copy whenever the current one is already in the command
// stream, holds pending clears or is too small, so a recorded set is never changed. Binding a
// target cancels the viewport rectangle: bind targets first, then make the view current.

#include <cstdint>

struct XQDISPLAYLIST;
struct XQRENDERTARGET_DESC;
class XQTEXTURE;

// A volume texture (depth above 1) is bound at `depthSlice`, any other at `arraySlice`; the mip
// is 4 bits. The tag labels a binding set created on the way.
void XQDisplayList_SetRenderTarget(XQDISPLAYLIST* list, int32_t slot, XQTEXTURE* texture, int32_t depthSlice,
                                   int32_t arraySlice, uint32_t mip, uint32_t fileHash, int32_t line);
// Colour texture to slot 0, slots 1-7 unbound, depth texture to slot 8.
void XQDisplayList_SetColorAndDepthTarget(XQDISPLAYLIST* list, XQTEXTURE* colour, XQTEXTURE* depth, int32_t depthSlice,
                                          int32_t arraySlice, uint32_t mip, uint32_t fileHash, int32_t line);
// Restores a description saved by XQDisplayList_GetRenderTargets; null ends all target binding
// (a binding set that only holds clears is begun first, so they still happen).
void XQDisplayList_SetRenderTargets(XQDISPLAYLIST* list, const XQRENDERTARGET_DESC* description);
