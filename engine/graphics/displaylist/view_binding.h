#pragma once
// Making a view current on a display list. The list keeps a clean snapshot of the view, sets its
// viewport rectangle from it and, right before the next draw, writes the view's matrices and
// sizes into the list's constant block:
//   slots 0-3 view-projection, 4-7 projection, 8-11 inverse projection (four columns each),
//   12-14 view matrix and 15-17 camera matrix (columns 0-2), 18 camera position,
//   19 floating viewport (x0, y0, x1 - x0, y1 - y0), 20 target size (W, H, 1/W, 1/H).
// Matrices are written as columns, so a shader multiplies a row vector by dot products with the
// slots. Several views made current between two draws cost one upload, from the last snapshot;
// the caller may change or reuse its view record at once.

#include <cstdint>

struct XQDISPLAYLIST;
struct XQTARGETSET;
struct XQVIEW;
struct XQVIEWPORT_RECT;
struct XQMATRIX;

void XQDisplayList_SetView(XQDISPLAYLIST* list, XQVIEW* view);
// Snapshots `view` (refitted to its target when it covers it, its depth order made to follow the
// depth-state source when that set asks for it, brought up to date) and queues the constant
// upload. The caller's view is left clean.
void XQDisplayList_CopyView(XQDISPLAYLIST* list, XQVIEW* view, const XQTARGETSET* depthSource);
// Whether a view has been made current since the list was reset.
bool XQDisplayList_HasView(const XQDISPLAYLIST* list);

// The deferred calls the list runs when it flushes its draw state (in order, each once).
void XQDisplayList_AddDeferredCall(XQDISPLAYLIST* list, void (*function)(XQDISPLAYLIST*, void*), void* userData);
void XQDisplayList_RunDeferredCalls(XQDISPLAYLIST* list);

// Deferred call of SetView: the last of the pending uploads writes the snapshot's constants.
void XQDisplayList_ViewFlushCallback(XQDISPLAYLIST* list, void* view);
void XQDisplayList_FlushViewConstants(XQDISPLAYLIST* list, XQVIEW* view);

// 1 when any lane changed (lanes compared as floats); the change is ORed into the dirty flags.
int XQDisplayList_SetConstant(XQDISPLAYLIST* list, uint32_t slot, const float value[4]);
int XQDisplayList_SetConstantMatrix(XQDISPLAYLIST* list, uint32_t firstSlot, const XQMATRIX* matrix, uint32_t columns);
int XQDisplayList_SetViewProjectionConstants(XQDISPLAYLIST* list, const XQMATRIX* matrix);
int XQDisplayList_SetProjectionConstants(XQDISPLAYLIST* list, const XQMATRIX* matrix);
int XQDisplayList_SetInverseProjectionConstants(XQDISPLAYLIST* list, const XQMATRIX* matrix);
int XQDisplayList_SetViewMatrixConstants(XQDISPLAYLIST* list, const XQMATRIX* matrix);
int XQDisplayList_SetCameraMatrixConstants(XQDISPLAYLIST* list, const XQMATRIX* matrix);
int XQDisplayList_SetCameraPositionConstant(XQDISPLAYLIST* list, const XQMATRIX* cameraMatrix);

// A rectangle makes it active (dirty when it was not, or differs); null cancels it. Returns the
// new rectangle-dirty value.
int XQDisplayList_SetViewportRect(XQDISPLAYLIST* list, const XQVIEWPORT_RECT* rectangle);
// Binding a target cancels the rectangle: its active flag folds into the dirty flag.
void XQDisplayList_CancelViewportRect(XQDISPLAYLIST* list);
// The viewport step of the draw-state flush: when the rectangle is dirty and a set is open,
// records DLCMD_VIEWPORT (clipped to the set, or the whole set) and clears the dirty flag.
void XQDisplayList_FlushViewport(XQDISPLAYLIST* list);

// Makes a palette of `count` row-major 4x4 transforms the current object transform (the shared
// identity palette when none are given); the state is dirty when it changed.
void XQDisplayList_SetObjectTransform(XQDISPLAYLIST* list, const XQMATRIX* matrices, uint32_t count);

// Binds the frame buffer and the screen's depth buffer, cancels the rectangle and makes the
// screen's own view current.
void XQDisplayList_SetScreenTargets(XQDISPLAYLIST* list, uint32_t fileHash, int32_t line);
