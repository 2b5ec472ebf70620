#pragma once
// The roster index, league and creation records, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

#include "game/basketball/roster/team_records.h"

struct PLAYERDATA;
struct TEAMDATA;
struct CITYDATA;
struct CUSTOMTATTOODATA;
struct DEADCAPDATA;
struct GDSQL_COLUMN_DEF;
struct GDSQL_INDEX;
struct GDSQL_TABLE_DEF;
struct GDSQL_UNIQUE_INDEX;
struct RETIREDJERSEYDATA;
struct SPECIALTEAMDATA;
struct TRADEEXCEPTIONDATA;

struct GDSQL_INDEX {
    GDSQL_COLUMN_DEF* ColumnDef;
    uint16_t* Indices;
    int32_t N;
    int32_t MaxSize;
    bool IsDirty;
    bool ShouldMaintain;
};

struct GDSQL_UNIQUE_INDEX {
    GDSQL_COLUMN_DEF* ColumnDef;
    uint16_t* Indices;
    int32_t N;
    int32_t MaxSize;
    bool IsDirty;
    bool ShouldMaintain;
};

struct COACHDATA_INDEX {
    GDSQL_UNIQUE_INDEX UniqueIndex;
    GDSQL_INDEX AudioSignatureIndex;
    uint16_t Storage[2800];
    uint16_t AudioSignatureStorage[2000];
};

struct COLLEGEDATA_INDEX {
    GDSQL_INDEX Index;
    uint16_t Storage[600];
};

struct DRAFTDATA_INDEX {
    GDSQL_UNIQUE_INDEX UniqueIndex;
    uint16_t Storage[705];
};

struct GDSQL_COLUMN_DEF {
    GDSQL_TABLE_DEF* TableDef;
    GDSQL_INDEX* Index;
    GDSQL_UNIQUE_INDEX* UniqueIndex;
    uint32_t* ExtractorFn;  // bool32
    uint32_t Type;          // GDSQL_COLUMN_TYPE
};

struct GDSQL_TABLE_DEF {
    void* Begin;  // void
    void* End;    // void
    uint32_t Stride;
    uint32_t Name;  // string_crc
};

struct LEAGUEHISTORYDATA_INDEX {
    GDSQL_INDEX Index;
    uint16_t Storage[6818];
};

struct PLAYERDATA_INDEX {
    GDSQL_UNIQUE_INDEX UniqueIndex;
    GDSQL_INDEX AudioSignatureIndex;
    GDSQL_INDEX SignatureIndex;
};

struct TEAMDATA_INDEX {
    GDSQL_UNIQUE_INDEX UniqueIndex;
    GDSQL_INDEX AudioSignatureIndex;
    uint16_t Storage[448];
    uint16_t AudioSignatureStorage[320];
};

struct ROSTERINDEXDATA {
    GDSQL_TABLE_DEF TableDefs[6];     // indexed by ROSTERDATA_TABLEDEF
    GDSQL_COLUMN_DEF ColumnDefs[11];  // indexed by ROSTERDATA_COLDEF
    PLAYERDATA_INDEX PlayerDataIndex[1];
    TEAMDATA_INDEX TeamDataIndex[1];
    COACHDATA_INDEX CoachDataIndex[1];
    COLLEGEDATA_INDEX CollegeDataIndex[1];
    LEAGUEHISTORYDATA_INDEX LeagueHistoryDataIndex[2];
    DRAFTDATA_INDEX DraftDataIndex[1];
};

struct PLAYERSPLITS_INDEX {
    GDSQL_UNIQUE_INDEX UniqueIndex;
    uint16_t Storage[1680];
};

struct TEAMSPLITS_INDEX {
    GDSQL_UNIQUE_INDEX UniqueIndex;
    uint16_t Storage[50];
};

struct SEASON_INDEX {
    GDSQL_INDEX Index;
    uint16_t Storage[1742];
};

struct ROSTERINFODATA {
    uint32_t UniqueIdLow;
    uint32_t UniqueIdHigh;
    uint32_t Type;  // string_crc
    uint64_t OSSPackageId;
    uint32_t OSSSourceFile;  // string_crc
    uint32_t OSSSourceLine;
    uint64_t CrossPlatformId;
    bool IsUserEdited;
    int16_t FirstNameData_FirstMaleNameIndex;
    int16_t FirstNameData_FirstFemaleNameIndex;
    int16_t LastNameData_FirstMaleNameIndex;
    int16_t LastNameData_FirstFemaleNameIndex;
};

