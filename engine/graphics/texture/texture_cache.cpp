#include "engine/graphics/texture/texture_cache.h"

#include <cmath>
#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/boot/boot.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_screen_internal.h"
#include "host/gpu/gpu.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqtexturecache");

XQTEXTURE_CACHE* g_cache = nullptr;

int32_t AddReference(XQTEXTURE* t, int32_t delta) {
    return __atomic_add_fetch(&t->reference_count, delta, __ATOMIC_ACQ_REL);
}

// Ring operations on the `next` / `prev` links: a new member goes directly after the head.
void RingInsert(XQTEXTURE** head, XQTEXTURE* t) {
    if (*head == nullptr) {
        t->next = t->prev = t;
        *head = t;
        return;
    }
    XQTEXTURE* h = *head;
    t->prev = h;
    t->next = h->next;
    h->next->prev = t;
    h->next = t;
}

void RingRemove(XQTEXTURE** head, XQTEXTURE* t) {
    if (t->next == t) {
        if (*head == t) *head = nullptr;
    } else {
        t->prev->next = t->next;
        t->next->prev = t->prev;
        if (*head == t) *head = t->next;
    }
    t->next = t->prev = nullptr;
}

bool RingContains(XQTEXTURE* head, const XQTEXTURE* t) {
    if (head == nullptr) return false;
    XQTEXTURE* it = head;
    do {
        if (it == t) return true;
        it = it->next;
    } while (it != head);
    return false;
}

uint32_t BucketOf(const XQTEXTURE_CACHE* cache, uint64_t key) {
    return static_cast<uint32_t>(static_cast<int64_t>(static_cast<int32_t>(key & 0xFFFFFFFFu)) &
                                 (cache->bucket_count - 1));
}

// Destruction: the created flag goes, the texture is deinitialised and deleted.
void Destroy(XQTEXTURE* t) {
    t->flags &= ~XQTEXTURE_FLAG_CREATED;
    XQTexture_Deinit(t);
    XQBaseClass_Delete(t, XQBASECLASS_DELETE_FREE);
}

uint8_t HeapClassOfObject(const XQTEXTURE* t) {
    XQHEAPINTERFACE* heap = XQHeap_GetOwner(t);
    return heap != nullptr ? static_cast<uint8_t>(heap->GetBlockMode(t) & 0x7Fu) : 0;
}

}  // namespace

bool XQTexture_IsShareable(const XQTEXTURE* t) {
    const uint32_t cpu = XQTexture_GetCpuAccess(t), gpu = XQTexture_GetGpuUsage(t);
    return (t->flags & XQTEXTURE_FLAG_PARKED) == 0 && t->key != 0 && cpu != 2 && cpu != 3 && gpu != 2 && gpu != 3;
}

XQTEXTURE_CACHE* XQTEXTURE_CACHE::Get() {
    if (g_cache != nullptr) return g_cache;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    auto* found = static_cast<XQTEXTURE_CACHE*>(boot->Find(XQTEXTURE_CACHE_KEY, nullptr));
    if (found == nullptr) {
        void* block = XQHeap_AllocateDefault(sizeof(XQTEXTURE_CACHE), kFileHash, __LINE__, 16, 0);
        if (block == nullptr) return nullptr;
        auto* created = new (block) XQTEXTURE_CACHE();
        created->buckets = static_cast<XQTEXTURE**>(
            XQHeap_AllocateDefault(sizeof(XQTEXTURE*) * XQTEXTURE_CACHE_BUCKETS, kFileHash, __LINE__, 16, 0));
        if (created->buckets == nullptr) {
            XQHeap_Free(block);
            return nullptr;
        }
        std::memset(created->buckets, 0, sizeof(XQTEXTURE*) * XQTEXTURE_CACHE_BUCKETS);
        created->bucket_count = XQTEXTURE_CACHE_BUCKETS;
        XQCriticalSection_Init(&created->lock, 1);
        std::memset(created->heap_class_mask, 0xFF, sizeof(created->heap_class_mask));
        found = static_cast<XQTEXTURE_CACHE*>(boot->Register(XQTEXTURE_CACHE_KEY, created));
        if (found != created) {
            XQHeap_Free(created->buckets);
            XQHeap_Free(block);
        }
    }
    g_cache = found;
    return g_cache;
}

