// Reflection registrations of the match tuning records: names, layouts and enumerators that the registry, the
// serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked against
// the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ARRAY kA_AI_BOXOUT_TUNING_0[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_AI_BOXOUT_TUNING_1[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_AI_BOXOUT_TUNING_2[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_AI_BOXOUT_TUNING_3[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::MEMBER k_AI_BOXOUT_TUNINGMembers[] = {
    Member("BoxoutBeastBadgeBoxerBoxoutAbility", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_BOXOUT_TUNING_0, 1),
    Member("BoxoutBeastBadgeBoostedBoxerBoxoutAbility", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_AI_BOXOUT_TUNING_1, 1),
    Member("BoxoutBeastBadgeBoxeeBoxoutAbility", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_BOXOUT_TUNING_2, 1),
    Member("BoxoutBeastBadgeBoostedBoxeeBoxoutAbility", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_AI_BOXOUT_TUNING_3, 1),
    Member("ActionAbilitySuccessFn", "AI_TUNE_LERP3", 80, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ActionWeightDiffSuccessFn", "AI_TUNE_LERP3", 104, 24, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BOXOUT_TUNING = Type(
    "AI_BOXOUT_TUNING\0"
    "BoxoutBeastBadgeBoxerBoxoutAbility\0"
    "BoxoutBeastBadgeBoostedBoxerBoxoutAbility\0"
    "BoxoutBeastBadgeBoxeeBoxoutAbility\0"
    "BoxoutBeastBadgeBoostedBoxeeBoxoutAbility\0"
    "ActionAbilitySuccessFn\0"
    "ActionWeightDiffSuccessFn\0",
    128, 4, C, k_AI_BOXOUT_TUNINGMembers);