struct PLAYERTEMPLATEDATA {
    uint32_t DrivingLayupAbility : 8;
    uint32_t PostFadeawayAbility : 8;
    uint32_t PostHookAbility : 8;
    uint32_t PostControlAbility : 8;
    uint32_t DrawFoulAbility : 8;
    uint32_t ShotCloseAbility : 8;
    uint32_t ShotMidrangeAbility : 8;
    uint32_t ShotThreeAbility : 8;
    uint32_t ShotFreeThrowAbility : 8;
    uint32_t BallControlAbility : 8;
    uint32_t PassIQAbility : 8;
    uint32_t PassAccuracyAbility : 8;
    uint32_t ReboundOffenseAbility : 8;
    uint32_t ReboundDefenseAbility : 8;
    uint32_t InteriorDefenseAbility : 8;
    uint32_t PerimeterDefenseAbility : 8;
    uint32_t LateralQuicknessAbility : 8;
    uint32_t PassPerceptionAbility : 8;
    uint32_t BlockAbility : 8;
    uint32_t StealAbility : 8;
    uint32_t DefensiveConsistencyAbility : 8;
    uint32_t HelpDefenseIQAbility : 8;
    uint32_t StandingDunkAbility : 8;
    uint32_t DrivingDunkAbility : 8;
    uint32_t SpeedAbility : 8;
    uint32_t SpeedWithBallAbility : 8;
    uint32_t QuicknessAbility : 8;
    uint32_t VerticalAbility : 8;
    uint32_t StrengthAbility : 8;
    uint32_t StaminaAbility : 8;
    uint32_t HustleAbility : 8;
    uint32_t ShotIQAbility : 8;
    uint32_t OffensiveConsistencyAbility : 8;
    uint32_t Intangibles : 8;
    uint32_t Potential : 8;
    uint32_t DurabilityHeadAbility : 8;
    uint32_t DurabilityNeckAbility : 8;
    uint32_t DurabilityBackAbility : 8;
    uint32_t DurabilityShoulderLeftAbility : 8;
    uint32_t DurabilityShoulderRightAbility : 8;
    uint32_t DurabilityElbowLeftAbility : 8;
    uint32_t DurabilityElbowRightAbility : 8;
    uint32_t DurabilityHipLeftAbility : 8;
    uint32_t DurabilityHipRightAbility : 8;
    uint32_t DurabilityKneeLeftAbility : 8;
    uint32_t DurabilityKneeRightAbility : 8;
    uint32_t DurabilityAnkleLeftAbility : 8;
    uint32_t DurabilityAnkleRightAbility : 8;
    uint32_t DurabilityFootLeftAbility : 8;
    uint32_t DurabilityFootRightAbility : 8;
    uint32_t DurabilityOtherAbility : 8;
    uint32_t EmotionAbility : 8;
    uint32_t PassVisionAbility : 8;
    uint32_t PickAndRollDefenseIQAbility : 8;
    uint32_t HandsAbility : 8;
    uint32_t ShotContestAbility : 8;
    uint32_t ReactionTimeAbility : 8;
    uint32_t ShotTendency : 8;
    uint32_t DrivingLayupTendency : 8;
    uint32_t StandingDunkTendency : 8;
    uint32_t DrivingDunkTendency : 8;
    uint32_t FlashyDunkTendency : 8;
    uint32_t AlleyOopTendency : 8;
    uint32_t PutbackTendency : 8;
    uint32_t CrashTendency : 8;
    uint32_t SpinLayupTendency : 8;
    uint32_t HopstepLayupTendency : 8;
    uint32_t EurostepLayupTendency : 8;
    uint32_t FloaterTendency : 8;
    uint32_t StepThroughShotTendency : 8;
    uint32_t ShotAreaUnderTendency : 8;
    uint32_t ShotCloseTendency : 8;
    uint32_t ShotAreaCloseLeftTendency : 8;
    uint32_t ShotAreaCloseCenterTendency : 8;
    uint32_t ShotAreaCloseRightTendency : 8;
    uint32_t ShotMidrangeTendency : 8;
    uint32_t SpotupShotMidrangeTendency : 8;
    uint32_t OffscreenShotMidrangeTendency : 8;
    uint32_t ShotAreaMediumLeftTendency : 8;
    uint32_t ShotAreaMediumLeftCenterTendency : 8;
    uint32_t ShotAreaMediumCenterTendency : 8;
    uint32_t ShotAreaMediumRightCenterTendency : 8;
    uint32_t ShotAreaMediumRightTendency : 8;
    uint32_t ShotThreeTendency : 8;
    uint32_t SpotupShotThreeTendency : 8;
    uint32_t OffscreenShotThreeTendency : 8;
    uint32_t ShotAreaThreeLeftTendency : 8;
    uint32_t ShotAreaThreeLeftCenterTendency : 8;
    uint32_t ShotAreaThreeCenterTendency : 8;
    uint32_t ShotAreaThreeRightCenterTendency : 8;
    uint32_t ShotAreaThreeRightTendency : 8;
    uint32_t ContestedJumperThreeTendency : 8;
    uint32_t ContestedJumperMidrangeTendency : 8;
    uint32_t StepbackJumperThreeTendency : 8;
    uint32_t StepbackJumperMidrangeTendency : 8;
    uint32_t SpinJumperTendency : 8;
    uint32_t TransitionPullupThreeTendency : 8;
    uint32_t DrivePullupThreeTendency : 8;
    uint32_t DrivePullupMidrangeTendency : 8;
    uint32_t UseGlassTendency : 8;
    uint32_t DriveTendency : 8;
    uint32_t SpotupDriveTendency : 8;
    uint32_t OffscreenDriveTendency : 8;
    uint32_t DriveRightTendency : 8;
    uint32_t TripleThreatPumpFakeTendency : 8;
    uint32_t TripleThreatJabStepTendency : 8;
    uint32_t TripleThreatNothingTendency : 8;
    uint32_t TripleThreatShootTendency : 8;
    uint32_t SetupSizeupTendency : 8;
    uint32_t SetupHesitationTendency : 8;
    uint32_t SetupNothingTendency : 8;
    uint32_t DribbleCrossoverTendency : 8;
    uint32_t DribbleSpinTendency : 8;
    uint32_t DribbleStepBackTendency : 8;
    uint32_t DribbleHalfSpinTendency : 8;
    uint32_t DribbleDoubleCrossTendency : 8;
    uint32_t DribbleBehindBackTendency : 8;
    uint32_t DribbleHesitationTendency : 8;
    uint32_t DribbleInAndOutTendency : 8;
    uint32_t DribbleNothingTendency : 8;
    uint32_t FinishAttackTendency : 8;
    uint32_t FindOpenManTendency : 8;
    uint32_t TouchTendency : 8;
    uint32_t PostUpTendency : 8;
    uint32_t RollVsFadeTendency : 8;
    uint32_t TransitionSpotupTendency : 8;
    uint32_t IsoVsEliteTendency : 8;
    uint32_t IsoVsGoodTendency : 8;
    uint32_t IsoVsAverageTendency : 8;
    uint32_t IsoVsPoorTendency : 8;
    uint32_t PlayDisciplineTendency : 8;
    uint32_t PostShimmyShotTendency : 8;
    uint32_t PostFaceUpTendency : 8;
    uint32_t PostBackDownTendency : 8;
    uint32_t PostAggressiveBackDownTendency : 8;
    uint32_t PostShootTendency : 8;
    uint32_t PostHookLeftTendency : 8;
    uint32_t PostHookRightTendency : 8;
    uint32_t PostFadeLeftTendency : 8;
    uint32_t PostFadeRightTendency : 8;
    uint32_t PostUpAndUnderTendency : 8;
    uint32_t PostHopShotTendency : 8;
    uint32_t PostStepbackShotTendency : 8;
    uint32_t PostDriveTendency : 8;
    uint32_t PostSpinTendency : 8;
    uint32_t PostDropStepOutsideTendency : 8;
    uint32_t PostDropStepInsideTendency : 8;
    uint32_t FlashyPassTendency : 8;
    uint32_t AlleyOopPassTendency : 8;
    uint32_t InterceptionTendency : 8;
    uint32_t TakeChargeTendency : 8;
    uint32_t OnBallStealTendency : 8;
    uint32_t ContestShotTendency : 8;
    uint32_t BlockShotTendency : 8;
    uint32_t FoulTendency : 8;
    uint32_t HardFoulTendency : 8;
    uint32_t Position : 3;         // PLAYERDATA_POSITION
    uint32_t PlayerType : 4;       // PLAYERDATA_PLAYERTYPE
    uint32_t PlayType1 : 4;        // PLAYERDATA_PLAYTYPE
    uint32_t PlayType2 : 4;        // PLAYERDATA_PLAYTYPE
    uint32_t PlayType3 : 4;        // PLAYERDATA_PLAYTYPE
    uint32_t PlayType4 : 4;        // PLAYERDATA_PLAYTYPE
    uint32_t IsPlayInitiator : 1;  // flag
    uint32_t : 8;
};

