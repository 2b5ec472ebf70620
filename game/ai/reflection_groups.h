#pragma once
// Reflection registrations of the match simulation's types: one registration group, added before
// start-up runs the registrations (XQReflection_RunRegistrations).

// Adds this library's registration group; adding it twice does nothing.
void GameAi_AddReflectionGroup();

// The registration functions of the group, in order.
void GameAi_RegisterBehaviorTypesTypes();
void GameAi_RegisterMoveStateTypesTypes();
void GameAi_RegisterMoveStateEnumsTypes();
void GameAi_RegisterWorldTypesTypes();
void GameAi_RegisterActorTypesTypes();
void GameAi_RegisterBallTypesTypes();
void GameAi_RegisterEventTypesTypes();
void GameAi_RegisterCoachingTypesTypes();
void GameAi_RegisterDefenseTypesTypes();
void GameAi_RegisterDefenseSetTypes();
void GameAi_RegisterOffenseTypesTypes();
void GameAi_RegisterControlTypesTypes();
void GameAi_RegisterSignatureTypesTypes();
void GameAi_RegisterBadgeTypesTypes();
void GameAi_RegisterStatTypesTypes();
void GameAi_RegisterTuningTypesTypes();
void GameAi_RegisterHubTypesTypes();
void GameAi_RegisterClassTypes();
