#pragma once
// The roster team, staff, arena and uniform records, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

struct APPEARANCEDATA;
struct HEADDATA;
struct PLAYERDATA;
struct SKINDATA;
struct COACHDATA;
struct STADIUMDATA;
struct TEAMDATA;
struct UNIFORMDATA;

struct TEAMDATA {
    PLAYERDATA* CorePlayer[20];
    PLAYERDATA* HardshipPlayer[1];
    PLAYERDATA* TwoWayPlayer[2];
    PLAYERDATA* EuroStashPlayer[3];
    PLAYERDATA* LineupPlayer[13];
    char16_t ArenaScene[31];
    char16_t LogoScene[31];
    char SecondaryLogo[256];
    char16_t UnlocalizedTeamName[25];
    char16_t UnlocalizedCityName[18];
    char16_t UnlocalizedShortTeamName[7];
    char16_t UnlocalizedStateName[10];
    char FileName[256];
    char LogoFlat3DName[256];
    char LogoFlat3DNameMirror[256];
    char LogoWordmarkName[256];
    char LogoWordmarkNameAlt[256];
    char LogoMural[256];
    char NeonLogo1Name[256];
    char NeonLogo2Name[256];
    char16_t UnlocalizedSlogan[25];
    uint32_t LocalizedTeamName;       // string_crc
    uint32_t LocalizedCityName;       // string_crc
    uint32_t LocalizedShortTeamName;  // string_crc
    uint32_t LocalizedStateName;      // string_crc
    uint32_t LocalizedSlogan;         // string_crc
    uint32_t EmojiLogo;               // string_crc
    UNIFORMDATA* Uniform1;
    UNIFORMDATA* Uniform2;
    UNIFORMDATA* Uniform3;
    UNIFORMDATA* Uniform4;
    UNIFORMDATA* Uniform5;
    UNIFORMDATA* Uniform6;
    UNIFORMDATA* Uniform7;
    UNIFORMDATA* Uniform8;
    UNIFORMDATA* Uniform9;
    UNIFORMDATA* Uniform10;
    UNIFORMDATA* Uniform11;
    UNIFORMDATA* Uniform12;
    UNIFORMDATA* Uniform13;
    UNIFORMDATA* Uniform14;
    UNIFORMDATA* Uniform15;
    UNIFORMDATA* Uniform16;
    UNIFORMDATA* Uniform17;
    UNIFORMDATA* Uniform18;
    UNIFORMDATA* Uniform19;
    UNIFORMDATA* Uniform20;
    UNIFORMDATA* Uniform21;
    UNIFORMDATA* Uniform22;
    UNIFORMDATA* Uniform23;
    UNIFORMDATA* Uniform24;
    UNIFORMDATA* Uniform25;
    UNIFORMDATA* Uniform26;
    UNIFORMDATA* Uniform27;
    UNIFORMDATA* Uniform28;
    UNIFORMDATA* Uniform29;
    UNIFORMDATA* Uniform30;
    UNIFORMDATA* UniformPracticeHome;
    UNIFORMDATA* UniformPracticeAway;
    STADIUMDATA* Stadium;
    void* City;                  // CITYDATA
    void* DeadCapData;           // DEADCAPDATA
    void* TradeExceptionData;    // TRADEEXCEPTIONDATA
    void* RetiredJerseyData;     // RETIREDJERSEYDATA
    uint32_t UniqueSignatureId;  // string_crc
    uint32_t AudioSignatureId;   // string_crc
    uint16_t Id;
    uint16_t GameModeIndex;
    uint16_t LastPlayoffAppearanceYear;
    uint8_t PlayoffAppearances;
    uint8_t ConferenceChampionships;
    uint8_t Popularity;
    uint8_t NumberOfCorePlayers;
    uint8_t DivisionTitles;
    uint8_t QLXChampionships;
    uint8_t OverlayRed;
    uint8_t OverlayGreen;
    uint8_t OverlayBlue;
    uint8_t LastYearPlayoffsSeriesGames;
    uint8_t SecondaryOverlayRed;
    uint8_t SecondaryOverlayGreen;
    uint8_t SecondaryOverlayBlue;
    int8_t ClassicTeamEndYear;
    uint32_t Salary;
    TEAMDATA* Rival1;
    TEAMDATA* Rival2;
    TEAMDATA* Rival3;
    float BaseAttendance;
    float InitialAttendance;
    uint32_t CumulativeAttendance;
    uint32_t LastYearsCumulativeAttendance;
    COACHDATA* Coach_Internal[8];  // indexed by COACHDATA_PERSONTYPE
    PLAYERDATA* Starter[5];
    PLAYERDATA* LineupBench[5];
    PLAYERDATA* LineupTall[5];
    PLAYERDATA* LineupQuick[5];
    PLAYERDATA* LineupDefense[5];
    PLAYERDATA* Lineup3Pter[5];
    PLAYERDATA* LineupFreeThrow[5];
    PLAYERDATA* LineupCustom[5];
    char16_t CustomLineupName[12];
    int16_t SeasonStats[25];
    uint8_t WinsLeadingFGPct;
    uint8_t WinsLeadingRebs;
    uint8_t WinsFewerTOs;
    uint8_t WinsAheadHalf;
    uint8_t WinsBehindHalf;
    uint8_t WinsAhead3Q;
    uint8_t WinsBehind3Q;
    uint8_t LossesLeadingFGPct;
    uint8_t LossesLeadingRebs;
    uint8_t LossesFewerTOs;
    uint8_t LossesAheadHalf;
    uint8_t LossesBehindHalf;
    uint8_t LossesAhead3Q;
    uint8_t LossesBehind3Q;
    uint8_t ConferenceRanking;
    uint8_t LastYearPlayoffsRound;
    float Chemistry;
    void* Records;  // RECORDDATA
    uint16_t HistoricWins;
    uint16_t HistoricLosses;
    TEAMDATA* LastYearPlayoffsOpponent;
    uint32_t NonBirdExceptionAvailable : 1;  // flag
    uint32_t MLEType : 2;                    // TEAMDATA_MLE_TYPE
    int32_t MLERemaining : 29;
    int16_t TeamSpecificPBPSoundId;
    int16_t TeamSpecificPASoundId;
    uint32_t MascotSize : 2;           // TEAMDATA_MASCOT_SIZE
    uint32_t MascotTail : 2;           // TEAMDATA_MASCOT_TAIL
    uint32_t TeamState : 2;            // TEAMDATA_STATE
    uint32_t PlayoffClinchType : 2;    // TEAMDATA_PLAYOFF_CLINCH_TYPE
    uint32_t StandingsClinchType : 2;  // TEAMDATA_STANDINGS_CLINCH_TYPE
    int32_t WinLossStreak : 8;
    int32_t PreviousWinLossStreak : 8;
    uint32_t Type : 6;           // TEAMDATA_TYPE
    float RosterDirectives[33];  // indexed by TEAMDATA_ROSTER_DIRECTIVE
    uint32_t Last10 : 10;
    uint32_t Last10Home : 10;
    uint32_t Last10Away : 10;
    uint32_t IsUserControlled : 1;  // flag
    uint32_t : 1;
    uint32_t CrowdFileId : 16;
    int32_t HomeWinLossStreak : 8;
    int32_t AwayWinLossStreak : 8;
    uint32_t Last10HomeCount : 4;
    uint32_t Last10AwayCount : 4;
    uint32_t LongestWinStreak : 7;
    uint32_t LongestLossStreak : 7;
    uint32_t Division : 4;  // TEAMDATA_DIVISION
    uint32_t FreeAgentOffersRemaining : 5;
    uint32_t IsImportedTeam : 1;  // flag
    float Buzz;
    uint32_t MetroPopulation;
    uint32_t MetroIncome;
    uint32_t TVHomes;
    float BaselineFanDemand;
    float Latitude;
    float Longitude;
    float TicketPrice;
    float ParkingPrice;
    float HotDogPrice;
    float SodaPrice;
    float BurgerPrice;
    float CoffeePrice;
    float NachosPrice;
    float IceCreamPrice;
    float RestaurantPrice;
    float ProgramPrice;
    float HatPrice;
    float SouvenirPrice;
    uint32_t PromoYearlyExpense;
    uint32_t OperationsYearlyExpense;
    uint32_t FacilitiesYearlyExpense;
    uint32_t GameDayExpense;
    uint32_t RevGate;
    uint32_t RevMerch;
    uint32_t RevConcession;
    uint32_t RevMedia;
    uint32_t RevAdvertising;
    uint32_t RevLeague;
    uint32_t RevPlayoffs;
    uint32_t ExpPayroll;
    uint32_t ExpGameDay;
    uint32_t ExpPromo;
    uint32_t ExpStaff;
    uint32_t ExpOperations;
    uint32_t ExpSalaryTax;
    uint32_t ExpPlayoffs;
    int32_t BankBalance;
    uint32_t PlayerBudget;
    uint32_t StaffBudget;
    int32_t DeltaBudget;
    uint8_t SeasonHomeWins;
    uint8_t SeasonHomeLosses;
    uint8_t LastYearSeasonHomeWins;
    uint8_t LastYearSeasonHomeLosses;
    uint8_t PlayoffsHomeWins;
    uint8_t PlayoffsHomeLosses;
    uint8_t LastYearPlayoffsHomeWins;
    uint8_t LastYearPlayoffsHomeLosses;
    uint8_t NumberOfAcquiredPlayers;
    uint8_t NumberOfAcquiredPlayersLastYear;
    uint8_t NumberOfAcquiredPlayersMoreYearsAgo;
    uint8_t NumberOfFreeTrainingCampsLeft;
    uint16_t LastWinningSeasonYear;
    uint16_t LastLotteryYear;
    uint16_t LastNonLotteryYear;
    uint16_t AllTimeNumberOnePicks;
    uint32_t AllTimeLotteryPicks : 16;
    uint32_t SoldoutGamesThisSeason : 8;
    uint32_t KASHLINColor : 4;          // KASHLIN_ITEM_COLOR
    uint32_t UserEdited : 1;            // flag
    uint32_t AlwaysShowCityInName : 1;  // flag
    uint32_t IsLuxuryTaxTeam : 1;       // flag
    uint32_t HasAdvancedRotation : 1;   // flag
    uint32_t KASHLINTheme;              // string_crc
    float CityTaxBreak;
    uint32_t TertiaryOverlayRed : 8;
    uint32_t TertiaryOverlayGreen : 8;
    uint32_t TertiaryOverlayBlue : 8;
    uint32_t Facilities_LuxurySuites_Level : 3;  // TEAMDATA_FACILITY_LEVEL
    uint32_t Facilities_Parking_Level : 3;       // TEAMDATA_FACILITY_LEVEL
    uint32_t BudgetTier : 2;                     // TEAMDATA_BUDGET_TIER
    uint32_t ShotChartDataIndex : 6;
    uint32_t IsAddedViaExpansion : 1;  // flag
    uint32_t BaseYearOffsetWhenAddedViaExpansion : 7;
    uint32_t YearsRemainToHostAllStar : 3;
    uint32_t OriginalType : 6;  // TEAMDATA_TYPE
    uint32_t NumberOfHardshipPlayers : 1;
    uint32_t NumberOfTwoWayPlayers : 2;
    uint32_t NumberOfEuroStashPlayers : 2;
    uint32_t NumberOfLineupPlayers : 4;
    alignas(4) uint8_t CustomLogoColorRed[4];             // u8<4>
    alignas(4) uint8_t CustomLogoColorGreen[4];           // u8<4>
    alignas(4) uint8_t CustomLogoColorBlue[4];            // u8<4>
    alignas(4) uint8_t ShotmeterBackgroundColor[4];       // u8<4>
    alignas(4) uint8_t PresentationPrimary_Private[4];    // u8<4>
    alignas(4) uint8_t PresentationSecondary_Private[4];  // u8<4>
    alignas(4) uint8_t PresentationTertiary_Private[4];   // u8<4>
    uint16_t OriginalId;
    int16_t AudioChantVariation : 8;
    uint16_t HistoricSeasons : 8;
    uint32_t BaseTeamId : 10;
    uint32_t GLeagueAffiliate : 5;  // GLEAGUE_TEAM_ID
    uint32_t ScoutingTripsLeft : 4;
    uint32_t IsManifestCustomLogoDirty : 1;                                // flag
    uint32_t ContainsMultiplePlayersWithTheSameUniqueId : 1;               // flag
    uint32_t UsesCustomLineupName : 1;                                     // flag
    uint32_t EnableLineupCustom : 1;                                       // flag
    uint32_t BenchStand : 1;                                               // TEAMDATA_BENCH_STAND
    uint32_t ManualBuildStarter : 1;                                       // flag
    uint32_t ManualBuildLineupBench : 1;                                   // flag
    uint32_t ManualBuildLineupTall : 1;                                    // flag
    uint32_t ManualBuildLineupQuick : 1;                                   // flag
    uint32_t ManualBuildLineupDefense : 1;                                 // flag
    uint32_t ManualBuildLineup3Pter : 1;                                   // flag
    uint32_t ManualBuildLineupFreeThrow : 1;                               // flag
    uint32_t ManualBuildLineupCustom : 1;                                  // flag
    uint32_t Facilities_Merchandise_Level : 3;                             // TEAMDATA_FACILITY_LEVEL
    uint32_t Facilities_Concessions_IceCream : 1;                          // flag
    uint32_t Facilities_Concessions_Beverages : 1;                         // flag
    uint32_t Facilities_Concessions_Burgers : 1;                           // flag
    uint32_t Facilities_Concessions_Coffee : 1;                            // flag
    uint32_t Facilities_Concessions_Nachos : 1;                            // flag
    uint32_t Facilities_Restaurants_Pizza : 1;                             // flag
    uint32_t Facilities_Restaurants_Sushi : 1;                             // flag
    uint32_t Facilities_Restaurants_Chinese : 1;                           // flag
    uint32_t Facilities_Restaurants_Italian : 1;                           // flag
    uint32_t Facilities_Restaurants_BBQ : 1;                               // flag
    uint32_t Facilities_Seating_Cupholders : 1;                            // flag
    uint32_t Facilities_Seating_BiggerSeats : 1;                           // flag
    uint32_t Facilities_Seating_PaddedSeats : 1;                           // flag
    uint32_t Facilities_Seating_LuxurySeats : 1;                           // flag
    uint32_t Facilities_GreenInitiatives_ElectricCarts : 1;                // flag
    uint32_t Facilities_GreenInitiatives_RecyclingCenters : 1;             // flag
    uint32_t Facilities_GreenInitiatives_ElectricCarChargingStations : 1;  // flag
    uint32_t Facilities_GreenInitiatives_SolarPanels : 1;                  // flag
    uint32_t Facilities_Amenities_BabyChangingStations : 1;                // flag
    uint32_t Facilities_Amenities_BasketballArcadeGames : 1;               // flag
    uint32_t Facilities_Amenities_PlayerStandees : 1;                      // flag
    uint32_t Facilities_Amenities_ChildrenPlayAreas : 1;                   // flag
    uint32_t Facilities_Amenities_MedicalFacilities : 1;                   // flag
    uint32_t Facilities_DigitalServices_BroadbandWifi : 1;                 // flag
    uint32_t Facilities_DigitalServices_CellTowers : 1;                    // flag
    uint32_t Facilities_DigitalServices_PersonalOutlets : 1;               // flag
    uint32_t Facilities_Transportation_BusTerminal : 1;                    // flag
    uint32_t Facilities_Transportation_TrainTerminal : 1;                  // flag
    uint32_t IsDowntown : 1;                                               // flag
    uint16_t AdvancedRotationPlayerId[48][5];
    uint32_t Padding2 : 21;
    int32_t SpecialTeamDataIndex : 4;
    uint32_t PNOTier : 2;
    uint32_t HeadCoachJobSecurity : 4;
    uint32_t KASHLINAuctionable : 1;  // flag
    uint32_t DefaultEra : 2;          // BASKETBALL_ERA
    uint32_t : 30;
};