struct EVOLUTIONDATA {
    uint32_t Level : 3;
    uint32_t EvolutionIcon : 3;  // EVOLUTION_ICON
    uint32_t PlayerId : 16;
    uint32_t _THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE : 10;
    uint32_t AmbientPackage2 : 8;     // SIG_AMBIENT_PACKAGE_WITH_NO_CHANGE
    uint32_t QlxShotCelebration : 8;  // SIG_QLX_SHOT_CELEBRATION_WITH_NO_CHANGE
    uint32_t ShotJumper : 10;         // SIG_SHOT_JUMPER_WITH_NO_CHANGE
    uint32_t ShotDribblePullup : 6;   // SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGE
    uint32_t FreeThrow : 8;           // SIG_FREE_THROW_WITH_NO_CHANGE
    uint32_t ShotSideHop : 6;         // SIG_SHOT_SIDE_HOP_WITH_NO_CHANGE
    uint32_t ShotContested : 5;       // SIG_SHOT_CONTESTED_WITH_NO_CHANGE
    uint32_t DunkPackage15 : 8;       // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t IsoSpin : 5;             // SIG_ISO_SPIN_WITH_NO_CHANGE
    uint32_t PostFade : 6;            // SIG_POST_FADE_WITH_NO_CHANGE
    uint32_t AmbientPackage3 : 8;     // SIG_AMBIENT_PACKAGE_WITH_NO_CHANGE
    uint32_t SigJumpballStand : 5;    // SIG_JUMPBALL_STAND_WITH_NO_CHANGE
    uint32_t IsoStepback : 5;         // SIG_ISO_STEPBACK_WITH_NO_CHANGE
    uint32_t SigPlayerIntro1 : 8;     // SIG_PREGAME_INTRO_WITH_NO_CHANGE
    uint32_t SigPlayerIntro2 : 8;     // SIG_PREGAME_INTRO_WITH_NO_CHANGE
    uint32_t TripleThreatStyle : 5;   // SIG_TRIPLETHREAT_STYLE_WITH_NO_CHANGE
    uint32_t IsoCrossover : 5;        // SIG_ISO_CROSSOVER_WITH_NO_CHANGE
    uint32_t PostHook : 6;            // SIG_POST_HOOK_WITH_NO_CHANGE
    uint32_t AmbientPackage1 : 8;     // SIG_AMBIENT_PACKAGE_WITH_NO_CHANGE
    uint32_t AmbientPackage2Weight : 7;
    uint32_t AmbientPackage3Weight : 7;
    uint32_t DunkPackage1 : 8;       // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage2 : 8;       // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t PostSpinShot : 2;       // SIG_POST_SPIN_SHOT_WITH_NO_CHANGE
    uint32_t DunkPackage3 : 8;       // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage4 : 8;       // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage5 : 8;       // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage6 : 8;       // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage7 : 8;       // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage8 : 8;       // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage9 : 8;       // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage10 : 8;      // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage11 : 8;      // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage12 : 8;      // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage13 : 8;      // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DunkPackage14 : 8;      // PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE
    uint32_t DribbleStyle : 6;       // SIG_DRIBBLE_STYLE_WITH_NO_CHANGE
    uint32_t ShotTiming : 3;         // SIG_SHOT_TIMING_WITH_NO_CHANGE
    uint32_t IsoSizeupSig : 7;       // SIG_ISO_SIZEUP_SIG_WITH_NO_CHANGE
    uint32_t ShotRelease : 10;       // SIG_SHOT_RELEASE_WITH_NO_CHANGE
    uint32_t MotionStyle : 6;        // SIG_MOTION_STYLE_WITH_NO_CHANGE
    uint32_t IsoHesitation : 4;      // SIG_ISO_HESITATION_WITH_NO_CHANGE
    uint32_t IsoBehindBack : 4;      // SIG_ISO_BEHINDBACK_WITH_NO_CHANGE
    uint32_t PostOneStepPullup : 4;  // SIG_POST_1STEP_PULLUP_WITH_NO_CHANGE
    uint32_t IsoSizeupEscape : 7;    // SIG_ISO_SIZEUP_ESCAPE_WITH_NO_CHANGE
    uint32_t LayupPackage : 6;       // SIG_LAYUP_WITH_NO_CHANGE
    uint32_t AmbientPackage1Weight : 7;
    uint32_t ShotFromFake : 4;  // SIG_SHOT_FROM_FAKE_WITH_NO_CHANGE
    uint32_t ShotSpin : 5;      // SIG_SHOT_SPIN_WITH_NO_CHANGE
    uint32_t _THIS_IS_HOW_MANY_ANIMATION_BITS_ARE_LEFT_DO_NOT_USE : 23;
    uint32_t HotZoneThreeRight : 2;        // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneThreeRightCenter : 2;  // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneThreeCenter : 2;       // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneThreeLeftCenter : 2;   // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneThreeLeft : 2;         // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneMedRight : 2;          // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneMedRightCenter : 2;    // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneMedCenter : 2;         // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneMedLeftCenter : 2;     // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneMedLeft : 2;           // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneCloseRight : 2;        // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneCloseCenter : 2;       // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneCloseLeft : 2;         // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t HotZoneUnderBasket : 2;       // HOT_ZONE_HEAT_WITH_NO_CHANGE
    uint32_t SecondaryPosition : 3;        // PLAYERDATA_POSITION
    uint32_t Branch : 1;
    int8_t DrivingLayupAbility;
    int8_t PostFadeawayAbility;
    int8_t PostHookAbility;
    int8_t PostControlAbility;
    int8_t DrawFoulAbility;
    int8_t ShotCloseAbility;
    int8_t ShotMidrangeAbility;
    int8_t ShotThreeAbility;
    int8_t ShotFreeThrowAbility;
    int8_t BallControlAbility;
    int8_t PassIQAbility;
    int8_t PassAccuracyAbility;
    int8_t ReboundOffenseAbility;
    int8_t ReboundDefenseAbility;
    int8_t InteriorDefenseAbility;
    int8_t PerimeterDefenseAbility;
    int8_t LateralQuicknessAbility;
    int8_t PassPerceptionAbility;
    int8_t BlockAbility;
    int8_t StealAbility;
    int8_t DefensiveConsistencyAbility;
    int8_t HelpDefenseIQAbility;
    int8_t StandingDunkAbility;
    int8_t DrivingDunkAbility;
    int8_t SpeedAbility;
    int8_t SpeedWithBallAbility;
    int8_t QuicknessAbility;
    int8_t VerticalAbility;
    int8_t StrengthAbility;
    int8_t StaminaAbility;
    int8_t HustleAbility;
    int8_t ShotIQAbility;
    int8_t OffensiveConsistencyAbility;
    int8_t Intangibles;
    int8_t Potential;
    int8_t DurabilityHeadAbility;
    int8_t DurabilityNeckAbility;
    int8_t DurabilityBackAbility;
    int8_t DurabilityShoulderLeftAbility;
    int8_t DurabilityShoulderRightAbility;
    int8_t DurabilityElbowLeftAbility;
    int8_t DurabilityElbowRightAbility;
    int8_t DurabilityHipLeftAbility;
    int8_t DurabilityHipRightAbility;
    int8_t DurabilityKneeLeftAbility;
    int8_t DurabilityKneeRightAbility;
    int8_t DurabilityAnkleLeftAbility;
    int8_t DurabilityAnkleRightAbility;
    int8_t DurabilityFootLeftAbility;
    int8_t DurabilityFootRightAbility;
    int8_t DurabilityOtherAbility;
    int8_t EmotionAbility;
    int8_t PassVisionAbility;
    int8_t PickAndRollDefenseIQAbility;
    int8_t HandsAbility;
    int8_t ShotContestAbility;
    int8_t ReactionTimeAbility;
    uint8_t NONEBadge : 1;
    uint8_t AlphaDogBadge : 1;
    uint8_t EnforcerBadge : 1;
    uint8_t LowFriendlinessBadge : 1;
    uint8_t HighFriendlinessBadge : 1;
    uint8_t SmallEgoBadge : 1;
    uint8_t BigEgoBadge : 1;
    uint8_t NegativelyMotivatedBadge : 1;
    uint8_t PositivelyMotivatedBadge : 1;
    uint8_t ExpressiveBadge : 1;
    uint8_t UnpredictableBadge : 1;
    uint8_t LaidBackBadge : 1;
    uint8_t OnCourtCoachBadge : 1;
    uint8_t BigMarketPlayerBadge : 1;
    uint8_t FairWeatherPlayerBadge : 1;
    uint8_t TaxAvoiderPlayerBadge : 1;
    uint8_t WorkEthicBadge : 3;
    uint8_t TrailblazerBadge : 3;
    uint8_t UltimateTrailblazerBadge : 1;
    uint8_t : 1;
    uint8_t MotivatorBadge : 3;
    uint8_t UltimateMotivatorBadge : 1;
    uint8_t CareerGymEliminatorBadge : 1;
    uint8_t AcrobatBadge : 3;
    uint8_t AerialWizardBadge : 3;
    uint8_t BackdownPunisherBadge : 3;
    uint8_t : 2;
    uint8_t BullyBadge : 3;
    uint8_t DreamShakeBadge : 3;
    uint8_t : 2;
    uint8_t PostDropStepperBadge : 3;
    uint8_t FastTwitchBadge : 3;
    uint8_t : 2;
    uint8_t FearlessFinisherBadge : 3;
    uint8_t GiantSlayerBadge : 3;
    uint8_t : 2;
    uint8_t LimitlessTakeoffBadge : 3;
    uint8_t MasherBadge : 3;
    uint8_t : 2;
    uint8_t PostSpinTechnicianBadge : 3;
    uint8_t PosterizerBadge : 3;
    uint8_t : 2;
    uint8_t ProTouchBadge : 3;
    uint8_t RiseUpBadge : 3;
    uint8_t : 2;
    uint8_t SlitheryBadge : 3;
    uint8_t Agent3Badge : 3;
    uint8_t : 2;
    uint8_t AmpedBadge : 3;
    uint8_t BlindersBadge : 3;
    uint8_t : 2;
    uint8_t CatchAndShootBadge : 3;
    uint8_t ClaymoreBadge : 3;
    uint8_t : 2;
    uint8_t ClutchShooterBadge : 3;
    uint8_t ComebackKidBadge : 3;
    uint8_t : 2;
    uint8_t CornerSpecialistBadge : 3;
    uint8_t DeadeyeBadge : 3;
    uint8_t : 2;
    uint8_t GreenMachineBadge : 3;
    uint8_t HandDownManDownBadge : 3;
    uint8_t : 2;
    uint8_t LimitlessRangeBadge : 3;
    uint8_t MiddyMagicianBadge : 3;
    uint8_t : 2;
    uint8_t SlipperyOffballBadge : 3;
    uint8_t SpaceCreatorBadge : 3;
    uint8_t : 2;
    uint8_t VolumeShooterBadge : 3;
    uint8_t AnkleBreakerBadge : 3;
    uint8_t : 2;
    uint8_t BailOutBadge : 3;
    uint8_t BreakStarterBadge : 3;
    uint8_t : 2;
    uint8_t ClampBreakerBadge : 3;
    uint8_t KillerCombosBadge : 3;
    uint8_t : 2;
    uint8_t DimerBadge : 3;
    uint8_t FloorGeneralBadge : 3;
    uint8_t : 2;
    uint8_t HandlesForDaysBadge : 3;
    uint8_t HyperdriveBadge : 3;
    uint8_t : 2;
    uint8_t MismatchExpertBadge : 3;
    uint8_t NeedleThreaderBadge : 3;
    uint8_t : 2;
    uint8_t PostPlaymakerBadge : 3;
    uint8_t QuickFirstStepBadge : 3;
    uint8_t : 2;
    uint8_t SpecialDeliveryBadge : 3;
    uint8_t UnpluckableBadge : 3;
    uint8_t : 2;
    uint8_t ViceGripBadge : 3;
    uint8_t AnchorBadge : 3;
    uint8_t : 2;
    uint8_t AnkleBracesBadge : 3;
    uint8_t ChallengerBadge : 3;
    uint8_t : 2;
    uint8_t ChasedownArtistBadge : 3;
    uint8_t ClampsBadge : 3;
    uint8_t : 2;
    uint8_t GloveBadge : 3;
    uint8_t InterceptorBadge : 3;
    uint8_t : 2;
    uint8_t MenaceBadge : 3;
    uint8_t OffBallPestBadge : 3;
    uint8_t : 2;
    uint8_t PickDodgerBadge : 3;
    uint8_t PostLockdownBadge : 3;
    uint8_t : 2;
    uint8_t PogostickBadge : 3;
    uint8_t WorkHorseBadge : 3;
    uint8_t : 2;
    uint8_t BoxoutBeastBadge : 3;
    uint8_t ReboundChaserBadge : 3;
    uint8_t : 2;
    uint8_t BrickWallBadge : 3;
    uint8_t : 5;
};

