#pragma once
// One root-motion step, in the root's frame at the start of the step.

#include <cstdint>

struct alignas(16) ANIMATION_PHYSICS {
    float DeltaLocation[4];
    float DeltaTime;
    int32_t DeltaFacing;  // 16-bit angle units held in 32 bits
};
