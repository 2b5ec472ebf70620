#include "engine/base/diagnostics/core_dump_annotations.h"

#include <atomic>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/buffer_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_value.h"
#include "engine/base/threads/critical_section.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/diagnostics/core_dump_annotations.cpp");
constexpr uint64_t kHeapBytes = 0x8000;

std::atomic<XQJSON_VALUE*> g_document{nullptr};
std::atomic<XQHEAPINTERFACE*> g_heap{nullptr};

XQCRITICAL_SECTION* CreationLock() {
    static struct LOCK {
        LOCK() { XQCriticalSection_Init(&lock, 1); }
        XQCRITICAL_SECTION lock;
    } creation;
    return &creation.lock;
}

}  // namespace

XQJSON_VALUE* XQCoreDump_Get() {
    if (XQJSON_VALUE* document = g_document.load(std::memory_order_acquire)) return document;
    XQCRITICAL_SECTION_SCOPE hold(CreationLock());
    if (XQJSON_VALUE* document = g_document.load(std::memory_order_acquire)) return document;

    // The heap object and its memory live as long as the process once the document exists.
    alignas(XQBUFFERHEAP) static unsigned char heapStorage[sizeof(XQBUFFERHEAP)];
    void* buffer = XQHeap_AllocateDefault(kHeapBytes, kFileHash, __LINE__, 16, 0);
    if (buffer == nullptr) return nullptr;
    auto* heap = new (heapStorage) XQBUFFERHEAP();
    void* memory = nullptr;
    if (XQBufferHeap_Init(heap, kHeapBytes, 0, 0, buffer, "XQCoreDump", 0))
        memory = XQHeap_Allocate(heap, sizeof(XQJSON_VALUE), 16, 0, kFileHash, __LINE__, 0);
    if (memory == nullptr) {
        heap->~XQBUFFERHEAP();
        XQHeap_Free(buffer);
        return nullptr;
    }
    auto* document = static_cast<XQJSON_VALUE*>(memory);
    document->InitEmpty(heap);
    document->type = XQJSON_OBJECT;
    g_heap.store(heap, std::memory_order_release);
    g_document.store(document, std::memory_order_release);
    return document;
}

XQHEAPINTERFACE* XQCoreDump_GetHeap() { return g_heap.load(std::memory_order_acquire); }
