#pragma once
// The screen's display description, its current display mode, the design aspect ratio and the
// frame-buffer texture, as the view and texture code read them. Until the screen itself runs,
// these are plain records that the start-up code (and tests) fill through the setters.

#include <cstdint>

class XQTEXTURE;
struct XQVIEW;
namespace host::gpu {
class Device;
}

struct XQDISPLAY_INFO {
    int32_t width;
    int32_t height;
    float aspect;         // width / height of the output
    int32_t window_mode;  // 1: a perspective view keeps its volume at its own size
    uint8_t narrow;       // set when width / height is at most 1.5
    int32_t output_index;
    int32_t display_mode_index;
};

struct XQDISPLAY_MODE {
    int32_t width;
    int32_t height;
};

// The presentation's design aspect ratio, 16:9.
inline constexpr float XQSCREEN_DESIGN_ASPECT = 1.7777778f;

const XQDISPLAY_INFO* XQScreen_GetDisplayInfo();
// The current display mode of the selected output, or null without one.
const XQDISPLAY_MODE* XQScreen_GetCurrentDisplayMode();
float XQScreen_GetDesignAspect();
// The texture of the current frame buffer (back buffer); null before one exists.
XQTEXTURE* XQScreen_GetFrameBufferTexture(int index);

// The screen's depth buffer; null before one exists.
XQTEXTURE* XQScreen_GetDepthBufferTexture();
void XQScreen_SetDepthBufferTexture(XQTEXTURE* texture);
// The screen's own view (the whole frame buffer); null until the screen installs one.
XQVIEW* XQScreen_GetView();
void XQScreen_SetView(XQVIEW* view);

// The "11" device of the running screen; null while there is none.
host::gpu::Device* XQScreen_GetDevice11();
void XQScreen_SetDevice11(host::gpu::Device* device);

// True on the render thread, or while no render thread runs.
bool XQScreen_IsRenderThread();
// True on the thread that most recently put a display list into its recording state.
bool XQScreen_IsRecordingThread();
// The render thread and the recording thread by engine thread id (0: none).
void XQScreen_SetRenderThread(uint32_t threadId);
void XQScreen_SetRecordingThread(uint32_t threadId);

void XQScreen_SetDisplayInfo(const XQDISPLAY_INFO* info);
// Null: no display mode.
void XQScreen_SetCurrentDisplayMode(const XQDISPLAY_MODE* mode);
void XQScreen_SetFrameBufferTexture(XQTEXTURE* texture);
