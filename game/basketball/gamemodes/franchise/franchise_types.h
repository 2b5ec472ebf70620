#pragma once
// The franchise, general-manager and online-league records, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

#include "game/ai/coaching/coaching_types.h"
#include "game/basketball/gamemodes/save_records.h"
#include "game/basketball/roster/player_records.h"
#include "game/basketball/roster/roster_index_records.h"
#include "game/basketball/roster/team_records.h"
#include "game/common/globaldata/settings_records.h"

struct COLLEGEDATA;
struct PLAYERDATA;
struct TEAMDATA;

struct FRANCHISE_ALLSTAR_MINUTES {
    uint8_t Minutes;
    uint16_t PlayerIndex;
    uint32_t IsNewValue;  // bool32
};

namespace FRANCHISE_COACH {
struct SIGNING {
    uint16_t CoachId;
    uint16_t TeamId;
    float InterestFactor[8];  // indexed by FRANCHISE_COACH::COACH_INTEREST_FACTOR
    uint32_t Wage : 24;
    uint32_t Years : 3;
    uint32_t OfferAge : 4;
    uint32_t ForcedAccept : 1;  // flag
    uint32_t PersonType : 3;    // COACHDATA_PERSONTYPE
    uint32_t Status : 4;        // FRANCHISE_COACH::SIGNING::STATUS
    uint32_t ImpatienceLevel : 7;
    uint32_t : 18;
};
}  // namespace FRANCHISE_COACH

struct FRANCHISE_COLLEGECONFERENCEDATA {
    int16_t ConferenceRound;
    int16_t DaysSinceGame;
};

struct FRANCHISE_COLLEGETOURNEYDATA {
    COLLEGEDATA* Region1Bracket[32];
    COLLEGEDATA* Region2Bracket[32];
    COLLEGEDATA* Region3Bracket[32];
    COLLEGEDATA* Region4Bracket[32];
    COLLEGEDATA* FinalFourBracket[6];
    uint32_t TourneyStartDate;  // SCHEDULEDATE
    uint32_t TourneyInit : 1;   // flag
    uint32_t TourneyDay : 8;
    uint32_t CurArrayIndex : 8;
    uint32_t : 15;
};

struct FRANCHISE_EVENT {
    uint32_t Date;  // SCHEDULEDATE
    int32_t Data;
    uint32_t Type : 8;  // FRANCHISE_EVENT_TYPE
    uint32_t : 24;
};

struct FRANCHISE_KELDRIM {
    struct TEAM_BACKUP {
        uint16_t TeamId;
        uint16_t OriginalRosterPlayerId[23];
    };
    FRANCHISE_KELDRIM::TEAM_BACKUP TeamBackup[32];
    uint8_t NumberOfParticipatingTeams;
    uint8_t NumberOfGroupsCompleted;
    bool Aborted;
    bool SimmingThrough;
    uint16_t VegasTeamId[2][16];
    uint32_t CurrentStage;  // FRANCHISE_KELDRIM::STAGE
    uint16_t RegularSeasonMVPId;
    uint16_t VegasTournamentMVPId;
    uint16_t NumGroupTeams[2];
};

struct FRANCHISE_LINEUP_ISSUE {
    uint16_t TeamId;
    uint16_t PlayerId;
    uint32_t IssueType : 1;        // FRANCHISE_LINEUP_ISSUE_TYPE
    uint32_t InjuryIssueType : 3;  // PLAYERDATA_INJURY_HANDLE_ISSUE
    uint32_t InjurySlot : 1;
    uint32_t : 27;
};

struct FRANCHISE_LOTTERY_TOURNAMENT {
    uint8_t NumberOfParticipatingTeams;
    uint16_t TeamId[20];
    uint16_t FinishOrderTeamId[20];
    bool CompletedThisOffseason;
};

struct FRANCHISE_MOCK_DRAFT {
    uint32_t Date;  // SCHEDULEDATE
};

struct FRANCHISE_MONEY_PRICING_INFO {
    float Min;
    float Mid;
    float Max;
};

struct FRANCHISE_MONEY {
    uint8_t FiscalYear;
    float InflationRate;
    int32_t TVDealInflation;
    float LuxuryTaxRatio;
    float LuxuryTaxRateAdjustment;
    uint32_t LuxuryTaxStep;
    uint32_t Cap;
    uint32_t HardCap;
    uint32_t MinimumSalary;
    uint32_t MLENonTaxpayer;
    uint32_t MLETaxpayer;
    uint32_t CapRoomException;
    uint32_t TVDealRevenue;
    uint32_t CBAYearsLeft;
    float JerseyPrice;
    float SodaCost;
    float HotDogCost;
    float IceCreamCost;
    float HatCost;
    float BurgerCost;
    float NachosCost;
    float CoffeeCost;
    float PlayerSalaryCurveMid1;
    float PlayerSalaryCurveMid2;
    FRANCHISE_MONEY_PRICING_INFO PricingInfo[13];  // indexed by FRANCHISE_PRICING_TYPE
    float InflationHistory[10];
    float RelativeValueOfQLXDollar;
};

struct FRANCHISE_OFFSEASON_OPTION_SAVER {
    uint16_t PlayerId;
    uint16_t TeamId;
    uint32_t Wage;
    uint32_t OptionType : 2;  // PLAYERDATA_CONTRACT_OPTION
    uint32_t TempFlag : 1;    // flag
    uint32_t : 29;
};

struct FRANCHISE_OFFSPRING {
    PLAYERDATA ParentPlayer;
    HEADDATA ParentHead;
    APPEARANCEDATA ParentAppearance;
};

struct FRANCHISE_OFFSPRING_MANAGER {
    FRANCHISE_OFFSPRING PendingOffspring[10];
    uint8_t PendingCount;
};

struct FRANCHISE_PERCENTILE_DATA {
    float PercentileByFranchiseRating[75];
    float PercentileByOverallRating[75];
};

struct FRANCHISE_PLAYERINJURYHISTORY {
    uint32_t PlayerId : 16;
    uint32_t InjuryType : 8;  // PLAYERDATA_INJURY
    uint32_t IsOnLeftSide : 1;
    uint32_t SeasonEnding : 1;
    uint32_t CanPlayThrough : 1;
    uint32_t IsHealed : 1;
    uint32_t Padding : 4;
    uint32_t EndDateOrGames;
    uint32_t StartDate;            // SCHEDULEDATE
    uint32_t ProjectedReturnDate;  // SCHEDULEDATE
};

struct FRANCHISE_PLAYER_COACH {
    HEADDATA Head;
    char16_t UnlocalizedFirstName[20];
    char16_t UnlocalizedLastName[20];
    float Height;
    float Importance;
    uint16_t UniqueId;
    uint16_t GraphicId;
};

struct FRANCHISE_PLAYER_OF_WEEK {
    uint16_t PlayerId;
    uint16_t TeamId;
};

struct FRANCHISE_POWER_RANKING {
    uint32_t Date;                 // SCHEDULEDATE
    int32_t Current[3][36];        // indexed by RANKING_PERSONALITY
    int32_t Last[3][36];           // indexed by RANKING_PERSONALITY
    uint32_t WeeksAtNumberOne[3];  // indexed by RANKING_PERSONALITY
    uint32_t DateForGMRankings;    // SCHEDULEDATE
    int32_t CurrentGMRankings[36];
    int32_t LastGMRankings[36];
};

