#pragma once
// The roster player records, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

struct APPEARANCEDATA;
struct HEADDATA;
struct PLAYERACCESSORYDATA;
struct PLAYERBOOSTDATA;
struct SKINDATA;
struct VIREDUREDATA;

struct PLAYERDATA {
    char16_t UnlocalizedLastName[20];
    char16_t UnlocalizedFirstName[20];
    uint32_t LocalizedLastName;  // string_crc
    uint32_t UniqueSignatureId;  // string_crc
    float Weight;
    void* CurrentTeam_Internal;  // TEAMDATA
    uint32_t ClanId : 30;
    uint32_t FirstNameVetted : 1;  // flag
    uint32_t LastNameVetted : 1;   // flag
    uint32_t GraphicId : 16;
    uint32_t BirthYear : 12;
    uint32_t BirthMonth : 4;
    uint32_t BirthDay : 5;
    uint32_t Type : 3;             // PLAYERDATA_TYPE
    uint32_t IsActive : 1;         // flag
    uint32_t IsHidden : 1;         // flag
    uint32_t IsGenerated : 1;      // flag
    uint32_t IsDraftProspect : 1;  // flag
    uint32_t WasDrafted : 1;       // flag
    uint32_t JerseyNumber : 7;
    uint32_t PeakAge : 6;
    uint32_t PeakEnd : 6;
    uint32_t IsDLeagueSendDown : 1;  // flag
    uint32_t SeasonHighDefensiveRebounds : 6;
    uint32_t HairLength : 8;
    uint32_t PreInjuryAccessoryAwayColor2 : 4;  // PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS
    uint32_t FaceMaskType : 2;                  // PLAYERDATA_FACEMASK
    uint32_t GLeagueTeam : 5;                   // GLEAGUE_TEAM_ID
    uint32_t GogglesItemsColor : 3;             // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t FillerBits : 3;
    void* ContractTeam_Internal;  // TEAMDATA
    HEADDATA* Head;
    APPEARANCEDATA* Appearance;
    SKINDATA* SkinData;
    PLAYERACCESSORYDATA* PlayerAccessoryData;
    PLAYERBOOSTDATA* PlayerBoostData;
    VIREDUREDATA* ViredureData;
    uint16_t CollegeCollegeId;
    uint16_t DraftedTeamId;
    uint16_t PreviousTeamId;
    uint16_t HometownTeamId;
    uint16_t PortraitTeamId;
    uint16_t MuralTeamId;
    uint16_t ActionShotTeamId;
    uint32_t SignatureId;       // string_crc
    uint32_t AudioSignatureId;  // string_crc
    uint16_t ActionShotId;
    uint16_t PhotoId;
    uint16_t UniqueId;
    uint16_t KASHLINDuplicateId;
    uint32_t InjuryType1 : 8;        // PLAYERDATA_INJURY
    uint32_t Position : 3;           // PLAYERDATA_POSITION
    uint32_t SecondaryPosition : 3;  // PLAYERDATA_POSITION
    uint32_t TertiaryPosition : 3;   // PLAYERDATA_POSITION
    uint32_t IsGameDataHack : 1;     // flag
    uint32_t PlayingTime : 7;
    uint32_t BestHand : 1;      // PLAYERDATA_BESTHAND
    uint32_t BestDunkHand : 2;  // PLAYERDATA_BESTDUNKHAND
    uint32_t DaysSinceLastAggravation : 4;
    int16_t SeasonStats[25];
    uint16_t SigningCooldownLeft : 7;
    uint16_t InjuryHealedPercentage1 : 7;
    uint16_t PNOTier : 2;
    uint32_t IsoSpin : 5;                // SIG_ISO_SPIN
    uint32_t UsesMouthpiece : 1;         // flag
    uint32_t DisableBigHead : 1;         // flag
    uint32_t Team : 2;                   // PLAYERDATA_TEAM
    uint32_t TemporaryFlag : 1;          // flag
    uint32_t NotInterested : 1;          // flag
    uint32_t SockItemsHome : 4;          // PLAYER_APPEARANCE_SOCKITEMS
    uint32_t SockItemsAway : 4;          // PLAYER_APPEARANCE_SOCKITEMS
    uint32_t SockItemsHomeColor : 3;     // PLAYER_APPEARANCE_SOCKCOLOR
    uint32_t SockItemsAwayColor : 3;     // PLAYER_APPEARANCE_SOCKCOLOR
    uint32_t LeftKneeItemFrequency : 3;  // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t IsCelebrity : 1;            // flag
    uint32_t FaceOfTheFranchise : 1;     // flag
    uint32_t HasFakeAttributes : 1;      // flag
    uint32_t : 1;
    uint32_t HotZoneThreeCenter : 2;        // HOT_ZONE_HEAT
    uint32_t IsDraftedInTeamExpansion : 1;  // flag
    uint32_t : 29;
    float Morale_Private;
    float MVPAwardShares;
    float HallOfFameRating;
    float CrowdExcitementMultiplier;
    uint32_t ShoeHomeStyle : 13;
    uint32_t ShoeAwayStyle : 13;
    uint32_t ShoeLockedVendor : 6;              // PLAYERDATA_SHOEVENDOR
    uint32_t ShoeHomeColorway;                  // string_crc
    uint32_t ShoeAwayColorway;                  // string_crc
    alignas(4) uint8_t HeadbandCustomColor[4];  // u8<4>
    uint32_t GogglesType : 4;                   // PLAYERDATA_GOGGLES
    uint32_t ShortsItemsHomeColor : 3;          // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t ShortsItemsAwayColor : 3;          // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftArmItems : 5;                  // PLAYER_APPEARANCE_ARMITEMS
    uint32_t LeftArmItemsHomeColor : 3;         // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftArmItemsAwayColor : 3;         // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightArmItems : 5;                 // PLAYER_APPEARANCE_ARMITEMS
    uint32_t RightArmItemsHomeColor : 3;        // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightArmItemsAwayColor : 3;        // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftElbowItems : 4;                // PLAYER_APPEARANCE_ELBOWITEMS
    uint32_t LeftElbowItemsHomeColor : 3;       // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftElbowItemsAwayColor : 3;       // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightElbowItems : 4;               // PLAYER_APPEARANCE_ELBOWITEMS
    uint32_t RightElbowItemsHomeColor : 3;      // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightElbowItemsAwayColor : 3;      // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftWristItems : 4;                // PLAYER_APPEARANCE_WRISTITEMS
    uint32_t LeftWristItemsHomeColor : 4;       // PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS
    uint32_t LeftWristItemsAwayColor : 4;       // PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS
    uint32_t RightWristItemsHomeColor : 4;      // PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS
    uint32_t RightWristItemsAwayColor : 4;      // PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS
    uint32_t LeftArmtapeItem : 3;               // PLAYER_APPEARANCE_ARMTAPE
    uint32_t LeftArmtapeItemHomeColor : 3;      // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftArmtapeItemAwayColor : 3;      // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightArmtapeItem : 3;              // PLAYER_APPEARANCE_ARMTAPE
    uint32_t RightArmtapeItemHomeColor : 3;     // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightArmtapeItemAwayColor : 3;     // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t TwoWayQLXDaysLeft : 6;
    uint32_t LeftFingerItemsHomeColor : 3;   // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftFingerItemsAwayColor : 3;   // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightFingerItemsHomeColor : 3;  // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightFingerItemsAwayColor : 3;  // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftLegItems : 4;               // PLAYER_APPEARANCE_LEGITEMS
    uint32_t LeftLegItemsHomeColor : 3;      // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftLegItemsAwayColor : 3;      // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightLegItems : 4;              // PLAYER_APPEARANCE_LEGITEMS
    uint32_t RightLegItemsHomeColor : 3;     // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightLegItemsAwayColor : 3;     // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftKneeItemsHomeColor : 3;     // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftKneeItemsAwayColor : 3;     // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightKneeItemsHomeColor : 3;    // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightKneeItemsAwayColor : 3;    // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftAnkleItems : 3;             // PLAYER_APPEARANCE_ANKLEITEMS
    uint32_t LeftAnkleItemsHomeColor : 3;    // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t LeftAnkleItemsAwayColor : 3;    // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightAnkleItems : 3;            // PLAYER_APPEARANCE_ANKLEITEMS
    uint32_t RightAnkleItemsHomeColor : 3;   // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t RightAnkleItemsAwayColor : 3;   // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t ShortsItems : 2;                // PLAYER_APPEARANCE_SHORTSITEMS
    uint32_t PlayType1 : 4;                  // PLAYERDATA_PLAYTYPE
    uint32_t PlayType2 : 4;                  // PLAYERDATA_PLAYTYPE
    uint32_t PlayType3 : 4;                  // PLAYERDATA_PLAYTYPE
    uint32_t PlayType4 : 4;                  // PLAYERDATA_PLAYTYPE
    uint32_t HasQualifyingOffer : 1;         // flag
    uint32_t OffSeasonFreeAgent : 1;         // flag
    uint32_t IsPlayInitiator : 1;            // flag
    uint32_t AllStar3Pter : 1;               // flag
    uint32_t AllStarDunker : 1;              // flag
    uint32_t IsFourOut : 1;                  // flag
    uint32_t TenDayContractDaysLeft : 4;
    uint32_t PlayerType : 5;                 // PLAYERDATA_PLAYERTYPE
    uint32_t IsEligibleForFantasyDraft : 1;  // flag
    float CachedOverall_NeverCall;
    float CachedOffenseRating_NeverCall;
    float CachedDefenseRating_NeverCall;
    uint32_t ProgressiveFatigue : 7;
    uint32_t FlipFirstLastNames : 1;  // flag
    uint32_t YearDrafted_Internal : 8;
    uint32_t PositionEdited : 1;  // flag
    uint32_t CareerHighTotalPoints : 8;
    uint32_t CareerHighFieldGoalsMade : 7;
    uint32_t CareerHighFieldGoalsAttempted : 7;
    uint32_t CareerHighSteals : 5;
    uint32_t CareerHighBlocks : 5;
    uint32_t PreInjuryAccessory1 : 5;
    uint32_t PreInjuryAccessory2 : 5;
    uint32_t : 5;
    uint32_t CareerHighThreePointShotsAttempted : 6;
    uint32_t CareerHighFreeThrowsAttempted : 6;
    uint32_t CareerHighFreeThrowsMade : 6;
    uint32_t CareerHighThreePointShotsMade : 6;
    uint32_t SeasonHighThreePointShotsAttempted : 6;
    uint32_t : 2;
    uint32_t SeasonHighThreePointShotsMade : 6;
    uint32_t SpecialCaseName : 2;  // PLAYERDATA_SPECIALCASE_NAME
    uint32_t SeasonHighTotalPoints : 8;
    uint32_t SeasonHighFieldGoalsMade : 7;
    uint32_t SeasonHighFieldGoalsAttempted : 7;
    uint32_t : 2;
    uint32_t SeasonHighBlocks : 5;
    uint32_t SeasonHighSteals : 5;
    uint32_t ShotRelease : 10;          // SIG_SHOT_RELEASE
    uint32_t ShotRelease2 : 10;         // SIG_SHOT_RELEASE
    uint32_t HasDoneDunkContest : 1;    // flag
    uint32_t IsGenerationalPlayer : 1;  // flag
    uint32_t ShotJumper : 10;           // SIG_SHOT_JUMPER
    uint32_t SeasonHighFreeThrowsAttempted : 6;
    uint32_t SeasonHighFreeThrowsMade : 6;
    uint32_t SeasonHighAssists : 6;
    uint32_t HadCareerEndedByInjury : 1;  // flag
    uint32_t : 3;
    uint32_t ShotContested : 5;               // SIG_SHOT_CONTESTED
    uint32_t HotZoneThreeRight : 2;           // HOT_ZONE_HEAT
    uint32_t HotZoneCloseLeft : 2;            // HOT_ZONE_HEAT
    uint32_t HotZoneCloseRight : 2;           // HOT_ZONE_HEAT
    uint32_t DeadCapTemporaryPlayerType : 2;  // PLAYERDATA_DEADCAP_TEMP_PLAYER_TYPE
    uint32_t IsoStepback : 5;                 // SIG_ISO_STEPBACK
    uint32_t PostHook : 6;                    // SIG_POST_HOOK
    uint32_t CreatedNickname : 7;             // PLAYERDATA_CREATED_NICKNAME
    uint32_t : 1;
    uint32_t KASHLINColor : 4;             // KASHLIN_ITEM_COLOR
    uint32_t HotZoneThreeLeft : 2;         // HOT_ZONE_HEAT
    uint32_t PostOneStepPullup : 4;        // SIG_POST_1STEP_PULLUP
    uint32_t FaceType : 2;                 // PLAYERDATA_FACETYPE
    uint32_t ImportantInjuryRecovery : 1;  // flag
    uint32_t PostSpinShot : 1;             // SIG_POST_SPIN_SHOT
    uint32_t : 18;
    uint32_t KASHLINTheme;              // string_crc
    uint32_t KASHLINStadiumRevealAnim;  // string_crc
    uint32_t RightKneeItems : 4;        // PLAYER_APPEARANCE_KNEEITEMS
    uint32_t ShirtsItemsHomeColor : 3;  // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t OriginalInjuryType1 : 8;   // PLAYERDATA_INJURY
    uint32_t PostFade : 6;              // SIG_POST_FADE
    uint32_t ShotSpin : 5;              // SIG_SHOT_SPIN
    uint32_t HasUsedTradeReasonThisSeasonInternal : 6;
    uint32_t Wage : 31;
    uint32_t TwoWayWasCalledUpToday : 1;  // flag
    uint32_t Wage2 : 31;
    uint32_t IsHistoric : 1;  // flag
    uint32_t Wage3 : 31;
    uint32_t IsDLeague : 1;  // flag
    uint32_t Wage4 : 31;
    uint32_t RecentDraftSigning : 1;  // flag
    uint32_t Wage5 : 31;
    uint32_t IsKneeFrequencyPaired : 1;  // flag
    uint32_t Wage6 : 31;
    uint32_t : 1;
    uint32_t ShortsType : 2;  // PLAYERDATA_SHORTS_TYPE
    uint32_t : 30;
    uint32_t LastYearWage : 31;
    uint32_t QualifiesForWorldSquad : 1;  // flag
    uint32_t ChinaFirstName;              // string_crc
    uint32_t ChinaLastName;               // string_crc
    char16_t NickName_Low[16];
    char16_t JerseyNickName[20];
    uint64_t TenDayContractWithTeam : 36;
    uint64_t LeagueOvrRatingRanking : 14;
    uint64_t LeagueOvrRatingRankingByPosition : 14;
    uint64_t SecondTenDayContractWithTeam : 36;
    uint64_t ConferenceOvrRatingRanking : 14;
    uint64_t ConferenceOvrRatingRankingByPosition : 14;
    uint16_t LeaguePERScoreRanking;
    uint16_t LeaguePERScoreRankingByPosition;
    uint16_t ConferencePERScoreRanking;
    uint16_t ConferencePERScoreRankingByPosition;
    uint32_t RookieOfWeek : 5;
    uint32_t Loyalty : 7;
    uint32_t PlayForWinner : 7;
    uint32_t FinancialSecurity : 7;
    uint32_t LayupPackage : 6;  // SIG_LAYUP
    uint32_t JerseySales;
    int16_t FirstLastNameSID;
    uint16_t NoTradeDaysLeft;
    uint32_t ResignStatus : 3;  // PLAYERDATA_RESIGN_STATUS
    uint32_t InjuryHealedPercentage2 : 7;
    uint32_t OffensivePlayerType : 5;  // PLAYERDATA_PLAYERTYPE
    uint32_t RightWristItems : 4;      // PLAYER_APPEARANCE_WRISTITEMS
    uint32_t SigPlayerIntro1 : 8;      // SIG_PREGAME_INTRO
    uint32_t UnfazedHiddenTrait : 3;   // PLAYERDATA_BADGE_LEVEL
    uint32_t : 2;
    uint32_t PlayerOfMonth : 7;
    uint32_t RequiredSocialMediaFollowers : 23;
    uint32_t HotZoneThreeRightCenter : 2;  // HOT_ZONE_HEAT
    uint16_t TeamHistory0TeamId;
    uint16_t TeamHistory1TeamId;
    uint16_t TeamHistory2TeamId;
    uint16_t ProScoutingIndex;
    float GameScoreHistoryValue[5];
    uint32_t GameScoreHistoryDate[5];      // SCHEDULEDATE
    uint32_t TeamHistory0Date;             // SCHEDULEDATE
    uint32_t TeamHistory1Date;             // SCHEDULEDATE
    uint32_t TeamHistory2Date;             // SCHEDULEDATE
    uint32_t InjuryStartDate1;             // SCHEDULEDATE
    uint32_t InjuryStartDate2;             // SCHEDULEDATE
    uint32_t LatestInjuryHealedStartDate;  // SCHEDULEDATE
    uint32_t LatestInjuryHealedDate;       // SCHEDULEDATE
    uint32_t DateLastChitChatUsed;         // SCHEDULEDATE
    uint32_t KASHLINMomentDate;            // SCHEDULEDATE
    uint8_t MoraleEventType[46];           // PLAYERDATA_MORALE_EVENT
    int8_t MoraleEventAdjustment[46];
    uint32_t DunkPackage5 : 8;   // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage6 : 8;   // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage7 : 8;   // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage8 : 8;   // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage9 : 8;   // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage10 : 8;  // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage11 : 8;  // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage12 : 8;  // PLAYERDATA_DUNK_PACKAGE
    uint32_t PreservedId;
    uint32_t InjuryDurationMinutes1 : 20;
    uint32_t InjuryStatus1 : 3;            // INJURY_STATUS
    uint32_t InjuryStatus2 : 3;            // INJURY_STATUS
    uint32_t ForceNonStarter : 2;          // PLAYERDATA_FORCE_NON_STARTER_TYPE
    uint32_t IsSocialMediaFollower : 1;    // flag
    uint32_t KASHLINInclude : 1;           // flag
    uint32_t IsInjuryOnLeftBodyPart1 : 1;  // flag
    uint32_t LatestInjurySlot : 1;
    uint32_t InjuryDurationMinutes2 : 20;
    uint32_t ShotChartDataIndex : 10;
    uint32_t IsCareerEndingInjuryNotAllowed : 1;  // flag
    uint32_t IsInjuryOnLeftBodyPart2 : 1;         // flag
    uint32_t FreeThrow : 8;                       // SIG_FREE_THROW
    uint32_t IsoHesitation : 4;                   // SIG_ISO_HESITATION
    uint32_t PreInjuryAccessoryBodyPart2 : 4;     // PLAYERDATA_INJURY_ACCESSORY_BODY_PART
    uint32_t InjuryType2 : 8;                     // PLAYERDATA_INJURY
    uint32_t OriginalInjuryType2 : 8;             // PLAYERDATA_INJURY
    uint32_t LeftArmtapeItemFrequency : 3;        // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t TripleThreatStyle : 5;               // SIG_TRIPLETHREAT_STYLE
    uint32_t DunkPackage13 : 8;                   // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage14 : 8;                   // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage15 : 8;                   // PLAYERDATA_DUNK_PACKAGE
    uint8_t GameScoreHistoryMinutes[5];
    uint8_t OriginalPotential;
    int16_t YearsOfAcquiredPlayer : 6;
    uint16_t DraftedPick : 6;
    uint16_t : 4;
    char KASHLIN_OverrideLogoName[31];
    uint8_t Reserved783_[1];
    uint32_t PlayerOfWeek : 9;
    uint32_t DunkPackage4 : 8;   // PLAYERDATA_DUNK_PACKAGE
    uint32_t IsoBehindBack : 4;  // SIG_ISO_BEHINDBACK
    uint32_t DraftedRound : 4;
    uint32_t VoiceType : 2;                     // PLAYERDATA_VOICE_TYPE
    uint32_t HotZoneMedRightCenter : 2;         // HOT_ZONE_HEAT
    uint32_t ContractOption : 2;                // PLAYERDATA_CONTRACT_OPTION
    uint32_t RetiredJerseyNumber : 1;           // flag
    uint32_t DunkPackage1 : 8;                  // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage2 : 8;                  // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage3 : 8;                  // PLAYERDATA_DUNK_PACKAGE
    uint32_t ProYearCounted : 1;                // flag
    uint32_t PreInjuryAccessoryHomeColor1 : 4;  // PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS
    uint32_t ShirtsItems : 2;                   // PLAYER_APPEARANCE_SHIRTSITEMS
    uint32_t IsPendingAcquiredPlayer : 1;       // flag
    uint32_t YearsWithTeam : 5;
    uint32_t ExtensionNoTradeClause : 1;  // flag
    uint32_t CachedOverallValid : 1;      // flag
    uint32_t LeftKneeItems : 4;           // PLAYER_APPEARANCE_KNEEITEMS
    uint32_t ShirtsItemsAwayColor : 3;    // PLAYER_APPEARANCE_ACCESSORY_COLORS
    uint32_t SigJumpballStand : 5;        // SIG_JUMPBALL_STAND
    uint32_t IsoCrossover : 5;            // SIG_ISO_CROSSOVER
    uint32_t AmbientPackage2Weight : 7;
    uint32_t IsProtectedInDraft : 1;  // flag
    uint32_t SeasonRetired : 7;
    uint32_t ShotSideHop : 6;  // SIG_SHOT_SIDE_HOP
    uint32_t CareerHighAssists : 6;
    uint32_t CareerHighRebounds : 6;
    uint32_t ProgressionPlayerType : 5;  // PLAYERDATA_PLAYERTYPE
    uint32_t EurostashRedraft : 1;       // flag
    uint32_t IsFlagged : 1;              // flag
    uint32_t TrainingIndex : 10;
    uint32_t PreInjuryAccessoryBodyPart1 : 4;  // PLAYERDATA_INJURY_ACCESSORY_BODY_PART
    uint32_t FreeAgencyType : 2;               // FREE_AGENCY_TYPE
    uint32_t BoringPercent : 7;
    uint32_t HotZoneUnderBasket : 2;         // HOT_ZONE_HEAT
    uint32_t HotZoneCloseCenter : 2;         // HOT_ZONE_HEAT
    uint32_t HotZoneMedLeftCenter : 2;       // HOT_ZONE_HEAT
    uint32_t HotZoneMedCenter : 2;           // HOT_ZONE_HEAT
    uint32_t HadImportantInjury : 1;         // flag
    uint32_t AmbientPackage1 : 8;            // SIG_AMBIENT_PACKAGE
    uint32_t AmbientPackage2 : 8;            // SIG_AMBIENT_PACKAGE
    uint32_t RightArmtapeItemFrequency : 3;  // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t AmbientPackage1Weight : 7;
    uint32_t HotZoneMedRight : 2;  // HOT_ZONE_HEAT
    uint32_t HotZoneMedLeft : 2;   // HOT_ZONE_HEAT
    uint32_t MakeACoach : 1;       // flag
    uint32_t IngameHoodie : 1;     // flag
    uint32_t RosterYear : 11;
    uint32_t AmbientPackage3Weight : 7;
    uint32_t YearsLeft : 5;
    uint32_t ShotTiming : 3;                          // SIG_SHOT_TIMING
    uint32_t ShotDribblePullup : 6;                   // SIG_SHOT_DRIBBLE_PULLUP
    uint8_t WearAndTear[16];                          // indexed by PLAYERDATA_WEAR_AND_TEAR_BODY_PART
    uint32_t OffSeasonFreeAgentExtendedDeadline : 1;  // flag
    uint32_t RecentlyTraded : 1;                      // flag
    uint32_t DraftedFantasyPick : 6;
    uint32_t DraftedFantasyRound : 4;  // DRAFT_ROUND
    uint32_t ContractLength : 3;
    uint32_t ExtensionLength : 3;
    uint32_t ExtensionOption : 2;                 // PLAYERDATA_CONTRACT_OPTION
    uint32_t ShotFromFake : 4;                    // SIG_SHOT_FROM_FAKE
    uint32_t QlxShotCelebration : 8;              // SIG_QLX_SHOT_CELEBRATION
    uint32_t HeadbandLogoPosition : 3;            // PLAYERDATA_HEADBANDLOGO_POSITION
    uint32_t RosterType : 3;                      // TEAMDATA_PLAYER_ROSTER_TYPE
    uint32_t LatestInjuryHealedOriginalType : 8;  // PLAYERDATA_INJURY
    uint32_t SeasonHighRebounds : 6;
    uint32_t NoTradeClause : 1;  // flag
    uint32_t IsWaived : 1;       // flag
    uint32_t ShotBlendingRatio : 7;
    uint32_t DaysInDLeague : 3;
    uint32_t ProgressionMinutesPlayed : 12;
    uint32_t ProgressionTotalTeamRegulationGameLength : 13;
    uint32_t ProgressionTeamGamesPlayed : 7;
    uint32_t HeadbandFrequency : 3;             // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t ShirtsItemFrequency : 3;           // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t ShortsItemFrequency : 3;           // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t LeftWristItemFrequency : 3;        // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t RightWristItemFrequency : 3;       // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t LeftElbowItemFrequency : 3;        // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t RightElbowItemFrequency : 3;       // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t LeftArmItemFrequency : 3;          // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t IsArmFrequencyPaired : 1;          // flag
    uint32_t RightArmItemFrequency : 3;         // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t LeftLegItemFrequency : 3;          // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t IsLegFrequencyPaired : 1;          // flag
    uint32_t AmbientPackage3 : 8;               // SIG_AMBIENT_PACKAGE
    uint32_t RightLegItemFrequency : 3;         // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t RightKneeItemFrequency : 3;        // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t LeftAnkleItemFrequency : 3;        // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t RightAnkleItemFrequency : 3;       // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t LeftFingerItemFrequency : 3;       // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t RightFingerItemFrequency : 3;      // PLAYERDATA_ACCESSORY_FREQUENCY
    uint32_t JerseyNameType : 2;                // PLAYERDATA_JERSEY_NAME_TYPE
    uint32_t PreInjuryAccessoryAwayColor1 : 4;  // PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS
    uint32_t EvolutionLevel : 3;
    uint32_t IsPlayable : 1;                    // flag
    uint32_t PassStyle : 4;                     // SIG_PASS_STYLE
    uint32_t IsKeldrimAttendee : 1;             // flag
    uint32_t PreInjuryAccessoryHomeColor2 : 4;  // PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS
    uint32_t LeftFingerItems : 4;               // PLAYER_APPEARANCE_FINGERITEMS
    uint32_t RightFingerItems : 4;              // PLAYER_APPEARANCE_FINGERITEMS
    uint32_t YearsPro : 5;
    uint32_t BirdYears : 5;
    uint32_t : 1;
    uint32_t DaysSinceDeclarationToExtend : 5;
    uint32_t : 27;
    uint32_t WarmupOutfitConfiguration;   // string_crc
    uint32_t AccessoriesWithHeadband;     // string_crc
    uint32_t AccessoriesWithoutHeadband;  // string_crc
    uint32_t BenchOutfit;                 // string_crc
    uint32_t NumGamesMissedDueToInjury : 7;
    uint32_t PregameOutfit : 2;       // PLAYERDATA_PREGAME_OUTFIT
    uint32_t ShortsLength : 4;        // PLAYERDATA_SHORTSLENGTH
    uint32_t MotionStyle : 6;         // SIG_MOTION_STYLE
    uint32_t DribbleStyle : 6;        // SIG_DRIBBLE_STYLE
    uint32_t KASHLINOfflineOnly : 1;  // flag
    uint32_t KASHLINAuctionable : 1;  // flag
    uint32_t : 5;
    uint32_t IsoSizeupSig : 7;     // SIG_ISO_SIZEUP_SIG
    uint32_t IsoSizeupEscape : 7;  // SIG_ISO_SIZEUP_ESCAPE
    uint32_t CareerHighOffensiveRebounds : 6;
    uint32_t CareerHighDefensiveRebounds : 6;
    uint32_t SeasonHighOffensiveRebounds : 6;
    uint32_t MinPotential : 7;
    uint32_t MaxPotential : 7;
    uint32_t BoomPercent : 7;
    uint32_t BustPercent : 7;
    uint32_t GrowthCurve : 2;   // PLAYERDATA_PROGRESSION_CURVE
    uint32_t DeclineCurve : 2;  // PLAYERDATA_PROGRESSION_CURVE
    uint32_t RookieOfMonth : 3;
    uint32_t MuralId : 22;
    uint32_t SkinType : 3;  // PLAYERDATA_SKINTYPE
    uint32_t MinEvoLevelForSecondaryPosition : 3;
    uint32_t LoadAsCreatedPlayerIfArtIsMissing : 1;  // flag
    uint32_t ShouldPreserveBitfield : 2;
    uint32_t KASHLINRevealUniformId : 16;
    uint32_t CareerHighMinutesPlayed : 7;
    uint32_t SeasonHighMinutesPlayed : 7;
    uint32_t TOVRINClothesType : 3;       // PLAYERDATA_TOVRIN_CLOTHES_TYPE
    uint32_t MustRetireNextYear : 1;      // flag
    uint32_t OrgRole : 3;                 // PLAYERDATA_ORG_ROLE
    uint32_t HotZoneThreeLeftCenter : 2;  // HOT_ZONE_HEAT
    uint32_t GumChewer : 1;               // flag
    uint32_t NoMadDunk : 1;               // flag
    uint32_t HeadbandColor : 4;           // PLAYERDATA_HEADBAND
    uint32_t FreefallStyle : 4;           // SIG_FREEFALL_STYLE
    uint32_t SigPlayerIntro2 : 8;         // SIG_PREGAME_INTRO
    uint32_t EuroStashYearsLeft : 3;
    uint32_t ShotDefensiveImmunityModifier : 2;  // PLAYERDATA_SHOT_ANIM_MODIFIER
    uint32_t ShotTimingImpactModifier : 2;       // PLAYERDATA_SHOT_ANIM_MODIFIER
    uint32_t _THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE : 30;
    uint8_t PreviousDrivingLayupAbilityRaw;
    uint8_t PreviousPostFadeawayAbilityRaw;
    uint8_t PreviousPostHookAbilityRaw;
    uint8_t PreviousPostControlAbilityRaw;
    uint8_t PreviousDrawFoulAbilityRaw;
    uint8_t PreviousShotCloseAbilityRaw;
    uint8_t PreviousShotMidrangeAbilityRaw;
    uint8_t PreviousShotThreeAbilityRaw;
    uint8_t PreviousShotFreeThrowAbilityRaw;
    uint8_t PreviousBallControlAbilityRaw;
    uint8_t PreviousPassIQAbilityRaw;
    uint8_t PreviousPassAccuracyAbilityRaw;
    uint8_t PreviousReboundOffenseAbilityRaw;
    uint8_t PreviousReboundDefenseAbilityRaw;
    uint8_t PreviousInteriorDefenseAbilityRaw;
    uint8_t PreviousPerimeterDefenseAbilityRaw;
    uint8_t PreviousLateralQuicknessAbilityRaw;
    uint8_t PreviousPassPerceptionAbilityRaw;
    uint8_t PreviousBlockAbilityRaw;
    uint8_t PreviousStealAbilityRaw;
    uint8_t PreviousDefensiveConsistencyAbilityRaw;
    uint8_t PreviousHelpDefenseIQAbilityRaw;
    uint8_t PreviousStandingDunkAbilityRaw;
    uint8_t PreviousDrivingDunkAbilityRaw;
    uint8_t PreviousSpeedAbilityRaw;
    uint8_t PreviousSpeedWithBallAbilityRaw;
    uint8_t PreviousQuicknessAbilityRaw;
    uint8_t PreviousVerticalAbilityRaw;
    uint8_t PreviousStrengthAbilityRaw;
    uint8_t PreviousStaminaAbilityRaw;
    uint8_t PreviousHustleAbilityRaw;
    uint8_t PreviousShotIQAbilityRaw;
    uint8_t PreviousOffensiveConsistencyAbilityRaw;
    uint8_t PreviousIntangiblesRaw;
    uint8_t PreviousPotentialRaw;
    uint8_t PreviousDurabilityHeadAbilityRaw;
    uint8_t PreviousDurabilityNeckAbilityRaw;
    uint8_t PreviousDurabilityBackAbilityRaw;
    uint8_t PreviousDurabilityShoulderLeftAbilityRaw;
    uint8_t PreviousDurabilityShoulderRightAbilityRaw;
    uint8_t PreviousDurabilityElbowLeftAbilityRaw;
    uint8_t PreviousDurabilityElbowRightAbilityRaw;
    uint8_t PreviousDurabilityHipLeftAbilityRaw;
    uint8_t PreviousDurabilityHipRightAbilityRaw;
    uint8_t PreviousDurabilityKneeLeftAbilityRaw;
    uint8_t PreviousDurabilityKneeRightAbilityRaw;
    uint8_t PreviousDurabilityAnkleLeftAbilityRaw;
    uint8_t PreviousDurabilityAnkleRightAbilityRaw;
    uint8_t PreviousDurabilityFootLeftAbilityRaw;
    uint8_t PreviousDurabilityFootRightAbilityRaw;
    uint8_t PreviousDurabilityOtherAbilityRaw;
    uint8_t PreviousEmotionAbilityRaw;
    uint8_t PreviousPassVisionAbilityRaw;
    uint8_t PreviousPickAndRollDefenseIQAbilityRaw;
    uint8_t PreviousHandsAbilityRaw;
    uint8_t PreviousShotContestAbilityRaw;
    uint8_t PreviousReactionTimeAbilityRaw;
    uint8_t PreviousShotTendencyRaw;
    uint8_t PreviousDrivingLayupTendencyRaw;
    uint8_t PreviousStandingDunkTendencyRaw;
    uint8_t PreviousDrivingDunkTendencyRaw;
    uint8_t PreviousFlashyDunkTendencyRaw;
    uint8_t PreviousAlleyOopTendencyRaw;
    uint8_t PreviousPutbackTendencyRaw;
    uint8_t PreviousCrashTendencyRaw;
    uint8_t PreviousSpinLayupTendencyRaw;
    uint8_t PreviousHopstepLayupTendencyRaw;
    uint8_t PreviousEurostepLayupTendencyRaw;
    uint8_t PreviousFloaterTendencyRaw;
    uint8_t PreviousStepThroughShotTendencyRaw;
    uint8_t PreviousShotAreaUnderTendencyRaw;
    uint8_t PreviousShotCloseTendencyRaw;
    uint8_t PreviousShotAreaCloseLeftTendencyRaw;
    uint8_t PreviousShotAreaCloseCenterTendencyRaw;
    uint8_t PreviousShotAreaCloseRightTendencyRaw;
    uint8_t PreviousShotMidrangeTendencyRaw;
    uint8_t PreviousSpotupShotMidrangeTendencyRaw;
    uint8_t PreviousOffscreenShotMidrangeTendencyRaw;
    uint8_t PreviousShotAreaMediumLeftTendencyRaw;
    uint8_t PreviousShotAreaMediumLeftCenterTendencyRaw;
    uint8_t PreviousShotAreaMediumCenterTendencyRaw;
    uint8_t PreviousShotAreaMediumRightCenterTendencyRaw;
    uint8_t PreviousShotAreaMediumRightTendencyRaw;
    uint8_t PreviousShotThreeTendencyRaw;
    uint8_t PreviousSpotupShotThreeTendencyRaw;
    uint8_t PreviousOffscreenShotThreeTendencyRaw;
    uint8_t PreviousShotAreaThreeLeftTendencyRaw;
    uint8_t PreviousShotAreaThreeLeftCenterTendencyRaw;
    uint8_t PreviousShotAreaThreeCenterTendencyRaw;
    uint8_t PreviousShotAreaThreeRightCenterTendencyRaw;
    uint8_t PreviousShotAreaThreeRightTendencyRaw;
    uint8_t PreviousContestedJumperThreeTendencyRaw;
    uint8_t PreviousContestedJumperMidrangeTendencyRaw;
    uint8_t PreviousStepbackJumperThreeTendencyRaw;
    uint8_t PreviousStepbackJumperMidrangeTendencyRaw;
    uint8_t PreviousSpinJumperTendencyRaw;
    uint8_t PreviousTransitionPullupThreeTendencyRaw;
    uint8_t PreviousDrivePullupThreeTendencyRaw;
    uint8_t PreviousDrivePullupMidrangeTendencyRaw;
    uint8_t PreviousUseGlassTendencyRaw;
    uint8_t PreviousDriveTendencyRaw;
    uint8_t PreviousSpotupDriveTendencyRaw;
    uint8_t PreviousOffscreenDriveTendencyRaw;
    uint8_t PreviousDriveRightTendencyRaw;
    uint8_t PreviousTripleThreatPumpFakeTendencyRaw;
    uint8_t PreviousTripleThreatJabStepTendencyRaw;
    uint8_t PreviousTripleThreatNothingTendencyRaw;
    uint8_t PreviousTripleThreatShootTendencyRaw;
    uint8_t PreviousSetupSizeupTendencyRaw;
    uint8_t PreviousSetupHesitationTendencyRaw;
    uint8_t PreviousSetupNothingTendencyRaw;
    uint8_t PreviousDribbleCrossoverTendencyRaw;
    uint8_t PreviousDribbleSpinTendencyRaw;
    uint8_t PreviousDribbleStepBackTendencyRaw;
    uint8_t PreviousDribbleHalfSpinTendencyRaw;
    uint8_t PreviousDribbleDoubleCrossTendencyRaw;
    uint8_t PreviousDribbleBehindBackTendencyRaw;
    uint8_t PreviousDribbleHesitationTendencyRaw;
    uint8_t PreviousDribbleInAndOutTendencyRaw;
    uint8_t PreviousDribbleNothingTendencyRaw;
    uint8_t PreviousFinishAttackTendencyRaw;
    uint8_t PreviousFindOpenManTendencyRaw;
    uint8_t PreviousTouchTendencyRaw;
    uint8_t PreviousPostUpTendencyRaw;
    uint8_t PreviousRollVsFadeTendencyRaw;
    uint8_t PreviousTransitionSpotupTendencyRaw;
    uint8_t PreviousIsoVsEliteTendencyRaw;
    uint8_t PreviousIsoVsGoodTendencyRaw;
    uint8_t PreviousIsoVsAverageTendencyRaw;
    uint8_t PreviousIsoVsPoorTendencyRaw;
    uint8_t PreviousPlayDisciplineTendencyRaw;
    uint8_t PreviousPostShimmyShotTendencyRaw;
    uint8_t PreviousPostFaceUpTendencyRaw;
    uint8_t PreviousPostBackDownTendencyRaw;
    uint8_t PreviousPostAggressiveBackDownTendencyRaw;
    uint8_t PreviousPostShootTendencyRaw;
    uint8_t PreviousPostHookLeftTendencyRaw;
    uint8_t PreviousPostHookRightTendencyRaw;
    uint8_t PreviousPostFadeLeftTendencyRaw;
    uint8_t PreviousPostFadeRightTendencyRaw;
    uint8_t PreviousPostUpAndUnderTendencyRaw;
    uint8_t PreviousPostHopShotTendencyRaw;
    uint8_t PreviousPostStepbackShotTendencyRaw;
    uint8_t PreviousPostDriveTendencyRaw;
    uint8_t PreviousPostSpinTendencyRaw;
    uint8_t PreviousPostDropStepOutsideTendencyRaw;
    uint8_t PreviousPostDropStepInsideTendencyRaw;
    uint8_t PreviousFlashyPassTendencyRaw;
    uint8_t PreviousAlleyOopPassTendencyRaw;
    uint8_t PreviousInterceptionTendencyRaw;
    uint8_t PreviousTakeChargeTendencyRaw;
    uint8_t PreviousOnBallStealTendencyRaw;
    uint8_t PreviousContestShotTendencyRaw;
    uint8_t PreviousBlockShotTendencyRaw;
    uint8_t PreviousFoulTendencyRaw;
    uint8_t PreviousHardFoulTendencyRaw;
    uint8_t PreviousOverallAbility;
    uint8_t PreviousReboundAbility;
    uint8_t PreviousDurabilityAbility;
    uint8_t DrivingLayupAbilityRaw;
    uint8_t PostFadeawayAbilityRaw;
    uint8_t PostHookAbilityRaw;
    uint8_t PostControlAbilityRaw;
    uint8_t DrawFoulAbilityRaw;
    uint8_t ShotCloseAbilityRaw;
    uint8_t ShotMidrangeAbilityRaw;
    uint8_t ShotThreeAbilityRaw;
    uint8_t ShotFreeThrowAbilityRaw;
    uint8_t BallControlAbilityRaw;
    uint8_t PassIQAbilityRaw;
    uint8_t PassAccuracyAbilityRaw;
    uint8_t ReboundOffenseAbilityRaw;
    uint8_t ReboundDefenseAbilityRaw;
    uint8_t InteriorDefenseAbilityRaw;
    uint8_t PerimeterDefenseAbilityRaw;
    uint8_t LateralQuicknessAbilityRaw;
    uint8_t PassPerceptionAbilityRaw;
    uint8_t BlockAbilityRaw;
    uint8_t StealAbilityRaw;
    uint8_t DefensiveConsistencyAbilityRaw;
    uint8_t HelpDefenseIQAbilityRaw;
    uint8_t StandingDunkAbilityRaw;
    uint8_t DrivingDunkAbilityRaw;
    uint8_t SpeedAbilityRaw;
    uint8_t SpeedWithBallAbilityRaw;
    uint8_t QuicknessAbilityRaw;
    uint8_t VerticalAbilityRaw;
    uint8_t StrengthAbilityRaw;
    uint8_t StaminaAbilityRaw;
    uint8_t HustleAbilityRaw;
    uint8_t ShotIQAbilityRaw;
    uint8_t OffensiveConsistencyAbilityRaw;
    uint8_t IntangiblesRaw;
    uint8_t PotentialRaw;
    uint8_t DurabilityHeadAbilityRaw;
    uint8_t DurabilityNeckAbilityRaw;
    uint8_t DurabilityBackAbilityRaw;
    uint8_t DurabilityShoulderLeftAbilityRaw;
    uint8_t DurabilityShoulderRightAbilityRaw;
    uint8_t DurabilityElbowLeftAbilityRaw;
    uint8_t DurabilityElbowRightAbilityRaw;
    uint8_t DurabilityHipLeftAbilityRaw;
    uint8_t DurabilityHipRightAbilityRaw;
    uint8_t DurabilityKneeLeftAbilityRaw;
    uint8_t DurabilityKneeRightAbilityRaw;
    uint8_t DurabilityAnkleLeftAbilityRaw;
    uint8_t DurabilityAnkleRightAbilityRaw;
    uint8_t DurabilityFootLeftAbilityRaw;
    uint8_t DurabilityFootRightAbilityRaw;
    uint8_t DurabilityOtherAbilityRaw;
    uint8_t EmotionAbilityRaw;
    uint8_t PassVisionAbilityRaw;
    uint8_t PickAndRollDefenseIQAbilityRaw;
    uint8_t HandsAbilityRaw;
    uint8_t ShotContestAbilityRaw;
    uint8_t ReactionTimeAbilityRaw;
    uint8_t ShotTendencyRaw;
    uint8_t DrivingLayupTendencyRaw;
    uint8_t StandingDunkTendencyRaw;
    uint8_t DrivingDunkTendencyRaw;
    uint8_t FlashyDunkTendencyRaw;
    uint8_t AlleyOopTendencyRaw;
    uint8_t PutbackTendencyRaw;
    uint8_t CrashTendencyRaw;
    uint8_t SpinLayupTendencyRaw;
    uint8_t HopstepLayupTendencyRaw;
    uint8_t EurostepLayupTendencyRaw;
    uint8_t FloaterTendencyRaw;
    uint8_t StepThroughShotTendencyRaw;
    uint8_t ShotAreaUnderTendencyRaw;
    uint8_t ShotCloseTendencyRaw;
    uint8_t ShotAreaCloseLeftTendencyRaw;
    uint8_t ShotAreaCloseCenterTendencyRaw;
    uint8_t ShotAreaCloseRightTendencyRaw;
    uint8_t ShotMidrangeTendencyRaw;
    uint8_t SpotupShotMidrangeTendencyRaw;
    uint8_t OffscreenShotMidrangeTendencyRaw;
    uint8_t ShotAreaMediumLeftTendencyRaw;
    uint8_t ShotAreaMediumLeftCenterTendencyRaw;
    uint8_t ShotAreaMediumCenterTendencyRaw;
    uint8_t ShotAreaMediumRightCenterTendencyRaw;
    uint8_t ShotAreaMediumRightTendencyRaw;
    uint8_t ShotThreeTendencyRaw;
    uint8_t SpotupShotThreeTendencyRaw;
    uint8_t OffscreenShotThreeTendencyRaw;
    uint8_t ShotAreaThreeLeftTendencyRaw;
    uint8_t ShotAreaThreeLeftCenterTendencyRaw;
    uint8_t ShotAreaThreeCenterTendencyRaw;
    uint8_t ShotAreaThreeRightCenterTendencyRaw;
    uint8_t ShotAreaThreeRightTendencyRaw;
    uint8_t ContestedJumperThreeTendencyRaw;
    uint8_t ContestedJumperMidrangeTendencyRaw;
    uint8_t StepbackJumperThreeTendencyRaw;
    uint8_t StepbackJumperMidrangeTendencyRaw;
    uint8_t SpinJumperTendencyRaw;
    uint8_t TransitionPullupThreeTendencyRaw;
    uint8_t DrivePullupThreeTendencyRaw;
    uint8_t DrivePullupMidrangeTendencyRaw;
    uint8_t UseGlassTendencyRaw;
    uint8_t DriveTendencyRaw;
    uint8_t SpotupDriveTendencyRaw;
    uint8_t OffscreenDriveTendencyRaw;
    uint8_t DriveRightTendencyRaw;
    uint8_t TripleThreatPumpFakeTendencyRaw;
    uint8_t TripleThreatJabStepTendencyRaw;
    uint8_t TripleThreatNothingTendencyRaw;
    uint8_t TripleThreatShootTendencyRaw;
    uint8_t SetupSizeupTendencyRaw;
    uint8_t SetupHesitationTendencyRaw;
    uint8_t SetupNothingTendencyRaw;
    uint8_t DribbleCrossoverTendencyRaw;
    uint8_t DribbleSpinTendencyRaw;
    uint8_t DribbleStepBackTendencyRaw;
    uint8_t DribbleHalfSpinTendencyRaw;
    uint8_t DribbleDoubleCrossTendencyRaw;
    uint8_t DribbleBehindBackTendencyRaw;
    uint8_t DribbleHesitationTendencyRaw;
    uint8_t DribbleInAndOutTendencyRaw;
    uint8_t DribbleNothingTendencyRaw;
    uint8_t FinishAttackTendencyRaw;
    uint8_t FindOpenManTendencyRaw;
    uint8_t TouchTendencyRaw;
    uint8_t PostUpTendencyRaw;
    uint8_t RollVsFadeTendencyRaw;
    uint8_t TransitionSpotupTendencyRaw;
    uint8_t IsoVsEliteTendencyRaw;
    uint8_t IsoVsGoodTendencyRaw;
    uint8_t IsoVsAverageTendencyRaw;
    uint8_t IsoVsPoorTendencyRaw;
    uint8_t PlayDisciplineTendencyRaw;
    uint8_t PostShimmyShotTendencyRaw;
    uint8_t PostFaceUpTendencyRaw;
    uint8_t PostBackDownTendencyRaw;
    uint8_t PostAggressiveBackDownTendencyRaw;
    uint8_t PostShootTendencyRaw;
    uint8_t PostHookLeftTendencyRaw;
    uint8_t PostHookRightTendencyRaw;
    uint8_t PostFadeLeftTendencyRaw;
    uint8_t PostFadeRightTendencyRaw;
    uint8_t PostUpAndUnderTendencyRaw;
    uint8_t PostHopShotTendencyRaw;
    uint8_t PostStepbackShotTendencyRaw;
    uint8_t PostDriveTendencyRaw;
    uint8_t PostSpinTendencyRaw;
    uint8_t PostDropStepOutsideTendencyRaw;
    uint8_t PostDropStepInsideTendencyRaw;
    uint8_t FlashyPassTendencyRaw;
    uint8_t AlleyOopPassTendencyRaw;
    uint8_t InterceptionTendencyRaw;
    uint8_t TakeChargeTendencyRaw;
    uint8_t OnBallStealTendencyRaw;
    uint8_t ContestShotTendencyRaw;
    uint8_t BlockShotTendencyRaw;
    uint8_t FoulTendencyRaw;
    uint8_t HardFoulTendencyRaw;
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
    uint8_t IsAlphaDogBadgeBoostable : 1;             // flag
    uint8_t IsEnforcerBadgeBoostable : 1;             // flag
    uint8_t IsLowFriendlinessBadgeBoostable : 1;      // flag
    uint8_t IsHighFriendlinessBadgeBoostable : 1;     // flag
    uint8_t IsSmallEgoBadgeBoostable : 1;             // flag
    uint8_t IsBigEgoBadgeBoostable : 1;               // flag
    uint8_t IsNegativelyMotivatedBadgeBoostable : 1;  // flag
    uint8_t IsPositivelyMotivatedBadgeBoostable : 1;  // flag
    uint8_t IsExpressiveBadgeBoostable : 1;           // flag
    uint8_t IsUnpredictableBadgeBoostable : 1;        // flag
    uint8_t IsLaidBackBadgeBoostable : 1;             // flag
    uint8_t IsOnCourtCoachBadgeBoostable : 1;         // flag
    uint8_t IsBigMarketPlayerBadgeBoostable : 1;      // flag
    uint8_t IsFairWeatherPlayerBadgeBoostable : 1;    // flag
    uint8_t IsTaxAvoiderPlayerBadgeBoostable : 1;     // flag
    uint8_t IsWorkEthicBadgeBoostable : 1;            // flag
    uint8_t IsAcrobatBadgeBoostable : 1;              // flag
    uint8_t IsAerialWizardBadgeBoostable : 1;         // flag
    uint8_t IsBackdownPunisherBadgeBoostable : 1;     // flag
    uint8_t IsBullyBadgeBoostable : 1;                // flag
    uint8_t IsDreamShakeBadgeBoostable : 1;           // flag
    uint8_t IsPostDropStepperBadgeBoostable : 1;      // flag
    uint8_t IsFastTwitchBadgeBoostable : 1;           // flag
    uint8_t IsFearlessFinisherBadgeBoostable : 1;     // flag
    uint8_t IsGiantSlayerBadgeBoostable : 1;          // flag
    uint8_t IsLimitlessTakeoffBadgeBoostable : 1;     // flag
    uint8_t IsMasherBadgeBoostable : 1;               // flag
    uint8_t IsPostSpinTechnicianBadgeBoostable : 1;   // flag
    uint8_t IsPosterizerBadgeBoostable : 1;           // flag
    uint8_t IsProTouchBadgeBoostable : 1;             // flag
    uint8_t IsRiseUpBadgeBoostable : 1;               // flag
    uint8_t IsSlitheryBadgeBoostable : 1;             // flag
    uint8_t IsAgent3BadgeBoostable : 1;               // flag
    uint8_t IsAmpedBadgeBoostable : 1;                // flag
    uint8_t IsBlindersBadgeBoostable : 1;             // flag
    uint8_t IsCatchAndShootBadgeBoostable : 1;        // flag
    uint8_t IsClaymoreBadgeBoostable : 1;             // flag
    uint8_t IsClutchShooterBadgeBoostable : 1;        // flag
    uint8_t IsComebackKidBadgeBoostable : 1;          // flag
    uint8_t IsCornerSpecialistBadgeBoostable : 1;     // flag
    uint8_t IsDeadeyeBadgeBoostable : 1;              // flag
    uint8_t IsGreenMachineBadgeBoostable : 1;         // flag
    uint8_t IsHandDownManDownBadgeBoostable : 1;      // flag
    uint8_t IsLimitlessRangeBadgeBoostable : 1;       // flag
    uint8_t IsMiddyMagicianBadgeBoostable : 1;        // flag
    uint8_t IsSlipperyOffballBadgeBoostable : 1;      // flag
    uint8_t IsSpaceCreatorBadgeBoostable : 1;         // flag
    uint8_t IsVolumeShooterBadgeBoostable : 1;        // flag
    uint8_t IsAnkleBreakerBadgeBoostable : 1;         // flag
    uint8_t IsBailOutBadgeBoostable : 1;              // flag
    uint8_t IsBreakStarterBadgeBoostable : 1;         // flag
    uint8_t IsClampBreakerBadgeBoostable : 1;         // flag
    uint8_t IsKillerCombosBadgeBoostable : 1;         // flag
    uint8_t IsDimerBadgeBoostable : 1;                // flag
    uint8_t IsFloorGeneralBadgeBoostable : 1;         // flag
    uint8_t IsHandlesForDaysBadgeBoostable : 1;       // flag
    uint8_t IsHyperdriveBadgeBoostable : 1;           // flag
    uint8_t IsMismatchExpertBadgeBoostable : 1;       // flag
    uint8_t IsNeedleThreaderBadgeBoostable : 1;       // flag
    uint8_t IsPostPlaymakerBadgeBoostable : 1;        // flag
    uint8_t IsQuickFirstStepBadgeBoostable : 1;       // flag
    uint8_t IsSpecialDeliveryBadgeBoostable : 1;      // flag
    uint8_t IsUnpluckableBadgeBoostable : 1;          // flag
    uint8_t IsViceGripBadgeBoostable : 1;             // flag
    uint8_t IsAnchorBadgeBoostable : 1;               // flag
    uint8_t IsAnkleBracesBadgeBoostable : 1;          // flag
    uint8_t IsChallengerBadgeBoostable : 1;           // flag
    uint8_t IsChasedownArtistBadgeBoostable : 1;      // flag
    uint8_t IsClampsBadgeBoostable : 1;               // flag
    uint8_t IsGloveBadgeBoostable : 1;                // flag
    uint8_t IsInterceptorBadgeBoostable : 1;          // flag
    uint8_t IsMenaceBadgeBoostable : 1;               // flag
    uint8_t IsOffBallPestBadgeBoostable : 1;          // flag
    uint8_t IsPickDodgerBadgeBoostable : 1;           // flag
    uint8_t IsPostLockdownBadgeBoostable : 1;         // flag
    uint8_t IsPogostickBadgeBoostable : 1;            // flag
    uint8_t IsWorkHorseBadgeBoostable : 1;            // flag
    uint8_t IsBoxoutBeastBadgeBoostable : 1;          // flag
    uint8_t IsReboundChaserBadgeBoostable : 1;        // flag
    uint8_t IsBrickWallBadgeBoostable : 1;            // flag
    uint8_t _THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE_2 : 4;
    uint8_t : 1;
};

