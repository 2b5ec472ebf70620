// Reflection registrations of the franchise, general-manager and online-league enumerations: names, layouts and
// enumerators that the registry, the serialiser and the field-by-field tools read. The byte offsets of records with a
// stored layout are checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ENUMVALUE k_DLEAGUE_SCORE_FACTORValues[] = {Value("AGE", 0),
                                               Value("OVERALL", 1),
                                               Value("POTENTIAL", 2),
                                               Value("EGO", 3),
                                               Value("RECENT_PLAYING_TIME", 4),
                                               Value("UPCOMING_PLAYING_TIME", 5),
                                               Value("DRAFT_POSITION", 6),
                                               Value("DAYS_SINCE_LAST_INJURY_HEALED", 7),
                                               Value("WANTED_SALARY_RELATIVE_TO_MIN", 8)};
XQREFLECTION_TYPE_REGISTRATION k_DLEAGUE_SCORE_FACTOR = Enum(
    "DLEAGUE_SCORE_FACTOR\0"
    "AGE\0"
    "OVERALL\0"
    "POTENTIAL\0"
    "EGO\0"
    "RECENT_PLAYING_TIME\0"
    "UPCOMING_PLAYING_TIME\0"
    "DRAFT_POSITION\0"
    "DAYS_SINCE_LAST_INJURY_HEALED\0"
    "WANTED_SALARY_RELATIVE_TO_MIN\0",
    4, k_DLEAGUE_SCORE_FACTORValues);