uint8_t XQTEXTURE_CACHE::MaskedHeapClass(XQHEAPINTERFACE* heap, uint32_t allocationFlags) const {
    uint8_t cls = heap != nullptr ? static_cast<uint8_t>(heap->defaultSettings.setMask & 0x7Fu)
                                  : static_cast<uint8_t>(allocationFlags & 0x7Fu);
    if ((heap_class_mask[cls >> 3] & (1u << (cls & 7))) != 0) cls = 0;
    return cls;
}

void XQTEXTURE_CACHE::Link(XQTEXTURE* t) {
    XQCRITICAL_SECTION_SCOPE scope(&lock);
    if ((t->flags & XQTEXTURE_FLAG_PARKED) != 0) {
        RingInsert(&free_pool, t);
    } else if (XQTexture_IsShareable(t) && buckets != nullptr) {
        RingInsert(&buckets[BucketOf(this, t->key)], t);
        ++keyed_count;
    } else {
        RingInsert(&unkeyed, t);
        t->word_a |= XQTEXTURE_WORD_A_UNKEYED;
    }
    ++texture_count;
    total_bytes += t->size;
    if (total_bytes > peak_bytes) peak_bytes = total_bytes;
}

void XQTEXTURE_CACHE::Unlink(XQTEXTURE* t) {
    XQCRITICAL_SECTION_SCOPE scope(&lock);
    if ((t->flags & XQTEXTURE_FLAG_PARKED) != 0) {
        if (!RingContains(free_pool, t)) return;
        RingRemove(&free_pool, t);
    } else if ((t->word_a & XQTEXTURE_WORD_A_UNKEYED) != 0) {
        RingRemove(&unkeyed, t);
    } else if (t->key != 0 && buckets != nullptr && RingContains(buckets[BucketOf(this, t->key)], t)) {
        RingRemove(&buckets[BucketOf(this, t->key)], t);
        --keyed_count;
        t->key = 0;
    } else {
        return;  // on no ring
    }
    --texture_count;
    total_bytes -= t->size;
    t->word_a &= ~XQTEXTURE_WORD_A_UNKEYED;
}

XQTEXTURE* XQTEXTURE_CACHE::Find(uint32_t name, const XQTEXTURE_INIT_PARAMETERS* p, int full) {
    if (buckets == nullptr || p->key == 0) return nullptr;
    const uint8_t wanted = MaskedHeapClass(p->memory_heap, p->allocation_flags);
    XQCRITICAL_SECTION_SCOPE scope(&lock);
    XQTEXTURE* head = buckets[BucketOf(this, p->key)];
    int32_t walked = 0;
    if (head != nullptr) {
        XQTEXTURE* t = head;
        do {
            ++walked;
            bool match = t->name == name && t->key == p->key &&
                         XQTexture_GetColorSpace(t) == static_cast<uint32_t>(p->color_space) &&
                         XQTexture_GetLoadContext(t) == static_cast<uint32_t>(p->load_context);
            if (match && full != 0) {
                match = XQTexture_GetCpuAccess(t) == static_cast<uint32_t>(p->cpu_access) &&
                        XQTexture_GetArraySize(t) == p->array_size && t->height == p->height &&
                        XQTexture_GetFormat(t) == static_cast<uint32_t>(p->format) &&
                        XQTexture_GetWidth(t) == p->width && t->depth == p->depth &&
                        XQTexture_GetMipCount(t) == p->mip_count &&
                        XQTexture_GetGpuUsage(t) == static_cast<uint32_t>(p->gpu_usage) &&
                        (p->kind == 0 || XQTexture_GetKind(t) == static_cast<uint32_t>(p->kind));
            }
            if (match && MaskedHeapClass(nullptr, HeapClassOfObject(t)) == wanted) {
                AddReference(t, 1);
                return t;
            }
            t = t->next;
        } while (t != head);
    }
    if (walked > longest_chain) longest_chain = walked;
    return nullptr;
}

