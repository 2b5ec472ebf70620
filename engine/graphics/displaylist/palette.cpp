#include "engine/graphics/displaylist/palette.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/graphics/device/graphics_heap.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/resource_ops.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqpalette");
constexpr uint32_t kStructuredBuffer = 17;
constexpr uint32_t kDynamicBufferName = XQHash_Const8("DynamicBuffer");
constexpr uint32_t kPaletteBufferName = XQHash_Const8("MatrixPalette");

alignas(16) float g_identityRows[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
XQMATRIXPALETTE g_identity = {0, 0, 0, 1, g_identityRows, nullptr};

bool IsIdentity(const float* m) {
    for (int i = 0; i < 16; ++i) {
        const float expected = (i % 5 == 0) ? 1.0f : 0.0f;
        // An unordered element (NaN) counts as equal, as "not unequal".
        if (m[i] < expected || m[i] > expected) return false;
    }
    return true;
}

// Row k of the 3x4 matrix is column k of the 4x4 one.
void Convert(float* out, const float* m) {
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 4; ++r) out[4 * k + r] = m[4 * r + k];
}

void Append(XQDYNAMIC_BUFFER_LIST* list, XQTEXTURE* t) {
    t->next = nullptr;
    t->prev = list->last;
    if (list->last != nullptr)
        list->last->next = t;
    else
        list->first = t;
    list->last = t;
}

XQTEXTURE* PopFirst(XQDYNAMIC_BUFFER_LIST* list) {
    XQTEXTURE* t = list->first;
    if (t == nullptr) return nullptr;
    list->first = t->next;
    if (list->first != nullptr)
        list->first->prev = nullptr;
    else
        list->last = nullptr;
    t->next = t->prev = nullptr;
    return t;
}

// A buffer of the list pool: its own object, outside the registry, linked through next/prev.
XQTEXTURE* NewPoolBuffer(uint64_t bytes) {
    void* memory = XQHeap_Allocate(XQGraphics_GetHeap(), sizeof(XQTEXTURE), 16, 0, kFileHash, __LINE__, 0);
    if (memory == nullptr) return nullptr;
    auto* t = new (memory) XQTEXTURE();
    XQBUFFER_DESCRIPTION d;
    // A structured buffer holds whole elements: sizes of a class that are not (17 to 32 bytes)
    // get the next whole number of matrices.
    d.size = (bytes + XQMATRIX_BYTES - 1) / XQMATRIX_BYTES * XQMATRIX_BYTES;
    d.stride = XQMATRIX_BYTES;
    d.kind = kStructuredBuffer;
    d.cpu_access = 2;  // written by the CPU, read by shaders: a dynamic buffer
    d.gpu_usage = 1;
    d.register_texture = 0;
    if (!XQTexture_InitFromBufferDescription(t, &d, kDynamicBufferName, kFileHash, __LINE__) ||
        t->cpu_memory == nullptr) {
        t->~XQTEXTURE();
        XQHeap_FreeEx(memory, kFileHash, __LINE__);
        return nullptr;
    }
    return t;
}

void DestroyBuffer(XQTEXTURE* t) {
    XQTexture_Deinit(t);
    t->~XQTEXTURE();
    XQHeap_FreeEx(t, kFileHash, __LINE__);
}

}  // namespace

XQMATRIXPALETTE* XQMatrixPalette_GetIdentity() { return &g_identity; }