struct HEADDATA {
    uint32_t HeadPreset : 8;
    uint32_t SkullPreset : 8;
    uint32_t SkullWidth : 8;
    uint32_t SkullHeight : 8;
    uint32_t EarPreset : 8;
    uint32_t LowerEarAngle : 8;
    uint32_t UpperEarAngle : 8;
    uint32_t EarRotation : 8;
    uint32_t EarScale : 8;
    uint32_t BrowPreset : 8;
    uint32_t BrowProminence : 8;
    uint32_t TempleWidth : 8;
    uint32_t EyebrowsDistance : 8;
    uint32_t BrowPosition : 8;
    uint32_t EyesPreset : 8;
    uint32_t EyesSize : 8;
    uint32_t EyesDistance : 8;
    uint32_t EyesAngle : 8;
    uint32_t UpperEyelidsPosition : 8;
    uint32_t UpperEyelidsCreasePosition : 8;
    uint32_t LowerEyelidsPosition : 8;
    uint32_t NosePreset : 8;
    uint32_t UpperNoseWidth : 8;
    uint32_t LowerNoseWidth : 8;
    uint32_t NosePosition : 8;
    uint32_t UpperNoseProminence : 8;
    uint32_t MiddleNoseProminence : 8;
    uint32_t LowerNoseProminence : 8;
    uint32_t CheekPreset : 8;
    uint32_t UpperCheekWidth : 8;
    uint32_t MiddleCheekWidth : 8;
    uint32_t MouthPreset : 8;
    uint32_t MouthWidth : 8;
    uint32_t UpperLipThickness : 8;
    uint32_t UpperLipProminence : 8;
    uint32_t UpperLipDentPosition : 8;
    uint32_t LowerLipThickness : 8;
    uint32_t LowerLipProminence : 8;
    uint32_t ChinPreset : 8;
    uint32_t ChinDimple : 8;
    uint32_t ChinProminence : 8;
    uint32_t FrontChinWidth : 8;
    uint32_t RearChinWidth : 8;
    uint32_t ChinPosition : 8;
    uint32_t CapType : 3;  // HEADDATA_CAP_TYPE
    uint32_t ExpressionRigIndex : 4;
    uint32_t IsScannedHead : 1;  // flag
    uint32_t IsModified : 1;     // flag
    uint32_t : 23;
};

