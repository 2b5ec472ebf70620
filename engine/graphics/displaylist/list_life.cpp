#include "engine/graphics/displaylist/list_life.h"

#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/clock.h"
#include "engine/base/threads/job_pool.h"
#include "engine/base/threads/thread.h"
#include "engine/base/threads/thread_event.h"
#include "engine/graphics/device/dx12_device.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/view_binding.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/format/vertex_description.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/stream/vertex_stream.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("list_life.cpp");

uint32_t g_startCount = 0;
XQTEXTURE* g_fetchBuffer = nullptr;
XQTEXTURE* g_identityBuffer = nullptr;

}  // namespace

// --- execution state ----------------------------------------------------------------------------

void XQDisplayList_SetState(XQDISPLAYLIST* list, uint32_t state) {
    if (state != XQDISPLAYLIST_STATE_IDLE) {
        list->executionState = state;
        if (state == XQDISPLAYLIST_STATE_EXECUTING && list->id != 0) {
            if (XQSCREEN* screen = XQScreen_Get()) {
                screen->executingThread = XQThread_GetId();
                screen->executingList = list;
            }
        }
        return;
    }
    if (list->executionState != XQDISPLAYLIST_STATE_EXECUTED) {
        list->executionState = XQDISPLAYLIST_STATE_IDLE;
        return;
    }
    XQDisplayList_Retire(list);
    XQSCREEN* screen = XQScreen_Get();
    if (screen != nullptr && screen->isDx12 && list->id != 0)
        XQDX12_DEVICE::ReleaseDeferred(screen->dx12Device, list->id);
}

void XQDisplayList_Retire(XQDISPLAYLIST* list) {
    list->executionState = XQDISPLAYLIST_STATE_IDLE;
    XQDisplayList_RunCallbackList(list, XQDLCB_COMPLETION);
    XQScreen_MarkListDone(XQScreen_Get(), list->id);
    if (list->id != 0) return;
    XQDisplayList_RunCallbackList(list, XQDLCB_RELEASE);
    XQDisplayListMemory_Reset(&list->commandMemory);
    if (list->dataMemory != &list->commandMemory) XQDisplayListMemory_Reset(list->dataMemory);
    list->open = 0;
}

// --- waiting ------------------------------------------------------------------------------------

uint32_t XQDisplayList_WaitTimeout(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    const float microseconds = seconds * 1000000.0f;
    if (microseconds >= 4294967296.0f) return XQEVENT_WAIT_FOREVER;
    return static_cast<uint32_t>(microseconds);
}

int XQDisplayList_WaitDone(XQDISPLAYLIST* list, float seconds) {
    return XQEvent_Wait(&list->completionEvent, XQDisplayList_WaitTimeout(seconds)) != 0 ? 1 : 0;
}

int XQDisplayList_WaitDoneForever(XQDISPLAYLIST* list) {
    return XQEvent_Wait(&list->jobEvent, XQEVENT_WAIT_FOREVER) != 0 ? 1 : 0;
}

// --- jobs ---------------------------------------------------------------------------------------

namespace {

void RunRemainingJobs(XQDISPLAYLIST* list, void*) { XQDisplayList_RunJobGroup(list); }

// The job that carries a list's group to the pool: marks the list as the running job, runs the
// group, and stores the time it took.
struct KickedGroup {
    XQDISPLAYLIST* list;
    int64_t startTicks;
};

void RunKickedGroup(void* data) {
    auto* kicked = static_cast<KickedGroup*>(data);
    XQDISPLAYLIST* list = kicked->list;
    XQSCREEN* screen = XQScreen_Get();
    if (screen != nullptr) screen->executingList = list;
    kicked->startTicks = XQTime_GetTicks();
    XQDisplayList_RunJobGroup(list);
    list->executionElapsedTicks = XQTime_GetTicks() - kicked->startTicks;
    if (screen != nullptr && screen->executingList == list) screen->executingList = nullptr;
}

}  // namespace

