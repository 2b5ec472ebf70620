#include "engine/graphics/device/back_end.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/clock.h"
#include "engine/graphics/device/dx12_device.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/list_life.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/format/footprint.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"
#include "host/gpu/gpu.h"

XQDX11_EXECUTOR XQDx11_Executor = {nullptr, nullptr, 0xFFFFFFFFu, 0,       0,       XQDX11_NO_TOPOLOGY,
                                   nullptr, 0,       0,           nullptr, nullptr, {0, 0, 0, 0, 0, 0}};

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("back_end.cpp");
constexpr uint32_t kPaletteStride = 48;

XQDX11_EXECUTOR& g_dx11 = XQDx11_Executor;
XQDX12_OUTPUT_STATE g_output = {};
XQDX12_DRAWSTATE g_dx12 = {};
XQTEXTURE* g_constantBlock11 = nullptr;
uint64_t g_rootUavMask = 0;
XQTEXTURE* g_quadIndices = nullptr;
XQTEXTURE* g_fanIndices = nullptr;

struct PaletteEntry {
    host::gpu::Buffer* buffer;
    host::gpu::ShaderResourceView* view;
};
PaletteEntry* g_palettes = nullptr;
uint32_t g_paletteCapacity = 0;

// Null arrays for unbinding whole ranges of slots.
host::gpu::Buffer* const kNoBuffers[32] = {};
host::gpu::ShaderResourceView* const kNoViews[128] = {};
host::gpu::UnorderedAccessView* const kNoUavs[8] = {};
const uint32_t kZeros[32] = {};

host::gpu::Context* Context11() {
    host::gpu::Device* device = XQScreen_GetDevice11();
    return device != nullptr ? device->GetImmediateContext() : nullptr;
}

XQTEXTURE* CreateConstantBlock(bool dx12) {
    if (dx12) {
        XQBUFFER_DESCRIPTION d;
        d.kind = XQRESOURCE_KIND_CONSTANTBUFFER;
        d.size = 400;
        d.stride = 400;
        return XQTexture_CreateBuffer(&d, 0, 0, kFileHash, __LINE__);
    }
    XQTEXTURE_INIT_PARAMETERS p = XQTEXTURE_DEFAULT_PARAMETERS;
    p.kind = XQRESOURCE_KIND_CONSTANTBUFFER;
    p.format = XQFORMAT_R32G32B32A32_FLOAT;
    p.width = 25;
    p.height = p.depth = p.array_size = p.mip_count = 1;
    p.color_space = 5;
    p.gpu_usage = 1;
    return XQTexture_Create(&p, 0, 0, kFileHash, __LINE__);
}

// One of the shared index buffers: `count` indices made by `index(i)`, in the back end's width.
template <class Index>
XQTEXTURE* CreateIndexBuffer(uint32_t count, Index index) {
    const bool wide = !XQScreen_IsDx12();
    const uint32_t width = wide ? 4 : 2;
    void* data = XQHeap_Allocate(get_global_heap(), uint64_t{count} * width, 16, 0, kFileHash, __LINE__, 0);
    if (data == nullptr) return nullptr;
    for (uint32_t i = 0; i < count; ++i) {
        if (wide)
            static_cast<uint32_t*>(data)[i] = index(i);
        else
            static_cast<uint16_t*>(data)[i] = static_cast<uint16_t>(index(i));
    }
    XQBUFFER_DESCRIPTION d;
    d.kind = XQRESOURCE_KIND_INDEXBUFFER;
    d.format = wide ? XQFORMAT_R32_UINT : XQFORMAT_R16_UINT;
    d.size = uint64_t{count} * width;
    d.stride = width;
    d.data = data;
    XQTEXTURE* texture = XQTexture_CreateBuffer(&d, 0, 0, kFileHash, __LINE__);
    XQHeap_FreeEx(data, kFileHash, __LINE__);
    return texture;
}

}  // namespace

XQDX11_EXECUTOR* XQDx11_GetExecutor() { return &g_dx11; }
XQDX12_OUTPUT_STATE* XQDx12_GetOutputState() { return &g_output; }
XQDX12_DRAWSTATE* XQDx12_GetDrawState() { return &g_dx12; }

