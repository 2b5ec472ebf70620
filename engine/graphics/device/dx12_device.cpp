#include "engine/graphics/device/dx12_device.h"

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/texture/texture_record.h"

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

uint32_t XQDX12_DEVICE::CreateBufferViews(XQTEXTURE* record, host::gpu::Resource12* resource, void* mapped,
                                          uint64_t gpuAddress, uint64_t size, uint32_t hash) {
    XQBUFFER_DESCRIPTION d;
    d.size = size;
    d.kind = XQRESOURCE_KIND_BYTEADDRESSBUFFER;
    d.data = mapped;
    d.allocate = 0;
    d.cpu_access = mapped != nullptr ? 2 : 0;
    d.gpu_usage = 0;  // the device buffer exists already: nothing is created for the record
    d.register_texture = 0;
    if (XQTexture_InitFromBufferDescription(record, &d, hash, XQHash_Const8("xqdx12device"), __LINE__) == 0)
        return XQHash_Const8("OUT_OF_MEMORY");
    record->resource = resource;
    record->gpu_memory = gpuAddress;
    return XQHash_Const8("SUCCESS");
}