struct ATTRIBUTERANGEITEMDATA {
    float Min[6];     // indexed by PLAYERDATA_POSITION
    float Max[6];     // indexed by PLAYERDATA_POSITION
    float Median[6];  // indexed by PLAYERDATA_POSITION
    float StdDev[6];  // indexed by PLAYERDATA_POSITION
};

struct ATTRIBUTERANGEDATA {
    ATTRIBUTERANGEITEMDATA Attribute[159];  // indexed by PLAYERDATA_ATTRIBUTE_TYPE
    ATTRIBUTERANGEITEMDATA Style[6];        // indexed by PLAYERDATA_STYLE_RATING
    ATTRIBUTERANGEITEMDATA Extra[3];        // indexed by ATTRIBUTERANGEDATA_EXTRA_TYPE
};

struct NAMEDATA {
    char16_t Name[20];
    int16_t SoundId;
    int16_t PASoundId;
    int32_t RegionId : 7;
    uint32_t CommentaryCoverage : 2;  // NAMEDATA_COMMENTARYCOVERAGE
    uint32_t Gender : 2;              // NAMEDATA_GENDER
    uint32_t : 21;
};

struct DRAFTDATA {
    TEAMDATA* PickTeam;
    TEAMDATA* OriginalTeam_Private;
    PLAYERDATA* PickedPlayer;
    uint32_t LinkedPickId;
    uint32_t Year_Private : 3;   // DRAFT_PICK_YEAR
    uint32_t Round_Private : 5;  // DRAFT_ROUND
    uint32_t PickIndex : 8;
    uint32_t IsResolved : 1;       // flag
    uint32_t IsValid_Private : 1;  // flag
    uint32_t IsKeeper : 1;         // flag
    uint32_t Protection : 3;       // DRAFT_PICK_PROTECTION
    uint32_t BaseYearOffset_Private : 7;
    uint32_t : 3;
};

struct COLLEGEDATA {
    char UnlocalizedName[34];
    uint32_t LocalizedName;  // string_crc
    uint16_t PrelvikSoundId;
    uint16_t AppearanceGroup;  // COLLEGEDATA_REGION
    int32_t RegionId : 7;
    uint32_t CollegeId : 11;
    uint32_t GenerationChance : 8;
    uint32_t GenerationPotential : 2;  // COLLEGEDATA_SIZE
    uint32_t NumberOfProspects : 4;
    float TeamStrength;
    uint8_t Wins;
    uint8_t Losses;
    uint8_t ConferenceId;  // COLLEGEDATA_CONFERENCE
    uint8_t ConfGamesLeft : 6;
    uint8_t : 2;
    uint32_t ClosestQLXTeamId : 16;
    int32_t DaysSinceGame : 8;
    uint32_t NonConfGamesLeft : 6;
    uint32_t IsHighSchool : 1;      // flag
    uint32_t ExcludeFromChina : 1;  // flag
};

