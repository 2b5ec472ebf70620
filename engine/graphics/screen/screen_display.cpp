#include "engine/graphics/screen/screen_display.h"

#include "engine/base/threads/critical_section.h"

namespace {
XQDISPLAY_INFO g_info = {1280, 720, 1280.0f / 720.0f, 0, 0, 0, 0};
XQDISPLAY_MODE g_mode = {1280, 720};
bool g_hasMode = true;
XQTEXTURE* g_frameBuffer = nullptr;
XQTEXTURE* g_depthBuffer = nullptr;
XQVIEW* g_view = nullptr;
host::gpu::Device* g_device11 = nullptr;
uint32_t g_renderThread = 0;
uint32_t g_recordingThread = 0;
}  // namespace

const XQDISPLAY_INFO* XQScreen_GetDisplayInfo() { return &g_info; }

const XQDISPLAY_MODE* XQScreen_GetCurrentDisplayMode() { return g_hasMode ? &g_mode : nullptr; }

float XQScreen_GetDesignAspect() { return XQSCREEN_DESIGN_ASPECT; }

XQTEXTURE* XQScreen_GetFrameBufferTexture(int) { return g_frameBuffer; }

void XQScreen_SetDisplayInfo(const XQDISPLAY_INFO* info) {
    g_info = *info;
    g_info.narrow = (info->height > 0 && static_cast<float>(info->width) / static_cast<float>(info->height) <= 1.5f)
                        ? 1
                        : info->narrow;
}

void XQScreen_SetCurrentDisplayMode(const XQDISPLAY_MODE* mode) {
    g_hasMode = mode != nullptr;
    if (mode != nullptr) g_mode = *mode;
}

void XQScreen_SetFrameBufferTexture(XQTEXTURE* texture) { g_frameBuffer = texture; }

XQTEXTURE* XQScreen_GetDepthBufferTexture() { return g_depthBuffer; }

void XQScreen_SetDepthBufferTexture(XQTEXTURE* texture) { g_depthBuffer = texture; }

XQVIEW* XQScreen_GetView() { return g_view; }

void XQScreen_SetView(XQVIEW* view) { g_view = view; }

host::gpu::Device* XQScreen_GetDevice11() { return g_device11; }

void XQScreen_SetDevice11(host::gpu::Device* device) { g_device11 = device; }

bool XQScreen_IsRenderThread() {
    const uint32_t render = __atomic_load_n(&g_renderThread, __ATOMIC_ACQUIRE);
    return render == 0 || render == XQCriticalSection_CurrentThreadId();
}

bool XQScreen_IsRecordingThread() {
    const uint32_t recording = __atomic_load_n(&g_recordingThread, __ATOMIC_ACQUIRE);
    return recording != 0 && recording == XQCriticalSection_CurrentThreadId();
}

void XQScreen_SetRenderThread(uint32_t threadId) { __atomic_store_n(&g_renderThread, threadId, __ATOMIC_RELEASE); }

void XQScreen_SetRecordingThread(uint32_t threadId) {
    __atomic_store_n(&g_recordingThread, threadId, __ATOMIC_RELEASE);
}
