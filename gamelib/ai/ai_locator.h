#pragma once
// Where an actor stands and faces, and how fast it moves: the placement record every actor of
// the AI world carries.

#include <cstdint>

struct alignas(16) AI_LOCATOR {
    float Location[4];
    int32_t Facing;  // 16-bit angle units held in 32 bits
    int32_t Pad0[3];
    float AnimationBasedVelocity[4];
    float DisplacementBasedVelocity[4];
    float AnimationBasedAngularVelocity;
    float DisplacementBasedAngularVelocity;
    int32_t Pad1[2];
};
static_assert(sizeof(AI_LOCATOR) == 80);
