#pragma once
// What the move layer fills in to start a pre-game ambient actor: its spot, clip and options.

#include <cstdint>

#include "engine/base/math/vector4.h"

class AI_QLX_ACTOR;
struct ANM_ANIMATION;
struct ANM_MULTIPLE_ACTOR_ANIMATION;
struct PREGAME_AMBIENT_PROP_DATA;

struct PREGAME_AMBIENT_ACTOR_INIT_PARAMS {
    AI_QLX_ACTOR* actor = nullptr;
    uint32_t Pad0 = 0x4E4E4E4Eu;
    uint32_t Pad1 = 0x4E4E4E4Eu;
    XQVECTOR4 position = {0.0f, 0.0f, 0.0f, 1.0f};
    const ANM_ANIMATION* anim = nullptr;
    const ANM_MULTIPLE_ACTOR_ANIMATION* multi = nullptr;
    uint32_t facing = 0;  // angle
    float physicsScale = 1.0f;
    float startTime = 0.0f;
    int32_t multiAnimIndex = -1;  // PREGAME_AMBIENT_MULTI_ANIM_INDEX: -1 a single player
    uint32_t warpToPosition = 0;  // bool32
    uint32_t isValid = 0;         // bool32
    uint32_t isSignature = 0;     // bool32
    uint32_t sitOnBench = 0;      // bool32
    uint32_t options = 0;
    int32_t script = -1;
    uint32_t state = 0;  // PREGAME_AMBIENT_STATE
    uint32_t Pad2 = 0x4E4E4E4Eu;
    const PREGAME_AMBIENT_PROP_DATA* propData = nullptr;
    AI_QLX_ACTOR* nextActor = nullptr;
};