void XQTEXTURE_CACHE::Publish(XQTEXTURE** slot, uint64_t key) {
    XQTEXTURE* t = *slot;
    if (t == nullptr || t->name == 0 || t->name == XQTEXTURE_UNSHARED_NAME || key == 0 || buckets == nullptr) return;
    XQTEXTURE* existing = nullptr;
    {
        XQCRITICAL_SECTION_SCOPE scope(&lock);
        const uint8_t cls = MaskedHeapClass(nullptr, HeapClassOfObject(t));
        XQTEXTURE* head = buckets[BucketOf(this, key)];
        int32_t walked = 0;
        if (head != nullptr) {
            XQTEXTURE* e = head;
            do {
                ++walked;
                if (e != t && e->key == key && e->name == t->name &&
                    XQTexture_GetColorSpace(e) == XQTexture_GetColorSpace(t) &&
                    XQTexture_GetKind(e) == XQTexture_GetKind(t) && XQTexture_GetFormat(e) == XQTexture_GetFormat(t) &&
                    XQTexture_GetWidth(e) == XQTexture_GetWidth(t) && e->height == t->height && e->depth == t->depth &&
                    XQTexture_GetArraySize(e) == XQTexture_GetArraySize(t) &&
                    XQTexture_GetMipCount(e) == XQTexture_GetMipCount(t) &&
                    XQTexture_GetCpuAccess(e) == XQTexture_GetCpuAccess(t) &&
                    XQTexture_GetGpuUsage(e) == XQTexture_GetGpuUsage(t) &&
                    XQTexture_GetLoadContext(e) == XQTexture_GetLoadContext(t) &&
                    MaskedHeapClass(nullptr, HeapClassOfObject(e)) == cls) {
                    existing = e;
                    break;
                }
                e = e->next;
            } while (e != head);
        }
        if (walked > longest_chain) longest_chain = walked;
        if (existing != nullptr) {
            AddReference(existing, 1);
        } else {
            Unlink(t);
            t->key = key;
            Link(t);
        }
    }
    if (existing != nullptr) {
        Destroy(t);
        *slot = existing;
    }
}

void XQTEXTURE_CACHE::ReleaseTexture(XQTEXTURE* t, int defer) {
    if (t == nullptr) return;
    if (!XQTexture_IsShareable(t)) {
        if (AddReference(t, -1) > 0) return;
    } else {
        XQCRITICAL_SECTION_SCOPE scope(&lock);
        // Other references keep the texture alive whether or not it is still in its bucket.
        if (AddReference(t, -1) > 0) return;
        Unlink(t);
        if (defer != 0 && XQTexture_IsInUseByGpu(t)) {
            // Still read by the GPU: it waits in the free pool like any unkeyed texture.
            t->reference_count = 1;
            t->flags |= XQTEXTURE_FLAG_PARKED;
            Link(t);
            return;
        }
        t->reference_count = 1;
        Destroy(t);
        return;
    }
    t->reference_count = 1;
    if (defer != 0 || XQTextureScreen_IsCallersCurrentList(t->last_use)) {
        if ((t->flags & XQTEXTURE_FLAG_PARKED) != 0) return;
        if (XQTexture_IsInUseByGpu(t) && t->key == 0) {
            Unlink(t);
            t->flags |= XQTEXTURE_FLAG_PARKED;
            Link(t);
            return;
        }
    }
    Destroy(t);
}

int XQTEXTURE_CACHE::ReleaseSlot(XQTEXTURE** slot, int defer) {
    XQTEXTURE* t = *slot;
    if (t == nullptr) return 1;
    if (XQTexture_IsShareable(t)) {
        XQCRITICAL_SECTION_SCOPE scope(&lock);
        if (AddReference(t, -1) > 0) {
            *slot = nullptr;
            return 1;
        }
        AddReference(t, 1);
        Unlink(t);
    }
    if (defer != 0 && XQTexture_IsInUseByGpu(t)) return 0;
    Destroy(t);
    *slot = nullptr;
    return 1;
}

