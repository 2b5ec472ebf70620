// Reflection registrations of the hub, park and mini-game pieces: names, layouts and enumerators that the registry, the
// serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked against
// the C++ records.

#include <cstring>

// Registrations take member offsets from the classes, which have tables (see XQR_AT).
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"
#include "game/ai/ztworld/hub_ai_classes.h"
#include "game/ai/ztworld/powerup_pickup.h"
#include "game/ai/ztworld/pregame_ambient.h"
#include "game/ai/ztworld/shootaround.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_AI_WORLD_ZOLTWORLD_BASEMembers[] = {
    Base("AI_WORLD_BASIC", 0, 3584),
    Member("MovesSystemParams", "CREATE_MOVES_SYSTEM_PARAMS", 3584, 40, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Magnitude", "float", 3624, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LeftStickX", "float", 3628, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LeftStickY", "float", 3632, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RightStickX", "float", 3636, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RightStickY", "float", 3640, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RT", "float", 3644, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LT", "float", 3648, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Direction", "angle", 3652, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CameraDirAdjustment", "angle", 3656, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ButtonsPressed", "u32", 3660, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ButtonsHeld", "u32", 3664, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpawnLocation", "float<4>", 3680, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("ActorIDMap", "AI_ID_TO_ACTOR_MAP", 3696, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_WORLD_ZOLTWORLD_BASE = Type(
    "AI_WORLD_ZOLTWORLD_BASE\0"
    "MovesSystemParams\0"
    "Magnitude\0"
    "LeftStickX\0"
    "LeftStickY\0"
    "RightStickX\0"
    "RightStickY\0"
    "RT\0"
    "LT\0"
    "Direction\0"
    "CameraDirAdjustment\0"
    "ButtonsPressed\0"
    "ButtonsHeld\0"
    "SpawnLocation\0"
    "AI_ID_TO_ACTOR_MAP\0"
    "ActorIDMap\0",
    3712, 16, P | D | H, k_AI_WORLD_ZOLTWORLD_BASEMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_WORLD_ZOLTWORLD_COURT_AMBIENT =
    EmptyType("AI_WORLD_ZOLTWORLD_COURT_AMBIENT\0", sizeof(::AI_WORLD_ZOLTWORLD_COURT_AMBIENT),
              alignof(::AI_WORLD_ZOLTWORLD_COURT_AMBIENT), P | H);

R::MEMBER k_AI_SYSTEM_INPUT_ZOLTWORLDMembers[] = {
    Base("AI_SYSTEM_INPUT", 0, 64),
    Member("ControllerSystemName", "string_crc", 64, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_INPUT_ZOLTWORLD = Type(
    "AI_SYSTEM_INPUT_ZOLTWORLD\0"
    "ControllerSystemName\0",
    72, 8, P | D | H, k_AI_SYSTEM_INPUT_ZOLTWORLDMembers);

R::MEMBER k_AI_SYSTEM_PROP_REPORTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("SendPackageTimer", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_PROP_REPORT = Type(
    "AI_SYSTEM_PROP_REPORT\0"
    "SendPackageTimer\0",
    72, 8, P | D | H, k_AI_SYSTEM_PROP_REPORTMembers);

R::MEMBER k_AI_BRAMSEL_PERFORMANCESMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("Description", "AI_BRAMSEL_PERFORMANCE_DESCRIPTION", 64, 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("FollowUp", "AI_BRAMSEL_PERFORMANCE_FOLLOW_UP", 72, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("TOVRIN", "AI_QLX_ACTOR", 80, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("StartTime", "float", 88, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MoveTime", "float", 92, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsWaitingOnInvite", "bool32", 96, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InviteStartTime", "float", 100, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("State", "AI_BRAMSEL_PERFORMANCES::STATE", 104, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BRAMSEL_PERFORMANCES = Type(
    "AI_BRAMSEL_PERFORMANCES\0"
    "AI_BRAMSEL_PERFORMANCE_DESCRIPTION\0"
    "Description\0"
    "AI_BRAMSEL_PERFORMANCE_FOLLOW_UP\0"
    "FollowUp\0"
    "AI_QLX_ACTOR\0"
    "TOVRIN\0"
    "StartTime\0"
    "MoveTime\0"
    "IsWaitingOnInvite\0"
    "InviteStartTime\0"
    "State\0",
    112, 8, P | H, k_AI_BRAMSEL_PERFORMANCESMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_CITIZEN = EmptyType("AI_CITIZEN\0", 0, 1, P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_CITIZEN_PLAYER = EmptyType("AI_CITIZEN_PLAYER\0", 0, 1, P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_CITIZEN_LOCAL =
    EmptyType("AI_CITIZEN_LOCAL\0", sizeof(::AI_CITIZEN_LOCAL), alignof(::AI_CITIZEN_LOCAL), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_CITIZEN_REMOTE =
    EmptyType("AI_CITIZEN_REMOTE\0", sizeof(::AI_CITIZEN_REMOTE), alignof(::AI_CITIZEN_REMOTE), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_CITIZEN_NPC = EmptyType("AI_CITIZEN_NPC\0", 0, 1, P | H);

R::ARRAY kA_k_NPCDATA_0[] = {Dim(20)};
R::ARRAY kA_k_NPCDATA_1[] = {Dim(20)};
R::MEMBER k_NPCDATAMembers[] = {
    Member("UniqueSignatureId", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UnlocalizedLastName", "char16", 4, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_k_NPCDATA_0, 1),
    Member("UnlocalizedFirstName", "char16", 44, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_k_NPCDATA_1, 1),
    Member("Head", "HEADDATA", 88, 48, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Appearance", "APPEARANCEDATA", 96, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("SkinData", "SKINDATA", 104, 1960, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("GraphicId", "u32", 112, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("FaceGraphicId", "u32", 112, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("JerseyNumber", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("Index", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(13, 7)),
    Member("Type", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 20)),
    Member("Weight", "float", 120, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AccessoryConfiguration", "string_crc", 124, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_NPCDATA = Type(
    "NPCDATA\0"
    "UniqueSignatureId\0"
    "UnlocalizedLastName\0"
    "UnlocalizedFirstName\0"
    "HEADDATA\0"
    "Head\0"
    "APPEARANCEDATA\0"
    "Appearance\0"
    "SKINDATA\0"
    "SkinData\0"
    "GraphicId\0"
    "FaceGraphicId\0"
    "JerseyNumber\0"
    "Index\0"
    "Type\0"
    "Weight\0"
    "AccessoryConfiguration\0",
    128, 8, C | H, k_NPCDATAMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_PET = EmptyType("AI_PET\0", sizeof(::AI_PET), alignof(::AI_PET), P | D | H);

R::ARRAY kA_AI_SHOOTAROUND_0[] = {Dim(5)};
R::ARRAY kA_AI_SHOOTAROUND_1[] = {Dim(2)};
R::ARRAY kA_AI_SHOOTAROUND_2[] = {Dim(5)};
R::MEMBER k_AI_SHOOTAROUNDMembers[] = {
    XQR_BASE("XQBASECLASS", ::AI_SHOOTAROUND, ::XQBASECLASS),
    Member("Team2", "AI_TEAM", XQR_AT(::AI_SHOOTAROUND, Team2), 400, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("NumberShooters", "int", XQR_AT(::AI_SHOOTAROUND, NumberShooters), 4, R::INT, PUBLIC | ALIGN(2)),
    Member("NumberShaggers", "int", XQR_AT(::AI_SHOOTAROUND, NumberShaggers), 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Basket", "AI_BASKET", XQR_AT(::AI_SHOOTAROUND, Basket), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CourtType", "PHY_COURT_TYPE", XQR_AT(::AI_SHOOTAROUND, CourtType), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AreShotsEnabled", "bool32", XQR_AT(::AI_SHOOTAROUND, AreShotsEnabled), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShouldRetainSpacing", "bool32", XQR_AT(::AI_SHOOTAROUND, ShouldRetainSpacing), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseStationaryShooting", "bool32", XQR_AT(::AI_SHOOTAROUND, UseStationaryShooting), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ClearBasketOverrideEnabled", "bool32", XQR_AT(::AI_SHOOTAROUND, ClearBasketOverrideEnabled), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreTakenOverUsers", "bool32", XQR_AT(::AI_SHOOTAROUND, IgnoreTakenOverUsers), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Shooters", "AI_QLX_ACTOR", XQR_AT(::AI_SHOOTAROUND, Shooters), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_AI_SHOOTAROUND_0, 1),
    Member("Shaggers", "AI_QLX_ACTOR", XQR_AT(::AI_SHOOTAROUND, Shaggers), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_AI_SHOOTAROUND_1, 1),
    Member("LastShotTime", "float", XQR_AT(::AI_SHOOTAROUND, LastShotTime), 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_AI_SHOOTAROUND_2, 1),
    Member("LastShotTimeAnyone", "float", XQR_AT(::AI_SHOOTAROUND, LastShotTimeAnyone), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TOVRIN", "AI_PLAYER", XQR_AT(::AI_SHOOTAROUND, TOVRIN), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ActiveBalls", "AI_BALL", XQR_AT(::AI_SHOOTAROUND, ActiveBalls), 0, R::STRUCT, PUBLIC | PTR(2) | ALIGN(3)),
    Member("NumberActiveBalls", "int", XQR_AT(::AI_SHOOTAROUND, NumberActiveBalls), 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOOTAROUND = Type(
    "AI_SHOOTAROUND\0"
    "AI_TEAM\0"
    "Team2\0"
    "NumberShooters\0"
    "NumberShaggers\0"
    "AI_BASKET\0"
    "Basket\0"
    "CourtType\0"
    "AreShotsEnabled\0"
    "ShouldRetainSpacing\0"
    "UseStationaryShooting\0"
    "ClearBasketOverrideEnabled\0"
    "IgnoreTakenOverUsers\0"
    "AI_QLX_ACTOR\0"
    "Shooters\0"
    "AI_QLX_ACTOR\0"
    "Shaggers\0"
    "LastShotTime\0"
    "LastShotTimeAnyone\0"
    "AI_PLAYER\0"
    "TOVRIN\0"
    "AI_BALL\0"
    "ActiveBalls\0"
    "NumberActiveBalls\0",
    sizeof(::AI_SHOOTAROUND), alignof(::AI_SHOOTAROUND), C | P | D | H, k_AI_SHOOTAROUNDMembers,
    &ConstructInPlace<::AI_SHOOTAROUND>);

R::ARRAY kA_AI_SHOOTAROUND_GAME_STATE_0[] = {Dim(13)};
R::ARRAY kA_AI_SHOOTAROUND_GAME_STATE_1[] = {Dim(2)};
R::MEMBER k_AI_SHOOTAROUND_GAME_STATEMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("HomeShootaround", "AI_SHOOTAROUND", 8, 160, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AwayShootaround", "AI_SHOOTAROUND", 168, 160, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("IsActive", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FireEndEvent", "bool32", 332, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsBackgroundForStoryScene", "bool32", 336, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimeLimit", "bool32", 340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("State", "GAME_STATE", 344, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartTime", "float", 348, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SwappedOutPlayer", "AI_PLAYER", 352, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("SwappedOutPlayer2", "AI_PLAYER", 360, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("OriginalBallCount", "int", 368, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("NextStretchIndex", "int", 372, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ShuffledStretchIndexes", "int", 376, 4, R::INT, PUBLIC | ALIGN(2), kA_AI_SHOOTAROUND_GAME_STATE_0, 1),
    Member("SwappedOutPlayers", "AI_SHOOTAROUND_GAME_STATE::__t", 432, 48, R::STRUCT, PUBLIC | ALIGN(3),
           kA_AI_SHOOTAROUND_GAME_STATE_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOOTAROUND_GAME_STATE = Type(
    "AI_SHOOTAROUND_GAME_STATE\0"
    "HomeShootaround\0"
    "AwayShootaround\0"
    "IsActive\0"
    "FireEndEvent\0"
    "IsBackgroundForStoryScene\0"
    "IsTimeLimit\0"
    "State\0"
    "StartTime\0"
    "AI_PLAYER\0"
    "SwappedOutPlayer\0"
    "AI_PLAYER\0"
    "SwappedOutPlayer2\0"
    "OriginalBallCount\0"
    "NextStretchIndex\0"
    "ShuffledStretchIndexes\0"
    "SwappedOutPlayers\0",
    528, 8, P | D | H, k_AI_SHOOTAROUND_GAME_STATEMembers);

R::ARRAY kA_AI_SHOOTAROUND_GAME_STATE____t_0[] = {Dim(3)};
R::ARRAY kA_AI_SHOOTAROUND_GAME_STATE____t_1[] = {Dim(3)};
R::MEMBER k_AI_SHOOTAROUND_GAME_STATE____tMembers[] = {
    Member("Starters", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_AI_SHOOTAROUND_GAME_STATE____t_0,
           1),
    Member("Bench", "AI_PLAYER", 24, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_AI_SHOOTAROUND_GAME_STATE____t_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOOTAROUND_GAME_STATE____t = Type(
    "AI_SHOOTAROUND_GAME_STATE::__t\0"
    "AI_PLAYER\0"
    "Starters\0"
    "AI_PLAYER\0"
    "Bench\0",
    48, 8, C | H, k_AI_SHOOTAROUND_GAME_STATE____tMembers);

R::MEMBER k_AI_SHOOTAROUND_GAME_STATE_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Base("AI_SHOT_EVENT_SUBSCRIBER", 64, 8),
    Member("State", "AI_SHOOTAROUND_GAME_STATE", 72, 528, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("IsNextBackground", "bool32", 80, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberUserShotsAttempted", "int", 84, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOOTAROUND_GAME_STATE_COMPONENT = Type(
    "AI_SHOOTAROUND_GAME_STATE_COMPONENT\0"
    "AI_SHOOTAROUND_GAME_STATE\0"
    "State\0"
    "IsNextBackground\0"
    "NumberUserShotsAttempted\0",
    88, 8, P | D | H, k_AI_SHOOTAROUND_GAME_STATE_COMPONENTMembers);

XQREFLECTION_TYPE_REGISTRATION k_SHOOTAROUND_BONUS_TRIGGER = EmptyType("SHOOTAROUND_BONUS_TRIGGER\0", 0, 1, P | H);

R::MEMBER k_DUNK_SHOWOFF_MOVES_MANAGERMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("Player", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CurrentCommand", "CON_COMMAND_QLX", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GestureRequested", "PARK_DUNKSHOWOFF_GESTURE", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeOfLastValidInput", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UsingShotButton", "bool32", 28, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UsingTossBall", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreCommands", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SearchForPutBacks", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumBallBounces", "int", 44, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TossBallCatchApproximateTime", "f64", 48, 8, R::FLOAT, PUBLIC | ALIGN(3)),
    Member("TossBallTime", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DUNK_SHOWOFF_MOVES_MANAGER = Type(
    "DUNK_SHOWOFF_MOVES_MANAGER\0"
    "AI_PLAYER\0"
    "Player\0"
    "CurrentCommand\0"
    "GestureRequested\0"
    "TimeOfLastValidInput\0"
    "UsingShotButton\0"
    "UsingTossBall\0"
    "IgnoreCommands\0"
    "SearchForPutBacks\0"
    "NumBallBounces\0"
    "TossBallCatchApproximateTime\0"
    "TossBallTime\0",
    64, 8, P | H, k_DUNK_SHOWOFF_MOVES_MANAGERMembers);

R::ARRAY kA_AI_POWERUP_PICKUP_SYSTEM_0[] = {Dim(10)};
R::MEMBER k_AI_POWERUP_PICKUP_SYSTEMMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("PowerupPickups", "AI_POWERUP_PICKUP", 16, 32, R::STRUCT, PUBLIC | ALIGN(4), kA_AI_POWERUP_PICKUP_SYSTEM_0,
           1),
    Member("SpawnLayoutType", "AI_POWERUP_SPAWN_LAYOUT_TYPE", 336, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentSpawnState", "AI_POWERUP_PICKUP_SPAWN_STATE", 340, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpawnStateTimer", "CLK_CLOCK", 344, 48, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_POWERUP_PICKUP_SYSTEM = Type(
    "AI_POWERUP_PICKUP_SYSTEM\0"
    "PowerupPickups\0"
    "SpawnLayoutType\0"
    "CurrentSpawnState\0"
    "SpawnStateTimer\0",
    400, 16, C | P | D | H, k_AI_POWERUP_PICKUP_SYSTEMMembers);

R::MEMBER k_AI_POWERUP_PICKUPMembers[] = {
    Base("AI_CHECKPOINTABLE", 0, 0),
    Member("Location", "float<4>", XQR_AT(AI_POWERUP_PICKUP, Location), 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("PickupState", "AI_POWERUP_PICKUP_STATE", XQR_AT(AI_POWERUP_PICKUP, PickupState), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_POWERUP_PICKUP = Type(
    "AI_POWERUP_PICKUP\0"
    "Location\0"
    "PickupState\0",
    sizeof(AI_POWERUP_PICKUP), alignof(AI_POWERUP_PICKUP), C, k_AI_POWERUP_PICKUPMembers,
    &ConstructInPlace<AI_POWERUP_PICKUP>);

R::MEMBER k_GYM_WORKOUT_MVS_SUBJECTMembers[] = {
    Base("MVS_QLX_STATE", 0, 56),
    Member("Observer", "GYM_WORKOUT_OBSERVER", 56, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_GYM_WORKOUT_MVS_SUBJECT = Type(
    "GYM_WORKOUT_MVS_SUBJECT\0"
    "GYM_WORKOUT_OBSERVER\0"
    "Observer\0",
    64, 8, P | D | H, k_GYM_WORKOUT_MVS_SUBJECTMembers);

R::MEMBER k_CONTROLLABLE_AMBIENT_SYSTEMMembers[] = {
    XQR_BASE("AI_DYNAMICALLY_ALLOCATED_OBJECT", ::CONTROLLABLE_AMBIENT_SYSTEM, ::AI_DYNAMICALLY_ALLOCATED_OBJECT),
    XQR_BASE("AI_CHECKPOINTABLE", ::CONTROLLABLE_AMBIENT_SYSTEM, ::AI_CHECKPOINTABLE),
};
XQREFLECTION_TYPE_REGISTRATION k_CONTROLLABLE_AMBIENT_SYSTEM =
    Type("CONTROLLABLE_AMBIENT_SYSTEM\0", sizeof(::CONTROLLABLE_AMBIENT_SYSTEM), alignof(::CONTROLLABLE_AMBIENT_SYSTEM),
         C | P | D | H, k_CONTROLLABLE_AMBIENT_SYSTEMMembers, &ConstructInPlace<::CONTROLLABLE_AMBIENT_SYSTEM>);

R::MEMBER k_CONTROLLABLE_AMBIENT_MANAGERMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("ThisPlayer", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("SpecialInputWindowTimer", "CONTROLLABLE_AMBIENT_TIMER", 16, 24, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("CurrentSelectedCategory", "CONTROLLABLE_AMBIENT_CATEGORY", 40, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SelectedPackage", "CONTROLLABLE_AMBIENT_PACKAGE", 44, 2, R::ENUM, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("LastSelectedCategory", "CONTROLLABLE_AMBIENT_CATEGORY", 48, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastSelectedPackage", "CONTROLLABLE_AMBIENT_PACKAGE", 52, 2, R::ENUM, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SearchWindowActive", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CONTROLLABLE_AMBIENT_MANAGER = Type(
    "CONTROLLABLE_AMBIENT_MANAGER\0"
    "AI_PLAYER\0"
    "ThisPlayer\0"
    "SpecialInputWindowTimer\0"
    "CurrentSelectedCategory\0"
    "SelectedPackage\0"
    "LastSelectedCategory\0"
    "LastSelectedPackage\0"
    "SearchWindowActive\0",
    64, 8, P | D | H, k_CONTROLLABLE_AMBIENT_MANAGERMembers);

R::MEMBER k_CONTROLLABLE_AMBIENT_TIMERMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("Active", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CountdownTime", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ThisPlayer", "AI_PLAYER", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CONTROLLABLE_AMBIENT_TIMER = Type(
    "CONTROLLABLE_AMBIENT_TIMER\0"
    "Active\0"
    "CountdownTime\0"
    "AI_PLAYER\0"
    "ThisPlayer\0",
    24, 8, P | D | H, k_CONTROLLABLE_AMBIENT_TIMERMembers);

R::MEMBER k_AMBIENT_TABLE_ITERATORMembers[] = {
    Member("IteratorType", "AMBIENT_TABLE_ITERATOR_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkOnlyAllowed", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HuddleEntryAllowed", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IndexForPrevEntry", "uint", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ControllableAmbientPackage", "CONTROLLABLE_AMBIENT_PACKAGE", 16, 2, R::ENUM, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_AMBIENT_TABLE_ITERATOR = Type(
    "AMBIENT_TABLE_ITERATOR\0"
    "IteratorType\0"
    "ParkOnlyAllowed\0"
    "HuddleEntryAllowed\0"
    "IndexForPrevEntry\0"
    "ControllableAmbientPackage\0",
    20, 4, 0, k_AMBIENT_TABLE_ITERATORMembers);

R::MEMBER k_AMBIENT_TABLE_INGAME_DATA_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("InGameInfo", "MVS_AMBIENT_ENTRY_INGAME_INFO", 64, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("HasMARLOWShrugPlayed", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AMBIENT_TABLE_INGAME_DATA_COMPONENT = Type(
    "AMBIENT_TABLE_INGAME_DATA_COMPONENT\0"
    "MVS_AMBIENT_ENTRY_INGAME_INFO\0"
    "InGameInfo\0"
    "HasMARLOWShrugPlayed\0",
    80, 8, P | D | H, k_AMBIENT_TABLE_INGAME_DATA_COMPONENTMembers);

using PI = PREGAME_AMBIENT_ACTOR_INIT_PARAMS;
R::MEMBER k_PREGAME_AMBIENT_ACTOR_INIT_PARAMSMembers[] = {
    Member("actor", "AI_QLX_ACTOR", XQR_AT(PI, actor), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("__pad0", "u32", XQR_AT(PI, Pad0), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("__pad1", "u32", XQR_AT(PI, Pad1), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("position", "float<4>", XQR_AT(PI, position), 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("anim", "ANM_ANIMATION", XQR_AT(PI, anim), 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("multi", "ANM_MULTIPLE_ACTOR_ANIMATION", XQR_AT(PI, multi), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("facing", "angle", XQR_AT(PI, facing), 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("physicsScale", "float", XQR_AT(PI, physicsScale), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("startTime", "float", XQR_AT(PI, startTime), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("multiAnimIndex", "PREGAME_AMBIENT_MULTI_ANIM_INDEX", XQR_AT(PI, multiAnimIndex), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("warpToPosition", "bool32", XQR_AT(PI, warpToPosition), 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isValid", "bool32", XQR_AT(PI, isValid), 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isSignature", "bool32", XQR_AT(PI, isSignature), 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("sitOnBench", "bool32", XQR_AT(PI, sitOnBench), 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("options", "u32", XQR_AT(PI, options), 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("script", "int", XQR_AT(PI, script), 4, R::INT, PUBLIC | ALIGN(2)),
    Member("state", "PREGAME_AMBIENT_STATE", XQR_AT(PI, state), 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("__pad2", "u32", XQR_AT(PI, Pad2), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("propData", "PREGAME_AMBIENT_PROP_DATA", XQR_AT(PI, propData), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("nextActor", "AI_QLX_ACTOR", XQR_AT(PI, nextActor), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_PREGAME_AMBIENT_ACTOR_INIT_PARAMS = Type(
    "PREGAME_AMBIENT_ACTOR_INIT_PARAMS\0"
    "AI_QLX_ACTOR\0"
    "actor\0"
    "__pad0\0"
    "__pad1\0"
    "position\0"
    "ANM_ANIMATION\0"
    "anim\0"
    "ANM_MULTIPLE_ACTOR_ANIMATION\0"
    "multi\0"
    "facing\0"
    "physicsScale\0"
    "startTime\0"
    "multiAnimIndex\0"
    "warpToPosition\0"
    "isValid\0"
    "isSignature\0"
    "sitOnBench\0"
    "options\0"
    "script\0"
    "state\0"
    "__pad2\0"
    "PREGAME_AMBIENT_PROP_DATA\0"
    "propData\0"
    "AI_QLX_ACTOR\0"
    "nextActor\0",
    sizeof(PI), alignof(PI), C | H, k_PREGAME_AMBIENT_ACTOR_INIT_PARAMSMembers, &ConstructInPlace<PI>);

R::MEMBER k_PLAY_PRACTICE_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("PlayPracticeData", "PLAY_PRACTICE_DATA", 64, 48, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_PRACTICE_COMPONENT = Type(
    "PLAY_PRACTICE_COMPONENT\0"
    "PlayPracticeData\0",
    112, 8, P | H, k_PLAY_PRACTICE_COMPONENTMembers);

R::MEMBER k_PLAY_PRACTICE_DATAMembers[] = {
    Member("offense", "AI_TEAM", 0, 400, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("offensePage", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("playId", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("defensePage", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("defset", "DEF_SET", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("mode", "PLAYPRACTICE_MODE", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("status", "PLAYPRACTICE_PLAYSTATUS", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("homeOffense", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AIDemo", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Initialized", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_PRACTICE_DATA = Type(
    "PLAY_PRACTICE_DATA\0"
    "AI_TEAM\0"
    "offense\0"
    "offensePage\0"
    "playId\0"
    "defensePage\0"
    "defset\0"
    "mode\0"
    "status\0"
    "homeOffense\0"
    "AIDemo\0"
    "Initialized\0",
    48, 8, C | H, k_PLAY_PRACTICE_DATAMembers);

R::MEMBER k_PRACTICE_FT_DATA_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("Initialized", "bool32", 64, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PRACTICE_FT_DATA_COMPONENT = Type(
    "PRACTICE_FT_DATA_COMPONENT\0"
    "Initialized\0",
    72, 8, P | H, k_PRACTICE_FT_DATA_COMPONENTMembers);

R::MEMBER k_JUMPSHOT_VIREDURE_DATA__PARAMSMembers[] = {
    Member("Flags", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SuccessChance", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AnimToUse", "ANM_MULTIPLE_ACTOR_ANIMATION", 8, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_JUMPSHOT_VIREDURE_DATA__PARAMS = Type(
    "JUMPSHOT_VIREDURE_DATA::PARAMS\0"
    "Flags\0"
    "SuccessChance\0"
    "ANM_MULTIPLE_ACTOR_ANIMATION\0"
    "AnimToUse\0",
    16, 8, C | H, k_JUMPSHOT_VIREDURE_DATA__PARAMSMembers);

XQREFLECTION_TYPE_REGISTRATION k_CUSTOM_JUMPSHOT_INFO = EmptyType("CUSTOM_JUMPSHOT_INFO\0", 60, 1, C);

R::ARRAY kA_CUSTOM_DUNK_PACKAGE_INFO_0[] = {Dim(3)};
R::ARRAY kA_CUSTOM_DUNK_PACKAGE_INFO_1[] = {Dim(20)};
R::MEMBER k_CUSTOM_DUNK_PACKAGE_INFOMembers[] = {
    Member("CustomDunkStyleId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AlleyOopPackages", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DunkPackagesBitfield", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3), kA_CUSTOM_DUNK_PACKAGE_INFO_0, 1),
    Member("CustomName", "char16", 32, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_CUSTOM_DUNK_PACKAGE_INFO_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOM_DUNK_PACKAGE_INFO = Type(
    "CUSTOM_DUNK_PACKAGE_INFO\0"
    "CustomDunkStyleId\0"
    "AlleyOopPackages\0"
    "DunkPackagesBitfield\0"
    "CustomName\0",
    72, 8, C, k_CUSTOM_DUNK_PACKAGE_INFOMembers);

XQREFLECTION_TYPE_REGISTRATION k_BEAT_MACHINE_INTERFACE__DATA = EmptyType("BEAT_MACHINE_INTERFACE::DATA\0", 12, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_INPUT_BRAMSEL = EmptyType(
    "AI_SYSTEM_INPUT_BRAMSEL\0", sizeof(::AI_SYSTEM_INPUT_BRAMSEL), alignof(::AI_SYSTEM_INPUT_BRAMSEL), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_REPLAY_PARK =
    EmptyType("AI_SYSTEM_REPLAY_PARK\0", sizeof(::AI_SYSTEM_REPLAY_PARK), alignof(::AI_SYSTEM_REPLAY_PARK), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_EVENT_MANAGER_BRAMSEL =
    EmptyType("AI_GAME_EVENT_MANAGER_BRAMSEL\0", sizeof(::AI_GAME_EVENT_MANAGER_BRAMSEL),
              alignof(::AI_GAME_EVENT_MANAGER_BRAMSEL), P | D | H);

R::ENUMVALUE k_AI_BRAMSEL_PERFORMANCES__STATEValues[] = {Value("DETECTING", 0), Value("MOVING", 1), Value("PLAYED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_AI_BRAMSEL_PERFORMANCES__STATE = Enum(
    "AI_BRAMSEL_PERFORMANCES::STATE\0"
    "DETECTING\0"
    "MOVING\0"
    "PLAYED\0",
    4, k_AI_BRAMSEL_PERFORMANCES__STATEValues);

R::ENUMVALUE k_AI_PET_EMOTE_STATEValues[] = {Value("NONE", 0), Value("ROAM", 1), Value("EMOTE_LEFT", 2),
                                             Value("EMOTE_RIGHT", 3), Value("SIT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_AI_PET_EMOTE_STATE = Enum(
    "AI_PET_EMOTE_STATE\0"
    "NONE\0"
    "ROAM\0"
    "EMOTE_LEFT\0"
    "EMOTE_RIGHT\0"
    "SIT\0",
    4, k_AI_PET_EMOTE_STATEValues);

R::ENUMVALUE k_EQUIPMENT_SLOT_TYPEValues[] = {
    Value("BIKE", 0),   Value("BOARD", 1), Value("FOUR_WHEELS", 2), Value("SHOWOFF_DJ", 3), Value("SHOWOFF_BALL", 4),
    Value("FLYING", 5), Value("PETS", 6),  Value("SPECIAL_0", 7),   Value("SPECIAL_1", 8),  Value("UNASSIGNED", 9)};
XQREFLECTION_TYPE_REGISTRATION k_EQUIPMENT_SLOT_TYPE = Enum(
    "EQUIPMENT_SLOT_TYPE\0"
    "BIKE\0"
    "BOARD\0"
    "FOUR_WHEELS\0"
    "SHOWOFF_DJ\0"
    "SHOWOFF_BALL\0"
    "FLYING\0"
    "PETS\0"
    "SPECIAL_0\0"
    "SPECIAL_1\0"
    "UNASSIGNED\0",
    4, k_EQUIPMENT_SLOT_TYPEValues);

R::ENUMVALUE k_AUTO_ELEVATOR_STATEValues[] = {Value("CLOSED", 0), Value("OPENING", 1), Value("OPEN", 2),
                                              Value("CLOSING", 3), Value("ANIMATING", 4)};
XQREFLECTION_TYPE_REGISTRATION k_AUTO_ELEVATOR_STATE = Enum(
    "AUTO_ELEVATOR_STATE\0"
    "CLOSED\0"
    "OPENING\0"
    "OPEN\0"
    "CLOSING\0"
    "ANIMATING\0",
    4, k_AUTO_ELEVATOR_STATEValues);

R::ENUMVALUE k_COUCH_ITEMValues[] = {Value("NONE", 0), Value("CONTROLLER", 1), Value("REMOTE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_COUCH_ITEM = Enum(
    "COUCH_ITEM\0"
    "NONE\0"
    "CONTROLLER\0"
    "REMOTE\0",
    4, k_COUCH_ITEMValues);

R::ENUMVALUE k_WANDERING_VENDOR_STATEValues[] = {Value("NONE", 0), Value("WANDERING", 1), Value("INTERACTING", 2)};
XQREFLECTION_TYPE_REGISTRATION k_WANDERING_VENDOR_STATE = Enum(
    "WANDERING_VENDOR_STATE\0"
    "NONE\0"
    "WANDERING\0"
    "INTERACTING\0",
    4, k_WANDERING_VENDOR_STATEValues);

R::ENUMVALUE k_OBJECTIVE_STATEValues[] = {Value("FAILED", 0), Value("PASSED", 1), Value("IN_PROGRESS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_OBJECTIVE_STATE = Enum(
    "OBJECTIVE_STATE\0"
    "FAILED\0"
    "PASSED\0"
    "IN_PROGRESS\0",
    4, k_OBJECTIVE_STATEValues);

R::ENUMVALUE k_HELP_SCREEN_TYPEValues[] = {Value("NAV_HOME", 0),
                                           Value("EDIT_LINEUP", 1),
                                           Value("EDIT_FRANCHISE", 2),
                                           Value("EDIT_COACH", 3),
                                           Value("EDIT_PLAYER", 4),
                                           Value("AUCTION_SEARCH", 5),
                                           Value("AUCTION_BID", 6),
                                           Value("AUCTION_RESULT", 7),
                                           Value("AUCTION_BLOCK", 8),
                                           Value("AUCTION_OVERLAY", 9),
                                           Value("AUCTION_START", 10),
                                           Value("REWARD_MARKET", 11),
                                           Value("AGENDA_SEASON", 12),
                                           Value("ROYALE_ONLINE", 13),
                                           Value("ROYALE_OFFLINE", 14),
                                           Value("DOMINATION", 15),
                                           Value("CHALLENGES", 16),
                                           Value("UNLIMITED", 17),
                                           Value("LIMITED", 18),
                                           Value("LIMITED_OVERLAY", 19),
                                           Value("DRAFT_MODE_KIT", 20),
                                           Value("DRAFT_MODE_PACKS", 21),
                                           Value("DRAFT_MODE_CARDS", 22),
                                           Value("CLUTCH_TIME_ONLINE", 23),
                                           Value("CLUTCH_TIME_OFFLINE", 24),
                                           Value("EVOLUTION", 25),
                                           Value("COMMUNITY_HUB", 26),
                                           Value("COMBINER", 27),
                                           Value("COMBINER_OVERLAY", 28),
                                           Value("BADGE_OVERLAY", 29),
                                           Value("ORIGINAL_OWNER", 30),
                                           Value("SHOE_MENU", 31),
                                           Value("CARD_GRADE", 32),
                                           Value("EXHIBITIONS", 33),
                                           Value("POSTRELEASE_0", 34),
                                           Value("POSTRELEASE_1", 35),
                                           Value("POSTRELEASE_2", 36),
                                           Value("POSTRELEASE_3", 37),
                                           Value("POSTRELEASE_4", 38),
                                           Value("POSTRELEASE_5", 39),
                                           Value("POSTRELEASE_6", 40),
                                           Value("POSTRELEASE_7", 41),
                                           Value("POSTRELEASE_8", 42),
                                           Value("POSTRELEASE_9", 43)};
XQREFLECTION_TYPE_REGISTRATION k_HELP_SCREEN_TYPE = Enum(
    "HELP_SCREEN_TYPE\0"
    "NAV_HOME\0"
    "EDIT_LINEUP\0"
    "EDIT_FRANCHISE\0"
    "EDIT_COACH\0"
    "EDIT_PLAYER\0"
    "AUCTION_SEARCH\0"
    "AUCTION_BID\0"
    "AUCTION_RESULT\0"
    "AUCTION_BLOCK\0"
    "AUCTION_OVERLAY\0"
    "AUCTION_START\0"
    "REWARD_MARKET\0"
    "AGENDA_SEASON\0"
    "ROYALE_ONLINE\0"
    "ROYALE_OFFLINE\0"
    "DOMINATION\0"
    "CHALLENGES\0"
    "UNLIMITED\0"
    "LIMITED\0"
    "LIMITED_OVERLAY\0"
    "DRAFT_MODE_KIT\0"
    "DRAFT_MODE_PACKS\0"
    "DRAFT_MODE_CARDS\0"
    "CLUTCH_TIME_ONLINE\0"
    "CLUTCH_TIME_OFFLINE\0"
    "EVOLUTION\0"
    "COMMUNITY_HUB\0"
    "COMBINER\0"
    "COMBINER_OVERLAY\0"
    "BADGE_OVERLAY\0"
    "ORIGINAL_OWNER\0"
    "SHOE_MENU\0"
    "CARD_GRADE\0"
    "EXHIBITIONS\0"
    "POSTRELEASE_0\0"
    "POSTRELEASE_1\0"
    "POSTRELEASE_2\0"
    "POSTRELEASE_3\0"
    "POSTRELEASE_4\0"
    "POSTRELEASE_5\0"
    "POSTRELEASE_6\0"
    "POSTRELEASE_7\0"
    "POSTRELEASE_8\0"
    "POSTRELEASE_9\0",
    4, k_HELP_SCREEN_TYPEValues);

R::ENUMVALUE k_SHOOTAROUND_BONUS_TRIGGER_5_MAKES_AFTER_5_MISSES____tValues[] = {
    Value("NONE", 0), Value("MISS_STREAK", 1), Value("MAKE_STREAK", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SHOOTAROUND_BONUS_TRIGGER_5_MAKES_AFTER_5_MISSES____t = Enum(
    "SHOOTAROUND_BONUS_TRIGGER_5_MAKES_AFTER_5_MISSES::__t\0"
    "NONE\0"
    "MISS_STREAK\0"
    "MAKE_STREAK\0",
    4, k_SHOOTAROUND_BONUS_TRIGGER_5_MAKES_AFTER_5_MISSES____tValues);

R::ENUMVALUE k_SHOOTAROUND_BONUS_TRIGGER_ALTERNATE_DUNK_3PT_2X____tValues[] = {
    Value("WAITING_FOR_DUNK_1", 0), Value("WAITING_FOR_3PT_1", 1), Value("WAITING_FOR_DUNK_2", 2),
    Value("WAITING_FOR_3PT_2", 3)};
XQREFLECTION_TYPE_REGISTRATION k_SHOOTAROUND_BONUS_TRIGGER_ALTERNATE_DUNK_3PT_2X____t = Enum(
    "SHOOTAROUND_BONUS_TRIGGER_ALTERNATE_DUNK_3PT_2X::__t\0"
    "WAITING_FOR_DUNK_1\0"
    "WAITING_FOR_3PT_1\0"
    "WAITING_FOR_DUNK_2\0"
    "WAITING_FOR_3PT_2\0",
    4, k_SHOOTAROUND_BONUS_TRIGGER_ALTERNATE_DUNK_3PT_2X____tValues);

R::ENUMVALUE k_SHOOTAROUND_SHOT_TYPEValues[] = {Value("ANY", 0), Value("THREE_POINTER", 1), Value("DUNK", 2),
                                                Value("LAYUP", 3)};
XQREFLECTION_TYPE_REGISTRATION k_SHOOTAROUND_SHOT_TYPE = Enum(
    "SHOOTAROUND_SHOT_TYPE\0"
    "ANY\0"
    "THREE_POINTER\0"
    "DUNK\0"
    "LAYUP\0",
    4, k_SHOOTAROUND_SHOT_TYPEValues);

R::ENUMVALUE k_PARK_DUNKSHOWOFF_GESTUREValues[] = {Value("NONE", 0),
                                                   Value("LEFT", 1),
                                                   Value("RIGHT", 2),
                                                   Value("FORWARD", 3),
                                                   Value("BACK", 4),
                                                   Value("SHAKE_LEFT_RIGHT", 5),
                                                   Value("SHAKE_RIGHT_LEFT", 6),
                                                   Value("SHAKE_FORWARD_BACK", 7),
                                                   Value("SHAKE_BACK_FORWARD", 8),
                                                   Value("ROLL_CLOCKWISE", 9),
                                                   Value("ROLL_COUNTERCLOCKWISE", 10)};
XQREFLECTION_TYPE_REGISTRATION k_PARK_DUNKSHOWOFF_GESTURE = Enum(
    "PARK_DUNKSHOWOFF_GESTURE\0"
    "NONE\0"
    "LEFT\0"
    "RIGHT\0"
    "FORWARD\0"
    "BACK\0"
    "SHAKE_LEFT_RIGHT\0"
    "SHAKE_RIGHT_LEFT\0"
    "SHAKE_FORWARD_BACK\0"
    "SHAKE_BACK_FORWARD\0"
    "ROLL_CLOCKWISE\0"
    "ROLL_COUNTERCLOCKWISE\0",
    4, k_PARK_DUNKSHOWOFF_GESTUREValues);

R::ENUMVALUE k_DODGEBALL_ATTACK_MODEValues[] = {Value("LOW", 0), Value("MID", 1), Value("HIGH", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DODGEBALL_ATTACK_MODE = Enum(
    "DODGEBALL_ATTACK_MODE\0"
    "LOW\0"
    "MID\0"
    "HIGH\0",
    4, k_DODGEBALL_ATTACK_MODEValues);

R::ENUMVALUE k_DODGEBALL_SPIN_ATTACK_MODEValues[] = {Value("DODGEBALL_SPIN_KNEE", 0), Value("DODGEBALL_SPIN_ROOT", 1),
                                                     Value("DODGEBALL_SPIN_HEAD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DODGEBALL_SPIN_ATTACK_MODE = Enum(
    "DODGEBALL_SPIN_ATTACK_MODE\0"
    "DODGEBALL_SPIN_KNEE\0"
    "DODGEBALL_SPIN_ROOT\0"
    "DODGEBALL_SPIN_HEAD\0",
    4, k_DODGEBALL_SPIN_ATTACK_MODEValues);

R::ENUMVALUE k_DODGEBALL_DIRECTIONValues[] = {Value("NEUTRAL", 0), Value("FORWARD", 1), Value("BACKWARD", 2),
                                              Value("LEFT", 3), Value("RIGHT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_DODGEBALL_DIRECTION = Enum(
    "DODGEBALL_DIRECTION\0"
    "NEUTRAL\0"
    "FORWARD\0"
    "BACKWARD\0"
    "LEFT\0"
    "RIGHT\0",
    4, k_DODGEBALL_DIRECTIONValues);

R::ENUMVALUE k_DODGEBALL_MOMENTUM_STATEValues[] = {Value("STANDING", 0), Value("MOVING", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DODGEBALL_MOMENTUM_STATE = Enum(
    "DODGEBALL_MOMENTUM_STATE\0"
    "STANDING\0"
    "MOVING\0",
    4, k_DODGEBALL_MOMENTUM_STATEValues);

R::ENUMVALUE k_DODGEBALL_MOTION_STATEValues[] = {Value("STAND", 0), Value("CROUCH", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DODGEBALL_MOTION_STATE = Enum(
    "DODGEBALL_MOTION_STATE\0"
    "STAND\0"
    "CROUCH\0",
    4, k_DODGEBALL_MOTION_STATEValues);

R::ENUMVALUE k_AI_POWERUP_PICKUP_SPAWN_STATEValues[] = {Value("POWERUPS_SPAWNED", 0), Value("POWERUPS_DESPAWNED", 1),
                                                        Value("POWERUPS_RESPAWNING", 2)};
XQREFLECTION_TYPE_REGISTRATION k_AI_POWERUP_PICKUP_SPAWN_STATE = Enum(
    "AI_POWERUP_PICKUP_SPAWN_STATE\0"
    "POWERUPS_SPAWNED\0"
    "POWERUPS_DESPAWNED\0"
    "POWERUPS_RESPAWNING\0",
    4, k_AI_POWERUP_PICKUP_SPAWN_STATEValues);

R::ENUMVALUE k_AI_POWERUP_PICKUP_STATEValues[] = {Value("PICKUP_ENABLED", 0), Value("PICKUP_DISABLED", 1)};
XQREFLECTION_TYPE_REGISTRATION k_AI_POWERUP_PICKUP_STATE = Enum(
    "AI_POWERUP_PICKUP_STATE\0"
    "PICKUP_ENABLED\0"
    "PICKUP_DISABLED\0",
    4, k_AI_POWERUP_PICKUP_STATEValues);

R::ENUMVALUE k_AI_POWERUP_SPAWN_COURT_SIDEValues[] = {Value("POSITIVE", 0), Value("NEGATIVE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_AI_POWERUP_SPAWN_COURT_SIDE = Enum(
    "AI_POWERUP_SPAWN_COURT_SIDE\0"
    "POSITIVE\0"
    "NEGATIVE\0",
    4, k_AI_POWERUP_SPAWN_COURT_SIDEValues);

R::ENUMVALUE k_AI_POWERUP_SPAWN_LAYOUT_TYPEValues[] = {Value("SPAWN_LAYOUT_00", 0), Value("SPAWN_LAYOUT_01", 1),
                                                       Value("SPAWN_LAYOUT_02", 2), Value("SPAWN_LAYOUT_03", 3),
                                                       Value("SPAWN_LAYOUT_04", 4)};
XQREFLECTION_TYPE_REGISTRATION k_AI_POWERUP_SPAWN_LAYOUT_TYPE = Enum(
    "AI_POWERUP_SPAWN_LAYOUT_TYPE\0"
    "SPAWN_LAYOUT_00\0"
    "SPAWN_LAYOUT_01\0"
    "SPAWN_LAYOUT_02\0"
    "SPAWN_LAYOUT_03\0"
    "SPAWN_LAYOUT_04\0",
    4, k_AI_POWERUP_SPAWN_LAYOUT_TYPEValues);

R::ENUMVALUE k_AI_POWERUP_SPAWN_IDValues[] = {Value("FREE_THROW_LINE", 0),
                                              Value("LEFT_EXTENDED_FREE_THROW_LINE", 1),
                                              Value("RIGHT_EXTENDED_FREE_THROW_LINE", 2),
                                              Value("LEFT_ELBOW", 3),
                                              Value("RIGHT_ELBOW", 4),
                                              Value("TOP_OF_CIRCLE", 5),
                                              Value("LEFT_WING", 6),
                                              Value("RIGHT_WING", 7),
                                              Value("LEFT_CORNER", 8),
                                              Value("RIGHT_CORNER", 9),
                                              Value("SHORT_LEFT_CORNER", 10),
                                              Value("SHORT_RIGHT_CORNER", 11),
                                              Value("CENTER_CIRCLE", 12),
                                              Value("TOP_OF_CENTER_CIRCLE", 13),
                                              Value("PAINT", 14),
                                              Value("UNUSED", 15)};
XQREFLECTION_TYPE_REGISTRATION k_AI_POWERUP_SPAWN_ID = Enum(
    "AI_POWERUP_SPAWN_ID\0"
    "FREE_THROW_LINE\0"
    "LEFT_EXTENDED_FREE_THROW_LINE\0"
    "RIGHT_EXTENDED_FREE_THROW_LINE\0"
    "LEFT_ELBOW\0"
    "RIGHT_ELBOW\0"
    "TOP_OF_CIRCLE\0"
    "LEFT_WING\0"
    "RIGHT_WING\0"
    "LEFT_CORNER\0"
    "RIGHT_CORNER\0"
    "SHORT_LEFT_CORNER\0"
    "SHORT_RIGHT_CORNER\0"
    "CENTER_CIRCLE\0"
    "TOP_OF_CENTER_CIRCLE\0"
    "PAINT\0"
    "UNUSED\0",
    4, k_AI_POWERUP_SPAWN_IDValues);

R::ENUMVALUE k_GYM_WORKOUT_TYPEValues[] = {
    Value("NONE", 0),        Value("BRISKOL", 1),          Value("BOX", 2),
    Value("BENCH_PRESS", 3), Value("CLEAN_WEIGHT", 4),     Value("SQUATS", 5),
    Value("LADDER", 6),      Value("BATTLE_ROPE", 7),      Value("SPRINT", 8),
    Value("DUMBBELL", 9),    Value("AGILITY_HURDLES", 10), Value("MEDICINE_BALL", 11),
    Value("TREADMILLS", 12), Value("LEG_PRESS", 13)};
XQREFLECTION_TYPE_REGISTRATION k_GYM_WORKOUT_TYPE = Enum(
    "GYM_WORKOUT_TYPE\0"
    "NONE\0"
    "BRISKOL\0"
    "BOX\0"
    "BENCH_PRESS\0"
    "CLEAN_WEIGHT\0"
    "SQUATS\0"
    "LADDER\0"
    "BATTLE_ROPE\0"
    "SPRINT\0"
    "DUMBBELL\0"
    "AGILITY_HURDLES\0"
    "MEDICINE_BALL\0"
    "TREADMILLS\0"
    "LEG_PRESS\0",
    4, k_GYM_WORKOUT_TYPEValues);

R::ENUMVALUE k_GYM_WORKOUT_MEDAL_TYPEValues[] = {Value("NONE", 0), Value("BRONZE", 1), Value("SILVER", 2),
                                                 Value("GOLD", 3), Value("HALL_OF_FAME", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GYM_WORKOUT_MEDAL_TYPE = Enum(
    "GYM_WORKOUT_MEDAL_TYPE\0"
    "NONE\0"
    "BRONZE\0"
    "SILVER\0"
    "GOLD\0"
    "HALL_OF_FAME\0",
    4, k_GYM_WORKOUT_MEDAL_TYPEValues);

R::ENUMVALUE k_CONTROLLABLE_AMBIENT_CATEGORYValues[] = {Value("NONE", 0), Value("EMOTE_AFTER_THREE", 1),
                                                        Value("EMOTE_AFTER_TWO", 2), Value("EMOTE_STANDING", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CONTROLLABLE_AMBIENT_CATEGORY = Enum(
    "CONTROLLABLE_AMBIENT_CATEGORY\0"
    "NONE\0"
    "EMOTE_AFTER_THREE\0"
    "EMOTE_AFTER_TWO\0"
    "EMOTE_STANDING\0",
    4, k_CONTROLLABLE_AMBIENT_CATEGORYValues);

R::ENUMVALUE k_CONTROLLABLE_AMBIENT_TRIGGER_TYPEValues[] = {Value("NONE", 0),
                                                            Value("TOVRINS_PRIMARY_ALL_EVENTS", 1),
                                                            Value("TOVRINS_PRIMARY_STAND_ONLY", 2),
                                                            Value("TOVRINS_TEAM_ALL_EVENTS", 3),
                                                            Value("TOVRINS_TEAM_STAND_ONLY", 4),
                                                            Value("TOVRINS_PRIMARY_BIG_MOMENTS", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CONTROLLABLE_AMBIENT_TRIGGER_TYPE = Enum(
    "CONTROLLABLE_AMBIENT_TRIGGER_TYPE\0"
    "NONE\0"
    "TOVRINS_PRIMARY_ALL_EVENTS\0"
    "TOVRINS_PRIMARY_STAND_ONLY\0"
    "TOVRINS_TEAM_ALL_EVENTS\0"
    "TOVRINS_TEAM_STAND_ONLY\0"
    "TOVRINS_PRIMARY_BIG_MOMENTS\0",
    4, k_CONTROLLABLE_AMBIENT_TRIGGER_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_CONTROLLABLE_AMBIENT_PACKAGE =
    SequentialEnum<"CONTROLLABLE_AMBIENT_PACKAGE",
                   "NONE DEFAULT #15 PARK_BBOY #11 PARK_WALK_ON_HANDS #18 PLACEHOLDER_{01..40} #139">(2);

R::ENUMVALUE k_AMBIENT_TABLE_ITERATOR_TYPEValues[] = {
    Value("ALL_JOGS", 0),    Value("JOG_ANIMS", 1),          Value("JOG_PERFORMANCES", 2),   Value("ALL_STANDS", 3),
    Value("STAND_ANIMS", 4), Value("STAND_PERFORMANCES", 5), Value("JOG_AND_STAND_ANIMS", 6)};
XQREFLECTION_TYPE_REGISTRATION k_AMBIENT_TABLE_ITERATOR_TYPE = Enum(
    "AMBIENT_TABLE_ITERATOR_TYPE\0"
    "ALL_JOGS\0"
    "JOG_ANIMS\0"
    "JOG_PERFORMANCES\0"
    "ALL_STANDS\0"
    "STAND_ANIMS\0"
    "STAND_PERFORMANCES\0"
    "JOG_AND_STAND_ANIMS\0",
    4, k_AMBIENT_TABLE_ITERATOR_TYPEValues);

R::ENUMVALUE k_PREGAME_AMBIENT_STATEValues[] = {Value("PREGAME_AMBIENT_STATE_STADIUM_INTRO", 0),
                                                Value("PREGAME_AMBIENT_STATE_HYPE", 1),
                                                Value("PREGAME_AMBIENT_STATE_PLAYER_INTRO", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PREGAME_AMBIENT_STATE = Enum(
    "PREGAME_AMBIENT_STATE\0"
    "PREGAME_AMBIENT_STATE_STADIUM_INTRO\0"
    "PREGAME_AMBIENT_STATE_HYPE\0"
    "PREGAME_AMBIENT_STATE_PLAYER_INTRO\0",
    4, k_PREGAME_AMBIENT_STATEValues);

// Which actor of a multi-actor pregame animation an ambient actor plays; -1 for a single-actor one.
XQREFLECTION_TYPE_REGISTRATION k_PREGAME_AMBIENT_MULTI_ANIM_INDEX =
    ListedEnum<"PREGAME_AMBIENT_MULTI_ANIM_INDEX",
               "MULTI_ANIM_INDEX_SINGLE_PLAYER=-1 MULTI_ANIM_INDEX_FIRST MULTI_ANIM_INDEX_0=0 MULTI_ANIM_INDEX_{1..11} "
               "MULTI_ANIM_INDEX_LAST=11 MULTI_ANIM_INDEX_UNUSED">(4);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_PREGAME_AMBIENT_MULTI_ANIM_INDEX,
    &k_AI_WORLD_ZOLTWORLD_BASE,
    &k_AI_WORLD_ZOLTWORLD_COURT_AMBIENT,
    &k_AI_SYSTEM_INPUT_ZOLTWORLD,
    &k_AI_SYSTEM_PROP_REPORT,
    &k_AI_BRAMSEL_PERFORMANCES,
    &k_AI_CITIZEN,
    &k_AI_CITIZEN_PLAYER,
    &k_AI_CITIZEN_LOCAL,
    &k_AI_CITIZEN_REMOTE,
    &k_AI_CITIZEN_NPC,
    &k_NPCDATA,
    &k_AI_PET,
    &k_AI_SHOOTAROUND,
    &k_AI_SHOOTAROUND_GAME_STATE,
    &k_AI_SHOOTAROUND_GAME_STATE____t,
    &k_AI_SHOOTAROUND_GAME_STATE_COMPONENT,
    &k_SHOOTAROUND_BONUS_TRIGGER,
    &k_DUNK_SHOWOFF_MOVES_MANAGER,
    &k_AI_POWERUP_PICKUP_SYSTEM,
    &k_AI_POWERUP_PICKUP,
    &k_GYM_WORKOUT_MVS_SUBJECT,
    &k_CONTROLLABLE_AMBIENT_SYSTEM,
    &k_CONTROLLABLE_AMBIENT_MANAGER,
    &k_CONTROLLABLE_AMBIENT_TIMER,
    &k_AMBIENT_TABLE_ITERATOR,
    &k_AMBIENT_TABLE_INGAME_DATA_COMPONENT,
    &k_PREGAME_AMBIENT_ACTOR_INIT_PARAMS,
    &k_PLAY_PRACTICE_COMPONENT,
    &k_PLAY_PRACTICE_DATA,
    &k_PRACTICE_FT_DATA_COMPONENT,
    &k_JUMPSHOT_VIREDURE_DATA__PARAMS,
    &k_CUSTOM_JUMPSHOT_INFO,
    &k_CUSTOM_DUNK_PACKAGE_INFO,
    &k_BEAT_MACHINE_INTERFACE__DATA,
    &k_AI_SYSTEM_INPUT_BRAMSEL,
    &k_AI_SYSTEM_REPLAY_PARK,
    &k_AI_GAME_EVENT_MANAGER_BRAMSEL,
    &k_AI_BRAMSEL_PERFORMANCES__STATE,
    &k_AI_PET_EMOTE_STATE,
    &k_EQUIPMENT_SLOT_TYPE,
    &k_AUTO_ELEVATOR_STATE,
    &k_COUCH_ITEM,
    &k_WANDERING_VENDOR_STATE,
    &k_OBJECTIVE_STATE,
    &k_HELP_SCREEN_TYPE,
    &k_SHOOTAROUND_BONUS_TRIGGER_5_MAKES_AFTER_5_MISSES____t,
    &k_SHOOTAROUND_BONUS_TRIGGER_ALTERNATE_DUNK_3PT_2X____t,
    &k_SHOOTAROUND_SHOT_TYPE,
    &k_PARK_DUNKSHOWOFF_GESTURE,
    &k_DODGEBALL_ATTACK_MODE,
    &k_DODGEBALL_SPIN_ATTACK_MODE,
    &k_DODGEBALL_DIRECTION,
    &k_DODGEBALL_MOMENTUM_STATE,
    &k_DODGEBALL_MOTION_STATE,
    &k_AI_POWERUP_PICKUP_SPAWN_STATE,
    &k_AI_POWERUP_PICKUP_STATE,
    &k_AI_POWERUP_SPAWN_COURT_SIDE,
    &k_AI_POWERUP_SPAWN_LAYOUT_TYPE,
    &k_AI_POWERUP_SPAWN_ID,
    &k_GYM_WORKOUT_TYPE,
    &k_GYM_WORKOUT_MEDAL_TYPE,
    &k_CONTROLLABLE_AMBIENT_CATEGORY,
    &k_CONTROLLABLE_AMBIENT_TRIGGER_TYPE,
    &k_CONTROLLABLE_AMBIENT_PACKAGE,
    &k_AMBIENT_TABLE_ITERATOR_TYPE,
    &k_PREGAME_AMBIENT_STATE,
};

}  // namespace

void GameAi_RegisterHubTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