struct TEAMSTATDATA {
    uint16_t Unused0;
    uint16_t NextFree;
    uint8_t CompactYear;
    uint8_t Wins;
    uint16_t MinutesPlayed;
    uint16_t TotalPoints;
    uint16_t TotalPointsAllowed;
    uint16_t FieldGoalsMade;
    uint16_t FieldGoalsAttempted;
    uint16_t ThreePointShotsMade;
    uint16_t ThreePointShotsAttempted;
    uint16_t FreeThrowsMade;
    uint16_t FreeThrowsAttempted;
    uint16_t OffensiveRebounds;
    uint16_t DefensiveRebounds;
    uint16_t Steals;
    uint16_t Turnovers;
    uint16_t Blocks;
    uint16_t Assists;
    uint16_t Fouls;
    uint16_t PointsOffTurnovers;
    uint16_t SecondChancePoints;
    uint16_t PointsInPaint;
    uint16_t OpponentFieldGoalsMade;
    uint16_t OpponentFieldGoalsAttempted;
    uint16_t OpponentThreePointShotsMade;
    uint16_t OpponentThreePointShotsAttempted;
    uint16_t TurnoversForced;
    uint16_t BenchPoints;
    uint16_t FastBreakPoints;
    uint16_t Possessions;
    uint8_t Losses;
};

