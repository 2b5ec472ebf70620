#include "engine/graphics/device/dx12_device.h"

uint64_t XQDX12_DEVICE::GetQueueFrequency(XQDX12_DEVICE* device, uint32_t queue) {
    if (device == nullptr || queue >= XQDX12_QUEUE_COUNT || device->queues[queue].timestamps == nullptr) return 1;
    return device->queues[queue].frequency;
}

XQDX12_TIMESTAMPHEAP* XQDX12_DEVICE::GetTimestampHeap(XQDX12_DEVICE* device, uint32_t queue) {
    if (device == nullptr || queue >= XQDX12_QUEUE_COUNT) return nullptr;
    return device->queues[queue].timestamps;
}

void XQDX12_DEVICE::ReleaseDeferredSlot(XQDX12_DEVICE* device, uint32_t slot) {
    (void)device;
    (void)slot;
}

void XQDX12_DEVICE::ReleaseDeferred(XQDX12_DEVICE* device, uint32_t id) {
    (void)device;
    (void)id;
}
