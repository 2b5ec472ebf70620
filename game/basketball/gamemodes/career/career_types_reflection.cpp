// Reflection registrations of the career-mode records: names, layouts and enumerators that the registry, the serialiser
// and the field-by-field tools read. The byte offsets of records with a stored layout are checked against the C++
// records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE__DATA = EmptyType("CAREERMODE::DATA\0", 993832, 1, C | H);

R::ARRAY kA_CAREERMODE_PURCHASED_DATA_0[] = {Dim(7, "CAREERMODE::SKILLBOOSTS::TYPE")};
R::ARRAY kA_CAREERMODE_PURCHASED_DATA_1[] = {Dim(50)};
R::ARRAY kA_CAREERMODE_PURCHASED_DATA_2[] = {Dim(128)};
R::ARRAY kA_CAREERMODE_PURCHASED_DATA_3[] = {Dim(3, "CAREERMODE_PURCHASED_DATA::ITEM_TYPE"), Dim(64)};
R::MEMBER k_CAREERMODE_PURCHASED_DATAMembers[] = {
    Member("BoostList", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_PURCHASED_DATA_0, 1),
    Member("PurchasedRespondseAudio", "bool8", 7, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_PURCHASED_DATA_1, 1),
    Member("PurchasedZOLTHuxvel", "bool8", 57, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_PURCHASED_DATA_2,
           1),
    Member("PurchasedItem", "string_crc", 188, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_CAREERMODE_PURCHASED_DATA_3, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PURCHASED_DATA = Type(
    "CAREERMODE_PURCHASED_DATA\0"
    "BoostList\0"
    "PurchasedRespondseAudio\0"
    "PurchasedZOLTHuxvel\0"
    "PurchasedItem\0",
    956, 4, C, k_CAREERMODE_PURCHASED_DATAMembers);

R::ARRAY kA_CAREERMODE_TRACKING__DATA_0[] = {Dim(120)};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_1[] = {Dim(10000)};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_2[] = {Dim(376, "CAREERMODE_TRACKING::EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_3[] = {Dim(2)};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_4[] = {Dim(376, "CAREERMODE_TRACKING::EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_5[] = {Dim(100, "TEAMMATERATING_EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_6[] = {Dim(376, "CAREERMODE_TRACKING::EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_7[] = {Dim(100, "TEAMMATERATING_EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_8[] = {Dim(376, "CAREERMODE_TRACKING::EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_9[] = {Dim(100, "TEAMMATERATING_EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_10[] = {Dim(376, "CAREERMODE_TRACKING::EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_11[] = {Dim(100, "TEAMMATERATING_EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_12[] = {Dim(135, "CAREERMODE_TRACKING::LOCATION_CONTEXT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_13[] = {Dim(135, "CAREERMODE_TRACKING::LOCATION_CONTEXT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_14[] = {Dim(6)};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_15[] = {Dim(3, "CAREERMODE_TRACKING::MARKETABILITY_EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_16[] = {Dim(10)};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_17[] = {Dim(14, "ZT_WORLD::WORLD_ACTIVITY")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_18[] = {Dim(14, "ZT_WORLD::WORLD_ACTIVITY")};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_19[] = {Dim(5)};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_20[] = {Dim(10)};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_21[] = {Dim(10)};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_22[] = {Dim(10)};
R::ARRAY kA_CAREERMODE_TRACKING__DATA_23[] = {Dim(135, "CAREERMODE_TRACKING::LOCATION_CONTEXT")};
R::MEMBER k_CAREERMODE_TRACKING__DATAMembers[] = {
    Member("CurrentGame", "CAREERMODE_TRACKING::GAME_DATA", 0, 2896, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameHistory", "CAREERMODE_TRACKING::GAME_DATA", 2896, 2896, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__DATA_0, 1),
    Member("NumGamesInHistory", "u8", 350416, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Season", "CAREERMODE_TRACKING::DATA::SEASON_DATA", 350420, 16, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HistoryEntry", "CAREERMODE_TRACKING::DATA::HISTORY_ENTRY", 350436, 20, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__DATA_1, 1),
    Member("NumberOfHistoryEntries", "u16", 550436, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumberOfHistoryEntriesByType", "u16", 550438, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_TRACKING__DATA_2, 1),
    Member("NextHistoryEntryRollingId", "u32", 551192, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastHistoryEntryIdToIndex", "u32", 551196, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__DATA_3, 1),
    Member("EventCount", "u16", 551204, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_TRACKING__DATA_4, 1),
    Member("TeammateRatingEventCount", "u16", 551956, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_TRACKING__DATA_5, 1),
    Member("EventPoints", "int", 552156, 4, R::INT, PUBLIC | ALIGN(2), kA_CAREERMODE_TRACKING__DATA_6, 1),
    Member("TeammateRatingEventPoints", "int", 553660, 4, R::INT, PUBLIC | ALIGN(2), kA_CAREERMODE_TRACKING__DATA_7, 1),
    Member("AllContextsEventCount", "u16", 554060, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_TRACKING__DATA_8, 1),
    Member("AllContextsTeammateRatingEventCount", "u16", 554812, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_TRACKING__DATA_9, 1),
    Member("AllContextsEventPoints", "int", 555012, 4, R::INT, PUBLIC | ALIGN(2), kA_CAREERMODE_TRACKING__DATA_10, 1),
    Member("AllContextsTeammateRatingEventPoints", "int", 556516, 4, R::INT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__DATA_11, 1),
    Member("GrindLevel", "u8", 556916, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("GrindPointsPerLocationContext", "int", 556920, 4, R::INT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__DATA_12, 1),
    Member("GrindPointsServerAdjustment", "int", 557460, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TimesCompleted", "u16", 557464, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_TRACKING__DATA_13,
           1),
    Member("LivePracticePoints", "u16", 557734, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Friendliness", "float", 557736, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LaidBackToExpressive", "float", 557740, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NumberOfGamesOffTheBench", "u16", 557744, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PointsOffTheBench", "u8", 557746, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_TRACKING__DATA_14,
           1),
    Member("MarketabilityEventScore", "float", 557752, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_CAREERMODE_TRACKING__DATA_15,
           1),
    Member("NumberOfMarketabilityRatingHistoryEntries", "u8", 557764, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MarketabilityRatingHistoryEntry", "float", 557768, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__DATA_16, 1),
    Member("NumberOfTradeRequests", "u16", 557808, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumberOfTeamChanges", "u16", 557810, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GameSegments", "u32", 557812, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HasEverEnteredActivity", "bool8", 557816, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_TRACKING__DATA_17, 1),
    Member("GameSegmentsWhenLastEnteredActivity", "u32", 557832, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__DATA_18, 1),
    Member("NumReports", "u32", 557888, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BadgeBeingWorkedOn", "PLAYERDATA_BADGE", 557892, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumWorkoutsSinceLastGymTurboReplenishment", "u8", 557896, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NextMultiplierRefreshDateTime", "SCHEDULEDATE", 557900, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("NumXQMultipliers", "u8", 557904, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("XQMultiplier", "CAREERMODE_TRACKING::DATA::SERVER_MULTIPLIER", 557908, 20, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__DATA_19, 1),
    Member("NumGrindPointsMultipliers", "u8", 558008, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("GrindPointsMultiplier", "CAREERMODE_TRACKING::DATA::SERVER_MULTIPLIER", 558012, 20, R::STRUCT,
           PUBLIC | ALIGN(2), kA_CAREERMODE_TRACKING__DATA_20, 1),
    Member("NumRepMultipliers", "u8", 558212, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("RepMultiplier", "CAREERMODE_TRACKING::DATA::SERVER_MULTIPLIER", 558216, 20, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__DATA_21, 1),
    Member("NumBadgeMultipliers", "u8", 558416, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BadgeMultiplier", "CAREERMODE_TRACKING::DATA::SERVER_MULTIPLIER", 558420, 20, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__DATA_22, 1),
    Member("LastGrindPointsDelta", "int", 558620, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("LastSkillLevelProgressPerformanceGrade", "ROSTERDATA_GRADE", 558624, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserWinningStreak", "u8", 558628, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_TRACKING__DATA_23,
           1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__DATA = Type(
    "CAREERMODE_TRACKING::DATA\0"
    "CurrentGame\0"
    "GameHistory\0"
    "NumGamesInHistory\0"
    "Season\0"
    "HistoryEntry\0"
    "NumberOfHistoryEntries\0"
    "NumberOfHistoryEntriesByType\0"
    "NextHistoryEntryRollingId\0"
    "LastHistoryEntryIdToIndex\0"
    "EventCount\0"
    "TeammateRatingEventCount\0"
    "EventPoints\0"
    "TeammateRatingEventPoints\0"
    "AllContextsEventCount\0"
    "AllContextsTeammateRatingEventCount\0"
    "AllContextsEventPoints\0"
    "AllContextsTeammateRatingEventPoints\0"
    "GrindLevel\0"
    "GrindPointsPerLocationContext\0"
    "GrindPointsServerAdjustment\0"
    "TimesCompleted\0"
    "LivePracticePoints\0"
    "Friendliness\0"
    "LaidBackToExpressive\0"
    "NumberOfGamesOffTheBench\0"
    "PointsOffTheBench\0"
    "MarketabilityEventScore\0"
    "NumberOfMarketabilityRatingHistoryEntries\0"
    "MarketabilityRatingHistoryEntry\0"
    "NumberOfTradeRequests\0"
    "NumberOfTeamChanges\0"
    "GameSegments\0"
    "HasEverEnteredActivity\0"
    "GameSegmentsWhenLastEnteredActivity\0"
    "NumReports\0"
    "BadgeBeingWorkedOn\0"
    "NumWorkoutsSinceLastGymTurboReplenishment\0"
    "NextMultiplierRefreshDateTime\0"
    "NumXQMultipliers\0"
    "XQMultiplier\0"
    "NumGrindPointsMultipliers\0"
    "GrindPointsMultiplier\0"
    "NumRepMultipliers\0"
    "RepMultiplier\0"
    "NumBadgeMultipliers\0"
    "BadgeMultiplier\0"
    "LastGrindPointsDelta\0"
    "LastSkillLevelProgressPerformanceGrade\0"
    "UserWinningStreak\0",
    558764, 4, C, k_CAREERMODE_TRACKING__DATAMembers);

R::ARRAY kA_CAREERMODE_TRACKING__DATA__HISTORY_ENTRY_0[] = {Dim(2)};
R::MEMBER k_CAREERMODE_TRACKING__DATA__HISTORY_ENTRYMembers[] = {
    Member("Id", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Date", "SCHEDULEDATE", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Event", "CAREERMODE_TRACKING::EVENT", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 0)),
    Member("Quarter", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 9)),
    Member("UserTeamScore", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 12)),
    Member("OppTeamScore", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 20)),
    Member("PackedCrowdExcitement", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("PlayerId", "u16", 12, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Data", "u16", 14, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_TRACKING__DATA__HISTORY_ENTRY_0,
           1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__DATA__HISTORY_ENTRY = Type(
    "CAREERMODE_TRACKING::DATA::HISTORY_ENTRY\0"
    "Id\0"
    "Date\0"
    "Event\0"
    "Quarter\0"
    "UserTeamScore\0"
    "OppTeamScore\0"
    "PackedCrowdExcitement\0"
    "PlayerId\0"
    "Data\0",
    20, 4, C, k_CAREERMODE_TRACKING__DATA__HISTORY_ENTRYMembers);

R::ARRAY kA_CAREERMODE_TRACKING__GAME_DATA_0[] = {Dim(376, "CAREERMODE_TRACKING::EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__GAME_DATA_1[] = {Dim(100, "TEAMMATERATING_EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__GAME_DATA_2[] = {Dim(376, "CAREERMODE_TRACKING::EVENT")};
R::ARRAY kA_CAREERMODE_TRACKING__GAME_DATA_3[] = {Dim(100, "TEAMMATERATING_EVENT")};
R::MEMBER k_CAREERMODE_TRACKING__GAME_DATAMembers[] = {
    Member("StatLine", "BOXSCORE_STATLINE", 0, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameId", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameScore", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TakeoverPerformancePoints", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EventCount", "u16", 36, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_TRACKING__GAME_DATA_0, 1),
    Member("TeammateRatingEventCount", "u16", 788, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_TRACKING__GAME_DATA_1, 1),
    Member("EventPoints", "int", 988, 4, R::INT, PUBLIC | ALIGN(2), kA_CAREERMODE_TRACKING__GAME_DATA_2, 1),
    Member("TeammateRatingEventPoints", "int", 2492, 4, R::INT, PUBLIC | ALIGN(2), kA_CAREERMODE_TRACKING__GAME_DATA_3,
           1),
    Member("Season", "u8", 2892, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(7, 0)),
    Member("GotHot", "bool8", 2892, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 7)),
    Member("IsSignificantGame", "bool8", 2893, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("DidFoulOutEarly", "bool8", 2893, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 1)),
    Member("MultiplayerGameRank", "u8", 2893, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__GAME_DATA = Type(
    "CAREERMODE_TRACKING::GAME_DATA\0"
    "StatLine\0"
    "GameId\0"
    "GameScore\0"
    "TakeoverPerformancePoints\0"
    "EventCount\0"
    "TeammateRatingEventCount\0"
    "EventPoints\0"
    "TeammateRatingEventPoints\0"
    "Season\0"
    "GotHot\0"
    "IsSignificantGame\0"
    "DidFoulOutEarly\0"
    "MultiplayerGameRank\0",
    2896, 4, C, k_CAREERMODE_TRACKING__GAME_DATAMembers);

R::MEMBER k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__EVENTMembers[] = {
    Member("Event1", "CAREERMODE_TRACKING::EVENT", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MultiTypeOperator", "CAREERMODE_TRACKING::MULTI_TYPE_OPERATOR", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Event2", "CAREERMODE_TRACKING::EVENT", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ComparisonOperator", "CAREERMODE_TRACKING::COMPARISON_OPERATOR", 12, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Value", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Time", "CAREERMODE_TRACKING::EVENT_QUERY_TYPE", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ValueType", "CAREERMODE_TRACKING::EVENT_VALUE_TYPE", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeReference", "uint", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MinGamesForEachValid", "uint", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__EVENT = Type(
    "CAREERMODE_TRACKING::REQUIREMENT_ITEM::EVENT\0"
    "Event1\0"
    "MultiTypeOperator\0"
    "Event2\0"
    "ComparisonOperator\0"
    "Value\0"
    "Time\0"
    "ValueType\0"
    "TimeReference\0"
    "MinGamesForEachValid\0",
    36, 4, C, k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__EVENTMembers);

R::ARRAY kA_CAREERMODE_TRACKING__REQUIREMENT_ITEM__HISTORY_ENTRY_0[] = {Dim(3)};
R::ARRAY kA_CAREERMODE_TRACKING__REQUIREMENT_ITEM__HISTORY_ENTRY_1[] = {Dim(2)};
R::MEMBER k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__HISTORY_ENTRYMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_TRACKING__REQUIREMENT_ITEM__HISTORY_ENTRY_0, 1),
    Member("Data", "u16", 6, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_TRACKING__REQUIREMENT_ITEM__HISTORY_ENTRY_1, 1),
    Member("Event", "CAREERMODE_TRACKING::EVENT", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 0)),
    Member("MaxGamesAgo", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 9)),
    Member("MaxDaysAgo", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 17)),
    Member("CheckData", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("CheckQuarter", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 26)),
    Member("Quarter", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 27)),
    Member("CheckNationalTVOrPlayoffGame", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("IsNationalTVOrPlayoffGame", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__HISTORY_ENTRY = Type(
    "CAREERMODE_TRACKING::REQUIREMENT_ITEM::HISTORY_ENTRY\0"
    "PlayerId\0"
    "Data\0"
    "Event\0"
    "MaxGamesAgo\0"
    "MaxDaysAgo\0"
    "CheckData\0"
    "CheckQuarter\0"
    "Quarter\0"
    "CheckNationalTVOrPlayoffGame\0"
    "IsNationalTVOrPlayoffGame\0",
    16, 4, C, k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__HISTORY_ENTRYMembers);

R::MEMBER k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__STATMembers[] = {
    Member("Stat1", "STAT_STAT", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MultiTypeOperator", "CAREERMODE_TRACKING::MULTI_TYPE_OPERATOR", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Stat2", "STAT_STAT", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ComparisonOperator", "CAREERMODE_TRACKING::COMPARISON_OPERATOR", 12, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Value", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Time", "CAREERMODE_STICKS_STATS::TIME", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Context", "STAT_CONTEXT", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Filter", "CAREERMODE_STICKS_STATS::FILTER", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeReference", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeReference2", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MinGamesForEachValid", "u8", 40, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__STAT = Type(
    "CAREERMODE_TRACKING::REQUIREMENT_ITEM::STAT\0"
    "Stat1\0"
    "MultiTypeOperator\0"
    "Stat2\0"
    "ComparisonOperator\0"
    "Value\0"
    "Time\0"
    "Context\0"
    "Filter\0"
    "TimeReference\0"
    "TimeReference2\0"
    "MinGamesForEachValid\0",
    44, 4, C, k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__STATMembers);

R::MEMBER k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__TEAMMATERATING_EVENTMembers[] = {
    Member("Event1", "TEAMMATERATING_EVENT_WITH_NONE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MultiTypeOperator", "CAREERMODE_TRACKING::MULTI_TYPE_OPERATOR", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Event2", "TEAMMATERATING_EVENT_WITH_NONE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ComparisonOperator", "CAREERMODE_TRACKING::COMPARISON_OPERATOR", 12, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Value", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Time", "CAREERMODE_TRACKING::EVENT_QUERY_TYPE", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ValueType", "CAREERMODE_TRACKING::EVENT_VALUE_TYPE", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeReference", "uint", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MinGamesForEachValid", "uint", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__TEAMMATERATING_EVENT = Type(
    "CAREERMODE_TRACKING::REQUIREMENT_ITEM::TEAMMATERATING_EVENT\0"
    "Event1\0"
    "MultiTypeOperator\0"
    "Event2\0"
    "ComparisonOperator\0"
    "Value\0"
    "Time\0"
    "ValueType\0"
    "TimeReference\0"
    "MinGamesForEachValid\0",
    36, 4, C, k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__TEAMMATERATING_EVENTMembers);

R::ARRAY kA_CAREERMODE_TRACKING__REQUIREMENT_SET_0[] = {Dim(6, "PLAYERDATA_POSITION")};
R::ARRAY kA_CAREERMODE_TRACKING__REQUIREMENT_SET_1[] = {Dim(3)};
R::ARRAY kA_CAREERMODE_TRACKING__REQUIREMENT_SET_2[] = {Dim(3)};
R::ARRAY kA_CAREERMODE_TRACKING__REQUIREMENT_SET_3[] = {Dim(5)};
R::ARRAY kA_CAREERMODE_TRACKING__REQUIREMENT_SET_4[] = {Dim(1)};
R::ARRAY kA_CAREERMODE_TRACKING__REQUIREMENT_SET_5[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_TRACKING__REQUIREMENT_SET_6[] = {Dim(3)};
R::ARRAY kA_CAREERMODE_TRACKING__REQUIREMENT_SET_7[] = {Dim(3)};
R::MEMBER k_CAREERMODE_TRACKING__REQUIREMENT_SETMembers[] = {
    Member("IsUsed", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PositionFilter", "bool8", 4, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_TRACKING__REQUIREMENT_SET_0, 1),
    Member("AttributeRequirement", "CAREERMODE_TRACKING::REQUIREMENT_ITEM::ATTRIBUTE", 12, 12, R::STRUCT,
           PUBLIC | ALIGN(2), kA_CAREERMODE_TRACKING__REQUIREMENT_SET_1, 1),
    Member("AwardRequirement", "CAREERMODE_TRACKING::REQUIREMENT_ITEM::AWARD", 48, 12, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__REQUIREMENT_SET_2, 1),
    Member("EventRequirement", "CAREERMODE_TRACKING::REQUIREMENT_ITEM::EVENT", 84, 36, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__REQUIREMENT_SET_3, 1),
    Member("HistoryEntryRequirement", "CAREERMODE_TRACKING::REQUIREMENT_ITEM::HISTORY_ENTRY", 264, 16, R::STRUCT,
           PUBLIC | ALIGN(2), kA_CAREERMODE_TRACKING__REQUIREMENT_SET_4, 1),
    Member("MiscRequirement", "CAREERMODE_TRACKING::REQUIREMENT_ITEM::MISC", 280, 12, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__REQUIREMENT_SET_5, 1),
    Member("StatRequirement", "CAREERMODE_TRACKING::REQUIREMENT_ITEM::STAT", 328, 44, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__REQUIREMENT_SET_6, 1),
    Member("TeammateRatingEventRequirement", "CAREERMODE_TRACKING::REQUIREMENT_ITEM::TEAMMATERATING_EVENT", 460, 36,
           R::STRUCT, PUBLIC | ALIGN(2), kA_CAREERMODE_TRACKING__REQUIREMENT_SET_7, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__REQUIREMENT_SET = Type(
    "CAREERMODE_TRACKING::REQUIREMENT_SET\0"
    "IsUsed\0"
    "PositionFilter\0"
    "AttributeRequirement\0"
    "AwardRequirement\0"
    "EventRequirement\0"
    "HistoryEntryRequirement\0"
    "MiscRequirement\0"
    "StatRequirement\0"
    "TeammateRatingEventRequirement\0",
    568, 4, C, k_CAREERMODE_TRACKING__REQUIREMENT_SETMembers);

R::MEMBER k_CAREERMODE_TRACKING__DATA__SEASON_DATAMembers[] = {
    Member("LastDateReachedFrozenRhythm", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShouldCheckMotivationEffects", "bool8", 4, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TotalPointsByUserAssistedByBuddyDuringBuddyControl", "u16", 6, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TotalPointsByUserAssistedByBuddyOutsideBuddyControl", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TotalPointsByBuddyAssistedByUserDuringBuddyControl", "u16", 10, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TotalPointsByBuddyAssistedByUserOutsideBuddyControl", "u16", 12, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__DATA__SEASON_DATA = Type(
    "CAREERMODE_TRACKING::DATA::SEASON_DATA\0"
    "LastDateReachedFrozenRhythm\0"
    "ShouldCheckMotivationEffects\0"
    "TotalPointsByUserAssistedByBuddyDuringBuddyControl\0"
    "TotalPointsByUserAssistedByBuddyOutsideBuddyControl\0"
    "TotalPointsByBuddyAssistedByUserDuringBuddyControl\0"
    "TotalPointsByBuddyAssistedByUserOutsideBuddyControl\0",
    16, 4, C, k_CAREERMODE_TRACKING__DATA__SEASON_DATAMembers);

R::MEMBER k_CAREERMODE_TRACKING__DATA__SERVER_MULTIPLIERMembers[] = {
    Member("StartTime", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EndTime", "SCHEDULEDATE", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MatchType", "string_crc", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Type", "string_crc", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Value", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__DATA__SERVER_MULTIPLIER = Type(
    "CAREERMODE_TRACKING::DATA::SERVER_MULTIPLIER\0"
    "StartTime\0"
    "EndTime\0"
    "MatchType\0"
    "Type\0"
    "Value\0",
    20, 4, C, k_CAREERMODE_TRACKING__DATA__SERVER_MULTIPLIERMembers);

R::MEMBER k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__ATTRIBUTEMembers[] = {
    Member("Attribute", "PLAYERDATA_ATTRIBUTE_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ComparisonOperator", "CAREERMODE_TRACKING::COMPARISON_OPERATOR", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Value", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__ATTRIBUTE = Type(
    "CAREERMODE_TRACKING::REQUIREMENT_ITEM::ATTRIBUTE\0"
    "Attribute\0"
    "ComparisonOperator\0"
    "Value\0",
    12, 4, C, k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__ATTRIBUTEMembers);

R::MEMBER k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__AWARDMembers[] = {
    Member("Type", "CAREERMODE_AWARDS::TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ComparisonOperator", "CAREERMODE_TRACKING::COMPARISON_OPERATOR", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Value", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__AWARD = Type(
    "CAREERMODE_TRACKING::REQUIREMENT_ITEM::AWARD\0"
    "Type\0"
    "ComparisonOperator\0"
    "Value\0",
    12, 4, C, k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__AWARDMembers);

R::MEMBER k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__MISCMembers[] = {
    Member("MiscType", "CAREERMODE_TRACKING::MISC_REQUIREMENT_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ComparisonOperator", "CAREERMODE_TRACKING::COMPARISON_OPERATOR", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Value", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__MISC = Type(
    "CAREERMODE_TRACKING::REQUIREMENT_ITEM::MISC\0"
    "MiscType\0"
    "ComparisonOperator\0"
    "Value\0",
    12, 4, C, k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__MISCMembers);

R::ARRAY kA_CAREERMODE_TRACKING__REQUIREMENT_SET_TABLE_0[] = {Dim(5)};
R::MEMBER k_CAREERMODE_TRACKING__REQUIREMENT_SET_TABLEMembers[] = {
    Member("RequirementSet", "CAREERMODE_TRACKING::REQUIREMENT_SET", 0, 568, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TRACKING__REQUIREMENT_SET_TABLE_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__REQUIREMENT_SET_TABLE = Type(
    "CAREERMODE_TRACKING::REQUIREMENT_SET_TABLE\0"
    "RequirementSet\0",
    2840, 4, C, k_CAREERMODE_TRACKING__REQUIREMENT_SET_TABLEMembers);

R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_0[] = {Dim(22, "CAREERMODE_ATTRIBUTE_TYPE")};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_1[] = {Dim(22, "CAREERMODE_ATTRIBUTE_TYPE")};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_2[] = {Dim(22, "CAREERMODE_ATTRIBUTE_TYPE")};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_3[] = {Dim(3)};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_4[] = {Dim(6, "CAREERMODE_ATTRIBUTE_CATEGORY")};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_5[] = {Dim(6, "CAREERMODE_ATTRIBUTE_CATEGORY")};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_6[] = {Dim(6, "CAREERMODE_ATTRIBUTE_CATEGORY")};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_7[] = {Dim(7, "CAREERMODE::SKILLBOOSTS::TYPE")};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_8[] = {Dim(3, "BRISKOLDRINKTYPE")};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_9[] = {Dim(6, "CAREERMODE_PROGRESSION::EVENTS::WORKOUT_CATEGORY")};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_10[] = {Dim(6, "CAREERMODE_PROGRESSION::EVENTS::WORKOUT_CATEGORY")};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_11[] = {Dim(6, "CAREERMODE_PROGRESSION::EVENTS::WORKOUT_CATEGORY")};
R::ARRAY kA_CAREERMODE_PROGRESSION__DATA_12[] = {Dim(200)};
R::MEMBER k_CAREERMODE_PROGRESSION__DATAMembers[] = {
    Member("Position", "PLAYERDATA_POSITION", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OverallRatingPosition", "PLAYERDATA_POSITION", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerType", "PLAYERDATA_PLAYERTYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HeightInTenthsOfMM", "u16", 12, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Weight", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("WingspanInTenthsOfMM", "u16", 20, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ShoulderScale", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AttributeValue_Current", "u8", 28, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_PROGRESSION__DATA_0, 1),
    Member("AttributeValue_Initial", "u8", 50, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_PROGRESSION__DATA_1, 1),
    Member("AttributeValue_Cap", "u8", 72, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_PROGRESSION__DATA_2,
           1),
    Member("TakeoverTier1Ability", "TAKEOVER_ABILITY", 96, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TakeoverTier2Ability", "TAKEOVER_ABILITY", 100, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EquippedTakeoverPerk", "TAKEOVER_PERK", 104, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Description", "string_crc", 108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PotentialDescription", "string_crc", 112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsDescriptionCached", "bool32", 116, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("IsPotentialDescriptionCached", "bool32", 116, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("IsPlayInitiator", "bool32", 120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ActiveBadgeLoadoutIndex", "u8", 124, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BadgeLoadout", "CAREERMODE_PROGRESSION::BADGES::BADGE_LOADOUT", 125, 106, R::STRUCT, PUBLIC | ALIGN(0),
           kA_CAREERMODE_PROGRESSION__DATA_3, 1),
    Member("NumBadgeUpgradePointsEarned", "u16", 444, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_PROGRESSION__DATA_4, 1),
    Member("BadgeProgressTowardsUpgradePoints", "u32", 456, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_CAREERMODE_PROGRESSION__DATA_5, 1),
    Member("NumExtraBadgeUpgradePointsEarned", "u16", 480, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_PROGRESSION__DATA_6, 1),
    Member("NumNonCategorySpecificBadgeUpgradePointsEarnedForSave", "u16", 492, 2, R::INT,
           UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SkillBoosts", "u8", 494, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_PROGRESSION__DATA_7, 1),
    Member("BriskolBoosts", "u8", 501, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_PROGRESSION__DATA_8, 1),
    Member("WorkoutCategoryMedal", "GYM_WORKOUT_MEDAL_TYPE", 504, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_CAREERMODE_PROGRESSION__DATA_9, 1),
    Member("WorkoutCategoryWorkoutCompleted", "GYM_WORKOUT_TYPE", 528, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_CAREERMODE_PROGRESSION__DATA_10, 1),
    Member("WorkoutCategoryResult", "float", 552, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_CAREERMODE_PROGRESSION__DATA_11,
           1),
    Member("LastWorkoutCircuitCompletionDateTimeRaw", "u64", 576, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("HasEverCompletedBriskolWorkout", "bool32", 584, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BriskolBestWorkoutScore", "int", 588, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BriskolBestHandEyeScore", "int", 592, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SkillLevelProgressPoints", "float", 596, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SkillLevelProgressPointsHighWatermark", "float", 600, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MatchmakingRating", "u16", 604, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("MatchmakingRatingGamesPlayed", "u32", 608, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumUnlockedFeatures", "u16", 612, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("UnlockedFeature", "CAREERMODE_PROGRESSION::FEATURES::UNLOCKED_FEATURE_DATA", 616, 4, R::STRUCT,
           PUBLIC | ALIGN(2), kA_CAREERMODE_PROGRESSION__DATA_12, 1),
    Member("IsRebirthSave", "bool32", 1416, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PROGRESSION__DATA = Type(
    "CAREERMODE_PROGRESSION::DATA\0"
    "Position\0"
    "OverallRatingPosition\0"
    "PlayerType\0"
    "HeightInTenthsOfMM\0"
    "Weight\0"
    "WingspanInTenthsOfMM\0"
    "ShoulderScale\0"
    "AttributeValue_Current\0"
    "AttributeValue_Initial\0"
    "AttributeValue_Cap\0"
    "TakeoverTier1Ability\0"
    "TakeoverTier2Ability\0"
    "EquippedTakeoverPerk\0"
    "Description\0"
    "PotentialDescription\0"
    "IsDescriptionCached\0"
    "IsPotentialDescriptionCached\0"
    "IsPlayInitiator\0"
    "ActiveBadgeLoadoutIndex\0"
    "BadgeLoadout\0"
    "NumBadgeUpgradePointsEarned\0"
    "BadgeProgressTowardsUpgradePoints\0"
    "NumExtraBadgeUpgradePointsEarned\0"
    "NumNonCategorySpecificBadgeUpgradePointsEarnedForSave\0"
    "SkillBoosts\0"
    "BriskolBoosts\0"
    "WorkoutCategoryMedal\0"
    "WorkoutCategoryWorkoutCompleted\0"
    "WorkoutCategoryResult\0"
    "LastWorkoutCircuitCompletionDateTimeRaw\0"
    "HasEverCompletedBriskolWorkout\0"
    "BriskolBestWorkoutScore\0"
    "BriskolBestHandEyeScore\0"
    "SkillLevelProgressPoints\0"
    "SkillLevelProgressPointsHighWatermark\0"
    "MatchmakingRating\0"
    "MatchmakingRatingGamesPlayed\0"
    "NumUnlockedFeatures\0"
    "UnlockedFeature\0"
    "IsRebirthSave\0",
    1424, 8, C, k_CAREERMODE_PROGRESSION__DATAMembers);

R::ARRAY kA_CAREERMODE_PROGRESSION__BADGES__BADGE_LOADOUT_0[] = {Dim(20)};
R::ARRAY kA_CAREERMODE_PROGRESSION__BADGES__BADGE_LOADOUT_1[] = {Dim(86, "PLAYERDATA_BADGE")};
R::MEMBER k_CAREERMODE_PROGRESSION__BADGES__BADGE_LOADOUTMembers[] = {
    Member("Name", "char8", 0, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_PROGRESSION__BADGES__BADGE_LOADOUT_0, 1),
    Member("BadgeLevel", "PLAYERDATA_BADGE_LEVEL", 20, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_PROGRESSION__BADGES__BADGE_LOADOUT_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PROGRESSION__BADGES__BADGE_LOADOUT = Type(
    "CAREERMODE_PROGRESSION::BADGES::BADGE_LOADOUT\0"
    "Name\0"
    "BadgeLevel\0",
    106, 1, C, k_CAREERMODE_PROGRESSION__BADGES__BADGE_LOADOUTMembers);

R::ARRAY kA_CAREERMODE_PROGRESSION__EVENTS__LEGEND_PRIZE_TRACKING_0[] = {Dim(5)};
R::MEMBER k_CAREERMODE_PROGRESSION__EVENTS__LEGEND_PRIZE_TRACKINGMembers[] = {
    Member("NumberOfGamesPlayedBySkillLevel", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_CAREERMODE_PROGRESSION__EVENTS__LEGEND_PRIZE_TRACKING_0, 1),
    Member("TotalPointsScoredForLegendPrize", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfSeasonQuestsCompleted", "u8", 24, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfCityEventPrizesEarned", "u8", 25, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PROGRESSION__EVENTS__LEGEND_PRIZE_TRACKING = Type(
    "CAREERMODE_PROGRESSION::EVENTS::LEGEND_PRIZE_TRACKING\0"
    "NumberOfGamesPlayedBySkillLevel\0"
    "TotalPointsScoredForLegendPrize\0"
    "NumberOfSeasonQuestsCompleted\0"
    "NumberOfCityEventPrizesEarned\0",
    28, 4, C, k_CAREERMODE_PROGRESSION__EVENTS__LEGEND_PRIZE_TRACKINGMembers);

R::MEMBER k_CAREERMODE_PROGRESSION__FEATURES__UNLOCKED_FEATURE_DATAMembers[] = {
    Member("Feature", "CAREERMODE_PROGRESSION::FEATURES::UNLOCKABLE_FEATURE", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PROGRESSION__FEATURES__UNLOCKED_FEATURE_DATA = Type(
    "CAREERMODE_PROGRESSION::FEATURES::UNLOCKED_FEATURE_DATA\0"
    "Feature\0",
    4, 4, C, k_CAREERMODE_PROGRESSION__FEATURES__UNLOCKED_FEATURE_DATAMembers);

R::ARRAY kA_CAREERMODE_OFFCOURT__TRACKING_0[] = {Dim(36, "CAREERMODE_OFFCOURT::ENTITY")};
R::ARRAY kA_CAREERMODE_OFFCOURT__TRACKING_1[] = {Dim(36)};
R::ARRAY kA_CAREERMODE_OFFCOURT__TRACKING_2[] = {Dim(36)};
R::ARRAY kA_CAREERMODE_OFFCOURT__TRACKING_3[] = {Dim(36, "CAREERMODE_OFFCOURT::ENTITY")};
R::ARRAY kA_CAREERMODE_OFFCOURT__TRACKING_4[] = {Dim(9, "CAREERMODE_OFFCOURT::SHOE_ENTITY")};
R::MEMBER k_CAREERMODE_OFFCOURT__TRACKINGMembers[] = {
    Member("EntityRelationship", "CAREERMODE_OFFCOURT::TRACKING::ENTITY_RELATIONSHIP", 0, 1584, R::STRUCT,
           PUBLIC | ALIGN(2), kA_CAREERMODE_OFFCOURT__TRACKING_0, 1),
    Member("NumberOfActiveContracts", "u8", 57024, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ActiveContract", "CAREERMODE_OFFCOURT::TRACKING::CONTRACT", 57028, 120, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_OFFCOURT__TRACKING_1, 1),
    Member("NumberOfPendingContracts", "u8", 61348, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PendingContract", "CAREERMODE_OFFCOURT::TRACKING::CONTRACT", 61352, 120, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_OFFCOURT__TRACKING_2, 1),
    Member("NumGamesPlayedFullyOnSticksWhenUserSignedShoeContract", "u16", 65672, 2, R::INT,
           UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumGamesPlayedWhenUserSignedShoeContract", "u16", 65674, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumGamesPlayedWhenUserSignedSoftDrinkSponsor", "u16", 65676, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumGamesPlayedWhenUserSignedBriskol", "u16", 65678, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumGamesPlayedWhenUserSignedTandriq", "u16", 65680, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TotalXQUserHasGivenUpOn", "u32", 65684, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PendingXQ", "u32", 65688, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HasPendingXQWithEntity", "bool8", 65692, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_OFFCOURT__TRACKING_3, 1),
    Member("GamesOnSticksSinceLastPickedUpCheck", "u8", 65728, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("GamesOnSticksSinceLastCheckedForPendingXQ", "u8", 65729, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShouldDoTextForPendingXQ", "bool8", 65730, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ContractIdBeingNegotiated", "CAREERMODE_OFFCOURT::CONTRACT_ID", 65732, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("ContractEntityBeingNegotiated", "CAREERMODE_OFFCOURT::ENTITY", 65732, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 4)),
    Member("LastContractResponse", "CAREERMODE_OFFCOURT::CONTRACT_RESPONSE", 65732, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 10)),
    Member("NumberOfContractsSigned", "u32", 65732, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 14)),
    Member("NumberOfSoftDrinkSponsorContractsSigned", "u32", 65732, 4, R::INT,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 17)),
    Member("NumberOfBRISKOLContractsSigned", "u32", 65732, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 20)),
    Member("NumberOfTANDRIQContractsSigned", "u32", 65732, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 23)),
    Member("NumberOfShoeContractsSigned", "u32", 65732, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 26)),
    Member("GameSegmentsLeftUntilNewShoeDeal", "u32", 65736, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("NumberOfPlayersWearingUserShoeInCurrentGame", "u32", 65736, 4, R::INT,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 10)),
    Member("MaxFreeShoeTierNegotiated", "u8", 65740, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_OFFCOURT__TRACKING_4, 1),
    Member("AgentsOffice_ReceivedPreviousBonusDateTime", "SERIALIZABLE_DATE", 65752, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("EntityIsNegotiatingWith", "CAREERMODE_OFFCOURT::ENTITY", 65760, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__TRACKING = Type(
    "CAREERMODE_OFFCOURT::TRACKING\0"
    "EntityRelationship\0"
    "NumberOfActiveContracts\0"
    "ActiveContract\0"
    "NumberOfPendingContracts\0"
    "PendingContract\0"
    "NumGamesPlayedFullyOnSticksWhenUserSignedShoeContract\0"
    "NumGamesPlayedWhenUserSignedShoeContract\0"
    "NumGamesPlayedWhenUserSignedSoftDrinkSponsor\0"
    "NumGamesPlayedWhenUserSignedBriskol\0"
    "NumGamesPlayedWhenUserSignedTandriq\0"
    "TotalXQUserHasGivenUpOn\0"
    "PendingXQ\0"
    "HasPendingXQWithEntity\0"
    "GamesOnSticksSinceLastPickedUpCheck\0"
    "GamesOnSticksSinceLastCheckedForPendingXQ\0"
    "ShouldDoTextForPendingXQ\0"
    "ContractIdBeingNegotiated\0"
    "ContractEntityBeingNegotiated\0"
    "LastContractResponse\0"
    "NumberOfContractsSigned\0"
    "NumberOfSoftDrinkSponsorContractsSigned\0"
    "NumberOfBRISKOLContractsSigned\0"
    "NumberOfTANDRIQContractsSigned\0"
    "NumberOfShoeContractsSigned\0"
    "GameSegmentsLeftUntilNewShoeDeal\0"
    "NumberOfPlayersWearingUserShoeInCurrentGame\0"
    "MaxFreeShoeTierNegotiated\0"
    "AgentsOffice_ReceivedPreviousBonusDateTime\0"
    "EntityIsNegotiatingWith\0",
    65768, 8, C, k_CAREERMODE_OFFCOURT__TRACKINGMembers);

R::ARRAY kA_CAREERMODE_OFFCOURT__TRACKING__CONTRACT_0[] = {Dim(5)};
R::ARRAY kA_CAREERMODE_OFFCOURT__TRACKING__CONTRACT_1[] = {Dim(3)};
R::ARRAY kA_CAREERMODE_OFFCOURT__TRACKING__CONTRACT_2[] = {Dim(3)};
R::ARRAY kA_CAREERMODE_OFFCOURT__TRACKING__CONTRACT_3[] = {
    Dim(3, "CAREERMODE_OFFCOURT::CONTRACT_VALUE_TYPE"),
    Dim(3, "CAREERMODE_OFFCOURT::CONTRACT_NEGOTIABLE_PAYMENT_TYPE")};
R::MEMBER k_CAREERMODE_OFFCOURT__TRACKING__CONTRACTMembers[] = {
    Member("DescriptorId", "CAREERMODE_OFFCOURT::CONTRACT_ID", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Entity", "CAREERMODE_OFFCOURT::ENTITY", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Tier", "CAREERMODE_OFFCOURT::REWARD_TIER", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PayoutEvent", "CAREERMODE_OFFCOURT::CONTRACT_PAYOUT_EVENT", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_CAREERMODE_OFFCOURT__TRACKING__CONTRACT_0, 1),
    Member("Date", "SCHEDULEDATE", 32, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameSegmentsWhenSigned", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(15, 0)),
    Member("GamesOnSticksWhenSigned", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(15, 15)),
    Member("BonusPayoutTrackingValue", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_CAREERMODE_OFFCOURT__TRACKING__CONTRACT_1, 1),
    Member("WasBonusPayoutAwarded", "bool32", 52, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2),
           kA_CAREERMODE_OFFCOURT__TRACKING__CONTRACT_2, 1),
    Member("AngerLevel", "u8", 64, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfNegotiationsCompleted", "u8", 65, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NegotiationStage", "CAREERMODE_OFFCOURT::NEGOTIATION_STAGE", 68, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Factor", "float", 72, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_CAREERMODE_OFFCOURT__TRACKING__CONTRACT_3, 2),
    Member("LastNegotiationResult", "CAREERMODE_OFFCOURT::NEGOTIATION_RESULT", 108, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastNegotiationResultForConversation", "string_crc", 112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LatestMinimumRejectedValueIncrease", "float", 116, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__TRACKING__CONTRACT = Type(
    "CAREERMODE_OFFCOURT::TRACKING::CONTRACT\0"
    "DescriptorId\0"
    "Entity\0"
    "Tier\0"
    "PayoutEvent\0"
    "Date\0"
    "GameSegmentsWhenSigned\0"
    "GamesOnSticksWhenSigned\0"
    "BonusPayoutTrackingValue\0"
    "WasBonusPayoutAwarded\0"
    "AngerLevel\0"
    "NumberOfNegotiationsCompleted\0"
    "NegotiationStage\0"
    "Factor\0"
    "LastNegotiationResult\0"
    "LastNegotiationResultForConversation\0"
    "LatestMinimumRejectedValueIncrease\0",
    120, 4, C, k_CAREERMODE_OFFCOURT__TRACKING__CONTRACTMembers);

R::ARRAY kA_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIP_0[] = {Dim(5, "CAREERMODE_OFFCOURT::REWARD_TIER")};
R::ARRAY kA_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIP_1[] = {Dim(78, "CAREERMODE_TEXTING::SUBJECT_TYPE")};
R::MEMBER k_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIPMembers[] = {
    Member("ContractsCompleted", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIP_0, 1),
    Member("DateUnlocked", "SCHEDULEDATE", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsUnlocked", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("CurrentRewardTier", "CAREERMODE_OFFCOURT::REWARD_TIER", 12, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 1)),
    Member("RemainingAnnoyedDays", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 4)),
    Member("AngerLevel", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 11)),
    Member("AngerLevelCooldown", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 16)),
    Member("LastCompletionPct", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LastCoolnessScore", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Texting", "CAREERMODE_OFFCOURT::TRACKING::ENTITY_RELATIONSHIP::TEXTING", 24, 20, R::STRUCT,
           PUBLIC | ALIGN(2), kA_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIP_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIP = Type(
    "CAREERMODE_OFFCOURT::TRACKING::ENTITY_RELATIONSHIP\0"
    "ContractsCompleted\0"
    "DateUnlocked\0"
    "IsUnlocked\0"
    "CurrentRewardTier\0"
    "RemainingAnnoyedDays\0"
    "AngerLevel\0"
    "AngerLevelCooldown\0"
    "LastCompletionPct\0"
    "LastCoolnessScore\0"
    "Texting\0",
    1584, 4, C, k_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIPMembers);

R::MEMBER k_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIP__TEXTINGMembers[] = {
    Member("DateLastTriggeredAsSubjectEntity", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DateLastTriggeredAsSenderEntity", "SCHEDULEDATE", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameSegmentsWhenLastTriggeredAsSubjectEntity", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameSegmentsWhenLastTriggeredAsSenderEntity", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GamesOnSticksWhenLastTriggeredAsSubjectEntity", "u16", 16, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GamesOnSticksWhenLastTriggeredAsSenderEntity", "u16", 18, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIP__TEXTING = Type(
    "CAREERMODE_OFFCOURT::TRACKING::ENTITY_RELATIONSHIP::TEXTING\0"
    "DateLastTriggeredAsSubjectEntity\0"
    "DateLastTriggeredAsSenderEntity\0"
    "GameSegmentsWhenLastTriggeredAsSubjectEntity\0"
    "GameSegmentsWhenLastTriggeredAsSenderEntity\0"
    "GamesOnSticksWhenLastTriggeredAsSubjectEntity\0"
    "GamesOnSticksWhenLastTriggeredAsSenderEntity\0",
    20, 4, C, k_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIP__TEXTINGMembers);

R::ARRAY kA_CAREERMODE_ENDORSEMENTS_0[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_1[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_2[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_3[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_4[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_5[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_6[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_7[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_8[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_9[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_10[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_11[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_12[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_13[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_14[] = {Dim(139, "CAREERMODE_ENDORSEMENT")};
R::ARRAY kA_CAREERMODE_ENDORSEMENTS_15[] = {Dim(4)};
R::MEMBER k_CAREERMODE_ENDORSEMENTSMembers[] = {
    Member("AllStarInvitations", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ShoeBrand3BrandShoesUnlocked", "bool8", 2, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShoeBrand2BrandShoesUnlocked", "bool8", 3, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShoeBrand3SignatureShoe", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_0,
           1),
    Member("ShoeBrand2SignatureShoe", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_1,
           1),
    Member("ShoeBrand4SignatureShoe", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_2,
           1),
    Member("ShoeBrand6SignatureShoe", "u32", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_3,
           1),
    Member("ShoeBrand5SignatureShoe", "u32", 68, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_4,
           1),
    Member("ShoeBrand8SignatureShoe", "u32", 84, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_5,
           1),
    Member("ShoeBrand7SignatureShoe", "u32", 100, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_6,
           1),
    Member("ShoeBrand3ColorWayShoe", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_7,
           1),
    Member("ShoeBrand2ColorWayShoe", "u32", 132, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_8,
           1),
    Member("ShoeBrand4ColorWayShoe", "u32", 148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_9,
           1),
    Member("ShoeBrand6ColorWayShoe", "u32", 164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_10,
           1),
    Member("ShoeBrand5ColorWayShoe", "u32", 180, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_11,
           1),
    Member("ShoeBrand8ColorWayShoe", "u32", 196, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_12,
           1),
    Member("ShoeBrand7ColorWayShoe", "u32", 212, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_CAREERMODE_ENDORSEMENTS_13,
           1),
    Member("PerEndorsement", "CAREERMODE_ENDORSEMENTS_PER_ENDORSEMENT", 228, 16, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_ENDORSEMENTS_14, 1),
    Member("StarterPlayerIndex", "u16", 2452, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_ENDORSEMENTS_15,
           1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_ENDORSEMENTS = Type(
    "CAREERMODE_ENDORSEMENTS\0"
    "AllStarInvitations\0"
    "ShoeBrand3BrandShoesUnlocked\0"
    "ShoeBrand2BrandShoesUnlocked\0"
    "ShoeBrand3SignatureShoe\0"
    "ShoeBrand2SignatureShoe\0"
    "ShoeBrand4SignatureShoe\0"
    "ShoeBrand6SignatureShoe\0"
    "ShoeBrand5SignatureShoe\0"
    "ShoeBrand8SignatureShoe\0"
    "ShoeBrand7SignatureShoe\0"
    "ShoeBrand3ColorWayShoe\0"
    "ShoeBrand2ColorWayShoe\0"
    "ShoeBrand4ColorWayShoe\0"
    "ShoeBrand6ColorWayShoe\0"
    "ShoeBrand5ColorWayShoe\0"
    "ShoeBrand8ColorWayShoe\0"
    "ShoeBrand7ColorWayShoe\0"
    "PerEndorsement\0"
    "StarterPlayerIndex\0",
    2460, 4, C, k_CAREERMODE_ENDORSEMENTSMembers);

R::MEMBER k_CAREERMODE_ENDORSEMENTS_PER_ENDORSEMENTMembers[] = {
    Member("Date", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamId", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("NumOfGamesAfterUnlock", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("IsUnlocked", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 24)),
    Member("IsUnlockQueued", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("AreMessagesPending", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 26)),
    Member("IsBillBoardExpired", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 27)),
    Member("HasShown", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 28)),
    Member("GameDate", "SCHEDULEDATE", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameDayHomeTeamId", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("GameDayAwayTeamId", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_ENDORSEMENTS_PER_ENDORSEMENT = Type(
    "CAREERMODE_ENDORSEMENTS_PER_ENDORSEMENT\0"
    "Date\0"
    "TeamId\0"
    "NumOfGamesAfterUnlock\0"
    "IsUnlocked\0"
    "IsUnlockQueued\0"
    "AreMessagesPending\0"
    "IsBillBoardExpired\0"
    "HasShown\0"
    "GameDate\0"
    "GameDayHomeTeamId\0"
    "GameDayAwayTeamId\0",
    16, 4, C, k_CAREERMODE_ENDORSEMENTS_PER_ENDORSEMENTMembers);

R::ARRAY kA_CAREERMODE_INTERACTION_PACKAGES__DATA_0[] = {Dim(87, "CAREERMODE_INTERACTION_PACKAGES::PACKAGE_ID")};
R::ARRAY kA_CAREERMODE_INTERACTION_PACKAGES__DATA_1[] = {Dim(20)};
R::ARRAY kA_CAREERMODE_INTERACTION_PACKAGES__DATA_2[] = {Dim(10, "CAREERMODE_INTERACTION_PACKAGES::TRACKED_ACTIVITY")};
R::ARRAY kA_CAREERMODE_INTERACTION_PACKAGES__DATA_3[] = {Dim(10, "CAREERMODE_INTERACTION_PACKAGES::TRACKED_ACTIVITY")};
R::ARRAY kA_CAREERMODE_INTERACTION_PACKAGES__DATA_4[] = {Dim(10, "CAREERMODE_INTERACTION_PACKAGES::TRACKED_ACTIVITY")};
R::MEMBER k_CAREERMODE_INTERACTION_PACKAGES__DATAMembers[] = {
    Member("PersistentPackageData", "CAREERMODE_INTERACTION_PACKAGES::DATA::PERSISTENT_PACKAGE_DATA", 0, 0, R::STRUCT,
           PUBLIC | ALIGN(0), kA_CAREERMODE_INTERACTION_PACKAGES__DATA_0, 1),
    Member("ActivePackage", "CAREERMODE_INTERACTION_PACKAGES::DATA::ACTIVE_PACKAGE", 7656, 48, R::STRUCT,
           PUBLIC | ALIGN(3), kA_CAREERMODE_INTERACTION_PACKAGES__DATA_1, 1),
    Member("NumberOfActivePackages", "u8", 8616, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("GameSegmentsWhenLastPickedUpCheck", "u32", 8620, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GamesOnSticksWhenLastQueuedEntityEvent", "u32", 8624, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GamesOnSticksUntilNextEventAppearance", "u16", 8628, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GamesOnSticksSinceEventAppearanceAvailable", "u16", 8630, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("EverEnteredActivity", "bool8", 8632, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_INTERACTION_PACKAGES__DATA_2, 1),
    Member("GameSegmentsWhenLastEnteredActivity", "u32", 8644, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_CAREERMODE_INTERACTION_PACKAGES__DATA_3, 1),
    Member("TimesEnteredActivity", "u16", 8684, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_INTERACTION_PACKAGES__DATA_4, 1),
    Member("BriskolOrDervill", "CAREERMODE_OFFCOURT::ENTITY", 8704, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__DATA = Type(
    "CAREERMODE_INTERACTION_PACKAGES::DATA\0"
    "PersistentPackageData\0"
    "ActivePackage\0"
    "NumberOfActivePackages\0"
    "GameSegmentsWhenLastPickedUpCheck\0"
    "GamesOnSticksWhenLastQueuedEntityEvent\0"
    "GamesOnSticksUntilNextEventAppearance\0"
    "GamesOnSticksSinceEventAppearanceAvailable\0"
    "EverEnteredActivity\0"
    "GameSegmentsWhenLastEnteredActivity\0"
    "TimesEnteredActivity\0"
    "BriskolOrDervill\0",
    8712, 8, C, k_CAREERMODE_INTERACTION_PACKAGES__DATAMembers);

R::MEMBER k_CAREERMODE_INTERACTION_PACKAGES__DATA__ACTIVE_PACKAGEMembers[] = {
    Member("Id", "CAREERMODE_INTERACTION_PACKAGES::PACKAGE_ID", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("Entity", "CAREERMODE_OFFCOURT::ENTITY", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 7)),
    Member("ActiveIndex", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 13)),
    Member("ActiveInteractionState", "CAREERMODE_INTERACTION_PACKAGES::INTERACTION_STATE", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 21)),
    Member("ActiveTextSenderType", "CAREERMODE_TEXTING::SENDER_TYPE", 0, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 24)),
    Member("ActiveTextSenderEntity", "CAREERMODE_OFFCOURT::ENTITY", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("ActiveTextSubjectEntity", "CAREERMODE_OFFCOURT::ENTITY", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 6)),
    Member("IsMarkedForEarlyCompletion", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
    Member("ObjectiveText", "CAREERMODE_INTERACTION_PACKAGES::OBJECTIVE_TEXT_TYPE", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 13)),
    Member("ObjectiveSource", "CAREERMODE_INTERACTION_PACKAGES::OBJECTIVE_SOURCE", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 19)),
    Member("Delay_StartSystemTime", "s64", 8, 8, R::INT, PUBLIC | ALIGN(3)),
    Member("Delay_WorldTimeSecondsRemaining", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Delay_GameSegmentsRemaining", "u8", 20, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Delay_GamesOnSticksRemaining", "u8", 21, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Expiration_StartSystemTime", "s64", 24, 8, R::INT, PUBLIC | ALIGN(3)),
    Member("Expiration_WorldTimeSecondsRemaining", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Expiration_GameSegmentsRemaining", "u8", 36, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Expiration_GamesOnSticksRemaining", "u8", 37, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Expiration_RetriesAttempted", "u8", 38, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FollowersRequiredToProgress", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__DATA__ACTIVE_PACKAGE = Type(
    "CAREERMODE_INTERACTION_PACKAGES::DATA::ACTIVE_PACKAGE\0"
    "Id\0"
    "Entity\0"
    "ActiveIndex\0"
    "ActiveInteractionState\0"
    "ActiveTextSenderType\0"
    "ActiveTextSenderEntity\0"
    "ActiveTextSubjectEntity\0"
    "IsMarkedForEarlyCompletion\0"
    "ObjectiveText\0"
    "ObjectiveSource\0"
    "Delay_StartSystemTime\0"
    "Delay_WorldTimeSecondsRemaining\0"
    "Delay_GameSegmentsRemaining\0"
    "Delay_GamesOnSticksRemaining\0"
    "Expiration_StartSystemTime\0"
    "Expiration_WorldTimeSecondsRemaining\0"
    "Expiration_GameSegmentsRemaining\0"
    "Expiration_GamesOnSticksRemaining\0"
    "Expiration_RetriesAttempted\0"
    "FollowersRequiredToProgress\0",
    48, 8, C, k_CAREERMODE_INTERACTION_PACKAGES__DATA__ACTIVE_PACKAGEMembers);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__DATA__PERSISTENT_PACKAGE_DATA =
    EmptyType("CAREERMODE_INTERACTION_PACKAGES::DATA::PERSISTENT_PACKAGE_DATA\0", 88, 1, C);

R::ARRAY kA_CAREERMODE_TEXTING__CONVERSATION_DATA_0[] = {Dim(5, "CAREERMODE_TEXTING::STRUCTURE_PART")};
R::ARRAY kA_CAREERMODE_TEXTING__CONVERSATION_DATA_1[] = {Dim(5, "CAREERMODE_TEXTING::STRUCTURE_PART")};
R::ARRAY kA_CAREERMODE_TEXTING__CONVERSATION_DATA_2[] = {Dim(30)};
R::ARRAY kA_CAREERMODE_TEXTING__CONVERSATION_DATA_3[] = {Dim(4)};
R::MEMBER k_CAREERMODE_TEXTING__CONVERSATION_DATAMembers[] = {
    Member("SectionId", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_CAREERMODE_TEXTING__CONVERSATION_DATA_0,
           1),
    Member("Date", "SCHEDULEDATE", 20, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SectionData", "CAREERMODE_TEXTING::SECTION_DATA", 24, 16, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TEXTING__CONVERSATION_DATA_1, 1),
    Member("ConversationEngineState", "CONVERSATION_ENGINE_SAVED_RUNTIME_STATE", 104, 84, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LineChosen", "CAREERMODE_TEXTING::LINE_HISTORY", 188, 12, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TEXTING__CONVERSATION_DATA_2, 1),
    Member("NumLinesChosen", "u32", 548, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("IsRead", "bool32", 548, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 5)),
    Member("IsStale", "bool32", 548, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 6)),
    Member("IsCompleted", "bool32", 548, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
    Member("IsImportantPartCompleted", "bool32", 548, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 8)),
    Member("DidUserClaimReward", "bool32", 548, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 9)),
    Member("SenderType", "CAREERMODE_TEXTING::SENDER_TYPE", 548, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 10)),
    Member("SenderEntity", "CAREERMODE_OFFCOURT::ENTITY", 548, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 15)),
    Member("SubjectType", "CAREERMODE_TEXTING::SUBJECT_TYPE", 548, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 22)),
    Member("SubjectEntity", "CAREERMODE_OFFCOURT::ENTITY", 552, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("ActiveChoice", "CAREERMODE_TEXTING::LINE_CHOICE", 556, 12, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TEXTING__CONVERSATION_DATA_3, 1),
    Member("NumActiveChoices", "u8", 604, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UserTeamId", "u16", 606, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("EntityTeamId", "u16", 608, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__CONVERSATION_DATA = Type(
    "CAREERMODE_TEXTING::CONVERSATION_DATA\0"
    "SectionId\0"
    "Date\0"
    "SectionData\0"
    "ConversationEngineState\0"
    "LineChosen\0"
    "NumLinesChosen\0"
    "IsRead\0"
    "IsStale\0"
    "IsCompleted\0"
    "IsImportantPartCompleted\0"
    "DidUserClaimReward\0"
    "SenderType\0"
    "SenderEntity\0"
    "SubjectType\0"
    "SubjectEntity\0"
    "ActiveChoice\0"
    "NumActiveChoices\0"
    "UserTeamId\0"
    "EntityTeamId\0",
    612, 4, C, k_CAREERMODE_TEXTING__CONVERSATION_DATAMembers);

R::ARRAY kA_CAREERMODE_TEXTING__DATA_0[] = {Dim(100)};
R::ARRAY kA_CAREERMODE_TEXTING__DATA_1[] = {Dim(20)};
R::ARRAY kA_CAREERMODE_TEXTING__DATA_2[] = {Dim(2, "CAREERMODE_TEXTING::STORED_VALUE_TYPE")};
R::ARRAY kA_CAREERMODE_TEXTING__DATA_3[] = {Dim(78, "CAREERMODE_TEXTING::SUBJECT_TYPE")};
R::ARRAY kA_CAREERMODE_TEXTING__DATA_4[] = {Dim(27, "CAREERMODE_TEXTING::SENDER_TYPE")};
R::ARRAY kA_CAREERMODE_TEXTING__DATA_5[] = {Dim(100)};
R::MEMBER k_CAREERMODE_TEXTING__DATAMembers[] = {
    Member("Conversation", "CAREERMODE_TEXTING::CONVERSATION_DATA", 0, 612, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TEXTING__DATA_0, 1),
    Member("NumConversations", "u8", 61200, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("QueuedConversation", "CAREERMODE_TEXTING::QUEUED_CONVERSATION_DATA", 61204, 20, R::STRUCT,
           PUBLIC | ALIGN(2), kA_CAREERMODE_TEXTING__DATA_1, 1),
    Member("NumQueuedConversations", "u8", 61604, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StoredValue", "s8", 61605, 1, R::INT, PUBLIC | ALIGN(0), kA_CAREERMODE_TEXTING__DATA_2, 1),
    Member("PersistentSubjectData", "CAREERMODE_TEXTING::PERSISTENT_SUBJECT_DATA", 61607, 0, R::STRUCT,
           PUBLIC | ALIGN(0), kA_CAREERMODE_TEXTING__DATA_3, 1),
    Member("NumOfCoolDownGamesForRandomChat", "u8", 83759, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_TEXTING__DATA_4, 1),
    Member("SectionChosen", "string_crc", 83788, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_CAREERMODE_TEXTING__DATA_5, 1),
    Member("ActiveConversationIndex", "s8", 84188, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("ActiveConversationPart", "CAREERMODE_TEXTING::STRUCTURE_PART", 84192, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__DATA = Type(
    "CAREERMODE_TEXTING::DATA\0"
    "Conversation\0"
    "NumConversations\0"
    "QueuedConversation\0"
    "NumQueuedConversations\0"
    "StoredValue\0"
    "PersistentSubjectData\0"
    "NumOfCoolDownGamesForRandomChat\0"
    "SectionChosen\0"
    "ActiveConversationIndex\0"
    "ActiveConversationPart\0",
    84196, 4, C, k_CAREERMODE_TEXTING__DATAMembers);

R::MEMBER k_CAREERMODE_TEXTING__LINE_CHOICEMembers[] = {
    Member("Title", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Message", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ResponseCommand", "string_crc", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__LINE_CHOICE = Type(
    "CAREERMODE_TEXTING::LINE_CHOICE\0"
    "Title\0"
    "Message\0"
    "ResponseCommand\0",
    12, 4, C, k_CAREERMODE_TEXTING__LINE_CHOICEMembers);

R::MEMBER k_CAREERMODE_TEXTING__LINE_HISTORYMembers[] = {
    Member("Message", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StateName", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StructurePart", "CAREERMODE_TEXTING::STRUCTURE_PART", 8, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("IsUserLine", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__LINE_HISTORY = Type(
    "CAREERMODE_TEXTING::LINE_HISTORY\0"
    "Message\0"
    "StateName\0"
    "StructurePart\0"
    "IsUserLine\0",
    12, 4, C, k_CAREERMODE_TEXTING__LINE_HISTORYMembers);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__PERSISTENT_SUBJECT_DATA =
    EmptyType("CAREERMODE_TEXTING::PERSISTENT_SUBJECT_DATA\0", 284, 1, C);

R::MEMBER k_CAREERMODE_TEXTING__QUEUED_CONVERSATION_DATAMembers[] = {
    Member("SubjectSectionData", "CAREERMODE_TEXTING::SECTION_DATA", 0, 16, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SenderType", "CAREERMODE_TEXTING::SENDER_TYPE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("SenderEntity", "CAREERMODE_OFFCOURT::ENTITY", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 5)),
    Member("SubjectType", "CAREERMODE_TEXTING::SUBJECT_TYPE", 16, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 12)),
    Member("SubjectEntity", "CAREERMODE_OFFCOURT::ENTITY", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 20)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__QUEUED_CONVERSATION_DATA = Type(
    "CAREERMODE_TEXTING::QUEUED_CONVERSATION_DATA\0"
    "SubjectSectionData\0"
    "SenderType\0"
    "SenderEntity\0"
    "SubjectType\0"
    "SubjectEntity\0",
    20, 4, C, k_CAREERMODE_TEXTING__QUEUED_CONVERSATION_DATAMembers);

R::ARRAY kA_CAREERMODE_TEXTING__SECTION_DATA_0[] = {Dim(6)};
R::MEMBER k_CAREERMODE_TEXTING__SECTION_DATAMembers[] = {
    Member("Type", "CAREERMODE_TEXTING::SECTION_DATA::TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("Data", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_TEXTING__SECTION_DATA_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__SECTION_DATA = Type(
    "CAREERMODE_TEXTING::SECTION_DATA\0"
    "Type\0"
    "Data\0",
    16, 4, C, k_CAREERMODE_TEXTING__SECTION_DATAMembers);

R::ARRAY kA_CAREERMODE_SOCIALMEDIA__DATA_0[] = {Dim(4, "FRANCHISE_SOCIALMEDIA::LEGENDS")};
R::ARRAY kA_CAREERMODE_SOCIALMEDIA__DATA_1[] = {Dim(149, "FRANCHISE_SOCIALMEDIA::FAN")};
R::ARRAY kA_CAREERMODE_SOCIALMEDIA__DATA_2[] = {Dim(100)};
R::MEMBER k_CAREERMODE_SOCIALMEDIA__DATAMembers[] = {
    Member("PreviousGameScoreDiff", "s8", 0, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("PrevTeamId", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PostGamePlayerIndex", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Followers_Internal_FromClient", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Followers_Internal_FromServer", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FollowersAtStartOfGame", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsLegendFollowing", "bool8", 20, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_SOCIALMEDIA__DATA_0, 1),
    Member("IsFanFollowing", "bool8", 24, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_SOCIALMEDIA__DATA_1,
           1),
    Member("SeenWelcomeMessage", "u8", 173, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SmackTalkAtPlayerFriendlyPlayerIndex", "u16", 174, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SmackTalkAtPlayerAngryPlayerIndex", "u16", 176, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("WhatsUpAtPlayerPlayerIndex", "u16", 178, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("WhatsUpAtTeammatePlayerIndex", "u16", 180, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("WhatsUpAtAgentResponsePending", "bool8", 182, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SmackTalkAtTeammateFriendlyPlayerIndex", "u16", 184, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SmackTalkAtTeammateUpsetPlayerIndex", "u16", 186, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FormingABigThreeSetupPlayerIndex", "u16", 188, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SignaturePregameRitualsPosted", "bool8", 190, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("EvaluatePhoneData", "bool8", 191, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OnMVPCampaign", "bool32", 192, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ActiveSavedMessageCount", "u16", 196, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SavedMessage", "FRANCHISE_SOCIALMEDIA::MESSAGE", 200, 124, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_SOCIALMEDIA__DATA_2, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_SOCIALMEDIA__DATA = Type(
    "CAREERMODE_SOCIALMEDIA::DATA\0"
    "PreviousGameScoreDiff\0"
    "PrevTeamId\0"
    "PostGamePlayerIndex\0"
    "Followers_Internal_FromClient\0"
    "Followers_Internal_FromServer\0"
    "FollowersAtStartOfGame\0"
    "IsLegendFollowing\0"
    "IsFanFollowing\0"
    "SeenWelcomeMessage\0"
    "SmackTalkAtPlayerFriendlyPlayerIndex\0"
    "SmackTalkAtPlayerAngryPlayerIndex\0"
    "WhatsUpAtPlayerPlayerIndex\0"
    "WhatsUpAtTeammatePlayerIndex\0"
    "WhatsUpAtAgentResponsePending\0"
    "SmackTalkAtTeammateFriendlyPlayerIndex\0"
    "SmackTalkAtTeammateUpsetPlayerIndex\0"
    "FormingABigThreeSetupPlayerIndex\0"
    "SignaturePregameRitualsPosted\0"
    "EvaluatePhoneData\0"
    "OnMVPCampaign\0"
    "ActiveSavedMessageCount\0"
    "SavedMessage\0",
    12600, 4, C, k_CAREERMODE_SOCIALMEDIA__DATAMembers);

R::ARRAY kA_CAREERMODE_QUEST_MANAGER__ACTIVE_QUEST_DEF_0[] = {Dim(3)};
R::MEMBER k_CAREERMODE_QUEST_MANAGER__ACTIVE_QUEST_DEFMembers[] = {
    Member("ID", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Type", "CAREERMODE_QUESTS::QUEST_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Index", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Count", "u16", 10, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_QUEST_MANAGER__ACTIVE_QUEST_DEF_0,
           1),
    Member("Status", "CAREERMODE_QUEST_MANAGER::QUEST_STATUS", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartDate", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("EndDate", "u64", 32, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("QuestSortTime", "u64", 40, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("IsChainedQuest", "bool8", 48, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ServerRequestStatus", "CAREERMODE_QUEST_MANAGER::SERVER_REQUEST_STATUS", 52, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ServerRequestSendTime", "u64", 56, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("QuestInstanceID", "u64", 64, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("LastServerRequestTimeSent", "u64", 72, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("ServerTryCount", "u16", 80, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_QUEST_MANAGER__ACTIVE_QUEST_DEF = Type(
    "CAREERMODE_QUEST_MANAGER::ACTIVE_QUEST_DEF\0"
    "ID\0"
    "Type\0"
    "Index\0"
    "Count\0"
    "Status\0"
    "StartDate\0"
    "EndDate\0"
    "QuestSortTime\0"
    "IsChainedQuest\0"
    "ServerRequestStatus\0"
    "ServerRequestSendTime\0"
    "QuestInstanceID\0"
    "LastServerRequestTimeSent\0"
    "ServerTryCount\0",
    88, 8, C, k_CAREERMODE_QUEST_MANAGER__ACTIVE_QUEST_DEFMembers);

R::ARRAY kA_CAREERMODE_QUEST_MANAGER__DATA__SAVE_DATA_0[] = {Dim(150)};
R::ARRAY kA_CAREERMODE_QUEST_MANAGER__DATA__SAVE_DATA_1[] = {Dim(400)};
R::MEMBER k_CAREERMODE_QUEST_MANAGER__DATA__SAVE_DATAMembers[] = {
    Member("TrackedQuest", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ActiveQuests", "CAREERMODE_QUEST_MANAGER::ACTIVE_QUEST_DEF", 8, 88, R::STRUCT, PUBLIC | ALIGN(3),
           kA_CAREERMODE_QUEST_MANAGER__DATA__SAVE_DATA_0, 1),
    Member("NumDoneQuests", "uint", 13208, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DoneQuests", "CAREERMODE_QUEST_MANAGER::DONE_QUEST_DEF", 13212, 4, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_QUEST_MANAGER__DATA__SAVE_DATA_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_QUEST_MANAGER__DATA__SAVE_DATA = Type(
    "CAREERMODE_QUEST_MANAGER::DATA::SAVE_DATA\0"
    "TrackedQuest\0"
    "ActiveQuests\0"
    "NumDoneQuests\0"
    "DoneQuests\0",
    14816, 8, C, k_CAREERMODE_QUEST_MANAGER__DATA__SAVE_DATAMembers);

R::MEMBER k_CAREERMODE_QUEST_MANAGER__DONE_QUEST_DEFMembers[] = {
    Member("ID", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_QUEST_MANAGER__DONE_QUEST_DEF = Type(
    "CAREERMODE_QUEST_MANAGER::DONE_QUEST_DEF\0"
    "ID\0",
    4, 4, C, k_CAREERMODE_QUEST_MANAGER__DONE_QUEST_DEFMembers);

R::ARRAY kA_CAREERMODE_DAILY_BONUS__PACKAGE_0[] = {Dim(128)};
R::ARRAY kA_CAREERMODE_DAILY_BONUS__PACKAGE_1[] = {Dim(256)};
R::ARRAY kA_CAREERMODE_DAILY_BONUS__PACKAGE_2[] = {Dim(12)};
R::ARRAY kA_CAREERMODE_DAILY_BONUS__PACKAGE_3[] = {Dim(4)};
R::ARRAY kA_CAREERMODE_DAILY_BONUS__PACKAGE_4[] = {Dim(3), Dim(2)};
R::MEMBER k_CAREERMODE_DAILY_BONUS__PACKAGEMembers[] = {
    Member("Name", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Title", "char8", 4, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_DAILY_BONUS__PACKAGE_0, 1),
    Member("Description", "char8", 132, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_DAILY_BONUS__PACKAGE_1,
           1),
    Member("TrackedEvent", "CAREERMODE_DAILY_BONUS::TRACKED_EVENT", 388, 0, R::STRUCT, PUBLIC | ALIGN(0),
           kA_CAREERMODE_DAILY_BONUS__PACKAGE_2, 1),
    Member("NumTrackedEvents", "uint", 4516, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsCombinedRequirement", "bool32", 4520, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RequiredCombinedCount", "u16", 4524, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("IsActive", "bool32", 4528, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Reward", "CAREERMODE_DAILY_BONUS::REWARD", 4532, 140, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_DAILY_BONUS__PACKAGE_3, 1),
    Member("NumRewards", "uint", 5092, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GroupIdSequence", "s8", 5096, 1, R::INT, PUBLIC | ALIGN(0), kA_CAREERMODE_DAILY_BONUS__PACKAGE_4, 2),
    Member("NumGroupIdSequences", "uint", 5104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartDateTime", "s64", 5112, 8, R::INT, PUBLIC | ALIGN(3)),
    Member("EndDateTime", "s64", 5120, 8, R::INT, PUBLIC | ALIGN(3)),
    Member("FirstEventTimestamp", "s64", 5128, 8, R::INT, PUBLIC | ALIGN(3)),
    Member("LatestEventTimestamp", "s64", 5136, 8, R::INT, PUBLIC | ALIGN(3)),
    Member("SuccessTimestamp", "s64", 5144, 8, R::INT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_DAILY_BONUS__PACKAGE = Type(
    "CAREERMODE_DAILY_BONUS::PACKAGE\0"
    "Name\0"
    "Title\0"
    "Description\0"
    "TrackedEvent\0"
    "NumTrackedEvents\0"
    "IsCombinedRequirement\0"
    "RequiredCombinedCount\0"
    "IsActive\0"
    "Reward\0"
    "NumRewards\0"
    "GroupIdSequence\0"
    "NumGroupIdSequences\0"
    "StartDateTime\0"
    "EndDateTime\0"
    "FirstEventTimestamp\0"
    "LatestEventTimestamp\0"
    "SuccessTimestamp\0",
    5152, 8, C, k_CAREERMODE_DAILY_BONUS__PACKAGEMembers);

R::MEMBER k_CAREERMODE_DAILY_BONUS__DATAMembers[] = {
    Member("PackageManager_Daily", "CAREERMODE_DAILY_BONUS::PACKAGE_MANAGER", 0, 0, R::STRUCT, PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_DAILY_BONUS__DATA = Type(
    "CAREERMODE_DAILY_BONUS::DATA\0"
    "PackageManager_Daily\0",
    5488, 1, C, k_CAREERMODE_DAILY_BONUS__DATAMembers);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_DAILY_BONUS__PACKAGE_MANAGER =
    EmptyType("CAREERMODE_DAILY_BONUS::PACKAGE_MANAGER\0", 5488, 1, C);

R::MEMBER k_CAREERMODE_DAILY_BONUS__QUEUED_REWARDMembers[] = {
    Member("PackageName", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PackageType", "CAREERMODE_DAILY_BONUS::PACKAGE_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GroupId", "s8", 8, 1, R::INT, PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_DAILY_BONUS__QUEUED_REWARD = Type(
    "CAREERMODE_DAILY_BONUS::QUEUED_REWARD\0"
    "PackageName\0"
    "PackageType\0"
    "GroupId\0",
    12, 4, C, k_CAREERMODE_DAILY_BONUS__QUEUED_REWARDMembers);

R::ARRAY kA_CAREERMODE_DAILY_BONUS__REWARD_0[] = {Dim(128)};
R::MEMBER k_CAREERMODE_DAILY_BONUS__REWARDMembers[] = {
    Member("Type", "CAREERMODE_DAILY_BONUS::REWARD_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Value", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Description", "char8", 8, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_DAILY_BONUS__REWARD_0, 1),
    Member("GroupId", "s8", 136, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("WasQueued", "bool8", 137, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WasAwarded", "bool8", 138, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_DAILY_BONUS__REWARD = Type(
    "CAREERMODE_DAILY_BONUS::REWARD\0"
    "Type\0"
    "Value\0"
    "Description\0"
    "GroupId\0"
    "WasQueued\0"
    "WasAwarded\0",
    140, 4, C, k_CAREERMODE_DAILY_BONUS__REWARDMembers);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_DAILY_BONUS__TRACKED_EVENT =
    EmptyType("CAREERMODE_DAILY_BONUS::TRACKED_EVENT\0", 344, 1, C);

R::ARRAY kA_CAREERMODE_FANBONUS__DATA_0[] = {Dim(376, "CAREERMODE_TRACKING::EVENT"), Dim(5)};
R::ARRAY kA_CAREERMODE_FANBONUS__DATA_1[] = {Dim(62, "CAREERMODE_FANBONUS::FAN_BONUS_STAT_TYPE")};
R::MEMBER k_CAREERMODE_FANBONUS__DATAMembers[] = {
    Member("ActiveInGameEventCount", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_FANBONUS__DATA_0,
           2),
    Member("HasStatEventEarned", "bool8", 1880, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_CAREERMODE_FANBONUS__DATA_1, 1),
    Member("TotalFansGained", "u32", 1944, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_FANBONUS__DATA = Type(
    "CAREERMODE_FANBONUS::DATA\0"
    "ActiveInGameEventCount\0"
    "HasStatEventEarned\0"
    "TotalFansGained\0",
    1948, 4, C, k_CAREERMODE_FANBONUS__DATAMembers);

R::ARRAY kA_CAREERMODE_TEAM_INTEREST__CONTRACT_OFFER_0[] = {
    Dim(3, "CAREERMODE_TEAM_INTEREST::CONTRACT_VALUE_TYPE"),
    Dim(6, "CAREERMODE_TEAM_INTEREST::CONTRACT_NEGOTIABLE_PAYMENT_TYPE")};
R::MEMBER k_CAREERMODE_TEAM_INTEREST__CONTRACT_OFFERMembers[] = {
    Member("TeamId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Interest", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InterestForDisplay", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AngerLevel", "u8", 12, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfNegotiationsCompleted", "u8", 13, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NegotiationStage", "CAREERMODE_TEAM_INTEREST::NEGOTIATION_STAGE", 16, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Factor", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_CAREERMODE_TEAM_INTEREST__CONTRACT_OFFER_0, 2),
    Member("LastNegotiationResult", "CAREERMODE_TEAM_INTEREST::NEGOTIATION_RESULT", 92, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastNegotiationResultForConversation", "string_crc", 96, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LatestMinimumRejectedValueIncrease", "float", 100, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CBAWage", "u32", 104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NegotiatedMinutesType", "CAREERMODE_TEAM_INTEREST::CONTRACT_NEGOTIABLE_PAYMENT_TYPE", 108, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NegotiatedXQType", "CAREERMODE_TEAM_INTEREST::CONTRACT_NEGOTIABLE_PAYMENT_TYPE", 112, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAM_INTEREST__CONTRACT_OFFER = Type(
    "CAREERMODE_TEAM_INTEREST::CONTRACT_OFFER\0"
    "TeamId\0"
    "Interest\0"
    "InterestForDisplay\0"
    "AngerLevel\0"
    "NumberOfNegotiationsCompleted\0"
    "NegotiationStage\0"
    "Factor\0"
    "LastNegotiationResult\0"
    "LastNegotiationResultForConversation\0"
    "LatestMinimumRejectedValueIncrease\0"
    "CBAWage\0"
    "NegotiatedMinutesType\0"
    "NegotiatedXQType\0",
    116, 4, C, k_CAREERMODE_TEAM_INTEREST__CONTRACT_OFFERMembers);

R::ARRAY kA_CAREERMODE_TEAM_INTEREST__POST_GAME_CONTRACT_XQ_EARN_DATA_0[] = {Dim(10)};
R::ARRAY kA_CAREERMODE_TEAM_INTEREST__POST_GAME_CONTRACT_XQ_EARN_DATA_1[] = {
    Dim(3, "CAREERMODE_TEAM_INTEREST::CONTRACT_VALUE_TYPE")};
R::MEMBER k_CAREERMODE_TEAM_INTEREST__POST_GAME_CONTRACT_XQ_EARN_DATAMembers[] = {
    Member("MaxMinuteFactorDeviationFromInitial", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PaymentType", "CAREERMODE_TEAM_INTEREST::CONTRACT_NEGOTIABLE_PAYMENT_TYPE", 4, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OfferIPData", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TEAM_INTEREST__POST_GAME_CONTRACT_XQ_EARN_DATA_0, 1),
    Member("FactorData", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TEAM_INTEREST__POST_GAME_CONTRACT_XQ_EARN_DATA_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAM_INTEREST__POST_GAME_CONTRACT_XQ_EARN_DATA = Type(
    "CAREERMODE_TEAM_INTEREST::POST_GAME_CONTRACT_XQ_EARN_DATA\0"
    "MaxMinuteFactorDeviationFromInitial\0"
    "PaymentType\0"
    "OfferIPData\0"
    "FactorData\0",
    60, 4, C, k_CAREERMODE_TEAM_INTEREST__POST_GAME_CONTRACT_XQ_EARN_DATAMembers);

R::MEMBER k_CAREERMODE_TRADE_INTEREST_DATAMembers[] = {
    Member("DateLastUpdated", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Interest", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Modifier", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("DateGotInterested", "SCHEDULEDATE", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LockedPlayerID", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRADE_INTEREST_DATA = Type(
    "CAREERMODE_TRADE_INTEREST_DATA\0"
    "DateLastUpdated\0"
    "Interest\0"
    "Modifier\0"
    "DateGotInterested\0"
    "LockedPlayerID\0",
    20, 4, C, k_CAREERMODE_TRADE_INTEREST_DATAMembers);

R::ARRAY kA_CAREERMODE_TEAMMOOD__DATA_0[] = {Dim(13)};
R::MEMBER k_CAREERMODE_TEAMMOOD__DATAMembers[] = {
    Member("PlayerMoodData", "CAREERMODE_TEAMMOOD::PLAYER_MOOD_DATA", 0, 4, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_TEAMMOOD__DATA_0, 1),
    Member("NumPlayerMoodData", "u8", 52, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TeamMood", "CAREERMODE_TEAMMOOD::MOOD", 56, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAMMOOD__DATA = Type(
    "CAREERMODE_TEAMMOOD::DATA\0"
    "PlayerMoodData\0"
    "NumPlayerMoodData\0"
    "TeamMood\0",
    60, 4, C, k_CAREERMODE_TEAMMOOD__DATAMembers);

R::MEMBER k_CAREERMODE_TEAMMOOD__PLAYER_MOOD_DATAMembers[] = {
    Member("PlayerId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("Mood", "CAREERMODE_TEAMMOOD::MOOD", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 16)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAMMOOD__PLAYER_MOOD_DATA = Type(
    "CAREERMODE_TEAMMOOD::PLAYER_MOOD_DATA\0"
    "PlayerId\0"
    "Mood\0",
    4, 4, C, k_CAREERMODE_TEAMMOOD__PLAYER_MOOD_DATAMembers);

R::ARRAY kA_CAREERMODE_TEAMMATECHEMISTRY__DATA_0[] = {Dim(3, "CAREERMODE_TEAMMATECHEMISTRY::BOOST_TYPE"),
                                                      Dim(2, "CAREERMODE_TEAMMATECHEMISTRY::INFLUENCER_DATA")};
R::MEMBER k_CAREERMODE_TEAMMATECHEMISTRY__DATAMembers[] = {
    Member("PlayerExp", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InfluencerData", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_TEAMMATECHEMISTRY__DATA_0,
           2),
    Member("TeammateChemistry", "u8", 10, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TeammateChemistryAtStartOfGame", "u8", 11, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAMMATECHEMISTRY__DATA = Type(
    "CAREERMODE_TEAMMATECHEMISTRY::DATA\0"
    "PlayerExp\0"
    "InfluencerData\0"
    "TeammateChemistry\0"
    "TeammateChemistryAtStartOfGame\0",
    12, 4, C, k_CAREERMODE_TEAMMATECHEMISTRY__DATAMembers);

R::MEMBER k_CAREERMODE_AWARDS__AWARD_DATAMembers[] = {
    Member("Date", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Type", "CAREERMODE_AWARDS::TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_AWARDS__AWARD_DATA = Type(
    "CAREERMODE_AWARDS::AWARD_DATA\0"
    "Date\0"
    "Type\0",
    8, 4, C, k_CAREERMODE_AWARDS__AWARD_DATAMembers);

R::ARRAY kA_CAREERMODE_AWARDS__MANAGER_0[] = {Dim(200)};
R::MEMBER k_CAREERMODE_AWARDS__MANAGERMembers[] = {
    Member("Award", "CAREERMODE_AWARDS::AWARD_DATA", 0, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_AWARDS__MANAGER_0, 1),
    Member("NumberOfAwardsEarned", "u16", 1600, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_AWARDS__MANAGER = Type(
    "CAREERMODE_AWARDS::MANAGER\0"
    "Award\0"
    "NumberOfAwardsEarned\0",
    1604, 4, C, k_CAREERMODE_AWARDS__MANAGERMembers);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_MILESTONES__DATA = EmptyType("CAREERMODE_MILESTONES::DATA\0", 104, 1, C);

R::MEMBER k_CAREERMODE_GAME_PERFORMANCE__DATAMembers[] = {
    Member("ZOLTPerformanceScore", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TeammateRating", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_GAME_PERFORMANCE__DATA = Type(
    "CAREERMODE_GAME_PERFORMANCE::DATA\0"
    "ZOLTPerformanceScore\0"
    "TeammateRating\0",
    8, 4, C, k_CAREERMODE_GAME_PERFORMANCE__DATAMembers);

R::ARRAY kA_CAREERMODE_GAME_PERFORMANCE__MANAGER_0[] = {Dim(30)};
R::MEMBER k_CAREERMODE_GAME_PERFORMANCE__MANAGERMembers[] = {
    Member("GameData", "CAREERMODE_GAME_PERFORMANCE::DATA", 0, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_GAME_PERFORMANCE__MANAGER_0, 1),
    Member("NumberOfGamesTracked", "u8", 240, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CachedPerformanceOverall", "float", 244, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsCachedPerformanceOverallValid", "bool8", 248, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_GAME_PERFORMANCE__MANAGER = Type(
    "CAREERMODE_GAME_PERFORMANCE::MANAGER\0"
    "GameData\0"
    "NumberOfGamesTracked\0"
    "CachedPerformanceOverall\0"
    "IsCachedPerformanceOverallValid\0",
    252, 4, C, k_CAREERMODE_GAME_PERFORMANCE__MANAGERMembers);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STICKS_STATS__DATA =
    EmptyType("CAREERMODE_STICKS_STATS::DATA\0", 11688, 1, C | H);

R::MEMBER k_CAREERMODE_STAT_OBJECTIVEMembers[] = {
    Member("Stat", "STAT_OBJECTIVES", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("State", "OBJECTIVE_STATE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 5)),
    Member("ValueRequired", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ValueAchieved", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsUser", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STAT_OBJECTIVE = Type(
    "CAREERMODE_STAT_OBJECTIVE\0"
    "Stat\0"
    "State\0"
    "ValueRequired\0"
    "ValueAchieved\0"
    "IsUser\0",
    16, 4, C, k_CAREERMODE_STAT_OBJECTIVEMembers);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_COMMENTARY_STORIES = EmptyType("CAREERMODE_COMMENTARY_STORIES\0", 51, 1, C);

R::ARRAY kA_CAREER_TIMELINE_DATA_0[] = {Dim(1000)};
R::ARRAY kA_CAREER_TIMELINE_DATA_1[] = {Dim(472, "CAREER_TIMELINE_EVENT_TYPE")};
R::MEMBER k_CAREER_TIMELINE_DATAMembers[] = {
    Member("Events", "CAREER_TIMELINE_EVENT", 0, 72, R::STRUCT, PUBLIC | ALIGN(2), kA_CAREER_TIMELINE_DATA_0, 1),
    Member("NumEvents", "int", 72000, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("IsEventBeenUsed", "bool8", 72004, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREER_TIMELINE_DATA_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREER_TIMELINE_DATA = Type(
    "CAREER_TIMELINE_DATA\0"
    "Events\0"
    "NumEvents\0"
    "IsEventBeenUsed\0",
    72476, 4, C, k_CAREER_TIMELINE_DATAMembers);

R::MEMBER k_CAREER_TIMELINE_EVENTMembers[] = {
    Member("Date", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ConsumedDate", "SCHEDULEDATE", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Type", "CAREER_TIMELINE_EVENT_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsConsumed", "bool8", 12, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("GamesLeftToExpire", "u16", 14, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DaysLeftToExpire", "u16", 16, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NeverExpire", "bool8", 18, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsAcrossSeason", "bool8", 19, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MarkAsExpire", "bool8", 20, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MarkAsUsed", "bool8", 21, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumOfGamesWhenConsumed", "u16", 22, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DraftData", "CAREER_TIMELINE_DRAFT_DATA", 24, 8, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RecordData", "CAREER_TIMELINE_RECORD_DATA", 32, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EndorsementData", "CAREER_TIMELINE_ENDORSEMENT_DATA", 44, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TimelineTeamData", "CAREER_TIMELINE_TEAM_DATA", 48, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HonorsData", "CAREER_TIMELINE_HONORS_DATA", 60, 12, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREER_TIMELINE_EVENT = Type(
    "CAREER_TIMELINE_EVENT\0"
    "Date\0"
    "ConsumedDate\0"
    "Type\0"
    "IsConsumed\0"
    "GamesLeftToExpire\0"
    "DaysLeftToExpire\0"
    "NeverExpire\0"
    "IsAcrossSeason\0"
    "MarkAsExpire\0"
    "MarkAsUsed\0"
    "NumOfGamesWhenConsumed\0"
    "DraftData\0"
    "RecordData\0"
    "EndorsementData\0"
    "TimelineTeamData\0"
    "HonorsData\0",
    72, 4, C, k_CAREER_TIMELINE_EVENTMembers);

R::MEMBER k_CAREER_TIMELINE_DRAFT_DATAMembers[] = {
    Member("DraftTeam", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Pick", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Round", "u16", 6, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREER_TIMELINE_DRAFT_DATA = Type(
    "CAREER_TIMELINE_DRAFT_DATA\0"
    "DraftTeam\0"
    "Pick\0"
    "Round\0",
    8, 4, C, k_CAREER_TIMELINE_DRAFT_DATAMembers);

R::MEMBER k_CAREER_TIMELINE_ENDORSEMENT_DATAMembers[] = {
    Member("Endorsement", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREER_TIMELINE_ENDORSEMENT_DATA = Type(
    "CAREER_TIMELINE_ENDORSEMENT_DATA\0"
    "Endorsement\0",
    4, 4, C, k_CAREER_TIMELINE_ENDORSEMENT_DATAMembers);

R::MEMBER k_CAREER_TIMELINE_HONORS_DATAMembers[] = {
    Member("Conf", "TEAMDATA_CONFERENCE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Date0", "SCHEDULEDATE", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Date1", "SCHEDULEDATE", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREER_TIMELINE_HONORS_DATA = Type(
    "CAREER_TIMELINE_HONORS_DATA\0"
    "Conf\0"
    "Date0\0"
    "Date1\0",
    12, 4, C, k_CAREER_TIMELINE_HONORS_DATAMembers);

R::MEMBER k_CAREER_TIMELINE_RECORD_DATAMembers[] = {
    Member("RecordType", "RECORD_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RecordStat", "RECORD_STAT", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamGameModeIndex", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREER_TIMELINE_RECORD_DATA = Type(
    "CAREER_TIMELINE_RECORD_DATA\0"
    "RecordType\0"
    "RecordStat\0"
    "TeamGameModeIndex\0",
    12, 4, C, k_CAREER_TIMELINE_RECORD_DATAMembers);

R::MEMBER k_CAREER_TIMELINE_TEAM_DATAMembers[] = {
    Member("Team0", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Team1", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Team2", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREER_TIMELINE_TEAM_DATA = Type(
    "CAREER_TIMELINE_TEAM_DATA\0"
    "Team0\0"
    "Team1\0"
    "Team2\0",
    12, 4, C, k_CAREER_TIMELINE_TEAM_DATAMembers);

R::ARRAY kA_CAREERMODE_STORYDATA_0[] = {Dim(275, "CAREERMODE_STORY_CHAPTER")};
R::ARRAY kA_CAREERMODE_STORYDATA_1[] = {Dim(275, "CAREERMODE_STORY_CHAPTER")};
R::ARRAY kA_CAREERMODE_STORYDATA_2[] = {Dim(5505, "STORY_SCENE_IDS")};
R::ARRAY kA_CAREERMODE_STORYDATA_3[] = {Dim(275, "CAREERMODE_STORY_CHAPTER")};
R::ARRAY kA_CAREERMODE_STORYDATA_4[] = {Dim(275, "CAREERMODE_STORY_CHAPTER")};
R::ARRAY kA_CAREERMODE_STORYDATA_5[] = {Dim(29, "CAREERMODE_INGAME_BOOKEND")};
R::ARRAY kA_CAREERMODE_STORYDATA_6[] = {Dim(29, "CAREERMODE_INGAME_BOOKEND")};
R::ARRAY kA_CAREERMODE_STORYDATA_7[] = {Dim(5505, "STORY_SCENE_IDS")};
R::ARRAY kA_CAREERMODE_STORYDATA_8[] = {Dim(5505, "STORY_SCENE_IDS")};
R::ARRAY kA_CAREERMODE_STORYDATA_9[] = {Dim(29, "CAREERMODE_INGAME_BOOKEND")};
R::ARRAY kA_CAREERMODE_STORYDATA_10[] = {Dim(29, "CAREERMODE_INGAME_BOOKEND")};
R::ARRAY kA_CAREERMODE_STORYDATA_11[] = {Dim(2, "CAREERMODE_WORLD_LOCALE")};
R::ARRAY kA_CAREERMODE_STORYDATA_12[] = {Dim(6, "CAREERMODE_CAREER_HIGH_STATS_BEFORE_GAME")};
R::ARRAY kA_CAREERMODE_STORYDATA_13[] = {Dim(5, "CAREERMODE_SEASON_STATS_BEFORE_GAME")};
R::ARRAY kA_CAREERMODE_STORYDATA_14[] = {Dim(5)};
R::ARRAY kA_CAREERMODE_STORYDATA_15[] = {Dim(5)};
R::ARRAY kA_CAREERMODE_STORYDATA_16[] = {Dim(30)};
R::ARRAY kA_CAREERMODE_STORYDATA_17[] = {Dim(50)};
R::ARRAY kA_CAREERMODE_STORYDATA_18[] = {Dim(142, "CAREERMODE_LIVE_PERFORMANCE_SEQUENCE")};
R::ARRAY kA_CAREERMODE_STORYDATA_19[] = {Dim(5, "CAREERMODE_STORY_LIVE_SLOTS_TYPE")};
R::ARRAY kA_CAREERMODE_STORYDATA_20[] = {Dim(2, "CAREERMODE_STORY_FLOW_TYPE")};
R::ARRAY kA_CAREERMODE_STORYDATA_21[] = {Dim(10)};
R::MEMBER k_CAREERMODE_STORYDATAMembers[] = {
    Member("IsChapterFinished", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_STORYDATA_0, 1),
    Member("NumStoryChaptersFinished", "u32", 276, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ChapterPlayCount", "u16", 280, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_STORYDATA_1, 1),
    Member("SceneViewCount", "u16", 830, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_STORYDATA_2, 1),
    Member("GameChapterLastHappened", "u16", 11840, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_STORYDATA_3,
           1),
    Member("GameOnSticksChapterLastHappened", "u16", 12390, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_STORYDATA_4, 1),
    Member("IsBookendFinished", "bool8", 12940, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_CAREERMODE_STORYDATA_5, 1),
    Member("GameBookendLastHappened", "u16", 12970, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_STORYDATA_6,
           1),
    Member("GameOnSticksSceneLastHappened", "u16", 13028, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_STORYDATA_7, 1),
    Member("GameSceneLastHappened", "u16", 24038, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_STORYDATA_8,
           1),
    Member("GameOnSticksBookendLastHappened", "u16", 35048, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_STORYDATA_9, 1),
    Member("BookendPlayCount", "u16", 35106, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_STORYDATA_10, 1),
    Member("WorldEntryCount", "u16", 35164, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_STORYDATA_11, 1),
    Member("CareerHighBeforeGameStat", "int", 35168, 4, R::INT, PUBLIC | ALIGN(2), kA_CAREERMODE_STORYDATA_12, 1),
    Member("SeasonAverageBeforeGameStat", "float", 35192, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_CAREERMODE_STORYDATA_13,
           1),
    Member("BeforeGameTeamConferenceRank", "int", 35212, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("GMCheckInTradeWasUserInitiated", "bool32", 35216, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RetirementSpeechFinished", "bool32", 35220, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FunnelPass", "u8", 35224, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumFinalsLost", "u8", 35225, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UserNextOption", "CAREERMODE_USER_NEXT_OPTION", 35228, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserTeamWonLastGame", "bool8", 35232, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LastDrillWasSuccess", "bool8", 35233, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LastPracticeWasSuccess", "bool8", 35234, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AttemptToTradeCompleted", "bool8", 35235, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TOVRINTraded", "bool8", 35236, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TradeRequestTeamIndex", "u16", 35238, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FirstQLXGamePlayedWellInWin", "bool8", 35240, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FirstQLXGamePlayedWellInLoss", "bool8", 35241, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FirstQLXGamePlayedPoorlyInWin", "bool8", 35242, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FirstQLXGamePlayedPoorlyInLoss", "bool8", 35243, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UserTeamMadePlayoffs", "bool8", 35244, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UserTeamWonPlayoffs", "bool8", 35245, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MadePlayoffsAsVeteran", "bool8", 35246, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("RisingStarsChallengeAllowed", "bool8", 35247, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ThreePtContestAllowed", "bool8", 35248, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DunkContestAllowed", "bool8", 35249, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AllstarGameAllowed", "bool8", 35250, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffseasonStage", "CAREERMODE_STORY_OFFSEASON_STAGE", 35252, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DesiredFreeAgentPlayerIndex", "u16", 35256, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1),
           kA_CAREERMODE_STORYDATA_14, 1),
    Member("ForceStarter", "bool8", 35266, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DoChapter", "CAREERMODE_STORY_CHAPTER", 35268, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BRAMSELStoryScene", "STORY_SCENE_IDS", 35272, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnCourtStoryScene", "STORY_SCENE_IDS", 35276, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PreGameEntryScene", "STORY_SCENE_IDS", 35280, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PostGameTunnelScene", "STORY_SCENE_IDS", 35284, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PostGamePressConferenceIntro", "STORY_SCENE_IDS", 35288, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PostGamePressConferenceQuestion", "STORY_SCENE_IDS", 35292, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PostGamePressConferenceOutro", "STORY_SCENE_IDS", 35296, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EndorsementScene", "STORY_SCENE_IDS", 35300, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumGamesPlayedWhenLastChangedTeams", "u16", 35304, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PreviousNumberOfInterestedColleges", "u8", 35306, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfInterestedColleges", "u8", 35307, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreviousDraftStockPoints", "u16", 35308, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DraftStockPoints", "u16", 35310, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PreviousChapterInTuningToDetermineDraftTier", "CAREERMODE_STORY_CHAPTER", 35312, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ChapterInTuningToDetermineDraftTier", "CAREERMODE_STORY_CHAPTER", 35316, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PreviousNumberOfInterestedTeams", "u8", 35320, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfInterestedTeams", "u8", 35321, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DesiredDraftTeam", "TEAMDATA_UNIQUE_SIGNATURE_ID", 35324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PreCombineDraftTier", "CAREERMODE_STORY_DRAFT_STOCK_TIER", 35328, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsInjuryGetWorse", "bool8", 35332, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MVPRacePlayerId", "u16", 35334, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_STORYDATA_15, 1),
    Member("ShoeEntityAgentShouldGoFor", "CAREERMODE_OFFCOURT::SHOE_ENTITY", 35344, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfInitialFreeShoes", "u8", 35348, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SceneDecision", "CAREERMODE_SCENE_DECISION_DATA", 35352, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_STORYDATA_16, 1),
    Member("NumberOfSceneDecisions", "u8", 35592, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DistanceTraveled", "float", 35596, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GoToPreludeLanding", "bool32", 35600, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GoToLanding", "bool32", 35604, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SkippedPrelude", "bool32", 35608, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Idol", "CAREERMODE_STORY_IDOL", 35612, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DraftHairstyle", "PLAYERDATA_HAIRSTYLE", 35616, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DraftTop", "string_crc", 35620, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DraftBottom", "string_crc", 35624, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DraftShoe", "string_crc", 35628, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DeclaredForDraft", "bool8", 35632, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CollegeTeamId", "TEAMDATA_UNIQUE_SIGNATURE_ID", 35636, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DidPlayThroughInjuryInHighSchoolGame3", "bool8", 35640, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ScoringAveragePreChallenge", "float", 35644, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StoryAgent", "CAREERMODE_STORY_AGENT", 35648, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastDinerVisitStock", "CAREERMODE_STORY_DRAFT_STOCK_TIER", 35652, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WorldChapterConversationState", "CONVERSATION_ENGINE_SAVED_RUNTIME_STATE", 35656, 84, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("WTTT_Game1_IsEndOfQ4SpecialSituation", "bool32", 35740, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WTTT_Game2_ScrubsHeadingInTime", "float", 35744, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HasChooseAnyShoesCompanies", "bool32", 35748, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BriskolTier4Choice", "int", 35752, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ShoeEndorsementTier4Choice", "int", 35756, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CurrentPackageId", "CAREERMODE_INTERACTION_PACKAGES::PACKAGE_ID", 35760, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EarnedBoosts", "CAREERMODE_STORY_EARNED_ATTRIBUTE_BOOST", 35764, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_STORYDATA_17, 1),
    Member("NumberOfEarnedBoosts", "u8", 36164, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HasSeenCollegeChampionshipDialog", "bool32", 36168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentFlowState", "CAREERMODE_STORY_FLOW_WITH_NONE_TYPE", 36172, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentSlotType", "CAREERMODE_STORY_SLOTS_TYPE", 36176, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentSlotTypeRunTime", "CAREERMODE_STORY_SLOTS_TYPE", 36180, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsInPlanFlow", "bool32", 36184, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AudioSequenceCount", "u16", 36188, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_STORYDATA_18, 1),
    Member("LiveLocationToSkip", "u16", 36472, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_CAREERMODE_STORYDATA_19, 1),
    Member("GamePlan", "CAREERMODE_STORYDATA_PLAN", 36484, 208, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_STORYDATA_20, 1),
    Member("HasWholePlanEnable", "bool32", 36900, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsHomeTeamWhenBecomeStarter", "bool32", 36904, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DebugLiveSceneId", "STORY_SCENE_IDS_WITH_EXTRA_TYPE", 36908, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DebugTeamMood", "CAREERMODE_TEAMMOOD::MOOD", 36912, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SuperTunnelDebugMode", "bool32", 36916, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfUserActions", "u8", 36920, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfCorrectUserActions", "u8", 36921, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("__ReservedForPostShip", "int", 36924, 4, R::INT, PUBLIC | ALIGN(2), kA_CAREERMODE_STORYDATA_21, 1),
    Member("RequestedTeamTradeIndex", "int", 36964, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORYDATA = Type(
    "CAREERMODE_STORYDATA\0"
    "IsChapterFinished\0"
    "NumStoryChaptersFinished\0"
    "ChapterPlayCount\0"
    "SceneViewCount\0"
    "GameChapterLastHappened\0"
    "GameOnSticksChapterLastHappened\0"
    "IsBookendFinished\0"
    "GameBookendLastHappened\0"
    "GameOnSticksSceneLastHappened\0"
    "GameSceneLastHappened\0"
    "GameOnSticksBookendLastHappened\0"
    "BookendPlayCount\0"
    "WorldEntryCount\0"
    "CareerHighBeforeGameStat\0"
    "SeasonAverageBeforeGameStat\0"
    "BeforeGameTeamConferenceRank\0"
    "GMCheckInTradeWasUserInitiated\0"
    "RetirementSpeechFinished\0"
    "FunnelPass\0"
    "NumFinalsLost\0"
    "UserNextOption\0"
    "UserTeamWonLastGame\0"
    "LastDrillWasSuccess\0"
    "LastPracticeWasSuccess\0"
    "AttemptToTradeCompleted\0"
    "TOVRINTraded\0"
    "TradeRequestTeamIndex\0"
    "FirstQLXGamePlayedWellInWin\0"
    "FirstQLXGamePlayedWellInLoss\0"
    "FirstQLXGamePlayedPoorlyInWin\0"
    "FirstQLXGamePlayedPoorlyInLoss\0"
    "UserTeamMadePlayoffs\0"
    "UserTeamWonPlayoffs\0"
    "MadePlayoffsAsVeteran\0"
    "RisingStarsChallengeAllowed\0"
    "ThreePtContestAllowed\0"
    "DunkContestAllowed\0"
    "AllstarGameAllowed\0"
    "OffseasonStage\0"
    "DesiredFreeAgentPlayerIndex\0"
    "ForceStarter\0"
    "DoChapter\0"
    "BRAMSELStoryScene\0"
    "OnCourtStoryScene\0"
    "PreGameEntryScene\0"
    "PostGameTunnelScene\0"
    "PostGamePressConferenceIntro\0"
    "PostGamePressConferenceQuestion\0"
    "PostGamePressConferenceOutro\0"
    "EndorsementScene\0"
    "NumGamesPlayedWhenLastChangedTeams\0"
    "PreviousNumberOfInterestedColleges\0"
    "NumberOfInterestedColleges\0"
    "PreviousDraftStockPoints\0"
    "DraftStockPoints\0"
    "PreviousChapterInTuningToDetermineDraftTier\0"
    "ChapterInTuningToDetermineDraftTier\0"
    "PreviousNumberOfInterestedTeams\0"
    "NumberOfInterestedTeams\0"
    "DesiredDraftTeam\0"
    "PreCombineDraftTier\0"
    "IsInjuryGetWorse\0"
    "MVPRacePlayerId\0"
    "ShoeEntityAgentShouldGoFor\0"
    "NumberOfInitialFreeShoes\0"
    "SceneDecision\0"
    "NumberOfSceneDecisions\0"
    "DistanceTraveled\0"
    "GoToPreludeLanding\0"
    "GoToLanding\0"
    "SkippedPrelude\0"
    "Idol\0"
    "DraftHairstyle\0"
    "DraftTop\0"
    "DraftBottom\0"
    "DraftShoe\0"
    "DeclaredForDraft\0"
    "CollegeTeamId\0"
    "DidPlayThroughInjuryInHighSchoolGame3\0"
    "ScoringAveragePreChallenge\0"
    "StoryAgent\0"
    "LastDinerVisitStock\0"
    "WorldChapterConversationState\0"
    "WTTT_Game1_IsEndOfQ4SpecialSituation\0"
    "WTTT_Game2_ScrubsHeadingInTime\0"
    "HasChooseAnyShoesCompanies\0"
    "BriskolTier4Choice\0"
    "ShoeEndorsementTier4Choice\0"
    "CurrentPackageId\0"
    "EarnedBoosts\0"
    "NumberOfEarnedBoosts\0"
    "HasSeenCollegeChampionshipDialog\0"
    "CurrentFlowState\0"
    "CurrentSlotType\0"
    "CurrentSlotTypeRunTime\0"
    "IsInPlanFlow\0"
    "AudioSequenceCount\0"
    "LiveLocationToSkip\0"
    "GamePlan\0"
    "HasWholePlanEnable\0"
    "IsHomeTeamWhenBecomeStarter\0"
    "DebugLiveSceneId\0"
    "DebugTeamMood\0"
    "SuperTunnelDebugMode\0"
    "NumberOfUserActions\0"
    "NumberOfCorrectUserActions\0"
    "__ReservedForPostShip\0"
    "RequestedTeamTradeIndex\0",
    36968, 4, C, k_CAREERMODE_STORYDATAMembers);

R::ARRAY kA_CAREERMODE_STORYDATA_PLAN_0[] = {Dim(10)};
R::MEMBER k_CAREERMODE_STORYDATA_PLANMembers[] = {
    Member("SceneSlots", "CAREERMODE_STORY_SLOTS_DATA", 0, 20, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CAREERMODE_STORYDATA_PLAN_0, 1),
    Member("NumberOfSlotsFilled", "u8", 200, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TeamMood", "CAREERMODE_TEAMMOOD::MOOD", 204, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORYDATA_PLAN = Type(
    "CAREERMODE_STORYDATA_PLAN\0"
    "SceneSlots\0"
    "NumberOfSlotsFilled\0"
    "TeamMood\0",
    208, 4, C, k_CAREERMODE_STORYDATA_PLANMembers);

R::MEMBER k_CAREERMODE_STORY_EARNED_ATTRIBUTE_BOOSTMembers[] = {
    Member("AttributeType", "PLAYERDATA_ATTRIBUTE_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BoostAmount", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_EARNED_ATTRIBUTE_BOOST = Type(
    "CAREERMODE_STORY_EARNED_ATTRIBUTE_BOOST\0"
    "AttributeType\0"
    "BoostAmount\0",
    8, 4, C, k_CAREERMODE_STORY_EARNED_ATTRIBUTE_BOOSTMembers);

R::MEMBER k_CAREERMODE_STORY_SLOTS_DATAMembers[] = {
    Member("SceneType", "CAREERMODE_STORY_SLOTS_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameSceneID", "STORY_SCENE_IDS_WITH_EXTRA_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameAudio", "CAREERMODE_LIVE_PERFORMANCE_SEQUENCE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsBranching", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Importance", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_SLOTS_DATA = Type(
    "CAREERMODE_STORY_SLOTS_DATA\0"
    "SceneType\0"
    "GameSceneID\0"
    "GameAudio\0"
    "IsBranching\0"
    "Importance\0",
    20, 4, C, k_CAREERMODE_STORY_SLOTS_DATAMembers);

R::MEMBER k_CAREERMODE_SCENE_DECISION_DATAMembers[] = {
    Member("SceneId", "STORY_SCENE_IDS", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Decision", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_SCENE_DECISION_DATA = Type(
    "CAREERMODE_SCENE_DECISION_DATA\0"
    "SceneId\0"
    "Decision\0",
    8, 4, C, k_CAREERMODE_SCENE_DECISION_DATAMembers);

R::ARRAY kA_VORENTH_GAME_RECAP_SNAPSHOT_0[] = {Dim(4, "VORENTH_GAME_RECAP_BADGES_OVERLAY::BADGE_CATEGORY")};
R::ARRAY kA_VORENTH_GAME_RECAP_SNAPSHOT_1[] = {Dim(4, "VORENTH_GAME_RECAP_BADGES_OVERLAY::BADGE_CATEGORY")};
R::ARRAY kA_VORENTH_GAME_RECAP_SNAPSHOT_2[] = {Dim(4, "VORENTH_GAME_RECAP_BADGES_OVERLAY::BADGE_CATEGORY")};
R::ARRAY kA_VORENTH_GAME_RECAP_SNAPSHOT_3[] = {Dim(4, "VORENTH_GAME_RECAP_BADGES_OVERLAY::BADGE_CATEGORY")};
R::ARRAY kA_VORENTH_GAME_RECAP_SNAPSHOT_4[] = {Dim(376, "CAREERMODE_TRACKING::EVENT")};
R::ARRAY kA_VORENTH_GAME_RECAP_SNAPSHOT_5[] = {Dim(376, "CAREERMODE_TRACKING::EVENT")};
R::ARRAY kA_VORENTH_GAME_RECAP_SNAPSHOT_6[] = {Dim(100, "TEAMMATERATING_EVENT")};
R::ARRAY kA_VORENTH_GAME_RECAP_SNAPSHOT_7[] = {Dim(100, "TEAMMATERATING_EVENT")};
R::MEMBER k_VORENTH_GAME_RECAP_SNAPSHOTMembers[] = {
    Member("TeamTakeoverEnabled", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("XQBalance", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Followers", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentGrindPoints", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentGrindLevel", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentRepPoints", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentRepLevel", "u32", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsLegend", "bool32", 28, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OverallAbility", "uint", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BriskolDiscount", "u32", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentBadgeUpgradePointsEarned", "u32", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_VORENTH_GAME_RECAP_SNAPSHOT_0, 1),
    Member("CurrentBadgeProgressTowardsUpgradePoints", "u32", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_VORENTH_GAME_RECAP_SNAPSHOT_1, 1),
    Member("CurrentBadgeProgressLeftTowardsUpgradePoints", "u32", 72, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_VORENTH_GAME_RECAP_SNAPSHOT_2, 1),
    Member("CurrentBadgeProgressSinceLastUpgradePoint", "u32", 88, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_VORENTH_GAME_RECAP_SNAPSHOT_3, 1),
    Member("AllContextsEventPoints", "float", 104, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_VORENTH_GAME_RECAP_SNAPSHOT_4, 1),
    Member("AllContextsEventCount", "float", 1608, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_VORENTH_GAME_RECAP_SNAPSHOT_5, 1),
    Member("AllContextsTeammateRatingPoints", "float", 3112, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_VORENTH_GAME_RECAP_SNAPSHOT_6, 1),
    Member("AllContextsTeammateRatingCount", "float", 3512, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_VORENTH_GAME_RECAP_SNAPSHOT_7, 1),
    Member("Emergency1", "float", 3912, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Emergency2", "float", 3916, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Emergency3", "float", 3920, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Emergency4", "float", 3924, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_VORENTH_GAME_RECAP_SNAPSHOT = Type(
    "VORENTH_GAME_RECAP_SNAPSHOT\0"
    "TeamTakeoverEnabled\0"
    "XQBalance\0"
    "Followers\0"
    "CurrentGrindPoints\0"
    "CurrentGrindLevel\0"
    "CurrentRepPoints\0"
    "CurrentRepLevel\0"
    "IsLegend\0"
    "OverallAbility\0"
    "BriskolDiscount\0"
    "CurrentBadgeUpgradePointsEarned\0"
    "CurrentBadgeProgressTowardsUpgradePoints\0"
    "CurrentBadgeProgressLeftTowardsUpgradePoints\0"
    "CurrentBadgeProgressSinceLastUpgradePoint\0"
    "AllContextsEventPoints\0"
    "AllContextsEventCount\0"
    "AllContextsTeammateRatingPoints\0"
    "AllContextsTeammateRatingCount\0"
    "Emergency1\0"
    "Emergency2\0"
    "Emergency3\0"
    "Emergency4\0",
    3928, 4, C, k_VORENTH_GAME_RECAP_SNAPSHOTMembers);

R::MEMBER k_CAREERMODE_LIVEPRACTICES__DRILL_SETUPMembers[] = {
    Member("DrillType", "DRILL_LIVE_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsCoachDrill", "bool8", 4, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_LIVEPRACTICES__DRILL_SETUP = Type(
    "CAREERMODE_LIVEPRACTICES::DRILL_SETUP\0"
    "DrillType\0"
    "IsCoachDrill\0",
    8, 4, C, k_CAREERMODE_LIVEPRACTICES__DRILL_SETUPMembers);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_LIVEPRACTICES__SETUP =
    EmptyType("CAREERMODE_LIVEPRACTICES::SETUP\0", 384, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_LIVEPRACTICES__TRACKING =
    EmptyType("CAREERMODE_LIVEPRACTICES::TRACKING\0", 1432, 1, C);

R::ARRAY kA_CAREERMODE_BUILDS_0[] = {Dim(2, "CAREERMODE_BUILDS::LEAGUE_TYPE"), Dim(10)};
R::MEMBER k_CAREERMODE_BUILDSMembers[] = {
    Member("PlayerBuild", "CAREERMODE_PLAYER_BUILD", 0, 0, R::STRUCT, PUBLIC | ALIGN(0), kA_CAREERMODE_BUILDS_0, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_BUILDS = Type(
    "CAREERMODE_BUILDS\0"
    "PlayerBuild\0",
    79840, 1, C | H, k_CAREERMODE_BUILDSMembers);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PLAYER_BUILD = EmptyType("CAREERMODE_PLAYER_BUILD\0", 3992, 1, C | H);

R::ARRAY kA_CONVERSATION_ENGINE_SAVED_RUNTIME_STATE_0[] = {Dim(10)};
R::MEMBER k_CONVERSATION_ENGINE_SAVED_RUNTIME_STATEMembers[] = {
    Member("Entry", "CONVERSATION_ENGINE_SAVED_RUNTIME_STATE::ENTRY", 0, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_CONVERSATION_ENGINE_SAVED_RUNTIME_STATE_0, 1),
    Member("NumEntries", "u8", 80, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CONVERSATION_ENGINE_SAVED_RUNTIME_STATE = Type(
    "CONVERSATION_ENGINE_SAVED_RUNTIME_STATE\0"
    "Entry\0"
    "NumEntries\0",
    84, 4, C, k_CONVERSATION_ENGINE_SAVED_RUNTIME_STATEMembers);

R::MEMBER k_CONVERSATION_ENGINE_SAVED_RUNTIME_STATE__ENTRYMembers[] = {
    Member("ConversationName", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StateName", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CONVERSATION_ENGINE_SAVED_RUNTIME_STATE__ENTRY = Type(
    "CONVERSATION_ENGINE_SAVED_RUNTIME_STATE::ENTRY\0"
    "ConversationName\0"
    "StateName\0",
    8, 4, C, k_CONVERSATION_ENGINE_SAVED_RUNTIME_STATE__ENTRYMembers);

R::ARRAY kA_DIRECTOR2_NOVELTY_SAVE_0[] = {Dim(4096)};
R::ARRAY kA_DIRECTOR2_NOVELTY_SAVE_1[] = {Dim(4096)};
R::ARRAY kA_DIRECTOR2_NOVELTY_SAVE_2[] = {Dim(4096)};
R::MEMBER k_DIRECTOR2_NOVELTY_SAVEMembers[] = {
    Member("RecordName", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_DIRECTOR2_NOVELTY_SAVE_0, 1),
    Member("TriggerTime", "float", 16384, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_DIRECTOR2_NOVELTY_SAVE_1, 1),
    Member("Duration", "u32", 32768, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_DIRECTOR2_NOVELTY_SAVE_2, 1),
    Member("NumEntries", "u32", 49152, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UpdateTimer", "float", 49156, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DIRECTOR2_NOVELTY_SAVE = Type(
    "DIRECTOR2_NOVELTY_SAVE\0"
    "RecordName\0"
    "TriggerTime\0"
    "Duration\0"
    "NumEntries\0"
    "UpdateTimer\0",
    49160, 4, C, k_DIRECTOR2_NOVELTY_SAVEMembers);

XQREFLECTION_TYPE_REGISTRATION k_ENSEMBLE_DATA = EmptyType("ENSEMBLE_DATA\0", 72, 1, C | H);

R::ARRAY kA_ZOLTU_TIPS__TIP_SYSTEM_0[] = {Dim(13, "ZOLTU_TIPS::CATEGORY"), Dim(4, "ZOLTU_TIPS::LEVEL")};
R::MEMBER k_ZOLTU_TIPS__TIP_SYSTEMMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("NumberOfAvailableTips", "uint", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_ZOLTU_TIPS__TIP_SYSTEM_0, 2),
    Member("TotalBasicTipsAvailable", "uint", 216, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameEventHandler", "ZOLTU_TIPS::GAME_EVENT_HANDLER", 224, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CooldownTimer", "ZOLTU_TIPS::COUNTDOWN_TIMER", 232, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("DelayTimer", "ZOLTU_TIPS::COUNTDOWN_TIMER", 248, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("PendingTip", "ZOLTU_TIPS::PENDING_TIP_INFO", 264, 8, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CurrentLessonType", "ZOLTU_TIPS::DRILL_LIVE_ZOLTU_LESSON_TYPE", 272, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastTipDisplayTime", "float", 276, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentScoreThreshold", "float", 280, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Valid", "bool32", 284, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZOLTU_TIPS__TIP_SYSTEM = Type(
    "ZOLTU_TIPS::TIP_SYSTEM\0"
    "NumberOfAvailableTips\0"
    "TotalBasicTipsAvailable\0"
    "ZOLTU_TIPS::GAME_EVENT_HANDLER\0"
    "GameEventHandler\0"
    "CooldownTimer\0"
    "DelayTimer\0"
    "PendingTip\0"
    "CurrentLessonType\0"
    "LastTipDisplayTime\0"
    "CurrentScoreThreshold\0"
    "Valid\0",
    288, 8, C | P | D | H, k_ZOLTU_TIPS__TIP_SYSTEMMembers);

R::ARRAY kA_ZOLTU_SAVE_CATEGORY_DATA_0[] = {Dim(4, "ZOLTU_TIPS::LEVEL")};
R::MEMBER k_ZOLTU_SAVE_CATEGORY_DATAMembers[] = {
    Member("TipsUnlocked", "uint", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_ZOLTU_SAVE_CATEGORY_DATA_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ZOLTU_SAVE_CATEGORY_DATA = Type(
    "ZOLTU_SAVE_CATEGORY_DATA\0"
    "TipsUnlocked\0",
    16, 4, C, k_ZOLTU_SAVE_CATEGORY_DATAMembers);

R::MEMBER k_ZOLTU_TIPS__COUNTDOWN_TIMERMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("Active", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeLeft", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZOLTU_TIPS__COUNTDOWN_TIMER = Type(
    "ZOLTU_TIPS::COUNTDOWN_TIMER\0"
    "Active\0"
    "TimeLeft\0",
    16, 8, C | P | D | H, k_ZOLTU_TIPS__COUNTDOWN_TIMERMembers);

R::MEMBER k_ZOLTU_TIPS__GAME_EVENT_HANDLERMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("TipSystem", "ZOLTU_TIPS::TIP_SYSTEM", 8, 288, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZOLTU_TIPS__GAME_EVENT_HANDLER = Type(
    "ZOLTU_TIPS::GAME_EVENT_HANDLER\0"
    "ZOLTU_TIPS::TIP_SYSTEM\0"
    "TipSystem\0",
    16, 8, P | D | H, k_ZOLTU_TIPS__GAME_EVENT_HANDLERMembers);

R::MEMBER k_ZOLTU_TIPS__PENDING_TIP_INFOMembers[] = {
    Member("TipType", "ZOLTU_TIPS::TIP_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsPending", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZOLTU_TIPS__PENDING_TIP_INFO = Type(
    "ZOLTU_TIPS::PENDING_TIP_INFO\0"
    "TipType\0"
    "IsPending\0",
    8, 4, C, k_ZOLTU_TIPS__PENDING_TIP_INFOMembers);

R::ARRAY kA_MARLOWMODE__DATA_0[] = {Dim(16, "MARLOWMODE::MARLOWMODE_GAME")};
R::MEMBER k_MARLOWMODE__DATAMembers[] = {
    Member("GameData", "MARLOWMODE::DATA::GAME", 0, 1, R::STRUCT, PUBLIC | ALIGN(0), kA_MARLOWMODE__DATA_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_MARLOWMODE__DATA = Type(
    "MARLOWMODE::DATA\0"
    "GameData\0",
    16, 1, C, k_MARLOWMODE__DATAMembers);

R::MEMBER k_MARLOWMODE__DATA__GAMEMembers[] = {
    Member("WasPlayed", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0) | BITS(1, 0)),
    Member("WasGoalCompletedMask", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(3, 1)),
};
XQREFLECTION_TYPE_REGISTRATION k_MARLOWMODE__DATA__GAME = Type(
    "MARLOWMODE::DATA::GAME\0"
    "WasPlayed\0"
    "WasGoalCompletedMask\0",
    1, 1, C, k_MARLOWMODE__DATA__GAMEMembers);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_CAREERMODE__DATA,
    &k_CAREERMODE_PURCHASED_DATA,
    &k_CAREERMODE_TRACKING__DATA,
    &k_CAREERMODE_TRACKING__DATA__HISTORY_ENTRY,
    &k_CAREERMODE_TRACKING__GAME_DATA,
    &k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__EVENT,
    &k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__HISTORY_ENTRY,
    &k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__STAT,
    &k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__TEAMMATERATING_EVENT,
    &k_CAREERMODE_TRACKING__REQUIREMENT_SET,
    &k_CAREERMODE_TRACKING__DATA__SEASON_DATA,
    &k_CAREERMODE_TRACKING__DATA__SERVER_MULTIPLIER,
    &k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__ATTRIBUTE,
    &k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__AWARD,
    &k_CAREERMODE_TRACKING__REQUIREMENT_ITEM__MISC,
    &k_CAREERMODE_TRACKING__REQUIREMENT_SET_TABLE,
    &k_CAREERMODE_PROGRESSION__DATA,
    &k_CAREERMODE_PROGRESSION__BADGES__BADGE_LOADOUT,
    &k_CAREERMODE_PROGRESSION__EVENTS__LEGEND_PRIZE_TRACKING,
    &k_CAREERMODE_PROGRESSION__FEATURES__UNLOCKED_FEATURE_DATA,
    &k_CAREERMODE_OFFCOURT__TRACKING,
    &k_CAREERMODE_OFFCOURT__TRACKING__CONTRACT,
    &k_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIP,
    &k_CAREERMODE_OFFCOURT__TRACKING__ENTITY_RELATIONSHIP__TEXTING,
    &k_CAREERMODE_ENDORSEMENTS,
    &k_CAREERMODE_ENDORSEMENTS_PER_ENDORSEMENT,
    &k_CAREERMODE_INTERACTION_PACKAGES__DATA,
    &k_CAREERMODE_INTERACTION_PACKAGES__DATA__ACTIVE_PACKAGE,
    &k_CAREERMODE_INTERACTION_PACKAGES__DATA__PERSISTENT_PACKAGE_DATA,
    &k_CAREERMODE_TEXTING__CONVERSATION_DATA,
    &k_CAREERMODE_TEXTING__DATA,
    &k_CAREERMODE_TEXTING__LINE_CHOICE,
    &k_CAREERMODE_TEXTING__LINE_HISTORY,
    &k_CAREERMODE_TEXTING__PERSISTENT_SUBJECT_DATA,
    &k_CAREERMODE_TEXTING__QUEUED_CONVERSATION_DATA,
    &k_CAREERMODE_TEXTING__SECTION_DATA,
    &k_CAREERMODE_SOCIALMEDIA__DATA,
    &k_CAREERMODE_QUEST_MANAGER__ACTIVE_QUEST_DEF,
    &k_CAREERMODE_QUEST_MANAGER__DATA__SAVE_DATA,
    &k_CAREERMODE_QUEST_MANAGER__DONE_QUEST_DEF,
    &k_CAREERMODE_DAILY_BONUS__PACKAGE,
    &k_CAREERMODE_DAILY_BONUS__DATA,
    &k_CAREERMODE_DAILY_BONUS__PACKAGE_MANAGER,
    &k_CAREERMODE_DAILY_BONUS__QUEUED_REWARD,
    &k_CAREERMODE_DAILY_BONUS__REWARD,
    &k_CAREERMODE_DAILY_BONUS__TRACKED_EVENT,
    &k_CAREERMODE_FANBONUS__DATA,
    &k_CAREERMODE_TEAM_INTEREST__CONTRACT_OFFER,
    &k_CAREERMODE_TEAM_INTEREST__POST_GAME_CONTRACT_XQ_EARN_DATA,
    &k_CAREERMODE_TRADE_INTEREST_DATA,
    &k_CAREERMODE_TEAMMOOD__DATA,
    &k_CAREERMODE_TEAMMOOD__PLAYER_MOOD_DATA,
    &k_CAREERMODE_TEAMMATECHEMISTRY__DATA,
    &k_CAREERMODE_AWARDS__AWARD_DATA,
    &k_CAREERMODE_AWARDS__MANAGER,
    &k_CAREERMODE_MILESTONES__DATA,
    &k_CAREERMODE_GAME_PERFORMANCE__DATA,
    &k_CAREERMODE_GAME_PERFORMANCE__MANAGER,
    &k_CAREERMODE_STICKS_STATS__DATA,
    &k_CAREERMODE_STAT_OBJECTIVE,
    &k_CAREERMODE_COMMENTARY_STORIES,
    &k_CAREER_TIMELINE_DATA,
    &k_CAREER_TIMELINE_EVENT,
    &k_CAREER_TIMELINE_DRAFT_DATA,
    &k_CAREER_TIMELINE_ENDORSEMENT_DATA,
    &k_CAREER_TIMELINE_HONORS_DATA,
    &k_CAREER_TIMELINE_RECORD_DATA,
    &k_CAREER_TIMELINE_TEAM_DATA,
    &k_CAREERMODE_STORYDATA,
    &k_CAREERMODE_STORYDATA_PLAN,
    &k_CAREERMODE_STORY_EARNED_ATTRIBUTE_BOOST,
    &k_CAREERMODE_STORY_SLOTS_DATA,
    &k_CAREERMODE_SCENE_DECISION_DATA,
    &k_VORENTH_GAME_RECAP_SNAPSHOT,
    &k_CAREERMODE_LIVEPRACTICES__DRILL_SETUP,
    &k_CAREERMODE_LIVEPRACTICES__SETUP,
    &k_CAREERMODE_LIVEPRACTICES__TRACKING,
    &k_CAREERMODE_BUILDS,
    &k_CAREERMODE_PLAYER_BUILD,
    &k_CONVERSATION_ENGINE_SAVED_RUNTIME_STATE,
    &k_CONVERSATION_ENGINE_SAVED_RUNTIME_STATE__ENTRY,
    &k_DIRECTOR2_NOVELTY_SAVE,
    &k_ENSEMBLE_DATA,
    &k_ZOLTU_TIPS__TIP_SYSTEM,
    &k_ZOLTU_SAVE_CATEGORY_DATA,
    &k_ZOLTU_TIPS__COUNTDOWN_TIMER,
    &k_ZOLTU_TIPS__GAME_EVENT_HANDLER,
    &k_ZOLTU_TIPS__PENDING_TIP_INFO,
    &k_MARLOWMODE__DATA,
    &k_MARLOWMODE__DATA__GAME,
};

}  // namespace

void GameBasketball_RegisterCareerTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