void XQTEXTURE_CACHE::PurgeFreePool() {
    if (!XQTextureScreen_IsRenderThread()) return;
    for (;;) {
        XQTEXTURE* idle = nullptr;
        {
            XQCRITICAL_SECTION_SCOPE scope(&lock);
            if (free_pool != nullptr) {
                XQTEXTURE* t = free_pool;
                do {
                    if (!XQTexture_IsInUseByGpu(t)) {
                        idle = t;
                        break;
                    }
                    t = t->next;
                } while (t != free_pool);
            }
            if (idle != nullptr) {
                RingRemove(&free_pool, idle);
                --texture_count;
                total_bytes -= idle->size;
                idle->flags &= ~XQTEXTURE_FLAG_PARKED;
                Link(idle);
            }
        }
        if (idle == nullptr) return;
        Destroy(idle);
    }
}

bool XQTEXTURE_CACHE::AddPending(XQTEXTURE* t) {
    XQCRITICAL_SECTION_SCOPE scope(&lock);
    if ((t->word_a & XQTEXTURE_WORD_A_PENDING) != 0) return true;
    if (pending_count >= XQTEXTURE_CACHE_PENDING) return false;
    pending[pending_count++] = t;
    t->word_a |= XQTEXTURE_WORD_A_PENDING;
    return true;
}

void XQTEXTURE_CACHE::FlushPending() {
    if (pending_count == 0) return;
    XQCRITICAL_SECTION_SCOPE scope(&lock);
    // The state resets go to the calling thread's current display list; a thread without one
    // keeps the list for the next flush from a drawing thread.
    XQDISPLAYLIST* list = XQScreen_GetCurrentDisplayList();
    if (list == nullptr) return;
    const int32_t count = pending_count;
    pending_count = 0;
    for (int32_t i = 0; i < count; ++i) {
        XQTEXTURE* t = pending[i];
        t->word_a &= ~XQTEXTURE_WORD_A_PENDING;
        XQDisplayList_ResetBufferState(list, t);
    }
}

void XQTEXTURE_CACHE::RemovePending(XQTEXTURE* t) {
    if ((t->word_a & XQTEXTURE_WORD_A_PENDING) == 0) return;
    XQCRITICAL_SECTION_SCOPE scope(&lock);
    for (int32_t i = 0; i < pending_count; ++i) {
        if (pending[i] == t) {
            pending[i] = pending[--pending_count];
            break;
        }
    }
    t->word_a &= ~XQTEXTURE_WORD_A_PENDING;
}

// ---------------------------------------------------------------------------------------------

bool XQTexture_IsInUseByGpu(const XQTEXTURE* t) { return XQTextureScreen_IsPending(t->last_use); }

uint32_t XQTexture_GetLastUse(XQTEXTURE* t) {
    if (t->bindings_next == nullptr) {
        t->bindings_next = t->bindings_prev = &t->bindings_next;
        t->last_use = XQTextureScreen_LatestId();
    }
    // Effect bindings keep their own last-use ids; none exist yet, so the texture's own is newest.
    return t->last_use;
}

