#pragma once
// Reflection registrations of the sport-independent game's types: one registration group, added before
// start-up runs the registrations (XQReflection_RunRegistrations).

// Adds this library's registration group; adding it twice does nothing.
void GameCommon_AddReflectionGroup();

// The registration functions of the group, in order.
void GameCommon_RegisterSettingsRecordsTypes();
void GameCommon_RegisterSaveTypesTypes();
