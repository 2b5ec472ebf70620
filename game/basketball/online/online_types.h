#pragma once
// The online arbitration, store, hub, card-mode and drill types, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

#include "game/ai/coaching/coaching_types.h"
#include "game/basketball/gamemodes/franchise/franchise_types.h"
#include "game/basketball/roster/roster_index_records.h"
#include "game/basketball/roster/team_records.h"

struct ARBITRATION_COMPONENT_TEAMMATE_RATING {
    int32_t TeammateRating;
    int32_t GoodShotDefense;
    int32_t MultiDefenseStops;
    int32_t SmartDoubleTeam;
    int32_t StoppedFastbreak;
    int32_t StoppedAlleyPass;
};

struct ARBITRATION_BADGE_PROGRESS {
    int32_t ProgressDelta;
    uint32_t ProgressTotal;
    int32_t UpgradePointsDelta;
    uint32_t UpgradePointsTotal;
};

struct ARBITRATION_GRIND_POINTS_SOURCE {
    uint32_t PointsDeltaWithoutMultipliers;
    float Multipliers[18];  // indexed by CAREERMODE_TRACKING::GRIND_POINTS_MULTIPLIER_TYPE
    uint32_t PointsDelta;
};

struct ARBITRATION_KASHLIN_ACCOLADE {
    uint32_t AccoladeType;  // string_crc
    uint64_t PlayerId;
};

struct ARBITRATION_KASHLIN_INSTANCE_ID_MAPPING {
    uint32_t RosterId;
    uint64_t InstanceId;
};

struct ARBITRATION_TRACKING_EVENT_DATA {
    uint16_t EventCount;
    int32_t EventPoints;
};

struct POST_GAME_SKILL_POINTS_XQ_EARN_DATA {
    int32_t PlayerStat[9];  // indexed by GAMEOBJECTIVE_STAT
    int32_t SkillPointsForTeammateGrade;
    uint32_t IsPlayerOfTheGame;  // bool32
    float PlayerSecondsPlayed;
    uint32_t IsStoryOver;  // bool32
    uint32_t Difficulty;   // GLOBALDATA_DIFFICULTY
};

struct ONLINE_STORE_ITEM_BOOST {
    uint32_t Attribute : 5;  // CAREERMODE_ATTRIBUTE_TYPE
    uint32_t : 27;
    uint8_t Value : 4;
    uint8_t : 4;
};

struct ONLINE_STORE_ITEM_INFO {
    int64_t Parm1;
    int64_t Parm2;
    char* ContentGUIDs[7];
    uint32_t NameCrc;              // string_crc
    uint32_t SubNameCrc;           // string_crc
    uint32_t CrcId;                // string_crc
    uint32_t ClientName;           // string_crc
    uint32_t PairedEquipItems[5];  // string_crc
    uint32_t ColorGroupType;       // string_crc
    char16_t CustomShoeName[64];
    uint32_t ColorGroup;            // string_crc
    uint8_t BodyPartSlots[4];       // PLAYERACCESSORYDATA_SLOT
    uint8_t BodyPartClearSlots[4];  // PLAYERACCESSORYDATA_SLOT
    uint32_t ClosetCategoryClearSlots;
    uint32_t ClosetCategoryRequiredSlots;
    uint32_t StoreSortingIndex;
    uint32_t NameSortingIndex;
    char* ThumbnailGUID;
    ONLINE_STORE_ITEM_BOOST AttributeBoosts[4];
    uint32_t RepBoostBrand;  // string_crc
    uint32_t QuestTag;       // string_crc
    uint32_t InfoTag;        // string_crc
    void* CouponPtr;         // ONLINESTORE::GET_COUPON_DATA
    uint32_t OriginPrice : 26;
    uint32_t DisplayFlag : 4;  // ONLINE_STORE_DISPLAY_FLAG
    uint32_t Type : 2;         // ONLINE_STORE_ITEM_TYPE
    uint32_t Price : 26;
    uint32_t CountRemaining : 3;  // ONLINE_STORE_ITEM_REMAINING_COUNT
    uint32_t NumContentGUIDs : 3;
    uint32_t PriceOverride : 16;
    uint32_t StoreCategory : 8;   // ONLINE_STORE_STORE_CAT
    uint32_t ClosetCategory : 8;  // ONLINE_STORE_CLOSET_CATEGORY
    uint32_t TeamId : 11;
    uint32_t EndorsementTier : 4;
    uint32_t Brand : 5;  // PLAYERACCESSORYDATA_BRAND
    uint32_t FreeAfterContractTier : 5;
    uint32_t RequiredRepLevel : 6;  // PARK_REP_LEVEL
    uint32_t IsNew : 1;             // flag
    uint32_t LookCategory : 5;
    uint32_t ItemCategory : 6;     // ONLINE_STORE_ITEM_CATEGORY
    uint32_t ItemSubCategory : 5;  // ONLINE_STORE_ITEM_SUBCATEGORY
    uint32_t OwnedCount : 7;
    uint32_t GroupItemOwnedCount : 7;
    uint32_t HasBoostAbility : 1;     // flag
    uint32_t HasAnimatedTexture : 1;  // flag
    uint32_t SeasonLevelUnlock : 4;
    uint32_t : 28;
    int32_t ItemId;
};