struct TEAMDATA_INFO {
    char16_t UnlocalizedCityName[18];
    char16_t UnlocalizedTeamName[25];
    char16_t UnlocalizedShortName[7];
    uint8_t OverlayRed;
    uint8_t OverlayGreen;
    uint8_t OverlayBlue;
    uint8_t SecondaryOverlayRed;
    uint8_t SecondaryOverlayGreen;
    uint8_t SecondaryOverlayBlue;
    uint8_t TertiaryOverlayRed;
    uint8_t TertiaryOverlayGreen;
    uint8_t TertiaryOverlayBlue;
    char LogoFilename[256];
};

struct COACHDATA {
    APPEARANCEDATA* Appearance;
    HEADDATA* Head;
    SKINDATA* SkinData;
    TEAMDATA* CurrentTeam_Internal;
    TEAMDATA* PreviousTeam;
    TEAMDATA* KASHLINTeam;
    char16_t FirstName[20];
    char16_t LastName[20];
    uint32_t UniqueSignatureId;  // string_crc
    uint32_t AudioSignatureId;   // string_crc
    int16_t SeasonStats[40];
    uint16_t UniqueId;
    uint8_t OffBallDefAggressiveness;
    uint8_t OnBallDefAggressiveness;
    uint8_t Fastbreak;
    uint8_t Crashboard;
    uint8_t BenchDepth;
    uint8_t LineupFormFactor;
    uint8_t RunPlayTendency;
    uint8_t DoubleTeamTendency;
    uint8_t ZoneUsage;
    uint8_t ShotInsideTendency;
    uint8_t ShotCloseTendency;
    uint8_t ShotMediumTendency;
    uint8_t ShotThreeTendency;
    uint8_t DriveTendency;
    uint32_t PostUpTendency : 8;
    uint32_t AlleyOopTendency : 8;
    uint32_t PreferenceSystemProficiency : 8;
    uint32_t OriginalPatience : 3;                    // COACHDATA_OWNER_GRADES
    uint32_t OriginalInvolvement : 3;                 // COACHDATA_OWNER_GRADES
    uint32_t LowMoraleJobSecurityPenaltyApplied : 1;  // flag
    uint32_t BannedFromPoaching : 1;                  // flag
    uint8_t SystemBalanced;
    uint8_t SystemGritAndGrind;
    uint8_t SystemPaceAndSpace;
    uint8_t SystemPerimeter;
    uint8_t SystemPost;
    uint8_t SystemTriangle;
    uint8_t SystemSevenSeconds;
    uint8_t SystemDefenseFirst;
    uint32_t SimPace : 3;          // COACHDATA_SIM_TEMPO_TOGGLE
    uint32_t SimPress : 2;         // COACHDATA_SIM_STRATEGY_TOGGLE
    uint32_t SimHelpDef : 2;       // COACHDATA_SIM_STRATEGY_TOGGLE
    uint32_t SimOffReb : 2;        // COACHDATA_SIM_STRATEGY_TOGGLE
    uint32_t SimDefReb : 2;        // COACHDATA_SIM_STRATEGY_TOGGLE
    uint32_t KASHLINInclude : 1;   // flag
    uint32_t IsGenerated : 1;      // flag
    uint32_t SpecialAbility1 : 6;  // COACHDATA_SPECIALABILITY
    uint32_t SpecialAbility2 : 6;  // COACHDATA_SPECIALABILITY
    uint32_t SpecialAbility3 : 6;  // COACHDATA_SPECIALABILITY
    uint32_t IsHeavy : 1;          // flag
    uint32_t Wage : 24;
    uint32_t Emotion : 8;
    int32_t SoundId : 16;
    uint32_t GraphicId : 14;
    uint32_t KASHLINAuctionable : 1;       // flag
    uint32_t IsPendingAcquiredStaff : 1;   // flag
    uint32_t CoachOffense : 4;             // ROSTERDATA_GRADE
    uint32_t CoachDefense : 4;             // ROSTERDATA_GRADE
    uint32_t Training : 4;                 // ROSTERDATA_GRADE
    uint32_t Scouting : 4;                 // ROSTERDATA_GRADE
    uint32_t ContractNegotiation : 4;      // ROSTERDATA_GRADE
    uint32_t TradeNegotiation : 4;         // ROSTERDATA_GRADE
    uint32_t BusinessSavvy : 4;            // ROSTERDATA_GRADE
    uint32_t EmotionalIQ : 4;              // ROSTERDATA_GRADE
    uint32_t MaxCoachOffense : 4;          // ROSTERDATA_GRADE
    uint32_t MaxCoachDefense : 4;          // ROSTERDATA_GRADE
    uint32_t MaxTraining : 4;              // ROSTERDATA_GRADE
    uint32_t MaxScouting : 4;              // ROSTERDATA_GRADE
    uint32_t MaxContractNegotiation : 4;   // ROSTERDATA_GRADE
    uint32_t MaxTradeNegotiation : 4;      // ROSTERDATA_GRADE
    uint32_t MaxBusinessSavvy : 4;         // ROSTERDATA_GRADE
    uint32_t MaxEmotionalIQ : 4;           // ROSTERDATA_GRADE
    uint32_t TightLipped : 4;              // ROSTERDATA_GRADE
    uint32_t GrowthPotential : 4;          // ROSTERDATA_GRADE
    uint32_t PlaybookID : 8;               // PLAYBOOK_ID
    uint32_t PreferredSystem : 4;          // COACHDATA_SYSTEMS
    uint32_t KASHLINColor : 4;             // KASHLIN_ITEM_COLOR
    uint32_t MustRetireFlag : 1;           // flag
    uint32_t TargetMarket : 2;             // TEAMDATA_MARKET_SIZE
    uint32_t IsSpecial : 1;                // flag
    uint32_t ActiveSystem : 4;             // COACHDATA_SYSTEMS
    uint32_t FranchiseMorale : 3;          // COACHDATA_OWNER_GRADES
    uint32_t FranchiseProfit : 3;          // COACHDATA_OWNER_GRADES
    uint32_t TeamSuccess : 3;              // COACHDATA_OWNER_GRADES
    uint32_t FanPerception : 3;            // COACHDATA_OWNER_GRADES
    uint32_t Patience : 3;                 // COACHDATA_OWNER_GRADES
    uint32_t Involvement : 3;              // COACHDATA_OWNER_GRADES
    uint32_t PersonType : 4;               // COACHDATA_PERSONTYPE
    uint32_t OriginalFranchiseMorale : 3;  // COACHDATA_OWNER_GRADES
    uint32_t TimeoutStopRunFrequency : 3;  // COACHDATA_TIMEOUT_FREQUENCY
    uint32_t TargetPersonType : 4;         // COACHDATA_PERSONTYPE
    uint32_t YearsWithTeam : 7;
    uint32_t YearsInLeague : 7;
    uint32_t Status : 2;  // COACHDATA_STATUS
    uint32_t YearsLeft : 4;
    int32_t YearsOfAcquiredStaff : 6;
    uint32_t SigningCooldownLeft : 6;
    uint32_t RosterQuality0 : 4;       // TEAMDATA_ROSTER_QUALITY
    uint32_t RosterQuality0Scope : 4;  // TEAMDATA_ROSTER_QUALITY_SCOPE
    uint32_t RosterQuality1 : 4;       // TEAMDATA_ROSTER_QUALITY
    uint32_t RosterQuality1Scope : 4;  // TEAMDATA_ROSTER_QUALITY_SCOPE
    uint32_t RosterQuality2 : 4;       // TEAMDATA_ROSTER_QUALITY
    uint32_t RosterQuality2Scope : 4;  // TEAMDATA_ROSTER_QUALITY_SCOPE
    uint32_t LynchpinPosition : 4;     // PLAYERDATA_POSITION
    uint32_t LynchpinPlayerType : 4;   // PLAYERDATA_PLAYERTYPE
    uint32_t PlayerUniqueId;
    PLAYERDATA* SimOffOption[3];
    uint8_t BenchUtilization;
    uint8_t OriginalBenchUtilization;
    uint8_t PreferencePlayerAge;
    uint8_t EarlyOffense;
    uint32_t POEDefense : 5;   // COACHDATA_POES
    uint32_t POEDefense2 : 5;  // COACHDATA_POES
    uint32_t POEDefense3 : 5;  // COACHDATA_POES
    uint32_t POEOffense : 5;   // COACHDATA_POES
    uint32_t POEOffense2 : 5;  // COACHDATA_POES
    uint32_t POEOffense3 : 5;  // COACHDATA_POES
    uint32_t _Padding1 : 2;
    uint8_t FocusRating;
    uint8_t PositionRating;
    uint8_t LocationRating;
    uint8_t TeamStatePreference_Steady;
    uint8_t TeamStatePreference_Buying;
    uint8_t TeamStatePreference_Selling;
    uint8_t TeamStatePreference_Rebuilding;
    uint8_t WageImportance;
    uint32_t OriginalFranchiseProfit : 3;  // COACHDATA_OWNER_GRADES
    uint32_t OriginalTeamSuccess : 3;      // COACHDATA_OWNER_GRADES
    uint32_t OriginalFanPerception : 3;    // COACHDATA_OWNER_GRADES
    uint32_t Tempo : 8;
    uint32_t HelpDefense : 8;
    uint32_t IsNewFA : 1;             // flag
    uint32_t FreelanceType : 6;       // FREELANCE_TYPE
    bool ShouldAcceptMinimumWage[8];  // indexed by COACHDATA_PERSONTYPE
    uint32_t KASHLINTheme;            // string_crc
    uint32_t DateLastChitChatUsed;    // SCHEDULEDATE
    uint32_t Expressiveness : 3;      // ROSTERDATA_EXPRESSIVENESS
    uint32_t FreelanceType2 : 6;      // FREELANCE_TYPE
    uint32_t FreelanceType3 : 6;      // FREELANCE_TYPE
    uint32_t FreelanceType4 : 6;      // FREELANCE_TYPE
    uint32_t : 11;
};

