#include "engine/graphics/displaylist/gpu_timer.h"

#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/graphics/device/dx12_device.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "host/gpu/gpu.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("gpu_timer.cpp");
// The last non-zero frequency a disjoint query gave, for the reads that report 0.
uint64_t g_lastFrequency = 0;

uint32_t QueueOf(const XQDX12_DEVICE* device, const XQDISPLAYLIST* list) {
    return device->kindToQueue[list->kind < XQDISPLAYLIST_KIND_COUNT ? list->kind : 0];
}

host::gpu::Context* Context11() {
    host::gpu::Device* device = XQScreen_GetDevice11();
    return device != nullptr ? device->GetImmediateContext() : nullptr;
}

}  // namespace

XQGPUTIMER::~XQGPUTIMER() {
    for (host::gpu::Query*& query : queries) {
        if (query != nullptr) query->Release();
        query = nullptr;
    }
}

XQGPUTIMER* XQGpuTimer_New() {
    void* memory = XQHeap_Allocate(get_global_heap(), sizeof(XQGPUTIMER), 16, 0, kFileHash, __LINE__, 0);
    if (memory == nullptr) return nullptr;
    auto* timer = new (memory) XQGPUTIMER();
    if (!XQGpuTimer_Create(timer)) {
        XQGpuTimer_Delete(timer);
        return nullptr;
    }
    return timer;
}

void XQGpuTimer_Delete(XQGPUTIMER* timer) {
    if (timer == nullptr) return;
    timer->~XQGPUTIMER();
    XQHeap_FreeEx(timer, kFileHash, __LINE__);
}

int XQGpuTimer_Create(XQGPUTIMER* timer) {
    XQSCREEN* screen = XQScreen_Get();
    if (screen == nullptr) return 0;
    if (screen->isDx12) {
        if (screen->dx12Device == nullptr) return 0;
        timer->firstIndex = screen->dx12Device->timestampCounter;
        screen->dx12Device->timestampCounter += 2;
        timer->result = nullptr;
        return 1;
    }
    host::gpu::Device* device11 = XQScreen_GetDevice11();
    if (device11 == nullptr) return 0;
    const uint32_t types[3] = {host::gpu::kQueryTimestamp, host::gpu::kQueryTimestamp,
                               host::gpu::kQueryTimestampDisjoint};
    for (int i = 0; i < 3; ++i) {
        timer->queries[i] = device11->CreateQuery({types[i], 0});
        if (timer->queries[i] == nullptr) return 0;
    }
    return 1;
}

void XQGpuTimer_Reset(XQGPUTIMER* timer) {
    timer->begun = timer->ended = timer->resultReady = 0;
    timer->startTicks = timer->elapsedTicks = 0;
    timer->frequency = 1;
}

void XQGpuTimer_Begin(XQGPUTIMER* timer, XQDISPLAYLIST* list) {
    timer->begun = 1;
    timer->ended = 0;
    XQSCREEN* screen = XQScreen_Get();
    if (screen == nullptr) return;
    if (screen->isDx12) {
        XQDX12_DEVICE* device = screen->dx12Device;
        const uint32_t queue = QueueOf(device, list);
        timer->queueFrequency = XQDX12_DEVICE::GetQueueFrequency(device, queue);
        XQDX12_TIMESTAMPHEAP* heap = XQDX12_DEVICE::GetTimestampHeap(device, queue);
        if (heap != nullptr && list->commandList != nullptr)
            list->commandList->EndQuery(heap->heap, host::gpu::kQueryTypeTimestamp, timer->firstIndex);
        return;
    }
    if (host::gpu::Context* context = Context11()) {
        context->Begin(timer->queries[2]);
        context->End(timer->queries[0]);
    }
}

void XQGpuTimer_End(XQGPUTIMER* timer, XQDISPLAYLIST* list) {
    timer->ended = 1;
    XQSCREEN* screen = XQScreen_Get();
    if (screen == nullptr) return;
    if (screen->isDx12) {
        XQDX12_TIMESTAMPHEAP* heap =
            XQDX12_DEVICE::GetTimestampHeap(screen->dx12Device, QueueOf(screen->dx12Device, list));
        if (heap == nullptr || list->commandList == nullptr) return;
        timer->result = heap->mapped + timer->firstIndex;
        list->commandList->EndQuery(heap->heap, host::gpu::kQueryTypeTimestamp, timer->firstIndex + 1);
        list->commandList->ResolveQueryData(heap->heap, host::gpu::kQueryTypeTimestamp, timer->firstIndex, 2,
                                            heap->readback, uint64_t{timer->firstIndex} * 8);
        return;
    }
    if (host::gpu::Context* context = Context11()) {
        context->End(timer->queries[1]);
        context->End(timer->queries[2]);
    }
}

int XQGpuTimer_Read(XQGPUTIMER* timer) {
    XQSCREEN* screen = XQScreen_Get();
    if (screen == nullptr) return 0;
    if (screen->isDx12) {
        if (timer->result == nullptr || !timer->ended) {
            timer->startTicks = timer->elapsedTicks = 0;
            return 0;
        }
        timer->startTicks = timer->result[0];
        timer->elapsedTicks = timer->result[1] - timer->result[0];
        timer->frequency = timer->queueFrequency;
        timer->resultReady = 1;
        return 1;
    }
    host::gpu::Context* context = Context11();
    if (!timer->ended || context == nullptr) return 0;
    constexpr uint32_t kDoNotFlush = 1;
    uint64_t start = 0, end = 0;
    host::gpu::TimestampDisjointData disjoint;
    if (context->GetData(timer->queries[0], &start, sizeof start, kDoNotFlush) != host::gpu::kOk) return 0;
    if (context->GetData(timer->queries[1], &end, sizeof end, kDoNotFlush) != host::gpu::kOk) return 0;
    if (context->GetData(timer->queries[2], &disjoint, sizeof disjoint, kDoNotFlush) != host::gpu::kOk) return 0;
    uint64_t frequency = disjoint.frequency;
    if (frequency != 0)
        __atomic_store_n(&g_lastFrequency, frequency, __ATOMIC_RELAXED);
    else
        frequency = __atomic_load_n(&g_lastFrequency, __ATOMIC_RELAXED);
    timer->startTicks = start;
    timer->elapsedTicks = end - start;
    timer->frequency = frequency;
    timer->resultReady = 1;
    return 1;
}
