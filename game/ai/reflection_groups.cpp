// The registration group of the match simulation's types.

#include "game/ai/reflection_groups.h"

#include "engine/base/reflection/reflection_tables.h"

namespace {

void RegisterAll() {
    GameAi_RegisterBehaviorTypesTypes();
    GameAi_RegisterMoveStateTypesTypes();
    GameAi_RegisterMoveStateEnumsTypes();
    GameAi_RegisterWorldTypesTypes();
    GameAi_RegisterActorTypesTypes();
    GameAi_RegisterBallTypesTypes();
    GameAi_RegisterEventTypesTypes();
    GameAi_RegisterCoachingTypesTypes();
    GameAi_RegisterDefenseTypesTypes();
    GameAi_RegisterDefenseSetTypes();
    GameAi_RegisterOffenseTypesTypes();
    GameAi_RegisterControlTypesTypes();
    GameAi_RegisterSignatureTypesTypes();
    GameAi_RegisterBadgeTypesTypes();
    GameAi_RegisterStatTypesTypes();
    GameAi_RegisterTuningTypesTypes();
    GameAi_RegisterHubTypesTypes();
    GameAi_RegisterClassTypes();
}

XQREFLECTION_REGISTRATION_GROUP g_Group = {"GameAi", 2000, RegisterAll, nullptr, 0};

}  // namespace

void GameAi_AddReflectionGroup() { XQReflection_AddRegistrationGroup(&g_Group); }
