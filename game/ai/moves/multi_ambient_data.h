#pragma once
// The move layer's share of a multi-actor ambient animation: the chosen entry, the actors taking
// part and the reference frame they play in. The three padding words carry the marker 0x4E4E4E4E.

#include <cstdint>

#include "engine/base/math/vector4.h"

class AI_QLX_ACTOR;
struct ANM_MULTIPLE_ACTOR_ANIMATION;
struct MVS_MULTI_AMBIENT_ANIM;

struct MVS_MULTI_AMBIENT_DATA {
    static constexpr int MAX_ACTORS = 7;

    const MVS_MULTI_AMBIENT_ANIM* entry = nullptr;
    uint32_t mirror = 0;  // bool32
    uint32_t Pad0 = 0x4E4E4E4Eu;
    AI_QLX_ACTOR* actors[MAX_ACTORS] = {};
    uint32_t actorCount = 0;
    uint32_t Pad1 = 0x4E4E4E4Eu;
    const ANM_MULTIPLE_ACTOR_ANIMATION* multiAnim = nullptr;
    int32_t refIndex = 0;
    uint32_t Pad2 = 0x4E4E4E4Eu;
    XQVECTOR4 refLocation = {0.0f, 0.0f, 0.0f, 0.0f};
    uint32_t refAngle = 0;  // angle
    float refScale = 0.0f;
    float startTime = 0.0f;
    float playRate = 0.0f;
};
