// The registration group of the game library's types.

#include "gamelib/reflection_groups.h"

#include "engine/base/reflection/reflection_tables.h"

namespace {

void RegisterAll() { Gamelib_RegisterAnimationTypesTypes(); }

XQREFLECTION_REGISTRATION_GROUP g_Group = {"Gamelib", 1000, RegisterAll, nullptr, 0};

}  // namespace

void Gamelib_AddReflectionGroup() { XQReflection_AddRegistrationGroup(&g_Group); }
