// Reflection registrations of the coaching and game plans: names, layouts and enumerators that the registry, the
// serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked against
// the C++ records.

#include <cstring>

// Registrations take member offsets from the classes, which have tables (see XQR_AT).
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/coaching/coaching_classes.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGSMembers[] = {
    Member("PressureOnball", "GAMEDATA_PRESSURE_ONBALL", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("PressureOffball", "GAMEDATA_PRESSURE_OFFBALL", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("ForceDirection", "GAMEDATA_FORCE_DIRECTION", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 6)),
    Member("ScreenDefenseOnBall", "GAMEDATA_SCREENDEFENSE_ONBALL", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 8)),
    Member("ScreenDefenseHedge", "GAMEDATA_SCREENDEFENSE_HEDGE", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 11)),
    Member("OffballScreenDefense", "GAMEDATA_OFFBALL_SCREENDEFENSE", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 14)),
    Member("PostDefense", "GAMEDATA_POSTDEFENSE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 16)),
    Member("DoubleTeamPerimeter", "GAMEDATA_DOUBLETEAM_PERIMETER", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 19)),
    Member("DoubleTeamPost", "GAMEDATA_DOUBLETEAM_POST", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 21)),
    Member("ScreenDefenseOnBall5", "GAMEDATA_SCREENDEFENSE_ONBALL", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 24)),
    Member("ScreenDefenseHedge5", "GAMEDATA_SCREENDEFENSE_HEDGE", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 27)),
    Member("SwitchRule", "GAMEDATA_SWITCH_RULE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("OnballHelp", "GAMEDATA_HELP", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("ScreenHelp", "GAMEDATA_HELP", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 2)),
    Member("ExtendPressure", "GAMEDATA_ENABLE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 4)),
    Member("TagOnRoll", "GAMEDATA_ENABLE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 6)),
    Member("StayAttached", "GAMEDATA_ENABLE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 8)),
    Member("PreRotate", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGS = Type(
    "GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGS\0"
    "PressureOnball\0"
    "PressureOffball\0"
    "ForceDirection\0"
    "ScreenDefenseOnBall\0"
    "ScreenDefenseHedge\0"
    "OffballScreenDefense\0"
    "PostDefense\0"
    "DoubleTeamPerimeter\0"
    "DoubleTeamPost\0"
    "ScreenDefenseOnBall5\0"
    "ScreenDefenseHedge5\0"
    "SwitchRule\0"
    "OnballHelp\0"
    "ScreenHelp\0"
    "ExtendPressure\0"
    "TagOnRoll\0"
    "StayAttached\0"
    "PreRotate\0",
    8, 4, C, k_GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGSMembers);

R::MEMBER k_GAMEPLAN_PLAYERMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("RotationSpot", "s8", 2, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("PlayingTime", "u8", 3, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEPLAN_PLAYER = Type(
    "GAMEPLAN_PLAYER\0"
    "PlayerId\0"
    "RotationSpot\0"
    "PlayingTime\0",
    4, 2, C, k_GAMEPLAN_PLAYERMembers);

R::MEMBER k_GAMEPLAN_MATCHUPMembers[] = {
    Member("MatchupId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DefenderId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DefensiveSettings", "GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGS", 4, 8, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEPLAN_MATCHUP = Type(
    "GAMEPLAN_MATCHUP\0"
    "MatchupId\0"
    "DefenderId\0"
    "DefensiveSettings\0",
    12, 4, C, k_GAMEPLAN_MATCHUPMembers);

R::ARRAY kA_GAMEPLAN_ADVANCED_ROTATION_0[] = {Dim(48), Dim(5)};
R::MEMBER k_GAMEPLAN_ADVANCED_ROTATIONMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_GAMEPLAN_ADVANCED_ROTATION_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEPLAN_ADVANCED_ROTATION = Type(
    "GAMEPLAN_ADVANCED_ROTATION\0"
    "PlayerId\0",
    480, 2, C, k_GAMEPLAN_ADVANCED_ROTATIONMembers);

R::ARRAY kA_GAMEPLAN_0[] = {Dim(23)};
R::ARRAY kA_GAMEPLAN_1[] = {Dim(23)};
R::ARRAY kA_GAMEPLAN_2[] = {Dim(3)};
R::ARRAY kA_GAMEPLAN_3[] = {Dim(3)};
R::ARRAY kA_GAMEPLAN_4[] = {Dim(3)};
R::MEMBER k_GAMEPLANMembers[] = {
    Member("IsInUse", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsTainted", "bool8", 1, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TeamId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OpponentId", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PlayerGameplan", "GAMEPLAN_PLAYER", 6, 4, R::STRUCT, PUBLIC | ALIGN(1), kA_GAMEPLAN_0, 1),
    Member("MatchupGameplan", "GAMEPLAN_MATCHUP", 100, 12, R::STRUCT, PUBLIC | ALIGN(2), kA_GAMEPLAN_1, 1),
    Member("GlobalDefensiveSettings", "GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGS", 376, 8, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScoringOption", "u16", 384, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_GAMEPLAN_2, 1),
    Member("POEOffense", "COACHDATA_POES", 390, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0), kA_GAMEPLAN_3, 1),
    Member("POEDefense", "COACHDATA_POES", 393, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0), kA_GAMEPLAN_4, 1),
    Member("HelpDefense", "u8", 396, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("RunPlayTendency", "u8", 397, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ZoneUsage", "u8", 398, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BenchDepth", "u8", 399, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BenchUtilization", "u8", 400, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LineupFormFactor", "u8", 401, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlaybookId", "PLAYBOOK_ID", 402, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FreelanceType", "FREELANCE_TYPE", 403, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0) | BITS(6, 0)),
    Member("HasAdvancedRotation", "bool8", 404, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AdvancedRotation", "GAMEPLAN_ADVANCED_ROTATION", 406, 480, R::STRUCT, PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEPLAN = Type(
    "GAMEPLAN\0"
    "IsInUse\0"
    "IsTainted\0"
    "TeamId\0"
    "OpponentId\0"
    "PlayerGameplan\0"
    "MatchupGameplan\0"
    "GlobalDefensiveSettings\0"
    "ScoringOption\0"
    "POEOffense\0"
    "POEDefense\0"
    "HelpDefense\0"
    "RunPlayTendency\0"
    "ZoneUsage\0"
    "BenchDepth\0"
    "BenchUtilization\0"
    "LineupFormFactor\0"
    "PlaybookId\0"
    "FreelanceType\0"
    "HasAdvancedRotation\0"
    "AdvancedRotation\0",
    888, 4, C, k_GAMEPLANMembers);

R::ARRAY kA_CCH_TEAM_ORDERS_0[] = {Dim(4, "CCH_ADAPTIVE::ADJUSTMENT_CATEGORY")};
R::ARRAY kA_CCH_TEAM_ORDERS_1[] = {Dim(4, "CCH_ADAPTIVE::ADJUSTMENT_CATEGORY")};
R::ARRAY kA_CCH_TEAM_ORDERS_2[] = {Dim(2, "CCH_ADAPTIVE::TEAM_TYPE"), Dim(4, "CCH_ADAPTIVE::ADJUSTMENT_CATEGORY")};
R::ARRAY kA_CCH_TEAM_ORDERS_3[] = {Dim(20, "CCH_COACH_ATTRIBUTE")};
R::ARRAY kA_CCH_TEAM_ORDERS_4[] = {Dim(5)};
R::ARRAY kA_CCH_TEAM_ORDERS_5[] = {Dim(10)};
R::MEMBER k_CCH_TEAM_ORDERSMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("flags", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("adaptive", "CCH_ADAPTIVE_WATCHER", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("action", "CCH_ACTION_WATCHER", 24, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("success", "CCH_SUCCESS_GRADE", 32, 216, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("personnel", "CCH_PERSONNEL_GRADE", 40, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("defenseFocus", "string_crc", 48, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("defenseFocusPlayer", "PLAYERDATA", 56, 1264, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("teamFocus", "string_crc", 64, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_CCH_TEAM_ORDERS_0, 1),
    Member("offenseFocus", "string_crc", 80, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_CCH_TEAM_ORDERS_1, 1),
    Member("offenseFocusPlayer", "PLAYERDATA", 96, 1264, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("adjustmentFactor", "float", 104, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_CCH_TEAM_ORDERS_2, 2),
    Member("Attribute", "float", 136, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_CCH_TEAM_ORDERS_3, 1),
    Member("offensiveState", "CCH_OFFENSIVE_PLAY_STATE", 216, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("timeStateSet", "float", 220, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("playBallhandler", "AI_PLAYER", 224, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("playSetupSubState", "CCH_PLAY_SETUP_SUB_STATE", 232, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("pendingPlayCall", "u32", 236, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("inHalfCourt", "bool32", 240, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("possessionBeganWithInbound", "bool32", 244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("userCalledPlay", "bool32", 248, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("userCalledEarlyOffense", "bool32", 252, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("reselectedPlay", "bool32", 256, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("playBroken", "bool32", 260, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("resetPlayRequest", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("disableFreelanceReset", "bool32", 268, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("runDownClock", "bool32", 272, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isMismatch", "bool32", 276, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("quickPlay", "QUICK_PLAY", 280, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("quickPlayTimer", "float", 284, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeoutsCalledThisQuarter", "int", 288, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("movementModifier", "PLAY_MODIFIER_MOVE_TO_POINT", 292, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("endGameOffense", "END_GAME_OFFENSE", 296, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("endGameDefense", "END_GAME_DEFENSE", 304, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("freelanceSeriesInfo", "FREELANCE_SERIES_INFO", 312, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("endGameScorer", "AI_PLAYER", 320, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("timeoutPending", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("pendingTimeoutReason", "CCH_TIMEOUT_REASON", 332, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("timePendingTimeoutLastSet", "float", 336, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastHumanSetOffballScreenTime", "float", 340, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeLastFatigueTimeout", "float", 344, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeLastSubCheck", "float", 348, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("fouler", "AI_PLAYER", 352, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("lastDoubleTeamed", "AI_PLAYER", 360, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("walkTheDogPlayer", "AI_PLAYER", 368, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("substitutionOrdersPending", "bool32", 376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("substitutionReadyEventSent", "bool32", 380, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("subAmbientTimer", "float", 384, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("substitutions", "PLAYERDATA", 392, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_CCH_TEAM_ORDERS_4, 1),
    Member("substitutionCount", "int", 432, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("lineupID", "int", 436, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("playerSubstituted", "CCH_PLAYER_SUBSTITUTION", 440, 24, R::STRUCT, PUBLIC | ALIGN(3), kA_CCH_TEAM_ORDERS_5,
           1),
    Member("playerSubstitutionCount", "int", 680, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("timeSinceTimeout", "float", 684, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeStoryCheck", "AI_TIME", 688, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("timeOfLastAlleyOopAttempt", "AI_TIME", 692, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("timeOfLastSub", "float", 696, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeOfLastUserSub", "float", 700, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("userSub", "bool32", 704, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("tripleThreatDef", "CCH_TRIPLE_THREAT_DEFENSE", 712, 24, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("gameImportance", "float", 736, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lineupChemistry", "float", 740, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_TEAM_ORDERS = Type(
    "CCH_TEAM_ORDERS\0"
    "flags\0"
    "CCH_ADAPTIVE_WATCHER\0"
    "adaptive\0"
    "CCH_ACTION_WATCHER\0"
    "action\0"
    "CCH_SUCCESS_GRADE\0"
    "success\0"
    "CCH_PERSONNEL_GRADE\0"
    "personnel\0"
    "defenseFocus\0"
    "PLAYERDATA\0"
    "defenseFocusPlayer\0"
    "teamFocus\0"
    "offenseFocus\0"
    "PLAYERDATA\0"
    "offenseFocusPlayer\0"
    "adjustmentFactor\0"
    "Attribute\0"
    "offensiveState\0"
    "timeStateSet\0"
    "AI_PLAYER\0"
    "playBallhandler\0"
    "playSetupSubState\0"
    "pendingPlayCall\0"
    "inHalfCourt\0"
    "possessionBeganWithInbound\0"
    "userCalledPlay\0"
    "userCalledEarlyOffense\0"
    "reselectedPlay\0"
    "playBroken\0"
    "resetPlayRequest\0"
    "disableFreelanceReset\0"
    "runDownClock\0"
    "isMismatch\0"
    "quickPlay\0"
    "quickPlayTimer\0"
    "timeoutsCalledThisQuarter\0"
    "movementModifier\0"
    "END_GAME_OFFENSE\0"
    "endGameOffense\0"
    "END_GAME_DEFENSE\0"
    "endGameDefense\0"
    "FREELANCE_SERIES_INFO\0"
    "freelanceSeriesInfo\0"
    "AI_PLAYER\0"
    "endGameScorer\0"
    "timeoutPending\0"
    "pendingTimeoutReason\0"
    "timePendingTimeoutLastSet\0"
    "lastHumanSetOffballScreenTime\0"
    "timeLastFatigueTimeout\0"
    "timeLastSubCheck\0"
    "AI_PLAYER\0"
    "fouler\0"
    "AI_PLAYER\0"
    "lastDoubleTeamed\0"
    "AI_PLAYER\0"
    "walkTheDogPlayer\0"
    "substitutionOrdersPending\0"
    "substitutionReadyEventSent\0"
    "subAmbientTimer\0"
    "PLAYERDATA\0"
    "substitutions\0"
    "substitutionCount\0"
    "lineupID\0"
    "playerSubstituted\0"
    "playerSubstitutionCount\0"
    "timeSinceTimeout\0"
    "timeStoryCheck\0"
    "timeOfLastAlleyOopAttempt\0"
    "timeOfLastSub\0"
    "timeOfLastUserSub\0"
    "userSub\0"
    "tripleThreatDef\0"
    "gameImportance\0"
    "lineupChemistry\0",
    744, 8, C | P | H, k_CCH_TEAM_ORDERSMembers);

R::MEMBER k_CCH_PLAYER_SUBSTITUTIONMembers[] = {
    Member("NewPosition", "AI_PLAYER_POSITION", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RosterPlayer", "PLAYERDATA", 8, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ReplacementPlayer", "AI_PLAYER", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_PLAYER_SUBSTITUTION = Type(
    "CCH_PLAYER_SUBSTITUTION\0"
    "NewPosition\0"
    "PLAYERDATA\0"
    "RosterPlayer\0"
    "AI_PLAYER\0"
    "ReplacementPlayer\0",
    24, 8, C | H, k_CCH_PLAYER_SUBSTITUTIONMembers);

R::MEMBER k_CCH_TRIPLE_THREAT_DEFENSEMembers[] = {
    Member("offender", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("defender", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("numReactions", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_TRIPLE_THREAT_DEFENSE = Type(
    "CCH_TRIPLE_THREAT_DEFENSE\0"
    "AI_PLAYER\0"
    "offender\0"
    "AI_PLAYER\0"
    "defender\0"
    "numReactions\0",
    24, 8, C | H, k_CCH_TRIPLE_THREAT_DEFENSEMembers);

XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE_WATCHER = EmptyType("CCH_ADAPTIVE_WATCHER\0", 0, 1, C | P | D | H);

R::ARRAY kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_0[] = {Dim(6, "AI_PLAYER_POSITION"),
                                                    Dim(6, "CCH_ADAPTIVE_WATCHER::SETTING_CACHE_TYPE")};
R::ARRAY kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_1[] = {Dim(6, "AI_PLAYER_POSITION"),
                                                    Dim(3, "CCH_ADAPTIVE_WATCHER::OVERRIDE_TYPE")};
R::ARRAY kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_2[] = {Dim(6, "AI_PLAYER_POSITION")};
R::ARRAY kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_3[] = {Dim(6, "AI_PLAYER_POSITION")};
R::ARRAY kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_4[] = {Dim(6, "AI_PLAYER_POSITION")};
R::ARRAY kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_5[] = {Dim(6, "AI_PLAYER_POSITION")};
R::MEMBER k_CCH_ADAPTIVE_WATCHER__STATE_DATAMembers[] = {
    Member("CacheNode", "MVS_MOTION_NODE_DATA", 0, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3),
           kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_0, 2),
    Member("Override", "MVS_MOTION_NODE_DATA", 288, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3),
           kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_1, 2),
    Member("Ring", "MVS_MOTION_RING_DATA", 432, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3),
           kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_2, 1),
    Member("Node", "MVS_MOTION_NODE_DATA", 480, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3),
           kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_3, 1),
    Member("TeamNode", "MVS_MOTION_NODE_DATA", 528, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("GameplanNode", "MVS_MOTION_NODE_DATA", 536, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("AlertSet", "MVS_MOTION_NODE_DATA", 544, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("LineupNode", "MVS_MOTION_NODE_DATA", 552, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("GameplanIdNode", "MVS_MOTION_NODE_DATA", 560, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("PlayWeightNode", "MVS_MOTION_NODE_DATA", 568, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3),
           kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_4, 1),
    Member("ThreatLevel", "int", 616, 4, R::INT, PUBLIC | ALIGN(2), kA_CCH_ADAPTIVE_WATCHER__STATE_DATA_5, 1),
    Member("PossessionChange", "bool32", 640, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE_WATCHER__STATE_DATA = Type(
    "CCH_ADAPTIVE_WATCHER::STATE_DATA\0"
    "MVS_MOTION_NODE_DATA\0"
    "CacheNode\0"
    "MVS_MOTION_NODE_DATA\0"
    "Override\0"
    "MVS_MOTION_RING_DATA\0"
    "Ring\0"
    "MVS_MOTION_NODE_DATA\0"
    "Node\0"
    "MVS_MOTION_NODE_DATA\0"
    "TeamNode\0"
    "MVS_MOTION_NODE_DATA\0"
    "GameplanNode\0"
    "MVS_MOTION_NODE_DATA\0"
    "AlertSet\0"
    "MVS_MOTION_NODE_DATA\0"
    "LineupNode\0"
    "MVS_MOTION_NODE_DATA\0"
    "GameplanIdNode\0"
    "MVS_MOTION_NODE_DATA\0"
    "PlayWeightNode\0"
    "ThreatLevel\0"
    "PossessionChange\0",
    648, 8, C | H, k_CCH_ADAPTIVE_WATCHER__STATE_DATAMembers);

R::MEMBER k_CCH_ADAPTIVE_WATCHER__PLAYERMembers[] = {
    Member("AdjustMask", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("OverrideMask", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("RingMask", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("Player", "AI_PLAYER", 24, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Offender", "AI_PLAYER", 32, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("PointRate", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AssistRate", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PointEfficiency", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AssistEfficiency", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ProjectionRatio", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Rating", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShotThree", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShotMed", "float", 68, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PostOffense", "float", 72, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DriveAndFinish", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OffenseRating", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DefenseRating", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MatchupPosition", "AI_PLAYER_POSITION", 88, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE_WATCHER__PLAYER = Type(
    "CCH_ADAPTIVE_WATCHER::PLAYER\0"
    "AdjustMask\0"
    "OverrideMask\0"
    "RingMask\0"
    "AI_PLAYER\0"
    "Player\0"
    "AI_PLAYER\0"
    "Offender\0"
    "PointRate\0"
    "AssistRate\0"
    "PointEfficiency\0"
    "AssistEfficiency\0"
    "ProjectionRatio\0"
    "Rating\0"
    "ShotThree\0"
    "ShotMed\0"
    "PostOffense\0"
    "DriveAndFinish\0"
    "OffenseRating\0"
    "DefenseRating\0"
    "MatchupPosition\0",
    96, 8, C | H, k_CCH_ADAPTIVE_WATCHER__PLAYERMembers);

R::MEMBER k_CCH_ADAPTIVE_WATCHER__SETTING_CACHEMembers[] = {
    Member("TypeMask", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Value", "uint", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE_WATCHER__SETTING_CACHE = Type(
    "CCH_ADAPTIVE_WATCHER::SETTING_CACHE\0"
    "TypeMask\0"
    "Value\0",
    8, 4, C, k_CCH_ADAPTIVE_WATCHER__SETTING_CACHEMembers);

R::MEMBER k_CCH_ADAPTIVE_WATCHER__ATTRIBUTE_ADJUSTMENTMembers[] = {
    Member("Flags", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("Function", "float", 8, 4, R::FLOAT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Value", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Delta", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE_WATCHER__ATTRIBUTE_ADJUSTMENT = Type(
    "CCH_ADAPTIVE_WATCHER::ATTRIBUTE_ADJUSTMENT\0"
    "Flags\0"
    "Function\0"
    "Value\0"
    "Delta\0",
    24, 8, C | H, k_CCH_ADAPTIVE_WATCHER__ATTRIBUTE_ADJUSTMENTMembers);

XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE_ADJUSTMENT_SET =
    EmptyType("CCH_ADAPTIVE_ADJUSTMENT_SET\0", 0, 1, P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_CCH_ACTION_DATA_MANAGER__ACTION_DATA =
    EmptyType("CCH_ACTION_DATA_MANAGER::ACTION_DATA\0", sizeof(::CCH_ACTION_DATA_MANAGER::ACTION_DATA),
              alignof(::CCH_ACTION_DATA_MANAGER::ACTION_DATA), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_CCH_ACTION_DATA_MANAGER__HEADER_DATA =
    EmptyType("CCH_ACTION_DATA_MANAGER::HEADER_DATA\0", sizeof(::CCH_ACTION_DATA_MANAGER::HEADER_DATA),
              alignof(::CCH_ACTION_DATA_MANAGER::HEADER_DATA), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_CCH_ACTION_DATA_MANAGER__LANDMARK_DATA =
    EmptyType("CCH_ACTION_DATA_MANAGER::LANDMARK_DATA\0", sizeof(::CCH_ACTION_DATA_MANAGER::LANDMARK_DATA),
              alignof(::CCH_ACTION_DATA_MANAGER::LANDMARK_DATA), P | D | H);

R::MEMBER k_CCH_SUCCESS_GRADEMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("Team", "AI_TEAM", 8, 400, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Data", "CCH_SUCCESS_GRADE::DATA", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("StateData", "CCH_SUCCESS_GRADE::STATE_DATA", 24, 192, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_SUCCESS_GRADE = Type(
    "CCH_SUCCESS_GRADE\0"
    "AI_TEAM\0"
    "Team\0"
    "CCH_SUCCESS_GRADE::DATA\0"
    "Data\0"
    "StateData\0",
    216, 8, P | D | H, k_CCH_SUCCESS_GRADEMembers);

R::ARRAY kA_CCH_SUCCESS_GRADE__STATE_DATA_0[] = {Dim(27, "CCH_SUCCESS_EVENT_FLAG")};
R::ARRAY kA_CCH_SUCCESS_GRADE__STATE_DATA_1[] = {Dim(27, "CCH_SUCCESS_EVENT_FLAG")};
R::MEMBER k_CCH_SUCCESS_GRADE__STATE_DATAMembers[] = {
    Member("PrimeActor", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Flag", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("EventFlag", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("TimeStamp", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_CCH_SUCCESS_GRADE__STATE_DATA_0, 1),
    Member("Actor", "u8", 132, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_CCH_SUCCESS_GRADE__STATE_DATA_1, 1),
    Member("PassCount", "int", 160, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TouchMask", "u32", 164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayId", "int", 168, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("EventHandler", "CCH_SUCCESS_ACTION_EVENT_HANDLER", 176, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ShotQuality", "CCH_SUCCESS_SHOT_QUALITY", 184, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Points", "int", 188, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_SUCCESS_GRADE__STATE_DATA = Type(
    "CCH_SUCCESS_GRADE::STATE_DATA\0"
    "AI_PLAYER\0"
    "PrimeActor\0"
    "Flag\0"
    "EventFlag\0"
    "TimeStamp\0"
    "Actor\0"
    "PassCount\0"
    "TouchMask\0"
    "PlayId\0"
    "CCH_SUCCESS_ACTION_EVENT_HANDLER\0"
    "EventHandler\0"
    "ShotQuality\0"
    "Points\0",
    192, 8, C | H, k_CCH_SUCCESS_GRADE__STATE_DATAMembers);

R::MEMBER k_CCH_PERSONNEL_GRADEMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("Team", "PERSONNEL_TEAM", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_PERSONNEL_GRADE = Type(
    "CCH_PERSONNEL_GRADE\0"
    "PERSONNEL_TEAM\0"
    "Team\0",
    16, 8, P | D | H, k_CCH_PERSONNEL_GRADEMembers);

XQREFLECTION_TYPE_REGISTRATION k_CCH_PLAY_COMPONENT =
    EmptyType("CCH_PLAY_COMPONENT\0", sizeof(::CCH_PLAY_COMPONENT), alignof(::CCH_PLAY_COMPONENT), P | H);

R::MEMBER k_CCH_GAME_WORLD_DATAMembers[] = {
    XQR_BASE("AI_SYSTEM_COMPONENT", ::CCH_GAME_WORLD_DATA, ::AI_SYSTEM_COMPONENT),
    XQR_BASE("AI_CHECKPOINTABLE", ::CCH_GAME_WORLD_DATA, ::AI_CHECKPOINTABLE),
    Member("JumpBallInfo", "CCH_GAME_WORLD_DATA::JUMPBALL_INFO", XQR_AT(::CCH_GAME_WORLD_DATA, JumpBallInfo),
           sizeof(::CCH_GAME_WORLD_DATA::JUMPBALL_INFO), R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_GAME_WORLD_DATA = Type(
    "CCH_GAME_WORLD_DATA\0"
    "JumpBallInfo\0",
    sizeof(::CCH_GAME_WORLD_DATA), alignof(::CCH_GAME_WORLD_DATA), C | P | D | H, k_CCH_GAME_WORLD_DATAMembers,
    &ConstructInPlace<::CCH_GAME_WORLD_DATA>);

R::MEMBER k_CCH_GAME_WORLD_DATA__JUMPBALL_INFOMembers[] = {
    Member("AttemptCount", "int", XQR_AT(::CCH_GAME_WORLD_DATA::JUMPBALL_INFO, AttemptCount), 4, R::INT,
           PUBLIC | ALIGN(2)),
    Member("ResetNextFrame", "bool32", XQR_AT(::CCH_GAME_WORLD_DATA::JUMPBALL_INFO, ResetNextFrame), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FullResetAndWarpNeeded", "bool32", XQR_AT(::CCH_GAME_WORLD_DATA::JUMPBALL_INFO, FullResetAndWarpNeeded), 4,
           R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_GAME_WORLD_DATA__JUMPBALL_INFO = Type(
    "CCH_GAME_WORLD_DATA::JUMPBALL_INFO\0"
    "AttemptCount\0"
    "ResetNextFrame\0"
    "FullResetAndWarpNeeded\0",
    sizeof(::CCH_GAME_WORLD_DATA::JUMPBALL_INFO), alignof(::CCH_GAME_WORLD_DATA::JUMPBALL_INFO), C,
    k_CCH_GAME_WORLD_DATA__JUMPBALL_INFOMembers);

XQREFLECTION_TYPE_REGISTRATION k_CCH_INBOUND_DATA_COMPONENT = EmptyType(
    "CCH_INBOUND_DATA_COMPONENT\0", sizeof(::CCH_INBOUND_DATA_COMPONENT), alignof(::CCH_INBOUND_DATA_COMPONENT), P | H);

R::ARRAY kA_k_CCH_INBOUND_FORMATION_0[] = {Dim(5, "CCH_INBOUND_PLAYER")};
R::MEMBER k_CCH_INBOUND_FORMATIONMembers[] = {
    Member("position", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4), kA_k_CCH_INBOUND_FORMATION_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_INBOUND_FORMATION = Type(
    "CCH_INBOUND_FORMATION\0"
    "position\0",
    80, 16, C, k_CCH_INBOUND_FORMATIONMembers);

R::ARRAY kA_AI_BHV_COACH_COMPONENT_0[] = {Dim(2)};
R::MEMBER k_AI_BHV_COACH_COMPONENTMembers[] = {
    XQR_BASE("AI_SYSTEM_COMPONENT", ::AI_BHV_COACH_COMPONENT, ::AI_SYSTEM_COMPONENT),
    XQR_BASE("AI_CHECKPOINTABLE", ::AI_BHV_COACH_COMPONENT, ::AI_CHECKPOINTABLE),
    Member("LastCallPlayTime", "float", XQR_AT(::AI_BHV_COACH_COMPONENT, LastCallPlayTime), 4, R::FLOAT,
           PUBLIC | ALIGN(2), kA_AI_BHV_COACH_COMPONENT_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BHV_COACH_COMPONENT = Type(
    "AI_BHV_COACH_COMPONENT\0"
    "LastCallPlayTime\0",
    sizeof(::AI_BHV_COACH_COMPONENT), alignof(::AI_BHV_COACH_COMPONENT), P | H, k_AI_BHV_COACH_COMPONENTMembers);

R::MEMBER k_AI_ICON_PLAY_PICKING_COMPONENTMembers[] = {
    Member("HomeData", "AI_ICON_PLAY_PICKER_DATA", 0, 40, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AwayData", "AI_ICON_PLAY_PICKER_DATA", 40, 40, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AI_UserPickData", "AI_ICON_PLAY_PICKER_USER_PICK_DATA", 80, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("IsAI_CallBestPlayDataEnabled", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ICON_PLAY_PICKING_COMPONENT = Type(
    "AI_ICON_PLAY_PICKING_COMPONENT\0"
    "HomeData\0"
    "AwayData\0"
    "AI_UserPickData\0"
    "IsAI_CallBestPlayDataEnabled\0",
    120, 8, P | H, k_AI_ICON_PLAY_PICKING_COMPONENTMembers);

R::MEMBER k_AI_ICON_PLAY_PICKER_DATAMembers[] = {
    Member("ballHandler", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("target", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("team", "AI_TEAM", 16, 400, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("playState", "GAME_STATE", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("state", "PLAY_PICKER_STATE", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("desiredScreener", "AI_PLAYER", 32, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ICON_PLAY_PICKER_DATA = Type(
    "AI_ICON_PLAY_PICKER_DATA\0"
    "AI_PLAYER\0"
    "ballHandler\0"
    "AI_PLAYER\0"
    "target\0"
    "AI_TEAM\0"
    "team\0"
    "playState\0"
    "state\0"
    "AI_PLAYER\0"
    "desiredScreener\0",
    40, 8, C | H, k_AI_ICON_PLAY_PICKER_DATAMembers);

R::MEMBER k_AI_ICON_PLAY_PICKER_USER_PICK_DATAMembers[] = {
    Member("pickSetter", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("startTime", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("active", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isPlayerSpecific", "bool32", 16, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("pickType", "CALL_FOR_PICK_TYPE", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("pickDirection", "SCREEN_DIRECTION", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ICON_PLAY_PICKER_USER_PICK_DATA = Type(
    "AI_ICON_PLAY_PICKER_USER_PICK_DATA\0"
    "AI_PLAYER\0"
    "pickSetter\0"
    "startTime\0"
    "active\0"
    "isPlayerSpecific\0"
    "pickType\0"
    "pickDirection\0",
    32, 8, C | H, k_AI_ICON_PLAY_PICKER_USER_PICK_DATAMembers);

R::MEMBER k_AI_TIMEOUT_HYPE_COMPONENTMembers[] = {
    XQR_BASE("AI_SYSTEM_COMPONENT", ::AI_TIMEOUT_HYPE_COMPONENT, ::AI_SYSTEM_COMPONENT),
    XQR_BASE("AI_CHECKPOINTABLE", ::AI_TIMEOUT_HYPE_COMPONENT, ::AI_CHECKPOINTABLE),
    Member("isHomeTeamOnExcitingRun", "bool32", XQR_AT(::AI_TIMEOUT_HYPE_COMPONENT, isHomeTeamOnExcitingRun), 4,
           R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isTimeoutToStopExcitingRunActive", "bool32",
           XQR_AT(::AI_TIMEOUT_HYPE_COMPONENT, isTimeoutToStopExcitingRunActive), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("excitingRunTimer", "float", XQR_AT(::AI_TIMEOUT_HYPE_COMPONENT, excitingRunTimer), 4, R::FLOAT,
           PUBLIC | ALIGN(2)),
    Member("didHomeAnkleBreakerScoreLast", "bool32", XQR_AT(::AI_TIMEOUT_HYPE_COMPONENT, didHomeAnkleBreakerScoreLast),
           4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isHomeAnkleBreakerScoreOpportunity", "bool32",
           XQR_AT(::AI_TIMEOUT_HYPE_COMPONENT, isHomeAnkleBreakerScoreOpportunity), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("lastHomeAnkleBreaker", "AI_PLAYER", XQR_AT(::AI_TIMEOUT_HYPE_COMPONENT, lastHomeAnkleBreaker), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("timeSinceAnkleBreaker", "float", XQR_AT(::AI_TIMEOUT_HYPE_COMPONENT, timeSinceAnkleBreaker), 4, R::FLOAT,
           PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TIMEOUT_HYPE_COMPONENT = Type(
    "AI_TIMEOUT_HYPE_COMPONENT\0"
    "isHomeTeamOnExcitingRun\0"
    "isTimeoutToStopExcitingRunActive\0"
    "excitingRunTimer\0"
    "didHomeAnkleBreakerScoreLast\0"
    "isHomeAnkleBreakerScoreOpportunity\0"
    "AI_PLAYER\0"
    "lastHomeAnkleBreaker\0"
    "timeSinceAnkleBreaker\0",
    sizeof(::AI_TIMEOUT_HYPE_COMPONENT), alignof(::AI_TIMEOUT_HYPE_COMPONENT), P | H,
    k_AI_TIMEOUT_HYPE_COMPONENTMembers);

XQREFLECTION_TYPE_REGISTRATION k_END_GAME_DATA_COMPONENT = EmptyType(
    "END_GAME_DATA_COMPONENT\0", sizeof(::END_GAME_DATA_COMPONENT), alignof(::END_GAME_DATA_COMPONENT), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_SMART_COACH_COMPONENT = EmptyType(
    "AI_SMART_COACH_COMPONENT\0", sizeof(::AI_SMART_COACH_COMPONENT), alignof(::AI_SMART_COACH_COMPONENT), P | D | H);

R::ARRAY kA_AI_ASSISTANT_COACH_DATA_0[] = {Dim(2)};
R::MEMBER k_AI_ASSISTANT_COACH_DATAMembers[] = {
    XQR_BASE("AI_DYNAMICALLY_ALLOCATED_OBJECT", ::AI_ASSISTANT_COACH_DATA, ::AI_DYNAMICALLY_ALLOCATED_OBJECT),
    XQR_BASE("AI_CHECKPOINTABLE", ::AI_ASSISTANT_COACH_DATA, ::AI_CHECKPOINTABLE),
    Member("Data", "AI_ASSISTANT_COACH", XQR_AT(::AI_ASSISTANT_COACH_DATA, Data), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3), kA_AI_ASSISTANT_COACH_DATA_0, 1),
    Member("IsInitialized", "bool32", XQR_AT(::AI_ASSISTANT_COACH_DATA, IsInitialized), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("firstHome", "AI_ASSISTANT_COACH", XQR_AT(::AI_ASSISTANT_COACH_DATA, firstHome), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("firstAway", "AI_ASSISTANT_COACH", XQR_AT(::AI_ASSISTANT_COACH_DATA, firstAway), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ASSISTANT_COACH_DATA = Type(
    "AI_ASSISTANT_COACH_DATA\0"
    "AI_ASSISTANT_COACH\0"
    "Data\0"
    "IsInitialized\0"
    "AI_ASSISTANT_COACH\0"
    "firstHome\0"
    "AI_ASSISTANT_COACH\0"
    "firstAway\0",
    sizeof(::AI_ASSISTANT_COACH_DATA), alignof(::AI_ASSISTANT_COACH_DATA), C | P | D | H,
    k_AI_ASSISTANT_COACH_DATAMembers, &ConstructInPlace<::AI_ASSISTANT_COACH_DATA>);

R::MEMBER k_AI_SMARTCOACH_ADJUSTMENTMembers[] = {
    Member("Offense", "AI_SMARTCOACH_ADJUSTMENT_OFFENSE", 0, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Defense", "AI_SMARTCOACH_ADJUSTMENT_DEFENSE", 32, 32, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SMARTCOACH_ADJUSTMENT = Type(
    "AI_SMARTCOACH_ADJUSTMENT\0"
    "Offense\0"
    "Defense\0",
    64, 8, C | H, k_AI_SMARTCOACH_ADJUSTMENTMembers);

R::MEMBER k_AI_SMARTCOACH_ADJUSTMENT_OFFENSEMembers[] = {
    Member("OffenseAdjustmentType", "AI_SMARTCOACH_ADJUSTMENT_TYPE_OFFENSE", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PrimaryPlayer", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("SecondaryPlayer", "AI_PLAYER", 16, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Priority", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SMARTCOACH_ADJUSTMENT_OFFENSE = Type(
    "AI_SMARTCOACH_ADJUSTMENT_OFFENSE\0"
    "OffenseAdjustmentType\0"
    "AI_PLAYER\0"
    "PrimaryPlayer\0"
    "AI_PLAYER\0"
    "SecondaryPlayer\0"
    "Priority\0",
    32, 8, C | H, k_AI_SMARTCOACH_ADJUSTMENT_OFFENSEMembers);

R::MEMBER k_AI_SMARTCOACH_ADJUSTMENT_DEFENSEMembers[] = {
    Member("DefenseAdjustmentType", "AI_SMARTCOACH_ADJUSTMENT_TYPE_DEFENSE", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PrimaryPlayer", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("SecondaryPlayer", "AI_PLAYER", 16, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Priority", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SMARTCOACH_ADJUSTMENT_DEFENSE = Type(
    "AI_SMARTCOACH_ADJUSTMENT_DEFENSE\0"
    "DefenseAdjustmentType\0"
    "AI_PLAYER\0"
    "PrimaryPlayer\0"
    "AI_PLAYER\0"
    "SecondaryPlayer\0"
    "Priority\0",
    32, 8, C | H, k_AI_SMARTCOACH_ADJUSTMENT_DEFENSEMembers);

R::ARRAY kA_k_CCH_ZONE_DEFENSE_0[] = {Dim(5)};
R::ARRAY kA_k_CCH_ZONE_DEFENSE_1[] = {Dim(5, "AI_ZONE_ID")};
R::ARRAY kA_k_CCH_ZONE_DEFENSE_2[] = {Dim(5)};
R::ARRAY kA_k_CCH_ZONE_DEFENSE_3[] = {Dim(2)};
R::MEMBER k_CCH_ZONE_DEFENSEMembers[] = {
    Member("orders", "CCH_DEFENDER_ZONE_ORDERS", 0, 152, R::STRUCT, PUBLIC | ALIGN(3), kA_k_CCH_ZONE_DEFENSE_0, 1),
    Member("zoneToPlayerIdx", "uint", 760, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_k_CCH_ZONE_DEFENSE_1, 1),
    Member("closestZone", "AI_ZONE_ID", 780, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2), kA_k_CCH_ZONE_DEFENSE_2, 1),
    Member("manOffenders", "AI_PLAYER", 800, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_k_CCH_ZONE_DEFENSE_3, 1),
    Member("isMatchup", "bool32", 816, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ballAdvanced", "bool32", 820, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("helpOnBall", "bool32", 824, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("delayTrap", "bool32", 828, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ZONE_DEFENSE = Type(
    "CCH_ZONE_DEFENSE\0"
    "orders\0"
    "zoneToPlayerIdx\0"
    "closestZone\0"
    "AI_PLAYER\0"
    "manOffenders\0"
    "isMatchup\0"
    "ballAdvanced\0"
    "helpOnBall\0"
    "delayTrap\0",
    832, 8, C | H, k_CCH_ZONE_DEFENSEMembers);

R::ARRAY kA_k_CCH_DEFENDER_ZONE_ORDERS_0[] = {Dim(5)};
R::MEMBER k_CCH_DEFENDER_ZONE_ORDERSMembers[] = {
    Member("zoneProx", "CCH_ZONE_PROX", 0, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_k_CCH_DEFENDER_ZONE_ORDERS_0, 1),
    Member("zoneID", "AI_ZONE_ID", 40, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("courtPos", "AI_COURT_POS", 44, 48, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("bounds", "AI_ZONE_BOUNDS", 92, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("label", "AI_ZONE_LABEL", 116, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("pOffender", "AI_PLAYER", 120, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("flags", "uint", 128, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("lastSwitchTime", "float", 132, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("pHelpOffender", "AI_PLAYER", 136, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("isHelping", "bool32", 144, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("waitForInbounds", "bool32", 148, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_DEFENDER_ZONE_ORDERS = Type(
    "CCH_DEFENDER_ZONE_ORDERS\0"
    "zoneProx\0"
    "zoneID\0"
    "courtPos\0"
    "bounds\0"
    "label\0"
    "AI_PLAYER\0"
    "pOffender\0"
    "flags\0"
    "lastSwitchTime\0"
    "AI_PLAYER\0"
    "pHelpOffender\0"
    "isHelping\0"
    "waitForInbounds\0",
    152, 8, C | H, k_CCH_DEFENDER_ZONE_ORDERSMembers);

R::MEMBER k_CCH_ZONE_PROXMembers[] = {
    Member("proximity", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("distVal", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ZONE_PROX = Type(
    "CCH_ZONE_PROX\0"
    "proximity\0"
    "distVal\0",
    8, 4, C, k_CCH_ZONE_PROXMembers);

R::MEMBER k_TIMEOUT_ANIMMembers[] = {
    Member("animPointer", "ANM_ANIMATION", 0, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("type", "TIMEOUT_ANIM_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("loadableAnimName", "string_crc", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("flags", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("startTime", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Min", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Max", "float<4>", 48, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_TIMEOUT_ANIM = Type(
    "TIMEOUT_ANIM\0"
    "ANM_ANIMATION\0"
    "animPointer\0"
    "type\0"
    "loadableAnimName\0"
    "flags\0"
    "startTime\0"
    "Min\0"
    "Max\0",
    64, 16, C | H, k_TIMEOUT_ANIMMembers);

XQREFLECTION_TYPE_REGISTRATION k_CCH_ACTION_EVENT_MANAGER__SUBSCRIBER_LIST_NODE = EmptyType(
    "CCH_ACTION_EVENT_MANAGER::SUBSCRIBER_LIST_NODE\0", sizeof(::CCH_ACTION_EVENT_MANAGER::SUBSCRIBER_LIST_NODE),
    alignof(::CCH_ACTION_EVENT_MANAGER::SUBSCRIBER_LIST_NODE), P | H);

R::MEMBER k_CCH_ACTION_EVENT_SUBSCRIBERMembers[] = {
    Base("CCH_ACTION_EVENT_SUBSCRIBER_BASE", 0, 8),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ACTION_EVENT_SUBSCRIBER =
    Type("CCH_ACTION_EVENT_SUBSCRIBER\0", 8, 8, C | P | H, k_CCH_ACTION_EVENT_SUBSCRIBERMembers);

R::MEMBER k_CCH_ACTION_EVENT_SUBSCRIBER_BASEMembers[] = {
    Base("XQBASECLASS", 0, 8),
};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ACTION_EVENT_SUBSCRIBER_BASE =
    Type("CCH_ACTION_EVENT_SUBSCRIBER_BASE\0", 8, 8, C | P | D | H, k_CCH_ACTION_EVENT_SUBSCRIBER_BASEMembers);

R::ENUMVALUE k_CCH_COACH_ATTRIBUTEValues[] = {Value("NONE", 0),
                                              Value("TEMPO", 1),
                                              Value("ONBALL_PRESSURE", 2),
                                              Value("OFFBALL_PRESSURE", 3),
                                              Value("HELP", 4),
                                              Value("FASTBREAK", 5),
                                              Value("CRASH_BOARD", 6),
                                              Value("BENCH_DEPTH", 7),
                                              Value("RUN_PLAY_TENDENCY", 8),
                                              Value("DOUBLE_TEAM_TENDENCY", 9),
                                              Value("ZONE_USAGE", 10),
                                              Value("SHOT_INSIDE_TENDENCY", 11),
                                              Value("SHOT_CLOSE_TENDENCY", 12),
                                              Value("SHOT_MEDIUM_TENDENCY", 13),
                                              Value("SHOT_THREE_TENDENCY", 14),
                                              Value("DRIVE_TENDENCY", 15),
                                              Value("POST_UP_TENDENCY", 16),
                                              Value("ALLEY_OOP_TENDENCY", 17),
                                              Value("EARLY_OFFENSE", 18),
                                              Value("SWITCHING", 19)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_COACH_ATTRIBUTE = Enum(
    "CCH_COACH_ATTRIBUTE\0"
    "NONE\0"
    "TEMPO\0"
    "ONBALL_PRESSURE\0"
    "OFFBALL_PRESSURE\0"
    "HELP\0"
    "FASTBREAK\0"
    "CRASH_BOARD\0"
    "BENCH_DEPTH\0"
    "RUN_PLAY_TENDENCY\0"
    "DOUBLE_TEAM_TENDENCY\0"
    "ZONE_USAGE\0"
    "SHOT_INSIDE_TENDENCY\0"
    "SHOT_CLOSE_TENDENCY\0"
    "SHOT_MEDIUM_TENDENCY\0"
    "SHOT_THREE_TENDENCY\0"
    "DRIVE_TENDENCY\0"
    "POST_UP_TENDENCY\0"
    "ALLEY_OOP_TENDENCY\0"
    "EARLY_OFFENSE\0"
    "SWITCHING\0",
    4, k_CCH_COACH_ATTRIBUTEValues);

R::ENUMVALUE k_CCH_OFFENSIVE_PLAY_STATEValues[] = {
    Value("NO_STATE", 0),    Value("FASTBREAK", 1),  Value("EARLY_OFFENSE", 2), Value("SETUP_PLAY", 3),
    Value("RUN_PLAY", 4),    Value("QUICK_PLAY", 5), Value("FREELANCE", 6),     Value("MINI_PLAY", 7),
    Value("MOTION_PLAY", 8), Value("PNR_PLAY", 9),   Value("DBLTM_PLAY", 10)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_OFFENSIVE_PLAY_STATE = Enum(
    "CCH_OFFENSIVE_PLAY_STATE\0"
    "NO_STATE\0"
    "FASTBREAK\0"
    "EARLY_OFFENSE\0"
    "SETUP_PLAY\0"
    "RUN_PLAY\0"
    "QUICK_PLAY\0"
    "FREELANCE\0"
    "MINI_PLAY\0"
    "MOTION_PLAY\0"
    "PNR_PLAY\0"
    "DBLTM_PLAY\0",
    4, k_CCH_OFFENSIVE_PLAY_STATEValues);

R::ENUMVALUE k_CCH_PLAY_SETUP_SUB_STATEValues[] = {Value("NO_SUB_STATE", 0), Value("START_BEHAVIORS_SUB_STATE", 1),
                                                   Value("WAIT_FOR_PLAYERS_SUB_STATE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_PLAY_SETUP_SUB_STATE = Enum(
    "CCH_PLAY_SETUP_SUB_STATE\0"
    "NO_SUB_STATE\0"
    "START_BEHAVIORS_SUB_STATE\0"
    "WAIT_FOR_PLAYERS_SUB_STATE\0",
    4, k_CCH_PLAY_SETUP_SUB_STATEValues);

R::ENUMVALUE k_CCH_TIMEOUT_REASONValues[] = {
    Value("UNSPECIFIED", 0),      Value("BRING_BALL_UPCOURT", 1),    Value("SUBS_FATIGUE", 2),
    Value("SUBS_ROTATION", 3),    Value("SUBS_CRUNCH_TIME", 4),      Value("STOP_RUN", 5),
    Value("STOP_BLOWOUT", 6),     Value("SCORELESS_POSSESSIONS", 7), Value("OPPONENT_TOO_HOT", 8),
    Value("FORCED_TIMEOUT", 9),   Value("STRATEGIZE_END_GAME", 10),  Value("INJURY", 11),
    Value("RECORD_BROKEN", 12),   Value("GREAT_PERFORMANCE", 13),    Value("STORY", 14),
    Value("COACH_CHALLENGE", 15), Value("CONDITIONAL_STATEMENT", 16)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_TIMEOUT_REASON = Enum(
    "CCH_TIMEOUT_REASON\0"
    "UNSPECIFIED\0"
    "BRING_BALL_UPCOURT\0"
    "SUBS_FATIGUE\0"
    "SUBS_ROTATION\0"
    "SUBS_CRUNCH_TIME\0"
    "STOP_RUN\0"
    "STOP_BLOWOUT\0"
    "SCORELESS_POSSESSIONS\0"
    "OPPONENT_TOO_HOT\0"
    "FORCED_TIMEOUT\0"
    "STRATEGIZE_END_GAME\0"
    "INJURY\0"
    "RECORD_BROKEN\0"
    "GREAT_PERFORMANCE\0"
    "STORY\0"
    "COACH_CHALLENGE\0"
    "CONDITIONAL_STATEMENT\0",
    4, k_CCH_TIMEOUT_REASONValues);

R::ENUMVALUE k_CCH_CONDITIONAL_TYPEValues[] = {
    Value("TIMEOUT", 0),       Value("PLAYER_MINS", 1),         Value("SUBSTITUTION", 2),    Value("LINEUP", 3),
    Value("ADD_TO_LINEUP", 4), Value("EXCLUDE_FROM_LINEUP", 5), Value("GAMEPLAN_MINUTES", 6)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_CONDITIONAL_TYPE = Enum(
    "CCH_CONDITIONAL_TYPE\0"
    "TIMEOUT\0"
    "PLAYER_MINS\0"
    "SUBSTITUTION\0"
    "LINEUP\0"
    "ADD_TO_LINEUP\0"
    "EXCLUDE_FROM_LINEUP\0"
    "GAMEPLAN_MINUTES\0",
    4, k_CCH_CONDITIONAL_TYPEValues);

R::ENUMVALUE k_CCH_ADAPTIVE__ADJUSTMENT_CATEGORYValues[] = {Value("FOCUS", 0), Value("TEMPO", 1), Value("REBOUND", 2),
                                                            Value("TRANSITION", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE__ADJUSTMENT_CATEGORY = Enum(
    "CCH_ADAPTIVE::ADJUSTMENT_CATEGORY\0"
    "FOCUS\0"
    "TEMPO\0"
    "REBOUND\0"
    "TRANSITION\0",
    4, k_CCH_ADAPTIVE__ADJUSTMENT_CATEGORYValues);

R::ENUMVALUE k_CCH_ADAPTIVE__TEAM_TYPEValues[] = {Value("OFFENSIVE", 0), Value("DEFENSIVE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE__TEAM_TYPE = Enum(
    "CCH_ADAPTIVE::TEAM_TYPE\0"
    "OFFENSIVE\0"
    "DEFENSIVE\0",
    4, k_CCH_ADAPTIVE__TEAM_TYPEValues);

R::ENUMVALUE k_CCH_ADAPTIVE__TEAM_SIDEValues[] = {Value("TEAM", 0), Value("OPPONENT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE__TEAM_SIDE = Enum(
    "CCH_ADAPTIVE::TEAM_SIDE\0"
    "TEAM\0"
    "OPPONENT\0",
    4, k_CCH_ADAPTIVE__TEAM_SIDEValues);

R::ENUMVALUE k_CCH_ADAPTIVE_WATCHER__GAMEMODE_TYPEValues[] = {Value("EXHIBITION", 0), Value("SEASON", 1),
                                                              Value("PLAYOFFS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE_WATCHER__GAMEMODE_TYPE = Enum(
    "CCH_ADAPTIVE_WATCHER::GAMEMODE_TYPE\0"
    "EXHIBITION\0"
    "SEASON\0"
    "PLAYOFFS\0",
    4, k_CCH_ADAPTIVE_WATCHER__GAMEMODE_TYPEValues);

R::ENUMVALUE k_CCH_ADAPTIVE_WATCHER__OVERRIDE_TYPEValues[] = {Value("TEAM", 0), Value("ALERT", 1), Value("FOCUS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE_WATCHER__OVERRIDE_TYPE = Enum(
    "CCH_ADAPTIVE_WATCHER::OVERRIDE_TYPE\0"
    "TEAM\0"
    "ALERT\0"
    "FOCUS\0",
    4, k_CCH_ADAPTIVE_WATCHER__OVERRIDE_TYPEValues);

R::ENUMVALUE k_CCH_ADAPTIVE_WATCHER__SETTING_CACHE_TYPEValues[] = {
    Value("ADAPTIVE", 0),       Value("TEAM_OVERRIDE", 1), Value("PLAYER_OVERRIDE", 2),
    Value("FOCUS_OVERRIDE", 3), Value("FORCED", 4),        Value("FRONTEND", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ADAPTIVE_WATCHER__SETTING_CACHE_TYPE = Enum(
    "CCH_ADAPTIVE_WATCHER::SETTING_CACHE_TYPE\0"
    "ADAPTIVE\0"
    "TEAM_OVERRIDE\0"
    "PLAYER_OVERRIDE\0"
    "FOCUS_OVERRIDE\0"
    "FORCED\0"
    "FRONTEND\0",
    4, k_CCH_ADAPTIVE_WATCHER__SETTING_CACHE_TYPEValues);

R::ENUMVALUE k_CCH_ACTION_HELP_TYPEValues[] = {Value("NONE", 0),
                                               Value("CUTTER", 1),
                                               Value("DRIVE_BASELINE", 2),
                                               Value("DRIVE_MIDDLE", 3),
                                               Value("DOUBLE_HIGH", 4),
                                               Value("DOUBLE_LOW", 5),
                                               Value("SCREEN_DIVE_BASELINE", 6),
                                               Value("SCREEN_DIVE_MIDDLE", 7),
                                               Value("SCREEN_POP_BASELINE", 8),
                                               Value("SCREEN_POP_MIDDLE", 9)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_ACTION_HELP_TYPE = Enum(
    "CCH_ACTION_HELP_TYPE\0"
    "NONE\0"
    "CUTTER\0"
    "DRIVE_BASELINE\0"
    "DRIVE_MIDDLE\0"
    "DOUBLE_HIGH\0"
    "DOUBLE_LOW\0"
    "SCREEN_DIVE_BASELINE\0"
    "SCREEN_DIVE_MIDDLE\0"
    "SCREEN_POP_BASELINE\0"
    "SCREEN_POP_MIDDLE\0",
    4, k_CCH_ACTION_HELP_TYPEValues);

R::ENUMVALUE k_CCH_SUCCESS_EVENT_FLAGValues[] = {Value("PLAY_STARTED", 0),
                                                 Value("PLAY_ACTIVE", 1),
                                                 Value("PLAY_ENDED", 2),
                                                 Value("FREE_THROWS", 3),
                                                 Value("SHOT", 4),
                                                 Value("PASS", 5),
                                                 Value("DRIVE", 6),
                                                 Value("REBOUND", 7),
                                                 Value("SCREEN_ONBALL", 8),
                                                 Value("SCREEN_OFFBALL", 9),
                                                 Value("SCREEN_ONBALL_BENEFACTOR", 10),
                                                 Value("SCREEN_OFFBALL_BENEFACTOR", 11),
                                                 Value("POST_MOVE", 12),
                                                 Value("UNHANDLED_ACTION", 13),
                                                 Value("ISOLATION_ACTION", 14),
                                                 Value("FLOPPY_ACTION", 15),
                                                 Value("RUB_ACTION", 16),
                                                 Value("SINGLE_DOUBLE_ACTION", 17),
                                                 Value("DOUBLE_BALL_SCREEN_ACTION", 18),
                                                 Value("POINT_SHOT_ACTION", 19),
                                                 Value("WING_SHOT_ACTION", 20),
                                                 Value("CORNER_SHOT_ACTION", 21),
                                                 Value("LOW_POST_SHOT_ACTION", 22),
                                                 Value("HIGH_POST_SHOT_ACTION", 23),
                                                 Value("OFFBALL_CUTTER_ACTION", 24),
                                                 Value("SIDE_PNR_ACTION", 25),
                                                 Value("HIGH_PNR_ACTION", 26)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_SUCCESS_EVENT_FLAG = Enum(
    "CCH_SUCCESS_EVENT_FLAG\0"
    "PLAY_STARTED\0"
    "PLAY_ACTIVE\0"
    "PLAY_ENDED\0"
    "FREE_THROWS\0"
    "SHOT\0"
    "PASS\0"
    "DRIVE\0"
    "REBOUND\0"
    "SCREEN_ONBALL\0"
    "SCREEN_OFFBALL\0"
    "SCREEN_ONBALL_BENEFACTOR\0"
    "SCREEN_OFFBALL_BENEFACTOR\0"
    "POST_MOVE\0"
    "UNHANDLED_ACTION\0"
    "ISOLATION_ACTION\0"
    "FLOPPY_ACTION\0"
    "RUB_ACTION\0"
    "SINGLE_DOUBLE_ACTION\0"
    "DOUBLE_BALL_SCREEN_ACTION\0"
    "POINT_SHOT_ACTION\0"
    "WING_SHOT_ACTION\0"
    "CORNER_SHOT_ACTION\0"
    "LOW_POST_SHOT_ACTION\0"
    "HIGH_POST_SHOT_ACTION\0"
    "OFFBALL_CUTTER_ACTION\0"
    "SIDE_PNR_ACTION\0"
    "HIGH_PNR_ACTION\0",
    4, k_CCH_SUCCESS_EVENT_FLAGValues);

R::ENUMVALUE k_CCH_SUCCESS_SHOT_QUALITYValues[] = {Value("NO_SHOT", 0), Value("BAD", 1),  Value("POOR", 2),
                                                   Value("AVERAGE", 3), Value("GOOD", 4), Value("EXCELLENT", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_SUCCESS_SHOT_QUALITY = Enum(
    "CCH_SUCCESS_SHOT_QUALITY\0"
    "NO_SHOT\0"
    "BAD\0"
    "POOR\0"
    "AVERAGE\0"
    "GOOD\0"
    "EXCELLENT\0",
    4, k_CCH_SUCCESS_SHOT_QUALITYValues);

R::ENUMVALUE k_CCH_INBOUND_PLAYERValues[] = {Value("CCH_INBOUNDER", 0), Value("CCH_INBOUNDEE1", 1),
                                             Value("CCH_INBOUNDEE2", 2), Value("CCH_INBOUNDEE3", 3),
                                             Value("CCH_INBOUNDEE4", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_INBOUND_PLAYER = Enum(
    "CCH_INBOUND_PLAYER\0"
    "CCH_INBOUNDER\0"
    "CCH_INBOUNDEE1\0"
    "CCH_INBOUNDEE2\0"
    "CCH_INBOUNDEE3\0"
    "CCH_INBOUNDEE4\0",
    4, k_CCH_INBOUND_PLAYERValues);

R::ENUMVALUE k_INBOUND_STRATEGYValues[] = {Value("INBOUND_STANDARD", 0), Value("INBOUND_RUN_PLAY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_INBOUND_STRATEGY = Enum(
    "INBOUND_STRATEGY\0"
    "INBOUND_STANDARD\0"
    "INBOUND_RUN_PLAY\0",
    4, k_INBOUND_STRATEGYValues);

R::ENUMVALUE k_AI_SMARTCOACH_ADJUSTMENT_TYPE_OFFENSEValues[] = {Value("NONE", 0),
                                                                Value("LINEUP_QUICK", 1),
                                                                Value("LINEUP_THREE_POINT", 2),
                                                                Value("LINEUP_FREE_THROW", 3),
                                                                Value("FEEDBACK_HERO_BALL", 4),
                                                                Value("FEEDBACK_SPACE", 5),
                                                                Value("FEEDBACK_TOO_MANY_THREES", 6),
                                                                Value("FEEDBACK_TOO_PASSIVE", 7),
                                                                Value("FEEDBACK_CONTESTED_SHOTS", 8),
                                                                Value("FEEDBACK_TOO_MANY_TURNOVERS", 9),
                                                                Value("PLAYTHRU", 10),
                                                                Value("FOCUS_MOTION_CUTS", 11),
                                                                Value("FOCUS_FREELANCE", 12),
                                                                Value("RUN_PLAY_PNR", 13),
                                                                Value("RUN_PLAY_ISO", 14),
                                                                Value("RUN_PLAY_POST_UP", 15),
                                                                Value("ENDGAME_PNR", 16),
                                                                Value("ENDGAME_ISO", 17),
                                                                Value("ENDGAME_HI_POST", 18),
                                                                Value("ENDGAME_POST_UP", 19),
                                                                Value("ENDGAME_OFFBALL_SCREEN", 20)};
XQREFLECTION_TYPE_REGISTRATION k_AI_SMARTCOACH_ADJUSTMENT_TYPE_OFFENSE = Enum(
    "AI_SMARTCOACH_ADJUSTMENT_TYPE_OFFENSE\0"
    "NONE\0"
    "LINEUP_QUICK\0"
    "LINEUP_THREE_POINT\0"
    "LINEUP_FREE_THROW\0"
    "FEEDBACK_HERO_BALL\0"
    "FEEDBACK_SPACE\0"
    "FEEDBACK_TOO_MANY_THREES\0"
    "FEEDBACK_TOO_PASSIVE\0"
    "FEEDBACK_CONTESTED_SHOTS\0"
    "FEEDBACK_TOO_MANY_TURNOVERS\0"
    "PLAYTHRU\0"
    "FOCUS_MOTION_CUTS\0"
    "FOCUS_FREELANCE\0"
    "RUN_PLAY_PNR\0"
    "RUN_PLAY_ISO\0"
    "RUN_PLAY_POST_UP\0"
    "ENDGAME_PNR\0"
    "ENDGAME_ISO\0"
    "ENDGAME_HI_POST\0"
    "ENDGAME_POST_UP\0"
    "ENDGAME_OFFBALL_SCREEN\0",
    4, k_AI_SMARTCOACH_ADJUSTMENT_TYPE_OFFENSEValues);

R::ENUMVALUE k_AI_SMARTCOACH_ADJUSTMENT_TYPE_DEFENSEValues[] = {Value("NONE", 0),
                                                                Value("ONBALL_PRESSURE_SMOTHER", 1),
                                                                Value("ONBALL_PRESSURE_TIGHT", 2),
                                                                Value("ONBALL_PRESSURE_GAP", 3),
                                                                Value("OFFBALL_PRESSURE_DENY", 4),
                                                                Value("OFFBALL_PRESSURE_TIGHT", 5),
                                                                Value("OFFBALL_PRESSURE_GAP", 6),
                                                                Value("ONBALL_SCREEN_ICE", 7),
                                                                Value("ONBALL_SCREEN_OVER", 8),
                                                                Value("ONBALL_SCREEN_SWITCH", 9),
                                                                Value("ONBALL_SCREEN_UNDER", 10),
                                                                Value("ONBALL_SCREEN_STAY_RECOVER", 11),
                                                                Value("OFFBALL_SCREEN_OVER", 12),
                                                                Value("OFFBALL_SCREEN_SWITCH", 13),
                                                                Value("OFFBALL_SCREEN_UNDER", 14),
                                                                Value("HEDGE_HARD", 15),
                                                                Value("HEDGE_DOUBLE", 16),
                                                                Value("HEDGE_SOFT", 17),
                                                                Value("HEDGE_NONE", 18),
                                                                Value("POST_FRONT", 19),
                                                                Value("POST_BEHIND", 20),
                                                                Value("POST_3_4_TOP", 21),
                                                                Value("POST_3_4_BOTTOM", 22),
                                                                Value("DOUBLE_PERIMETER_ON_DRIVE", 23),
                                                                Value("DOUBLE_PERIMETER_ON_CATCH", 24),
                                                                Value("DOUBLE_POST_DIG", 25),
                                                                Value("DOUBLE_POST_ON_CATCH", 26),
                                                                Value("DOUBLE_POST_ON_DRIBBLE", 27),
                                                                Value("FORCE_DIRECTION_BASELINE", 28),
                                                                Value("FORCE_DIRECTION_MIDDLE", 29),
                                                                Value("MATCHUP", 30),
                                                                Value("PACK_THE_PAINT", 31),
                                                                Value("ENDGAME_FEEDBACK_DEF", 32),
                                                                Value("LINEUP_DEFENSE", 33),
                                                                Value("LINEUP_TALL", 34),
                                                                Value("FEEDBACK_STOP_GAMBLE", 35)};
XQREFLECTION_TYPE_REGISTRATION k_AI_SMARTCOACH_ADJUSTMENT_TYPE_DEFENSE = Enum(
    "AI_SMARTCOACH_ADJUSTMENT_TYPE_DEFENSE\0"
    "NONE\0"
    "ONBALL_PRESSURE_SMOTHER\0"
    "ONBALL_PRESSURE_TIGHT\0"
    "ONBALL_PRESSURE_GAP\0"
    "OFFBALL_PRESSURE_DENY\0"
    "OFFBALL_PRESSURE_TIGHT\0"
    "OFFBALL_PRESSURE_GAP\0"
    "ONBALL_SCREEN_ICE\0"
    "ONBALL_SCREEN_OVER\0"
    "ONBALL_SCREEN_SWITCH\0"
    "ONBALL_SCREEN_UNDER\0"
    "ONBALL_SCREEN_STAY_RECOVER\0"
    "OFFBALL_SCREEN_OVER\0"
    "OFFBALL_SCREEN_SWITCH\0"
    "OFFBALL_SCREEN_UNDER\0"
    "HEDGE_HARD\0"
    "HEDGE_DOUBLE\0"
    "HEDGE_SOFT\0"
    "HEDGE_NONE\0"
    "POST_FRONT\0"
    "POST_BEHIND\0"
    "POST_3_4_TOP\0"
    "POST_3_4_BOTTOM\0"
    "DOUBLE_PERIMETER_ON_DRIVE\0"
    "DOUBLE_PERIMETER_ON_CATCH\0"
    "DOUBLE_POST_DIG\0"
    "DOUBLE_POST_ON_CATCH\0"
    "DOUBLE_POST_ON_DRIBBLE\0"
    "FORCE_DIRECTION_BASELINE\0"
    "FORCE_DIRECTION_MIDDLE\0"
    "MATCHUP\0"
    "PACK_THE_PAINT\0"
    "ENDGAME_FEEDBACK_DEF\0"
    "LINEUP_DEFENSE\0"
    "LINEUP_TALL\0"
    "FEEDBACK_STOP_GAMBLE\0",
    4, k_AI_SMARTCOACH_ADJUSTMENT_TYPE_DEFENSEValues);

R::ENUMVALUE k_CCH_TRAP_ZONE_LABELValues[] = {Value("FRONTCOURT_POST", 0), Value("FRONTCOURT_CORNER", 1),
                                              Value("FRONTCOURT_CENTERLINE", 2), Value("BACKCOURT_CENTERLINE", 3),
                                              Value("BACKCOURT_BASELINE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CCH_TRAP_ZONE_LABEL = Enum(
    "CCH_TRAP_ZONE_LABEL\0"
    "FRONTCOURT_POST\0"
    "FRONTCOURT_CORNER\0"
    "FRONTCOURT_CENTERLINE\0"
    "BACKCOURT_CENTERLINE\0"
    "BACKCOURT_BASELINE\0",
    4, k_CCH_TRAP_ZONE_LABELValues);

R::ENUMVALUE k_BENCH_PLAYER_STATEValues[] = {Value("NONE", 0),
                                             Value("COMEBACK_CELEBRATE", 1),
                                             Value("COMEBACK_DEJECT", 2),
                                             Value("SCORE_CELEBRATE", 3),
                                             Value("SCORE_DEJECT", 4),
                                             Value("FT_CELEBRATE", 5),
                                             Value("FT_DEJECT", 6),
                                             Value("STEAL_CELEBRATE", 7),
                                             Value("STEAL_DEJECT", 8),
                                             Value("BLOCK_CELEBRATE", 9),
                                             Value("BLOCK_DEJECT", 10),
                                             Value("SWAT_OOB_CELEBRATE", 11),
                                             Value("SWAT_OOB_DEJECT", 12),
                                             Value("VIOLATION_CELEBRATE", 13),
                                             Value("VIOLATION_DEJECT", 14),
                                             Value("AND_ONE_CELEBRATE", 15),
                                             Value("REBOUND_CELEBRATE", 16),
                                             Value("REBOUND_DEJECT", 17),
                                             Value("DUNK_CELEBRATE", 18),
                                             Value("DUNK_DEJECT", 19),
                                             Value("DISRUPT_SHOOTER", 20),
                                             Value("INJURY", 21),
                                             Value("ANKLE_BREAKER_CELEBRATE", 22),
                                             Value("ON_FIRE_CELEBRATE", 23),
                                             Value("ANTICIPATE_3PT", 24),
                                             Value("OBSERVE_GAME", 25),
                                             Value("SUB_GET_TO_SCORERS_TABLE", 26),
                                             Value("SUB_GET_TO_BENCH", 27),
                                             Value("SUB_GET_ON_COURT", 28),
                                             Value("GET_TO_SEAT", 29)};
XQREFLECTION_TYPE_REGISTRATION k_BENCH_PLAYER_STATE = Enum(
    "BENCH_PLAYER_STATE\0"
    "NONE\0"
    "COMEBACK_CELEBRATE\0"
    "COMEBACK_DEJECT\0"
    "SCORE_CELEBRATE\0"
    "SCORE_DEJECT\0"
    "FT_CELEBRATE\0"
    "FT_DEJECT\0"
    "STEAL_CELEBRATE\0"
    "STEAL_DEJECT\0"
    "BLOCK_CELEBRATE\0"
    "BLOCK_DEJECT\0"
    "SWAT_OOB_CELEBRATE\0"
    "SWAT_OOB_DEJECT\0"
    "VIOLATION_CELEBRATE\0"
    "VIOLATION_DEJECT\0"
    "AND_ONE_CELEBRATE\0"
    "REBOUND_CELEBRATE\0"
    "REBOUND_DEJECT\0"
    "DUNK_CELEBRATE\0"
    "DUNK_DEJECT\0"
    "DISRUPT_SHOOTER\0"
    "INJURY\0"
    "ANKLE_BREAKER_CELEBRATE\0"
    "ON_FIRE_CELEBRATE\0"
    "ANTICIPATE_3PT\0"
    "OBSERVE_GAME\0"
    "SUB_GET_TO_SCORERS_TABLE\0"
    "SUB_GET_TO_BENCH\0"
    "SUB_GET_ON_COURT\0"
    "GET_TO_SEAT\0",
    4, k_BENCH_PLAYER_STATEValues);

R::ENUMVALUE k_TIMEOUT_ANIM_TYPEValues[] = {Value("SINGLE", 0), Value("SINGLE_LOADABLE", 1), Value("SINGLE_LOADED", 2),
                                            Value("MULTI_LOADABLE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_TIMEOUT_ANIM_TYPE = Enum(
    "TIMEOUT_ANIM_TYPE\0"
    "SINGLE\0"
    "SINGLE_LOADABLE\0"
    "SINGLE_LOADED\0"
    "MULTI_LOADABLE\0",
    4, k_TIMEOUT_ANIM_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGS,
    &k_GAMEPLAN_PLAYER,
    &k_GAMEPLAN_MATCHUP,
    &k_GAMEPLAN_ADVANCED_ROTATION,
    &k_GAMEPLAN,
    &k_CCH_TEAM_ORDERS,
    &k_CCH_PLAYER_SUBSTITUTION,
    &k_CCH_TRIPLE_THREAT_DEFENSE,
    &k_CCH_ADAPTIVE_WATCHER,
    &k_CCH_ADAPTIVE_WATCHER__STATE_DATA,
    &k_CCH_ADAPTIVE_WATCHER__PLAYER,
    &k_CCH_ADAPTIVE_WATCHER__SETTING_CACHE,
    &k_CCH_ADAPTIVE_WATCHER__ATTRIBUTE_ADJUSTMENT,
    &k_CCH_ADAPTIVE_ADJUSTMENT_SET,
    &k_CCH_ACTION_DATA_MANAGER__ACTION_DATA,
    &k_CCH_ACTION_DATA_MANAGER__HEADER_DATA,
    &k_CCH_ACTION_DATA_MANAGER__LANDMARK_DATA,
    &k_CCH_SUCCESS_GRADE,
    &k_CCH_SUCCESS_GRADE__STATE_DATA,
    &k_CCH_PERSONNEL_GRADE,
    &k_CCH_PLAY_COMPONENT,
    &k_CCH_GAME_WORLD_DATA,
    &k_CCH_GAME_WORLD_DATA__JUMPBALL_INFO,
    &k_CCH_INBOUND_DATA_COMPONENT,
    &k_CCH_INBOUND_FORMATION,
    &k_AI_BHV_COACH_COMPONENT,
    &k_AI_ICON_PLAY_PICKING_COMPONENT,
    &k_AI_ICON_PLAY_PICKER_DATA,
    &k_AI_ICON_PLAY_PICKER_USER_PICK_DATA,
    &k_AI_TIMEOUT_HYPE_COMPONENT,
    &k_END_GAME_DATA_COMPONENT,
    &k_AI_SMART_COACH_COMPONENT,
    &k_AI_ASSISTANT_COACH_DATA,
    &k_AI_SMARTCOACH_ADJUSTMENT,
    &k_AI_SMARTCOACH_ADJUSTMENT_OFFENSE,
    &k_AI_SMARTCOACH_ADJUSTMENT_DEFENSE,
    &k_CCH_ZONE_DEFENSE,
    &k_CCH_DEFENDER_ZONE_ORDERS,
    &k_CCH_ZONE_PROX,
    &k_TIMEOUT_ANIM,
    &k_CCH_ACTION_EVENT_MANAGER__SUBSCRIBER_LIST_NODE,
    &k_CCH_ACTION_EVENT_SUBSCRIBER,
    &k_CCH_ACTION_EVENT_SUBSCRIBER_BASE,
    &k_CCH_COACH_ATTRIBUTE,
    &k_CCH_OFFENSIVE_PLAY_STATE,
    &k_CCH_PLAY_SETUP_SUB_STATE,
    &k_CCH_TIMEOUT_REASON,
    &k_CCH_CONDITIONAL_TYPE,
    &k_CCH_ADAPTIVE__ADJUSTMENT_CATEGORY,
    &k_CCH_ADAPTIVE__TEAM_TYPE,
    &k_CCH_ADAPTIVE__TEAM_SIDE,
    &k_CCH_ADAPTIVE_WATCHER__GAMEMODE_TYPE,
    &k_CCH_ADAPTIVE_WATCHER__OVERRIDE_TYPE,
    &k_CCH_ADAPTIVE_WATCHER__SETTING_CACHE_TYPE,
    &k_CCH_ACTION_HELP_TYPE,
    &k_CCH_SUCCESS_EVENT_FLAG,
    &k_CCH_SUCCESS_SHOT_QUALITY,
    &k_CCH_INBOUND_PLAYER,
    &k_INBOUND_STRATEGY,
    &k_AI_SMARTCOACH_ADJUSTMENT_TYPE_OFFENSE,
    &k_AI_SMARTCOACH_ADJUSTMENT_TYPE_DEFENSE,
    &k_CCH_TRAP_ZONE_LABEL,
    &k_BENCH_PLAYER_STATE,
    &k_TIMEOUT_ANIM_TYPE,
};

}  // namespace

void GameAi_RegisterCoachingTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