struct PLAYER_SERVER_DESTINATION {
    alignas(16) float location[4];         // float<4>
    int32_t facing;                        // angle
    alignas(16) float gotNextLocation[4];  // float<4>
    int32_t gotNextFacing;                 // angle
};

struct KASHLIN_NEW_CARD {
    uint32_t CardId;
    uint32_t CardType;  // KASHLIN_ITEM_TYPE
};

struct KASHLIN_NEW_CARD_MANAGER_INTERNAL {
    KASHLIN_NEW_CARD NewCards[2000];
    uint32_t FirstFree;
};

struct KASHLIN_PLAYER_STAT_MANAGER_INTERNAL {
    KASHLIN_PLAYER_STAT PlayerStat[5000];
    uint32_t FirstFree;
    bool NeedInit;
};

struct KASHLIN_TEAMCREATE_DATA {
    CUSTOMUNIFORMDATA CustomHomeUniform;
    CUSTOMUNIFORMDATA CustomAwayUniform;
    CUSTOMUNIFORMDATA CustomAltUniform;
    UNIFORMDATA HomeUniform;
    UNIFORMDATA AwayUniform;
    UNIFORMDATA AltUniform;
    STADIUMDATA Stadium;
    TEAMDATA LogoData;
    bool HasCreatedUniforms;
    bool HasUsedCoachCard;
};

struct KASHLIN_USER_DATA {
    bool CollectionComplete_AwardOverlay_Shown[1250];
    bool CollectionComplete_CollectionOverlay_Shown[1250];
    bool TutorialOverlayShown[44];  // indexed by HELP_SCREEN_TYPE
    int32_t PrevNumAuctionOutcomes;
    uint8_t UnopenedPackContents[51200];
    uint8_t UnopenedPackInfo[25600];
    uint8_t UnopenedBoxInfo[5120];
    uint8_t SinglePlayerNavInfo[2048];
    uint8_t MultiPlayerNavInfo[2048];
    uint8_t MarketNavInfo[2048];
    uint8_t CollectionNavInfo[2048];
    uint8_t MiscNavInfo[2048];
    GAMEPLAN Gameplan;
    uint64_t AgendaTrackingList[9];
    uint32_t SeasonLevel;
    uint32_t HasPendingPacks;  // bool32
    int32_t CurrentPendingPackIndex;
    int32_t PlayerLockIndex_DefaultLineup;
    int32_t PlayerLockIndex_RoyaleLineup;
    int32_t PlayerLockIndex_DraftLineup;
    int32_t PlayerLockIndex_ClutchTimeOnlineLineup;
    int32_t PlayerLockIndex_ClutchTimeOfflineLineup;
    uint64_t PostReleaseU64_1;
    uint64_t PostReleaseU64_2;
    int32_t PostReleaseInt_1;
    int32_t PostReleaseInt_2;
    uint32_t PostReleaseCrc_1;   // string_crc
    uint32_t PostReleaseCrc_2;   // string_crc
    uint32_t PostReleaseBool_1;  // bool32
    uint32_t PostReleaseBool_2;  // bool32
};