namespace FRANCHISE_RULECHANGES {
struct DATA {
    struct ALLSTAR {
        uint8_t NumberOfPlayersPerAllStarTeam;
        uint8_t NumberOfPlayersPerRookieSophomoreTeam;
        bool ShouldAllStarVotesDecideReserves;
        bool ShouldCaptainsDecideAllStars;
        bool ShouldRisingStarsBeUSAvsWORLD;
    };
    struct HISTORY_ENTRY {
        uint32_t Rule;  // FRANCHISE_RULECHANGES::RULE
        bool WasEnabled;
        uint8_t CalendarYear;
    };
    struct LOTTERY {
        bool IsOddsRuleEnabled[5];  // indexed by FRANCHISE_RULECHANGES::DATA::LOTTERY::ODDS_RULE
        uint8_t NumberOfTopTeamsDecidedThroughLottery;
        bool UseFullStandingsRulesAndTiebreakers;
        bool IsLotteryTournamentUsedThisOffseason;
        uint8_t NumberOfTopTeamsDecidedThroughTournamentThisOffseason;
        bool UseLotteryTournament;
        uint8_t NumberOfTopTeamsDecidedThroughTournament;
        bool IsNewQLXLotteryOddsEnabled;
    };
    struct SELECTION_ENTRY {
        uint32_t Rule;  // FRANCHISE_RULECHANGES::RULE
        bool IsToInstate;
        bool IsResolved;
        bool WasApproved;
        uint8_t YesVotes;
        uint8_t NoVotes;
    };
    struct STANDINGS {
        uint32_t ShouldDivisionLeadersGetTopConferenceSeed;  // bool32
    };
    FRANCHISE_RULECHANGES::DATA::LOTTERY Lottery;
    FRANCHISE_RULECHANGES::DATA::STANDINGS Standings;
    FRANCHISE_RULECHANGES::DATA::ALLSTAR AllStar;
    FRANCHISE_RULECHANGES::DATA::HISTORY_ENTRY HistoryEntry[100];
    uint8_t NumberOfHistoryEntries;
    bool IsUserVetoActive[118];   // indexed by FRANCHISE_RULECHANGES::RULE
    bool IsUserBoostActive[118];  // indexed by FRANCHISE_RULECHANGES::RULE
    FRANCHISE_RULECHANGES::DATA::SELECTION_ENTRY SelectionEntry[5];
    uint8_t NumberOfSelectionEntries;
};
}  // namespace FRANCHISE_RULECHANGES

struct FRANCHISE_RUMOR {
    uint32_t CreationDate;     // SCHEDULEDATE
    uint32_t LastMessageDate;  // SCHEDULEDATE
    uint16_t TeamId;
    uint16_t PlayerId;
    uint32_t PickId;
    uint16_t OtherPlayerId;
    uint16_t OtherTeamId;
    uint32_t Reason : 4;      // FRANCHISE_RUMOR_REASON
    uint32_t ItemType : 2;    // FRANCHISE_RUMOR_ITEM_TYPE
    uint32_t Visibility : 1;  // flag
    uint32_t IsUsed : 1;      // flag
    uint32_t : 24;
};

struct FRANCHISE_RUMORMILL {
    FRANCHISE_RUMOR Rumor[300];
    uint16_t NumberOfPlayerRumors;
    uint16_t NumberOfTradeRumors;
    uint16_t NumberOfPickRumors;
};

namespace FRANCHISE_SCOUT {
struct DRAFT_PROSPECT {
    struct TEAM_DATA {
        float Speed;
        float Agility;
        uint32_t Stand15 : 5;
        uint32_t Move15 : 5;
        uint32_t StandCollege3 : 5;
        uint32_t MoveCollege3 : 5;
        uint32_t StandQLX3 : 5;
        uint32_t MoveQLX3 : 5;
        uint32_t HadWorkout : 1;  // flag
        uint32_t HadMedical : 1;  // flag
        uint32_t ScoutingPoints : 8;
        uint32_t Bench : 6;
        uint32_t Vertical : 6;
        uint32_t : 12;
    };
    PLAYERDATA* PlayerData;
    float HeightFake;
    float WeightFake;
    float WingspanFake;
    uint32_t DamagedGoodsPart : 8;         // INJURY_BODY_PART
    uint32_t StoryLine : 6;                // FRANCHISE_SCOUT::PROSPECT_STORY
    uint32_t HasInjuryBeenDiscovered : 1;  // flag
    uint32_t IsHidden : 1;                 // flag
    uint32_t : 16;
    FRANCHISE_SCOUT::DRAFT_PROSPECT::TEAM_DATA PerTeamData[37];
    uint8_t ExpertRank[3];                // indexed by MOCK_DRAFT_PERSONALITY
    uint8_t LastExpertRank[3];            // indexed by MOCK_DRAFT_PERSONALITY
    uint8_t ExpertPositionalRank[3];      // indexed by MOCK_DRAFT_PERSONALITY
    uint8_t LastExpertPositionalRank[3];  // indexed by MOCK_DRAFT_PERSONALITY
    uint8_t MockDraftRank[3];             // indexed by MOCK_DRAFT_PERSONALITY
    uint8_t LastMockDraftRank[3];         // indexed by MOCK_DRAFT_PERSONALITY
};
}  // namespace FRANCHISE_SCOUT

namespace FRANCHISE_SCOUT {
struct DRAFT_CLASS {
    uint32_t IsValid;              // bool32
    uint32_t IsReadOnly;           // bool32
    uint32_t HadFirstSeasonScout;  // bool32
    uint8_t NumProspects;
    FRANCHISE_SCOUT::DRAFT_PROSPECT Prospects[150];
};
}  // namespace FRANCHISE_SCOUT

struct FRANCHISE_SIGNING {
    uint16_t PlayerId;
    uint16_t TeamId;
    uint32_t Wage;
    uint32_t ForcedWage[6];
    uint32_t PissedOffLevel : 8;
    uint32_t NegotiationLevel : 4;
    uint32_t NoTradeClause : 1;      // flag
    uint32_t RecentOffer : 1;        // flag
    uint32_t IsCounterOffer : 1;     // flag
    uint32_t IsExistingOffer : 1;    // flag
    uint32_t ForcedOffer : 1;        // flag
    uint32_t HasMadeVerbalDeal : 1;  // flag
    uint32_t Status : 4;             // FRANCHISE_SIGNING_STATUS
    uint32_t Type : 3;               // FRANCHISE_SIGNING_TYPE
    uint32_t Distribution : 3;       // PLAYERDATA_WAGEDISTRIBUTION
    uint32_t OptionType : 2;         // PLAYERDATA_CONTRACT_OPTION
    uint32_t ContractType : 2;       // FRANCHISE_SIGNING_CONTRACT_TYPE
    uint8_t IntSalary;
    uint8_t IntTerm;
    uint8_t IntWinner;
    uint8_t IntRole;
    uint32_t IntCity : 8;
    uint32_t Years : 3;
    uint32_t IsArchived : 1;       // flag
    uint32_t IsUserInitiated : 1;  // flag
    uint32_t : 19;
};

namespace FRANCHISE_SOCIALMEDIA {
struct EVENT_AND_DATE {
    uint32_t Date;   // SCHEDULEDATE
    uint32_t Event;  // FRANCHISE_SOCIALMEDIA::EVENT
};
}  // namespace FRANCHISE_SOCIALMEDIA

namespace FRANCHISE_SOCIALMEDIA {
struct MESSAGE {
    uint16_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint16_t Data4;
    uint16_t Data5;
    uint16_t TeamInvolvedId1;
    uint16_t TeamInvolvedId2;
    uint32_t Date;  // SCHEDULEDATE
    uint16_t SenderIndex;
    uint16_t MessageIndex;
    uint32_t GameId;
    uint16_t PlayerInvolvedIndex1;
    uint16_t PlayerInvolvedIndex2;
    uint32_t DataU32;
    uint32_t SenderIndexOverride : 16;
    uint32_t Event : 10;              // FRANCHISE_SOCIALMEDIA::EVENT
    uint32_t SenderType : 3;          // FRANCHISE_SOCIALMEDIA::SENDER_TYPE
    uint32_t MessageUnread : 1;       // flag
    uint32_t SenderActiveStatus : 1;  // flag
    uint32_t : 1;
    char16_t String1[20];
    char16_t String2[20];
    uint8_t Score;
    uint8_t RandomNumOfShares;
    uint16_t SenderLocation;
};
}  // namespace FRANCHISE_SOCIALMEDIA

namespace FRANCHISE_SOCIALMEDIA {
struct DATA {
    uint32_t DateLastUsed[859];        // SCHEDULEDATE; indexed by FRANCHISE_SOCIALMEDIA::EVENT
    uint64_t MessageUsedMask[859][8];  // indexed by FRANCHISE_SOCIALMEDIA::EVENT, FRANCHISE_SOCIALMEDIA::SENDER_TYPE
    FRANCHISE_SOCIALMEDIA::MESSAGE Message[2][2000];
    uint16_t ActiveMessageCount[2];  // indexed by FRANCHISE_SOCIALMEDIA::BUCKET_TYPE
    uint16_t UnreadMessageCount;
    FRANCHISE_SOCIALMEDIA::EVENT_AND_DATE ScheduledEvent[64];
    uint8_t NumScheduledEvents;
    uint32_t NewMessageDateOverride;  // SCHEDULEDATE
    uint8_t LastUsedFan[16];
};
}  // namespace FRANCHISE_SOCIALMEDIA

struct FRANCHISE_TEAM_CHANGE_DATA {
    uint16_t TeamId;
    uint8_t IsBeingAdded : 1;  // flag
    uint8_t : 7;
};