R::MEMBER k_AI_CATCH_TUNINGMembers[] = {
    Member("ReceiverDefenderCollisionFumbleProbFn", "AI_TUNE_LERP2", 0, 16, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReceiverFumbleProbHandsMultiplierFn", "AI_TUNE_LERP3", 16, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReceiverAttachedBallBouncetekScaleFn", "AI_TUNE_LERP3", 40, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CatchCollisionMovingObstacleVsVelocityDegreesMax", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CatchCollisionStandingCloseRequiredFacingDeg", "float", 68, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CatchCollisionStandingFarRequiredFacingDeg", "float", 72, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_CATCH_TUNING = Type(
    "AI_CATCH_TUNING\0"
    "ReceiverDefenderCollisionFumbleProbFn\0"
    "ReceiverFumbleProbHandsMultiplierFn\0"
    "ReceiverAttachedBallBouncetekScaleFn\0"
    "CatchCollisionMovingObstacleVsVelocityDegreesMax\0"
    "CatchCollisionStandingCloseRequiredFacingDeg\0"
    "CatchCollisionStandingFarRequiredFacingDeg\0",
    76, 4, C, k_AI_CATCH_TUNINGMembers);

R::MEMBER k_AI_CONTROLS_TUNINGMembers[] = {
    Member("SkipPassModePreStartDeadZone", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SkipPassModePowerIncreaseTime", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SkipPassModeMaxPowerWaitTime", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SkipPassMeterHUDThreshold", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_CONTROLS_TUNING = Type(
    "AI_CONTROLS_TUNING\0"
    "SkipPassModePreStartDeadZone\0"
    "SkipPassModePowerIncreaseTime\0"
    "SkipPassModeMaxPowerWaitTime\0"
    "SkipPassMeterHUDThreshold\0",
    16, 4, C, k_AI_CONTROLS_TUNINGMembers);

R::ARRAY kA_AI_DEFENSE_TUNING__CONTEXT_DATA_0[] = {Dim(2, "DEFENSE_DIRECTIVE_CONTEXT_ARGUMENT")};
R::MEMBER k_AI_DEFENSE_TUNING__CONTEXT_DATAMembers[] = {
    Member("DefaultArgument", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_DEFENSE_TUNING__CONTEXT_DATA_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_DEFENSE_TUNING__CONTEXT_DATA = Type(
    "AI_DEFENSE_TUNING::CONTEXT_DATA\0"
    "DefaultArgument\0",
    8, 4, C, k_AI_DEFENSE_TUNING__CONTEXT_DATAMembers);

R::ARRAY kA_AI_DEFENSE_TUNING__SCHEDULE_DATA_0[] = {Dim(6, "AI_DEFENSE_MAGNITUDE_TYPE")};
R::MEMBER k_AI_DEFENSE_TUNING__SCHEDULE_DATAMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_DEFENSE_TUNING__SCHEDULE_DATA_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_DEFENSE_TUNING__SCHEDULE_DATA = Type(
    "AI_DEFENSE_TUNING::SCHEDULE_DATA\0"
    "Value\0",
    24, 4, C, k_AI_DEFENSE_TUNING__SCHEDULE_DATAMembers);

R::ARRAY kA_AI_MOTION_TUNING_0[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_AI_MOTION_TUNING_1[] = {Dim(2, "MVS_ONESHOT_DRIBBLE_REACT_AGENT::TYPE"),
                                    Dim(2, "MVS_ONESHOT_DRIBBLE_REACT_AGENT::CONTEXT")};
R::MEMBER k_AI_MOTION_TUNINGMembers[] = {
    Member("OneshotDribbleReactAngleTolerance", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OneshotDribbleReactProbAnklebreak", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OneshotDribbleReactProbHigh", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OneshotDribbleReactProbMedium", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OneshotDribbleReactWindow", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OneshotKillerCombosBadgeDelay", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_MOTION_TUNING_0, 1),
    Member("OneshotDribbleReactDistance", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_MOTION_TUNING_1, 2),
    Member("LeanPhysicsMaxAngleInDegree", "AI_TUNE_LERP2", 56, 16, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TransitionForwardOnlyZ", "AI_TUNE_LERP2", 72, 16, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TransitionForwardOnlyShadowTargetDepth", "float", 88, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UserDefenderForwardMode", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefaultFacingZCushionForTargetBehind", "float", 96, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_MOTION_TUNING = Type(
    "AI_MOTION_TUNING\0"
    "OneshotDribbleReactAngleTolerance\0"
    "OneshotDribbleReactProbAnklebreak\0"
    "OneshotDribbleReactProbHigh\0"
    "OneshotDribbleReactProbMedium\0"
    "OneshotDribbleReactWindow\0"
    "OneshotKillerCombosBadgeDelay\0"
    "OneshotDribbleReactDistance\0"
    "LeanPhysicsMaxAngleInDegree\0"
    "TransitionForwardOnlyZ\0"
    "TransitionForwardOnlyShadowTargetDepth\0"
    "UserDefenderForwardMode\0"
    "DefaultFacingZCushionForTargetBehind\0",
    100, 4, C, k_AI_MOTION_TUNINGMembers);

R::MEMBER k_AI_PASS_TUNINGMembers[] = {
    Member("BouncetekEnableWindow", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BallAttachedCollisionScaleFn", "AI_TUNE_LERP3", 4, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PassInAirTekBallRadiusScale", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AccuracyAbilityToSpeedMultiplierMediumDistance", "AI_TUNE_LERP5", 32, 40, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AccuracyAbilityToSpeedMultiplierLongDistance", "AI_TUNE_LERP5", 72, 40, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeanCatchReleaseToDribblerDelay", "AI_TUNE_LERP5", 112, 40, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RegularCatchReleaseToDribblerDelay", "AI_TUNE_LERP5", 152, 40, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeanCatchShotBreakOutDelay", "AI_TUNE_LERP5", 192, 40, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RegularCatchShotBreakOutDelay", "AI_TUNE_LERP5", 232, 40, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AttachedBallCollisionRadiusScale", "AI_TUNE_LERP3", 272, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AttachedBallCollisionMaxTimePerfect", "AI_TUNE_LERP5", 296, 40, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AttachedBallCollisionMaxTimeLean", "AI_TUNE_LERP5", 336, 40, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_PASS_TUNING = Type(
    "AI_PASS_TUNING\0"
    "BouncetekEnableWindow\0"
    "BallAttachedCollisionScaleFn\0"
    "PassInAirTekBallRadiusScale\0"
    "AccuracyAbilityToSpeedMultiplierMediumDistance\0"
    "AccuracyAbilityToSpeedMultiplierLongDistance\0"
    "LeanCatchReleaseToDribblerDelay\0"
    "RegularCatchReleaseToDribblerDelay\0"
    "LeanCatchShotBreakOutDelay\0"
    "RegularCatchShotBreakOutDelay\0"
    "AttachedBallCollisionRadiusScale\0"
    "AttachedBallCollisionMaxTimePerfect\0"
    "AttachedBallCollisionMaxTimeLean\0",
    376, 4, C, k_AI_PASS_TUNINGMembers);

R::ARRAY kA_AI_PLAYER_TUNING__ATTRIBUTE_DATA_0[] = {Dim(4, "ENERGY_LEVEL")};
R::MEMBER k_AI_PLAYER_TUNING__ATTRIBUTE_DATAMembers[] = {
    Member("EnergyLevelChange", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_PLAYER_TUNING__ATTRIBUTE_DATA_0, 1),
    Member("EnergyLevelType", "ENERGY_LEVEL_TYPE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ZeroEnergyAdjustment", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_PLAYER_TUNING__ATTRIBUTE_DATA = Type(
    "AI_PLAYER_TUNING::ATTRIBUTE_DATA\0"
    "EnergyLevelChange\0"
    "EnergyLevelType\0"
    "ZeroEnergyAdjustment\0",
    24, 4, C, k_AI_PLAYER_TUNING__ATTRIBUTE_DATAMembers);

R::MEMBER k_AI_PLAYER_TUNING__MOVES_DATAMembers[] = {
    Member("Event", "DRAIN_ENERGY_EVENT", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EventValue", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DrainRate", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Cooldown", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Directive", "DRAIN_ENERGY_EVENT_DIRECTIVE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_PLAYER_TUNING__MOVES_DATA = Type(
    "AI_PLAYER_TUNING::MOVES_DATA\0"
    "Event\0"
    "EventValue\0"
    "DrainRate\0"
    "Cooldown\0"
    "Directive\0",
    20, 4, C, k_AI_PLAYER_TUNING__MOVES_DATAMembers);

R::MEMBER k_AI_POST_TUNING__BACKDOWN_STANCE_TUNINGMembers[] = {
    Member("ProtectOnlyFromProtectOrHoldoffDistanceInFeet", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ProtectOnlyRegularDistanceInFeet", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PostOnlyFromProtectOrHoldoffDistanceInFeet", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PostOnlyRegularDistanceInFeet", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UndefinedRangeMinDefenderDistanceForPost", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UndefinedRangeRimLineDeltaForPost", "AI_TUNE_LERP3", 20, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ProtectHoldoffMaxDistanceToClosestDefenderInFeet", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ProtectHoldoffMinRimOffsetOfClosestDefenderInDegrees", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PostHoldoffMaxDistanceToClosestDefenderInFeet", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PostHoldoffMinRimOffsetOfClosestDefenderInDegrees", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PostHoldoffDefendersDisallowedZoneLengthInFeet", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PostHoldoffDefendersDisallowedZoneMaxAngleToleranceInDegrees", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_POST_TUNING__BACKDOWN_STANCE_TUNING = Type(
    "AI_POST_TUNING::BACKDOWN_STANCE_TUNING\0"
    "ProtectOnlyFromProtectOrHoldoffDistanceInFeet\0"
    "ProtectOnlyRegularDistanceInFeet\0"
    "PostOnlyFromProtectOrHoldoffDistanceInFeet\0"
    "PostOnlyRegularDistanceInFeet\0"
    "UndefinedRangeMinDefenderDistanceForPost\0"
    "UndefinedRangeRimLineDeltaForPost\0"
    "ProtectHoldoffMaxDistanceToClosestDefenderInFeet\0"
    "ProtectHoldoffMinRimOffsetOfClosestDefenderInDegrees\0"
    "PostHoldoffMaxDistanceToClosestDefenderInFeet\0"
    "PostHoldoffMinRimOffsetOfClosestDefenderInDegrees\0"
    "PostHoldoffDefendersDisallowedZoneLengthInFeet\0"
    "PostHoldoffDefendersDisallowedZoneMaxAngleToleranceInDegrees\0",
    68, 4, C, k_AI_POST_TUNING__BACKDOWN_STANCE_TUNINGMembers);

R::ARRAY kA_AI_POWERUP_PICKUP_LAYOUT_TUNING__AI_POWERUP_PICKUP_LAYOUT_CONFIGURATION_0[] = {Dim(10)};
R::ARRAY kA_AI_POWERUP_PICKUP_LAYOUT_TUNING__AI_POWERUP_PICKUP_LAYOUT_CONFIGURATION_1[] = {Dim(10)};
R::MEMBER k_AI_POWERUP_PICKUP_LAYOUT_TUNING__AI_POWERUP_PICKUP_LAYOUT_CONFIGURATIONMembers[] = {
    Member("PickupSpawnId", "AI_POWERUP_SPAWN_ID", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_AI_POWERUP_PICKUP_LAYOUT_TUNING__AI_POWERUP_PICKUP_LAYOUT_CONFIGURATION_0, 1),
    Member("CourtSide", "AI_POWERUP_SPAWN_COURT_SIDE", 40, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_AI_POWERUP_PICKUP_LAYOUT_TUNING__AI_POWERUP_PICKUP_LAYOUT_CONFIGURATION_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_POWERUP_PICKUP_LAYOUT_TUNING__AI_POWERUP_PICKUP_LAYOUT_CONFIGURATION = Type(
    "AI_POWERUP_PICKUP_LAYOUT_TUNING::AI_POWERUP_PICKUP_LAYOUT_CONFIGURATION\0"
    "PickupSpawnId\0"
    "CourtSide\0",
    80, 4, C, k_AI_POWERUP_PICKUP_LAYOUT_TUNING__AI_POWERUP_PICKUP_LAYOUT_CONFIGURATIONMembers);

R::ARRAY kA_AI_POWERUP_PICKUP_LAYOUT_TUNING_0[] = {Dim(5, "AI_POWERUP_SPAWN_LAYOUT_TYPE")};
R::MEMBER k_AI_POWERUP_PICKUP_LAYOUT_TUNINGMembers[] = {
    Member("PowerupPickupLayoutConfiguration",
           "AI_POWERUP_PICKUP_LAYOUT_TUNING::AI_POWERUP_PICKUP_LAYOUT_CONFIGURATION", 0, 80, R::STRUCT,
           PUBLIC | ALIGN(2), kA_AI_POWERUP_PICKUP_LAYOUT_TUNING_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_POWERUP_PICKUP_LAYOUT_TUNING = Type(
    "AI_POWERUP_PICKUP_LAYOUT_TUNING\0"
    "PowerupPickupLayoutConfiguration\0",
    400, 4, C, k_AI_POWERUP_PICKUP_LAYOUT_TUNINGMembers);

R::ARRAY kA_AI_REBOUND_TUNING_0[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_AI_REBOUND_TUNING_1[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::MEMBER k_AI_REBOUND_TUNINGMembers[] = {
    Member("AbortThresholdBallArrivalAtRimTime", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RebounderTimeToHoopBonusFn", "AI_TUNE_LERP2", 4, 16, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PathToBallObstructionMaxSquaredDistance", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PathToBallObstructionCloseRadiusSquared", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ReboundChaserSkillMultiplierForAnimSelection", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_AI_REBOUND_TUNING_0, 1),
    Member("ReboundChaserSkillMultiplierForAnimSelectionBoosted", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_AI_REBOUND_TUNING_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_REBOUND_TUNING = Type(
    "AI_REBOUND_TUNING\0"
    "AbortThresholdBallArrivalAtRimTime\0"
    "RebounderTimeToHoopBonusFn\0"
    "PathToBallObstructionMaxSquaredDistance\0"
    "PathToBallObstructionCloseRadiusSquared\0"
    "ReboundChaserSkillMultiplierForAnimSelection\0"
    "ReboundChaserSkillMultiplierForAnimSelectionBoosted\0",
    68, 4, C, k_AI_REBOUND_TUNINGMembers);

R::ARRAY kA_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLE__VALUE_0[] = {Dim(3, "MVS_CONTACT_SHOT_TUNING_DEFENSE_IMPACT")};
R::MEMBER k_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLE__VALUEMembers[] = {
    Member("Value", "MVS_CONTACT_TYPE_PRIORITY", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLE__VALUE_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLE__VALUE = Type(
    "AI_SHOT_TUNING::CONTACT_SHOT_PRIORITY_TABLE::VALUE\0"
    "Value\0",
    12, 4, C, k_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLE__VALUEMembers);

R::ARRAY kA_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLE_0[] = {Dim(4, "MVS_CONTACT_SHOT_TUNING_DEFENSE_TYPE")};
R::MEMBER k_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLEMembers[] = {
    Member("Priority", "AI_SHOT_TUNING::CONTACT_SHOT_PRIORITY_TABLE::VALUE", 0, 12, R::STRUCT, PUBLIC | ALIGN(2),
           kA_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLE_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLE = Type(
    "AI_SHOT_TUNING::CONTACT_SHOT_PRIORITY_TABLE\0"
    "Priority\0",
    48, 4, C, k_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLEMembers);

R::MEMBER k_AI_SHOT_TUNING__DEF_BLOCK_HEIGHT_TABLEMembers[] = {
    Member("InsideRimDist", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OutsideRimDist", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InitPoorHeightDiff", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InitGreatHeightDiff", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InsideReleasePoorHeightDiff", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InsideReleaseGreatHeightDiff", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OutsideReleasePoorHeightDiff", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OutsideReleaseGreatHeightDiff", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InsideInitPoorHeightEffect", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InsideInitGreatHeightEffect", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InsideReleasePoorHeightEffect", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InsideReleaseGreatHeightEffect", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OutsideInitPoorHeightEffect", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OutsideInitGreatHeightEffect", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OutsideReleasePoorHeightEffect", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OutsideReleaseGreatHeightEffect", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UserBoost", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING__DEF_BLOCK_HEIGHT_TABLE = Type(
    "AI_SHOT_TUNING::DEF_BLOCK_HEIGHT_TABLE\0"
    "InsideRimDist\0"
    "OutsideRimDist\0"
    "InitPoorHeightDiff\0"
    "InitGreatHeightDiff\0"
    "InsideReleasePoorHeightDiff\0"
    "InsideReleaseGreatHeightDiff\0"
    "OutsideReleasePoorHeightDiff\0"
    "OutsideReleaseGreatHeightDiff\0"
    "InsideInitPoorHeightEffect\0"
    "InsideInitGreatHeightEffect\0"
    "InsideReleasePoorHeightEffect\0"
    "InsideReleaseGreatHeightEffect\0"
    "OutsideInitPoorHeightEffect\0"
    "OutsideInitGreatHeightEffect\0"
    "OutsideReleasePoorHeightEffect\0"
    "OutsideReleaseGreatHeightEffect\0"
    "UserBoost\0",
    68, 4, C, k_AI_SHOT_TUNING__DEF_BLOCK_HEIGHT_TABLEMembers);

R::ARRAY kA_AI_SHOT_TUNING__DEF_COVERAGE_TABLE_0[] = {
    Dim(2, "AI_DEF_COVERAGE_LOCATION"), Dim(2, "AI_DEF_COVERAGE_SHOT_PHASE"), Dim(2, "AI_DEF_COVERAGE_SEPARATION")};
R::MEMBER k_AI_SHOT_TUNING__DEF_COVERAGE_TABLEMembers[] = {
    Member("PlayerSeparationLimits", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_AI_SHOT_TUNING__DEF_COVERAGE_TABLE_0, 3),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING__DEF_COVERAGE_TABLE = Type(
    "AI_SHOT_TUNING::DEF_COVERAGE_TABLE\0"
    "PlayerSeparationLimits\0",
    32, 4, C, k_AI_SHOT_TUNING__DEF_COVERAGE_TABLEMembers);

R::MEMBER k_AI_SHOT_TUNING__FGP_SETMembers[] = {
    Member("Min", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Mid", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Max", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING__FGP_SET = Type(
    "AI_SHOT_TUNING::FGP_SET\0"
    "Min\0"
    "Mid\0"
    "Max\0",
    12, 4, C, k_AI_SHOT_TUNING__FGP_SETMembers);

R::MEMBER k_AI_SHOT_TUNING__FGP_TABLE__ROWMembers[] = {
    Member("UbMin", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UbMid", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UbMax", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CloseMin", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CloseMid", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CloseMax", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MidRangeMin", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MidRangeMid", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MidRangeMax", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ThreeMin", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ThreeMid", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ThreeMax", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LongThreeMin", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LongThreeMid", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LongThreeMax", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HalfCourtMin", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HalfCourtMid", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HalfCourtMax", "float", 68, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FullCourtMin", "float", 72, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FullCourtMid", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FullCourtMax", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING__FGP_TABLE__ROW = Type(
    "AI_SHOT_TUNING::FGP_TABLE::ROW\0"
    "UbMin\0"
    "UbMid\0"
    "UbMax\0"
    "CloseMin\0"
    "CloseMid\0"
    "CloseMax\0"
    "MidRangeMin\0"
    "MidRangeMid\0"
    "MidRangeMax\0"
    "ThreeMin\0"
    "ThreeMid\0"
    "ThreeMax\0"
    "LongThreeMin\0"
    "LongThreeMid\0"
    "LongThreeMax\0"
    "HalfCourtMin\0"
    "HalfCourtMid\0"
    "HalfCourtMax\0"
    "FullCourtMin\0"
    "FullCourtMid\0"
    "FullCourtMax\0",
    84, 4, C, k_AI_SHOT_TUNING__FGP_TABLE__ROWMembers);

R::ARRAY kA_AI_SHOT_TUNING__FGP_TABLE_0[] = {Dim(4, "FGP_TABLE_TYPE")};
R::ARRAY kA_AI_SHOT_TUNING__FGP_TABLE_1[] = {Dim(14, "TUNEDATA_GAMESTYLE"), Dim(5, "SHOT_COVERAGE")};
R::ARRAY kA_AI_SHOT_TUNING__FGP_TABLE_2[] = {Dim(5, "SHOT_COVERAGE")};
R::ARRAY kA_AI_SHOT_TUNING__FGP_TABLE_3[] = {Dim(5, "SHOT_COVERAGE")};
R::MEMBER k_AI_SHOT_TUNING__FGP_TABLEMembers[] = {
    Member("BaseChance", "AI_SHOT_TUNING::FGP_TABLE::ROW", 0, 84, R::STRUCT, PUBLIC | ALIGN(2),
           kA_AI_SHOT_TUNING__FGP_TABLE_0, 1),
    Member("CoverageMultiplier", "float", 336, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_SHOT_TUNING__FGP_TABLE_1, 2),
    Member("CoverageMultiplierAttenuationFactorByDist", "float", 616, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CoverageMultiplierAttenuationCloseOnlyDistInFeet", "float", 620, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CoverageMultiplierAttenuationMidpointDistInFeet", "float", 624, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CoverageMultiplierAttenuationFarOnlyDistInFeet", "float", 628, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CoverageMultiplierAttenuationFactorForPost", "float", 632, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CoverageImpactSliderFullImpact", "float", 636, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UbBoost", "float", 640, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_SHOT_TUNING__FGP_TABLE_2, 1),
    Member("CloseBoost", "float", 660, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_SHOT_TUNING__FGP_TABLE_3, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING__FGP_TABLE = Type(
    "AI_SHOT_TUNING::FGP_TABLE\0"
    "BaseChance\0"
    "CoverageMultiplier\0"
    "CoverageMultiplierAttenuationFactorByDist\0"
    "CoverageMultiplierAttenuationCloseOnlyDistInFeet\0"
    "CoverageMultiplierAttenuationMidpointDistInFeet\0"
    "CoverageMultiplierAttenuationFarOnlyDistInFeet\0"
    "CoverageMultiplierAttenuationFactorForPost\0"
    "CoverageImpactSliderFullImpact\0"
    "UbBoost\0"
    "CloseBoost\0",
    680, 4, C, k_AI_SHOT_TUNING__FGP_TABLEMembers);

R::MEMBER k_AI_SHOT_TUNING__LIMITLESS_TAKEOFF_DISTANCE_SELECTIONMembers[] = {
    Member("Strategy", "MVS_LIMITLESS_TAKEOFF_DISTANCE_SELECTION_STRATEGY", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Tolerance", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING__LIMITLESS_TAKEOFF_DISTANCE_SELECTION = Type(
    "AI_SHOT_TUNING::LIMITLESS_TAKEOFF_DISTANCE_SELECTION\0"
    "Strategy\0"
    "Tolerance\0",
    8, 4, C, k_AI_SHOT_TUNING__LIMITLESS_TAKEOFF_DISTANCE_SELECTIONMembers);

R::MEMBER k_AI_SHOT_TUNING__SHOT_METER_WINDOWSMembers[] = {
    Member("Ceiling", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Floor", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING__SHOT_METER_WINDOWS = Type(
    "AI_SHOT_TUNING::SHOT_METER_WINDOWS\0"
    "Ceiling\0"
    "Floor\0",
    8, 4, C, k_AI_SHOT_TUNING__SHOT_METER_WINDOWSMembers);

R::MEMBER k_AI_SHOT_TUNING__TIMING_VARIABILITY_TABLEMembers[] = {
    Member("MinRating", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LowDefMaxFramesEarly", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LowDefMaxFramesLate", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HighDefMaxFramesEarly", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HighDefMaxFramesLate", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING__TIMING_VARIABILITY_TABLE = Type(
    "AI_SHOT_TUNING::TIMING_VARIABILITY_TABLE\0"
    "MinRating\0"
    "LowDefMaxFramesEarly\0"
    "LowDefMaxFramesLate\0"
    "HighDefMaxFramesEarly\0"
    "HighDefMaxFramesLate\0",
    20, 4, C, k_AI_SHOT_TUNING__TIMING_VARIABILITY_TABLEMembers);

R::MEMBER k_AI_SHOT_TUNING__WEIGHTED_VALUEMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Weight", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING__WEIGHTED_VALUE = Type(
    "AI_SHOT_TUNING::WEIGHTED_VALUE\0"
    "Value\0"
    "Weight\0",
    8, 4, C, k_AI_SHOT_TUNING__WEIGHTED_VALUEMembers);

R::ARRAY kA_AI_SLIDER_TUNING__PRESET_DATA_0[] = {Dim(14, "TUNEDATA_GAMESTYLE"), Dim(2, "TUNEDATA_INDEX")};
R::MEMBER k_AI_SLIDER_TUNING__PRESET_DATAMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_SLIDER_TUNING__PRESET_DATA_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SLIDER_TUNING__PRESET_DATA = Type(
    "AI_SLIDER_TUNING::PRESET_DATA\0"
    "Value\0",
    112, 4, C, k_AI_SLIDER_TUNING__PRESET_DATAMembers);

R::ARRAY kA_AI_SLIDER_TUNING_0[] = {Dim(127, "TUNEDATA_TUNABLE")};
R::ARRAY kA_AI_SLIDER_TUNING_1[] = {Dim(4, "TUNEDATA_ERA_MODIFIER"), Dim(127, "TUNEDATA_TUNABLE")};
R::MEMBER k_AI_SLIDER_TUNINGMembers[] = {
    Member("PresetData", "AI_SLIDER_TUNING::PRESET_DATA", 0, 112, R::STRUCT, PUBLIC | ALIGN(2), kA_AI_SLIDER_TUNING_0,
           1),
    Member("EraModifierDelta", "float", 14224, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_SLIDER_TUNING_1, 2),
    Member("MinCrashers", "AI_TUNE_LERP3", 16256, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxCrashers", "AI_TUNE_LERP3", 16280, 24, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SLIDER_TUNING = Type(
    "AI_SLIDER_TUNING\0"
    "PresetData\0"
    "EraModifierDelta\0"
    "MinCrashers\0"
    "MaxCrashers\0",
    16304, 4, C, k_AI_SLIDER_TUNINGMembers);

R::MEMBER k_AI_STRIP_TUNINGMembers[] = {
    Member("ExploityLayupStripChance", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UserStripMultiplier", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LayupStripChance", "AI_TUNE_LERP3", 8, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LayupStripWinChance", "AI_TUNE_LERP3", 32, 24, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_STRIP_TUNING = Type(
    "AI_STRIP_TUNING\0"
    "ExploityLayupStripChance\0"
    "UserStripMultiplier\0"
    "LayupStripChance\0"
    "LayupStripWinChance\0",
    56, 4, C, k_AI_STRIP_TUNINGMembers);

R::MEMBER k_BADGE_TUNING__ANKLE_BREAKER_BADGEMembers[] = {
    Member("DefenseReactionTuning", "BADGE_TUNING::DEFENSE_REACTION", 0, 144, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TimeAllowedAfterDribbleMoveStartInSeconds", "float", 144, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__ANKLE_BREAKER_BADGE = Type(
    "BADGE_TUNING::ANKLE_BREAKER_BADGE\0"
    "DefenseReactionTuning\0"
    "TimeAllowedAfterDribbleMoveStartInSeconds\0",
    148, 4, C, k_BADGE_TUNING__ANKLE_BREAKER_BADGEMembers);

R::ARRAY kA_BADGE_TUNING__COMMON_SPOT_UP_0[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__COMMON_SPOT_UP_1[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::MEMBER k_BADGE_TUNING__COMMON_SPOT_UPMembers[] = {
    Member("MaxReleaseDefense", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxTimeAllowedAfterCatchInSeconds", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ThreePointCheckBufferInFeet", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinDistanceInFeet", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxDistanceInFeet", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShotChanceBonus", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__COMMON_SPOT_UP_0, 1),
    Member("ShotChanceBonusBoosted", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__COMMON_SPOT_UP_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__COMMON_SPOT_UP = Type(
    "BADGE_TUNING::COMMON_SPOT_UP\0"
    "MaxReleaseDefense\0"
    "MaxTimeAllowedAfterCatchInSeconds\0"
    "ThreePointCheckBufferInFeet\0"
    "MinDistanceInFeet\0"
    "MaxDistanceInFeet\0"
    "ShotChanceBonus\0"
    "ShotChanceBonusBoosted\0",
    60, 4, C, k_BADGE_TUNING__COMMON_SPOT_UPMembers);

R::ARRAY kA_BADGE_TUNING__DEADEYE_JUMPSHOOTER_0[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::MEMBER k_BADGE_TUNING__DEADEYE_JUMPSHOOTERMembers[] = {
    Member("MaxInitialDefenseAllowed", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ReleaseDefenseMultiplierByReleaseDefense", "AI_TUNE_LERP2", 4, 16, R::STRUCT, PUBLIC | ALIGN(2),
           kA_BADGE_TUNING__DEADEYE_JUMPSHOOTER_0, 1),
    Member("MinCurrentDefenseForDisplay", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__DEADEYE_JUMPSHOOTER = Type(
    "BADGE_TUNING::DEADEYE_JUMPSHOOTER\0"
    "MaxInitialDefenseAllowed\0"
    "ReleaseDefenseMultiplierByReleaseDefense\0"
    "MinCurrentDefenseForDisplay\0",
    88, 4, C, k_BADGE_TUNING__DEADEYE_JUMPSHOOTERMembers);

R::ARRAY kA_BADGE_TUNING__DEFENSE_REACTION_0[] = {Dim(5, "DEFENSE_REACT_INTENSITY"), Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__DEFENSE_REACTION_1[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__DEFENSE_REACTION_2[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::MEMBER k_BADGE_TUNING__DEFENSE_REACTIONMembers[] = {
    Member("ReactionChanceMultiplier", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__DEFENSE_REACTION_0,
           2),
    Member("ShotChanceBonus", "float", 100, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__DEFENSE_REACTION_1, 1),
    Member("ShotChanceBonusBoosted", "float", 120, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__DEFENSE_REACTION_2,
           1),
    Member("MaxTimeForShotBonusAfterDefenseReactionInSeconds", "float", 140, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__DEFENSE_REACTION = Type(
    "BADGE_TUNING::DEFENSE_REACTION\0"
    "ReactionChanceMultiplier\0"
    "ShotChanceBonus\0"
    "ShotChanceBonusBoosted\0"
    "MaxTimeForShotBonusAfterDefenseReactionInSeconds\0",
    144, 4, C, k_BADGE_TUNING__DEFENSE_REACTIONMembers);

R::ARRAY kA_BADGE_TUNING__MISC_BADGES_0[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__MISC_BADGES_1[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__MISC_BADGES_2[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__MISC_BADGES_3[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__MISC_BADGES_4[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__MISC_BADGES_5[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__MISC_BADGES_6[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::MEMBER k_BADGE_TUNING__MISC_BADGESMembers[] = {
    Member("AerialWizardPutbackNormalizedAttributeBoost", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_BADGE_TUNING__MISC_BADGES_0, 1),
    Member("AerialWizardPutbackDurationInSeconds", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AerialWizardPutbackCloseDistanceInFeet", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AerialWizardPutbackDunkFrequencyIncreaseMultiplier", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_BADGE_TUNING__MISC_BADGES_1, 1),
    Member("AerialWizardPutbackDunkFrequencyIncreaseMultiplierBoosted", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_BADGE_TUNING__MISC_BADGES_2, 1),
    Member("AerialWizardPutbackSpecialtyShotTunables", "BADGE_TUNING::SPECIALTY_SHOT", 68, 84, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("ReboundChaserAttributeBonus", "float", 152, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__MISC_BADGES_3,
           1),
    Member("ReboundChaserAttributeBonusBoosted", "float", 172, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_BADGE_TUNING__MISC_BADGES_4, 1),
    Member("BoxoutBeastOverTheBackFoulCallProbabilityMultiplier", "float", 192, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_BADGE_TUNING__MISC_BADGES_5, 1),
    Member("BoxoutBeastOverTheBackFoulCallProbabilityMultiplierBoosted", "float", 212, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_BADGE_TUNING__MISC_BADGES_6, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__MISC_BADGES = Type(
    "BADGE_TUNING::MISC_BADGES\0"
    "AerialWizardPutbackNormalizedAttributeBoost\0"
    "AerialWizardPutbackDurationInSeconds\0"
    "AerialWizardPutbackCloseDistanceInFeet\0"
    "AerialWizardPutbackDunkFrequencyIncreaseMultiplier\0"
    "AerialWizardPutbackDunkFrequencyIncreaseMultiplierBoosted\0"
    "AerialWizardPutbackSpecialtyShotTunables\0"
    "ReboundChaserAttributeBonus\0"
    "ReboundChaserAttributeBonusBoosted\0"
    "BoxoutBeastOverTheBackFoulCallProbabilityMultiplier\0"
    "BoxoutBeastOverTheBackFoulCallProbabilityMultiplierBoosted\0",
    232, 4, C, k_BADGE_TUNING__MISC_BADGESMembers);

R::ARRAY kA_BADGE_TUNING__SPECIALTY_SHOT_0[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__SPECIALTY_SHOT_1[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__SPECIALTY_SHOT_2[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__SPECIALTY_SHOT_3[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::MEMBER k_BADGE_TUNING__SPECIALTY_SHOTMembers[] = {
    Member("ShotChanceBonus", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__SPECIALTY_SHOT_0, 1),
    Member("ShotChanceBonusBoosted", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__SPECIALTY_SHOT_1, 1),
    Member("DefenseMultiplier", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__SPECIALTY_SHOT_2, 1),
    Member("DefenseMultiplierBoosted", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__SPECIALTY_SHOT_3,
           1),
    Member("PendingDisplayTime", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__SPECIALTY_SHOT = Type(
    "BADGE_TUNING::SPECIALTY_SHOT\0"
    "ShotChanceBonus\0"
    "ShotChanceBonusBoosted\0"
    "DefenseMultiplier\0"
    "DefenseMultiplierBoosted\0"
    "PendingDisplayTime\0",
    84, 4, C, k_BADGE_TUNING__SPECIALTY_SHOTMembers);

R::ARRAY kA_BADGE_TUNING__STANDARD_BONUSES_0[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_BADGE_TUNING__STANDARD_BONUSES_1[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::MEMBER k_BADGE_TUNING__STANDARD_BONUSESMembers[] = {
    Member("Normal", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__STANDARD_BONUSES_0, 1),
    Member("Boosted", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BADGE_TUNING__STANDARD_BONUSES_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__STANDARD_BONUSES = Type(
    "BADGE_TUNING::STANDARD_BONUSES\0"
    "Normal\0"
    "Boosted\0",
    40, 4, C, k_BADGE_TUNING__STANDARD_BONUSESMembers);

R::MEMBER k_BOOST_BLOCKING_TUNINGMembers[] = {
    Member("MaxShooterDistanceFromRimInFeet", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxDistanceFromRimToDropToLayupInFeet", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DistanceForMaxScoreInFeet", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DistanceForMinScoreInFeet", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HalfAngleForMaxScoreInDegrees", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HalfAngleForMinScoreInDegrees", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AngleWeightForFinalScore", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScoreThresholdToAffectShot", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScoreThresholdToAllowDunkFail", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DunkFailProbability", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShotChanceMultiplier", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RandomOffsetScale", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AlwaysAllowGrabBlocks", "bool8", 48, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AdjustedBlockRatingDeltaForBlockShotMove", "int", 52, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AdjustedVerticalRatingDeltaForBlockShotMove", "int", 56, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AthleticRatingDeltaForBlockShotMove", "int", 60, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BOOST_BLOCKING_TUNING = Type(
    "BOOST_BLOCKING_TUNING\0"
    "MaxShooterDistanceFromRimInFeet\0"
    "MaxDistanceFromRimToDropToLayupInFeet\0"
    "DistanceForMaxScoreInFeet\0"
    "DistanceForMinScoreInFeet\0"
    "HalfAngleForMaxScoreInDegrees\0"
    "HalfAngleForMinScoreInDegrees\0"
    "AngleWeightForFinalScore\0"
    "ScoreThresholdToAffectShot\0"
    "ScoreThresholdToAllowDunkFail\0"
    "DunkFailProbability\0"
    "ShotChanceMultiplier\0"
    "RandomOffsetScale\0"
    "AlwaysAllowGrabBlocks\0"
    "AdjustedBlockRatingDeltaForBlockShotMove\0"
    "AdjustedVerticalRatingDeltaForBlockShotMove\0"
    "AthleticRatingDeltaForBlockShotMove\0",
    64, 4, C, k_BOOST_BLOCKING_TUNINGMembers);

R::MEMBER k_BOOST_BODYUP_DEFENSE_TUNINGMembers[] = {
    Member("BodyupLevelAbilityDelta", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BodyupStrengthAbilityDelta", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BOOST_BODYUP_DEFENSE_TUNING = Type(
    "BOOST_BODYUP_DEFENSE_TUNING\0"
    "BodyupLevelAbilityDelta\0"
    "BodyupStrengthAbilityDelta\0",
    8, 4, C, k_BOOST_BODYUP_DEFENSE_TUNINGMembers);

R::MEMBER k_BOOST_DUNKS_TUNINGMembers[] = {
    Member("UnlockViredureDunkPackages", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ApplyGoldPosterizer", "bool8", 1, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_BOOST_DUNKS_TUNING = Type(
    "BOOST_DUNKS_TUNING\0"
    "UnlockViredureDunkPackages\0"
    "ApplyGoldPosterizer\0",
    2, 1, C, k_BOOST_DUNKS_TUNINGMembers);

R::MEMBER k_BOOST_JUMPERS_TUNINGMembers[] = {
    Member("ShotChanceMultiplier", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BOOST_JUMPERS_TUNING = Type(
    "BOOST_JUMPERS_TUNING\0"
    "ShotChanceMultiplier\0",
    4, 4, C, k_BOOST_JUMPERS_TUNINGMembers);

R::MEMBER k_BOOST_LAYUPS_AND_DUNKS_TUNINGMembers[] = {
    Member("ShotChanceMultiplier", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxDistanceToRimInFeet", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ContactShotDefenseMultiplier", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BOOST_LAYUPS_AND_DUNKS_TUNING = Type(
    "BOOST_LAYUPS_AND_DUNKS_TUNING\0"
    "ShotChanceMultiplier\0"
    "MaxDistanceToRimInFeet\0"
    "ContactShotDefenseMultiplier\0",
    12, 4, C, k_BOOST_LAYUPS_AND_DUNKS_TUNINGMembers);

R::MEMBER k_BOOST_POST_SHOTS_TUNINGMembers[] = {
    Member("ShotChanceMultiplier", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BOOST_POST_SHOTS_TUNING = Type(
    "BOOST_POST_SHOTS_TUNING\0"
    "ShotChanceMultiplier\0",
    4, 4, C, k_BOOST_POST_SHOTS_TUNINGMembers);

R::MEMBER k_BOOST_STEALS_TUNINGMembers[] = {
    Member("DefenderBodyupMinStealWinChance", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DefenderBodyupStealWinChanceMultiplier", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DefenderBodyupStealLossChanceMultiplier", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StealChanceMultiplier", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StealPenetrationThresholdMultiplier", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StripChanceMultiplier", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StripWinChanceMultiplier", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ReachingFoulChanceMultiplier", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BOOST_STEALS_TUNING = Type(
    "BOOST_STEALS_TUNING\0"
    "DefenderBodyupMinStealWinChance\0"
    "DefenderBodyupStealWinChanceMultiplier\0"
    "DefenderBodyupStealLossChanceMultiplier\0"
    "StealChanceMultiplier\0"
    "StealPenetrationThresholdMultiplier\0"
    "StripChanceMultiplier\0"
    "StripWinChanceMultiplier\0"
    "ReachingFoulChanceMultiplier\0",
    32, 4, C, k_BOOST_STEALS_TUNINGMembers);

R::ARRAY kA_BREAK_MORE_ANKLES_TUNING_0[] = {Dim(5, "DEFENSE_REACT_INTENSITY")};
R::MEMBER k_BREAK_MORE_ANKLES_TUNINGMembers[] = {
    Member("AnkleBreakerChanceMultiplier", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_BREAK_MORE_ANKLES_TUNING_0,
           1),
    Member("MaxTimeForShotBonusAfterAnkleBreakerInSeconds", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShotChanceMultiplier", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BREAK_MORE_ANKLES_TUNING = Type(
    "BREAK_MORE_ANKLES_TUNING\0"
    "AnkleBreakerChanceMultiplier\0"
    "MaxTimeForShotBonusAfterAnkleBreakerInSeconds\0"
    "ShotChanceMultiplier\0",
    28, 4, C, k_BREAK_MORE_ANKLES_TUNINGMembers);

R::MEMBER k_IMPROVE_PASSES_TUNINGMembers[] = {
    Member("AssistedShotChanceMultiplier", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxTimeAfterPass", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PassMissChanceMultiplier", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PassLeanChanceMultiplier", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FullPassMissChanceForCherryPicking", "bool8", 16, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FullPassLeanChanceForCherryPicking", "bool8", 17, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UnlockAllFlashyPasses", "bool8", 18, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_IMPROVE_PASSES_TUNING = Type(
    "IMPROVE_PASSES_TUNING\0"
    "AssistedShotChanceMultiplier\0"
    "MaxTimeAfterPass\0"
    "PassMissChanceMultiplier\0"
    "PassLeanChanceMultiplier\0"
    "FullPassMissChanceForCherryPicking\0"
    "FullPassLeanChanceForCherryPicking\0"
    "UnlockAllFlashyPasses\0",
    20, 4, C, k_IMPROVE_PASSES_TUNINGMembers);

R::MEMBER k_IMPROVE_REBOUNDING_TUNINGMembers[] = {
    Member("NormalizedVerticalRatingDelta", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NormalizedReboundRatingDelta", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NormalizedSkillImprovementForBallCollisionDelta", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OverTheBackFoulCallProbabilityMultiplier", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BoxoutSuccessChanceMultiplier", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_IMPROVE_REBOUNDING_TUNING = Type(
    "IMPROVE_REBOUNDING_TUNING\0"
    "NormalizedVerticalRatingDelta\0"
    "NormalizedReboundRatingDelta\0"
    "NormalizedSkillImprovementForBallCollisionDelta\0"
    "OverTheBackFoulCallProbabilityMultiplier\0"
    "BoxoutSuccessChanceMultiplier\0",
    20, 4, C, k_IMPROVE_REBOUNDING_TUNINGMembers);

R::MEMBER k_LARGER_PERFECT_WINDOWS_TUNINGMembers[] = {
    Member("PerfectShotWindowMultiplier", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_LARGER_PERFECT_WINDOWS_TUNING = Type(
    "LARGER_PERFECT_WINDOWS_TUNING\0"
    "PerfectShotWindowMultiplier\0",
    4, 4, C, k_LARGER_PERFECT_WINDOWS_TUNINGMembers);

R::MEMBER k_NO_FLAGRANT_CALLS_TUNINGMembers[] = {
    Member("DisallowFlagrantFoulCalls", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_NO_FLAGRANT_CALLS_TUNING = Type(
    "NO_FLAGRANT_CALLS_TUNING\0"
    "DisallowFlagrantFoulCalls\0",
    1, 1, C, k_NO_FLAGRANT_CALLS_TUNINGMembers);

R::MEMBER k_NPC_TUNING_ELEMENTMembers[] = {
    Member("NpcData", "NPCDATA", 0, 128, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("HeadData", "HEADDATA", 128, 48, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AppearanceData", "APPEARANCEDATA", 176, 64, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_NPC_TUNING_ELEMENT = Type(
    "NPC_TUNING_ELEMENT\0"
    "NpcData\0"
    "HeadData\0"
    "AppearanceData\0",
    240, 8, C | H, k_NPC_TUNING_ELEMENTMembers);

R::ARRAY kA_k_NPC_TUNING_0[] = {Dim(1024)};
R::MEMBER k_NPC_TUNINGMembers[] = {
    Member("NPCs", "NPC_TUNING_ELEMENT", 0, 240, R::STRUCT, PUBLIC | ALIGN(3), kA_k_NPC_TUNING_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_NPC_TUNING = Type(
    "NPC_TUNING\0"
    "NPCs\0",
    245760, 8, C | H, k_NPC_TUNINGMembers);

R::MEMBER k_RHYTHM_TUNINGMembers[] = {
    Member("ShootingRhythmBoostStateThreshold", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShootingRhythmDropStateThreshold", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_RHYTHM_TUNING = Type(
    "RHYTHM_TUNING\0"
    "ShootingRhythmBoostStateThreshold\0"
    "ShootingRhythmDropStateThreshold\0",
    8, 4, C, k_RHYTHM_TUNINGMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__ASSISTS_VS_TURNOVERSMembers[] = {
    Member("BaseRatio", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__ASSISTS_VS_TURNOVERS = Type(
    "STATPICKER::TUNING::STAT_FACTORS::ASSISTS_VS_TURNOVERS\0"
    "BaseRatio\0",
    4, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__ASSISTS_VS_TURNOVERSMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__ASSIST_DISTRIBUTION_BACKCOURT_FRONTCOURTMembers[] = {
    Member("Frontcourt", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Backcourt", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentGame_MinDeltaFromFiftyFiftySplit", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__ASSIST_DISTRIBUTION_BACKCOURT_FRONTCOURT = Type(
    "STATPICKER::TUNING::STAT_FACTORS::ASSIST_DISTRIBUTION_BACKCOURT_FRONTCOURT\0"
    "Frontcourt\0"
    "Backcourt\0"
    "CurrentGame_MinDeltaFromFiftyFiftySplit\0",
    12, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__ASSIST_DISTRIBUTION_BACKCOURT_FRONTCOURTMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__BLOCKS_VS_FOULSMembers[] = {
    Member("BaseRatio", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__BLOCKS_VS_FOULS = Type(
    "STATPICKER::TUNING::STAT_FACTORS::BLOCKS_VS_FOULS\0"
    "BaseRatio\0",
    4, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__BLOCKS_VS_FOULSMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__DUO_VS_REST_OF_TEAMMembers[] = {
    Member("BaseRatio", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentGame_MinQuarter", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CurrentGame_MinRatio", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__DUO_VS_REST_OF_TEAM = Type(
    "STATPICKER::TUNING::STAT_FACTORS::DUO_VS_REST_OF_TEAM\0"
    "BaseRatio\0"
    "CurrentGame_MinQuarter\0"
    "CurrentGame_MinRatio\0",
    12, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__DUO_VS_REST_OF_TEAMMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__POINT_DISTRIBUTION_BACKCOURT_FRONTCOURTMembers[] = {
    Member("Frontcourt", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Backcourt", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentGame_MinPoints", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CurrentGame_MinQuarter", "u8", 9, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__POINT_DISTRIBUTION_BACKCOURT_FRONTCOURT = Type(
    "STATPICKER::TUNING::STAT_FACTORS::POINT_DISTRIBUTION_BACKCOURT_FRONTCOURT\0"
    "Frontcourt\0"
    "Backcourt\0"
    "CurrentGame_MinPoints\0"
    "CurrentGame_MinQuarter\0",
    12, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__POINT_DISTRIBUTION_BACKCOURT_FRONTCOURTMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__POINT_DISTRIBUTION_STARTERS_BENCHMembers[] = {
    Member("Starters", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Bench", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentGame_MinQuarterFor0BenchPoints", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CurrentGame_MinQuarterForMinBenchPct", "u8", 9, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CurrentGame_MinBenchPct", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__POINT_DISTRIBUTION_STARTERS_BENCH = Type(
    "STATPICKER::TUNING::STAT_FACTORS::POINT_DISTRIBUTION_STARTERS_BENCH\0"
    "Starters\0"
    "Bench\0"
    "CurrentGame_MinQuarterFor0BenchPoints\0"
    "CurrentGame_MinQuarterForMinBenchPct\0"
    "CurrentGame_MinBenchPct\0",
    16, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__POINT_DISTRIBUTION_STARTERS_BENCHMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__REBOUND_DISTRIBUTION_BACKCOURT_FRONTCOURTMembers[] = {
    Member("Frontcourt", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Backcourt", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentGame_MinDeltaFromFiftyFiftySplit", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__REBOUND_DISTRIBUTION_BACKCOURT_FRONTCOURT = Type(
    "STATPICKER::TUNING::STAT_FACTORS::REBOUND_DISTRIBUTION_BACKCOURT_FRONTCOURT\0"
    "Frontcourt\0"
    "Backcourt\0"
    "CurrentGame_MinDeltaFromFiftyFiftySplit\0",
    12, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__REBOUND_DISTRIBUTION_BACKCOURT_FRONTCOURTMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__SHOOTING_TYPE_BY_TEAM_3PT_2PTMembers[] = {
    Member("ThreePointers", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TwoPointers", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentGame_Min3PointAttempts", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CurrentGame_Min2PointAttempts", "u8", 9, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CurrentGame_MinFieldGoalAttempts", "u8", 10, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__SHOOTING_TYPE_BY_TEAM_3PT_2PT = Type(
    "STATPICKER::TUNING::STAT_FACTORS::SHOOTING_TYPE_BY_TEAM_3PT_2PT\0"
    "ThreePointers\0"
    "TwoPointers\0"
    "CurrentGame_Min3PointAttempts\0"
    "CurrentGame_Min2PointAttempts\0"
    "CurrentGame_MinFieldGoalAttempts\0",
    12, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__SHOOTING_TYPE_BY_TEAM_3PT_2PTMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__SHOTS_BY_LOCATION_GROUP_CHARTMembers[] = {
    Member("BaseRatio", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentGame_MinAttempts", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__SHOTS_BY_LOCATION_GROUP_CHART = Type(
    "STATPICKER::TUNING::STAT_FACTORS::SHOTS_BY_LOCATION_GROUP_CHART\0"
    "BaseRatio\0"
    "CurrentGame_MinAttempts\0",
    8, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__SHOTS_BY_LOCATION_GROUP_CHARTMembers);

R::ARRAY kA_STATPICKER__TUNING__STAT_FACTORS__SHOT_CHART_0[] = {Dim(6, "PLAYERDATA_POSITION")};
R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__SHOT_CHARTMembers[] = {
    Member("MinDeltaFromExpectedPct", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ExpectedFieldGoalsPercentage", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_STATPICKER__TUNING__STAT_FACTORS__SHOT_CHART_0, 1),
    Member("MinAttemptsToShowIndependentOfPct", "u8", 28, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MinAttemptsToShowBasedOnPct", "u8", 29, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__SHOT_CHART = Type(
    "STATPICKER::TUNING::STAT_FACTORS::SHOT_CHART\0"
    "MinDeltaFromExpectedPct\0"
    "ExpectedFieldGoalsPercentage\0"
    "MinAttemptsToShowIndependentOfPct\0"
    "MinAttemptsToShowBasedOnPct\0",
    32, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__SHOT_CHARTMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__SHOT_DEFENSE_LEVELSMembers[] = {
    Member("BaseRatio", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentGame_MinAttempts", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__SHOT_DEFENSE_LEVELS = Type(
    "STATPICKER::TUNING::STAT_FACTORS::SHOT_DEFENSE_LEVELS\0"
    "BaseRatio\0"
    "CurrentGame_MinAttempts\0",
    8, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__SHOT_DEFENSE_LEVELSMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__STAT_PROGRESSIONMembers[] = {
    Member("BaseFirstToLastRatio", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BaseStepDeltaRatio", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinGamesPerMonth", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MinGamesPerSeason", "u8", 9, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MinMinutesPerGame", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinPointsPerGame", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinAssistsPerGame", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinReboundsPerGame", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinStealsPerGame", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinBlocksPerGame", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinFirstToLastRatio", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__STAT_PROGRESSION = Type(
    "STATPICKER::TUNING::STAT_FACTORS::STAT_PROGRESSION\0"
    "BaseFirstToLastRatio\0"
    "BaseStepDeltaRatio\0"
    "MinGamesPerMonth\0"
    "MinGamesPerSeason\0"
    "MinMinutesPerGame\0"
    "MinPointsPerGame\0"
    "MinAssistsPerGame\0"
    "MinReboundsPerGame\0"
    "MinStealsPerGame\0"
    "MinBlocksPerGame\0"
    "MinFirstToLastRatio\0",
    40, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__STAT_PROGRESSIONMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__STEALS_VS_FOULSMembers[] = {
    Member("BaseRatio", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__STEALS_VS_FOULS = Type(
    "STATPICKER::TUNING::STAT_FACTORS::STEALS_VS_FOULS\0"
    "BaseRatio\0",
    4, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__STEALS_VS_FOULSMembers);

R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__STEALS_VS_TURNOVERSMembers[] = {
    Member("BaseRatio", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__STEALS_VS_TURNOVERS = Type(
    "STATPICKER::TUNING::STAT_FACTORS::STEALS_VS_TURNOVERS\0"
    "BaseRatio\0",
    4, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__STEALS_VS_TURNOVERSMembers);

R::ARRAY kA_STATPICKER__TUNING__STAT_FACTORS__TWO_STATS_TWO_TIMEFRAMES_0[] = {Dim(345, "STAT_STAT")};
R::MEMBER k_STATPICKER__TUNING__STAT_FACTORS__TWO_STATS_TWO_TIMEFRAMESMembers[] = {
    Member("MinRatio", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinStat", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_STATPICKER__TUNING__STAT_FACTORS__TWO_STATS_TWO_TIMEFRAMES_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS__TWO_STATS_TWO_TIMEFRAMES = Type(
    "STATPICKER::TUNING::STAT_FACTORS::TWO_STATS_TWO_TIMEFRAMES\0"
    "MinRatio\0"
    "MinStat\0",
    1384, 4, C, k_STATPICKER__TUNING__STAT_FACTORS__TWO_STATS_TWO_TIMEFRAMESMembers);

XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING = EmptyType("STATPICKER::TUNING\0", 0, 1, C);

R::ARRAY kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_0[] = {Dim(6, "TAKEOVER_ASSIST_EVENT_MULTIPLIER"),
                                                    Dim(9, "TAKEOVER_ARCHETYPE")};
R::ARRAY kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_1[] = {Dim(1, "TAKEOVER_FT_MADE_EVENT_MULTIPLIER"),
                                                    Dim(9, "TAKEOVER_ARCHETYPE")};
R::ARRAY kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_2[] = {Dim(1, "TAKEOVER_FT_MISSED_EVENT_MULTIPLIER"),
                                                    Dim(9, "TAKEOVER_ARCHETYPE")};
R::ARRAY kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_3[] = {Dim(18, "TAKEOVER_INSIDE_SHOT_EVENT_MULTIPLIER"),
                                                    Dim(9, "TAKEOVER_ARCHETYPE")};
R::ARRAY kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_4[] = {Dim(9, "TAKEOVER_SHOT_EVENT_MULTIPLIER"),
                                                    Dim(9, "TAKEOVER_ARCHETYPE")};
R::ARRAY kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_5[] = {Dim(1, "TAKEOVER_BLOCK_EVENT_MULTIPLIER"),
                                                    Dim(9, "TAKEOVER_ARCHETYPE")};
R::MEMBER k_TAKEOVER_EVENT_MULTIPLIER_TUNINGMembers[] = {
    Member("AssistMultiplier", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_0, 2),
    Member("FreeThrowMadeMultiplier", "float", 216, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_1, 2),
    Member("FreeThrowMissedMultiplier", "float", 252, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_2, 2),
    Member("InsideFGMadeMultiplier", "float", 288, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_3, 2),
    Member("FGMadeMultiplier", "float", 936, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_4, 2),
    Member("DefenderBlockedShotMultiplier", "float", 1260, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_TAKEOVER_EVENT_MULTIPLIER_TUNING_5, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_EVENT_MULTIPLIER_TUNING = Type(
    "TAKEOVER_EVENT_MULTIPLIER_TUNING\0"
    "AssistMultiplier\0"
    "FreeThrowMadeMultiplier\0"
    "FreeThrowMissedMultiplier\0"
    "InsideFGMadeMultiplier\0"
    "FGMadeMultiplier\0"
    "DefenderBlockedShotMultiplier\0",
    1296, 4, C, k_TAKEOVER_EVENT_MULTIPLIER_TUNINGMembers);

R::ARRAY kA_TAKEOVER_TUNING__CONSUMPTION_PARAMS_0[] = {Dim(2, "TAKEOVER_ON_COURT_STATE")};
R::MEMBER k_TAKEOVER_TUNING__CONSUMPTION_PARAMSMembers[] = {
    Member("Timing", "TAKEOVER_CONSUMPTION_TIMING", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Consumption", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_TAKEOVER_TUNING__CONSUMPTION_PARAMS_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_TUNING__CONSUMPTION_PARAMS = Type(
    "TAKEOVER_TUNING::CONSUMPTION_PARAMS\0"
    "Timing\0"
    "Consumption\0",
    12, 4, C, k_TAKEOVER_TUNING__CONSUMPTION_PARAMSMembers);

R::MEMBER k_TAKEOVER_TUNING__SHOT_EFFECT_MODIFIERSMembers[] = {
    Member("ShotChanceMultiplierNoTiming", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShotChanceMultiplierWithTiming", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_TUNING__SHOT_EFFECT_MODIFIERS = Type(
    "TAKEOVER_TUNING::SHOT_EFFECT_MODIFIERS\0"
    "ShotChanceMultiplierNoTiming\0"
    "ShotChanceMultiplierWithTiming\0",
    8, 4, C, k_TAKEOVER_TUNING__SHOT_EFFECT_MODIFIERSMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__ALLOW_MAN_TO_SCOREMembers[] = {
    Member("DecayPerSecond", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InsidePassBufferInFeet", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinPassDistanceInFeet", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxBasketDistanceInFeet", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinTimeFromTransitionInSeconds", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DefenderHalfAngleToSkipAllowPassInDegrees", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinDefenderDistanceToSkipAllowPassInFeet", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__ALLOW_MAN_TO_SCORE = Type(
    "TEAMMATE_RATING_TUNING::ALLOW_MAN_TO_SCORE\0"
    "DecayPerSecond\0"
    "InsidePassBufferInFeet\0"
    "MinPassDistanceInFeet\0"
    "MaxBasketDistanceInFeet\0"
    "MinTimeFromTransitionInSeconds\0"
    "DefenderHalfAngleToSkipAllowPassInDegrees\0"
    "MinDefenderDistanceToSkipAllowPassInFeet\0",
    28, 4, C, k_TEAMMATE_RATING_TUNING__ALLOW_MAN_TO_SCOREMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__BAD_BLOCK_ATTEMPTMembers[] = {
    Member("GoodInitialAndReleaseDefense", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GoodReleaseDefense", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AverageInitialAndReleaseDefense", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AverageInitialDefense", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AverageReleaseDefense", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxShooterDistanceInFeet", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinBlockTimeInSeconds", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinShotPercentage", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinBadBlockPossessionTimeInSeconds", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BadBlockDelayTimeInSeconds", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinDefenderDistanceForAvgDefenseFrontOnlyInFeet", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DefenderAngleForAvgDefenseFrontOnlyInDegrees", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinDefenderDistanceForAvgDefenseNormalInFeet", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DefenderAngleForAvgDefenseNormalInDegrees", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InPaintWidthBufferInFeet", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinDistanceFromBallForFreePassWhenInPaintInFeet", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__BAD_BLOCK_ATTEMPT = Type(
    "TEAMMATE_RATING_TUNING::BAD_BLOCK_ATTEMPT\0"
    "GoodInitialAndReleaseDefense\0"
    "GoodReleaseDefense\0"
    "AverageInitialAndReleaseDefense\0"
    "AverageInitialDefense\0"
    "AverageReleaseDefense\0"
    "MaxShooterDistanceInFeet\0"
    "MinBlockTimeInSeconds\0"
    "MinShotPercentage\0"
    "MinBadBlockPossessionTimeInSeconds\0"
    "BadBlockDelayTimeInSeconds\0"
    "MinDefenderDistanceForAvgDefenseFrontOnlyInFeet\0"
    "DefenderAngleForAvgDefenseFrontOnlyInDegrees\0"
    "MinDefenderDistanceForAvgDefenseNormalInFeet\0"
    "DefenderAngleForAvgDefenseNormalInDegrees\0"
    "InPaintWidthBufferInFeet\0"
    "MinDistanceFromBallForFreePassWhenInPaintInFeet\0",
    64, 4, C, k_TEAMMATE_RATING_TUNING__BAD_BLOCK_ATTEMPTMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__BAD_TAKE_CHARGE_ATTEMPTMembers[] = {
    Member("DelayInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__BAD_TAKE_CHARGE_ATTEMPT = Type(
    "TEAMMATE_RATING_TUNING::BAD_TAKE_CHARGE_ATTEMPT\0"
    "DelayInSeconds\0",
    4, 4, C, k_TEAMMATE_RATING_TUNING__BAD_TAKE_CHARGE_ATTEMPTMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__BAD_TRANSITION_DEFMembers[] = {
    Member("MinTimeInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScoreFraction", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinVelocityDifferenceZInFeetPerSecond", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__BAD_TRANSITION_DEF = Type(
    "TEAMMATE_RATING_TUNING::BAD_TRANSITION_DEF\0"
    "MinTimeInSeconds\0"
    "ScoreFraction\0"
    "MinVelocityDifferenceZInFeetPerSecond\0",
    12, 4, C, k_TEAMMATE_RATING_TUNING__BAD_TRANSITION_DEFMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__BAD_TRANSITION_OFFMembers[] = {
    Member("MinTimeInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScoreFraction", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__BAD_TRANSITION_OFF = Type(
    "TEAMMATE_RATING_TUNING::BAD_TRANSITION_OFF\0"
    "MinTimeInSeconds\0"
    "ScoreFraction\0",
    8, 4, C, k_TEAMMATE_RATING_TUNING__BAD_TRANSITION_OFFMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__BLOCK_SHOTMembers[] = {
    Member("DelayInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__BLOCK_SHOT = Type(
    "TEAMMATE_RATING_TUNING::BLOCK_SHOT\0"
    "DelayInSeconds\0",
    4, 4, C, k_TEAMMATE_RATING_TUNING__BLOCK_SHOTMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__CALL_FOR_PASSMembers[] = {
    Member("TimingThresholdInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxTimeToBlameForDeflectionInSeconds", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__CALL_FOR_PASS = Type(
    "TEAMMATE_RATING_TUNING::CALL_FOR_PASS\0"
    "TimingThresholdInSeconds\0"
    "MaxTimeToBlameForDeflectionInSeconds\0",
    8, 4, C, k_TEAMMATE_RATING_TUNING__CALL_FOR_PASSMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__DOUBLE_MOVEMembers[] = {
    Member("BetweenMoveTimeInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScoreTimeInSeconds", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__DOUBLE_MOVE = Type(
    "TEAMMATE_RATING_TUNING::DOUBLE_MOVE\0"
    "BetweenMoveTimeInSeconds\0"
    "ScoreTimeInSeconds\0",
    8, 4, C, k_TEAMMATE_RATING_TUNING__DOUBLE_MOVEMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__DOUBLE_TEAMMembers[] = {
    Member("TimeInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinTimeInSeconds", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__DOUBLE_TEAM = Type(
    "TEAMMATE_RATING_TUNING::DOUBLE_TEAM\0"
    "TimeInSeconds\0"
    "MinTimeInSeconds\0",
    8, 4, C, k_TEAMMATE_RATING_TUNING__DOUBLE_TEAMMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__FORCED_TURNOVERMembers[] = {
    Member("DecayPerSecond", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IntenseDefenseScore", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PullChairScore", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IntenseDefenseDistanceInFeet", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__FORCED_TURNOVER = Type(
    "TEAMMATE_RATING_TUNING::FORCED_TURNOVER\0"
    "DecayPerSecond\0"
    "IntenseDefenseScore\0"
    "PullChairScore\0"
    "IntenseDefenseDistanceInFeet\0",
    16, 4, C, k_TEAMMATE_RATING_TUNING__FORCED_TURNOVERMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__GOOD_BALL_MOVEMENTMembers[] = {
    Member("NumTouchesDefault", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MinTotalDistanceDefaultInFeet", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NumTouchesOpenShot", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MinTotalDistanceOpenShotInFeet", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinPassesPerSecond", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinPossessionTimeInSeconds", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinBaseChanceForOpenShotClose", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinBaseChanceForOpenShotMedium", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinBaseChanceForOpenShotFar", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinDistanceForFarShotInFeet", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxDistanceForCloseShotInFeet", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxAllowedDefenderImpactForOpenShot", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__GOOD_BALL_MOVEMENT = Type(
    "TEAMMATE_RATING_TUNING::GOOD_BALL_MOVEMENT\0"
    "NumTouchesDefault\0"
    "MinTotalDistanceDefaultInFeet\0"
    "NumTouchesOpenShot\0"
    "MinTotalDistanceOpenShotInFeet\0"
    "MinPassesPerSecond\0"
    "MinPossessionTimeInSeconds\0"
    "MinBaseChanceForOpenShotClose\0"
    "MinBaseChanceForOpenShotMedium\0"
    "MinBaseChanceForOpenShotFar\0"
    "MinDistanceForFarShotInFeet\0"
    "MaxDistanceForCloseShotInFeet\0"
    "MaxAllowedDefenderImpactForOpenShot\0",
    48, 4, C, k_TEAMMATE_RATING_TUNING__GOOD_BALL_MOVEMENTMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__GOOD_TEAM_DEFENSEMembers[] = {
    Member("MaxTimeLeftInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__GOOD_TEAM_DEFENSE = Type(
    "TEAMMATE_RATING_TUNING::GOOD_TEAM_DEFENSE\0"
    "MaxTimeLeftInSeconds\0",
    4, 4, C, k_TEAMMATE_RATING_TUNING__GOOD_TEAM_DEFENSEMembers);

R::ARRAY kA_TEAMMATE_RATING_TUNING__HOLD_BALL_0[] = {Dim(6, "AI_PLAYER_POSITION")};
R::MEMBER k_TEAMMATE_RATING_TUNING__HOLD_BALLMembers[] = {
    Member("HeldTooMuch", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InPlaceThresholdInFeet", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxAllowedDistanceForPostupInFeet", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShotClockHoldTimeInSeconds", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CloserToBasketMultiplier", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NoChangeBasketMultiplier", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FurtherFromBasketMultiplier", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PostUpMultiplier", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BallScreenMultiplier", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinTimeInSeconds", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PositionMultiplier", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_TEAMMATE_RATING_TUNING__HOLD_BALL_0,
           1),
    Member("ScaleFromEffectiveTempo", "AI_TUNE_LERP4", 64, 32, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__HOLD_BALL = Type(
    "TEAMMATE_RATING_TUNING::HOLD_BALL\0"
    "HeldTooMuch\0"
    "InPlaceThresholdInFeet\0"
    "MaxAllowedDistanceForPostupInFeet\0"
    "ShotClockHoldTimeInSeconds\0"
    "CloserToBasketMultiplier\0"
    "NoChangeBasketMultiplier\0"
    "FurtherFromBasketMultiplier\0"
    "PostUpMultiplier\0"
    "BallScreenMultiplier\0"
    "MinTimeInSeconds\0"
    "PositionMultiplier\0"
    "ScaleFromEffectiveTempo\0",
    96, 4, C, k_TEAMMATE_RATING_TUNING__HOLD_BALLMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__MISSED_TOO_MANY_SHOTSMembers[] = {
    Member("NumMissesForFirstEvent", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("NumMissesForSuccessiveEvents", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MultiplierIncreaseForSuccessiveEvents", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxMultiplier", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__MISSED_TOO_MANY_SHOTS = Type(
    "TEAMMATE_RATING_TUNING::MISSED_TOO_MANY_SHOTS\0"
    "NumMissesForFirstEvent\0"
    "NumMissesForSuccessiveEvents\0"
    "MultiplierIncreaseForSuccessiveEvents\0"
    "MaxMultiplier\0",
    16, 4, C, k_TEAMMATE_RATING_TUNING__MISSED_TOO_MANY_SHOTSMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__MULTIPLE_DEFENSIVE_STOPSMembers[] = {
    Member("ConsecutiveStopsToAward", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__MULTIPLE_DEFENSIVE_STOPS = Type(
    "TEAMMATE_RATING_TUNING::MULTIPLE_DEFENSIVE_STOPS\0"
    "ConsecutiveStopsToAward\0",
    4, 4, C, k_TEAMMATE_RATING_TUNING__MULTIPLE_DEFENSIVE_STOPSMembers);

R::ARRAY kA_TEAMMATE_RATING_TUNING__POSITIONING_0[] = {Dim(3, "FASTBREAK_STATE")};
R::MEMBER k_TEAMMATE_RATING_TUNING__POSITIONINGMembers[] = {
    Member("MinBadPositionScore", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinPossessionTimeInSeconds", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PositioningDistanceInFeetToScale", "AI_TUNE_LERP3", 8, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InsideOutScale", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FastbreakScales", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_TEAMMATE_RATING_TUNING__POSITIONING_0, 1),
    Member("ScreenScale", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DoubleTeamDistanceInFeet", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BigManOutsideThreeMinNormalizedThreeAbility", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GuardMinNormalizedShotCloseAbility", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GuardMinNormalizedPostControlAbility", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SmallForwardMinNormalizedShotCloseAbility", "float", 68, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SmallForwardMinNormalizedPostControlAbility", "float", 72, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__POSITIONING = Type(
    "TEAMMATE_RATING_TUNING::POSITIONING\0"
    "MinBadPositionScore\0"
    "MinPossessionTimeInSeconds\0"
    "PositioningDistanceInFeetToScale\0"
    "InsideOutScale\0"
    "FastbreakScales\0"
    "ScreenScale\0"
    "DoubleTeamDistanceInFeet\0"
    "BigManOutsideThreeMinNormalizedThreeAbility\0"
    "GuardMinNormalizedShotCloseAbility\0"
    "GuardMinNormalizedPostControlAbility\0"
    "SmallForwardMinNormalizedShotCloseAbility\0"
    "SmallForwardMinNormalizedPostControlAbility\0",
    76, 4, C, k_TEAMMATE_RATING_TUNING__POSITIONINGMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__PUMP_FAKE_FOULMembers[] = {
    Member("EventShotFoulTimeInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EventShotFakeTimeInSeconds", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__PUMP_FAKE_FOUL = Type(
    "TEAMMATE_RATING_TUNING::PUMP_FAKE_FOUL\0"
    "EventShotFoulTimeInSeconds\0"
    "EventShotFakeTimeInSeconds\0",
    8, 4, C, k_TEAMMATE_RATING_TUNING__PUMP_FAKE_FOULMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__REBOUNDMembers[] = {
    Member("DelayInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__REBOUND = Type(
    "TEAMMATE_RATING_TUNING::REBOUND\0"
    "DelayInSeconds\0",
    4, 4, C, k_TEAMMATE_RATING_TUNING__REBOUNDMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLE__ENTRYMembers[] = {
    Member("Chunk", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Scale", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLE__ENTRY = Type(
    "TEAMMATE_RATING_TUNING::SCORE_ADJUSTMENT_TABLE::ENTRY\0"
    "Chunk\0"
    "Scale\0",
    8, 4, C, k_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLE__ENTRYMembers);

R::ARRAY kA_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLE_0[] = {Dim(8)};
R::ARRAY kA_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLE_1[] = {Dim(8)};
R::MEMBER k_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLEMembers[] = {
    Member("AboveDefaultTable", "TEAMMATE_RATING_TUNING::SCORE_ADJUSTMENT_TABLE::ENTRY", 0, 8, R::STRUCT,
           PUBLIC | ALIGN(2), kA_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLE_0, 1),
    Member("AboveDefaultConvergeToScale", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BelowDefaultTable", "TEAMMATE_RATING_TUNING::SCORE_ADJUSTMENT_TABLE::ENTRY", 68, 8, R::STRUCT,
           PUBLIC | ALIGN(2), kA_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLE_1, 1),
    Member("BelowDefaultConvergeToScale", "float", 132, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLE = Type(
    "TEAMMATE_RATING_TUNING::SCORE_ADJUSTMENT_TABLE\0"
    "AboveDefaultTable\0"
    "AboveDefaultConvergeToScale\0"
    "BelowDefaultTable\0"
    "BelowDefaultConvergeToScale\0",
    136, 4, C, k_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLEMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__SCORE_OFF_SCREENMembers[] = {
    Member("MaxTimeBetweenScreenAndScoreInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__SCORE_OFF_SCREEN = Type(
    "TEAMMATE_RATING_TUNING::SCORE_OFF_SCREEN\0"
    "MaxTimeBetweenScreenAndScoreInSeconds\0",
    4, 4, C, k_TEAMMATE_RATING_TUNING__SCORE_OFF_SCREENMembers);

R::ARRAY kA_TEAMMATE_RATING_TUNING__SCREEN_0[] = {Dim(6, "AI_PLAYER_POSITION")};
R::MEMBER k_TEAMMATE_RATING_TUNING__SCREENMembers[] = {
    Member("MaxScreensPerPossessionByPosition", "int", 0, 4, R::INT, PUBLIC | ALIGN(2),
           kA_TEAMMATE_RATING_TUNING__SCREEN_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__SCREEN = Type(
    "TEAMMATE_RATING_TUNING::SCREEN\0"
    "MaxScreensPerPossessionByPosition\0",
    24, 4, C, k_TEAMMATE_RATING_TUNING__SCREENMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__SECOND_CHANCE_POINTSMembers[] = {
    Member("MaxTimeAfterReboundInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__SECOND_CHANCE_POINTS = Type(
    "TEAMMATE_RATING_TUNING::SECOND_CHANCE_POINTS\0"
    "MaxTimeAfterReboundInSeconds\0",
    4, 4, C, k_TEAMMATE_RATING_TUNING__SECOND_CHANCE_POINTSMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__SHOT_CHANCE_TUNINGMembers[] = {
    Member("LowerBound", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UpperBound", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__SHOT_CHANCE_TUNING = Type(
    "TEAMMATE_RATING_TUNING::SHOT_CHANCE_TUNING\0"
    "LowerBound\0"
    "UpperBound\0",
    8, 4, C, k_TEAMMATE_RATING_TUNING__SHOT_CHANCE_TUNINGMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__SPACINGMembers[] = {
    Member("SpacingDistanceInFeet", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SpacingTimeInSeconds", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DecayRatePerSecond", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinBallTimeInFrontCourtInSeconds", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxDefenderImpactForGoodSpacing", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GoodSpacingMaxScorePerSecond", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinTimeRecordedForGoodSpacingInSeconds", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinShotGradeForGoodSpacing", "JUMPSHOT_GRADE", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__SPACING = Type(
    "TEAMMATE_RATING_TUNING::SPACING\0"
    "SpacingDistanceInFeet\0"
    "SpacingTimeInSeconds\0"
    "DecayRatePerSecond\0"
    "MinBallTimeInFrontCourtInSeconds\0"
    "MaxDefenderImpactForGoodSpacing\0"
    "GoodSpacingMaxScorePerSecond\0"
    "MinTimeRecordedForGoodSpacingInSeconds\0"
    "MinShotGradeForGoodSpacing\0",
    32, 4, C, k_TEAMMATE_RATING_TUNING__SPACINGMembers);

R::MEMBER k_TEAMMATE_RATING_TUNING__TRANSITION_DEFMembers[] = {
    Member("MinTimeInSeconds", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__TRANSITION_DEF = Type(
    "TEAMMATE_RATING_TUNING::TRANSITION_DEF\0"
    "MinTimeInSeconds\0",
    4, 4, C, k_TEAMMATE_RATING_TUNING__TRANSITION_DEFMembers);

R::MEMBER k_TIGHTER_HANDLING_TUNINGMembers[] = {
    Member("DefenderBodyupStealWinChanceMultiplier", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DefenderBodyupStealLossChanceMultiplier", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StealChanceMultiplier", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StealPenetrationThresholdMultiplier", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DribbleCollisionRadiusMultiplier", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TIGHTER_HANDLING_TUNING = Type(
    "TIGHTER_HANDLING_TUNING\0"
    "DefenderBodyupStealWinChanceMultiplier\0"
    "DefenderBodyupStealLossChanceMultiplier\0"
    "StealChanceMultiplier\0"
    "StealPenetrationThresholdMultiplier\0"
    "DribbleCollisionRadiusMultiplier\0",
    20, 4, C, k_TIGHTER_HANDLING_TUNINGMembers);

R::ARRAY kA_AI_TUNE_LERP2_0[] = {Dim(2), Dim(2)};
R::MEMBER k_AI_TUNE_LERP2Members[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_LERP2_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_LERP2 = Type(
    "AI_TUNE_LERP2\0"
    "Value\0",
    16, 4, C, k_AI_TUNE_LERP2Members);

R::ARRAY kA_AI_TUNE_LERP3_0[] = {Dim(2), Dim(3)};
R::MEMBER k_AI_TUNE_LERP3Members[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_LERP3_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_LERP3 = Type(
    "AI_TUNE_LERP3\0"
    "Value\0",
    24, 4, C, k_AI_TUNE_LERP3Members);

R::ARRAY kA_AI_TUNE_LERP4_0[] = {Dim(2), Dim(4)};
R::MEMBER k_AI_TUNE_LERP4Members[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_LERP4_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_LERP4 = Type(
    "AI_TUNE_LERP4\0"
    "Value\0",
    32, 4, C, k_AI_TUNE_LERP4Members);

R::ARRAY kA_AI_TUNE_LERP5_0[] = {Dim(2), Dim(5)};
R::MEMBER k_AI_TUNE_LERP5Members[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_LERP5_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_LERP5 = Type(
    "AI_TUNE_LERP5\0"
    "Value\0",
    40, 4, C, k_AI_TUNE_LERP5Members);

R::ARRAY kA_AI_TUNE_LERP6_0[] = {Dim(2), Dim(6)};
R::MEMBER k_AI_TUNE_LERP6Members[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_LERP6_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_LERP6 = Type(
    "AI_TUNE_LERP6\0"
    "Value\0",
    48, 4, C, k_AI_TUNE_LERP6Members);

R::ARRAY kA_AI_TUNE_UNIFORM_LERP5_0[] = {Dim(5)};
R::MEMBER k_AI_TUNE_UNIFORM_LERP5Members[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_UNIFORM_LERP5_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_UNIFORM_LERP5 = Type(
    "AI_TUNE_UNIFORM_LERP5\0"
    "Value\0",
    20, 4, C, k_AI_TUNE_UNIFORM_LERP5Members);

R::ARRAY kA_AI_TUNE_ATTR_LERP_0[] = {Dim(2)};
R::MEMBER k_AI_TUNE_ATTR_LERPMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_ATTR_LERP_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_ATTR_LERP = Type(
    "AI_TUNE_ATTR_LERP\0"
    "Value\0",
    8, 4, C, k_AI_TUNE_ATTR_LERPMembers);

R::ARRAY kA_AI_TUNE_3D_INTERPOLATION_2X2Y_0[] = {Dim(2), Dim(5)};
R::MEMBER k_AI_TUNE_3D_INTERPOLATION_2X2YMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_3D_INTERPOLATION_2X2Y_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_3D_INTERPOLATION_2X2Y = Type(
    "AI_TUNE_3D_INTERPOLATION_2X2Y\0"
    "Value\0",
    40, 4, C, k_AI_TUNE_3D_INTERPOLATION_2X2YMembers);

R::ARRAY kA_AI_TUNE_3D_INTERPOLATION_2X3Y_0[] = {Dim(2), Dim(7)};
R::MEMBER k_AI_TUNE_3D_INTERPOLATION_2X3YMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_3D_INTERPOLATION_2X3Y_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_3D_INTERPOLATION_2X3Y = Type(
    "AI_TUNE_3D_INTERPOLATION_2X3Y\0"
    "Value\0",
    56, 4, C, k_AI_TUNE_3D_INTERPOLATION_2X3YMembers);

R::ARRAY kA_AI_TUNE_3D_INTERPOLATION_2X4Y_0[] = {Dim(2), Dim(9)};
R::MEMBER k_AI_TUNE_3D_INTERPOLATION_2X4YMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_3D_INTERPOLATION_2X4Y_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_3D_INTERPOLATION_2X4Y = Type(
    "AI_TUNE_3D_INTERPOLATION_2X4Y\0"
    "Value\0",
    72, 4, C, k_AI_TUNE_3D_INTERPOLATION_2X4YMembers);

R::ARRAY kA_AI_TUNE_3D_INTERPOLATION_3X2Y_0[] = {Dim(3), Dim(5)};
R::MEMBER k_AI_TUNE_3D_INTERPOLATION_3X2YMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_3D_INTERPOLATION_3X2Y_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_3D_INTERPOLATION_3X2Y = Type(
    "AI_TUNE_3D_INTERPOLATION_3X2Y\0"
    "Value\0",
    60, 4, C, k_AI_TUNE_3D_INTERPOLATION_3X2YMembers);

R::ARRAY kA_AI_TUNE_3D_INTERPOLATION_3X3Y_0[] = {Dim(3), Dim(7)};
R::MEMBER k_AI_TUNE_3D_INTERPOLATION_3X3YMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_3D_INTERPOLATION_3X3Y_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_3D_INTERPOLATION_3X3Y = Type(
    "AI_TUNE_3D_INTERPOLATION_3X3Y\0"
    "Value\0",
    84, 4, C, k_AI_TUNE_3D_INTERPOLATION_3X3YMembers);

R::ARRAY kA_AI_TUNE_3D_INTERPOLATION_3X4Y_0[] = {Dim(3), Dim(9)};
R::MEMBER k_AI_TUNE_3D_INTERPOLATION_3X4YMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_3D_INTERPOLATION_3X4Y_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_3D_INTERPOLATION_3X4Y = Type(
    "AI_TUNE_3D_INTERPOLATION_3X4Y\0"
    "Value\0",
    108, 4, C, k_AI_TUNE_3D_INTERPOLATION_3X4YMembers);

R::ARRAY kA_AI_TUNE_3D_INTERPOLATION_4X3Y_0[] = {Dim(4), Dim(7)};
R::MEMBER k_AI_TUNE_3D_INTERPOLATION_4X3YMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_3D_INTERPOLATION_4X3Y_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_3D_INTERPOLATION_4X3Y = Type(
    "AI_TUNE_3D_INTERPOLATION_4X3Y\0"
    "Value\0",
    112, 4, C, k_AI_TUNE_3D_INTERPOLATION_4X3YMembers);

R::ARRAY kA_AI_TUNE_3D_INTERPOLATION_4X4Y_0[] = {Dim(4), Dim(9)};
R::MEMBER k_AI_TUNE_3D_INTERPOLATION_4X4YMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_3D_INTERPOLATION_4X4Y_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_3D_INTERPOLATION_4X4Y = Type(
    "AI_TUNE_3D_INTERPOLATION_4X4Y\0"
    "Value\0",
    144, 4, C, k_AI_TUNE_3D_INTERPOLATION_4X4YMembers);

R::ARRAY kA_AI_TUNE_3D_INTERPOLATION_5X3Y_0[] = {Dim(5), Dim(7)};
R::MEMBER k_AI_TUNE_3D_INTERPOLATION_5X3YMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_3D_INTERPOLATION_5X3Y_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_3D_INTERPOLATION_5X3Y = Type(
    "AI_TUNE_3D_INTERPOLATION_5X3Y\0"
    "Value\0",
    140, 4, C, k_AI_TUNE_3D_INTERPOLATION_5X3YMembers);

R::ARRAY kA_AI_TUNE_3D_INTERPOLATION_5X4Y_0[] = {Dim(5), Dim(9)};
R::MEMBER k_AI_TUNE_3D_INTERPOLATION_5X4YMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_3D_INTERPOLATION_5X4Y_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_3D_INTERPOLATION_5X4Y = Type(
    "AI_TUNE_3D_INTERPOLATION_5X4Y\0"
    "Value\0",
    180, 4, C, k_AI_TUNE_3D_INTERPOLATION_5X4YMembers);

R::ARRAY kA_AI_TUNE_BADGE_BONUS_TIERED_0[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::ARRAY kA_AI_TUNE_BADGE_BONUS_TIERED_1[] = {Dim(5, "PLAYERDATA_BADGE_LEVEL")};
R::MEMBER k_AI_TUNE_BADGE_BONUS_TIEREDMembers[] = {
    Member("Normal", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_BADGE_BONUS_TIERED_0, 1),
    Member("Boosted", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_AI_TUNE_BADGE_BONUS_TIERED_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_TUNE_BADGE_BONUS_TIERED = Type(
    "AI_TUNE_BADGE_BONUS_TIERED\0"
    "Normal\0"
    "Boosted\0",
    40, 4, C, k_AI_TUNE_BADGE_BONUS_TIEREDMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_TUNING = EmptyType("AI_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_BODYUP_TUNING = EmptyType("AI_BODYUP_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_DEFENSE_TUNING = EmptyType("AI_DEFENSE_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_DRIBBLER_TUNING = EmptyType("AI_DRIBBLER_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_EMERGENCY_TUNING = EmptyType("AI_EMERGENCY_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_FREETHROW_TUNING = EmptyType("AI_FREETHROW_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_INJURY_TUNING = EmptyType("AI_INJURY_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_OFFBALLCONTACT_TUNING = EmptyType("AI_OFFBALLCONTACT_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_OFFBALLISO_TUNING = EmptyType("AI_OFFBALLISO_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_PLAYER_TUNING__GAME_DATA = EmptyType("AI_PLAYER_TUNING::GAME_DATA\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_PLAYER_TUNING = EmptyType("AI_PLAYER_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_POST_TUNING__AUTOPOST_TUNING =
    EmptyType("AI_POST_TUNING::AUTOPOST_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_POST_TUNING__POST2P_TUNING = EmptyType("AI_POST_TUNING::POST2P_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_POST_TUNING__POSTENTRY_TUNING =
    EmptyType("AI_POST_TUNING::POSTENTRY_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_POST_TUNING = EmptyType("AI_POST_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_SCREEN_TUNING = EmptyType("AI_SCREEN_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_TUNING = EmptyType("AI_SHOT_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_SKILLBOOST_TUNING = EmptyType("AI_SKILLBOOST_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_STEALPASS_TUNING = EmptyType("AI_STEALPASS_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_AI_STEAL_TUNING = EmptyType("AI_STEAL_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__BALL_HANDLING_BADGES =
    EmptyType("BADGE_TUNING::BALL_HANDLING_BADGES\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__DEFENSIVE_BADGES =
    EmptyType("BADGE_TUNING::DEFENSIVE_BADGES\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__DUNK_AND_LAYUP_BADGES =
    EmptyType("BADGE_TUNING::DUNK_AND_LAYUP_BADGES\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__PASSING_BADGES = EmptyType("BADGE_TUNING::PASSING_BADGES\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__PERSONALITY_BADGES =
    EmptyType("BADGE_TUNING::PERSONALITY_BADGES\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__POST_BADGES = EmptyType("BADGE_TUNING::POST_BADGES\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING__SHOOTING_BADGES = EmptyType("BADGE_TUNING::SHOOTING_BADGES\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_BADGE_TUNING = EmptyType("BADGE_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_DEFENSE_HELP_TUNING = EmptyType("DEFENSE_HELP_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_PASS_ACCURACY_TUNING = EmptyType("PASS_ACCURACY_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_ROTATION_TUNING = EmptyType("ROTATION_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__TUNING__STAT_FACTORS =
    EmptyType("STATPICKER::TUNING::STAT_FACTORS\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_TUNING = EmptyType("TAKEOVER_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__GOOD_PASS =
    EmptyType("TEAMMATE_RATING_TUNING::GOOD_PASS\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING__LEAVE_ASSIGNMENT =
    EmptyType("TEAMMATE_RATING_TUNING::LEAVE_ASSIGNMENT\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_RATING_TUNING = EmptyType("TEAMMATE_RATING_TUNING\0", 0, 1, C);

R::ENUMVALUE k_AI_PLAYER_TUNING__BRISKOL_PRODUCT_EFFECTSValues[] = {Value("BRISKOL_FATIGUE_RECOVERY_MULTIPLIER", 0),
                                                                    Value("BRISKOL_ENERGY_RECOVERY_MULTIPLIER", 1),
                                                                    Value("BRISKOL_FATIGUE_DRAIN_MULTIPLIER", 2),
                                                                    Value("BRISKOL_ENERGY_DRAIN_MULTIPLIER", 3),
                                                                    Value("BRISKOL_ATTRIBUTE_ADJUSTMENT_MULTIPLIER", 4),
                                                                    Value("BRISKOL_ENERGY_BOOST", 5),
                                                                    Value("BRISKOL_EVENT_MULTIPLIER", 6),
                                                                    Value("BRISKOL_EVENT_FATIGUE_MULTIPLIER", 7),
                                                                    Value("BRISKOL_EVENT_COOLDOWN_MULTIPLIER", 8)};
XQREFLECTION_TYPE_REGISTRATION k_AI_PLAYER_TUNING__BRISKOL_PRODUCT_EFFECTS = Enum(
    "AI_PLAYER_TUNING::BRISKOL_PRODUCT_EFFECTS\0"
    "BRISKOL_FATIGUE_RECOVERY_MULTIPLIER\0"
    "BRISKOL_ENERGY_RECOVERY_MULTIPLIER\0"
    "BRISKOL_FATIGUE_DRAIN_MULTIPLIER\0"
    "BRISKOL_ENERGY_DRAIN_MULTIPLIER\0"
    "BRISKOL_ATTRIBUTE_ADJUSTMENT_MULTIPLIER\0"
    "BRISKOL_ENERGY_BOOST\0"
    "BRISKOL_EVENT_MULTIPLIER\0"
    "BRISKOL_EVENT_FATIGUE_MULTIPLIER\0"
    "BRISKOL_EVENT_COOLDOWN_MULTIPLIER\0",
    4, k_AI_PLAYER_TUNING__BRISKOL_PRODUCT_EFFECTSValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_AI_BOXOUT_TUNING,
    &k_AI_CATCH_TUNING,
    &k_AI_CONTROLS_TUNING,
    &k_AI_DEFENSE_TUNING__CONTEXT_DATA,
    &k_AI_DEFENSE_TUNING__SCHEDULE_DATA,
    &k_AI_MOTION_TUNING,
    &k_AI_PASS_TUNING,
    &k_AI_PLAYER_TUNING__ATTRIBUTE_DATA,
    &k_AI_PLAYER_TUNING__MOVES_DATA,
    &k_AI_POST_TUNING__BACKDOWN_STANCE_TUNING,
    &k_AI_POWERUP_PICKUP_LAYOUT_TUNING__AI_POWERUP_PICKUP_LAYOUT_CONFIGURATION,
    &k_AI_POWERUP_PICKUP_LAYOUT_TUNING,
    &k_AI_REBOUND_TUNING,
    &k_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLE__VALUE,
    &k_AI_SHOT_TUNING__CONTACT_SHOT_PRIORITY_TABLE,
    &k_AI_SHOT_TUNING__DEF_BLOCK_HEIGHT_TABLE,
    &k_AI_SHOT_TUNING__DEF_COVERAGE_TABLE,
    &k_AI_SHOT_TUNING__FGP_SET,
    &k_AI_SHOT_TUNING__FGP_TABLE__ROW,
    &k_AI_SHOT_TUNING__FGP_TABLE,
    &k_AI_SHOT_TUNING__LIMITLESS_TAKEOFF_DISTANCE_SELECTION,
    &k_AI_SHOT_TUNING__SHOT_METER_WINDOWS,
    &k_AI_SHOT_TUNING__TIMING_VARIABILITY_TABLE,
    &k_AI_SHOT_TUNING__WEIGHTED_VALUE,
    &k_AI_SLIDER_TUNING__PRESET_DATA,
    &k_AI_SLIDER_TUNING,
    &k_AI_STRIP_TUNING,
    &k_BADGE_TUNING__ANKLE_BREAKER_BADGE,
    &k_BADGE_TUNING__COMMON_SPOT_UP,
    &k_BADGE_TUNING__DEADEYE_JUMPSHOOTER,
    &k_BADGE_TUNING__DEFENSE_REACTION,
    &k_BADGE_TUNING__MISC_BADGES,
    &k_BADGE_TUNING__SPECIALTY_SHOT,
    &k_BADGE_TUNING__STANDARD_BONUSES,
    &k_BOOST_BLOCKING_TUNING,
    &k_BOOST_BODYUP_DEFENSE_TUNING,
    &k_BOOST_DUNKS_TUNING,
    &k_BOOST_JUMPERS_TUNING,
    &k_BOOST_LAYUPS_AND_DUNKS_TUNING,
    &k_BOOST_POST_SHOTS_TUNING,
    &k_BOOST_STEALS_TUNING,
    &k_BREAK_MORE_ANKLES_TUNING,
    &k_IMPROVE_PASSES_TUNING,
    &k_IMPROVE_REBOUNDING_TUNING,
    &k_LARGER_PERFECT_WINDOWS_TUNING,
    &k_NO_FLAGRANT_CALLS_TUNING,
    &k_NPC_TUNING_ELEMENT,
    &k_NPC_TUNING,
    &k_RHYTHM_TUNING,
    &k_STATPICKER__TUNING__STAT_FACTORS__ASSISTS_VS_TURNOVERS,
    &k_STATPICKER__TUNING__STAT_FACTORS__ASSIST_DISTRIBUTION_BACKCOURT_FRONTCOURT,
    &k_STATPICKER__TUNING__STAT_FACTORS__BLOCKS_VS_FOULS,
    &k_STATPICKER__TUNING__STAT_FACTORS__DUO_VS_REST_OF_TEAM,
    &k_STATPICKER__TUNING__STAT_FACTORS__POINT_DISTRIBUTION_BACKCOURT_FRONTCOURT,
    &k_STATPICKER__TUNING__STAT_FACTORS__POINT_DISTRIBUTION_STARTERS_BENCH,
    &k_STATPICKER__TUNING__STAT_FACTORS__REBOUND_DISTRIBUTION_BACKCOURT_FRONTCOURT,
    &k_STATPICKER__TUNING__STAT_FACTORS__SHOOTING_TYPE_BY_TEAM_3PT_2PT,
    &k_STATPICKER__TUNING__STAT_FACTORS__SHOTS_BY_LOCATION_GROUP_CHART,
    &k_STATPICKER__TUNING__STAT_FACTORS__SHOT_CHART,
    &k_STATPICKER__TUNING__STAT_FACTORS__SHOT_DEFENSE_LEVELS,
    &k_STATPICKER__TUNING__STAT_FACTORS__STAT_PROGRESSION,
    &k_STATPICKER__TUNING__STAT_FACTORS__STEALS_VS_FOULS,
    &k_STATPICKER__TUNING__STAT_FACTORS__STEALS_VS_TURNOVERS,
    &k_STATPICKER__TUNING__STAT_FACTORS__TWO_STATS_TWO_TIMEFRAMES,
    &k_STATPICKER__TUNING,
    &k_TAKEOVER_EVENT_MULTIPLIER_TUNING,
    &k_TAKEOVER_TUNING__CONSUMPTION_PARAMS,
    &k_TAKEOVER_TUNING__SHOT_EFFECT_MODIFIERS,
    &k_TEAMMATE_RATING_TUNING__ALLOW_MAN_TO_SCORE,
    &k_TEAMMATE_RATING_TUNING__BAD_BLOCK_ATTEMPT,
    &k_TEAMMATE_RATING_TUNING__BAD_TAKE_CHARGE_ATTEMPT,
    &k_TEAMMATE_RATING_TUNING__BAD_TRANSITION_DEF,
    &k_TEAMMATE_RATING_TUNING__BAD_TRANSITION_OFF,
    &k_TEAMMATE_RATING_TUNING__BLOCK_SHOT,
    &k_TEAMMATE_RATING_TUNING__CALL_FOR_PASS,
    &k_TEAMMATE_RATING_TUNING__DOUBLE_MOVE,
    &k_TEAMMATE_RATING_TUNING__DOUBLE_TEAM,
    &k_TEAMMATE_RATING_TUNING__FORCED_TURNOVER,
    &k_TEAMMATE_RATING_TUNING__GOOD_BALL_MOVEMENT,
    &k_TEAMMATE_RATING_TUNING__GOOD_TEAM_DEFENSE,
    &k_TEAMMATE_RATING_TUNING__HOLD_BALL,
    &k_TEAMMATE_RATING_TUNING__MISSED_TOO_MANY_SHOTS,
    &k_TEAMMATE_RATING_TUNING__MULTIPLE_DEFENSIVE_STOPS,
    &k_TEAMMATE_RATING_TUNING__POSITIONING,
    &k_TEAMMATE_RATING_TUNING__PUMP_FAKE_FOUL,
    &k_TEAMMATE_RATING_TUNING__REBOUND,
    &k_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLE__ENTRY,
    &k_TEAMMATE_RATING_TUNING__SCORE_ADJUSTMENT_TABLE,
    &k_TEAMMATE_RATING_TUNING__SCORE_OFF_SCREEN,
    &k_TEAMMATE_RATING_TUNING__SCREEN,
    &k_TEAMMATE_RATING_TUNING__SECOND_CHANCE_POINTS,
    &k_TEAMMATE_RATING_TUNING__SHOT_CHANCE_TUNING,
    &k_TEAMMATE_RATING_TUNING__SPACING,
    &k_TEAMMATE_RATING_TUNING__TRANSITION_DEF,
    &k_TIGHTER_HANDLING_TUNING,
    &k_AI_TUNE_LERP2,
    &k_AI_TUNE_LERP3,
    &k_AI_TUNE_LERP4,
    &k_AI_TUNE_LERP5,
    &k_AI_TUNE_LERP6,
    &k_AI_TUNE_UNIFORM_LERP5,
    &k_AI_TUNE_ATTR_LERP,
    &k_AI_TUNE_3D_INTERPOLATION_2X2Y,
    &k_AI_TUNE_3D_INTERPOLATION_2X3Y,
    &k_AI_TUNE_3D_INTERPOLATION_2X4Y,
    &k_AI_TUNE_3D_INTERPOLATION_3X2Y,
    &k_AI_TUNE_3D_INTERPOLATION_3X3Y,
    &k_AI_TUNE_3D_INTERPOLATION_3X4Y,
    &k_AI_TUNE_3D_INTERPOLATION_4X3Y,
    &k_AI_TUNE_3D_INTERPOLATION_4X4Y,
    &k_AI_TUNE_3D_INTERPOLATION_5X3Y,
    &k_AI_TUNE_3D_INTERPOLATION_5X4Y,
    &k_AI_TUNE_BADGE_BONUS_TIERED,
    &k_AI_TUNING,
    &k_AI_BODYUP_TUNING,
    &k_AI_DEFENSE_TUNING,
    &k_AI_DRIBBLER_TUNING,
    &k_AI_EMERGENCY_TUNING,
    &k_AI_FREETHROW_TUNING,
    &k_AI_INJURY_TUNING,
    &k_AI_OFFBALLCONTACT_TUNING,
    &k_AI_OFFBALLISO_TUNING,
    &k_AI_PLAYER_TUNING__GAME_DATA,
    &k_AI_PLAYER_TUNING,
    &k_AI_POST_TUNING__AUTOPOST_TUNING,
    &k_AI_POST_TUNING__POST2P_TUNING,
    &k_AI_POST_TUNING__POSTENTRY_TUNING,
    &k_AI_POST_TUNING,
    &k_AI_SCREEN_TUNING,
    &k_AI_SHOT_TUNING,
    &k_AI_SKILLBOOST_TUNING,
    &k_AI_STEALPASS_TUNING,
    &k_AI_STEAL_TUNING,
    &k_BADGE_TUNING__BALL_HANDLING_BADGES,
    &k_BADGE_TUNING__DEFENSIVE_BADGES,
    &k_BADGE_TUNING__DUNK_AND_LAYUP_BADGES,
    &k_BADGE_TUNING__PASSING_BADGES,
    &k_BADGE_TUNING__PERSONALITY_BADGES,
    &k_BADGE_TUNING__POST_BADGES,
    &k_BADGE_TUNING__SHOOTING_BADGES,
    &k_BADGE_TUNING,
    &k_DEFENSE_HELP_TUNING,
    &k_PASS_ACCURACY_TUNING,
    &k_ROTATION_TUNING,
    &k_STATPICKER__TUNING__STAT_FACTORS,
    &k_TAKEOVER_TUNING,
    &k_TEAMMATE_RATING_TUNING__GOOD_PASS,
    &k_TEAMMATE_RATING_TUNING__LEAVE_ASSIGNMENT,
    &k_TEAMMATE_RATING_TUNING,
    &k_AI_PLAYER_TUNING__BRISKOL_PRODUCT_EFFECTS,
};

}  // namespace

void GameAi_RegisterTuningTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