namespace ZT_WORLD::HORDEMODE_WAVES {
struct TUNING {
    struct WAVE {
        uint32_t ID : 8;
        uint32_t UniqueId : 8;
        uint32_t : 16;
        uint8_t DrivingLayupAbility;
        uint8_t PostFadeawayAbility;
        uint8_t PostHookAbility;
        uint8_t PostControlAbility;
        uint8_t DrawFoulAbility;
        uint8_t ShotCloseAbility;
        uint8_t ShotMidrangeAbility;
        uint8_t ShotThreeAbility;
        uint8_t ShotFreeThrowAbility;
        uint8_t BallControlAbility;
        uint8_t PassIQAbility;
        uint8_t PassAccuracyAbility;
        uint8_t ReboundOffenseAbility;
        uint8_t ReboundDefenseAbility;
        uint8_t InteriorDefenseAbility;
        uint8_t PerimeterDefenseAbility;
        uint8_t LateralQuicknessAbility;
        uint8_t PassPerceptionAbility;
        uint8_t BlockAbility;
        uint8_t StealAbility;
        uint8_t DefensiveConsistencyAbility;
        uint8_t HelpDefenseIQAbility;
        uint8_t StandingDunkAbility;
        uint8_t DrivingDunkAbility;
        uint8_t SpeedAbility;
        uint8_t SpeedWithBallAbility;
        uint8_t QuicknessAbility;
        uint8_t VerticalAbility;
        uint8_t StrengthAbility;
        uint8_t StaminaAbility;
        uint8_t HustleAbility;
        uint8_t ShotIQAbility;
        uint8_t OffensiveConsistencyAbility;
        uint8_t Intangibles;
        uint8_t Potential;
        uint8_t DurabilityHeadAbility;
        uint8_t DurabilityNeckAbility;
        uint8_t DurabilityBackAbility;
        uint8_t DurabilityShoulderLeftAbility;
        uint8_t DurabilityShoulderRightAbility;
        uint8_t DurabilityElbowLeftAbility;
        uint8_t DurabilityElbowRightAbility;
        uint8_t DurabilityHipLeftAbility;
        uint8_t DurabilityHipRightAbility;
        uint8_t DurabilityKneeLeftAbility;
        uint8_t DurabilityKneeRightAbility;
        uint8_t DurabilityAnkleLeftAbility;
        uint8_t DurabilityAnkleRightAbility;
        uint8_t DurabilityFootLeftAbility;
        uint8_t DurabilityFootRightAbility;
        uint8_t DurabilityOtherAbility;
        uint8_t EmotionAbility;
        uint8_t PassVisionAbility;
        uint8_t PickAndRollDefenseIQAbility;
        uint8_t HandsAbility;
        uint8_t ShotContestAbility;
        uint8_t ReactionTimeAbility;
        uint8_t ShotTendency;
        uint8_t DrivingLayupTendency;
        uint8_t StandingDunkTendency;
        uint8_t DrivingDunkTendency;
        uint8_t FlashyDunkTendency;
        uint8_t AlleyOopTendency;
        uint8_t PutbackTendency;
        uint8_t CrashTendency;
        uint8_t SpinLayupTendency;
        uint8_t HopstepLayupTendency;
        uint8_t EurostepLayupTendency;
        uint8_t FloaterTendency;
        uint8_t StepThroughShotTendency;
        uint8_t ShotAreaUnderTendency;
        uint8_t ShotCloseTendency;
        uint8_t ShotAreaCloseLeftTendency;
        uint8_t ShotAreaCloseCenterTendency;
        uint8_t ShotAreaCloseRightTendency;
        uint8_t ShotMidrangeTendency;
        uint8_t SpotupShotMidrangeTendency;
        uint8_t OffscreenShotMidrangeTendency;
        uint8_t ShotAreaMediumLeftTendency;
        uint8_t ShotAreaMediumLeftCenterTendency;
        uint8_t ShotAreaMediumCenterTendency;
        uint8_t ShotAreaMediumRightCenterTendency;
        uint8_t ShotAreaMediumRightTendency;
        uint8_t ShotThreeTendency;
        uint8_t SpotupShotThreeTendency;
        uint8_t OffscreenShotThreeTendency;
        uint8_t ShotAreaThreeLeftTendency;
        uint8_t ShotAreaThreeLeftCenterTendency;
        uint8_t ShotAreaThreeCenterTendency;
        uint8_t ShotAreaThreeRightCenterTendency;
        uint8_t ShotAreaThreeRightTendency;
        uint8_t ContestedJumperThreeTendency;
        uint8_t ContestedJumperMidrangeTendency;
        uint8_t StepbackJumperThreeTendency;
        uint8_t StepbackJumperMidrangeTendency;
        uint8_t SpinJumperTendency;
        uint8_t TransitionPullupThreeTendency;
        uint8_t DrivePullupThreeTendency;
        uint8_t DrivePullupMidrangeTendency;
        uint8_t UseGlassTendency;
        uint8_t DriveTendency;
        uint8_t SpotupDriveTendency;
        uint8_t OffscreenDriveTendency;
        uint8_t DriveRightTendency;
        uint8_t TripleThreatPumpFakeTendency;
        uint8_t TripleThreatJabStepTendency;
        uint8_t TripleThreatNothingTendency;
        uint8_t TripleThreatShootTendency;
        uint8_t SetupSizeupTendency;
        uint8_t SetupHesitationTendency;
        uint8_t SetupNothingTendency;
        uint8_t DribbleCrossoverTendency;
        uint8_t DribbleSpinTendency;
        uint8_t DribbleStepBackTendency;
        uint8_t DribbleHalfSpinTendency;
        uint8_t DribbleDoubleCrossTendency;
        uint8_t DribbleBehindBackTendency;
        uint8_t DribbleHesitationTendency;
        uint8_t DribbleInAndOutTendency;
        uint8_t DribbleNothingTendency;
        uint8_t FinishAttackTendency;
        uint8_t FindOpenManTendency;
        uint8_t TouchTendency;
        uint8_t PostUpTendency;
        uint8_t RollVsFadeTendency;
        uint8_t TransitionSpotupTendency;
        uint8_t IsoVsEliteTendency;
        uint8_t IsoVsGoodTendency;
        uint8_t IsoVsAverageTendency;
        uint8_t IsoVsPoorTendency;
        uint8_t PlayDisciplineTendency;
        uint8_t PostShimmyShotTendency;
        uint8_t PostFaceUpTendency;
        uint8_t PostBackDownTendency;
        uint8_t PostAggressiveBackDownTendency;
        uint8_t PostShootTendency;
        uint8_t PostHookLeftTendency;
        uint8_t PostHookRightTendency;
        uint8_t PostFadeLeftTendency;
        uint8_t PostFadeRightTendency;
        uint8_t PostUpAndUnderTendency;
        uint8_t PostHopShotTendency;
        uint8_t PostStepbackShotTendency;
        uint8_t PostDriveTendency;
        uint8_t PostSpinTendency;
        uint8_t PostDropStepOutsideTendency;
        uint8_t PostDropStepInsideTendency;
        uint8_t FlashyPassTendency;
        uint8_t AlleyOopPassTendency;
        uint8_t InterceptionTendency;
        uint8_t TakeChargeTendency;
        uint8_t OnBallStealTendency;
        uint8_t ContestShotTendency;
        uint8_t BlockShotTendency;
        uint8_t FoulTendency;
        uint8_t HardFoulTendency;
        uint8_t NONEBadge;
        uint8_t AlphaDogBadge;
        uint8_t EnforcerBadge;
        uint8_t LowFriendlinessBadge;
        uint8_t HighFriendlinessBadge;
        uint8_t SmallEgoBadge;
        uint8_t BigEgoBadge;
        uint8_t NegativelyMotivatedBadge;
        uint8_t PositivelyMotivatedBadge;
        uint8_t ExpressiveBadge;
        uint8_t UnpredictableBadge;
        uint8_t LaidBackBadge;
        uint8_t OnCourtCoachBadge;
        uint8_t BigMarketPlayerBadge;
        uint8_t FairWeatherPlayerBadge;
        uint8_t TaxAvoiderPlayerBadge;
        uint8_t WorkEthicBadge;
        uint8_t TrailblazerBadge;
        uint8_t UltimateTrailblazerBadge;
        uint8_t MotivatorBadge;
        uint8_t UltimateMotivatorBadge;
        uint8_t CareerGymEliminatorBadge;
        uint8_t AcrobatBadge;
        uint8_t AerialWizardBadge;
        uint8_t BackdownPunisherBadge;
        uint8_t BullyBadge;
        uint8_t DreamShakeBadge;
        uint8_t PostDropStepperBadge;
        uint8_t FastTwitchBadge;
        uint8_t FearlessFinisherBadge;
        uint8_t GiantSlayerBadge;
        uint8_t LimitlessTakeoffBadge;
        uint8_t MasherBadge;
        uint8_t PostSpinTechnicianBadge;
        uint8_t PosterizerBadge;
        uint8_t ProTouchBadge;
        uint8_t RiseUpBadge;
        uint8_t SlitheryBadge;
        uint8_t Agent3Badge;
        uint8_t AmpedBadge;
        uint8_t BlindersBadge;
        uint8_t CatchAndShootBadge;
        uint8_t ClaymoreBadge;
        uint8_t ClutchShooterBadge;
        uint8_t ComebackKidBadge;
        uint8_t CornerSpecialistBadge;
        uint8_t DeadeyeBadge;
        uint8_t GreenMachineBadge;
        uint8_t HandDownManDownBadge;
        uint8_t LimitlessRangeBadge;
        uint8_t MiddyMagicianBadge;
        uint8_t SlipperyOffballBadge;
        uint8_t SpaceCreatorBadge;
        uint8_t VolumeShooterBadge;
        uint8_t AnkleBreakerBadge;
        uint8_t BailOutBadge;
        uint8_t BreakStarterBadge;
        uint8_t ClampBreakerBadge;
        uint8_t KillerCombosBadge;
        uint8_t DimerBadge;
        uint8_t FloorGeneralBadge;
        uint8_t HandlesForDaysBadge;
        uint8_t HyperdriveBadge;
        uint8_t MismatchExpertBadge;
        uint8_t NeedleThreaderBadge;
        uint8_t PostPlaymakerBadge;
        uint8_t QuickFirstStepBadge;
        uint8_t SpecialDeliveryBadge;
        uint8_t UnpluckableBadge;
        uint8_t ViceGripBadge;
        uint8_t AnchorBadge;
        uint8_t AnkleBracesBadge;
        uint8_t ChallengerBadge;
        uint8_t ChasedownArtistBadge;
        uint8_t ClampsBadge;
        uint8_t GloveBadge;
        uint8_t InterceptorBadge;
        uint8_t MenaceBadge;
        uint8_t OffBallPestBadge;
        uint8_t PickDodgerBadge;
        uint8_t PostLockdownBadge;
        uint8_t PogostickBadge;
        uint8_t WorkHorseBadge;
        uint8_t BoxoutBeastBadge;
        uint8_t ReboundChaserBadge;
        uint8_t BrickWallBadge;
    };
    ZT_WORLD::HORDEMODE_WAVES::TUNING::WAVE Wave[100];
    uint32_t NumberOfWaves : 8;
    uint32_t NumberOfStrikes : 8;
    uint32_t StartingWave : 8;
    uint32_t EndingWave : 8;
    uint32_t WaveDelta : 8;
    uint32_t ClobberInitialValues : 1;  // flag
    uint32_t : 23;
    uint32_t HumanTeam_PlayerUniqueId_1;
    uint32_t HumanTeam_PlayerUniqueId_2;
    uint32_t HumanTeam_PlayerUniqueId_3;
    uint32_t AITeam_PlayerUniqueId_1;
    uint32_t AITeam_PlayerUniqueId_2;
    uint32_t AITeam_PlayerUniqueId_3;
};
}  // namespace ZT_WORLD::HORDEMODE_WAVES