struct FRANCHISE_CAP_HOLD {
    uint16_t PlayerId;
    uint32_t Wage;
    uint32_t PendingRenounce;  // bool32
};

namespace FRANCHISE_CONDITIONAL_COACHING {
struct CONDITION {
    uint32_t Argument;   // FRANCHISE_CONDITIONAL_COACHING::ARGUMENT
    uint32_t Evaluator;  // FRANCHISE_CONDITIONAL_COACHING::EVALUATOR
    uint32_t NotCond;    // bool32
    uint16_t PlayerId;
    uint16_t TeamId;
    uint16_t OppPlayerId;
    uint16_t OppTeamId;
    float Value;
};
}  // namespace FRANCHISE_CONDITIONAL_COACHING

namespace FRANCHISE_CONDITIONAL_COACHING {
struct STATEMENT {
    uint8_t NumOfEntries;
    FRANCHISE_CONDITIONAL_COACHING::CONDITION Conditions[8];
    uint32_t Operators[7];  // FRANCHISE_CONDITIONAL_COACHING::OPERATOR
    uint16_t PlayerId;
    uint16_t TeamId;
    uint16_t OppPlayerId;
    uint16_t OppTeamId;
    uint32_t LineupType;  // TEAMLINEUP_TYPES
    float Value;
    uint32_t IsActive;  // bool32
};
}  // namespace FRANCHISE_CONDITIONAL_COACHING

namespace FRANCHISE_CONDITIONAL_COACHING {
struct MANAGER {
    struct SEASON_DESCRIPTION {
        struct TEAM_DESCRIPTION {
            struct PLAYER_DESCRIPTION {
                PLAYERDATA* PlayerData;
                int32_t PlayerStat
                    [7];  // indexed by
                          // FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION::TEAM_DESCRIPTION::PLAYER_DESCRIPTION::STAT_TYPE
            };
            TEAMDATA* NextOpponent;
            uint32_t IsEliminatedFromPlayoff;  // bool32
            int32_t NumPlayers;
            FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION::TEAM_DESCRIPTION::PLAYER_DESCRIPTION
                Players[23];
        };
        FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION::TEAM_DESCRIPTION TeamDescription;
    };
    FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION SeasonDescription;
    void* GameDescription;                                    // CCH_CONDITIONAL_GAME_DESCRIPTION
    uint32_t Origin;                                          // FRANCHISE_CONDITIONAL_COACHING::ORIGIN
    FRANCHISE_CONDITIONAL_COACHING::STATEMENT Statements[7];  // indexed by CCH_CONDITIONAL_TYPE
};
}  // namespace FRANCHISE_CONDITIONAL_COACHING

struct FRANCHISE_GAMEPLAN_MANAGER {
    uint16_t TeamId;
    GAMEPLAN Gameplan[35];
    GAMEPLAN BackupGameplan;
    uint32_t IsRotationBackedUp : 1;        // flag
    uint32_t AreCoachSettingsBackedUp : 1;  // flag
    uint32_t : 30;
};

namespace FRANCHISE_MENTOR {
struct BADGE {
    uint32_t Type;      // PLAYERDATA_BADGE
    uint8_t Level;      // PLAYERDATA_BADGE_LEVEL
    uint32_t IsActive;  // bool32
    float Progression;
    uint32_t DateLastChecked;  // SCHEDULEDATE
};
}  // namespace FRANCHISE_MENTOR

namespace FRANCHISE_MENTOR {
struct MENTOR {
    int32_t PlayerId;
    uint16_t DurationInDays;
    float Compatibility;
    uint32_t MentorshipStartDate;  // SCHEDULEDATE
    uint8_t NumberOfBadgeEntries;
    FRANCHISE_MENTOR::BADGE Badges[9];
};
}  // namespace FRANCHISE_MENTOR

namespace FRANCHISE_MENTOR {
struct MENTEE {
    uint16_t PlayerId;
    FRANCHISE_MENTOR::MENTOR MentorData;
};
}  // namespace FRANCHISE_MENTOR

namespace FRANCHISE_MENTOR {
struct MANAGER {
    uint16_t TeamId;
    uint32_t IsFirstBadge;  // bool32
    uint8_t NumOfMentorMenteeRelationsEntries;
    FRANCHISE_MENTOR::MENTEE MentorMenteeRelations[10];
};
}  // namespace FRANCHISE_MENTOR

struct FRANCHISE_ROSTER_BUILDING_ITEM {
    PLAYERDATA* Player;
    uint32_t PickId;
};

namespace FRANCHISE_SCOUT {
struct SCOUTING_GOAL {
    struct PROSPECT_DATA {
        uint32_t Index : 8;
        uint32_t TargetScoutingPoints : 8;
        uint32_t RelaxationPass : 6;
        uint32_t : 10;
    };
    FRANCHISE_SCOUT::SCOUTING_GOAL::PROSPECT_DATA ProspectData[17];
    FRANCHISE_SCOUT::SCOUTING_GOAL::PROSPECT_DATA LastScoutingTripProspectData[17];
    uint32_t FocusType : 3;  // FRANCHISE_SCOUT::SCOUTING_GOAL::FOCUS_TYPE
    uint32_t FocusValue : 8;
    uint32_t Priority : 1;  // FRANCHISE_SCOUT::SCOUTING_GOAL::PRIORITY
    uint32_t NumProspects : 8;
    uint32_t NumLastScoutingTripProspects : 8;
    uint32_t : 4;
    uint8_t PositionWeight[6];  // indexed by PLAYERDATA_POSITION
    uint8_t OriginalFocusParameter;
};
}  // namespace FRANCHISE_SCOUT

namespace FRANCHISE_SCOUT {
struct SCOUTING_TRIP {
    struct PROSPECT_DATA {
        uint8_t Index;
        uint8_t ScoutingPointsBefore;
        uint8_t TargetScoutingPoints;
        uint8_t GoalIndex : 2;
        uint8_t RelaxationPass : 4;
        uint8_t : 2;
        uint8_t Priority;
    };
    uint8_t NumGoals;
    FRANCHISE_SCOUT::SCOUTING_GOAL Goals[3];
    uint8_t NumProspects;
    FRANCHISE_SCOUT::SCOUTING_TRIP::PROSPECT_DATA ProspectData[51];
    uint8_t NumLastScoutingTripProspects;
    FRANCHISE_SCOUT::SCOUTING_TRIP::PROSPECT_DATA LastScoutingTripProspectData[51];
};
}  // namespace FRANCHISE_SCOUT

namespace FRANCHISE_SOCIALMEDIA {
struct USERSETTINGS {
    bool IsFollowingCategory[8];  // indexed by FRANCHISE_SOCIALMEDIA::EVENT_CATEGORY
    bool IsFollowingTeam[36];
    bool IsFollowingTeamCategory[36][8];
    bool IsFollowingTeamOrganizationCategory[36][8];
    bool IsFollowingPlayer[4500];
    bool IsFollowingPlayerCategory[4500][8];
};
}  // namespace FRANCHISE_SOCIALMEDIA

struct FRANCHISE_TEAMRIVALRY_EVENT_DATA {
    uint32_t Int;
    uint32_t Type;  // FRANCHISE_TEAMRIVALRY_EVENT_DATA_TYPE
};

struct FRANCHISE_TEAMRIVALRY_EVENT {
    FRANCHISE_TEAMRIVALRY_EVENT_DATA Data[3];
    uint32_t Date;  // SCHEDULEDATE
    uint32_t TeamAId : 16;
    uint32_t TeamBId : 16;
    uint32_t Type : 24;  // TEAM_RIVALRY_EVENT_TYPE
    uint32_t NumData : 8;
};

struct FRANCHISE_WAIVED_PLAYER {
    uint16_t PlayerId;
    uint32_t Wage[6];
    uint8_t Years : 3;
    uint8_t : 5;
    uint8_t Reserved29_[3];
    uint32_t NoTradeClause : 1;  // flag
    uint32_t OptionType : 2;     // PLAYERDATA_CONTRACT_OPTION
    uint32_t : 29;
    uint8_t DaysLeft;
};

