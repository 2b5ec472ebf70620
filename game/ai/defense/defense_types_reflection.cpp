// Reflection registrations of the team defence: names, layouts and enumerators that the registry, the serialiser and
// the field-by-field tools read. The byte offsets of records with a stored layout are checked against the C++ records.

#include <cstddef>
#include <cstring>

// Registrations take member offsets from the classes, which have tables (see XQR_AT).
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/actors/match_classes.h"
#include "game/ai/behaviors/behavior_tree_classes.h"
#include "game/ai/coaching/coaching_base_classes.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_DEFENSE_SET_OBJECTMembers[] = {
    XQR_BASE("AI_DYNAMICALLY_ALLOCATED_OBJECT", ::DEFENSE_SET_OBJECT, ::AI_DYNAMICALLY_ALLOCATED_OBJECT),
    XQR_BASE("AI_CHECKPOINTABLE", ::DEFENSE_SET_OBJECT, ::AI_CHECKPOINTABLE),
    Member("Team", "AI_TEAM", XQR_AT(::DEFENSE_SET_OBJECT, Team), 400, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Name", "string_crc", XQR_AT(::DEFENSE_SET_OBJECT, Name), 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NameCRC", "string_crc", XQR_AT(::DEFENSE_SET_OBJECT, NameCRC), 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PickupPoint", "PICKUP_POINT", XQR_AT(::DEFENSE_SET_OBJECT, PickupPoint), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Flags", "uint", XQR_AT(::DEFENSE_SET_OBJECT, Flags), 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_SET_OBJECT = Type(
    "DEFENSE_SET_OBJECT\0"
    "AI_TEAM\0"
    "Team\0"
    "Name\0"
    "NameCRC\0"
    "PickupPoint\0"
    "Flags\0",
    sizeof(::DEFENSE_SET_OBJECT), alignof(::DEFENSE_SET_OBJECT), C | P | D | H, k_DEFENSE_SET_OBJECTMembers);

R::MEMBER k_DEFENSE_MAN2MAN_SET__SCREEN_INFOMembers[] = {
    Member("Ballhandler", "AI_PLAYER", XQR_AT(::DEFENSE_MAN2MAN_SET::SCREEN_INFO, Ballhandler), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Defender", "AI_PLAYER", XQR_AT(::DEFENSE_MAN2MAN_SET::SCREEN_INFO, Defender), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Screener", "AI_PLAYER", XQR_AT(::DEFENSE_MAN2MAN_SET::SCREEN_INFO, Screener), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("EndTimer", "float", XQR_AT(::DEFENSE_MAN2MAN_SET::SCREEN_INFO, EndTimer), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Defense", "GAMEDATA_SCREENDEFENSE_ONBALL", XQR_AT(::DEFENSE_MAN2MAN_SET::SCREEN_INFO, Defense), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_MAN2MAN_SET__SCREEN_INFO = Type(
    "DEFENSE_MAN2MAN_SET::SCREEN_INFO\0"
    "AI_PLAYER\0"
    "Ballhandler\0"
    "AI_PLAYER\0"
    "Defender\0"
    "AI_PLAYER\0"
    "Screener\0"
    "EndTimer\0"
    "Defense\0",
    sizeof(::DEFENSE_MAN2MAN_SET::SCREEN_INFO), alignof(::DEFENSE_MAN2MAN_SET::SCREEN_INFO), C | H,
    k_DEFENSE_MAN2MAN_SET__SCREEN_INFOMembers);

R::MEMBER k_DEFENSE_TRAP_SET__STATEMembers[] = {
    Member("currentTrap", "CCH_TRAP_ZONE_LABEL", XQR_AT(::DEFENSE_TRAP_SET::STATE, currentTrap), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("doubler", "AI_PLAYER", XQR_AT(::DEFENSE_TRAP_SET::STATE, doubler), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("ballDefender", "AI_PLAYER", XQR_AT(::DEFENSE_TRAP_SET::STATE, ballDefender), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("trapActive", "bool32", XQR_AT(::DEFENSE_TRAP_SET::STATE, trapActive), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("mirror", "bool32", XQR_AT(::DEFENSE_TRAP_SET::STATE, mirror), 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_TRAP_SET__STATE = Type(
    "DEFENSE_TRAP_SET::STATE\0"
    "currentTrap\0"
    "AI_PLAYER\0"
    "doubler\0"
    "AI_PLAYER\0"
    "ballDefender\0"
    "trapActive\0"
    "mirror\0",
    sizeof(::DEFENSE_TRAP_SET::STATE), alignof(::DEFENSE_TRAP_SET::STATE), C | H, k_DEFENSE_TRAP_SET__STATEMembers);

R::ARRAY kA_k_DEF_TEAM_DATA_0[] = {Dim(5)};
R::ARRAY kA_k_DEF_TEAM_DATA_1[] = {Dim(2, "DEF_TEAM_DATA::PLAYCALL_TYPE")};
R::ARRAY kA_k_DEF_TEAM_DATA_2[] = {Dim(2, "DEF_TEAM_DATA::PLAYCALL_TYPE")};
R::MEMBER k_DEF_TEAM_DATAMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("UpdateGroupMask", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UpdateGroupField", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerData", "DEF_TEAM_DATA::PLAYER_DATA", 16, 2176, R::STRUCT, PUBLIC | ALIGN(4), kA_k_DEF_TEAM_DATA_0, 1),
    Member("IntentionalFouler", "AI_PLAYER", 10896, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("HelpSystem", "DEFENSE_HELP_SYSTEM", 10904, 960, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("SetStartTime", "float", 10912, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DefensePlayState", "DEF_PLAY_STATE", 10928, 784, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("ManualPlayCallSet", "DEF_SET", 11712, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2), kA_k_DEF_TEAM_DATA_1, 1),
    Member("CurrentSet", "DEF_SET", 11720, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastSet", "DEF_SET", 11724, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2), kA_k_DEF_TEAM_DATA_2, 1),
    Member("IntentionalFoul", "bool32", 11732, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IntentialFoulInitiatorControllerId", "int", 11736, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEF_TEAM_DATA = Type(
    "DEF_TEAM_DATA\0"
    "UpdateGroupMask\0"
    "UpdateGroupField\0"
    "PlayerData\0"
    "AI_PLAYER\0"
    "IntentionalFouler\0"
    "DEFENSE_HELP_SYSTEM\0"
    "HelpSystem\0"
    "SetStartTime\0"
    "DefensePlayState\0"
    "ManualPlayCallSet\0"
    "CurrentSet\0"
    "LastSet\0"
    "IntentionalFoul\0"
    "IntentialFoulInitiatorControllerId\0",
    11744, 16, C | P | H, k_DEF_TEAM_DATAMembers);

R::ARRAY kA_k_DEF_TEAM_DATA__PLAYER_DATA_0[] = {Dim(5)};
R::MEMBER k_DEF_TEAM_DATA__PLAYER_DATAMembers[] = {
    Member("MatchupInfo", "MATCHUP_PLAYER_INFO", 0, 76, R::STRUCT, PUBLIC | ALIGN(2), kA_k_DEF_TEAM_DATA__PLAYER_DATA_0,
           1),
    Member("Info", "DEFENSE_INFO", 384, 1712, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("HelpData", "DEF_PLAYER_HELP", 2096, 48, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("DefaultMatchup", "AI_PLAYER", 2144, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CurrentMatchup", "AI_PLAYER", 2152, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("MatchupTime", "float", 2160, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MatchedToBall", "bool32", 2164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEF_TEAM_DATA__PLAYER_DATA = Type(
    "DEF_TEAM_DATA::PLAYER_DATA\0"
    "MatchupInfo\0"
    "Info\0"
    "HelpData\0"
    "AI_PLAYER\0"
    "DefaultMatchup\0"
    "AI_PLAYER\0"
    "CurrentMatchup\0"
    "MatchupTime\0"
    "MatchedToBall\0",
    2176, 16, C | H, k_DEF_TEAM_DATA__PLAYER_DATAMembers);

R::MEMBER k_MATCHUP_PLAYER_INFOMembers[] = {
    Member("MatchupAppropriateness", "MATCHUP_APPROPRIATENESS", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OutOfPositionHeuristic", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DistanceToMatchup", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MatchupToBasket", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TimeSinceLastSwitch", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HumanDefenderOwnManOOP", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SetMatchupAdjustment", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DistanceToBasket", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MatchupHeuristic", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsExistingMatchup", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsDefenderHuman", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsDefaultMatchup", "bool32", 44, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsRequestingSwitch", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsLinkedToOtherActor", "bool32", 52, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsLinkedToBall", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsHelping", "bool32", 60, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ForcedSwitch", "bool32", 64, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HasBall", "bool32", 68, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsScreening", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MATCHUP_PLAYER_INFO = Type(
    "MATCHUP_PLAYER_INFO\0"
    "MatchupAppropriateness\0"
    "OutOfPositionHeuristic\0"
    "DistanceToMatchup\0"
    "MatchupToBasket\0"
    "TimeSinceLastSwitch\0"
    "HumanDefenderOwnManOOP\0"
    "SetMatchupAdjustment\0"
    "DistanceToBasket\0"
    "MatchupHeuristic\0"
    "IsExistingMatchup\0"
    "IsDefenderHuman\0"
    "IsDefaultMatchup\0"
    "IsRequestingSwitch\0"
    "IsLinkedToOtherActor\0"
    "IsLinkedToBall\0"
    "IsHelping\0"
    "ForcedSwitch\0"
    "HasBall\0"
    "IsScreening\0",
    76, 4, C, k_MATCHUP_PLAYER_INFOMembers);

R::ARRAY kA_k_DEF_PLAY_STATE_0[] = {Dim(5)};
R::ARRAY kA_k_DEF_PLAY_STATE_1[] = {Dim(5)};
R::ARRAY kA_k_DEF_PLAY_STATE_2[] = {Dim(5)};
R::MEMBER k_DEF_PLAY_STATEMembers[] = {
    Member("playerData", "DEF_PLAYER_DATA", 0, 128, R::STRUCT, PUBLIC | ALIGN(4), kA_k_DEF_PLAY_STATE_0, 1),
    Member("matchupData", "DEF_MATCHUP_DATA", 640, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_k_DEF_PLAY_STATE_1, 1),
    Member("pickupPoint", "PICKUP_POINT", 660, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("setFlags", "u32", 664, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("doubleTeamer", "AI_PLAYER", 672, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("doubleTeamTarget", "AI_PLAYER", 680, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("doubleRotater", "AI_PLAYER", 688, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("requestedDoubler", "AI_PLAYER", 696, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("implicitDoubleTeamQueryTime", "float", 704, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("doubleTeamQueryTime", "float", 708, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("nextPostupCheck", "float", 712, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("doubleState", "DEF_DOUBLE_TEAM_STATE", 716, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("doubleContext", "DEF_DOUBLE_TEAM_CONTEXT", 720, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("stealCheckTimer", "float", 724, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastHalfcourtStealTime", "float", 728, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_k_DEF_PLAY_STATE_2, 1),
    Member("LastPickNearbyTime", "float", 748, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("intentionalFouler", "AI_PLAYER", 752, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("isWarp", "bool32", 760, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("iceScreener", "AI_PLAYER", 768, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("iceIsValid", "bool32", 776, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEF_PLAY_STATE = Type(
    "DEF_PLAY_STATE\0"
    "playerData\0"
    "matchupData\0"
    "pickupPoint\0"
    "setFlags\0"
    "AI_PLAYER\0"
    "doubleTeamer\0"
    "AI_PLAYER\0"
    "doubleTeamTarget\0"
    "AI_PLAYER\0"
    "doubleRotater\0"
    "AI_PLAYER\0"
    "requestedDoubler\0"
    "implicitDoubleTeamQueryTime\0"
    "doubleTeamQueryTime\0"
    "nextPostupCheck\0"
    "doubleState\0"
    "doubleContext\0"
    "stealCheckTimer\0"
    "lastHalfcourtStealTime\0"
    "LastPickNearbyTime\0"
    "AI_PLAYER\0"
    "intentionalFouler\0"
    "isWarp\0"
    "AI_PLAYER\0"
    "iceScreener\0"
    "iceIsValid\0",
    784, 16, C | H, k_DEF_PLAY_STATEMembers);

R::MEMBER k_DEF_PLAYER_DATAMembers[] = {
    Member("desiredPosition", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("helpPos", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("defaultPosition", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("perceivedBallHandler", "AI_PLAYER", 48, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("lastMatchup", "AI_PLAYER", 56, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("switchedOnScreen", "AI_PLAYER", 64, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("ballPressure", "ONBALL_PRESSURE", 72, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("helpStrength", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeCloselyGuarded", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("switchManTimer", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("forcedSwitchTimer", "float", 88, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastSwitchTime", "float", 92, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timePlayingAggressive", "float", 96, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("cacheTime", "float", 100, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("fronting", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("posAngleOffset", "bool32", 108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isDoubling", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("helpInPaint", "bool32", 116, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("helpPosValid", "bool32", 120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("tooFarToHelp", "bool32", 124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEF_PLAYER_DATA = Type(
    "DEF_PLAYER_DATA\0"
    "desiredPosition\0"
    "helpPos\0"
    "defaultPosition\0"
    "AI_PLAYER\0"
    "perceivedBallHandler\0"
    "AI_PLAYER\0"
    "lastMatchup\0"
    "AI_PLAYER\0"
    "switchedOnScreen\0"
    "ballPressure\0"
    "helpStrength\0"
    "timeCloselyGuarded\0"
    "switchManTimer\0"
    "forcedSwitchTimer\0"
    "lastSwitchTime\0"
    "timePlayingAggressive\0"
    "cacheTime\0"
    "fronting\0"
    "posAngleOffset\0"
    "isDoubling\0"
    "helpInPaint\0"
    "helpPosValid\0"
    "tooFarToHelp\0",
    128, 16, C | H, k_DEF_PLAYER_DATAMembers);

R::MEMBER k_DEF_MATCHUP_DATAMembers[] = {
    Member("basketRange", "DEF_BASKET_RANGE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("pickedUp", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("canFront", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("canDeny", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 5)),
    Member("belowFTLine", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 6)),
    Member("posX", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEF_MATCHUP_DATA = Type(
    "DEF_MATCHUP_DATA\0"
    "basketRange\0"
    "pickedUp\0"
    "canFront\0"
    "canDeny\0"
    "belowFTLine\0"
    "posX\0",
    4, 4, C, k_DEF_MATCHUP_DATAMembers);

R::MEMBER k_DEF_PLAYER_HELPMembers[] = {
    Member("helpTarget", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("helpState", "HELP_STATE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("helpZone", "DEF_HELP_ZONE", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("trueZone", "DEF_HELP_ZONE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("helpTargetLocation", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEF_PLAYER_HELP = Type(
    "DEF_PLAYER_HELP\0"
    "AI_PLAYER\0"
    "helpTarget\0"
    "helpState\0"
    "helpZone\0"
    "trueZone\0"
    "helpTargetLocation\0",
    48, 16, C | H, k_DEF_PLAYER_HELPMembers);

R::ARRAY kA_k_DEFENSE_INFO_0[] = {Dim(3, "DEFENSE_STATE")};
R::ARRAY kA_k_DEFENSE_INFO_1[] = {Dim(9, "AI_DEFENSE_TARGET_ID")};
R::ARRAY kA_k_DEFENSE_INFO_2[] = {Dim(9, "AI_DEFENSE_TARGET_ID"), Dim(9, "AI_DEFENSE_TARGET_ID")};
R::MEMBER k_DEFENSE_INFOMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("StateData", "MVS_MOTION_STATE_DATA", 8, 48, R::STRUCT, PUBLIC | ALIGN(3), kA_k_DEFENSE_INFO_0, 1),
    Member("Target", "DEFENSE_TARGET_OBJECT", 152, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_k_DEFENSE_INFO_1, 1),
    Member("VectorList", "float<4>", 224, 16, R::STRUCT, PUBLIC | ALIGN(4), kA_k_DEFENSE_INFO_2, 2),
    Member("DistanceList", "float", 1520, 4, R::FLOAT, PUBLIC | PTR(2) | ALIGN(3)),
    Member("DirectionList", "angle", 1528, 4, R::STRUCT, PUBLIC | PTR(2) | ALIGN(3)),
    Member("Params", "DEFENSE_INFO::PARAMETERS", 1536, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CachedData", "DEFENSE_INFO::CACHED_DATA", 1568, 32, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("DefaultPosition", "float<4>", 1600, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("PositionNode", "MVS_MOTION_NODE_DATA", 1616, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("PositionFlags", "u64", 1624, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("ForcedModelMask", "u64", 1632, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("ForcedExcludeModelMask", "u64", 1640, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("StopCooldown", "float", 1648, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StateTimer", "float", 1652, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LockTime", "float", 1656, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Pressure", "float", 1660, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MagnitdueType", "AI_DEFENSE_MAGNITUDE_TYPE", 1664, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MovementDataDistance", "float", 1668, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("WaitTimer", "float", 1672, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PreHedgeRatio", "float", 1676, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StickPress", "float", 1680, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StickDir", "angle", 1684, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SteeringOffset", "int", 1688, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Flags", "u32", 1692, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UpdateHandle", "u32", 1696, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_INFO = Type(
    "DEFENSE_INFO\0"
    "StateData\0"
    "DEFENSE_TARGET_OBJECT\0"
    "Target\0"
    "VectorList\0"
    "DistanceList\0"
    "angle\0"
    "DirectionList\0"
    "Params\0"
    "CachedData\0"
    "DefaultPosition\0"
    "MVS_MOTION_NODE_DATA\0"
    "PositionNode\0"
    "PositionFlags\0"
    "ForcedModelMask\0"
    "ForcedExcludeModelMask\0"
    "StopCooldown\0"
    "StateTimer\0"
    "LockTime\0"
    "Pressure\0"
    "MagnitdueType\0"
    "MovementDataDistance\0"
    "WaitTimer\0"
    "PreHedgeRatio\0"
    "StickPress\0"
    "StickDir\0"
    "SteeringOffset\0"
    "Flags\0"
    "UpdateHandle\0",
    1712, 16, C | P | D | H, k_DEFENSE_INFOMembers);

R::MEMBER k_DEFENSE_INFO__PARAMETERSMembers[] = {
    Member("LaneDistance", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AttackMagnitude", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AttackBallMagnitude", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OutOfPosition", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AngleOffLane", "angle", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_INFO__PARAMETERS = Type(
    "DEFENSE_INFO::PARAMETERS\0"
    "LaneDistance\0"
    "AttackMagnitude\0"
    "AttackBallMagnitude\0"
    "OutOfPosition\0"
    "AngleOffLane\0",
    20, 4, C, k_DEFENSE_INFO__PARAMETERSMembers);

R::MEMBER k_DEFENSE_INFO__CACHED_DATAMembers[] = {
    Member("Location", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("TargetAngle", "angle", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TargetMode", "MVS_ACTOR_FACING_MODE", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Destination", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_INFO__CACHED_DATA = Type(
    "DEFENSE_INFO::CACHED_DATA\0"
    "Location\0"
    "TargetAngle\0"
    "TargetMode\0"
    "Destination\0",
    32, 16, C, k_DEFENSE_INFO__CACHED_DATAMembers);

R::MEMBER k_AI_TARGET_OBJECTMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("Flags", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TARGET_OBJECT = Type(
    "AI_TARGET_OBJECT\0"
    "Flags\0",
    16, 8, P | D | H, k_AI_TARGET_OBJECTMembers);

// The targets take their layout from the classes: each registers its bases and its own members.
R::MEMBER k_DEFENSE_TARGET_OBJECTMembers[] = {
    XQR_BASE("AI_TARGET_OBJECT", DEFENSE_TARGET_OBJECT, AI_TARGET_OBJECT),
    Member("Zone", "DEF_HELP_ZONE", XQR_AT(DEFENSE_TARGET_OBJECT, Zone), 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("__pad0", "u32", XQR_AT(DEFENSE_TARGET_OBJECT, Pad0), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("CheckPointFlags", "u64", XQR_AT(DEFENSE_TARGET_OBJECT, CheckPointFlags), 8, R::INT,
           UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_TARGET_OBJECT = Type(
    "DEFENSE_TARGET_OBJECT\0"
    "Zone\0"
    "__pad0\0"
    "CheckPointFlags\0",
    sizeof(DEFENSE_TARGET_OBJECT), alignof(DEFENSE_TARGET_OBJECT), P | D | H, k_DEFENSE_TARGET_OBJECTMembers);

R::MEMBER k_DEFENSE_LOCATION_TARGETMembers[] = {
    XQR_BASE("DEFENSE_TARGET_OBJECT", DEFENSE_LOCATION_TARGET, DEFENSE_TARGET_OBJECT),
    Member("Location", "float<4>", XQR_AT(DEFENSE_LOCATION_TARGET, Location), 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_LOCATION_TARGET = Type(
    "DEFENSE_LOCATION_TARGET\0"
    "Location\0",
    sizeof(DEFENSE_LOCATION_TARGET), alignof(DEFENSE_LOCATION_TARGET), C | P | D | H, k_DEFENSE_LOCATION_TARGETMembers,
    &ConstructInPlace<DEFENSE_LOCATION_TARGET>);

R::MEMBER k_DEFENSE_PROP_TARGETMembers[] = {
    XQR_BASE("DEFENSE_TARGET_OBJECT", DEFENSE_PROP_TARGET, DEFENSE_TARGET_OBJECT),
    Member("Prop", "PHYSICS_BODY", XQR_AT(DEFENSE_PROP_TARGET, Prop), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_PROP_TARGET = Type(
    "DEFENSE_PROP_TARGET\0"
    "PHYSICS_BODY\0"
    "Prop\0",
    sizeof(DEFENSE_PROP_TARGET), alignof(DEFENSE_PROP_TARGET), C | P | D | H, k_DEFENSE_PROP_TARGETMembers,
    &ConstructInPlace<DEFENSE_PROP_TARGET>);

R::MEMBER k_DEFENSE_ACTOR_TARGETMembers[] = {
    XQR_BASE("DEFENSE_TARGET_OBJECT", DEFENSE_ACTOR_TARGET, DEFENSE_TARGET_OBJECT),
    Member("Actor", "AI_QLX_ACTOR", XQR_AT(DEFENSE_ACTOR_TARGET, Actor), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("NextSpeedState", "MVS_SPEED_STATE", XQR_AT(DEFENSE_ACTOR_TARGET, NextSpeedState), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastSpeedState", "MVS_SPEED_STATE", XQR_AT(DEFENSE_ACTOR_TARGET, LastSpeedState), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CachedVelocity", "float<4>", XQR_AT(DEFENSE_ACTOR_TARGET, CachedVelocity), 16, R::STRUCT,
           PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_ACTOR_TARGET = Type(
    "DEFENSE_ACTOR_TARGET\0"
    "AI_QLX_ACTOR\0"
    "Actor\0"
    "NextSpeedState\0"
    "LastSpeedState\0"
    "CachedVelocity\0",
    sizeof(DEFENSE_ACTOR_TARGET), alignof(DEFENSE_ACTOR_TARGET), C | P | D | H, k_DEFENSE_ACTOR_TARGETMembers,
    &ConstructInPlace<DEFENSE_ACTOR_TARGET>);

R::MEMBER k_DEFENSE_DEFENDER_TARGETMembers[] = {
    XQR_BASE("DEFENSE_ACTOR_TARGET", DEFENSE_DEFENDER_TARGET, DEFENSE_ACTOR_TARGET),
    Member("MutableActor", "AI_PLAYER", XQR_AT(DEFENSE_DEFENDER_TARGET, MutableActor), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_DEFENDER_TARGET = Type(
    "DEFENSE_DEFENDER_TARGET\0"
    "AI_PLAYER\0"
    "MutableActor\0",
    sizeof(DEFENSE_DEFENDER_TARGET), alignof(DEFENSE_DEFENDER_TARGET), P | D | H, k_DEFENSE_DEFENDER_TARGETMembers);

R::ARRAY kA_DEFENSE_COMBO_ACTOR_TARGET_0[] = {Dim(2, "DEFENSE_COMBO_ACTOR_TARGET::STATE")};
R::MEMBER k_DEFENSE_COMBO_ACTOR_TARGETMembers[] = {
    XQR_BASE("DEFENSE_ACTOR_TARGET", DEFENSE_COMBO_ACTOR_TARGET, DEFENSE_ACTOR_TARGET),
    Member("ComboActor", "AI_QLX_ACTOR", XQR_AT(DEFENSE_COMBO_ACTOR_TARGET, ComboActor), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3), kA_DEFENSE_COMBO_ACTOR_TARGET_0, 1),
    Member("Ratio", "float", XQR_AT(DEFENSE_COMBO_ACTOR_TARGET, Ratio), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LookAhead", "float", XQR_AT(DEFENSE_COMBO_ACTOR_TARGET, LookAhead), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("State", "DEFENSE_COMBO_ACTOR_TARGET::STATE", XQR_AT(DEFENSE_COMBO_ACTOR_TARGET, State), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RatioFunction", "float", XQR_AT(DEFENSE_COMBO_ACTOR_TARGET, RatioFunction), 4, R::FLOAT,
           PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_COMBO_ACTOR_TARGET = Type(
    "DEFENSE_COMBO_ACTOR_TARGET\0"
    "AI_QLX_ACTOR\0"
    "ComboActor\0"
    "Ratio\0"
    "LookAhead\0"
    "State\0"
    "RatioFunction\0",
    sizeof(DEFENSE_COMBO_ACTOR_TARGET), alignof(DEFENSE_COMBO_ACTOR_TARGET), C | P | D | H,
    k_DEFENSE_COMBO_ACTOR_TARGETMembers, &ConstructInPlace<DEFENSE_COMBO_ACTOR_TARGET>);

R::MEMBER k_DEFENSE_HELP_TARGETMembers[] = {
    XQR_BASE("DEFENSE_COMBO_ACTOR_TARGET", DEFENSE_HELP_TARGET, DEFENSE_COMBO_ACTOR_TARGET),
    Member("AlignLocationWithActor0", "bool32", XQR_AT(DEFENSE_HELP_TARGET, AlignLocationWithActor0), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_HELP_TARGET = Type(
    "DEFENSE_HELP_TARGET\0"
    "AlignLocationWithActor0\0",
    sizeof(DEFENSE_HELP_TARGET), alignof(DEFENSE_HELP_TARGET), C | P | D | H, k_DEFENSE_HELP_TARGETMembers,
    &DEFENSE_HELP_TARGET_Construct);

R::MEMBER k_DEFENSE_DIRECTIVE_BASEMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_DIRECTIVE_BASE =
    Type("DEFENSE_DIRECTIVE_BASE\0", 8, 8, P | D | H, k_DEFENSE_DIRECTIVE_BASEMembers);

// Directives and filters that hold nothing of their own: the registration is the base part, and the
// construct-in-place entry stores the table pointer.
#define XQR_DATALESS(CLASS, BASE)                                    \
    R::MEMBER k_##CLASS##Members[] = {XQR_BASE(#BASE, CLASS, BASE)}; \
    XQREFLECTION_TYPE_REGISTRATION k_##CLASS =                       \
        Type(#CLASS "\0", sizeof(CLASS), alignof(CLASS), C | P | D | H, k_##CLASS##Members, &ConstructInPlace<CLASS>)

XQR_DATALESS(DEFENSE_CUSTOM_DIRECTIVE, DEFENSE_DIRECTIVE_BASE);
XQR_DATALESS(DEFENSE_IGNORE_DIRECTIVE, DEFENSE_DIRECTIVE_BASE);
XQR_DATALESS(DEFENSE_LEGACY_DIRECTIVE, DEFENSE_DIRECTIVE_BASE);
XQR_DATALESS(DEFENSE_TETHERED_DIRECTIVE, DEFENSE_DIRECTIVE_BASE);
XQR_DATALESS(DEFENSE_SMOTHER_DIRECTIVE, DEFENSE_CUSTOM_DIRECTIVE);
XQR_DATALESS(DEFENSE_POSITION_ACTION_FILTER, CCH_ACTION_INDEX_FILTER);
XQR_DATALESS(DEFENSE_POSITION_ACTION_ROLE_FILTER, DEFENSE_POSITION_ACTION_FILTER);
XQR_DATALESS(DEFENSE_POSITION_TAG_FILTER, DEFENSE_POSITION_ACTION_FILTER);
XQR_DATALESS(DEFENSE_POSITION_ALERT_FILTER, CCH_ADAPTIVE_ALERT_PRIORITY_FILTER);
XQR_DATALESS(DEFENSE_POSITION_PICKUP_FILTER, MVS_MOTION_FILTER);
XQR_DATALESS(DEFENSE_DIRECTIVE_ALERT_ID_FILTER, CCH_ADAPTIVE_ALERT_PRIORITY_FILTER);
XQR_DATALESS(DEFENSE_DIRECTIVE_ACTION_ID_FILTER, MVS_MOTION_FILTER);
XQR_DATALESS(DEFENSE_DIRECTIVE_CONTEXT_FILTER, MVS_MOTION_FILTER);
XQR_DATALESS(DEFENSE_DIRECTIVE_PERSISTENCE_FILTER, MVS_MOTION_FILTER);

XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_DIRECTIVE_USER_DATA =
    EmptyType("DEFENSE_DIRECTIVE_USER_DATA\0", sizeof(::DEFENSE_DIRECTIVE_USER_DATA),
              alignof(::DEFENSE_DIRECTIVE_USER_DATA), P | D | H);

R::ARRAY kA_DEF_HELP_SEQUENCE_0[] = {Dim(5, "DEF_HELP_ROLE")};
R::MEMBER k_DEF_HELP_SEQUENCEMembers[] = {
    Member("player", "DEF_HELP_ZONE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2), kA_DEF_HELP_SEQUENCE_0, 1),
    Member("flags", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("helpModel", "MVS_MOTION_MODEL_TABLE_DATA", 32, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("helpRing", "MVS_MOTION_RING_DATA", 40, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("helpNode", "MVS_MOTION_NODE_DATA", 48, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("rotateNode", "MVS_MOTION_NODE_DATA", 56, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("helpType", "DEF_HELP_TYPE", 64, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEF_HELP_SEQUENCE = Type(
    "DEF_HELP_SEQUENCE\0"
    "player\0"
    "flags\0"
    "MVS_MOTION_MODEL_TABLE_DATA\0"
    "helpModel\0"
    "MVS_MOTION_RING_DATA\0"
    "helpRing\0"
    "MVS_MOTION_NODE_DATA\0"
    "helpNode\0"
    "MVS_MOTION_NODE_DATA\0"
    "rotateNode\0"
    "helpType\0",
    72, 8, C | H, k_DEF_HELP_SEQUENCEMembers);

R::ARRAY kA_DEF_HELP_DATA_0[] = {Dim(10, "DEF_HELP_ZONE")};
R::ARRAY kA_DEF_HELP_DATA_1[] = {Dim(10, "DEF_HELP_ZONE")};
R::ARRAY kA_DEF_HELP_DATA_2[] = {Dim(6, "AI_PLAYER_POSITION")};
R::ARRAY kA_DEF_HELP_DATA_3[] = {Dim(6, "AI_PLAYER_POSITION")};
R::MEMBER k_DEF_HELP_DATAMembers[] = {
    Member("DefenderList", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_DEF_HELP_DATA_0, 1),
    Member("HelpGrade", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_DEF_HELP_DATA_1, 1),
    Member("Ballhandler", "AI_PLAYER", 120, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("PlaySideSign", "float", 128, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BallHelpZone", "DEF_HELP_ZONE", 132, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HelpZoneMask", "uint", 136, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DriveHelpType", "DEF_HELP_TYPE", 140, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DriveThreat", "float", 144, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScoringThreat", "float", 148, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StopTimer", "float", 152, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_DEF_HELP_DATA_2, 1),
    Member("DefaultState", "DEFENSE_HELP_STATE", 176, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CurrentState", "DEFENSE_HELP_STATE", 184, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("OffenderZone", "DEF_HELP_ZONE", 192, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2), kA_DEF_HELP_DATA_3, 1),
    Member("IsHighInZone", "bool32", 216, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEF_HELP_DATA = Type(
    "DEF_HELP_DATA\0"
    "AI_PLAYER\0"
    "DefenderList\0"
    "HelpGrade\0"
    "AI_PLAYER\0"
    "Ballhandler\0"
    "PlaySideSign\0"
    "BallHelpZone\0"
    "HelpZoneMask\0"
    "DriveHelpType\0"
    "DriveThreat\0"
    "ScoringThreat\0"
    "StopTimer\0"
    "DEFENSE_HELP_STATE\0"
    "DefaultState\0"
    "DEFENSE_HELP_STATE\0"
    "CurrentState\0"
    "OffenderZone\0"
    "IsHighInZone\0",
    224, 8, C | H, k_DEF_HELP_DATAMembers);

R::ARRAY kA_DEFENSE_HELP_SYSTEM_0[] = {Dim(9, "DEF_HELP_TYPE")};
R::MEMBER k_DEFENSE_HELP_SYSTEMMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("Team", "AI_TEAM", 8, 400, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Data", "DEF_HELP_DATA", 16, 224, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Cache", "DEFENSE_HELP_SYSTEM::SEQUENCE_CACHE_ENTRY", 240, 80, R::STRUCT, PUBLIC | ALIGN(3),
           kA_DEFENSE_HELP_SYSTEM_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_HELP_SYSTEM = Type(
    "DEFENSE_HELP_SYSTEM\0"
    "AI_TEAM\0"
    "Team\0"
    "Data\0"
    "Cache\0",
    960, 8, C | P | D | H, k_DEFENSE_HELP_SYSTEMMembers);

R::MEMBER k_DEFENSE_HELP_SYSTEM__SEQUENCE_CACHE_ENTRYMembers[] = {
    Member("Sequence", "DEF_HELP_SEQUENCE", 0, 72, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("IsValid", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_HELP_SYSTEM__SEQUENCE_CACHE_ENTRY = Type(
    "DEFENSE_HELP_SYSTEM::SEQUENCE_CACHE_ENTRY\0"
    "Sequence\0"
    "IsValid\0",
    80, 8, C | H, k_DEFENSE_HELP_SYSTEM__SEQUENCE_CACHE_ENTRYMembers);

R::ARRAY kA_k_DEFENSE_HELP_STATE_0[] = {Dim(10, "DEF_HELP_ZONE")};
R::ARRAY kA_k_DEFENSE_HELP_STATE_1[] = {Dim(5, "DEF_HELP_ROLE")};
R::MEMBER k_DEFENSE_HELP_STATEMembers[] = {
    Base("BEHAVIOR_EVENT_SUBSCRIBER", 0, 8),
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 8, 8),
    Base("AI_CHECKPOINTABLE", 16, 0),
    Member("Sequence", "DEF_HELP_SEQUENCE", 16, 72, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("PlayerZoneList", "AI_PLAYER", 88, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3),
           kA_k_DEFENSE_HELP_STATE_0, 1),
    Member("PlayerList", "AI_PLAYER", 168, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_k_DEFENSE_HELP_STATE_1, 1),
    Member("Team", "AI_TEAM", 208, 400, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Timer", "float", 216, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Ballhandler", "AI_PLAYER", 224, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("State", "DEFENSE_HELP_STATE::STATE", 232, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RegisteredPlayer", "AI_PLAYER", 240, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("InitialZone", "DEF_HELP_ZONE", 248, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefaultPositionFlag", "u64", 256, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("DefaultModelData", "MVS_MOTION_MODEL_DATA", 264, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("PositionModelData", "MVS_MOTION_MODEL_DATA", 272, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_HELP_STATE = Type(
    "DEFENSE_HELP_STATE\0"
    "Sequence\0"
    "AI_PLAYER\0"
    "PlayerZoneList\0"
    "AI_PLAYER\0"
    "PlayerList\0"
    "AI_TEAM\0"
    "Team\0"
    "Timer\0"
    "AI_PLAYER\0"
    "Ballhandler\0"
    "State\0"
    "AI_PLAYER\0"
    "RegisteredPlayer\0"
    "InitialZone\0"
    "DefaultPositionFlag\0"
    "MVS_MOTION_MODEL_DATA\0"
    "DefaultModelData\0"
    "MVS_MOTION_MODEL_DATA\0"
    "PositionModelData\0",
    280, 8, P | D | H, k_DEFENSE_HELP_STATEMembers);

R::ARRAY kA_k_DEFENSE_ACTION_MONITOR_0[] = {Dim(6, "AI_PLAYER_POSITION")};
R::MEMBER k_DEFENSE_ACTION_MONITORMembers[] = {
    XQR_BASE("AI_DYNAMICALLY_ALLOCATED_OBJECT", ::DEFENSE_ACTION_MONITOR, ::AI_DYNAMICALLY_ALLOCATED_OBJECT),
    XQR_BASE("AI_CHECKPOINTABLE", ::DEFENSE_ACTION_MONITOR, ::AI_CHECKPOINTABLE),
    Member("ActionList", "DEFENSE_ACTION_MONITOR::ACTION_DATA", XQR_AT(::DEFENSE_ACTION_MONITOR, ActionList), 24,
           R::STRUCT, PUBLIC | ALIGN(3), kA_k_DEFENSE_ACTION_MONITOR_0, 1),
    Member("Team", "AI_TEAM", XQR_AT(::DEFENSE_ACTION_MONITOR, Team), 400, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_ACTION_MONITOR = Type(
    "DEFENSE_ACTION_MONITOR\0"
    "ActionList\0"
    "AI_TEAM\0"
    "Team\0",
    sizeof(::DEFENSE_ACTION_MONITOR), alignof(::DEFENSE_ACTION_MONITOR), C | P | D | H, k_DEFENSE_ACTION_MONITORMembers,
    &ConstructInPlace<::DEFENSE_ACTION_MONITOR>);

R::ARRAY kA_k_DEFENSE_ACTION_MONITOR__ACTION_DATA_0[] = {Dim(2, "DEFENSE_ACTION_MONITOR::PLAYER_ROLE")};
R::MEMBER k_DEFENSE_ACTION_MONITOR__ACTION_DATAMembers[] = {
    Member("Player", "AI_PLAYER", XQR_AT(::DEFENSE_ACTION_MONITOR::ACTION_DATA, Player), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3), kA_k_DEFENSE_ACTION_MONITOR__ACTION_DATA_0, 1),
    Member("Event", "DEFENSE_ACTION_EVENT", XQR_AT(::DEFENSE_ACTION_MONITOR::ACTION_DATA, Event), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartTime", "float", XQR_AT(::DEFENSE_ACTION_MONITOR::ACTION_DATA, StartTime), 4, R::FLOAT,
           PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_ACTION_MONITOR__ACTION_DATA = Type(
    "DEFENSE_ACTION_MONITOR::ACTION_DATA\0"
    "AI_PLAYER\0"
    "Player\0"
    "Event\0"
    "StartTime\0",
    sizeof(::DEFENSE_ACTION_MONITOR::ACTION_DATA), alignof(::DEFENSE_ACTION_MONITOR::ACTION_DATA), C | H,
    k_DEFENSE_ACTION_MONITOR__ACTION_DATAMembers);

R::MEMBER k_CCH_ACTION_INDEX_FILTERMembers[] = {
    XQR_BASE("CCH_ACTION_ID_BASE_FILTER", ::CCH_ACTION_INDEX_FILTER, ::CCH_ACTION_ID_BASE_FILTER),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ACTION_INDEX_FILTER =
    Type("CCH_ACTION_INDEX_FILTER\0", sizeof(::CCH_ACTION_INDEX_FILTER), alignof(::CCH_ACTION_INDEX_FILTER),
         P | D | H, k_CCH_ACTION_INDEX_FILTERMembers);

R::MEMBER k_CCH_ADAPTIVE_ALERT_BASE_FILTERMembers[] = {
    XQR_BASE("MVS_MOTION_FILTER", ::CCH_ADAPTIVE_ALERT_BASE_FILTER, ::MVS_MOTION_FILTER),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE_ALERT_BASE_FILTER =
    Type("CCH_ADAPTIVE_ALERT_BASE_FILTER\0", sizeof(::CCH_ADAPTIVE_ALERT_BASE_FILTER),
         alignof(::CCH_ADAPTIVE_ALERT_BASE_FILTER), P | D | H, k_CCH_ADAPTIVE_ALERT_BASE_FILTERMembers);

R::MEMBER k_CCH_ADAPTIVE_ALERT_PRIORITY_FILTERMembers[] = {
    XQR_BASE("CCH_ADAPTIVE_ALERT_BASE_FILTER", ::CCH_ADAPTIVE_ALERT_PRIORITY_FILTER, ::CCH_ADAPTIVE_ALERT_BASE_FILTER),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE_ALERT_PRIORITY_FILTER =
    Type("CCH_ADAPTIVE_ALERT_PRIORITY_FILTER\0", sizeof(::CCH_ADAPTIVE_ALERT_PRIORITY_FILTER),
         alignof(::CCH_ADAPTIVE_ALERT_PRIORITY_FILTER), P | D | H, k_CCH_ADAPTIVE_ALERT_PRIORITY_FILTERMembers);

R::MEMBER k_DEFENSE_HELP_OVERRIDE_FILTERMembers[] = {
    XQR_BASE("MVS_MOTION_FILTER", ::DEFENSE_HELP_OVERRIDE_FILTER, ::MVS_MOTION_FILTER),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_HELP_OVERRIDE_FILTER = Type(
    "DEFENSE_HELP_OVERRIDE_FILTER\0", sizeof(::DEFENSE_HELP_OVERRIDE_FILTER), alignof(::DEFENSE_HELP_OVERRIDE_FILTER),
    C | P | D | H, k_DEFENSE_HELP_OVERRIDE_FILTERMembers, &ConstructInPlace<::DEFENSE_HELP_OVERRIDE_FILTER>);

R::ARRAY kA_DEFENSE_TRANSITION_DATA_0[] = {Dim(5)};
R::ARRAY kA_DEFENSE_TRANSITION_DATA_1[] = {Dim(5)};
R::ARRAY kA_DEFENSE_TRANSITION_DATA_2[] = {Dim(5)};
R::ARRAY kA_DEFENSE_TRANSITION_DATA_3[] = {Dim(5)};
R::ARRAY kA_DEFENSE_TRANSITION_DATA_4[] = {Dim(5)};
R::ARRAY kA_DEFENSE_TRANSITION_DATA_5[] = {Dim(6, "AI_PLAYER_POSITION")};
R::ARRAY kA_DEFENSE_TRANSITION_DATA_6[] = {Dim(6, "AI_PLAYER_POSITION")};
R::MEMBER k_DEFENSE_TRANSITION_DATAMembers[] = {
    XQR_BASE("AI_DYNAMICALLY_ALLOCATED_OBJECT", ::DEFENSE_TRANSITION_DATA, ::AI_DYNAMICALLY_ALLOCATED_OBJECT),
    XQR_BASE("AI_CHECKPOINTABLE", ::DEFENSE_TRANSITION_DATA, ::AI_CHECKPOINTABLE),
    Member("OffenseSort", "MTH_SORT_PLAYER", XQR_AT(::DEFENSE_TRANSITION_DATA, OffenseSort), 16, R::STRUCT,
           PUBLIC | ALIGN(3), kA_DEFENSE_TRANSITION_DATA_0, 1),
    Member("DefenseSort", "MTH_SORT_PLAYER", XQR_AT(::DEFENSE_TRANSITION_DATA, DefenseSort), 16, R::STRUCT,
           PUBLIC | ALIGN(3), kA_DEFENSE_TRANSITION_DATA_1, 1),
    Member("NonBallhandler", "AI_PLAYER", XQR_AT(::DEFENSE_TRANSITION_DATA, NonBallhandler), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3), kA_DEFENSE_TRANSITION_DATA_2, 1),
    Member("Team", "AI_TEAM", XQR_AT(::DEFENSE_TRANSITION_DATA, Team), 400, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Anchor", "AI_PLAYER", XQR_AT(::DEFENSE_TRANSITION_DATA, Anchor), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Stopper", "AI_PLAYER", XQR_AT(::DEFENSE_TRANSITION_DATA, Stopper), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Ballhandler", "AI_PLAYER", XQR_AT(::DEFENSE_TRANSITION_DATA, Ballhandler), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("DeepestPlayer", "AI_PLAYER", XQR_AT(::DEFENSE_TRANSITION_DATA, DeepestPlayer), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("LockTimeReset", "float", XQR_AT(::DEFENSE_TRANSITION_DATA, LockTimeReset), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HustleJogTime", "float", XQR_AT(::DEFENSE_TRANSITION_DATA, HustleJogTime), 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_DEFENSE_TRANSITION_DATA_3, 1),
    Member("HustleTurboTime", "float", XQR_AT(::DEFENSE_TRANSITION_DATA, HustleTurboTime), 4, R::FLOAT,
           PUBLIC | ALIGN(2), kA_DEFENSE_TRANSITION_DATA_4, 1),
    Member("OffenderIndex", "int", XQR_AT(::DEFENSE_TRANSITION_DATA, OffenderIndex), 4, R::INT, PUBLIC | ALIGN(2),
           kA_DEFENSE_TRANSITION_DATA_5, 1),
    Member("DefenderIndex", "int", XQR_AT(::DEFENSE_TRANSITION_DATA, DefenderIndex), 4, R::INT, PUBLIC | ALIGN(2),
           kA_DEFENSE_TRANSITION_DATA_6, 1),
    Member("BallAdvanceZ", "float", XQR_AT(::DEFENSE_TRANSITION_DATA, BallAdvanceZ), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BallAdvanceTime", "float", XQR_AT(::DEFENSE_TRANSITION_DATA, BallAdvanceTime), 4, R::FLOAT,
           PUBLIC | ALIGN(2)),
    Member("StopperAnchorExchangeTime", "float", XQR_AT(::DEFENSE_TRANSITION_DATA, StopperAnchorExchangeTime), 4,
           R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Active", "bool32", XQR_AT(::DEFENSE_TRANSITION_DATA, Active), 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UpdateEvent", "DEFENSE_TRANSITION_DATA::UPDATE_EVENT", XQR_AT(::DEFENSE_TRANSITION_DATA, UpdateEvent), 4,
           R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("State", "DEFENSE_TRANSITION_DATA::STATE", XQR_AT(::DEFENSE_TRANSITION_DATA, State), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AdvancementState", "DEFENSE_TRANSITION_DATA::ADVANCEMENT_STATE",
           XQR_AT(::DEFENSE_TRANSITION_DATA, AdvancementState), 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AdvantageState", "DEFENSE_TRANSITION_DATA::ADVANTAGE_STATE",
           XQR_AT(::DEFENSE_TRANSITION_DATA, AdvantageState), 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastAdvantageState", "DEFENSE_TRANSITION_DATA::ADVANTAGE_STATE",
           XQR_AT(::DEFENSE_TRANSITION_DATA, LastAdvantageState), 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_TRANSITION_DATA = Type(
    "DEFENSE_TRANSITION_DATA\0"
    "OffenseSort\0"
    "DefenseSort\0"
    "AI_PLAYER\0"
    "NonBallhandler\0"
    "AI_TEAM\0"
    "Team\0"
    "AI_PLAYER\0"
    "Anchor\0"
    "AI_PLAYER\0"
    "Stopper\0"
    "AI_PLAYER\0"
    "Ballhandler\0"
    "AI_PLAYER\0"
    "DeepestPlayer\0"
    "LockTimeReset\0"
    "HustleJogTime\0"
    "HustleTurboTime\0"
    "OffenderIndex\0"
    "DefenderIndex\0"
    "BallAdvanceZ\0"
    "BallAdvanceTime\0"
    "StopperAnchorExchangeTime\0"
    "Active\0"
    "UpdateEvent\0"
    "State\0"
    "AdvancementState\0"
    "AdvantageState\0"
    "LastAdvantageState\0",
    sizeof(::DEFENSE_TRANSITION_DATA), alignof(::DEFENSE_TRANSITION_DATA), C | P | D | H,
    k_DEFENSE_TRANSITION_DATAMembers, &ConstructInPlace<::DEFENSE_TRANSITION_DATA>);

R::ARRAY kA_FT_BOXOUT_COMPONENT_0[] = {Dim(2)};
R::MEMBER k_FT_BOXOUT_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("playerData", "FT_BOXOUT_DATA_PAIR", 64, 40, R::STRUCT, PUBLIC | ALIGN(3), kA_FT_BOXOUT_COMPONENT_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FT_BOXOUT_COMPONENT = Type(
    "FT_BOXOUT_COMPONENT\0"
    "playerData\0",
    144, 8, P | H, k_FT_BOXOUT_COMPONENTMembers);

R::MEMBER k_FT_BOXOUT_DATA_PAIRMembers[] = {
    Member("offense", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("defense", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("spline", "PLAYER_MOTION_SPLINE_DATA", 16, 24, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FT_BOXOUT_DATA_PAIR = Type(
    "FT_BOXOUT_DATA_PAIR\0"
    "AI_PLAYER\0"
    "offense\0"
    "AI_PLAYER\0"
    "defense\0"
    "spline\0",
    40, 8, C | H, k_FT_BOXOUT_DATA_PAIRMembers);

R::ARRAY kA_STEAL_ZONED_IN_RECORDER_0[] = {Dim(150)};
R::MEMBER k_STEAL_ZONED_IN_RECORDERMembers[] = {
    Member("BallHandler", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Defender", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("NextIndex", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("IsFull", "bool32", 20, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastDetermineTime", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TimeOfLastDetermineTime", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Locations", "STEAL_ZONED_IN_RECORDER::LOCATION", 32, 32, R::STRUCT, PUBLIC | ALIGN(4),
           kA_STEAL_ZONED_IN_RECORDER_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_STEAL_ZONED_IN_RECORDER = Type(
    "STEAL_ZONED_IN_RECORDER\0"
    "AI_PLAYER\0"
    "BallHandler\0"
    "AI_PLAYER\0"
    "Defender\0"
    "NextIndex\0"
    "IsFull\0"
    "LastDetermineTime\0"
    "TimeOfLastDetermineTime\0"
    "Locations\0",
    4832, 16, C | H, k_STEAL_ZONED_IN_RECORDERMembers);

R::MEMBER k_STEAL_ZONED_IN_RECORDER__LOCATIONMembers[] = {
    Member("Location", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Time", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STEAL_ZONED_IN_RECORDER__LOCATION = Type(
    "STEAL_ZONED_IN_RECORDER::LOCATION\0"
    "Location\0"
    "Time\0",
    32, 16, C, k_STEAL_ZONED_IN_RECORDER__LOCATIONMembers);

XQREFLECTION_TYPE_REGISTRATION k_SWAT_DATA_COMPONENT =
    EmptyType("SWAT_DATA_COMPONENT\0", sizeof(::SWAT_DATA_COMPONENT), alignof(::SWAT_DATA_COMPONENT), P | H);

XQREFLECTION_TYPE_REGISTRATION k_SWAT_DATA = EmptyType("SWAT_DATA\0", 0, 1, C | H);

R::ENUMVALUE k_DEF_SETValues[] = {Value("NONE", 0),
                                  Value("MAN_TO_MAN", 1),
                                  Value("ZONE_23", 2),
                                  Value("ZONE_212", 3),
                                  Value("ZONE_32", 4),
                                  Value("ZONE_122", 5),
                                  Value("ZONE_131", 6),
                                  Value("ZONE_113", 7),
                                  Value("ZONE_TRIANGLE2", 8),
                                  Value("MATCHUP_ZONE_23", 9),
                                  Value("MATCHUP_ZONE_131", 10),
                                  Value("HALF_MAN_PRESS", 11),
                                  Value("THREEQUARTER_MAN_PRESS", 12),
                                  Value("FULL_MAN_PRESS", 13),
                                  Value("HALF_MAN_TRAP", 14),
                                  Value("THREEQUARTER_MAN_TRAP", 15),
                                  Value("FULL_MAN_TRAP", 16),
                                  Value("ZONE_PRESS_221", 17),
                                  Value("ZONE_PRESS_1211", 18),
                                  Value("ZONE_PRESS_1211_FULL", 19),
                                  Value("TRANSITION", 20),
                                  Value("PRACTICE", 21),
                                  Value("TWENTYONE", 22)};
XQREFLECTION_TYPE_REGISTRATION k_DEF_SET = Enum(
    "DEF_SET\0"
    "NONE\0"
    "MAN_TO_MAN\0"
    "ZONE_23\0"
    "ZONE_212\0"
    "ZONE_32\0"
    "ZONE_122\0"
    "ZONE_131\0"
    "ZONE_113\0"
    "ZONE_TRIANGLE2\0"
    "MATCHUP_ZONE_23\0"
    "MATCHUP_ZONE_131\0"
    "HALF_MAN_PRESS\0"
    "THREEQUARTER_MAN_PRESS\0"
    "FULL_MAN_PRESS\0"
    "HALF_MAN_TRAP\0"
    "THREEQUARTER_MAN_TRAP\0"
    "FULL_MAN_TRAP\0"
    "ZONE_PRESS_221\0"
    "ZONE_PRESS_1211\0"
    "ZONE_PRESS_1211_FULL\0"
    "TRANSITION\0"
    "PRACTICE\0"
    "TWENTYONE\0",
    4, k_DEF_SETValues);

R::ENUMVALUE k_PICKUP_POINTValues[] = {Value("PICKUP_STANDARD", 0), Value("PICKUP_SMOTHER", 1), Value("PICKUP_HALF", 2),
                                       Value("PICKUP_34", 3), Value("PICKUP_FULL", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PICKUP_POINT = Enum(
    "PICKUP_POINT\0"
    "PICKUP_STANDARD\0"
    "PICKUP_SMOTHER\0"
    "PICKUP_HALF\0"
    "PICKUP_34\0"
    "PICKUP_FULL\0",
    4, k_PICKUP_POINTValues);

R::ENUMVALUE k_DEF_TEAM_DATA__PLAYCALL_TYPEValues[] = {Value("HALFCOURT", 0), Value("FULLCOURT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DEF_TEAM_DATA__PLAYCALL_TYPE = Enum(
    "DEF_TEAM_DATA::PLAYCALL_TYPE\0"
    "HALFCOURT\0"
    "FULLCOURT\0",
    4, k_DEF_TEAM_DATA__PLAYCALL_TYPEValues);

R::ENUMVALUE k_MATCHUP_APPROPRIATENESSValues[] = {Value("MISMATCH", 0), Value("OK", 1), Value("NATURAL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MATCHUP_APPROPRIATENESS = Enum(
    "MATCHUP_APPROPRIATENESS\0"
    "MISMATCH\0"
    "OK\0"
    "NATURAL\0",
    4, k_MATCHUP_APPROPRIATENESSValues);

R::ENUMVALUE k_DEF_BASKET_RANGEValues[] = {Value("CLOSE", 0), Value("MEDIUM", 1), Value("LONG", 2), Value("THREE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_DEF_BASKET_RANGE = Enum(
    "DEF_BASKET_RANGE\0"
    "CLOSE\0"
    "MEDIUM\0"
    "LONG\0"
    "THREE\0",
    4, k_DEF_BASKET_RANGEValues);

R::ENUMVALUE k_DEF_DOUBLE_TEAM_CONTEXTValues[] = {Value("POST", 0), Value("PERIMETER", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DEF_DOUBLE_TEAM_CONTEXT = Enum(
    "DEF_DOUBLE_TEAM_CONTEXT\0"
    "POST\0"
    "PERIMETER\0",
    4, k_DEF_DOUBLE_TEAM_CONTEXTValues);

R::ENUMVALUE k_DEF_DOUBLE_TEAM_STATEValues[] = {Value("INACTIVE", 0), Value("REQUESTED", 1), Value("USER_REQUESTED", 2),
                                                Value("ACTIVE", 3), Value("USER_ACTIVE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_DEF_DOUBLE_TEAM_STATE = Enum(
    "DEF_DOUBLE_TEAM_STATE\0"
    "INACTIVE\0"
    "REQUESTED\0"
    "USER_REQUESTED\0"
    "ACTIVE\0"
    "USER_ACTIVE\0",
    4, k_DEF_DOUBLE_TEAM_STATEValues);

R::ENUMVALUE k_ONBALL_PRESSUREValues[] = {Value("ONBALL_STANDARD", 0), Value("ONBALL_PRESS_TRAP_LEFT", 1),
                                          Value("ONBALL_PRESS_TRAP_RIGHT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_ONBALL_PRESSURE = Enum(
    "ONBALL_PRESSURE\0"
    "ONBALL_STANDARD\0"
    "ONBALL_PRESS_TRAP_LEFT\0"
    "ONBALL_PRESS_TRAP_RIGHT\0",
    4, k_ONBALL_PRESSUREValues);

R::ENUMVALUE k_HELP_STATEValues[] = {Value("NO_HELP", 0), Value("HELP", 1), Value("HEDGE", 2), Value("ROTATE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_HELP_STATE = Enum(
    "HELP_STATE\0"
    "NO_HELP\0"
    "HELP\0"
    "HEDGE\0"
    "ROTATE\0",
    4, k_HELP_STATEValues);

R::ENUMVALUE k_DEF_DIG_LEVELValues[] = {Value("NONE", 0), Value("LEVEL_1", 1), Value("LEVEL_2", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DEF_DIG_LEVEL = Enum(
    "DEF_DIG_LEVEL\0"
    "NONE\0"
    "LEVEL_1\0"
    "LEVEL_2\0",
    4, k_DEF_DIG_LEVELValues);

R::ENUMVALUE k_DEFENSE_STATEValues[] = {Value("CURRENT", 0), Value("TARGET", 1), Value("PREVIOUS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_STATE = Enum(
    "DEFENSE_STATE\0"
    "CURRENT\0"
    "TARGET\0"
    "PREVIOUS\0",
    4, k_DEFENSE_STATEValues);

R::ENUMVALUE k_AI_DEFENSE_TARGET_IDValues[] = {Value("DEFENDER", 0), Value("BALL", 1),      Value("BASKET", 2),
                                               Value("PRIMARY", 3),  Value("SECONDARY", 4), Value("TERTIARY", 5),
                                               Value("DEEPEST", 6),  Value("ABSOLUTE", 7),  Value("MIDDLE", 8)};
XQREFLECTION_TYPE_REGISTRATION k_AI_DEFENSE_TARGET_ID = Enum(
    "AI_DEFENSE_TARGET_ID\0"
    "DEFENDER\0"
    "BALL\0"
    "BASKET\0"
    "PRIMARY\0"
    "SECONDARY\0"
    "TERTIARY\0"
    "DEEPEST\0"
    "ABSOLUTE\0"
    "MIDDLE\0",
    4, k_AI_DEFENSE_TARGET_IDValues);

R::ENUMVALUE k_AI_DEFENSE_MAGNITUDE_TYPEValues[] = {Value("STAND", 0), Value("STEP", 1), Value("WALK", 2),
                                                    Value("JOG", 3),   Value("RUN", 4),  Value("SPRINT", 5)};
XQREFLECTION_TYPE_REGISTRATION k_AI_DEFENSE_MAGNITUDE_TYPE = Enum(
    "AI_DEFENSE_MAGNITUDE_TYPE\0"
    "STAND\0"
    "STEP\0"
    "WALK\0"
    "JOG\0"
    "RUN\0"
    "SPRINT\0",
    4, k_AI_DEFENSE_MAGNITUDE_TYPEValues);

R::ENUMVALUE k_DEFENSE_COMBO_ACTOR_TARGET__STATEValues[] = {Value("ACTOR_0", 0), Value("ACTOR_1", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_COMBO_ACTOR_TARGET__STATE = Enum(
    "DEFENSE_COMBO_ACTOR_TARGET::STATE\0"
    "ACTOR_0\0"
    "ACTOR_1\0",
    4, k_DEFENSE_COMBO_ACTOR_TARGET__STATEValues);

R::ENUMVALUE k_DEFENSE_DIRECTIVE_CONTEXT_ARGUMENTValues[] = {Value("ARGUMENT_1", 0), Value("ARGUMENT_2", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_DIRECTIVE_CONTEXT_ARGUMENT = Enum(
    "DEFENSE_DIRECTIVE_CONTEXT_ARGUMENT\0"
    "ARGUMENT_1\0"
    "ARGUMENT_2\0",
    4, k_DEFENSE_DIRECTIVE_CONTEXT_ARGUMENTValues);

R::ENUMVALUE k_AI_DEFENSE_DIRECTIVE_CONTEXTValues[] = {Value("DEFAULT", 0), Value("HOUSE", 1), Value("MIRROR", 2),
                                                       Value("CHASE", 3),   Value("ANGLE", 4), Value("JUMPLANE", 5)};
XQREFLECTION_TYPE_REGISTRATION k_AI_DEFENSE_DIRECTIVE_CONTEXT = Enum(
    "AI_DEFENSE_DIRECTIVE_CONTEXT\0"
    "DEFAULT\0"
    "HOUSE\0"
    "MIRROR\0"
    "CHASE\0"
    "ANGLE\0"
    "JUMPLANE\0",
    4, k_AI_DEFENSE_DIRECTIVE_CONTEXTValues);

R::ENUMVALUE k_AI_DEFENSE_MAGNITUDE_SCHEDULEValues[] = {Value("DEFAULT", 0),
                                                        Value("CASUAL", 1),
                                                        Value("URGENT", 2),
                                                        Value("RECOVER", 3),
                                                        Value("MOVING_TARGET", 4),
                                                        Value("PAINT", 5),
                                                        Value("DROP", 6),
                                                        Value("TETHERED", 7),
                                                        Value("POSTRELEASE_1", 8),
                                                        Value("POSTRELEASE_2", 9),
                                                        Value("POSTRELEASE_3", 10),
                                                        Value("LT_TURBO", 11),
                                                        Value("INTENSE_DEFENSE", 12),
                                                        Value("DECEL", 13),
                                                        Value("STOPPING", 14),
                                                        Value("INTENSE_DEFENSE_SLOW", 15),
                                                        Value("INTENSE_DEFENSE_DOWNHILL", 16),
                                                        Value("INTENSE_DEFENSE_OFFBALL", 17),
                                                        Value("APPROACH", 18),
                                                        Value("APPROACH_OFFBALL", 19),
                                                        Value("LAUNCH_QUICK", 20),
                                                        Value("LAUNCH_QUICK_MID_COURT", 21),
                                                        Value("BEAT", 22),
                                                        Value("BALL_STOPPER_FAR", 23),
                                                        Value("BALL_STOPPER_CLOSE", 24),
                                                        Value("HALF_COURT_RUN_WITH", 25),
                                                        Value("OFFBALL_SLOW_TRANS", 26),
                                                        Value("HEDGE_DEFENDER", 27),
                                                        Value("HELP_DEFENDER", 28)};
XQREFLECTION_TYPE_REGISTRATION k_AI_DEFENSE_MAGNITUDE_SCHEDULE = Enum(
    "AI_DEFENSE_MAGNITUDE_SCHEDULE\0"
    "DEFAULT\0"
    "CASUAL\0"
    "URGENT\0"
    "RECOVER\0"
    "MOVING_TARGET\0"
    "PAINT\0"
    "DROP\0"
    "TETHERED\0"
    "POSTRELEASE_1\0"
    "POSTRELEASE_2\0"
    "POSTRELEASE_3\0"
    "LT_TURBO\0"
    "INTENSE_DEFENSE\0"
    "DECEL\0"
    "STOPPING\0"
    "INTENSE_DEFENSE_SLOW\0"
    "INTENSE_DEFENSE_DOWNHILL\0"
    "INTENSE_DEFENSE_OFFBALL\0"
    "APPROACH\0"
    "APPROACH_OFFBALL\0"
    "LAUNCH_QUICK\0"
    "LAUNCH_QUICK_MID_COURT\0"
    "BEAT\0"
    "BALL_STOPPER_FAR\0"
    "BALL_STOPPER_CLOSE\0"
    "HALF_COURT_RUN_WITH\0"
    "OFFBALL_SLOW_TRANS\0"
    "HEDGE_DEFENDER\0"
    "HELP_DEFENDER\0",
    4, k_AI_DEFENSE_MAGNITUDE_SCHEDULEValues);

R::ENUMVALUE k_AI_DEFENSE_OFFBALL_FACING_TYPEValues[] = {
    Value("LEGACY", 0), Value("DEFAULT", 1),  Value("BALL", 2),     Value("DENY", 3),
    Value("PISTOL", 4), Value("ONE_PASS", 5), Value("TWO_PASS", 6), Value("ONBALL", 7)};
XQREFLECTION_TYPE_REGISTRATION k_AI_DEFENSE_OFFBALL_FACING_TYPE = Enum(
    "AI_DEFENSE_OFFBALL_FACING_TYPE\0"
    "LEGACY\0"
    "DEFAULT\0"
    "BALL\0"
    "DENY\0"
    "PISTOL\0"
    "ONE_PASS\0"
    "TWO_PASS\0"
    "ONBALL\0",
    4, k_AI_DEFENSE_OFFBALL_FACING_TYPEValues);

R::ENUMVALUE k_AI_DEF_COVERAGE_LOCATIONValues[] = {Value("INSIDE", 0), Value("PERIMETER", 1)};
XQREFLECTION_TYPE_REGISTRATION k_AI_DEF_COVERAGE_LOCATION = Enum(
    "AI_DEF_COVERAGE_LOCATION\0"
    "INSIDE\0"
    "PERIMETER\0",
    4, k_AI_DEF_COVERAGE_LOCATIONValues);

R::ENUMVALUE k_AI_DEF_COVERAGE_SEPARATIONValues[] = {Value("OPEN", 0), Value("TIGHT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_AI_DEF_COVERAGE_SEPARATION = Enum(
    "AI_DEF_COVERAGE_SEPARATION\0"
    "OPEN\0"
    "TIGHT\0",
    4, k_AI_DEF_COVERAGE_SEPARATIONValues);

R::ENUMVALUE k_AI_DEF_COVERAGE_SHOT_PHASEValues[] = {Value("INITIAL", 0), Value("RELEASE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_AI_DEF_COVERAGE_SHOT_PHASE = Enum(
    "AI_DEF_COVERAGE_SHOT_PHASE\0"
    "INITIAL\0"
    "RELEASE\0",
    4, k_AI_DEF_COVERAGE_SHOT_PHASEValues);

R::ENUMVALUE k_DEF_HELP_ZONEValues[] = {Value("NONE", 0),
                                        Value("POINT", 1),
                                        Value("PLAY_SIDE_WING", 2),
                                        Value("PLAY_SIDE_CORNER", 3),
                                        Value("PLAY_SIDE_HIGH_POST", 4),
                                        Value("PLAY_SIDE_LOW_POST", 5),
                                        Value("HELP_SIDE_LOW_POST", 6),
                                        Value("HELP_SIDE_HIGH_POST", 7),
                                        Value("HELP_SIDE_CORNER", 8),
                                        Value("HELP_SIDE_WING", 9)};
XQREFLECTION_TYPE_REGISTRATION k_DEF_HELP_ZONE = Enum(
    "DEF_HELP_ZONE\0"
    "NONE\0"
    "POINT\0"
    "PLAY_SIDE_WING\0"
    "PLAY_SIDE_CORNER\0"
    "PLAY_SIDE_HIGH_POST\0"
    "PLAY_SIDE_LOW_POST\0"
    "HELP_SIDE_LOW_POST\0"
    "HELP_SIDE_HIGH_POST\0"
    "HELP_SIDE_CORNER\0"
    "HELP_SIDE_WING\0",
    4, k_DEF_HELP_ZONEValues);

R::ENUMVALUE k_DEF_HELP_ROLEValues[] = {Value("BALL", 0), Value("DEFENDER", 1), Value("HELP", 2), Value("ROTATE1", 3),
                                        Value("ROTATE2", 4)};
XQREFLECTION_TYPE_REGISTRATION k_DEF_HELP_ROLE = Enum(
    "DEF_HELP_ROLE\0"
    "BALL\0"
    "DEFENDER\0"
    "HELP\0"
    "ROTATE1\0"
    "ROTATE2\0",
    4, k_DEF_HELP_ROLEValues);

R::ENUMVALUE k_DEF_HELP_TYPEValues[] = {
    Value("DRIVE_BASELINE", 0),      Value("DRIVE_MIDDLE", 1),         Value("DOUBLE_HIGH", 2),
    Value("DOUBLE_LOW", 3),          Value("SCREEN_DIVE_BASELINE", 4), Value("SCREEN_DIVE_MIDDLE", 5),
    Value("SCREEN_POP_BASELINE", 6), Value("SCREEN_POP_MIDDLE", 7),    Value("CUTTER", 8)};
XQREFLECTION_TYPE_REGISTRATION k_DEF_HELP_TYPE = Enum(
    "DEF_HELP_TYPE\0"
    "DRIVE_BASELINE\0"
    "DRIVE_MIDDLE\0"
    "DOUBLE_HIGH\0"
    "DOUBLE_LOW\0"
    "SCREEN_DIVE_BASELINE\0"
    "SCREEN_DIVE_MIDDLE\0"
    "SCREEN_POP_BASELINE\0"
    "SCREEN_POP_MIDDLE\0"
    "CUTTER\0",
    4, k_DEF_HELP_TYPEValues);

R::ENUMVALUE k_DEFENSE_HELP_STATE__STATEValues[] = {Value("START", 0), Value("HELP", 1), Value("ROTATE", 2),
                                                    Value("FINISH", 3), Value("END", 4)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_HELP_STATE__STATE = Enum(
    "DEFENSE_HELP_STATE::STATE\0"
    "START\0"
    "HELP\0"
    "ROTATE\0"
    "FINISH\0"
    "END\0",
    4, k_DEFENSE_HELP_STATE__STATEValues);

R::ENUMVALUE k_DEFENSE_HELP_HEDGE_STATE__LEVEL_AXISValues[] = {Value("BASKET", 0), Value("SCREEN", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_HELP_HEDGE_STATE__LEVEL_AXIS = Enum(
    "DEFENSE_HELP_HEDGE_STATE::LEVEL_AXIS\0"
    "BASKET\0"
    "SCREEN\0",
    4, k_DEFENSE_HELP_HEDGE_STATE__LEVEL_AXISValues);

R::ENUMVALUE k_DEFENSE_ACTION_MONITOR__PLAYER_ROLEValues[] = {Value("DEFENDER", 0), Value("TARGET", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_ACTION_MONITOR__PLAYER_ROLE = Enum(
    "DEFENSE_ACTION_MONITOR::PLAYER_ROLE\0"
    "DEFENDER\0"
    "TARGET\0",
    4, k_DEFENSE_ACTION_MONITOR__PLAYER_ROLEValues);

R::ENUMVALUE k_DEFENSE_ACTION_EVENTValues[] = {
    Value("NONE", 0),  Value("ANCHOR", 1),       Value("HELP", 2),       Value("HEDGE", 3),   Value("ROTATE", 4),
    Value("ICE", 5),   Value("CONTAIN", 6),      Value("TAG", 7),        Value("SHOWING", 8), Value("UNDER", 9),
    Value("OVER", 10), Value("DOUBLE_TEAM", 11), Value("STOP_BALL", 12), Value("SWITCH", 13)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_ACTION_EVENT = Enum(
    "DEFENSE_ACTION_EVENT\0"
    "NONE\0"
    "ANCHOR\0"
    "HELP\0"
    "HEDGE\0"
    "ROTATE\0"
    "ICE\0"
    "CONTAIN\0"
    "TAG\0"
    "SHOWING\0"
    "UNDER\0"
    "OVER\0"
    "DOUBLE_TEAM\0"
    "STOP_BALL\0"
    "SWITCH\0",
    4, k_DEFENSE_ACTION_EVENTValues);

R::ENUMVALUE k_DEFENSE_REACT_INTENSITYValues[] = {Value("NONE", 0), Value("LOW", 1), Value("MEDIUM", 2),
                                                  Value("HIGH", 3), Value("FALL", 4)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_REACT_INTENSITY = Enum(
    "DEFENSE_REACT_INTENSITY\0"
    "NONE\0"
    "LOW\0"
    "MEDIUM\0"
    "HIGH\0"
    "FALL\0",
    4, k_DEFENSE_REACT_INTENSITYValues);

R::ENUMVALUE k_DEFENSE_REACT_TYPEValues[] = {Value("FAKE", 0), Value("ANTICIPATE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_REACT_TYPE = Enum(
    "DEFENSE_REACT_TYPE\0"
    "FAKE\0"
    "ANTICIPATE\0",
    4, k_DEFENSE_REACT_TYPEValues);

R::ENUMVALUE k_DEFENSE_TRANSITION_DATA__ADVANCEMENT_STATEValues[] = {Value("BACKCOURT", 0), Value("MIDCOURT", 1),
                                                                     Value("FRONTCOURT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_TRANSITION_DATA__ADVANCEMENT_STATE = Enum(
    "DEFENSE_TRANSITION_DATA::ADVANCEMENT_STATE\0"
    "BACKCOURT\0"
    "MIDCOURT\0"
    "FRONTCOURT\0",
    4, k_DEFENSE_TRANSITION_DATA__ADVANCEMENT_STATEValues);

R::ENUMVALUE k_DEFENSE_TRANSITION_DATA__ADVANTAGE_STATEValues[] = {
    Value("NONE", 0), Value("DELAYED", 1), Value("ACTIVE", 2), Value("MISMATCH", 3), Value("BREAKAWAY", 4)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_TRANSITION_DATA__ADVANTAGE_STATE = Enum(
    "DEFENSE_TRANSITION_DATA::ADVANTAGE_STATE\0"
    "NONE\0"
    "DELAYED\0"
    "ACTIVE\0"
    "MISMATCH\0"
    "BREAKAWAY\0",
    4, k_DEFENSE_TRANSITION_DATA__ADVANTAGE_STATEValues);

R::ENUMVALUE k_DEFENSE_TRANSITION_DATA__STATEValues[] = {Value("UNLOCKED", 0), Value("LOCKED", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_TRANSITION_DATA__STATE = Enum(
    "DEFENSE_TRANSITION_DATA::STATE\0"
    "UNLOCKED\0"
    "LOCKED\0",
    4, k_DEFENSE_TRANSITION_DATA__STATEValues);

R::ENUMVALUE k_DEFENSE_TRANSITION_DATA__UPDATE_EVENTValues[] = {Value("NONE", 0), Value("UPDATE", 1),
                                                                Value("BALLHANDLER", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_TRANSITION_DATA__UPDATE_EVENT = Enum(
    "DEFENSE_TRANSITION_DATA::UPDATE_EVENT\0"
    "NONE\0"
    "UPDATE\0"
    "BALLHANDLER\0",
    4, k_DEFENSE_TRANSITION_DATA__UPDATE_EVENTValues);

R::ENUMVALUE k_DEFENSE_TRANSITION_PROFILEValues[] = {Value("DEFAULT", 0), Value("LOCKED", 1), Value("BALLHANDLER", 2),
                                                     Value("BALLHANDLER_LOCKED", 3)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_TRANSITION_PROFILE = Enum(
    "DEFENSE_TRANSITION_PROFILE\0"
    "DEFAULT\0"
    "LOCKED\0"
    "BALLHANDLER\0"
    "BALLHANDLER_LOCKED\0",
    4, k_DEFENSE_TRANSITION_PROFILEValues);

R::ENUMVALUE k_DEFENSE_TRANSITION_PROPERTYValues[] = {Value("STOPPER_HYSTER", 0), Value("STOPPER_MATCHUP_HYSTER", 1),
                                                      Value("STOPPER_ANCHOR_HYSTER", 2), Value("ANCHOR_HYSTER", 3),
                                                      Value("ANCHOR_STOPPER_ADJUST", 4)};
XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_TRANSITION_PROPERTY = Enum(
    "DEFENSE_TRANSITION_PROPERTY\0"
    "STOPPER_HYSTER\0"
    "STOPPER_MATCHUP_HYSTER\0"
    "STOPPER_ANCHOR_HYSTER\0"
    "ANCHOR_HYSTER\0"
    "ANCHOR_STOPPER_ADJUST\0",
    4, k_DEFENSE_TRANSITION_PROPERTYValues);

R::ENUMVALUE k_BOXOUT_ACTIONValues[] = {Value("NONE", 0),
                                        Value("SWIM_LEFT", 1),
                                        Value("SWIM_RIGHT", 2),
                                        Value("SPIN_LEFT", 3),
                                        Value("SPIN_RIGHT", 4),
                                        Value("BOXEE_PIVOT_LEFT", 5),
                                        Value("BOXEE_PIVOT_RIGHT", 6),
                                        Value("BOXER_PIVOT_LEFT", 7),
                                        Value("BOXER_PIVOT_RIGHT", 8)};
XQREFLECTION_TYPE_REGISTRATION k_BOXOUT_ACTION = Enum(
    "BOXOUT_ACTION\0"
    "NONE\0"
    "SWIM_LEFT\0"
    "SWIM_RIGHT\0"
    "SPIN_LEFT\0"
    "SPIN_RIGHT\0"
    "BOXEE_PIVOT_LEFT\0"
    "BOXEE_PIVOT_RIGHT\0"
    "BOXER_PIVOT_LEFT\0"
    "BOXER_PIVOT_RIGHT\0",
    4, k_BOXOUT_ACTIONValues);

R::ENUMVALUE k_BOXOUT_ACTION_RESOLUTIONValues[] = {Value("FOUL", 0), Value("LOSE", 1), Value("WIN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_BOXOUT_ACTION_RESOLUTION = Enum(
    "BOXOUT_ACTION_RESOLUTION\0"
    "FOUL\0"
    "LOSE\0"
    "WIN\0",
    4, k_BOXOUT_ACTION_RESOLUTIONValues);

R::ENUMVALUE k_BOXOUT_ANIM_STATEValues[] = {Value("ENGAGE", 0), Value("MOVEMENT", 1), Value("ONESHOT", 2),
                                            Value("DISENGAGE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_BOXOUT_ANIM_STATE = Enum(
    "BOXOUT_ANIM_STATE\0"
    "ENGAGE\0"
    "MOVEMENT\0"
    "ONESHOT\0"
    "DISENGAGE\0",
    4, k_BOXOUT_ANIM_STATEValues);

R::ENUMVALUE k_BOXOUT_STANCEValues[] = {Value("BEHIND", 0), Value("SIDE_LEFT", 1), Value("SIDE_RIGHT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_BOXOUT_STANCE = Enum(
    "BOXOUT_STANCE\0"
    "BEHIND\0"
    "SIDE_LEFT\0"
    "SIDE_RIGHT\0",
    4, k_BOXOUT_STANCEValues);

R::ENUMVALUE k_BOXOUT_TRANSITION_NODEValues[] = {Value("NONE", 0),
                                                 Value("BOXEE_PUSHED_BACK", 1),
                                                 Value("BOXEE_PUSHES_FORWARD", 2),
                                                 Value("BOXEE_ACTION_WIN_LEFT", 3),
                                                 Value("BOXEE_ACTION_LOSE_LEFT", 4),
                                                 Value("BOXEE_ACTION_FOUL_LEFT", 5),
                                                 Value("BOXEE_ACTION_WIN_RIGHT", 6),
                                                 Value("BOXEE_ACTION_LOSE_RIGHT", 7),
                                                 Value("BOXEE_ACTION_FOUL_RIGHT", 8),
                                                 Value("BOXEE_PIVOT_LEFT", 9),
                                                 Value("BOXEE_PIVOT_RIGHT", 10),
                                                 Value("BOXER_PIVOT_LEFT", 11),
                                                 Value("BOXER_PIVOT_RIGHT", 12),
                                                 Value("STRAFE_LEFT", 13),
                                                 Value("STRAFE_RIGHT", 14)};
XQREFLECTION_TYPE_REGISTRATION k_BOXOUT_TRANSITION_NODE = Enum(
    "BOXOUT_TRANSITION_NODE\0"
    "NONE\0"
    "BOXEE_PUSHED_BACK\0"
    "BOXEE_PUSHES_FORWARD\0"
    "BOXEE_ACTION_WIN_LEFT\0"
    "BOXEE_ACTION_LOSE_LEFT\0"
    "BOXEE_ACTION_FOUL_LEFT\0"
    "BOXEE_ACTION_WIN_RIGHT\0"
    "BOXEE_ACTION_LOSE_RIGHT\0"
    "BOXEE_ACTION_FOUL_RIGHT\0"
    "BOXEE_PIVOT_LEFT\0"
    "BOXEE_PIVOT_RIGHT\0"
    "BOXER_PIVOT_LEFT\0"
    "BOXER_PIVOT_RIGHT\0"
    "STRAFE_LEFT\0"
    "STRAFE_RIGHT\0",
    4, k_BOXOUT_TRANSITION_NODEValues);

R::ENUMVALUE k_BODYUP_OUTCOMEValues[] = {Value("DEFENSE_FOUL", 0), Value("WIN", 1),       Value("NEUTRAL", 2),
                                         Value("LOSS", 3),         Value("CLEARLOSS", 4), Value("FUMBLEBALL", 5),
                                         Value("OFFENSE_FOUL", 6)};
XQREFLECTION_TYPE_REGISTRATION k_BODYUP_OUTCOME = Enum(
    "BODYUP_OUTCOME\0"
    "DEFENSE_FOUL\0"
    "WIN\0"
    "NEUTRAL\0"
    "LOSS\0"
    "CLEARLOSS\0"
    "FUMBLEBALL\0"
    "OFFENSE_FOUL\0",
    4, k_BODYUP_OUTCOMEValues);

R::ENUMVALUE k_BODYUP_TYPEValues[] = {Value("REGULAR_BODYUP", 0), Value("HOLDOFF_BODYUP", 1),
                                      Value("DRIBBLER_CROWD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_BODYUP_TYPE = Enum(
    "BODYUP_TYPE\0"
    "REGULAR_BODYUP\0"
    "HOLDOFF_BODYUP\0"
    "DRIBBLER_CROWD\0",
    4, k_BODYUP_TYPEValues);

R::ENUMVALUE k_TAKECHARGE_TYPEValues[] = {Value("NORMAL", 0), Value("BODYUP", 1)};
XQREFLECTION_TYPE_REGISTRATION k_TAKECHARGE_TYPE = Enum(
    "TAKECHARGE_TYPE\0"
    "NORMAL\0"
    "BODYUP\0",
    4, k_TAKECHARGE_TYPEValues);

R::ENUMVALUE k_STEAL_VULNERABILITYValues[] = {Value("STEAL_NONE", 0),          Value("STEAL_SPECIALDRIBBLE", 1),
                                              Value("STEAL_LAYUP", 2),         Value("STEAL_SHOOTING", 3),
                                              Value("STEAL_ONCATCH", 4),       Value("STEAL_POSTDRIBBLE", 5),
                                              Value("STEAL_POSTMOVE", 6),      Value("STEAL_OFFBALL", 7),
                                              Value("STEAL_COLLISION", 8),     Value("STEAL_MOVING_FAKE_PASS", 9),
                                              Value("STEAL_CLEAROUT_MOVE", 10)};
XQREFLECTION_TYPE_REGISTRATION k_STEAL_VULNERABILITY = Enum(
    "STEAL_VULNERABILITY\0"
    "STEAL_NONE\0"
    "STEAL_SPECIALDRIBBLE\0"
    "STEAL_LAYUP\0"
    "STEAL_SHOOTING\0"
    "STEAL_ONCATCH\0"
    "STEAL_POSTDRIBBLE\0"
    "STEAL_POSTMOVE\0"
    "STEAL_OFFBALL\0"
    "STEAL_COLLISION\0"
    "STEAL_MOVING_FAKE_PASS\0"
    "STEAL_CLEAROUT_MOVE\0",
    4, k_STEAL_VULNERABILITYValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_DEFENSE_SET_OBJECT,
    &k_DEFENSE_MAN2MAN_SET__SCREEN_INFO,
    &k_DEFENSE_TRAP_SET__STATE,
    &k_DEF_TEAM_DATA,
    &k_DEF_TEAM_DATA__PLAYER_DATA,
    &k_MATCHUP_PLAYER_INFO,
    &k_DEF_PLAY_STATE,
    &k_DEF_PLAYER_DATA,
    &k_DEF_MATCHUP_DATA,
    &k_DEF_PLAYER_HELP,
    &k_DEFENSE_INFO,
    &k_DEFENSE_INFO__PARAMETERS,
    &k_DEFENSE_INFO__CACHED_DATA,
    &k_AI_TARGET_OBJECT,
    &k_DEFENSE_TARGET_OBJECT,
    &k_DEFENSE_LOCATION_TARGET,
    &k_DEFENSE_PROP_TARGET,
    &k_DEFENSE_ACTOR_TARGET,
    &k_DEFENSE_DEFENDER_TARGET,
    &k_DEFENSE_COMBO_ACTOR_TARGET,
    &k_DEFENSE_HELP_TARGET,
    &k_DEFENSE_DIRECTIVE_BASE,
    &k_DEFENSE_CUSTOM_DIRECTIVE,
    &k_DEFENSE_IGNORE_DIRECTIVE,
    &k_DEFENSE_LEGACY_DIRECTIVE,
    &k_DEFENSE_TETHERED_DIRECTIVE,
    &k_DEFENSE_SMOTHER_DIRECTIVE,
    &k_DEFENSE_DIRECTIVE_USER_DATA,
    &k_DEF_HELP_SEQUENCE,
    &k_DEF_HELP_DATA,
    &k_DEFENSE_HELP_SYSTEM,
    &k_DEFENSE_HELP_SYSTEM__SEQUENCE_CACHE_ENTRY,
    &k_DEFENSE_HELP_STATE,
    &k_DEFENSE_ACTION_MONITOR,
    &k_DEFENSE_ACTION_MONITOR__ACTION_DATA,
    &k_CCH_ACTION_INDEX_FILTER,
    &k_DEFENSE_POSITION_ACTION_FILTER,
    &k_DEFENSE_POSITION_ACTION_ROLE_FILTER,
    &k_DEFENSE_POSITION_TAG_FILTER,
    &k_DEFENSE_POSITION_PICKUP_FILTER,
    &k_DEFENSE_DIRECTIVE_ACTION_ID_FILTER,
    &k_DEFENSE_DIRECTIVE_CONTEXT_FILTER,
    &k_DEFENSE_DIRECTIVE_PERSISTENCE_FILTER,
    &k_CCH_ADAPTIVE_ALERT_BASE_FILTER,
    &k_CCH_ADAPTIVE_ALERT_PRIORITY_FILTER,
    &k_DEFENSE_POSITION_ALERT_FILTER,
    &k_DEFENSE_DIRECTIVE_ALERT_ID_FILTER,
    &k_DEFENSE_HELP_OVERRIDE_FILTER,
    &k_DEFENSE_TRANSITION_DATA,
    &k_FT_BOXOUT_COMPONENT,
    &k_FT_BOXOUT_DATA_PAIR,
    &k_STEAL_ZONED_IN_RECORDER,
    &k_STEAL_ZONED_IN_RECORDER__LOCATION,
    &k_SWAT_DATA_COMPONENT,
    &k_SWAT_DATA,
    &k_DEF_SET,
    &k_PICKUP_POINT,
    &k_DEF_TEAM_DATA__PLAYCALL_TYPE,
    &k_MATCHUP_APPROPRIATENESS,
    &k_DEF_BASKET_RANGE,
    &k_DEF_DOUBLE_TEAM_CONTEXT,
    &k_DEF_DOUBLE_TEAM_STATE,
    &k_ONBALL_PRESSURE,
    &k_HELP_STATE,
    &k_DEF_DIG_LEVEL,
    &k_DEFENSE_STATE,
    &k_AI_DEFENSE_TARGET_ID,
    &k_AI_DEFENSE_MAGNITUDE_TYPE,
    &k_DEFENSE_COMBO_ACTOR_TARGET__STATE,
    &k_DEFENSE_DIRECTIVE_CONTEXT_ARGUMENT,
    &k_AI_DEFENSE_DIRECTIVE_CONTEXT,
    &k_AI_DEFENSE_MAGNITUDE_SCHEDULE,
    &k_AI_DEFENSE_OFFBALL_FACING_TYPE,
    &k_AI_DEF_COVERAGE_LOCATION,
    &k_AI_DEF_COVERAGE_SEPARATION,
    &k_AI_DEF_COVERAGE_SHOT_PHASE,
    &k_DEF_HELP_ZONE,
    &k_DEF_HELP_ROLE,
    &k_DEF_HELP_TYPE,
    &k_DEFENSE_HELP_STATE__STATE,
    &k_DEFENSE_HELP_HEDGE_STATE__LEVEL_AXIS,
    &k_DEFENSE_ACTION_MONITOR__PLAYER_ROLE,
    &k_DEFENSE_ACTION_EVENT,
    &k_DEFENSE_REACT_INTENSITY,
    &k_DEFENSE_REACT_TYPE,
    &k_DEFENSE_TRANSITION_DATA__ADVANCEMENT_STATE,
    &k_DEFENSE_TRANSITION_DATA__ADVANTAGE_STATE,
    &k_DEFENSE_TRANSITION_DATA__STATE,
    &k_DEFENSE_TRANSITION_DATA__UPDATE_EVENT,
    &k_DEFENSE_TRANSITION_PROFILE,
    &k_DEFENSE_TRANSITION_PROPERTY,
    &k_BOXOUT_ACTION,
    &k_BOXOUT_ACTION_RESOLUTION,
    &k_BOXOUT_ANIM_STATE,
    &k_BOXOUT_STANCE,
    &k_BOXOUT_TRANSITION_NODE,
    &k_BODYUP_OUTCOME,
    &k_BODYUP_TYPE,
    &k_TAKECHARGE_TYPE,
    &k_STEAL_VULNERABILITY,
};

}  // namespace

void GameAi_RegisterDefenseTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
