#pragma once
// Data records the player behaviours keep: getting open, the launch of an off-ball cut, and the
// shared state of a multi-actor ambient group.

#include <cstdint>

#include "engine/base/math/vector4.h"
#include "game/ai/moves/multi_ambient_data.h"

namespace ANM {
struct BLEND_RATES;
}

struct BHV_GET_OPEN_DATA {
    XQVECTOR4 moveTo = {0.0f, 0.0f, 0.0f, 0.0f};
    uint32_t context = 0;          // GET_OPEN_CONTEXT
    uint32_t jukeCommand[2] = {};  // CON_COMMAND_QLX
    int32_t jukeCount = 0;
    float jukeTurboTime = 0.0f;
    uint32_t getNewPoint = 1;  // bool32
    uint32_t turbo = 0;        // bool32
};

struct BHV_JUKE_LAUNCH_DATA {
    XQVECTOR4 WalkinLocation = {0.0f, 0.0f, 0.0f, 0.0f};
    uint32_t JukeCommand[2] = {};  // CON_COMMAND_QLX
    uint32_t LaunchState = 0;      // BHV_JUKE_LAUNCH_DATA::LAUNCH_STATE
    float WaitTime = 0.0f;
    float WalkInTime = 0.0f;
};

struct BHV_MULTI_AMBIENT_DATA {
    uint32_t refCount = 0;  // members still running their behaviour
    MVS_MULTI_AMBIENT_DATA moveData;
    ANM::BLEND_RATES* blendRates = nullptr;
};