struct FRANCHISE_TEAM_DATA {
    FRANCHISE_GAMEPLAN_MANAGER GameplanManager;
    uint8_t NumTradesThisYear;
    uint16_t InjuriesThisSeason;
    FRANCHISE_CAP_HOLD CapHold[21];
    FRANCHISE_WAIVED_PLAYER WaivedPlayer[10];
    uint8_t OverallRanking : 6;
    uint8_t : 2;
    FRANCHISE_ROSTER_BUILDING_ITEM RosterBuildingItem[3][5];
    uint8_t WeeksRemainingUntilSold;
    uint32_t TradeApproval;  // bool32
    FRANCHISE_SOCIALMEDIA::USERSETTINGS SocialMedia;
    bool IsTaskAutomated[22];  // indexed by FRANCHISE_AUTOMATION_TASK
    uint32_t RandomSeed;
    uint16_t UserDraftBoard[36];
    int8_t DaysWithLessThanMinimumPlayers;
    uint32_t IsTeamStateUpdatesLocked;  // bool32
    FRANCHISE_CONDITIONAL_COACHING::MANAGER ConditionalManager;
    uint8_t DivisionRank;
    bool DivisionRankTie;
    uint8_t ConferenceRank;
    bool ConferenceRankTie;
    float StrengthOfSchedule;
    uint32_t IsRelocationProposalApproved;  // bool32
    uint32_t IsRelocationProposalFiled;     // bool32
    uint32_t IsStayInSameCityInRelocation;  // bool32
    bool RelocationStepCompleted[7];        // indexed by TEAM_RELOCATION_STEPS
    uint16_t LastRelocationYear;
    char16_t PreviousCityName[18];
    char16_t PreviousTeamName[25];
    uint32_t PreviousDivision;  // TEAMDATA_DIVISION
    uint32_t PlayerLockType;    // GLOBALDATA_PLAYERLOCKTYPE
    uint16_t PlayerLockUniqueId;
    uint8_t RemainingStaffFreeAgencyOffers[8];  // indexed by COACHDATA_PERSONTYPE
    uint16_t ExpiredCoachIndex[8];              // indexed by COACHDATA_PERSONTYPE
    uint16_t KeldrimSeasonRank;
    uint8_t PreKeldrimBenchDepth;
    uint8_t PreKeldrimBenchUtilization;
    uint16_t FirstRivalryEventIndex;
    uint16_t NumRivalryEvents;
    FRANCHISE_TEAMRIVALRY_EVENT RivalryEvent[50];
    uint8_t NumOfUnprotectedPlayersToLose;
    uint16_t PreviousStarters[5];
    uint32_t IsPreDraftWorkOutFinished;  // bool32
    uint16_t PreDraftWorkoutProspectUniqueId[20];
    FRANCHISE_MENTOR::MANAGER MentorManager;
    FRANCHISE_SCOUT::SCOUTING_TRIP ScoutingTrip;
};

struct FRANCHISE_TEAM_PACKAGE {
    int32_t TeamId;
    uint32_t IsUserCreatedExpansion;  // bool32
    uint16_t CityDataId;
    char16_t UnlocalizedTeamName[25];
    char16_t UnlocalizedCityName[18];
    char16_t UnlocalizedShortTeamName[7];
    char16_t UnlocalizedStateName[10];
    uint32_t LocalizedTeamName;       // string_crc
    uint32_t LocalizedCityName;       // string_crc
    uint32_t LocalizedShortTeamName;  // string_crc
    uint32_t LocalizedStateName;      // string_crc
    char FileName[256];
    char SecondaryLogo[256];
    char LogoFlat3DName[256];
    char LogoFlat3DNameMirror[256];
    char LogoWordmarkName[256];
    uint8_t OverlayRed;
    uint8_t OverlayGreen;
    uint8_t OverlayBlue;
    uint8_t SecondaryOverlayRed;
    uint8_t SecondaryOverlayGreen;
    uint8_t SecondaryOverlayBlue;
    uint8_t TertiaryOverlayRed;
    uint8_t TertiaryOverlayGreen;
    uint8_t TertiaryOverlayBlue;
    alignas(4) uint8_t CustomLogoColorRed[4];    // u8<4>
    alignas(4) uint8_t CustomLogoColorGreen[4];  // u8<4>
    alignas(4) uint8_t CustomLogoColorBlue[4];   // u8<4>
    STADIUMDATA Stadium;
    UNIFORMDATA HomeUniform;
    UNIFORMDATA AwayUniform;
};

struct FRANCHISE_TICKER_SETTINGS {
    bool IsEnabledLastTime;
    bool TickerCategorySettings[17];  // indexed by FRANCHISE_TICKER::MODE
    uint32_t TickerSpeed;             // FRANCHISE_TICKER_SPEED
    uint32_t TickerScrollingSpeed;    // FRANCHISE_TICKER_SPEED
};

struct FRANCHISE_TRADE_ELEMENT {
    uint32_t FromTeamId : 16;
    uint32_t ToTeamId : 16;
    uint32_t PlayerId : 16;
    uint32_t ElementType : 2;     // TRADE_ELEMENT_TYPE
    uint32_t PickProtection : 3;  // DRAFT_PICK_PROTECTION
    uint32_t : 11;
    uint32_t PickId;
    uint32_t AlternatePickId;
    uint32_t FromValue;
    uint32_t ToValue;
    uint8_t FromDirectiveDelta[33];  // indexed by TEAMDATA_ROSTER_DIRECTIVE
    uint8_t ToDirectiveDelta[33];    // indexed by TEAMDATA_ROSTER_DIRECTIVE
};

struct FRANCHISE_TRADE {
    uint16_t ReceivingTeamId1;
    uint16_t ReceivingTeamId2;
    uint16_t OfferingTeamId;
    uint16_t Id;
    uint32_t NegotiationId : 18;
    uint32_t Status : 4;           // FRANCHISE_TRADE_STATUS
    uint32_t IsAIInitiated : 1;    // flag
    uint32_t ForceLegalMoney : 1;  // flag
    uint32_t ReceivingVote1 : 2;   // FRANCHISE_CHOICE_TYPE
    uint32_t ReceivingVote2 : 2;   // FRANCHISE_CHOICE_TYPE
    uint32_t : 4;
    FRANCHISE_TRADE_ELEMENT TradeElements[18];
};

struct FRANCHISE_TRANSACTION_RECORD {
    uint32_t Int;
    uint32_t Type : 3;  // TRANSACTION_RECORD_TYPE_VALUE
    uint32_t : 29;
};

struct FRANCHISE_TRANSACTION {
    FRANCHISE_TRANSACTION_RECORD Data[39];
    uint32_t Date;      // SCHEDULEDATE
    uint32_t Type : 4;  // TRANSACTION_TYPE
    uint32_t NumData : 8;
    uint32_t : 20;
};