namespace ZT_WORLD {
struct TUNING {
    uint8_t RivetCityBoost;
    uint8_t SunsetBeachBoost;
    uint8_t OldTownBoost;
};
}  // namespace ZT_WORLD

struct ZTWORLD_EQUIPMENT_PARTS_DATA {
    uint32_t ItemPartModelCrc[10];     // string_crc
    uint32_t ItemPartMaterialCrc[10];  // string_crc
    uint32_t ItemPartStyleCrc[10][4];  // string_crc
};

struct ZTWORLD_EQUIPMENT_DATA {
    uint32_t CrcId[10];                          // string_crc; indexed by EQUIPMENT_SLOT_TYPE
    uint32_t ItemType[10];                       // string_crc; indexed by EQUIPMENT_SLOT_TYPE
    uint32_t TextureId[10];                      // string_crc; indexed by EQUIPMENT_SLOT_TYPE
    uint8_t BikeSprocketsType[10];               // indexed by EQUIPMENT_SLOT_TYPE
    ZTWORLD_EQUIPMENT_PARTS_DATA PartsInfo[10];  // indexed by EQUIPMENT_SLOT_TYPE
};

struct HOLVET_PROP {
    void* World;                          // AI_WORLD
    uint32_t Item;                        // HOLVET_ITEM
    alignas(8) uint8_t Context[224];      // XQRESOURCECONTEXT
    alignas(16) float Location[4];        // float<4>
    alignas(16) uint8_t Orientation[16];  // XQQUATERNION
    uint32_t IsLoaded;                    // bool32
    void* Actor;                          // AI_QLX_ACTOR
    int32_t PropIndex;
    uint32_t SeatType;   // HOLVET_SEAT_TYPE
    uint32_t IsVisible;  // bool32
};

struct PRIZE_WHEEL_PROP_DATA {
    alignas(16) float WheelLocation[4];  // float<4>
    float WheelFacingFloat;
    float RotationOffsetToApply;
    uint32_t PropName;  // string_crc
    int32_t PrizeWheelIndex;
    uint32_t SpeedType;  // PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_SPEED_TYPE
    float AdjustedRate;
};