XQMATRIXPALETTE* XQDisplayList_AllocMatrixPalette(XQDISPLAYLIST* list, uint32_t count, uint32_t lead,
                                                  uint32_t minimumBytes) {
    const uint64_t bytes = std::max<uint64_t>(uint64_t{count + lead} * XQMATRIX_BYTES, minimumBytes);
    auto* data =
        static_cast<float*>(XQDisplayList_Alloc(list->dataMemory, bytes, XQMATRIX_BYTES, 0, kFileHash, __LINE__));
    if (data == nullptr) return nullptr;
    auto* palette = static_cast<XQMATRIXPALETTE*>(
        XQDisplayList_Alloc(&list->commandMemory, sizeof(XQMATRIXPALETTE), 8, 1, kFileHash, __LINE__));
    if (palette == nullptr) return nullptr;
    palette->owner_id = list->id;
    palette->lead_count = static_cast<uint16_t>(lead);
    palette->matrix_count = static_cast<uint16_t>(count);
    palette->data = data;
    if (!XQScreen_IsDx12() && bytes > XQPALETTE_INLINE_LIMIT) {
        // Large palettes are read from a structured buffer on the "11" device; the matrices are
        // written straight into its memory and uploaded when the list runs.
        XQTEXTURE* buffer = XQDisplayList_GetDynamicBuffer(list, (count + lead) * XQMATRIX_BYTES);
        if (buffer == nullptr) return nullptr;
        palette->buffer = buffer;
        palette->data = static_cast<float*>(buffer->cpu_memory);
        XQDisplayList_UpdateTexture(list, buffer, nullptr, 0, 0, 0, 0);
    }
    std::memset(palette->data, 0, uint64_t{lead} * XQMATRIX_BYTES);
    return palette;
}

XQMATRIXPALETTE* XQObject_SetMatrixPalette(XQDISPLAYLIST* list, const float* m, uint32_t n) {
    if (n == 1 && m != nullptr && IsIdentity(m)) m = nullptr;
    if (m == nullptr && n <= 1) return &g_identity;
    XQMATRIXPALETTE* palette = XQDisplayList_AllocMatrixPalette(list, n, 0, 0);
    if (palette == nullptr) return nullptr;
    float* out = palette->data;
    if (m == nullptr) {
        for (uint32_t i = 0; i < n; ++i) std::memcpy(out + 12 * i, g_identityRows, XQMATRIX_BYTES);
        return palette;
    }
    for (uint32_t i = 0; i < n; ++i) Convert(out + 12 * i, m + 16 * i);
    return palette;
}

int XQMatrixPalette_CreateBuffer(XQMATRIXPALETTE* palette, XQHEAPINTERFACE* heap, uint32_t count, uint32_t lead,
                                 uint32_t minimumBytes, uint32_t tag) {
    (void)tag;
    const uint64_t matrices =
        std::max<uint64_t>(uint64_t{count} + lead, (uint64_t{minimumBytes} + XQMATRIX_BYTES - 1) / XQMATRIX_BYTES);
    XQBUFFER_DESCRIPTION d;
    d.size = matrices * XQMATRIX_BYTES;
    d.stride = XQMATRIX_BYTES;
    d.kind = kStructuredBuffer;
    d.cpu_access = 2;
    d.gpu_usage = 1;
    d.object_heap = heap;
    d.memory_heap = heap;
    XQTEXTURE* buffer = XQTexture_CreateBuffer(&d, 0, kPaletteBufferName, kFileHash, __LINE__);
    if (buffer == nullptr) return 0;
    if (buffer->cpu_memory == nullptr) {
        XQTexture_Release(buffer, 0);
        return 0;
    }
    buffer->flags |= XQTEXTURE_FLAG_DEVICE_COUNTED;
    palette->owner_id = 0;
    palette->lead_count = static_cast<uint16_t>(lead);
    palette->matrix_count = static_cast<uint16_t>(count);
    palette->data = nullptr;
    palette->buffer = buffer;
    return 1;
}

float* XQMatrixPalette_GetData(const XQMATRIXPALETTE* palette) {
    if (palette->data != nullptr || palette->buffer == nullptr) return palette->data;
    return static_cast<float*>(palette->buffer->cpu_memory);
}

void XQMatrixPalette_Commit(XQMATRIXPALETTE* palette) {
    if (palette->buffer != nullptr && palette->data == nullptr) XQTexture_SetDirty(palette->buffer, 1);
}