struct APPEARANCEDATA {
    uint16_t HeightInTenthsOfMM : 15;
    uint16_t : 1;
    uint16_t WingspanInTenthsOfMM : 15;
    uint16_t : 1;
    float TrunkScale;
    float ShoulderScale;
    float ArmScale;
    float NeckHeadScale;
    float LowerScale;
    float HandScale;
    float HairLength;
    uint32_t HybridId : 16;
    uint32_t Gender : 2;       // APPEARANCEDATA_GENDER
    uint32_t BodyType : 3;     // PLAYERDATA_BODYTYPE
    uint32_t EyeColor : 3;     // PLAYERDATA_EYECOLOR
    uint32_t HairPattern : 3;  // PLAYERDATA_HAIRPATTERN
    uint32_t HairFadeIndex : 5;
    uint32_t LeftCalfTattoos : 11;       // PLAYER_APPEARANCE_TATTOOS
    uint32_t RightCalfTattoos : 11;      // PLAYER_APPEARANCE_TATTOOS
    uint32_t SkinColor : 4;              // PLAYERDATA_SKINCOLOR
    uint32_t BeardType : 6;              // PLAYER_APPEARANCE_BEARDSTYLE
    uint32_t RightLowerArmTattoos : 11;  // PLAYER_APPEARANCE_TATTOOS
    uint32_t RightNeckTattoos : 11;      // PLAYER_APPEARANCE_TATTOOS
    uint32_t MoustacheType : 6;          // PLAYER_APPEARANCE_MOUSTACHESTYLE
    uint32_t Blemishes : 3;              // PLAYER_APPEARANCE_BLEMISHES
    uint32_t PockMarks : 1;              // flag
    uint32_t LeftNeckTattoos : 11;       // PLAYER_APPEARANCE_TATTOOS
    uint32_t LeftLowerArmTattoos : 11;   // PLAYER_APPEARANCE_TATTOOS
    uint32_t SideburnType : 5;           // PLAYER_APPEARANCE_SIDEBURNSTYLE
    uint32_t FacialHairColor : 5;        // PLAYER_APPEARANCE_HAIRCOLOR
    uint32_t LeftUpperArmTattoos : 11;   // PLAYER_APPEARANCE_TATTOOS
    uint32_t RightUpperArmTattoos : 11;  // PLAYER_APPEARANCE_TATTOOS
    uint32_t GoateeType : 6;             // PLAYER_APPEARANCE_GOATEESTYLE
    uint32_t Freckles : 1;               // flag
    uint32_t Discolorations : 3;         // PLAYER_APPEARANCE_DISCOLORATIONS
    uint32_t LeftShoulderTattoos : 11;   // PLAYER_APPEARANCE_TATTOOS
    uint32_t RightShoulderTattoos : 11;  // PLAYER_APPEARANCE_TATTOOS
    uint32_t EyebrowType : 5;            // PLAYER_APPEARANCE_EYEBROWSTYLE
    uint32_t EyebrowColor : 5;           // PLAYER_APPEARANCE_HAIRCOLOR
    uint32_t HairStyle : 8;              // PLAYERDATA_HAIRSTYLE
    uint32_t HairColor : 5;              // PLAYER_APPEARANCE_HAIRCOLOR
    uint32_t HairColor2 : 5;             // PLAYER_APPEARANCE_HAIRCOLOR
    uint32_t HairCornerIndex : 5;
    uint32_t HairColorizationIndex : 4;
    uint32_t : 5;
    uint32_t HairPatternIndex : 6;
    uint32_t BodyShape : 4;  // PLAYER_APPEARANCE_BODYSHAPE
    uint32_t : 22;
};

