#pragma once
// XQTEXTURE_CACHE: the process-wide registry of textures. It counts every texture and its
// bytes, shares read-only textures that carry a content key (two loads of the same content give
// one texture), parks textures released while the GPU may still read them until their last
// display list has completed, and hands textures whose GPU state must be reset to the next
// display list. A registered texture is on exactly one ring: its key's bucket (keyed and
// shareable), the unkeyed ring, or the free pool (parked).
//
// Shareable: not parked, a non-zero key, neither CPU- nor GPU-writable.

#include <cstdint>

#include "engine/base/events/event_manager.h"
#include "engine/base/threads/critical_section.h"
#include "engine/graphics/texture/texture_record.h"

inline constexpr uint32_t XQTEXTURE_CACHE_KEY = 0x3A872E9Du;
inline constexpr uint32_t XQTEXTURE_UNSHARED_NAME = 0x010AC957u;  // never published
inline constexpr int32_t XQTEXTURE_CACHE_BUCKETS = 4096;
inline constexpr int32_t XQTEXTURE_CACHE_PENDING = 1024;

class XQTEXTURE_CACHE {
public:
    // The registry, created and published on first use; null when it cannot be allocated.
    static XQTEXTURE_CACHE* Get();

    // A keyed texture equal to the request (name, key, colour space, load context and, with
    // `full`, the sizes, format, access, usage and kind), with one more reference; else null.
    XQTEXTURE* Find(uint32_t name, const XQTEXTURE_INIT_PARAMETERS* parameters, int full);
    // Gives the texture in the slot its key; when an equal texture holds the key already, the
    // slot gets that one (with a reference) and the new texture is destroyed.
    void Publish(XQTEXTURE** slot, uint64_t key);
    void ReleaseTexture(XQTEXTURE* texture, int defer);
    // 1 when the slot was cleared; 0 when a deferred release found the texture still in use.
    int ReleaseSlot(XQTEXTURE** slot, int defer);
    // Destroys parked textures whose last display list has completed (render thread only).
    void PurgeFreePool();
    void FlushPending();
    void RemovePending(XQTEXTURE* texture);
    // Adds a texture to the pending list (state reset by the next display list); false when full.
    bool AddPending(XQTEXTURE* texture);

    void Link(XQTEXTURE* texture);
    void Unlink(XQTEXTURE* texture);
    // The masked heap class of a heap (0 for classes that count as interchangeable).
    uint8_t MaskedHeapClass(XQHEAPINTERFACE* heap, uint32_t allocationFlags) const;

    XQCRITICAL_SECTION lock;
    int32_t longest_chain = 0;
    int32_t bucket_count = 0;
    XQTEXTURE** buckets = nullptr;
    XQTEXTURE* unkeyed = nullptr;
    XQTEXTURE* free_pool = nullptr;
    int32_t pending_count = 0;
    XQTEXTURE* pending[XQTEXTURE_CACHE_PENDING] = {};
    int32_t texture_count = 0;
    int32_t keyed_count = 0;
    uint64_t total_bytes = 0;
    uint64_t peak_bytes = 0;
    uint8_t cache_all = 0;
    uint8_t heap_class_mask[16] = {};
};

bool XQTexture_IsShareable(const XQTEXTURE* texture);

// Creation: with `reuse` a parked texture of equal parameters is taken back first; a read-only
// keyed request is looked up in the registry; otherwise a new texture object is initialised.
// The texture comes with one reference; null on failure.
XQTEXTURE* XQTexture_Create(XQTEXTURE_INIT_PARAMETERS* parameters, int reuse, uint32_t name, uint32_t fileHash,
                            int line);
XQTEXTURE* XQTexture_CreateBuffer(const XQBUFFER_DESCRIPTION* description, int reuse, uint32_t name, uint32_t fileHash,
                                  int line);
void XQTexture_Release(XQTEXTURE* texture, int defer);
// Drops everything a texture holds (waits for its last display list first); the object stays.
void XQTexture_Deinit(XQTEXTURE* texture);
bool XQTexture_IsInUseByGpu(const XQTEXTURE* texture);
uint32_t XQTexture_GetLastUse(XQTEXTURE* texture);
// Re-initialises in place; keyed textures are refused (0, nothing changed).
int XQTexture_Reinit(XQTEXTURE* texture, XQTEXTURE_INIT_PARAMETERS* parameters, int reuseMemory, uint32_t fileHash,
                     int line);
XQTEXTURE* XQTexture_Clone(XQTEXTURE* texture, int deep, XQHEAPINTERFACE* objectHeap, XQHEAPINTERFACE* memoryHeap,
                           uint32_t fileHash, int line);
int XQTexture_InitCopy(XQTEXTURE* texture, XQTEXTURE* source, int deep, XQHEAPINTERFACE* objectHeap,
                       XQHEAPINTERFACE* memoryHeap, uint32_t fileHash, int line);

// Re-creates a follow-size texture when the display mode changes.
class XQTEXTURE_RESIZE_HANDLER : public XQEVENT_MANAGER::HANDLER {
public:
    static constexpr uint32_t TYPE_ID = 0xC1C757E6u;
    XQBASECLASS_TYPE_OPERATIONS(XQTEXTURE_RESIZE_HANDLER, XQEVENT_MANAGER::HANDLER);
    static constexpr uint32_t CATEGORY = 0x1DFE4DD9u;
    static constexpr uint32_t EVENT = 0x6BDDC8D5u;
    static constexpr uint32_t FAILED = 0x4F85A21Du;

    explicit XQTEXTURE_RESIZE_HANDLER(XQTEXTURE* texture);
    void Receive(uint32_t* result, XQEVENT_MANAGER::LIST_HEAD* context, uint32_t category, uint32_t event,
                 XQFIELDLIST* payload, XQFIELDLIST* response) override;

    XQTEXTURE* texture;
    uint8_t follow_size = 0;
    uint8_t follow_samples = 0;
    uint8_t follow_format = 0;
    float width_ratio = 1.0f;
    float height_ratio = 1.0f;
};