void XQDx12_HashOutputState(XQDX12_OUTPUT_STATE* state) {
    uint32_t formats[9];
    std::memcpy(formats, state->formats, sizeof state->formats);
    formats[8] = state->depthFormat;
    state->formatHash = XQCrc32_Compute(formats, sizeof formats);
    const uint8_t samples[2] = {static_cast<uint8_t>(state->sampleCount), static_cast<uint8_t>(state->sampleQuality)};
    state->sampleHash = XQCrc32_Compute(samples, sizeof samples);
}

// --- start --------------------------------------------------------------------------------------

void XQGraphics_SetRootUavMask(uint64_t mask) { g_rootUavMask = mask; }

XQTEXTURE* XQGraphics_GetSharedConstantBlock() {
    return g_dx12.constantBlock != nullptr ? g_dx12.constantBlock : g_constantBlock11;
}

void XQGraphics_StartBackEnd() {
    XQSCREEN* screen = XQScreen_Get();
    if (screen != nullptr && screen->isDx12) {
        if (XQBinding_GetStartCount() != 0) return;
        XQBinding_StartDefaults();
        if (XQDX12_DEVICE* device = screen->dx12Device) {
            device->rootSrvMask = 0x2000;
            device->rootCbvMask = 0x1C00;
            device->rootUavMask = g_rootUavMask;
        }
        if (g_dx12.constantBlock == nullptr) g_dx12.constantBlock = CreateConstantBlock(true);
        return;
    }
    XQBinding_StartDefaults();
    if (XQBinding_GetStartCount() <= 1 && g_constantBlock11 == nullptr) g_constantBlock11 = CreateConstantBlock(false);
}

void XQGraphics_StopBackEnd() {
    for (XQTEXTURE** texture : {&g_dx12.constantBlock, &g_constantBlock11, &g_quadIndices, &g_fanIndices}) {
        if (*texture != nullptr) XQTexture_Release(*texture, 0);
        *texture = nullptr;
    }
    XQDx11_ReleaseMatrixPaletteBuffers();
    XQBinding_StopDefaults();
}

// --- resets -------------------------------------------------------------------------------------

void XQDx11_ResetContext(XQDISPLAYLIST* list) {
    XQDISPLAYLIST* current = list != nullptr ? list : g_dx11.currentList;
    void (*flush)(XQDX11_EXECUTOR*) = g_dx11.flush;
    host::gpu::Context* context = Context11();
    g_dx11 = {current, context, 0xFFFFFFFFu, 0,       0,     XQDX11_NO_TOPOLOGY,
              nullptr, 0,       0,           nullptr, flush, {0, 0, 0, 0, 0, 0}};
    if (context == nullptr) return;
    const uint32_t level = XQScreen_GetDevice11()->FeatureLevel();
    context->IASetIndexBuffer(nullptr, XQFORMAT_R32_UINT, 0);
    const uint32_t vertexSlots = level > 0xA000 ? 32 : 16;
    context->IASetVertexBuffers(0, vertexSlots, kNoBuffers, kZeros, kZeros);
    using namespace host::gpu;
    const uint32_t stages[4] = {kStageVertex, kStageGeometry, kStagePixel, kStageCompute};
    for (uint32_t stage : stages) context->SetConstantBuffers(stage, 0, 14, kNoBuffers);
    for (uint32_t stage : stages) context->SetShaderResources(stage, 0, 128, kNoViews);
    if (level >= 0xB000) {
        for (uint32_t stage : {kStageHull, kStageDomain}) context->SetConstantBuffers(stage, 0, 14, kNoBuffers);
        for (uint32_t stage : {kStageHull, kStageDomain}) context->SetShaderResources(stage, 0, 128, kNoViews);
        context->CSSetUnorderedAccessViews(0, 8, kNoUavs, nullptr);
    }
    context->OMSetBlendState(nullptr, nullptr, 0);
    context->OMSetDepthStencilState(nullptr, 0);
    context->RSSetState(nullptr);
    const XQSCREEN* screen = XQScreen_Get();
    if (screen != nullptr && screen->resetsRenderTargets) context->OMSetRenderTargets(0, nullptr, nullptr);
    context->ClearState();
}

