#include "gamelib/ai/ai_system_component.h"

#include <cstring>

namespace {
constexpr uint32_t kMarker = 0x4E4E4E4Eu;
}

AI_SYSTEM_COMPONENT::AI_SYSTEM_COMPONENT(uint32_t name, uint32_t accelType)
    : Name(name), Pad0(kMarker), AccelType(accelType), Pad1(kMarker) {
    std::memset(Tail, 0x4E, sizeof Tail);
}