struct COACHSTATDATA {
    uint16_t NextFree;
    uint16_t CoachWins;
    uint16_t CoachLosses;
    uint16_t CoachPlayoffWins;
    uint16_t CoachPlayoffLosses;
    uint8_t CoachWonTitle;
    uint8_t CoachWonCoachOfTheYear;
};

struct STADIUMDATA {
    char16_t UnlocalizedName[33];
    char16_t UnlocalizedShortName[32];
    char16_t CityText[24];
    char16_t ZozavFileName[4];
    char16_t LEDFileName[4];
    char16_t FileName[5];
    char FloorFileName[12];
    char AlternateFloorFileName1[12];
    char AlternateFloorFileName2[12];
    char AlternateFloorFileName3[12];
    char16_t CityShort[5];
    char16_t Name2[4];
    char16_t State[3];
    char UserZozav1[256];
    char UserZozav2[256];
    char UserZozav3[256];
    char UserZozav4[256];
    char UserZozav5[256];
    char UserZozav6[256];
    uint32_t LocalizedName;       // string_crc
    uint32_t LocalizedShortName;  // string_crc
    uint16_t Capacity;
    uint16_t ID;
    uint32_t MusicProbability : 8;
    uint32_t CrowdLoudness : 8;
    int32_t SoundId : 16;
    uint32_t Type : 4;               // STADIUMDATA_TYPE
    uint32_t AreBenchesSwapped : 1;  // flag
    uint32_t LocationType : 3;       // STADIUMDATA_LOCATION_TYPE
    uint32_t BRAMSELBackboard : 6;   // STADIUMDATA_BRAMSEL_BACKBOARD
    uint32_t BRAMSELNet : 4;         // STADIUMDATA_BRAMSEL_NET
    uint32_t BRAMSELRim : 4;         // STADIUMDATA_BRAMSEL_RIM
    uint32_t BRAMSELScoreboard : 6;  // STADIUMDATA_BRAMSEL_SCOREBOARD
    uint32_t KASHLINColor : 4;       // KASHLIN_ITEM_COLOR
    uint32_t KASHLINTheme;           // string_crc
    uint32_t BRAMSELWalls : 7;       // STADIUMDATA_BRAMSEL_WALLS
    uint32_t HasBRAMSELShoes : 1;    // flag
    int32_t AmbientBankFile : 6;
    uint32_t CameraType : 2;  // STADIUMDATA_CAMERA_TYPE
    uint32_t AlternateFloorUniformId1 : 16;
    uint32_t AlternateFloorUniformId2 : 16;
    uint32_t UserArenaType : 4;                      // STADIUMDATA_USER_ARENA_TYPE
    uint32_t UserSfxHtMadeSteal : 6;                 // STADIUMDATA_USER_SFX_HT_MADE_STEAL
    uint32_t UserSfxHtMadeAnd1 : 6;                  // STADIUMDATA_USER_SFX_HT_MADE_AND_1
    uint32_t UserSfxHtMade3 : 6;                     // STADIUMDATA_USER_SFX_HT_MADE_3
    uint32_t UserSfxHtMadeAlleyOop : 6;              // STADIUMDATA_USER_SFX_HT_MADE_ALLEY_OOP
    uint32_t UserSfxHtMadeDunk : 6;                  // STADIUMDATA_USER_SFX_HT_MADE_DUNK
    uint32_t UserSfxHtMadeBasket2Pt : 6;             // STADIUMDATA_USER_SFX_HT_MADE_BASKET_2PT
    uint32_t UserGraphicsPackage : 2;                // STADIUMDATA_USER_GRAPHICS_PACKAGE
    uint32_t UserScorerTable : 3;                    // STADIUMDATA_USER_SCORER_TABLE
    uint32_t CrowdType : 3;                          // STADIUMDATA_CROWD_TYPE
    uint32_t UserSfxHtMadeFt : 6;                    // STADIUMDATA_USER_SFX_HT_MADE_FT
    uint32_t UserSfxHtMadeBlock : 6;                 // STADIUMDATA_USER_SFX_HT_MADE_BLOCK
    uint32_t UserSfxHtSetsHardPick : 6;              // STADIUMDATA_USER_SFX_HT_SETS_HARD_PICK
    uint32_t UserSfxHtMadeRebound : 6;               // STADIUMDATA_USER_SFX_HT_MADE_REBOUND
    uint32_t UserBasketType : 4;                     // STADIUMDATA_USER_BASKET_TYPE
    uint32_t UserWallPattern : 4;                    // STADIUMDATA_USER_WALL_PATTERN
    uint32_t UserSfxAtTurnover : 6;                  // STADIUMDATA_USER_SFX_AT_TURNOVER
    uint32_t UserSfxAtFoul : 6;                      // STADIUMDATA_USER_SFX_AT_FOUL
    uint32_t UserSfxAtShotAnAirball : 6;             // STADIUMDATA_USER_SFX_AT_SHOT_AN_AIRBALL
    uint32_t UserSfxAtMissFt : 6;                    // STADIUMDATA_USER_SFX_AT_MISS_FT
    uint32_t UserJumbotron : 5;                      // STADIUMDATA_USER_JUMBOTRON
    uint32_t UserWoodGrainTexture : 3;               // GAMELOADER_ITEM_FLOOR_WOOD_PATTERN
    uint32_t UniqueSignatureId;                      // string_crc
    alignas(4) uint8_t UserSeatColor[4];             // u8<4>
    alignas(4) uint8_t UserBasketStanchionColor[4];  // u8<4>
    alignas(4) uint8_t UserBasketRimColor[4];        // u8<4>
    char UserBasketBackboardLogoHome[256];
    char UserBasketBackboardLogoAway[256];
    float UserCenterLogoScale;
    float UserSecondaryLogoScale;
    float UserSecondaryLogo2Scale;
    float UserArenaLogoScale;
    float UserArenaLogo2Scale;
    alignas(4) uint8_t UserCustomLineColors[13][4];  // u8<4>; indexed by FLOOR::CUSTOM_LINE_COLOR
    alignas(4) uint8_t UserCustomPaintColors[7][4];  // u8<4>; indexed by FLOOR::CUSTOM_PAINT_COLOR
    alignas(4) uint8_t UserCustomTextColors[4][4];   // u8<4>; indexed by FLOOR::CUSTOM_TEXT_LOGO
    char16_t UserCityTeamText[30];
    char16_t UserCityTeamText2[30];
    char16_t UserDotComText[25];
    char16_t UserDotComText2[25];
    char UserCenterLogo[256];
    char UserSecondaryLogo[256];
    char UserSecondaryLogo2[256];
    char UserArenaLogo[256];
    char UserArenaLogo2[256];
    uint32_t UserInsideArcColor : 3;   // FLOOR_WOOD_COLOR
    uint32_t UserOutsideArcColor : 3;  // FLOOR_WOOD_COLOR
    uint32_t UserCityTeamFont : 6;     // GAMELOADER_ITEM_FLOOR_FONT
    uint32_t UserCityTeamFont2 : 6;    // GAMELOADER_ITEM_FLOOR_FONT
    uint32_t UserDotComFont : 6;       // GAMELOADER_ITEM_FLOOR_FONT
    uint32_t UserDotComFont2 : 6;      // GAMELOADER_ITEM_FLOOR_FONT
    uint32_t UserArenaEdited : 1;      // flag
    uint32_t UserFloorEdited : 1;      // flag
    char16_t UserWallsText1[30];
    char16_t UserWallsText2[30];
    char16_t UserWallsText3[30];
    char16_t UserWallsText4[30];
    char16_t UserWallsText5[30];
    char UserWallsLogo1[256];
    char UserWallsLogo2[256];
    uint32_t UserWallsText1Font : 6;                   // STADIUMDATA_FONT
    uint32_t UserWallsText2Font : 6;                   // STADIUMDATA_FONT
    uint32_t UserWallsText3Font : 6;                   // STADIUMDATA_FONT
    uint32_t UserWallsText4Font : 6;                   // STADIUMDATA_FONT
    uint32_t UserWallsText5Font : 6;                   // STADIUMDATA_FONT
    uint32_t UserFloorType : 1;                        // STADIUMDATA_USER_FLOOR_TYPE
    uint32_t NetType : 1;                              // STADIUMDATA_NET_TYPE
    alignas(4) uint8_t UserWallsText1Color[4];         // u8<4>
    alignas(4) uint8_t UserWallsText2Color[4];         // u8<4>
    alignas(4) uint8_t UserWallsText3Color[4];         // u8<4>
    alignas(4) uint8_t UserWallsText4Color[4];         // u8<4>
    alignas(4) uint8_t UserWallsText5Color[4];         // u8<4>
    alignas(4) uint8_t UserWallsPatternColorRed[4];    // u8<4>
    alignas(4) uint8_t UserWallsPatternColorGreen[4];  // u8<4>
    alignas(4) uint8_t UserWallsPatternColorBlue[4];   // u8<4>
    uint32_t BRAMSELFloor : 7;                         // STADIUMDATA_BRAMSEL_FLOOR
    uint32_t AlternateFloorUniformId3 : 16;
    uint32_t BasketType : 2;          // STADIUMDATA_BASKET_TYPE
    uint32_t UseLevelInGame : 1;      // flag
    uint32_t KASHLINAuctionable : 1;  // flag
    uint32_t _THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE : 5;
    uint32_t BallTextureName;  // string_crc
};

