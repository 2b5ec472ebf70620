#include "engine/graphics/displaylist/display_list.h"

#include <cstring>
#include <initializer_list>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/graphics/device/dx12_device.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/gpu_timer.h"
#include "engine/graphics/displaylist/list_life.h"
#include "engine/graphics/displaylist/palette.h"
#include "engine/graphics/displaylist/resource_ops.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"
#include "host/gpu/gpu.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("display_list.cpp");
constexpr uint16_t kCopySetFlags = 64;

inline uint64_t Gap(const XQDISPLAYLIST_BLOCK* block) { return static_cast<uint64_t>(block->top - block->cur); }

inline uint64_t RoundUp(uint64_t value, uint64_t alignment) {
    return alignment <= 1 ? value : (value + alignment - 1) / alignment * alignment;
}

void ClearBlock(XQDISPLAYLIST_BLOCK* block) {
    block->cur = block->top = block->base = nullptr;
    block->size = 0;
    block->backing = nullptr;
}

void InitCopySet(XQDISPLAYLIST_COPYSET* set, uint32_t ownerId, uint32_t trackAtOnce) {
    set->ownerId = ownerId;
    set->fileHash = kFileHash;
    set->line = __LINE__;
    set->flags = kCopySetFlags;
    set->trackAtOnce = trackAtOnce;
    set->head = nullptr;
}

// Makes sure `needed` bytes plus the reserve are free in the current block, adding a block when
// not. A block added here holds the request and the reserve, so that the next command or jump
// always fits. False (pool failed) when no block can be had.
bool Ensure(XQDISPLAYLIST_MEMORY* pool, uint64_t needed, int line) {
    if (pool->failed) return false;
    XQDISPLAYLIST_BLOCK* block = pool->current;
    if (block->base != nullptr && Gap(block) >= pool->reserve + needed) return true;
    const uint64_t want = needed + pool->reserve;
    if (XQDisplayListMemory_AddBlock(pool, want > pool->defaultBlockSize ? want : pool->defaultBlockSize, kFileHash,
                                     line) == nullptr) {
        pool->failed = 1;
        return false;
    }
    return true;
}

}  // namespace

// --- pools --------------------------------------------------------------------------------------

XQDISPLAYLIST_MEMORY::XQDISPLAYLIST_MEMORY() {
    firstBlock.next = firstBlock.prev = &firstBlock;
    ClearBlock(&firstBlock);
    current = &firstBlock;
    pendingHeader = pendingEnd = nullptr;
}

XQDISPLAYLIST_MEMORY::~XQDISPLAYLIST_MEMORY() {
    // Derived pools release their own blocks first (their FreeBlock is gone by now).
    XQDisplayListMemory_Reset(this);
    if (firstBlock.base != nullptr) FreeBlock(&firstBlock);
}

bool XQDISPLAYLIST_MEMORY::AllocateBlock(XQDISPLAYLIST_BLOCK* block, uint64_t size, bool first) {
    const uint64_t rounded = RoundUp(size, blockAlignment);
    void* memory =
        XQHeap_Allocate(first ? get_global_heap() : GetTempHeap(), rounded, blockAlignment, 0, kFileHash, __LINE__, 0);
    if (memory == nullptr) return false;
    block->base = static_cast<uint8_t*>(memory);
    block->backing = memory;
    block->size = rounded;
    return true;
}

void XQDISPLAYLIST_MEMORY::FreeBlock(XQDISPLAYLIST_BLOCK* block) {
    if (block->backing != nullptr) XQHeap_FreeEx(block->backing, kFileHash, __LINE__);
    block->base = nullptr;
    block->size = 0;
    block->backing = nullptr;
}

XQDISPLAYLIST_UPLOADMEMORY::XQDISPLAYLIST_UPLOADMEMORY() { writeHeaders = 0; }

XQDISPLAYLIST_UPLOADMEMORY::~XQDISPLAYLIST_UPLOADMEMORY() {
    XQDisplayListMemory_Reset(this);
    if (firstBlock.base != nullptr) FreeBlock(&firstBlock);
}