void XQTexture_Deinit(XQTEXTURE* t) {
    const bool holds = t->reference_count > 0 || (t->flags & XQTEXTURE_FLAG_UNINITIALISED) == 0 ||
                       t->resource != nullptr || t->cpu_memory != nullptr || t->subresource_states != nullptr ||
                       t->resize_handler != nullptr;
    if (!holds) return;
    XQTextureScreen_Wait(t->last_use);
    if (XQTEXTURE_CACHE* cache = XQTEXTURE_CACHE::Get(); cache != nullptr) {
        cache->RemovePending(t);
        cache->Unlink(t);
    }
    if (t->subresource_states != nullptr) XQHeap_FreeEx(t->subresource_states, kFileHash, __LINE__);
    t->subresource_states = nullptr;
    if (t->resize_handler != nullptr) XQBaseClass_Delete(t->resize_handler, XQBASECLASS_DELETE_FREE);
    t->resize_handler = nullptr;
    XQTexture_DestroyResource(t);
    // Clear the record from `next` to its end.
    t->next = t->prev = nullptr;
    t->name = t->resource_name = t->owner = 0;
    t->reference_count = 0;
    t->last_use = t->word_a = t->word_b = t->word_c = t->word_e = t->stride = 0;
    t->uav_initial_count = t->height = 0;
    t->depth = t->array_word = 0;
    t->size = t->key = t->gpu_memory = 0;
    t->views = nullptr;
    std::memset(t->value_min, 0, sizeof(t->value_min));
    std::memset(t->value_max, 0, sizeof(t->value_max));
    t->bindings_next = t->bindings_prev = nullptr;
    t->sampler = XQBINDING_STATE{};
    t->flags = XQTEXTURE_FLAG_UNINITIALISED;
}

int XQTexture_FinishInit(XQTEXTURE* t, const XQTEXTURE_INIT_PARAMETERS* p, int success) {
    if (success != 0 && p->register_texture != 0) {
        if (XQTEXTURE_CACHE* cache = XQTEXTURE_CACHE::Get(); cache != nullptr) cache->Link(t);
    }
    const bool follows = p->follow_frame_buffer_samples != 0 || p->follow_frame_buffer_format != 0 ||
                         p->follow_frame_buffer_size != 0 || p->follow_frame_buffer_resize != 0;
    if (success != 0 && follows) {
        XQHEAPINTERFACE* heap = p->object_heap != nullptr ? p->object_heap : get_global_heap();
        void* block = XQHeap_Allocate(heap, sizeof(XQTEXTURE_RESIZE_HANDLER), 8, 0, kFileHash, __LINE__, 0);
        if (block == nullptr) {
            success = 0;
        } else {
            auto* handler = new (block) XQTEXTURE_RESIZE_HANDLER(t);
            const XQTEXTURE* fb = XQScreen_GetFrameBufferTexture(0);
            const int32_t fbw = fb != nullptr ? XQTexture_GetWidth(fb) : XQTexture_GetWidth(t);
            const int32_t fbh = fb != nullptr ? XQTexture_GetHeight(fb) : t->height;
            handler->width_ratio = XQTexture_GetWidth(t) == fbw
                                       ? 1.0f
                                       : static_cast<float>(XQTexture_GetWidth(t)) / static_cast<float>(fbw);
            handler->height_ratio = t->height == fbh ? 1.0f : static_cast<float>(t->height) / static_cast<float>(fbh);
            handler->follow_size = (p->follow_frame_buffer_size != 0 || p->follow_frame_buffer_resize != 0) ? 1 : 0;
            handler->follow_samples = p->follow_frame_buffer_samples;
            handler->follow_format = p->follow_frame_buffer_format;
            t->resize_handler = handler;
        }
    }
    if (success == 0) {
        XQTexture_Deinit(t);
        return 0;
    }
    return 1;
}

XQTEXTURE_RESIZE_HANDLER::XQTEXTURE_RESIZE_HANDLER(XQTEXTURE* target)
    : HANDLER(XQEVENT_MANAGER::Get(), TYPE_ID, CATEGORY, EVENT), texture(target) {}

