#pragma once
// The "12" device record of the device layer, with what display lists and their timers use: the
// device, its queues with their timestamp frequency and timestamp query heap, the queue that
// serves each display-list kind, and the counter of timestamp indices.

#include <cstdint>

class XQTEXTURE;

namespace host::gpu {
class Device12;
class CommandQueue;
class QueryHeap;
class Resource12;
class DescriptorHeap;
}  // namespace host::gpu

// A queue's timestamp query heap and the mapped readback buffer its queries resolve into.
struct XQDX12_TIMESTAMPHEAP {
    host::gpu::QueryHeap* heap = nullptr;
    host::gpu::Resource12* readback = nullptr;
    uint64_t* mapped = nullptr;  // one u64 per query index
    uint32_t count = 0;
};

struct XQDX12_QUEUE {
    host::gpu::CommandQueue* queue = nullptr;
    uint64_t frequency = 1;
    XQDX12_TIMESTAMPHEAP* timestamps = nullptr;
};

inline constexpr uint32_t XQDX12_QUEUE_COUNT = 4;

struct XQDX12_DEVICE {
    host::gpu::Device12* device = nullptr;
    XQDX12_QUEUE queues[XQDX12_QUEUE_COUNT];
    uint32_t kindToQueue[5] = {0, 0, 1, 2, 0};
    uint32_t timestampCounter = 0;
    // The shader-visible resource descriptor heap that every display list binds with its own
    // sampler heap, and the per-list counters of descriptors copied into it (resource, sampler).
    host::gpu::DescriptorHeap* resourceHeap = nullptr;
    uint32_t copiedDescriptors[2] = {};
    // Registers bound as root descriptors (one bit per shader register): shader resources,
    // constant buffers, unordered-access views.
    uint64_t rootSrvMask = 0;
    uint64_t rootCbvMask = 0;
    uint64_t rootUavMask = 0;

    // Releases the objects whose release was deferred to a list slot (list id modulo 8), or until
    // a list id completed. Nothing is deferred yet, so both release nothing.
    static void ReleaseDeferredSlot(XQDX12_DEVICE* device, uint32_t slot);
    static void ReleaseDeferred(XQDX12_DEVICE* device, uint32_t id);

    // The queue's timestamp frequency (1 when it has none).
    static uint64_t GetQueueFrequency(XQDX12_DEVICE* device, uint32_t queue);
    // The queue's timestamp heap, or null.
    static XQDX12_TIMESTAMPHEAP* GetTimestampHeap(XQDX12_DEVICE* device, uint32_t queue);
    // Initialises a buffer record over a device buffer: its mapped memory (or null), its GPU
    // address and size, named `hash`. The record does not own the resource. "SUCCESS" or
    // "OUT_OF_MEMORY".
    static uint32_t CreateBufferViews(XQTEXTURE* record, host::gpu::Resource12* resource, void* mapped,
                                      uint64_t gpuAddress, uint64_t size, uint32_t hash);
};
