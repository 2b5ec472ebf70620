// Reflection registrations of the global game data and settings records: names, layouts and enumerators that the
// registry, the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are
// checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/common/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ARRAY kA_GLOBALDATA_0[] = {Dim(15)};
R::ARRAY kA_GLOBALDATA_1[] = {Dim(15)};
R::MEMBER k_GLOBALDATAMembers[] = {
    Member("Synced", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StadiumData", "STADIUMDATA", 8, 4860, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("HomeTeamData", "TEAMDATA", 16, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AwayTeamData", "TEAMDATA", 24, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("DefaultHomeTeamData", "TEAMDATA", 32, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("DefaultAwayTeamData", "TEAMDATA", 40, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("HomeUniform", "UNIFORMDATA", 48, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AwayUniform", "UNIFORMDATA", 56, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("HomeUserDataPlayback", "USERDATA", 64, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AwayUserDataPlayback", "USERDATA", 72, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("HomePlaybookID", "PLAYBOOK_ID", 80, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AwayPlaybookID", "PLAYBOOK_ID", 81, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Controller", "GLOBALDATA_CONTROLLER", 88, 192, R::STRUCT, PUBLIC | ALIGN(3), kA_GLOBALDATA_0, 1),
    Member("OnlineBackupController", "GLOBALDATA_CONTROLLER", 2968, 192, R::STRUCT, PUBLIC | ALIGN(3), kA_GLOBALDATA_1,
           1),
    Member("UseCustomStadiumMusic", "bool32", 5848, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RosterResetDisabled", "bool32", 5852, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Game", "GLOBALDATA_GAME", 5856, 1424, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ControllerSwitchedSide", "bool32", 7280, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ForcedControllerIconType", "GLOBALDATA_CONTROLLER_ICON_TYPE", 7284, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EnableForcedControllerIconType", "bool32", 7288, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA = Type(
    "GLOBALDATA\0"
    "Synced\0"
    "STADIUMDATA\0"
    "StadiumData\0"
    "TEAMDATA\0"
    "HomeTeamData\0"
    "TEAMDATA\0"
    "AwayTeamData\0"
    "TEAMDATA\0"
    "DefaultHomeTeamData\0"
    "TEAMDATA\0"
    "DefaultAwayTeamData\0"
    "UNIFORMDATA\0"
    "HomeUniform\0"
    "UNIFORMDATA\0"
    "AwayUniform\0"
    "USERDATA\0"
    "HomeUserDataPlayback\0"
    "USERDATA\0"
    "AwayUserDataPlayback\0"
    "HomePlaybookID\0"
    "AwayPlaybookID\0"
    "Controller\0"
    "OnlineBackupController\0"
    "UseCustomStadiumMusic\0"
    "RosterResetDisabled\0"
    "Game\0"
    "ControllerSwitchedSide\0"
    "ForcedControllerIconType\0"
    "EnableForcedControllerIconType\0",
    7296, 8, C | H, k_GLOBALDATAMembers);

R::MEMBER k_GLOBALDATA_CONTROLLERMembers[] = {
    Member("Team", "GLOBALDATA_CONTROLLERTEAM", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartTeam", "GLOBALDATA_CONTROLLERTEAM", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Configuration", "GLOBALDATA_CONTROLLER_CONFIG", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DPadMovement", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserData", "USERDATA", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("StartUserData", "USERDATA", 24, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerLock", "GLOBALDATA_PLAYERLOCKTYPE", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerLockUniqueId", "int", 36, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AuxController", "int", 40, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ControllerLink", "int", 44, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("RSDMode", "GLOBALDATA_STICK_MODE", 48, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OSMMode", "GLOBALDATA_STICK_MODE", 52, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotTimingMode", "GLOBALDATA_SHOT_TIMING_MODE", 56, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterAiming", "GLOBALDATA_SHOT_METER_AIMING", 60, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowTimingMode", "GLOBALDATA_FT_TIMING_MODE", 64, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowAimingMode", "GLOBALDATA_FT_AIMING_MODE", 68, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CSMode", "GLOBALDATA_CS_MODE", 72, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CSOrientation", "GLOBALDATA_STICK_MODE", 76, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RSPMode", "GLOBALDATA_RSP_MODE", 80, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SkipPassMode", "GLOBALDATA_SKIP_PASS_MODE", 84, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IconPassMode", "GLOBALDATA_ICON_PASS_MODE", 88, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BounceHoldBehavior", "GLOBALDATA_BOUNCE_HOLD_BEHAVIOR", 92, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PassTargetProfile", "GLOBALDATA_PASS_TARGET_PROFILE", 96, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeter", "GLOBALDATA_SHOT_METER", 100, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterGreenRelease", "GLOBALDATA_SHOT_METER_GREEN_RELEASE", 104, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterGreenReleaseSfx", "GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFX", 108, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterCustomType", "GLOBALDATA_SHOT_METER_CUSTOM_TYPE", 112, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DoubleTeamReaction", "GLOBALDATA_SETTING_AUTO_MANUAL", 116, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CallForPickAndRollVsFade", "GLOBALDATA_SETTING_AUTO_MANUAL", 120, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerIndicatorCustomType", "GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPE", 124, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerIndicatorCustomColor", "GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLOR", 128, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveAssist", "float", 132, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BoxoutAssist", "float", 136, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CustomPassTargetDirection", "float", 140, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CustomPassTargetDistance", "float", 144, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CustomPassTargetOpenness", "float", 148, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CustomPassTargetDirectionWrapper", "float", 152, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CustomPassTargetDistanceWrapper", "float", 156, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CustomPassTargetOpennessWrapper", "float", 160, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PassingIcons", "bool32", 164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveIcons", "bool32", 168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WhoToGuard", "bool32", 172, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IconLeadPassing", "bool32", 176, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AlwaysOnball", "bool32", 180, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Vibrate", "bool32", 184, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_CONTROLLER = Type(
    "GLOBALDATA_CONTROLLER\0"
    "Team\0"
    "StartTeam\0"
    "Configuration\0"
    "DPadMovement\0"
    "USERDATA\0"
    "UserData\0"
    "USERDATA\0"
    "StartUserData\0"
    "PlayerLock\0"
    "PlayerLockUniqueId\0"
    "AuxController\0"
    "ControllerLink\0"
    "RSDMode\0"
    "OSMMode\0"
    "ShotTimingMode\0"
    "ShotMeterAiming\0"
    "FreeThrowTimingMode\0"
    "FreeThrowAimingMode\0"
    "CSMode\0"
    "CSOrientation\0"
    "RSPMode\0"
    "SkipPassMode\0"
    "IconPassMode\0"
    "BounceHoldBehavior\0"
    "PassTargetProfile\0"
    "ShotMeter\0"
    "ShotMeterGreenRelease\0"
    "ShotMeterGreenReleaseSfx\0"
    "ShotMeterCustomType\0"
    "DoubleTeamReaction\0"
    "CallForPickAndRollVsFade\0"
    "PlayerIndicatorCustomType\0"
    "PlayerIndicatorCustomColor\0"
    "DefensiveAssist\0"
    "BoxoutAssist\0"
    "CustomPassTargetDirection\0"
    "CustomPassTargetDistance\0"
    "CustomPassTargetOpenness\0"
    "CustomPassTargetDirectionWrapper\0"
    "CustomPassTargetDistanceWrapper\0"
    "CustomPassTargetOpennessWrapper\0"
    "PassingIcons\0"
    "DefensiveIcons\0"
    "WhoToGuard\0"
    "IconLeadPassing\0"
    "AlwaysOnball\0"
    "Vibrate\0",
    192, 8, C | H, k_GLOBALDATA_CONTROLLERMembers);

R::MEMBER k_GLOBALDATA_GAMEMembers[] = {
    Member("ReplayRecording", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameType", "GAMETYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameSettings", "GLOBALDATA_GAMESETTINGS", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PracticeType", "PRACTICETYPE", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DrillGameType", "GLOBALDATA_DRILLTYPE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowProfile", "GLOBALDATA_FLOW_PROFILE", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EnergyDrainTypesEnabled", "GLOBALDATA_ENERGY_DRAIN_TYPE", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetGamePoint", "int", 28, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("StreetWinBy", "int", 32, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("StreetCPUPlayerSelect", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetDuplicatePlayers", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MediaEnabled", "bool32", 44, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UsePregameInboundLocations", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HaveUserInboundFirstHalfcourtInbound", "bool32", 52, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ElamEndingTargetScore", "int", 56, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ElamEndingMaxAddedToTargetScore", "int", 60, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ElamEndingMinAddedToTargetScore", "int", 64, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("LoadedGame", "bool32", 68, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SimulatedGame", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HomeHideXPlayers", "int", 76, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AwayHideXPlayers", "int", 80, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PredraftWorkout", "bool32", 84, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CareerModePeriodGame", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatABABallEnabled", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CloselyGuarded", "bool32", 96, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseStreetFreeThrowSetup", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThreePointShots", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NoChargeZone", "bool32", 108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ClearBallRequired", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShootForPossessionAttempts", "int", 116, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ShootForPossessionShotClock", "int", 120, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timeouts", "bool32", 124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExcessiveTimeouts", "bool32", 128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserTimeoutsAllowed", "bool32", 132, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_CanDefenseCallTimeoutAfterBasket", "bool32", 136, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_AreCarriedOverAtHalfTime", "bool32", 140, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_BallAdvanceRule", "GLOBALDATA_TIMEOUT_BALLADVANCE", 144, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_InboundLocation", "GLOBALDATA_TIMEOUT_INBOUND_LOCATION", 148, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SubstitutionsAllowed", "bool32", 152, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AccidentalShotInputCheckDisabled", "bool32", 156, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreGesturesForShotInput", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BasicPickupsInShootaround", "bool32", 164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallEnteredBasketFromBelow", "bool32", 168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FiveSecondsInbounding", "bool32", 172, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HeldBallType", "GLOBALDATA_HELDBALLTYPE", 176, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GlassWallOffsetType", "GLASS_WALL_OFFSET_TYPE", 180, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SeasonGameType", "SEASON_GAME_TYPE", 184, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HomeAutoWarpCondition", "AUTOWARP_CONDITION", 188, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AwayAutoWarpCondition", "AUTOWARP_CONDITION", 192, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoWarpPossession", "AUTOWARP_POSSESSION", 196, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerLockFallbackBehavior", "GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIOR", 200, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoGuardInbound", "bool32", 204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallGlassWall", "bool32", 208, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GlassWallEnabledAtInit", "bool32", 212, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CapAmbientIntensity", "bool32", 216, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Coaching", "bool32", 220, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AdaptiveCoaching", "bool32", 224, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineLatencyCorrection", "bool32", 228, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineStickGestures", "bool32", 232, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineTuning", "bool32", 236, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SelfishTeams", "bool32", 240, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerSwappingDisabled", "bool32", 244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReorderMatchups", "bool32", 248, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShootaroundState", "bool32", 252, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamupTuning", "bool32", 256, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CrazyDunks", "bool32", 260, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetPassesAllowed", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExaggerateFancyPassing", "bool32", 268, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoFancyPassDisallowed", "bool32", 272, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExaggerateTendencies", "bool32", 276, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AmbientPerformances", "bool32", 280, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MotionMatchingEnabled", "bool32", 284, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheckBall", "bool32", 288, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WarmupsAtStartDisabled", "bool32", 292, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartOvertimeWithTipoff", "bool32", 296, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableCasualAndDeadBallPickups", "bool32", 300, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HalfCourtClearOnlyAfterMiss", "bool32", 304, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreBenchPlayerSetup", "bool32", 308, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SetupHumanPlayersNearCenter", "bool32", 312, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HeadCoachesAlwaysStanding", "bool32", 316, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AssistantCoachesHavePens", "bool32", 320, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowRefWhistleWithoutRef", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MaxDunkRangeChecksDisabled", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OneTimeRhythmEventsDisabled", "bool32", 332, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StepInLeadCatchesDisabled", "bool32", 336, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ResetBKBCollisionWhenPassEnds", "bool32", 340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InboundOfficiatedByReferee", "bool32", 344, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InboundPlaysAllowed", "bool32", 348, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InboundIntoPaintExtraErrorEnabled", "bool32", 352, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InbounderBaselineRunningAllowed", "bool32", 356, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoReboundDetectionAllowed", "bool32", 360, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoBallSaveDetectionAllowed", "bool32", 364, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TransitionDefenseDelay", "bool32", 368, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DiveForBallTieUpResolutionAllowed", "bool32", 372, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ValidToRecordStats", "bool32", 376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RunThroughBehaviorsOnDelayStateEnabled", "bool32", 380, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RunThroughBehaviorsStopUnlockedPickup", "bool32", 384, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableStanchionCollisionReactions", "bool32", 388, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableBenchCollisionReactions", "bool32", 392, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableSidelineActorCollisionReactions", "bool32", 396, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableAutoSidelineCollisionDetection", "bool32", 400, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StayInMultiAmbientWhenInPlay", "bool32", 404, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableHedgeDefense", "bool32", 408, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AmbientBigPossessionInvalid", "bool32", 412, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DoubleTeamMoveInvalid", "bool32", 416, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BoxoutMoveInvalid", "bool32", 420, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DribblingAfterFumblingAllowed", "bool32", 424, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BreakOutOfFreeThrowShotAutomatically", "bool32", 428, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BreakOutOfFreeThrowShotInFTGameState", "bool32", 432, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableMultiActorFreeThrowReactions", "bool32", 436, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreFreeThrowPreRoutine", "bool32", 440, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserScreensUnderBasketDisabled", "bool32", 444, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TwoPlayerLooseBallMovesDisabled", "bool32", 448, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerApparelUpdateDisabled", "bool32", 452, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ViredureDriveTendencyBoostEnabled", "bool32", 456, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AIAssistForHumanPlayersDisabled", "bool32", 460, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AIStickMatchForHumanPlayersDisabled", "bool32", 464, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InPlayPickupBallWarpsAllowedForBench", "bool32", 468, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkShovesAllowed", "bool32", 472, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ForceQuickFollowThroughShotLandings", "bool32", 476, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlyUseLandingsOkayForPracticeGame", "bool32", 480, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DivingPickupsDisabled", "bool32", 484, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReducedStealDelays", "bool32", 488, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisallowTimeOutForFreeThrowSet", "bool32", 492, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisallowAutoLeadToBasketPasses", "bool32", 496, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ErrantPassesDisabled", "bool32", 500, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerBattleDisabled", "bool32", 504, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetTendencyAdjustmentEnabled", "bool32", 508, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BodyupsDisabled", "bool32", 512, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffballContactDisabled", "bool32", 516, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffballIsoDisabled", "bool32", 520, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffballIsoIgnoreBallState", "bool32", 524, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotFlinchesDisabled", "bool32", 528, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PassFlinchesDisabled", "bool32", 532, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveBreakdownReactionsDisabled", "bool32", 536, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BenchPlayerActorCollisionDisabled", "bool32", 540, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("JumpshotPerceptionDisabled", "bool32", 544, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetDribbleReactTuningEnabled", "bool32", 548, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HeldBallRuleDisabled", "bool32", 552, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ForcePickupsWithinMinDistance", "bool32", 556, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseStreetInboundLocations", "bool32", 560, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SkipCoachAndFTSetupOnBallShot", "bool32", 564, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StealsOnBallAttachDisallowed", "bool32", 568, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CoachIgnoresFastbreakEvent", "bool32", 572, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BenchEmotionDisabled", "bool32", 576, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HelpDefenseStopBallDisabled", "bool32", 580, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowNonGameBallDeflectionsOffPlayers", "bool32", 584, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowBenchPlayerControllerAssignment", "bool32", 588, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowOffballAlleyOop", "bool32", 592, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableRhythmSystem", "bool32", 596, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableTakeover", "bool32", 600, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RelinquishPlayerLockOnSuperTakeover", "bool32", 604, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverDiminishingReturnsEnabled", "bool32", 608, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReverseTakeoverEffects", "bool32", 612, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverDeactivateToCold", "bool32", 616, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverDeactivateOnScore", "bool32", 620, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverAutoActivate", "bool32", 624, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverIgnoreNegativePoints", "bool32", 628, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverColdRingOnClock", "bool32", 632, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverNoGainOnScore", "bool32", 636, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverStartGameActive", "bool32", 640, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverOverdriveEnabled", "bool32", 644, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverOverdriveActive", "bool32", 648, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamTakeoverDisable", "bool32", 652, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisablePlayVision", "bool32", 656, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseSpecialFreethrowChanceTuning", "bool32", 660, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UnlockAllNormalDunksIfQualified", "bool32", 664, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UnlockAllViredureDunksIfQualified", "bool32", 668, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AlleyOopTimingEnabled", "bool32", 672, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisallowInPlayCasualTripleThreat", "bool32", 676, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableLooseBallMultiActorFouls", "bool32", 680, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverMultiplier", "float", 684, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverConsumption", "float", 688, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverColdRingClockDuration", "int", 692, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AlleyOopBackboardPassEnabled", "bool32", 696, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameStartPassDisabled", "bool32", 700, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseEraGamesWipeWarp", "bool32", 704, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffscreenArrowEnabled", "bool32", 708, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerIndicatorEnabled", "bool32", 712, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PassMeterEnabled", "bool32", 716, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PassTargetEnabled", "bool32", 720, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffballPlayCallerEnabled", "bool32", 724, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DoubleTeamIndicatorEnabled", "bool32", 728, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffscreenSpeakingGamertagEnabled", "bool32", 732, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveIconEnabled", "bool32", 736, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RhythmIconEnabled", "bool32", 740, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InjuryAndFatigueIconEnabled", "bool32", 744, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallHandOffIconEnabled", "bool32", 748, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterVerticalEnabled", "bool32", 752, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterHorizontalEnabled", "bool32", 756, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterDunkContestEnabled", "bool32", 760, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PerfectReleaseEnabled", "bool32", 764, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TurboMeterEnabled", "bool32", 768, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeShotIconEnabled", "bool32", 772, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverIconEnabled", "bool32", 776, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DrillsScreenerIconEnabled", "bool32", 780, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayPassReceiverEnabled", "bool32", 784, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScreenerIconEnabled", "bool32", 788, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PassIconEnabled", "bool32", 792, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SwapIconEnabled", "bool32", 796, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GiveAndGoIconEnabled", "bool32", 800, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PositionPlayCallEnabled", "bool32", 804, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerNameEnabled", "bool32", 808, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PickAndRollEnabled", "bool32", 812, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WackyRulesNotificationEnabled", "bool32", 816, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("KASHLINHoveringCardEnabled", "bool32", 820, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TALVENMatchupEnabled", "bool32", 824, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TALVENPOGEnabled", "bool32", 828, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DrillIconEnabled", "bool32", 832, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefenderStatusEnabled", "bool32", 836, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReadAndReactEnabled", "bool32", 840, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PerceptionDisabled", "bool32", 844, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotPercentageEnabled", "bool32", 848, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayersHomeOnCourt", "int", 852, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayersAwayOnCourt", "int", 856, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MaxBenchPlayersHome", "int", 860, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MaxBenchPlayersAway", "int", 864, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("HeadCoachesCount", "int", 868, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AssistantCoachesCount", "int", 872, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BallCount", "int", 876, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CheerleaderFemaleCount", "int", 880, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CheerleaderMaleCount", "int", 884, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MascotCount", "int", 888, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CameramanCount", "int", 892, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MopboyCount", "int", 896, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MopCount", "int", 900, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BallboyCount", "int", 904, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainerCount", "int", 908, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AnnouncerCount", "int", 912, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ExtrasCount", "int", 916, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CrowdDudeCount", "int", 920, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InterviewerCount", "int", 924, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("DynamicExtraCount", "int", 928, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SingerCount", "int", 932, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InitialGameSetupType", "GLOBALDATA_INITIAL_GAME_SETUP_TYPE", 936, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetStartingPossession", "GLOBALDATA_STREET_STARTING_POSSESSION", 940, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RefereeWinCondition", "GLOBALDATA_REF_WIN_CONDITION", 944, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GoaltendType", "GLOBALDATA_GOALTENDTYPE", 948, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CloselyGuardedType", "GLOBALDATA_CLOSELYGUARDEDTYPE", 952, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameClockStoppageAfterMakeType", "GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE", 956, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallOverBackboardType", "GLOBALDATA_BALLOVERBACKBOARDTYPE", 960, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TechnicalFoulType", "GLOBALDATA_TECHNICALFOULTYPE", 964, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffensiveFoulType", "GLOBALDATA_OFFENSIVEFOULTYPE", 968, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlagrantFoulType", "GLOBALDATA_FLAGRANTFOULTYPE", 972, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeammateGradeScoringMode", "TEAMMATE_GRADE_SCORING_MODE", 976, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ControllableAmbientTriggerType", "CONTROLLABLE_AMBIENT_TRIGGER_TYPE", 980, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScorekeeperType", "SCOREKEEPER_TYPE", 984, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MotionPlayerInterfaceModuleListType", "MOTION_PLAYER_INTERFACE_MODULE_LIST_TYPE", 988, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HalfCourt", "bool32", 992, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WinnersOut", "bool32", 996, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotClockPartialResetToFullLength", "bool32", 1000, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LockCheckBallReceiver", "bool32", 1004, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShouldMoveBackCheckBall", "bool32", 1008, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AlwaysInboundOnNonShootingFoul", "bool32", 1012, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InboundOnShootingFoul", "bool32", 1016, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkIsRivalDay", "bool32", 1020, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HalfcourtDirectionOfPlay", "int", 1024, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ScoreForFreeThrow", "int", 1028, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ScoreForTwoPointShot", "int", 1032, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ScoreForThreePointShot", "int", 1036, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialFourPointShotsAllowed", "bool32", 1040, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpecialFourPointShotReplacesThreePointers", "bool32", 1044, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpecialScoreForAssist", "int", 1048, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForOffensiveRebound", "int", 1052, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForDefensiveRebound", "int", 1056, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForSteal", "int", 1060, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForBlock", "int", 1064, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForPersonalFoulOnPlayer", "int", 1068, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForTurnoverByMatchup", "int", 1072, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForTeammateGradeReachingAPlus", "int", 1076, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForFlashyPass", "int", 1080, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForForcedPickup", "int", 1084, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForAlleyOopFinish", "int", 1088, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForDunk", "int", 1092, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForPointsInPaint", "int", 1096, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForMidRangeShotMade", "int", 1100, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForHalfCourtShotMade", "int", 1104, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ParkEventRule", "int", 1108, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ParkEventLoseBy", "int", 1112, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ParkEventPenaltyScore", "int", 1116, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialCheckBallShotClockLength", "int", 1120, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AllowSpecialShotClockForCheckBall", "bool32", 1124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableHalfCourtLineOutOfBounds", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NoDribblingAllowed", "bool32", 1132, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartGameHot", "bool32", 1136, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SkillBoostsUsageLocation", "SKILL_BOOSTS_USAGE_LOCATION", 1140, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CareerModeTrackingEnabled", "bool32", 1144, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoDoubleTeamLogicDisabled", "bool32", 1148, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TrampolineActive", "bool32", 1152, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PowerupPickupsActive", "bool32", 1156, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowPassOutOfDunk", "bool32", 1160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CageActive", "bool32", 1164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IconPickDisabled", "bool32", 1168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverBoosterAvailable", "bool32", 1172, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NothingEasyFlagrantFoulsEnabled", "bool32", 1176, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisallowAITakeoverForInboundPlays", "bool32", 1180, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ViredureDunksAndLayupsEnabled", "bool32", 1184, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkShotLandingsEnabled", "bool32", 1188, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ViredureInGameAmbientEnabled", "bool32", 1192, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverReboundHelperEnabled", "bool32", 1196, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AdrenalineBoostShotAttemptResetType", "ADRENALINE_BOOST_SHOT_ATTEMPT_RESET_TYPE", 1200, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CrowdEnabled", "bool32", 1204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CrowdFlashesEnabled", "bool32", 1208, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpecialHotZoneBonus", "int", 1212, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialHotZoneBonusSelectionType", "SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPE", 1216, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumQuartersToPlay", "int", 1220, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("StreetIgnoreWinByAfterGamePoint", "int", 1224, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayoffStyleCrowd", "bool32", 1228, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffStyleAdaptiveCoachingAdjustments", "bool32", 1232, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffStyleStealDelays", "bool32", 1236, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotPromotionDisabled", "bool32", 1240, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationEnabled", "bool32", 1244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowBallTrails", "bool32", 1248, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SeasonAtmosphereType", "GLOBALDATA_SEASON_ATMOSPHERE_TYPE", 1252, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MarlowChallengeGameRoundNumberOverride", "int", 1256, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Accolades", "bool32", 1260, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AccoladesTableType", "ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPE", 1264, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallTexture", "string_crc", 1268, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ManualSwitchMode", "GLOBALDATA_MANUAL_SWITCH_MODE", 1272, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InGameAmbientStyle", "GLOBALDATA_INGAME_AMBIENT_STYLE", 1276, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EnergyAndFatigueTuningType", "GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPE", 1280, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TALVENHomeTeamLevel", "USER_TALVEN_LEVEL", 1284, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkGameIntroType", "MVS_STREET_GAME_SETTINGS_FLAGS", 1288, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ModernOffensiveMovesDisabled", "bool32", 1292, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ChillBenchStyleEnabled", "bool32", 1296, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OldTimeyVideoCamerasEnabled", "bool32", 1300, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CellPhonesEnabled", "bool32", 1304, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HistoricAmbientAnimationsEnabled", "bool32", 1308, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AmbientIgnoreTeamInjurySettings", "bool32", 1312, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AmbientMarlowShrugAnimAllowed", "bool32", 1316, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AreQuickReleaseLayupHeavesAllowed", "bool32", 1320, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_1", "bool32", 1324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_2", "bool32", 1328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_3", "bool32", 1332, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_4", "bool32", 1336, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_5", "bool32", 1340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_6", "bool32", 1344, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_7", "bool32", 1348, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_8", "bool32", 1352, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_9", "bool32", 1356, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_10", "bool32", 1360, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_11", "bool32", 1364, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_12", "bool32", 1368, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_13", "bool32", 1372, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_14", "bool32", 1376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_15", "bool32", 1380, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_16", "bool32", 1384, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_17", "bool32", 1388, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_18", "bool32", 1392, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_19", "bool32", 1396, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_20", "bool32", 1400, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_1", "int", 1404, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_2", "int", 1408, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_3", "int", 1412, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_4", "int", 1416, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_5", "int", 1420, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_GAME = Type(
    "GLOBALDATA_GAME\0"
    "ReplayRecording\0"
    "GameType\0"
    "GameSettings\0"
    "PracticeType\0"
    "DrillGameType\0"
    "FlowProfile\0"
    "EnergyDrainTypesEnabled\0"
    "StreetGamePoint\0"
    "StreetWinBy\0"
    "StreetCPUPlayerSelect\0"
    "StreetDuplicatePlayers\0"
    "MediaEnabled\0"
    "UsePregameInboundLocations\0"
    "HaveUserInboundFirstHalfcourtInbound\0"
    "ElamEndingTargetScore\0"
    "ElamEndingMaxAddedToTargetScore\0"
    "ElamEndingMinAddedToTargetScore\0"
    "LoadedGame\0"
    "SimulatedGame\0"
    "HomeHideXPlayers\0"
    "AwayHideXPlayers\0"
    "PredraftWorkout\0"
    "CareerModePeriodGame\0"
    "CheatABABallEnabled\0"
    "CloselyGuarded\0"
    "UseStreetFreeThrowSetup\0"
    "ThreePointShots\0"
    "NoChargeZone\0"
    "ClearBallRequired\0"
    "ShootForPossessionAttempts\0"
    "ShootForPossessionShotClock\0"
    "Timeouts\0"
    "ExcessiveTimeouts\0"
    "UserTimeoutsAllowed\0"
    "Timeouts_CanDefenseCallTimeoutAfterBasket\0"
    "Timeouts_AreCarriedOverAtHalfTime\0"
    "Timeouts_BallAdvanceRule\0"
    "Timeouts_InboundLocation\0"
    "SubstitutionsAllowed\0"
    "AccidentalShotInputCheckDisabled\0"
    "IgnoreGesturesForShotInput\0"
    "BasicPickupsInShootaround\0"
    "BallEnteredBasketFromBelow\0"
    "FiveSecondsInbounding\0"
    "HeldBallType\0"
    "GlassWallOffsetType\0"
    "SeasonGameType\0"
    "HomeAutoWarpCondition\0"
    "AwayAutoWarpCondition\0"
    "AutoWarpPossession\0"
    "PlayerLockFallbackBehavior\0"
    "AutoGuardInbound\0"
    "BallGlassWall\0"
    "GlassWallEnabledAtInit\0"
    "CapAmbientIntensity\0"
    "Coaching\0"
    "AdaptiveCoaching\0"
    "OnlineLatencyCorrection\0"
    "OnlineStickGestures\0"
    "OnlineTuning\0"
    "SelfishTeams\0"
    "PlayerSwappingDisabled\0"
    "ReorderMatchups\0"
    "ShootaroundState\0"
    "TeamupTuning\0"
    "CrazyDunks\0"
    "StreetPassesAllowed\0"
    "ExaggerateFancyPassing\0"
    "AutoFancyPassDisallowed\0"
    "ExaggerateTendencies\0"
    "AmbientPerformances\0"
    "MotionMatchingEnabled\0"
    "CheckBall\0"
    "WarmupsAtStartDisabled\0"
    "StartOvertimeWithTipoff\0"
    "DisableCasualAndDeadBallPickups\0"
    "HalfCourtClearOnlyAfterMiss\0"
    "IgnoreBenchPlayerSetup\0"
    "SetupHumanPlayersNearCenter\0"
    "HeadCoachesAlwaysStanding\0"
    "AssistantCoachesHavePens\0"
    "AllowRefWhistleWithoutRef\0"
    "MaxDunkRangeChecksDisabled\0"
    "OneTimeRhythmEventsDisabled\0"
    "StepInLeadCatchesDisabled\0"
    "ResetBKBCollisionWhenPassEnds\0"
    "InboundOfficiatedByReferee\0"
    "InboundPlaysAllowed\0"
    "InboundIntoPaintExtraErrorEnabled\0"
    "InbounderBaselineRunningAllowed\0"
    "AutoReboundDetectionAllowed\0"
    "AutoBallSaveDetectionAllowed\0"
    "TransitionDefenseDelay\0"
    "DiveForBallTieUpResolutionAllowed\0"
    "ValidToRecordStats\0"
    "RunThroughBehaviorsOnDelayStateEnabled\0"
    "RunThroughBehaviorsStopUnlockedPickup\0"
    "DisableStanchionCollisionReactions\0"
    "DisableBenchCollisionReactions\0"
    "DisableSidelineActorCollisionReactions\0"
    "DisableAutoSidelineCollisionDetection\0"
    "StayInMultiAmbientWhenInPlay\0"
    "DisableHedgeDefense\0"
    "AmbientBigPossessionInvalid\0"
    "DoubleTeamMoveInvalid\0"
    "BoxoutMoveInvalid\0"
    "DribblingAfterFumblingAllowed\0"
    "BreakOutOfFreeThrowShotAutomatically\0"
    "BreakOutOfFreeThrowShotInFTGameState\0"
    "DisableMultiActorFreeThrowReactions\0"
    "IgnoreFreeThrowPreRoutine\0"
    "UserScreensUnderBasketDisabled\0"
    "TwoPlayerLooseBallMovesDisabled\0"
    "PlayerApparelUpdateDisabled\0"
    "ViredureDriveTendencyBoostEnabled\0"
    "AIAssistForHumanPlayersDisabled\0"
    "AIStickMatchForHumanPlayersDisabled\0"
    "InPlayPickupBallWarpsAllowedForBench\0"
    "ParkShovesAllowed\0"
    "ForceQuickFollowThroughShotLandings\0"
    "OnlyUseLandingsOkayForPracticeGame\0"
    "DivingPickupsDisabled\0"
    "ReducedStealDelays\0"
    "DisallowTimeOutForFreeThrowSet\0"
    "DisallowAutoLeadToBasketPasses\0"
    "ErrantPassesDisabled\0"
    "PlayerBattleDisabled\0"
    "StreetTendencyAdjustmentEnabled\0"
    "BodyupsDisabled\0"
    "OffballContactDisabled\0"
    "OffballIsoDisabled\0"
    "OffballIsoIgnoreBallState\0"
    "ShotFlinchesDisabled\0"
    "PassFlinchesDisabled\0"
    "DefensiveBreakdownReactionsDisabled\0"
    "BenchPlayerActorCollisionDisabled\0"
    "JumpshotPerceptionDisabled\0"
    "StreetDribbleReactTuningEnabled\0"
    "HeldBallRuleDisabled\0"
    "ForcePickupsWithinMinDistance\0"
    "UseStreetInboundLocations\0"
    "SkipCoachAndFTSetupOnBallShot\0"
    "StealsOnBallAttachDisallowed\0"
    "CoachIgnoresFastbreakEvent\0"
    "BenchEmotionDisabled\0"
    "HelpDefenseStopBallDisabled\0"
    "AllowNonGameBallDeflectionsOffPlayers\0"
    "AllowBenchPlayerControllerAssignment\0"
    "AllowOffballAlleyOop\0"
    "DisableRhythmSystem\0"
    "DisableTakeover\0"
    "RelinquishPlayerLockOnSuperTakeover\0"
    "TakeoverDiminishingReturnsEnabled\0"
    "ReverseTakeoverEffects\0"
    "TakeoverDeactivateToCold\0"
    "TakeoverDeactivateOnScore\0"
    "TakeoverAutoActivate\0"
    "TakeoverIgnoreNegativePoints\0"
    "TakeoverColdRingOnClock\0"
    "TakeoverNoGainOnScore\0"
    "TakeoverStartGameActive\0"
    "TakeoverOverdriveEnabled\0"
    "TakeoverOverdriveActive\0"
    "TeamTakeoverDisable\0"
    "DisablePlayVision\0"
    "UseSpecialFreethrowChanceTuning\0"
    "UnlockAllNormalDunksIfQualified\0"
    "UnlockAllViredureDunksIfQualified\0"
    "AlleyOopTimingEnabled\0"
    "DisallowInPlayCasualTripleThreat\0"
    "DisableLooseBallMultiActorFouls\0"
    "PlateEventTakeoverMultiplier\0"
    "PlateEventTakeoverConsumption\0"
    "PlateEventTakeoverColdRingClockDuration\0"
    "AlleyOopBackboardPassEnabled\0"
    "GameStartPassDisabled\0"
    "UseEraGamesWipeWarp\0"
    "OffscreenArrowEnabled\0"
    "PlayerIndicatorEnabled\0"
    "PassMeterEnabled\0"
    "PassTargetEnabled\0"
    "OffballPlayCallerEnabled\0"
    "DoubleTeamIndicatorEnabled\0"
    "OffscreenSpeakingGamertagEnabled\0"
    "DefensiveIconEnabled\0"
    "RhythmIconEnabled\0"
    "InjuryAndFatigueIconEnabled\0"
    "BallHandOffIconEnabled\0"
    "ShotMeterVerticalEnabled\0"
    "ShotMeterHorizontalEnabled\0"
    "ShotMeterDunkContestEnabled\0"
    "PerfectReleaseEnabled\0"
    "TurboMeterEnabled\0"
    "TakeShotIconEnabled\0"
    "TakeoverIconEnabled\0"
    "DrillsScreenerIconEnabled\0"
    "PlayPassReceiverEnabled\0"
    "ScreenerIconEnabled\0"
    "PassIconEnabled\0"
    "SwapIconEnabled\0"
    "GiveAndGoIconEnabled\0"
    "PositionPlayCallEnabled\0"
    "PlayerNameEnabled\0"
    "PickAndRollEnabled\0"
    "WackyRulesNotificationEnabled\0"
    "KASHLINHoveringCardEnabled\0"
    "TALVENMatchupEnabled\0"
    "TALVENPOGEnabled\0"
    "DrillIconEnabled\0"
    "DefenderStatusEnabled\0"
    "ReadAndReactEnabled\0"
    "PerceptionDisabled\0"
    "ShotPercentageEnabled\0"
    "PlayersHomeOnCourt\0"
    "PlayersAwayOnCourt\0"
    "MaxBenchPlayersHome\0"
    "MaxBenchPlayersAway\0"
    "HeadCoachesCount\0"
    "AssistantCoachesCount\0"
    "BallCount\0"
    "CheerleaderFemaleCount\0"
    "CheerleaderMaleCount\0"
    "MascotCount\0"
    "CameramanCount\0"
    "MopboyCount\0"
    "MopCount\0"
    "BallboyCount\0"
    "TrainerCount\0"
    "AnnouncerCount\0"
    "ExtrasCount\0"
    "CrowdDudeCount\0"
    "InterviewerCount\0"
    "DynamicExtraCount\0"
    "SingerCount\0"
    "InitialGameSetupType\0"
    "StreetStartingPossession\0"
    "RefereeWinCondition\0"
    "GoaltendType\0"
    "CloselyGuardedType\0"
    "GameClockStoppageAfterMakeType\0"
    "BallOverBackboardType\0"
    "TechnicalFoulType\0"
    "OffensiveFoulType\0"
    "FlagrantFoulType\0"
    "TeammateGradeScoringMode\0"
    "ControllableAmbientTriggerType\0"
    "ScorekeeperType\0"
    "MotionPlayerInterfaceModuleListType\0"
    "HalfCourt\0"
    "WinnersOut\0"
    "ShotClockPartialResetToFullLength\0"
    "LockCheckBallReceiver\0"
    "ShouldMoveBackCheckBall\0"
    "AlwaysInboundOnNonShootingFoul\0"
    "InboundOnShootingFoul\0"
    "ParkIsRivalDay\0"
    "HalfcourtDirectionOfPlay\0"
    "ScoreForFreeThrow\0"
    "ScoreForTwoPointShot\0"
    "ScoreForThreePointShot\0"
    "SpecialFourPointShotsAllowed\0"
    "SpecialFourPointShotReplacesThreePointers\0"
    "SpecialScoreForAssist\0"
    "SpecialScoreForOffensiveRebound\0"
    "SpecialScoreForDefensiveRebound\0"
    "SpecialScoreForSteal\0"
    "SpecialScoreForBlock\0"
    "SpecialScoreForPersonalFoulOnPlayer\0"
    "SpecialScoreForTurnoverByMatchup\0"
    "SpecialScoreForTeammateGradeReachingAPlus\0"
    "SpecialScoreForFlashyPass\0"
    "SpecialScoreForForcedPickup\0"
    "SpecialBonusScoreForAlleyOopFinish\0"
    "SpecialBonusScoreForDunk\0"
    "SpecialBonusScoreForPointsInPaint\0"
    "SpecialBonusScoreForMidRangeShotMade\0"
    "SpecialBonusScoreForHalfCourtShotMade\0"
    "ParkEventRule\0"
    "ParkEventLoseBy\0"
    "ParkEventPenaltyScore\0"
    "SpecialCheckBallShotClockLength\0"
    "AllowSpecialShotClockForCheckBall\0"
    "DisableHalfCourtLineOutOfBounds\0"
    "NoDribblingAllowed\0"
    "StartGameHot\0"
    "SkillBoostsUsageLocation\0"
    "CareerModeTrackingEnabled\0"
    "AutoDoubleTeamLogicDisabled\0"
    "TrampolineActive\0"
    "PowerupPickupsActive\0"
    "AllowPassOutOfDunk\0"
    "CageActive\0"
    "IconPickDisabled\0"
    "TakeoverBoosterAvailable\0"
    "NothingEasyFlagrantFoulsEnabled\0"
    "DisallowAITakeoverForInboundPlays\0"
    "ViredureDunksAndLayupsEnabled\0"
    "ParkShotLandingsEnabled\0"
    "ViredureInGameAmbientEnabled\0"
    "TakeoverReboundHelperEnabled\0"
    "AdrenalineBoostShotAttemptResetType\0"
    "CrowdEnabled\0"
    "CrowdFlashesEnabled\0"
    "SpecialHotZoneBonus\0"
    "SpecialHotZoneBonusSelectionType\0"
    "NumQuartersToPlay\0"
    "StreetIgnoreWinByAfterGamePoint\0"
    "PlayoffStyleCrowd\0"
    "PlayoffStyleAdaptiveCoachingAdjustments\0"
    "PlayoffStyleStealDelays\0"
    "ShotPromotionDisabled\0"
    "SituationEnabled\0"
    "AllowBallTrails\0"
    "SeasonAtmosphereType\0"
    "MarlowChallengeGameRoundNumberOverride\0"
    "Accolades\0"
    "AccoladesTableType\0"
    "BallTexture\0"
    "ManualSwitchMode\0"
    "InGameAmbientStyle\0"
    "EnergyAndFatigueTuningType\0"
    "TALVENHomeTeamLevel\0"
    "ParkGameIntroType\0"
    "ModernOffensiveMovesDisabled\0"
    "ChillBenchStyleEnabled\0"
    "OldTimeyVideoCamerasEnabled\0"
    "CellPhonesEnabled\0"
    "HistoricAmbientAnimationsEnabled\0"
    "AmbientIgnoreTeamInjurySettings\0"
    "AmbientMarlowShrugAnimAllowed\0"
    "AreQuickReleaseLayupHeavesAllowed\0"
    "PlaceholderOnlineBool_1\0"
    "PlaceholderOnlineBool_2\0"
    "PlaceholderOnlineBool_3\0"
    "PlaceholderOnlineBool_4\0"
    "PlaceholderOnlineBool_5\0"
    "PlaceholderOnlineBool_6\0"
    "PlaceholderOnlineBool_7\0"
    "PlaceholderOnlineBool_8\0"
    "PlaceholderOnlineBool_9\0"
    "PlaceholderOnlineBool_10\0"
    "PlaceholderOnlineBool_11\0"
    "PlaceholderOnlineBool_12\0"
    "PlaceholderOnlineBool_13\0"
    "PlaceholderOnlineBool_14\0"
    "PlaceholderOnlineBool_15\0"
    "PlaceholderOnlineBool_16\0"
    "PlaceholderOnlineBool_17\0"
    "PlaceholderOnlineBool_18\0"
    "PlaceholderOnlineBool_19\0"
    "PlaceholderOnlineBool_20\0"
    "PlaceholderOnlineInt_1\0"
    "PlaceholderOnlineInt_2\0"
    "PlaceholderOnlineInt_3\0"
    "PlaceholderOnlineInt_4\0"
    "PlaceholderOnlineInt_5\0",
    1424, 4, C, k_GLOBALDATA_GAMEMembers);

R::MEMBER k_GLOBALDATA_SAVEDITEMSMembers[] = {
    Member("GameSpeed", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlayerSpeed", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentLeagueID", "uint", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentLeagueGameID", "uint", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsEnteredGameFromQlxTodayMap", "bool32", 16, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("QuarterLength", "GLOBALDATA_QUARTERLENGTH", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeOfDay", "GLOBALDATA_TIMEOFDAY", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NetworkPlayType", "GLOBALDATA_NETWORKPLAY", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationPossession", "GLOBALDATA_SITUATION_POSSESSION", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationPossessionLocation", "GLOBALDATA_SITUATION_POSSESSION_LOCATION", 36, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationHomeTeamScore", "uint", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationAwayTeamScore", "uint", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationHomeFullTimeouts", "uint", 48, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationAwayFullTimeouts", "uint", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationHomeReducedTimeouts", "uint", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationAwayReducedTimeouts", "uint", 60, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationHomeFouls", "uint", 64, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationAwayFouls", "uint", 68, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationQuarter", "uint", 72, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationTimeRemaining", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SituationShotClockTimeRemaining", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlayersPerTeamOnCourt", "int", 84, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialAbilities", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowHelp", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreethrowDifficulty", "float", 96, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ForceUserShotTiming", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CourtFocus", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotClock", "bool32", 108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnCourtShotClock", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotClockLength", "int", 116, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("OutOfBounds", "bool32", 120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BackcourtViolation", "bool32", 124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EightSecondsHalfCourt", "bool32", 128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThreeSecondsInKey", "bool32", 132, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveThreeSecondViolation", "bool32", 136, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FiveSecondsBackToBasket", "bool32", 140, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Goaltending", "bool32", 144, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Traveling", "bool32", 148, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DoubleDribble", "bool32", 152, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IllegalPick", "bool32", 156, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FoulOut", "GLOBALDATA_FOULOUT", 160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OverTheBackRule", "bool32", 164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GenericPersonalFoulRule", "bool32", 168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ChargingRule", "bool32", 172, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffensiveOffballFoulRule", "bool32", 176, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveOffballFoulRule", "bool32", 180, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BlockingRule", "bool32", 184, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReachingFoulRule", "bool32", 188, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShootingFoulRule", "bool32", 192, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LooseBallRule", "bool32", 196, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IntentionalFoul", "bool32", 200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("KickBall", "bool32", 204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TechnicalFoulRule", "bool32", 208, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlagrantFoulRule", "bool32", 212, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TechnicalFoulEjectionRule", "bool32", 216, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlagrantFoulEjectionRule", "bool32", 220, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ChangeEndsAtHalfRule", "bool32", 224, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ClearPathRule", "bool32", 228, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowAirBallViolation", "bool32", 232, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CoachsChallengeEnabled", "bool32", 236, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InstantBonusInFinalTwoMinutes", "bool32", 240, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoPointsOnReachingFoulInTheBonus", "bool32", 244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HandCheckingBodyupsAllowed", "bool32", 248, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BuzzerBeaterReview", "bool32", 252, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OfficialsCount", "int", 256, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeouts", "uint", 260, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeouts", "uint", 264, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutsAwardedPerHalf", "uint", 268, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutsAwardedPerHalf", "uint", 272, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_Max2ndHalfFullTimeouts", "uint", 276, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_Max2ndHalfReducedTimeouts", "uint", 280, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_EndGameRestriction", "GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTION", 284, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxTimeoutsInFinalPeriod", "uint", 288, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutsAwardedPerOTPeriod", "uint", 292, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutsAwardedPerOTPeriod", "uint", 296, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxOTFullTimeoutsCarryover", "uint", 300, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxOTReducedTimeoutsCarryover", "uint", 304, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutLengthInSeconds", "uint", 308, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutLengthInSeconds", "uint", 312, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Injuries", "bool32", 316, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HomeAlternateUniforms", "GLOBALDATA_UNIFORM", 320, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AwayAlternateUniforms", "GLOBALDATA_UNIFORM", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfContestants", "int", 328, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FreeFlyEnable", "bool32", 332, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaylistPanelEnabled", "bool32", 336, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LoadingMovies", "bool32", 340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShowRatingGrades", "bool32", 344, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShowRosterPage", "GLOBALDATA_ROSTER_PAGE", 348, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowCameraCuts", "GLOBALDATA_FREETHROW_CAMERACUTS", 352, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowCameraShake", "bool32", 356, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CameraShake", "bool32", 360, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatMarlowModeUnlocked", "bool32", 364, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatStadiumForumUnlocked", "bool32", 368, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatDunkContestXQPlayersUnlocked", "bool32", 372, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatABABallUnlocked", "bool32", 376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatUniformAllStarsUnlocked", "bool32", 380, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatUniformSecondaryUnlocked", "bool32", 384, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatUniformXmasUnlocked", "bool32", 388, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatUniformTolvikUnlocked", "bool32", 392, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatUniformDramelUnlocked", "bool32", 396, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("QuellanDunkTheVillainUnlocked", "bool32", 400, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("QuellanDunkOrangeSplitUnlocked", "bool32", 404, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("QuellanDunkSpinTommyUnlocked", "bool32", 408, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatQuellanEffect", "bool32", 412, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatKesvarTorchShoe", "bool32", 416, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DLCFacebookTweet", "bool32", 420, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("VORENTHTimeoutSubtitles", "bool32", 424, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EightSecsHalfCourtRule", "GLOBALDATA_EIGHT_SECONDS_RULE", 428, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThreeSecondsViolationRule", "GLOBALDATA_THREE_SECONDS_VIOLATION_RULE", 432, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ZoneDefenseAllowed", "bool32", 436, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BonusType", "GLOBALDATA_BONUSTYPE", 440, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OvertimeBonusType", "GLOBALDATA_BONUSTYPE", 444, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastTwoMinutesBonusType", "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE", 448, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SuddenDeathOvertime", "bool32", 452, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoPointsOnShootingFoul", "bool32", 456, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotClockResetToPartialLengthIfSameOffensiveTeam", "bool32", 460, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ResetShotClockToPartialTimeOnOffensiveRebound", "bool32", 464, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfReleasedShoes", "uint", 468, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ZOLTUTipsDifficulty", "ZOLTU_TIPS_DIFFICULTY", 472, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TuneDataEraModifier", "TUNEDATA_ERA_MODIFIER", 476, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SAVEDITEMS = Type(
    "GLOBALDATA_SAVEDITEMS\0"
    "GameSpeed\0"
    "PlayerSpeed\0"
    "CurrentLeagueID\0"
    "CurrentLeagueGameID\0"
    "IsEnteredGameFromQlxTodayMap\0"
    "QuarterLength\0"
    "TimeOfDay\0"
    "NetworkPlayType\0"
    "SituationPossession\0"
    "SituationPossessionLocation\0"
    "SituationHomeTeamScore\0"
    "SituationAwayTeamScore\0"
    "SituationHomeFullTimeouts\0"
    "SituationAwayFullTimeouts\0"
    "SituationHomeReducedTimeouts\0"
    "SituationAwayReducedTimeouts\0"
    "SituationHomeFouls\0"
    "SituationAwayFouls\0"
    "SituationQuarter\0"
    "SituationTimeRemaining\0"
    "SituationShotClockTimeRemaining\0"
    "PlayersPerTeamOnCourt\0"
    "SpecialAbilities\0"
    "FreeThrowHelp\0"
    "FreethrowDifficulty\0"
    "ForceUserShotTiming\0"
    "CourtFocus\0"
    "ShotClock\0"
    "OnCourtShotClock\0"
    "ShotClockLength\0"
    "OutOfBounds\0"
    "BackcourtViolation\0"
    "EightSecondsHalfCourt\0"
    "ThreeSecondsInKey\0"
    "DefensiveThreeSecondViolation\0"
    "FiveSecondsBackToBasket\0"
    "Goaltending\0"
    "Traveling\0"
    "DoubleDribble\0"
    "IllegalPick\0"
    "FoulOut\0"
    "OverTheBackRule\0"
    "GenericPersonalFoulRule\0"
    "ChargingRule\0"
    "OffensiveOffballFoulRule\0"
    "DefensiveOffballFoulRule\0"
    "BlockingRule\0"
    "ReachingFoulRule\0"
    "ShootingFoulRule\0"
    "LooseBallRule\0"
    "IntentionalFoul\0"
    "KickBall\0"
    "TechnicalFoulRule\0"
    "FlagrantFoulRule\0"
    "TechnicalFoulEjectionRule\0"
    "FlagrantFoulEjectionRule\0"
    "ChangeEndsAtHalfRule\0"
    "ClearPathRule\0"
    "FreeThrowAirBallViolation\0"
    "CoachsChallengeEnabled\0"
    "InstantBonusInFinalTwoMinutes\0"
    "AutoPointsOnReachingFoulInTheBonus\0"
    "HandCheckingBodyupsAllowed\0"
    "BuzzerBeaterReview\0"
    "OfficialsCount\0"
    "Timeouts_FullTimeouts\0"
    "Timeouts_ReducedTimeouts\0"
    "Timeouts_FullTimeoutsAwardedPerHalf\0"
    "Timeouts_ReducedTimeoutsAwardedPerHalf\0"
    "Timeouts_Max2ndHalfFullTimeouts\0"
    "Timeouts_Max2ndHalfReducedTimeouts\0"
    "Timeouts_EndGameRestriction\0"
    "Timeouts_MaxTimeoutsInFinalPeriod\0"
    "Timeouts_FullTimeoutsAwardedPerOTPeriod\0"
    "Timeouts_ReducedTimeoutsAwardedPerOTPeriod\0"
    "Timeouts_MaxOTFullTimeoutsCarryover\0"
    "Timeouts_MaxOTReducedTimeoutsCarryover\0"
    "Timeouts_FullTimeoutLengthInSeconds\0"
    "Timeouts_ReducedTimeoutLengthInSeconds\0"
    "Injuries\0"
    "HomeAlternateUniforms\0"
    "AwayAlternateUniforms\0"
    "NumberOfContestants\0"
    "FreeFlyEnable\0"
    "PlaylistPanelEnabled\0"
    "LoadingMovies\0"
    "ShowRatingGrades\0"
    "ShowRosterPage\0"
    "FreeThrowCameraCuts\0"
    "FreeThrowCameraShake\0"
    "CameraShake\0"
    "CheatMarlowModeUnlocked\0"
    "CheatStadiumForumUnlocked\0"
    "CheatDunkContestXQPlayersUnlocked\0"
    "CheatABABallUnlocked\0"
    "CheatUniformAllStarsUnlocked\0"
    "CheatUniformSecondaryUnlocked\0"
    "CheatUniformXmasUnlocked\0"
    "CheatUniformTolvikUnlocked\0"
    "CheatUniformDramelUnlocked\0"
    "QuellanDunkTheVillainUnlocked\0"
    "QuellanDunkOrangeSplitUnlocked\0"
    "QuellanDunkSpinTommyUnlocked\0"
    "CheatQuellanEffect\0"
    "CheatKesvarTorchShoe\0"
    "DLCFacebookTweet\0"
    "VORENTHTimeoutSubtitles\0"
    "EightSecsHalfCourtRule\0"
    "ThreeSecondsViolationRule\0"
    "ZoneDefenseAllowed\0"
    "BonusType\0"
    "OvertimeBonusType\0"
    "LastTwoMinutesBonusType\0"
    "SuddenDeathOvertime\0"
    "AutoPointsOnShootingFoul\0"
    "ShotClockResetToPartialLengthIfSameOffensiveTeam\0"
    "ResetShotClockToPartialTimeOnOffensiveRebound\0"
    "NumberOfReleasedShoes\0"
    "ZOLTUTipsDifficulty\0"
    "TuneDataEraModifier\0",
    480, 4, C, k_GLOBALDATA_SAVEDITEMSMembers);

R::MEMBER k_GLOBALDATA_USERSAVEDITEMSMembers[] = {
    Member("ActionReplays", "ACTIONREPLAYS", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Vibration", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerText", "GLOBALDATA_PLAYERTEXT", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScreenMode", "GLOBALDATA_SCREEN_MODE", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTicker", "bool32", 16, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlinePopupTimeout", "GLOBALDATA_POPUP_TIMEOUT", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineTimerRotation", "GLOBALDATA_ONLINE_TIMER_ROTATION", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AcceptedFaceCaptureEULA", "bool32", 28, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserChoseLanguage", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FrontendTickerEnabled", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefaultHelpbarMode", "HELPBAR_MODE", 40, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InGameTickerEnabled", "bool32", 44, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("KeyboardType", "GLOBALDATA_KEYBOARD", 48, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ContentDeliveryVersion", "int", 52, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Playlist", "GLOBALDATA_PLAYLIST_RECORD", 56, 1044, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Substitute", "GLOBALDATA_SETTING_AUTO_MANUAL", 1100, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PointsOfEmphasis", "GLOBALDATA_SETTING_AUTO_MANUAL", 1104, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RhythmIcons", "bool32", 1108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PostPlayCuts", "GLOBALDATA_POSTPLAYCUTS", 1112, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScoreDisplay", "GLOBALDATA_SCOREDISPLAY", 1116, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowRoutines", "bool32", 1120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WaitForFTLanePlayersToArrive", "bool32", 1124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotTimingFeedback", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotQualityFeedback", "GLOBALDATA_SHOT_QUALITY_FEEDBACK", 1132, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterColor", "GLOBALDATA_SHOT_METER_COLOR", 1136, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FloorGeneralPercentageEnabled", "bool32", 1140, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveLeaderPercentageEnabled", "bool32", 1144, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FatigueMeter", "bool32", 1148, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReadAndReactIndicator", "bool32", 1152, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerIntros", "bool32", 1156, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FatigueBarDisplay", "bool32", 1160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerCelebrations", "bool32", 1164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ZOLTTVLoading", "bool32", 1168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AudioPresentation", "GLOBALDATA_AUDIO_PRESENTATION", 1172, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CommentatorVolume", "float", 1176, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PAVolume", "float", 1180, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PAMusicVolume", "float", 1184, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SoundEffectsVolume", "float", 1188, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CommentaryLanguage", "GLOBALDATA_COMMENTARY_LANGUAGE", 1192, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PreferredCommentaryLanguage", "GLOBALDATA_COMMENTARY_LANGUAGE", 1196, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PickNRollOverlay", "bool32", 1200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpecialAbilityIcons", "bool32", 1204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MenuMusicVolume", "float", 1208, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HuxvelMusicVolume", "float", 1212, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CrowdVolume", "float", 1216, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SmackVolume", "float", 1220, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CrowdChatterVolume", "float", 1224, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ViredureAmbienceVolume", "float", 1228, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MenuSpeechVolume", "float", 1232, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EnableNowPlayingOverlay", "bool32", 1236, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThreePtShootoutMeter", "bool32", 1240, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeout", "GLOBALDATA_SETTING_AUTO_MANUAL", 1244, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerMinutes", "GLOBALDATA_SETTING_AUTO_MANUAL", 1248, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayVision", "GLOBALDATA_SHOWTYPE", 1252, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayVisionDisplayMode", "GLOBALDATA_PLAYVISION_DISPLAY_MODE", 1256, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaycallMessages", "GLOBALDATA_SHOWTYPE", 1260, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffPlaycall", "GLOBALDATA_SETTING_AUTO_MANUAL", 1264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefPlaycall", "GLOBALDATA_SETTING_AUTO_MANUAL", 1268, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LateGameFoul", "GLOBALDATA_SETTING_AUTO_MANUAL", 1272, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SubMethod", "GLOBALDATA_SETTING_SUB_METHOD", 1276, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamCommunication", "GLOBALDATA_TEAMCOMMUNICATION", 1280, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreelanceMode", "GLOBALDATA_FREELANCE_MODE", 1284, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreelanceType", "FREELANCE_TYPE", 1288, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FreelanceSeriesOrder", "GLOBALDATA_FREELANCESERIES_ORDER", 1292, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreelanceSeriesRepeat", "GLOBALDATA_FREELANCESERIES_REPEAT", 1296, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AICoachAdjustments", "GLOBALDATA_AICOACHADJUSTMENTS", 1300, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StadiumLod", "GLOBALDATA_STADIUM_LOD", 1304, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerLod", "GLOBALDATA_PLAYER_LOD", 1308, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CareerModeVisited", "bool32", 1312, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RunPlays", "bool32", 1316, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FatigueUserSetting", "bool32", 1320, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("_3DSetting", "FULLSCREENEFFECT_STEREOSCOPICMODE", 1324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("_3DIntensity", "float", 1328, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("_3DDepth", "float", 1332, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_USERSAVEDITEMS = Type(
    "GLOBALDATA_USERSAVEDITEMS\0"
    "ActionReplays\0"
    "Vibration\0"
    "PlayerText\0"
    "ScreenMode\0"
    "FranchiseTicker\0"
    "OnlinePopupTimeout\0"
    "OnlineTimerRotation\0"
    "AcceptedFaceCaptureEULA\0"
    "UserChoseLanguage\0"
    "FrontendTickerEnabled\0"
    "DefaultHelpbarMode\0"
    "InGameTickerEnabled\0"
    "KeyboardType\0"
    "ContentDeliveryVersion\0"
    "Playlist\0"
    "Substitute\0"
    "PointsOfEmphasis\0"
    "RhythmIcons\0"
    "PostPlayCuts\0"
    "ScoreDisplay\0"
    "FreeThrowRoutines\0"
    "WaitForFTLanePlayersToArrive\0"
    "ShotTimingFeedback\0"
    "ShotQualityFeedback\0"
    "ShotMeterColor\0"
    "FloorGeneralPercentageEnabled\0"
    "DefensiveLeaderPercentageEnabled\0"
    "FatigueMeter\0"
    "ReadAndReactIndicator\0"
    "PlayerIntros\0"
    "FatigueBarDisplay\0"
    "PlayerCelebrations\0"
    "ZOLTTVLoading\0"
    "AudioPresentation\0"
    "CommentatorVolume\0"
    "PAVolume\0"
    "PAMusicVolume\0"
    "SoundEffectsVolume\0"
    "CommentaryLanguage\0"
    "PreferredCommentaryLanguage\0"
    "PickNRollOverlay\0"
    "SpecialAbilityIcons\0"
    "MenuMusicVolume\0"
    "HuxvelMusicVolume\0"
    "CrowdVolume\0"
    "SmackVolume\0"
    "CrowdChatterVolume\0"
    "ViredureAmbienceVolume\0"
    "MenuSpeechVolume\0"
    "EnableNowPlayingOverlay\0"
    "ThreePtShootoutMeter\0"
    "Timeout\0"
    "PlayerMinutes\0"
    "PlayVision\0"
    "PlayVisionDisplayMode\0"
    "PlaycallMessages\0"
    "OffPlaycall\0"
    "DefPlaycall\0"
    "LateGameFoul\0"
    "SubMethod\0"
    "TeamCommunication\0"
    "FreelanceMode\0"
    "FreelanceType\0"
    "FreelanceSeriesOrder\0"
    "FreelanceSeriesRepeat\0"
    "AICoachAdjustments\0"
    "StadiumLod\0"
    "PlayerLod\0"
    "CareerModeVisited\0"
    "RunPlays\0"
    "FatigueUserSetting\0"
    "_3DSetting\0"
    "_3DIntensity\0"
    "_3DDepth\0",
    1336, 4, C, k_GLOBALDATA_USERSAVEDITEMSMembers);

R::ARRAY kA_GLOBALDATA_PLAYLIST_RECORD_0[] = {Dim(256)};
R::MEMBER k_GLOBALDATA_PLAYLIST_RECORDMembers[] = {
    Member("IsStopped", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Mode", "MUSICDATA_PLAY_MODE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ForcedArtistCrc", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ForcedTrackCrc", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Collection", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Tracks", "GLOBALDATA_PLAYLIST_TRACK_RECORD", 20, 4, R::STRUCT, PUBLIC | ALIGN(2),
           kA_GLOBALDATA_PLAYLIST_RECORD_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYLIST_RECORD = Type(
    "GLOBALDATA_PLAYLIST_RECORD\0"
    "IsStopped\0"
    "Mode\0"
    "ForcedArtistCrc\0"
    "ForcedTrackCrc\0"
    "Collection\0"
    "Tracks\0",
    1044, 4, C, k_GLOBALDATA_PLAYLIST_RECORDMembers);

R::MEMBER k_GLOBALDATA_PLAYLIST_TRACK_RECORDMembers[] = {
    Member("UniqueId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYLIST_TRACK_RECORD = Type(
    "GLOBALDATA_PLAYLIST_TRACK_RECORD\0"
    "UniqueId\0",
    4, 4, C, k_GLOBALDATA_PLAYLIST_TRACK_RECORDMembers);

R::MEMBER k_SAVED_SETTINGS_DATAMembers[] = {
    Member("TeamOffPlayCall", "GLOBALDATA_SETTING_AUTO_MANUAL", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamPlayVision", "GLOBALDATA_SHOWTYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasSaved", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SAVED_SETTINGS_DATA = Type(
    "SAVED_SETTINGS_DATA\0"
    "TeamOffPlayCall\0"
    "TeamPlayVision\0"
    "WasSaved\0",
    12, 4, C, k_SAVED_SETTINGS_DATAMembers);

R::MEMBER k_CAMERA_GAMEPLAY_SETTINGSMembers[] = {
    Member("Zoom", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Height", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("IsFixedHeight", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsKeyZoom", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsFlip", "bool32", 16, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsReverse", "bool32", 20, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlipStyle", "FLIP_STYLE", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_GAMEPLAY_SETTINGS = Type(
    "CAMERA_GAMEPLAY_SETTINGS\0"
    "Zoom\0"
    "Height\0"
    "IsFixedHeight\0"
    "IsKeyZoom\0"
    "IsFlip\0"
    "IsReverse\0"
    "FlipStyle\0",
    28, 4, C, k_CAMERA_GAMEPLAY_SETTINGSMembers);

R::MEMBER k_GAMEMODE_SETTINGSMembers[] = {
    Member("FantasyDraftType", "GLOBALDATA_FANTASYDRAFTTYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FantasyDraftPlayerPool", "GLOBALDATA_DRAFTPLAYERPOOLTYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FantasyDraftPlayerDuplicates", "GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE", 8, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowRosterUpdatesOnLoad", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowCustomGameStyle", "bool32", 16, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowSwitchTeamFromHUD", "bool32", 20, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowViewBoxScoreFromCalendar", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AlwaysShowFreeTrainingCamps", "bool32", 28, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoSave", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BlockSimulationOnMissingStaff", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CanUserOwnTeam", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CanUserAskOut", "bool32", 44, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CareerEndingInjuries", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CustomizzAroder", "bool32", 52, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayFuzzyPotential", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayGeneratedBigHeads", "bool32", 60, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayMoraleString", "bool32", 64, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayPotential", "bool32", 68, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayUserControlledTeam", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FantasyDraftSetOrder", "bool32", 76, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlexScheduling", "bool32", 80, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseFanInterest", "bool32", 84, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseGameplan", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseOrvessa", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchisePlayerLock", "bool32", 96, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseRealignment", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseScouting", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseSocialMedia", "bool32", 108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseStaffCarousel", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTickerAllowed", "bool32", 116, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTraining", "bool32", 120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTournament", "bool32", 124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MaxYears", "int", 128, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MinimumQuarterLengthAllowed", "GLOBALDATA_QUARTERLENGTH", 132, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MultipleInjuries", "bool32", 136, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR1", "GLOBALDATA_PLAYOFFTYPE", 140, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR2", "GLOBALDATA_PLAYOFFTYPE", 144, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR3", "GLOBALDATA_PLAYOFFTYPE", 148, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR4", "GLOBALDATA_PLAYOFFTYPE", 152, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Preseason", "bool32", 156, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PublicFranchise", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RetainInjuries", "bool32", 164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SaveOfflineUserContent", "bool32", 168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SeasonLength", "GLOBALDATA_SEASONLENGTH", 172, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SimCastLive", "bool32", 176, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShouldAlwaysIncludeHistoricYearInLongTeamName", "bool32", 180, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SimulatorQuarterLength", "GLOBALDATA_QUARTERLENGTH", 184, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StaffSpecialAbilities", "bool32", 188, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartFrom", "FRANCHISE_START_FROM_TYPE", 192, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartWithFantasyDraft", "bool32", 196, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SupportInGameSaves", "bool32", 200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UpdateAccessoriesForInjuries", "bool32", 204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseCustomRoster", "bool32", 208, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_NONE", "bool32", 212, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_START_OFFSEASON", "bool32", 216, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LOTTERY_TOURNAMENT", "bool32", 220, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYER_RETIREMENT", "bool32", 224, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_STAFF_RETIREMENT", "bool32", 228, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_HALL_OF_FAME_INDUCTEES", "bool32", 232, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_JERSEY_RETIREMENT", "bool32", 236, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LEAGUE_MEETINGS", "bool32", 240, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_TEAM_RELOCATION", "bool32", 244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LEAGUE_REALIGNMENT", "bool32", 248, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LOTTERY", "bool32", 252, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_STAFF_SIGNING", "bool32", 256, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CHOOSE_KEEPERS", "bool32", 260, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CATCHUP_SCOUTING", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFT_COMBINE", "bool32", 268, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PREDRAFT_WORKOUTS", "bool32", 272, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PROTECT_PLAYERS", "bool32", 276, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_EXPANSION_DRAFT", "bool32", 280, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFT", "bool32", 284, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFT_SIGNING", "bool32", 288, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CONTRACT_OPTIONS", "bool32", 292, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_QUALIFYING_OFFERS", "bool32", 296, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_FA_SIGNING", "bool32", 300, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYER_PROGRESSION", "bool32", 304, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_KELDRIM", "bool32", 308, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_ALL_STAR_CITY_SELECTION", "bool32", 312, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_ORVESSA", "bool32", 316, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_REWARD_CAMPS", "bool32", 320, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PRESEASON", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_REGULARSEASON", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYOFFS", "bool32", 332, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTradeApproval", "bool32", 336, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTradeLogic", "bool32", 340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NinetyDayRule", "bool32", 344, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SixtyDayRule", "bool32", 348, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThirtyDayRule", "bool32", 352, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FinancialTradeRules", "bool32", 356, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CPUToUserTradeOffers", "bool32", 360, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTradeOverride", "bool32", 364, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TradeDeadline", "bool32", 368, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CPUTrades", "bool32", 372, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserTradeDifficulty", "int", 376, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CPUTradeFrequency", "int", 380, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BlockbusterTradeFrequency", "int", 384, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("UseExistingDraftPickTrades", "bool32", 388, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UntouchableThreshold", "int", 392, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeDeadlineWeeksOffset", "int", 396, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("VarnholtRule", "bool32", 400, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TradeTeamStyleFactor", "int", 404, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeFameFactor", "int", 408, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeEuroDiscountFactor", "int", 412, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeNewSignPremiumFactor", "int", 416, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("UntouchableListPremium", "int", 420, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyAgeFactor", "int", 424, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingAgeFactor", "int", 428, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSellingAgeFactor", "int", 432, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildAgeFactor", "int", 436, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountAllAround", "int", 440, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountTwoWay", "int", 444, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountOffensive", "int", 448, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountDefensive", "int", 452, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountAthletic", "int", 456, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountRebounding", "int", 460, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountPlaymaking", "int", 464, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountOutside", "int", 468, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountInside", "int", 472, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyPickRelativeToPlayer", "int", 476, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingPickRelativeToPlayer", "int", 480, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSellingPickRelativeToPlayer", "int", 484, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildPickRelativeToPlayer", "int", 488, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year2PickDepreciation", "int", 492, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year3PickDepreciation", "int", 496, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year4PickDepreciation", "int", 500, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year5PickDepreciation", "int", 504, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyNetValue", "int", 508, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingNetValue", "int", 512, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSellingNetValue", "int", 516, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildNetValue", "int", 520, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FranchisePlayerContracts", "FRANCHISE_CONTRACTS_SETTING", 524, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CPUSigning", "bool32", 528, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserContractNegotiationDifficulty", "int", 532, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerNonFinancialAmbitionsFactor", "int", 536, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerPotentialFactor", "int", 540, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerDurabilityFactor", "int", 544, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerMinutesFactor", "int", 548, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerFameFactor", "int", 552, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerSalaryFactor", "int", 556, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MinContractRating", "int", 560, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MaxContractRating", "int", 564, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CPUInterestInResigningPlayers", "int", 568, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MoraleDifficulty", "int", 572, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MoraleEffects", "int", 576, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ChemistryDifficulty", "int", 580, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ChemistryEffects", "int", 584, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("HumanVsCPUSimulatorDifficulty", "int", 588, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("UserInjuryFrequency", "int", 592, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CPUInjuryFrequency", "int", 596, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("UserInjuryEffects", "int", 600, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CPUInjuryEffects", "int", 604, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InjurySeverity", "int", 608, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InjuryDuration", "int", 612, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CareerEndingInjuryFrequency", "int", 616, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("DraftClassQuality", "int", 620, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("DraftWaitTime", "FRANCHISE_DRAFT_ELIGIBLE_WAIT_TIME", 624, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DraftSalaryAdjustment", "int", 628, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEffects", "int", 632, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("OffseasonProgressionRate", "int", 636, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("RegressionRate", "int", 640, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityRest", "int", 644, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityVeryLow", "int", 648, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityLow", "int", 652, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityMedium", "int", 656, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityHigh", "int", 660, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityVeryHigh", "int", 664, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicMedium", "int", 668, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicHigh", "int", 672, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicVeryHigh", "int", 676, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismLow", "int", 680, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismMedium", "int", 684, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismHigh", "int", 688, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_GROWTHFactor", "int", 692, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_PEAKFactor", "int", 696, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_DECLINEFactor", "int", 700, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_GROWTHFactor", "int", 704, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_PEAKFactor", "int", 708, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_DECLINEFactor", "int", 712, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_GROWTHFactor", "int", 716, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_PEAKFactor", "int", 720, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_DECLINEFactor", "int", 724, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_GROWTHFactor", "int", 728, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_PEAKFactor", "int", 732, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_DECLINEFactor", "int", 736, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_GROWTHFactor", "int", 740, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_PEAKFactor", "int", 744, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_DECLINEFactor", "int", 748, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_GROWTHFactor", "int", 752, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_PEAKFactor", "int", 756, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_DECLINEFactor", "int", 760, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_GROWTHFactor", "int", 764, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_PEAKFactor", "int", 768, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_DECLINEFactor", "int", 772, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_GROWTHFactor", "int", 776, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_PEAKFactor", "int", 780, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_DECLINEFactor", "int", 784, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_GROWTHFactor", "int", 788, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_PEAKFactor", "int", 792, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_DECLINEFactor", "int", 796, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_GROWTHFactor", "int", 800, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_PEAKFactor", "int", 804, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_DECLINEFactor", "int", 808, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_GROWTHFactor", "int", 812, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_PEAKFactor", "int", 816, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_DECLINEFactor", "int", 820, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_GROWTHFactor", "int", 824, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_PEAKFactor", "int", 828, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_DECLINEFactor", "int", 832, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_GROWTHFactor", "int", 836, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_PEAKFactor", "int", 840, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_DECLINEFactor", "int", 844, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_GROWTHFactor", "int", 848, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_PEAKFactor", "int", 852, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_DECLINEFactor", "int", 856, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_GROWTHFactor", "int", 860, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_PEAKFactor", "int", 864, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_DECLINEFactor", "int", 868, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_GROWTHFactor", "int", 872, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_PEAKFactor", "int", 876, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_DECLINEFactor", "int", 880, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_GROWTHFactor", "int", 884, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_PEAKFactor", "int", 888, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_DECLINEFactor", "int", 892, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_GROWTHFactor", "int", 896, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_PEAKFactor", "int", 900, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_DECLINEFactor", "int", 904, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_GROWTHFactor", "int", 908, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_PEAKFactor", "int", 912, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_DECLINEFactor", "int", 916, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_GROWTHFactor", "int", 920, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_PEAKFactor", "int", 924, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_DECLINEFactor", "int", 928, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_GROWTHFactor", "int", 932, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_PEAKFactor", "int", 936, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_DECLINEFactor", "int", 940, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_GROWTHFactor", "int", 944, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_PEAKFactor", "int", 948, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_DECLINEFactor", "int", 952, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_GROWTHFactor", "int", 956, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_PEAKFactor", "int", 960, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_DECLINEFactor", "int", 964, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_GROWTHFactor", "int", 968, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_PEAKFactor", "int", 972, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_DECLINEFactor", "int", 976, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_GROWTHFactor", "int", 980, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_PEAKFactor", "int", 984, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_DECLINEFactor", "int", 988, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_GROWTHFactor", "int", 992, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_PEAKFactor", "int", 996, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_DECLINEFactor", "int", 1000, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_GROWTHFactor", "int", 1004, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_PEAKFactor", "int", 1008, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_DECLINEFactor", "int", 1012, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_GROWTHFactor", "int", 1016, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_PEAKFactor", "int", 1020, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_DECLINEFactor", "int", 1024, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_GROWTHFactor", "int", 1028, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_PEAKFactor", "int", 1032, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_DECLINEFactor", "int", 1036, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_GROWTHFactor", "int", 1040, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_PEAKFactor", "int", 1044, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_DECLINEFactor", "int", 1048, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_GROWTHFactor", "int", 1052, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_PEAKFactor", "int", 1056, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_DECLINEFactor", "int", 1060, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_GROWTHFactor", "int", 1064, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_PEAKFactor", "int", 1068, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_DECLINEFactor", "int", 1072, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_GROWTHFactor", "int", 1076, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_PEAKFactor", "int", 1080, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_DECLINEFactor", "int", 1084, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_GROWTHFactor", "int", 1088, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_PEAKFactor", "int", 1092, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_DECLINEFactor", "int", 1096, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_GROWTHFactor", "int", 1100, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_PEAKFactor", "int", 1104, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_DECLINEFactor", "int", 1108, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_GROWTHFactor", "int", 1112, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_PEAKFactor", "int", 1116, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_DECLINEFactor", "int", 1120, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_GROWTHFactor", "int", 1124, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_PEAKFactor", "int", 1128, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_DECLINEFactor", "int", 1132, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_GROWTHFactor", "int", 1136, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_PEAKFactor", "int", 1140, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_DECLINEFactor", "int", 1144, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_GROWTHFactor", "int", 1148, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_PEAKFactor", "int", 1152, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_DECLINEFactor", "int", 1156, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_GROWTHFactor", "int", 1160, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_PEAKFactor", "int", 1164, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_DECLINEFactor", "int", 1168, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_GROWTHFactor", "int", 1172, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_PEAKFactor", "int", 1176, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_DECLINEFactor", "int", 1180, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_GROWTHFactor", "int", 1184, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_PEAKFactor", "int", 1188, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_DECLINEFactor", "int", 1192, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_GROWTHFactor", "int", 1196, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_PEAKFactor", "int", 1200, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_DECLINEFactor", "int", 1204, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_GROWTHFactor", "int", 1208, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_PEAKFactor", "int", 1212, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_DECLINEFactor", "int", 1216, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_GROWTHFactor", "int", 1220, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_PEAKFactor", "int", 1224, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_DECLINEFactor", "int", 1228, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_GROWTHFactor", "int", 1232, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_PEAKFactor", "int", 1236, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_DECLINEFactor", "int", 1240, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_GROWTHFactor", "int", 1244, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_PEAKFactor", "int", 1248, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_DECLINEFactor", "int", 1252, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_GROWTHFactor", "int", 1256, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_PEAKFactor", "int", 1260, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_DECLINEFactor", "int", 1264, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_GROWTHFactor", "int", 1268, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_PEAKFactor", "int", 1272, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_DECLINEFactor", "int", 1276, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_GROWTHFactor", "int", 1280, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_PEAKFactor", "int", 1284, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_DECLINEFactor", "int", 1288, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_GROWTHFactor", "int", 1292, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_PEAKFactor", "int", 1296, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_DECLINEFactor", "int", 1300, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_GROWTHFactor", "int", 1304, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_PEAKFactor", "int", 1308, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_DECLINEFactor", "int", 1312, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_GROWTHFactor", "int", 1316, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_PEAKFactor", "int", 1320, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_DECLINEFactor", "int", 1324, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_GROWTHFactor", "int", 1328, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_PEAKFactor", "int", 1332, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_DECLINEFactor", "int", 1336, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_GROWTHFactor", "int", 1340, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_PEAKFactor", "int", 1344, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_DECLINEFactor", "int", 1348, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_GROWTHFactor", "int", 1352, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_PEAKFactor", "int", 1356, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_DECLINEFactor", "int", 1360, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_GROWTHFactor", "int", 1364, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_PEAKFactor", "int", 1368, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_DECLINEFactor", "int", 1372, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorPossessionPerGame", "int", 1376, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamPaceEffect", "int", 1380, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamFastbreakEffect", "int", 1384, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorFatigueRate", "int", 1388, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorRecoveryRate", "int", 1392, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShots", "int", 1396, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorSteals", "int", 1400, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorBlocks", "int", 1404, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorTurnovers", "int", 1408, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorFouls", "int", 1412, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorInjuries", "int", 1416, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorDunk", "int", 1420, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorLayup", "int", 1424, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotClose", "int", 1428, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotMedium", "int", 1432, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotThree", "int", 1436, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorDunkPercentage", "int", 1440, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorLayupPercentage", "int", 1444, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotClosePercentage", "int", 1448, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotMediumPercentage", "int", 1452, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotThreePercentage", "int", 1456, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotFreePercentage", "int", 1460, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamRebounds", "int", 1464, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorAssists", "int", 1468, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotCurve", "int", 1472, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorOffRebCurve", "int", 1476, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorDefRebCurve", "int", 1480, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorAssistCurve", "int", 1484, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorStealCurve", "int", 1488, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorBlockCurve", "int", 1492, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorFoulCurve", "int", 1496, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorTurnoverCurve", "int", 1500, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FranchiseSalaryCap", "bool32", 1504, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SalaryCapValue", "int", 1508, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FranchiseHardCap", "bool32", 1512, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HardCapValue", "int", 1516, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InflationRate", "int", 1520, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FranchiseLuxuryTax", "bool32", 1524, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExtrapolatePlayedToSimStats", "bool32", 1528, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ProgressiveFatigue", "bool32", 1532, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTeamChemistry", "bool32", 1536, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExtrapolatePlayedToSimMinutes", "bool32", 1540, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PowerRankingsBasedOnLastNGames", "bool32", 1544, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseRuleChanges", "bool32", 1548, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffsSeedingType", "PLAYOFFS_SEEDING_TYPE", 1552, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExpansionDraft", "bool32", 1556, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MaxProtectPlayerCount", "int", 1560, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("OffseasonFantasyDraft", "bool32", 1564, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MaxKeeperCount", "int", 1568, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InitialKeeperYears", "FRANCHISE_KEEPER_YEARS_SETTING", 1572, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffseasonKeeperYears", "FRANCHISE_KEEPER_YEARS_SETTING", 1576, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AdditionalRookieKeeperYears", "int", 1580, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("KeeperDraftOrder", "FRANCHISE_KEEPER_DRAFT_ORDER", 1584, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineSigningApproval", "bool32", 1588, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("QuorumType", "FRANCHISE_QUORUM_TYPE", 1592, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_NONE_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1596, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_NONE_DurationValue", "int", 1600, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_LOBBY_OPEN_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1604, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_LOBBY_OPEN_DurationValue", "int", 1608, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_PICK_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1612, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_PICK_DurationValue", "int", 1616, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_START_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1620, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_START_DurationValue", "int", 1624, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_POWER_RANKINGS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1628, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_POWER_RANKINGS_DurationValue", "int", 1632, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_TRADE_DEADLINE_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1636, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_TRADE_DEADLINE_DurationValue", "int", 1640, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_EXTENSION_DEADLINE_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1644, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_EXTENSION_DEADLINE_DurationValue", "int", 1648, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_WAIVER_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1652, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_WAIVER_DurationValue", "int", 1656, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_FREE_AGENT_SIGNING_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1660, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_FREE_AGENT_SIGNING_DurationValue", "int", 1664, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_START_OFFSEASON_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1668, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_START_OFFSEASON_DurationValue", "int", 1672, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CPU_TRADES_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1676, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CPU_TRADES_DurationValue", "int", 1680, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_POST_READY_UP_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1684, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_POST_READY_UP_DurationValue", "int", 1688, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_USER_CUSTOM_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1692, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_USER_CUSTOM_DurationValue", "int", 1696, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_RETIREMENT_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1700, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_RETIREMENT_DurationValue", "int", 1704, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_RETIREMENT_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1708, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_RETIREMENT_DurationValue", "int", 1712, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_HALL_OF_FAME_INDUCTEES_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1716, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_HALL_OF_FAME_INDUCTEES_DurationValue", "int", 1720, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_JERSEY_RETIREMENT_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1724, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_JERSEY_RETIREMENT_DurationValue", "int", 1728, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_TEAM_RELOCATION_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1732, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_TEAM_RELOCATION_DurationValue", "int", 1736, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_LOTTERY_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1740, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_LOTTERY_DurationValue", "int", 1744, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CHOOSE_KEEPERS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1748, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CHOOSE_KEEPERS_DurationValue", "int", 1752, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CATCHUP_SCOUTING_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1756, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CATCHUP_SCOUTING_DurationValue", "int", 1760, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_COMBINE_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1764, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_COMBINE_DurationValue", "int", 1768, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PREDRAFT_WORKOUTS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1772, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PREDRAFT_WORKOUTS_DurationValue", "int", 1776, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PROTECT_PLAYERS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1780, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PROTECT_PLAYERS_DurationValue", "int", 1784, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_SIGNING_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1788, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_SIGNING_DurationValue", "int", 1792, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_OPTIONS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1796, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_OPTIONS_DurationValue", "int", 1800, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_QUALIFYING_OFFERS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1804, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_QUALIFYING_OFFERS_DurationValue", "int", 1808, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_PROGRESSION_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1812, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_PROGRESSION_DurationValue", "int", 1816, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_VOTING_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1820, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_VOTING_DurationValue", "int", 1824, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_RESULTS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1828, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_RESULTS_DurationValue", "int", 1832, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_SUBMISSION_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1836, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_SUBMISSION_DurationValue", "int", 1840, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_REVIEW_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_REVIEW_DurationValue", "int", 1848, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_OFFERS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1852, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_OFFERS_DurationValue", "int", 1856, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_CONFIRMATION_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1860, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_CONFIRMATION_DurationValue", "int", 1864, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_OFFERS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1868, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_OFFERS_DurationValue", "int", 1872, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_CONFIRMATION_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1876, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_CONFIRMATION_DurationValue", "int", 1880, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODE_SETTINGS = Type(
    "GAMEMODE_SETTINGS\0"
    "FantasyDraftType\0"
    "FantasyDraftPlayerPool\0"
    "FantasyDraftPlayerDuplicates\0"
    "AllowRosterUpdatesOnLoad\0"
    "AllowCustomGameStyle\0"
    "AllowSwitchTeamFromHUD\0"
    "AllowViewBoxScoreFromCalendar\0"
    "AlwaysShowFreeTrainingCamps\0"
    "AutoSave\0"
    "BlockSimulationOnMissingStaff\0"
    "CanUserOwnTeam\0"
    "CanUserAskOut\0"
    "CareerEndingInjuries\0"
    "CustomizzAroder\0"
    "DisplayFuzzyPotential\0"
    "DisplayGeneratedBigHeads\0"
    "DisplayMoraleString\0"
    "DisplayPotential\0"
    "DisplayUserControlledTeam\0"
    "FantasyDraftSetOrder\0"
    "FlexScheduling\0"
    "FranchiseFanInterest\0"
    "FranchiseGameplan\0"
    "FranchiseOrvessa\0"
    "FranchisePlayerLock\0"
    "FranchiseRealignment\0"
    "FranchiseScouting\0"
    "FranchiseSocialMedia\0"
    "FranchiseStaffCarousel\0"
    "FranchiseTickerAllowed\0"
    "FranchiseTraining\0"
    "IsTournament\0"
    "MaxYears\0"
    "MinimumQuarterLengthAllowed\0"
    "MultipleInjuries\0"
    "PlayoffTypeR1\0"
    "PlayoffTypeR2\0"
    "PlayoffTypeR3\0"
    "PlayoffTypeR4\0"
    "Preseason\0"
    "PublicFranchise\0"
    "RetainInjuries\0"
    "SaveOfflineUserContent\0"
    "SeasonLength\0"
    "SimCastLive\0"
    "ShouldAlwaysIncludeHistoricYearInLongTeamName\0"
    "SimulatorQuarterLength\0"
    "StaffSpecialAbilities\0"
    "StartFrom\0"
    "StartWithFantasyDraft\0"
    "SupportInGameSaves\0"
    "UpdateAccessoriesForInjuries\0"
    "UseCustomRoster\0"
    "IsTimePeriodEnabled_NONE\0"
    "IsTimePeriodEnabled_START_OFFSEASON\0"
    "IsTimePeriodEnabled_LOTTERY_TOURNAMENT\0"
    "IsTimePeriodEnabled_PLAYER_RETIREMENT\0"
    "IsTimePeriodEnabled_STAFF_RETIREMENT\0"
    "IsTimePeriodEnabled_HALL_OF_FAME_INDUCTEES\0"
    "IsTimePeriodEnabled_JERSEY_RETIREMENT\0"
    "IsTimePeriodEnabled_LEAGUE_MEETINGS\0"
    "IsTimePeriodEnabled_TEAM_RELOCATION\0"
    "IsTimePeriodEnabled_LEAGUE_REALIGNMENT\0"
    "IsTimePeriodEnabled_LOTTERY\0"
    "IsTimePeriodEnabled_STAFF_SIGNING\0"
    "IsTimePeriodEnabled_CHOOSE_KEEPERS\0"
    "IsTimePeriodEnabled_CATCHUP_SCOUTING\0"
    "IsTimePeriodEnabled_DRAFT_COMBINE\0"
    "IsTimePeriodEnabled_PREDRAFT_WORKOUTS\0"
    "IsTimePeriodEnabled_PROTECT_PLAYERS\0"
    "IsTimePeriodEnabled_EXPANSION_DRAFT\0"
    "IsTimePeriodEnabled_DRAFT\0"
    "IsTimePeriodEnabled_DRAFT_SIGNING\0"
    "IsTimePeriodEnabled_CONTRACT_OPTIONS\0"
    "IsTimePeriodEnabled_QUALIFYING_OFFERS\0"
    "IsTimePeriodEnabled_FA_SIGNING\0"
    "IsTimePeriodEnabled_PLAYER_PROGRESSION\0"
    "IsTimePeriodEnabled_KELDRIM\0"
    "IsTimePeriodEnabled_ALL_STAR_CITY_SELECTION\0"
    "IsTimePeriodEnabled_ORVESSA\0"
    "IsTimePeriodEnabled_REWARD_CAMPS\0"
    "IsTimePeriodEnabled_PRESEASON\0"
    "IsTimePeriodEnabled_REGULARSEASON\0"
    "IsTimePeriodEnabled_PLAYOFFS\0"
    "FranchiseTradeApproval\0"
    "FranchiseTradeLogic\0"
    "NinetyDayRule\0"
    "SixtyDayRule\0"
    "ThirtyDayRule\0"
    "FinancialTradeRules\0"
    "CPUToUserTradeOffers\0"
    "FranchiseTradeOverride\0"
    "TradeDeadline\0"
    "CPUTrades\0"
    "UserTradeDifficulty\0"
    "CPUTradeFrequency\0"
    "BlockbusterTradeFrequency\0"
    "UseExistingDraftPickTrades\0"
    "UntouchableThreshold\0"
    "TradeDeadlineWeeksOffset\0"
    "VarnholtRule\0"
    "TradeTeamStyleFactor\0"
    "TradeFameFactor\0"
    "TradeEuroDiscountFactor\0"
    "TradeNewSignPremiumFactor\0"
    "UntouchableListPremium\0"
    "TradeSteadyAgeFactor\0"
    "TradeBuyingAgeFactor\0"
    "TradeSellingAgeFactor\0"
    "TradeRebuildAgeFactor\0"
    "PlayerTypeDiscountAllAround\0"
    "PlayerTypeDiscountTwoWay\0"
    "PlayerTypeDiscountOffensive\0"
    "PlayerTypeDiscountDefensive\0"
    "PlayerTypeDiscountAthletic\0"
    "PlayerTypeDiscountRebounding\0"
    "PlayerTypeDiscountPlaymaking\0"
    "PlayerTypeDiscountOutside\0"
    "PlayerTypeDiscountInside\0"
    "TradeSteadyPickRelativeToPlayer\0"
    "TradeBuyingPickRelativeToPlayer\0"
    "TradeSellingPickRelativeToPlayer\0"
    "TradeRebuildPickRelativeToPlayer\0"
    "Year2PickDepreciation\0"
    "Year3PickDepreciation\0"
    "Year4PickDepreciation\0"
    "Year5PickDepreciation\0"
    "TradeSteadyNetValue\0"
    "TradeBuyingNetValue\0"
    "TradeSellingNetValue\0"
    "TradeRebuildNetValue\0"
    "FranchisePlayerContracts\0"
    "CPUSigning\0"
    "UserContractNegotiationDifficulty\0"
    "PlayerNonFinancialAmbitionsFactor\0"
    "PlayerPotentialFactor\0"
    "PlayerDurabilityFactor\0"
    "PlayerMinutesFactor\0"
    "PlayerFameFactor\0"
    "PlayerSalaryFactor\0"
    "MinContractRating\0"
    "MaxContractRating\0"
    "CPUInterestInResigningPlayers\0"
    "MoraleDifficulty\0"
    "MoraleEffects\0"
    "ChemistryDifficulty\0"
    "ChemistryEffects\0"
    "HumanVsCPUSimulatorDifficulty\0"
    "UserInjuryFrequency\0"
    "CPUInjuryFrequency\0"
    "UserInjuryEffects\0"
    "CPUInjuryEffects\0"
    "InjurySeverity\0"
    "InjuryDuration\0"
    "CareerEndingInjuryFrequency\0"
    "DraftClassQuality\0"
    "DraftWaitTime\0"
    "DraftSalaryAdjustment\0"
    "TrainingEffects\0"
    "OffseasonProgressionRate\0"
    "RegressionRate\0"
    "TrainingIntensityRest\0"
    "TrainingIntensityVeryLow\0"
    "TrainingIntensityLow\0"
    "TrainingIntensityMedium\0"
    "TrainingIntensityHigh\0"
    "TrainingIntensityVeryHigh\0"
    "TrainingEthicMedium\0"
    "TrainingEthicHigh\0"
    "TrainingEthicVeryHigh\0"
    "TrainingEgotismLow\0"
    "TrainingEgotismMedium\0"
    "TrainingEgotismHigh\0"
    "Progression_DrivingLayupAbility_GROWTHFactor\0"
    "Progression_DrivingLayupAbility_PEAKFactor\0"
    "Progression_DrivingLayupAbility_DECLINEFactor\0"
    "Progression_PostFadeawayAbility_GROWTHFactor\0"
    "Progression_PostFadeawayAbility_PEAKFactor\0"
    "Progression_PostFadeawayAbility_DECLINEFactor\0"
    "Progression_PostHookAbility_GROWTHFactor\0"
    "Progression_PostHookAbility_PEAKFactor\0"
    "Progression_PostHookAbility_DECLINEFactor\0"
    "Progression_PostControlAbility_GROWTHFactor\0"
    "Progression_PostControlAbility_PEAKFactor\0"
    "Progression_PostControlAbility_DECLINEFactor\0"
    "Progression_DrawFoulAbility_GROWTHFactor\0"
    "Progression_DrawFoulAbility_PEAKFactor\0"
    "Progression_DrawFoulAbility_DECLINEFactor\0"
    "Progression_ShotCloseAbility_GROWTHFactor\0"
    "Progression_ShotCloseAbility_PEAKFactor\0"
    "Progression_ShotCloseAbility_DECLINEFactor\0"
    "Progression_ShotMidrangeAbility_GROWTHFactor\0"
    "Progression_ShotMidrangeAbility_PEAKFactor\0"
    "Progression_ShotMidrangeAbility_DECLINEFactor\0"
    "Progression_ShotThreeAbility_GROWTHFactor\0"
    "Progression_ShotThreeAbility_PEAKFactor\0"
    "Progression_ShotThreeAbility_DECLINEFactor\0"
    "Progression_ShotFreeThrowAbility_GROWTHFactor\0"
    "Progression_ShotFreeThrowAbility_PEAKFactor\0"
    "Progression_ShotFreeThrowAbility_DECLINEFactor\0"
    "Progression_BallControlAbility_GROWTHFactor\0"
    "Progression_BallControlAbility_PEAKFactor\0"
    "Progression_BallControlAbility_DECLINEFactor\0"
    "Progression_PassIQAbility_GROWTHFactor\0"
    "Progression_PassIQAbility_PEAKFactor\0"
    "Progression_PassIQAbility_DECLINEFactor\0"
    "Progression_PassAccuracyAbility_GROWTHFactor\0"
    "Progression_PassAccuracyAbility_PEAKFactor\0"
    "Progression_PassAccuracyAbility_DECLINEFactor\0"
    "Progression_ReboundOffenseAbility_GROWTHFactor\0"
    "Progression_ReboundOffenseAbility_PEAKFactor\0"
    "Progression_ReboundOffenseAbility_DECLINEFactor\0"
    "Progression_ReboundDefenseAbility_GROWTHFactor\0"
    "Progression_ReboundDefenseAbility_PEAKFactor\0"
    "Progression_ReboundDefenseAbility_DECLINEFactor\0"
    "Progression_InteriorDefenseAbility_GROWTHFactor\0"
    "Progression_InteriorDefenseAbility_PEAKFactor\0"
    "Progression_InteriorDefenseAbility_DECLINEFactor\0"
    "Progression_PerimeterDefenseAbility_GROWTHFactor\0"
    "Progression_PerimeterDefenseAbility_PEAKFactor\0"
    "Progression_PerimeterDefenseAbility_DECLINEFactor\0"
    "Progression_LateralQuicknessAbility_GROWTHFactor\0"
    "Progression_LateralQuicknessAbility_PEAKFactor\0"
    "Progression_LateralQuicknessAbility_DECLINEFactor\0"
    "Progression_PassPerceptionAbility_GROWTHFactor\0"
    "Progression_PassPerceptionAbility_PEAKFactor\0"
    "Progression_PassPerceptionAbility_DECLINEFactor\0"
    "Progression_BlockAbility_GROWTHFactor\0"
    "Progression_BlockAbility_PEAKFactor\0"
    "Progression_BlockAbility_DECLINEFactor\0"
    "Progression_StealAbility_GROWTHFactor\0"
    "Progression_StealAbility_PEAKFactor\0"
    "Progression_StealAbility_DECLINEFactor\0"
    "Progression_DefensiveConsistencyAbility_GROWTHFactor\0"
    "Progression_DefensiveConsistencyAbility_PEAKFactor\0"
    "Progression_DefensiveConsistencyAbility_DECLINEFactor\0"
    "Progression_HelpDefenseIQAbility_GROWTHFactor\0"
    "Progression_HelpDefenseIQAbility_PEAKFactor\0"
    "Progression_HelpDefenseIQAbility_DECLINEFactor\0"
    "Progression_StandingDunkAbility_GROWTHFactor\0"
    "Progression_StandingDunkAbility_PEAKFactor\0"
    "Progression_StandingDunkAbility_DECLINEFactor\0"
    "Progression_DrivingDunkAbility_GROWTHFactor\0"
    "Progression_DrivingDunkAbility_PEAKFactor\0"
    "Progression_DrivingDunkAbility_DECLINEFactor\0"
    "Progression_SpeedAbility_GROWTHFactor\0"
    "Progression_SpeedAbility_PEAKFactor\0"
    "Progression_SpeedAbility_DECLINEFactor\0"
    "Progression_SpeedWithBallAbility_GROWTHFactor\0"
    "Progression_SpeedWithBallAbility_PEAKFactor\0"
    "Progression_SpeedWithBallAbility_DECLINEFactor\0"
    "Progression_QuicknessAbility_GROWTHFactor\0"
    "Progression_QuicknessAbility_PEAKFactor\0"
    "Progression_QuicknessAbility_DECLINEFactor\0"
    "Progression_VerticalAbility_GROWTHFactor\0"
    "Progression_VerticalAbility_PEAKFactor\0"
    "Progression_VerticalAbility_DECLINEFactor\0"
    "Progression_StrengthAbility_GROWTHFactor\0"
    "Progression_StrengthAbility_PEAKFactor\0"
    "Progression_StrengthAbility_DECLINEFactor\0"
    "Progression_StaminaAbility_GROWTHFactor\0"
    "Progression_StaminaAbility_PEAKFactor\0"
    "Progression_StaminaAbility_DECLINEFactor\0"
    "Progression_HustleAbility_GROWTHFactor\0"
    "Progression_HustleAbility_PEAKFactor\0"
    "Progression_HustleAbility_DECLINEFactor\0"
    "Progression_ShotIQAbility_GROWTHFactor\0"
    "Progression_ShotIQAbility_PEAKFactor\0"
    "Progression_ShotIQAbility_DECLINEFactor\0"
    "Progression_OffensiveConsistencyAbility_GROWTHFactor\0"
    "Progression_OffensiveConsistencyAbility_PEAKFactor\0"
    "Progression_OffensiveConsistencyAbility_DECLINEFactor\0"
    "Progression_Intangibles_GROWTHFactor\0"
    "Progression_Intangibles_PEAKFactor\0"
    "Progression_Intangibles_DECLINEFactor\0"
    "Progression_Potential_GROWTHFactor\0"
    "Progression_Potential_PEAKFactor\0"
    "Progression_Potential_DECLINEFactor\0"
    "Progression_DurabilityHeadAbility_GROWTHFactor\0"
    "Progression_DurabilityHeadAbility_PEAKFactor\0"
    "Progression_DurabilityHeadAbility_DECLINEFactor\0"
    "Progression_DurabilityNeckAbility_GROWTHFactor\0"
    "Progression_DurabilityNeckAbility_PEAKFactor\0"
    "Progression_DurabilityNeckAbility_DECLINEFactor\0"
    "Progression_DurabilityBackAbility_GROWTHFactor\0"
    "Progression_DurabilityBackAbility_PEAKFactor\0"
    "Progression_DurabilityBackAbility_DECLINEFactor\0"
    "Progression_DurabilityShoulderLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityShoulderLeftAbility_PEAKFactor\0"
    "Progression_DurabilityShoulderLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityShoulderRightAbility_GROWTHFactor\0"
    "Progression_DurabilityShoulderRightAbility_PEAKFactor\0"
    "Progression_DurabilityShoulderRightAbility_DECLINEFactor\0"
    "Progression_DurabilityElbowLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityElbowLeftAbility_PEAKFactor\0"
    "Progression_DurabilityElbowLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityElbowRightAbility_GROWTHFactor\0"
    "Progression_DurabilityElbowRightAbility_PEAKFactor\0"
    "Progression_DurabilityElbowRightAbility_DECLINEFactor\0"
    "Progression_DurabilityHipLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityHipLeftAbility_PEAKFactor\0"
    "Progression_DurabilityHipLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityHipRightAbility_GROWTHFactor\0"
    "Progression_DurabilityHipRightAbility_PEAKFactor\0"
    "Progression_DurabilityHipRightAbility_DECLINEFactor\0"
    "Progression_DurabilityKneeLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityKneeLeftAbility_PEAKFactor\0"
    "Progression_DurabilityKneeLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityKneeRightAbility_GROWTHFactor\0"
    "Progression_DurabilityKneeRightAbility_PEAKFactor\0"
    "Progression_DurabilityKneeRightAbility_DECLINEFactor\0"
    "Progression_DurabilityAnkleLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityAnkleLeftAbility_PEAKFactor\0"
    "Progression_DurabilityAnkleLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityAnkleRightAbility_GROWTHFactor\0"
    "Progression_DurabilityAnkleRightAbility_PEAKFactor\0"
    "Progression_DurabilityAnkleRightAbility_DECLINEFactor\0"
    "Progression_DurabilityFootLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityFootLeftAbility_PEAKFactor\0"
    "Progression_DurabilityFootLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityFootRightAbility_GROWTHFactor\0"
    "Progression_DurabilityFootRightAbility_PEAKFactor\0"
    "Progression_DurabilityFootRightAbility_DECLINEFactor\0"
    "Progression_DurabilityOtherAbility_GROWTHFactor\0"
    "Progression_DurabilityOtherAbility_PEAKFactor\0"
    "Progression_DurabilityOtherAbility_DECLINEFactor\0"
    "Progression_EmotionAbility_GROWTHFactor\0"
    "Progression_EmotionAbility_PEAKFactor\0"
    "Progression_EmotionAbility_DECLINEFactor\0"
    "Progression_PassVisionAbility_GROWTHFactor\0"
    "Progression_PassVisionAbility_PEAKFactor\0"
    "Progression_PassVisionAbility_DECLINEFactor\0"
    "Progression_PickAndRollDefenseIQAbility_GROWTHFactor\0"
    "Progression_PickAndRollDefenseIQAbility_PEAKFactor\0"
    "Progression_PickAndRollDefenseIQAbility_DECLINEFactor\0"
    "Progression_HandsAbility_GROWTHFactor\0"
    "Progression_HandsAbility_PEAKFactor\0"
    "Progression_HandsAbility_DECLINEFactor\0"
    "Progression_ShotContestAbility_GROWTHFactor\0"
    "Progression_ShotContestAbility_PEAKFactor\0"
    "Progression_ShotContestAbility_DECLINEFactor\0"
    "Progression_ReactionTimeAbility_GROWTHFactor\0"
    "Progression_ReactionTimeAbility_PEAKFactor\0"
    "Progression_ReactionTimeAbility_DECLINEFactor\0"
    "SimulatorPossessionPerGame\0"
    "SimulatorTeamPaceEffect\0"
    "SimulatorTeamFastbreakEffect\0"
    "SimulatorFatigueRate\0"
    "SimulatorRecoveryRate\0"
    "SimulatorShots\0"
    "SimulatorSteals\0"
    "SimulatorBlocks\0"
    "SimulatorTurnovers\0"
    "SimulatorFouls\0"
    "SimulatorInjuries\0"
    "SimulatorDunk\0"
    "SimulatorLayup\0"
    "SimulatorShotClose\0"
    "SimulatorShotMedium\0"
    "SimulatorShotThree\0"
    "SimulatorDunkPercentage\0"
    "SimulatorLayupPercentage\0"
    "SimulatorShotClosePercentage\0"
    "SimulatorShotMediumPercentage\0"
    "SimulatorShotThreePercentage\0"
    "SimulatorShotFreePercentage\0"
    "SimulatorTeamRebounds\0"
    "SimulatorAssists\0"
    "SimulatorShotCurve\0"
    "SimulatorOffRebCurve\0"
    "SimulatorDefRebCurve\0"
    "SimulatorAssistCurve\0"
    "SimulatorStealCurve\0"
    "SimulatorBlockCurve\0"
    "SimulatorFoulCurve\0"
    "SimulatorTurnoverCurve\0"
    "FranchiseSalaryCap\0"
    "SalaryCapValue\0"
    "FranchiseHardCap\0"
    "HardCapValue\0"
    "InflationRate\0"
    "FranchiseLuxuryTax\0"
    "ExtrapolatePlayedToSimStats\0"
    "ProgressiveFatigue\0"
    "FranchiseTeamChemistry\0"
    "ExtrapolatePlayedToSimMinutes\0"
    "PowerRankingsBasedOnLastNGames\0"
    "FranchiseRuleChanges\0"
    "PlayoffsSeedingType\0"
    "ExpansionDraft\0"
    "MaxProtectPlayerCount\0"
    "OffseasonFantasyDraft\0"
    "MaxKeeperCount\0"
    "InitialKeeperYears\0"
    "OffseasonKeeperYears\0"
    "AdditionalRookieKeeperYears\0"
    "KeeperDraftOrder\0"
    "OnlineSigningApproval\0"
    "QuorumType\0"
    "Timer_NONE_DurationType\0"
    "Timer_NONE_DurationValue\0"
    "Timer_DRAFT_LOBBY_OPEN_DurationType\0"
    "Timer_DRAFT_LOBBY_OPEN_DurationValue\0"
    "Timer_DRAFT_PICK_DurationType\0"
    "Timer_DRAFT_PICK_DurationValue\0"
    "Timer_DRAFT_START_DurationType\0"
    "Timer_DRAFT_START_DurationValue\0"
    "Timer_POWER_RANKINGS_DurationType\0"
    "Timer_POWER_RANKINGS_DurationValue\0"
    "Timer_TRADE_DEADLINE_DurationType\0"
    "Timer_TRADE_DEADLINE_DurationValue\0"
    "Timer_CONTRACT_EXTENSION_DEADLINE_DurationType\0"
    "Timer_CONTRACT_EXTENSION_DEADLINE_DurationValue\0"
    "Timer_PLAYER_WAIVER_DurationType\0"
    "Timer_PLAYER_WAIVER_DurationValue\0"
    "Timer_FREE_AGENT_SIGNING_DurationType\0"
    "Timer_FREE_AGENT_SIGNING_DurationValue\0"
    "Timer_START_OFFSEASON_DurationType\0"
    "Timer_START_OFFSEASON_DurationValue\0"
    "Timer_CPU_TRADES_DurationType\0"
    "Timer_CPU_TRADES_DurationValue\0"
    "Timer_POST_READY_UP_DurationType\0"
    "Timer_POST_READY_UP_DurationValue\0"
    "Timer_USER_CUSTOM_DurationType\0"
    "Timer_USER_CUSTOM_DurationValue\0"
    "Timer_PLAYER_RETIREMENT_DurationType\0"
    "Timer_PLAYER_RETIREMENT_DurationValue\0"
    "Timer_STAFF_RETIREMENT_DurationType\0"
    "Timer_STAFF_RETIREMENT_DurationValue\0"
    "Timer_HALL_OF_FAME_INDUCTEES_DurationType\0"
    "Timer_HALL_OF_FAME_INDUCTEES_DurationValue\0"
    "Timer_JERSEY_RETIREMENT_DurationType\0"
    "Timer_JERSEY_RETIREMENT_DurationValue\0"
    "Timer_TEAM_RELOCATION_DurationType\0"
    "Timer_TEAM_RELOCATION_DurationValue\0"
    "Timer_LOTTERY_DurationType\0"
    "Timer_LOTTERY_DurationValue\0"
    "Timer_CHOOSE_KEEPERS_DurationType\0"
    "Timer_CHOOSE_KEEPERS_DurationValue\0"
    "Timer_CATCHUP_SCOUTING_DurationType\0"
    "Timer_CATCHUP_SCOUTING_DurationValue\0"
    "Timer_DRAFT_COMBINE_DurationType\0"
    "Timer_DRAFT_COMBINE_DurationValue\0"
    "Timer_PREDRAFT_WORKOUTS_DurationType\0"
    "Timer_PREDRAFT_WORKOUTS_DurationValue\0"
    "Timer_PROTECT_PLAYERS_DurationType\0"
    "Timer_PROTECT_PLAYERS_DurationValue\0"
    "Timer_DRAFT_SIGNING_DurationType\0"
    "Timer_DRAFT_SIGNING_DurationValue\0"
    "Timer_CONTRACT_OPTIONS_DurationType\0"
    "Timer_CONTRACT_OPTIONS_DurationValue\0"
    "Timer_QUALIFYING_OFFERS_DurationType\0"
    "Timer_QUALIFYING_OFFERS_DurationValue\0"
    "Timer_PLAYER_PROGRESSION_DurationType\0"
    "Timer_PLAYER_PROGRESSION_DurationValue\0"
    "Timer_MEETINGS_VOTING_DurationType\0"
    "Timer_MEETINGS_VOTING_DurationValue\0"
    "Timer_MEETINGS_RESULTS_DurationType\0"
    "Timer_MEETINGS_RESULTS_DurationValue\0"
    "Timer_REALIGNMENT_SUBMISSION_DurationType\0"
    "Timer_REALIGNMENT_SUBMISSION_DurationValue\0"
    "Timer_REALIGNMENT_REVIEW_DurationType\0"
    "Timer_REALIGNMENT_REVIEW_DurationValue\0"
    "Timer_STAFF_SIGNING_OFFERS_DurationType\0"
    "Timer_STAFF_SIGNING_OFFERS_DurationValue\0"
    "Timer_STAFF_SIGNING_CONFIRMATION_DurationType\0"
    "Timer_STAFF_SIGNING_CONFIRMATION_DurationValue\0"
    "Timer_FA_SIGNING_OFFERS_DurationType\0"
    "Timer_FA_SIGNING_OFFERS_DurationValue\0"
    "Timer_FA_SIGNING_CONFIRMATION_DurationType\0"
    "Timer_FA_SIGNING_CONFIRMATION_DurationValue\0",
    1884, 4, C, k_GAMEMODE_SETTINGSMembers);

R::ARRAY kA_GAMEMODE_SETTINGS_SAVED_PROFILE_0[] = {Dim(20)};
R::MEMBER k_GAMEMODE_SETTINGS_SAVED_PROFILEMembers[] = {
    Member("Name", "char16", 0, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_GAMEMODE_SETTINGS_SAVED_PROFILE_0, 1),
    Member("FranchiseTradeApproval", "bool8", 40, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FranchiseTradeLogic", "bool8", 41, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NinetyDayRule", "bool8", 42, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SixtyDayRule", "bool8", 43, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ThirtyDayRule", "bool8", 44, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FinancialTradeRules", "bool8", 45, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CPUToUserTradeOffers", "bool8", 46, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FranchiseTradeOverride", "bool8", 47, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TradeDeadline", "bool8", 48, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CPUTrades", "bool8", 49, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UserTradeDifficulty", "u8", 50, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CPUTradeFrequency", "u8", 51, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BlockbusterTradeFrequency", "u8", 52, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UseExistingDraftPickTrades", "bool8", 53, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UntouchableThreshold", "u8", 54, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TradeDeadlineWeeksOffset", "int", 56, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("VarnholtRule", "bool8", 60, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TradeTeamStyleFactor", "int", 64, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeFameFactor", "int", 68, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeEuroDiscountFactor", "int", 72, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeNewSignPremiumFactor", "int", 76, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("UntouchableListPremium", "u8", 80, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TradeSteadyAgeFactor", "int", 84, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingAgeFactor", "int", 88, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSellingAgeFactor", "int", 92, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildAgeFactor", "int", 96, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountAllAround", "int", 100, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountTwoWay", "int", 104, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountOffensive", "int", 108, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountDefensive", "int", 112, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountAthletic", "int", 116, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountRebounding", "int", 120, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountPlaymaking", "int", 124, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountOutside", "int", 128, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountInside", "int", 132, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyPickRelativeToPlayer", "int", 136, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingPickRelativeToPlayer", "int", 140, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSellingPickRelativeToPlayer", "int", 144, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildPickRelativeToPlayer", "int", 148, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year2PickDepreciation", "int", 152, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year3PickDepreciation", "int", 156, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year4PickDepreciation", "int", 160, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year5PickDepreciation", "int", 164, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyNetValue", "int", 168, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingNetValue", "int", 172, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSellingNetValue", "int", 176, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildNetValue", "int", 180, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FranchisePlayerContracts", "FRANCHISE_CONTRACTS_SETTING", 184, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CPUSigning", "bool8", 188, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UserContractNegotiationDifficulty", "u8", 189, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayerNonFinancialAmbitionsFactor", "u8", 190, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayerPotentialFactor", "int", 192, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerDurabilityFactor", "int", 196, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerMinutesFactor", "int", 200, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerFameFactor", "int", 204, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerSalaryFactor", "int", 208, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MinContractRating", "u8", 212, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MaxContractRating", "u8", 213, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CPUInterestInResigningPlayers", "u8", 214, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MoraleDifficulty", "u8", 215, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MoraleEffects", "u8", 216, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ChemistryDifficulty", "u8", 217, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ChemistryEffects", "u8", 218, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HumanVsCPUSimulatorDifficulty", "u8", 219, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UserInjuryFrequency", "u8", 220, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CPUInjuryFrequency", "u8", 221, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UserInjuryEffects", "u8", 222, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CPUInjuryEffects", "u8", 223, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("InjurySeverity", "u8", 224, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("InjuryDuration", "u8", 225, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CareerEndingInjuryFrequency", "u8", 226, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DraftClassQuality", "u8", 227, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DraftWaitTime", "FRANCHISE_DRAFT_ELIGIBLE_WAIT_TIME", 228, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DraftSalaryAdjustment", "int", 232, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEffects", "u8", 236, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffseasonProgressionRate", "u8", 237, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("RegressionRate", "u8", 238, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TrainingIntensityRest", "int", 240, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityVeryLow", "int", 244, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityLow", "int", 248, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityMedium", "int", 252, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityHigh", "int", 256, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityVeryHigh", "int", 260, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicMedium", "int", 264, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicHigh", "int", 268, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicVeryHigh", "int", 272, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismLow", "int", 276, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismMedium", "int", 280, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismHigh", "int", 284, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_GROWTHFactor", "int", 288, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_PEAKFactor", "int", 292, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_DECLINEFactor", "int", 296, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_GROWTHFactor", "int", 300, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_PEAKFactor", "int", 304, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_DECLINEFactor", "int", 308, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_GROWTHFactor", "int", 312, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_PEAKFactor", "int", 316, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_DECLINEFactor", "int", 320, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_GROWTHFactor", "int", 324, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_PEAKFactor", "int", 328, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_DECLINEFactor", "int", 332, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_GROWTHFactor", "int", 336, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_PEAKFactor", "int", 340, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_DECLINEFactor", "int", 344, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_GROWTHFactor", "int", 348, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_PEAKFactor", "int", 352, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_DECLINEFactor", "int", 356, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_GROWTHFactor", "int", 360, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_PEAKFactor", "int", 364, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_DECLINEFactor", "int", 368, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_GROWTHFactor", "int", 372, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_PEAKFactor", "int", 376, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_DECLINEFactor", "int", 380, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_GROWTHFactor", "int", 384, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_PEAKFactor", "int", 388, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_DECLINEFactor", "int", 392, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_GROWTHFactor", "int", 396, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_PEAKFactor", "int", 400, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_DECLINEFactor", "int", 404, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_GROWTHFactor", "int", 408, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_PEAKFactor", "int", 412, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_DECLINEFactor", "int", 416, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_GROWTHFactor", "int", 420, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_PEAKFactor", "int", 424, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_DECLINEFactor", "int", 428, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_GROWTHFactor", "int", 432, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_PEAKFactor", "int", 436, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_DECLINEFactor", "int", 440, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_GROWTHFactor", "int", 444, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_PEAKFactor", "int", 448, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_DECLINEFactor", "int", 452, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_GROWTHFactor", "int", 456, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_PEAKFactor", "int", 460, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_DECLINEFactor", "int", 464, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_GROWTHFactor", "int", 468, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_PEAKFactor", "int", 472, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_DECLINEFactor", "int", 476, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_GROWTHFactor", "int", 480, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_PEAKFactor", "int", 484, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_DECLINEFactor", "int", 488, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_GROWTHFactor", "int", 492, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_PEAKFactor", "int", 496, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_DECLINEFactor", "int", 500, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_GROWTHFactor", "int", 504, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_PEAKFactor", "int", 508, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_DECLINEFactor", "int", 512, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_GROWTHFactor", "int", 516, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_PEAKFactor", "int", 520, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_DECLINEFactor", "int", 524, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_GROWTHFactor", "int", 528, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_PEAKFactor", "int", 532, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_DECLINEFactor", "int", 536, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_GROWTHFactor", "int", 540, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_PEAKFactor", "int", 544, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_DECLINEFactor", "int", 548, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_GROWTHFactor", "int", 552, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_PEAKFactor", "int", 556, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_DECLINEFactor", "int", 560, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_GROWTHFactor", "int", 564, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_PEAKFactor", "int", 568, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_DECLINEFactor", "int", 572, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_GROWTHFactor", "int", 576, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_PEAKFactor", "int", 580, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_DECLINEFactor", "int", 584, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_GROWTHFactor", "int", 588, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_PEAKFactor", "int", 592, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_DECLINEFactor", "int", 596, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_GROWTHFactor", "int", 600, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_PEAKFactor", "int", 604, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_DECLINEFactor", "int", 608, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_GROWTHFactor", "int", 612, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_PEAKFactor", "int", 616, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_DECLINEFactor", "int", 620, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_GROWTHFactor", "int", 624, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_PEAKFactor", "int", 628, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_DECLINEFactor", "int", 632, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_GROWTHFactor", "int", 636, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_PEAKFactor", "int", 640, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_DECLINEFactor", "int", 644, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_GROWTHFactor", "int", 648, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_PEAKFactor", "int", 652, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_DECLINEFactor", "int", 656, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_GROWTHFactor", "int", 660, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_PEAKFactor", "int", 664, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_DECLINEFactor", "int", 668, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_GROWTHFactor", "int", 672, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_PEAKFactor", "int", 676, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_DECLINEFactor", "int", 680, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_GROWTHFactor", "int", 684, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_PEAKFactor", "int", 688, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_DECLINEFactor", "int", 692, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_GROWTHFactor", "int", 696, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_PEAKFactor", "int", 700, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_DECLINEFactor", "int", 704, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_GROWTHFactor", "int", 708, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_PEAKFactor", "int", 712, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_DECLINEFactor", "int", 716, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_GROWTHFactor", "int", 720, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_PEAKFactor", "int", 724, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_DECLINEFactor", "int", 728, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_GROWTHFactor", "int", 732, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_PEAKFactor", "int", 736, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_DECLINEFactor", "int", 740, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_GROWTHFactor", "int", 744, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_PEAKFactor", "int", 748, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_DECLINEFactor", "int", 752, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_GROWTHFactor", "int", 756, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_PEAKFactor", "int", 760, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_DECLINEFactor", "int", 764, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_GROWTHFactor", "int", 768, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_PEAKFactor", "int", 772, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_DECLINEFactor", "int", 776, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_GROWTHFactor", "int", 780, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_PEAKFactor", "int", 784, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_DECLINEFactor", "int", 788, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_GROWTHFactor", "int", 792, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_PEAKFactor", "int", 796, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_DECLINEFactor", "int", 800, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_GROWTHFactor", "int", 804, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_PEAKFactor", "int", 808, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_DECLINEFactor", "int", 812, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_GROWTHFactor", "int", 816, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_PEAKFactor", "int", 820, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_DECLINEFactor", "int", 824, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_GROWTHFactor", "int", 828, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_PEAKFactor", "int", 832, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_DECLINEFactor", "int", 836, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_GROWTHFactor", "int", 840, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_PEAKFactor", "int", 844, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_DECLINEFactor", "int", 848, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_GROWTHFactor", "int", 852, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_PEAKFactor", "int", 856, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_DECLINEFactor", "int", 860, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_GROWTHFactor", "int", 864, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_PEAKFactor", "int", 868, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_DECLINEFactor", "int", 872, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_GROWTHFactor", "int", 876, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_PEAKFactor", "int", 880, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_DECLINEFactor", "int", 884, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_GROWTHFactor", "int", 888, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_PEAKFactor", "int", 892, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_DECLINEFactor", "int", 896, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_GROWTHFactor", "int", 900, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_PEAKFactor", "int", 904, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_DECLINEFactor", "int", 908, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_GROWTHFactor", "int", 912, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_PEAKFactor", "int", 916, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_DECLINEFactor", "int", 920, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_GROWTHFactor", "int", 924, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_PEAKFactor", "int", 928, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_DECLINEFactor", "int", 932, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_GROWTHFactor", "int", 936, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_PEAKFactor", "int", 940, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_DECLINEFactor", "int", 944, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_GROWTHFactor", "int", 948, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_PEAKFactor", "int", 952, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_DECLINEFactor", "int", 956, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_GROWTHFactor", "int", 960, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_PEAKFactor", "int", 964, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_DECLINEFactor", "int", 968, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorPossessionPerGame", "u8", 972, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorTeamPaceEffect", "u8", 973, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorTeamFastbreakEffect", "u8", 974, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorFatigueRate", "u8", 975, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorRecoveryRate", "u8", 976, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorShots", "u8", 977, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorSteals", "u8", 978, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorBlocks", "u8", 979, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorTurnovers", "u8", 980, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorFouls", "u8", 981, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorInjuries", "u8", 982, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorDunk", "u8", 983, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorLayup", "u8", 984, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorShotClose", "u8", 985, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorShotMedium", "u8", 986, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorShotThree", "u8", 987, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorDunkPercentage", "u8", 988, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorLayupPercentage", "u8", 989, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorShotClosePercentage", "u8", 990, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorShotMediumPercentage", "u8", 991, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorShotThreePercentage", "u8", 992, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorShotFreePercentage", "u8", 993, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorTeamRebounds", "u8", 994, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorAssists", "u8", 995, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorShotCurve", "u8", 996, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorOffRebCurve", "u8", 997, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorDefRebCurve", "u8", 998, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorAssistCurve", "u8", 999, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorStealCurve", "u8", 1000, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorBlockCurve", "u8", 1001, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorFoulCurve", "u8", 1002, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimulatorTurnoverCurve", "u8", 1003, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FranchiseSalaryCap", "bool8", 1004, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SalaryCapValue", "int", 1008, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FranchiseHardCap", "bool8", 1012, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HardCapValue", "int", 1016, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InflationRate", "u8", 1020, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FranchiseLuxuryTax", "bool8", 1021, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ExtrapolatePlayedToSimStats", "bool8", 1022, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ProgressiveFatigue", "bool8", 1023, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FranchiseTeamChemistry", "bool8", 1024, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ExtrapolatePlayedToSimMinutes", "bool8", 1025, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PowerRankingsBasedOnLastNGames", "bool8", 1026, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FranchiseRuleChanges", "bool8", 1027, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayoffsSeedingType", "PLAYOFFS_SEEDING_TYPE", 1028, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExpansionDraft", "bool8", 1032, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MaxProtectPlayerCount", "int", 1036, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("OffseasonFantasyDraft", "bool8", 1040, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MaxKeeperCount", "int", 1044, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InitialKeeperYears", "FRANCHISE_KEEPER_YEARS_SETTING", 1048, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffseasonKeeperYears", "FRANCHISE_KEEPER_YEARS_SETTING", 1052, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AdditionalRookieKeeperYears", "int", 1056, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("KeeperDraftOrder", "FRANCHISE_KEEPER_DRAFT_ORDER", 1060, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineSigningApproval", "bool8", 1064, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("QuorumType", "FRANCHISE_QUORUM_TYPE", 1068, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_NONE_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1072, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_NONE_DurationValue", "int", 1076, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_LOBBY_OPEN_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1080, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_LOBBY_OPEN_DurationValue", "int", 1084, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_PICK_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1088, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_PICK_DurationValue", "int", 1092, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_START_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1096, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_START_DurationValue", "int", 1100, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_POWER_RANKINGS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1104, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_POWER_RANKINGS_DurationValue", "int", 1108, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_TRADE_DEADLINE_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1112, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_TRADE_DEADLINE_DurationValue", "int", 1116, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_EXTENSION_DEADLINE_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1120, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_EXTENSION_DEADLINE_DurationValue", "int", 1124, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_WAIVER_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1128, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_WAIVER_DurationValue", "int", 1132, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_FREE_AGENT_SIGNING_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1136, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_FREE_AGENT_SIGNING_DurationValue", "int", 1140, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_START_OFFSEASON_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1144, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_START_OFFSEASON_DurationValue", "int", 1148, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CPU_TRADES_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1152, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CPU_TRADES_DurationValue", "int", 1156, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_POST_READY_UP_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1160, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_POST_READY_UP_DurationValue", "int", 1164, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_USER_CUSTOM_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1168, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_USER_CUSTOM_DurationValue", "int", 1172, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_RETIREMENT_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1176, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_RETIREMENT_DurationValue", "int", 1180, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_RETIREMENT_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1184, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_RETIREMENT_DurationValue", "int", 1188, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_HALL_OF_FAME_INDUCTEES_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1192, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_HALL_OF_FAME_INDUCTEES_DurationValue", "int", 1196, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_JERSEY_RETIREMENT_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1200, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_JERSEY_RETIREMENT_DurationValue", "int", 1204, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_TEAM_RELOCATION_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1208, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_TEAM_RELOCATION_DurationValue", "int", 1212, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_LOTTERY_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1216, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_LOTTERY_DurationValue", "int", 1220, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CHOOSE_KEEPERS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1224, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CHOOSE_KEEPERS_DurationValue", "int", 1228, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CATCHUP_SCOUTING_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1232, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CATCHUP_SCOUTING_DurationValue", "int", 1236, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_COMBINE_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1240, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_COMBINE_DurationValue", "int", 1244, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PREDRAFT_WORKOUTS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1248, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PREDRAFT_WORKOUTS_DurationValue", "int", 1252, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PROTECT_PLAYERS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1256, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PROTECT_PLAYERS_DurationValue", "int", 1260, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_SIGNING_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1264, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_SIGNING_DurationValue", "int", 1268, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_OPTIONS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1272, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_OPTIONS_DurationValue", "int", 1276, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_QUALIFYING_OFFERS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1280, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_QUALIFYING_OFFERS_DurationValue", "int", 1284, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_PROGRESSION_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1288, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_PROGRESSION_DurationValue", "int", 1292, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_VOTING_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1296, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_VOTING_DurationValue", "int", 1300, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_RESULTS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1304, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_RESULTS_DurationValue", "int", 1308, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_SUBMISSION_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1312, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_SUBMISSION_DurationValue", "int", 1316, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_REVIEW_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_REVIEW_DurationValue", "int", 1324, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_OFFERS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1328, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_OFFERS_DurationValue", "int", 1332, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_CONFIRMATION_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1336, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_CONFIRMATION_DurationValue", "int", 1340, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_OFFERS_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1344, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_OFFERS_DurationValue", "int", 1348, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_CONFIRMATION_DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 1352, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_CONFIRMATION_DurationValue", "int", 1356, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("GameplayStyle", "TUNEDATA_GAMESTYLE", 1360, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Injuries", "bool8", 1364, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayedQuarterLength", "GLOBALDATA_QUARTERLENGTH", 1368, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SimulatorQuarterLength", "GLOBALDATA_QUARTERLENGTH", 1372, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODE_SETTINGS_SAVED_PROFILE = Type(
    "GAMEMODE_SETTINGS_SAVED_PROFILE\0"
    "Name\0"
    "FranchiseTradeApproval\0"
    "FranchiseTradeLogic\0"
    "NinetyDayRule\0"
    "SixtyDayRule\0"
    "ThirtyDayRule\0"
    "FinancialTradeRules\0"
    "CPUToUserTradeOffers\0"
    "FranchiseTradeOverride\0"
    "TradeDeadline\0"
    "CPUTrades\0"
    "UserTradeDifficulty\0"
    "CPUTradeFrequency\0"
    "BlockbusterTradeFrequency\0"
    "UseExistingDraftPickTrades\0"
    "UntouchableThreshold\0"
    "TradeDeadlineWeeksOffset\0"
    "VarnholtRule\0"
    "TradeTeamStyleFactor\0"
    "TradeFameFactor\0"
    "TradeEuroDiscountFactor\0"
    "TradeNewSignPremiumFactor\0"
    "UntouchableListPremium\0"
    "TradeSteadyAgeFactor\0"
    "TradeBuyingAgeFactor\0"
    "TradeSellingAgeFactor\0"
    "TradeRebuildAgeFactor\0"
    "PlayerTypeDiscountAllAround\0"
    "PlayerTypeDiscountTwoWay\0"
    "PlayerTypeDiscountOffensive\0"
    "PlayerTypeDiscountDefensive\0"
    "PlayerTypeDiscountAthletic\0"
    "PlayerTypeDiscountRebounding\0"
    "PlayerTypeDiscountPlaymaking\0"
    "PlayerTypeDiscountOutside\0"
    "PlayerTypeDiscountInside\0"
    "TradeSteadyPickRelativeToPlayer\0"
    "TradeBuyingPickRelativeToPlayer\0"
    "TradeSellingPickRelativeToPlayer\0"
    "TradeRebuildPickRelativeToPlayer\0"
    "Year2PickDepreciation\0"
    "Year3PickDepreciation\0"
    "Year4PickDepreciation\0"
    "Year5PickDepreciation\0"
    "TradeSteadyNetValue\0"
    "TradeBuyingNetValue\0"
    "TradeSellingNetValue\0"
    "TradeRebuildNetValue\0"
    "FranchisePlayerContracts\0"
    "CPUSigning\0"
    "UserContractNegotiationDifficulty\0"
    "PlayerNonFinancialAmbitionsFactor\0"
    "PlayerPotentialFactor\0"
    "PlayerDurabilityFactor\0"
    "PlayerMinutesFactor\0"
    "PlayerFameFactor\0"
    "PlayerSalaryFactor\0"
    "MinContractRating\0"
    "MaxContractRating\0"
    "CPUInterestInResigningPlayers\0"
    "MoraleDifficulty\0"
    "MoraleEffects\0"
    "ChemistryDifficulty\0"
    "ChemistryEffects\0"
    "HumanVsCPUSimulatorDifficulty\0"
    "UserInjuryFrequency\0"
    "CPUInjuryFrequency\0"
    "UserInjuryEffects\0"
    "CPUInjuryEffects\0"
    "InjurySeverity\0"
    "InjuryDuration\0"
    "CareerEndingInjuryFrequency\0"
    "DraftClassQuality\0"
    "DraftWaitTime\0"
    "DraftSalaryAdjustment\0"
    "TrainingEffects\0"
    "OffseasonProgressionRate\0"
    "RegressionRate\0"
    "TrainingIntensityRest\0"
    "TrainingIntensityVeryLow\0"
    "TrainingIntensityLow\0"
    "TrainingIntensityMedium\0"
    "TrainingIntensityHigh\0"
    "TrainingIntensityVeryHigh\0"
    "TrainingEthicMedium\0"
    "TrainingEthicHigh\0"
    "TrainingEthicVeryHigh\0"
    "TrainingEgotismLow\0"
    "TrainingEgotismMedium\0"
    "TrainingEgotismHigh\0"
    "Progression_DrivingLayupAbility_GROWTHFactor\0"
    "Progression_DrivingLayupAbility_PEAKFactor\0"
    "Progression_DrivingLayupAbility_DECLINEFactor\0"
    "Progression_PostFadeawayAbility_GROWTHFactor\0"
    "Progression_PostFadeawayAbility_PEAKFactor\0"
    "Progression_PostFadeawayAbility_DECLINEFactor\0"
    "Progression_PostHookAbility_GROWTHFactor\0"
    "Progression_PostHookAbility_PEAKFactor\0"
    "Progression_PostHookAbility_DECLINEFactor\0"
    "Progression_PostControlAbility_GROWTHFactor\0"
    "Progression_PostControlAbility_PEAKFactor\0"
    "Progression_PostControlAbility_DECLINEFactor\0"
    "Progression_DrawFoulAbility_GROWTHFactor\0"
    "Progression_DrawFoulAbility_PEAKFactor\0"
    "Progression_DrawFoulAbility_DECLINEFactor\0"
    "Progression_ShotCloseAbility_GROWTHFactor\0"
    "Progression_ShotCloseAbility_PEAKFactor\0"
    "Progression_ShotCloseAbility_DECLINEFactor\0"
    "Progression_ShotMidrangeAbility_GROWTHFactor\0"
    "Progression_ShotMidrangeAbility_PEAKFactor\0"
    "Progression_ShotMidrangeAbility_DECLINEFactor\0"
    "Progression_ShotThreeAbility_GROWTHFactor\0"
    "Progression_ShotThreeAbility_PEAKFactor\0"
    "Progression_ShotThreeAbility_DECLINEFactor\0"
    "Progression_ShotFreeThrowAbility_GROWTHFactor\0"
    "Progression_ShotFreeThrowAbility_PEAKFactor\0"
    "Progression_ShotFreeThrowAbility_DECLINEFactor\0"
    "Progression_BallControlAbility_GROWTHFactor\0"
    "Progression_BallControlAbility_PEAKFactor\0"
    "Progression_BallControlAbility_DECLINEFactor\0"
    "Progression_PassIQAbility_GROWTHFactor\0"
    "Progression_PassIQAbility_PEAKFactor\0"
    "Progression_PassIQAbility_DECLINEFactor\0"
    "Progression_PassAccuracyAbility_GROWTHFactor\0"
    "Progression_PassAccuracyAbility_PEAKFactor\0"
    "Progression_PassAccuracyAbility_DECLINEFactor\0"
    "Progression_ReboundOffenseAbility_GROWTHFactor\0"
    "Progression_ReboundOffenseAbility_PEAKFactor\0"
    "Progression_ReboundOffenseAbility_DECLINEFactor\0"
    "Progression_ReboundDefenseAbility_GROWTHFactor\0"
    "Progression_ReboundDefenseAbility_PEAKFactor\0"
    "Progression_ReboundDefenseAbility_DECLINEFactor\0"
    "Progression_InteriorDefenseAbility_GROWTHFactor\0"
    "Progression_InteriorDefenseAbility_PEAKFactor\0"
    "Progression_InteriorDefenseAbility_DECLINEFactor\0"
    "Progression_PerimeterDefenseAbility_GROWTHFactor\0"
    "Progression_PerimeterDefenseAbility_PEAKFactor\0"
    "Progression_PerimeterDefenseAbility_DECLINEFactor\0"
    "Progression_LateralQuicknessAbility_GROWTHFactor\0"
    "Progression_LateralQuicknessAbility_PEAKFactor\0"
    "Progression_LateralQuicknessAbility_DECLINEFactor\0"
    "Progression_PassPerceptionAbility_GROWTHFactor\0"
    "Progression_PassPerceptionAbility_PEAKFactor\0"
    "Progression_PassPerceptionAbility_DECLINEFactor\0"
    "Progression_BlockAbility_GROWTHFactor\0"
    "Progression_BlockAbility_PEAKFactor\0"
    "Progression_BlockAbility_DECLINEFactor\0"
    "Progression_StealAbility_GROWTHFactor\0"
    "Progression_StealAbility_PEAKFactor\0"
    "Progression_StealAbility_DECLINEFactor\0"
    "Progression_DefensiveConsistencyAbility_GROWTHFactor\0"
    "Progression_DefensiveConsistencyAbility_PEAKFactor\0"
    "Progression_DefensiveConsistencyAbility_DECLINEFactor\0"
    "Progression_HelpDefenseIQAbility_GROWTHFactor\0"
    "Progression_HelpDefenseIQAbility_PEAKFactor\0"
    "Progression_HelpDefenseIQAbility_DECLINEFactor\0"
    "Progression_StandingDunkAbility_GROWTHFactor\0"
    "Progression_StandingDunkAbility_PEAKFactor\0"
    "Progression_StandingDunkAbility_DECLINEFactor\0"
    "Progression_DrivingDunkAbility_GROWTHFactor\0"
    "Progression_DrivingDunkAbility_PEAKFactor\0"
    "Progression_DrivingDunkAbility_DECLINEFactor\0"
    "Progression_SpeedAbility_GROWTHFactor\0"
    "Progression_SpeedAbility_PEAKFactor\0"
    "Progression_SpeedAbility_DECLINEFactor\0"
    "Progression_SpeedWithBallAbility_GROWTHFactor\0"
    "Progression_SpeedWithBallAbility_PEAKFactor\0"
    "Progression_SpeedWithBallAbility_DECLINEFactor\0"
    "Progression_QuicknessAbility_GROWTHFactor\0"
    "Progression_QuicknessAbility_PEAKFactor\0"
    "Progression_QuicknessAbility_DECLINEFactor\0"
    "Progression_VerticalAbility_GROWTHFactor\0"
    "Progression_VerticalAbility_PEAKFactor\0"
    "Progression_VerticalAbility_DECLINEFactor\0"
    "Progression_StrengthAbility_GROWTHFactor\0"
    "Progression_StrengthAbility_PEAKFactor\0"
    "Progression_StrengthAbility_DECLINEFactor\0"
    "Progression_StaminaAbility_GROWTHFactor\0"
    "Progression_StaminaAbility_PEAKFactor\0"
    "Progression_StaminaAbility_DECLINEFactor\0"
    "Progression_HustleAbility_GROWTHFactor\0"
    "Progression_HustleAbility_PEAKFactor\0"
    "Progression_HustleAbility_DECLINEFactor\0"
    "Progression_ShotIQAbility_GROWTHFactor\0"
    "Progression_ShotIQAbility_PEAKFactor\0"
    "Progression_ShotIQAbility_DECLINEFactor\0"
    "Progression_OffensiveConsistencyAbility_GROWTHFactor\0"
    "Progression_OffensiveConsistencyAbility_PEAKFactor\0"
    "Progression_OffensiveConsistencyAbility_DECLINEFactor\0"
    "Progression_Intangibles_GROWTHFactor\0"
    "Progression_Intangibles_PEAKFactor\0"
    "Progression_Intangibles_DECLINEFactor\0"
    "Progression_Potential_GROWTHFactor\0"
    "Progression_Potential_PEAKFactor\0"
    "Progression_Potential_DECLINEFactor\0"
    "Progression_DurabilityHeadAbility_GROWTHFactor\0"
    "Progression_DurabilityHeadAbility_PEAKFactor\0"
    "Progression_DurabilityHeadAbility_DECLINEFactor\0"
    "Progression_DurabilityNeckAbility_GROWTHFactor\0"
    "Progression_DurabilityNeckAbility_PEAKFactor\0"
    "Progression_DurabilityNeckAbility_DECLINEFactor\0"
    "Progression_DurabilityBackAbility_GROWTHFactor\0"
    "Progression_DurabilityBackAbility_PEAKFactor\0"
    "Progression_DurabilityBackAbility_DECLINEFactor\0"
    "Progression_DurabilityShoulderLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityShoulderLeftAbility_PEAKFactor\0"
    "Progression_DurabilityShoulderLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityShoulderRightAbility_GROWTHFactor\0"
    "Progression_DurabilityShoulderRightAbility_PEAKFactor\0"
    "Progression_DurabilityShoulderRightAbility_DECLINEFactor\0"
    "Progression_DurabilityElbowLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityElbowLeftAbility_PEAKFactor\0"
    "Progression_DurabilityElbowLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityElbowRightAbility_GROWTHFactor\0"
    "Progression_DurabilityElbowRightAbility_PEAKFactor\0"
    "Progression_DurabilityElbowRightAbility_DECLINEFactor\0"
    "Progression_DurabilityHipLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityHipLeftAbility_PEAKFactor\0"
    "Progression_DurabilityHipLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityHipRightAbility_GROWTHFactor\0"
    "Progression_DurabilityHipRightAbility_PEAKFactor\0"
    "Progression_DurabilityHipRightAbility_DECLINEFactor\0"
    "Progression_DurabilityKneeLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityKneeLeftAbility_PEAKFactor\0"
    "Progression_DurabilityKneeLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityKneeRightAbility_GROWTHFactor\0"
    "Progression_DurabilityKneeRightAbility_PEAKFactor\0"
    "Progression_DurabilityKneeRightAbility_DECLINEFactor\0"
    "Progression_DurabilityAnkleLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityAnkleLeftAbility_PEAKFactor\0"
    "Progression_DurabilityAnkleLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityAnkleRightAbility_GROWTHFactor\0"
    "Progression_DurabilityAnkleRightAbility_PEAKFactor\0"
    "Progression_DurabilityAnkleRightAbility_DECLINEFactor\0"
    "Progression_DurabilityFootLeftAbility_GROWTHFactor\0"
    "Progression_DurabilityFootLeftAbility_PEAKFactor\0"
    "Progression_DurabilityFootLeftAbility_DECLINEFactor\0"
    "Progression_DurabilityFootRightAbility_GROWTHFactor\0"
    "Progression_DurabilityFootRightAbility_PEAKFactor\0"
    "Progression_DurabilityFootRightAbility_DECLINEFactor\0"
    "Progression_DurabilityOtherAbility_GROWTHFactor\0"
    "Progression_DurabilityOtherAbility_PEAKFactor\0"
    "Progression_DurabilityOtherAbility_DECLINEFactor\0"
    "Progression_EmotionAbility_GROWTHFactor\0"
    "Progression_EmotionAbility_PEAKFactor\0"
    "Progression_EmotionAbility_DECLINEFactor\0"
    "Progression_PassVisionAbility_GROWTHFactor\0"
    "Progression_PassVisionAbility_PEAKFactor\0"
    "Progression_PassVisionAbility_DECLINEFactor\0"
    "Progression_PickAndRollDefenseIQAbility_GROWTHFactor\0"
    "Progression_PickAndRollDefenseIQAbility_PEAKFactor\0"
    "Progression_PickAndRollDefenseIQAbility_DECLINEFactor\0"
    "Progression_HandsAbility_GROWTHFactor\0"
    "Progression_HandsAbility_PEAKFactor\0"
    "Progression_HandsAbility_DECLINEFactor\0"
    "Progression_ShotContestAbility_GROWTHFactor\0"
    "Progression_ShotContestAbility_PEAKFactor\0"
    "Progression_ShotContestAbility_DECLINEFactor\0"
    "Progression_ReactionTimeAbility_GROWTHFactor\0"
    "Progression_ReactionTimeAbility_PEAKFactor\0"
    "Progression_ReactionTimeAbility_DECLINEFactor\0"
    "SimulatorPossessionPerGame\0"
    "SimulatorTeamPaceEffect\0"
    "SimulatorTeamFastbreakEffect\0"
    "SimulatorFatigueRate\0"
    "SimulatorRecoveryRate\0"
    "SimulatorShots\0"
    "SimulatorSteals\0"
    "SimulatorBlocks\0"
    "SimulatorTurnovers\0"
    "SimulatorFouls\0"
    "SimulatorInjuries\0"
    "SimulatorDunk\0"
    "SimulatorLayup\0"
    "SimulatorShotClose\0"
    "SimulatorShotMedium\0"
    "SimulatorShotThree\0"
    "SimulatorDunkPercentage\0"
    "SimulatorLayupPercentage\0"
    "SimulatorShotClosePercentage\0"
    "SimulatorShotMediumPercentage\0"
    "SimulatorShotThreePercentage\0"
    "SimulatorShotFreePercentage\0"
    "SimulatorTeamRebounds\0"
    "SimulatorAssists\0"
    "SimulatorShotCurve\0"
    "SimulatorOffRebCurve\0"
    "SimulatorDefRebCurve\0"
    "SimulatorAssistCurve\0"
    "SimulatorStealCurve\0"
    "SimulatorBlockCurve\0"
    "SimulatorFoulCurve\0"
    "SimulatorTurnoverCurve\0"
    "FranchiseSalaryCap\0"
    "SalaryCapValue\0"
    "FranchiseHardCap\0"
    "HardCapValue\0"
    "InflationRate\0"
    "FranchiseLuxuryTax\0"
    "ExtrapolatePlayedToSimStats\0"
    "ProgressiveFatigue\0"
    "FranchiseTeamChemistry\0"
    "ExtrapolatePlayedToSimMinutes\0"
    "PowerRankingsBasedOnLastNGames\0"
    "FranchiseRuleChanges\0"
    "PlayoffsSeedingType\0"
    "ExpansionDraft\0"
    "MaxProtectPlayerCount\0"
    "OffseasonFantasyDraft\0"
    "MaxKeeperCount\0"
    "InitialKeeperYears\0"
    "OffseasonKeeperYears\0"
    "AdditionalRookieKeeperYears\0"
    "KeeperDraftOrder\0"
    "OnlineSigningApproval\0"
    "QuorumType\0"
    "Timer_NONE_DurationType\0"
    "Timer_NONE_DurationValue\0"
    "Timer_DRAFT_LOBBY_OPEN_DurationType\0"
    "Timer_DRAFT_LOBBY_OPEN_DurationValue\0"
    "Timer_DRAFT_PICK_DurationType\0"
    "Timer_DRAFT_PICK_DurationValue\0"
    "Timer_DRAFT_START_DurationType\0"
    "Timer_DRAFT_START_DurationValue\0"
    "Timer_POWER_RANKINGS_DurationType\0"
    "Timer_POWER_RANKINGS_DurationValue\0"
    "Timer_TRADE_DEADLINE_DurationType\0"
    "Timer_TRADE_DEADLINE_DurationValue\0"
    "Timer_CONTRACT_EXTENSION_DEADLINE_DurationType\0"
    "Timer_CONTRACT_EXTENSION_DEADLINE_DurationValue\0"
    "Timer_PLAYER_WAIVER_DurationType\0"
    "Timer_PLAYER_WAIVER_DurationValue\0"
    "Timer_FREE_AGENT_SIGNING_DurationType\0"
    "Timer_FREE_AGENT_SIGNING_DurationValue\0"
    "Timer_START_OFFSEASON_DurationType\0"
    "Timer_START_OFFSEASON_DurationValue\0"
    "Timer_CPU_TRADES_DurationType\0"
    "Timer_CPU_TRADES_DurationValue\0"
    "Timer_POST_READY_UP_DurationType\0"
    "Timer_POST_READY_UP_DurationValue\0"
    "Timer_USER_CUSTOM_DurationType\0"
    "Timer_USER_CUSTOM_DurationValue\0"
    "Timer_PLAYER_RETIREMENT_DurationType\0"
    "Timer_PLAYER_RETIREMENT_DurationValue\0"
    "Timer_STAFF_RETIREMENT_DurationType\0"
    "Timer_STAFF_RETIREMENT_DurationValue\0"
    "Timer_HALL_OF_FAME_INDUCTEES_DurationType\0"
    "Timer_HALL_OF_FAME_INDUCTEES_DurationValue\0"
    "Timer_JERSEY_RETIREMENT_DurationType\0"
    "Timer_JERSEY_RETIREMENT_DurationValue\0"
    "Timer_TEAM_RELOCATION_DurationType\0"
    "Timer_TEAM_RELOCATION_DurationValue\0"
    "Timer_LOTTERY_DurationType\0"
    "Timer_LOTTERY_DurationValue\0"
    "Timer_CHOOSE_KEEPERS_DurationType\0"
    "Timer_CHOOSE_KEEPERS_DurationValue\0"
    "Timer_CATCHUP_SCOUTING_DurationType\0"
    "Timer_CATCHUP_SCOUTING_DurationValue\0"
    "Timer_DRAFT_COMBINE_DurationType\0"
    "Timer_DRAFT_COMBINE_DurationValue\0"
    "Timer_PREDRAFT_WORKOUTS_DurationType\0"
    "Timer_PREDRAFT_WORKOUTS_DurationValue\0"
    "Timer_PROTECT_PLAYERS_DurationType\0"
    "Timer_PROTECT_PLAYERS_DurationValue\0"
    "Timer_DRAFT_SIGNING_DurationType\0"
    "Timer_DRAFT_SIGNING_DurationValue\0"
    "Timer_CONTRACT_OPTIONS_DurationType\0"
    "Timer_CONTRACT_OPTIONS_DurationValue\0"
    "Timer_QUALIFYING_OFFERS_DurationType\0"
    "Timer_QUALIFYING_OFFERS_DurationValue\0"
    "Timer_PLAYER_PROGRESSION_DurationType\0"
    "Timer_PLAYER_PROGRESSION_DurationValue\0"
    "Timer_MEETINGS_VOTING_DurationType\0"
    "Timer_MEETINGS_VOTING_DurationValue\0"
    "Timer_MEETINGS_RESULTS_DurationType\0"
    "Timer_MEETINGS_RESULTS_DurationValue\0"
    "Timer_REALIGNMENT_SUBMISSION_DurationType\0"
    "Timer_REALIGNMENT_SUBMISSION_DurationValue\0"
    "Timer_REALIGNMENT_REVIEW_DurationType\0"
    "Timer_REALIGNMENT_REVIEW_DurationValue\0"
    "Timer_STAFF_SIGNING_OFFERS_DurationType\0"
    "Timer_STAFF_SIGNING_OFFERS_DurationValue\0"
    "Timer_STAFF_SIGNING_CONFIRMATION_DurationType\0"
    "Timer_STAFF_SIGNING_CONFIRMATION_DurationValue\0"
    "Timer_FA_SIGNING_OFFERS_DurationType\0"
    "Timer_FA_SIGNING_OFFERS_DurationValue\0"
    "Timer_FA_SIGNING_CONFIRMATION_DurationType\0"
    "Timer_FA_SIGNING_CONFIRMATION_DurationValue\0"
    "GameplayStyle\0"
    "Injuries\0"
    "PlayedQuarterLength\0"
    "SimulatorQuarterLength\0",
    1376, 4, C, k_GAMEMODE_SETTINGS_SAVED_PROFILEMembers);

R::ARRAY kA_GAMEMODE_SETTINGS_SAVED_PROFILE_MANAGER_0[] = {Dim(10)};
R::MEMBER k_GAMEMODE_SETTINGS_SAVED_PROFILE_MANAGERMembers[] = {
    Member("Profile", "GAMEMODE_SETTINGS_SAVED_PROFILE", 0, 1376, R::STRUCT, PUBLIC | ALIGN(2),
           kA_GAMEMODE_SETTINGS_SAVED_PROFILE_MANAGER_0, 1),
    Member("UsedCount", "u8", 13760, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TempProfile", "GAMEMODE_SETTINGS_SAVED_PROFILE", 13764, 1376, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODE_SETTINGS_SAVED_PROFILE_MANAGER = Type(
    "GAMEMODE_SETTINGS_SAVED_PROFILE_MANAGER\0"
    "Profile\0"
    "UsedCount\0"
    "TempProfile\0",
    15140, 4, C, k_GAMEMODE_SETTINGS_SAVED_PROFILE_MANAGERMembers);

R::ARRAY kA_TUNEDATA_SAVED_PROFILE_MANAGER_0[] = {Dim(10)};
R::MEMBER k_TUNEDATA_SAVED_PROFILE_MANAGERMembers[] = {
    Member("Profile", "TUNEDATA_SAVED_PROFILE", 0, 4108, R::STRUCT, PUBLIC | ALIGN(2),
           kA_TUNEDATA_SAVED_PROFILE_MANAGER_0, 1),
    Member("UsedCount", "u8", 41080, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TempProfile", "TUNEDATA_SAVED_PROFILE", 41084, 4108, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_SAVED_PROFILE_MANAGER = Type(
    "TUNEDATA_SAVED_PROFILE_MANAGER\0"
    "Profile\0"
    "UsedCount\0"
    "TempProfile\0",
    45192, 4, C, k_TUNEDATA_SAVED_PROFILE_MANAGERMembers);

R::ARRAY kA_TUNEDATA_SAVED_PROFILE_0[] = {Dim(20)};
R::MEMBER k_TUNEDATA_SAVED_PROFILEMembers[] = {
    Member("Name", "char16", 0, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TUNEDATA_SAVED_PROFILE_0, 1),
    Member("TuneData", "TUNEDATA_SAVED", 40, 4068, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_SAVED_PROFILE = Type(
    "TUNEDATA_SAVED_PROFILE\0"
    "Name\0"
    "TuneData\0",
    4108, 4, C, k_TUNEDATA_SAVED_PROFILEMembers);

R::ARRAY kA_TUNEDATA_SAVED_0[] = {Dim(4, "TUNEDATA_ERA_MODIFIER"), Dim(127, "TUNEDATA_TUNABLE")};
R::MEMBER k_TUNEDATA_SAVEDMembers[] = {
    Member("GameStyle", "TUNEDATA_GAMESTYLE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("EraModifier", "TUNEDATA_ERA_MODIFIER", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 4)),
    Member("EraModifierDelta", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_TUNEDATA_SAVED_0, 2),
    Member("CurrentTable", "TUNEDATA_TUNABLE_SET_TABLE", 2036, 1016, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomTable", "TUNEDATA_TUNABLE_SET_TABLE", 3052, 1016, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_SAVED = Type(
    "TUNEDATA_SAVED\0"
    "GameStyle\0"
    "EraModifier\0"
    "EraModifierDelta\0"
    "CurrentTable\0"
    "CustomTable\0",
    4068, 4, C, k_TUNEDATA_SAVEDMembers);

R::ARRAY kA_TUNEDATA_TUNABLE_SET_TABLE_0[] = {Dim(127, "TUNEDATA_TUNABLE")};
R::MEMBER k_TUNEDATA_TUNABLE_SET_TABLEMembers[] = {
    Member("ValueSet", "TUNEDATA_TUNABLE_SET", 0, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_TUNEDATA_TUNABLE_SET_TABLE_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_TUNABLE_SET_TABLE = Type(
    "TUNEDATA_TUNABLE_SET_TABLE\0"
    "ValueSet\0",
    1016, 4, C, k_TUNEDATA_TUNABLE_SET_TABLEMembers);

R::ARRAY kA_TUNEDATA_TUNABLE_SET_0[] = {Dim(2, "TUNEDATA_INDEX")};
R::MEMBER k_TUNEDATA_TUNABLE_SETMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_TUNEDATA_TUNABLE_SET_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_TUNABLE_SET = Type(
    "TUNEDATA_TUNABLE_SET\0"
    "Value\0",
    8, 4, C, k_TUNEDATA_TUNABLE_SETMembers);

R::MEMBER k_FEATURE_PROFILESMembers[] = {
    Member("FranchiseTrainingSavedProfileManager", "FRANCHISE_TRAINING::SAVED_PROFILE_MANAGER", 0, 2188, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("GameModeSettingsSavedProfileManager", "GAMEMODE_SETTINGS_SAVED_PROFILE_MANAGER", 2188, 15140, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("TuneDataSavedProfileManager", "TUNEDATA_SAVED_PROFILE_MANAGER", 17328, 45192, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseRotationsLineupEntryManager", "FRANCHISE_ADVANCED_ROTATIONS::LINEUP_ENTRY_MANAGER", 62520, 6824,
           R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FEATURE_PROFILES = Type(
    "FEATURE_PROFILES\0"
    "FranchiseTrainingSavedProfileManager\0"
    "GameModeSettingsSavedProfileManager\0"
    "TuneDataSavedProfileManager\0"
    "FranchiseRotationsLineupEntryManager\0",
    69344, 4, C, k_FEATURE_PROFILESMembers);

R::ARRAY kA_GDS_INGAME_DATA_0[] = {Dim(1703936)};
R::MEMBER k_GDS_INGAME_DATAMembers[] = {
    Member("ChunkInternal", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_GDS_INGAME_DATA_0, 1),
    Member("DataSize", "u32", 1703936, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Checksum", "u32", 1703940, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GDS_INGAME_DATA = Type(
    "GDS_INGAME_DATA\0"
    "ChunkInternal\0"
    "DataSize\0"
    "Checksum\0",
    1703944, 4, C, k_GDS_INGAME_DATAMembers);

R::ARRAY kA_GDS_AIPROFILE_DATA_0[] = {Dim(261792)};
R::MEMBER k_GDS_AIPROFILE_DATAMembers[] = {
    Member("ChunkInternal", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_GDS_AIPROFILE_DATA_0, 1),
    Member("DataSize", "u32", 261792, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Checksum", "u32", 261796, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GDS_AIPROFILE_DATA = Type(
    "GDS_AIPROFILE_DATA\0"
    "ChunkInternal\0"
    "DataSize\0"
    "Checksum\0",
    261800, 4, C, k_GDS_AIPROFILE_DATAMembers);

R::ARRAY kA_GDS_BINARY_CACHEDROSTER_DATA_0[] = {Dim(1740800)};
R::MEMBER k_GDS_BINARY_CACHEDROSTER_DATAMembers[] = {
    Member("ChunkInternal", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_GDS_BINARY_CACHEDROSTER_DATA_0, 1),
    Member("DataSize", "u32", 1740800, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Checksum", "u32", 1740804, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GDS_BINARY_CACHEDROSTER_DATA = Type(
    "GDS_BINARY_CACHEDROSTER_DATA\0"
    "ChunkInternal\0"
    "DataSize\0"
    "Checksum\0",
    1740808, 4, C, k_GDS_BINARY_CACHEDROSTER_DATAMembers);

R::ARRAY kA_GDS_CONTROLBINDING_DATA_0[] = {Dim(19008)};
R::MEMBER k_GDS_CONTROLBINDING_DATAMembers[] = {
    Member("ChunkInternal", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_GDS_CONTROLBINDING_DATA_0, 1),
    Member("DataSize", "u32", 19008, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Checksum", "u32", 19012, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GDS_CONTROLBINDING_DATA = Type(
    "GDS_CONTROLBINDING_DATA\0"
    "ChunkInternal\0"
    "DataSize\0"
    "Checksum\0",
    19016, 4, C, k_GDS_CONTROLBINDING_DATAMembers);

R::MEMBER k_GAMEPLAY_SYSTEMMembers[] = {
    Base("GAMEPLAY_SYSTEM_IMPL", 0, 104),
    Member("m_EVENTLISTENER_InitGameData", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 104, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_DeinitGameData", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 168, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_PreInitGame", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 232, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_InitGame", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 296, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_PostInitGame", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 360, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_DeinitGame", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 424, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_Update", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 488, 64, R::STRUCT, ALIGN(3)),
    Member("m_EVENTLISTENER_UpdateState", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 552, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_StateChange", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 616, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_SerializeSaveData", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 680, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_Draw2D", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 744, 64, R::STRUCT, ALIGN(3)),
    Member("m_EVENTLISTENER_Draw3DNormal", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 808, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_Draw3DReflection", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 872, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_Draw3DShadow", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 936, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_BallAttached", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 1000, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_BallHitBackboard", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 1064, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_BallStructRim", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 1128, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_ShotInitiated", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 1192, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_BallShot", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 1256, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_ShotMade", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 1320, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_ShotMissed", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 1384, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_BallBounced", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 1448, 64, R::STRUCT,
           ALIGN(3)),
    Member("m_EVENTLISTENER_Goaltend", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 1512, 64, R::STRUCT,
           ALIGN(3)),
    Member("StateManager", "GAMEPLAY_SYSTEM_STATE_MANAGER", 1576, 280, R::STRUCT, NONSERIAL | ALIGN(3) | PUBLIC),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEPLAY_SYSTEM = Type(
    "GAMEPLAY_SYSTEM\0"
    "m_EVENTLISTENER_InitGameData\0"
    "m_EVENTLISTENER_DeinitGameData\0"
    "m_EVENTLISTENER_PreInitGame\0"
    "m_EVENTLISTENER_InitGame\0"
    "m_EVENTLISTENER_PostInitGame\0"
    "m_EVENTLISTENER_DeinitGame\0"
    "m_EVENTLISTENER_Update\0"
    "m_EVENTLISTENER_UpdateState\0"
    "m_EVENTLISTENER_StateChange\0"
    "m_EVENTLISTENER_SerializeSaveData\0"
    "m_EVENTLISTENER_Draw2D\0"
    "m_EVENTLISTENER_Draw3DNormal\0"
    "m_EVENTLISTENER_Draw3DReflection\0"
    "m_EVENTLISTENER_Draw3DShadow\0"
    "m_EVENTLISTENER_BallAttached\0"
    "m_EVENTLISTENER_BallHitBackboard\0"
    "m_EVENTLISTENER_BallStructRim\0"
    "m_EVENTLISTENER_ShotInitiated\0"
    "m_EVENTLISTENER_BallShot\0"
    "m_EVENTLISTENER_ShotMade\0"
    "m_EVENTLISTENER_ShotMissed\0"
    "m_EVENTLISTENER_BallBounced\0"
    "m_EVENTLISTENER_Goaltend\0"
    "StateManager\0",
    1856, 8, C | P | D | H, k_GAMEPLAY_SYSTEMMembers);

R::MEMBER k_GAMEMODE_UNSYNCED_UNSAVEDMembers[] = {
    Member("Save", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODE_UNSYNCED_UNSAVED = Type(
    "GAMEMODE_UNSYNCED_UNSAVED\0"
    "Save\0",
    4, 4, C, k_GAMEMODE_UNSYNCED_UNSAVEDMembers);

R::MEMBER k_VALUETABLE_ENTRYMembers[] = {
    Member("CeilingRating", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Value", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_VALUETABLE_ENTRY = Type(
    "VALUETABLE_ENTRY\0"
    "CeilingRating\0"
    "Value\0",
    8, 4, C, k_VALUETABLE_ENTRYMembers);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_GLOBALDATA,
    &k_GLOBALDATA_CONTROLLER,
    &k_GLOBALDATA_GAME,
    &k_GLOBALDATA_SAVEDITEMS,
    &k_GLOBALDATA_USERSAVEDITEMS,
    &k_GLOBALDATA_PLAYLIST_RECORD,
    &k_GLOBALDATA_PLAYLIST_TRACK_RECORD,
    &k_SAVED_SETTINGS_DATA,
    &k_CAMERA_GAMEPLAY_SETTINGS,
    &k_GAMEMODE_SETTINGS,
    &k_GAMEMODE_SETTINGS_SAVED_PROFILE,
    &k_GAMEMODE_SETTINGS_SAVED_PROFILE_MANAGER,
    &k_TUNEDATA_SAVED_PROFILE_MANAGER,
    &k_TUNEDATA_SAVED_PROFILE,
    &k_TUNEDATA_SAVED,
    &k_TUNEDATA_TUNABLE_SET_TABLE,
    &k_TUNEDATA_TUNABLE_SET,
    &k_FEATURE_PROFILES,
    &k_GDS_INGAME_DATA,
    &k_GDS_AIPROFILE_DATA,
    &k_GDS_BINARY_CACHEDROSTER_DATA,
    &k_GDS_CONTROLBINDING_DATA,
    &k_GAMEPLAY_SYSTEM,
    &k_GAMEMODE_UNSYNCED_UNSAVED,
    &k_VALUETABLE_ENTRY,
};

}  // namespace

void GameCommon_RegisterSettingsRecordsTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