void XQDisplayList_KickJobs(XQDISPLAYLIST* list) {
    if (list->jobGroup.IsEmpty()) return;
    XQJOBPOOL* pool = XQJob_GetMainPool();
    if (pool == nullptr) return;
    auto* kicked = static_cast<KickedGroup*>(
        XQDisplayList_Alloc(&list->commandMemory, sizeof(KickedGroup), 8, 1, kFileHash, __LINE__));
    void* memory = XQDisplayList_Alloc(&list->commandMemory, sizeof(XQJOB), alignof(XQJOB), 0, kFileHash, __LINE__);
    if (kicked == nullptr || memory == nullptr) return;
    if (!XQDisplayList_AddCallbackTo(list, XQDLCB_JOB_GROUP, RunRemainingJobs, nullptr, 1, 1) &&
        list->callbacks[XQDLCB_JOB_GROUP].first == nullptr)
        return;
    kicked->list = list;
    XQJOB* job = new (memory) XQJOB();
    job->DeleteWhenDone = 0;
    job->Function = RunKickedGroup;
    job->Data = kicked;
    job->DoneEvent = &list->jobEvent;
    // The carrier job goes alone into a list of its own; the group stays with the display list.
    XQJOB_LIST carrier;
    job->List = nullptr;
    job->Prev = carrier.Ready.Prev;
    job->Next = &carrier.Ready;
    carrier.Ready.Prev->Next = job;
    carrier.Ready.Prev = job;
    XQEvent_Reset(&list->jobEvent);
    XQJobPool_Submit(pool, &carrier, 1);
}

// --- shared defaults ----------------------------------------------------------------------------

uint32_t XQBinding_StartDefaults() {
    if (g_startCount++ != 0) return g_startCount;
    if (g_fetchBuffer == nullptr) {
        XQVERTEX_DESCRIPTION empty;
        std::memset(&empty, 0, sizeof empty);
        uint8_t block[XQVERTEX_FETCH_BLOCK_SIZE];
        std::memset(block, 0, sizeof block);
        XQVertexFetch_Build(&empty, block, nullptr);
        XQBUFFER_DESCRIPTION d;
        d.kind = XQRESOURCE_KIND_CONSTANTBUFFER;
        d.size = XQVERTEX_FETCH_BLOCK_SIZE;
        d.stride = XQVERTEX_FETCH_BLOCK_SIZE;
        d.data = block;
        d.key = XQCrc32_Compute(block, sizeof block);
        g_fetchBuffer = XQTexture_CreateBuffer(&d, 0, XQHash_Const8("default vertex fetch"), kFileHash, __LINE__);
    }
    if (g_identityBuffer == nullptr) {
        static const float kIdentity[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
        XQBUFFER_DESCRIPTION d;
        d.kind = XQRESOURCE_KIND_STRUCTUREDBUFFER;
        d.size = sizeof kIdentity;
        d.stride = sizeof kIdentity;
        d.data = kIdentity;
        d.object_heap = get_global_heap();
        d.memory_heap = get_global_heap();
        g_identityBuffer = XQTexture_CreateBuffer(&d, 0, 0, kFileHash, __LINE__);
    }
    return g_startCount;
}

uint32_t XQBinding_GetStartCount() { return g_startCount; }

void XQBinding_StopDefaults() {
    for (XQTEXTURE** texture : {&g_fetchBuffer, &g_identityBuffer}) {
        if (*texture != nullptr) XQTexture_Release(*texture, 0);
        *texture = nullptr;
    }
    g_startCount = 0;
}

XQTEXTURE* XQBinding_GetDefaultFetchBuffer() { return g_fetchBuffer; }
XQTEXTURE* XQBinding_GetIdentityTransformBuffer() { return g_identityBuffer; }

void XQDisplayList_FlushDrawState(XQDISPLAYLIST* list, int forDraw) {
    // For now the deferred calls (the view constants among them) are all that is flushed.
    (void)forDraw;
    XQDisplayList_RunDeferredCalls(list);
}
