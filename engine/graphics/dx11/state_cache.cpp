#include "engine/graphics/dx11/state_cache.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/base/threads/critical_section.h"
#include "host/gpu/gpu.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqdx11statecache");
constexpr uint32_t kBucketCount = 256;

struct ENTRY {
    ENTRY* next;
    uint32_t tag;
    uint32_t crc;
    uint32_t size;
    host::gpu::Object* object;
    // key bytes follow
    const uint8_t* Key() const { return reinterpret_cast<const uint8_t*>(this + 1); }
};

constinit XQCRITICAL_SECTION g_lock = XQCRITICAL_SECTION_STATIC_INIT;
ENTRY* g_buckets[kBucketCount] = {};
uint32_t g_count = 0;

}  // namespace

host::gpu::Object* XQDx11StateCache_FindOrCreate(uint32_t tag, const void* key, uint32_t size,
                                                 XQDX11_STATE_CREATE_FN create, void* context) {
    const uint32_t crc = XQCrc32_Compute(key, size);
    XQCRITICAL_SECTION_SCOPE scope(&g_lock);
    ENTRY** bucket = &g_buckets[crc % kBucketCount];
    for (ENTRY* e = *bucket; e != nullptr; e = e->next) {
        if (e->tag == tag && e->crc == crc && e->size == size && std::memcmp(e->Key(), key, size) == 0) {
            return e->object;
        }
    }
    host::gpu::Object* object = create(key, context);
    if (object == nullptr) return nullptr;
    auto* entry = static_cast<ENTRY*>(XQHeap_AllocateDefault(sizeof(ENTRY) + size, kFileHash, __LINE__, 16, 0));
    if (entry == nullptr) {
        // Nothing to keep it in: the object cannot be handed out without an owner.
        object->Release();
        return nullptr;
    }
    entry->tag = tag;
    entry->crc = crc;
    entry->size = size;
    entry->object = object;
    std::memcpy(entry + 1, key, size);
    entry->next = *bucket;
    *bucket = entry;
    ++g_count;
    return object;
}

uint32_t XQDx11StateCache_GetCount() {
    XQCRITICAL_SECTION_SCOPE scope(&g_lock);
    return g_count;
}

void XQDx11StateCache_Clear() {
    XQCRITICAL_SECTION_SCOPE scope(&g_lock);
    for (ENTRY*& head : g_buckets) {
        while (head != nullptr) {
            ENTRY* e = head;
            head = e->next;
            e->object->Release();
            XQHeap_Free(e);
        }
    }
    g_count = 0;
}
