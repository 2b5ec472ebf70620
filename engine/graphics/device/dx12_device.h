#pragma once
// The "12" device record of the device layer, with what display lists and their timers use: the
// device, its queues with their timestamp frequency and timestamp query heap, the queue that
// serves each display-list kind, and the counter of timestamp indices.

#include <cstdint>

namespace host::gpu {
class Device12;
class CommandQueue;
class QueryHeap;
class Resource12;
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

    // The queue's timestamp frequency (1 when it has none).
    static uint64_t GetQueueFrequency(XQDX12_DEVICE* device, uint32_t queue);
    // The queue's timestamp heap, or null.
    static XQDX12_TIMESTAMPHEAP* GetTimestampHeap(XQDX12_DEVICE* device, uint32_t queue);
};
