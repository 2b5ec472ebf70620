#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_screen_internal.h"

bool XQTextureScreen_IsPending(uint32_t id) { return XQScreen_IsDisplayListPending(id); }

void XQTextureScreen_Wait(uint32_t id) { XQScreen_WaitForDisplayList(id); }

uint32_t XQTextureScreen_LatestId() {
    const XQSCREEN* screen = XQScreen_Get();
    return screen != nullptr ? __atomic_load_n(&screen->latestId, __ATOMIC_ACQUIRE) : 0;
}

bool XQTextureScreen_IsCallersCurrentList(uint32_t id) {
    const XQDISPLAYLIST* list = XQScreen_GetCurrentDisplayList();
    return list != nullptr && id != 0 && list->id == id;
}

bool XQTextureScreen_IsRenderThread() { return XQScreen_IsRenderThread(); }

bool XQTextureScreen_IsRecordingOrWorkerThread() { return XQScreen_IsRecordingThread(); }
