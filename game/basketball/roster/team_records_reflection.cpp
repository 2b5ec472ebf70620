// Reflection registrations of the roster team, staff, arena and uniform records: names, layouts and enumerators that
// the registry, the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are
// checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ARRAY kA_TEAMDATA_0[] = {Dim(20)};
R::ARRAY kA_TEAMDATA_1[] = {Dim(1)};
R::ARRAY kA_TEAMDATA_2[] = {Dim(2)};
R::ARRAY kA_TEAMDATA_3[] = {Dim(3)};
R::ARRAY kA_TEAMDATA_4[] = {Dim(13)};
R::ARRAY kA_TEAMDATA_5[] = {Dim(31)};
R::ARRAY kA_TEAMDATA_6[] = {Dim(31)};
R::ARRAY kA_TEAMDATA_7[] = {Dim(256)};
R::ARRAY kA_TEAMDATA_8[] = {Dim(25)};
R::ARRAY kA_TEAMDATA_9[] = {Dim(18)};
R::ARRAY kA_TEAMDATA_10[] = {Dim(7)};
R::ARRAY kA_TEAMDATA_11[] = {Dim(10)};
R::ARRAY kA_TEAMDATA_12[] = {Dim(256)};
R::ARRAY kA_TEAMDATA_13[] = {Dim(256)};
R::ARRAY kA_TEAMDATA_14[] = {Dim(256)};
R::ARRAY kA_TEAMDATA_15[] = {Dim(256)};
R::ARRAY kA_TEAMDATA_16[] = {Dim(256)};
R::ARRAY kA_TEAMDATA_17[] = {Dim(256)};
R::ARRAY kA_TEAMDATA_18[] = {Dim(256)};
R::ARRAY kA_TEAMDATA_19[] = {Dim(256)};
R::ARRAY kA_TEAMDATA_20[] = {Dim(25)};
R::ARRAY kA_TEAMDATA_21[] = {Dim(8, "COACHDATA_PERSONTYPE")};
R::ARRAY kA_TEAMDATA_22[] = {Dim(5)};
R::ARRAY kA_TEAMDATA_23[] = {Dim(5)};
R::ARRAY kA_TEAMDATA_24[] = {Dim(5)};
R::ARRAY kA_TEAMDATA_25[] = {Dim(5)};
R::ARRAY kA_TEAMDATA_26[] = {Dim(5)};
R::ARRAY kA_TEAMDATA_27[] = {Dim(5)};
R::ARRAY kA_TEAMDATA_28[] = {Dim(5)};
R::ARRAY kA_TEAMDATA_29[] = {Dim(5)};
R::ARRAY kA_TEAMDATA_30[] = {Dim(12)};
R::ARRAY kA_TEAMDATA_31[] = {Dim(25)};
R::ARRAY kA_TEAMDATA_32[] = {Dim(33, "TEAMDATA_ROSTER_DIRECTIVE")};
R::ARRAY kA_TEAMDATA_33[] = {Dim(48), Dim(5)};
R::MEMBER k_TEAMDATAMembers[] = {
    Member("CorePlayer", "PLAYERDATA", 0, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_0, 1),
    Member("HardshipPlayer", "PLAYERDATA", 160, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_1, 1),
    Member("TwoWayPlayer", "PLAYERDATA", 168, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_2, 1),
    Member("EuroStashPlayer", "PLAYERDATA", 184, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_3, 1),
    Member("LineupPlayer", "PLAYERDATA", 208, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_4, 1),
    Member("ArenaScene", "char16", 312, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_5, 1),
    Member("LogoScene", "char16", 374, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_6, 1),
    Member("SecondaryLogo", "char8", 436, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_TEAMDATA_7, 1),
    Member("UnlocalizedTeamName", "char16", 692, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_8, 1),
    Member("UnlocalizedCityName", "char16", 742, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_9, 1),
    Member("UnlocalizedShortTeamName", "char16", 778, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_10, 1),
    Member("UnlocalizedStateName", "char16", 792, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_11, 1),
    Member("FileName", "char8", 812, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_TEAMDATA_12, 1),
    Member("LogoFlat3DName", "char8", 1068, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_TEAMDATA_13, 1),
    Member("LogoFlat3DNameMirror", "char8", 1324, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_TEAMDATA_14, 1),
    Member("LogoWordmarkName", "char8", 1580, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_TEAMDATA_15, 1),
    Member("LogoWordmarkNameAlt", "char8", 1836, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_TEAMDATA_16, 1),
    Member("LogoMural", "char8", 2092, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_TEAMDATA_17, 1),
    Member("NeonLogo1Name", "char8", 2348, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_TEAMDATA_18, 1),
    Member("NeonLogo2Name", "char8", 2604, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_TEAMDATA_19, 1),
    Member("UnlocalizedSlogan", "char16", 2860, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_20, 1),
    Member("LocalizedTeamName", "string_crc", 2912, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedCityName", "string_crc", 2916, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedShortTeamName", "string_crc", 2920, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedStateName", "string_crc", 2924, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedSlogan", "string_crc", 2928, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EmojiLogo", "string_crc", 2932, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Uniform1", "UNIFORMDATA", 2936, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform2", "UNIFORMDATA", 2944, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform3", "UNIFORMDATA", 2952, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform4", "UNIFORMDATA", 2960, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform5", "UNIFORMDATA", 2968, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform6", "UNIFORMDATA", 2976, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform7", "UNIFORMDATA", 2984, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform8", "UNIFORMDATA", 2992, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform9", "UNIFORMDATA", 3000, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform10", "UNIFORMDATA", 3008, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform11", "UNIFORMDATA", 3016, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform12", "UNIFORMDATA", 3024, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform13", "UNIFORMDATA", 3032, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform14", "UNIFORMDATA", 3040, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform15", "UNIFORMDATA", 3048, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform16", "UNIFORMDATA", 3056, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform17", "UNIFORMDATA", 3064, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform18", "UNIFORMDATA", 3072, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform19", "UNIFORMDATA", 3080, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform20", "UNIFORMDATA", 3088, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform21", "UNIFORMDATA", 3096, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform22", "UNIFORMDATA", 3104, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform23", "UNIFORMDATA", 3112, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform24", "UNIFORMDATA", 3120, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform25", "UNIFORMDATA", 3128, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform26", "UNIFORMDATA", 3136, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform27", "UNIFORMDATA", 3144, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform28", "UNIFORMDATA", 3152, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform29", "UNIFORMDATA", 3160, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Uniform30", "UNIFORMDATA", 3168, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("UniformPracticeHome", "UNIFORMDATA", 3176, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("UniformPracticeAway", "UNIFORMDATA", 3184, 336, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Stadium", "STADIUMDATA", 3192, 4860, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("City", "CITYDATA", 3200, 112, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("DeadCapData", "DEADCAPDATA", 3208, 136, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("TradeExceptionData", "TRADEEXCEPTIONDATA", 3216, 112, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("RetiredJerseyData", "RETIREDJERSEYDATA", 3224, 120, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("UniqueSignatureId", "string_crc", 3232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AudioSignatureId", "string_crc", 3236, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Id", "u16", 3240, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GameModeIndex", "u16", 3242, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("LastPlayoffAppearanceYear", "u16", 3244, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PlayoffAppearances", "u8", 3246, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ConferenceChampionships", "u8", 3247, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Popularity", "u8", 3248, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfCorePlayers", "u8", 3249, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DivisionTitles", "u8", 3250, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("QLXChampionships", "u8", 3251, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OverlayRed", "u8", 3252, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OverlayGreen", "u8", 3253, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OverlayBlue", "u8", 3254, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LastYearPlayoffsSeriesGames", "u8", 3255, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SecondaryOverlayRed", "u8", 3256, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SecondaryOverlayGreen", "u8", 3257, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SecondaryOverlayBlue", "u8", 3258, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ClassicTeamEndYear", "s8", 3259, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("Salary", "u32", 3260, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Rival1", "TEAMDATA", 3264, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Rival2", "TEAMDATA", 3272, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Rival3", "TEAMDATA", 3280, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BaseAttendance", "float", 3288, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("InitialAttendance", "float", 3292, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CumulativeAttendance", "u32", 3296, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LastYearsCumulativeAttendance", "u32", 3300, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Coach_Internal", "COACHDATA", 3304, 352, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_21, 1),
    Member("Starter", "PLAYERDATA", 3368, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_22, 1),
    Member("LineupBench", "PLAYERDATA", 3408, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_23, 1),
    Member("LineupTall", "PLAYERDATA", 3448, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_24, 1),
    Member("LineupQuick", "PLAYERDATA", 3488, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_25, 1),
    Member("LineupDefense", "PLAYERDATA", 3528, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_26, 1),
    Member("Lineup3Pter", "PLAYERDATA", 3568, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_27, 1),
    Member("LineupFreeThrow", "PLAYERDATA", 3608, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_28, 1),
    Member("LineupCustom", "PLAYERDATA", 3648, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_TEAMDATA_29, 1),
    Member("CustomLineupName", "char16", 3688, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_30, 1),
    Member("SeasonStats", "s16", 3712, 2, R::INT, PUBLIC | ALIGN(1), kA_TEAMDATA_31, 1),
    Member("WinsLeadingFGPct", "u8", 3762, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WinsLeadingRebs", "u8", 3763, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WinsFewerTOs", "u8", 3764, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WinsAheadHalf", "u8", 3765, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WinsBehindHalf", "u8", 3766, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WinsAhead3Q", "u8", 3767, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WinsBehind3Q", "u8", 3768, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LossesLeadingFGPct", "u8", 3769, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LossesLeadingRebs", "u8", 3770, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LossesFewerTOs", "u8", 3771, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LossesAheadHalf", "u8", 3772, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LossesBehindHalf", "u8", 3773, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LossesAhead3Q", "u8", 3774, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LossesBehind3Q", "u8", 3775, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ConferenceRanking", "u8", 3776, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LastYearPlayoffsRound", "u8", 3777, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Chemistry", "float", 3780, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Records", "RECORDDATA", 3784, 56, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("HistoricWins", "u16", 3792, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("HistoricLosses", "u16", 3794, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("LastYearPlayoffsOpponent", "TEAMDATA", 3800, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("NonBirdExceptionAvailable", "bool32", 3808, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("MLEType", "TEAMDATA_MLE_TYPE", 3808, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 1)),
    Member("MLERemaining", "int", 3808, 4, R::INT, PUBLIC | ALIGN(2) | BITS(29, 3)),
    Member("TeamSpecificPBPSoundId", "s16", 3812, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("TeamSpecificPASoundId", "s16", 3814, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("MascotSize", "TEAMDATA_MASCOT_SIZE", 3816, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("MascotTail", "TEAMDATA_MASCOT_TAIL", 3816, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 2)),
    Member("TeamState", "TEAMDATA_STATE", 3816, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 4)),
    Member("PlayoffClinchType", "TEAMDATA_PLAYOFF_CLINCH_TYPE", 3816, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 6)),
    Member("StandingsClinchType", "TEAMDATA_STANDINGS_CLINCH_TYPE", 3816, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 8)),
    Member("WinLossStreak", "int", 3816, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 10)),
    Member("PreviousWinLossStreak", "int", 3816, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 18)),
    Member("Type", "TEAMDATA_TYPE", 3816, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("RosterDirectives", "float", 3820, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_TEAMDATA_32, 1),
    Member("Last10", "u32", 3952, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("Last10Home", "u32", 3952, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 10)),
    Member("Last10Away", "u32", 3952, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 20)),
    Member("IsUserControlled", "bool32", 3952, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("CrowdFileId", "u32", 3956, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("HomeWinLossStreak", "int", 3956, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AwayWinLossStreak", "int", 3956, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("Last10HomeCount", "u32", 3960, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("Last10AwayCount", "u32", 3960, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("LongestWinStreak", "u32", 3960, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 8)),
    Member("LongestLossStreak", "u32", 3960, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 15)),
    Member("Division", "TEAMDATA_DIVISION", 3960, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 22)),
    Member("FreeAgentOffersRemaining", "u32", 3960, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 26)),
    Member("IsImportedTeam", "bool32", 3960, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("Buzz", "float", 3964, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MetroPopulation", "u32", 3968, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MetroIncome", "u32", 3972, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TVHomes", "u32", 3976, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BaselineFanDemand", "float", 3980, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Latitude", "float", 3984, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Longitude", "float", 3988, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TicketPrice", "float", 3992, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ParkingPrice", "float", 3996, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HotDogPrice", "float", 4000, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SodaPrice", "float", 4004, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BurgerPrice", "float", 4008, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CoffeePrice", "float", 4012, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NachosPrice", "float", 4016, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IceCreamPrice", "float", 4020, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RestaurantPrice", "float", 4024, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ProgramPrice", "float", 4028, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HatPrice", "float", 4032, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SouvenirPrice", "float", 4036, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PromoYearlyExpense", "uint", 4040, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OperationsYearlyExpense", "uint", 4044, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FacilitiesYearlyExpense", "uint", 4048, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameDayExpense", "uint", 4052, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RevGate", "uint", 4056, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RevMerch", "uint", 4060, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RevConcession", "uint", 4064, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RevMedia", "uint", 4068, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RevAdvertising", "uint", 4072, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RevLeague", "uint", 4076, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RevPlayoffs", "uint", 4080, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExpPayroll", "uint", 4084, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExpGameDay", "uint", 4088, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExpPromo", "uint", 4092, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExpStaff", "uint", 4096, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExpOperations", "uint", 4100, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExpSalaryTax", "uint", 4104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ExpPlayoffs", "uint", 4108, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BankBalance", "int", 4112, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerBudget", "uint", 4116, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StaffBudget", "uint", 4120, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DeltaBudget", "int", 4124, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SeasonHomeWins", "u8", 4128, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SeasonHomeLosses", "u8", 4129, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LastYearSeasonHomeWins", "u8", 4130, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LastYearSeasonHomeLosses", "u8", 4131, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayoffsHomeWins", "u8", 4132, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayoffsHomeLosses", "u8", 4133, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LastYearPlayoffsHomeWins", "u8", 4134, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LastYearPlayoffsHomeLosses", "u8", 4135, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfAcquiredPlayers", "u8", 4136, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfAcquiredPlayersLastYear", "u8", 4137, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfAcquiredPlayersMoreYearsAgo", "u8", 4138, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumberOfFreeTrainingCampsLeft", "u8", 4139, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LastWinningSeasonYear", "u16", 4140, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("LastLotteryYear", "u16", 4142, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("LastNonLotteryYear", "u16", 4144, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("AllTimeNumberOnePicks", "u16", 4146, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("AllTimeLotteryPicks", "u32", 4148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("SoldoutGamesThisSeason", "u32", 4148, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("KASHLINColor", "KASHLIN_ITEM_COLOR", 4148, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("UserEdited", "bool32", 4148, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 28)),
    Member("AlwaysShowCityInName", "bool32", 4148, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 29)),
    Member("IsLuxuryTaxTeam", "bool32", 4148, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("HasAdvancedRotation", "bool32", 4148, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("KASHLINTheme", "string_crc", 4152, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CityTaxBreak", "float", 4156, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TertiaryOverlayRed", "u32", 4160, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("TertiaryOverlayGreen", "u32", 4160, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("TertiaryOverlayBlue", "u32", 4160, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("Facilities_LuxurySuites_Level", "TEAMDATA_FACILITY_LEVEL", 4160, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 24)),
    Member("Facilities_Parking_Level", "TEAMDATA_FACILITY_LEVEL", 4160, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 27)),
    Member("BudgetTier", "TEAMDATA_BUDGET_TIER", 4160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("ShotChartDataIndex", "u32", 4164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("IsAddedViaExpansion", "bool32", 4164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 6)),
    Member("BaseYearOffsetWhenAddedViaExpansion", "u32", 4164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 7)),
    Member("YearsRemainToHostAllStar", "u32", 4164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 14)),
    Member("OriginalType", "TEAMDATA_TYPE", 4164, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 17)),
    Member("NumberOfHardshipPlayers", "u32", 4164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 23)),
    Member("NumberOfTwoWayPlayers", "u32", 4164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 24)),
    Member("NumberOfEuroStashPlayers", "u32", 4164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 26)),
    Member("NumberOfLineupPlayers", "u32", 4164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("CustomLogoColorRed", "u8<4>", 4168, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomLogoColorGreen", "u8<4>", 4172, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomLogoColorBlue", "u8<4>", 4176, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShotmeterBackgroundColor", "u8<4>", 4180, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PresentationPrimary_Private", "u8<4>", 4184, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PresentationSecondary_Private", "u8<4>", 4188, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PresentationTertiary_Private", "u8<4>", 4192, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OriginalId", "u16", 4196, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("AudioChantVariation", "s16", 4198, 2, R::INT, PUBLIC | ALIGN(1) | BITS(8, 0)),
    Member("HistoricSeasons", "u16", 4198, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1) | BITS(8, 8)),
    Member("BaseTeamId", "u32", 4200, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(10, 0)),
    Member("GLeagueAffiliate", "GLEAGUE_TEAM_ID", 4200, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 10)),
    Member("ScoutingTripsLeft", "u32", 4200, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 15)),
    Member("IsManifestCustomLogoDirty", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 19)),
    Member("ContainsMultiplePlayersWithTheSameUniqueId", "bool32", 4200, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 20)),
    Member("UsesCustomLineupName", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 21)),
    Member("EnableLineupCustom", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 22)),
    Member("BenchStand", "TEAMDATA_BENCH_STAND", 4200, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 23)),
    Member("ManualBuildStarter", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 24)),
    Member("ManualBuildLineupBench", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("ManualBuildLineupTall", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 26)),
    Member("ManualBuildLineupQuick", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 27)),
    Member("ManualBuildLineupDefense", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 28)),
    Member("ManualBuildLineup3Pter", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 29)),
    Member("ManualBuildLineupFreeThrow", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("ManualBuildLineupCustom", "bool32", 4200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("Facilities_Merchandise_Level", "TEAMDATA_FACILITY_LEVEL", 4204, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("Facilities_Concessions_IceCream", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("Facilities_Concessions_Beverages", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("Facilities_Concessions_Burgers", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 5)),
    Member("Facilities_Concessions_Coffee", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 6)),
    Member("Facilities_Concessions_Nachos", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
    Member("Facilities_Restaurants_Pizza", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 8)),
    Member("Facilities_Restaurants_Sushi", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 9)),
    Member("Facilities_Restaurants_Chinese", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
    Member("Facilities_Restaurants_Italian", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 11)),
    Member("Facilities_Restaurants_BBQ", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
    Member("Facilities_Seating_Cupholders", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 13)),
    Member("Facilities_Seating_BiggerSeats", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 14)),
    Member("Facilities_Seating_PaddedSeats", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 15)),
    Member("Facilities_Seating_LuxurySeats", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 16)),
    Member("Facilities_GreenInitiatives_ElectricCarts", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 17)),
    Member("Facilities_GreenInitiatives_RecyclingCenters", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 18)),
    Member("Facilities_GreenInitiatives_ElectricCarChargingStations", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 19)),
    Member("Facilities_GreenInitiatives_SolarPanels", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 20)),
    Member("Facilities_Amenities_BabyChangingStations", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 21)),
    Member("Facilities_Amenities_BasketballArcadeGames", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 22)),
    Member("Facilities_Amenities_PlayerStandees", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 23)),
    Member("Facilities_Amenities_ChildrenPlayAreas", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 24)),
    Member("Facilities_Amenities_MedicalFacilities", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("Facilities_DigitalServices_BroadbandWifi", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 26)),
    Member("Facilities_DigitalServices_CellTowers", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 27)),
    Member("Facilities_DigitalServices_PersonalOutlets", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 28)),
    Member("Facilities_Transportation_BusTerminal", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 29)),
    Member("Facilities_Transportation_TrainTerminal", "bool32", 4204, 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("IsDowntown", "bool32", 4204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("AdvancedRotationPlayerId", "u16", 4208, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_33, 2),
    Member("Padding2", "u32", 4688, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(21, 0)),
    Member("SpecialTeamDataIndex", "int", 4688, 4, R::INT, PUBLIC | ALIGN(2) | BITS(4, 21)),
    Member("PNOTier", "u32", 4688, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 25)),
    Member("HeadCoachJobSecurity", "u32", 4688, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 27)),
    Member("KASHLINAuctionable", "bool32", 4688, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("DefaultEra", "BASKETBALL_ERA", 4692, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA = Type(
    "TEAMDATA\0"
    "PLAYERDATA\0"
    "CorePlayer\0"
    "PLAYERDATA\0"
    "HardshipPlayer\0"
    "PLAYERDATA\0"
    "TwoWayPlayer\0"
    "PLAYERDATA\0"
    "EuroStashPlayer\0"
    "PLAYERDATA\0"
    "LineupPlayer\0"
    "ArenaScene\0"
    "LogoScene\0"
    "SecondaryLogo\0"
    "UnlocalizedTeamName\0"
    "UnlocalizedCityName\0"
    "UnlocalizedShortTeamName\0"
    "UnlocalizedStateName\0"
    "FileName\0"
    "LogoFlat3DName\0"
    "LogoFlat3DNameMirror\0"
    "LogoWordmarkName\0"
    "LogoWordmarkNameAlt\0"
    "LogoMural\0"
    "NeonLogo1Name\0"
    "NeonLogo2Name\0"
    "UnlocalizedSlogan\0"
    "LocalizedTeamName\0"
    "LocalizedCityName\0"
    "LocalizedShortTeamName\0"
    "LocalizedStateName\0"
    "LocalizedSlogan\0"
    "EmojiLogo\0"
    "UNIFORMDATA\0"
    "Uniform1\0"
    "UNIFORMDATA\0"
    "Uniform2\0"
    "UNIFORMDATA\0"
    "Uniform3\0"
    "UNIFORMDATA\0"
    "Uniform4\0"
    "UNIFORMDATA\0"
    "Uniform5\0"
    "UNIFORMDATA\0"
    "Uniform6\0"
    "UNIFORMDATA\0"
    "Uniform7\0"
    "UNIFORMDATA\0"
    "Uniform8\0"
    "UNIFORMDATA\0"
    "Uniform9\0"
    "UNIFORMDATA\0"
    "Uniform10\0"
    "UNIFORMDATA\0"
    "Uniform11\0"
    "UNIFORMDATA\0"
    "Uniform12\0"
    "UNIFORMDATA\0"
    "Uniform13\0"
    "UNIFORMDATA\0"
    "Uniform14\0"
    "UNIFORMDATA\0"
    "Uniform15\0"
    "UNIFORMDATA\0"
    "Uniform16\0"
    "UNIFORMDATA\0"
    "Uniform17\0"
    "UNIFORMDATA\0"
    "Uniform18\0"
    "UNIFORMDATA\0"
    "Uniform19\0"
    "UNIFORMDATA\0"
    "Uniform20\0"
    "UNIFORMDATA\0"
    "Uniform21\0"
    "UNIFORMDATA\0"
    "Uniform22\0"
    "UNIFORMDATA\0"
    "Uniform23\0"
    "UNIFORMDATA\0"
    "Uniform24\0"
    "UNIFORMDATA\0"
    "Uniform25\0"
    "UNIFORMDATA\0"
    "Uniform26\0"
    "UNIFORMDATA\0"
    "Uniform27\0"
    "UNIFORMDATA\0"
    "Uniform28\0"
    "UNIFORMDATA\0"
    "Uniform29\0"
    "UNIFORMDATA\0"
    "Uniform30\0"
    "UNIFORMDATA\0"
    "UniformPracticeHome\0"
    "UNIFORMDATA\0"
    "UniformPracticeAway\0"
    "STADIUMDATA\0"
    "Stadium\0"
    "CITYDATA\0"
    "City\0"
    "DEADCAPDATA\0"
    "DeadCapData\0"
    "TRADEEXCEPTIONDATA\0"
    "TradeExceptionData\0"
    "RETIREDJERSEYDATA\0"
    "RetiredJerseyData\0"
    "UniqueSignatureId\0"
    "AudioSignatureId\0"
    "Id\0"
    "GameModeIndex\0"
    "LastPlayoffAppearanceYear\0"
    "PlayoffAppearances\0"
    "ConferenceChampionships\0"
    "Popularity\0"
    "NumberOfCorePlayers\0"
    "DivisionTitles\0"
    "QLXChampionships\0"
    "OverlayRed\0"
    "OverlayGreen\0"
    "OverlayBlue\0"
    "LastYearPlayoffsSeriesGames\0"
    "SecondaryOverlayRed\0"
    "SecondaryOverlayGreen\0"
    "SecondaryOverlayBlue\0"
    "ClassicTeamEndYear\0"
    "Salary\0"
    "TEAMDATA\0"
    "Rival1\0"
    "TEAMDATA\0"
    "Rival2\0"
    "TEAMDATA\0"
    "Rival3\0"
    "BaseAttendance\0"
    "InitialAttendance\0"
    "CumulativeAttendance\0"
    "LastYearsCumulativeAttendance\0"
    "COACHDATA\0"
    "Coach_Internal\0"
    "PLAYERDATA\0"
    "Starter\0"
    "PLAYERDATA\0"
    "LineupBench\0"
    "PLAYERDATA\0"
    "LineupTall\0"
    "PLAYERDATA\0"
    "LineupQuick\0"
    "PLAYERDATA\0"
    "LineupDefense\0"
    "PLAYERDATA\0"
    "Lineup3Pter\0"
    "PLAYERDATA\0"
    "LineupFreeThrow\0"
    "PLAYERDATA\0"
    "LineupCustom\0"
    "CustomLineupName\0"
    "SeasonStats\0"
    "WinsLeadingFGPct\0"
    "WinsLeadingRebs\0"
    "WinsFewerTOs\0"
    "WinsAheadHalf\0"
    "WinsBehindHalf\0"
    "WinsAhead3Q\0"
    "WinsBehind3Q\0"
    "LossesLeadingFGPct\0"
    "LossesLeadingRebs\0"
    "LossesFewerTOs\0"
    "LossesAheadHalf\0"
    "LossesBehindHalf\0"
    "LossesAhead3Q\0"
    "LossesBehind3Q\0"
    "ConferenceRanking\0"
    "LastYearPlayoffsRound\0"
    "Chemistry\0"
    "RECORDDATA\0"
    "Records\0"
    "HistoricWins\0"
    "HistoricLosses\0"
    "TEAMDATA\0"
    "LastYearPlayoffsOpponent\0"
    "NonBirdExceptionAvailable\0"
    "MLEType\0"
    "MLERemaining\0"
    "TeamSpecificPBPSoundId\0"
    "TeamSpecificPASoundId\0"
    "MascotSize\0"
    "MascotTail\0"
    "TeamState\0"
    "PlayoffClinchType\0"
    "StandingsClinchType\0"
    "WinLossStreak\0"
    "PreviousWinLossStreak\0"
    "Type\0"
    "RosterDirectives\0"
    "Last10\0"
    "Last10Home\0"
    "Last10Away\0"
    "IsUserControlled\0"
    "CrowdFileId\0"
    "HomeWinLossStreak\0"
    "AwayWinLossStreak\0"
    "Last10HomeCount\0"
    "Last10AwayCount\0"
    "LongestWinStreak\0"
    "LongestLossStreak\0"
    "Division\0"
    "FreeAgentOffersRemaining\0"
    "IsImportedTeam\0"
    "Buzz\0"
    "MetroPopulation\0"
    "MetroIncome\0"
    "TVHomes\0"
    "BaselineFanDemand\0"
    "Latitude\0"
    "Longitude\0"
    "TicketPrice\0"
    "ParkingPrice\0"
    "HotDogPrice\0"
    "SodaPrice\0"
    "BurgerPrice\0"
    "CoffeePrice\0"
    "NachosPrice\0"
    "IceCreamPrice\0"
    "RestaurantPrice\0"
    "ProgramPrice\0"
    "HatPrice\0"
    "SouvenirPrice\0"
    "PromoYearlyExpense\0"
    "OperationsYearlyExpense\0"
    "FacilitiesYearlyExpense\0"
    "GameDayExpense\0"
    "RevGate\0"
    "RevMerch\0"
    "RevConcession\0"
    "RevMedia\0"
    "RevAdvertising\0"
    "RevLeague\0"
    "RevPlayoffs\0"
    "ExpPayroll\0"
    "ExpGameDay\0"
    "ExpPromo\0"
    "ExpStaff\0"
    "ExpOperations\0"
    "ExpSalaryTax\0"
    "ExpPlayoffs\0"
    "BankBalance\0"
    "PlayerBudget\0"
    "StaffBudget\0"
    "DeltaBudget\0"
    "SeasonHomeWins\0"
    "SeasonHomeLosses\0"
    "LastYearSeasonHomeWins\0"
    "LastYearSeasonHomeLosses\0"
    "PlayoffsHomeWins\0"
    "PlayoffsHomeLosses\0"
    "LastYearPlayoffsHomeWins\0"
    "LastYearPlayoffsHomeLosses\0"
    "NumberOfAcquiredPlayers\0"
    "NumberOfAcquiredPlayersLastYear\0"
    "NumberOfAcquiredPlayersMoreYearsAgo\0"
    "NumberOfFreeTrainingCampsLeft\0"
    "LastWinningSeasonYear\0"
    "LastLotteryYear\0"
    "LastNonLotteryYear\0"
    "AllTimeNumberOnePicks\0"
    "AllTimeLotteryPicks\0"
    "SoldoutGamesThisSeason\0"
    "KASHLINColor\0"
    "UserEdited\0"
    "AlwaysShowCityInName\0"
    "IsLuxuryTaxTeam\0"
    "HasAdvancedRotation\0"
    "KASHLINTheme\0"
    "CityTaxBreak\0"
    "TertiaryOverlayRed\0"
    "TertiaryOverlayGreen\0"
    "TertiaryOverlayBlue\0"
    "Facilities_LuxurySuites_Level\0"
    "Facilities_Parking_Level\0"
    "BudgetTier\0"
    "ShotChartDataIndex\0"
    "IsAddedViaExpansion\0"
    "BaseYearOffsetWhenAddedViaExpansion\0"
    "YearsRemainToHostAllStar\0"
    "OriginalType\0"
    "NumberOfHardshipPlayers\0"
    "NumberOfTwoWayPlayers\0"
    "NumberOfEuroStashPlayers\0"
    "NumberOfLineupPlayers\0"
    "CustomLogoColorRed\0"
    "CustomLogoColorGreen\0"
    "CustomLogoColorBlue\0"
    "ShotmeterBackgroundColor\0"
    "PresentationPrimary_Private\0"
    "PresentationSecondary_Private\0"
    "PresentationTertiary_Private\0"
    "OriginalId\0"
    "AudioChantVariation\0"
    "HistoricSeasons\0"
    "BaseTeamId\0"
    "GLeagueAffiliate\0"
    "ScoutingTripsLeft\0"
    "IsManifestCustomLogoDirty\0"
    "ContainsMultiplePlayersWithTheSameUniqueId\0"
    "UsesCustomLineupName\0"
    "EnableLineupCustom\0"
    "BenchStand\0"
    "ManualBuildStarter\0"
    "ManualBuildLineupBench\0"
    "ManualBuildLineupTall\0"
    "ManualBuildLineupQuick\0"
    "ManualBuildLineupDefense\0"
    "ManualBuildLineup3Pter\0"
    "ManualBuildLineupFreeThrow\0"
    "ManualBuildLineupCustom\0"
    "Facilities_Merchandise_Level\0"
    "Facilities_Concessions_IceCream\0"
    "Facilities_Concessions_Beverages\0"
    "Facilities_Concessions_Burgers\0"
    "Facilities_Concessions_Coffee\0"
    "Facilities_Concessions_Nachos\0"
    "Facilities_Restaurants_Pizza\0"
    "Facilities_Restaurants_Sushi\0"
    "Facilities_Restaurants_Chinese\0"
    "Facilities_Restaurants_Italian\0"
    "Facilities_Restaurants_BBQ\0"
    "Facilities_Seating_Cupholders\0"
    "Facilities_Seating_BiggerSeats\0"
    "Facilities_Seating_PaddedSeats\0"
    "Facilities_Seating_LuxurySeats\0"
    "Facilities_GreenInitiatives_ElectricCarts\0"
    "Facilities_GreenInitiatives_RecyclingCenters\0"
    "Facilities_GreenInitiatives_ElectricCarChargingStations\0"
    "Facilities_GreenInitiatives_SolarPanels\0"
    "Facilities_Amenities_BabyChangingStations\0"
    "Facilities_Amenities_BasketballArcadeGames\0"
    "Facilities_Amenities_PlayerStandees\0"
    "Facilities_Amenities_ChildrenPlayAreas\0"
    "Facilities_Amenities_MedicalFacilities\0"
    "Facilities_DigitalServices_BroadbandWifi\0"
    "Facilities_DigitalServices_CellTowers\0"
    "Facilities_DigitalServices_PersonalOutlets\0"
    "Facilities_Transportation_BusTerminal\0"
    "Facilities_Transportation_TrainTerminal\0"
    "IsDowntown\0"
    "AdvancedRotationPlayerId\0"
    "Padding2\0"
    "SpecialTeamDataIndex\0"
    "PNOTier\0"
    "HeadCoachJobSecurity\0"
    "KASHLINAuctionable\0"
    "DefaultEra\0",
    4696, 8, C | H, k_TEAMDATAMembers);

R::MEMBER k_TEAMSTATDATAMembers[] = {
    Member("Unused0", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NextFree", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("CompactYear", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Wins", "u8", 5, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MinutesPlayed", "u16", 6, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TotalPoints", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TotalPointsAllowed", "u16", 10, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FieldGoalsMade", "u16", 12, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FieldGoalsAttempted", "u16", 14, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ThreePointShotsMade", "u16", 16, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ThreePointShotsAttempted", "u16", 18, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FreeThrowsMade", "u16", 20, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FreeThrowsAttempted", "u16", 22, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OffensiveRebounds", "u16", 24, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DefensiveRebounds", "u16", 26, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Steals", "u16", 28, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Turnovers", "u16", 30, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Blocks", "u16", 32, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Assists", "u16", 34, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Fouls", "u16", 36, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PointsOffTurnovers", "u16", 38, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SecondChancePoints", "u16", 40, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PointsInPaint", "u16", 42, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OpponentFieldGoalsMade", "u16", 44, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OpponentFieldGoalsAttempted", "u16", 46, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OpponentThreePointShotsMade", "u16", 48, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OpponentThreePointShotsAttempted", "u16", 50, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TurnoversForced", "u16", 52, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("BenchPoints", "u16", 54, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FastBreakPoints", "u16", 56, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Possessions", "u16", 58, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Losses", "u8", 60, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMSTATDATA = Type(
    "TEAMSTATDATA\0"
    "Unused0\0"
    "NextFree\0"
    "CompactYear\0"
    "Wins\0"
    "MinutesPlayed\0"
    "TotalPoints\0"
    "TotalPointsAllowed\0"
    "FieldGoalsMade\0"
    "FieldGoalsAttempted\0"
    "ThreePointShotsMade\0"
    "ThreePointShotsAttempted\0"
    "FreeThrowsMade\0"
    "FreeThrowsAttempted\0"
    "OffensiveRebounds\0"
    "DefensiveRebounds\0"
    "Steals\0"
    "Turnovers\0"
    "Blocks\0"
    "Assists\0"
    "Fouls\0"
    "PointsOffTurnovers\0"
    "SecondChancePoints\0"
    "PointsInPaint\0"
    "OpponentFieldGoalsMade\0"
    "OpponentFieldGoalsAttempted\0"
    "OpponentThreePointShotsMade\0"
    "OpponentThreePointShotsAttempted\0"
    "TurnoversForced\0"
    "BenchPoints\0"
    "FastBreakPoints\0"
    "Possessions\0"
    "Losses\0",
    62, 2, C, k_TEAMSTATDATAMembers);

R::ARRAY kA_TEAMDATA_INFO_0[] = {Dim(18)};
R::ARRAY kA_TEAMDATA_INFO_1[] = {Dim(25)};
R::ARRAY kA_TEAMDATA_INFO_2[] = {Dim(7)};
R::ARRAY kA_TEAMDATA_INFO_3[] = {Dim(256)};
R::MEMBER k_TEAMDATA_INFOMembers[] = {
    Member("UnlocalizedCityName", "char16", 0, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_INFO_0, 1),
    Member("UnlocalizedTeamName", "char16", 36, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_INFO_1, 1),
    Member("UnlocalizedShortName", "char16", 86, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TEAMDATA_INFO_2, 1),
    Member("OverlayRed", "u8", 100, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OverlayGreen", "u8", 101, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OverlayBlue", "u8", 102, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SecondaryOverlayRed", "u8", 103, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SecondaryOverlayGreen", "u8", 104, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SecondaryOverlayBlue", "u8", 105, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TertiaryOverlayRed", "u8", 106, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TertiaryOverlayGreen", "u8", 107, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TertiaryOverlayBlue", "u8", 108, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LogoFilename", "char8", 109, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_TEAMDATA_INFO_3, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_TEAMDATA_INFO = Type(
    "TEAMDATA_INFO\0"
    "UnlocalizedCityName\0"
    "UnlocalizedTeamName\0"
    "UnlocalizedShortName\0"
    "OverlayRed\0"
    "OverlayGreen\0"
    "OverlayBlue\0"
    "SecondaryOverlayRed\0"
    "SecondaryOverlayGreen\0"
    "SecondaryOverlayBlue\0"
    "TertiaryOverlayRed\0"
    "TertiaryOverlayGreen\0"
    "TertiaryOverlayBlue\0"
    "LogoFilename\0",
    366, 2, C, k_TEAMDATA_INFOMembers);

R::ARRAY kA_COACHDATA_0[] = {Dim(20)};
R::ARRAY kA_COACHDATA_1[] = {Dim(20)};
R::ARRAY kA_COACHDATA_2[] = {Dim(40)};
R::ARRAY kA_COACHDATA_3[] = {Dim(3)};
R::ARRAY kA_COACHDATA_4[] = {Dim(8, "COACHDATA_PERSONTYPE")};
R::MEMBER k_COACHDATAMembers[] = {
    Member("Appearance", "APPEARANCEDATA", 0, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Head", "HEADDATA", 8, 48, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("SkinData", "SKINDATA", 16, 1960, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CurrentTeam_Internal", "TEAMDATA", 24, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PreviousTeam", "TEAMDATA", 32, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("KASHLINTeam", "TEAMDATA", 40, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("FirstName", "char16", 48, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_COACHDATA_0, 1),
    Member("LastName", "char16", 88, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_COACHDATA_1, 1),
    Member("UniqueSignatureId", "string_crc", 128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AudioSignatureId", "string_crc", 132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SeasonStats", "s16", 136, 2, R::INT, PUBLIC | ALIGN(1), kA_COACHDATA_2, 1),
    Member("UniqueId", "u16", 216, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OffBallDefAggressiveness", "u8", 218, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OnBallDefAggressiveness", "u8", 219, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Fastbreak", "u8", 220, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Crashboard", "u8", 221, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BenchDepth", "u8", 222, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LineupFormFactor", "u8", 223, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("RunPlayTendency", "u8", 224, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DoubleTeamTendency", "u8", 225, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ZoneUsage", "u8", 226, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotInsideTendency", "u8", 227, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotCloseTendency", "u8", 228, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotMediumTendency", "u8", 229, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotThreeTendency", "u8", 230, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DriveTendency", "u8", 231, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostUpTendency", "u32", 232, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AlleyOopTendency", "u32", 232, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("PreferenceSystemProficiency", "u32", 232, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("OriginalPatience", "COACHDATA_OWNER_GRADES", 232, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 24)),
    Member("OriginalInvolvement", "COACHDATA_OWNER_GRADES", 232, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 27)),
    Member("LowMoraleJobSecurityPenaltyApplied", "bool32", 232, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("BannedFromPoaching", "bool32", 232, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("SystemBalanced", "u8", 236, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SystemGritAndGrind", "u8", 237, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SystemPaceAndSpace", "u8", 238, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SystemPerimeter", "u8", 239, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SystemPost", "u8", 240, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SystemTriangle", "u8", 241, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SystemSevenSeconds", "u8", 242, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SystemDefenseFirst", "u8", 243, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SimPace", "COACHDATA_SIM_TEMPO_TOGGLE", 244, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("SimPress", "COACHDATA_SIM_STRATEGY_TOGGLE", 244, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 3)),
    Member("SimHelpDef", "COACHDATA_SIM_STRATEGY_TOGGLE", 244, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 5)),
    Member("SimOffReb", "COACHDATA_SIM_STRATEGY_TOGGLE", 244, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 7)),
    Member("SimDefReb", "COACHDATA_SIM_STRATEGY_TOGGLE", 244, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 9)),
    Member("KASHLINInclude", "bool32", 244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 11)),
    Member("IsGenerated", "bool32", 244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
    Member("SpecialAbility1", "COACHDATA_SPECIALABILITY", 244, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 13)),
    Member("SpecialAbility2", "COACHDATA_SPECIALABILITY", 244, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 19)),
    Member("SpecialAbility3", "COACHDATA_SPECIALABILITY", 244, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 25)),
    Member("IsHeavy", "bool32", 244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("Wage", "u32", 248, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(24, 0)),
    Member("Emotion", "u32", 248, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("SoundId", "int", 252, 4, R::INT, PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("GraphicId", "u32", 252, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(14, 16)),
    Member("KASHLINAuctionable", "bool32", 252, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("IsPendingAcquiredStaff", "bool32", 252, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("CoachOffense", "ROSTERDATA_GRADE", 256, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("CoachDefense", "ROSTERDATA_GRADE", 256, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("Training", "ROSTERDATA_GRADE", 256, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("Scouting", "ROSTERDATA_GRADE", 256, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("ContractNegotiation", "ROSTERDATA_GRADE", 256, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("TradeNegotiation", "ROSTERDATA_GRADE", 256, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("BusinessSavvy", "ROSTERDATA_GRADE", 256, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("EmotionalIQ", "ROSTERDATA_GRADE", 256, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("MaxCoachOffense", "ROSTERDATA_GRADE", 260, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("MaxCoachDefense", "ROSTERDATA_GRADE", 260, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("MaxTraining", "ROSTERDATA_GRADE", 260, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("MaxScouting", "ROSTERDATA_GRADE", 260, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("MaxContractNegotiation", "ROSTERDATA_GRADE", 260, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("MaxTradeNegotiation", "ROSTERDATA_GRADE", 260, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("MaxBusinessSavvy", "ROSTERDATA_GRADE", 260, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("MaxEmotionalIQ", "ROSTERDATA_GRADE", 260, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("TightLipped", "ROSTERDATA_GRADE", 264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("GrowthPotential", "ROSTERDATA_GRADE", 264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("PlaybookID", "PLAYBOOK_ID", 264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("PreferredSystem", "COACHDATA_SYSTEMS", 264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("KASHLINColor", "KASHLIN_ITEM_COLOR", 264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("MustRetireFlag", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 24)),
    Member("TargetMarket", "TEAMDATA_MARKET_SIZE", 264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 25)),
    Member("IsSpecial", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 27)),
    Member("ActiveSystem", "COACHDATA_SYSTEMS", 264, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("FranchiseMorale", "COACHDATA_OWNER_GRADES", 268, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("FranchiseProfit", "COACHDATA_OWNER_GRADES", 268, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("TeamSuccess", "COACHDATA_OWNER_GRADES", 268, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 6)),
    Member("FanPerception", "COACHDATA_OWNER_GRADES", 268, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 9)),
    Member("Patience", "COACHDATA_OWNER_GRADES", 268, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 12)),
    Member("Involvement", "COACHDATA_OWNER_GRADES", 268, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 15)),
    Member("PersonType", "COACHDATA_PERSONTYPE", 268, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 18)),
    Member("OriginalFranchiseMorale", "COACHDATA_OWNER_GRADES", 268, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 22)),
    Member("TimeoutStopRunFrequency", "COACHDATA_TIMEOUT_FREQUENCY", 268, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 25)),
    Member("TargetPersonType", "COACHDATA_PERSONTYPE", 268, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("YearsWithTeam", "u32", 272, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("YearsInLeague", "u32", 272, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 7)),
    Member("Status", "COACHDATA_STATUS", 272, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 14)),
    Member("YearsLeft", "u32", 272, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("YearsOfAcquiredStaff", "int", 272, 4, R::INT, PUBLIC | ALIGN(2) | BITS(6, 20)),
    Member("SigningCooldownLeft", "u32", 272, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("RosterQuality0", "TEAMDATA_ROSTER_QUALITY", 276, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("RosterQuality0Scope", "TEAMDATA_ROSTER_QUALITY_SCOPE", 276, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("RosterQuality1", "TEAMDATA_ROSTER_QUALITY", 276, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("RosterQuality1Scope", "TEAMDATA_ROSTER_QUALITY_SCOPE", 276, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 12)),
    Member("RosterQuality2", "TEAMDATA_ROSTER_QUALITY", 276, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("RosterQuality2Scope", "TEAMDATA_ROSTER_QUALITY_SCOPE", 276, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("LynchpinPosition", "PLAYERDATA_POSITION", 276, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("LynchpinPlayerType", "PLAYERDATA_PLAYERTYPE", 276, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("PlayerUniqueId", "u32", 280, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SimOffOption", "PLAYERDATA", 288, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_COACHDATA_3, 1),
    Member("BenchUtilization", "u8", 312, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OriginalBenchUtilization", "u8", 313, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PreferencePlayerAge", "u8", 314, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("EarlyOffense", "u8", 315, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("POEDefense", "COACHDATA_POES", 316, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("POEDefense2", "COACHDATA_POES", 316, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 5)),
    Member("POEDefense3", "COACHDATA_POES", 316, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 10)),
    Member("POEOffense", "COACHDATA_POES", 316, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 15)),
    Member("POEOffense2", "COACHDATA_POES", 316, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 20)),
    Member("POEOffense3", "COACHDATA_POES", 316, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 25)),
    Member("_Padding1", "u32", 316, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("FocusRating", "u8", 320, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PositionRating", "u8", 321, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LocationRating", "u8", 322, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TeamStatePreference_Steady", "u8", 323, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TeamStatePreference_Buying", "u8", 324, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TeamStatePreference_Selling", "u8", 325, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TeamStatePreference_Rebuilding", "u8", 326, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WageImportance", "u8", 327, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OriginalFranchiseProfit", "COACHDATA_OWNER_GRADES", 328, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("OriginalTeamSuccess", "COACHDATA_OWNER_GRADES", 328, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("OriginalFanPerception", "COACHDATA_OWNER_GRADES", 328, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 6)),
    Member("Tempo", "u32", 328, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 9)),
    Member("HelpDefense", "u32", 328, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 17)),
    Member("IsNewFA", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("FreelanceType", "FREELANCE_TYPE", 328, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("ShouldAcceptMinimumWage", "bool8", 332, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_COACHDATA_4, 1),
    Member("KASHLINTheme", "string_crc", 340, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DateLastChitChatUsed", "SCHEDULEDATE", 344, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Expressiveness", "ROSTERDATA_EXPRESSIVENESS", 348, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("FreelanceType2", "FREELANCE_TYPE", 348, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 3)),
    Member("FreelanceType3", "FREELANCE_TYPE", 348, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 9)),
    Member("FreelanceType4", "FREELANCE_TYPE", 348, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 15)),
};
XQREFLECTION_TYPE_REGISTRATION k_COACHDATA = Type(
    "COACHDATA\0"
    "APPEARANCEDATA\0"
    "Appearance\0"
    "HEADDATA\0"
    "Head\0"
    "SKINDATA\0"
    "SkinData\0"
    "TEAMDATA\0"
    "CurrentTeam_Internal\0"
    "TEAMDATA\0"
    "PreviousTeam\0"
    "TEAMDATA\0"
    "KASHLINTeam\0"
    "FirstName\0"
    "LastName\0"
    "UniqueSignatureId\0"
    "AudioSignatureId\0"
    "SeasonStats\0"
    "UniqueId\0"
    "OffBallDefAggressiveness\0"
    "OnBallDefAggressiveness\0"
    "Fastbreak\0"
    "Crashboard\0"
    "BenchDepth\0"
    "LineupFormFactor\0"
    "RunPlayTendency\0"
    "DoubleTeamTendency\0"
    "ZoneUsage\0"
    "ShotInsideTendency\0"
    "ShotCloseTendency\0"
    "ShotMediumTendency\0"
    "ShotThreeTendency\0"
    "DriveTendency\0"
    "PostUpTendency\0"
    "AlleyOopTendency\0"
    "PreferenceSystemProficiency\0"
    "OriginalPatience\0"
    "OriginalInvolvement\0"
    "LowMoraleJobSecurityPenaltyApplied\0"
    "BannedFromPoaching\0"
    "SystemBalanced\0"
    "SystemGritAndGrind\0"
    "SystemPaceAndSpace\0"
    "SystemPerimeter\0"
    "SystemPost\0"
    "SystemTriangle\0"
    "SystemSevenSeconds\0"
    "SystemDefenseFirst\0"
    "SimPace\0"
    "SimPress\0"
    "SimHelpDef\0"
    "SimOffReb\0"
    "SimDefReb\0"
    "KASHLINInclude\0"
    "IsGenerated\0"
    "SpecialAbility1\0"
    "SpecialAbility2\0"
    "SpecialAbility3\0"
    "IsHeavy\0"
    "Wage\0"
    "Emotion\0"
    "SoundId\0"
    "GraphicId\0"
    "KASHLINAuctionable\0"
    "IsPendingAcquiredStaff\0"
    "CoachOffense\0"
    "CoachDefense\0"
    "Training\0"
    "Scouting\0"
    "ContractNegotiation\0"
    "TradeNegotiation\0"
    "BusinessSavvy\0"
    "EmotionalIQ\0"
    "MaxCoachOffense\0"
    "MaxCoachDefense\0"
    "MaxTraining\0"
    "MaxScouting\0"
    "MaxContractNegotiation\0"
    "MaxTradeNegotiation\0"
    "MaxBusinessSavvy\0"
    "MaxEmotionalIQ\0"
    "TightLipped\0"
    "GrowthPotential\0"
    "PlaybookID\0"
    "PreferredSystem\0"
    "KASHLINColor\0"
    "MustRetireFlag\0"
    "TargetMarket\0"
    "IsSpecial\0"
    "ActiveSystem\0"
    "FranchiseMorale\0"
    "FranchiseProfit\0"
    "TeamSuccess\0"
    "FanPerception\0"
    "Patience\0"
    "Involvement\0"
    "PersonType\0"
    "OriginalFranchiseMorale\0"
    "TimeoutStopRunFrequency\0"
    "TargetPersonType\0"
    "YearsWithTeam\0"
    "YearsInLeague\0"
    "Status\0"
    "YearsLeft\0"
    "YearsOfAcquiredStaff\0"
    "SigningCooldownLeft\0"
    "RosterQuality0\0"
    "RosterQuality0Scope\0"
    "RosterQuality1\0"
    "RosterQuality1Scope\0"
    "RosterQuality2\0"
    "RosterQuality2Scope\0"
    "LynchpinPosition\0"
    "LynchpinPlayerType\0"
    "PlayerUniqueId\0"
    "PLAYERDATA\0"
    "SimOffOption\0"
    "BenchUtilization\0"
    "OriginalBenchUtilization\0"
    "PreferencePlayerAge\0"
    "EarlyOffense\0"
    "POEDefense\0"
    "POEDefense2\0"
    "POEDefense3\0"
    "POEOffense\0"
    "POEOffense2\0"
    "POEOffense3\0"
    "_Padding1\0"
    "FocusRating\0"
    "PositionRating\0"
    "LocationRating\0"
    "TeamStatePreference_Steady\0"
    "TeamStatePreference_Buying\0"
    "TeamStatePreference_Selling\0"
    "TeamStatePreference_Rebuilding\0"
    "WageImportance\0"
    "OriginalFranchiseProfit\0"
    "OriginalTeamSuccess\0"
    "OriginalFanPerception\0"
    "Tempo\0"
    "HelpDefense\0"
    "IsNewFA\0"
    "FreelanceType\0"
    "ShouldAcceptMinimumWage\0"
    "KASHLINTheme\0"
    "DateLastChitChatUsed\0"
    "Expressiveness\0"
    "FreelanceType2\0"
    "FreelanceType3\0"
    "FreelanceType4\0",
    352, 8, C | H, k_COACHDATAMembers);

R::MEMBER k_COACHSTATDATAMembers[] = {
    Member("NextFree", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("CoachWins", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("CoachLosses", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("CoachPlayoffWins", "u16", 6, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("CoachPlayoffLosses", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("CoachWonTitle", "u8", 10, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CoachWonCoachOfTheYear", "u8", 11, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_COACHSTATDATA = Type(
    "COACHSTATDATA\0"
    "NextFree\0"
    "CoachWins\0"
    "CoachLosses\0"
    "CoachPlayoffWins\0"
    "CoachPlayoffLosses\0"
    "CoachWonTitle\0"
    "CoachWonCoachOfTheYear\0",
    12, 2, C, k_COACHSTATDATAMembers);

R::ARRAY kA_STADIUMDATA_0[] = {Dim(33)};
R::ARRAY kA_STADIUMDATA_1[] = {Dim(32)};
R::ARRAY kA_STADIUMDATA_2[] = {Dim(24)};
R::ARRAY kA_STADIUMDATA_3[] = {Dim(4)};
R::ARRAY kA_STADIUMDATA_4[] = {Dim(4)};
R::ARRAY kA_STADIUMDATA_5[] = {Dim(5)};
R::ARRAY kA_STADIUMDATA_6[] = {Dim(12)};
R::ARRAY kA_STADIUMDATA_7[] = {Dim(12)};
R::ARRAY kA_STADIUMDATA_8[] = {Dim(12)};
R::ARRAY kA_STADIUMDATA_9[] = {Dim(12)};
R::ARRAY kA_STADIUMDATA_10[] = {Dim(5)};
R::ARRAY kA_STADIUMDATA_11[] = {Dim(4)};
R::ARRAY kA_STADIUMDATA_12[] = {Dim(3)};
R::ARRAY kA_STADIUMDATA_13[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_14[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_15[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_16[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_17[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_18[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_19[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_20[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_21[] = {Dim(13, "FLOOR::CUSTOM_LINE_COLOR")};
R::ARRAY kA_STADIUMDATA_22[] = {Dim(7, "FLOOR::CUSTOM_PAINT_COLOR")};
R::ARRAY kA_STADIUMDATA_23[] = {Dim(4, "FLOOR::CUSTOM_TEXT_LOGO")};
R::ARRAY kA_STADIUMDATA_24[] = {Dim(30)};
R::ARRAY kA_STADIUMDATA_25[] = {Dim(30)};
R::ARRAY kA_STADIUMDATA_26[] = {Dim(25)};
R::ARRAY kA_STADIUMDATA_27[] = {Dim(25)};
R::ARRAY kA_STADIUMDATA_28[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_29[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_30[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_31[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_32[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_33[] = {Dim(30)};
R::ARRAY kA_STADIUMDATA_34[] = {Dim(30)};
R::ARRAY kA_STADIUMDATA_35[] = {Dim(30)};
R::ARRAY kA_STADIUMDATA_36[] = {Dim(30)};
R::ARRAY kA_STADIUMDATA_37[] = {Dim(30)};
R::ARRAY kA_STADIUMDATA_38[] = {Dim(256)};
R::ARRAY kA_STADIUMDATA_39[] = {Dim(256)};
R::MEMBER k_STADIUMDATAMembers[] = {
    Member("UnlocalizedName", "char16", 0, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_0, 1),
    Member("UnlocalizedShortName", "char16", 66, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_1, 1),
    Member("CityText", "char16", 130, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_2, 1),
    Member("ZozavFileName", "char16", 178, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_3, 1),
    Member("LEDFileName", "char16", 186, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_4, 1),
    Member("FileName", "char16", 194, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_5, 1),
    Member("FloorFileName", "char8", 204, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_6, 1),
    Member("AlternateFloorFileName1", "char8", 216, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_7, 1),
    Member("AlternateFloorFileName2", "char8", 228, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_8, 1),
    Member("AlternateFloorFileName3", "char8", 240, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_9, 1),
    Member("CityShort", "char16", 252, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_10, 1),
    Member("Name2", "char16", 262, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_11, 1),
    Member("State", "char16", 270, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_12, 1),
    Member("UserZozav1", "char8", 276, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_13, 1),
    Member("UserZozav2", "char8", 532, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_14, 1),
    Member("UserZozav3", "char8", 788, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_15, 1),
    Member("UserZozav4", "char8", 1044, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_16, 1),
    Member("UserZozav5", "char8", 1300, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_17, 1),
    Member("UserZozav6", "char8", 1556, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_18, 1),
    Member("LocalizedName", "string_crc", 1812, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedShortName", "string_crc", 1816, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Capacity", "u16", 1820, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ID", "u16", 1822, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("MusicProbability", "u32", 1824, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("CrowdLoudness", "u32", 1824, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("SoundId", "int", 1824, 4, R::INT, PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("Type", "STADIUMDATA_TYPE", 1828, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("AreBenchesSwapped", "bool32", 1828, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("LocationType", "STADIUMDATA_LOCATION_TYPE", 1828, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 5)),
    Member("BRAMSELBackboard", "STADIUMDATA_BRAMSEL_BACKBOARD", 1828, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 8)),
    Member("BRAMSELNet", "STADIUMDATA_BRAMSEL_NET", 1828, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 14)),
    Member("BRAMSELRim", "STADIUMDATA_BRAMSEL_RIM", 1828, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 18)),
    Member("BRAMSELScoreboard", "STADIUMDATA_BRAMSEL_SCOREBOARD", 1828, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 22)),
    Member("KASHLINColor", "KASHLIN_ITEM_COLOR", 1828, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("KASHLINTheme", "string_crc", 1832, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BRAMSELWalls", "STADIUMDATA_BRAMSEL_WALLS", 1836, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("HasBRAMSELShoes", "bool32", 1836, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
    Member("AmbientBankFile", "int", 1836, 4, R::INT, PUBLIC | ALIGN(2) | BITS(6, 8)),
    Member("CameraType", "STADIUMDATA_CAMERA_TYPE", 1836, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 14)),
    Member("AlternateFloorUniformId1", "u32", 1836, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("AlternateFloorUniformId2", "u32", 1840, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("UserArenaType", "STADIUMDATA_USER_ARENA_TYPE", 1840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("UserSfxHtMadeSteal", "STADIUMDATA_USER_SFX_HT_MADE_STEAL", 1840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 20)),
    Member("UserSfxHtMadeAnd1", "STADIUMDATA_USER_SFX_HT_MADE_AND_1", 1840, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 26)),
    Member("UserSfxHtMade3", "STADIUMDATA_USER_SFX_HT_MADE_3", 1844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("UserSfxHtMadeAlleyOop", "STADIUMDATA_USER_SFX_HT_MADE_ALLEY_OOP", 1844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 6)),
    Member("UserSfxHtMadeDunk", "STADIUMDATA_USER_SFX_HT_MADE_DUNK", 1844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 12)),
    Member("UserSfxHtMadeBasket2Pt", "STADIUMDATA_USER_SFX_HT_MADE_BASKET_2PT", 1844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 18)),
    Member("UserGraphicsPackage", "STADIUMDATA_USER_GRAPHICS_PACKAGE", 1844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 24)),
    Member("UserScorerTable", "STADIUMDATA_USER_SCORER_TABLE", 1844, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 26)),
    Member("CrowdType", "STADIUMDATA_CROWD_TYPE", 1844, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 29)),
    Member("UserSfxHtMadeFt", "STADIUMDATA_USER_SFX_HT_MADE_FT", 1848, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("UserSfxHtMadeBlock", "STADIUMDATA_USER_SFX_HT_MADE_BLOCK", 1848, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 6)),
    Member("UserSfxHtSetsHardPick", "STADIUMDATA_USER_SFX_HT_SETS_HARD_PICK", 1848, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 12)),
    Member("UserSfxHtMadeRebound", "STADIUMDATA_USER_SFX_HT_MADE_REBOUND", 1848, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 18)),
    Member("UserBasketType", "STADIUMDATA_USER_BASKET_TYPE", 1848, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("UserWallPattern", "STADIUMDATA_USER_WALL_PATTERN", 1848, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("UserSfxAtTurnover", "STADIUMDATA_USER_SFX_AT_TURNOVER", 1852, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("UserSfxAtFoul", "STADIUMDATA_USER_SFX_AT_FOUL", 1852, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 6)),
    Member("UserSfxAtShotAnAirball", "STADIUMDATA_USER_SFX_AT_SHOT_AN_AIRBALL", 1852, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 12)),
    Member("UserSfxAtMissFt", "STADIUMDATA_USER_SFX_AT_MISS_FT", 1852, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 18)),
    Member("UserJumbotron", "STADIUMDATA_USER_JUMBOTRON", 1852, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 24)),
    Member("UserWoodGrainTexture", "GAMELOADER_ITEM_FLOOR_WOOD_PATTERN", 1852, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 29)),
    Member("UniqueSignatureId", "string_crc", 1856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserSeatColor", "u8<4>", 1860, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserBasketStanchionColor", "u8<4>", 1864, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserBasketRimColor", "u8<4>", 1868, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserBasketBackboardLogoHome", "char8", 1872, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_19,
           1),
    Member("UserBasketBackboardLogoAway", "char8", 2128, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_20,
           1),
    Member("UserCenterLogoScale", "float", 2384, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UserSecondaryLogoScale", "float", 2388, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UserSecondaryLogo2Scale", "float", 2392, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UserArenaLogoScale", "float", 2396, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UserArenaLogo2Scale", "float", 2400, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UserCustomLineColors", "u8<4>", 2404, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_STADIUMDATA_21, 1),
    Member("UserCustomPaintColors", "u8<4>", 2456, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_STADIUMDATA_22, 1),
    Member("UserCustomTextColors", "u8<4>", 2484, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_STADIUMDATA_23, 1),
    Member("UserCityTeamText", "char16", 2500, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_24, 1),
    Member("UserCityTeamText2", "char16", 2560, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_25, 1),
    Member("UserDotComText", "char16", 2620, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_26, 1),
    Member("UserDotComText2", "char16", 2670, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_27, 1),
    Member("UserCenterLogo", "char8", 2720, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_28, 1),
    Member("UserSecondaryLogo", "char8", 2976, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_29, 1),
    Member("UserSecondaryLogo2", "char8", 3232, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_30, 1),
    Member("UserArenaLogo", "char8", 3488, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_31, 1),
    Member("UserArenaLogo2", "char8", 3744, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_32, 1),
    Member("UserInsideArcColor", "FLOOR_WOOD_COLOR", 4000, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("UserOutsideArcColor", "FLOOR_WOOD_COLOR", 4000, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("UserCityTeamFont", "GAMELOADER_ITEM_FLOOR_FONT", 4000, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 6)),
    Member("UserCityTeamFont2", "GAMELOADER_ITEM_FLOOR_FONT", 4000, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 12)),
    Member("UserDotComFont", "GAMELOADER_ITEM_FLOOR_FONT", 4000, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 18)),
    Member("UserDotComFont2", "GAMELOADER_ITEM_FLOOR_FONT", 4000, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 24)),
    Member("UserArenaEdited", "bool32", 4000, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("UserFloorEdited", "bool32", 4000, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("UserWallsText1", "char16", 4004, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_33, 1),
    Member("UserWallsText2", "char16", 4064, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_34, 1),
    Member("UserWallsText3", "char16", 4124, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_35, 1),
    Member("UserWallsText4", "char16", 4184, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_36, 1),
    Member("UserWallsText5", "char16", 4244, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_STADIUMDATA_37, 1),
    Member("UserWallsLogo1", "char8", 4304, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_38, 1),
    Member("UserWallsLogo2", "char8", 4560, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_STADIUMDATA_39, 1),
    Member("UserWallsText1Font", "STADIUMDATA_FONT", 4816, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("UserWallsText2Font", "STADIUMDATA_FONT", 4816, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 6)),
    Member("UserWallsText3Font", "STADIUMDATA_FONT", 4816, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 12)),
    Member("UserWallsText4Font", "STADIUMDATA_FONT", 4816, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 18)),
    Member("UserWallsText5Font", "STADIUMDATA_FONT", 4816, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 24)),
    Member("UserFloorType", "STADIUMDATA_USER_FLOOR_TYPE", 4816, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("NetType", "STADIUMDATA_NET_TYPE", 4816, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("UserWallsText1Color", "u8<4>", 4820, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserWallsText2Color", "u8<4>", 4824, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserWallsText3Color", "u8<4>", 4828, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserWallsText4Color", "u8<4>", 4832, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserWallsText5Color", "u8<4>", 4836, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserWallsPatternColorRed", "u8<4>", 4840, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserWallsPatternColorGreen", "u8<4>", 4844, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UserWallsPatternColorBlue", "u8<4>", 4848, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BRAMSELFloor", "STADIUMDATA_BRAMSEL_FLOOR", 4852, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("AlternateFloorUniformId3", "u32", 4852, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 7)),
    Member("BasketType", "STADIUMDATA_BASKET_TYPE", 4852, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 23)),
    Member("UseLevelInGame", "bool32", 4852, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("KASHLINAuctionable", "bool32", 4852, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 26)),
    Member("_THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE", "u32", 4852, 4, R::INT,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 27)),
    Member("BallTextureName", "string_crc", 4856, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STADIUMDATA = Type(
    "STADIUMDATA\0"
    "UnlocalizedName\0"
    "UnlocalizedShortName\0"
    "CityText\0"
    "ZozavFileName\0"
    "LEDFileName\0"
    "FileName\0"
    "FloorFileName\0"
    "AlternateFloorFileName1\0"
    "AlternateFloorFileName2\0"
    "AlternateFloorFileName3\0"
    "CityShort\0"
    "Name2\0"
    "State\0"
    "UserZozav1\0"
    "UserZozav2\0"
    "UserZozav3\0"
    "UserZozav4\0"
    "UserZozav5\0"
    "UserZozav6\0"
    "LocalizedName\0"
    "LocalizedShortName\0"
    "Capacity\0"
    "ID\0"
    "MusicProbability\0"
    "CrowdLoudness\0"
    "SoundId\0"
    "Type\0"
    "AreBenchesSwapped\0"
    "LocationType\0"
    "BRAMSELBackboard\0"
    "BRAMSELNet\0"
    "BRAMSELRim\0"
    "BRAMSELScoreboard\0"
    "KASHLINColor\0"
    "KASHLINTheme\0"
    "BRAMSELWalls\0"
    "HasBRAMSELShoes\0"
    "AmbientBankFile\0"
    "CameraType\0"
    "AlternateFloorUniformId1\0"
    "AlternateFloorUniformId2\0"
    "UserArenaType\0"
    "UserSfxHtMadeSteal\0"
    "UserSfxHtMadeAnd1\0"
    "UserSfxHtMade3\0"
    "UserSfxHtMadeAlleyOop\0"
    "UserSfxHtMadeDunk\0"
    "UserSfxHtMadeBasket2Pt\0"
    "UserGraphicsPackage\0"
    "UserScorerTable\0"
    "CrowdType\0"
    "UserSfxHtMadeFt\0"
    "UserSfxHtMadeBlock\0"
    "UserSfxHtSetsHardPick\0"
    "UserSfxHtMadeRebound\0"
    "UserBasketType\0"
    "UserWallPattern\0"
    "UserSfxAtTurnover\0"
    "UserSfxAtFoul\0"
    "UserSfxAtShotAnAirball\0"
    "UserSfxAtMissFt\0"
    "UserJumbotron\0"
    "UserWoodGrainTexture\0"
    "UniqueSignatureId\0"
    "UserSeatColor\0"
    "UserBasketStanchionColor\0"
    "UserBasketRimColor\0"
    "UserBasketBackboardLogoHome\0"
    "UserBasketBackboardLogoAway\0"
    "UserCenterLogoScale\0"
    "UserSecondaryLogoScale\0"
    "UserSecondaryLogo2Scale\0"
    "UserArenaLogoScale\0"
    "UserArenaLogo2Scale\0"
    "UserCustomLineColors\0"
    "UserCustomPaintColors\0"
    "UserCustomTextColors\0"
    "UserCityTeamText\0"
    "UserCityTeamText2\0"
    "UserDotComText\0"
    "UserDotComText2\0"
    "UserCenterLogo\0"
    "UserSecondaryLogo\0"
    "UserSecondaryLogo2\0"
    "UserArenaLogo\0"
    "UserArenaLogo2\0"
    "UserInsideArcColor\0"
    "UserOutsideArcColor\0"
    "UserCityTeamFont\0"
    "UserCityTeamFont2\0"
    "UserDotComFont\0"
    "UserDotComFont2\0"
    "UserArenaEdited\0"
    "UserFloorEdited\0"
    "UserWallsText1\0"
    "UserWallsText2\0"
    "UserWallsText3\0"
    "UserWallsText4\0"
    "UserWallsText5\0"
    "UserWallsLogo1\0"
    "UserWallsLogo2\0"
    "UserWallsText1Font\0"
    "UserWallsText2Font\0"
    "UserWallsText3Font\0"
    "UserWallsText4Font\0"
    "UserWallsText5Font\0"
    "UserFloorType\0"
    "NetType\0"
    "UserWallsText1Color\0"
    "UserWallsText2Color\0"
    "UserWallsText3Color\0"
    "UserWallsText4Color\0"
    "UserWallsText5Color\0"
    "UserWallsPatternColorRed\0"
    "UserWallsPatternColorGreen\0"
    "UserWallsPatternColorBlue\0"
    "BRAMSELFloor\0"
    "AlternateFloorUniformId3\0"
    "BasketType\0"
    "UseLevelInGame\0"
    "KASHLINAuctionable\0"
    "_THIS_IS_HOW_MANY_BITS_ARE_LEFT_DO_NOT_USE\0"
    "BallTextureName\0",
    4860, 4, C, k_STADIUMDATAMembers);

R::ARRAY kA_COURTFLOORDATA_0[] = {Dim(33)};
R::ARRAY kA_COURTFLOORDATA_1[] = {Dim(12)};
R::MEMBER k_COURTFLOORDATAMembers[] = {
    Member("UnlocalizedName", "char16", 0, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_COURTFLOORDATA_0, 1),
    Member("LocalizedName", "string_crc", 68, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FloorFileName", "char8", 72, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_COURTFLOORDATA_1, 1),
    Member("CurrentTeam", "TEAMDATA", 88, 4696, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ID", "u16", 96, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("KASHLINTheme", "string_crc", 100, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KASHLINColor", "KASHLIN_ITEM_COLOR", 104, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("KASHLINAuctionable", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
};
XQREFLECTION_TYPE_REGISTRATION k_COURTFLOORDATA = Type(
    "COURTFLOORDATA\0"
    "UnlocalizedName\0"
    "LocalizedName\0"
    "FloorFileName\0"
    "TEAMDATA\0"
    "CurrentTeam\0"
    "ID\0"
    "KASHLINTheme\0"
    "KASHLINColor\0"
    "KASHLINAuctionable\0",
    112, 8, C | H, k_COURTFLOORDATAMembers);

R::ARRAY kA_UNIFORMDATA_0[] = {Dim(64)};
R::ARRAY kA_UNIFORMDATA_1[] = {Dim(8)};
R::ARRAY kA_UNIFORMDATA_2[] = {Dim(32)};
R::ARRAY kA_UNIFORMDATA_3[] = {Dim(20)};
R::MEMBER k_UNIFORMDATAMembers[] = {
    Member("CustomData", "CUSTOMUNIFORMDATA", 0, 4020, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BaseFilename", "char8", 8, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_UNIFORMDATA_0, 1),
    Member("SponsorLogoName", "char8", 72, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_UNIFORMDATA_1, 1),
    Member("ID", "u16", 80, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TeamID", "u16", 82, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("LocalizedName", "string_crc", 84, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LocalizedTeamName", "string_crc", 88, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UnlocalizedName", "char16", 92, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_UNIFORMDATA_2, 1),
    Member("UnlocalizedTeamName", "char16", 156, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_UNIFORMDATA_3, 1),
    Member("UniqueSignatureId", "string_crc", 196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StartDateAsDefaultUniform", "SCHEDULEDATE", 200, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EndDateAsDefaultUniform", "SCHEDULEDATE", 204, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SockClothingItemName", "string_crc", 208, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SockClothingItemNameAway", "string_crc", 212, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KASHLINTheme", "string_crc", 216, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BenchPlayerShirt", "string_crc", 220, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SockOption1", "string_crc", 224, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SockOption2", "string_crc", 228, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SockOption3", "string_crc", 232, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SockOption4", "string_crc", 236, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SockOption5", "string_crc", 240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PrimaryColor", "u8<4>", 244, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SecondaryColor", "u8<4>", 248, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TertiaryColor", "u8<4>", 252, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuaternaryColor", "u8<4>", 256, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuintaryColor", "u8<4>", 260, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SextaryColor", "u8<4>", 264, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PrimaryAccessoryColor", "u8<4>", 268, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SecondaryAccessoryColor", "u8<4>", 272, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TertiaryAccessoryColor", "u8<4>", 276, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuaternaryAccessoryColor", "u8<4>", 280, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuintaryAccessoryColor", "u8<4>", 284, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UnderShirtColorHome", "u8<4>", 288, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("UnderShirtColorAway", "u8<4>", 292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShoePrimaryColorAway", "u8<4>", 296, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PrimarySockColor", "u8<4>", 300, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SecondarySockColor", "u8<4>", 304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TertiarySockColor", "u8<4>", 308, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuaternarySockColor", "u8<4>", 312, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuintarySockColor", "u8<4>", 316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Type", "UNIFORMDATA_TYPE", 320, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("OriginalType", "UNIFORMDATA_TYPE", 320, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("JerseyType", "UNIFORMDATA_JERSEY_TYPE", 320, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("LogoType", "UNIFORMDATA_LOGO_TYPE", 320, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("LogoBrand", "UNIFORMDATA_LOGO_BRAND", 320, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("DominantColor", "UNIFORMDATA_DOMINANT_COLOR", 320, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("CustomCasualShirtColor", "UNIFORMDATA_COLOR", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("CustomJerseyColorRed", "UNIFORMDATA_COLOR", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("CustomJerseyColorGreen", "UNIFORMDATA_COLOR", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 6)),
    Member("CustomJerseyColorBlue", "UNIFORMDATA_COLOR", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 9)),
    Member("CustomNameColorRed", "UNIFORMDATA_COLOR", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 12)),
    Member("CustomNameColorGreen", "UNIFORMDATA_COLOR", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 15)),
    Member("CustomNameColorBlue", "UNIFORMDATA_COLOR", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 18)),
    Member("CustomShoeTrimColor1", "UNIFORMDATA_COLOR", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 21)),
    Member("CustomShoeTrimColor2", "UNIFORMDATA_COLOR", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 24)),
    Member("CustomShoeDominantColor", "UNIFORMDATA_COLOR", 324, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 27)),
    Member("DisablePhoto", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("UseTeamLogoOnUniform", "bool32", 324, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("KASHLINColor", "KASHLIN_ITEM_COLOR", 328, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("HomeSelectionPriorityRank", "u32", 328, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 4)),
    Member("AwaySelectionPriorityRank", "u32", 328, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("TopNamePlateStyle", "UNIFORMDATA_NAME_PLATE_STYLE", 328, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 12)),
    Member("BottomNamePlateStyle", "UNIFORMDATA_NAME_PLATE_STYLE", 328, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 14)),
    Member("Home", "UNIFORMDATA_TEAM", 328, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 16)),
    Member("IsTeamCreateUniform", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 17)),
    Member("OverrideQLXPatch", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 18)),
    Member("KASHLINInclude", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 19)),
    Member("HasNumberOnShorts", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 20)),
    Member("IsAlternate", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 21)),
    Member("PrimaryLogoSockColor", "UNIFORMDATA_SOCK_COLOR", 328, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 22)),
    Member("SecondaryLogoSockColor", "UNIFORMDATA_SOCK_COLOR", 328, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 23)),
    Member("TertiaryLogoSockColor", "UNIFORMDATA_SOCK_COLOR", 328, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 24)),
    Member("QuaternaryLogoSockColor", "UNIFORMDATA_SOCK_COLOR", 328, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 25)),
    Member("QuintaryLogoSockColor", "UNIFORMDATA_SOCK_COLOR", 328, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 26)),
    Member("RightAlignFrontNumber", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 27)),
    Member("IsFree", "bool32", 328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 28)),
    Member("CustomShorts", "UNIFORMDATA_CUSTOMSHORTS", 328, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 29)),
    Member("LegAccessoryColorHome", "u32", 332, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("LegAccessoryColorAway", "u32", 332, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("ArmItemColorHome", "u32", 332, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 6)),
    Member("ArmItemColorAway", "u32", 332, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 9)),
    Member("HeadbandColorHome", "u32", 332, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 12)),
    Member("HeadbandColorAway", "u32", 332, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 15)),
    Member("HeadbandLogoType", "UNIFORMDATA_HEADBAND_LOGO_TYPE", 332, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 18)),
    Member("SockColorHome", "u32", 332, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 21)),
    Member("SockColorAway", "u32", 332, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 24)),
    Member("KASHLINAuctionable", "bool32", 332, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 27)),
};
XQREFLECTION_TYPE_REGISTRATION k_UNIFORMDATA = Type(
    "UNIFORMDATA\0"
    "CUSTOMUNIFORMDATA\0"
    "CustomData\0"
    "BaseFilename\0"
    "SponsorLogoName\0"
    "ID\0"
    "TeamID\0"
    "LocalizedName\0"
    "LocalizedTeamName\0"
    "UnlocalizedName\0"
    "UnlocalizedTeamName\0"
    "UniqueSignatureId\0"
    "StartDateAsDefaultUniform\0"
    "EndDateAsDefaultUniform\0"
    "SockClothingItemName\0"
    "SockClothingItemNameAway\0"
    "KASHLINTheme\0"
    "BenchPlayerShirt\0"
    "SockOption1\0"
    "SockOption2\0"
    "SockOption3\0"
    "SockOption4\0"
    "SockOption5\0"
    "PrimaryColor\0"
    "SecondaryColor\0"
    "TertiaryColor\0"
    "QuaternaryColor\0"
    "QuintaryColor\0"
    "SextaryColor\0"
    "PrimaryAccessoryColor\0"
    "SecondaryAccessoryColor\0"
    "TertiaryAccessoryColor\0"
    "QuaternaryAccessoryColor\0"
    "QuintaryAccessoryColor\0"
    "UnderShirtColorHome\0"
    "UnderShirtColorAway\0"
    "ShoePrimaryColorAway\0"
    "PrimarySockColor\0"
    "SecondarySockColor\0"
    "TertiarySockColor\0"
    "QuaternarySockColor\0"
    "QuintarySockColor\0"
    "Type\0"
    "OriginalType\0"
    "JerseyType\0"
    "LogoType\0"
    "LogoBrand\0"
    "DominantColor\0"
    "CustomCasualShirtColor\0"
    "CustomJerseyColorRed\0"
    "CustomJerseyColorGreen\0"
    "CustomJerseyColorBlue\0"
    "CustomNameColorRed\0"
    "CustomNameColorGreen\0"
    "CustomNameColorBlue\0"
    "CustomShoeTrimColor1\0"
    "CustomShoeTrimColor2\0"
    "CustomShoeDominantColor\0"
    "DisablePhoto\0"
    "UseTeamLogoOnUniform\0"
    "KASHLINColor\0"
    "HomeSelectionPriorityRank\0"
    "AwaySelectionPriorityRank\0"
    "TopNamePlateStyle\0"
    "BottomNamePlateStyle\0"
    "Home\0"
    "IsTeamCreateUniform\0"
    "OverrideQLXPatch\0"
    "KASHLINInclude\0"
    "HasNumberOnShorts\0"
    "IsAlternate\0"
    "PrimaryLogoSockColor\0"
    "SecondaryLogoSockColor\0"
    "TertiaryLogoSockColor\0"
    "QuaternaryLogoSockColor\0"
    "QuintaryLogoSockColor\0"
    "RightAlignFrontNumber\0"
    "IsFree\0"
    "CustomShorts\0"
    "LegAccessoryColorHome\0"
    "LegAccessoryColorAway\0"
    "ArmItemColorHome\0"
    "ArmItemColorAway\0"
    "HeadbandColorHome\0"
    "HeadbandColorAway\0"
    "HeadbandLogoType\0"
    "SockColorHome\0"
    "SockColorAway\0"
    "KASHLINAuctionable\0",
    336, 8, C | H, k_UNIFORMDATAMembers);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_TEAMDATA,      &k_TEAMSTATDATA, &k_TEAMDATA_INFO,  &k_COACHDATA,
    &k_COACHSTATDATA, &k_STADIUMDATA,  &k_COURTFLOORDATA, &k_UNIFORMDATA,
};

}  // namespace

void GameBasketball_RegisterTeamRecordsTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