namespace {

constexpr uint32_t kUploadViewName = XQHash_Const8("UploadBlock");

XQTEXTURE* NewBufferView(XQHEAPINTERFACE* heap) {
    void* memory = XQHeap_Allocate(heap, sizeof(XQTEXTURE), 16, 0, kFileHash, __LINE__, 0);
    return memory != nullptr ? new (memory) XQTEXTURE() : nullptr;
}

// Views never own the device buffer: it is released with the block.
void DeleteBufferView(XQTEXTURE* view) {
    if (view == nullptr) return;
    view->resource = nullptr;
    if ((view->flags & XQTEXTURE_FLAG_UNINITIALISED) == 0) XQTexture_Deinit(view);
    view->~XQTEXTURE();
    XQHeap_FreeEx(view, kFileHash, __LINE__);
}

}  // namespace

bool XQDISPLAYLIST_UPLOADMEMORY::AllocateBlock(XQDISPLAYLIST_BLOCK* block, uint64_t size, bool first) {
    XQSCREEN* screen = XQScreen_Get();
    if (screen == nullptr || screen->dx12Device == nullptr || screen->dx12Device->device == nullptr) return false;
    auto* record = static_cast<XQDISPLAYLIST_UPLOADBUFFER*>(XQHeap_Allocate(first ? get_global_heap() : GetTempHeap(),
                                                                            sizeof(XQDISPLAYLIST_UPLOADBUFFER), 8,
                                                                            XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
    if (record == nullptr) return false;
    host::gpu::ResourceDesc desc;
    desc.dimension = host::gpu::kResourceBuffer;
    desc.alignment = 65536;
    desc.width = size;
    desc.layout = host::gpu::kLayoutRowMajor;
    host::gpu::Resource12* resource = screen->dx12Device->device->CreateCommittedResource(
        host::gpu::kHeapUpload, 0, desc, host::gpu::kStateGenericRead, nullptr);
    void* mapped = nullptr;
    const host::gpu::Range nothingRead{0, 0};
    if (resource == nullptr || resource->Map(0, &nothingRead, &mapped) != host::gpu::kOk) {
        if (resource != nullptr) resource->Release();
        XQHeap_FreeEx(record, kFileHash, __LINE__);
        block->base = nullptr;
        return false;
    }
    blockAlignment = 65536;
    record->resource = resource;
    record->gpuAddress = resource->GetGpuVirtualAddress();
    record->size = size;
    block->base = static_cast<uint8_t*>(mapped);
    block->size = size;
    block->backing = record;
    // The upload side views the mapped buffer; the GPU side stays empty until a GPU copy of the
    // block is attached.
    XQHEAPINTERFACE* heap = first ? get_global_heap() : GetTempHeap();
    record->uploadView = NewBufferView(heap);
    record->gpuView = NewBufferView(heap);
    if (record->uploadView == nullptr || record->gpuView == nullptr ||
        XQDX12_DEVICE::CreateBufferViews(record->uploadView, resource, mapped, record->gpuAddress, size,
                                         kUploadViewName) != XQDISPLAYLIST_SUCCESS) {
        FreeBlock(block);
        return false;
    }
    return true;
}

void XQDISPLAYLIST_UPLOADMEMORY::FreeBlock(XQDISPLAYLIST_BLOCK* block) {
    auto* record = static_cast<XQDISPLAYLIST_UPLOADBUFFER*>(block->backing);
    if (record != nullptr) {
        DeleteBufferView(record->uploadView);
        DeleteBufferView(record->gpuView);
        if (record->resource != nullptr) {
            record->resource->Unmap(0, nullptr);
            record->resource->Release();
        }
        XQHeap_FreeEx(record, kFileHash, __LINE__);
    }
    block->base = nullptr;
    block->size = 0;
    block->backing = nullptr;
}

bool XQDisplayListMemory_Init(XQDISPLAYLIST_MEMORY* pool, uint64_t size, uint32_t alignment) {
    if (alignment != 0)
        pool->blockAlignment = alignment;
    else if (pool->blockAlignment == 0)
        pool->blockAlignment = 256;
    ClearBlock(&pool->firstBlock);
    pool->highWaterMark = 0;
    const bool obtained = pool->AllocateBlock(&pool->firstBlock, size, true);
    XQDisplayListMemory_Reset(pool);
    return obtained;
}

XQDISPLAYLIST_BLOCK* XQDisplayListMemory_AddBlock(XQDISPLAYLIST_MEMORY* pool, uint64_t size, uint32_t fileHash,
                                                  int line) {
    if (pool->addedBlockLimit >= 0 && pool->addedBlocks >= pool->addedBlockLimit) return nullptr;
    auto* block = static_cast<XQDISPLAYLIST_BLOCK*>(
        XQHeap_Allocate(GetTempHeap(), sizeof(XQDISPLAYLIST_BLOCK), 8, 0, fileHash, line, 0));
    if (block == nullptr) return nullptr;
    ClearBlock(block);
    if (!pool->AllocateBlock(block, size, false)) {
        pool->FreeBlock(block);
        XQHeap_FreeEx(block, fileHash, line);
        return nullptr;
    }
    block->cur = block->base;
    block->top = block->base + block->size;
    block->prev = pool->firstBlock.prev;
    block->next = &pool->firstBlock;
    pool->firstBlock.prev->next = block;
    pool->firstBlock.prev = block;
    XQDISPLAYLIST_BLOCK* old = pool->current;
    if (pool->writeHeaders && old->base != nullptr) {
        // The stream continues at the new block's base; the old block's cur stays where it is.
        XQDLCmd_PutHeader(old->cur, XQDISPLAYLIST_JUMP_SIZE, DLCMD_JUMP);
        XQDLCmd_Put<uint64_t>(old->cur, 5, reinterpret_cast<uint64_t>(block->base));
    }
    pool->current = block;
    ++pool->addedBlocks;
    return block;
}

void* XQDisplayList_Alloc(XQDISPLAYLIST_MEMORY* pool, uint64_t length, uint64_t alignment, int zero, uint32_t fileHash,
                          int line) {
    (void)fileHash;
    if (alignment == 0) alignment = 1;
    if (!Ensure(pool, length + alignment, line)) return nullptr;
    XQDISPLAYLIST_BLOCK* block = pool->current;
    const uint64_t offset = (static_cast<uint64_t>(block->top - block->base) - length) / alignment * alignment;
    uint8_t* p = block->base + offset;
    pool->bytesUsed += static_cast<uint64_t>(block->top - p);
    block->top = p;
    if (zero) std::memset(p, 0, length);
    return p;
}

uint8_t* XQDisplayListMemory_Reserve(XQDISPLAYLIST_MEMORY* pool, uint64_t length, uint32_t fileHash, int line) {
    (void)fileHash;
    if (!Ensure(pool, length, line)) return nullptr;
    return pool->current->cur;
}

namespace {

// An empty header after the last command: a walk of a list still being recorded stops there
// instead of reading the bytes a recording has not written yet.
inline void Terminate(XQDISPLAYLIST_MEMORY* pool) {
    XQDISPLAYLIST_BLOCK* block = pool->current;
    if (pool->writeHeaders && Gap(block) >= DLCMD_HEADER_SIZE) std::memset(block->cur, 0, DLCMD_HEADER_SIZE);
}

}  // namespace

void XQDisplayListMemory_Commit(XQDISPLAYLIST_MEMORY* pool, const uint8_t* command) {
    const uint32_t size = XQDLCmd_Size(command);
    pool->bytesUsed += size;
    pool->current->cur += size;
    Terminate(pool);
}

void XQDisplayListMemory_Reset(XQDISPLAYLIST_MEMORY* pool) {
    XQDISPLAYLIST_BLOCK* block = pool->firstBlock.next;
    while (block != &pool->firstBlock) {
        XQDISPLAYLIST_BLOCK* next = block->next;
        pool->FreeBlock(block);
        XQHeap_FreeEx(block, kFileHash, __LINE__);
        block = next;
    }
    pool->firstBlock.next = pool->firstBlock.prev = &pool->firstBlock;
    pool->current = &pool->firstBlock;
    pool->firstBlock.cur = pool->firstBlock.base;
    pool->firstBlock.top = pool->firstBlock.base != nullptr ? pool->firstBlock.base + pool->firstBlock.size : nullptr;
    if (pool->bytesUsed > pool->highWaterMark) pool->highWaterMark = pool->bytesUsed;
    pool->bytesUsed = 0;
    pool->pendingHeader = pool->pendingEnd = nullptr;
    pool->failed = 0;
    pool->addedBlocks = 0;
}

uint64_t XQDisplayListMemory_Free(const XQDISPLAYLIST_MEMORY* pool) { return Gap(pool->current); }

void* XQDisplayList_BeginInlineData(XQDISPLAYLIST* list, uint64_t alignment, uint64_t length) {
    XQDISPLAYLIST_MEMORY* pool = list->dataMemory;
    if (alignment == 0) alignment = 1;
    const bool headers = pool->writeHeaders != 0;
    if (!Ensure(pool, length + alignment + (headers ? 4 : 0), __LINE__)) return nullptr;
    XQDISPLAYLIST_BLOCK* block = pool->current;
    pool->pendingHeader = block->cur;
    // The first address past cur + gap - 1 aligned from the block's base: with headers it leaves
    // at least the 5 header bytes before the data.
    const uint64_t x =
        static_cast<uint64_t>(block->cur - block->base) + alignment + (headers ? 4 : 0) - (headers ? 0 : 1);
    uint8_t* data = block->base + (x - x % alignment);
    pool->pendingEnd = data + length;
    return data;
}

void XQDisplayList_EndInlineData(XQDISPLAYLIST* list, void* end) {
    XQDISPLAYLIST_MEMORY* pool = list->dataMemory;
    if (pool->pendingHeader == nullptr) return;
    uint8_t* stop = static_cast<uint8_t*>(end);
    // Never past the room reserved at the start.
    if (stop == nullptr || stop > pool->pendingEnd || stop < pool->pendingHeader) stop = pool->pendingEnd;
    if (pool->writeHeaders) {
        const uint32_t size = static_cast<uint32_t>(stop - pool->pendingHeader);
        XQDLCmd_PutHeader(pool->pendingHeader, size, DLCMD_DATA);
        pool->bytesUsed += size;
        pool->current->cur = pool->pendingHeader + size;
        Terminate(pool);
    } else {
        pool->current->cur = stop;
    }
    pool->pendingHeader = pool->pendingEnd = nullptr;
}

// --- the list -----------------------------------------------------------------------------------

XQDISPLAYLIST::XQDISPLAYLIST() {
    XQWaitQueueNode_Init(&links);
    dataMemory = &commandMemory;
    InitCopySet(&uploadSet, 0, 1);
    InitCopySet(&readbackSet, 0, 1);
    XQEvent_Create(&jobEvent, 0);
    XQEvent_Set(&jobEvent, 0);
    XQEvent_Create(&completionEvent, 0);
    XQEvent_Set(&completionEvent, 0);
    XQCriticalSection_Init(&lock, 1);
}

XQDISPLAYLIST::~XQDISPLAYLIST() {
    XQDisplayList_DestroyDynamicBuffers(this);
    XQDisplayList_ReleaseGpuObjects(this);
    XQEvent_Destroy(&jobEvent);
    XQEvent_Destroy(&completionEvent);
    XQCriticalSection_Destroy(&lock);
}

uint32_t XQDisplayList_Init(XQDISPLAYLIST* list, uint32_t kind, uint64_t commandSize, uint64_t uploadSize) {
    list->kind = kind;
    list->dataMemory = &list->commandMemory;
    if (!XQDisplayListMemory_Init(&list->commandMemory, commandSize, 0)) return XQDISPLAYLIST_OUT_OF_MEMORY;
    XQSCREEN* screen = XQScreen_Get();
    if (screen == nullptr || !screen->isDx12 || screen->dx12Device == nullptr) return XQDISPLAYLIST_SUCCESS;
    XQDX12_DEVICE* device = screen->dx12Device;
    list->commandMemory.flag2 = kind < 2 ? 1 : 0;
    if (uploadSize != 0) {
        void* memory =
            XQHeap_Allocate(get_global_heap(), sizeof(XQDISPLAYLIST_UPLOADMEMORY), 16, 0, kFileHash, __LINE__, 0);
        if (memory == nullptr) return XQDISPLAYLIST_OUT_OF_MEMORY;
        list->uploadMemory = new (memory) XQDISPLAYLIST_UPLOADMEMORY();
        if (!XQDisplayListMemory_Init(list->uploadMemory, uploadSize, 0)) return XQDISPLAYLIST_OUT_OF_MEMORY;
        list->dataMemory = list->uploadMemory;
    }
    const uint32_t queue = device->kindToQueue[kind < XQDISPLAYLIST_KIND_COUNT ? kind : 0];
    if (XQDX12_DEVICE::GetTimestampHeap(device, queue) != nullptr) {
        list->timers[0] = XQGpuTimer_New();
        if (kind == 0) list->timers[1] = XQGpuTimer_New();
    }
    host::gpu::Device12* d = device->device;
    const uint32_t type = kind == 2 ? host::gpu::kCommandListCompute : host::gpu::kCommandListDirect;
    list->commandAllocator = d->CreateCommandAllocator(type);
    if (list->commandAllocator == nullptr) return XQDISPLAYLIST_OUT_OF_MEMORY;
    list->commandList = d->CreateCommandList(type, list->commandAllocator, nullptr);
    if (list->commandList == nullptr) return XQDISPLAYLIST_OUT_OF_MEMORY;
    list->fence = d->CreateFence(0);
    if (list->fence == nullptr) return XQDISPLAYLIST_OUT_OF_MEMORY;
    host::gpu::DescriptorHeapDesc samplers;
    samplers.type = host::gpu::kDescriptorHeapSampler;
    samplers.numDescriptors = 2048;
    samplers.flags = host::gpu::kDescriptorHeapShaderVisible;
    list->samplerHeap = d->CreateDescriptorHeap(samplers);
    if (list->samplerHeap == nullptr) return XQDISPLAYLIST_OUT_OF_MEMORY;
    return XQDISPLAYLIST_SUCCESS;
}

void XQDisplayList_ReleaseGpuObjects(XQDISPLAYLIST* list) {
    for (host::gpu::Object** object : {reinterpret_cast<host::gpu::Object**>(&list->commandAllocator),
                                       reinterpret_cast<host::gpu::Object**>(&list->commandList),
                                       reinterpret_cast<host::gpu::Object**>(&list->fence),
                                       reinterpret_cast<host::gpu::Object**>(&list->samplerHeap)}) {
        if (*object != nullptr) (*object)->Release();
        *object = nullptr;
    }
    for (XQGPUTIMER*& timer : list->timers) {
        if (timer != nullptr && !timer->pooled) XQGpuTimer_Delete(timer);
        timer = nullptr;
    }
    if (list->uploadMemory != nullptr) {
        list->uploadMemory->~XQDISPLAYLIST_UPLOADMEMORY();
        XQHeap_FreeEx(list->uploadMemory, kFileHash, __LINE__);
        list->uploadMemory = nullptr;
    }
    list->dataMemory = &list->commandMemory;
    XQDisplayListMemory_Reset(&list->commandMemory);
    if (list->commandMemory.firstBlock.base != nullptr) list->commandMemory.FreeBlock(&list->commandMemory.firstBlock);
    XQDisplayListMemory_Reset(&list->commandMemory);
}

void XQDisplayList_Reset(XQDISPLAYLIST* list) {
    XQDisplayListMemory_Reset(&list->commandMemory);
    if (list->dataMemory != &list->commandMemory) XQDisplayListMemory_Reset(list->dataMemory);
    list->currentTransitionGroup = nullptr;
    list->openTargetSet = nullptr;
    list->currentBindingSet = nullptr;
    list->resourceOpsCommand = nullptr;
    list->readbackCommand = nullptr;
    list->stateDirty = list->constantsDirty = 0;
    list->scissorActive = list->rectangleActive = list->rectangleDirty = 0;
    list->viewportRect = {};
    list->clearCount = 0;
    list->pendingViewUploads = 0;
    list->deferredCalls = {};
    list->cachedPrograms[0] = list->cachedPrograms[1] = nullptr;
    list->cachedConstants[0] = list->cachedConstants[1] = nullptr;
    list->vertexDescription = list->vertexBufferSet = list->indexBuffer = list->objectTransform = nullptr;
    list->recordedVertexDescription = list->recordedVertexBufferSet = nullptr;
    list->recordedIndexBuffer = list->recordedObjectTransform = nullptr;
    list->directDraw = 0;
    std::memset(static_cast<void*>(&list->view), 0, sizeof(list->view));
    if (const XQSCREEN* screen = XQScreen_Get())
        for (int i = 0; i < 3; ++i) list->screenValues[i] = screen->listValues[i];
    for (XQDISPLAYLIST_CALLBACK_LIST& callbacks : list->callbacks) callbacks = {};
    // The job records lived in the command memory just reset.
    list->jobGroup.Ready.Next = list->jobGroup.Ready.Prev = &list->jobGroup.Ready;
    list->jobGroup.Waiting.Next = list->jobGroup.Waiting.Prev = &list->jobGroup.Waiting;
    InitCopySet(&list->uploadSet, list->id, 0);
    InitCopySet(&list->readbackSet, list->id, 0);
    XQEvent_Reset(&list->completionEvent);
    list->executionState = 1;
}

void XQDisplayList_Begin(XQDISPLAYLIST* list, uint32_t id) {
    list->id = id;
    XQDisplayList_Reset(list);
    list->bodyBegun = 0;
    list->resourceOpsCommand = XQDisplayList_RecordPointerCommand(list, DLCMD_RESOURCE_OPS, &list->uploadSet);
    XQDisplayList_RecordPointerCommand(list, DLCMD_BEGIN, list);
    list->open = 1;
}

void XQDisplayList_End(XQDISPLAYLIST* list) {
    // A list begun with the whole body ends with it; the body records the upload copies itself,
    // between flushing the last state and preparing the upload set.
    if (list->bodyBegun) {
        list->bodyBegun = 0;
        XQDisplayList_EndBody(list);
    } else if (list->uploadMemory != nullptr) {
        XQDisplayList_RecordUploadCopies(list);
    }
    // The end command is written even on a failed pool, so the stream is always closed: the
    // reserve kept after every command leaves room for it.
    XQDISPLAYLIST_BLOCK* block = list->commandMemory.current;
    if (block->base == nullptr || Gap(block) < DLCMD_HEADER_SIZE) return;
    XQDLCmd_PutHeader(block->cur, DLCMD_HEADER_SIZE, DLCMD_END);
    XQDisplayListMemory_Commit(&list->commandMemory, block->cur);
}

bool XQDisplayList_HasFailed(const XQDISPLAYLIST* list) {
    return list->commandMemory.failed != 0 || list->dataMemory->failed != 0;
}

void XQDisplayList_Recycle(XQDISPLAYLIST* list, int full) {
    XQDisplayList_RunCallbackList(list, XQDLCB_COMPLETION);
    XQScreen_MarkListDone(XQScreen_Get(), list->id);
    if (!full) return;
    XQDisplayList_RunCallbackList(list, XQDLCB_RELEASE);
    XQDisplayListMemory_Reset(&list->commandMemory);
    if (list->dataMemory != &list->commandMemory) XQDisplayListMemory_Reset(list->dataMemory);
    list->open = 0;
}

int XQDisplayList_AddCallbackTo(XQDISPLAYLIST* list, XQDISPLAYLIST_CALLBACK_KIND which, XQDISPLAYLIST_CALLBACK callback,
                                void* userData, int atEnd, int replace) {
    if (list == nullptr || callback == nullptr || which >= XQDLCB_COUNT) return 0;
    XQDISPLAYLIST_CALLBACK_LIST& callbacks = list->callbacks[which];
    if (replace) {
        for (XQDISPLAYLIST_CALLBACK_NODE* node = callbacks.first; node != nullptr; node = node->next) {
            if (node->callback == callback) {
                node->userData = userData;
                return 0;
            }
        }
    }
    auto* node = static_cast<XQDISPLAYLIST_CALLBACK_NODE*>(
        XQDisplayList_Alloc(&list->commandMemory, sizeof(XQDISPLAYLIST_CALLBACK_NODE), 8, 0, kFileHash, __LINE__));
    if (node == nullptr) return 0;
    node->callback = callback;
    node->userData = userData;
    if (atEnd) {
        node->next = nullptr;
        if (callbacks.last != nullptr)
            callbacks.last->next = node;
        else
            callbacks.first = node;
        callbacks.last = node;
    } else {
        node->next = callbacks.first;
        callbacks.first = node;
        if (callbacks.last == nullptr) callbacks.last = node;
    }
    return 1;
}

int XQDisplayList_AddCallback(XQDISPLAYLIST* list, XQDISPLAYLIST_CALLBACK callback, void* userData, int atEnd,
                              int replace) {
    return XQDisplayList_AddCallbackTo(list, XQDLCB_RELEASE, callback, userData, atEnd, replace);
}

void XQDisplayList_RunCallbackList(XQDISPLAYLIST* list, XQDISPLAYLIST_CALLBACK_KIND which) {
    XQDISPLAYLIST_CALLBACK_LIST& callbacks = list->callbacks[which];
    while (XQDISPLAYLIST_CALLBACK_NODE* node = callbacks.first) {
        callbacks.first = node->next;
        if (callbacks.first == nullptr) callbacks.last = nullptr;
        node->callback(list, node->userData);
    }
}

void XQDisplayList_RunCallbacks(XQDISPLAYLIST* list) { XQDisplayList_RunCallbackList(list, XQDLCB_RELEASE); }

XQJOB* XQDisplayList_CreateJob(XQDISPLAYLIST* list, XQJOB_FUNCTION function, void* data, uint32_t dependencySlots) {
    if (dependencySlots > 0xFFFFu) return nullptr;
    void* memory = XQDisplayList_Alloc(&list->commandMemory, sizeof(XQJOB) + uint64_t{dependencySlots} * sizeof(XQJOB*),
                                       alignof(XQJOB), 0, kFileHash, __LINE__);
    if (memory == nullptr) return nullptr;
    XQJOB* job = new (memory) XQJOB();
    job->DeleteWhenDone = 0;
    job->SuccessorCapacity = static_cast<uint16_t>(dependencySlots);
    job->Successors = reinterpret_cast<XQJOB**>(static_cast<uint8_t*>(memory) + sizeof(XQJOB));
    job->Function = function;
    job->Data = data;
    job->List = &list->jobGroup;
    job->Prev = list->jobGroup.Ready.Prev;
    job->Next = &list->jobGroup.Ready;
    list->jobGroup.Ready.Prev->Next = job;
    list->jobGroup.Ready.Prev = job;
    return job;
}

int XQDisplayList_RunJobGroup(XQDISPLAYLIST* list) { return XQJobList_RunInline(&list->jobGroup); }
