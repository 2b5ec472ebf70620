#include "gamelib/animation/animation_classes.h"

namespace MOTION_MATCHING {

void SPEED_CACHE::Clear() {
    for (int i = 0; i < PLAYER_COUNT; ++i) {
        SprintSpeedOwner[i] = nullptr;
        SprintSpeed[i] = 0.0f;
        RunSpeedOwner[i] = nullptr;
        RunSpeed[i] = 0.0f;
    }
}

}  // namespace MOTION_MATCHING