void XQTEXTURE_RESIZE_HANDLER::Receive(uint32_t* result, XQEVENT_MANAGER::LIST_HEAD*, uint32_t, uint32_t, XQFIELDLIST*,
                                       XQFIELDLIST*) {
    XQTEXTURE* t = texture;
    XQTEXTURE_INIT_PARAMETERS p;
    XQTexture_GetInitParameters(t, &p);
    const XQTEXTURE* fb = XQScreen_GetFrameBufferTexture(0);
    if (fb == nullptr) {
        *result = XQEVENT_NOP;
        return;
    }
    if (follow_size != 0) {
        p.width = static_cast<int32_t>(std::nearbyint(static_cast<float>(XQTexture_GetWidth(fb)) * width_ratio));
        p.height = static_cast<int32_t>(std::nearbyint(static_cast<float>(fb->height) * height_ratio));
        if (p.mip_count > 1) p.mip_count = 0;
    }
    if (follow_samples != 0) {
        p.sample_count = XQTexture_GetSampleCount(fb);
        p.sample_quality = static_cast<int32_t>(XQTexture_GetSampleQuality(fb));
    }
    if (follow_format != 0) p.format = static_cast<int32_t>(XQTexture_GetFormat(fb));
    const bool textureMs = XQTexture_GetSampleCount(t) > 1 || XQTexture_GetSampleQuality(t) > 0;
    const bool fbMs = XQTexture_GetSampleCount(fb) > 1 || XQTexture_GetSampleQuality(fb) > 0;
    if (textureMs != fbMs) p.kind = 0;
    if (static_cast<uint32_t>(p.sample_quality) == XQTexture_GetSampleQuality(t) && p.height == t->height &&
        static_cast<uint32_t>(p.format) == XQTexture_GetFormat(t) && p.width == XQTexture_GetWidth(t) &&
        p.sample_count == XQTexture_GetSampleCount(t)) {
        *result = XQEVENT_NOP;
        return;
    }
    if (t->key != 0) {
        *result = FAILED;
        return;
    }
    // The parameters read back are those of a registered texture that keeps its handler.
    p.follow_frame_buffer_size = p.follow_frame_buffer_samples = p.follow_frame_buffer_format = 0;
    *result = XQTexture_Reinit(t, &p, 1, kFileHash, __LINE__) != 0 ? XQEVENT_SUCCESS : FAILED;
}

int XQTexture_Reinit(XQTEXTURE* t, XQTEXTURE_INIT_PARAMETERS* p, int reuseMemory, uint32_t fileHash, int line) {
    if (t->key != 0) return 0;
    bool reuse = false;
    if (reuseMemory != 0 && t->cpu_memory != nullptr) {
        uint64_t size = 0, alignment = 0;
        if (XQTexture_ComputeMemoryRequirements(p, &size, &alignment) && size <= t->size &&
            reinterpret_cast<uintptr_t>(t->cpu_memory) % alignment == 0) {
            reuse = true;
        }
    }
    const int32_t refs = t->reference_count;
    XQTEXTURE_RESIZE_HANDLER* handler = t->resize_handler;
    const uint32_t name = t->name;
    const uint32_t created = t->flags & XQTEXTURE_FLAG_CREATED;
    const uint32_t allocate = t->word_c & XQTEXTURE_WORD_C_ALLOCATE;
    t->flags &= ~XQTEXTURE_FLAG_CREATED;
    t->resize_handler = nullptr;
    t->reference_count = 1;
    void* memory = t->cpu_memory;
    // Parameters read back from the texture name its own memory as the data; unless that memory
    // is kept, it is freed by the deinitialisation below and must not be read afterwards.
    if (!reuse && p->data != nullptr && p->data == memory) p->data = nullptr;
    if (reuse) {
        p->data = memory;
        p->min_size = t->size;
        p->min_alignment = 1 << XQTexture_GetAlignmentLog2(t);
        p->allocate = 0;
        t->word_c &= ~XQTEXTURE_WORD_C_ALLOCATE;
    }
    XQTexture_Deinit(t);
    const int ok = XQTexture_InitFromParameters(t, p, name, fileHash, line);
    if (ok == 0) {
        // The old memory is no longer anybody's: give it back when the texture owned it.
        if (reuse && allocate != 0) XQHeap_FreeEx(memory, kFileHash, __LINE__);
        if (handler != nullptr) XQBaseClass_Delete(handler, XQBASECLASS_DELETE_FREE);
        return 0;
    }
    t->reference_count = refs;
    if (t->resize_handler != nullptr) XQBaseClass_Delete(t->resize_handler, XQBASECLASS_DELETE_FREE);
    t->resize_handler = handler;
    t->flags |= created;
    if (reuse) t->word_c = (t->word_c & ~XQTEXTURE_WORD_C_ALLOCATE) | allocate;
    return 1;
}