R::ENUMVALUE k_DLEAGUE_SCORE_PERSPECTIVEValues[] = {Value("TEAM", 0), Value("PLAYER", 1),
                                                    Value("AUTO_FROM_FREE_AGENCY", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DLEAGUE_SCORE_PERSPECTIVE = Enum(
    "DLEAGUE_SCORE_PERSPECTIVE\0"
    "TEAM\0"
    "PLAYER\0"
    "AUTO_FROM_FREE_AGENCY\0",
    4, k_DLEAGUE_SCORE_PERSPECTIVEValues);

R::ENUMVALUE k_FRANCHISE_ALL_STAR_ANNOUNCEMENTSValues[] = {
    Value("CAPTAINS", 0),    Value("STARTERS", 1), Value("DUNK", 2), Value("THREEPOINT", 3),
    Value("RISINGSTARS", 4), Value("RESERVES", 5), Value("SNUBS", 6)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_ALL_STAR_ANNOUNCEMENTS = Enum(
    "FRANCHISE_ALL_STAR_ANNOUNCEMENTS\0"
    "CAPTAINS\0"
    "STARTERS\0"
    "DUNK\0"
    "THREEPOINT\0"
    "RISINGSTARS\0"
    "RESERVES\0"
    "SNUBS\0",
    4, k_FRANCHISE_ALL_STAR_ANNOUNCEMENTSValues);

R::ENUMVALUE k_FRANCHISE_AUTOMATION_TASKValues[] = {Value("GAME_SIMULATION", 0),
                                                    Value("LINEUP_MANAGEMENT_BEFORE_GAME", 1),
                                                    Value("LINEUP_MANAGEMENT_INJURY", 2),
                                                    Value("LINEUP_MANAGEMENT_ROSTER_CHANGE", 3),
                                                    Value("PREDRAFT_WORKOUTS", 4),
                                                    Value("PROSPECT_SCOUTING", 5),
                                                    Value("ROSTER_MANAGEMENT_CUT_PLAYERS", 6),
                                                    Value("ROSTER_MANAGEMENT_CUT_ROSTER_FOR_NEW_SEASON", 7),
                                                    Value("ROSTER_MANAGEMENT_DLEAGUE", 8),
                                                    Value("ROSTER_MANAGEMENT_DRAFT", 9),
                                                    Value("ROSTER_MANAGEMENT_FILL_ROSTER_FOR_NEW_SEASON", 10),
                                                    Value("ROSTER_MANAGEMENT_FREE_AGENT_SIGNING_IN_SEASON", 11),
                                                    Value("ROSTER_MANAGEMENT_FREE_AGENT_SIGNING_OFFSEASON", 12),
                                                    Value("ROSTER_MANAGEMENT_QUALIFYING_OFFER", 13),
                                                    Value("ROSTER_MANAGEMENT_RESIGNING_IN_SEASON", 14),
                                                    Value("ROSTER_MANAGEMENT_TARGET_LIST", 15),
                                                    Value("ROSTER_MANAGEMENT_TEAM_OPTION", 16),
                                                    Value("ROSTER_MANAGEMENT_TRADE", 17),
                                                    Value("ROSTER_MANAGEMENT_TRADING_BLOCK", 18),
                                                    Value("ROSTER_MANAGEMENT_UNTOUCHABLES", 19),
                                                    Value("STAFF_MANAGEMENT", 20),
                                                    Value("TRAINING_INTENSITY", 21)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_AUTOMATION_TASK = Enum(
    "FRANCHISE_AUTOMATION_TASK\0"
    "GAME_SIMULATION\0"
    "LINEUP_MANAGEMENT_BEFORE_GAME\0"
    "LINEUP_MANAGEMENT_INJURY\0"
    "LINEUP_MANAGEMENT_ROSTER_CHANGE\0"
    "PREDRAFT_WORKOUTS\0"
    "PROSPECT_SCOUTING\0"
    "ROSTER_MANAGEMENT_CUT_PLAYERS\0"
    "ROSTER_MANAGEMENT_CUT_ROSTER_FOR_NEW_SEASON\0"
    "ROSTER_MANAGEMENT_DLEAGUE\0"
    "ROSTER_MANAGEMENT_DRAFT\0"
    "ROSTER_MANAGEMENT_FILL_ROSTER_FOR_NEW_SEASON\0"
    "ROSTER_MANAGEMENT_FREE_AGENT_SIGNING_IN_SEASON\0"
    "ROSTER_MANAGEMENT_FREE_AGENT_SIGNING_OFFSEASON\0"
    "ROSTER_MANAGEMENT_QUALIFYING_OFFER\0"
    "ROSTER_MANAGEMENT_RESIGNING_IN_SEASON\0"
    "ROSTER_MANAGEMENT_TARGET_LIST\0"
    "ROSTER_MANAGEMENT_TEAM_OPTION\0"
    "ROSTER_MANAGEMENT_TRADE\0"
    "ROSTER_MANAGEMENT_TRADING_BLOCK\0"
    "ROSTER_MANAGEMENT_UNTOUCHABLES\0"
    "STAFF_MANAGEMENT\0"
    "TRAINING_INTENSITY\0",
    4, k_FRANCHISE_AUTOMATION_TASKValues);

R::ENUMVALUE k_FRANCHISE_CHOICE_TYPEValues[] = {Value("UNDECIDED", 0), Value("YES", 1), Value("NO", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CHOICE_TYPE = Enum(
    "FRANCHISE_CHOICE_TYPE\0"
    "UNDECIDED\0"
    "YES\0"
    "NO\0",
    4, k_FRANCHISE_CHOICE_TYPEValues);

R::ENUMVALUE k_FRANCHISE_COACH__COACH_INTEREST_FACTORValues[] = {
    Value("TEAM_OVERALL", 0), Value("YEARS", 1),      Value("WAGE", 2),  Value("JOB", 3),
    Value("TEAM_MARKET", 4),  Value("TEAM_STATE", 5), Value("STYLE", 6), Value("LOYALTY", 7)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_COACH__COACH_INTEREST_FACTOR = Enum(
    "FRANCHISE_COACH::COACH_INTEREST_FACTOR\0"
    "TEAM_OVERALL\0"
    "YEARS\0"
    "WAGE\0"
    "JOB\0"
    "TEAM_MARKET\0"
    "TEAM_STATE\0"
    "STYLE\0"
    "LOYALTY\0",
    4, k_FRANCHISE_COACH__COACH_INTEREST_FACTORValues);

R::ENUMVALUE k_FRANCHISE_COACH__COACH_INTEREST_FACTOR_OPINIONValues[] = {Value("HAPPY", 0), Value("MIDDLING", 1),
                                                                         Value("UNHAPPY", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_COACH__COACH_INTEREST_FACTOR_OPINION = Enum(
    "FRANCHISE_COACH::COACH_INTEREST_FACTOR_OPINION\0"
    "HAPPY\0"
    "MIDDLING\0"
    "UNHAPPY\0",
    4, k_FRANCHISE_COACH__COACH_INTEREST_FACTOR_OPINIONValues);

R::ENUMVALUE k_FRANCHISE_COACH__FREE_AGENCY_STATEValues[] = {Value("OFFERS", 0), Value("CONFIRMATION", 1)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_COACH__FREE_AGENCY_STATE = Enum(
    "FRANCHISE_COACH::FREE_AGENCY_STATE\0"
    "OFFERS\0"
    "CONFIRMATION\0",
    4, k_FRANCHISE_COACH__FREE_AGENCY_STATEValues);

R::ENUMVALUE k_FRANCHISE_COACH__SIGNING__STATUSValues[] = {Value("EMPTY", 0),
                                                           Value("TEAM_OFFERED", 1),
                                                           Value("COACH_ACCEPTED", 2),
                                                           Value("COACH_TENTATIVE_ACCEPTED_OTHER", 3),
                                                           Value("COACH_REJECTED_INFORM_USER", 4),
                                                           Value("COACH_REJECTED", 5),
                                                           Value("COACH_TEAM_DECLINED_POACHING", 6),
                                                           Value("TEAM_SIGNED", 7),
                                                           Value("TEAM_DECLINED", 8),
                                                           Value("TEAM_BANNED", 9)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_COACH__SIGNING__STATUS = Enum(
    "FRANCHISE_COACH::SIGNING::STATUS\0"
    "EMPTY\0"
    "TEAM_OFFERED\0"
    "COACH_ACCEPTED\0"
    "COACH_TENTATIVE_ACCEPTED_OTHER\0"
    "COACH_REJECTED_INFORM_USER\0"
    "COACH_REJECTED\0"
    "COACH_TEAM_DECLINED_POACHING\0"
    "TEAM_SIGNED\0"
    "TEAM_DECLINED\0"
    "TEAM_BANNED\0",
    1, k_FRANCHISE_COACH__SIGNING__STATUSValues);

R::ENUMVALUE k_FRANCHISE_CONDITIONAL_COACHING__ARGUMENTValues[] = {
    Value("QUARTER", 0),        Value("TIME", 1),          Value("SCORE_DIFFERENTIAL", 2), Value("OPPONENT_PLAYER", 3),
    Value("OPPONENT_TEAM", 4),  Value("PLAYER", 5),        Value("PLAYER_POINTS", 6),      Value("PLAYER_REBOUNDS", 7),
    Value("PLAYER_ASSISTS", 8), Value("PLAYER_BLOCKS", 9), Value("PLAYER_STEALS", 10),     Value("PLAYER_FOULS", 11)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CONDITIONAL_COACHING__ARGUMENT = Enum(
    "FRANCHISE_CONDITIONAL_COACHING::ARGUMENT\0"
    "QUARTER\0"
    "TIME\0"
    "SCORE_DIFFERENTIAL\0"
    "OPPONENT_PLAYER\0"
    "OPPONENT_TEAM\0"
    "PLAYER\0"
    "PLAYER_POINTS\0"
    "PLAYER_REBOUNDS\0"
    "PLAYER_ASSISTS\0"
    "PLAYER_BLOCKS\0"
    "PLAYER_STEALS\0"
    "PLAYER_FOULS\0",
    4, k_FRANCHISE_CONDITIONAL_COACHING__ARGUMENTValues);

R::ENUMVALUE k_FRANCHISE_CONDITIONAL_COACHING__EVALUATORValues[] = {Value("EQUAL_TO", 0),
                                                                    Value("NOT_EQUAL_TO", 1),
                                                                    Value("GREATER_THAN", 2),
                                                                    Value("LESS_THAN", 3),
                                                                    Value("GREATER_THAN_OR_EQUAL_TO", 4),
                                                                    Value("LESSER_THAN_OR_EQUAL_TO", 5),
                                                                    Value("IS", 6)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CONDITIONAL_COACHING__EVALUATOR = Enum(
    "FRANCHISE_CONDITIONAL_COACHING::EVALUATOR\0"
    "EQUAL_TO\0"
    "NOT_EQUAL_TO\0"
    "GREATER_THAN\0"
    "LESS_THAN\0"
    "GREATER_THAN_OR_EQUAL_TO\0"
    "LESSER_THAN_OR_EQUAL_TO\0"
    "IS\0",
    4, k_FRANCHISE_CONDITIONAL_COACHING__EVALUATORValues);

R::ENUMVALUE
    k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION__PLAYER_DESCRIPTION__STAT_TYPEValues
        [] = {Value("POINTS", 0), Value("THREE_PT_SHOTS", 1), Value("REBOUNDS", 2), Value("ASSISTS", 3),
              Value("BLOCKS", 4), Value("STEALS", 5),         Value("FOULS", 6)};
XQREFLECTION_TYPE_REGISTRATION
k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION__PLAYER_DESCRIPTION__STAT_TYPE = Enum(
    "FRANCHISE_CONDITIONAL_COACHING::MANAGER::SEASON_DESCRIPTION::TEAM_DESCRIPTION::PLAYER_DESCRIPTION::STAT_TYPE\0"
    "POINTS\0"
    "THREE_PT_SHOTS\0"
    "REBOUNDS\0"
    "ASSISTS\0"
    "BLOCKS\0"
    "STEALS\0"
    "FOULS\0",
    4,
    k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION__PLAYER_DESCRIPTION__STAT_TYPEValues);

R::ENUMVALUE k_FRANCHISE_CONDITIONAL_COACHING__OPERATORValues[] = {Value("NONE", 0), Value("AND", 1), Value("OR", 2),
                                                                   Value("THEN", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CONDITIONAL_COACHING__OPERATOR = Enum(
    "FRANCHISE_CONDITIONAL_COACHING::OPERATOR\0"
    "NONE\0"
    "AND\0"
    "OR\0"
    "THEN\0",
    4, k_FRANCHISE_CONDITIONAL_COACHING__OPERATORValues);

R::ENUMVALUE k_FRANCHISE_CONDITIONAL_COACHING__ORIGINValues[] = {Value("GAME", 0), Value("SEASON", 1)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CONDITIONAL_COACHING__ORIGIN = Enum(
    "FRANCHISE_CONDITIONAL_COACHING::ORIGIN\0"
    "GAME\0"
    "SEASON\0",
    4, k_FRANCHISE_CONDITIONAL_COACHING__ORIGINValues);

R::ENUMVALUE k_FRANCHISE_CONTRACTS_SETTINGValues[] = {Value("NONE", 0), Value("CBA", 1), Value("KEEPER", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_CONTRACTS_SETTING = Enum(
    "FRANCHISE_CONTRACTS_SETTING\0"
    "NONE\0"
    "CBA\0"
    "KEEPER\0",
    4, k_FRANCHISE_CONTRACTS_SETTINGValues);

R::ENUMVALUE k_FRANCHISE_DRAFT_ELIGIBLE_WAIT_TIMEValues[] = {Value("IMMEDIATE", 0), Value("ONE_YEAR", 1),
                                                             Value("THREE_YEARS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_DRAFT_ELIGIBLE_WAIT_TIME = Enum(
    "FRANCHISE_DRAFT_ELIGIBLE_WAIT_TIME\0"
    "IMMEDIATE\0"
    "ONE_YEAR\0"
    "THREE_YEARS\0",
    4, k_FRANCHISE_DRAFT_ELIGIBLE_WAIT_TIMEValues);

R::ENUMVALUE k_FRANCHISE_EVENT_TYPEValues[] = {Value("NONE", 0),
                                               Value("TAG", 1),
                                               Value("SCOUTING_UPDATE", 2),
                                               Value("NEW_CALENDAR_YEAR", 3),
                                               Value("TRADE_DEADLINE_NEAR", 4),
                                               Value("TRADE_DEADLINE_ONE_DAY", 5),
                                               Value("TRADE_DEADLINE", 6),
                                               Value("POWER_RANKING", 7),
                                               Value("GM_POWER_RANKING", 8),
                                               Value("PLAYER_HEALTH_UPDATE", 9),
                                               Value("CHEMISTRY_UPDATE", 10),
                                               Value("FATIGUE_RECOVER", 11),
                                               Value("JOB_SECURITY_UPDATE", 12),
                                               Value("STATUS_UPDATE", 13),
                                               Value("RETIREMENT_UPDATE", 14),
                                               Value("RUMOR_UPDATE", 15),
                                               Value("RESIGN_DEADLINE_CLOSE", 16),
                                               Value("RESIGN_DEADLINE", 17),
                                               Value("PLAYER_SURGERY", 18),
                                               Value("EMBARGO_END_DEC15", 19),
                                               Value("EMBARGO_END_JAN15", 20),
                                               Value("ALL_STAR_VOTING_START", 21),
                                               Value("ALL_STAR_VOTING", 22),
                                               Value("ALL_STAR_ANNOUNCEMENT_STARTERS", 23),
                                               Value("ALL_STAR_ANNOUNCEMENT_RESERVES", 24),
                                               Value("ALL_STAR_ANNOUNCEMENT_DUNK", 25),
                                               Value("ALL_STAR_ANNOUNCEMENT_3PT", 26),
                                               Value("ALL_STAR_ANNOUNCEMENT_SNUBS", 27),
                                               Value("ALL_STAR_ANNOUNCEMENT_RISINGSTARS", 28),
                                               Value("ALL_STAR_ANNOUNCEMENT_CAPTAINS", 29),
                                               Value("ALL_STAR_WEEKEND_START", 30),
                                               Value("ALL_STAR_WEEKEND_ROOKIE", 31),
                                               Value("ALL_STAR_WEEKEND_3PT", 32),
                                               Value("ALL_STAR_WEEKEND_DUNK", 33),
                                               Value("ALL_STAR_WEEKEND_GAME", 34),
                                               Value("ALL_STAR_WEEKEND_END", 35),
                                               Value("EARLY_JOB_SECURITY_CHECK", 36),
                                               Value("MIDDLE_JOB_SECURITY_CHECK", 37),
                                               Value("LATE_JOB_SECURITY_CHECK", 38),
                                               Value("UPDATE_TEAM_STATES", 39),
                                               Value("TEN_DAY_CONTRACT_UPDATE", 40),
                                               Value("DAILY_TRAINING", 41),
                                               Value("MOCK_DRAFT", 42),
                                               Value("BIG_BOARD", 43),
                                               Value("UPDATE_ROSTER_TIMERS", 44),
                                               Value("ROSTER_CHECK", 45),
                                               Value("TWO_WAY_CONTRACT_UPDATE", 46),
                                               Value("DLEAGUE_MOVEMENT", 47),
                                               Value("CONSIDER_FREE_AGENTS", 48),
                                               Value("EVALUATE_AI_TRADES", 49),
                                               Value("INSEASON_RESIGNING", 50),
                                               Value("GAME", 51),
                                               Value("CAREER_TRADE_RESOLUTION_SOON", 52),
                                               Value("CAREER_TRADE", 53),
                                               Value("CAREER_TRADE_SUGGESTION", 54),
                                               Value("CAREER_TIMELINE", 55),
                                               Value("NEXT_DAY", 56),
                                               Value("NEXT_WEEK", 57),
                                               Value("NEXT_MONTH", 58),
                                               Value("OFFSEASON_START", 59),
                                               Value("LOTTERY_TOURNAMENT_START", 60),
                                               Value("LOTTERY_TOURNAMENT_END", 61),
                                               Value("PLAYER_RETIREMENT_START", 62),
                                               Value("PLAYER_RETIREMENT_END", 63),
                                               Value("STAFF_RETIREMENT_START", 64),
                                               Value("STAFF_RETIREMENT_END", 65),
                                               Value("HALL_OF_FAME_INDUCTEES_START", 66),
                                               Value("HALL_OF_FAME_INDUCTEES_END", 67),
                                               Value("JERSEY_RETIREMENT_START", 68),
                                               Value("JERSEY_RETIREMENT_END", 69),
                                               Value("LEAGUE_MEETINGS_START", 70),
                                               Value("LEAGUE_MEETINGS_END", 71),
                                               Value("TEAM_RELOCATION_START", 72),
                                               Value("TEAM_RELOCATION_END", 73),
                                               Value("LEAGUE_REALIGNMENT_START", 74),
                                               Value("LEAGUE_REALIGNMENT_END", 75),
                                               Value("LOTTERY_START", 76),
                                               Value("LOTTERY_END", 77),
                                               Value("STAFF_SIGNING_START", 78),
                                               Value("STAFF_SIGNING_END", 79),
                                               Value("CHOOSE_KEEPERS_START", 80),
                                               Value("CHOOSE_KEEPERS_END", 81),
                                               Value("CATCHUP_SCOUTING_START", 82),
                                               Value("CATCHUP_SCOUTING_END", 83),
                                               Value("DRAFT_COMBINE_START", 84),
                                               Value("DRAFT_COMBINE_END", 85),
                                               Value("PREDRAFT_WORKOUTS_START", 86),
                                               Value("PREDRAFT_WORKOUTS_END", 87),
                                               Value("PROTECT_PLAYERS_START", 88),
                                               Value("PROTECT_PLAYERS_END", 89),
                                               Value("EXPANSION_DRAFT_START", 90),
                                               Value("EXPANSION_DRAFT_END", 91),
                                               Value("DRAFT_START", 92),
                                               Value("DRAFT_END", 93),
                                               Value("DRAFT_SIGNING_START", 94),
                                               Value("DRAFT_SIGNING_END", 95),
                                               Value("CONTRACT_OPTIONS_START", 96),
                                               Value("CONTRACT_OPTIONS_END", 97),
                                               Value("QUALIFYING_OFFER_START", 98),
                                               Value("QUALIFYING_OFFER_END", 99),
                                               Value("FA_SIGNING_START", 100),
                                               Value("FA_SIGNING_END", 101),
                                               Value("PLAYER_PROGRESSION_START", 102),
                                               Value("PLAYER_PROGRESSION_END", 103),
                                               Value("KELDRIM_START", 104),
                                               Value("KELDRIM_END", 105),
                                               Value("ALL_STAR_CITY_SELECTION_START", 106),
                                               Value("ALL_STAR_CITY_SELECTION_END", 107),
                                               Value("ORVESSA_START", 108),
                                               Value("ORVESSA_END", 109),
                                               Value("REWARD_CAMPS_START", 110),
                                               Value("REWARD_CAMPS_END", 111),
                                               Value("PRESEASON_START", 112),
                                               Value("PRESEASON_END", 113),
                                               Value("REGULARSEASON_START", 114),
                                               Value("REGULARSEASON_END", 115),
                                               Value("PLAYOFFS_START", 116),
                                               Value("PLAYOFFS_END", 117),
                                               Value("FREE_AGENCY_MORATORIUM_CONFIRMATIONS", 118),
                                               Value("FREE_AGENCY_MORATORIUM_OFFERS", 119),
                                               Value("FREE_AGENCY_CONFIRMATIONS", 120),
                                               Value("FREE_AGENCY_OFFERS", 121),
                                               Value("STAFF_FREE_AGENCY_CONFIRMATIONS", 122),
                                               Value("STAFF_FREE_AGENCY_OFFERS", 123),
                                               Value("KELDRIM_ROSTER_FINALIZATION", 124),
                                               Value("SOMED_PROTECT_PLAYERS_START", 125),
                                               Value("SOMED_PROTECT_PLAYERS_END", 126),
                                               Value("SOMED_EXPANSION_DRAFT_START", 127),
                                               Value("SOMED_EXPANSION_DRAFT_END", 128),
                                               Value("SOMED_REGULARSEASON_START", 129),
                                               Value("LEAGUE_REALIGNMENT_REVIEW", 130),
                                               Value("LEAGUE_MEETINGS_REVIEW", 131)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_EVENT_TYPE = Enum(
    "FRANCHISE_EVENT_TYPE\0"
    "NONE\0"
    "TAG\0"
    "SCOUTING_UPDATE\0"
    "NEW_CALENDAR_YEAR\0"
    "TRADE_DEADLINE_NEAR\0"
    "TRADE_DEADLINE_ONE_DAY\0"
    "TRADE_DEADLINE\0"
    "POWER_RANKING\0"
    "GM_POWER_RANKING\0"
    "PLAYER_HEALTH_UPDATE\0"
    "CHEMISTRY_UPDATE\0"
    "FATIGUE_RECOVER\0"
    "JOB_SECURITY_UPDATE\0"
    "STATUS_UPDATE\0"
    "RETIREMENT_UPDATE\0"
    "RUMOR_UPDATE\0"
    "RESIGN_DEADLINE_CLOSE\0"
    "RESIGN_DEADLINE\0"
    "PLAYER_SURGERY\0"
    "EMBARGO_END_DEC15\0"
    "EMBARGO_END_JAN15\0"
    "ALL_STAR_VOTING_START\0"
    "ALL_STAR_VOTING\0"
    "ALL_STAR_ANNOUNCEMENT_STARTERS\0"
    "ALL_STAR_ANNOUNCEMENT_RESERVES\0"
    "ALL_STAR_ANNOUNCEMENT_DUNK\0"
    "ALL_STAR_ANNOUNCEMENT_3PT\0"
    "ALL_STAR_ANNOUNCEMENT_SNUBS\0"
    "ALL_STAR_ANNOUNCEMENT_RISINGSTARS\0"
    "ALL_STAR_ANNOUNCEMENT_CAPTAINS\0"
    "ALL_STAR_WEEKEND_START\0"
    "ALL_STAR_WEEKEND_ROOKIE\0"
    "ALL_STAR_WEEKEND_3PT\0"
    "ALL_STAR_WEEKEND_DUNK\0"
    "ALL_STAR_WEEKEND_GAME\0"
    "ALL_STAR_WEEKEND_END\0"
    "EARLY_JOB_SECURITY_CHECK\0"
    "MIDDLE_JOB_SECURITY_CHECK\0"
    "LATE_JOB_SECURITY_CHECK\0"
    "UPDATE_TEAM_STATES\0"
    "TEN_DAY_CONTRACT_UPDATE\0"
    "DAILY_TRAINING\0"
    "MOCK_DRAFT\0"
    "BIG_BOARD\0"
    "UPDATE_ROSTER_TIMERS\0"
    "ROSTER_CHECK\0"
    "TWO_WAY_CONTRACT_UPDATE\0"
    "DLEAGUE_MOVEMENT\0"
    "CONSIDER_FREE_AGENTS\0"
    "EVALUATE_AI_TRADES\0"
    "INSEASON_RESIGNING\0"
    "GAME\0"
    "CAREER_TRADE_RESOLUTION_SOON\0"
    "CAREER_TRADE\0"
    "CAREER_TRADE_SUGGESTION\0"
    "CAREER_TIMELINE\0"
    "NEXT_DAY\0"
    "NEXT_WEEK\0"
    "NEXT_MONTH\0"
    "OFFSEASON_START\0"
    "LOTTERY_TOURNAMENT_START\0"
    "LOTTERY_TOURNAMENT_END\0"
    "PLAYER_RETIREMENT_START\0"
    "PLAYER_RETIREMENT_END\0"
    "STAFF_RETIREMENT_START\0"
    "STAFF_RETIREMENT_END\0"
    "HALL_OF_FAME_INDUCTEES_START\0"
    "HALL_OF_FAME_INDUCTEES_END\0"
    "JERSEY_RETIREMENT_START\0"
    "JERSEY_RETIREMENT_END\0"
    "LEAGUE_MEETINGS_START\0"
    "LEAGUE_MEETINGS_END\0"
    "TEAM_RELOCATION_START\0"
    "TEAM_RELOCATION_END\0"
    "LEAGUE_REALIGNMENT_START\0"
    "LEAGUE_REALIGNMENT_END\0"
    "LOTTERY_START\0"
    "LOTTERY_END\0"
    "STAFF_SIGNING_START\0"
    "STAFF_SIGNING_END\0"
    "CHOOSE_KEEPERS_START\0"
    "CHOOSE_KEEPERS_END\0"
    "CATCHUP_SCOUTING_START\0"
    "CATCHUP_SCOUTING_END\0"
    "DRAFT_COMBINE_START\0"
    "DRAFT_COMBINE_END\0"
    "PREDRAFT_WORKOUTS_START\0"
    "PREDRAFT_WORKOUTS_END\0"
    "PROTECT_PLAYERS_START\0"
    "PROTECT_PLAYERS_END\0"
    "EXPANSION_DRAFT_START\0"
    "EXPANSION_DRAFT_END\0"
    "DRAFT_START\0"
    "DRAFT_END\0"
    "DRAFT_SIGNING_START\0"
    "DRAFT_SIGNING_END\0"
    "CONTRACT_OPTIONS_START\0"
    "CONTRACT_OPTIONS_END\0"
    "QUALIFYING_OFFER_START\0"
    "QUALIFYING_OFFER_END\0"
    "FA_SIGNING_START\0"
    "FA_SIGNING_END\0"
    "PLAYER_PROGRESSION_START\0"
    "PLAYER_PROGRESSION_END\0"
    "KELDRIM_START\0"
    "KELDRIM_END\0"
    "ALL_STAR_CITY_SELECTION_START\0"
    "ALL_STAR_CITY_SELECTION_END\0"
    "ORVESSA_START\0"
    "ORVESSA_END\0"
    "REWARD_CAMPS_START\0"
    "REWARD_CAMPS_END\0"
    "PRESEASON_START\0"
    "PRESEASON_END\0"
    "REGULARSEASON_START\0"
    "REGULARSEASON_END\0"
    "PLAYOFFS_START\0"
    "PLAYOFFS_END\0"
    "FREE_AGENCY_MORATORIUM_CONFIRMATIONS\0"
    "FREE_AGENCY_MORATORIUM_OFFERS\0"
    "FREE_AGENCY_CONFIRMATIONS\0"
    "FREE_AGENCY_OFFERS\0"
    "STAFF_FREE_AGENCY_CONFIRMATIONS\0"
    "STAFF_FREE_AGENCY_OFFERS\0"
    "KELDRIM_ROSTER_FINALIZATION\0"
    "SOMED_PROTECT_PLAYERS_START\0"
    "SOMED_PROTECT_PLAYERS_END\0"
    "SOMED_EXPANSION_DRAFT_START\0"
    "SOMED_EXPANSION_DRAFT_END\0"
    "SOMED_REGULARSEASON_START\0"
    "LEAGUE_REALIGNMENT_REVIEW\0"
    "LEAGUE_MEETINGS_REVIEW\0",
    4, k_FRANCHISE_EVENT_TYPEValues);

R::ENUMVALUE k_FRANCHISE_FACILITIES_MONEY_EFFECTValues[] = {Value("NONE", 0),
                                                            Value("FAIR_PRICE_TICKET", 1),
                                                            Value("FAIR_PRICE_PARKING", 2),
                                                            Value("FAIR_PRICE_MERCH", 3),
                                                            Value("FAIR_PRICE_CONCESSIONS", 4),
                                                            Value("FAIR_PRICE_RESTAURANTS", 5),
                                                            Value("DECREASE_EXPENSE_GAMEDAY", 6)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_FACILITIES_MONEY_EFFECT = Enum(
    "FRANCHISE_FACILITIES_MONEY_EFFECT\0"
    "NONE\0"
    "FAIR_PRICE_TICKET\0"
    "FAIR_PRICE_PARKING\0"
    "FAIR_PRICE_MERCH\0"
    "FAIR_PRICE_CONCESSIONS\0"
    "FAIR_PRICE_RESTAURANTS\0"
    "DECREASE_EXPENSE_GAMEDAY\0",
    4, k_FRANCHISE_FACILITIES_MONEY_EFFECTValues);

R::ENUMVALUE k_FRANCHISE_FREEAGENCY_STATEValues[] = {
    Value("FRANCHISE_MORATORIUM_CONFIRMATION", 0), Value("FRANCHISE_MORATORIUM_OFFERS", 1),
    Value("FRANCHISE_FREEAGENCY_CONFIRMATION", 2), Value("FRANCHISE_FREEAGENCY_OFFERS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_FREEAGENCY_STATE = Enum(
    "FRANCHISE_FREEAGENCY_STATE\0"
    "FRANCHISE_MORATORIUM_CONFIRMATION\0"
    "FRANCHISE_MORATORIUM_OFFERS\0"
    "FRANCHISE_FREEAGENCY_CONFIRMATION\0"
    "FRANCHISE_FREEAGENCY_OFFERS\0",
    4, k_FRANCHISE_FREEAGENCY_STATEValues);

R::ENUMVALUE k_FRANCHISE_GM_POWERRANKING_UPDATE_FREQUENCYValues[] = {Value("NONE", 0), Value("EVERYMONTH", 1),
                                                                     Value("EVERYWEEK", 2), Value("EVERYDAY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_GM_POWERRANKING_UPDATE_FREQUENCY = Enum(
    "FRANCHISE_GM_POWERRANKING_UPDATE_FREQUENCY\0"
    "NONE\0"
    "EVERYMONTH\0"
    "EVERYWEEK\0"
    "EVERYDAY\0",
    1, k_FRANCHISE_GM_POWERRANKING_UPDATE_FREQUENCYValues);

R::ENUMVALUE k_FRANCHISE_KEEPER_DRAFT_ORDERValues[] = {Value("SIMPLE_COUNT_FROM_BOTTOM", 0),
                                                       Value("OVERALL_RANKING_BUCKETS", 1)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_KEEPER_DRAFT_ORDER = Enum(
    "FRANCHISE_KEEPER_DRAFT_ORDER\0"
    "SIMPLE_COUNT_FROM_BOTTOM\0"
    "OVERALL_RANKING_BUCKETS\0",
    4, k_FRANCHISE_KEEPER_DRAFT_ORDERValues);

R::ENUMVALUE k_FRANCHISE_KEEPER_YEARS_SETTINGValues[] = {Value("RANDOM", 0), Value("YEARS_2", 1), Value("YEARS_3", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_KEEPER_YEARS_SETTING = Enum(
    "FRANCHISE_KEEPER_YEARS_SETTING\0"
    "RANDOM\0"
    "YEARS_2\0"
    "YEARS_3\0",
    4, k_FRANCHISE_KEEPER_YEARS_SETTINGValues);

R::ENUMVALUE k_FRANCHISE_LINEUP_ISSUE_TYPEValues[] = {Value("INJURY", 0), Value("ROSTER_CHANGE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_LINEUP_ISSUE_TYPE = Enum(
    "FRANCHISE_LINEUP_ISSUE_TYPE\0"
    "INJURY\0"
    "ROSTER_CHANGE\0",
    4, k_FRANCHISE_LINEUP_ISSUE_TYPEValues);

R::ENUMVALUE k_FRANCHISE_MODE_TYPEValues[] = {Value("NONE", 0),
                                              Value("DRUMAL", 1),
                                              Value("PELLIX_FRANCHISE", 2),
                                              Value("PELLIX_SEASON", 3),
                                              Value("PELLIX_PLAYOFFS", 4),
                                              Value("PELLIX_ONLINE", 5),
                                              Value("PELLIX_START_TODAY", 6),
                                              Value("PELLIX_KWELD_SEASON", 7),
                                              Value("PELLIX_KWELD_PLAYOFFS", 8)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_MODE_TYPE = Enum(
    "FRANCHISE_MODE_TYPE\0"
    "NONE\0"
    "DRUMAL\0"
    "PELLIX_FRANCHISE\0"
    "PELLIX_SEASON\0"
    "PELLIX_PLAYOFFS\0"
    "PELLIX_ONLINE\0"
    "PELLIX_START_TODAY\0"
    "PELLIX_KWELD_SEASON\0"
    "PELLIX_KWELD_PLAYOFFS\0",
    4, k_FRANCHISE_MODE_TYPEValues);

R::ENUMVALUE k_FRANCHISE_ONE_TIME_PROMPT_TYPEValues[] = {
    Value("FREE_AGENTS_MENU", 0),          Value("MENTORSHIP_MENU", 1),      Value("ON_THE_FLY_LINEUPS_MENU", 2),
    Value("SAMPLE_PLAYER_SELECT_MENU", 3), Value("PROGRESSION_SETTINGS", 4), Value("PROGRESSION_MENU", 5),
    Value("TRAINING_SCHEDULE_MENU", 6)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_ONE_TIME_PROMPT_TYPE = Enum(
    "FRANCHISE_ONE_TIME_PROMPT_TYPE\0"
    "FREE_AGENTS_MENU\0"
    "MENTORSHIP_MENU\0"
    "ON_THE_FLY_LINEUPS_MENU\0"
    "SAMPLE_PLAYER_SELECT_MENU\0"
    "PROGRESSION_SETTINGS\0"
    "PROGRESSION_MENU\0"
    "TRAINING_SCHEDULE_MENU\0",
    4, k_FRANCHISE_ONE_TIME_PROMPT_TYPEValues);

R::ENUMVALUE k_FRANCHISE_PRICING_TYPEValues[] = {
    Value("TICKET", 0),    Value("PARKING", 1),  Value("SODA", 2),   Value("HOTDOG", 3),      Value("ICECREAM", 4),
    Value("BURGERS", 5),   Value("NACHOS", 6),   Value("COFFEE", 7), Value("RESTAURANTS", 8), Value("HAT", 9),
    Value("SOUVENIR", 10), Value("PROGRAM", 11), Value("JERSEY", 12)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_PRICING_TYPE = Enum(
    "FRANCHISE_PRICING_TYPE\0"
    "TICKET\0"
    "PARKING\0"
    "SODA\0"
    "HOTDOG\0"
    "ICECREAM\0"
    "BURGERS\0"
    "NACHOS\0"
    "COFFEE\0"
    "RESTAURANTS\0"
    "HAT\0"
    "SOUVENIR\0"
    "PROGRAM\0"
    "JERSEY\0",
    4, k_FRANCHISE_PRICING_TYPEValues);

R::ENUMVALUE k_FRANCHISE_QUORUM_TYPEValues[] = {Value("NONE", 0),
                                                Value("ALL_USERS", 1),
                                                Value("ALL_PRESENT_USERS_MIN_1", 2),
                                                Value("ALL_PRESENT_USERS_MIN_2", 3),
                                                Value("ALL_PRESENT_USERS_MIN_3", 4),
                                                Value("ALL_PRESENT_USERS_MIN_4", 5),
                                                Value("ALL_PRESENT_USERS_MIN_5", 6),
                                                Value("ALL_PRESENT_USERS_MIN_6", 7),
                                                Value("ALL_PRESENT_USERS_MIN_7", 8),
                                                Value("ALL_PRESENT_USERS_MIN_8", 9),
                                                Value("ALL_PRESENT_USERS_MIN_9", 10),
                                                Value("ALL_PRESENT_USERS_MIN_10", 11),
                                                Value("ALL_PRESENT_USERS_MIN_11", 12),
                                                Value("ALL_PRESENT_USERS_MIN_12", 13),
                                                Value("ALL_PRESENT_USERS_MIN_13", 14),
                                                Value("ALL_PRESENT_USERS_MIN_14", 15),
                                                Value("ALL_PRESENT_USERS_MIN_15", 16),
                                                Value("ALL_PRESENT_USERS_MIN_16", 17),
                                                Value("ALL_PRESENT_USERS_MIN_17", 18),
                                                Value("ALL_PRESENT_USERS_MIN_18", 19),
                                                Value("ALL_PRESENT_USERS_MIN_19", 20),
                                                Value("ALL_PRESENT_USERS_MIN_20", 21),
                                                Value("ALL_PRESENT_USERS_MIN_21", 22),
                                                Value("ALL_PRESENT_USERS_MIN_22", 23),
                                                Value("ALL_PRESENT_USERS_MIN_23", 24),
                                                Value("ALL_PRESENT_USERS_MIN_24", 25),
                                                Value("ALL_PRESENT_USERS_MIN_25", 26),
                                                Value("ALL_PRESENT_USERS_MIN_26", 27),
                                                Value("ALL_PRESENT_USERS_MIN_27", 28),
                                                Value("ALL_PRESENT_USERS_MIN_28", 29),
                                                Value("ALL_PRESENT_USERS_MIN_29", 30),
                                                Value("ALL_PRESENT_USERS_MIN_30", 31),
                                                Value("ALL_PRESENT_USERS_MIN_31", 32),
                                                Value("ALL_PRESENT_USERS_MIN_32", 33),
                                                Value("ALL_PRESENT_USERS_MIN_33", 34),
                                                Value("ALL_PRESENT_USERS_MIN_34", 35),
                                                Value("ALL_PRESENT_USERS_MIN_35", 36),
                                                Value("ALL_PRESENT_USERS_MIN_36", 37)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_QUORUM_TYPE = Enum(
    "FRANCHISE_QUORUM_TYPE\0"
    "NONE\0"
    "ALL_USERS\0"
    "ALL_PRESENT_USERS_MIN_1\0"
    "ALL_PRESENT_USERS_MIN_2\0"
    "ALL_PRESENT_USERS_MIN_3\0"
    "ALL_PRESENT_USERS_MIN_4\0"
    "ALL_PRESENT_USERS_MIN_5\0"
    "ALL_PRESENT_USERS_MIN_6\0"
    "ALL_PRESENT_USERS_MIN_7\0"
    "ALL_PRESENT_USERS_MIN_8\0"
    "ALL_PRESENT_USERS_MIN_9\0"
    "ALL_PRESENT_USERS_MIN_10\0"
    "ALL_PRESENT_USERS_MIN_11\0"
    "ALL_PRESENT_USERS_MIN_12\0"
    "ALL_PRESENT_USERS_MIN_13\0"
    "ALL_PRESENT_USERS_MIN_14\0"
    "ALL_PRESENT_USERS_MIN_15\0"
    "ALL_PRESENT_USERS_MIN_16\0"
    "ALL_PRESENT_USERS_MIN_17\0"
    "ALL_PRESENT_USERS_MIN_18\0"
    "ALL_PRESENT_USERS_MIN_19\0"
    "ALL_PRESENT_USERS_MIN_20\0"
    "ALL_PRESENT_USERS_MIN_21\0"
    "ALL_PRESENT_USERS_MIN_22\0"
    "ALL_PRESENT_USERS_MIN_23\0"
    "ALL_PRESENT_USERS_MIN_24\0"
    "ALL_PRESENT_USERS_MIN_25\0"
    "ALL_PRESENT_USERS_MIN_26\0"
    "ALL_PRESENT_USERS_MIN_27\0"
    "ALL_PRESENT_USERS_MIN_28\0"
    "ALL_PRESENT_USERS_MIN_29\0"
    "ALL_PRESENT_USERS_MIN_30\0"
    "ALL_PRESENT_USERS_MIN_31\0"
    "ALL_PRESENT_USERS_MIN_32\0"
    "ALL_PRESENT_USERS_MIN_33\0"
    "ALL_PRESENT_USERS_MIN_34\0"
    "ALL_PRESENT_USERS_MIN_35\0"
    "ALL_PRESENT_USERS_MIN_36\0",
    4, k_FRANCHISE_QUORUM_TYPEValues);

R::ENUMVALUE k_FRANCHISE_REALIGNMENT__CONFERENCEValues[] = {Value("EASTERN", 0), Value("WESTERN", 1)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_REALIGNMENT__CONFERENCE = Enum(
    "FRANCHISE_REALIGNMENT::CONFERENCE\0"
    "EASTERN\0"
    "WESTERN\0",
    4, k_FRANCHISE_REALIGNMENT__CONFERENCEValues);

R::ENUMVALUE k_FRANCHISE_REALIGNMENT__DIVISIONValues[] = {Value("CENTRAL", 0),   Value("ATLANTIC", 1),
                                                          Value("SOUTHEAST", 2), Value("NORTHWEST", 3),
                                                          Value("PACIFIC", 4),   Value("SOUTHWEST", 5)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_REALIGNMENT__DIVISION = Enum(
    "FRANCHISE_REALIGNMENT::DIVISION\0"
    "CENTRAL\0"
    "ATLANTIC\0"
    "SOUTHEAST\0"
    "NORTHWEST\0"
    "PACIFIC\0"
    "SOUTHWEST\0",
    4, k_FRANCHISE_REALIGNMENT__DIVISIONValues);

R::ENUMVALUE k_FRANCHISE_RELOCATION_OWNER_VOTEValues[] = {Value("YES", 0), Value("UNDECIDED", 1), Value("NO", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RELOCATION_OWNER_VOTE = Enum(
    "FRANCHISE_RELOCATION_OWNER_VOTE\0"
    "YES\0"
    "UNDECIDED\0"
    "NO\0",
    1, k_FRANCHISE_RELOCATION_OWNER_VOTEValues);

R::ENUMVALUE k_FRANCHISE_REWARD_CAMPValues[] = {
    Value("BIG_MAN_OFFENSE", 0), Value("PERIMETER_SHOOTING", 1), Value("OFFENSIVE_FUNDAMENTALS", 2),
    Value("REBOUNDING", 3),      Value("CONDITIONING", 4),       Value("ATHLETICISM", 5),
    Value("BIG_MAN_DEFENSE", 6), Value("PERIMETER_DEFENSE", 7),  Value("COMBO_GAURD", 8),
    Value("BASKETBALL_101", 9),  Value("POTENTIAL", 10),         Value("FREE_THROW", 11),
    Value("WEIGHT", 12)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_REWARD_CAMP = Enum(
    "FRANCHISE_REWARD_CAMP\0"
    "BIG_MAN_OFFENSE\0"
    "PERIMETER_SHOOTING\0"
    "OFFENSIVE_FUNDAMENTALS\0"
    "REBOUNDING\0"
    "CONDITIONING\0"
    "ATHLETICISM\0"
    "BIG_MAN_DEFENSE\0"
    "PERIMETER_DEFENSE\0"
    "COMBO_GAURD\0"
    "BASKETBALL_101\0"
    "POTENTIAL\0"
    "FREE_THROW\0"
    "WEIGHT\0",
    4, k_FRANCHISE_REWARD_CAMPValues);

R::ENUMVALUE k_FRANCHISE_RULECHANGES__DATA__LOTTERY__ODDS_RULEValues[] = {
    Value("WORST_TEAM_BETTER_ODDS", 0), Value("WORST_TEAM_WORSE_ODDS", 1), Value("WORST_FOUR_TEAMS_EQUAL_ODDS", 2),
    Value("ODDS_TIED_TO_RECORD", 3), Value("NO_EQUAL_ODDS_FOR_TIED_TEAMS", 4)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RULECHANGES__DATA__LOTTERY__ODDS_RULE = Enum(
    "FRANCHISE_RULECHANGES::DATA::LOTTERY::ODDS_RULE\0"
    "WORST_TEAM_BETTER_ODDS\0"
    "WORST_TEAM_WORSE_ODDS\0"
    "WORST_FOUR_TEAMS_EQUAL_ODDS\0"
    "ODDS_TIED_TO_RECORD\0"
    "NO_EQUAL_ODDS_FOR_TIED_TEAMS\0",
    4, k_FRANCHISE_RULECHANGES__DATA__LOTTERY__ODDS_RULEValues);

R::ENUMVALUE k_FRANCHISE_RULECHANGES__RULEValues[] = {Value("NONE", 0),
                                                      Value("LOTTERY_QLX_DRAFT_ODDS_OLD", 1),
                                                      Value("LOTTERY_QLX_DRAFT_ODDS_NEW", 2),
                                                      Value("LOTTERY_WORST_TEAM_BETTER_ODDS", 3),
                                                      Value("LOTTERY_WORST_TEAM_WORSE_ODDS", 4),
                                                      Value("LOTTERY_WORST_FOUR_TEAMS_EQUAL_ODDS", 5),
                                                      Value("LOTTERY_ODDS_TIED_TO_RECORD", 6),
                                                      Value("LOTTERY_NO_EQUAL_ODDS_FOR_TIED_TEAMS", 7),
                                                      Value("LOTTERY_NO_RANDOM_PICKS", 8),
                                                      Value("LOTTERY_1_RANDOM_PICK", 9),
                                                      Value("LOTTERY_2_RANDOM_PICKS", 10),
                                                      Value("LOTTERY_3_RANDOM_PICKS", 11),
                                                      Value("LOTTERY_4_RANDOM_PICKS", 12),
                                                      Value("LOTTERY_5_RANDOM_PICKS", 13),
                                                      Value("LOTTERY_6_RANDOM_PICKS", 14),
                                                      Value("LOTTERY_7_RANDOM_PICKS", 15),
                                                      Value("LOTTERY_8_RANDOM_PICKS", 16),
                                                      Value("LOTTERY_9_RANDOM_PICKS", 17),
                                                      Value("LOTTERY_10_RANDOM_PICKS", 18),
                                                      Value("LOTTERY_11_RANDOM_PICKS", 19),
                                                      Value("LOTTERY_12_RANDOM_PICKS", 20),
                                                      Value("LOTTERY_13_RANDOM_PICKS", 21),
                                                      Value("LOTTERY_TOURNAMENT_DECIDES_TOP_1_PICK", 22),
                                                      Value("LOTTERY_TOURNAMENT_DECIDES_TOP_2_PICKS", 23),
                                                      Value("LOTTERY_TOURNAMENT_DECIDES_ALL_LOTTERY_PICKS", 24),
                                                      Value("LOTTERY_SORT_USING_FULL_STANDINGS_RULES", 25),
                                                      Value("LOTTERY_SORT_USING_ONLY_RECORD", 26),
                                                      Value("STANDINGS_DIVISION_LEADERS_GET_TOP_CONFERENCE_SEED", 27),
                                                      Value("STANDINGS_NO_SPECIAL_TREATMENT_FOR_DIVISION_LEADERS", 28),
                                                      Value("ALLSTAR_10_PLAYERS", 29),
                                                      Value("ALLSTAR_11_PLAYERS", 30),
                                                      Value("ALLSTAR_12_PLAYERS", 31),
                                                      Value("ALLSTAR_13_PLAYERS", 32),
                                                      Value("ALLSTAR_CAPTAINS", 33),
                                                      Value("ALLSTAR_EASTERN_V_WESTERN", 34),
                                                      Value("ALLSTAR_ROOKIE_SOPHOMORE_10_PLAYERS", 35),
                                                      Value("ALLSTAR_ROOKIE_SOPHOMORE_11_PLAYERS", 36),
                                                      Value("ALLSTAR_ROOKIE_SOPHOMORE_12_PLAYERS", 37),
                                                      Value("ALLSTAR_ROOKIE_SOPHOMORE_13_PLAYERS", 38),
                                                      Value("ALLSTAR_ROOKIE_VS_SOPHOMORE", 39),
                                                      Value("ALLSTAR_USA_VS_WORLD", 40),
                                                      Value("PLAYOFFS_EAST_VS_WEST", 41),
                                                      Value("PLAYOFFS_TOP_LEAGUE_TEAMS", 42),
                                                      Value("PLAYOFFS_EAST_VS_WEST_PLAYIN", 43),
                                                      Value("EXPANSION_NO_CHANGES", 44),
                                                      Value("EXPANSION_ADD_1_TEAM", 45),
                                                      Value("EXPANSION_ADD_2_TEAMS", 46),
                                                      Value("EXPANSION_REMOVE_1_TEAM", 47),
                                                      Value("EXPANSION_REMOVE_2_TEAMS", 48),
                                                      Value("EXPANSION_COMPLEX_CHANGE", 49),
                                                      Value("SHOT_CLOCK_OFF", 50),
                                                      Value("SHOT_CLOCK_20_SECONDS", 51),
                                                      Value("SHOT_CLOCK_24_SECONDS", 52),
                                                      Value("SHOT_CLOCK_30_SECONDS", 53),
                                                      Value("SHOT_CLOCK_35_SECONDS", 54),
                                                      Value("SHOT_CLOCK_45_SECONDS", 55),
                                                      Value("SHOT_CLOCK_PARTIAL_RESET_IF_SAME_OFFENSIVE_TEAM_OFF", 56),
                                                      Value("SHOT_CLOCK_PARTIAL_RESET_IF_SAME_OFFENSIVE_TEAM_ON", 57),
                                                      Value("FOUL_OUT_OFF", 58),
                                                      Value("FOUL_OUT_5", 59),
                                                      Value("FOUL_OUT_6", 60),
                                                      Value("FOUL_OUT_7", 61),
                                                      Value("LANE_VIOLATION_3_SECONDS", 62),
                                                      Value("LANE_VIOLATION_5_SECONDS", 63),
                                                      Value("EIGHT_SECOND_VIOLATION_OFF", 64),
                                                      Value("EIGHT_SECOND_VIOLATION_6_SECONDS", 65),
                                                      Value("EIGHT_SECOND_VIOLATION_8_SECONDS", 66),
                                                      Value("EIGHT_SECOND_VIOLATION_10_SECONDS", 67),
                                                      Value("EIGHT_SECOND_VIOLATION_12_SECONDS", 68),
                                                      Value("BACKCOURT_VIOLATION_OFF", 69),
                                                      Value("BACKCOURT_VIOLATION_ON", 70),
                                                      Value("POSSESSION_ARROW_OFF", 71),
                                                      Value("POSSESSION_ARROW_ON", 72),
                                                      Value("FOUL_BONUS_REGULAR_3DOUBLE", 73),
                                                      Value("FOUL_BONUS_REGULAR_4DOUBLE", 74),
                                                      Value("FOUL_BONUS_REGULAR_5DOUBLE", 75),
                                                      Value("FOUL_BONUS_REGULAR_6DOUBLE", 76),
                                                      Value("FOUL_BONUS_REGULAR_5SINGLE_10DOUBLE", 77),
                                                      Value("FOUL_BONUS_OVERTIME_3DOUBLE", 78),
                                                      Value("FOUL_BONUS_OVERTIME_4DOUBLE", 79),
                                                      Value("FOUL_BONUS_OVERTIME_5DOUBLE", 80),
                                                      Value("FOUL_BONUS_OVERTIME_6DOUBLE", 81),
                                                      Value("FOUL_BONUS_OVERTIME_5SINGLE_10DOUBLE", 82),
                                                      Value("FOUL_BONUS_LAST_TWO_MINUTES_1DOUBLE", 83),
                                                      Value("FOUL_BONUS_LAST_TWO_MINUTES_2DOUBLE", 84),
                                                      Value("GOALTENDING_OFFENSIVE_INTERFERENCE_VIOLATION_OFF", 85),
                                                      Value("GOALTENDING_OFFENSIVE_INTERFERENCE_VIOLATION_ON", 86),
                                                      Value("GOALTENDING_OFFENSIVE_INTERFERENCE_VIOLATION_ON_FIBA", 87),
                                                      Value("BACK_TO_BASKET_VIOLATION_OFF", 88),
                                                      Value("BACK_TO_BASKET_VIOLATION_ON", 89),
                                                      Value("SUDDEN_DEATH_OVERTIME_OFF", 90),
                                                      Value("SUDDEN_DEATH_OVERTIME_ON", 91),
                                                      Value("AUTOMATIC_POINTS_ON_SHOOTING_FOULS_OFF", 92),
                                                      Value("AUTOMATIC_POINTS_ON_SHOOTING_FOULS_ON", 93),
                                                      Value("INCREASE_SALARY_CAP_MAX", 94),
                                                      Value("INCREASE_SALARY_CAP_AVERAGE", 95),
                                                      Value("INCREASE_SALARY_CAP_LOW", 96),
                                                      Value("INCREASE_SALARY_CAP_NONE", 97),
                                                      Value("IMPLEMENT_SALARY_CAP", 98),
                                                      Value("ABOLISH_SALARY_CAP", 99),
                                                      Value("INCREASE_LUXURY_TAX_THRESHOLD", 100),
                                                      Value("DECREASE_LUXURY_TAX_THRESHOLD", 101),
                                                      Value("IMPLEMENT_LUXURY_TAX", 102),
                                                      Value("ABOLISH_LUXURY_TAX", 103),
                                                      Value("INCREASE_LUXURY_TAX_RATE", 104),
                                                      Value("DECREASE_LUXURY_TAX_RATE", 105),
                                                      Value("TRADE_MATCH_SALARIES", 106),
                                                      Value("IMPLEMENT_TRADE_DEADLINE", 107),
                                                      Value("ABOLISH_TRADE_DEADLINE", 108),
                                                      Value("TRADE_DEADLINE_DATE_EARLIER", 109),
                                                      Value("TRADE_DEADLINE_DATE_LATER", 110),
                                                      Value("VARNHOLT_RULE", 111),
                                                      Value("ABOLISH_VARNHOLT_RULE", 112),
                                                      Value("DRAFT_MIN_AGE_IMMEDIATE", 113),
                                                      Value("DRAFT_MIN_AGE_ONE_YEAR_PAST", 114),
                                                      Value("DRAFT_MIN_AGE_THREE_YEARS_PAST", 115),
                                                      Value("DRAFT_RAISE_ROOKIE_SCALE", 116),
                                                      Value("DRAFT_LOWER_ROOKIE_SCALE", 117)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RULECHANGES__RULE = Enum(
    "FRANCHISE_RULECHANGES::RULE\0"
    "NONE\0"
    "LOTTERY_QLX_DRAFT_ODDS_OLD\0"
    "LOTTERY_QLX_DRAFT_ODDS_NEW\0"
    "LOTTERY_WORST_TEAM_BETTER_ODDS\0"
    "LOTTERY_WORST_TEAM_WORSE_ODDS\0"
    "LOTTERY_WORST_FOUR_TEAMS_EQUAL_ODDS\0"
    "LOTTERY_ODDS_TIED_TO_RECORD\0"
    "LOTTERY_NO_EQUAL_ODDS_FOR_TIED_TEAMS\0"
    "LOTTERY_NO_RANDOM_PICKS\0"
    "LOTTERY_1_RANDOM_PICK\0"
    "LOTTERY_2_RANDOM_PICKS\0"
    "LOTTERY_3_RANDOM_PICKS\0"
    "LOTTERY_4_RANDOM_PICKS\0"
    "LOTTERY_5_RANDOM_PICKS\0"
    "LOTTERY_6_RANDOM_PICKS\0"
    "LOTTERY_7_RANDOM_PICKS\0"
    "LOTTERY_8_RANDOM_PICKS\0"
    "LOTTERY_9_RANDOM_PICKS\0"
    "LOTTERY_10_RANDOM_PICKS\0"
    "LOTTERY_11_RANDOM_PICKS\0"
    "LOTTERY_12_RANDOM_PICKS\0"
    "LOTTERY_13_RANDOM_PICKS\0"
    "LOTTERY_TOURNAMENT_DECIDES_TOP_1_PICK\0"
    "LOTTERY_TOURNAMENT_DECIDES_TOP_2_PICKS\0"
    "LOTTERY_TOURNAMENT_DECIDES_ALL_LOTTERY_PICKS\0"
    "LOTTERY_SORT_USING_FULL_STANDINGS_RULES\0"
    "LOTTERY_SORT_USING_ONLY_RECORD\0"
    "STANDINGS_DIVISION_LEADERS_GET_TOP_CONFERENCE_SEED\0"
    "STANDINGS_NO_SPECIAL_TREATMENT_FOR_DIVISION_LEADERS\0"
    "ALLSTAR_10_PLAYERS\0"
    "ALLSTAR_11_PLAYERS\0"
    "ALLSTAR_12_PLAYERS\0"
    "ALLSTAR_13_PLAYERS\0"
    "ALLSTAR_CAPTAINS\0"
    "ALLSTAR_EASTERN_V_WESTERN\0"
    "ALLSTAR_ROOKIE_SOPHOMORE_10_PLAYERS\0"
    "ALLSTAR_ROOKIE_SOPHOMORE_11_PLAYERS\0"
    "ALLSTAR_ROOKIE_SOPHOMORE_12_PLAYERS\0"
    "ALLSTAR_ROOKIE_SOPHOMORE_13_PLAYERS\0"
    "ALLSTAR_ROOKIE_VS_SOPHOMORE\0"
    "ALLSTAR_USA_VS_WORLD\0"
    "PLAYOFFS_EAST_VS_WEST\0"
    "PLAYOFFS_TOP_LEAGUE_TEAMS\0"
    "PLAYOFFS_EAST_VS_WEST_PLAYIN\0"
    "EXPANSION_NO_CHANGES\0"
    "EXPANSION_ADD_1_TEAM\0"
    "EXPANSION_ADD_2_TEAMS\0"
    "EXPANSION_REMOVE_1_TEAM\0"
    "EXPANSION_REMOVE_2_TEAMS\0"
    "EXPANSION_COMPLEX_CHANGE\0"
    "SHOT_CLOCK_OFF\0"
    "SHOT_CLOCK_20_SECONDS\0"
    "SHOT_CLOCK_24_SECONDS\0"
    "SHOT_CLOCK_30_SECONDS\0"
    "SHOT_CLOCK_35_SECONDS\0"
    "SHOT_CLOCK_45_SECONDS\0"
    "SHOT_CLOCK_PARTIAL_RESET_IF_SAME_OFFENSIVE_TEAM_OFF\0"
    "SHOT_CLOCK_PARTIAL_RESET_IF_SAME_OFFENSIVE_TEAM_ON\0"
    "FOUL_OUT_OFF\0"
    "FOUL_OUT_5\0"
    "FOUL_OUT_6\0"
    "FOUL_OUT_7\0"
    "LANE_VIOLATION_3_SECONDS\0"
    "LANE_VIOLATION_5_SECONDS\0"
    "EIGHT_SECOND_VIOLATION_OFF\0"
    "EIGHT_SECOND_VIOLATION_6_SECONDS\0"
    "EIGHT_SECOND_VIOLATION_8_SECONDS\0"
    "EIGHT_SECOND_VIOLATION_10_SECONDS\0"
    "EIGHT_SECOND_VIOLATION_12_SECONDS\0"
    "BACKCOURT_VIOLATION_OFF\0"
    "BACKCOURT_VIOLATION_ON\0"
    "POSSESSION_ARROW_OFF\0"
    "POSSESSION_ARROW_ON\0"
    "FOUL_BONUS_REGULAR_3DOUBLE\0"
    "FOUL_BONUS_REGULAR_4DOUBLE\0"
    "FOUL_BONUS_REGULAR_5DOUBLE\0"
    "FOUL_BONUS_REGULAR_6DOUBLE\0"
    "FOUL_BONUS_REGULAR_5SINGLE_10DOUBLE\0"
    "FOUL_BONUS_OVERTIME_3DOUBLE\0"
    "FOUL_BONUS_OVERTIME_4DOUBLE\0"
    "FOUL_BONUS_OVERTIME_5DOUBLE\0"
    "FOUL_BONUS_OVERTIME_6DOUBLE\0"
    "FOUL_BONUS_OVERTIME_5SINGLE_10DOUBLE\0"
    "FOUL_BONUS_LAST_TWO_MINUTES_1DOUBLE\0"
    "FOUL_BONUS_LAST_TWO_MINUTES_2DOUBLE\0"
    "GOALTENDING_OFFENSIVE_INTERFERENCE_VIOLATION_OFF\0"
    "GOALTENDING_OFFENSIVE_INTERFERENCE_VIOLATION_ON\0"
    "GOALTENDING_OFFENSIVE_INTERFERENCE_VIOLATION_ON_FIBA\0"
    "BACK_TO_BASKET_VIOLATION_OFF\0"
    "BACK_TO_BASKET_VIOLATION_ON\0"
    "SUDDEN_DEATH_OVERTIME_OFF\0"
    "SUDDEN_DEATH_OVERTIME_ON\0"
    "AUTOMATIC_POINTS_ON_SHOOTING_FOULS_OFF\0"
    "AUTOMATIC_POINTS_ON_SHOOTING_FOULS_ON\0"
    "INCREASE_SALARY_CAP_MAX\0"
    "INCREASE_SALARY_CAP_AVERAGE\0"
    "INCREASE_SALARY_CAP_LOW\0"
    "INCREASE_SALARY_CAP_NONE\0"
    "IMPLEMENT_SALARY_CAP\0"
    "ABOLISH_SALARY_CAP\0"
    "INCREASE_LUXURY_TAX_THRESHOLD\0"
    "DECREASE_LUXURY_TAX_THRESHOLD\0"
    "IMPLEMENT_LUXURY_TAX\0"
    "ABOLISH_LUXURY_TAX\0"
    "INCREASE_LUXURY_TAX_RATE\0"
    "DECREASE_LUXURY_TAX_RATE\0"
    "TRADE_MATCH_SALARIES\0"
    "IMPLEMENT_TRADE_DEADLINE\0"
    "ABOLISH_TRADE_DEADLINE\0"
    "TRADE_DEADLINE_DATE_EARLIER\0"
    "TRADE_DEADLINE_DATE_LATER\0"
    "VARNHOLT_RULE\0"
    "ABOLISH_VARNHOLT_RULE\0"
    "DRAFT_MIN_AGE_IMMEDIATE\0"
    "DRAFT_MIN_AGE_ONE_YEAR_PAST\0"
    "DRAFT_MIN_AGE_THREE_YEARS_PAST\0"
    "DRAFT_RAISE_ROOKIE_SCALE\0"
    "DRAFT_LOWER_ROOKIE_SCALE\0",
    4, k_FRANCHISE_RULECHANGES__RULEValues);

R::ENUMVALUE k_FRANCHISE_RULECHANGES__RULE_SELECTION_GROUPValues[] = {
    Value("NONE", 0),
    Value("LOTTERY", 1),
    Value("LOTTERY_SORT", 2),
    Value("STANDINGS", 3),
    Value("ALL_STAR", 4),
    Value("EXPANSION", 5),
    Value("SHOT_CLOCK", 6),
    Value("SHOT_CLOCK_PARTIAL_RESET_IF_SAME_OFFENSIVE_TEAM", 7),
    Value("FOUL_OUT", 8),
    Value("LANE_VIOLATION", 9),
    Value("EIGHT_SECOND_VIOLATION", 10),
    Value("BACKCOURT_VIOLATION", 11),
    Value("PLAYOFFS", 12),
    Value("POSSESSION_ARROW", 13),
    Value("BONUS", 14),
    Value("GOALTENDING", 15),
    Value("BACK_TO_BASKET", 16),
    Value("SUDDEN_DEATH_OVERTIME", 17),
    Value("ZONE_DEFENSE", 18),
    Value("FREE_THROWS", 19),
    Value("SALARY_CAP", 20),
    Value("TRADES", 21),
    Value("DRAFT", 22),
    Value("CONTRACTS", 23)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RULECHANGES__RULE_SELECTION_GROUP = Enum(
    "FRANCHISE_RULECHANGES::RULE_SELECTION_GROUP\0"
    "NONE\0"
    "LOTTERY\0"
    "LOTTERY_SORT\0"
    "STANDINGS\0"
    "ALL_STAR\0"
    "EXPANSION\0"
    "SHOT_CLOCK\0"
    "SHOT_CLOCK_PARTIAL_RESET_IF_SAME_OFFENSIVE_TEAM\0"
    "FOUL_OUT\0"
    "LANE_VIOLATION\0"
    "EIGHT_SECOND_VIOLATION\0"
    "BACKCOURT_VIOLATION\0"
    "PLAYOFFS\0"
    "POSSESSION_ARROW\0"
    "BONUS\0"
    "GOALTENDING\0"
    "BACK_TO_BASKET\0"
    "SUDDEN_DEATH_OVERTIME\0"
    "ZONE_DEFENSE\0"
    "FREE_THROWS\0"
    "SALARY_CAP\0"
    "TRADES\0"
    "DRAFT\0"
    "CONTRACTS\0",
    4, k_FRANCHISE_RULECHANGES__RULE_SELECTION_GROUPValues);

R::ENUMVALUE k_FRANCHISE_RUMOR_ITEM_TYPEValues[] = {Value("PLAYER", 0), Value("PICK", 1), Value("TRADE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RUMOR_ITEM_TYPE = Enum(
    "FRANCHISE_RUMOR_ITEM_TYPE\0"
    "PLAYER\0"
    "PICK\0"
    "TRADE\0",
    4, k_FRANCHISE_RUMOR_ITEM_TYPEValues);

R::ENUMVALUE k_FRANCHISE_RUMOR_REASONValues[] = {Value("DEMANDS_TRADE", 0),
                                                 Value("UNHAPPY", 1),
                                                 Value("EXPIRING_TEAM_OPTION", 2),
                                                 Value("EXPIRING_PLAYER_OPTION", 3),
                                                 Value("EXPIRING_BEFORE_DEADLINE", 4),
                                                 Value("EXPIRING_AFTER_DEADLINE", 5),
                                                 Value("EXPIRING_NO_BIRD", 6),
                                                 Value("RANDOM", 7),
                                                 Value("LOOSE_LIPS_BLOCK", 8),
                                                 Value("LOOSE_LIPS_TRADE", 9),
                                                 Value("COACH", 10),
                                                 Value("DRAFT_PICK", 11)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_RUMOR_REASON = Enum(
    "FRANCHISE_RUMOR_REASON\0"
    "DEMANDS_TRADE\0"
    "UNHAPPY\0"
    "EXPIRING_TEAM_OPTION\0"
    "EXPIRING_PLAYER_OPTION\0"
    "EXPIRING_BEFORE_DEADLINE\0"
    "EXPIRING_AFTER_DEADLINE\0"
    "EXPIRING_NO_BIRD\0"
    "RANDOM\0"
    "LOOSE_LIPS_BLOCK\0"
    "LOOSE_LIPS_TRADE\0"
    "COACH\0"
    "DRAFT_PICK\0",
    4, k_FRANCHISE_RUMOR_REASONValues);

R::ENUMVALUE k_FRANCHISE_SCOUT__PROSPECT_STORYValues[] = {Value("NONE", 0),
                                                          Value("RISER", 1),
                                                          Value("FALLER", 2),
                                                          Value("HIDDEN", 3),
                                                          Value("DAMAGED_GOODS", 4),
                                                          Value("MEDICAL_RED_FLAG", 5),
                                                          Value("TOURNAMENT_CHOKE", 6),
                                                          Value("TOURNAMENT_HERO", 7),
                                                          Value("SEASON_SLACKER", 8),
                                                          Value("GREAT_WHITE_HOPE", 9),
                                                          Value("UNATHLETIC_STAR", 10),
                                                          Value("UNSKILLED_ATHLETE", 11),
                                                          Value("GIFTED_DRIFTER", 12),
                                                          Value("COLLEGE_RANGE", 13),
                                                          Value("ONE_DIMENSIONAL", 14),
                                                          Value("GLARING_WEAKNESS", 15),
                                                          Value("DUNKER", 16),
                                                          Value("LATE_BLOOMER", 17),
                                                          Value("FAT_CAMP", 18),
                                                          Value("BAD_COMBINE", 19),
                                                          Value("GOOD_COMBINE", 20),
                                                          Value("LOW_CEILING", 21),
                                                          Value("HIGH_FLOOR", 22),
                                                          Value("PAN_FLASH", 23),
                                                          Value("BOOM_OR_BUST", 24),
                                                          Value("MIRAGE", 25)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SCOUT__PROSPECT_STORY = Enum(
    "FRANCHISE_SCOUT::PROSPECT_STORY\0"
    "NONE\0"
    "RISER\0"
    "FALLER\0"
    "HIDDEN\0"
    "DAMAGED_GOODS\0"
    "MEDICAL_RED_FLAG\0"
    "TOURNAMENT_CHOKE\0"
    "TOURNAMENT_HERO\0"
    "SEASON_SLACKER\0"
    "GREAT_WHITE_HOPE\0"
    "UNATHLETIC_STAR\0"
    "UNSKILLED_ATHLETE\0"
    "GIFTED_DRIFTER\0"
    "COLLEGE_RANGE\0"
    "ONE_DIMENSIONAL\0"
    "GLARING_WEAKNESS\0"
    "DUNKER\0"
    "LATE_BLOOMER\0"
    "FAT_CAMP\0"
    "BAD_COMBINE\0"
    "GOOD_COMBINE\0"
    "LOW_CEILING\0"
    "HIGH_FLOOR\0"
    "PAN_FLASH\0"
    "BOOM_OR_BUST\0"
    "MIRAGE\0",
    4, k_FRANCHISE_SCOUT__PROSPECT_STORYValues);

R::ENUMVALUE k_FRANCHISE_SCOUT__SCOUTING_GOAL__FOCUS_TYPEValues[] = {
    Value("PROJECTED_PICK", 0),    Value("SPECIFIC_PICK", 1),  Value("MANUAL_PLAYER_SELECTION", 2),
    Value("FILL_IN_KNOWLEDGE", 3), Value("FIRST_ROUNDERS", 4), Value("SECOND_ROUNDERS", 5),
    Value("SLEEPERS", 6)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SCOUT__SCOUTING_GOAL__FOCUS_TYPE = Enum(
    "FRANCHISE_SCOUT::SCOUTING_GOAL::FOCUS_TYPE\0"
    "PROJECTED_PICK\0"
    "SPECIFIC_PICK\0"
    "MANUAL_PLAYER_SELECTION\0"
    "FILL_IN_KNOWLEDGE\0"
    "FIRST_ROUNDERS\0"
    "SECOND_ROUNDERS\0"
    "SLEEPERS\0",
    4, k_FRANCHISE_SCOUT__SCOUTING_GOAL__FOCUS_TYPEValues);

R::ENUMVALUE k_FRANCHISE_SCOUT__SCOUTING_GOAL__PRIORITYValues[] = {Value("MAX_DELTA_FIRST", 0),
                                                                   Value("MAX_TARGET_FIRST", 1)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SCOUT__SCOUTING_GOAL__PRIORITY = Enum(
    "FRANCHISE_SCOUT::SCOUTING_GOAL::PRIORITY\0"
    "MAX_DELTA_FIRST\0"
    "MAX_TARGET_FIRST\0",
    4, k_FRANCHISE_SCOUT__SCOUTING_GOAL__PRIORITYValues);

R::ENUMVALUE k_FRANCHISE_SIGNING_CONTRACT_TYPEValues[] = {Value("NORMAL", 0), Value("TEN_DAY", 1), Value("HARDSHIP", 2),
                                                          Value("TWO_WAY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SIGNING_CONTRACT_TYPE = Enum(
    "FRANCHISE_SIGNING_CONTRACT_TYPE\0"
    "NORMAL\0"
    "TEN_DAY\0"
    "HARDSHIP\0"
    "TWO_WAY\0",
    4, k_FRANCHISE_SIGNING_CONTRACT_TYPEValues);

R::ENUMVALUE k_FRANCHISE_SIGNING_STATUSValues[] = {
    Value("FRANCHISE_SIGNING_STATUS_EMPTY", 0),         Value("FRANCHISE_SIGNING_STATUS_OFFERED", 1),
    Value("FRANCHISE_SIGNING_STATUS_RFA_QUALIFIED", 2), Value("FRANCHISE_SIGNING_STATUS_WAITING", 3),
    Value("FRANCHISE_SIGNING_STATUS_REJECTED_WAIT", 4), Value("FRANCHISE_SIGNING_STATUS_REJECTED", 5),
    Value("FRANCHISE_SIGNING_STATUS_ACCEPTED", 6),      Value("FRANCHISE_SIGNING_STATUS_TEAM_DECLINED", 7),
    Value("FRANCHISE_SIGNING_STATUS_SIGNED", 8),        Value("FRANCHISE_SIGNING_STATUS_BANNED", 9)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SIGNING_STATUS = Enum(
    "FRANCHISE_SIGNING_STATUS\0"
    "FRANCHISE_SIGNING_STATUS_EMPTY\0"
    "FRANCHISE_SIGNING_STATUS_OFFERED\0"
    "FRANCHISE_SIGNING_STATUS_RFA_QUALIFIED\0"
    "FRANCHISE_SIGNING_STATUS_WAITING\0"
    "FRANCHISE_SIGNING_STATUS_REJECTED_WAIT\0"
    "FRANCHISE_SIGNING_STATUS_REJECTED\0"
    "FRANCHISE_SIGNING_STATUS_ACCEPTED\0"
    "FRANCHISE_SIGNING_STATUS_TEAM_DECLINED\0"
    "FRANCHISE_SIGNING_STATUS_SIGNED\0"
    "FRANCHISE_SIGNING_STATUS_BANNED\0",
    4, k_FRANCHISE_SIGNING_STATUSValues);

R::ENUMVALUE k_FRANCHISE_SIGNING_TYPEValues[] = {
    Value("FRANCHISE_SIGNING_DRAFT_PICK", 0), Value("FRANCHISE_SIGNING_EXTENSION", 1),
    Value("FRANCHISE_SIGNING_FREE_AGENT", 2), Value("FRANCHISE_SIGNING_QUALIFYING_OFFER", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SIGNING_TYPE = Enum(
    "FRANCHISE_SIGNING_TYPE\0"
    "FRANCHISE_SIGNING_DRAFT_PICK\0"
    "FRANCHISE_SIGNING_EXTENSION\0"
    "FRANCHISE_SIGNING_FREE_AGENT\0"
    "FRANCHISE_SIGNING_QUALIFYING_OFFER\0",
    4, k_FRANCHISE_SIGNING_TYPEValues);

R::ENUMVALUE k_FRANCHISE_SIM_DIALOG_PROMPT_TYPEValues[] = {Value("ALLSTAR_DRAFT", 0), Value("TRADE_DEADLINE", 1),
                                                           Value("EXTENSION_DEADLINE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SIM_DIALOG_PROMPT_TYPE = Enum(
    "FRANCHISE_SIM_DIALOG_PROMPT_TYPE\0"
    "ALLSTAR_DRAFT\0"
    "TRADE_DEADLINE\0"
    "EXTENSION_DEADLINE\0",
    4, k_FRANCHISE_SIM_DIALOG_PROMPT_TYPEValues);

R::ENUMVALUE k_FRANCHISE_SOCIALMEDIA__BUCKET_TYPEValues[] = {Value("GENERAL", 0), Value("PROSPECTS", 1)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__BUCKET_TYPE = Enum(
    "FRANCHISE_SOCIALMEDIA::BUCKET_TYPE\0"
    "GENERAL\0"
    "PROSPECTS\0",
    4, k_FRANCHISE_SOCIALMEDIA__BUCKET_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__EVENT =
    SequentialEnum<"FRANCHISE_SOCIALMEDIA::EVENT", "NONE ALLSTARS_CAPTAINS #479 USER_BUYS_TEAM WINNING_STREAK #376">(4);

R::ENUMVALUE k_FRANCHISE_SOCIALMEDIA__EVENT_CATEGORYValues[] = {
    Value("ANY", 0),          Value("GENERAL", 1),  Value("RUMORS", 2),   Value("TRANSACTIONS", 3),
    Value("GAME_RESULTS", 4), Value("INJURIES", 5), Value("SCOUTING", 6), Value("TRENDING", 7)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__EVENT_CATEGORY = Enum(
    "FRANCHISE_SOCIALMEDIA::EVENT_CATEGORY\0"
    "ANY\0"
    "GENERAL\0"
    "RUMORS\0"
    "TRANSACTIONS\0"
    "GAME_RESULTS\0"
    "INJURIES\0"
    "SCOUTING\0"
    "TRENDING\0",
    4, k_FRANCHISE_SOCIALMEDIA__EVENT_CATEGORYValues);

XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__FAN =
    SequentialEnum<"FRANCHISE_SOCIALMEDIA::FAN", "NONE #28 GENERIC_FAN_{001..120}">(4);

XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__FRANCHISE_SPECIFIC_EVENT =
    SequentialEnum<"FRANCHISE_SOCIALMEDIA::FRANCHISE_SPECIFIC_EVENT",
                   "NONE ALLSTARS_CAPTAINS #479 USER_BUYS_TEAM WINNING_STREAK">(4);

R::ENUMVALUE k_FRANCHISE_SOCIALMEDIA__LEAGUE_TYPEValues[] = {Value("NONE", 0), Value("QLX", 1), Value("KWELD", 2),
                                                             Value("BOTH", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__LEAGUE_TYPE = Enum(
    "FRANCHISE_SOCIALMEDIA::LEAGUE_TYPE\0"
    "NONE\0"
    "QLX\0"
    "KWELD\0"
    "BOTH\0",
    4, k_FRANCHISE_SOCIALMEDIA__LEAGUE_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__LEGENDS =
    SequentialEnum<"FRANCHISE_SOCIALMEDIA::LEGENDS", "NONE #3">(4);

R::ENUMVALUE k_FRANCHISE_SOCIALMEDIA__SENDER_TYPEValues[] = {Value("NONE", 0),   Value("QLX", 1),    Value("TEAM", 2),
                                                             Value("STAFF", 3),  Value("PLAYER", 4), Value("MEDIA", 5),
                                                             Value("LEGEND", 6), Value("FAN", 7)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_SOCIALMEDIA__SENDER_TYPE = Enum(
    "FRANCHISE_SOCIALMEDIA::SENDER_TYPE\0"
    "NONE\0"
    "QLX\0"
    "TEAM\0"
    "STAFF\0"
    "PLAYER\0"
    "MEDIA\0"
    "LEGEND\0"
    "FAN\0",
    4, k_FRANCHISE_SOCIALMEDIA__SENDER_TYPEValues);

R::ENUMVALUE k_FRANCHISE_START_FROM_TYPEValues[] = {Value("START_OF_SEASON", 0), Value("TODAY", 1),
                                                    Value("OFFSEASON", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_START_FROM_TYPE = Enum(
    "FRANCHISE_START_FROM_TYPE\0"
    "START_OF_SEASON\0"
    "TODAY\0"
    "OFFSEASON\0",
    4, k_FRANCHISE_START_FROM_TYPEValues);

R::ENUMVALUE k_FRANCHISE_KELDRIM__STAGEValues[] = {Value("NONE", 0), Value("GROUP", 1), Value("TOURNAMENT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_KELDRIM__STAGE = Enum(
    "FRANCHISE_KELDRIM::STAGE\0"
    "NONE\0"
    "GROUP\0"
    "TOURNAMENT\0",
    4, k_FRANCHISE_KELDRIM__STAGEValues);

R::ENUMVALUE k_FRANCHISE_TEAMRIVALRY_EVENT_DATA_TYPEValues[] = {Value("INVALID", 0), Value("UNSIGNED_INT", 1),
                                                                Value("SIGNED_INT", 2), Value("PLAYERDATA", 3),
                                                                Value("COACHDATA", 4)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TEAMRIVALRY_EVENT_DATA_TYPE = Enum(
    "FRANCHISE_TEAMRIVALRY_EVENT_DATA_TYPE\0"
    "INVALID\0"
    "UNSIGNED_INT\0"
    "SIGNED_INT\0"
    "PLAYERDATA\0"
    "COACHDATA\0",
    4, k_FRANCHISE_TEAMRIVALRY_EVENT_DATA_TYPEValues);

R::ENUMVALUE k_FRANCHISE_TICKER__MODEValues[] = {
    Value("NONE", 0),           Value("HEADLINES", 1),        Value("RUMORS", 2),
    Value("DRAFT_RESULTS", 3),  Value("GAME_RESULTS", 4),     Value("TRANSACTIONS", 5),
    Value("INJURIES", 6),       Value("ALL_STAR_VOTING", 7),  Value("POWER_RANKINGS", 8),
    Value("BIG_BOARD", 9),      Value("DRAFT_ORDER", 10),     Value("MOCK_DRAFT", 11),
    Value("DRAFT_COMBINE", 12), Value("STAT_LEADERS", 13),    Value("UPCOMING_GAMES", 14),
    Value("FREE_AGENTS", 15),   Value("TOP_SOCIAL_MEDIA", 16)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TICKER__MODE = Enum(
    "FRANCHISE_TICKER::MODE\0"
    "NONE\0"
    "HEADLINES\0"
    "RUMORS\0"
    "DRAFT_RESULTS\0"
    "GAME_RESULTS\0"
    "TRANSACTIONS\0"
    "INJURIES\0"
    "ALL_STAR_VOTING\0"
    "POWER_RANKINGS\0"
    "BIG_BOARD\0"
    "DRAFT_ORDER\0"
    "MOCK_DRAFT\0"
    "DRAFT_COMBINE\0"
    "STAT_LEADERS\0"
    "UPCOMING_GAMES\0"
    "FREE_AGENTS\0"
    "TOP_SOCIAL_MEDIA\0",
    4, k_FRANCHISE_TICKER__MODEValues);

R::ENUMVALUE k_FRANCHISE_TICKER__STAT_FACTOR_POSITIONValues[] = {Value("GUARD", 0), Value("FORWARD", 1),
                                                                 Value("CENTER", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TICKER__STAT_FACTOR_POSITION = Enum(
    "FRANCHISE_TICKER::STAT_FACTOR_POSITION\0"
    "GUARD\0"
    "FORWARD\0"
    "CENTER\0",
    4, k_FRANCHISE_TICKER__STAT_FACTOR_POSITIONValues);

R::ENUMVALUE k_FRANCHISE_TICKER__STAT_FACTOR_STATValues[] = {Value("PTS", 0), Value("AST", 1), Value("STL", 2),
                                                             Value("BLK", 3), Value("REB", 4), Value("OREB", 5),
                                                             Value("FGP", 6), Value("TPP", 7)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TICKER__STAT_FACTOR_STAT = Enum(
    "FRANCHISE_TICKER::STAT_FACTOR_STAT\0"
    "PTS\0"
    "AST\0"
    "STL\0"
    "BLK\0"
    "REB\0"
    "OREB\0"
    "FGP\0"
    "TPP\0",
    4, k_FRANCHISE_TICKER__STAT_FACTOR_STATValues);

R::ENUMVALUE k_FRANCHISE_TICKER_SPEEDValues[] = {Value("SLOWEST", 0), Value("SLOW", 1), Value("MEDIUM", 2),
                                                 Value("FAST", 3), Value("FASTEST", 4)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TICKER_SPEED = Enum(
    "FRANCHISE_TICKER_SPEED\0"
    "SLOWEST\0"
    "SLOW\0"
    "MEDIUM\0"
    "FAST\0"
    "FASTEST\0",
    4, k_FRANCHISE_TICKER_SPEEDValues);

R::ENUMVALUE k_FRANCHISE_TRADE_STATUSValues[] = {
    Value("EMPTY", 0),    Value("INVALID", 1),     Value("PROPOSED", 2), Value("ACCEPTED_WAITING_VETTING", 3),
    Value("REJECTED", 4), Value("ARBITRATION", 5), Value("VETOED", 6),   Value("PERFORMED", 7)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRADE_STATUS = Enum(
    "FRANCHISE_TRADE_STATUS\0"
    "EMPTY\0"
    "INVALID\0"
    "PROPOSED\0"
    "ACCEPTED_WAITING_VETTING\0"
    "REJECTED\0"
    "ARBITRATION\0"
    "VETOED\0"
    "PERFORMED\0",
    4, k_FRANCHISE_TRADE_STATUSValues);

R::ENUMVALUE k_FRANCHISE_TRAINING__FOCUSValues[] = {Value("CONDITIONING", 0), Value("TACTICS", 1),
                                                    Value("FUNDAMENTALS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRAINING__FOCUS = Enum(
    "FRANCHISE_TRAINING::FOCUS\0"
    "CONDITIONING\0"
    "TACTICS\0"
    "FUNDAMENTALS\0",
    1, k_FRANCHISE_TRAINING__FOCUSValues);

R::ENUMVALUE k_FRANCHISE_TRAINING__INTENSITYValues[] = {Value("REST", 0), Value("VERY_LOW", 1),
                                                        Value("LOW", 2),  Value("MEDIUM", 3),
                                                        Value("HIGH", 4), Value("VERY_HIGH", 5)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRAINING__INTENSITY = Enum(
    "FRANCHISE_TRAINING::INTENSITY\0"
    "REST\0"
    "VERY_LOW\0"
    "LOW\0"
    "MEDIUM\0"
    "HIGH\0"
    "VERY_HIGH\0",
    1, k_FRANCHISE_TRAINING__INTENSITYValues);

R::ENUMVALUE k_FRANCHISE_TRAINING__SUBJECTValues[] = {Value("PLAYER", 0), Value("TEAM", 1), Value("TEAM_DAILY", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FRANCHISE_TRAINING__SUBJECT = Enum(
    "FRANCHISE_TRAINING::SUBJECT\0"
    "PLAYER\0"
    "TEAM\0"
    "TEAM_DAILY\0",
    1, k_FRANCHISE_TRAINING__SUBJECTValues);

R::ENUMVALUE k_FREE_AGENCY_TYPEValues[] = {Value("UNRESTRICTED", 0), Value("RESTRICTED", 1),
                                           Value("ROOKIE_RESTRICTED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FREE_AGENCY_TYPE = Enum(
    "FREE_AGENCY_TYPE\0"
    "UNRESTRICTED\0"
    "RESTRICTED\0"
    "ROOKIE_RESTRICTED\0",
    4, k_FREE_AGENCY_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_MOCK_DRAFT_PERSONALITY = CountedEnum<"MOCK_DRAFT_PERSONALITY", 3>(4);

R::ENUMVALUE k_DRUMAL_ACTION_TYPESValues[] = {Value("NONE", 0),
                                              Value("COACH_SETTINGS_CHANGE", 1),
                                              Value("CONVERSATION", 2),
                                              Value("FACILITIES_CHANGE", 3),
                                              Value("LINEUP_CHANGE", 4),
                                              Value("MENTOR_CHANGE", 5),
                                              Value("PLAYED_GAME", 6),
                                              Value("PLAYBOOK_CHANGE", 7),
                                              Value("PRICE_CHANGE", 8),
                                              Value("RELOCATION", 9),
                                              Value("ROSTER_CHANGE", 10),
                                              Value("SIGN_FA", 11),
                                              Value("SIGN_TWOWAY", 12),
                                              Value("STAFF_CHANGE", 13),
                                              Value("SYSTEM_PROFICIENCY_CHANGE", 14),
                                              Value("TEAM_BRANDING", 15),
                                              Value("TRADE", 16),
                                              Value("TRAINING_PLAYER_CHANGE", 17),
                                              Value("TRAINING_SCHEDULE_CHANGE", 18),
                                              Value("TRAINING_TEAM_CHANGE", 19)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_ACTION_TYPES = Enum(
    "DRUMAL_ACTION_TYPES\0"
    "NONE\0"
    "COACH_SETTINGS_CHANGE\0"
    "CONVERSATION\0"
    "FACILITIES_CHANGE\0"
    "LINEUP_CHANGE\0"
    "MENTOR_CHANGE\0"
    "PLAYED_GAME\0"
    "PLAYBOOK_CHANGE\0"
    "PRICE_CHANGE\0"
    "RELOCATION\0"
    "ROSTER_CHANGE\0"
    "SIGN_FA\0"
    "SIGN_TWOWAY\0"
    "STAFF_CHANGE\0"
    "SYSTEM_PROFICIENCY_CHANGE\0"
    "TEAM_BRANDING\0"
    "TRADE\0"
    "TRAINING_PLAYER_CHANGE\0"
    "TRAINING_SCHEDULE_CHANGE\0"
    "TRAINING_TEAM_CHANGE\0",
    4, k_DRUMAL_ACTION_TYPESValues);

R::ENUMVALUE k_DRUMAL_ASSISTANTGM_SUGGESTION_TYPEValues[] = {Value("NONE", 0),
                                                             Value("COACH_SETTINGS_CHANGE", 1),
                                                             Value("CONVERSATION", 2),
                                                             Value("FACILITIES_CHANGE", 3),
                                                             Value("LINEUP_CHANGE", 4),
                                                             Value("MENTOR_CHANGE", 5),
                                                             Value("PLAYED_GAME", 6),
                                                             Value("PLAYBOOK_CHANGE", 7),
                                                             Value("PRICE_CHANGE", 8),
                                                             Value("RELOCATION", 9),
                                                             Value("ROSTER_CHANGE", 10),
                                                             Value("SIGN_FA", 11),
                                                             Value("SIGN_TWOWAY", 12),
                                                             Value("STAFF_CHANGE", 13),
                                                             Value("SYSTEM_PROFICIENCY_CHANGE", 14),
                                                             Value("TEAM_BRANDING", 15),
                                                             Value("TRADE", 16),
                                                             Value("TRAINING_PLAYER_CHANGE", 17),
                                                             Value("TRAINING_SCHEDULE_CHANGE", 18),
                                                             Value("TRAINING_TEAM_CHANGE", 19),
                                                             Value("WEEKLY_MEETING", 20),
                                                             Value("CHIT_CHAT_PLAYER", 21),
                                                             Value("CHIT_CHAT_STAFF", 22)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_ASSISTANTGM_SUGGESTION_TYPE = Enum(
    "DRUMAL_ASSISTANTGM_SUGGESTION_TYPE\0"
    "NONE\0"
    "COACH_SETTINGS_CHANGE\0"
    "CONVERSATION\0"
    "FACILITIES_CHANGE\0"
    "LINEUP_CHANGE\0"
    "MENTOR_CHANGE\0"
    "PLAYED_GAME\0"
    "PLAYBOOK_CHANGE\0"
    "PRICE_CHANGE\0"
    "RELOCATION\0"
    "ROSTER_CHANGE\0"
    "SIGN_FA\0"
    "SIGN_TWOWAY\0"
    "STAFF_CHANGE\0"
    "SYSTEM_PROFICIENCY_CHANGE\0"
    "TEAM_BRANDING\0"
    "TRADE\0"
    "TRAINING_PLAYER_CHANGE\0"
    "TRAINING_SCHEDULE_CHANGE\0"
    "TRAINING_TEAM_CHANGE\0"
    "WEEKLY_MEETING\0"
    "CHIT_CHAT_PLAYER\0"
    "CHIT_CHAT_STAFF\0",
    4, k_DRUMAL_ASSISTANTGM_SUGGESTION_TYPEValues);

R::ENUMVALUE k_DRUMAL_CONVERSATION_PURCHASE_STATEValues[] = {Value("NONE", 0), Value("SUCCESS", 1),
                                                             Value("FAILURE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_CONVERSATION_PURCHASE_STATE = Enum(
    "DRUMAL_CONVERSATION_PURCHASE_STATE\0"
    "NONE\0"
    "SUCCESS\0"
    "FAILURE\0",
    4, k_DRUMAL_CONVERSATION_PURCHASE_STATEValues);

R::ENUMVALUE k_DRUMAL_CONVERSATION_SPEAKERSValues[] = {
    Value("COACH", 0),    Value("ASSISTANT", 1), Value("SCOUT", 2),        Value("TRAINER", 3), Value("GM", 4),
    Value("OWNER", 5),    Value("CFO", 6),       Value("ASSISTANT_GM", 7), Value("NONE", 8),    Value("OTHEROWNER", 9),
    Value("OTHERGM", 10), Value("PLAYER", 11),   Value("PRESS", 12),       Value("SPONSOR", 13)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_CONVERSATION_SPEAKERS = Enum(
    "DRUMAL_CONVERSATION_SPEAKERS\0"
    "COACH\0"
    "ASSISTANT\0"
    "SCOUT\0"
    "TRAINER\0"
    "GM\0"
    "OWNER\0"
    "CFO\0"
    "ASSISTANT_GM\0"
    "NONE\0"
    "OTHEROWNER\0"
    "OTHERGM\0"
    "PLAYER\0"
    "PRESS\0"
    "SPONSOR\0",
    4, k_DRUMAL_CONVERSATION_SPEAKERSValues);

R::ENUMVALUE k_DRUMAL_CONVERSATION_SPECIAL_RESPONSEValues[] = {Value("NONE", 0),
                                                               Value("STAFF_TRUST_1", 1),
                                                               Value("STAFF_TRUST_2", 2),
                                                               Value("STAFF_NODIP_1", 3),
                                                               Value("STAFF_NODIP_2", 4),
                                                               Value("PLAYER_TRUST_1", 5),
                                                               Value("PLAYER_TRUST_2", 6),
                                                               Value("PLAYER_BOOST_1", 7),
                                                               Value("PLAYER_BOOST_2", 8),
                                                               Value("SPONSOR_BOOST_1", 9),
                                                               Value("SPONSOR_BOOST_2", 10),
                                                               Value("TEAMCHEM_1", 11),
                                                               Value("TEAMCHEM_2", 12),
                                                               Value("TEAMCHEM_NODIP_1", 13),
                                                               Value("TEAMCHEM_NODIP_2", 14),
                                                               Value("REJECT_FIRING", 15),
                                                               Value("REJECT_RETIRING", 16)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_CONVERSATION_SPECIAL_RESPONSE = Enum(
    "DRUMAL_CONVERSATION_SPECIAL_RESPONSE\0"
    "NONE\0"
    "STAFF_TRUST_1\0"
    "STAFF_TRUST_2\0"
    "STAFF_NODIP_1\0"
    "STAFF_NODIP_2\0"
    "PLAYER_TRUST_1\0"
    "PLAYER_TRUST_2\0"
    "PLAYER_BOOST_1\0"
    "PLAYER_BOOST_2\0"
    "SPONSOR_BOOST_1\0"
    "SPONSOR_BOOST_2\0"
    "TEAMCHEM_1\0"
    "TEAMCHEM_2\0"
    "TEAMCHEM_NODIP_1\0"
    "TEAMCHEM_NODIP_2\0"
    "REJECT_FIRING\0"
    "REJECT_RETIRING\0",
    4, k_DRUMAL_CONVERSATION_SPECIAL_RESPONSEValues);

R::ENUMVALUE k_DRUMAL_CONVERSATION_TYPEValues[] = {Value("NONE", 0),
                                                   Value("I_ACQUIRED_GOOD_PLAYER_IN_TRADE", 1),
                                                   Value("I_ASSISTANT_GM_POSE_A_THREAT", 2),
                                                   Value("I_BACK_TO_BACK_LOSING_BLOWOUTS", 3),
                                                   Value("I_BACK_TO_BACK_WINNING_BLOWOUTS", 4),
                                                   Value("I_ELIMINATED_FROM_PLAYOFF", 5),
                                                   Value("I_FAN_CONSIDERATION_WITH_PRICE_CHANGE", 6),
                                                   Value("I_FINALS_EXPECTATIONS", 7),
                                                   Value("I_HAVE_MVP", 8),
                                                   Value("I_HAVE_ROTY", 9),
                                                   Value("I_HEAD_COACH_FIRED", 10),
                                                   Value("I_JUST_HIRED_MOVED_TEAMS", 11),
                                                   Value("I_JUST_HIRED_START_MODE", 12),
                                                   Value("I_LOSING_STREAK", 13),
                                                   Value("I_LOW_TEAM_CHEMISTRY", 14),
                                                   Value("I_NEW_OWNER", 15),
                                                   Value("I_NUMBER_1_SEED_LOSE_EARLY", 16),
                                                   Value("I_OWNER_ABOUT_TO_FIRE_YOU", 17),
                                                   Value("I_OWNER_HAS_FIRED_YOU", 18),
                                                   Value("I_PLAYER_DEMANDS_TRADE", 19),
                                                   Value("I_PLAYER_EXPIRING_CONTRACT_NO_TEAM_OPTION", 20),
                                                   Value("I_PLAYER_EXPIRING_CONTRACT_WITH_TEAM_OPTION", 21),
                                                   Value("I_PLAYER_NOT_HAPPY_WITH_MINUTES", 22),
                                                   Value("I_PLAYER_NOT_HAPPY_WITH_ROLE", 23),
                                                   Value("I_PLAYER_OUT_WITH_INJURY", 24),
                                                   Value("I_PLAYOFF_EXPECTATIONS", 25),
                                                   Value("I_STAFF_SATISFACTION", 26),
                                                   Value("I_STAR_RETIRING_WILL_KEEP_ON_STAFF", 27),
                                                   Value("I_TEAM_IMPROVEMENT", 28),
                                                   Value("I_TEAM_LOSING_MONEY", 29),
                                                   Value("I_THREE_PLAYERS_UNHAPPY", 30),
                                                   Value("I_TRADE_DEADLINE_ONE_WEEK", 31),
                                                   Value("I_TRADE_LEAKED_WITH_LOOSE_LIPS", 32),
                                                   Value("I_UPSET_PLAYER_TRADED", 33),
                                                   Value("I_WINNING_STREAK", 34),
                                                   Value("I_WOULD_YOU_TRADE", 35),
                                                   Value("O_TRADE_OFFER", 36),
                                                   Value("P_ADVICE_ON_PLAYER_TRAINING", 37),
                                                   Value("P_BG_AGAINST_FORMER_TEAM", 38),
                                                   Value("P_DISCUSS_TASK_RESULT_WITH_PLAYER", 39),
                                                   Value("P_DOES_NOT_LIKE_MINUTES", 40),
                                                   Value("P_DOES_NOT_LIKE_ROLE", 41),
                                                   Value("P_DOES_NOT_LIKE_TEAM_RECORD", 42),
                                                   Value("P_DOES_NOT_LIKE_USAGE", 43),
                                                   Value("P_GG_AGAINST_FORMER_TEAM", 44),
                                                   Value("P_INJURY_TO_TEAMMATE", 45),
                                                   Value("P_NEGATIVE_TEAMMATE_TALK", 46),
                                                   Value("P_NEW_TASK_FROM_PLAYER", 47),
                                                   Value("P_POSITIVE_TEAMMATE_TALK", 48),
                                                   Value("P_RETIRING", 49),
                                                   Value("P_STAR_MAD_NON_ALLSTAR", 50),
                                                   Value("P_TRADE_RUMORS_AT_POSITION", 51),
                                                   Value("P_TRADE_RUMOR_ON_BLOCK", 52),
                                                   Value("P_TRADE_RUMORS_TEAMMATES", 53),
                                                   Value("P_WANTS_EXTENSION", 54),
                                                   Value("P_WANTS_TRADE", 55),
                                                   Value("S_ADVICE_ON_HEAD_COACH_PREFORMANCE", 56),
                                                   Value("S_ADVICE_ON_OPPONENT", 57),
                                                   Value("S_ADVICE_ON_PLAYER_TRAINING", 58),
                                                   Value("S_ADVICE_ON_TRAINING_CAMP", 59),
                                                   Value("S_ALLSTAR_BREAK", 60),
                                                   Value("S_BUDGET_REVIEW", 61),
                                                   Value("S_COACH_CHANGE_STRATEGIES", 62),
                                                   Value("S_COMBINE", 63),
                                                   Value("S_DISCUSS_TASK_RESULT_WITH_SPONSOR", 64),
                                                   Value("S_DISCUSS_TASK_RESULT_WITH_STAFF", 65),
                                                   Value("S_DISCUSS_TASK_RESULT_WITH_OWNER", 66),
                                                   Value("S_EXPIRING_TWO_WAY_CONTRACT", 67),
                                                   Value("S_FEEDBACK_ON_PRICE_CHANGE", 68),
                                                   Value("S_FIRED", 69),
                                                   Value("S_INJURY", 70),
                                                   Value("S_NEW_START", 71),
                                                   Value("S_NEW_TASK_FROM_OWNER", 72),
                                                   Value("S_NEW_TASK_FROM_SPONSOR", 73),
                                                   Value("S_NEW_TASK_FROM_STAFF", 74),
                                                   Value("S_OWNER_SELL_TEAM", 75),
                                                   Value("S_PLAYER_MINUTES", 76),
                                                   Value("S_POTENTIAL_NEW_RULES", 77),
                                                   Value("S_RESIGNING_DEADLINE", 78),
                                                   Value("S_RESIGNING_DEADLINE_NEAR", 79),
                                                   Value("S_RESOLVE_LINEUP_ISSUES", 80),
                                                   Value("S_SCOUTING", 81),
                                                   Value("S_STAFF_ALMOST_QUIT", 82),
                                                   Value("S_STAFF_QUIT", 83),
                                                   Value("S_STAFF_UNHAPPY", 84),
                                                   Value("S_TEAM_CHEMISTRY", 85),
                                                   Value("S_TRADE_DEADLINE", 86),
                                                   Value("S_TRADE_DEADLINE_NEAR", 87),
                                                   Value("S_WHY_ASS_GM_FILLING_PLAYERS", 88),
                                                   Value("S_WHY_ASS_GM_FILLING_STAFF", 89),
                                                   Value("SP_APPROACH", 90),
                                                   Value("SP_CANCEL_CONTRACT", 91),
                                                   Value("SP_STOP_CONTRACT", 92),
                                                   Value("SP_SUGGEST_FAN_NIGHT", 93),
                                                   Value("U_CHIT_CHAT", 94),
                                                   Value("U_EXTEND_CONTRACT", 95),
                                                   Value("U_FIRE", 96),
                                                   Value("U_OFFER_POSITION", 97),
                                                   Value("U_OWNER", 98),
                                                   Value("U_PLAYER_GAME_BOOST", 99),
                                                   Value("U_PROMOTIONS", 100),
                                                   Value("U_RESIGN", 101),
                                                   Value("U_RELOCATION_OWNER", 102),
                                                   Value("U_WEEKLY_MEETING", 103),
                                                   Value("Z_DEBUG_CAMERA_TEST", 104)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_CONVERSATION_TYPE = Enum(
    "DRUMAL_CONVERSATION_TYPE\0"
    "NONE\0"
    "I_ACQUIRED_GOOD_PLAYER_IN_TRADE\0"
    "I_ASSISTANT_GM_POSE_A_THREAT\0"
    "I_BACK_TO_BACK_LOSING_BLOWOUTS\0"
    "I_BACK_TO_BACK_WINNING_BLOWOUTS\0"
    "I_ELIMINATED_FROM_PLAYOFF\0"
    "I_FAN_CONSIDERATION_WITH_PRICE_CHANGE\0"
    "I_FINALS_EXPECTATIONS\0"
    "I_HAVE_MVP\0"
    "I_HAVE_ROTY\0"
    "I_HEAD_COACH_FIRED\0"
    "I_JUST_HIRED_MOVED_TEAMS\0"
    "I_JUST_HIRED_START_MODE\0"
    "I_LOSING_STREAK\0"
    "I_LOW_TEAM_CHEMISTRY\0"
    "I_NEW_OWNER\0"
    "I_NUMBER_1_SEED_LOSE_EARLY\0"
    "I_OWNER_ABOUT_TO_FIRE_YOU\0"
    "I_OWNER_HAS_FIRED_YOU\0"
    "I_PLAYER_DEMANDS_TRADE\0"
    "I_PLAYER_EXPIRING_CONTRACT_NO_TEAM_OPTION\0"
    "I_PLAYER_EXPIRING_CONTRACT_WITH_TEAM_OPTION\0"
    "I_PLAYER_NOT_HAPPY_WITH_MINUTES\0"
    "I_PLAYER_NOT_HAPPY_WITH_ROLE\0"
    "I_PLAYER_OUT_WITH_INJURY\0"
    "I_PLAYOFF_EXPECTATIONS\0"
    "I_STAFF_SATISFACTION\0"
    "I_STAR_RETIRING_WILL_KEEP_ON_STAFF\0"
    "I_TEAM_IMPROVEMENT\0"
    "I_TEAM_LOSING_MONEY\0"
    "I_THREE_PLAYERS_UNHAPPY\0"
    "I_TRADE_DEADLINE_ONE_WEEK\0"
    "I_TRADE_LEAKED_WITH_LOOSE_LIPS\0"
    "I_UPSET_PLAYER_TRADED\0"
    "I_WINNING_STREAK\0"
    "I_WOULD_YOU_TRADE\0"
    "O_TRADE_OFFER\0"
    "P_ADVICE_ON_PLAYER_TRAINING\0"
    "P_BG_AGAINST_FORMER_TEAM\0"
    "P_DISCUSS_TASK_RESULT_WITH_PLAYER\0"
    "P_DOES_NOT_LIKE_MINUTES\0"
    "P_DOES_NOT_LIKE_ROLE\0"
    "P_DOES_NOT_LIKE_TEAM_RECORD\0"
    "P_DOES_NOT_LIKE_USAGE\0"
    "P_GG_AGAINST_FORMER_TEAM\0"
    "P_INJURY_TO_TEAMMATE\0"
    "P_NEGATIVE_TEAMMATE_TALK\0"
    "P_NEW_TASK_FROM_PLAYER\0"
    "P_POSITIVE_TEAMMATE_TALK\0"
    "P_RETIRING\0"
    "P_STAR_MAD_NON_ALLSTAR\0"
    "P_TRADE_RUMORS_AT_POSITION\0"
    "P_TRADE_RUMOR_ON_BLOCK\0"
    "P_TRADE_RUMORS_TEAMMATES\0"
    "P_WANTS_EXTENSION\0"
    "P_WANTS_TRADE\0"
    "S_ADVICE_ON_HEAD_COACH_PREFORMANCE\0"
    "S_ADVICE_ON_OPPONENT\0"
    "S_ADVICE_ON_PLAYER_TRAINING\0"
    "S_ADVICE_ON_TRAINING_CAMP\0"
    "S_ALLSTAR_BREAK\0"
    "S_BUDGET_REVIEW\0"
    "S_COACH_CHANGE_STRATEGIES\0"
    "S_COMBINE\0"
    "S_DISCUSS_TASK_RESULT_WITH_SPONSOR\0"
    "S_DISCUSS_TASK_RESULT_WITH_STAFF\0"
    "S_DISCUSS_TASK_RESULT_WITH_OWNER\0"
    "S_EXPIRING_TWO_WAY_CONTRACT\0"
    "S_FEEDBACK_ON_PRICE_CHANGE\0"
    "S_FIRED\0"
    "S_INJURY\0"
    "S_NEW_START\0"
    "S_NEW_TASK_FROM_OWNER\0"
    "S_NEW_TASK_FROM_SPONSOR\0"
    "S_NEW_TASK_FROM_STAFF\0"
    "S_OWNER_SELL_TEAM\0"
    "S_PLAYER_MINUTES\0"
    "S_POTENTIAL_NEW_RULES\0"
    "S_RESIGNING_DEADLINE\0"
    "S_RESIGNING_DEADLINE_NEAR\0"
    "S_RESOLVE_LINEUP_ISSUES\0"
    "S_SCOUTING\0"
    "S_STAFF_ALMOST_QUIT\0"
    "S_STAFF_QUIT\0"
    "S_STAFF_UNHAPPY\0"
    "S_TEAM_CHEMISTRY\0"
    "S_TRADE_DEADLINE\0"
    "S_TRADE_DEADLINE_NEAR\0"
    "S_WHY_ASS_GM_FILLING_PLAYERS\0"
    "S_WHY_ASS_GM_FILLING_STAFF\0"
    "SP_APPROACH\0"
    "SP_CANCEL_CONTRACT\0"
    "SP_STOP_CONTRACT\0"
    "SP_SUGGEST_FAN_NIGHT\0"
    "U_CHIT_CHAT\0"
    "U_EXTEND_CONTRACT\0"
    "U_FIRE\0"
    "U_OFFER_POSITION\0"
    "U_OWNER\0"
    "U_PLAYER_GAME_BOOST\0"
    "U_PROMOTIONS\0"
    "U_RESIGN\0"
    "U_RELOCATION_OWNER\0"
    "U_WEEKLY_MEETING\0"
    "Z_DEBUG_CAMERA_TEST\0",
    4, k_DRUMAL_CONVERSATION_TYPEValues);

R::ENUMVALUE k_DRUMAL_DIFFICULTYValues[] = {Value("EASY", 0), Value("MEDIUM", 1), Value("HARD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_DIFFICULTY = Enum(
    "DRUMAL_DIFFICULTY\0"
    "EASY\0"
    "MEDIUM\0"
    "HARD\0",
    4, k_DRUMAL_DIFFICULTYValues);

R::ENUMVALUE k_DRUMAL_DYNAMIC_EVENTS__EVENT_TYPEValues[] = {Value("PLAYER_DEMANDS_TRADE", 0),
                                                            Value("PLAYER_FORCED_INJURY", 1),
                                                            Value("SPONSOR_WALKS_OUT", 2),
                                                            Value("OWNER_ADDS_NEW_DEMAND", 3),
                                                            Value("STAFF_MEMBER_QUITS", 4),
                                                            Value("PLAYER_ADDS_NEW_DEMAND", 5),
                                                            Value("STAFF_ADDS_NEW_DEMAND", 6),
                                                            Value("RELATIONSHIP_HURT", 7),
                                                            Value("PLAYER_WANTS_TO_BE_TRADED_FOR", 8),
                                                            Value("PLAYER_GETS_TEMP_PERFORMANCE_BOOST", 9),
                                                            Value("OWNER_REMOVES_DEMAND", 10),
                                                            Value("SPONSOR_GIVES_BONUS_MONEY", 11),
                                                            Value("TEAM_APPROACHES_USER_FOR_JOB", 12),
                                                            Value("RELATIONSHIP_BOOST", 13)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_DYNAMIC_EVENTS__EVENT_TYPE = Enum(
    "DRUMAL_DYNAMIC_EVENTS::EVENT_TYPE\0"
    "PLAYER_DEMANDS_TRADE\0"
    "PLAYER_FORCED_INJURY\0"
    "SPONSOR_WALKS_OUT\0"
    "OWNER_ADDS_NEW_DEMAND\0"
    "STAFF_MEMBER_QUITS\0"
    "PLAYER_ADDS_NEW_DEMAND\0"
    "STAFF_ADDS_NEW_DEMAND\0"
    "RELATIONSHIP_HURT\0"
    "PLAYER_WANTS_TO_BE_TRADED_FOR\0"
    "PLAYER_GETS_TEMP_PERFORMANCE_BOOST\0"
    "OWNER_REMOVES_DEMAND\0"
    "SPONSOR_GIVES_BONUS_MONEY\0"
    "TEAM_APPROACHES_USER_FOR_JOB\0"
    "RELATIONSHIP_BOOST\0",
    4, k_DRUMAL_DYNAMIC_EVENTS__EVENT_TYPEValues);

R::ENUMVALUE k_DRUMAL_FACILITIES_TYPESValues[] = {Value("AMENITIES", 0), Value("LUXURY_SUITES", 1),
                                                  Value("MERCHANDISE", 2), Value("FRONT_OFFICE", 3),
                                                  Value("AD_SPACE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_FACILITIES_TYPES = Enum(
    "DRUMAL_FACILITIES_TYPES\0"
    "AMENITIES\0"
    "LUXURY_SUITES\0"
    "MERCHANDISE\0"
    "FRONT_OFFICE\0"
    "AD_SPACE\0",
    4, k_DRUMAL_FACILITIES_TYPESValues);

R::ENUMVALUE k_DRUMAL_HISTORY__AWARDS__TYPEValues[] = {
    Value("QLX_FINALS_CHAMPION", 0), Value("CONFERENCE_FINALS_CHAMPION", 1), Value("EXECUTIVE_OF_THE_YEAR", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_HISTORY__AWARDS__TYPE = Enum(
    "DRUMAL_HISTORY::AWARDS::TYPE\0"
    "QLX_FINALS_CHAMPION\0"
    "CONFERENCE_FINALS_CHAMPION\0"
    "EXECUTIVE_OF_THE_YEAR\0",
    4, k_DRUMAL_HISTORY__AWARDS__TYPEValues);

R::ENUMVALUE k_DRUMAL_RELATIONSHIP_CATEGORYValues[] = {Value("COMBINED", 0), Value("TRUST", 1), Value("MOOD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_RELATIONSHIP_CATEGORY = Enum(
    "DRUMAL_RELATIONSHIP_CATEGORY\0"
    "COMBINED\0"
    "TRUST\0"
    "MOOD\0",
    4, k_DRUMAL_RELATIONSHIP_CATEGORYValues);

R::ENUMVALUE k_DRUMAL_RELATIONS_EVENT_TYPEValues[] = {Value("NONE", 0),
                                                      Value("RESET", 1),
                                                      Value("ALL_STAR", 2),
                                                      Value("AUTO_HANDLED_CONVERSATION", 3),
                                                      Value("AWARD_GENERIC", 4),
                                                      Value("AWARD_ALL_QLX", 5),
                                                      Value("AWARD_ALL_DEFENSE", 6),
                                                      Value("AWARD_ALL_ROOKIE", 7),
                                                      Value("AWARD_MVP", 8),
                                                      Value("AWARD_ROOKIE_OF_THE_YEAR", 9),
                                                      Value("AWARD_SIXTH_MAN_OF_THE_YEAR", 10),
                                                      Value("AWARD_DEFENSIVE_PLAYER_OF_THE_YEAR", 11),
                                                      Value("AWARD_MOST_IMPROVED_PLAYER", 12),
                                                      Value("CONTRACT_NEGOTIATION", 13),
                                                      Value("DLEAGUE", 14),
                                                      Value("GAME_PERFORMANCE", 15),
                                                      Value("GAME_TEAM_SUCCESS", 16),
                                                      Value("GAME_USAGE", 17),
                                                      Value("INJURY", 18),
                                                      Value("PLAYER_CONVERSATION", 19),
                                                      Value("PRESS_CONFERENCE", 20),
                                                      Value("PROGRESSION", 21),
                                                      Value("PROMISE", 22),
                                                      Value("TRADE_ANGST", 23),
                                                      Value("ATTRITION", 24),
                                                      Value("DEGRADATION", 25),
                                                      Value("STAFF_REACTION", 26),
                                                      Value("CONVERSATION", 27),
                                                      Value("SIGNING", 28),
                                                      Value("RESIGNING", 29),
                                                      Value("TASK_ACCEPTED", 30),
                                                      Value("TASK_IN_PROGRESS", 31),
                                                      Value("TASK_RESOLVED", 32),
                                                      Value("WIN_QLX_FINALS", 33),
                                                      Value("MISSED_CONVERSATION", 34),
                                                      Value("MISSED_MEETING", 35),
                                                      Value("USER_PLAYED_GAME", 36),
                                                      Value("FULL_ATTENDANCE_GAME", 37),
                                                      Value("NEW_WEEK_SET", 38)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_RELATIONS_EVENT_TYPE = Enum(
    "DRUMAL_RELATIONS_EVENT_TYPE\0"
    "NONE\0"
    "RESET\0"
    "ALL_STAR\0"
    "AUTO_HANDLED_CONVERSATION\0"
    "AWARD_GENERIC\0"
    "AWARD_ALL_QLX\0"
    "AWARD_ALL_DEFENSE\0"
    "AWARD_ALL_ROOKIE\0"
    "AWARD_MVP\0"
    "AWARD_ROOKIE_OF_THE_YEAR\0"
    "AWARD_SIXTH_MAN_OF_THE_YEAR\0"
    "AWARD_DEFENSIVE_PLAYER_OF_THE_YEAR\0"
    "AWARD_MOST_IMPROVED_PLAYER\0"
    "CONTRACT_NEGOTIATION\0"
    "DLEAGUE\0"
    "GAME_PERFORMANCE\0"
    "GAME_TEAM_SUCCESS\0"
    "GAME_USAGE\0"
    "INJURY\0"
    "PLAYER_CONVERSATION\0"
    "PRESS_CONFERENCE\0"
    "PROGRESSION\0"
    "PROMISE\0"
    "TRADE_ANGST\0"
    "ATTRITION\0"
    "DEGRADATION\0"
    "STAFF_REACTION\0"
    "CONVERSATION\0"
    "SIGNING\0"
    "RESIGNING\0"
    "TASK_ACCEPTED\0"
    "TASK_IN_PROGRESS\0"
    "TASK_RESOLVED\0"
    "WIN_QLX_FINALS\0"
    "MISSED_CONVERSATION\0"
    "MISSED_MEETING\0"
    "USER_PLAYED_GAME\0"
    "FULL_ATTENDANCE_GAME\0"
    "NEW_WEEK_SET\0",
    4, k_DRUMAL_RELATIONS_EVENT_TYPEValues);

R::ENUMVALUE k_DRUMAL_RELATIONS_TYPESValues[] = {Value("COACH", 0),   Value("ASSISTANT", 1),    Value("SCOUT", 2),
                                                 Value("TRAINER", 3), Value("GM", 4),           Value("OWNER", 5),
                                                 Value("CFO", 6),     Value("ASSISTANT_GM", 7), Value("FANS", 8),
                                                 Value("PLAYER", 9),  Value("OPP_GM", 10),      Value("SPONSOR", 11)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_RELATIONS_TYPES = Enum(
    "DRUMAL_RELATIONS_TYPES\0"
    "COACH\0"
    "ASSISTANT\0"
    "SCOUT\0"
    "TRAINER\0"
    "GM\0"
    "OWNER\0"
    "CFO\0"
    "ASSISTANT_GM\0"
    "FANS\0"
    "PLAYER\0"
    "OPP_GM\0"
    "SPONSOR\0",
    4, k_DRUMAL_RELATIONS_TYPESValues);

R::ENUMVALUE k_DRUMAL_SCORE_EARNING_GROUPValues[] = {Value("TEAM", 0), Value("PLAYER", 1), Value("COACH", 2),
                                                     Value("OTHER", 3)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SCORE_EARNING_GROUP = Enum(
    "DRUMAL_SCORE_EARNING_GROUP\0"
    "TEAM\0"
    "PLAYER\0"
    "COACH\0"
    "OTHER\0",
    4, k_DRUMAL_SCORE_EARNING_GROUPValues);

R::ENUMVALUE k_DRUMAL_SCORE_EVENTValues[] = {Value("NONE", 0),
                                             Value("WIN", 1),
                                             Value("WIN_STREAK", 2),
                                             Value("MAKE_PLAYOFFS", 3),
                                             Value("WIN_CHAMPIONSHIP", 4),
                                             Value("PLAYER_40_PLUS_POINT_GAME", 5),
                                             Value("PLAYER_50_PLUS_POINT_GAME", 6),
                                             Value("PLAYER_OF_WEEK", 7),
                                             Value("PLAYER_OF_MONTH", 8),
                                             Value("ROOKIE_OF_MONTH", 9),
                                             Value("MVP", 10),
                                             Value("ROOKIE_OF_YEAR", 11),
                                             Value("SIXTH_MAN_OF_YEAR", 12),
                                             Value("DEFENSIVE_PLAYER_OF_YEAR", 13),
                                             Value("MOST_IMPROVED_PLAYER", 14),
                                             Value("HALL_OF_FAME", 15),
                                             Value("COACH_OF_YEAR", 16),
                                             Value("GM_OF_YEAR", 17),
                                             Value("ALL_QLX_TEAM_1", 18),
                                             Value("ALL_QLX_TEAM_2", 19),
                                             Value("ALL_QLX_TEAM_3", 20),
                                             Value("ALL_DEF_TEAM_1", 21),
                                             Value("ALL_DEF_TEAM_2", 22),
                                             Value("ALL_ROOKIE_TEAM_1", 23),
                                             Value("ALL_ROOKIE_TEAM_2", 24),
                                             Value("ALLSTAR_STARTER", 25),
                                             Value("ALLSTAR_RESERVE", 26),
                                             Value("TASK_COMPLETED_DEMAND", 27),
                                             Value("TASK_COMPLETED_REQUEST", 28),
                                             Value("TASK_COMPLETED_WISHLIST", 29),
                                             Value("WEEKLY_RELATIONS_GREAT", 30),
                                             Value("WEEKLY_RELATIONS_EXCELLENT", 31),
                                             Value("RAISE_RELATIONS_LEVEL", 32),
                                             Value("SIGN_FA_TOP_PLAYER", 33),
                                             Value("SIGN_FA_PLAYER", 34),
                                             Value("RESIGN_TOP_PLAYER", 35),
                                             Value("RESIGN_PLAYER", 36),
                                             Value("BRING_UP_PLAYER", 37),
                                             Value("SIGN_STAFF", 38),
                                             Value("SIGN_SPONSOR", 39),
                                             Value("MAKE_GOOD_TRADE", 40),
                                             Value("MAKE_TRADE", 41),
                                             Value("MAKE_GOOD_PRICE_CHANGE", 42),
                                             Value("MAKE_PRICE_CHANGE", 43),
                                             Value("TAKE_WEEKLY_MEETING", 44),
                                             Value("TAKE_WEEKLY_PRESS", 45),
                                             Value("HAVE_CONVO", 46),
                                             Value("DRAFT_PLAYER", 47),
                                             Value("POST_LAUNCH_EXTRA_1", 48),
                                             Value("POST_LAUNCH_EXTRA_2", 49),
                                             Value("POST_LAUNCH_EXTRA_3", 50),
                                             Value("POST_LAUNCH_EXTRA_4", 51),
                                             Value("POST_LAUNCH_EXTRA_5", 52),
                                             Value("POST_LAUNCH_EXTRA_6", 53),
                                             Value("POST_LAUNCH_EXTRA_7", 54),
                                             Value("POST_LAUNCH_EXTRA_8", 55),
                                             Value("POST_LAUNCH_EXTRA_9", 56),
                                             Value("POST_LAUNCH_EXTRA_10", 57)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SCORE_EVENT = Enum(
    "DRUMAL_SCORE_EVENT\0"
    "NONE\0"
    "WIN\0"
    "WIN_STREAK\0"
    "MAKE_PLAYOFFS\0"
    "WIN_CHAMPIONSHIP\0"
    "PLAYER_40_PLUS_POINT_GAME\0"
    "PLAYER_50_PLUS_POINT_GAME\0"
    "PLAYER_OF_WEEK\0"
    "PLAYER_OF_MONTH\0"
    "ROOKIE_OF_MONTH\0"
    "MVP\0"
    "ROOKIE_OF_YEAR\0"
    "SIXTH_MAN_OF_YEAR\0"
    "DEFENSIVE_PLAYER_OF_YEAR\0"
    "MOST_IMPROVED_PLAYER\0"
    "HALL_OF_FAME\0"
    "COACH_OF_YEAR\0"
    "GM_OF_YEAR\0"
    "ALL_QLX_TEAM_1\0"
    "ALL_QLX_TEAM_2\0"
    "ALL_QLX_TEAM_3\0"
    "ALL_DEF_TEAM_1\0"
    "ALL_DEF_TEAM_2\0"
    "ALL_ROOKIE_TEAM_1\0"
    "ALL_ROOKIE_TEAM_2\0"
    "ALLSTAR_STARTER\0"
    "ALLSTAR_RESERVE\0"
    "TASK_COMPLETED_DEMAND\0"
    "TASK_COMPLETED_REQUEST\0"
    "TASK_COMPLETED_WISHLIST\0"
    "WEEKLY_RELATIONS_GREAT\0"
    "WEEKLY_RELATIONS_EXCELLENT\0"
    "RAISE_RELATIONS_LEVEL\0"
    "SIGN_FA_TOP_PLAYER\0"
    "SIGN_FA_PLAYER\0"
    "RESIGN_TOP_PLAYER\0"
    "RESIGN_PLAYER\0"
    "BRING_UP_PLAYER\0"
    "SIGN_STAFF\0"
    "SIGN_SPONSOR\0"
    "MAKE_GOOD_TRADE\0"
    "MAKE_TRADE\0"
    "MAKE_GOOD_PRICE_CHANGE\0"
    "MAKE_PRICE_CHANGE\0"
    "TAKE_WEEKLY_MEETING\0"
    "TAKE_WEEKLY_PRESS\0"
    "HAVE_CONVO\0"
    "DRAFT_PLAYER\0"
    "POST_LAUNCH_EXTRA_1\0"
    "POST_LAUNCH_EXTRA_2\0"
    "POST_LAUNCH_EXTRA_3\0"
    "POST_LAUNCH_EXTRA_4\0"
    "POST_LAUNCH_EXTRA_5\0"
    "POST_LAUNCH_EXTRA_6\0"
    "POST_LAUNCH_EXTRA_7\0"
    "POST_LAUNCH_EXTRA_8\0"
    "POST_LAUNCH_EXTRA_9\0"
    "POST_LAUNCH_EXTRA_10\0",
    4, k_DRUMAL_SCORE_EVENTValues);

R::ENUMVALUE k_DRUMAL_SCORE_TYPEValues[] = {Value("SCORE", 0), Value("XP", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SCORE_TYPE = Enum(
    "DRUMAL_SCORE_TYPE\0"
    "SCORE\0"
    "XP\0",
    4, k_DRUMAL_SCORE_TYPEValues);

R::ENUMVALUE k_DRUMAL_SKILLValues[] = {Value("LEADERSHIP1", 0),         Value("LEADERSHIP2", 1),
                                       Value("LEADERSHIP3", 2),         Value("LEADERSHIP4", 3),
                                       Value("LEADERSHIP5", 4),         Value("LEADERSHIP6", 5),
                                       Value("LEADERSHIP7", 6),         Value("DIPLOMACY1", 7),
                                       Value("DIPLOMACY2", 8),          Value("DIPLOMACY3", 9),
                                       Value("DIPLOMACY4", 10),         Value("DIPLOMACY5", 11),
                                       Value("DIPLOMACY6", 12),         Value("DIPLOMACY7", 13),
                                       Value("INSIGHT1", 14),           Value("INSIGHT2", 15),
                                       Value("INSIGHT3", 16),           Value("INSIGHT4", 17),
                                       Value("INSIGHT5", 18),           Value("INSIGHT6", 19),
                                       Value("INSIGHT7", 20),           Value("FINANCE1", 21),
                                       Value("FINANCE2", 22),           Value("FINANCE3", 23),
                                       Value("FINANCE4", 24),           Value("FINANCE5", 25),
                                       Value("FINANCE6", 26),           Value("FINANCE7", 27),
                                       Value("FACILITIES1", 28),        Value("FACILITIES2", 29),
                                       Value("FACILITIES3", 30),        Value("FACILITIES4", 31),
                                       Value("FACILITIES5", 32),        Value("FACILITIES6", 33),
                                       Value("FACILITIES7", 34),        Value("LEADERSHIP_DIPLOMACY", 35),
                                       Value("DIPLOMACY_INSIGHT", 36),  Value("INSIGHT_FINANCE", 37),
                                       Value("FINANCE_FACILITIES", 38), Value("FACILITIES_LEADERSHIP", 39)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SKILL = Enum(
    "DRUMAL_SKILL\0"
    "LEADERSHIP1\0"
    "LEADERSHIP2\0"
    "LEADERSHIP3\0"
    "LEADERSHIP4\0"
    "LEADERSHIP5\0"
    "LEADERSHIP6\0"
    "LEADERSHIP7\0"
    "DIPLOMACY1\0"
    "DIPLOMACY2\0"
    "DIPLOMACY3\0"
    "DIPLOMACY4\0"
    "DIPLOMACY5\0"
    "DIPLOMACY6\0"
    "DIPLOMACY7\0"
    "INSIGHT1\0"
    "INSIGHT2\0"
    "INSIGHT3\0"
    "INSIGHT4\0"
    "INSIGHT5\0"
    "INSIGHT6\0"
    "INSIGHT7\0"
    "FINANCE1\0"
    "FINANCE2\0"
    "FINANCE3\0"
    "FINANCE4\0"
    "FINANCE5\0"
    "FINANCE6\0"
    "FINANCE7\0"
    "FACILITIES1\0"
    "FACILITIES2\0"
    "FACILITIES3\0"
    "FACILITIES4\0"
    "FACILITIES5\0"
    "FACILITIES6\0"
    "FACILITIES7\0"
    "LEADERSHIP_DIPLOMACY\0"
    "DIPLOMACY_INSIGHT\0"
    "INSIGHT_FINANCE\0"
    "FINANCE_FACILITIES\0"
    "FACILITIES_LEADERSHIP\0",
    4, k_DRUMAL_SKILLValues);

R::ENUMVALUE k_DRUMAL_SPONSORS_BRANDING_EVENTValues[] = {Value("RESET", 0),
                                                         Value("MISS_PLAYOFFS", 1),
                                                         Value("MAKE_PLAYOFFS", 2),
                                                         Value("WIN_CHAMPIONSHIP", 3),
                                                         Value("ACQUIRE_STAR", 4),
                                                         Value("LOSE_STAR", 5),
                                                         Value("SPECIAL_RESPONSE_CONVO_1", 6),
                                                         Value("SPECIAL_RESPONSE_CONVO_2", 7)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SPONSORS_BRANDING_EVENT = Enum(
    "DRUMAL_SPONSORS_BRANDING_EVENT\0"
    "RESET\0"
    "MISS_PLAYOFFS\0"
    "MAKE_PLAYOFFS\0"
    "WIN_CHAMPIONSHIP\0"
    "ACQUIRE_STAR\0"
    "LOSE_STAR\0"
    "SPECIAL_RESPONSE_CONVO_1\0"
    "SPECIAL_RESPONSE_CONVO_2\0",
    4, k_DRUMAL_SPONSORS_BRANDING_EVENTValues);

R::ENUMVALUE k_DRUMAL_SPONSORS_PROMOTION_TYPEValues[] = {
    Value("NONE", 0),        Value("FAMILY_NIGHT", 1),   Value("KIDS_NIGHT", 2),         Value("BOBBLEHEAD_NIGHT", 3),
    Value("FREE_TSHIRT", 4), Value("POPSICLE_NIGHT", 5), Value("MILLION_DOLLAR_SHOT", 6)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SPONSORS_PROMOTION_TYPE = Enum(
    "DRUMAL_SPONSORS_PROMOTION_TYPE\0"
    "NONE\0"
    "FAMILY_NIGHT\0"
    "KIDS_NIGHT\0"
    "BOBBLEHEAD_NIGHT\0"
    "FREE_TSHIRT\0"
    "POPSICLE_NIGHT\0"
    "MILLION_DOLLAR_SHOT\0",
    4, k_DRUMAL_SPONSORS_PROMOTION_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_SPONSORS_TYPE = SequentialEnum<"DRUMAL_SPONSORS_TYPE", "NONE #15">(4);

R::ENUMVALUE k_DRUMAL_TASKS__DATA_TYPEValues[] = {Value("NONE", 0),
                                                  Value("PLAYER", 1),
                                                  Value("STAFF", 2),
                                                  Value("TEAM", 3),
                                                  Value("INT", 4),
                                                  Value("FIXED_POINT_FLOAT", 5),
                                                  Value("ENUM_PLAYERDATA_POSITION", 6),
                                                  Value("ENUM_PLAYERDATA_PLAYERTYPE_COMPATIBILITY", 7),
                                                  Value("ENUM_FRANCHISE_TRAINING_INTENSITY", 8),
                                                  Value("ENUM_COACHDATA_PERSONTYPE", 9),
                                                  Value("ENUM_COACHDATA_ATTRIBUTES", 10),
                                                  Value("ENUM_COACHDATA_SPECIALABILITY", 11),
                                                  Value("ENUM_ROSTERDATA_GRADE", 12)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__DATA_TYPE = Enum(
    "DRUMAL_TASKS::DATA_TYPE\0"
    "NONE\0"
    "PLAYER\0"
    "STAFF\0"
    "TEAM\0"
    "INT\0"
    "FIXED_POINT_FLOAT\0"
    "ENUM_PLAYERDATA_POSITION\0"
    "ENUM_PLAYERDATA_PLAYERTYPE_COMPATIBILITY\0"
    "ENUM_FRANCHISE_TRAINING_INTENSITY\0"
    "ENUM_COACHDATA_PERSONTYPE\0"
    "ENUM_COACHDATA_ATTRIBUTES\0"
    "ENUM_COACHDATA_SPECIALABILITY\0"
    "ENUM_ROSTERDATA_GRADE\0",
    4, k_DRUMAL_TASKS__DATA_TYPEValues);

R::ENUMVALUE k_DRUMAL_TASKS__EFFECT_ADJUSTMENT_TYPEValues[] = {Value("SET", 0), Value("ADJUST", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__EFFECT_ADJUSTMENT_TYPE = Enum(
    "DRUMAL_TASKS::EFFECT_ADJUSTMENT_TYPE\0"
    "SET\0"
    "ADJUST\0",
    4, k_DRUMAL_TASKS__EFFECT_ADJUSTMENT_TYPEValues);

R::ENUMVALUE k_DRUMAL_TASKS__EFFECT_REASONValues[] = {Value("INITIAL", 0), Value("IN_PROGRESS", 1),
                                                      Value("COMPLETED", 2), Value("FAILED", 3)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__EFFECT_REASON = Enum(
    "DRUMAL_TASKS::EFFECT_REASON\0"
    "INITIAL\0"
    "IN_PROGRESS\0"
    "COMPLETED\0"
    "FAILED\0",
    4, k_DRUMAL_TASKS__EFFECT_REASONValues);

R::ENUMVALUE k_DRUMAL_TASKS__EFFECT_TYPEValues[] = {Value("NONE", 0), Value("MOOD", 1), Value("TRUST", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__EFFECT_TYPE = Enum(
    "DRUMAL_TASKS::EFFECT_TYPE\0"
    "NONE\0"
    "MOOD\0"
    "TRUST\0",
    4, k_DRUMAL_TASKS__EFFECT_TYPEValues);

R::ENUMVALUE k_DRUMAL_TASKS__EXPIRATION_TYPEValues[] = {Value("NONE", 0),
                                                        Value("DAYS", 1),
                                                        Value("GAMES", 2),
                                                        Value("HOME_GAMES", 3),
                                                        Value("REGULARSEASON_START", 4),
                                                        Value("ALL_STAR_GAME_END", 5),
                                                        Value("CONTRACT_EXTENSION_DEADLINE", 6),
                                                        Value("TRADE_DEADLINE", 7),
                                                        Value("REGULARSEASON_END", 8),
                                                        Value("PLAYOFF_SERIES_OVER", 9),
                                                        Value("OFFSEASON_START", 10),
                                                        Value("STAFF_SIGNING_END", 11),
                                                        Value("EXPANSION_DRAFT_END", 12),
                                                        Value("DRAFT_END", 13),
                                                        Value("ROOKIE_SIGNING_END", 14),
                                                        Value("FREE_AGENCY_START", 15),
                                                        Value("FREE_AGENCY_END", 16)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__EXPIRATION_TYPE = Enum(
    "DRUMAL_TASKS::EXPIRATION_TYPE\0"
    "NONE\0"
    "DAYS\0"
    "GAMES\0"
    "HOME_GAMES\0"
    "REGULARSEASON_START\0"
    "ALL_STAR_GAME_END\0"
    "CONTRACT_EXTENSION_DEADLINE\0"
    "TRADE_DEADLINE\0"
    "REGULARSEASON_END\0"
    "PLAYOFF_SERIES_OVER\0"
    "OFFSEASON_START\0"
    "STAFF_SIGNING_END\0"
    "EXPANSION_DRAFT_END\0"
    "DRAFT_END\0"
    "ROOKIE_SIGNING_END\0"
    "FREE_AGENCY_START\0"
    "FREE_AGENCY_END\0",
    4, k_DRUMAL_TASKS__EXPIRATION_TYPEValues);

R::ENUMVALUE k_DRUMAL_TASKS__REQUEST_PRIORITYValues[] = {Value("DEMAND", 0), Value("REQUEST", 1), Value("WISHLIST", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__REQUEST_PRIORITY = Enum(
    "DRUMAL_TASKS::REQUEST_PRIORITY\0"
    "DEMAND\0"
    "REQUEST\0"
    "WISHLIST\0",
    4, k_DRUMAL_TASKS__REQUEST_PRIORITYValues);

R::ENUMVALUE k_DRUMAL_TASKS__RESPONSE_STRENGTHValues[] = {Value("STRONG_PROMISE", 0), Value("WEAK_PROMISE", 1),
                                                          Value("NO_PROMISE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__RESPONSE_STRENGTH = Enum(
    "DRUMAL_TASKS::RESPONSE_STRENGTH\0"
    "STRONG_PROMISE\0"
    "WEAK_PROMISE\0"
    "NO_PROMISE\0",
    4, k_DRUMAL_TASKS__RESPONSE_STRENGTHValues);

R::ENUMVALUE k_DRUMAL_TASKS__SOURCE_TYPEValues[] = {
    Value("NONE", 0),    Value("PLAYER", 1),       Value("COACH", 2), Value("ASSISTANT", 3), Value("SCOUT", 4),
    Value("TRAINER", 5), Value("ASSISTANT_GM", 6), Value("CFO", 7),   Value("OWNER", 8),     Value("SPONSOR", 9)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__SOURCE_TYPE = Enum(
    "DRUMAL_TASKS::SOURCE_TYPE\0"
    "NONE\0"
    "PLAYER\0"
    "COACH\0"
    "ASSISTANT\0"
    "SCOUT\0"
    "TRAINER\0"
    "ASSISTANT_GM\0"
    "CFO\0"
    "OWNER\0"
    "SPONSOR\0",
    4, k_DRUMAL_TASKS__SOURCE_TYPEValues);

R::ENUMVALUE k_DRUMAL_TASKS__START_TYPEValues[] = {Value("NONE", 0),
                                                   Value("CUSTOM", 1),
                                                   Value("REGULARSEASON_START", 2),
                                                   Value("JANUARY_1", 3),
                                                   Value("TRADE_DEADLINE", 4),
                                                   Value("PLAYOFFS_START", 5),
                                                   Value("PLAYOFFS_BETWEEN_SERIES", 6),
                                                   Value("PLAYOFFS_END", 7),
                                                   Value("OFFSEASON_START", 8),
                                                   Value("STAFF_SIGNING_START", 9),
                                                   Value("EXPANSION_DRAFT_START", 10),
                                                   Value("DRAFT_START", 11),
                                                   Value("FREE_AGENCY_START", 12),
                                                   Value("PLAYER_INJURY", 13),
                                                   Value("GAME_COMPLETED", 14),
                                                   Value("PLAYOFFS_GAME_COMPLETED", 15),
                                                   Value("NEW_FREE_AGENT", 16),
                                                   Value("REGULARSEASON_EVERY_WEEK", 17)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__START_TYPE = Enum(
    "DRUMAL_TASKS::START_TYPE\0"
    "NONE\0"
    "CUSTOM\0"
    "REGULARSEASON_START\0"
    "JANUARY_1\0"
    "TRADE_DEADLINE\0"
    "PLAYOFFS_START\0"
    "PLAYOFFS_BETWEEN_SERIES\0"
    "PLAYOFFS_END\0"
    "OFFSEASON_START\0"
    "STAFF_SIGNING_START\0"
    "EXPANSION_DRAFT_START\0"
    "DRAFT_START\0"
    "FREE_AGENCY_START\0"
    "PLAYER_INJURY\0"
    "GAME_COMPLETED\0"
    "PLAYOFFS_GAME_COMPLETED\0"
    "NEW_FREE_AGENT\0"
    "REGULARSEASON_EVERY_WEEK\0",
    4, k_DRUMAL_TASKS__START_TYPEValues);

R::ENUMVALUE k_DRUMAL_TASKS__TASK_STATEValues[] = {Value("QUEUED", 0),      Value("QUEUED_CANCELED", 1),
                                                   Value("IN_PROGRESS", 2), Value("COMPLETED", 3),
                                                   Value("FAILED", 4),      Value("CANCELED", 5)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__TASK_STATE = Enum(
    "DRUMAL_TASKS::TASK_STATE\0"
    "QUEUED\0"
    "QUEUED_CANCELED\0"
    "IN_PROGRESS\0"
    "COMPLETED\0"
    "FAILED\0"
    "CANCELED\0",
    4, k_DRUMAL_TASKS__TASK_STATEValues);

R::ENUMVALUE k_DRUMAL_TASKS__TASK_TYPEValues[] = {Value("NONE", 0),
                                                  Value("ACQUIRE_CORE_PLAYER", 1),
                                                  Value("ACQUIRE_DRAFT_PICKS", 2),
                                                  Value("ACQUIRE_LOTTERY_PICK", 3),
                                                  Value("ACQUIRE_PLAYER_OF_X_OVR_DURING_FA", 4),
                                                  Value("ACQUIRE_VETERANS", 5),
                                                  Value("BOOST_BUDGET_MIDSEASON", 6),
                                                  Value("BUILD_BIG_THREE", 7),
                                                  Value("CLEAR_PATH_FOR_YOUTH", 8),
                                                  Value("CONTRACT_EXTENSION", 9),
                                                  Value("CREATE_CAP_SPACE", 10),
                                                  Value("DECREASE_GAMEDAY_EXPENSE", 11),
                                                  Value("DECREASE_OPERATIONS_EXPENSE", 12),
                                                  Value("DECREASE_PLAYER_PRACTICE_INTENSITY", 13),
                                                  Value("DECREASE_PROMO_EXPENSE", 14),
                                                  Value("DECREASE_TEAM_PRACTICE_INTENSITY", 15),
                                                  Value("DO_NOT_LOSE_STARTERS_TO_FA", 16),
                                                  Value("DO_NOT_LOSE_X_STREAK", 17),
                                                  Value("DO_NOT_SPEND_MORE_THAN_ON_FA", 18),
                                                  Value("DRAFT_PLAYER", 19),
                                                  Value("DUMP_STAFF", 20),
                                                  Value("DUMP_UNHAPPY_PLAYER", 21),
                                                  Value("FAN_NIGHT", 22),
                                                  Value("FIRE_COACH", 23),
                                                  Value("GENERATE_OFFSEASON_BUZZ", 24),
                                                  Value("GET_EQUAL_REPLACEMENT_FOR_INJURY", 25),
                                                  Value("GET_RID_OF_DEAD_WEIGHT", 26),
                                                  Value("GET_RID_OF_EXCESS_AT_POSITION", 27),
                                                  Value("GO_DEEP_IN_PLAYOFFS", 28),
                                                  Value("HAVE_BEST_RECORD_IN_CONFERENCE", 29),
                                                  Value("HAVE_HIGH_ATTENDANCE_IN_LEAGUE", 30),
                                                  Value("HERES_MONEY_WIN_CHAMPIONSHIP", 31),
                                                  Value("HIRE_BETTER_CFO", 32),
                                                  Value("HIRE_BETTER_COACH", 33),
                                                  Value("HIRE_BETTER_SCOUT", 34),
                                                  Value("HIRE_BETTER_TRAINER", 35),
                                                  Value("HIRE_CFO_WITH_SPECIFIC_BADGE", 36),
                                                  Value("HIRE_COACH_WITH_SPECIFIC_BADGE", 37),
                                                  Value("HIRE_SCOUT_WITH_SPECIFIC_BADGE", 38),
                                                  Value("HIRE_TRAINER_WITH_SPECIFIC_BADGE", 39),
                                                  Value("IMPROVE_COACHING_STAFF", 40),
                                                  Value("IMPROVE_COVERAGE_AT_POSITION", 41),
                                                  Value("IMPROVE_RECORD", 42),
                                                  Value("IMPROVE_ROSTER_AT_POSITION", 43),
                                                  Value("IMPROVE_SIXTH_MAN", 44),
                                                  Value("IMPROVE_TEAM_CHEMISTRY", 45),
                                                  Value("INCREASE_ATTENDANCE", 46),
                                                  Value("INCREASE_CONCESSION_PRICES", 47),
                                                  Value("INCREASE_CONCESSION_REVENUE", 48),
                                                  Value("INCREASE_GATE_MAINTAIN_ATTENDANCE", 49),
                                                  Value("INCREASE_MERCHANDISE_REVENUE", 50),
                                                  Value("INCREASE_MINUTES", 51),
                                                  Value("INCREASE_PLAYER_PRACTICE_INTENSITY", 52),
                                                  Value("INCREASE_PLAYOFF_REVENUE", 53),
                                                  Value("INCREASE_REST_DAYS", 54),
                                                  Value("INCREASE_TEAM_PRACTICE_INTENSITY", 55),
                                                  Value("INCREASE_USAGE_RATE", 56),
                                                  Value("KEEP_FAN_INTEREST", 57),
                                                  Value("KEEP_ON_TEAM", 58),
                                                  Value("KEEP_TEAM_CHEMISTRY_ABOVE", 59),
                                                  Value("KEEP_WINNING_STREAK", 60),
                                                  Value("LIMIT_LOSSES", 61),
                                                  Value("MAKE_COACH", 62),
                                                  Value("MAKE_PLAYOFFS", 63),
                                                  Value("MAKE_STARTER", 64),
                                                  Value("MAKE_TEAM_YOUNGER", 65),
                                                  Value("NO_CHANGES_AT_POSITION", 66),
                                                  Value("NO_NEW_PLAYERS_AT_POSITION", 67),
                                                  Value("PLAYOFFS_DO_NOT_GET_SWEPT", 68),
                                                  Value("PLAYOFFS_FORCE_GAME_7", 69),
                                                  Value("PLAYOFFS_SWEEP_SERIES", 70),
                                                  Value("RAISE_FAN_INTEREST", 71),
                                                  Value("REDUCE_STAFF_BUDGET", 72),
                                                  Value("REPLACE_PLAYERS", 73),
                                                  Value("SELL_OUT_X_GAMES", 74),
                                                  Value("SIGN_PLAYER", 75),
                                                  Value("SIGN_PLAYER_AT_POS", 76),
                                                  Value("SIGN_POPULAR_PLAYER", 77),
                                                  Value("SIGN_STAR_PLAYER", 78),
                                                  Value("SIGN_SPONSOR", 79),
                                                  Value("STAY_UNDER_LUXURY_TAX", 80),
                                                  Value("STAY_WITHIN_BUDGET", 81),
                                                  Value("STOP_LOSING_STREAK", 82),
                                                  Value("TRADE", 83),
                                                  Value("TRADE_EXPIRING_CONTRACT", 84),
                                                  Value("TRADE_FOR_DRAFT_PICK", 85),
                                                  Value("TRAIN_TOWARDS_MORE_COMPATIBLE_PLAYERTYPE", 86),
                                                  Value("UPGRADE_PLAYER_POSITION", 87),
                                                  Value("UPGRADE_ROSTER", 88),
                                                  Value("WIN_CHAMPIONSHIP", 89),
                                                  Value("WIN_DIVISION", 90),
                                                  Value("WIN_SEASON_SERIES_AGAINST_RIVALS", 91),
                                                  Value("WIN_X_AWAY_GAMES", 92),
                                                  Value("WIN_X_HOME_GAMES", 93),
                                                  Value("WIN_X_STREAK", 94),
                                                  Value("PLACEHOLDER_00", 95),
                                                  Value("PLACEHOLDER_01", 96),
                                                  Value("PLACEHOLDER_02", 97),
                                                  Value("PLACEHOLDER_03", 98),
                                                  Value("PLACEHOLDER_04", 99),
                                                  Value("PLACEHOLDER_05", 100),
                                                  Value("PLACEHOLDER_06", 101),
                                                  Value("PLACEHOLDER_07", 102),
                                                  Value("PLACEHOLDER_08", 103),
                                                  Value("PLACEHOLDER_09", 104)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TASKS__TASK_TYPE = Enum(
    "DRUMAL_TASKS::TASK_TYPE\0"
    "NONE\0"
    "ACQUIRE_CORE_PLAYER\0"
    "ACQUIRE_DRAFT_PICKS\0"
    "ACQUIRE_LOTTERY_PICK\0"
    "ACQUIRE_PLAYER_OF_X_OVR_DURING_FA\0"
    "ACQUIRE_VETERANS\0"
    "BOOST_BUDGET_MIDSEASON\0"
    "BUILD_BIG_THREE\0"
    "CLEAR_PATH_FOR_YOUTH\0"
    "CONTRACT_EXTENSION\0"
    "CREATE_CAP_SPACE\0"
    "DECREASE_GAMEDAY_EXPENSE\0"
    "DECREASE_OPERATIONS_EXPENSE\0"
    "DECREASE_PLAYER_PRACTICE_INTENSITY\0"
    "DECREASE_PROMO_EXPENSE\0"
    "DECREASE_TEAM_PRACTICE_INTENSITY\0"
    "DO_NOT_LOSE_STARTERS_TO_FA\0"
    "DO_NOT_LOSE_X_STREAK\0"
    "DO_NOT_SPEND_MORE_THAN_ON_FA\0"
    "DRAFT_PLAYER\0"
    "DUMP_STAFF\0"
    "DUMP_UNHAPPY_PLAYER\0"
    "FAN_NIGHT\0"
    "FIRE_COACH\0"
    "GENERATE_OFFSEASON_BUZZ\0"
    "GET_EQUAL_REPLACEMENT_FOR_INJURY\0"
    "GET_RID_OF_DEAD_WEIGHT\0"
    "GET_RID_OF_EXCESS_AT_POSITION\0"
    "GO_DEEP_IN_PLAYOFFS\0"
    "HAVE_BEST_RECORD_IN_CONFERENCE\0"
    "HAVE_HIGH_ATTENDANCE_IN_LEAGUE\0"
    "HERES_MONEY_WIN_CHAMPIONSHIP\0"
    "HIRE_BETTER_CFO\0"
    "HIRE_BETTER_COACH\0"
    "HIRE_BETTER_SCOUT\0"
    "HIRE_BETTER_TRAINER\0"
    "HIRE_CFO_WITH_SPECIFIC_BADGE\0"
    "HIRE_COACH_WITH_SPECIFIC_BADGE\0"
    "HIRE_SCOUT_WITH_SPECIFIC_BADGE\0"
    "HIRE_TRAINER_WITH_SPECIFIC_BADGE\0"
    "IMPROVE_COACHING_STAFF\0"
    "IMPROVE_COVERAGE_AT_POSITION\0"
    "IMPROVE_RECORD\0"
    "IMPROVE_ROSTER_AT_POSITION\0"
    "IMPROVE_SIXTH_MAN\0"
    "IMPROVE_TEAM_CHEMISTRY\0"
    "INCREASE_ATTENDANCE\0"
    "INCREASE_CONCESSION_PRICES\0"
    "INCREASE_CONCESSION_REVENUE\0"
    "INCREASE_GATE_MAINTAIN_ATTENDANCE\0"
    "INCREASE_MERCHANDISE_REVENUE\0"
    "INCREASE_MINUTES\0"
    "INCREASE_PLAYER_PRACTICE_INTENSITY\0"
    "INCREASE_PLAYOFF_REVENUE\0"
    "INCREASE_REST_DAYS\0"
    "INCREASE_TEAM_PRACTICE_INTENSITY\0"
    "INCREASE_USAGE_RATE\0"
    "KEEP_FAN_INTEREST\0"
    "KEEP_ON_TEAM\0"
    "KEEP_TEAM_CHEMISTRY_ABOVE\0"
    "KEEP_WINNING_STREAK\0"
    "LIMIT_LOSSES\0"
    "MAKE_COACH\0"
    "MAKE_PLAYOFFS\0"
    "MAKE_STARTER\0"
    "MAKE_TEAM_YOUNGER\0"
    "NO_CHANGES_AT_POSITION\0"
    "NO_NEW_PLAYERS_AT_POSITION\0"
    "PLAYOFFS_DO_NOT_GET_SWEPT\0"
    "PLAYOFFS_FORCE_GAME_7\0"
    "PLAYOFFS_SWEEP_SERIES\0"
    "RAISE_FAN_INTEREST\0"
    "REDUCE_STAFF_BUDGET\0"
    "REPLACE_PLAYERS\0"
    "SELL_OUT_X_GAMES\0"
    "SIGN_PLAYER\0"
    "SIGN_PLAYER_AT_POS\0"
    "SIGN_POPULAR_PLAYER\0"
    "SIGN_STAR_PLAYER\0"
    "SIGN_SPONSOR\0"
    "STAY_UNDER_LUXURY_TAX\0"
    "STAY_WITHIN_BUDGET\0"
    "STOP_LOSING_STREAK\0"
    "TRADE\0"
    "TRADE_EXPIRING_CONTRACT\0"
    "TRADE_FOR_DRAFT_PICK\0"
    "TRAIN_TOWARDS_MORE_COMPATIBLE_PLAYERTYPE\0"
    "UPGRADE_PLAYER_POSITION\0"
    "UPGRADE_ROSTER\0"
    "WIN_CHAMPIONSHIP\0"
    "WIN_DIVISION\0"
    "WIN_SEASON_SERIES_AGAINST_RIVALS\0"
    "WIN_X_AWAY_GAMES\0"
    "WIN_X_HOME_GAMES\0"
    "WIN_X_STREAK\0"
    "PLACEHOLDER_00\0"
    "PLACEHOLDER_01\0"
    "PLACEHOLDER_02\0"
    "PLACEHOLDER_03\0"
    "PLACEHOLDER_04\0"
    "PLACEHOLDER_05\0"
    "PLACEHOLDER_06\0"
    "PLACEHOLDER_07\0"
    "PLACEHOLDER_08\0"
    "PLACEHOLDER_09\0",
    4, k_DRUMAL_TASKS__TASK_TYPEValues);

R::ENUMVALUE k_DRUMAL_TIME_JUMPValues[] = {Value("NONE", 0), Value("DAY", 1), Value("WEEK", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TIME_JUMP = Enum(
    "DRUMAL_TIME_JUMP\0"
    "NONE\0"
    "DAY\0"
    "WEEK\0",
    4, k_DRUMAL_TIME_JUMPValues);

R::ENUMVALUE k_DRUMAL_TUTORIALSValues[] = {Value("OVERVIEW", 0),   Value("RELATIONSHIPS", 1), Value("TASKS", 2),
                                           Value("SKILLS", 3),     Value("LEADERBOARD", 4),   Value("SPONSORSHIPS", 5),
                                           Value("FACILITIES", 6), Value("WEEKLY_RECAP", 7)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_TUTORIALS = Enum(
    "DRUMAL_TUTORIALS\0"
    "OVERVIEW\0"
    "RELATIONSHIPS\0"
    "TASKS\0"
    "SKILLS\0"
    "LEADERBOARD\0"
    "SPONSORSHIPS\0"
    "FACILITIES\0"
    "WEEKLY_RECAP\0",
    4, k_DRUMAL_TUTORIALSValues);

R::ENUMVALUE k_DRUMAL_UNLOCKS_MODSValues[] = {Value("OWNER_XP_BOOST", 0),
                                              Value("OWNER_XP_PENALTY_1", 1),
                                              Value("OWNER_XP_PENALTY_2", 2),
                                              Value("OWNER_XP_PENALTY_3", 3),
                                              Value("ASS_GM_PLUS_AP", 4),
                                              Value("ASS_GM_BIGGER_POS_LESS_NEG", 5),
                                              Value("ASS_GM_LESS_NEG_NOT_INTERACTING", 6),
                                              Value("ASS_GM_MORE_NEG_NOT_INTERACTING", 7),
                                              Value("ASS_GM_BIGGER_NEG_LESS_POS", 8),
                                              Value("ASS_GM_LESS_AP", 9),
                                              Value("CFO_BIGGER_POS_LESS_NEG_SPONSORS", 10),
                                              Value("CFO_BOOST_BRANDING_2", 11),
                                              Value("CFO_BOOST_BRANDING_1", 12),
                                              Value("CFO_LESS_REVENUE", 13),
                                              Value("CFO_MORE_EXPENSES", 14),
                                              Value("CFO_LESS_REVENUE_MORE_EXPENSES", 15),
                                              Value("COACH_LOWER_PLAYER_ATTRIBUTES_1", 16),
                                              Value("COACH_LOWER_PLAYER_ATTRIBUTES_2", 17),
                                              Value("COACH_LOWER_PLAYER_ATTRIBUTES_3", 18),
                                              Value("SCOUT_MORE_EFFECTIVE", 19),
                                              Value("SCOUT_LESS_EFFECTIVE_1", 20),
                                              Value("SCOUT_LESS_EFFECTIVE_2", 21),
                                              Value("SCOUT_LESS_EFFECTIVE_3", 22),
                                              Value("TRAINER_MORE_EFFECTIVE", 23),
                                              Value("TRAINER_LESS_EFFECTIVE_1", 24),
                                              Value("TRAINER_LESS_EFFECTIVE_2", 25),
                                              Value("TRAINER_LESS_EFFECTIVE_3", 26),
                                              Value("SPONSORSHIP_MORE_REVENUE", 27),
                                              Value("SPONSORSHIP_MORE_FANS", 28),
                                              Value("SPONSORSHIP_LESS_FANS", 29),
                                              Value("SPONSORSHIP_LESS_REVENUE_1", 30),
                                              Value("SPONSORSHIP_LESS_REVENUE_2", 31),
                                              Value("FANS_MORE_3", 32),
                                              Value("FANS_MORE_2", 33),
                                              Value("FANS_MORE_1", 34),
                                              Value("FANS_LESS_1", 35),
                                              Value("FANS_LESS_2", 36),
                                              Value("FANS_LESS_3", 37),
                                              Value("PLAYER_ATTRIBUTE_BOOST", 38),
                                              Value("PLAYER_EASIER_SIGN", 39),
                                              Value("PLAYER_MORE_MOOD", 40),
                                              Value("PLAYER_LESS_MOOD", 41),
                                              Value("PLAYER_HARDER_SIGN", 42),
                                              Value("PLAYER_ATTRIBUTE_PENALTY", 43),
                                              Value("OTHERGM_EASIER_SIGN_DIVISION", 44),
                                              Value("OTHERGM_HARDER_SIGN_DIVISION", 45),
                                              Value("LEVELING_EXTRA_AP_1", 46),
                                              Value("LEVELING_EXTRA_AP_2", 47),
                                              Value("LEVELING_EXTRA_AP_3", 48),
                                              Value("LEVELING_EXTRA_AP_4", 49),
                                              Value("INCREASES_TRUST_GAIN_PLAYER", 50),
                                              Value("INCREASES_TRUST_GAIN_STAFF", 51),
                                              Value("LOWER_TRUST_LOST_FROM_PRESS_TALK", 52),
                                              Value("LOWER_NEGATIVE_FROM_RELEASING", 53),
                                              Value("SIGN_BIG_FREE_AGENTS_EASIER", 54),
                                              Value("BETTER_DEALS_FROM_SPONSORS", 55),
                                              Value("IMPROVED_INJURY_HEALING", 56),
                                              Value("HOMETOWN_DISCOUNT", 57),
                                              Value("CONCESSION_BONUS", 58),
                                              Value("FACILITY_BRANDING_STAMINA", 59),
                                              Value("INCREASE_PROFITS", 60),
                                              Value("FACILITY_AMENITIES", 61),
                                              Value("FACILITY_LUXURY_SUITES", 62),
                                              Value("FACILITY_MERCHANDISE", 63),
                                              Value("FACILITY_FRONT_OFFICE", 64),
                                              Value("FACILITY_AD_SPACE", 65)};
XQREFLECTION_TYPE_REGISTRATION k_DRUMAL_UNLOCKS_MODS = Enum(
    "DRUMAL_UNLOCKS_MODS\0"
    "OWNER_XP_BOOST\0"
    "OWNER_XP_PENALTY_1\0"
    "OWNER_XP_PENALTY_2\0"
    "OWNER_XP_PENALTY_3\0"
    "ASS_GM_PLUS_AP\0"
    "ASS_GM_BIGGER_POS_LESS_NEG\0"
    "ASS_GM_LESS_NEG_NOT_INTERACTING\0"
    "ASS_GM_MORE_NEG_NOT_INTERACTING\0"
    "ASS_GM_BIGGER_NEG_LESS_POS\0"
    "ASS_GM_LESS_AP\0"
    "CFO_BIGGER_POS_LESS_NEG_SPONSORS\0"
    "CFO_BOOST_BRANDING_2\0"
    "CFO_BOOST_BRANDING_1\0"
    "CFO_LESS_REVENUE\0"
    "CFO_MORE_EXPENSES\0"
    "CFO_LESS_REVENUE_MORE_EXPENSES\0"
    "COACH_LOWER_PLAYER_ATTRIBUTES_1\0"
    "COACH_LOWER_PLAYER_ATTRIBUTES_2\0"
    "COACH_LOWER_PLAYER_ATTRIBUTES_3\0"
    "SCOUT_MORE_EFFECTIVE\0"
    "SCOUT_LESS_EFFECTIVE_1\0"
    "SCOUT_LESS_EFFECTIVE_2\0"
    "SCOUT_LESS_EFFECTIVE_3\0"
    "TRAINER_MORE_EFFECTIVE\0"
    "TRAINER_LESS_EFFECTIVE_1\0"
    "TRAINER_LESS_EFFECTIVE_2\0"
    "TRAINER_LESS_EFFECTIVE_3\0"
    "SPONSORSHIP_MORE_REVENUE\0"
    "SPONSORSHIP_MORE_FANS\0"
    "SPONSORSHIP_LESS_FANS\0"
    "SPONSORSHIP_LESS_REVENUE_1\0"
    "SPONSORSHIP_LESS_REVENUE_2\0"
    "FANS_MORE_3\0"
    "FANS_MORE_2\0"
    "FANS_MORE_1\0"
    "FANS_LESS_1\0"
    "FANS_LESS_2\0"
    "FANS_LESS_3\0"
    "PLAYER_ATTRIBUTE_BOOST\0"
    "PLAYER_EASIER_SIGN\0"
    "PLAYER_MORE_MOOD\0"
    "PLAYER_LESS_MOOD\0"
    "PLAYER_HARDER_SIGN\0"
    "PLAYER_ATTRIBUTE_PENALTY\0"
    "OTHERGM_EASIER_SIGN_DIVISION\0"
    "OTHERGM_HARDER_SIGN_DIVISION\0"
    "LEVELING_EXTRA_AP_1\0"
    "LEVELING_EXTRA_AP_2\0"
    "LEVELING_EXTRA_AP_3\0"
    "LEVELING_EXTRA_AP_4\0"
    "INCREASES_TRUST_GAIN_PLAYER\0"
    "INCREASES_TRUST_GAIN_STAFF\0"
    "LOWER_TRUST_LOST_FROM_PRESS_TALK\0"
    "LOWER_NEGATIVE_FROM_RELEASING\0"
    "SIGN_BIG_FREE_AGENTS_EASIER\0"
    "BETTER_DEALS_FROM_SPONSORS\0"
    "IMPROVED_INJURY_HEALING\0"
    "HOMETOWN_DISCOUNT\0"
    "CONCESSION_BONUS\0"
    "FACILITY_BRANDING_STAMINA\0"
    "INCREASE_PROFITS\0"
    "FACILITY_AMENITIES\0"
    "FACILITY_LUXURY_SUITES\0"
    "FACILITY_MERCHANDISE\0"
    "FACILITY_FRONT_OFFICE\0"
    "FACILITY_AD_SPACE\0",
    4, k_DRUMAL_UNLOCKS_MODSValues);

R::ENUMVALUE k_PELLIX_ONLINE_LEAGUE_PRESENCEValues[] = {Value("NOT_PRESENT", 0), Value("NEEDS_CONFIRMATION", 1),
                                                        Value("PRESENT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_LEAGUE_PRESENCE = Enum(
    "PELLIX_ONLINE_LEAGUE_PRESENCE\0"
    "NOT_PRESENT\0"
    "NEEDS_CONFIRMATION\0"
    "PRESENT\0",
    4, k_PELLIX_ONLINE_LEAGUE_PRESENCEValues);

R::ENUMVALUE k_PELLIX_ONLINE_LEAGUE_REQUEST_TYPEValues[] = {Value("NONE", 0),
                                                            Value("EXPIRE_TIMER", 1),
                                                            Value("PICK_TEAM_REQUEST", 2),
                                                            Value("UPDATE_GAMERTAG", 3),
                                                            Value("GAMEPLAN_UPDATE_REQUEST", 4),
                                                            Value("LINEUPS_UPDATE_REQUEST", 5),
                                                            Value("DRAFT_PLAYER_REQUEST", 6),
                                                            Value("RESET_GAMES", 7),
                                                            Value("RESET_SEASON", 8),
                                                            Value("SIM_GAME_WITH_FIXED_WINNER", 9),
                                                            Value("CHANGE_USER_RIGHTS", 10),
                                                            Value("SIM_GAMES", 11),
                                                            Value("PROPOSE_TRADE", 12),
                                                            Value("COUNTER_TRADE", 13),
                                                            Value("ACCEPT_TRADE", 14),
                                                            Value("REJECT_TRADE", 15),
                                                            Value("APPROVE_TRADE", 16),
                                                            Value("VETO_TRADE", 17),
                                                            Value("CANCEL_PENDING_TRADE", 18),
                                                            Value("CHANGE_TEAM_STATE", 19),
                                                            Value("HANDLE_PLAYED_GAME", 20),
                                                            Value("UPDATE_GLOBAL_SETTINGS", 21),
                                                            Value("UPDATE_USER_SETTINGS", 22),
                                                            Value("SIM_SEASON", 23),
                                                            Value("SIM_PLAYOFF_ROUND", 24),
                                                            Value("SIM_PLAYOFFS", 25),
                                                            Value("OFFER_FREE_AGENT_SIGNING", 26),
                                                            Value("UPDATE_FA_SIGNINGS", 27),
                                                            Value("UPDATE_CAP_HOLD", 28),
                                                            Value("UPDATE_FA_SIGNING_CAPHOLD_STATUS", 29),
                                                            Value("REJECT_FREE_AGENT_SIGNING", 30),
                                                            Value("PROCESS_FREE_AGENT_SIGNING", 31),
                                                            Value("RELEASE_PLAYER", 32),
                                                            Value("SIGN_STAFF", 33),
                                                            Value("RELEASE_STAFF", 34),
                                                            Value("UPDATE_PLAYBOOK", 35),
                                                            Value("UPDATE_PLAYER_PLAYTYPES", 36),
                                                            Value("UPDATE_LEAGUE_ALIGNMENT", 37),
                                                            Value("SET_NOTIFICATION_SEEN", 38),
                                                            Value("SET_DRAFT_START_TIME", 39),
                                                            Value("SET_DEFAULT_TIMER_SETTING", 40),
                                                            Value("ADD_NEW_TIMER", 41),
                                                            Value("EDIT_TIMER", 42),
                                                            Value("ADMIN_REMOVE_TIMER", 43),
                                                            Value("ADMIN_EXPIRE_TIMER", 44),
                                                            Value("PAUSE_ALL_TIMERS", 45),
                                                            Value("RESUME_ALL_TIMERS", 46),
                                                            Value("SIM_TO_REGULAR_SEASON", 47),
                                                            Value("START_OFFSEASON", 48),
                                                            Value("START_NEXT_SEASON", 49),
                                                            Value("POST_RANKINGS", 50),
                                                            Value("SET_KEEPERS", 51),
                                                            Value("SET_PLAYER_RETIREMENTS", 52),
                                                            Value("SET_PROTECTPLAYERS", 53),
                                                            Value("SET_STAFF_RETIREMENTS", 54),
                                                            Value("SET_DRAFT_ORDER", 55),
                                                            Value("SET_FE_POPUP_DIALOG", 56),
                                                            Value("UPDATE_PLAYER", 57),
                                                            Value("UPDATE_PLAYERS", 58),
                                                            Value("UPDATE_PROSPECT", 59),
                                                            Value("UPDATE_DRAFT_CLASS", 60),
                                                            Value("UPDATE_STAFF", 61),
                                                            Value("UPDATE_STAFF_SIGNING", 62),
                                                            Value("UPDATE_STAFF_SIGNING_STATUS", 63),
                                                            Value("CLEAR_STAFF_SIGNING", 64),
                                                            Value("UPDATE_USER_DRAFT_BOARD", 65),
                                                            Value("USER_IN_DRAFT", 66),
                                                            Value("UPDATE_PRESENCE", 67),
                                                            Value("EDIT_BRANDING", 68),
                                                            Value("EDIT_UNIFORMS", 69),
                                                            Value("EDIT_STADIUM", 70),
                                                            Value("EDIT_CITY", 71),
                                                            Value("SIM_DRAFT", 72),
                                                            Value("SIM_TO_OFFSEASON_TASK", 73),
                                                            Value("SET_CONTRACT_OPTIONS", 74),
                                                            Value("SET_QUALIFYING_OFFERS", 75),
                                                            Value("SET_RULE_CHANGE_RESULTS_AND_ADVANCE", 76),
                                                            Value("UPDATE_RULE_SELECTIONS", 77),
                                                            Value("SET_TEAM_DID_PREDRAFT_WORKOUT", 78),
                                                            Value("TEAM_SCOUTING_TRIP", 79),
                                                            Value("UPDATE_SYSTEM_PROFICIENCY", 80),
                                                            Value("RUN_LOTTERY", 81),
                                                            Value("ADVANCE", 82),
                                                            Value("SET_READY_TO_ADVANCE", 83),
                                                            Value("POKE_USER", 84),
                                                            Value("LEAGUE_MEETINGS_REPLACE_RULE", 85),
                                                            Value("REVERT_RULE_CHANGE", 86),
                                                            Value("ADD_PLAYER", 87),
                                                            Value("FILL_STAFF_VACANCIES", 88),
                                                            Value("USER_SAW_ONE_TIME_PROMPT", 89),
                                                            Value("USER_SAW_MENU", 90),
                                                            Value("RENOUNCE_CAP_HOLD", 91),
                                                            Value("RENOUNCE_TRADE_EXCEPTION", 92),
                                                            Value("SET_POSITION_SETTINGS", 93),
                                                            Value("READY_UP_QUORUM_UPDATE", 94)};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_LEAGUE_REQUEST_TYPE = Enum(
    "PELLIX_ONLINE_LEAGUE_REQUEST_TYPE\0"
    "NONE\0"
    "EXPIRE_TIMER\0"
    "PICK_TEAM_REQUEST\0"
    "UPDATE_GAMERTAG\0"
    "GAMEPLAN_UPDATE_REQUEST\0"
    "LINEUPS_UPDATE_REQUEST\0"
    "DRAFT_PLAYER_REQUEST\0"
    "RESET_GAMES\0"
    "RESET_SEASON\0"
    "SIM_GAME_WITH_FIXED_WINNER\0"
    "CHANGE_USER_RIGHTS\0"
    "SIM_GAMES\0"
    "PROPOSE_TRADE\0"
    "COUNTER_TRADE\0"
    "ACCEPT_TRADE\0"
    "REJECT_TRADE\0"
    "APPROVE_TRADE\0"
    "VETO_TRADE\0"
    "CANCEL_PENDING_TRADE\0"
    "CHANGE_TEAM_STATE\0"
    "HANDLE_PLAYED_GAME\0"
    "UPDATE_GLOBAL_SETTINGS\0"
    "UPDATE_USER_SETTINGS\0"
    "SIM_SEASON\0"
    "SIM_PLAYOFF_ROUND\0"
    "SIM_PLAYOFFS\0"
    "OFFER_FREE_AGENT_SIGNING\0"
    "UPDATE_FA_SIGNINGS\0"
    "UPDATE_CAP_HOLD\0"
    "UPDATE_FA_SIGNING_CAPHOLD_STATUS\0"
    "REJECT_FREE_AGENT_SIGNING\0"
    "PROCESS_FREE_AGENT_SIGNING\0"
    "RELEASE_PLAYER\0"
    "SIGN_STAFF\0"
    "RELEASE_STAFF\0"
    "UPDATE_PLAYBOOK\0"
    "UPDATE_PLAYER_PLAYTYPES\0"
    "UPDATE_LEAGUE_ALIGNMENT\0"
    "SET_NOTIFICATION_SEEN\0"
    "SET_DRAFT_START_TIME\0"
    "SET_DEFAULT_TIMER_SETTING\0"
    "ADD_NEW_TIMER\0"
    "EDIT_TIMER\0"
    "ADMIN_REMOVE_TIMER\0"
    "ADMIN_EXPIRE_TIMER\0"
    "PAUSE_ALL_TIMERS\0"
    "RESUME_ALL_TIMERS\0"
    "SIM_TO_REGULAR_SEASON\0"
    "START_OFFSEASON\0"
    "START_NEXT_SEASON\0"
    "POST_RANKINGS\0"
    "SET_KEEPERS\0"
    "SET_PLAYER_RETIREMENTS\0"
    "SET_PROTECTPLAYERS\0"
    "SET_STAFF_RETIREMENTS\0"
    "SET_DRAFT_ORDER\0"
    "SET_FE_POPUP_DIALOG\0"
    "UPDATE_PLAYER\0"
    "UPDATE_PLAYERS\0"
    "UPDATE_PROSPECT\0"
    "UPDATE_DRAFT_CLASS\0"
    "UPDATE_STAFF\0"
    "UPDATE_STAFF_SIGNING\0"
    "UPDATE_STAFF_SIGNING_STATUS\0"
    "CLEAR_STAFF_SIGNING\0"
    "UPDATE_USER_DRAFT_BOARD\0"
    "USER_IN_DRAFT\0"
    "UPDATE_PRESENCE\0"
    "EDIT_BRANDING\0"
    "EDIT_UNIFORMS\0"
    "EDIT_STADIUM\0"
    "EDIT_CITY\0"
    "SIM_DRAFT\0"
    "SIM_TO_OFFSEASON_TASK\0"
    "SET_CONTRACT_OPTIONS\0"
    "SET_QUALIFYING_OFFERS\0"
    "SET_RULE_CHANGE_RESULTS_AND_ADVANCE\0"
    "UPDATE_RULE_SELECTIONS\0"
    "SET_TEAM_DID_PREDRAFT_WORKOUT\0"
    "TEAM_SCOUTING_TRIP\0"
    "UPDATE_SYSTEM_PROFICIENCY\0"
    "RUN_LOTTERY\0"
    "ADVANCE\0"
    "SET_READY_TO_ADVANCE\0"
    "POKE_USER\0"
    "LEAGUE_MEETINGS_REPLACE_RULE\0"
    "REVERT_RULE_CHANGE\0"
    "ADD_PLAYER\0"
    "FILL_STAFF_VACANCIES\0"
    "USER_SAW_ONE_TIME_PROMPT\0"
    "USER_SAW_MENU\0"
    "RENOUNCE_CAP_HOLD\0"
    "RENOUNCE_TRADE_EXCEPTION\0"
    "SET_POSITION_SETTINGS\0"
    "READY_UP_QUORUM_UPDATE\0",
    4, k_PELLIX_ONLINE_LEAGUE_REQUEST_TYPEValues);

R::ENUMVALUE k_PELLIX_ONLINE_LOG_PARAM__TYPEValues[] = {Value("NONE", 0),
                                                        Value("BOOL", 1),
                                                        Value("STAFFDATA", 2),
                                                        Value("TEAMDATA", 3),
                                                        Value("XQDATE", 4),
                                                        Value("PLAYERDATA", 5),
                                                        Value("USERID", 6),
                                                        Value("PLAYOFF_ROUND", 7),
                                                        Value("FRANCHISE_RULE", 8),
                                                        Value("TIMER_TYPE", 9),
                                                        Value("USER_RIGHTS_TYPE", 10),
                                                        Value("CITYDATA", 11),
                                                        Value("GAMEMODE_TIMEPERIOD", 12)};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_LOG_PARAM__TYPE = Enum(
    "PELLIX_ONLINE_LOG_PARAM::TYPE\0"
    "NONE\0"
    "BOOL\0"
    "STAFFDATA\0"
    "TEAMDATA\0"
    "XQDATE\0"
    "PLAYERDATA\0"
    "USERID\0"
    "PLAYOFF_ROUND\0"
    "FRANCHISE_RULE\0"
    "TIMER_TYPE\0"
    "USER_RIGHTS_TYPE\0"
    "CITYDATA\0"
    "GAMEMODE_TIMEPERIOD\0",
    4, k_PELLIX_ONLINE_LOG_PARAM__TYPEValues);

R::ENUMVALUE k_PELLIX_ONLINE_PUSH_MENU__TYPEValues[] = {Value("NONE", 0), Value("END_OF_SEASON_AWARDS", 1)};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_PUSH_MENU__TYPE = Enum(
    "PELLIX_ONLINE_PUSH_MENU::TYPE\0"
    "NONE\0"
    "END_OF_SEASON_AWARDS\0",
    4, k_PELLIX_ONLINE_PUSH_MENU__TYPEValues);

R::ENUMVALUE k_PELLIX_ONLINE_READY_UP_TYPEValues[] = {Value("NOT_READY", 0), Value("UNTIL_NEXT_STEP", 1),
                                                      Value("UNTIL_NEXT_TIME_PERIOD", 2),
                                                      Value("UNTIL_REGULAR_SEASON", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_READY_UP_TYPE = Enum(
    "PELLIX_ONLINE_READY_UP_TYPE\0"
    "NOT_READY\0"
    "UNTIL_NEXT_STEP\0"
    "UNTIL_NEXT_TIME_PERIOD\0"
    "UNTIL_REGULAR_SEASON\0",
    4, k_PELLIX_ONLINE_READY_UP_TYPEValues);

R::ENUMVALUE k_PELLIX_ONLINE_TIMER_DURATION_TYPEValues[] = {Value("NONE", 0),  Value("SECONDS", 1), Value("MINUTES", 2),
                                                            Value("HOURS", 3), Value("DAYS", 4),    Value("WEEKS", 5),
                                                            Value("GAMES", 6), Value("DATETIME", 7)};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_TIMER_DURATION_TYPE = Enum(
    "PELLIX_ONLINE_TIMER_DURATION_TYPE\0"
    "NONE\0"
    "SECONDS\0"
    "MINUTES\0"
    "HOURS\0"
    "DAYS\0"
    "WEEKS\0"
    "GAMES\0"
    "DATETIME\0",
    4, k_PELLIX_ONLINE_TIMER_DURATION_TYPEValues);

R::ENUMVALUE k_PELLIX_ONLINE_TIMER_PROFILEValues[] = {Value("LIVE", 0), Value("DAILY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_TIMER_PROFILE = Enum(
    "PELLIX_ONLINE_TIMER_PROFILE\0"
    "LIVE\0"
    "DAILY\0",
    4, k_PELLIX_ONLINE_TIMER_PROFILEValues);

R::ENUMVALUE k_PELLIX_ONLINE_TIMER_STATUSValues[] = {Value("RUNNING", 0), Value("PAUSE_DATE", 1),
                                                     Value("PAUSE_GAMES", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_TIMER_STATUS = Enum(
    "PELLIX_ONLINE_TIMER_STATUS\0"
    "RUNNING\0"
    "PAUSE_DATE\0"
    "PAUSE_GAMES\0",
    4, k_PELLIX_ONLINE_TIMER_STATUSValues);

R::ENUMVALUE k_PELLIX_ONLINE_TIMER_TYPEValues[] = {Value("NONE", 0),
                                                   Value("DRAFT_LOBBY_OPEN", 1),
                                                   Value("DRAFT_PICK", 2),
                                                   Value("DRAFT_START", 3),
                                                   Value("POWER_RANKINGS", 4),
                                                   Value("TRADE_DEADLINE", 5),
                                                   Value("CONTRACT_EXTENSION_DEADLINE", 6),
                                                   Value("PLAYER_WAIVER", 7),
                                                   Value("FREE_AGENT_SIGNING", 8),
                                                   Value("START_OFFSEASON", 9),
                                                   Value("CPU_TRADES", 10),
                                                   Value("POST_READY_UP", 11),
                                                   Value("USER_CUSTOM", 12),
                                                   Value("PLAYER_RETIREMENT", 13),
                                                   Value("STAFF_RETIREMENT", 14),
                                                   Value("HALL_OF_FAME_INDUCTEES", 15),
                                                   Value("JERSEY_RETIREMENT", 16),
                                                   Value("TEAM_RELOCATION", 17),
                                                   Value("LOTTERY", 18),
                                                   Value("CHOOSE_KEEPERS", 19),
                                                   Value("CATCHUP_SCOUTING", 20),
                                                   Value("DRAFT_COMBINE", 21),
                                                   Value("PREDRAFT_WORKOUTS", 22),
                                                   Value("PROTECT_PLAYERS", 23),
                                                   Value("DRAFT_SIGNING", 24),
                                                   Value("CONTRACT_OPTIONS", 25),
                                                   Value("QUALIFYING_OFFERS", 26),
                                                   Value("PLAYER_PROGRESSION", 27),
                                                   Value("MEETINGS_VOTING", 28),
                                                   Value("MEETINGS_RESULTS", 29),
                                                   Value("REALIGNMENT_SUBMISSION", 30),
                                                   Value("REALIGNMENT_REVIEW", 31),
                                                   Value("STAFF_SIGNING_OFFERS", 32),
                                                   Value("STAFF_SIGNING_CONFIRMATION", 33),
                                                   Value("FA_SIGNING_OFFERS", 34),
                                                   Value("FA_SIGNING_CONFIRMATION", 35)};
XQREFLECTION_TYPE_REGISTRATION k_PELLIX_ONLINE_TIMER_TYPE = Enum(
    "PELLIX_ONLINE_TIMER_TYPE\0"
    "NONE\0"
    "DRAFT_LOBBY_OPEN\0"
    "DRAFT_PICK\0"
    "DRAFT_START\0"
    "POWER_RANKINGS\0"
    "TRADE_DEADLINE\0"
    "CONTRACT_EXTENSION_DEADLINE\0"
    "PLAYER_WAIVER\0"
    "FREE_AGENT_SIGNING\0"
    "START_OFFSEASON\0"
    "CPU_TRADES\0"
    "POST_READY_UP\0"
    "USER_CUSTOM\0"
    "PLAYER_RETIREMENT\0"
    "STAFF_RETIREMENT\0"
    "HALL_OF_FAME_INDUCTEES\0"
    "JERSEY_RETIREMENT\0"
    "TEAM_RELOCATION\0"
    "LOTTERY\0"
    "CHOOSE_KEEPERS\0"
    "CATCHUP_SCOUTING\0"
    "DRAFT_COMBINE\0"
    "PREDRAFT_WORKOUTS\0"
    "PROTECT_PLAYERS\0"
    "DRAFT_SIGNING\0"
    "CONTRACT_OPTIONS\0"
    "QUALIFYING_OFFERS\0"
    "PLAYER_PROGRESSION\0"
    "MEETINGS_VOTING\0"
    "MEETINGS_RESULTS\0"
    "REALIGNMENT_SUBMISSION\0"
    "REALIGNMENT_REVIEW\0"
    "STAFF_SIGNING_OFFERS\0"
    "STAFF_SIGNING_CONFIRMATION\0"
    "FA_SIGNING_OFFERS\0"
    "FA_SIGNING_CONFIRMATION\0",
    4, k_PELLIX_ONLINE_TIMER_TYPEValues);

R::ENUMVALUE k_PRACTICETYPEValues[] = {Value("PRACTICETYPE_NONE", 0),
                                       Value("PRACTICETYPE_FREESTYLE", 1),
                                       Value("PRACTICETYPE_SCRIMMAGE", 2),
                                       Value("PRACTICETYPE_SCRIMMAGE_ZOLTU_GAME", 3),
                                       Value("PRACTICETYPE_SCRIMMAGE_PRELUDE", 4),
                                       Value("PRACTICETYPE_POST_MOVES", 5),
                                       Value("PRACTICETYPE_FREE_THROW", 6),
                                       Value("PRACTICETYPE_PLAYS", 7),
                                       Value("PRACTICETYPE_PLAY_EDITOR", 8),
                                       Value("PRACTICETYPE_SHOT_EDITOR", 9),
                                       Value("PRACTICETYPE_SCRIPT_EDITOR", 10),
                                       Value("PRACTICETYPE_MOVEMENT_TEST", 11),
                                       Value("PRACTICETYPE_DEBUG_TEST", 12)};
XQREFLECTION_TYPE_REGISTRATION k_PRACTICETYPE = Enum(
    "PRACTICETYPE\0"
    "PRACTICETYPE_NONE\0"
    "PRACTICETYPE_FREESTYLE\0"
    "PRACTICETYPE_SCRIMMAGE\0"
    "PRACTICETYPE_SCRIMMAGE_ZOLTU_GAME\0"
    "PRACTICETYPE_SCRIMMAGE_PRELUDE\0"
    "PRACTICETYPE_POST_MOVES\0"
    "PRACTICETYPE_FREE_THROW\0"
    "PRACTICETYPE_PLAYS\0"
    "PRACTICETYPE_PLAY_EDITOR\0"
    "PRACTICETYPE_SHOT_EDITOR\0"
    "PRACTICETYPE_SCRIPT_EDITOR\0"
    "PRACTICETYPE_MOVEMENT_TEST\0"
    "PRACTICETYPE_DEBUG_TEST\0",
    4, k_PRACTICETYPEValues);

R::ENUMVALUE k_PROSCOUTING_PLAYERS_STATValues[] = {
    Value("PPG", 0),     Value("FGeff", 1), Value("TPeff", 2), Value("FTeff", 3),  Value("RPG", 4),
    Value("DRPG", 5),    Value("ORPG", 6),  Value("APG", 7),   Value("SPG", 8),    Value("BPG", 9),
    Value("FPG", 10),    Value("TPG", 11),  Value("MPG", 12),  Value("PER", 13),   Value("TSp", 14),
    Value("USGR", 15),   Value("GmSc", 16), Value("PPWS", 17), Value("DREBp", 18), Value("OREBp", 19),
    Value("DefFGp", 20), Value("PAPG", 21)};
XQREFLECTION_TYPE_REGISTRATION k_PROSCOUTING_PLAYERS_STAT = Enum(
    "PROSCOUTING_PLAYERS_STAT\0"
    "PPG\0"
    "FGeff\0"
    "TPeff\0"
    "FTeff\0"
    "RPG\0"
    "DRPG\0"
    "ORPG\0"
    "APG\0"
    "SPG\0"
    "BPG\0"
    "FPG\0"
    "TPG\0"
    "MPG\0"
    "PER\0"
    "TSp\0"
    "USGR\0"
    "GmSc\0"
    "PPWS\0"
    "DREBp\0"
    "OREBp\0"
    "DefFGp\0"
    "PAPG\0",
    1, k_PROSCOUTING_PLAYERS_STATValues);

R::ENUMVALUE k_PROSCOUTING_RANKINGRANGEValues[] = {Value("LIABILITY", 0), Value("BAD", 1),   Value("AVERAGE", 2),
                                                   Value("GOOD", 3),      Value("GREAT", 4), Value("EXCELLENT", 5)};
XQREFLECTION_TYPE_REGISTRATION k_PROSCOUTING_RANKINGRANGE = Enum(
    "PROSCOUTING_RANKINGRANGE\0"
    "LIABILITY\0"
    "BAD\0"
    "AVERAGE\0"
    "GOOD\0"
    "GREAT\0"
    "EXCELLENT\0",
    1, k_PROSCOUTING_RANKINGRANGEValues);

R::ENUMVALUE k_RANKING_PERSONALITYValues[] = {Value("RECORD_GUY", 0), Value("STATS_NERD", 1),
                                              Value("BIG_MARKET_DUDE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_RANKING_PERSONALITY = Enum(
    "RANKING_PERSONALITY\0"
    "RECORD_GUY\0"
    "STATS_NERD\0"
    "BIG_MARKET_DUDE\0",
    4, k_RANKING_PERSONALITYValues);

R::ENUMVALUE k_TEAM_RELOCATION_STEPSValues[] = {Value("CHOOSE_CITY", 0),       Value("TEAM_BRANDING", 1),
                                                Value("DESIGN_ARENA", 2),      Value("DESIGN_UNIFORM", 3),
                                                Value("SELECT_FACILITIES", 4), Value("PROPOSAL_SUBMISSION", 5),
                                                Value("VOTE_GATHERING", 6)};
XQREFLECTION_TYPE_REGISTRATION k_TEAM_RELOCATION_STEPS = Enum(
    "TEAM_RELOCATION_STEPS\0"
    "CHOOSE_CITY\0"
    "TEAM_BRANDING\0"
    "DESIGN_ARENA\0"
    "DESIGN_UNIFORM\0"
    "SELECT_FACILITIES\0"
    "PROPOSAL_SUBMISSION\0"
    "VOTE_GATHERING\0",
    4, k_TEAM_RELOCATION_STEPSValues);

R::ENUMVALUE k_TEAM_RIVALRY_EVENT_TYPEValues[] = {Value("NONE", 0),
                                                  Value("A_KNOCKS_B_OUT_OF_PLAYOFFS_TWO_YEARS_IN_A_ROW", 1),
                                                  Value("A_KNOCKS_B_OUT_OF_PLAYOFFS_AND_B_REVENGES_NEXT_YEAR", 2),
                                                  Value("BEST_TWO_TEAMS_IN_CONFERENCE_MATCHUP", 3),
                                                  Value("BEST_TWO_TEAMS_IN_DIVISION_MATCHUP", 4),
                                                  Value("BEST_EAST_WEST_MATCHUP", 5),
                                                  Value("PLAYOFFS_GAME_SEVEN", 6),
                                                  Value("FINALS_MATCHUP", 7),
                                                  Value("TEAMS_BECOME_CLOSE_PROXIMITY", 8),
                                                  Value("A_HITS_GAME_WINNER_ON_B", 9),
                                                  Value("A_DEFEATS_B_IN_CLOSE_GAME", 10),
                                                  Value("STAR_LEAVES_A_FOR_B", 11),
                                                  Value("TWO_STARS_ON_A_NOW_SPLIT_AND_MATCHUP", 12),
                                                  Value("GAME_WITH_MANY_FLAGRANTS_AND_ALTERCATION", 13),
                                                  Value("TWO_MVP_CANDIDATES_MATCHUP", 14),
                                                  Value("A_FOULS_B_RESULTING_IN_INJURY", 15),
                                                  Value("GAME_WITH_MANY_FOULS", 16),
                                                  Value("MEDIOCRE_TEAM_BLOWS_OUT_TOP_TEAM", 17),
                                                  Value("A_UPSETS_B_IN_PLAYOFFS", 18),
                                                  Value("COACH_LEAVES_A_FOR_B", 19),
                                                  Value("SOCIAL_MEDIA_OR_PRESS_CONFERENCE_BEEF", 20),
                                                  Value("A_STAR_PLAYER_BLOCKS_B_STAR_PLAYER", 21),
                                                  Value("A_STAR_PLAYER_STEALS_B_STAR_PLAYER", 22),
                                                  Value("A_STAR_PLAYER_HITS_3_ON_B_STAR_PLAYER", 23),
                                                  Value("ATTRITION", 24),
                                                  Value("A_DEFEATS_B_N_GAMES_IN_A_ROW", 25),
                                                  Value("A_SWEEPS_B_IN_PLAYOFFS", 26),
                                                  Value("SUPERIOR_A_BLOWS_OUT_B", 27),
                                                  Value("A_KNOCKS_B_OUT_OF_PLAYOFFS_3_YEARS_IN_A_ROW", 28),
                                                  Value("A_OR_B_FINISHES_WITH_BAD_RECORDS", 29),
                                                  Value("A_MISSES_PLAYOFF_B_MAKES_IT", 30),
                                                  Value("A_N_GAME_LOSING_STREAK", 31),
                                                  Value("A_LOSES_THREE_STARTERS", 32)};
XQREFLECTION_TYPE_REGISTRATION k_TEAM_RIVALRY_EVENT_TYPE = Enum(
    "TEAM_RIVALRY_EVENT_TYPE\0"
    "NONE\0"
    "A_KNOCKS_B_OUT_OF_PLAYOFFS_TWO_YEARS_IN_A_ROW\0"
    "A_KNOCKS_B_OUT_OF_PLAYOFFS_AND_B_REVENGES_NEXT_YEAR\0"
    "BEST_TWO_TEAMS_IN_CONFERENCE_MATCHUP\0"
    "BEST_TWO_TEAMS_IN_DIVISION_MATCHUP\0"
    "BEST_EAST_WEST_MATCHUP\0"
    "PLAYOFFS_GAME_SEVEN\0"
    "FINALS_MATCHUP\0"
    "TEAMS_BECOME_CLOSE_PROXIMITY\0"
    "A_HITS_GAME_WINNER_ON_B\0"
    "A_DEFEATS_B_IN_CLOSE_GAME\0"
    "STAR_LEAVES_A_FOR_B\0"
    "TWO_STARS_ON_A_NOW_SPLIT_AND_MATCHUP\0"
    "GAME_WITH_MANY_FLAGRANTS_AND_ALTERCATION\0"
    "TWO_MVP_CANDIDATES_MATCHUP\0"
    "A_FOULS_B_RESULTING_IN_INJURY\0"
    "GAME_WITH_MANY_FOULS\0"
    "MEDIOCRE_TEAM_BLOWS_OUT_TOP_TEAM\0"
    "A_UPSETS_B_IN_PLAYOFFS\0"
    "COACH_LEAVES_A_FOR_B\0"
    "SOCIAL_MEDIA_OR_PRESS_CONFERENCE_BEEF\0"
    "A_STAR_PLAYER_BLOCKS_B_STAR_PLAYER\0"
    "A_STAR_PLAYER_STEALS_B_STAR_PLAYER\0"
    "A_STAR_PLAYER_HITS_3_ON_B_STAR_PLAYER\0"
    "ATTRITION\0"
    "A_DEFEATS_B_N_GAMES_IN_A_ROW\0"
    "A_SWEEPS_B_IN_PLAYOFFS\0"
    "SUPERIOR_A_BLOWS_OUT_B\0"
    "A_KNOCKS_B_OUT_OF_PLAYOFFS_3_YEARS_IN_A_ROW\0"
    "A_OR_B_FINISHES_WITH_BAD_RECORDS\0"
    "A_MISSES_PLAYOFF_B_MAKES_IT\0"
    "A_N_GAME_LOSING_STREAK\0"
    "A_LOSES_THREE_STARTERS\0",
    4, k_TEAM_RIVALRY_EVENT_TYPEValues);

R::ENUMVALUE k_TRADE_ELEMENT_TYPEValues[] = {Value("EMPTY", 0), Value("PLAYER", 1), Value("PICK", 2),
                                             Value("EXCEPTION", 3)};
XQREFLECTION_TYPE_REGISTRATION k_TRADE_ELEMENT_TYPE = Enum(
    "TRADE_ELEMENT_TYPE\0"
    "EMPTY\0"
    "PLAYER\0"
    "PICK\0"
    "EXCEPTION\0",
    4, k_TRADE_ELEMENT_TYPEValues);

R::ENUMVALUE k_TRANSACTION_RECORD_TYPE_VALUEValues[] = {
    Value("INVALID_DATA_TYPE", 0), Value("UNSIGNED_INT", 1), Value("SIGNED_INT", 2), Value("CURRENCY", 3),
    Value("PLAYERDATA", 4),        Value("TEAMDATA", 5),     Value("COACHDATA", 6),  Value("DRAFTDATA", 7)};
XQREFLECTION_TYPE_REGISTRATION k_TRANSACTION_RECORD_TYPE_VALUE = Enum(
    "TRANSACTION_RECORD_TYPE_VALUE\0"
    "INVALID_DATA_TYPE\0"
    "UNSIGNED_INT\0"
    "SIGNED_INT\0"
    "CURRENCY\0"
    "PLAYERDATA\0"
    "TEAMDATA\0"
    "COACHDATA\0"
    "DRAFTDATA\0",
    4, k_TRANSACTION_RECORD_TYPE_VALUEValues);

R::ENUMVALUE k_TRANSACTION_TYPEValues[] = {Value("ALL", 0),       Value("TRADE", 1),  Value("SIGNING", 2),
                                           Value("HIRE", 3),      Value("FIRE", 4),   Value("WAIVE", 5),
                                           Value("SEND_DOWN", 6), Value("CALL_UP", 7)};
XQREFLECTION_TYPE_REGISTRATION k_TRANSACTION_TYPE = Enum(
    "TRANSACTION_TYPE\0"
    "ALL\0"
    "TRADE\0"
    "SIGNING\0"
    "HIRE\0"
    "FIRE\0"
    "WAIVE\0"
    "SEND_DOWN\0"
    "CALL_UP\0",
    4, k_TRANSACTION_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_DLEAGUE_SCORE_FACTOR,
    &k_DLEAGUE_SCORE_PERSPECTIVE,
    &k_FRANCHISE_ALL_STAR_ANNOUNCEMENTS,
    &k_FRANCHISE_AUTOMATION_TASK,
    &k_FRANCHISE_CHOICE_TYPE,
    &k_FRANCHISE_COACH__COACH_INTEREST_FACTOR,
    &k_FRANCHISE_COACH__COACH_INTEREST_FACTOR_OPINION,
    &k_FRANCHISE_COACH__FREE_AGENCY_STATE,
    &k_FRANCHISE_COACH__SIGNING__STATUS,
    &k_FRANCHISE_CONDITIONAL_COACHING__ARGUMENT,
    &k_FRANCHISE_CONDITIONAL_COACHING__EVALUATOR,
    &k_FRANCHISE_CONDITIONAL_COACHING__MANAGER__SEASON_DESCRIPTION__TEAM_DESCRIPTION__PLAYER_DESCRIPTION__STAT_TYPE,
    &k_FRANCHISE_CONDITIONAL_COACHING__OPERATOR,
    &k_FRANCHISE_CONDITIONAL_COACHING__ORIGIN,
    &k_FRANCHISE_CONTRACTS_SETTING,
    &k_FRANCHISE_DRAFT_ELIGIBLE_WAIT_TIME,
    &k_FRANCHISE_EVENT_TYPE,
    &k_FRANCHISE_FACILITIES_MONEY_EFFECT,
    &k_FRANCHISE_FREEAGENCY_STATE,
    &k_FRANCHISE_GM_POWERRANKING_UPDATE_FREQUENCY,
    &k_FRANCHISE_KEEPER_DRAFT_ORDER,
    &k_FRANCHISE_KEEPER_YEARS_SETTING,
    &k_FRANCHISE_LINEUP_ISSUE_TYPE,
    &k_FRANCHISE_MODE_TYPE,
    &k_FRANCHISE_ONE_TIME_PROMPT_TYPE,
    &k_FRANCHISE_PRICING_TYPE,
    &k_FRANCHISE_QUORUM_TYPE,
    &k_FRANCHISE_REALIGNMENT__CONFERENCE,
    &k_FRANCHISE_REALIGNMENT__DIVISION,
    &k_FRANCHISE_RELOCATION_OWNER_VOTE,
    &k_FRANCHISE_REWARD_CAMP,
    &k_FRANCHISE_RULECHANGES__DATA__LOTTERY__ODDS_RULE,
    &k_FRANCHISE_RULECHANGES__RULE,
    &k_FRANCHISE_RULECHANGES__RULE_SELECTION_GROUP,
    &k_FRANCHISE_RUMOR_ITEM_TYPE,
    &k_FRANCHISE_RUMOR_REASON,
    &k_FRANCHISE_SCOUT__PROSPECT_STORY,
    &k_FRANCHISE_SCOUT__SCOUTING_GOAL__FOCUS_TYPE,
    &k_FRANCHISE_SCOUT__SCOUTING_GOAL__PRIORITY,
    &k_FRANCHISE_SIGNING_CONTRACT_TYPE,
    &k_FRANCHISE_SIGNING_STATUS,
    &k_FRANCHISE_SIGNING_TYPE,
    &k_FRANCHISE_SIM_DIALOG_PROMPT_TYPE,
    &k_FRANCHISE_SOCIALMEDIA__BUCKET_TYPE,
    &k_FRANCHISE_SOCIALMEDIA__EVENT,
    &k_FRANCHISE_SOCIALMEDIA__EVENT_CATEGORY,
    &k_FRANCHISE_SOCIALMEDIA__FAN,
    &k_FRANCHISE_SOCIALMEDIA__FRANCHISE_SPECIFIC_EVENT,
    &k_FRANCHISE_SOCIALMEDIA__LEAGUE_TYPE,
    &k_FRANCHISE_SOCIALMEDIA__LEGENDS,
    &k_FRANCHISE_SOCIALMEDIA__SENDER_TYPE,
    &k_FRANCHISE_START_FROM_TYPE,
    &k_FRANCHISE_KELDRIM__STAGE,
    &k_FRANCHISE_TEAMRIVALRY_EVENT_DATA_TYPE,
    &k_FRANCHISE_TICKER__MODE,
    &k_FRANCHISE_TICKER__STAT_FACTOR_POSITION,
    &k_FRANCHISE_TICKER__STAT_FACTOR_STAT,
    &k_FRANCHISE_TICKER_SPEED,
    &k_FRANCHISE_TRADE_STATUS,
    &k_FRANCHISE_TRAINING__FOCUS,
    &k_FRANCHISE_TRAINING__INTENSITY,
    &k_FRANCHISE_TRAINING__SUBJECT,
    &k_FREE_AGENCY_TYPE,
    &k_MOCK_DRAFT_PERSONALITY,
    &k_DRUMAL_ACTION_TYPES,
    &k_DRUMAL_ASSISTANTGM_SUGGESTION_TYPE,
    &k_DRUMAL_CONVERSATION_PURCHASE_STATE,
    &k_DRUMAL_CONVERSATION_SPEAKERS,
    &k_DRUMAL_CONVERSATION_SPECIAL_RESPONSE,
    &k_DRUMAL_CONVERSATION_TYPE,
    &k_DRUMAL_DIFFICULTY,
    &k_DRUMAL_DYNAMIC_EVENTS__EVENT_TYPE,
    &k_DRUMAL_FACILITIES_TYPES,
    &k_DRUMAL_HISTORY__AWARDS__TYPE,
    &k_DRUMAL_RELATIONSHIP_CATEGORY,
    &k_DRUMAL_RELATIONS_EVENT_TYPE,
    &k_DRUMAL_RELATIONS_TYPES,
    &k_DRUMAL_SCORE_EARNING_GROUP,
    &k_DRUMAL_SCORE_EVENT,
    &k_DRUMAL_SCORE_TYPE,
    &k_DRUMAL_SKILL,
    &k_DRUMAL_SPONSORS_BRANDING_EVENT,
    &k_DRUMAL_SPONSORS_PROMOTION_TYPE,
    &k_DRUMAL_SPONSORS_TYPE,
    &k_DRUMAL_TASKS__DATA_TYPE,
    &k_DRUMAL_TASKS__EFFECT_ADJUSTMENT_TYPE,
    &k_DRUMAL_TASKS__EFFECT_REASON,
    &k_DRUMAL_TASKS__EFFECT_TYPE,
    &k_DRUMAL_TASKS__EXPIRATION_TYPE,
    &k_DRUMAL_TASKS__REQUEST_PRIORITY,
    &k_DRUMAL_TASKS__RESPONSE_STRENGTH,
    &k_DRUMAL_TASKS__SOURCE_TYPE,
    &k_DRUMAL_TASKS__START_TYPE,
    &k_DRUMAL_TASKS__TASK_STATE,
    &k_DRUMAL_TASKS__TASK_TYPE,
    &k_DRUMAL_TIME_JUMP,
    &k_DRUMAL_TUTORIALS,
    &k_DRUMAL_UNLOCKS_MODS,
    &k_PELLIX_ONLINE_LEAGUE_PRESENCE,
    &k_PELLIX_ONLINE_LEAGUE_REQUEST_TYPE,
    &k_PELLIX_ONLINE_LOG_PARAM__TYPE,
    &k_PELLIX_ONLINE_PUSH_MENU__TYPE,
    &k_PELLIX_ONLINE_READY_UP_TYPE,
    &k_PELLIX_ONLINE_TIMER_DURATION_TYPE,
    &k_PELLIX_ONLINE_TIMER_PROFILE,
    &k_PELLIX_ONLINE_TIMER_STATUS,
    &k_PELLIX_ONLINE_TIMER_TYPE,
    &k_PRACTICETYPE,
    &k_PROSCOUTING_PLAYERS_STAT,
    &k_PROSCOUTING_RANKINGRANGE,
    &k_RANKING_PERSONALITY,
    &k_TEAM_RELOCATION_STEPS,
    &k_TEAM_RIVALRY_EVENT_TYPE,
    &k_TRADE_ELEMENT_TYPE,
    &k_TRANSACTION_RECORD_TYPE_VALUE,
    &k_TRANSACTION_TYPE,
};

}  // namespace

void GameBasketball_RegisterFranchiseEnumsTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
