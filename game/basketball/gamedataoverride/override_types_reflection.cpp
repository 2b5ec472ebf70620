// Reflection registrations of the game-data override record and settings enumerations: names, layouts and enumerators
// that the registry, the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout
// are checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_GAMEDATA_VARIABLE_FLAGSMembers[] = {
    Member("AllowInGameModification", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("Source", "GAMEDATA_SETTING_VALUE_SOURCE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 1)),
    Member("TypeSelection", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_VARIABLE_FLAGS = Type(
    "GAMEDATA_VARIABLE_FLAGS\0"
    "AllowInGameModification\0"
    "Source\0"
    "TypeSelection\0",
    4, 4, C, k_GAMEDATA_VARIABLE_FLAGSMembers);

R::ARRAY kA_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT_0[] = {Dim(201, "GAMEDATA_OVERRIDE_SETTINGS_FILE")};
R::MEMBER k_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOTMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("Settings", "PACKED_GAMEDATA_OVERRIDE_SETTING", 8, 14388, R::STRUCT, PUBLIC | ALIGN(2),
           kA_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT = Type(
    "PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT\0"
    "Settings\0",
    2892000, 8, C | P | D | H, k_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOTMembers);

R::MEMBER k_PACKED_GAMEDATA_OVERRIDE_SETTINGMembers[] = {
    Member("SettingID", "GAMEDATA_OVERRIDE_SETTINGS_FILE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReadableFlags", "GAMEDATA_VARIABLE_FLAGS", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReadableStrValue", "string_crc", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReadableRawValue", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WritableFlags", "GAMEDATA_VARIABLE_FLAGS", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WritableStrValue", "string_crc", 20, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WritableRawValue", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ViredureAnimationsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 28, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ViredureAnimationsEnabledStrValue", "string_crc", 32, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ViredureAnimationsEnabledRawValue", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CoachModeFlags", "GAMEDATA_VARIABLE_FLAGS", 40, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachModeStrValue", "string_crc", 44, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachModeRawValue", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UsingHalvesFlags", "GAMEDATA_VARIABLE_FLAGS", 52, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UsingHalvesStrValue", "string_crc", 56, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UsingHalvesRawValue", "bool32", 60, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SixFreeThrowReboundersFlags", "GAMEDATA_VARIABLE_FLAGS", 64, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SixFreeThrowReboundersStrValue", "string_crc", 68, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SixFreeThrowReboundersRawValue", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WomenOnlyMultiActorFreeThrowReactionsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 76, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("WomenOnlyMultiActorFreeThrowReactionsEnabledStrValue", "string_crc", 80, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WomenOnlyMultiActorFreeThrowReactionsEnabledRawValue", "bool32", 84, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LateGameForceChangePlaySettingsFlags", "GAMEDATA_VARIABLE_FLAGS", 88, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LateGameForceChangePlaySettingsStrValue", "string_crc", 92, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LateGameForceChangePlaySettingsRawValue", "bool32", 96, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkDunkShowoffAnimationsFlags", "GAMEDATA_VARIABLE_FLAGS", 100, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkDunkShowoffAnimationsStrValue", "string_crc", 104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkDunkShowoffAnimationsRawValue", "bool32", 108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ZOLTUTipsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ZOLTUTipsEnabledStrValue", "string_crc", 116, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ZOLTUTipsEnabledRawValue", "bool32", 120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoPostDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 124, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoPostDisabledStrValue", "string_crc", 128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoPostDisabledRawValue", "bool32", 132, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BadgesDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 136, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BadgesDisabledStrValue", "string_crc", 140, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BadgesDisabledRawValue", "bool32", 144, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HighlyVariableShotModifiersEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 148, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HighlyVariableShotModifiersEnabledStrValue", "string_crc", 152, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HighlyVariableShotModifiersEnabledRawValue", "bool32", 156, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotFatigueMultiplierEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 160, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotFatigueMultiplierEnabledStrValue", "string_crc", 164, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotFatigueMultiplierEnabledRawValue", "bool32", 168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MovingShotMultiplierEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 172, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MovingShotMultiplierEnabledStrValue", "string_crc", 176, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MovingShotMultiplierEnabledRawValue", "bool32", 180, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableInGameDribblerFlags", "GAMEDATA_VARIABLE_FLAGS", 184, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableInGameDribblerStrValue", "string_crc", 188, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableInGameDribblerRawValue", "bool32", 192, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkBodyupsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkBodyupsEnabledStrValue", "string_crc", 200, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkBodyupsEnabledRawValue", "bool32", 204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkIsoMovesEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 208, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkIsoMovesEnabledStrValue", "string_crc", 212, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkIsoMovesEnabledRawValue", "bool32", 216, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkScreenResolutionsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 220, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkScreenResolutionsEnabledStrValue", "string_crc", 224, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkScreenResolutionsEnabledRawValue", "bool32", 228, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SignatureFlopsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SignatureFlopsEnabledStrValue", "string_crc", 236, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SignatureFlopsEnabledRawValue", "bool32", 240, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MinimalEndGameBehaviorsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 244, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MinimalEndGameBehaviorsEnabledStrValue", "string_crc", 248, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MinimalEndGameBehaviorsEnabledRawValue", "bool32", 252, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameEndOnTieAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 256, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameEndOnTieAllowedStrValue", "string_crc", 260, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameEndOnTieAllowedRawValue", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoPickupsInNonEndGameStatesAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 268, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("AutoPickupsInNonEndGameStatesAllowedStrValue", "string_crc", 272, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoPickupsInNonEndGameStatesAllowedRawValue", "bool32", 276, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableAutoPickupsFlags", "GAMEDATA_VARIABLE_FLAGS", 280, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableAutoPickupsStrValue", "string_crc", 284, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableAutoPickupsRawValue", "bool32", 288, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PassesToOutOfBoundsPlayersAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PassesToOutOfBoundsPlayersAllowedStrValue", "string_crc", 296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PassesToOutOfBoundsPlayersAllowedRawValue", "bool32", 300, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("VisualCuesEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("VisualCuesEnabledStrValue", "string_crc", 308, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("VisualCuesEnabledRawValue", "bool32", 312, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallHotspottingAndCollisionRestrictedFlags", "GAMEDATA_VARIABLE_FLAGS", 316, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("BallHotspottingAndCollisionRestrictedStrValue", "string_crc", 320, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallHotspottingAndCollisionRestrictedRawValue", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MotionStickGesturesDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 328, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MotionStickGesturesDisabledStrValue", "string_crc", 332, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MotionStickGesturesDisabledRawValue", "bool32", 336, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseDunkShowOffGestureConfigEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseDunkShowOffGestureConfigEnabledStrValue", "string_crc", 344, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseDunkShowOffGestureConfigEnabledRawValue", "bool32", 348, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameBallForReplaysFlags", "GAMEDATA_VARIABLE_FLAGS", 352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameBallForReplaysStrValue", "string_crc", 356, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameBallForReplaysRawValue", "bool32", 360, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TreatReachingFoulsAsOnlineCheatEventsFlags", "GAMEDATA_VARIABLE_FLAGS", 364, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("TreatReachingFoulsAsOnlineCheatEventsStrValue", "string_crc", 368, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TreatReachingFoulsAsOnlineCheatEventsRawValue", "bool32", 372, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowForcedAutoWarpsFlags", "GAMEDATA_VARIABLE_FLAGS", 376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowForcedAutoWarpsStrValue", "string_crc", 380, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowForcedAutoWarpsRawValue", "bool32", 384, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowBenchOneShotsFlags", "GAMEDATA_VARIABLE_FLAGS", 388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowBenchOneShotsStrValue", "string_crc", 392, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowBenchOneShotsRawValue", "bool32", 396, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("POESystemEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 400, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("POESystemEnabledStrValue", "string_crc", 404, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("POESystemEnabledRawValue", "bool32", 408, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HuddlesAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 412, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HuddlesAllowedStrValue", "string_crc", 416, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HuddlesAllowedRawValue", "bool32", 420, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AvoidChecksOnGameBallFlags", "GAMEDATA_VARIABLE_FLAGS", 424, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AvoidChecksOnGameBallStrValue", "string_crc", 428, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AvoidChecksOnGameBallRawValue", "bool32", 432, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SlideIntoSeatForBenchOneShotsFlags", "GAMEDATA_VARIABLE_FLAGS", 436, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SlideIntoSeatForBenchOneShotsStrValue", "string_crc", 440, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SlideIntoSeatForBenchOneShotsRawValue", "bool32", 444, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DunkContestControlsActiveFlags", "GAMEDATA_VARIABLE_FLAGS", 448, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DunkContestControlsActiveStrValue", "string_crc", 452, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DunkContestControlsActiveRawValue", "bool32", 456, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LayupStripDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 460, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LayupStripDisabledStrValue", "string_crc", 464, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LayupStripDisabledRawValue", "bool32", 468, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExtraThreePointLineAugmentationFlags", "GAMEDATA_VARIABLE_FLAGS", 472, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExtraThreePointLineAugmentationStrValue", "string_crc", 476, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExtraThreePointLineAugmentationRawValue", "bool32", 480, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ForceShooterBehindThreePointLineFlags", "GAMEDATA_VARIABLE_FLAGS", 484, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ForceShooterBehindThreePointLineStrValue", "string_crc", 488, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ForceShooterBehindThreePointLineRawValue", "bool32", 492, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheckForPropCollisionDuringPickupsFlags", "GAMEDATA_VARIABLE_FLAGS", 496, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheckForPropCollisionDuringPickupsStrValue", "string_crc", 500, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheckForPropCollisionDuringPickupsRawValue", "bool32", 504, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreBallShotDataSetupOnPassesFlags", "GAMEDATA_VARIABLE_FLAGS", 508, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreBallShotDataSetupOnPassesStrValue", "string_crc", 512, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreBallShotDataSetupOnPassesRawValue", "bool32", 516, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RunLookBusyForAllTeamsOnNoBehaviorFlags", "GAMEDATA_VARIABLE_FLAGS", 520, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RunLookBusyForAllTeamsOnNoBehaviorStrValue", "string_crc", 524, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RunLookBusyForAllTeamsOnNoBehaviorRawValue", "bool32", 528, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CollisionMoveInvalidFlags", "GAMEDATA_VARIABLE_FLAGS", 532, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CollisionMoveInvalidStrValue", "string_crc", 536, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CollisionMoveInvalidRawValue", "bool32", 540, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreLocatorLimitsFlags", "GAMEDATA_VARIABLE_FLAGS", 544, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreLocatorLimitsStrValue", "string_crc", 548, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreLocatorLimitsRawValue", "bool32", 552, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowPlayEditorLoadedPlaysFlags", "GAMEDATA_VARIABLE_FLAGS", 556, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowPlayEditorLoadedPlaysStrValue", "string_crc", 560, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowPlayEditorLoadedPlaysRawValue", "bool32", 564, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ValidForDebugStatChecksFlags", "GAMEDATA_VARIABLE_FLAGS", 568, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ValidForDebugStatChecksStrValue", "string_crc", 572, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ValidForDebugStatChecksRawValue", "bool32", 576, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ValidForDebugAnimLimitFlags", "GAMEDATA_VARIABLE_FLAGS", 580, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ValidForDebugAnimLimitStrValue", "string_crc", 584, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ValidForDebugAnimLimitRawValue", "bool32", 588, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ValidForDebugPickupAndReboundTestingFlags", "GAMEDATA_VARIABLE_FLAGS", 592, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("ValidForDebugPickupAndReboundTestingStrValue", "string_crc", 596, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ValidForDebugPickupAndReboundTestingRawValue", "bool32", 600, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ValidForDebugBenchPlayerOnCourtCheckFlags", "GAMEDATA_VARIABLE_FLAGS", 604, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("ValidForDebugBenchPlayerOnCourtCheckStrValue", "string_crc", 608, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ValidForDebugBenchPlayerOnCourtCheckRawValue", "bool32", 612, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreDebugBenchSeatCheckFlags", "GAMEDATA_VARIABLE_FLAGS", 616, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreDebugBenchSeatCheckStrValue", "string_crc", 620, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreDebugBenchSeatCheckRawValue", "bool32", 624, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreDebugMissingPOECheckFlags", "GAMEDATA_VARIABLE_FLAGS", 628, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreDebugMissingPOECheckStrValue", "string_crc", 632, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreDebugMissingPOECheckRawValue", "bool32", 636, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreDebugClockRunningInPlayCheckFlags", "GAMEDATA_VARIABLE_FLAGS", 640, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreDebugClockRunningInPlayCheckStrValue", "string_crc", 644, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreDebugClockRunningInPlayCheckRawValue", "bool32", 648, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PersistentPostBehaviorsForTestingFlags", "GAMEDATA_VARIABLE_FLAGS", 652, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PersistentPostBehaviorsForTestingStrValue", "string_crc", 656, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PersistentPostBehaviorsForTestingRawValue", "bool32", 660, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreDebugTakeoverFlagCheckFlags", "GAMEDATA_VARIABLE_FLAGS", 664, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreDebugTakeoverFlagCheckStrValue", "string_crc", 668, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreDebugTakeoverFlagCheckRawValue", "bool32", 672, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreDebugFreeThrowStartEventCheckFlags", "GAMEDATA_VARIABLE_FLAGS", 676, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreDebugFreeThrowStartEventCheckStrValue", "string_crc", 680, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreDebugFreeThrowStartEventCheckRawValue", "bool32", 684, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableBenchPlayerDrawFlags", "GAMEDATA_VARIABLE_FLAGS", 688, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableBenchPlayerDrawStrValue", "string_crc", 692, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableBenchPlayerDrawRawValue", "bool32", 696, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableTriggerPickupOnClosestHumanToBallFlags", "GAMEDATA_VARIABLE_FLAGS", 700, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("DisableTriggerPickupOnClosestHumanToBallStrValue", "string_crc", 704, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableTriggerPickupOnClosestHumanToBallRawValue", "bool32", 708, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PracticeModuleEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 712, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PracticeModuleEnabledStrValue", "string_crc", 716, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PracticeModuleEnabledRawValue", "bool32", 720, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StadiumPlayoffDecorationAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 724, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StadiumPlayoffDecorationAllowedStrValue", "string_crc", 728, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StadiumPlayoffDecorationAllowedRawValue", "bool32", 732, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlinePresentationFlags", "GAMEDATA_VARIABLE_FLAGS", 736, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlinePresentationStrValue", "string_crc", 740, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlinePresentationRawValue", "bool32", 744, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowFreeThrowHelpFlags", "GAMEDATA_VARIABLE_FLAGS", 748, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowFreeThrowHelpStrValue", "string_crc", 752, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowFreeThrowHelpRawValue", "bool32", 756, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineTeamUpFlags", "GAMEDATA_VARIABLE_FLAGS", 760, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineTeamUpStrValue", "string_crc", 764, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineTeamUpRawValue", "bool32", 768, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineStreetFlags", "GAMEDATA_VARIABLE_FLAGS", 772, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineStreetStrValue", "string_crc", 776, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineStreetRawValue", "bool32", 780, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineTeamUpPlayCallingFlags", "GAMEDATA_VARIABLE_FLAGS", 784, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineTeamUpPlayCallingStrValue", "string_crc", 788, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineTeamUpPlayCallingRawValue", "bool32", 792, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ClearLineFlags", "GAMEDATA_VARIABLE_FLAGS", 796, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ClearLineStrValue", "string_crc", 800, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ClearLineRawValue", "bool32", 804, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineVersusFlags", "GAMEDATA_VARIABLE_FLAGS", 808, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineVersusStrValue", "string_crc", 812, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineVersusRawValue", "bool32", 816, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheerLeadersDuringPlayFlags", "GAMEDATA_VARIABLE_FLAGS", 820, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheerLeadersDuringPlayStrValue", "string_crc", 824, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheerLeadersDuringPlayRawValue", "bool32", 828, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AlwaysUseCameraFocusLocationForSFXFlags", "GAMEDATA_VARIABLE_FLAGS", 832, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlwaysUseCameraFocusLocationForSFXStrValue", "string_crc", 836, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlwaysUseCameraFocusLocationForSFXRawValue", "bool32", 840, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WarpAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 844, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WarpAllowedStrValue", "string_crc", 848, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WarpAllowedRawValue", "bool32", 852, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SignaturePlayerIntrosAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SignaturePlayerIntrosAllowedStrValue", "string_crc", 860, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SignaturePlayerIntrosAllowedRawValue", "bool32", 864, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CallVirtualDirectorOnPauseAndUnpauseFlags", "GAMEDATA_VARIABLE_FLAGS", 868, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("CallVirtualDirectorOnPauseAndUnpauseStrValue", "string_crc", 872, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CallVirtualDirectorOnPauseAndUnpauseRawValue", "bool32", 876, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsClassicZOLTFlags", "GAMEDATA_VARIABLE_FLAGS", 880, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsClassicZOLTStrValue", "string_crc", 884, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsClassicZOLTRawValue", "bool32", 888, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseMarlowFluGameHuddleAnimationsFlags", "GAMEDATA_VARIABLE_FLAGS", 892, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseMarlowFluGameHuddleAnimationsStrValue", "string_crc", 896, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseMarlowFluGameHuddleAnimationsRawValue", "bool32", 900, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScorebugTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 904, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScorebugTypeStrValue", "string_crc", 908, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScorebugTypeRawValue", "GAMEDATA_SCOREBUG_TYPE", 912, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RefereeUniformTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 916, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RefereeUniformTypeStrValue", "string_crc", 920, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RefereeUniformTypeRawValue", "GAMEDATA_REFEREE_UNIFORM_TYPE", 924, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CoachsClipboardTimeoutAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 928, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachsClipboardTimeoutAllowedStrValue", "string_crc", 932, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachsClipboardTimeoutAllowedRawValue", "bool32", 936, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCT_SubstitutionPageFlags", "GAMEDATA_VARIABLE_FLAGS", 940, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_SubstitutionPageStrValue", "string_crc", 944, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_SubstitutionPageRawValue", "bool32", 948, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCT_SetsPageFlags", "GAMEDATA_VARIABLE_FLAGS", 952, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_SetsPageStrValue", "string_crc", 956, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_SetsPageRawValue", "bool32", 960, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCT_OffenseFocusPageFlags", "GAMEDATA_VARIABLE_FLAGS", 964, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_OffenseFocusPageStrValue", "string_crc", 968, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_OffenseFocusPageRawValue", "bool32", 972, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCT_DefenseFocusPageFlags", "GAMEDATA_VARIABLE_FLAGS", 976, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_DefenseFocusPageStrValue", "string_crc", 980, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_DefenseFocusPageRawValue", "bool32", 984, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCT_DefenseSettingsPageFlags", "GAMEDATA_VARIABLE_FLAGS", 988, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_DefenseSettingsPageStrValue", "string_crc", 992, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_DefenseSettingsPageRawValue", "bool32", 996, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCT_KASHLINCoachCardPageFlags", "GAMEDATA_VARIABLE_FLAGS", 1000, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_KASHLINCoachCardPageStrValue", "string_crc", 1004, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCT_KASHLINCoachCardPageRawValue", "bool32", 1008, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowPregameStandardOpenIsValidFlags", "GAMEDATA_VARIABLE_FLAGS", 1012, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregameStandardOpenIsValidStrValue", "string_crc", 1016, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregameStandardOpenIsValidRawValue", "bool32", 1020, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowPregameNationalAnthemOpenIsValidFlags", "GAMEDATA_VARIABLE_FLAGS", 1024, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("FlowPregameNationalAnthemOpenIsValidStrValue", "string_crc", 1028, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregameNationalAnthemOpenIsValidRawValue", "bool32", 1032, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowPregameGauntleOpenIsValidFlags", "GAMEDATA_VARIABLE_FLAGS", 1036, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregameGauntleOpenIsValidStrValue", "string_crc", 1040, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregameGauntleOpenIsValidRawValue", "bool32", 1044, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowPregameMusicTeaserOpenIsValidFlags", "GAMEDATA_VARIABLE_FLAGS", 1048, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregameMusicTeaserOpenIsValidStrValue", "string_crc", 1052, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregameMusicTeaserOpenIsValidRawValue", "bool32", 1056, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowPregamePlayoffTeaserOpenIsValidFlags", "GAMEDATA_VARIABLE_FLAGS", 1060, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("FlowPregamePlayoffTeaserOpenIsValidStrValue", "string_crc", 1064, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregamePlayoffTeaserOpenIsValidRawValue", "bool32", 1068, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowPregameColdOpenOpenIsValidFlags", "GAMEDATA_VARIABLE_FLAGS", 1072, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregameColdOpenOpenIsValidStrValue", "string_crc", 1076, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregameColdOpenOpenIsValidRawValue", "bool32", 1080, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowPregameRingCeremonyOpenIsValidFlags", "GAMEDATA_VARIABLE_FLAGS", 1084, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregameRingCeremonyOpenIsValidStrValue", "string_crc", 1088, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowPregameRingCeremonyOpenIsValidRawValue", "bool32", 1092, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowHalftimeEras80sIsValidFlags", "GAMEDATA_VARIABLE_FLAGS", 1096, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowHalftimeEras80sIsValidStrValue", "string_crc", 1100, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowHalftimeEras80sIsValidRawValue", "bool32", 1104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowHalftimeEras90sIsValidFlags", "GAMEDATA_VARIABLE_FLAGS", 1108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowHalftimeEras90sIsValidStrValue", "string_crc", 1112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowHalftimeEras90sIsValidRawValue", "bool32", 1116, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowHalftimeEras00sIsValidFlags", "GAMEDATA_VARIABLE_FLAGS", 1120, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowHalftimeEras00sIsValidStrValue", "string_crc", 1124, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowHalftimeEras00sIsValidRawValue", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CoachsClipboardOTFCAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 1132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachsClipboardOTFCAllowedStrValue", "string_crc", 1136, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachsClipboardOTFCAllowedRawValue", "bool32", 1140, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFCameraFlags", "GAMEDATA_VARIABLE_FLAGS", 1144, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFCameraStrValue", "string_crc", 1148, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFCameraRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1152, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFQuickPlaysFlags", "GAMEDATA_VARIABLE_FLAGS", 1156, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFQuickPlaysStrValue", "string_crc", 1160, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFQuickPlaysRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1164, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFDefensiveSetsFlags", "GAMEDATA_VARIABLE_FLAGS", 1168, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFDefensiveSetsStrValue", "string_crc", 1172, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFDefensiveSetsRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1176, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFOffenseStrategyFlags", "GAMEDATA_VARIABLE_FLAGS", 1180, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFOffenseStrategyStrValue", "string_crc", 1184, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFOffenseStrategyRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1188, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFOffenseActionsFlags", "GAMEDATA_VARIABLE_FLAGS", 1192, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFOffenseActionsStrValue", "string_crc", 1196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFOffenseActionsRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1200, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFDefensivePOEFlags", "GAMEDATA_VARIABLE_FLAGS", 1204, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFDefensivePOEStrValue", "string_crc", 1208, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFDefensivePOERawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1212, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFOffenseRootFlags", "GAMEDATA_VARIABLE_FLAGS", 1216, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFOffenseRootStrValue", "string_crc", 1220, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFOffenseRootRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1224, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFOffensivePOEFlags", "GAMEDATA_VARIABLE_FLAGS", 1228, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFOffensivePOEStrValue", "string_crc", 1232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFOffensivePOERawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1236, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFSubstitutionsFlags", "GAMEDATA_VARIABLE_FLAGS", 1240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFSubstitutionsStrValue", "string_crc", 1244, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFSubstitutionsRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1248, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFSingleSubstitutionsFlags", "GAMEDATA_VARIABLE_FLAGS", 1252, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFSingleSubstitutionsStrValue", "string_crc", 1256, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFSingleSubstitutionsRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1260, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFDefensivePlaysFlags", "GAMEDATA_VARIABLE_FLAGS", 1264, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFDefensivePlaysStrValue", "string_crc", 1268, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFDefensivePlaysRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1272, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFFocusOnFlags", "GAMEDATA_VARIABLE_FLAGS", 1276, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFFocusOnStrValue", "string_crc", 1280, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFFocusOnRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1284, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFMatchupsFlags", "GAMEDATA_VARIABLE_FLAGS", 1288, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFMatchupsStrValue", "string_crc", 1292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFMatchupsRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1296, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CCOTFPracticePlaysFlags", "GAMEDATA_VARIABLE_FLAGS", 1300, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFPracticePlaysStrValue", "string_crc", 1304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CCOTFPracticePlaysRawValue", "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION", 1308, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisablePauseMenuFlags", "GAMEDATA_VARIABLE_FLAGS", 1312, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisablePauseMenuStrValue", "string_crc", 1316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisablePauseMenuRawValue", "bool32", 1320, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShowTeamUpGameStatsFlags", "GAMEDATA_VARIABLE_FLAGS", 1324, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShowTeamUpGameStatsStrValue", "string_crc", 1328, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShowTeamUpGameStatsRawValue", "bool32", 1332, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableControllerRemovalFlags", "GAMEDATA_VARIABLE_FLAGS", 1336, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableControllerRemovalStrValue", "string_crc", 1340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableControllerRemovalRawValue", "bool32", 1344, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseOnlineQuitFlags", "GAMEDATA_VARIABLE_FLAGS", 1348, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseOnlineQuitStrValue", "string_crc", 1352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseOnlineQuitRawValue", "bool32", 1356, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StudioShowPreGameFlags", "GAMEDATA_VARIABLE_FLAGS", 1360, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StudioShowPreGameStrValue", "string_crc", 1364, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StudioShowPreGameRawValue", "bool32", 1368, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StudioShowHalfTimeFlags", "GAMEDATA_VARIABLE_FLAGS", 1372, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StudioShowHalfTimeStrValue", "string_crc", 1376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StudioShowHalfTimeRawValue", "bool32", 1380, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StudioShowEndOfGameFlags", "GAMEDATA_VARIABLE_FLAGS", 1384, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StudioShowEndOfGameStrValue", "string_crc", 1388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StudioShowEndOfGameRawValue", "bool32", 1392, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OverlayPackageFlags", "GAMEDATA_VARIABLE_FLAGS", 1396, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OverlayPackageStrValue", "string_crc", 1400, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OverlayPackageRawValue", "string_crc", 1404, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlternateThemedOverlaysFlags", "GAMEDATA_VARIABLE_FLAGS", 1408, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlternateThemedOverlaysStrValue", "string_crc", 1412, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlternateThemedOverlaysRawValue", "string_crc", 1416, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DecibelMeterOverlayAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 1420, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DecibelMeterOverlayAllowedStrValue", "string_crc", 1424, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DecibelMeterOverlayAllowedRawValue", "bool32", 1428, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HackToTurnOffFoulsAfterCapEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 1432, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HackToTurnOffFoulsAfterCapEnabledStrValue", "string_crc", 1436, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HackToTurnOffFoulsAfterCapEnabledRawValue", "bool32", 1440, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HackFoulCapToTurnOffFoulsFlags", "GAMEDATA_VARIABLE_FLAGS", 1444, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HackFoulCapToTurnOffFoulsStrValue", "string_crc", 1448, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HackFoulCapToTurnOffFoulsRawValue", "int", 1452, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BoxoutFoulsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 1456, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BoxoutFoulsEnabledStrValue", "string_crc", 1460, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BoxoutFoulsEnabledRawValue", "bool32", 1464, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotClockResetsWhenBallHitsBackboardFlags", "GAMEDATA_VARIABLE_FLAGS", 1468, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("ShotClockResetsWhenBallHitsBackboardStrValue", "string_crc", 1472, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotClockResetsWhenBallHitsBackboardRawValue", "bool32", 1476, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnCourtShotClockDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 1480, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnCourtShotClockDisabledStrValue", "string_crc", 1484, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnCourtShotClockDisabledRawValue", "bool32", 1488, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamTakeoverEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 1492, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamTakeoverEnabledStrValue", "string_crc", 1496, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamTakeoverEnabledRawValue", "bool32", 1500, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CommunityBucketTakeoverEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 1504, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CommunityBucketTakeoverEnabledStrValue", "string_crc", 1508, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CommunityBucketTakeoverEnabledRawValue", "bool32", 1512, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ArenaEntertainmentBlimpFlags", "GAMEDATA_VARIABLE_FLAGS", 1516, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ArenaEntertainmentBlimpStrValue", "string_crc", 1520, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ArenaEntertainmentBlimpRawValue", "bool32", 1524, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeaserPlayoffTeasersAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 1528, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeaserPlayoffTeasersAllowedStrValue", "string_crc", 1532, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeaserPlayoffTeasersAllowedRawValue", "bool32", 1536, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StadiumFXAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 1540, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StadiumFXAllowedStrValue", "string_crc", 1544, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StadiumFXAllowedRawValue", "bool32", 1548, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CrowdFreethrowThunderstickPocketAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 1552, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("CrowdFreethrowThunderstickPocketAllowedStrValue", "string_crc", 1556, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdFreethrowThunderstickPocketAllowedRawValue", "bool32", 1560, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CrowdCellphonePocketAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 1564, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdCellphonePocketAllowedStrValue", "string_crc", 1568, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdCellphonePocketAllowedRawValue", "bool32", 1572, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AnalyticOverlaysAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 1576, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AnalyticOverlaysAllowedStrValue", "string_crc", 1580, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AnalyticOverlaysAllowedRawValue", "bool32", 1584, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MarlowEraTvFiltersFlags", "GAMEDATA_VARIABLE_FLAGS", 1588, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MarlowEraTvFiltersStrValue", "string_crc", 1592, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MarlowEraTvFiltersRawValue", "string_crc", 1596, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameSpeedFlags", "GAMEDATA_VARIABLE_FLAGS", 1600, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameSpeedStrValue", "string_crc", 1604, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameSpeedRawValue", "float", 1608, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlayerSpeedFlags", "GAMEDATA_VARIABLE_FLAGS", 1612, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerSpeedStrValue", "string_crc", 1616, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerSpeedRawValue", "float", 1620, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentLeagueIDFlags", "GAMEDATA_VARIABLE_FLAGS", 1624, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CurrentLeagueIDStrValue", "string_crc", 1628, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CurrentLeagueIDRawValue", "uint", 1632, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentLeagueGameIDFlags", "GAMEDATA_VARIABLE_FLAGS", 1636, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CurrentLeagueGameIDStrValue", "string_crc", 1640, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CurrentLeagueGameIDRawValue", "uint", 1644, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsEnteredGameFromQlxTodayMapFlags", "GAMEDATA_VARIABLE_FLAGS", 1648, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsEnteredGameFromQlxTodayMapStrValue", "string_crc", 1652, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsEnteredGameFromQlxTodayMapRawValue", "bool32", 1656, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ActionReplaysFlags", "GAMEDATA_VARIABLE_FLAGS", 1660, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ActionReplaysStrValue", "string_crc", 1664, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ActionReplaysRawValue", "ACTIONREPLAYS", 1668, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("VibrationFlags", "GAMEDATA_VARIABLE_FLAGS", 1672, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("VibrationStrValue", "string_crc", 1676, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("VibrationRawValue", "bool32", 1680, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerTextFlags", "GAMEDATA_VARIABLE_FLAGS", 1684, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTextStrValue", "string_crc", 1688, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTextRawValue", "GLOBALDATA_PLAYERTEXT", 1692, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScreenModeFlags", "GAMEDATA_VARIABLE_FLAGS", 1696, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScreenModeStrValue", "string_crc", 1700, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScreenModeRawValue", "GLOBALDATA_SCREEN_MODE", 1704, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTickerFlags", "GAMEDATA_VARIABLE_FLAGS", 1708, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTickerStrValue", "string_crc", 1712, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTickerRawValue", "bool32", 1716, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlinePopupTimeoutFlags", "GAMEDATA_VARIABLE_FLAGS", 1720, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlinePopupTimeoutStrValue", "string_crc", 1724, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlinePopupTimeoutRawValue", "GLOBALDATA_POPUP_TIMEOUT", 1728, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineTimerRotationFlags", "GAMEDATA_VARIABLE_FLAGS", 1732, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineTimerRotationStrValue", "string_crc", 1736, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineTimerRotationRawValue", "GLOBALDATA_ONLINE_TIMER_ROTATION", 1740, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AcceptedFaceCaptureEULAFlags", "GAMEDATA_VARIABLE_FLAGS", 1744, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AcceptedFaceCaptureEULAStrValue", "string_crc", 1748, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AcceptedFaceCaptureEULARawValue", "bool32", 1752, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserChoseLanguageFlags", "GAMEDATA_VARIABLE_FLAGS", 1756, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserChoseLanguageStrValue", "string_crc", 1760, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserChoseLanguageRawValue", "bool32", 1764, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FrontendTickerEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 1768, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FrontendTickerEnabledStrValue", "string_crc", 1772, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FrontendTickerEnabledRawValue", "bool32", 1776, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefaultHelpbarModeFlags", "GAMEDATA_VARIABLE_FLAGS", 1780, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefaultHelpbarModeStrValue", "string_crc", 1784, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefaultHelpbarModeRawValue", "HELPBAR_MODE", 1788, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InGameTickerEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 1792, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InGameTickerEnabledStrValue", "string_crc", 1796, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InGameTickerEnabledRawValue", "bool32", 1800, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("KeyboardTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 1804, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KeyboardTypeStrValue", "string_crc", 1808, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KeyboardTypeRawValue", "GLOBALDATA_KEYBOARD", 1812, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ContentDeliveryVersionFlags", "GAMEDATA_VARIABLE_FLAGS", 1816, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ContentDeliveryVersionStrValue", "string_crc", 1820, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ContentDeliveryVersionRawValue", "int", 1824, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("QuarterLengthFlags", "GAMEDATA_VARIABLE_FLAGS", 1828, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuarterLengthStrValue", "string_crc", 1832, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuarterLengthRawValue", "GLOBALDATA_QUARTERLENGTH", 1836, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeOfDayFlags", "GAMEDATA_VARIABLE_FLAGS", 1840, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TimeOfDayStrValue", "string_crc", 1844, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TimeOfDayRawValue", "GLOBALDATA_TIMEOFDAY", 1848, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NetworkPlayTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 1852, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NetworkPlayTypeStrValue", "string_crc", 1856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NetworkPlayTypeRawValue", "GLOBALDATA_NETWORKPLAY", 1860, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationPossessionFlags", "GAMEDATA_VARIABLE_FLAGS", 1864, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationPossessionStrValue", "string_crc", 1868, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationPossessionRawValue", "GLOBALDATA_SITUATION_POSSESSION", 1872, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationPossessionLocationFlags", "GAMEDATA_VARIABLE_FLAGS", 1876, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationPossessionLocationStrValue", "string_crc", 1880, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationPossessionLocationRawValue", "GLOBALDATA_SITUATION_POSSESSION_LOCATION", 1884, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationHomeTeamScoreFlags", "GAMEDATA_VARIABLE_FLAGS", 1888, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationHomeTeamScoreStrValue", "string_crc", 1892, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationHomeTeamScoreRawValue", "uint", 1896, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationAwayTeamScoreFlags", "GAMEDATA_VARIABLE_FLAGS", 1900, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationAwayTeamScoreStrValue", "string_crc", 1904, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationAwayTeamScoreRawValue", "uint", 1908, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationHomeFullTimeoutsFlags", "GAMEDATA_VARIABLE_FLAGS", 1912, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationHomeFullTimeoutsStrValue", "string_crc", 1916, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationHomeFullTimeoutsRawValue", "uint", 1920, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationAwayFullTimeoutsFlags", "GAMEDATA_VARIABLE_FLAGS", 1924, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationAwayFullTimeoutsStrValue", "string_crc", 1928, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationAwayFullTimeoutsRawValue", "uint", 1932, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationHomeReducedTimeoutsFlags", "GAMEDATA_VARIABLE_FLAGS", 1936, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationHomeReducedTimeoutsStrValue", "string_crc", 1940, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationHomeReducedTimeoutsRawValue", "uint", 1944, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationAwayReducedTimeoutsFlags", "GAMEDATA_VARIABLE_FLAGS", 1948, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationAwayReducedTimeoutsStrValue", "string_crc", 1952, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationAwayReducedTimeoutsRawValue", "uint", 1956, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationHomeFoulsFlags", "GAMEDATA_VARIABLE_FLAGS", 1960, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationHomeFoulsStrValue", "string_crc", 1964, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationHomeFoulsRawValue", "uint", 1968, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationAwayFoulsFlags", "GAMEDATA_VARIABLE_FLAGS", 1972, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationAwayFoulsStrValue", "string_crc", 1976, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationAwayFoulsRawValue", "uint", 1980, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationQuarterFlags", "GAMEDATA_VARIABLE_FLAGS", 1984, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationQuarterStrValue", "string_crc", 1988, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationQuarterRawValue", "uint", 1992, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationTimeRemainingFlags", "GAMEDATA_VARIABLE_FLAGS", 1996, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationTimeRemainingStrValue", "string_crc", 2000, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationTimeRemainingRawValue", "float", 2004, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SituationShotClockTimeRemainingFlags", "GAMEDATA_VARIABLE_FLAGS", 2008, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationShotClockTimeRemainingStrValue", "string_crc", 2012, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationShotClockTimeRemainingRawValue", "float", 2016, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlayersPerTeamOnCourtFlags", "GAMEDATA_VARIABLE_FLAGS", 2020, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayersPerTeamOnCourtStrValue", "string_crc", 2024, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayersPerTeamOnCourtRawValue", "int", 2028, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialAbilitiesFlags", "GAMEDATA_VARIABLE_FLAGS", 2032, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialAbilitiesStrValue", "string_crc", 2036, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialAbilitiesRawValue", "bool32", 2040, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowHelpFlags", "GAMEDATA_VARIABLE_FLAGS", 2044, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeThrowHelpStrValue", "string_crc", 2048, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeThrowHelpRawValue", "bool32", 2052, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreethrowDifficultyFlags", "GAMEDATA_VARIABLE_FLAGS", 2056, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreethrowDifficultyStrValue", "string_crc", 2060, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreethrowDifficultyRawValue", "float", 2064, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ForceUserShotTimingFlags", "GAMEDATA_VARIABLE_FLAGS", 2068, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ForceUserShotTimingStrValue", "string_crc", 2072, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ForceUserShotTimingRawValue", "bool32", 2076, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CourtFocusFlags", "GAMEDATA_VARIABLE_FLAGS", 2080, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CourtFocusStrValue", "string_crc", 2084, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CourtFocusRawValue", "bool32", 2088, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotClockFlags", "GAMEDATA_VARIABLE_FLAGS", 2092, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotClockStrValue", "string_crc", 2096, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotClockRawValue", "bool32", 2100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnCourtShotClockFlags", "GAMEDATA_VARIABLE_FLAGS", 2104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnCourtShotClockStrValue", "string_crc", 2108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnCourtShotClockRawValue", "bool32", 2112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotClockLengthFlags", "GAMEDATA_VARIABLE_FLAGS", 2116, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotClockLengthStrValue", "string_crc", 2120, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotClockLengthRawValue", "int", 2124, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("OutOfBoundsFlags", "GAMEDATA_VARIABLE_FLAGS", 2128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OutOfBoundsStrValue", "string_crc", 2132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OutOfBoundsRawValue", "bool32", 2136, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BackcourtViolationFlags", "GAMEDATA_VARIABLE_FLAGS", 2140, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BackcourtViolationStrValue", "string_crc", 2144, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BackcourtViolationRawValue", "bool32", 2148, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EightSecondsHalfCourtFlags", "GAMEDATA_VARIABLE_FLAGS", 2152, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EightSecondsHalfCourtStrValue", "string_crc", 2156, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EightSecondsHalfCourtRawValue", "bool32", 2160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThreeSecondsInKeyFlags", "GAMEDATA_VARIABLE_FLAGS", 2164, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ThreeSecondsInKeyStrValue", "string_crc", 2168, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ThreeSecondsInKeyRawValue", "bool32", 2172, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveThreeSecondViolationFlags", "GAMEDATA_VARIABLE_FLAGS", 2176, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefensiveThreeSecondViolationStrValue", "string_crc", 2180, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefensiveThreeSecondViolationRawValue", "bool32", 2184, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FiveSecondsBackToBasketFlags", "GAMEDATA_VARIABLE_FLAGS", 2188, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FiveSecondsBackToBasketStrValue", "string_crc", 2192, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FiveSecondsBackToBasketRawValue", "bool32", 2196, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GoaltendingFlags", "GAMEDATA_VARIABLE_FLAGS", 2200, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GoaltendingStrValue", "string_crc", 2204, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GoaltendingRawValue", "bool32", 2208, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TravelingFlags", "GAMEDATA_VARIABLE_FLAGS", 2212, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TravelingStrValue", "string_crc", 2216, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TravelingRawValue", "bool32", 2220, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DoubleDribbleFlags", "GAMEDATA_VARIABLE_FLAGS", 2224, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DoubleDribbleStrValue", "string_crc", 2228, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DoubleDribbleRawValue", "bool32", 2232, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IllegalPickFlags", "GAMEDATA_VARIABLE_FLAGS", 2236, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IllegalPickStrValue", "string_crc", 2240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IllegalPickRawValue", "bool32", 2244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FoulOutFlags", "GAMEDATA_VARIABLE_FLAGS", 2248, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FoulOutStrValue", "string_crc", 2252, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FoulOutRawValue", "GLOBALDATA_FOULOUT", 2256, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OverTheBackRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2260, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OverTheBackRuleStrValue", "string_crc", 2264, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OverTheBackRuleRawValue", "bool32", 2268, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GenericPersonalFoulRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2272, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GenericPersonalFoulRuleStrValue", "string_crc", 2276, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GenericPersonalFoulRuleRawValue", "bool32", 2280, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ChargingRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2284, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ChargingRuleStrValue", "string_crc", 2288, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ChargingRuleRawValue", "bool32", 2292, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffensiveOffballFoulRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffensiveOffballFoulRuleStrValue", "string_crc", 2300, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffensiveOffballFoulRuleRawValue", "bool32", 2304, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveOffballFoulRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2308, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefensiveOffballFoulRuleStrValue", "string_crc", 2312, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefensiveOffballFoulRuleRawValue", "bool32", 2316, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BlockingRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2320, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BlockingRuleStrValue", "string_crc", 2324, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BlockingRuleRawValue", "bool32", 2328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReachingFoulRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2332, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReachingFoulRuleStrValue", "string_crc", 2336, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReachingFoulRuleRawValue", "bool32", 2340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShootingFoulRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2344, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShootingFoulRuleStrValue", "string_crc", 2348, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShootingFoulRuleRawValue", "bool32", 2352, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LooseBallRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2356, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LooseBallRuleStrValue", "string_crc", 2360, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LooseBallRuleRawValue", "bool32", 2364, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IntentionalFoulFlags", "GAMEDATA_VARIABLE_FLAGS", 2368, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IntentionalFoulStrValue", "string_crc", 2372, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IntentionalFoulRawValue", "bool32", 2376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("KickBallFlags", "GAMEDATA_VARIABLE_FLAGS", 2380, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KickBallStrValue", "string_crc", 2384, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KickBallRawValue", "bool32", 2388, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TechnicalFoulRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2392, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TechnicalFoulRuleStrValue", "string_crc", 2396, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TechnicalFoulRuleRawValue", "bool32", 2400, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlagrantFoulRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2404, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlagrantFoulRuleStrValue", "string_crc", 2408, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlagrantFoulRuleRawValue", "bool32", 2412, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TechnicalFoulEjectionRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2416, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TechnicalFoulEjectionRuleStrValue", "string_crc", 2420, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TechnicalFoulEjectionRuleRawValue", "bool32", 2424, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlagrantFoulEjectionRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2428, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlagrantFoulEjectionRuleStrValue", "string_crc", 2432, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlagrantFoulEjectionRuleRawValue", "bool32", 2436, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ChangeEndsAtHalfRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2440, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ChangeEndsAtHalfRuleStrValue", "string_crc", 2444, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ChangeEndsAtHalfRuleRawValue", "bool32", 2448, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ClearPathRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 2452, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ClearPathRuleStrValue", "string_crc", 2456, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ClearPathRuleRawValue", "bool32", 2460, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowAirBallViolationFlags", "GAMEDATA_VARIABLE_FLAGS", 2464, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeThrowAirBallViolationStrValue", "string_crc", 2468, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeThrowAirBallViolationRawValue", "bool32", 2472, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CoachsChallengeEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 2476, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachsChallengeEnabledStrValue", "string_crc", 2480, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachsChallengeEnabledRawValue", "bool32", 2484, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InstantBonusInFinalTwoMinutesFlags", "GAMEDATA_VARIABLE_FLAGS", 2488, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InstantBonusInFinalTwoMinutesStrValue", "string_crc", 2492, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InstantBonusInFinalTwoMinutesRawValue", "bool32", 2496, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoPointsOnReachingFoulInTheBonusFlags", "GAMEDATA_VARIABLE_FLAGS", 2500, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoPointsOnReachingFoulInTheBonusStrValue", "string_crc", 2504, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoPointsOnReachingFoulInTheBonusRawValue", "bool32", 2508, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HandCheckingBodyupsAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 2512, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HandCheckingBodyupsAllowedStrValue", "string_crc", 2516, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HandCheckingBodyupsAllowedRawValue", "bool32", 2520, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BuzzerBeaterReviewFlags", "GAMEDATA_VARIABLE_FLAGS", 2524, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BuzzerBeaterReviewStrValue", "string_crc", 2528, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BuzzerBeaterReviewRawValue", "bool32", 2532, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OfficialsCountFlags", "GAMEDATA_VARIABLE_FLAGS", 2536, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OfficialsCountStrValue", "string_crc", 2540, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OfficialsCountRawValue", "int", 2544, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutsFlags", "GAMEDATA_VARIABLE_FLAGS", 2548, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutsStrValue", "string_crc", 2552, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutsRawValue", "uint", 2556, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutsFlags", "GAMEDATA_VARIABLE_FLAGS", 2560, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutsStrValue", "string_crc", 2564, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutsRawValue", "uint", 2568, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutsAwardedPerHalfFlags", "GAMEDATA_VARIABLE_FLAGS", 2572, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutsAwardedPerHalfStrValue", "string_crc", 2576, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutsAwardedPerHalfRawValue", "uint", 2580, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutsAwardedPerHalfFlags", "GAMEDATA_VARIABLE_FLAGS", 2584, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutsAwardedPerHalfStrValue", "string_crc", 2588, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutsAwardedPerHalfRawValue", "uint", 2592, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_Max2ndHalfFullTimeoutsFlags", "GAMEDATA_VARIABLE_FLAGS", 2596, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_Max2ndHalfFullTimeoutsStrValue", "string_crc", 2600, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_Max2ndHalfFullTimeoutsRawValue", "uint", 2604, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_Max2ndHalfReducedTimeoutsFlags", "GAMEDATA_VARIABLE_FLAGS", 2608, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_Max2ndHalfReducedTimeoutsStrValue", "string_crc", 2612, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_Max2ndHalfReducedTimeoutsRawValue", "uint", 2616, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_EndGameRestrictionFlags", "GAMEDATA_VARIABLE_FLAGS", 2620, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_EndGameRestrictionStrValue", "string_crc", 2624, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_EndGameRestrictionRawValue", "GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTION", 2628, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxTimeoutsInFinalPeriodFlags", "GAMEDATA_VARIABLE_FLAGS", 2632, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxTimeoutsInFinalPeriodStrValue", "string_crc", 2636, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxTimeoutsInFinalPeriodRawValue", "uint", 2640, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutsAwardedPerOTPeriodFlags", "GAMEDATA_VARIABLE_FLAGS", 2644, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutsAwardedPerOTPeriodStrValue", "string_crc", 2648, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutsAwardedPerOTPeriodRawValue", "uint", 2652, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutsAwardedPerOTPeriodFlags", "GAMEDATA_VARIABLE_FLAGS", 2656, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutsAwardedPerOTPeriodStrValue", "string_crc", 2660, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutsAwardedPerOTPeriodRawValue", "uint", 2664, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxOTFullTimeoutsCarryoverFlags", "GAMEDATA_VARIABLE_FLAGS", 2668, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxOTFullTimeoutsCarryoverStrValue", "string_crc", 2672, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxOTFullTimeoutsCarryoverRawValue", "uint", 2676, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxOTReducedTimeoutsCarryoverFlags", "GAMEDATA_VARIABLE_FLAGS", 2680, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxOTReducedTimeoutsCarryoverStrValue", "string_crc", 2684, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_MaxOTReducedTimeoutsCarryoverRawValue", "uint", 2688, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutLengthInSecondsFlags", "GAMEDATA_VARIABLE_FLAGS", 2692, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutLengthInSecondsStrValue", "string_crc", 2696, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_FullTimeoutLengthInSecondsRawValue", "uint", 2700, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutLengthInSecondsFlags", "GAMEDATA_VARIABLE_FLAGS", 2704, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutLengthInSecondsStrValue", "string_crc", 2708, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_ReducedTimeoutLengthInSecondsRawValue", "uint", 2712, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InjuriesFlags", "GAMEDATA_VARIABLE_FLAGS", 2716, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InjuriesStrValue", "string_crc", 2720, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InjuriesRawValue", "bool32", 2724, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HomeAlternateUniformsFlags", "GAMEDATA_VARIABLE_FLAGS", 2728, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HomeAlternateUniformsStrValue", "string_crc", 2732, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HomeAlternateUniformsRawValue", "GLOBALDATA_UNIFORM", 2736, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AwayAlternateUniformsFlags", "GAMEDATA_VARIABLE_FLAGS", 2740, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AwayAlternateUniformsStrValue", "string_crc", 2744, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AwayAlternateUniformsRawValue", "GLOBALDATA_UNIFORM", 2748, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfContestantsFlags", "GAMEDATA_VARIABLE_FLAGS", 2752, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumberOfContestantsStrValue", "string_crc", 2756, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumberOfContestantsRawValue", "int", 2760, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FreeFlyEnableFlags", "GAMEDATA_VARIABLE_FLAGS", 2764, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeFlyEnableStrValue", "string_crc", 2768, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeFlyEnableRawValue", "bool32", 2772, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaylistPanelEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 2776, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaylistPanelEnabledStrValue", "string_crc", 2780, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaylistPanelEnabledRawValue", "bool32", 2784, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LoadingMoviesFlags", "GAMEDATA_VARIABLE_FLAGS", 2788, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LoadingMoviesStrValue", "string_crc", 2792, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LoadingMoviesRawValue", "bool32", 2796, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShowRatingGradesFlags", "GAMEDATA_VARIABLE_FLAGS", 2800, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShowRatingGradesStrValue", "string_crc", 2804, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShowRatingGradesRawValue", "bool32", 2808, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShowRosterPageFlags", "GAMEDATA_VARIABLE_FLAGS", 2812, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShowRosterPageStrValue", "string_crc", 2816, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShowRosterPageRawValue", "GLOBALDATA_ROSTER_PAGE", 2820, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowCameraCutsFlags", "GAMEDATA_VARIABLE_FLAGS", 2824, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeThrowCameraCutsStrValue", "string_crc", 2828, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeThrowCameraCutsRawValue", "GLOBALDATA_FREETHROW_CAMERACUTS", 2832, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowCameraShakeFlags", "GAMEDATA_VARIABLE_FLAGS", 2836, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeThrowCameraShakeStrValue", "string_crc", 2840, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeThrowCameraShakeRawValue", "bool32", 2844, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CameraShakeFlags", "GAMEDATA_VARIABLE_FLAGS", 2848, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CameraShakeStrValue", "string_crc", 2852, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CameraShakeRawValue", "bool32", 2856, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatMarlowModeUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2860, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatMarlowModeUnlockedStrValue", "string_crc", 2864, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatMarlowModeUnlockedRawValue", "bool32", 2868, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatStadiumForumUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2872, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatStadiumForumUnlockedStrValue", "string_crc", 2876, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatStadiumForumUnlockedRawValue", "bool32", 2880, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatDunkContestXQPlayersUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2884, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatDunkContestXQPlayersUnlockedStrValue", "string_crc", 2888, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatDunkContestXQPlayersUnlockedRawValue", "bool32", 2892, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatABABallUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2896, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatABABallUnlockedStrValue", "string_crc", 2900, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatABABallUnlockedRawValue", "bool32", 2904, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatUniformAllStarsUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2908, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatUniformAllStarsUnlockedStrValue", "string_crc", 2912, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatUniformAllStarsUnlockedRawValue", "bool32", 2916, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatUniformSecondaryUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2920, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatUniformSecondaryUnlockedStrValue", "string_crc", 2924, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatUniformSecondaryUnlockedRawValue", "bool32", 2928, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatUniformXmasUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2932, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatUniformXmasUnlockedStrValue", "string_crc", 2936, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatUniformXmasUnlockedRawValue", "bool32", 2940, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatUniformTolvikUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2944, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatUniformTolvikUnlockedStrValue", "string_crc", 2948, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatUniformTolvikUnlockedRawValue", "bool32", 2952, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatUniformDramelUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2956, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatUniformDramelUnlockedStrValue", "string_crc", 2960, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatUniformDramelUnlockedRawValue", "bool32", 2964, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("QuellanDunkTheVillainUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2968, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuellanDunkTheVillainUnlockedStrValue", "string_crc", 2972, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuellanDunkTheVillainUnlockedRawValue", "bool32", 2976, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("QuellanDunkOrangeSplitUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2980, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuellanDunkOrangeSplitUnlockedStrValue", "string_crc", 2984, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuellanDunkOrangeSplitUnlockedRawValue", "bool32", 2988, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("QuellanDunkSpinTommyUnlockedFlags", "GAMEDATA_VARIABLE_FLAGS", 2992, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuellanDunkSpinTommyUnlockedStrValue", "string_crc", 2996, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuellanDunkSpinTommyUnlockedRawValue", "bool32", 3000, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatQuellanEffectFlags", "GAMEDATA_VARIABLE_FLAGS", 3004, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatQuellanEffectStrValue", "string_crc", 3008, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatQuellanEffectRawValue", "bool32", 3012, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatKesvarTorchShoeFlags", "GAMEDATA_VARIABLE_FLAGS", 3016, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatKesvarTorchShoeStrValue", "string_crc", 3020, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatKesvarTorchShoeRawValue", "bool32", 3024, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DLCFacebookTweetFlags", "GAMEDATA_VARIABLE_FLAGS", 3028, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DLCFacebookTweetStrValue", "string_crc", 3032, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DLCFacebookTweetRawValue", "bool32", 3036, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("VORENTHTimeoutSubtitlesFlags", "GAMEDATA_VARIABLE_FLAGS", 3040, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("VORENTHTimeoutSubtitlesStrValue", "string_crc", 3044, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("VORENTHTimeoutSubtitlesRawValue", "bool32", 3048, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EightSecsHalfCourtRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 3052, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EightSecsHalfCourtRuleStrValue", "string_crc", 3056, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EightSecsHalfCourtRuleRawValue", "GLOBALDATA_EIGHT_SECONDS_RULE", 3060, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThreeSecondsViolationRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 3064, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ThreeSecondsViolationRuleStrValue", "string_crc", 3068, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ThreeSecondsViolationRuleRawValue", "GLOBALDATA_THREE_SECONDS_VIOLATION_RULE", 3072, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ZoneDefenseAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 3076, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ZoneDefenseAllowedStrValue", "string_crc", 3080, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ZoneDefenseAllowedRawValue", "bool32", 3084, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BonusTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 3088, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BonusTypeStrValue", "string_crc", 3092, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BonusTypeRawValue", "GLOBALDATA_BONUSTYPE", 3096, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OvertimeBonusTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 3100, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OvertimeBonusTypeStrValue", "string_crc", 3104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OvertimeBonusTypeRawValue", "GLOBALDATA_BONUSTYPE", 3108, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastTwoMinutesBonusTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 3112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LastTwoMinutesBonusTypeStrValue", "string_crc", 3116, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LastTwoMinutesBonusTypeRawValue", "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE", 3120, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SuddenDeathOvertimeFlags", "GAMEDATA_VARIABLE_FLAGS", 3124, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SuddenDeathOvertimeStrValue", "string_crc", 3128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SuddenDeathOvertimeRawValue", "bool32", 3132, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoPointsOnShootingFoulFlags", "GAMEDATA_VARIABLE_FLAGS", 3136, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoPointsOnShootingFoulStrValue", "string_crc", 3140, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoPointsOnShootingFoulRawValue", "bool32", 3144, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotClockResetToPartialLengthIfSameOffensiveTeamFlags", "GAMEDATA_VARIABLE_FLAGS", 3148, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("ShotClockResetToPartialLengthIfSameOffensiveTeamStrValue", "string_crc", 3152, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("ShotClockResetToPartialLengthIfSameOffensiveTeamRawValue", "bool32", 3156, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ResetShotClockToPartialTimeOnOffensiveReboundFlags", "GAMEDATA_VARIABLE_FLAGS", 3160, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("ResetShotClockToPartialTimeOnOffensiveReboundStrValue", "string_crc", 3164, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("ResetShotClockToPartialTimeOnOffensiveReboundRawValue", "bool32", 3168, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfReleasedShoesFlags", "GAMEDATA_VARIABLE_FLAGS", 3172, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumberOfReleasedShoesStrValue", "string_crc", 3176, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumberOfReleasedShoesRawValue", "uint", 3180, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ZOLTUTipsDifficultyFlags", "GAMEDATA_VARIABLE_FLAGS", 3184, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ZOLTUTipsDifficultyStrValue", "string_crc", 3188, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ZOLTUTipsDifficultyRawValue", "ZOLTU_TIPS_DIFFICULTY", 3192, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TuneDataEraModifierFlags", "GAMEDATA_VARIABLE_FLAGS", 3196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TuneDataEraModifierStrValue", "string_crc", 3200, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TuneDataEraModifierRawValue", "TUNEDATA_ERA_MODIFIER", 3204, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SubstituteFlags", "GAMEDATA_VARIABLE_FLAGS", 3208, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SubstituteStrValue", "string_crc", 3212, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SubstituteRawValue", "GLOBALDATA_SETTING_AUTO_MANUAL", 3216, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PointsOfEmphasisFlags", "GAMEDATA_VARIABLE_FLAGS", 3220, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PointsOfEmphasisStrValue", "string_crc", 3224, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PointsOfEmphasisRawValue", "GLOBALDATA_SETTING_AUTO_MANUAL", 3228, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RhythmIconsFlags", "GAMEDATA_VARIABLE_FLAGS", 3232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RhythmIconsStrValue", "string_crc", 3236, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RhythmIconsRawValue", "bool32", 3240, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PostPlayCutsFlags", "GAMEDATA_VARIABLE_FLAGS", 3244, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PostPlayCutsStrValue", "string_crc", 3248, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PostPlayCutsRawValue", "GLOBALDATA_POSTPLAYCUTS", 3252, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScoreDisplayFlags", "GAMEDATA_VARIABLE_FLAGS", 3256, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScoreDisplayStrValue", "string_crc", 3260, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScoreDisplayRawValue", "GLOBALDATA_SCOREDISPLAY", 3264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeThrowRoutinesFlags", "GAMEDATA_VARIABLE_FLAGS", 3268, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeThrowRoutinesStrValue", "string_crc", 3272, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeThrowRoutinesRawValue", "bool32", 3276, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WaitForFTLanePlayersToArriveFlags", "GAMEDATA_VARIABLE_FLAGS", 3280, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WaitForFTLanePlayersToArriveStrValue", "string_crc", 3284, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WaitForFTLanePlayersToArriveRawValue", "bool32", 3288, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotTimingFeedbackFlags", "GAMEDATA_VARIABLE_FLAGS", 3292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotTimingFeedbackStrValue", "string_crc", 3296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotTimingFeedbackRawValue", "bool32", 3300, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotQualityFeedbackFlags", "GAMEDATA_VARIABLE_FLAGS", 3304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotQualityFeedbackStrValue", "string_crc", 3308, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotQualityFeedbackRawValue", "GLOBALDATA_SHOT_QUALITY_FEEDBACK", 3312, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterColorFlags", "GAMEDATA_VARIABLE_FLAGS", 3316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotMeterColorStrValue", "string_crc", 3320, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotMeterColorRawValue", "GLOBALDATA_SHOT_METER_COLOR", 3324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FloorGeneralPercentageEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 3328, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FloorGeneralPercentageEnabledStrValue", "string_crc", 3332, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FloorGeneralPercentageEnabledRawValue", "bool32", 3336, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveLeaderPercentageEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 3340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefensiveLeaderPercentageEnabledStrValue", "string_crc", 3344, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefensiveLeaderPercentageEnabledRawValue", "bool32", 3348, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FatigueMeterFlags", "GAMEDATA_VARIABLE_FLAGS", 3352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FatigueMeterStrValue", "string_crc", 3356, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FatigueMeterRawValue", "bool32", 3360, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReadAndReactIndicatorFlags", "GAMEDATA_VARIABLE_FLAGS", 3364, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReadAndReactIndicatorStrValue", "string_crc", 3368, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReadAndReactIndicatorRawValue", "bool32", 3372, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerIntrosFlags", "GAMEDATA_VARIABLE_FLAGS", 3376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerIntrosStrValue", "string_crc", 3380, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerIntrosRawValue", "bool32", 3384, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FatigueBarDisplayFlags", "GAMEDATA_VARIABLE_FLAGS", 3388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FatigueBarDisplayStrValue", "string_crc", 3392, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FatigueBarDisplayRawValue", "bool32", 3396, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerCelebrationsFlags", "GAMEDATA_VARIABLE_FLAGS", 3400, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerCelebrationsStrValue", "string_crc", 3404, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerCelebrationsRawValue", "bool32", 3408, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ZOLTTVLoadingFlags", "GAMEDATA_VARIABLE_FLAGS", 3412, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ZOLTTVLoadingStrValue", "string_crc", 3416, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ZOLTTVLoadingRawValue", "bool32", 3420, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AudioPresentationFlags", "GAMEDATA_VARIABLE_FLAGS", 3424, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AudioPresentationStrValue", "string_crc", 3428, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AudioPresentationRawValue", "GLOBALDATA_AUDIO_PRESENTATION", 3432, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CommentatorVolumeFlags", "GAMEDATA_VARIABLE_FLAGS", 3436, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CommentatorVolumeStrValue", "string_crc", 3440, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CommentatorVolumeRawValue", "float", 3444, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PAVolumeFlags", "GAMEDATA_VARIABLE_FLAGS", 3448, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PAVolumeStrValue", "string_crc", 3452, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PAVolumeRawValue", "float", 3456, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PAMusicVolumeFlags", "GAMEDATA_VARIABLE_FLAGS", 3460, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PAMusicVolumeStrValue", "string_crc", 3464, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PAMusicVolumeRawValue", "float", 3468, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SoundEffectsVolumeFlags", "GAMEDATA_VARIABLE_FLAGS", 3472, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SoundEffectsVolumeStrValue", "string_crc", 3476, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SoundEffectsVolumeRawValue", "float", 3480, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CommentaryLanguageFlags", "GAMEDATA_VARIABLE_FLAGS", 3484, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CommentaryLanguageStrValue", "string_crc", 3488, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CommentaryLanguageRawValue", "GLOBALDATA_COMMENTARY_LANGUAGE", 3492, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PreferredCommentaryLanguageFlags", "GAMEDATA_VARIABLE_FLAGS", 3496, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PreferredCommentaryLanguageStrValue", "string_crc", 3500, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PreferredCommentaryLanguageRawValue", "GLOBALDATA_COMMENTARY_LANGUAGE", 3504, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PickNRollOverlayFlags", "GAMEDATA_VARIABLE_FLAGS", 3508, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PickNRollOverlayStrValue", "string_crc", 3512, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PickNRollOverlayRawValue", "bool32", 3516, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpecialAbilityIconsFlags", "GAMEDATA_VARIABLE_FLAGS", 3520, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialAbilityIconsStrValue", "string_crc", 3524, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialAbilityIconsRawValue", "bool32", 3528, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MenuMusicVolumeFlags", "GAMEDATA_VARIABLE_FLAGS", 3532, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MenuMusicVolumeStrValue", "string_crc", 3536, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MenuMusicVolumeRawValue", "float", 3540, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HuxvelMusicVolumeFlags", "GAMEDATA_VARIABLE_FLAGS", 3544, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HuxvelMusicVolumeStrValue", "string_crc", 3548, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HuxvelMusicVolumeRawValue", "float", 3552, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CrowdVolumeFlags", "GAMEDATA_VARIABLE_FLAGS", 3556, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdVolumeStrValue", "string_crc", 3560, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdVolumeRawValue", "float", 3564, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SmackVolumeFlags", "GAMEDATA_VARIABLE_FLAGS", 3568, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SmackVolumeStrValue", "string_crc", 3572, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SmackVolumeRawValue", "float", 3576, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CrowdChatterVolumeFlags", "GAMEDATA_VARIABLE_FLAGS", 3580, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdChatterVolumeStrValue", "string_crc", 3584, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdChatterVolumeRawValue", "float", 3588, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ViredureAmbienceVolumeFlags", "GAMEDATA_VARIABLE_FLAGS", 3592, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ViredureAmbienceVolumeStrValue", "string_crc", 3596, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ViredureAmbienceVolumeRawValue", "float", 3600, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MenuSpeechVolumeFlags", "GAMEDATA_VARIABLE_FLAGS", 3604, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MenuSpeechVolumeStrValue", "string_crc", 3608, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MenuSpeechVolumeRawValue", "float", 3612, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EnableNowPlayingOverlayFlags", "GAMEDATA_VARIABLE_FLAGS", 3616, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EnableNowPlayingOverlayStrValue", "string_crc", 3620, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EnableNowPlayingOverlayRawValue", "bool32", 3624, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThreePtShootoutMeterFlags", "GAMEDATA_VARIABLE_FLAGS", 3628, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ThreePtShootoutMeterStrValue", "string_crc", 3632, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ThreePtShootoutMeterRawValue", "bool32", 3636, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeoutFlags", "GAMEDATA_VARIABLE_FLAGS", 3640, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TimeoutStrValue", "string_crc", 3644, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TimeoutRawValue", "GLOBALDATA_SETTING_AUTO_MANUAL", 3648, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerMinutesFlags", "GAMEDATA_VARIABLE_FLAGS", 3652, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerMinutesStrValue", "string_crc", 3656, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerMinutesRawValue", "GLOBALDATA_SETTING_AUTO_MANUAL", 3660, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayVisionFlags", "GAMEDATA_VARIABLE_FLAGS", 3664, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayVisionStrValue", "string_crc", 3668, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayVisionRawValue", "GLOBALDATA_SHOWTYPE", 3672, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayVisionDisplayModeFlags", "GAMEDATA_VARIABLE_FLAGS", 3676, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayVisionDisplayModeStrValue", "string_crc", 3680, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayVisionDisplayModeRawValue", "GLOBALDATA_PLAYVISION_DISPLAY_MODE", 3684, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaycallMessagesFlags", "GAMEDATA_VARIABLE_FLAGS", 3688, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaycallMessagesStrValue", "string_crc", 3692, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaycallMessagesRawValue", "GLOBALDATA_SHOWTYPE", 3696, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffPlaycallFlags", "GAMEDATA_VARIABLE_FLAGS", 3700, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffPlaycallStrValue", "string_crc", 3704, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffPlaycallRawValue", "GLOBALDATA_SETTING_AUTO_MANUAL", 3708, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefPlaycallFlags", "GAMEDATA_VARIABLE_FLAGS", 3712, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefPlaycallStrValue", "string_crc", 3716, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefPlaycallRawValue", "GLOBALDATA_SETTING_AUTO_MANUAL", 3720, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LateGameFoulFlags", "GAMEDATA_VARIABLE_FLAGS", 3724, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LateGameFoulStrValue", "string_crc", 3728, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LateGameFoulRawValue", "GLOBALDATA_SETTING_AUTO_MANUAL", 3732, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SubMethodFlags", "GAMEDATA_VARIABLE_FLAGS", 3736, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SubMethodStrValue", "string_crc", 3740, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SubMethodRawValue", "GLOBALDATA_SETTING_SUB_METHOD", 3744, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamCommunicationFlags", "GAMEDATA_VARIABLE_FLAGS", 3748, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamCommunicationStrValue", "string_crc", 3752, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamCommunicationRawValue", "GLOBALDATA_TEAMCOMMUNICATION", 3756, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreelanceModeFlags", "GAMEDATA_VARIABLE_FLAGS", 3760, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreelanceModeStrValue", "string_crc", 3764, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreelanceModeRawValue", "GLOBALDATA_FREELANCE_MODE", 3768, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreelanceTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 3772, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreelanceTypeStrValue", "string_crc", 3776, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreelanceTypeRawValue", "FREELANCE_TYPE", 3780, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FreelanceSeriesOrderFlags", "GAMEDATA_VARIABLE_FLAGS", 3784, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreelanceSeriesOrderStrValue", "string_crc", 3788, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreelanceSeriesOrderRawValue", "GLOBALDATA_FREELANCESERIES_ORDER", 3792, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreelanceSeriesRepeatFlags", "GAMEDATA_VARIABLE_FLAGS", 3796, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreelanceSeriesRepeatStrValue", "string_crc", 3800, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreelanceSeriesRepeatRawValue", "GLOBALDATA_FREELANCESERIES_REPEAT", 3804, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AICoachAdjustmentsFlags", "GAMEDATA_VARIABLE_FLAGS", 3808, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AICoachAdjustmentsStrValue", "string_crc", 3812, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AICoachAdjustmentsRawValue", "GLOBALDATA_AICOACHADJUSTMENTS", 3816, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StadiumLodFlags", "GAMEDATA_VARIABLE_FLAGS", 3820, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StadiumLodStrValue", "string_crc", 3824, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StadiumLodRawValue", "GLOBALDATA_STADIUM_LOD", 3828, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerLodFlags", "GAMEDATA_VARIABLE_FLAGS", 3832, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerLodStrValue", "string_crc", 3836, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerLodRawValue", "GLOBALDATA_PLAYER_LOD", 3840, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CareerModeVisitedFlags", "GAMEDATA_VARIABLE_FLAGS", 3844, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CareerModeVisitedStrValue", "string_crc", 3848, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CareerModeVisitedRawValue", "bool32", 3852, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RunPlaysFlags", "GAMEDATA_VARIABLE_FLAGS", 3856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RunPlaysStrValue", "string_crc", 3860, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RunPlaysRawValue", "bool32", 3864, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FatigueUserSettingFlags", "GAMEDATA_VARIABLE_FLAGS", 3868, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FatigueUserSettingStrValue", "string_crc", 3872, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FatigueUserSettingRawValue", "bool32", 3876, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("_3DSettingFlags", "GAMEDATA_VARIABLE_FLAGS", 3880, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("_3DSettingStrValue", "string_crc", 3884, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("_3DSettingRawValue", "FULLSCREENEFFECT_STEREOSCOPICMODE", 3888, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("_3DIntensityFlags", "GAMEDATA_VARIABLE_FLAGS", 3892, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("_3DIntensityStrValue", "string_crc", 3896, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("_3DIntensityRawValue", "float", 3900, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("_3DDepthFlags", "GAMEDATA_VARIABLE_FLAGS", 3904, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("_3DDepthStrValue", "string_crc", 3908, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("_3DDepthRawValue", "float", 3912, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ReplayRecordingFlags", "GAMEDATA_VARIABLE_FLAGS", 3916, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReplayRecordingStrValue", "string_crc", 3920, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReplayRecordingRawValue", "bool32", 3924, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 3928, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameTypeStrValue", "string_crc", 3932, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameTypeRawValue", "GAMETYPE", 3936, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameSettingsFlags", "GAMEDATA_VARIABLE_FLAGS", 3940, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameSettingsStrValue", "string_crc", 3944, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameSettingsRawValue", "GLOBALDATA_GAMESETTINGS", 3948, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PracticeTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 3952, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PracticeTypeStrValue", "string_crc", 3956, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PracticeTypeRawValue", "PRACTICETYPE", 3960, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DrillGameTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 3964, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DrillGameTypeStrValue", "string_crc", 3968, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DrillGameTypeRawValue", "GLOBALDATA_DRILLTYPE", 3972, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlowProfileFlags", "GAMEDATA_VARIABLE_FLAGS", 3976, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowProfileStrValue", "string_crc", 3980, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlowProfileRawValue", "GLOBALDATA_FLOW_PROFILE", 3984, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EnergyDrainTypesEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 3988, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EnergyDrainTypesEnabledStrValue", "string_crc", 3992, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EnergyDrainTypesEnabledRawValue", "GLOBALDATA_ENERGY_DRAIN_TYPE", 3996, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetGamePointFlags", "GAMEDATA_VARIABLE_FLAGS", 4000, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetGamePointStrValue", "string_crc", 4004, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetGamePointRawValue", "int", 4008, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("StreetWinByFlags", "GAMEDATA_VARIABLE_FLAGS", 4012, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetWinByStrValue", "string_crc", 4016, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetWinByRawValue", "int", 4020, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("StreetCPUPlayerSelectFlags", "GAMEDATA_VARIABLE_FLAGS", 4024, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetCPUPlayerSelectStrValue", "string_crc", 4028, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetCPUPlayerSelectRawValue", "bool32", 4032, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetDuplicatePlayersFlags", "GAMEDATA_VARIABLE_FLAGS", 4036, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetDuplicatePlayersStrValue", "string_crc", 4040, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetDuplicatePlayersRawValue", "bool32", 4044, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MediaEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 4048, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MediaEnabledStrValue", "string_crc", 4052, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MediaEnabledRawValue", "bool32", 4056, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UsePregameInboundLocationsFlags", "GAMEDATA_VARIABLE_FLAGS", 4060, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UsePregameInboundLocationsStrValue", "string_crc", 4064, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UsePregameInboundLocationsRawValue", "bool32", 4068, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HaveUserInboundFirstHalfcourtInboundFlags", "GAMEDATA_VARIABLE_FLAGS", 4072, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("HaveUserInboundFirstHalfcourtInboundStrValue", "string_crc", 4076, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HaveUserInboundFirstHalfcourtInboundRawValue", "bool32", 4080, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ElamEndingTargetScoreFlags", "GAMEDATA_VARIABLE_FLAGS", 4084, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ElamEndingTargetScoreStrValue", "string_crc", 4088, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ElamEndingTargetScoreRawValue", "int", 4092, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ElamEndingMaxAddedToTargetScoreFlags", "GAMEDATA_VARIABLE_FLAGS", 4096, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ElamEndingMaxAddedToTargetScoreStrValue", "string_crc", 4100, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ElamEndingMaxAddedToTargetScoreRawValue", "int", 4104, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ElamEndingMinAddedToTargetScoreFlags", "GAMEDATA_VARIABLE_FLAGS", 4108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ElamEndingMinAddedToTargetScoreStrValue", "string_crc", 4112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ElamEndingMinAddedToTargetScoreRawValue", "int", 4116, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("LoadedGameFlags", "GAMEDATA_VARIABLE_FLAGS", 4120, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LoadedGameStrValue", "string_crc", 4124, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LoadedGameRawValue", "bool32", 4128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SimulatedGameFlags", "GAMEDATA_VARIABLE_FLAGS", 4132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatedGameStrValue", "string_crc", 4136, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatedGameRawValue", "bool32", 4140, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HomeHideXPlayersFlags", "GAMEDATA_VARIABLE_FLAGS", 4144, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HomeHideXPlayersStrValue", "string_crc", 4148, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HomeHideXPlayersRawValue", "int", 4152, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AwayHideXPlayersFlags", "GAMEDATA_VARIABLE_FLAGS", 4156, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AwayHideXPlayersStrValue", "string_crc", 4160, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AwayHideXPlayersRawValue", "int", 4164, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PredraftWorkoutFlags", "GAMEDATA_VARIABLE_FLAGS", 4168, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PredraftWorkoutStrValue", "string_crc", 4172, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PredraftWorkoutRawValue", "bool32", 4176, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CareerModePeriodGameFlags", "GAMEDATA_VARIABLE_FLAGS", 4180, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CareerModePeriodGameStrValue", "string_crc", 4184, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CareerModePeriodGameRawValue", "bool32", 4188, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheatABABallEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 4192, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatABABallEnabledStrValue", "string_crc", 4196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheatABABallEnabledRawValue", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CloselyGuardedFlags", "GAMEDATA_VARIABLE_FLAGS", 4204, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CloselyGuardedStrValue", "string_crc", 4208, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CloselyGuardedRawValue", "bool32", 4212, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseStreetFreeThrowSetupFlags", "GAMEDATA_VARIABLE_FLAGS", 4216, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseStreetFreeThrowSetupStrValue", "string_crc", 4220, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseStreetFreeThrowSetupRawValue", "bool32", 4224, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThreePointShotsFlags", "GAMEDATA_VARIABLE_FLAGS", 4228, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ThreePointShotsStrValue", "string_crc", 4232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ThreePointShotsRawValue", "bool32", 4236, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NoChargeZoneFlags", "GAMEDATA_VARIABLE_FLAGS", 4240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NoChargeZoneStrValue", "string_crc", 4244, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NoChargeZoneRawValue", "bool32", 4248, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ClearBallRequiredFlags", "GAMEDATA_VARIABLE_FLAGS", 4252, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ClearBallRequiredStrValue", "string_crc", 4256, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ClearBallRequiredRawValue", "bool32", 4260, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShootForPossessionAttemptsFlags", "GAMEDATA_VARIABLE_FLAGS", 4264, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShootForPossessionAttemptsStrValue", "string_crc", 4268, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShootForPossessionAttemptsRawValue", "int", 4272, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ShootForPossessionShotClockFlags", "GAMEDATA_VARIABLE_FLAGS", 4276, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShootForPossessionShotClockStrValue", "string_crc", 4280, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShootForPossessionShotClockRawValue", "int", 4284, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TimeoutsFlags", "GAMEDATA_VARIABLE_FLAGS", 4288, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TimeoutsStrValue", "string_crc", 4292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TimeoutsRawValue", "bool32", 4296, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExcessiveTimeoutsFlags", "GAMEDATA_VARIABLE_FLAGS", 4300, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExcessiveTimeoutsStrValue", "string_crc", 4304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExcessiveTimeoutsRawValue", "bool32", 4308, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserTimeoutsAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 4312, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserTimeoutsAllowedStrValue", "string_crc", 4316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserTimeoutsAllowedRawValue", "bool32", 4320, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_CanDefenseCallTimeoutAfterBasketFlags", "GAMEDATA_VARIABLE_FLAGS", 4324, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timeouts_CanDefenseCallTimeoutAfterBasketStrValue", "string_crc", 4328, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_CanDefenseCallTimeoutAfterBasketRawValue", "bool32", 4332, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_AreCarriedOverAtHalfTimeFlags", "GAMEDATA_VARIABLE_FLAGS", 4336, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_AreCarriedOverAtHalfTimeStrValue", "string_crc", 4340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_AreCarriedOverAtHalfTimeRawValue", "bool32", 4344, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_BallAdvanceRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 4348, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_BallAdvanceRuleStrValue", "string_crc", 4352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_BallAdvanceRuleRawValue", "GLOBALDATA_TIMEOUT_BALLADVANCE", 4356, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timeouts_InboundLocationFlags", "GAMEDATA_VARIABLE_FLAGS", 4360, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_InboundLocationStrValue", "string_crc", 4364, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timeouts_InboundLocationRawValue", "GLOBALDATA_TIMEOUT_INBOUND_LOCATION", 4368, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SubstitutionsAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 4372, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SubstitutionsAllowedStrValue", "string_crc", 4376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SubstitutionsAllowedRawValue", "bool32", 4380, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AccidentalShotInputCheckDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 4384, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AccidentalShotInputCheckDisabledStrValue", "string_crc", 4388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AccidentalShotInputCheckDisabledRawValue", "bool32", 4392, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreGesturesForShotInputFlags", "GAMEDATA_VARIABLE_FLAGS", 4396, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreGesturesForShotInputStrValue", "string_crc", 4400, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreGesturesForShotInputRawValue", "bool32", 4404, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BasicPickupsInShootaroundFlags", "GAMEDATA_VARIABLE_FLAGS", 4408, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BasicPickupsInShootaroundStrValue", "string_crc", 4412, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BasicPickupsInShootaroundRawValue", "bool32", 4416, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallEnteredBasketFromBelowFlags", "GAMEDATA_VARIABLE_FLAGS", 4420, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallEnteredBasketFromBelowStrValue", "string_crc", 4424, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallEnteredBasketFromBelowRawValue", "bool32", 4428, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FiveSecondsInboundingFlags", "GAMEDATA_VARIABLE_FLAGS", 4432, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FiveSecondsInboundingStrValue", "string_crc", 4436, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FiveSecondsInboundingRawValue", "bool32", 4440, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HeldBallTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 4444, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeldBallTypeStrValue", "string_crc", 4448, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeldBallTypeRawValue", "GLOBALDATA_HELDBALLTYPE", 4452, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GlassWallOffsetTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 4456, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GlassWallOffsetTypeStrValue", "string_crc", 4460, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GlassWallOffsetTypeRawValue", "GLASS_WALL_OFFSET_TYPE", 4464, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SeasonGameTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 4468, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SeasonGameTypeStrValue", "string_crc", 4472, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SeasonGameTypeRawValue", "SEASON_GAME_TYPE", 4476, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HomeAutoWarpConditionFlags", "GAMEDATA_VARIABLE_FLAGS", 4480, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HomeAutoWarpConditionStrValue", "string_crc", 4484, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HomeAutoWarpConditionRawValue", "AUTOWARP_CONDITION", 4488, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AwayAutoWarpConditionFlags", "GAMEDATA_VARIABLE_FLAGS", 4492, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AwayAutoWarpConditionStrValue", "string_crc", 4496, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AwayAutoWarpConditionRawValue", "AUTOWARP_CONDITION", 4500, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoWarpPossessionFlags", "GAMEDATA_VARIABLE_FLAGS", 4504, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoWarpPossessionStrValue", "string_crc", 4508, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoWarpPossessionRawValue", "AUTOWARP_POSSESSION", 4512, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerLockFallbackBehaviorFlags", "GAMEDATA_VARIABLE_FLAGS", 4516, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerLockFallbackBehaviorStrValue", "string_crc", 4520, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerLockFallbackBehaviorRawValue", "GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIOR", 4524, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoGuardInboundFlags", "GAMEDATA_VARIABLE_FLAGS", 4528, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoGuardInboundStrValue", "string_crc", 4532, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoGuardInboundRawValue", "bool32", 4536, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallGlassWallFlags", "GAMEDATA_VARIABLE_FLAGS", 4540, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallGlassWallStrValue", "string_crc", 4544, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallGlassWallRawValue", "bool32", 4548, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GlassWallEnabledAtInitFlags", "GAMEDATA_VARIABLE_FLAGS", 4552, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GlassWallEnabledAtInitStrValue", "string_crc", 4556, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GlassWallEnabledAtInitRawValue", "bool32", 4560, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CapAmbientIntensityFlags", "GAMEDATA_VARIABLE_FLAGS", 4564, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CapAmbientIntensityStrValue", "string_crc", 4568, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CapAmbientIntensityRawValue", "bool32", 4572, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CoachingFlags", "GAMEDATA_VARIABLE_FLAGS", 4576, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachingStrValue", "string_crc", 4580, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachingRawValue", "bool32", 4584, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AdaptiveCoachingFlags", "GAMEDATA_VARIABLE_FLAGS", 4588, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AdaptiveCoachingStrValue", "string_crc", 4592, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AdaptiveCoachingRawValue", "bool32", 4596, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineLatencyCorrectionFlags", "GAMEDATA_VARIABLE_FLAGS", 4600, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineLatencyCorrectionStrValue", "string_crc", 4604, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineLatencyCorrectionRawValue", "bool32", 4608, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineStickGesturesFlags", "GAMEDATA_VARIABLE_FLAGS", 4612, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineStickGesturesStrValue", "string_crc", 4616, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineStickGesturesRawValue", "bool32", 4620, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineTuningFlags", "GAMEDATA_VARIABLE_FLAGS", 4624, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineTuningStrValue", "string_crc", 4628, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineTuningRawValue", "bool32", 4632, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SelfishTeamsFlags", "GAMEDATA_VARIABLE_FLAGS", 4636, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SelfishTeamsStrValue", "string_crc", 4640, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SelfishTeamsRawValue", "bool32", 4644, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerSwappingDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 4648, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerSwappingDisabledStrValue", "string_crc", 4652, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerSwappingDisabledRawValue", "bool32", 4656, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReorderMatchupsFlags", "GAMEDATA_VARIABLE_FLAGS", 4660, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReorderMatchupsStrValue", "string_crc", 4664, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReorderMatchupsRawValue", "bool32", 4668, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShootaroundStateFlags", "GAMEDATA_VARIABLE_FLAGS", 4672, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShootaroundStateStrValue", "string_crc", 4676, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShootaroundStateRawValue", "bool32", 4680, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamupTuningFlags", "GAMEDATA_VARIABLE_FLAGS", 4684, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamupTuningStrValue", "string_crc", 4688, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamupTuningRawValue", "bool32", 4692, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CrazyDunksFlags", "GAMEDATA_VARIABLE_FLAGS", 4696, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrazyDunksStrValue", "string_crc", 4700, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrazyDunksRawValue", "bool32", 4704, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetPassesAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 4708, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetPassesAllowedStrValue", "string_crc", 4712, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetPassesAllowedRawValue", "bool32", 4716, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExaggerateFancyPassingFlags", "GAMEDATA_VARIABLE_FLAGS", 4720, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExaggerateFancyPassingStrValue", "string_crc", 4724, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExaggerateFancyPassingRawValue", "bool32", 4728, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoFancyPassDisallowedFlags", "GAMEDATA_VARIABLE_FLAGS", 4732, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoFancyPassDisallowedStrValue", "string_crc", 4736, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoFancyPassDisallowedRawValue", "bool32", 4740, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExaggerateTendenciesFlags", "GAMEDATA_VARIABLE_FLAGS", 4744, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExaggerateTendenciesStrValue", "string_crc", 4748, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExaggerateTendenciesRawValue", "bool32", 4752, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AmbientPerformancesFlags", "GAMEDATA_VARIABLE_FLAGS", 4756, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AmbientPerformancesStrValue", "string_crc", 4760, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AmbientPerformancesRawValue", "bool32", 4764, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MotionMatchingEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 4768, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MotionMatchingEnabledStrValue", "string_crc", 4772, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MotionMatchingEnabledRawValue", "bool32", 4776, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheckBallFlags", "GAMEDATA_VARIABLE_FLAGS", 4780, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheckBallStrValue", "string_crc", 4784, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheckBallRawValue", "bool32", 4788, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WarmupsAtStartDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 4792, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WarmupsAtStartDisabledStrValue", "string_crc", 4796, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WarmupsAtStartDisabledRawValue", "bool32", 4800, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartOvertimeWithTipoffFlags", "GAMEDATA_VARIABLE_FLAGS", 4804, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StartOvertimeWithTipoffStrValue", "string_crc", 4808, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StartOvertimeWithTipoffRawValue", "bool32", 4812, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableCasualAndDeadBallPickupsFlags", "GAMEDATA_VARIABLE_FLAGS", 4816, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableCasualAndDeadBallPickupsStrValue", "string_crc", 4820, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableCasualAndDeadBallPickupsRawValue", "bool32", 4824, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HalfCourtClearOnlyAfterMissFlags", "GAMEDATA_VARIABLE_FLAGS", 4828, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HalfCourtClearOnlyAfterMissStrValue", "string_crc", 4832, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HalfCourtClearOnlyAfterMissRawValue", "bool32", 4836, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreBenchPlayerSetupFlags", "GAMEDATA_VARIABLE_FLAGS", 4840, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreBenchPlayerSetupStrValue", "string_crc", 4844, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreBenchPlayerSetupRawValue", "bool32", 4848, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SetupHumanPlayersNearCenterFlags", "GAMEDATA_VARIABLE_FLAGS", 4852, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SetupHumanPlayersNearCenterStrValue", "string_crc", 4856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SetupHumanPlayersNearCenterRawValue", "bool32", 4860, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HeadCoachesAlwaysStandingFlags", "GAMEDATA_VARIABLE_FLAGS", 4864, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeadCoachesAlwaysStandingStrValue", "string_crc", 4868, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeadCoachesAlwaysStandingRawValue", "bool32", 4872, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AssistantCoachesHavePensFlags", "GAMEDATA_VARIABLE_FLAGS", 4876, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AssistantCoachesHavePensStrValue", "string_crc", 4880, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AssistantCoachesHavePensRawValue", "bool32", 4884, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowRefWhistleWithoutRefFlags", "GAMEDATA_VARIABLE_FLAGS", 4888, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowRefWhistleWithoutRefStrValue", "string_crc", 4892, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowRefWhistleWithoutRefRawValue", "bool32", 4896, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MaxDunkRangeChecksDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 4900, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxDunkRangeChecksDisabledStrValue", "string_crc", 4904, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxDunkRangeChecksDisabledRawValue", "bool32", 4908, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OneTimeRhythmEventsDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 4912, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OneTimeRhythmEventsDisabledStrValue", "string_crc", 4916, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OneTimeRhythmEventsDisabledRawValue", "bool32", 4920, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StepInLeadCatchesDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 4924, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StepInLeadCatchesDisabledStrValue", "string_crc", 4928, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StepInLeadCatchesDisabledRawValue", "bool32", 4932, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ResetBKBCollisionWhenPassEndsFlags", "GAMEDATA_VARIABLE_FLAGS", 4936, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ResetBKBCollisionWhenPassEndsStrValue", "string_crc", 4940, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ResetBKBCollisionWhenPassEndsRawValue", "bool32", 4944, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InboundOfficiatedByRefereeFlags", "GAMEDATA_VARIABLE_FLAGS", 4948, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InboundOfficiatedByRefereeStrValue", "string_crc", 4952, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InboundOfficiatedByRefereeRawValue", "bool32", 4956, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InboundPlaysAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 4960, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InboundPlaysAllowedStrValue", "string_crc", 4964, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InboundPlaysAllowedRawValue", "bool32", 4968, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InboundIntoPaintExtraErrorEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 4972, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InboundIntoPaintExtraErrorEnabledStrValue", "string_crc", 4976, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InboundIntoPaintExtraErrorEnabledRawValue", "bool32", 4980, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InbounderBaselineRunningAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 4984, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InbounderBaselineRunningAllowedStrValue", "string_crc", 4988, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InbounderBaselineRunningAllowedRawValue", "bool32", 4992, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoReboundDetectionAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 4996, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoReboundDetectionAllowedStrValue", "string_crc", 5000, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoReboundDetectionAllowedRawValue", "bool32", 5004, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoBallSaveDetectionAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 5008, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoBallSaveDetectionAllowedStrValue", "string_crc", 5012, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoBallSaveDetectionAllowedRawValue", "bool32", 5016, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TransitionDefenseDelayFlags", "GAMEDATA_VARIABLE_FLAGS", 5020, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TransitionDefenseDelayStrValue", "string_crc", 5024, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TransitionDefenseDelayRawValue", "bool32", 5028, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DiveForBallTieUpResolutionAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 5032, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DiveForBallTieUpResolutionAllowedStrValue", "string_crc", 5036, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DiveForBallTieUpResolutionAllowedRawValue", "bool32", 5040, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ValidToRecordStatsFlags", "GAMEDATA_VARIABLE_FLAGS", 5044, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ValidToRecordStatsStrValue", "string_crc", 5048, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ValidToRecordStatsRawValue", "bool32", 5052, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RunThroughBehaviorsOnDelayStateEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5056, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("RunThroughBehaviorsOnDelayStateEnabledStrValue", "string_crc", 5060, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RunThroughBehaviorsOnDelayStateEnabledRawValue", "bool32", 5064, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RunThroughBehaviorsStopUnlockedPickupFlags", "GAMEDATA_VARIABLE_FLAGS", 5068, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("RunThroughBehaviorsStopUnlockedPickupStrValue", "string_crc", 5072, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RunThroughBehaviorsStopUnlockedPickupRawValue", "bool32", 5076, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableStanchionCollisionReactionsFlags", "GAMEDATA_VARIABLE_FLAGS", 5080, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableStanchionCollisionReactionsStrValue", "string_crc", 5084, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableStanchionCollisionReactionsRawValue", "bool32", 5088, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableBenchCollisionReactionsFlags", "GAMEDATA_VARIABLE_FLAGS", 5092, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableBenchCollisionReactionsStrValue", "string_crc", 5096, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableBenchCollisionReactionsRawValue", "bool32", 5100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableSidelineActorCollisionReactionsFlags", "GAMEDATA_VARIABLE_FLAGS", 5104, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("DisableSidelineActorCollisionReactionsStrValue", "string_crc", 5108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableSidelineActorCollisionReactionsRawValue", "bool32", 5112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableAutoSidelineCollisionDetectionFlags", "GAMEDATA_VARIABLE_FLAGS", 5116, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("DisableAutoSidelineCollisionDetectionStrValue", "string_crc", 5120, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableAutoSidelineCollisionDetectionRawValue", "bool32", 5124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StayInMultiAmbientWhenInPlayFlags", "GAMEDATA_VARIABLE_FLAGS", 5128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StayInMultiAmbientWhenInPlayStrValue", "string_crc", 5132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StayInMultiAmbientWhenInPlayRawValue", "bool32", 5136, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableHedgeDefenseFlags", "GAMEDATA_VARIABLE_FLAGS", 5140, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableHedgeDefenseStrValue", "string_crc", 5144, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableHedgeDefenseRawValue", "bool32", 5148, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AmbientBigPossessionInvalidFlags", "GAMEDATA_VARIABLE_FLAGS", 5152, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AmbientBigPossessionInvalidStrValue", "string_crc", 5156, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AmbientBigPossessionInvalidRawValue", "bool32", 5160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DoubleTeamMoveInvalidFlags", "GAMEDATA_VARIABLE_FLAGS", 5164, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DoubleTeamMoveInvalidStrValue", "string_crc", 5168, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DoubleTeamMoveInvalidRawValue", "bool32", 5172, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BoxoutMoveInvalidFlags", "GAMEDATA_VARIABLE_FLAGS", 5176, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BoxoutMoveInvalidStrValue", "string_crc", 5180, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BoxoutMoveInvalidRawValue", "bool32", 5184, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DribblingAfterFumblingAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 5188, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DribblingAfterFumblingAllowedStrValue", "string_crc", 5192, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DribblingAfterFumblingAllowedRawValue", "bool32", 5196, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BreakOutOfFreeThrowShotAutomaticallyFlags", "GAMEDATA_VARIABLE_FLAGS", 5200, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("BreakOutOfFreeThrowShotAutomaticallyStrValue", "string_crc", 5204, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BreakOutOfFreeThrowShotAutomaticallyRawValue", "bool32", 5208, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BreakOutOfFreeThrowShotInFTGameStateFlags", "GAMEDATA_VARIABLE_FLAGS", 5212, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("BreakOutOfFreeThrowShotInFTGameStateStrValue", "string_crc", 5216, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BreakOutOfFreeThrowShotInFTGameStateRawValue", "bool32", 5220, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableMultiActorFreeThrowReactionsFlags", "GAMEDATA_VARIABLE_FLAGS", 5224, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("DisableMultiActorFreeThrowReactionsStrValue", "string_crc", 5228, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableMultiActorFreeThrowReactionsRawValue", "bool32", 5232, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IgnoreFreeThrowPreRoutineFlags", "GAMEDATA_VARIABLE_FLAGS", 5236, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreFreeThrowPreRoutineStrValue", "string_crc", 5240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IgnoreFreeThrowPreRoutineRawValue", "bool32", 5244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserScreensUnderBasketDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5248, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserScreensUnderBasketDisabledStrValue", "string_crc", 5252, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserScreensUnderBasketDisabledRawValue", "bool32", 5256, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TwoPlayerLooseBallMovesDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5260, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TwoPlayerLooseBallMovesDisabledStrValue", "string_crc", 5264, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TwoPlayerLooseBallMovesDisabledRawValue", "bool32", 5268, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerApparelUpdateDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5272, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerApparelUpdateDisabledStrValue", "string_crc", 5276, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerApparelUpdateDisabledRawValue", "bool32", 5280, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ViredureDriveTendencyBoostEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5284, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ViredureDriveTendencyBoostEnabledStrValue", "string_crc", 5288, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ViredureDriveTendencyBoostEnabledRawValue", "bool32", 5292, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AIAssistForHumanPlayersDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AIAssistForHumanPlayersDisabledStrValue", "string_crc", 5300, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AIAssistForHumanPlayersDisabledRawValue", "bool32", 5304, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AIStickMatchForHumanPlayersDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5308, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("AIStickMatchForHumanPlayersDisabledStrValue", "string_crc", 5312, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AIStickMatchForHumanPlayersDisabledRawValue", "bool32", 5316, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InPlayPickupBallWarpsAllowedForBenchFlags", "GAMEDATA_VARIABLE_FLAGS", 5320, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("InPlayPickupBallWarpsAllowedForBenchStrValue", "string_crc", 5324, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InPlayPickupBallWarpsAllowedForBenchRawValue", "bool32", 5328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkShovesAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 5332, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkShovesAllowedStrValue", "string_crc", 5336, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkShovesAllowedRawValue", "bool32", 5340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ForceQuickFollowThroughShotLandingsFlags", "GAMEDATA_VARIABLE_FLAGS", 5344, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("ForceQuickFollowThroughShotLandingsStrValue", "string_crc", 5348, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ForceQuickFollowThroughShotLandingsRawValue", "bool32", 5352, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlyUseLandingsOkayForPracticeGameFlags", "GAMEDATA_VARIABLE_FLAGS", 5356, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlyUseLandingsOkayForPracticeGameStrValue", "string_crc", 5360, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlyUseLandingsOkayForPracticeGameRawValue", "bool32", 5364, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DivingPickupsDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5368, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DivingPickupsDisabledStrValue", "string_crc", 5372, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DivingPickupsDisabledRawValue", "bool32", 5376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReducedStealDelaysFlags", "GAMEDATA_VARIABLE_FLAGS", 5380, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReducedStealDelaysStrValue", "string_crc", 5384, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReducedStealDelaysRawValue", "bool32", 5388, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisallowTimeOutForFreeThrowSetFlags", "GAMEDATA_VARIABLE_FLAGS", 5392, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisallowTimeOutForFreeThrowSetStrValue", "string_crc", 5396, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisallowTimeOutForFreeThrowSetRawValue", "bool32", 5400, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisallowAutoLeadToBasketPassesFlags", "GAMEDATA_VARIABLE_FLAGS", 5404, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisallowAutoLeadToBasketPassesStrValue", "string_crc", 5408, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisallowAutoLeadToBasketPassesRawValue", "bool32", 5412, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ErrantPassesDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5416, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ErrantPassesDisabledStrValue", "string_crc", 5420, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ErrantPassesDisabledRawValue", "bool32", 5424, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerBattleDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5428, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerBattleDisabledStrValue", "string_crc", 5432, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerBattleDisabledRawValue", "bool32", 5436, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetTendencyAdjustmentEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5440, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetTendencyAdjustmentEnabledStrValue", "string_crc", 5444, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetTendencyAdjustmentEnabledRawValue", "bool32", 5448, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BodyupsDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5452, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BodyupsDisabledStrValue", "string_crc", 5456, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BodyupsDisabledRawValue", "bool32", 5460, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffballContactDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5464, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffballContactDisabledStrValue", "string_crc", 5468, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffballContactDisabledRawValue", "bool32", 5472, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffballIsoDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5476, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffballIsoDisabledStrValue", "string_crc", 5480, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffballIsoDisabledRawValue", "bool32", 5484, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffballIsoIgnoreBallStateFlags", "GAMEDATA_VARIABLE_FLAGS", 5488, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffballIsoIgnoreBallStateStrValue", "string_crc", 5492, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffballIsoIgnoreBallStateRawValue", "bool32", 5496, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotFlinchesDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5500, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotFlinchesDisabledStrValue", "string_crc", 5504, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotFlinchesDisabledRawValue", "bool32", 5508, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PassFlinchesDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5512, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PassFlinchesDisabledStrValue", "string_crc", 5516, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PassFlinchesDisabledRawValue", "bool32", 5520, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveBreakdownReactionsDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5524, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("DefensiveBreakdownReactionsDisabledStrValue", "string_crc", 5528, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefensiveBreakdownReactionsDisabledRawValue", "bool32", 5532, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BenchPlayerActorCollisionDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5536, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BenchPlayerActorCollisionDisabledStrValue", "string_crc", 5540, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BenchPlayerActorCollisionDisabledRawValue", "bool32", 5544, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("JumpshotPerceptionDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5548, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("JumpshotPerceptionDisabledStrValue", "string_crc", 5552, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("JumpshotPerceptionDisabledRawValue", "bool32", 5556, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetDribbleReactTuningEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5560, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetDribbleReactTuningEnabledStrValue", "string_crc", 5564, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetDribbleReactTuningEnabledRawValue", "bool32", 5568, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HeldBallRuleDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5572, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeldBallRuleDisabledStrValue", "string_crc", 5576, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeldBallRuleDisabledRawValue", "bool32", 5580, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ForcePickupsWithinMinDistanceFlags", "GAMEDATA_VARIABLE_FLAGS", 5584, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ForcePickupsWithinMinDistanceStrValue", "string_crc", 5588, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ForcePickupsWithinMinDistanceRawValue", "bool32", 5592, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseStreetInboundLocationsFlags", "GAMEDATA_VARIABLE_FLAGS", 5596, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseStreetInboundLocationsStrValue", "string_crc", 5600, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseStreetInboundLocationsRawValue", "bool32", 5604, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SkipCoachAndFTSetupOnBallShotFlags", "GAMEDATA_VARIABLE_FLAGS", 5608, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SkipCoachAndFTSetupOnBallShotStrValue", "string_crc", 5612, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SkipCoachAndFTSetupOnBallShotRawValue", "bool32", 5616, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StealsOnBallAttachDisallowedFlags", "GAMEDATA_VARIABLE_FLAGS", 5620, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StealsOnBallAttachDisallowedStrValue", "string_crc", 5624, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StealsOnBallAttachDisallowedRawValue", "bool32", 5628, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CoachIgnoresFastbreakEventFlags", "GAMEDATA_VARIABLE_FLAGS", 5632, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachIgnoresFastbreakEventStrValue", "string_crc", 5636, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CoachIgnoresFastbreakEventRawValue", "bool32", 5640, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BenchEmotionDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5644, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BenchEmotionDisabledStrValue", "string_crc", 5648, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BenchEmotionDisabledRawValue", "bool32", 5652, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HelpDefenseStopBallDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5656, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HelpDefenseStopBallDisabledStrValue", "string_crc", 5660, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HelpDefenseStopBallDisabledRawValue", "bool32", 5664, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowNonGameBallDeflectionsOffPlayersFlags", "GAMEDATA_VARIABLE_FLAGS", 5668, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("AllowNonGameBallDeflectionsOffPlayersStrValue", "string_crc", 5672, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowNonGameBallDeflectionsOffPlayersRawValue", "bool32", 5676, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowBenchPlayerControllerAssignmentFlags", "GAMEDATA_VARIABLE_FLAGS", 5680, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("AllowBenchPlayerControllerAssignmentStrValue", "string_crc", 5684, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowBenchPlayerControllerAssignmentRawValue", "bool32", 5688, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowOffballAlleyOopFlags", "GAMEDATA_VARIABLE_FLAGS", 5692, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowOffballAlleyOopStrValue", "string_crc", 5696, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowOffballAlleyOopRawValue", "bool32", 5700, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableRhythmSystemFlags", "GAMEDATA_VARIABLE_FLAGS", 5704, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableRhythmSystemStrValue", "string_crc", 5708, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableRhythmSystemRawValue", "bool32", 5712, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableTakeoverFlags", "GAMEDATA_VARIABLE_FLAGS", 5716, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableTakeoverStrValue", "string_crc", 5720, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableTakeoverRawValue", "bool32", 5724, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RelinquishPlayerLockOnSuperTakeoverFlags", "GAMEDATA_VARIABLE_FLAGS", 5728, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("RelinquishPlayerLockOnSuperTakeoverStrValue", "string_crc", 5732, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RelinquishPlayerLockOnSuperTakeoverRawValue", "bool32", 5736, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverDiminishingReturnsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5740, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverDiminishingReturnsEnabledStrValue", "string_crc", 5744, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverDiminishingReturnsEnabledRawValue", "bool32", 5748, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReverseTakeoverEffectsFlags", "GAMEDATA_VARIABLE_FLAGS", 5752, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReverseTakeoverEffectsStrValue", "string_crc", 5756, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReverseTakeoverEffectsRawValue", "bool32", 5760, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverDeactivateToColdFlags", "GAMEDATA_VARIABLE_FLAGS", 5764, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverDeactivateToColdStrValue", "string_crc", 5768, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverDeactivateToColdRawValue", "bool32", 5772, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverDeactivateOnScoreFlags", "GAMEDATA_VARIABLE_FLAGS", 5776, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverDeactivateOnScoreStrValue", "string_crc", 5780, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverDeactivateOnScoreRawValue", "bool32", 5784, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverAutoActivateFlags", "GAMEDATA_VARIABLE_FLAGS", 5788, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverAutoActivateStrValue", "string_crc", 5792, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverAutoActivateRawValue", "bool32", 5796, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverIgnoreNegativePointsFlags", "GAMEDATA_VARIABLE_FLAGS", 5800, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverIgnoreNegativePointsStrValue", "string_crc", 5804, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverIgnoreNegativePointsRawValue", "bool32", 5808, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverColdRingOnClockFlags", "GAMEDATA_VARIABLE_FLAGS", 5812, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverColdRingOnClockStrValue", "string_crc", 5816, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverColdRingOnClockRawValue", "bool32", 5820, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverNoGainOnScoreFlags", "GAMEDATA_VARIABLE_FLAGS", 5824, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverNoGainOnScoreStrValue", "string_crc", 5828, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverNoGainOnScoreRawValue", "bool32", 5832, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverStartGameActiveFlags", "GAMEDATA_VARIABLE_FLAGS", 5836, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverStartGameActiveStrValue", "string_crc", 5840, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverStartGameActiveRawValue", "bool32", 5844, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverOverdriveEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5848, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverOverdriveEnabledStrValue", "string_crc", 5852, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverOverdriveEnabledRawValue", "bool32", 5856, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverOverdriveActiveFlags", "GAMEDATA_VARIABLE_FLAGS", 5860, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverOverdriveActiveStrValue", "string_crc", 5864, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverOverdriveActiveRawValue", "bool32", 5868, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamTakeoverDisableFlags", "GAMEDATA_VARIABLE_FLAGS", 5872, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamTakeoverDisableStrValue", "string_crc", 5876, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamTakeoverDisableRawValue", "bool32", 5880, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisablePlayVisionFlags", "GAMEDATA_VARIABLE_FLAGS", 5884, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisablePlayVisionStrValue", "string_crc", 5888, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisablePlayVisionRawValue", "bool32", 5892, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseSpecialFreethrowChanceTuningFlags", "GAMEDATA_VARIABLE_FLAGS", 5896, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseSpecialFreethrowChanceTuningStrValue", "string_crc", 5900, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseSpecialFreethrowChanceTuningRawValue", "bool32", 5904, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UnlockAllNormalDunksIfQualifiedFlags", "GAMEDATA_VARIABLE_FLAGS", 5908, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UnlockAllNormalDunksIfQualifiedStrValue", "string_crc", 5912, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UnlockAllNormalDunksIfQualifiedRawValue", "bool32", 5916, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UnlockAllViredureDunksIfQualifiedFlags", "GAMEDATA_VARIABLE_FLAGS", 5920, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UnlockAllViredureDunksIfQualifiedStrValue", "string_crc", 5924, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UnlockAllViredureDunksIfQualifiedRawValue", "bool32", 5928, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AlleyOopTimingEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 5932, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlleyOopTimingEnabledStrValue", "string_crc", 5936, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlleyOopTimingEnabledRawValue", "bool32", 5940, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisallowInPlayCasualTripleThreatFlags", "GAMEDATA_VARIABLE_FLAGS", 5944, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisallowInPlayCasualTripleThreatStrValue", "string_crc", 5948, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisallowInPlayCasualTripleThreatRawValue", "bool32", 5952, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableLooseBallMultiActorFoulsFlags", "GAMEDATA_VARIABLE_FLAGS", 5956, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableLooseBallMultiActorFoulsStrValue", "string_crc", 5960, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableLooseBallMultiActorFoulsRawValue", "bool32", 5964, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverMultiplierFlags", "GAMEDATA_VARIABLE_FLAGS", 5968, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverMultiplierStrValue", "string_crc", 5972, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverMultiplierRawValue", "float", 5976, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverConsumptionFlags", "GAMEDATA_VARIABLE_FLAGS", 5980, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverConsumptionStrValue", "string_crc", 5984, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverConsumptionRawValue", "float", 5988, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverColdRingClockDurationFlags", "GAMEDATA_VARIABLE_FLAGS", 5992, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverColdRingClockDurationStrValue", "string_crc", 5996, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlateEventTakeoverColdRingClockDurationRawValue", "int", 6000, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AlleyOopBackboardPassEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6004, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlleyOopBackboardPassEnabledStrValue", "string_crc", 6008, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlleyOopBackboardPassEnabledRawValue", "bool32", 6012, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameStartPassDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6016, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameStartPassDisabledStrValue", "string_crc", 6020, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameStartPassDisabledRawValue", "bool32", 6024, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseEraGamesWipeWarpFlags", "GAMEDATA_VARIABLE_FLAGS", 6028, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseEraGamesWipeWarpStrValue", "string_crc", 6032, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseEraGamesWipeWarpRawValue", "bool32", 6036, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffscreenArrowEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6040, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffscreenArrowEnabledStrValue", "string_crc", 6044, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffscreenArrowEnabledRawValue", "bool32", 6048, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerIndicatorEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6052, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerIndicatorEnabledStrValue", "string_crc", 6056, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerIndicatorEnabledRawValue", "bool32", 6060, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PassMeterEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6064, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PassMeterEnabledStrValue", "string_crc", 6068, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PassMeterEnabledRawValue", "bool32", 6072, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PassTargetEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6076, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PassTargetEnabledStrValue", "string_crc", 6080, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PassTargetEnabledRawValue", "bool32", 6084, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffballPlayCallerEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6088, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffballPlayCallerEnabledStrValue", "string_crc", 6092, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffballPlayCallerEnabledRawValue", "bool32", 6096, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DoubleTeamIndicatorEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6100, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DoubleTeamIndicatorEnabledStrValue", "string_crc", 6104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DoubleTeamIndicatorEnabledRawValue", "bool32", 6108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffscreenSpeakingGamertagEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffscreenSpeakingGamertagEnabledStrValue", "string_crc", 6116, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffscreenSpeakingGamertagEnabledRawValue", "bool32", 6120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefensiveIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6124, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefensiveIconEnabledStrValue", "string_crc", 6128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefensiveIconEnabledRawValue", "bool32", 6132, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RhythmIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6136, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RhythmIconEnabledStrValue", "string_crc", 6140, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RhythmIconEnabledRawValue", "bool32", 6144, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InjuryAndFatigueIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6148, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InjuryAndFatigueIconEnabledStrValue", "string_crc", 6152, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InjuryAndFatigueIconEnabledRawValue", "bool32", 6156, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallHandOffIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6160, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallHandOffIconEnabledStrValue", "string_crc", 6164, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallHandOffIconEnabledRawValue", "bool32", 6168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterVerticalEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6172, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotMeterVerticalEnabledStrValue", "string_crc", 6176, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotMeterVerticalEnabledRawValue", "bool32", 6180, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterHorizontalEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6184, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotMeterHorizontalEnabledStrValue", "string_crc", 6188, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotMeterHorizontalEnabledRawValue", "bool32", 6192, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotMeterDunkContestEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotMeterDunkContestEnabledStrValue", "string_crc", 6200, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotMeterDunkContestEnabledRawValue", "bool32", 6204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PerfectReleaseEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6208, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PerfectReleaseEnabledStrValue", "string_crc", 6212, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PerfectReleaseEnabledRawValue", "bool32", 6216, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TurboMeterEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6220, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TurboMeterEnabledStrValue", "string_crc", 6224, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TurboMeterEnabledRawValue", "bool32", 6228, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeShotIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeShotIconEnabledStrValue", "string_crc", 6236, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeShotIconEnabledRawValue", "bool32", 6240, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6244, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverIconEnabledStrValue", "string_crc", 6248, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverIconEnabledRawValue", "bool32", 6252, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DrillsScreenerIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6256, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DrillsScreenerIconEnabledStrValue", "string_crc", 6260, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DrillsScreenerIconEnabledRawValue", "bool32", 6264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayPassReceiverEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6268, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayPassReceiverEnabledStrValue", "string_crc", 6272, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayPassReceiverEnabledRawValue", "bool32", 6276, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScreenerIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6280, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScreenerIconEnabledStrValue", "string_crc", 6284, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScreenerIconEnabledRawValue", "bool32", 6288, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PassIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PassIconEnabledStrValue", "string_crc", 6296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PassIconEnabledRawValue", "bool32", 6300, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SwapIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SwapIconEnabledStrValue", "string_crc", 6308, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SwapIconEnabledRawValue", "bool32", 6312, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GiveAndGoIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GiveAndGoIconEnabledStrValue", "string_crc", 6320, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GiveAndGoIconEnabledRawValue", "bool32", 6324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PositionPlayCallEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6328, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PositionPlayCallEnabledStrValue", "string_crc", 6332, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PositionPlayCallEnabledRawValue", "bool32", 6336, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerNameEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerNameEnabledStrValue", "string_crc", 6344, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerNameEnabledRawValue", "bool32", 6348, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PickAndRollEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PickAndRollEnabledStrValue", "string_crc", 6356, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PickAndRollEnabledRawValue", "bool32", 6360, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WackyRulesNotificationEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6364, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WackyRulesNotificationEnabledStrValue", "string_crc", 6368, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WackyRulesNotificationEnabledRawValue", "bool32", 6372, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("KASHLINHoveringCardEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KASHLINHoveringCardEnabledStrValue", "string_crc", 6380, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KASHLINHoveringCardEnabledRawValue", "bool32", 6384, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TALVENMatchupEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TALVENMatchupEnabledStrValue", "string_crc", 6392, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TALVENMatchupEnabledRawValue", "bool32", 6396, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TALVENPOGEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6400, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TALVENPOGEnabledStrValue", "string_crc", 6404, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TALVENPOGEnabledRawValue", "bool32", 6408, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DrillIconEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6412, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DrillIconEnabledStrValue", "string_crc", 6416, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DrillIconEnabledRawValue", "bool32", 6420, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefenderStatusEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6424, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefenderStatusEnabledStrValue", "string_crc", 6428, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DefenderStatusEnabledRawValue", "bool32", 6432, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ReadAndReactEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6436, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReadAndReactEnabledStrValue", "string_crc", 6440, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReadAndReactEnabledRawValue", "bool32", 6444, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PerceptionDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6448, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PerceptionDisabledStrValue", "string_crc", 6452, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PerceptionDisabledRawValue", "bool32", 6456, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotPercentageEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 6460, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotPercentageEnabledStrValue", "string_crc", 6464, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotPercentageEnabledRawValue", "bool32", 6468, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayersHomeOnCourtFlags", "GAMEDATA_VARIABLE_FLAGS", 6472, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayersHomeOnCourtStrValue", "string_crc", 6476, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayersHomeOnCourtRawValue", "int", 6480, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayersAwayOnCourtFlags", "GAMEDATA_VARIABLE_FLAGS", 6484, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayersAwayOnCourtStrValue", "string_crc", 6488, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayersAwayOnCourtRawValue", "int", 6492, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MaxBenchPlayersHomeFlags", "GAMEDATA_VARIABLE_FLAGS", 6496, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxBenchPlayersHomeStrValue", "string_crc", 6500, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxBenchPlayersHomeRawValue", "int", 6504, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MaxBenchPlayersAwayFlags", "GAMEDATA_VARIABLE_FLAGS", 6508, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxBenchPlayersAwayStrValue", "string_crc", 6512, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxBenchPlayersAwayRawValue", "int", 6516, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("HeadCoachesCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6520, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeadCoachesCountStrValue", "string_crc", 6524, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeadCoachesCountRawValue", "int", 6528, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AssistantCoachesCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6532, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AssistantCoachesCountStrValue", "string_crc", 6536, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AssistantCoachesCountRawValue", "int", 6540, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BallCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6544, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallCountStrValue", "string_crc", 6548, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallCountRawValue", "int", 6552, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CheerleaderFemaleCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6556, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheerleaderFemaleCountStrValue", "string_crc", 6560, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheerleaderFemaleCountRawValue", "int", 6564, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CheerleaderMaleCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6568, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheerleaderMaleCountStrValue", "string_crc", 6572, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CheerleaderMaleCountRawValue", "int", 6576, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MascotCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6580, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MascotCountStrValue", "string_crc", 6584, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MascotCountRawValue", "int", 6588, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CameramanCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6592, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CameramanCountStrValue", "string_crc", 6596, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CameramanCountRawValue", "int", 6600, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MopboyCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6604, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MopboyCountStrValue", "string_crc", 6608, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MopboyCountRawValue", "int", 6612, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MopCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6616, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MopCountStrValue", "string_crc", 6620, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MopCountRawValue", "int", 6624, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BallboyCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6628, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallboyCountStrValue", "string_crc", 6632, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallboyCountRawValue", "int", 6636, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainerCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6640, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainerCountStrValue", "string_crc", 6644, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainerCountRawValue", "int", 6648, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AnnouncerCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6652, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AnnouncerCountStrValue", "string_crc", 6656, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AnnouncerCountRawValue", "int", 6660, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ExtrasCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6664, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExtrasCountStrValue", "string_crc", 6668, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExtrasCountRawValue", "int", 6672, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CrowdDudeCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6676, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdDudeCountStrValue", "string_crc", 6680, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdDudeCountRawValue", "int", 6684, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InterviewerCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6688, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InterviewerCountStrValue", "string_crc", 6692, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InterviewerCountRawValue", "int", 6696, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("DynamicExtraCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6700, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DynamicExtraCountStrValue", "string_crc", 6704, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DynamicExtraCountRawValue", "int", 6708, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SingerCountFlags", "GAMEDATA_VARIABLE_FLAGS", 6712, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SingerCountStrValue", "string_crc", 6716, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SingerCountRawValue", "int", 6720, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InitialGameSetupTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 6724, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InitialGameSetupTypeStrValue", "string_crc", 6728, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InitialGameSetupTypeRawValue", "GLOBALDATA_INITIAL_GAME_SETUP_TYPE", 6732, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StreetStartingPossessionFlags", "GAMEDATA_VARIABLE_FLAGS", 6736, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetStartingPossessionStrValue", "string_crc", 6740, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetStartingPossessionRawValue", "GLOBALDATA_STREET_STARTING_POSSESSION", 6744, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RefereeWinConditionFlags", "GAMEDATA_VARIABLE_FLAGS", 6748, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RefereeWinConditionStrValue", "string_crc", 6752, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RefereeWinConditionRawValue", "GLOBALDATA_REF_WIN_CONDITION", 6756, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GoaltendTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 6760, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GoaltendTypeStrValue", "string_crc", 6764, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GoaltendTypeRawValue", "GLOBALDATA_GOALTENDTYPE", 6768, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CloselyGuardedTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 6772, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CloselyGuardedTypeStrValue", "string_crc", 6776, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CloselyGuardedTypeRawValue", "GLOBALDATA_CLOSELYGUARDEDTYPE", 6780, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameClockStoppageAfterMakeTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 6784, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameClockStoppageAfterMakeTypeStrValue", "string_crc", 6788, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameClockStoppageAfterMakeTypeRawValue", "GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE", 6792, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallOverBackboardTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 6796, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallOverBackboardTypeStrValue", "string_crc", 6800, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallOverBackboardTypeRawValue", "GLOBALDATA_BALLOVERBACKBOARDTYPE", 6804, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TechnicalFoulTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 6808, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TechnicalFoulTypeStrValue", "string_crc", 6812, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TechnicalFoulTypeRawValue", "GLOBALDATA_TECHNICALFOULTYPE", 6816, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffensiveFoulTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 6820, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffensiveFoulTypeStrValue", "string_crc", 6824, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffensiveFoulTypeRawValue", "GLOBALDATA_OFFENSIVEFOULTYPE", 6828, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlagrantFoulTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 6832, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlagrantFoulTypeStrValue", "string_crc", 6836, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlagrantFoulTypeRawValue", "GLOBALDATA_FLAGRANTFOULTYPE", 6840, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeammateGradeScoringModeFlags", "GAMEDATA_VARIABLE_FLAGS", 6844, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeammateGradeScoringModeStrValue", "string_crc", 6848, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeammateGradeScoringModeRawValue", "TEAMMATE_GRADE_SCORING_MODE", 6852, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ControllableAmbientTriggerTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 6856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ControllableAmbientTriggerTypeStrValue", "string_crc", 6860, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ControllableAmbientTriggerTypeRawValue", "CONTROLLABLE_AMBIENT_TRIGGER_TYPE", 6864, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScorekeeperTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 6868, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScorekeeperTypeStrValue", "string_crc", 6872, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScorekeeperTypeRawValue", "SCOREKEEPER_TYPE", 6876, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MotionPlayerInterfaceModuleListTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 6880, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("MotionPlayerInterfaceModuleListTypeStrValue", "string_crc", 6884, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MotionPlayerInterfaceModuleListTypeRawValue", "MOTION_PLAYER_INTERFACE_MODULE_LIST_TYPE", 6888, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HalfCourtFlags", "GAMEDATA_VARIABLE_FLAGS", 6892, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HalfCourtStrValue", "string_crc", 6896, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HalfCourtRawValue", "bool32", 6900, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WinnersOutFlags", "GAMEDATA_VARIABLE_FLAGS", 6904, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WinnersOutStrValue", "string_crc", 6908, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("WinnersOutRawValue", "bool32", 6912, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotClockPartialResetToFullLengthFlags", "GAMEDATA_VARIABLE_FLAGS", 6916, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotClockPartialResetToFullLengthStrValue", "string_crc", 6920, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotClockPartialResetToFullLengthRawValue", "bool32", 6924, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LockCheckBallReceiverFlags", "GAMEDATA_VARIABLE_FLAGS", 6928, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LockCheckBallReceiverStrValue", "string_crc", 6932, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LockCheckBallReceiverRawValue", "bool32", 6936, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShouldMoveBackCheckBallFlags", "GAMEDATA_VARIABLE_FLAGS", 6940, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShouldMoveBackCheckBallStrValue", "string_crc", 6944, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShouldMoveBackCheckBallRawValue", "bool32", 6948, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AlwaysInboundOnNonShootingFoulFlags", "GAMEDATA_VARIABLE_FLAGS", 6952, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlwaysInboundOnNonShootingFoulStrValue", "string_crc", 6956, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlwaysInboundOnNonShootingFoulRawValue", "bool32", 6960, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InboundOnShootingFoulFlags", "GAMEDATA_VARIABLE_FLAGS", 6964, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InboundOnShootingFoulStrValue", "string_crc", 6968, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InboundOnShootingFoulRawValue", "bool32", 6972, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkIsRivalDayFlags", "GAMEDATA_VARIABLE_FLAGS", 6976, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkIsRivalDayStrValue", "string_crc", 6980, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkIsRivalDayRawValue", "bool32", 6984, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HalfcourtDirectionOfPlayFlags", "GAMEDATA_VARIABLE_FLAGS", 6988, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HalfcourtDirectionOfPlayStrValue", "string_crc", 6992, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HalfcourtDirectionOfPlayRawValue", "int", 6996, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ScoreForFreeThrowFlags", "GAMEDATA_VARIABLE_FLAGS", 7000, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScoreForFreeThrowStrValue", "string_crc", 7004, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScoreForFreeThrowRawValue", "int", 7008, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ScoreForTwoPointShotFlags", "GAMEDATA_VARIABLE_FLAGS", 7012, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScoreForTwoPointShotStrValue", "string_crc", 7016, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScoreForTwoPointShotRawValue", "int", 7020, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ScoreForThreePointShotFlags", "GAMEDATA_VARIABLE_FLAGS", 7024, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScoreForThreePointShotStrValue", "string_crc", 7028, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScoreForThreePointShotRawValue", "int", 7032, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialFourPointShotsAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 7036, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialFourPointShotsAllowedStrValue", "string_crc", 7040, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialFourPointShotsAllowedRawValue", "bool32", 7044, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpecialFourPointShotReplacesThreePointersFlags", "GAMEDATA_VARIABLE_FLAGS", 7048, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("SpecialFourPointShotReplacesThreePointersStrValue", "string_crc", 7052, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialFourPointShotReplacesThreePointersRawValue", "bool32", 7056, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpecialScoreForAssistFlags", "GAMEDATA_VARIABLE_FLAGS", 7060, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForAssistStrValue", "string_crc", 7064, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForAssistRawValue", "int", 7068, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForOffensiveReboundFlags", "GAMEDATA_VARIABLE_FLAGS", 7072, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForOffensiveReboundStrValue", "string_crc", 7076, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForOffensiveReboundRawValue", "int", 7080, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForDefensiveReboundFlags", "GAMEDATA_VARIABLE_FLAGS", 7084, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForDefensiveReboundStrValue", "string_crc", 7088, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForDefensiveReboundRawValue", "int", 7092, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForStealFlags", "GAMEDATA_VARIABLE_FLAGS", 7096, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForStealStrValue", "string_crc", 7100, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForStealRawValue", "int", 7104, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForBlockFlags", "GAMEDATA_VARIABLE_FLAGS", 7108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForBlockStrValue", "string_crc", 7112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForBlockRawValue", "int", 7116, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForPersonalFoulOnPlayerFlags", "GAMEDATA_VARIABLE_FLAGS", 7120, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("SpecialScoreForPersonalFoulOnPlayerStrValue", "string_crc", 7124, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForPersonalFoulOnPlayerRawValue", "int", 7128, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForTurnoverByMatchupFlags", "GAMEDATA_VARIABLE_FLAGS", 7132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForTurnoverByMatchupStrValue", "string_crc", 7136, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForTurnoverByMatchupRawValue", "int", 7140, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForTeammateGradeReachingAPlusFlags", "GAMEDATA_VARIABLE_FLAGS", 7144, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("SpecialScoreForTeammateGradeReachingAPlusStrValue", "string_crc", 7148, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForTeammateGradeReachingAPlusRawValue", "int", 7152, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForFlashyPassFlags", "GAMEDATA_VARIABLE_FLAGS", 7156, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForFlashyPassStrValue", "string_crc", 7160, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForFlashyPassRawValue", "int", 7164, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForForcedPickupFlags", "GAMEDATA_VARIABLE_FLAGS", 7168, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForForcedPickupStrValue", "string_crc", 7172, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialScoreForForcedPickupRawValue", "int", 7176, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForAlleyOopFinishFlags", "GAMEDATA_VARIABLE_FLAGS", 7180, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForAlleyOopFinishStrValue", "string_crc", 7184, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForAlleyOopFinishRawValue", "int", 7188, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForDunkFlags", "GAMEDATA_VARIABLE_FLAGS", 7192, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForDunkStrValue", "string_crc", 7196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForDunkRawValue", "int", 7200, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForPointsInPaintFlags", "GAMEDATA_VARIABLE_FLAGS", 7204, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForPointsInPaintStrValue", "string_crc", 7208, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForPointsInPaintRawValue", "int", 7212, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForMidRangeShotMadeFlags", "GAMEDATA_VARIABLE_FLAGS", 7216, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForMidRangeShotMadeStrValue", "string_crc", 7220, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForMidRangeShotMadeRawValue", "int", 7224, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForHalfCourtShotMadeFlags", "GAMEDATA_VARIABLE_FLAGS", 7228, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForHalfCourtShotMadeStrValue", "string_crc", 7232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialBonusScoreForHalfCourtShotMadeRawValue", "int", 7236, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ParkEventRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 7240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkEventRuleStrValue", "string_crc", 7244, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkEventRuleRawValue", "int", 7248, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ParkEventLoseByFlags", "GAMEDATA_VARIABLE_FLAGS", 7252, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkEventLoseByStrValue", "string_crc", 7256, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkEventLoseByRawValue", "int", 7260, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ParkEventPenaltyScoreFlags", "GAMEDATA_VARIABLE_FLAGS", 7264, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkEventPenaltyScoreStrValue", "string_crc", 7268, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkEventPenaltyScoreRawValue", "int", 7272, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialCheckBallShotClockLengthFlags", "GAMEDATA_VARIABLE_FLAGS", 7276, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialCheckBallShotClockLengthStrValue", "string_crc", 7280, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialCheckBallShotClockLengthRawValue", "int", 7284, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AllowSpecialShotClockForCheckBallFlags", "GAMEDATA_VARIABLE_FLAGS", 7288, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowSpecialShotClockForCheckBallStrValue", "string_crc", 7292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowSpecialShotClockForCheckBallRawValue", "bool32", 7296, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisableHalfCourtLineOutOfBoundsFlags", "GAMEDATA_VARIABLE_FLAGS", 7300, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableHalfCourtLineOutOfBoundsStrValue", "string_crc", 7304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisableHalfCourtLineOutOfBoundsRawValue", "bool32", 7308, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NoDribblingAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 7312, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NoDribblingAllowedStrValue", "string_crc", 7316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NoDribblingAllowedRawValue", "bool32", 7320, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartGameHotFlags", "GAMEDATA_VARIABLE_FLAGS", 7324, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StartGameHotStrValue", "string_crc", 7328, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StartGameHotRawValue", "bool32", 7332, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SkillBoostsUsageLocationFlags", "GAMEDATA_VARIABLE_FLAGS", 7336, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SkillBoostsUsageLocationStrValue", "string_crc", 7340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SkillBoostsUsageLocationRawValue", "SKILL_BOOSTS_USAGE_LOCATION", 7344, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CareerModeTrackingEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7348, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CareerModeTrackingEnabledStrValue", "string_crc", 7352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CareerModeTrackingEnabledRawValue", "bool32", 7356, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoDoubleTeamLogicDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7360, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoDoubleTeamLogicDisabledStrValue", "string_crc", 7364, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoDoubleTeamLogicDisabledRawValue", "bool32", 7368, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TrampolineActiveFlags", "GAMEDATA_VARIABLE_FLAGS", 7372, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrampolineActiveStrValue", "string_crc", 7376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrampolineActiveRawValue", "bool32", 7380, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PowerupPickupsActiveFlags", "GAMEDATA_VARIABLE_FLAGS", 7384, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PowerupPickupsActiveStrValue", "string_crc", 7388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PowerupPickupsActiveRawValue", "bool32", 7392, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowPassOutOfDunkFlags", "GAMEDATA_VARIABLE_FLAGS", 7396, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowPassOutOfDunkStrValue", "string_crc", 7400, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowPassOutOfDunkRawValue", "bool32", 7404, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CageActiveFlags", "GAMEDATA_VARIABLE_FLAGS", 7408, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CageActiveStrValue", "string_crc", 7412, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CageActiveRawValue", "bool32", 7416, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IconPickDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7420, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IconPickDisabledStrValue", "string_crc", 7424, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IconPickDisabledRawValue", "bool32", 7428, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverBoosterAvailableFlags", "GAMEDATA_VARIABLE_FLAGS", 7432, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverBoosterAvailableStrValue", "string_crc", 7436, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverBoosterAvailableRawValue", "bool32", 7440, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NothingEasyFlagrantFoulsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7444, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NothingEasyFlagrantFoulsEnabledStrValue", "string_crc", 7448, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NothingEasyFlagrantFoulsEnabledRawValue", "bool32", 7452, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisallowAITakeoverForInboundPlaysFlags", "GAMEDATA_VARIABLE_FLAGS", 7456, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisallowAITakeoverForInboundPlaysStrValue", "string_crc", 7460, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisallowAITakeoverForInboundPlaysRawValue", "bool32", 7464, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ViredureDunksAndLayupsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7468, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ViredureDunksAndLayupsEnabledStrValue", "string_crc", 7472, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ViredureDunksAndLayupsEnabledRawValue", "bool32", 7476, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkShotLandingsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7480, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkShotLandingsEnabledStrValue", "string_crc", 7484, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkShotLandingsEnabledRawValue", "bool32", 7488, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ViredureInGameAmbientEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7492, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ViredureInGameAmbientEnabledStrValue", "string_crc", 7496, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ViredureInGameAmbientEnabledRawValue", "bool32", 7500, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverReboundHelperEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7504, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverReboundHelperEnabledStrValue", "string_crc", 7508, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TakeoverReboundHelperEnabledRawValue", "bool32", 7512, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AdrenalineBoostShotAttemptResetTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 7516, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("AdrenalineBoostShotAttemptResetTypeStrValue", "string_crc", 7520, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AdrenalineBoostShotAttemptResetTypeRawValue", "ADRENALINE_BOOST_SHOT_ATTEMPT_RESET_TYPE", 7524, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CrowdEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7528, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdEnabledStrValue", "string_crc", 7532, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdEnabledRawValue", "bool32", 7536, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CrowdFlashesEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7540, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdFlashesEnabledStrValue", "string_crc", 7544, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrowdFlashesEnabledRawValue", "bool32", 7548, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpecialHotZoneBonusFlags", "GAMEDATA_VARIABLE_FLAGS", 7552, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialHotZoneBonusStrValue", "string_crc", 7556, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialHotZoneBonusRawValue", "int", 7560, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpecialHotZoneBonusSelectionTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 7564, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialHotZoneBonusSelectionTypeStrValue", "string_crc", 7568, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SpecialHotZoneBonusSelectionTypeRawValue", "SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPE", 7572, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumQuartersToPlayFlags", "GAMEDATA_VARIABLE_FLAGS", 7576, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumQuartersToPlayStrValue", "string_crc", 7580, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumQuartersToPlayRawValue", "int", 7584, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("StreetIgnoreWinByAfterGamePointFlags", "GAMEDATA_VARIABLE_FLAGS", 7588, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetIgnoreWinByAfterGamePointStrValue", "string_crc", 7592, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StreetIgnoreWinByAfterGamePointRawValue", "int", 7596, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayoffStyleCrowdFlags", "GAMEDATA_VARIABLE_FLAGS", 7600, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffStyleCrowdStrValue", "string_crc", 7604, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffStyleCrowdRawValue", "bool32", 7608, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffStyleAdaptiveCoachingAdjustmentsFlags", "GAMEDATA_VARIABLE_FLAGS", 7612, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("PlayoffStyleAdaptiveCoachingAdjustmentsStrValue", "string_crc", 7616, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffStyleAdaptiveCoachingAdjustmentsRawValue", "bool32", 7620, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffStyleStealDelaysFlags", "GAMEDATA_VARIABLE_FLAGS", 7624, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffStyleStealDelaysStrValue", "string_crc", 7628, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffStyleStealDelaysRawValue", "bool32", 7632, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotPromotionDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7636, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotPromotionDisabledStrValue", "string_crc", 7640, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotPromotionDisabledRawValue", "bool32", 7644, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SituationEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7648, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationEnabledStrValue", "string_crc", 7652, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SituationEnabledRawValue", "bool32", 7656, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowBallTrailsFlags", "GAMEDATA_VARIABLE_FLAGS", 7660, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowBallTrailsStrValue", "string_crc", 7664, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowBallTrailsRawValue", "bool32", 7668, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SeasonAtmosphereTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 7672, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SeasonAtmosphereTypeStrValue", "string_crc", 7676, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SeasonAtmosphereTypeRawValue", "GLOBALDATA_SEASON_ATMOSPHERE_TYPE", 7680, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MarlowChallengeGameRoundNumberOverrideFlags", "GAMEDATA_VARIABLE_FLAGS", 7684, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("MarlowChallengeGameRoundNumberOverrideStrValue", "string_crc", 7688, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MarlowChallengeGameRoundNumberOverrideRawValue", "int", 7692, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AccoladesFlags", "GAMEDATA_VARIABLE_FLAGS", 7696, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AccoladesStrValue", "string_crc", 7700, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AccoladesRawValue", "bool32", 7704, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AccoladesTableTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 7708, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AccoladesTableTypeStrValue", "string_crc", 7712, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AccoladesTableTypeRawValue", "ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPE", 7716, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallTextureFlags", "GAMEDATA_VARIABLE_FLAGS", 7720, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallTextureStrValue", "string_crc", 7724, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallTextureRawValue", "string_crc", 7728, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ManualSwitchModeFlags", "GAMEDATA_VARIABLE_FLAGS", 7732, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ManualSwitchModeStrValue", "string_crc", 7736, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ManualSwitchModeRawValue", "GLOBALDATA_MANUAL_SWITCH_MODE", 7740, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InGameAmbientStyleFlags", "GAMEDATA_VARIABLE_FLAGS", 7744, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InGameAmbientStyleStrValue", "string_crc", 7748, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InGameAmbientStyleRawValue", "GLOBALDATA_INGAME_AMBIENT_STYLE", 7752, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EnergyAndFatigueTuningTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 7756, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EnergyAndFatigueTuningTypeStrValue", "string_crc", 7760, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EnergyAndFatigueTuningTypeRawValue", "GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPE", 7764, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TALVENHomeTeamLevelFlags", "GAMEDATA_VARIABLE_FLAGS", 7768, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TALVENHomeTeamLevelStrValue", "string_crc", 7772, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TALVENHomeTeamLevelRawValue", "USER_TALVEN_LEVEL", 7776, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkGameIntroTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 7780, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkGameIntroTypeStrValue", "string_crc", 7784, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkGameIntroTypeRawValue", "MVS_STREET_GAME_SETTINGS_FLAGS", 7788, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ModernOffensiveMovesDisabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7792, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ModernOffensiveMovesDisabledStrValue", "string_crc", 7796, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ModernOffensiveMovesDisabledRawValue", "bool32", 7800, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ChillBenchStyleEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7804, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ChillBenchStyleEnabledStrValue", "string_crc", 7808, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ChillBenchStyleEnabledRawValue", "bool32", 7812, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OldTimeyVideoCamerasEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7816, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OldTimeyVideoCamerasEnabledStrValue", "string_crc", 7820, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OldTimeyVideoCamerasEnabledRawValue", "bool32", 7824, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CellPhonesEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7828, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CellPhonesEnabledStrValue", "string_crc", 7832, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CellPhonesEnabledRawValue", "bool32", 7836, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HistoricAmbientAnimationsEnabledFlags", "GAMEDATA_VARIABLE_FLAGS", 7840, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HistoricAmbientAnimationsEnabledStrValue", "string_crc", 7844, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HistoricAmbientAnimationsEnabledRawValue", "bool32", 7848, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AmbientIgnoreTeamInjurySettingsFlags", "GAMEDATA_VARIABLE_FLAGS", 7852, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AmbientIgnoreTeamInjurySettingsStrValue", "string_crc", 7856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AmbientIgnoreTeamInjurySettingsRawValue", "bool32", 7860, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AmbientMarlowShrugAnimAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 7864, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AmbientMarlowShrugAnimAllowedStrValue", "string_crc", 7868, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AmbientMarlowShrugAnimAllowedRawValue", "bool32", 7872, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AreQuickReleaseLayupHeavesAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 7876, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AreQuickReleaseLayupHeavesAllowedStrValue", "string_crc", 7880, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AreQuickReleaseLayupHeavesAllowedRawValue", "bool32", 7884, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_1Flags", "GAMEDATA_VARIABLE_FLAGS", 7888, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_1StrValue", "string_crc", 7892, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_1RawValue", "bool32", 7896, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_2Flags", "GAMEDATA_VARIABLE_FLAGS", 7900, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_2StrValue", "string_crc", 7904, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_2RawValue", "bool32", 7908, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_3Flags", "GAMEDATA_VARIABLE_FLAGS", 7912, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_3StrValue", "string_crc", 7916, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_3RawValue", "bool32", 7920, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_4Flags", "GAMEDATA_VARIABLE_FLAGS", 7924, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_4StrValue", "string_crc", 7928, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_4RawValue", "bool32", 7932, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_5Flags", "GAMEDATA_VARIABLE_FLAGS", 7936, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_5StrValue", "string_crc", 7940, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_5RawValue", "bool32", 7944, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_6Flags", "GAMEDATA_VARIABLE_FLAGS", 7948, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_6StrValue", "string_crc", 7952, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_6RawValue", "bool32", 7956, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_7Flags", "GAMEDATA_VARIABLE_FLAGS", 7960, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_7StrValue", "string_crc", 7964, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_7RawValue", "bool32", 7968, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_8Flags", "GAMEDATA_VARIABLE_FLAGS", 7972, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_8StrValue", "string_crc", 7976, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_8RawValue", "bool32", 7980, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_9Flags", "GAMEDATA_VARIABLE_FLAGS", 7984, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_9StrValue", "string_crc", 7988, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_9RawValue", "bool32", 7992, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_10Flags", "GAMEDATA_VARIABLE_FLAGS", 7996, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_10StrValue", "string_crc", 8000, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_10RawValue", "bool32", 8004, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_11Flags", "GAMEDATA_VARIABLE_FLAGS", 8008, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_11StrValue", "string_crc", 8012, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_11RawValue", "bool32", 8016, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_12Flags", "GAMEDATA_VARIABLE_FLAGS", 8020, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_12StrValue", "string_crc", 8024, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_12RawValue", "bool32", 8028, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_13Flags", "GAMEDATA_VARIABLE_FLAGS", 8032, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_13StrValue", "string_crc", 8036, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_13RawValue", "bool32", 8040, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_14Flags", "GAMEDATA_VARIABLE_FLAGS", 8044, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_14StrValue", "string_crc", 8048, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_14RawValue", "bool32", 8052, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_15Flags", "GAMEDATA_VARIABLE_FLAGS", 8056, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_15StrValue", "string_crc", 8060, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_15RawValue", "bool32", 8064, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_16Flags", "GAMEDATA_VARIABLE_FLAGS", 8068, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_16StrValue", "string_crc", 8072, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_16RawValue", "bool32", 8076, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_17Flags", "GAMEDATA_VARIABLE_FLAGS", 8080, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_17StrValue", "string_crc", 8084, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_17RawValue", "bool32", 8088, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_18Flags", "GAMEDATA_VARIABLE_FLAGS", 8092, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_18StrValue", "string_crc", 8096, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_18RawValue", "bool32", 8100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_19Flags", "GAMEDATA_VARIABLE_FLAGS", 8104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_19StrValue", "string_crc", 8108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_19RawValue", "bool32", 8112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_20Flags", "GAMEDATA_VARIABLE_FLAGS", 8116, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_20StrValue", "string_crc", 8120, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineBool_20RawValue", "bool32", 8124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_1Flags", "GAMEDATA_VARIABLE_FLAGS", 8128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_1StrValue", "string_crc", 8132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_1RawValue", "int", 8136, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_2Flags", "GAMEDATA_VARIABLE_FLAGS", 8140, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_2StrValue", "string_crc", 8144, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_2RawValue", "int", 8148, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_3Flags", "GAMEDATA_VARIABLE_FLAGS", 8152, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_3StrValue", "string_crc", 8156, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_3RawValue", "int", 8160, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_4Flags", "GAMEDATA_VARIABLE_FLAGS", 8164, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_4StrValue", "string_crc", 8168, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_4RawValue", "int", 8172, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_5Flags", "GAMEDATA_VARIABLE_FLAGS", 8176, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_5StrValue", "string_crc", 8180, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlaceholderOnlineInt_5RawValue", "int", 8184, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FantasyDraftTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 8188, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FantasyDraftTypeStrValue", "string_crc", 8192, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FantasyDraftTypeRawValue", "GLOBALDATA_FANTASYDRAFTTYPE", 8196, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FantasyDraftPlayerPoolFlags", "GAMEDATA_VARIABLE_FLAGS", 8200, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FantasyDraftPlayerPoolStrValue", "string_crc", 8204, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FantasyDraftPlayerPoolRawValue", "GLOBALDATA_DRAFTPLAYERPOOLTYPE", 8208, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FantasyDraftPlayerDuplicatesFlags", "GAMEDATA_VARIABLE_FLAGS", 8212, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FantasyDraftPlayerDuplicatesStrValue", "string_crc", 8216, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FantasyDraftPlayerDuplicatesRawValue", "GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE", 8220, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowRosterUpdatesOnLoadFlags", "GAMEDATA_VARIABLE_FLAGS", 8224, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowRosterUpdatesOnLoadStrValue", "string_crc", 8228, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowRosterUpdatesOnLoadRawValue", "bool32", 8232, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowCustomGameStyleFlags", "GAMEDATA_VARIABLE_FLAGS", 8236, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowCustomGameStyleStrValue", "string_crc", 8240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowCustomGameStyleRawValue", "bool32", 8244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowSwitchTeamFromHUDFlags", "GAMEDATA_VARIABLE_FLAGS", 8248, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowSwitchTeamFromHUDStrValue", "string_crc", 8252, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowSwitchTeamFromHUDRawValue", "bool32", 8256, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowViewBoxScoreFromCalendarFlags", "GAMEDATA_VARIABLE_FLAGS", 8260, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowViewBoxScoreFromCalendarStrValue", "string_crc", 8264, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllowViewBoxScoreFromCalendarRawValue", "bool32", 8268, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AlwaysShowFreeTrainingCampsFlags", "GAMEDATA_VARIABLE_FLAGS", 8272, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlwaysShowFreeTrainingCampsStrValue", "string_crc", 8276, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlwaysShowFreeTrainingCampsRawValue", "bool32", 8280, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoSaveFlags", "GAMEDATA_VARIABLE_FLAGS", 8284, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoSaveStrValue", "string_crc", 8288, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AutoSaveRawValue", "bool32", 8292, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BlockSimulationOnMissingStaffFlags", "GAMEDATA_VARIABLE_FLAGS", 8296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BlockSimulationOnMissingStaffStrValue", "string_crc", 8300, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BlockSimulationOnMissingStaffRawValue", "bool32", 8304, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CanUserOwnTeamFlags", "GAMEDATA_VARIABLE_FLAGS", 8308, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CanUserOwnTeamStrValue", "string_crc", 8312, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CanUserOwnTeamRawValue", "bool32", 8316, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CanUserAskOutFlags", "GAMEDATA_VARIABLE_FLAGS", 8320, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CanUserAskOutStrValue", "string_crc", 8324, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CanUserAskOutRawValue", "bool32", 8328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CareerEndingInjuriesFlags", "GAMEDATA_VARIABLE_FLAGS", 8332, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CareerEndingInjuriesStrValue", "string_crc", 8336, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CareerEndingInjuriesRawValue", "bool32", 8340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CustomizzAroderFlags", "GAMEDATA_VARIABLE_FLAGS", 8344, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomizzAroderStrValue", "string_crc", 8348, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomizzAroderRawValue", "bool32", 8352, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayFuzzyPotentialFlags", "GAMEDATA_VARIABLE_FLAGS", 8356, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisplayFuzzyPotentialStrValue", "string_crc", 8360, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisplayFuzzyPotentialRawValue", "bool32", 8364, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayGeneratedBigHeadsFlags", "GAMEDATA_VARIABLE_FLAGS", 8368, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisplayGeneratedBigHeadsStrValue", "string_crc", 8372, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisplayGeneratedBigHeadsRawValue", "bool32", 8376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayMoraleStringFlags", "GAMEDATA_VARIABLE_FLAGS", 8380, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisplayMoraleStringStrValue", "string_crc", 8384, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisplayMoraleStringRawValue", "bool32", 8388, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayPotentialFlags", "GAMEDATA_VARIABLE_FLAGS", 8392, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisplayPotentialStrValue", "string_crc", 8396, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisplayPotentialRawValue", "bool32", 8400, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayUserControlledTeamFlags", "GAMEDATA_VARIABLE_FLAGS", 8404, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisplayUserControlledTeamStrValue", "string_crc", 8408, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisplayUserControlledTeamRawValue", "bool32", 8412, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FantasyDraftSetOrderFlags", "GAMEDATA_VARIABLE_FLAGS", 8416, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FantasyDraftSetOrderStrValue", "string_crc", 8420, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FantasyDraftSetOrderRawValue", "bool32", 8424, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FlexSchedulingFlags", "GAMEDATA_VARIABLE_FLAGS", 8428, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlexSchedulingStrValue", "string_crc", 8432, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FlexSchedulingRawValue", "bool32", 8436, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseFanInterestFlags", "GAMEDATA_VARIABLE_FLAGS", 8440, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseFanInterestStrValue", "string_crc", 8444, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseFanInterestRawValue", "bool32", 8448, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseGameplanFlags", "GAMEDATA_VARIABLE_FLAGS", 8452, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseGameplanStrValue", "string_crc", 8456, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseGameplanRawValue", "bool32", 8460, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseOrvessaFlags", "GAMEDATA_VARIABLE_FLAGS", 8464, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseOrvessaStrValue", "string_crc", 8468, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseOrvessaRawValue", "bool32", 8472, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchisePlayerLockFlags", "GAMEDATA_VARIABLE_FLAGS", 8476, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchisePlayerLockStrValue", "string_crc", 8480, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchisePlayerLockRawValue", "bool32", 8484, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseRealignmentFlags", "GAMEDATA_VARIABLE_FLAGS", 8488, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseRealignmentStrValue", "string_crc", 8492, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseRealignmentRawValue", "bool32", 8496, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseScoutingFlags", "GAMEDATA_VARIABLE_FLAGS", 8500, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseScoutingStrValue", "string_crc", 8504, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseScoutingRawValue", "bool32", 8508, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseSocialMediaFlags", "GAMEDATA_VARIABLE_FLAGS", 8512, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseSocialMediaStrValue", "string_crc", 8516, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseSocialMediaRawValue", "bool32", 8520, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseStaffCarouselFlags", "GAMEDATA_VARIABLE_FLAGS", 8524, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseStaffCarouselStrValue", "string_crc", 8528, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseStaffCarouselRawValue", "bool32", 8532, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTickerAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 8536, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTickerAllowedStrValue", "string_crc", 8540, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTickerAllowedRawValue", "bool32", 8544, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTrainingFlags", "GAMEDATA_VARIABLE_FLAGS", 8548, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTrainingStrValue", "string_crc", 8552, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTrainingRawValue", "bool32", 8556, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTournamentFlags", "GAMEDATA_VARIABLE_FLAGS", 8560, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTournamentStrValue", "string_crc", 8564, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTournamentRawValue", "bool32", 8568, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MaxYearsFlags", "GAMEDATA_VARIABLE_FLAGS", 8572, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxYearsStrValue", "string_crc", 8576, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxYearsRawValue", "int", 8580, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MinimumQuarterLengthAllowedFlags", "GAMEDATA_VARIABLE_FLAGS", 8584, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MinimumQuarterLengthAllowedStrValue", "string_crc", 8588, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MinimumQuarterLengthAllowedRawValue", "GLOBALDATA_QUARTERLENGTH", 8592, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MultipleInjuriesFlags", "GAMEDATA_VARIABLE_FLAGS", 8596, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MultipleInjuriesStrValue", "string_crc", 8600, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MultipleInjuriesRawValue", "bool32", 8604, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR1Flags", "GAMEDATA_VARIABLE_FLAGS", 8608, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR1StrValue", "string_crc", 8612, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR1RawValue", "GLOBALDATA_PLAYOFFTYPE", 8616, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR2Flags", "GAMEDATA_VARIABLE_FLAGS", 8620, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR2StrValue", "string_crc", 8624, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR2RawValue", "GLOBALDATA_PLAYOFFTYPE", 8628, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR3Flags", "GAMEDATA_VARIABLE_FLAGS", 8632, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR3StrValue", "string_crc", 8636, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR3RawValue", "GLOBALDATA_PLAYOFFTYPE", 8640, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR4Flags", "GAMEDATA_VARIABLE_FLAGS", 8644, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR4StrValue", "string_crc", 8648, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffTypeR4RawValue", "GLOBALDATA_PLAYOFFTYPE", 8652, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PreseasonFlags", "GAMEDATA_VARIABLE_FLAGS", 8656, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PreseasonStrValue", "string_crc", 8660, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PreseasonRawValue", "bool32", 8664, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PublicFranchiseFlags", "GAMEDATA_VARIABLE_FLAGS", 8668, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PublicFranchiseStrValue", "string_crc", 8672, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PublicFranchiseRawValue", "bool32", 8676, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RetainInjuriesFlags", "GAMEDATA_VARIABLE_FLAGS", 8680, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RetainInjuriesStrValue", "string_crc", 8684, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RetainInjuriesRawValue", "bool32", 8688, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SaveOfflineUserContentFlags", "GAMEDATA_VARIABLE_FLAGS", 8692, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SaveOfflineUserContentStrValue", "string_crc", 8696, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SaveOfflineUserContentRawValue", "bool32", 8700, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SeasonLengthFlags", "GAMEDATA_VARIABLE_FLAGS", 8704, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SeasonLengthStrValue", "string_crc", 8708, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SeasonLengthRawValue", "GLOBALDATA_SEASONLENGTH", 8712, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SimCastLiveFlags", "GAMEDATA_VARIABLE_FLAGS", 8716, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimCastLiveStrValue", "string_crc", 8720, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimCastLiveRawValue", "bool32", 8724, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShouldAlwaysIncludeHistoricYearInLongTeamNameFlags", "GAMEDATA_VARIABLE_FLAGS", 8728, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("ShouldAlwaysIncludeHistoricYearInLongTeamNameStrValue", "string_crc", 8732, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("ShouldAlwaysIncludeHistoricYearInLongTeamNameRawValue", "bool32", 8736, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SimulatorQuarterLengthFlags", "GAMEDATA_VARIABLE_FLAGS", 8740, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorQuarterLengthStrValue", "string_crc", 8744, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorQuarterLengthRawValue", "GLOBALDATA_QUARTERLENGTH", 8748, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StaffSpecialAbilitiesFlags", "GAMEDATA_VARIABLE_FLAGS", 8752, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StaffSpecialAbilitiesStrValue", "string_crc", 8756, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StaffSpecialAbilitiesRawValue", "bool32", 8760, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartFromFlags", "GAMEDATA_VARIABLE_FLAGS", 8764, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StartFromStrValue", "string_crc", 8768, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StartFromRawValue", "FRANCHISE_START_FROM_TYPE", 8772, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartWithFantasyDraftFlags", "GAMEDATA_VARIABLE_FLAGS", 8776, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StartWithFantasyDraftStrValue", "string_crc", 8780, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StartWithFantasyDraftRawValue", "bool32", 8784, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SupportInGameSavesFlags", "GAMEDATA_VARIABLE_FLAGS", 8788, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SupportInGameSavesStrValue", "string_crc", 8792, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SupportInGameSavesRawValue", "bool32", 8796, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UpdateAccessoriesForInjuriesFlags", "GAMEDATA_VARIABLE_FLAGS", 8800, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UpdateAccessoriesForInjuriesStrValue", "string_crc", 8804, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UpdateAccessoriesForInjuriesRawValue", "bool32", 8808, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseCustomRosterFlags", "GAMEDATA_VARIABLE_FLAGS", 8812, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseCustomRosterStrValue", "string_crc", 8816, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseCustomRosterRawValue", "bool32", 8820, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_NONEFlags", "GAMEDATA_VARIABLE_FLAGS", 8824, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_NONEStrValue", "string_crc", 8828, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_NONERawValue", "bool32", 8832, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_START_OFFSEASONFlags", "GAMEDATA_VARIABLE_FLAGS", 8836, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_START_OFFSEASONStrValue", "string_crc", 8840, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_START_OFFSEASONRawValue", "bool32", 8844, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LOTTERY_TOURNAMENTFlags", "GAMEDATA_VARIABLE_FLAGS", 8848, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LOTTERY_TOURNAMENTStrValue", "string_crc", 8852, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LOTTERY_TOURNAMENTRawValue", "bool32", 8856, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYER_RETIREMENTFlags", "GAMEDATA_VARIABLE_FLAGS", 8860, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYER_RETIREMENTStrValue", "string_crc", 8864, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYER_RETIREMENTRawValue", "bool32", 8868, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_STAFF_RETIREMENTFlags", "GAMEDATA_VARIABLE_FLAGS", 8872, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_STAFF_RETIREMENTStrValue", "string_crc", 8876, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_STAFF_RETIREMENTRawValue", "bool32", 8880, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_HALL_OF_FAME_INDUCTEESFlags", "GAMEDATA_VARIABLE_FLAGS", 8884, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_HALL_OF_FAME_INDUCTEESStrValue", "string_crc", 8888, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_HALL_OF_FAME_INDUCTEESRawValue", "bool32", 8892, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_JERSEY_RETIREMENTFlags", "GAMEDATA_VARIABLE_FLAGS", 8896, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_JERSEY_RETIREMENTStrValue", "string_crc", 8900, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_JERSEY_RETIREMENTRawValue", "bool32", 8904, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LEAGUE_MEETINGSFlags", "GAMEDATA_VARIABLE_FLAGS", 8908, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LEAGUE_MEETINGSStrValue", "string_crc", 8912, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LEAGUE_MEETINGSRawValue", "bool32", 8916, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_TEAM_RELOCATIONFlags", "GAMEDATA_VARIABLE_FLAGS", 8920, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_TEAM_RELOCATIONStrValue", "string_crc", 8924, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_TEAM_RELOCATIONRawValue", "bool32", 8928, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LEAGUE_REALIGNMENTFlags", "GAMEDATA_VARIABLE_FLAGS", 8932, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LEAGUE_REALIGNMENTStrValue", "string_crc", 8936, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LEAGUE_REALIGNMENTRawValue", "bool32", 8940, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LOTTERYFlags", "GAMEDATA_VARIABLE_FLAGS", 8944, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LOTTERYStrValue", "string_crc", 8948, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_LOTTERYRawValue", "bool32", 8952, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_STAFF_SIGNINGFlags", "GAMEDATA_VARIABLE_FLAGS", 8956, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_STAFF_SIGNINGStrValue", "string_crc", 8960, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_STAFF_SIGNINGRawValue", "bool32", 8964, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CHOOSE_KEEPERSFlags", "GAMEDATA_VARIABLE_FLAGS", 8968, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CHOOSE_KEEPERSStrValue", "string_crc", 8972, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CHOOSE_KEEPERSRawValue", "bool32", 8976, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CATCHUP_SCOUTINGFlags", "GAMEDATA_VARIABLE_FLAGS", 8980, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CATCHUP_SCOUTINGStrValue", "string_crc", 8984, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CATCHUP_SCOUTINGRawValue", "bool32", 8988, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFT_COMBINEFlags", "GAMEDATA_VARIABLE_FLAGS", 8992, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFT_COMBINEStrValue", "string_crc", 8996, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFT_COMBINERawValue", "bool32", 9000, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PREDRAFT_WORKOUTSFlags", "GAMEDATA_VARIABLE_FLAGS", 9004, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PREDRAFT_WORKOUTSStrValue", "string_crc", 9008, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PREDRAFT_WORKOUTSRawValue", "bool32", 9012, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PROTECT_PLAYERSFlags", "GAMEDATA_VARIABLE_FLAGS", 9016, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PROTECT_PLAYERSStrValue", "string_crc", 9020, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PROTECT_PLAYERSRawValue", "bool32", 9024, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_EXPANSION_DRAFTFlags", "GAMEDATA_VARIABLE_FLAGS", 9028, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_EXPANSION_DRAFTStrValue", "string_crc", 9032, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_EXPANSION_DRAFTRawValue", "bool32", 9036, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFTFlags", "GAMEDATA_VARIABLE_FLAGS", 9040, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFTStrValue", "string_crc", 9044, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFTRawValue", "bool32", 9048, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFT_SIGNINGFlags", "GAMEDATA_VARIABLE_FLAGS", 9052, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFT_SIGNINGStrValue", "string_crc", 9056, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_DRAFT_SIGNINGRawValue", "bool32", 9060, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CONTRACT_OPTIONSFlags", "GAMEDATA_VARIABLE_FLAGS", 9064, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CONTRACT_OPTIONSStrValue", "string_crc", 9068, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_CONTRACT_OPTIONSRawValue", "bool32", 9072, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_QUALIFYING_OFFERSFlags", "GAMEDATA_VARIABLE_FLAGS", 9076, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_QUALIFYING_OFFERSStrValue", "string_crc", 9080, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_QUALIFYING_OFFERSRawValue", "bool32", 9084, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_FA_SIGNINGFlags", "GAMEDATA_VARIABLE_FLAGS", 9088, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_FA_SIGNINGStrValue", "string_crc", 9092, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_FA_SIGNINGRawValue", "bool32", 9096, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYER_PROGRESSIONFlags", "GAMEDATA_VARIABLE_FLAGS", 9100, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYER_PROGRESSIONStrValue", "string_crc", 9104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYER_PROGRESSIONRawValue", "bool32", 9108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_KELDRIMFlags", "GAMEDATA_VARIABLE_FLAGS", 9112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_KELDRIMStrValue", "string_crc", 9116, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_KELDRIMRawValue", "bool32", 9120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_ALL_STAR_CITY_SELECTIONFlags", "GAMEDATA_VARIABLE_FLAGS", 9124, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_ALL_STAR_CITY_SELECTIONStrValue", "string_crc", 9128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_ALL_STAR_CITY_SELECTIONRawValue", "bool32", 9132, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_ORVESSAFlags", "GAMEDATA_VARIABLE_FLAGS", 9136, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_ORVESSAStrValue", "string_crc", 9140, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_ORVESSARawValue", "bool32", 9144, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_REWARD_CAMPSFlags", "GAMEDATA_VARIABLE_FLAGS", 9148, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_REWARD_CAMPSStrValue", "string_crc", 9152, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_REWARD_CAMPSRawValue", "bool32", 9156, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PRESEASONFlags", "GAMEDATA_VARIABLE_FLAGS", 9160, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PRESEASONStrValue", "string_crc", 9164, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PRESEASONRawValue", "bool32", 9168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_REGULARSEASONFlags", "GAMEDATA_VARIABLE_FLAGS", 9172, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_REGULARSEASONStrValue", "string_crc", 9176, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_REGULARSEASONRawValue", "bool32", 9180, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYOFFSFlags", "GAMEDATA_VARIABLE_FLAGS", 9184, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYOFFSStrValue", "string_crc", 9188, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsTimePeriodEnabled_PLAYOFFSRawValue", "bool32", 9192, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTradeApprovalFlags", "GAMEDATA_VARIABLE_FLAGS", 9196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTradeApprovalStrValue", "string_crc", 9200, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTradeApprovalRawValue", "bool32", 9204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTradeLogicFlags", "GAMEDATA_VARIABLE_FLAGS", 9208, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTradeLogicStrValue", "string_crc", 9212, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTradeLogicRawValue", "bool32", 9216, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NinetyDayRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 9220, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NinetyDayRuleStrValue", "string_crc", 9224, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NinetyDayRuleRawValue", "bool32", 9228, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SixtyDayRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 9232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SixtyDayRuleStrValue", "string_crc", 9236, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SixtyDayRuleRawValue", "bool32", 9240, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThirtyDayRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 9244, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ThirtyDayRuleStrValue", "string_crc", 9248, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ThirtyDayRuleRawValue", "bool32", 9252, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FinancialTradeRulesFlags", "GAMEDATA_VARIABLE_FLAGS", 9256, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FinancialTradeRulesStrValue", "string_crc", 9260, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FinancialTradeRulesRawValue", "bool32", 9264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CPUToUserTradeOffersFlags", "GAMEDATA_VARIABLE_FLAGS", 9268, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUToUserTradeOffersStrValue", "string_crc", 9272, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUToUserTradeOffersRawValue", "bool32", 9276, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTradeOverrideFlags", "GAMEDATA_VARIABLE_FLAGS", 9280, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTradeOverrideStrValue", "string_crc", 9284, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTradeOverrideRawValue", "bool32", 9288, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TradeDeadlineFlags", "GAMEDATA_VARIABLE_FLAGS", 9292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeDeadlineStrValue", "string_crc", 9296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeDeadlineRawValue", "bool32", 9300, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CPUTradesFlags", "GAMEDATA_VARIABLE_FLAGS", 9304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUTradesStrValue", "string_crc", 9308, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUTradesRawValue", "bool32", 9312, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserTradeDifficultyFlags", "GAMEDATA_VARIABLE_FLAGS", 9316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserTradeDifficultyStrValue", "string_crc", 9320, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserTradeDifficultyRawValue", "int", 9324, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CPUTradeFrequencyFlags", "GAMEDATA_VARIABLE_FLAGS", 9328, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUTradeFrequencyStrValue", "string_crc", 9332, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUTradeFrequencyRawValue", "int", 9336, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BlockbusterTradeFrequencyFlags", "GAMEDATA_VARIABLE_FLAGS", 9340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BlockbusterTradeFrequencyStrValue", "string_crc", 9344, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BlockbusterTradeFrequencyRawValue", "int", 9348, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("UseExistingDraftPickTradesFlags", "GAMEDATA_VARIABLE_FLAGS", 9352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseExistingDraftPickTradesStrValue", "string_crc", 9356, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UseExistingDraftPickTradesRawValue", "bool32", 9360, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UntouchableThresholdFlags", "GAMEDATA_VARIABLE_FLAGS", 9364, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UntouchableThresholdStrValue", "string_crc", 9368, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UntouchableThresholdRawValue", "int", 9372, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeDeadlineWeeksOffsetFlags", "GAMEDATA_VARIABLE_FLAGS", 9376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeDeadlineWeeksOffsetStrValue", "string_crc", 9380, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeDeadlineWeeksOffsetRawValue", "int", 9384, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("VarnholtRuleFlags", "GAMEDATA_VARIABLE_FLAGS", 9388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("VarnholtRuleStrValue", "string_crc", 9392, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("VarnholtRuleRawValue", "bool32", 9396, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TradeTeamStyleFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9400, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeTeamStyleFactorStrValue", "string_crc", 9404, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeTeamStyleFactorRawValue", "int", 9408, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeFameFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9412, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeFameFactorStrValue", "string_crc", 9416, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeFameFactorRawValue", "int", 9420, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeEuroDiscountFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9424, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeEuroDiscountFactorStrValue", "string_crc", 9428, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeEuroDiscountFactorRawValue", "int", 9432, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeNewSignPremiumFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9436, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeNewSignPremiumFactorStrValue", "string_crc", 9440, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeNewSignPremiumFactorRawValue", "int", 9444, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("UntouchableListPremiumFlags", "GAMEDATA_VARIABLE_FLAGS", 9448, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UntouchableListPremiumStrValue", "string_crc", 9452, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UntouchableListPremiumRawValue", "int", 9456, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyAgeFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9460, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyAgeFactorStrValue", "string_crc", 9464, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyAgeFactorRawValue", "int", 9468, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingAgeFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9472, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingAgeFactorStrValue", "string_crc", 9476, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingAgeFactorRawValue", "int", 9480, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSellingAgeFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9484, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSellingAgeFactorStrValue", "string_crc", 9488, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSellingAgeFactorRawValue", "int", 9492, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildAgeFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9496, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildAgeFactorStrValue", "string_crc", 9500, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildAgeFactorRawValue", "int", 9504, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountAllAroundFlags", "GAMEDATA_VARIABLE_FLAGS", 9508, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountAllAroundStrValue", "string_crc", 9512, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountAllAroundRawValue", "int", 9516, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountTwoWayFlags", "GAMEDATA_VARIABLE_FLAGS", 9520, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountTwoWayStrValue", "string_crc", 9524, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountTwoWayRawValue", "int", 9528, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountOffensiveFlags", "GAMEDATA_VARIABLE_FLAGS", 9532, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountOffensiveStrValue", "string_crc", 9536, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountOffensiveRawValue", "int", 9540, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountDefensiveFlags", "GAMEDATA_VARIABLE_FLAGS", 9544, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountDefensiveStrValue", "string_crc", 9548, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountDefensiveRawValue", "int", 9552, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountAthleticFlags", "GAMEDATA_VARIABLE_FLAGS", 9556, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountAthleticStrValue", "string_crc", 9560, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountAthleticRawValue", "int", 9564, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountReboundingFlags", "GAMEDATA_VARIABLE_FLAGS", 9568, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountReboundingStrValue", "string_crc", 9572, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountReboundingRawValue", "int", 9576, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountPlaymakingFlags", "GAMEDATA_VARIABLE_FLAGS", 9580, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountPlaymakingStrValue", "string_crc", 9584, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountPlaymakingRawValue", "int", 9588, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountOutsideFlags", "GAMEDATA_VARIABLE_FLAGS", 9592, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountOutsideStrValue", "string_crc", 9596, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountOutsideRawValue", "int", 9600, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountInsideFlags", "GAMEDATA_VARIABLE_FLAGS", 9604, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountInsideStrValue", "string_crc", 9608, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerTypeDiscountInsideRawValue", "int", 9612, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyPickRelativeToPlayerFlags", "GAMEDATA_VARIABLE_FLAGS", 9616, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyPickRelativeToPlayerStrValue", "string_crc", 9620, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyPickRelativeToPlayerRawValue", "int", 9624, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingPickRelativeToPlayerFlags", "GAMEDATA_VARIABLE_FLAGS", 9628, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingPickRelativeToPlayerStrValue", "string_crc", 9632, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingPickRelativeToPlayerRawValue", "int", 9636, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSellingPickRelativeToPlayerFlags", "GAMEDATA_VARIABLE_FLAGS", 9640, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSellingPickRelativeToPlayerStrValue", "string_crc", 9644, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSellingPickRelativeToPlayerRawValue", "int", 9648, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildPickRelativeToPlayerFlags", "GAMEDATA_VARIABLE_FLAGS", 9652, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildPickRelativeToPlayerStrValue", "string_crc", 9656, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildPickRelativeToPlayerRawValue", "int", 9660, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year2PickDepreciationFlags", "GAMEDATA_VARIABLE_FLAGS", 9664, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Year2PickDepreciationStrValue", "string_crc", 9668, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Year2PickDepreciationRawValue", "int", 9672, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year3PickDepreciationFlags", "GAMEDATA_VARIABLE_FLAGS", 9676, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Year3PickDepreciationStrValue", "string_crc", 9680, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Year3PickDepreciationRawValue", "int", 9684, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year4PickDepreciationFlags", "GAMEDATA_VARIABLE_FLAGS", 9688, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Year4PickDepreciationStrValue", "string_crc", 9692, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Year4PickDepreciationRawValue", "int", 9696, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Year5PickDepreciationFlags", "GAMEDATA_VARIABLE_FLAGS", 9700, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Year5PickDepreciationStrValue", "string_crc", 9704, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Year5PickDepreciationRawValue", "int", 9708, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyNetValueFlags", "GAMEDATA_VARIABLE_FLAGS", 9712, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyNetValueStrValue", "string_crc", 9716, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSteadyNetValueRawValue", "int", 9720, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingNetValueFlags", "GAMEDATA_VARIABLE_FLAGS", 9724, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingNetValueStrValue", "string_crc", 9728, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeBuyingNetValueRawValue", "int", 9732, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeSellingNetValueFlags", "GAMEDATA_VARIABLE_FLAGS", 9736, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSellingNetValueStrValue", "string_crc", 9740, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeSellingNetValueRawValue", "int", 9744, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildNetValueFlags", "GAMEDATA_VARIABLE_FLAGS", 9748, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildNetValueStrValue", "string_crc", 9752, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TradeRebuildNetValueRawValue", "int", 9756, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FranchisePlayerContractsFlags", "GAMEDATA_VARIABLE_FLAGS", 9760, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchisePlayerContractsStrValue", "string_crc", 9764, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchisePlayerContractsRawValue", "FRANCHISE_CONTRACTS_SETTING", 9768, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CPUSigningFlags", "GAMEDATA_VARIABLE_FLAGS", 9772, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUSigningStrValue", "string_crc", 9776, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUSigningRawValue", "bool32", 9780, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserContractNegotiationDifficultyFlags", "GAMEDATA_VARIABLE_FLAGS", 9784, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserContractNegotiationDifficultyStrValue", "string_crc", 9788, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserContractNegotiationDifficultyRawValue", "int", 9792, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerNonFinancialAmbitionsFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9796, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerNonFinancialAmbitionsFactorStrValue", "string_crc", 9800, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerNonFinancialAmbitionsFactorRawValue", "int", 9804, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerPotentialFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9808, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerPotentialFactorStrValue", "string_crc", 9812, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerPotentialFactorRawValue", "int", 9816, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerDurabilityFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9820, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerDurabilityFactorStrValue", "string_crc", 9824, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerDurabilityFactorRawValue", "int", 9828, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerMinutesFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9832, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerMinutesFactorStrValue", "string_crc", 9836, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerMinutesFactorRawValue", "int", 9840, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerFameFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9844, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerFameFactorStrValue", "string_crc", 9848, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerFameFactorRawValue", "int", 9852, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerSalaryFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 9856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerSalaryFactorStrValue", "string_crc", 9860, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerSalaryFactorRawValue", "int", 9864, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MinContractRatingFlags", "GAMEDATA_VARIABLE_FLAGS", 9868, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MinContractRatingStrValue", "string_crc", 9872, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MinContractRatingRawValue", "int", 9876, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MaxContractRatingFlags", "GAMEDATA_VARIABLE_FLAGS", 9880, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxContractRatingStrValue", "string_crc", 9884, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxContractRatingRawValue", "int", 9888, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CPUInterestInResigningPlayersFlags", "GAMEDATA_VARIABLE_FLAGS", 9892, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUInterestInResigningPlayersStrValue", "string_crc", 9896, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUInterestInResigningPlayersRawValue", "int", 9900, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MoraleDifficultyFlags", "GAMEDATA_VARIABLE_FLAGS", 9904, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MoraleDifficultyStrValue", "string_crc", 9908, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MoraleDifficultyRawValue", "int", 9912, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MoraleEffectsFlags", "GAMEDATA_VARIABLE_FLAGS", 9916, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MoraleEffectsStrValue", "string_crc", 9920, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MoraleEffectsRawValue", "int", 9924, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ChemistryDifficultyFlags", "GAMEDATA_VARIABLE_FLAGS", 9928, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ChemistryDifficultyStrValue", "string_crc", 9932, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ChemistryDifficultyRawValue", "int", 9936, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ChemistryEffectsFlags", "GAMEDATA_VARIABLE_FLAGS", 9940, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ChemistryEffectsStrValue", "string_crc", 9944, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ChemistryEffectsRawValue", "int", 9948, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("HumanVsCPUSimulatorDifficultyFlags", "GAMEDATA_VARIABLE_FLAGS", 9952, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HumanVsCPUSimulatorDifficultyStrValue", "string_crc", 9956, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HumanVsCPUSimulatorDifficultyRawValue", "int", 9960, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("UserInjuryFrequencyFlags", "GAMEDATA_VARIABLE_FLAGS", 9964, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserInjuryFrequencyStrValue", "string_crc", 9968, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserInjuryFrequencyRawValue", "int", 9972, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CPUInjuryFrequencyFlags", "GAMEDATA_VARIABLE_FLAGS", 9976, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUInjuryFrequencyStrValue", "string_crc", 9980, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUInjuryFrequencyRawValue", "int", 9984, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("UserInjuryEffectsFlags", "GAMEDATA_VARIABLE_FLAGS", 9988, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserInjuryEffectsStrValue", "string_crc", 9992, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserInjuryEffectsRawValue", "int", 9996, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CPUInjuryEffectsFlags", "GAMEDATA_VARIABLE_FLAGS", 10000, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUInjuryEffectsStrValue", "string_crc", 10004, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CPUInjuryEffectsRawValue", "int", 10008, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InjurySeverityFlags", "GAMEDATA_VARIABLE_FLAGS", 10012, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InjurySeverityStrValue", "string_crc", 10016, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InjurySeverityRawValue", "int", 10020, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InjuryDurationFlags", "GAMEDATA_VARIABLE_FLAGS", 10024, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InjuryDurationStrValue", "string_crc", 10028, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InjuryDurationRawValue", "int", 10032, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CareerEndingInjuryFrequencyFlags", "GAMEDATA_VARIABLE_FLAGS", 10036, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CareerEndingInjuryFrequencyStrValue", "string_crc", 10040, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CareerEndingInjuryFrequencyRawValue", "int", 10044, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("DraftClassQualityFlags", "GAMEDATA_VARIABLE_FLAGS", 10048, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DraftClassQualityStrValue", "string_crc", 10052, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DraftClassQualityRawValue", "int", 10056, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("DraftWaitTimeFlags", "GAMEDATA_VARIABLE_FLAGS", 10060, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DraftWaitTimeStrValue", "string_crc", 10064, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DraftWaitTimeRawValue", "FRANCHISE_DRAFT_ELIGIBLE_WAIT_TIME", 10068, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DraftSalaryAdjustmentFlags", "GAMEDATA_VARIABLE_FLAGS", 10072, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DraftSalaryAdjustmentStrValue", "string_crc", 10076, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DraftSalaryAdjustmentRawValue", "int", 10080, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEffectsFlags", "GAMEDATA_VARIABLE_FLAGS", 10084, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEffectsStrValue", "string_crc", 10088, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEffectsRawValue", "int", 10092, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("OffseasonProgressionRateFlags", "GAMEDATA_VARIABLE_FLAGS", 10096, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffseasonProgressionRateStrValue", "string_crc", 10100, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffseasonProgressionRateRawValue", "int", 10104, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("RegressionRateFlags", "GAMEDATA_VARIABLE_FLAGS", 10108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RegressionRateStrValue", "string_crc", 10112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RegressionRateRawValue", "int", 10116, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityRestFlags", "GAMEDATA_VARIABLE_FLAGS", 10120, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityRestStrValue", "string_crc", 10124, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityRestRawValue", "int", 10128, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityVeryLowFlags", "GAMEDATA_VARIABLE_FLAGS", 10132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityVeryLowStrValue", "string_crc", 10136, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityVeryLowRawValue", "int", 10140, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityLowFlags", "GAMEDATA_VARIABLE_FLAGS", 10144, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityLowStrValue", "string_crc", 10148, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityLowRawValue", "int", 10152, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityMediumFlags", "GAMEDATA_VARIABLE_FLAGS", 10156, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityMediumStrValue", "string_crc", 10160, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityMediumRawValue", "int", 10164, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityHighFlags", "GAMEDATA_VARIABLE_FLAGS", 10168, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityHighStrValue", "string_crc", 10172, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityHighRawValue", "int", 10176, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityVeryHighFlags", "GAMEDATA_VARIABLE_FLAGS", 10180, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityVeryHighStrValue", "string_crc", 10184, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingIntensityVeryHighRawValue", "int", 10188, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicMediumFlags", "GAMEDATA_VARIABLE_FLAGS", 10192, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicMediumStrValue", "string_crc", 10196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicMediumRawValue", "int", 10200, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicHighFlags", "GAMEDATA_VARIABLE_FLAGS", 10204, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicHighStrValue", "string_crc", 10208, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicHighRawValue", "int", 10212, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicVeryHighFlags", "GAMEDATA_VARIABLE_FLAGS", 10216, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicVeryHighStrValue", "string_crc", 10220, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEthicVeryHighRawValue", "int", 10224, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismLowFlags", "GAMEDATA_VARIABLE_FLAGS", 10228, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismLowStrValue", "string_crc", 10232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismLowRawValue", "int", 10236, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismMediumFlags", "GAMEDATA_VARIABLE_FLAGS", 10240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismMediumStrValue", "string_crc", 10244, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismMediumRawValue", "int", 10248, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismHighFlags", "GAMEDATA_VARIABLE_FLAGS", 10252, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismHighStrValue", "string_crc", 10256, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrainingEgotismHighRawValue", "int", 10260, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10264, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_GROWTHFactorStrValue", "string_crc", 10268, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_GROWTHFactorRawValue", "int", 10272, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10276, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_PEAKFactorStrValue", "string_crc", 10280, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_PEAKFactorRawValue", "int", 10284, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10288, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_DECLINEFactorStrValue", "string_crc", 10292, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrivingLayupAbility_DECLINEFactorRawValue", "int", 10296, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10300, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_GROWTHFactorStrValue", "string_crc", 10304, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_GROWTHFactorRawValue", "int", 10308, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10312, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_PEAKFactorStrValue", "string_crc", 10316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_PEAKFactorRawValue", "int", 10320, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10324, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_DECLINEFactorStrValue", "string_crc", 10328, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostFadeawayAbility_DECLINEFactorRawValue", "int", 10332, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10336, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_GROWTHFactorStrValue", "string_crc", 10340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_GROWTHFactorRawValue", "int", 10344, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10348, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_PEAKFactorStrValue", "string_crc", 10352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_PEAKFactorRawValue", "int", 10356, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10360, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_DECLINEFactorStrValue", "string_crc", 10364, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PostHookAbility_DECLINEFactorRawValue", "int", 10368, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10372, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_GROWTHFactorStrValue", "string_crc", 10376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_GROWTHFactorRawValue", "int", 10380, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10384, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_PEAKFactorStrValue", "string_crc", 10388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_PEAKFactorRawValue", "int", 10392, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10396, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_DECLINEFactorStrValue", "string_crc", 10400, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PostControlAbility_DECLINEFactorRawValue", "int", 10404, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10408, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_GROWTHFactorStrValue", "string_crc", 10412, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_GROWTHFactorRawValue", "int", 10416, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10420, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_PEAKFactorStrValue", "string_crc", 10424, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_PEAKFactorRawValue", "int", 10428, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10432, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_DECLINEFactorStrValue", "string_crc", 10436, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_DrawFoulAbility_DECLINEFactorRawValue", "int", 10440, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10444, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_GROWTHFactorStrValue", "string_crc", 10448, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_GROWTHFactorRawValue", "int", 10452, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10456, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_PEAKFactorStrValue", "string_crc", 10460, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_PEAKFactorRawValue", "int", 10464, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10468, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_DECLINEFactorStrValue", "string_crc", 10472, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotCloseAbility_DECLINEFactorRawValue", "int", 10476, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10480, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_GROWTHFactorStrValue", "string_crc", 10484, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_GROWTHFactorRawValue", "int", 10488, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10492, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_PEAKFactorStrValue", "string_crc", 10496, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_PEAKFactorRawValue", "int", 10500, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10504, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_DECLINEFactorStrValue", "string_crc", 10508, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotMidrangeAbility_DECLINEFactorRawValue", "int", 10512, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10516, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_GROWTHFactorStrValue", "string_crc", 10520, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_GROWTHFactorRawValue", "int", 10524, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10528, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_PEAKFactorStrValue", "string_crc", 10532, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_PEAKFactorRawValue", "int", 10536, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10540, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_DECLINEFactorStrValue", "string_crc", 10544, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotThreeAbility_DECLINEFactorRawValue", "int", 10548, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10552, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_GROWTHFactorStrValue", "string_crc", 10556, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_GROWTHFactorRawValue", "int", 10560, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10564, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_PEAKFactorStrValue", "string_crc", 10568, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_PEAKFactorRawValue", "int", 10572, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10576, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_DECLINEFactorStrValue", "string_crc", 10580, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotFreeThrowAbility_DECLINEFactorRawValue", "int", 10584, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10588, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_GROWTHFactorStrValue", "string_crc", 10592, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_GROWTHFactorRawValue", "int", 10596, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10600, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_PEAKFactorStrValue", "string_crc", 10604, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_PEAKFactorRawValue", "int", 10608, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10612, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_DECLINEFactorStrValue", "string_crc", 10616, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_BallControlAbility_DECLINEFactorRawValue", "int", 10620, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10624, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_GROWTHFactorStrValue", "string_crc", 10628, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_GROWTHFactorRawValue", "int", 10632, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10636, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_PEAKFactorStrValue", "string_crc", 10640, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_PEAKFactorRawValue", "int", 10644, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10648, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_DECLINEFactorStrValue", "string_crc", 10652, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PassIQAbility_DECLINEFactorRawValue", "int", 10656, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10660, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_GROWTHFactorStrValue", "string_crc", 10664, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_GROWTHFactorRawValue", "int", 10668, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10672, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_PEAKFactorStrValue", "string_crc", 10676, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_PEAKFactorRawValue", "int", 10680, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10684, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_DECLINEFactorStrValue", "string_crc", 10688, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassAccuracyAbility_DECLINEFactorRawValue", "int", 10692, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10696, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_GROWTHFactorStrValue", "string_crc", 10700, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_GROWTHFactorRawValue", "int", 10704, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10708, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_PEAKFactorStrValue", "string_crc", 10712, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_PEAKFactorRawValue", "int", 10716, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10720, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_DECLINEFactorStrValue", "string_crc", 10724, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundOffenseAbility_DECLINEFactorRawValue", "int", 10728, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10732, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_GROWTHFactorStrValue", "string_crc", 10736, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_GROWTHFactorRawValue", "int", 10740, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10744, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_PEAKFactorStrValue", "string_crc", 10748, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_PEAKFactorRawValue", "int", 10752, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10756, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_DECLINEFactorStrValue", "string_crc", 10760, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReboundDefenseAbility_DECLINEFactorRawValue", "int", 10764, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10768, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_GROWTHFactorStrValue", "string_crc", 10772, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_GROWTHFactorRawValue", "int", 10776, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10780, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_PEAKFactorStrValue", "string_crc", 10784, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_PEAKFactorRawValue", "int", 10788, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10792, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_DECLINEFactorStrValue", "string_crc", 10796, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_InteriorDefenseAbility_DECLINEFactorRawValue", "int", 10800, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10804, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_GROWTHFactorStrValue", "string_crc", 10808, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_GROWTHFactorRawValue", "int", 10812, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10816, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_PEAKFactorStrValue", "string_crc", 10820, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_PEAKFactorRawValue", "int", 10824, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10828, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_DECLINEFactorStrValue", "string_crc", 10832, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PerimeterDefenseAbility_DECLINEFactorRawValue", "int", 10836, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10840, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_GROWTHFactorStrValue", "string_crc", 10844, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_GROWTHFactorRawValue", "int", 10848, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10852, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_PEAKFactorStrValue", "string_crc", 10856, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_PEAKFactorRawValue", "int", 10860, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10864, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_DECLINEFactorStrValue", "string_crc", 10868, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_LateralQuicknessAbility_DECLINEFactorRawValue", "int", 10872, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10876, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_GROWTHFactorStrValue", "string_crc", 10880, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_GROWTHFactorRawValue", "int", 10884, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10888, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_PEAKFactorStrValue", "string_crc", 10892, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_PEAKFactorRawValue", "int", 10896, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10900, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_DECLINEFactorStrValue", "string_crc", 10904, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassPerceptionAbility_DECLINEFactorRawValue", "int", 10908, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10912, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_GROWTHFactorStrValue", "string_crc", 10916, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_GROWTHFactorRawValue", "int", 10920, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10924, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_PEAKFactorStrValue", "string_crc", 10928, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_PEAKFactorRawValue", "int", 10932, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10936, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_DECLINEFactorStrValue", "string_crc", 10940, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_BlockAbility_DECLINEFactorRawValue", "int", 10944, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10948, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_GROWTHFactorStrValue", "string_crc", 10952, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_GROWTHFactorRawValue", "int", 10956, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10960, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_PEAKFactorStrValue", "string_crc", 10964, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_PEAKFactorRawValue", "int", 10968, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10972, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_DECLINEFactorStrValue", "string_crc", 10976, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_StealAbility_DECLINEFactorRawValue", "int", 10980, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10984, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_GROWTHFactorStrValue", "string_crc", 10988, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_GROWTHFactorRawValue", "int", 10992, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 10996, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_PEAKFactorStrValue", "string_crc", 11000, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_PEAKFactorRawValue", "int", 11004, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11008, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_DECLINEFactorStrValue", "string_crc", 11012, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DefensiveConsistencyAbility_DECLINEFactorRawValue", "int", 11016, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11020, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_GROWTHFactorStrValue", "string_crc", 11024, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_GROWTHFactorRawValue", "int", 11028, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11032, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_PEAKFactorStrValue", "string_crc", 11036, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_PEAKFactorRawValue", "int", 11040, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11044, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_DECLINEFactorStrValue", "string_crc", 11048, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_HelpDefenseIQAbility_DECLINEFactorRawValue", "int", 11052, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11056, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_GROWTHFactorStrValue", "string_crc", 11060, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_GROWTHFactorRawValue", "int", 11064, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11068, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_PEAKFactorStrValue", "string_crc", 11072, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_PEAKFactorRawValue", "int", 11076, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11080, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_DECLINEFactorStrValue", "string_crc", 11084, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StandingDunkAbility_DECLINEFactorRawValue", "int", 11088, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11092, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_GROWTHFactorStrValue", "string_crc", 11096, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_GROWTHFactorRawValue", "int", 11100, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11104, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_PEAKFactorStrValue", "string_crc", 11108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_PEAKFactorRawValue", "int", 11112, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11116, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_DECLINEFactorStrValue", "string_crc", 11120, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DrivingDunkAbility_DECLINEFactorRawValue", "int", 11124, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11128, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_GROWTHFactorStrValue", "string_crc", 11132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_GROWTHFactorRawValue", "int", 11136, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11140, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_PEAKFactorStrValue", "string_crc", 11144, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_PEAKFactorRawValue", "int", 11148, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11152, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_DECLINEFactorStrValue", "string_crc", 11156, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedAbility_DECLINEFactorRawValue", "int", 11160, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11164, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_GROWTHFactorStrValue", "string_crc", 11168, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_GROWTHFactorRawValue", "int", 11172, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11176, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_PEAKFactorStrValue", "string_crc", 11180, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_PEAKFactorRawValue", "int", 11184, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11188, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_DECLINEFactorStrValue", "string_crc", 11192, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_SpeedWithBallAbility_DECLINEFactorRawValue", "int", 11196, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11200, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_GROWTHFactorStrValue", "string_crc", 11204, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_GROWTHFactorRawValue", "int", 11208, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11212, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_PEAKFactorStrValue", "string_crc", 11216, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_PEAKFactorRawValue", "int", 11220, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11224, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_DECLINEFactorStrValue", "string_crc", 11228, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_QuicknessAbility_DECLINEFactorRawValue", "int", 11232, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11236, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_GROWTHFactorStrValue", "string_crc", 11240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_GROWTHFactorRawValue", "int", 11244, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11248, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_PEAKFactorStrValue", "string_crc", 11252, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_PEAKFactorRawValue", "int", 11256, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11260, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_DECLINEFactorStrValue", "string_crc", 11264, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_VerticalAbility_DECLINEFactorRawValue", "int", 11268, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11272, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_GROWTHFactorStrValue", "string_crc", 11276, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_GROWTHFactorRawValue", "int", 11280, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11284, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_PEAKFactorStrValue", "string_crc", 11288, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_PEAKFactorRawValue", "int", 11292, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11296, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_DECLINEFactorStrValue", "string_crc", 11300, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_StrengthAbility_DECLINEFactorRawValue", "int", 11304, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11308, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_GROWTHFactorStrValue", "string_crc", 11312, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_GROWTHFactorRawValue", "int", 11316, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11320, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_PEAKFactorStrValue", "string_crc", 11324, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_PEAKFactorRawValue", "int", 11328, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11332, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_DECLINEFactorStrValue", "string_crc", 11336, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_StaminaAbility_DECLINEFactorRawValue", "int", 11340, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11344, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_GROWTHFactorStrValue", "string_crc", 11348, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_GROWTHFactorRawValue", "int", 11352, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11356, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_PEAKFactorStrValue", "string_crc", 11360, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_PEAKFactorRawValue", "int", 11364, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11368, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_DECLINEFactorStrValue", "string_crc", 11372, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_HustleAbility_DECLINEFactorRawValue", "int", 11376, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11380, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_GROWTHFactorStrValue", "string_crc", 11384, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_GROWTHFactorRawValue", "int", 11388, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11392, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_PEAKFactorStrValue", "string_crc", 11396, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_PEAKFactorRawValue", "int", 11400, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11404, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_DECLINEFactorStrValue", "string_crc", 11408, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotIQAbility_DECLINEFactorRawValue", "int", 11412, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11416, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_GROWTHFactorStrValue", "string_crc", 11420, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_GROWTHFactorRawValue", "int", 11424, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11428, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_PEAKFactorStrValue", "string_crc", 11432, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_PEAKFactorRawValue", "int", 11436, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11440, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_DECLINEFactorStrValue", "string_crc", 11444, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_OffensiveConsistencyAbility_DECLINEFactorRawValue", "int", 11448, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11452, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_GROWTHFactorStrValue", "string_crc", 11456, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_GROWTHFactorRawValue", "int", 11460, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11464, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_PEAKFactorStrValue", "string_crc", 11468, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_PEAKFactorRawValue", "int", 11472, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11476, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_DECLINEFactorStrValue", "string_crc", 11480, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_Intangibles_DECLINEFactorRawValue", "int", 11484, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11488, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_Potential_GROWTHFactorStrValue", "string_crc", 11492, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_GROWTHFactorRawValue", "int", 11496, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11500, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_PEAKFactorStrValue", "string_crc", 11504, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_PEAKFactorRawValue", "int", 11508, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11512, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_Potential_DECLINEFactorStrValue", "string_crc", 11516, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_Potential_DECLINEFactorRawValue", "int", 11520, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11524, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_GROWTHFactorStrValue", "string_crc", 11528, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_GROWTHFactorRawValue", "int", 11532, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11536, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_PEAKFactorStrValue", "string_crc", 11540, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_PEAKFactorRawValue", "int", 11544, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11548, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_DECLINEFactorStrValue", "string_crc", 11552, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHeadAbility_DECLINEFactorRawValue", "int", 11556, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11560, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_GROWTHFactorStrValue", "string_crc", 11564, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_GROWTHFactorRawValue", "int", 11568, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11572, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_PEAKFactorStrValue", "string_crc", 11576, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_PEAKFactorRawValue", "int", 11580, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11584, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_DECLINEFactorStrValue", "string_crc", 11588, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityNeckAbility_DECLINEFactorRawValue", "int", 11592, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11596, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_GROWTHFactorStrValue", "string_crc", 11600, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_GROWTHFactorRawValue", "int", 11604, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11608, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_PEAKFactorStrValue", "string_crc", 11612, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_PEAKFactorRawValue", "int", 11616, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11620, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_DECLINEFactorStrValue", "string_crc", 11624, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityBackAbility_DECLINEFactorRawValue", "int", 11628, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11632, 4,
           R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_GROWTHFactorStrValue", "string_crc", 11636, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_GROWTHFactorRawValue", "int", 11640, 4, R::INT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11644, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_PEAKFactorStrValue", "string_crc", 11648, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_PEAKFactorRawValue", "int", 11652, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11656, 4,
           R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_DECLINEFactorStrValue", "string_crc", 11660, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderLeftAbility_DECLINEFactorRawValue", "int", 11664, 4, R::INT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11668, 4,
           R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_GROWTHFactorStrValue", "string_crc", 11672, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_GROWTHFactorRawValue", "int", 11676, 4, R::INT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11680, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_PEAKFactorStrValue", "string_crc", 11684, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_PEAKFactorRawValue", "int", 11688, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11692, 4,
           R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_DECLINEFactorStrValue", "string_crc", 11696, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityShoulderRightAbility_DECLINEFactorRawValue", "int", 11700, 4, R::INT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11704, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_GROWTHFactorStrValue", "string_crc", 11708, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_GROWTHFactorRawValue", "int", 11712, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11716, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_PEAKFactorStrValue", "string_crc", 11720, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_PEAKFactorRawValue", "int", 11724, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11728, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_DECLINEFactorStrValue", "string_crc", 11732, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowLeftAbility_DECLINEFactorRawValue", "int", 11736, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11740, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_GROWTHFactorStrValue", "string_crc", 11744, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_GROWTHFactorRawValue", "int", 11748, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11752, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_PEAKFactorStrValue", "string_crc", 11756, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_PEAKFactorRawValue", "int", 11760, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11764, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_DECLINEFactorStrValue", "string_crc", 11768, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityElbowRightAbility_DECLINEFactorRawValue", "int", 11772, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11776, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_GROWTHFactorStrValue", "string_crc", 11780, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_GROWTHFactorRawValue", "int", 11784, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11788, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_PEAKFactorStrValue", "string_crc", 11792, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_PEAKFactorRawValue", "int", 11796, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11800, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_DECLINEFactorStrValue", "string_crc", 11804, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipLeftAbility_DECLINEFactorRawValue", "int", 11808, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11812, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_GROWTHFactorStrValue", "string_crc", 11816, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_GROWTHFactorRawValue", "int", 11820, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11824, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_PEAKFactorStrValue", "string_crc", 11828, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_PEAKFactorRawValue", "int", 11832, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11836, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_DECLINEFactorStrValue", "string_crc", 11840, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityHipRightAbility_DECLINEFactorRawValue", "int", 11844, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11848, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_GROWTHFactorStrValue", "string_crc", 11852, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_GROWTHFactorRawValue", "int", 11856, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11860, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_PEAKFactorStrValue", "string_crc", 11864, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_PEAKFactorRawValue", "int", 11868, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11872, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_DECLINEFactorStrValue", "string_crc", 11876, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeLeftAbility_DECLINEFactorRawValue", "int", 11880, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11884, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_GROWTHFactorStrValue", "string_crc", 11888, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_GROWTHFactorRawValue", "int", 11892, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11896, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_PEAKFactorStrValue", "string_crc", 11900, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_PEAKFactorRawValue", "int", 11904, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11908, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_DECLINEFactorStrValue", "string_crc", 11912, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityKneeRightAbility_DECLINEFactorRawValue", "int", 11916, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11920, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_GROWTHFactorStrValue", "string_crc", 11924, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_GROWTHFactorRawValue", "int", 11928, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11932, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_PEAKFactorStrValue", "string_crc", 11936, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_PEAKFactorRawValue", "int", 11940, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11944, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_DECLINEFactorStrValue", "string_crc", 11948, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleLeftAbility_DECLINEFactorRawValue", "int", 11952, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11956, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_GROWTHFactorStrValue", "string_crc", 11960, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_GROWTHFactorRawValue", "int", 11964, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11968, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_PEAKFactorStrValue", "string_crc", 11972, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_PEAKFactorRawValue", "int", 11976, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11980, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_DECLINEFactorStrValue", "string_crc", 11984, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityAnkleRightAbility_DECLINEFactorRawValue", "int", 11988, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 11992, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_GROWTHFactorStrValue", "string_crc", 11996, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_GROWTHFactorRawValue", "int", 12000, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12004, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_PEAKFactorStrValue", "string_crc", 12008, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_PEAKFactorRawValue", "int", 12012, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12016, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_DECLINEFactorStrValue", "string_crc", 12020, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootLeftAbility_DECLINEFactorRawValue", "int", 12024, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12028, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_GROWTHFactorStrValue", "string_crc", 12032, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_GROWTHFactorRawValue", "int", 12036, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12040, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_PEAKFactorStrValue", "string_crc", 12044, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_PEAKFactorRawValue", "int", 12048, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12052, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_DECLINEFactorStrValue", "string_crc", 12056, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityFootRightAbility_DECLINEFactorRawValue", "int", 12060, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12064, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_GROWTHFactorStrValue", "string_crc", 12068, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_GROWTHFactorRawValue", "int", 12072, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12076, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_PEAKFactorStrValue", "string_crc", 12080, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_PEAKFactorRawValue", "int", 12084, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12088, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_DECLINEFactorStrValue", "string_crc", 12092, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_DurabilityOtherAbility_DECLINEFactorRawValue", "int", 12096, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12100, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_GROWTHFactorStrValue", "string_crc", 12104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_GROWTHFactorRawValue", "int", 12108, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12112, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_PEAKFactorStrValue", "string_crc", 12116, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_PEAKFactorRawValue", "int", 12120, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12124, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_DECLINEFactorStrValue", "string_crc", 12128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_EmotionAbility_DECLINEFactorRawValue", "int", 12132, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12136, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_GROWTHFactorStrValue", "string_crc", 12140, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_GROWTHFactorRawValue", "int", 12144, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12148, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_PEAKFactorStrValue", "string_crc", 12152, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_PEAKFactorRawValue", "int", 12156, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12160, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_DECLINEFactorStrValue", "string_crc", 12164, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_PassVisionAbility_DECLINEFactorRawValue", "int", 12168, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12172, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_GROWTHFactorStrValue", "string_crc", 12176, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_GROWTHFactorRawValue", "int", 12180, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12184, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_PEAKFactorStrValue", "string_crc", 12188, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_PEAKFactorRawValue", "int", 12192, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12196, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_DECLINEFactorStrValue", "string_crc", 12200, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_PickAndRollDefenseIQAbility_DECLINEFactorRawValue", "int", 12204, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12208, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_GROWTHFactorStrValue", "string_crc", 12212, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_GROWTHFactorRawValue", "int", 12216, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12220, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_PEAKFactorStrValue", "string_crc", 12224, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_PEAKFactorRawValue", "int", 12228, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12232, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_DECLINEFactorStrValue", "string_crc", 12236, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_HandsAbility_DECLINEFactorRawValue", "int", 12240, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12244, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_GROWTHFactorStrValue", "string_crc", 12248, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_GROWTHFactorRawValue", "int", 12252, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12256, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_PEAKFactorStrValue", "string_crc", 12260, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_PEAKFactorRawValue", "int", 12264, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12268, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_DECLINEFactorStrValue", "string_crc", 12272, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ShotContestAbility_DECLINEFactorRawValue", "int", 12276, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_GROWTHFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12280, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_GROWTHFactorStrValue", "string_crc", 12284, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_GROWTHFactorRawValue", "int", 12288, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_PEAKFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12292, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_PEAKFactorStrValue", "string_crc", 12296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_PEAKFactorRawValue", "int", 12300, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_DECLINEFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 12304, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_DECLINEFactorStrValue", "string_crc", 12308, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Progression_ReactionTimeAbility_DECLINEFactorRawValue", "int", 12312, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorPossessionPerGameFlags", "GAMEDATA_VARIABLE_FLAGS", 12316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorPossessionPerGameStrValue", "string_crc", 12320, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorPossessionPerGameRawValue", "int", 12324, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamPaceEffectFlags", "GAMEDATA_VARIABLE_FLAGS", 12328, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamPaceEffectStrValue", "string_crc", 12332, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamPaceEffectRawValue", "int", 12336, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamFastbreakEffectFlags", "GAMEDATA_VARIABLE_FLAGS", 12340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamFastbreakEffectStrValue", "string_crc", 12344, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamFastbreakEffectRawValue", "int", 12348, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorFatigueRateFlags", "GAMEDATA_VARIABLE_FLAGS", 12352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorFatigueRateStrValue", "string_crc", 12356, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorFatigueRateRawValue", "int", 12360, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorRecoveryRateFlags", "GAMEDATA_VARIABLE_FLAGS", 12364, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorRecoveryRateStrValue", "string_crc", 12368, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorRecoveryRateRawValue", "int", 12372, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotsFlags", "GAMEDATA_VARIABLE_FLAGS", 12376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotsStrValue", "string_crc", 12380, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotsRawValue", "int", 12384, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorStealsFlags", "GAMEDATA_VARIABLE_FLAGS", 12388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorStealsStrValue", "string_crc", 12392, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorStealsRawValue", "int", 12396, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorBlocksFlags", "GAMEDATA_VARIABLE_FLAGS", 12400, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorBlocksStrValue", "string_crc", 12404, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorBlocksRawValue", "int", 12408, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorTurnoversFlags", "GAMEDATA_VARIABLE_FLAGS", 12412, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorTurnoversStrValue", "string_crc", 12416, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorTurnoversRawValue", "int", 12420, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorFoulsFlags", "GAMEDATA_VARIABLE_FLAGS", 12424, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorFoulsStrValue", "string_crc", 12428, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorFoulsRawValue", "int", 12432, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorInjuriesFlags", "GAMEDATA_VARIABLE_FLAGS", 12436, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorInjuriesStrValue", "string_crc", 12440, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorInjuriesRawValue", "int", 12444, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorDunkFlags", "GAMEDATA_VARIABLE_FLAGS", 12448, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorDunkStrValue", "string_crc", 12452, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorDunkRawValue", "int", 12456, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorLayupFlags", "GAMEDATA_VARIABLE_FLAGS", 12460, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorLayupStrValue", "string_crc", 12464, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorLayupRawValue", "int", 12468, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotCloseFlags", "GAMEDATA_VARIABLE_FLAGS", 12472, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotCloseStrValue", "string_crc", 12476, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotCloseRawValue", "int", 12480, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotMediumFlags", "GAMEDATA_VARIABLE_FLAGS", 12484, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotMediumStrValue", "string_crc", 12488, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotMediumRawValue", "int", 12492, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotThreeFlags", "GAMEDATA_VARIABLE_FLAGS", 12496, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotThreeStrValue", "string_crc", 12500, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotThreeRawValue", "int", 12504, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorDunkPercentageFlags", "GAMEDATA_VARIABLE_FLAGS", 12508, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorDunkPercentageStrValue", "string_crc", 12512, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorDunkPercentageRawValue", "int", 12516, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorLayupPercentageFlags", "GAMEDATA_VARIABLE_FLAGS", 12520, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorLayupPercentageStrValue", "string_crc", 12524, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorLayupPercentageRawValue", "int", 12528, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotClosePercentageFlags", "GAMEDATA_VARIABLE_FLAGS", 12532, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotClosePercentageStrValue", "string_crc", 12536, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotClosePercentageRawValue", "int", 12540, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotMediumPercentageFlags", "GAMEDATA_VARIABLE_FLAGS", 12544, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotMediumPercentageStrValue", "string_crc", 12548, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotMediumPercentageRawValue", "int", 12552, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotThreePercentageFlags", "GAMEDATA_VARIABLE_FLAGS", 12556, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotThreePercentageStrValue", "string_crc", 12560, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotThreePercentageRawValue", "int", 12564, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotFreePercentageFlags", "GAMEDATA_VARIABLE_FLAGS", 12568, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotFreePercentageStrValue", "string_crc", 12572, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotFreePercentageRawValue", "int", 12576, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamReboundsFlags", "GAMEDATA_VARIABLE_FLAGS", 12580, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamReboundsStrValue", "string_crc", 12584, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorTeamReboundsRawValue", "int", 12588, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorAssistsFlags", "GAMEDATA_VARIABLE_FLAGS", 12592, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorAssistsStrValue", "string_crc", 12596, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorAssistsRawValue", "int", 12600, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotCurveFlags", "GAMEDATA_VARIABLE_FLAGS", 12604, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotCurveStrValue", "string_crc", 12608, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorShotCurveRawValue", "int", 12612, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorOffRebCurveFlags", "GAMEDATA_VARIABLE_FLAGS", 12616, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorOffRebCurveStrValue", "string_crc", 12620, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorOffRebCurveRawValue", "int", 12624, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorDefRebCurveFlags", "GAMEDATA_VARIABLE_FLAGS", 12628, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorDefRebCurveStrValue", "string_crc", 12632, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorDefRebCurveRawValue", "int", 12636, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorAssistCurveFlags", "GAMEDATA_VARIABLE_FLAGS", 12640, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorAssistCurveStrValue", "string_crc", 12644, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorAssistCurveRawValue", "int", 12648, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorStealCurveFlags", "GAMEDATA_VARIABLE_FLAGS", 12652, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorStealCurveStrValue", "string_crc", 12656, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorStealCurveRawValue", "int", 12660, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorBlockCurveFlags", "GAMEDATA_VARIABLE_FLAGS", 12664, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorBlockCurveStrValue", "string_crc", 12668, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorBlockCurveRawValue", "int", 12672, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorFoulCurveFlags", "GAMEDATA_VARIABLE_FLAGS", 12676, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorFoulCurveStrValue", "string_crc", 12680, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorFoulCurveRawValue", "int", 12684, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SimulatorTurnoverCurveFlags", "GAMEDATA_VARIABLE_FLAGS", 12688, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorTurnoverCurveStrValue", "string_crc", 12692, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SimulatorTurnoverCurveRawValue", "int", 12696, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FranchiseSalaryCapFlags", "GAMEDATA_VARIABLE_FLAGS", 12700, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseSalaryCapStrValue", "string_crc", 12704, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseSalaryCapRawValue", "bool32", 12708, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SalaryCapValueFlags", "GAMEDATA_VARIABLE_FLAGS", 12712, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SalaryCapValueStrValue", "string_crc", 12716, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SalaryCapValueRawValue", "int", 12720, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FranchiseHardCapFlags", "GAMEDATA_VARIABLE_FLAGS", 12724, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseHardCapStrValue", "string_crc", 12728, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseHardCapRawValue", "bool32", 12732, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HardCapValueFlags", "GAMEDATA_VARIABLE_FLAGS", 12736, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HardCapValueStrValue", "string_crc", 12740, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HardCapValueRawValue", "int", 12744, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InflationRateFlags", "GAMEDATA_VARIABLE_FLAGS", 12748, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InflationRateStrValue", "string_crc", 12752, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InflationRateRawValue", "int", 12756, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FranchiseLuxuryTaxFlags", "GAMEDATA_VARIABLE_FLAGS", 12760, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseLuxuryTaxStrValue", "string_crc", 12764, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseLuxuryTaxRawValue", "bool32", 12768, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExtrapolatePlayedToSimStatsFlags", "GAMEDATA_VARIABLE_FLAGS", 12772, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExtrapolatePlayedToSimStatsStrValue", "string_crc", 12776, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExtrapolatePlayedToSimStatsRawValue", "bool32", 12780, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ProgressiveFatigueFlags", "GAMEDATA_VARIABLE_FLAGS", 12784, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ProgressiveFatigueStrValue", "string_crc", 12788, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ProgressiveFatigueRawValue", "bool32", 12792, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseTeamChemistryFlags", "GAMEDATA_VARIABLE_FLAGS", 12796, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTeamChemistryStrValue", "string_crc", 12800, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseTeamChemistryRawValue", "bool32", 12804, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExtrapolatePlayedToSimMinutesFlags", "GAMEDATA_VARIABLE_FLAGS", 12808, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExtrapolatePlayedToSimMinutesStrValue", "string_crc", 12812, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExtrapolatePlayedToSimMinutesRawValue", "bool32", 12816, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PowerRankingsBasedOnLastNGamesFlags", "GAMEDATA_VARIABLE_FLAGS", 12820, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PowerRankingsBasedOnLastNGamesStrValue", "string_crc", 12824, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PowerRankingsBasedOnLastNGamesRawValue", "bool32", 12828, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseRuleChangesFlags", "GAMEDATA_VARIABLE_FLAGS", 12832, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseRuleChangesStrValue", "string_crc", 12836, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FranchiseRuleChangesRawValue", "bool32", 12840, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayoffsSeedingTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 12844, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffsSeedingTypeStrValue", "string_crc", 12848, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayoffsSeedingTypeRawValue", "PLAYOFFS_SEEDING_TYPE", 12852, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExpansionDraftFlags", "GAMEDATA_VARIABLE_FLAGS", 12856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExpansionDraftStrValue", "string_crc", 12860, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ExpansionDraftRawValue", "bool32", 12864, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MaxProtectPlayerCountFlags", "GAMEDATA_VARIABLE_FLAGS", 12868, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxProtectPlayerCountStrValue", "string_crc", 12872, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxProtectPlayerCountRawValue", "int", 12876, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("OffseasonFantasyDraftFlags", "GAMEDATA_VARIABLE_FLAGS", 12880, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffseasonFantasyDraftStrValue", "string_crc", 12884, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffseasonFantasyDraftRawValue", "bool32", 12888, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MaxKeeperCountFlags", "GAMEDATA_VARIABLE_FLAGS", 12892, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxKeeperCountStrValue", "string_crc", 12896, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxKeeperCountRawValue", "int", 12900, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InitialKeeperYearsFlags", "GAMEDATA_VARIABLE_FLAGS", 12904, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InitialKeeperYearsStrValue", "string_crc", 12908, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InitialKeeperYearsRawValue", "FRANCHISE_KEEPER_YEARS_SETTING", 12912, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OffseasonKeeperYearsFlags", "GAMEDATA_VARIABLE_FLAGS", 12916, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffseasonKeeperYearsStrValue", "string_crc", 12920, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffseasonKeeperYearsRawValue", "FRANCHISE_KEEPER_YEARS_SETTING", 12924, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AdditionalRookieKeeperYearsFlags", "GAMEDATA_VARIABLE_FLAGS", 12928, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AdditionalRookieKeeperYearsStrValue", "string_crc", 12932, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AdditionalRookieKeeperYearsRawValue", "int", 12936, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("KeeperDraftOrderFlags", "GAMEDATA_VARIABLE_FLAGS", 12940, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KeeperDraftOrderStrValue", "string_crc", 12944, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KeeperDraftOrderRawValue", "FRANCHISE_KEEPER_DRAFT_ORDER", 12948, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlineSigningApprovalFlags", "GAMEDATA_VARIABLE_FLAGS", 12952, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineSigningApprovalStrValue", "string_crc", 12956, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnlineSigningApprovalRawValue", "bool32", 12960, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("QuorumTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 12964, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuorumTypeStrValue", "string_crc", 12968, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuorumTypeRawValue", "FRANCHISE_QUORUM_TYPE", 12972, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_NONE_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 12976, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_NONE_DurationTypeStrValue", "string_crc", 12980, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_NONE_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 12984, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_NONE_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 12988, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_NONE_DurationValueStrValue", "string_crc", 12992, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_NONE_DurationValueRawValue", "int", 12996, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_LOBBY_OPEN_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13000, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_LOBBY_OPEN_DurationTypeStrValue", "string_crc", 13004, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_LOBBY_OPEN_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13008, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_LOBBY_OPEN_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13012, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_LOBBY_OPEN_DurationValueStrValue", "string_crc", 13016, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_LOBBY_OPEN_DurationValueRawValue", "int", 13020, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_PICK_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13024, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_PICK_DurationTypeStrValue", "string_crc", 13028, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_PICK_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13032, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_PICK_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13036, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_PICK_DurationValueStrValue", "string_crc", 13040, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_PICK_DurationValueRawValue", "int", 13044, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_START_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13048, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_START_DurationTypeStrValue", "string_crc", 13052, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_START_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13056, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_START_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13060, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_START_DurationValueStrValue", "string_crc", 13064, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_START_DurationValueRawValue", "int", 13068, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_POWER_RANKINGS_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13072, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_POWER_RANKINGS_DurationTypeStrValue", "string_crc", 13076, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_POWER_RANKINGS_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13080, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_POWER_RANKINGS_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13084, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_POWER_RANKINGS_DurationValueStrValue", "string_crc", 13088, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_POWER_RANKINGS_DurationValueRawValue", "int", 13092, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_TRADE_DEADLINE_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13096, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_TRADE_DEADLINE_DurationTypeStrValue", "string_crc", 13100, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_TRADE_DEADLINE_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13104, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_TRADE_DEADLINE_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13108, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_TRADE_DEADLINE_DurationValueStrValue", "string_crc", 13112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_TRADE_DEADLINE_DurationValueRawValue", "int", 13116, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_EXTENSION_DEADLINE_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13120, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_EXTENSION_DEADLINE_DurationTypeStrValue", "string_crc", 13124, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_EXTENSION_DEADLINE_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13128, 4,
           R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_EXTENSION_DEADLINE_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13132, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_EXTENSION_DEADLINE_DurationValueStrValue", "string_crc", 13136, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_EXTENSION_DEADLINE_DurationValueRawValue", "int", 13140, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_WAIVER_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13144, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_WAIVER_DurationTypeStrValue", "string_crc", 13148, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_WAIVER_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13152, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_WAIVER_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13156, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_WAIVER_DurationValueStrValue", "string_crc", 13160, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_WAIVER_DurationValueRawValue", "int", 13164, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_FREE_AGENT_SIGNING_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13168, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_FREE_AGENT_SIGNING_DurationTypeStrValue", "string_crc", 13172, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_FREE_AGENT_SIGNING_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13176, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_FREE_AGENT_SIGNING_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13180, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_FREE_AGENT_SIGNING_DurationValueStrValue", "string_crc", 13184, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_FREE_AGENT_SIGNING_DurationValueRawValue", "int", 13188, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_START_OFFSEASON_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13192, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_START_OFFSEASON_DurationTypeStrValue", "string_crc", 13196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_START_OFFSEASON_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13200, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_START_OFFSEASON_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13204, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_START_OFFSEASON_DurationValueStrValue", "string_crc", 13208, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_START_OFFSEASON_DurationValueRawValue", "int", 13212, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CPU_TRADES_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13216, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_CPU_TRADES_DurationTypeStrValue", "string_crc", 13220, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_CPU_TRADES_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13224, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CPU_TRADES_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13228, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_CPU_TRADES_DurationValueStrValue", "string_crc", 13232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_CPU_TRADES_DurationValueRawValue", "int", 13236, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_POST_READY_UP_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_POST_READY_UP_DurationTypeStrValue", "string_crc", 13244, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_POST_READY_UP_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13248, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_POST_READY_UP_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13252, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_POST_READY_UP_DurationValueStrValue", "string_crc", 13256, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_POST_READY_UP_DurationValueRawValue", "int", 13260, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_USER_CUSTOM_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13264, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_USER_CUSTOM_DurationTypeStrValue", "string_crc", 13268, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_USER_CUSTOM_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13272, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_USER_CUSTOM_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13276, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_USER_CUSTOM_DurationValueStrValue", "string_crc", 13280, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_USER_CUSTOM_DurationValueRawValue", "int", 13284, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_RETIREMENT_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13288, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_RETIREMENT_DurationTypeStrValue", "string_crc", 13292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_RETIREMENT_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13296, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_RETIREMENT_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13300, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_RETIREMENT_DurationValueStrValue", "string_crc", 13304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_RETIREMENT_DurationValueRawValue", "int", 13308, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_RETIREMENT_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13312, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_RETIREMENT_DurationTypeStrValue", "string_crc", 13316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_RETIREMENT_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13320, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_RETIREMENT_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13324, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_RETIREMENT_DurationValueStrValue", "string_crc", 13328, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_RETIREMENT_DurationValueRawValue", "int", 13332, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_HALL_OF_FAME_INDUCTEES_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13336, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_HALL_OF_FAME_INDUCTEES_DurationTypeStrValue", "string_crc", 13340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_HALL_OF_FAME_INDUCTEES_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13344, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_HALL_OF_FAME_INDUCTEES_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13348, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_HALL_OF_FAME_INDUCTEES_DurationValueStrValue", "string_crc", 13352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_HALL_OF_FAME_INDUCTEES_DurationValueRawValue", "int", 13356, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_JERSEY_RETIREMENT_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13360, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_JERSEY_RETIREMENT_DurationTypeStrValue", "string_crc", 13364, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_JERSEY_RETIREMENT_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13368, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_JERSEY_RETIREMENT_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13372, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_JERSEY_RETIREMENT_DurationValueStrValue", "string_crc", 13376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_JERSEY_RETIREMENT_DurationValueRawValue", "int", 13380, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_TEAM_RELOCATION_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13384, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_TEAM_RELOCATION_DurationTypeStrValue", "string_crc", 13388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_TEAM_RELOCATION_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13392, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_TEAM_RELOCATION_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13396, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_TEAM_RELOCATION_DurationValueStrValue", "string_crc", 13400, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_TEAM_RELOCATION_DurationValueRawValue", "int", 13404, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_LOTTERY_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13408, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_LOTTERY_DurationTypeStrValue", "string_crc", 13412, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_LOTTERY_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13416, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_LOTTERY_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13420, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_LOTTERY_DurationValueStrValue", "string_crc", 13424, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_LOTTERY_DurationValueRawValue", "int", 13428, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CHOOSE_KEEPERS_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13432, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_CHOOSE_KEEPERS_DurationTypeStrValue", "string_crc", 13436, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_CHOOSE_KEEPERS_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13440, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CHOOSE_KEEPERS_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13444, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_CHOOSE_KEEPERS_DurationValueStrValue", "string_crc", 13448, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_CHOOSE_KEEPERS_DurationValueRawValue", "int", 13452, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CATCHUP_SCOUTING_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13456, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_CATCHUP_SCOUTING_DurationTypeStrValue", "string_crc", 13460, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_CATCHUP_SCOUTING_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13464, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CATCHUP_SCOUTING_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13468, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_CATCHUP_SCOUTING_DurationValueStrValue", "string_crc", 13472, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_CATCHUP_SCOUTING_DurationValueRawValue", "int", 13476, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_COMBINE_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13480, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_COMBINE_DurationTypeStrValue", "string_crc", 13484, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_COMBINE_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13488, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_COMBINE_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13492, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_COMBINE_DurationValueStrValue", "string_crc", 13496, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_COMBINE_DurationValueRawValue", "int", 13500, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PREDRAFT_WORKOUTS_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13504, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_PREDRAFT_WORKOUTS_DurationTypeStrValue", "string_crc", 13508, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PREDRAFT_WORKOUTS_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13512, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PREDRAFT_WORKOUTS_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13516, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_PREDRAFT_WORKOUTS_DurationValueStrValue", "string_crc", 13520, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PREDRAFT_WORKOUTS_DurationValueRawValue", "int", 13524, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PROTECT_PLAYERS_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13528, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_PROTECT_PLAYERS_DurationTypeStrValue", "string_crc", 13532, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PROTECT_PLAYERS_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13536, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PROTECT_PLAYERS_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13540, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_PROTECT_PLAYERS_DurationValueStrValue", "string_crc", 13544, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PROTECT_PLAYERS_DurationValueRawValue", "int", 13548, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_SIGNING_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13552, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_SIGNING_DurationTypeStrValue", "string_crc", 13556, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_SIGNING_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13560, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_SIGNING_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13564, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_SIGNING_DurationValueStrValue", "string_crc", 13568, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_DRAFT_SIGNING_DurationValueRawValue", "int", 13572, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_OPTIONS_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13576, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_OPTIONS_DurationTypeStrValue", "string_crc", 13580, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_OPTIONS_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13584, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_OPTIONS_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13588, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_OPTIONS_DurationValueStrValue", "string_crc", 13592, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_CONTRACT_OPTIONS_DurationValueRawValue", "int", 13596, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_QUALIFYING_OFFERS_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13600, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_QUALIFYING_OFFERS_DurationTypeStrValue", "string_crc", 13604, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_QUALIFYING_OFFERS_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13608, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_QUALIFYING_OFFERS_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13612, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_QUALIFYING_OFFERS_DurationValueStrValue", "string_crc", 13616, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_QUALIFYING_OFFERS_DurationValueRawValue", "int", 13620, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_PROGRESSION_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13624, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_PROGRESSION_DurationTypeStrValue", "string_crc", 13628, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_PROGRESSION_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13632, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_PROGRESSION_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13636, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_PROGRESSION_DurationValueStrValue", "string_crc", 13640, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_PLAYER_PROGRESSION_DurationValueRawValue", "int", 13644, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_VOTING_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13648, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_VOTING_DurationTypeStrValue", "string_crc", 13652, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_VOTING_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13656, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_VOTING_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13660, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_VOTING_DurationValueStrValue", "string_crc", 13664, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_VOTING_DurationValueRawValue", "int", 13668, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_RESULTS_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13672, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_RESULTS_DurationTypeStrValue", "string_crc", 13676, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_RESULTS_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13680, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_RESULTS_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13684, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_RESULTS_DurationValueStrValue", "string_crc", 13688, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_MEETINGS_RESULTS_DurationValueRawValue", "int", 13692, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_SUBMISSION_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13696, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_SUBMISSION_DurationTypeStrValue", "string_crc", 13700, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_SUBMISSION_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13704, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_SUBMISSION_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13708, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_SUBMISSION_DurationValueStrValue", "string_crc", 13712, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_SUBMISSION_DurationValueRawValue", "int", 13716, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_REVIEW_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13720, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_REVIEW_DurationTypeStrValue", "string_crc", 13724, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_REVIEW_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13728, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_REVIEW_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13732, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_REVIEW_DurationValueStrValue", "string_crc", 13736, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_REALIGNMENT_REVIEW_DurationValueRawValue", "int", 13740, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_OFFERS_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13744, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_OFFERS_DurationTypeStrValue", "string_crc", 13748, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_OFFERS_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13752, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_OFFERS_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13756, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_OFFERS_DurationValueStrValue", "string_crc", 13760, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_OFFERS_DurationValueRawValue", "int", 13764, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_CONFIRMATION_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13768, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_CONFIRMATION_DurationTypeStrValue", "string_crc", 13772, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_CONFIRMATION_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13776, 4,
           R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_CONFIRMATION_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13780, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_CONFIRMATION_DurationValueStrValue", "string_crc", 13784, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_STAFF_SIGNING_CONFIRMATION_DurationValueRawValue", "int", 13788, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_OFFERS_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13792, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_OFFERS_DurationTypeStrValue", "string_crc", 13796, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_OFFERS_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13800, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_OFFERS_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13804, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_OFFERS_DurationValueStrValue", "string_crc", 13808, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_OFFERS_DurationValueRawValue", "int", 13812, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_CONFIRMATION_DurationTypeFlags", "GAMEDATA_VARIABLE_FLAGS", 13816, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_CONFIRMATION_DurationTypeStrValue", "string_crc", 13820, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_CONFIRMATION_DurationTypeRawValue", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 13824, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_CONFIRMATION_DurationValueFlags", "GAMEDATA_VARIABLE_FLAGS", 13828, 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_CONFIRMATION_DurationValueStrValue", "string_crc", 13832, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer_FA_SIGNING_CONFIRMATION_DurationValueRawValue", "int", 13836, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TempoFlags", "GAMEDATA_VARIABLE_FLAGS", 13840, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TempoStrValue", "string_crc", 13844, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TempoRawValue", "u8", 13848, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OnBallDefAggressivenessFlags", "GAMEDATA_VARIABLE_FLAGS", 13852, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnBallDefAggressivenessStrValue", "string_crc", 13856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OnBallDefAggressivenessRawValue", "u8", 13860, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffBallDefAggressivenessFlags", "GAMEDATA_VARIABLE_FLAGS", 13864, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffBallDefAggressivenessStrValue", "string_crc", 13868, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OffBallDefAggressivenessRawValue", "u8", 13872, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HelpDefenseFlags", "GAMEDATA_VARIABLE_FLAGS", 13876, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HelpDefenseStrValue", "string_crc", 13880, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HelpDefenseRawValue", "u8", 13884, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FastbreakFlags", "GAMEDATA_VARIABLE_FLAGS", 13888, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FastbreakStrValue", "string_crc", 13892, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FastbreakRawValue", "u8", 13896, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CrashboardFlags", "GAMEDATA_VARIABLE_FLAGS", 13900, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrashboardStrValue", "string_crc", 13904, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrashboardRawValue", "u8", 13908, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BenchDepthFlags", "GAMEDATA_VARIABLE_FLAGS", 13912, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BenchDepthStrValue", "string_crc", 13916, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BenchDepthRawValue", "u8", 13920, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BenchUtilizationFlags", "GAMEDATA_VARIABLE_FLAGS", 13924, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BenchUtilizationStrValue", "string_crc", 13928, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BenchUtilizationRawValue", "u8", 13932, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LineupFormFactorFlags", "GAMEDATA_VARIABLE_FLAGS", 13936, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LineupFormFactorStrValue", "string_crc", 13940, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LineupFormFactorRawValue", "u8", 13944, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("RunPlayTendencyFlags", "GAMEDATA_VARIABLE_FLAGS", 13948, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RunPlayTendencyStrValue", "string_crc", 13952, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RunPlayTendencyRawValue", "u8", 13956, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("EarlyOffenseFlags", "GAMEDATA_VARIABLE_FLAGS", 13960, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EarlyOffenseStrValue", "string_crc", 13964, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EarlyOffenseRawValue", "u8", 13968, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DoubleTeamTendencyFlags", "GAMEDATA_VARIABLE_FLAGS", 13972, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DoubleTeamTendencyStrValue", "string_crc", 13976, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DoubleTeamTendencyRawValue", "u8", 13980, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ZoneUsageFlags", "GAMEDATA_VARIABLE_FLAGS", 13984, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ZoneUsageStrValue", "string_crc", 13988, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ZoneUsageRawValue", "u8", 13992, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotInsideTendencyFlags", "GAMEDATA_VARIABLE_FLAGS", 13996, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotInsideTendencyStrValue", "string_crc", 14000, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotInsideTendencyRawValue", "u8", 14004, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotCloseTendencyFlags", "GAMEDATA_VARIABLE_FLAGS", 14008, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotCloseTendencyStrValue", "string_crc", 14012, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotCloseTendencyRawValue", "u8", 14016, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotMediumTendencyFlags", "GAMEDATA_VARIABLE_FLAGS", 14020, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotMediumTendencyStrValue", "string_crc", 14024, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotMediumTendencyRawValue", "u8", 14028, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotThreeTendencyFlags", "GAMEDATA_VARIABLE_FLAGS", 14032, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotThreeTendencyStrValue", "string_crc", 14036, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotThreeTendencyRawValue", "u8", 14040, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DriveTendencyFlags", "GAMEDATA_VARIABLE_FLAGS", 14044, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DriveTendencyStrValue", "string_crc", 14048, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DriveTendencyRawValue", "u8", 14052, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostUpTendencyFlags", "GAMEDATA_VARIABLE_FLAGS", 14056, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PostUpTendencyStrValue", "string_crc", 14060, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PostUpTendencyRawValue", "u8", 14064, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AlleyOopTendencyFlags", "GAMEDATA_VARIABLE_FLAGS", 14068, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlleyOopTendencyStrValue", "string_crc", 14072, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AlleyOopTendencyRawValue", "u8", 14076, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreferenceSystemProficiencyFlags", "GAMEDATA_VARIABLE_FLAGS", 14080, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PreferenceSystemProficiencyStrValue", "string_crc", 14084, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PreferenceSystemProficiencyRawValue", "u8", 14088, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreferencePlayerAgeFlags", "GAMEDATA_VARIABLE_FLAGS", 14092, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PreferencePlayerAgeStrValue", "string_crc", 14096, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PreferencePlayerAgeRawValue", "u8", 14100, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FocusRatingFlags", "GAMEDATA_VARIABLE_FLAGS", 14104, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FocusRatingStrValue", "string_crc", 14108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FocusRatingRawValue", "u8", 14112, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PositionRatingFlags", "GAMEDATA_VARIABLE_FLAGS", 14116, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PositionRatingStrValue", "string_crc", 14120, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PositionRatingRawValue", "u8", 14124, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LocationRatingFlags", "GAMEDATA_VARIABLE_FLAGS", 14128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocationRatingStrValue", "string_crc", 14132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocationRatingRawValue", "u8", 14136, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_PACKED_GAMEDATA_OVERRIDE_SETTING = Type(
    "PACKED_GAMEDATA_OVERRIDE_SETTING\0"
    "SettingID\0"
    "ReadableFlags\0"
    "ReadableStrValue\0"
    "ReadableRawValue\0"
    "WritableFlags\0"
    "WritableStrValue\0"
    "WritableRawValue\0"
    "ViredureAnimationsEnabledFlags\0"
    "ViredureAnimationsEnabledStrValue\0"
    "ViredureAnimationsEnabledRawValue\0"
    "CoachModeFlags\0"
    "CoachModeStrValue\0"
    "CoachModeRawValue\0"
    "UsingHalvesFlags\0"
    "UsingHalvesStrValue\0"
    "UsingHalvesRawValue\0"
    "SixFreeThrowReboundersFlags\0"
    "SixFreeThrowReboundersStrValue\0"
    "SixFreeThrowReboundersRawValue\0"
    "WomenOnlyMultiActorFreeThrowReactionsEnabledFlags\0"
    "WomenOnlyMultiActorFreeThrowReactionsEnabledStrValue\0"
    "WomenOnlyMultiActorFreeThrowReactionsEnabledRawValue\0"
    "LateGameForceChangePlaySettingsFlags\0"
    "LateGameForceChangePlaySettingsStrValue\0"
    "LateGameForceChangePlaySettingsRawValue\0"
    "ParkDunkShowoffAnimationsFlags\0"
    "ParkDunkShowoffAnimationsStrValue\0"
    "ParkDunkShowoffAnimationsRawValue\0"
    "ZOLTUTipsEnabledFlags\0"
    "ZOLTUTipsEnabledStrValue\0"
    "ZOLTUTipsEnabledRawValue\0"
    "AutoPostDisabledFlags\0"
    "AutoPostDisabledStrValue\0"
    "AutoPostDisabledRawValue\0"
    "BadgesDisabledFlags\0"
    "BadgesDisabledStrValue\0"
    "BadgesDisabledRawValue\0"
    "HighlyVariableShotModifiersEnabledFlags\0"
    "HighlyVariableShotModifiersEnabledStrValue\0"
    "HighlyVariableShotModifiersEnabledRawValue\0"
    "ShotFatigueMultiplierEnabledFlags\0"
    "ShotFatigueMultiplierEnabledStrValue\0"
    "ShotFatigueMultiplierEnabledRawValue\0"
    "MovingShotMultiplierEnabledFlags\0"
    "MovingShotMultiplierEnabledStrValue\0"
    "MovingShotMultiplierEnabledRawValue\0"
    "DisableInGameDribblerFlags\0"
    "DisableInGameDribblerStrValue\0"
    "DisableInGameDribblerRawValue\0"
    "ParkBodyupsEnabledFlags\0"
    "ParkBodyupsEnabledStrValue\0"
    "ParkBodyupsEnabledRawValue\0"
    "ParkIsoMovesEnabledFlags\0"
    "ParkIsoMovesEnabledStrValue\0"
    "ParkIsoMovesEnabledRawValue\0"
    "ParkScreenResolutionsEnabledFlags\0"
    "ParkScreenResolutionsEnabledStrValue\0"
    "ParkScreenResolutionsEnabledRawValue\0"
    "SignatureFlopsEnabledFlags\0"
    "SignatureFlopsEnabledStrValue\0"
    "SignatureFlopsEnabledRawValue\0"
    "MinimalEndGameBehaviorsEnabledFlags\0"
    "MinimalEndGameBehaviorsEnabledStrValue\0"
    "MinimalEndGameBehaviorsEnabledRawValue\0"
    "GameEndOnTieAllowedFlags\0"
    "GameEndOnTieAllowedStrValue\0"
    "GameEndOnTieAllowedRawValue\0"
    "AutoPickupsInNonEndGameStatesAllowedFlags\0"
    "AutoPickupsInNonEndGameStatesAllowedStrValue\0"
    "AutoPickupsInNonEndGameStatesAllowedRawValue\0"
    "DisableAutoPickupsFlags\0"
    "DisableAutoPickupsStrValue\0"
    "DisableAutoPickupsRawValue\0"
    "PassesToOutOfBoundsPlayersAllowedFlags\0"
    "PassesToOutOfBoundsPlayersAllowedStrValue\0"
    "PassesToOutOfBoundsPlayersAllowedRawValue\0"
    "VisualCuesEnabledFlags\0"
    "VisualCuesEnabledStrValue\0"
    "VisualCuesEnabledRawValue\0"
    "BallHotspottingAndCollisionRestrictedFlags\0"
    "BallHotspottingAndCollisionRestrictedStrValue\0"
    "BallHotspottingAndCollisionRestrictedRawValue\0"
    "MotionStickGesturesDisabledFlags\0"
    "MotionStickGesturesDisabledStrValue\0"
    "MotionStickGesturesDisabledRawValue\0"
    "UseDunkShowOffGestureConfigEnabledFlags\0"
    "UseDunkShowOffGestureConfigEnabledStrValue\0"
    "UseDunkShowOffGestureConfigEnabledRawValue\0"
    "GameBallForReplaysFlags\0"
    "GameBallForReplaysStrValue\0"
    "GameBallForReplaysRawValue\0"
    "TreatReachingFoulsAsOnlineCheatEventsFlags\0"
    "TreatReachingFoulsAsOnlineCheatEventsStrValue\0"
    "TreatReachingFoulsAsOnlineCheatEventsRawValue\0"
    "AllowForcedAutoWarpsFlags\0"
    "AllowForcedAutoWarpsStrValue\0"
    "AllowForcedAutoWarpsRawValue\0"
    "AllowBenchOneShotsFlags\0"
    "AllowBenchOneShotsStrValue\0"
    "AllowBenchOneShotsRawValue\0"
    "POESystemEnabledFlags\0"
    "POESystemEnabledStrValue\0"
    "POESystemEnabledRawValue\0"
    "HuddlesAllowedFlags\0"
    "HuddlesAllowedStrValue\0"
    "HuddlesAllowedRawValue\0"
    "AvoidChecksOnGameBallFlags\0"
    "AvoidChecksOnGameBallStrValue\0"
    "AvoidChecksOnGameBallRawValue\0"
    "SlideIntoSeatForBenchOneShotsFlags\0"
    "SlideIntoSeatForBenchOneShotsStrValue\0"
    "SlideIntoSeatForBenchOneShotsRawValue\0"
    "DunkContestControlsActiveFlags\0"
    "DunkContestControlsActiveStrValue\0"
    "DunkContestControlsActiveRawValue\0"
    "LayupStripDisabledFlags\0"
    "LayupStripDisabledStrValue\0"
    "LayupStripDisabledRawValue\0"
    "ExtraThreePointLineAugmentationFlags\0"
    "ExtraThreePointLineAugmentationStrValue\0"
    "ExtraThreePointLineAugmentationRawValue\0"
    "ForceShooterBehindThreePointLineFlags\0"
    "ForceShooterBehindThreePointLineStrValue\0"
    "ForceShooterBehindThreePointLineRawValue\0"
    "CheckForPropCollisionDuringPickupsFlags\0"
    "CheckForPropCollisionDuringPickupsStrValue\0"
    "CheckForPropCollisionDuringPickupsRawValue\0"
    "IgnoreBallShotDataSetupOnPassesFlags\0"
    "IgnoreBallShotDataSetupOnPassesStrValue\0"
    "IgnoreBallShotDataSetupOnPassesRawValue\0"
    "RunLookBusyForAllTeamsOnNoBehaviorFlags\0"
    "RunLookBusyForAllTeamsOnNoBehaviorStrValue\0"
    "RunLookBusyForAllTeamsOnNoBehaviorRawValue\0"
    "CollisionMoveInvalidFlags\0"
    "CollisionMoveInvalidStrValue\0"
    "CollisionMoveInvalidRawValue\0"
    "IgnoreLocatorLimitsFlags\0"
    "IgnoreLocatorLimitsStrValue\0"
    "IgnoreLocatorLimitsRawValue\0"
    "AllowPlayEditorLoadedPlaysFlags\0"
    "AllowPlayEditorLoadedPlaysStrValue\0"
    "AllowPlayEditorLoadedPlaysRawValue\0"
    "ValidForDebugStatChecksFlags\0"
    "ValidForDebugStatChecksStrValue\0"
    "ValidForDebugStatChecksRawValue\0"
    "ValidForDebugAnimLimitFlags\0"
    "ValidForDebugAnimLimitStrValue\0"
    "ValidForDebugAnimLimitRawValue\0"
    "ValidForDebugPickupAndReboundTestingFlags\0"
    "ValidForDebugPickupAndReboundTestingStrValue\0"
    "ValidForDebugPickupAndReboundTestingRawValue\0"
    "ValidForDebugBenchPlayerOnCourtCheckFlags\0"
    "ValidForDebugBenchPlayerOnCourtCheckStrValue\0"
    "ValidForDebugBenchPlayerOnCourtCheckRawValue\0"
    "IgnoreDebugBenchSeatCheckFlags\0"
    "IgnoreDebugBenchSeatCheckStrValue\0"
    "IgnoreDebugBenchSeatCheckRawValue\0"
    "IgnoreDebugMissingPOECheckFlags\0"
    "IgnoreDebugMissingPOECheckStrValue\0"
    "IgnoreDebugMissingPOECheckRawValue\0"
    "IgnoreDebugClockRunningInPlayCheckFlags\0"
    "IgnoreDebugClockRunningInPlayCheckStrValue\0"
    "IgnoreDebugClockRunningInPlayCheckRawValue\0"
    "PersistentPostBehaviorsForTestingFlags\0"
    "PersistentPostBehaviorsForTestingStrValue\0"
    "PersistentPostBehaviorsForTestingRawValue\0"
    "IgnoreDebugTakeoverFlagCheckFlags\0"
    "IgnoreDebugTakeoverFlagCheckStrValue\0"
    "IgnoreDebugTakeoverFlagCheckRawValue\0"
    "IgnoreDebugFreeThrowStartEventCheckFlags\0"
    "IgnoreDebugFreeThrowStartEventCheckStrValue\0"
    "IgnoreDebugFreeThrowStartEventCheckRawValue\0"
    "DisableBenchPlayerDrawFlags\0"
    "DisableBenchPlayerDrawStrValue\0"
    "DisableBenchPlayerDrawRawValue\0"
    "DisableTriggerPickupOnClosestHumanToBallFlags\0"
    "DisableTriggerPickupOnClosestHumanToBallStrValue\0"
    "DisableTriggerPickupOnClosestHumanToBallRawValue\0"
    "PracticeModuleEnabledFlags\0"
    "PracticeModuleEnabledStrValue\0"
    "PracticeModuleEnabledRawValue\0"
    "StadiumPlayoffDecorationAllowedFlags\0"
    "StadiumPlayoffDecorationAllowedStrValue\0"
    "StadiumPlayoffDecorationAllowedRawValue\0"
    "OnlinePresentationFlags\0"
    "OnlinePresentationStrValue\0"
    "OnlinePresentationRawValue\0"
    "AllowFreeThrowHelpFlags\0"
    "AllowFreeThrowHelpStrValue\0"
    "AllowFreeThrowHelpRawValue\0"
    "OnlineTeamUpFlags\0"
    "OnlineTeamUpStrValue\0"
    "OnlineTeamUpRawValue\0"
    "OnlineStreetFlags\0"
    "OnlineStreetStrValue\0"
    "OnlineStreetRawValue\0"
    "OnlineTeamUpPlayCallingFlags\0"
    "OnlineTeamUpPlayCallingStrValue\0"
    "OnlineTeamUpPlayCallingRawValue\0"
    "ClearLineFlags\0"
    "ClearLineStrValue\0"
    "ClearLineRawValue\0"
    "OnlineVersusFlags\0"
    "OnlineVersusStrValue\0"
    "OnlineVersusRawValue\0"
    "CheerLeadersDuringPlayFlags\0"
    "CheerLeadersDuringPlayStrValue\0"
    "CheerLeadersDuringPlayRawValue\0"
    "AlwaysUseCameraFocusLocationForSFXFlags\0"
    "AlwaysUseCameraFocusLocationForSFXStrValue\0"
    "AlwaysUseCameraFocusLocationForSFXRawValue\0"
    "WarpAllowedFlags\0"
    "WarpAllowedStrValue\0"
    "WarpAllowedRawValue\0"
    "SignaturePlayerIntrosAllowedFlags\0"
    "SignaturePlayerIntrosAllowedStrValue\0"
    "SignaturePlayerIntrosAllowedRawValue\0"
    "CallVirtualDirectorOnPauseAndUnpauseFlags\0"
    "CallVirtualDirectorOnPauseAndUnpauseStrValue\0"
    "CallVirtualDirectorOnPauseAndUnpauseRawValue\0"
    "IsClassicZOLTFlags\0"
    "IsClassicZOLTStrValue\0"
    "IsClassicZOLTRawValue\0"
    "UseMarlowFluGameHuddleAnimationsFlags\0"
    "UseMarlowFluGameHuddleAnimationsStrValue\0"
    "UseMarlowFluGameHuddleAnimationsRawValue\0"
    "ScorebugTypeFlags\0"
    "ScorebugTypeStrValue\0"
    "ScorebugTypeRawValue\0"
    "RefereeUniformTypeFlags\0"
    "RefereeUniformTypeStrValue\0"
    "RefereeUniformTypeRawValue\0"
    "CoachsClipboardTimeoutAllowedFlags\0"
    "CoachsClipboardTimeoutAllowedStrValue\0"
    "CoachsClipboardTimeoutAllowedRawValue\0"
    "CCT_SubstitutionPageFlags\0"
    "CCT_SubstitutionPageStrValue\0"
    "CCT_SubstitutionPageRawValue\0"
    "CCT_SetsPageFlags\0"
    "CCT_SetsPageStrValue\0"
    "CCT_SetsPageRawValue\0"
    "CCT_OffenseFocusPageFlags\0"
    "CCT_OffenseFocusPageStrValue\0"
    "CCT_OffenseFocusPageRawValue\0"
    "CCT_DefenseFocusPageFlags\0"
    "CCT_DefenseFocusPageStrValue\0"
    "CCT_DefenseFocusPageRawValue\0"
    "CCT_DefenseSettingsPageFlags\0"
    "CCT_DefenseSettingsPageStrValue\0"
    "CCT_DefenseSettingsPageRawValue\0"
    "CCT_KASHLINCoachCardPageFlags\0"
    "CCT_KASHLINCoachCardPageStrValue\0"
    "CCT_KASHLINCoachCardPageRawValue\0"
    "FlowPregameStandardOpenIsValidFlags\0"
    "FlowPregameStandardOpenIsValidStrValue\0"
    "FlowPregameStandardOpenIsValidRawValue\0"
    "FlowPregameNationalAnthemOpenIsValidFlags\0"
    "FlowPregameNationalAnthemOpenIsValidStrValue\0"
    "FlowPregameNationalAnthemOpenIsValidRawValue\0"
    "FlowPregameGauntleOpenIsValidFlags\0"
    "FlowPregameGauntleOpenIsValidStrValue\0"
    "FlowPregameGauntleOpenIsValidRawValue\0"
    "FlowPregameMusicTeaserOpenIsValidFlags\0"
    "FlowPregameMusicTeaserOpenIsValidStrValue\0"
    "FlowPregameMusicTeaserOpenIsValidRawValue\0"
    "FlowPregamePlayoffTeaserOpenIsValidFlags\0"
    "FlowPregamePlayoffTeaserOpenIsValidStrValue\0"
    "FlowPregamePlayoffTeaserOpenIsValidRawValue\0"
    "FlowPregameColdOpenOpenIsValidFlags\0"
    "FlowPregameColdOpenOpenIsValidStrValue\0"
    "FlowPregameColdOpenOpenIsValidRawValue\0"
    "FlowPregameRingCeremonyOpenIsValidFlags\0"
    "FlowPregameRingCeremonyOpenIsValidStrValue\0"
    "FlowPregameRingCeremonyOpenIsValidRawValue\0"
    "FlowHalftimeEras80sIsValidFlags\0"
    "FlowHalftimeEras80sIsValidStrValue\0"
    "FlowHalftimeEras80sIsValidRawValue\0"
    "FlowHalftimeEras90sIsValidFlags\0"
    "FlowHalftimeEras90sIsValidStrValue\0"
    "FlowHalftimeEras90sIsValidRawValue\0"
    "FlowHalftimeEras00sIsValidFlags\0"
    "FlowHalftimeEras00sIsValidStrValue\0"
    "FlowHalftimeEras00sIsValidRawValue\0"
    "CoachsClipboardOTFCAllowedFlags\0"
    "CoachsClipboardOTFCAllowedStrValue\0"
    "CoachsClipboardOTFCAllowedRawValue\0"
    "CCOTFCameraFlags\0"
    "CCOTFCameraStrValue\0"
    "CCOTFCameraRawValue\0"
    "CCOTFQuickPlaysFlags\0"
    "CCOTFQuickPlaysStrValue\0"
    "CCOTFQuickPlaysRawValue\0"
    "CCOTFDefensiveSetsFlags\0"
    "CCOTFDefensiveSetsStrValue\0"
    "CCOTFDefensiveSetsRawValue\0"
    "CCOTFOffenseStrategyFlags\0"
    "CCOTFOffenseStrategyStrValue\0"
    "CCOTFOffenseStrategyRawValue\0"
    "CCOTFOffenseActionsFlags\0"
    "CCOTFOffenseActionsStrValue\0"
    "CCOTFOffenseActionsRawValue\0"
    "CCOTFDefensivePOEFlags\0"
    "CCOTFDefensivePOEStrValue\0"
    "CCOTFDefensivePOERawValue\0"
    "CCOTFOffenseRootFlags\0"
    "CCOTFOffenseRootStrValue\0"
    "CCOTFOffenseRootRawValue\0"
    "CCOTFOffensivePOEFlags\0"
    "CCOTFOffensivePOEStrValue\0"
    "CCOTFOffensivePOERawValue\0"
    "CCOTFSubstitutionsFlags\0"
    "CCOTFSubstitutionsStrValue\0"
    "CCOTFSubstitutionsRawValue\0"
    "CCOTFSingleSubstitutionsFlags\0"
    "CCOTFSingleSubstitutionsStrValue\0"
    "CCOTFSingleSubstitutionsRawValue\0"
    "CCOTFDefensivePlaysFlags\0"
    "CCOTFDefensivePlaysStrValue\0"
    "CCOTFDefensivePlaysRawValue\0"
    "CCOTFFocusOnFlags\0"
    "CCOTFFocusOnStrValue\0"
    "CCOTFFocusOnRawValue\0"
    "CCOTFMatchupsFlags\0"
    "CCOTFMatchupsStrValue\0"
    "CCOTFMatchupsRawValue\0"
    "CCOTFPracticePlaysFlags\0"
    "CCOTFPracticePlaysStrValue\0"
    "CCOTFPracticePlaysRawValue\0"
    "DisablePauseMenuFlags\0"
    "DisablePauseMenuStrValue\0"
    "DisablePauseMenuRawValue\0"
    "ShowTeamUpGameStatsFlags\0"
    "ShowTeamUpGameStatsStrValue\0"
    "ShowTeamUpGameStatsRawValue\0"
    "DisableControllerRemovalFlags\0"
    "DisableControllerRemovalStrValue\0"
    "DisableControllerRemovalRawValue\0"
    "UseOnlineQuitFlags\0"
    "UseOnlineQuitStrValue\0"
    "UseOnlineQuitRawValue\0"
    "StudioShowPreGameFlags\0"
    "StudioShowPreGameStrValue\0"
    "StudioShowPreGameRawValue\0"
    "StudioShowHalfTimeFlags\0"
    "StudioShowHalfTimeStrValue\0"
    "StudioShowHalfTimeRawValue\0"
    "StudioShowEndOfGameFlags\0"
    "StudioShowEndOfGameStrValue\0"
    "StudioShowEndOfGameRawValue\0"
    "OverlayPackageFlags\0"
    "OverlayPackageStrValue\0"
    "OverlayPackageRawValue\0"
    "AlternateThemedOverlaysFlags\0"
    "AlternateThemedOverlaysStrValue\0"
    "AlternateThemedOverlaysRawValue\0"
    "DecibelMeterOverlayAllowedFlags\0"
    "DecibelMeterOverlayAllowedStrValue\0"
    "DecibelMeterOverlayAllowedRawValue\0"
    "HackToTurnOffFoulsAfterCapEnabledFlags\0"
    "HackToTurnOffFoulsAfterCapEnabledStrValue\0"
    "HackToTurnOffFoulsAfterCapEnabledRawValue\0"
    "HackFoulCapToTurnOffFoulsFlags\0"
    "HackFoulCapToTurnOffFoulsStrValue\0"
    "HackFoulCapToTurnOffFoulsRawValue\0"
    "BoxoutFoulsEnabledFlags\0"
    "BoxoutFoulsEnabledStrValue\0"
    "BoxoutFoulsEnabledRawValue\0"
    "ShotClockResetsWhenBallHitsBackboardFlags\0"
    "ShotClockResetsWhenBallHitsBackboardStrValue\0"
    "ShotClockResetsWhenBallHitsBackboardRawValue\0"
    "OnCourtShotClockDisabledFlags\0"
    "OnCourtShotClockDisabledStrValue\0"
    "OnCourtShotClockDisabledRawValue\0"
    "TeamTakeoverEnabledFlags\0"
    "TeamTakeoverEnabledStrValue\0"
    "TeamTakeoverEnabledRawValue\0"
    "CommunityBucketTakeoverEnabledFlags\0"
    "CommunityBucketTakeoverEnabledStrValue\0"
    "CommunityBucketTakeoverEnabledRawValue\0"
    "ArenaEntertainmentBlimpFlags\0"
    "ArenaEntertainmentBlimpStrValue\0"
    "ArenaEntertainmentBlimpRawValue\0"
    "TeaserPlayoffTeasersAllowedFlags\0"
    "TeaserPlayoffTeasersAllowedStrValue\0"
    "TeaserPlayoffTeasersAllowedRawValue\0"
    "StadiumFXAllowedFlags\0"
    "StadiumFXAllowedStrValue\0"
    "StadiumFXAllowedRawValue\0"
    "CrowdFreethrowThunderstickPocketAllowedFlags\0"
    "CrowdFreethrowThunderstickPocketAllowedStrValue\0"
    "CrowdFreethrowThunderstickPocketAllowedRawValue\0"
    "CrowdCellphonePocketAllowedFlags\0"
    "CrowdCellphonePocketAllowedStrValue\0"
    "CrowdCellphonePocketAllowedRawValue\0"
    "AnalyticOverlaysAllowedFlags\0"
    "AnalyticOverlaysAllowedStrValue\0"
    "AnalyticOverlaysAllowedRawValue\0"
    "MarlowEraTvFiltersFlags\0"
    "MarlowEraTvFiltersStrValue\0"
    "MarlowEraTvFiltersRawValue\0"
    "GameSpeedFlags\0"
    "GameSpeedStrValue\0"
    "GameSpeedRawValue\0"
    "PlayerSpeedFlags\0"
    "PlayerSpeedStrValue\0"
    "PlayerSpeedRawValue\0"
    "CurrentLeagueIDFlags\0"
    "CurrentLeagueIDStrValue\0"
    "CurrentLeagueIDRawValue\0"
    "CurrentLeagueGameIDFlags\0"
    "CurrentLeagueGameIDStrValue\0"
    "CurrentLeagueGameIDRawValue\0"
    "IsEnteredGameFromQlxTodayMapFlags\0"
    "IsEnteredGameFromQlxTodayMapStrValue\0"
    "IsEnteredGameFromQlxTodayMapRawValue\0"
    "ActionReplaysFlags\0"
    "ActionReplaysStrValue\0"
    "ActionReplaysRawValue\0"
    "VibrationFlags\0"
    "VibrationStrValue\0"
    "VibrationRawValue\0"
    "PlayerTextFlags\0"
    "PlayerTextStrValue\0"
    "PlayerTextRawValue\0"
    "ScreenModeFlags\0"
    "ScreenModeStrValue\0"
    "ScreenModeRawValue\0"
    "FranchiseTickerFlags\0"
    "FranchiseTickerStrValue\0"
    "FranchiseTickerRawValue\0"
    "OnlinePopupTimeoutFlags\0"
    "OnlinePopupTimeoutStrValue\0"
    "OnlinePopupTimeoutRawValue\0"
    "OnlineTimerRotationFlags\0"
    "OnlineTimerRotationStrValue\0"
    "OnlineTimerRotationRawValue\0"
    "AcceptedFaceCaptureEULAFlags\0"
    "AcceptedFaceCaptureEULAStrValue\0"
    "AcceptedFaceCaptureEULARawValue\0"
    "UserChoseLanguageFlags\0"
    "UserChoseLanguageStrValue\0"
    "UserChoseLanguageRawValue\0"
    "FrontendTickerEnabledFlags\0"
    "FrontendTickerEnabledStrValue\0"
    "FrontendTickerEnabledRawValue\0"
    "DefaultHelpbarModeFlags\0"
    "DefaultHelpbarModeStrValue\0"
    "DefaultHelpbarModeRawValue\0"
    "InGameTickerEnabledFlags\0"
    "InGameTickerEnabledStrValue\0"
    "InGameTickerEnabledRawValue\0"
    "KeyboardTypeFlags\0"
    "KeyboardTypeStrValue\0"
    "KeyboardTypeRawValue\0"
    "ContentDeliveryVersionFlags\0"
    "ContentDeliveryVersionStrValue\0"
    "ContentDeliveryVersionRawValue\0"
    "QuarterLengthFlags\0"
    "QuarterLengthStrValue\0"
    "QuarterLengthRawValue\0"
    "TimeOfDayFlags\0"
    "TimeOfDayStrValue\0"
    "TimeOfDayRawValue\0"
    "NetworkPlayTypeFlags\0"
    "NetworkPlayTypeStrValue\0"
    "NetworkPlayTypeRawValue\0"
    "SituationPossessionFlags\0"
    "SituationPossessionStrValue\0"
    "SituationPossessionRawValue\0"
    "SituationPossessionLocationFlags\0"
    "SituationPossessionLocationStrValue\0"
    "SituationPossessionLocationRawValue\0"
    "SituationHomeTeamScoreFlags\0"
    "SituationHomeTeamScoreStrValue\0"
    "SituationHomeTeamScoreRawValue\0"
    "SituationAwayTeamScoreFlags\0"
    "SituationAwayTeamScoreStrValue\0"
    "SituationAwayTeamScoreRawValue\0"
    "SituationHomeFullTimeoutsFlags\0"
    "SituationHomeFullTimeoutsStrValue\0"
    "SituationHomeFullTimeoutsRawValue\0"
    "SituationAwayFullTimeoutsFlags\0"
    "SituationAwayFullTimeoutsStrValue\0"
    "SituationAwayFullTimeoutsRawValue\0"
    "SituationHomeReducedTimeoutsFlags\0"
    "SituationHomeReducedTimeoutsStrValue\0"
    "SituationHomeReducedTimeoutsRawValue\0"
    "SituationAwayReducedTimeoutsFlags\0"
    "SituationAwayReducedTimeoutsStrValue\0"
    "SituationAwayReducedTimeoutsRawValue\0"
    "SituationHomeFoulsFlags\0"
    "SituationHomeFoulsStrValue\0"
    "SituationHomeFoulsRawValue\0"
    "SituationAwayFoulsFlags\0"
    "SituationAwayFoulsStrValue\0"
    "SituationAwayFoulsRawValue\0"
    "SituationQuarterFlags\0"
    "SituationQuarterStrValue\0"
    "SituationQuarterRawValue\0"
    "SituationTimeRemainingFlags\0"
    "SituationTimeRemainingStrValue\0"
    "SituationTimeRemainingRawValue\0"
    "SituationShotClockTimeRemainingFlags\0"
    "SituationShotClockTimeRemainingStrValue\0"
    "SituationShotClockTimeRemainingRawValue\0"
    "PlayersPerTeamOnCourtFlags\0"
    "PlayersPerTeamOnCourtStrValue\0"
    "PlayersPerTeamOnCourtRawValue\0"
    "SpecialAbilitiesFlags\0"
    "SpecialAbilitiesStrValue\0"
    "SpecialAbilitiesRawValue\0"
    "FreeThrowHelpFlags\0"
    "FreeThrowHelpStrValue\0"
    "FreeThrowHelpRawValue\0"
    "FreethrowDifficultyFlags\0"
    "FreethrowDifficultyStrValue\0"
    "FreethrowDifficultyRawValue\0"
    "ForceUserShotTimingFlags\0"
    "ForceUserShotTimingStrValue\0"
    "ForceUserShotTimingRawValue\0"
    "CourtFocusFlags\0"
    "CourtFocusStrValue\0"
    "CourtFocusRawValue\0"
    "ShotClockFlags\0"
    "ShotClockStrValue\0"
    "ShotClockRawValue\0"
    "OnCourtShotClockFlags\0"
    "OnCourtShotClockStrValue\0"
    "OnCourtShotClockRawValue\0"
    "ShotClockLengthFlags\0"
    "ShotClockLengthStrValue\0"
    "ShotClockLengthRawValue\0"
    "OutOfBoundsFlags\0"
    "OutOfBoundsStrValue\0"
    "OutOfBoundsRawValue\0"
    "BackcourtViolationFlags\0"
    "BackcourtViolationStrValue\0"
    "BackcourtViolationRawValue\0"
    "EightSecondsHalfCourtFlags\0"
    "EightSecondsHalfCourtStrValue\0"
    "EightSecondsHalfCourtRawValue\0"
    "ThreeSecondsInKeyFlags\0"
    "ThreeSecondsInKeyStrValue\0"
    "ThreeSecondsInKeyRawValue\0"
    "DefensiveThreeSecondViolationFlags\0"
    "DefensiveThreeSecondViolationStrValue\0"
    "DefensiveThreeSecondViolationRawValue\0"
    "FiveSecondsBackToBasketFlags\0"
    "FiveSecondsBackToBasketStrValue\0"
    "FiveSecondsBackToBasketRawValue\0"
    "GoaltendingFlags\0"
    "GoaltendingStrValue\0"
    "GoaltendingRawValue\0"
    "TravelingFlags\0"
    "TravelingStrValue\0"
    "TravelingRawValue\0"
    "DoubleDribbleFlags\0"
    "DoubleDribbleStrValue\0"
    "DoubleDribbleRawValue\0"
    "IllegalPickFlags\0"
    "IllegalPickStrValue\0"
    "IllegalPickRawValue\0"
    "FoulOutFlags\0"
    "FoulOutStrValue\0"
    "FoulOutRawValue\0"
    "OverTheBackRuleFlags\0"
    "OverTheBackRuleStrValue\0"
    "OverTheBackRuleRawValue\0"
    "GenericPersonalFoulRuleFlags\0"
    "GenericPersonalFoulRuleStrValue\0"
    "GenericPersonalFoulRuleRawValue\0"
    "ChargingRuleFlags\0"
    "ChargingRuleStrValue\0"
    "ChargingRuleRawValue\0"
    "OffensiveOffballFoulRuleFlags\0"
    "OffensiveOffballFoulRuleStrValue\0"
    "OffensiveOffballFoulRuleRawValue\0"
    "DefensiveOffballFoulRuleFlags\0"
    "DefensiveOffballFoulRuleStrValue\0"
    "DefensiveOffballFoulRuleRawValue\0"
    "BlockingRuleFlags\0"
    "BlockingRuleStrValue\0"
    "BlockingRuleRawValue\0"
    "ReachingFoulRuleFlags\0"
    "ReachingFoulRuleStrValue\0"
    "ReachingFoulRuleRawValue\0"
    "ShootingFoulRuleFlags\0"
    "ShootingFoulRuleStrValue\0"
    "ShootingFoulRuleRawValue\0"
    "LooseBallRuleFlags\0"
    "LooseBallRuleStrValue\0"
    "LooseBallRuleRawValue\0"
    "IntentionalFoulFlags\0"
    "IntentionalFoulStrValue\0"
    "IntentionalFoulRawValue\0"
    "KickBallFlags\0"
    "KickBallStrValue\0"
    "KickBallRawValue\0"
    "TechnicalFoulRuleFlags\0"
    "TechnicalFoulRuleStrValue\0"
    "TechnicalFoulRuleRawValue\0"
    "FlagrantFoulRuleFlags\0"
    "FlagrantFoulRuleStrValue\0"
    "FlagrantFoulRuleRawValue\0"
    "TechnicalFoulEjectionRuleFlags\0"
    "TechnicalFoulEjectionRuleStrValue\0"
    "TechnicalFoulEjectionRuleRawValue\0"
    "FlagrantFoulEjectionRuleFlags\0"
    "FlagrantFoulEjectionRuleStrValue\0"
    "FlagrantFoulEjectionRuleRawValue\0"
    "ChangeEndsAtHalfRuleFlags\0"
    "ChangeEndsAtHalfRuleStrValue\0"
    "ChangeEndsAtHalfRuleRawValue\0"
    "ClearPathRuleFlags\0"
    "ClearPathRuleStrValue\0"
    "ClearPathRuleRawValue\0"
    "FreeThrowAirBallViolationFlags\0"
    "FreeThrowAirBallViolationStrValue\0"
    "FreeThrowAirBallViolationRawValue\0"
    "CoachsChallengeEnabledFlags\0"
    "CoachsChallengeEnabledStrValue\0"
    "CoachsChallengeEnabledRawValue\0"
    "InstantBonusInFinalTwoMinutesFlags\0"
    "InstantBonusInFinalTwoMinutesStrValue\0"
    "InstantBonusInFinalTwoMinutesRawValue\0"
    "AutoPointsOnReachingFoulInTheBonusFlags\0"
    "AutoPointsOnReachingFoulInTheBonusStrValue\0"
    "AutoPointsOnReachingFoulInTheBonusRawValue\0"
    "HandCheckingBodyupsAllowedFlags\0"
    "HandCheckingBodyupsAllowedStrValue\0"
    "HandCheckingBodyupsAllowedRawValue\0"
    "BuzzerBeaterReviewFlags\0"
    "BuzzerBeaterReviewStrValue\0"
    "BuzzerBeaterReviewRawValue\0"
    "OfficialsCountFlags\0"
    "OfficialsCountStrValue\0"
    "OfficialsCountRawValue\0"
    "Timeouts_FullTimeoutsFlags\0"
    "Timeouts_FullTimeoutsStrValue\0"
    "Timeouts_FullTimeoutsRawValue\0"
    "Timeouts_ReducedTimeoutsFlags\0"
    "Timeouts_ReducedTimeoutsStrValue\0"
    "Timeouts_ReducedTimeoutsRawValue\0"
    "Timeouts_FullTimeoutsAwardedPerHalfFlags\0"
    "Timeouts_FullTimeoutsAwardedPerHalfStrValue\0"
    "Timeouts_FullTimeoutsAwardedPerHalfRawValue\0"
    "Timeouts_ReducedTimeoutsAwardedPerHalfFlags\0"
    "Timeouts_ReducedTimeoutsAwardedPerHalfStrValue\0"
    "Timeouts_ReducedTimeoutsAwardedPerHalfRawValue\0"
    "Timeouts_Max2ndHalfFullTimeoutsFlags\0"
    "Timeouts_Max2ndHalfFullTimeoutsStrValue\0"
    "Timeouts_Max2ndHalfFullTimeoutsRawValue\0"
    "Timeouts_Max2ndHalfReducedTimeoutsFlags\0"
    "Timeouts_Max2ndHalfReducedTimeoutsStrValue\0"
    "Timeouts_Max2ndHalfReducedTimeoutsRawValue\0"
    "Timeouts_EndGameRestrictionFlags\0"
    "Timeouts_EndGameRestrictionStrValue\0"
    "Timeouts_EndGameRestrictionRawValue\0"
    "Timeouts_MaxTimeoutsInFinalPeriodFlags\0"
    "Timeouts_MaxTimeoutsInFinalPeriodStrValue\0"
    "Timeouts_MaxTimeoutsInFinalPeriodRawValue\0"
    "Timeouts_FullTimeoutsAwardedPerOTPeriodFlags\0"
    "Timeouts_FullTimeoutsAwardedPerOTPeriodStrValue\0"
    "Timeouts_FullTimeoutsAwardedPerOTPeriodRawValue\0"
    "Timeouts_ReducedTimeoutsAwardedPerOTPeriodFlags\0"
    "Timeouts_ReducedTimeoutsAwardedPerOTPeriodStrValue\0"
    "Timeouts_ReducedTimeoutsAwardedPerOTPeriodRawValue\0"
    "Timeouts_MaxOTFullTimeoutsCarryoverFlags\0"
    "Timeouts_MaxOTFullTimeoutsCarryoverStrValue\0"
    "Timeouts_MaxOTFullTimeoutsCarryoverRawValue\0"
    "Timeouts_MaxOTReducedTimeoutsCarryoverFlags\0"
    "Timeouts_MaxOTReducedTimeoutsCarryoverStrValue\0"
    "Timeouts_MaxOTReducedTimeoutsCarryoverRawValue\0"
    "Timeouts_FullTimeoutLengthInSecondsFlags\0"
    "Timeouts_FullTimeoutLengthInSecondsStrValue\0"
    "Timeouts_FullTimeoutLengthInSecondsRawValue\0"
    "Timeouts_ReducedTimeoutLengthInSecondsFlags\0"
    "Timeouts_ReducedTimeoutLengthInSecondsStrValue\0"
    "Timeouts_ReducedTimeoutLengthInSecondsRawValue\0"
    "InjuriesFlags\0"
    "InjuriesStrValue\0"
    "InjuriesRawValue\0"
    "HomeAlternateUniformsFlags\0"
    "HomeAlternateUniformsStrValue\0"
    "HomeAlternateUniformsRawValue\0"
    "AwayAlternateUniformsFlags\0"
    "AwayAlternateUniformsStrValue\0"
    "AwayAlternateUniformsRawValue\0"
    "NumberOfContestantsFlags\0"
    "NumberOfContestantsStrValue\0"
    "NumberOfContestantsRawValue\0"
    "FreeFlyEnableFlags\0"
    "FreeFlyEnableStrValue\0"
    "FreeFlyEnableRawValue\0"
    "PlaylistPanelEnabledFlags\0"
    "PlaylistPanelEnabledStrValue\0"
    "PlaylistPanelEnabledRawValue\0"
    "LoadingMoviesFlags\0"
    "LoadingMoviesStrValue\0"
    "LoadingMoviesRawValue\0"
    "ShowRatingGradesFlags\0"
    "ShowRatingGradesStrValue\0"
    "ShowRatingGradesRawValue\0"
    "ShowRosterPageFlags\0"
    "ShowRosterPageStrValue\0"
    "ShowRosterPageRawValue\0"
    "FreeThrowCameraCutsFlags\0"
    "FreeThrowCameraCutsStrValue\0"
    "FreeThrowCameraCutsRawValue\0"
    "FreeThrowCameraShakeFlags\0"
    "FreeThrowCameraShakeStrValue\0"
    "FreeThrowCameraShakeRawValue\0"
    "CameraShakeFlags\0"
    "CameraShakeStrValue\0"
    "CameraShakeRawValue\0"
    "CheatMarlowModeUnlockedFlags\0"
    "CheatMarlowModeUnlockedStrValue\0"
    "CheatMarlowModeUnlockedRawValue\0"
    "CheatStadiumForumUnlockedFlags\0"
    "CheatStadiumForumUnlockedStrValue\0"
    "CheatStadiumForumUnlockedRawValue\0"
    "CheatDunkContestXQPlayersUnlockedFlags\0"
    "CheatDunkContestXQPlayersUnlockedStrValue\0"
    "CheatDunkContestXQPlayersUnlockedRawValue\0"
    "CheatABABallUnlockedFlags\0"
    "CheatABABallUnlockedStrValue\0"
    "CheatABABallUnlockedRawValue\0"
    "CheatUniformAllStarsUnlockedFlags\0"
    "CheatUniformAllStarsUnlockedStrValue\0"
    "CheatUniformAllStarsUnlockedRawValue\0"
    "CheatUniformSecondaryUnlockedFlags\0"
    "CheatUniformSecondaryUnlockedStrValue\0"
    "CheatUniformSecondaryUnlockedRawValue\0"
    "CheatUniformXmasUnlockedFlags\0"
    "CheatUniformXmasUnlockedStrValue\0"
    "CheatUniformXmasUnlockedRawValue\0"
    "CheatUniformTolvikUnlockedFlags\0"
    "CheatUniformTolvikUnlockedStrValue\0"
    "CheatUniformTolvikUnlockedRawValue\0"
    "CheatUniformDramelUnlockedFlags\0"
    "CheatUniformDramelUnlockedStrValue\0"
    "CheatUniformDramelUnlockedRawValue\0"
    "QuellanDunkTheVillainUnlockedFlags\0"
    "QuellanDunkTheVillainUnlockedStrValue\0"
    "QuellanDunkTheVillainUnlockedRawValue\0"
    "QuellanDunkOrangeSplitUnlockedFlags\0"
    "QuellanDunkOrangeSplitUnlockedStrValue\0"
    "QuellanDunkOrangeSplitUnlockedRawValue\0"
    "QuellanDunkSpinTommyUnlockedFlags\0"
    "QuellanDunkSpinTommyUnlockedStrValue\0"
    "QuellanDunkSpinTommyUnlockedRawValue\0"
    "CheatQuellanEffectFlags\0"
    "CheatQuellanEffectStrValue\0"
    "CheatQuellanEffectRawValue\0"
    "CheatKesvarTorchShoeFlags\0"
    "CheatKesvarTorchShoeStrValue\0"
    "CheatKesvarTorchShoeRawValue\0"
    "DLCFacebookTweetFlags\0"
    "DLCFacebookTweetStrValue\0"
    "DLCFacebookTweetRawValue\0"
    "VORENTHTimeoutSubtitlesFlags\0"
    "VORENTHTimeoutSubtitlesStrValue\0"
    "VORENTHTimeoutSubtitlesRawValue\0"
    "EightSecsHalfCourtRuleFlags\0"
    "EightSecsHalfCourtRuleStrValue\0"
    "EightSecsHalfCourtRuleRawValue\0"
    "ThreeSecondsViolationRuleFlags\0"
    "ThreeSecondsViolationRuleStrValue\0"
    "ThreeSecondsViolationRuleRawValue\0"
    "ZoneDefenseAllowedFlags\0"
    "ZoneDefenseAllowedStrValue\0"
    "ZoneDefenseAllowedRawValue\0"
    "BonusTypeFlags\0"
    "BonusTypeStrValue\0"
    "BonusTypeRawValue\0"
    "OvertimeBonusTypeFlags\0"
    "OvertimeBonusTypeStrValue\0"
    "OvertimeBonusTypeRawValue\0"
    "LastTwoMinutesBonusTypeFlags\0"
    "LastTwoMinutesBonusTypeStrValue\0"
    "LastTwoMinutesBonusTypeRawValue\0"
    "SuddenDeathOvertimeFlags\0"
    "SuddenDeathOvertimeStrValue\0"
    "SuddenDeathOvertimeRawValue\0"
    "AutoPointsOnShootingFoulFlags\0"
    "AutoPointsOnShootingFoulStrValue\0"
    "AutoPointsOnShootingFoulRawValue\0"
    "ShotClockResetToPartialLengthIfSameOffensiveTeamFlags\0"
    "ShotClockResetToPartialLengthIfSameOffensiveTeamStrValue\0"
    "ShotClockResetToPartialLengthIfSameOffensiveTeamRawValue\0"
    "ResetShotClockToPartialTimeOnOffensiveReboundFlags\0"
    "ResetShotClockToPartialTimeOnOffensiveReboundStrValue\0"
    "ResetShotClockToPartialTimeOnOffensiveReboundRawValue\0"
    "NumberOfReleasedShoesFlags\0"
    "NumberOfReleasedShoesStrValue\0"
    "NumberOfReleasedShoesRawValue\0"
    "ZOLTUTipsDifficultyFlags\0"
    "ZOLTUTipsDifficultyStrValue\0"
    "ZOLTUTipsDifficultyRawValue\0"
    "TuneDataEraModifierFlags\0"
    "TuneDataEraModifierStrValue\0"
    "TuneDataEraModifierRawValue\0"
    "SubstituteFlags\0"
    "SubstituteStrValue\0"
    "SubstituteRawValue\0"
    "PointsOfEmphasisFlags\0"
    "PointsOfEmphasisStrValue\0"
    "PointsOfEmphasisRawValue\0"
    "RhythmIconsFlags\0"
    "RhythmIconsStrValue\0"
    "RhythmIconsRawValue\0"
    "PostPlayCutsFlags\0"
    "PostPlayCutsStrValue\0"
    "PostPlayCutsRawValue\0"
    "ScoreDisplayFlags\0"
    "ScoreDisplayStrValue\0"
    "ScoreDisplayRawValue\0"
    "FreeThrowRoutinesFlags\0"
    "FreeThrowRoutinesStrValue\0"
    "FreeThrowRoutinesRawValue\0"
    "WaitForFTLanePlayersToArriveFlags\0"
    "WaitForFTLanePlayersToArriveStrValue\0"
    "WaitForFTLanePlayersToArriveRawValue\0"
    "ShotTimingFeedbackFlags\0"
    "ShotTimingFeedbackStrValue\0"
    "ShotTimingFeedbackRawValue\0"
    "ShotQualityFeedbackFlags\0"
    "ShotQualityFeedbackStrValue\0"
    "ShotQualityFeedbackRawValue\0"
    "ShotMeterColorFlags\0"
    "ShotMeterColorStrValue\0"
    "ShotMeterColorRawValue\0"
    "FloorGeneralPercentageEnabledFlags\0"
    "FloorGeneralPercentageEnabledStrValue\0"
    "FloorGeneralPercentageEnabledRawValue\0"
    "DefensiveLeaderPercentageEnabledFlags\0"
    "DefensiveLeaderPercentageEnabledStrValue\0"
    "DefensiveLeaderPercentageEnabledRawValue\0"
    "FatigueMeterFlags\0"
    "FatigueMeterStrValue\0"
    "FatigueMeterRawValue\0"
    "ReadAndReactIndicatorFlags\0"
    "ReadAndReactIndicatorStrValue\0"
    "ReadAndReactIndicatorRawValue\0"
    "PlayerIntrosFlags\0"
    "PlayerIntrosStrValue\0"
    "PlayerIntrosRawValue\0"
    "FatigueBarDisplayFlags\0"
    "FatigueBarDisplayStrValue\0"
    "FatigueBarDisplayRawValue\0"
    "PlayerCelebrationsFlags\0"
    "PlayerCelebrationsStrValue\0"
    "PlayerCelebrationsRawValue\0"
    "ZOLTTVLoadingFlags\0"
    "ZOLTTVLoadingStrValue\0"
    "ZOLTTVLoadingRawValue\0"
    "AudioPresentationFlags\0"
    "AudioPresentationStrValue\0"
    "AudioPresentationRawValue\0"
    "CommentatorVolumeFlags\0"
    "CommentatorVolumeStrValue\0"
    "CommentatorVolumeRawValue\0"
    "PAVolumeFlags\0"
    "PAVolumeStrValue\0"
    "PAVolumeRawValue\0"
    "PAMusicVolumeFlags\0"
    "PAMusicVolumeStrValue\0"
    "PAMusicVolumeRawValue\0"
    "SoundEffectsVolumeFlags\0"
    "SoundEffectsVolumeStrValue\0"
    "SoundEffectsVolumeRawValue\0"
    "CommentaryLanguageFlags\0"
    "CommentaryLanguageStrValue\0"
    "CommentaryLanguageRawValue\0"
    "PreferredCommentaryLanguageFlags\0"
    "PreferredCommentaryLanguageStrValue\0"
    "PreferredCommentaryLanguageRawValue\0"
    "PickNRollOverlayFlags\0"
    "PickNRollOverlayStrValue\0"
    "PickNRollOverlayRawValue\0"
    "SpecialAbilityIconsFlags\0"
    "SpecialAbilityIconsStrValue\0"
    "SpecialAbilityIconsRawValue\0"
    "MenuMusicVolumeFlags\0"
    "MenuMusicVolumeStrValue\0"
    "MenuMusicVolumeRawValue\0"
    "HuxvelMusicVolumeFlags\0"
    "HuxvelMusicVolumeStrValue\0"
    "HuxvelMusicVolumeRawValue\0"
    "CrowdVolumeFlags\0"
    "CrowdVolumeStrValue\0"
    "CrowdVolumeRawValue\0"
    "SmackVolumeFlags\0"
    "SmackVolumeStrValue\0"
    "SmackVolumeRawValue\0"
    "CrowdChatterVolumeFlags\0"
    "CrowdChatterVolumeStrValue\0"
    "CrowdChatterVolumeRawValue\0"
    "ViredureAmbienceVolumeFlags\0"
    "ViredureAmbienceVolumeStrValue\0"
    "ViredureAmbienceVolumeRawValue\0"
    "MenuSpeechVolumeFlags\0"
    "MenuSpeechVolumeStrValue\0"
    "MenuSpeechVolumeRawValue\0"
    "EnableNowPlayingOverlayFlags\0"
    "EnableNowPlayingOverlayStrValue\0"
    "EnableNowPlayingOverlayRawValue\0"
    "ThreePtShootoutMeterFlags\0"
    "ThreePtShootoutMeterStrValue\0"
    "ThreePtShootoutMeterRawValue\0"
    "TimeoutFlags\0"
    "TimeoutStrValue\0"
    "TimeoutRawValue\0"
    "PlayerMinutesFlags\0"
    "PlayerMinutesStrValue\0"
    "PlayerMinutesRawValue\0"
    "PlayVisionFlags\0"
    "PlayVisionStrValue\0"
    "PlayVisionRawValue\0"
    "PlayVisionDisplayModeFlags\0"
    "PlayVisionDisplayModeStrValue\0"
    "PlayVisionDisplayModeRawValue\0"
    "PlaycallMessagesFlags\0"
    "PlaycallMessagesStrValue\0"
    "PlaycallMessagesRawValue\0"
    "OffPlaycallFlags\0"
    "OffPlaycallStrValue\0"
    "OffPlaycallRawValue\0"
    "DefPlaycallFlags\0"
    "DefPlaycallStrValue\0"
    "DefPlaycallRawValue\0"
    "LateGameFoulFlags\0"
    "LateGameFoulStrValue\0"
    "LateGameFoulRawValue\0"
    "SubMethodFlags\0"
    "SubMethodStrValue\0"
    "SubMethodRawValue\0"
    "TeamCommunicationFlags\0"
    "TeamCommunicationStrValue\0"
    "TeamCommunicationRawValue\0"
    "FreelanceModeFlags\0"
    "FreelanceModeStrValue\0"
    "FreelanceModeRawValue\0"
    "FreelanceTypeFlags\0"
    "FreelanceTypeStrValue\0"
    "FreelanceTypeRawValue\0"
    "FreelanceSeriesOrderFlags\0"
    "FreelanceSeriesOrderStrValue\0"
    "FreelanceSeriesOrderRawValue\0"
    "FreelanceSeriesRepeatFlags\0"
    "FreelanceSeriesRepeatStrValue\0"
    "FreelanceSeriesRepeatRawValue\0"
    "AICoachAdjustmentsFlags\0"
    "AICoachAdjustmentsStrValue\0"
    "AICoachAdjustmentsRawValue\0"
    "StadiumLodFlags\0"
    "StadiumLodStrValue\0"
    "StadiumLodRawValue\0"
    "PlayerLodFlags\0"
    "PlayerLodStrValue\0"
    "PlayerLodRawValue\0"
    "CareerModeVisitedFlags\0"
    "CareerModeVisitedStrValue\0"
    "CareerModeVisitedRawValue\0"
    "RunPlaysFlags\0"
    "RunPlaysStrValue\0"
    "RunPlaysRawValue\0"
    "FatigueUserSettingFlags\0"
    "FatigueUserSettingStrValue\0"
    "FatigueUserSettingRawValue\0"
    "_3DSettingFlags\0"
    "_3DSettingStrValue\0"
    "_3DSettingRawValue\0"
    "_3DIntensityFlags\0"
    "_3DIntensityStrValue\0"
    "_3DIntensityRawValue\0"
    "_3DDepthFlags\0"
    "_3DDepthStrValue\0"
    "_3DDepthRawValue\0"
    "ReplayRecordingFlags\0"
    "ReplayRecordingStrValue\0"
    "ReplayRecordingRawValue\0"
    "GameTypeFlags\0"
    "GameTypeStrValue\0"
    "GameTypeRawValue\0"
    "GameSettingsFlags\0"
    "GameSettingsStrValue\0"
    "GameSettingsRawValue\0"
    "PracticeTypeFlags\0"
    "PracticeTypeStrValue\0"
    "PracticeTypeRawValue\0"
    "DrillGameTypeFlags\0"
    "DrillGameTypeStrValue\0"
    "DrillGameTypeRawValue\0"
    "FlowProfileFlags\0"
    "FlowProfileStrValue\0"
    "FlowProfileRawValue\0"
    "EnergyDrainTypesEnabledFlags\0"
    "EnergyDrainTypesEnabledStrValue\0"
    "EnergyDrainTypesEnabledRawValue\0"
    "StreetGamePointFlags\0"
    "StreetGamePointStrValue\0"
    "StreetGamePointRawValue\0"
    "StreetWinByFlags\0"
    "StreetWinByStrValue\0"
    "StreetWinByRawValue\0"
    "StreetCPUPlayerSelectFlags\0"
    "StreetCPUPlayerSelectStrValue\0"
    "StreetCPUPlayerSelectRawValue\0"
    "StreetDuplicatePlayersFlags\0"
    "StreetDuplicatePlayersStrValue\0"
    "StreetDuplicatePlayersRawValue\0"
    "MediaEnabledFlags\0"
    "MediaEnabledStrValue\0"
    "MediaEnabledRawValue\0"
    "UsePregameInboundLocationsFlags\0"
    "UsePregameInboundLocationsStrValue\0"
    "UsePregameInboundLocationsRawValue\0"
    "HaveUserInboundFirstHalfcourtInboundFlags\0"
    "HaveUserInboundFirstHalfcourtInboundStrValue\0"
    "HaveUserInboundFirstHalfcourtInboundRawValue\0"
    "ElamEndingTargetScoreFlags\0"
    "ElamEndingTargetScoreStrValue\0"
    "ElamEndingTargetScoreRawValue\0"
    "ElamEndingMaxAddedToTargetScoreFlags\0"
    "ElamEndingMaxAddedToTargetScoreStrValue\0"
    "ElamEndingMaxAddedToTargetScoreRawValue\0"
    "ElamEndingMinAddedToTargetScoreFlags\0"
    "ElamEndingMinAddedToTargetScoreStrValue\0"
    "ElamEndingMinAddedToTargetScoreRawValue\0"
    "LoadedGameFlags\0"
    "LoadedGameStrValue\0"
    "LoadedGameRawValue\0"
    "SimulatedGameFlags\0"
    "SimulatedGameStrValue\0"
    "SimulatedGameRawValue\0"
    "HomeHideXPlayersFlags\0"
    "HomeHideXPlayersStrValue\0"
    "HomeHideXPlayersRawValue\0"
    "AwayHideXPlayersFlags\0"
    "AwayHideXPlayersStrValue\0"
    "AwayHideXPlayersRawValue\0"
    "PredraftWorkoutFlags\0"
    "PredraftWorkoutStrValue\0"
    "PredraftWorkoutRawValue\0"
    "CareerModePeriodGameFlags\0"
    "CareerModePeriodGameStrValue\0"
    "CareerModePeriodGameRawValue\0"
    "CheatABABallEnabledFlags\0"
    "CheatABABallEnabledStrValue\0"
    "CheatABABallEnabledRawValue\0"
    "CloselyGuardedFlags\0"
    "CloselyGuardedStrValue\0"
    "CloselyGuardedRawValue\0"
    "UseStreetFreeThrowSetupFlags\0"
    "UseStreetFreeThrowSetupStrValue\0"
    "UseStreetFreeThrowSetupRawValue\0"
    "ThreePointShotsFlags\0"
    "ThreePointShotsStrValue\0"
    "ThreePointShotsRawValue\0"
    "NoChargeZoneFlags\0"
    "NoChargeZoneStrValue\0"
    "NoChargeZoneRawValue\0"
    "ClearBallRequiredFlags\0"
    "ClearBallRequiredStrValue\0"
    "ClearBallRequiredRawValue\0"
    "ShootForPossessionAttemptsFlags\0"
    "ShootForPossessionAttemptsStrValue\0"
    "ShootForPossessionAttemptsRawValue\0"
    "ShootForPossessionShotClockFlags\0"
    "ShootForPossessionShotClockStrValue\0"
    "ShootForPossessionShotClockRawValue\0"
    "TimeoutsFlags\0"
    "TimeoutsStrValue\0"
    "TimeoutsRawValue\0"
    "ExcessiveTimeoutsFlags\0"
    "ExcessiveTimeoutsStrValue\0"
    "ExcessiveTimeoutsRawValue\0"
    "UserTimeoutsAllowedFlags\0"
    "UserTimeoutsAllowedStrValue\0"
    "UserTimeoutsAllowedRawValue\0"
    "Timeouts_CanDefenseCallTimeoutAfterBasketFlags\0"
    "Timeouts_CanDefenseCallTimeoutAfterBasketStrValue\0"
    "Timeouts_CanDefenseCallTimeoutAfterBasketRawValue\0"
    "Timeouts_AreCarriedOverAtHalfTimeFlags\0"
    "Timeouts_AreCarriedOverAtHalfTimeStrValue\0"
    "Timeouts_AreCarriedOverAtHalfTimeRawValue\0"
    "Timeouts_BallAdvanceRuleFlags\0"
    "Timeouts_BallAdvanceRuleStrValue\0"
    "Timeouts_BallAdvanceRuleRawValue\0"
    "Timeouts_InboundLocationFlags\0"
    "Timeouts_InboundLocationStrValue\0"
    "Timeouts_InboundLocationRawValue\0"
    "SubstitutionsAllowedFlags\0"
    "SubstitutionsAllowedStrValue\0"
    "SubstitutionsAllowedRawValue\0"
    "AccidentalShotInputCheckDisabledFlags\0"
    "AccidentalShotInputCheckDisabledStrValue\0"
    "AccidentalShotInputCheckDisabledRawValue\0"
    "IgnoreGesturesForShotInputFlags\0"
    "IgnoreGesturesForShotInputStrValue\0"
    "IgnoreGesturesForShotInputRawValue\0"
    "BasicPickupsInShootaroundFlags\0"
    "BasicPickupsInShootaroundStrValue\0"
    "BasicPickupsInShootaroundRawValue\0"
    "BallEnteredBasketFromBelowFlags\0"
    "BallEnteredBasketFromBelowStrValue\0"
    "BallEnteredBasketFromBelowRawValue\0"
    "FiveSecondsInboundingFlags\0"
    "FiveSecondsInboundingStrValue\0"
    "FiveSecondsInboundingRawValue\0"
    "HeldBallTypeFlags\0"
    "HeldBallTypeStrValue\0"
    "HeldBallTypeRawValue\0"
    "GlassWallOffsetTypeFlags\0"
    "GlassWallOffsetTypeStrValue\0"
    "GlassWallOffsetTypeRawValue\0"
    "SeasonGameTypeFlags\0"
    "SeasonGameTypeStrValue\0"
    "SeasonGameTypeRawValue\0"
    "HomeAutoWarpConditionFlags\0"
    "HomeAutoWarpConditionStrValue\0"
    "HomeAutoWarpConditionRawValue\0"
    "AwayAutoWarpConditionFlags\0"
    "AwayAutoWarpConditionStrValue\0"
    "AwayAutoWarpConditionRawValue\0"
    "AutoWarpPossessionFlags\0"
    "AutoWarpPossessionStrValue\0"
    "AutoWarpPossessionRawValue\0"
    "PlayerLockFallbackBehaviorFlags\0"
    "PlayerLockFallbackBehaviorStrValue\0"
    "PlayerLockFallbackBehaviorRawValue\0"
    "AutoGuardInboundFlags\0"
    "AutoGuardInboundStrValue\0"
    "AutoGuardInboundRawValue\0"
    "BallGlassWallFlags\0"
    "BallGlassWallStrValue\0"
    "BallGlassWallRawValue\0"
    "GlassWallEnabledAtInitFlags\0"
    "GlassWallEnabledAtInitStrValue\0"
    "GlassWallEnabledAtInitRawValue\0"
    "CapAmbientIntensityFlags\0"
    "CapAmbientIntensityStrValue\0"
    "CapAmbientIntensityRawValue\0"
    "CoachingFlags\0"
    "CoachingStrValue\0"
    "CoachingRawValue\0"
    "AdaptiveCoachingFlags\0"
    "AdaptiveCoachingStrValue\0"
    "AdaptiveCoachingRawValue\0"
    "OnlineLatencyCorrectionFlags\0"
    "OnlineLatencyCorrectionStrValue\0"
    "OnlineLatencyCorrectionRawValue\0"
    "OnlineStickGesturesFlags\0"
    "OnlineStickGesturesStrValue\0"
    "OnlineStickGesturesRawValue\0"
    "OnlineTuningFlags\0"
    "OnlineTuningStrValue\0"
    "OnlineTuningRawValue\0"
    "SelfishTeamsFlags\0"
    "SelfishTeamsStrValue\0"
    "SelfishTeamsRawValue\0"
    "PlayerSwappingDisabledFlags\0"
    "PlayerSwappingDisabledStrValue\0"
    "PlayerSwappingDisabledRawValue\0"
    "ReorderMatchupsFlags\0"
    "ReorderMatchupsStrValue\0"
    "ReorderMatchupsRawValue\0"
    "ShootaroundStateFlags\0"
    "ShootaroundStateStrValue\0"
    "ShootaroundStateRawValue\0"
    "TeamupTuningFlags\0"
    "TeamupTuningStrValue\0"
    "TeamupTuningRawValue\0"
    "CrazyDunksFlags\0"
    "CrazyDunksStrValue\0"
    "CrazyDunksRawValue\0"
    "StreetPassesAllowedFlags\0"
    "StreetPassesAllowedStrValue\0"
    "StreetPassesAllowedRawValue\0"
    "ExaggerateFancyPassingFlags\0"
    "ExaggerateFancyPassingStrValue\0"
    "ExaggerateFancyPassingRawValue\0"
    "AutoFancyPassDisallowedFlags\0"
    "AutoFancyPassDisallowedStrValue\0"
    "AutoFancyPassDisallowedRawValue\0"
    "ExaggerateTendenciesFlags\0"
    "ExaggerateTendenciesStrValue\0"
    "ExaggerateTendenciesRawValue\0"
    "AmbientPerformancesFlags\0"
    "AmbientPerformancesStrValue\0"
    "AmbientPerformancesRawValue\0"
    "MotionMatchingEnabledFlags\0"
    "MotionMatchingEnabledStrValue\0"
    "MotionMatchingEnabledRawValue\0"
    "CheckBallFlags\0"
    "CheckBallStrValue\0"
    "CheckBallRawValue\0"
    "WarmupsAtStartDisabledFlags\0"
    "WarmupsAtStartDisabledStrValue\0"
    "WarmupsAtStartDisabledRawValue\0"
    "StartOvertimeWithTipoffFlags\0"
    "StartOvertimeWithTipoffStrValue\0"
    "StartOvertimeWithTipoffRawValue\0"
    "DisableCasualAndDeadBallPickupsFlags\0"
    "DisableCasualAndDeadBallPickupsStrValue\0"
    "DisableCasualAndDeadBallPickupsRawValue\0"
    "HalfCourtClearOnlyAfterMissFlags\0"
    "HalfCourtClearOnlyAfterMissStrValue\0"
    "HalfCourtClearOnlyAfterMissRawValue\0"
    "IgnoreBenchPlayerSetupFlags\0"
    "IgnoreBenchPlayerSetupStrValue\0"
    "IgnoreBenchPlayerSetupRawValue\0"
    "SetupHumanPlayersNearCenterFlags\0"
    "SetupHumanPlayersNearCenterStrValue\0"
    "SetupHumanPlayersNearCenterRawValue\0"
    "HeadCoachesAlwaysStandingFlags\0"
    "HeadCoachesAlwaysStandingStrValue\0"
    "HeadCoachesAlwaysStandingRawValue\0"
    "AssistantCoachesHavePensFlags\0"
    "AssistantCoachesHavePensStrValue\0"
    "AssistantCoachesHavePensRawValue\0"
    "AllowRefWhistleWithoutRefFlags\0"
    "AllowRefWhistleWithoutRefStrValue\0"
    "AllowRefWhistleWithoutRefRawValue\0"
    "MaxDunkRangeChecksDisabledFlags\0"
    "MaxDunkRangeChecksDisabledStrValue\0"
    "MaxDunkRangeChecksDisabledRawValue\0"
    "OneTimeRhythmEventsDisabledFlags\0"
    "OneTimeRhythmEventsDisabledStrValue\0"
    "OneTimeRhythmEventsDisabledRawValue\0"
    "StepInLeadCatchesDisabledFlags\0"
    "StepInLeadCatchesDisabledStrValue\0"
    "StepInLeadCatchesDisabledRawValue\0"
    "ResetBKBCollisionWhenPassEndsFlags\0"
    "ResetBKBCollisionWhenPassEndsStrValue\0"
    "ResetBKBCollisionWhenPassEndsRawValue\0"
    "InboundOfficiatedByRefereeFlags\0"
    "InboundOfficiatedByRefereeStrValue\0"
    "InboundOfficiatedByRefereeRawValue\0"
    "InboundPlaysAllowedFlags\0"
    "InboundPlaysAllowedStrValue\0"
    "InboundPlaysAllowedRawValue\0"
    "InboundIntoPaintExtraErrorEnabledFlags\0"
    "InboundIntoPaintExtraErrorEnabledStrValue\0"
    "InboundIntoPaintExtraErrorEnabledRawValue\0"
    "InbounderBaselineRunningAllowedFlags\0"
    "InbounderBaselineRunningAllowedStrValue\0"
    "InbounderBaselineRunningAllowedRawValue\0"
    "AutoReboundDetectionAllowedFlags\0"
    "AutoReboundDetectionAllowedStrValue\0"
    "AutoReboundDetectionAllowedRawValue\0"
    "AutoBallSaveDetectionAllowedFlags\0"
    "AutoBallSaveDetectionAllowedStrValue\0"
    "AutoBallSaveDetectionAllowedRawValue\0"
    "TransitionDefenseDelayFlags\0"
    "TransitionDefenseDelayStrValue\0"
    "TransitionDefenseDelayRawValue\0"
    "DiveForBallTieUpResolutionAllowedFlags\0"
    "DiveForBallTieUpResolutionAllowedStrValue\0"
    "DiveForBallTieUpResolutionAllowedRawValue\0"
    "ValidToRecordStatsFlags\0"
    "ValidToRecordStatsStrValue\0"
    "ValidToRecordStatsRawValue\0"
    "RunThroughBehaviorsOnDelayStateEnabledFlags\0"
    "RunThroughBehaviorsOnDelayStateEnabledStrValue\0"
    "RunThroughBehaviorsOnDelayStateEnabledRawValue\0"
    "RunThroughBehaviorsStopUnlockedPickupFlags\0"
    "RunThroughBehaviorsStopUnlockedPickupStrValue\0"
    "RunThroughBehaviorsStopUnlockedPickupRawValue\0"
    "DisableStanchionCollisionReactionsFlags\0"
    "DisableStanchionCollisionReactionsStrValue\0"
    "DisableStanchionCollisionReactionsRawValue\0"
    "DisableBenchCollisionReactionsFlags\0"
    "DisableBenchCollisionReactionsStrValue\0"
    "DisableBenchCollisionReactionsRawValue\0"
    "DisableSidelineActorCollisionReactionsFlags\0"
    "DisableSidelineActorCollisionReactionsStrValue\0"
    "DisableSidelineActorCollisionReactionsRawValue\0"
    "DisableAutoSidelineCollisionDetectionFlags\0"
    "DisableAutoSidelineCollisionDetectionStrValue\0"
    "DisableAutoSidelineCollisionDetectionRawValue\0"
    "StayInMultiAmbientWhenInPlayFlags\0"
    "StayInMultiAmbientWhenInPlayStrValue\0"
    "StayInMultiAmbientWhenInPlayRawValue\0"
    "DisableHedgeDefenseFlags\0"
    "DisableHedgeDefenseStrValue\0"
    "DisableHedgeDefenseRawValue\0"
    "AmbientBigPossessionInvalidFlags\0"
    "AmbientBigPossessionInvalidStrValue\0"
    "AmbientBigPossessionInvalidRawValue\0"
    "DoubleTeamMoveInvalidFlags\0"
    "DoubleTeamMoveInvalidStrValue\0"
    "DoubleTeamMoveInvalidRawValue\0"
    "BoxoutMoveInvalidFlags\0"
    "BoxoutMoveInvalidStrValue\0"
    "BoxoutMoveInvalidRawValue\0"
    "DribblingAfterFumblingAllowedFlags\0"
    "DribblingAfterFumblingAllowedStrValue\0"
    "DribblingAfterFumblingAllowedRawValue\0"
    "BreakOutOfFreeThrowShotAutomaticallyFlags\0"
    "BreakOutOfFreeThrowShotAutomaticallyStrValue\0"
    "BreakOutOfFreeThrowShotAutomaticallyRawValue\0"
    "BreakOutOfFreeThrowShotInFTGameStateFlags\0"
    "BreakOutOfFreeThrowShotInFTGameStateStrValue\0"
    "BreakOutOfFreeThrowShotInFTGameStateRawValue\0"
    "DisableMultiActorFreeThrowReactionsFlags\0"
    "DisableMultiActorFreeThrowReactionsStrValue\0"
    "DisableMultiActorFreeThrowReactionsRawValue\0"
    "IgnoreFreeThrowPreRoutineFlags\0"
    "IgnoreFreeThrowPreRoutineStrValue\0"
    "IgnoreFreeThrowPreRoutineRawValue\0"
    "UserScreensUnderBasketDisabledFlags\0"
    "UserScreensUnderBasketDisabledStrValue\0"
    "UserScreensUnderBasketDisabledRawValue\0"
    "TwoPlayerLooseBallMovesDisabledFlags\0"
    "TwoPlayerLooseBallMovesDisabledStrValue\0"
    "TwoPlayerLooseBallMovesDisabledRawValue\0"
    "PlayerApparelUpdateDisabledFlags\0"
    "PlayerApparelUpdateDisabledStrValue\0"
    "PlayerApparelUpdateDisabledRawValue\0"
    "ViredureDriveTendencyBoostEnabledFlags\0"
    "ViredureDriveTendencyBoostEnabledStrValue\0"
    "ViredureDriveTendencyBoostEnabledRawValue\0"
    "AIAssistForHumanPlayersDisabledFlags\0"
    "AIAssistForHumanPlayersDisabledStrValue\0"
    "AIAssistForHumanPlayersDisabledRawValue\0"
    "AIStickMatchForHumanPlayersDisabledFlags\0"
    "AIStickMatchForHumanPlayersDisabledStrValue\0"
    "AIStickMatchForHumanPlayersDisabledRawValue\0"
    "InPlayPickupBallWarpsAllowedForBenchFlags\0"
    "InPlayPickupBallWarpsAllowedForBenchStrValue\0"
    "InPlayPickupBallWarpsAllowedForBenchRawValue\0"
    "ParkShovesAllowedFlags\0"
    "ParkShovesAllowedStrValue\0"
    "ParkShovesAllowedRawValue\0"
    "ForceQuickFollowThroughShotLandingsFlags\0"
    "ForceQuickFollowThroughShotLandingsStrValue\0"
    "ForceQuickFollowThroughShotLandingsRawValue\0"
    "OnlyUseLandingsOkayForPracticeGameFlags\0"
    "OnlyUseLandingsOkayForPracticeGameStrValue\0"
    "OnlyUseLandingsOkayForPracticeGameRawValue\0"
    "DivingPickupsDisabledFlags\0"
    "DivingPickupsDisabledStrValue\0"
    "DivingPickupsDisabledRawValue\0"
    "ReducedStealDelaysFlags\0"
    "ReducedStealDelaysStrValue\0"
    "ReducedStealDelaysRawValue\0"
    "DisallowTimeOutForFreeThrowSetFlags\0"
    "DisallowTimeOutForFreeThrowSetStrValue\0"
    "DisallowTimeOutForFreeThrowSetRawValue\0"
    "DisallowAutoLeadToBasketPassesFlags\0"
    "DisallowAutoLeadToBasketPassesStrValue\0"
    "DisallowAutoLeadToBasketPassesRawValue\0"
    "ErrantPassesDisabledFlags\0"
    "ErrantPassesDisabledStrValue\0"
    "ErrantPassesDisabledRawValue\0"
    "PlayerBattleDisabledFlags\0"
    "PlayerBattleDisabledStrValue\0"
    "PlayerBattleDisabledRawValue\0"
    "StreetTendencyAdjustmentEnabledFlags\0"
    "StreetTendencyAdjustmentEnabledStrValue\0"
    "StreetTendencyAdjustmentEnabledRawValue\0"
    "BodyupsDisabledFlags\0"
    "BodyupsDisabledStrValue\0"
    "BodyupsDisabledRawValue\0"
    "OffballContactDisabledFlags\0"
    "OffballContactDisabledStrValue\0"
    "OffballContactDisabledRawValue\0"
    "OffballIsoDisabledFlags\0"
    "OffballIsoDisabledStrValue\0"
    "OffballIsoDisabledRawValue\0"
    "OffballIsoIgnoreBallStateFlags\0"
    "OffballIsoIgnoreBallStateStrValue\0"
    "OffballIsoIgnoreBallStateRawValue\0"
    "ShotFlinchesDisabledFlags\0"
    "ShotFlinchesDisabledStrValue\0"
    "ShotFlinchesDisabledRawValue\0"
    "PassFlinchesDisabledFlags\0"
    "PassFlinchesDisabledStrValue\0"
    "PassFlinchesDisabledRawValue\0"
    "DefensiveBreakdownReactionsDisabledFlags\0"
    "DefensiveBreakdownReactionsDisabledStrValue\0"
    "DefensiveBreakdownReactionsDisabledRawValue\0"
    "BenchPlayerActorCollisionDisabledFlags\0"
    "BenchPlayerActorCollisionDisabledStrValue\0"
    "BenchPlayerActorCollisionDisabledRawValue\0"
    "JumpshotPerceptionDisabledFlags\0"
    "JumpshotPerceptionDisabledStrValue\0"
    "JumpshotPerceptionDisabledRawValue\0"
    "StreetDribbleReactTuningEnabledFlags\0"
    "StreetDribbleReactTuningEnabledStrValue\0"
    "StreetDribbleReactTuningEnabledRawValue\0"
    "HeldBallRuleDisabledFlags\0"
    "HeldBallRuleDisabledStrValue\0"
    "HeldBallRuleDisabledRawValue\0"
    "ForcePickupsWithinMinDistanceFlags\0"
    "ForcePickupsWithinMinDistanceStrValue\0"
    "ForcePickupsWithinMinDistanceRawValue\0"
    "UseStreetInboundLocationsFlags\0"
    "UseStreetInboundLocationsStrValue\0"
    "UseStreetInboundLocationsRawValue\0"
    "SkipCoachAndFTSetupOnBallShotFlags\0"
    "SkipCoachAndFTSetupOnBallShotStrValue\0"
    "SkipCoachAndFTSetupOnBallShotRawValue\0"
    "StealsOnBallAttachDisallowedFlags\0"
    "StealsOnBallAttachDisallowedStrValue\0"
    "StealsOnBallAttachDisallowedRawValue\0"
    "CoachIgnoresFastbreakEventFlags\0"
    "CoachIgnoresFastbreakEventStrValue\0"
    "CoachIgnoresFastbreakEventRawValue\0"
    "BenchEmotionDisabledFlags\0"
    "BenchEmotionDisabledStrValue\0"
    "BenchEmotionDisabledRawValue\0"
    "HelpDefenseStopBallDisabledFlags\0"
    "HelpDefenseStopBallDisabledStrValue\0"
    "HelpDefenseStopBallDisabledRawValue\0"
    "AllowNonGameBallDeflectionsOffPlayersFlags\0"
    "AllowNonGameBallDeflectionsOffPlayersStrValue\0"
    "AllowNonGameBallDeflectionsOffPlayersRawValue\0"
    "AllowBenchPlayerControllerAssignmentFlags\0"
    "AllowBenchPlayerControllerAssignmentStrValue\0"
    "AllowBenchPlayerControllerAssignmentRawValue\0"
    "AllowOffballAlleyOopFlags\0"
    "AllowOffballAlleyOopStrValue\0"
    "AllowOffballAlleyOopRawValue\0"
    "DisableRhythmSystemFlags\0"
    "DisableRhythmSystemStrValue\0"
    "DisableRhythmSystemRawValue\0"
    "DisableTakeoverFlags\0"
    "DisableTakeoverStrValue\0"
    "DisableTakeoverRawValue\0"
    "RelinquishPlayerLockOnSuperTakeoverFlags\0"
    "RelinquishPlayerLockOnSuperTakeoverStrValue\0"
    "RelinquishPlayerLockOnSuperTakeoverRawValue\0"
    "TakeoverDiminishingReturnsEnabledFlags\0"
    "TakeoverDiminishingReturnsEnabledStrValue\0"
    "TakeoverDiminishingReturnsEnabledRawValue\0"
    "ReverseTakeoverEffectsFlags\0"
    "ReverseTakeoverEffectsStrValue\0"
    "ReverseTakeoverEffectsRawValue\0"
    "TakeoverDeactivateToColdFlags\0"
    "TakeoverDeactivateToColdStrValue\0"
    "TakeoverDeactivateToColdRawValue\0"
    "TakeoverDeactivateOnScoreFlags\0"
    "TakeoverDeactivateOnScoreStrValue\0"
    "TakeoverDeactivateOnScoreRawValue\0"
    "TakeoverAutoActivateFlags\0"
    "TakeoverAutoActivateStrValue\0"
    "TakeoverAutoActivateRawValue\0"
    "TakeoverIgnoreNegativePointsFlags\0"
    "TakeoverIgnoreNegativePointsStrValue\0"
    "TakeoverIgnoreNegativePointsRawValue\0"
    "TakeoverColdRingOnClockFlags\0"
    "TakeoverColdRingOnClockStrValue\0"
    "TakeoverColdRingOnClockRawValue\0"
    "TakeoverNoGainOnScoreFlags\0"
    "TakeoverNoGainOnScoreStrValue\0"
    "TakeoverNoGainOnScoreRawValue\0"
    "TakeoverStartGameActiveFlags\0"
    "TakeoverStartGameActiveStrValue\0"
    "TakeoverStartGameActiveRawValue\0"
    "TakeoverOverdriveEnabledFlags\0"
    "TakeoverOverdriveEnabledStrValue\0"
    "TakeoverOverdriveEnabledRawValue\0"
    "TakeoverOverdriveActiveFlags\0"
    "TakeoverOverdriveActiveStrValue\0"
    "TakeoverOverdriveActiveRawValue\0"
    "TeamTakeoverDisableFlags\0"
    "TeamTakeoverDisableStrValue\0"
    "TeamTakeoverDisableRawValue\0"
    "DisablePlayVisionFlags\0"
    "DisablePlayVisionStrValue\0"
    "DisablePlayVisionRawValue\0"
    "UseSpecialFreethrowChanceTuningFlags\0"
    "UseSpecialFreethrowChanceTuningStrValue\0"
    "UseSpecialFreethrowChanceTuningRawValue\0"
    "UnlockAllNormalDunksIfQualifiedFlags\0"
    "UnlockAllNormalDunksIfQualifiedStrValue\0"
    "UnlockAllNormalDunksIfQualifiedRawValue\0"
    "UnlockAllViredureDunksIfQualifiedFlags\0"
    "UnlockAllViredureDunksIfQualifiedStrValue\0"
    "UnlockAllViredureDunksIfQualifiedRawValue\0"
    "AlleyOopTimingEnabledFlags\0"
    "AlleyOopTimingEnabledStrValue\0"
    "AlleyOopTimingEnabledRawValue\0"
    "DisallowInPlayCasualTripleThreatFlags\0"
    "DisallowInPlayCasualTripleThreatStrValue\0"
    "DisallowInPlayCasualTripleThreatRawValue\0"
    "DisableLooseBallMultiActorFoulsFlags\0"
    "DisableLooseBallMultiActorFoulsStrValue\0"
    "DisableLooseBallMultiActorFoulsRawValue\0"
    "PlateEventTakeoverMultiplierFlags\0"
    "PlateEventTakeoverMultiplierStrValue\0"
    "PlateEventTakeoverMultiplierRawValue\0"
    "PlateEventTakeoverConsumptionFlags\0"
    "PlateEventTakeoverConsumptionStrValue\0"
    "PlateEventTakeoverConsumptionRawValue\0"
    "PlateEventTakeoverColdRingClockDurationFlags\0"
    "PlateEventTakeoverColdRingClockDurationStrValue\0"
    "PlateEventTakeoverColdRingClockDurationRawValue\0"
    "AlleyOopBackboardPassEnabledFlags\0"
    "AlleyOopBackboardPassEnabledStrValue\0"
    "AlleyOopBackboardPassEnabledRawValue\0"
    "GameStartPassDisabledFlags\0"
    "GameStartPassDisabledStrValue\0"
    "GameStartPassDisabledRawValue\0"
    "UseEraGamesWipeWarpFlags\0"
    "UseEraGamesWipeWarpStrValue\0"
    "UseEraGamesWipeWarpRawValue\0"
    "OffscreenArrowEnabledFlags\0"
    "OffscreenArrowEnabledStrValue\0"
    "OffscreenArrowEnabledRawValue\0"
    "PlayerIndicatorEnabledFlags\0"
    "PlayerIndicatorEnabledStrValue\0"
    "PlayerIndicatorEnabledRawValue\0"
    "PassMeterEnabledFlags\0"
    "PassMeterEnabledStrValue\0"
    "PassMeterEnabledRawValue\0"
    "PassTargetEnabledFlags\0"
    "PassTargetEnabledStrValue\0"
    "PassTargetEnabledRawValue\0"
    "OffballPlayCallerEnabledFlags\0"
    "OffballPlayCallerEnabledStrValue\0"
    "OffballPlayCallerEnabledRawValue\0"
    "DoubleTeamIndicatorEnabledFlags\0"
    "DoubleTeamIndicatorEnabledStrValue\0"
    "DoubleTeamIndicatorEnabledRawValue\0"
    "OffscreenSpeakingGamertagEnabledFlags\0"
    "OffscreenSpeakingGamertagEnabledStrValue\0"
    "OffscreenSpeakingGamertagEnabledRawValue\0"
    "DefensiveIconEnabledFlags\0"
    "DefensiveIconEnabledStrValue\0"
    "DefensiveIconEnabledRawValue\0"
    "RhythmIconEnabledFlags\0"
    "RhythmIconEnabledStrValue\0"
    "RhythmIconEnabledRawValue\0"
    "InjuryAndFatigueIconEnabledFlags\0"
    "InjuryAndFatigueIconEnabledStrValue\0"
    "InjuryAndFatigueIconEnabledRawValue\0"
    "BallHandOffIconEnabledFlags\0"
    "BallHandOffIconEnabledStrValue\0"
    "BallHandOffIconEnabledRawValue\0"
    "ShotMeterVerticalEnabledFlags\0"
    "ShotMeterVerticalEnabledStrValue\0"
    "ShotMeterVerticalEnabledRawValue\0"
    "ShotMeterHorizontalEnabledFlags\0"
    "ShotMeterHorizontalEnabledStrValue\0"
    "ShotMeterHorizontalEnabledRawValue\0"
    "ShotMeterDunkContestEnabledFlags\0"
    "ShotMeterDunkContestEnabledStrValue\0"
    "ShotMeterDunkContestEnabledRawValue\0"
    "PerfectReleaseEnabledFlags\0"
    "PerfectReleaseEnabledStrValue\0"
    "PerfectReleaseEnabledRawValue\0"
    "TurboMeterEnabledFlags\0"
    "TurboMeterEnabledStrValue\0"
    "TurboMeterEnabledRawValue\0"
    "TakeShotIconEnabledFlags\0"
    "TakeShotIconEnabledStrValue\0"
    "TakeShotIconEnabledRawValue\0"
    "TakeoverIconEnabledFlags\0"
    "TakeoverIconEnabledStrValue\0"
    "TakeoverIconEnabledRawValue\0"
    "DrillsScreenerIconEnabledFlags\0"
    "DrillsScreenerIconEnabledStrValue\0"
    "DrillsScreenerIconEnabledRawValue\0"
    "PlayPassReceiverEnabledFlags\0"
    "PlayPassReceiverEnabledStrValue\0"
    "PlayPassReceiverEnabledRawValue\0"
    "ScreenerIconEnabledFlags\0"
    "ScreenerIconEnabledStrValue\0"
    "ScreenerIconEnabledRawValue\0"
    "PassIconEnabledFlags\0"
    "PassIconEnabledStrValue\0"
    "PassIconEnabledRawValue\0"
    "SwapIconEnabledFlags\0"
    "SwapIconEnabledStrValue\0"
    "SwapIconEnabledRawValue\0"
    "GiveAndGoIconEnabledFlags\0"
    "GiveAndGoIconEnabledStrValue\0"
    "GiveAndGoIconEnabledRawValue\0"
    "PositionPlayCallEnabledFlags\0"
    "PositionPlayCallEnabledStrValue\0"
    "PositionPlayCallEnabledRawValue\0"
    "PlayerNameEnabledFlags\0"
    "PlayerNameEnabledStrValue\0"
    "PlayerNameEnabledRawValue\0"
    "PickAndRollEnabledFlags\0"
    "PickAndRollEnabledStrValue\0"
    "PickAndRollEnabledRawValue\0"
    "WackyRulesNotificationEnabledFlags\0"
    "WackyRulesNotificationEnabledStrValue\0"
    "WackyRulesNotificationEnabledRawValue\0"
    "KASHLINHoveringCardEnabledFlags\0"
    "KASHLINHoveringCardEnabledStrValue\0"
    "KASHLINHoveringCardEnabledRawValue\0"
    "TALVENMatchupEnabledFlags\0"
    "TALVENMatchupEnabledStrValue\0"
    "TALVENMatchupEnabledRawValue\0"
    "TALVENPOGEnabledFlags\0"
    "TALVENPOGEnabledStrValue\0"
    "TALVENPOGEnabledRawValue\0"
    "DrillIconEnabledFlags\0"
    "DrillIconEnabledStrValue\0"
    "DrillIconEnabledRawValue\0"
    "DefenderStatusEnabledFlags\0"
    "DefenderStatusEnabledStrValue\0"
    "DefenderStatusEnabledRawValue\0"
    "ReadAndReactEnabledFlags\0"
    "ReadAndReactEnabledStrValue\0"
    "ReadAndReactEnabledRawValue\0"
    "PerceptionDisabledFlags\0"
    "PerceptionDisabledStrValue\0"
    "PerceptionDisabledRawValue\0"
    "ShotPercentageEnabledFlags\0"
    "ShotPercentageEnabledStrValue\0"
    "ShotPercentageEnabledRawValue\0"
    "PlayersHomeOnCourtFlags\0"
    "PlayersHomeOnCourtStrValue\0"
    "PlayersHomeOnCourtRawValue\0"
    "PlayersAwayOnCourtFlags\0"
    "PlayersAwayOnCourtStrValue\0"
    "PlayersAwayOnCourtRawValue\0"
    "MaxBenchPlayersHomeFlags\0"
    "MaxBenchPlayersHomeStrValue\0"
    "MaxBenchPlayersHomeRawValue\0"
    "MaxBenchPlayersAwayFlags\0"
    "MaxBenchPlayersAwayStrValue\0"
    "MaxBenchPlayersAwayRawValue\0"
    "HeadCoachesCountFlags\0"
    "HeadCoachesCountStrValue\0"
    "HeadCoachesCountRawValue\0"
    "AssistantCoachesCountFlags\0"
    "AssistantCoachesCountStrValue\0"
    "AssistantCoachesCountRawValue\0"
    "BallCountFlags\0"
    "BallCountStrValue\0"
    "BallCountRawValue\0"
    "CheerleaderFemaleCountFlags\0"
    "CheerleaderFemaleCountStrValue\0"
    "CheerleaderFemaleCountRawValue\0"
    "CheerleaderMaleCountFlags\0"
    "CheerleaderMaleCountStrValue\0"
    "CheerleaderMaleCountRawValue\0"
    "MascotCountFlags\0"
    "MascotCountStrValue\0"
    "MascotCountRawValue\0"
    "CameramanCountFlags\0"
    "CameramanCountStrValue\0"
    "CameramanCountRawValue\0"
    "MopboyCountFlags\0"
    "MopboyCountStrValue\0"
    "MopboyCountRawValue\0"
    "MopCountFlags\0"
    "MopCountStrValue\0"
    "MopCountRawValue\0"
    "BallboyCountFlags\0"
    "BallboyCountStrValue\0"
    "BallboyCountRawValue\0"
    "TrainerCountFlags\0"
    "TrainerCountStrValue\0"
    "TrainerCountRawValue\0"
    "AnnouncerCountFlags\0"
    "AnnouncerCountStrValue\0"
    "AnnouncerCountRawValue\0"
    "ExtrasCountFlags\0"
    "ExtrasCountStrValue\0"
    "ExtrasCountRawValue\0"
    "CrowdDudeCountFlags\0"
    "CrowdDudeCountStrValue\0"
    "CrowdDudeCountRawValue\0"
    "InterviewerCountFlags\0"
    "InterviewerCountStrValue\0"
    "InterviewerCountRawValue\0"
    "DynamicExtraCountFlags\0"
    "DynamicExtraCountStrValue\0"
    "DynamicExtraCountRawValue\0"
    "SingerCountFlags\0"
    "SingerCountStrValue\0"
    "SingerCountRawValue\0"
    "InitialGameSetupTypeFlags\0"
    "InitialGameSetupTypeStrValue\0"
    "InitialGameSetupTypeRawValue\0"
    "StreetStartingPossessionFlags\0"
    "StreetStartingPossessionStrValue\0"
    "StreetStartingPossessionRawValue\0"
    "RefereeWinConditionFlags\0"
    "RefereeWinConditionStrValue\0"
    "RefereeWinConditionRawValue\0"
    "GoaltendTypeFlags\0"
    "GoaltendTypeStrValue\0"
    "GoaltendTypeRawValue\0"
    "CloselyGuardedTypeFlags\0"
    "CloselyGuardedTypeStrValue\0"
    "CloselyGuardedTypeRawValue\0"
    "GameClockStoppageAfterMakeTypeFlags\0"
    "GameClockStoppageAfterMakeTypeStrValue\0"
    "GameClockStoppageAfterMakeTypeRawValue\0"
    "BallOverBackboardTypeFlags\0"
    "BallOverBackboardTypeStrValue\0"
    "BallOverBackboardTypeRawValue\0"
    "TechnicalFoulTypeFlags\0"
    "TechnicalFoulTypeStrValue\0"
    "TechnicalFoulTypeRawValue\0"
    "OffensiveFoulTypeFlags\0"
    "OffensiveFoulTypeStrValue\0"
    "OffensiveFoulTypeRawValue\0"
    "FlagrantFoulTypeFlags\0"
    "FlagrantFoulTypeStrValue\0"
    "FlagrantFoulTypeRawValue\0"
    "TeammateGradeScoringModeFlags\0"
    "TeammateGradeScoringModeStrValue\0"
    "TeammateGradeScoringModeRawValue\0"
    "ControllableAmbientTriggerTypeFlags\0"
    "ControllableAmbientTriggerTypeStrValue\0"
    "ControllableAmbientTriggerTypeRawValue\0"
    "ScorekeeperTypeFlags\0"
    "ScorekeeperTypeStrValue\0"
    "ScorekeeperTypeRawValue\0"
    "MotionPlayerInterfaceModuleListTypeFlags\0"
    "MotionPlayerInterfaceModuleListTypeStrValue\0"
    "MotionPlayerInterfaceModuleListTypeRawValue\0"
    "HalfCourtFlags\0"
    "HalfCourtStrValue\0"
    "HalfCourtRawValue\0"
    "WinnersOutFlags\0"
    "WinnersOutStrValue\0"
    "WinnersOutRawValue\0"
    "ShotClockPartialResetToFullLengthFlags\0"
    "ShotClockPartialResetToFullLengthStrValue\0"
    "ShotClockPartialResetToFullLengthRawValue\0"
    "LockCheckBallReceiverFlags\0"
    "LockCheckBallReceiverStrValue\0"
    "LockCheckBallReceiverRawValue\0"
    "ShouldMoveBackCheckBallFlags\0"
    "ShouldMoveBackCheckBallStrValue\0"
    "ShouldMoveBackCheckBallRawValue\0"
    "AlwaysInboundOnNonShootingFoulFlags\0"
    "AlwaysInboundOnNonShootingFoulStrValue\0"
    "AlwaysInboundOnNonShootingFoulRawValue\0"
    "InboundOnShootingFoulFlags\0"
    "InboundOnShootingFoulStrValue\0"
    "InboundOnShootingFoulRawValue\0"
    "ParkIsRivalDayFlags\0"
    "ParkIsRivalDayStrValue\0"
    "ParkIsRivalDayRawValue\0"
    "HalfcourtDirectionOfPlayFlags\0"
    "HalfcourtDirectionOfPlayStrValue\0"
    "HalfcourtDirectionOfPlayRawValue\0"
    "ScoreForFreeThrowFlags\0"
    "ScoreForFreeThrowStrValue\0"
    "ScoreForFreeThrowRawValue\0"
    "ScoreForTwoPointShotFlags\0"
    "ScoreForTwoPointShotStrValue\0"
    "ScoreForTwoPointShotRawValue\0"
    "ScoreForThreePointShotFlags\0"
    "ScoreForThreePointShotStrValue\0"
    "ScoreForThreePointShotRawValue\0"
    "SpecialFourPointShotsAllowedFlags\0"
    "SpecialFourPointShotsAllowedStrValue\0"
    "SpecialFourPointShotsAllowedRawValue\0"
    "SpecialFourPointShotReplacesThreePointersFlags\0"
    "SpecialFourPointShotReplacesThreePointersStrValue\0"
    "SpecialFourPointShotReplacesThreePointersRawValue\0"
    "SpecialScoreForAssistFlags\0"
    "SpecialScoreForAssistStrValue\0"
    "SpecialScoreForAssistRawValue\0"
    "SpecialScoreForOffensiveReboundFlags\0"
    "SpecialScoreForOffensiveReboundStrValue\0"
    "SpecialScoreForOffensiveReboundRawValue\0"
    "SpecialScoreForDefensiveReboundFlags\0"
    "SpecialScoreForDefensiveReboundStrValue\0"
    "SpecialScoreForDefensiveReboundRawValue\0"
    "SpecialScoreForStealFlags\0"
    "SpecialScoreForStealStrValue\0"
    "SpecialScoreForStealRawValue\0"
    "SpecialScoreForBlockFlags\0"
    "SpecialScoreForBlockStrValue\0"
    "SpecialScoreForBlockRawValue\0"
    "SpecialScoreForPersonalFoulOnPlayerFlags\0"
    "SpecialScoreForPersonalFoulOnPlayerStrValue\0"
    "SpecialScoreForPersonalFoulOnPlayerRawValue\0"
    "SpecialScoreForTurnoverByMatchupFlags\0"
    "SpecialScoreForTurnoverByMatchupStrValue\0"
    "SpecialScoreForTurnoverByMatchupRawValue\0"
    "SpecialScoreForTeammateGradeReachingAPlusFlags\0"
    "SpecialScoreForTeammateGradeReachingAPlusStrValue\0"
    "SpecialScoreForTeammateGradeReachingAPlusRawValue\0"
    "SpecialScoreForFlashyPassFlags\0"
    "SpecialScoreForFlashyPassStrValue\0"
    "SpecialScoreForFlashyPassRawValue\0"
    "SpecialScoreForForcedPickupFlags\0"
    "SpecialScoreForForcedPickupStrValue\0"
    "SpecialScoreForForcedPickupRawValue\0"
    "SpecialBonusScoreForAlleyOopFinishFlags\0"
    "SpecialBonusScoreForAlleyOopFinishStrValue\0"
    "SpecialBonusScoreForAlleyOopFinishRawValue\0"
    "SpecialBonusScoreForDunkFlags\0"
    "SpecialBonusScoreForDunkStrValue\0"
    "SpecialBonusScoreForDunkRawValue\0"
    "SpecialBonusScoreForPointsInPaintFlags\0"
    "SpecialBonusScoreForPointsInPaintStrValue\0"
    "SpecialBonusScoreForPointsInPaintRawValue\0"
    "SpecialBonusScoreForMidRangeShotMadeFlags\0"
    "SpecialBonusScoreForMidRangeShotMadeStrValue\0"
    "SpecialBonusScoreForMidRangeShotMadeRawValue\0"
    "SpecialBonusScoreForHalfCourtShotMadeFlags\0"
    "SpecialBonusScoreForHalfCourtShotMadeStrValue\0"
    "SpecialBonusScoreForHalfCourtShotMadeRawValue\0"
    "ParkEventRuleFlags\0"
    "ParkEventRuleStrValue\0"
    "ParkEventRuleRawValue\0"
    "ParkEventLoseByFlags\0"
    "ParkEventLoseByStrValue\0"
    "ParkEventLoseByRawValue\0"
    "ParkEventPenaltyScoreFlags\0"
    "ParkEventPenaltyScoreStrValue\0"
    "ParkEventPenaltyScoreRawValue\0"
    "SpecialCheckBallShotClockLengthFlags\0"
    "SpecialCheckBallShotClockLengthStrValue\0"
    "SpecialCheckBallShotClockLengthRawValue\0"
    "AllowSpecialShotClockForCheckBallFlags\0"
    "AllowSpecialShotClockForCheckBallStrValue\0"
    "AllowSpecialShotClockForCheckBallRawValue\0"
    "DisableHalfCourtLineOutOfBoundsFlags\0"
    "DisableHalfCourtLineOutOfBoundsStrValue\0"
    "DisableHalfCourtLineOutOfBoundsRawValue\0"
    "NoDribblingAllowedFlags\0"
    "NoDribblingAllowedStrValue\0"
    "NoDribblingAllowedRawValue\0"
    "StartGameHotFlags\0"
    "StartGameHotStrValue\0"
    "StartGameHotRawValue\0"
    "SkillBoostsUsageLocationFlags\0"
    "SkillBoostsUsageLocationStrValue\0"
    "SkillBoostsUsageLocationRawValue\0"
    "CareerModeTrackingEnabledFlags\0"
    "CareerModeTrackingEnabledStrValue\0"
    "CareerModeTrackingEnabledRawValue\0"
    "AutoDoubleTeamLogicDisabledFlags\0"
    "AutoDoubleTeamLogicDisabledStrValue\0"
    "AutoDoubleTeamLogicDisabledRawValue\0"
    "TrampolineActiveFlags\0"
    "TrampolineActiveStrValue\0"
    "TrampolineActiveRawValue\0"
    "PowerupPickupsActiveFlags\0"
    "PowerupPickupsActiveStrValue\0"
    "PowerupPickupsActiveRawValue\0"
    "AllowPassOutOfDunkFlags\0"
    "AllowPassOutOfDunkStrValue\0"
    "AllowPassOutOfDunkRawValue\0"
    "CageActiveFlags\0"
    "CageActiveStrValue\0"
    "CageActiveRawValue\0"
    "IconPickDisabledFlags\0"
    "IconPickDisabledStrValue\0"
    "IconPickDisabledRawValue\0"
    "TakeoverBoosterAvailableFlags\0"
    "TakeoverBoosterAvailableStrValue\0"
    "TakeoverBoosterAvailableRawValue\0"
    "NothingEasyFlagrantFoulsEnabledFlags\0"
    "NothingEasyFlagrantFoulsEnabledStrValue\0"
    "NothingEasyFlagrantFoulsEnabledRawValue\0"
    "DisallowAITakeoverForInboundPlaysFlags\0"
    "DisallowAITakeoverForInboundPlaysStrValue\0"
    "DisallowAITakeoverForInboundPlaysRawValue\0"
    "ViredureDunksAndLayupsEnabledFlags\0"
    "ViredureDunksAndLayupsEnabledStrValue\0"
    "ViredureDunksAndLayupsEnabledRawValue\0"
    "ParkShotLandingsEnabledFlags\0"
    "ParkShotLandingsEnabledStrValue\0"
    "ParkShotLandingsEnabledRawValue\0"
    "ViredureInGameAmbientEnabledFlags\0"
    "ViredureInGameAmbientEnabledStrValue\0"
    "ViredureInGameAmbientEnabledRawValue\0"
    "TakeoverReboundHelperEnabledFlags\0"
    "TakeoverReboundHelperEnabledStrValue\0"
    "TakeoverReboundHelperEnabledRawValue\0"
    "AdrenalineBoostShotAttemptResetTypeFlags\0"
    "AdrenalineBoostShotAttemptResetTypeStrValue\0"
    "AdrenalineBoostShotAttemptResetTypeRawValue\0"
    "CrowdEnabledFlags\0"
    "CrowdEnabledStrValue\0"
    "CrowdEnabledRawValue\0"
    "CrowdFlashesEnabledFlags\0"
    "CrowdFlashesEnabledStrValue\0"
    "CrowdFlashesEnabledRawValue\0"
    "SpecialHotZoneBonusFlags\0"
    "SpecialHotZoneBonusStrValue\0"
    "SpecialHotZoneBonusRawValue\0"
    "SpecialHotZoneBonusSelectionTypeFlags\0"
    "SpecialHotZoneBonusSelectionTypeStrValue\0"
    "SpecialHotZoneBonusSelectionTypeRawValue\0"
    "NumQuartersToPlayFlags\0"
    "NumQuartersToPlayStrValue\0"
    "NumQuartersToPlayRawValue\0"
    "StreetIgnoreWinByAfterGamePointFlags\0"
    "StreetIgnoreWinByAfterGamePointStrValue\0"
    "StreetIgnoreWinByAfterGamePointRawValue\0"
    "PlayoffStyleCrowdFlags\0"
    "PlayoffStyleCrowdStrValue\0"
    "PlayoffStyleCrowdRawValue\0"
    "PlayoffStyleAdaptiveCoachingAdjustmentsFlags\0"
    "PlayoffStyleAdaptiveCoachingAdjustmentsStrValue\0"
    "PlayoffStyleAdaptiveCoachingAdjustmentsRawValue\0"
    "PlayoffStyleStealDelaysFlags\0"
    "PlayoffStyleStealDelaysStrValue\0"
    "PlayoffStyleStealDelaysRawValue\0"
    "ShotPromotionDisabledFlags\0"
    "ShotPromotionDisabledStrValue\0"
    "ShotPromotionDisabledRawValue\0"
    "SituationEnabledFlags\0"
    "SituationEnabledStrValue\0"
    "SituationEnabledRawValue\0"
    "AllowBallTrailsFlags\0"
    "AllowBallTrailsStrValue\0"
    "AllowBallTrailsRawValue\0"
    "SeasonAtmosphereTypeFlags\0"
    "SeasonAtmosphereTypeStrValue\0"
    "SeasonAtmosphereTypeRawValue\0"
    "MarlowChallengeGameRoundNumberOverrideFlags\0"
    "MarlowChallengeGameRoundNumberOverrideStrValue\0"
    "MarlowChallengeGameRoundNumberOverrideRawValue\0"
    "AccoladesFlags\0"
    "AccoladesStrValue\0"
    "AccoladesRawValue\0"
    "AccoladesTableTypeFlags\0"
    "AccoladesTableTypeStrValue\0"
    "AccoladesTableTypeRawValue\0"
    "BallTextureFlags\0"
    "BallTextureStrValue\0"
    "BallTextureRawValue\0"
    "ManualSwitchModeFlags\0"
    "ManualSwitchModeStrValue\0"
    "ManualSwitchModeRawValue\0"
    "InGameAmbientStyleFlags\0"
    "InGameAmbientStyleStrValue\0"
    "InGameAmbientStyleRawValue\0"
    "EnergyAndFatigueTuningTypeFlags\0"
    "EnergyAndFatigueTuningTypeStrValue\0"
    "EnergyAndFatigueTuningTypeRawValue\0"
    "TALVENHomeTeamLevelFlags\0"
    "TALVENHomeTeamLevelStrValue\0"
    "TALVENHomeTeamLevelRawValue\0"
    "ParkGameIntroTypeFlags\0"
    "ParkGameIntroTypeStrValue\0"
    "ParkGameIntroTypeRawValue\0"
    "ModernOffensiveMovesDisabledFlags\0"
    "ModernOffensiveMovesDisabledStrValue\0"
    "ModernOffensiveMovesDisabledRawValue\0"
    "ChillBenchStyleEnabledFlags\0"
    "ChillBenchStyleEnabledStrValue\0"
    "ChillBenchStyleEnabledRawValue\0"
    "OldTimeyVideoCamerasEnabledFlags\0"
    "OldTimeyVideoCamerasEnabledStrValue\0"
    "OldTimeyVideoCamerasEnabledRawValue\0"
    "CellPhonesEnabledFlags\0"
    "CellPhonesEnabledStrValue\0"
    "CellPhonesEnabledRawValue\0"
    "HistoricAmbientAnimationsEnabledFlags\0"
    "HistoricAmbientAnimationsEnabledStrValue\0"
    "HistoricAmbientAnimationsEnabledRawValue\0"
    "AmbientIgnoreTeamInjurySettingsFlags\0"
    "AmbientIgnoreTeamInjurySettingsStrValue\0"
    "AmbientIgnoreTeamInjurySettingsRawValue\0"
    "AmbientMarlowShrugAnimAllowedFlags\0"
    "AmbientMarlowShrugAnimAllowedStrValue\0"
    "AmbientMarlowShrugAnimAllowedRawValue\0"
    "AreQuickReleaseLayupHeavesAllowedFlags\0"
    "AreQuickReleaseLayupHeavesAllowedStrValue\0"
    "AreQuickReleaseLayupHeavesAllowedRawValue\0"
    "PlaceholderOnlineBool_1Flags\0"
    "PlaceholderOnlineBool_1StrValue\0"
    "PlaceholderOnlineBool_1RawValue\0"
    "PlaceholderOnlineBool_2Flags\0"
    "PlaceholderOnlineBool_2StrValue\0"
    "PlaceholderOnlineBool_2RawValue\0"
    "PlaceholderOnlineBool_3Flags\0"
    "PlaceholderOnlineBool_3StrValue\0"
    "PlaceholderOnlineBool_3RawValue\0"
    "PlaceholderOnlineBool_4Flags\0"
    "PlaceholderOnlineBool_4StrValue\0"
    "PlaceholderOnlineBool_4RawValue\0"
    "PlaceholderOnlineBool_5Flags\0"
    "PlaceholderOnlineBool_5StrValue\0"
    "PlaceholderOnlineBool_5RawValue\0"
    "PlaceholderOnlineBool_6Flags\0"
    "PlaceholderOnlineBool_6StrValue\0"
    "PlaceholderOnlineBool_6RawValue\0"
    "PlaceholderOnlineBool_7Flags\0"
    "PlaceholderOnlineBool_7StrValue\0"
    "PlaceholderOnlineBool_7RawValue\0"
    "PlaceholderOnlineBool_8Flags\0"
    "PlaceholderOnlineBool_8StrValue\0"
    "PlaceholderOnlineBool_8RawValue\0"
    "PlaceholderOnlineBool_9Flags\0"
    "PlaceholderOnlineBool_9StrValue\0"
    "PlaceholderOnlineBool_9RawValue\0"
    "PlaceholderOnlineBool_10Flags\0"
    "PlaceholderOnlineBool_10StrValue\0"
    "PlaceholderOnlineBool_10RawValue\0"
    "PlaceholderOnlineBool_11Flags\0"
    "PlaceholderOnlineBool_11StrValue\0"
    "PlaceholderOnlineBool_11RawValue\0"
    "PlaceholderOnlineBool_12Flags\0"
    "PlaceholderOnlineBool_12StrValue\0"
    "PlaceholderOnlineBool_12RawValue\0"
    "PlaceholderOnlineBool_13Flags\0"
    "PlaceholderOnlineBool_13StrValue\0"
    "PlaceholderOnlineBool_13RawValue\0"
    "PlaceholderOnlineBool_14Flags\0"
    "PlaceholderOnlineBool_14StrValue\0"
    "PlaceholderOnlineBool_14RawValue\0"
    "PlaceholderOnlineBool_15Flags\0"
    "PlaceholderOnlineBool_15StrValue\0"
    "PlaceholderOnlineBool_15RawValue\0"
    "PlaceholderOnlineBool_16Flags\0"
    "PlaceholderOnlineBool_16StrValue\0"
    "PlaceholderOnlineBool_16RawValue\0"
    "PlaceholderOnlineBool_17Flags\0"
    "PlaceholderOnlineBool_17StrValue\0"
    "PlaceholderOnlineBool_17RawValue\0"
    "PlaceholderOnlineBool_18Flags\0"
    "PlaceholderOnlineBool_18StrValue\0"
    "PlaceholderOnlineBool_18RawValue\0"
    "PlaceholderOnlineBool_19Flags\0"
    "PlaceholderOnlineBool_19StrValue\0"
    "PlaceholderOnlineBool_19RawValue\0"
    "PlaceholderOnlineBool_20Flags\0"
    "PlaceholderOnlineBool_20StrValue\0"
    "PlaceholderOnlineBool_20RawValue\0"
    "PlaceholderOnlineInt_1Flags\0"
    "PlaceholderOnlineInt_1StrValue\0"
    "PlaceholderOnlineInt_1RawValue\0"
    "PlaceholderOnlineInt_2Flags\0"
    "PlaceholderOnlineInt_2StrValue\0"
    "PlaceholderOnlineInt_2RawValue\0"
    "PlaceholderOnlineInt_3Flags\0"
    "PlaceholderOnlineInt_3StrValue\0"
    "PlaceholderOnlineInt_3RawValue\0"
    "PlaceholderOnlineInt_4Flags\0"
    "PlaceholderOnlineInt_4StrValue\0"
    "PlaceholderOnlineInt_4RawValue\0"
    "PlaceholderOnlineInt_5Flags\0"
    "PlaceholderOnlineInt_5StrValue\0"
    "PlaceholderOnlineInt_5RawValue\0"
    "FantasyDraftTypeFlags\0"
    "FantasyDraftTypeStrValue\0"
    "FantasyDraftTypeRawValue\0"
    "FantasyDraftPlayerPoolFlags\0"
    "FantasyDraftPlayerPoolStrValue\0"
    "FantasyDraftPlayerPoolRawValue\0"
    "FantasyDraftPlayerDuplicatesFlags\0"
    "FantasyDraftPlayerDuplicatesStrValue\0"
    "FantasyDraftPlayerDuplicatesRawValue\0"
    "AllowRosterUpdatesOnLoadFlags\0"
    "AllowRosterUpdatesOnLoadStrValue\0"
    "AllowRosterUpdatesOnLoadRawValue\0"
    "AllowCustomGameStyleFlags\0"
    "AllowCustomGameStyleStrValue\0"
    "AllowCustomGameStyleRawValue\0"
    "AllowSwitchTeamFromHUDFlags\0"
    "AllowSwitchTeamFromHUDStrValue\0"
    "AllowSwitchTeamFromHUDRawValue\0"
    "AllowViewBoxScoreFromCalendarFlags\0"
    "AllowViewBoxScoreFromCalendarStrValue\0"
    "AllowViewBoxScoreFromCalendarRawValue\0"
    "AlwaysShowFreeTrainingCampsFlags\0"
    "AlwaysShowFreeTrainingCampsStrValue\0"
    "AlwaysShowFreeTrainingCampsRawValue\0"
    "AutoSaveFlags\0"
    "AutoSaveStrValue\0"
    "AutoSaveRawValue\0"
    "BlockSimulationOnMissingStaffFlags\0"
    "BlockSimulationOnMissingStaffStrValue\0"
    "BlockSimulationOnMissingStaffRawValue\0"
    "CanUserOwnTeamFlags\0"
    "CanUserOwnTeamStrValue\0"
    "CanUserOwnTeamRawValue\0"
    "CanUserAskOutFlags\0"
    "CanUserAskOutStrValue\0"
    "CanUserAskOutRawValue\0"
    "CareerEndingInjuriesFlags\0"
    "CareerEndingInjuriesStrValue\0"
    "CareerEndingInjuriesRawValue\0"
    "CustomizzAroderFlags\0"
    "CustomizzAroderStrValue\0"
    "CustomizzAroderRawValue\0"
    "DisplayFuzzyPotentialFlags\0"
    "DisplayFuzzyPotentialStrValue\0"
    "DisplayFuzzyPotentialRawValue\0"
    "DisplayGeneratedBigHeadsFlags\0"
    "DisplayGeneratedBigHeadsStrValue\0"
    "DisplayGeneratedBigHeadsRawValue\0"
    "DisplayMoraleStringFlags\0"
    "DisplayMoraleStringStrValue\0"
    "DisplayMoraleStringRawValue\0"
    "DisplayPotentialFlags\0"
    "DisplayPotentialStrValue\0"
    "DisplayPotentialRawValue\0"
    "DisplayUserControlledTeamFlags\0"
    "DisplayUserControlledTeamStrValue\0"
    "DisplayUserControlledTeamRawValue\0"
    "FantasyDraftSetOrderFlags\0"
    "FantasyDraftSetOrderStrValue\0"
    "FantasyDraftSetOrderRawValue\0"
    "FlexSchedulingFlags\0"
    "FlexSchedulingStrValue\0"
    "FlexSchedulingRawValue\0"
    "FranchiseFanInterestFlags\0"
    "FranchiseFanInterestStrValue\0"
    "FranchiseFanInterestRawValue\0"
    "FranchiseGameplanFlags\0"
    "FranchiseGameplanStrValue\0"
    "FranchiseGameplanRawValue\0"
    "FranchiseOrvessaFlags\0"
    "FranchiseOrvessaStrValue\0"
    "FranchiseOrvessaRawValue\0"
    "FranchisePlayerLockFlags\0"
    "FranchisePlayerLockStrValue\0"
    "FranchisePlayerLockRawValue\0"
    "FranchiseRealignmentFlags\0"
    "FranchiseRealignmentStrValue\0"
    "FranchiseRealignmentRawValue\0"
    "FranchiseScoutingFlags\0"
    "FranchiseScoutingStrValue\0"
    "FranchiseScoutingRawValue\0"
    "FranchiseSocialMediaFlags\0"
    "FranchiseSocialMediaStrValue\0"
    "FranchiseSocialMediaRawValue\0"
    "FranchiseStaffCarouselFlags\0"
    "FranchiseStaffCarouselStrValue\0"
    "FranchiseStaffCarouselRawValue\0"
    "FranchiseTickerAllowedFlags\0"
    "FranchiseTickerAllowedStrValue\0"
    "FranchiseTickerAllowedRawValue\0"
    "FranchiseTrainingFlags\0"
    "FranchiseTrainingStrValue\0"
    "FranchiseTrainingRawValue\0"
    "IsTournamentFlags\0"
    "IsTournamentStrValue\0"
    "IsTournamentRawValue\0"
    "MaxYearsFlags\0"
    "MaxYearsStrValue\0"
    "MaxYearsRawValue\0"
    "MinimumQuarterLengthAllowedFlags\0"
    "MinimumQuarterLengthAllowedStrValue\0"
    "MinimumQuarterLengthAllowedRawValue\0"
    "MultipleInjuriesFlags\0"
    "MultipleInjuriesStrValue\0"
    "MultipleInjuriesRawValue\0"
    "PlayoffTypeR1Flags\0"
    "PlayoffTypeR1StrValue\0"
    "PlayoffTypeR1RawValue\0"
    "PlayoffTypeR2Flags\0"
    "PlayoffTypeR2StrValue\0"
    "PlayoffTypeR2RawValue\0"
    "PlayoffTypeR3Flags\0"
    "PlayoffTypeR3StrValue\0"
    "PlayoffTypeR3RawValue\0"
    "PlayoffTypeR4Flags\0"
    "PlayoffTypeR4StrValue\0"
    "PlayoffTypeR4RawValue\0"
    "PreseasonFlags\0"
    "PreseasonStrValue\0"
    "PreseasonRawValue\0"
    "PublicFranchiseFlags\0"
    "PublicFranchiseStrValue\0"
    "PublicFranchiseRawValue\0"
    "RetainInjuriesFlags\0"
    "RetainInjuriesStrValue\0"
    "RetainInjuriesRawValue\0"
    "SaveOfflineUserContentFlags\0"
    "SaveOfflineUserContentStrValue\0"
    "SaveOfflineUserContentRawValue\0"
    "SeasonLengthFlags\0"
    "SeasonLengthStrValue\0"
    "SeasonLengthRawValue\0"
    "SimCastLiveFlags\0"
    "SimCastLiveStrValue\0"
    "SimCastLiveRawValue\0"
    "ShouldAlwaysIncludeHistoricYearInLongTeamNameFlags\0"
    "ShouldAlwaysIncludeHistoricYearInLongTeamNameStrValue\0"
    "ShouldAlwaysIncludeHistoricYearInLongTeamNameRawValue\0"
    "SimulatorQuarterLengthFlags\0"
    "SimulatorQuarterLengthStrValue\0"
    "SimulatorQuarterLengthRawValue\0"
    "StaffSpecialAbilitiesFlags\0"
    "StaffSpecialAbilitiesStrValue\0"
    "StaffSpecialAbilitiesRawValue\0"
    "StartFromFlags\0"
    "StartFromStrValue\0"
    "StartFromRawValue\0"
    "StartWithFantasyDraftFlags\0"
    "StartWithFantasyDraftStrValue\0"
    "StartWithFantasyDraftRawValue\0"
    "SupportInGameSavesFlags\0"
    "SupportInGameSavesStrValue\0"
    "SupportInGameSavesRawValue\0"
    "UpdateAccessoriesForInjuriesFlags\0"
    "UpdateAccessoriesForInjuriesStrValue\0"
    "UpdateAccessoriesForInjuriesRawValue\0"
    "UseCustomRosterFlags\0"
    "UseCustomRosterStrValue\0"
    "UseCustomRosterRawValue\0"
    "IsTimePeriodEnabled_NONEFlags\0"
    "IsTimePeriodEnabled_NONEStrValue\0"
    "IsTimePeriodEnabled_NONERawValue\0"
    "IsTimePeriodEnabled_START_OFFSEASONFlags\0"
    "IsTimePeriodEnabled_START_OFFSEASONStrValue\0"
    "IsTimePeriodEnabled_START_OFFSEASONRawValue\0"
    "IsTimePeriodEnabled_LOTTERY_TOURNAMENTFlags\0"
    "IsTimePeriodEnabled_LOTTERY_TOURNAMENTStrValue\0"
    "IsTimePeriodEnabled_LOTTERY_TOURNAMENTRawValue\0"
    "IsTimePeriodEnabled_PLAYER_RETIREMENTFlags\0"
    "IsTimePeriodEnabled_PLAYER_RETIREMENTStrValue\0"
    "IsTimePeriodEnabled_PLAYER_RETIREMENTRawValue\0"
    "IsTimePeriodEnabled_STAFF_RETIREMENTFlags\0"
    "IsTimePeriodEnabled_STAFF_RETIREMENTStrValue\0"
    "IsTimePeriodEnabled_STAFF_RETIREMENTRawValue\0"
    "IsTimePeriodEnabled_HALL_OF_FAME_INDUCTEESFlags\0"
    "IsTimePeriodEnabled_HALL_OF_FAME_INDUCTEESStrValue\0"
    "IsTimePeriodEnabled_HALL_OF_FAME_INDUCTEESRawValue\0"
    "IsTimePeriodEnabled_JERSEY_RETIREMENTFlags\0"
    "IsTimePeriodEnabled_JERSEY_RETIREMENTStrValue\0"
    "IsTimePeriodEnabled_JERSEY_RETIREMENTRawValue\0"
    "IsTimePeriodEnabled_LEAGUE_MEETINGSFlags\0"
    "IsTimePeriodEnabled_LEAGUE_MEETINGSStrValue\0"
    "IsTimePeriodEnabled_LEAGUE_MEETINGSRawValue\0"
    "IsTimePeriodEnabled_TEAM_RELOCATIONFlags\0"
    "IsTimePeriodEnabled_TEAM_RELOCATIONStrValue\0"
    "IsTimePeriodEnabled_TEAM_RELOCATIONRawValue\0"
    "IsTimePeriodEnabled_LEAGUE_REALIGNMENTFlags\0"
    "IsTimePeriodEnabled_LEAGUE_REALIGNMENTStrValue\0"
    "IsTimePeriodEnabled_LEAGUE_REALIGNMENTRawValue\0"
    "IsTimePeriodEnabled_LOTTERYFlags\0"
    "IsTimePeriodEnabled_LOTTERYStrValue\0"
    "IsTimePeriodEnabled_LOTTERYRawValue\0"
    "IsTimePeriodEnabled_STAFF_SIGNINGFlags\0"
    "IsTimePeriodEnabled_STAFF_SIGNINGStrValue\0"
    "IsTimePeriodEnabled_STAFF_SIGNINGRawValue\0"
    "IsTimePeriodEnabled_CHOOSE_KEEPERSFlags\0"
    "IsTimePeriodEnabled_CHOOSE_KEEPERSStrValue\0"
    "IsTimePeriodEnabled_CHOOSE_KEEPERSRawValue\0"
    "IsTimePeriodEnabled_CATCHUP_SCOUTINGFlags\0"
    "IsTimePeriodEnabled_CATCHUP_SCOUTINGStrValue\0"
    "IsTimePeriodEnabled_CATCHUP_SCOUTINGRawValue\0"
    "IsTimePeriodEnabled_DRAFT_COMBINEFlags\0"
    "IsTimePeriodEnabled_DRAFT_COMBINEStrValue\0"
    "IsTimePeriodEnabled_DRAFT_COMBINERawValue\0"
    "IsTimePeriodEnabled_PREDRAFT_WORKOUTSFlags\0"
    "IsTimePeriodEnabled_PREDRAFT_WORKOUTSStrValue\0"
    "IsTimePeriodEnabled_PREDRAFT_WORKOUTSRawValue\0"
    "IsTimePeriodEnabled_PROTECT_PLAYERSFlags\0"
    "IsTimePeriodEnabled_PROTECT_PLAYERSStrValue\0"
    "IsTimePeriodEnabled_PROTECT_PLAYERSRawValue\0"
    "IsTimePeriodEnabled_EXPANSION_DRAFTFlags\0"
    "IsTimePeriodEnabled_EXPANSION_DRAFTStrValue\0"
    "IsTimePeriodEnabled_EXPANSION_DRAFTRawValue\0"
    "IsTimePeriodEnabled_DRAFTFlags\0"
    "IsTimePeriodEnabled_DRAFTStrValue\0"
    "IsTimePeriodEnabled_DRAFTRawValue\0"
    "IsTimePeriodEnabled_DRAFT_SIGNINGFlags\0"
    "IsTimePeriodEnabled_DRAFT_SIGNINGStrValue\0"
    "IsTimePeriodEnabled_DRAFT_SIGNINGRawValue\0"
    "IsTimePeriodEnabled_CONTRACT_OPTIONSFlags\0"
    "IsTimePeriodEnabled_CONTRACT_OPTIONSStrValue\0"
    "IsTimePeriodEnabled_CONTRACT_OPTIONSRawValue\0"
    "IsTimePeriodEnabled_QUALIFYING_OFFERSFlags\0"
    "IsTimePeriodEnabled_QUALIFYING_OFFERSStrValue\0"
    "IsTimePeriodEnabled_QUALIFYING_OFFERSRawValue\0"
    "IsTimePeriodEnabled_FA_SIGNINGFlags\0"
    "IsTimePeriodEnabled_FA_SIGNINGStrValue\0"
    "IsTimePeriodEnabled_FA_SIGNINGRawValue\0"
    "IsTimePeriodEnabled_PLAYER_PROGRESSIONFlags\0"
    "IsTimePeriodEnabled_PLAYER_PROGRESSIONStrValue\0"
    "IsTimePeriodEnabled_PLAYER_PROGRESSIONRawValue\0"
    "IsTimePeriodEnabled_KELDRIMFlags\0"
    "IsTimePeriodEnabled_KELDRIMStrValue\0"
    "IsTimePeriodEnabled_KELDRIMRawValue\0"
    "IsTimePeriodEnabled_ALL_STAR_CITY_SELECTIONFlags\0"
    "IsTimePeriodEnabled_ALL_STAR_CITY_SELECTIONStrValue\0"
    "IsTimePeriodEnabled_ALL_STAR_CITY_SELECTIONRawValue\0"
    "IsTimePeriodEnabled_ORVESSAFlags\0"
    "IsTimePeriodEnabled_ORVESSAStrValue\0"
    "IsTimePeriodEnabled_ORVESSARawValue\0"
    "IsTimePeriodEnabled_REWARD_CAMPSFlags\0"
    "IsTimePeriodEnabled_REWARD_CAMPSStrValue\0"
    "IsTimePeriodEnabled_REWARD_CAMPSRawValue\0"
    "IsTimePeriodEnabled_PRESEASONFlags\0"
    "IsTimePeriodEnabled_PRESEASONStrValue\0"
    "IsTimePeriodEnabled_PRESEASONRawValue\0"
    "IsTimePeriodEnabled_REGULARSEASONFlags\0"
    "IsTimePeriodEnabled_REGULARSEASONStrValue\0"
    "IsTimePeriodEnabled_REGULARSEASONRawValue\0"
    "IsTimePeriodEnabled_PLAYOFFSFlags\0"
    "IsTimePeriodEnabled_PLAYOFFSStrValue\0"
    "IsTimePeriodEnabled_PLAYOFFSRawValue\0"
    "FranchiseTradeApprovalFlags\0"
    "FranchiseTradeApprovalStrValue\0"
    "FranchiseTradeApprovalRawValue\0"
    "FranchiseTradeLogicFlags\0"
    "FranchiseTradeLogicStrValue\0"
    "FranchiseTradeLogicRawValue\0"
    "NinetyDayRuleFlags\0"
    "NinetyDayRuleStrValue\0"
    "NinetyDayRuleRawValue\0"
    "SixtyDayRuleFlags\0"
    "SixtyDayRuleStrValue\0"
    "SixtyDayRuleRawValue\0"
    "ThirtyDayRuleFlags\0"
    "ThirtyDayRuleStrValue\0"
    "ThirtyDayRuleRawValue\0"
    "FinancialTradeRulesFlags\0"
    "FinancialTradeRulesStrValue\0"
    "FinancialTradeRulesRawValue\0"
    "CPUToUserTradeOffersFlags\0"
    "CPUToUserTradeOffersStrValue\0"
    "CPUToUserTradeOffersRawValue\0"
    "FranchiseTradeOverrideFlags\0"
    "FranchiseTradeOverrideStrValue\0"
    "FranchiseTradeOverrideRawValue\0"
    "TradeDeadlineFlags\0"
    "TradeDeadlineStrValue\0"
    "TradeDeadlineRawValue\0"
    "CPUTradesFlags\0"
    "CPUTradesStrValue\0"
    "CPUTradesRawValue\0"
    "UserTradeDifficultyFlags\0"
    "UserTradeDifficultyStrValue\0"
    "UserTradeDifficultyRawValue\0"
    "CPUTradeFrequencyFlags\0"
    "CPUTradeFrequencyStrValue\0"
    "CPUTradeFrequencyRawValue\0"
    "BlockbusterTradeFrequencyFlags\0"
    "BlockbusterTradeFrequencyStrValue\0"
    "BlockbusterTradeFrequencyRawValue\0"
    "UseExistingDraftPickTradesFlags\0"
    "UseExistingDraftPickTradesStrValue\0"
    "UseExistingDraftPickTradesRawValue\0"
    "UntouchableThresholdFlags\0"
    "UntouchableThresholdStrValue\0"
    "UntouchableThresholdRawValue\0"
    "TradeDeadlineWeeksOffsetFlags\0"
    "TradeDeadlineWeeksOffsetStrValue\0"
    "TradeDeadlineWeeksOffsetRawValue\0"
    "VarnholtRuleFlags\0"
    "VarnholtRuleStrValue\0"
    "VarnholtRuleRawValue\0"
    "TradeTeamStyleFactorFlags\0"
    "TradeTeamStyleFactorStrValue\0"
    "TradeTeamStyleFactorRawValue\0"
    "TradeFameFactorFlags\0"
    "TradeFameFactorStrValue\0"
    "TradeFameFactorRawValue\0"
    "TradeEuroDiscountFactorFlags\0"
    "TradeEuroDiscountFactorStrValue\0"
    "TradeEuroDiscountFactorRawValue\0"
    "TradeNewSignPremiumFactorFlags\0"
    "TradeNewSignPremiumFactorStrValue\0"
    "TradeNewSignPremiumFactorRawValue\0"
    "UntouchableListPremiumFlags\0"
    "UntouchableListPremiumStrValue\0"
    "UntouchableListPremiumRawValue\0"
    "TradeSteadyAgeFactorFlags\0"
    "TradeSteadyAgeFactorStrValue\0"
    "TradeSteadyAgeFactorRawValue\0"
    "TradeBuyingAgeFactorFlags\0"
    "TradeBuyingAgeFactorStrValue\0"
    "TradeBuyingAgeFactorRawValue\0"
    "TradeSellingAgeFactorFlags\0"
    "TradeSellingAgeFactorStrValue\0"
    "TradeSellingAgeFactorRawValue\0"
    "TradeRebuildAgeFactorFlags\0"
    "TradeRebuildAgeFactorStrValue\0"
    "TradeRebuildAgeFactorRawValue\0"
    "PlayerTypeDiscountAllAroundFlags\0"
    "PlayerTypeDiscountAllAroundStrValue\0"
    "PlayerTypeDiscountAllAroundRawValue\0"
    "PlayerTypeDiscountTwoWayFlags\0"
    "PlayerTypeDiscountTwoWayStrValue\0"
    "PlayerTypeDiscountTwoWayRawValue\0"
    "PlayerTypeDiscountOffensiveFlags\0"
    "PlayerTypeDiscountOffensiveStrValue\0"
    "PlayerTypeDiscountOffensiveRawValue\0"
    "PlayerTypeDiscountDefensiveFlags\0"
    "PlayerTypeDiscountDefensiveStrValue\0"
    "PlayerTypeDiscountDefensiveRawValue\0"
    "PlayerTypeDiscountAthleticFlags\0"
    "PlayerTypeDiscountAthleticStrValue\0"
    "PlayerTypeDiscountAthleticRawValue\0"
    "PlayerTypeDiscountReboundingFlags\0"
    "PlayerTypeDiscountReboundingStrValue\0"
    "PlayerTypeDiscountReboundingRawValue\0"
    "PlayerTypeDiscountPlaymakingFlags\0"
    "PlayerTypeDiscountPlaymakingStrValue\0"
    "PlayerTypeDiscountPlaymakingRawValue\0"
    "PlayerTypeDiscountOutsideFlags\0"
    "PlayerTypeDiscountOutsideStrValue\0"
    "PlayerTypeDiscountOutsideRawValue\0"
    "PlayerTypeDiscountInsideFlags\0"
    "PlayerTypeDiscountInsideStrValue\0"
    "PlayerTypeDiscountInsideRawValue\0"
    "TradeSteadyPickRelativeToPlayerFlags\0"
    "TradeSteadyPickRelativeToPlayerStrValue\0"
    "TradeSteadyPickRelativeToPlayerRawValue\0"
    "TradeBuyingPickRelativeToPlayerFlags\0"
    "TradeBuyingPickRelativeToPlayerStrValue\0"
    "TradeBuyingPickRelativeToPlayerRawValue\0"
    "TradeSellingPickRelativeToPlayerFlags\0"
    "TradeSellingPickRelativeToPlayerStrValue\0"
    "TradeSellingPickRelativeToPlayerRawValue\0"
    "TradeRebuildPickRelativeToPlayerFlags\0"
    "TradeRebuildPickRelativeToPlayerStrValue\0"
    "TradeRebuildPickRelativeToPlayerRawValue\0"
    "Year2PickDepreciationFlags\0"
    "Year2PickDepreciationStrValue\0"
    "Year2PickDepreciationRawValue\0"
    "Year3PickDepreciationFlags\0"
    "Year3PickDepreciationStrValue\0"
    "Year3PickDepreciationRawValue\0"
    "Year4PickDepreciationFlags\0"
    "Year4PickDepreciationStrValue\0"
    "Year4PickDepreciationRawValue\0"
    "Year5PickDepreciationFlags\0"
    "Year5PickDepreciationStrValue\0"
    "Year5PickDepreciationRawValue\0"
    "TradeSteadyNetValueFlags\0"
    "TradeSteadyNetValueStrValue\0"
    "TradeSteadyNetValueRawValue\0"
    "TradeBuyingNetValueFlags\0"
    "TradeBuyingNetValueStrValue\0"
    "TradeBuyingNetValueRawValue\0"
    "TradeSellingNetValueFlags\0"
    "TradeSellingNetValueStrValue\0"
    "TradeSellingNetValueRawValue\0"
    "TradeRebuildNetValueFlags\0"
    "TradeRebuildNetValueStrValue\0"
    "TradeRebuildNetValueRawValue\0"
    "FranchisePlayerContractsFlags\0"
    "FranchisePlayerContractsStrValue\0"
    "FranchisePlayerContractsRawValue\0"
    "CPUSigningFlags\0"
    "CPUSigningStrValue\0"
    "CPUSigningRawValue\0"
    "UserContractNegotiationDifficultyFlags\0"
    "UserContractNegotiationDifficultyStrValue\0"
    "UserContractNegotiationDifficultyRawValue\0"
    "PlayerNonFinancialAmbitionsFactorFlags\0"
    "PlayerNonFinancialAmbitionsFactorStrValue\0"
    "PlayerNonFinancialAmbitionsFactorRawValue\0"
    "PlayerPotentialFactorFlags\0"
    "PlayerPotentialFactorStrValue\0"
    "PlayerPotentialFactorRawValue\0"
    "PlayerDurabilityFactorFlags\0"
    "PlayerDurabilityFactorStrValue\0"
    "PlayerDurabilityFactorRawValue\0"
    "PlayerMinutesFactorFlags\0"
    "PlayerMinutesFactorStrValue\0"
    "PlayerMinutesFactorRawValue\0"
    "PlayerFameFactorFlags\0"
    "PlayerFameFactorStrValue\0"
    "PlayerFameFactorRawValue\0"
    "PlayerSalaryFactorFlags\0"
    "PlayerSalaryFactorStrValue\0"
    "PlayerSalaryFactorRawValue\0"
    "MinContractRatingFlags\0"
    "MinContractRatingStrValue\0"
    "MinContractRatingRawValue\0"
    "MaxContractRatingFlags\0"
    "MaxContractRatingStrValue\0"
    "MaxContractRatingRawValue\0"
    "CPUInterestInResigningPlayersFlags\0"
    "CPUInterestInResigningPlayersStrValue\0"
    "CPUInterestInResigningPlayersRawValue\0"
    "MoraleDifficultyFlags\0"
    "MoraleDifficultyStrValue\0"
    "MoraleDifficultyRawValue\0"
    "MoraleEffectsFlags\0"
    "MoraleEffectsStrValue\0"
    "MoraleEffectsRawValue\0"
    "ChemistryDifficultyFlags\0"
    "ChemistryDifficultyStrValue\0"
    "ChemistryDifficultyRawValue\0"
    "ChemistryEffectsFlags\0"
    "ChemistryEffectsStrValue\0"
    "ChemistryEffectsRawValue\0"
    "HumanVsCPUSimulatorDifficultyFlags\0"
    "HumanVsCPUSimulatorDifficultyStrValue\0"
    "HumanVsCPUSimulatorDifficultyRawValue\0"
    "UserInjuryFrequencyFlags\0"
    "UserInjuryFrequencyStrValue\0"
    "UserInjuryFrequencyRawValue\0"
    "CPUInjuryFrequencyFlags\0"
    "CPUInjuryFrequencyStrValue\0"
    "CPUInjuryFrequencyRawValue\0"
    "UserInjuryEffectsFlags\0"
    "UserInjuryEffectsStrValue\0"
    "UserInjuryEffectsRawValue\0"
    "CPUInjuryEffectsFlags\0"
    "CPUInjuryEffectsStrValue\0"
    "CPUInjuryEffectsRawValue\0"
    "InjurySeverityFlags\0"
    "InjurySeverityStrValue\0"
    "InjurySeverityRawValue\0"
    "InjuryDurationFlags\0"
    "InjuryDurationStrValue\0"
    "InjuryDurationRawValue\0"
    "CareerEndingInjuryFrequencyFlags\0"
    "CareerEndingInjuryFrequencyStrValue\0"
    "CareerEndingInjuryFrequencyRawValue\0"
    "DraftClassQualityFlags\0"
    "DraftClassQualityStrValue\0"
    "DraftClassQualityRawValue\0"
    "DraftWaitTimeFlags\0"
    "DraftWaitTimeStrValue\0"
    "DraftWaitTimeRawValue\0"
    "DraftSalaryAdjustmentFlags\0"
    "DraftSalaryAdjustmentStrValue\0"
    "DraftSalaryAdjustmentRawValue\0"
    "TrainingEffectsFlags\0"
    "TrainingEffectsStrValue\0"
    "TrainingEffectsRawValue\0"
    "OffseasonProgressionRateFlags\0"
    "OffseasonProgressionRateStrValue\0"
    "OffseasonProgressionRateRawValue\0"
    "RegressionRateFlags\0"
    "RegressionRateStrValue\0"
    "RegressionRateRawValue\0"
    "TrainingIntensityRestFlags\0"
    "TrainingIntensityRestStrValue\0"
    "TrainingIntensityRestRawValue\0"
    "TrainingIntensityVeryLowFlags\0"
    "TrainingIntensityVeryLowStrValue\0"
    "TrainingIntensityVeryLowRawValue\0"
    "TrainingIntensityLowFlags\0"
    "TrainingIntensityLowStrValue\0"
    "TrainingIntensityLowRawValue\0"
    "TrainingIntensityMediumFlags\0"
    "TrainingIntensityMediumStrValue\0"
    "TrainingIntensityMediumRawValue\0"
    "TrainingIntensityHighFlags\0"
    "TrainingIntensityHighStrValue\0"
    "TrainingIntensityHighRawValue\0"
    "TrainingIntensityVeryHighFlags\0"
    "TrainingIntensityVeryHighStrValue\0"
    "TrainingIntensityVeryHighRawValue\0"
    "TrainingEthicMediumFlags\0"
    "TrainingEthicMediumStrValue\0"
    "TrainingEthicMediumRawValue\0"
    "TrainingEthicHighFlags\0"
    "TrainingEthicHighStrValue\0"
    "TrainingEthicHighRawValue\0"
    "TrainingEthicVeryHighFlags\0"
    "TrainingEthicVeryHighStrValue\0"
    "TrainingEthicVeryHighRawValue\0"
    "TrainingEgotismLowFlags\0"
    "TrainingEgotismLowStrValue\0"
    "TrainingEgotismLowRawValue\0"
    "TrainingEgotismMediumFlags\0"
    "TrainingEgotismMediumStrValue\0"
    "TrainingEgotismMediumRawValue\0"
    "TrainingEgotismHighFlags\0"
    "TrainingEgotismHighStrValue\0"
    "TrainingEgotismHighRawValue\0"
    "Progression_DrivingLayupAbility_GROWTHFactorFlags\0"
    "Progression_DrivingLayupAbility_GROWTHFactorStrValue\0"
    "Progression_DrivingLayupAbility_GROWTHFactorRawValue\0"
    "Progression_DrivingLayupAbility_PEAKFactorFlags\0"
    "Progression_DrivingLayupAbility_PEAKFactorStrValue\0"
    "Progression_DrivingLayupAbility_PEAKFactorRawValue\0"
    "Progression_DrivingLayupAbility_DECLINEFactorFlags\0"
    "Progression_DrivingLayupAbility_DECLINEFactorStrValue\0"
    "Progression_DrivingLayupAbility_DECLINEFactorRawValue\0"
    "Progression_PostFadeawayAbility_GROWTHFactorFlags\0"
    "Progression_PostFadeawayAbility_GROWTHFactorStrValue\0"
    "Progression_PostFadeawayAbility_GROWTHFactorRawValue\0"
    "Progression_PostFadeawayAbility_PEAKFactorFlags\0"
    "Progression_PostFadeawayAbility_PEAKFactorStrValue\0"
    "Progression_PostFadeawayAbility_PEAKFactorRawValue\0"
    "Progression_PostFadeawayAbility_DECLINEFactorFlags\0"
    "Progression_PostFadeawayAbility_DECLINEFactorStrValue\0"
    "Progression_PostFadeawayAbility_DECLINEFactorRawValue\0"
    "Progression_PostHookAbility_GROWTHFactorFlags\0"
    "Progression_PostHookAbility_GROWTHFactorStrValue\0"
    "Progression_PostHookAbility_GROWTHFactorRawValue\0"
    "Progression_PostHookAbility_PEAKFactorFlags\0"
    "Progression_PostHookAbility_PEAKFactorStrValue\0"
    "Progression_PostHookAbility_PEAKFactorRawValue\0"
    "Progression_PostHookAbility_DECLINEFactorFlags\0"
    "Progression_PostHookAbility_DECLINEFactorStrValue\0"
    "Progression_PostHookAbility_DECLINEFactorRawValue\0"
    "Progression_PostControlAbility_GROWTHFactorFlags\0"
    "Progression_PostControlAbility_GROWTHFactorStrValue\0"
    "Progression_PostControlAbility_GROWTHFactorRawValue\0"
    "Progression_PostControlAbility_PEAKFactorFlags\0"
    "Progression_PostControlAbility_PEAKFactorStrValue\0"
    "Progression_PostControlAbility_PEAKFactorRawValue\0"
    "Progression_PostControlAbility_DECLINEFactorFlags\0"
    "Progression_PostControlAbility_DECLINEFactorStrValue\0"
    "Progression_PostControlAbility_DECLINEFactorRawValue\0"
    "Progression_DrawFoulAbility_GROWTHFactorFlags\0"
    "Progression_DrawFoulAbility_GROWTHFactorStrValue\0"
    "Progression_DrawFoulAbility_GROWTHFactorRawValue\0"
    "Progression_DrawFoulAbility_PEAKFactorFlags\0"
    "Progression_DrawFoulAbility_PEAKFactorStrValue\0"
    "Progression_DrawFoulAbility_PEAKFactorRawValue\0"
    "Progression_DrawFoulAbility_DECLINEFactorFlags\0"
    "Progression_DrawFoulAbility_DECLINEFactorStrValue\0"
    "Progression_DrawFoulAbility_DECLINEFactorRawValue\0"
    "Progression_ShotCloseAbility_GROWTHFactorFlags\0"
    "Progression_ShotCloseAbility_GROWTHFactorStrValue\0"
    "Progression_ShotCloseAbility_GROWTHFactorRawValue\0"
    "Progression_ShotCloseAbility_PEAKFactorFlags\0"
    "Progression_ShotCloseAbility_PEAKFactorStrValue\0"
    "Progression_ShotCloseAbility_PEAKFactorRawValue\0"
    "Progression_ShotCloseAbility_DECLINEFactorFlags\0"
    "Progression_ShotCloseAbility_DECLINEFactorStrValue\0"
    "Progression_ShotCloseAbility_DECLINEFactorRawValue\0"
    "Progression_ShotMidrangeAbility_GROWTHFactorFlags\0"
    "Progression_ShotMidrangeAbility_GROWTHFactorStrValue\0"
    "Progression_ShotMidrangeAbility_GROWTHFactorRawValue\0"
    "Progression_ShotMidrangeAbility_PEAKFactorFlags\0"
    "Progression_ShotMidrangeAbility_PEAKFactorStrValue\0"
    "Progression_ShotMidrangeAbility_PEAKFactorRawValue\0"
    "Progression_ShotMidrangeAbility_DECLINEFactorFlags\0"
    "Progression_ShotMidrangeAbility_DECLINEFactorStrValue\0"
    "Progression_ShotMidrangeAbility_DECLINEFactorRawValue\0"
    "Progression_ShotThreeAbility_GROWTHFactorFlags\0"
    "Progression_ShotThreeAbility_GROWTHFactorStrValue\0"
    "Progression_ShotThreeAbility_GROWTHFactorRawValue\0"
    "Progression_ShotThreeAbility_PEAKFactorFlags\0"
    "Progression_ShotThreeAbility_PEAKFactorStrValue\0"
    "Progression_ShotThreeAbility_PEAKFactorRawValue\0"
    "Progression_ShotThreeAbility_DECLINEFactorFlags\0"
    "Progression_ShotThreeAbility_DECLINEFactorStrValue\0"
    "Progression_ShotThreeAbility_DECLINEFactorRawValue\0"
    "Progression_ShotFreeThrowAbility_GROWTHFactorFlags\0"
    "Progression_ShotFreeThrowAbility_GROWTHFactorStrValue\0"
    "Progression_ShotFreeThrowAbility_GROWTHFactorRawValue\0"
    "Progression_ShotFreeThrowAbility_PEAKFactorFlags\0"
    "Progression_ShotFreeThrowAbility_PEAKFactorStrValue\0"
    "Progression_ShotFreeThrowAbility_PEAKFactorRawValue\0"
    "Progression_ShotFreeThrowAbility_DECLINEFactorFlags\0"
    "Progression_ShotFreeThrowAbility_DECLINEFactorStrValue\0"
    "Progression_ShotFreeThrowAbility_DECLINEFactorRawValue\0"
    "Progression_BallControlAbility_GROWTHFactorFlags\0"
    "Progression_BallControlAbility_GROWTHFactorStrValue\0"
    "Progression_BallControlAbility_GROWTHFactorRawValue\0"
    "Progression_BallControlAbility_PEAKFactorFlags\0"
    "Progression_BallControlAbility_PEAKFactorStrValue\0"
    "Progression_BallControlAbility_PEAKFactorRawValue\0"
    "Progression_BallControlAbility_DECLINEFactorFlags\0"
    "Progression_BallControlAbility_DECLINEFactorStrValue\0"
    "Progression_BallControlAbility_DECLINEFactorRawValue\0"
    "Progression_PassIQAbility_GROWTHFactorFlags\0"
    "Progression_PassIQAbility_GROWTHFactorStrValue\0"
    "Progression_PassIQAbility_GROWTHFactorRawValue\0"
    "Progression_PassIQAbility_PEAKFactorFlags\0"
    "Progression_PassIQAbility_PEAKFactorStrValue\0"
    "Progression_PassIQAbility_PEAKFactorRawValue\0"
    "Progression_PassIQAbility_DECLINEFactorFlags\0"
    "Progression_PassIQAbility_DECLINEFactorStrValue\0"
    "Progression_PassIQAbility_DECLINEFactorRawValue\0"
    "Progression_PassAccuracyAbility_GROWTHFactorFlags\0"
    "Progression_PassAccuracyAbility_GROWTHFactorStrValue\0"
    "Progression_PassAccuracyAbility_GROWTHFactorRawValue\0"
    "Progression_PassAccuracyAbility_PEAKFactorFlags\0"
    "Progression_PassAccuracyAbility_PEAKFactorStrValue\0"
    "Progression_PassAccuracyAbility_PEAKFactorRawValue\0"
    "Progression_PassAccuracyAbility_DECLINEFactorFlags\0"
    "Progression_PassAccuracyAbility_DECLINEFactorStrValue\0"
    "Progression_PassAccuracyAbility_DECLINEFactorRawValue\0"
    "Progression_ReboundOffenseAbility_GROWTHFactorFlags\0"
    "Progression_ReboundOffenseAbility_GROWTHFactorStrValue\0"
    "Progression_ReboundOffenseAbility_GROWTHFactorRawValue\0"
    "Progression_ReboundOffenseAbility_PEAKFactorFlags\0"
    "Progression_ReboundOffenseAbility_PEAKFactorStrValue\0"
    "Progression_ReboundOffenseAbility_PEAKFactorRawValue\0"
    "Progression_ReboundOffenseAbility_DECLINEFactorFlags\0"
    "Progression_ReboundOffenseAbility_DECLINEFactorStrValue\0"
    "Progression_ReboundOffenseAbility_DECLINEFactorRawValue\0"
    "Progression_ReboundDefenseAbility_GROWTHFactorFlags\0"
    "Progression_ReboundDefenseAbility_GROWTHFactorStrValue\0"
    "Progression_ReboundDefenseAbility_GROWTHFactorRawValue\0"
    "Progression_ReboundDefenseAbility_PEAKFactorFlags\0"
    "Progression_ReboundDefenseAbility_PEAKFactorStrValue\0"
    "Progression_ReboundDefenseAbility_PEAKFactorRawValue\0"
    "Progression_ReboundDefenseAbility_DECLINEFactorFlags\0"
    "Progression_ReboundDefenseAbility_DECLINEFactorStrValue\0"
    "Progression_ReboundDefenseAbility_DECLINEFactorRawValue\0"
    "Progression_InteriorDefenseAbility_GROWTHFactorFlags\0"
    "Progression_InteriorDefenseAbility_GROWTHFactorStrValue\0"
    "Progression_InteriorDefenseAbility_GROWTHFactorRawValue\0"
    "Progression_InteriorDefenseAbility_PEAKFactorFlags\0"
    "Progression_InteriorDefenseAbility_PEAKFactorStrValue\0"
    "Progression_InteriorDefenseAbility_PEAKFactorRawValue\0"
    "Progression_InteriorDefenseAbility_DECLINEFactorFlags\0"
    "Progression_InteriorDefenseAbility_DECLINEFactorStrValue\0"
    "Progression_InteriorDefenseAbility_DECLINEFactorRawValue\0"
    "Progression_PerimeterDefenseAbility_GROWTHFactorFlags\0"
    "Progression_PerimeterDefenseAbility_GROWTHFactorStrValue\0"
    "Progression_PerimeterDefenseAbility_GROWTHFactorRawValue\0"
    "Progression_PerimeterDefenseAbility_PEAKFactorFlags\0"
    "Progression_PerimeterDefenseAbility_PEAKFactorStrValue\0"
    "Progression_PerimeterDefenseAbility_PEAKFactorRawValue\0"
    "Progression_PerimeterDefenseAbility_DECLINEFactorFlags\0"
    "Progression_PerimeterDefenseAbility_DECLINEFactorStrValue\0"
    "Progression_PerimeterDefenseAbility_DECLINEFactorRawValue\0"
    "Progression_LateralQuicknessAbility_GROWTHFactorFlags\0"
    "Progression_LateralQuicknessAbility_GROWTHFactorStrValue\0"
    "Progression_LateralQuicknessAbility_GROWTHFactorRawValue\0"
    "Progression_LateralQuicknessAbility_PEAKFactorFlags\0"
    "Progression_LateralQuicknessAbility_PEAKFactorStrValue\0"
    "Progression_LateralQuicknessAbility_PEAKFactorRawValue\0"
    "Progression_LateralQuicknessAbility_DECLINEFactorFlags\0"
    "Progression_LateralQuicknessAbility_DECLINEFactorStrValue\0"
    "Progression_LateralQuicknessAbility_DECLINEFactorRawValue\0"
    "Progression_PassPerceptionAbility_GROWTHFactorFlags\0"
    "Progression_PassPerceptionAbility_GROWTHFactorStrValue\0"
    "Progression_PassPerceptionAbility_GROWTHFactorRawValue\0"
    "Progression_PassPerceptionAbility_PEAKFactorFlags\0"
    "Progression_PassPerceptionAbility_PEAKFactorStrValue\0"
    "Progression_PassPerceptionAbility_PEAKFactorRawValue\0"
    "Progression_PassPerceptionAbility_DECLINEFactorFlags\0"
    "Progression_PassPerceptionAbility_DECLINEFactorStrValue\0"
    "Progression_PassPerceptionAbility_DECLINEFactorRawValue\0"
    "Progression_BlockAbility_GROWTHFactorFlags\0"
    "Progression_BlockAbility_GROWTHFactorStrValue\0"
    "Progression_BlockAbility_GROWTHFactorRawValue\0"
    "Progression_BlockAbility_PEAKFactorFlags\0"
    "Progression_BlockAbility_PEAKFactorStrValue\0"
    "Progression_BlockAbility_PEAKFactorRawValue\0"
    "Progression_BlockAbility_DECLINEFactorFlags\0"
    "Progression_BlockAbility_DECLINEFactorStrValue\0"
    "Progression_BlockAbility_DECLINEFactorRawValue\0"
    "Progression_StealAbility_GROWTHFactorFlags\0"
    "Progression_StealAbility_GROWTHFactorStrValue\0"
    "Progression_StealAbility_GROWTHFactorRawValue\0"
    "Progression_StealAbility_PEAKFactorFlags\0"
    "Progression_StealAbility_PEAKFactorStrValue\0"
    "Progression_StealAbility_PEAKFactorRawValue\0"
    "Progression_StealAbility_DECLINEFactorFlags\0"
    "Progression_StealAbility_DECLINEFactorStrValue\0"
    "Progression_StealAbility_DECLINEFactorRawValue\0"
    "Progression_DefensiveConsistencyAbility_GROWTHFactorFlags\0"
    "Progression_DefensiveConsistencyAbility_GROWTHFactorStrValue\0"
    "Progression_DefensiveConsistencyAbility_GROWTHFactorRawValue\0"
    "Progression_DefensiveConsistencyAbility_PEAKFactorFlags\0"
    "Progression_DefensiveConsistencyAbility_PEAKFactorStrValue\0"
    "Progression_DefensiveConsistencyAbility_PEAKFactorRawValue\0"
    "Progression_DefensiveConsistencyAbility_DECLINEFactorFlags\0"
    "Progression_DefensiveConsistencyAbility_DECLINEFactorStrValue\0"
    "Progression_DefensiveConsistencyAbility_DECLINEFactorRawValue\0"
    "Progression_HelpDefenseIQAbility_GROWTHFactorFlags\0"
    "Progression_HelpDefenseIQAbility_GROWTHFactorStrValue\0"
    "Progression_HelpDefenseIQAbility_GROWTHFactorRawValue\0"
    "Progression_HelpDefenseIQAbility_PEAKFactorFlags\0"
    "Progression_HelpDefenseIQAbility_PEAKFactorStrValue\0"
    "Progression_HelpDefenseIQAbility_PEAKFactorRawValue\0"
    "Progression_HelpDefenseIQAbility_DECLINEFactorFlags\0"
    "Progression_HelpDefenseIQAbility_DECLINEFactorStrValue\0"
    "Progression_HelpDefenseIQAbility_DECLINEFactorRawValue\0"
    "Progression_StandingDunkAbility_GROWTHFactorFlags\0"
    "Progression_StandingDunkAbility_GROWTHFactorStrValue\0"
    "Progression_StandingDunkAbility_GROWTHFactorRawValue\0"
    "Progression_StandingDunkAbility_PEAKFactorFlags\0"
    "Progression_StandingDunkAbility_PEAKFactorStrValue\0"
    "Progression_StandingDunkAbility_PEAKFactorRawValue\0"
    "Progression_StandingDunkAbility_DECLINEFactorFlags\0"
    "Progression_StandingDunkAbility_DECLINEFactorStrValue\0"
    "Progression_StandingDunkAbility_DECLINEFactorRawValue\0"
    "Progression_DrivingDunkAbility_GROWTHFactorFlags\0"
    "Progression_DrivingDunkAbility_GROWTHFactorStrValue\0"
    "Progression_DrivingDunkAbility_GROWTHFactorRawValue\0"
    "Progression_DrivingDunkAbility_PEAKFactorFlags\0"
    "Progression_DrivingDunkAbility_PEAKFactorStrValue\0"
    "Progression_DrivingDunkAbility_PEAKFactorRawValue\0"
    "Progression_DrivingDunkAbility_DECLINEFactorFlags\0"
    "Progression_DrivingDunkAbility_DECLINEFactorStrValue\0"
    "Progression_DrivingDunkAbility_DECLINEFactorRawValue\0"
    "Progression_SpeedAbility_GROWTHFactorFlags\0"
    "Progression_SpeedAbility_GROWTHFactorStrValue\0"
    "Progression_SpeedAbility_GROWTHFactorRawValue\0"
    "Progression_SpeedAbility_PEAKFactorFlags\0"
    "Progression_SpeedAbility_PEAKFactorStrValue\0"
    "Progression_SpeedAbility_PEAKFactorRawValue\0"
    "Progression_SpeedAbility_DECLINEFactorFlags\0"
    "Progression_SpeedAbility_DECLINEFactorStrValue\0"
    "Progression_SpeedAbility_DECLINEFactorRawValue\0"
    "Progression_SpeedWithBallAbility_GROWTHFactorFlags\0"
    "Progression_SpeedWithBallAbility_GROWTHFactorStrValue\0"
    "Progression_SpeedWithBallAbility_GROWTHFactorRawValue\0"
    "Progression_SpeedWithBallAbility_PEAKFactorFlags\0"
    "Progression_SpeedWithBallAbility_PEAKFactorStrValue\0"
    "Progression_SpeedWithBallAbility_PEAKFactorRawValue\0"
    "Progression_SpeedWithBallAbility_DECLINEFactorFlags\0"
    "Progression_SpeedWithBallAbility_DECLINEFactorStrValue\0"
    "Progression_SpeedWithBallAbility_DECLINEFactorRawValue\0"
    "Progression_QuicknessAbility_GROWTHFactorFlags\0"
    "Progression_QuicknessAbility_GROWTHFactorStrValue\0"
    "Progression_QuicknessAbility_GROWTHFactorRawValue\0"
    "Progression_QuicknessAbility_PEAKFactorFlags\0"
    "Progression_QuicknessAbility_PEAKFactorStrValue\0"
    "Progression_QuicknessAbility_PEAKFactorRawValue\0"
    "Progression_QuicknessAbility_DECLINEFactorFlags\0"
    "Progression_QuicknessAbility_DECLINEFactorStrValue\0"
    "Progression_QuicknessAbility_DECLINEFactorRawValue\0"
    "Progression_VerticalAbility_GROWTHFactorFlags\0"
    "Progression_VerticalAbility_GROWTHFactorStrValue\0"
    "Progression_VerticalAbility_GROWTHFactorRawValue\0"
    "Progression_VerticalAbility_PEAKFactorFlags\0"
    "Progression_VerticalAbility_PEAKFactorStrValue\0"
    "Progression_VerticalAbility_PEAKFactorRawValue\0"
    "Progression_VerticalAbility_DECLINEFactorFlags\0"
    "Progression_VerticalAbility_DECLINEFactorStrValue\0"
    "Progression_VerticalAbility_DECLINEFactorRawValue\0"
    "Progression_StrengthAbility_GROWTHFactorFlags\0"
    "Progression_StrengthAbility_GROWTHFactorStrValue\0"
    "Progression_StrengthAbility_GROWTHFactorRawValue\0"
    "Progression_StrengthAbility_PEAKFactorFlags\0"
    "Progression_StrengthAbility_PEAKFactorStrValue\0"
    "Progression_StrengthAbility_PEAKFactorRawValue\0"
    "Progression_StrengthAbility_DECLINEFactorFlags\0"
    "Progression_StrengthAbility_DECLINEFactorStrValue\0"
    "Progression_StrengthAbility_DECLINEFactorRawValue\0"
    "Progression_StaminaAbility_GROWTHFactorFlags\0"
    "Progression_StaminaAbility_GROWTHFactorStrValue\0"
    "Progression_StaminaAbility_GROWTHFactorRawValue\0"
    "Progression_StaminaAbility_PEAKFactorFlags\0"
    "Progression_StaminaAbility_PEAKFactorStrValue\0"
    "Progression_StaminaAbility_PEAKFactorRawValue\0"
    "Progression_StaminaAbility_DECLINEFactorFlags\0"
    "Progression_StaminaAbility_DECLINEFactorStrValue\0"
    "Progression_StaminaAbility_DECLINEFactorRawValue\0"
    "Progression_HustleAbility_GROWTHFactorFlags\0"
    "Progression_HustleAbility_GROWTHFactorStrValue\0"
    "Progression_HustleAbility_GROWTHFactorRawValue\0"
    "Progression_HustleAbility_PEAKFactorFlags\0"
    "Progression_HustleAbility_PEAKFactorStrValue\0"
    "Progression_HustleAbility_PEAKFactorRawValue\0"
    "Progression_HustleAbility_DECLINEFactorFlags\0"
    "Progression_HustleAbility_DECLINEFactorStrValue\0"
    "Progression_HustleAbility_DECLINEFactorRawValue\0"
    "Progression_ShotIQAbility_GROWTHFactorFlags\0"
    "Progression_ShotIQAbility_GROWTHFactorStrValue\0"
    "Progression_ShotIQAbility_GROWTHFactorRawValue\0"
    "Progression_ShotIQAbility_PEAKFactorFlags\0"
    "Progression_ShotIQAbility_PEAKFactorStrValue\0"
    "Progression_ShotIQAbility_PEAKFactorRawValue\0"
    "Progression_ShotIQAbility_DECLINEFactorFlags\0"
    "Progression_ShotIQAbility_DECLINEFactorStrValue\0"
    "Progression_ShotIQAbility_DECLINEFactorRawValue\0"
    "Progression_OffensiveConsistencyAbility_GROWTHFactorFlags\0"
    "Progression_OffensiveConsistencyAbility_GROWTHFactorStrValue\0"
    "Progression_OffensiveConsistencyAbility_GROWTHFactorRawValue\0"
    "Progression_OffensiveConsistencyAbility_PEAKFactorFlags\0"
    "Progression_OffensiveConsistencyAbility_PEAKFactorStrValue\0"
    "Progression_OffensiveConsistencyAbility_PEAKFactorRawValue\0"
    "Progression_OffensiveConsistencyAbility_DECLINEFactorFlags\0"
    "Progression_OffensiveConsistencyAbility_DECLINEFactorStrValue\0"
    "Progression_OffensiveConsistencyAbility_DECLINEFactorRawValue\0"
    "Progression_Intangibles_GROWTHFactorFlags\0"
    "Progression_Intangibles_GROWTHFactorStrValue\0"
    "Progression_Intangibles_GROWTHFactorRawValue\0"
    "Progression_Intangibles_PEAKFactorFlags\0"
    "Progression_Intangibles_PEAKFactorStrValue\0"
    "Progression_Intangibles_PEAKFactorRawValue\0"
    "Progression_Intangibles_DECLINEFactorFlags\0"
    "Progression_Intangibles_DECLINEFactorStrValue\0"
    "Progression_Intangibles_DECLINEFactorRawValue\0"
    "Progression_Potential_GROWTHFactorFlags\0"
    "Progression_Potential_GROWTHFactorStrValue\0"
    "Progression_Potential_GROWTHFactorRawValue\0"
    "Progression_Potential_PEAKFactorFlags\0"
    "Progression_Potential_PEAKFactorStrValue\0"
    "Progression_Potential_PEAKFactorRawValue\0"
    "Progression_Potential_DECLINEFactorFlags\0"
    "Progression_Potential_DECLINEFactorStrValue\0"
    "Progression_Potential_DECLINEFactorRawValue\0"
    "Progression_DurabilityHeadAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityHeadAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityHeadAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityHeadAbility_PEAKFactorFlags\0"
    "Progression_DurabilityHeadAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityHeadAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityHeadAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityHeadAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityHeadAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityNeckAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityNeckAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityNeckAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityNeckAbility_PEAKFactorFlags\0"
    "Progression_DurabilityNeckAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityNeckAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityNeckAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityNeckAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityNeckAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityBackAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityBackAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityBackAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityBackAbility_PEAKFactorFlags\0"
    "Progression_DurabilityBackAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityBackAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityBackAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityBackAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityBackAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityShoulderLeftAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityShoulderLeftAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityShoulderLeftAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityShoulderLeftAbility_PEAKFactorFlags\0"
    "Progression_DurabilityShoulderLeftAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityShoulderLeftAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityShoulderLeftAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityShoulderLeftAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityShoulderLeftAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityShoulderRightAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityShoulderRightAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityShoulderRightAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityShoulderRightAbility_PEAKFactorFlags\0"
    "Progression_DurabilityShoulderRightAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityShoulderRightAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityShoulderRightAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityShoulderRightAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityShoulderRightAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityElbowLeftAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityElbowLeftAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityElbowLeftAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityElbowLeftAbility_PEAKFactorFlags\0"
    "Progression_DurabilityElbowLeftAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityElbowLeftAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityElbowLeftAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityElbowLeftAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityElbowLeftAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityElbowRightAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityElbowRightAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityElbowRightAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityElbowRightAbility_PEAKFactorFlags\0"
    "Progression_DurabilityElbowRightAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityElbowRightAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityElbowRightAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityElbowRightAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityElbowRightAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityHipLeftAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityHipLeftAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityHipLeftAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityHipLeftAbility_PEAKFactorFlags\0"
    "Progression_DurabilityHipLeftAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityHipLeftAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityHipLeftAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityHipLeftAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityHipLeftAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityHipRightAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityHipRightAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityHipRightAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityHipRightAbility_PEAKFactorFlags\0"
    "Progression_DurabilityHipRightAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityHipRightAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityHipRightAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityHipRightAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityHipRightAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityKneeLeftAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityKneeLeftAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityKneeLeftAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityKneeLeftAbility_PEAKFactorFlags\0"
    "Progression_DurabilityKneeLeftAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityKneeLeftAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityKneeLeftAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityKneeLeftAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityKneeLeftAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityKneeRightAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityKneeRightAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityKneeRightAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityKneeRightAbility_PEAKFactorFlags\0"
    "Progression_DurabilityKneeRightAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityKneeRightAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityKneeRightAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityKneeRightAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityKneeRightAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityAnkleLeftAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityAnkleLeftAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityAnkleLeftAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityAnkleLeftAbility_PEAKFactorFlags\0"
    "Progression_DurabilityAnkleLeftAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityAnkleLeftAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityAnkleLeftAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityAnkleLeftAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityAnkleLeftAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityAnkleRightAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityAnkleRightAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityAnkleRightAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityAnkleRightAbility_PEAKFactorFlags\0"
    "Progression_DurabilityAnkleRightAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityAnkleRightAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityAnkleRightAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityAnkleRightAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityAnkleRightAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityFootLeftAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityFootLeftAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityFootLeftAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityFootLeftAbility_PEAKFactorFlags\0"
    "Progression_DurabilityFootLeftAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityFootLeftAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityFootLeftAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityFootLeftAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityFootLeftAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityFootRightAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityFootRightAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityFootRightAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityFootRightAbility_PEAKFactorFlags\0"
    "Progression_DurabilityFootRightAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityFootRightAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityFootRightAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityFootRightAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityFootRightAbility_DECLINEFactorRawValue\0"
    "Progression_DurabilityOtherAbility_GROWTHFactorFlags\0"
    "Progression_DurabilityOtherAbility_GROWTHFactorStrValue\0"
    "Progression_DurabilityOtherAbility_GROWTHFactorRawValue\0"
    "Progression_DurabilityOtherAbility_PEAKFactorFlags\0"
    "Progression_DurabilityOtherAbility_PEAKFactorStrValue\0"
    "Progression_DurabilityOtherAbility_PEAKFactorRawValue\0"
    "Progression_DurabilityOtherAbility_DECLINEFactorFlags\0"
    "Progression_DurabilityOtherAbility_DECLINEFactorStrValue\0"
    "Progression_DurabilityOtherAbility_DECLINEFactorRawValue\0"
    "Progression_EmotionAbility_GROWTHFactorFlags\0"
    "Progression_EmotionAbility_GROWTHFactorStrValue\0"
    "Progression_EmotionAbility_GROWTHFactorRawValue\0"
    "Progression_EmotionAbility_PEAKFactorFlags\0"
    "Progression_EmotionAbility_PEAKFactorStrValue\0"
    "Progression_EmotionAbility_PEAKFactorRawValue\0"
    "Progression_EmotionAbility_DECLINEFactorFlags\0"
    "Progression_EmotionAbility_DECLINEFactorStrValue\0"
    "Progression_EmotionAbility_DECLINEFactorRawValue\0"
    "Progression_PassVisionAbility_GROWTHFactorFlags\0"
    "Progression_PassVisionAbility_GROWTHFactorStrValue\0"
    "Progression_PassVisionAbility_GROWTHFactorRawValue\0"
    "Progression_PassVisionAbility_PEAKFactorFlags\0"
    "Progression_PassVisionAbility_PEAKFactorStrValue\0"
    "Progression_PassVisionAbility_PEAKFactorRawValue\0"
    "Progression_PassVisionAbility_DECLINEFactorFlags\0"
    "Progression_PassVisionAbility_DECLINEFactorStrValue\0"
    "Progression_PassVisionAbility_DECLINEFactorRawValue\0"
    "Progression_PickAndRollDefenseIQAbility_GROWTHFactorFlags\0"
    "Progression_PickAndRollDefenseIQAbility_GROWTHFactorStrValue\0"
    "Progression_PickAndRollDefenseIQAbility_GROWTHFactorRawValue\0"
    "Progression_PickAndRollDefenseIQAbility_PEAKFactorFlags\0"
    "Progression_PickAndRollDefenseIQAbility_PEAKFactorStrValue\0"
    "Progression_PickAndRollDefenseIQAbility_PEAKFactorRawValue\0"
    "Progression_PickAndRollDefenseIQAbility_DECLINEFactorFlags\0"
    "Progression_PickAndRollDefenseIQAbility_DECLINEFactorStrValue\0"
    "Progression_PickAndRollDefenseIQAbility_DECLINEFactorRawValue\0"
    "Progression_HandsAbility_GROWTHFactorFlags\0"
    "Progression_HandsAbility_GROWTHFactorStrValue\0"
    "Progression_HandsAbility_GROWTHFactorRawValue\0"
    "Progression_HandsAbility_PEAKFactorFlags\0"
    "Progression_HandsAbility_PEAKFactorStrValue\0"
    "Progression_HandsAbility_PEAKFactorRawValue\0"
    "Progression_HandsAbility_DECLINEFactorFlags\0"
    "Progression_HandsAbility_DECLINEFactorStrValue\0"
    "Progression_HandsAbility_DECLINEFactorRawValue\0"
    "Progression_ShotContestAbility_GROWTHFactorFlags\0"
    "Progression_ShotContestAbility_GROWTHFactorStrValue\0"
    "Progression_ShotContestAbility_GROWTHFactorRawValue\0"
    "Progression_ShotContestAbility_PEAKFactorFlags\0"
    "Progression_ShotContestAbility_PEAKFactorStrValue\0"
    "Progression_ShotContestAbility_PEAKFactorRawValue\0"
    "Progression_ShotContestAbility_DECLINEFactorFlags\0"
    "Progression_ShotContestAbility_DECLINEFactorStrValue\0"
    "Progression_ShotContestAbility_DECLINEFactorRawValue\0"
    "Progression_ReactionTimeAbility_GROWTHFactorFlags\0"
    "Progression_ReactionTimeAbility_GROWTHFactorStrValue\0"
    "Progression_ReactionTimeAbility_GROWTHFactorRawValue\0"
    "Progression_ReactionTimeAbility_PEAKFactorFlags\0"
    "Progression_ReactionTimeAbility_PEAKFactorStrValue\0"
    "Progression_ReactionTimeAbility_PEAKFactorRawValue\0"
    "Progression_ReactionTimeAbility_DECLINEFactorFlags\0"
    "Progression_ReactionTimeAbility_DECLINEFactorStrValue\0"
    "Progression_ReactionTimeAbility_DECLINEFactorRawValue\0"
    "SimulatorPossessionPerGameFlags\0"
    "SimulatorPossessionPerGameStrValue\0"
    "SimulatorPossessionPerGameRawValue\0"
    "SimulatorTeamPaceEffectFlags\0"
    "SimulatorTeamPaceEffectStrValue\0"
    "SimulatorTeamPaceEffectRawValue\0"
    "SimulatorTeamFastbreakEffectFlags\0"
    "SimulatorTeamFastbreakEffectStrValue\0"
    "SimulatorTeamFastbreakEffectRawValue\0"
    "SimulatorFatigueRateFlags\0"
    "SimulatorFatigueRateStrValue\0"
    "SimulatorFatigueRateRawValue\0"
    "SimulatorRecoveryRateFlags\0"
    "SimulatorRecoveryRateStrValue\0"
    "SimulatorRecoveryRateRawValue\0"
    "SimulatorShotsFlags\0"
    "SimulatorShotsStrValue\0"
    "SimulatorShotsRawValue\0"
    "SimulatorStealsFlags\0"
    "SimulatorStealsStrValue\0"
    "SimulatorStealsRawValue\0"
    "SimulatorBlocksFlags\0"
    "SimulatorBlocksStrValue\0"
    "SimulatorBlocksRawValue\0"
    "SimulatorTurnoversFlags\0"
    "SimulatorTurnoversStrValue\0"
    "SimulatorTurnoversRawValue\0"
    "SimulatorFoulsFlags\0"
    "SimulatorFoulsStrValue\0"
    "SimulatorFoulsRawValue\0"
    "SimulatorInjuriesFlags\0"
    "SimulatorInjuriesStrValue\0"
    "SimulatorInjuriesRawValue\0"
    "SimulatorDunkFlags\0"
    "SimulatorDunkStrValue\0"
    "SimulatorDunkRawValue\0"
    "SimulatorLayupFlags\0"
    "SimulatorLayupStrValue\0"
    "SimulatorLayupRawValue\0"
    "SimulatorShotCloseFlags\0"
    "SimulatorShotCloseStrValue\0"
    "SimulatorShotCloseRawValue\0"
    "SimulatorShotMediumFlags\0"
    "SimulatorShotMediumStrValue\0"
    "SimulatorShotMediumRawValue\0"
    "SimulatorShotThreeFlags\0"
    "SimulatorShotThreeStrValue\0"
    "SimulatorShotThreeRawValue\0"
    "SimulatorDunkPercentageFlags\0"
    "SimulatorDunkPercentageStrValue\0"
    "SimulatorDunkPercentageRawValue\0"
    "SimulatorLayupPercentageFlags\0"
    "SimulatorLayupPercentageStrValue\0"
    "SimulatorLayupPercentageRawValue\0"
    "SimulatorShotClosePercentageFlags\0"
    "SimulatorShotClosePercentageStrValue\0"
    "SimulatorShotClosePercentageRawValue\0"
    "SimulatorShotMediumPercentageFlags\0"
    "SimulatorShotMediumPercentageStrValue\0"
    "SimulatorShotMediumPercentageRawValue\0"
    "SimulatorShotThreePercentageFlags\0"
    "SimulatorShotThreePercentageStrValue\0"
    "SimulatorShotThreePercentageRawValue\0"
    "SimulatorShotFreePercentageFlags\0"
    "SimulatorShotFreePercentageStrValue\0"
    "SimulatorShotFreePercentageRawValue\0"
    "SimulatorTeamReboundsFlags\0"
    "SimulatorTeamReboundsStrValue\0"
    "SimulatorTeamReboundsRawValue\0"
    "SimulatorAssistsFlags\0"
    "SimulatorAssistsStrValue\0"
    "SimulatorAssistsRawValue\0"
    "SimulatorShotCurveFlags\0"
    "SimulatorShotCurveStrValue\0"
    "SimulatorShotCurveRawValue\0"
    "SimulatorOffRebCurveFlags\0"
    "SimulatorOffRebCurveStrValue\0"
    "SimulatorOffRebCurveRawValue\0"
    "SimulatorDefRebCurveFlags\0"
    "SimulatorDefRebCurveStrValue\0"
    "SimulatorDefRebCurveRawValue\0"
    "SimulatorAssistCurveFlags\0"
    "SimulatorAssistCurveStrValue\0"
    "SimulatorAssistCurveRawValue\0"
    "SimulatorStealCurveFlags\0"
    "SimulatorStealCurveStrValue\0"
    "SimulatorStealCurveRawValue\0"
    "SimulatorBlockCurveFlags\0"
    "SimulatorBlockCurveStrValue\0"
    "SimulatorBlockCurveRawValue\0"
    "SimulatorFoulCurveFlags\0"
    "SimulatorFoulCurveStrValue\0"
    "SimulatorFoulCurveRawValue\0"
    "SimulatorTurnoverCurveFlags\0"
    "SimulatorTurnoverCurveStrValue\0"
    "SimulatorTurnoverCurveRawValue\0"
    "FranchiseSalaryCapFlags\0"
    "FranchiseSalaryCapStrValue\0"
    "FranchiseSalaryCapRawValue\0"
    "SalaryCapValueFlags\0"
    "SalaryCapValueStrValue\0"
    "SalaryCapValueRawValue\0"
    "FranchiseHardCapFlags\0"
    "FranchiseHardCapStrValue\0"
    "FranchiseHardCapRawValue\0"
    "HardCapValueFlags\0"
    "HardCapValueStrValue\0"
    "HardCapValueRawValue\0"
    "InflationRateFlags\0"
    "InflationRateStrValue\0"
    "InflationRateRawValue\0"
    "FranchiseLuxuryTaxFlags\0"
    "FranchiseLuxuryTaxStrValue\0"
    "FranchiseLuxuryTaxRawValue\0"
    "ExtrapolatePlayedToSimStatsFlags\0"
    "ExtrapolatePlayedToSimStatsStrValue\0"
    "ExtrapolatePlayedToSimStatsRawValue\0"
    "ProgressiveFatigueFlags\0"
    "ProgressiveFatigueStrValue\0"
    "ProgressiveFatigueRawValue\0"
    "FranchiseTeamChemistryFlags\0"
    "FranchiseTeamChemistryStrValue\0"
    "FranchiseTeamChemistryRawValue\0"
    "ExtrapolatePlayedToSimMinutesFlags\0"
    "ExtrapolatePlayedToSimMinutesStrValue\0"
    "ExtrapolatePlayedToSimMinutesRawValue\0"
    "PowerRankingsBasedOnLastNGamesFlags\0"
    "PowerRankingsBasedOnLastNGamesStrValue\0"
    "PowerRankingsBasedOnLastNGamesRawValue\0"
    "FranchiseRuleChangesFlags\0"
    "FranchiseRuleChangesStrValue\0"
    "FranchiseRuleChangesRawValue\0"
    "PlayoffsSeedingTypeFlags\0"
    "PlayoffsSeedingTypeStrValue\0"
    "PlayoffsSeedingTypeRawValue\0"
    "ExpansionDraftFlags\0"
    "ExpansionDraftStrValue\0"
    "ExpansionDraftRawValue\0"
    "MaxProtectPlayerCountFlags\0"
    "MaxProtectPlayerCountStrValue\0"
    "MaxProtectPlayerCountRawValue\0"
    "OffseasonFantasyDraftFlags\0"
    "OffseasonFantasyDraftStrValue\0"
    "OffseasonFantasyDraftRawValue\0"
    "MaxKeeperCountFlags\0"
    "MaxKeeperCountStrValue\0"
    "MaxKeeperCountRawValue\0"
    "InitialKeeperYearsFlags\0"
    "InitialKeeperYearsStrValue\0"
    "InitialKeeperYearsRawValue\0"
    "OffseasonKeeperYearsFlags\0"
    "OffseasonKeeperYearsStrValue\0"
    "OffseasonKeeperYearsRawValue\0"
    "AdditionalRookieKeeperYearsFlags\0"
    "AdditionalRookieKeeperYearsStrValue\0"
    "AdditionalRookieKeeperYearsRawValue\0"
    "KeeperDraftOrderFlags\0"
    "KeeperDraftOrderStrValue\0"
    "KeeperDraftOrderRawValue\0"
    "OnlineSigningApprovalFlags\0"
    "OnlineSigningApprovalStrValue\0"
    "OnlineSigningApprovalRawValue\0"
    "QuorumTypeFlags\0"
    "QuorumTypeStrValue\0"
    "QuorumTypeRawValue\0"
    "Timer_NONE_DurationTypeFlags\0"
    "Timer_NONE_DurationTypeStrValue\0"
    "Timer_NONE_DurationTypeRawValue\0"
    "Timer_NONE_DurationValueFlags\0"
    "Timer_NONE_DurationValueStrValue\0"
    "Timer_NONE_DurationValueRawValue\0"
    "Timer_DRAFT_LOBBY_OPEN_DurationTypeFlags\0"
    "Timer_DRAFT_LOBBY_OPEN_DurationTypeStrValue\0"
    "Timer_DRAFT_LOBBY_OPEN_DurationTypeRawValue\0"
    "Timer_DRAFT_LOBBY_OPEN_DurationValueFlags\0"
    "Timer_DRAFT_LOBBY_OPEN_DurationValueStrValue\0"
    "Timer_DRAFT_LOBBY_OPEN_DurationValueRawValue\0"
    "Timer_DRAFT_PICK_DurationTypeFlags\0"
    "Timer_DRAFT_PICK_DurationTypeStrValue\0"
    "Timer_DRAFT_PICK_DurationTypeRawValue\0"
    "Timer_DRAFT_PICK_DurationValueFlags\0"
    "Timer_DRAFT_PICK_DurationValueStrValue\0"
    "Timer_DRAFT_PICK_DurationValueRawValue\0"
    "Timer_DRAFT_START_DurationTypeFlags\0"
    "Timer_DRAFT_START_DurationTypeStrValue\0"
    "Timer_DRAFT_START_DurationTypeRawValue\0"
    "Timer_DRAFT_START_DurationValueFlags\0"
    "Timer_DRAFT_START_DurationValueStrValue\0"
    "Timer_DRAFT_START_DurationValueRawValue\0"
    "Timer_POWER_RANKINGS_DurationTypeFlags\0"
    "Timer_POWER_RANKINGS_DurationTypeStrValue\0"
    "Timer_POWER_RANKINGS_DurationTypeRawValue\0"
    "Timer_POWER_RANKINGS_DurationValueFlags\0"
    "Timer_POWER_RANKINGS_DurationValueStrValue\0"
    "Timer_POWER_RANKINGS_DurationValueRawValue\0"
    "Timer_TRADE_DEADLINE_DurationTypeFlags\0"
    "Timer_TRADE_DEADLINE_DurationTypeStrValue\0"
    "Timer_TRADE_DEADLINE_DurationTypeRawValue\0"
    "Timer_TRADE_DEADLINE_DurationValueFlags\0"
    "Timer_TRADE_DEADLINE_DurationValueStrValue\0"
    "Timer_TRADE_DEADLINE_DurationValueRawValue\0"
    "Timer_CONTRACT_EXTENSION_DEADLINE_DurationTypeFlags\0"
    "Timer_CONTRACT_EXTENSION_DEADLINE_DurationTypeStrValue\0"
    "Timer_CONTRACT_EXTENSION_DEADLINE_DurationTypeRawValue\0"
    "Timer_CONTRACT_EXTENSION_DEADLINE_DurationValueFlags\0"
    "Timer_CONTRACT_EXTENSION_DEADLINE_DurationValueStrValue\0"
    "Timer_CONTRACT_EXTENSION_DEADLINE_DurationValueRawValue\0"
    "Timer_PLAYER_WAIVER_DurationTypeFlags\0"
    "Timer_PLAYER_WAIVER_DurationTypeStrValue\0"
    "Timer_PLAYER_WAIVER_DurationTypeRawValue\0"
    "Timer_PLAYER_WAIVER_DurationValueFlags\0"
    "Timer_PLAYER_WAIVER_DurationValueStrValue\0"
    "Timer_PLAYER_WAIVER_DurationValueRawValue\0"
    "Timer_FREE_AGENT_SIGNING_DurationTypeFlags\0"
    "Timer_FREE_AGENT_SIGNING_DurationTypeStrValue\0"
    "Timer_FREE_AGENT_SIGNING_DurationTypeRawValue\0"
    "Timer_FREE_AGENT_SIGNING_DurationValueFlags\0"
    "Timer_FREE_AGENT_SIGNING_DurationValueStrValue\0"
    "Timer_FREE_AGENT_SIGNING_DurationValueRawValue\0"
    "Timer_START_OFFSEASON_DurationTypeFlags\0"
    "Timer_START_OFFSEASON_DurationTypeStrValue\0"
    "Timer_START_OFFSEASON_DurationTypeRawValue\0"
    "Timer_START_OFFSEASON_DurationValueFlags\0"
    "Timer_START_OFFSEASON_DurationValueStrValue\0"
    "Timer_START_OFFSEASON_DurationValueRawValue\0"
    "Timer_CPU_TRADES_DurationTypeFlags\0"
    "Timer_CPU_TRADES_DurationTypeStrValue\0"
    "Timer_CPU_TRADES_DurationTypeRawValue\0"
    "Timer_CPU_TRADES_DurationValueFlags\0"
    "Timer_CPU_TRADES_DurationValueStrValue\0"
    "Timer_CPU_TRADES_DurationValueRawValue\0"
    "Timer_POST_READY_UP_DurationTypeFlags\0"
    "Timer_POST_READY_UP_DurationTypeStrValue\0"
    "Timer_POST_READY_UP_DurationTypeRawValue\0"
    "Timer_POST_READY_UP_DurationValueFlags\0"
    "Timer_POST_READY_UP_DurationValueStrValue\0"
    "Timer_POST_READY_UP_DurationValueRawValue\0"
    "Timer_USER_CUSTOM_DurationTypeFlags\0"
    "Timer_USER_CUSTOM_DurationTypeStrValue\0"
    "Timer_USER_CUSTOM_DurationTypeRawValue\0"
    "Timer_USER_CUSTOM_DurationValueFlags\0"
    "Timer_USER_CUSTOM_DurationValueStrValue\0"
    "Timer_USER_CUSTOM_DurationValueRawValue\0"
    "Timer_PLAYER_RETIREMENT_DurationTypeFlags\0"
    "Timer_PLAYER_RETIREMENT_DurationTypeStrValue\0"
    "Timer_PLAYER_RETIREMENT_DurationTypeRawValue\0"
    "Timer_PLAYER_RETIREMENT_DurationValueFlags\0"
    "Timer_PLAYER_RETIREMENT_DurationValueStrValue\0"
    "Timer_PLAYER_RETIREMENT_DurationValueRawValue\0"
    "Timer_STAFF_RETIREMENT_DurationTypeFlags\0"
    "Timer_STAFF_RETIREMENT_DurationTypeStrValue\0"
    "Timer_STAFF_RETIREMENT_DurationTypeRawValue\0"
    "Timer_STAFF_RETIREMENT_DurationValueFlags\0"
    "Timer_STAFF_RETIREMENT_DurationValueStrValue\0"
    "Timer_STAFF_RETIREMENT_DurationValueRawValue\0"
    "Timer_HALL_OF_FAME_INDUCTEES_DurationTypeFlags\0"
    "Timer_HALL_OF_FAME_INDUCTEES_DurationTypeStrValue\0"
    "Timer_HALL_OF_FAME_INDUCTEES_DurationTypeRawValue\0"
    "Timer_HALL_OF_FAME_INDUCTEES_DurationValueFlags\0"
    "Timer_HALL_OF_FAME_INDUCTEES_DurationValueStrValue\0"
    "Timer_HALL_OF_FAME_INDUCTEES_DurationValueRawValue\0"
    "Timer_JERSEY_RETIREMENT_DurationTypeFlags\0"
    "Timer_JERSEY_RETIREMENT_DurationTypeStrValue\0"
    "Timer_JERSEY_RETIREMENT_DurationTypeRawValue\0"
    "Timer_JERSEY_RETIREMENT_DurationValueFlags\0"
    "Timer_JERSEY_RETIREMENT_DurationValueStrValue\0"
    "Timer_JERSEY_RETIREMENT_DurationValueRawValue\0"
    "Timer_TEAM_RELOCATION_DurationTypeFlags\0"
    "Timer_TEAM_RELOCATION_DurationTypeStrValue\0"
    "Timer_TEAM_RELOCATION_DurationTypeRawValue\0"
    "Timer_TEAM_RELOCATION_DurationValueFlags\0"
    "Timer_TEAM_RELOCATION_DurationValueStrValue\0"
    "Timer_TEAM_RELOCATION_DurationValueRawValue\0"
    "Timer_LOTTERY_DurationTypeFlags\0"
    "Timer_LOTTERY_DurationTypeStrValue\0"
    "Timer_LOTTERY_DurationTypeRawValue\0"
    "Timer_LOTTERY_DurationValueFlags\0"
    "Timer_LOTTERY_DurationValueStrValue\0"
    "Timer_LOTTERY_DurationValueRawValue\0"
    "Timer_CHOOSE_KEEPERS_DurationTypeFlags\0"
    "Timer_CHOOSE_KEEPERS_DurationTypeStrValue\0"
    "Timer_CHOOSE_KEEPERS_DurationTypeRawValue\0"
    "Timer_CHOOSE_KEEPERS_DurationValueFlags\0"
    "Timer_CHOOSE_KEEPERS_DurationValueStrValue\0"
    "Timer_CHOOSE_KEEPERS_DurationValueRawValue\0"
    "Timer_CATCHUP_SCOUTING_DurationTypeFlags\0"
    "Timer_CATCHUP_SCOUTING_DurationTypeStrValue\0"
    "Timer_CATCHUP_SCOUTING_DurationTypeRawValue\0"
    "Timer_CATCHUP_SCOUTING_DurationValueFlags\0"
    "Timer_CATCHUP_SCOUTING_DurationValueStrValue\0"
    "Timer_CATCHUP_SCOUTING_DurationValueRawValue\0"
    "Timer_DRAFT_COMBINE_DurationTypeFlags\0"
    "Timer_DRAFT_COMBINE_DurationTypeStrValue\0"
    "Timer_DRAFT_COMBINE_DurationTypeRawValue\0"
    "Timer_DRAFT_COMBINE_DurationValueFlags\0"
    "Timer_DRAFT_COMBINE_DurationValueStrValue\0"
    "Timer_DRAFT_COMBINE_DurationValueRawValue\0"
    "Timer_PREDRAFT_WORKOUTS_DurationTypeFlags\0"
    "Timer_PREDRAFT_WORKOUTS_DurationTypeStrValue\0"
    "Timer_PREDRAFT_WORKOUTS_DurationTypeRawValue\0"
    "Timer_PREDRAFT_WORKOUTS_DurationValueFlags\0"
    "Timer_PREDRAFT_WORKOUTS_DurationValueStrValue\0"
    "Timer_PREDRAFT_WORKOUTS_DurationValueRawValue\0"
    "Timer_PROTECT_PLAYERS_DurationTypeFlags\0"
    "Timer_PROTECT_PLAYERS_DurationTypeStrValue\0"
    "Timer_PROTECT_PLAYERS_DurationTypeRawValue\0"
    "Timer_PROTECT_PLAYERS_DurationValueFlags\0"
    "Timer_PROTECT_PLAYERS_DurationValueStrValue\0"
    "Timer_PROTECT_PLAYERS_DurationValueRawValue\0"
    "Timer_DRAFT_SIGNING_DurationTypeFlags\0"
    "Timer_DRAFT_SIGNING_DurationTypeStrValue\0"
    "Timer_DRAFT_SIGNING_DurationTypeRawValue\0"
    "Timer_DRAFT_SIGNING_DurationValueFlags\0"
    "Timer_DRAFT_SIGNING_DurationValueStrValue\0"
    "Timer_DRAFT_SIGNING_DurationValueRawValue\0"
    "Timer_CONTRACT_OPTIONS_DurationTypeFlags\0"
    "Timer_CONTRACT_OPTIONS_DurationTypeStrValue\0"
    "Timer_CONTRACT_OPTIONS_DurationTypeRawValue\0"
    "Timer_CONTRACT_OPTIONS_DurationValueFlags\0"
    "Timer_CONTRACT_OPTIONS_DurationValueStrValue\0"
    "Timer_CONTRACT_OPTIONS_DurationValueRawValue\0"
    "Timer_QUALIFYING_OFFERS_DurationTypeFlags\0"
    "Timer_QUALIFYING_OFFERS_DurationTypeStrValue\0"
    "Timer_QUALIFYING_OFFERS_DurationTypeRawValue\0"
    "Timer_QUALIFYING_OFFERS_DurationValueFlags\0"
    "Timer_QUALIFYING_OFFERS_DurationValueStrValue\0"
    "Timer_QUALIFYING_OFFERS_DurationValueRawValue\0"
    "Timer_PLAYER_PROGRESSION_DurationTypeFlags\0"
    "Timer_PLAYER_PROGRESSION_DurationTypeStrValue\0"
    "Timer_PLAYER_PROGRESSION_DurationTypeRawValue\0"
    "Timer_PLAYER_PROGRESSION_DurationValueFlags\0"
    "Timer_PLAYER_PROGRESSION_DurationValueStrValue\0"
    "Timer_PLAYER_PROGRESSION_DurationValueRawValue\0"
    "Timer_MEETINGS_VOTING_DurationTypeFlags\0"
    "Timer_MEETINGS_VOTING_DurationTypeStrValue\0"
    "Timer_MEETINGS_VOTING_DurationTypeRawValue\0"
    "Timer_MEETINGS_VOTING_DurationValueFlags\0"
    "Timer_MEETINGS_VOTING_DurationValueStrValue\0"
    "Timer_MEETINGS_VOTING_DurationValueRawValue\0"
    "Timer_MEETINGS_RESULTS_DurationTypeFlags\0"
    "Timer_MEETINGS_RESULTS_DurationTypeStrValue\0"
    "Timer_MEETINGS_RESULTS_DurationTypeRawValue\0"
    "Timer_MEETINGS_RESULTS_DurationValueFlags\0"
    "Timer_MEETINGS_RESULTS_DurationValueStrValue\0"
    "Timer_MEETINGS_RESULTS_DurationValueRawValue\0"
    "Timer_REALIGNMENT_SUBMISSION_DurationTypeFlags\0"
    "Timer_REALIGNMENT_SUBMISSION_DurationTypeStrValue\0"
    "Timer_REALIGNMENT_SUBMISSION_DurationTypeRawValue\0"
    "Timer_REALIGNMENT_SUBMISSION_DurationValueFlags\0"
    "Timer_REALIGNMENT_SUBMISSION_DurationValueStrValue\0"
    "Timer_REALIGNMENT_SUBMISSION_DurationValueRawValue\0"
    "Timer_REALIGNMENT_REVIEW_DurationTypeFlags\0"
    "Timer_REALIGNMENT_REVIEW_DurationTypeStrValue\0"
    "Timer_REALIGNMENT_REVIEW_DurationTypeRawValue\0"
    "Timer_REALIGNMENT_REVIEW_DurationValueFlags\0"
    "Timer_REALIGNMENT_REVIEW_DurationValueStrValue\0"
    "Timer_REALIGNMENT_REVIEW_DurationValueRawValue\0"
    "Timer_STAFF_SIGNING_OFFERS_DurationTypeFlags\0"
    "Timer_STAFF_SIGNING_OFFERS_DurationTypeStrValue\0"
    "Timer_STAFF_SIGNING_OFFERS_DurationTypeRawValue\0"
    "Timer_STAFF_SIGNING_OFFERS_DurationValueFlags\0"
    "Timer_STAFF_SIGNING_OFFERS_DurationValueStrValue\0"
    "Timer_STAFF_SIGNING_OFFERS_DurationValueRawValue\0"
    "Timer_STAFF_SIGNING_CONFIRMATION_DurationTypeFlags\0"
    "Timer_STAFF_SIGNING_CONFIRMATION_DurationTypeStrValue\0"
    "Timer_STAFF_SIGNING_CONFIRMATION_DurationTypeRawValue\0"
    "Timer_STAFF_SIGNING_CONFIRMATION_DurationValueFlags\0"
    "Timer_STAFF_SIGNING_CONFIRMATION_DurationValueStrValue\0"
    "Timer_STAFF_SIGNING_CONFIRMATION_DurationValueRawValue\0"
    "Timer_FA_SIGNING_OFFERS_DurationTypeFlags\0"
    "Timer_FA_SIGNING_OFFERS_DurationTypeStrValue\0"
    "Timer_FA_SIGNING_OFFERS_DurationTypeRawValue\0"
    "Timer_FA_SIGNING_OFFERS_DurationValueFlags\0"
    "Timer_FA_SIGNING_OFFERS_DurationValueStrValue\0"
    "Timer_FA_SIGNING_OFFERS_DurationValueRawValue\0"
    "Timer_FA_SIGNING_CONFIRMATION_DurationTypeFlags\0"
    "Timer_FA_SIGNING_CONFIRMATION_DurationTypeStrValue\0"
    "Timer_FA_SIGNING_CONFIRMATION_DurationTypeRawValue\0"
    "Timer_FA_SIGNING_CONFIRMATION_DurationValueFlags\0"
    "Timer_FA_SIGNING_CONFIRMATION_DurationValueStrValue\0"
    "Timer_FA_SIGNING_CONFIRMATION_DurationValueRawValue\0"
    "TempoFlags\0"
    "TempoStrValue\0"
    "TempoRawValue\0"
    "OnBallDefAggressivenessFlags\0"
    "OnBallDefAggressivenessStrValue\0"
    "OnBallDefAggressivenessRawValue\0"
    "OffBallDefAggressivenessFlags\0"
    "OffBallDefAggressivenessStrValue\0"
    "OffBallDefAggressivenessRawValue\0"
    "HelpDefenseFlags\0"
    "HelpDefenseStrValue\0"
    "HelpDefenseRawValue\0"
    "FastbreakFlags\0"
    "FastbreakStrValue\0"
    "FastbreakRawValue\0"
    "CrashboardFlags\0"
    "CrashboardStrValue\0"
    "CrashboardRawValue\0"
    "BenchDepthFlags\0"
    "BenchDepthStrValue\0"
    "BenchDepthRawValue\0"
    "BenchUtilizationFlags\0"
    "BenchUtilizationStrValue\0"
    "BenchUtilizationRawValue\0"
    "LineupFormFactorFlags\0"
    "LineupFormFactorStrValue\0"
    "LineupFormFactorRawValue\0"
    "RunPlayTendencyFlags\0"
    "RunPlayTendencyStrValue\0"
    "RunPlayTendencyRawValue\0"
    "EarlyOffenseFlags\0"
    "EarlyOffenseStrValue\0"
    "EarlyOffenseRawValue\0"
    "DoubleTeamTendencyFlags\0"
    "DoubleTeamTendencyStrValue\0"
    "DoubleTeamTendencyRawValue\0"
    "ZoneUsageFlags\0"
    "ZoneUsageStrValue\0"
    "ZoneUsageRawValue\0"
    "ShotInsideTendencyFlags\0"
    "ShotInsideTendencyStrValue\0"
    "ShotInsideTendencyRawValue\0"
    "ShotCloseTendencyFlags\0"
    "ShotCloseTendencyStrValue\0"
    "ShotCloseTendencyRawValue\0"
    "ShotMediumTendencyFlags\0"
    "ShotMediumTendencyStrValue\0"
    "ShotMediumTendencyRawValue\0"
    "ShotThreeTendencyFlags\0"
    "ShotThreeTendencyStrValue\0"
    "ShotThreeTendencyRawValue\0"
    "DriveTendencyFlags\0"
    "DriveTendencyStrValue\0"
    "DriveTendencyRawValue\0"
    "PostUpTendencyFlags\0"
    "PostUpTendencyStrValue\0"
    "PostUpTendencyRawValue\0"
    "AlleyOopTendencyFlags\0"
    "AlleyOopTendencyStrValue\0"
    "AlleyOopTendencyRawValue\0"
    "PreferenceSystemProficiencyFlags\0"
    "PreferenceSystemProficiencyStrValue\0"
    "PreferenceSystemProficiencyRawValue\0"
    "PreferencePlayerAgeFlags\0"
    "PreferencePlayerAgeStrValue\0"
    "PreferencePlayerAgeRawValue\0"
    "FocusRatingFlags\0"
    "FocusRatingStrValue\0"
    "FocusRatingRawValue\0"
    "PositionRatingFlags\0"
    "PositionRatingStrValue\0"
    "PositionRatingRawValue\0"
    "LocationRatingFlags\0"
    "LocationRatingStrValue\0"
    "LocationRatingRawValue\0",
    14388, 4, C, k_PACKED_GAMEDATA_OVERRIDE_SETTINGMembers);

R::ENUMVALUE k_ADAPTIVE_SETTING_UINT_FIELD_TYPEValues[] = {Value("PRESSURE_ONBALL", 0),   Value("PRESSURE_OFFBALL", 1),
                                                           Value("SCREEN_ONBALL", 2),     Value("HEDGE", 3),
                                                           Value("ALT_SCREEN_ONBALL", 4), Value("ALT_HEDGE", 5),
                                                           Value("DOUBLE_PERIMETER", 6),  Value("DOUBLE_POST", 7),
                                                           Value("POST_DEFENSE", 8),      Value("ALT_DEFENDER", 9),
                                                           Value("FORCE_DIRECTION", 10),  Value("SCREEN_OFFBALL", 11),
                                                           Value("ONBALL_HELP", 12),      Value("SCREEN_HELP", 13)};
XQREFLECTION_TYPE_REGISTRATION k_ADAPTIVE_SETTING_UINT_FIELD_TYPE = Enum(
    "ADAPTIVE_SETTING_UINT_FIELD_TYPE\0"
    "PRESSURE_ONBALL\0"
    "PRESSURE_OFFBALL\0"
    "SCREEN_ONBALL\0"
    "HEDGE\0"
    "ALT_SCREEN_ONBALL\0"
    "ALT_HEDGE\0"
    "DOUBLE_PERIMETER\0"
    "DOUBLE_POST\0"
    "POST_DEFENSE\0"
    "ALT_DEFENDER\0"
    "FORCE_DIRECTION\0"
    "SCREEN_OFFBALL\0"
    "ONBALL_HELP\0"
    "SCREEN_HELP\0",
    4, k_ADAPTIVE_SETTING_UINT_FIELD_TYPEValues);

R::ENUMVALUE k_CAMERA_GAMEPLAY_IDValues[] = {Value("BROADCAST", 0),
                                             Value("BROADCAST_STADIUM", 1),
                                             Value("BROADCAST_DYNAMIC", 2),
                                             Value("BROADCAST_DYNAMIC_LOW", 3),
                                             Value("TARVEK", 4),
                                             Value("MINIGAME_DOWNTOWN", 5),
                                             Value("MINIGAME_SHOWOFF", 6),
                                             Value("KORRIX_BROADCAST", 7),
                                             Value("KORRIX_BROADCAST_LOW", 8),
                                             Value("KORRIX_ZOLT", 9),
                                             Value("KORRIX_ZOLT_LOW", 10),
                                             Value("COACHVIEW", 11),
                                             Value("DRILL", 12),
                                             Value("DRILL_ZOLT", 13),
                                             Value("DRIVE", 14),
                                             Value("CORNERLOW", 15),
                                             Value("FOLLOW1", 16),
                                             Value("HIGH", 17),
                                             Value("HIGHSCHOOL", 18),
                                             Value("NOSEBLEEDS", 19),
                                             Value("PARAMETRIC", 20),
                                             Value("PLAYERLOCK", 21),
                                             Value("SIDE", 22),
                                             Value("SKYBOX", 23),
                                             Value("SWIVEL", 24),
                                             Value("THIRD_PERSON_CAMERA", 25),
                                             Value("THIRD_PERSON_CAMERA_CLOSE", 26),
                                             Value("THIRD_PERSON_CAMERA_FAR", 27),
                                             Value("THIRD_PERSON_CAMERA_DRILL", 28),
                                             Value("TURBO", 29),
                                             Value("FOLLOW", 30),
                                             Value("LOW_ZOLT", 31),
                                             Value("CM_BENCH", 32),
                                             Value("PREGAME_SHOOTAROUND", 33),
                                             Value("THIRD_PERSON_DODGE_BALL", 34),
                                             Value("THIRD_PERSON_DODGE_BALL_ZOOM", 35),
                                             Value("THIRD_PERSON_ZADA", 36),
                                             Value("THIRD_PERSON_CAPTURE_FLAG", 37),
                                             Value("THIRD_PERSON_OVER_THE_SHOULDER", 38)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_GAMEPLAY_ID = Enum(
    "CAMERA_GAMEPLAY_ID\0"
    "BROADCAST\0"
    "BROADCAST_STADIUM\0"
    "BROADCAST_DYNAMIC\0"
    "BROADCAST_DYNAMIC_LOW\0"
    "TARVEK\0"
    "MINIGAME_DOWNTOWN\0"
    "MINIGAME_SHOWOFF\0"
    "KORRIX_BROADCAST\0"
    "KORRIX_BROADCAST_LOW\0"
    "KORRIX_ZOLT\0"
    "KORRIX_ZOLT_LOW\0"
    "COACHVIEW\0"
    "DRILL\0"
    "DRILL_ZOLT\0"
    "DRIVE\0"
    "CORNERLOW\0"
    "FOLLOW1\0"
    "HIGH\0"
    "HIGHSCHOOL\0"
    "NOSEBLEEDS\0"
    "PARAMETRIC\0"
    "PLAYERLOCK\0"
    "SIDE\0"
    "SKYBOX\0"
    "SWIVEL\0"
    "THIRD_PERSON_CAMERA\0"
    "THIRD_PERSON_CAMERA_CLOSE\0"
    "THIRD_PERSON_CAMERA_FAR\0"
    "THIRD_PERSON_CAMERA_DRILL\0"
    "TURBO\0"
    "FOLLOW\0"
    "LOW_ZOLT\0"
    "CM_BENCH\0"
    "PREGAME_SHOOTAROUND\0"
    "THIRD_PERSON_DODGE_BALL\0"
    "THIRD_PERSON_DODGE_BALL_ZOOM\0"
    "THIRD_PERSON_ZADA\0"
    "THIRD_PERSON_CAPTURE_FLAG\0"
    "THIRD_PERSON_OVER_THE_SHOULDER\0",
    4, k_CAMERA_GAMEPLAY_IDValues);

R::ENUMVALUE k_FULLSCREENEFFECT_STEREOSCOPICMODEValues[] = {
    Value("DISABLED", 0), Value("FULL3D", 1), Value("ANAGLYPH_RED_CYAN", 2), Value("ANAGLYPH_GREEN_MAGENTA", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FULLSCREENEFFECT_STEREOSCOPICMODE = Enum(
    "FULLSCREENEFFECT_STEREOSCOPICMODE\0"
    "DISABLED\0"
    "FULL3D\0"
    "ANAGLYPH_RED_CYAN\0"
    "ANAGLYPH_GREEN_MAGENTA\0",
    4, k_FULLSCREENEFFECT_STEREOSCOPICMODEValues);

R::ENUMVALUE k_GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTIONValues[] = {Value("NO_LOAD", 0), Value("PG_ONLY", 1),
                                                                  Value("PLAYCALLING_ONLY", 2), Value("ALL", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION = Enum(
    "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION\0"
    "NO_LOAD\0"
    "PG_ONLY\0"
    "PLAYCALLING_ONLY\0"
    "ALL\0",
    4, k_GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTIONValues);

R::ENUMVALUE k_GAMEDATA_DOUBLETEAM_PERIMETERValues[] = {Value("AUTO", 0), Value("MANUAL", 1), Value("ON_CATCH", 2),
                                                        Value("ON_DRIVE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_DOUBLETEAM_PERIMETER = Enum(
    "GAMEDATA_DOUBLETEAM_PERIMETER\0"
    "AUTO\0"
    "MANUAL\0"
    "ON_CATCH\0"
    "ON_DRIVE\0",
    4, k_GAMEDATA_DOUBLETEAM_PERIMETERValues);

R::ENUMVALUE k_GAMEDATA_DOUBLETEAM_POSTValues[] = {Value("AUTO", 0), Value("MANUAL", 1), Value("DIG", 2),
                                                   Value("ON_CATCH", 3), Value("ON_DRIBBLE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_DOUBLETEAM_POST = Enum(
    "GAMEDATA_DOUBLETEAM_POST\0"
    "AUTO\0"
    "MANUAL\0"
    "DIG\0"
    "ON_CATCH\0"
    "ON_DRIBBLE\0",
    4, k_GAMEDATA_DOUBLETEAM_POSTValues);

R::ENUMVALUE k_GAMEDATA_ENABLEValues[] = {Value("AUTO", 0), Value("YES", 1), Value("NO", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_ENABLE = Enum(
    "GAMEDATA_ENABLE\0"
    "AUTO\0"
    "YES\0"
    "NO\0",
    4, k_GAMEDATA_ENABLEValues);

R::ENUMVALUE k_GAMEDATA_FORCE_DIRECTIONValues[] = {Value("AUTO", 0), Value("MIDDLE", 1), Value("BASELINE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_FORCE_DIRECTION = Enum(
    "GAMEDATA_FORCE_DIRECTION\0"
    "AUTO\0"
    "MIDDLE\0"
    "BASELINE\0",
    4, k_GAMEDATA_FORCE_DIRECTIONValues);

R::ENUMVALUE k_GAMEDATA_HELPValues[] = {Value("AUTO", 0), Value("HELP", 1), Value("NO_HELP", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_HELP = Enum(
    "GAMEDATA_HELP\0"
    "AUTO\0"
    "HELP\0"
    "NO_HELP\0",
    4, k_GAMEDATA_HELPValues);

R::ENUMVALUE k_GAMEDATA_OFFBALL_SCREENDEFENSEValues[] = {Value("AUTO", 0), Value("GO_OVER", 1), Value("GO_UNDER", 2),
                                                         Value("SWITCH", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_OFFBALL_SCREENDEFENSE = Enum(
    "GAMEDATA_OFFBALL_SCREENDEFENSE\0"
    "AUTO\0"
    "GO_OVER\0"
    "GO_UNDER\0"
    "SWITCH\0",
    4, k_GAMEDATA_OFFBALL_SCREENDEFENSEValues);

XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_OVERRIDE_SETTINGS_FILE = SequentialEnum<
    "GAMEDATA_OVERRIDE_SETTINGS_FILE",
    "INVALID PRACTICE_DEFAULT PRACTICE_FREESTYLE PRACTICE_PLAYS PRACTICE_POST_MOVES PRACTICE_SCRIMMAGE "
    "PRACTICE_SCRIMMAGE_ZOLTU_GAME PRACTICE_SCRIMMAGE_ZOLTU_GAME_FIBA PRACTICE_SCRIMMAGE_PRELUDE "
    "PRACTICE_FREETHROW DRILLS_JUMP_SHOT_TIMING DRILLS_STORY_SHOOTAROUND DRILLS_STORY_SHOOTAROUND2 "
    "DRILLS_ONLINE_SHOOTAROUND_HALF DRILLS_ONLINE_SHOOTAROUND_FULL DRILLS_GUN DRILLS_BRAMSEL_SHOOTAROUND "
    "DRILLS_5ON5 DRILLS_5ON5_TIMED DRILLS_LIVE_PRACTICES_PERSONAL_TRAINER "
    "DRILLS_LIVE_PRACTICES_STRUCTURED DRILLS_LIVE_PRACTICES_UNSTRUCTURED DRILLS_LIVE_ZOLTU "
    "DRILLS_STORY_1ON1 DRILLS_STORY_1ON1_CHI DRILLS_STORY_1ON1_NY DRILLS_STORY_2ON2 DRILLS_STORY_3ON3 "
    "DRILLS_STORY_5ON5_TIMED DRILLS_STORY_COMBINE_SCRIMMAGE DRILLS_STORY_LIVE_COMBINE "
    "DRILLS_STORY_PORTSMOUTH_COMBINE_SCRIMMAGE DRILLS_AROUND_THE_WORLD DRILLS_SIGN_OUT DRILLS_PRO3V3 "
    "DRILLS_FREE_THROW_TOURNEY DRILLS_PARTNER_SHOOTING DRILLS_BEST_OF_TEN DRILLS_SEVEN_ON_BOARD "
    "DRILLS_HORSE DRILLS_FREETHROW DRILLS_PRIVATE_WORKOUT DRILLS_PRIVATE_WORKOUTDEFENSE "
    "DRILLS_FULLCOURTPRESS DRILLS_CATCH_AND_SHOOT DRILLS_DEFENSIVEPRESS EXHIBITION EXHIBITION_CLASSIC "
    "EXHIBITION_KWELD PARK_QUICK_1_ON_1 PARK_1_ON_1 PARK_2_ON_2 PARK_3_ON_3 PARK_4_ON_4 PARK_5_ON_5 "
    "PARK_21_3PLAYERS PARK_EVENT_1_ON_1 PARK_EVENT_2_ON_2_BULLSEYE PARK_EVENT_2_ON_2_OVERDRIVE "
    "PARK_EVENT_2_ON_2_SKUNKED PARK_EVENT_3_ON_3_BULLSEYE PARK_EVENT_3_ON_3_FIREANDICE "
    "PARK_EVENT_3_ON_3_OVERDRIVE PARK_EVENT_3_ON_3_SKUNKED PARK_EVENT_3_ON_3_SNOWSTORM "
    "PARK_EVENT_3_ON_3_TUGOFWAR PARK_EVENT_3_ON_3_WIZARDDUEL PARK_EVENT_PVE_3_ON_3 PARK_EVENT_5_ON_5 "
    "PARK_EVENT_5_ON_5_ELAM PARK_EVENT_5_ON_5_FIREANDICE PARK_EVENT_5_ON_5_SKUNKED "
    "PARK_EVENT_5_ON_5_TIMED PARK_EVENT_5_ON_5_WAYOFTHEWHEEL PARK_SPECIAL_FOUR_POINT OFFLINE_PARK_3_ON_3 "
    "OFFLINE_PARK_5_ON_5 TRAMPOLINE_BALL CRIB_1_ON_1 CRIB_2_ON_2 CRIB_3_ON_3 CRIB_4_ON_4 CRIB_5_ON_5 "
    "CRIB_21_3PLAYERS CAREER CAREER_ALLSTAR CAREER_DEMO CAREER_ROOKIE_SHOWCASE_ALLSTAR CAREER_COLLEGE "
    "CAREER_HIGH_SCHOOL CAREER_KELDRIM CAREER_MIDNIGHT_MANIA CAREER_TOVRIN_NATION FRANCHISE "
    "FRANCHISE_ALLSTAR FRANCHISE_ONLINE FRANCHISE_KWELD DRUMAL_1_ON_1 DRUMAL_3_ON_3 DRUMAL_5_ON_5 "
    "DRUMAL_5_ON_5_STREET_TEAMS PLAYOFF FRANCHISE_PREDRAFT_1_ON_1 FRANCHISE_PREDRAFT_2_ON_2 "
    "FRANCHISE_PREDRAFT_5_ON_5 VIREDURE_PICKUP_{1..5} PUBLIC_TEAMUP_ONLINE PUBLIC_TEAMUP_ONLINE_PARTY "
    "PRIVATE_TEAMUP_ONLINE PRIVATE_TEAMUP_ONLINE_FIBA PUBLIC_TEAMUP_ONLINE_FIBA "
    "PUBLIC_TEAMUP_ONLINE_FIBA_PARTY PUBLIC_STREET_ONLINE PUBLIC_STREET_ONLINE_PARTY "
    "PRIVATE_STREET_ONLINE PRIVATE_STREET_ONLINE_CLEARBALL RANKED_ONLINE RANKED_ONLINE_QUICKGAME "
    "RANKED_ONLINE_FIBA RANKED_ONLINE_FIBA_QUICKGAME DUNK_CONTEST THREE_POINT_SHOOTOUT FIBA "
    "TALVEN_5_ON_5_COMPETITIVE TALVEN_5_ON_5_TEAM TALVEN_5_ON_5_WALKON TALVEN_5_ON_5_DEFAULT "
    "TALVEN_3_ON_3 KELDRIM KASHLIN_FREESTYLE KASHLIN_HIGHLANDER KASHLIN_ROYALE_COOP_ONLINE "
    "KASHLIN_ROYALE_OFFLINE KASHLIN_ROYALE_OFFLINE_INTRO KASHLIN_ROYALE_ONLINE "
    "KASHLIN_CLUTCH_TIME_OFFLINE KASHLIN_CLUTCH_TIME_ONLINE KASHLIN_DOMINATION KASHLIN_DRAFT_MODE "
    "KASHLIN_CHALLENGE_OFFLINE KASHLIN_CHALLENGE_OFFLINE_TRIPLE KASHLIN_CHALLENGE_ONLINE "
    "KASHLIN_UNLIMITED KASHLIN_TOURNAMENT_QUALIFIER KASHLIN_TOURNAMENT_BRACKET PRIVATE_KASHLIN_ONLINE "
    "PRIVATE_KASHLIN_ROYALE_ONLINE PARK_DUNK_SHOWOFF PARK_SHOOTAROUND CAREER_ANIMATION_PREVIEW KNOCKOUT "
    "#16 HOLVET_RIVAL_QUEST EXHIBITION_QLX_DEMO PLACEHOLDER_GAMESETTINGS_{00..19} ERA_MODERN "
    "ERA_MODERN_RULES ERA_00S ERA_00S_RULES ERA_90S ERA_90S_RULES ERA_80S ERA_80S_RULES">(4);

R::ENUMVALUE k_GAMEDATA_OVERRIDE_TEAM_SIDEValues[] = {Value("HOME", 0), Value("AWAY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_OVERRIDE_TEAM_SIDE = Enum(
    "GAMEDATA_OVERRIDE_TEAM_SIDE\0"
    "HOME\0"
    "AWAY\0",
    4, k_GAMEDATA_OVERRIDE_TEAM_SIDEValues);

R::ENUMVALUE k_GAMEDATA_POSTDEFENSEValues[] = {Value("AUTO", 0), Value("FRONT", 1), Value("BEHIND", 2),
                                               Value("THREE_QUARTERS_TOP", 3), Value("THREE_QUARTERS_BOTTOM", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_POSTDEFENSE = Enum(
    "GAMEDATA_POSTDEFENSE\0"
    "AUTO\0"
    "FRONT\0"
    "BEHIND\0"
    "THREE_QUARTERS_TOP\0"
    "THREE_QUARTERS_BOTTOM\0",
    4, k_GAMEDATA_POSTDEFENSEValues);

R::ENUMVALUE k_GAMEDATA_PRESSURE_OFFBALLValues[] = {Value("AUTO", 0),     Value("GAP", 1),   Value("LEAVE", 2),
                                                    Value("MODERATE", 3), Value("TIGHT", 4), Value("DENY_BALL", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_PRESSURE_OFFBALL = Enum(
    "GAMEDATA_PRESSURE_OFFBALL\0"
    "AUTO\0"
    "GAP\0"
    "LEAVE\0"
    "MODERATE\0"
    "TIGHT\0"
    "DENY_BALL\0",
    4, k_GAMEDATA_PRESSURE_OFFBALLValues);

R::ENUMVALUE k_GAMEDATA_PRESSURE_ONBALLValues[] = {Value("AUTO", 0), Value("GAP", 1), Value("MODERATE", 2),
                                                   Value("TIGHT", 3), Value("SMOTHER", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_PRESSURE_ONBALL = Enum(
    "GAMEDATA_PRESSURE_ONBALL\0"
    "AUTO\0"
    "GAP\0"
    "MODERATE\0"
    "TIGHT\0"
    "SMOTHER\0",
    4, k_GAMEDATA_PRESSURE_ONBALLValues);

R::ENUMVALUE k_GAMEDATA_REFEREE_UNIFORM_TYPEValues[] = {Value("DEFAULT", 0), Value("QLX", 1),    Value("EURO1", 2),
                                                        Value("EURO2", 3),   Value("GYM", 4),    Value("SCHOOL", 5),
                                                        Value("ASIAN", 6),   Value("KWELD", 7),  Value("ERA80S", 8),
                                                        Value("ERA90S", 9),  Value("ERA00S", 10)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_REFEREE_UNIFORM_TYPE = Enum(
    "GAMEDATA_REFEREE_UNIFORM_TYPE\0"
    "DEFAULT\0"
    "QLX\0"
    "EURO1\0"
    "EURO2\0"
    "GYM\0"
    "SCHOOL\0"
    "ASIAN\0"
    "KWELD\0"
    "ERA80S\0"
    "ERA90S\0"
    "ERA00S\0",
    4, k_GAMEDATA_REFEREE_UNIFORM_TYPEValues);

R::ENUMVALUE k_GAMEDATA_SCOREBUG_TYPEValues[] = {Value("NONE", 0),          Value("MAIN_GAME", 1),
                                                 Value("STORY", 2),         Value("STREET", 3),
                                                 Value("DUNK_CONTEST", 4),  Value("THREE_POINT_SHOOTOUT", 5),
                                                 Value("MINIGAME_1ON1", 6), Value("ZOLTU", 7),
                                                 Value("DOWNTOWN", 8),      Value("DUNK_SHOWOFF", 9)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_SCOREBUG_TYPE = Enum(
    "GAMEDATA_SCOREBUG_TYPE\0"
    "NONE\0"
    "MAIN_GAME\0"
    "STORY\0"
    "STREET\0"
    "DUNK_CONTEST\0"
    "THREE_POINT_SHOOTOUT\0"
    "MINIGAME_1ON1\0"
    "ZOLTU\0"
    "DOWNTOWN\0"
    "DUNK_SHOWOFF\0",
    4, k_GAMEDATA_SCOREBUG_TYPEValues);

R::ENUMVALUE k_GAMEDATA_SCREENDEFENSE_HEDGEValues[] = {Value("AUTO", 0),       Value("NO_HEDGE", 1),
                                                       Value("SOFT_HEDGE", 2), Value("HARD_HEDGE", 3),
                                                       Value("DOUBLE", 4),     Value("CATCH_HEDGE", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_SCREENDEFENSE_HEDGE = Enum(
    "GAMEDATA_SCREENDEFENSE_HEDGE\0"
    "AUTO\0"
    "NO_HEDGE\0"
    "SOFT_HEDGE\0"
    "HARD_HEDGE\0"
    "DOUBLE\0"
    "CATCH_HEDGE\0",
    4, k_GAMEDATA_SCREENDEFENSE_HEDGEValues);

R::ENUMVALUE k_GAMEDATA_SCREENDEFENSE_ONBALLValues[] = {Value("AUTO", 0), Value("GO_OVER", 1), Value("GO_UNDER", 2),
                                                        Value("SWITCH", 3), Value("ICE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_SCREENDEFENSE_ONBALL = Enum(
    "GAMEDATA_SCREENDEFENSE_ONBALL\0"
    "AUTO\0"
    "GO_OVER\0"
    "GO_UNDER\0"
    "SWITCH\0"
    "ICE\0",
    4, k_GAMEDATA_SCREENDEFENSE_ONBALLValues);

R::ENUMVALUE k_GAMEDATA_SETTING_VALUE_SOURCEValues[] = {Value("User", 0), Value("Default", 1), Value("Value", 2),
                                                        Value("CustomOverride", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_SETTING_VALUE_SOURCE = Enum(
    "GAMEDATA_SETTING_VALUE_SOURCE\0"
    "User\0"
    "Default\0"
    "Value\0"
    "CustomOverride\0",
    4, k_GAMEDATA_SETTING_VALUE_SOURCEValues);

R::ENUMVALUE k_GAMEDATA_SWITCH_RULEValues[] = {Value("SWITCH_AUTO", 0), Value("SWITCH_ALL", 1), Value("SWITCH_BIGS", 2),
                                               Value("SWITCH_GUARDS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_SWITCH_RULE = Enum(
    "GAMEDATA_SWITCH_RULE\0"
    "SWITCH_AUTO\0"
    "SWITCH_ALL\0"
    "SWITCH_BIGS\0"
    "SWITCH_GUARDS\0",
    4, k_GAMEDATA_SWITCH_RULEValues);

R::ENUMVALUE k_GAMEDATA_TAKEOVER_TIERValues[] = {Value("TIER_1", 0), Value("TIER_2", 1), Value("TIER_3", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_TAKEOVER_TIER = Enum(
    "GAMEDATA_TAKEOVER_TIER\0"
    "TIER_1\0"
    "TIER_2\0"
    "TIER_3\0",
    4, k_GAMEDATA_TAKEOVER_TIERValues);

R::ENUMVALUE k_GLOBALDATA_AICOACHADJUSTMENTSValues[] = {Value("ON", 0), Value("OFF", 1), Value("DEFENSE_ONLY", 2),
                                                        Value("OFFENSE_ONLY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_AICOACHADJUSTMENTS = Enum(
    "GLOBALDATA_AICOACHADJUSTMENTS\0"
    "ON\0"
    "OFF\0"
    "DEFENSE_ONLY\0"
    "OFFENSE_ONLY\0",
    4, k_GLOBALDATA_AICOACHADJUSTMENTSValues);

R::ENUMVALUE k_GLOBALDATA_AUDIO_PRESENTATIONValues[] = {
    Value("GLOBALDATA_AUDIO_PRESENTATION_DEFAULT", 0),   Value("GLOBALDATA_AUDIO_PRESENTATION_TV_BROADCAST", 1),
    Value("GLOBALDATA_AUDIO_PRESENTATION_IN_STANDS", 2), Value("GLOBALDATA_AUDIO_PRESENTATION_ON_FIELD", 3),
    Value("GLOBALDATA_AUDIO_PRESENTATION_CUSTOM", 4),    Value("GLOBALDATA_AUDIO_PRESENTATION_LEGENDS", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_AUDIO_PRESENTATION = Enum(
    "GLOBALDATA_AUDIO_PRESENTATION\0"
    "GLOBALDATA_AUDIO_PRESENTATION_DEFAULT\0"
    "GLOBALDATA_AUDIO_PRESENTATION_TV_BROADCAST\0"
    "GLOBALDATA_AUDIO_PRESENTATION_IN_STANDS\0"
    "GLOBALDATA_AUDIO_PRESENTATION_ON_FIELD\0"
    "GLOBALDATA_AUDIO_PRESENTATION_CUSTOM\0"
    "GLOBALDATA_AUDIO_PRESENTATION_LEGENDS\0",
    4, k_GLOBALDATA_AUDIO_PRESENTATIONValues);

R::ENUMVALUE k_GLOBALDATA_BALLOVERBACKBOARDTYPEValues[] = {Value("GLOBALDATA_BALLOVERBACKBOARDTYPE_QLX", 0),
                                                           Value("GLOBALDATA_BALLOVERBACKBOARDTYPE_FIBA", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_BALLOVERBACKBOARDTYPE = Enum(
    "GLOBALDATA_BALLOVERBACKBOARDTYPE\0"
    "GLOBALDATA_BALLOVERBACKBOARDTYPE_QLX\0"
    "GLOBALDATA_BALLOVERBACKBOARDTYPE_FIBA\0",
    4, k_GLOBALDATA_BALLOVERBACKBOARDTYPEValues);

R::ENUMVALUE k_GLOBALDATA_BONUSTYPEValues[] = {Value("GLOBALDATA_BONUSTYPE_QLX", 0),
                                               Value("GLOBALDATA_BONUSTYPE_FIBA", 1),
                                               Value("GLOBALDATA_BONUSTYPE_NCAA", 2),
                                               Value("GLOBALDATA_BONUSTYPE_QLX_3DOUBLE", 3),
                                               Value("GLOBALDATA_BONUSTYPE_QLX_4DOUBLE", 4),
                                               Value("GLOBALDATA_BONUSTYPE_QLX_6DOUBLE", 5),
                                               Value("GLOBALDATA_BONUSTYPE_QLX_5SINGLE_10DOUBLE", 6)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_BONUSTYPE = Enum(
    "GLOBALDATA_BONUSTYPE\0"
    "GLOBALDATA_BONUSTYPE_QLX\0"
    "GLOBALDATA_BONUSTYPE_FIBA\0"
    "GLOBALDATA_BONUSTYPE_NCAA\0"
    "GLOBALDATA_BONUSTYPE_QLX_3DOUBLE\0"
    "GLOBALDATA_BONUSTYPE_QLX_4DOUBLE\0"
    "GLOBALDATA_BONUSTYPE_QLX_6DOUBLE\0"
    "GLOBALDATA_BONUSTYPE_QLX_5SINGLE_10DOUBLE\0",
    4, k_GLOBALDATA_BONUSTYPEValues);

R::ENUMVALUE k_GLOBALDATA_BOUNCE_HOLD_BEHAVIORValues[] = {Value("GLOBALDATA_BOUNCE_HOLD_RECEIVER_CONTROL", 0),
                                                          Value("GLOBALDATA_BOUNCE_HOLD_BECKON_FOR_HANDOFF", 1),
                                                          Value("GLOBALDATA_BOUNCE_HOLD_GET_OPEN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_BOUNCE_HOLD_BEHAVIOR = Enum(
    "GLOBALDATA_BOUNCE_HOLD_BEHAVIOR\0"
    "GLOBALDATA_BOUNCE_HOLD_RECEIVER_CONTROL\0"
    "GLOBALDATA_BOUNCE_HOLD_BECKON_FOR_HANDOFF\0"
    "GLOBALDATA_BOUNCE_HOLD_GET_OPEN\0",
    4, k_GLOBALDATA_BOUNCE_HOLD_BEHAVIORValues);

R::ENUMVALUE k_GLOBALDATA_CLOSELYGUARDEDTYPEValues[] = {Value("GLOBALDATA_CLOSELYGUARDEDTYPE_FIBA", 0),
                                                        Value("GLOBALDATA_CLOSELYGUARDEDTYPE_NCAA", 1),
                                                        Value("GLOBALDATA_CLOSELYGUARDEDTYPE_NCAA_WITH_HELD_BALL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_CLOSELYGUARDEDTYPE = Enum(
    "GLOBALDATA_CLOSELYGUARDEDTYPE\0"
    "GLOBALDATA_CLOSELYGUARDEDTYPE_FIBA\0"
    "GLOBALDATA_CLOSELYGUARDEDTYPE_NCAA\0"
    "GLOBALDATA_CLOSELYGUARDEDTYPE_NCAA_WITH_HELD_BALL\0",
    4, k_GLOBALDATA_CLOSELYGUARDEDTYPEValues);

R::ENUMVALUE k_GLOBALDATA_COMMENTARY_LANGUAGEValues[] = {Value("GLOBALDATA_COMMENTARY_LANGUAGE_SPANISH", 0),
                                                         Value("GLOBALDATA_COMMENTARY_LANGUAGE_ENGLISH", 1),
                                                         Value("GLOBALDATA_COMMENTARY_LANGUAGE_CHINESE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_COMMENTARY_LANGUAGE = Enum(
    "GLOBALDATA_COMMENTARY_LANGUAGE\0"
    "GLOBALDATA_COMMENTARY_LANGUAGE_SPANISH\0"
    "GLOBALDATA_COMMENTARY_LANGUAGE_ENGLISH\0"
    "GLOBALDATA_COMMENTARY_LANGUAGE_CHINESE\0",
    4, k_GLOBALDATA_COMMENTARY_LANGUAGEValues);

R::ENUMVALUE k_GLOBALDATA_CONTROLLERTEAMValues[] = {
    Value("GLOBALDATA_CONTROLLERTEAM_NONE", 0), Value("GLOBALDATA_CONTROLLERTEAM_HOME", 1),
    Value("GLOBALDATA_CONTROLLERTEAM_AWAY", 2), Value("GLOBALDATA_CONTROLLERTEAM_EXTRA", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_CONTROLLERTEAM = Enum(
    "GLOBALDATA_CONTROLLERTEAM\0"
    "GLOBALDATA_CONTROLLERTEAM_NONE\0"
    "GLOBALDATA_CONTROLLERTEAM_HOME\0"
    "GLOBALDATA_CONTROLLERTEAM_AWAY\0"
    "GLOBALDATA_CONTROLLERTEAM_EXTRA\0",
    4, k_GLOBALDATA_CONTROLLERTEAMValues);

R::ENUMVALUE k_GLOBALDATA_CONTROLLER_CONFIGValues[] = {Value("GLOBALDATA_CONTROLLER_CONFIG_DEFAULT", 0)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_CONTROLLER_CONFIG = Enum(
    "GLOBALDATA_CONTROLLER_CONFIG\0"
    "GLOBALDATA_CONTROLLER_CONFIG_DEFAULT\0",
    4, k_GLOBALDATA_CONTROLLER_CONFIGValues);

R::ENUMVALUE k_GLOBALDATA_CONTROLLER_ICON_TYPEValues[] = {
    Value("CONTROLLER", 0),        Value("PS2_CONTROLLER", 1),      Value("PS3_CONTROLLER", 2),
    Value("PS4_CONTROLLER", 3),    Value("XENON_CONTROLLER", 4),    Value("XBONE_CONTROLLER", 5),
    Value("STEAM_CONTROLLER", 6),  Value("YETI_CONTROLLER", 7),     Value("NX_CONTROLLER_DUAL", 8),
    Value("NX_CONTROLLER_PRO", 9), Value("NX_CONTROLLER_LEFT", 10), Value("NX_CONTROLLER_RIGHT", 11)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_CONTROLLER_ICON_TYPE = Enum(
    "GLOBALDATA_CONTROLLER_ICON_TYPE\0"
    "CONTROLLER\0"
    "PS2_CONTROLLER\0"
    "PS3_CONTROLLER\0"
    "PS4_CONTROLLER\0"
    "XENON_CONTROLLER\0"
    "XBONE_CONTROLLER\0"
    "STEAM_CONTROLLER\0"
    "YETI_CONTROLLER\0"
    "NX_CONTROLLER_DUAL\0"
    "NX_CONTROLLER_PRO\0"
    "NX_CONTROLLER_LEFT\0"
    "NX_CONTROLLER_RIGHT\0",
    4, k_GLOBALDATA_CONTROLLER_ICON_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_CS_MODEValues[] = {Value("GLOBALDATA_CS_MODE_HYBRID", 0),
                                             Value("GLOBALDATA_CS_MODE_DRIBBLE_ONLY", 1),
                                             Value("GLOBALDATA_CS_MODE_SHOOT_ONLY", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_CS_MODE = Enum(
    "GLOBALDATA_CS_MODE\0"
    "GLOBALDATA_CS_MODE_HYBRID\0"
    "GLOBALDATA_CS_MODE_DRIBBLE_ONLY\0"
    "GLOBALDATA_CS_MODE_SHOOT_ONLY\0",
    4, k_GLOBALDATA_CS_MODEValues);

R::ENUMVALUE k_GLOBALDATA_DIFFICULTYValues[] = {
    Value("GLOBALDATA_DIFFICULTY_ROOKIE", 0),    Value("GLOBALDATA_DIFFICULTY_SEMIPRO", 1),
    Value("GLOBALDATA_DIFFICULTY_PRO", 2),       Value("GLOBALDATA_DIFFICULTY_ALLSTAR", 3),
    Value("GLOBALDATA_DIFFICULTY_SUPERSTAR", 4), Value("GLOBALDATA_DIFFICULTY_HALLOFFAME", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_DIFFICULTY = Enum(
    "GLOBALDATA_DIFFICULTY\0"
    "GLOBALDATA_DIFFICULTY_ROOKIE\0"
    "GLOBALDATA_DIFFICULTY_SEMIPRO\0"
    "GLOBALDATA_DIFFICULTY_PRO\0"
    "GLOBALDATA_DIFFICULTY_ALLSTAR\0"
    "GLOBALDATA_DIFFICULTY_SUPERSTAR\0"
    "GLOBALDATA_DIFFICULTY_HALLOFFAME\0",
    4, k_GLOBALDATA_DIFFICULTYValues);

R::ENUMVALUE k_GLOBALDATA_DRAFTPLAYERDUPLICATESTYPEValues[] = {
    Value("GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_NO_KEEP_BEST", 0),
    Value("GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_NO_CHOOSE", 1), Value("GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_YES", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE = Enum(
    "GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE\0"
    "GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_NO_KEEP_BEST\0"
    "GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_NO_CHOOSE\0"
    "GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_YES\0",
    4, k_GLOBALDATA_DRAFTPLAYERDUPLICATESTYPEValues);

R::ENUMVALUE k_GLOBALDATA_DRAFTPLAYERPOOLTYPEValues[] = {Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_DEFAULT", 0),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX", 1),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_CLASSIC", 2),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_EUROLEAGUE", 3),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX_AND_CLASSIC", 4),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX_AND_EUROLEAGUE", 5),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_ALLTIME", 6),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_ALL", 7)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_DRAFTPLAYERPOOLTYPE = Enum(
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_DEFAULT\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_CLASSIC\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_EUROLEAGUE\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX_AND_CLASSIC\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX_AND_EUROLEAGUE\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_ALLTIME\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_ALL\0",
    4, k_GLOBALDATA_DRAFTPLAYERPOOLTYPEValues);

R::ENUMVALUE k_GLOBALDATA_DRILLTYPEValues[] = {Value("GLOBALDATA_DRILLTYPE_NONE", 0),
                                               Value("GLOBALDATA_DRILLTYPE_JUMPSHOT_TIMING", 1),
                                               Value("GLOBALDATA_DRILLTYPE_ONLINE_SHOOTAROUND_HALF", 2),
                                               Value("GLOBALDATA_DRILLTYPE_ONLINE_SHOOTAROUND_FULL", 3),
                                               Value("GLOBALDATA_DRILLTYPE_BRAMSEL_SHOOTAROUND", 4),
                                               Value("GLOBALDATA_DRILLTYPE_5ON5", 5),
                                               Value("GLOBALDATA_DRILLTYPE_5ON5_TIMED", 6),
                                               Value("GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_PERSONAL_TRAINER", 7),
                                               Value("GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_STRUCTURED", 8),
                                               Value("GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_UNSTRUCTURED", 9),
                                               Value("GLOBALDATA_DRILLTYPE_LIVE_ZOLTU", 10),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_1ON1", 11),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_2ON2", 12),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_3ON3", 13),
                                               Value("GLOBALDATA_DRILLTYPE_COMBINE_SCRIMMAGE", 14),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_HOMETOWN_1ON1", 15),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_HOMETOWN_1ON1_FLIPPED", 16),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_LIVE_COMBINE", 17),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_SHOOTAROUND", 18),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_SHOOTAROUND2", 19),
                                               Value("GLOBALDATA_DRILLTYPE_AROUND_THE_WORLD", 20),
                                               Value("GLOBALDATA_DRILLTYPE_SIGN_OUT", 21),
                                               Value("GLOBALDATA_DRILLTYPE_GUN", 22),
                                               Value("GLOBALDATA_DRILLTYPE_PRO3V3", 23),
                                               Value("GLOBALDATA_DRILLTYPE_FREE_THROW_TOURNEY", 24),
                                               Value("GLOBALDATA_DRILLTYPE_PARTNER_SHOOTING", 25),
                                               Value("GLOBALDATA_DRILLTYPE_BEST_OF_TEN_CORNER", 26),
                                               Value("GLOBALDATA_DRILLTYPE_BEST_OF_TEN_TOP", 27),
                                               Value("GLOBALDATA_DRILLTYPE_BEST_OF_TEN_FT", 28),
                                               Value("GLOBALDATA_DRILLTYPE_SEVEN_ON_BOARD", 29),
                                               Value("GLOBALDATA_DRILLTYPE_HORSE", 30),
                                               Value("GLOBALDATA_DRILLTYPE_FREETHROW", 31),
                                               Value("GLOBALDATA_DRILLTYPE_PRIVATE_WORKOUT", 32),
                                               Value("GLOBALDATA_DRILLTYPE_PRIVATE_WORKOUTDEFENSE", 33),
                                               Value("GLOBALDATA_DRILLTYPE_FULLCOURT_PRESS", 34),
                                               Value("GLOBALDATA_DRILLTYPE_CATCH_AND_SHOOT", 35),
                                               Value("GLOBALDATA_DRILLTYPE_DEFENSIVEPRESS", 36)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_DRILLTYPE = Enum(
    "GLOBALDATA_DRILLTYPE\0"
    "GLOBALDATA_DRILLTYPE_NONE\0"
    "GLOBALDATA_DRILLTYPE_JUMPSHOT_TIMING\0"
    "GLOBALDATA_DRILLTYPE_ONLINE_SHOOTAROUND_HALF\0"
    "GLOBALDATA_DRILLTYPE_ONLINE_SHOOTAROUND_FULL\0"
    "GLOBALDATA_DRILLTYPE_BRAMSEL_SHOOTAROUND\0"
    "GLOBALDATA_DRILLTYPE_5ON5\0"
    "GLOBALDATA_DRILLTYPE_5ON5_TIMED\0"
    "GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_PERSONAL_TRAINER\0"
    "GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_STRUCTURED\0"
    "GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_UNSTRUCTURED\0"
    "GLOBALDATA_DRILLTYPE_LIVE_ZOLTU\0"
    "GLOBALDATA_DRILLTYPE_STORY_1ON1\0"
    "GLOBALDATA_DRILLTYPE_STORY_2ON2\0"
    "GLOBALDATA_DRILLTYPE_STORY_3ON3\0"
    "GLOBALDATA_DRILLTYPE_COMBINE_SCRIMMAGE\0"
    "GLOBALDATA_DRILLTYPE_STORY_HOMETOWN_1ON1\0"
    "GLOBALDATA_DRILLTYPE_STORY_HOMETOWN_1ON1_FLIPPED\0"
    "GLOBALDATA_DRILLTYPE_STORY_LIVE_COMBINE\0"
    "GLOBALDATA_DRILLTYPE_STORY_SHOOTAROUND\0"
    "GLOBALDATA_DRILLTYPE_STORY_SHOOTAROUND2\0"
    "GLOBALDATA_DRILLTYPE_AROUND_THE_WORLD\0"
    "GLOBALDATA_DRILLTYPE_SIGN_OUT\0"
    "GLOBALDATA_DRILLTYPE_GUN\0"
    "GLOBALDATA_DRILLTYPE_PRO3V3\0"
    "GLOBALDATA_DRILLTYPE_FREE_THROW_TOURNEY\0"
    "GLOBALDATA_DRILLTYPE_PARTNER_SHOOTING\0"
    "GLOBALDATA_DRILLTYPE_BEST_OF_TEN_CORNER\0"
    "GLOBALDATA_DRILLTYPE_BEST_OF_TEN_TOP\0"
    "GLOBALDATA_DRILLTYPE_BEST_OF_TEN_FT\0"
    "GLOBALDATA_DRILLTYPE_SEVEN_ON_BOARD\0"
    "GLOBALDATA_DRILLTYPE_HORSE\0"
    "GLOBALDATA_DRILLTYPE_FREETHROW\0"
    "GLOBALDATA_DRILLTYPE_PRIVATE_WORKOUT\0"
    "GLOBALDATA_DRILLTYPE_PRIVATE_WORKOUTDEFENSE\0"
    "GLOBALDATA_DRILLTYPE_FULLCOURT_PRESS\0"
    "GLOBALDATA_DRILLTYPE_CATCH_AND_SHOOT\0"
    "GLOBALDATA_DRILLTYPE_DEFENSIVEPRESS\0",
    4, k_GLOBALDATA_DRILLTYPEValues);

R::ENUMVALUE k_GLOBALDATA_EIGHT_SECONDS_RULEValues[] = {
    Value("GLOBALDATA_EIGHT_SECONDS_6", 0), Value("GLOBALDATA_EIGHT_SECONDS_8", 1),
    Value("GLOBALDATA_EIGHT_SECONDS_10", 2), Value("GLOBALDATA_EIGHT_SECONDS_12", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_EIGHT_SECONDS_RULE = Enum(
    "GLOBALDATA_EIGHT_SECONDS_RULE\0"
    "GLOBALDATA_EIGHT_SECONDS_6\0"
    "GLOBALDATA_EIGHT_SECONDS_8\0"
    "GLOBALDATA_EIGHT_SECONDS_10\0"
    "GLOBALDATA_EIGHT_SECONDS_12\0",
    4, k_GLOBALDATA_EIGHT_SECONDS_RULEValues);

R::ENUMVALUE k_GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPEValues[] = {Value("DEFAULT", 0),
                                                                    Value("ONLINE", 1),
                                                                    Value("PLAYER_LOCK", 2),
                                                                    Value("VIREDURE", 3),
                                                                    Value("TALVEN", 4),
                                                                    Value("KASHLIN", 5),
                                                                    Value("MY_QLX", 6),
                                                                    Value("HIGH_USAGE_EXPECTED", 7),
                                                                    Value("PLACEHOLDER_ENERGY_TUNING_1", 8),
                                                                    Value("PLACEHOLDER_ENERGY_TUNING_2", 9),
                                                                    Value("PLACEHOLDER_ENERGY_TUNING_3", 10)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPE = Enum(
    "GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPE\0"
    "DEFAULT\0"
    "ONLINE\0"
    "PLAYER_LOCK\0"
    "VIREDURE\0"
    "TALVEN\0"
    "KASHLIN\0"
    "MY_QLX\0"
    "HIGH_USAGE_EXPECTED\0"
    "PLACEHOLDER_ENERGY_TUNING_1\0"
    "PLACEHOLDER_ENERGY_TUNING_2\0"
    "PLACEHOLDER_ENERGY_TUNING_3\0",
    4, k_GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_ENERGY_DRAIN_TYPEValues[] = {
    Value("SHORT_AND_LONG_TERM_ENABLED_IF_USER_SETTING_ON", 0), Value("SHORT_TERM_ENABLED_IF_USER_SETTING_ON", 1),
    Value("SHORT_AND_LONG_TERM_FORCE_ENABLED", 2), Value("ALL_DISABLED", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_ENERGY_DRAIN_TYPE = Enum(
    "GLOBALDATA_ENERGY_DRAIN_TYPE\0"
    "SHORT_AND_LONG_TERM_ENABLED_IF_USER_SETTING_ON\0"
    "SHORT_TERM_ENABLED_IF_USER_SETTING_ON\0"
    "SHORT_AND_LONG_TERM_FORCE_ENABLED\0"
    "ALL_DISABLED\0",
    4, k_GLOBALDATA_ENERGY_DRAIN_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_FANTASYDRAFTTYPEValues[] = {Value("GLOBALDATA_FANTASYDRAFTTYPE_NONE", 0),
                                                      Value("GLOBALDATA_FANTASYDRAFTTYPE_SERPENTINE", 1),
                                                      Value("GLOBALDATA_FANTASYDRAFTTYPE_FIXED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FANTASYDRAFTTYPE = Enum(
    "GLOBALDATA_FANTASYDRAFTTYPE\0"
    "GLOBALDATA_FANTASYDRAFTTYPE_NONE\0"
    "GLOBALDATA_FANTASYDRAFTTYPE_SERPENTINE\0"
    "GLOBALDATA_FANTASYDRAFTTYPE_FIXED\0",
    4, k_GLOBALDATA_FANTASYDRAFTTYPEValues);

R::ENUMVALUE k_GLOBALDATA_FLAGRANTFOULTYPEValues[] = {Value("QLX_FLAGRANT_FOUL", 0),
                                                      Value("FIBA_UNSPORTSMANLIKE_FOUL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FLAGRANTFOULTYPE = Enum(
    "GLOBALDATA_FLAGRANTFOULTYPE\0"
    "QLX_FLAGRANT_FOUL\0"
    "FIBA_UNSPORTSMANLIKE_FOUL\0",
    4, k_GLOBALDATA_FLAGRANTFOULTYPEValues);

R::ENUMVALUE k_GLOBALDATA_FLOW_PROFILEValues[] = {Value("DEFAULT", 0),
                                                  Value("CLASSIC_CHINA_GAME", 1),
                                                  Value("ZARODER_TRYOUT", 2),
                                                  Value("LIVE_PRACTICE", 3),
                                                  Value("VORENTH", 4),
                                                  Value("VORENTH_OFFLINE", 5),
                                                  Value("BRAMSEL", 6),
                                                  Value("KASHLIN_FLOW", 7),
                                                  Value("KASHLIN_VIREDURE_FLOW", 8),
                                                  Value("OFFLINE_VIREDURE", 9),
                                                  Value("ONLINE", 10),
                                                  Value("PRELUDE_GAME", 11),
                                                  Value("TALVEN", 12),
                                                  Value("TANDRIQ_FLOW", 13),
                                                  Value("ZTWORLD_FLOW", 14)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FLOW_PROFILE = Enum(
    "GLOBALDATA_FLOW_PROFILE\0"
    "DEFAULT\0"
    "CLASSIC_CHINA_GAME\0"
    "ZARODER_TRYOUT\0"
    "LIVE_PRACTICE\0"
    "VORENTH\0"
    "VORENTH_OFFLINE\0"
    "BRAMSEL\0"
    "KASHLIN_FLOW\0"
    "KASHLIN_VIREDURE_FLOW\0"
    "OFFLINE_VIREDURE\0"
    "ONLINE\0"
    "PRELUDE_GAME\0"
    "TALVEN\0"
    "TANDRIQ_FLOW\0"
    "ZTWORLD_FLOW\0",
    4, k_GLOBALDATA_FLOW_PROFILEValues);

R::ENUMVALUE k_GLOBALDATA_FOULOUTValues[] = {Value("FOULOUT_OFF", 0), Value("FOULOUT_1", 1),  Value("FOULOUT_2", 2),
                                             Value("FOULOUT_3", 3),   Value("FOULOUT_4", 4),  Value("FOULOUT_5", 5),
                                             Value("FOULOUT_6", 6),   Value("FOULOUT_7", 7),  Value("FOULOUT_8", 8),
                                             Value("FOULOUT_9", 9),   Value("FOULOUT_10", 10)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FOULOUT = Enum(
    "GLOBALDATA_FOULOUT\0"
    "FOULOUT_OFF\0"
    "FOULOUT_1\0"
    "FOULOUT_2\0"
    "FOULOUT_3\0"
    "FOULOUT_4\0"
    "FOULOUT_5\0"
    "FOULOUT_6\0"
    "FOULOUT_7\0"
    "FOULOUT_8\0"
    "FOULOUT_9\0"
    "FOULOUT_10\0",
    4, k_GLOBALDATA_FOULOUTValues);

R::ENUMVALUE k_GLOBALDATA_FREELANCESERIES_ORDERValues[] = {Value("STATIC", 0), Value("DYNAMIC", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FREELANCESERIES_ORDER = Enum(
    "GLOBALDATA_FREELANCESERIES_ORDER\0"
    "STATIC\0"
    "DYNAMIC\0",
    4, k_GLOBALDATA_FREELANCESERIES_ORDERValues);

R::ENUMVALUE k_GLOBALDATA_FREELANCESERIES_REPEATValues[] = {Value("REPEAT_ON_SUCCESS", 0), Value("DO_NOT_REPEAT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FREELANCESERIES_REPEAT = Enum(
    "GLOBALDATA_FREELANCESERIES_REPEAT\0"
    "REPEAT_ON_SUCCESS\0"
    "DO_NOT_REPEAT\0",
    4, k_GLOBALDATA_FREELANCESERIES_REPEATValues);

R::ENUMVALUE k_GLOBALDATA_FREELANCE_MODEValues[] = {Value("MOTION", 0), Value("ACTION", 1), Value("SPACING", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FREELANCE_MODE = Enum(
    "GLOBALDATA_FREELANCE_MODE\0"
    "MOTION\0"
    "ACTION\0"
    "SPACING\0",
    4, k_GLOBALDATA_FREELANCE_MODEValues);

R::ENUMVALUE k_GLOBALDATA_FREETHROW_CAMERACUTSValues[] = {Value("GLOBALDATA_FREETHROW_CAMERACUTS_ZOLT", 0),
                                                          Value("GLOBALDATA_FREETHROW_CAMERACUTS_BROADCAST", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FREETHROW_CAMERACUTS = Enum(
    "GLOBALDATA_FREETHROW_CAMERACUTS\0"
    "GLOBALDATA_FREETHROW_CAMERACUTS_ZOLT\0"
    "GLOBALDATA_FREETHROW_CAMERACUTS_BROADCAST\0",
    4, k_GLOBALDATA_FREETHROW_CAMERACUTSValues);

R::ENUMVALUE k_GLOBALDATA_FT_AIMING_MODEValues[] = {Value("GLOBALDATA_FT_AIMING_OFF", 0),
                                                    Value("GLOBALDATA_FT_AIMING_ON", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FT_AIMING_MODE = Enum(
    "GLOBALDATA_FT_AIMING_MODE\0"
    "GLOBALDATA_FT_AIMING_OFF\0"
    "GLOBALDATA_FT_AIMING_ON\0",
    4, k_GLOBALDATA_FT_AIMING_MODEValues);

R::ENUMVALUE k_GLOBALDATA_FT_TIMING_MODEValues[] = {Value("GLOBALDATA_FT_TIMING_OFF", 0),
                                                    Value("GLOBALDATA_FT_TIMING_ON", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FT_TIMING_MODE = Enum(
    "GLOBALDATA_FT_TIMING_MODE\0"
    "GLOBALDATA_FT_TIMING_OFF\0"
    "GLOBALDATA_FT_TIMING_ON\0",
    4, k_GLOBALDATA_FT_TIMING_MODEValues);

R::ENUMVALUE k_GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPEValues[] = {
    Value("GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE_QLX", 0),
    Value("GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE_FIBA", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE = Enum(
    "GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE\0"
    "GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE_QLX\0"
    "GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE_FIBA\0",
    4, k_GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_GAMESETTINGS = SequentialEnum<
    "GLOBALDATA_GAMESETTINGS",
    "INVALID PRACTICE_DEFAULT PRACTICE_FREESTYLE PRACTICE_PLAYS PRACTICE_POST_MOVES PRACTICE_SCRIMMAGE "
    "PRACTICE_SCRIMMAGE_ZOLTU_GAME PRACTICE_SCRIMMAGE_ZOLTU_GAME_FIBA PRACTICE_SCRIMMAGE_PRELUDE "
    "PRACTICE_FREETHROW DRILLS_JUMP_SHOT_TIMING DRILLS_STORY_SHOOTAROUND DRILLS_STORY_SHOOTAROUND2 "
    "DRILLS_ONLINE_SHOOTAROUND_HALF DRILLS_ONLINE_SHOOTAROUND_FULL DRILLS_GUN DRILLS_BRAMSEL_SHOOTAROUND "
    "DRILLS_5ON5 DRILLS_5ON5_TIMED DRILLS_LIVE_PRACTICES_PERSONAL_TRAINER "
    "DRILLS_LIVE_PRACTICES_STRUCTURED DRILLS_LIVE_PRACTICES_UNSTRUCTURED DRILLS_LIVE_ZOLTU "
    "DRILLS_STORY_1ON1 DRILLS_STORY_1ON1_CHI DRILLS_STORY_1ON1_NY DRILLS_STORY_2ON2 DRILLS_STORY_3ON3 "
    "DRILLS_STORY_5ON5_TIMED DRILLS_STORY_COMBINE_SCRIMMAGE DRILLS_STORY_LIVE_COMBINE "
    "DRILLS_STORY_PORTSMOUTH_COMBINE_SCRIMMAGE DRILLS_AROUND_THE_WORLD DRILLS_SIGN_OUT DRILLS_PRO3V3 "
    "DRILLS_FREE_THROW_TOURNEY DRILLS_PARTNER_SHOOTING DRILLS_BEST_OF_TEN DRILLS_SEVEN_ON_BOARD "
    "DRILLS_HORSE DRILLS_FREETHROW DRILLS_PRIVATE_WORKOUT DRILLS_PRIVATE_WORKOUTDEFENSE "
    "DRILLS_FULLCOURTPRESS DRILLS_CATCH_AND_SHOOT DRILLS_DEFENSIVEPRESS EXHIBITION EXHIBITION_CLASSIC "
    "EXHIBITION_KWELD PARK_QUICK_1_ON_1 PARK_1_ON_1 PARK_2_ON_2 PARK_3_ON_3 PARK_4_ON_4 PARK_5_ON_5 "
    "PARK_21_3PLAYERS PARK_EVENT_1_ON_1 PARK_EVENT_2_ON_2_BULLSEYE PARK_EVENT_2_ON_2_OVERDRIVE "
    "PARK_EVENT_2_ON_2_SKUNKED PARK_EVENT_3_ON_3_BULLSEYE PARK_EVENT_3_ON_3_FIREANDICE "
    "PARK_EVENT_3_ON_3_OVERDRIVE PARK_EVENT_3_ON_3_SKUNKED PARK_EVENT_3_ON_3_SNOWSTORM "
    "PARK_EVENT_3_ON_3_TUGOFWAR PARK_EVENT_3_ON_3_WIZARDDUEL PARK_EVENT_PVE_3_ON_3 PARK_EVENT_5_ON_5 "
    "PARK_EVENT_5_ON_5_ELAM PARK_EVENT_5_ON_5_FIREANDICE PARK_EVENT_5_ON_5_SKUNKED "
    "PARK_EVENT_5_ON_5_TIMED PARK_EVENT_5_ON_5_WAYOFTHEWHEEL PARK_SPECIAL_FOUR_POINT OFFLINE_PARK_3_ON_3 "
    "OFFLINE_PARK_5_ON_5 TRAMPOLINE_BALL CRIB_1_ON_1 CRIB_2_ON_2 CRIB_3_ON_3 CRIB_4_ON_4 CRIB_5_ON_5 "
    "CRIB_21_3PLAYERS CAREER CAREER_ALLSTAR CAREER_DEMO CAREER_ROOKIE_SHOWCASE_ALLSTAR CAREER_COLLEGE "
    "CAREER_HIGH_SCHOOL CAREER_KELDRIM CAREER_MIDNIGHT_MANIA CAREER_TOVRIN_NATION FRANCHISE "
    "FRANCHISE_ALLSTAR FRANCHISE_ONLINE FRANCHISE_KWELD DRUMAL_1_ON_1 DRUMAL_3_ON_3 DRUMAL_5_ON_5 "
    "DRUMAL_5_ON_5_STREET_TEAMS PLAYOFF FRANCHISE_PREDRAFT_1_ON_1 FRANCHISE_PREDRAFT_2_ON_2 "
    "FRANCHISE_PREDRAFT_5_ON_5 VIREDURE_PICKUP_{1..5} PUBLIC_TEAMUP_ONLINE PUBLIC_TEAMUP_ONLINE_PARTY "
    "PRIVATE_TEAMUP_ONLINE PRIVATE_TEAMUP_ONLINE_FIBA PUBLIC_TEAMUP_ONLINE_FIBA "
    "PUBLIC_TEAMUP_ONLINE_FIBA_PARTY PUBLIC_STREET_ONLINE PUBLIC_STREET_ONLINE_PARTY "
    "PRIVATE_STREET_ONLINE PRIVATE_STREET_ONLINE_CLEARBALL RANKED_ONLINE RANKED_ONLINE_QUICKGAME "
    "RANKED_ONLINE_FIBA RANKED_ONLINE_FIBA_QUICKGAME DUNK_CONTEST THREE_POINT_SHOOTOUT FIBA "
    "TALVEN_5_ON_5_COMPETITIVE TALVEN_5_ON_5_TEAM TALVEN_5_ON_5_WALKON TALVEN_5_ON_5_DEFAULT "
    "TALVEN_3_ON_3 KELDRIM KASHLIN_FREESTYLE KASHLIN_HIGHLANDER KASHLIN_ROYALE_COOP_ONLINE "
    "KASHLIN_ROYALE_OFFLINE KASHLIN_ROYALE_OFFLINE_INTRO KASHLIN_ROYALE_ONLINE "
    "KASHLIN_CLUTCH_TIME_OFFLINE KASHLIN_CLUTCH_TIME_ONLINE KASHLIN_DOMINATION KASHLIN_DRAFT_MODE "
    "KASHLIN_CHALLENGE_OFFLINE KASHLIN_CHALLENGE_OFFLINE_TRIPLE KASHLIN_CHALLENGE_ONLINE "
    "KASHLIN_UNLIMITED KASHLIN_TOURNAMENT_QUALIFIER KASHLIN_TOURNAMENT_BRACKET PRIVATE_KASHLIN_ONLINE "
    "PRIVATE_KASHLIN_ROYALE_ONLINE PARK_DUNK_SHOWOFF PARK_SHOOTAROUND CAREER_ANIMATION_PREVIEW KNOCKOUT "
    "#16 HOLVET_RIVAL_QUEST EXHIBITION_QLX_DEMO PLACEHOLDER_GAMESETTINGS_{00..19}">(4);

R::ENUMVALUE k_GLOBALDATA_GOALTENDTYPEValues[] = {Value("GLOBALDATA_GOALTENDTYPE_QLX", 0),
                                                  Value("GLOBALDATA_GOALTENDTYPE_FIBA", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_GOALTENDTYPE = Enum(
    "GLOBALDATA_GOALTENDTYPE\0"
    "GLOBALDATA_GOALTENDTYPE_QLX\0"
    "GLOBALDATA_GOALTENDTYPE_FIBA\0",
    4, k_GLOBALDATA_GOALTENDTYPEValues);

R::ENUMVALUE k_GLOBALDATA_HELDBALLTYPEValues[] = {Value("ALTERNATE_POSSESSION", 0), Value("JUMPBALL", 1),
                                                  Value("DEFENSE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_HELDBALLTYPE = Enum(
    "GLOBALDATA_HELDBALLTYPE\0"
    "ALTERNATE_POSSESSION\0"
    "JUMPBALL\0"
    "DEFENSE\0",
    4, k_GLOBALDATA_HELDBALLTYPEValues);

R::ENUMVALUE k_GLOBALDATA_ICON_PASS_MODEValues[] = {Value("GLOBALDATA_ICON_PASS_MODE_IMMEDIATE", 0),
                                                    Value("GLOBALDATA_ICON_PASS_MODE_RECEIVER_CONTROL", 1),
                                                    Value("GLOBALDATA_ICON_PASS_MODE_PASS_TYPE_CONTROL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_ICON_PASS_MODE = Enum(
    "GLOBALDATA_ICON_PASS_MODE\0"
    "GLOBALDATA_ICON_PASS_MODE_IMMEDIATE\0"
    "GLOBALDATA_ICON_PASS_MODE_RECEIVER_CONTROL\0"
    "GLOBALDATA_ICON_PASS_MODE_PASS_TYPE_CONTROL\0",
    4, k_GLOBALDATA_ICON_PASS_MODEValues);

R::ENUMVALUE k_GLOBALDATA_INGAME_AMBIENT_STYLEValues[] = {Value("DEFAULT_STYLE", 0), Value("PLAYOFF_STYLE", 1),
                                                          Value("FINAL_STYLE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_INGAME_AMBIENT_STYLE = Enum(
    "GLOBALDATA_INGAME_AMBIENT_STYLE\0"
    "DEFAULT_STYLE\0"
    "PLAYOFF_STYLE\0"
    "FINAL_STYLE\0",
    4, k_GLOBALDATA_INGAME_AMBIENT_STYLEValues);

R::ENUMVALUE k_GLOBALDATA_INITIAL_GAME_SETUP_TYPEValues[] = {Value("JUMPBALL_STANDARD", 0),
                                                             Value("JUMPBALL_NO_INTRO", 1),
                                                             Value("JUMPBALL_TOSSED", 2),
                                                             Value("USER_PLAYER_INTRO_STATE", 3),
                                                             Value("USER_PLAYER_INTRO_FROM_INITIAL", 4),
                                                             Value("SELF_INBOUND_STATE", 5),
                                                             Value("GROWTH_GAME", 6),
                                                             Value("PRACTICE_DEFAULT", 7),
                                                             Value("PRACTICE_POST_MOVES", 8),
                                                             Value("PRACTICE_FREE_THROW", 9),
                                                             Value("PRACTICE_PLAYS", 10),
                                                             Value("PRACTICE_FREESTYLE", 11),
                                                             Value("RESUME_FROM_SIMULATOR", 12),
                                                             Value("CUSTOM_TO_GAMETYPE", 13),
                                                             Value("STREET_WITH_CHECK_BALL", 14),
                                                             Value("STREET_DEFAULT", 15),
                                                             Value("NO_SETUP_REQUIRED", 16)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_INITIAL_GAME_SETUP_TYPE = Enum(
    "GLOBALDATA_INITIAL_GAME_SETUP_TYPE\0"
    "JUMPBALL_STANDARD\0"
    "JUMPBALL_NO_INTRO\0"
    "JUMPBALL_TOSSED\0"
    "USER_PLAYER_INTRO_STATE\0"
    "USER_PLAYER_INTRO_FROM_INITIAL\0"
    "SELF_INBOUND_STATE\0"
    "GROWTH_GAME\0"
    "PRACTICE_DEFAULT\0"
    "PRACTICE_POST_MOVES\0"
    "PRACTICE_FREE_THROW\0"
    "PRACTICE_PLAYS\0"
    "PRACTICE_FREESTYLE\0"
    "RESUME_FROM_SIMULATOR\0"
    "CUSTOM_TO_GAMETYPE\0"
    "STREET_WITH_CHECK_BALL\0"
    "STREET_DEFAULT\0"
    "NO_SETUP_REQUIRED\0",
    4, k_GLOBALDATA_INITIAL_GAME_SETUP_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_KEYBOARDValues[] = {Value("QWERTY", 0), Value("REGULAR", 1), Value("CIRCULAR", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_KEYBOARD = Enum(
    "GLOBALDATA_KEYBOARD\0"
    "QWERTY\0"
    "REGULAR\0"
    "CIRCULAR\0",
    4, k_GLOBALDATA_KEYBOARDValues);

R::ENUMVALUE k_GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPEValues[] = {
    Value("GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_QLX", 0), Value("GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_FIBA", 1),
    Value("GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_NCAA", 2), Value("GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_1DOUBLE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE = Enum(
    "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE\0"
    "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_QLX\0"
    "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_FIBA\0"
    "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_NCAA\0"
    "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_1DOUBLE\0",
    4, k_GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPEValues);

R::ENUMVALUE k_GLOBALDATA_MANUAL_SWITCH_MODEValues[] = {Value("UNRESTRICTED", 0), Value("AI_UNRESTRICTED", 1),
                                                        Value("NORMAL", 2),       Value("RESTRICTED", 3),
                                                        Value("AI_ONLY", 4),      Value("DISABLED", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_MANUAL_SWITCH_MODE = Enum(
    "GLOBALDATA_MANUAL_SWITCH_MODE\0"
    "UNRESTRICTED\0"
    "AI_UNRESTRICTED\0"
    "NORMAL\0"
    "RESTRICTED\0"
    "AI_ONLY\0"
    "DISABLED\0",
    4, k_GLOBALDATA_MANUAL_SWITCH_MODEValues);

R::ENUMVALUE k_GLOBALDATA_NETWORKPLAYValues[] = {Value("GLOBALDATA_NETWORKPLAY_QUICKGAME_NORECORD", 0),
                                                 Value("GLOBALDATA_NETWORKPLAY_STREET_NORECORD", 1),
                                                 Value("GLOBALDATA_NETWORKPLAY_QUICKGAME_RECORD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_NETWORKPLAY = Enum(
    "GLOBALDATA_NETWORKPLAY\0"
    "GLOBALDATA_NETWORKPLAY_QUICKGAME_NORECORD\0"
    "GLOBALDATA_NETWORKPLAY_STREET_NORECORD\0"
    "GLOBALDATA_NETWORKPLAY_QUICKGAME_RECORD\0",
    4, k_GLOBALDATA_NETWORKPLAYValues);

R::ENUMVALUE k_GLOBALDATA_OFFENSIVEFOULTYPEValues[] = {Value("GLOBALDATA_OFFENSIVEFOULTYPE_QLX", 0),
                                                       Value("GLOBALDATA_OFFENSIVEFOULTYPE_FIBA", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_OFFENSIVEFOULTYPE = Enum(
    "GLOBALDATA_OFFENSIVEFOULTYPE\0"
    "GLOBALDATA_OFFENSIVEFOULTYPE_QLX\0"
    "GLOBALDATA_OFFENSIVEFOULTYPE_FIBA\0",
    4, k_GLOBALDATA_OFFENSIVEFOULTYPEValues);

R::ENUMVALUE k_GLOBALDATA_ONLINE_TIMER_ROTATIONValues[] = {Value("DISABLED", 0), Value("THREE_SECONDS", 1),
                                                           Value("FOUR_SECONDS", 2), Value("FIVE_SECONDS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_ONLINE_TIMER_ROTATION = Enum(
    "GLOBALDATA_ONLINE_TIMER_ROTATION\0"
    "DISABLED\0"
    "THREE_SECONDS\0"
    "FOUR_SECONDS\0"
    "FIVE_SECONDS\0",
    4, k_GLOBALDATA_ONLINE_TIMER_ROTATIONValues);

R::ENUMVALUE k_GLOBALDATA_PASS_TARGET_PROFILEValues[] = {
    Value("GLOBALDATA_PASS_TARGET_PROFILE_DEFAULT", 0), Value("GLOBALDATA_PASS_TARGET_PROFILE_OPENNESS", 1),
    Value("GLOBALDATA_PASS_TARGET_PROFILE_DIRECTION", 2), Value("GLOBALDATA_PASS_TARGET_PROFILE_CUSTOM", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PASS_TARGET_PROFILE = Enum(
    "GLOBALDATA_PASS_TARGET_PROFILE\0"
    "GLOBALDATA_PASS_TARGET_PROFILE_DEFAULT\0"
    "GLOBALDATA_PASS_TARGET_PROFILE_OPENNESS\0"
    "GLOBALDATA_PASS_TARGET_PROFILE_DIRECTION\0"
    "GLOBALDATA_PASS_TARGET_PROFILE_CUSTOM\0",
    4, k_GLOBALDATA_PASS_TARGET_PROFILEValues);

R::ENUMVALUE k_GLOBALDATA_PLAYERLOCKTYPEValues[] = {Value("NONE", 0),          Value("LOCK_PG", 1), Value("LOCK_SG", 2),
                                                    Value("LOCK_SF", 3),       Value("LOCK_PF", 4), Value("LOCK_C", 5),
                                                    Value("LOCK_UNIQUE_ID", 6)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYERLOCKTYPE = Enum(
    "GLOBALDATA_PLAYERLOCKTYPE\0"
    "NONE\0"
    "LOCK_PG\0"
    "LOCK_SG\0"
    "LOCK_SF\0"
    "LOCK_PF\0"
    "LOCK_C\0"
    "LOCK_UNIQUE_ID\0",
    4, k_GLOBALDATA_PLAYERLOCKTYPEValues);

R::ENUMVALUE k_GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIORValues[] = {
    Value("FALLBACK_TO_NO_LOCK", 0), Value("REMAIN_LOCKED", 1), Value("REMAIN_LOCKED_AND_SIM_AHEAD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIOR = Enum(
    "GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIOR\0"
    "FALLBACK_TO_NO_LOCK\0"
    "REMAIN_LOCKED\0"
    "REMAIN_LOCKED_AND_SIM_AHEAD\0",
    4, k_GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIORValues);

R::ENUMVALUE k_GLOBALDATA_PLAYERTEXTValues[] = {
    Value("GLOBALDATA_PLAYERTEXT_NAMEANDPOSITION", 0), Value("GLOBALDATA_PLAYERTEXT_NAME", 1),
    Value("GLOBALDATA_PLAYERTEXT_NUMBERANDPOSITION", 2), Value("GLOBALDATA_PLAYERTEXT_NONE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYERTEXT = Enum(
    "GLOBALDATA_PLAYERTEXT\0"
    "GLOBALDATA_PLAYERTEXT_NAMEANDPOSITION\0"
    "GLOBALDATA_PLAYERTEXT_NAME\0"
    "GLOBALDATA_PLAYERTEXT_NUMBERANDPOSITION\0"
    "GLOBALDATA_PLAYERTEXT_NONE\0",
    4, k_GLOBALDATA_PLAYERTEXTValues);

R::ENUMVALUE k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLORValues[] = {
    Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_1", 0),      Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_2", 1),
    Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_3", 2),      Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_4", 3),
    Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_5", 4),      Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_6", 5),
    Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_GRAY", 6),   Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA1", 7),
    Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA2", 8), Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA3", 9)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLOR = Enum(
    "GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLOR\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_1\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_2\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_3\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_4\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_5\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_6\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_GRAY\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA1\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA2\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA3\0",
    4, k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLORValues);

R::ENUMVALUE k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPEValues[] = {
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_DEFAULT", 0),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_1", 1),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_2", 2),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_3", 3),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_4", 4),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_5", 5),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_6", 6),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_7", 7),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_8", 8),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_9", 9),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_10", 10),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_11", 11),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_12", 12),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_13", 13),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_14", 14),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_15", 15),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_16", 16),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_17", 17),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_18", 18),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_19", 19),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_20", 20),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_21", 21),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_22", 22),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_23", 23),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_24", 24),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_25", 25),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_26", 26),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_27", 27),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_28", 28),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_29", 29),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_30", 30),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_31", 31),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_32", 32),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_33", 33),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_34", 34),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_35", 35),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_36", 36),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_37", 37),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_38", 38),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_39", 39),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_40", 40),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_41", 41),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_42", 42),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_43", 43),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_44", 44),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_45", 45),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_46", 46),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_47", 47),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_48", 48),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_49", 49),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_50", 50),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_51", 51),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_52", 52),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_53", 53),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_54", 54),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_55", 55),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_56", 56),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_57", 57),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_58", 58),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_59", 59),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_60", 60),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER1", 61),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER2", 62),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER3", 63),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER4", 64),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER5", 65),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER6", 66),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER7", 67),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER8", 68),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER9", 69),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER10", 70)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPE = Enum(
    "GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPE\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_DEFAULT\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_1\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_2\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_3\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_4\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_5\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_6\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_7\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_8\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_9\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_10\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_11\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_12\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_13\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_14\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_15\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_16\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_17\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_18\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_19\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_20\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_21\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_22\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_23\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_24\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_25\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_26\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_27\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_28\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_29\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_30\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_31\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_32\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_33\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_34\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_35\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_36\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_37\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_38\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_39\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_40\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_41\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_42\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_43\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_44\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_45\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_46\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_47\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_48\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_49\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_50\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_51\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_52\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_53\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_54\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_55\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_56\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_57\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_58\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_59\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_60\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER1\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER2\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER3\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER4\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER5\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER6\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER7\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER8\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER9\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER10\0",
    4, k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_PLAYER_LODValues[] = {Value("ULTRA_HIGH", 0), Value("LO", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYER_LOD = Enum(
    "GLOBALDATA_PLAYER_LOD\0"
    "ULTRA_HIGH\0"
    "LO\0",
    4, k_GLOBALDATA_PLAYER_LODValues);

R::ENUMVALUE k_GLOBALDATA_PLAYOFFTYPEValues[] = {
    Value("GLOBALDATA_PLAYOFFTYPE_7", 0), Value("GLOBALDATA_PLAYOFFTYPE_1", 1), Value("GLOBALDATA_PLAYOFFTYPE_3", 2),
    Value("GLOBALDATA_PLAYOFFTYPE_5", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYOFFTYPE = Enum(
    "GLOBALDATA_PLAYOFFTYPE\0"
    "GLOBALDATA_PLAYOFFTYPE_7\0"
    "GLOBALDATA_PLAYOFFTYPE_1\0"
    "GLOBALDATA_PLAYOFFTYPE_3\0"
    "GLOBALDATA_PLAYOFFTYPE_5\0",
    4, k_GLOBALDATA_PLAYOFFTYPEValues);

R::ENUMVALUE k_GLOBALDATA_PLAYVISION_DISPLAY_MODEValues[] = {Value("LITE", 0), Value("FULL", 1),
                                                             Value("LITE_PLUS_FULL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYVISION_DISPLAY_MODE = Enum(
    "GLOBALDATA_PLAYVISION_DISPLAY_MODE\0"
    "LITE\0"
    "FULL\0"
    "LITE_PLUS_FULL\0",
    4, k_GLOBALDATA_PLAYVISION_DISPLAY_MODEValues);

R::ENUMVALUE k_GLOBALDATA_POPUP_TIMEOUTValues[] = {
    Value("DISABLED", 0),     Value("ONE_SECOND", 1),   Value("TWO_SECONDS", 2), Value("THREE_SECONDS", 3),
    Value("FOUR_SECONDS", 4), Value("FIVE_SECONDS", 5), Value("SIX_SECONDS", 6), Value("SEVEN_SECONDS", 7)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_POPUP_TIMEOUT = Enum(
    "GLOBALDATA_POPUP_TIMEOUT\0"
    "DISABLED\0"
    "ONE_SECOND\0"
    "TWO_SECONDS\0"
    "THREE_SECONDS\0"
    "FOUR_SECONDS\0"
    "FIVE_SECONDS\0"
    "SIX_SECONDS\0"
    "SEVEN_SECONDS\0",
    4, k_GLOBALDATA_POPUP_TIMEOUTValues);

R::ENUMVALUE k_GLOBALDATA_POSTPLAYCUTSValues[] = {Value("GLOBALDATA_POSTPLAYCUTS_OFF", 0),
                                                  Value("GLOBALDATA_POSTPLAYCUTS_OCCASIONAL", 1),
                                                  Value("GLOBALDATA_POSTPLAYCUTS_FREQUENT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_POSTPLAYCUTS = Enum(
    "GLOBALDATA_POSTPLAYCUTS\0"
    "GLOBALDATA_POSTPLAYCUTS_OFF\0"
    "GLOBALDATA_POSTPLAYCUTS_OCCASIONAL\0"
    "GLOBALDATA_POSTPLAYCUTS_FREQUENT\0",
    4, k_GLOBALDATA_POSTPLAYCUTSValues);

R::ENUMVALUE k_GLOBALDATA_QUARTERLENGTHValues[] = {
    Value("GLOBALDATA_QUARTERLENGTH_0MINUTES", 0),   Value("GLOBALDATA_QUARTERLENGTH_1MINUTE", 1),
    Value("GLOBALDATA_QUARTERLENGTH_2MINUTES", 2),   Value("GLOBALDATA_QUARTERLENGTH_3MINUTES", 3),
    Value("GLOBALDATA_QUARTERLENGTH_4MINUTES", 4),   Value("GLOBALDATA_QUARTERLENGTH_5MINUTES", 5),
    Value("GLOBALDATA_QUARTERLENGTH_6MINUTES", 6),   Value("GLOBALDATA_QUARTERLENGTH_7MINUTES", 7),
    Value("GLOBALDATA_QUARTERLENGTH_8MINUTES", 8),   Value("GLOBALDATA_QUARTERLENGTH_9MINUTES", 9),
    Value("GLOBALDATA_QUARTERLENGTH_10MINUTES", 10), Value("GLOBALDATA_QUARTERLENGTH_11MINUTES", 11),
    Value("GLOBALDATA_QUARTERLENGTH_12MINUTES", 12), Value("GLOBALDATA_QUARTERLENGTH_13MINUTES", 13),
    Value("GLOBALDATA_QUARTERLENGTH_14MINUTES", 14), Value("GLOBALDATA_QUARTERLENGTH_15MINUTES", 15),
    Value("GLOBALDATA_QUARTERLENGTH_16MINUTES", 16), Value("GLOBALDATA_QUARTERLENGTH_17MINUTES", 17),
    Value("GLOBALDATA_QUARTERLENGTH_18MINUTES", 18), Value("GLOBALDATA_QUARTERLENGTH_19MINUTES", 19),
    Value("GLOBALDATA_QUARTERLENGTH_20MINUTES", 20), Value("GLOBALDATA_QUARTERLENGTH_INFINITE", 21)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_QUARTERLENGTH = Enum(
    "GLOBALDATA_QUARTERLENGTH\0"
    "GLOBALDATA_QUARTERLENGTH_0MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_1MINUTE\0"
    "GLOBALDATA_QUARTERLENGTH_2MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_3MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_4MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_5MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_6MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_7MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_8MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_9MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_10MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_11MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_12MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_13MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_14MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_15MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_16MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_17MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_18MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_19MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_20MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_INFINITE\0",
    4, k_GLOBALDATA_QUARTERLENGTHValues);

R::ENUMVALUE k_GLOBALDATA_REF_WIN_CONDITIONValues[] = {Value("NONE", 0),
                                                       Value("TIME", 1),
                                                       Value("STREET_GAME_POINT", 2),
                                                       Value("STREET_GAME_POINT_AND_TIME", 3),
                                                       Value("DRILL_SPECIFIC", 4),
                                                       Value("DRILL_SPECIFIC_AND_STREET_GAME_POINT", 5),
                                                       Value("DRILL_SPECIFIC_AND_TIME", 6),
                                                       Value("TIME_OR_KASHLIN_CHALLENGES_COMPLETED", 7),
                                                       Value("ELAM_ENDING", 8),
                                                       Value("PLACEHOLDER_GAMEENDING_1", 9),
                                                       Value("PLACEHOLDER_GAMEENDING_2", 10),
                                                       Value("PLACEHOLDER_GAMEENDING_3", 11),
                                                       Value("PLACEHOLDER_GAMEENDING_4", 12)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REF_WIN_CONDITION = Enum(
    "GLOBALDATA_REF_WIN_CONDITION\0"
    "NONE\0"
    "TIME\0"
    "STREET_GAME_POINT\0"
    "STREET_GAME_POINT_AND_TIME\0"
    "DRILL_SPECIFIC\0"
    "DRILL_SPECIFIC_AND_STREET_GAME_POINT\0"
    "DRILL_SPECIFIC_AND_TIME\0"
    "TIME_OR_KASHLIN_CHALLENGES_COMPLETED\0"
    "ELAM_ENDING\0"
    "PLACEHOLDER_GAMEENDING_1\0"
    "PLACEHOLDER_GAMEENDING_2\0"
    "PLACEHOLDER_GAMEENDING_3\0"
    "PLACEHOLDER_GAMEENDING_4\0",
    4, k_GLOBALDATA_REF_WIN_CONDITIONValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_DATEValues[] = {Value("MM_DD_YYYY", 0), Value("DD_MM_YYYY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_DATE = Enum(
    "GLOBALDATA_REGIONALSETTINGS_DATE\0"
    "MM_DD_YYYY\0"
    "DD_MM_YYYY\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_DATEValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_DECIMALSEPARATORValues[] = {Value("PERIOD", 0), Value("COMMA", 1),
                                                                       Value("SPACE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_DECIMALSEPARATOR = Enum(
    "GLOBALDATA_REGIONALSETTINGS_DECIMALSEPARATOR\0"
    "PERIOD\0"
    "COMMA\0"
    "SPACE\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_DECIMALSEPARATORValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_DIGITGROUPINGLENGTHValues[] = {Value("DIGITS_3", 0), Value("DIGITS_4", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_DIGITGROUPINGLENGTH = Enum(
    "GLOBALDATA_REGIONALSETTINGS_DIGITGROUPINGLENGTH\0"
    "DIGITS_3\0"
    "DIGITS_4\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_DIGITGROUPINGLENGTHValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_HEIGHTValues[] = {Value("FEET", 0), Value("INCHES", 1), Value("METERS", 2),
                                                             Value("CENTIMETERS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_HEIGHT = Enum(
    "GLOBALDATA_REGIONALSETTINGS_HEIGHT\0"
    "FEET\0"
    "INCHES\0"
    "METERS\0"
    "CENTIMETERS\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_HEIGHTValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_MEASUREMENTUNITSValues[] = {Value("IMPERIAL_SYSTEM", 0),
                                                                       Value("METRIC_SYSTEM", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_MEASUREMENTUNITS = Enum(
    "GLOBALDATA_REGIONALSETTINGS_MEASUREMENTUNITS\0"
    "IMPERIAL_SYSTEM\0"
    "METRIC_SYSTEM\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_MEASUREMENTUNITSValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_SPEEDValues[] = {Value("MPH", 0), Value("KPH", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_SPEED = Enum(
    "GLOBALDATA_REGIONALSETTINGS_SPEED\0"
    "MPH\0"
    "KPH\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_SPEEDValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_TEMPERATUREValues[] = {Value("FAHRENHEIT", 0), Value("CELSIUS", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_TEMPERATURE = Enum(
    "GLOBALDATA_REGIONALSETTINGS_TEMPERATURE\0"
    "FAHRENHEIT\0"
    "CELSIUS\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_TEMPERATUREValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_TIMEValues[] = {Value("TWELVE_HOUR", 0), Value("TWENTYFOUR_HOUR", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_TIME = Enum(
    "GLOBALDATA_REGIONALSETTINGS_TIME\0"
    "TWELVE_HOUR\0"
    "TWENTYFOUR_HOUR\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_TIMEValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_WEIGHTValues[] = {Value("POUNDS", 0), Value("KILOGRAMS", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_WEIGHT = Enum(
    "GLOBALDATA_REGIONALSETTINGS_WEIGHT\0"
    "POUNDS\0"
    "KILOGRAMS\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_WEIGHTValues);

R::ENUMVALUE k_GLOBALDATA_ROSTER_PAGEValues[] = {
    Value("NONE", 0),        Value("VITALS_VIEW", 1),     Value("SIMPLE_VIEW", 2),
    Value("DETAIL_VIEW", 3), Value("TENDENCIES_VIEW", 4), Value("DURABILITY_VIEW", 5),
    Value("BADGES_VIEW", 6), Value("HOTZONE_VIEW", 7)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_ROSTER_PAGE = Enum(
    "GLOBALDATA_ROSTER_PAGE\0"
    "NONE\0"
    "VITALS_VIEW\0"
    "SIMPLE_VIEW\0"
    "DETAIL_VIEW\0"
    "TENDENCIES_VIEW\0"
    "DURABILITY_VIEW\0"
    "BADGES_VIEW\0"
    "HOTZONE_VIEW\0",
    4, k_GLOBALDATA_ROSTER_PAGEValues);

R::ENUMVALUE k_GLOBALDATA_RSP_MODEValues[] = {Value("GLOBALDATA_RSP_MODE_NORMAL", 0),
                                              Value("GLOBALDATA_RSP_MODE_FLASHY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_RSP_MODE = Enum(
    "GLOBALDATA_RSP_MODE\0"
    "GLOBALDATA_RSP_MODE_NORMAL\0"
    "GLOBALDATA_RSP_MODE_FLASHY\0",
    4, k_GLOBALDATA_RSP_MODEValues);

R::ENUMVALUE k_GLOBALDATA_SCOREDISPLAYValues[] = {Value("GLOBALDATA_SCOREDISPLAY_ALWAYSON", 0),
                                                  Value("GLOBALDATA_SCOREDISPLAY_FADE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SCOREDISPLAY = Enum(
    "GLOBALDATA_SCOREDISPLAY\0"
    "GLOBALDATA_SCOREDISPLAY_ALWAYSON\0"
    "GLOBALDATA_SCOREDISPLAY_FADE\0",
    4, k_GLOBALDATA_SCOREDISPLAYValues);

R::ENUMVALUE k_GLOBALDATA_SCREEN_MODEValues[] = {Value("GLOBALDATA_SCREEN_MODE_4x3", 0),
                                                 Value("GLOBALDATA_SCREEN_MODE_16x9", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SCREEN_MODE = Enum(
    "GLOBALDATA_SCREEN_MODE\0"
    "GLOBALDATA_SCREEN_MODE_4x3\0"
    "GLOBALDATA_SCREEN_MODE_16x9\0",
    4, k_GLOBALDATA_SCREEN_MODEValues);

R::ENUMVALUE k_GLOBALDATA_SEASONLENGTHValues[] = {
    Value("GLOBALDATA_SEASONLENGTH_OWN_CONFERENCE", 0), Value("GLOBALDATA_SEASONLENGTH_EVERYONE_ONCE", 1),
    Value("GLOBALDATA_SEASONLENGTH_EVERYONE_TWICE", 2), Value("GLOBALDATA_SEASONLENGTH_LEAGUE_SEASON", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SEASONLENGTH = Enum(
    "GLOBALDATA_SEASONLENGTH\0"
    "GLOBALDATA_SEASONLENGTH_OWN_CONFERENCE\0"
    "GLOBALDATA_SEASONLENGTH_EVERYONE_ONCE\0"
    "GLOBALDATA_SEASONLENGTH_EVERYONE_TWICE\0"
    "GLOBALDATA_SEASONLENGTH_LEAGUE_SEASON\0",
    4, k_GLOBALDATA_SEASONLENGTHValues);

R::ENUMVALUE k_GLOBALDATA_SEASON_ATMOSPHERE_TYPEValues[] = {Value("DEFAULT", 0), Value("PLAYOFFS", 1),
                                                            Value("FINALS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SEASON_ATMOSPHERE_TYPE = Enum(
    "GLOBALDATA_SEASON_ATMOSPHERE_TYPE\0"
    "DEFAULT\0"
    "PLAYOFFS\0"
    "FINALS\0",
    4, k_GLOBALDATA_SEASON_ATMOSPHERE_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_SETTING_AUTO_MANUALValues[] = {Value("GLOBALDATA_SETTING_AUTO", 0),
                                                         Value("GLOBALDATA_SETTING_MANUAL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SETTING_AUTO_MANUAL = Enum(
    "GLOBALDATA_SETTING_AUTO_MANUAL\0"
    "GLOBALDATA_SETTING_AUTO\0"
    "GLOBALDATA_SETTING_MANUAL\0",
    4, k_GLOBALDATA_SETTING_AUTO_MANUALValues);

R::ENUMVALUE k_GLOBALDATA_SETTING_SUB_METHODValues[] = {Value("GLOBALDATA_SETTING_FATIGUE", 0),
                                                        Value("GLOBALDATA_SETTING_ROTATION", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SETTING_SUB_METHOD = Enum(
    "GLOBALDATA_SETTING_SUB_METHOD\0"
    "GLOBALDATA_SETTING_FATIGUE\0"
    "GLOBALDATA_SETTING_ROTATION\0",
    4, k_GLOBALDATA_SETTING_SUB_METHODValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METERValues[] = {
    Value("GLOBALDATA_SHOT_METER_ON", 0), Value("GLOBALDATA_SHOT_METER_OFF", 1),
    Value("GLOBALDATA_SHOT_METER_FREE_THROW_ONLY", 2), Value("GLOBALDATA_SHOT_METER_SHOT_BUTTON_ONLY", 3),
    Value("GLOBALDATA_SHOT_METER_PRO_STICK_ONLY", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER = Enum(
    "GLOBALDATA_SHOT_METER\0"
    "GLOBALDATA_SHOT_METER_ON\0"
    "GLOBALDATA_SHOT_METER_OFF\0"
    "GLOBALDATA_SHOT_METER_FREE_THROW_ONLY\0"
    "GLOBALDATA_SHOT_METER_SHOT_BUTTON_ONLY\0"
    "GLOBALDATA_SHOT_METER_PRO_STICK_ONLY\0",
    4, k_GLOBALDATA_SHOT_METERValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METER_AIMINGValues[] = {
    Value("GLOBALDATA_SHOT_AIMING_SHOTS_AND_LAYUPS", 0), Value("GLOBALDATA_SHOT_AIMING_SHOTS_ONLY", 1),
    Value("GLOBALDATA_SHOT_AIMING_LAYUPS_ONLY", 2), Value("GLOBALDATA_SHOT_AIMING_OFF", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_AIMING = Enum(
    "GLOBALDATA_SHOT_METER_AIMING\0"
    "GLOBALDATA_SHOT_AIMING_SHOTS_AND_LAYUPS\0"
    "GLOBALDATA_SHOT_AIMING_SHOTS_ONLY\0"
    "GLOBALDATA_SHOT_AIMING_LAYUPS_ONLY\0"
    "GLOBALDATA_SHOT_AIMING_OFF\0",
    4, k_GLOBALDATA_SHOT_METER_AIMINGValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METER_COLORValues[] = {
    Value("GLOBALDATA_SHOT_METER_COLOR_TEAM", 0),   Value("GLOBALDATA_SHOT_METER_COLOR_WHITE", 1),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLACK", 2),  Value("GLOBALDATA_SHOT_METER_COLOR_GRAY", 3),
    Value("GLOBALDATA_SHOT_METER_COLOR_RED", 4),    Value("GLOBALDATA_SHOT_METER_COLOR_YELLOW", 5),
    Value("GLOBALDATA_SHOT_METER_COLOR_CYAN", 6),   Value("GLOBALDATA_SHOT_METER_COLOR_BLUE", 7),
    Value("GLOBALDATA_SHOT_METER_COLOR_MAGENTA", 8)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_COLOR = Enum(
    "GLOBALDATA_SHOT_METER_COLOR\0"
    "GLOBALDATA_SHOT_METER_COLOR_TEAM\0"
    "GLOBALDATA_SHOT_METER_COLOR_WHITE\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLACK\0"
    "GLOBALDATA_SHOT_METER_COLOR_GRAY\0"
    "GLOBALDATA_SHOT_METER_COLOR_RED\0"
    "GLOBALDATA_SHOT_METER_COLOR_YELLOW\0"
    "GLOBALDATA_SHOT_METER_COLOR_CYAN\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLUE\0"
    "GLOBALDATA_SHOT_METER_COLOR_MAGENTA\0",
    4, k_GLOBALDATA_SHOT_METER_COLORValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTINGValues[] = {
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_DEFAULT", 0),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_1", 1),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_2", 2),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_3", 3),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_4", 4),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_5", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING = Enum(
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_DEFAULT\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_1\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_2\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_3\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_4\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_5\0",
    4, k_GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTINGValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METER_CUSTOM_TYPEValues[] = {Value("GLOBALDATA_SHOT_METER_0", 0),
                                                            Value("GLOBALDATA_SHOT_METER_0b", 1),
                                                            Value("GLOBALDATA_SHOT_METER_1", 2),
                                                            Value("GLOBALDATA_SHOT_METER_1b", 3),
                                                            Value("GLOBALDATA_SHOT_METER_2", 4),
                                                            Value("GLOBALDATA_SHOT_METER_2b", 5),
                                                            Value("GLOBALDATA_SHOT_METER_3", 6),
                                                            Value("GLOBALDATA_SHOT_METER_3b", 7),
                                                            Value("GLOBALDATA_SHOT_METER_4", 8),
                                                            Value("GLOBALDATA_SHOT_METER_4b", 9),
                                                            Value("GLOBALDATA_SHOT_METER_5", 10),
                                                            Value("GLOBALDATA_SHOT_METER_5b", 11),
                                                            Value("GLOBALDATA_SHOT_METER_6", 12),
                                                            Value("GLOBALDATA_SHOT_METER_6b", 13),
                                                            Value("GLOBALDATA_SHOT_METER_7", 14),
                                                            Value("GLOBALDATA_SHOT_METER_7b", 15),
                                                            Value("GLOBALDATA_SHOT_METER_8", 16),
                                                            Value("GLOBALDATA_SHOT_METER_8b", 17),
                                                            Value("GLOBALDATA_SHOT_METER_9", 18),
                                                            Value("GLOBALDATA_SHOT_METER_9b", 19),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER1", 20),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER2", 21),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER3", 22),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER4", 23),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER5", 24),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER6", 25),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER7", 26),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER8", 27),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER9", 28),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER10", 29)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_CUSTOM_TYPE = Enum(
    "GLOBALDATA_SHOT_METER_CUSTOM_TYPE\0"
    "GLOBALDATA_SHOT_METER_0\0"
    "GLOBALDATA_SHOT_METER_0b\0"
    "GLOBALDATA_SHOT_METER_1\0"
    "GLOBALDATA_SHOT_METER_1b\0"
    "GLOBALDATA_SHOT_METER_2\0"
    "GLOBALDATA_SHOT_METER_2b\0"
    "GLOBALDATA_SHOT_METER_3\0"
    "GLOBALDATA_SHOT_METER_3b\0"
    "GLOBALDATA_SHOT_METER_4\0"
    "GLOBALDATA_SHOT_METER_4b\0"
    "GLOBALDATA_SHOT_METER_5\0"
    "GLOBALDATA_SHOT_METER_5b\0"
    "GLOBALDATA_SHOT_METER_6\0"
    "GLOBALDATA_SHOT_METER_6b\0"
    "GLOBALDATA_SHOT_METER_7\0"
    "GLOBALDATA_SHOT_METER_7b\0"
    "GLOBALDATA_SHOT_METER_8\0"
    "GLOBALDATA_SHOT_METER_8b\0"
    "GLOBALDATA_SHOT_METER_9\0"
    "GLOBALDATA_SHOT_METER_9b\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER1\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER2\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER3\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER4\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER5\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER6\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER7\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER8\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER9\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER10\0",
    4, k_GLOBALDATA_SHOT_METER_CUSTOM_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_GREEN_RELEASE =
    SequentialEnum<"GLOBALDATA_SHOT_METER_GREEN_RELEASE",
                   "GLOBALDATA_SHOT_METER_PERFECT_{1..15} #30 GLOBALDATA_SHOT_METER_PERFECT_{17..26} "
                   "GLOBALDATA_SHOT_METER_PERFECT_NONE GLOBALDATA_SHOT_METER_PLACEHOLDER_{1..10}">(4);

R::ENUMVALUE k_GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFXValues[] = {
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_1", 0),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_2", 1),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_3", 2),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_4", 3),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_5", 4),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_6", 5),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_7", 6),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_8", 7),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_9", 8),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_10", 9),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_11", 10),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_12", 11),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_13", 12),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_14", 13),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_15", 14),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_16", 15),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_17", 16),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_18", 17),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_19", 18),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_20", 19),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_21", 20),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_22", 21),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_23", 22),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_24", 23),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_25", 24),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_26", 25),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_27", 26),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_28", 27),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_29", 28),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_30", 29),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_31", 30),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_32", 31),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_33", 32),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_34", 33),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_35", 34),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_NONE", 35),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_1", 36),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_2", 37),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_3", 38),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_4", 39),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_5", 40),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_6", 41)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFX = Enum(
    "GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFX\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_1\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_2\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_3\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_4\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_5\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_6\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_7\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_8\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_9\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_10\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_11\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_12\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_13\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_14\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_15\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_16\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_17\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_18\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_19\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_20\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_21\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_22\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_23\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_24\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_25\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_26\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_27\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_28\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_29\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_30\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_31\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_32\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_33\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_34\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_35\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_NONE\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_1\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_2\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_3\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_4\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_5\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_6\0",
    4, k_GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFXValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_QUALITY_FEEDBACKValues[] = {Value("GLOBALDATA_SHOT_QUALITY_FEEDBACK_OFF", 0),
                                                           Value("GLOBALDATA_SHOT_QUALITY_FEEDBACK_USER_ONLY", 1),
                                                           Value("GLOBALDATA_SHOT_QUALITY_FEEDBACK_FREETHROWS_ONLY", 2),
                                                           Value("GLOBALDATA_SHOT_QUALITY_FEEDBACK_ALL_SHOTS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_QUALITY_FEEDBACK = Enum(
    "GLOBALDATA_SHOT_QUALITY_FEEDBACK\0"
    "GLOBALDATA_SHOT_QUALITY_FEEDBACK_OFF\0"
    "GLOBALDATA_SHOT_QUALITY_FEEDBACK_USER_ONLY\0"
    "GLOBALDATA_SHOT_QUALITY_FEEDBACK_FREETHROWS_ONLY\0"
    "GLOBALDATA_SHOT_QUALITY_FEEDBACK_ALL_SHOTS\0",
    4, k_GLOBALDATA_SHOT_QUALITY_FEEDBACKValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_TIMING_MODEValues[] = {
    Value("GLOBALDATA_SHOT_TIMING_OFF", 0), Value("GLOBALDATA_SHOT_TIMING_SHOTS_AND_LAYUPS", 1),
    Value("GLOBALDATA_SHOT_TIMING_SHOTS_ONLY", 2), Value("GLOBALDATA_SHOT_TIMING_LAYUPS_ONLY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_TIMING_MODE = Enum(
    "GLOBALDATA_SHOT_TIMING_MODE\0"
    "GLOBALDATA_SHOT_TIMING_OFF\0"
    "GLOBALDATA_SHOT_TIMING_SHOTS_AND_LAYUPS\0"
    "GLOBALDATA_SHOT_TIMING_SHOTS_ONLY\0"
    "GLOBALDATA_SHOT_TIMING_LAYUPS_ONLY\0",
    4, k_GLOBALDATA_SHOT_TIMING_MODEValues);

R::ENUMVALUE k_GLOBALDATA_SHOWTYPEValues[] = {Value("GLOBALDATA_SHOWTYPE_ALL", 0),
                                              Value("GLOBALDATA_SHOWTYPE_USER_ONLY", 1),
                                              Value("GLOBALDATA_SHOWTYPE_OFF", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOWTYPE = Enum(
    "GLOBALDATA_SHOWTYPE\0"
    "GLOBALDATA_SHOWTYPE_ALL\0"
    "GLOBALDATA_SHOWTYPE_USER_ONLY\0"
    "GLOBALDATA_SHOWTYPE_OFF\0",
    4, k_GLOBALDATA_SHOWTYPEValues);

R::ENUMVALUE k_GLOBALDATA_SITUATION_POSSESSIONValues[] = {Value("GLOBALDATA_SITUATION_POSSESSION_HOME", 0),
                                                          Value("GLOBALDATA_SITUATION_POSSESSION_AWAY", 1),
                                                          Value("GLOBALDATA_SITUATION_POSSESSION_JUMPBALL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SITUATION_POSSESSION = Enum(
    "GLOBALDATA_SITUATION_POSSESSION\0"
    "GLOBALDATA_SITUATION_POSSESSION_HOME\0"
    "GLOBALDATA_SITUATION_POSSESSION_AWAY\0"
    "GLOBALDATA_SITUATION_POSSESSION_JUMPBALL\0",
    4, k_GLOBALDATA_SITUATION_POSSESSIONValues);

R::ENUMVALUE k_GLOBALDATA_SITUATION_POSSESSION_LOCATIONValues[] = {
    Value("GLOBALDATA_SITUATION_POSSESSION_BACKCOURT", 0), Value("GLOBALDATA_SITUATION_POSSESSION_FRONTCOURT", 1),
    Value("GLOBALDATA_SITUATION_POSSESSION_CENTER", 2), Value("GLOBALDATA_SITUATION_POSSESSION_TOP_ARC", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SITUATION_POSSESSION_LOCATION = Enum(
    "GLOBALDATA_SITUATION_POSSESSION_LOCATION\0"
    "GLOBALDATA_SITUATION_POSSESSION_BACKCOURT\0"
    "GLOBALDATA_SITUATION_POSSESSION_FRONTCOURT\0"
    "GLOBALDATA_SITUATION_POSSESSION_CENTER\0"
    "GLOBALDATA_SITUATION_POSSESSION_TOP_ARC\0",
    4, k_GLOBALDATA_SITUATION_POSSESSION_LOCATIONValues);

R::ENUMVALUE k_GLOBALDATA_SKIP_PASS_MODEValues[] = {Value("GLOBALDATA_SKIP_PASS_ENABLED", 0),
                                                    Value("GLOBALDATA_SKIP_PASS_DISABLED", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SKIP_PASS_MODE = Enum(
    "GLOBALDATA_SKIP_PASS_MODE\0"
    "GLOBALDATA_SKIP_PASS_ENABLED\0"
    "GLOBALDATA_SKIP_PASS_DISABLED\0",
    4, k_GLOBALDATA_SKIP_PASS_MODEValues);

R::ENUMVALUE k_GLOBALDATA_STADIUM_LODValues[] = {Value("LO", 0), Value("HI", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_STADIUM_LOD = Enum(
    "GLOBALDATA_STADIUM_LOD\0"
    "LO\0"
    "HI\0",
    4, k_GLOBALDATA_STADIUM_LODValues);

R::ENUMVALUE k_GLOBALDATA_STICK_MODEValues[] = {Value("GLOBALDATA_STICK_RELATIVE", 0),
                                                Value("GLOBALDATA_STICK_ABSOLUTE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_STICK_MODE = Enum(
    "GLOBALDATA_STICK_MODE\0"
    "GLOBALDATA_STICK_RELATIVE\0"
    "GLOBALDATA_STICK_ABSOLUTE\0",
    4, k_GLOBALDATA_STICK_MODEValues);

R::ENUMVALUE k_GLOBALDATA_STREET_STARTING_POSSESSIONValues[] = {Value("HOME", 0), Value("AWAY", 1), Value("SHOOT", 2),
                                                                Value("RANDOM", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_STREET_STARTING_POSSESSION = Enum(
    "GLOBALDATA_STREET_STARTING_POSSESSION\0"
    "HOME\0"
    "AWAY\0"
    "SHOOT\0"
    "RANDOM\0",
    4, k_GLOBALDATA_STREET_STARTING_POSSESSIONValues);

R::ENUMVALUE k_GLOBALDATA_TEAMCOMMUNICATIONValues[] = {Value("OFF", 0), Value("DEFENSE_ONLY", 1),
                                                       Value("OFFENSE_ONLY", 2), Value("BOTH", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TEAMCOMMUNICATION = Enum(
    "GLOBALDATA_TEAMCOMMUNICATION\0"
    "OFF\0"
    "DEFENSE_ONLY\0"
    "OFFENSE_ONLY\0"
    "BOTH\0",
    4, k_GLOBALDATA_TEAMCOMMUNICATIONValues);

R::ENUMVALUE k_GLOBALDATA_TECHNICALFOULTYPEValues[] = {Value("GLOBALDATA_TECHNICALFOULTYPE_QLX", 0),
                                                       Value("GLOBALDATA_TECHNICALFOULTYPE_FIBA", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TECHNICALFOULTYPE = Enum(
    "GLOBALDATA_TECHNICALFOULTYPE\0"
    "GLOBALDATA_TECHNICALFOULTYPE_QLX\0"
    "GLOBALDATA_TECHNICALFOULTYPE_FIBA\0",
    4, k_GLOBALDATA_TECHNICALFOULTYPEValues);

R::ENUMVALUE k_GLOBALDATA_THREE_SECONDS_VIOLATION_RULEValues[] = {
    Value("GLOBALDATA_THREE_SECONDS_VIOLATION_RULE_3", 0), Value("GLOBALDATA_THREE_SECONDS_VIOLATION_RULE_5", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_THREE_SECONDS_VIOLATION_RULE = Enum(
    "GLOBALDATA_THREE_SECONDS_VIOLATION_RULE\0"
    "GLOBALDATA_THREE_SECONDS_VIOLATION_RULE_3\0"
    "GLOBALDATA_THREE_SECONDS_VIOLATION_RULE_5\0",
    4, k_GLOBALDATA_THREE_SECONDS_VIOLATION_RULEValues);

R::ENUMVALUE k_GLOBALDATA_TIMEOFDAYValues[] = {Value("GLOBALDATA_TIMEOFDAY_DAY", 0),
                                               Value("GLOBALDATA_TIMEOFDAY_NIGHT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TIMEOFDAY = Enum(
    "GLOBALDATA_TIMEOFDAY\0"
    "GLOBALDATA_TIMEOFDAY_DAY\0"
    "GLOBALDATA_TIMEOFDAY_NIGHT\0",
    4, k_GLOBALDATA_TIMEOFDAYValues);

R::ENUMVALUE k_GLOBALDATA_TIMEOUT_BALLADVANCEValues[] = {
    Value("GLOBALDATA_TIMEOUT_BALLADVANCE_NEVER", 0),
    Value("GLOBALDATA_TIMEOUT_BALLADVANCE_LATEGAME_ONLY_ON_INBOUND", 1),
    Value("GLOBALDATA_TIMEOUT_BALLADVANCE_LATEGAME_ALWAYS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TIMEOUT_BALLADVANCE = Enum(
    "GLOBALDATA_TIMEOUT_BALLADVANCE\0"
    "GLOBALDATA_TIMEOUT_BALLADVANCE_NEVER\0"
    "GLOBALDATA_TIMEOUT_BALLADVANCE_LATEGAME_ONLY_ON_INBOUND\0"
    "GLOBALDATA_TIMEOUT_BALLADVANCE_LATEGAME_ALWAYS\0",
    4, k_GLOBALDATA_TIMEOUT_BALLADVANCEValues);

R::ENUMVALUE k_GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTIONValues[] = {Value("TWO_TIMEOUTS_IN_3_MINUTES", 0),
                                                                 Value("TWO_TIMEOUTS_IN_2_MINUTES", 1),
                                                                 Value("THREE_TIMEOUTS_IN_2_MINUTES", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTION = Enum(
    "GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTION\0"
    "TWO_TIMEOUTS_IN_3_MINUTES\0"
    "TWO_TIMEOUTS_IN_2_MINUTES\0"
    "THREE_TIMEOUTS_IN_2_MINUTES\0",
    4, k_GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTIONValues);

R::ENUMVALUE k_GLOBALDATA_TIMEOUT_INBOUND_LOCATIONValues[] = {
    Value("GLOBALDATA_TIMEOUT_INBOUND_LOCATION_AUTO", 0),
    Value("GLOBALDATA_TIMEOUT_INBOUND_LOCATION_OPPOSITE_SCORETABLE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TIMEOUT_INBOUND_LOCATION = Enum(
    "GLOBALDATA_TIMEOUT_INBOUND_LOCATION\0"
    "GLOBALDATA_TIMEOUT_INBOUND_LOCATION_AUTO\0"
    "GLOBALDATA_TIMEOUT_INBOUND_LOCATION_OPPOSITE_SCORETABLE\0",
    4, k_GLOBALDATA_TIMEOUT_INBOUND_LOCATIONValues);

R::ENUMVALUE k_GLOBALDATA_UNIFORMValues[] = {Value("GLOBALDATA_UNIFORM_NORMAL", 0),
                                             Value("GLOBALDATA_UNIFORM_ALTERNATE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_UNIFORM = Enum(
    "GLOBALDATA_UNIFORM\0"
    "GLOBALDATA_UNIFORM_NORMAL\0"
    "GLOBALDATA_UNIFORM_ALTERNATE\0",
    4, k_GLOBALDATA_UNIFORMValues);

R::ENUMVALUE k_HELPBAR_MODEValues[] = {Value("TICKER", 0), Value("HELP", 1)};
XQREFLECTION_TYPE_REGISTRATION k_HELPBAR_MODE = Enum(
    "HELPBAR_MODE\0"
    "TICKER\0"
    "HELP\0",
    4, k_HELPBAR_MODEValues);

R::ENUMVALUE k_MUSICDATA_PLAY_MODEValues[] = {Value("SHUFFLE", 0), Value("NORMAL", 1), Value("REPEAT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MUSICDATA_PLAY_MODE = Enum(
    "MUSICDATA_PLAY_MODE\0"
    "SHUFFLE\0"
    "NORMAL\0"
    "REPEAT\0",
    4, k_MUSICDATA_PLAY_MODEValues);

R::ENUMVALUE k_PLAYOFFS_SEEDING_TYPEValues[] = {Value("EAST_VS_WEST", 0), Value("TOP_LEAGUE_TEAMS", 1),
                                                Value("EAST_VS_WEST_WITH_PLAYIN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYOFFS_SEEDING_TYPE = Enum(
    "PLAYOFFS_SEEDING_TYPE\0"
    "EAST_VS_WEST\0"
    "TOP_LEAGUE_TEAMS\0"
    "EAST_VS_WEST_WITH_PLAYIN\0",
    4, k_PLAYOFFS_SEEDING_TYPEValues);

R::ENUMVALUE k_QUICK_PLAYValues[] = {Value("QUICK_PLAY_GENERIC_OFFENSE", 0), Value("QUICK_PICK_AND_ROLL", 1),
                                     Value("QUICK_ISOLATION", 2), Value("QUICK_POST_UP", 3),
                                     Value("QUICK_CLEAR_OUT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_QUICK_PLAY = Enum(
    "QUICK_PLAY\0"
    "QUICK_PLAY_GENERIC_OFFENSE\0"
    "QUICK_PICK_AND_ROLL\0"
    "QUICK_ISOLATION\0"
    "QUICK_POST_UP\0"
    "QUICK_CLEAR_OUT\0",
    4, k_QUICK_PLAYValues);

R::ENUMVALUE k_SIM_FORCE_WINNER_TYPEValues[] = {Value("HOME", 0), Value("AWAY", 1), Value("DO_NOT_CARE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SIM_FORCE_WINNER_TYPE = Enum(
    "SIM_FORCE_WINNER_TYPE\0"
    "HOME\0"
    "AWAY\0"
    "DO_NOT_CARE\0",
    4, k_SIM_FORCE_WINNER_TYPEValues);

R::ENUMVALUE k_TUNEDATA_ERA_MODIFIERValues[] = {Value("ERA_MODERN", 0), Value("ERA_00S", 1), Value("ERA_90S", 2),
                                                Value("ERA_80S", 3)};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_ERA_MODIFIER = Enum(
    "TUNEDATA_ERA_MODIFIER\0"
    "ERA_MODERN\0"
    "ERA_00S\0"
    "ERA_90S\0"
    "ERA_80S\0",
    4, k_TUNEDATA_ERA_MODIFIERValues);

R::ENUMVALUE k_TUNEDATA_GAMESTYLEValues[] = {Value("TUNEDATA_GAMESTYLE_ROOKIE", 0),
                                             Value("TUNEDATA_GAMESTYLE_SEMIPRO", 1),
                                             Value("TUNEDATA_GAMESTYLE_PRO", 2),
                                             Value("TUNEDATA_GAMESTYLE_ALLSTAR", 3),
                                             Value("TUNEDATA_GAMESTYLE_SUPERSTAR", 4),
                                             Value("TUNEDATA_GAMESTYLE_HALLOFFAME", 5),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_VS", 6),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_PARK_REGULAR", 7),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_PARK_COMPETITIVE", 8),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_PARK_ESPORTS", 9),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_REGULAR", 10),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_COMPETITIVE", 11),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_ESPORTS", 12),
                                             Value("TUNEDATA_GAMESTYLE_CUSTOM", 13)};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_GAMESTYLE = Enum(
    "TUNEDATA_GAMESTYLE\0"
    "TUNEDATA_GAMESTYLE_ROOKIE\0"
    "TUNEDATA_GAMESTYLE_SEMIPRO\0"
    "TUNEDATA_GAMESTYLE_PRO\0"
    "TUNEDATA_GAMESTYLE_ALLSTAR\0"
    "TUNEDATA_GAMESTYLE_SUPERSTAR\0"
    "TUNEDATA_GAMESTYLE_HALLOFFAME\0"
    "TUNEDATA_GAMESTYLE_ONLINE_VS\0"
    "TUNEDATA_GAMESTYLE_ONLINE_PARK_REGULAR\0"
    "TUNEDATA_GAMESTYLE_ONLINE_PARK_COMPETITIVE\0"
    "TUNEDATA_GAMESTYLE_ONLINE_PARK_ESPORTS\0"
    "TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_REGULAR\0"
    "TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_COMPETITIVE\0"
    "TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_ESPORTS\0"
    "TUNEDATA_GAMESTYLE_CUSTOM\0",
    4, k_TUNEDATA_GAMESTYLEValues);

R::ENUMVALUE k_TUNEDATA_INDEXValues[] = {Value("USER", 0), Value("CPU", 1)};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_INDEX = Enum(
    "TUNEDATA_INDEX\0"
    "USER\0"
    "CPU\0",
    4, k_TUNEDATA_INDEXValues);

R::ENUMVALUE k_TUNEDATA_TUNABLEValues[] = {Value("None", 0),
                                           Value("BaseDifficulty", 1),
                                           Value("PlayerStealing", 2),
                                           Value("PlayerBlocking", 3),
                                           Value("PlayerSpeed", 4),
                                           Value("PlayerSpeedWithBall", 5),
                                           Value("PlayerBallHandling", 6),
                                           Value("PlayerDunk", 7),
                                           Value("PlayerOffAwareness", 8),
                                           Value("PlayerDefAwareness", 9),
                                           Value("PlayerOffRebound", 10),
                                           Value("PlayerDefRebound", 11),
                                           Value("PlayerStrength", 12),
                                           Value("PlayerQuickness", 13),
                                           Value("PlayerHustle", 14),
                                           Value("PlayerOffensiveConsistency", 15),
                                           Value("PlayerDefensiveConsistency", 16),
                                           Value("PlayerDurability", 17),
                                           Value("PlayerStamina", 18),
                                           Value("PlayerHands", 19),
                                           Value("PlayerVertical", 20),
                                           Value("PlayerOnBallDefense", 21),
                                           Value("PlayerLateralQuickness", 22),
                                           Value("AlleyOop", 23),
                                           Value("ShotContact", 24),
                                           Value("ShotInside", 25),
                                           Value("ShotClose", 26),
                                           Value("ShotMedium", 27),
                                           Value("ShotFar", 28),
                                           Value("ShotLayup", 29),
                                           Value("FreeThrow", 30),
                                           Value("ShotCoverageImpact", 31),
                                           Value("ShotTimingImpact", 32),
                                           Value("ShotAimingImpact", 33),
                                           Value("ContactDunkFrequency", 34),
                                           Value("ContactDunkSuccess", 35),
                                           Value("BackdoorCuts", 36),
                                           Value("PassAccuracy", 37),
                                           Value("BallTangibility", 38),
                                           Value("BodyupFitTightnessDistance", 39),
                                           Value("PassSpeed", 40),
                                           Value("BodyupAttributeWeighting", 41),
                                           Value("PostSpinAndDriveEffectiveness", 42),
                                           Value("PostHopstepAndDropstepEffectiveness", 43),
                                           Value("PostBackdownEffectiveness", 44),
                                           Value("BodyupOffenseSuccessWin", 45),
                                           Value("BodyupOffenseSuccessNeutral", 46),
                                           Value("BodyupOffenseSuccessLoss", 47),
                                           Value("BodyupOffenseChargeResolutionFrequency", 48),
                                           Value("BodyupSteeringEffectiveness", 49),
                                           Value("ScreenQuickEffectivenessAbility", 50),
                                           Value("ScreenQuickEffectivenessSituation", 51),
                                           Value("ScreenQuickScreenerFoulFrequency", 52),
                                           Value("ScreenQuickDefenderFoulFrequency", 53),
                                           Value("ScreenRegularOffballEffectivenessAbility", 54),
                                           Value("ScreenRegularOffballEffectivenessSituation", 55),
                                           Value("ScreenRegularOffballScreenerFoulFrequency", 56),
                                           Value("ScreenRegularOffballDefenderFoulFrequency", 57),
                                           Value("ScreenRegularOnballEffectivenessAbility", 58),
                                           Value("ScreenRegularOnballEffectivenessSituation", 59),
                                           Value("ScreenRegularOnballScreenerFoulFrequency", 60),
                                           Value("ScreenRegularOnballDefenderFoulFrequency", 61),
                                           Value("OffballIso2pSpotUpEffectivenessAbility", 62),
                                           Value("OffballIso2pSpotUpEffectivenessInput", 63),
                                           Value("OffballIso2pBasketCutEffectivenessAbility", 64),
                                           Value("OffballIso2pBasketCutEffectivenessInput", 65),
                                           Value("OffballIso2pFlareCutEffectivenessAbility", 66),
                                           Value("OffballIso2pFlareCutEffectivenessInput", 67),
                                           Value("StealEffectiveness", 68),
                                           Value("DrivingContactShotFrequency", 69),
                                           Value("InsideContactShotFrequency", 70),
                                           Value("LayupDefenseTakeoff", 71),
                                           Value("LayupDefenseRelease", 72),
                                           Value("JumpShotDefenseGather", 73),
                                           Value("JumpShotDefenseRelease", 74),
                                           Value("PostPushAndCrowdEffectiveness", 75),
                                           Value("PostTakeChargeEffectiveness", 76),
                                           Value("PostPullChairEffectiveness", 77),
                                           Value("PostStealEffectiveness", 78),
                                           Value("BodyupAIControlledDefenderPenalty", 79),
                                           Value("BodyupDefenseBlockResolutionFrequency", 80),
                                           Value("AIControlledPassStealPerceptionChance", 81),
                                           Value("OverTheBackFoulFrequency", 82),
                                           Value("ChargingFoulFrequency", 83),
                                           Value("BlockingFoulFrequency", 84),
                                           Value("ReachingFoulFrequency", 85),
                                           Value("ShootingFoulFrequency", 86),
                                           Value("LooseBallFoulFrequency", 87),
                                           Value("IllegalPickFoulFrequency", 88),
                                           Value("FatigueRate", 89),
                                           Value("EnergyRecoverRate", 90),
                                           Value("DefensiveAssist", 91),
                                           Value("BoxoutAssist", 92),
                                           Value("DunkTendency", 93),
                                           Value("FlashyPassTendency", 94),
                                           Value("PutbackTendency", 95),
                                           Value("FoulTendency", 96),
                                           Value("InterceptionTendency", 97),
                                           Value("OnBallStealTendency", 98),
                                           Value("ContestShotTendency", 99),
                                           Value("PostShotTendency", 100),
                                           Value("HelpDefense", 101),
                                           Value("ShotInsideTendency", 102),
                                           Value("ShotCloseTendency", 103),
                                           Value("ShotMediumTendency", 104),
                                           Value("ShotThreeTendency", 105),
                                           Value("DriveTendency", 106),
                                           Value("PostUpTendency", 107),
                                           Value("AlleyOopTendency", 108),
                                           Value("SpeedWithoutBallMaxRating", 109),
                                           Value("SpeedWithoutBallMinRating", 110),
                                           Value("SpeedWithBallMaxRating", 111),
                                           Value("SpeedWithBallMinRating", 112),
                                           Value("AccelerationWithoutBallMaxRating", 113),
                                           Value("AccelerationWithoutBallMinRating", 114),
                                           Value("AccelerationWithBallMaxRating", 115),
                                           Value("AccelerationWithBallMinRating", 116),
                                           Value("PlaceholderHiddenSlider_1", 117),
                                           Value("PlaceholderHiddenSlider_2", 118),
                                           Value("PlaceholderHiddenSlider_3", 119),
                                           Value("PlaceholderHiddenSlider_4", 120),
                                           Value("PlaceholderHiddenSlider_5", 121),
                                           Value("PlaceholderHiddenSlider_6", 122),
                                           Value("PlaceholderHiddenSlider_7", 123),
                                           Value("PlaceholderHiddenSlider_8", 124),
                                           Value("PlaceholderHiddenSlider_9", 125),
                                           Value("PlaceholderHiddenSlider_10", 126)};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_TUNABLE = Enum(
    "TUNEDATA_TUNABLE\0"
    "None\0"
    "BaseDifficulty\0"
    "PlayerStealing\0"
    "PlayerBlocking\0"
    "PlayerSpeed\0"
    "PlayerSpeedWithBall\0"
    "PlayerBallHandling\0"
    "PlayerDunk\0"
    "PlayerOffAwareness\0"
    "PlayerDefAwareness\0"
    "PlayerOffRebound\0"
    "PlayerDefRebound\0"
    "PlayerStrength\0"
    "PlayerQuickness\0"
    "PlayerHustle\0"
    "PlayerOffensiveConsistency\0"
    "PlayerDefensiveConsistency\0"
    "PlayerDurability\0"
    "PlayerStamina\0"
    "PlayerHands\0"
    "PlayerVertical\0"
    "PlayerOnBallDefense\0"
    "PlayerLateralQuickness\0"
    "AlleyOop\0"
    "ShotContact\0"
    "ShotInside\0"
    "ShotClose\0"
    "ShotMedium\0"
    "ShotFar\0"
    "ShotLayup\0"
    "FreeThrow\0"
    "ShotCoverageImpact\0"
    "ShotTimingImpact\0"
    "ShotAimingImpact\0"
    "ContactDunkFrequency\0"
    "ContactDunkSuccess\0"
    "BackdoorCuts\0"
    "PassAccuracy\0"
    "BallTangibility\0"
    "BodyupFitTightnessDistance\0"
    "PassSpeed\0"
    "BodyupAttributeWeighting\0"
    "PostSpinAndDriveEffectiveness\0"
    "PostHopstepAndDropstepEffectiveness\0"
    "PostBackdownEffectiveness\0"
    "BodyupOffenseSuccessWin\0"
    "BodyupOffenseSuccessNeutral\0"
    "BodyupOffenseSuccessLoss\0"
    "BodyupOffenseChargeResolutionFrequency\0"
    "BodyupSteeringEffectiveness\0"
    "ScreenQuickEffectivenessAbility\0"
    "ScreenQuickEffectivenessSituation\0"
    "ScreenQuickScreenerFoulFrequency\0"
    "ScreenQuickDefenderFoulFrequency\0"
    "ScreenRegularOffballEffectivenessAbility\0"
    "ScreenRegularOffballEffectivenessSituation\0"
    "ScreenRegularOffballScreenerFoulFrequency\0"
    "ScreenRegularOffballDefenderFoulFrequency\0"
    "ScreenRegularOnballEffectivenessAbility\0"
    "ScreenRegularOnballEffectivenessSituation\0"
    "ScreenRegularOnballScreenerFoulFrequency\0"
    "ScreenRegularOnballDefenderFoulFrequency\0"
    "OffballIso2pSpotUpEffectivenessAbility\0"
    "OffballIso2pSpotUpEffectivenessInput\0"
    "OffballIso2pBasketCutEffectivenessAbility\0"
    "OffballIso2pBasketCutEffectivenessInput\0"
    "OffballIso2pFlareCutEffectivenessAbility\0"
    "OffballIso2pFlareCutEffectivenessInput\0"
    "StealEffectiveness\0"
    "DrivingContactShotFrequency\0"
    "InsideContactShotFrequency\0"
    "LayupDefenseTakeoff\0"
    "LayupDefenseRelease\0"
    "JumpShotDefenseGather\0"
    "JumpShotDefenseRelease\0"
    "PostPushAndCrowdEffectiveness\0"
    "PostTakeChargeEffectiveness\0"
    "PostPullChairEffectiveness\0"
    "PostStealEffectiveness\0"
    "BodyupAIControlledDefenderPenalty\0"
    "BodyupDefenseBlockResolutionFrequency\0"
    "AIControlledPassStealPerceptionChance\0"
    "OverTheBackFoulFrequency\0"
    "ChargingFoulFrequency\0"
    "BlockingFoulFrequency\0"
    "ReachingFoulFrequency\0"
    "ShootingFoulFrequency\0"
    "LooseBallFoulFrequency\0"
    "IllegalPickFoulFrequency\0"
    "FatigueRate\0"
    "EnergyRecoverRate\0"
    "DefensiveAssist\0"
    "BoxoutAssist\0"
    "DunkTendency\0"
    "FlashyPassTendency\0"
    "PutbackTendency\0"
    "FoulTendency\0"
    "InterceptionTendency\0"
    "OnBallStealTendency\0"
    "ContestShotTendency\0"
    "PostShotTendency\0"
    "HelpDefense\0"
    "ShotInsideTendency\0"
    "ShotCloseTendency\0"
    "ShotMediumTendency\0"
    "ShotThreeTendency\0"
    "DriveTendency\0"
    "PostUpTendency\0"
    "AlleyOopTendency\0"
    "SpeedWithoutBallMaxRating\0"
    "SpeedWithoutBallMinRating\0"
    "SpeedWithBallMaxRating\0"
    "SpeedWithBallMinRating\0"
    "AccelerationWithoutBallMaxRating\0"
    "AccelerationWithoutBallMinRating\0"
    "AccelerationWithBallMaxRating\0"
    "AccelerationWithBallMinRating\0"
    "PlaceholderHiddenSlider_1\0"
    "PlaceholderHiddenSlider_2\0"
    "PlaceholderHiddenSlider_3\0"
    "PlaceholderHiddenSlider_4\0"
    "PlaceholderHiddenSlider_5\0"
    "PlaceholderHiddenSlider_6\0"
    "PlaceholderHiddenSlider_7\0"
    "PlaceholderHiddenSlider_8\0"
    "PlaceholderHiddenSlider_9\0"
    "PlaceholderHiddenSlider_10\0",
    4, k_TUNEDATA_TUNABLEValues);

R::ENUMVALUE k_UI_COLOR_MODEValues[] = {Value("LIGHT", 0), Value("DARK", 1)};
XQREFLECTION_TYPE_REGISTRATION k_UI_COLOR_MODE = Enum(
    "UI_COLOR_MODE\0"
    "LIGHT\0"
    "DARK\0",
    4, k_UI_COLOR_MODEValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_GAMEDATA_VARIABLE_FLAGS,
    &k_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT,
    &k_PACKED_GAMEDATA_OVERRIDE_SETTING,
    &k_ADAPTIVE_SETTING_UINT_FIELD_TYPE,
    &k_CAMERA_GAMEPLAY_ID,
    &k_FULLSCREENEFFECT_STEREOSCOPICMODE,
    &k_GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION,
    &k_GAMEDATA_DOUBLETEAM_PERIMETER,
    &k_GAMEDATA_DOUBLETEAM_POST,
    &k_GAMEDATA_ENABLE,
    &k_GAMEDATA_FORCE_DIRECTION,
    &k_GAMEDATA_HELP,
    &k_GAMEDATA_OFFBALL_SCREENDEFENSE,
    &k_GAMEDATA_OVERRIDE_SETTINGS_FILE,
    &k_GAMEDATA_OVERRIDE_TEAM_SIDE,
    &k_GAMEDATA_POSTDEFENSE,
    &k_GAMEDATA_PRESSURE_OFFBALL,
    &k_GAMEDATA_PRESSURE_ONBALL,
    &k_GAMEDATA_REFEREE_UNIFORM_TYPE,
    &k_GAMEDATA_SCOREBUG_TYPE,
    &k_GAMEDATA_SCREENDEFENSE_HEDGE,
    &k_GAMEDATA_SCREENDEFENSE_ONBALL,
    &k_GAMEDATA_SETTING_VALUE_SOURCE,
    &k_GAMEDATA_SWITCH_RULE,
    &k_GAMEDATA_TAKEOVER_TIER,
    &k_GLOBALDATA_AICOACHADJUSTMENTS,
    &k_GLOBALDATA_AUDIO_PRESENTATION,
    &k_GLOBALDATA_BALLOVERBACKBOARDTYPE,
    &k_GLOBALDATA_BONUSTYPE,
    &k_GLOBALDATA_BOUNCE_HOLD_BEHAVIOR,
    &k_GLOBALDATA_CLOSELYGUARDEDTYPE,
    &k_GLOBALDATA_COMMENTARY_LANGUAGE,
    &k_GLOBALDATA_CONTROLLERTEAM,
    &k_GLOBALDATA_CONTROLLER_CONFIG,
    &k_GLOBALDATA_CONTROLLER_ICON_TYPE,
    &k_GLOBALDATA_CS_MODE,
    &k_GLOBALDATA_DIFFICULTY,
    &k_GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE,
    &k_GLOBALDATA_DRAFTPLAYERPOOLTYPE,
    &k_GLOBALDATA_DRILLTYPE,
    &k_GLOBALDATA_EIGHT_SECONDS_RULE,
    &k_GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPE,
    &k_GLOBALDATA_ENERGY_DRAIN_TYPE,
    &k_GLOBALDATA_FANTASYDRAFTTYPE,
    &k_GLOBALDATA_FLAGRANTFOULTYPE,
    &k_GLOBALDATA_FLOW_PROFILE,
    &k_GLOBALDATA_FOULOUT,
    &k_GLOBALDATA_FREELANCESERIES_ORDER,
    &k_GLOBALDATA_FREELANCESERIES_REPEAT,
    &k_GLOBALDATA_FREELANCE_MODE,
    &k_GLOBALDATA_FREETHROW_CAMERACUTS,
    &k_GLOBALDATA_FT_AIMING_MODE,
    &k_GLOBALDATA_FT_TIMING_MODE,
    &k_GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE,
    &k_GLOBALDATA_GAMESETTINGS,
    &k_GLOBALDATA_GOALTENDTYPE,
    &k_GLOBALDATA_HELDBALLTYPE,
    &k_GLOBALDATA_ICON_PASS_MODE,
    &k_GLOBALDATA_INGAME_AMBIENT_STYLE,
    &k_GLOBALDATA_INITIAL_GAME_SETUP_TYPE,
    &k_GLOBALDATA_KEYBOARD,
    &k_GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE,
    &k_GLOBALDATA_MANUAL_SWITCH_MODE,
    &k_GLOBALDATA_NETWORKPLAY,
    &k_GLOBALDATA_OFFENSIVEFOULTYPE,
    &k_GLOBALDATA_ONLINE_TIMER_ROTATION,
    &k_GLOBALDATA_PASS_TARGET_PROFILE,
    &k_GLOBALDATA_PLAYERLOCKTYPE,
    &k_GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIOR,
    &k_GLOBALDATA_PLAYERTEXT,
    &k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLOR,
    &k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPE,
    &k_GLOBALDATA_PLAYER_LOD,
    &k_GLOBALDATA_PLAYOFFTYPE,
    &k_GLOBALDATA_PLAYVISION_DISPLAY_MODE,
    &k_GLOBALDATA_POPUP_TIMEOUT,
    &k_GLOBALDATA_POSTPLAYCUTS,
    &k_GLOBALDATA_QUARTERLENGTH,
    &k_GLOBALDATA_REF_WIN_CONDITION,
    &k_GLOBALDATA_REGIONALSETTINGS_DATE,
    &k_GLOBALDATA_REGIONALSETTINGS_DECIMALSEPARATOR,
    &k_GLOBALDATA_REGIONALSETTINGS_DIGITGROUPINGLENGTH,
    &k_GLOBALDATA_REGIONALSETTINGS_HEIGHT,
    &k_GLOBALDATA_REGIONALSETTINGS_MEASUREMENTUNITS,
    &k_GLOBALDATA_REGIONALSETTINGS_SPEED,
    &k_GLOBALDATA_REGIONALSETTINGS_TEMPERATURE,
    &k_GLOBALDATA_REGIONALSETTINGS_TIME,
    &k_GLOBALDATA_REGIONALSETTINGS_WEIGHT,
    &k_GLOBALDATA_ROSTER_PAGE,
    &k_GLOBALDATA_RSP_MODE,
    &k_GLOBALDATA_SCOREDISPLAY,
    &k_GLOBALDATA_SCREEN_MODE,
    &k_GLOBALDATA_SEASONLENGTH,
    &k_GLOBALDATA_SEASON_ATMOSPHERE_TYPE,
    &k_GLOBALDATA_SETTING_AUTO_MANUAL,
    &k_GLOBALDATA_SETTING_SUB_METHOD,
    &k_GLOBALDATA_SHOT_METER,
    &k_GLOBALDATA_SHOT_METER_AIMING,
    &k_GLOBALDATA_SHOT_METER_COLOR,
    &k_GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING,
    &k_GLOBALDATA_SHOT_METER_CUSTOM_TYPE,
    &k_GLOBALDATA_SHOT_METER_GREEN_RELEASE,
    &k_GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFX,
    &k_GLOBALDATA_SHOT_QUALITY_FEEDBACK,
    &k_GLOBALDATA_SHOT_TIMING_MODE,
    &k_GLOBALDATA_SHOWTYPE,
    &k_GLOBALDATA_SITUATION_POSSESSION,
    &k_GLOBALDATA_SITUATION_POSSESSION_LOCATION,
    &k_GLOBALDATA_SKIP_PASS_MODE,
    &k_GLOBALDATA_STADIUM_LOD,
    &k_GLOBALDATA_STICK_MODE,
    &k_GLOBALDATA_STREET_STARTING_POSSESSION,
    &k_GLOBALDATA_TEAMCOMMUNICATION,
    &k_GLOBALDATA_TECHNICALFOULTYPE,
    &k_GLOBALDATA_THREE_SECONDS_VIOLATION_RULE,
    &k_GLOBALDATA_TIMEOFDAY,
    &k_GLOBALDATA_TIMEOUT_BALLADVANCE,
    &k_GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTION,
    &k_GLOBALDATA_TIMEOUT_INBOUND_LOCATION,
    &k_GLOBALDATA_UNIFORM,
    &k_HELPBAR_MODE,
    &k_MUSICDATA_PLAY_MODE,
    &k_PLAYOFFS_SEEDING_TYPE,
    &k_QUICK_PLAY,
    &k_SIM_FORCE_WINNER_TYPE,
    &k_TUNEDATA_ERA_MODIFIER,
    &k_TUNEDATA_GAMESTYLE,
    &k_TUNEDATA_INDEX,
    &k_TUNEDATA_TUNABLE,
    &k_UI_COLOR_MODE,
};

}  // namespace

void GameBasketball_RegisterOverrideTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