namespace {

XQTEXTURE* TakeFromFreePool(const XQTEXTURE_INIT_PARAMETERS* request, uint32_t name, uint32_t fileHash) {
    XQTEXTURE_CACHE* cache = XQTEXTURE_CACHE::Get();
    if (cache == nullptr) return nullptr;
    XQCRITICAL_SECTION_SCOPE scope(&cache->lock);
    XQTEXTURE* head = cache->free_pool;
    if (head == nullptr) return nullptr;
    XQTEXTURE* t = head;
    do {
        XQTEXTURE_INIT_PARAMETERS have;
        XQTexture_GetInitParameters(t, &have);
        if (request->kind == 0) have.kind = 0;
        have.object_heap = request->object_heap;
        have.memory_heap = request->memory_heap;
        have.allocation_flags = request->allocation_flags;
        if (XQTextureInitParameters_Equal(&have, request)) {
            cache->Unlink(t);
            t->flags &= ~XQTEXTURE_FLAG_PARKED;
            cache->Link(t);
            t->name = name;
            t->owner = fileHash;
            return t;
        }
        t = t->next;
    } while (t != head);
    return nullptr;
}

XQTEXTURE* CreateNew(XQTEXTURE_INIT_PARAMETERS* p, uint32_t name, uint32_t fileHash, int line, bool publish) {
    XQHEAPINTERFACE* heap = p->object_heap != nullptr ? p->object_heap : get_global_heap();
    void* block = XQHeap_Allocate(heap, sizeof(XQTEXTURE), 16, 0, fileHash, line, 0);
    if (block == nullptr) return nullptr;
    auto* t = new (block) XQTEXTURE();
    if (XQTexture_InitFromParameters(t, p, name, fileHash, line) == 0) {
        XQBaseClass_Delete(t, XQBASECLASS_DELETE_FREE);
        return nullptr;
    }
    t->flags |= XQTEXTURE_FLAG_CREATED;
    if (publish) {
        if (XQTEXTURE_CACHE* cache = XQTEXTURE_CACHE::Get(); cache != nullptr) cache->Publish(&t, p->key);
    }
    return t;
}

}  // namespace

XQTEXTURE* XQTexture_Create(XQTEXTURE_INIT_PARAMETERS* p, int reuse, uint32_t name, uint32_t fileHash, int line) {
    if (reuse != 0) {
        if (XQTEXTURE* t = TakeFromFreePool(p, name, fileHash); t != nullptr) return t;
    }
    bool looked = false;
    if (p->key != 0 && p->gpu_usage < 2 && p->cpu_access < 2) {
        looked = true;
        if (XQTEXTURE_CACHE* cache = XQTEXTURE_CACHE::Get(); cache != nullptr) {
            if (XQTEXTURE* t = cache->Find(name, p, 1); t != nullptr) return t;
        }
    }
    return CreateNew(p, name, fileHash, line, looked);
}

XQTEXTURE* XQTexture_CreateBuffer(const XQBUFFER_DESCRIPTION* d, int reuse, uint32_t name, uint32_t fileHash,
                                  int line) {
    if (reuse != 0) {
        XQTEXTURE_CACHE* cache = XQTEXTURE_CACHE::Get();
        if (cache != nullptr) {
            XQCRITICAL_SECTION_SCOPE scope(&cache->lock);
            XQTEXTURE* head = cache->free_pool;
            if (head != nullptr) {
                XQTEXTURE* t = head;
                do {
                    XQBUFFER_DESCRIPTION have;
                    XQTexture_GetBufferDescription(t, &have);
                    if (d->kind == 0) have.kind = 0;
                    have.object_heap = d->object_heap;
                    have.memory_heap = d->memory_heap;
                    have.allocation_flags = d->allocation_flags;
                    have.data = d->data;
                    have.gpu_memory = d->gpu_memory;
                    if (XQBufferDescription_Equal(&have, d)) {
                        cache->Unlink(t);
                        t->flags &= ~XQTEXTURE_FLAG_PARKED;
                        cache->Link(t);
                        t->name = name;
                        t->owner = fileHash;
                        return t;
                    }
                    t = t->next;
                } while (t != head);
            }
        }
    }
    XQTEXTURE_INIT_PARAMETERS p;
    if (!XQBufferDescription_ToInitParameters(&p, d)) return nullptr;
    return XQTexture_Create(&p, 0, name, fileHash, line);
}

