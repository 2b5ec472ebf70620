#include "engine/graphics/screen/screen.h"

#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/gpu_timer.h"
#include "engine/graphics/displaylist/list_life.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("screen.cpp");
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
    XQScreen_DestroyDisplayLists(this);
    for (XQGPUTIMER*& timer : timerRing) {
        XQGpuTimer_Delete(timer);
        timer = nullptr;
    }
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

namespace {

void DestroyLists(XQDISPLAYLIST* lists, uint32_t count) {
    for (uint32_t i = count; i-- > 0;) lists[i].~XQDISPLAYLIST();
    XQHeap_FreeEx(lists, kFileHash, __LINE__);
}

// The list of `kind` whose links are `node`.
XQDISPLAYLIST* ListOf(XQSCREEN* screen, uint32_t kind, XQWAITQUEUE_NODE* node) {
    XQDISPLAYLIST* first = screen->lists[kind];
    const ptrdiff_t offset = reinterpret_cast<char*>(&first->links) - reinterpret_cast<char*>(first);
    return reinterpret_cast<XQDISPLAYLIST*>(reinterpret_cast<char*>(node) - offset);
}

}  // namespace

uint32_t XQScreen_CreateDisplayLists(XQSCREEN* screen, uint32_t kind, uint32_t count, uint64_t commandSize,
                                     uint64_t uploadSize) {
    if (kind >= XQDISPLAYLIST_KIND_COUNT || screen->lists[kind] != nullptr) return XQDISPLAYLIST_OUT_OF_MEMORY;
    auto* lists = static_cast<XQDISPLAYLIST*>(
        XQHeap_Allocate(get_global_heap(), uint64_t{count} * sizeof(XQDISPLAYLIST), 16, 0, kFileHash, __LINE__, 0));
    if (lists == nullptr && count != 0) return XQDISPLAYLIST_OUT_OF_MEMORY;
    for (uint32_t i = 0; i < count; ++i) {
        new (&lists[i]) XQDISPLAYLIST();
        if (XQDisplayList_Init(&lists[i], kind, commandSize, uploadSize) != XQDISPLAYLIST_SUCCESS) {
            DestroyLists(lists, i + 1);
            return XQDISPLAYLIST_OUT_OF_MEMORY;
        }
    }
    screen->lists[kind] = lists;
    screen->listCounts[kind] = count;
    for (uint32_t i = 0; i < count; ++i) XQWaitQueue_Push(&screen->listPools[kind], &lists[i].links, 0);
    return XQDISPLAYLIST_SUCCESS;
}

void XQScreen_DestroyDisplayLists(XQSCREEN* screen) {
    for (uint32_t kind = 0; kind < XQDISPLAYLIST_KIND_COUNT; ++kind) {
        if (screen->lists[kind] == nullptr) continue;
        while (XQWaitQueue_Pop(&screen->listPools[kind], 1, 0) != nullptr) {
        }
        DestroyLists(screen->lists[kind], screen->listCounts[kind]);
        screen->lists[kind] = nullptr;
        screen->listCounts[kind] = 0;
    }
}

XQDISPLAYLIST* XQScreen_AcquireDisplayList(XQSCREEN* screen, uint32_t kind, float seconds, int mainFrame) {
    if (kind >= XQDISPLAYLIST_KIND_COUNT) return nullptr;
    XQWAITQUEUE_NODE* node = XQWaitQueue_Pop(&screen->listPools[kind], 1, seconds);
    if (node == nullptr) return nullptr;
    XQDISPLAYLIST* list = ListOf(screen, kind, node);
    XQScreen_WaitForDisplayList(list->id);
    XQDisplayList_Recycle(list, 1);
    list->id = XQScreen_NextDisplayListId(screen);
    list->sequence = ++screen->sequences[kind];
    list->mainFrame = mainFrame ? 1 : 0;
    if (mainFrame) list->frameNumber = ++screen->frameNumber;
    list->stateFlags[0] = list->stateFlags[1] = list->stateFlags[2] = 0;
    // A list of the frame cycle starts with the whole begin body: the screen's targets and view
    // for main-frame and kind-0 lists, and the identity object transform.
    XQDisplayList_BeginBody(list, list->id);
    return list;
}

void XQScreen_RetireDisplayList(XQSCREEN* screen, XQDISPLAYLIST* list) {
    XQDisplayList_Recycle(list, 0);
    XQWaitQueue_Push(&screen->listPools[list->kind], &list->links, 0);
}

XQGPUTIMER* XQScreen_TakeGpuTimer() {
    XQSCREEN* screen = XQScreen_Get();
    if (screen == nullptr) return nullptr;
    XQGPUTIMER*& timer = screen->timerRing[screen->timerNext++ % 16];
    if (timer == nullptr) timer = XQGpuTimer_New();
    if (timer == nullptr) return nullptr;
    XQGpuTimer_Reset(timer);
    timer->pooled = 1;
    return timer;
}
