#include "game/ai/ztworld/shootaround.h"

AI_PLAYER* (*AI_SHOOTAROUND::CurrentUserActor)() = nullptr;

AI_SHOOTAROUND::AI_SHOOTAROUND() { Reset(); }

void AI_SHOOTAROUND::Reset() {
    Team2 = nullptr;
    Basket = nullptr;
    NumberShooters = 0;
    NumberShaggers = 0;
    for (float& time : LastShotTime) time = 0.0f;
    LastShotTimeAnyone = 0.0f;
    TOVRIN = CurrentUserActor != nullptr ? CurrentUserActor() : nullptr;
}