struct FRANCHISE {
    uint32_t DownloadedSaveUsed;            // bool32
    uint32_t AreActivePlayersDecided;       // bool32
    uint32_t CanTrade;                      // bool32
    uint32_t AutoSignFAs;                   // bool32
    uint64_t HasSeenOneTimePrompt[7];       // indexed by FRANCHISE_ONE_TIME_PROMPT_TYPE
    uint64_t HasSeenMenu[2];                // indexed by PELLIX_ONLINE_PUSH_MENU::TYPE
    uint32_t ShowFreeAgencyDialog;          // bool32
    uint32_t ShowMoratoriumPeriodDialog;    // bool32
    uint32_t ShowRecapScreenDialog;         // bool32
    uint32_t ShowFreeAgentPromptToNewUser;  // bool32
    uint32_t HaveSeenSimPrompts[3];         // bool32; indexed by FRANCHISE_SIM_DIALOG_PROMPT_TYPE
    uint32_t FinishOrderFinalized;          // bool32
    uint32_t SecondRoundOrderFinalized;     // bool32
    uint32_t LotteryCompleted;              // bool32
    uint32_t RewardCampsHandled;            // bool32
    uint8_t WinningThreePointContestScore;
    uint32_t UserWantsToParticipateInDunkContest;  // bool32
    uint32_t UserWantsToParticipateIn3PTContest;   // bool32
    uint32_t UserPlayedGames;
    uint32_t FreeAgencyState : 2;       // FRANCHISE_FREEAGENCY_STATE
    uint32_t CoachFreeAgencyState : 1;  // FRANCHISE_COACH::FREE_AGENCY_STATE
    uint32_t : 29;
    bool HasAllStarAnnouncementHappened[7];  // indexed by FRANCHISE_ALL_STAR_ANNOUNCEMENTS
    uint8_t RoundRobinTeamIndex : 6;
    uint8_t : 2;
    uint32_t TimePeriodSimulatingTo : 5;  // GAMEMODE_TIMEPERIOD
    uint32_t : 27;
    uint16_t RollingTradeId;
    uint16_t ActivePendingTradeId;
    uint32_t OnlineTeamAssets;            // bool32
    uint32_t IsStartFromTodayFlowActive;  // bool32
    uint32_t StartFromTodayDate;          // SCHEDULEDATE
    uint32_t Draft_DraftFinished;         // bool32
    uint32_t Draft_Type;                  // DRAFT_TYPE
    uint32_t Draft_CurrentRound;          // DRAFT_ROUND
    uint32_t Draft_CurrentPick;
    uint32_t Draft_TotalRounds;
    float DraftTimer;
    float XQGameModeActivityTimer;
    uint32_t NextPlayerUniqueID;
    uint32_t NextCoachUniqueID;
    uint32_t NextTeamUniqueID;
    uint32_t NumberOfWeeks;
    uint32_t SeasonLengthInDays;
    uint32_t RandomOffset;
    uint16_t LastQLXChampionTeamId;
    uint16_t WinnerOfThreePointContestPlayerIndex;
    uint16_t WinnerOfDunkContestPlayerIndex;
    uint32_t StartDateDoubleTradeOffers;  // SCHEDULEDATE
    uint16_t DraftSummaryProspectIndex[2][36];
    float RevGateHistory[40];
    float RevMerchHistory[40];
    float RevConcessionHistory[40];
    float RevMediaHistory[40];
    float RevAdvertisingHistory[40];
    float RevLeagueHistory[40];
    float RevPlayoffsHistory[40];
    float ExpPayrollHistory[40];
    float ExpGameDayHistory[40];
    float ExpPromoHistory[40];
    float ExpStaffHistory[40];
    float ExpOperationsHistory[40];
    float ExpSalaryTaxHistory[40];
    float ExpFacilitiesHistory[40];
    float ExpPlayoffsHistory[40];
    float SalaryCapHistory[40];
    uint8_t SalaryCapHistoryEntries;
    uint8_t RandomTeamIndexList[36];
    uint16_t FinishOrderTeamId[36];
    uint16_t SecondRoundOrderTeamId[36];
    uint16_t ExpansionTeamDraftOrderTeamId[6];
    uint8_t SkillThresholds[2];
    uint16_t ThreePointContestants[6];
    uint16_t DunkContestants[4];
    uint16_t LastYear_ThreePointContestants[6];
    FRANCHISE_PLAYER_COACH PendingPlayerCoach[10];
    uint8_t NumberOfPendingPlayerCoaches;
    float HomeGamePricesThisYear[57][13];
    float HomeGameRevenueThisYear[57][13];
    float HomeGamePricesHistory[40][13];
    float HomeGameRevenueHistory[40][13];
    FRANCHISE_MONEY Money;
    FRANCHISE_POWER_RANKING PowerRanking;
    FRANCHISE_SCOUT::DRAFT_CLASS DraftClass;
    FRANCHISE_SOCIALMEDIA::DATA SocialMedia;
    FRANCHISE_RUMORMILL RumorMill;
    FRANCHISE_MOCK_DRAFT MockDraft;
    FRANCHISE_TICKER_SETTINGS TickerSettings;
    FRANCHISE_RULECHANGES::DATA RuleChanges;
    FRANCHISE_TEAM_PACKAGE SavedRelocatedTeams[37];
    FRANCHISE_TRADE PendingTrade[350];
    FRANCHISE_SIGNING Signing[1000];
    FRANCHISE_COACH::SIGNING CoachSigning[500];
    uint16_t NumOffseasonOptionsSaved;
    FRANCHISE_OFFSEASON_OPTION_SAVER OffseasonOptionsSaved[250];
    uint16_t NumTransactions;
    FRANCHISE_TRANSACTION Transaction[250];
    int16_t EventInProgress;
    uint16_t EventCount;
    FRANCHISE_EVENT Event[2048];
    uint32_t DateEventLastHandled[132];  // SCHEDULEDATE; indexed by FRANCHISE_EVENT_TYPE
    FRANCHISE_TEAM_DATA PerTeamData[36];
    FRANCHISE_PLAYER_OF_WEEK PlayersOfWeek[26][2];
    FRANCHISE_PLAYER_OF_WEEK RookiesOfWeek[26][2];
    FRANCHISE_PLAYER_OF_WEEK PlayersOfMonth[7][2];
    FRANCHISE_PLAYER_OF_WEEK RookiesOfMonth[7][2];
    uint8_t NumberOfAwardedMonthAwards;
    FRANCHISE_ALLSTAR_MINUTES AllStarBackupData[13][4];
    uint32_t DateSeasonStarted;             // SCHEDULEDATE
    uint32_t LastTeamSellAnnouncementDate;  // SCHEDULEDATE
    uint32_t OrvessaGameDate;               // SCHEDULEDATE
    uint32_t Allstar3PTContestDate;         // SCHEDULEDATE
    uint32_t AllstarDunkContestDate;        // SCHEDULEDATE
    uint32_t GamemodeCurrency;
    uint32_t GamemodeCurrencyTotalEarned;
    uint64_t VcTransactionId;
    uint32_t ResumeToFullSimulation;                     // bool32
    uint32_t IsFullSimJumpIntoGame;                      // bool32
    uint32_t ShouldAdvancePeriodInOffseason;             // bool32
    uint32_t WantKeldrimAsLanding;                       // bool32
    uint32_t WantLotteryTournamentAsLanding;             // bool32
    FRANCHISE_COLLEGECONFERENCEDATA ConferenceData[36];  // indexed by COLLEGEDATA_CONFERENCE
    FRANCHISE_COLLEGETOURNEYDATA CollegeTourneyData;
    uint32_t QuarterLengthBackup;                          // GLOBALDATA_QUARTERLENGTH
    uint32_t ShowNotificationsAboutSimmingOverOtherUsers;  // bool32
    uint32_t FinalRelocationVotesDecided;                  // bool32
    uint32_t IsRealignmentPending;                         // bool32
    uint16_t SeasonAwardWinnerIndex[15][5];
    uint16_t SelectedGameIndex;
    uint32_t SimCastLiveControlTeam;  // GLOBALDATA_CONTROLLERTEAM
    FRANCHISE_LINEUP_ISSUE LineupIssue[50];
    uint16_t NumberOfLineupIssues;
    FRANCHISE_OFFSPRING_MANAGER OffspringManager;
    FRANCHISE_KELDRIM Keldrim;
    FRANCHISE_LOTTERY_TOURNAMENT LotteryTournament;
    uint16_t AllStarHostTeamId;
    FRANCHISE_PERCENTILE_DATA PercentileData[6];  // indexed by PLAYERDATA_POSITION
    bool UsedSimCastDuringCurrentGame;
    bool UsedSimCastLiveDuringCurrentGame;
    FRANCHISE_SIGNING WorkingSigning;
    uint16_t SoakIteration;
    uint8_t PreviousYearsNumberOfTeams[2][2];
    uint16_t PreviousYearsStandingsOrder[2][2][18];
    uint32_t PlayerRetirementEventNeeded;    // bool32
    uint32_t StaffRetirementEventNeeded;     // bool32
    uint32_t HallOfFameEventNeeded;          // bool32
    uint32_t JerseyRetirementEventNeeded;    // bool32
    uint32_t IsInStartOfModeExpansionDraft;  // bool32
    uint16_t CurrentOffseasonExpansionTeamId[36];
    uint8_t CurrentOffseasonExpansionTeamCount;
    FRANCHISE_TEAM_CHANGE_DATA PendingTeamChange[6];
    uint8_t NumberOfPendingTeamChanges;
    uint16_t FirstFreeInjuryHistoryIndex;
    uint16_t InjuryHistoryDurationThreshold;
    FRANCHISE_PLAYERINJURYHISTORY PlayerInjuryHistory[5000];
    uint16_t ConsecutiveChampsNumber;
    uint16_t MostRegularSeasonWinsRecord;
    uint16_t MostChampsWonRecord;
    uint16_t MostChampsWonRecordHolder;
    uint16_t ExpansionIndices[6];
    uint32_t AnyRelocationHappenedThisSeason;              // bool32
    uint32_t AnyExpansionOrContractionHappenedThisSeason;  // bool32
    uint32_t ShouldWaitForUserToFixRosterInPreseason;      // bool32
    uint32_t IsBackUpDraftPicksSaved;                      // bool32
    DRAFTCLASS_PLAYER RescindedEuroStashPlayer[20];
    uint32_t NumberOfRescindedEuroStashPlayers;
    DRAFTDATA BackUpDraftPicks[432];
    uint64_t CareerMode_TandriqEvent_LastSeenEventId;
    uint32_t AnalyticsOverlays_PreGame_LastPickedStatPickerStat;  // STATPICKER::STAT
    float Placeholder_Float[50];
    int64_t Placeholder_S64[50];
};

