#include "engine/graphics/displaylist/shader_binding.h"

#include <cstring>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kBindingSize = 89;

// One binding command: slot, stage mask, upload flag, the resource's binding state, data and size.
uint8_t* RecordBinding(XQDISPLAYLIST* list, uint8_t kind, XQTEXTURE* resource, uint32_t slot, uint16_t stageMask,
                       const void* data, uint64_t size) {
    uint8_t* command = XQDisplayList_BeginCommand(list, kind, kBindingSize);
    if (command == nullptr) return nullptr;
    std::memset(command + 5, 0, kBindingSize - 5);
    command[5] = static_cast<uint8_t>(slot);
    XQDLCmd_Put<uint16_t>(command, 6, stageMask);
    if (resource != nullptr) {
        static_assert(sizeof(XQBINDING_STATE) == 64);
        std::memcpy(command + 9, &resource->sampler, sizeof(XQBINDING_STATE));
        resource->last_use = list->id;
    }
    XQDLCmd_Put<uint64_t>(command, 73, reinterpret_cast<uint64_t>(data));
    XQDLCmd_Put<uint64_t>(command, 81, size);
    XQDisplayList_EndCommand(list, command);
    return command;
}

}  // namespace

uint8_t* XQDisplayList_SetConstantBuffer(XQDISPLAYLIST* list, XQTEXTURE* buffer, uint32_t slot, uint32_t stageMask,
                                         const void* data) {
    return RecordBinding(list, DLCMD_CONSTANT_BUFFER, buffer, slot, static_cast<uint16_t>(stageMask & 0xFFu), data,
                         buffer != nullptr ? buffer->size : 0);
}

uint8_t* XQDisplayList_SetTexture(XQDISPLAYLIST* list, XQTEXTURE* texture, uint32_t slot, uint32_t stageMask,
                                  const void* data) {
    return RecordBinding(list, DLCMD_TEXTURE, texture, slot, static_cast<uint16_t>(stageMask & 0xFFFu), data, 0);
}

uint8_t* XQDisplayList_SetSampler(XQDISPLAYLIST* list, XQTEXTURE* texture, uint32_t slot, uint32_t stageMask) {
    return RecordBinding(list, DLCMD_SAMPLER, texture, slot, static_cast<uint16_t>(stageMask & 0xFFFu), nullptr, 0);
}

uint8_t* XQDisplayList_SetUnorderedAccess(XQDISPLAYLIST* list, XQTEXTURE* resource, uint32_t slot, uint32_t stageMask) {
    return RecordBinding(list, DLCMD_UAV, resource, slot, static_cast<uint16_t>((stageMask >> 4) & 0xFFu), nullptr, 0);
}
