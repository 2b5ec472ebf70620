#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"

class AI_WORLD;

// A component of the AI world, kept in the world's list of components and found by its name or its
// accelerator slot.
class AI_SYSTEM_COMPONENT : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(AI_SYSTEM_COMPONENT, "AI_SYSTEM_COMPONENT", XQ_UNREFLECTED, ::XQBASECLASS);

    AI_SYSTEM_COMPONENT() = default;
    // A component with its name hash and accelerator type (AI_COMPONENT_ACCELERATOR_TYPE); its
    // padding is filled with the marker byte 0x4E.
    AI_SYSTEM_COMPONENT(uint32_t name, uint32_t accelType);

    uint32_t Name = 0;  // name hash
    uint32_t Pad0 = 0;  // registered as __pad0
    AI_WORLD* World = nullptr;
    uint32_t AccelType = 0;
    float TimeSpendUpdating = 0.0f;
    float TotalTimeSpendUpdating = 0.0f;
    uint32_t Pad1 = 0;  // registered as __pad1
    AI_SYSTEM_COMPONENT* Next = nullptr;
    AI_SYSTEM_COMPONENT* Prev = nullptr;
    uint32_t KeepLastInTheList = 0;
    // The bytes up to the end of the part; spelled out so that no derived member is laid into them.
    uint8_t Tail[4] = {};
};

class AI_SYSTEM_INPUT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_SYSTEM_INPUT, "AI_SYSTEM_INPUT", XQ_UNREFLECTED, ::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE);
};

class AI_SYSTEM_REPLAY_BASE : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_SYSTEM_REPLAY_BASE, "AI_SYSTEM_REPLAY_BASE", XQ_UNREFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);
};