namespace FRANCHISE_TRAINING {
struct PLAYER_TRAINING {
    int32_t PlayerId;
    float Points[59];
    float PercentagePerFocus[3];  // indexed by FRANCHISE_TRAINING::FOCUS
    uint8_t ProfilePerFocus[3];   // indexed by FRANCHISE_TRAINING::FOCUS
    uint8_t PointsPerSubfocus[38];
    uint8_t OverallHistory[8];
    uint8_t AttributeValueHistory[57][8];
    uint8_t ProgressiveFatigueHistory[5];
    uint8_t IntensityHistory[30];  // FRANCHISE_TRAINING::INTENSITY
    uint32_t IntensityHistoryPointCount : 5;
    uint32_t ProgressiveFatigueHistoryPointCount : 3;
    uint32_t Position : 3;                         // PLAYERDATA_POSITION
    uint32_t PlayerType : 5;                       // PLAYERDATA_PLAYERTYPE
    uint32_t Intensity : 3;                        // FRANCHISE_TRAINING::INTENSITY
    uint32_t AlwaysDoInjuryRecoveryIfInjured : 1;  // flag
    uint32_t IsIntensityOverriden : 1;             // flag
    uint32_t : 11;
};
}  // namespace FRANCHISE_TRAINING

namespace FRANCHISE_TRAINING {
struct TEAM_TRAINING {
    float PercentagePerFocus[3];  // indexed by FRANCHISE_TRAINING::FOCUS
    uint8_t ProfilePerFocus[3];   // indexed by FRANCHISE_TRAINING::FOCUS
    uint8_t PointsPerSubfocus[38];
    uint8_t IntensityHistory[30];  // FRANCHISE_TRAINING::INTENSITY
    uint8_t IntensityHistoryPointCount : 5;
    uint8_t HomeIntensity : 3;                    // FRANCHISE_TRAINING::INTENSITY
    uint8_t AwayIntensity : 3;                    // FRANCHISE_TRAINING::INTENSITY
    uint8_t AutomateIntensity : 1;                // flag
    uint8_t RestBeforeBackToBack : 1;             // flag
    uint8_t RestAfterBackToBack : 1;              // flag
    uint8_t AlwaysDoInjuryRecoveryIfInjured : 1;  // flag
    uint8_t : 1;
};
}  // namespace FRANCHISE_TRAINING

namespace FRANCHISE_TRAINING {
struct TEAM_TRAINING_DAILY {
    float PercentagePerFocus[3];  // indexed by FRANCHISE_TRAINING::FOCUS
    uint8_t ProfilePerFocus[3];   // indexed by FRANCHISE_TRAINING::FOCUS
    uint8_t PointsPerSubfocus[38];
    uint8_t Intensity : 3;   // FRANCHISE_TRAINING::INTENSITY
    uint8_t IsOverride : 1;  // flag
    uint8_t : 4;
};
}  // namespace FRANCHISE_TRAINING

namespace FRANCHISE_TRAINING {
struct DATA {
    FRANCHISE_TRAINING::TEAM_TRAINING TeamTraining[36];
    FRANCHISE_TRAINING::PLAYER_TRAINING PlayerTraining[786];
    FRANCHISE_TRAINING::TEAM_TRAINING_DAILY DailyTeamTraining[36][240];
};
}  // namespace FRANCHISE_TRAINING

namespace FRANCHISE_TRAINING {
struct SAVED_PROFILE {
    uint8_t Subject;  // FRANCHISE_TRAINING::SUBJECT
    char16_t Name[20];
    float PercentagePerFocus[3];  // indexed by FRANCHISE_TRAINING::FOCUS
    uint8_t ProfilePerFocus[3];   // indexed by FRANCHISE_TRAINING::FOCUS
    uint8_t PointsPerSubfocus[38];
    uint8_t Reserved97_[3];
    uint32_t Intensity : 3;                        // FRANCHISE_TRAINING::INTENSITY
    uint32_t IsIntensityOverriden : 1;             // flag
    uint32_t AlwaysDoInjuryRecoveryIfInjured : 1;  // flag
    uint32_t HomeIntensity : 3;                    // FRANCHISE_TRAINING::INTENSITY
    uint32_t AwayIntensity : 3;                    // FRANCHISE_TRAINING::INTENSITY
    uint32_t RestBeforeBackToBack : 1;             // flag
    uint32_t RestAfterBackToBack : 1;              // flag
    uint32_t : 19;
};
}  // namespace FRANCHISE_TRAINING

namespace FRANCHISE_TRAINING {
struct SAVED_PROFILE_MANAGER {
    FRANCHISE_TRAINING::SAVED_PROFILE Profile[20];
    uint8_t UsedCount;
    FRANCHISE_TRAINING::SAVED_PROFILE TempProfile;
};
}  // namespace FRANCHISE_TRAINING

namespace FRANCHISE_ADVANCED_ROTATIONS {
struct LINEUP_ENTRY {
    uint32_t TeamSigId;      // TEAMDATA_UNIQUE_SIGNATURE_ID
    uint32_t OpponentSigId;  // TEAMDATA_UNIQUE_SIGNATURE_ID
    char16_t Name[30];
    uint8_t PlayerCount;
    uint8_t UsedPlayerCount;
    uint8_t QuarterLength;
    uint16_t PlayerIdArray[13];
    uint8_t PackedPositionData[5][24];
};
}  // namespace FRANCHISE_ADVANCED_ROTATIONS

namespace FRANCHISE_ADVANCED_ROTATIONS {
struct LINEUP_ENTRY_MANAGER {
    FRANCHISE_ADVANCED_ROTATIONS::LINEUP_ENTRY Rotation[30];
    uint8_t UsedCount;
    FRANCHISE_ADVANCED_ROTATIONS::LINEUP_ENTRY TempRotation;
};
}  // namespace FRANCHISE_ADVANCED_ROTATIONS

struct FRANCHISE_PROGRESSION_PHASE_TABLE {
    float Value[3];  // indexed by PROGRESSION_PHASE
};

struct FRANCHISE_RELOCATION_COORDINATES {
    float Lat;
    float Long;
};

struct DRUMAL_ACTION_HISTORY {
    uint32_t Type : 5;  // DRUMAL_ACTION_TYPES
    uint32_t : 27;
    uint32_t Date;  // SCHEDULEDATE
};

struct DRUMAL_ACTIONS {
    float ActionPointsStartOfDay;
    uint32_t ActionPointsLeftToday : 6;
    uint32_t ActionPointsInBank : 6;
    uint32_t IsActionActive : 1;
    uint32_t LetUserKnowPreAction : 1;
    uint32_t LetUserKnowPostAction : 1;
    uint32_t HistorySize : 7;
    uint32_t : 10;
    DRUMAL_ACTION_HISTORY History[25];
};

struct DRUMAL_ASSISTANTGM_SUGGESTION {
    uint32_t Type : 5;  // DRUMAL_ASSISTANTGM_SUGGESTION_TYPE
    uint32_t Data1 : 16;
    uint32_t : 11;
    uint32_t DateSelected;  // SCHEDULEDATE
};

struct DRUMAL_ASSISTANTGM {
    uint32_t NumSuggestions : 5;
    uint32_t NumHistory : 5;
    uint32_t WeeklyMeeting : 5;  // COACHDATA_PERSONTYPE
    uint32_t : 17;
    bool HasHadWeeklyMeeting[8];  // indexed by COACHDATA_PERSONTYPE
    DRUMAL_ASSISTANTGM_SUGGESTION Suggestions[20];
    DRUMAL_ASSISTANTGM_SUGGESTION History[20];
};

struct DRUMAL_CONVERSATION_LAST_USED {
    uint32_t Date;  // SCHEDULEDATE
    uint16_t PlayerId;
};

struct DRUMAL_CONVERSATION_QUEUED {
    uint32_t Type : 8;         // DRUMAL_CONVERSATION_TYPE
    uint32_t SpeakerType : 4;  // DRUMAL_CONVERSATION_SPEAKERS
    uint32_t : 20;
    uint8_t UniqueId;
    uint32_t ExpireDate;  // SCHEDULEDATE
    uint32_t QueuedDate;  // SCHEDULEDATE
    uint16_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint16_t Data4;
    uint32_t UseVariation : 1;  // flag
    uint32_t QueuedClear : 1;   // flag
    uint32_t : 30;
};

