#pragma once
// One power-up spot of the hub: where it stands (w 1) and its state (1 when built). The bytes
// behind the state, up to the end of the record, carry the marker 0x4E.

#include <cstdint>

#include "engine/base/math/vector4.h"

struct AI_POWERUP_PICKUP {
    XQVECTOR4 Location = {0.0f, 0.0f, 0.0f, 1.0f};
    uint32_t PickupState = 1;  // AI_POWERUP_PICKUP_STATE
    uint8_t Tail[12] = {0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E, 0x4E};
};
