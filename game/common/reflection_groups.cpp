// The registration group of the sport-independent game's types.

#include "game/common/reflection_groups.h"

#include "engine/base/reflection/reflection_tables.h"

namespace {

void RegisterAll() {
    GameCommon_RegisterSettingsRecordsTypes();
    GameCommon_RegisterSaveTypesTypes();
}

XQREFLECTION_REGISTRATION_GROUP g_Group = {"GameCommon", 3000, RegisterAll, nullptr, 0};

}  // namespace

void GameCommon_AddReflectionGroup() { XQReflection_AddRegistrationGroup(&g_Group); }
