// Reflection registrations of the roster enumerations and rating tuning types: names, layouts and enumerators that the
// registry, the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are
// checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ARRAY kA_BRISKOL_BOOTLE_CUSTOMIZE_DATA_0[] = {Dim(15)};
R::MEMBER k_BRISKOL_BOOTLE_CUSTOMIZE_DATAMembers[] = {
    Member("UserName", "char8", 0, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_BRISKOL_BOOTLE_CUSTOMIZE_DATA_0, 1),
    Member("TeamID", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Color", "u8<4>", 20, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsKWELD", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BRISKOL_BOOTLE_CUSTOMIZE_DATA = Type(
    "BRISKOL_BOOTLE_CUSTOMIZE_DATA\0"
    "UserName\0"
    "TeamID\0"
    "Color\0"
    "IsKWELD\0",
    28, 4, C, k_BRISKOL_BOOTLE_CUSTOMIZE_DATAMembers);

R::ARRAY kA_PLAYERRATINGDATA_PER_POSITION_0[] = {Dim(5, "ROSTERDATA_PLAYERRATING")};
R::MEMBER k_PLAYERRATINGDATA_PER_POSITIONMembers[] = {
    Member("Rating", "PLAYERRATINGDATA2", 0, 24, R::STRUCT, PUBLIC | ALIGN(0), kA_PLAYERRATINGDATA_PER_POSITION_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERRATINGDATA_PER_POSITION = Type(
    "PLAYERRATINGDATA_PER_POSITION\0"
    "Rating\0",
    120, 1, C, k_PLAYERRATINGDATA_PER_POSITIONMembers);

R::ARRAY kA_PLAYERRATINGDATA_TUNING_0[] = {Dim(5, "PLAYERRATINGDATA_POSITION")};
R::MEMBER k_PLAYERRATINGDATA_TUNINGMembers[] = {
    Member("Position", "PLAYERRATINGDATA_PER_POSITION", 0, 120, R::STRUCT, PUBLIC | ALIGN(0),
           kA_PLAYERRATINGDATA_TUNING_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERRATINGDATA_TUNING = Type(
    "PLAYERRATINGDATA_TUNING\0"
    "Position\0",
    600, 1, C, k_PLAYERRATINGDATA_TUNINGMembers);

R::ARRAY kA_PLAYERDATA_OVERALL_TUNING_0[] = {Dim(6, "PLAYERDATA_POSITION"), Dim(9, "PLAYERDATA_PLAYERTYPE"),
                                             Dim(159, "PLAYERDATA_ATTRIBUTE_TYPE")};
R::ARRAY kA_PLAYERDATA_OVERALL_TUNING_1[] = {Dim(6, "PLAYERDATA_POSITION"), Dim(9, "PLAYERDATA_PLAYERTYPE"),
                                             Dim(86, "PLAYERDATA_BADGE")};
R::ARRAY kA_PLAYERDATA_OVERALL_TUNING_2[] = {Dim(6, "PLAYERDATA_POSITION")};
R::ARRAY kA_PLAYERDATA_OVERALL_TUNING_3[] = {Dim(6, "PLAYERDATA_POSITION")};
R::ARRAY kA_PLAYERDATA_OVERALL_TUNING_4[] = {Dim(31, "PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEX")};
R::ARRAY kA_PLAYERDATA_OVERALL_TUNING_5[] = {Dim(31, "PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEX"),
                                             Dim(9, "PLAYERDATA_PLAYERTYPE"), Dim(159, "PLAYERDATA_ATTRIBUTE_TYPE")};
R::ARRAY kA_PLAYERDATA_OVERALL_TUNING_6[] = {Dim(31, "PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEX"),
                                             Dim(9, "PLAYERDATA_PLAYERTYPE"), Dim(86, "PLAYERDATA_BADGE")};
R::ARRAY kA_PLAYERDATA_OVERALL_TUNING_7[] = {Dim(31, "PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEX")};
R::ARRAY kA_PLAYERDATA_OVERALL_TUNING_8[] = {Dim(100)};
R::MEMBER k_PLAYERDATA_OVERALL_TUNINGMembers[] = {
    Member("PositionBasedAttributeWeight", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_PLAYERDATA_OVERALL_TUNING_0,
           3),
    Member("PositionBasedBadgeWeight", "float", 34344, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_PLAYERDATA_OVERALL_TUNING_1,
           3),
    Member("HeightRatingWeight", "float", 52920, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_PLAYERDATA_OVERALL_TUNING_2, 1),
    Member("PositionBasedOverallLerp", "AI_TUNE_LERP2", 52944, 16, R::STRUCT, PUBLIC | ALIGN(2),
           kA_PLAYERDATA_OVERALL_TUNING_3, 1),
    Member("HeightInWholeInches", "int", 53040, 4, R::INT, PUBLIC | ALIGN(2), kA_PLAYERDATA_OVERALL_TUNING_4, 1),
    Member("MinHeightBasedWeightHeight", "int", 53164, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MaxHeightBasedWeightHeight", "int", 53168, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("NumHeightBasedWeightHeights", "int", 53172, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("HeightBasedAttributeWeight", "float", 53176, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_PLAYERDATA_OVERALL_TUNING_5,
           3),
    Member("HeightBasedBadgeWeight", "float", 230620, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_PLAYERDATA_OVERALL_TUNING_6,
           3),
    Member("HeightBasedOverallLerp", "AI_TUNE_LERP2", 326596, 16, R::STRUCT, PUBLIC | ALIGN(2),
           kA_PLAYERDATA_OVERALL_TUNING_7, 1),
    Member("AttributeRatingWeightScale", "float", 327092, 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_PLAYERDATA_OVERALL_TUNING_8, 1),
    Member("LerpType", "PLAYERDATA_OVERALL_TUNING_LERP_TYPE", 327492, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_OVERALL_TUNING = Type(
    "PLAYERDATA_OVERALL_TUNING\0"
    "PositionBasedAttributeWeight\0"
    "PositionBasedBadgeWeight\0"
    "HeightRatingWeight\0"
    "PositionBasedOverallLerp\0"
    "HeightInWholeInches\0"
    "MinHeightBasedWeightHeight\0"
    "MaxHeightBasedWeightHeight\0"
    "NumHeightBasedWeightHeights\0"
    "HeightBasedAttributeWeight\0"
    "HeightBasedBadgeWeight\0"
    "HeightBasedOverallLerp\0"
    "AttributeRatingWeightScale\0"
    "LerpType\0",
    327496, 4, C, k_PLAYERDATA_OVERALL_TUNINGMembers);

R::ARRAY kA_PLAYERDATA_TUNING__STREAK_0[] = {Dim(159, "PLAYERDATA_ATTRIBUTE_TYPE")};
R::ARRAY kA_PLAYERDATA_TUNING__STREAK_1[] = {Dim(159, "PLAYERDATA_ATTRIBUTE_TYPE")};
R::MEMBER k_PLAYERDATA_TUNING__STREAKMembers[] = {
    Member("OffAttribFactor", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_PLAYERDATA_TUNING__STREAK_0, 1),
    Member("DefAttribFactor", "float", 636, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_PLAYERDATA_TUNING__STREAK_1, 1),
    Member("MaxCeiling", "int", 1272, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MinHelp", "float", 1276, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxHelp", "float", 1280, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinHarm", "float", 1284, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxHarm", "float", 1288, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_TUNING__STREAK = Type(
    "PLAYERDATA_TUNING::STREAK\0"
    "OffAttribFactor\0"
    "DefAttribFactor\0"
    "MaxCeiling\0"
    "MinHelp\0"
    "MaxHelp\0"
    "MinHarm\0"
    "MaxHarm\0",
    1292, 4, C, k_PLAYERDATA_TUNING__STREAKMembers);

R::ARRAY kA_PLAYERDATA_TUNING_0[] = {Dim(3, "PLAYERDATA_PLAYERTYPE_CATEGORY")};
R::MEMBER k_PLAYERDATA_TUNINGMembers[] = {
    Member("Streak", "PLAYERDATA_TUNING::STREAK", 0, 1292, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OverallRating", "PLAYERDATA_OVERALL_TUNING", 1292, 327496, R::STRUCT, PUBLIC | ALIGN(2),
           kA_PLAYERDATA_TUNING_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_TUNING = Type(
    "PLAYERDATA_TUNING\0"
    "Streak\0"
    "OverallRating\0",
    983780, 4, C, k_PLAYERDATA_TUNINGMembers);

R::ENUMVALUE k_APPEARANCEDATA_GENDERValues[] = {Value("MALE", 0), Value("FEMALE", 1), Value("FEMALE_NONPLAYER", 2),
                                                Value("CHILD", 3)};
XQREFLECTION_TYPE_REGISTRATION k_APPEARANCEDATA_GENDER = Enum(
    "APPEARANCEDATA_GENDER\0"
    "MALE\0"
    "FEMALE\0"
    "FEMALE_NONPLAYER\0"
    "CHILD\0",
    4, k_APPEARANCEDATA_GENDERValues);

R::ENUMVALUE k_ARCHETYPEValues[] = {Value("TRUE_PG", 0),      Value("SLASHER", 1),        Value("SHOOTER", 2),
                                    Value("PURE_SHOOTER", 3), Value("LOWPOST_SCORER", 4), Value("MIDRANGE_SCORER", 5),
                                    Value("ROLEPLAYER", 6)};
XQREFLECTION_TYPE_REGISTRATION k_ARCHETYPE = Enum(
    "ARCHETYPE\0"
    "TRUE_PG\0"
    "SLASHER\0"
    "SHOOTER\0"
    "PURE_SHOOTER\0"
    "LOWPOST_SCORER\0"
    "MIDRANGE_SCORER\0"
    "ROLEPLAYER\0",
    4, k_ARCHETYPEValues);

R::ENUMVALUE k_ATTRIBUTERANGEDATA_EXTRA_TYPEValues[] = {Value("HEIGHT", 0), Value("WEIGHT", 1), Value("WINGSPAN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_ATTRIBUTERANGEDATA_EXTRA_TYPE = Enum(
    "ATTRIBUTERANGEDATA_EXTRA_TYPE\0"
    "HEIGHT\0"
    "WEIGHT\0"
    "WINGSPAN\0",
    4, k_ATTRIBUTERANGEDATA_EXTRA_TYPEValues);

R::ENUMVALUE k_BASKETBALL_ERAValues[] = {Value("ERA_MODERN", 0), Value("ERA_00S", 1), Value("ERA_90S", 2),
                                         Value("ERA_80S", 3)};
XQREFLECTION_TYPE_REGISTRATION k_BASKETBALL_ERA = Enum(
    "BASKETBALL_ERA\0"
    "ERA_MODERN\0"
    "ERA_00S\0"
    "ERA_90S\0"
    "ERA_80S\0",
    4, k_BASKETBALL_ERAValues);

R::ENUMVALUE k_VIREDURE_ANIMATION_TYPEValues[] = {Value("STATIC", 0), Value("START", 1), Value("LOOP", 2),
                                                  Value("END", 3)};
XQREFLECTION_TYPE_REGISTRATION k_VIREDURE_ANIMATION_TYPE = Enum(
    "VIREDURE_ANIMATION_TYPE\0"
    "STATIC\0"
    "START\0"
    "LOOP\0"
    "END\0",
    4, k_VIREDURE_ANIMATION_TYPEValues);

R::ENUMVALUE k_COACHDATA_OWNER_ATTRIBUTESValues[] = {
    Value("NONE", 0),        Value("FRANCHISE_PROFIT", 1), Value("TEAM_SUCCESS", 2), Value("FAN_PERCEPTION", 3),
    Value("INVOLVEMENT", 4), Value("FRANCHISE_MORALE", 5), Value("PATIENCE", 6)};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA_OWNER_ATTRIBUTES = Enum(
    "COACHDATA_OWNER_ATTRIBUTES\0"
    "NONE\0"
    "FRANCHISE_PROFIT\0"
    "TEAM_SUCCESS\0"
    "FAN_PERCEPTION\0"
    "INVOLVEMENT\0"
    "FRANCHISE_MORALE\0"
    "PATIENCE\0",
    1, k_COACHDATA_OWNER_ATTRIBUTESValues);

R::ENUMVALUE k_COACHDATA_OWNER_GRADESValues[] = {Value("VERY_UNIMPORTANT", 0), Value("UNIMPORTANT", 1), Value("MEH", 2),
                                                 Value("IMPORTANT", 3), Value("VERY_IMPORTANT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA_OWNER_GRADES = Enum(
    "COACHDATA_OWNER_GRADES\0"
    "VERY_UNIMPORTANT\0"
    "UNIMPORTANT\0"
    "MEH\0"
    "IMPORTANT\0"
    "VERY_IMPORTANT\0",
    1, k_COACHDATA_OWNER_GRADESValues);

R::ENUMVALUE k_COACHDATA_PERSONTYPEValues[] = {Value("COACH", 0),   Value("ASSISTANT", 1),   Value("SCOUT", 2),
                                               Value("TRAINER", 3), Value("GM", 4),          Value("OWNER", 5),
                                               Value("CFO", 6),     Value("ASSISTANT_GM", 7)};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA_PERSONTYPE = Enum(
    "COACHDATA_PERSONTYPE\0"
    "COACH\0"
    "ASSISTANT\0"
    "SCOUT\0"
    "TRAINER\0"
    "GM\0"
    "OWNER\0"
    "CFO\0"
    "ASSISTANT_GM\0",
    1, k_COACHDATA_PERSONTYPEValues);

R::ENUMVALUE k_COACHDATA_POESValues[] = {Value("NO_PREFERENCE", 0),
                                         Value("GET_TO_BASKET", 1),
                                         Value("GET_SHOOTERS_OPEN", 2),
                                         Value("FEED_THE_POST", 3),
                                         Value("PICK_AND_ROLL_OFFENSE", 4),
                                         Value("NEUTRAL_OFFENSE_FOCUS", 5),
                                         Value("RUN_OFFENSE_THROUGH_SCORER", 6),
                                         Value("PATIENT_OFFENSE", 7),
                                         Value("NEUTRAL_OFFENSE_TEMPO", 8),
                                         Value("SHOOT_AT_WILL", 9),
                                         Value("CRASH_OFFENSIVE_BOARDS", 10),
                                         Value("NEUTRAL_OFFENSE_REBOUND", 11),
                                         Value("LIMIT_TRANSITION", 12),
                                         Value("PROTECT_PAINT", 13),
                                         Value("NEUTRAL_DEFENSE_FOCUS", 14),
                                         Value("LIMIT_PERIMETER_SHOTS", 15),
                                         Value("PLAY_CONSERVATIVE", 16),
                                         Value("NEUTRAL_DEFENSE_TEMPO", 17),
                                         Value("PLAY_PHYSICAL", 18),
                                         Value("CRASH_DEFENSIVE_BOARDS", 19),
                                         Value("NEUTRAL_DEFENSE_REBOUND", 20),
                                         Value("RUN_IN_TRANSITION", 21)};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA_POES = Enum(
    "COACHDATA_POES\0"
    "NO_PREFERENCE\0"
    "GET_TO_BASKET\0"
    "GET_SHOOTERS_OPEN\0"
    "FEED_THE_POST\0"
    "PICK_AND_ROLL_OFFENSE\0"
    "NEUTRAL_OFFENSE_FOCUS\0"
    "RUN_OFFENSE_THROUGH_SCORER\0"
    "PATIENT_OFFENSE\0"
    "NEUTRAL_OFFENSE_TEMPO\0"
    "SHOOT_AT_WILL\0"
    "CRASH_OFFENSIVE_BOARDS\0"
    "NEUTRAL_OFFENSE_REBOUND\0"
    "LIMIT_TRANSITION\0"
    "PROTECT_PAINT\0"
    "NEUTRAL_DEFENSE_FOCUS\0"
    "LIMIT_PERIMETER_SHOTS\0"
    "PLAY_CONSERVATIVE\0"
    "NEUTRAL_DEFENSE_TEMPO\0"
    "PLAY_PHYSICAL\0"
    "CRASH_DEFENSIVE_BOARDS\0"
    "NEUTRAL_DEFENSE_REBOUND\0"
    "RUN_IN_TRANSITION\0",
    1, k_COACHDATA_POESValues);

R::ENUMVALUE k_COACHDATA_SIM_STRATEGY_TOGGLEValues[] = {Value("LOW", 0), Value("AVERAGE", 1), Value("HIGH", 2)};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA_SIM_STRATEGY_TOGGLE = Enum(
    "COACHDATA_SIM_STRATEGY_TOGGLE\0"
    "LOW\0"
    "AVERAGE\0"
    "HIGH\0",
    1, k_COACHDATA_SIM_STRATEGY_TOGGLEValues);

R::ENUMVALUE k_COACHDATA_SIM_TEMPO_TOGGLEValues[] = {Value("VERYLOW", 0), Value("LOW", 1), Value("AVERAGE", 2),
                                                     Value("HIGH", 3), Value("VERYHIGH", 4)};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA_SIM_TEMPO_TOGGLE = Enum(
    "COACHDATA_SIM_TEMPO_TOGGLE\0"
    "VERYLOW\0"
    "LOW\0"
    "AVERAGE\0"
    "HIGH\0"
    "VERYHIGH\0",
    1, k_COACHDATA_SIM_TEMPO_TOGGLEValues);

R::ENUMVALUE k_COACHDATA_SPECIALABILITYValues[] = {
    Value("NONE", 0),           Value("LOOSE_LIPS", 1),  Value("FORMER_GM", 2),   Value("WINGMAN", 3),
    Value("RECRUITER", 4),      Value("SNAKE", 5),       Value("ECONOMICAL", 6),  Value("PROMOTER", 7),
    Value("INTROVERT", 8),      Value("BULLY", 9),       Value("TACTICIAN", 10),  Value("COACHING_LEGEND", 11),
    Value("FORMER_PLAYER", 12), Value("TEACHER", 13),    Value("CLUTCH", 14),     Value("REJUVENATOR", 15),
    Value("SHORT_TIMER", 16),   Value("COMPETITOR", 17), Value("BLOODHOUND", 18), Value("SLEUTH", 19),
    Value("HARD_WORKER", 20),   Value("DEDICATED", 21),  Value("LAZY", 22),       Value("CARELESS", 23),
    Value("FITNESS_GURU", 24),  Value("PREPARER", 25),   Value("HEALER", 26),     Value("SPIRITUALIST", 27),
    Value("EXPERIMENTER", 28),  Value("RELENTLESS", 29)};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA_SPECIALABILITY = Enum(
    "COACHDATA_SPECIALABILITY\0"
    "NONE\0"
    "LOOSE_LIPS\0"
    "FORMER_GM\0"
    "WINGMAN\0"
    "RECRUITER\0"
    "SNAKE\0"
    "ECONOMICAL\0"
    "PROMOTER\0"
    "INTROVERT\0"
    "BULLY\0"
    "TACTICIAN\0"
    "COACHING_LEGEND\0"
    "FORMER_PLAYER\0"
    "TEACHER\0"
    "CLUTCH\0"
    "REJUVENATOR\0"
    "SHORT_TIMER\0"
    "COMPETITOR\0"
    "BLOODHOUND\0"
    "SLEUTH\0"
    "HARD_WORKER\0"
    "DEDICATED\0"
    "LAZY\0"
    "CARELESS\0"
    "FITNESS_GURU\0"
    "PREPARER\0"
    "HEALER\0"
    "SPIRITUALIST\0"
    "EXPERIMENTER\0"
    "RELENTLESS\0",
    1, k_COACHDATA_SPECIALABILITYValues);

R::ENUMVALUE k_COACHDATA_STATUSValues[] = {Value("NORMAL", 0), Value("RELEASED", 1), Value("RETIRED", 2),
                                           Value("INACTIVE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA_STATUS = Enum(
    "COACHDATA_STATUS\0"
    "NORMAL\0"
    "RELEASED\0"
    "RETIRED\0"
    "INACTIVE\0",
    1, k_COACHDATA_STATUSValues);

R::ENUMVALUE k_COACHDATA_SYSTEMSValues[] = {
    Value("BALANCED", 0), Value("GRIT_AND_GRIND", 1), Value("PACE_AND_SPACE", 2), Value("PERIMETER", 3),
    Value("POST", 4),     Value("TRIANGLE", 5),       Value("SEVEN_SECONDS", 6),  Value("DEFENSE", 7)};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA_SYSTEMS = Enum(
    "COACHDATA_SYSTEMS\0"
    "BALANCED\0"
    "GRIT_AND_GRIND\0"
    "PACE_AND_SPACE\0"
    "PERIMETER\0"
    "POST\0"
    "TRIANGLE\0"
    "SEVEN_SECONDS\0"
    "DEFENSE\0",
    4, k_COACHDATA_SYSTEMSValues);

R::ENUMVALUE k_COACHDATA_TIMEOUT_FREQUENCYValues[] = {Value("RARE", 0), Value("OCCASSIONAL", 1), Value("NORMAL", 2),
                                                      Value("COMMON", 3), Value("FREQUENT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA_TIMEOUT_FREQUENCY = Enum(
    "COACHDATA_TIMEOUT_FREQUENCY\0"
    "RARE\0"
    "OCCASSIONAL\0"
    "NORMAL\0"
    "COMMON\0"
    "FREQUENT\0",
    1, k_COACHDATA_TIMEOUT_FREQUENCYValues);

XQREFLECTION_TYPE_REGISTRATION k_COLLEGEDATA_CONFERENCE =
    SequentialEnum<"COLLEGEDATA_CONFERENCE", "UNUSED #32 DIV2 INT JC">(1);

R::ENUMVALUE k_COLLEGEDATA_REGIONValues[] = {Value("NORTH_AMERICA", 0),  Value("WESTERN_EUROPE", 1),
                                             Value("EASTERN_EUROPE", 2), Value("AFRICA", 3),
                                             Value("HISPANIC", 4),       Value("ASIA", 5)};
XQREFLECTION_TYPE_REGISTRATION k_COLLEGEDATA_REGION = Enum(
    "COLLEGEDATA_REGION\0"
    "NORTH_AMERICA\0"
    "WESTERN_EUROPE\0"
    "EASTERN_EUROPE\0"
    "AFRICA\0"
    "HISPANIC\0"
    "ASIA\0",
    2, k_COLLEGEDATA_REGIONValues);

R::ENUMVALUE k_COLLEGEDATA_SIZEValues[] = {Value("LARGE", 0), Value("MEDIUM", 1), Value("SMALL", 2),
                                           Value("UNUSED", 3)};
XQREFLECTION_TYPE_REGISTRATION k_COLLEGEDATA_SIZE = Enum(
    "COLLEGEDATA_SIZE\0"
    "LARGE\0"
    "MEDIUM\0"
    "SMALL\0"
    "UNUSED\0",
    4, k_COLLEGEDATA_SIZEValues);

R::ENUMVALUE k_CUSTOMCLOTHINGLAYERDATA_TYPEValues[] = {Value("NONE", 0), Value("LOGO", 1), Value("TEXT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMCLOTHINGLAYERDATA_TYPE = Enum(
    "CUSTOMCLOTHINGLAYERDATA_TYPE\0"
    "NONE\0"
    "LOGO\0"
    "TEXT\0",
    4, k_CUSTOMCLOTHINGLAYERDATA_TYPEValues);

R::ENUMVALUE k_CUSTOMCLOTHING_TYPEValues[] = {Value("UNIFORM", 0),
                                              Value("TSHIRT", 1),
                                              Value("HOODIE", 2),
                                              Value("SWEAT_PANTS", 3),
                                              Value("BASKETBALL_SHORTS", 4),
                                              Value("HOODIE_UP", 5),
                                              Value("TEMP_1", 6),
                                              Value("TEMP_2", 7),
                                              Value("TEMP_3", 8),
                                              Value("TEMP_4", 9),
                                              Value("TEMP_5", 10),
                                              Value("TEMP_6", 11)};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMCLOTHING_TYPE = Enum(
    "CUSTOMCLOTHING_TYPE\0"
    "UNIFORM\0"
    "TSHIRT\0"
    "HOODIE\0"
    "SWEAT_PANTS\0"
    "BASKETBALL_SHORTS\0"
    "HOODIE_UP\0"
    "TEMP_1\0"
    "TEMP_2\0"
    "TEMP_3\0"
    "TEMP_4\0"
    "TEMP_5\0"
    "TEMP_6\0",
    4, k_CUSTOMCLOTHING_TYPEValues);

R::ENUMVALUE k_CUSTOMTATTOODATA_TATTOO_COLOR_OPTIONValues[] = {
    Value("COLOR", 0),       Value("BLACK_AND_WHITE", 1),       Value("GRAYSCALE", 2),
    Value("FADED_COLOR", 3), Value("FADED_BLACK_AND_WHITE", 4), Value("TINTED_BLUE", 5),
    Value("TINTED_RED", 6),  Value("TINTED_GREEN", 7)};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMTATTOODATA_TATTOO_COLOR_OPTION = Enum(
    "CUSTOMTATTOODATA_TATTOO_COLOR_OPTION\0"
    "COLOR\0"
    "BLACK_AND_WHITE\0"
    "GRAYSCALE\0"
    "FADED_COLOR\0"
    "FADED_BLACK_AND_WHITE\0"
    "TINTED_BLUE\0"
    "TINTED_RED\0"
    "TINTED_GREEN\0",
    4, k_CUSTOMTATTOODATA_TATTOO_COLOR_OPTIONValues);

R::ENUMVALUE k_CUSTOMTATTOODATA_TATTOO_LOCATIONValues[] = {
    Value("RIGHT_ARM", 0), Value("LEFT_ARM", 1), Value("FRONT_BODY", 2), Value("BACK_BODY", 3),
    Value("RIGHT_LEG", 4), Value("LEFT_LEG", 5), Value("NECK", 6)};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMTATTOODATA_TATTOO_LOCATION = Enum(
    "CUSTOMTATTOODATA_TATTOO_LOCATION\0"
    "RIGHT_ARM\0"
    "LEFT_ARM\0"
    "FRONT_BODY\0"
    "BACK_BODY\0"
    "RIGHT_LEG\0"
    "LEFT_LEG\0"
    "NECK\0",
    4, k_CUSTOMTATTOODATA_TATTOO_LOCATIONValues);

R::ENUMVALUE k_CUSTOMUNIFORMLAYERDATA_TYPEValues[] = {Value("NONE", 0), Value("LOGO", 1), Value("TEXT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMUNIFORMLAYERDATA_TYPE = Enum(
    "CUSTOMUNIFORMLAYERDATA_TYPE\0"
    "NONE\0"
    "LOGO\0"
    "TEXT\0",
    4, k_CUSTOMUNIFORMLAYERDATA_TYPEValues);

R::ENUMVALUE k_CUSTOMUNIFORM_GEOTYPEValues[] = {Value("JERSEY", 0), Value("SHORTS", 1), Value("OTHERS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CUSTOMUNIFORM_GEOTYPE = Enum(
    "CUSTOMUNIFORM_GEOTYPE\0"
    "JERSEY\0"
    "SHORTS\0"
    "OTHERS\0",
    4, k_CUSTOMUNIFORM_GEOTYPEValues);

R::ENUMVALUE k_DRAFT_PICK_PROTECTIONValues[] = {Value("NONE", 0),    Value("TOP3", 1),    Value("TOP5", 2),
                                                Value("TOP10", 3),   Value("LOTTERY", 4), Value("ALTERNATE", 5),
                                                Value("SWAPPER", 6), Value("SWAPPEE", 7)};
XQREFLECTION_TYPE_REGISTRATION k_DRAFT_PICK_PROTECTION = Enum(
    "DRAFT_PICK_PROTECTION\0"
    "NONE\0"
    "TOP3\0"
    "TOP5\0"
    "TOP10\0"
    "LOTTERY\0"
    "ALTERNATE\0"
    "SWAPPER\0"
    "SWAPPEE\0",
    4, k_DRAFT_PICK_PROTECTIONValues);

R::ENUMVALUE k_DRAFT_PICK_YEARValues[] = {Value("CURRENT_YEAR", 0), Value("NEXT_YEAR", 1),  Value("THIRD_YEAR", 2),
                                          Value("FOURTH_YEAR", 3),  Value("FIFTH_YEAR", 4), Value("PREV_YEAR", 5),
                                          Value("MOCK_YEAR", 6)};
XQREFLECTION_TYPE_REGISTRATION k_DRAFT_PICK_YEAR = Enum(
    "DRAFT_PICK_YEAR\0"
    "CURRENT_YEAR\0"
    "NEXT_YEAR\0"
    "THIRD_YEAR\0"
    "FOURTH_YEAR\0"
    "FIFTH_YEAR\0"
    "PREV_YEAR\0"
    "MOCK_YEAR\0",
    4, k_DRAFT_PICK_YEARValues);

R::ENUMVALUE k_DRAFT_ROUNDValues[] = {
    Value("FIRST", 0),     Value("SECOND", 1),   Value("THIRD", 2),       Value("FOURTH", 3),     Value("FIFTH", 4),
    Value("SIXTH", 5),     Value("SEVENTH", 6),  Value("EIGHTH", 7),      Value("NINTH", 8),      Value("TENTH", 9),
    Value("ELEVENTH", 10), Value("TWELFTH", 11), Value("THIRTEENTH", 12), Value("FOURTEENTH", 13)};
XQREFLECTION_TYPE_REGISTRATION k_DRAFT_ROUND = Enum(
    "DRAFT_ROUND\0"
    "FIRST\0"
    "SECOND\0"
    "THIRD\0"
    "FOURTH\0"
    "FIFTH\0"
    "SIXTH\0"
    "SEVENTH\0"
    "EIGHTH\0"
    "NINTH\0"
    "TENTH\0"
    "ELEVENTH\0"
    "TWELFTH\0"
    "THIRTEENTH\0"
    "FOURTEENTH\0",
    4, k_DRAFT_ROUNDValues);

R::ENUMVALUE k_DRAFT_TYPEValues[] = {Value("ROOKIE_DRAFT", 0), Value("CAREERMODE_START_OF_MODE", 1),
                                     Value("FANTASY_DRAFT_START_OF_MODE", 2), Value("FANTASY_DRAFT_OFFSEASON", 3),
                                     Value("OFFSEASON_EXPANSION_DRAFT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_DRAFT_TYPE = Enum(
    "DRAFT_TYPE\0"
    "ROOKIE_DRAFT\0"
    "CAREERMODE_START_OF_MODE\0"
    "FANTASY_DRAFT_START_OF_MODE\0"
    "FANTASY_DRAFT_OFFSEASON\0"
    "OFFSEASON_EXPANSION_DRAFT\0",
    4, k_DRAFT_TYPEValues);

R::ENUMVALUE k_EDIT_CLOTHING_TYPEValues[] = {Value("TSHIRT_SS", 0),
                                             Value("TSHIRT_LS", 1),
                                             Value("HOODIE_PULLOVER", 2),
                                             Value("HOODIE_PULLOVER_UP", 3),
                                             Value("WARMUP_PANTS", 4),
                                             Value("BASKETBALL_SHORTS_SOLMARK", 5),
                                             Value("BASKETBALL_SHORTS_RETRO", 6),
                                             Value("JERSEY_CLASSIC_NECK_U", 7),
                                             Value("JERSEY_CLASSIC_NECK_V", 8),
                                             Value("JERSEY_CLASSIC_NECK_WISHBONE", 9)};
XQREFLECTION_TYPE_REGISTRATION k_EDIT_CLOTHING_TYPE = Enum(
    "EDIT_CLOTHING_TYPE\0"
    "TSHIRT_SS\0"
    "TSHIRT_LS\0"
    "HOODIE_PULLOVER\0"
    "HOODIE_PULLOVER_UP\0"
    "WARMUP_PANTS\0"
    "BASKETBALL_SHORTS_SOLMARK\0"
    "BASKETBALL_SHORTS_RETRO\0"
    "JERSEY_CLASSIC_NECK_U\0"
    "JERSEY_CLASSIC_NECK_V\0"
    "JERSEY_CLASSIC_NECK_WISHBONE\0",
    4, k_EDIT_CLOTHING_TYPEValues);

R::ENUMVALUE k_EVOLUTION_ICONValues[] = {Value("BALANCED", 0), Value("PLAYMAKING", 1), Value("ATHLETIC", 2),
                                         Value("SHOOTING", 3), Value("DEFENSE", 4),    Value("POST", 5)};
XQREFLECTION_TYPE_REGISTRATION k_EVOLUTION_ICON = Enum(
    "EVOLUTION_ICON\0"
    "BALANCED\0"
    "PLAYMAKING\0"
    "ATHLETIC\0"
    "SHOOTING\0"
    "DEFENSE\0"
    "POST\0",
    4, k_EVOLUTION_ICONValues);

R::ENUMVALUE k_FLOOR__CUSTOM_LINE_COLORValues[] = {Value("MEDIA_LINE", 0),
                                                   Value("OUT_OF_BOUNDS_LINE", 1),
                                                   Value("THREE_POINT_LINE", 2),
                                                   Value("HASH_LINE", 3),
                                                   Value("HALF_COURT_LINE", 4),
                                                   Value("CENTER_CIRCLE_LINE", 5),
                                                   Value("JUMP_BALL_CIRCLE_LINE", 6),
                                                   Value("RESTRICTED_AREA_ARC_LINE", 7),
                                                   Value("OUTSIDE_KEY_LINE", 8),
                                                   Value("INSIDE_KEY_LINE", 9),
                                                   Value("FREE_THROW_CIRCLE_OUTSIDE_LINE", 10),
                                                   Value("FREE_THROW_CIRCLE_INSIDE_LINE", 11),
                                                   Value("KEY_HASH_LINE", 12)};
XQREFLECTION_TYPE_REGISTRATION k_FLOOR__CUSTOM_LINE_COLOR = Enum(
    "FLOOR::CUSTOM_LINE_COLOR\0"
    "MEDIA_LINE\0"
    "OUT_OF_BOUNDS_LINE\0"
    "THREE_POINT_LINE\0"
    "HASH_LINE\0"
    "HALF_COURT_LINE\0"
    "CENTER_CIRCLE_LINE\0"
    "JUMP_BALL_CIRCLE_LINE\0"
    "RESTRICTED_AREA_ARC_LINE\0"
    "OUTSIDE_KEY_LINE\0"
    "INSIDE_KEY_LINE\0"
    "FREE_THROW_CIRCLE_OUTSIDE_LINE\0"
    "FREE_THROW_CIRCLE_INSIDE_LINE\0"
    "KEY_HASH_LINE\0",
    4, k_FLOOR__CUSTOM_LINE_COLORValues);

R::ENUMVALUE k_FLOOR__CUSTOM_PAINT_COLORValues[] = {Value("APRON_FLOOR", 0),
                                                    Value("OUTSIDE_KEY_FLOOR", 1),
                                                    Value("INSIDE_KEY_FLOOR", 2),
                                                    Value("FREE_THROW_CIRCLE_OUTSIDE_KEY_FLOOR", 3),
                                                    Value("FREE_THROW_CIRCLE_INSIDE_KEY_FLOOR", 4),
                                                    Value("INSIDE_THREE_POINT_LINE_FLOOR", 5),
                                                    Value("OUTSIDE_THREE_POINT_LINE_FLOOR", 6)};
XQREFLECTION_TYPE_REGISTRATION k_FLOOR__CUSTOM_PAINT_COLOR = Enum(
    "FLOOR::CUSTOM_PAINT_COLOR\0"
    "APRON_FLOOR\0"
    "OUTSIDE_KEY_FLOOR\0"
    "INSIDE_KEY_FLOOR\0"
    "FREE_THROW_CIRCLE_OUTSIDE_KEY_FLOOR\0"
    "FREE_THROW_CIRCLE_INSIDE_KEY_FLOOR\0"
    "INSIDE_THREE_POINT_LINE_FLOOR\0"
    "OUTSIDE_THREE_POINT_LINE_FLOOR\0",
    4, k_FLOOR__CUSTOM_PAINT_COLORValues);

R::ENUMVALUE k_FLOOR__CUSTOM_TEXT_LOGOValues[] = {Value("TEAM_CITY_NAME_LOGO_1", 0), Value("TEAM_CITY_NAME_LOGO_2", 1),
                                                  Value("DOT_COM_LOGO_1", 2), Value("DOT_COM_LOGO_2", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FLOOR__CUSTOM_TEXT_LOGO = Enum(
    "FLOOR::CUSTOM_TEXT_LOGO\0"
    "TEAM_CITY_NAME_LOGO_1\0"
    "TEAM_CITY_NAME_LOGO_2\0"
    "DOT_COM_LOGO_1\0"
    "DOT_COM_LOGO_2\0",
    4, k_FLOOR__CUSTOM_TEXT_LOGOValues);

R::ENUMVALUE k_FLOOR_WOOD_COLORValues[] = {Value("VERY_DARK", 0), Value("DARK", 1), Value("MEDIUM", 2),
                                           Value("LIGHT", 3), Value("VERY_LIGHT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_FLOOR_WOOD_COLOR = Enum(
    "FLOOR_WOOD_COLOR\0"
    "VERY_DARK\0"
    "DARK\0"
    "MEDIUM\0"
    "LIGHT\0"
    "VERY_LIGHT\0",
    4, k_FLOOR_WOOD_COLORValues);

XQREFLECTION_TYPE_REGISTRATION k_GAMELOADER_ITEM_FLOOR_FONT =
    SequentialEnum<"GAMELOADER_ITEM_FLOOR_FONT", "NONE #48">(4);

R::ENUMVALUE k_GAMELOADER_ITEM_FLOOR_WOOD_PATTERNValues[] = {
    Value("NONE", 0), Value("STANDARD", 1), Value("PARQUET", 2), Value("HERRINGBONE", 3), Value("HONEYCOMB", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GAMELOADER_ITEM_FLOOR_WOOD_PATTERN = Enum(
    "GAMELOADER_ITEM_FLOOR_WOOD_PATTERN\0"
    "NONE\0"
    "STANDARD\0"
    "PARQUET\0"
    "HERRINGBONE\0"
    "HONEYCOMB\0",
    4, k_GAMELOADER_ITEM_FLOOR_WOOD_PATTERNValues);

R::ENUMVALUE k_BRISKOLDRINKTYPEValues[] = {Value("BRISKOL_CHEWS", 0), Value("BRISKOL_GTQ", 1),
                                           Value("BRISKOL_RECOVER", 2)};
XQREFLECTION_TYPE_REGISTRATION k_BRISKOLDRINKTYPE = Enum(
    "BRISKOLDRINKTYPE\0"
    "BRISKOL_CHEWS\0"
    "BRISKOL_GTQ\0"
    "BRISKOL_RECOVER\0",
    4, k_BRISKOLDRINKTYPEValues);

R::ENUMVALUE k_GLASS_WALL_OFFSET_TYPEValues[] = {Value("DEFAULT", 0),
                                                 Value("EXTRA_SPACE", 1),
                                                 Value("TIGHT", 2),
                                                 Value("TIGHT_INSIDE_HALF", 3),
                                                 Value("TIGHT_WELL_INSIDE_HALF", 4),
                                                 Value("DEFAULT_X_NO_Z", 5),
                                                 Value("NO_OFFSETS", 6),
                                                 Value("SHORTER_BASELINE", 7),
                                                 Value("TIGHT_X_SHORTER_BASELINE", 8),
                                                 Value("PLACEHOLDER_OFFSET_TYPE_1", 9),
                                                 Value("PLACEHOLDER_OFFSET_TYPE_2", 10),
                                                 Value("PLACEHOLDER_OFFSET_TYPE_3", 11),
                                                 Value("PLACEHOLDER_OFFSET_TYPE_4", 12),
                                                 Value("PLACEHOLDER_OFFSET_TYPE_5", 13)};
XQREFLECTION_TYPE_REGISTRATION k_GLASS_WALL_OFFSET_TYPE = Enum(
    "GLASS_WALL_OFFSET_TYPE\0"
    "DEFAULT\0"
    "EXTRA_SPACE\0"
    "TIGHT\0"
    "TIGHT_INSIDE_HALF\0"
    "TIGHT_WELL_INSIDE_HALF\0"
    "DEFAULT_X_NO_Z\0"
    "NO_OFFSETS\0"
    "SHORTER_BASELINE\0"
    "TIGHT_X_SHORTER_BASELINE\0"
    "PLACEHOLDER_OFFSET_TYPE_1\0"
    "PLACEHOLDER_OFFSET_TYPE_2\0"
    "PLACEHOLDER_OFFSET_TYPE_3\0"
    "PLACEHOLDER_OFFSET_TYPE_4\0"
    "PLACEHOLDER_OFFSET_TYPE_5\0",
    4, k_GLASS_WALL_OFFSET_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_GLEAGUE_TEAM_ID = SequentialEnum<"GLEAGUE_TEAM_ID", "NONE #27">(4);

R::ENUMVALUE k_HEADDATA_CAP_TYPEValues[] = {Value("TOVRIN", 0), Value("ASIAN", 1), Value("FEMALE", 2),
                                            Value("CHILD", 3), Value("TEEN", 4)};
XQREFLECTION_TYPE_REGISTRATION k_HEADDATA_CAP_TYPE = Enum(
    "HEADDATA_CAP_TYPE\0"
    "TOVRIN\0"
    "ASIAN\0"
    "FEMALE\0"
    "CHILD\0"
    "TEEN\0",
    4, k_HEADDATA_CAP_TYPEValues);

R::ENUMVALUE k_INJURY_BODY_PARTValues[] = {
    Value("ILLNESS", 0), Value("EYE", 1),      Value("HEAD", 2),    Value("NOSE", 3),   Value("NECK", 4),
    Value("RIB", 5),     Value("STERNUM", 6),  Value("ABDOMEN", 7), Value("BACK", 8),   Value("SHOULDER", 9),
    Value("ARM", 10),    Value("FOREARM", 11), Value("WRIST", 12),  Value("ELBOW", 13), Value("HAND", 14),
    Value("FINGER", 15), Value("HIP", 16),     Value("THIGH", 17),  Value("KNEE", 18),  Value("LEG", 19),
    Value("ANKLE", 20),  Value("FOOT", 21),    Value("TOE", 22)};
XQREFLECTION_TYPE_REGISTRATION k_INJURY_BODY_PART = Enum(
    "INJURY_BODY_PART\0"
    "ILLNESS\0"
    "EYE\0"
    "HEAD\0"
    "NOSE\0"
    "NECK\0"
    "RIB\0"
    "STERNUM\0"
    "ABDOMEN\0"
    "BACK\0"
    "SHOULDER\0"
    "ARM\0"
    "FOREARM\0"
    "WRIST\0"
    "ELBOW\0"
    "HAND\0"
    "FINGER\0"
    "HIP\0"
    "THIGH\0"
    "KNEE\0"
    "LEG\0"
    "ANKLE\0"
    "FOOT\0"
    "TOE\0",
    4, k_INJURY_BODY_PARTValues);

R::ENUMVALUE k_INJURY_SIDEValues[] = {Value("EITHER", 0), Value("LEFT", 1), Value("RIGHT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_INJURY_SIDE = Enum(
    "INJURY_SIDE\0"
    "EITHER\0"
    "LEFT\0"
    "RIGHT\0",
    4, k_INJURY_SIDEValues);

R::ENUMVALUE k_INJURY_STATUSValues[] = {Value("HEALTHY", 0), Value("PROBABLE", 1), Value("QUESTIONABLE", 2),
                                        Value("DOUBTFUL", 3), Value("OUT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_INJURY_STATUS = Enum(
    "INJURY_STATUS\0"
    "HEALTHY\0"
    "PROBABLE\0"
    "QUESTIONABLE\0"
    "DOUBTFUL\0"
    "OUT\0",
    4, k_INJURY_STATUSValues);

R::ENUMVALUE k_INJURY_TYPEValues[] = {Value("ILLNESS", 0),
                                      Value("DEBILITATING_WINDED", 1),
                                      Value("DEBILITATING_IMPACTED", 2),
                                      Value("DEBILITATING_ILLNESS", 3),
                                      Value("DEBILITATING_LACERATION", 4),
                                      Value("DEBILITATING_HEADACHE", 5),
                                      Value("DEBILITATING_CONCUSSION", 6),
                                      Value("NERVE_PINCHED", 7),
                                      Value("NERVE_CONTUSION", 8),
                                      Value("MUSCLE_CONTUSION", 9),
                                      Value("MUSCLE_SPASM", 10),
                                      Value("MUSCLE_CRAMP", 11),
                                      Value("MUSCLE_PULL", 12),
                                      Value("MUSCLE_TEAR", 13),
                                      Value("TENDON_STRAIN", 14),
                                      Value("TENDON_TENDINITIS", 15),
                                      Value("TENDON_HYPEREXTENDED", 16),
                                      Value("TENDON_DISLOCATED", 17),
                                      Value("TENDON_TWISTED", 18),
                                      Value("TENDON_TEAR", 19),
                                      Value("TENDON_RUPTURE", 20),
                                      Value("BONE_SPRAIN", 21),
                                      Value("BONE_HAIR_LINE_FRACTURE", 22),
                                      Value("BONE_FRACTURE", 23),
                                      Value("BONE_COMPOUND_FRACTURE", 24),
                                      Value("SURGERY_GENERIC", 25),
                                      Value("SPECIAL", 26)};
XQREFLECTION_TYPE_REGISTRATION k_INJURY_TYPE = Enum(
    "INJURY_TYPE\0"
    "ILLNESS\0"
    "DEBILITATING_WINDED\0"
    "DEBILITATING_IMPACTED\0"
    "DEBILITATING_ILLNESS\0"
    "DEBILITATING_LACERATION\0"
    "DEBILITATING_HEADACHE\0"
    "DEBILITATING_CONCUSSION\0"
    "NERVE_PINCHED\0"
    "NERVE_CONTUSION\0"
    "MUSCLE_CONTUSION\0"
    "MUSCLE_SPASM\0"
    "MUSCLE_CRAMP\0"
    "MUSCLE_PULL\0"
    "MUSCLE_TEAR\0"
    "TENDON_STRAIN\0"
    "TENDON_TENDINITIS\0"
    "TENDON_HYPEREXTENDED\0"
    "TENDON_DISLOCATED\0"
    "TENDON_TWISTED\0"
    "TENDON_TEAR\0"
    "TENDON_RUPTURE\0"
    "BONE_SPRAIN\0"
    "BONE_HAIR_LINE_FRACTURE\0"
    "BONE_FRACTURE\0"
    "BONE_COMPOUND_FRACTURE\0"
    "SURGERY_GENERIC\0"
    "SPECIAL\0",
    4, k_INJURY_TYPEValues);

R::ENUMVALUE k_LEAGUEHISTORY_TYPEValues[] = {Value("INVALID", 0),
                                             Value("CHAMPION", 1),
                                             Value("POINTS", 2),
                                             Value("REBOUNDS", 3),
                                             Value("ASSISTS", 4),
                                             Value("STEALS", 5),
                                             Value("BLOCKS", 6),
                                             Value("MPG", 7),
                                             Value("MVP", 8),
                                             Value("ROY", 9),
                                             Value("SIXTHMAN", 10),
                                             Value("DEFENSIVEPOY", 11),
                                             Value("MOSTIMPROVEDPLAYER", 12),
                                             Value("ALLQLXTEAM1", 13),
                                             Value("ALLQLXTEAM2", 14),
                                             Value("ALLQLXTEAM3", 15),
                                             Value("ALLDEFENSIVETEAM1", 16),
                                             Value("ALLDEFENSIVETEAM2", 17),
                                             Value("ALLROOKIETEAM1", 18),
                                             Value("ALLROOKIETEAM2", 19),
                                             Value("COACH", 20),
                                             Value("GM", 21),
                                             Value("MOSTSEASONWINS", 22)};
XQREFLECTION_TYPE_REGISTRATION k_LEAGUEHISTORY_TYPE = Enum(
    "LEAGUEHISTORY_TYPE\0"
    "INVALID\0"
    "CHAMPION\0"
    "POINTS\0"
    "REBOUNDS\0"
    "ASSISTS\0"
    "STEALS\0"
    "BLOCKS\0"
    "MPG\0"
    "MVP\0"
    "ROY\0"
    "SIXTHMAN\0"
    "DEFENSIVEPOY\0"
    "MOSTIMPROVEDPLAYER\0"
    "ALLQLXTEAM1\0"
    "ALLQLXTEAM2\0"
    "ALLQLXTEAM3\0"
    "ALLDEFENSIVETEAM1\0"
    "ALLDEFENSIVETEAM2\0"
    "ALLROOKIETEAM1\0"
    "ALLROOKIETEAM2\0"
    "COACH\0"
    "GM\0"
    "MOSTSEASONWINS\0",
    4, k_LEAGUEHISTORY_TYPEValues);

R::ENUMVALUE k_MARKETABILITY_MARKET_SIZEValues[] = {Value("SMALL", 0), Value("MEDIUM", 1), Value("LARGE", 2),
                                                    Value("LA_NY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MARKETABILITY_MARKET_SIZE = Enum(
    "MARKETABILITY_MARKET_SIZE\0"
    "SMALL\0"
    "MEDIUM\0"
    "LARGE\0"
    "LA_NY\0",
    4, k_MARKETABILITY_MARKET_SIZEValues);

R::ENUMVALUE k_NAMEDATA_COMMENTARYCOVERAGEValues[] = {Value("NONE", 0), Value("BASE", 1), Value("MEDIUM", 2),
                                                      Value("HIGH", 3)};
XQREFLECTION_TYPE_REGISTRATION k_NAMEDATA_COMMENTARYCOVERAGE = Enum(
    "NAMEDATA_COMMENTARYCOVERAGE\0"
    "NONE\0"
    "BASE\0"
    "MEDIUM\0"
    "HIGH\0",
    4, k_NAMEDATA_COMMENTARYCOVERAGEValues);

R::ENUMVALUE k_NAMEDATA_GENDERValues[] = {Value("BOTH", 0), Value("MALE", 1), Value("FEMALE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_NAMEDATA_GENDER = Enum(
    "NAMEDATA_GENDER\0"
    "BOTH\0"
    "MALE\0"
    "FEMALE\0",
    4, k_NAMEDATA_GENDERValues);

R::ENUMVALUE k_SOLMARK_ID__COLOR_SOURCEValues[] = {Value("SHOE_DEFAULT", 0),       Value("UNIFORM_PRIMARY", 1),
                                                   Value("UNIFORM_SECONDARY", 2),  Value("UNIFORM_TERTIARY", 3),
                                                   Value("UNIFORM_QUATERNARY", 4), Value("UNIFORM_QUINARY", 5),
                                                   Value("UNIFORM_SENARY", 6),     Value("UNIFORM_INVPRIMARY", 7),
                                                   Value("UNIFORM_DARK", 8),       Value("UNIFORM_LIGHT", 9)};
XQREFLECTION_TYPE_REGISTRATION k_SOLMARK_ID__COLOR_SOURCE = Enum(
    "SOLMARK_ID::COLOR_SOURCE\0"
    "SHOE_DEFAULT\0"
    "UNIFORM_PRIMARY\0"
    "UNIFORM_SECONDARY\0"
    "UNIFORM_TERTIARY\0"
    "UNIFORM_QUATERNARY\0"
    "UNIFORM_QUINARY\0"
    "UNIFORM_SENARY\0"
    "UNIFORM_INVPRIMARY\0"
    "UNIFORM_DARK\0"
    "UNIFORM_LIGHT\0",
    4, k_SOLMARK_ID__COLOR_SOURCEValues);

R::ENUMVALUE k_SOLMARK_ID__PLAYER_CLOSETValues[] = {Value("COLORWAY", 0), Value("GAMEDAY", 1), Value("HIDDEN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SOLMARK_ID__PLAYER_CLOSET = Enum(
    "SOLMARK_ID::PLAYER_CLOSET\0"
    "COLORWAY\0"
    "GAMEDAY\0"
    "HIDDEN\0",
    4, k_SOLMARK_ID__PLAYER_CLOSETValues);

R::ENUMVALUE k_SOLMARK_ID__PRESET_MATERIALValues[] = {
    Value("RUBBER", 0),        Value("PLASTIC_DULL", 1),   Value("PLASTIC_SEMI_SHINY", 2),
    Value("PLASTIC_SHINY", 3), Value("METAL", 4),          Value("SUEDE", 5),
    Value("LEATHER", 6),       Value("PATENT_LEATHER", 7), Value("VELVET", 8),
    Value("FABRIC", 9),        Value("MESH", 10),          Value("DEFAULT", 11)};
XQREFLECTION_TYPE_REGISTRATION k_SOLMARK_ID__PRESET_MATERIAL = Enum(
    "SOLMARK_ID::PRESET_MATERIAL\0"
    "RUBBER\0"
    "PLASTIC_DULL\0"
    "PLASTIC_SEMI_SHINY\0"
    "PLASTIC_SHINY\0"
    "METAL\0"
    "SUEDE\0"
    "LEATHER\0"
    "PATENT_LEATHER\0"
    "VELVET\0"
    "FABRIC\0"
    "MESH\0"
    "DEFAULT\0",
    4, k_SOLMARK_ID__PRESET_MATERIALValues);

R::ENUMVALUE k_OVERALL_RATING_TIERValues[] = {Value("STORY", 0), Value("ROOKIE", 1), Value("VETERAN", 2),
                                              Value("STAR", 3)};
XQREFLECTION_TYPE_REGISTRATION k_OVERALL_RATING_TIER = Enum(
    "OVERALL_RATING_TIER\0"
    "STORY\0"
    "ROOKIE\0"
    "VETERAN\0"
    "STAR\0",
    4, k_OVERALL_RATING_TIERValues);

XQREFLECTION_TYPE_REGISTRATION k_PLAYBOOK_ID =
    SequentialEnum<"PLAYBOOK_ID",
                   "#30 STANDARD_PLAYBOOK USER1_PLAYBOOK USER2_PLAYBOOK TEAM{1..6}_PLAYBOOK #67 INBOUNDS_PLAYBOOK "
                   "HOME_PLAYBOOK AWAY_PLAYBOOK">(1);

XQREFLECTION_TYPE_REGISTRATION k_PLAYERACCESSORYDATA_BRAND = SequentialEnum<"PLAYERACCESSORYDATA_BRAND", "NONE #24">(4);

R::ENUMVALUE k_PLAYERACCESSORYDATA_SLOTValues[] = {Value("NONE", 0),
                                                   Value("HEAD", 1),
                                                   Value("TOP", 2),
                                                   Value("UNDERSHIRT", 3),
                                                   Value("BOTTOMS", 4),
                                                   Value("BELT", 5),
                                                   Value("UNDERSHORTS", 6),
                                                   Value("ARM_LEFT", 7),
                                                   Value("ARM_RIGHT", 8),
                                                   Value("WRIST_LEFT", 9),
                                                   Value("WRIST_RIGHT", 10),
                                                   Value("FINGER_LEFT_THUMB", 11),
                                                   Value("FINGER_LEFT_INDEX", 12),
                                                   Value("FINGER_LEFT_MIDDLE", 13),
                                                   Value("FINGER_LEFT_RING", 14),
                                                   Value("FINGER_LEFT_PINKY", 15),
                                                   Value("FINGER_RIGHT_THUMB", 16),
                                                   Value("FINGER_RIGHT_INDEX", 17),
                                                   Value("FINGER_RIGHT_MIDDLE", 18),
                                                   Value("FINGER_RIGHT_RING", 19),
                                                   Value("FINGER_RIGHT_PINKY", 20),
                                                   Value("LEG_LEFT", 21),
                                                   Value("LEG_RIGHT", 22),
                                                   Value("ANKLE_LEFT", 23),
                                                   Value("ANKLE_RIGHT", 24),
                                                   Value("SOCKS", 25),
                                                   Value("SHOES", 26),
                                                   Value("EAR_LEFT", 27),
                                                   Value("EAR_RIGHT", 28),
                                                   Value("MOUTH", 29),
                                                   Value("VEST", 30),
                                                   Value("JACKET", 31),
                                                   Value("BLAZER", 32),
                                                   Value("BACKPACK", 33),
                                                   Value("FACE", 34),
                                                   Value("NECK", 35),
                                                   Value("HEADPHONES", 36),
                                                   Value("MASCOT", 37)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERACCESSORYDATA_SLOT = Enum(
    "PLAYERACCESSORYDATA_SLOT\0"
    "NONE\0"
    "HEAD\0"
    "TOP\0"
    "UNDERSHIRT\0"
    "BOTTOMS\0"
    "BELT\0"
    "UNDERSHORTS\0"
    "ARM_LEFT\0"
    "ARM_RIGHT\0"
    "WRIST_LEFT\0"
    "WRIST_RIGHT\0"
    "FINGER_LEFT_THUMB\0"
    "FINGER_LEFT_INDEX\0"
    "FINGER_LEFT_MIDDLE\0"
    "FINGER_LEFT_RING\0"
    "FINGER_LEFT_PINKY\0"
    "FINGER_RIGHT_THUMB\0"
    "FINGER_RIGHT_INDEX\0"
    "FINGER_RIGHT_MIDDLE\0"
    "FINGER_RIGHT_RING\0"
    "FINGER_RIGHT_PINKY\0"
    "LEG_LEFT\0"
    "LEG_RIGHT\0"
    "ANKLE_LEFT\0"
    "ANKLE_RIGHT\0"
    "SOCKS\0"
    "SHOES\0"
    "EAR_LEFT\0"
    "EAR_RIGHT\0"
    "MOUTH\0"
    "VEST\0"
    "JACKET\0"
    "BLAZER\0"
    "BACKPACK\0"
    "FACE\0"
    "NECK\0"
    "HEADPHONES\0"
    "MASCOT\0",
    1, k_PLAYERACCESSORYDATA_SLOTValues);

R::ENUMVALUE k_PLAYERDATA_ACCESSORY_FREQUENCYValues[] = {Value("ALWAYS", 0), Value("OFTEN", 1), Value("SOMETIMES", 2),
                                                         Value("RARELY", 3), Value("NEVER", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_ACCESSORY_FREQUENCY = Enum(
    "PLAYERDATA_ACCESSORY_FREQUENCY\0"
    "ALWAYS\0"
    "OFTEN\0"
    "SOMETIMES\0"
    "RARELY\0"
    "NEVER\0",
    4, k_PLAYERDATA_ACCESSORY_FREQUENCYValues);

R::ENUMVALUE k_PLAYERDATA_ATTRIBUTE_TYPEValues[] = {Value("PLAYERDATA_ATTRIBUTE_DrivingLayupAbility", 0),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostFadeawayAbility", 1),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostHookAbility", 2),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostControlAbility", 3),
                                                    Value("PLAYERDATA_ATTRIBUTE_DrawFoulAbility", 4),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotCloseAbility", 5),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotMidrangeAbility", 6),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotThreeAbility", 7),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotFreeThrowAbility", 8),
                                                    Value("PLAYERDATA_ATTRIBUTE_BallControlAbility", 9),
                                                    Value("PLAYERDATA_ATTRIBUTE_PassIQAbility", 10),
                                                    Value("PLAYERDATA_ATTRIBUTE_PassAccuracyAbility", 11),
                                                    Value("PLAYERDATA_ATTRIBUTE_ReboundOffenseAbility", 12),
                                                    Value("PLAYERDATA_ATTRIBUTE_ReboundDefenseAbility", 13),
                                                    Value("PLAYERDATA_ATTRIBUTE_InteriorDefenseAbility", 14),
                                                    Value("PLAYERDATA_ATTRIBUTE_PerimeterDefenseAbility", 15),
                                                    Value("PLAYERDATA_ATTRIBUTE_LateralQuicknessAbility", 16),
                                                    Value("PLAYERDATA_ATTRIBUTE_PassPerceptionAbility", 17),
                                                    Value("PLAYERDATA_ATTRIBUTE_BlockAbility", 18),
                                                    Value("PLAYERDATA_ATTRIBUTE_StealAbility", 19),
                                                    Value("PLAYERDATA_ATTRIBUTE_DefensiveConsistencyAbility", 20),
                                                    Value("PLAYERDATA_ATTRIBUTE_HelpDefenseIQAbility", 21),
                                                    Value("PLAYERDATA_ATTRIBUTE_StandingDunkAbility", 22),
                                                    Value("PLAYERDATA_ATTRIBUTE_DrivingDunkAbility", 23),
                                                    Value("PLAYERDATA_ATTRIBUTE_SpeedAbility", 24),
                                                    Value("PLAYERDATA_ATTRIBUTE_SpeedWithBallAbility", 25),
                                                    Value("PLAYERDATA_ATTRIBUTE_QuicknessAbility", 26),
                                                    Value("PLAYERDATA_ATTRIBUTE_VerticalAbility", 27),
                                                    Value("PLAYERDATA_ATTRIBUTE_StrengthAbility", 28),
                                                    Value("PLAYERDATA_ATTRIBUTE_StaminaAbility", 29),
                                                    Value("PLAYERDATA_ATTRIBUTE_HustleAbility", 30),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotIQAbility", 31),
                                                    Value("PLAYERDATA_ATTRIBUTE_OffensiveConsistencyAbility", 32),
                                                    Value("PLAYERDATA_ATTRIBUTE_Intangibles", 33),
                                                    Value("PLAYERDATA_ATTRIBUTE_Potential", 34),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityHeadAbility", 35),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityNeckAbility", 36),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityBackAbility", 37),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityShoulderLeftAbility", 38),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityShoulderRightAbility", 39),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityElbowLeftAbility", 40),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityElbowRightAbility", 41),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityHipLeftAbility", 42),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityHipRightAbility", 43),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityKneeLeftAbility", 44),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityKneeRightAbility", 45),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityAnkleLeftAbility", 46),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityAnkleRightAbility", 47),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityFootLeftAbility", 48),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityFootRightAbility", 49),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityOtherAbility", 50),
                                                    Value("PLAYERDATA_ATTRIBUTE_EmotionAbility", 51),
                                                    Value("PLAYERDATA_ATTRIBUTE_PassVisionAbility", 52),
                                                    Value("PLAYERDATA_ATTRIBUTE_PickAndRollDefenseIQAbility", 53),
                                                    Value("PLAYERDATA_ATTRIBUTE_HandsAbility", 54),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotContestAbility", 55),
                                                    Value("PLAYERDATA_ATTRIBUTE_ReactionTimeAbility", 56),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotTendency", 57),
                                                    Value("PLAYERDATA_ATTRIBUTE_DrivingLayupTendency", 58),
                                                    Value("PLAYERDATA_ATTRIBUTE_StandingDunkTendency", 59),
                                                    Value("PLAYERDATA_ATTRIBUTE_DrivingDunkTendency", 60),
                                                    Value("PLAYERDATA_ATTRIBUTE_FlashyDunkTendency", 61),
                                                    Value("PLAYERDATA_ATTRIBUTE_AlleyOopTendency", 62),
                                                    Value("PLAYERDATA_ATTRIBUTE_PutbackTendency", 63),
                                                    Value("PLAYERDATA_ATTRIBUTE_CrashTendency", 64),
                                                    Value("PLAYERDATA_ATTRIBUTE_SpinLayupTendency", 65),
                                                    Value("PLAYERDATA_ATTRIBUTE_HopstepLayupTendency", 66),
                                                    Value("PLAYERDATA_ATTRIBUTE_EurostepLayupTendency", 67),
                                                    Value("PLAYERDATA_ATTRIBUTE_FloaterTendency", 68),
                                                    Value("PLAYERDATA_ATTRIBUTE_StepThroughShotTendency", 69),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaUnderTendency", 70),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotCloseTendency", 71),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaCloseLeftTendency", 72),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaCloseCenterTendency", 73),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaCloseRightTendency", 74),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotMidrangeTendency", 75),
                                                    Value("PLAYERDATA_ATTRIBUTE_SpotupShotMidrangeTendency", 76),
                                                    Value("PLAYERDATA_ATTRIBUTE_OffscreenShotMidrangeTendency", 77),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaMediumLeftTendency", 78),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaMediumLeftCenterTendency", 79),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaMediumCenterTendency", 80),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaMediumRightCenterTendency", 81),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaMediumRightTendency", 82),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotThreeTendency", 83),
                                                    Value("PLAYERDATA_ATTRIBUTE_SpotupShotThreeTendency", 84),
                                                    Value("PLAYERDATA_ATTRIBUTE_OffscreenShotThreeTendency", 85),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaThreeLeftTendency", 86),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaThreeLeftCenterTendency", 87),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaThreeCenterTendency", 88),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaThreeRightCenterTendency", 89),
                                                    Value("PLAYERDATA_ATTRIBUTE_ShotAreaThreeRightTendency", 90),
                                                    Value("PLAYERDATA_ATTRIBUTE_ContestedJumperThreeTendency", 91),
                                                    Value("PLAYERDATA_ATTRIBUTE_ContestedJumperMidrangeTendency", 92),
                                                    Value("PLAYERDATA_ATTRIBUTE_StepbackJumperThreeTendency", 93),
                                                    Value("PLAYERDATA_ATTRIBUTE_StepbackJumperMidrangeTendency", 94),
                                                    Value("PLAYERDATA_ATTRIBUTE_SpinJumperTendency", 95),
                                                    Value("PLAYERDATA_ATTRIBUTE_TransitionPullupThreeTendency", 96),
                                                    Value("PLAYERDATA_ATTRIBUTE_DrivePullupThreeTendency", 97),
                                                    Value("PLAYERDATA_ATTRIBUTE_DrivePullupMidrangeTendency", 98),
                                                    Value("PLAYERDATA_ATTRIBUTE_UseGlassTendency", 99),
                                                    Value("PLAYERDATA_ATTRIBUTE_DriveTendency", 100),
                                                    Value("PLAYERDATA_ATTRIBUTE_SpotupDriveTendency", 101),
                                                    Value("PLAYERDATA_ATTRIBUTE_OffscreenDriveTendency", 102),
                                                    Value("PLAYERDATA_ATTRIBUTE_DriveRightTendency", 103),
                                                    Value("PLAYERDATA_ATTRIBUTE_TripleThreatPumpFakeTendency", 104),
                                                    Value("PLAYERDATA_ATTRIBUTE_TripleThreatJabStepTendency", 105),
                                                    Value("PLAYERDATA_ATTRIBUTE_TripleThreatNothingTendency", 106),
                                                    Value("PLAYERDATA_ATTRIBUTE_TripleThreatShootTendency", 107),
                                                    Value("PLAYERDATA_ATTRIBUTE_SetupSizeupTendency", 108),
                                                    Value("PLAYERDATA_ATTRIBUTE_SetupHesitationTendency", 109),
                                                    Value("PLAYERDATA_ATTRIBUTE_SetupNothingTendency", 110),
                                                    Value("PLAYERDATA_ATTRIBUTE_DribbleCrossoverTendency", 111),
                                                    Value("PLAYERDATA_ATTRIBUTE_DribbleSpinTendency", 112),
                                                    Value("PLAYERDATA_ATTRIBUTE_DribbleStepBackTendency", 113),
                                                    Value("PLAYERDATA_ATTRIBUTE_DribbleHalfSpinTendency", 114),
                                                    Value("PLAYERDATA_ATTRIBUTE_DribbleDoubleCrossTendency", 115),
                                                    Value("PLAYERDATA_ATTRIBUTE_DribbleBehindBackTendency", 116),
                                                    Value("PLAYERDATA_ATTRIBUTE_DribbleHesitationTendency", 117),
                                                    Value("PLAYERDATA_ATTRIBUTE_DribbleInAndOutTendency", 118),
                                                    Value("PLAYERDATA_ATTRIBUTE_DribbleNothingTendency", 119),
                                                    Value("PLAYERDATA_ATTRIBUTE_FinishAttackTendency", 120),
                                                    Value("PLAYERDATA_ATTRIBUTE_FindOpenManTendency", 121),
                                                    Value("PLAYERDATA_ATTRIBUTE_TouchTendency", 122),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostUpTendency", 123),
                                                    Value("PLAYERDATA_ATTRIBUTE_RollVsFadeTendency", 124),
                                                    Value("PLAYERDATA_ATTRIBUTE_TransitionSpotupTendency", 125),
                                                    Value("PLAYERDATA_ATTRIBUTE_IsoVsEliteTendency", 126),
                                                    Value("PLAYERDATA_ATTRIBUTE_IsoVsGoodTendency", 127),
                                                    Value("PLAYERDATA_ATTRIBUTE_IsoVsAverageTendency", 128),
                                                    Value("PLAYERDATA_ATTRIBUTE_IsoVsPoorTendency", 129),
                                                    Value("PLAYERDATA_ATTRIBUTE_PlayDisciplineTendency", 130),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostShimmyShotTendency", 131),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostFaceUpTendency", 132),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostBackDownTendency", 133),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostAggressiveBackDownTendency", 134),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostShootTendency", 135),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostHookLeftTendency", 136),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostHookRightTendency", 137),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostFadeLeftTendency", 138),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostFadeRightTendency", 139),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostUpAndUnderTendency", 140),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostHopShotTendency", 141),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostStepbackShotTendency", 142),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostDriveTendency", 143),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostSpinTendency", 144),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostDropStepOutsideTendency", 145),
                                                    Value("PLAYERDATA_ATTRIBUTE_PostDropStepInsideTendency", 146),
                                                    Value("PLAYERDATA_ATTRIBUTE_FlashyPassTendency", 147),
                                                    Value("PLAYERDATA_ATTRIBUTE_AlleyOopPassTendency", 148),
                                                    Value("PLAYERDATA_ATTRIBUTE_InterceptionTendency", 149),
                                                    Value("PLAYERDATA_ATTRIBUTE_TakeChargeTendency", 150),
                                                    Value("PLAYERDATA_ATTRIBUTE_OnBallStealTendency", 151),
                                                    Value("PLAYERDATA_ATTRIBUTE_ContestShotTendency", 152),
                                                    Value("PLAYERDATA_ATTRIBUTE_BlockShotTendency", 153),
                                                    Value("PLAYERDATA_ATTRIBUTE_FoulTendency", 154),
                                                    Value("PLAYERDATA_ATTRIBUTE_HardFoulTendency", 155),
                                                    Value("PLAYERDATA_ATTRIBUTE_OverallAbility", 156),
                                                    Value("PLAYERDATA_ATTRIBUTE_ReboundAbility", 157),
                                                    Value("PLAYERDATA_ATTRIBUTE_DurabilityAbility", 158)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_ATTRIBUTE_TYPE = Enum(
    "PLAYERDATA_ATTRIBUTE_TYPE\0"
    "PLAYERDATA_ATTRIBUTE_DrivingLayupAbility\0"
    "PLAYERDATA_ATTRIBUTE_PostFadeawayAbility\0"
    "PLAYERDATA_ATTRIBUTE_PostHookAbility\0"
    "PLAYERDATA_ATTRIBUTE_PostControlAbility\0"
    "PLAYERDATA_ATTRIBUTE_DrawFoulAbility\0"
    "PLAYERDATA_ATTRIBUTE_ShotCloseAbility\0"
    "PLAYERDATA_ATTRIBUTE_ShotMidrangeAbility\0"
    "PLAYERDATA_ATTRIBUTE_ShotThreeAbility\0"
    "PLAYERDATA_ATTRIBUTE_ShotFreeThrowAbility\0"
    "PLAYERDATA_ATTRIBUTE_BallControlAbility\0"
    "PLAYERDATA_ATTRIBUTE_PassIQAbility\0"
    "PLAYERDATA_ATTRIBUTE_PassAccuracyAbility\0"
    "PLAYERDATA_ATTRIBUTE_ReboundOffenseAbility\0"
    "PLAYERDATA_ATTRIBUTE_ReboundDefenseAbility\0"
    "PLAYERDATA_ATTRIBUTE_InteriorDefenseAbility\0"
    "PLAYERDATA_ATTRIBUTE_PerimeterDefenseAbility\0"
    "PLAYERDATA_ATTRIBUTE_LateralQuicknessAbility\0"
    "PLAYERDATA_ATTRIBUTE_PassPerceptionAbility\0"
    "PLAYERDATA_ATTRIBUTE_BlockAbility\0"
    "PLAYERDATA_ATTRIBUTE_StealAbility\0"
    "PLAYERDATA_ATTRIBUTE_DefensiveConsistencyAbility\0"
    "PLAYERDATA_ATTRIBUTE_HelpDefenseIQAbility\0"
    "PLAYERDATA_ATTRIBUTE_StandingDunkAbility\0"
    "PLAYERDATA_ATTRIBUTE_DrivingDunkAbility\0"
    "PLAYERDATA_ATTRIBUTE_SpeedAbility\0"
    "PLAYERDATA_ATTRIBUTE_SpeedWithBallAbility\0"
    "PLAYERDATA_ATTRIBUTE_QuicknessAbility\0"
    "PLAYERDATA_ATTRIBUTE_VerticalAbility\0"
    "PLAYERDATA_ATTRIBUTE_StrengthAbility\0"
    "PLAYERDATA_ATTRIBUTE_StaminaAbility\0"
    "PLAYERDATA_ATTRIBUTE_HustleAbility\0"
    "PLAYERDATA_ATTRIBUTE_ShotIQAbility\0"
    "PLAYERDATA_ATTRIBUTE_OffensiveConsistencyAbility\0"
    "PLAYERDATA_ATTRIBUTE_Intangibles\0"
    "PLAYERDATA_ATTRIBUTE_Potential\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityHeadAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityNeckAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityBackAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityShoulderLeftAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityShoulderRightAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityElbowLeftAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityElbowRightAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityHipLeftAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityHipRightAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityKneeLeftAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityKneeRightAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityAnkleLeftAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityAnkleRightAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityFootLeftAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityFootRightAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityOtherAbility\0"
    "PLAYERDATA_ATTRIBUTE_EmotionAbility\0"
    "PLAYERDATA_ATTRIBUTE_PassVisionAbility\0"
    "PLAYERDATA_ATTRIBUTE_PickAndRollDefenseIQAbility\0"
    "PLAYERDATA_ATTRIBUTE_HandsAbility\0"
    "PLAYERDATA_ATTRIBUTE_ShotContestAbility\0"
    "PLAYERDATA_ATTRIBUTE_ReactionTimeAbility\0"
    "PLAYERDATA_ATTRIBUTE_ShotTendency\0"
    "PLAYERDATA_ATTRIBUTE_DrivingLayupTendency\0"
    "PLAYERDATA_ATTRIBUTE_StandingDunkTendency\0"
    "PLAYERDATA_ATTRIBUTE_DrivingDunkTendency\0"
    "PLAYERDATA_ATTRIBUTE_FlashyDunkTendency\0"
    "PLAYERDATA_ATTRIBUTE_AlleyOopTendency\0"
    "PLAYERDATA_ATTRIBUTE_PutbackTendency\0"
    "PLAYERDATA_ATTRIBUTE_CrashTendency\0"
    "PLAYERDATA_ATTRIBUTE_SpinLayupTendency\0"
    "PLAYERDATA_ATTRIBUTE_HopstepLayupTendency\0"
    "PLAYERDATA_ATTRIBUTE_EurostepLayupTendency\0"
    "PLAYERDATA_ATTRIBUTE_FloaterTendency\0"
    "PLAYERDATA_ATTRIBUTE_StepThroughShotTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaUnderTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotCloseTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaCloseLeftTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaCloseCenterTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaCloseRightTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotMidrangeTendency\0"
    "PLAYERDATA_ATTRIBUTE_SpotupShotMidrangeTendency\0"
    "PLAYERDATA_ATTRIBUTE_OffscreenShotMidrangeTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaMediumLeftTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaMediumLeftCenterTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaMediumCenterTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaMediumRightCenterTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaMediumRightTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotThreeTendency\0"
    "PLAYERDATA_ATTRIBUTE_SpotupShotThreeTendency\0"
    "PLAYERDATA_ATTRIBUTE_OffscreenShotThreeTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaThreeLeftTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaThreeLeftCenterTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaThreeCenterTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaThreeRightCenterTendency\0"
    "PLAYERDATA_ATTRIBUTE_ShotAreaThreeRightTendency\0"
    "PLAYERDATA_ATTRIBUTE_ContestedJumperThreeTendency\0"
    "PLAYERDATA_ATTRIBUTE_ContestedJumperMidrangeTendency\0"
    "PLAYERDATA_ATTRIBUTE_StepbackJumperThreeTendency\0"
    "PLAYERDATA_ATTRIBUTE_StepbackJumperMidrangeTendency\0"
    "PLAYERDATA_ATTRIBUTE_SpinJumperTendency\0"
    "PLAYERDATA_ATTRIBUTE_TransitionPullupThreeTendency\0"
    "PLAYERDATA_ATTRIBUTE_DrivePullupThreeTendency\0"
    "PLAYERDATA_ATTRIBUTE_DrivePullupMidrangeTendency\0"
    "PLAYERDATA_ATTRIBUTE_UseGlassTendency\0"
    "PLAYERDATA_ATTRIBUTE_DriveTendency\0"
    "PLAYERDATA_ATTRIBUTE_SpotupDriveTendency\0"
    "PLAYERDATA_ATTRIBUTE_OffscreenDriveTendency\0"
    "PLAYERDATA_ATTRIBUTE_DriveRightTendency\0"
    "PLAYERDATA_ATTRIBUTE_TripleThreatPumpFakeTendency\0"
    "PLAYERDATA_ATTRIBUTE_TripleThreatJabStepTendency\0"
    "PLAYERDATA_ATTRIBUTE_TripleThreatNothingTendency\0"
    "PLAYERDATA_ATTRIBUTE_TripleThreatShootTendency\0"
    "PLAYERDATA_ATTRIBUTE_SetupSizeupTendency\0"
    "PLAYERDATA_ATTRIBUTE_SetupHesitationTendency\0"
    "PLAYERDATA_ATTRIBUTE_SetupNothingTendency\0"
    "PLAYERDATA_ATTRIBUTE_DribbleCrossoverTendency\0"
    "PLAYERDATA_ATTRIBUTE_DribbleSpinTendency\0"
    "PLAYERDATA_ATTRIBUTE_DribbleStepBackTendency\0"
    "PLAYERDATA_ATTRIBUTE_DribbleHalfSpinTendency\0"
    "PLAYERDATA_ATTRIBUTE_DribbleDoubleCrossTendency\0"
    "PLAYERDATA_ATTRIBUTE_DribbleBehindBackTendency\0"
    "PLAYERDATA_ATTRIBUTE_DribbleHesitationTendency\0"
    "PLAYERDATA_ATTRIBUTE_DribbleInAndOutTendency\0"
    "PLAYERDATA_ATTRIBUTE_DribbleNothingTendency\0"
    "PLAYERDATA_ATTRIBUTE_FinishAttackTendency\0"
    "PLAYERDATA_ATTRIBUTE_FindOpenManTendency\0"
    "PLAYERDATA_ATTRIBUTE_TouchTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostUpTendency\0"
    "PLAYERDATA_ATTRIBUTE_RollVsFadeTendency\0"
    "PLAYERDATA_ATTRIBUTE_TransitionSpotupTendency\0"
    "PLAYERDATA_ATTRIBUTE_IsoVsEliteTendency\0"
    "PLAYERDATA_ATTRIBUTE_IsoVsGoodTendency\0"
    "PLAYERDATA_ATTRIBUTE_IsoVsAverageTendency\0"
    "PLAYERDATA_ATTRIBUTE_IsoVsPoorTendency\0"
    "PLAYERDATA_ATTRIBUTE_PlayDisciplineTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostShimmyShotTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostFaceUpTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostBackDownTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostAggressiveBackDownTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostShootTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostHookLeftTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostHookRightTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostFadeLeftTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostFadeRightTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostUpAndUnderTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostHopShotTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostStepbackShotTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostDriveTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostSpinTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostDropStepOutsideTendency\0"
    "PLAYERDATA_ATTRIBUTE_PostDropStepInsideTendency\0"
    "PLAYERDATA_ATTRIBUTE_FlashyPassTendency\0"
    "PLAYERDATA_ATTRIBUTE_AlleyOopPassTendency\0"
    "PLAYERDATA_ATTRIBUTE_InterceptionTendency\0"
    "PLAYERDATA_ATTRIBUTE_TakeChargeTendency\0"
    "PLAYERDATA_ATTRIBUTE_OnBallStealTendency\0"
    "PLAYERDATA_ATTRIBUTE_ContestShotTendency\0"
    "PLAYERDATA_ATTRIBUTE_BlockShotTendency\0"
    "PLAYERDATA_ATTRIBUTE_FoulTendency\0"
    "PLAYERDATA_ATTRIBUTE_HardFoulTendency\0"
    "PLAYERDATA_ATTRIBUTE_OverallAbility\0"
    "PLAYERDATA_ATTRIBUTE_ReboundAbility\0"
    "PLAYERDATA_ATTRIBUTE_DurabilityAbility\0",
    4, k_PLAYERDATA_ATTRIBUTE_TYPEValues);

R::ENUMVALUE k_PLAYERDATA_BADGEValues[] = {Value("NONE", 0),
                                           Value("AlphaDog", 1),
                                           Value("Enforcer", 2),
                                           Value("LowFriendliness", 3),
                                           Value("HighFriendliness", 4),
                                           Value("SmallEgo", 5),
                                           Value("BigEgo", 6),
                                           Value("NegativelyMotivated", 7),
                                           Value("PositivelyMotivated", 8),
                                           Value("Expressive", 9),
                                           Value("Unpredictable", 10),
                                           Value("LaidBack", 11),
                                           Value("OnCourtCoach", 12),
                                           Value("BigMarketPlayer", 13),
                                           Value("FairWeatherPlayer", 14),
                                           Value("TaxAvoiderPlayer", 15),
                                           Value("WorkEthic", 16),
                                           Value("Trailblazer", 17),
                                           Value("UltimateTrailblazer", 18),
                                           Value("Motivator", 19),
                                           Value("UltimateMotivator", 20),
                                           Value("CareerGymEliminator", 21),
                                           Value("Acrobat", 22),
                                           Value("AerialWizard", 23),
                                           Value("BackdownPunisher", 24),
                                           Value("Bully", 25),
                                           Value("DreamShake", 26),
                                           Value("PostDropStepper", 27),
                                           Value("FastTwitch", 28),
                                           Value("FearlessFinisher", 29),
                                           Value("GiantSlayer", 30),
                                           Value("LimitlessTakeoff", 31),
                                           Value("Masher", 32),
                                           Value("PostSpinTechnician", 33),
                                           Value("Posterizer", 34),
                                           Value("ProTouch", 35),
                                           Value("RiseUp", 36),
                                           Value("Slithery", 37),
                                           Value("Agent3", 38),
                                           Value("Amped", 39),
                                           Value("Blinders", 40),
                                           Value("CatchAndShoot", 41),
                                           Value("Claymore", 42),
                                           Value("ClutchShooter", 43),
                                           Value("ComebackKid", 44),
                                           Value("CornerSpecialist", 45),
                                           Value("Deadeye", 46),
                                           Value("GreenMachine", 47),
                                           Value("HandDownManDown", 48),
                                           Value("LimitlessRange", 49),
                                           Value("MiddyMagician", 50),
                                           Value("SlipperyOffball", 51),
                                           Value("SpaceCreator", 52),
                                           Value("VolumeShooter", 53),
                                           Value("AnkleBreaker", 54),
                                           Value("BailOut", 55),
                                           Value("BreakStarter", 56),
                                           Value("ClampBreaker", 57),
                                           Value("KillerCombos", 58),
                                           Value("Dimer", 59),
                                           Value("FloorGeneral", 60),
                                           Value("HandlesForDays", 61),
                                           Value("Hyperdrive", 62),
                                           Value("MismatchExpert", 63),
                                           Value("NeedleThreader", 64),
                                           Value("PostPlaymaker", 65),
                                           Value("QuickFirstStep", 66),
                                           Value("SpecialDelivery", 67),
                                           Value("Unpluckable", 68),
                                           Value("ViceGrip", 69),
                                           Value("Anchor", 70),
                                           Value("AnkleBraces", 71),
                                           Value("Challenger", 72),
                                           Value("ChasedownArtist", 73),
                                           Value("Clamps", 74),
                                           Value("Glove", 75),
                                           Value("Interceptor", 76),
                                           Value("Menace", 77),
                                           Value("OffBallPest", 78),
                                           Value("PickDodger", 79),
                                           Value("PostLockdown", 80),
                                           Value("Pogostick", 81),
                                           Value("WorkHorse", 82),
                                           Value("BoxoutBeast", 83),
                                           Value("ReboundChaser", 84),
                                           Value("BrickWall", 85)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_BADGE = Enum(
    "PLAYERDATA_BADGE\0"
    "NONE\0"
    "AlphaDog\0"
    "Enforcer\0"
    "LowFriendliness\0"
    "HighFriendliness\0"
    "SmallEgo\0"
    "BigEgo\0"
    "NegativelyMotivated\0"
    "PositivelyMotivated\0"
    "Expressive\0"
    "Unpredictable\0"
    "LaidBack\0"
    "OnCourtCoach\0"
    "BigMarketPlayer\0"
    "FairWeatherPlayer\0"
    "TaxAvoiderPlayer\0"
    "WorkEthic\0"
    "Trailblazer\0"
    "UltimateTrailblazer\0"
    "Motivator\0"
    "UltimateMotivator\0"
    "CareerGymEliminator\0"
    "Acrobat\0"
    "AerialWizard\0"
    "BackdownPunisher\0"
    "Bully\0"
    "DreamShake\0"
    "PostDropStepper\0"
    "FastTwitch\0"
    "FearlessFinisher\0"
    "GiantSlayer\0"
    "LimitlessTakeoff\0"
    "Masher\0"
    "PostSpinTechnician\0"
    "Posterizer\0"
    "ProTouch\0"
    "RiseUp\0"
    "Slithery\0"
    "Agent3\0"
    "Amped\0"
    "Blinders\0"
    "CatchAndShoot\0"
    "Claymore\0"
    "ClutchShooter\0"
    "ComebackKid\0"
    "CornerSpecialist\0"
    "Deadeye\0"
    "GreenMachine\0"
    "HandDownManDown\0"
    "LimitlessRange\0"
    "MiddyMagician\0"
    "SlipperyOffball\0"
    "SpaceCreator\0"
    "VolumeShooter\0"
    "AnkleBreaker\0"
    "BailOut\0"
    "BreakStarter\0"
    "ClampBreaker\0"
    "KillerCombos\0"
    "Dimer\0"
    "FloorGeneral\0"
    "HandlesForDays\0"
    "Hyperdrive\0"
    "MismatchExpert\0"
    "NeedleThreader\0"
    "PostPlaymaker\0"
    "QuickFirstStep\0"
    "SpecialDelivery\0"
    "Unpluckable\0"
    "ViceGrip\0"
    "Anchor\0"
    "AnkleBraces\0"
    "Challenger\0"
    "ChasedownArtist\0"
    "Clamps\0"
    "Glove\0"
    "Interceptor\0"
    "Menace\0"
    "OffBallPest\0"
    "PickDodger\0"
    "PostLockdown\0"
    "Pogostick\0"
    "WorkHorse\0"
    "BoxoutBeast\0"
    "ReboundChaser\0"
    "BrickWall\0",
    4, k_PLAYERDATA_BADGEValues);

R::ENUMVALUE k_PLAYERDATA_BADGE_LEVELValues[] = {Value("UNEQUIPPED", 0), Value("BRONZE", 1), Value("SILVER", 2),
                                                 Value("GOLD", 3), Value("HALL_OF_FAME", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_BADGE_LEVEL = Enum(
    "PLAYERDATA_BADGE_LEVEL\0"
    "UNEQUIPPED\0"
    "BRONZE\0"
    "SILVER\0"
    "GOLD\0"
    "HALL_OF_FAME\0",
    1, k_PLAYERDATA_BADGE_LEVELValues);

R::ENUMVALUE k_PLAYERDATA_BESTDUNKHANDValues[] = {Value("LEFT", 0), Value("RIGHT", 1), Value("EITHER", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_BESTDUNKHAND = Enum(
    "PLAYERDATA_BESTDUNKHAND\0"
    "LEFT\0"
    "RIGHT\0"
    "EITHER\0",
    4, k_PLAYERDATA_BESTDUNKHANDValues);

R::ENUMVALUE k_PLAYERDATA_BESTHANDValues[] = {Value("PLAYERDATA_BESTHAND_LEFT", 0),
                                              Value("PLAYERDATA_BESTHAND_RIGHT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_BESTHAND = Enum(
    "PLAYERDATA_BESTHAND\0"
    "PLAYERDATA_BESTHAND_LEFT\0"
    "PLAYERDATA_BESTHAND_RIGHT\0",
    4, k_PLAYERDATA_BESTHANDValues);

R::ENUMVALUE k_PLAYERDATA_BODYTYPEValues[] = {Value("THIN", 0), Value("NORMAL", 1), Value("THICK", 2),
                                              Value("BUFF", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_BODYTYPE = Enum(
    "PLAYERDATA_BODYTYPE\0"
    "THIN\0"
    "NORMAL\0"
    "THICK\0"
    "BUFF\0",
    4, k_PLAYERDATA_BODYTYPEValues);

R::ENUMVALUE k_PLAYERDATA_CONTRACT_OPTIONValues[] = {Value("NO_OPTION", 0), Value("TEAM_OPTION", 1),
                                                     Value("PLAYER_OPTION", 2), Value("TEAM_OPTION_2", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_CONTRACT_OPTION = Enum(
    "PLAYERDATA_CONTRACT_OPTION\0"
    "NO_OPTION\0"
    "TEAM_OPTION\0"
    "PLAYER_OPTION\0"
    "TEAM_OPTION_2\0",
    4, k_PLAYERDATA_CONTRACT_OPTIONValues);

R::ENUMVALUE k_PLAYERDATA_CREATED_NICKNAMEValues[] = {Value("ABC", 0),
                                                      Value("AI", 1),
                                                      Value("A_TRAIN", 2),
                                                      Value("B", 3),
                                                      Value("BADDEST_ONE", 4),
                                                      Value("BALLER", 5),
                                                      Value("BIG_CAT", 6),
                                                      Value("BIG_DADDY", 7),
                                                      Value("BIG_DOG", 8),
                                                      Value("BIG_RED", 9),
                                                      Value("BIG_SMOOTH", 10),
                                                      Value("BLACK_HOLE", 11),
                                                      Value("BOOMER", 12),
                                                      Value("BOSS", 13),
                                                      Value("BOTTOMS", 14),
                                                      Value("B_TRAIN", 15),
                                                      Value("BUCKETS", 16),
                                                      Value("CAPTAIN_CLUTCH", 17),
                                                      Value("CHAMP", 18),
                                                      Value("CHE", 19),
                                                      Value("CLUTCH", 20),
                                                      Value("COOL_HANDS", 21),
                                                      Value("COWBOY", 22),
                                                      Value("D", 23),
                                                      Value("DIMES", 24),
                                                      Value("DJ", 25),
                                                      Value("DOC", 26),
                                                      Value("DUB", 27),
                                                      Value("EASY_BREEZY", 28),
                                                      Value("FLASH", 29),
                                                      Value("FREQ", 30),
                                                      Value("FRESH", 31),
                                                      Value("G", 32),
                                                      Value("GARBAGE_MAN", 33),
                                                      Value("GOOSE", 34),
                                                      Value("HOUDINI", 35),
                                                      Value("INSANITY", 36),
                                                      Value("J", 37),
                                                      Value("JUNIOR", 38),
                                                      Value("LIGHTS_OUT", 39),
                                                      Value("LITTLE_GENERAL", 40),
                                                      Value("MAGICIAN", 41),
                                                      Value("MAVERICK", 42),
                                                      Value("MIRACLE_MAN", 43),
                                                      Value("MONEY", 44),
                                                      Value("MP", 45),
                                                      Value("MR_CLUTCH", 46),
                                                      Value("MR_FUNDAMENTALS", 47),
                                                      Value("MR_INCREDIBLE", 48),
                                                      Value("MR_MOVES", 49),
                                                      Value("MR_PERFECT", 50),
                                                      Value("P", 51),
                                                      Value("PRES", 52),
                                                      Value("PRIME_TIME", 53),
                                                      Value("Q", 54),
                                                      Value("RAIN_MAN", 55),
                                                      Value("RED_HOT", 56),
                                                      Value("SHAKE_N_BAKE", 57),
                                                      Value("SHORTY", 58),
                                                      Value("SILK", 59),
                                                      Value("SKINNY", 60),
                                                      Value("SLIM", 61),
                                                      Value("SMOOTH", 62),
                                                      Value("SPEEDY", 63),
                                                      Value("T", 64),
                                                      Value("THE_BEAST", 65),
                                                      Value("THE_BODY_GUARD", 66),
                                                      Value("THE_BULLDOZER", 67),
                                                      Value("THE_CAPTAIN", 68),
                                                      Value("THE_CHOSEN_ONE", 69),
                                                      Value("THE_CLOSER", 70),
                                                      Value("THE_COBRA", 71),
                                                      Value("THE_DOCTOR", 72),
                                                      Value("THE_DUDE", 73),
                                                      Value("THE_ERASER", 74),
                                                      Value("THE_FRANCHISE", 75),
                                                      Value("THE_GENERAL", 76),
                                                      Value("THE_GREAT", 77),
                                                      Value("THE_GREAT_ONE", 78),
                                                      Value("THE_KID", 79),
                                                      Value("THE_MACHINE", 80),
                                                      Value("THE_MAGICIAN", 81),
                                                      Value("THE_MAYOR", 82),
                                                      Value("THE_MONSTER", 83),
                                                      Value("THE_NATURAL", 84),
                                                      Value("THE_PRODIGY", 85),
                                                      Value("THE_PROFESSOR", 86),
                                                      Value("THE_PROPHET", 87),
                                                      Value("THE_QUICK", 88),
                                                      Value("THE_WAITER", 89),
                                                      Value("THE_WIZARD", 90),
                                                      Value("THUNDER", 91),
                                                      Value("TINY", 92),
                                                      Value("Z", 93)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_CREATED_NICKNAME = Enum(
    "PLAYERDATA_CREATED_NICKNAME\0"
    "ABC\0"
    "AI\0"
    "A_TRAIN\0"
    "B\0"
    "BADDEST_ONE\0"
    "BALLER\0"
    "BIG_CAT\0"
    "BIG_DADDY\0"
    "BIG_DOG\0"
    "BIG_RED\0"
    "BIG_SMOOTH\0"
    "BLACK_HOLE\0"
    "BOOMER\0"
    "BOSS\0"
    "BOTTOMS\0"
    "B_TRAIN\0"
    "BUCKETS\0"
    "CAPTAIN_CLUTCH\0"
    "CHAMP\0"
    "CHE\0"
    "CLUTCH\0"
    "COOL_HANDS\0"
    "COWBOY\0"
    "D\0"
    "DIMES\0"
    "DJ\0"
    "DOC\0"
    "DUB\0"
    "EASY_BREEZY\0"
    "FLASH\0"
    "FREQ\0"
    "FRESH\0"
    "G\0"
    "GARBAGE_MAN\0"
    "GOOSE\0"
    "HOUDINI\0"
    "INSANITY\0"
    "J\0"
    "JUNIOR\0"
    "LIGHTS_OUT\0"
    "LITTLE_GENERAL\0"
    "MAGICIAN\0"
    "MAVERICK\0"
    "MIRACLE_MAN\0"
    "MONEY\0"
    "MP\0"
    "MR_CLUTCH\0"
    "MR_FUNDAMENTALS\0"
    "MR_INCREDIBLE\0"
    "MR_MOVES\0"
    "MR_PERFECT\0"
    "P\0"
    "PRES\0"
    "PRIME_TIME\0"
    "Q\0"
    "RAIN_MAN\0"
    "RED_HOT\0"
    "SHAKE_N_BAKE\0"
    "SHORTY\0"
    "SILK\0"
    "SKINNY\0"
    "SLIM\0"
    "SMOOTH\0"
    "SPEEDY\0"
    "T\0"
    "THE_BEAST\0"
    "THE_BODY_GUARD\0"
    "THE_BULLDOZER\0"
    "THE_CAPTAIN\0"
    "THE_CHOSEN_ONE\0"
    "THE_CLOSER\0"
    "THE_COBRA\0"
    "THE_DOCTOR\0"
    "THE_DUDE\0"
    "THE_ERASER\0"
    "THE_FRANCHISE\0"
    "THE_GENERAL\0"
    "THE_GREAT\0"
    "THE_GREAT_ONE\0"
    "THE_KID\0"
    "THE_MACHINE\0"
    "THE_MAGICIAN\0"
    "THE_MAYOR\0"
    "THE_MONSTER\0"
    "THE_NATURAL\0"
    "THE_PRODIGY\0"
    "THE_PROFESSOR\0"
    "THE_PROPHET\0"
    "THE_QUICK\0"
    "THE_WAITER\0"
    "THE_WIZARD\0"
    "THUNDER\0"
    "TINY\0"
    "Z\0",
    4, k_PLAYERDATA_CREATED_NICKNAMEValues);

R::ENUMVALUE k_PLAYERDATA_DEADCAP_TEMP_PLAYER_TYPEValues[] = {Value("NONE", 0), Value("FULL", 1), Value("LIMITED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_DEADCAP_TEMP_PLAYER_TYPE = Enum(
    "PLAYERDATA_DEADCAP_TEMP_PLAYER_TYPE\0"
    "NONE\0"
    "FULL\0"
    "LIMITED\0",
    4, k_PLAYERDATA_DEADCAP_TEMP_PLAYER_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_DUNK_PACKAGE =
    SequentialEnum<"PLAYERDATA_DUNK_PACKAGE",
                   "DEFAULT UNDERBASKETRIMPULLS_1 UNDERBASKETRIMPULLS_2 UNDERBASKETRIMPULLS OneHandUNDERBASKETREGULAR "
                   "#64 TwoFootATHLETIC360S OneFootCradles #35 VIREDURE_{1..11} CONTACT_DUNK_{1..8} UNLOCKABLE_DUNK_1 "
                   "TAKEOVER_DUNK TRAMPOLINE_1 NONE">(4);

XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE =
    SequentialEnum<"PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE",
                   "DEFAULT UNDERBASKETRIMPULLS_1 UNDERBASKETRIMPULLS_2 UNDERBASKETRIMPULLS OneHandUNDERBASKETREGULAR "
                   "#64 TwoFootATHLETIC360S OneFootCradles #35 VIREDURE_{1..11} CONTACT_DUNK_{1..8} UNLOCKABLE_DUNK_1 "
                   "TAKEOVER_DUNK TRAMPOLINE_1 NONE NO_CHANGE">(4);

R::ENUMVALUE k_PLAYERDATA_EGOTISMValues[] = {Value("LOW", 0), Value("MEDIUM", 1), Value("HIGH", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_EGOTISM = Enum(
    "PLAYERDATA_EGOTISM\0"
    "LOW\0"
    "MEDIUM\0"
    "HIGH\0",
    4, k_PLAYERDATA_EGOTISMValues);

R::ENUMVALUE k_PLAYERDATA_EYECOLORValues[] = {Value("BLUE", 0),  Value("BROWN", 1), Value("LIGHT_BROWN", 2),
                                              Value("GREEN", 3), Value("HAZEL", 4), Value("LIGHT_HAZEL", 5),
                                              Value("AMBER", 6), Value("GRAY", 7)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_EYECOLOR = Enum(
    "PLAYERDATA_EYECOLOR\0"
    "BLUE\0"
    "BROWN\0"
    "LIGHT_BROWN\0"
    "GREEN\0"
    "HAZEL\0"
    "LIGHT_HAZEL\0"
    "AMBER\0"
    "GRAY\0",
    4, k_PLAYERDATA_EYECOLORValues);

R::ENUMVALUE k_PLAYERDATA_FACEMASKValues[] = {Value("NONE", 0), Value("FACEMASK", 1), Value("FACEMASK2", 2),
                                              Value("GOGGLES1", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_FACEMASK = Enum(
    "PLAYERDATA_FACEMASK\0"
    "NONE\0"
    "FACEMASK\0"
    "FACEMASK2\0"
    "GOGGLES1\0",
    4, k_PLAYERDATA_FACEMASKValues);

R::ENUMVALUE k_PLAYERDATA_FACETYPEValues[] = {Value("NORMAL", 0), Value("NORMAL_01", 1), Value("NORMAL_02", 2),
                                              Value("NORMAL_03", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_FACETYPE = Enum(
    "PLAYERDATA_FACETYPE\0"
    "NORMAL\0"
    "NORMAL_01\0"
    "NORMAL_02\0"
    "NORMAL_03\0",
    4, k_PLAYERDATA_FACETYPEValues);

R::ENUMVALUE k_PLAYERDATA_FORCE_NON_STARTER_TYPEValues[] = {Value("FALSE", 0), Value("TRUE_WITH_RESET", 1),
                                                            Value("TRUE_FOREVER", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_FORCE_NON_STARTER_TYPE = Enum(
    "PLAYERDATA_FORCE_NON_STARTER_TYPE\0"
    "FALSE\0"
    "TRUE_WITH_RESET\0"
    "TRUE_FOREVER\0",
    4, k_PLAYERDATA_FORCE_NON_STARTER_TYPEValues);

R::ENUMVALUE k_PLAYERDATA_GOGGLESValues[] = {Value("NONE", 0),     Value("GOGGLES1", 1), Value("GOGGLES2", 2),
                                             Value("GOGGLES3", 3), Value("GOGGLES4", 4), Value("GOGGLES5", 5),
                                             Value("GOGGLES6", 6), Value("GOGGLES7", 7), Value("GOGGLES8", 8)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_GOGGLES = Enum(
    "PLAYERDATA_GOGGLES\0"
    "NONE\0"
    "GOGGLES1\0"
    "GOGGLES2\0"
    "GOGGLES3\0"
    "GOGGLES4\0"
    "GOGGLES5\0"
    "GOGGLES6\0"
    "GOGGLES7\0"
    "GOGGLES8\0",
    4, k_PLAYERDATA_GOGGLESValues);

R::ENUMVALUE k_PLAYERDATA_HAIRPATTERNValues[] = {Value("NO_PATTERN", 0), Value("PATTERN1", 1), Value("PATTERN2", 2),
                                                 Value("PATTERN3", 3),   Value("PATTERN4", 4), Value("PATTERN5", 5),
                                                 Value("PATTERN6", 6)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_HAIRPATTERN = Enum(
    "PLAYERDATA_HAIRPATTERN\0"
    "NO_PATTERN\0"
    "PATTERN1\0"
    "PATTERN2\0"
    "PATTERN3\0"
    "PATTERN4\0"
    "PATTERN5\0"
    "PATTERN6\0",
    4, k_PLAYERDATA_HAIRPATTERNValues);

XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_HAIRSTYLE =
    SequentialEnum<"PLAYERDATA_HAIRSTYLE",
                   "NO_HAIR BLOWOUT_AFRO BUZZ FULL PARTED_2 CORNROWS_VERT_HOR SHORT_2 STYLE_N STYLE_O STYLE_P STYLE_Q "
                   "STYLE_R STYLE_T DREADLOCKS DREADLOCKS_MEDIUM HIGH_TOP_FADE_MEDIUM HIGH_TOP_FADE_SHORT "
                   "HIGH_TOP_AFRO_FADE JUICE_BOX_FADE LONG_STRAIGHT MEDDIUM_TWIST_FADE MOHAWK_FADE MOHAWK_LONG "
                   "SIDEPART_MEDIUM PARTED PONYTAIL RECEDING SUMO NATURAL_SHORT NATURAL_SHORT_2 SPIKY SPIKY_2 SPIKY_3 "
                   "NATURAL MESSY_NATURAL SHORT_WAVY TO_BE_REMOVED_BELOW EXTRA_STYLE_{01..16} SHORT_AFRO "
                   "CORNROWS_STYLEA DREADLOCKS_SHORT_FADE DREADLOCKS_SHORT UNDERCUT_SHORT STYLE_V "
                   "MOHAWK_FADE_TOP_BLEACHED MESSY SHORT MULLET UNDERCUT_MEDIUM MALE_STYLE_{65..192} "
                   "FEMALE_STYLE_{01..64}">(4);

R::ENUMVALUE k_PLAYERDATA_HEADBANDValues[] = {Value("NONE", 0),          Value("HEADBAND", 1), Value("HEADBAND_TIE", 2),
                                              Value("HEADBAND_FURY", 3), Value("UNIFORM", 4),  Value("PRIMARY", 5)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_HEADBAND = Enum(
    "PLAYERDATA_HEADBAND\0"
    "NONE\0"
    "HEADBAND\0"
    "HEADBAND_TIE\0"
    "HEADBAND_FURY\0"
    "UNIFORM\0"
    "PRIMARY\0",
    4, k_PLAYERDATA_HEADBANDValues);

R::ENUMVALUE k_PLAYERDATA_HEADBANDLOGO_POSITIONValues[] = {
    Value("NONE", 0), Value("CENTER", 1), Value("THREEQUARTER_RIGHT", 2), Value("RIGHT", 3),
    Value("BACK", 4), Value("LEFT", 5),   Value("THREEQUARTER_LEFT", 6)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_HEADBANDLOGO_POSITION = Enum(
    "PLAYERDATA_HEADBANDLOGO_POSITION\0"
    "NONE\0"
    "CENTER\0"
    "THREEQUARTER_RIGHT\0"
    "RIGHT\0"
    "BACK\0"
    "LEFT\0"
    "THREEQUARTER_LEFT\0",
    4, k_PLAYERDATA_HEADBANDLOGO_POSITIONValues);

R::ENUMVALUE k_PLAYERDATA_INJURYValues[] = {Value("NO_INJURY", 0),
                                            Value("APPENDECTOMY", 1),
                                            Value("ARTHROSCOPIC_SURGERY", 2),
                                            Value("BACK_SPASMS", 3),
                                            Value("BLOODY_NOSE", 4),
                                            Value("BONE_SPURS", 5),
                                            Value("BROKEN_ANKLE", 6),
                                            Value("BROKEN_ARM", 7),
                                            Value("BROKEN_ELBOW", 8),
                                            Value("BROKEN_FINGER", 9),
                                            Value("BROKEN_FOOT", 10),
                                            Value("BROKEN_FOREARM", 11),
                                            Value("BROKEN_HAND", 12),
                                            Value("BROKEN_JAW", 13),
                                            Value("BROKEN_KNEECAP", 14),
                                            Value("BROKEN_LEG", 15),
                                            Value("BROKEN_NOSE", 16),
                                            Value("BROKEN_RIBS", 17),
                                            Value("BROKEN_SHOULDER", 18),
                                            Value("BROKEN_THIGH", 19),
                                            Value("BROKEN_TOE", 20),
                                            Value("BROKEN_VERTEBRAE", 21),
                                            Value("BROKEN_WRIST", 22),
                                            Value("BRUISED_BICEP", 23),
                                            Value("BRUISED_FOREARM", 24),
                                            Value("BRUISED_HEEL", 25),
                                            Value("BRUISED_HIP", 26),
                                            Value("BRUISED_KNEE", 27),
                                            Value("BRUISED_LOWER_BACK", 28),
                                            Value("BRUISED_RIB", 29),
                                            Value("BRUISED_SHOULDER", 30),
                                            Value("BRUISED_STERNUM", 31),
                                            Value("BRUISED_TAILBONE", 32),
                                            Value("COLLAPSED_LUNG", 33),
                                            Value("CONCUSSION", 34),
                                            Value("CRACKED_NECK_VERTEBRAE", 35),
                                            Value("DEEP_THIGH_BRUISE", 36),
                                            Value("DEHYDRATION", 37),
                                            Value("DISLOCATED_ELBOW", 38),
                                            Value("DISLOCATED_FINGER", 39),
                                            Value("DISLOCATED_PATELLA", 40),
                                            Value("ELBOW_SURGERY", 41),
                                            Value("ELBOW_TENDINITIS", 42),
                                            Value("EYE_SURGERY", 43),
                                            Value("FATIGUE", 44),
                                            Value("FLU", 45),
                                            Value("FOOD_POISONING", 46),
                                            Value("FOOT_STRESS_FRACTURE", 47),
                                            Value("FOOT_SURGERY", 48),
                                            Value("FRACTURED_ARM", 49),
                                            Value("FRACTURED_EYE_SOCKET", 50),
                                            Value("FRACTURED_LEG", 51),
                                            Value("HAIRLINE_ARM_FRACTURE", 52),
                                            Value("HAIRLINE_FINGER_FRACTURE", 53),
                                            Value("HAIRLINE_HAND_FRACTURE", 54),
                                            Value("HAND_SURGERY", 55),
                                            Value("HEAD_LACERATION", 56),
                                            Value("HERNIA", 57),
                                            Value("HIGH_ANKLE_SPRAIN", 58),
                                            Value("HIP_SURGERY", 59),
                                            Value("HYPEREXTENDED_ELBOW", 60),
                                            Value("HYPEREXTENDED_KNEE", 61),
                                            Value("HYPEREXTENDED_SHOULDER", 62),
                                            Value("INNER_EAR_INFECTION", 63),
                                            Value("KNEE_SURGERY", 64),
                                            Value("KNEE_TENDINITIS", 65),
                                            Value("LEG_CRAMP", 66),
                                            Value("LOWER_BACK_STRAIN", 67),
                                            Value("LOWER_LEG_STRESS_FRACTURE", 68),
                                            Value("MICROFRACTURE_SURGERY", 69),
                                            Value("MIGRAINE", 70),
                                            Value("NECK_SPASMS", 71),
                                            Value("NOSE_LACERATION", 72),
                                            Value("PERSONAL_REASON", 73),
                                            Value("PINCHED_BACK_NERVE", 74),
                                            Value("PINCHED_ELBOW_NERVE", 75),
                                            Value("PINCHED_NECK_NERVE", 76),
                                            Value("PINCHED_SHOULDER_NERVE", 77),
                                            Value("PLANTAR_FASCIITIS", 78),
                                            Value("POKE_IN_EYE", 79),
                                            Value("PULLED_BICEP", 80),
                                            Value("RUPTURED_ACHILLES", 81),
                                            Value("SEPARATED_SHOULDER", 82),
                                            Value("SEVERE_ANKLE_SPRAIN", 83),
                                            Value("SHIN_SPLINTS", 84),
                                            Value("SHOULDER_TENDINITIS", 85),
                                            Value("SORE_ANKLE", 86),
                                            Value("SORE_BACK", 87),
                                            Value("SORE_FOOT", 88),
                                            Value("SORE_HAMSTRING", 89),
                                            Value("SORE_HAND", 90),
                                            Value("SORE_KNEE", 91),
                                            Value("SORE_NECK", 92),
                                            Value("SORE_WRIST", 93),
                                            Value("SPINAL_INJURY", 94),
                                            Value("SPRAINED_ANKLE", 95),
                                            Value("SPRAINED_ELBOW", 96),
                                            Value("SPRAINED_FINGER", 97),
                                            Value("SPRAINED_FOOT", 98),
                                            Value("SPRAINED_KNEE", 99),
                                            Value("SPRAINED_TOE", 100),
                                            Value("SPRAINED_WRIST", 101),
                                            Value("STOMACH_VIRUS", 102),
                                            Value("STRAINED_ABDOMEN", 103),
                                            Value("STRAINED_ACHILLES", 104),
                                            Value("STRAINED_CALF", 105),
                                            Value("STRAINED_ELBOW", 106),
                                            Value("STRAINED_GROIN", 107),
                                            Value("STRAINED_HAMSTRING", 108),
                                            Value("STRAINED_MCL", 109),
                                            Value("STRAINED_NECK", 110),
                                            Value("STRAINED_OBLIQUE", 111),
                                            Value("STRAINED_QUAD", 112),
                                            Value("SUSPENSION", 113),
                                            Value("THIGH_CRAMP", 114),
                                            Value("TORN_ACHILLES", 115),
                                            Value("TORN_ACL", 116),
                                            Value("TORN_BICEP", 117),
                                            Value("TORN_CALF_MUSCLE", 118),
                                            Value("TORN_HAMSTRING", 119),
                                            Value("TORN_LABRUM", 120),
                                            Value("TORN_LIGAMENT_ELBOW", 121),
                                            Value("TORN_LIGAMENT_FOOT", 122),
                                            Value("TORN_LIGAMENT_HAND", 123),
                                            Value("TORN_MCL", 124),
                                            Value("TORN_MENISCUS", 125),
                                            Value("TORN_PATELLAR_TENDON", 126),
                                            Value("TORN_TRICEP", 127),
                                            Value("TWISTED_ANKLE", 128),
                                            Value("TWISTED_KNEE", 129),
                                            Value("UNKNOWN_ABDOMEN_INJURY", 130),
                                            Value("UNKNOWN_ANKLE_INJURY", 131),
                                            Value("UNKNOWN_ARM_INJURY", 132),
                                            Value("UNKNOWN_BACK_INJURY", 133),
                                            Value("UNKNOWN_ELBOW_INJURY", 134),
                                            Value("UNKNOWN_EYE_INJURY", 135),
                                            Value("UNKNOWN_FINGER_INJURY", 136),
                                            Value("UNKNOWN_FOOT_INJURY", 137),
                                            Value("UNKNOWN_FOREARM_INJURY", 138),
                                            Value("UNKNOWN_HAND_INJURY", 139),
                                            Value("UNKNOWN_HEAD_INJURY", 140),
                                            Value("UNKNOWN_HIP_INJURY", 141),
                                            Value("UNKNOWN_ILLNESS", 142),
                                            Value("UNKNOWN_KNEE_INJURY", 143),
                                            Value("UNKNOWN_LEG_INJURY", 144),
                                            Value("UNKNOWN_NECK_INJURY", 145),
                                            Value("UNKNOWN_NOSE_INJURY", 146),
                                            Value("UNKNOWN_RIB_INJURY", 147),
                                            Value("UNKNOWN_SHOULDER_INJURY", 148),
                                            Value("UNKNOWN_STERNUM_INJURY", 149),
                                            Value("UNKNOWN_THIGH_INJURY", 150),
                                            Value("UNKNOWN_TOE_INJURY", 151),
                                            Value("UNKNOWN_WRIST_INJURY", 152),
                                            Value("WINDED_ABDOMEN", 153)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_INJURY = Enum(
    "PLAYERDATA_INJURY\0"
    "NO_INJURY\0"
    "APPENDECTOMY\0"
    "ARTHROSCOPIC_SURGERY\0"
    "BACK_SPASMS\0"
    "BLOODY_NOSE\0"
    "BONE_SPURS\0"
    "BROKEN_ANKLE\0"
    "BROKEN_ARM\0"
    "BROKEN_ELBOW\0"
    "BROKEN_FINGER\0"
    "BROKEN_FOOT\0"
    "BROKEN_FOREARM\0"
    "BROKEN_HAND\0"
    "BROKEN_JAW\0"
    "BROKEN_KNEECAP\0"
    "BROKEN_LEG\0"
    "BROKEN_NOSE\0"
    "BROKEN_RIBS\0"
    "BROKEN_SHOULDER\0"
    "BROKEN_THIGH\0"
    "BROKEN_TOE\0"
    "BROKEN_VERTEBRAE\0"
    "BROKEN_WRIST\0"
    "BRUISED_BICEP\0"
    "BRUISED_FOREARM\0"
    "BRUISED_HEEL\0"
    "BRUISED_HIP\0"
    "BRUISED_KNEE\0"
    "BRUISED_LOWER_BACK\0"
    "BRUISED_RIB\0"
    "BRUISED_SHOULDER\0"
    "BRUISED_STERNUM\0"
    "BRUISED_TAILBONE\0"
    "COLLAPSED_LUNG\0"
    "CONCUSSION\0"
    "CRACKED_NECK_VERTEBRAE\0"
    "DEEP_THIGH_BRUISE\0"
    "DEHYDRATION\0"
    "DISLOCATED_ELBOW\0"
    "DISLOCATED_FINGER\0"
    "DISLOCATED_PATELLA\0"
    "ELBOW_SURGERY\0"
    "ELBOW_TENDINITIS\0"
    "EYE_SURGERY\0"
    "FATIGUE\0"
    "FLU\0"
    "FOOD_POISONING\0"
    "FOOT_STRESS_FRACTURE\0"
    "FOOT_SURGERY\0"
    "FRACTURED_ARM\0"
    "FRACTURED_EYE_SOCKET\0"
    "FRACTURED_LEG\0"
    "HAIRLINE_ARM_FRACTURE\0"
    "HAIRLINE_FINGER_FRACTURE\0"
    "HAIRLINE_HAND_FRACTURE\0"
    "HAND_SURGERY\0"
    "HEAD_LACERATION\0"
    "HERNIA\0"
    "HIGH_ANKLE_SPRAIN\0"
    "HIP_SURGERY\0"
    "HYPEREXTENDED_ELBOW\0"
    "HYPEREXTENDED_KNEE\0"
    "HYPEREXTENDED_SHOULDER\0"
    "INNER_EAR_INFECTION\0"
    "KNEE_SURGERY\0"
    "KNEE_TENDINITIS\0"
    "LEG_CRAMP\0"
    "LOWER_BACK_STRAIN\0"
    "LOWER_LEG_STRESS_FRACTURE\0"
    "MICROFRACTURE_SURGERY\0"
    "MIGRAINE\0"
    "NECK_SPASMS\0"
    "NOSE_LACERATION\0"
    "PERSONAL_REASON\0"
    "PINCHED_BACK_NERVE\0"
    "PINCHED_ELBOW_NERVE\0"
    "PINCHED_NECK_NERVE\0"
    "PINCHED_SHOULDER_NERVE\0"
    "PLANTAR_FASCIITIS\0"
    "POKE_IN_EYE\0"
    "PULLED_BICEP\0"
    "RUPTURED_ACHILLES\0"
    "SEPARATED_SHOULDER\0"
    "SEVERE_ANKLE_SPRAIN\0"
    "SHIN_SPLINTS\0"
    "SHOULDER_TENDINITIS\0"
    "SORE_ANKLE\0"
    "SORE_BACK\0"
    "SORE_FOOT\0"
    "SORE_HAMSTRING\0"
    "SORE_HAND\0"
    "SORE_KNEE\0"
    "SORE_NECK\0"
    "SORE_WRIST\0"
    "SPINAL_INJURY\0"
    "SPRAINED_ANKLE\0"
    "SPRAINED_ELBOW\0"
    "SPRAINED_FINGER\0"
    "SPRAINED_FOOT\0"
    "SPRAINED_KNEE\0"
    "SPRAINED_TOE\0"
    "SPRAINED_WRIST\0"
    "STOMACH_VIRUS\0"
    "STRAINED_ABDOMEN\0"
    "STRAINED_ACHILLES\0"
    "STRAINED_CALF\0"
    "STRAINED_ELBOW\0"
    "STRAINED_GROIN\0"
    "STRAINED_HAMSTRING\0"
    "STRAINED_MCL\0"
    "STRAINED_NECK\0"
    "STRAINED_OBLIQUE\0"
    "STRAINED_QUAD\0"
    "SUSPENSION\0"
    "THIGH_CRAMP\0"
    "TORN_ACHILLES\0"
    "TORN_ACL\0"
    "TORN_BICEP\0"
    "TORN_CALF_MUSCLE\0"
    "TORN_HAMSTRING\0"
    "TORN_LABRUM\0"
    "TORN_LIGAMENT_ELBOW\0"
    "TORN_LIGAMENT_FOOT\0"
    "TORN_LIGAMENT_HAND\0"
    "TORN_MCL\0"
    "TORN_MENISCUS\0"
    "TORN_PATELLAR_TENDON\0"
    "TORN_TRICEP\0"
    "TWISTED_ANKLE\0"
    "TWISTED_KNEE\0"
    "UNKNOWN_ABDOMEN_INJURY\0"
    "UNKNOWN_ANKLE_INJURY\0"
    "UNKNOWN_ARM_INJURY\0"
    "UNKNOWN_BACK_INJURY\0"
    "UNKNOWN_ELBOW_INJURY\0"
    "UNKNOWN_EYE_INJURY\0"
    "UNKNOWN_FINGER_INJURY\0"
    "UNKNOWN_FOOT_INJURY\0"
    "UNKNOWN_FOREARM_INJURY\0"
    "UNKNOWN_HAND_INJURY\0"
    "UNKNOWN_HEAD_INJURY\0"
    "UNKNOWN_HIP_INJURY\0"
    "UNKNOWN_ILLNESS\0"
    "UNKNOWN_KNEE_INJURY\0"
    "UNKNOWN_LEG_INJURY\0"
    "UNKNOWN_NECK_INJURY\0"
    "UNKNOWN_NOSE_INJURY\0"
    "UNKNOWN_RIB_INJURY\0"
    "UNKNOWN_SHOULDER_INJURY\0"
    "UNKNOWN_STERNUM_INJURY\0"
    "UNKNOWN_THIGH_INJURY\0"
    "UNKNOWN_TOE_INJURY\0"
    "UNKNOWN_WRIST_INJURY\0"
    "WINDED_ABDOMEN\0",
    4, k_PLAYERDATA_INJURYValues);

R::ENUMVALUE k_PLAYERDATA_INJURY_ACCESSORY_BODY_PARTValues[] = {
    Value("ACCESSORY_BODY_PART_NONE", 0),         Value("ACCESSORY_BODY_PART_LEFT_FINGER", 1),
    Value("ACCESSORY_BODY_PART_RIGHT_FINGER", 2), Value("ACCESSORY_BODY_PART_LEFT_WRIST", 3),
    Value("ACCESSORY_BODY_PART_RIGHT_WRIST", 4),  Value("ACCESSORY_BODY_PART_LEFT_ELBOW", 5),
    Value("ACCESSORY_BODY_PART_RIGHT_ELBOW", 6),  Value("ACCESSORY_BODY_PART_LEFT_ARM", 7),
    Value("ACCESSORY_BODY_PART_RIGHT_ARM", 8),    Value("ACCESSORY_BODY_PART_LEFT_LEG", 9),
    Value("ACCESSORY_BODY_PART_RIGHT_LEG", 10),   Value("ACCESSORY_BODY_PART_LEFT_KNEE", 11),
    Value("ACCESSORY_BODY_PART_RIGHT_KNEE", 12),  Value("ACCESSORY_BODY_PART_LEFT_ANKLE", 13),
    Value("ACCESSORY_BODY_PART_RIGHT_ANKLE", 14)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_INJURY_ACCESSORY_BODY_PART = Enum(
    "PLAYERDATA_INJURY_ACCESSORY_BODY_PART\0"
    "ACCESSORY_BODY_PART_NONE\0"
    "ACCESSORY_BODY_PART_LEFT_FINGER\0"
    "ACCESSORY_BODY_PART_RIGHT_FINGER\0"
    "ACCESSORY_BODY_PART_LEFT_WRIST\0"
    "ACCESSORY_BODY_PART_RIGHT_WRIST\0"
    "ACCESSORY_BODY_PART_LEFT_ELBOW\0"
    "ACCESSORY_BODY_PART_RIGHT_ELBOW\0"
    "ACCESSORY_BODY_PART_LEFT_ARM\0"
    "ACCESSORY_BODY_PART_RIGHT_ARM\0"
    "ACCESSORY_BODY_PART_LEFT_LEG\0"
    "ACCESSORY_BODY_PART_RIGHT_LEG\0"
    "ACCESSORY_BODY_PART_LEFT_KNEE\0"
    "ACCESSORY_BODY_PART_RIGHT_KNEE\0"
    "ACCESSORY_BODY_PART_LEFT_ANKLE\0"
    "ACCESSORY_BODY_PART_RIGHT_ANKLE\0",
    4, k_PLAYERDATA_INJURY_ACCESSORY_BODY_PARTValues);

R::ENUMVALUE k_PLAYERDATA_INJURY_HANDLE_ISSUEValues[] = {Value("NONE", 0),       Value("AGGRAVATED", 1),
                                                         Value("HEALED", 2),     Value("NEW", 3),
                                                         Value("PROGRESSED", 4), Value("REGRESSED", 5)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_INJURY_HANDLE_ISSUE = Enum(
    "PLAYERDATA_INJURY_HANDLE_ISSUE\0"
    "NONE\0"
    "AGGRAVATED\0"
    "HEALED\0"
    "NEW\0"
    "PROGRESSED\0"
    "REGRESSED\0",
    4, k_PLAYERDATA_INJURY_HANDLE_ISSUEValues);

R::ENUMVALUE k_PLAYERDATA_JERSEY_NAME_TYPEValues[] = {Value("UNIFORM", 0), Value("LAST", 1), Value("FIRST", 2),
                                                      Value("NICKNAME", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_JERSEY_NAME_TYPE = Enum(
    "PLAYERDATA_JERSEY_NAME_TYPE\0"
    "UNIFORM\0"
    "LAST\0"
    "FIRST\0"
    "NICKNAME\0",
    4, k_PLAYERDATA_JERSEY_NAME_TYPEValues);

R::ENUMVALUE k_PLAYERDATA_MORALE_EVENTValues[] = {Value("NONE", 0),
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
                                                  Value("ATTRITION", 24)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_MORALE_EVENT = Enum(
    "PLAYERDATA_MORALE_EVENT\0"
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
    "ATTRITION\0",
    1, k_PLAYERDATA_MORALE_EVENTValues);

R::ENUMVALUE k_PLAYERDATA_TOVRIN_CLOTHES_TYPEValues[] = {Value("NONE", 0), Value("UNIFORM", 1), Value("SUIT", 2),
                                                         Value("EARBUDS", 3), Value("CASUAL", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_TOVRIN_CLOTHES_TYPE = Enum(
    "PLAYERDATA_TOVRIN_CLOTHES_TYPE\0"
    "NONE\0"
    "UNIFORM\0"
    "SUIT\0"
    "EARBUDS\0"
    "CASUAL\0",
    4, k_PLAYERDATA_TOVRIN_CLOTHES_TYPEValues);

R::ENUMVALUE k_PLAYERDATA_ORG_ROLEValues[] = {Value("EXPENDABLE", 0), Value("DISCARD", 1), Value("CAPSPACE", 2),
                                              Value("PROSPECT", 3),   Value("TENURED", 4), Value("CORE", 5),
                                              Value("FOUNDATION", 6)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_ORG_ROLE = Enum(
    "PLAYERDATA_ORG_ROLE\0"
    "EXPENDABLE\0"
    "DISCARD\0"
    "CAPSPACE\0"
    "PROSPECT\0"
    "TENURED\0"
    "CORE\0"
    "FOUNDATION\0",
    4, k_PLAYERDATA_ORG_ROLEValues);

R::ENUMVALUE k_PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEXValues[] = {
    Value("HEIGHT_00", 0),  Value("HEIGHT_01", 1),  Value("HEIGHT_02", 2),  Value("HEIGHT_03", 3),
    Value("HEIGHT_04", 4),  Value("HEIGHT_05", 5),  Value("HEIGHT_06", 6),  Value("HEIGHT_07", 7),
    Value("HEIGHT_08", 8),  Value("HEIGHT_09", 9),  Value("HEIGHT_10", 10), Value("HEIGHT_11", 11),
    Value("HEIGHT_12", 12), Value("HEIGHT_13", 13), Value("HEIGHT_14", 14), Value("HEIGHT_15", 15),
    Value("HEIGHT_16", 16), Value("HEIGHT_17", 17), Value("HEIGHT_18", 18), Value("HEIGHT_19", 19),
    Value("HEIGHT_20", 20), Value("HEIGHT_21", 21), Value("HEIGHT_22", 22), Value("HEIGHT_23", 23),
    Value("HEIGHT_24", 24), Value("HEIGHT_25", 25), Value("HEIGHT_26", 26), Value("HEIGHT_27", 27),
    Value("HEIGHT_28", 28), Value("HEIGHT_29", 29), Value("HEIGHT_30", 30)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEX = Enum(
    "PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEX\0"
    "HEIGHT_00\0"
    "HEIGHT_01\0"
    "HEIGHT_02\0"
    "HEIGHT_03\0"
    "HEIGHT_04\0"
    "HEIGHT_05\0"
    "HEIGHT_06\0"
    "HEIGHT_07\0"
    "HEIGHT_08\0"
    "HEIGHT_09\0"
    "HEIGHT_10\0"
    "HEIGHT_11\0"
    "HEIGHT_12\0"
    "HEIGHT_13\0"
    "HEIGHT_14\0"
    "HEIGHT_15\0"
    "HEIGHT_16\0"
    "HEIGHT_17\0"
    "HEIGHT_18\0"
    "HEIGHT_19\0"
    "HEIGHT_20\0"
    "HEIGHT_21\0"
    "HEIGHT_22\0"
    "HEIGHT_23\0"
    "HEIGHT_24\0"
    "HEIGHT_25\0"
    "HEIGHT_26\0"
    "HEIGHT_27\0"
    "HEIGHT_28\0"
    "HEIGHT_29\0"
    "HEIGHT_30\0",
    4, k_PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEXValues);

R::ENUMVALUE k_PLAYERDATA_OVERALL_TUNING_LERP_TYPEValues[] = {Value("HEIGHT", 0), Value("POSITION", 1)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_OVERALL_TUNING_LERP_TYPE = Enum(
    "PLAYERDATA_OVERALL_TUNING_LERP_TYPE\0"
    "HEIGHT\0"
    "POSITION\0",
    4, k_PLAYERDATA_OVERALL_TUNING_LERP_TYPEValues);

R::ENUMVALUE k_PLAYERDATA_PLAYERTYPEValues[] = {Value("ALL_AROUND", 0), Value("TWO_WAY", 1),  Value("OFFENSIVE", 2),
                                                Value("DEFENSIVE", 3),  Value("ATHLETIC", 4), Value("REBOUNDING", 5),
                                                Value("PLAYMAKING", 6), Value("OUTSIDE", 7),  Value("INSIDE", 8)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_PLAYERTYPE = Enum(
    "PLAYERDATA_PLAYERTYPE\0"
    "ALL_AROUND\0"
    "TWO_WAY\0"
    "OFFENSIVE\0"
    "DEFENSIVE\0"
    "ATHLETIC\0"
    "REBOUNDING\0"
    "PLAYMAKING\0"
    "OUTSIDE\0"
    "INSIDE\0",
    4, k_PLAYERDATA_PLAYERTYPEValues);

R::ENUMVALUE k_PLAYERDATA_PLAYERTYPE_CATEGORYValues[] = {Value("OVERALL", 0), Value("OFFENSIVE", 1),
                                                         Value("TOVRIN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_PLAYERTYPE_CATEGORY = Enum(
    "PLAYERDATA_PLAYERTYPE_CATEGORY\0"
    "OVERALL\0"
    "OFFENSIVE\0"
    "TOVRIN\0",
    4, k_PLAYERDATA_PLAYERTYPE_CATEGORYValues);

R::ENUMVALUE k_PLAYERDATA_PLAYTYPEValues[] = {
    Value("NONE", 0),      Value("ISOLATION", 1),       Value("ISO_POINT", 2),
    Value("ISO_WING", 3),  Value("PNR_BALLHANDLER", 4), Value("PNR_POINT", 5),
    Value("PNR_WING", 6),  Value("PNR_SCREENER", 7),    Value("LOW_POST", 8),
    Value("HIGH_POST", 9), Value("GUARD_POST", 10),     Value("CUTTER", 11),
    Value("HANDOFF", 12),  Value("SCREEN_MID", 13),     Value("SCREEN_3PT", 14)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_PLAYTYPE = Enum(
    "PLAYERDATA_PLAYTYPE\0"
    "NONE\0"
    "ISOLATION\0"
    "ISO_POINT\0"
    "ISO_WING\0"
    "PNR_BALLHANDLER\0"
    "PNR_POINT\0"
    "PNR_WING\0"
    "PNR_SCREENER\0"
    "LOW_POST\0"
    "HIGH_POST\0"
    "GUARD_POST\0"
    "CUTTER\0"
    "HANDOFF\0"
    "SCREEN_MID\0"
    "SCREEN_3PT\0",
    4, k_PLAYERDATA_PLAYTYPEValues);

R::ENUMVALUE k_PLAYERDATA_POSITIONValues[] = {Value("POINT_GUARD", 0),   Value("SHOOTING_GUARD", 1),
                                              Value("SMALL_FORWARD", 2), Value("POWER_FORWARD", 3),
                                              Value("CENTER", 4),        Value("NONE", 5)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_POSITION = Enum(
    "PLAYERDATA_POSITION\0"
    "POINT_GUARD\0"
    "SHOOTING_GUARD\0"
    "SMALL_FORWARD\0"
    "POWER_FORWARD\0"
    "CENTER\0"
    "NONE\0",
    4, k_PLAYERDATA_POSITIONValues);

R::ENUMVALUE k_PLAYERDATA_PREGAME_OUTFITValues[] = {Value("WARMUPS", 0), Value("HOODIE_UP", 1), Value("HEADPHONE", 2),
                                                    Value("HOODIE_UP_OR_HEADPHONE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_PREGAME_OUTFIT = Enum(
    "PLAYERDATA_PREGAME_OUTFIT\0"
    "WARMUPS\0"
    "HOODIE_UP\0"
    "HEADPHONE\0"
    "HOODIE_UP_OR_HEADPHONE\0",
    4, k_PLAYERDATA_PREGAME_OUTFITValues);

R::ENUMVALUE k_PLAYERDATA_PROGRESSION_CURVEValues[] = {Value("LINEAR", 0), Value("LOGARITHMIC", 1),
                                                       Value("EXPONENTIAL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_PROGRESSION_CURVE = Enum(
    "PLAYERDATA_PROGRESSION_CURVE\0"
    "LINEAR\0"
    "LOGARITHMIC\0"
    "EXPONENTIAL\0",
    4, k_PLAYERDATA_PROGRESSION_CURVEValues);

R::ENUMVALUE k_PLAYERDATA_RESIGN_STATUSValues[] = {Value("NONE", 0), Value("WILL_RESIGN", 1), Value("WILL_RETIRE", 2),
                                                   Value("TEST_FA", 3), Value("REFUSE_RESIGN", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_RESIGN_STATUS = Enum(
    "PLAYERDATA_RESIGN_STATUS\0"
    "NONE\0"
    "WILL_RESIGN\0"
    "WILL_RETIRE\0"
    "TEST_FA\0"
    "REFUSE_RESIGN\0",
    4, k_PLAYERDATA_RESIGN_STATUSValues);

R::ENUMVALUE k_PLAYERDATA_SHOEGEOMETRYValues[] = {Value("MEDIUM_SHOE", 0), Value("LOW_SHOE", 1), Value("HIGH_SHOE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_SHOEGEOMETRY = Enum(
    "PLAYERDATA_SHOEGEOMETRY\0"
    "MEDIUM_SHOE\0"
    "LOW_SHOE\0"
    "HIGH_SHOE\0",
    4, k_PLAYERDATA_SHOEGEOMETRYValues);

XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_SHOEVENDOR = SequentialEnum<"PLAYERDATA_SHOEVENDOR", "NONE #18 SPECIAL">(4);

R::ENUMVALUE k_PLAYERDATA_SHORTSLENGTHValues[] = {Value("LENGTH10", 0), Value("LENGTH9", 1), Value("LENGTH8", 2),
                                                  Value("LENGTH7", 3),  Value("LENGTH6", 4), Value("LENGTH5", 5),
                                                  Value("LENGTH4", 6),  Value("LENGTH3", 7), Value("LENGTH2", 8),
                                                  Value("LENGTH1", 9),  Value("LENGTH0", 10)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_SHORTSLENGTH = Enum(
    "PLAYERDATA_SHORTSLENGTH\0"
    "LENGTH10\0"
    "LENGTH9\0"
    "LENGTH8\0"
    "LENGTH7\0"
    "LENGTH6\0"
    "LENGTH5\0"
    "LENGTH4\0"
    "LENGTH3\0"
    "LENGTH2\0"
    "LENGTH1\0"
    "LENGTH0\0",
    4, k_PLAYERDATA_SHORTSLENGTHValues);

R::ENUMVALUE k_PLAYERDATA_SHORTS_TYPEValues[] = {Value("SHORT", 0), Value("LONG", 1), Value("FOLD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_SHORTS_TYPE = Enum(
    "PLAYERDATA_SHORTS_TYPE\0"
    "SHORT\0"
    "LONG\0"
    "FOLD\0",
    4, k_PLAYERDATA_SHORTS_TYPEValues);

R::ENUMVALUE k_PLAYERDATA_SHOT_ANIM_MODIFIERValues[] = {Value("NORMAL", 0), Value("STRONG", 1),
                                                        Value("VERY_STRONG", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_SHOT_ANIM_MODIFIER = Enum(
    "PLAYERDATA_SHOT_ANIM_MODIFIER\0"
    "NORMAL\0"
    "STRONG\0"
    "VERY_STRONG\0",
    4, k_PLAYERDATA_SHOT_ANIM_MODIFIERValues);

R::ENUMVALUE k_PLAYERDATA_SKINCOLORValues[] = {
    Value("SKINCOLOR_0", 0),     Value("DARKEST_BLACK", 1), Value("SKINCOLOR_2", 2), Value("SKINCOLOR_3", 3),
    Value("DARK_BLACK", 4),      Value("BLACK", 5),         Value("LIGHT_BLACK", 6), Value("DARK_CAUCASIAN", 7),
    Value("LIGHT_CAUCASIAN", 8), Value("SKINCOLOR_9", 9)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_SKINCOLOR = Enum(
    "PLAYERDATA_SKINCOLOR\0"
    "SKINCOLOR_0\0"
    "DARKEST_BLACK\0"
    "SKINCOLOR_2\0"
    "SKINCOLOR_3\0"
    "DARK_BLACK\0"
    "BLACK\0"
    "LIGHT_BLACK\0"
    "DARK_CAUCASIAN\0"
    "LIGHT_CAUCASIAN\0"
    "SKINCOLOR_9\0",
    4, k_PLAYERDATA_SKINCOLORValues);

R::ENUMVALUE k_PLAYERDATA_SKINTYPEValues[] = {Value("NORMAL", 0), Value("RIPPED", 1), Value("DOUGHY", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_SKINTYPE = Enum(
    "PLAYERDATA_SKINTYPE\0"
    "NORMAL\0"
    "RIPPED\0"
    "DOUGHY\0",
    4, k_PLAYERDATA_SKINTYPEValues);

R::ENUMVALUE k_PLAYERDATA_SPECIALCASE_NAMEValues[] = {Value("NONE", 0), Value("FIRST_TWO", 1), Value("FIRST_THREE", 2),
                                                      Value("CREATED_PLAYER", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_SPECIALCASE_NAME = Enum(
    "PLAYERDATA_SPECIALCASE_NAME\0"
    "NONE\0"
    "FIRST_TWO\0"
    "FIRST_THREE\0"
    "CREATED_PLAYER\0",
    4, k_PLAYERDATA_SPECIALCASE_NAMEValues);

R::ENUMVALUE k_PLAYERDATA_STYLE_RATINGValues[] = {Value("GUARD", 0),          Value("FORWARD", 1),
                                                  Value("INSIDE", 2),         Value("OUTSIDE", 3),
                                                  Value("OFFENSE_RATING", 4), Value("DEFENSE_RATING", 5)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_STYLE_RATING = Enum(
    "PLAYERDATA_STYLE_RATING\0"
    "GUARD\0"
    "FORWARD\0"
    "INSIDE\0"
    "OUTSIDE\0"
    "OFFENSE_RATING\0"
    "DEFENSE_RATING\0",
    4, k_PLAYERDATA_STYLE_RATINGValues);

R::ENUMVALUE k_PLAYERDATA_TEAMValues[] = {Value("PLAYERDATA_TEAM_HOME", 0), Value("PLAYERDATA_TEAM_AWAY", 1),
                                          Value("PLAYERDATA_TEAM_NONE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_TEAM = Enum(
    "PLAYERDATA_TEAM\0"
    "PLAYERDATA_TEAM_HOME\0"
    "PLAYERDATA_TEAM_AWAY\0"
    "PLAYERDATA_TEAM_NONE\0",
    4, k_PLAYERDATA_TEAMValues);

R::ENUMVALUE k_PLAYERDATA_TEAM_ROLEValues[] = {Value("BENCH_WARMER_ROLE", 0), Value("FUTURE_PLAYER_ROLE", 1),
                                               Value("ROLE_PLAYER_ROLE", 2),  Value("SIXTH_MAN_ROLE", 3),
                                               Value("STARTER_ROLE", 4),      Value("SUPERSTAR_ROLE", 5)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_TEAM_ROLE = Enum(
    "PLAYERDATA_TEAM_ROLE\0"
    "BENCH_WARMER_ROLE\0"
    "FUTURE_PLAYER_ROLE\0"
    "ROLE_PLAYER_ROLE\0"
    "SIXTH_MAN_ROLE\0"
    "STARTER_ROLE\0"
    "SUPERSTAR_ROLE\0",
    4, k_PLAYERDATA_TEAM_ROLEValues);

R::ENUMVALUE k_PLAYERDATA_TYPEValues[] = {Value("NORMAL", 0),
                                          Value("CREATED", 1),
                                          Value("CLONED", 2),
                                          Value("ONLINE", 3),
                                          Value("OFFSEASON_DRAFT_CLASS", 4),
                                          Value("DRUMAL_STORY", 5),
                                          Value("FAKE", 6),
                                          Value("HISTORIC_DRAFT_CLASS", 7)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_TYPE = Enum(
    "PLAYERDATA_TYPE\0"
    "NORMAL\0"
    "CREATED\0"
    "CLONED\0"
    "ONLINE\0"
    "OFFSEASON_DRAFT_CLASS\0"
    "DRUMAL_STORY\0"
    "FAKE\0"
    "HISTORIC_DRAFT_CLASS\0",
    4, k_PLAYERDATA_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_UNIQUE_SIGNATURE_ID =
    SequentialEnum<"PLAYERDATA_UNIQUE_SIGNATURE_ID", "NONE #249">(4);

R::ENUMVALUE k_PLAYERDATA_VOICE_TYPEValues[] = {Value("BLACK_HIGH", 0), Value("BLACK_LOW", 1),
                                                Value("CAUCASIAN_HIGH", 2), Value("CAUCASIAN_LOW", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_VOICE_TYPE = Enum(
    "PLAYERDATA_VOICE_TYPE\0"
    "BLACK_HIGH\0"
    "BLACK_LOW\0"
    "CAUCASIAN_HIGH\0"
    "CAUCASIAN_LOW\0",
    4, k_PLAYERDATA_VOICE_TYPEValues);

R::ENUMVALUE k_PLAYERDATA_WAGEDISTRIBUTIONValues[] = {Value("CUSTOM", 0), Value("ASCEND_BIRD", 1), Value("ASCEND", 2),
                                                      Value("FLAT", 3), Value("DESCEND", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_WAGEDISTRIBUTION = Enum(
    "PLAYERDATA_WAGEDISTRIBUTION\0"
    "CUSTOM\0"
    "ASCEND_BIRD\0"
    "ASCEND\0"
    "FLAT\0"
    "DESCEND\0",
    4, k_PLAYERDATA_WAGEDISTRIBUTIONValues);

R::ENUMVALUE k_PLAYERDATA_WEAR_AND_TEAR_BODY_PARTValues[] = {
    Value("HEAD", 0),           Value("NECK", 1),       Value("BACK", 2),        Value("SHOULDER_LEFT", 3),
    Value("SHOULDER_RIGHT", 4), Value("ELBOW_LEFT", 5), Value("ELBOW_RIGHT", 6), Value("HIP_LEFT", 7),
    Value("HIP_RIGHT", 8),      Value("KNEE_LEFT", 9),  Value("KNEE_RIGHT", 10), Value("ANKLE_LEFT", 11),
    Value("ANKLE_RIGHT", 12),   Value("FOOT_LEFT", 13), Value("FOOT_RIGHT", 14), Value("OTHER", 15)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_WEAR_AND_TEAR_BODY_PART = Enum(
    "PLAYERDATA_WEAR_AND_TEAR_BODY_PART\0"
    "HEAD\0"
    "NECK\0"
    "BACK\0"
    "SHOULDER_LEFT\0"
    "SHOULDER_RIGHT\0"
    "ELBOW_LEFT\0"
    "ELBOW_RIGHT\0"
    "HIP_LEFT\0"
    "HIP_RIGHT\0"
    "KNEE_LEFT\0"
    "KNEE_RIGHT\0"
    "ANKLE_LEFT\0"
    "ANKLE_RIGHT\0"
    "FOOT_LEFT\0"
    "FOOT_RIGHT\0"
    "OTHER\0",
    4, k_PLAYERDATA_WEAR_AND_TEAR_BODY_PARTValues);

R::ENUMVALUE k_PLAYERDATA_WORK_ETHICValues[] = {Value("LOW", 0), Value("MEDIUM", 1), Value("HIGH", 2),
                                                Value("VERY_HIGH", 3), Value("LEGENDARY", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERDATA_WORK_ETHIC = Enum(
    "PLAYERDATA_WORK_ETHIC\0"
    "LOW\0"
    "MEDIUM\0"
    "HIGH\0"
    "VERY_HIGH\0"
    "LEGENDARY\0",
    4, k_PLAYERDATA_WORK_ETHICValues);

R::ENUMVALUE k_PLAYERRATINGDATA_POSITIONValues[] = {Value("PG", 0), Value("SG", 1), Value("SF", 2), Value("PF", 3),
                                                    Value("C", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYERRATINGDATA_POSITION = Enum(
    "PLAYERRATINGDATA_POSITION\0"
    "PG\0"
    "SG\0"
    "SF\0"
    "PF\0"
    "C\0",
    4, k_PLAYERRATINGDATA_POSITIONValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_ACCESSORY_COLORSValues[] = {Value("WHITE", 0),
                                                             Value("BLACK", 1),
                                                             Value("UNIFORM_1", 2),
                                                             Value("UNIFORM_2", 3),
                                                             Value("UNIFORM_3", 4),
                                                             Value("UNIFORM_ARMSLEEVE", 5),
                                                             Value("UNIFORM_LEGSLEEVE", 6)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_ACCESSORY_COLORS = Enum(
    "PLAYER_APPEARANCE_ACCESSORY_COLORS\0"
    "WHITE\0"
    "BLACK\0"
    "UNIFORM_1\0"
    "UNIFORM_2\0"
    "UNIFORM_3\0"
    "UNIFORM_ARMSLEEVE\0"
    "UNIFORM_LEGSLEEVE\0",
    4, k_PLAYER_APPEARANCE_ACCESSORY_COLORSValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_ANKLEITEMSValues[] = {Value("NOITEM", 0), Value("BRACE", 1), Value("TAPE", 2),
                                                       Value("DOVRAN", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_ANKLEITEMS = Enum(
    "PLAYER_APPEARANCE_ANKLEITEMS\0"
    "NOITEM\0"
    "BRACE\0"
    "TAPE\0"
    "DOVRAN\0",
    4, k_PLAYER_APPEARANCE_ANKLEITEMSValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_ARMITEMSValues[] = {Value("NOITEM", 0),
                                                     Value("SLEEVE", 1),
                                                     Value("PADDED_SLEEVE", 2),
                                                     Value("FOREARM_SLEEVE", 3),
                                                     Value("SHORT_SHOULDER", 4),
                                                     Value("LONG_SHOULDER", 5),
                                                     Value("THICK_SLEEVE", 6),
                                                     Value("ANGULAR_SLEEVE", 7),
                                                     Value("SLEEVE_SOLMARK_BLK", 8),
                                                     Value("SLEEVE_SOLMARK_WHT", 9),
                                                     Value("SLEEVE_MARLOW_WHT", 10),
                                                     Value("ARMSLEEVE_FOREARM_SOLMARK_BLK", 11),
                                                     Value("ARMSLEEVE_FOREARM_SOLMARK_WHT", 12),
                                                     Value("ARMSLEEVE_FOREARM_MARLOW_BLK", 13),
                                                     Value("ARMSLEEVE_FOREARM_MARLOW_WHT", 14),
                                                     Value("ARMSLEEVE_PAD_ANGULAR_SOLMARK_BLK", 15),
                                                     Value("ARMSLEEVE_PAD_ANGULAR_SOLMARK_WHT", 16),
                                                     Value("ARMSLEEVE_PAD_ANGULAR_MARLOW_BLK", 17),
                                                     Value("ARMSLEEVE_PAD_ANGULAR_MARLOW_WHT", 18),
                                                     Value("ARMSLEEVE_PAD_OVAL_SOLMARK_BLK", 19),
                                                     Value("ARMSLEEVE_PAD_OVAL_SOLMARK_WHT", 20),
                                                     Value("ARMSLEEVE_PAD_OVAL_MARLOW_BLK", 21),
                                                     Value("ARMSLEEVE_PAD_OVAL_MARLOW_WHT", 22),
                                                     Value("ARMSLEEVE_FOLDED", 23)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_ARMITEMS = Enum(
    "PLAYER_APPEARANCE_ARMITEMS\0"
    "NOITEM\0"
    "SLEEVE\0"
    "PADDED_SLEEVE\0"
    "FOREARM_SLEEVE\0"
    "SHORT_SHOULDER\0"
    "LONG_SHOULDER\0"
    "THICK_SLEEVE\0"
    "ANGULAR_SLEEVE\0"
    "SLEEVE_SOLMARK_BLK\0"
    "SLEEVE_SOLMARK_WHT\0"
    "SLEEVE_MARLOW_WHT\0"
    "ARMSLEEVE_FOREARM_SOLMARK_BLK\0"
    "ARMSLEEVE_FOREARM_SOLMARK_WHT\0"
    "ARMSLEEVE_FOREARM_MARLOW_BLK\0"
    "ARMSLEEVE_FOREARM_MARLOW_WHT\0"
    "ARMSLEEVE_PAD_ANGULAR_SOLMARK_BLK\0"
    "ARMSLEEVE_PAD_ANGULAR_SOLMARK_WHT\0"
    "ARMSLEEVE_PAD_ANGULAR_MARLOW_BLK\0"
    "ARMSLEEVE_PAD_ANGULAR_MARLOW_WHT\0"
    "ARMSLEEVE_PAD_OVAL_SOLMARK_BLK\0"
    "ARMSLEEVE_PAD_OVAL_SOLMARK_WHT\0"
    "ARMSLEEVE_PAD_OVAL_MARLOW_BLK\0"
    "ARMSLEEVE_PAD_OVAL_MARLOW_WHT\0"
    "ARMSLEEVE_FOLDED\0",
    4, k_PLAYER_APPEARANCE_ARMITEMSValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_ARMTAPEValues[] = {Value("NOITEM", 0), Value("SHOULDER", 1)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_ARMTAPE = Enum(
    "PLAYER_APPEARANCE_ARMTAPE\0"
    "NOITEM\0"
    "SHOULDER\0",
    4, k_PLAYER_APPEARANCE_ARMTAPEValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_BEARDSTYLEValues[] = {
    Value("NOITEM", 0),   Value("BEARD1", 1),   Value("BEARD2", 2),   Value("BEARD3", 3),   Value("BEARD4", 4),
    Value("BEARD5", 5),   Value("BEARD6", 6),   Value("BEARD7", 7),   Value("BEARD8", 8),   Value("BEARD9", 9),
    Value("BEARD10", 10), Value("BEARD11", 11), Value("BEARD12", 12), Value("BEARD13", 13), Value("BEARD14", 14),
    Value("BEARD15", 15), Value("BEARD16", 16), Value("BEARD17", 17), Value("BEARD18", 18), Value("BEARD19", 19),
    Value("BEARD20", 20), Value("BEARD21", 21), Value("BEARD22", 22), Value("BEARD23", 23), Value("BEARD24", 24),
    Value("BEARD25", 25), Value("BEARD26", 26), Value("BEARD27", 27), Value("BEARD28", 28), Value("BEARD29", 29),
    Value("BEARD30", 30), Value("BEARD31", 31), Value("BEARD32", 32), Value("BEARD33", 33), Value("BEARD34", 34),
    Value("BEARD35", 35), Value("BEARD36", 36), Value("BEARD37", 37), Value("BEARD38", 38), Value("BEARD39", 39),
    Value("BEARD40", 40), Value("BEARD41", 41), Value("BEARD42", 42), Value("BEARD43", 43), Value("BEARD44", 44),
    Value("BEARD45", 45), Value("BEARD46", 46), Value("BEARD47", 47), Value("BEARD48", 48), Value("BEARD49", 49),
    Value("BEARD50", 50)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_BEARDSTYLE = Enum(
    "PLAYER_APPEARANCE_BEARDSTYLE\0"
    "NOITEM\0"
    "BEARD1\0"
    "BEARD2\0"
    "BEARD3\0"
    "BEARD4\0"
    "BEARD5\0"
    "BEARD6\0"
    "BEARD7\0"
    "BEARD8\0"
    "BEARD9\0"
    "BEARD10\0"
    "BEARD11\0"
    "BEARD12\0"
    "BEARD13\0"
    "BEARD14\0"
    "BEARD15\0"
    "BEARD16\0"
    "BEARD17\0"
    "BEARD18\0"
    "BEARD19\0"
    "BEARD20\0"
    "BEARD21\0"
    "BEARD22\0"
    "BEARD23\0"
    "BEARD24\0"
    "BEARD25\0"
    "BEARD26\0"
    "BEARD27\0"
    "BEARD28\0"
    "BEARD29\0"
    "BEARD30\0"
    "BEARD31\0"
    "BEARD32\0"
    "BEARD33\0"
    "BEARD34\0"
    "BEARD35\0"
    "BEARD36\0"
    "BEARD37\0"
    "BEARD38\0"
    "BEARD39\0"
    "BEARD40\0"
    "BEARD41\0"
    "BEARD42\0"
    "BEARD43\0"
    "BEARD44\0"
    "BEARD45\0"
    "BEARD46\0"
    "BEARD47\0"
    "BEARD48\0"
    "BEARD49\0"
    "BEARD50\0",
    4, k_PLAYER_APPEARANCE_BEARDSTYLEValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_BLEMISHESValues[] = {Value("NOITEM", 0), Value("BLEMISH_1", 1), Value("BLEMISH_2", 2),
                                                      Value("BLEMISH_3", 3), Value("BLEMISH_4", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_BLEMISHES = Enum(
    "PLAYER_APPEARANCE_BLEMISHES\0"
    "NOITEM\0"
    "BLEMISH_1\0"
    "BLEMISH_2\0"
    "BLEMISH_3\0"
    "BLEMISH_4\0",
    4, k_PLAYER_APPEARANCE_BLEMISHESValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_BODYSHAPEValues[] = {Value("AVERAGE", 0),     Value("BODYSHAPE01", 1),
                                                      Value("BODYSHAPE02", 2), Value("BODYSHAPE03", 3),
                                                      Value("BODYSHAPE04", 4), Value("BODYSHAPE05", 5)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_BODYSHAPE = Enum(
    "PLAYER_APPEARANCE_BODYSHAPE\0"
    "AVERAGE\0"
    "BODYSHAPE01\0"
    "BODYSHAPE02\0"
    "BODYSHAPE03\0"
    "BODYSHAPE04\0"
    "BODYSHAPE05\0",
    4, k_PLAYER_APPEARANCE_BODYSHAPEValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_DISCOLORATIONSValues[] = {Value("NOITEM", 0), Value("DISCOLORATION_1", 1),
                                                           Value("DISCOLORATION_2", 2), Value("DISCOLORATION_3", 3),
                                                           Value("DISCOLORATION_4", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_DISCOLORATIONS = Enum(
    "PLAYER_APPEARANCE_DISCOLORATIONS\0"
    "NOITEM\0"
    "DISCOLORATION_1\0"
    "DISCOLORATION_2\0"
    "DISCOLORATION_3\0"
    "DISCOLORATION_4\0",
    4, k_PLAYER_APPEARANCE_DISCOLORATIONSValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_ELBOWITEMSValues[] = {
    Value("NOITEM", 0),     Value("PAD", 1),       Value("SLEEVE", 2), Value("LOW_BAND", 3),
    Value("ELBOW_BAND", 4), Value("HIGH_BAND", 5), Value("FOREARM", 6)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_ELBOWITEMS = Enum(
    "PLAYER_APPEARANCE_ELBOWITEMS\0"
    "NOITEM\0"
    "PAD\0"
    "SLEEVE\0"
    "LOW_BAND\0"
    "ELBOW_BAND\0"
    "HIGH_BAND\0"
    "FOREARM\0",
    4, k_PLAYER_APPEARANCE_ELBOWITEMSValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORSValues[] = {Value("WHITE", 0),
                                                                      Value("BLACK", 1),
                                                                      Value("UNIFORM_1", 2),
                                                                      Value("UNIFORM_2", 3),
                                                                      Value("UNIFORM_3", 4),
                                                                      Value("UNIFORM_ARMSLEEVE", 5),
                                                                      Value("UNIFORM_LEGSLEEVE", 6),
                                                                      Value("NAVY", 7),
                                                                      Value("BLUE", 8),
                                                                      Value("GREEN", 9),
                                                                      Value("YELLOW", 10),
                                                                      Value("RED", 11),
                                                                      Value("GRAY", 12),
                                                                      Value("PURPLE", 13),
                                                                      Value("ORANGE", 14),
                                                                      Value("TAN", 15)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS = Enum(
    "PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS\0"
    "WHITE\0"
    "BLACK\0"
    "UNIFORM_1\0"
    "UNIFORM_2\0"
    "UNIFORM_3\0"
    "UNIFORM_ARMSLEEVE\0"
    "UNIFORM_LEGSLEEVE\0"
    "NAVY\0"
    "BLUE\0"
    "GREEN\0"
    "YELLOW\0"
    "RED\0"
    "GRAY\0"
    "PURPLE\0"
    "ORANGE\0"
    "TAN\0",
    4, k_PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORSValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_EYEBROWSTYLEValues[] = {
    Value("NOITEM", 0),     Value("EYEBROW1", 1),   Value("EYEBROW2", 2),   Value("EYEBROW3", 3),
    Value("EYEBROW4", 4),   Value("EYEBROW5", 5),   Value("EYEBROW6", 6),   Value("EYEBROW7", 7),
    Value("EYEBROW8", 8),   Value("EYEBROW9", 9),   Value("EYEBROW10", 10), Value("EYEBROW11", 11),
    Value("EYEBROW12", 12), Value("EYEBROW13", 13), Value("EYEBROW14", 14), Value("EYEBROW15", 15),
    Value("EYEBROW16", 16), Value("EYEBROW17", 17), Value("EYEBROW18", 18), Value("EYEBROW19", 19),
    Value("EYEBROW20", 20), Value("EYEBROW21", 21), Value("EYEBROW22", 22), Value("EYEBROW23", 23),
    Value("EYEBROW24", 24), Value("EYEBROW25", 25), Value("EYEBROW26", 26), Value("EYEBROW27", 27),
    Value("EYEBROW28", 28), Value("EYEBROW29", 29), Value("EYEBROW30", 30)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_EYEBROWSTYLE = Enum(
    "PLAYER_APPEARANCE_EYEBROWSTYLE\0"
    "NOITEM\0"
    "EYEBROW1\0"
    "EYEBROW2\0"
    "EYEBROW3\0"
    "EYEBROW4\0"
    "EYEBROW5\0"
    "EYEBROW6\0"
    "EYEBROW7\0"
    "EYEBROW8\0"
    "EYEBROW9\0"
    "EYEBROW10\0"
    "EYEBROW11\0"
    "EYEBROW12\0"
    "EYEBROW13\0"
    "EYEBROW14\0"
    "EYEBROW15\0"
    "EYEBROW16\0"
    "EYEBROW17\0"
    "EYEBROW18\0"
    "EYEBROW19\0"
    "EYEBROW20\0"
    "EYEBROW21\0"
    "EYEBROW22\0"
    "EYEBROW23\0"
    "EYEBROW24\0"
    "EYEBROW25\0"
    "EYEBROW26\0"
    "EYEBROW27\0"
    "EYEBROW28\0"
    "EYEBROW29\0"
    "EYEBROW30\0",
    4, k_PLAYER_APPEARANCE_EYEBROWSTYLEValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_FINGERITEMSValues[] = {
    Value("NOITEM", 0),     Value("INDEX", 1),     Value("MIDDLE", 2),       Value("RING", 3),
    Value("PINKY", 4),      Value("HANDWRAP", 5),  Value("INDEX_MIDDLE", 6), Value("MIDDLE_RING", 7),
    Value("RING_PINKY", 8), Value("INDEX_RING", 9)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_FINGERITEMS = Enum(
    "PLAYER_APPEARANCE_FINGERITEMS\0"
    "NOITEM\0"
    "INDEX\0"
    "MIDDLE\0"
    "RING\0"
    "PINKY\0"
    "HANDWRAP\0"
    "INDEX_MIDDLE\0"
    "MIDDLE_RING\0"
    "RING_PINKY\0"
    "INDEX_RING\0",
    4, k_PLAYER_APPEARANCE_FINGERITEMSValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_GOATEESTYLEValues[] = {
    Value("NOITEM", 0),    Value("GOATEE1", 1),   Value("GOATEE2", 2),   Value("GOATEE3", 3),   Value("GOATEE4", 4),
    Value("GOATEE5", 5),   Value("GOATEE6", 6),   Value("GOATEE7", 7),   Value("GOATEE8", 8),   Value("GOATEE9", 9),
    Value("GOATEE10", 10), Value("GOATEE11", 11), Value("GOATEE12", 12), Value("GOATEE13", 13), Value("GOATEE14", 14),
    Value("GOATEE15", 15), Value("GOATEE16", 16), Value("GOATEE17", 17), Value("GOATEE18", 18), Value("GOATEE19", 19),
    Value("GOATEE20", 20), Value("GOATEE21", 21), Value("GOATEE22", 22), Value("GOATEE23", 23), Value("GOATEE24", 24),
    Value("GOATEE25", 25), Value("GOATEE26", 26), Value("GOATEE27", 27), Value("GOATEE28", 28), Value("GOATEE29", 29),
    Value("GOATEE30", 30), Value("GOATEE31", 31), Value("GOATEE32", 32), Value("GOATEE33", 33), Value("GOATEE34", 34),
    Value("GOATEE35", 35), Value("GOATEE36", 36), Value("GOATEE37", 37), Value("GOATEE38", 38), Value("GOATEE39", 39),
    Value("GOATEE40", 40), Value("GOATEE41", 41), Value("GOATEE42", 42), Value("GOATEE43", 43), Value("GOATEE44", 44),
    Value("GOATEE45", 45), Value("GOATEE46", 46), Value("GOATEE47", 47), Value("GOATEE48", 48), Value("GOATEE49", 49),
    Value("GOATEE50", 50)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_GOATEESTYLE = Enum(
    "PLAYER_APPEARANCE_GOATEESTYLE\0"
    "NOITEM\0"
    "GOATEE1\0"
    "GOATEE2\0"
    "GOATEE3\0"
    "GOATEE4\0"
    "GOATEE5\0"
    "GOATEE6\0"
    "GOATEE7\0"
    "GOATEE8\0"
    "GOATEE9\0"
    "GOATEE10\0"
    "GOATEE11\0"
    "GOATEE12\0"
    "GOATEE13\0"
    "GOATEE14\0"
    "GOATEE15\0"
    "GOATEE16\0"
    "GOATEE17\0"
    "GOATEE18\0"
    "GOATEE19\0"
    "GOATEE20\0"
    "GOATEE21\0"
    "GOATEE22\0"
    "GOATEE23\0"
    "GOATEE24\0"
    "GOATEE25\0"
    "GOATEE26\0"
    "GOATEE27\0"
    "GOATEE28\0"
    "GOATEE29\0"
    "GOATEE30\0"
    "GOATEE31\0"
    "GOATEE32\0"
    "GOATEE33\0"
    "GOATEE34\0"
    "GOATEE35\0"
    "GOATEE36\0"
    "GOATEE37\0"
    "GOATEE38\0"
    "GOATEE39\0"
    "GOATEE40\0"
    "GOATEE41\0"
    "GOATEE42\0"
    "GOATEE43\0"
    "GOATEE44\0"
    "GOATEE45\0"
    "GOATEE46\0"
    "GOATEE47\0"
    "GOATEE48\0"
    "GOATEE49\0"
    "GOATEE50\0",
    4, k_PLAYER_APPEARANCE_GOATEESTYLEValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_HAIRCOLORValues[] = {
    Value("BLACK", 0),        Value("DARKBROWN", 1),   Value("LIGHTBROWN", 2), Value("DARKBLONDE", 3),
    Value("MEDIUMBLONDE", 4), Value("LIGHTBLONDE", 5), Value("RED", 6),        Value("GRAY", 7),
    Value("LIGHT_GRAY", 8),   Value("WHITE", 9),       Value("GREEN", 10),     Value("YELLOW", 11),
    Value("BLUE", 12),        Value("BRIGHT_RED", 13), Value("PINK", 14),      Value("PURPLE", 15),
    Value("ORANGE", 16)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_HAIRCOLOR = Enum(
    "PLAYER_APPEARANCE_HAIRCOLOR\0"
    "BLACK\0"
    "DARKBROWN\0"
    "LIGHTBROWN\0"
    "DARKBLONDE\0"
    "MEDIUMBLONDE\0"
    "LIGHTBLONDE\0"
    "RED\0"
    "GRAY\0"
    "LIGHT_GRAY\0"
    "WHITE\0"
    "GREEN\0"
    "YELLOW\0"
    "BLUE\0"
    "BRIGHT_RED\0"
    "PINK\0"
    "PURPLE\0"
    "ORANGE\0",
    4, k_PLAYER_APPEARANCE_HAIRCOLORValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_KNEEITEMSValues[] = {
    Value("NOITEM", 0),      Value("PAD", 1),          Value("HEX_PAD", 2),      Value("BRACE", 3),
    Value("SLEEVE", 4),      Value("STRAP", 5),        Value("SHORT_SLEEVE", 6), Value("TAPE", 7),
    Value("ANGULAR_PAD", 8), Value("KNEEPAD_RETRO", 9)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_KNEEITEMS = Enum(
    "PLAYER_APPEARANCE_KNEEITEMS\0"
    "NOITEM\0"
    "PAD\0"
    "HEX_PAD\0"
    "BRACE\0"
    "SLEEVE\0"
    "STRAP\0"
    "SHORT_SLEEVE\0"
    "TAPE\0"
    "ANGULAR_PAD\0"
    "KNEEPAD_RETRO\0",
    4, k_PLAYER_APPEARANCE_KNEEITEMSValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_LEGITEMSValues[] = {Value("NOITEM", 0),
                                                     Value("LEG_SLEEVE", 1),
                                                     Value("CALF_SLEEVE", 2),
                                                     Value("PADDED_CALF_SLEEVE", 3),
                                                     Value("HALF_CALF_SLEEVE", 4),
                                                     Value("MARLOW", 5),
                                                     Value("TAPE", 6),
                                                     Value("STRAP", 7),
                                                     Value("CALF_BAND", 8),
                                                     Value("CALF_SLEEVE_PAD_RETRO", 9)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_LEGITEMS = Enum(
    "PLAYER_APPEARANCE_LEGITEMS\0"
    "NOITEM\0"
    "LEG_SLEEVE\0"
    "CALF_SLEEVE\0"
    "PADDED_CALF_SLEEVE\0"
    "HALF_CALF_SLEEVE\0"
    "MARLOW\0"
    "TAPE\0"
    "STRAP\0"
    "CALF_BAND\0"
    "CALF_SLEEVE_PAD_RETRO\0",
    4, k_PLAYER_APPEARANCE_LEGITEMSValues);

XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_MOUSTACHESTYLE =
    SequentialEnum<"PLAYER_APPEARANCE_MOUSTACHESTYLE", "NOITEM MOUSTACHE{1..50}">(4);

R::ENUMVALUE k_PLAYER_APPEARANCE_SHIRTSITEMSValues[] = {Value("NOITEM", 0), Value("SHORT_SLEEVE", 1),
                                                        Value("LONG_SLEEVE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_SHIRTSITEMS = Enum(
    "PLAYER_APPEARANCE_SHIRTSITEMS\0"
    "NOITEM\0"
    "SHORT_SLEEVE\0"
    "LONG_SLEEVE\0",
    4, k_PLAYER_APPEARANCE_SHIRTSITEMSValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_SHORTSITEMSValues[] = {Value("NOITEM", 0), Value("SHORTS", 1), Value("PANTS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_SHORTSITEMS = Enum(
    "PLAYER_APPEARANCE_SHORTSITEMS\0"
    "NOITEM\0"
    "SHORTS\0"
    "PANTS\0",
    4, k_PLAYER_APPEARANCE_SHORTSITEMSValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_SIDEBURNSTYLEValues[] = {
    Value("NOITEM", 0),      Value("SIDEBURN01", 1),  Value("SIDEBURN02", 2),  Value("SIDEBURN03", 3),
    Value("SIDEBURN04", 4),  Value("SIDEBURN05", 5),  Value("SIDEBURN06", 6),  Value("SIDEBURN07", 7),
    Value("SIDEBURN08", 8),  Value("SIDEBURN09", 9),  Value("SIDEBURN10", 10), Value("SIDEBURN11", 11),
    Value("SIDEBURN12", 12), Value("SIDEBURN13", 13), Value("SIDEBURN14", 14), Value("SIDEBURN15", 15),
    Value("SIDEBURN16", 16), Value("SIDEBURN17", 17), Value("SIDEBURN18", 18), Value("SIDEBURN19", 19),
    Value("SIDEBURN20", 20), Value("SIDEBURN21", 21), Value("SIDEBURN22", 22), Value("SIDEBURN23", 23),
    Value("SIDEBURN24", 24), Value("SIDEBURN25", 25), Value("SIDEBURN26", 26), Value("SIDEBURN27", 27),
    Value("SIDEBURN28", 28), Value("SIDEBURN29", 29), Value("SIDEBURN30", 30)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_SIDEBURNSTYLE = Enum(
    "PLAYER_APPEARANCE_SIDEBURNSTYLE\0"
    "NOITEM\0"
    "SIDEBURN01\0"
    "SIDEBURN02\0"
    "SIDEBURN03\0"
    "SIDEBURN04\0"
    "SIDEBURN05\0"
    "SIDEBURN06\0"
    "SIDEBURN07\0"
    "SIDEBURN08\0"
    "SIDEBURN09\0"
    "SIDEBURN10\0"
    "SIDEBURN11\0"
    "SIDEBURN12\0"
    "SIDEBURN13\0"
    "SIDEBURN14\0"
    "SIDEBURN15\0"
    "SIDEBURN16\0"
    "SIDEBURN17\0"
    "SIDEBURN18\0"
    "SIDEBURN19\0"
    "SIDEBURN20\0"
    "SIDEBURN21\0"
    "SIDEBURN22\0"
    "SIDEBURN23\0"
    "SIDEBURN24\0"
    "SIDEBURN25\0"
    "SIDEBURN26\0"
    "SIDEBURN27\0"
    "SIDEBURN28\0"
    "SIDEBURN29\0"
    "SIDEBURN30\0",
    4, k_PLAYER_APPEARANCE_SIDEBURNSTYLEValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_SOCKCOLORValues[] = {Value("PRIMARY", 0), Value("SECONDARY", 1), Value("TERTIARY", 2),
                                                      Value("QUATERNARY", 3), Value("QUINTARY", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_SOCKCOLOR = Enum(
    "PLAYER_APPEARANCE_SOCKCOLOR\0"
    "PRIMARY\0"
    "SECONDARY\0"
    "TERTIARY\0"
    "QUATERNARY\0"
    "QUINTARY\0",
    4, k_PLAYER_APPEARANCE_SOCKCOLORValues);

R::ENUMVALUE k_PLAYER_APPEARANCE_SOCKITEMSValues[] = {Value("NOITEM", 0),
                                                      Value("QUARTER", 1),
                                                      Value("CREW", 2),
                                                      Value("CREWSCRUNCH", 3),
                                                      Value("TALL", 4),
                                                      Value("TALLSCRUNCH", 5),
                                                      Value("TALLSQUASH", 6),
                                                      Value("STRIPEDSOCK", 7),
                                                      Value("CREWSTRIPEDSOCK", 8),
                                                      Value("CREWSCRUNCHSTRIPEDSOCK", 9),
                                                      Value("TALLSCRUNCHSTRIPEDSOCK", 10),
                                                      Value("TALLSQUASHSTRIPEDSOCK", 11),
                                                      Value("QUARTERSTRIPEDSOCK", 12)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_SOCKITEMS = Enum(
    "PLAYER_APPEARANCE_SOCKITEMS\0"
    "NOITEM\0"
    "QUARTER\0"
    "CREW\0"
    "CREWSCRUNCH\0"
    "TALL\0"
    "TALLSCRUNCH\0"
    "TALLSQUASH\0"
    "STRIPEDSOCK\0"
    "CREWSTRIPEDSOCK\0"
    "CREWSCRUNCHSTRIPEDSOCK\0"
    "TALLSCRUNCHSTRIPEDSOCK\0"
    "TALLSQUASHSTRIPEDSOCK\0"
    "QUARTERSTRIPEDSOCK\0",
    4, k_PLAYER_APPEARANCE_SOCKITEMSValues);

XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_TATTOOS =
    SequentialEnum<"PLAYER_APPEARANCE_TATTOOS", "NOITEM TATTOO_{0001..1163}">(4);

R::ENUMVALUE k_PLAYER_APPEARANCE_WRISTITEMSValues[] = {
    Value("NOITEM", 0), Value("FOREARM", 1),    Value("SHORT_WRISTBAND", 2), Value("LONG_WRISTBAND", 3),
    Value("CLOTH", 4),  Value("RUBBERBAND", 5), Value("DOUBLE_BRACELET", 6), Value("BRACELET", 7),
    Value("TAPE", 8),   Value("LOW_BAND", 9),   Value("HANDWRAP", 10)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_APPEARANCE_WRISTITEMS = Enum(
    "PLAYER_APPEARANCE_WRISTITEMS\0"
    "NOITEM\0"
    "FOREARM\0"
    "SHORT_WRISTBAND\0"
    "LONG_WRISTBAND\0"
    "CLOTH\0"
    "RUBBERBAND\0"
    "DOUBLE_BRACELET\0"
    "BRACELET\0"
    "TAPE\0"
    "LOW_BAND\0"
    "HANDWRAP\0",
    4, k_PLAYER_APPEARANCE_WRISTITEMSValues);

R::ENUMVALUE k_PROGRESSION_PHASEValues[] = {Value("GROWTH", 0), Value("PEAK", 1), Value("DECLINE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PROGRESSION_PHASE = Enum(
    "PROGRESSION_PHASE\0"
    "GROWTH\0"
    "PEAK\0"
    "DECLINE\0",
    4, k_PROGRESSION_PHASEValues);

R::ENUMVALUE k_RECORD_STATValues[] = {
    Value("PTS", 0),  Value("FGM", 1),  Value("TPM", 2),  Value("FTM", 3),    Value("REB", 4),    Value("AST", 5),
    Value("BLK", 6),  Value("STL", 7),  Value("MIN", 8),  Value("TOS", 9),    Value("PPG", 10),   Value("FGP", 11),
    Value("TPP", 12), Value("FTP", 13), Value("RPG", 14), Value("APG", 15),   Value("BPG", 16),   Value("SPG", 17),
    Value("MPG", 18), Value("GP", 19),  Value("FLS", 20), Value("PTS40", 21), Value("PTS50", 22), Value("TD", 23)};
XQREFLECTION_TYPE_REGISTRATION k_RECORD_STAT = Enum(
    "RECORD_STAT\0"
    "PTS\0"
    "FGM\0"
    "TPM\0"
    "FTM\0"
    "REB\0"
    "AST\0"
    "BLK\0"
    "STL\0"
    "MIN\0"
    "TOS\0"
    "PPG\0"
    "FGP\0"
    "TPP\0"
    "FTP\0"
    "RPG\0"
    "APG\0"
    "BPG\0"
    "SPG\0"
    "MPG\0"
    "GP\0"
    "FLS\0"
    "PTS40\0"
    "PTS50\0"
    "TD\0",
    4, k_RECORD_STATValues);

R::ENUMVALUE k_RECORD_TYPEValues[] = {
    Value("PLAYER_SEASON_GAME_TEAM_RECORD", 0),     Value("PLAYER_PLAYOFFS_GAME_TEAM_RECORD", 1),
    Value("PLAYER_SINGLE_SEASON_TEAM_RECORD", 2),   Value("PLAYER_CAREER_TEAM_RECORD", 3),
    Value("PLAYER_SEASON_GAME_LEAGUE_RECORD", 4),   Value("PLAYER_PLAYOFFS_GAME_LEAGUE_RECORD", 5),
    Value("PLAYER_SINGLE_SEASON_LEAGUE_RECORD", 6), Value("PLAYER_CAREER_LEAGUE_RECORD", 7)};
XQREFLECTION_TYPE_REGISTRATION k_RECORD_TYPE = Enum(
    "RECORD_TYPE\0"
    "PLAYER_SEASON_GAME_TEAM_RECORD\0"
    "PLAYER_PLAYOFFS_GAME_TEAM_RECORD\0"
    "PLAYER_SINGLE_SEASON_TEAM_RECORD\0"
    "PLAYER_CAREER_TEAM_RECORD\0"
    "PLAYER_SEASON_GAME_LEAGUE_RECORD\0"
    "PLAYER_PLAYOFFS_GAME_LEAGUE_RECORD\0"
    "PLAYER_SINGLE_SEASON_LEAGUE_RECORD\0"
    "PLAYER_CAREER_LEAGUE_RECORD\0",
    4, k_RECORD_TYPEValues);

R::ENUMVALUE k_ROSTERDATA_COLDEFValues[] = {
    Value("PLAYERDATA_UNIQUEID", 0),        Value("PLAYERDATA_AUDIOSIGNATUREID", 1),
    Value("PLAYERDATA_SIGNATUREID", 2),     Value("TEAMDATA_ID", 3),
    Value("TEAMDATA_AUDIOSIGNATUREID", 4),  Value("COACHDATA_UNIQUEID", 5),
    Value("COACHDATA_AUDIOSIGNATUREID", 6), Value("COLLEGEDATA_CONFERENCE_ID", 7),
    Value("DRAFTDATA_UNIQUEID", 8),         Value("LEAGUEHISTORYDATA_PLAYERSIGID", 9),
    Value("LEAGUEHISTORYDATA_TYPE", 10)};
XQREFLECTION_TYPE_REGISTRATION k_ROSTERDATA_COLDEF = Enum(
    "ROSTERDATA_COLDEF\0"
    "PLAYERDATA_UNIQUEID\0"
    "PLAYERDATA_AUDIOSIGNATUREID\0"
    "PLAYERDATA_SIGNATUREID\0"
    "TEAMDATA_ID\0"
    "TEAMDATA_AUDIOSIGNATUREID\0"
    "COACHDATA_UNIQUEID\0"
    "COACHDATA_AUDIOSIGNATUREID\0"
    "COLLEGEDATA_CONFERENCE_ID\0"
    "DRAFTDATA_UNIQUEID\0"
    "LEAGUEHISTORYDATA_PLAYERSIGID\0"
    "LEAGUEHISTORYDATA_TYPE\0",
    4, k_ROSTERDATA_COLDEFValues);

R::ENUMVALUE k_ROSTERDATA_EXPRESSIVENESSValues[] = {Value("NEUTRAL", 0), Value("UNPREDICTABLE", 1),
                                                    Value("EXPRESSIVE", 2), Value("UNPREDICTABLE_AND_EXPRESSIVE", 3),
                                                    Value("LAID_BACK", 4)};
XQREFLECTION_TYPE_REGISTRATION k_ROSTERDATA_EXPRESSIVENESS = Enum(
    "ROSTERDATA_EXPRESSIVENESS\0"
    "NEUTRAL\0"
    "UNPREDICTABLE\0"
    "EXPRESSIVE\0"
    "UNPREDICTABLE_AND_EXPRESSIVE\0"
    "LAID_BACK\0",
    4, k_ROSTERDATA_EXPRESSIVENESSValues);

R::ENUMVALUE k_ROSTERDATA_GRADEValues[] = {
    Value("F", 0),        Value("D_MINUS", 1), Value("D", 2),       Value("D_PLUS", 3),  Value("C_MINUS", 4),
    Value("C", 5),        Value("C_PLUS", 6),  Value("B_MINUS", 7), Value("B", 8),       Value("B_PLUS", 9),
    Value("A_MINUS", 10), Value("A", 11),      Value("A_PLUS", 12), Value("UNKNOWN", 13)};
XQREFLECTION_TYPE_REGISTRATION k_ROSTERDATA_GRADE = Enum(
    "ROSTERDATA_GRADE\0"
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
    "A_PLUS\0"
    "UNKNOWN\0",
    4, k_ROSTERDATA_GRADEValues);

R::ENUMVALUE k_ROSTERDATA_PLAYERRATINGValues[] = {Value("ELITE", 0), Value("GOOD", 1), Value("AVERAGE", 2),
                                                  Value("BAD", 3), Value("TERRIBLE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_ROSTERDATA_PLAYERRATING = Enum(
    "ROSTERDATA_PLAYERRATING\0"
    "ELITE\0"
    "GOOD\0"
    "AVERAGE\0"
    "BAD\0"
    "TERRIBLE\0",
    4, k_ROSTERDATA_PLAYERRATINGValues);

R::ENUMVALUE k_ROSTERDATA_TABLEDEFValues[] = {Value("PLAYERDATA", 0),        Value("TEAMDATA", 1),
                                              Value("COACHDATA", 2),         Value("DRAFTDATA", 3),
                                              Value("LEAGUEHISTORYDATA", 4), Value("COLLEGEDATA", 5)};
XQREFLECTION_TYPE_REGISTRATION k_ROSTERDATA_TABLEDEF = Enum(
    "ROSTERDATA_TABLEDEF\0"
    "PLAYERDATA\0"
    "TEAMDATA\0"
    "COACHDATA\0"
    "DRAFTDATA\0"
    "LEAGUEHISTORYDATA\0"
    "COLLEGEDATA\0",
    4, k_ROSTERDATA_TABLEDEFValues);

R::ENUMVALUE k_SHOTCHARTDATA_FIELD_TYPEValues[] = {Value("MADE", 0), Value("ATTEMPTED", 1)};
XQREFLECTION_TYPE_REGISTRATION k_SHOTCHARTDATA_FIELD_TYPE = Enum(
    "SHOTCHARTDATA_FIELD_TYPE\0"
    "MADE\0"
    "ATTEMPTED\0",
    4, k_SHOTCHARTDATA_FIELD_TYPEValues);

R::ENUMVALUE k_SHOTCHARTDATA_SHOT_LOCATIONValues[] = {
    Value("UNDER", 0),        Value("CLOSE_LEFT", 1),  Value("CLOSE_MID", 2),   Value("CLOSE_RIGHT", 3),
    Value("MED_LEFT", 4),     Value("MED_MIDLEFT", 5), Value("MED_MID", 6),     Value("MED_MIDRIGHT", 7),
    Value("MED_RIGHT", 8),    Value("TP_LEFT", 9),     Value("TP_MIDLEFT", 10), Value("TP_MID", 11),
    Value("TP_MIDRIGHT", 12), Value("TP_RIGHT", 13)};
XQREFLECTION_TYPE_REGISTRATION k_SHOTCHARTDATA_SHOT_LOCATION = Enum(
    "SHOTCHARTDATA_SHOT_LOCATION\0"
    "UNDER\0"
    "CLOSE_LEFT\0"
    "CLOSE_MID\0"
    "CLOSE_RIGHT\0"
    "MED_LEFT\0"
    "MED_MIDLEFT\0"
    "MED_MID\0"
    "MED_MIDRIGHT\0"
    "MED_RIGHT\0"
    "TP_LEFT\0"
    "TP_MIDLEFT\0"
    "TP_MID\0"
    "TP_MIDRIGHT\0"
    "TP_RIGHT\0",
    4, k_SHOTCHARTDATA_SHOT_LOCATIONValues);

R::ENUMVALUE k_STADIUMDATA_BASKET_TYPEValues[] = {Value("QLX_STANCHION", 0), Value("PARK_NORMAL", 1),
                                                  Value("PARK_RIGID", 2), Value("GYM_HANGING", 3)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_BASKET_TYPE = Enum(
    "STADIUMDATA_BASKET_TYPE\0"
    "QLX_STANCHION\0"
    "PARK_NORMAL\0"
    "PARK_RIGID\0"
    "GYM_HANGING\0",
    4, k_STADIUMDATA_BASKET_TYPEValues);

R::ENUMVALUE k_STADIUMDATA_CAMERA_TYPEValues[] = {Value("QLX", 0), Value("STREET", 1), Value("NARROW_COURT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_CAMERA_TYPE = Enum(
    "STADIUMDATA_CAMERA_TYPE\0"
    "QLX\0"
    "STREET\0"
    "NARROW_COURT\0",
    4, k_STADIUMDATA_CAMERA_TYPEValues);

R::ENUMVALUE k_STADIUMDATA_CROWD_TYPEValues[] = {Value("NONE", 0),     Value("QLX", 1),
                                                 Value("VIREDURE", 2), Value("PARK_AFTER_DARK", 3),
                                                 Value("TALVEN", 4),   Value("ASIA", 5)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_CROWD_TYPE = Enum(
    "STADIUMDATA_CROWD_TYPE\0"
    "NONE\0"
    "QLX\0"
    "VIREDURE\0"
    "PARK_AFTER_DARK\0"
    "TALVEN\0"
    "ASIA\0",
    4, k_STADIUMDATA_CROWD_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_FONT =
    SequentialEnum<"STADIUMDATA_FONT", "ALFASLABONE #46 YANONEKAFFEESATZ">(4);

R::ENUMVALUE k_STADIUMDATA_LOCATION_TYPEValues[] = {
    Value("INDOOR_DAY_AND_NIGHT", 0), Value("INDOOR_DAY", 1),    Value("INDOOR_NIGHT", 2),
    Value("OUTDOOR_DAY", 3),          Value("OUTDOOR_NIGHT", 4), Value("OUTDOOR_DAY_AND_NIGHT", 5)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_LOCATION_TYPE = Enum(
    "STADIUMDATA_LOCATION_TYPE\0"
    "INDOOR_DAY_AND_NIGHT\0"
    "INDOOR_DAY\0"
    "INDOOR_NIGHT\0"
    "OUTDOOR_DAY\0"
    "OUTDOOR_NIGHT\0"
    "OUTDOOR_DAY_AND_NIGHT\0",
    4, k_STADIUMDATA_LOCATION_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_BRAMSEL_BACKBOARD =
    SequentialEnum<"STADIUMDATA_BRAMSEL_BACKBOARD",
                   "NONE DEFAULT #30 BLACK BLUE CHARTREUSE GREEN ORANGE PINK PURPLE RED SQUARE_BLUE SQUARE_GREEN "
                   "SQUARE_ORANGE SQUARE_RED WHITE YELLOW EVENT_REWARD_ENDPOINT EVENT_REWARD_FIREANDICE "
                   "EVENT_REWARD_ONSLAUGHT EVENT_REWARD_POWERUP EVENT_REWARD_SINKORSWIM EVENT_REWARD_TUGOFWAR "
                   "EVENT_REWARD_WAYOFTHEWHEEL EVENT_REWARD_WIZARDDUEL EVENT_REWARD_{1..4}">(4);

XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_BRAMSEL_FLOOR = SequentialEnum<
    "STADIUMDATA_BRAMSEL_FLOOR",
    "NONE DEFAULT #85 SEASON_REWARD_{1..10} ZEVEZ_AVIZOVUZ VADID_OVADOV DUDEV_UREZUR VUZUV_UZEREZ "
    "RAREV_IZE EVENT_REWARD_ENDPOINT EVENT_REWARD_FIREANDICE EVENT_REWARD_ONSLAUGHT EVENT_REWARD_POWERUP "
    "EVENT_REWARD_SINKORSWIM EVENT_REWARD_TUGOFWAR EVENT_REWARD_WAYOFTHEWHEEL EVENT_REWARD_WIZARDDUEL "
    "EVENT_REWARD_{1..4}">(4);

R::ENUMVALUE k_STADIUMDATA_BRAMSEL_NETValues[] = {
    Value("NONE", 0),        Value("DEFAULT", 1),  Value("BLACK", 2),           Value("BLUE", 3),
    Value("CHARTREUSE", 4),  Value("GREEN", 5),    Value("NEON_BLUE", 6),       Value("NEON_GREEN", 7),
    Value("NEON_ORANGE", 8), Value("NEON_RED", 9), Value("ORANGE", 10),         Value("PINK", 11),
    Value("PURPLE", 12),     Value("RED", 13),     Value("RED_WHITE_BLUE", 14), Value("YELLOW", 15)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_BRAMSEL_NET = Enum(
    "STADIUMDATA_BRAMSEL_NET\0"
    "NONE\0"
    "DEFAULT\0"
    "BLACK\0"
    "BLUE\0"
    "CHARTREUSE\0"
    "GREEN\0"
    "NEON_BLUE\0"
    "NEON_GREEN\0"
    "NEON_ORANGE\0"
    "NEON_RED\0"
    "ORANGE\0"
    "PINK\0"
    "PURPLE\0"
    "RED\0"
    "RED_WHITE_BLUE\0"
    "YELLOW\0",
    4, k_STADIUMDATA_BRAMSEL_NETValues);

R::ENUMVALUE k_STADIUMDATA_BRAMSEL_RIMValues[] = {
    Value("NONE", 0),  Value("DEFAULT", 1),   Value("BLACK", 2),      Value("BLUE", 3),        Value("CHARTREUSE", 4),
    Value("GREEN", 5), Value("NEON_BLUE", 6), Value("NEON_GREEN", 7), Value("NEON_ORANGE", 8), Value("NEON_RED", 9),
    Value("PINK", 10), Value("PURPLE", 11),   Value("RED", 12),       Value("WHITE", 13),      Value("YELLOW", 14)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_BRAMSEL_RIM = Enum(
    "STADIUMDATA_BRAMSEL_RIM\0"
    "NONE\0"
    "DEFAULT\0"
    "BLACK\0"
    "BLUE\0"
    "CHARTREUSE\0"
    "GREEN\0"
    "NEON_BLUE\0"
    "NEON_GREEN\0"
    "NEON_ORANGE\0"
    "NEON_RED\0"
    "PINK\0"
    "PURPLE\0"
    "RED\0"
    "WHITE\0"
    "YELLOW\0",
    4, k_STADIUMDATA_BRAMSEL_RIMValues);

XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_BRAMSEL_SCOREBOARD =
    SequentialEnum<"STADIUMDATA_BRAMSEL_SCOREBOARD", "NONE DEFAULT #31">(4);

XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_BRAMSEL_WALLS =
    SequentialEnum<"STADIUMDATA_BRAMSEL_WALLS",
                   "NONE DEFAULT #64 SEASON_REWARD_{1..10} #5 EVENT_REWARD_ENDPOINT EVENT_REWARD_POWERUP "
                   "EVENT_REWARD_ONSLAUGHT EVENT_REWARD_FIREANDICE EVENT_REWARD_SINKORSWIM EVENT_REWARD_WAYOFTHEWHEEL "
                   "EVENT_REWARD_WIZARDDUEL EVENT_REWARD_TUGOFWAR EVENT_REWARD_{1..4}">(4);

R::ENUMVALUE k_STADIUMDATA_NET_TYPEValues[] = {Value("CLOTH", 0), Value("CHAIN", 1)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_NET_TYPE = Enum(
    "STADIUMDATA_NET_TYPE\0"
    "CLOTH\0"
    "CHAIN\0",
    4, k_STADIUMDATA_NET_TYPEValues);

R::ENUMVALUE k_STADIUMDATA_TYPEValues[] = {Value("NORMAL", 0),   Value("ALLSTARS", 1),     Value("LEGEND", 2),
                                           Value("STREET", 3),   Value("USER", 4),         Value("HALF_COURT", 5),
                                           Value("SECRET", 6),   Value("PRACTICE", 7),     Value("FORUM_UNLOCKABLE", 8),
                                           Value("HISTORIC", 9), Value("HIGH_SCHOOL", 10), Value("NCAA", 11),
                                           Value("SHORT", 12),   Value("FIBA", 13),        Value("KWELD", 14)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_TYPE = Enum(
    "STADIUMDATA_TYPE\0"
    "NORMAL\0"
    "ALLSTARS\0"
    "LEGEND\0"
    "STREET\0"
    "USER\0"
    "HALF_COURT\0"
    "SECRET\0"
    "PRACTICE\0"
    "FORUM_UNLOCKABLE\0"
    "HISTORIC\0"
    "HIGH_SCHOOL\0"
    "NCAA\0"
    "SHORT\0"
    "FIBA\0"
    "KWELD\0",
    4, k_STADIUMDATA_TYPEValues);

R::ENUMVALUE k_STADIUMDATA_USER_ARENA_TYPEValues[] = {
    Value("ARENA_001", 0),  Value("ARENA_002", 1),     Value("ARENA_003", 2),          Value("ARENA_004", 3),
    Value("ARENA_005", 4),  Value("ARENA_006", 5),     Value("ARENA_007", 6),          Value("ARENA_008", 7),
    Value("ARENA_009", 8),  Value("ARENA_010", 9),     Value("ARENA_011", 10),         Value("ARENA_012", 11),
    Value("ARENA_013", 12), Value("ARENA_TALVEN", 13), Value("ARENA_TALVEN_ELITE", 14)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_ARENA_TYPE = Enum(
    "STADIUMDATA_USER_ARENA_TYPE\0"
    "ARENA_001\0"
    "ARENA_002\0"
    "ARENA_003\0"
    "ARENA_004\0"
    "ARENA_005\0"
    "ARENA_006\0"
    "ARENA_007\0"
    "ARENA_008\0"
    "ARENA_009\0"
    "ARENA_010\0"
    "ARENA_011\0"
    "ARENA_012\0"
    "ARENA_013\0"
    "ARENA_TALVEN\0"
    "ARENA_TALVEN_ELITE\0",
    4, k_STADIUMDATA_USER_ARENA_TYPEValues);

R::ENUMVALUE k_STADIUMDATA_USER_BASKET_TYPEValues[] = {Value("BASKET_001", 0),        Value("BASKET_002", 1),
                                                       Value("BASKET_003", 2),        Value("BASKET_004", 3),
                                                       Value("BASKET_TALVEN_001", 4), Value("BASKET_TALVEN_002", 5)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_BASKET_TYPE = Enum(
    "STADIUMDATA_USER_BASKET_TYPE\0"
    "BASKET_001\0"
    "BASKET_002\0"
    "BASKET_003\0"
    "BASKET_004\0"
    "BASKET_TALVEN_001\0"
    "BASKET_TALVEN_002\0",
    4, k_STADIUMDATA_USER_BASKET_TYPEValues);

R::ENUMVALUE k_STADIUMDATA_USER_FLOOR_TYPEValues[] = {Value("FLOOR_001", 0), Value("FLOOR_TALVEN", 1)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_FLOOR_TYPE = Enum(
    "STADIUMDATA_USER_FLOOR_TYPE\0"
    "FLOOR_001\0"
    "FLOOR_TALVEN\0",
    4, k_STADIUMDATA_USER_FLOOR_TYPEValues);

R::ENUMVALUE k_STADIUMDATA_USER_GRAPHICS_PACKAGEValues[] = {Value("PACKAGE_000", 0), Value("PACKAGE_001", 1),
                                                            Value("PACKAGE_002", 2)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_GRAPHICS_PACKAGE = Enum(
    "STADIUMDATA_USER_GRAPHICS_PACKAGE\0"
    "PACKAGE_000\0"
    "PACKAGE_001\0"
    "PACKAGE_002\0",
    4, k_STADIUMDATA_USER_GRAPHICS_PACKAGEValues);

R::ENUMVALUE k_STADIUMDATA_USER_JUMBOTRONValues[] = {
    Value("NONE", 0),           Value("SCORECUBE_001", 1),  Value("SCORECUBE_002", 2),  Value("SCORECUBE_003", 3),
    Value("SCORECUBE_004", 4),  Value("SCORECUBE_005", 5),  Value("SCORECUBE_006", 6),  Value("SCORECUBE_007", 7),
    Value("SCORECUBE_008", 8),  Value("SCORECUBE_009", 9),  Value("SCORECUBE_010", 10), Value("SCORECUBE_011", 11),
    Value("SCORECUBE_012", 12), Value("SCORECUBE_013", 13), Value("SCORECUBE_014", 14), Value("SCORECUBE_015", 15),
    Value("SCORECUBE_016", 16), Value("SCORECUBE_017", 17), Value("SCORECUBE_018", 18), Value("SCORECUBE_019", 19),
    Value("SCORECUBE_020", 20), Value("SCORECUBE_021", 21), Value("SCORECUBE_022", 22), Value("SCORECUBE_023", 23),
    Value("SCORECUBE_024", 24)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_JUMBOTRON = Enum(
    "STADIUMDATA_USER_JUMBOTRON\0"
    "NONE\0"
    "SCORECUBE_001\0"
    "SCORECUBE_002\0"
    "SCORECUBE_003\0"
    "SCORECUBE_004\0"
    "SCORECUBE_005\0"
    "SCORECUBE_006\0"
    "SCORECUBE_007\0"
    "SCORECUBE_008\0"
    "SCORECUBE_009\0"
    "SCORECUBE_010\0"
    "SCORECUBE_011\0"
    "SCORECUBE_012\0"
    "SCORECUBE_013\0"
    "SCORECUBE_014\0"
    "SCORECUBE_015\0"
    "SCORECUBE_016\0"
    "SCORECUBE_017\0"
    "SCORECUBE_018\0"
    "SCORECUBE_019\0"
    "SCORECUBE_020\0"
    "SCORECUBE_021\0"
    "SCORECUBE_022\0"
    "SCORECUBE_023\0"
    "SCORECUBE_024\0",
    4, k_STADIUMDATA_USER_JUMBOTRONValues);

R::ENUMVALUE k_STADIUMDATA_USER_SCORER_TABLEValues[] = {
    Value("ITEMS_001", 0), Value("ITEMS_002", 1),        Value("ITEMS_003", 2),       Value("ITEMS_004", 3),
    Value("ITEMS_005", 4), Value("ITEMS_TALVEN_001", 5), Value("ITEMS_TALVEN_002", 6)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SCORER_TABLE = Enum(
    "STADIUMDATA_USER_SCORER_TABLE\0"
    "ITEMS_001\0"
    "ITEMS_002\0"
    "ITEMS_003\0"
    "ITEMS_004\0"
    "ITEMS_005\0"
    "ITEMS_TALVEN_001\0"
    "ITEMS_TALVEN_002\0",
    4, k_STADIUMDATA_USER_SCORER_TABLEValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_AT_FOULValues[] = {Value("NONE", 0),
                                                       Value("BEAR_GROWL", 1),
                                                       Value("BELLS", 2),
                                                       Value("CARTOON", 3),
                                                       Value("CASH_REGISTER_1", 4),
                                                       Value("CASH_REGISTER_2", 5),
                                                       Value("COIN", 6),
                                                       Value("DRUMROLL_1", 7),
                                                       Value("DRUMROLL_2", 8),
                                                       Value("EVIL_LAUGH", 9),
                                                       Value("EXPLOSION", 10),
                                                       Value("FIRETRUCK_SIREN", 11),
                                                       Value("GROW_VIDEOGAME", 12),
                                                       Value("HAWK_SCREECH", 13),
                                                       Value("JET_FLYBY", 14),
                                                       Value("LASER", 15),
                                                       Value("LONG_SIREN", 16),
                                                       Value("MALE_LAUGH", 17),
                                                       Value("RECORD_SCRATCH", 18),
                                                       Value("SHORT_SIREN", 19),
                                                       Value("SYNTH_DRONE", 20),
                                                       Value("SYNTH_STAB_1", 21),
                                                       Value("SYNTH_STAB_2", 22),
                                                       Value("THUNDER", 23),
                                                       Value("TRAIN_STEAM_1", 24),
                                                       Value("TRAIN_STEAM_2", 25),
                                                       Value("TRUCK_HORN_1", 26),
                                                       Value("TRUCK_HORN_2", 27),
                                                       Value("TRUCK_HORN_3", 28),
                                                       Value("TRUMPET_WAA_WAA", 29),
                                                       Value("VIDEO_GAME_DEATH_1", 30),
                                                       Value("VIDEO_GAME_DEATH_2", 31),
                                                       Value("VIDEO_GAME", 32),
                                                       Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_AT_FOUL = Enum(
    "STADIUMDATA_USER_SFX_AT_FOUL\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_AT_FOULValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_AT_MISS_FTValues[] = {Value("NONE", 0),
                                                          Value("BEAR_GROWL", 1),
                                                          Value("BELLS", 2),
                                                          Value("CARTOON", 3),
                                                          Value("CASH_REGISTER_1", 4),
                                                          Value("CASH_REGISTER_2", 5),
                                                          Value("COIN", 6),
                                                          Value("DRUMROLL_1", 7),
                                                          Value("DRUMROLL_2", 8),
                                                          Value("EVIL_LAUGH", 9),
                                                          Value("EXPLOSION", 10),
                                                          Value("FIRETRUCK_SIREN", 11),
                                                          Value("GROW_VIDEOGAME", 12),
                                                          Value("HAWK_SCREECH", 13),
                                                          Value("JET_FLYBY", 14),
                                                          Value("LASER", 15),
                                                          Value("LONG_SIREN", 16),
                                                          Value("MALE_LAUGH", 17),
                                                          Value("RECORD_SCRATCH", 18),
                                                          Value("SHORT_SIREN", 19),
                                                          Value("SYNTH_DRONE", 20),
                                                          Value("SYNTH_STAB_1", 21),
                                                          Value("SYNTH_STAB_2", 22),
                                                          Value("THUNDER", 23),
                                                          Value("TRAIN_STEAM_1", 24),
                                                          Value("TRAIN_STEAM_2", 25),
                                                          Value("TRUCK_HORN_1", 26),
                                                          Value("TRUCK_HORN_2", 27),
                                                          Value("TRUCK_HORN_3", 28),
                                                          Value("TRUMPET_WAA_WAA", 29),
                                                          Value("VIDEO_GAME_DEATH_1", 30),
                                                          Value("VIDEO_GAME_DEATH_2", 31),
                                                          Value("VIDEO_GAME", 32),
                                                          Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_AT_MISS_FT = Enum(
    "STADIUMDATA_USER_SFX_AT_MISS_FT\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_AT_MISS_FTValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_AT_SHOT_AN_AIRBALLValues[] = {Value("NONE", 0),
                                                                  Value("BEAR_GROWL", 1),
                                                                  Value("BELLS", 2),
                                                                  Value("CARTOON", 3),
                                                                  Value("CASH_REGISTER_1", 4),
                                                                  Value("CASH_REGISTER_2", 5),
                                                                  Value("COIN", 6),
                                                                  Value("DRUMROLL_1", 7),
                                                                  Value("DRUMROLL_2", 8),
                                                                  Value("EVIL_LAUGH", 9),
                                                                  Value("EXPLOSION", 10),
                                                                  Value("FIRETRUCK_SIREN", 11),
                                                                  Value("GROW_VIDEOGAME", 12),
                                                                  Value("HAWK_SCREECH", 13),
                                                                  Value("JET_FLYBY", 14),
                                                                  Value("LASER", 15),
                                                                  Value("LONG_SIREN", 16),
                                                                  Value("MALE_LAUGH", 17),
                                                                  Value("RECORD_SCRATCH", 18),
                                                                  Value("SHORT_SIREN", 19),
                                                                  Value("SYNTH_DRONE", 20),
                                                                  Value("SYNTH_STAB_1", 21),
                                                                  Value("SYNTH_STAB_2", 22),
                                                                  Value("THUNDER", 23),
                                                                  Value("TRAIN_STEAM_1", 24),
                                                                  Value("TRAIN_STEAM_2", 25),
                                                                  Value("TRUCK_HORN_1", 26),
                                                                  Value("TRUCK_HORN_2", 27),
                                                                  Value("TRUCK_HORN_3", 28),
                                                                  Value("TRUMPET_WAA_WAA", 29),
                                                                  Value("VIDEO_GAME_DEATH_1", 30),
                                                                  Value("VIDEO_GAME_DEATH_2", 31),
                                                                  Value("VIDEO_GAME", 32),
                                                                  Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_AT_SHOT_AN_AIRBALL = Enum(
    "STADIUMDATA_USER_SFX_AT_SHOT_AN_AIRBALL\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_AT_SHOT_AN_AIRBALLValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_AT_TURNOVERValues[] = {Value("NONE", 0),
                                                           Value("BEAR_GROWL", 1),
                                                           Value("BELLS", 2),
                                                           Value("CARTOON", 3),
                                                           Value("CASH_REGISTER_1", 4),
                                                           Value("CASH_REGISTER_2", 5),
                                                           Value("COIN", 6),
                                                           Value("DRUMROLL_1", 7),
                                                           Value("DRUMROLL_2", 8),
                                                           Value("EVIL_LAUGH", 9),
                                                           Value("EXPLOSION", 10),
                                                           Value("FIRETRUCK_SIREN", 11),
                                                           Value("GROW_VIDEOGAME", 12),
                                                           Value("HAWK_SCREECH", 13),
                                                           Value("JET_FLYBY", 14),
                                                           Value("LASER", 15),
                                                           Value("LONG_SIREN", 16),
                                                           Value("MALE_LAUGH", 17),
                                                           Value("RECORD_SCRATCH", 18),
                                                           Value("SHORT_SIREN", 19),
                                                           Value("SYNTH_DRONE", 20),
                                                           Value("SYNTH_STAB_1", 21),
                                                           Value("SYNTH_STAB_2", 22),
                                                           Value("THUNDER", 23),
                                                           Value("TRAIN_STEAM_1", 24),
                                                           Value("TRAIN_STEAM_2", 25),
                                                           Value("TRUCK_HORN_1", 26),
                                                           Value("TRUCK_HORN_2", 27),
                                                           Value("TRUCK_HORN_3", 28),
                                                           Value("TRUMPET_WAA_WAA", 29),
                                                           Value("VIDEO_GAME_DEATH_1", 30),
                                                           Value("VIDEO_GAME_DEATH_2", 31),
                                                           Value("VIDEO_GAME", 32),
                                                           Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_AT_TURNOVER = Enum(
    "STADIUMDATA_USER_SFX_AT_TURNOVER\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_AT_TURNOVERValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_HT_MADE_3Values[] = {Value("NONE", 0),
                                                         Value("BEAR_GROWL", 1),
                                                         Value("BELLS", 2),
                                                         Value("CARTOON", 3),
                                                         Value("CASH_REGISTER_1", 4),
                                                         Value("CASH_REGISTER_2", 5),
                                                         Value("COIN", 6),
                                                         Value("DRUMROLL_1", 7),
                                                         Value("DRUMROLL_2", 8),
                                                         Value("EVIL_LAUGH", 9),
                                                         Value("EXPLOSION", 10),
                                                         Value("FIRETRUCK_SIREN", 11),
                                                         Value("GROW_VIDEOGAME", 12),
                                                         Value("HAWK_SCREECH", 13),
                                                         Value("JET_FLYBY", 14),
                                                         Value("LASER", 15),
                                                         Value("LONG_SIREN", 16),
                                                         Value("MALE_LAUGH", 17),
                                                         Value("RECORD_SCRATCH", 18),
                                                         Value("SHORT_SIREN", 19),
                                                         Value("SYNTH_DRONE", 20),
                                                         Value("SYNTH_STAB_1", 21),
                                                         Value("SYNTH_STAB_2", 22),
                                                         Value("THUNDER", 23),
                                                         Value("TRAIN_STEAM_1", 24),
                                                         Value("TRAIN_STEAM_2", 25),
                                                         Value("TRUCK_HORN_1", 26),
                                                         Value("TRUCK_HORN_2", 27),
                                                         Value("TRUCK_HORN_3", 28),
                                                         Value("TRUMPET_WAA_WAA", 29),
                                                         Value("VIDEO_GAME_DEATH_1", 30),
                                                         Value("VIDEO_GAME_DEATH_2", 31),
                                                         Value("VIDEO_GAME", 32),
                                                         Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_HT_MADE_3 = Enum(
    "STADIUMDATA_USER_SFX_HT_MADE_3\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_HT_MADE_3Values);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_HT_MADE_ALLEY_OOPValues[] = {Value("NONE", 0),
                                                                 Value("BEAR_GROWL", 1),
                                                                 Value("BELLS", 2),
                                                                 Value("CARTOON", 3),
                                                                 Value("CASH_REGISTER_1", 4),
                                                                 Value("CASH_REGISTER_2", 5),
                                                                 Value("COIN", 6),
                                                                 Value("DRUMROLL_1", 7),
                                                                 Value("DRUMROLL_2", 8),
                                                                 Value("EVIL_LAUGH", 9),
                                                                 Value("EXPLOSION", 10),
                                                                 Value("FIRETRUCK_SIREN", 11),
                                                                 Value("GROW_VIDEOGAME", 12),
                                                                 Value("HAWK_SCREECH", 13),
                                                                 Value("JET_FLYBY", 14),
                                                                 Value("LASER", 15),
                                                                 Value("LONG_SIREN", 16),
                                                                 Value("MALE_LAUGH", 17),
                                                                 Value("RECORD_SCRATCH", 18),
                                                                 Value("SHORT_SIREN", 19),
                                                                 Value("SYNTH_DRONE", 20),
                                                                 Value("SYNTH_STAB_1", 21),
                                                                 Value("SYNTH_STAB_2", 22),
                                                                 Value("THUNDER", 23),
                                                                 Value("TRAIN_STEAM_1", 24),
                                                                 Value("TRAIN_STEAM_2", 25),
                                                                 Value("TRUCK_HORN_1", 26),
                                                                 Value("TRUCK_HORN_2", 27),
                                                                 Value("TRUCK_HORN_3", 28),
                                                                 Value("TRUMPET_WAA_WAA", 29),
                                                                 Value("VIDEO_GAME_DEATH_1", 30),
                                                                 Value("VIDEO_GAME_DEATH_2", 31),
                                                                 Value("VIDEO_GAME", 32),
                                                                 Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_HT_MADE_ALLEY_OOP = Enum(
    "STADIUMDATA_USER_SFX_HT_MADE_ALLEY_OOP\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_HT_MADE_ALLEY_OOPValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_HT_MADE_AND_1Values[] = {Value("NONE", 0),
                                                             Value("BEAR_GROWL", 1),
                                                             Value("BELLS", 2),
                                                             Value("CARTOON", 3),
                                                             Value("CASH_REGISTER_1", 4),
                                                             Value("CASH_REGISTER_2", 5),
                                                             Value("COIN", 6),
                                                             Value("DRUMROLL_1", 7),
                                                             Value("DRUMROLL_2", 8),
                                                             Value("EVIL_LAUGH", 9),
                                                             Value("EXPLOSION", 10),
                                                             Value("FIRETRUCK_SIREN", 11),
                                                             Value("GROW_VIDEOGAME", 12),
                                                             Value("HAWK_SCREECH", 13),
                                                             Value("JET_FLYBY", 14),
                                                             Value("LASER", 15),
                                                             Value("LONG_SIREN", 16),
                                                             Value("MALE_LAUGH", 17),
                                                             Value("RECORD_SCRATCH", 18),
                                                             Value("SHORT_SIREN", 19),
                                                             Value("SYNTH_DRONE", 20),
                                                             Value("SYNTH_STAB_1", 21),
                                                             Value("SYNTH_STAB_2", 22),
                                                             Value("THUNDER", 23),
                                                             Value("TRAIN_STEAM_1", 24),
                                                             Value("TRAIN_STEAM_2", 25),
                                                             Value("TRUCK_HORN_1", 26),
                                                             Value("TRUCK_HORN_2", 27),
                                                             Value("TRUCK_HORN_3", 28),
                                                             Value("TRUMPET_WAA_WAA", 29),
                                                             Value("VIDEO_GAME_DEATH_1", 30),
                                                             Value("VIDEO_GAME_DEATH_2", 31),
                                                             Value("VIDEO_GAME", 32),
                                                             Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_HT_MADE_AND_1 = Enum(
    "STADIUMDATA_USER_SFX_HT_MADE_AND_1\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_HT_MADE_AND_1Values);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_HT_MADE_BASKET_2PTValues[] = {Value("NONE", 0),
                                                                  Value("BEAR_GROWL", 1),
                                                                  Value("BELLS", 2),
                                                                  Value("CARTOON", 3),
                                                                  Value("CASH_REGISTER_1", 4),
                                                                  Value("CASH_REGISTER_2", 5),
                                                                  Value("COIN", 6),
                                                                  Value("DRUMROLL_1", 7),
                                                                  Value("DRUMROLL_2", 8),
                                                                  Value("EVIL_LAUGH", 9),
                                                                  Value("EXPLOSION", 10),
                                                                  Value("FIRETRUCK_SIREN", 11),
                                                                  Value("GROW_VIDEOGAME", 12),
                                                                  Value("HAWK_SCREECH", 13),
                                                                  Value("JET_FLYBY", 14),
                                                                  Value("LASER", 15),
                                                                  Value("LONG_SIREN", 16),
                                                                  Value("MALE_LAUGH", 17),
                                                                  Value("RECORD_SCRATCH", 18),
                                                                  Value("SHORT_SIREN", 19),
                                                                  Value("SYNTH_DRONE", 20),
                                                                  Value("SYNTH_STAB_1", 21),
                                                                  Value("SYNTH_STAB_2", 22),
                                                                  Value("THUNDER", 23),
                                                                  Value("TRAIN_STEAM_1", 24),
                                                                  Value("TRAIN_STEAM_2", 25),
                                                                  Value("TRUCK_HORN_1", 26),
                                                                  Value("TRUCK_HORN_2", 27),
                                                                  Value("TRUCK_HORN_3", 28),
                                                                  Value("TRUMPET_WAA_WAA", 29),
                                                                  Value("VIDEO_GAME_DEATH_1", 30),
                                                                  Value("VIDEO_GAME_DEATH_2", 31),
                                                                  Value("VIDEO_GAME", 32),
                                                                  Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_HT_MADE_BASKET_2PT = Enum(
    "STADIUMDATA_USER_SFX_HT_MADE_BASKET_2PT\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_HT_MADE_BASKET_2PTValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_HT_MADE_BLOCKValues[] = {Value("NONE", 0),
                                                             Value("BEAR_GROWL", 1),
                                                             Value("BELLS", 2),
                                                             Value("CARTOON", 3),
                                                             Value("CASH_REGISTER_1", 4),
                                                             Value("CASH_REGISTER_2", 5),
                                                             Value("COIN", 6),
                                                             Value("DRUMROLL_1", 7),
                                                             Value("DRUMROLL_2", 8),
                                                             Value("EVIL_LAUGH", 9),
                                                             Value("EXPLOSION", 10),
                                                             Value("FIRETRUCK_SIREN", 11),
                                                             Value("GROW_VIDEOGAME", 12),
                                                             Value("HAWK_SCREECH", 13),
                                                             Value("JET_FLYBY", 14),
                                                             Value("LASER", 15),
                                                             Value("LONG_SIREN", 16),
                                                             Value("MALE_LAUGH", 17),
                                                             Value("RECORD_SCRATCH", 18),
                                                             Value("SHORT_SIREN", 19),
                                                             Value("SYNTH_DRONE", 20),
                                                             Value("SYNTH_STAB_1", 21),
                                                             Value("SYNTH_STAB_2", 22),
                                                             Value("THUNDER", 23),
                                                             Value("TRAIN_STEAM_1", 24),
                                                             Value("TRAIN_STEAM_2", 25),
                                                             Value("TRUCK_HORN_1", 26),
                                                             Value("TRUCK_HORN_2", 27),
                                                             Value("TRUCK_HORN_3", 28),
                                                             Value("TRUMPET_WAA_WAA", 29),
                                                             Value("VIDEO_GAME_DEATH_1", 30),
                                                             Value("VIDEO_GAME_DEATH_2", 31),
                                                             Value("VIDEO_GAME", 32),
                                                             Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_HT_MADE_BLOCK = Enum(
    "STADIUMDATA_USER_SFX_HT_MADE_BLOCK\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_HT_MADE_BLOCKValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_HT_MADE_DUNKValues[] = {Value("NONE", 0),
                                                            Value("BEAR_GROWL", 1),
                                                            Value("BELLS", 2),
                                                            Value("CARTOON", 3),
                                                            Value("CASH_REGISTER_1", 4),
                                                            Value("CASH_REGISTER_2", 5),
                                                            Value("COIN", 6),
                                                            Value("DRUMROLL_1", 7),
                                                            Value("DRUMROLL_2", 8),
                                                            Value("EVIL_LAUGH", 9),
                                                            Value("EXPLOSION", 10),
                                                            Value("FIRETRUCK_SIREN", 11),
                                                            Value("GROW_VIDEOGAME", 12),
                                                            Value("HAWK_SCREECH", 13),
                                                            Value("JET_FLYBY", 14),
                                                            Value("LASER", 15),
                                                            Value("LONG_SIREN", 16),
                                                            Value("MALE_LAUGH", 17),
                                                            Value("RECORD_SCRATCH", 18),
                                                            Value("SHORT_SIREN", 19),
                                                            Value("SYNTH_DRONE", 20),
                                                            Value("SYNTH_STAB_1", 21),
                                                            Value("SYNTH_STAB_2", 22),
                                                            Value("THUNDER", 23),
                                                            Value("TRAIN_STEAM_1", 24),
                                                            Value("TRAIN_STEAM_2", 25),
                                                            Value("TRUCK_HORN_1", 26),
                                                            Value("TRUCK_HORN_2", 27),
                                                            Value("TRUCK_HORN_3", 28),
                                                            Value("TRUMPET_WAA_WAA", 29),
                                                            Value("VIDEO_GAME_DEATH_1", 30),
                                                            Value("VIDEO_GAME_DEATH_2", 31),
                                                            Value("VIDEO_GAME", 32),
                                                            Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_HT_MADE_DUNK = Enum(
    "STADIUMDATA_USER_SFX_HT_MADE_DUNK\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_HT_MADE_DUNKValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_HT_MADE_FTValues[] = {Value("NONE", 0),
                                                          Value("BEAR_GROWL", 1),
                                                          Value("BELLS", 2),
                                                          Value("CARTOON", 3),
                                                          Value("CASH_REGISTER_1", 4),
                                                          Value("CASH_REGISTER_2", 5),
                                                          Value("COIN", 6),
                                                          Value("DRUMROLL_1", 7),
                                                          Value("DRUMROLL_2", 8),
                                                          Value("EVIL_LAUGH", 9),
                                                          Value("EXPLOSION", 10),
                                                          Value("FIRETRUCK_SIREN", 11),
                                                          Value("GROW_VIDEOGAME", 12),
                                                          Value("HAWK_SCREECH", 13),
                                                          Value("JET_FLYBY", 14),
                                                          Value("LASER", 15),
                                                          Value("LONG_SIREN", 16),
                                                          Value("MALE_LAUGH", 17),
                                                          Value("RECORD_SCRATCH", 18),
                                                          Value("SHORT_SIREN", 19),
                                                          Value("SYNTH_DRONE", 20),
                                                          Value("SYNTH_STAB_1", 21),
                                                          Value("SYNTH_STAB_2", 22),
                                                          Value("THUNDER", 23),
                                                          Value("TRAIN_STEAM_1", 24),
                                                          Value("TRAIN_STEAM_2", 25),
                                                          Value("TRUCK_HORN_1", 26),
                                                          Value("TRUCK_HORN_2", 27),
                                                          Value("TRUCK_HORN_3", 28),
                                                          Value("TRUMPET_WAA_WAA", 29),
                                                          Value("VIDEO_GAME_DEATH_1", 30),
                                                          Value("VIDEO_GAME_DEATH_2", 31),
                                                          Value("VIDEO_GAME", 32),
                                                          Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_HT_MADE_FT = Enum(
    "STADIUMDATA_USER_SFX_HT_MADE_FT\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_HT_MADE_FTValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_HT_MADE_REBOUNDValues[] = {Value("NONE", 0),
                                                               Value("BEAR_GROWL", 1),
                                                               Value("BELLS", 2),
                                                               Value("CARTOON", 3),
                                                               Value("CASH_REGISTER_1", 4),
                                                               Value("CASH_REGISTER_2", 5),
                                                               Value("COIN", 6),
                                                               Value("DRUMROLL_1", 7),
                                                               Value("DRUMROLL_2", 8),
                                                               Value("EVIL_LAUGH", 9),
                                                               Value("EXPLOSION", 10),
                                                               Value("FIRETRUCK_SIREN", 11),
                                                               Value("GROW_VIDEOGAME", 12),
                                                               Value("HAWK_SCREECH", 13),
                                                               Value("JET_FLYBY", 14),
                                                               Value("LASER", 15),
                                                               Value("LONG_SIREN", 16),
                                                               Value("MALE_LAUGH", 17),
                                                               Value("RECORD_SCRATCH", 18),
                                                               Value("SHORT_SIREN", 19),
                                                               Value("SYNTH_DRONE", 20),
                                                               Value("SYNTH_STAB_1", 21),
                                                               Value("SYNTH_STAB_2", 22),
                                                               Value("THUNDER", 23),
                                                               Value("TRAIN_STEAM_1", 24),
                                                               Value("TRAIN_STEAM_2", 25),
                                                               Value("TRUCK_HORN_1", 26),
                                                               Value("TRUCK_HORN_2", 27),
                                                               Value("TRUCK_HORN_3", 28),
                                                               Value("TRUMPET_WAA_WAA", 29),
                                                               Value("VIDEO_GAME_DEATH_1", 30),
                                                               Value("VIDEO_GAME_DEATH_2", 31),
                                                               Value("VIDEO_GAME", 32),
                                                               Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_HT_MADE_REBOUND = Enum(
    "STADIUMDATA_USER_SFX_HT_MADE_REBOUND\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_HT_MADE_REBOUNDValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_HT_MADE_STEALValues[] = {Value("NONE", 0),
                                                             Value("BEAR_GROWL", 1),
                                                             Value("BELLS", 2),
                                                             Value("CARTOON", 3),
                                                             Value("CASH_REGISTER_1", 4),
                                                             Value("CASH_REGISTER_2", 5),
                                                             Value("COIN", 6),
                                                             Value("DRUMROLL_1", 7),
                                                             Value("DRUMROLL_2", 8),
                                                             Value("EVIL_LAUGH", 9),
                                                             Value("EXPLOSION", 10),
                                                             Value("FIRETRUCK_SIREN", 11),
                                                             Value("GROW_VIDEOGAME", 12),
                                                             Value("HAWK_SCREECH", 13),
                                                             Value("JET_FLYBY", 14),
                                                             Value("LASER", 15),
                                                             Value("LONG_SIREN", 16),
                                                             Value("MALE_LAUGH", 17),
                                                             Value("RECORD_SCRATCH", 18),
                                                             Value("SHORT_SIREN", 19),
                                                             Value("SYNTH_DRONE", 20),
                                                             Value("SYNTH_STAB_1", 21),
                                                             Value("SYNTH_STAB_2", 22),
                                                             Value("THUNDER", 23),
                                                             Value("TRAIN_STEAM_1", 24),
                                                             Value("TRAIN_STEAM_2", 25),
                                                             Value("TRUCK_HORN_1", 26),
                                                             Value("TRUCK_HORN_2", 27),
                                                             Value("TRUCK_HORN_3", 28),
                                                             Value("TRUMPET_WAA_WAA", 29),
                                                             Value("VIDEO_GAME_DEATH_1", 30),
                                                             Value("VIDEO_GAME_DEATH_2", 31),
                                                             Value("VIDEO_GAME", 32),
                                                             Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_HT_MADE_STEAL = Enum(
    "STADIUMDATA_USER_SFX_HT_MADE_STEAL\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_HT_MADE_STEALValues);

R::ENUMVALUE k_STADIUMDATA_USER_SFX_HT_SETS_HARD_PICKValues[] = {Value("NONE", 0),
                                                                 Value("BEAR_GROWL", 1),
                                                                 Value("BELLS", 2),
                                                                 Value("CARTOON", 3),
                                                                 Value("CASH_REGISTER_1", 4),
                                                                 Value("CASH_REGISTER_2", 5),
                                                                 Value("COIN", 6),
                                                                 Value("DRUMROLL_1", 7),
                                                                 Value("DRUMROLL_2", 8),
                                                                 Value("EVIL_LAUGH", 9),
                                                                 Value("EXPLOSION", 10),
                                                                 Value("FIRETRUCK_SIREN", 11),
                                                                 Value("GROW_VIDEOGAME", 12),
                                                                 Value("HAWK_SCREECH", 13),
                                                                 Value("JET_FLYBY", 14),
                                                                 Value("LASER", 15),
                                                                 Value("LONG_SIREN", 16),
                                                                 Value("MALE_LAUGH", 17),
                                                                 Value("RECORD_SCRATCH", 18),
                                                                 Value("SHORT_SIREN", 19),
                                                                 Value("SYNTH_DRONE", 20),
                                                                 Value("SYNTH_STAB_1", 21),
                                                                 Value("SYNTH_STAB_2", 22),
                                                                 Value("THUNDER", 23),
                                                                 Value("TRAIN_STEAM_1", 24),
                                                                 Value("TRAIN_STEAM_2", 25),
                                                                 Value("TRUCK_HORN_1", 26),
                                                                 Value("TRUCK_HORN_2", 27),
                                                                 Value("TRUCK_HORN_3", 28),
                                                                 Value("TRUMPET_WAA_WAA", 29),
                                                                 Value("VIDEO_GAME_DEATH_1", 30),
                                                                 Value("VIDEO_GAME_DEATH_2", 31),
                                                                 Value("VIDEO_GAME", 32),
                                                                 Value("WOLF_HOWL", 33)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_SFX_HT_SETS_HARD_PICK = Enum(
    "STADIUMDATA_USER_SFX_HT_SETS_HARD_PICK\0"
    "NONE\0"
    "BEAR_GROWL\0"
    "BELLS\0"
    "CARTOON\0"
    "CASH_REGISTER_1\0"
    "CASH_REGISTER_2\0"
    "COIN\0"
    "DRUMROLL_1\0"
    "DRUMROLL_2\0"
    "EVIL_LAUGH\0"
    "EXPLOSION\0"
    "FIRETRUCK_SIREN\0"
    "GROW_VIDEOGAME\0"
    "HAWK_SCREECH\0"
    "JET_FLYBY\0"
    "LASER\0"
    "LONG_SIREN\0"
    "MALE_LAUGH\0"
    "RECORD_SCRATCH\0"
    "SHORT_SIREN\0"
    "SYNTH_DRONE\0"
    "SYNTH_STAB_1\0"
    "SYNTH_STAB_2\0"
    "THUNDER\0"
    "TRAIN_STEAM_1\0"
    "TRAIN_STEAM_2\0"
    "TRUCK_HORN_1\0"
    "TRUCK_HORN_2\0"
    "TRUCK_HORN_3\0"
    "TRUMPET_WAA_WAA\0"
    "VIDEO_GAME_DEATH_1\0"
    "VIDEO_GAME_DEATH_2\0"
    "VIDEO_GAME\0"
    "WOLF_HOWL\0",
    4, k_STADIUMDATA_USER_SFX_HT_SETS_HARD_PICKValues);

R::ENUMVALUE k_STADIUMDATA_USER_WALL_PATTERNValues[] = {
    Value("NONE", 0),       Value("PATTERN_01", 1), Value("PATTERN_02", 2),
    Value("PATTERN_03", 3), Value("PATTERN_04", 4), Value("PATTERN_05", 5),
    Value("PATTERN_06", 6), Value("PATTERN_07", 7), Value("PATTERN_08", 8)};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA_USER_WALL_PATTERN = Enum(
    "STADIUMDATA_USER_WALL_PATTERN\0"
    "NONE\0"
    "PATTERN_01\0"
    "PATTERN_02\0"
    "PATTERN_03\0"
    "PATTERN_04\0"
    "PATTERN_05\0"
    "PATTERN_06\0"
    "PATTERN_07\0"
    "PATTERN_08\0",
    4, k_STADIUMDATA_USER_WALL_PATTERNValues);

R::ENUMVALUE k_SWEAT_UPDATE_TYPEValues[] = {Value("TURBO_SWEAT", 0), Value("HIGH_SWEAT", 1), Value("MEDIUM_SWEAT", 2),
                                            Value("LOW_SWEAT", 3), Value("RECOVER_SWEAT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_SWEAT_UPDATE_TYPE = Enum(
    "SWEAT_UPDATE_TYPE\0"
    "TURBO_SWEAT\0"
    "HIGH_SWEAT\0"
    "MEDIUM_SWEAT\0"
    "LOW_SWEAT\0"
    "RECOVER_SWEAT\0",
    4, k_SWEAT_UPDATE_TYPEValues);

R::ENUMVALUE k_TEAMDATA_BENCH_STANDValues[] = {Value("NO", 0), Value("YES", 1)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_BENCH_STAND = Enum(
    "TEAMDATA_BENCH_STAND\0"
    "NO\0"
    "YES\0",
    4, k_TEAMDATA_BENCH_STANDValues);

R::ENUMVALUE k_TEAMDATA_BUDGET_TIERValues[] = {Value("CAP_TEAM", 0), Value("TAX_TEAM", 1), Value("UNLIMITED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_BUDGET_TIER = Enum(
    "TEAMDATA_BUDGET_TIER\0"
    "CAP_TEAM\0"
    "TAX_TEAM\0"
    "UNLIMITED\0",
    4, k_TEAMDATA_BUDGET_TIERValues);

R::ENUMVALUE k_TEAMDATA_CONFERENCEValues[] = {Value("TEAMDATA_CONFERENCE_WESTERN", 0),
                                              Value("TEAMDATA_CONFERENCE_EASTERN", 1),
                                              Value("TEAMDATA_CONFERENCE_INVALID", 2)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_CONFERENCE = Enum(
    "TEAMDATA_CONFERENCE\0"
    "TEAMDATA_CONFERENCE_WESTERN\0"
    "TEAMDATA_CONFERENCE_EASTERN\0"
    "TEAMDATA_CONFERENCE_INVALID\0",
    4, k_TEAMDATA_CONFERENCEValues);

XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_DIVISION =
    SequentialEnum<"TEAMDATA_DIVISION", "ATLANTIC CENTRAL SOUTHEAST SOUTHWEST NORTHWEST PACIFIC LEGEND ALLSTAR #1">(4);

R::ENUMVALUE k_TEAMDATA_FACILITYValues[] = {Value("LuxurySuites", 0),
                                            Value("Parking", 1),
                                            Value("Merchandise", 2),
                                            Value("IceCream", 3),
                                            Value("Beverages", 4),
                                            Value("Burgers", 5),
                                            Value("Coffee", 6),
                                            Value("Nachos", 7),
                                            Value("Pizza", 8),
                                            Value("Sushi", 9),
                                            Value("Chinese", 10),
                                            Value("Italian", 11),
                                            Value("BBQ", 12),
                                            Value("Cupholders", 13),
                                            Value("BiggerSeats", 14),
                                            Value("PaddedSeats", 15),
                                            Value("LuxurySeats", 16),
                                            Value("ElectricCarts", 17),
                                            Value("RecyclingCenters", 18),
                                            Value("ElectricCarChargingStations", 19),
                                            Value("SolarPanels", 20),
                                            Value("BusTerminal", 21),
                                            Value("TrainTerminal", 22),
                                            Value("BabyChangingStations", 23),
                                            Value("BasketballArcadeGames", 24),
                                            Value("PlayerStandees", 25),
                                            Value("ChildrenPlayAreas", 26),
                                            Value("MedicalFacilities", 27),
                                            Value("BroadbandWifi", 28),
                                            Value("CellTowers", 29),
                                            Value("PersonalOutlets", 30)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_FACILITY = Enum(
    "TEAMDATA_FACILITY\0"
    "LuxurySuites\0"
    "Parking\0"
    "Merchandise\0"
    "IceCream\0"
    "Beverages\0"
    "Burgers\0"
    "Coffee\0"
    "Nachos\0"
    "Pizza\0"
    "Sushi\0"
    "Chinese\0"
    "Italian\0"
    "BBQ\0"
    "Cupholders\0"
    "BiggerSeats\0"
    "PaddedSeats\0"
    "LuxurySeats\0"
    "ElectricCarts\0"
    "RecyclingCenters\0"
    "ElectricCarChargingStations\0"
    "SolarPanels\0"
    "BusTerminal\0"
    "TrainTerminal\0"
    "BabyChangingStations\0"
    "BasketballArcadeGames\0"
    "PlayerStandees\0"
    "ChildrenPlayAreas\0"
    "MedicalFacilities\0"
    "BroadbandWifi\0"
    "CellTowers\0"
    "PersonalOutlets\0",
    4, k_TEAMDATA_FACILITYValues);

R::ENUMVALUE k_TEAMDATA_FACILITY_LEVELValues[] = {Value("LEVEL_0", 0), Value("LEVEL_1", 1), Value("LEVEL_2", 2),
                                                  Value("LEVEL_3", 3), Value("LEVEL_4", 4), Value("LEVEL_5", 5)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_FACILITY_LEVEL = Enum(
    "TEAMDATA_FACILITY_LEVEL\0"
    "LEVEL_0\0"
    "LEVEL_1\0"
    "LEVEL_2\0"
    "LEVEL_3\0"
    "LEVEL_4\0"
    "LEVEL_5\0",
    4, k_TEAMDATA_FACILITY_LEVELValues);

R::ENUMVALUE k_TEAMDATA_MARKET_SIZEValues[] = {Value("SMALL", 0), Value("MEDIUM", 1), Value("LARGE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_MARKET_SIZE = Enum(
    "TEAMDATA_MARKET_SIZE\0"
    "SMALL\0"
    "MEDIUM\0"
    "LARGE\0",
    1, k_TEAMDATA_MARKET_SIZEValues);

R::ENUMVALUE k_TEAMDATA_MASCOT_SIZEValues[] = {Value("NONE", 0), Value("SMALL", 1), Value("BIG", 2)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_MASCOT_SIZE = Enum(
    "TEAMDATA_MASCOT_SIZE\0"
    "NONE\0"
    "SMALL\0"
    "BIG\0",
    4, k_TEAMDATA_MASCOT_SIZEValues);

R::ENUMVALUE k_TEAMDATA_MASCOT_TAILValues[] = {Value("NONE", 0), Value("NO", 1), Value("YES", 2)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_MASCOT_TAIL = Enum(
    "TEAMDATA_MASCOT_TAIL\0"
    "NONE\0"
    "NO\0"
    "YES\0",
    4, k_TEAMDATA_MASCOT_TAILValues);

R::ENUMVALUE k_TEAMDATA_MLE_TYPEValues[] = {Value("NON_TAXPAYER", 0), Value("TAXPAYER", 1), Value("CAP_ROOM", 2)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_MLE_TYPE = Enum(
    "TEAMDATA_MLE_TYPE\0"
    "NON_TAXPAYER\0"
    "TAXPAYER\0"
    "CAP_ROOM\0",
    4, k_TEAMDATA_MLE_TYPEValues);

R::ENUMVALUE k_TEAMDATA_PLAYER_ROSTER_TYPEValues[] = {Value("CORE", 0), Value("HARDSHIP", 1), Value("TWO_WAY", 2),
                                                      Value("EURO_STASH", 3), Value("LINEUP", 4)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_PLAYER_ROSTER_TYPE = Enum(
    "TEAMDATA_PLAYER_ROSTER_TYPE\0"
    "CORE\0"
    "HARDSHIP\0"
    "TWO_WAY\0"
    "EURO_STASH\0"
    "LINEUP\0",
    4, k_TEAMDATA_PLAYER_ROSTER_TYPEValues);

R::ENUMVALUE k_TEAMDATA_PLAYOFF_CLINCH_TYPEValues[] = {Value("NONE", 0), Value("PLAYIN", 1), Value("PLAYOFFS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_PLAYOFF_CLINCH_TYPE = Enum(
    "TEAMDATA_PLAYOFF_CLINCH_TYPE\0"
    "NONE\0"
    "PLAYIN\0"
    "PLAYOFFS\0",
    4, k_TEAMDATA_PLAYOFF_CLINCH_TYPEValues);

R::ENUMVALUE k_TEAMDATA_ROSTER_DIRECTIVEValues[] = {
    Value("FREEZE_ROSTER", 0),      Value("GAIN_PICK", 1),          Value("UPGRADE_PICK", 2),
    Value("UPGRADE_SKILL", 3),      Value("UPGRADE_PG", 4),         Value("UPGRADE_SG", 5),
    Value("UPGRADE_SF", 6),         Value("UPGRADE_PF", 7),         Value("UPGRADE_C", 8),
    Value("UPGRADE_PG_DEPTH", 9),   Value("UPGRADE_SG_DEPTH", 10),  Value("UPGRADE_SF_DEPTH", 11),
    Value("UPGRADE_PF_DEPTH", 12),  Value("UPGRADE_C_DEPTH", 13),   Value("SELL_DUPLICATE_PG", 14),
    Value("SELL_DUPLICATE_SG", 15), Value("SELL_DUPLICATE_SF", 16), Value("SELL_DUPLICATE_PF", 17),
    Value("SELL_DUPLICATE_C", 18),  Value("CLEAR_SURPLUS_PG", 19),  Value("CLEAR_SURPLUS_SG", 20),
    Value("CLEAR_SURPLUS_SF", 21),  Value("CLEAR_SURPLUS_PF", 22),  Value("CLEAR_SURPLUS_C", 23),
    Value("ADD_COVERAGE_PG", 24),   Value("ADD_COVERAGE_SG", 25),   Value("ADD_COVERAGE_SF", 26),
    Value("ADD_COVERAGE_PF", 27),   Value("ADD_COVERAGE_C", 28),    Value("IMPROVE_MORALE", 29),
    Value("GET_YOUNGER", 30),       Value("CLEAR_CAP", 31),         Value("AVOID_TAX", 32)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_ROSTER_DIRECTIVE = Enum(
    "TEAMDATA_ROSTER_DIRECTIVE\0"
    "FREEZE_ROSTER\0"
    "GAIN_PICK\0"
    "UPGRADE_PICK\0"
    "UPGRADE_SKILL\0"
    "UPGRADE_PG\0"
    "UPGRADE_SG\0"
    "UPGRADE_SF\0"
    "UPGRADE_PF\0"
    "UPGRADE_C\0"
    "UPGRADE_PG_DEPTH\0"
    "UPGRADE_SG_DEPTH\0"
    "UPGRADE_SF_DEPTH\0"
    "UPGRADE_PF_DEPTH\0"
    "UPGRADE_C_DEPTH\0"
    "SELL_DUPLICATE_PG\0"
    "SELL_DUPLICATE_SG\0"
    "SELL_DUPLICATE_SF\0"
    "SELL_DUPLICATE_PF\0"
    "SELL_DUPLICATE_C\0"
    "CLEAR_SURPLUS_PG\0"
    "CLEAR_SURPLUS_SG\0"
    "CLEAR_SURPLUS_SF\0"
    "CLEAR_SURPLUS_PF\0"
    "CLEAR_SURPLUS_C\0"
    "ADD_COVERAGE_PG\0"
    "ADD_COVERAGE_SG\0"
    "ADD_COVERAGE_SF\0"
    "ADD_COVERAGE_PF\0"
    "ADD_COVERAGE_C\0"
    "IMPROVE_MORALE\0"
    "GET_YOUNGER\0"
    "CLEAR_CAP\0"
    "AVOID_TAX\0",
    4, k_TEAMDATA_ROSTER_DIRECTIVEValues);

R::ENUMVALUE k_TEAMDATA_ROSTER_QUALITYValues[] = {
    Value("NONE", 0),          Value("ATHLETICISM", 1),   Value("HIGH_IQ", 2),      Value("INTANGIBLES", 3),
    Value("MARKETABILITY", 4), Value("SHOOTING_POST", 5), Value("SHOOTING_MID", 6), Value("SHOOTING_THREE", 7),
    Value("SHOT_CREATION", 8), Value("SIZE", 9),          Value("SKILLS", 10),      Value("TOUGHNESS", 11),
    Value("TRANSITION", 12),   Value("TWO_WAY", 13)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_ROSTER_QUALITY = Enum(
    "TEAMDATA_ROSTER_QUALITY\0"
    "NONE\0"
    "ATHLETICISM\0"
    "HIGH_IQ\0"
    "INTANGIBLES\0"
    "MARKETABILITY\0"
    "SHOOTING_POST\0"
    "SHOOTING_MID\0"
    "SHOOTING_THREE\0"
    "SHOT_CREATION\0"
    "SIZE\0"
    "SKILLS\0"
    "TOUGHNESS\0"
    "TRANSITION\0"
    "TWO_WAY\0",
    4, k_TEAMDATA_ROSTER_QUALITYValues);

R::ENUMVALUE k_TEAMDATA_ROSTER_QUALITY_SCOPEValues[] = {Value("UNUSED", 0), Value("ONE", 1),    Value("SOME", 2),
                                                        Value("ALL", 3),    Value("GUARDS", 4), Value("FORWARDS", 5)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_ROSTER_QUALITY_SCOPE = Enum(
    "TEAMDATA_ROSTER_QUALITY_SCOPE\0"
    "UNUSED\0"
    "ONE\0"
    "SOME\0"
    "ALL\0"
    "GUARDS\0"
    "FORWARDS\0",
    4, k_TEAMDATA_ROSTER_QUALITY_SCOPEValues);

R::ENUMVALUE k_TEAMDATA_STANDINGS_CLINCH_TYPEValues[] = {Value("NONE", 0), Value("DIVISION", 1), Value("CONFERENCE", 2),
                                                         Value("BEST_RECORD", 3)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_STANDINGS_CLINCH_TYPE = Enum(
    "TEAMDATA_STANDINGS_CLINCH_TYPE\0"
    "NONE\0"
    "DIVISION\0"
    "CONFERENCE\0"
    "BEST_RECORD\0",
    4, k_TEAMDATA_STANDINGS_CLINCH_TYPEValues);

R::ENUMVALUE k_TEAMDATA_STATEValues[] = {Value("STEADY", 0), Value("BUYING", 1), Value("SELLING", 2),
                                         Value("REBUILDING", 3)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_STATE = Enum(
    "TEAMDATA_STATE\0"
    "STEADY\0"
    "BUYING\0"
    "SELLING\0"
    "REBUILDING\0",
    4, k_TEAMDATA_STATEValues);

R::ENUMVALUE k_TEAMDATA_TYPEValues[] = {Value("NORMAL", 0),
                                        Value("HISTORIC", 1),
                                        Value("USER", 2),
                                        Value("ONLINE", 3),
                                        Value("ALLSTARS_EAST", 4),
                                        Value("ALLSTARS_WEST", 5),
                                        Value("STREET_HOME", 6),
                                        Value("STREET_AWAY", 7),
                                        Value("ROOKIES", 8),
                                        Value("SOPHOMORES", 9),
                                        Value("ROOKIE_SHOWCASE", 10),
                                        Value("KASHLIN_TEAM", 11),
                                        Value("EUROLEAGUE", 12),
                                        Value("DOMINATION", 13),
                                        Value("COLLEGE", 14),
                                        Value("G_LEAGUE", 15),
                                        Value("SPORTS_ZOLT", 16),
                                        Value("ORVESSA", 17),
                                        Value("HIGH_SCHOOL", 18),
                                        Value("COLLEGE_DLC", 19),
                                        Value("DREAMTEAM", 20),
                                        Value("FIBA", 21),
                                        Value("EXPANSION_SLOT", 22),
                                        Value("EXPANSION_PREMADE", 23),
                                        Value("HISTORIC_SNAPSHOT", 24),
                                        Value("ALL_TIME", 25),
                                        Value("E_LEAGUE", 26),
                                        Value("KWELD", 27),
                                        Value("DECADE", 28),
                                        Value("MARLOW", 29)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_TYPE = Enum(
    "TEAMDATA_TYPE\0"
    "NORMAL\0"
    "HISTORIC\0"
    "USER\0"
    "ONLINE\0"
    "ALLSTARS_EAST\0"
    "ALLSTARS_WEST\0"
    "STREET_HOME\0"
    "STREET_AWAY\0"
    "ROOKIES\0"
    "SOPHOMORES\0"
    "ROOKIE_SHOWCASE\0"
    "KASHLIN_TEAM\0"
    "EUROLEAGUE\0"
    "DOMINATION\0"
    "COLLEGE\0"
    "G_LEAGUE\0"
    "SPORTS_ZOLT\0"
    "ORVESSA\0"
    "HIGH_SCHOOL\0"
    "COLLEGE_DLC\0"
    "DREAMTEAM\0"
    "FIBA\0"
    "EXPANSION_SLOT\0"
    "EXPANSION_PREMADE\0"
    "HISTORIC_SNAPSHOT\0"
    "ALL_TIME\0"
    "E_LEAGUE\0"
    "KWELD\0"
    "DECADE\0"
    "MARLOW\0",
    4, k_TEAMDATA_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_UNIQUE_SIGNATURE_ID =
    SequentialEnum<"TEAMDATA_UNIQUE_SIGNATURE_ID", "NONE #155">(4);

R::ENUMVALUE k_UNIFORMDATA_COLORValues[] = {Value("PRIMARY", 0), Value("SECONDARY", 1),  Value("TERTIARY", 2),
                                            Value("WHITE", 3),   Value("QUATERNARY", 4), Value("QUINTARY", 5),
                                            Value("SEXTARY", 6), Value("BLACK", 7)};
XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA_COLOR = Enum(
    "UNIFORMDATA_COLOR\0"
    "PRIMARY\0"
    "SECONDARY\0"
    "TERTIARY\0"
    "WHITE\0"
    "QUATERNARY\0"
    "QUINTARY\0"
    "SEXTARY\0"
    "BLACK\0",
    4, k_UNIFORMDATA_COLORValues);

R::ENUMVALUE k_UNIFORMDATA_CUSTOMSHORTSValues[] = {Value("NONE", 0),
                                                   Value("RETRO", 1),
                                                   Value("CLASSIC", 2),
                                                   Value("SOLMARK", 3),
                                                   Value("FEMALE_SOLMARK", 4),
                                                   Value("FEMALE_SOLMARK_SHORT", 5),
                                                   Value("FEMALE_SOLMARK_FOLD", 6)};
XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA_CUSTOMSHORTS = Enum(
    "UNIFORMDATA_CUSTOMSHORTS\0"
    "NONE\0"
    "RETRO\0"
    "CLASSIC\0"
    "SOLMARK\0"
    "FEMALE_SOLMARK\0"
    "FEMALE_SOLMARK_SHORT\0"
    "FEMALE_SOLMARK_FOLD\0",
    4, k_UNIFORMDATA_CUSTOMSHORTSValues);

R::ENUMVALUE k_UNIFORMDATA_DOMINANT_COLORValues[] = {Value("NONE", 0),   Value("BLACK", 1),  Value("BLUE", 2),
                                                     Value("BROWN", 3),  Value("GREEN", 4),  Value("GREY", 5),
                                                     Value("ORANGE", 6), Value("PURPLE", 7), Value("RED", 8),
                                                     Value("TEAL", 9),   Value("WHITE", 10), Value("YELLOW", 11)};
XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA_DOMINANT_COLOR = Enum(
    "UNIFORMDATA_DOMINANT_COLOR\0"
    "NONE\0"
    "BLACK\0"
    "BLUE\0"
    "BROWN\0"
    "GREEN\0"
    "GREY\0"
    "ORANGE\0"
    "PURPLE\0"
    "RED\0"
    "TEAL\0"
    "WHITE\0"
    "YELLOW\0",
    4, k_UNIFORMDATA_DOMINANT_COLORValues);

R::ENUMVALUE k_UNIFORMDATA_HEADBAND_LOGO_TYPEValues[] = {Value("NONE", 0), Value("QLX_ONLY", 1),
                                                         Value("QLX_SOLMARK", 2), Value("KWELD_SOLMARK", 3)};
XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA_HEADBAND_LOGO_TYPE = Enum(
    "UNIFORMDATA_HEADBAND_LOGO_TYPE\0"
    "NONE\0"
    "QLX_ONLY\0"
    "QLX_SOLMARK\0"
    "KWELD_SOLMARK\0",
    4, k_UNIFORMDATA_HEADBAND_LOGO_TYPEValues);

R::ENUMVALUE k_UNIFORMDATA_JERSEY_TYPEValues[] = {Value("U_NECK", 0),
                                                  Value("V_NECK", 1),
                                                  Value("V_TRI_NECK", 2),
                                                  Value("TRI_NECK", 3),
                                                  Value("WISHBONE", 4),
                                                  Value("CLASSIC_U_NECK", 5),
                                                  Value("CLASSIC_V_NECK", 6),
                                                  Value("CLASSIC_WISHBONE_NECK", 7),
                                                  Value("SLEEVED_V_NECK", 8),
                                                  Value("SLEEVED_WISHBONE", 9),
                                                  Value("SLEEVED_TRI_NECK", 10),
                                                  Value("SLEEVED_VTRI_NECK", 11),
                                                  Value("SOLMARK_U_NECK", 12),
                                                  Value("SOLMARK_V_NECK", 13),
                                                  Value("SOLMARK_WISHBONE_NECK", 14),
                                                  Value("FEMALE_SOLMARK_V_NECK", 15)};
XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA_JERSEY_TYPE = Enum(
    "UNIFORMDATA_JERSEY_TYPE\0"
    "U_NECK\0"
    "V_NECK\0"
    "V_TRI_NECK\0"
    "TRI_NECK\0"
    "WISHBONE\0"
    "CLASSIC_U_NECK\0"
    "CLASSIC_V_NECK\0"
    "CLASSIC_WISHBONE_NECK\0"
    "SLEEVED_V_NECK\0"
    "SLEEVED_WISHBONE\0"
    "SLEEVED_TRI_NECK\0"
    "SLEEVED_VTRI_NECK\0"
    "SOLMARK_U_NECK\0"
    "SOLMARK_V_NECK\0"
    "SOLMARK_WISHBONE_NECK\0"
    "FEMALE_SOLMARK_V_NECK\0",
    4, k_UNIFORMDATA_JERSEY_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA_LOGO_BRAND = SequentialEnum<"UNIFORMDATA_LOGO_BRAND", "NONE #3">(4);

R::ENUMVALUE k_UNIFORMDATA_LOGO_TYPEValues[] = {
    Value("NONE", 0),         Value("QLX_AUTHENTICS", 1),    Value("CHRISTMAS", 2),
    Value("LATIN_NIGHTS", 3), Value("HARDWOOD_CLASSICS", 4), Value("KWELD", 5)};
XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA_LOGO_TYPE = Enum(
    "UNIFORMDATA_LOGO_TYPE\0"
    "NONE\0"
    "QLX_AUTHENTICS\0"
    "CHRISTMAS\0"
    "LATIN_NIGHTS\0"
    "HARDWOOD_CLASSICS\0"
    "KWELD\0",
    4, k_UNIFORMDATA_LOGO_TYPEValues);

R::ENUMVALUE k_UNIFORMDATA_NAME_PLATE_STYLEValues[] = {Value("NONE", 0), Value("LAST", 1), Value("FIRST", 2),
                                                       Value("NICKNAME", 3)};
XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA_NAME_PLATE_STYLE = Enum(
    "UNIFORMDATA_NAME_PLATE_STYLE\0"
    "NONE\0"
    "LAST\0"
    "FIRST\0"
    "NICKNAME\0",
    4, k_UNIFORMDATA_NAME_PLATE_STYLEValues);

R::ENUMVALUE k_UNIFORMDATA_SOCK_COLORValues[] = {Value("WHITE", 0), Value("BLACK", 1)};
XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA_SOCK_COLOR = Enum(
    "UNIFORMDATA_SOCK_COLOR\0"
    "WHITE\0"
    "BLACK\0",
    4, k_UNIFORMDATA_SOCK_COLORValues);

R::ENUMVALUE k_UNIFORMDATA_TEAMValues[] = {Value("HOME", 0), Value("AWAY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA_TEAM = Enum(
    "UNIFORMDATA_TEAM\0"
    "HOME\0"
    "AWAY\0",
    4, k_UNIFORMDATA_TEAMValues);

XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA_TYPE =
    SequentialEnum<"UNIFORMDATA_TYPE",
                   "NORMAL PRACTICE UNLOCKABLE_ALL_STARS UNLOCKABLE_SECONDARY UNLOCKABLE_XMAS #3 UNLOCKABLE_ST_PATRICK "
                   "UNLOCKABLE_LATIN_NIGHT UNLOCKABLE_QLX_GREEN UNLOCKABLE_HWC UNLOCKABLE_BLACK UNLOCKABLE_MILITARY "
                   "HIDDEN TEMPLATE CREATED ALTERNATE_POOL TALVEN">(4);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_BRISKOL_BOOTLE_CUSTOMIZE_DATA,
    &k_PLAYERRATINGDATA_PER_POSITION,
    &k_PLAYERRATINGDATA_TUNING,
    &k_PLAYERDATA_OVERALL_TUNING,
    &k_PLAYERDATA_TUNING__STREAK,
    &k_PLAYERDATA_TUNING,
    &k_APPEARANCEDATA_GENDER,
    &k_ARCHETYPE,
    &k_ATTRIBUTERANGEDATA_EXTRA_TYPE,
    &k_BASKETBALL_ERA,
    &k_VIREDURE_ANIMATION_TYPE,
    &k_COACHDATA_OWNER_ATTRIBUTES,
    &k_COACHDATA_OWNER_GRADES,
    &k_COACHDATA_PERSONTYPE,
    &k_COACHDATA_POES,
    &k_COACHDATA_SIM_STRATEGY_TOGGLE,
    &k_COACHDATA_SIM_TEMPO_TOGGLE,
    &k_COACHDATA_SPECIALABILITY,
    &k_COACHDATA_STATUS,
    &k_COACHDATA_SYSTEMS,
    &k_COACHDATA_TIMEOUT_FREQUENCY,
    &k_COLLEGEDATA_CONFERENCE,
    &k_COLLEGEDATA_REGION,
    &k_COLLEGEDATA_SIZE,
    &k_CUSTOMCLOTHINGLAYERDATA_TYPE,
    &k_CUSTOMCLOTHING_TYPE,
    &k_CUSTOMTATTOODATA_TATTOO_COLOR_OPTION,
    &k_CUSTOMTATTOODATA_TATTOO_LOCATION,
    &k_CUSTOMUNIFORMLAYERDATA_TYPE,
    &k_CUSTOMUNIFORM_GEOTYPE,
    &k_DRAFT_PICK_PROTECTION,
    &k_DRAFT_PICK_YEAR,
    &k_DRAFT_ROUND,
    &k_DRAFT_TYPE,
    &k_EDIT_CLOTHING_TYPE,
    &k_EVOLUTION_ICON,
    &k_FLOOR__CUSTOM_LINE_COLOR,
    &k_FLOOR__CUSTOM_PAINT_COLOR,
    &k_FLOOR__CUSTOM_TEXT_LOGO,
    &k_FLOOR_WOOD_COLOR,
    &k_GAMELOADER_ITEM_FLOOR_FONT,
    &k_GAMELOADER_ITEM_FLOOR_WOOD_PATTERN,
    &k_BRISKOLDRINKTYPE,
    &k_GLASS_WALL_OFFSET_TYPE,
    &k_GLEAGUE_TEAM_ID,
    &k_HEADDATA_CAP_TYPE,
    &k_INJURY_BODY_PART,
    &k_INJURY_SIDE,
    &k_INJURY_STATUS,
    &k_INJURY_TYPE,
    &k_LEAGUEHISTORY_TYPE,
    &k_MARKETABILITY_MARKET_SIZE,
    &k_NAMEDATA_COMMENTARYCOVERAGE,
    &k_NAMEDATA_GENDER,
    &k_SOLMARK_ID__COLOR_SOURCE,
    &k_SOLMARK_ID__PLAYER_CLOSET,
    &k_SOLMARK_ID__PRESET_MATERIAL,
    &k_OVERALL_RATING_TIER,
    &k_PLAYBOOK_ID,
    &k_PLAYERACCESSORYDATA_BRAND,
    &k_PLAYERACCESSORYDATA_SLOT,
    &k_PLAYERDATA_ACCESSORY_FREQUENCY,
    &k_PLAYERDATA_ATTRIBUTE_TYPE,
    &k_PLAYERDATA_BADGE,
    &k_PLAYERDATA_BADGE_LEVEL,
    &k_PLAYERDATA_BESTDUNKHAND,
    &k_PLAYERDATA_BESTHAND,
    &k_PLAYERDATA_BODYTYPE,
    &k_PLAYERDATA_CONTRACT_OPTION,
    &k_PLAYERDATA_CREATED_NICKNAME,
    &k_PLAYERDATA_DEADCAP_TEMP_PLAYER_TYPE,
    &k_PLAYERDATA_DUNK_PACKAGE,
    &k_PLAYERDATA_DUNK_PACKAGE_WITH_NO_CHANGE,
    &k_PLAYERDATA_EGOTISM,
    &k_PLAYERDATA_EYECOLOR,
    &k_PLAYERDATA_FACEMASK,
    &k_PLAYERDATA_FACETYPE,
    &k_PLAYERDATA_FORCE_NON_STARTER_TYPE,
    &k_PLAYERDATA_GOGGLES,
    &k_PLAYERDATA_HAIRPATTERN,
    &k_PLAYERDATA_HAIRSTYLE,
    &k_PLAYERDATA_HEADBAND,
    &k_PLAYERDATA_HEADBANDLOGO_POSITION,
    &k_PLAYERDATA_INJURY,
    &k_PLAYERDATA_INJURY_ACCESSORY_BODY_PART,
    &k_PLAYERDATA_INJURY_HANDLE_ISSUE,
    &k_PLAYERDATA_JERSEY_NAME_TYPE,
    &k_PLAYERDATA_MORALE_EVENT,
    &k_PLAYERDATA_TOVRIN_CLOTHES_TYPE,
    &k_PLAYERDATA_ORG_ROLE,
    &k_PLAYERDATA_OVERALL_TUNING_HEIGHT_INDEX,
    &k_PLAYERDATA_OVERALL_TUNING_LERP_TYPE,
    &k_PLAYERDATA_PLAYERTYPE,
    &k_PLAYERDATA_PLAYERTYPE_CATEGORY,
    &k_PLAYERDATA_PLAYTYPE,
    &k_PLAYERDATA_POSITION,
    &k_PLAYERDATA_PREGAME_OUTFIT,
    &k_PLAYERDATA_PROGRESSION_CURVE,
    &k_PLAYERDATA_RESIGN_STATUS,
    &k_PLAYERDATA_SHOEGEOMETRY,
    &k_PLAYERDATA_SHOEVENDOR,
    &k_PLAYERDATA_SHORTSLENGTH,
    &k_PLAYERDATA_SHORTS_TYPE,
    &k_PLAYERDATA_SHOT_ANIM_MODIFIER,
    &k_PLAYERDATA_SKINCOLOR,
    &k_PLAYERDATA_SKINTYPE,
    &k_PLAYERDATA_SPECIALCASE_NAME,
    &k_PLAYERDATA_STYLE_RATING,
    &k_PLAYERDATA_TEAM,
    &k_PLAYERDATA_TEAM_ROLE,
    &k_PLAYERDATA_TYPE,
    &k_PLAYERDATA_UNIQUE_SIGNATURE_ID,
    &k_PLAYERDATA_VOICE_TYPE,
    &k_PLAYERDATA_WAGEDISTRIBUTION,
    &k_PLAYERDATA_WEAR_AND_TEAR_BODY_PART,
    &k_PLAYERDATA_WORK_ETHIC,
    &k_PLAYERRATINGDATA_POSITION,
    &k_PLAYER_APPEARANCE_ACCESSORY_COLORS,
    &k_PLAYER_APPEARANCE_ANKLEITEMS,
    &k_PLAYER_APPEARANCE_ARMITEMS,
    &k_PLAYER_APPEARANCE_ARMTAPE,
    &k_PLAYER_APPEARANCE_BEARDSTYLE,
    &k_PLAYER_APPEARANCE_BLEMISHES,
    &k_PLAYER_APPEARANCE_BODYSHAPE,
    &k_PLAYER_APPEARANCE_DISCOLORATIONS,
    &k_PLAYER_APPEARANCE_ELBOWITEMS,
    &k_PLAYER_APPEARANCE_EXTENDED_ACCESSORY_COLORS,
    &k_PLAYER_APPEARANCE_EYEBROWSTYLE,
    &k_PLAYER_APPEARANCE_FINGERITEMS,
    &k_PLAYER_APPEARANCE_GOATEESTYLE,
    &k_PLAYER_APPEARANCE_HAIRCOLOR,
    &k_PLAYER_APPEARANCE_KNEEITEMS,
    &k_PLAYER_APPEARANCE_LEGITEMS,
    &k_PLAYER_APPEARANCE_MOUSTACHESTYLE,
    &k_PLAYER_APPEARANCE_SHIRTSITEMS,
    &k_PLAYER_APPEARANCE_SHORTSITEMS,
    &k_PLAYER_APPEARANCE_SIDEBURNSTYLE,
    &k_PLAYER_APPEARANCE_SOCKCOLOR,
    &k_PLAYER_APPEARANCE_SOCKITEMS,
    &k_PLAYER_APPEARANCE_TATTOOS,
    &k_PLAYER_APPEARANCE_WRISTITEMS,
    &k_PROGRESSION_PHASE,
    &k_RECORD_STAT,
    &k_RECORD_TYPE,
    &k_ROSTERDATA_COLDEF,
    &k_ROSTERDATA_EXPRESSIVENESS,
    &k_ROSTERDATA_GRADE,
    &k_ROSTERDATA_PLAYERRATING,
    &k_ROSTERDATA_TABLEDEF,
    &k_SHOTCHARTDATA_FIELD_TYPE,
    &k_SHOTCHARTDATA_SHOT_LOCATION,
    &k_STADIUMDATA_BASKET_TYPE,
    &k_STADIUMDATA_CAMERA_TYPE,
    &k_STADIUMDATA_CROWD_TYPE,
    &k_STADIUMDATA_FONT,
    &k_STADIUMDATA_LOCATION_TYPE,
    &k_STADIUMDATA_BRAMSEL_BACKBOARD,
    &k_STADIUMDATA_BRAMSEL_FLOOR,
    &k_STADIUMDATA_BRAMSEL_NET,
    &k_STADIUMDATA_BRAMSEL_RIM,
    &k_STADIUMDATA_BRAMSEL_SCOREBOARD,
    &k_STADIUMDATA_BRAMSEL_WALLS,
    &k_STADIUMDATA_NET_TYPE,
    &k_STADIUMDATA_TYPE,
    &k_STADIUMDATA_USER_ARENA_TYPE,
    &k_STADIUMDATA_USER_BASKET_TYPE,
    &k_STADIUMDATA_USER_FLOOR_TYPE,
    &k_STADIUMDATA_USER_GRAPHICS_PACKAGE,
    &k_STADIUMDATA_USER_JUMBOTRON,
    &k_STADIUMDATA_USER_SCORER_TABLE,
    &k_STADIUMDATA_USER_SFX_AT_FOUL,
    &k_STADIUMDATA_USER_SFX_AT_MISS_FT,
    &k_STADIUMDATA_USER_SFX_AT_SHOT_AN_AIRBALL,
    &k_STADIUMDATA_USER_SFX_AT_TURNOVER,
    &k_STADIUMDATA_USER_SFX_HT_MADE_3,
    &k_STADIUMDATA_USER_SFX_HT_MADE_ALLEY_OOP,
    &k_STADIUMDATA_USER_SFX_HT_MADE_AND_1,
    &k_STADIUMDATA_USER_SFX_HT_MADE_BASKET_2PT,
    &k_STADIUMDATA_USER_SFX_HT_MADE_BLOCK,
    &k_STADIUMDATA_USER_SFX_HT_MADE_DUNK,
    &k_STADIUMDATA_USER_SFX_HT_MADE_FT,
    &k_STADIUMDATA_USER_SFX_HT_MADE_REBOUND,
    &k_STADIUMDATA_USER_SFX_HT_MADE_STEAL,
    &k_STADIUMDATA_USER_SFX_HT_SETS_HARD_PICK,
    &k_STADIUMDATA_USER_WALL_PATTERN,
    &k_SWEAT_UPDATE_TYPE,
    &k_TEAMDATA_BENCH_STAND,
    &k_TEAMDATA_BUDGET_TIER,
    &k_TEAMDATA_CONFERENCE,
    &k_TEAMDATA_DIVISION,
    &k_TEAMDATA_FACILITY,
    &k_TEAMDATA_FACILITY_LEVEL,
    &k_TEAMDATA_MARKET_SIZE,
    &k_TEAMDATA_MASCOT_SIZE,
    &k_TEAMDATA_MASCOT_TAIL,
    &k_TEAMDATA_MLE_TYPE,
    &k_TEAMDATA_PLAYER_ROSTER_TYPE,
    &k_TEAMDATA_PLAYOFF_CLINCH_TYPE,
    &k_TEAMDATA_ROSTER_DIRECTIVE,
    &k_TEAMDATA_ROSTER_QUALITY,
    &k_TEAMDATA_ROSTER_QUALITY_SCOPE,
    &k_TEAMDATA_STANDINGS_CLINCH_TYPE,
    &k_TEAMDATA_STATE,
    &k_TEAMDATA_TYPE,
    &k_TEAMDATA_UNIQUE_SIGNATURE_ID,
    &k_UNIFORMDATA_COLOR,
    &k_UNIFORMDATA_CUSTOMSHORTS,
    &k_UNIFORMDATA_DOMINANT_COLOR,
    &k_UNIFORMDATA_HEADBAND_LOGO_TYPE,
    &k_UNIFORMDATA_JERSEY_TYPE,
    &k_UNIFORMDATA_LOGO_BRAND,
    &k_UNIFORMDATA_LOGO_TYPE,
    &k_UNIFORMDATA_NAME_PLATE_STYLE,
    &k_UNIFORMDATA_SOCK_COLOR,
    &k_UNIFORMDATA_TEAM,
    &k_UNIFORMDATA_TYPE,
};

}  // namespace

void GameBasketball_RegisterRosterEnumsTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