void XQTexture_Release(XQTEXTURE* texture, int defer) {
    if (texture == nullptr) return;
    if (XQTEXTURE_CACHE* cache = XQTEXTURE_CACHE::Get(); cache != nullptr) cache->ReleaseTexture(texture, defer);
}

int XQTexture_InitCopy(XQTEXTURE* t, XQTEXTURE* source, int deep, XQHEAPINTERFACE* objectHeap,
                       XQHEAPINTERFACE* memoryHeap, uint32_t fileHash, int line) {
    const bool written = XQTexture_GetCpuAccess(source) >= 2 || (XQTexture_GetGpuUsage(source) & 2) != 0;
    deep = (deep != 0 && written) ? 1 : 0;
    XQTEXTURE_INIT_PARAMETERS p;
    XQTexture_GetInitParameters(source, &p);
    p.data = source->cpu_memory;
    p.object_heap = objectHeap;
    p.allocate = static_cast<uint8_t>(deep);
    p.memory_heap = XQTexture_GetCpuAccess(source) != 0 ? objectHeap : memoryHeap;
    p.key = 0;
    if (deep == 0) p.existing_resource = source->resource;
    if (XQTexture_InitFromParameters(t, &p, source->name, fileHash, line) == 0) return 0;
    t->resource_name = source->resource_name;
    t->owner = source->owner;
    if (deep != 0 && t->cpu_memory != nullptr && source->cpu_memory != nullptr) {
        std::memcpy(t->cpu_memory, source->cpu_memory, t->size < source->size ? t->size : source->size);
        XQTexture_SetDirty(t, 1);
    }
    // What the GPU wrote lives only in the device resource: the "11" device copies it whole on the
    // immediate context, so the copy needs no upload.
    if (deep != 0 && (XQTexture_GetGpuUsage(source) & 2) != 0 && !XQScreen_IsDx12() && t->resource != nullptr &&
        source->resource != nullptr) {
        host::gpu::Device* device = XQScreen_GetDevice11();
        host::gpu::Context* context = device != nullptr ? device->GetImmediateContext() : nullptr;
        if (context != nullptr) {
            XQSCREEN* screen = XQScreen_Get();
            if (screen != nullptr) XQCriticalSection_Enter(&screen->lock);
            context->CopyResource(static_cast<host::gpu::Resource*>(t->resource),
                                  static_cast<host::gpu::Resource*>(source->resource));
            if (screen != nullptr) XQCriticalSection_Leave(&screen->lock);
            XQTexture_SetDirty(t, 0);
        }
    }
    return 1;
}

XQTEXTURE* XQTexture_Clone(XQTEXTURE* texture, int deep, XQHEAPINTERFACE* objectHeap, XQHEAPINTERFACE* memoryHeap,
                           uint32_t fileHash, int line) {
    if (deep == 0) {
        AddReference(texture, 1);
        return texture;
    }
    XQHEAPINTERFACE* heap = objectHeap != nullptr ? objectHeap : get_global_heap();
    void* block = XQHeap_Allocate(heap, sizeof(XQTEXTURE), 16, 0, fileHash, line, 0);
    if (block == nullptr) return nullptr;
    auto* copy = new (block) XQTEXTURE();
    if (XQTexture_InitCopy(copy, texture, deep, objectHeap, memoryHeap, fileHash, line) == 0) {
        XQBaseClass_Delete(copy, XQBASECLASS_DELETE_FREE);
        return nullptr;
    }
    copy->flags |= XQTEXTURE_FLAG_CREATED;
    return copy;
}
