#pragma once
// Reflection registrations of the basketball game's types: one registration group, added before
// start-up runs the registrations (XQReflection_RunRegistrations).

// Adds this library's registration group; adding it twice does nothing.
void GameBasketball_AddReflectionGroup();

// The registration functions of the group, in order.
void GameBasketball_RegisterPlayerRecordsTypes();
void GameBasketball_RegisterTeamRecordsTypes();
void GameBasketball_RegisterRosterIndexRecordsTypes();
void GameBasketball_RegisterRosterEnumsTypes();
void GameBasketball_RegisterCareerTypesTypes();
void GameBasketball_RegisterFranchiseTypesTypes();
void GameBasketball_RegisterPresentationTypesTypes();
void GameBasketball_RegisterOnlineTypesTypes();
void GameBasketball_RegisterCareerTuningTypes();
void GameBasketball_RegisterFranchiseTuningTypes();
void GameBasketball_RegisterOverrideTypesTypes();
void GameBasketball_RegisterCareerEnumsTypes();
void GameBasketball_RegisterFranchiseEnumsTypes();
