#include "gamelib/animation/animation_classes.h"

void (*FACIAL_ANIM_STATE::ActorStateHook)(FACIAL_ANIM_STATE* state) = nullptr;

FACIAL_ANIM_STATE::FACIAL_ANIM_STATE() { Init(); }

void FACIAL_ANIM_STATE::Init() {
    MoveName = 0;
    MovementMode = 0;
    SpeedStateMask = 0;
    BallStateMask = 0;
    GameStateMask = 0;
    if (Actor == nullptr) return;
    if (ActorStateHook != nullptr) ActorStateHook(this);
}
