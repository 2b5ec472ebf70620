// Reflection registrations of the career-mode enumerations: names, layouts and enumerators that the registry, the
// serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked against
// the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ENUMVALUE k_CAREERMODE__LEAGUE_TYPEValues[] = {Value("QLX", 0), Value("KWELD", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE__LEAGUE_TYPE = Enum(
    "CAREERMODE::LEAGUE_TYPE\0"
    "QLX\0"
    "KWELD\0",
    4, k_CAREERMODE__LEAGUE_TYPEValues);

R::ENUMVALUE k_CAREERMODE__SKILLBOOSTS__TYPEValues[] = {
    Value("JUMP_SHOTS", 0), Value("LAYUPS_AND_DUNKS", 1),          Value("STEALS", 2),   Value("BLOCKS", 3),
    Value("REBOUNDING", 4), Value("BALL_HANDLING_AND_PASSING", 5), Value("GYM_TURBO", 6)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE__SKILLBOOSTS__TYPE = Enum(
    "CAREERMODE::SKILLBOOSTS::TYPE\0"
    "JUMP_SHOTS\0"
    "LAYUPS_AND_DUNKS\0"
    "STEALS\0"
    "BLOCKS\0"
    "REBOUNDING\0"
    "BALL_HANDLING_AND_PASSING\0"
    "GYM_TURBO\0",
    4, k_CAREERMODE__SKILLBOOSTS__TYPEValues);

R::ENUMVALUE k_CAREERMODE_ADVANCEMENT__LINEUP_ROLEValues[] = {
    Value("INACTIVE", 0),     Value("BENCH_PLAYER", 1),    Value("ROTATION_PLAYER", 2), Value("KEY_RESERVE", 3),
    Value("TOP_RESERVE", 4),  Value("SIXTH_MAN", 5),       Value("STARTER", 6),         Value("TOP_STARTER", 7),
    Value("CORE_STARTER", 8), Value("FRANCHISE_PLAYER", 9)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_ADVANCEMENT__LINEUP_ROLE = Enum(
    "CAREERMODE_ADVANCEMENT::LINEUP_ROLE\0"
    "INACTIVE\0"
    "BENCH_PLAYER\0"
    "ROTATION_PLAYER\0"
    "KEY_RESERVE\0"
    "TOP_RESERVE\0"
    "SIXTH_MAN\0"
    "STARTER\0"
    "TOP_STARTER\0"
    "CORE_STARTER\0"
    "FRANCHISE_PLAYER\0",
    4, k_CAREERMODE_ADVANCEMENT__LINEUP_ROLEValues);

R::ENUMVALUE k_CAREERMODE_ATTRIBUTE_CATEGORYValues[] = {Value("NONE", 0),     Value("FINISHING", 1),
                                                        Value("SHOOTING", 2), Value("PLAYMAKING", 3),
                                                        Value("DEFENSE", 4),  Value("PHYSICALS", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_ATTRIBUTE_CATEGORY = Enum(
    "CAREERMODE_ATTRIBUTE_CATEGORY\0"
    "NONE\0"
    "FINISHING\0"
    "SHOOTING\0"
    "PLAYMAKING\0"
    "DEFENSE\0"
    "PHYSICALS\0",
    4, k_CAREERMODE_ATTRIBUTE_CATEGORYValues);

R::ENUMVALUE k_CAREERMODE_ATTRIBUTE_TYPEValues[] = {
    Value("ShotClose", 0),         Value("DrivingLayup", 1), Value("DrivingDunk", 2),    Value("StandingDunk", 3),
    Value("PostControl", 4),       Value("ShotMidrange", 5), Value("ShotThree", 6),      Value("ShotFreeThrow", 7),
    Value("PassAccuracy", 8),      Value("BallControl", 9),  Value("SpeedWithBall", 10), Value("InteriorDefense", 11),
    Value("PerimeterDefense", 12), Value("Steal", 13),       Value("Block", 14),         Value("ReboundOffense", 15),
    Value("ReboundDefense", 16),   Value("Speed", 17),       Value("Quickness", 18),     Value("Strength", 19),
    Value("Vertical", 20),         Value("Stamina", 21)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_ATTRIBUTE_TYPE = Enum(
    "CAREERMODE_ATTRIBUTE_TYPE\0"
    "ShotClose\0"
    "DrivingLayup\0"
    "DrivingDunk\0"
    "StandingDunk\0"
    "PostControl\0"
    "ShotMidrange\0"
    "ShotThree\0"
    "ShotFreeThrow\0"
    "PassAccuracy\0"
    "BallControl\0"
    "SpeedWithBall\0"
    "InteriorDefense\0"
    "PerimeterDefense\0"
    "Steal\0"
    "Block\0"
    "ReboundOffense\0"
    "ReboundDefense\0"
    "Speed\0"
    "Quickness\0"
    "Strength\0"
    "Vertical\0"
    "Stamina\0",
    4, k_CAREERMODE_ATTRIBUTE_TYPEValues);

R::ENUMVALUE k_CAREERMODE_ATTRIBUTE_TYPE_WITH_NONEValues[] = {
    Value("ShotClose", 0),         Value("DrivingLayup", 1), Value("DrivingDunk", 2),    Value("StandingDunk", 3),
    Value("PostControl", 4),       Value("ShotMidrange", 5), Value("ShotThree", 6),      Value("ShotFreeThrow", 7),
    Value("PassAccuracy", 8),      Value("BallControl", 9),  Value("SpeedWithBall", 10), Value("InteriorDefense", 11),
    Value("PerimeterDefense", 12), Value("Steal", 13),       Value("Block", 14),         Value("ReboundOffense", 15),
    Value("ReboundDefense", 16),   Value("Speed", 17),       Value("Quickness", 18),     Value("Strength", 19),
    Value("Vertical", 20),         Value("Stamina", 21),     Value("NONE", 22)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_ATTRIBUTE_TYPE_WITH_NONE = Enum(
    "CAREERMODE_ATTRIBUTE_TYPE_WITH_NONE\0"
    "ShotClose\0"
    "DrivingLayup\0"
    "DrivingDunk\0"
    "StandingDunk\0"
    "PostControl\0"
    "ShotMidrange\0"
    "ShotThree\0"
    "ShotFreeThrow\0"
    "PassAccuracy\0"
    "BallControl\0"
    "SpeedWithBall\0"
    "InteriorDefense\0"
    "PerimeterDefense\0"
    "Steal\0"
    "Block\0"
    "ReboundOffense\0"
    "ReboundDefense\0"
    "Speed\0"
    "Quickness\0"
    "Strength\0"
    "Vertical\0"
    "Stamina\0"
    "NONE\0",
    4, k_CAREERMODE_ATTRIBUTE_TYPE_WITH_NONEValues);

R::ENUMVALUE k_CAREERMODE_AWARDS__TYPEValues[] = {Value("NONE", 0),
                                                  Value("CHAMPION", 1),
                                                  Value("ROOKIE_OF_THE_YEAR", 2),
                                                  Value("MVP", 3),
                                                  Value("FINALS_MVP", 4),
                                                  Value("DEFENSIVE_PLAYER_OF_THE_YEAR", 5),
                                                  Value("SIXTH_MAN_OF_THE_YEAR", 6),
                                                  Value("MOST_IMPROVED_PLAYER", 7),
                                                  Value("ALL_STAR_GAME_MVP", 8),
                                                  Value("SLAM_DUNK_WINNER", 9),
                                                  Value("THREE_POINT_CONTEST_WINNER", 10),
                                                  Value("ALL_QLX_TEAM", 11),
                                                  Value("ALL_DEFENSIVE_TEAM", 12),
                                                  Value("ALL_ROOKIE_TEAM", 13),
                                                  Value("PLAYER_OF_THE_MONTH", 14),
                                                  Value("PLAYER_OF_THE_WEEK", 15),
                                                  Value("PLAYER_OF_THE_GAME", 16)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_AWARDS__TYPE = Enum(
    "CAREERMODE_AWARDS::TYPE\0"
    "NONE\0"
    "CHAMPION\0"
    "ROOKIE_OF_THE_YEAR\0"
    "MVP\0"
    "FINALS_MVP\0"
    "DEFENSIVE_PLAYER_OF_THE_YEAR\0"
    "SIXTH_MAN_OF_THE_YEAR\0"
    "MOST_IMPROVED_PLAYER\0"
    "ALL_STAR_GAME_MVP\0"
    "SLAM_DUNK_WINNER\0"
    "THREE_POINT_CONTEST_WINNER\0"
    "ALL_QLX_TEAM\0"
    "ALL_DEFENSIVE_TEAM\0"
    "ALL_ROOKIE_TEAM\0"
    "PLAYER_OF_THE_MONTH\0"
    "PLAYER_OF_THE_WEEK\0"
    "PLAYER_OF_THE_GAME\0",
    4, k_CAREERMODE_AWARDS__TYPEValues);

R::ENUMVALUE k_CAREERMODE_BUILDS__LEAGUE_TYPEValues[] = {Value("QLX", 0), Value("KWELD", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_BUILDS__LEAGUE_TYPE = Enum(
    "CAREERMODE_BUILDS::LEAGUE_TYPE\0"
    "QLX\0"
    "KWELD\0",
    4, k_CAREERMODE_BUILDS__LEAGUE_TYPEValues);

R::ENUMVALUE k_CAREERMODE_CAREER_HIGH_STATS_BEFORE_GAMEValues[] = {
    Value("POINTS", 0), Value("ASSISTS", 1), Value("REBOUNDS", 2),
    Value("STEALS", 3), Value("BLOCKS", 4),  Value("THREE_POINTERS_MADE", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_CAREER_HIGH_STATS_BEFORE_GAME = Enum(
    "CAREERMODE_CAREER_HIGH_STATS_BEFORE_GAME\0"
    "POINTS\0"
    "ASSISTS\0"
    "REBOUNDS\0"
    "STEALS\0"
    "BLOCKS\0"
    "THREE_POINTERS_MADE\0",
    4, k_CAREERMODE_CAREER_HIGH_STATS_BEFORE_GAMEValues);

R::ENUMVALUE k_CAREERMODE_COMMENTARY_STORY_TYPEValues[] = {Value("NONE", 0),
                                                           Value("REQUESTED_TRADE", 1),
                                                           Value("FANS_UNHAPPY_REQUESTING_TRADE", 2),
                                                           Value("FANS_UNHAPPY_ATTITUDE", 3),
                                                           Value("SEASON_START_NEW_TEAM", 4),
                                                           Value("NEW_ENDORSEMENT_DEAL", 5),
                                                           Value("CUSTOM_SHOES", 6),
                                                           Value("TEAM_MANAGEMENT_TRADE", 7),
                                                           Value("TEAMMATES_PASSING_NEGATIVE", 8),
                                                           Value("PLAYER_OF_MONTH", 9),
                                                           Value("ROOKIE_OF_MONTH", 10),
                                                           Value("PLAYER_OF_WEEK", 11)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_COMMENTARY_STORY_TYPE = Enum(
    "CAREERMODE_COMMENTARY_STORY_TYPE\0"
    "NONE\0"
    "REQUESTED_TRADE\0"
    "FANS_UNHAPPY_REQUESTING_TRADE\0"
    "FANS_UNHAPPY_ATTITUDE\0"
    "SEASON_START_NEW_TEAM\0"
    "NEW_ENDORSEMENT_DEAL\0"
    "CUSTOM_SHOES\0"
    "TEAM_MANAGEMENT_TRADE\0"
    "TEAMMATES_PASSING_NEGATIVE\0"
    "PLAYER_OF_MONTH\0"
    "ROOKIE_OF_MONTH\0"
    "PLAYER_OF_WEEK\0",
    1, k_CAREERMODE_COMMENTARY_STORY_TYPEValues);

R::ENUMVALUE k_CAREERMODE_DAILY_BONUS__PACKAGE_TYPEValues[] = {Value("DAILY", 0), Value("SPECIAL_EVENT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_DAILY_BONUS__PACKAGE_TYPE = Enum(
    "CAREERMODE_DAILY_BONUS::PACKAGE_TYPE\0"
    "DAILY\0"
    "SPECIAL_EVENT\0",
    4, k_CAREERMODE_DAILY_BONUS__PACKAGE_TYPEValues);

R::ENUMVALUE k_CAREERMODE_DAILY_BONUS__REWARD_TYPEValues[] = {Value("NONE", 0),
                                                              Value("XQ", 1),
                                                              Value("SOCIAL_MEDIA_FOLLOWERS", 2),
                                                              Value("GRIND_POINTS", 3),
                                                              Value("TEAMMATE_CHEMISTRY", 4),
                                                              Value("GIFT_CODE", 5),
                                                              Value("INVENTORY_ITEM", 6)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_DAILY_BONUS__REWARD_TYPE = Enum(
    "CAREERMODE_DAILY_BONUS::REWARD_TYPE\0"
    "NONE\0"
    "XQ\0"
    "SOCIAL_MEDIA_FOLLOWERS\0"
    "GRIND_POINTS\0"
    "TEAMMATE_CHEMISTRY\0"
    "GIFT_CODE\0"
    "INVENTORY_ITEM\0",
    4, k_CAREERMODE_DAILY_BONUS__REWARD_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_ENDORSEMENT =
    SequentialEnum<"CAREERMODE_ENDORSEMENT", "NONE #88 GENERIC_BACKUP_{1..50}">(1);

R::ENUMVALUE k_CAREERMODE_ENDORSEMENT_EXPIRATION_TYPEValues[] = {Value("NONE", 0), Value("ALL_STAR_GAME", 1),
                                                                 Value("TRADE_DEADLINE", 2), Value("END_OF_SEASON", 3),
                                                                 Value("END_OF_PLAYOFFS", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_ENDORSEMENT_EXPIRATION_TYPE = Enum(
    "CAREERMODE_ENDORSEMENT_EXPIRATION_TYPE\0"
    "NONE\0"
    "ALL_STAR_GAME\0"
    "TRADE_DEADLINE\0"
    "END_OF_SEASON\0"
    "END_OF_PLAYOFFS\0",
    1, k_CAREERMODE_ENDORSEMENT_EXPIRATION_TYPEValues);

R::ENUMVALUE k_CAREERMODE_FANBONUS__FAN_BONUS_STAT_TYPEValues[] = {
    Value("SCORE_30_POINTS_IN_A_GAME", 0),
    Value("SCORE_40_POINTS_IN_A_GAME", 1),
    Value("SCORE_50_POINTS_IN_A_GAME", 2),
    Value("GRAB_15_REBOUNDS_IN_A_GAME", 3),
    Value("GRAB_20_REBOUNDS_IN_A_GAME", 4),
    Value("RECORD_15_ASSISTS_IN_A_GAME", 5),
    Value("RECORD_20_ASSISTS_IN_A_GAME", 6),
    Value("RECORD_10_STEALS_IN_A_GAME", 7),
    Value("RECORD_10_BLOCKS_IN_A_GAME", 8),
    Value("MAKE_8_3PTS_IN_A_GAME", 9),
    Value("MAKE_10_3PTS_IN_A_GAME", 10),
    Value("GET_15_POINTS_AND_10_REBOUNDS_IN_A_GAME", 11),
    Value("GET_20_POINTS_AND_12_REBOUNDS_IN_A_GAME", 12),
    Value("GET_25_POINTS_AND_15_REBOUNDS_IN_A_GAME", 13),
    Value("GET_15_POINTS_AND_10_ASSISTS_IN_A_GAME", 14),
    Value("GET_20_POINTS_AND_12_ASSISTS_IN_A_GAME", 15),
    Value("GET_25_POINTS_AND_15_ASSISTS_IN_A_GAME", 16),
    Value("RECORD_A_TRIPLE_DOUBLE_IN_A_GAME", 17),
    Value("RECORD_A_QUADRUPLE_DOUBLE_IN_A_GAME", 18),
    Value("RECORD_A_FIVE_BY_FIVE_IN_A_GAME", 19),
    Value("ACCUMULATE_A_TOTAL_OF_1000_POINTS_SCORED", 20),
    Value("ACCUMULATE_A_TOTAL_OF_5000_POINTS_SCORED", 21),
    Value("ACCUMULATE_A_TOTAL_OF_10000_POINTS_SCORED", 22),
    Value("ACCUMULATE_A_TOTAL_OF_20000_POINTS_SCORED", 23),
    Value("BREAK_THE_ALL_TIME_RECORD_POINTS_SCORED", 24),
    Value("ACCUMULATE_A_TOTAL_OF_500_REBOUNDS", 25),
    Value("ACCUMULATE_A_TOTAL_OF_1000_REBOUNDS", 26),
    Value("ACCUMULATE_A_TOTAL_OF_2500_REBOUNDS", 27),
    Value("ACCUMULATE_A_TOTAL_OF_5000_REBOUNDS", 28),
    Value("BREAK_THE_ALL_TIME_RECORD_REBOUNDS", 29),
    Value("ACCUMULATE_A_TOTAL_OF_500_ASSISTS", 30),
    Value("ACCUMULATE_A_TOTAL_OF_1000_ASSISTS", 31),
    Value("ACCUMULATE_A_TOTAL_OF_2500_ASSISTS", 32),
    Value("ACCUMULATE_A_TOTAL_OF_5000_ASSISTS", 33),
    Value("BREAK_THE_ALL_TIME_RECORD_ASSISTS", 34),
    Value("ACCUMULATE_A_TOTAL_OF_500_STEALS", 35),
    Value("ACCUMULATE_A_TOTAL_OF_1000_STEALS", 36),
    Value("ACCUMULATE_A_TOTAL_OF_2000_STEALS", 37),
    Value("BREAK_THE_ALL_TIME_RECORD_STEALS", 38),
    Value("ACCUMULATE_A_TOTAL_OF_500_BLOCKS", 39),
    Value("ACCUMULATE_A_TOTAL_OF_1000_BLOCKS", 40),
    Value("ACCUMULATE_A_TOTAL_OF_2000_BLOCKS", 41),
    Value("BREAK_THE_ALL_TIME_RECORD_BLOCKS", 42),
    Value("ACCUMULATE_A_TOTAL_OF_500_3PT_SHOTS_MADE", 43),
    Value("ACCUMULATE_A_TOTAL_OF_1000_3PT_SHOTS_MADE", 44),
    Value("ACCUMULATE_A_TOTAL_OF_2000_3PT_SHOTS_MADE", 45),
    Value("BREAK_THE_ALL_TIME_RECORD_3PT_SHOTS_MADE", 46),
    Value("ACCUMULATE_A_TOTAL_OF_1000_FTS_MADE", 47),
    Value("ACCUMULATE_A_TOTAL_OF_2500_FTS_MADE", 48),
    Value("BREAK_THE_ALL_TIME_RECORD_FTS_MADE", 49),
    Value("BREAK_SINGLE_GAME_RECORD_POINTS", 50),
    Value("BREAK_SINGLE_GAME_RECORD_REBOUNDS", 51),
    Value("BREAK_SINGLE_GAME_RECORD_ASSISTS", 52),
    Value("BREAK_SINGLE_GAME_RECORD_STEALS", 53),
    Value("BREAK_SINGLE_GAME_RECORD_BLOCKS", 54),
    Value("BREAK_SINGLE_GAME_RECORD_3PT_SHOTS_MADE", 55),
    Value("BREAK_SINGLE_SEASON_RECORD_POINTS", 56),
    Value("BREAK_SINGLE_SEASON_RECORD_REBOUNDS", 57),
    Value("BREAK_SINGLE_SEASON_RECORD_ASSISTS", 58),
    Value("BREAK_SINGLE_SEASON_RECORD_STEALS", 59),
    Value("BREAK_SINGLE_SEASON_RECORD_BLOCKS", 60),
    Value("BREAK_SINGLE_SEASON_RECORD_3PT_SHOTS_MADE", 61)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_FANBONUS__FAN_BONUS_STAT_TYPE = Enum(
    "CAREERMODE_FANBONUS::FAN_BONUS_STAT_TYPE\0"
    "SCORE_30_POINTS_IN_A_GAME\0"
    "SCORE_40_POINTS_IN_A_GAME\0"
    "SCORE_50_POINTS_IN_A_GAME\0"
    "GRAB_15_REBOUNDS_IN_A_GAME\0"
    "GRAB_20_REBOUNDS_IN_A_GAME\0"
    "RECORD_15_ASSISTS_IN_A_GAME\0"
    "RECORD_20_ASSISTS_IN_A_GAME\0"
    "RECORD_10_STEALS_IN_A_GAME\0"
    "RECORD_10_BLOCKS_IN_A_GAME\0"
    "MAKE_8_3PTS_IN_A_GAME\0"
    "MAKE_10_3PTS_IN_A_GAME\0"
    "GET_15_POINTS_AND_10_REBOUNDS_IN_A_GAME\0"
    "GET_20_POINTS_AND_12_REBOUNDS_IN_A_GAME\0"
    "GET_25_POINTS_AND_15_REBOUNDS_IN_A_GAME\0"
    "GET_15_POINTS_AND_10_ASSISTS_IN_A_GAME\0"
    "GET_20_POINTS_AND_12_ASSISTS_IN_A_GAME\0"
    "GET_25_POINTS_AND_15_ASSISTS_IN_A_GAME\0"
    "RECORD_A_TRIPLE_DOUBLE_IN_A_GAME\0"
    "RECORD_A_QUADRUPLE_DOUBLE_IN_A_GAME\0"
    "RECORD_A_FIVE_BY_FIVE_IN_A_GAME\0"
    "ACCUMULATE_A_TOTAL_OF_1000_POINTS_SCORED\0"
    "ACCUMULATE_A_TOTAL_OF_5000_POINTS_SCORED\0"
    "ACCUMULATE_A_TOTAL_OF_10000_POINTS_SCORED\0"
    "ACCUMULATE_A_TOTAL_OF_20000_POINTS_SCORED\0"
    "BREAK_THE_ALL_TIME_RECORD_POINTS_SCORED\0"
    "ACCUMULATE_A_TOTAL_OF_500_REBOUNDS\0"
    "ACCUMULATE_A_TOTAL_OF_1000_REBOUNDS\0"
    "ACCUMULATE_A_TOTAL_OF_2500_REBOUNDS\0"
    "ACCUMULATE_A_TOTAL_OF_5000_REBOUNDS\0"
    "BREAK_THE_ALL_TIME_RECORD_REBOUNDS\0"
    "ACCUMULATE_A_TOTAL_OF_500_ASSISTS\0"
    "ACCUMULATE_A_TOTAL_OF_1000_ASSISTS\0"
    "ACCUMULATE_A_TOTAL_OF_2500_ASSISTS\0"
    "ACCUMULATE_A_TOTAL_OF_5000_ASSISTS\0"
    "BREAK_THE_ALL_TIME_RECORD_ASSISTS\0"
    "ACCUMULATE_A_TOTAL_OF_500_STEALS\0"
    "ACCUMULATE_A_TOTAL_OF_1000_STEALS\0"
    "ACCUMULATE_A_TOTAL_OF_2000_STEALS\0"
    "BREAK_THE_ALL_TIME_RECORD_STEALS\0"
    "ACCUMULATE_A_TOTAL_OF_500_BLOCKS\0"
    "ACCUMULATE_A_TOTAL_OF_1000_BLOCKS\0"
    "ACCUMULATE_A_TOTAL_OF_2000_BLOCKS\0"
    "BREAK_THE_ALL_TIME_RECORD_BLOCKS\0"
    "ACCUMULATE_A_TOTAL_OF_500_3PT_SHOTS_MADE\0"
    "ACCUMULATE_A_TOTAL_OF_1000_3PT_SHOTS_MADE\0"
    "ACCUMULATE_A_TOTAL_OF_2000_3PT_SHOTS_MADE\0"
    "BREAK_THE_ALL_TIME_RECORD_3PT_SHOTS_MADE\0"
    "ACCUMULATE_A_TOTAL_OF_1000_FTS_MADE\0"
    "ACCUMULATE_A_TOTAL_OF_2500_FTS_MADE\0"
    "BREAK_THE_ALL_TIME_RECORD_FTS_MADE\0"
    "BREAK_SINGLE_GAME_RECORD_POINTS\0"
    "BREAK_SINGLE_GAME_RECORD_REBOUNDS\0"
    "BREAK_SINGLE_GAME_RECORD_ASSISTS\0"
    "BREAK_SINGLE_GAME_RECORD_STEALS\0"
    "BREAK_SINGLE_GAME_RECORD_BLOCKS\0"
    "BREAK_SINGLE_GAME_RECORD_3PT_SHOTS_MADE\0"
    "BREAK_SINGLE_SEASON_RECORD_POINTS\0"
    "BREAK_SINGLE_SEASON_RECORD_REBOUNDS\0"
    "BREAK_SINGLE_SEASON_RECORD_ASSISTS\0"
    "BREAK_SINGLE_SEASON_RECORD_STEALS\0"
    "BREAK_SINGLE_SEASON_RECORD_BLOCKS\0"
    "BREAK_SINGLE_SEASON_RECORD_3PT_SHOTS_MADE\0",
    4, k_CAREERMODE_FANBONUS__FAN_BONUS_STAT_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INGAME_BOOKEND = SequentialEnum<"CAREERMODE_INGAME_BOOKEND", "NONE #28">(4);

R::ENUMVALUE k_CAREERMODE_INTERACTION_PACKAGES__CHECK_MILESTONE_TYPEValues[] = {
    Value("NO_CHECK", 0), Value("ENTITY_MILESTONE_AND_KEEP_OPEN", 1), Value("ENTITY_MILESTONE_AND_CLOSE", 2),
    Value("PACKAGE_MILESTONE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__CHECK_MILESTONE_TYPE = Enum(
    "CAREERMODE_INTERACTION_PACKAGES::CHECK_MILESTONE_TYPE\0"
    "NO_CHECK\0"
    "ENTITY_MILESTONE_AND_KEEP_OPEN\0"
    "ENTITY_MILESTONE_AND_CLOSE\0"
    "PACKAGE_MILESTONE\0",
    4, k_CAREERMODE_INTERACTION_PACKAGES__CHECK_MILESTONE_TYPEValues);

R::ENUMVALUE k_CAREERMODE_INTERACTION_PACKAGES__CUSTOM_TYPEValues[] = {Value("NONE", 0),
                                                                       Value("MARK_PACKAGE_COMPLETE", 1),
                                                                       Value("UNLOCK_TIER_1", 2),
                                                                       Value("UNLOCK_TIER_2", 3),
                                                                       Value("UNLOCK_TIER_3", 4),
                                                                       Value("UNLOCK_TIER_4", 5),
                                                                       Value("UNLOCK_TIER_5", 6),
                                                                       Value("ADD_FOLLOWERS", 7),
                                                                       Value("WAIT_UNTIL_ENOUGH_FOLLOWERS", 8),
                                                                       Value("NEGOTIATE_CONTRACT", 9),
                                                                       Value("NEGOTIATE_CONTRACT_FIRST_SHOE", 10),
                                                                       Value("NEGOTIATE_CONTRACT_LOSING_SHOE", 11),
                                                                       Value("PICK_SHOE_ENTITY", 12),
                                                                       Value("MOTIVATOR_FLASHBACK_GAME_WON", 13),
                                                                       Value("TRAILBLAZER_FLASHBACK_GAME_WON", 14)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__CUSTOM_TYPE = Enum(
    "CAREERMODE_INTERACTION_PACKAGES::CUSTOM_TYPE\0"
    "NONE\0"
    "MARK_PACKAGE_COMPLETE\0"
    "UNLOCK_TIER_1\0"
    "UNLOCK_TIER_2\0"
    "UNLOCK_TIER_3\0"
    "UNLOCK_TIER_4\0"
    "UNLOCK_TIER_5\0"
    "ADD_FOLLOWERS\0"
    "WAIT_UNTIL_ENOUGH_FOLLOWERS\0"
    "NEGOTIATE_CONTRACT\0"
    "NEGOTIATE_CONTRACT_FIRST_SHOE\0"
    "NEGOTIATE_CONTRACT_LOSING_SHOE\0"
    "PICK_SHOE_ENTITY\0"
    "MOTIVATOR_FLASHBACK_GAME_WON\0"
    "TRAILBLAZER_FLASHBACK_GAME_WON\0",
    4, k_CAREERMODE_INTERACTION_PACKAGES__CUSTOM_TYPEValues);

R::ENUMVALUE k_CAREERMODE_INTERACTION_PACKAGES__DURATION_COMBINATION_TYPEValues[] = {Value("FIRST", 0),
                                                                                     Value("LAST", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__DURATION_COMBINATION_TYPE = Enum(
    "CAREERMODE_INTERACTION_PACKAGES::DURATION_COMBINATION_TYPE\0"
    "FIRST\0"
    "LAST\0",
    4, k_CAREERMODE_INTERACTION_PACKAGES__DURATION_COMBINATION_TYPEValues);

R::ENUMVALUE k_CAREERMODE_INTERACTION_PACKAGES__EXPIRATION_TYPEValues[] = {
    Value("SKIP", 0), Value("KILL", 1), Value("TEXT", 2), Value("TEXT_THEN_SKIP", 3), Value("TEXT_THEN_KILL", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__EXPIRATION_TYPE = Enum(
    "CAREERMODE_INTERACTION_PACKAGES::EXPIRATION_TYPE\0"
    "SKIP\0"
    "KILL\0"
    "TEXT\0"
    "TEXT_THEN_SKIP\0"
    "TEXT_THEN_KILL\0",
    4, k_CAREERMODE_INTERACTION_PACKAGES__EXPIRATION_TYPEValues);

R::ENUMVALUE k_CAREERMODE_INTERACTION_PACKAGES__INTERACTION_STATEValues[] = {
    Value("INCOMPLETE_NOT_PROCESSED", 0), Value("INCOMPLETE_BLOCKED", 1), Value("INCOMPLETE_UNBLOCKED_DELAYED", 2),
    Value("INCOMPLETE_WAITING", 3),       Value("IN_PROGRESS", 4),        Value("COMPLETED", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__INTERACTION_STATE = Enum(
    "CAREERMODE_INTERACTION_PACKAGES::INTERACTION_STATE\0"
    "INCOMPLETE_NOT_PROCESSED\0"
    "INCOMPLETE_BLOCKED\0"
    "INCOMPLETE_UNBLOCKED_DELAYED\0"
    "INCOMPLETE_WAITING\0"
    "IN_PROGRESS\0"
    "COMPLETED\0",
    4, k_CAREERMODE_INTERACTION_PACKAGES__INTERACTION_STATEValues);

R::ENUMVALUE k_CAREERMODE_INTERACTION_PACKAGES__INTERACTION_TYPEValues[] = {Value("NONE", 0),
                                                                            Value("SCENE", 1),
                                                                            Value("TEXT", 2),
                                                                            Value("SOCIAL_MEDIA_MESSAGE", 3),
                                                                            Value("ENDORSEMENT", 4),
                                                                            Value("UNLOCK_ENTITY", 5),
                                                                            Value("UNLOCK_OR_UPGRADE_ENTITY", 6),
                                                                            Value("MENU", 7),
                                                                            Value("STORY_CHAPTER", 8),
                                                                            Value("AGENT_OFFICE", 9),
                                                                            Value("CUSTOM", 10)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__INTERACTION_TYPE = Enum(
    "CAREERMODE_INTERACTION_PACKAGES::INTERACTION_TYPE\0"
    "NONE\0"
    "SCENE\0"
    "TEXT\0"
    "SOCIAL_MEDIA_MESSAGE\0"
    "ENDORSEMENT\0"
    "UNLOCK_ENTITY\0"
    "UNLOCK_OR_UPGRADE_ENTITY\0"
    "MENU\0"
    "STORY_CHAPTER\0"
    "AGENT_OFFICE\0"
    "CUSTOM\0",
    4, k_CAREERMODE_INTERACTION_PACKAGES__INTERACTION_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__OBJECTIVE_SOURCE =
    SequentialEnum<"CAREERMODE_INTERACTION_PACKAGES::OBJECTIVE_SOURCE",
                   "NONE TEAM #19 ASS_COACH #14 AGENT #1 BARBER_DOC">(4);

R::ENUMVALUE k_CAREERMODE_INTERACTION_PACKAGES__OBJECTIVE_TEXT_TYPEValues[] = {Value("NONE", 0),
                                                                               Value("GO_TO_BRAMSEL", 1),
                                                                               Value("GO_TO_AGENT_OFFICE", 2),
                                                                               Value("GO_TO_BARBERSHOP", 3),
                                                                               Value("GO_TO_LIVE_PRACTICE", 4),
                                                                               Value("GO_TO_QLX_STORE", 5),
                                                                               Value("GO_TO_NEWSSTAND", 6),
                                                                               Value("GO_TO_TALVEN", 7),
                                                                               Value("GO_TO_RECORDING_STUDIO", 8),
                                                                               Value("GO_TO_TATTOO_PARLOR", 9),
                                                                               Value("GO_TO_TRAINING_FACILITY", 10),
                                                                               Value("GO_TO_VENUE", 11),
                                                                               Value("TALK_TO_NEWSSTAND_GUY", 12)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__OBJECTIVE_TEXT_TYPE = Enum(
    "CAREERMODE_INTERACTION_PACKAGES::OBJECTIVE_TEXT_TYPE\0"
    "NONE\0"
    "GO_TO_BRAMSEL\0"
    "GO_TO_AGENT_OFFICE\0"
    "GO_TO_BARBERSHOP\0"
    "GO_TO_LIVE_PRACTICE\0"
    "GO_TO_QLX_STORE\0"
    "GO_TO_NEWSSTAND\0"
    "GO_TO_TALVEN\0"
    "GO_TO_RECORDING_STUDIO\0"
    "GO_TO_TATTOO_PARLOR\0"
    "GO_TO_TRAINING_FACILITY\0"
    "GO_TO_VENUE\0"
    "TALK_TO_NEWSSTAND_GUY\0",
    4, k_CAREERMODE_INTERACTION_PACKAGES__OBJECTIVE_TEXT_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__PACKAGE_ID =
    SequentialEnum<"CAREERMODE_INTERACTION_PACKAGES::PACKAGE_ID",
                   "NONE TEST #83 CAREER_LEADERSHIP_MOTIVATOR CAREER_LEADERSHIP_TRAILBLAZER">(4);

R::ENUMVALUE k_CAREERMODE_INTERACTION_PACKAGES__REWARD_TYPEValues[] = {Value("NORMAL", 0),
                                                                       Value("BADGE_UNLOCK_OR_LEVELUP", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__REWARD_TYPE = Enum(
    "CAREERMODE_INTERACTION_PACKAGES::REWARD_TYPE\0"
    "NORMAL\0"
    "BADGE_UNLOCK_OR_LEVELUP\0",
    4, k_CAREERMODE_INTERACTION_PACKAGES__REWARD_TYPEValues);

R::ENUMVALUE k_CAREERMODE_INTERACTION_PACKAGES__TRACKED_ACTIVITYValues[] = {
    Value("BARBERSHOP", 0),     Value("TATTOO_PARLOR", 1),       Value("BRISKOL", 2),
    Value("QLX_STORE", 3),      Value("PARK_CLOTHING_STORE", 4), Value("TEAM_PRACTICE_FACILITY", 5),
    Value("AGENT_OFFICE", 6),   Value("BOOST_STAND", 7),         Value("BRAMSEL", 8),
    Value("EDIT_PLAYER_LAB", 9)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_INTERACTION_PACKAGES__TRACKED_ACTIVITY = Enum(
    "CAREERMODE_INTERACTION_PACKAGES::TRACKED_ACTIVITY\0"
    "BARBERSHOP\0"
    "TATTOO_PARLOR\0"
    "BRISKOL\0"
    "QLX_STORE\0"
    "PARK_CLOTHING_STORE\0"
    "TEAM_PRACTICE_FACILITY\0"
    "AGENT_OFFICE\0"
    "BOOST_STAND\0"
    "BRAMSEL\0"
    "EDIT_PLAYER_LAB\0",
    4, k_CAREERMODE_INTERACTION_PACKAGES__TRACKED_ACTIVITYValues);

R::ENUMVALUE k_CAREERMODE_LIVEPRACTICES__DRILL_DIFFICULTYValues[] = {Value("EASY", 0), Value("MEDIUM", 1),
                                                                     Value("HARD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_LIVEPRACTICES__DRILL_DIFFICULTY = Enum(
    "CAREERMODE_LIVEPRACTICES::DRILL_DIFFICULTY\0"
    "EASY\0"
    "MEDIUM\0"
    "HARD\0",
    4, k_CAREERMODE_LIVEPRACTICES__DRILL_DIFFICULTYValues);

R::ENUMVALUE k_CAREERMODE_LIVEPRACTICES__INTRO_SITUATIONValues[] = {Value("NONE", 0),
                                                                    Value("POST_FIRST_GAME_OF_FIRST_SEASON", 1),
                                                                    Value("START_OF_SEASON", 2),
                                                                    Value("POST_ALL_STAR_BREAK", 3),
                                                                    Value("END_OF_SEASON_PLAYOFFS", 4),
                                                                    Value("FIGHTING_FOR_PLAYOFFS", 5),
                                                                    Value("END_OF_SEASON_NO_PLAYOFFS", 6),
                                                                    Value("LOSING_STREAK", 7),
                                                                    Value("LOSE_GAME", 8),
                                                                    Value("WIN_GAME", 9),
                                                                    Value("LEGEND_IN_ATTENDANCE", 10),
                                                                    Value("GENERAL", 11)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_LIVEPRACTICES__INTRO_SITUATION = Enum(
    "CAREERMODE_LIVEPRACTICES::INTRO_SITUATION\0"
    "NONE\0"
    "POST_FIRST_GAME_OF_FIRST_SEASON\0"
    "START_OF_SEASON\0"
    "POST_ALL_STAR_BREAK\0"
    "END_OF_SEASON_PLAYOFFS\0"
    "FIGHTING_FOR_PLAYOFFS\0"
    "END_OF_SEASON_NO_PLAYOFFS\0"
    "LOSING_STREAK\0"
    "LOSE_GAME\0"
    "WIN_GAME\0"
    "LEGEND_IN_ATTENDANCE\0"
    "GENERAL\0",
    4, k_CAREERMODE_LIVEPRACTICES__INTRO_SITUATIONValues);

R::ENUMVALUE k_CAREERMODE_LIVEPRACTICES__PRACTICE_TYPEValues[] = {Value("DONT_CARE", 0), Value("STRUCTURED", 1),
                                                                  Value("UNSTRUCTURED", 2), Value("TEAM_WORKOUTS", 3),
                                                                  Value("PERSONAL_TRAINER", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_LIVEPRACTICES__PRACTICE_TYPE = Enum(
    "CAREERMODE_LIVEPRACTICES::PRACTICE_TYPE\0"
    "DONT_CARE\0"
    "STRUCTURED\0"
    "UNSTRUCTURED\0"
    "TEAM_WORKOUTS\0"
    "PERSONAL_TRAINER\0",
    4, k_CAREERMODE_LIVEPRACTICES__PRACTICE_TYPEValues);

R::ENUMVALUE k_CAREERMODE_LIVEPRACTICES__TRAINING_SCENARIOValues[] = {Value("NONE", 0),
                                                                      Value("DEFEND_BETTER", 1),
                                                                      Value("REBOUND_BETTER", 2),
                                                                      Value("SHOOT_BETTER", 3),
                                                                      Value("LATE_GAME_BETTER", 4),
                                                                      Value("TRANSITION_OFFENSE_BETTER", 5),
                                                                      Value("TRANSITION_DEFENSE_BETTER", 6)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_LIVEPRACTICES__TRAINING_SCENARIO = Enum(
    "CAREERMODE_LIVEPRACTICES::TRAINING_SCENARIO\0"
    "NONE\0"
    "DEFEND_BETTER\0"
    "REBOUND_BETTER\0"
    "SHOOT_BETTER\0"
    "LATE_GAME_BETTER\0"
    "TRANSITION_OFFENSE_BETTER\0"
    "TRANSITION_DEFENSE_BETTER\0",
    4, k_CAREERMODE_LIVEPRACTICES__TRAINING_SCENARIOValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_LIVE_PERFORMANCE_SEQUENCE =
    SequentialEnum<"CAREERMODE_LIVE_PERFORMANCE_SEQUENCE", "NONE #140 ZT_HUXVEL_AUDIO_SEQUENCE">(4);

R::ENUMVALUE k_CAREERMODE_MILESTONES__ALLSTAR_SELECTION_RESULTValues[] = {Value("NONE", 0), Value("NOT_CAPTAIN", 1),
                                                                          Value("CAPTAIN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_MILESTONES__ALLSTAR_SELECTION_RESULT = Enum(
    "CAREERMODE_MILESTONES::ALLSTAR_SELECTION_RESULT\0"
    "NONE\0"
    "NOT_CAPTAIN\0"
    "CAPTAIN\0",
    4, k_CAREERMODE_MILESTONES__ALLSTAR_SELECTION_RESULTValues);

R::ENUMVALUE k_CAREERMODE_MILESTONES__MILESTONEValues[] = {Value("NONE", 0),
                                                           Value("ROTATION_SIXTH_MAN", 1),
                                                           Value("STANDINGS_CLINCH_BEST_RECORD", 2),
                                                           Value("STANDINGS_CLINCH_CONFERENCE", 3),
                                                           Value("STANDINGS_CLINCH_BERTH", 4),
                                                           Value("PLAYOFFS_WIN_CONFERENCE_FINALS", 5),
                                                           Value("PLAYOFFS_WIN_CONFERENCE_SEMIS", 6),
                                                           Value("PLAYOFFS_WIN_QLX_FINALS", 7),
                                                           Value("PLAYOFFS_WIN_CONFERENCE_QUARTERS", 8),
                                                           Value("MADE_RISING_STARS_GAME", 9),
                                                           Value("ALLSTAR_VOTING_START", 10),
                                                           Value("ALLSTAR_VOTING_TOP20", 11),
                                                           Value("ALLSTAR_VOTING_SELECTED", 12),
                                                           Value("ALLSTAR_VOTING_CAPTAIN", 13),
                                                           Value("ALLSTAR_VOTING_TOP1", 14),
                                                           Value("PLAYER_OF_THE_MONTH", 15),
                                                           Value("ROOKIE_OF_THE_MONTH", 16),
                                                           Value("DUNK_CONTEST_SELECTED", 17),
                                                           Value("THREEPT_CONTEST_SELECTED", 18),
                                                           Value("ROOKIE_OF_THE_YEAR_VOTING_TOP5", 19),
                                                           Value("MVP_VOTING_TOP5", 20),
                                                           Value("TOVRIN_STARTER", 21),
                                                           Value("TOVRIN_STARTER_GAME1", 22),
                                                           Value("TOVRIN_STARTER_GAME5", 23),
                                                           Value("TOVRIN_STARTER_GAME10", 24),
                                                           Value("TOVRIN_FRANCHISE_PLAYER", 25),
                                                           Value("TOVRIN_FRANCHISE_PLAYER_GAME5", 26),
                                                           Value("TOVRIN_FRANCHISE_PLAYER_GAME10", 27),
                                                           Value("INCREASE_TEAMMATE_CHEMISTRY", 28),
                                                           Value("UNLOCK_JERSEY_SELECTION", 29),
                                                           Value("UNLOCK_ARENA_MUSIC_SELECTION", 30),
                                                           Value("UNLOCK_PLAYBOOK_AND_ROTATION_ORIGINAL_TEAM", 31),
                                                           Value("UNLOCK_PLAYBOOK_AND_ROTATION_TRADED_TEAM", 32),
                                                           Value("UNLOCK_TRADE_REQUEST_SELECTION", 33),
                                                           Value("GAME_GOALS_QLX_DRAMA_PT1_STARTER", 34),
                                                           Value("GAME_GOALS_QLX_DRAMA_PT2_GENERAL_GOALS", 35),
                                                           Value("GAME_GOALS_QLX_DRAMA_PT2_GENERAL_LEADER", 36),
                                                           Value("GAME_GOALS_QLX_DRAMA_PT2_TEAM_GRADE", 37),
                                                           Value("GAME_GOALS_QLX_DRAMA_PT2_GENERAL_BEAT_VAVI", 38),
                                                           Value("GAME_GOALS_QLX_DRAMA_PT2_NEW_STARTER", 39)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_MILESTONES__MILESTONE = Enum(
    "CAREERMODE_MILESTONES::MILESTONE\0"
    "NONE\0"
    "ROTATION_SIXTH_MAN\0"
    "STANDINGS_CLINCH_BEST_RECORD\0"
    "STANDINGS_CLINCH_CONFERENCE\0"
    "STANDINGS_CLINCH_BERTH\0"
    "PLAYOFFS_WIN_CONFERENCE_FINALS\0"
    "PLAYOFFS_WIN_CONFERENCE_SEMIS\0"
    "PLAYOFFS_WIN_QLX_FINALS\0"
    "PLAYOFFS_WIN_CONFERENCE_QUARTERS\0"
    "MADE_RISING_STARS_GAME\0"
    "ALLSTAR_VOTING_START\0"
    "ALLSTAR_VOTING_TOP20\0"
    "ALLSTAR_VOTING_SELECTED\0"
    "ALLSTAR_VOTING_CAPTAIN\0"
    "ALLSTAR_VOTING_TOP1\0"
    "PLAYER_OF_THE_MONTH\0"
    "ROOKIE_OF_THE_MONTH\0"
    "DUNK_CONTEST_SELECTED\0"
    "THREEPT_CONTEST_SELECTED\0"
    "ROOKIE_OF_THE_YEAR_VOTING_TOP5\0"
    "MVP_VOTING_TOP5\0"
    "TOVRIN_STARTER\0"
    "TOVRIN_STARTER_GAME1\0"
    "TOVRIN_STARTER_GAME5\0"
    "TOVRIN_STARTER_GAME10\0"
    "TOVRIN_FRANCHISE_PLAYER\0"
    "TOVRIN_FRANCHISE_PLAYER_GAME5\0"
    "TOVRIN_FRANCHISE_PLAYER_GAME10\0"
    "INCREASE_TEAMMATE_CHEMISTRY\0"
    "UNLOCK_JERSEY_SELECTION\0"
    "UNLOCK_ARENA_MUSIC_SELECTION\0"
    "UNLOCK_PLAYBOOK_AND_ROTATION_ORIGINAL_TEAM\0"
    "UNLOCK_PLAYBOOK_AND_ROTATION_TRADED_TEAM\0"
    "UNLOCK_TRADE_REQUEST_SELECTION\0"
    "GAME_GOALS_QLX_DRAMA_PT1_STARTER\0"
    "GAME_GOALS_QLX_DRAMA_PT2_GENERAL_GOALS\0"
    "GAME_GOALS_QLX_DRAMA_PT2_GENERAL_LEADER\0"
    "GAME_GOALS_QLX_DRAMA_PT2_TEAM_GRADE\0"
    "GAME_GOALS_QLX_DRAMA_PT2_GENERAL_BEAT_VAVI\0"
    "GAME_GOALS_QLX_DRAMA_PT2_NEW_STARTER\0",
    4, k_CAREERMODE_MILESTONES__MILESTONEValues);

R::ENUMVALUE k_CAREERMODE_NOTIFICATION_OVERNEXTMENU__NOTIFICATION_TYPEValues[] = {
    Value("NONE", 0), Value("SHOW_ALL_STAR_VOTING", 1), Value("SHOW_3PTDUNKCONTEST", 2), Value("SHOW_ROTY_MVP", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_NOTIFICATION_OVERNEXTMENU__NOTIFICATION_TYPE = Enum(
    "CAREERMODE_NOTIFICATION_OVERNEXTMENU::NOTIFICATION_TYPE\0"
    "NONE\0"
    "SHOW_ALL_STAR_VOTING\0"
    "SHOW_3PTDUNKCONTEST\0"
    "SHOW_ROTY_MVP\0",
    4, k_CAREERMODE_NOTIFICATION_OVERNEXTMENU__NOTIFICATION_TYPEValues);

R::ENUMVALUE k_CAREERMODE_OFFCOURT__CONTRACT_EXTRA_PAYMENT_TYPEValues[] = {
    Value("NONE", 0), Value("FREE_SHOES", 1), Value("STORE_DISCOUNT", 2), Value("BRISKOL_ENERGY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__CONTRACT_EXTRA_PAYMENT_TYPE = Enum(
    "CAREERMODE_OFFCOURT::CONTRACT_EXTRA_PAYMENT_TYPE\0"
    "NONE\0"
    "FREE_SHOES\0"
    "STORE_DISCOUNT\0"
    "BRISKOL_ENERGY\0",
    4, k_CAREERMODE_OFFCOURT__CONTRACT_EXTRA_PAYMENT_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__CONTRACT_ID =
    CountedEnum<"CAREERMODE_OFFCOURT::CONTRACT_ID", 14>(4);

R::ENUMVALUE k_CAREERMODE_OFFCOURT__CONTRACT_NEGOTIABLE_PAYMENT_TYPEValues[] = {
    Value("XQ_PER_EVENT", 0), Value("PAYOUT_EVENTS", 1), Value("EXTRA", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__CONTRACT_NEGOTIABLE_PAYMENT_TYPE = Enum(
    "CAREERMODE_OFFCOURT::CONTRACT_NEGOTIABLE_PAYMENT_TYPE\0"
    "XQ_PER_EVENT\0"
    "PAYOUT_EVENTS\0"
    "EXTRA\0",
    4, k_CAREERMODE_OFFCOURT__CONTRACT_NEGOTIABLE_PAYMENT_TYPEValues);

R::ENUMVALUE k_CAREERMODE_OFFCOURT__CONTRACT_PAYMENT_LERP_POINTValues[] = {
    Value("MIN", 0),         Value("TIER_1_BASE", 1), Value("TIER_2_BASE", 2), Value("TIER_3_BASE", 3),
    Value("TIER_4_BASE", 4), Value("TIER_5_BASE", 5), Value("MAX", 6)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__CONTRACT_PAYMENT_LERP_POINT = Enum(
    "CAREERMODE_OFFCOURT::CONTRACT_PAYMENT_LERP_POINT\0"
    "MIN\0"
    "TIER_1_BASE\0"
    "TIER_2_BASE\0"
    "TIER_3_BASE\0"
    "TIER_4_BASE\0"
    "TIER_5_BASE\0"
    "MAX\0",
    4, k_CAREERMODE_OFFCOURT__CONTRACT_PAYMENT_LERP_POINTValues);

R::ENUMVALUE k_CAREERMODE_OFFCOURT__CONTRACT_PAYOUT_EVENTValues[] = {Value("NONE", 0),
                                                                     Value("ALLEY_OOP_ASSIST", 1),
                                                                     Value("ALLEY_OOP_MADE", 2),
                                                                     Value("ALLEY_OOPS_MADE_3", 3),
                                                                     Value("AND_ONE_CONVERTED", 4),
                                                                     Value("ASSIST", 5),
                                                                     Value("ASSIST_OFF_PICK_AND_ROLL_BH", 6),
                                                                     Value("AWARD_PLAYER_OF_THE_GAME", 7),
                                                                     Value("AWARD_SLAM_DUNK_WINNER", 8),
                                                                     Value("AWARD_THREE_POINT_CONTEST_WINNER", 9),
                                                                     Value("BLOCK", 10),
                                                                     Value("CHASEDOWN_BLOCK", 11),
                                                                     Value("COMPLETED_GAME_OR_DRILL", 12),
                                                                     Value("CONTACT_DUNK_MADE", 13),
                                                                     Value("CORNER_3P_MADE", 14),
                                                                     Value("DUNK_MADE", 15),
                                                                     Value("ENTITY_MENTION", 16),
                                                                     Value("EUROSTEP_LAYUP_MADE", 17),
                                                                     Value("FASTBREAK_FG_MADE", 18),
                                                                     Value("FLASHY_ASSIST", 19),
                                                                     Value("FLASHY_DUNK_MADE", 20),
                                                                     Value("FREE_THROW_MADE", 21),
                                                                     Value("GAME_5_ASSISTS", 22),
                                                                     Value("GAME_LEAD_PTS_REB_AST_BLK_STL", 23),
                                                                     Value("GAME_10_ASSISTS", 24),
                                                                     Value("GAME_10_REBOUNDS", 25),
                                                                     Value("GAME_12_ASSISTS", 26),
                                                                     Value("GAME_12_REBOUNDS", 27),
                                                                     Value("GAME_15_ASSISTS", 28),
                                                                     Value("GAME_15_POINTS", 29),
                                                                     Value("GAME_15_POINTS_12_ASSISTS", 30),
                                                                     Value("GAME_15_POINTS_12_REBOUNDS", 31),
                                                                     Value("GAME_15_REBOUNDS", 32),
                                                                     Value("GAME_20_POINTS", 33),
                                                                     Value("GAME_20_POINTS_10_ASSISTS", 34),
                                                                     Value("GAME_20_POINTS_10_ASSISTS_10_REBOUNDS", 35),
                                                                     Value("GAME_20_POINTS_10_REBOUNDS", 36),
                                                                     Value("GAME_20_POINTS_15_ASSISTS", 37),
                                                                     Value("GAME_20_POINTS_15_REBOUNDS", 38),
                                                                     Value("GAME_25_POINTS", 39),
                                                                     Value("GAME_25_POINTS_12_ASSISTS", 40),
                                                                     Value("GAME_25_POINTS_12_REBOUNDS", 41),
                                                                     Value("GAME_3_3PT", 42),
                                                                     Value("GAME_5_3PT", 43),
                                                                     Value("GAME_3_BLOCKS", 44),
                                                                     Value("GAME_3_BLOCKS_3_STEALS", 45),
                                                                     Value("GAME_3_DUNKS", 46),
                                                                     Value("GAME_5_DUNKS", 47),
                                                                     Value("GAME_10_DUNKS", 48),
                                                                     Value("GAME_3_STEALS", 49),
                                                                     Value("GAME_30_POINTS", 50),
                                                                     Value("GAME_40_POINTS", 51),
                                                                     Value("GAME_50_POINTS", 52),
                                                                     Value("GAME_BUZZER_BEATER", 53),
                                                                     Value("GAME_DOUBLE_DOUBLES", 54),
                                                                     Value("GAME_TEAMMATE_GRADE_A_OR_HIGHER", 55),
                                                                     Value("GAME_TEAMMATE_GRADE_B_OR_HIGHER", 56),
                                                                     Value("GAME_TRIPLE_DOUBLES", 57),
                                                                     Value("GAME_WON", 58),
                                                                     Value("HALFCOURT_SHOT_MADE", 59),
                                                                     Value("HOPSTEP_LAYUP_MADE", 60),
                                                                     Value("LIMITLESS_3P_MADE", 61),
                                                                     Value("POINT", 62),
                                                                     Value("POSTERIZING_DUNK_MADE", 63),
                                                                     Value("REBOUND", 64),
                                                                     Value("RUNNER_OR_FLOATER_MADE", 65),
                                                                     Value("SCORE_OFF_PICK_AND_ROLL_BH", 66),
                                                                     Value("SHOT_MADE", 67),
                                                                     Value("SPIN_LAYUP_MADE", 68),
                                                                     Value("STEAL", 69),
                                                                     Value("THREE_POINT_SHOT_MADE", 70),
                                                                     Value("UP_AND_UNDER_FG_MADE", 71)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__CONTRACT_PAYOUT_EVENT = Enum(
    "CAREERMODE_OFFCOURT::CONTRACT_PAYOUT_EVENT\0"
    "NONE\0"
    "ALLEY_OOP_ASSIST\0"
    "ALLEY_OOP_MADE\0"
    "ALLEY_OOPS_MADE_3\0"
    "AND_ONE_CONVERTED\0"
    "ASSIST\0"
    "ASSIST_OFF_PICK_AND_ROLL_BH\0"
    "AWARD_PLAYER_OF_THE_GAME\0"
    "AWARD_SLAM_DUNK_WINNER\0"
    "AWARD_THREE_POINT_CONTEST_WINNER\0"
    "BLOCK\0"
    "CHASEDOWN_BLOCK\0"
    "COMPLETED_GAME_OR_DRILL\0"
    "CONTACT_DUNK_MADE\0"
    "CORNER_3P_MADE\0"
    "DUNK_MADE\0"
    "ENTITY_MENTION\0"
    "EUROSTEP_LAYUP_MADE\0"
    "FASTBREAK_FG_MADE\0"
    "FLASHY_ASSIST\0"
    "FLASHY_DUNK_MADE\0"
    "FREE_THROW_MADE\0"
    "GAME_5_ASSISTS\0"
    "GAME_LEAD_PTS_REB_AST_BLK_STL\0"
    "GAME_10_ASSISTS\0"
    "GAME_10_REBOUNDS\0"
    "GAME_12_ASSISTS\0"
    "GAME_12_REBOUNDS\0"
    "GAME_15_ASSISTS\0"
    "GAME_15_POINTS\0"
    "GAME_15_POINTS_12_ASSISTS\0"
    "GAME_15_POINTS_12_REBOUNDS\0"
    "GAME_15_REBOUNDS\0"
    "GAME_20_POINTS\0"
    "GAME_20_POINTS_10_ASSISTS\0"
    "GAME_20_POINTS_10_ASSISTS_10_REBOUNDS\0"
    "GAME_20_POINTS_10_REBOUNDS\0"
    "GAME_20_POINTS_15_ASSISTS\0"
    "GAME_20_POINTS_15_REBOUNDS\0"
    "GAME_25_POINTS\0"
    "GAME_25_POINTS_12_ASSISTS\0"
    "GAME_25_POINTS_12_REBOUNDS\0"
    "GAME_3_3PT\0"
    "GAME_5_3PT\0"
    "GAME_3_BLOCKS\0"
    "GAME_3_BLOCKS_3_STEALS\0"
    "GAME_3_DUNKS\0"
    "GAME_5_DUNKS\0"
    "GAME_10_DUNKS\0"
    "GAME_3_STEALS\0"
    "GAME_30_POINTS\0"
    "GAME_40_POINTS\0"
    "GAME_50_POINTS\0"
    "GAME_BUZZER_BEATER\0"
    "GAME_DOUBLE_DOUBLES\0"
    "GAME_TEAMMATE_GRADE_A_OR_HIGHER\0"
    "GAME_TEAMMATE_GRADE_B_OR_HIGHER\0"
    "GAME_TRIPLE_DOUBLES\0"
    "GAME_WON\0"
    "HALFCOURT_SHOT_MADE\0"
    "HOPSTEP_LAYUP_MADE\0"
    "LIMITLESS_3P_MADE\0"
    "POINT\0"
    "POSTERIZING_DUNK_MADE\0"
    "REBOUND\0"
    "RUNNER_OR_FLOATER_MADE\0"
    "SCORE_OFF_PICK_AND_ROLL_BH\0"
    "SHOT_MADE\0"
    "SPIN_LAYUP_MADE\0"
    "STEAL\0"
    "THREE_POINT_SHOT_MADE\0"
    "UP_AND_UNDER_FG_MADE\0",
    4, k_CAREERMODE_OFFCOURT__CONTRACT_PAYOUT_EVENTValues);

R::ENUMVALUE k_CAREERMODE_OFFCOURT__CONTRACT_RESPONSEValues[] = {Value("ACCEPT", 0), Value("NEGOTIATE", 1),
                                                                 Value("REJECT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__CONTRACT_RESPONSE = Enum(
    "CAREERMODE_OFFCOURT::CONTRACT_RESPONSE\0"
    "ACCEPT\0"
    "NEGOTIATE\0"
    "REJECT\0",
    4, k_CAREERMODE_OFFCOURT__CONTRACT_RESPONSEValues);

R::ENUMVALUE k_CAREERMODE_OFFCOURT__CONTRACT_VALUE_TYPEValues[] = {Value("INITIAL", 0), Value("NEGOTIATED", 1),
                                                                   Value("REQUESTED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__CONTRACT_VALUE_TYPE = Enum(
    "CAREERMODE_OFFCOURT::CONTRACT_VALUE_TYPE\0"
    "INITIAL\0"
    "NEGOTIATED\0"
    "REQUESTED\0",
    4, k_CAREERMODE_OFFCOURT__CONTRACT_VALUE_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__ENTITY =
    SequentialEnum<"CAREERMODE_OFFCOURT::ENTITY", "NONE TEAM #19 ASS_COACH #14">(4);

R::ENUMVALUE k_CAREERMODE_OFFCOURT__NEGOTIATION_RESULTValues[] = {
    Value("NONE", 0), Value("SUCCESS", 1), Value("COUNTER", 2), Value("FAILED_LAST_OFFER_STANDS", 3),
    Value("WITHDRAWN", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__NEGOTIATION_RESULT = Enum(
    "CAREERMODE_OFFCOURT::NEGOTIATION_RESULT\0"
    "NONE\0"
    "SUCCESS\0"
    "COUNTER\0"
    "FAILED_LAST_OFFER_STANDS\0"
    "WITHDRAWN\0",
    4, k_CAREERMODE_OFFCOURT__NEGOTIATION_RESULTValues);

R::ENUMVALUE k_CAREERMODE_OFFCOURT__NEGOTIATION_STAGEValues[] = {Value("NORMAL", 0), Value("FINAL_OFFER", 1),
                                                                 Value("ANGRY_PUSHED_BACK", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__NEGOTIATION_STAGE = Enum(
    "CAREERMODE_OFFCOURT::NEGOTIATION_STAGE\0"
    "NORMAL\0"
    "FINAL_OFFER\0"
    "ANGRY_PUSHED_BACK\0",
    4, k_CAREERMODE_OFFCOURT__NEGOTIATION_STAGEValues);

R::ENUMVALUE k_CAREERMODE_OFFCOURT__REWARD_TIERValues[] = {Value("TIER_1", 0), Value("TIER_2", 1), Value("TIER_3", 2),
                                                           Value("TIER_4", 3), Value("TIER_5", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__REWARD_TIER = Enum(
    "CAREERMODE_OFFCOURT::REWARD_TIER\0"
    "TIER_1\0"
    "TIER_2\0"
    "TIER_3\0"
    "TIER_4\0"
    "TIER_5\0",
    4, k_CAREERMODE_OFFCOURT__REWARD_TIERValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_OFFCOURT__SHOE_ENTITY =
    SequentialEnum<"CAREERMODE_OFFCOURT::SHOE_ENTITY", "NONE BEST_OFFER #7">(4);

R::ENUMVALUE k_CAREERMODE_PLAYERMINUTES_FACTORValues[] = {Value("GRADE", 0), Value("ZOLT_PERFORMANCE_SCORE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PLAYERMINUTES_FACTOR = Enum(
    "CAREERMODE_PLAYERMINUTES_FACTOR\0"
    "GRADE\0"
    "ZOLT_PERFORMANCE_SCORE\0",
    4, k_CAREERMODE_PLAYERMINUTES_FACTORValues);

R::ENUMVALUE k_CAREERMODE_PROGRESSION__ATTRIBUTES__PRESET_TYPEValues[] = {Value("INITIAL", 0),
                                                                          Value("PRE_CAP_BUILDER", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PROGRESSION__ATTRIBUTES__PRESET_TYPE = Enum(
    "CAREERMODE_PROGRESSION::ATTRIBUTES::PRESET_TYPE\0"
    "INITIAL\0"
    "PRE_CAP_BUILDER\0",
    4, k_CAREERMODE_PROGRESSION__ATTRIBUTES__PRESET_TYPEValues);

R::ENUMVALUE k_CAREERMODE_PROGRESSION__BADGES__BADGE_COST_TIERValues[] = {Value("CHEAP", 0), Value("MEDIUM", 1),
                                                                          Value("PRICEY", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PROGRESSION__BADGES__BADGE_COST_TIER = Enum(
    "CAREERMODE_PROGRESSION::BADGES::BADGE_COST_TIER\0"
    "CHEAP\0"
    "MEDIUM\0"
    "PRICEY\0",
    4, k_CAREERMODE_PROGRESSION__BADGES__BADGE_COST_TIERValues);

R::ENUMVALUE k_CAREERMODE_PROGRESSION__EVENTS__GAME_CATEGORYValues[] = {Value("THREE_V_THREE", 0),
                                                                        Value("FIVE_V_FIVE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PROGRESSION__EVENTS__GAME_CATEGORY = Enum(
    "CAREERMODE_PROGRESSION::EVENTS::GAME_CATEGORY\0"
    "THREE_V_THREE\0"
    "FIVE_V_FIVE\0",
    4, k_CAREERMODE_PROGRESSION__EVENTS__GAME_CATEGORYValues);

R::ENUMVALUE k_CAREERMODE_PROGRESSION__EVENTS__SKILL_LEVEL_GAMETYPEValues[] = {Value("QLX", 0), Value("PARK", 1),
                                                                               Value("TALVEN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PROGRESSION__EVENTS__SKILL_LEVEL_GAMETYPE = Enum(
    "CAREERMODE_PROGRESSION::EVENTS::SKILL_LEVEL_GAMETYPE\0"
    "QLX\0"
    "PARK\0"
    "TALVEN\0",
    4, k_CAREERMODE_PROGRESSION__EVENTS__SKILL_LEVEL_GAMETYPEValues);

R::ENUMVALUE k_CAREERMODE_PROGRESSION__EVENTS__WORKOUT_CATEGORYValues[] = {
    Value("NONE", 0),    Value("SPEED", 1),    Value("VERTICAL", 2),
    Value("STAMINA", 3), Value("STRENGTH", 4), Value("ACCELERATION", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PROGRESSION__EVENTS__WORKOUT_CATEGORY = Enum(
    "CAREERMODE_PROGRESSION::EVENTS::WORKOUT_CATEGORY\0"
    "NONE\0"
    "SPEED\0"
    "VERTICAL\0"
    "STAMINA\0"
    "STRENGTH\0"
    "ACCELERATION\0",
    4, k_CAREERMODE_PROGRESSION__EVENTS__WORKOUT_CATEGORYValues);

R::ENUMVALUE k_CAREERMODE_PROGRESSION__FEATURES__UNLOCKABLE_FEATUREValues[] = {
    Value("NONE", 0),
    Value("ARRIVE_IN_STYLE", 1),
    Value("CELEBRATIONS_ABILITY", 2),
    Value("CHANGE_PLAYBOOK", 3),
    Value("CHANGE_ROTATION", 4),
    Value("CHANGE_TAKEOVER", 5),
    Value("CUSTOM_BALL", 6),
    Value("DOUBLE_XQ", 7),
    Value("EXTRA_BADGE_LOADOUT", 8),
    Value("EXTRA_DAILY_SPIN", 9),
    Value("FASHION_STUDIO", 10),
    Value("INFLUENCE_FREE_AGENCY_SIGNINGS", 11),
    Value("INFLUENCE_TRADES", 12),
    Value("JUMPSHOT_ANIMATION", 13),
    Value("JUMPSHOT_CREATOR", 14),
    Value("LEGEND_BADGE", 15),
    Value("LIFT_MAX_BADGE_LEVEL_ATTRIBUTE_REQUIREMENTS", 16),
    Value("MUSIC_STUDIO", 17),
    Value("VOZIVEVU_ACCELERATOR", 18),
    Value("BRAMSEL_BACKBOARDS", 19),
    Value("BRAMSEL_BALLS", 20),
    Value("BRAMSEL_BEAT_MACHINE", 21),
    Value("BRAMSEL_VIREDURE_ARCADE", 22),
    Value("BRAMSEL_FLOORS", 23),
    Value("BRAMSEL_INVITE_PLAYERS_FROM_OTHER_TEAMS", 24),
    Value("BRAMSEL_MINI_BASKETBALL", 25),
    Value("BRAMSEL_QLX_MURALS", 26),
    Value("BRAMSEL_NETS", 27),
    Value("BRAMSEL_PENTHOUSE", 28),
    Value("BRAMSEL_PENTHOUSE_TWO", 29),
    Value("BRAMSEL_PENTHOUSE_THREE", 30),
    Value("BRAMSEL_RIMS", 31),
    Value("BRAMSEL_SCOREBOARD", 32),
    Value("OVR_75_AND_UNDER_ACCESS", 33),
    Value("OVR_90_AND_ABOVE_ACCESS", 34),
    Value("PICK_SPAWN_LOCATION", 35),
    Value("PREGAME_RITUALS_ABILITY", 36),
    Value("SELECT_ARENA_SOUNDS", 37),
    Value("SELECT_GAMEDAY_JERSEY", 38),
    Value("SELECT_INTRO_MUSIC", 39),
    Value("SHIRT_OFF", 40),
    Value("SHOWOFF_TIER_1", 41),
    Value("SHOWOFF_TIER_2", 42),
    Value("SHOWOFF_TIER_3", 43),
    Value("SHOWOFF_TIER_4", 44),
    Value("SHOWOFF_TIER_5", 45),
    Value("SHOWOFF_TIER_6", 46),
    Value("SIG_EMOTES_ABILITY", 47),
    Value("SIG_MOVEMENT_ABILITY", 48),
    Value("TATTOO_EQUIP_BACK", 49),
    Value("TATTOO_EQUIP_CHEST", 50),
    Value("TATTOO_EQUIP_NECK", 51),
    Value("TIME_TRAVEL", 52),
    Value("VIP", 53),
    Value("VIP_GOT_NEXT", 54),
    Value("IS_VIZOVERI_QUEST_COMPLETED", 55),
    Value("WAS_GLEAGUE_CHAMPION", 56),
    Value("IS_COLLEGE_QUEST_COMPLETED", 57),
    Value("REBIRTH", 58),
    Value("TAKEOVER_PERK_ACCELERATOR", 59),
    Value("TAKEOVER_PERK_STAY_WARM", 60),
    Value("TAKEOVER_PERK_SECOND_CHANCE", 61),
    Value("TAKEOVER_PERK_EXTENDER", 62),
    Value("TAKEOVER_PERK_JUICE", 63),
    Value("TAKEOVER_PERK_SPONGE", 64),
    Value("TAKEOVER_PERK_DECELERATOR", 65),
    Value("TAKEOVER_PERK_SABOTEUR", 66),
    Value("TAKEOVER_PERK_MINIMIZER", 67),
    Value("TAKEOVER_PERK_SUPPRESSOR", 68)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PROGRESSION__FEATURES__UNLOCKABLE_FEATURE = Enum(
    "CAREERMODE_PROGRESSION::FEATURES::UNLOCKABLE_FEATURE\0"
    "NONE\0"
    "ARRIVE_IN_STYLE\0"
    "CELEBRATIONS_ABILITY\0"
    "CHANGE_PLAYBOOK\0"
    "CHANGE_ROTATION\0"
    "CHANGE_TAKEOVER\0"
    "CUSTOM_BALL\0"
    "DOUBLE_XQ\0"
    "EXTRA_BADGE_LOADOUT\0"
    "EXTRA_DAILY_SPIN\0"
    "FASHION_STUDIO\0"
    "INFLUENCE_FREE_AGENCY_SIGNINGS\0"
    "INFLUENCE_TRADES\0"
    "JUMPSHOT_ANIMATION\0"
    "JUMPSHOT_CREATOR\0"
    "LEGEND_BADGE\0"
    "LIFT_MAX_BADGE_LEVEL_ATTRIBUTE_REQUIREMENTS\0"
    "MUSIC_STUDIO\0"
    "VOZIVEVU_ACCELERATOR\0"
    "BRAMSEL_BACKBOARDS\0"
    "BRAMSEL_BALLS\0"
    "BRAMSEL_BEAT_MACHINE\0"
    "BRAMSEL_VIREDURE_ARCADE\0"
    "BRAMSEL_FLOORS\0"
    "BRAMSEL_INVITE_PLAYERS_FROM_OTHER_TEAMS\0"
    "BRAMSEL_MINI_BASKETBALL\0"
    "BRAMSEL_QLX_MURALS\0"
    "BRAMSEL_NETS\0"
    "BRAMSEL_PENTHOUSE\0"
    "BRAMSEL_PENTHOUSE_TWO\0"
    "BRAMSEL_PENTHOUSE_THREE\0"
    "BRAMSEL_RIMS\0"
    "BRAMSEL_SCOREBOARD\0"
    "OVR_75_AND_UNDER_ACCESS\0"
    "OVR_90_AND_ABOVE_ACCESS\0"
    "PICK_SPAWN_LOCATION\0"
    "PREGAME_RITUALS_ABILITY\0"
    "SELECT_ARENA_SOUNDS\0"
    "SELECT_GAMEDAY_JERSEY\0"
    "SELECT_INTRO_MUSIC\0"
    "SHIRT_OFF\0"
    "SHOWOFF_TIER_1\0"
    "SHOWOFF_TIER_2\0"
    "SHOWOFF_TIER_3\0"
    "SHOWOFF_TIER_4\0"
    "SHOWOFF_TIER_5\0"
    "SHOWOFF_TIER_6\0"
    "SIG_EMOTES_ABILITY\0"
    "SIG_MOVEMENT_ABILITY\0"
    "TATTOO_EQUIP_BACK\0"
    "TATTOO_EQUIP_CHEST\0"
    "TATTOO_EQUIP_NECK\0"
    "TIME_TRAVEL\0"
    "VIP\0"
    "VIP_GOT_NEXT\0"
    "IS_VIZOVERI_QUEST_COMPLETED\0"
    "WAS_GLEAGUE_CHAMPION\0"
    "IS_COLLEGE_QUEST_COMPLETED\0"
    "REBIRTH\0"
    "TAKEOVER_PERK_ACCELERATOR\0"
    "TAKEOVER_PERK_STAY_WARM\0"
    "TAKEOVER_PERK_SECOND_CHANCE\0"
    "TAKEOVER_PERK_EXTENDER\0"
    "TAKEOVER_PERK_JUICE\0"
    "TAKEOVER_PERK_SPONGE\0"
    "TAKEOVER_PERK_DECELERATOR\0"
    "TAKEOVER_PERK_SABOTEUR\0"
    "TAKEOVER_PERK_MINIMIZER\0"
    "TAKEOVER_PERK_SUPPRESSOR\0",
    4, k_CAREERMODE_PROGRESSION__FEATURES__UNLOCKABLE_FEATUREValues);

R::ENUMVALUE k_CAREERMODE_PURCHASED_DATA__ITEM_TYPEValues[] = {Value("CLOTHING", 0), Value("SHOE", 1),
                                                               Value("BRAMSEL_ITEM", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_PURCHASED_DATA__ITEM_TYPE = Enum(
    "CAREERMODE_PURCHASED_DATA::ITEM_TYPE\0"
    "CLOTHING\0"
    "SHOE\0"
    "BRAMSEL_ITEM\0",
    4, k_CAREERMODE_PURCHASED_DATA__ITEM_TYPEValues);

R::ENUMVALUE k_CAREERMODE_QUESTS__QUEST_TYPEValues[] = {
    Value("INVALID", 0),      Value("DAILY", 1), Value("WEEKLY", 2), Value("SEASON", 3),   Value("CAREER", 4),
    Value("NEIGHBORHOOD", 5), Value("EVENT", 6), Value("RIVAL", 7),  Value("INVISIBLE", 8)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_QUESTS__QUEST_TYPE = Enum(
    "CAREERMODE_QUESTS::QUEST_TYPE\0"
    "INVALID\0"
    "DAILY\0"
    "WEEKLY\0"
    "SEASON\0"
    "CAREER\0"
    "NEIGHBORHOOD\0"
    "EVENT\0"
    "RIVAL\0"
    "INVISIBLE\0",
    4, k_CAREERMODE_QUESTS__QUEST_TYPEValues);

R::ENUMVALUE k_CAREERMODE_QUEST_MANAGER__QUEST_STATUSValues[] = {
    Value("INVALID", 0),     Value("ACTIVE", 1),
    Value("COMPLETE", 2),    Value("EXPIRED", 3),
    Value("COMING_SOON", 4), Value("REWARD", 5),
    Value("REMOVE", 6),      Value("REMOVE_NOT_DONE", 7),
    Value("ACTIVE_NEW", 8),  Value("ACTIVE_MOVE_TO_TOP", 9)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_QUEST_MANAGER__QUEST_STATUS = Enum(
    "CAREERMODE_QUEST_MANAGER::QUEST_STATUS\0"
    "INVALID\0"
    "ACTIVE\0"
    "COMPLETE\0"
    "EXPIRED\0"
    "COMING_SOON\0"
    "REWARD\0"
    "REMOVE\0"
    "REMOVE_NOT_DONE\0"
    "ACTIVE_NEW\0"
    "ACTIVE_MOVE_TO_TOP\0",
    4, k_CAREERMODE_QUEST_MANAGER__QUEST_STATUSValues);

R::ENUMVALUE k_CAREERMODE_QUEST_MANAGER__SERVER_REQUEST_STATUSValues[] = {
    Value("INVALID", 0),       Value("START_SEND", 1),   Value("START_SENT", 2),    Value("START_SUCCESS", 3),
    Value("START_ERROR", 4),   Value("END_SEND", 5),     Value("END_SENT", 6),      Value("END_SUCCESS", 7),
    Value("END_ERROR", 8),     Value("EXPIRED_SEND", 9), Value("EXPIRED_SENT", 10), Value("EXPIRED_SUCCESS", 11),
    Value("EXPIRED_ERROR", 12)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_QUEST_MANAGER__SERVER_REQUEST_STATUS = Enum(
    "CAREERMODE_QUEST_MANAGER::SERVER_REQUEST_STATUS\0"
    "INVALID\0"
    "START_SEND\0"
    "START_SENT\0"
    "START_SUCCESS\0"
    "START_ERROR\0"
    "END_SEND\0"
    "END_SENT\0"
    "END_SUCCESS\0"
    "END_ERROR\0"
    "EXPIRED_SEND\0"
    "EXPIRED_SENT\0"
    "EXPIRED_SUCCESS\0"
    "EXPIRED_ERROR\0",
    4, k_CAREERMODE_QUEST_MANAGER__SERVER_REQUEST_STATUSValues);

R::ENUMVALUE k_CAREERMODE_REGULAR_SEASON_GAME_TIERValues[] = {Value("LOW", 0), Value("MEDIUM", 1), Value("HIGH", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_REGULAR_SEASON_GAME_TIER = Enum(
    "CAREERMODE_REGULAR_SEASON_GAME_TIER\0"
    "LOW\0"
    "MEDIUM\0"
    "HIGH\0",
    1, k_CAREERMODE_REGULAR_SEASON_GAME_TIERValues);

R::ENUMVALUE k_CAREERMODE_SEASON_SIM_STOP_REASONValues[] = {Value("UNKNOWN", 0),
                                                            Value("SCENE", 1),
                                                            Value("REGULAR_GAME", 2),
                                                            Value("RISING_STARS_CHALLENGE", 3),
                                                            Value("DUNK_CONTEST", 4),
                                                            Value("THREE_POINT_CONTEST", 5),
                                                            Value("ALL_STAR_GAME", 6),
                                                            Value("START_PLAYOFFS", 7),
                                                            Value("ADVANCE_PLAYOFFS_ROUND", 8),
                                                            Value("END_PLAYOFFS", 9),
                                                            Value("KELDRIM_GAME", 10),
                                                            Value("OFFCOURT_EVENT", 11)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_SEASON_SIM_STOP_REASON = Enum(
    "CAREERMODE_SEASON_SIM_STOP_REASON\0"
    "UNKNOWN\0"
    "SCENE\0"
    "REGULAR_GAME\0"
    "RISING_STARS_CHALLENGE\0"
    "DUNK_CONTEST\0"
    "THREE_POINT_CONTEST\0"
    "ALL_STAR_GAME\0"
    "START_PLAYOFFS\0"
    "ADVANCE_PLAYOFFS_ROUND\0"
    "END_PLAYOFFS\0"
    "KELDRIM_GAME\0"
    "OFFCOURT_EVENT\0",
    4, k_CAREERMODE_SEASON_SIM_STOP_REASONValues);

R::ENUMVALUE k_CAREERMODE_SEASON_STATS_BEFORE_GAMEValues[] = {Value("POINTS_PER_GAME", 0), Value("ASSISTS_PER_GAME", 1),
                                                              Value("REBOUNDS_PER_GAME", 2),
                                                              Value("BLOCKS_PER_GAME", 3), Value("STEALS_PER_GAME", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_SEASON_STATS_BEFORE_GAME = Enum(
    "CAREERMODE_SEASON_STATS_BEFORE_GAME\0"
    "POINTS_PER_GAME\0"
    "ASSISTS_PER_GAME\0"
    "REBOUNDS_PER_GAME\0"
    "BLOCKS_PER_GAME\0"
    "STEALS_PER_GAME\0",
    4, k_CAREERMODE_SEASON_STATS_BEFORE_GAMEValues);

R::ENUMVALUE k_CAREERMODE_VAVI_TEAM_CONFERENCE_CRITERIAValues[] = {
    Value("NONE", 0), Value("EITHER_CONFERENCE", 1), Value("OPPOSITE_CONFERENCE", 2), Value("SAME_CONFERENCE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_VAVI_TEAM_CONFERENCE_CRITERIA = Enum(
    "CAREERMODE_VAVI_TEAM_CONFERENCE_CRITERIA\0"
    "NONE\0"
    "EITHER_CONFERENCE\0"
    "OPPOSITE_CONFERENCE\0"
    "SAME_CONFERENCE\0",
    4, k_CAREERMODE_VAVI_TEAM_CONFERENCE_CRITERIAValues);

R::ENUMVALUE k_CAREERMODE_STICKS_STATS__FILTERValues[] = {Value("ALL", 0),
                                                          Value("HOME", 1),
                                                          Value("AWAY", 2),
                                                          Value("NATIONAL_TV_GAMES_ALL", 3),
                                                          Value("NATIONAL_TV_GAMES_HOME", 4),
                                                          Value("NATIONAL_TV_GAMES_AWAY", 5),
                                                          Value("NOT_STARTER", 6)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STICKS_STATS__FILTER = Enum(
    "CAREERMODE_STICKS_STATS::FILTER\0"
    "ALL\0"
    "HOME\0"
    "AWAY\0"
    "NATIONAL_TV_GAMES_ALL\0"
    "NATIONAL_TV_GAMES_HOME\0"
    "NATIONAL_TV_GAMES_AWAY\0"
    "NOT_STARTER\0",
    4, k_CAREERMODE_STICKS_STATS__FILTERValues);

R::ENUMVALUE k_CAREERMODE_STICKS_STATS__TIMEValues[] = {Value("NONE", 0),
                                                        Value("SEASON", 1),
                                                        Value("CAREER", 2),
                                                        Value("LAST_N_GAMES", 3),
                                                        Value("LAST_N_GAMES_WITH_CURRENT_GAME", 4),
                                                        Value("MAX_LAST_GAMES", 5),
                                                        Value("MAX_LAST_GAMES_WITH_CURRENT_GAME", 6),
                                                        Value("LAST_N_DAYS", 7),
                                                        Value("BETWEEN_DATES", 8),
                                                        Value("BETWEEN_DATES_CURRENT_SEASON", 9),
                                                        Value("PLAYOFFS", 10),
                                                        Value("FINALS", 11),
                                                        Value("LAST_N_GAMES_EACH_GAME", 12),
                                                        Value("LAST_N_GAMES_EACH_GAME_WITH_CURRENT_GAME", 13),
                                                        Value("MAX_LAST_GAMES_EACH_GAME", 14),
                                                        Value("MAX_LAST_GAMES_EACH_GAME_WITH_CURRENT_GAME", 15),
                                                        Value("CURRENT_GAME", 16),
                                                        Value("QUARTER_1", 17),
                                                        Value("QUARTER_2", 18),
                                                        Value("QUARTER_3", 19),
                                                        Value("QUARTER_4", 20),
                                                        Value("QUARTER_CURRENT", 21),
                                                        Value("LAST_QUARTER", 22),
                                                        Value("HALF_1", 23),
                                                        Value("HALF_2", 24),
                                                        Value("HALF_CURRENT", 25),
                                                        Value("LAST_HALF", 26),
                                                        Value("OVERTIME", 27)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STICKS_STATS__TIME = Enum(
    "CAREERMODE_STICKS_STATS::TIME\0"
    "NONE\0"
    "SEASON\0"
    "CAREER\0"
    "LAST_N_GAMES\0"
    "LAST_N_GAMES_WITH_CURRENT_GAME\0"
    "MAX_LAST_GAMES\0"
    "MAX_LAST_GAMES_WITH_CURRENT_GAME\0"
    "LAST_N_DAYS\0"
    "BETWEEN_DATES\0"
    "BETWEEN_DATES_CURRENT_SEASON\0"
    "PLAYOFFS\0"
    "FINALS\0"
    "LAST_N_GAMES_EACH_GAME\0"
    "LAST_N_GAMES_EACH_GAME_WITH_CURRENT_GAME\0"
    "MAX_LAST_GAMES_EACH_GAME\0"
    "MAX_LAST_GAMES_EACH_GAME_WITH_CURRENT_GAME\0"
    "CURRENT_GAME\0"
    "QUARTER_1\0"
    "QUARTER_2\0"
    "QUARTER_3\0"
    "QUARTER_4\0"
    "QUARTER_CURRENT\0"
    "LAST_QUARTER\0"
    "HALF_1\0"
    "HALF_2\0"
    "HALF_CURRENT\0"
    "LAST_HALF\0"
    "OVERTIME\0",
    4, k_CAREERMODE_STICKS_STATS__TIMEValues);

R::ENUMVALUE k_CAREERMODE_STORY_AGENTValues[] = {Value("RICKY", 0), Value("ASHLEY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_AGENT = Enum(
    "CAREERMODE_STORY_AGENT\0"
    "RICKY\0"
    "ASHLEY\0",
    4, k_CAREERMODE_STORY_AGENTValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_CHAPTER = SequentialEnum<"CAREERMODE_STORY_CHAPTER", "NONE #274">(4);

R::ENUMVALUE k_CAREERMODE_STORY_DRAFT_STOCK_TIERValues[] = {
    Value("FIRST_PICK", 0),         Value("TOP_THREE", 1),        Value("TOP_FIVE", 2),
    Value("EARLY_FIRST_ROUND", 3),  Value("MID_FIRST_ROUND", 4),  Value("LATE_FIRST_ROUND", 5),
    Value("EARLY_SECOND_ROUND", 6), Value("MID_SECOND_ROUND", 7), Value("LATE_SECOND_ROUND", 8),
    Value("UNDRAFTED", 9)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_DRAFT_STOCK_TIER = Enum(
    "CAREERMODE_STORY_DRAFT_STOCK_TIER\0"
    "FIRST_PICK\0"
    "TOP_THREE\0"
    "TOP_FIVE\0"
    "EARLY_FIRST_ROUND\0"
    "MID_FIRST_ROUND\0"
    "LATE_FIRST_ROUND\0"
    "EARLY_SECOND_ROUND\0"
    "MID_SECOND_ROUND\0"
    "LATE_SECOND_ROUND\0"
    "UNDRAFTED\0",
    4, k_CAREERMODE_STORY_DRAFT_STOCK_TIERValues);

R::ENUMVALUE k_CAREERMODE_STORY_FLOW_TYPEValues[] = {Value("PRE_GAME", 0), Value("POST_GAME", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_FLOW_TYPE = Enum(
    "CAREERMODE_STORY_FLOW_TYPE\0"
    "PRE_GAME\0"
    "POST_GAME\0",
    4, k_CAREERMODE_STORY_FLOW_TYPEValues);

R::ENUMVALUE k_CAREERMODE_STORY_FLOW_WITH_NONE_TYPEValues[] = {Value("PRE_GAME", 0), Value("POST_GAME", 1),
                                                               Value("NONE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_FLOW_WITH_NONE_TYPE = Enum(
    "CAREERMODE_STORY_FLOW_WITH_NONE_TYPE\0"
    "PRE_GAME\0"
    "POST_GAME\0"
    "NONE\0",
    4, k_CAREERMODE_STORY_FLOW_WITH_NONE_TYPEValues);

R::ENUMVALUE k_CAREERMODE_STORY_GAMEPLAYValues[] = {Value("NONE", 0), Value("KELDRIM", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_GAMEPLAY = Enum(
    "CAREERMODE_STORY_GAMEPLAY\0"
    "NONE\0"
    "KELDRIM\0",
    4, k_CAREERMODE_STORY_GAMEPLAYValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_IDOL = SequentialEnum<"CAREERMODE_STORY_IDOL", "UNDECIDED #4">(4);

R::ENUMVALUE k_CAREERMODE_STORY_LIVE_SLOTS_TYPEValues[] = {Value("NONE", 0), Value("LIVE_ARENA_ARRIVAL", 1),
                                                           Value("LIVE_ARENA_EXIT", 2), Value("LIVE_TUNNEL", 3),
                                                           Value("LIVE_LOCKER_ROOM", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_LIVE_SLOTS_TYPE = Enum(
    "CAREERMODE_STORY_LIVE_SLOTS_TYPE\0"
    "NONE\0"
    "LIVE_ARENA_ARRIVAL\0"
    "LIVE_ARENA_EXIT\0"
    "LIVE_TUNNEL\0"
    "LIVE_LOCKER_ROOM\0",
    4, k_CAREERMODE_STORY_LIVE_SLOTS_TYPEValues);

R::ENUMVALUE k_CAREERMODE_STORY_OFFSEASON_STAGEValues[] = {
    Value("NONE", 0),        Value("AWARDS_AND_SIMULATE", 1),     Value("WELCOME_MENU", 2), Value("BIG_MOVES_RECAP", 3),
    Value("FREE_AGENCY", 4), Value("RESIGN_WITH_CURRENT_TEAM", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_OFFSEASON_STAGE = Enum(
    "CAREERMODE_STORY_OFFSEASON_STAGE\0"
    "NONE\0"
    "AWARDS_AND_SIMULATE\0"
    "WELCOME_MENU\0"
    "BIG_MOVES_RECAP\0"
    "FREE_AGENCY\0"
    "RESIGN_WITH_CURRENT_TEAM\0",
    4, k_CAREERMODE_STORY_OFFSEASON_STAGEValues);

R::ENUMVALUE k_CAREERMODE_STORY_SLOTS_TYPEValues[] = {
    Value("ARENA_ARRIVAL", 0),    Value("ARENA_EXIT", 1),   Value("LIVE_LOCKER_ROOM", 2), Value("LOCKER_ROOM", 3),
    Value("TUNNEL", 4),           Value("SHOOT_AROUND", 5), Value("OPENING_TIP", 6),      Value("FAN_INTERACTIONS", 7),
    Value("PRESS_CONFERENCE", 8), Value("NONE", 9)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_STORY_SLOTS_TYPE = Enum(
    "CAREERMODE_STORY_SLOTS_TYPE\0"
    "ARENA_ARRIVAL\0"
    "ARENA_EXIT\0"
    "LIVE_LOCKER_ROOM\0"
    "LOCKER_ROOM\0"
    "TUNNEL\0"
    "SHOOT_AROUND\0"
    "OPENING_TIP\0"
    "FAN_INTERACTIONS\0"
    "PRESS_CONFERENCE\0"
    "NONE\0",
    4, k_CAREERMODE_STORY_SLOTS_TYPEValues);

R::ENUMVALUE k_CAREERMODE_TEAMMATECHEMISTRY__BOOST_DATAValues[] = {
    Value("POSITIVE", 0), Value("NEGATIVE", 1), Value("GAMES_BETWEEN_POSITIVE_IMPACT", 2),
    Value("GAMES_BETWEEN_NEGATIVE_IMPACT", 3), Value("NUM_OF_BOOSTS_WITHIN_A_PERIOD", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAMMATECHEMISTRY__BOOST_DATA = Enum(
    "CAREERMODE_TEAMMATECHEMISTRY::BOOST_DATA\0"
    "POSITIVE\0"
    "NEGATIVE\0"
    "GAMES_BETWEEN_POSITIVE_IMPACT\0"
    "GAMES_BETWEEN_NEGATIVE_IMPACT\0"
    "NUM_OF_BOOSTS_WITHIN_A_PERIOD\0",
    4, k_CAREERMODE_TEAMMATECHEMISTRY__BOOST_DATAValues);

R::ENUMVALUE k_CAREERMODE_TEAMMATECHEMISTRY__BOOST_TYPEValues[] = {
    Value("BRAMSEL", 0), Value("LIVE_PRACTICE_DRILLS", 1), Value("LEADERSHIP_BADGE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAMMATECHEMISTRY__BOOST_TYPE = Enum(
    "CAREERMODE_TEAMMATECHEMISTRY::BOOST_TYPE\0"
    "BRAMSEL\0"
    "LIVE_PRACTICE_DRILLS\0"
    "LEADERSHIP_BADGE\0",
    4, k_CAREERMODE_TEAMMATECHEMISTRY__BOOST_TYPEValues);

R::ENUMVALUE k_CAREERMODE_TEAMMATECHEMISTRY__INFLUENCER_DATAValues[] = {Value("GAMES_IN_BETWEEN", 0),
                                                                        Value("NUM_COMPLETED", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAMMATECHEMISTRY__INFLUENCER_DATA = Enum(
    "CAREERMODE_TEAMMATECHEMISTRY::INFLUENCER_DATA\0"
    "GAMES_IN_BETWEEN\0"
    "NUM_COMPLETED\0",
    4, k_CAREERMODE_TEAMMATECHEMISTRY__INFLUENCER_DATAValues);

R::ENUMVALUE k_CAREERMODE_TEAMMATECHEMISTRY__REWARDValues[] = {Value("TAKEOVER", 0)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAMMATECHEMISTRY__REWARD = Enum(
    "CAREERMODE_TEAMMATECHEMISTRY::REWARD\0"
    "TAKEOVER\0",
    4, k_CAREERMODE_TEAMMATECHEMISTRY__REWARDValues);

R::ENUMVALUE k_CAREERMODE_TEAMMATECHEMISTRY__REWARD_DATAValues[] = {
    Value("CONSUMPTION_MODIFIER", 0), Value("ACCUMULATION_MODIFIER", 1), Value("REWARD_LEVEL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAMMATECHEMISTRY__REWARD_DATA = Enum(
    "CAREERMODE_TEAMMATECHEMISTRY::REWARD_DATA\0"
    "CONSUMPTION_MODIFIER\0"
    "ACCUMULATION_MODIFIER\0"
    "REWARD_LEVEL\0",
    4, k_CAREERMODE_TEAMMATECHEMISTRY__REWARD_DATAValues);

R::ENUMVALUE k_CAREERMODE_TEAMMATECHEMISTRY__REWARD_TYPEValues[] = {Value("TAKEOVER_TEAM_FIRE", 0),
                                                                    Value("TAKEOVER_GAMBLE_METER", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAMMATECHEMISTRY__REWARD_TYPE = Enum(
    "CAREERMODE_TEAMMATECHEMISTRY::REWARD_TYPE\0"
    "TAKEOVER_TEAM_FIRE\0"
    "TAKEOVER_GAMBLE_METER\0",
    4, k_CAREERMODE_TEAMMATECHEMISTRY__REWARD_TYPEValues);

R::ENUMVALUE k_CAREERMODE_TEAMMATECHEMISTRY__SCORING_TYPEValues[] = {Value("REGULAR_PG", 0), Value("REGULAR_SG", 1),
                                                                     Value("REGULAR_SF", 2), Value("REGULAR_PF", 3),
                                                                     Value("REGULAR_C", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAMMATECHEMISTRY__SCORING_TYPE = Enum(
    "CAREERMODE_TEAMMATECHEMISTRY::SCORING_TYPE\0"
    "REGULAR_PG\0"
    "REGULAR_SG\0"
    "REGULAR_SF\0"
    "REGULAR_PF\0"
    "REGULAR_C\0",
    4, k_CAREERMODE_TEAMMATECHEMISTRY__SCORING_TYPEValues);

R::ENUMVALUE k_CAREERMODE_TEAMMOOD__MOODValues[] = {Value("VERY_MAD", 0), Value("MAD", 1), Value("NEUTRAL", 2),
                                                    Value("HAPPY", 3), Value("VERY_HAPPY", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAMMOOD__MOOD = Enum(
    "CAREERMODE_TEAMMOOD::MOOD\0"
    "VERY_MAD\0"
    "MAD\0"
    "NEUTRAL\0"
    "HAPPY\0"
    "VERY_HAPPY\0",
    4, k_CAREERMODE_TEAMMOOD__MOODValues);

R::ENUMVALUE k_CAREERMODE_TEAM_INTEREST__CONTRACT_NEGOTIABLE_PAYMENT_TYPEValues[] = {Value("XQ_ROOKIE", 0),
                                                                                     Value("XQ_PRO", 1),
                                                                                     Value("MINUTES_ROOKIE", 2),
                                                                                     Value("MINUTES_PRO", 3),
                                                                                     Value("TEAMMATE_GRADE_BONUS", 4),
                                                                                     Value("YEARS", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAM_INTEREST__CONTRACT_NEGOTIABLE_PAYMENT_TYPE = Enum(
    "CAREERMODE_TEAM_INTEREST::CONTRACT_NEGOTIABLE_PAYMENT_TYPE\0"
    "XQ_ROOKIE\0"
    "XQ_PRO\0"
    "MINUTES_ROOKIE\0"
    "MINUTES_PRO\0"
    "TEAMMATE_GRADE_BONUS\0"
    "YEARS\0",
    4, k_CAREERMODE_TEAM_INTEREST__CONTRACT_NEGOTIABLE_PAYMENT_TYPEValues);

R::ENUMVALUE k_CAREERMODE_TEAM_INTEREST__CONTRACT_VALUE_TYPEValues[] = {Value("INITIAL", 0), Value("NEGOTIATED", 1),
                                                                        Value("REQUESTED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAM_INTEREST__CONTRACT_VALUE_TYPE = Enum(
    "CAREERMODE_TEAM_INTEREST::CONTRACT_VALUE_TYPE\0"
    "INITIAL\0"
    "NEGOTIATED\0"
    "REQUESTED\0",
    4, k_CAREERMODE_TEAM_INTEREST__CONTRACT_VALUE_TYPEValues);

R::ENUMVALUE k_CAREERMODE_TEAM_INTEREST__NEGOTIATION_RESULTValues[] = {
    Value("NONE", 0), Value("SUCCESS", 1), Value("COUNTER", 2), Value("FAILED_LAST_OFFER_STANDS", 3),
    Value("WITHDRAWN", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAM_INTEREST__NEGOTIATION_RESULT = Enum(
    "CAREERMODE_TEAM_INTEREST::NEGOTIATION_RESULT\0"
    "NONE\0"
    "SUCCESS\0"
    "COUNTER\0"
    "FAILED_LAST_OFFER_STANDS\0"
    "WITHDRAWN\0",
    4, k_CAREERMODE_TEAM_INTEREST__NEGOTIATION_RESULTValues);

R::ENUMVALUE k_CAREERMODE_TEAM_INTEREST__NEGOTIATION_STAGEValues[] = {Value("NORMAL", 0), Value("FINAL_OFFER", 1),
                                                                      Value("ANGRY_PUSHED_BACK", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAM_INTEREST__NEGOTIATION_STAGE = Enum(
    "CAREERMODE_TEAM_INTEREST::NEGOTIATION_STAGE\0"
    "NORMAL\0"
    "FINAL_OFFER\0"
    "ANGRY_PUSHED_BACK\0",
    4, k_CAREERMODE_TEAM_INTEREST__NEGOTIATION_STAGEValues);

R::ENUMVALUE k_CAREERMODE_TEAM_INTEREST__SIGNING_FACTORValues[] = {Value("LINEUP_RATING", 0)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEAM_INTEREST__SIGNING_FACTOR = Enum(
    "CAREERMODE_TEAM_INTEREST::SIGNING_FACTOR\0"
    "LINEUP_RATING\0",
    4, k_CAREERMODE_TEAM_INTEREST__SIGNING_FACTORValues);

R::ENUMVALUE k_CAREERMODE_TEXTING__AUTO_EXPIRATION_TYPEValues[] = {Value("NONE", 0),
                                                                   Value("START_OF_NEXT_GAME_BEFORE_LOCKERROOM", 1),
                                                                   Value("START_OF_NEXT_GAME_AFTER_LOCKERROOM", 2),
                                                                   Value("END_OF_NEXT_GAME_BEFORE_LOCKERROOM", 3),
                                                                   Value("END_OF_NEXT_GAME_AFTER_LOCKERROOM", 4),
                                                                   Value("GAMES", 5),
                                                                   Value("DAYS", 6)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__AUTO_EXPIRATION_TYPE = Enum(
    "CAREERMODE_TEXTING::AUTO_EXPIRATION_TYPE\0"
    "NONE\0"
    "START_OF_NEXT_GAME_BEFORE_LOCKERROOM\0"
    "START_OF_NEXT_GAME_AFTER_LOCKERROOM\0"
    "END_OF_NEXT_GAME_BEFORE_LOCKERROOM\0"
    "END_OF_NEXT_GAME_AFTER_LOCKERROOM\0"
    "GAMES\0"
    "DAYS\0",
    4, k_CAREERMODE_TEXTING__AUTO_EXPIRATION_TYPEValues);

R::ENUMVALUE k_CAREERMODE_TEXTING__SECTION_DATA__TYPEValues[] = {Value("NONE", 0),
                                                                 Value("ENTITY", 1),
                                                                 Value("CONTRACT", 2),
                                                                 Value("TRACKING_EVENT", 3),
                                                                 Value("OTHER_PLAYER_AND_TEAM", 4),
                                                                 Value("MULTI_CONTRACT", 5),
                                                                 Value("SHOES_PITCH_CLOSE", 6),
                                                                 Value("RAW", 7),
                                                                 Value("QUEST", 8)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__SECTION_DATA__TYPE = Enum(
    "CAREERMODE_TEXTING::SECTION_DATA::TYPE\0"
    "NONE\0"
    "ENTITY\0"
    "CONTRACT\0"
    "TRACKING_EVENT\0"
    "OTHER_PLAYER_AND_TEAM\0"
    "MULTI_CONTRACT\0"
    "SHOES_PITCH_CLOSE\0"
    "RAW\0"
    "QUEST\0",
    4, k_CAREERMODE_TEXTING__SECTION_DATA__TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__SENDER_TYPE =
    SequentialEnum<"CAREERMODE_TEXTING::SENDER_TYPE",
                   "ANY ANY_BUT_JUST_ONE TOVRIN ENTITY AGENT OTHER_TEAM QUEST CAPTAIN EXCURSION_ONLY_NPC BILLIONAIRE "
                   "RIVAL_CENTER RIVAL_SMALL_FORWARD RIVAL_POINT_GUARD RIVAL_POWER_FORWARD RIVAL_SHOOTING_GUARD "
                   "DAILY_NPC PIRATE INFLUENCER SIGHT_SEER WEEKLY_NPC JANITOR GYM_RAT TOURIST FASHIONISTA "
                   "EVENT_COORDINATOR #1 UNKNOWN">(4);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__STORED_VALUE_TYPE =
    SequentialEnum<"CAREERMODE_TEXTING::STORED_VALUE_TYPE", "#1 GIRLFRIEND_LIKES_YOU">(4);

R::ENUMVALUE k_CAREERMODE_TEXTING__STRUCTURE_PARTValues[] = {
    Value("INTRO", 0), Value("REFERENCE_1", 1), Value("REFERENCE_2", 2), Value("SUBJECT", 3), Value("OUTRO", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__STRUCTURE_PART = Enum(
    "CAREERMODE_TEXTING::STRUCTURE_PART\0"
    "INTRO\0"
    "REFERENCE_1\0"
    "REFERENCE_2\0"
    "SUBJECT\0"
    "OUTRO\0",
    4, k_CAREERMODE_TEXTING__STRUCTURE_PARTValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TEXTING__SUBJECT_TYPE =
    SequentialEnum<"CAREERMODE_TEXTING::SUBJECT_TYPE",
                   "NONE CONTRACT_NEGOTIATION CONTRACT_NEGOTIATION_FREE_AGENCY EVENT_ALLEY_OOP_MADE_CLUTCH "
                   "EVENT_BUZZER_BEATER EVENT_CHASEDOWN_BLOCK_MADE_CLUTCH EVENT_CHASEDOWN_BLOCK_MADE_SUPERSTAR "
                   "EVENT_CONTACT_DUNK_MADE_7_FOOTER EVENT_CONTACT_DUNK_MADE_BY_FRIEND "
                   "EVENT_CONTACT_DUNK_MADE_ON_FRIEND EVENT_CONTACT_DUNK_MADE_SUPERSTAR "
                   "EVENT_EUROSTEP_LAYUP_MADE_CLUTCH EVENT_EUROSTEP_LAYUP_MADE_SUPERSTAR EVENT_FLASHY_DUNK_MADE "
                   "EVENT_LIMITLESS_3P_MADE_CLUTCH EVENT_REVERSE_LAYUP_MADE_CLUTCH FA_RECRUIT "
                   "MILESTONE_BECOME_FRANCHISE_PLAYER MILESTONE_BECOME_SIXTH_MAN MILESTONE_BECOME_STARTER "
                   "MILESTONE_CLINCH_BEST_RECORD MILESTONE_CLINCH_ONE_SEED MILESTONE_CLINCHED_PLAYOFF_BERTH "
                   "MILESTONE_MADE_3PT_CONTEST MILESTONE_MADE_ALL_STAR_GAME MILESTONE_MADE_ALL_STAR_GAME_CAPTAIN "
                   "MILESTONE_MADE_ALL_STAR_GAME_CAPTAIN_DIDNT_PICK MILESTONE_MADE_DUNK_CONTEST "
                   "MILESTONE_MADE_RISING_STARS_GAME MILESTONE_WON_CONFERENCE_FINALS "
                   "MILESTONE_WON_CONFERENCE_SEMIFINALS MILESTONE_WON_FINALS MILESTONE_WON_FIRST_ROUND "
                   "RECORD_WINNING_STREAK STAT_POINTS_100 STAT_POINTS_101 STAT_POINTS_150 STAT_POINTS_190 "
                   "STAT_POINTS_200 STAT_POINTS_90 STAT_QUADRUPLE_DOUBLE STAT_QUINTUPLE_DOUBLE "
                   "CAREER_ENDORSEMENT_KIDSCAMPFAMOUS_A CAREER_ENDORSEMENT_KIDSCAMPFAMOUS_B "
                   "CAREER_ENDORSEMENT_WRONG_SHOE CAREER_ENDORSEMENT_CHECK_REMINDER #6 PLACEHOLDER_{0..9} NO_MSG "
                   "QUEST_SPECIAL QUEST_NOTIFICATION QUEST_REWARD_NOTIFICATION QUEST_CUSTOM_END_MESSAGE "
                   "QUEST_CUSTOM_START_MESSAGE QUEST_CONVERSATION_START_MSG_CLOSURE "
                   "QUEST_CONVERSATION_START_MSG_NO_CLOSURE QUEST_CONVERSATION_END_MSG_CLOSURE "
                   "QUEST_CONVERSATION_END_MSG_NO_CLOSURE QUEST_WEEKLY_NOTIFICATION_{1..6}">(4);

R::ENUMVALUE k_CAREERMODE_TRACKING__COMPARISON_OPERATORValues[] = {Value("NONE", 0),
                                                                   Value("LESS_THAN", 1),
                                                                   Value("LESS_THAN_OR_EQUAL_TO", 2),
                                                                   Value("EQUAL_TO", 3),
                                                                   Value("MORE_THAN_OR_EQUAL_TO", 4),
                                                                   Value("MORE_THAN", 5),
                                                                   Value("NOT_EQUAL_TO", 6)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__COMPARISON_OPERATOR = Enum(
    "CAREERMODE_TRACKING::COMPARISON_OPERATOR\0"
    "NONE\0"
    "LESS_THAN\0"
    "LESS_THAN_OR_EQUAL_TO\0"
    "EQUAL_TO\0"
    "MORE_THAN_OR_EQUAL_TO\0"
    "MORE_THAN\0"
    "NOT_EQUAL_TO\0",
    4, k_CAREERMODE_TRACKING__COMPARISON_OPERATORValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__EVENT =
    SequentialEnum<"CAREERMODE_TRACKING::EVENT",
                   "NONE #370 COMMIT_FOUL GAME_NO_FOULS CHANGE_HEADGEAR CHANGE_ACCESSORY TALVEN_PLAYER_OF_THE_HALF">(4);

R::ENUMVALUE k_CAREERMODE_TRACKING__EVENT_QUERY_TYPEValues[] = {
    Value("NONE", 0),
    Value("CAREER", 1),
    Value("CAREER_ALL_CONTEXTS", 2),
    Value("CURRENT_GAME", 3),
    Value("LAST_N_GAMES", 4),
    Value("MAX_LAST_GAMES", 5),
    Value("LAST_N_GAMES_EACH_GAME", 6),
    Value("MAX_LAST_GAMES_EACH_GAME", 7),
    Value("LAST_N_GAMES_WITH_CURRENT_GAME", 8),
    Value("MAX_LAST_GAMES_WITH_CURRENT_GAME", 9),
    Value("LAST_N_GAMES_EACH_GAME_WITH_CURRENT_GAME", 10),
    Value("MAX_LAST_GAMES_EACH_GAME_WITH_CURRENT_GAME", 11)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__EVENT_QUERY_TYPE = Enum(
    "CAREERMODE_TRACKING::EVENT_QUERY_TYPE\0"
    "NONE\0"
    "CAREER\0"
    "CAREER_ALL_CONTEXTS\0"
    "CURRENT_GAME\0"
    "LAST_N_GAMES\0"
    "MAX_LAST_GAMES\0"
    "LAST_N_GAMES_EACH_GAME\0"
    "MAX_LAST_GAMES_EACH_GAME\0"
    "LAST_N_GAMES_WITH_CURRENT_GAME\0"
    "MAX_LAST_GAMES_WITH_CURRENT_GAME\0"
    "LAST_N_GAMES_EACH_GAME_WITH_CURRENT_GAME\0"
    "MAX_LAST_GAMES_EACH_GAME_WITH_CURRENT_GAME\0",
    4, k_CAREERMODE_TRACKING__EVENT_QUERY_TYPEValues);

R::ENUMVALUE k_CAREERMODE_TRACKING__EVENT_VALUE_TYPEValues[] = {Value("OCCURRENCES", 0), Value("POINTS", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__EVENT_VALUE_TYPE = Enum(
    "CAREERMODE_TRACKING::EVENT_VALUE_TYPE\0"
    "OCCURRENCES\0"
    "POINTS\0",
    4, k_CAREERMODE_TRACKING__EVENT_VALUE_TYPEValues);

R::ENUMVALUE k_CAREERMODE_TRACKING__GRIND_LEVELValues[] = {
    Value("LEVEL_01", 0),  Value("LEVEL_02", 1),  Value("LEVEL_03", 2),  Value("LEVEL_04", 3),  Value("LEVEL_05", 4),
    Value("LEVEL_06", 5),  Value("LEVEL_07", 6),  Value("LEVEL_08", 7),  Value("LEVEL_09", 8),  Value("LEVEL_10", 9),
    Value("LEVEL_11", 10), Value("LEVEL_12", 11), Value("LEVEL_13", 12), Value("LEVEL_14", 13), Value("LEVEL_15", 14),
    Value("LEVEL_16", 15), Value("LEVEL_17", 16), Value("LEVEL_18", 17), Value("LEVEL_19", 18), Value("LEVEL_20", 19)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__GRIND_LEVEL = Enum(
    "CAREERMODE_TRACKING::GRIND_LEVEL\0"
    "LEVEL_01\0"
    "LEVEL_02\0"
    "LEVEL_03\0"
    "LEVEL_04\0"
    "LEVEL_05\0"
    "LEVEL_06\0"
    "LEVEL_07\0"
    "LEVEL_08\0"
    "LEVEL_09\0"
    "LEVEL_10\0"
    "LEVEL_11\0"
    "LEVEL_12\0"
    "LEVEL_13\0"
    "LEVEL_14\0"
    "LEVEL_15\0"
    "LEVEL_16\0"
    "LEVEL_17\0"
    "LEVEL_18\0"
    "LEVEL_19\0"
    "LEVEL_20\0",
    4, k_CAREERMODE_TRACKING__GRIND_LEVELValues);

R::ENUMVALUE k_CAREERMODE_TRACKING__GRIND_POINTS_MULTIPLIER_TYPEValues[] = {
    Value("TOTAL", 0),
    Value("CORE", 1),
    Value("FOUL_OUT", 2),
    Value("G_LEAGUE_CHAMPION", 3),
    Value("GAME_DIFFICULTY", 4),
    Value("QUARTER_LENGTH", 5),
    Value("QLX_OPPONENT", 6),
    Value("ONLINE_OPPONENT", 7),
    Value("AFFILIATION_QUEST", 8),
    Value("WAREHOUSE_GAME", 9),
    Value("PERSONAL_TRAINER_DRILL", 10),
    Value("DRILL_WITH_LEGEND_IN_ATTENDANCE", 11),
    Value("COACH_DRILL", 12),
    Value("EVENT_PLATE", 13),
    Value("DOUBLE_WEEKEND", 14),
    Value("MULTIPLIER_EVENT", 15),
    Value("LOCKER_CODE", 16),
    Value("BADGE_CATEGORY_MULTIPLIER_EVENT", 17)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__GRIND_POINTS_MULTIPLIER_TYPE = Enum(
    "CAREERMODE_TRACKING::GRIND_POINTS_MULTIPLIER_TYPE\0"
    "TOTAL\0"
    "CORE\0"
    "FOUL_OUT\0"
    "G_LEAGUE_CHAMPION\0"
    "GAME_DIFFICULTY\0"
    "QUARTER_LENGTH\0"
    "QLX_OPPONENT\0"
    "ONLINE_OPPONENT\0"
    "AFFILIATION_QUEST\0"
    "WAREHOUSE_GAME\0"
    "PERSONAL_TRAINER_DRILL\0"
    "DRILL_WITH_LEGEND_IN_ATTENDANCE\0"
    "COACH_DRILL\0"
    "EVENT_PLATE\0"
    "DOUBLE_WEEKEND\0"
    "MULTIPLIER_EVENT\0"
    "LOCKER_CODE\0"
    "BADGE_CATEGORY_MULTIPLIER_EVENT\0",
    4, k_CAREERMODE_TRACKING__GRIND_POINTS_MULTIPLIER_TYPEValues);

R::ENUMVALUE k_CAREERMODE_TRACKING__GRIND_POINTS_SOURCEValues[] = {Value("EVENT", 0),
                                                                   Value("DRILL_MEDAL", 1),
                                                                   Value("TEAMMATE_GRADE_BONUS", 2),
                                                                   Value("WIN_BONUS", 3),
                                                                   Value("USER_WINNING_STREAK_BONUS", 4),
                                                                   Value("OPP_WINNING_STREAK_BONUS", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__GRIND_POINTS_SOURCE = Enum(
    "CAREERMODE_TRACKING::GRIND_POINTS_SOURCE\0"
    "EVENT\0"
    "DRILL_MEDAL\0"
    "TEAMMATE_GRADE_BONUS\0"
    "WIN_BONUS\0"
    "USER_WINNING_STREAK_BONUS\0"
    "OPP_WINNING_STREAK_BONUS\0",
    4, k_CAREERMODE_TRACKING__GRIND_POINTS_SOURCEValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__LOCATION_CONTEXT =
    SequentialEnum<"CAREERMODE_TRACKING::LOCATION_CONTEXT", "NONE QLX_GAME #133">(4);

R::ENUMVALUE k_CAREERMODE_TRACKING__MARKETABILITY_CORE_FACTORValues[] = {
    Value("TOTAL", 0), Value("POSITION_AND_ARCHETYPE", 1), Value("PERFORMANCE_SCORE", 2), Value("AWARDS", 3),
    Value("MARKET", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__MARKETABILITY_CORE_FACTOR = Enum(
    "CAREERMODE_TRACKING::MARKETABILITY_CORE_FACTOR\0"
    "TOTAL\0"
    "POSITION_AND_ARCHETYPE\0"
    "PERFORMANCE_SCORE\0"
    "AWARDS\0"
    "MARKET\0",
    4, k_CAREERMODE_TRACKING__MARKETABILITY_CORE_FACTORValues);

R::ENUMVALUE k_CAREERMODE_TRACKING__MARKETABILITY_EVENTValues[] = {Value("HIGHLIGHT_PLAY", 0),
                                                                   Value("TRADE_REQUEST", 1), Value("TEAM_CHANGE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__MARKETABILITY_EVENT = Enum(
    "CAREERMODE_TRACKING::MARKETABILITY_EVENT\0"
    "HIGHLIGHT_PLAY\0"
    "TRADE_REQUEST\0"
    "TEAM_CHANGE\0",
    4, k_CAREERMODE_TRACKING__MARKETABILITY_EVENTValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__MISC_REQUIREMENT_TYPE =
    SequentialEnum<"CAREERMODE_TRACKING::MISC_REQUIREMENT_TYPE",
                   "NONE AWAY_TO_HOME_GAME_SCORE_RATIO COMPLETED_SEASONS CONSECUTIVE_GOT_HOT_ON_OFFENSE_GAMES "
                   "FRIENDLINESS GAME_SCORE GAMES_SINCE_LAST_FROZEN HEIGHT HEIGHT_WEIGHT_RATIO IS_EXPRESSIVE "
                   "IS_LAST_GAME_AWAY LAID_BACK_TO_EXPRESSIVE MARKETABILITY_RATING OFFENSE_RANKING OVERALL_RANKING "
                   "PLAYER_TO_TEAM_MINUTES_RATIO_LAST_20 PRACTICES_COMPLETED ROTATION_MINUTES "
                   "SIGNIFICANT_GAME_GAME_SCORE_RATIO SOCIAL_MEDIA_FOLLOWERS TOTAL_ATTRIBUTE_UPGRADES_EQUIPPED WEIGHT "
                   "YEARS_PRO YEARS_WITH_TEAM SITUATION_SECOND_HALF SITUATION_GAME_END SITUATION_LAST_GAME_OF_FINALS "
                   "SITUATION_ON_WINNING_TEAM COOLNESS_RATING_NONE COOLNESS_RATING_TEAM #19 COOLNESS_RATING_ASS_COACH "
                   "#14">(4);

R::ENUMVALUE k_CAREERMODE_TRACKING__MULTI_TYPE_OPERATORValues[] = {Value("ADD", 0), Value("SUB", 1), Value("MUL", 2),
                                                                   Value("DIV", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__MULTI_TYPE_OPERATOR = Enum(
    "CAREERMODE_TRACKING::MULTI_TYPE_OPERATOR\0"
    "ADD\0"
    "SUB\0"
    "MUL\0"
    "DIV\0",
    4, k_CAREERMODE_TRACKING__MULTI_TYPE_OPERATORValues);

R::ENUMVALUE k_CAREERMODE_TRACKING__RANKED_GAME_TIERValues[] = {
    Value("TIER_1", 0), Value("TIER_2", 1), Value("TIER_3", 2), Value("TIER_4", 3), Value("TIER_5", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__RANKED_GAME_TIER = Enum(
    "CAREERMODE_TRACKING::RANKED_GAME_TIER\0"
    "TIER_1\0"
    "TIER_2\0"
    "TIER_3\0"
    "TIER_4\0"
    "TIER_5\0",
    4, k_CAREERMODE_TRACKING__RANKED_GAME_TIERValues);

R::ENUMVALUE k_CAREERMODE_TRACKING__REP_MULTIPLIER_TYPEValues[] = {Value("TOTAL", 0), Value("AWARD", 1),
                                                                   Value("EVENT_PLATE", 2), Value("HOUSE_RULES", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__REP_MULTIPLIER_TYPE = Enum(
    "CAREERMODE_TRACKING::REP_MULTIPLIER_TYPE\0"
    "TOTAL\0"
    "AWARD\0"
    "EVENT_PLATE\0"
    "HOUSE_RULES\0",
    4, k_CAREERMODE_TRACKING__REP_MULTIPLIER_TYPEValues);

R::ENUMVALUE k_CAREERMODE_TRACKING__REP_POINTS_CATEGORYValues[] = {Value("WIN", 0), Value("TEAMMATE_RATING", 1),
                                                                   Value("PERFORMANCE", 2), Value("TOTAL", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRACKING__REP_POINTS_CATEGORY = Enum(
    "CAREERMODE_TRACKING::REP_POINTS_CATEGORY\0"
    "WIN\0"
    "TEAMMATE_RATING\0"
    "PERFORMANCE\0"
    "TOTAL\0",
    4, k_CAREERMODE_TRACKING__REP_POINTS_CATEGORYValues);

R::ENUMVALUE k_CAREERMODE_TRADEREQUEST_SOURCEValues[] = {Value("NONE", 0), Value("PLAYER", 1), Value("GM", 2),
                                                         Value("PLAYER_AND_GM", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_TRADEREQUEST_SOURCE = Enum(
    "CAREERMODE_TRADEREQUEST_SOURCE\0"
    "NONE\0"
    "PLAYER\0"
    "GM\0"
    "PLAYER_AND_GM\0",
    4, k_CAREERMODE_TRADEREQUEST_SOURCEValues);

R::ENUMVALUE k_CAREERMODE_USER_NEXT_OPTIONValues[] = {Value("NONE", 0),
                                                      Value("PLAY_NEXT_GAME", 1),
                                                      Value("FLASHBACK_GAME", 2),
                                                      Value("LIVE_PRACTICE", 3),
                                                      Value("LIVE_PRACTICE_UNSTRUCTURED", 4),
                                                      Value("ENDORSEMENTS", 5),
                                                      Value("SOCIAL_REST", 6),
                                                      Value("WORLD", 7),
                                                      Value("TEAM_PRACTICE", 8)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_USER_NEXT_OPTION = Enum(
    "CAREERMODE_USER_NEXT_OPTION\0"
    "NONE\0"
    "PLAY_NEXT_GAME\0"
    "FLASHBACK_GAME\0"
    "LIVE_PRACTICE\0"
    "LIVE_PRACTICE_UNSTRUCTURED\0"
    "ENDORSEMENTS\0"
    "SOCIAL_REST\0"
    "WORLD\0"
    "TEAM_PRACTICE\0",
    4, k_CAREERMODE_USER_NEXT_OPTIONValues);

R::ENUMVALUE k_CAREERMODE_WORLD_LOCALEValues[] = {Value("TEAM_PRACTICE", 0), Value("BRAMSEL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAREERMODE_WORLD_LOCALE = Enum(
    "CAREERMODE_WORLD_LOCALE\0"
    "TEAM_PRACTICE\0"
    "BRAMSEL\0",
    4, k_CAREERMODE_WORLD_LOCALEValues);

XQREFLECTION_TYPE_REGISTRATION k_CAREER_TIMELINE_EVENT_TYPE =
    SequentialEnum<"CAREER_TIMELINE_EVENT_TYPE", "NONE #471">(4);

XQREFLECTION_TYPE_REGISTRATION k_MARLOWMODE__MARLOWMODE_GAME = CountedEnum<"MARLOWMODE::MARLOWMODE_GAME", 16>(4);

R::ENUMVALUE k_VORENTH_GAME_RECAP_BADGES_OVERLAY__BADGE_CATEGORYValues[] = {
    Value("FINISHING", 0), Value("SHOOTING", 1), Value("PLAYMAKING", 2), Value("DEFENSE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_VORENTH_GAME_RECAP_BADGES_OVERLAY__BADGE_CATEGORY = Enum(
    "VORENTH_GAME_RECAP_BADGES_OVERLAY::BADGE_CATEGORY\0"
    "FINISHING\0"
    "SHOOTING\0"
    "PLAYMAKING\0"
    "DEFENSE\0",
    4, k_VORENTH_GAME_RECAP_BADGES_OVERLAY__BADGE_CATEGORYValues);

R::ENUMVALUE k_TOVRIN_RESPONSE_EVENTValues[] = {Value("DUNK", 0),     Value("THREE_PT", 1),  Value("STEAL", 2),
                                                Value("BLOCK", 3),    Value("ALLEY_OOP", 4), Value("FREE_THROW", 5),
                                                Value("REBOUND", 6),  Value("HARD_PICK", 7), Value("BREAK_ANKLES", 8),
                                                Value("TURNOVER", 9), Value("AND_1", 10)};
XQREFLECTION_TYPE_REGISTRATION k_TOVRIN_RESPONSE_EVENT = Enum(
    "TOVRIN_RESPONSE_EVENT\0"
    "DUNK\0"
    "THREE_PT\0"
    "STEAL\0"
    "BLOCK\0"
    "ALLEY_OOP\0"
    "FREE_THROW\0"
    "REBOUND\0"
    "HARD_PICK\0"
    "BREAK_ANKLES\0"
    "TURNOVER\0"
    "AND_1\0",
    4, k_TOVRIN_RESPONSE_EVENTValues);

XQREFLECTION_TYPE_REGISTRATION k_STORY_SCENE_IDS = SequentialEnum<"STORY_SCENE_IDS", "INVALID #5504">(4);

XQREFLECTION_TYPE_REGISTRATION k_STORY_SCENE_IDS_WITH_EXTRA_TYPE = SequentialEnum<
    "STORY_SCENE_IDS_WITH_EXTRA_TYPE",
    "INVALID #5504 SHOOT_AROUND BRISKOL_SHOOT_AROUND LIVE_LOCKER_ROOM_PREGAME "
    "LIVE_LOCKER_ROOM_PREGAME_COACH_SPEECH LIVE_LOCKER_ROOM_POSTGAME LIVE_TRAINER LIVE_BUS_PREGAME "
    "LIVE_BUS_POSTGAME LIVE_GARAGE_PREGAME LIVE_GARAGE_POSTGAME LIVE_TUNNEL_PREGAME LIVE_TUNNEL_POSTGAME "
    "LIVE_SPECIAL_{0..4}">(4);

R::ENUMVALUE k_ZOLTU_TIPS__CATEGORYValues[] = {
    Value("SHOOTING", 0),        Value("DRIBBLING", 1),        Value("PASSING", 2),
    Value("DEFENSE", 3),         Value("POST_OFFENSE", 4),     Value("OFFBALL_OFFENSE", 5),
    Value("OFFBALL_DEFENSE", 6), Value("OFFENSE_ADVANCED", 7), Value("DEFENSE_ADVANCED", 8),
    Value("PLAYER_STATE", 9),    Value("TAKEOVER", 10),        Value("OTFC", 11),
    Value("PLAYVISION", 12)};
XQREFLECTION_TYPE_REGISTRATION k_ZOLTU_TIPS__CATEGORY = Enum(
    "ZOLTU_TIPS::CATEGORY\0"
    "SHOOTING\0"
    "DRIBBLING\0"
    "PASSING\0"
    "DEFENSE\0"
    "POST_OFFENSE\0"
    "OFFBALL_OFFENSE\0"
    "OFFBALL_DEFENSE\0"
    "OFFENSE_ADVANCED\0"
    "DEFENSE_ADVANCED\0"
    "PLAYER_STATE\0"
    "TAKEOVER\0"
    "OTFC\0"
    "PLAYVISION\0",
    4, k_ZOLTU_TIPS__CATEGORYValues);

R::ENUMVALUE k_ZOLTU_TIPS__DRILL_LIVE_ZOLTU_LESSON_TYPEValues[] = {
    Value("NO_LESSON", 0), Value("SHOOTING", 1),   Value("DRIBBLING", 2),        Value("TRIPLE_THREAT", 3),
    Value("PASSING", 4),   Value("FREE_THROW", 5), Value("PICK_AND_ROLL", 6),    Value("POST_MOVES", 7),
    Value("DEFENSE", 8),   Value("REBOUNDING", 9), Value("OFFBALL_OFFENSE", 10), Value("FULL_SCRIMMAGE", 11)};
XQREFLECTION_TYPE_REGISTRATION k_ZOLTU_TIPS__DRILL_LIVE_ZOLTU_LESSON_TYPE = Enum(
    "ZOLTU_TIPS::DRILL_LIVE_ZOLTU_LESSON_TYPE\0"
    "NO_LESSON\0"
    "SHOOTING\0"
    "DRIBBLING\0"
    "TRIPLE_THREAT\0"
    "PASSING\0"
    "FREE_THROW\0"
    "PICK_AND_ROLL\0"
    "POST_MOVES\0"
    "DEFENSE\0"
    "REBOUNDING\0"
    "OFFBALL_OFFENSE\0"
    "FULL_SCRIMMAGE\0",
    4, k_ZOLTU_TIPS__DRILL_LIVE_ZOLTU_LESSON_TYPEValues);

R::ENUMVALUE k_ZOLTU_TIPS__LEVELValues[] = {Value("BASIC", 0), Value("INTERMEDIATE", 1), Value("ADVANCED", 2),
                                            Value("SPECIAL", 3)};
XQREFLECTION_TYPE_REGISTRATION k_ZOLTU_TIPS__LEVEL = Enum(
    "ZOLTU_TIPS::LEVEL\0"
    "BASIC\0"
    "INTERMEDIATE\0"
    "ADVANCED\0"
    "SPECIAL\0",
    4, k_ZOLTU_TIPS__LEVELValues);

XQREFLECTION_TYPE_REGISTRATION k_ZOLTU_TIPS__TIP_TYPE = CountedEnum<"ZOLTU_TIPS::TIP_TYPE", 326>(4);

R::ENUMVALUE k_ZOLTU_TIPS_DIFFICULTYValues[] = {Value("BASIC", 0), Value("INTERMEDIATE", 1), Value("ADVANCED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_ZOLTU_TIPS_DIFFICULTY = Enum(
    "ZOLTU_TIPS_DIFFICULTY\0"
    "BASIC\0"
    "INTERMEDIATE\0"
    "ADVANCED\0",
    4, k_ZOLTU_TIPS_DIFFICULTYValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_CAREERMODE__LEAGUE_TYPE,
    &k_CAREERMODE__SKILLBOOSTS__TYPE,
    &k_CAREERMODE_ADVANCEMENT__LINEUP_ROLE,
    &k_CAREERMODE_ATTRIBUTE_CATEGORY,
    &k_CAREERMODE_ATTRIBUTE_TYPE,
    &k_CAREERMODE_ATTRIBUTE_TYPE_WITH_NONE,
    &k_CAREERMODE_AWARDS__TYPE,
    &k_CAREERMODE_BUILDS__LEAGUE_TYPE,
    &k_CAREERMODE_CAREER_HIGH_STATS_BEFORE_GAME,
    &k_CAREERMODE_COMMENTARY_STORY_TYPE,
    &k_CAREERMODE_DAILY_BONUS__PACKAGE_TYPE,
    &k_CAREERMODE_DAILY_BONUS__REWARD_TYPE,
    &k_CAREERMODE_ENDORSEMENT,
    &k_CAREERMODE_ENDORSEMENT_EXPIRATION_TYPE,
    &k_CAREERMODE_FANBONUS__FAN_BONUS_STAT_TYPE,
    &k_CAREERMODE_INGAME_BOOKEND,
    &k_CAREERMODE_INTERACTION_PACKAGES__CHECK_MILESTONE_TYPE,
    &k_CAREERMODE_INTERACTION_PACKAGES__CUSTOM_TYPE,
    &k_CAREERMODE_INTERACTION_PACKAGES__DURATION_COMBINATION_TYPE,
    &k_CAREERMODE_INTERACTION_PACKAGES__EXPIRATION_TYPE,
    &k_CAREERMODE_INTERACTION_PACKAGES__INTERACTION_STATE,
    &k_CAREERMODE_INTERACTION_PACKAGES__INTERACTION_TYPE,
    &k_CAREERMODE_INTERACTION_PACKAGES__OBJECTIVE_SOURCE,
    &k_CAREERMODE_INTERACTION_PACKAGES__OBJECTIVE_TEXT_TYPE,
    &k_CAREERMODE_INTERACTION_PACKAGES__PACKAGE_ID,
    &k_CAREERMODE_INTERACTION_PACKAGES__REWARD_TYPE,
    &k_CAREERMODE_INTERACTION_PACKAGES__TRACKED_ACTIVITY,
    &k_CAREERMODE_LIVEPRACTICES__DRILL_DIFFICULTY,
    &k_CAREERMODE_LIVEPRACTICES__INTRO_SITUATION,
    &k_CAREERMODE_LIVEPRACTICES__PRACTICE_TYPE,
    &k_CAREERMODE_LIVEPRACTICES__TRAINING_SCENARIO,
    &k_CAREERMODE_LIVE_PERFORMANCE_SEQUENCE,
    &k_CAREERMODE_MILESTONES__ALLSTAR_SELECTION_RESULT,
    &k_CAREERMODE_MILESTONES__MILESTONE,
    &k_CAREERMODE_NOTIFICATION_OVERNEXTMENU__NOTIFICATION_TYPE,
    &k_CAREERMODE_OFFCOURT__CONTRACT_EXTRA_PAYMENT_TYPE,
    &k_CAREERMODE_OFFCOURT__CONTRACT_ID,
    &k_CAREERMODE_OFFCOURT__CONTRACT_NEGOTIABLE_PAYMENT_TYPE,
    &k_CAREERMODE_OFFCOURT__CONTRACT_PAYMENT_LERP_POINT,
    &k_CAREERMODE_OFFCOURT__CONTRACT_PAYOUT_EVENT,
    &k_CAREERMODE_OFFCOURT__CONTRACT_RESPONSE,
    &k_CAREERMODE_OFFCOURT__CONTRACT_VALUE_TYPE,
    &k_CAREERMODE_OFFCOURT__ENTITY,
    &k_CAREERMODE_OFFCOURT__NEGOTIATION_RESULT,
    &k_CAREERMODE_OFFCOURT__NEGOTIATION_STAGE,
    &k_CAREERMODE_OFFCOURT__REWARD_TIER,
    &k_CAREERMODE_OFFCOURT__SHOE_ENTITY,
    &k_CAREERMODE_PLAYERMINUTES_FACTOR,
    &k_CAREERMODE_PROGRESSION__ATTRIBUTES__PRESET_TYPE,
    &k_CAREERMODE_PROGRESSION__BADGES__BADGE_COST_TIER,
    &k_CAREERMODE_PROGRESSION__EVENTS__GAME_CATEGORY,
    &k_CAREERMODE_PROGRESSION__EVENTS__SKILL_LEVEL_GAMETYPE,
    &k_CAREERMODE_PROGRESSION__EVENTS__WORKOUT_CATEGORY,
    &k_CAREERMODE_PROGRESSION__FEATURES__UNLOCKABLE_FEATURE,
    &k_CAREERMODE_PURCHASED_DATA__ITEM_TYPE,
    &k_CAREERMODE_QUESTS__QUEST_TYPE,
    &k_CAREERMODE_QUEST_MANAGER__QUEST_STATUS,
    &k_CAREERMODE_QUEST_MANAGER__SERVER_REQUEST_STATUS,
    &k_CAREERMODE_REGULAR_SEASON_GAME_TIER,
    &k_CAREERMODE_SEASON_SIM_STOP_REASON,
    &k_CAREERMODE_SEASON_STATS_BEFORE_GAME,
    &k_CAREERMODE_VAVI_TEAM_CONFERENCE_CRITERIA,
    &k_CAREERMODE_STICKS_STATS__FILTER,
    &k_CAREERMODE_STICKS_STATS__TIME,
    &k_CAREERMODE_STORY_AGENT,
    &k_CAREERMODE_STORY_CHAPTER,
    &k_CAREERMODE_STORY_DRAFT_STOCK_TIER,
    &k_CAREERMODE_STORY_FLOW_TYPE,
    &k_CAREERMODE_STORY_FLOW_WITH_NONE_TYPE,
    &k_CAREERMODE_STORY_GAMEPLAY,
    &k_CAREERMODE_STORY_IDOL,
    &k_CAREERMODE_STORY_LIVE_SLOTS_TYPE,
    &k_CAREERMODE_STORY_OFFSEASON_STAGE,
    &k_CAREERMODE_STORY_SLOTS_TYPE,
    &k_CAREERMODE_TEAMMATECHEMISTRY__BOOST_DATA,
    &k_CAREERMODE_TEAMMATECHEMISTRY__BOOST_TYPE,
    &k_CAREERMODE_TEAMMATECHEMISTRY__INFLUENCER_DATA,
    &k_CAREERMODE_TEAMMATECHEMISTRY__REWARD,
    &k_CAREERMODE_TEAMMATECHEMISTRY__REWARD_DATA,
    &k_CAREERMODE_TEAMMATECHEMISTRY__REWARD_TYPE,
    &k_CAREERMODE_TEAMMATECHEMISTRY__SCORING_TYPE,
    &k_CAREERMODE_TEAMMOOD__MOOD,
    &k_CAREERMODE_TEAM_INTEREST__CONTRACT_NEGOTIABLE_PAYMENT_TYPE,
    &k_CAREERMODE_TEAM_INTEREST__CONTRACT_VALUE_TYPE,
    &k_CAREERMODE_TEAM_INTEREST__NEGOTIATION_RESULT,
    &k_CAREERMODE_TEAM_INTEREST__NEGOTIATION_STAGE,
    &k_CAREERMODE_TEAM_INTEREST__SIGNING_FACTOR,
    &k_CAREERMODE_TEXTING__AUTO_EXPIRATION_TYPE,
    &k_CAREERMODE_TEXTING__SECTION_DATA__TYPE,
    &k_CAREERMODE_TEXTING__SENDER_TYPE,
    &k_CAREERMODE_TEXTING__STORED_VALUE_TYPE,
    &k_CAREERMODE_TEXTING__STRUCTURE_PART,
    &k_CAREERMODE_TEXTING__SUBJECT_TYPE,
    &k_CAREERMODE_TRACKING__COMPARISON_OPERATOR,
    &k_CAREERMODE_TRACKING__EVENT,
    &k_CAREERMODE_TRACKING__EVENT_QUERY_TYPE,
    &k_CAREERMODE_TRACKING__EVENT_VALUE_TYPE,
    &k_CAREERMODE_TRACKING__GRIND_LEVEL,
    &k_CAREERMODE_TRACKING__GRIND_POINTS_MULTIPLIER_TYPE,
    &k_CAREERMODE_TRACKING__GRIND_POINTS_SOURCE,
    &k_CAREERMODE_TRACKING__LOCATION_CONTEXT,
    &k_CAREERMODE_TRACKING__MARKETABILITY_CORE_FACTOR,
    &k_CAREERMODE_TRACKING__MARKETABILITY_EVENT,
    &k_CAREERMODE_TRACKING__MISC_REQUIREMENT_TYPE,
    &k_CAREERMODE_TRACKING__MULTI_TYPE_OPERATOR,
    &k_CAREERMODE_TRACKING__RANKED_GAME_TIER,
    &k_CAREERMODE_TRACKING__REP_MULTIPLIER_TYPE,
    &k_CAREERMODE_TRACKING__REP_POINTS_CATEGORY,
    &k_CAREERMODE_TRADEREQUEST_SOURCE,
    &k_CAREERMODE_USER_NEXT_OPTION,
    &k_CAREERMODE_WORLD_LOCALE,
    &k_CAREER_TIMELINE_EVENT_TYPE,
    &k_MARLOWMODE__MARLOWMODE_GAME,
    &k_VORENTH_GAME_RECAP_BADGES_OVERLAY__BADGE_CATEGORY,
    &k_TOVRIN_RESPONSE_EVENT,
    &k_STORY_SCENE_IDS,
    &k_STORY_SCENE_IDS_WITH_EXTRA_TYPE,
    &k_ZOLTU_TIPS__CATEGORY,
    &k_ZOLTU_TIPS__DRILL_LIVE_ZOLTU_LESSON_TYPE,
    &k_ZOLTU_TIPS__LEVEL,
    &k_ZOLTU_TIPS__TIP_TYPE,
    &k_ZOLTU_TIPS_DIFFICULTY,
};

}  // namespace

void GameBasketball_RegisterCareerEnumsTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
