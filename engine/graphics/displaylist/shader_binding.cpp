#include "engine/graphics/displaylist/shader_binding.h"

#include <cstring>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/texture/texture_record.h"

uint8_t* XQDisplayList_SetConstantBuffer(XQDISPLAYLIST* list, XQTEXTURE* buffer, uint32_t slot, uint32_t stageMask,
                                         const void* data) {
    uint8_t* command = XQDisplayList_BeginCommand(list, DLCMD_CONSTANT_BUFFER, 89);
    if (command == nullptr) return nullptr;
    std::memset(command + 5, 0, 89 - 5);
    command[5] = static_cast<uint8_t>(slot);
    XQDLCmd_Put<uint16_t>(command, 6, static_cast<uint16_t>(stageMask & 0xFFu));
    if (buffer != nullptr) {
        static_assert(sizeof(XQBINDING_STATE) == 64);
        std::memcpy(command + 9, &buffer->sampler, sizeof(XQBINDING_STATE));
        XQDLCmd_Put<uint64_t>(command, 81, buffer->size);
        buffer->last_use = list->id;
    }
    XQDLCmd_Put<uint64_t>(command, 73, reinterpret_cast<uint64_t>(data));
    XQDisplayList_EndCommand(list, command);
    return command;
}