struct COURTFLOORDATA {
    char16_t UnlocalizedName[33];
    uint32_t LocalizedName;  // string_crc
    char FloorFileName[12];
    TEAMDATA* CurrentTeam;
    uint16_t ID;
    uint32_t KASHLINTheme;            // string_crc
    uint32_t KASHLINColor : 4;        // KASHLIN_ITEM_COLOR
    uint32_t KASHLINAuctionable : 1;  // flag
    uint32_t : 27;
};

struct UNIFORMDATA {
    void* CustomData;  // CUSTOMUNIFORMDATA
    char BaseFilename[64];
    char SponsorLogoName[8];
    uint16_t ID;
    uint16_t TeamID;
    uint32_t LocalizedName;      // string_crc
    uint32_t LocalizedTeamName;  // string_crc
    char16_t UnlocalizedName[32];
    char16_t UnlocalizedTeamName[20];
    uint32_t UniqueSignatureId;                      // string_crc
    uint32_t StartDateAsDefaultUniform;              // SCHEDULEDATE
    uint32_t EndDateAsDefaultUniform;                // SCHEDULEDATE
    uint32_t SockClothingItemName;                   // string_crc
    uint32_t SockClothingItemNameAway;               // string_crc
    uint32_t KASHLINTheme;                           // string_crc
    uint32_t BenchPlayerShirt;                       // string_crc
    uint32_t SockOption1;                            // string_crc
    uint32_t SockOption2;                            // string_crc
    uint32_t SockOption3;                            // string_crc
    uint32_t SockOption4;                            // string_crc
    uint32_t SockOption5;                            // string_crc
    alignas(4) uint8_t PrimaryColor[4];              // u8<4>
    alignas(4) uint8_t SecondaryColor[4];            // u8<4>
    alignas(4) uint8_t TertiaryColor[4];             // u8<4>
    alignas(4) uint8_t QuaternaryColor[4];           // u8<4>
    alignas(4) uint8_t QuintaryColor[4];             // u8<4>
    alignas(4) uint8_t SextaryColor[4];              // u8<4>
    alignas(4) uint8_t PrimaryAccessoryColor[4];     // u8<4>
    alignas(4) uint8_t SecondaryAccessoryColor[4];   // u8<4>
    alignas(4) uint8_t TertiaryAccessoryColor[4];    // u8<4>
    alignas(4) uint8_t QuaternaryAccessoryColor[4];  // u8<4>
    alignas(4) uint8_t QuintaryAccessoryColor[4];    // u8<4>
    alignas(4) uint8_t UnderShirtColorHome[4];       // u8<4>
    alignas(4) uint8_t UnderShirtColorAway[4];       // u8<4>
    alignas(4) uint8_t ShoePrimaryColorAway[4];      // u8<4>
    alignas(4) uint8_t PrimarySockColor[4];          // u8<4>
    alignas(4) uint8_t SecondarySockColor[4];        // u8<4>
    alignas(4) uint8_t TertiarySockColor[4];         // u8<4>
    alignas(4) uint8_t QuaternarySockColor[4];       // u8<4>
    alignas(4) uint8_t QuintarySockColor[4];         // u8<4>
    uint32_t Type : 8;                               // UNIFORMDATA_TYPE
    uint32_t OriginalType : 8;                       // UNIFORMDATA_TYPE
    uint32_t JerseyType : 4;                         // UNIFORMDATA_JERSEY_TYPE
    uint32_t LogoType : 4;                           // UNIFORMDATA_LOGO_TYPE
    uint32_t LogoBrand : 4;                          // UNIFORMDATA_LOGO_BRAND
    uint32_t DominantColor : 4;                      // UNIFORMDATA_DOMINANT_COLOR
    uint32_t CustomCasualShirtColor : 3;             // UNIFORMDATA_COLOR
    uint32_t CustomJerseyColorRed : 3;               // UNIFORMDATA_COLOR
    uint32_t CustomJerseyColorGreen : 3;             // UNIFORMDATA_COLOR
    uint32_t CustomJerseyColorBlue : 3;              // UNIFORMDATA_COLOR
    uint32_t CustomNameColorRed : 3;                 // UNIFORMDATA_COLOR
    uint32_t CustomNameColorGreen : 3;               // UNIFORMDATA_COLOR
    uint32_t CustomNameColorBlue : 3;                // UNIFORMDATA_COLOR
    uint32_t CustomShoeTrimColor1 : 3;               // UNIFORMDATA_COLOR
    uint32_t CustomShoeTrimColor2 : 3;               // UNIFORMDATA_COLOR
    uint32_t CustomShoeDominantColor : 3;            // UNIFORMDATA_COLOR
    uint32_t DisablePhoto : 1;                       // flag
    uint32_t UseTeamLogoOnUniform : 1;               // flag
    uint32_t KASHLINColor : 4;                       // KASHLIN_ITEM_COLOR
    uint32_t HomeSelectionPriorityRank : 4;
    uint32_t AwaySelectionPriorityRank : 4;
    uint32_t TopNamePlateStyle : 2;        // UNIFORMDATA_NAME_PLATE_STYLE
    uint32_t BottomNamePlateStyle : 2;     // UNIFORMDATA_NAME_PLATE_STYLE
    uint32_t Home : 1;                     // UNIFORMDATA_TEAM
    uint32_t IsTeamCreateUniform : 1;      // flag
    uint32_t OverrideQLXPatch : 1;         // flag
    uint32_t KASHLINInclude : 1;           // flag
    uint32_t HasNumberOnShorts : 1;        // flag
    uint32_t IsAlternate : 1;              // flag
    uint32_t PrimaryLogoSockColor : 1;     // UNIFORMDATA_SOCK_COLOR
    uint32_t SecondaryLogoSockColor : 1;   // UNIFORMDATA_SOCK_COLOR
    uint32_t TertiaryLogoSockColor : 1;    // UNIFORMDATA_SOCK_COLOR
    uint32_t QuaternaryLogoSockColor : 1;  // UNIFORMDATA_SOCK_COLOR
    uint32_t QuintaryLogoSockColor : 1;    // UNIFORMDATA_SOCK_COLOR
    uint32_t RightAlignFrontNumber : 1;    // flag
    uint32_t IsFree : 1;                   // flag
    uint32_t CustomShorts : 3;             // UNIFORMDATA_CUSTOMSHORTS
    uint32_t LegAccessoryColorHome : 3;
    uint32_t LegAccessoryColorAway : 3;
    uint32_t ArmItemColorHome : 3;
    uint32_t ArmItemColorAway : 3;
    uint32_t HeadbandColorHome : 3;
    uint32_t HeadbandColorAway : 3;
    uint32_t HeadbandLogoType : 3;  // UNIFORMDATA_HEADBAND_LOGO_TYPE
    uint32_t SockColorHome : 3;
    uint32_t SockColorAway : 3;
    uint32_t KASHLINAuctionable : 1;  // flag
    uint32_t : 4;
};