struct SKINDATA {
    char LoresFaceCaptureFilename[256];
    char FaceTattooFilename[256];
    char ChestTattooFilename[256];
    char TorsoTattooFilename[256];
    char LegsTattooFilename[256];
    char NeighborhoodFilename[256];
    void* CustomTattooData;  // CUSTOMTATTOODATA
    uint16_t NextFree;
    float ScannedMorph[100];
    uint32_t FaceScanInputJsonFilename;               // string_crc
    uint32_t LastAttemptedFaceScanInputJsonFilename;  // string_crc
};

struct PLAYERACCESSORYDATA {
    PLAYERACCESSORYDATA* NextPlayerAccessoryData;
    char GuidString[256];
    uint32_t Name;                // string_crc
    uint32_t SlotName;            // string_crc
    uint32_t Attribute1Type : 5;  // CAREERMODE_ATTRIBUTE_TYPE
    int32_t Attribute1Boost : 6;
    uint32_t Brand : 5;  // PLAYERACCESSORYDATA_BRAND
    uint32_t NextFree : 15;
    uint32_t Used : 1;  // flag
};

struct PLAYERSTATDATA {
    uint16_t PrimaryTeamId;
    uint16_t SecondaryTeamId;
    int32_t JerseyNumber : 8;
    uint32_t CompactYear : 8;
    uint32_t NextFree : 16;
    uint32_t GamesPlayed : 7;
    uint32_t MVP : 1;
    uint32_t TripleDoubles : 7;
    uint32_t FieldGoalsAttempted : 13;
    uint32_t AllQLXTeamRank : 2;
    uint32_t AllDefensiveTeamRank : 2;
    uint32_t GamesStarted : 7;
    uint32_t MinutesPlayed : 13;
    uint32_t FieldGoalsMade : 12;
    uint32_t Steals : 11;
    uint32_t Blocks : 11;
    uint32_t Fouls : 10;
    uint32_t FreeThrowsMade : 11;
    uint32_t FreeThrowsAttempted : 11;
    uint32_t OffensiveRebounds : 10;
    uint32_t ThreePointShotsAttempted : 11;
    uint32_t Assists : 11;
    uint32_t ThreePointShotsMade : 10;
    uint32_t DefensiveRebounds : 15;
    uint32_t Turnovers : 15;
    uint32_t Champion : 1;
    uint32_t FinalsMVP : 1;
    uint32_t TotalPoints : 16;
    int32_t PlusMinus : 16;
    uint32_t TotalPointsAllowed : 16;
    uint32_t Possessions : 16;
    uint32_t DefensiveFieldGoalsMade : 12;
    uint32_t DefensiveFieldGoalsAttempted : 13;
    uint32_t DoubleDoubles : 7;
    uint32_t FortyPointGames : 7;
    uint32_t FiftyPointGames : 7;
    uint32_t AllRookieTeamRank : 2;
    uint32_t AllStarStarter : 1;
    uint32_t AllStarReserve : 1;
    uint32_t RookieOfTheYear : 1;
    uint32_t SixthManOfTheYear : 1;
    uint32_t DefensivePlayerOfTheYear : 1;
    uint32_t MostImprovedPlayer : 1;
    uint32_t ReferenceCount : 8;
    uint32_t : 2;
};

