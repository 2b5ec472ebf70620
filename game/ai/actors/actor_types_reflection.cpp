// Reflection registrations of the actors, players, teams and ambient people: names, layouts and enumerators that the
// registry, the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are
// checked against the C++ records.

#include <cstring>

// Registrations take member offsets from the classes, which have tables (see XQR_AT).
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/actors/actor_classes.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

XQREFLECTION_TYPE_REGISTRATION k_AI_ACTOR = EmptyType("AI_ACTOR\0", 0, 1, P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_QLX_ACTOR = EmptyType("AI_QLX_ACTOR\0", 0, 1, P | D | H);

R::MEMBER k_AI_ACTOR_LIST_NODEMembers[] = {
    Member("Actor", "AI_QLX_ACTOR", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Sentinel", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Prev", "AI_ACTOR_LIST_NODE", 16, 32, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Next", "AI_ACTOR_LIST_NODE", 24, 32, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ACTOR_LIST_NODE = Type(
    "AI_ACTOR_LIST_NODE\0"
    "AI_QLX_ACTOR\0"
    "Actor\0"
    "Sentinel\0"
    "AI_ACTOR_LIST_NODE\0"
    "Prev\0"
    "AI_ACTOR_LIST_NODE\0"
    "Next\0",
    32, 8, C | D | H, k_AI_ACTOR_LIST_NODEMembers);

R::MEMBER k_AI_ACTOR_FILTERMembers[] = {
    Member("Subclass", "AI_QLX_ACTOR_SUBCLASSES", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Validity", "AI_ACTOR_FILTER::VALIDITY", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Flags", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ACTOR_FILTER = Type(
    "AI_ACTOR_FILTER\0"
    "Subclass\0"
    "Validity\0"
    "Flags\0",
    16, 8, D, k_AI_ACTOR_FILTERMembers);

R::MEMBER k_AI_LOCATORMembers[] = {
    Member("Location", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Facing", "angle", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AnimationBasedVelocity", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("DisplacementBasedVelocity", "float<4>", 48, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("AnimationBasedAngularVelocity", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DisplacementBasedAngularVelocity", "float", 68, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_LOCATOR = Type(
    "AI_LOCATOR\0"
    "Location\0"
    "Facing\0"
    "AnimationBasedVelocity\0"
    "DisplacementBasedVelocity\0"
    "AnimationBasedAngularVelocity\0"
    "DisplacementBasedAngularVelocity\0",
    80, 16, C, k_AI_LOCATORMembers);

R::MEMBER k_AI_CLOTHMembers[] = {
    Member("IsUpdateEnabled", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UpdateTime", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ResetRequested", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_CLOTH = Type(
    "AI_CLOTH\0"
    "IsUpdateEnabled\0"
    "UpdateTime\0"
    "ResetRequested\0",
    12, 4, C, k_AI_CLOTHMembers);

R::MEMBER k_AI_ANIMATIONMembers[] = {
    Member("id", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("animation", "AI_ANIMATION::__t", 8, 8, R::UNION, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ANIMATION = Type(
    "AI_ANIMATION\0"
    "id\0"
    "animation\0",
    16, 8, C | H, k_AI_ANIMATIONMembers);

R::MEMBER k_AI_ANIMATION____tMembers[] = {
    Member("single", "ANM_ANIMATION", 0, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("multi", "ANM_MULTIPLE_ACTOR_ANIMATION", 0, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ANIMATION____t = Type(
    "AI_ANIMATION::__t\0"
    "ANM_ANIMATION\0"
    "single\0"
    "ANM_MULTIPLE_ACTOR_ANIMATION\0"
    "multi\0",
    8, 8, C | H, k_AI_ANIMATION____tMembers, nullptr, R::UNION);

R::MEMBER k_ACTOR_POSITIONINGMembers[] = {
    Member("location", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("orientationOffset", "angle", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("team", "PLAYERDATA_TEAM", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("actorClass", "AI_QLX_ACTOR_SUBCLASSES", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("timeoutAnim", "TIMEOUT_ANIM", 32, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("animTable", "AI_ANIMATION", 96, 16, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("animTableCount", "int", 104, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("mascotTable", "MASCOT_ANIM_TABLE", 112, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("func", "bool32", 120, 4, R::BOOL, UNSIGNED | PUBLIC | PTR(1) | ALIGN(3)),
    Member("taken", "bool32", 128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ACTOR_POSITIONING = Type(
    "ACTOR_POSITIONING\0"
    "location\0"
    "orientationOffset\0"
    "team\0"
    "actorClass\0"
    "timeoutAnim\0"
    "AI_ANIMATION\0"
    "animTable\0"
    "animTableCount\0"
    "MASCOT_ANIM_TABLE\0"
    "mascotTable\0"
    "func\0"
    "taken\0",
    144, 16, C | H, k_ACTOR_POSITIONINGMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_PLAYER =
    EmptyType("AI_PLAYER\0", sizeof(::AI_PLAYER), alignof(::AI_PLAYER), P | D | H);

R::ARRAY kA_k_AI_PLAYER__SERIALIZED_DATA_0[] = {Dim(2)};
R::MEMBER k_AI_PLAYER__SERIALIZED_DATAMembers[] = {
    Member("flags", "uint", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("takeoverPoints", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("teamTakeoverBucketPoints", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("skillBasedTakeoverArchetype", "TAKEOVER_ARCHETYPE", 12, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("takeoverState", "AI_TAKEOVER_STATE", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 4)),
    Member("areTakeoverArchetypesSet", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
    Member("apparel", "AI_ROSTER_PLAYER_APPAREL", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("type", "ARCHETYPE", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 12)),
    Member("injuryState", "AI_ROSTER_INJURY_STATE", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 15)),
    Member("id", "uint", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 18)),
    Member("lastSubTime", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastSwapTime", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastTimeBehindBackboard", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("energy", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("fatigue", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("sweatiness", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("leftArmFlex", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("rightArmFlex", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("speed", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("injuryDiagnosisMinutesRemaining", "uint", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_k_AI_PLAYER__SERIALIZED_DATA_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_PLAYER__SERIALIZED_DATA = Type(
    "AI_PLAYER::SERIALIZED_DATA\0"
    "flags\0"
    "takeoverPoints\0"
    "teamTakeoverBucketPoints\0"
    "skillBasedTakeoverArchetype\0"
    "takeoverState\0"
    "areTakeoverArchetypesSet\0"
    "apparel\0"
    "type\0"
    "injuryState\0"
    "id\0"
    "lastSubTime\0"
    "lastSwapTime\0"
    "lastTimeBehindBackboard\0"
    "energy\0"
    "fatigue\0"
    "sweatiness\0"
    "leftArmFlex\0"
    "rightArmFlex\0"
    "speed\0"
    "injuryDiagnosisMinutesRemaining\0",
    60, 4, C, k_AI_PLAYER__SERIALIZED_DATAMembers);

R::ARRAY kA_AI_PLAYER__ENERGY_CACHE_0[] = {Dim(4, "ENERGY_LEVEL_TYPE")};
R::ARRAY kA_AI_PLAYER__ENERGY_CACHE_1[] = {Dim(4, "ENERGY_LEVEL_TYPE")};
R::MEMBER k_AI_PLAYER__ENERGY_CACHEMembers[] = {
    Member("drainEvent", "AI_ENERGY_DRAIN_EVENT", 0, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("level", "ENERGY_LEVEL", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2), kA_AI_PLAYER__ENERGY_CACHE_0, 1),
    Member("levelRatio", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_PLAYER__ENERGY_CACHE_1, 1),
    Member("maxEnergyValue", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("maxLevel", "ENERGY_LEVEL", 44, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("maxLevelRatio", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timer", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("cooldown", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastDrainEvent", "DRAIN_ENERGY_EVENT", 60, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isDrainEvent", "bool32", 64, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_PLAYER__ENERGY_CACHE = Type(
    "AI_PLAYER::ENERGY_CACHE\0"
    "AI_ENERGY_DRAIN_EVENT\0"
    "drainEvent\0"
    "level\0"
    "levelRatio\0"
    "maxEnergyValue\0"
    "maxLevel\0"
    "maxLevelRatio\0"
    "timer\0"
    "cooldown\0"
    "lastDrainEvent\0"
    "isDrainEvent\0",
    72, 8, C | H, k_AI_PLAYER__ENERGY_CACHEMembers);

R::ARRAY kA_AI_ATTRIBUTE_CACHE_UPDATER_0[] = {Dim(46)};
R::MEMBER k_AI_ATTRIBUTE_CACHE_UPDATERMembers[] = {
    Member("PlayerList", "AI_ATTRIBUTE_CACHE_UPDATER::UPDATE_DATA", 0, 40, R::STRUCT, PUBLIC | ALIGN(3),
           kA_AI_ATTRIBUTE_CACHE_UPDATER_0, 1),
    Member("PlayerListCount", "uint", 1840, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerStep", "uint", 1844, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AttributeStep", "uint", 1848, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ATTRIBUTE_CACHE_UPDATER = Type(
    "AI_ATTRIBUTE_CACHE_UPDATER\0"
    "PlayerList\0"
    "PlayerListCount\0"
    "PlayerStep\0"
    "AttributeStep\0",
    1856, 8, H, k_AI_ATTRIBUTE_CACHE_UPDATERMembers);

R::ARRAY kA_AI_ATTRIBUTE_CACHE_UPDATER__UPDATE_DATA_0[] = {Dim(7, "AI_ATTRIBUTE_CACHE_UPDATER::ATTRIB_UPDATE_GROUP")};
R::MEMBER k_AI_ATTRIBUTE_CACHE_UPDATER__UPDATE_DATAMembers[] = {
    Member("player", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("lastUpdate", "AI_TIME", 8, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_AI_ATTRIBUTE_CACHE_UPDATER__UPDATE_DATA_0,
           1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ATTRIBUTE_CACHE_UPDATER__UPDATE_DATA = Type(
    "AI_ATTRIBUTE_CACHE_UPDATER::UPDATE_DATA\0"
    "AI_PLAYER\0"
    "player\0"
    "lastUpdate\0",
    40, 8, C | H, k_AI_ATTRIBUTE_CACHE_UPDATER__UPDATE_DATAMembers);

R::ARRAY kA_AI_ROSTER_GAME_DATA_COMPONENT_0[] = {Dim(3, "PLAYERDATA_TEAM")};
R::MEMBER k_AI_ROSTER_GAME_DATA_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 64, 8),
    Base("AI_CHECKPOINTABLE", 72, 0),
    Member("InjuredCount", "int", 72, 4, R::INT, PUBLIC | ALIGN(2), kA_AI_ROSTER_GAME_DATA_COMPONENT_0, 1),
    Member("QuarterLengthEnergyScale", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShouldResetToWarmups", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheckMinutesPlayed", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CacheUpdater", "AI_ATTRIBUTE_CACHE_UPDATER", 96, 1856, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ROSTER_GAME_DATA_COMPONENT = Type(
    "AI_ROSTER_GAME_DATA_COMPONENT\0"
    "InjuredCount\0"
    "QuarterLengthEnergyScale\0"
    "ShouldResetToWarmups\0"
    "CheckMinutesPlayed\0"
    "CacheUpdater\0",
    1952, 8, P | D | H, k_AI_ROSTER_GAME_DATA_COMPONENTMembers);

R::MEMBER k_AI_SWEATMembers[] = {
    Member("timeSinceSweatStarted", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeLeftInFlyingAnimation", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeLeftInDrippingAnimation", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("flySweatPosition", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("flySweatDirection", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("flySweatIsSingleDrop", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SWEAT = Type(
    "AI_SWEAT\0"
    "timeSinceSweatStarted\0"
    "timeLeftInFlyingAnimation\0"
    "timeLeftInDrippingAnimation\0"
    "flySweatPosition\0"
    "flySweatDirection\0"
    "flySweatIsSingleDrop\0",
    64, 16, C, k_AI_SWEATMembers);

R::MEMBER k_AI_MOOD_DATAMembers[] = {
    Member("moodIndex", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("excitement", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("frustration", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("opponentFrustration", "AI_MOOD_DATA::__t", 12, 104, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("excitementMultiplier", "float", 116, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("frustrationMultiplier", "float", 120, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("opponentFrustrationMultiplier", "float", 124, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("gameIntensityMultiplier", "float", 128, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeSinceLastFrustration", "float", 132, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("possessionTimeInDenyOffense", "float", 136, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("touchedBallThisPossession", "bool32", 140, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("recentLinkedDenyDefender", "AI_QLX_ACTOR", 144, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_MOOD_DATA = Type(
    "AI_MOOD_DATA\0"
    "moodIndex\0"
    "excitement\0"
    "frustration\0"
    "opponentFrustration\0"
    "excitementMultiplier\0"
    "frustrationMultiplier\0"
    "opponentFrustrationMultiplier\0"
    "gameIntensityMultiplier\0"
    "timeSinceLastFrustration\0"
    "possessionTimeInDenyOffense\0"
    "touchedBallThisPossession\0"
    "AI_QLX_ACTOR\0"
    "recentLinkedDenyDefender\0",
    152, 8, C | H, k_AI_MOOD_DATAMembers);

R::ARRAY kA_AI_MOOD_DATA____t_0[] = {Dim(13)};
R::ARRAY kA_AI_MOOD_DATA____t_1[] = {Dim(13)};
R::MEMBER k_AI_MOOD_DATA____tMembers[] = {
    Member("opponentFrustrationValues", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_MOOD_DATA____t_0, 1),
    Member("isEnemy", "bool32", 52, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2), kA_AI_MOOD_DATA____t_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_MOOD_DATA____t = Type(
    "AI_MOOD_DATA::__t\0"
    "opponentFrustrationValues\0"
    "isEnemy\0",
    104, 4, C, k_AI_MOOD_DATA____tMembers);

R::ARRAY kA_AI_MOOD_COMPONENT_0[] = {Dim(3, "PLAYERDATA_TEAM")};
R::ARRAY kA_AI_MOOD_COMPONENT_1[] = {Dim(21)};
R::MEMBER k_AI_MOOD_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("gameIntensityMultiplier", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_MOOD_COMPONENT_0, 1),
    Member("quarterLengthMultiplier", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("pointsScored", "AI_MOOD_POINT_TRACKER", 80, 24, R::STRUCT, PUBLIC | ALIGN(3), kA_AI_MOOD_COMPONENT_1, 1),
    Member("oldestPointTracker", "AI_MOOD_POINT_TRACKER", 584, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("newestPointTracker", "AI_MOOD_POINT_TRACKER", 592, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_MOOD_COMPONENT = Type(
    "AI_MOOD_COMPONENT\0"
    "gameIntensityMultiplier\0"
    "quarterLengthMultiplier\0"
    "pointsScored\0"
    "AI_MOOD_POINT_TRACKER\0"
    "oldestPointTracker\0"
    "AI_MOOD_POINT_TRACKER\0"
    "newestPointTracker\0",
    600, 8, P | H, k_AI_MOOD_COMPONENTMembers);

R::MEMBER k_AI_MOOD_POINT_TRACKERMembers[] = {
    Member("points", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("team", "PLAYERDATA_TEAM", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("next", "AI_MOOD_POINT_TRACKER", 8, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("prev", "AI_MOOD_POINT_TRACKER", 16, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_MOOD_POINT_TRACKER = Type(
    "AI_MOOD_POINT_TRACKER\0"
    "points\0"
    "team\0"
    "AI_MOOD_POINT_TRACKER\0"
    "next\0"
    "AI_MOOD_POINT_TRACKER\0"
    "prev\0",
    24, 8, C | H, k_AI_MOOD_POINT_TRACKERMembers);

R::MEMBER k_AI_INJURY_GAME_DATAMembers[] = {
    XQR_BASE("AI_DYNAMICALLY_ALLOCATED_OBJECT", ::AI_INJURY_GAME_DATA, ::AI_DYNAMICALLY_ALLOCATED_OBJECT),
    XQR_BASE("AI_CHECKPOINTABLE", ::AI_INJURY_GAME_DATA, ::AI_CHECKPOINTABLE),
    Member("InjuryPending", "bool32", XQR_AT(::AI_INJURY_GAME_DATA, InjuryPending), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InjuredPlayer", "AI_PLAYER", XQR_AT(::AI_INJURY_GAME_DATA, InjuredPlayer), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("CurrentInjuryType", "PLAYERDATA_INJURY", XQR_AT(::AI_INJURY_GAME_DATA, CurrentInjuryType), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentInjurySide", "INJURY_SIDE", XQR_AT(::AI_INJURY_GAME_DATA, CurrentInjurySide), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Slot", "int", XQR_AT(::AI_INJURY_GAME_DATA, Slot), 4, R::INT, PUBLIC | ALIGN(2)),
    Member("RestorePlayState", "GAME_STATE", XQR_AT(::AI_INJURY_GAME_DATA, RestorePlayState), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastPlayerToReturnFromDoctor", "AI_PLAYER", XQR_AT(::AI_INJURY_GAME_DATA, LastPlayerToReturnFromDoctor), 0,
           R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("InjuryEnforcement", "AI_INJURY_ENFORCEMENT", XQR_AT(::AI_INJURY_GAME_DATA, InjuryEnforcement), 40,
           R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_INJURY_GAME_DATA = Type(
    "AI_INJURY_GAME_DATA\0"
    "InjuryPending\0"
    "AI_PLAYER\0"
    "InjuredPlayer\0"
    "CurrentInjuryType\0"
    "CurrentInjurySide\0"
    "Slot\0"
    "RestorePlayState\0"
    "AI_PLAYER\0"
    "LastPlayerToReturnFromDoctor\0"
    "InjuryEnforcement\0",
    sizeof(::AI_INJURY_GAME_DATA), alignof(::AI_INJURY_GAME_DATA), C | P | D | H, k_AI_INJURY_GAME_DATAMembers,
    &ConstructInPlace<::AI_INJURY_GAME_DATA>);

R::MEMBER k_AI_INJURY_ENFORCEMENTMembers[] = {
    Member("ForceHiFreq", "bool32", XQR_AT(::AI_INJURY_ENFORCEMENT, ForceHiFreq), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsRequested", "bool32", XQR_AT(::AI_INJURY_ENFORCEMENT, IsRequested), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InjuryTypeMask", "u64", XQR_AT(::AI_INJURY_ENFORCEMENT, InjuryTypeMask), 8, R::INT,
           UNSIGNED | PUBLIC | ALIGN(3)),
    Member("BodyPartMask", "u64", XQR_AT(::AI_INJURY_ENFORCEMENT, BodyPartMask), 8, R::INT,
           UNSIGNED | PUBLIC | ALIGN(3)),
    Member("SideMask", "u64", XQR_AT(::AI_INJURY_ENFORCEMENT, SideMask), 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("Player", "PLAYERDATA", XQR_AT(::AI_INJURY_ENFORCEMENT, Player), 1264, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_INJURY_ENFORCEMENT = Type(
    "AI_INJURY_ENFORCEMENT\0"
    "ForceHiFreq\0"
    "IsRequested\0"
    "InjuryTypeMask\0"
    "BodyPartMask\0"
    "SideMask\0"
    "PLAYERDATA\0"
    "Player\0",
    sizeof(::AI_INJURY_ENFORCEMENT), alignof(::AI_INJURY_ENFORCEMENT), C | H, k_AI_INJURY_ENFORCEMENTMembers);

R::MEMBER k_AI_INJURY_LOOP_ID_FILTERMembers[] = {
    XQR_BASE("MVS_MOTION_FILTER", ::AI_INJURY_LOOP_ID_FILTER, ::MVS_MOTION_FILTER),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_INJURY_LOOP_ID_FILTER =
    Type("AI_INJURY_LOOP_ID_FILTER\0", sizeof(::AI_INJURY_LOOP_ID_FILTER), alignof(::AI_INJURY_LOOP_ID_FILTER),
         C | P | D | H, k_AI_INJURY_LOOP_ID_FILTERMembers, &ConstructInPlace<::AI_INJURY_LOOP_ID_FILTER>);

R::MEMBER k_AI_INJURY_PROBABILITY_FILTERMembers[] = {
    XQR_BASE("MVS_MOTION_FILTER", ::AI_INJURY_PROBABILITY_FILTER, ::MVS_MOTION_FILTER),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_INJURY_PROBABILITY_FILTER = Type(
    "AI_INJURY_PROBABILITY_FILTER\0", sizeof(::AI_INJURY_PROBABILITY_FILTER), alignof(::AI_INJURY_PROBABILITY_FILTER),
    C | P | D | H, k_AI_INJURY_PROBABILITY_FILTERMembers, &ConstructInPlace<::AI_INJURY_PROBABILITY_FILTER>);

R::ARRAY kA_AI_TEAM_0[] = {Dim(4, "AI_QLX_ACTOR::LIST_TYPE")};
R::ARRAY kA_AI_TEAM_1[] = {Dim(23, "DEF_SET")};
R::ARRAY kA_AI_TEAM_2[] = {Dim(6, "AI_PLAYER_POSITION")};
R::MEMBER k_AI_TEAMMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("PlayerList", "AI_TEAMMATE_LIST", 8, 8, R::STRUCT, PUBLIC | ALIGN(3), kA_AI_TEAM_0, 1),
    Member("SetList", "DEFENSE_SET_OBJECT", 40, 32, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_AI_TEAM_1, 1),
    Member("benchLocation", "float<4>", 224, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("BenchMinAbsZ", "float", 240, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("refereeData", "REF_TEAM_DATA", 248, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("otherTeam", "AI_TEAM", 256, 400, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("coachOrders", "CCH_TEAM_ORDERS", 264, 744, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Coach", "AI_COACH", 272, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("FirstAssistantCoach", "AI_ASSISTANT_COACH", 280, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("World", "AI_WORLD", 288, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("rosterFirstPlayerFunction", "PLAYERDATA", 296, 1264, R::STRUCT, PUBLIC | PTR(2) | ALIGN(3)),
    Member("rosterNextPlayerFunction", "PLAYERDATA", 304, 1264, R::STRUCT, PUBLIC | PTR(2) | ALIGN(3)),
    Member("statistics", "STA_TEAM_GAME_STATISTICS_DATA", 312, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("defenseData", "DEF_TEAM_DATA", 320, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("profileData", "PROFILE_DATA", 328, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("playerDataTeam", "PLAYERDATA_TEAM", 336, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("benchEmotion", "BHV_EMOTION_LEVEL", 340, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("numPlayersOnCourt", "int", 344, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("playerByPosition", "AI_PLAYER", 352, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_AI_TEAM_2, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TEAM = Type(
    "AI_TEAM\0"
    "PlayerList\0"
    "DEFENSE_SET_OBJECT\0"
    "SetList\0"
    "benchLocation\0"
    "BenchMinAbsZ\0"
    "REF_TEAM_DATA\0"
    "refereeData\0"
    "AI_TEAM\0"
    "otherTeam\0"
    "CCH_TEAM_ORDERS\0"
    "coachOrders\0"
    "AI_COACH\0"
    "Coach\0"
    "AI_ASSISTANT_COACH\0"
    "FirstAssistantCoach\0"
    "AI_WORLD\0"
    "World\0"
    "PLAYERDATA\0"
    "rosterFirstPlayerFunction\0"
    "PLAYERDATA\0"
    "rosterNextPlayerFunction\0"
    "STA_TEAM_GAME_STATISTICS_DATA\0"
    "statistics\0"
    "DEF_TEAM_DATA\0"
    "defenseData\0"
    "PROFILE_DATA\0"
    "profileData\0"
    "playerDataTeam\0"
    "benchEmotion\0"
    "numPlayersOnCourt\0"
    "AI_PLAYER\0"
    "playerByPosition\0",
    400, 16, P | H, k_AI_TEAMMembers);

R::MEMBER k_AI_TEAMMATE_LISTMembers[] = {
    Member("FirstPlayer", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TEAMMATE_LIST = Type(
    "AI_TEAMMATE_LIST\0"
    "AI_PLAYER\0"
    "FirstPlayer\0",
    8, 8, C | D | H, k_AI_TEAMMATE_LISTMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_COACH = EmptyType("AI_COACH\0", sizeof(::AI_COACH), alignof(::AI_COACH), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_ASSISTANT_COACH =
    EmptyType("AI_ASSISTANT_COACH\0", sizeof(::AI_ASSISTANT_COACH), alignof(::AI_ASSISTANT_COACH), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_OFFICIAL =
    EmptyType("AI_OFFICIAL\0", sizeof(::AI_OFFICIAL), alignof(::AI_OFFICIAL), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_ANNOUNCER =
    EmptyType("AI_ANNOUNCER\0", sizeof(::AI_ANNOUNCER), alignof(::AI_ANNOUNCER), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_SINGER =
    EmptyType("AI_SINGER\0", sizeof(::AI_SINGER), alignof(::AI_SINGER), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_CAMERAMAN =
    EmptyType("AI_CAMERAMAN\0", sizeof(::AI_CAMERAMAN), alignof(::AI_CAMERAMAN), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_STORYCROWD =
    EmptyType("AI_STORYCROWD\0", sizeof(::AI_STORYCROWD), alignof(::AI_STORYCROWD), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_INTERVIEWER =
    EmptyType("AI_INTERVIEWER\0", sizeof(::AI_INTERVIEWER), alignof(::AI_INTERVIEWER), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_TRAINER =
    EmptyType("AI_TRAINER\0", sizeof(::AI_TRAINER), alignof(::AI_TRAINER), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_CHEERLEADER =
    EmptyType("AI_CHEERLEADER\0", sizeof(::AI_CHEERLEADER), alignof(::AI_CHEERLEADER), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_MASCOT =
    EmptyType("AI_MASCOT\0", sizeof(::AI_MASCOT), alignof(::AI_MASCOT), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_MOPBOY =
    EmptyType("AI_MOPBOY\0", sizeof(::AI_MOPBOY), alignof(::AI_MOPBOY), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EXTRA = EmptyType("AI_EXTRA\0", 0, 1, P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_DYNAMIC_EXTRA =
    EmptyType("AI_DYNAMIC_EXTRA\0", sizeof(::AI_DYNAMIC_EXTRA), alignof(::AI_DYNAMIC_EXTRA), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_CROWD_DUDE =
    EmptyType("AI_CROWD_DUDE\0", sizeof(::AI_CROWD_DUDE), alignof(::AI_CROWD_DUDE), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BALLBOY =
    EmptyType("AI_BALLBOY\0", sizeof(::AI_BALLBOY), alignof(::AI_BALLBOY), P | D | H);

R::MEMBER k_CWD_DATAMembers[] = {
    Member("flashTime", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("flashMaxExcitement", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("flashEnabled", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("flashOverrideEnable", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("flashOverrideLevel", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("isWild", "bool32", 20, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("dunkContestTimeSinceDunk", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TwoActorCwdPocket", "CWD_TWO_ACTOR_POCKET", 32, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CWD_DATA = Type(
    "CWD_DATA\0"
    "flashTime\0"
    "flashMaxExcitement\0"
    "flashEnabled\0"
    "flashOverrideEnable\0"
    "flashOverrideLevel\0"
    "isWild\0"
    "dunkContestTimeSinceDunk\0"
    "CWD_TWO_ACTOR_POCKET\0"
    "TwoActorCwdPocket\0",
    40, 8, C | H, k_CWD_DATAMembers);

R::ENUMVALUE k_AI_QLX_ACTOR__LIST_TYPEValues[] = {Value("VALID", 0), Value("INVALID", 1), Value("BENCH", 2),
                                                  Value("BENCH_INVALID", 3)};
XQREFLECTION_TYPE_REGISTRATION k_AI_QLX_ACTOR__LIST_TYPE = Enum(
    "AI_QLX_ACTOR::LIST_TYPE\0"
    "VALID\0"
    "INVALID\0"
    "BENCH\0"
    "BENCH_INVALID\0",
    4, k_AI_QLX_ACTOR__LIST_TYPEValues);

R::ENUMVALUE k_AI_QLX_ACTOR_SUBCLASSESValues[] = {Value("AI_QLX_ACTOR_NO_SUBCLASS", 0),
                                                  Value("AI_QLX_ACTOR_PLAYER_SUBCLASS", 1),
                                                  Value("AI_QLX_ACTOR_BENCH_PLAYER_SUBCLASS", 2),
                                                  Value("AI_QLX_ACTOR_OFFICIAL_SUBCLASS", 3),
                                                  Value("AI_QLX_ACTOR_COACH_SUBCLASS", 4),
                                                  Value("AI_QLX_ACTOR_ASSIST_COACH_SUBCLASS", 5),
                                                  Value("AI_QLX_ACTOR_CHEERLEADER_SUBCLASS", 6),
                                                  Value("AI_QLX_ACTOR_MASCOT_SUBCLASS", 7),
                                                  Value("AI_QLX_ACTOR_CAMERAMAN_SUBCLASS", 8),
                                                  Value("AI_QLX_ACTOR_MOPBOY_SUBCLASS", 9),
                                                  Value("AI_QLX_ACTOR_BALLBOY_SUBCLASS", 10),
                                                  Value("AI_QLX_ACTOR_INTERVIEWER_SUBCLASS", 11),
                                                  Value("AI_QLX_ACTOR_STORY_CROWD_SUBCLASS", 12),
                                                  Value("AI_QLX_ACTOR_ANNOUNCER_SUBCLASS", 13),
                                                  Value("AI_QLX_ACTOR_EXTRA_SUBCLASS", 14),
                                                  Value("AI_QLX_ACTOR_DYNAMIC_EXTRA_SUBCLASS", 15),
                                                  Value("AI_QLX_ACTOR_CROWD_DUDE_SUBCLASS", 16),
                                                  Value("AI_QLX_ACTOR_PET_SUBCLASS", 17),
                                                  Value("AI_QLX_ACTOR_SINGER_SUBCLASS", 18),
                                                  Value("AI_QLX_ACTOR_TRAINER_SUBCLASS", 19),
                                                  Value("AI_QLX_ACTOR_BASIC_ALL_SUBCLASS", 20),
                                                  Value("AI_QLX_ACTOR_CITIZEN_PLAYER_SUBCLASS", 21),
                                                  Value("AI_QLX_ACTOR_CITIZEN_REMOTE_SUBCLASS", 22),
                                                  Value("AI_QLX_ACTOR_CITIZEN_LOCAL_SUBCLASS", 23),
                                                  Value("AI_QLX_ACTOR_CITIZEN_SERVER_SUBCLASS", 24),
                                                  Value("AI_QLX_ACTOR_CITIZEN_NPC_SUBCLASS", 25),
                                                  Value("AI_QLX_ACTOR_CITIZEN_NPC_STORE_SUBCLASS", 26),
                                                  Value("AI_QLX_ACTOR_CITIZEN_NPC_VENDOR_SUBCLASS", 27),
                                                  Value("AI_QLX_ACTOR_CITIZEN_NPC_GENERIC_SUBCLASS", 28)};
XQREFLECTION_TYPE_REGISTRATION k_AI_QLX_ACTOR_SUBCLASSES = Enum(
    "AI_QLX_ACTOR_SUBCLASSES\0"
    "AI_QLX_ACTOR_NO_SUBCLASS\0"
    "AI_QLX_ACTOR_PLAYER_SUBCLASS\0"
    "AI_QLX_ACTOR_BENCH_PLAYER_SUBCLASS\0"
    "AI_QLX_ACTOR_OFFICIAL_SUBCLASS\0"
    "AI_QLX_ACTOR_COACH_SUBCLASS\0"
    "AI_QLX_ACTOR_ASSIST_COACH_SUBCLASS\0"
    "AI_QLX_ACTOR_CHEERLEADER_SUBCLASS\0"
    "AI_QLX_ACTOR_MASCOT_SUBCLASS\0"
    "AI_QLX_ACTOR_CAMERAMAN_SUBCLASS\0"
    "AI_QLX_ACTOR_MOPBOY_SUBCLASS\0"
    "AI_QLX_ACTOR_BALLBOY_SUBCLASS\0"
    "AI_QLX_ACTOR_INTERVIEWER_SUBCLASS\0"
    "AI_QLX_ACTOR_STORY_CROWD_SUBCLASS\0"
    "AI_QLX_ACTOR_ANNOUNCER_SUBCLASS\0"
    "AI_QLX_ACTOR_EXTRA_SUBCLASS\0"
    "AI_QLX_ACTOR_DYNAMIC_EXTRA_SUBCLASS\0"
    "AI_QLX_ACTOR_CROWD_DUDE_SUBCLASS\0"
    "AI_QLX_ACTOR_PET_SUBCLASS\0"
    "AI_QLX_ACTOR_SINGER_SUBCLASS\0"
    "AI_QLX_ACTOR_TRAINER_SUBCLASS\0"
    "AI_QLX_ACTOR_BASIC_ALL_SUBCLASS\0"
    "AI_QLX_ACTOR_CITIZEN_PLAYER_SUBCLASS\0"
    "AI_QLX_ACTOR_CITIZEN_REMOTE_SUBCLASS\0"
    "AI_QLX_ACTOR_CITIZEN_LOCAL_SUBCLASS\0"
    "AI_QLX_ACTOR_CITIZEN_SERVER_SUBCLASS\0"
    "AI_QLX_ACTOR_CITIZEN_NPC_SUBCLASS\0"
    "AI_QLX_ACTOR_CITIZEN_NPC_STORE_SUBCLASS\0"
    "AI_QLX_ACTOR_CITIZEN_NPC_VENDOR_SUBCLASS\0"
    "AI_QLX_ACTOR_CITIZEN_NPC_GENERIC_SUBCLASS\0",
    4, k_AI_QLX_ACTOR_SUBCLASSESValues);

R::ENUMVALUE k_AI_ACTOR_FILTER__VALIDITYValues[] = {Value("VALID_ONLY", 0), Value("INVALID_ONLY", 1),
                                                    Value("BOTH_VALID_AND_INVALID", 2)};
XQREFLECTION_TYPE_REGISTRATION k_AI_ACTOR_FILTER__VALIDITY = Enum(
    "AI_ACTOR_FILTER::VALIDITY\0"
    "VALID_ONLY\0"
    "INVALID_ONLY\0"
    "BOTH_VALID_AND_INVALID\0",
    4, k_AI_ACTOR_FILTER__VALIDITYValues);

R::ENUMVALUE k_AI_PLAYER_POSITIONValues[] = {Value("AI_NO_POSITION", 0),    Value("AI_POINT_GUARD", 1),
                                             Value("AI_SHOOTING_GUARD", 2), Value("AI_SMALL_FORWARD", 3),
                                             Value("AI_POWER_FORWARD", 4),  Value("AI_CENTER", 5)};
XQREFLECTION_TYPE_REGISTRATION k_AI_PLAYER_POSITION = Enum(
    "AI_PLAYER_POSITION\0"
    "AI_NO_POSITION\0"
    "AI_POINT_GUARD\0"
    "AI_SHOOTING_GUARD\0"
    "AI_SMALL_FORWARD\0"
    "AI_POWER_FORWARD\0"
    "AI_CENTER\0",
    4, k_AI_PLAYER_POSITIONValues);

R::ENUMVALUE k_AI_ROSTER_INJURY_STATEValues[] = {
    Value("AI_ROSTER_INJURY_STATE_OK", 0), Value("AI_ROSTER_INJURY_STATE_INJURY_NOW", 1),
    Value("AI_ROSTER_INJURY_STATE_DOCTOR", 2), Value("AI_ROSTER_INJURY_STATE_RETURN_WITH_INJURY", 3),
    Value("AI_ROSTER_INJURY_STATE_UNAVAILABLE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_AI_ROSTER_INJURY_STATE = Enum(
    "AI_ROSTER_INJURY_STATE\0"
    "AI_ROSTER_INJURY_STATE_OK\0"
    "AI_ROSTER_INJURY_STATE_INJURY_NOW\0"
    "AI_ROSTER_INJURY_STATE_DOCTOR\0"
    "AI_ROSTER_INJURY_STATE_RETURN_WITH_INJURY\0"
    "AI_ROSTER_INJURY_STATE_UNAVAILABLE\0",
    4, k_AI_ROSTER_INJURY_STATEValues);

R::ENUMVALUE k_AI_ROSTER_PLAYER_APPARELValues[] = {Value("AI_ROSTER_PLAYER_JERSEY", 0),
                                                   Value("AI_ROSTER_PLAYER_TOWEL", 1),
                                                   Value("AI_ROSTER_PLAYER_WARMUPS", 2),
                                                   Value("AI_ROSTER_PLAYER_WARMUPS_HOODIE", 3),
                                                   Value("AI_ROSTER_PLAYER_WARMUPS_SHOOTAROUND", 4),
                                                   Value("AI_ROSTER_PLAYER_SUIT", 5),
                                                   Value("AI_ROSTER_PLAYER_FINALS_SHIRT", 6)};
XQREFLECTION_TYPE_REGISTRATION k_AI_ROSTER_PLAYER_APPAREL = Enum(
    "AI_ROSTER_PLAYER_APPAREL\0"
    "AI_ROSTER_PLAYER_JERSEY\0"
    "AI_ROSTER_PLAYER_TOWEL\0"
    "AI_ROSTER_PLAYER_WARMUPS\0"
    "AI_ROSTER_PLAYER_WARMUPS_HOODIE\0"
    "AI_ROSTER_PLAYER_WARMUPS_SHOOTAROUND\0"
    "AI_ROSTER_PLAYER_SUIT\0"
    "AI_ROSTER_PLAYER_FINALS_SHIRT\0",
    4, k_AI_ROSTER_PLAYER_APPARELValues);

R::ENUMVALUE k_AI_ROSTER_RESTORE_TYPEValues[] = {Value("GIVENBACK", 0), Value("BONUS", 1), Value("MINIMUM", 2)};
XQREFLECTION_TYPE_REGISTRATION k_AI_ROSTER_RESTORE_TYPE = Enum(
    "AI_ROSTER_RESTORE_TYPE\0"
    "GIVENBACK\0"
    "BONUS\0"
    "MINIMUM\0",
    4, k_AI_ROSTER_RESTORE_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_AI_ROSTER_ATTRIBUTES = SequentialEnum<
    "AI_ROSTER_ATTRIBUTES",
    "DRIVING_LAYUP_ATTRIBUTE POST_FADEAWAY_ATTRIBUTE POST_HOOK_ATTRIBUTE POST_CONTROL_ATTRIBUTE "
    "DRAW_FOUL_ATTRIBUTE SHOT_CLOSE_ATTRIBUTE SHOT_MIDRANGE_ATTRIBUTE SHOT_THREE_ATTRIBUTE "
    "SHOT_FREETHROW_ATTRIBUTE BALL_CONTROL_ATTRIBUTE PASS_IQ_ATTRIBUTE PASS_ACCURACY_ATTRIBUTE "
    "OFF_REBOUND_ATTRIBUTE DEF_REBOUND_ATTRIBUTE INTERIOR_DEFENSE_ATTRIBUTE PERIMETER_DEFENSE_ATTRIBUTE "
    "LATERAL_QUICKNESS_ATTRIBUTE PASS_PERCEPTION_ATTRIBUTE BLOCK_ATTRIBUTE STEAL_ATTRIBUTE "
    "DEFENSIVE_CONSISTENCY_ATTRIBUTE HELP_DEFENSE_IQ_ATTRIBUTE STANDING_DUNK_ATTRIBUTE "
    "DRIVING_DUNK_ATTRIBUTE SPEED_ATTRIBUTE SPEED_WITH_BALL_ATTRIBUTE QUICKNESS_ATTRIBUTE "
    "VERTICAL_ATTRIBUTE STRENGTH_ATTRIBUTE STAMINA_ATTRIBUTE HUSTLE_ATTRIBUTE SHOT_IQ_ATTRIBUTE "
    "OFFENSIVE_CONSISTENCY_ATTRIBUTE INTANGIBLES_ATTRIBUTE POTENTIAL_ATTRIBUTE DURABILITY_HEAD_ATTRIBUTE "
    "DURABILITY_NECK_ATTRIBUTE DURABILITY_BACK_ATTRIBUTE DURABILITY_SHOULDER_LEFT_ATTRIBUTE "
    "DURABILITY_SHOULDER_RIGHT_ATTRIBUTE DURABILITY_ELBOW_LEFT_ATTRIBUTE "
    "DURABILITY_ELBOW_RIGHT_ATTRIBUTE DURABILITY_HIP_LEFT_ATTRIBUTE DURABILITY_HIP_RIGHT_ATTRIBUTE "
    "DURABILITY_KNEE_LEFT_ATTRIBUTE DURABILITY_KNEE_RIGHT_ATTRIBUTE DURABILITY_ANKLE_LEFT_ATTRIBUTE "
    "DURABILITY_ANKLE_RIGHT_ATTRIBUTE DURABILITY_FOOT_LEFT_ATTRIBUTE DURABILITY_FOOT_RIGHT_ATTRIBUTE "
    "DURABILITY_OTHER_ATTRIBUTE EMOTION_ATTRIBUTE PASS_VISION_ATTRIBUTE "
    "PICK_AND_ROLL_DEFENSE_IQ_ATTRIBUTE HANDS_ATTRIBUTE SHOT_CONTEST_ATTRIBUTE REACTION_TIME_ATTRIBUTE "
    "SHOT_TENDENCY DRIVING_LAYUP_TENDENCY STANDING_DUNK_TENDENCY DRIVING_DUNK_TENDENCY "
    "FLASHY_DUNK_TENDENCY ALLEY_OOP_TENDENCY PUTBACK_TENDENCY CRASH_TENDENCY SPIN_LAYUP_TENDENCY "
    "HOPSTEP_LAYUP_TENDENCY EUROSTEP_LAYUP_TENDENCY FLOATER_TENDENCY STEP_THROUGH_SHOT_TENDENCY "
    "SHOT_AREA_UNDER_TENDENCY SHOT_CLOSE_TENDENCY SHOT_AREA_CLOSE_LEFT_TENDENCY "
    "SHOT_AREA_CLOSE_CENTER_TENDENCY SHOT_AREA_CLOSE_RIGHT_TENDENCY SHOT_MIDRANGE_TENDENCY "
    "SPOTUP_SHOT_MIDRANGE_TENDENCY OFFSCREEN_SHOT_MIDRANGE_TENDENCY SHOT_AREA_MEDIUM_LEFT_TENDENCY "
    "SHOT_AREA_MEDIUM_LEFTCENTER_TENDENCY SHOT_AREA_MEDIUM_CENTER_TENDENCY "
    "SHOT_AREA_MEDIUM_RIGHTCENTER_TENDENCY SHOT_AREA_MEDIUM_RIGHT_TENDENCY SHOT_THREE_TENDENCY "
    "SPOTUP_SHOT_THREE_TENDENCY OFFSCREEN_SHOT_THREE_TENDENCY SHOT_AREA_THREE_LEFT_TENDENCY "
    "SHOT_AREA_THREE_LEFTCENTER_TENDENCY SHOT_AREA_THREE_CENTER_TENDENCY "
    "SHOT_AREA_THREE_RIGHTCENTER_TENDENCY SHOT_AREA_THREE_RIGHT_TENDENCY CONTESTED_JUMPER_THREE_TENDENCY "
    "CONTESTED_JUMPER_MIDRANGE_TENDENCY STEPBACK_JUMPER_THREE_TENDENCY STEPBACK_JUMPER_MIDRANGE_TENDENCY "
    "SPIN_JUMPER_TENDENCY TRANSITION_PULLUP_THREE_TENDENCY DRIVE_PULLUP_THREE_TENDENCY "
    "DRIVE_PULLUP_MIDRANGE_TENDENCY USE_GLASS_TENDENCY DRIVE_TENDENCY SPOTUP_DRIVE_TENDENCY "
    "OFFSCREEN_DRIVE_TENDENCY DRIVE_RIGHT_TENDENCY TRIPLE_THREAT_PUMP_FAKE_TENDENCY "
    "TRIPLE_THREAT_JAB_STEP_TENDENCY TRIPLE_THREAT_NOTHING_TENDENCY TRIPLE_THREAT_SHOOT_TENDENCY "
    "SETUP_SIZE_UP_TENDENCY SETUP_HESITATION_TENDENCY SETUP_NOTHING_TENDENCY DRIBBLE_CROSSOVER_TENDENCY "
    "DRIBBLE_SPIN_TENDENCY DRIBBLE_STEP_BACK_TENDENCY DRIBBLE_HALF_SPIN_TENDENCY "
    "DRIBBLE_DOUBLE_CROSS_TENDENCY DRIBBLE_BEHIND_BACK_TENDENCY DRIBBLE_HESITATION_TENDENCY "
    "DRIBBLE_IN_AND_OUT_TENDENCY DRIBBLE_NOTHING_TENDENCY FINISH_ATTACK_TENDENCY FIND_OPEN_MAN_TENDENCY "
    "TOUCH_TENDENCY POST_UP_TENDENCY ROLL_VS_FADE_TENDENCY TRANSITION_SPOTUP_TENDENCY "
    "ISOVSELITE_TENDENCY ISOVSGOOD_TENDENCY ISOVSAVERAGE_TENDENCY ISOVSPOOR_TENDENCY "
    "PLAYDISCIPLINE_TENDENCY POST_SHIMMY_SHOT_TENDENCY POST_FACE_UP_TENDENCY POST_BACK_DOWN_TENDENCY "
    "POST_AGGRESSIVE_BACK_DOWN_TENDENCY POST_SHOOT_TENDENCY POST_HOOK_LEFT_TENDENCY "
    "POST_HOOK_RIGHT_TENDENCY POST_FADE_LEFT_TENDENCY POST_FADE_RIGHT_TENDENCY "
    "POST_UP_AND_UNDER_TENDENCY POST_HOP_SHOT_TENDENCY POST_STEPBACK_SHOT_TENDENCY POST_DRIVE_TENDENCY "
    "POST_SPIN_TENDENCY POST_DROP_STEP_OUTSIDE_TENDENCY POST_DROP_STEP_INSIDE_TENDENCY "
    "FLASHY_PASS_TENDENCY ALLEY_OOP_PASS_TENDENCY INTERCEPTION_TENDENCY TAKE_CHARGE_TENDENCY "
    "ON_BALL_STEAL_TENDENCY CONTEST_SHOT_TENDENCY BLOCK_SHOT_TENDENCY FOUL_TENDENCY HARD_FOUL_TENDENCY "
    "DURABILITY_ATTRIBUTE OFFENSE_RATING_ATTRIBUTE DEFENSE_RATING_ATTRIBUTE OVERALL_RATING_ATTRIBUTE">(4);

R::ENUMVALUE k_AI_ATTRIBUTE_CACHE_UPDATER__ATTRIB_UPDATE_GROUPValues[] = {
    Value("PRIMARY_ATTRIBUTES", 0),    Value("SECONDARY_ATTRIBUTES", 1), Value("DECISION_TENDENCIES", 2),
    Value("SHOT_RANGE_TENDENCIES", 3), Value("VARIETY_TENDENCIES", 4),   Value("DURABILITY", 5),
    Value("DO_NOT_UPDATE", 6)};
XQREFLECTION_TYPE_REGISTRATION k_AI_ATTRIBUTE_CACHE_UPDATER__ATTRIB_UPDATE_GROUP = Enum(
    "AI_ATTRIBUTE_CACHE_UPDATER::ATTRIB_UPDATE_GROUP\0"
    "PRIMARY_ATTRIBUTES\0"
    "SECONDARY_ATTRIBUTES\0"
    "DECISION_TENDENCIES\0"
    "SHOT_RANGE_TENDENCIES\0"
    "VARIETY_TENDENCIES\0"
    "DURABILITY\0"
    "DO_NOT_UPDATE\0",
    4, k_AI_ATTRIBUTE_CACHE_UPDATER__ATTRIB_UPDATE_GROUPValues);

R::ENUMVALUE k_ENERGY_LEVELValues[] = {Value("EXHAUSTED", 0), Value("VERY_TIRED", 1), Value("TIRED", 2),
                                       Value("NORMAL", 3)};
XQREFLECTION_TYPE_REGISTRATION k_ENERGY_LEVEL = Enum(
    "ENERGY_LEVEL\0"
    "EXHAUSTED\0"
    "VERY_TIRED\0"
    "TIRED\0"
    "NORMAL\0",
    4, k_ENERGY_LEVELValues);

R::ENUMVALUE k_ENERGY_LEVEL_TYPEValues[] = {Value("NORMAL", 0), Value("PROFILE_1", 1), Value("PROFILE_2", 2),
                                            Value("ENERGY_ONLY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_ENERGY_LEVEL_TYPE = Enum(
    "ENERGY_LEVEL_TYPE\0"
    "NORMAL\0"
    "PROFILE_1\0"
    "PROFILE_2\0"
    "ENERGY_ONLY\0",
    4, k_ENERGY_LEVEL_TYPEValues);

R::ENUMVALUE k_ENERGY_UPDATE_DELTA_TYPEValues[] = {Value("TURBO_DRAIN", 0), Value("MEDIUM_DRAIN", 1),
                                                   Value("NO_DRAIN_OR_RECOVER", 2), Value("MEDIUM_RECOVER", 3),
                                                   Value("FULL_RECOVER", 4)};
XQREFLECTION_TYPE_REGISTRATION k_ENERGY_UPDATE_DELTA_TYPE = Enum(
    "ENERGY_UPDATE_DELTA_TYPE\0"
    "TURBO_DRAIN\0"
    "MEDIUM_DRAIN\0"
    "NO_DRAIN_OR_RECOVER\0"
    "MEDIUM_RECOVER\0"
    "FULL_RECOVER\0",
    4, k_ENERGY_UPDATE_DELTA_TYPEValues);

R::ENUMVALUE k_DRAIN_ENERGY_MODIFIERValues[] = {Value("NONE", 0), Value("ABSOLUTE", 1), Value("FACTOR", 2),
                                                Value("OFFSET", 3)};
XQREFLECTION_TYPE_REGISTRATION k_DRAIN_ENERGY_MODIFIER = Enum(
    "DRAIN_ENERGY_MODIFIER\0"
    "NONE\0"
    "ABSOLUTE\0"
    "FACTOR\0"
    "OFFSET\0",
    4, k_DRAIN_ENERGY_MODIFIERValues);

R::ENUMVALUE k_DRAIN_ENERGY_EVENT_DIRECTIVEValues[] = {Value("IMMEDIATE", 0), Value("MODIFIED", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DRAIN_ENERGY_EVENT_DIRECTIVE = Enum(
    "DRAIN_ENERGY_EVENT_DIRECTIVE\0"
    "IMMEDIATE\0"
    "MODIFIED\0",
    4, k_DRAIN_ENERGY_EVENT_DIRECTIVEValues);

XQREFLECTION_TYPE_REGISTRATION k_DRAIN_ENERGY_EVENT = SequentialEnum<
    "DRAIN_ENERGY_EVENT",
    "NONE DRAIN_RATE DRAIN_RECOVER DRAIN_CONTACT_SHOT_OFF DRAIN_CONTACT_SHOT_DEF DRAIN_CONTACT_DUNK_OFF "
    "DRAIN_TAKE_CHARGE DRAIN_REBOUND DRAIN_BLOCK DRAIN_STEAL DRAIN_ONBALL_DEFENSE DRAIN_POST_BACKDOWN "
    "DRAIN_POST_MOVE DRAIN_OFFBALL_POST_ACTION DRAIN_DOUBLE_TEAM DRAIN_DIVE_FOR_BALL DRAIN_JUMP_SHOT "
    "DRAIN_LAYUP DRAIN_DUNK DRAIN_ISO_DRIBBLE_MOVE DRAIN_ISO_DRIBBLE_MOVE_BIG DRAIN_SIG_SIZE_UP "
    "DRAIN_BODY_UP DRAIN_DRIBBLE_CROWD DRAIN_OFFBALL_CONTACT DRAIN_SET_SCREEN_OFF DRAIN_SET_SCREEN_DEF "
    "DRAIN_OFFBALLISO_OFF_SETUP_MOVE_SMALL DRAIN_OFFBALLISO_OFF_SETUP_MOVE_BIG "
    "DRAIN_OFFBALLISO_OFF_GETOPEN_MOVE_SMALL DRAIN_OFFBALLISO_OFF_GETOPEN_MOVE_BIG "
    "DRAIN_OFFBALLISO_DEF_GENERAL DRAIN_SHOVE_OFF DRAIN_SHOVE_DEF DRAIN_BOTHER DRAIN_PLACEHOLDER_{1..10}">(4);

XQREFLECTION_TYPE_REGISTRATION k_DRAIN_ENERGY_EVENT_GROUP = SequentialEnum<
    "DRAIN_ENERGY_EVENT_GROUP",
    "NONE DRAIN_GROUP_RATE DRAIN_GROUP_RECOVER DRAIN_GROUP_CONTACT_SHOT_OFF DRAIN_GROUP_CONTACT_SHOT_DEF "
    "DRAIN_GROUP_CONTACT_DUNK_OFF DRAIN_GROUP_TAKE_CHARGE DRAIN_GROUP_REBOUND DRAIN_GROUP_BLOCK "
    "DRAIN_GROUP_STEAL DRAIN_GROUP_ONBALL_DEFENSE DRAIN_GROUP_POST_BACKDOWN DRAIN_GROUP_POST_MOVE "
    "DRAIN_GROUP_OFFBALL_POST_ACTION DRAIN_GROUP_DOUBLE_TEAM DRAIN_GROUP_DIVE_FOR_BALL "
    "DRAIN_GROUP_JUMP_SHOT DRAIN_GROUP_LAYUP DRAIN_GROUP_DUNK DRAIN_GROUP_ISO_MOVE DRAIN_GROUP_BODY_UP "
    "DRAIN_GROUP_DRIBBLE_CROWD DRAIN_GROUP_OFFBALL_CONTACT DRAIN_GROUP_SET_SCREEN_OFF "
    "DRAIN_GROUP_SET_SCREEN_DEF DRAIN_GROUP_OFFBALLISO_OFF_SETUP DRAIN_GROUP_OFFBALLISO_OFF_GETOPEN "
    "DRAIN_GROUP_OFFBALLISO_DEF DRAIN_GROUP_SHOVE_OFF DRAIN_GROUP_SHOVE_DEF DRAIN_GROUP_BOTHER">(4);

R::ENUMVALUE k_AI_CHEERLEADER_TYPEValues[] = {Value("UNLOADED", 0), Value("NORMAL", 1), Value("MINI", 2),
                                              Value("STUNT_DUNKER", 3)};
XQREFLECTION_TYPE_REGISTRATION k_AI_CHEERLEADER_TYPE = Enum(
    "AI_CHEERLEADER_TYPE\0"
    "UNLOADED\0"
    "NORMAL\0"
    "MINI\0"
    "STUNT_DUNKER\0",
    4, k_AI_CHEERLEADER_TYPEValues);

R::ENUMVALUE k_CHEERLEADER_SEXValues[] = {Value("FEMALE", 0), Value("MALE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CHEERLEADER_SEX = Enum(
    "CHEERLEADER_SEX\0"
    "FEMALE\0"
    "MALE\0",
    4, k_CHEERLEADER_SEXValues);

R::ENUMVALUE k_AI_INTERVIEWER__SEXValues[] = {Value("MALE", 0), Value("FEMALE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_AI_INTERVIEWER__SEX = Enum(
    "AI_INTERVIEWER::SEX\0"
    "MALE\0"
    "FEMALE\0",
    4, k_AI_INTERVIEWER__SEXValues);

R::ENUMVALUE k_CROWD_DUDE_TYPEValues[] = {Value("NONE", 0), Value("MALE", 1), Value("FEMALE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CROWD_DUDE_TYPE = Enum(
    "CROWD_DUDE_TYPE\0"
    "NONE\0"
    "MALE\0"
    "FEMALE\0",
    4, k_CROWD_DUDE_TYPEValues);

R::ENUMVALUE k_CHEERLEADER_ENSEMBLE_TYPEValues[] = {Value("NONE", 0), Value("CHEERLEADERS", 1),
                                                    Value("JUNIOR_DANCERS", 2), Value("STUNT_DUNKERS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CHEERLEADER_ENSEMBLE_TYPE = Enum(
    "CHEERLEADER_ENSEMBLE_TYPE\0"
    "NONE\0"
    "CHEERLEADERS\0"
    "JUNIOR_DANCERS\0"
    "STUNT_DUNKERS\0",
    4, k_CHEERLEADER_ENSEMBLE_TYPEValues);

R::ENUMVALUE k_CHEERLEADER_DRAW_PARAMETERS__CLOTHING_STATEValues[] = {Value("NORMAL", 0), Value("FLAG", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CHEERLEADER_DRAW_PARAMETERS__CLOTHING_STATE = Enum(
    "CHEERLEADER_DRAW_PARAMETERS::CLOTHING_STATE\0"
    "NORMAL\0"
    "FLAG\0",
    4, k_CHEERLEADER_DRAW_PARAMETERS__CLOTHING_STATEValues);

R::ENUMVALUE k_CHEERLEADER_STATEValues[] = {Value("NONE", 0),
                                            Value("OBSERVE_GAME", 1),
                                            Value("GET_TO_SIDELINE", 2),
                                            Value("HAPPY_REACTION", 3),
                                            Value("EXCITED_REACTION", 4),
                                            Value("FREE_THROW_SHOOTER_READY_REACTION", 5),
                                            Value("FREE_THROW_SHOT_MADE_REACTION", 6),
                                            Value("RALLY_ROUTINE", 7),
                                            Value("RUN_TO_CENTER_COURT", 8),
                                            Value("END_GAME_LOCKERRROOM", 9)};
XQREFLECTION_TYPE_REGISTRATION k_CHEERLEADER_STATE = Enum(
    "CHEERLEADER_STATE\0"
    "NONE\0"
    "OBSERVE_GAME\0"
    "GET_TO_SIDELINE\0"
    "HAPPY_REACTION\0"
    "EXCITED_REACTION\0"
    "FREE_THROW_SHOOTER_READY_REACTION\0"
    "FREE_THROW_SHOT_MADE_REACTION\0"
    "RALLY_ROUTINE\0"
    "RUN_TO_CENTER_COURT\0"
    "END_GAME_LOCKERRROOM\0",
    4, k_CHEERLEADER_STATEValues);

R::ENUMVALUE k_AI_MASCOT_PROPSValues[] = {Value("AI_MASCOT_PROP_NONE", 0),    Value("AI_MASCOT_PROP_FLAG", 1),
                                          Value("AI_MASCOT_PROP_CLAPPER", 2), Value("AI_MASCOT_PROP_SIGN", 3),
                                          Value("AI_MASCOT_PROP_SHOOTER", 4), Value("AI_MASCOT_PROP_SKATE", 5),
                                          Value("AI_MASCOT_PROP_STILTS", 6)};
XQREFLECTION_TYPE_REGISTRATION k_AI_MASCOT_PROPS = Enum(
    "AI_MASCOT_PROPS\0"
    "AI_MASCOT_PROP_NONE\0"
    "AI_MASCOT_PROP_FLAG\0"
    "AI_MASCOT_PROP_CLAPPER\0"
    "AI_MASCOT_PROP_SIGN\0"
    "AI_MASCOT_PROP_SHOOTER\0"
    "AI_MASCOT_PROP_SKATE\0"
    "AI_MASCOT_PROP_STILTS\0",
    4, k_AI_MASCOT_PROPSValues);

R::ENUMVALUE k_MASCOT_ANIM_TYPESValues[] = {Value("AI_MASCOT_ANIM_NONE", 0),          Value("AI_MASCOT_ANIM_CHEERS", 1),
                                            Value("AI_MASCOT_ANIM_TSHIRT", 2),        Value("AI_MASCOT_ANIM_SKATE", 3),
                                            Value("AI_MASCOT_ANIM_STILTS", 4),        Value("AI_MASCOT_ANIM_MOCKS", 5),
                                            Value("AI_MASCOT_ANIM_TEAM_WIN_SIGN", 6), Value("AI_MASCOT_ANIM_PROPS", 7)};
XQREFLECTION_TYPE_REGISTRATION k_MASCOT_ANIM_TYPES = Enum(
    "MASCOT_ANIM_TYPES\0"
    "AI_MASCOT_ANIM_NONE\0"
    "AI_MASCOT_ANIM_CHEERS\0"
    "AI_MASCOT_ANIM_TSHIRT\0"
    "AI_MASCOT_ANIM_SKATE\0"
    "AI_MASCOT_ANIM_STILTS\0"
    "AI_MASCOT_ANIM_MOCKS\0"
    "AI_MASCOT_ANIM_TEAM_WIN_SIGN\0"
    "AI_MASCOT_ANIM_PROPS\0",
    4, k_MASCOT_ANIM_TYPESValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_AI_ACTOR,
    &k_AI_QLX_ACTOR,
    &k_AI_ACTOR_LIST_NODE,
    &k_AI_ACTOR_FILTER,
    &k_AI_LOCATOR,
    &k_AI_CLOTH,
    &k_AI_ANIMATION,
    &k_AI_ANIMATION____t,
    &k_ACTOR_POSITIONING,
    &k_AI_PLAYER,
    &k_AI_PLAYER__SERIALIZED_DATA,
    &k_AI_PLAYER__ENERGY_CACHE,
    &k_AI_ATTRIBUTE_CACHE_UPDATER,
    &k_AI_ATTRIBUTE_CACHE_UPDATER__UPDATE_DATA,
    &k_AI_ROSTER_GAME_DATA_COMPONENT,
    &k_AI_SWEAT,
    &k_AI_MOOD_DATA,
    &k_AI_MOOD_DATA____t,
    &k_AI_MOOD_COMPONENT,
    &k_AI_MOOD_POINT_TRACKER,
    &k_AI_INJURY_GAME_DATA,
    &k_AI_INJURY_ENFORCEMENT,
    &k_AI_INJURY_LOOP_ID_FILTER,
    &k_AI_INJURY_PROBABILITY_FILTER,
    &k_AI_TEAM,
    &k_AI_TEAMMATE_LIST,
    &k_AI_COACH,
    &k_AI_ASSISTANT_COACH,
    &k_AI_OFFICIAL,
    &k_AI_ANNOUNCER,
    &k_AI_SINGER,
    &k_AI_CAMERAMAN,
    &k_AI_STORYCROWD,
    &k_AI_INTERVIEWER,
    &k_AI_TRAINER,
    &k_AI_CHEERLEADER,
    &k_AI_MASCOT,
    &k_AI_MOPBOY,
    &k_AI_EXTRA,
    &k_AI_DYNAMIC_EXTRA,
    &k_AI_CROWD_DUDE,
    &k_AI_BALLBOY,
    &k_CWD_DATA,
    &k_AI_QLX_ACTOR__LIST_TYPE,
    &k_AI_QLX_ACTOR_SUBCLASSES,
    &k_AI_ACTOR_FILTER__VALIDITY,
    &k_AI_PLAYER_POSITION,
    &k_AI_ROSTER_INJURY_STATE,
    &k_AI_ROSTER_PLAYER_APPAREL,
    &k_AI_ROSTER_RESTORE_TYPE,
    &k_AI_ROSTER_ATTRIBUTES,
    &k_AI_ATTRIBUTE_CACHE_UPDATER__ATTRIB_UPDATE_GROUP,
    &k_ENERGY_LEVEL,
    &k_ENERGY_LEVEL_TYPE,
    &k_ENERGY_UPDATE_DELTA_TYPE,
    &k_DRAIN_ENERGY_MODIFIER,
    &k_DRAIN_ENERGY_EVENT_DIRECTIVE,
    &k_DRAIN_ENERGY_EVENT,
    &k_DRAIN_ENERGY_EVENT_GROUP,
    &k_AI_CHEERLEADER_TYPE,
    &k_CHEERLEADER_SEX,
    &k_AI_INTERVIEWER__SEX,
    &k_CROWD_DUDE_TYPE,
    &k_CHEERLEADER_ENSEMBLE_TYPE,
    &k_CHEERLEADER_DRAW_PARAMETERS__CLOTHING_STATE,
    &k_CHEERLEADER_STATE,
    &k_AI_MASCOT_PROPS,
    &k_MASCOT_ANIM_TYPES,
};

}  // namespace

void GameAi_RegisterActorTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
