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
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/draw.h"
#include "engine/graphics/displaylist/palette.h"
#include "engine/graphics/displaylist/render_target_binding.h"
#include "engine/graphics/displaylist/resource_ops.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/displaylist/view_binding.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/format/vertex_description.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/stream/vertex_buffer_set.h"
#include "engine/graphics/stream/vertex_stream.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("list_life.cpp");

uint32_t g_startCount = 0;
XQTEXTURE* g_fetchBuffer = nullptr;
XQTEXTURE* g_identityBuffer = nullptr;

// Stamps both views of every record of a copy set with their during-state, then with their
// after-state.
void StampSet(XQDISPLAYLIST* list, XQDISPLAYLIST_COPYSET* set) {
    auto* head = static_cast<XQCOPY_RECORD*>(set->head);
    if (head == nullptr) return;
    for (int useDuring = 1; useDuring >= 0; --useDuring) {
        XQCOPY_RECORD* r = head;
        do {
            if (r->source.resource != nullptr) XQDisplayList_StampView(list, &r->source, 0, useDuring, 0);
            if (r->destination.resource != nullptr) XQDisplayList_StampView(list, &r->destination, 0, useDuring, 0);
            r = r->next;
        } while (r != head && r != nullptr);
    }
}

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
    // Idle only means something to a list that has run: it retires it. A list being recorded or
    // executed keeps its state.
    if (list->executionState != XQDISPLAYLIST_STATE_EXECUTED) return;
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

void XQDisplayList_BeginBody(XQDISPLAYLIST* list, uint32_t id) {
    list->id = id;
    XQDisplayList_Reset(list);
    // The uploads the recording queues run here, ahead of everything it draws.
    list->resourceOpsCommand = XQDisplayList_RecordPointerCommand(list, DLCMD_RESOURCE_OPS, &list->uploadSet);
    XQDisplayList_RecordPointerCommand(list, DLCMD_BEGIN, list);
    list->open = 1;
    list->bodyBegun = 1;
    // Without a frame buffer (no screen running) there is nothing to bind.
    XQTEXTURE* frameBuffer = XQScreen_GetFrameBufferTexture(0);
    if ((list->mainFrame || list->kind == 0) && frameBuffer != nullptr) {
        XQDisplayList_SetColorAndDepthTarget(list, frameBuffer, XQScreen_GetDepthBufferTexture(), 0, 0, 0, kFileHash,
                                             __LINE__);
        XQDisplayList_CancelViewportRect(list);
        if (XQVIEW* view = XQScreen_GetView()) XQDisplayList_CopyView(list, view, list->currentBindingSet);
    }
    XQMATRIXPALETTE* identity = XQObject_SetMatrixPalette(list, nullptr, 1);
    if (identity != list->objectTransform) {
        list->objectTransform = identity;
        list->stateDirty = 1;
    }
}

void XQDisplayList_EndBody(XQDISPLAYLIST* list) {
    ++list->drawCount;
    if (list->stateDirty) XQDisplayList_FlushState(list, 0);
    // Clears held by a binding set that never began still happen; nothing else is begun here.
    const XQTARGETSET* binding = list->currentBindingSet;
    if (binding != nullptr &&
        (binding->flags & (XQTARGETSET_LOAD_PENDING | XQTARGETSET_BEGUN)) == XQTARGETSET_LOAD_PENDING) {
        XQDisplayList_FlushBindingSet(list);
    }
    XQDisplayList_EndTransitionGroup(list);
    XQDisplayList_EndTargetSet(list);
    // What the recording wrote into "12" upload memory is copied to the GPU with the upload set.
    if (list->uploadMemory != nullptr) XQDisplayList_RecordUploadCopies(list);
    if (list->resourceOpsCommand != nullptr) {
        if (XQScreen_IsDx12())
            XQDx12_PrepareResourceOps(list, &list->uploadSet);
        else
            XQDisplayList_PrepareResourceOps(list, &list->uploadSet);
        StampSet(list, &list->uploadSet);
        list->uploadSet.flags |= XQCOPYSET_ENDED;
    }
    list->readbackCommand = XQDisplayList_SubmitResourceOps(list, &list->readbackSet);
    list->vertexDescription = list->recordedVertexDescription = nullptr;
    list->vertexBufferSet = list->recordedVertexBufferSet = nullptr;
    list->indexBuffer = list->recordedIndexBuffer = nullptr;
    list->objectTransform = list->recordedObjectTransform = nullptr;
}

void XQDisplayList_FlushDrawState(XQDISPLAYLIST* list, int forDraw) {
    XQDisplayList_RunDeferredCalls(list);
    list->stateDirty = 0;
    if (list->objectTransform != list->recordedObjectTransform) {
        list->recordedObjectTransform = list->objectTransform;
        const auto* palette = static_cast<const XQMATRIXPALETTE*>(list->objectTransform);
        if (palette != nullptr && (palette->data != nullptr || palette->buffer != nullptr))
            XQDisplayList_RecordPointerCommand(list, DLCMD_MATRIX_PALETTE, palette);
    }
    if (forDraw) {
        if (list->vertexBufferSet != list->recordedVertexBufferSet) {
            if (XQDisplayList_RecordVertexBufferSet(list, static_cast<const XQVERTEXBUFFERSET*>(list->vertexBufferSet)))
                list->recordedVertexBufferSet = list->vertexBufferSet;
        }
        if (list->indexBuffer != list->recordedIndexBuffer) {
            auto* buffer = static_cast<XQTEXTURE*>(list->indexBuffer);
            // "12" binds no index buffer for none; "11" records the unbinding.
            if (buffer != nullptr || !XQScreen_IsDx12()) {
                const uint8_t dirty = buffer != nullptr && XQTexture_IsDirty(buffer) ? 1 : 0;
                if (dirty) XQTexture_SetDirty(buffer, 0);
                if (buffer != nullptr) buffer->last_use = list->id;
                if (XQDisplayList_RecordIndexBuffer(list, dirty, 0, buffer) != nullptr)
                    list->recordedIndexBuffer = buffer;
            } else {
                list->recordedIndexBuffer = nullptr;
            }
        }
    }
    XQDisplayList_FlushViewport(list);
}