void XQDx12_ResetOutputState(XQDISPLAYLIST* list) {
    XQDISPLAYLIST* current = list != nullptr ? list : g_dx12.currentList;
    XQTEXTURE* block = g_dx12.constantBlock;
    g_dx12 = {};
    g_dx12.currentList = current;
    g_dx12.constantBlock = block;
    g_output = {};
    g_output.renderTargetCount = 1;
    g_output.sampleCount = 1;
    g_output.sampleQuality = 0;
    XQDx12_HashOutputState(&g_output);
    g_output.changed = 1;
}

// --- draw gate ----------------------------------------------------------------------------------

int XQDx11_PrepareDrawFull(int32_t primitive) {
    host::gpu::Context* context = g_dx11.context;
    if (context == nullptr) return 0;
    if (g_dx11.flush != nullptr) g_dx11.flush(&g_dx11);
    if (g_dx11.pass == nullptr || !g_dx11.passHasProgram) return 0;
    if (g_dx11.renderTargetCount == 0 && g_dx11.depthView == nullptr) return 0;
    const uint32_t topology =
        static_cast<uint32_t>(primitive) < XQPRIMITIVE_COUNT ? XQPrimitiveTopologyTable[primitive] : 0;
    if (topology != g_dx11.topology) {
        context->IASetPrimitiveTopology(topology);
        g_dx11.topology = topology;
    }
    return 1;
}

void XQDx11_ExecuteDraw(XQDISPLAYLIST*, uint8_t* command) { XQDx11_Draw(command); }
void XQDx11_ExecuteDrawIndexed(XQDISPLAYLIST*, uint8_t* command) { XQDx11_DrawIndexed(command); }
void XQDx11_ExecuteViewport(XQDISPLAYLIST*, uint8_t* command) { XQDx11_SetViewport(command); }

// --- palette buffers ----------------------------------------------------------------------------

host::gpu::ShaderResourceView* XQDx11_GetMatrixPaletteBuffer(const void* data, uint32_t byteSize) {
    const uint32_t index = byteSize / kPaletteStride;
    host::gpu::Device* device = XQScreen_GetDevice11();
    if (index == 0 || device == nullptr) return nullptr;
    if (index >= g_paletteCapacity) {
        uint32_t capacity = g_paletteCapacity == 0 ? 64 : g_paletteCapacity * 2;
        if (capacity < index + 1) capacity = index + 1;
        auto* table = static_cast<PaletteEntry*>(XQHeap_Allocate(
            get_global_heap(), uint64_t{capacity} * sizeof(PaletteEntry), 16, 0, kFileHash, __LINE__, 0));
        if (table == nullptr) return nullptr;
        std::memset(table, 0, uint64_t{capacity} * sizeof(PaletteEntry));
        if (g_palettes != nullptr) {
            std::memcpy(table, g_palettes, uint64_t{g_paletteCapacity} * sizeof(PaletteEntry));
            XQHeap_FreeEx(g_palettes, kFileHash, __LINE__);
        }
        g_palettes = table;
        g_paletteCapacity = capacity;
    }
    PaletteEntry& entry = g_palettes[index];
    const uint32_t bytes = index * kPaletteStride;
    if (entry.view != nullptr) {
        host::gpu::Context* context = device->GetImmediateContext();
        host::gpu::MappedSubresource mapped;
        if (data != nullptr &&
            context->Map(entry.buffer, 0, host::gpu::kMapWriteDiscard, 0, &mapped) == host::gpu::kOk) {
            if (mapped.data != nullptr) std::memcpy(mapped.data, data, bytes);
            context->Unmap(entry.buffer, 0);
        }
        return entry.view;
    }
    host::gpu::BufferDesc desc;
    desc.byteWidth = bytes;
    desc.usage = host::gpu::kUsageDynamic;
    desc.bindFlags = host::gpu::kBindShaderResource;
    desc.cpuAccessFlags = host::gpu::kCpuAccessWrite;
    desc.miscFlags = host::gpu::kMiscBufferStructured;
    desc.structureByteStride = kPaletteStride;
    host::gpu::SubresourceData initial;
    initial.data = data;
    host::gpu::Buffer* buffer = device->CreateBuffer(desc, data != nullptr ? &initial : nullptr);
    if (buffer == nullptr) return nullptr;
    host::gpu::ViewDesc view;
    view.format = 0;
    view.dimension = 1;  // buffer
    view.firstElement = 0;
    view.numElements = index;
    host::gpu::ShaderResourceView* srv = device->CreateShaderResourceView(buffer, &view);
    if (srv == nullptr) {
        buffer->Release();
        return nullptr;
    }
    entry = {buffer, srv};
    return srv;
}

