// Reflection registrations of the statistics, scorekeeping, accolades and teammate grades: names, layouts and
// enumerators that the registry, the serialiser and the field-by-field tools read. Generated from the type catalogue;
// the byte offsets of records with a stored layout are checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ARRAY kA_STAT_DEVIATION_DATA_0[] = {Dim(100)};
R::MEMBER k_STAT_DEVIATION_DATAMembers[] = {
    Member("HistoryEntry", "STAT_DEVIATION_DATA::HISTORY_ENTRY", 0, 12, R::STRUCT, PUBLIC | ALIGN(2),
           kA_STAT_DEVIATION_DATA_0, 1),
    Member("NumberOfHistoryEntries", "uint", 1200, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STAT_DEVIATION_DATA = Type(
    "STAT_DEVIATION_DATA\0"
    "HistoryEntry\0"
    "NumberOfHistoryEntries\0",
    1204, 4, C, k_STAT_DEVIATION_DATAMembers);

R::MEMBER k_STAT_DEVIATION_DATA__HISTORY_ENTRYMembers[] = {
    Member("PlayerUniqueId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Stat", "STATDEV_STAT", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Date", "SCHEDULEDATE", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STAT_DEVIATION_DATA__HISTORY_ENTRY = Type(
    "STAT_DEVIATION_DATA::HISTORY_ENTRY\0"
    "PlayerUniqueId\0"
    "Stat\0"
    "Date\0",
    12, 4, C, k_STAT_DEVIATION_DATA__HISTORY_ENTRYMembers);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER = EmptyType("SCOREKEEPER\0", 0, 1, C | P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_MANAGER = EmptyType("SCOREKEEPER_EVENT_MANAGER\0", 0, 1, C | D | H);

XQREFLECTION_TYPE_REGISTRATION k_SCORINGTRACKER = EmptyType("SCORINGTRACKER\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_TUNING = EmptyType("ACCOLADES_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_REQUIREMENT_SET_TABLE =
    EmptyType("ACCOLADES_REQUIREMENT_SET_TABLE\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_REQUIREMENT_SET = EmptyType("ACCOLADES_REQUIREMENT_SET\0", 0, 1, C);

R::ARRAY kA_ACCOLADE_WATCH_PLAYER_LIST_0[] = {Dim(26)};
R::MEMBER k_ACCOLADE_WATCH_PLAYER_LISTMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("Count", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(5, 0)),
    Member("List", "PLAYERDATA", 16, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_ACCOLADE_WATCH_PLAYER_LIST_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADE_WATCH_PLAYER_LIST = Type(
    "ACCOLADE_WATCH_PLAYER_LIST\0"
    "Count\0"
    "PLAYERDATA\0"
    "List\0",
    224, 8, C | P | D | H, k_ACCOLADE_WATCH_PLAYER_LISTMembers);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_GAMEMODE_TRACKING_DATA =
    EmptyType("ACCOLADES_GAMEMODE_TRACKING_DATA\0", 8, 1, C);

R::ARRAY kA_ACCOLADES_OCCURRENCES_DATA_0[] = {Dim(20)};
R::MEMBER k_ACCOLADES_OCCURRENCES_DATAMembers[] = {
    Member("NumYears", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("OccurrenceYears", "int", 4, 4, R::INT, PUBLIC | ALIGN(2), kA_ACCOLADES_OCCURRENCES_DATA_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_OCCURRENCES_DATA = Type(
    "ACCOLADES_OCCURRENCES_DATA\0"
    "NumYears\0"
    "OccurrenceYears\0",
    84, 4, C, k_ACCOLADES_OCCURRENCES_DATAMembers);

R::MEMBER k_AI_SMARTCOACH_TEAMMATE_GRADE_INFOMembers[] = {
    Member("HoldBallTooMuch", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BadSpacing", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BadBlockAttempt", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FakedIntoFouling", "int", 12, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ReachingIn", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SMARTCOACH_TEAMMATE_GRADE_INFO = Type(
    "AI_SMARTCOACH_TEAMMATE_GRADE_INFO\0"
    "HoldBallTooMuch\0"
    "BadSpacing\0"
    "BadBlockAttempt\0"
    "FakedIntoFouling\0"
    "ReachingIn\0",
    20, 4, C, k_AI_SMARTCOACH_TEAMMATE_GRADE_INFOMembers);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_MANAGER__SUBSCRIBER_LIST =
    EmptyType("SCOREKEEPER_EVENT_MANAGER::SUBSCRIBER_LIST\0", 0, 1, C | D | H);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_MANAGER__EVENT_LIST =
    EmptyType("SCOREKEEPER_EVENT_MANAGER::EVENT_LIST\0", 0, 1, C | D | H);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_MANAGER__SUBSCRIBER_LIST_NODE =
    EmptyType("SCOREKEEPER_EVENT_MANAGER::SUBSCRIBER_LIST_NODE\0", 0, 1, P | H);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_SUBSCRIBER =
    EmptyType("SCOREKEEPER_EVENT_SUBSCRIBER\0", 0, 1, C | P | H);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_SUBSCRIBER_BASE =
    EmptyType("SCOREKEEPER_EVENT_SUBSCRIBER_BASE\0", 0, 1, C | P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_GAMEMODE_TRACKING_TABLE =
    EmptyType("ACCOLADES_GAMEMODE_TRACKING_TABLE\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_STAT_STAT = CountedEnum<"STAT_STAT", 345>(4);

R::ENUMVALUE k_STAT_CONTEXTValues[] = {Value("ABSOLUTE", 0), Value("PER_GAME", 1), Value("PER_36_MINUTES", 2),
                                       Value("PER_100_POSSESSIONS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_STAT_CONTEXT = Enum(
    "STAT_CONTEXT\0"
    "ABSOLUTE\0"
    "PER_GAME\0"
    "PER_36_MINUTES\0"
    "PER_100_POSSESSIONS\0",
    4, k_STAT_CONTEXTValues);

XQREFLECTION_TYPE_REGISTRATION k_STAT_TIME = CountedEnum<"STAT_TIME", 68>(4);

R::ENUMVALUE k_STAT_OBJECTIVESValues[] = {Value("POINTS", 0),
                                          Value("OFFENSIVE_REBOUNDS", 1),
                                          Value("DEFENSIVE_REBOUNDS", 2),
                                          Value("TOTAL_REBOUNDS", 3),
                                          Value("OUTREBOUND", 4),
                                          Value("ASSISTS", 5),
                                          Value("ASSISTS_TO_DIFFERENT_TEAMMATES", 6),
                                          Value("STEALS", 7),
                                          Value("BLOCKS", 8),
                                          Value("COMMIT_FOULS", 9),
                                          Value("DRAW_FOULS", 10),
                                          Value("USER_FG_PCT", 11),
                                          Value("JUMPSHOTS", 12),
                                          Value("POINTS_POST_MOVES", 13),
                                          Value("POINTS_PAINT", 14),
                                          Value("FT_PCT", 15),
                                          Value("THREE_PT_PCT", 16),
                                          Value("THREES_MADE", 17),
                                          Value("LAYUP_DUNK", 18),
                                          Value("TOS", 19),
                                          Value("TWO_PT_GOOD_SHOT_SELECTION", 20),
                                          Value("THREE_POINT_GOOD_SHOT_SELECTION", 21)};
XQREFLECTION_TYPE_REGISTRATION k_STAT_OBJECTIVES = Enum(
    "STAT_OBJECTIVES\0"
    "POINTS\0"
    "OFFENSIVE_REBOUNDS\0"
    "DEFENSIVE_REBOUNDS\0"
    "TOTAL_REBOUNDS\0"
    "OUTREBOUND\0"
    "ASSISTS\0"
    "ASSISTS_TO_DIFFERENT_TEAMMATES\0"
    "STEALS\0"
    "BLOCKS\0"
    "COMMIT_FOULS\0"
    "DRAW_FOULS\0"
    "USER_FG_PCT\0"
    "JUMPSHOTS\0"
    "POINTS_POST_MOVES\0"
    "POINTS_PAINT\0"
    "FT_PCT\0"
    "THREE_PT_PCT\0"
    "THREES_MADE\0"
    "LAYUP_DUNK\0"
    "TOS\0"
    "TWO_PT_GOOD_SHOT_SELECTION\0"
    "THREE_POINT_GOOD_SHOT_SELECTION\0",
    4, k_STAT_OBJECTIVESValues);

R::ENUMVALUE k_STATDEV_STATValues[] = {Value("POINTS_PER_GAME", 0),
                                       Value("REBOUNDS_PER_GAME", 1),
                                       Value("ASSISTS_PER_GAME", 2),
                                       Value("BLOCKS_PER_GAME", 3),
                                       Value("STEALS_PER_GAME", 4),
                                       Value("TURNOVERS_PER_GAME", 5),
                                       Value("FREE_THROWS_MADE_PER_GAME", 6),
                                       Value("THREE_POINT_SHOTS_MADE_PER_GAME", 7),
                                       Value("FIELD_GOALS_PERCENTAGE", 8),
                                       Value("FREE_THROWS_PERCENTAGE", 9),
                                       Value("THREE_POINT_SHOTS_PERCENTAGE", 10),
                                       Value("TRUE_SHOOTING_PERCENTAGE", 11),
                                       Value("EFFECTIVE_FIELD_GOAL_PERCENTAGE", 12),
                                       Value("USAGE_PERCENTAGE", 13)};
XQREFLECTION_TYPE_REGISTRATION k_STATDEV_STAT = Enum(
    "STATDEV_STAT\0"
    "POINTS_PER_GAME\0"
    "REBOUNDS_PER_GAME\0"
    "ASSISTS_PER_GAME\0"
    "BLOCKS_PER_GAME\0"
    "STEALS_PER_GAME\0"
    "TURNOVERS_PER_GAME\0"
    "FREE_THROWS_MADE_PER_GAME\0"
    "THREE_POINT_SHOTS_MADE_PER_GAME\0"
    "FIELD_GOALS_PERCENTAGE\0"
    "FREE_THROWS_PERCENTAGE\0"
    "THREE_POINT_SHOTS_PERCENTAGE\0"
    "TRUE_SHOOTING_PERCENTAGE\0"
    "EFFECTIVE_FIELD_GOAL_PERCENTAGE\0"
    "USAGE_PERCENTAGE\0",
    4, k_STATDEV_STATValues);

XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__STAT = CountedEnum<"STATPICKER::STAT", 57>(4);

R::ENUMVALUE k_SCOREKEEPER_TYPEValues[] = {Value("DEFAULT", 0), Value("DEFAULT_WITH_SPECIAL_BONUSES", 1),
                                           Value("PARK_DUNKS", 2), Value("PARK_SHOOTAROUND", 3), Value("FRANCHISE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_TYPE = Enum(
    "SCOREKEEPER_TYPE\0"
    "DEFAULT\0"
    "DEFAULT_WITH_SPECIAL_BONUSES\0"
    "PARK_DUNKS\0"
    "PARK_SHOOTAROUND\0"
    "FRANCHISE\0",
    4, k_SCOREKEEPER_TYPEValues);

R::ENUMVALUE k_SCOREKEEPER_PARK_DUNKS__TIME_BONUS_LEVELSValues[] = {Value("LEVEL_1", 0), Value("LEVEL_2", 1),
                                                                    Value("LEVEL_3", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_PARK_DUNKS__TIME_BONUS_LEVELS = Enum(
    "SCOREKEEPER_PARK_DUNKS::TIME_BONUS_LEVELS\0"
    "LEVEL_1\0"
    "LEVEL_2\0"
    "LEVEL_3\0",
    4, k_SCOREKEEPER_PARK_DUNKS__TIME_BONUS_LEVELSValues);

R::ENUMVALUE k_SCOREKEEPER_PARK_SHOOTAROUND__TIME_BONUS_LEVELSValues[] = {Value("LEVEL_1", 0), Value("LEVEL_2", 1),
                                                                          Value("LEVEL_3", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_PARK_SHOOTAROUND__TIME_BONUS_LEVELS = Enum(
    "SCOREKEEPER_PARK_SHOOTAROUND::TIME_BONUS_LEVELS\0"
    "LEVEL_1\0"
    "LEVEL_2\0"
    "LEVEL_3\0",
    4, k_SCOREKEEPER_PARK_SHOOTAROUND__TIME_BONUS_LEVELSValues);

R::ENUMVALUE k_SCORINGTRACKER__SHOT_TYPEValues[] = {Value("SHOT_FT", 0), Value("SHOT_2PT", 1), Value("SHOT_3PT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SCORINGTRACKER__SHOT_TYPE = Enum(
    "SCORINGTRACKER::SHOT_TYPE\0"
    "SHOT_FT\0"
    "SHOT_2PT\0"
    "SHOT_3PT\0",
    4, k_SCORINGTRACKER__SHOT_TYPEValues);

R::ENUMVALUE k_HOT_ZONEValues[] = {
    Value("HOT_ZONE_NONE", 0),   Value("UNDER_BASKET", 1),        Value("CLOSE_LEFT", 2),
    Value("CLOSE_CENTER", 3),    Value("CLOSE_RIGHT", 4),         Value("MED_LEFT", 5),
    Value("MED_LEFT_CENTER", 6), Value("MED_CENTER", 7),          Value("MED_RIGHT_CENTER", 8),
    Value("MED_RIGHT", 9),       Value("THREE_LEFT", 10),         Value("THREE_LEFT_CENTER", 11),
    Value("THREE_CENTER", 12),   Value("THREE_RIGHT_CENTER", 13), Value("THREE_RIGHT", 14)};
XQREFLECTION_TYPE_REGISTRATION k_HOT_ZONE = Enum(
    "HOT_ZONE\0"
    "HOT_ZONE_NONE\0"
    "UNDER_BASKET\0"
    "CLOSE_LEFT\0"
    "CLOSE_CENTER\0"
    "CLOSE_RIGHT\0"
    "MED_LEFT\0"
    "MED_LEFT_CENTER\0"
    "MED_CENTER\0"
    "MED_RIGHT_CENTER\0"
    "MED_RIGHT\0"
    "THREE_LEFT\0"
    "THREE_LEFT_CENTER\0"
    "THREE_CENTER\0"
    "THREE_RIGHT_CENTER\0"
    "THREE_RIGHT\0",
    4, k_HOT_ZONEValues);

XQREFLECTION_TYPE_REGISTRATION k_HOT_ZONE_HEAT = CountedEnum<"HOT_ZONE_HEAT", 3>(4);

XQREFLECTION_TYPE_REGISTRATION k_HOT_ZONE_HEAT_WITH_NO_CHANGE =
    SequentialEnum<"HOT_ZONE_HEAT_WITH_NO_CHANGE", "#3 NO_CHANGE">(4);

R::ENUMVALUE k_SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPEValues[] = {Value("NONE", 0),
                                                                Value("THREE_POINTERS", 1),
                                                                Value("MID_RANGE", 2),
                                                                Value("CLOSE", 3),
                                                                Value("THREES_OR_MIDRANGE", 4),
                                                                Value("MIDRANGE_OR_CLOSE", 5),
                                                                Value("ANY_EXCEPT_UNDER_BASKET", 6)};
XQREFLECTION_TYPE_REGISTRATION k_SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPE = Enum(
    "SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPE\0"
    "NONE\0"
    "THREE_POINTERS\0"
    "MID_RANGE\0"
    "CLOSE\0"
    "THREES_OR_MIDRANGE\0"
    "MIDRANGE_OR_CLOSE\0"
    "ANY_EXCEPT_UNDER_BASKET\0",
    4, k_SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADE_TYPE = CountedEnum<"ACCOLADE_TYPE", 302>(4);

R::ENUMVALUE k_ACCOLADE_SUBTYPEValues[] = {
    Value("BASIC_STATS", 0),    Value("EXTRA_STATS", 1), Value("STAT_STREAKS", 2),      Value("PERFORMANCE", 3),
    Value("TEAMMATE_GRADE", 4), Value("END_OF_GAME", 5), Value("CAREER_AND_RECORDS", 6)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADE_SUBTYPE = Enum(
    "ACCOLADE_SUBTYPE\0"
    "BASIC_STATS\0"
    "EXTRA_STATS\0"
    "STAT_STREAKS\0"
    "PERFORMANCE\0"
    "TEAMMATE_GRADE\0"
    "END_OF_GAME\0"
    "CAREER_AND_RECORDS\0",
    4, k_ACCOLADE_SUBTYPEValues);

R::ENUMVALUE k_ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPEValues[] = {Value("VORENTH", 0), Value("PARK_AND_THE_STAGE", 1),
                                                                   Value("REC_CENTER", 2), Value("KASHLIN", 3)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPE = Enum(
    "ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPE\0"
    "VORENTH\0"
    "PARK_AND_THE_STAGE\0"
    "REC_CENTER\0"
    "KASHLIN\0",
    4, k_ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPEValues);

R::ENUMVALUE k_ACCOLADES_COMPARISION_OPERATORValues[] = {Value("LESS_THAN", 0), Value("LESS_THAN_OR_EQUAL", 1),
                                                         Value("EQUAL", 2), Value("MORE_THAN_OR_EQUAL", 3),
                                                         Value("MORE_THAN", 4)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_COMPARISION_OPERATOR = Enum(
    "ACCOLADES_COMPARISION_OPERATOR\0"
    "LESS_THAN\0"
    "LESS_THAN_OR_EQUAL\0"
    "EQUAL\0"
    "MORE_THAN_OR_EQUAL\0"
    "MORE_THAN\0",
    1, k_ACCOLADES_COMPARISION_OPERATORValues);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_INGAME_EVENT = CountedEnum<"ACCOLADES_INGAME_EVENT", 42>(1);

R::ENUMVALUE k_ACCOLADES_MISC_EVENTValues[] = {
    Value("ROOKIE_OF_THE_MONTH", 0), Value("PLAYER_OF_THE_WEEK", 1), Value("PLAYER_OF_THE_MONTH", 2),
    Value("FINALS_MVP", 3),          Value("ALL_STAR_MVP", 4),       Value("FINALS_APPEARANCES", 5),
    Value("CAREER_PTS60_GAME", 6),   Value("CONFERENCE_WINS", 7),    Value("PLAYOFF_APPEARANCES", 8),
    Value("TEAMMATE_GRADE_A", 9),    Value("REACH_SEASON_LEVEL", 10)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_MISC_EVENT = Enum(
    "ACCOLADES_MISC_EVENT\0"
    "ROOKIE_OF_THE_MONTH\0"
    "PLAYER_OF_THE_WEEK\0"
    "PLAYER_OF_THE_MONTH\0"
    "FINALS_MVP\0"
    "ALL_STAR_MVP\0"
    "FINALS_APPEARANCES\0"
    "CAREER_PTS60_GAME\0"
    "CONFERENCE_WINS\0"
    "PLAYOFF_APPEARANCES\0"
    "TEAMMATE_GRADE_A\0"
    "REACH_SEASON_LEVEL\0",
    1, k_ACCOLADES_MISC_EVENTValues);

R::ENUMVALUE k_ACCOLADES_MISC_VALUEValues[] = {
    Value("REC_CENTER_HOURS_PLAYED", 0),        Value("REC_CENTER_POINT_DIFFERENTIAL", 1),
    Value("REC_CENTER_WIN_STREAK", 2),          Value("PARK_HOURS_PLAYED", 3),
    Value("PARK_POINT_DIFFERENTIAL", 4),        Value("PARK_WIN_STREAK", 5),
    Value("PARK_WIN_BREAK_OPPONENT_STREAK", 6), Value("THE_STAGE_TOTAL_WINNINGS", 7)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_MISC_VALUE = Enum(
    "ACCOLADES_MISC_VALUE\0"
    "REC_CENTER_HOURS_PLAYED\0"
    "REC_CENTER_POINT_DIFFERENTIAL\0"
    "REC_CENTER_WIN_STREAK\0"
    "PARK_HOURS_PLAYED\0"
    "PARK_POINT_DIFFERENTIAL\0"
    "PARK_WIN_STREAK\0"
    "PARK_WIN_BREAK_OPPONENT_STREAK\0"
    "THE_STAGE_TOTAL_WINNINGS\0",
    1, k_ACCOLADES_MISC_VALUEValues);

R::ENUMVALUE k_ACCOLADES_SPECIAL_TRACKED_STATValues[] = {Value("NONE", 0),
                                                         Value("POINTS_IN_PAINT", 1),
                                                         Value("SECOND_CHANCE_POINTS", 2),
                                                         Value("FAST_BREAK_POINTS", 3),
                                                         Value("JUMP_SHOTS_MADE", 4),
                                                         Value("LAYUPS", 5),
                                                         Value("DUNKS", 6),
                                                         Value("MADE_OFF_POST_PLAY", 7),
                                                         Value("ALLEY_OOP_ASSISTS", 8),
                                                         Value("ALLEY_OOPS_MADE", 9),
                                                         Value("AND_ONES", 10)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_SPECIAL_TRACKED_STAT = Enum(
    "ACCOLADES_SPECIAL_TRACKED_STAT\0"
    "NONE\0"
    "POINTS_IN_PAINT\0"
    "SECOND_CHANCE_POINTS\0"
    "FAST_BREAK_POINTS\0"
    "JUMP_SHOTS_MADE\0"
    "LAYUPS\0"
    "DUNKS\0"
    "MADE_OFF_POST_PLAY\0"
    "ALLEY_OOP_ASSISTS\0"
    "ALLEY_OOPS_MADE\0"
    "AND_ONES\0",
    4, k_ACCOLADES_SPECIAL_TRACKED_STATValues);

R::ENUMVALUE k_ACCOLADES_DETAILED_OCCURRENCE_TYPEValues[] = {
    Value("ALL_STAR_MVP", 0),         Value("LEAD_LEAGUE_POINTS", 1),         Value("LEAD_LEAGUE_ASSISTS", 2),
    Value("LEAD_LEAGUE_REBOUNDS", 3), Value("LEAD_LEAGUE_TRIPLE_DOUBLES", 4), Value("LEAD_LEAGUE_3PM", 5)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_DETAILED_OCCURRENCE_TYPE = Enum(
    "ACCOLADES_DETAILED_OCCURRENCE_TYPE\0"
    "ALL_STAR_MVP\0"
    "LEAD_LEAGUE_POINTS\0"
    "LEAD_LEAGUE_ASSISTS\0"
    "LEAD_LEAGUE_REBOUNDS\0"
    "LEAD_LEAGUE_TRIPLE_DOUBLES\0"
    "LEAD_LEAGUE_3PM\0",
    1, k_ACCOLADES_DETAILED_OCCURRENCE_TYPEValues);

R::ENUMVALUE k_TEAMMATE_GRADEValues[] = {
    Value("NONE", 0),    Value("F", 1),        Value("D_MINUS", 2), Value("D", 3),       Value("D_PLUS", 4),
    Value("C_MINUS", 5), Value("C", 6),        Value("C_PLUS", 7),  Value("B_MINUS", 8), Value("B", 9),
    Value("B_PLUS", 10), Value("A_MINUS", 11), Value("A", 12),      Value("A_PLUS", 13)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_GRADE = Enum(
    "TEAMMATE_GRADE\0"
    "NONE\0"
    "F\0"
    "D_MINUS\0"
    "D\0"
    "D_PLUS\0"
    "C_MINUS\0"
    "C\0"
    "C_PLUS\0"
    "B_MINUS\0"
    "B\0"
    "B_PLUS\0"
    "A_MINUS\0"
    "A\0"
    "A_PLUS\0",
    4, k_TEAMMATE_GRADEValues);

XQREFLECTION_TYPE_REGISTRATION k_JUMPSHOT_GRADE = CountedEnum<"JUMPSHOT_GRADE", 13>(4);

XQREFLECTION_TYPE_REGISTRATION k_TEAMMATERATING_EVENT = CountedEnum<"TEAMMATERATING_EVENT", 100>(4);

XQREFLECTION_TYPE_REGISTRATION k_TEAMMATERATING_EVENT_WITH_NONE = CountedEnum<"TEAMMATERATING_EVENT_WITH_NONE", 101>(4);

XQREFLECTION_TYPE_REGISTRATION k_TEAMMATERATING_SCORING_TYPE = CountedEnum<"TEAMMATERATING_SCORING_TYPE", 38>(4);

R::ENUMVALUE k_TEAMMATE_GRADE_SCORING_MODEValues[] = {
    Value("REGULAR", 0),  Value("ALL_1V1", 1),    Value("PARK_2V2", 2), Value("PARK_3V3", 3),
    Value("PARK_4V4", 4), Value("REC_CENTER", 5), Value("KORRIX", 6),   Value("ALL_ZERO", 7)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_GRADE_SCORING_MODE = Enum(
    "TEAMMATE_GRADE_SCORING_MODE\0"
    "REGULAR\0"
    "ALL_1V1\0"
    "PARK_2V2\0"
    "PARK_3V3\0"
    "PARK_4V4\0"
    "REC_CENTER\0"
    "KORRIX\0"
    "ALL_ZERO\0",
    4, k_TEAMMATE_GRADE_SCORING_MODEValues);

R::ENUMVALUE k_TEAMMATERATING_SHOTTYPEValues[] = {Value("TIP", 0), Value("FREE_THROW", 1), Value("TWO_POINTER", 2),
                                                  Value("THREE_POINTER", 3)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATERATING_SHOTTYPE = Enum(
    "TEAMMATERATING_SHOTTYPE\0"
    "TIP\0"
    "FREE_THROW\0"
    "TWO_POINTER\0"
    "THREE_POINTER\0",
    4, k_TEAMMATERATING_SHOTTYPEValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_STAT_DEVIATION_DATA,
    &k_STAT_DEVIATION_DATA__HISTORY_ENTRY,
    &k_SCOREKEEPER,
    &k_SCOREKEEPER_EVENT_MANAGER,
    &k_SCORINGTRACKER,
    &k_ACCOLADES_TUNING,
    &k_ACCOLADES_REQUIREMENT_SET_TABLE,
    &k_ACCOLADES_REQUIREMENT_SET,
    &k_ACCOLADE_WATCH_PLAYER_LIST,
    &k_ACCOLADES_GAMEMODE_TRACKING_DATA,
    &k_ACCOLADES_OCCURRENCES_DATA,
    &k_AI_SMARTCOACH_TEAMMATE_GRADE_INFO,
    &k_SCOREKEEPER_EVENT_MANAGER__SUBSCRIBER_LIST,
    &k_SCOREKEEPER_EVENT_MANAGER__EVENT_LIST,
    &k_SCOREKEEPER_EVENT_MANAGER__SUBSCRIBER_LIST_NODE,
    &k_SCOREKEEPER_EVENT_SUBSCRIBER,
    &k_SCOREKEEPER_EVENT_SUBSCRIBER_BASE,
    &k_ACCOLADES_GAMEMODE_TRACKING_TABLE,
    &k_STAT_STAT,
    &k_STAT_CONTEXT,
    &k_STAT_TIME,
    &k_STAT_OBJECTIVES,
    &k_STATDEV_STAT,
    &k_STATPICKER__STAT,
    &k_SCOREKEEPER_TYPE,
    &k_SCOREKEEPER_PARK_DUNKS__TIME_BONUS_LEVELS,
    &k_SCOREKEEPER_PARK_SHOOTAROUND__TIME_BONUS_LEVELS,
    &k_SCORINGTRACKER__SHOT_TYPE,
    &k_HOT_ZONE,
    &k_HOT_ZONE_HEAT,
    &k_HOT_ZONE_HEAT_WITH_NO_CHANGE,
    &k_SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPE,
    &k_ACCOLADE_TYPE,
    &k_ACCOLADE_SUBTYPE,
    &k_ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPE,
    &k_ACCOLADES_COMPARISION_OPERATOR,
    &k_ACCOLADES_INGAME_EVENT,
    &k_ACCOLADES_MISC_EVENT,
    &k_ACCOLADES_MISC_VALUE,
    &k_ACCOLADES_SPECIAL_TRACKED_STAT,
    &k_ACCOLADES_DETAILED_OCCURRENCE_TYPE,
    &k_TEAMMATE_GRADE,
    &k_JUMPSHOT_GRADE,
    &k_TEAMMATERATING_EVENT,
    &k_TEAMMATERATING_EVENT_WITH_NONE,
    &k_TEAMMATERATING_SCORING_TYPE,
    &k_TEAMMATE_GRADE_SCORING_MODE,
    &k_TEAMMATERATING_SHOTTYPE,
};

}  // namespace

void GameAi_RegisterStatTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
