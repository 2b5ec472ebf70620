#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"

class AI_TEAM;

class DEFENSE_SET_OBJECT : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(DEFENSE_SET_OBJECT, "DEFENSE_SET_OBJECT", XQ_UNREFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    AI_TEAM* Team = nullptr;
    uint32_t Name = 0;         // name hash
    uint32_t NameCRC = 0;      // name hash
    uint32_t PickupPoint = 0;  // PICKUP_POINT
    uint32_t Flags = 0;
};