void XQDx11_ReleaseMatrixPaletteBuffers() {
    for (uint32_t i = 0; i < g_paletteCapacity; ++i) {
        if (g_palettes[i].view != nullptr) g_palettes[i].view->Release();
        if (g_palettes[i].buffer != nullptr) g_palettes[i].buffer->Release();
    }
    if (g_palettes != nullptr) XQHeap_FreeEx(g_palettes, kFileHash, __LINE__);
    g_palettes = nullptr;
    g_paletteCapacity = 0;
}

// --- shared index buffers -----------------------------------------------------------------------

XQTEXTURE* XQGraphics_GetQuadIndexBuffer() {
    if (g_quadIndices == nullptr) {
        static constexpr uint32_t kCorner[6] = {0, 1, 2, 0, 2, 3};
        g_quadIndices =
            CreateIndexBuffer(XQGRAPHICS_QUAD_COUNT * 6, [](uint32_t i) { return 4 * (i / 6) + kCorner[i % 6]; });
    }
    return g_quadIndices;
}

XQTEXTURE* XQGraphics_GetFanIndexBuffer() {
    if (g_fanIndices == nullptr) {
        g_fanIndices = CreateIndexBuffer(XQGRAPHICS_FAN_TRIANGLES * 3, [](uint32_t i) {
            const uint32_t corner = i % 3;
            return corner == 0 ? 0u : i / 3 + corner;
        });
    }
    return g_fanIndices;
}

// --- execution timing ---------------------------------------------------------------------------

void XQDisplayList_BeginTiming(XQDISPLAYLIST* list) {
    if (XQSCREEN* screen = XQScreen_Get()) screen->executingList = list;
    list->executionStartTicks = XQTime_GetTicks();
}

void XQDisplayList_EndTiming(XQDISPLAYLIST* list) {
    if (XQSCREEN* screen = XQScreen_Get()) {
        if (screen->executingList == list) screen->executingList = nullptr;
    }
    list->executionElapsedTicks = XQTime_GetTicks() - list->executionStartTicks;
}

// --- copy records -------------------------------------------------------------------------------

XQCOPY_RECORD* XQDisplayList_NewSetCopyRecord(XQDISPLAYLIST* list, uint32_t sourceFootprints,
                                              uint32_t destinationFootprints) {
    XQCRITICAL_SECTION_SCOPE scope(&list->lock);
    XQDISPLAYLIST_MEMORY* memory = &list->commandMemory;
    // Room for the record first, so that the footprints do not take a block the record then
    // has to leave.
    if (XQDisplayListMemory_Reserve(memory, sizeof(XQCOPY_RECORD), kFileHash, __LINE__) == nullptr) return nullptr;
    auto* record =
        static_cast<XQCOPY_RECORD*>(XQDisplayList_Alloc(memory, sizeof(XQCOPY_RECORD), 16, 1, kFileHash, __LINE__));
    if (record == nullptr) return nullptr;
    if (sourceFootprints != 0) {
        record->source_footprints =
            XQDisplayList_Alloc(memory, uint64_t{sourceFootprints} * sizeof(XQFOOTPRINT), 16, 1, kFileHash, __LINE__);
        if (record->source_footprints == nullptr) return nullptr;
    }
    if (destinationFootprints != 0) {
        record->destination_footprints = XQDisplayList_Alloc(
            memory, uint64_t{destinationFootprints} * sizeof(XQFOOTPRINT), 16, 1, kFileHash, __LINE__);
        if (record->destination_footprints == nullptr) return nullptr;
    }
    XQDISPLAYLIST_COPYSET* set = &list->uploadSet;
    auto* head = static_cast<XQCOPY_RECORD*>(set->head);
    if (head == nullptr) {
        record->next = record->prev = record;
        set->head = record;
    } else {
        record->prev = head->prev;
        record->next = head;
        head->prev->next = record;
        head->prev = record;
    }
    return record;
}