struct CITYDATA {
    char16_t UnlocalizedShortTeamName[7];
    char UnlocalizedCityName[18];
    char16_t UnlocalizedStateName[10];
    uint32_t LocalizedShortTeamName;  // string_crc
    uint32_t LocalizedCityName;       // string_crc
    uint32_t LocalizedStateName;      // string_crc
    uint32_t UrbanImage;              // string_crc
    uint32_t RuralImage;              // string_crc
    uint32_t UniqueSignatureId;       // string_crc
    float Latitude;
    float Longitude;
    float WinterTemp;
    float StateTax;
    uint32_t Population : 25;
    uint32_t FanInterest : 7;
    uint16_t CityId;
    uint16_t MetroId;
    uint32_t RegionId : 16;
    uint32_t AreaGDP : 11;
    uint32_t CanRelocateTo : 1;  // flag
    uint32_t StarsDowntownOperationCost : 4;
    uint32_t TVHomes : 25;
    uint32_t StarsDowntownAttendance : 4;
    uint32_t : 3;
    uint32_t StarsDowntownArenaUpgradeCost : 4;
    uint32_t StarsSuburbsAttendance : 4;
    uint32_t StarsSuburbsOperationCost : 4;
    uint32_t StarsSuburbsArenaUpgradeCost : 4;
    uint32_t : 16;
};

struct PLAYBOOKDATA {
    char16_t UnlocalizedName[28];
    uint32_t LocalizedName;  // string_crc
    int16_t IsGenericPlaybook;
    uint16_t UniqueId;
    uint32_t KASHLINTheme;  // string_crc
    uint16_t FavoritePlayerId1;
    uint16_t FavoritePlayerId2;
    uint16_t FavoritePlayerId3;
    uint16_t FavoritePlayerId4;
    uint16_t FavoritePlayerId5;
    uint16_t FavoritePlayerId6;
    uint16_t FavoritePlayerId7;
    uint16_t FavoritePlayerId8;
    uint32_t Id : 7;            // PLAYBOOK_ID
    uint32_t KASHLINColor : 4;  // KASHLIN_ITEM_COLOR
    uint32_t : 21;
    uint32_t PG1;         // string_crc
    uint32_t PG2;         // string_crc
    uint32_t PG3;         // string_crc
    uint32_t PG4;         // string_crc
    uint32_t SG1;         // string_crc
    uint32_t SG2;         // string_crc
    uint32_t SG3;         // string_crc
    uint32_t SG4;         // string_crc
    uint32_t SF1;         // string_crc
    uint32_t SF2;         // string_crc
    uint32_t SF3;         // string_crc
    uint32_t SF4;         // string_crc
    uint32_t PF1;         // string_crc
    uint32_t PF2;         // string_crc
    uint32_t PF3;         // string_crc
    uint32_t PF4;         // string_crc
    uint32_t C1;          // string_crc
    uint32_t C2;          // string_crc
    uint32_t C3;          // string_crc
    uint32_t C4;          // string_crc
    uint32_t X1;          // string_crc
    uint32_t X2;          // string_crc
    uint32_t X3;          // string_crc
    uint32_t X4;          // string_crc
    uint32_t X5;          // string_crc
    uint32_t X6;          // string_crc
    uint32_t X7;          // string_crc
    uint32_t X8;          // string_crc
    uint32_t X9;          // string_crc
    uint32_t X10;         // string_crc
    uint32_t B1_1;        // string_crc
    uint32_t B1_2;        // string_crc
    uint32_t B1_3;        // string_crc
    uint32_t B1_4;        // string_crc
    uint32_t B2_1;        // string_crc
    uint32_t B2_2;        // string_crc
    uint32_t B2_3;        // string_crc
    uint32_t B2_4;        // string_crc
    uint32_t B3_1;        // string_crc
    uint32_t B3_2;        // string_crc
    uint32_t B3_3;        // string_crc
    uint32_t B3_4;        // string_crc
    uint32_t B4_1;        // string_crc
    uint32_t B4_2;        // string_crc
    uint32_t B4_3;        // string_crc
    uint32_t B4_4;        // string_crc
    uint32_t B5_1;        // string_crc
    uint32_t B5_2;        // string_crc
    uint32_t B5_3;        // string_crc
    uint32_t B5_4;        // string_crc
    uint32_t ENDGAME01;   // string_crc
    uint32_t ENDGAME02;   // string_crc
    uint32_t ENDGAME03;   // string_crc
    uint32_t ENDGAME04;   // string_crc
    uint32_t ENDGAME05;   // string_crc
    uint32_t ENDGAME06;   // string_crc
    uint32_t ENDGAME07;   // string_crc
    uint32_t ENDGAME08;   // string_crc
    uint32_t ENDGAME09;   // string_crc
    uint32_t ENDGAME10;   // string_crc
    uint32_t FAVORITE01;  // string_crc
    uint32_t FAVORITE02;  // string_crc
    uint32_t FAVORITE03;  // string_crc
    uint32_t FAVORITE04;  // string_crc
    uint32_t FAVORITE05;  // string_crc
    uint32_t FAVORITE06;  // string_crc
    uint32_t FAVORITE07;  // string_crc
    uint32_t FAVORITE08;  // string_crc
};

struct PLAYBOOKDATA_TUNING {
    PLAYBOOKDATA Standard;
    PLAYBOOKDATA Inbound;
};

