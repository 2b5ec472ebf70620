#pragma once
// What the texture code asks of the screen: display-list fences and which thread is calling.

#include <cstdint>

// True while the display list with that id may still be running (false for 0).
bool XQTextureScreen_IsPending(uint32_t id);
// Blocks until the display list with that id has completed.
void XQTextureScreen_Wait(uint32_t id);
// The most recent display-list id handed out.
uint32_t XQTextureScreen_LatestId();
// True when the caller is the drawing thread and its current display list has this id.
bool XQTextureScreen_IsCallersCurrentList(uint32_t id);
// True on the render thread, or while no render thread runs.
bool XQTextureScreen_IsRenderThread();
// True on the recording thread, or on an engine worker that may not begin frames.
bool XQTextureScreen_IsRecordingOrWorkerThread();