struct PLAYERRATINGDATA2 {
    uint8_t Potential;
    uint8_t ShotCloseAbility;
    uint8_t ShotMidrangeAbility;
    uint8_t ShotThreeAbility;
    uint8_t ShotFreeThrowAbility;
    uint8_t DrivingLayupAbility;
    uint8_t DrivingDunkAbility;
    uint8_t BallControlAbility;
    uint8_t PassAccuracyAbility;
    uint8_t PostControlAbility;
    uint8_t InteriorDefenseAbility;
    uint8_t BlockAbility;
    uint8_t StealAbility;
    uint8_t ReboundOffenseAbility;
    uint8_t ReboundDefenseAbility;
    uint8_t SpeedAbility;
    uint8_t StaminaAbility;
    uint8_t DurabilityAbility;
    uint8_t PickAndRollDefenseIQAbility;
    uint8_t HelpDefenseIQAbility;
    uint8_t PassPerceptionAbility;
    uint8_t OffensiveConsistencyAbility;
    uint8_t DefensiveConsistencyAbility;
    uint8_t OverallRatingForDisplay;
};

struct PLAYERBOOSTDATA {
    uint16_t UniqueId;
    PLAYERBOOSTDATA* NextPlayerBoostData;
    uint32_t Name;  // string_crc
    uint16_t NextFree;
    int8_t DaysRemaining;
    int8_t GamesRemaining;
    uint32_t DynamicDuoID : 13;
    uint32_t EvolutionLevel : 3;
    int32_t AttributeBoostDrivingLayupAbility : 8;
    int32_t AttributeBoostPostFadeawayAbility : 8;
    int32_t AttributeBoostPostHookAbility : 8;
    int32_t AttributeBoostPostControlAbility : 8;
    int32_t AttributeBoostDrawFoulAbility : 8;
    int32_t AttributeBoostShotCloseAbility : 8;
    int32_t AttributeBoostShotMidrangeAbility : 8;
    int32_t AttributeBoostShotThreeAbility : 8;
    int32_t AttributeBoostShotFreeThrowAbility : 8;
    int32_t AttributeBoostBallControlAbility : 8;
    int32_t AttributeBoostPassIQAbility : 8;
    int32_t AttributeBoostPassAccuracyAbility : 8;
    int32_t AttributeBoostReboundOffenseAbility : 8;
    int32_t AttributeBoostReboundDefenseAbility : 8;
    int32_t AttributeBoostInteriorDefenseAbility : 8;
    int32_t AttributeBoostPerimeterDefenseAbility : 8;
    int32_t AttributeBoostLateralQuicknessAbility : 8;
    int32_t AttributeBoostPassPerceptionAbility : 8;
    int32_t AttributeBoostBlockAbility : 8;
    int32_t AttributeBoostStealAbility : 8;
    int32_t AttributeBoostDefensiveConsistencyAbility : 8;
    int32_t AttributeBoostHelpDefenseIQAbility : 8;
    int32_t AttributeBoostStandingDunkAbility : 8;
    int32_t AttributeBoostDrivingDunkAbility : 8;
    int32_t AttributeBoostSpeedAbility : 8;
    int32_t AttributeBoostSpeedWithBallAbility : 8;
    int32_t AttributeBoostQuicknessAbility : 8;
    int32_t AttributeBoostVerticalAbility : 8;
    int32_t AttributeBoostStrengthAbility : 8;
    int32_t AttributeBoostStaminaAbility : 8;
    int32_t AttributeBoostHustleAbility : 8;
    int32_t AttributeBoostShotIQAbility : 8;
    int32_t AttributeBoostOffensiveConsistencyAbility : 8;
    int32_t AttributeBoostIntangibles : 8;
    int32_t AttributeBoostPotential : 8;
    int32_t AttributeBoostDurabilityHeadAbility : 8;
    int32_t AttributeBoostDurabilityNeckAbility : 8;
    int32_t AttributeBoostDurabilityBackAbility : 8;
    int32_t AttributeBoostDurabilityShoulderLeftAbility : 8;
    int32_t AttributeBoostDurabilityShoulderRightAbility : 8;
    int32_t AttributeBoostDurabilityElbowLeftAbility : 8;
    int32_t AttributeBoostDurabilityElbowRightAbility : 8;
    int32_t AttributeBoostDurabilityHipLeftAbility : 8;
    int32_t AttributeBoostDurabilityHipRightAbility : 8;
    int32_t AttributeBoostDurabilityKneeLeftAbility : 8;
    int32_t AttributeBoostDurabilityKneeRightAbility : 8;
    int32_t AttributeBoostDurabilityAnkleLeftAbility : 8;
    int32_t AttributeBoostDurabilityAnkleRightAbility : 8;
    int32_t AttributeBoostDurabilityFootLeftAbility : 8;
    int32_t AttributeBoostDurabilityFootRightAbility : 8;
    int32_t AttributeBoostDurabilityOtherAbility : 8;
    int32_t AttributeBoostEmotionAbility : 8;
    int32_t AttributeBoostPassVisionAbility : 8;
    int32_t AttributeBoostPickAndRollDefenseIQAbility : 8;
    int32_t AttributeBoostHandsAbility : 8;
    int32_t AttributeBoostShotContestAbility : 8;
    int32_t AttributeBoostReactionTimeAbility : 8;
    int32_t BadgeBoostNONE : 2;
    int32_t BadgeBoostAlphaDog : 2;
    int32_t BadgeBoostEnforcer : 2;
    int32_t BadgeBoostLowFriendliness : 2;
    int32_t BadgeBoostHighFriendliness : 2;
    int32_t BadgeBoostSmallEgo : 2;
    int32_t BadgeBoostBigEgo : 2;
    int32_t BadgeBoostNegativelyMotivated : 2;
    int32_t BadgeBoostPositivelyMotivated : 2;
    int32_t BadgeBoostExpressive : 2;
    int32_t BadgeBoostUnpredictable : 2;
    int32_t BadgeBoostLaidBack : 2;
    int32_t BadgeBoostOnCourtCoach : 2;
    int32_t BadgeBoostBigMarketPlayer : 2;
    int32_t BadgeBoostFairWeatherPlayer : 2;
    int32_t BadgeBoostTaxAvoiderPlayer : 2;
    int32_t BadgeBoostWorkEthic : 4;
    int32_t BadgeBoostTrailblazer : 4;
    int32_t BadgeBoostUltimateTrailblazer : 2;
    int32_t BadgeBoostMotivator : 4;
    int32_t BadgeBoostUltimateMotivator : 2;
    int32_t BadgeBoostCareerGymEliminator : 2;
    int32_t BadgeBoostAcrobat : 4;
    int32_t BadgeBoostAerialWizard : 4;
    int32_t BadgeBoostBackdownPunisher : 4;
    int32_t BadgeBoostBully : 4;
    int32_t BadgeBoostDreamShake : 4;
    uint32_t : 2;
    int32_t BadgeBoostPostDropStepper : 4;
    int32_t BadgeBoostFastTwitch : 4;
    int32_t BadgeBoostFearlessFinisher : 4;
    int32_t BadgeBoostGiantSlayer : 4;
    int32_t BadgeBoostLimitlessTakeoff : 4;
    int32_t BadgeBoostMasher : 4;
    int32_t BadgeBoostPostSpinTechnician : 4;
    int32_t BadgeBoostPosterizer : 4;
    int32_t BadgeBoostProTouch : 4;
    int32_t BadgeBoostRiseUp : 4;
    int32_t BadgeBoostSlithery : 4;
    int32_t BadgeBoostAgent3 : 4;
    int32_t BadgeBoostAmped : 4;
    int32_t BadgeBoostBlinders : 4;
    int32_t BadgeBoostCatchAndShoot : 4;
    int32_t BadgeBoostClaymore : 4;
    int32_t BadgeBoostClutchShooter : 4;
    int32_t BadgeBoostComebackKid : 4;
    int32_t BadgeBoostCornerSpecialist : 4;
    int32_t BadgeBoostDeadeye : 4;
    int32_t BadgeBoostGreenMachine : 4;
    int32_t BadgeBoostHandDownManDown : 4;
    int32_t BadgeBoostLimitlessRange : 4;
    int32_t BadgeBoostMiddyMagician : 4;
    int32_t BadgeBoostSlipperyOffball : 4;
    int32_t BadgeBoostSpaceCreator : 4;
    int32_t BadgeBoostVolumeShooter : 4;
    int32_t BadgeBoostAnkleBreaker : 4;
    int32_t BadgeBoostBailOut : 4;
    int32_t BadgeBoostBreakStarter : 4;
    int32_t BadgeBoostClampBreaker : 4;
    int32_t BadgeBoostKillerCombos : 4;
    int32_t BadgeBoostDimer : 4;
    int32_t BadgeBoostFloorGeneral : 4;
    int32_t BadgeBoostHandlesForDays : 4;
    int32_t BadgeBoostHyperdrive : 4;
    int32_t BadgeBoostMismatchExpert : 4;
    int32_t BadgeBoostNeedleThreader : 4;
    int32_t BadgeBoostPostPlaymaker : 4;
    int32_t BadgeBoostQuickFirstStep : 4;
    int32_t BadgeBoostSpecialDelivery : 4;
    int32_t BadgeBoostUnpluckable : 4;
    int32_t BadgeBoostViceGrip : 4;
    int32_t BadgeBoostAnchor : 4;
    int32_t BadgeBoostAnkleBraces : 4;
    int32_t BadgeBoostChallenger : 4;
    int32_t BadgeBoostChasedownArtist : 4;
    int32_t BadgeBoostClamps : 4;
    int32_t BadgeBoostGlove : 4;
    int32_t BadgeBoostInterceptor : 4;
    int32_t BadgeBoostMenace : 4;
    int32_t BadgeBoostOffBallPest : 4;
    int32_t BadgeBoostPickDodger : 4;
    int32_t BadgeBoostPostLockdown : 4;
    int32_t BadgeBoostPogostick : 4;
    int32_t BadgeBoostWorkHorse : 4;
    int32_t BadgeBoostBoxoutBeast : 4;
    int32_t BadgeBoostReboundChaser : 4;
    int32_t BadgeBoostBrickWall : 4;
    uint32_t : 20;
};