struct HALLOFFAMEDATA {
    uint16_t NextFree;
    uint16_t UniqueId;
    char16_t FirstName[20];
    char16_t LastName[20];
    uint32_t FlipFirstLastNames : 1;  // flag
    uint32_t Points : 16;
    uint32_t Rebounds : 15;
    uint32_t Assists : 15;
    uint32_t Blocks : 13;
    uint32_t HofDiscolorations : 3;  // PLAYER_APPEARANCE_DISCOLORATIONS
    uint32_t HofFreckles : 1;        // flag
    uint32_t Steals : 13;
    uint32_t GamesPlayed : 12;
    uint32_t AllQLX1st : 5;
    uint32_t RookieOTY : 1;
    uint32_t AllRookie1st : 1;
    uint32_t Year : 8;
    uint32_t AllQLX2nd : 5;
    uint32_t AllQLX3rd : 5;
    uint32_t AllDefense1st : 5;
    uint32_t AllDefense2nd : 5;
    uint32_t Position : 3;  // PLAYERDATA_POSITION
    uint32_t AllRookie2nd : 1;
    uint16_t HofHeightInTenthsOfMM : 15;
    uint16_t : 1;
    uint16_t HofWingspanInTenthsOfMM : 15;
    uint16_t : 1;
    uint32_t HofGoateeType : 6;     // PLAYER_APPEARANCE_GOATEESTYLE
    uint32_t HofMoustacheType : 6;  // PLAYER_APPEARANCE_MOUSTACHESTYLE
    uint32_t HofBeardType : 6;      // PLAYER_APPEARANCE_BEARDSTYLE
    uint32_t HofPockMarks : 1;      // flag
    uint32_t Overall : 7;
    uint32_t HofHairPattern : 3;  // PLAYERDATA_HAIRPATTERN
    uint32_t HofBlemishes : 3;    // PLAYER_APPEARANCE_BLEMISHES
    float HofTrunkScale;
    float HofShoulderScale;
    float HofArmScale;
    float HofNeckHeadScale;
    float HofLowerScale;
    float HofHandScale;
    float HofHairLength;
    uint32_t HofLeftShoulderTattoos : 11;   // PLAYER_APPEARANCE_TATTOOS
    uint32_t HofRightShoulderTattoos : 11;  // PLAYER_APPEARANCE_TATTOOS
    uint32_t FacialHairColor : 5;           // PLAYER_APPEARANCE_HAIRCOLOR
    uint32_t EyebrowColor : 5;              // PLAYER_APPEARANCE_HAIRCOLOR
    uint32_t MVPs : 5;
    uint32_t HofRightUpperArmTattoos : 11;  // PLAYER_APPEARANCE_TATTOOS
    uint32_t HofLeftLowerArmTattoos : 11;   // PLAYER_APPEARANCE_TATTOOS
    uint32_t HofFacialHairColor : 5;        // PLAYER_APPEARANCE_HAIRCOLOR
    uint32_t HofEyebrowColor : 5;           // PLAYER_APPEARANCE_HAIRCOLOR
    uint32_t HofEyebrowType : 5;            // PLAYER_APPEARANCE_EYEBROWSTYLE
    uint32_t HofRightLowerArmTattoos : 11;  // PLAYER_APPEARANCE_TATTOOS
    uint32_t HofLeftUpperArmTattoos : 11;   // PLAYER_APPEARANCE_TATTOOS
    uint32_t HairColor : 5;                 // PLAYER_APPEARANCE_HAIRCOLOR
    uint32_t HofSideburnType : 5;           // PLAYER_APPEARANCE_SIDEBURNSTYLE
    uint32_t HofLeftNeckTattoos : 11;       // PLAYER_APPEARANCE_TATTOOS
    uint32_t HofRightNeckTattoos : 11;      // PLAYER_APPEARANCE_TATTOOS
    uint32_t AllStar : 5;
    uint32_t Championships : 5;
    uint32_t HofLeftCalfTattoos : 11;   // PLAYER_APPEARANCE_TATTOOS
    uint32_t HofRightCalfTattoos : 11;  // PLAYER_APPEARANCE_TATTOOS
    uint32_t FinalsMVPs : 5;
    uint32_t DefensivePOY : 5;
    uint32_t GraphicId : 16;
    uint32_t : 6;
    uint32_t HofHybridId : 16;
    uint32_t JerseyNumber : 7;
    uint32_t HofHairStyle : 8;  // PLAYERDATA_HAIRSTYLE
    uint32_t : 1;
    uint32_t HofHairColor : 5;  // PLAYER_APPEARANCE_HAIRCOLOR
    uint32_t SixthMan : 5;
    uint32_t HofSkinColor : 4;  // PLAYERDATA_SKINCOLOR
    uint32_t HofBodyShape : 4;  // PLAYER_APPEARANCE_BODYSHAPE
    uint32_t HofBodyType : 3;   // PLAYERDATA_BODYTYPE
    uint32_t HdHeadPreset : 8;
    uint32_t : 3;
    uint32_t HdSkullPreset : 8;
    uint32_t HdSkullWidth : 8;
    uint32_t HdSkullHeight : 8;
    uint32_t HdEarPreset : 8;
    uint32_t HdLowerEarAngle : 8;
    uint32_t HdUpperEarAngle : 8;
    uint32_t HdEarRotation : 8;
    uint32_t HdEarScale : 8;
    uint32_t HdBrowPreset : 8;
    uint32_t HdBrowProminence : 8;
    uint32_t HdTempleWidth : 8;
    uint32_t HdEyebrowsDistance : 8;
    uint32_t HdBrowPosition : 8;
    uint32_t HdEyesPreset : 8;
    uint32_t HdEyesSize : 8;
    uint32_t HdEyesDistance : 8;
    uint32_t HdEyesAngle : 8;
    uint32_t HdUpperEyelidsPosition : 8;
    uint32_t HdUpperEyelidsCreasePosition : 8;
    uint32_t HdLowerEyelidsPosition : 8;
    uint32_t HdNosePreset : 8;
    uint32_t HdUpperNoseWidth : 8;
    uint32_t HdLowerNoseWidth : 8;
    uint32_t HdNosePosition : 8;
    uint32_t HdUpperNoseProminence : 8;
    uint32_t HdMiddleNoseProminence : 8;
    uint32_t HdLowerNoseProminence : 8;
    uint32_t HdCheekPreset : 8;
    uint32_t HdUpperCheekWidth : 8;
    uint32_t HdMiddleCheekWidth : 8;
    uint32_t HdMouthPreset : 8;
    uint32_t HdMouthWidth : 8;
    uint32_t HdUpperLipThickness : 8;
    uint32_t HdUpperLipProminence : 8;
    uint32_t HdUpperLipDentPosition : 8;
    uint32_t HdLowerLipThickness : 8;
    uint32_t HdLowerLipProminence : 8;
    uint32_t HdChinPreset : 8;
    uint32_t HdChinDimple : 8;
    uint32_t HdChinProminence : 8;
    uint32_t HdFrontChinWidth : 8;
    uint32_t HdRearChinWidth : 8;
    uint32_t HdChinPosition : 8;
    uint32_t HofEyeColor : 3;  // PLAYERDATA_EYECOLOR
    uint32_t : 5;
    uint32_t HofHairPatternIndex : 6;
    uint32_t HofHairFadeIndex : 5;
    uint32_t HofHairCornerIndex : 5;
    uint32_t HofHairColorizationIndex : 4;
    uint32_t HofGender : 2;      // APPEARANCEDATA_GENDER
    uint32_t HofHairColor2 : 5;  // PLAYER_APPEARANCE_HAIRCOLOR
    uint32_t : 5;
};

struct LEAGUEHISTORYDATA {
    char PrimaryTeamName[25];
    char PrimaryTeamCity[18];
    char SecondaryTeamName[25];
    char SecondaryTeamCity[18];
    char PlayerFirstName[20];
    char PlayerLastName[20];
    uint32_t Type;  // LEAGUEHISTORY_TYPE
    uint16_t PrimaryTeamId;
    uint16_t SecondaryTeamId;
    uint32_t PlayerSignatureId;  // string_crc
    float PrimaryStat;
    float SecondaryStat;
    uint32_t Year : 12;
    uint32_t NextFree : 16;
    uint32_t : 4;
};

struct RETIREDJERSEYDATA {
    RETIREDJERSEYDATA* NextRetiredJerseyData;
    TEAMDATA* Team;
    uint32_t NextFree : 16;
    int32_t JerseyNumber : 16;
    uint32_t RetiredYear : 16;
    uint32_t NumTenures : 4;
    uint32_t Padding1 : 12;
    uint16_t Start1;
    uint16_t End1;
    uint16_t Start2;
    uint16_t End2;
    uint16_t Start3;
    uint16_t End3;
    uint16_t Start4;
    uint16_t End4;
    uint16_t Start5;
    uint16_t End5;
    uint16_t Start6;
    uint16_t End6;
    uint16_t Start7;
    uint16_t End7;
    uint16_t Start8;
    uint16_t End8;
    char UnlocalizedFirstName[20];
    char UnlocalizedLastName[20];
    char JerseyString[20];
};

struct SPECIALTEAMDATA {
    TEAMDATA* TeamData;
    PLAYERDATA* PlayerData1;
    PLAYERDATA* PlayerData2;
    PLAYERDATA* PlayerData3;
    PLAYERDATA* PlayerData4;
    PLAYERDATA* PlayerData5;
    PLAYERDATA* PlayerData6;
    PLAYERDATA* PlayerData7;
    PLAYERDATA* PlayerData8;
    PLAYERDATA* PlayerData9;
    PLAYERDATA* PlayerData10;
    PLAYERDATA* PlayerData11;
    PLAYERDATA* PlayerData12;
    PLAYERDATA* PlayerDataCaptain;
    SPECIALTEAMDATA* OtherSpecialTeamData;
};

