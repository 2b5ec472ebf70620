// Reflection registrations of the franchise, general-manager and online-league records: names, layouts and enumerators
// that the registry, the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout
// are checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ARRAY kA_FRANCHISE_0[] = {Dim(7, "FRANCHISE_ONE_TIME_PROMPT_TYPE")};
R::ARRAY kA_FRANCHISE_1[] = {Dim(2, "PELLIX_ONLINE_PUSH_MENU::TYPE")};
R::ARRAY kA_FRANCHISE_2[] = {Dim(3, "FRANCHISE_SIM_DIALOG_PROMPT_TYPE")};
R::ARRAY kA_FRANCHISE_3[] = {Dim(7, "FRANCHISE_ALL_STAR_ANNOUNCEMENTS")};
R::ARRAY kA_FRANCHISE_4[] = {Dim(2), Dim(36)};
R::ARRAY kA_FRANCHISE_5[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_6[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_7[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_8[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_9[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_10[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_11[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_12[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_13[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_14[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_15[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_16[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_17[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_18[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_19[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_20[] = {Dim(40)};
R::ARRAY kA_FRANCHISE_21[] = {Dim(36)};
R::ARRAY kA_FRANCHISE_22[] = {Dim(36)};
R::ARRAY kA_FRANCHISE_23[] = {Dim(36)};
R::ARRAY kA_FRANCHISE_24[] = {Dim(6)};
R::ARRAY kA_FRANCHISE_25[] = {Dim(2)};
R::ARRAY kA_FRANCHISE_26[] = {Dim(6)};
R::ARRAY kA_FRANCHISE_27[] = {Dim(4)};
R::ARRAY kA_FRANCHISE_28[] = {Dim(6)};
R::ARRAY kA_FRANCHISE_29[] = {Dim(10)};
R::ARRAY kA_FRANCHISE_30[] = {Dim(57), Dim(13)};
R::ARRAY kA_FRANCHISE_31[] = {Dim(57), Dim(13)};
R::ARRAY kA_FRANCHISE_32[] = {Dim(40), Dim(13)};
R::ARRAY kA_FRANCHISE_33[] = {Dim(40), Dim(13)};
R::ARRAY kA_FRANCHISE_34[] = {Dim(37)};
R::ARRAY kA_FRANCHISE_35[] = {Dim(350)};
R::ARRAY kA_FRANCHISE_36[] = {Dim(1000)};
R::ARRAY kA_FRANCHISE_37[] = {Dim(500)};
R::ARRAY kA_FRANCHISE_38[] = {Dim(250)};
R::ARRAY kA_FRANCHISE_39[] = {Dim(250)};
R::ARRAY kA_FRANCHISE_40[] = {Dim(2048)};
R::ARRAY kA_FRANCHISE_41[] = {Dim(132, "FRANCHISE_EVENT_TYPE")};
R::ARRAY kA_FRANCHISE_42[] = {Dim(36)};
R::ARRAY kA_FRANCHISE_43[] = {Dim(26), Dim(2)};
R::ARRAY kA_FRANCHISE_44[] = {Dim(26), Dim(2)};
R::ARRAY kA_FRANCHISE_45[] = {Dim(7), Dim(2)};
R::ARRAY kA_FRANCHISE_46[] = {Dim(7), Dim(2)};
R::ARRAY kA_FRANCHISE_47[] = {Dim(13), Dim(4)};
R::ARRAY kA_FRANCHISE_48[] = {Dim(36, "COLLEGEDATA_CONFERENCE")};
R::ARRAY kA_FRANCHISE_49[] = {Dim(15), Dim(5)};
R::ARRAY kA_FRANCHISE_50[] = {Dim(50)};
R::ARRAY kA_FRANCHISE_51[] = {Dim(6, "PLAYERDATA_POSITION")};
R::ARRAY kA_FRANCHISE_52[] = {Dim(2), Dim(2)};
R::ARRAY kA_FRANCHISE_53[] = {Dim(2), Dim(2), Dim(18)};
R::ARRAY kA_FRANCHISE_54[] = {Dim(36)};
R::ARRAY kA_FRANCHISE_55[] = {Dim(6)};
R::ARRAY kA_FRANCHISE_56[] = {Dim(5000)};
R::ARRAY kA_FRANCHISE_57[] = {Dim(6)};
R::ARRAY kA_FRANCHISE_58[] = {Dim(20)};
R::ARRAY kA_FRANCHISE_59[] = {Dim(432)};
R::ARRAY kA_FRANCHISE_60[] = {Dim(50)};
R::ARRAY kA_FRANCHISE_61[] = {Dim(50)};
R::MEMBER k_FRANCHISEMembers[] = {
    Member("DownloadedSaveUsed", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AreActivePlayersDecided", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CanTrade", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AutoSignFAs", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HasSeenOneTimePrompt", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3), kA_FRANCHISE_0, 1),
    Member("HasSeenMenu", "u64", 72, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3), kA_FRANCHISE_1, 1),
    Member("ShowFreeAgencyDialog", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShowMoratoriumPeriodDialog", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShowRecapScreenDialog", "bool32", 96, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShowFreeAgentPromptToNewUser", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HaveSeenSimPrompts", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2), kA_FRANCHISE_2, 1),
    Member("FinishOrderFinalized", "bool32", 116, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SecondRoundOrderFinalized", "bool32", 120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LotteryCompleted", "bool32", 124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RewardCampsHandled", "bool32", 128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WinningThreePointContestScore", "u8", 132, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UserWantsToParticipateInDunkContest", "bool32", 136, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserWantsToParticipateIn3PTContest", "bool32", 140, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserPlayedGames", "u32", 144, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FreeAgencyState", "FRANCHISE_FREEAGENCY_STATE", 148, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("CoachFreeAgencyState", "FRANCHISE_COACH::FREE_AGENCY_STATE", 148, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("HasAllStarAnnouncementHappened", "bool8", 152, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_3, 1),
    Member("RoundRobinTeamIndex", "u8", 159, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(6, 0)),
    Member("TimePeriodSimulatingTo", "GAMEMODE_TIMEPERIOD", 160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("RollingTradeId", "u16", 164, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ActivePendingTradeId", "u16", 166, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OnlineTeamAssets", "bool32", 168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsStartFromTodayFlowActive", "bool32", 172, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartFromTodayDate", "SCHEDULEDATE", 176, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Draft_DraftFinished", "bool32", 180, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Draft_Type", "DRAFT_TYPE", 184, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Draft_CurrentRound", "DRAFT_ROUND", 188, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Draft_CurrentPick", "u32", 192, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Draft_TotalRounds", "u32", 196, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DraftTimer", "float", 200, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("XQGameModeActivityTimer", "float", 204, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NextPlayerUniqueID", "u32", 208, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NextCoachUniqueID", "u32", 212, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NextTeamUniqueID", "u32", 216, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfWeeks", "u32", 220, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SeasonLengthInDays", "u32", 224, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RandomOffset", "u32", 228, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastQLXChampionTeamId", "u16", 232, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("WinnerOfThreePointContestPlayerIndex", "u16", 234, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("WinnerOfDunkContestPlayerIndex", "u16", 236, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("StartDateDoubleTradeOffers", "SCHEDULEDATE", 240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DraftSummaryProspectIndex", "u16", 244, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_4, 2),
    Member("RevGateHistory", "float", 388, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_5, 1),
    Member("RevMerchHistory", "float", 548, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_6, 1),
    Member("RevConcessionHistory", "float", 708, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_7, 1),
    Member("RevMediaHistory", "float", 868, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_8, 1),
    Member("RevAdvertisingHistory", "float", 1028, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_9, 1),
    Member("RevLeagueHistory", "float", 1188, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_10, 1),
    Member("RevPlayoffsHistory", "float", 1348, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_11, 1),
    Member("ExpPayrollHistory", "float", 1508, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_12, 1),
    Member("ExpGameDayHistory", "float", 1668, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_13, 1),
    Member("ExpPromoHistory", "float", 1828, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_14, 1),
    Member("ExpStaffHistory", "float", 1988, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_15, 1),
    Member("ExpOperationsHistory", "float", 2148, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_16, 1),
    Member("ExpSalaryTaxHistory", "float", 2308, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_17, 1),
    Member("ExpFacilitiesHistory", "float", 2468, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_18, 1),
    Member("ExpPlayoffsHistory", "float", 2628, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_19, 1),
    Member("SalaryCapHistory", "float", 2788, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_20, 1),
    Member("SalaryCapHistoryEntries", "u8", 2948, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("RandomTeamIndexList", "u8", 2949, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_21, 1),
    Member("FinishOrderTeamId", "u16", 2986, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_22, 1),
    Member("SecondRoundOrderTeamId", "u16", 3058, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_23, 1),
    Member("ExpansionTeamDraftOrderTeamId", "u16", 3130, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_24, 1),
    Member("SkillThresholds", "u8", 3142, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_25, 1),
    Member("ThreePointContestants", "u16", 3144, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_26, 1),
    Member("DunkContestants", "u16", 3156, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_27, 1),
    Member("LastYear_ThreePointContestants", "u16", 3164, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_28, 1),
    Member("PendingPlayerCoach", "FRANCHISE_PLAYER_COACH", 3176, 140, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_29, 1),
    Member("NumberOfPendingPlayerCoaches", "u8", 4576, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HomeGamePricesThisYear", "float", 4580, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_30, 2),
    Member("HomeGameRevenueThisYear", "float", 7544, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_31, 2),
    Member("HomeGamePricesHistory", "float", 10508, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_32, 2),
    Member("HomeGameRevenueHistory", "float", 12588, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_33, 2),
    Member("Money", "FRANCHISE_MONEY", 14668, 296, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PowerRanking", "FRANCHISE_POWER_RANKING", 14964, 1172, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DraftClass", "FRANCHISE_SCOUT::DRAFT_CLASS", 16136, 96016, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("SocialMedia", "FRANCHISE_SOCIALMEDIA::DATA", 112152, 554960, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("RumorMill", "FRANCHISE_RUMORMILL", 667112, 7208, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MockDraft", "FRANCHISE_MOCK_DRAFT", 674320, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TickerSettings", "FRANCHISE_TICKER_SETTINGS", 674324, 28, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RuleChanges", "FRANCHISE_RULECHANGES::DATA", 674352, 1128, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SavedRelocatedTeams", "FRANCHISE_TEAM_PACKAGE", 675480, 6984, R::STRUCT, PUBLIC | ALIGN(3), kA_FRANCHISE_34,
           1),
    Member("PendingTrade", "FRANCHISE_TRADE", 933888, 1668, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_35, 1),
    Member("Signing", "FRANCHISE_SIGNING", 1517688, 44, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_36, 1),
    Member("CoachSigning", "FRANCHISE_COACH::SIGNING", 1561688, 44, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_37, 1),
    Member("NumOffseasonOptionsSaved", "u16", 1583688, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OffseasonOptionsSaved", "FRANCHISE_OFFSEASON_OPTION_SAVER", 1583692, 12, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_38, 1),
    Member("NumTransactions", "u16", 1586692, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Transaction", "FRANCHISE_TRANSACTION", 1586696, 320, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_39, 1),
    Member("EventInProgress", "s16", 1666696, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("EventCount", "u16", 1666698, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Event", "FRANCHISE_EVENT", 1666700, 12, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_40, 1),
    Member("DateEventLastHandled", "SCHEDULEDATE", 1691276, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_41, 1),
    Member("PerTeamData", "FRANCHISE_TEAM_DATA", 1691808, 81808, R::STRUCT, PUBLIC | ALIGN(3), kA_FRANCHISE_42, 1),
    Member("PlayersOfWeek", "FRANCHISE_PLAYER_OF_WEEK", 4636896, 4, R::STRUCT, PUBLIC | ALIGN(1), kA_FRANCHISE_43, 2),
    Member("RookiesOfWeek", "FRANCHISE_PLAYER_OF_WEEK", 4637104, 4, R::STRUCT, PUBLIC | ALIGN(1), kA_FRANCHISE_44, 2),
    Member("PlayersOfMonth", "FRANCHISE_PLAYER_OF_WEEK", 4637312, 4, R::STRUCT, PUBLIC | ALIGN(1), kA_FRANCHISE_45, 2),
    Member("RookiesOfMonth", "FRANCHISE_PLAYER_OF_WEEK", 4637368, 4, R::STRUCT, PUBLIC | ALIGN(1), kA_FRANCHISE_46, 2),
    Member("NumberOfAwardedMonthAwards", "u8", 4637424, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AllStarBackupData", "FRANCHISE_ALLSTAR_MINUTES", 4637428, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_47,
           2),
    Member("DateSeasonStarted", "SCHEDULEDATE", 4637844, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LastTeamSellAnnouncementDate", "SCHEDULEDATE", 4637848, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OrvessaGameDate", "SCHEDULEDATE", 4637852, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Allstar3PTContestDate", "SCHEDULEDATE", 4637856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllstarDunkContestDate", "SCHEDULEDATE", 4637860, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GamemodeCurrency", "u32", 4637864, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GamemodeCurrencyTotalEarned", "u32", 4637868, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("VcTransactionId", "u64", 4637872, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("ResumeToFullSimulation", "bool32", 4637880, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsFullSimJumpIntoGame", "bool32", 4637884, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShouldAdvancePeriodInOffseason", "bool32", 4637888, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WantKeldrimAsLanding", "bool32", 4637892, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WantLotteryTournamentAsLanding", "bool32", 4637896, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ConferenceData", "FRANCHISE_COLLEGECONFERENCEDATA", 4637900, 4, R::STRUCT, PUBLIC | ALIGN(1),
           kA_FRANCHISE_48, 1),
    Member("CollegeTourneyData", "FRANCHISE_COLLEGETOURNEYDATA", 4638048, 1080, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("QuarterLengthBackup", "GLOBALDATA_QUARTERLENGTH", 4639128, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShowNotificationsAboutSimmingOverOtherUsers", "bool32", 4639132, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FinalRelocationVotesDecided", "bool32", 4639136, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsRealignmentPending", "bool32", 4639140, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SeasonAwardWinnerIndex", "u16", 4639144, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_49, 2),
    Member("SelectedGameIndex", "u16", 4639294, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SimCastLiveControlTeam", "GLOBALDATA_CONTROLLERTEAM", 4639296, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LineupIssue", "FRANCHISE_LINEUP_ISSUE", 4639300, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_50, 1),
    Member("NumberOfLineupIssues", "u16", 4639700, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OffspringManager", "FRANCHISE_OFFSPRING_MANAGER", 4639704, 13768, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Keldrim", "FRANCHISE_KELDRIM", 4653472, 1616, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LotteryTournament", "FRANCHISE_LOTTERY_TOURNAMENT", 4655088, 84, R::STRUCT, PUBLIC | ALIGN(1)),
    Member("AllStarHostTeamId", "u16", 4655172, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PercentileData", "FRANCHISE_PERCENTILE_DATA", 4655176, 600, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_51,
           1),
    Member("UsedSimCastDuringCurrentGame", "bool8", 4658776, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UsedSimCastLiveDuringCurrentGame", "bool8", 4658777, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WorkingSigning", "FRANCHISE_SIGNING", 4658780, 44, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SoakIteration", "u16", 4658824, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PreviousYearsNumberOfTeams", "u8", 4658826, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_52, 2),
    Member("PreviousYearsStandingsOrder", "u16", 4658830, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_53, 3),
    Member("PlayerRetirementEventNeeded", "bool32", 4658976, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StaffRetirementEventNeeded", "bool32", 4658980, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HallOfFameEventNeeded", "bool32", 4658984, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("JerseyRetirementEventNeeded", "bool32", 4658988, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsInStartOfModeExpansionDraft", "bool32", 4658992, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentOffseasonExpansionTeamId", "u16", 4658996, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_54,
           1),
    Member("CurrentOffseasonExpansionTeamCount", "u8", 4659068, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PendingTeamChange", "FRANCHISE_TEAM_CHANGE_DATA", 4659070, 4, R::STRUCT, PUBLIC | ALIGN(1), kA_FRANCHISE_55,
           1),
    Member("NumberOfPendingTeamChanges", "u8", 4659094, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FirstFreeInjuryHistoryIndex", "u16", 4659096, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("InjuryHistoryDurationThreshold", "u16", 4659098, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PlayerInjuryHistory", "FRANCHISE_PLAYERINJURYHISTORY", 4659100, 16, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_56, 1),
    Member("ConsecutiveChampsNumber", "u16", 4739100, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("MostRegularSeasonWinsRecord", "u16", 4739102, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("MostChampsWonRecord", "u16", 4739104, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("MostChampsWonRecordHolder", "u16", 4739106, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ExpansionIndices", "u16", 4739108, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_57, 1),
    Member("AnyRelocationHappenedThisSeason", "bool32", 4739120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AnyExpansionOrContractionHappenedThisSeason", "bool32", 4739124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShouldWaitForUserToFixRosterInPreseason", "bool32", 4739128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsBackUpDraftPicksSaved", "bool32", 4739132, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RescindedEuroStashPlayer", "DRAFTCLASS_PLAYER", 4739136, 1384, R::STRUCT, PUBLIC | ALIGN(3),
           kA_FRANCHISE_58, 1),
    Member("NumberOfRescindedEuroStashPlayers", "uint", 4766816, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BackUpDraftPicks", "DRAFTDATA", 4766824, 32, R::STRUCT, PUBLIC | ALIGN(3), kA_FRANCHISE_59, 1),
    Member("CareerMode_TandriqEvent_LastSeenEventId", "u64", 4780648, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("AnalyticsOverlays_PreGame_LastPickedStatPickerStat", "STATPICKER::STAT", 4780656, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Placeholder_Float", "float", 4780660, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_60, 1),
    Member("Placeholder_S64", "s64", 4780864, 8, R::INT, PUBLIC | ALIGN(3), kA_FRANCHISE_61, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE = Type(
    "FRANCHISE\0"
    "DownloadedSaveUsed\0"
    "AreActivePlayersDecided\0"
    "CanTrade\0"
    "AutoSignFAs\0"
    "HasSeenOneTimePrompt\0"
    "HasSeenMenu\0"
    "ShowFreeAgencyDialog\0"
    "ShowMoratoriumPeriodDialog\0"
    "ShowRecapScreenDialog\0"
    "ShowFreeAgentPromptToNewUser\0"
    "HaveSeenSimPrompts\0"
    "FinishOrderFinalized\0"
    "SecondRoundOrderFinalized\0"
    "LotteryCompleted\0"
    "RewardCampsHandled\0"
    "WinningThreePointContestScore\0"
    "UserWantsToParticipateInDunkContest\0"
    "UserWantsToParticipateIn3PTContest\0"
    "UserPlayedGames\0"
    "FreeAgencyState\0"
    "CoachFreeAgencyState\0"
    "HasAllStarAnnouncementHappened\0"
    "RoundRobinTeamIndex\0"
    "TimePeriodSimulatingTo\0"
    "RollingTradeId\0"
    "ActivePendingTradeId\0"
    "OnlineTeamAssets\0"
    "IsStartFromTodayFlowActive\0"
    "StartFromTodayDate\0"
    "Draft_DraftFinished\0"
    "Draft_Type\0"
    "Draft_CurrentRound\0"
    "Draft_CurrentPick\0"
    "Draft_TotalRounds\0"
    "DraftTimer\0"
    "XQGameModeActivityTimer\0"
    "NextPlayerUniqueID\0"
    "NextCoachUniqueID\0"
    "NextTeamUniqueID\0"
    "NumberOfWeeks\0"
    "SeasonLengthInDays\0"
    "RandomOffset\0"
    "LastQLXChampionTeamId\0"
    "WinnerOfThreePointContestPlayerIndex\0"
    "WinnerOfDunkContestPlayerIndex\0"
    "StartDateDoubleTradeOffers\0"
    "DraftSummaryProspectIndex\0"
    "RevGateHistory\0"
    "RevMerchHistory\0"
    "RevConcessionHistory\0"
    "RevMediaHistory\0"
    "RevAdvertisingHistory\0"
    "RevLeagueHistory\0"
    "RevPlayoffsHistory\0"
    "ExpPayrollHistory\0"
    "ExpGameDayHistory\0"
    "ExpPromoHistory\0"
    "ExpStaffHistory\0"
    "ExpOperationsHistory\0"
    "ExpSalaryTaxHistory\0"
    "ExpFacilitiesHistory\0"
    "ExpPlayoffsHistory\0"
    "SalaryCapHistory\0"
    "SalaryCapHistoryEntries\0"
    "RandomTeamIndexList\0"
    "FinishOrderTeamId\0"
    "SecondRoundOrderTeamId\0"
    "ExpansionTeamDraftOrderTeamId\0"
    "SkillThresholds\0"
    "ThreePointContestants\0"
    "DunkContestants\0"
    "LastYear_ThreePointContestants\0"
    "PendingPlayerCoach\0"
    "NumberOfPendingPlayerCoaches\0"
    "HomeGamePricesThisYear\0"
    "HomeGameRevenueThisYear\0"
    "HomeGamePricesHistory\0"
    "HomeGameRevenueHistory\0"
    "Money\0"
    "PowerRanking\0"
    "DraftClass\0"
    "SocialMedia\0"
    "RumorMill\0"
    "MockDraft\0"
    "TickerSettings\0"
    "RuleChanges\0"
    "SavedRelocatedTeams\0"
    "PendingTrade\0"
    "Signing\0"
    "CoachSigning\0"
    "NumOffseasonOptionsSaved\0"
    "OffseasonOptionsSaved\0"
    "NumTransactions\0"
    "Transaction\0"
    "EventInProgress\0"
    "EventCount\0"
    "Event\0"
    "DateEventLastHandled\0"
    "PerTeamData\0"
    "PlayersOfWeek\0"
    "RookiesOfWeek\0"
    "PlayersOfMonth\0"
    "RookiesOfMonth\0"
    "NumberOfAwardedMonthAwards\0"
    "AllStarBackupData\0"
    "DateSeasonStarted\0"
    "LastTeamSellAnnouncementDate\0"
    "OrvessaGameDate\0"
    "Allstar3PTContestDate\0"
    "AllstarDunkContestDate\0"
    "GamemodeCurrency\0"
    "GamemodeCurrencyTotalEarned\0"
    "VcTransactionId\0"
    "ResumeToFullSimulation\0"
    "IsFullSimJumpIntoGame\0"
    "ShouldAdvancePeriodInOffseason\0"
    "WantKeldrimAsLanding\0"
    "WantLotteryTournamentAsLanding\0"
    "ConferenceData\0"
    "CollegeTourneyData\0"
    "QuarterLengthBackup\0"
    "ShowNotificationsAboutSimmingOverOtherUsers\0"
    "FinalRelocationVotesDecided\0"
    "IsRealignmentPending\0"
    "SeasonAwardWinnerIndex\0"
    "SelectedGameIndex\0"
    "SimCastLiveControlTeam\0"
    "LineupIssue\0"
    "NumberOfLineupIssues\0"
    "OffspringManager\0"
    "Keldrim\0"
    "LotteryTournament\0"
    "AllStarHostTeamId\0"
    "PercentileData\0"
    "UsedSimCastDuringCurrentGame\0"
    "UsedSimCastLiveDuringCurrentGame\0"
    "WorkingSigning\0"
    "SoakIteration\0"
    "PreviousYearsNumberOfTeams\0"
    "PreviousYearsStandingsOrder\0"
    "PlayerRetirementEventNeeded\0"
    "StaffRetirementEventNeeded\0"
    "HallOfFameEventNeeded\0"
    "JerseyRetirementEventNeeded\0"
    "IsInStartOfModeExpansionDraft\0"
    "CurrentOffseasonExpansionTeamId\0"
    "CurrentOffseasonExpansionTeamCount\0"
    "PendingTeamChange\0"
    "NumberOfPendingTeamChanges\0"
    "FirstFreeInjuryHistoryIndex\0"
    "InjuryHistoryDurationThreshold\0"
    "PlayerInjuryHistory\0"
    "ConsecutiveChampsNumber\0"
    "MostRegularSeasonWinsRecord\0"
    "MostChampsWonRecord\0"
    "MostChampsWonRecordHolder\0"
    "ExpansionIndices\0"
    "AnyRelocationHappenedThisSeason\0"
    "AnyExpansionOrContractionHappenedThisSeason\0"
    "ShouldWaitForUserToFixRosterInPreseason\0"
    "IsBackUpDraftPicksSaved\0"
    "RescindedEuroStashPlayer\0"
    "NumberOfRescindedEuroStashPlayers\0"
    "BackUpDraftPicks\0"
    "CareerMode_TandriqEvent_LastSeenEventId\0"
    "AnalyticsOverlays_PreGame_LastPickedStatPickerStat\0"
    "Placeholder_Float\0"
    "Placeholder_S64\0",
    4781264, 8, C | H, k_FRANCHISEMembers);

R::MEMBER k_FRANCHISE_TEAM_CHANGE_DATAMembers[] = {
    Member("TeamId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("IsBeingAdded", "bool8", 2, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TEAM_CHANGE_DATA = Type(
    "FRANCHISE_TEAM_CHANGE_DATA\0"
    "TeamId\0"
    "IsBeingAdded\0",
    4, 2, C, k_FRANCHISE_TEAM_CHANGE_DATAMembers);

R::ARRAY kA_FRANCHISE_TEAM_DATA_0[] = {Dim(21)};
R::ARRAY kA_FRANCHISE_TEAM_DATA_1[] = {Dim(10)};
R::ARRAY kA_FRANCHISE_TEAM_DATA_2[] = {Dim(3), Dim(5)};
R::ARRAY kA_FRANCHISE_TEAM_DATA_3[] = {Dim(22, "FRANCHISE_AUTOMATION_TASK")};
R::ARRAY kA_FRANCHISE_TEAM_DATA_4[] = {Dim(36)};
R::ARRAY kA_FRANCHISE_TEAM_DATA_5[] = {Dim(7, "TEAM_RELOCATION_STEPS")};
R::ARRAY kA_FRANCHISE_TEAM_DATA_6[] = {Dim(18)};
R::ARRAY kA_FRANCHISE_TEAM_DATA_7[] = {Dim(25)};
R::ARRAY kA_FRANCHISE_TEAM_DATA_8[] = {Dim(8, "COACHDATA_PERSONTYPE")};
R::ARRAY kA_FRANCHISE_TEAM_DATA_9[] = {Dim(8, "COACHDATA_PERSONTYPE")};
R::ARRAY kA_FRANCHISE_TEAM_DATA_10[] = {Dim(50)};
R::ARRAY kA_FRANCHISE_TEAM_DATA_11[] = {Dim(5)};
R::ARRAY kA_FRANCHISE_TEAM_DATA_12[] = {Dim(20)};
R::MEMBER k_FRANCHISE_TEAM_DATAMembers[] = {
    Member("GameplanManager", "FRANCHISE_GAMEPLAN_MANAGER", 0, 31976, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumTradesThisYear", "u8", 31976, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("InjuriesThisSeason", "u16", 31978, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("CapHold", "FRANCHISE_CAP_HOLD", 31980, 12, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_TEAM_DATA_0, 1),
    Member("WaivedPlayer", "FRANCHISE_WAIVED_PLAYER", 32232, 40, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_TEAM_DATA_1,
           1),
    Member("OverallRanking", "u8", 32632, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(6, 0)),
    Member("RosterBuildingItem", "FRANCHISE_ROSTER_BUILDING_ITEM", 32640, 16, R::STRUCT, PUBLIC | ALIGN(3),
           kA_FRANCHISE_TEAM_DATA_2, 2),
    Member("WeeksRemainingUntilSold", "u8", 32880, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TradeApproval", "bool32", 32884, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SocialMedia", "FRANCHISE_SOCIALMEDIA::USERSETTINGS", 32888, 41120, R::STRUCT, PUBLIC | ALIGN(0)),
    Member("IsTaskAutomated", "bool8", 74008, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_TEAM_DATA_3, 1),
    Member("RandomSeed", "u32", 74032, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserDraftBoard", "u16", 74036, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_TEAM_DATA_4, 1),
    Member("DaysWithLessThanMinimumPlayers", "s8", 74108, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("IsTeamStateUpdatesLocked", "bool32", 74112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ConditionalManager", "FRANCHISE_CONDITIONAL_COACHING::MANAGER", 74120, 2656, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("DivisionRank", "u8", 76776, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DivisionRankTie", "bool8", 76777, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ConferenceRank", "u8", 76778, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ConferenceRankTie", "bool8", 76779, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StrengthOfSchedule", "float", 76780, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsRelocationProposalApproved", "bool32", 76784, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsRelocationProposalFiled", "bool32", 76788, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsStayInSameCityInRelocation", "bool32", 76792, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RelocationStepCompleted", "bool8", 76796, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TEAM_DATA_5, 1),
    Member("LastRelocationYear", "u16", 76804, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PreviousCityName", "char16", 76806, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_TEAM_DATA_6, 1),
    Member("PreviousTeamName", "char16", 76842, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_TEAM_DATA_7, 1),
    Member("PreviousDivision", "TEAMDATA_DIVISION", 76892, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerLockType", "GLOBALDATA_PLAYERLOCKTYPE", 76896, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerLockUniqueId", "u16", 76900, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("RemainingStaffFreeAgencyOffers", "u8", 76902, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TEAM_DATA_8, 1),
    Member("ExpiredCoachIndex", "u16", 76910, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_TEAM_DATA_9, 1),
    Member("KeldrimSeasonRank", "u16", 76926, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PreKeldrimBenchDepth", "u8", 76928, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreKeldrimBenchUtilization", "u8", 76929, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FirstRivalryEventIndex", "u16", 76930, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumRivalryEvents", "u16", 76932, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("RivalryEvent", "FRANCHISE_TEAMRIVALRY_EVENT", 76936, 36, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_TEAM_DATA_10, 1),
    Member("NumOfUnprotectedPlayersToLose", "u8", 78736, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousStarters", "u16", 78738, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_TEAM_DATA_11, 1),
    Member("IsPreDraftWorkOutFinished", "bool32", 78748, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PreDraftWorkoutProspectUniqueId", "u16", 78752, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_FRANCHISE_TEAM_DATA_12, 1),
    Member("MentorManager", "FRANCHISE_MENTOR::MANAGER", 78792, 2052, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ScoutingTrip", "FRANCHISE_SCOUT::SCOUTING_TRIP", 80844, 960, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TEAM_DATA = Type(
    "FRANCHISE_TEAM_DATA\0"
    "GameplanManager\0"
    "NumTradesThisYear\0"
    "InjuriesThisSeason\0"
    "CapHold\0"
    "WaivedPlayer\0"
    "OverallRanking\0"
    "RosterBuildingItem\0"
    "WeeksRemainingUntilSold\0"
    "TradeApproval\0"
    "SocialMedia\0"
    "IsTaskAutomated\0"
    "RandomSeed\0"
    "UserDraftBoard\0"
    "DaysWithLessThanMinimumPlayers\0"
    "IsTeamStateUpdatesLocked\0"
    "ConditionalManager\0"
    "DivisionRank\0"
    "DivisionRankTie\0"
    "ConferenceRank\0"
    "ConferenceRankTie\0"
    "StrengthOfSchedule\0"
    "IsRelocationProposalApproved\0"
    "IsRelocationProposalFiled\0"
    "IsStayInSameCityInRelocation\0"
    "RelocationStepCompleted\0"
    "LastRelocationYear\0"
    "PreviousCityName\0"
    "PreviousTeamName\0"
    "PreviousDivision\0"
    "PlayerLockType\0"
    "PlayerLockUniqueId\0"
    "RemainingStaffFreeAgencyOffers\0"
    "ExpiredCoachIndex\0"
    "KeldrimSeasonRank\0"
    "PreKeldrimBenchDepth\0"
    "PreKeldrimBenchUtilization\0"
    "FirstRivalryEventIndex\0"
    "NumRivalryEvents\0"
    "RivalryEvent\0"
    "NumOfUnprotectedPlayersToLose\0"
    "PreviousStarters\0"
    "IsPreDraftWorkOutFinished\0"
    "PreDraftWorkoutProspectUniqueId\0"
    "MentorManager\0"
    "ScoutingTrip\0",
    81808, 8, C | H, k_FRANCHISE_TEAM_DATAMembers);

R::ARRAY kA_FRANCHISE_TEAM_PACKAGE_0[] = {Dim(25)};
R::ARRAY kA_FRANCHISE_TEAM_PACKAGE_1[] = {Dim(18)};
R::ARRAY kA_FRANCHISE_TEAM_PACKAGE_2[] = {Dim(7)};
R::ARRAY kA_FRANCHISE_TEAM_PACKAGE_3[] = {Dim(10)};
R::ARRAY kA_FRANCHISE_TEAM_PACKAGE_4[] = {Dim(256)};
R::ARRAY kA_FRANCHISE_TEAM_PACKAGE_5[] = {Dim(256)};
R::ARRAY kA_FRANCHISE_TEAM_PACKAGE_6[] = {Dim(256)};
R::ARRAY kA_FRANCHISE_TEAM_PACKAGE_7[] = {Dim(256)};
R::ARRAY kA_FRANCHISE_TEAM_PACKAGE_8[] = {Dim(256)};
R::MEMBER k_FRANCHISE_TEAM_PACKAGEMembers[] = {
    Member("TeamId", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("IsUserCreatedExpansion", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CityDataId", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("UnlocalizedTeamName", "char16", 10, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_TEAM_PACKAGE_0,
           1),
    Member("UnlocalizedCityName", "char16", 60, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_TEAM_PACKAGE_1,
           1),
    Member("UnlocalizedShortTeamName", "char16", 96, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1),
           kA_FRANCHISE_TEAM_PACKAGE_2, 1),
    Member("UnlocalizedStateName", "char16", 110, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_TEAM_PACKAGE_3,
           1),
    Member("LocalizedTeamName", "string_crc", 132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedCityName", "string_crc", 136, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedShortTeamName", "string_crc", 140, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedStateName", "string_crc", 144, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FileName", "char8", 148, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_TEAM_PACKAGE_4, 1),
    Member("SecondaryLogo", "char8", 404, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_TEAM_PACKAGE_5, 1),
    Member("LogoFlat3DName", "char8", 660, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_TEAM_PACKAGE_6, 1),
    Member("LogoFlat3DNameMirror", "char8", 916, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_TEAM_PACKAGE_7,
           1),
    Member("LogoWordmarkName", "char8", 1172, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_TEAM_PACKAGE_8, 1),
    Member("OverlayRed", "u8", 1428, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OverlayGreen", "u8", 1429, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OverlayBlue", "u8", 1430, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SecondaryOverlayRed", "u8", 1431, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SecondaryOverlayGreen", "u8", 1432, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SecondaryOverlayBlue", "u8", 1433, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TertiaryOverlayRed", "u8", 1434, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TertiaryOverlayGreen", "u8", 1435, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TertiaryOverlayBlue", "u8", 1436, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CustomLogoColorRed", "u8<4>", 1440, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomLogoColorGreen", "u8<4>", 1444, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomLogoColorBlue", "u8<4>", 1448, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Stadium", "STADIUMDATA", 1452, 4860, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HomeUniform", "UNIFORMDATA", 6312, 336, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AwayUniform", "UNIFORMDATA", 6648, 336, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TEAM_PACKAGE = Type(
    "FRANCHISE_TEAM_PACKAGE\0"
    "TeamId\0"
    "IsUserCreatedExpansion\0"
    "CityDataId\0"
    "UnlocalizedTeamName\0"
    "UnlocalizedCityName\0"
    "UnlocalizedShortTeamName\0"
    "UnlocalizedStateName\0"
    "LocalizedTeamName\0"
    "LocalizedCityName\0"
    "LocalizedShortTeamName\0"
    "LocalizedStateName\0"
    "FileName\0"
    "SecondaryLogo\0"
    "LogoFlat3DName\0"
    "LogoFlat3DNameMirror\0"
    "LogoWordmarkName\0"
    "OverlayRed\0"
    "OverlayGreen\0"
    "OverlayBlue\0"
    "SecondaryOverlayRed\0"
    "SecondaryOverlayGreen\0"
    "SecondaryOverlayBlue\0"
    "TertiaryOverlayRed\0"
    "TertiaryOverlayGreen\0"
    "TertiaryOverlayBlue\0"
    "CustomLogoColorRed\0"
    "CustomLogoColorGreen\0"
    "CustomLogoColorBlue\0"
    "Stadium\0"
    "HomeUniform\0"
    "AwayUniform\0",
    6984, 8, C | H, k_FRANCHISE_TEAM_PACKAGEMembers);

R::ARRAY kA_FRANCHISE_MONEY_0[] = {Dim(13, "FRANCHISE_PRICING_TYPE")};
R::ARRAY kA_FRANCHISE_MONEY_1[] = {Dim(10)};
R::MEMBER k_FRANCHISE_MONEYMembers[] = {
    Member("FiscalYear", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("InflationRate", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TVDealInflation", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("LuxuryTaxRatio", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LuxuryTaxRateAdjustment", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LuxuryTaxStep", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Cap", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HardCap", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MinimumSalary", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MLENonTaxpayer", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MLETaxpayer", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CapRoomException", "u32", 44, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TVDealRevenue", "u32", 48, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CBAYearsLeft", "u32", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("JerseyPrice", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SodaCost", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HotDogCost", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IceCreamCost", "float", 68, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HatCost", "float", 72, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BurgerCost", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NachosCost", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CoffeeCost", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlayerSalaryCurveMid1", "float", 88, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlayerSalaryCurveMid2", "float", 92, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PricingInfo", "FRANCHISE_MONEY_PRICING_INFO", 96, 12, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_MONEY_0,
           1),
    Member("InflationHistory", "float", 252, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_MONEY_1, 1),
    Member("RelativeValueOfQLXDollar", "float", 292, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_MONEY = Type(
    "FRANCHISE_MONEY\0"
    "FiscalYear\0"
    "InflationRate\0"
    "TVDealInflation\0"
    "LuxuryTaxRatio\0"
    "LuxuryTaxRateAdjustment\0"
    "LuxuryTaxStep\0"
    "Cap\0"
    "HardCap\0"
    "MinimumSalary\0"
    "MLENonTaxpayer\0"
    "MLETaxpayer\0"
    "CapRoomException\0"
    "TVDealRevenue\0"
    "CBAYearsLeft\0"
    "JerseyPrice\0"
    "SodaCost\0"
    "HotDogCost\0"
    "IceCreamCost\0"
    "HatCost\0"
    "BurgerCost\0"
    "NachosCost\0"
    "CoffeeCost\0"
    "PlayerSalaryCurveMid1\0"
    "PlayerSalaryCurveMid2\0"
    "PricingInfo\0"
    "InflationHistory\0"
    "RelativeValueOfQLXDollar\0",
    296, 4, C, k_FRANCHISE_MONEYMembers);

R::MEMBER k_FRANCHISE_MONEY_PRICING_INFOMembers[] = {
    Member("Min", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Mid", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Max", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_MONEY_PRICING_INFO = Type(
    "FRANCHISE_MONEY_PRICING_INFO\0"
    "Min\0"
    "Mid\0"
    "Max\0",
    12, 4, C, k_FRANCHISE_MONEY_PRICING_INFOMembers);

R::ARRAY kA_FRANCHISE_TRADE_0[] = {Dim(18)};
R::MEMBER k_FRANCHISE_TRADEMembers[] = {
    Member("ReceivingTeamId1", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ReceivingTeamId2", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OfferingTeamId", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Id", "u16", 6, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NegotiationId", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(18, 0)),
    Member("Status", "FRANCHISE_TRADE_STATUS", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 18)),
    Member("IsAIInitiated", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 22)),
    Member("ForceLegalMoney", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 23)),
    Member("ReceivingVote1", "FRANCHISE_CHOICE_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 24)),
    Member("ReceivingVote2", "FRANCHISE_CHOICE_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 26)),
    Member("TradeElements", "FRANCHISE_TRADE_ELEMENT", 12, 92, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_TRADE_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRADE = Type(
    "FRANCHISE_TRADE\0"
    "ReceivingTeamId1\0"
    "ReceivingTeamId2\0"
    "OfferingTeamId\0"
    "Id\0"
    "NegotiationId\0"
    "Status\0"
    "IsAIInitiated\0"
    "ForceLegalMoney\0"
    "ReceivingVote1\0"
    "ReceivingVote2\0"
    "TradeElements\0",
    1668, 4, C, k_FRANCHISE_TRADEMembers);

R::ARRAY kA_FRANCHISE_TRADE_ELEMENT_0[] = {Dim(33, "TEAMDATA_ROSTER_DIRECTIVE")};
R::ARRAY kA_FRANCHISE_TRADE_ELEMENT_1[] = {Dim(33, "TEAMDATA_ROSTER_DIRECTIVE")};
R::MEMBER k_FRANCHISE_TRADE_ELEMENTMembers[] = {
    Member("FromTeamId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("ToTeamId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("PlayerId", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("ElementType", "TRADE_ELEMENT_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 16)),
    Member("PickProtection", "DRAFT_PICK_PROTECTION", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 18)),
    Member("PickId", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AlternatePickId", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FromValue", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ToValue", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FromDirectiveDelta", "u8", 24, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_TRADE_ELEMENT_0, 1),
    Member("ToDirectiveDelta", "u8", 57, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_TRADE_ELEMENT_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRADE_ELEMENT = Type(
    "FRANCHISE_TRADE_ELEMENT\0"
    "FromTeamId\0"
    "ToTeamId\0"
    "PlayerId\0"
    "ElementType\0"
    "PickProtection\0"
    "PickId\0"
    "AlternatePickId\0"
    "FromValue\0"
    "ToValue\0"
    "FromDirectiveDelta\0"
    "ToDirectiveDelta\0",
    92, 4, C, k_FRANCHISE_TRADE_ELEMENTMembers);

R::ARRAY kA_FRANCHISE_SIGNING_0[] = {Dim(6)};
R::MEMBER k_FRANCHISE_SIGNINGMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TeamId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Wage", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ForcedWage", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_FRANCHISE_SIGNING_0, 1),
    Member("PissedOffLevel", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("NegotiationLevel", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("NoTradeClause", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
    Member("RecentOffer", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 13)),
    Member("IsCounterOffer", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 14)),
    Member("IsExistingOffer", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 15)),
    Member("ForcedOffer", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 16)),
    Member("HasMadeVerbalDeal", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 17)),
    Member("Status", "FRANCHISE_SIGNING_STATUS", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 18)),
    Member("Type", "FRANCHISE_SIGNING_TYPE", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 22)),
    Member("Distribution", "PLAYERDATA_WAGEDISTRIBUTION", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 25)),
    Member("OptionType", "PLAYERDATA_CONTRACT_OPTION", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 28)),
    Member("ContractType", "FRANCHISE_SIGNING_CONTRACT_TYPE", 32, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("IntSalary", "u8", 36, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IntTerm", "u8", 37, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IntWinner", "u8", 38, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IntRole", "u8", 39, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IntCity", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("Years", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 8)),
    Member("IsArchived", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 11)),
    Member("IsUserInitiated", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SIGNING = Type(
    "FRANCHISE_SIGNING\0"
    "PlayerId\0"
    "TeamId\0"
    "Wage\0"
    "ForcedWage\0"
    "PissedOffLevel\0"
    "NegotiationLevel\0"
    "NoTradeClause\0"
    "RecentOffer\0"
    "IsCounterOffer\0"
    "IsExistingOffer\0"
    "ForcedOffer\0"
    "HasMadeVerbalDeal\0"
    "Status\0"
    "Type\0"
    "Distribution\0"
    "OptionType\0"
    "ContractType\0"
    "IntSalary\0"
    "IntTerm\0"
    "IntWinner\0"
    "IntRole\0"
    "IntCity\0"
    "Years\0"
    "IsArchived\0"
    "IsUserInitiated\0",
    44, 4, C, k_FRANCHISE_SIGNINGMembers);

R::MEMBER k_FRANCHISE_CAP_HOLDMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Wage", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PendingRenounce", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CAP_HOLD = Type(
    "FRANCHISE_CAP_HOLD\0"
    "PlayerId\0"
    "Wage\0"
    "PendingRenounce\0",
    12, 4, C, k_FRANCHISE_CAP_HOLDMembers);

R::ARRAY kA_FRANCHISE_WAIVED_PLAYER_0[] = {Dim(6)};
R::MEMBER k_FRANCHISE_WAIVED_PLAYERMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Wage", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_FRANCHISE_WAIVED_PLAYER_0, 1),
    Member("Years", "u8", 28, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("NoTradeClause", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("OptionType", "PLAYERDATA_CONTRACT_OPTION", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 1)),
    Member("DaysLeft", "u8", 36, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_WAIVED_PLAYER = Type(
    "FRANCHISE_WAIVED_PLAYER\0"
    "PlayerId\0"
    "Wage\0"
    "Years\0"
    "NoTradeClause\0"
    "OptionType\0"
    "DaysLeft\0",
    40, 4, C, k_FRANCHISE_WAIVED_PLAYERMembers);

R::ARRAY kA_FRANCHISE_TRANSACTION_0[] = {Dim(39)};
R::MEMBER k_FRANCHISE_TRANSACTIONMembers[] = {
    Member("Data", "FRANCHISE_TRANSACTION_RECORD", 0, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_TRANSACTION_0, 1),
    Member("Date", "SCHEDULEDATE", 312, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Type", "TRANSACTION_TYPE", 316, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("NumData", "u32", 316, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 4)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRANSACTION = Type(
    "FRANCHISE_TRANSACTION\0"
    "Data\0"
    "Date\0"
    "Type\0"
    "NumData\0",
    320, 4, C, k_FRANCHISE_TRANSACTIONMembers);

R::MEMBER k_FRANCHISE_TRANSACTION_RECORDMembers[] = {
    Member("Int", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Type", "TRANSACTION_RECORD_TYPE_VALUE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRANSACTION_RECORD = Type(
    "FRANCHISE_TRANSACTION_RECORD\0"
    "Int\0"
    "Type\0",
    8, 4, C, k_FRANCHISE_TRANSACTION_RECORDMembers);

R::MEMBER k_FRANCHISE_OFFSEASON_OPTION_SAVERMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TeamId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Wage", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OptionType", "PLAYERDATA_CONTRACT_OPTION", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("TempFlag", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_OFFSEASON_OPTION_SAVER = Type(
    "FRANCHISE_OFFSEASON_OPTION_SAVER\0"
    "PlayerId\0"
    "TeamId\0"
    "Wage\0"
    "OptionType\0"
    "TempFlag\0",
    12, 4, C, k_FRANCHISE_OFFSEASON_OPTION_SAVERMembers);

R::ARRAY kA_FRANCHISE_SCOUT__DRAFT_CLASS_0[] = {Dim(150)};
R::MEMBER k_FRANCHISE_SCOUT__DRAFT_CLASSMembers[] = {
    Member("IsValid", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsReadOnly", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HadFirstSeasonScout", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumProspects", "u8", 12, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Prospects", "FRANCHISE_SCOUT::DRAFT_PROSPECT", 16, 640, R::STRUCT, PUBLIC | ALIGN(3),
           kA_FRANCHISE_SCOUT__DRAFT_CLASS_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SCOUT__DRAFT_CLASS = Type(
    "FRANCHISE_SCOUT::DRAFT_CLASS\0"
    "IsValid\0"
    "IsReadOnly\0"
    "HadFirstSeasonScout\0"
    "NumProspects\0"
    "Prospects\0",
    96016, 8, C | H, k_FRANCHISE_SCOUT__DRAFT_CLASSMembers);

R::ARRAY kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_0[] = {Dim(37)};
R::ARRAY kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_1[] = {Dim(3, "MOCK_DRAFT_PERSONALITY")};
R::ARRAY kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_2[] = {Dim(3, "MOCK_DRAFT_PERSONALITY")};
R::ARRAY kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_3[] = {Dim(3, "MOCK_DRAFT_PERSONALITY")};
R::ARRAY kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_4[] = {Dim(3, "MOCK_DRAFT_PERSONALITY")};
R::ARRAY kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_5[] = {Dim(3, "MOCK_DRAFT_PERSONALITY")};
R::ARRAY kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_6[] = {Dim(3, "MOCK_DRAFT_PERSONALITY")};
R::MEMBER k_FRANCHISE_SCOUT__DRAFT_PROSPECTMembers[] = {
    Member("PlayerData", "PLAYERDATA", 0, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("HeightFake", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("WeightFake", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("WingspanFake", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DamagedGoodsPart", "INJURY_BODY_PART", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("StoryLine", "FRANCHISE_SCOUT::PROSPECT_STORY", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 8)),
    Member("HasInjuryBeenDiscovered", "bool32", 20, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 14)),
    Member("IsHidden", "bool32", 20, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 15)),
    Member("PerTeamData", "FRANCHISE_SCOUT::DRAFT_PROSPECT::TEAM_DATA", 24, 16, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_0, 1),
    Member("ExpertRank", "u8", 616, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_1, 1),
    Member("LastExpertRank", "u8", 619, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_2,
           1),
    Member("ExpertPositionalRank", "u8", 622, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_3, 1),
    Member("LastExpertPositionalRank", "u8", 625, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_4, 1),
    Member("MockDraftRank", "u8", 628, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_5,
           1),
    Member("LastMockDraftRank", "u8", 631, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_SCOUT__DRAFT_PROSPECT_6, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SCOUT__DRAFT_PROSPECT = Type(
    "FRANCHISE_SCOUT::DRAFT_PROSPECT\0"
    "PLAYERDATA\0"
    "PlayerData\0"
    "HeightFake\0"
    "WeightFake\0"
    "WingspanFake\0"
    "DamagedGoodsPart\0"
    "StoryLine\0"
    "HasInjuryBeenDiscovered\0"
    "IsHidden\0"
    "PerTeamData\0"
    "ExpertRank\0"
    "LastExpertRank\0"
    "ExpertPositionalRank\0"
    "LastExpertPositionalRank\0"
    "MockDraftRank\0"
    "LastMockDraftRank\0",
    640, 8, C | H, k_FRANCHISE_SCOUT__DRAFT_PROSPECTMembers);

R::MEMBER k_FRANCHISE_SCOUT__DRAFT_PROSPECT__TEAM_DATAMembers[] = {
    Member("Speed", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Agility", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Stand15", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("Move15", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 5)),
    Member("StandCollege3", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 10)),
    Member("MoveCollege3", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 15)),
    Member("StandQLX3", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 20)),
    Member("MoveQLX3", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 25)),
    Member("HadWorkout", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("HadMedical", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("ScoutingPoints", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("Bench", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 8)),
    Member("Vertical", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 14)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SCOUT__DRAFT_PROSPECT__TEAM_DATA = Type(
    "FRANCHISE_SCOUT::DRAFT_PROSPECT::TEAM_DATA\0"
    "Speed\0"
    "Agility\0"
    "Stand15\0"
    "Move15\0"
    "StandCollege3\0"
    "MoveCollege3\0"
    "StandQLX3\0"
    "MoveQLX3\0"
    "HadWorkout\0"
    "HadMedical\0"
    "ScoutingPoints\0"
    "Bench\0"
    "Vertical\0",
    16, 4, C, k_FRANCHISE_SCOUT__DRAFT_PROSPECT__TEAM_DATAMembers);

R::ARRAY kA_FRANCHISE_SCOUT__SCOUTING_GOAL_0[] = {Dim(17)};
R::ARRAY kA_FRANCHISE_SCOUT__SCOUTING_GOAL_1[] = {Dim(17)};
R::ARRAY kA_FRANCHISE_SCOUT__SCOUTING_GOAL_2[] = {Dim(6, "PLAYERDATA_POSITION")};
R::MEMBER k_FRANCHISE_SCOUT__SCOUTING_GOALMembers[] = {
    Member("ProspectData", "FRANCHISE_SCOUT::SCOUTING_GOAL::PROSPECT_DATA", 0, 4, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_SCOUT__SCOUTING_GOAL_0, 1),
    Member("LastScoutingTripProspectData", "FRANCHISE_SCOUT::SCOUTING_GOAL::PROSPECT_DATA", 68, 4, R::STRUCT,
           PUBLIC | ALIGN(2), kA_FRANCHISE_SCOUT__SCOUTING_GOAL_1, 1),
    Member("FocusType", "FRANCHISE_SCOUT::SCOUTING_GOAL::FOCUS_TYPE", 136, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("FocusValue", "u32", 136, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 3)),
    Member("Priority", "FRANCHISE_SCOUT::SCOUTING_GOAL::PRIORITY", 136, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 11)),
    Member("NumProspects", "u32", 136, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 12)),
    Member("NumLastScoutingTripProspects", "u32", 136, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 20)),
    Member("PositionWeight", "u8", 140, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_SCOUT__SCOUTING_GOAL_2,
           1),
    Member("OriginalFocusParameter", "u8", 146, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SCOUT__SCOUTING_GOAL = Type(
    "FRANCHISE_SCOUT::SCOUTING_GOAL\0"
    "ProspectData\0"
    "LastScoutingTripProspectData\0"
    "FocusType\0"
    "FocusValue\0"
    "Priority\0"
    "NumProspects\0"
    "NumLastScoutingTripProspects\0"
    "PositionWeight\0"
    "OriginalFocusParameter\0",
    148, 4, C, k_FRANCHISE_SCOUT__SCOUTING_GOALMembers);

R::MEMBER k_FRANCHISE_SCOUT__SCOUTING_GOAL__PROSPECT_DATAMembers[] = {
    Member("Index", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("TargetScoutingPoints", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("RelaxationPass", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 16)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SCOUT__SCOUTING_GOAL__PROSPECT_DATA = Type(
    "FRANCHISE_SCOUT::SCOUTING_GOAL::PROSPECT_DATA\0"
    "Index\0"
    "TargetScoutingPoints\0"
    "RelaxationPass\0",
    4, 4, C, k_FRANCHISE_SCOUT__SCOUTING_GOAL__PROSPECT_DATAMembers);

R::ARRAY kA_FRANCHISE_SCOUT__SCOUTING_TRIP_0[] = {Dim(3)};
R::ARRAY kA_FRANCHISE_SCOUT__SCOUTING_TRIP_1[] = {Dim(51)};
R::ARRAY kA_FRANCHISE_SCOUT__SCOUTING_TRIP_2[] = {Dim(51)};
R::MEMBER k_FRANCHISE_SCOUT__SCOUTING_TRIPMembers[] = {
    Member("NumGoals", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Goals", "FRANCHISE_SCOUT::SCOUTING_GOAL", 4, 148, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_SCOUT__SCOUTING_TRIP_0, 1),
    Member("NumProspects", "u8", 448, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ProspectData", "FRANCHISE_SCOUT::SCOUTING_TRIP::PROSPECT_DATA", 449, 5, R::STRUCT, PUBLIC | ALIGN(0),
           kA_FRANCHISE_SCOUT__SCOUTING_TRIP_1, 1),
    Member("NumLastScoutingTripProspects", "u8", 704, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LastScoutingTripProspectData", "FRANCHISE_SCOUT::SCOUTING_TRIP::PROSPECT_DATA", 705, 5, R::STRUCT,
           PUBLIC | ALIGN(0), kA_FRANCHISE_SCOUT__SCOUTING_TRIP_2, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SCOUT__SCOUTING_TRIP = Type(
    "FRANCHISE_SCOUT::SCOUTING_TRIP\0"
    "NumGoals\0"
    "Goals\0"
    "NumProspects\0"
    "ProspectData\0"
    "NumLastScoutingTripProspects\0"
    "LastScoutingTripProspectData\0",
    960, 4, C, k_FRANCHISE_SCOUT__SCOUTING_TRIPMembers);

R::MEMBER k_FRANCHISE_SCOUT__SCOUTING_TRIP__PROSPECT_DATAMembers[] = {
    Member("Index", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ScoutingPointsBefore", "u8", 1, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TargetScoutingPoints", "u8", 2, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("GoalIndex", "u8", 3, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(2, 0)),
    Member("RelaxationPass", "u8", 3, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(4, 2)),
    Member("Priority", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SCOUT__SCOUTING_TRIP__PROSPECT_DATA = Type(
    "FRANCHISE_SCOUT::SCOUTING_TRIP::PROSPECT_DATA\0"
    "Index\0"
    "ScoutingPointsBefore\0"
    "TargetScoutingPoints\0"
    "GoalIndex\0"
    "RelaxationPass\0"
    "Priority\0",
    5, 1, C, k_FRANCHISE_SCOUT__SCOUTING_TRIP__PROSPECT_DATAMembers);

R::MEMBER k_FRANCHISE_MOCK_DRAFTMembers[] = {
    Member("Date", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_MOCK_DRAFT = Type(
    "FRANCHISE_MOCK_DRAFT\0"
    "Date\0",
    4, 4, C, k_FRANCHISE_MOCK_DRAFTMembers);

R::MEMBER k_FRANCHISE_COLLEGECONFERENCEDATAMembers[] = {
    Member("ConferenceRound", "s16", 0, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("DaysSinceGame", "s16", 2, 2, R::INT, PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_COLLEGECONFERENCEDATA = Type(
    "FRANCHISE_COLLEGECONFERENCEDATA\0"
    "ConferenceRound\0"
    "DaysSinceGame\0",
    4, 2, C, k_FRANCHISE_COLLEGECONFERENCEDATAMembers);

R::ARRAY kA_FRANCHISE_COLLEGETOURNEYDATA_0[] = {Dim(32)};
R::ARRAY kA_FRANCHISE_COLLEGETOURNEYDATA_1[] = {Dim(32)};
R::ARRAY kA_FRANCHISE_COLLEGETOURNEYDATA_2[] = {Dim(32)};
R::ARRAY kA_FRANCHISE_COLLEGETOURNEYDATA_3[] = {Dim(32)};
R::ARRAY kA_FRANCHISE_COLLEGETOURNEYDATA_4[] = {Dim(6)};
R::MEMBER k_FRANCHISE_COLLEGETOURNEYDATAMembers[] = {
    Member("Region1Bracket", "COLLEGEDATA", 0, 60, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_FRANCHISE_COLLEGETOURNEYDATA_0, 1),
    Member("Region2Bracket", "COLLEGEDATA", 256, 60, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_FRANCHISE_COLLEGETOURNEYDATA_1, 1),
    Member("Region3Bracket", "COLLEGEDATA", 512, 60, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_FRANCHISE_COLLEGETOURNEYDATA_2, 1),
    Member("Region4Bracket", "COLLEGEDATA", 768, 60, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_FRANCHISE_COLLEGETOURNEYDATA_3, 1),
    Member("FinalFourBracket", "COLLEGEDATA", 1024, 60, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_FRANCHISE_COLLEGETOURNEYDATA_4, 1),
    Member("TourneyStartDate", "SCHEDULEDATE", 1072, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TourneyInit", "bool32", 1076, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("TourneyDay", "u32", 1076, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 1)),
    Member("CurArrayIndex", "u32", 1076, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 9)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_COLLEGETOURNEYDATA = Type(
    "FRANCHISE_COLLEGETOURNEYDATA\0"
    "COLLEGEDATA\0"
    "Region1Bracket\0"
    "COLLEGEDATA\0"
    "Region2Bracket\0"
    "COLLEGEDATA\0"
    "Region3Bracket\0"
    "COLLEGEDATA\0"
    "Region4Bracket\0"
    "COLLEGEDATA\0"
    "FinalFourBracket\0"
    "TourneyStartDate\0"
    "TourneyInit\0"
    "TourneyDay\0"
    "CurArrayIndex\0",
    1080, 8, C | H, k_FRANCHISE_COLLEGETOURNEYDATAMembers);

R::ARRAY kA_FRANCHISE_SOCIALMEDIA__DATA_0[] = {Dim(859, "FRANCHISE_SOCIALMEDIA::EVENT")};
R::ARRAY kA_FRANCHISE_SOCIALMEDIA__DATA_1[] = {Dim(859, "FRANCHISE_SOCIALMEDIA::EVENT"),
                                               Dim(8, "FRANCHISE_SOCIALMEDIA::SENDER_TYPE")};
R::ARRAY kA_FRANCHISE_SOCIALMEDIA__DATA_2[] = {Dim(2), Dim(2000)};
R::ARRAY kA_FRANCHISE_SOCIALMEDIA__DATA_3[] = {Dim(2, "FRANCHISE_SOCIALMEDIA::BUCKET_TYPE")};
R::ARRAY kA_FRANCHISE_SOCIALMEDIA__DATA_4[] = {Dim(64)};
R::ARRAY kA_FRANCHISE_SOCIALMEDIA__DATA_5[] = {Dim(16)};
R::MEMBER k_FRANCHISE_SOCIALMEDIA__DATAMembers[] = {
    Member("DateLastUsed", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_SOCIALMEDIA__DATA_0, 1),
    Member("MessageUsedMask", "u64", 3440, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3), kA_FRANCHISE_SOCIALMEDIA__DATA_1,
           2),
    Member("Message", "FRANCHISE_SOCIALMEDIA::MESSAGE", 58416, 124, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_SOCIALMEDIA__DATA_2, 2),
    Member("ActiveMessageCount", "u16", 554416, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_FRANCHISE_SOCIALMEDIA__DATA_3, 1),
    Member("UnreadMessageCount", "u16", 554420, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ScheduledEvent", "FRANCHISE_SOCIALMEDIA::EVENT_AND_DATE", 554424, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_SOCIALMEDIA__DATA_4, 1),
    Member("NumScheduledEvents", "u8", 554936, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NewMessageDateOverride", "SCHEDULEDATE", 554940, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LastUsedFan", "u8", 554944, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_SOCIALMEDIA__DATA_5, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__DATA = Type(
    "FRANCHISE_SOCIALMEDIA::DATA\0"
    "DateLastUsed\0"
    "MessageUsedMask\0"
    "Message\0"
    "ActiveMessageCount\0"
    "UnreadMessageCount\0"
    "ScheduledEvent\0"
    "NumScheduledEvents\0"
    "NewMessageDateOverride\0"
    "LastUsedFan\0",
    554960, 8, C, k_FRANCHISE_SOCIALMEDIA__DATAMembers);

R::MEMBER k_FRANCHISE_SOCIALMEDIA__EVENT_AND_DATEMembers[] = {
    Member("Date", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Event", "FRANCHISE_SOCIALMEDIA::EVENT", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__EVENT_AND_DATE = Type(
    "FRANCHISE_SOCIALMEDIA::EVENT_AND_DATE\0"
    "Date\0"
    "Event\0",
    8, 4, C, k_FRANCHISE_SOCIALMEDIA__EVENT_AND_DATEMembers);

R::ARRAY kA_FRANCHISE_SOCIALMEDIA__MESSAGE_0[] = {Dim(20)};
R::ARRAY kA_FRANCHISE_SOCIALMEDIA__MESSAGE_1[] = {Dim(20)};
R::MEMBER k_FRANCHISE_SOCIALMEDIA__MESSAGEMembers[] = {
    Member("Data1", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Data2", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Data3", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Data4", "u16", 6, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Data5", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TeamInvolvedId1", "u16", 10, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TeamInvolvedId2", "u16", 12, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Date", "SCHEDULEDATE", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SenderIndex", "u16", 20, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("MessageIndex", "u16", 22, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GameId", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerInvolvedIndex1", "u16", 28, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PlayerInvolvedIndex2", "u16", 30, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DataU32", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SenderIndexOverride", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("Event", "FRANCHISE_SOCIALMEDIA::EVENT", 36, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 16)),
    Member("SenderType", "FRANCHISE_SOCIALMEDIA::SENDER_TYPE", 36, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 26)),
    Member("MessageUnread", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 29)),
    Member("SenderActiveStatus", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("String1", "char16", 40, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_SOCIALMEDIA__MESSAGE_0, 1),
    Member("String2", "char16", 80, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_SOCIALMEDIA__MESSAGE_1, 1),
    Member("Score", "u8", 120, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("RandomNumOfShares", "u8", 121, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SenderLocation", "u16", 122, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__MESSAGE = Type(
    "FRANCHISE_SOCIALMEDIA::MESSAGE\0"
    "Data1\0"
    "Data2\0"
    "Data3\0"
    "Data4\0"
    "Data5\0"
    "TeamInvolvedId1\0"
    "TeamInvolvedId2\0"
    "Date\0"
    "SenderIndex\0"
    "MessageIndex\0"
    "GameId\0"
    "PlayerInvolvedIndex1\0"
    "PlayerInvolvedIndex2\0"
    "DataU32\0"
    "SenderIndexOverride\0"
    "Event\0"
    "SenderType\0"
    "MessageUnread\0"
    "SenderActiveStatus\0"
    "String1\0"
    "String2\0"
    "Score\0"
    "RandomNumOfShares\0"
    "SenderLocation\0",
    124, 4, C, k_FRANCHISE_SOCIALMEDIA__MESSAGEMembers);

R::ARRAY kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_0[] = {Dim(8, "FRANCHISE_SOCIALMEDIA::EVENT_CATEGORY")};
R::ARRAY kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_1[] = {Dim(36)};
R::ARRAY kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_2[] = {Dim(36), Dim(8)};
R::ARRAY kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_3[] = {Dim(36), Dim(8)};
R::ARRAY kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_4[] = {Dim(4500)};
R::ARRAY kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_5[] = {Dim(4500), Dim(8)};
R::MEMBER k_FRANCHISE_SOCIALMEDIA__USERSETTINGSMembers[] = {
    Member("IsFollowingCategory", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_0, 1),
    Member("IsFollowingTeam", "bool8", 8, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_1, 1),
    Member("IsFollowingTeamCategory", "bool8", 44, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_2, 2),
    Member("IsFollowingTeamOrganizationCategory", "bool8", 332, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_3, 2),
    Member("IsFollowingPlayer", "bool8", 620, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_4, 1),
    Member("IsFollowingPlayerCategory", "bool8", 5120, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_SOCIALMEDIA__USERSETTINGS_5, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__USERSETTINGS = Type(
    "FRANCHISE_SOCIALMEDIA::USERSETTINGS\0"
    "IsFollowingCategory\0"
    "IsFollowingTeam\0"
    "IsFollowingTeamCategory\0"
    "IsFollowingTeamOrganizationCategory\0"
    "IsFollowingPlayer\0"
    "IsFollowingPlayerCategory\0",
    41120, 1, C, k_FRANCHISE_SOCIALMEDIA__USERSETTINGSMembers);

R::MEMBER k_FRANCHISE_RUMORMembers[] = {
    Member("CreationDate", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LastMessageDate", "SCHEDULEDATE", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamId", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PlayerId", "u16", 10, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PickId", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OtherPlayerId", "u16", 16, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OtherTeamId", "u16", 18, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Reason", "FRANCHISE_RUMOR_REASON", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("ItemType", "FRANCHISE_RUMOR_ITEM_TYPE", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 4)),
    Member("Visibility", "bool32", 20, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 6)),
    Member("IsUsed", "bool32", 20, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RUMOR = Type(
    "FRANCHISE_RUMOR\0"
    "CreationDate\0"
    "LastMessageDate\0"
    "TeamId\0"
    "PlayerId\0"
    "PickId\0"
    "OtherPlayerId\0"
    "OtherTeamId\0"
    "Reason\0"
    "ItemType\0"
    "Visibility\0"
    "IsUsed\0",
    24, 4, C, k_FRANCHISE_RUMORMembers);

R::ARRAY kA_FRANCHISE_RUMORMILL_0[] = {Dim(300)};
R::MEMBER k_FRANCHISE_RUMORMILLMembers[] = {
    Member("Rumor", "FRANCHISE_RUMOR", 0, 24, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_RUMORMILL_0, 1),
    Member("NumberOfPlayerRumors", "u16", 7200, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumberOfTradeRumors", "u16", 7202, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumberOfPickRumors", "u16", 7204, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RUMORMILL = Type(
    "FRANCHISE_RUMORMILL\0"
    "Rumor\0"
    "NumberOfPlayerRumors\0"
    "NumberOfTradeRumors\0"
    "NumberOfPickRumors\0",
    7208, 4, C, k_FRANCHISE_RUMORMILLMembers);

R::ARRAY kA_FRANCHISE_TEAMRIVALRY_EVENT_0[] = {Dim(3)};
R::MEMBER k_FRANCHISE_TEAMRIVALRY_EVENTMembers[] = {
    Member("Data", "FRANCHISE_TEAMRIVALRY_EVENT_DATA", 0, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_TEAMRIVALRY_EVENT_0, 1),
    Member("Date", "SCHEDULEDATE", 24, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamAId", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("TeamBId", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("Type", "TEAM_RIVALRY_EVENT_TYPE", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(24, 0)),
    Member("NumData", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TEAMRIVALRY_EVENT = Type(
    "FRANCHISE_TEAMRIVALRY_EVENT\0"
    "Data\0"
    "Date\0"
    "TeamAId\0"
    "TeamBId\0"
    "Type\0"
    "NumData\0",
    36, 4, C, k_FRANCHISE_TEAMRIVALRY_EVENTMembers);

R::MEMBER k_FRANCHISE_TEAMRIVALRY_EVENT_DATAMembers[] = {
    Member("Int", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Type", "FRANCHISE_TEAMRIVALRY_EVENT_DATA_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TEAMRIVALRY_EVENT_DATA = Type(
    "FRANCHISE_TEAMRIVALRY_EVENT_DATA\0"
    "Int\0"
    "Type\0",
    8, 4, C, k_FRANCHISE_TEAMRIVALRY_EVENT_DATAMembers);

R::ARRAY kA_FRANCHISE_POWER_RANKING_0[] = {Dim(3, "RANKING_PERSONALITY"), Dim(36)};
R::ARRAY kA_FRANCHISE_POWER_RANKING_1[] = {Dim(3, "RANKING_PERSONALITY"), Dim(36)};
R::ARRAY kA_FRANCHISE_POWER_RANKING_2[] = {Dim(3, "RANKING_PERSONALITY")};
R::ARRAY kA_FRANCHISE_POWER_RANKING_3[] = {Dim(36)};
R::ARRAY kA_FRANCHISE_POWER_RANKING_4[] = {Dim(36)};
R::MEMBER k_FRANCHISE_POWER_RANKINGMembers[] = {
    Member("Date", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Current", "int", 4, 4, R::INT, PUBLIC | ALIGN(2), kA_FRANCHISE_POWER_RANKING_0, 2),
    Member("Last", "int", 436, 4, R::INT, PUBLIC | ALIGN(2), kA_FRANCHISE_POWER_RANKING_1, 2),
    Member("WeeksAtNumberOne", "uint", 868, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_FRANCHISE_POWER_RANKING_2, 1),
    Member("DateForGMRankings", "SCHEDULEDATE", 880, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CurrentGMRankings", "int", 884, 4, R::INT, PUBLIC | ALIGN(2), kA_FRANCHISE_POWER_RANKING_3, 1),
    Member("LastGMRankings", "int", 1028, 4, R::INT, PUBLIC | ALIGN(2), kA_FRANCHISE_POWER_RANKING_4, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_POWER_RANKING = Type(
    "FRANCHISE_POWER_RANKING\0"
    "Date\0"
    "Current\0"
    "Last\0"
    "WeeksAtNumberOne\0"
    "DateForGMRankings\0"
    "CurrentGMRankings\0"
    "LastGMRankings\0",
    1172, 4, C, k_FRANCHISE_POWER_RANKINGMembers);

R::ARRAY kA_FRANCHISE_TICKER_SETTINGS_0[] = {Dim(17, "FRANCHISE_TICKER::MODE")};
R::MEMBER k_FRANCHISE_TICKER_SETTINGSMembers[] = {
    Member("IsEnabledLastTime", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TickerCategorySettings", "bool8", 1, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TICKER_SETTINGS_0, 1),
    Member("TickerSpeed", "FRANCHISE_TICKER_SPEED", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TickerScrollingSpeed", "FRANCHISE_TICKER_SPEED", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TICKER_SETTINGS = Type(
    "FRANCHISE_TICKER_SETTINGS\0"
    "IsEnabledLastTime\0"
    "TickerCategorySettings\0"
    "TickerSpeed\0"
    "TickerScrollingSpeed\0",
    28, 4, C, k_FRANCHISE_TICKER_SETTINGSMembers);

R::ARRAY kA_FRANCHISE_RULECHANGES__DATA_0[] = {Dim(100)};
R::ARRAY kA_FRANCHISE_RULECHANGES__DATA_1[] = {Dim(118, "FRANCHISE_RULECHANGES::RULE")};
R::ARRAY kA_FRANCHISE_RULECHANGES__DATA_2[] = {Dim(118, "FRANCHISE_RULECHANGES::RULE")};
R::ARRAY kA_FRANCHISE_RULECHANGES__DATA_3[] = {Dim(5)};
R::MEMBER k_FRANCHISE_RULECHANGES__DATAMembers[] = {
    Member("Lottery", "FRANCHISE_RULECHANGES::DATA::LOTTERY", 0, 12, R::STRUCT, PUBLIC | ALIGN(0)),
    Member("Standings", "FRANCHISE_RULECHANGES::DATA::STANDINGS", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllStar", "FRANCHISE_RULECHANGES::DATA::ALLSTAR", 16, 5, R::STRUCT, PUBLIC | ALIGN(0)),
    Member("HistoryEntry", "FRANCHISE_RULECHANGES::DATA::HISTORY_ENTRY", 24, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_RULECHANGES__DATA_0, 1),
    Member("NumberOfHistoryEntries", "u8", 824, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsUserVetoActive", "bool8", 825, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_RULECHANGES__DATA_1,
           1),
    Member("IsUserBoostActive", "bool8", 943, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_RULECHANGES__DATA_2, 1),
    Member("SelectionEntry", "FRANCHISE_RULECHANGES::DATA::SELECTION_ENTRY", 1064, 12, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_RULECHANGES__DATA_3, 1),
    Member("NumberOfSelectionEntries", "u8", 1124, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RULECHANGES__DATA = Type(
    "FRANCHISE_RULECHANGES::DATA\0"
    "Lottery\0"
    "Standings\0"
    "AllStar\0"
    "HistoryEntry\0"
    "NumberOfHistoryEntries\0"
    "IsUserVetoActive\0"
    "IsUserBoostActive\0"
    "SelectionEntry\0"
    "NumberOfSelectionEntries\0",
    1128, 4, C, k_FRANCHISE_RULECHANGES__DATAMembers);

R::MEMBER k_FRANCHISE_RULECHANGES__DATA__ALLSTARMembers[] = {
    Member("NumberOfPlayersPerAllStarTeam", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfPlayersPerRookieSophomoreTeam", "u8", 1, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShouldAllStarVotesDecideReserves", "bool8", 2, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShouldCaptainsDecideAllStars", "bool8", 3, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShouldRisingStarsBeUSAvsWORLD", "bool8", 4, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RULECHANGES__DATA__ALLSTAR = Type(
    "FRANCHISE_RULECHANGES::DATA::ALLSTAR\0"
    "NumberOfPlayersPerAllStarTeam\0"
    "NumberOfPlayersPerRookieSophomoreTeam\0"
    "ShouldAllStarVotesDecideReserves\0"
    "ShouldCaptainsDecideAllStars\0"
    "ShouldRisingStarsBeUSAvsWORLD\0",
    5, 1, C, k_FRANCHISE_RULECHANGES__DATA__ALLSTARMembers);

R::MEMBER k_FRANCHISE_RULECHANGES__DATA__HISTORY_ENTRYMembers[] = {
    Member("Rule", "FRANCHISE_RULECHANGES::RULE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasEnabled", "bool8", 4, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CalendarYear", "u8", 5, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RULECHANGES__DATA__HISTORY_ENTRY = Type(
    "FRANCHISE_RULECHANGES::DATA::HISTORY_ENTRY\0"
    "Rule\0"
    "WasEnabled\0"
    "CalendarYear\0",
    8, 4, C, k_FRANCHISE_RULECHANGES__DATA__HISTORY_ENTRYMembers);

R::ARRAY kA_FRANCHISE_RULECHANGES__DATA__LOTTERY_0[] = {Dim(5, "FRANCHISE_RULECHANGES::DATA::LOTTERY::ODDS_RULE")};
R::MEMBER k_FRANCHISE_RULECHANGES__DATA__LOTTERYMembers[] = {
    Member("IsOddsRuleEnabled", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_RULECHANGES__DATA__LOTTERY_0, 1),
    Member("NumberOfTopTeamsDecidedThroughLottery", "u8", 5, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UseFullStandingsRulesAndTiebreakers", "bool8", 6, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsLotteryTournamentUsedThisOffseason", "bool8", 7, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfTopTeamsDecidedThroughTournamentThisOffseason", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UseLotteryTournament", "bool8", 9, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfTopTeamsDecidedThroughTournament", "u8", 10, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsNewQLXLotteryOddsEnabled", "bool8", 11, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RULECHANGES__DATA__LOTTERY = Type(
    "FRANCHISE_RULECHANGES::DATA::LOTTERY\0"
    "IsOddsRuleEnabled\0"
    "NumberOfTopTeamsDecidedThroughLottery\0"
    "UseFullStandingsRulesAndTiebreakers\0"
    "IsLotteryTournamentUsedThisOffseason\0"
    "NumberOfTopTeamsDecidedThroughTournamentThisOffseason\0"
    "UseLotteryTournament\0"
    "NumberOfTopTeamsDecidedThroughTournament\0"
    "IsNewQLXLotteryOddsEnabled\0",
    12, 1, C, k_FRANCHISE_RULECHANGES__DATA__LOTTERYMembers);

R::MEMBER k_FRANCHISE_RULECHANGES__DATA__SELECTION_ENTRYMembers[] = {
    Member("Rule", "FRANCHISE_RULECHANGES::RULE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsToInstate", "bool8", 4, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsResolved", "bool8", 5, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WasApproved", "bool8", 6, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("YesVotes", "u8", 7, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NoVotes", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RULECHANGES__DATA__SELECTION_ENTRY = Type(
    "FRANCHISE_RULECHANGES::DATA::SELECTION_ENTRY\0"
    "Rule\0"
    "IsToInstate\0"
    "IsResolved\0"
    "WasApproved\0"
    "YesVotes\0"
    "NoVotes\0",
    12, 4, C, k_FRANCHISE_RULECHANGES__DATA__SELECTION_ENTRYMembers);

R::MEMBER k_FRANCHISE_RULECHANGES__DATA__STANDINGSMembers[] = {
    Member("ShouldDivisionLeadersGetTopConferenceSeed", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RULECHANGES__DATA__STANDINGS = Type(
    "FRANCHISE_RULECHANGES::DATA::STANDINGS\0"
    "ShouldDivisionLeadersGetTopConferenceSeed\0",
    4, 4, C, k_FRANCHISE_RULECHANGES__DATA__STANDINGSMembers);

R::ARRAY kA_FRANCHISE_TRAINING__DATA_0[] = {Dim(36)};
R::ARRAY kA_FRANCHISE_TRAINING__DATA_1[] = {Dim(786)};
R::ARRAY kA_FRANCHISE_TRAINING__DATA_2[] = {Dim(36), Dim(240)};
R::MEMBER k_FRANCHISE_TRAINING__DATAMembers[] = {
    Member("TeamTraining", "FRANCHISE_TRAINING::TEAM_TRAINING", 0, 88, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_TRAINING__DATA_0, 1),
    Member("PlayerTraining", "FRANCHISE_TRAINING::PLAYER_TRAINING", 3168, 796, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_TRAINING__DATA_1, 1),
    Member("DailyTeamTraining", "FRANCHISE_TRAINING::TEAM_TRAINING_DAILY", 628824, 56, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_TRAINING__DATA_2, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRAINING__DATA = Type(
    "FRANCHISE_TRAINING::DATA\0"
    "TeamTraining\0"
    "PlayerTraining\0"
    "DailyTeamTraining\0",
    1112664, 4, C, k_FRANCHISE_TRAINING__DATAMembers);

R::ARRAY kA_FRANCHISE_TRAINING__PLAYER_TRAINING_0[] = {Dim(59)};
R::ARRAY kA_FRANCHISE_TRAINING__PLAYER_TRAINING_1[] = {Dim(3, "FRANCHISE_TRAINING::FOCUS")};
R::ARRAY kA_FRANCHISE_TRAINING__PLAYER_TRAINING_2[] = {Dim(3, "FRANCHISE_TRAINING::FOCUS")};
R::ARRAY kA_FRANCHISE_TRAINING__PLAYER_TRAINING_3[] = {Dim(38)};
R::ARRAY kA_FRANCHISE_TRAINING__PLAYER_TRAINING_4[] = {Dim(8)};
R::ARRAY kA_FRANCHISE_TRAINING__PLAYER_TRAINING_5[] = {Dim(57), Dim(8)};
R::ARRAY kA_FRANCHISE_TRAINING__PLAYER_TRAINING_6[] = {Dim(5)};
R::ARRAY kA_FRANCHISE_TRAINING__PLAYER_TRAINING_7[] = {Dim(30)};
R::MEMBER k_FRANCHISE_TRAINING__PLAYER_TRAININGMembers[] = {
    Member("PlayerId", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Points", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_TRAINING__PLAYER_TRAINING_0, 1),
    Member("PercentagePerFocus", "float", 240, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_TRAINING__PLAYER_TRAINING_1,
           1),
    Member("ProfilePerFocus", "u8", 252, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TRAINING__PLAYER_TRAINING_2, 1),
    Member("PointsPerSubfocus", "u8", 255, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TRAINING__PLAYER_TRAINING_3, 1),
    Member("OverallHistory", "u8", 293, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TRAINING__PLAYER_TRAINING_4, 1),
    Member("AttributeValueHistory", "u8", 301, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TRAINING__PLAYER_TRAINING_5, 2),
    Member("ProgressiveFatigueHistory", "u8", 757, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TRAINING__PLAYER_TRAINING_6, 1),
    Member("IntensityHistory", "FRANCHISE_TRAINING::INTENSITY", 762, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TRAINING__PLAYER_TRAINING_7, 1),
    Member("IntensityHistoryPointCount", "u32", 792, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("ProgressiveFatigueHistoryPointCount", "u32", 792, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 5)),
    Member("Position", "PLAYERDATA_POSITION", 792, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 8)),
    Member("PlayerType", "PLAYERDATA_PLAYERTYPE", 792, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 11)),
    Member("Intensity", "FRANCHISE_TRAINING::INTENSITY", 792, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 16)),
    Member("AlwaysDoInjuryRecoveryIfInjured", "bool32", 792, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 19)),
    Member("IsIntensityOverriden", "bool32", 792, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 20)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRAINING__PLAYER_TRAINING = Type(
    "FRANCHISE_TRAINING::PLAYER_TRAINING\0"
    "PlayerId\0"
    "Points\0"
    "PercentagePerFocus\0"
    "ProfilePerFocus\0"
    "PointsPerSubfocus\0"
    "OverallHistory\0"
    "AttributeValueHistory\0"
    "ProgressiveFatigueHistory\0"
    "IntensityHistory\0"
    "IntensityHistoryPointCount\0"
    "ProgressiveFatigueHistoryPointCount\0"
    "Position\0"
    "PlayerType\0"
    "Intensity\0"
    "AlwaysDoInjuryRecoveryIfInjured\0"
    "IsIntensityOverriden\0",
    796, 4, C, k_FRANCHISE_TRAINING__PLAYER_TRAININGMembers);

R::ARRAY kA_FRANCHISE_TRAINING__SAVED_PROFILE_0[] = {Dim(20)};
R::ARRAY kA_FRANCHISE_TRAINING__SAVED_PROFILE_1[] = {Dim(3, "FRANCHISE_TRAINING::FOCUS")};
R::ARRAY kA_FRANCHISE_TRAINING__SAVED_PROFILE_2[] = {Dim(3, "FRANCHISE_TRAINING::FOCUS")};
R::ARRAY kA_FRANCHISE_TRAINING__SAVED_PROFILE_3[] = {Dim(38)};
R::MEMBER k_FRANCHISE_TRAINING__SAVED_PROFILEMembers[] = {
    Member("Subject", "FRANCHISE_TRAINING::SUBJECT", 0, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Name", "char16", 2, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_TRAINING__SAVED_PROFILE_0, 1),
    Member("PercentagePerFocus", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_TRAINING__SAVED_PROFILE_1,
           1),
    Member("ProfilePerFocus", "u8", 56, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_TRAINING__SAVED_PROFILE_2,
           1),
    Member("PointsPerSubfocus", "u8", 59, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TRAINING__SAVED_PROFILE_3, 1),
    Member("Intensity", "FRANCHISE_TRAINING::INTENSITY", 100, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("IsIntensityOverriden", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("AlwaysDoInjuryRecoveryIfInjured", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("HomeIntensity", "FRANCHISE_TRAINING::INTENSITY", 100, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 5)),
    Member("AwayIntensity", "FRANCHISE_TRAINING::INTENSITY", 100, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 8)),
    Member("RestBeforeBackToBack", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 11)),
    Member("RestAfterBackToBack", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRAINING__SAVED_PROFILE = Type(
    "FRANCHISE_TRAINING::SAVED_PROFILE\0"
    "Subject\0"
    "Name\0"
    "PercentagePerFocus\0"
    "ProfilePerFocus\0"
    "PointsPerSubfocus\0"
    "Intensity\0"
    "IsIntensityOverriden\0"
    "AlwaysDoInjuryRecoveryIfInjured\0"
    "HomeIntensity\0"
    "AwayIntensity\0"
    "RestBeforeBackToBack\0"
    "RestAfterBackToBack\0",
    104, 4, C, k_FRANCHISE_TRAINING__SAVED_PROFILEMembers);

R::ARRAY kA_FRANCHISE_TRAINING__SAVED_PROFILE_MANAGER_0[] = {Dim(20)};
R::MEMBER k_FRANCHISE_TRAINING__SAVED_PROFILE_MANAGERMembers[] = {
    Member("Profile", "FRANCHISE_TRAINING::SAVED_PROFILE", 0, 104, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_TRAINING__SAVED_PROFILE_MANAGER_0, 1),
    Member("UsedCount", "u8", 2080, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TempProfile", "FRANCHISE_TRAINING::SAVED_PROFILE", 2084, 104, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRAINING__SAVED_PROFILE_MANAGER = Type(
    "FRANCHISE_TRAINING::SAVED_PROFILE_MANAGER\0"
    "Profile\0"
    "UsedCount\0"
    "TempProfile\0",
    2188, 4, C, k_FRANCHISE_TRAINING__SAVED_PROFILE_MANAGERMembers);

R::ARRAY kA_FRANCHISE_TRAINING__TEAM_TRAINING_0[] = {Dim(3, "FRANCHISE_TRAINING::FOCUS")};
R::ARRAY kA_FRANCHISE_TRAINING__TEAM_TRAINING_1[] = {Dim(3, "FRANCHISE_TRAINING::FOCUS")};
R::ARRAY kA_FRANCHISE_TRAINING__TEAM_TRAINING_2[] = {Dim(38)};
R::ARRAY kA_FRANCHISE_TRAINING__TEAM_TRAINING_3[] = {Dim(30)};
R::MEMBER k_FRANCHISE_TRAINING__TEAM_TRAININGMembers[] = {
    Member("PercentagePerFocus", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_TRAINING__TEAM_TRAINING_0, 1),
    Member("ProfilePerFocus", "u8", 12, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_FRANCHISE_TRAINING__TEAM_TRAINING_1,
           1),
    Member("PointsPerSubfocus", "u8", 15, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TRAINING__TEAM_TRAINING_2, 1),
    Member("IntensityHistory", "FRANCHISE_TRAINING::INTENSITY", 53, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TRAINING__TEAM_TRAINING_3, 1),
    Member("IntensityHistoryPointCount", "u8", 83, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(5, 0)),
    Member("HomeIntensity", "FRANCHISE_TRAINING::INTENSITY", 83, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 5)),
    Member("AwayIntensity", "FRANCHISE_TRAINING::INTENSITY", 84, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("AutomateIntensity", "bool8", 84, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("RestBeforeBackToBack", "bool8", 84, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("RestAfterBackToBack", "bool8", 84, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("AlwaysDoInjuryRecoveryIfInjured", "bool8", 84, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRAINING__TEAM_TRAINING = Type(
    "FRANCHISE_TRAINING::TEAM_TRAINING\0"
    "PercentagePerFocus\0"
    "ProfilePerFocus\0"
    "PointsPerSubfocus\0"
    "IntensityHistory\0"
    "IntensityHistoryPointCount\0"
    "HomeIntensity\0"
    "AwayIntensity\0"
    "AutomateIntensity\0"
    "RestBeforeBackToBack\0"
    "RestAfterBackToBack\0"
    "AlwaysDoInjuryRecoveryIfInjured\0",
    88, 4, C, k_FRANCHISE_TRAINING__TEAM_TRAININGMembers);

R::ARRAY kA_FRANCHISE_TRAINING__TEAM_TRAINING_DAILY_0[] = {Dim(3, "FRANCHISE_TRAINING::FOCUS")};
R::ARRAY kA_FRANCHISE_TRAINING__TEAM_TRAINING_DAILY_1[] = {Dim(3, "FRANCHISE_TRAINING::FOCUS")};
R::ARRAY kA_FRANCHISE_TRAINING__TEAM_TRAINING_DAILY_2[] = {Dim(38)};
R::MEMBER k_FRANCHISE_TRAINING__TEAM_TRAINING_DAILYMembers[] = {
    Member("PercentagePerFocus", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_TRAINING__TEAM_TRAINING_DAILY_0, 1),
    Member("ProfilePerFocus", "u8", 12, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TRAINING__TEAM_TRAINING_DAILY_1, 1),
    Member("PointsPerSubfocus", "u8", 15, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_TRAINING__TEAM_TRAINING_DAILY_2, 1),
    Member("Intensity", "FRANCHISE_TRAINING::INTENSITY", 53, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 0)),
    Member("IsOverride", "bool8", 53, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRAINING__TEAM_TRAINING_DAILY = Type(
    "FRANCHISE_TRAINING::TEAM_TRAINING_DAILY\0"
    "PercentagePerFocus\0"
    "ProfilePerFocus\0"
    "PointsPerSubfocus\0"
    "Intensity\0"
    "IsOverride\0",
    56, 4, C, k_FRANCHISE_TRAINING__TEAM_TRAINING_DAILYMembers);

R::MEMBER k_FRANCHISE_MENTOR__BADGEMembers[] = {
    Member("Type", "PLAYERDATA_BADGE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Level", "PLAYERDATA_BADGE_LEVEL", 4, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsActive", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Progression", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DateLastChecked", "SCHEDULEDATE", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_MENTOR__BADGE = Type(
    "FRANCHISE_MENTOR::BADGE\0"
    "Type\0"
    "Level\0"
    "IsActive\0"
    "Progression\0"
    "DateLastChecked\0",
    20, 4, C, k_FRANCHISE_MENTOR__BADGEMembers);

R::ARRAY kA_FRANCHISE_MENTOR__MANAGER_0[] = {Dim(10)};
R::MEMBER k_FRANCHISE_MENTOR__MANAGERMembers[] = {
    Member("TeamId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("IsFirstBadge", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumOfMentorMenteeRelationsEntries", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MentorMenteeRelations", "FRANCHISE_MENTOR::MENTEE", 12, 204, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_MENTOR__MANAGER_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_MENTOR__MANAGER = Type(
    "FRANCHISE_MENTOR::MANAGER\0"
    "TeamId\0"
    "IsFirstBadge\0"
    "NumOfMentorMenteeRelationsEntries\0"
    "MentorMenteeRelations\0",
    2052, 4, C, k_FRANCHISE_MENTOR__MANAGERMembers);

R::MEMBER k_FRANCHISE_MENTOR__MENTEEMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("MentorData", "FRANCHISE_MENTOR::MENTOR", 4, 200, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_MENTOR__MENTEE = Type(
    "FRANCHISE_MENTOR::MENTEE\0"
    "PlayerId\0"
    "MentorData\0",
    204, 4, C, k_FRANCHISE_MENTOR__MENTEEMembers);

R::ARRAY kA_FRANCHISE_MENTOR__MENTOR_0[] = {Dim(9)};
R::MEMBER k_FRANCHISE_MENTOR__MENTORMembers[] = {
    Member("PlayerId", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("DurationInDays", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Compatibility", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MentorshipStartDate", "SCHEDULEDATE", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumberOfBadgeEntries", "u8", 16, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Badges", "FRANCHISE_MENTOR::BADGE", 20, 20, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_MENTOR__MENTOR_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_MENTOR__MENTOR = Type(
    "FRANCHISE_MENTOR::MENTOR\0"
    "PlayerId\0"
    "DurationInDays\0"
    "Compatibility\0"
    "MentorshipStartDate\0"
    "NumberOfBadgeEntries\0"
    "Badges\0",
    200, 4, C, k_FRANCHISE_MENTOR__MENTORMembers);

R::MEMBER k_FRANCHISE_CONDITIONAL_COACHING__CONDITIONMembers[] = {
    Member("Argument", "FRANCHISE_CONDITIONAL_COACHING::ARGUMENT", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Evaluator", "FRANCHISE_CONDITIONAL_COACHING::EVALUATOR", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NotCond", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerId", "u16", 12, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TeamId", "u16", 14, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OppPlayerId", "u16", 16, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OppTeamId", "u16", 18, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Value", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CONDITIONAL_COACHING__CONDITION = Type(
    "FRANCHISE_CONDITIONAL_COACHING::CONDITION\0"
    "Argument\0"
    "Evaluator\0"
    "NotCond\0"
    "PlayerId\0"
    "TeamId\0"
    "OppPlayerId\0"
    "OppTeamId\0"
    "Value\0",
    24, 4, C, k_FRANCHISE_CONDITIONAL_COACHING__CONDITIONMembers);

R::ARRAY kA_FRANCHISE_CONDITIONAL_COACHING__MANAGER_0[] = {Dim(7, "CCH_CONDITIONAL_TYPE")};
R::MEMBER k_FRANCHISE_CONDITIONAL_COACHING__MANAGERMembers[] = {
    Member("SeasonDescription", "FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION", 0, 936, R::STRUCT,
           PUBLIC | ALIGN(3)),
    Member("GameDescription", "CCH_CONDITIONAL_GAME_DESCRIPTION", 936, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Origin", "FRANCHISE_CONDITIONAL_COACHING::ORIGIN", 944, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Statements", "FRANCHISE_CONDITIONAL_COACHING::STATEMENT", 948, 244, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_CONDITIONAL_COACHING__MANAGER_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CONDITIONAL_COACHING__MANAGER = Type(
    "FRANCHISE_CONDITIONAL_COACHING::MANAGER\0"
    "SeasonDescription\0"
    "CCH_CONDITIONAL_GAME_DESCRIPTION\0"
    "GameDescription\0"
    "Origin\0"
    "Statements\0",
    2656, 8, C | H, k_FRANCHISE_CONDITIONAL_COACHING__MANAGERMembers);

R::MEMBER k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTIONMembers[] = {
    Member("TeamDescription", "FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION::TEAM_DESCRIPTION", 0, 936,
           R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION = Type(
    "FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION\0"
    "TeamDescription\0",
    936, 8, C | H, k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTIONMembers);

R::ARRAY kA_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION_0[] = {Dim(23)};
R::MEMBER k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTIONMembers[] = {
    Member("NextOpponent", "TEAMDATA", 0, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("IsEliminatedFromPlayoff", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumPlayers", "int", 12, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Players",
           "FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION::TEAM_DESCRIPTION::PLAYER_DESCRIPTION", 16, 40,
           R::STRUCT, PUBLIC | ALIGN(3),
           kA_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION = Type(
    "FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION::TEAM_DESCRIPTION\0"
    "TEAMDATA\0"
    "NextOpponent\0"
    "IsEliminatedFromPlayoff\0"
    "NumPlayers\0"
    "Players\0",
    936, 8, C | H, k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTIONMembers);

R::ARRAY kA_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION__PLAYER_DESCRIPTION_0[] = {
    Dim(7,
        "FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION::TEAM_DESCRIPTION::PLAYER_DESCRIPTION::STAT_"
        "TYPE")};
R::MEMBER k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION__PLAYER_DESCRIPTIONMembers[] =
    {
        Member("PlayerData", "PLAYERDATA", 0, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
        Member("PlayerStat", "int", 8, 4, R::INT, PUBLIC | ALIGN(2),
               kA_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION__PLAYER_DESCRIPTION_0,
               1),
};
XQREFLECTION_TYPE_REGISTRATION
k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION__PLAYER_DESCRIPTION = Type(
    "FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION::TEAM_DESCRIPTION::PLAYER_DESCRIPTION\0"
    "PLAYERDATA\0"
    "PlayerData\0"
    "PlayerStat\0",
    40, 8, C | H,
    k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION__PLAYER_DESCRIPTIONMembers);

R::ARRAY kA_FRANCHISE_CONDITIONAL_COACHING__STATEMENT_0[] = {Dim(8)};
R::ARRAY kA_FRANCHISE_CONDITIONAL_COACHING__STATEMENT_1[] = {Dim(7)};
R::MEMBER k_FRANCHISE_CONDITIONAL_COACHING__STATEMENTMembers[] = {
    Member("NumOfEntries", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Conditions", "FRANCHISE_CONDITIONAL_COACHING::CONDITION", 4, 24, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_CONDITIONAL_COACHING__STATEMENT_0, 1),
    Member("Operators", "FRANCHISE_CONDITIONAL_COACHING::OPERATOR", 196, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_FRANCHISE_CONDITIONAL_COACHING__STATEMENT_1, 1),
    Member("PlayerId", "u16", 224, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TeamId", "u16", 226, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OppPlayerId", "u16", 228, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OppTeamId", "u16", 230, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("LineupType", "TEAMLINEUP_TYPES", 232, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Value", "float", 236, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsActive", "bool32", 240, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CONDITIONAL_COACHING__STATEMENT = Type(
    "FRANCHISE_CONDITIONAL_COACHING::STATEMENT\0"
    "NumOfEntries\0"
    "Conditions\0"
    "Operators\0"
    "PlayerId\0"
    "TeamId\0"
    "OppPlayerId\0"
    "OppTeamId\0"
    "LineupType\0"
    "Value\0"
    "IsActive\0",
    244, 4, C, k_FRANCHISE_CONDITIONAL_COACHING__STATEMENTMembers);

R::ARRAY kA_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_0[] = {Dim(30)};
R::ARRAY kA_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_1[] = {Dim(13)};
R::ARRAY kA_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_2[] = {Dim(5), Dim(24)};
R::MEMBER k_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRYMembers[] = {
    Member("TeamSigId", "TEAMDATA_UNIQUE_SIGNATURE_ID", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OpponentSigId", "TEAMDATA_UNIQUE_SIGNATURE_ID", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Name", "char16", 8, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1),
           kA_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_0, 1),
    Member("PlayerCount", "u8", 68, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UsedPlayerCount", "u8", 69, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("QuarterLength", "u8", 70, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayerIdArray", "u16", 72, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_1, 1),
    Member("PackedPositionData", "u8", 98, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_2, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY = Type(
    "FRANCHISE_ADVANCED_ROTATIONS::LINEUP_ENTRY\0"
    "TeamSigId\0"
    "OpponentSigId\0"
    "Name\0"
    "PlayerCount\0"
    "UsedPlayerCount\0"
    "QuarterLength\0"
    "PlayerIdArray\0"
    "PackedPositionData\0",
    220, 4, C, k_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRYMembers);

R::ARRAY kA_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_MANAGER_0[] = {Dim(30)};
R::MEMBER k_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_MANAGERMembers[] = {
    Member("Rotation", "FRANCHISE_ADVANCED_ROTATIONS::LINEUP_ENTRY", 0, 220, R::STRUCT, PUBLIC | ALIGN(2),
           kA_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_MANAGER_0, 1),
    Member("UsedCount", "u8", 6600, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TempRotation", "FRANCHISE_ADVANCED_ROTATIONS::LINEUP_ENTRY", 6604, 220, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_MANAGER = Type(
    "FRANCHISE_ADVANCED_ROTATIONS::LINEUP_ENTRY_MANAGER\0"
    "Rotation\0"
    "UsedCount\0"
    "TempRotation\0",
    6824, 4, C, k_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_MANAGERMembers);

R::ARRAY kA_FRANCHISE_GAMEPLAN_MANAGER_0[] = {Dim(35)};
R::MEMBER k_FRANCHISE_GAMEPLAN_MANAGERMembers[] = {
    Member("TeamId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Gameplan", "GAMEPLAN", 4, 888, R::STRUCT, PUBLIC | ALIGN(2), kA_FRANCHISE_GAMEPLAN_MANAGER_0, 1),
    Member("BackupGameplan", "GAMEPLAN", 31084, 888, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsRotationBackedUp", "bool32", 31972, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("AreCoachSettingsBackedUp", "bool32", 31972, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_GAMEPLAN_MANAGER = Type(
    "FRANCHISE_GAMEPLAN_MANAGER\0"
    "TeamId\0"
    "Gameplan\0"
    "BackupGameplan\0"
    "IsRotationBackedUp\0"
    "AreCoachSettingsBackedUp\0",
    31976, 4, C, k_FRANCHISE_GAMEPLAN_MANAGERMembers);

R::ARRAY kA_FRANCHISE_COACH__SIGNING_0[] = {Dim(8, "FRANCHISE_COACH::COACH_INTEREST_FACTOR")};
R::MEMBER k_FRANCHISE_COACH__SIGNINGMembers[] = {
    Member("CoachId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TeamId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("InterestFactor", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_COACH__SIGNING_0, 1),
    Member("Wage", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(24, 0)),
    Member("Years", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 24)),
    Member("OfferAge", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 27)),
    Member("ForcedAccept", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("PersonType", "COACHDATA_PERSONTYPE", 40, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("Status", "FRANCHISE_COACH::SIGNING::STATUS", 40, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 3)),
    Member("ImpatienceLevel", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 7)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_COACH__SIGNING = Type(
    "FRANCHISE_COACH::SIGNING\0"
    "CoachId\0"
    "TeamId\0"
    "InterestFactor\0"
    "Wage\0"
    "Years\0"
    "OfferAge\0"
    "ForcedAccept\0"
    "PersonType\0"
    "Status\0"
    "ImpatienceLevel\0",
    44, 4, C, k_FRANCHISE_COACH__SIGNINGMembers);

R::MEMBER k_FRANCHISE_PLAYERINJURYHISTORYMembers[] = {
    Member("PlayerId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("InjuryType", "PLAYERDATA_INJURY", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("IsOnLeftSide", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 24)),
    Member("SeasonEnding", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("CanPlayThrough", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 26)),
    Member("IsHealed", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 27)),
    Member("Padding", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("EndDateOrGames", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartDate", "SCHEDULEDATE", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ProjectedReturnDate", "SCHEDULEDATE", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_PLAYERINJURYHISTORY = Type(
    "FRANCHISE_PLAYERINJURYHISTORY\0"
    "PlayerId\0"
    "InjuryType\0"
    "IsOnLeftSide\0"
    "SeasonEnding\0"
    "CanPlayThrough\0"
    "IsHealed\0"
    "Padding\0"
    "EndDateOrGames\0"
    "StartDate\0"
    "ProjectedReturnDate\0",
    16, 4, C, k_FRANCHISE_PLAYERINJURYHISTORYMembers);

R::ARRAY kA_FRANCHISE_PLAYER_COACH_0[] = {Dim(20)};
R::ARRAY kA_FRANCHISE_PLAYER_COACH_1[] = {Dim(20)};
R::MEMBER k_FRANCHISE_PLAYER_COACHMembers[] = {
    Member("Head", "HEADDATA", 0, 48, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UnlocalizedFirstName", "char16", 48, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_PLAYER_COACH_0,
           1),
    Member("UnlocalizedLastName", "char16", 88, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_PLAYER_COACH_1,
           1),
    Member("Height", "float", 128, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Importance", "float", 132, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UniqueId", "u16", 136, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GraphicId", "u16", 138, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_PLAYER_COACH = Type(
    "FRANCHISE_PLAYER_COACH\0"
    "Head\0"
    "UnlocalizedFirstName\0"
    "UnlocalizedLastName\0"
    "Height\0"
    "Importance\0"
    "UniqueId\0"
    "GraphicId\0",
    140, 4, C, k_FRANCHISE_PLAYER_COACHMembers);

R::MEMBER k_FRANCHISE_PLAYER_OF_WEEKMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TeamId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_PLAYER_OF_WEEK = Type(
    "FRANCHISE_PLAYER_OF_WEEK\0"
    "PlayerId\0"
    "TeamId\0",
    4, 2, C, k_FRANCHISE_PLAYER_OF_WEEKMembers);

R::MEMBER k_FRANCHISE_ALLSTAR_MINUTESMembers[] = {
    Member("Minutes", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayerIndex", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("IsNewValue", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_ALLSTAR_MINUTES = Type(
    "FRANCHISE_ALLSTAR_MINUTES\0"
    "Minutes\0"
    "PlayerIndex\0"
    "IsNewValue\0",
    8, 4, C, k_FRANCHISE_ALLSTAR_MINUTESMembers);

R::MEMBER k_FRANCHISE_EVENTMembers[] = {
    Member("Date", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Data", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Type", "FRANCHISE_EVENT_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_EVENT = Type(
    "FRANCHISE_EVENT\0"
    "Date\0"
    "Data\0"
    "Type\0",
    12, 4, C, k_FRANCHISE_EVENTMembers);

R::MEMBER k_FRANCHISE_LINEUP_ISSUEMembers[] = {
    Member("TeamId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PlayerId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("IssueType", "FRANCHISE_LINEUP_ISSUE_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("InjuryIssueType", "PLAYERDATA_INJURY_HANDLE_ISSUE", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 1)),
    Member("InjurySlot", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_LINEUP_ISSUE = Type(
    "FRANCHISE_LINEUP_ISSUE\0"
    "TeamId\0"
    "PlayerId\0"
    "IssueType\0"
    "InjuryIssueType\0"
    "InjurySlot\0",
    8, 4, C, k_FRANCHISE_LINEUP_ISSUEMembers);

R::ARRAY kA_FRANCHISE_LOTTERY_TOURNAMENT_0[] = {Dim(20)};
R::ARRAY kA_FRANCHISE_LOTTERY_TOURNAMENT_1[] = {Dim(20)};
R::MEMBER k_FRANCHISE_LOTTERY_TOURNAMENTMembers[] = {
    Member("NumberOfParticipatingTeams", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TeamId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_LOTTERY_TOURNAMENT_0, 1),
    Member("FinishOrderTeamId", "u16", 42, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_LOTTERY_TOURNAMENT_1,
           1),
    Member("CompletedThisOffseason", "bool8", 82, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_LOTTERY_TOURNAMENT = Type(
    "FRANCHISE_LOTTERY_TOURNAMENT\0"
    "NumberOfParticipatingTeams\0"
    "TeamId\0"
    "FinishOrderTeamId\0"
    "CompletedThisOffseason\0",
    84, 2, C, k_FRANCHISE_LOTTERY_TOURNAMENTMembers);

R::MEMBER k_FRANCHISE_OFFSPRINGMembers[] = {
    Member("ParentPlayer", "PLAYERDATA", 0, 1264, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("ParentHead", "HEADDATA", 1264, 48, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParentAppearance", "APPEARANCEDATA", 1312, 64, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_OFFSPRING = Type(
    "FRANCHISE_OFFSPRING\0"
    "ParentPlayer\0"
    "ParentHead\0"
    "ParentAppearance\0",
    1376, 8, C | H, k_FRANCHISE_OFFSPRINGMembers);

R::ARRAY kA_FRANCHISE_OFFSPRING_MANAGER_0[] = {Dim(10)};
R::MEMBER k_FRANCHISE_OFFSPRING_MANAGERMembers[] = {
    Member("PendingOffspring", "FRANCHISE_OFFSPRING", 0, 1376, R::STRUCT, PUBLIC | ALIGN(3),
           kA_FRANCHISE_OFFSPRING_MANAGER_0, 1),
    Member("PendingCount", "u8", 13760, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_OFFSPRING_MANAGER = Type(
    "FRANCHISE_OFFSPRING_MANAGER\0"
    "PendingOffspring\0"
    "PendingCount\0",
    13768, 8, C | H, k_FRANCHISE_OFFSPRING_MANAGERMembers);

R::ARRAY kA_FRANCHISE_PERCENTILE_DATA_0[] = {Dim(75)};
R::ARRAY kA_FRANCHISE_PERCENTILE_DATA_1[] = {Dim(75)};
R::MEMBER k_FRANCHISE_PERCENTILE_DATAMembers[] = {
    Member("PercentileByFranchiseRating", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_PERCENTILE_DATA_0,
           1),
    Member("PercentileByOverallRating", "float", 300, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_PERCENTILE_DATA_1,
           1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_PERCENTILE_DATA = Type(
    "FRANCHISE_PERCENTILE_DATA\0"
    "PercentileByFranchiseRating\0"
    "PercentileByOverallRating\0",
    600, 4, C, k_FRANCHISE_PERCENTILE_DATAMembers);

R::ARRAY kA_FRANCHISE_PROGRESSION_PHASE_TABLE_0[] = {Dim(3, "PROGRESSION_PHASE")};
R::MEMBER k_FRANCHISE_PROGRESSION_PHASE_TABLEMembers[] = {
    Member("Value", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FRANCHISE_PROGRESSION_PHASE_TABLE_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_PROGRESSION_PHASE_TABLE = Type(
    "FRANCHISE_PROGRESSION_PHASE_TABLE\0"
    "Value\0",
    12, 4, C, k_FRANCHISE_PROGRESSION_PHASE_TABLEMembers);

R::MEMBER k_FRANCHISE_RELOCATION_COORDINATESMembers[] = {
    Member("Lat", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Long", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RELOCATION_COORDINATES = Type(
    "FRANCHISE_RELOCATION_COORDINATES\0"
    "Lat\0"
    "Long\0",
    8, 4, C, k_FRANCHISE_RELOCATION_COORDINATESMembers);

R::MEMBER k_FRANCHISE_ROSTER_BUILDING_ITEMMembers[] = {
    Member("Player", "PLAYERDATA", 0, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PickId", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_ROSTER_BUILDING_ITEM = Type(
    "FRANCHISE_ROSTER_BUILDING_ITEM\0"
    "PLAYERDATA\0"
    "Player\0"
    "PickId\0",
    16, 8, C | H, k_FRANCHISE_ROSTER_BUILDING_ITEMMembers);

R::ARRAY kA_FRANCHISE_KELDRIM_0[] = {Dim(32)};
R::ARRAY kA_FRANCHISE_KELDRIM_1[] = {Dim(2), Dim(16)};
R::ARRAY kA_FRANCHISE_KELDRIM_2[] = {Dim(2)};
R::MEMBER k_FRANCHISE_KELDRIMMembers[] = {
    Member("TeamBackup", "FRANCHISE_KELDRIM::TEAM_BACKUP", 0, 48, R::STRUCT, PUBLIC | ALIGN(1), kA_FRANCHISE_KELDRIM_0,
           1),
    Member("NumberOfParticipatingTeams", "u8", 1536, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfGroupsCompleted", "u8", 1537, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Aborted", "bool8", 1538, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimmingThrough", "bool8", 1539, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("VegasTeamId", "u16", 1540, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_KELDRIM_1, 2),
    Member("CurrentStage", "FRANCHISE_KELDRIM::STAGE", 1604, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RegularSeasonMVPId", "u16", 1608, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("VegasTournamentMVPId", "u16", 1610, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumGroupTeams", "u16", 1612, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_FRANCHISE_KELDRIM_2, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_KELDRIM = Type(
    "FRANCHISE_KELDRIM\0"
    "TeamBackup\0"
    "NumberOfParticipatingTeams\0"
    "NumberOfGroupsCompleted\0"
    "Aborted\0"
    "SimmingThrough\0"
    "VegasTeamId\0"
    "CurrentStage\0"
    "RegularSeasonMVPId\0"
    "VegasTournamentMVPId\0"
    "NumGroupTeams\0",
    1616, 4, C, k_FRANCHISE_KELDRIMMembers);

R::ARRAY kA_FRANCHISE_KELDRIM__TEAM_BACKUP_0[] = {Dim(23)};
R::MEMBER k_FRANCHISE_KELDRIM__TEAM_BACKUPMembers[] = {
    Member("TeamId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OriginalRosterPlayerId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_FRANCHISE_KELDRIM__TEAM_BACKUP_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_KELDRIM__TEAM_BACKUP = Type(
    "FRANCHISE_KELDRIM::TEAM_BACKUP\0"
    "TeamId\0"
    "OriginalRosterPlayerId\0",
    48, 2, C, k_FRANCHISE_KELDRIM__TEAM_BACKUPMembers);

R::ARRAY kA_DRUMALDATA_0[] = {Dim(82)};
R::ARRAY kA_DRUMALDATA_1[] = {Dim(5, "DRUMAL_FACILITIES_TYPES")};
R::ARRAY kA_DRUMALDATA_2[] = {Dim(32)};
R::MEMBER k_DRUMALDATAMembers[] = {
    Member("PersistentData", "USERDATA_PERSISTENT_DRUMAL_DATA", 0, 8, R::STRUCT, PUBLIC | ALIGN(0)),
    Member("CoachDataIndex", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ReplacedCoachDataIndex", "u16", 10, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NextTeamId", "u16", 12, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("WeeksAtTopOfGMPowerRankings", "u16", 14, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("WeekStartProjectedTeamBalance", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WeekStartScore", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PromoAttendanceBonus", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlayoffAppearances", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("Championships", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("PromoType", "DRUMAL_SPONSORS_PROMOTION_TYPE", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("EnableConversations", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 20)),
    Member("IsInitialized", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 21)),
    Member("BrandStrength", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 22)),
    Member("Difficulty", "DRUMAL_DIFFICULTY", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("NumGamesToRemember", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("OwnTeam", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
    Member("MoveTimeForward", "DRUMAL_TIME_JUMP", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 8)),
    Member("AlwaysIgnorePhoneMessages", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 11)),
    Member("AllowScoring", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
    Member("ExecutiveYearAwardCount", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 13)),
    Member("ShowWeeklyRecap", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 19)),
    Member("Padding1", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 20)),
    Member("History", "DRUMAL_HISTORY", 36, 1024, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GamesToRemember", "SCHEDULEDATE", 1060, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMALDATA_0, 1),
    Member("AssistantGM", "DRUMAL_ASSISTANTGM", 1388, 332, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Actions", "DRUMAL_ACTIONS", 1720, 208, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Conversations", "DRUMAL_CONVERSATION", 1928, 21208, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Relations", "DRUMAL_RELATIONS", 23136, 47652, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Score", "DRUMAL_SCORE", 70788, 212, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SkillTree", "DRUMAL_SKILLSDATA", 71000, 88, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Sponsors", "DRUMAL_SPONSORS", 71088, 336, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Tasks", "DRUMAL_TASKS::MANAGER", 71424, 2832, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsSpecialFacilitiesEnabled", "bool8", 74256, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMALDATA_1, 1),
    Member("GenericBitArray", "bool8", 74261, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMALDATA_2, 1),
    Member("GenericInt", "u32", 74296, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GenericFloat", "float", 74300, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GenericDate", "SCHEDULEDATE", 74304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMALDATA = Type(
    "DRUMALDATA\0"
    "PersistentData\0"
    "CoachDataIndex\0"
    "ReplacedCoachDataIndex\0"
    "NextTeamId\0"
    "WeeksAtTopOfGMPowerRankings\0"
    "WeekStartProjectedTeamBalance\0"
    "WeekStartScore\0"
    "PromoAttendanceBonus\0"
    "PlayoffAppearances\0"
    "Championships\0"
    "PromoType\0"
    "EnableConversations\0"
    "IsInitialized\0"
    "BrandStrength\0"
    "Difficulty\0"
    "NumGamesToRemember\0"
    "OwnTeam\0"
    "MoveTimeForward\0"
    "AlwaysIgnorePhoneMessages\0"
    "AllowScoring\0"
    "ExecutiveYearAwardCount\0"
    "ShowWeeklyRecap\0"
    "Padding1\0"
    "History\0"
    "GamesToRemember\0"
    "AssistantGM\0"
    "Actions\0"
    "Conversations\0"
    "Relations\0"
    "Score\0"
    "SkillTree\0"
    "Sponsors\0"
    "Tasks\0"
    "IsSpecialFacilitiesEnabled\0"
    "GenericBitArray\0"
    "GenericInt\0"
    "GenericFloat\0"
    "GenericDate\0",
    74308, 4, C, k_DRUMALDATAMembers);

R::ARRAY kA_DRUMAL_ACTIONS_0[] = {Dim(25)};
R::MEMBER k_DRUMAL_ACTIONSMembers[] = {
    Member("ActionPointsStartOfDay", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ActionPointsLeftToday", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("ActionPointsInBank", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 6)),
    Member("IsActionActive", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
    Member("LetUserKnowPreAction", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 13)),
    Member("LetUserKnowPostAction", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 14)),
    Member("HistorySize", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 15)),
    Member("History", "DRUMAL_ACTION_HISTORY", 8, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_ACTIONS_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_ACTIONS = Type(
    "DRUMAL_ACTIONS\0"
    "ActionPointsStartOfDay\0"
    "ActionPointsLeftToday\0"
    "ActionPointsInBank\0"
    "IsActionActive\0"
    "LetUserKnowPreAction\0"
    "LetUserKnowPostAction\0"
    "HistorySize\0"
    "History\0",
    208, 4, C, k_DRUMAL_ACTIONSMembers);

R::MEMBER k_DRUMAL_ACTION_HISTORYMembers[] = {
    Member("Type", "DRUMAL_ACTION_TYPES", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("Date", "SCHEDULEDATE", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_ACTION_HISTORY = Type(
    "DRUMAL_ACTION_HISTORY\0"
    "Type\0"
    "Date\0",
    8, 4, C, k_DRUMAL_ACTION_HISTORYMembers);

R::ARRAY kA_DRUMAL_ASSISTANTGM_0[] = {Dim(8, "COACHDATA_PERSONTYPE")};
R::ARRAY kA_DRUMAL_ASSISTANTGM_1[] = {Dim(20)};
R::ARRAY kA_DRUMAL_ASSISTANTGM_2[] = {Dim(20)};
R::MEMBER k_DRUMAL_ASSISTANTGMMembers[] = {
    Member("NumSuggestions", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("NumHistory", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 5)),
    Member("WeeklyMeeting", "COACHDATA_PERSONTYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 10)),
    Member("HasHadWeeklyMeeting", "bool8", 4, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_ASSISTANTGM_0, 1),
    Member("Suggestions", "DRUMAL_ASSISTANTGM_SUGGESTION", 12, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_ASSISTANTGM_1,
           1),
    Member("History", "DRUMAL_ASSISTANTGM_SUGGESTION", 172, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_ASSISTANTGM_2,
           1),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_ASSISTANTGM = Type(
    "DRUMAL_ASSISTANTGM\0"
    "NumSuggestions\0"
    "NumHistory\0"
    "WeeklyMeeting\0"
    "HasHadWeeklyMeeting\0"
    "Suggestions\0"
    "History\0",
    332, 4, C, k_DRUMAL_ASSISTANTGMMembers);

R::MEMBER k_DRUMAL_ASSISTANTGM_SUGGESTIONMembers[] = {
    Member("Type", "DRUMAL_ASSISTANTGM_SUGGESTION_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("Data1", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 5)),
    Member("DateSelected", "SCHEDULEDATE", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_ASSISTANTGM_SUGGESTION = Type(
    "DRUMAL_ASSISTANTGM_SUGGESTION\0"
    "Type\0"
    "Data1\0"
    "DateSelected\0",
    8, 4, C, k_DRUMAL_ASSISTANTGM_SUGGESTIONMembers);

R::ARRAY kA_DRUMAL_CONVERSATION_0[] = {Dim(4)};
R::ARRAY kA_DRUMAL_CONVERSATION_1[] = {Dim(13, "FRANCHISE_PRICING_TYPE")};
R::ARRAY kA_DRUMAL_CONVERSATION_2[] = {Dim(13, "FRANCHISE_PRICING_TYPE")};
R::ARRAY kA_DRUMAL_CONVERSATION_3[] = {Dim(13, "FRANCHISE_PRICING_TYPE")};
R::ARRAY kA_DRUMAL_CONVERSATION_4[] = {Dim(40)};
R::ARRAY kA_DRUMAL_CONVERSATION_5[] = {Dim(105, "DRUMAL_CONVERSATION_TYPE")};
R::ARRAY kA_DRUMAL_CONVERSATION_6[] = {Dim(105), Dim(23)};
R::ARRAY kA_DRUMAL_CONVERSATION_7[] = {Dim(36)};
R::ARRAY kA_DRUMAL_CONVERSATION_8[] = {Dim(17, "DRUMAL_CONVERSATION_SPECIAL_RESPONSE")};
R::ARRAY kA_DRUMAL_CONVERSATION_9[] = {Dim(17, "DRUMAL_CONVERSATION_SPECIAL_RESPONSE")};
R::MEMBER k_DRUMAL_CONVERSATIONMembers[] = {
    Member("ActiveConversation", "DRUMAL_CONVERSATION_QUEUED", 0, 28, R::STRUCT, PUBLIC | ALIGN(2),
           kA_DRUMAL_CONVERSATION_0, 1),
    Member("ActiveConvoIndex", "s8", 112, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("UniqueIDTracker", "u8", 113, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DebugConvoType", "DRUMAL_CONVERSATION_TYPE", 116, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AvgAttendanceAtParkingChange", "u16", 120, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("AvgAttendanceAtConcessionChange", "u16", 122, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumQueuedConversations", "u8", 124, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumActiveConversations", "u8", 125, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DateOfLastMinuteChange", "SCHEDULEDATE", 128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DateOfLastPriceChange", "SCHEDULEDATE", 132, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_CONVERSATION_1, 1),
    Member("LastPriceChangeGood", "bool8", 184, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_CONVERSATION_2, 1),
    Member("LastPriceChangeUp", "bool8", 197, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_CONVERSATION_3, 1),
    Member("QueuedConversations", "DRUMAL_CONVERSATION_QUEUED", 212, 28, R::STRUCT, PUBLIC | ALIGN(2),
           kA_DRUMAL_CONVERSATION_4, 1),
    Member("DateLastUsed", "SCHEDULEDATE", 1332, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_CONVERSATION_5, 1),
    Member("LastUsedByPlayer", "DRUMAL_CONVERSATION_LAST_USED", 1752, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_DRUMAL_CONVERSATION_6, 2),
    Member("HadOppConvo", "bool8", 21072, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_CONVERSATION_7, 1),
    Member("ConversationRestoreState", "string_crc", 21108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ConversationSanityCheck", "string_crc", 21112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ConversationPurchaseState", "DRUMAL_CONVERSATION_PURCHASE_STATE", 21116, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("SpecialResponseTracking", "u8", 21120, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_CONVERSATION_8,
           1),
    Member("DateSpecialResponseLastChanged", "SCHEDULEDATE", 21140, 4, R::STRUCT, PUBLIC | ALIGN(2),
           kA_DRUMAL_CONVERSATION_9, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_CONVERSATION = Type(
    "DRUMAL_CONVERSATION\0"
    "ActiveConversation\0"
    "ActiveConvoIndex\0"
    "UniqueIDTracker\0"
    "DebugConvoType\0"
    "AvgAttendanceAtParkingChange\0"
    "AvgAttendanceAtConcessionChange\0"
    "NumQueuedConversations\0"
    "NumActiveConversations\0"
    "DateOfLastMinuteChange\0"
    "DateOfLastPriceChange\0"
    "LastPriceChangeGood\0"
    "LastPriceChangeUp\0"
    "QueuedConversations\0"
    "DateLastUsed\0"
    "LastUsedByPlayer\0"
    "HadOppConvo\0"
    "ConversationRestoreState\0"
    "ConversationSanityCheck\0"
    "ConversationPurchaseState\0"
    "SpecialResponseTracking\0"
    "DateSpecialResponseLastChanged\0",
    21208, 4, C, k_DRUMAL_CONVERSATIONMembers);

R::MEMBER k_DRUMAL_CONVERSATION_LAST_USEDMembers[] = {
    Member("Date", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerId", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_CONVERSATION_LAST_USED = Type(
    "DRUMAL_CONVERSATION_LAST_USED\0"
    "Date\0"
    "PlayerId\0",
    8, 4, C, k_DRUMAL_CONVERSATION_LAST_USEDMembers);

R::MEMBER k_DRUMAL_CONVERSATION_QUEUEDMembers[] = {
    Member("Type", "DRUMAL_CONVERSATION_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("SpeakerType", "DRUMAL_CONVERSATION_SPEAKERS", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("UniqueId", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ExpireDate", "SCHEDULEDATE", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QueuedDate", "SCHEDULEDATE", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Data1", "u16", 16, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Data2", "u16", 18, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Data3", "u16", 20, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Data4", "u16", 22, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("UseVariation", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("QueuedClear", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_CONVERSATION_QUEUED = Type(
    "DRUMAL_CONVERSATION_QUEUED\0"
    "Type\0"
    "SpeakerType\0"
    "UniqueId\0"
    "ExpireDate\0"
    "QueuedDate\0"
    "Data1\0"
    "Data2\0"
    "Data3\0"
    "Data4\0"
    "UseVariation\0"
    "QueuedClear\0",
    28, 4, C, k_DRUMAL_CONVERSATION_QUEUEDMembers);

R::ARRAY kA_DRUMAL_HISTORY_0[] = {Dim(255)};
R::MEMBER k_DRUMAL_HISTORYMembers[] = {
    Member("NumberOfAwards", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Awards", "DRUMAL_HISTORY::AWARDS", 4, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_HISTORY_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_HISTORY = Type(
    "DRUMAL_HISTORY\0"
    "NumberOfAwards\0"
    "Awards\0",
    1024, 4, C, k_DRUMAL_HISTORYMembers);

R::MEMBER k_DRUMAL_HISTORY__AWARDSMembers[] = {
    Member("Year", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 0)),
    Member("Type", "DRUMAL_HISTORY::AWARDS::TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 12)),
    Member("Padding1", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(18, 14)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_HISTORY__AWARDS = Type(
    "DRUMAL_HISTORY::AWARDS\0"
    "Year\0"
    "Type\0"
    "Padding1\0",
    4, 4, C, k_DRUMAL_HISTORY__AWARDSMembers);

R::ARRAY kA_DRUMAL_RELATIONS_0[] = {Dim(23)};
R::ARRAY kA_DRUMAL_RELATIONS_1[] = {Dim(30)};
R::ARRAY kA_DRUMAL_RELATIONS_2[] = {Dim(36)};
R::ARRAY kA_DRUMAL_RELATIONS_3[] = {Dim(8, "COACHDATA_PERSONTYPE")};
R::ARRAY kA_DRUMAL_RELATIONS_4[] = {Dim(16, "DRUMAL_SPONSORS_TYPE")};
R::ARRAY kA_DRUMAL_RELATIONS_5[] = {Dim(12, "DRUMAL_RELATIONS_TYPES")};
R::MEMBER k_DRUMAL_RELATIONSMembers[] = {
    Member("DisableAllRelationChanges", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("NoDipTeamChemLength", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 1)),
    Member("_Padding", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(27, 5)),
    Member("Fans", "DRUMAL_RELATIONSHIP", 4, 416, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayersTeam", "DRUMAL_RELATIONSHIP_PLAYER", 420, 420, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_RELATIONS_0,
           1),
    Member("PlayersNotTeam", "DRUMAL_RELATIONSHIP_PLAYER", 10080, 420, R::STRUCT, PUBLIC | ALIGN(2),
           kA_DRUMAL_RELATIONS_1, 1),
    Member("OppGMs", "DRUMAL_RELATIONSHIP", 22680, 416, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_RELATIONS_2, 1),
    Member("Staff", "DRUMAL_RELATIONSHIP", 37656, 416, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_RELATIONS_3, 1),
    Member("Sponsors", "DRUMAL_RELATIONSHIP", 40984, 416, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_RELATIONS_4, 1),
    Member("NoDipLength", "u8", 47640, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_RELATIONS_5, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_RELATIONS = Type(
    "DRUMAL_RELATIONS\0"
    "DisableAllRelationChanges\0"
    "NoDipTeamChemLength\0"
    "_Padding\0"
    "Fans\0"
    "PlayersTeam\0"
    "PlayersNotTeam\0"
    "OppGMs\0"
    "Staff\0"
    "Sponsors\0"
    "NoDipLength\0",
    47652, 4, C, k_DRUMAL_RELATIONSMembers);

R::ARRAY kA_DRUMAL_RELATIONSHIP_0[] = {Dim(25)};
R::MEMBER k_DRUMAL_RELATIONSHIPMembers[] = {
    Member("Trust", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Mood", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HistorySize", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("Type", "DRUMAL_RELATIONS_TYPES", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 7)),
    Member("WeekStartTrust", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 11)),
    Member("WeekStartMood", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 18)),
    Member("_Padding", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 25)),
    Member("LastLevelChangeDate", "SCHEDULEDATE", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("History", "DRUMAL_RELATIONSHIPHISTORY", 16, 16, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_RELATIONSHIP_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_RELATIONSHIP = Type(
    "DRUMAL_RELATIONSHIP\0"
    "Trust\0"
    "Mood\0"
    "HistorySize\0"
    "Type\0"
    "WeekStartTrust\0"
    "WeekStartMood\0"
    "_Padding\0"
    "LastLevelChangeDate\0"
    "History\0",
    416, 4, C, k_DRUMAL_RELATIONSHIPMembers);

R::MEMBER k_DRUMAL_RELATIONSHIPHISTORYMembers[] = {
    Member("Change", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NewValue", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Category", "DRUMAL_RELATIONSHIP_CATEGORY", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("Event", "DRUMAL_RELATIONS_EVENT_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 2)),
    Member("_Padding", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(23, 9)),
    Member("Date", "SCHEDULEDATE", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_RELATIONSHIPHISTORY = Type(
    "DRUMAL_RELATIONSHIPHISTORY\0"
    "Change\0"
    "NewValue\0"
    "Category\0"
    "Event\0"
    "_Padding\0"
    "Date\0",
    16, 4, C, k_DRUMAL_RELATIONSHIPHISTORYMembers);

R::MEMBER k_DRUMAL_RELATIONSHIP_PLAYERMembers[] = {
    Member("UniqueId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("Relationship", "DRUMAL_RELATIONSHIP", 4, 416, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_RELATIONSHIP_PLAYER = Type(
    "DRUMAL_RELATIONSHIP_PLAYER\0"
    "UniqueId\0"
    "Relationship\0",
    420, 4, C, k_DRUMAL_RELATIONSHIP_PLAYERMembers);

R::ARRAY kA_DRUMAL_SCORE_0[] = {Dim(50)};
R::MEMBER k_DRUMAL_SCOREMembers[] = {
    Member("Score", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("XP", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentLevel", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("HistorySize", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 6)),
    Member("_Padding", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(20, 12)),
    Member("History", "DRUMAL_SCORE_HISTORY", 12, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_SCORE_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SCORE = Type(
    "DRUMAL_SCORE\0"
    "Score\0"
    "XP\0"
    "CurrentLevel\0"
    "HistorySize\0"
    "_Padding\0"
    "History\0",
    212, 4, C, k_DRUMAL_SCOREMembers);

R::MEMBER k_DRUMAL_SCORE_HISTORYMembers[] = {
    Member("Type", "DRUMAL_SCORE_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("Event", "DRUMAL_SCORE_EVENT", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 2)),
    Member("Amount", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 8)),
    Member("HasDisplayed", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 24)),
    Member("_Padding", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 25)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SCORE_HISTORY = Type(
    "DRUMAL_SCORE_HISTORY\0"
    "Type\0"
    "Event\0"
    "Amount\0"
    "HasDisplayed\0"
    "_Padding\0",
    4, 4, C, k_DRUMAL_SCORE_HISTORYMembers);

R::ARRAY kA_DRUMAL_SKILLSDATA_0[] = {Dim(40, "DRUMAL_SKILL")};
R::ARRAY kA_DRUMAL_SKILLSDATA_1[] = {Dim(40, "DRUMAL_SKILL")};
R::MEMBER k_DRUMAL_SKILLSDATAMembers[] = {
    Member("IsEnabled", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_SKILLSDATA_0, 1),
    Member("IsUnlocked", "bool8", 40, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_SKILLSDATA_1, 1),
    Member("AvailableSkillPoints", "int", 80, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("DateLastReset", "SCHEDULEDATE", 84, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SKILLSDATA = Type(
    "DRUMAL_SKILLSDATA\0"
    "IsEnabled\0"
    "IsUnlocked\0"
    "AvailableSkillPoints\0"
    "DateLastReset\0",
    88, 4, C, k_DRUMAL_SKILLSDATAMembers);

R::ARRAY kA_DRUMAL_SPONSORS_0[] = {Dim(16, "DRUMAL_SPONSORS_TYPE")};
R::ARRAY kA_DRUMAL_SPONSORS_1[] = {Dim(16, "DRUMAL_SPONSORS_TYPE")};
R::ARRAY kA_DRUMAL_SPONSORS_2[] = {Dim(16, "DRUMAL_SPONSORS_TYPE")};
R::ARRAY kA_DRUMAL_SPONSORS_3[] = {Dim(16, "DRUMAL_SPONSORS_TYPE")};
R::ARRAY kA_DRUMAL_SPONSORS_4[] = {Dim(16, "DRUMAL_SPONSORS_TYPE")};
R::ARRAY kA_DRUMAL_SPONSORS_5[] = {Dim(25)};
R::MEMBER k_DRUMAL_SPONSORSMembers[] = {
    Member("BrandingValue_Private", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HistorySize", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 8)),
    Member("FreeFanNightsThisYear", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 15)),
    Member("_Padding", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(14, 18)),
    Member("DateOfLastTaskGiven", "SCHEDULEDATE", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BrandingValue", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_SPONSORS_0, 1),
    Member("RevenueTypeRank", "u8", 24, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_SPONSORS_1, 1),
    Member("IsSigned", "bool8", 40, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_SPONSORS_2, 1),
    Member("HasGivenTaskThisYear", "bool8", 56, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_DRUMAL_SPONSORS_3, 1),
    Member("DateofLastCanceledContract", "SCHEDULEDATE", 72, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_SPONSORS_4, 1),
    Member("History", "DRUMAL_SPONSOR_BRANDING_HISTORY", 136, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_SPONSORS_5, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SPONSORS = Type(
    "DRUMAL_SPONSORS\0"
    "BrandingValue_Private\0"
    "HistorySize\0"
    "FreeFanNightsThisYear\0"
    "_Padding\0"
    "DateOfLastTaskGiven\0"
    "BrandingValue\0"
    "RevenueTypeRank\0"
    "IsSigned\0"
    "HasGivenTaskThisYear\0"
    "DateofLastCanceledContract\0"
    "History\0",
    336, 4, C, k_DRUMAL_SPONSORSMembers);

R::MEMBER k_DRUMAL_SPONSOR_BRANDING_HISTORYMembers[] = {
    Member("Type", "DRUMAL_SPONSORS_BRANDING_EVENT", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("Change", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 5)),
    Member("NewValue", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 13)),
    Member("Date", "SCHEDULEDATE", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SPONSOR_BRANDING_HISTORY = Type(
    "DRUMAL_SPONSOR_BRANDING_HISTORY\0"
    "Type\0"
    "Change\0"
    "NewValue\0"
    "Date\0",
    8, 4, C, k_DRUMAL_SPONSOR_BRANDING_HISTORYMembers);

R::MEMBER k_DRUMAL_TASKS__DATA_TUPLEMembers[] = {
    Member("Type", "DRUMAL_TASKS::DATA_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("Value", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(28, 4)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__DATA_TUPLE = Type(
    "DRUMAL_TASKS::DATA_TUPLE\0"
    "Type\0"
    "Value\0",
    4, 4, C, k_DRUMAL_TASKS__DATA_TUPLEMembers);

R::MEMBER k_DRUMAL_TASKS__EFFECT_DATAMembers[] = {
    Member("Type", "DRUMAL_TASKS::EFFECT_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("AdjustmentType", "DRUMAL_TASKS::EFFECT_ADJUSTMENT_TYPE", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("Value", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(29, 3)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__EFFECT_DATA = Type(
    "DRUMAL_TASKS::EFFECT_DATA\0"
    "Type\0"
    "AdjustmentType\0"
    "Value\0",
    4, 4, C, k_DRUMAL_TASKS__EFFECT_DATAMembers);

R::ARRAY kA_DRUMAL_TASKS__MANAGER_0[] = {Dim(30)};
R::ARRAY kA_DRUMAL_TASKS__MANAGER_1[] = {Dim(30)};
R::ARRAY kA_DRUMAL_TASKS__MANAGER_2[] = {Dim(105, "DRUMAL_TASKS::TASK_TYPE")};
R::MEMBER k_DRUMAL_TASKS__MANAGERMembers[] = {
    Member("Task", "DRUMAL_TASKS::TASK", 0, 40, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_TASKS__MANAGER_0, 1),
    Member("NumTasks", "u32", 1200, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("ResolvedTask", "DRUMAL_TASKS::TASK", 1204, 40, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_TASKS__MANAGER_1, 1),
    Member("NumResolvedTasks", "u32", 2404, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("IsUserOnTeam", "bool32", 2404, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 5)),
    Member("IdOfTaskBeingTalkedAbout", "u32", 2404, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 6)),
    Member("NextTaskId", "u16", 2408, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DateTaskLastQueued", "SCHEDULEDATE", 2412, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_TASKS__MANAGER_2, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__MANAGER = Type(
    "DRUMAL_TASKS::MANAGER\0"
    "Task\0"
    "NumTasks\0"
    "ResolvedTask\0"
    "NumResolvedTasks\0"
    "IsUserOnTeam\0"
    "IdOfTaskBeingTalkedAbout\0"
    "NextTaskId\0"
    "DateTaskLastQueued\0",
    2832, 4, C, k_DRUMAL_TASKS__MANAGERMembers);

R::ARRAY kA_DRUMAL_TASKS__TASK_0[] = {Dim(4)};
R::MEMBER k_DRUMAL_TASKS__TASKMembers[] = {
    Member("Type", "DRUMAL_TASKS::TASK_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("State", "DRUMAL_TASKS::TASK_STATE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SourceType", "DRUMAL_TASKS::SOURCE_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SourceUniqueId", "u16", 12, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Id", "u16", 14, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Data", "DRUMAL_TASKS::DATA_TUPLE", 16, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_DRUMAL_TASKS__TASK_0, 1),
    Member("RequestPriority", "DRUMAL_TASKS::REQUEST_PRIORITY", 32, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("ResponseStrength", "DRUMAL_TASKS::RESPONSE_STRENGTH", 32, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 2)),
    Member("ExpirationType", "DRUMAL_TASKS::EXPIRATION_TYPE", 32, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 4)),
    Member("WasTalkedAbout", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 9)),
    Member("DidWarning", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
    Member("WasResultProcessed", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 11)),
    Member("RemainingDuration", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(18, 12)),
    Member("OriginalDuration", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__TASK = Type(
    "DRUMAL_TASKS::TASK\0"
    "Type\0"
    "State\0"
    "SourceType\0"
    "SourceUniqueId\0"
    "Id\0"
    "Data\0"
    "RequestPriority\0"
    "ResponseStrength\0"
    "ExpirationType\0"
    "WasTalkedAbout\0"
    "DidWarning\0"
    "WasResultProcessed\0"
    "RemainingDuration\0"
    "OriginalDuration\0",
    40, 4, C, k_DRUMAL_TASKS__TASKMembers);

R::ARRAY kA_PELLIX_ONLINE_DATA_0[] = {Dim(36)};
R::ARRAY kA_PELLIX_ONLINE_DATA_1[] = {Dim(35)};
R::ARRAY kA_PELLIX_ONLINE_DATA_2[] = {Dim(100)};
R::ARRAY kA_PELLIX_ONLINE_DATA_3[] = {Dim(14), Dim(36)};
R::ARRAY kA_PELLIX_ONLINE_DATA_4[] = {Dim(20)};
R::ARRAY kA_PELLIX_ONLINE_DATA_5[] = {Dim(5)};
R::MEMBER k_PELLIX_ONLINE_DATAMembers[] = {
    Member("PerTeamData", "PELLIX_ONLINE_TEAM_DATA", 0, 1960, R::STRUCT, PUBLIC | ALIGN(3), kA_PELLIX_ONLINE_DATA_0, 1),
    Member("DraftLobbyOpenDate", "SERIALIZABLE_DATE", 70560, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("DraftStartDate", "SERIALIZABLE_DATE", 70568, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Admin", "u64", 70576, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("Coadmin", "u64", 70584, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3), kA_PELLIX_ONLINE_DATA_1, 1),
    Member("NumCoadmins", "uint", 70864, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ActivityLog", "PELLIX_ONLINE_LOG", 70872, 120, R::STRUCT, PUBLIC | ALIGN(3), kA_PELLIX_ONLINE_DATA_2, 1),
    Member("NumActivityLog", "uint", 82872, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RandomSeed", "u32", 82876, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentPickTimer", "SERIALIZABLE_DATE", 82880, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("IsSimmingCollege", "bool8", 82888, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsDraftLobbyOpen", "bool8", 82888, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("HasDraftStarted", "bool8", 82888, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("HasAdminRequestedDraftSimulation", "bool8", 82888, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 3)),
    Member("FE_NotReadyToInteractWithTask", "bool8", 82888, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 4)),
    Member("HasPausedAllTimers", "bool8", 82888, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 5)),
    Member("IsAdvancing", "bool8", 82888, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 6)),
    Member("FantasyDraftPick", "PELLIX_ONLINE_FANTASYDRAFT_PICK", 82896, 24, R::STRUCT, PUBLIC | ALIGN(3),
           kA_PELLIX_ONLINE_DATA_3, 2),
    Member("Timer", "PELLIX_ONLINE_TIMER", 94992, 72, R::STRUCT, PUBLIC | ALIGN(3), kA_PELLIX_ONLINE_DATA_4, 1),
    Member("NumTimers", "u32", 96432, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NextTimerId", "u32", 96436, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LeagueMeetingsRuleOverrides", "FRANCHISE_CHOICE_TYPE", 96440, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_PELLIX_ONLINE_DATA_5, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_DATA = Type(
    "PELLIX_ONLINE_DATA\0"
    "PerTeamData\0"
    "DraftLobbyOpenDate\0"
    "DraftStartDate\0"
    "Admin\0"
    "Coadmin\0"
    "NumCoadmins\0"
    "ActivityLog\0"
    "NumActivityLog\0"
    "RandomSeed\0"
    "CurrentPickTimer\0"
    "IsSimmingCollege\0"
    "IsDraftLobbyOpen\0"
    "HasDraftStarted\0"
    "HasAdminRequestedDraftSimulation\0"
    "FE_NotReadyToInteractWithTask\0"
    "HasPausedAllTimers\0"
    "IsAdvancing\0"
    "FantasyDraftPick\0"
    "Timer\0"
    "NumTimers\0"
    "NextTimerId\0"
    "LeagueMeetingsRuleOverrides\0",
    96464, 8, C | H, k_PELLIX_ONLINE_DATAMembers);

R::MEMBER k_PELLIX_ONLINE_FANTASYDRAFT_PICKMembers[] = {
    Member("TeamData", "TEAMDATA", 0, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData", "PLAYERDATA", 8, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("IsKeeper", "bool8", 16, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_FANTASYDRAFT_PICK = Type(
    "PELLIX_ONLINE_FANTASYDRAFT_PICK\0"
    "TEAMDATA\0"
    "TeamData\0"
    "PLAYERDATA\0"
    "PlayerData\0"
    "IsKeeper\0",
    24, 8, C | H, k_PELLIX_ONLINE_FANTASYDRAFT_PICKMembers);

R::ARRAY kA_PELLIX_ONLINE_LOG_0[] = {Dim(5)};
R::MEMBER k_PELLIX_ONLINE_LOGMembers[] = {
    Member("UserId", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("EntryNumber", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("Date", "SERIALIZABLE_DATE", 16, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("GameDate", "SERIALIZABLE_DATE", 24, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Request", "PELLIX_ONLINE_LEAGUE_REQUEST_TYPE", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Param", "PELLIX_ONLINE_LOG_PARAM", 40, 16, R::STRUCT, PUBLIC | ALIGN(3), kA_PELLIX_ONLINE_LOG_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_LOG = Type(
    "PELLIX_ONLINE_LOG\0"
    "UserId\0"
    "EntryNumber\0"
    "Date\0"
    "GameDate\0"
    "Request\0"
    "Param\0",
    120, 8, C, k_PELLIX_ONLINE_LOGMembers);

R::MEMBER k_PELLIX_ONLINE_LOG_PARAMMembers[] = {
    Member("Type", "PELLIX_ONLINE_LOG_PARAM::TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Name", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Data", "s64", 8, 8, R::INT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_LOG_PARAM = Type(
    "PELLIX_ONLINE_LOG_PARAM\0"
    "Type\0"
    "Name\0"
    "Data\0",
    16, 8, C, k_PELLIX_ONLINE_LOG_PARAMMembers);

R::ARRAY kA_PELLIX_ONLINE_TEAM_DATA_0[] = {Dim(128)};
R::ARRAY kA_PELLIX_ONLINE_TEAM_DATA_1[] = {Dim(10)};
R::ARRAY kA_PELLIX_ONLINE_TEAM_DATA_2[] = {Dim(5)};
R::MEMBER k_PELLIX_ONLINE_TEAM_DATAMembers[] = {
    Member("ClientUid", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("GlobalData_UserSavedItems", "GLOBALDATA_USERSAVEDITEMS", 8, 1336, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GamerTag", "char8", 1344, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_PELLIX_ONLINE_TEAM_DATA_0, 1),
    Member("HasSeenPlayoffsOverNotification", "bool8", 1472, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("IsPresentForDraft", "bool8", 1472, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("HasSeenVotingMenuDialog", "bool8", 1472, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 2)),
    Member("ReadyUpType", "PELLIX_ONLINE_READY_UP_TYPE", 1476, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("LatestPokeDateTime", "SCHEDULEDATE", 1480, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PendingSignings", "FRANCHISE_SIGNING", 1484, 44, R::STRUCT, PUBLIC | ALIGN(2), kA_PELLIX_ONLINE_TEAM_DATA_1,
           1),
    Member("NumPendingSignings", "u8", 1924, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PendingRuleChangeVotes", "FRANCHISE_CHOICE_TYPE", 1928, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_PELLIX_ONLINE_TEAM_DATA_2, 1),
    Member("LeaguePresence", "PELLIX_ONLINE_LEAGUE_PRESENCE", 1948, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("LeaguePresenceConfirmationDeadline", "SERIALIZABLE_DATE", 1952, 8, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_TEAM_DATA = Type(
    "PELLIX_ONLINE_TEAM_DATA\0"
    "ClientUid\0"
    "GlobalData_UserSavedItems\0"
    "GamerTag\0"
    "HasSeenPlayoffsOverNotification\0"
    "IsPresentForDraft\0"
    "HasSeenVotingMenuDialog\0"
    "ReadyUpType\0"
    "LatestPokeDateTime\0"
    "PendingSignings\0"
    "NumPendingSignings\0"
    "PendingRuleChangeVotes\0"
    "LeaguePresence\0"
    "LeaguePresenceConfirmationDeadline\0",
    1960, 8, C, k_PELLIX_ONLINE_TEAM_DATAMembers);

R::ARRAY kA_PELLIX_ONLINE_TIMER_0[] = {Dim(20)};
R::MEMBER k_PELLIX_ONLINE_TIMERMembers[] = {
    Member("Deadline", "SERIALIZABLE_DATE", 0, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Data", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("Id", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Type", "PELLIX_ONLINE_TIMER_TYPE", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Status", "PELLIX_ONLINE_TIMER_STATUS", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumGamesLeft", "u16", 28, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Description", "char16", 30, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_PELLIX_ONLINE_TIMER_0, 1),
    Member("WasAddedAsAbsoluteDateTime", "bool8", 70, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsUser", "bool8", 71, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_TIMER = Type(
    "PELLIX_ONLINE_TIMER\0"
    "Deadline\0"
    "Data\0"
    "Id\0"
    "Type\0"
    "Status\0"
    "NumGamesLeft\0"
    "Description\0"
    "WasAddedAsAbsoluteDateTime\0"
    "IsUser\0",
    72, 8, C, k_PELLIX_ONLINE_TIMERMembers);

R::MEMBER k_PELLIX_ONLINE_TIMER_DEFAULTMembers[] = {
    Member("DurationType", "PELLIX_ONLINE_TIMER_DURATION_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DurationValue", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_TIMER_DEFAULT = Type(
    "PELLIX_ONLINE_TIMER_DEFAULT\0"
    "DurationType\0"
    "DurationValue\0",
    8, 4, C, k_PELLIX_ONLINE_TIMER_DEFAULTMembers);

R::MEMBER k_KASHLIN_PLAYER_STATMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NextFree", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Stats", "PLAYERSTATDATA", 4, 48, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_KASHLIN_PLAYER_STAT = Type(
    "KASHLIN_PLAYER_STAT\0"
    "PlayerId\0"
    "NextFree\0"
    "Stats\0",
    52, 4, C, k_KASHLIN_PLAYER_STATMembers);

R::ARRAY kA_PROSCOUTING_0[] = {Dim(4500)};
R::ARRAY kA_PROSCOUTING_1[] = {Dim(4500)};
R::ARRAY kA_PROSCOUTING_2[] = {Dim(5)};
R::ARRAY kA_PROSCOUTING_3[] = {Dim(20), Dim(36)};
R::ARRAY kA_PROSCOUTING_4[] = {Dim(17), Dim(36)};
R::MEMBER k_PROSCOUTINGMembers[] = {
    Member("PlayerRankingData", "PROSCOUTING_PLAYERS_RANKINGDATA", 0, 136, R::STRUCT, PUBLIC | ALIGN(2),
           kA_PROSCOUTING_0, 1),
    Member("PositionalPlayerRankingData", "PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA", 612000, 106, R::STRUCT,
           PUBLIC | ALIGN(1), kA_PROSCOUTING_1, 1),
    Member("PlayerRankingsCount", "u16", 1089000, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PositionalPlayerRankingsCount", "u16", 1089002, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_PROSCOUTING_2,
           1),
    Member("TeamStatRankings", "u8", 1089012, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_PROSCOUTING_3, 2),
    Member("TeamAggregateRankings", "PROSCOUTING_RANKINGRANGE", 1089732, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0),
           kA_PROSCOUTING_4, 2),
    Member("AreStatsRankingsDirty", "bool8", 1090344, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AreAggregateRankingsDirty", "bool8", 1090345, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_PROSCOUTING = Type(
    "PROSCOUTING\0"
    "PlayerRankingData\0"
    "PositionalPlayerRankingData\0"
    "PlayerRankingsCount\0"
    "PositionalPlayerRankingsCount\0"
    "TeamStatRankings\0"
    "TeamAggregateRankings\0"
    "AreStatsRankingsDirty\0"
    "AreAggregateRankingsDirty\0",
    1090348, 4, C, k_PROSCOUTINGMembers);

R::ARRAY kA_PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA_0[] = {Dim(22, "PROSCOUTING_PLAYERS_STAT")};
R::ARRAY kA_PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA_1[] = {Dim(22, "PROSCOUTING_PLAYERS_STAT")};
R::ARRAY kA_PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA_2[] = {Dim(17)};
R::MEMBER k_PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATAMembers[] = {
    Member("StatRank", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA_0, 1),
    Member("Per36StatRank", "u16", 44, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA_1, 1),
    Member("AggregateRange", "PROSCOUTING_RANKINGRANGE", 88, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0),
           kA_PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA_2, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA = Type(
    "PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA\0"
    "StatRank\0"
    "Per36StatRank\0"
    "AggregateRange\0",
    106, 2, C, k_PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATAMembers);

R::ARRAY kA_PROSCOUTING_PLAYERS_RANKINGDATA_0[] = {Dim(22, "PROSCOUTING_PLAYERS_STAT")};
R::ARRAY kA_PROSCOUTING_PLAYERS_RANKINGDATA_1[] = {Dim(22, "PROSCOUTING_PLAYERS_STAT")};
R::ARRAY kA_PROSCOUTING_PLAYERS_RANKINGDATA_2[] = {Dim(17)};
R::ARRAY kA_PROSCOUTING_PLAYERS_RANKINGDATA_3[] = {Dim(22, "PROSCOUTING_PLAYERS_STAT")};
R::MEMBER k_PROSCOUTING_PLAYERS_RANKINGDATAMembers[] = {
    Member("MinutesPerGame", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PlayerId", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("StatRank", "u16", 6, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_PROSCOUTING_PLAYERS_RANKINGDATA_0, 1),
    Member("Per36StatRank", "u16", 50, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_PROSCOUTING_PLAYERS_RANKINGDATA_1,
           1),
    Member("AggregateRange", "PROSCOUTING_RANKINGRANGE", 94, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0),
           kA_PROSCOUTING_PLAYERS_RANKINGDATA_2, 1),
    Member("IsStatValid", "bool8", 111, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_PROSCOUTING_PLAYERS_RANKINGDATA_3,
           1),
};
XQREFLECTION_TYPE_REGISTRATION k_PROSCOUTING_PLAYERS_RANKINGDATA = Type(
    "PROSCOUTING_PLAYERS_RANKINGDATA\0"
    "MinutesPerGame\0"
    "PlayerId\0"
    "StatRank\0"
    "Per36StatRank\0"
    "AggregateRange\0"
    "IsStatValid\0",
    136, 4, C, k_PROSCOUTING_PLAYERS_RANKINGDATAMembers);

R::ARRAY kA_SYSTEM_PROFICIENCY_0[] = {Dim(8, "COACHDATA_SYSTEMS")};
R::MEMBER k_SYSTEM_PROFICIENCYMembers[] = {
    Member("System", "SYSTEM_PROFICIENCY_SYSTEM", 0, 11448, R::STRUCT, PUBLIC | ALIGN(2), kA_SYSTEM_PROFICIENCY_0, 1),
    Member("CoachProficiencyWeight", "float", 91584, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SYSTEM_PROFICIENCY = Type(
    "SYSTEM_PROFICIENCY\0"
    "System\0"
    "CoachProficiencyWeight\0",
    91588, 4, C, k_SYSTEM_PROFICIENCYMembers);

R::MEMBER k_SYSTEM_PROFICIENCY_ATTRIB_FACTORMembers[] = {
    Member("AttribMin", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("AttribMax", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Weight", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SYSTEM_PROFICIENCY_ATTRIB_FACTOR = Type(
    "SYSTEM_PROFICIENCY_ATTRIB_FACTOR\0"
    "AttribMin\0"
    "AttribMax\0"
    "Weight\0",
    12, 4, C, k_SYSTEM_PROFICIENCY_ATTRIB_FACTORMembers);

R::ARRAY kA_SYSTEM_PROFICIENCY_POSITION_0[] = {Dim(159, "PLAYERDATA_ATTRIBUTE_TYPE")};
R::MEMBER k_SYSTEM_PROFICIENCY_POSITIONMembers[] = {
    Member("AttribFactor", "SYSTEM_PROFICIENCY_ATTRIB_FACTOR", 0, 12, R::STRUCT, PUBLIC | ALIGN(2),
           kA_SYSTEM_PROFICIENCY_POSITION_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_SYSTEM_PROFICIENCY_POSITION = Type(
    "SYSTEM_PROFICIENCY_POSITION\0"
    "AttribFactor\0",
    1908, 4, C, k_SYSTEM_PROFICIENCY_POSITIONMembers);

R::ARRAY kA_SYSTEM_PROFICIENCY_SYSTEM_0[] = {Dim(6, "PLAYERDATA_POSITION")};
R::MEMBER k_SYSTEM_PROFICIENCY_SYSTEMMembers[] = {
    Member("Position", "SYSTEM_PROFICIENCY_POSITION", 0, 1908, R::STRUCT, PUBLIC | ALIGN(2),
           kA_SYSTEM_PROFICIENCY_SYSTEM_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_SYSTEM_PROFICIENCY_SYSTEM = Type(
    "SYSTEM_PROFICIENCY_SYSTEM\0"
    "Position\0",
    11448, 4, C, k_SYSTEM_PROFICIENCY_SYSTEMMembers);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_FRANCHISE,
    &k_FRANCHISE_TEAM_CHANGE_DATA,
    &k_FRANCHISE_TEAM_DATA,
    &k_FRANCHISE_TEAM_PACKAGE,
    &k_FRANCHISE_MONEY,
    &k_FRANCHISE_MONEY_PRICING_INFO,
    &k_FRANCHISE_TRADE,
    &k_FRANCHISE_TRADE_ELEMENT,
    &k_FRANCHISE_SIGNING,
    &k_FRANCHISE_CAP_HOLD,
    &k_FRANCHISE_WAIVED_PLAYER,
    &k_FRANCHISE_TRANSACTION,
    &k_FRANCHISE_TRANSACTION_RECORD,
    &k_FRANCHISE_OFFSEASON_OPTION_SAVER,
    &k_FRANCHISE_SCOUT__DRAFT_CLASS,
    &k_FRANCHISE_SCOUT__DRAFT_PROSPECT,
    &k_FRANCHISE_SCOUT__DRAFT_PROSPECT__TEAM_DATA,
    &k_FRANCHISE_SCOUT__SCOUTING_GOAL,
    &k_FRANCHISE_SCOUT__SCOUTING_GOAL__PROSPECT_DATA,
    &k_FRANCHISE_SCOUT__SCOUTING_TRIP,
    &k_FRANCHISE_SCOUT__SCOUTING_TRIP__PROSPECT_DATA,
    &k_FRANCHISE_MOCK_DRAFT,
    &k_FRANCHISE_COLLEGECONFERENCEDATA,
    &k_FRANCHISE_COLLEGETOURNEYDATA,
    &k_FRANCHISE_SOCIALMEDIA__DATA,
    &k_FRANCHISE_SOCIALMEDIA__EVENT_AND_DATE,
    &k_FRANCHISE_SOCIALMEDIA__MESSAGE,
    &k_FRANCHISE_SOCIALMEDIA__USERSETTINGS,
    &k_FRANCHISE_RUMOR,
    &k_FRANCHISE_RUMORMILL,
    &k_FRANCHISE_TEAMRIVALRY_EVENT,
    &k_FRANCHISE_TEAMRIVALRY_EVENT_DATA,
    &k_FRANCHISE_POWER_RANKING,
    &k_FRANCHISE_TICKER_SETTINGS,
    &k_FRANCHISE_RULECHANGES__DATA,
    &k_FRANCHISE_RULECHANGES__DATA__ALLSTAR,
    &k_FRANCHISE_RULECHANGES__DATA__HISTORY_ENTRY,
    &k_FRANCHISE_RULECHANGES__DATA__LOTTERY,
    &k_FRANCHISE_RULECHANGES__DATA__SELECTION_ENTRY,
    &k_FRANCHISE_RULECHANGES__DATA__STANDINGS,
    &k_FRANCHISE_TRAINING__DATA,
    &k_FRANCHISE_TRAINING__PLAYER_TRAINING,
    &k_FRANCHISE_TRAINING__SAVED_PROFILE,
    &k_FRANCHISE_TRAINING__SAVED_PROFILE_MANAGER,
    &k_FRANCHISE_TRAINING__TEAM_TRAINING,
    &k_FRANCHISE_TRAINING__TEAM_TRAINING_DAILY,
    &k_FRANCHISE_MENTOR__BADGE,
    &k_FRANCHISE_MENTOR__MANAGER,
    &k_FRANCHISE_MENTOR__MENTEE,
    &k_FRANCHISE_MENTOR__MENTOR,
    &k_FRANCHISE_CONDITIONAL_COACHING__CONDITION,
    &k_FRANCHISE_CONDITIONAL_COACHING__MANAGER,
    &k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION,
    &k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION,
    &k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION__PLAYER_DESCRIPTION,
    &k_FRANCHISE_CONDITIONAL_COACHING__STATEMENT,
    &k_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY,
    &k_FRANCHISE_ADVANCED_ROTATIONS__LINEUP_ENTRY_MANAGER,
    &k_FRANCHISE_GAMEPLAN_MANAGER,
    &k_FRANCHISE_COACH__SIGNING,
    &k_FRANCHISE_PLAYERINJURYHISTORY,
    &k_FRANCHISE_PLAYER_COACH,
    &k_FRANCHISE_PLAYER_OF_WEEK,
    &k_FRANCHISE_ALLSTAR_MINUTES,
    &k_FRANCHISE_EVENT,
    &k_FRANCHISE_LINEUP_ISSUE,
    &k_FRANCHISE_LOTTERY_TOURNAMENT,
    &k_FRANCHISE_OFFSPRING,
    &k_FRANCHISE_OFFSPRING_MANAGER,
    &k_FRANCHISE_PERCENTILE_DATA,
    &k_FRANCHISE_PROGRESSION_PHASE_TABLE,
    &k_FRANCHISE_RELOCATION_COORDINATES,
    &k_FRANCHISE_ROSTER_BUILDING_ITEM,
    &k_FRANCHISE_KELDRIM,
    &k_FRANCHISE_KELDRIM__TEAM_BACKUP,
    &k_DRUMALDATA,
    &k_DRUMAL_ACTIONS,
    &k_DRUMAL_ACTION_HISTORY,
    &k_DRUMAL_ASSISTANTGM,
    &k_DRUMAL_ASSISTANTGM_SUGGESTION,
    &k_DRUMAL_CONVERSATION,
    &k_DRUMAL_CONVERSATION_LAST_USED,
    &k_DRUMAL_CONVERSATION_QUEUED,
    &k_DRUMAL_HISTORY,
    &k_DRUMAL_HISTORY__AWARDS,
    &k_DRUMAL_RELATIONS,
    &k_DRUMAL_RELATIONSHIP,
    &k_DRUMAL_RELATIONSHIPHISTORY,
    &k_DRUMAL_RELATIONSHIP_PLAYER,
    &k_DRUMAL_SCORE,
    &k_DRUMAL_SCORE_HISTORY,
    &k_DRUMAL_SKILLSDATA,
    &k_DRUMAL_SPONSORS,
    &k_DRUMAL_SPONSOR_BRANDING_HISTORY,
    &k_DRUMAL_TASKS__DATA_TUPLE,
    &k_DRUMAL_TASKS__EFFECT_DATA,
    &k_DRUMAL_TASKS__MANAGER,
    &k_DRUMAL_TASKS__TASK,
    &k_PELLIX_ONLINE_DATA,
    &k_PELLIX_ONLINE_FANTASYDRAFT_PICK,
    &k_PELLIX_ONLINE_LOG,
    &k_PELLIX_ONLINE_LOG_PARAM,
    &k_PELLIX_ONLINE_TEAM_DATA,
    &k_PELLIX_ONLINE_TIMER,
    &k_PELLIX_ONLINE_TIMER_DEFAULT,
    &k_KASHLIN_PLAYER_STAT,
    &k_PROSCOUTING,
    &k_PROSCOUTING_PLAYERS_ADDITIONALRANKINGDATA,
    &k_PROSCOUTING_PLAYERS_RANKINGDATA,
    &k_SYSTEM_PROFICIENCY,
    &k_SYSTEM_PROFICIENCY_ATTRIB_FACTOR,
    &k_SYSTEM_PROFICIENCY_POSITION,
    &k_SYSTEM_PROFICIENCY_SYSTEM,
};

}  // namespace

void GameBasketball_RegisterFranchiseTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