void XQMatrixPalette_Release(XQMATRIXPALETTE* palette) {
    if (palette->buffer != nullptr) {
        // The registry parks a buffer that a list may still read until that list has completed.
        XQTexture_Release(palette->buffer, 1);
    } else if (palette->data != nullptr && palette->owner_id == 0) {
        // Data of a palette outside any list came from a heap; list palettes live in list memory.
        XQHeap_FreeEx(palette->data, kFileHash, __LINE__);
    }
    palette->buffer = nullptr;
    palette->data = nullptr;
    palette->lead_count = palette->matrix_count = 0;
    palette->owner_id = 0;
}

XQTEXTURE* XQDisplayList_GetDynamicBuffer(XQDISPLAYLIST* list, uint32_t bytes) {
    const uint64_t size = (uint64_t{bytes} + 15) & ~uint64_t{15};
    uint32_t index = 0;
    while (index < list->dynamicClassCount && list->dynamicFree[index].size != size) ++index;
    if (index == list->dynamicClassCount) {
        XQHEAPINTERFACE* heap = XQGraphics_GetHeap();
        const uint64_t grown = sizeof(XQDYNAMIC_BUFFER_LIST) * (uint64_t{index} + 1);
        auto* free = static_cast<XQDYNAMIC_BUFFER_LIST*>(
            XQHeap_Reallocate(heap, list->dynamicFree, grown, 16, 0, kFileHash, __LINE__, 0));
        if (free == nullptr) return nullptr;
        list->dynamicFree = free;
        auto* used = static_cast<XQDYNAMIC_BUFFER_LIST*>(
            XQHeap_Reallocate(heap, list->dynamicUsed, grown, 16, 0, kFileHash, __LINE__, 0));
        if (used == nullptr) return nullptr;
        list->dynamicUsed = used;
        list->dynamicFree[index] = {nullptr, nullptr, size};
        list->dynamicUsed[index] = {nullptr, nullptr, size};
        list->dynamicClassCount = index + 1;
    }
    XQTEXTURE* buffer = PopFirst(&list->dynamicFree[index]);
    if (buffer == nullptr) buffer = NewPoolBuffer(size);
    if (buffer == nullptr) return nullptr;
    Append(&list->dynamicUsed[index], buffer);
    return buffer;
}

void XQDisplayList_RecycleDynamicBuffers(XQDISPLAYLIST* list) {
    for (uint32_t i = 0; i < list->dynamicClassCount; ++i)
        while (XQTEXTURE* buffer = PopFirst(&list->dynamicUsed[i])) Append(&list->dynamicFree[i], buffer);
}

void XQDisplayList_DestroyDynamicBuffers(XQDISPLAYLIST* list) {
    for (uint32_t i = 0; i < list->dynamicClassCount; ++i) {
        while (XQTEXTURE* buffer = PopFirst(&list->dynamicUsed[i])) DestroyBuffer(buffer);
        while (XQTEXTURE* buffer = PopFirst(&list->dynamicFree[i])) DestroyBuffer(buffer);
    }
    if (list->dynamicFree != nullptr) XQHeap_FreeEx(list->dynamicFree, kFileHash, __LINE__);
    if (list->dynamicUsed != nullptr) XQHeap_FreeEx(list->dynamicUsed, kFileHash, __LINE__);
    list->dynamicFree = list->dynamicUsed = nullptr;
    list->dynamicClassCount = 0;
}

void* XQDisplayList_AllocResourceData(XQDISPLAYLIST* list, const XQTEXTURE* resource, int zero, uint32_t tag) {
    (void)tag;
    const uint64_t alignment = XQTexture_GetKind(resource) == kStructuredBuffer && resource->stride != 0
                                   ? resource->stride
                                   : uint64_t{1} << XQTexture_GetAlignmentLog2(resource);
    return XQDisplayList_Alloc(list->dataMemory, resource->size, alignment, zero, kFileHash, __LINE__);
}