struct TRADEEXCEPTIONDATA {
    TRADEEXCEPTIONDATA* NextTradeExceptionData;
    TEAMDATA* Team;
    char16_t UnlocalizedLastName[20];
    char16_t UnlocalizedFirstName[20];
    uint32_t PlayerId : 16;
    uint32_t NextFree : 16;
    uint32_t PendingRenounce : 1;  // flag
    int32_t Value : 31;
    uint32_t ExpirationDate;  // SCHEDULEDATE
};

struct DEADCAPDATA {
    DEADCAPDATA* NextDeadCapData;
    TEAMDATA* Team;
    uint32_t Wage0;
    uint32_t Wage1;
    uint32_t Wage2;
    uint32_t Wage3;
    uint32_t Wage4;
    uint32_t Wage5;
    uint32_t Wage6;
    uint32_t Wage7;
    uint32_t Wage8;
    uint16_t PlayerId;
    uint16_t NextFree;
    char16_t UnlocalizedLastName[20];
    char16_t UnlocalizedFirstName[20];
};

struct RECORDDATA {
    char FirstName[20];
    char LastName[20];
    float Value;
    uint32_t Day : 5;
    uint32_t Month : 4;
    uint32_t Year : 12;
    uint32_t Type : 3;     // RECORD_TYPE
    uint32_t Stat : 5;     // RECORD_STAT
    uint32_t IsEmpty : 1;  // flag
    uint32_t : 2;
    uint32_t PlayerSignatureId;  // string_crc
    uint16_t TeamId;
};

struct FREEAGENTDATA {
    PLAYERDATA* Player[1000];
    uint16_t NumberOfPlayers;
};

struct HISTORICALLSTARDATA {
    CITYDATA* City;
};

struct HISTORICDRAFTDATA {
    TEAMDATA* PickTeam;
    uint32_t DraftYear;
};

struct ONLINETEAMUPDATA {
    TEAMDATA* HomeTeam;
    TEAMDATA* AwayTeam;
};

struct SCHEDULEDATA {
    uint32_t Date;  // SCHEDULEDATE
    TEAMDATA* HomeTeam;
    TEAMDATA* AwayTeam;
    uint32_t IsPlayed : 1;         // flag
    uint32_t OvertimePlayed : 1;   // flag
    uint32_t IsPlayoffGame : 1;    // flag
    uint32_t IsPreseasonGame : 1;  // flag
    uint32_t : 28;
};

struct MATCHUPDATA {
    TEAMDATA* HomeTeam;
    TEAMDATA* AwayTeam;
    uint32_t CurrentSeasonWins : 3;
    uint32_t CurrentSeasonLosses : 3;
    uint32_t LastSeasonWins : 3;
    uint32_t LastSeasonLosses : 3;
    uint32_t HistoricalWins : 10;
    uint32_t HistoricalLosses : 10;
    int32_t Streak : 16;
    uint32_t RivalryScore : 8;
    uint32_t MinRivalryScore : 8;
};

struct SHOTCHARTDATA {
    uint16_t NextFree;
    uint16_t OffensiveStats[14][2];
    uint16_t DefensiveStats[14][2];
};

struct SHOTCHARTDATA_MINI {
    uint8_t Shots[14][2];  // indexed by SHOTCHARTDATA_SHOT_LOCATION, SHOTCHARTDATA_FIELD_TYPE
};

struct CUSTOMTATTOODATA {
    CUSTOMTATTOODATA* NextCustomTattooData;
    uint64_t InstanceId;
    uint32_t Xpos : 8;
    uint32_t Ypos : 8;
    uint32_t Xscale : 8;
    uint32_t Yscale : 8;
    uint32_t Rotation : 8;
    uint32_t NextFree : 16;
    uint32_t Location : 4;     // CUSTOMTATTOODATA_TATTOO_LOCATION
    uint32_t ColorOption : 4;  // CUSTOMTATTOODATA_TATTOO_COLOR_OPTION
    uint32_t Type : 11;        // PLAYER_APPEARANCE_TATTOOS
    uint32_t : 21;
};

struct CUSTOMUNIFORMGEOMETRYDATA {
    uint32_t PropertyName;            // string_crc
    uint32_t OptionName;              // string_crc
    uint32_t GeoName;                 // string_crc
    alignas(4) uint8_t BaseColor[4];  // u8<4>
    uint32_t Type : 2;                // CUSTOMUNIFORM_GEOTYPE
    uint32_t IsClothing : 1;          // flag
    uint32_t Padding : 29;
};

struct CUSTOMUNIFORMLAYERDATA {
    char SourceFile[256];
    char16_t Text[16];
    uint32_t FontName;             // string_crc
    alignas(4) uint8_t Color1[4];  // u8<4>
    alignas(4) uint8_t Color2[4];  // u8<4>
    alignas(4) uint8_t Color3[4];  // u8<4>
    uint32_t MaterialIndex : 8;
    uint32_t PatternIndex : 8;
    uint32_t OffsetU : 8;
    uint32_t OffsetV : 8;
    uint32_t ScaleU : 8;
    uint32_t ScaleV : 8;
    uint32_t Rotation : 8;
    uint32_t Type : 4;  // CUSTOMUNIFORMLAYERDATA_TYPE
    uint32_t Padding : 4;
};

struct CUSTOMUNIFORMNAMEDATA {
    alignas(4) uint8_t Color1[4];  // u8<4>
    alignas(4) uint8_t Color2[4];  // u8<4>
    alignas(4) uint8_t Color3[4];  // u8<4>
    uint32_t OffsetU : 8;
    uint32_t OffsetV : 8;
    uint32_t ScaleU : 8;
    uint32_t ScaleV : 8;
    uint32_t Radius : 8;
    uint32_t PlateType : 3;  // UNIFORMDATA_NAME_PLATE_STYLE
    uint32_t Padding : 21;
};

struct CUSTOMUNIFORMNUMBERDATA {
    alignas(4) uint8_t Color1[4];  // u8<4>
    alignas(4) uint8_t Color2[4];  // u8<4>
    alignas(4) uint8_t Color3[4];  // u8<4>
    uint32_t OffsetU : 8;
    uint32_t OffsetV : 8;
    uint32_t ScaleU : 8;
    uint32_t ScaleV : 8;
    uint32_t Enabled : 1;  // flag
    uint32_t Padding : 31;
};

struct CUSTOMUNIFORMOPTIONDATA {
    uint32_t PropertyName;               // string_crc
    uint32_t OptionName;                 // string_crc
    alignas(4) uint8_t OptionColor1[4];  // u8<4>
    alignas(4) uint8_t OptionColor2[4];  // u8<4>
    alignas(4) uint8_t OptionColor3[4];  // u8<4>
    uint32_t GeoIndex : 1;
    uint32_t Padding : 31;
};

struct CUSTOMUNIFORMDATA {
    uint16_t UniqueId;
    uint32_t Signature;
    char16_t NameString[32];
    uint32_t FontName;  // string_crc
    uint32_t NumberOfLayers : 6;
    uint32_t NumberOfOptions : 4;
    uint32_t InUse : 1;  // flag
    uint32_t Padding : 21;
    char BakedJerseyFilename[256];
    char BakedShortsFilename[256];
    CUSTOMUNIFORMGEOMETRYDATA CustomUniformGeometry[2];
    CUSTOMUNIFORMLAYERDATA CustomUniformLayer[10];
    CUSTOMUNIFORMOPTIONDATA CustomUniformOption[7];
    CUSTOMUNIFORMNAMEDATA CustomUniformName[2];
    CUSTOMUNIFORMNUMBERDATA CustomUniformNumber[3];
};