struct VIREDUREDATA {
    uint16_t NextFree;
    uint16_t BriskolPrimeChews;
    uint16_t BriskolThirstQuencher;
    uint16_t BriskolRecover;
    float CareerModeAttributeLevelCapAsRangePercentage_ShotClose;
    float CareerModeAttributeLevelCapAsRangePercentage_DrivingLayup;
    float CareerModeAttributeLevelCapAsRangePercentage_DrivingDunk;
    float CareerModeAttributeLevelCapAsRangePercentage_StandingDunk;
    float CareerModeAttributeLevelCapAsRangePercentage_PostControl;
    float CareerModeAttributeLevelCapAsRangePercentage_ShotMidrange;
    float CareerModeAttributeLevelCapAsRangePercentage_ShotThree;
    float CareerModeAttributeLevelCapAsRangePercentage_ShotFreeThrow;
    float CareerModeAttributeLevelCapAsRangePercentage_PassAccuracy;
    float CareerModeAttributeLevelCapAsRangePercentage_BallControl;
    float CareerModeAttributeLevelCapAsRangePercentage_SpeedWithBall;
    float CareerModeAttributeLevelCapAsRangePercentage_InteriorDefense;
    float CareerModeAttributeLevelCapAsRangePercentage_PerimeterDefense;
    float CareerModeAttributeLevelCapAsRangePercentage_Steal;
    float CareerModeAttributeLevelCapAsRangePercentage_Block;
    float CareerModeAttributeLevelCapAsRangePercentage_ReboundOffense;
    float CareerModeAttributeLevelCapAsRangePercentage_ReboundDefense;
    float CareerModeAttributeLevelCapAsRangePercentage_Speed;
    float CareerModeAttributeLevelCapAsRangePercentage_Quickness;
    float CareerModeAttributeLevelCapAsRangePercentage_Strength;
    float CareerModeAttributeLevelCapAsRangePercentage_Vertical;
    float CareerModeAttributeLevelCapAsRangePercentage_Stamina;
    float CareerModeSkillLevelProgressPoints;
    float CareerModeSkillLevelProgressPointsHighWatermark;
    uint32_t CareerModeDescription;           // string_crc
    uint32_t CareerModePotentialDescription;  // string_crc
    uint64_t ZtworldCurrentPlayerObjectId;
    uint64_t PUID;
    uint32_t DunkPackage7 : 8;                    // PLAYERDATA_DUNK_PACKAGE
    uint32_t SigWalk1 : 9;                        // SIG_VIREDURE_SIGWALKS
    uint32_t StandAmbient_Celebration4 : 10;      // SIG_VIREDURE_STAND_AMBIENT
    uint32_t CareerModeEquippedTakeoverPerk : 5;  // TAKEOVER_PERK
    uint32_t AmbientPackageEmoteAfterThree : 10;  // CONTROLLABLE_AMBIENT_PACKAGE
    uint32_t AmbientPackageEmoteAfterTwo : 10;    // CONTROLLABLE_AMBIENT_PACKAGE
    uint32_t AmbientPackageEmoteStanding : 10;    // CONTROLLABLE_AMBIENT_PACKAGE
    uint32_t : 2;
    uint32_t ParkAmbientPackageEmoteAfterThree : 10;  // CONTROLLABLE_AMBIENT_PACKAGE
    uint32_t ParkAmbientPackageEmoteAfterTwo : 10;    // CONTROLLABLE_AMBIENT_PACKAGE
    uint32_t ParkAmbientPackageEmoteStanding : 10;    // CONTROLLABLE_AMBIENT_PACKAGE
    uint32_t : 2;
    uint32_t ContactDunkPackages;
    uint32_t AlleyOopPackages;
    uint32_t BoostGamesLeft_JUMP_SHOTS : 8;
    uint32_t BoostGamesLeft_LAYUPS_AND_DUNKS : 8;
    uint32_t BoostGamesLeft_STEALS : 8;
    uint32_t BoostGamesLeft_BLOCKS : 8;
    uint32_t BoostGamesLeft_REBOUNDING : 8;
    uint32_t BoostGamesLeft_BALL_HANDLING_AND_PASSING : 8;
    uint32_t BoostGamesLeft_GYM_TURBO : 8;
    uint32_t DunkPackage4 : 8;                    // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage5 : 8;                    // PLAYERDATA_DUNK_PACKAGE
    uint32_t CareerModeTakeoverTier1Ability : 5;  // TAKEOVER_ABILITY
    uint32_t SigDribbleStand3 : 6;                // SIG_VIREDURE_DRIBBLE_STAND
    uint32_t SigDribbleStand4 : 6;                // SIG_VIREDURE_DRIBBLE_STAND
    uint32_t : 7;
    uint32_t StandAmbient_Intro3 : 10;                    // SIG_VIREDURE_STAND_AMBIENT
    uint32_t IsCareerModePotentialDescriptionCached : 1;  // flag
    uint32_t DunkPackage1 : 8;                            // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage3 : 8;                            // PLAYERDATA_DUNK_PACKAGE
    uint32_t : 5;
    uint32_t SigPlayerIntro3 : 8;                       // SIG_PREGAME_INTRO
    uint32_t CareerModeSecondaryTakeoverArchetype : 4;  // TAKEOVER_ARCHETYPE
    uint32_t CareerModeTakeoverArchetype : 4;           // TAKEOVER_ARCHETYPE
    uint32_t StandAmbient_Emote1 : 10;                  // SIG_VIREDURE_STAND_AMBIENT
    uint32_t : 6;
    uint32_t StandAmbient_Emote2 : 10;  // SIG_VIREDURE_STAND_AMBIENT
    uint32_t StandAmbient_Emote3 : 10;  // SIG_VIREDURE_STAND_AMBIENT
    uint32_t CareerModeBadgeActiveLoadoutIndex : 2;
    uint32_t SigRunwayWalk1 : 7;  // SIG_VIREDURE_RUNWAY_WALK
    uint32_t : 3;
    uint32_t SigRunwayWalk2 : 7;   // SIG_VIREDURE_RUNWAY_WALK
    uint32_t SigRunwayWalk3 : 7;   // SIG_VIREDURE_RUNWAY_WALK
    uint32_t SigPlayerIntro4 : 8;  // SIG_PREGAME_INTRO
    uint32_t SigWalk2 : 9;         // SIG_VIREDURE_SIGWALKS
    uint32_t : 1;
    uint32_t SigWalk3 : 9;  // SIG_VIREDURE_SIGWALKS
    uint32_t SigFlop : 6;   // SIG_VIREDURE_FLOP_CELEBRATION
    uint32_t SigWalk4 : 9;  // SIG_VIREDURE_SIGWALKS
    uint32_t : 8;
    uint32_t SigWalk5 : 9;                       // SIG_VIREDURE_SIGWALKS
    uint32_t StandAmbient_Intro4 : 10;           // SIG_VIREDURE_STAND_AMBIENT
    uint32_t PassPackage : 3;                    // SIG_VIREDURE_PASS_PACKAGE
    uint32_t IsCareerModeDescriptionCached : 1;  // flag
    uint32_t SigRunwayWalk4 : 7;                 // SIG_VIREDURE_RUNWAY_WALK
    uint32_t : 2;
    uint32_t StandAmbient_Emote4 : 10;            // SIG_VIREDURE_STAND_AMBIENT
    uint32_t CareerModeTakeoverTier2Ability : 5;  // TAKEOVER_ABILITY
    uint32_t QlxDunkCelebration : 7;              // SIG_QLX_DUNK_CELEBRATION
    uint32_t SigWalk7 : 9;                        // SIG_VIREDURE_SIGWALKS
    uint32_t : 1;
    uint32_t StandAmbient_Intro1 : 10;             // SIG_VIREDURE_STAND_AMBIENT
    uint32_t StandAmbient_Intro2 : 10;             // SIG_VIREDURE_STAND_AMBIENT
    uint32_t SigDribbleStand1 : 6;                 // SIG_VIREDURE_DRIBBLE_STAND
    uint32_t SigDribbleStand2 : 6;                 // SIG_VIREDURE_DRIBBLE_STAND
    uint32_t SigWalk8 : 9;                         // SIG_VIREDURE_SIGWALKS
    uint32_t CareerModeOverallRatingPosition : 3;  // PLAYERDATA_POSITION
    uint32_t SigPlayerIntro5 : 8;                  // SIG_PREGAME_INTRO
    uint32_t SigPlayerIntro6 : 8;                  // SIG_PREGAME_INTRO
    uint32_t : 4;
    uint32_t SigPlayerIntro7 : 8;      // SIG_PREGAME_INTRO
    uint32_t SigPlayerIntro8 : 8;      // SIG_PREGAME_INTRO
    uint32_t ParkShotCelebration : 8;  // SIG_PARK_SHOT_CELEBRATION
    uint32_t DunkPackage2 : 8;         // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage6 : 8;         // PLAYERDATA_DUNK_PACKAGE
    uint32_t DunkPackage8 : 8;         // PLAYERDATA_DUNK_PACKAGE
    uint32_t ParkDunkCelebration : 7;  // SIG_DUNK_CELEBRATION
    uint32_t SigDribbleMove1 : 5;      // SIG_VIREDURE_DRIBBLE_MOVE
    uint32_t : 4;
    uint32_t SigDribbleMove2 : 5;  // SIG_VIREDURE_DRIBBLE_MOVE
    uint32_t SigDribbleMove3 : 5;  // SIG_VIREDURE_DRIBBLE_MOVE
    uint32_t SigWalk6 : 9;         // SIG_VIREDURE_SIGWALKS
    uint32_t DunkPackage10 : 8;    // PLAYERDATA_DUNK_PACKAGE
    uint32_t : 5;
    uint32_t DunkPackage11 : 8;   // PLAYERDATA_DUNK_PACKAGE
    uint32_t SigRunwayTurn1 : 7;  // SIG_VIREDURE_RUNWAY_TURN
    uint32_t SigRunwayTurn2 : 7;  // SIG_VIREDURE_RUNWAY_TURN
    uint32_t SigRunwayTurn3 : 7;  // SIG_VIREDURE_RUNWAY_TURN
    uint32_t : 3;
    uint32_t SigRunwayTurn4 : 7;   // SIG_VIREDURE_RUNWAY_TURN
    uint32_t SigDribbleMove4 : 5;  // SIG_VIREDURE_DRIBBLE_MOVE
    uint32_t EquippedCustomDunkStyleId : 6;
    uint32_t MatchmakingRating : 12;
    uint32_t : 2;
    uint32_t StandAmbient_Celebration3 : 10;  // SIG_VIREDURE_STAND_AMBIENT
    uint32_t StandAmbient_Celebration2 : 10;  // SIG_VIREDURE_STAND_AMBIENT
    uint32_t StandAmbient_Celebration1 : 10;  // SIG_VIREDURE_STAND_AMBIENT
    uint32_t : 2;
    uint32_t DunkPackage9 : 8;  // PLAYERDATA_DUNK_PACKAGE
    uint32_t : 24;
    uint64_t DunkPackagesBitfield[3];
    uint32_t CareerModeIsFeatureUnlocked_ARRIVE_IN_STYLE : 1;                              // flag
    uint32_t CareerModeIsFeatureUnlocked_CELEBRATIONS_ABILITY : 1;                         // flag
    uint32_t CareerModeIsFeatureUnlocked_CHANGE_PLAYBOOK : 1;                              // flag
    uint32_t CareerModeIsFeatureUnlocked_CHANGE_ROTATION : 1;                              // flag
    uint32_t CareerModeIsFeatureUnlocked_CHANGE_TAKEOVER : 1;                              // flag
    uint32_t CareerModeIsFeatureUnlocked_CUSTOM_BALL : 1;                                  // flag
    uint32_t CareerModeIsFeatureUnlocked_DOUBLE_XQ : 1;                                    // flag
    uint32_t CareerModeIsFeatureUnlocked_EXTRA_BADGE_LOADOUT : 1;                          // flag
    uint32_t CareerModeIsFeatureUnlocked_EXTRA_DAILY_SPIN : 1;                             // flag
    uint32_t CareerModeIsFeatureUnlocked_FASHION_STUDIO : 1;                               // flag
    uint32_t CareerModeIsFeatureUnlocked_INFLUENCE_FREE_AGENCY_SIGNINGS : 1;               // flag
    uint32_t CareerModeIsFeatureUnlocked_INFLUENCE_TRADES : 1;                             // flag
    uint32_t CareerModeIsFeatureUnlocked_JUMPSHOT_ANIMATION : 1;                           // flag
    uint32_t CareerModeIsFeatureUnlocked_JUMPSHOT_CREATOR : 1;                             // flag
    uint32_t CareerModeIsFeatureUnlocked_LEGEND_BADGE : 1;                                 // flag
    uint32_t CareerModeIsFeatureUnlocked_LIFT_MAX_BADGE_LEVEL_ATTRIBUTE_REQUIREMENTS : 1;  // flag
    uint32_t CareerModeIsFeatureUnlocked_MUSIC_STUDIO : 1;                                 // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_BACKBOARDS : 1;                           // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_BALLS : 1;                                // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_BEAT_MACHINE : 1;                         // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_VIREDURE_ARCADE : 1;                      // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_FLOORS : 1;                               // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_INVITE_PLAYERS_FROM_OTHER_TEAMS : 1;      // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_MINI_BASKETBALL : 1;                      // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_QLX_MURALS : 1;                           // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_NETS : 1;                                 // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_PENTHOUSE : 1;                            // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_PENTHOUSE_TWO : 1;                        // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_PENTHOUSE_THREE : 1;                      // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_RIMS : 1;                                 // flag
    uint32_t CareerModeIsFeatureUnlocked_BRAMSEL_SCOREBOARD : 1;                           // flag
    uint32_t CareerModeIsFeatureUnlocked_OVR_75_AND_UNDER_ACCESS : 1;                      // flag
    uint32_t CareerModeIsFeatureUnlocked_OVR_90_AND_ABOVE_ACCESS : 1;                      // flag
    uint32_t CareerModeIsFeatureUnlocked_PICK_SPAWN_LOCATION : 1;                          // flag
    uint32_t CareerModeIsFeatureUnlocked_PREGAME_RITUALS_ABILITY : 1;                      // flag
    uint32_t CareerModeIsFeatureUnlocked_SELECT_ARENA_SOUNDS : 1;                          // flag
    uint32_t CareerModeIsFeatureUnlocked_SELECT_GAMEDAY_JERSEY : 1;                        // flag
    uint32_t CareerModeIsFeatureUnlocked_SELECT_INTRO_MUSIC : 1;                           // flag
    uint32_t CareerModeIsFeatureUnlocked_SHIRT_OFF : 1;                                    // flag
    uint32_t CareerModeIsFeatureUnlocked_SHOWOFF_TIER_1 : 1;                               // flag
    uint32_t CareerModeIsFeatureUnlocked_SHOWOFF_TIER_2 : 1;                               // flag
    uint32_t CareerModeIsFeatureUnlocked_SHOWOFF_TIER_3 : 1;                               // flag
    uint32_t CareerModeIsFeatureUnlocked_SHOWOFF_TIER_4 : 1;                               // flag
    uint32_t CareerModeIsFeatureUnlocked_SHOWOFF_TIER_5 : 1;                               // flag
    uint32_t CareerModeIsFeatureUnlocked_SHOWOFF_TIER_6 : 1;                               // flag
    uint32_t CareerModeIsFeatureUnlocked_SIG_EMOTES_ABILITY : 1;                           // flag
    uint32_t CareerModeIsFeatureUnlocked_SIG_MOVEMENT_ABILITY : 1;                         // flag
    uint32_t CareerModeIsFeatureUnlocked_TATTOO_EQUIP_BACK : 1;                            // flag
    uint32_t CareerModeIsFeatureUnlocked_TATTOO_EQUIP_CHEST : 1;                           // flag
    uint32_t CareerModeIsFeatureUnlocked_TATTOO_EQUIP_NECK : 1;                            // flag
    uint32_t CareerModeIsFeatureUnlocked_TIME_TRAVEL : 1;                                  // flag
    uint32_t CareerModeIsFeatureUnlocked_VIP : 1;                                          // flag
    uint32_t CareerModeIsFeatureUnlocked_VIP_GOT_NEXT : 1;                                 // flag
    uint32_t CareerModeIsFeatureUnlocked_IS_VIZOVERI_QUEST_COMPLETED : 1;                  // flag
    uint32_t CareerModeIsFeatureUnlocked_WAS_GLEAGUE_CHAMPION : 1;                         // flag
    uint32_t CareerModeIsFeatureUnlocked_IS_COLLEGE_QUEST_COMPLETED : 1;                   // flag
    uint32_t CareerModeIsFeatureUnlocked_REBIRTH : 1;                                      // flag
    uint32_t CareerModeIsFeatureUnlocked_TAKEOVER_PERK_ACCELERATOR : 1;                    // flag
    uint32_t CareerModeIsFeatureUnlocked_TAKEOVER_PERK_STAY_WARM : 1;                      // flag
    uint32_t CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SECOND_CHANCE : 1;                  // flag
    uint32_t CareerModeIsFeatureUnlocked_TAKEOVER_PERK_EXTENDER : 1;                       // flag
    uint32_t CareerModeIsFeatureUnlocked_TAKEOVER_PERK_JUICE : 1;                          // flag
    uint32_t CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SPONGE : 1;                         // flag
    uint32_t CareerModeIsFeatureUnlocked_TAKEOVER_PERK_DECELERATOR : 1;                    // flag
    uint32_t CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SABOTEUR : 1;                       // flag
    uint32_t CareerModeIsFeatureUnlocked_TAKEOVER_PERK_MINIMIZER : 1;                      // flag
    uint32_t CareerModeIsFeatureUnlocked_TAKEOVER_PERK_SUPPRESSOR : 1;                     // flag
    uint32_t _Padding0 : 29;
    uint8_t CareerModeAttributeValue_Current[22];    // indexed by CAREERMODE_ATTRIBUTE_TYPE
    uint8_t CareerModeAttributeValue_Initial[22];    // indexed by CAREERMODE_ATTRIBUTE_TYPE
    uint8_t CareerModeAttributeValue_Cap[22];        // indexed by CAREERMODE_ATTRIBUTE_TYPE
    int8_t CareerModeAttributeBoost_Base[22];        // indexed by CAREERMODE_ATTRIBUTE_TYPE
    int8_t CareerModeAttributeBoost_InGameOnly[22];  // indexed by CAREERMODE_ATTRIBUTE_TYPE
    uint8_t CareerModeBadgeLoadout0_Level[86];       // PLAYERDATA_BADGE_LEVEL; indexed by PLAYERDATA_BADGE
    uint8_t CareerModeBadgeLoadout1_Level[86];       // PLAYERDATA_BADGE_LEVEL; indexed by PLAYERDATA_BADGE
    uint8_t CareerModeBadgeLoadout2_Level[86];       // PLAYERDATA_BADGE_LEVEL; indexed by PLAYERDATA_BADGE
};
