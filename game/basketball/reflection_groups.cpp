// The registration group of the basketball game's types.

#include "game/basketball/reflection_groups.h"

#include "engine/base/reflection/reflection_tables.h"

namespace {

void RegisterAll() {
    GameBasketball_RegisterPlayerRecordsTypes();
    GameBasketball_RegisterTeamRecordsTypes();
    GameBasketball_RegisterRosterIndexRecordsTypes();
    GameBasketball_RegisterRosterEnumsTypes();
    GameBasketball_RegisterCareerTypesTypes();
    GameBasketball_RegisterFranchiseTypesTypes();
    GameBasketball_RegisterPresentationTypesTypes();
    GameBasketball_RegisterOnlineTypesTypes();
    GameBasketball_RegisterCareerTuningTypes();
    GameBasketball_RegisterFranchiseTuningTypes();
    GameBasketball_RegisterOverrideTypesTypes();
    GameBasketball_RegisterCareerEnumsTypes();
    GameBasketball_RegisterFranchiseEnumsTypes();
}

XQREFLECTION_REGISTRATION_GROUP g_Group = {"GameBasketball", 4000, RegisterAll, nullptr, 0};

}  // namespace

void GameBasketball_AddReflectionGroup() { XQReflection_AddRegistrationGroup(&g_Group); }