struct CUSTOMCLOTHINGLAYERDATA {
    uint32_t Type;  // CUSTOMCLOTHINGLAYERDATA_TYPE
    char SourceFile[256];
    char16_t Name[32];
    char16_t Text[32];
    uint32_t FontName;             // string_crc
    alignas(4) uint8_t Color1[4];  // u8<4>
    alignas(4) uint8_t Color2[4];  // u8<4>
    alignas(4) uint8_t Color3[4];  // u8<4>
    uint8_t PartMask;
    uint8_t OffsetU;
    uint8_t OffsetV;
    uint8_t ScaleU;
    uint8_t ScaleV;
    uint8_t Rotation;
};

struct CUSTOMCLOTHINGDATA {
    uint32_t NumberOfParts : 3;
    uint32_t NumberOfLayers : 6;
    uint32_t : 23;
    alignas(4) uint8_t PartBaseColor[4][4];  // u8<4>
    CUSTOMCLOTHINGLAYERDATA CustomClothingLayer[16];
    char BakedFilename[256];
    uint32_t ClothingType;  // CUSTOMCLOTHING_TYPE
};

struct CUSTOMSHOEREGIONDATA {
    uint32_t RegionIndex : 16;
    uint32_t MaterialIndex : 8;  // SOLMARK_ID::PRESET_MATERIAL
    uint32_t PatternIndex : 8;
    uint32_t Red : 8;
    uint32_t Green : 8;
    uint32_t Blue : 8;
    uint32_t ColorSource : 4;  // SOLMARK_ID::COLOR_SOURCE
    uint32_t : 4;
};

struct CUSTOMSHOEDATA {
    uint32_t Signature;
    uint32_t InstanceName;  // string_crc
    char16_t NameString[32];
    uint32_t StyleTemplate;
    uint32_t Geometry : 3;       // PLAYERDATA_SHOEGEOMETRY
    uint32_t Vendor : 6;         // PLAYERDATA_SHOEVENDOR
    uint32_t IsUserCreated : 1;  // flag
    uint32_t IsGameDay : 1;      // flag
    uint32_t PlayerCloset : 2;   // SOLMARK_ID::PLAYER_CLOSET
    int32_t PADColorModeIndex : 4;
    uint32_t AttributeToBoost : 1;
    int32_t AttributeBoostAmount : 8;
    uint32_t NumberOfRegions : 6;
    CUSTOMSHOEREGIONDATA CustomShoeRegion[32];
};

struct CUSTOMSHOEDATABASE {
    uint32_t NumberOfShoes;
    CUSTOMSHOEDATA CustomShoe[250];
};

struct SHOESTYLEDATA {
    uint16_t Id;
    uint16_t GroupId;
    uint32_t LocalizedName;  // string_crc
    char16_t UnlocalizedName[40];
    char SortName[6];
    uint32_t Description;        // string_crc
    uint32_t ShoeType;           // string_crc
    uint32_t StartDate;          // SCHEDULEDATE
    uint32_t EndDate;            // SCHEDULEDATE
    uint32_t IsEnabled : 1;      // flag
    uint32_t IsEditable : 1;     // flag
    uint32_t IsColorway : 1;     // flag
    uint32_t IsShoeCreator : 1;  // flag
    uint32_t IsVORENTHOnly : 1;  // flag
    uint32_t CommentaryMask : 25;
    uint32_t : 2;
};

struct SHOEOVERRIDEDATA {
    uint16_t PlayerID;
    uint16_t UniformId;
    uint32_t ShoeName;  // string_crc
};

struct UNIFORM_PACK {
    UNIFORMDATA Uniform;
    CUSTOMUNIFORMDATA CustomData;
};

struct CREATEDTEAMPACKAGE {
    TEAMDATA_INFO TeamdataInfo;
    STADIUMDATA Stadium;
    UNIFORM_PACK HomeUniform;
    UNIFORM_PACK AwayUniform;
    UNIFORM_PACK AltUniform;
    CUSTOMCLOTHINGDATA ClothingTop;
    CUSTOMCLOTHINGDATA ClothingBottom;
};

struct CREATEDTEAMPACKAGECREW {
    TEAMDATA_INFO TeamdataInfo;
    CUSTOMCLOTHINGDATA ClothingTop;
    CUSTOMCLOTHINGDATA ClothingBottom;
};

struct BALLDATA {
    uint32_t UniqueId;
    uint32_t ReferenceName;      // string_crc
    uint32_t TeamReferenceName;  // TEAMDATA_UNIQUE_SIGNATURE_ID
    uint32_t LocalizedName;      // string_crc
    uint32_t TrailName;          // string_crc
    char ResourceName[256];
    uint32_t KASHLINColor : 4;        // KASHLIN_ITEM_COLOR
    uint32_t KASHLINInclude : 1;      // flag
    uint32_t KASHLINAuctionable : 1;  // flag
    uint32_t : 26;
};

struct BALLTRAILDATA {
    uint32_t UniqueId;
    uint32_t TrailName;                 // string_crc
    uint32_t LocalizedName;             // string_crc
    uint32_t TrailType;                 // string_crc
    alignas(4) uint8_t TrailColor0[4];  // u8<4>
    float TrailColorStep0;
    alignas(4) uint8_t TrailColor1[4];  // u8<4>
    float TrailColorStep1;
    alignas(4) uint8_t TrailColor2[4];  // u8<4>
    float TrailColorStep2;
    alignas(4) uint8_t TrailColor3[4];  // u8<4>
    float TrailColorStep3;
    uint32_t TrailTextureName;  // string_crc
};

struct BALLDATA_TUNING {
    BALLDATA BallDatas[500];
    BALLTRAILDATA BallTrailDatas[500];
    uint32_t NumberOfBalls;
    uint32_t NumberOfBallTrails;
};

struct VIREDUREMANAGERDATA {
    uint16_t FirstFree;
};

struct COACHSTATMANAGERDATA {
    uint16_t FirstFree;
};

struct CUSTOMTATTOOMANAGERDATA {
    uint16_t FirstFree;
};

struct DEADCAPMANAGERDATA {
    uint16_t FirstFree;
};

struct HALLOFFAMEMANAGERDATA {
    uint16_t FirstFree;
};

struct LEAGUEHISTORYMANAGERDATA {
    uint16_t FirstFree;
};

struct PLAYERACCESSORYMANAGERDATA {
    uint16_t FirstFree;
};

struct PLAYERBOOSTMANAGERDATA {
    uint16_t FirstFree;
};

struct PLAYERSTATMANAGERDATA {
    uint16_t FirstFree;
};

struct RETIREDJERSEYMANAGERDATA {
    uint16_t FirstFree;
};

struct SHOTCHARTMANAGERDATA {
    uint16_t FirstFree;
};

struct SKINMANAGERDATA {
    uint16_t FirstFree;
};

struct TEAMSTATMANAGERDATA {
    uint16_t FirstFree;
};

struct TRADEEXCEPTIONMANAGERDATA {
    uint16_t FirstFree;
};
