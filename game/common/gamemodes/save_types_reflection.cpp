// Reflection registrations of the user data, saves, seasons and game-mode types: names, layouts and enumerators that
// the registry, the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are
// checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/common/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

XQREFLECTION_TYPE_REGISTRATION k_USERDATA = EmptyType("USERDATA\0", 282920, 1, C | H);

XQREFLECTION_TYPE_REGISTRATION k_USERDATA_TOVRIN = EmptyType("USERDATA_TOVRIN\0", 95656, 1, C | H);

R::MEMBER k_USERDATA_TOVRIN_BUFFERMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Base("PLAYERDATA", 8, 1264),
    Member("AppearanceData", "APPEARANCEDATA", 1272, 64, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeadData", "HEADDATA", 1336, 48, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SkinData", "SKINDATA", 1384, 1960, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("ViredureData", "VIREDUREDATA", 3344, 632, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("CustomShoeData", "CUSTOMSHOEDATA", 3976, 336, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Accessories", "PLAYERACCESSORYDATA", 4312, 280, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AllocatorFile", "string_crc", 4320, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllocatorLine", "uint", 4324, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_TOVRIN_BUFFER = Type(
    "USERDATA_TOVRIN_BUFFER\0"
    "AppearanceData\0"
    "HeadData\0"
    "SkinData\0"
    "ViredureData\0"
    "CustomShoeData\0"
    "PLAYERACCESSORYDATA\0"
    "Accessories\0"
    "AllocatorFile\0"
    "AllocatorLine\0",
    4328, 8, P | D | H, k_USERDATA_TOVRIN_BUFFERMembers);

R::ARRAY kA_USERDATA_PLAYER_ACCESSORY_LIST_0[] = {Dim(37)};
R::MEMBER k_USERDATA_PLAYER_ACCESSORY_LISTMembers[] = {
    Member("Item", "PLAYERACCESSORYDATA", 0, 280, R::STRUCT, PUBLIC | ALIGN(3), kA_USERDATA_PLAYER_ACCESSORY_LIST_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_PLAYER_ACCESSORY_LIST = Type(
    "USERDATA_PLAYER_ACCESSORY_LIST\0"
    "Item\0",
    10360, 8, C | H, k_USERDATA_PLAYER_ACCESSORY_LISTMembers);

XQREFLECTION_TYPE_REGISTRATION k_TOVRIN_EQUIP_DATA = EmptyType("TOVRIN_EQUIP_DATA\0", 88624, 1, C | H);

R::MEMBER k_USERDATA_TALVENMembers[] = {
    Member("StadiumData", "STADIUMDATA", 0, 4860, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamData", "TEAMDATA", 4864, 4696, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("UniformDataHome", "UNIFORMDATA", 9560, 336, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("UniformDataAway", "UNIFORMDATA", 9896, 336, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("UniformDataAlt", "UNIFORMDATA", 10232, 336, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("CustomUniformDataHome", "CUSTOMUNIFORMDATA", 10568, 4020, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomUniformDataAway", "CUSTOMUNIFORMDATA", 14588, 4020, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomUniformDataAlt", "CUSTOMUNIFORMDATA", 18608, 4020, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomTop", "CUSTOMCLOTHINGDATA", 22628, 6872, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomBottom", "CUSTOMCLOTHINGDATA", 29500, 6872, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HasSeenPurchaseDialog", "bool32", 36372, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HasSeenIntroDialog", "bool32", 36376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HasHomeUniformDialog", "bool32", 36380, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HasAwayUniformDialog", "bool32", 36384, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlinePlayer", "USERDATA_TALVEN_PLAYER", 36392, 976, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("OnlineTeam", "USERDATA_TALVEN_TEAM", 37368, 4368, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Initialized", "bool32", 41736, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_TALVEN = Type(
    "USERDATA_TALVEN\0"
    "StadiumData\0"
    "TeamData\0"
    "UniformDataHome\0"
    "UniformDataAway\0"
    "UniformDataAlt\0"
    "CustomUniformDataHome\0"
    "CustomUniformDataAway\0"
    "CustomUniformDataAlt\0"
    "CustomTop\0"
    "CustomBottom\0"
    "HasSeenPurchaseDialog\0"
    "HasSeenIntroDialog\0"
    "HasHomeUniformDialog\0"
    "HasAwayUniformDialog\0"
    "OnlinePlayer\0"
    "OnlineTeam\0"
    "Initialized\0",
    41744, 8, C | H, k_USERDATA_TALVENMembers);

R::ARRAY kA_USERDATA_TALVEN_TEAM_0[] = {Dim(25)};
R::ARRAY kA_USERDATA_TALVEN_TEAM_1[] = {Dim(18)};
R::ARRAY kA_USERDATA_TALVEN_TEAM_2[] = {Dim(256)};
R::ARRAY kA_USERDATA_TALVEN_TEAM_3[] = {Dim(256)};
R::ARRAY kA_USERDATA_TALVEN_TEAM_4[] = {Dim(256)};
R::ARRAY kA_USERDATA_TALVEN_TEAM_5[] = {Dim(10)};
R::ARRAY kA_USERDATA_TALVEN_TEAM_6[] = {Dim(10), Dim(128)};
R::ARRAY kA_USERDATA_TALVEN_TEAM_7[] = {Dim(12)};
R::MEMBER k_USERDATA_TALVEN_TEAMMembers[] = {
    Member("TeamValid", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamId", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("OwnerId", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("NumberOfMembers", "uint", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfOffersOffered", "uint", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamLevel", "USER_TALVEN_LEVEL", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamName", "char8", 36, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_TALVEN_TEAM_0, 1),
    Member("CityName", "char8", 61, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_TALVEN_TEAM_1, 1),
    Member("Filepath_TeamLogo", "char8", 79, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_TALVEN_TEAM_2, 1),
    Member("Filepath_TeamThumbnail", "char8", 335, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_TALVEN_TEAM_3,
           1),
    Member("Filepath_TeamPackage", "char8", 591, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_TALVEN_TEAM_4,
           1),
    Member("UserIds", "u64", 848, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3), kA_USERDATA_TALVEN_TEAM_5, 1),
    Member("UserNames", "char16", 928, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_USERDATA_TALVEN_TEAM_6, 2),
    Member("Version", "u64", 3488, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("CareerStats", "TEAMSTATDATA", 3496, 62, R::STRUCT, PUBLIC | ALIGN(1), kA_USERDATA_TALVEN_TEAM_7, 1),
    Member("Last5GamesStats", "TEAMSTATDATA", 4240, 62, R::STRUCT, PUBLIC | ALIGN(1)),
    Member("LastGameStats", "TEAMSTATDATA", 4302, 62, R::STRUCT, PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_TALVEN_TEAM = Type(
    "USERDATA_TALVEN_TEAM\0"
    "TeamValid\0"
    "TeamId\0"
    "OwnerId\0"
    "NumberOfMembers\0"
    "NumberOfOffersOffered\0"
    "TeamLevel\0"
    "TeamName\0"
    "CityName\0"
    "Filepath_TeamLogo\0"
    "Filepath_TeamThumbnail\0"
    "Filepath_TeamPackage\0"
    "UserIds\0"
    "UserNames\0"
    "Version\0"
    "CareerStats\0"
    "Last5GamesStats\0"
    "LastGameStats\0",
    4368, 8, C, k_USERDATA_TALVEN_TEAMMembers);

R::ARRAY kA_USERDATA_TALVEN_PLAYER_0[] = {Dim(7)};
R::ARRAY kA_USERDATA_TALVEN_PLAYER_1[] = {Dim(128)};
R::ARRAY kA_USERDATA_TALVEN_PLAYER_2[] = {Dim(12)};
R::MEMBER k_USERDATA_TALVEN_PLAYERMembers[] = {
    Member("Status", "USER_TALVEN_STATUS", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Availabilities", "USER_TALVEN_AVAILABILITY", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_USERDATA_TALVEN_PLAYER_0, 1),
    Member("Bio", "char16", 32, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_USERDATA_TALVEN_PLAYER_1, 1),
    Member("NumberOfInvitations", "uint", 288, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsFreeAgent", "bool32", 292, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Version", "u64", 296, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("CareerStats", "PLAYERSTATDATA", 304, 48, R::STRUCT, PUBLIC | ALIGN(2), kA_USERDATA_TALVEN_PLAYER_2, 1),
    Member("Last5GamesStats", "PLAYERSTATDATA", 880, 48, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LastGameStats", "PLAYERSTATDATA", 928, 48, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_TALVEN_PLAYER = Type(
    "USERDATA_TALVEN_PLAYER\0"
    "Status\0"
    "Availabilities\0"
    "Bio\0"
    "NumberOfInvitations\0"
    "IsFreeAgent\0"
    "Version\0"
    "CareerStats\0"
    "Last5GamesStats\0"
    "LastGameStats\0",
    976, 8, C, k_USERDATA_TALVEN_PLAYERMembers);

R::MEMBER k_USERDATA_CREWMembers[] = {
    Member("TeamData", "TEAMDATA", 0, 4696, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("CustomTop", "CUSTOMCLOTHINGDATA", 4696, 6872, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomBottom", "CUSTOMCLOTHINGDATA", 11568, 6872, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HasSeenPurchaseDialog", "bool32", 18440, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HasSeenIntroDialog", "bool32", 18444, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HasHomeUniformDialog", "bool32", 18448, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HasAwayUniformDialog", "bool32", 18452, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OnlinePlayer", "USERDATA_CREW_PLAYER", 18456, 976, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("OnlineTeam", "USERDATA_CREW_TEAM", 19432, 3048, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Initialized", "bool32", 22480, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_CREW = Type(
    "USERDATA_CREW\0"
    "TeamData\0"
    "CustomTop\0"
    "CustomBottom\0"
    "HasSeenPurchaseDialog\0"
    "HasSeenIntroDialog\0"
    "HasHomeUniformDialog\0"
    "HasAwayUniformDialog\0"
    "OnlinePlayer\0"
    "OnlineTeam\0"
    "Initialized\0",
    22488, 8, C | H, k_USERDATA_CREWMembers);

R::ARRAY kA_USERDATA_CREW_TEAM_0[] = {Dim(25)};
R::ARRAY kA_USERDATA_CREW_TEAM_1[] = {Dim(18)};
R::ARRAY kA_USERDATA_CREW_TEAM_2[] = {Dim(256)};
R::ARRAY kA_USERDATA_CREW_TEAM_3[] = {Dim(256)};
R::ARRAY kA_USERDATA_CREW_TEAM_4[] = {Dim(256)};
R::ARRAY kA_USERDATA_CREW_TEAM_5[] = {Dim(5)};
R::ARRAY kA_USERDATA_CREW_TEAM_6[] = {Dim(5), Dim(128)};
R::ARRAY kA_USERDATA_CREW_TEAM_7[] = {Dim(12)};
R::MEMBER k_USERDATA_CREW_TEAMMembers[] = {
    Member("TeamValid", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamId", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("OwnerId", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("NumberOfMembers", "uint", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfOffersOffered", "uint", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamLevel", "USER_CREW_LEVEL", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamName", "char8", 36, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_CREW_TEAM_0, 1),
    Member("CityName", "char8", 61, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_CREW_TEAM_1, 1),
    Member("Filepath_TeamLogo", "char8", 79, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_CREW_TEAM_2, 1),
    Member("Filepath_TeamThumbnail", "char8", 335, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_CREW_TEAM_3,
           1),
    Member("Filepath_TeamPackage", "char8", 591, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_CREW_TEAM_4, 1),
    Member("UserIds", "u64", 848, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3), kA_USERDATA_CREW_TEAM_5, 1),
    Member("UserNames", "char16", 888, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_USERDATA_CREW_TEAM_6, 2),
    Member("Version", "u64", 2168, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("CareerStats", "TEAMSTATDATA", 2176, 62, R::STRUCT, PUBLIC | ALIGN(1), kA_USERDATA_CREW_TEAM_7, 1),
    Member("Last5GamesStats", "TEAMSTATDATA", 2920, 62, R::STRUCT, PUBLIC | ALIGN(1)),
    Member("LastGameStats", "TEAMSTATDATA", 2982, 62, R::STRUCT, PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_CREW_TEAM = Type(
    "USERDATA_CREW_TEAM\0"
    "TeamValid\0"
    "TeamId\0"
    "OwnerId\0"
    "NumberOfMembers\0"
    "NumberOfOffersOffered\0"
    "TeamLevel\0"
    "TeamName\0"
    "CityName\0"
    "Filepath_TeamLogo\0"
    "Filepath_TeamThumbnail\0"
    "Filepath_TeamPackage\0"
    "UserIds\0"
    "UserNames\0"
    "Version\0"
    "CareerStats\0"
    "Last5GamesStats\0"
    "LastGameStats\0",
    3048, 8, C, k_USERDATA_CREW_TEAMMembers);

R::ARRAY kA_USERDATA_CREW_PLAYER_0[] = {Dim(7)};
R::ARRAY kA_USERDATA_CREW_PLAYER_1[] = {Dim(128)};
R::ARRAY kA_USERDATA_CREW_PLAYER_2[] = {Dim(12)};
R::MEMBER k_USERDATA_CREW_PLAYERMembers[] = {
    Member("Status", "USER_CREW_STATUS", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Availabilities", "USER_CREW_AVAILABILITY", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_USERDATA_CREW_PLAYER_0, 1),
    Member("Bio", "char16", 32, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_USERDATA_CREW_PLAYER_1, 1),
    Member("NumberOfInvitations", "uint", 288, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsFreeAgent", "bool32", 292, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Version", "u64", 296, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("CareerStats", "PLAYERSTATDATA", 304, 48, R::STRUCT, PUBLIC | ALIGN(2), kA_USERDATA_CREW_PLAYER_2, 1),
    Member("Last5GamesStats", "PLAYERSTATDATA", 880, 48, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LastGameStats", "PLAYERSTATDATA", 928, 48, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_CREW_PLAYER = Type(
    "USERDATA_CREW_PLAYER\0"
    "Status\0"
    "Availabilities\0"
    "Bio\0"
    "NumberOfInvitations\0"
    "IsFreeAgent\0"
    "Version\0"
    "CareerStats\0"
    "Last5GamesStats\0"
    "LastGameStats\0",
    976, 8, C, k_USERDATA_CREW_PLAYERMembers);

R::MEMBER k_USERDATA_SCOUTING_REPORTMembers[] = {
    Member("OnlineVersusStatsData", "USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA", 0, 336, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("KASHLINStatsData", "USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA", 336, 336, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamUpStatsData", "USERDATA_SCOUTING_REPORT_TEAM_UP_DATA", 672, 28, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_SCOUTING_REPORT = Type(
    "USERDATA_SCOUTING_REPORT\0"
    "OnlineVersusStatsData\0"
    "KASHLINStatsData\0"
    "TeamUpStatsData\0",
    700, 4, C, k_USERDATA_SCOUTING_REPORTMembers);

R::ARRAY kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_0[] = {Dim(4, "USERDATA_SHOT_TYPE")};
R::ARRAY kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_1[] = {Dim(4, "USERDATA_SHOT_LOCATION")};
R::ARRAY kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_2[] = {Dim(4, "USERDATA_SHOT_LOCATION")};
R::ARRAY kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_3[] = {Dim(4, "USERDATA_SHOT_LOCATION")};
R::ARRAY kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_4[] = {Dim(4, "USERDATA_SHOT_LOCATION")};
R::ARRAY kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_5[] = {Dim(15, "HOT_ZONE")};
R::ARRAY kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_6[] = {Dim(3)};
R::ARRAY kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_7[] = {Dim(3)};
R::ARRAY kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_8[] = {Dim(10)};
R::MEMBER k_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATAMembers[] = {
    Member("IsValid", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TotalShots", "uint", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotsAttempted", "uint", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_0, 1),
    Member("ShotsAttemptedByLocation", "uint", 24, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_1, 1),
    Member("ShotsMadeByLocation", "uint", 40, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_2, 1),
    Member("ShotsAgainstAttemptedByLocation", "uint", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_3, 1),
    Member("ShotsAgainstMadeByLocation", "uint", 72, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_4, 1),
    Member("HeatZones", "uint", 88, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2),
           kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_5, 1),
    Member("FieldGoalPercentage", "float", 148, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ThreePointPercentage", "float", 152, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("WinStreak", "int", 156, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PointDifferential", "float", 160, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Wins", "uint", 164, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Losses", "uint", 168, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AveragePoints", "float", 172, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AverageAssists", "float", 176, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AverageRebounds", "float", 180, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AveragePossessions", "float", 184, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PointsInPaint", "float", 188, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AverageRawStealingGrade", "float", 192, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AverageRawBlockingGrade", "float", 196, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AverageRawContestGrade", "float", 200, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OppAveragePoints", "float", 204, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OppAveragePossessions", "float", 208, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OffensiveTendencies", "string_crc", 212, 4, R::STRUCT, PUBLIC | ALIGN(2),
           kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_6, 1),
    Member("DefensiveTendencies", "string_crc", 224, 4, R::STRUCT, PUBLIC | ALIGN(2),
           kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_7, 1),
    Member("OffensivePlay", "u32", 236, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TendencyData", "USERDATA_SCOUTING_REPORT_TENDENCY_DATA", 240, 36, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameStatsWithTeam", "USERDATA_SCOUTING_RECORD_WITH_TEAM", 276, 6, R::STRUCT, PUBLIC | ALIGN(1),
           kA_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA_8, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA = Type(
    "USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA\0"
    "IsValid\0"
    "TotalShots\0"
    "ShotsAttempted\0"
    "ShotsAttemptedByLocation\0"
    "ShotsMadeByLocation\0"
    "ShotsAgainstAttemptedByLocation\0"
    "ShotsAgainstMadeByLocation\0"
    "HeatZones\0"
    "FieldGoalPercentage\0"
    "ThreePointPercentage\0"
    "WinStreak\0"
    "PointDifferential\0"
    "Wins\0"
    "Losses\0"
    "AveragePoints\0"
    "AverageAssists\0"
    "AverageRebounds\0"
    "AveragePossessions\0"
    "PointsInPaint\0"
    "AverageRawStealingGrade\0"
    "AverageRawBlockingGrade\0"
    "AverageRawContestGrade\0"
    "OppAveragePoints\0"
    "OppAveragePossessions\0"
    "OffensiveTendencies\0"
    "DefensiveTendencies\0"
    "OffensivePlay\0"
    "TendencyData\0"
    "GameStatsWithTeam\0",
    336, 4, C, k_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATAMembers);

R::MEMBER k_USERDATA_SCOUTING_REPORT_TEAM_UP_DATAMembers[] = {
    Member("IsValid", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Wins", "uint", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Losses", "uint", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AverageTeammateGrade", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AverageTeamupPoints", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AverageTeamupAssists", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AverageTeamupRebounds", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_SCOUTING_REPORT_TEAM_UP_DATA = Type(
    "USERDATA_SCOUTING_REPORT_TEAM_UP_DATA\0"
    "IsValid\0"
    "Wins\0"
    "Losses\0"
    "AverageTeammateGrade\0"
    "AverageTeamupPoints\0"
    "AverageTeamupAssists\0"
    "AverageTeamupRebounds\0",
    28, 4, C, k_USERDATA_SCOUTING_REPORT_TEAM_UP_DATAMembers);

R::MEMBER k_USERDATA_SCOUTING_REPORT_TENDENCY_DATAMembers[] = {
    Member("GuardBallerFrequency", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GuardOffBallerFrequency", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CallDoubleTeamFrequency", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DefensePlayCall", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PostPlayCall", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsoPlayCall", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PickPlayCall", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PassPlayCall", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OffenseShots", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_SCOUTING_REPORT_TENDENCY_DATA = Type(
    "USERDATA_SCOUTING_REPORT_TENDENCY_DATA\0"
    "GuardBallerFrequency\0"
    "GuardOffBallerFrequency\0"
    "CallDoubleTeamFrequency\0"
    "DefensePlayCall\0"
    "PostPlayCall\0"
    "IsoPlayCall\0"
    "PickPlayCall\0"
    "PassPlayCall\0"
    "OffenseShots\0",
    36, 4, C, k_USERDATA_SCOUTING_REPORT_TENDENCY_DATAMembers);

R::MEMBER k_USERDATA_SCOUTING_RECORD_WITH_TEAMMembers[] = {
    Member("TeamId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Wins", "u16", 2, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Losses", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_SCOUTING_RECORD_WITH_TEAM = Type(
    "USERDATA_SCOUTING_RECORD_WITH_TEAM\0"
    "TeamId\0"
    "Wins\0"
    "Losses\0",
    6, 2, C, k_USERDATA_SCOUTING_RECORD_WITH_TEAMMembers);

R::MEMBER k_USERDATA_SAVED_CAMERA_SETTINGSMembers[] = {
    Member("IsDefaultCameraSettingValid", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefaultCameraId", "CAMERA_GAMEPLAY_ID", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DefaultCameraSettings", "CAMERA_GAMEPLAY_SETTINGS", 8, 28, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsCareerCameraSettingValid", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CareerCameraId", "CAMERA_GAMEPLAY_ID", 40, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("CareerCameraSettings", "CAMERA_GAMEPLAY_SETTINGS", 44, 28, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsParkCameraSettingValid", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkCameraId", "CAMERA_GAMEPLAY_ID", 76, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("IsKorrixCameraSettingValid", "bool32", 80, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("KorrixCameraId", "CAMERA_GAMEPLAY_ID", 84, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("IsDrillsCameraSettingValid", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DrillsCameraId", "CAMERA_GAMEPLAY_ID", 92, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("IsZtWorldCameraSettingValid", "bool32", 96, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ZtWorldCameraId", "CAMERA_GAMEPLAY_ID", 100, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_SAVED_CAMERA_SETTINGS = Type(
    "USERDATA_SAVED_CAMERA_SETTINGS\0"
    "IsDefaultCameraSettingValid\0"
    "DefaultCameraId\0"
    "DefaultCameraSettings\0"
    "IsCareerCameraSettingValid\0"
    "CareerCameraId\0"
    "CareerCameraSettings\0"
    "IsParkCameraSettingValid\0"
    "ParkCameraId\0"
    "IsKorrixCameraSettingValid\0"
    "KorrixCameraId\0"
    "IsDrillsCameraSettingValid\0"
    "DrillsCameraId\0"
    "IsZtWorldCameraSettingValid\0"
    "ZtWorldCameraId\0",
    104, 4, C, k_USERDATA_SAVED_CAMERA_SETTINGSMembers);

R::ARRAY kA_USERDATA_USERBOOKMARK_0[] = {Dim(64)};
R::MEMBER k_USERDATA_USERBOOKMARKMembers[] = {
    Member("UserId", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("PlatformId", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("GamerTag", "char16", 16, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_USERDATA_USERBOOKMARK_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_USERBOOKMARK = Type(
    "USERDATA_USERBOOKMARK\0"
    "UserId\0"
    "PlatformId\0"
    "GamerTag\0",
    144, 8, C, k_USERDATA_USERBOOKMARKMembers);

R::ARRAY kA_USERDATA_MAINMENU_0[] = {Dim(256)};
R::MEMBER k_USERDATA_MAINMENUMembers[] = {
    Member("KASHLIN_Started", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("KASHLIN_Filepath_Logo", "char8", 4, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_MAINMENU_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_MAINMENU = Type(
    "USERDATA_MAINMENU\0"
    "KASHLIN_Started\0"
    "KASHLIN_Filepath_Logo\0",
    260, 4, C, k_USERDATA_MAINMENUMembers);

R::ARRAY kA_USERDATA_FACECAPTURE_0[] = {Dim(256)};
R::ARRAY kA_USERDATA_FACECAPTURE_1[] = {Dim(2097152)};
R::MEMBER k_USERDATA_FACECAPTUREMembers[] = {
    Member("Filename", "char8", 0, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_FACECAPTURE_0, 1),
    Member("DataSize", "u32", 256, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Data", "u8", 260, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_USERDATA_FACECAPTURE_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_FACECAPTURE = Type(
    "USERDATA_FACECAPTURE\0"
    "Filename\0"
    "DataSize\0"
    "Data\0",
    2097412, 4, C, k_USERDATA_FACECAPTUREMembers);

R::MEMBER k_USERDATA_PERSISTENT_GAMEMODE_DATAMembers[] = {
    Member("CareerMode", "USERDATA_PERSISTENT_CAREERMODE_DATA", 0, 6, R::STRUCT, PUBLIC | ALIGN(1)),
    Member("DRUMAL", "USERDATA_PERSISTENT_DRUMAL_DATA", 6, 8, R::STRUCT, PUBLIC | ALIGN(0)),
    Member("MarlowMode", "MARLOWMODE::DATA", 14, 16, R::STRUCT, PUBLIC | ALIGN(0)),
    Member("ZOLTU", "USERDATA_PERSISTENT_ZOLTU_DATA", 32, 1516, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_PERSISTENT_GAMEMODE_DATA = Type(
    "USERDATA_PERSISTENT_GAMEMODE_DATA\0"
    "CareerMode\0"
    "DRUMAL\0"
    "MarlowMode\0"
    "ZOLTU\0",
    1548, 4, C, k_USERDATA_PERSISTENT_GAMEMODE_DATAMembers);

R::MEMBER k_USERDATA_PERSISTENT_CAREERMODE_DATAMembers[] = {
    Member("Placeholder", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumNonCategorySpecificBadgeUpgradePointsEarnedForAccount", "u16", 2, 2, R::INT,
           UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumTimesBadgeLoadoutFeatureWasUsedDuringGameplay", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_PERSISTENT_CAREERMODE_DATA = Type(
    "USERDATA_PERSISTENT_CAREERMODE_DATA\0"
    "Placeholder\0"
    "NumNonCategorySpecificBadgeUpgradePointsEarnedForAccount\0"
    "NumTimesBadgeLoadoutFeatureWasUsedDuringGameplay\0",
    6, 2, C, k_USERDATA_PERSISTENT_CAREERMODE_DATAMembers);

R::ARRAY kA_USERDATA_PERSISTENT_DRUMAL_DATA_0[] = {Dim(8, "DRUMAL_TUTORIALS")};
R::MEMBER k_USERDATA_PERSISTENT_DRUMAL_DATAMembers[] = {
    Member("HasTutorialShown", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_USERDATA_PERSISTENT_DRUMAL_DATA_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_PERSISTENT_DRUMAL_DATA = Type(
    "USERDATA_PERSISTENT_DRUMAL_DATA\0"
    "HasTutorialShown\0",
    8, 1, C, k_USERDATA_PERSISTENT_DRUMAL_DATAMembers);

R::ARRAY kA_USERDATA_PERSISTENT_ZOLTU_DATA_0[] = {Dim(13, "ZOLTU_TIPS::CATEGORY")};
R::ARRAY kA_USERDATA_PERSISTENT_ZOLTU_DATA_1[] = {Dim(326, "ZOLTU_TIPS::TIP_TYPE")};
R::MEMBER k_USERDATA_PERSISTENT_ZOLTU_DATAMembers[] = {
    Member("CategoryData", "ZOLTU_SAVE_CATEGORY_DATA", 0, 16, R::STRUCT, PUBLIC | ALIGN(2),
           kA_USERDATA_PERSISTENT_ZOLTU_DATA_0, 1),
    Member("TimesViewed", "uint", 208, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_USERDATA_PERSISTENT_ZOLTU_DATA_1, 1),
    Member("NumberOfBasicTipsUnlocked", "uint", 1512, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_PERSISTENT_ZOLTU_DATA = Type(
    "USERDATA_PERSISTENT_ZOLTU_DATA\0"
    "CategoryData\0"
    "TimesViewed\0"
    "NumberOfBasicTipsUnlocked\0",
    1516, 4, C, k_USERDATA_PERSISTENT_ZOLTU_DATAMembers);

R::ARRAY kA_TSHIRTS_DESIGNER_SAVEDATA_0[] = {Dim(32)};
R::MEMBER k_TSHIRTS_DESIGNER_SAVEDATAMembers[] = {
    Member("Used", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Name", "char16", 4, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_TSHIRTS_DESIGNER_SAVEDATA_0, 1),
    Member("ClothingType", "EDIT_CLOTHING_TYPE", 68, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CustomTshirts", "CUSTOMCLOTHINGDATA", 72, 6872, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TSHIRTS_DESIGNER_SAVEDATA = Type(
    "TSHIRTS_DESIGNER_SAVEDATA\0"
    "Used\0"
    "Name\0"
    "ClothingType\0"
    "CustomTshirts\0",
    6944, 4, C, k_TSHIRTS_DESIGNER_SAVEDATAMembers);

R::MEMBER k_NEIGHBORHOODCONFIG_DATAMembers[] = {
    Member("HelicopterEntrance", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Has_Set_BRAMSEL_To_Penthouse_Before", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpawnPoint", "NEIGHBORHOOD_SETTING_SPAWN_POINT", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CustomBall", "string_crc", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BRAMSELType", "NEIGHBORHOOD_BRAMSEL_TYPE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EventIcon", "string_crc", 20, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_NEIGHBORHOODCONFIG_DATA = Type(
    "NEIGHBORHOODCONFIG_DATA\0"
    "HelicopterEntrance\0"
    "Has_Set_BRAMSEL_To_Penthouse_Before\0"
    "SpawnPoint\0"
    "CustomBall\0"
    "BRAMSELType\0"
    "EventIcon\0",
    24, 4, C, k_NEIGHBORHOODCONFIG_DATAMembers);

R::ARRAY kA_GAMEMODE_0[] = {Dim(31, "GAMEMODE_TIMEPERIOD")};
R::ARRAY kA_GAMEMODE_1[] = {Dim(36)};
R::MEMBER k_GAMEMODEMembers[] = {
    Member("NumTeams", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumDraftTeams", "u8", 1, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CurrentYear", "s8", 2, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("DraftYear", "s8", 3, 1, R::INT, PUBLIC | ALIGN(0)),
    Member("Mode", "GAMEMODE_MODE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("League", "GAMEMODE_LEAGUE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Period", "GAMEMODE_TIMEPERIOD", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PreviousPeriod", "GAMEMODE_TIMEPERIOD", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasPeriodCompletedThisSeason", "bool8", 20, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_GAMEMODE_0, 1),
    Member("Today", "SCHEDULEDATE", 52, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TeamRosterId", "u16", 56, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_GAMEMODE_1, 1),
    Member("GameSpecific", "GAMEMODE_GAMESPECIFIC_SAVEDATA", 128, 168, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsSaveStateInGame", "bool32", 296, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SkipTeamSelectNextTime", "bool32", 300, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RequestedState", "STORY_GAMEMODE_STATE", 304, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CloudSaveId", "u64", 312, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("SaveFileId", "u32", 320, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SaveCount", "u32", 324, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LoadCount", "u32", 328, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsDRUMAL", "bool32", 332, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsVozaruZezovo", "bool32", 336, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsOnlineSave", "bool32", 340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentlyControlledTeamId", "u16", 344, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("YearsSinceGenerationalPlayer", "s16", 346, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("StatDeviationData", "STAT_DEVIATION_DATA", 348, 1204, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LastMenuToPopToStoryDriver", "string_crc", 1552, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DateSimulatingFrom", "SCHEDULEDATE", 1556, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DateSimulatingTo", "SCHEDULEDATE", 1560, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TimeOfCreation", "SCHEDULEDATE", 1564, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TimeOfCreation_LocalTime", "SCHEDULEDATE", 1568, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODE = Type(
    "GAMEMODE\0"
    "NumTeams\0"
    "NumDraftTeams\0"
    "CurrentYear\0"
    "DraftYear\0"
    "Mode\0"
    "League\0"
    "Period\0"
    "PreviousPeriod\0"
    "WasPeriodCompletedThisSeason\0"
    "Today\0"
    "TeamRosterId\0"
    "GameSpecific\0"
    "IsSaveStateInGame\0"
    "SkipTeamSelectNextTime\0"
    "RequestedState\0"
    "CloudSaveId\0"
    "SaveFileId\0"
    "SaveCount\0"
    "LoadCount\0"
    "IsDRUMAL\0"
    "IsVozaruZezovo\0"
    "IsOnlineSave\0"
    "CurrentlyControlledTeamId\0"
    "YearsSinceGenerationalPlayer\0"
    "StatDeviationData\0"
    "LastMenuToPopToStoryDriver\0"
    "DateSimulatingFrom\0"
    "DateSimulatingTo\0"
    "TimeOfCreation\0"
    "TimeOfCreation_LocalTime\0",
    1576, 8, C, k_GAMEMODEMembers);

R::MEMBER k_GAMEMODE_GAMESPECIFIC_SAVEDATAMembers[] = {
    Member("LeagueLeaderTotalPoints", "GAMEMODE_LEAGUELEADER_INFO", 0, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderFieldGoalsMade", "GAMEMODE_LEAGUELEADER_INFO", 12, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderFieldGoalsAttempted", "GAMEMODE_LEAGUELEADER_INFO", 24, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderThreePointShotsMade", "GAMEMODE_LEAGUELEADER_INFO", 36, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderThreePointShotsAttempted", "GAMEMODE_LEAGUELEADER_INFO", 48, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderFreeThrowsMade", "GAMEMODE_LEAGUELEADER_INFO", 60, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderFreeThrowsAttempted", "GAMEMODE_LEAGUELEADER_INFO", 72, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderRebounds", "GAMEMODE_LEAGUELEADER_INFO", 84, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderOffensiveRebounds", "GAMEMODE_LEAGUELEADER_INFO", 96, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderDefensiveRebounds", "GAMEMODE_LEAGUELEADER_INFO", 108, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderAssists", "GAMEMODE_LEAGUELEADER_INFO", 120, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderSteals", "GAMEMODE_LEAGUELEADER_INFO", 132, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderBlocks", "GAMEMODE_LEAGUELEADER_INFO", 144, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LeagueLeaderMinutesPlayed", "GAMEMODE_LEAGUELEADER_INFO", 156, 12, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODE_GAMESPECIFIC_SAVEDATA = Type(
    "GAMEMODE_GAMESPECIFIC_SAVEDATA\0"
    "LeagueLeaderTotalPoints\0"
    "LeagueLeaderFieldGoalsMade\0"
    "LeagueLeaderFieldGoalsAttempted\0"
    "LeagueLeaderThreePointShotsMade\0"
    "LeagueLeaderThreePointShotsAttempted\0"
    "LeagueLeaderFreeThrowsMade\0"
    "LeagueLeaderFreeThrowsAttempted\0"
    "LeagueLeaderRebounds\0"
    "LeagueLeaderOffensiveRebounds\0"
    "LeagueLeaderDefensiveRebounds\0"
    "LeagueLeaderAssists\0"
    "LeagueLeaderSteals\0"
    "LeagueLeaderBlocks\0"
    "LeagueLeaderMinutesPlayed\0",
    168, 4, C, k_GAMEMODE_GAMESPECIFIC_SAVEDATAMembers);

R::MEMBER k_GAMEMODE_LEAGUELEADER_INFOMembers[] = {
    Member("PlayerId", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Value", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Date", "SCHEDULEDATE", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODE_LEAGUELEADER_INFO = Type(
    "GAMEMODE_LEAGUELEADER_INFO\0"
    "PlayerId\0"
    "Value\0"
    "Date\0",
    12, 4, C, k_GAMEMODE_LEAGUELEADER_INFOMembers);

R::ARRAY kA_SEASON_0[] = {Dim(32), Dim(128)};
R::ARRAY kA_SEASON_1[] = {Dim(2, "SEASON_CONFERENCE"), Dim(10)};
R::ARRAY kA_SEASON_2[] = {Dim(2, "SEASON_CONFERENCE"), Dim(40)};
R::ARRAY kA_SEASON_3[] = {Dim(2, "SEASON_CONFERENCE"), Dim(10)};
R::ARRAY kA_SEASON_4[] = {Dim(2, "SEASON_CONFERENCE"), Dim(10)};
R::ARRAY kA_SEASON_5[] = {Dim(2, "SEASON_CONFERENCE"), Dim(10)};
R::ARRAY kA_SEASON_6[] = {Dim(756)};
R::ARRAY kA_SEASON_7[] = {Dim(2, "SEASON_CONFERENCE"), Dim(3, "SEASON_ALLSTAR_VOTING_POSITION"), Dim(32)};
R::ARRAY kA_SEASON_8[] = {Dim(2, "SEASON_CONFERENCE")};
R::MEMBER k_SEASONMembers[] = {
    Member("Date", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Period", "SEASON_TIMEPERIOD", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("OSSPackageId", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("OSSSourceFile", "string_crc", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("OSSSourceLine", "uint", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsLiveSeasonAllowed", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentIndex", "u32", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NextIndex", "u32", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Schedule", "SEASON_SCHEDULE", 40, 111688, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("LiveFeed", "SEASON_LIVEFEED", 111728, 580, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BoxScoreStatBank", "BOXSCORE_STATBANK", 112308, 1087012, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("StatSplits", "SEASON_STATSPLITS", 1199320, 2307576, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("NumberOfHeadlines", "u32", 3506896, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Headlines", "char16", 3506900, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_SEASON_0, 2),
    Member("PlayoffSeeds", "u32", 3515092, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_SEASON_1, 2),
    Member("PlayerOfTheWeek", "u16", 3515172, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_SEASON_2, 2),
    Member("PlayerOfTheMonth", "u16", 3515332, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_SEASON_3, 2),
    Member("CoachOfTheMonth", "u16", 3515372, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_SEASON_4, 2),
    Member("RookieOfTheMonth", "u16", 3515412, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_SEASON_5, 2),
    Member("NumberOfAllstarVotes", "u32", 3515452, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllstarVotes", "SEASON_ALLSTARVOTES", 3515456, 12, R::STRUCT, PUBLIC | ALIGN(2), kA_SEASON_6, 1),
    Member("AllstarStartDate", "SCHEDULEDATE", 3524528, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllstarEndDate", "SCHEDULEDATE", 3524532, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AllstarRanksValid", "bool32", 3524536, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllstarRanks", "SEASON_ALLSTARVOTES", 3524540, 12, R::STRUCT, PUBLIC | ALIGN(2), kA_SEASON_7, 3),
    Member("OSSAllStarTeamNames", "SEASON_TEAMNAME", 3526844, 50, R::STRUCT, PUBLIC | ALIGN(0), kA_SEASON_8, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON = Type(
    "SEASON\0"
    "Date\0"
    "Period\0"
    "OSSPackageId\0"
    "OSSSourceFile\0"
    "OSSSourceLine\0"
    "IsLiveSeasonAllowed\0"
    "CurrentIndex\0"
    "NextIndex\0"
    "Schedule\0"
    "LiveFeed\0"
    "BoxScoreStatBank\0"
    "StatSplits\0"
    "NumberOfHeadlines\0"
    "Headlines\0"
    "PlayoffSeeds\0"
    "PlayerOfTheWeek\0"
    "PlayerOfTheMonth\0"
    "CoachOfTheMonth\0"
    "RookieOfTheMonth\0"
    "NumberOfAllstarVotes\0"
    "AllstarVotes\0"
    "AllstarStartDate\0"
    "AllstarEndDate\0"
    "AllstarRanksValid\0"
    "AllstarRanks\0"
    "OSSAllStarTeamNames\0",
    3526944, 8, C | D | H, k_SEASONMembers);

R::ARRAY kA_SEASON_SCHEDULE_0[] = {Dim(1742)};
R::MEMBER k_SEASON_SCHEDULEMembers[] = {
    Member("Games", "SEASON_GAME", 0, 60, R::STRUCT, PUBLIC | ALIGN(2), kA_SEASON_SCHEDULE_0, 1),
    Member("NumberOfGames", "u32", 104520, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GamesTableDef", "GDSQL_TABLE_DEF", 104528, 24, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("GamesHomeTeamIdColDef", "GDSQL_COLUMN_DEF", 104552, 40, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("GamesAwayTeamIdColDef", "GDSQL_COLUMN_DEF", 104592, 40, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("GamesHomeTeamIdIndex", "SEASON_INDEX", 104632, 3520, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("GamesAwayTeamIdIndex", "SEASON_INDEX", 108152, 3520, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("NextGameId", "u32", 111672, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllstarGameIndex", "u32", 111676, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RookieSophomoreGameIndex", "u32", 111680, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_SCHEDULE = Type(
    "SEASON_SCHEDULE\0"
    "Games\0"
    "NumberOfGames\0"
    "GamesTableDef\0"
    "GamesHomeTeamIdColDef\0"
    "GamesAwayTeamIdColDef\0"
    "GamesHomeTeamIdIndex\0"
    "GamesAwayTeamIdIndex\0"
    "NextGameId\0"
    "AllstarGameIndex\0"
    "RookieSophomoreGameIndex\0",
    111688, 8, C | D | H, k_SEASON_SCHEDULEMembers);

R::ARRAY kA_SEASON_GAME_0[] = {Dim(2, "SEASON_GAMETEAM"), Dim(4)};
R::MEMBER k_SEASON_GAMEMembers[] = {
    Member("Date", "SCHEDULEDATE", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayedDate", "SCHEDULEDATE", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("GameId", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HomeTeamId", "u16", 12, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("AwayTeamId", "u16", 14, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("HomeUniformId", "u16", 16, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("AwayUniformId", "u16", 18, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("BoxScore", "BOXSCORE", 20, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LineScore", "u8", 44, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_SEASON_GAME_0, 2),
    Member("LineScoreOTHome", "u32", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("LineScoreOTAway", "u32", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("Attendance", "u32", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(15, 16)),
    Member("OvertimeCount", "u32", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 0)),
    Member("TimePeriod", "SEASON_TIMEPERIOD", 56, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 6)),
    Member("Type", "SEASON_GAMETYPE", 56, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 9)),
    Member("Status", "SEASON_GAMESTATUS", 56, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 11)),
    Member("ForceWinner", "SIM_FORCE_WINNER_TYPE", 56, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 13)),
    Member("IsForeignSite", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 16)),
    Member("IsSelected", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 17)),
    Member("WasSimulated", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 18)),
    Member("WasSimToEnd", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 19)),
    Member("IsNationallyTelevised", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 20)),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_GAME = Type(
    "SEASON_GAME\0"
    "Date\0"
    "PlayedDate\0"
    "GameId\0"
    "HomeTeamId\0"
    "AwayTeamId\0"
    "HomeUniformId\0"
    "AwayUniformId\0"
    "BoxScore\0"
    "LineScore\0"
    "LineScoreOTHome\0"
    "LineScoreOTAway\0"
    "Attendance\0"
    "OvertimeCount\0"
    "TimePeriod\0"
    "Type\0"
    "Status\0"
    "ForceWinner\0"
    "IsForeignSite\0"
    "IsSelected\0"
    "WasSimulated\0"
    "WasSimToEnd\0"
    "IsNationallyTelevised\0",
    60, 4, C, k_SEASON_GAMEMembers);

R::ARRAY kA_SEASON_LIVEFEED_0[] = {Dim(18)};
R::MEMBER k_SEASON_LIVEFEEDMembers[] = {
    Member("Scores", "SEASON_LIVESCORE", 0, 32, R::STRUCT, PUBLIC | ALIGN(2), kA_SEASON_LIVEFEED_0, 1),
    Member("NumberOfScores", "u32", 576, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_LIVEFEED = Type(
    "SEASON_LIVEFEED\0"
    "Scores\0"
    "NumberOfScores\0",
    580, 4, C, k_SEASON_LIVEFEEDMembers);

R::ARRAY kA_SEASON_LIVESCORE_0[] = {Dim(2), Dim(8)};
R::ARRAY kA_SEASON_LIVESCORE_1[] = {Dim(2, "SEASON_GAMETEAM")};
R::ARRAY kA_SEASON_LIVESCORE_2[] = {Dim(2, "SEASON_GAMETEAM")};
R::MEMBER k_SEASON_LIVESCOREMembers[] = {
    Member("GameId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Status", "SEASON_GAMESTATUS", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("Quarter", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 2)),
    Member("Minutes", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 6)),
    Member("Seconds", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 10)),
    Member("FullTimeoutsHome", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 16)),
    Member("FullTimeoutsAway", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 20)),
    Member("ShortTimeoutsHome", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 24)),
    Member("ShortTimeoutsAway", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 28)),
    Member("LineScore", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_SEASON_LIVESCORE_0, 2),
    Member("HighScorerPlayer", "u16", 24, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_SEASON_LIVESCORE_1, 1),
    Member("HighScorerPoints", "u16", 28, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_SEASON_LIVESCORE_2, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_LIVESCORE = Type(
    "SEASON_LIVESCORE\0"
    "GameId\0"
    "Status\0"
    "Quarter\0"
    "Minutes\0"
    "Seconds\0"
    "FullTimeoutsHome\0"
    "FullTimeoutsAway\0"
    "ShortTimeoutsHome\0"
    "ShortTimeoutsAway\0"
    "LineScore\0"
    "HighScorerPlayer\0"
    "HighScorerPoints\0",
    32, 4, C, k_SEASON_LIVESCOREMembers);

R::ARRAY kA_SEASON_STATSPLITS_0[] = {Dim(1200)};
R::ARRAY kA_SEASON_STATSPLITS_1[] = {Dim(36)};
R::MEMBER k_SEASON_STATSPLITSMembers[] = {
    Member("PlayerSplit", "SEASON_PLAYERSPLITS", 0, 1864, R::STRUCT, PUBLIC | ALIGN(3), kA_SEASON_STATSPLITS_0, 1),
    Member("PlayerSplitTableDef", "GDSQL_TABLE_DEF", 2236800, 24, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("PlayerSplitPlayerIdColDef", "GDSQL_COLUMN_DEF", 2236824, 40, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("PlayerSplitPlayerIdIndex", "PLAYERSPLITS_INDEX", 2236864, 3392, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("NumberOfPlayerSplits", "u32", 2240256, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TeamSplit", "SEASON_TEAMSPLITS", 2240264, 1864, R::STRUCT, PUBLIC | ALIGN(3), kA_SEASON_STATSPLITS_1, 1),
    Member("TeamSplitTableDef", "GDSQL_TABLE_DEF", 2307368, 24, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("TeamSplitTeamIdColDef", "GDSQL_COLUMN_DEF", 2307392, 40, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("TeamSplitTeamIdIndex", "TEAMSPLITS_INDEX", 2307432, 136, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("NumberOfTeamSplits", "u32", 2307568, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_STATSPLITS = Type(
    "SEASON_STATSPLITS\0"
    "PlayerSplit\0"
    "PlayerSplitTableDef\0"
    "PlayerSplitPlayerIdColDef\0"
    "PlayerSplitPlayerIdIndex\0"
    "NumberOfPlayerSplits\0"
    "TeamSplit\0"
    "TeamSplitTableDef\0"
    "TeamSplitTeamIdColDef\0"
    "TeamSplitTeamIdIndex\0"
    "NumberOfTeamSplits\0",
    2307576, 8, C | H, k_SEASON_STATSPLITSMembers);

R::ARRAY kA_SEASON_PLAYERSPLITS_0[] = {Dim(58)};
R::MEMBER k_SEASON_PLAYERSPLITSMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Splits", "SEASON_PLAYERSPLIT", 8, 32, R::STRUCT, PUBLIC | ALIGN(3), kA_SEASON_PLAYERSPLITS_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_PLAYERSPLITS = Type(
    "SEASON_PLAYERSPLITS\0"
    "PlayerId\0"
    "Splits\0",
    1864, 8, C, k_SEASON_PLAYERSPLITSMembers);

R::MEMBER k_SEASON_PLAYERSPLITMembers[] = {
    Member("GamesPlayed", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(7, 0)),
    Member("GamesStarted", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(7, 7)),
    Member("Fouls", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(9, 14)),
    Member("Blocks", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(9, 23)),
    Member("Steals", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(9, 32)),
    Member("FieldGoalsMade", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(11, 41)),
    Member("FieldGoalsAttempted", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(12, 52)),
    Member("ThreePointShotsMade", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(10, 0)),
    Member("ThreePointShotsAttempted", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(11, 10)),
    Member("TotalPoints", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(13, 21)),
    Member("FreeThrowsMade", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(10, 34)),
    Member("OffensiveRebounds", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(10, 44)),
    Member("Turnovers", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(10, 54)),
    Member("Assists", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(12, 0)),
    Member("Possessions", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(16, 12)),
    Member("TotalPointsAllowed", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(13, 28)),
    Member("FreeThrowsAttempted", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(11, 41)),
    Member("DefensiveRebounds", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(11, 52)),
    Member("DefensiveFieldGoalsMade", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(11, 0)),
    Member("DefensiveFieldGoalsAttempted", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(12, 11)),
    Member("MinutesPlayed", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(13, 23)),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_PLAYERSPLIT = Type(
    "SEASON_PLAYERSPLIT\0"
    "GamesPlayed\0"
    "GamesStarted\0"
    "Fouls\0"
    "Blocks\0"
    "Steals\0"
    "FieldGoalsMade\0"
    "FieldGoalsAttempted\0"
    "ThreePointShotsMade\0"
    "ThreePointShotsAttempted\0"
    "TotalPoints\0"
    "FreeThrowsMade\0"
    "OffensiveRebounds\0"
    "Turnovers\0"
    "Assists\0"
    "Possessions\0"
    "TotalPointsAllowed\0"
    "FreeThrowsAttempted\0"
    "DefensiveRebounds\0"
    "DefensiveFieldGoalsMade\0"
    "DefensiveFieldGoalsAttempted\0"
    "MinutesPlayed\0",
    32, 8, C, k_SEASON_PLAYERSPLITMembers);

R::ARRAY kA_SEASON_TEAMSPLITS_0[] = {Dim(58)};
R::MEMBER k_SEASON_TEAMSPLITSMembers[] = {
    Member("Splits", "SEASON_TEAMSPLIT", 0, 32, R::STRUCT, PUBLIC | ALIGN(3), kA_SEASON_TEAMSPLITS_0, 1),
    Member("TeamId", "u16", 1856, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_TEAMSPLITS = Type(
    "SEASON_TEAMSPLITS\0"
    "Splits\0"
    "TeamId\0",
    1864, 8, C, k_SEASON_TEAMSPLITSMembers);

R::MEMBER k_SEASON_TEAMSPLITMembers[] = {
    Member("Wins", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(7, 0)),
    Member("FieldGoalsMade", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(12, 7)),
    Member("FieldGoalsAttempted", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(13, 19)),
    Member("Losses", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(7, 32)),
    Member("FreeThrowsMade", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(12, 39)),
    Member("FreeThrowsAttempted", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(13, 51)),
    Member("ThreePointShotsMade", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(11, 0)),
    Member("ThreePointShotsAttempted", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(12, 11)),
    Member("TotalPoints", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(16, 23)),
    Member("TotalPointsAllowed", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(16, 39)),
    Member("DefensiveRebounds", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(12, 0)),
    Member("Fouls", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(12, 12)),
    Member("Assists", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(12, 24)),
    Member("Blocks", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(10, 36)),
    Member("Steals", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(10, 46)),
    Member("Turnovers", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(12, 0)),
    Member("Possessions", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(14, 12)),
    Member("OpponentFieldGoalsMade", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(12, 26)),
    Member("OpponentFieldGoalsAttempted", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(13, 38)),
    Member("OffensiveRebounds", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3) | BITS(11, 51)),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_TEAMSPLIT = Type(
    "SEASON_TEAMSPLIT\0"
    "Wins\0"
    "FieldGoalsMade\0"
    "FieldGoalsAttempted\0"
    "Losses\0"
    "FreeThrowsMade\0"
    "FreeThrowsAttempted\0"
    "ThreePointShotsMade\0"
    "ThreePointShotsAttempted\0"
    "TotalPoints\0"
    "TotalPointsAllowed\0"
    "DefensiveRebounds\0"
    "Fouls\0"
    "Assists\0"
    "Blocks\0"
    "Steals\0"
    "Turnovers\0"
    "Possessions\0"
    "OpponentFieldGoalsMade\0"
    "OpponentFieldGoalsAttempted\0"
    "OffensiveRebounds\0",
    32, 8, C, k_SEASON_TEAMSPLITMembers);

R::ARRAY kA_SEASON_TEAMNAME_0[] = {Dim(25)};
R::ARRAY kA_SEASON_TEAMNAME_1[] = {Dim(7)};
R::ARRAY kA_SEASON_TEAMNAME_2[] = {Dim(18)};
R::MEMBER k_SEASON_TEAMNAMEMembers[] = {
    Member("TeamName", "char8", 0, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_SEASON_TEAMNAME_0, 1),
    Member("ShortTeamName", "char8", 25, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_SEASON_TEAMNAME_1, 1),
    Member("CityName", "char8", 32, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_SEASON_TEAMNAME_2, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_TEAMNAME = Type(
    "SEASON_TEAMNAME\0"
    "TeamName\0"
    "ShortTeamName\0"
    "CityName\0",
    50, 1, C, k_SEASON_TEAMNAMEMembers);

R::MEMBER k_SEASON_ALLSTARVOTESMembers[] = {
    Member("PlayerId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Position", "SEASON_ALLSTAR_VOTING_POSITION", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("NumberOfVotes", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_ALLSTARVOTES = Type(
    "SEASON_ALLSTARVOTES\0"
    "PlayerId\0"
    "Position\0"
    "NumberOfVotes\0",
    12, 4, C, k_SEASON_ALLSTARVOTESMembers);

R::ARRAY kA_BOXSCORE_STATBANK_0[] = {Dim(45292)};
R::MEMBER k_BOXSCORE_STATBANKMembers[] = {
    Member("StatLine", "BOXSCORE_STATLINE", 0, 24, R::STRUCT, PUBLIC | ALIGN(2), kA_BOXSCORE_STATBANK_0, 1),
    Member("CurrentStatLine", "u32", 1087008, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_BOXSCORE_STATBANK = Type(
    "BOXSCORE_STATBANK\0"
    "StatLine\0"
    "CurrentStatLine\0",
    1087012, 4, C | D, k_BOXSCORE_STATBANKMembers);

R::MEMBER k_BOXSCOREMembers[] = {
    Member("StatLinesIndex", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("NumberOfHomeStats", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("NumberOfAwayStats", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HomeBiggestLead", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HomeFastBreakPoints", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("HomePointsInPaint", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("HomeSecondChancePoints", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HomePossessionSeconds", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 0)),
    Member("HomeTeamOffensiveRebounds", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 12)),
    Member("HomeTeamDefensiveRebounds", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 18)),
    Member("HomeTeamPointsOffTurnovers", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AwayBiggestLead", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("AwayFastBreakPoints", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("AwayPointsInPaint", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("AwaySecondChancePoints", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("AwayPossessionSeconds", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(12, 0)),
    Member("AwayTeamOffensiveRebounds", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 12)),
    Member("AwayTeamDefensiveRebounds", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 18)),
    Member("AwayTeamPointsOffTurnovers", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("HomePossessions", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("HomeTeamTurnovers", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 8)),
    Member("AwayPossessions", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 14)),
    Member("AwayTeamTurnovers", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 22)),
};
XQREFLECTION_TYPE_REGISTRATION k_BOXSCORE = Type(
    "BOXSCORE\0"
    "StatLinesIndex\0"
    "NumberOfHomeStats\0"
    "NumberOfAwayStats\0"
    "HomeBiggestLead\0"
    "HomeFastBreakPoints\0"
    "HomePointsInPaint\0"
    "HomeSecondChancePoints\0"
    "HomePossessionSeconds\0"
    "HomeTeamOffensiveRebounds\0"
    "HomeTeamDefensiveRebounds\0"
    "HomeTeamPointsOffTurnovers\0"
    "AwayBiggestLead\0"
    "AwayFastBreakPoints\0"
    "AwayPointsInPaint\0"
    "AwaySecondChancePoints\0"
    "AwayPossessionSeconds\0"
    "AwayTeamOffensiveRebounds\0"
    "AwayTeamDefensiveRebounds\0"
    "AwayTeamPointsOffTurnovers\0"
    "HomePossessions\0"
    "HomeTeamTurnovers\0"
    "AwayPossessions\0"
    "AwayTeamTurnovers\0",
    24, 4, C, k_BOXSCOREMembers);

R::MEMBER k_BOXSCORE_STATLINEMembers[] = {
    Member("PlayerId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("InUse", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 16)),
    Member("MinutesPlayed", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 17)),
    Member("PlusMinus", "int", 0, 4, R::INT, PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("FieldGoalsMade", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("FieldGoalsAttempted", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 8)),
    Member("ThreePointShotsMade", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 17)),
    Member("ThreePointShotsAttempted", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("FreeThrowsAttempted", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("Steals", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("Blocks", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("DefensiveRebounds", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("DefensiveFieldGoalsMade", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("DefensiveFieldGoalsAttempted", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(9, 8)),
    Member("TotalPointsAllowed", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(15, 17)),
    Member("Assists", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 0)),
    Member("FreeThrowsMade", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 7)),
    Member("OffensiveRebounds", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 14)),
    Member("Turnovers", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 22)),
    Member("Possessions", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("Fouls", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 8)),
    Member("GamesStarted", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 12)),
};
XQREFLECTION_TYPE_REGISTRATION k_BOXSCORE_STATLINE = Type(
    "BOXSCORE_STATLINE\0"
    "PlayerId\0"
    "InUse\0"
    "MinutesPlayed\0"
    "PlusMinus\0"
    "FieldGoalsMade\0"
    "FieldGoalsAttempted\0"
    "ThreePointShotsMade\0"
    "ThreePointShotsAttempted\0"
    "FreeThrowsAttempted\0"
    "Steals\0"
    "Blocks\0"
    "DefensiveRebounds\0"
    "DefensiveFieldGoalsMade\0"
    "DefensiveFieldGoalsAttempted\0"
    "TotalPointsAllowed\0"
    "Assists\0"
    "FreeThrowsMade\0"
    "OffensiveRebounds\0"
    "Turnovers\0"
    "Possessions\0"
    "Fouls\0"
    "GamesStarted\0",
    24, 4, C, k_BOXSCORE_STATLINEMembers);

R::ARRAY kA_TOURNAMENT_LIST_0[] = {Dim(24, "TOURNAMENT_ID")};
R::MEMBER k_TOURNAMENT_LISTMembers[] = {
    Member("Tournament", "TOURNAMENT", 0, 1780, R::STRUCT, PUBLIC | ALIGN(2), kA_TOURNAMENT_LIST_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_TOURNAMENT_LIST = Type(
    "TOURNAMENT_LIST\0"
    "Tournament\0",
    42720, 4, C, k_TOURNAMENT_LISTMembers);

R::ARRAY kA_TOURNAMENT_0[] = {Dim(3, "TOURNAMENT_SERIES_TIER")};
R::ARRAY kA_TOURNAMENT_1[] = {Dim(2), Dim(16)};
R::ARRAY kA_TOURNAMENT_2[] = {Dim(8)};
R::ARRAY kA_TOURNAMENT_3[] = {Dim(240)};
R::ARRAY kA_TOURNAMENT_4[] = {Dim(15, "TOURNAMENT_SERIES_ID")};
R::MEMBER k_TOURNAMENTMembers[] = {
    Member("Type", "TOURNAMENT_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("AdvFunc", "TOURNAMENT_HOME_ADVANTAGE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 2)),
    Member("AdvFuncFinals", "TOURNAMENT_HOME_ADVANTAGE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 4)),
    Member("NumTeams", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 6)),
    Member("NumGroups", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 12)),
    Member("NumSeriesGames", "int", 4, 4, R::INT, PUBLIC | ALIGN(2), kA_TOURNAMENT_0, 1),
    Member("SeedId", "u16", 16, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_TOURNAMENT_1, 2),
    Member("FinishTeamId", "u16", 80, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_TOURNAMENT_2, 1),
    Member("RobinGame", "SCHEDULEDATE", 96, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_TOURNAMENT_3, 1),
    Member("Series", "TOURNAMENT_SERIES", 1056, 48, R::STRUCT, PUBLIC | ALIGN(2), kA_TOURNAMENT_4, 1),
    Member("StartDate", "SCHEDULEDATE", 1776, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TOURNAMENT = Type(
    "TOURNAMENT\0"
    "Type\0"
    "AdvFunc\0"
    "AdvFuncFinals\0"
    "NumTeams\0"
    "NumGroups\0"
    "NumSeriesGames\0"
    "SeedId\0"
    "FinishTeamId\0"
    "RobinGame\0"
    "Series\0"
    "StartDate\0",
    1780, 4, C, k_TOURNAMENTMembers);

R::ARRAY kA_TOURNAMENT_SERIES_0[] = {Dim(7)};
R::MEMBER k_TOURNAMENT_SERIESMembers[] = {
    Member("TourneyID", "TOURNAMENT_ID", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("Id", "TOURNAMENT_SERIES_ID", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 5)),
    Member("HiSeedId", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("LoSeedId", "u16", 6, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("WinnerId", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("HiSeedWins", "u8", 10, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LoSeedWins", "u8", 11, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NumGames", "u8", 12, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("GameDate", "SCHEDULEDATE", 16, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_TOURNAMENT_SERIES_0, 1),
    Member("SchedulingStartDate", "SCHEDULEDATE", 44, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TOURNAMENT_SERIES = Type(
    "TOURNAMENT_SERIES\0"
    "TourneyID\0"
    "Id\0"
    "HiSeedId\0"
    "LoSeedId\0"
    "WinnerId\0"
    "HiSeedWins\0"
    "LoSeedWins\0"
    "NumGames\0"
    "GameDate\0"
    "SchedulingStartDate\0",
    48, 4, C, k_TOURNAMENT_SERIESMembers);

R::ARRAY kA_GAME_MODE_SAVE_MGR_DATA_0[] = {Dim(6, "GAMEMODESAVEMGR_SAVE_TYPE")};
R::ARRAY kA_GAME_MODE_SAVE_MGR_DATA_1[] = {Dim(15)};
R::ARRAY kA_GAME_MODE_SAVE_MGR_DATA_2[] = {Dim(5)};
R::ARRAY kA_GAME_MODE_SAVE_MGR_DATA_3[] = {Dim(789120)};
R::MEMBER k_GAME_MODE_SAVE_MGR_DATAMembers[] = {
    Member("LastSave", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_GAME_MODE_SAVE_MGR_DATA_0, 1),
    Member("IsDRUMALPictureUpToDate", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsCareerPictureUpToDate", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ItemInfo", "GAMEMODESAVEMGR_SAVE_INFO", 16, 15816, R::STRUCT, PUBLIC | ALIGN(3),
           kA_GAME_MODE_SAVE_MGR_DATA_1, 1),
    Member("CachedRosterInfo", "GAME_MODE_SAVE_MGR_CACHED_ROSTER_INFO", 237256, 24, R::STRUCT, PUBLIC | ALIGN(3),
           kA_GAME_MODE_SAVE_MGR_DATA_2, 1),
    Member("LogoTextureBlob", "u8", 237376, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_GAME_MODE_SAVE_MGR_DATA_3, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_GAME_MODE_SAVE_MGR_DATA = Type(
    "GAME_MODE_SAVE_MGR_DATA\0"
    "LastSave\0"
    "IsDRUMALPictureUpToDate\0"
    "IsCareerPictureUpToDate\0"
    "ItemInfo\0"
    "CachedRosterInfo\0"
    "LogoTextureBlob\0",
    1026496, 8, C | H, k_GAME_MODE_SAVE_MGR_DATAMembers);

R::ARRAY kA_GAMEMODESAVEMGR_SAVE_INFO_0[] = {Dim(128)};
R::ARRAY kA_GAMEMODESAVEMGR_SAVE_INFO_1[] = {Dim(3)};
R::ARRAY kA_GAMEMODESAVEMGR_SAVE_INFO_2[] = {Dim(3), Dim(256)};
R::ARRAY kA_GAMEMODESAVEMGR_SAVE_INFO_3[] = {Dim(3)};
R::ARRAY kA_GAMEMODESAVEMGR_SAVE_INFO_4[] = {Dim(3)};
R::MEMBER k_GAMEMODESAVEMGR_SAVE_INFOMembers[] = {
    Member("Type", "GAMEMODESAVEMGR_SAVE_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FranchiseMode", "FRANCHISE_MODE_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsOnline", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsPreludeTransfer", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsCustomDisplayText", "bool32", 16, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsDemoSave", "bool32", 20, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameDate", "SCHEDULEDATE", 24, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LastPlayed", "SERIALIZABLE_DATE", 32, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("DisplayText", "char16", 40, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_GAMEMODESAVEMGR_SAVE_INFO_0, 1),
    Member("NumUserTeams", "int", 296, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TeamId", "u16", 300, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1), kA_GAMEMODESAVEMGR_SAVE_INFO_1, 1),
    Member("TeamLogoFilename", "char8", 306, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0), kA_GAMEMODESAVEMGR_SAVE_INFO_2,
           2),
    Member("HasCustomLogo", "bool32", 1076, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2), kA_GAMEMODESAVEMGR_SAVE_INFO_3,
           1),
    Member("IsCustomLogoDirty", "bool32", 1088, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2),
           kA_GAMEMODESAVEMGR_SAVE_INFO_4, 1),
    Member("SeasonNumber", "int", 1100, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SeasonStage", "GAMEMODESAVEMGR_SEASON_STAGE", 1104, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GameNumber", "int", 1108, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CareerModeStage", "GAMEMODESAVEMGR_CAREERMODE_STAGE", 1112, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Player", "GAMEMODESAVEMGR_PLAYER", 1120, 14664, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("CareerCloudId", "u64", 15784, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("CareerPlayerOvr", "int", 15792, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CareerTeamId", "u32", 15796, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CareerGoals", "u32", 15800, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("VozaruZezovoId", "u32", 15804, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsRetired", "bool32", 15808, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODESAVEMGR_SAVE_INFO = Type(
    "GAMEMODESAVEMGR_SAVE_INFO\0"
    "Type\0"
    "FranchiseMode\0"
    "IsOnline\0"
    "IsPreludeTransfer\0"
    "IsCustomDisplayText\0"
    "IsDemoSave\0"
    "GameDate\0"
    "LastPlayed\0"
    "DisplayText\0"
    "NumUserTeams\0"
    "TeamId\0"
    "TeamLogoFilename\0"
    "HasCustomLogo\0"
    "IsCustomLogoDirty\0"
    "SeasonNumber\0"
    "SeasonStage\0"
    "GameNumber\0"
    "CareerModeStage\0"
    "Player\0"
    "CareerCloudId\0"
    "CareerPlayerOvr\0"
    "CareerTeamId\0"
    "CareerGoals\0"
    "VozaruZezovoId\0"
    "IsRetired\0",
    15816, 8, C | H, k_GAMEMODESAVEMGR_SAVE_INFOMembers);

R::MEMBER k_GAMEMODESAVEMGR_PLAYERMembers[] = {
    Member("PlayerData", "PLAYERDATA", 0, 1264, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AppearanceData", "APPEARANCEDATA", 1264, 64, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeadData", "HEADDATA", 1328, 48, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SkinData", "SKINDATA", 1376, 1960, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("ViredureData", "VIREDUREDATA", 3336, 632, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("CustomShoeData", "CUSTOMSHOEDATA", 3968, 336, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerAccessoryList", "USERDATA_PLAYER_ACCESSORY_LIST", 4304, 10360, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODESAVEMGR_PLAYER = Type(
    "GAMEMODESAVEMGR_PLAYER\0"
    "PlayerData\0"
    "AppearanceData\0"
    "HeadData\0"
    "SkinData\0"
    "ViredureData\0"
    "CustomShoeData\0"
    "PlayerAccessoryList\0",
    14664, 8, C | H, k_GAMEMODESAVEMGR_PLAYERMembers);

R::MEMBER k_GAME_MODE_SAVE_MGR_CACHED_ROSTER_INFOMembers[] = {
    Member("Checksum", "u64", 0, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("TimeStamp", "s64", 8, 8, R::INT, PUBLIC | ALIGN(3)),
    Member("ContentId", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAME_MODE_SAVE_MGR_CACHED_ROSTER_INFO = Type(
    "GAME_MODE_SAVE_MGR_CACHED_ROSTER_INFO\0"
    "Checksum\0"
    "TimeStamp\0"
    "ContentId\0",
    24, 8, C, k_GAME_MODE_SAVE_MGR_CACHED_ROSTER_INFOMembers);

R::ARRAY kA_ROSTERMGR_DATA_0[] = {Dim(4, "ROSTERMGR_SAVE_TYPE")};
R::ARRAY kA_ROSTERMGR_DATA_1[] = {Dim(100)};
R::MEMBER k_ROSTERMGR_DATAMembers[] = {
    Member("LastSave", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_ROSTERMGR_DATA_0, 1),
    Member("ItemInfo", "ROSTERMGR_SLOT_INFO", 4, 136, R::STRUCT, PUBLIC | ALIGN(2), kA_ROSTERMGR_DATA_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ROSTERMGR_DATA = Type(
    "ROSTERMGR_DATA\0"
    "LastSave\0"
    "ItemInfo\0",
    13604, 4, C, k_ROSTERMGR_DATAMembers);

R::ARRAY kA_ROSTERMGR_SLOT_INFO_0[] = {Dim(64)};
R::MEMBER k_ROSTERMGR_SLOT_INFOMembers[] = {
    Member("Type", "ROSTERMGR_SAVE_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayString", "char16", 4, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_ROSTERMGR_SLOT_INFO_0, 1),
    Member("IsInvalid", "bool32", 132, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ROSTERMGR_SLOT_INFO = Type(
    "ROSTERMGR_SLOT_INFO\0"
    "Type\0"
    "DisplayString\0"
    "IsInvalid\0",
    136, 4, C, k_ROSTERMGR_SLOT_INFOMembers);

R::ARRAY kA_CREATED_PLAYER_POOL_0[] = {Dim(500)};
R::MEMBER k_CREATED_PLAYER_POOLMembers[] = {
    Member("CreatedPlayer", "CREATED_PLAYER", 0, 1656, R::STRUCT, PUBLIC | ALIGN(3), kA_CREATED_PLAYER_POOL_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CREATED_PLAYER_POOL = Type(
    "CREATED_PLAYER_POOL\0"
    "CreatedPlayer\0",
    828000, 8, C | H, k_CREATED_PLAYER_POOLMembers);

R::ARRAY kA_CREATED_PLAYER_0[] = {Dim(128)};
R::MEMBER k_CREATED_PLAYERMembers[] = {
    Member("PlayerData", "PLAYERDATA", 0, 1264, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AppearanceData", "APPEARANCEDATA", 1264, 64, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HeadData", "HEADDATA", 1328, 48, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HometownTeamId", "u32", 1376, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("PortraitTeamId", "u32", 1376, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("DraftedTeamId", "u32", 1380, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("CollegeId", "u32", 1380, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("DateCreated", "SCHEDULEDATE", 1384, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DateModified", "SCHEDULEDATE", 1388, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Description", "char16", 1392, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_CREATED_PLAYER_0, 1),
    Member("IsPlayerDNA", "bool32", 1648, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CREATED_PLAYER = Type(
    "CREATED_PLAYER\0"
    "PlayerData\0"
    "AppearanceData\0"
    "HeadData\0"
    "HometownTeamId\0"
    "PortraitTeamId\0"
    "DraftedTeamId\0"
    "CollegeId\0"
    "DateCreated\0"
    "DateModified\0"
    "Description\0"
    "IsPlayerDNA\0",
    1656, 8, C | H, k_CREATED_PLAYERMembers);

R::ARRAY kA_DRAFTCLASS_LIST_0[] = {Dim(150)};
R::MEMBER k_DRAFTCLASS_LISTMembers[] = {
    Member("NumPlayers", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Players", "DRAFTCLASS_PLAYER", 8, 1384, R::STRUCT, PUBLIC | ALIGN(3), kA_DRAFTCLASS_LIST_0, 1),
    Member("AddedRescindedPlayers", "bool32", 207608, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRAFTCLASS_LIST = Type(
    "DRAFTCLASS_LIST\0"
    "NumPlayers\0"
    "Players\0"
    "AddedRescindedPlayers\0",
    207616, 8, C | H, k_DRAFTCLASS_LISTMembers);

R::MEMBER k_DRAFTCLASS_PLAYERMembers[] = {
    Member("PlayerData", "PLAYERDATA", 0, 1264, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("HeadData", "HEADDATA", 1264, 48, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AppearanceData", "APPEARANCEDATA", 1312, 64, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CollegeId", "u32", 1376, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRAFTCLASS_PLAYER = Type(
    "DRAFTCLASS_PLAYER\0"
    "PlayerData\0"
    "HeadData\0"
    "AppearanceData\0"
    "CollegeId\0",
    1384, 8, C | H, k_DRAFTCLASS_PLAYERMembers);

R::MEMBER k_VARNOK_PLAYERMembers[] = {
    Member("PlayerData", "PLAYERDATA", 0, 1264, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("HeadData", "HEADDATA", 1264, 48, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AppearanceData", "APPEARANCEDATA", 1312, 64, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_VARNOK_PLAYER = Type(
    "VARNOK_PLAYER\0"
    "PlayerData\0"
    "HeadData\0"
    "AppearanceData\0",
    1376, 8, C | H, k_VARNOK_PLAYERMembers);

R::ARRAY kA_VARNOK_TUNING_0[] = {Dim(72)};
R::MEMBER k_VARNOK_TUNINGMembers[] = {
    Member("NumPlayers", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Players", "VARNOK_PLAYER", 8, 1376, R::STRUCT, PUBLIC | ALIGN(3), kA_VARNOK_TUNING_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_VARNOK_TUNING = Type(
    "VARNOK_TUNING\0"
    "NumPlayers\0"
    "Players\0",
    99080, 8, C | H, k_VARNOK_TUNINGMembers);

R::ENUMVALUE k_GAMEMODESAVEMGR_CAREERMODE_STAGEValues[] = {Value("COLLEGE", 0), Value("DRAFT", 1), Value("QLX", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODESAVEMGR_CAREERMODE_STAGE = Enum(
    "GAMEMODESAVEMGR_CAREERMODE_STAGE\0"
    "COLLEGE\0"
    "DRAFT\0"
    "QLX\0",
    4, k_GAMEMODESAVEMGR_CAREERMODE_STAGEValues);

R::ENUMVALUE k_GAMEMODESAVEMGR_SAVE_TYPEValues[] = {Value("NONE", 0),           Value("CAREER_ONLINE", 1),
                                                    Value("CAREER_OFFLINE", 2), Value("DRUMAL_ANY", 3),
                                                    Value("PELLIX_ANY", 4),     Value("KASHLIN_ONLINE", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODESAVEMGR_SAVE_TYPE = Enum(
    "GAMEMODESAVEMGR_SAVE_TYPE\0"
    "NONE\0"
    "CAREER_ONLINE\0"
    "CAREER_OFFLINE\0"
    "DRUMAL_ANY\0"
    "PELLIX_ANY\0"
    "KASHLIN_ONLINE\0",
    4, k_GAMEMODESAVEMGR_SAVE_TYPEValues);

R::ENUMVALUE k_GAMEMODESAVEMGR_SEASON_STAGEValues[] = {Value("REGULARSEASON", 0), Value("PLAYOFFS", 1),
                                                       Value("OFFSEASON", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODESAVEMGR_SEASON_STAGE = Enum(
    "GAMEMODESAVEMGR_SEASON_STAGE\0"
    "REGULARSEASON\0"
    "PLAYOFFS\0"
    "OFFSEASON\0",
    4, k_GAMEMODESAVEMGR_SEASON_STAGEValues);

R::ENUMVALUE k_GAMEMODE_LEAGUEValues[] = {Value("QLX", 0), Value("KWELD", 1), Value("CUSTOM", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODE_LEAGUE = Enum(
    "GAMEMODE_LEAGUE\0"
    "QLX\0"
    "KWELD\0"
    "CUSTOM\0",
    4, k_GAMEMODE_LEAGUEValues);

R::ENUMVALUE k_GAMEMODE_MODEValues[] = {
    Value("NOGAME", 0),       Value("FRANCHISE", 1),     Value("CAREERDEMO", 2),
    Value("VORENTH", 3),      Value("CAREEROFFLINE", 4), Value("KASHLINMODE", 5),
    Value("DEDUDIZIVUVI", 6), Value("VORENTHKWELD", 7),  Value("MARLOW_CHALLENGE", 8)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODE_MODE = Enum(
    "GAMEMODE_MODE\0"
    "NOGAME\0"
    "FRANCHISE\0"
    "CAREERDEMO\0"
    "VORENTH\0"
    "CAREEROFFLINE\0"
    "KASHLINMODE\0"
    "DEDUDIZIVUVI\0"
    "VORENTHKWELD\0"
    "MARLOW_CHALLENGE\0",
    4, k_GAMEMODE_MODEValues);

R::ENUMVALUE k_GAMEMODE_TIMEPERIODValues[] = {Value("NONE", 0),
                                              Value("START_OFFSEASON", 1),
                                              Value("LOTTERY_TOURNAMENT", 2),
                                              Value("PLAYER_RETIREMENT", 3),
                                              Value("STAFF_RETIREMENT", 4),
                                              Value("HALL_OF_FAME_INDUCTEES", 5),
                                              Value("JERSEY_RETIREMENT", 6),
                                              Value("LEAGUE_MEETINGS", 7),
                                              Value("TEAM_RELOCATION", 8),
                                              Value("LEAGUE_REALIGNMENT", 9),
                                              Value("LOTTERY", 10),
                                              Value("STAFF_SIGNING", 11),
                                              Value("CHOOSE_KEEPERS", 12),
                                              Value("CATCHUP_SCOUTING", 13),
                                              Value("DRAFT_COMBINE", 14),
                                              Value("PREDRAFT_WORKOUTS", 15),
                                              Value("PROTECT_PLAYERS", 16),
                                              Value("EXPANSION_DRAFT", 17),
                                              Value("DRAFT", 18),
                                              Value("DRAFT_SIGNING", 19),
                                              Value("CONTRACT_OPTIONS", 20),
                                              Value("QUALIFYING_OFFERS", 21),
                                              Value("FA_SIGNING", 22),
                                              Value("PLAYER_PROGRESSION", 23),
                                              Value("KELDRIM", 24),
                                              Value("ALL_STAR_CITY_SELECTION", 25),
                                              Value("ORVESSA", 26),
                                              Value("REWARD_CAMPS", 27),
                                              Value("PRESEASON", 28),
                                              Value("REGULARSEASON", 29),
                                              Value("PLAYOFFS", 30)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEMODE_TIMEPERIOD = Enum(
    "GAMEMODE_TIMEPERIOD\0"
    "NONE\0"
    "START_OFFSEASON\0"
    "LOTTERY_TOURNAMENT\0"
    "PLAYER_RETIREMENT\0"
    "STAFF_RETIREMENT\0"
    "HALL_OF_FAME_INDUCTEES\0"
    "JERSEY_RETIREMENT\0"
    "LEAGUE_MEETINGS\0"
    "TEAM_RELOCATION\0"
    "LEAGUE_REALIGNMENT\0"
    "LOTTERY\0"
    "STAFF_SIGNING\0"
    "CHOOSE_KEEPERS\0"
    "CATCHUP_SCOUTING\0"
    "DRAFT_COMBINE\0"
    "PREDRAFT_WORKOUTS\0"
    "PROTECT_PLAYERS\0"
    "EXPANSION_DRAFT\0"
    "DRAFT\0"
    "DRAFT_SIGNING\0"
    "CONTRACT_OPTIONS\0"
    "QUALIFYING_OFFERS\0"
    "FA_SIGNING\0"
    "PLAYER_PROGRESSION\0"
    "KELDRIM\0"
    "ALL_STAR_CITY_SELECTION\0"
    "ORVESSA\0"
    "REWARD_CAMPS\0"
    "PRESEASON\0"
    "REGULARSEASON\0"
    "PLAYOFFS\0",
    4, k_GAMEMODE_TIMEPERIODValues);

R::ENUMVALUE k_GAME_STATEValues[] = {Value("NONE", 0),
                                     Value("INITIAL_STATE", 1),
                                     Value("PREGAME_TEASER", 2),
                                     Value("PLAYER_INTRO", 3),
                                     Value("PREGAME_HYPE", 4),
                                     Value("END_GAME", 5),
                                     Value("LINE_UP", 6),
                                     Value("JUMP_BALL", 7),
                                     Value("INBOUND", 8),
                                     Value("SELF_INBOUND", 9),
                                     Value("IN_PLAY", 10),
                                     Value("PERIOD_ENDED", 11),
                                     Value("BETWEEN_QUARTERS", 12),
                                     Value("REVIEW_PLAY", 13),
                                     Value("FREE_THROW", 14),
                                     Value("SHOOT_FOR_BALL", 15),
                                     Value("INJURY", 16),
                                     Value("TIMEOUT", 17),
                                     Value("DELAYED", 18),
                                     Value("DVDMENU", 19),
                                     Value("USER_PLAYER_INTRO", 20),
                                     Value("PREGAME_SHOOTAROUND", 21),
                                     Value("POSTGAME_SHOOTAROUND", 22),
                                     Value("DRILL_SHOOTAROUND", 23),
                                     Value("DRILL_SETUP", 24)};
XQREFLECTION_TYPE_REGISTRATION k_GAME_STATE = Enum(
    "GAME_STATE\0"
    "NONE\0"
    "INITIAL_STATE\0"
    "PREGAME_TEASER\0"
    "PLAYER_INTRO\0"
    "PREGAME_HYPE\0"
    "END_GAME\0"
    "LINE_UP\0"
    "JUMP_BALL\0"
    "INBOUND\0"
    "SELF_INBOUND\0"
    "IN_PLAY\0"
    "PERIOD_ENDED\0"
    "BETWEEN_QUARTERS\0"
    "REVIEW_PLAY\0"
    "FREE_THROW\0"
    "SHOOT_FOR_BALL\0"
    "INJURY\0"
    "TIMEOUT\0"
    "DELAYED\0"
    "DVDMENU\0"
    "USER_PLAYER_INTRO\0"
    "PREGAME_SHOOTAROUND\0"
    "POSTGAME_SHOOTAROUND\0"
    "DRILL_SHOOTAROUND\0"
    "DRILL_SETUP\0",
    4, k_GAME_STATEValues);

R::ENUMVALUE k_NEIGHBORHOOD_BRAMSEL_TYPEValues[] = {Value("NORMAL", 0), Value("PENTHOUSE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_NEIGHBORHOOD_BRAMSEL_TYPE = Enum(
    "NEIGHBORHOOD_BRAMSEL_TYPE\0"
    "NORMAL\0"
    "PENTHOUSE\0",
    4, k_NEIGHBORHOOD_BRAMSEL_TYPEValues);

R::ENUMVALUE k_NEIGHBORHOOD_SETTING_SPAWN_POINTValues[] = {
    Value("INSIDE_TRIPS", 0), Value("INSIDE_REC", 1),      Value("INSIDE_BRAMSEL", 2), Value("INSIDE_CAGES", 3),
    Value("INSIDE_SHOPS", 4), Value("INSIDE_LOBBY", 5),    Value("INSIDE_MOAT", 6),    Value("INSIDE_DEUCES", 7),
    Value("INSIDE_GYM", 8),   Value("INSIDE_GAME_ROOM", 9)};
XQREFLECTION_TYPE_REGISTRATION k_NEIGHBORHOOD_SETTING_SPAWN_POINT = Enum(
    "NEIGHBORHOOD_SETTING_SPAWN_POINT\0"
    "INSIDE_TRIPS\0"
    "INSIDE_REC\0"
    "INSIDE_BRAMSEL\0"
    "INSIDE_CAGES\0"
    "INSIDE_SHOPS\0"
    "INSIDE_LOBBY\0"
    "INSIDE_MOAT\0"
    "INSIDE_DEUCES\0"
    "INSIDE_GYM\0"
    "INSIDE_GAME_ROOM\0",
    4, k_NEIGHBORHOOD_SETTING_SPAWN_POINTValues);

R::ENUMVALUE k_ROSTERMGR_SAVE_TYPEValues[] = {Value("NONE", 0), Value("ROSTER_QLX", 1), Value("ROSTER_KWELD", 2),
                                              Value("DRAFT_CLASS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_ROSTERMGR_SAVE_TYPE = Enum(
    "ROSTERMGR_SAVE_TYPE\0"
    "NONE\0"
    "ROSTER_QLX\0"
    "ROSTER_KWELD\0"
    "DRAFT_CLASS\0",
    4, k_ROSTERMGR_SAVE_TYPEValues);

R::ENUMVALUE k_SEASON_ALLSTAR_VOTING_POSITIONValues[] = {Value("NONE", 0), Value("FRONT_COURT", 1), Value("GUARD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_ALLSTAR_VOTING_POSITION = Enum(
    "SEASON_ALLSTAR_VOTING_POSITION\0"
    "NONE\0"
    "FRONT_COURT\0"
    "GUARD\0",
    4, k_SEASON_ALLSTAR_VOTING_POSITIONValues);

R::ENUMVALUE k_SEASON_CONFERENCEValues[] = {Value("EASTERN", 0), Value("WESTERN", 1)};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_CONFERENCE = Enum(
    "SEASON_CONFERENCE\0"
    "EASTERN\0"
    "WESTERN\0",
    4, k_SEASON_CONFERENCEValues);

R::ENUMVALUE k_SEASON_GAMESTATUSValues[] = {Value("UNPLAYED", 0), Value("IN_PROGRESS", 1), Value("PLAYED", 2),
                                            Value("POSTPONED", 3)};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_GAMESTATUS = Enum(
    "SEASON_GAMESTATUS\0"
    "UNPLAYED\0"
    "IN_PROGRESS\0"
    "PLAYED\0"
    "POSTPONED\0",
    4, k_SEASON_GAMESTATUSValues);

R::ENUMVALUE k_SEASON_GAMETEAMValues[] = {Value("HOME", 0), Value("AWAY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_GAMETEAM = Enum(
    "SEASON_GAMETEAM\0"
    "HOME\0"
    "AWAY\0",
    4, k_SEASON_GAMETEAMValues);

R::ENUMVALUE k_SEASON_GAMETYPEValues[] = {Value("NORMAL", 0), Value("ALLSTAR", 1), Value("ROOKIE_SOPHOMORE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_GAMETYPE = Enum(
    "SEASON_GAMETYPE\0"
    "NORMAL\0"
    "ALLSTAR\0"
    "ROOKIE_SOPHOMORE\0",
    4, k_SEASON_GAMETYPEValues);

R::ENUMVALUE k_SEASON_GAME_TYPEValues[] = {Value("NONE", 0),
                                           Value("PRESEASON", 1),
                                           Value("REGULAR_SEASON", 2),
                                           Value("CONFERENCE_QUARTER", 3),
                                           Value("CONFERENCE_SEMI", 4),
                                           Value("CONFERENCE_FINAL", 5),
                                           Value("FINAL", 6),
                                           Value("KELDRIM_REGULAR", 7),
                                           Value("KELDRIM_TOURNAMENT", 8),
                                           Value("LOTTERY_TOURNAMENT", 9),
                                           Value("PLAYIN_TOURNAMENT", 10),
                                           Value("ROOKIE_SOPHOMORE", 11),
                                           Value("ALL_STAR", 12),
                                           Value("ROOKIE_SHOWCASE", 13)};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_GAME_TYPE = Enum(
    "SEASON_GAME_TYPE\0"
    "NONE\0"
    "PRESEASON\0"
    "REGULAR_SEASON\0"
    "CONFERENCE_QUARTER\0"
    "CONFERENCE_SEMI\0"
    "CONFERENCE_FINAL\0"
    "FINAL\0"
    "KELDRIM_REGULAR\0"
    "KELDRIM_TOURNAMENT\0"
    "LOTTERY_TOURNAMENT\0"
    "PLAYIN_TOURNAMENT\0"
    "ROOKIE_SOPHOMORE\0"
    "ALL_STAR\0"
    "ROOKIE_SHOWCASE\0",
    4, k_SEASON_GAME_TYPEValues);

R::ENUMVALUE k_SEASON_TIMEPERIODValues[] = {Value("NONE", 0),
                                            Value("PRESEASON", 1),
                                            Value("REGULARSEASON", 2),
                                            Value("PLAYOFFS", 3),
                                            Value("KELDRIM_REGULAR", 4),
                                            Value("KELDRIM_TOURNAMENT", 5),
                                            Value("LOTTERY_TOURNAMENT", 6),
                                            Value("PLAYIN_TOURNAMENT", 7)};
XQREFLECTION_TYPE_REGISTRATION k_SEASON_TIMEPERIOD = Enum(
    "SEASON_TIMEPERIOD\0"
    "NONE\0"
    "PRESEASON\0"
    "REGULARSEASON\0"
    "PLAYOFFS\0"
    "KELDRIM_REGULAR\0"
    "KELDRIM_TOURNAMENT\0"
    "LOTTERY_TOURNAMENT\0"
    "PLAYIN_TOURNAMENT\0",
    4, k_SEASON_TIMEPERIODValues);

R::ENUMVALUE k_STORY_GAMEMODE_STATEValues[] = {Value("STATE_IDLE", 0),
                                               Value("STATE_PLAY_NEXTGAME", 1),
                                               Value("STATE_SIMULATE_PLAYNEXTGAME", 2),
                                               Value("STATE_SIMULATE_DAY", 3),
                                               Value("STATE_SIMULATE_WEEK", 4),
                                               Value("STATE_SIMULATE_SEASON", 5),
                                               Value("STATE_SIMULATE_JOBLOSS", 6)};
XQREFLECTION_TYPE_REGISTRATION k_STORY_GAMEMODE_STATE = Enum(
    "STORY_GAMEMODE_STATE\0"
    "STATE_IDLE\0"
    "STATE_PLAY_NEXTGAME\0"
    "STATE_SIMULATE_PLAYNEXTGAME\0"
    "STATE_SIMULATE_DAY\0"
    "STATE_SIMULATE_WEEK\0"
    "STATE_SIMULATE_SEASON\0"
    "STATE_SIMULATE_JOBLOSS\0",
    4, k_STORY_GAMEMODE_STATEValues);

R::ENUMVALUE k_TEAMLINEUP_TYPESValues[] = {Value("TEAMLINEUP_STARTER", 0),   Value("TEAMLINEUP_BENCH", 1),
                                           Value("TEAMLINEUP_TALL", 2),      Value("TEAMLINEUP_QUICK", 3),
                                           Value("TEAMLINEUP_DEFENSE", 4),   Value("TEAMLINEUP_THREEPOINTER", 5),
                                           Value("TEAMLINEUP_FREETHROW", 6), Value("TEAMLINEUP_CUSTOM", 7)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMLINEUP_TYPES = Enum(
    "TEAMLINEUP_TYPES\0"
    "TEAMLINEUP_STARTER\0"
    "TEAMLINEUP_BENCH\0"
    "TEAMLINEUP_TALL\0"
    "TEAMLINEUP_QUICK\0"
    "TEAMLINEUP_DEFENSE\0"
    "TEAMLINEUP_THREEPOINTER\0"
    "TEAMLINEUP_FREETHROW\0"
    "TEAMLINEUP_CUSTOM\0",
    4, k_TEAMLINEUP_TYPESValues);

R::ENUMVALUE k_TOURNAMENT_HOME_ADVANTAGEValues[] = {Value("HIGH_SEED", 0), Value("BEST_RECORD", 1),
                                                    Value("KELDRIM", 2)};
XQREFLECTION_TYPE_REGISTRATION k_TOURNAMENT_HOME_ADVANTAGE = Enum(
    "TOURNAMENT_HOME_ADVANTAGE\0"
    "HIGH_SEED\0"
    "BEST_RECORD\0"
    "KELDRIM\0",
    4, k_TOURNAMENT_HOME_ADVANTAGEValues);

R::ENUMVALUE k_TOURNAMENT_IDValues[] = {Value("QLX_CHAMPIONSHIP", 0),
                                        Value("KWELD_CHAMPIONSHIP", 1),
                                        Value("WEST_7_8_PLAYIN", 2),
                                        Value("WEST_9_10_PLAYIN", 3),
                                        Value("WEST_LAST_CHANCE_PLAYIN", 4),
                                        Value("EAST_7_8_PLAYIN", 5),
                                        Value("EAST_9_10_PLAYIN", 6),
                                        Value("EAST_LAST_CHANCE_PLAYIN", 7),
                                        Value("VEGAS_GROUP_1", 8),
                                        Value("VEGAS_GROUP_2", 9),
                                        Value("VEGAS_TOURNAMENT_BRACKET_1", 10),
                                        Value("VEGAS_TOURNAMENT_BRACKET_2", 11),
                                        Value("VEGAS_TOURNAMENT_FINALS", 12),
                                        Value("VEGAS_CONSOLATION_1", 13),
                                        Value("VEGAS_CONSOLATION_2", 14),
                                        Value("VEGAS_CONSOLATION_3", 15),
                                        Value("VEGAS_CONSOLATION_4", 16),
                                        Value("VEGAS_CONSOLATION_5", 17),
                                        Value("VEGAS_CONSOLATION_6", 18),
                                        Value("VEGAS_CONSOLATION_7", 19),
                                        Value("VEGAS_CONSOLATION_8", 20),
                                        Value("LOTTERY_TOURNAMENT_BRACKET_1", 21),
                                        Value("LOTTERY_TOURNAMENT_BRACKET_2", 22),
                                        Value("LOTTERY_TOURNAMENT_FINALS", 23)};
XQREFLECTION_TYPE_REGISTRATION k_TOURNAMENT_ID = Enum(
    "TOURNAMENT_ID\0"
    "QLX_CHAMPIONSHIP\0"
    "KWELD_CHAMPIONSHIP\0"
    "WEST_7_8_PLAYIN\0"
    "WEST_9_10_PLAYIN\0"
    "WEST_LAST_CHANCE_PLAYIN\0"
    "EAST_7_8_PLAYIN\0"
    "EAST_9_10_PLAYIN\0"
    "EAST_LAST_CHANCE_PLAYIN\0"
    "VEGAS_GROUP_1\0"
    "VEGAS_GROUP_2\0"
    "VEGAS_TOURNAMENT_BRACKET_1\0"
    "VEGAS_TOURNAMENT_BRACKET_2\0"
    "VEGAS_TOURNAMENT_FINALS\0"
    "VEGAS_CONSOLATION_1\0"
    "VEGAS_CONSOLATION_2\0"
    "VEGAS_CONSOLATION_3\0"
    "VEGAS_CONSOLATION_4\0"
    "VEGAS_CONSOLATION_5\0"
    "VEGAS_CONSOLATION_6\0"
    "VEGAS_CONSOLATION_7\0"
    "VEGAS_CONSOLATION_8\0"
    "LOTTERY_TOURNAMENT_BRACKET_1\0"
    "LOTTERY_TOURNAMENT_BRACKET_2\0"
    "LOTTERY_TOURNAMENT_FINALS\0",
    4, k_TOURNAMENT_IDValues);

R::ENUMVALUE k_TOURNAMENT_SERIES_IDValues[] = {
    Value("SERIES_FINALS", 0),     Value("SERIES_SEMIS_1", 1),    Value("SERIES_SEMIS_2", 2),
    Value("SERIES_QUARTERS_1", 3), Value("SERIES_QUARTERS_2", 4), Value("SERIES_QUARTERS_3", 5),
    Value("SERIES_QUARTERS_4", 6), Value("SERIES_GROUP1_1", 7),   Value("SERIES_GROUP1_2", 8),
    Value("SERIES_GROUP1_3", 9),   Value("SERIES_GROUP1_4", 10),  Value("SERIES_GROUP2_1", 11),
    Value("SERIES_GROUP2_2", 12),  Value("SERIES_GROUP2_3", 13),  Value("SERIES_GROUP2_4", 14)};
XQREFLECTION_TYPE_REGISTRATION k_TOURNAMENT_SERIES_ID = Enum(
    "TOURNAMENT_SERIES_ID\0"
    "SERIES_FINALS\0"
    "SERIES_SEMIS_1\0"
    "SERIES_SEMIS_2\0"
    "SERIES_QUARTERS_1\0"
    "SERIES_QUARTERS_2\0"
    "SERIES_QUARTERS_3\0"
    "SERIES_QUARTERS_4\0"
    "SERIES_GROUP1_1\0"
    "SERIES_GROUP1_2\0"
    "SERIES_GROUP1_3\0"
    "SERIES_GROUP1_4\0"
    "SERIES_GROUP2_1\0"
    "SERIES_GROUP2_2\0"
    "SERIES_GROUP2_3\0"
    "SERIES_GROUP2_4\0",
    4, k_TOURNAMENT_SERIES_IDValues);

R::ENUMVALUE k_TOURNAMENT_SERIES_TIERValues[] = {Value("FINALS", 0), Value("SEMIFINALS", 1), Value("QUARTERFINALS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_TOURNAMENT_SERIES_TIER = Enum(
    "TOURNAMENT_SERIES_TIER\0"
    "FINALS\0"
    "SEMIFINALS\0"
    "QUARTERFINALS\0",
    4, k_TOURNAMENT_SERIES_TIERValues);

R::ENUMVALUE k_TOURNAMENT_TYPEValues[] = {Value("ELIMINATION", 0), Value("ROUND_ROBIN", 1)};
XQREFLECTION_TYPE_REGISTRATION k_TOURNAMENT_TYPE = Enum(
    "TOURNAMENT_TYPE\0"
    "ELIMINATION\0"
    "ROUND_ROBIN\0",
    4, k_TOURNAMENT_TYPEValues);

R::ENUMVALUE k_ZOLTSHOW_QUALITYValues[] = {Value("LOW", 0), Value("MEDIUM", 1), Value("HIGH", 2),
                                           Value("ULTRA_HIGH", 3)};
XQREFLECTION_TYPE_REGISTRATION k_ZOLTSHOW_QUALITY = Enum(
    "ZOLTSHOW_QUALITY\0"
    "LOW\0"
    "MEDIUM\0"
    "HIGH\0"
    "ULTRA_HIGH\0",
    4, k_ZOLTSHOW_QUALITYValues);

R::ENUMVALUE k_TWOWEEK_SCHOOLValues[] = {Value("SCHOOL_NONE", 0), Value("SCHOOL_01", 1), Value("SCHOOL_02", 2),
                                         Value("SCHOOL_03", 3),   Value("SCHOOL_04", 4), Value("SCHOOL_05", 5),
                                         Value("SCHOOL_06", 6),   Value("SCHOOL_07", 7), Value("SCHOOL_08", 8),
                                         Value("SCHOOL_09", 9),   Value("SCHOOL_10", 10)};
XQREFLECTION_TYPE_REGISTRATION k_TWOWEEK_SCHOOL = Enum(
    "TWOWEEK_SCHOOL\0"
    "SCHOOL_NONE\0"
    "SCHOOL_01\0"
    "SCHOOL_02\0"
    "SCHOOL_03\0"
    "SCHOOL_04\0"
    "SCHOOL_05\0"
    "SCHOOL_06\0"
    "SCHOOL_07\0"
    "SCHOOL_08\0"
    "SCHOOL_09\0"
    "SCHOOL_10\0",
    4, k_TWOWEEK_SCHOOLValues);

R::ENUMVALUE k_USERDATA_AFFILIATIONValues[] = {Value("NONE", 0), Value("RIVET_CITY", 1), Value("SUNSET_BEACH", 2),
                                               Value("OLD_TOWN", 3)};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_AFFILIATION = Enum(
    "USERDATA_AFFILIATION\0"
    "NONE\0"
    "RIVET_CITY\0"
    "SUNSET_BEACH\0"
    "OLD_TOWN\0",
    4, k_USERDATA_AFFILIATIONValues);

R::ENUMVALUE k_USERDATA_TOVRIN_CLOSET_TYPEValues[] = {
    Value("GAMEDAY_HOME", 0), Value("GAMEDAY_AWAY", 1), Value("TALVEN_HOME", 2), Value("TALVEN_AWAY", 3),
    Value("STREET", 4),       Value("STREET_ALT", 5),   Value("STREET_PAD", 6),  Value("CUTSCENE", 7)};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_TOVRIN_CLOSET_TYPE = Enum(
    "USERDATA_TOVRIN_CLOSET_TYPE\0"
    "GAMEDAY_HOME\0"
    "GAMEDAY_AWAY\0"
    "TALVEN_HOME\0"
    "TALVEN_AWAY\0"
    "STREET\0"
    "STREET_ALT\0"
    "STREET_PAD\0"
    "CUTSCENE\0",
    4, k_USERDATA_TOVRIN_CLOSET_TYPEValues);

R::ENUMVALUE k_USERDATA_TOVRIN_USER_CREATED_TEXTURE_TYPEValues[] = {Value("FACE_CAPTURE", 0), Value("FACE_TATTOO", 1),
                                                                    Value("CHEST_TATTOO", 2), Value("TORSO_TATTOO", 3),
                                                                    Value("LEGS_TATTOO", 4)};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_TOVRIN_USER_CREATED_TEXTURE_TYPE = Enum(
    "USERDATA_TOVRIN_USER_CREATED_TEXTURE_TYPE\0"
    "FACE_CAPTURE\0"
    "FACE_TATTOO\0"
    "CHEST_TATTOO\0"
    "TORSO_TATTOO\0"
    "LEGS_TATTOO\0",
    4, k_USERDATA_TOVRIN_USER_CREATED_TEXTURE_TYPEValues);

R::ENUMVALUE k_USERDATA_SHOT_LOCATIONValues[] = {Value("INSIDE", 0), Value("CLOSE", 1), Value("MID", 2),
                                                 Value("THREE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_SHOT_LOCATION = Enum(
    "USERDATA_SHOT_LOCATION\0"
    "INSIDE\0"
    "CLOSE\0"
    "MID\0"
    "THREE\0",
    4, k_USERDATA_SHOT_LOCATIONValues);

R::ENUMVALUE k_USERDATA_SHOT_TYPEValues[] = {Value("DRIVE", 0), Value("POST", 1), Value("MID", 2), Value("THREE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_SHOT_TYPE = Enum(
    "USERDATA_SHOT_TYPE\0"
    "DRIVE\0"
    "POST\0"
    "MID\0"
    "THREE\0",
    4, k_USERDATA_SHOT_TYPEValues);

R::ENUMVALUE k_USERDATA_TERTIARYValues[] = {Value("UNDEFINED", 0), Value("TRUE", 1), Value("FALSE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_USERDATA_TERTIARY = Enum(
    "USERDATA_TERTIARY\0"
    "UNDEFINED\0"
    "TRUE\0"
    "FALSE\0",
    4, k_USERDATA_TERTIARYValues);

R::ENUMVALUE k_USER_CREW_AVAILABILITYValues[] = {Value("ANY", 0), Value("DAY", 1), Value("NIGHT", 2),
                                                 Value("UNAVAILABLE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_USER_CREW_AVAILABILITY = Enum(
    "USER_CREW_AVAILABILITY\0"
    "ANY\0"
    "DAY\0"
    "NIGHT\0"
    "UNAVAILABLE\0",
    4, k_USER_CREW_AVAILABILITYValues);

R::ENUMVALUE k_USER_CREW_LEVELValues[] = {Value("AMATEUR", 0), Value("PRO", 1),     Value("ELITE", 2),
                                          Value("ELITE_1", 3), Value("ELITE_2", 4), Value("ELITE_3", 5),
                                          Value("ELITE_4", 6), Value("ELITE_5", 7), Value("ELITE_6", 8)};
XQREFLECTION_TYPE_REGISTRATION k_USER_CREW_LEVEL = Enum(
    "USER_CREW_LEVEL\0"
    "AMATEUR\0"
    "PRO\0"
    "ELITE\0"
    "ELITE_1\0"
    "ELITE_2\0"
    "ELITE_3\0"
    "ELITE_4\0"
    "ELITE_5\0"
    "ELITE_6\0",
    4, k_USER_CREW_LEVELValues);

R::ENUMVALUE k_USER_CREW_STATUSValues[] = {Value("NONE", 0), Value("OWNER", 1), Value("FREEAGENT", 2),
                                           Value("MEMBER", 3)};
XQREFLECTION_TYPE_REGISTRATION k_USER_CREW_STATUS = Enum(
    "USER_CREW_STATUS\0"
    "NONE\0"
    "OWNER\0"
    "FREEAGENT\0"
    "MEMBER\0",
    4, k_USER_CREW_STATUSValues);

R::ENUMVALUE k_USER_TALVEN_AVAILABILITYValues[] = {Value("ANY", 0), Value("DAY", 1), Value("NIGHT", 2),
                                                   Value("UNAVAILABLE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_USER_TALVEN_AVAILABILITY = Enum(
    "USER_TALVEN_AVAILABILITY\0"
    "ANY\0"
    "DAY\0"
    "NIGHT\0"
    "UNAVAILABLE\0",
    4, k_USER_TALVEN_AVAILABILITYValues);

R::ENUMVALUE k_USER_TALVEN_LEVELValues[] = {Value("AMATEUR", 0), Value("PRO", 1),     Value("ELITE", 2),
                                            Value("ELITE_1", 3), Value("ELITE_2", 4), Value("ELITE_3", 5),
                                            Value("ELITE_4", 6), Value("ELITE_5", 7), Value("ELITE_6", 8)};
XQREFLECTION_TYPE_REGISTRATION k_USER_TALVEN_LEVEL = Enum(
    "USER_TALVEN_LEVEL\0"
    "AMATEUR\0"
    "PRO\0"
    "ELITE\0"
    "ELITE_1\0"
    "ELITE_2\0"
    "ELITE_3\0"
    "ELITE_4\0"
    "ELITE_5\0"
    "ELITE_6\0",
    4, k_USER_TALVEN_LEVELValues);

R::ENUMVALUE k_USER_TALVEN_STATUSValues[] = {Value("NONE", 0), Value("OWNER", 1), Value("FREEAGENT", 2),
                                             Value("MEMBER", 3)};
XQREFLECTION_TYPE_REGISTRATION k_USER_TALVEN_STATUS = Enum(
    "USER_TALVEN_STATUS\0"
    "NONE\0"
    "OWNER\0"
    "FREEAGENT\0"
    "MEMBER\0",
    4, k_USER_TALVEN_STATUSValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_USERDATA,
    &k_USERDATA_TOVRIN,
    &k_USERDATA_TOVRIN_BUFFER,
    &k_USERDATA_PLAYER_ACCESSORY_LIST,
    &k_TOVRIN_EQUIP_DATA,
    &k_USERDATA_TALVEN,
    &k_USERDATA_TALVEN_TEAM,
    &k_USERDATA_TALVEN_PLAYER,
    &k_USERDATA_CREW,
    &k_USERDATA_CREW_TEAM,
    &k_USERDATA_CREW_PLAYER,
    &k_USERDATA_SCOUTING_REPORT,
    &k_USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA,
    &k_USERDATA_SCOUTING_REPORT_TEAM_UP_DATA,
    &k_USERDATA_SCOUTING_REPORT_TENDENCY_DATA,
    &k_USERDATA_SCOUTING_RECORD_WITH_TEAM,
    &k_USERDATA_SAVED_CAMERA_SETTINGS,
    &k_USERDATA_USERBOOKMARK,
    &k_USERDATA_MAINMENU,
    &k_USERDATA_FACECAPTURE,
    &k_USERDATA_PERSISTENT_GAMEMODE_DATA,
    &k_USERDATA_PERSISTENT_CAREERMODE_DATA,
    &k_USERDATA_PERSISTENT_DRUMAL_DATA,
    &k_USERDATA_PERSISTENT_ZOLTU_DATA,
    &k_TSHIRTS_DESIGNER_SAVEDATA,
    &k_NEIGHBORHOODCONFIG_DATA,
    &k_GAMEMODE,
    &k_GAMEMODE_GAMESPECIFIC_SAVEDATA,
    &k_GAMEMODE_LEAGUELEADER_INFO,
    &k_SEASON,
    &k_SEASON_SCHEDULE,
    &k_SEASON_GAME,
    &k_SEASON_LIVEFEED,
    &k_SEASON_LIVESCORE,
    &k_SEASON_STATSPLITS,
    &k_SEASON_PLAYERSPLITS,
    &k_SEASON_PLAYERSPLIT,
    &k_SEASON_TEAMSPLITS,
    &k_SEASON_TEAMSPLIT,
    &k_SEASON_TEAMNAME,
    &k_SEASON_ALLSTARVOTES,
    &k_BOXSCORE_STATBANK,
    &k_BOXSCORE,
    &k_BOXSCORE_STATLINE,
    &k_TOURNAMENT_LIST,
    &k_TOURNAMENT,
    &k_TOURNAMENT_SERIES,
    &k_GAME_MODE_SAVE_MGR_DATA,
    &k_GAMEMODESAVEMGR_SAVE_INFO,
    &k_GAMEMODESAVEMGR_PLAYER,
    &k_GAME_MODE_SAVE_MGR_CACHED_ROSTER_INFO,
    &k_ROSTERMGR_DATA,
    &k_ROSTERMGR_SLOT_INFO,
    &k_CREATED_PLAYER_POOL,
    &k_CREATED_PLAYER,
    &k_DRAFTCLASS_LIST,
    &k_DRAFTCLASS_PLAYER,
    &k_VARNOK_PLAYER,
    &k_VARNOK_TUNING,
    &k_GAMEMODESAVEMGR_CAREERMODE_STAGE,
    &k_GAMEMODESAVEMGR_SAVE_TYPE,
    &k_GAMEMODESAVEMGR_SEASON_STAGE,
    &k_GAMEMODE_LEAGUE,
    &k_GAMEMODE_MODE,
    &k_GAMEMODE_TIMEPERIOD,
    &k_GAME_STATE,
    &k_NEIGHBORHOOD_BRAMSEL_TYPE,
    &k_NEIGHBORHOOD_SETTING_SPAWN_POINT,
    &k_ROSTERMGR_SAVE_TYPE,
    &k_SEASON_ALLSTAR_VOTING_POSITION,
    &k_SEASON_CONFERENCE,
    &k_SEASON_GAMESTATUS,
    &k_SEASON_GAMETEAM,
    &k_SEASON_GAMETYPE,
    &k_SEASON_GAME_TYPE,
    &k_SEASON_TIMEPERIOD,
    &k_STORY_GAMEMODE_STATE,
    &k_TEAMLINEUP_TYPES,
    &k_TOURNAMENT_HOME_ADVANTAGE,
    &k_TOURNAMENT_ID,
    &k_TOURNAMENT_SERIES_ID,
    &k_TOURNAMENT_SERIES_TIER,
    &k_TOURNAMENT_TYPE,
    &k_ZOLTSHOW_QUALITY,
    &k_TWOWEEK_SCHOOL,
    &k_USERDATA_AFFILIATION,
    &k_USERDATA_TOVRIN_CLOSET_TYPE,
    &k_USERDATA_TOVRIN_USER_CREATED_TEXTURE_TYPE,
    &k_USERDATA_SHOT_LOCATION,
    &k_USERDATA_SHOT_TYPE,
    &k_USERDATA_TERTIARY,
    &k_USER_CREW_AVAILABILITY,
    &k_USER_CREW_LEVEL,
    &k_USER_CREW_STATUS,
    &k_USER_TALVEN_AVAILABILITY,
    &k_USER_TALVEN_LEVEL,
    &k_USER_TALVEN_STATUS,
};

}  // namespace

void GameCommon_RegisterSaveTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
