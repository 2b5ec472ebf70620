#include "engine/graphics/screen/screen.h"

namespace {

XQSCREEN* g_screen = nullptr;
thread_local XQDISPLAYLIST* t_currentList = nullptr;

// a is newer than b when a - b, as a signed 32-bit value, is positive.
inline bool Newer(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) > 0; }

}  // namespace

XQSCREEN::XQSCREEN() {
    XQCriticalSection_Init(&lock, 1);
    XQCondition_Init(&listDone, &lock);
}

XQSCREEN::~XQSCREEN() {
    if (g_screen == this) g_screen = nullptr;
    XQCondition_Deinit(&listDone);
    XQCriticalSection_Destroy(&lock);
}

XQSCREEN* XQScreen_Get() { return __atomic_load_n(&g_screen, __ATOMIC_ACQUIRE); }
void XQScreen_Set(XQSCREEN* screen) { __atomic_store_n(&g_screen, screen, __ATOMIC_RELEASE); }

XQDISPLAYLIST* XQScreen_GetCurrentDisplayList() { return t_currentList; }
void XQScreen_SetCurrentDisplayList(XQDISPLAYLIST* list) { t_currentList = list; }

uint32_t XQScreen_NextDisplayListId(XQSCREEN* screen) {
    uint32_t id = __atomic_add_fetch(&screen->latestId, 1u, __ATOMIC_ACQ_REL);
    if (id == 0) id = __atomic_add_fetch(&screen->latestId, 1u, __ATOMIC_ACQ_REL);
    return id;
}

namespace {
bool Pending(const XQSCREEN* screen, uint32_t id) {
    const uint32_t completed = __atomic_load_n(&screen->completedId, __ATOMIC_ACQUIRE);
    const uint32_t latest = __atomic_load_n(&screen->latestId, __ATOMIC_ACQUIRE);
    return id != 0 && Newer(id, completed) && !Newer(id, latest);
}
}  // namespace

bool XQScreen_IsDisplayListPending(uint32_t id) {
    const XQSCREEN* screen = XQScreen_Get();
    return screen != nullptr && Pending(screen, id);
}

void XQScreen_WaitForDisplayList(uint32_t id) {
    XQSCREEN* screen = XQScreen_Get();
    if (screen == nullptr) return;
    XQCRITICAL_SECTION_SCOPE scope(&screen->lock);
    while (Pending(screen, id)) XQCondition_Wait(&screen->listDone, XQCONDITION_WAIT_FOREVER, nullptr);
}

void XQScreen_MarkListDone(XQSCREEN* screen, uint32_t id) {
    if (screen == nullptr || id == 0) return;
    uint32_t seen = __atomic_load_n(&screen->completedId, __ATOMIC_ACQUIRE);
    while (Newer(id, seen)) {
        if (__atomic_compare_exchange_n(&screen->completedId, &seen, id, true, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) {
            XQCRITICAL_SECTION_SCOPE scope(&screen->lock);
            XQCondition_WakeAll(&screen->listDone, id);
            return;
        }
    }
}

uint32_t XQScreen_GetFramesInFlight() {
    const XQSCREEN* screen = XQScreen_Get();
    return screen != nullptr ? screen->framesInFlight : 1;
}

bool XQScreen_IsDrawingThread() {
    const XQSCREEN* screen = XQScreen_Get();
    return screen != nullptr &&
           __atomic_load_n(&screen->drawingThread, __ATOMIC_ACQUIRE) == XQCriticalSection_CurrentThreadId();
}

void XQScreen_SetDrawingThread(XQSCREEN* screen) {
    __atomic_store_n(&screen->drawingThread, XQCriticalSection_CurrentThreadId(), __ATOMIC_RELEASE);
}

void XQScreen_ClearDrawingThread(XQSCREEN* screen) {
    __atomic_store_n(&screen->drawingThread, 0xFFFFFFFFu, __ATOMIC_RELEASE);
}
