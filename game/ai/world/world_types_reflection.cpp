// Reflection registrations of the match world, world components, time and court zones: names, layouts and enumerators
// that the registry, the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout
// are checked against the C++ records.

#include <cstring>

// Registrations take member offsets from the classes, which have tables (see XQR_AT).
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"
#include "game/ai/world/ai_timer.h"
#include "gamelib/ai/ai_system_component.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_AI_DYNAMICALLY_ALLOCATED_OBJECTMembers[] = {
    Base("XQBASECLASS", 0, 8),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_DYNAMICALLY_ALLOCATED_OBJECT =
    Type("AI_DYNAMICALLY_ALLOCATED_OBJECT\0", 8, 8, C | P | D | H, k_AI_DYNAMICALLY_ALLOCATED_OBJECTMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_CHECKPOINTABLE = EmptyType("AI_CHECKPOINTABLE\0", 0, 1, C);

R::MEMBER k_AI_REFERENCE_COUNTED_OBJECTMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("ReferenceCount", "uint", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_REFERENCE_COUNTED_OBJECT = Type(
    "AI_REFERENCE_COUNTED_OBJECT\0"
    "ReferenceCount\0",
    16, 8, C | P | D | H, k_AI_REFERENCE_COUNTED_OBJECTMembers);

R::ARRAY kA_AI_WORLD_CREATE_PARAMS_0[] = {Dim(2)};
R::MEMBER k_AI_WORLD_CREATE_PARAMSMembers[] = {
    Member("WorldId", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StadiumType", "STADIUMDATA_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StadiumID", "uint", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StadiumHasSwappedBenches", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StadiumCrowdLoudness", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StadiumContext", "string_crc", 20, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CollisionContext", "string_crc", 24, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumberOfCourts", "uint", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CourtDescriptors", "AI_WORLD_CREATE_PARAMS::COURT_DESCRIPTOR", 32, 48, R::STRUCT, PUBLIC | ALIGN(4),
           kA_AI_WORLD_CREATE_PARAMS_0, 1),
    Member("BenchDescriptor", "AI_WORLD_CREATE_PARAMS::BENCH_DESCRIPTOR", 128, 464, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("ForActivity", "string_crc", 592, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_WORLD_CREATE_PARAMS = Type(
    "AI_WORLD_CREATE_PARAMS\0"
    "WorldId\0"
    "StadiumType\0"
    "StadiumID\0"
    "StadiumHasSwappedBenches\0"
    "StadiumCrowdLoudness\0"
    "StadiumContext\0"
    "CollisionContext\0"
    "NumberOfCourts\0"
    "CourtDescriptors\0"
    "BenchDescriptor\0"
    "ForActivity\0",
    608, 16, C, k_AI_WORLD_CREATE_PARAMSMembers);

R::MEMBER k_AI_WORLD_CREATE_PARAMS__COURT_DESCRIPTORMembers[] = {
    Member("CourtName", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Location", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("NetType", "STADIUMDATA_NET_TYPE", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BasketType", "STADIUMDATA_BASKET_TYPE", 36, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_WORLD_CREATE_PARAMS__COURT_DESCRIPTOR = Type(
    "AI_WORLD_CREATE_PARAMS::COURT_DESCRIPTOR\0"
    "CourtName\0"
    "Location\0"
    "NetType\0"
    "BasketType\0",
    48, 16, C, k_AI_WORLD_CREATE_PARAMS__COURT_DESCRIPTORMembers);

R::ARRAY kA_AI_WORLD_CREATE_PARAMS__BENCH_DESCRIPTOR_0[] = {Dim(14)};
R::ARRAY kA_AI_WORLD_CREATE_PARAMS__BENCH_DESCRIPTOR_1[] = {Dim(14)};
R::MEMBER k_AI_WORLD_CREATE_PARAMS__BENCH_DESCRIPTORMembers[] = {
    Member("UseOverride", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumHomeSeats", "uint", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumAwaySeats", "uint", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HomeSeatLocations", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4),
           kA_AI_WORLD_CREATE_PARAMS__BENCH_DESCRIPTOR_0, 1),
    Member("AwaySeatLocations", "float<4>", 240, 16, R::STRUCT, PUBLIC | ALIGN(4),
           kA_AI_WORLD_CREATE_PARAMS__BENCH_DESCRIPTOR_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_WORLD_CREATE_PARAMS__BENCH_DESCRIPTOR = Type(
    "AI_WORLD_CREATE_PARAMS::BENCH_DESCRIPTOR\0"
    "UseOverride\0"
    "NumHomeSeats\0"
    "NumAwaySeats\0"
    "HomeSeatLocations\0"
    "AwaySeatLocations\0",
    464, 16, C, k_AI_WORLD_CREATE_PARAMS__BENCH_DESCRIPTORMembers);

R::ARRAY kA_k_AI_WORLD_0[] = {Dim(29, "AI_QLX_ACTOR_SUBCLASSES")};
R::ARRAY kA_k_AI_WORLD_1[] = {Dim(29, "AI_QLX_ACTOR_SUBCLASSES")};
R::MEMBER k_AI_WORLDMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("CollisionWorldData", "COL_WORLD_DATA_INTERFACE", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Initialized", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CreateParams", "AI_WORLD_CREATE_PARAMS", 32, 608, R::STRUCT, PUBLIC | CONSTS(1) | ALIGN(4)),
    Member("Ai_Random_Generator", "AI_RANDOM_GENERATOR", 640, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("GameModeAgent", "AI_GAMEMODE_AGENT", 648, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("StadiumContext", "string_crc", 656, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CollisionContext", "string_crc", 660, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ComponentManager", "AI_SYSTEM_MANAGER", 664, 792, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("WorldFlags", "u32", 1456, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ActorList", "AI_ACTOR_LIST_NODE", 1464, 32, R::STRUCT, PUBLIC | ALIGN(3), kA_k_AI_WORLD_0, 1),
    Member("InvalidActorList", "AI_ACTOR_LIST_NODE", 2392, 32, R::STRUCT, PUBLIC | ALIGN(3), kA_k_AI_WORLD_1, 1),
    Member("GameSpeedControl", "AI_GAME_SPEED_CONTROL", 3320, 36, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MasterClock", "CLK_MASTER_CLOCK", 3360, 56, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("LastDeltaFrameTime", "f64", 3416, 8, R::FLOAT, PUBLIC | ALIGN(3)),
    Member("BeginFrameTimeUnscaled", "f64", 3424, 8, R::FLOAT, PUBLIC | ALIGN(3)),
    Member("EndFrameTimeUnscaled", "f64", 3432, 8, R::FLOAT, PUBLIC | ALIGN(3)),
    Member("AnimationUpdateFinished", "bool32", 3440, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IkController", "ANIMATION_IK_CONTROLLER", 3448, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PhysicsWorld", "PHYSICS_WORLD", 3456, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PropManager", "PROP_MANAGER", 3464, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BasketManager", "AI_BASKET_MANAGER", 3472, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("RandomizerProfile", "AI_RANDOM_GENERATOR::TYPE", 3480, 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("WorldManager", "AI_WORLDMANAGER", 3488, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PrevWorld", "AI_WORLD", 3496, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("NextWorld", "AI_WORLD", 3504, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("DrawRequestTransform", "matrix", 3512, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("GameInfo", "AI_WORLD::GAME_INFO", 3520, 4, R::STRUCT, PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_WORLD = Type(
    "AI_WORLD\0"
    "COL_WORLD_DATA_INTERFACE\0"
    "CollisionWorldData\0"
    "Initialized\0"
    "CreateParams\0"
    "AI_RANDOM_GENERATOR\0"
    "Ai_Random_Generator\0"
    "AI_GAMEMODE_AGENT\0"
    "GameModeAgent\0"
    "StadiumContext\0"
    "CollisionContext\0"
    "ComponentManager\0"
    "WorldFlags\0"
    "ActorList\0"
    "InvalidActorList\0"
    "GameSpeedControl\0"
    "MasterClock\0"
    "LastDeltaFrameTime\0"
    "BeginFrameTimeUnscaled\0"
    "EndFrameTimeUnscaled\0"
    "AnimationUpdateFinished\0"
    "ANIMATION_IK_CONTROLLER\0"
    "IkController\0"
    "PHYSICS_WORLD\0"
    "PhysicsWorld\0"
    "PROP_MANAGER\0"
    "PropManager\0"
    "AI_BASKET_MANAGER\0"
    "BasketManager\0"
    "AI_RANDOM_GENERATOR::TYPE\0"
    "RandomizerProfile\0"
    "AI_WORLDMANAGER\0"
    "WorldManager\0"
    "AI_WORLD\0"
    "PrevWorld\0"
    "AI_WORLD\0"
    "NextWorld\0"
    "matrix\0"
    "DrawRequestTransform\0"
    "GameInfo\0",
    3536, 16, P | D | H, k_AI_WORLDMembers);

R::MEMBER k_AI_WORLD__GAME_INFOMembers[] = {
    Member("isInProgress", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("isPaused", "bool8", 1, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("isRematch", "bool8", 2, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsInitializing", "bool8", 3, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_WORLD__GAME_INFO = Type(
    "AI_WORLD::GAME_INFO\0"
    "isInProgress\0"
    "isPaused\0"
    "isRematch\0"
    "IsInitializing\0",
    4, 1, C, k_AI_WORLD__GAME_INFOMembers);

R::MEMBER k_AI_WORLD_FULLMembers[] = {
    Base("AI_WORLD", 0, 3536),
    Member("GameFlowEventManager", "AI_GAME_FLOW_EVENT_MANAGER", 3536, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("ShotEventManager", "AI_SHOT_EVENT_MANAGER", 3552, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("TimeoutDelay", "f64", 3568, 8, R::FLOAT, PUBLIC | ALIGN(3)),
    Member("PassTarget", "AI_PLAYER", 3576, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("StaticPhysicsObjects", "PHY_STATIC_PHYSICS_OBJECTS", 3584, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Scorekeeper", "SCOREKEEPER", 3592, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("SkillBoostSystem", "AI_SKILLBOOST_SYSTEM", 3600, 8, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BadgeSystem", "AI_BADGE_SYSTEM", 3608, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ZOLTUTipSystem", "ZOLTU_TIPS::TIP_SYSTEM", 3616, 288, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("EmotionSystem", "EMOTION_SYSTEM", 3624, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("EventCache", "AI_EVENT_CACHE", 3632, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ControllableAmbientSystem", "CONTROLLABLE_AMBIENT_SYSTEM", 3640, 8, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("MotionMatchingScheduler", "MOTION_MATCHING::SCHEDULER", 3648, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("MotionMatchingSpeedCache", "MOTION_MATCHING::SPEED_CACHE", 3656, 248, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("TrampolineManager", "TRAMPOLINE_MANAGER", 3664, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PowerupPickupSystem", "AI_POWERUP_PICKUP_SYSTEM", 3672, 400, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("UserStatTracker", "AI_USER_STAT_TRACKER", 3680, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CoachOrdersHomeTeam", "CCH_TEAM_ORDERS", 3688, 744, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CoachOrdersAwayTeam", "CCH_TEAM_ORDERS", 3696, 744, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("UserButtoningThroughSubs", "bool32", 3704, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayersFilter", "AI_ACTOR_FILTER", 3712, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AllActorsFilter", "AI_ACTOR_FILTER", 3728, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("GameClockTimeOnSticks", "float", 3744, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GameClockTimeInQuickMode", "float", 3748, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LastObservedGameClockTime", "float", 3752, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InitialBallLocation", "float<4>", 3760, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("MultiUserGame", "bool32", 3776, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("RebuildLineups", "bool32", 3776, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("ResumedFromSimulator", "bool32", 3776, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("IsGlassWallEnabled", "bool32", 3776, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("TimerUpdatesEnabled", "bool32", 3776, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_WORLD_FULL = Type(
    "AI_WORLD_FULL\0"
    "GameFlowEventManager\0"
    "ShotEventManager\0"
    "TimeoutDelay\0"
    "AI_PLAYER\0"
    "PassTarget\0"
    "PHY_STATIC_PHYSICS_OBJECTS\0"
    "StaticPhysicsObjects\0"
    "SCOREKEEPER\0"
    "Scorekeeper\0"
    "AI_SKILLBOOST_SYSTEM\0"
    "SkillBoostSystem\0"
    "AI_BADGE_SYSTEM\0"
    "BadgeSystem\0"
    "ZOLTU_TIPS::TIP_SYSTEM\0"
    "ZOLTUTipSystem\0"
    "EMOTION_SYSTEM\0"
    "EmotionSystem\0"
    "AI_EVENT_CACHE\0"
    "EventCache\0"
    "CONTROLLABLE_AMBIENT_SYSTEM\0"
    "ControllableAmbientSystem\0"
    "MOTION_MATCHING::SCHEDULER\0"
    "MotionMatchingScheduler\0"
    "MOTION_MATCHING::SPEED_CACHE\0"
    "MotionMatchingSpeedCache\0"
    "TRAMPOLINE_MANAGER\0"
    "TrampolineManager\0"
    "AI_POWERUP_PICKUP_SYSTEM\0"
    "PowerupPickupSystem\0"
    "AI_USER_STAT_TRACKER\0"
    "UserStatTracker\0"
    "CCH_TEAM_ORDERS\0"
    "CoachOrdersHomeTeam\0"
    "CCH_TEAM_ORDERS\0"
    "CoachOrdersAwayTeam\0"
    "UserButtoningThroughSubs\0"
    "PlayersFilter\0"
    "AllActorsFilter\0"
    "GameClockTimeOnSticks\0"
    "GameClockTimeInQuickMode\0"
    "LastObservedGameClockTime\0"
    "InitialBallLocation\0"
    "MultiUserGame\0"
    "RebuildLineups\0"
    "ResumedFromSimulator\0"
    "IsGlassWallEnabled\0"
    "TimerUpdatesEnabled\0",
    3792, 16, P | D | H, k_AI_WORLD_FULLMembers);

R::MEMBER k_AI_WORLD_BASICMembers[] = {
    Base("AI_WORLD", 0, 3536),
    Member("StaticPhysicsObjects", "PHY_STATIC_PHYSICS_OBJECTS", 3536, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("HeapToUse", "DATAHEAP", 3544, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AllActorsFilter", "AI_ACTOR_FILTER", 3552, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AI_State_Active", "bool32", 3568, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NextUniqueActorID", "int", 3572, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_WORLD_BASIC = Type(
    "AI_WORLD_BASIC\0"
    "PHY_STATIC_PHYSICS_OBJECTS\0"
    "StaticPhysicsObjects\0"
    "DATAHEAP\0"
    "HeapToUse\0"
    "AllActorsFilter\0"
    "AI_State_Active\0"
    "NextUniqueActorID\0",
    3584, 16, P | D | H, k_AI_WORLD_BASICMembers);

R::MEMBER k_AI_GAME_SPEED_CONTROLMembers[] = {
    Member("Active", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Frozen", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Speed", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TargetSpeed", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Timer", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StartTime", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RampDown", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RampUp", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RampTimer", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_SPEED_CONTROL = Type(
    "AI_GAME_SPEED_CONTROL\0"
    "Active\0"
    "Frozen\0"
    "Speed\0"
    "TargetSpeed\0"
    "Timer\0"
    "StartTime\0"
    "RampDown\0"
    "RampUp\0"
    "RampTimer\0",
    36, 4, C, k_AI_GAME_SPEED_CONTROLMembers);

R::ARRAY kA_AI_SYSTEM_MANAGER_0[] = {Dim(95, "AI_COMPONENT_ACCELERATOR_TYPE")};
R::MEMBER k_AI_SYSTEM_MANAGERMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("SystemComponentsList", "AI_SYSTEM_COMPONENT", 8, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AcceleratorLookup", "AI_SYSTEM_COMPONENT", 16, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_AI_SYSTEM_MANAGER_0, 1),
    Member("SystemComponentCRCMap", "AI_SYSTEM_CRC_TO_COMPONENT_MAP", 776, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Inited", "bool32", 784, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Uptime", "float", 788, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_MANAGER = Type(
    "AI_SYSTEM_MANAGER\0"
    "AI_SYSTEM_COMPONENT\0"
    "SystemComponentsList\0"
    "AI_SYSTEM_COMPONENT\0"
    "AcceleratorLookup\0"
    "AI_SYSTEM_CRC_TO_COMPONENT_MAP\0"
    "SystemComponentCRCMap\0"
    "Inited\0"
    "Uptime\0",
    792, 8, C | P | D | H, k_AI_SYSTEM_MANAGERMembers);

R::MEMBER k_AI_SYSTEM_COMPONENTMembers[] = {
    XQR_BASE("XQBASECLASS", ::AI_SYSTEM_COMPONENT, ::XQBASECLASS),
    Member("Name", "string_crc", XQR_AT(::AI_SYSTEM_COMPONENT, Name), 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("__pad0", "u32", XQR_AT(::AI_SYSTEM_COMPONENT, Pad0), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("World", "AI_WORLD", XQR_AT(::AI_SYSTEM_COMPONENT, World), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AccelType", "AI_COMPONENT_ACCELERATOR_TYPE", XQR_AT(::AI_SYSTEM_COMPONENT, AccelType), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeSpendUpdating", "float", XQR_AT(::AI_SYSTEM_COMPONENT, TimeSpendUpdating), 4, R::FLOAT,
           PUBLIC | ALIGN(2)),
    Member("TotalTimeSpendUpdating", "float", XQR_AT(::AI_SYSTEM_COMPONENT, TotalTimeSpendUpdating), 4, R::FLOAT,
           PUBLIC | ALIGN(2)),
    Member("__pad1", "u32", XQR_AT(::AI_SYSTEM_COMPONENT, Pad1), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("Next", "AI_SYSTEM_COMPONENT", XQR_AT(::AI_SYSTEM_COMPONENT, Next), sizeof(::AI_SYSTEM_COMPONENT), R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("Prev", "AI_SYSTEM_COMPONENT", XQR_AT(::AI_SYSTEM_COMPONENT, Prev), sizeof(::AI_SYSTEM_COMPONENT), R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("KeepLastInTheList", "bool32", XQR_AT(::AI_SYSTEM_COMPONENT, KeepLastInTheList), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_COMPONENT = Type(
    "AI_SYSTEM_COMPONENT\0"
    "Name\0"
    "__pad0\0"
    "AI_WORLD\0"
    "World\0"
    "AccelType\0"
    "TimeSpendUpdating\0"
    "TotalTimeSpendUpdating\0"
    "__pad1\0"
    "AI_SYSTEM_COMPONENT\0"
    "Next\0"
    "AI_SYSTEM_COMPONENT\0"
    "Prev\0"
    "KeepLastInTheList\0",
    sizeof(::AI_SYSTEM_COMPONENT), alignof(::AI_SYSTEM_COMPONENT), P | D | H, k_AI_SYSTEM_COMPONENTMembers);

R::MEMBER k_AI_SYSTEM_ACTORMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("WorldsPlayerData", "PLAYER_DATA_WORLD", 64, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("NumActorsToInitWorld", "int", 72, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_ACTOR = Type(
    "AI_SYSTEM_ACTOR\0"
    "PLAYER_DATA_WORLD\0"
    "WorldsPlayerData\0"
    "NumActorsToInitWorld\0",
    80, 8, P | D | H, k_AI_SYSTEM_ACTORMembers);

R::MEMBER k_AI_SYSTEM_BALL_MANAGER_BASICMembers[] = {
    Base("AI_BALL_MANAGER_BASE", 0, 136),
    Member("DrawDisabled", "bool32", 136, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MaxBallsAllowed", "int", 140, 4, R::INT, PUBLIC | CONSTS(1) | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_BALL_MANAGER_BASIC = Type(
    "AI_SYSTEM_BALL_MANAGER_BASIC\0"
    "DrawDisabled\0"
    "MaxBallsAllowed\0",
    144, 8, P | D | H, k_AI_SYSTEM_BALL_MANAGER_BASICMembers);

R::MEMBER k_AI_SYSTEM_COMPONENT_ACTOR_PROPSMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("PropActorList", "AI_PROP_ACTOR_LIST", 64, 24, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("UpdatedThisFrame", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_COMPONENT_ACTOR_PROPS = Type(
    "AI_SYSTEM_COMPONENT_ACTOR_PROPS\0"
    "PropActorList\0"
    "UpdatedThisFrame\0",
    96, 8, P | D | H, k_AI_SYSTEM_COMPONENT_ACTOR_PROPSMembers);

R::MEMBER k_AI_SYSTEM_CROWD_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("CrowdData", "CWD_DATA", 64, 40, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("CwdFreeThrow", "CWD_FREETHROW", 104, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CwdExcitement", "CWD_EXCITEMENT", 112, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CwdMisc", "CWD_MISC", 120, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CwdRun", "CWD_RUN", 128, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_CROWD_COMPONENT = Type(
    "AI_SYSTEM_CROWD_COMPONENT\0"
    "CrowdData\0"
    "CWD_FREETHROW\0"
    "CwdFreeThrow\0"
    "CWD_EXCITEMENT\0"
    "CwdExcitement\0"
    "CWD_MISC\0"
    "CwdMisc\0"
    "CWD_RUN\0"
    "CwdRun\0",
    136, 8, P | D | H, k_AI_SYSTEM_CROWD_COMPONENTMembers);

R::MEMBER k_AI_SYSTEM_FACIALCONTROLMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("UpdateFaces", "bool32", 64, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_FACIALCONTROL = Type(
    "AI_SYSTEM_FACIALCONTROL\0"
    "UpdateFaces\0",
    72, 8, P | D | H, k_AI_SYSTEM_FACIALCONTROLMembers);

R::ARRAY kA_AI_FORCE_CHANGE_SETTINGS_COMPONENT_0[] = {Dim(3, "PLAYERDATA_TEAM")};
R::MEMBER k_AI_FORCE_CHANGE_SETTINGS_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("SavedSettings", "SAVED_SETTINGS_DATA", 64, 12, R::STRUCT, PUBLIC | ALIGN(2),
           kA_AI_FORCE_CHANGE_SETTINGS_COMPONENT_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_FORCE_CHANGE_SETTINGS_COMPONENT = Type(
    "AI_FORCE_CHANGE_SETTINGS_COMPONENT\0"
    "SavedSettings\0",
    104, 8, P | D | H, k_AI_FORCE_CHANGE_SETTINGS_COMPONENTMembers);

R::ARRAY kA_AI_VISUAL_CUE_COMPONENT_0[] = {Dim(4)};
R::MEMBER k_AI_VISUAL_CUE_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("VisualCues", "VisualCue", 64, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_AI_VISUAL_CUE_COMPONENT_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_VISUAL_CUE_COMPONENT = Type(
    "AI_VISUAL_CUE_COMPONENT\0"
    "VisualCue\0"
    "VisualCues\0",
    96, 8, P | D | H, k_AI_VISUAL_CUE_COMPONENTMembers);

R::MEMBER k_AI_SYSTEM_HEADTRACKINGMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_HEADTRACKING =
    Type("AI_SYSTEM_HEADTRACKING\0", 64, 8, P | D | H, k_AI_SYSTEM_HEADTRACKINGMembers);

R::MEMBER k_AI_SYSTEM_ANIMATORMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_ANIMATOR =
    Type("AI_SYSTEM_ANIMATOR\0", 64, 8, P | D | H, k_AI_SYSTEM_ANIMATORMembers);

R::MEMBER k_AI_SYSTEM_BASIC_STARTMOVEMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_BASIC_STARTMOVE =
    Type("AI_SYSTEM_BASIC_STARTMOVE\0", 64, 8, P | D | H, k_AI_SYSTEM_BASIC_STARTMOVEMembers);

R::MEMBER k_AI_SYSTEM_BEHAVIORSMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_BEHAVIORS =
    Type("AI_SYSTEM_BEHAVIORS\0", 64, 8, P | D | H, k_AI_SYSTEM_BEHAVIORSMembers);

R::MEMBER k_AI_SYSTEM_CLOTHMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_CLOTH =
    Type("AI_SYSTEM_CLOTH\0", 64, 8, P | D | H, k_AI_SYSTEM_CLOTHMembers);

R::MEMBER k_AI_SYSTEM_COLLISIONMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_COLLISION =
    Type("AI_SYSTEM_COLLISION\0", 64, 8, P | D | H, k_AI_SYSTEM_COLLISIONMembers);

R::MEMBER k_AI_SYSTEM_COMPONENT_ACTOR_PROPS_POSTIKMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_COMPONENT_ACTOR_PROPS_POSTIK =
    Type("AI_SYSTEM_COMPONENT_ACTOR_PROPS_POSTIK\0", 64, 8, P | D | H, k_AI_SYSTEM_COMPONENT_ACTOR_PROPS_POSTIKMembers);

R::MEMBER k_AI_SYSTEM_COMPONENT_PROP_SYSTEM_POSTIKMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_COMPONENT_PROP_SYSTEM_POSTIK =
    Type("AI_SYSTEM_COMPONENT_PROP_SYSTEM_POSTIK\0", 64, 8, P | D | H, k_AI_SYSTEM_COMPONENT_PROP_SYSTEM_POSTIKMembers);

R::MEMBER k_AI_SYSTEM_COMPONENT_PROP_SYSTEMMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_COMPONENT_PROP_SYSTEM =
    Type("AI_SYSTEM_COMPONENT_PROP_SYSTEM\0", 64, 8, P | D | H, k_AI_SYSTEM_COMPONENT_PROP_SYSTEMMembers);

R::MEMBER k_AI_SYSTEM_FRAME_BEGINMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_FRAME_BEGIN =
    Type("AI_SYSTEM_FRAME_BEGIN\0", 64, 8, P | D | H, k_AI_SYSTEM_FRAME_BEGINMembers);

R::MEMBER k_AI_SYSTEM_IKCONTROLLERMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_IKCONTROLLER =
    Type("AI_SYSTEM_IKCONTROLLER\0", 64, 8, P | D | H, k_AI_SYSTEM_IKCONTROLLERMembers);

R::MEMBER k_AI_SYSTEM_INPUTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_INPUT =
    Type("AI_SYSTEM_INPUT\0", 64, 8, P | D | H, k_AI_SYSTEM_INPUTMembers);

R::MEMBER k_AI_SYSTEM_MOVESMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_MOVES =
    Type("AI_SYSTEM_MOVES\0", 64, 8, P | D | H, k_AI_SYSTEM_MOVESMembers);

R::MEMBER k_AI_SYSTEM_PHYSICS_ACTORMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_PHYSICS_ACTOR =
    Type("AI_SYSTEM_PHYSICS_ACTOR\0", 64, 8, P | D | H, k_AI_SYSTEM_PHYSICS_ACTORMembers);

R::MEMBER k_AI_TIMEMembers[] = {
    Member("Set", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("Parity", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("Data", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(30, 2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TIME = Type(
    "AI_TIME\0"
    "Set\0"
    "Parity\0"
    "Data\0",
    4, 4, C, k_AI_TIMEMembers);

R::MEMBER k_AI_TIME_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("MasterTime", "AI_TIME", 64, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsInitialized", "bool32", 68, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TIME_COMPONENT = Type(
    "AI_TIME_COMPONENT\0"
    "MasterTime\0"
    "IsInitialized\0",
    72, 8, P | H, k_AI_TIME_COMPONENTMembers);

R::MEMBER k_AI_TIMERMembers[] = {
    Member("NextTimer", "AI_TIMER", XQR_AT(::AI_TIMER, NextTimer), 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ExpireTime", "AI_TIME", XQR_AT(::AI_TIMER, ExpireTime), 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TimeLeft", "float", XQR_AT(::AI_TIMER, TimeLeft), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HasTimerExpired", "bool32", XQR_AT(::AI_TIMER, HasTimerExpired), 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimerAllocated", "bool32", XQR_AT(::AI_TIMER, IsTimerAllocated), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TIMER = Type(
    "AI_TIMER\0"
    "AI_TIMER\0"
    "NextTimer\0"
    "ExpireTime\0"
    "TimeLeft\0"
    "HasTimerExpired\0"
    "IsTimerAllocated\0",
    sizeof(::AI_TIMER), alignof(::AI_TIMER), C | H, k_AI_TIMERMembers, &ConstructInPlace<::AI_TIMER>);

R::ARRAY kA_AI_TIMER_COMPONENT_0[] = {Dim(20)};
R::MEMBER k_AI_TIMER_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("timers", "AI_TIMER", 64, 24, R::STRUCT, PUBLIC | ALIGN(3), kA_AI_TIMER_COMPONENT_0, 1),
    Member("firstAllocatedTimer", "AI_TIMER", 544, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("firstFreeTimer", "AI_TIMER", 552, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("IsInitialized", "bool32", 560, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TIMER_COMPONENT = Type(
    "AI_TIMER_COMPONENT\0"
    "timers\0"
    "AI_TIMER\0"
    "firstAllocatedTimer\0"
    "AI_TIMER\0"
    "firstFreeTimer\0"
    "IsInitialized\0",
    568, 8, P | H, k_AI_TIMER_COMPONENTMembers);

R::MEMBER k_AI_PERIODIC_RANDOM_FLOATMembers[] = {
    Member("MinValue", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxValue", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Value", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Period", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NextUpdateTime", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_PERIODIC_RANDOM_FLOAT = Type(
    "AI_PERIODIC_RANDOM_FLOAT\0"
    "MinValue\0"
    "MaxValue\0"
    "Value\0"
    "Period\0"
    "NextUpdateTime\0",
    20, 4, C, k_AI_PERIODIC_RANDOM_FLOATMembers);

R::ARRAY kA_AI_TUNER_DATA_COMPONENT_0[] = {Dim(10, "AI_TUNER_SLIDER"), Dim(2, "TUNEDATA_INDEX")};
R::MEMBER k_AI_TUNER_DATA_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("SLIDER_OFFSET", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CareerModeSlider", "float", 68, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SliderOverride", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Tween", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Cache", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNER_DATA_COMPONENT_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNER_DATA_COMPONENT = Type(
    "AI_TUNER_DATA_COMPONENT\0"
    "SLIDER_OFFSET\0"
    "CareerModeSlider\0"
    "SliderOverride\0"
    "Tween\0"
    "Cache\0",
    160, 8, P | D | H, k_AI_TUNER_DATA_COMPONENTMembers);

R::ARRAY kA_AI_COURT_POS_0[] = {Dim(8)};
R::MEMBER k_AI_COURT_POSMembers[] = {
    Member("proximity", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_COURT_POS_0, 1),
    Member("maxZone", "AI_COURT_ZONE", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("lastSwitchTime", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("negZ", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("leftSide", "bool32", 44, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_COURT_POS = Type(
    "AI_COURT_POS\0"
    "proximity\0"
    "maxZone\0"
    "lastSwitchTime\0"
    "negZ\0"
    "leftSide\0",
    48, 4, C, k_AI_COURT_POSMembers);

R::MEMBER k_AI_ZONE_BOUNDSMembers[] = {
    Member("centerX", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("centerZ", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("boxX", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("boxZ", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ellipseX", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ellipseZ", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ZONE_BOUNDS = Type(
    "AI_ZONE_BOUNDS\0"
    "centerX\0"
    "centerZ\0"
    "boxX\0"
    "boxZ\0"
    "ellipseX\0"
    "ellipseZ\0",
    24, 4, C, k_AI_ZONE_BOUNDSMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_COMPONENT_ACCELERATOR_TYPE =
    SequentialEnum<"AI_COMPONENT_ACCELERATOR_TYPE", "AI_COMPONENT_UNACCELERATED #94">(4);

R::ENUMVALUE k_AI_TUNER_SLIDERValues[] = {Value("SHOT_CONTACT", 0),
                                          Value("SHOT_INSIDE", 1),
                                          Value("SHOT_CLOSE", 2),
                                          Value("SHOT_MEDIUM", 3),
                                          Value("SHOT_FAR", 4),
                                          Value("SHOT_LAYUP", 5),
                                          Value("CONTACT_DUNK_SUCCESS", 6),
                                          Value("SHOT_COVERAGE_IMPACT", 7),
                                          Value("SHOT_TIMING_IMPACT", 8),
                                          Value("SHOT_AIMING_IMPACT", 9)};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNER_SLIDER = Enum(
    "AI_TUNER_SLIDER\0"
    "SHOT_CONTACT\0"
    "SHOT_INSIDE\0"
    "SHOT_CLOSE\0"
    "SHOT_MEDIUM\0"
    "SHOT_FAR\0"
    "SHOT_LAYUP\0"
    "CONTACT_DUNK_SUCCESS\0"
    "SHOT_COVERAGE_IMPACT\0"
    "SHOT_TIMING_IMPACT\0"
    "SHOT_AIMING_IMPACT\0",
    4, k_AI_TUNER_SLIDERValues);

// Two namings of the same zone numbers, and aliases that share a value with the zone they name.
XQREFLECTION_TYPE_REGISTRATION k_AI_COURT_ZONE = ListedEnum<
    "AI_COURT_ZONE",
    "WING CORNER FIRST_STRONG POINT_STRONG=2 HIGH_POST_STRONG LOW_POST_STRONG FIRST_WEAK POINT_WEAK=5 HIGH_POST_WEAK "
    "LOW_POST_WEAK AI_COURT_ZONE_MAX BACK_ALLEY=0 FRONT_ALLEY BACK_MIDDLE_STRONG FRONT_MIDDLE_STRONG "
    "BACK_MIDDLE_WEAK=5 "
    "FRONT_MIDDLE_WEAK">(4);

// The labels of the zone-defence orders: centre labels, then the right side and its mirror on the left
// (counterparts 31 apart), each side opened by an alias of its first label.
XQREFLECTION_TYPE_REGISTRATION k_AI_ZONE_LABEL =
    ListedEnum<"AI_ZONE_LABEL",
               "HIGH_POST_CENTER LOW_POST_CENTER MID_POST_CENTER ABOVE_FT_CENTER ABOVE_FT_OFFBALL BELOW_FT_CENTER "
               "PRESS_221B_FC PRESS_221F_FC PRESS_221B_BC PRESS_221F_BC FIRST_RIGHT_SIDE=10 WING_RIGHT=10 "
               "SHORT_WING_RIGHT CORNER_RIGHT HIGH_POST_RIGHT LOW_POST_RIGHT MID_POST_RIGHT ABOVE_FT_RIGHT "
               "ABOVE_FT_RIGHT_HALF BELOW_FT_RIGHT BELOW_FT_RIGHT_STRONG BELOW_FT_RIGHT_WEAK PRESS_221B_FR "
               "PRESS_221F_FR PRESS_221B_BR PRESS_221F_BR PRESS_221B_DR PRESS_221F_DR PRESS_1211B_PR PRESS_1211F_PR "
               "PRESS_1211B_WWR PRESS_1211F_WWR PRESS_1211B_SWR PRESS_1211F_SWR PRESS_1211B_MR PRESS_1211F_MR "
               "PRESS_TRAPB_TR PRESS_TRAPF_TR PRESS_TRAPB_CR PRESS_TRAPF_CR PRESS_TRAPB_CMR PRESS_TRAPF_CMR "
               "FIRST_LEFT_SIDE=41 WING_LEFT=41 SHORT_WING_LEFT CORNER_LEFT HIGH_POST_LEFT LOW_POST_LEFT "
               "MID_POST_LEFT ABOVE_FT_LEFT ABOVE_FT_LEFT_HALF BELOW_FT_LEFT BELOW_FT_LEFT_STRONG "
               "BELOW_FT_LEFT_WEAK PRESS_221B_FL PRESS_221F_FL PRESS_221B_BL PRESS_221F_BL PRESS_221B_DL "
               "PRESS_221F_DL PRESS_1211B_PL PRESS_1211F_PL PRESS_1211B_WWL PRESS_1211F_WWL PRESS_1211B_SWL "
               "PRESS_1211F_SWL PRESS_1211B_ML PRESS_1211F_ML PRESS_TRAPB_TL PRESS_TRAPF_TL PRESS_TRAPB_CL "
               "PRESS_TRAPF_CL PRESS_TRAPB_CML PRESS_TRAPF_CML FIRST_NO_BOUNDS=72 MAN_TO_MAN=72 AI_ZONE_LABEL_NONE">(4);

R::ENUMVALUE k_AI_ZONE_IDValues[] = {Value("AI_ZONE_1", 0), Value("AI_ZONE_2", 1), Value("AI_ZONE_3", 2),
                                     Value("AI_ZONE_4", 3), Value("AI_ZONE_5", 4)};
XQREFLECTION_TYPE_REGISTRATION k_AI_ZONE_ID = Enum(
    "AI_ZONE_ID\0"
    "AI_ZONE_1\0"
    "AI_ZONE_2\0"
    "AI_ZONE_3\0"
    "AI_ZONE_4\0"
    "AI_ZONE_5\0",
    4, k_AI_ZONE_IDValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_AI_DYNAMICALLY_ALLOCATED_OBJECT,
    &k_AI_CHECKPOINTABLE,
    &k_AI_REFERENCE_COUNTED_OBJECT,
    &k_AI_WORLD_CREATE_PARAMS,
    &k_AI_WORLD_CREATE_PARAMS__COURT_DESCRIPTOR,
    &k_AI_WORLD_CREATE_PARAMS__BENCH_DESCRIPTOR,
    &k_AI_WORLD,
    &k_AI_WORLD__GAME_INFO,
    &k_AI_WORLD_FULL,
    &k_AI_WORLD_BASIC,
    &k_AI_GAME_SPEED_CONTROL,
    &k_AI_SYSTEM_MANAGER,
    &k_AI_SYSTEM_COMPONENT,
    &k_AI_SYSTEM_ACTOR,
    &k_AI_SYSTEM_BALL_MANAGER_BASIC,
    &k_AI_SYSTEM_COMPONENT_ACTOR_PROPS,
    &k_AI_SYSTEM_CROWD_COMPONENT,
    &k_AI_SYSTEM_FACIALCONTROL,
    &k_AI_FORCE_CHANGE_SETTINGS_COMPONENT,
    &k_AI_VISUAL_CUE_COMPONENT,
    &k_AI_SYSTEM_HEADTRACKING,
    &k_AI_SYSTEM_ANIMATOR,
    &k_AI_SYSTEM_BASIC_STARTMOVE,
    &k_AI_SYSTEM_BEHAVIORS,
    &k_AI_SYSTEM_CLOTH,
    &k_AI_SYSTEM_COLLISION,
    &k_AI_SYSTEM_COMPONENT_ACTOR_PROPS_POSTIK,
    &k_AI_SYSTEM_COMPONENT_PROP_SYSTEM_POSTIK,
    &k_AI_SYSTEM_COMPONENT_PROP_SYSTEM,
    &k_AI_SYSTEM_FRAME_BEGIN,
    &k_AI_SYSTEM_IKCONTROLLER,
    &k_AI_SYSTEM_INPUT,
    &k_AI_SYSTEM_MOVES,
    &k_AI_SYSTEM_PHYSICS_ACTOR,
    &k_AI_TIME,
    &k_AI_TIME_COMPONENT,
    &k_AI_TIMER,
    &k_AI_TIMER_COMPONENT,
    &k_AI_PERIODIC_RANDOM_FLOAT,
    &k_AI_TUNER_DATA_COMPONENT,
    &k_AI_COURT_POS,
    &k_AI_ZONE_BOUNDS,
    &k_AI_COMPONENT_ACCELERATOR_TYPE,
    &k_AI_TUNER_SLIDER,
    &k_AI_COURT_ZONE,
    &k_AI_ZONE_LABEL,
    &k_AI_ZONE_ID,
};

}  // namespace

void GameAi_RegisterWorldTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