struct DRUMAL_CONVERSATION {
    DRUMAL_CONVERSATION_QUEUED ActiveConversation[4];
    int8_t ActiveConvoIndex;
    uint8_t UniqueIDTracker;
    uint32_t DebugConvoType;  // DRUMAL_CONVERSATION_TYPE
    uint16_t AvgAttendanceAtParkingChange;
    uint16_t AvgAttendanceAtConcessionChange;
    uint8_t NumQueuedConversations;
    uint8_t NumActiveConversations;
    uint32_t DateOfLastMinuteChange;     // SCHEDULEDATE
    uint32_t DateOfLastPriceChange[13];  // SCHEDULEDATE; indexed by FRANCHISE_PRICING_TYPE
    bool LastPriceChangeGood[13];        // indexed by FRANCHISE_PRICING_TYPE
    bool LastPriceChangeUp[13];          // indexed by FRANCHISE_PRICING_TYPE
    DRUMAL_CONVERSATION_QUEUED QueuedConversations[40];
    uint32_t DateLastUsed[105];  // SCHEDULEDATE; indexed by DRUMAL_CONVERSATION_TYPE
    DRUMAL_CONVERSATION_LAST_USED LastUsedByPlayer[105][23];
    bool HadOppConvo[36];
    uint32_t ConversationRestoreState;       // string_crc
    uint32_t ConversationSanityCheck;        // string_crc
    uint32_t ConversationPurchaseState : 2;  // DRUMAL_CONVERSATION_PURCHASE_STATE
    uint32_t : 30;
    uint8_t SpecialResponseTracking[17];          // indexed by DRUMAL_CONVERSATION_SPECIAL_RESPONSE
    uint32_t DateSpecialResponseLastChanged[17];  // SCHEDULEDATE; indexed by DRUMAL_CONVERSATION_SPECIAL_RESPONSE
};

struct DRUMAL_HISTORY {
    struct AWARDS {
        uint32_t Year : 12;
        uint32_t Type : 2;  // DRUMAL_HISTORY::AWARDS::TYPE
        uint32_t Padding1 : 18;
    };
    uint8_t NumberOfAwards;
    DRUMAL_HISTORY::AWARDS Awards[255];
};

struct DRUMAL_RELATIONSHIPHISTORY {
    float Change;
    float NewValue;
    uint32_t Category : 2;  // DRUMAL_RELATIONSHIP_CATEGORY
    uint32_t Event : 7;     // DRUMAL_RELATIONS_EVENT_TYPE
    uint32_t _Padding : 23;
    uint32_t Date;  // SCHEDULEDATE
};

struct DRUMAL_RELATIONSHIP {
    float Trust;
    float Mood;
    uint32_t HistorySize : 7;
    uint32_t Type : 4;  // DRUMAL_RELATIONS_TYPES
    uint32_t WeekStartTrust : 7;
    uint32_t WeekStartMood : 7;
    uint32_t _Padding : 7;
    uint32_t LastLevelChangeDate;  // SCHEDULEDATE
    DRUMAL_RELATIONSHIPHISTORY History[25];
};

struct DRUMAL_RELATIONSHIP_PLAYER {
    uint32_t UniqueId : 16;
    uint32_t : 16;
    DRUMAL_RELATIONSHIP Relationship;
};

struct DRUMAL_RELATIONS {
    uint32_t DisableAllRelationChanges : 1;
    uint32_t NoDipTeamChemLength : 4;
    uint32_t _Padding : 27;
    DRUMAL_RELATIONSHIP Fans;
    DRUMAL_RELATIONSHIP_PLAYER PlayersTeam[23];
    DRUMAL_RELATIONSHIP_PLAYER PlayersNotTeam[30];
    DRUMAL_RELATIONSHIP OppGMs[36];
    DRUMAL_RELATIONSHIP Staff[8];      // indexed by COACHDATA_PERSONTYPE
    DRUMAL_RELATIONSHIP Sponsors[16];  // indexed by DRUMAL_SPONSORS_TYPE
    uint8_t NoDipLength[12];           // indexed by DRUMAL_RELATIONS_TYPES
};

struct DRUMAL_SCORE_HISTORY {
    uint32_t Type : 2;   // DRUMAL_SCORE_TYPE
    uint32_t Event : 6;  // DRUMAL_SCORE_EVENT
    uint32_t Amount : 16;
    uint32_t HasDisplayed : 1;
    uint32_t _Padding : 7;
};

struct DRUMAL_SCORE {
    uint32_t Score;
    uint32_t XP;
    uint32_t CurrentLevel : 6;
    uint32_t HistorySize : 6;
    uint32_t _Padding : 20;
    DRUMAL_SCORE_HISTORY History[50];
};

struct DRUMAL_SKILLSDATA {
    bool IsEnabled[40];   // indexed by DRUMAL_SKILL
    bool IsUnlocked[40];  // indexed by DRUMAL_SKILL
    int32_t AvailableSkillPoints;
    uint32_t DateLastReset;  // SCHEDULEDATE
};

struct DRUMAL_SPONSOR_BRANDING_HISTORY {
    uint32_t Type : 5;  // DRUMAL_SPONSORS_BRANDING_EVENT
    uint32_t Change : 8;
    uint32_t NewValue : 8;
    uint32_t : 11;
    uint32_t Date;  // SCHEDULEDATE
};

struct DRUMAL_SPONSORS {
    uint32_t BrandingValue_Private : 8;
    uint32_t HistorySize : 7;
    uint32_t FreeFanNightsThisYear : 3;
    uint32_t _Padding : 14;
    uint32_t DateOfLastTaskGiven;             // SCHEDULEDATE
    uint8_t BrandingValue[16];                // indexed by DRUMAL_SPONSORS_TYPE
    uint8_t RevenueTypeRank[16];              // indexed by DRUMAL_SPONSORS_TYPE
    bool IsSigned[16];                        // indexed by DRUMAL_SPONSORS_TYPE
    bool HasGivenTaskThisYear[16];            // indexed by DRUMAL_SPONSORS_TYPE
    uint32_t DateofLastCanceledContract[16];  // SCHEDULEDATE; indexed by DRUMAL_SPONSORS_TYPE
    DRUMAL_SPONSOR_BRANDING_HISTORY History[25];
};

namespace DRUMAL_TASKS {
struct DATA_TUPLE {
    uint32_t Type : 4;  // DRUMAL_TASKS::DATA_TYPE
    uint32_t Value : 28;
};
}  // namespace DRUMAL_TASKS

namespace DRUMAL_TASKS {
struct TASK {
    uint32_t Type;        // DRUMAL_TASKS::TASK_TYPE
    uint32_t State;       // DRUMAL_TASKS::TASK_STATE
    uint32_t SourceType;  // DRUMAL_TASKS::SOURCE_TYPE
    uint16_t SourceUniqueId;
    uint16_t Id;
    DRUMAL_TASKS::DATA_TUPLE Data[4];
    uint32_t RequestPriority : 2;     // DRUMAL_TASKS::REQUEST_PRIORITY
    uint32_t ResponseStrength : 2;    // DRUMAL_TASKS::RESPONSE_STRENGTH
    uint32_t ExpirationType : 5;      // DRUMAL_TASKS::EXPIRATION_TYPE
    uint32_t WasTalkedAbout : 1;      // flag
    uint32_t DidWarning : 1;          // flag
    uint32_t WasResultProcessed : 1;  // flag
    uint32_t RemainingDuration : 18;
    uint32_t : 2;
    uint32_t OriginalDuration;
};
}  // namespace DRUMAL_TASKS

namespace DRUMAL_TASKS {
struct MANAGER {
    DRUMAL_TASKS::TASK Task[30];
    uint32_t NumTasks : 5;
    uint32_t : 27;
    DRUMAL_TASKS::TASK ResolvedTask[30];
    uint32_t NumResolvedTasks : 5;
    uint32_t IsUserOnTeam : 1;  // flag
    uint32_t IdOfTaskBeingTalkedAbout : 12;
    uint32_t : 14;
    uint16_t NextTaskId;
    uint32_t DateTaskLastQueued[105];  // SCHEDULEDATE; indexed by DRUMAL_TASKS::TASK_TYPE
};
}  // namespace DRUMAL_TASKS

struct DRUMALDATA {
    USERDATA_PERSISTENT_DRUMAL_DATA PersistentData;
    uint16_t CoachDataIndex;
    uint16_t ReplacedCoachDataIndex;
    uint16_t NextTeamId;
    uint16_t WeeksAtTopOfGMPowerRankings;
    uint32_t WeekStartProjectedTeamBalance;
    uint32_t WeekStartScore;
    float PromoAttendanceBonus;
    uint32_t PlayoffAppearances : 8;
    uint32_t Championships : 8;
    uint32_t PromoType : 4;  // DRUMAL_SPONSORS_PROMOTION_TYPE
    uint32_t EnableConversations : 1;
    uint32_t IsInitialized : 1;
    uint32_t BrandStrength : 8;
    uint32_t Difficulty : 2;  // DRUMAL_DIFFICULTY
    uint32_t NumGamesToRemember : 7;
    uint32_t OwnTeam : 1;
    uint32_t MoveTimeForward : 3;  // DRUMAL_TIME_JUMP
    uint32_t AlwaysIgnorePhoneMessages : 1;
    uint32_t AllowScoring : 1;
    uint32_t ExecutiveYearAwardCount : 6;
    uint32_t ShowWeeklyRecap : 1;
    uint32_t Padding1 : 12;
    DRUMAL_HISTORY History;
    uint32_t GamesToRemember[82];  // SCHEDULEDATE
    DRUMAL_ASSISTANTGM AssistantGM;
    DRUMAL_ACTIONS Actions;
    DRUMAL_CONVERSATION Conversations;
    DRUMAL_RELATIONS Relations;
    DRUMAL_SCORE Score;
    DRUMAL_SKILLSDATA SkillTree;
    DRUMAL_SPONSORS Sponsors;
    DRUMAL_TASKS::MANAGER Tasks;
    bool IsSpecialFacilitiesEnabled[5];  // indexed by DRUMAL_FACILITIES_TYPES
    bool GenericBitArray[32];
    uint32_t GenericInt;
    float GenericFloat;
    uint32_t GenericDate;  // SCHEDULEDATE
};

namespace DRUMAL_TASKS {
struct EFFECT_DATA {
    uint32_t Type : 2;            // DRUMAL_TASKS::EFFECT_TYPE
    uint32_t AdjustmentType : 1;  // DRUMAL_TASKS::EFFECT_ADJUSTMENT_TYPE
    uint32_t Value : 29;
};
}  // namespace DRUMAL_TASKS

struct PELLIX_ONLINE_FANTASYDRAFT_PICK {
    TEAMDATA* TeamData;
    PLAYERDATA* PlayerData;
    bool IsKeeper;
};

struct PELLIX_ONLINE_LOG_PARAM {
    uint32_t Type;  // PELLIX_ONLINE_LOG_PARAM::TYPE
    uint32_t Name;  // string_crc
    int64_t Data;
};

struct PELLIX_ONLINE_LOG {
    uint64_t UserId;
    uint64_t EntryNumber;
    alignas(8) uint8_t Date[8];      // SERIALIZABLE_DATE
    alignas(8) uint8_t GameDate[8];  // SERIALIZABLE_DATE
    uint32_t Request;                // PELLIX_ONLINE_LEAGUE_REQUEST_TYPE
    PELLIX_ONLINE_LOG_PARAM Param[5];
};

struct PELLIX_ONLINE_TEAM_DATA {
    uint64_t ClientUid;
    GLOBALDATA_USERSAVEDITEMS GlobalData_UserSavedItems;
    char GamerTag[128];
    uint8_t HasSeenPlayoffsOverNotification : 1;  // flag
    uint8_t IsPresentForDraft : 1;                // flag
    uint8_t HasSeenVotingMenuDialog : 1;          // flag
    uint8_t : 5;
    uint8_t Reserved1473_[3];
    uint32_t ReadyUpType : 2;  // PELLIX_ONLINE_READY_UP_TYPE
    uint32_t : 30;
    uint32_t LatestPokeDateTime;  // SCHEDULEDATE
    FRANCHISE_SIGNING PendingSignings[10];
    uint8_t NumPendingSignings;
    uint32_t PendingRuleChangeVotes[5];  // FRANCHISE_CHOICE_TYPE
    uint32_t LeaguePresence : 2;         // PELLIX_ONLINE_LEAGUE_PRESENCE
    uint32_t : 30;
    alignas(8) uint8_t LeaguePresenceConfirmationDeadline[8];  // SERIALIZABLE_DATE
};

struct PELLIX_ONLINE_TIMER {
    alignas(8) uint8_t Deadline[8];  // SERIALIZABLE_DATE
    uint64_t Data;
    uint32_t Id;
    uint32_t Type;    // PELLIX_ONLINE_TIMER_TYPE
    uint32_t Status;  // PELLIX_ONLINE_TIMER_STATUS
    uint16_t NumGamesLeft;
    char16_t Description[20];
    bool WasAddedAsAbsoluteDateTime;
    bool IsUser;
};

struct PELLIX_ONLINE_DATA {
    PELLIX_ONLINE_TEAM_DATA PerTeamData[36];
    alignas(8) uint8_t DraftLobbyOpenDate[8];  // SERIALIZABLE_DATE
    alignas(8) uint8_t DraftStartDate[8];      // SERIALIZABLE_DATE
    uint64_t Admin;
    uint64_t Coadmin[35];
    uint32_t NumCoadmins;
    PELLIX_ONLINE_LOG ActivityLog[100];
    uint32_t NumActivityLog;
    uint32_t RandomSeed;
    alignas(8) uint8_t CurrentPickTimer[8];        // SERIALIZABLE_DATE
    uint8_t IsSimmingCollege : 1;                  // flag
    uint8_t IsDraftLobbyOpen : 1;                  // flag
    uint8_t HasDraftStarted : 1;                   // flag
    uint8_t HasAdminRequestedDraftSimulation : 1;  // flag
    uint8_t FE_NotReadyToInteractWithTask : 1;     // flag
    uint8_t HasPausedAllTimers : 1;                // flag
    uint8_t IsAdvancing : 1;                       // flag
    uint8_t : 1;
    PELLIX_ONLINE_FANTASYDRAFT_PICK FantasyDraftPick[14][36];
    PELLIX_ONLINE_TIMER Timer[20];
    uint32_t NumTimers;
    uint32_t NextTimerId;
    uint32_t LeagueMeetingsRuleOverrides[5];  // FRANCHISE_CHOICE_TYPE
};

struct PELLIX_ONLINE_TIMER_DEFAULT {
    uint32_t DurationType;  // PELLIX_ONLINE_TIMER_DURATION_TYPE
    uint32_t DurationValue;
};

struct KASHLIN_PLAYER_STAT {
    uint16_t PlayerId;
    uint16_t NextFree;
    PLAYERSTATDATA Stats;
};

struct PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA {
    uint16_t StatRank[22];       // indexed by PROSCOUTING_PLAYERS_STAT
    uint16_t Per36StatRank[22];  // indexed by PROSCOUTING_PLAYERS_STAT
    uint8_t AggregateRange[17];  // PROSCOUTING_RANKINGRANGE
};

struct PROSCOUTING_PLAYERS_RANKINGDATA {
    float MinutesPerGame;
    uint16_t PlayerId;
    uint16_t StatRank[22];       // indexed by PROSCOUTING_PLAYERS_STAT
    uint16_t Per36StatRank[22];  // indexed by PROSCOUTING_PLAYERS_STAT
    uint8_t AggregateRange[17];  // PROSCOUTING_RANKINGRANGE
    bool IsStatValid[22];        // indexed by PROSCOUTING_PLAYERS_STAT
};

struct PROSCOUTING {
    PROSCOUTING_PLAYERS_RANKINGDATA PlayerRankingData[4500];
    PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA PositionalPlayerRankingData[4500];
    uint16_t PlayerRankingsCount;
    uint16_t PositionalPlayerRankingsCount[5];
    uint8_t TeamStatRankings[20][36];
    uint8_t TeamAggregateRankings[17][36];  // PROSCOUTING_RANKINGRANGE
    bool AreStatsRankingsDirty;
    bool AreAggregateRankingsDirty;
};

struct SYSTEM_PROFICIENCY_ATTRIB_FACTOR {
    int32_t AttribMin;
    int32_t AttribMax;
    float Weight;
};

struct SYSTEM_PROFICIENCY_POSITION {
    SYSTEM_PROFICIENCY_ATTRIB_FACTOR AttribFactor[159];  // indexed by PLAYERDATA_ATTRIBUTE_TYPE
};

struct SYSTEM_PROFICIENCY_SYSTEM {
    SYSTEM_PROFICIENCY_POSITION Position[6];  // indexed by PLAYERDATA_POSITION
};

struct SYSTEM_PROFICIENCY {
    SYSTEM_PROFICIENCY_SYSTEM System[8];  // indexed by COACHDATA_SYSTEMS
    float CoachProficiencyWeight;
};
