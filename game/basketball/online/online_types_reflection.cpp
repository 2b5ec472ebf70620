// Reflection registrations of the online arbitration, store, hub, card-mode and drill types: names, layouts and
// enumerators that the registry, the serialiser and the field-by-field tools read. The byte offsets of records with a
// stored layout are checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ARRAY kA_ARBITRATION_REPORT_BASE_0[] = {Dim(16)};
R::ARRAY kA_ARBITRATION_REPORT_BASE_1[] = {Dim(16)};
R::MEMBER k_ARBITRATION_REPORT_BASEMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("UniqueId", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(3)),
    Member("FromUserId", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(3)),
    Member("Online", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(2)),
    Member("ServiceName", "string_crc", 28, 4, R::STRUCT, PUBLIC | NONSERIAL | ALIGN(2)),
    Member("StartGameResult", "string_crc", 32, 4, R::STRUCT, PUBLIC | NONSERIAL | ALIGN(2)),
    Member("GotEndGameUpdate", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(2)),
    Member("Initialized", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(2)),
    Member("GameId", "u64", 48, 8, R::INT, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(3)),
    Member("EventHandler", "ARBITRATION_REPORT_BASE::USERDATA_EVENT_HANDLER", 56, 56, R::STRUCT,
           PUBLIC | NONSERIAL | ALIGN(3)),
    Member("Budget", "XQBUDGET", 112, 1, R::ENUM, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(0)),
    Member("UserObjectCount", "u32", 116, 4, R::INT, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(2)),
    Member("TimeElapsedInMinutes", "u64", 120, 8, R::INT, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(3)),
    Member("TimeElapsedInSeconds", "u64", 128, 8, R::INT, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(3)),
    Member("UnsafeAccessorsEnabled", "bool32", 136, 4, R::BOOL, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(2)),
    Member("GameType", "string_crc", 140, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SessionId", "u64", 144, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("ServerChallengeResults", "f64", 152, 8, R::FLOAT, PUBLIC | ALIGN(3), kA_ARBITRATION_REPORT_BASE_0, 1),
    Member("ServerChallengeResultCount", "uint", 280, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberOfUsers", "uint", 284, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Users", "ARBITRATION_USER", 288, 224, R::STRUCT, PUBLIC | PTR(2) | ALIGN(3)),
    Member("NumberOfComponents", "uint", 296, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Components", "ARBITRATION_COMPONENT", 304, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_ARBITRATION_REPORT_BASE_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_BASE = Type(
    "ARBITRATION_REPORT_BASE\0"
    "UniqueId\0"
    "FromUserId\0"
    "Online\0"
    "ServiceName\0"
    "StartGameResult\0"
    "GotEndGameUpdate\0"
    "Initialized\0"
    "GameId\0"
    "EventHandler\0"
    "Budget\0"
    "UserObjectCount\0"
    "TimeElapsedInMinutes\0"
    "TimeElapsedInSeconds\0"
    "UnsafeAccessorsEnabled\0"
    "GameType\0"
    "SessionId\0"
    "ServerChallengeResults\0"
    "ServerChallengeResultCount\0"
    "NumberOfUsers\0"
    "ARBITRATION_USER\0"
    "Users\0"
    "NumberOfComponents\0"
    "ARBITRATION_COMPONENT\0"
    "Components\0",
    432, 8, P | D | H, k_ARBITRATION_REPORT_BASEMembers);

R::MEMBER k_ARBITRATION_REPORT_BASE__MILESTONE_CALLBACKMembers[] = {
    Base("XQONLINE_SERVICE_REQUEST::CALLBACK", 0, 56),
    Member("Parent", "ARBITRATION_REPORT_BASE", 56, 432, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_BASE__MILESTONE_CALLBACK = Type(
    "ARBITRATION_REPORT_BASE::MILESTONE_CALLBACK\0"
    "ARBITRATION_REPORT_BASE\0"
    "Parent\0",
    64, 8, P | H, k_ARBITRATION_REPORT_BASE__MILESTONE_CALLBACKMembers);

R::MEMBER k_ARBITRATION_REPORT_BASE__START_GAME_CALLBACKMembers[] = {
    Base("XQONLINE_SERVICE_REQUEST::CALLBACK", 0, 56),
    Member("Parent", "ARBITRATION_REPORT_BASE", 56, 432, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_BASE__START_GAME_CALLBACK = Type(
    "ARBITRATION_REPORT_BASE::START_GAME_CALLBACK\0"
    "ARBITRATION_REPORT_BASE\0"
    "Parent\0",
    64, 8, P | H, k_ARBITRATION_REPORT_BASE__START_GAME_CALLBACKMembers);

R::MEMBER k_ARBITRATION_REPORT_BASE__USERDATA_EVENT_HANDLERMembers[] = {
    Base("XQEVENT_MANAGER::HANDLER", 0, 48),
    Member("GameId", "u64", 48, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_BASE__USERDATA_EVENT_HANDLER = Type(
    "ARBITRATION_REPORT_BASE::USERDATA_EVENT_HANDLER\0"
    "GameId\0",
    56, 8, C | P | H, k_ARBITRATION_REPORT_BASE__USERDATA_EVENT_HANDLERMembers);

R::MEMBER k_ARBITRATION_REPORT_CONTESTMembers[] = {
    Base("ARBITRATION_REPORT_BASE", 0, 432),
    Member("CourtType", "string_crc", 432, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Score", "u64", 440, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_CONTEST = Type(
    "ARBITRATION_REPORT_CONTEST\0"
    "CourtType\0"
    "Score\0",
    448, 8, P | D | H, k_ARBITRATION_REPORT_CONTESTMembers);

R::MEMBER k_ARBITRATION_REPORT_FIRST_PARTY_TOURNAMENTMembers[] = {
    Base("ARBITRATION_REPORT_GAME", 0, 696),
    Member("EventId", "u64", 696, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_FIRST_PARTY_TOURNAMENT = Type(
    "ARBITRATION_REPORT_FIRST_PARTY_TOURNAMENT\0"
    "EventId\0",
    704, 8, P | D | H, k_ARBITRATION_REPORT_FIRST_PARTY_TOURNAMENTMembers);

R::MEMBER k_ARBITRATION_REPORT_FRANCHISE_BASEMembers[] = {
    Base("ARBITRATION_REPORT_GAME", 0, 696),
    Member("RelayAddress", "XQNETWORKADDRESS", 696, 8, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_FRANCHISE_BASE = Type(
    "ARBITRATION_REPORT_FRANCHISE_BASE\0"
    "RelayAddress\0",
    704, 8, P | D | H, k_ARBITRATION_REPORT_FRANCHISE_BASEMembers);

R::MEMBER k_ARBITRATION_REPORT_FRANCHISE_ONLINEMembers[] = {
    Base("ARBITRATION_REPORT_FRANCHISE_BASE", 0, 704),
    Member("LeagueId", "u64", 704, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("GameNumber", "u64", 712, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("IsPlayoffGame", "bool32", 720, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_FRANCHISE_ONLINE = Type(
    "ARBITRATION_REPORT_FRANCHISE_ONLINE\0"
    "LeagueId\0"
    "GameNumber\0"
    "IsPlayoffGame\0",
    728, 8, P | D | H, k_ARBITRATION_REPORT_FRANCHISE_ONLINEMembers);

R::ARRAY kA_ARBITRATION_REPORT_GAME_0[] = {Dim(2, "ONLINEARBITRATION_SIDE")};
R::MEMBER k_ARBITRATION_REPORT_GAMEMembers[] = {
    Base("ARBITRATION_REPORT_BASE", 0, 432),
    Member("Difficulty", "u64", 432, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("QuarterLengthInSeconds", "u64", 440, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("AreUsersControllingEntireTeams", "bool32", 448, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ContentSeasonIndex", "u8", 452, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TeamStats", "ARBITRATION_TEAM_STATS", 456, 120, R::STRUCT, PUBLIC | ALIGN(3), kA_ARBITRATION_REPORT_GAME_0,
           1),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_GAME = Type(
    "ARBITRATION_REPORT_GAME\0"
    "Difficulty\0"
    "QuarterLengthInSeconds\0"
    "AreUsersControllingEntireTeams\0"
    "ContentSeasonIndex\0"
    "TeamStats\0",
    696, 8, P | D | H, k_ARBITRATION_REPORT_GAMEMembers);

R::ARRAY kA_ARBITRATION_REPORT_MARLOWMODE_0[] = {Dim(3)};
R::MEMBER k_ARBITRATION_REPORT_MARLOWMODEMembers[] = {
    Base("ARBITRATION_REPORT_GAME", 0, 696),
    Member("GameName", "MARLOWMODE::MARLOWMODE_GAME", 696, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumStarsAchieved", "int", 700, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("WasStarAchieved", "bool32", 704, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2),
           kA_ARBITRATION_REPORT_MARLOWMODE_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_MARLOWMODE = Type(
    "ARBITRATION_REPORT_MARLOWMODE\0"
    "GameName\0"
    "NumStarsAchieved\0"
    "WasStarAchieved\0",
    720, 8, C | P | D | H, k_ARBITRATION_REPORT_MARLOWMODEMembers);

R::MEMBER k_ARBITRATION_REPORT_VORENTH_BASEMembers[] = {
    Base("ARBITRATION_REPORT_FRANCHISE_BASE", 0, 704),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_VORENTH_BASE =
    Type("ARBITRATION_REPORT_VORENTH_BASE\0", 704, 8, P | D | H, k_ARBITRATION_REPORT_VORENTH_BASEMembers);

R::MEMBER k_ARBITRATION_REPORT_VORENTH_DRILLMembers[] = {
    Base("ARBITRATION_REPORT_VORENTH_BASE", 0, 704),
    Member("ParkType", "string_crc", 704, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IsUserInitiatedDrill", "bool32", 708, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_VORENTH_DRILL = Type(
    "ARBITRATION_REPORT_VORENTH_DRILL\0"
    "ParkType\0"
    "IsUserInitiatedDrill\0",
    712, 8, P | D | H, k_ARBITRATION_REPORT_VORENTH_DRILLMembers);

R::MEMBER k_ARBITRATION_REPORT_VORENTH_QLXMembers[] = {
    Base("ARBITRATION_REPORT_VORENTH_BASE", 0, 704),
    Member("GameDifficulty", "GLOBALDATA_DIFFICULTY", 704, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumGamesFullyPlayedOnSticks", "int", 708, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("IsSimToEnd", "bool32", 712, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_VORENTH_QLX = Type(
    "ARBITRATION_REPORT_VORENTH_QLX\0"
    "GameDifficulty\0"
    "NumGamesFullyPlayedOnSticks\0"
    "IsSimToEnd\0",
    720, 8, P | D | H, k_ARBITRATION_REPORT_VORENTH_QLXMembers);

R::MEMBER k_ARBITRATION_REPORT_VORENTH_WORKOUTMembers[] = {
    Base("ARBITRATION_REPORT_BASE", 0, 432),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_VORENTH_WORKOUT =
    Type("ARBITRATION_REPORT_VORENTH_WORKOUT\0", 432, 8, P | D | H, k_ARBITRATION_REPORT_VORENTH_WORKOUTMembers);

R::MEMBER k_ARBITRATION_REPORT_WENDARMembers[] = {
    Base("ARBITRATION_REPORT_VORENTH_BASE", 0, 704),
    Member("GameIdEventHandler", "ARBITRATION_REPORT_WENDAR::GameIdEventHandler_STORAGE", 704, 56, R::STRUCT,
           NONSERIAL | ALIGN(3) | PUBLIC),
    Member("WENDAR", "ARBITRATION_COMPONENT_WENDAR", 760, 56, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("EventCache", "ARBITRATION_PARK_EVENT_CACHE", 816, 96, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_WENDAR = Type(
    "ARBITRATION_REPORT_WENDAR\0"
    "GameIdEventHandler\0"
    "WENDAR\0"
    "EventCache\0",
    912, 8, P | D | H, k_ARBITRATION_REPORT_WENDARMembers);

R::MEMBER k_ARBITRATION_REPORT_KASHLINMembers[] = {
    Base("ARBITRATION_REPORT_GAME", 0, 696),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_KASHLIN =
    Type("ARBITRATION_REPORT_KASHLIN\0", 696, 8, P | D | H, k_ARBITRATION_REPORT_KASHLINMembers);

R::MEMBER k_ARBITRATION_REPORT_PLAY_NOW_ONLINEMembers[] = {
    Base("ARBITRATION_REPORT_GAME", 0, 696),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_PLAY_NOW_ONLINE =
    Type("ARBITRATION_REPORT_PLAY_NOW_ONLINE\0", 696, 8, P | D | H, k_ARBITRATION_REPORT_PLAY_NOW_ONLINEMembers);

R::MEMBER k_ARBITRATION_REPORT_TALVENMembers[] = {
    Base("ARBITRATION_REPORT_VORENTH_BASE", 0, 704),
    Member("GameIdEventHandler", "ARBITRATION_REPORT_TALVEN::GameIdEventHandler_STORAGE", 704, 56, R::STRUCT,
           NONSERIAL | ALIGN(3) | PUBLIC),
    Member("WENDAR", "ARBITRATION_COMPONENT_WENDAR", 760, 56, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("EventCache", "ARBITRATION_PARK_EVENT_CACHE", 816, 96, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REPORT_TALVEN = Type(
    "ARBITRATION_REPORT_TALVEN\0"
    "GameIdEventHandler\0"
    "WENDAR\0"
    "EventCache\0",
    912, 8, P | D | H, k_ARBITRATION_REPORT_TALVENMembers);

R::ARRAY kA_ARBITRATION_USER_0[] = {Dim(16)};
R::MEMBER k_ARBITRATION_USERMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("UserId", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("UserIndex", "int", 16, 4, R::INT, PUBLIC | NONSERIAL | ALIGN(2)),
    Member("ControllerId", "int", 20, 4, R::INT, PUBLIC | NONSERIAL | ALIGN(2)),
    Member("Multiplayer", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(2)),
    Member("ReportGameId", "u64", 32, 8, R::INT, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(3)),
    Member("IsFake", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Win", "bool32", 44, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Loss", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Dropped", "bool32", 52, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Quit", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Completed", "bool32", 60, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CompletionStatus", "ONLINE_GAMECOMPLETION_STATUS", 64, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimePlayedInMinutes", "u64", 72, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("TimePlayedInSeconds", "u64", 80, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("NumberOfComponents", "uint", 88, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Components", "ARBITRATION_COMPONENT", 96, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_ARBITRATION_USER_0,
           1),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_USER = Type(
    "ARBITRATION_USER\0"
    "UserId\0"
    "UserIndex\0"
    "ControllerId\0"
    "Multiplayer\0"
    "ReportGameId\0"
    "IsFake\0"
    "Win\0"
    "Loss\0"
    "Dropped\0"
    "Quit\0"
    "Completed\0"
    "CompletionStatus\0"
    "TimePlayedInMinutes\0"
    "TimePlayedInSeconds\0"
    "NumberOfComponents\0"
    "ARBITRATION_COMPONENT\0"
    "Components\0",
    224, 8, P | D | H, k_ARBITRATION_USERMembers);

R::MEMBER k_ARBITRATION_USER_FRANCHISE_BASEMembers[] = {
    Base("ARBITRATION_USER_GAME", 0, 256),
    Member("CloudSaveId", "u64", 256, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("GameDate", "SCHEDULEDATE", 264, 4, R::STRUCT, PUBLIC | NONSERIAL | ALIGN(2)),
    Member("GameDateRaw", "u32", 268, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_USER_FRANCHISE_BASE = Type(
    "ARBITRATION_USER_FRANCHISE_BASE\0"
    "CloudSaveId\0"
    "GameDate\0"
    "GameDateRaw\0",
    272, 8, P | D | H, k_ARBITRATION_USER_FRANCHISE_BASEMembers);

R::MEMBER k_ARBITRATION_USER_GAMEMembers[] = {
    Base("ARBITRATION_USER", 0, 224),
    Member("TeamSide", "ONLINEARBITRATION_SIDE", 224, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerIndex", "int", 228, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TeammateRating", "ARBITRATION_COMPONENT_TEAMMATE_RATING", 232, 24, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_USER_GAME = Type(
    "ARBITRATION_USER_GAME\0"
    "TeamSide\0"
    "PlayerIndex\0"
    "TeammateRating\0",
    256, 8, P | D | H, k_ARBITRATION_USER_GAMEMembers);

R::MEMBER k_ARBITRATION_USER_VORENTH_BASEMembers[] = {
    Base("ARBITRATION_USER_FRANCHISE_BASE", 0, 272),
    Member("PlayerOvr", "int", 272, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_USER_VORENTH_BASE = Type(
    "ARBITRATION_USER_VORENTH_BASE\0"
    "PlayerOvr\0",
    280, 8, P | D | H, k_ARBITRATION_USER_VORENTH_BASEMembers);

R::MEMBER k_ARBITRATION_USER_WENDARMembers[] = {
    Base("ARBITRATION_USER_VORENTH_BASE", 0, 280),
    Member("ParkStreak", "u64", 280, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("NewParkStreak", "bool32", 288, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ParkAffiliation", "string_crc", 292, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EventClothingQualified", "bool32", 296, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MentorClothingQualified", "bool32", 300, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EventCache", "ARBITRATION_PARK_EVENT_CACHE", 304, 96, R::STRUCT, PUBLIC | NONSERIAL | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_USER_WENDAR = Type(
    "ARBITRATION_USER_WENDAR\0"
    "ParkStreak\0"
    "NewParkStreak\0"
    "ParkAffiliation\0"
    "EventClothingQualified\0"
    "MentorClothingQualified\0"
    "ARBITRATION_PARK_EVENT_CACHE\0"
    "EventCache\0",
    312, 8, P | D | H, k_ARBITRATION_USER_WENDARMembers);

R::ARRAY kA_ARBITRATION_USER_KASHLIN_0[] = {Dim(5)};
R::ARRAY kA_ARBITRATION_USER_KASHLIN_1[] = {Dim(13)};
R::MEMBER k_ARBITRATION_USER_KASHLINMembers[] = {
    Base("ARBITRATION_USER_GAME", 0, 256),
    Member("GameId", "u64", 256, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("LineupOvr", "u64", 264, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("MMR", "u32", 272, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserIntentionalFouls", "u16", 276, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GreenReleaseJumpshotsMade", "u16", 278, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GreenReleaseLayupsMade", "u16", 280, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GreenReleaseDunksMade", "u16", 282, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("AccomplishedAccolades", "ARBITRATION_KASHLIN_ACCOLADE", 288, 16, R::STRUCT, PUBLIC | ALIGN(3),
           kA_ARBITRATION_USER_KASHLIN_0, 1),
    Member("InstanceIdMapping", "ARBITRATION_KASHLIN_INSTANCE_ID_MAPPING", 368, 16, R::STRUCT, PUBLIC | ALIGN(3),
           kA_ARBITRATION_USER_KASHLIN_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_USER_KASHLIN = Type(
    "ARBITRATION_USER_KASHLIN\0"
    "GameId\0"
    "LineupOvr\0"
    "MMR\0"
    "UserIntentionalFouls\0"
    "GreenReleaseJumpshotsMade\0"
    "GreenReleaseLayupsMade\0"
    "GreenReleaseDunksMade\0"
    "AccomplishedAccolades\0"
    "InstanceIdMapping\0",
    576, 8, P | D | H, k_ARBITRATION_USER_KASHLINMembers);

R::MEMBER k_ARBITRATION_USER_PLAYNOW_ONLINEMembers[] = {
    Base("ARBITRATION_USER_GAME", 0, 256),
    Member("PlayerId", "u64", 256, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("TeamId", "u64", 264, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("LeagueId", "u64", 272, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("Tier", "u64", 280, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_USER_PLAYNOW_ONLINE = Type(
    "ARBITRATION_USER_PLAYNOW_ONLINE\0"
    "PlayerId\0"
    "TeamId\0"
    "LeagueId\0"
    "Tier\0",
    288, 8, P | D | H, k_ARBITRATION_USER_PLAYNOW_ONLINEMembers);

R::MEMBER k_ARBITRATION_USER_SPECIFIC_REPORTMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("NumberOfDecoupledComponents", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("DecoupledComponents", "ARBITRATION_COMPONENT", 16, 16, R::STRUCT, PUBLIC | PTR(2) | ALIGN(3)),
    Member("TimeElapsedInMinutes", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("TimeElapsedInSeconds", "u64", 32, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_USER_SPECIFIC_REPORT = Type(
    "ARBITRATION_USER_SPECIFIC_REPORT\0"
    "NumberOfDecoupledComponents\0"
    "ARBITRATION_COMPONENT\0"
    "DecoupledComponents\0"
    "TimeElapsedInMinutes\0"
    "TimeElapsedInSeconds\0",
    40, 8, P | D | H, k_ARBITRATION_USER_SPECIFIC_REPORTMembers);

R::MEMBER k_ARBITRATION_COMPONENTMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("ComponentName", "string_crc", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_COMPONENT = Type(
    "ARBITRATION_COMPONENT\0"
    "ComponentName\0",
    16, 8, P | D | H, k_ARBITRATION_COMPONENTMembers);

R::MEMBER k_ARBITRATION_COMPONENT_WENDARMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("Park", "string_crc", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkType", "string_crc", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkCourtName", "string_crc", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkCourtType", "string_crc", 20, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ParkCourtIndex", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("ParkStreak", "u64", 32, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("EventId", "u64", 40, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("SurpriseMechanicsId", "u64", 48, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_COMPONENT_WENDAR = Type(
    "ARBITRATION_COMPONENT_WENDAR\0"
    "Park\0"
    "ParkType\0"
    "ParkCourtName\0"
    "ParkCourtType\0"
    "ParkCourtIndex\0"
    "ParkStreak\0"
    "EventId\0"
    "SurpriseMechanicsId\0",
    56, 8, C | P | D | H, k_ARBITRATION_COMPONENT_WENDARMembers);

R::MEMBER k_ARBITRATION_COMPONENT_TEAMMATE_RATINGMembers[] = {
    Member("TeammateRating", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("GoodShotDefense", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MultiDefenseStops", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SmartDoubleTeam", "int", 12, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("StoppedFastbreak", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("StoppedAlleyPass", "int", 20, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_COMPONENT_TEAMMATE_RATING = Type(
    "ARBITRATION_COMPONENT_TEAMMATE_RATING\0"
    "TeammateRating\0"
    "GoodShotDefense\0"
    "MultiDefenseStops\0"
    "SmartDoubleTeam\0"
    "StoppedFastbreak\0"
    "StoppedAlleyPass\0",
    24, 4, C, k_ARBITRATION_COMPONENT_TEAMMATE_RATINGMembers);

R::MEMBER k_ARBITRATION_BADGE_PROGRESSMembers[] = {
    Member("ProgressDelta", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ProgressTotal", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UpgradePointsDelta", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("UpgradePointsTotal", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_BADGE_PROGRESS = Type(
    "ARBITRATION_BADGE_PROGRESS\0"
    "ProgressDelta\0"
    "ProgressTotal\0"
    "UpgradePointsDelta\0"
    "UpgradePointsTotal\0",
    16, 4, C, k_ARBITRATION_BADGE_PROGRESSMembers);

R::MEMBER k_ARBITRATION_DRILL_WORKOUT_RESULTMembers[] = {
    Base("ARBITRATION_COMPONENT", 0, 16),
    Member("Medal", "string_crc", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Score", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasAborted", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_DRILL_WORKOUT_RESULT = Type(
    "ARBITRATION_DRILL_WORKOUT_RESULT\0"
    "Medal\0"
    "Score\0"
    "WasAborted\0",
    32, 8, C | P | H, k_ARBITRATION_DRILL_WORKOUT_RESULTMembers);

R::ARRAY kA_ARBITRATION_GRIND_POINTS_0[] = {Dim(376, "CAREERMODE_TRACKING::EVENT")};
R::ARRAY kA_ARBITRATION_GRIND_POINTS_1[] = {Dim(6, "CAREERMODE_TRACKING::GRIND_POINTS_SOURCE")};
R::ARRAY kA_ARBITRATION_GRIND_POINTS_2[] = {Dim(6, "CAREERMODE_ATTRIBUTE_CATEGORY")};
R::MEMBER k_ARBITRATION_GRIND_POINTSMembers[] = {
    Base("ARBITRATION_COMPONENT", 0, 16),
    Member("LocationContext", "CAREERMODE_TRACKING::LOCATION_CONTEXT", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EventId", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("TrackingEvents", "ARBITRATION_TRACKING_EVENT_DATA", 32, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_ARBITRATION_GRIND_POINTS_0, 1),
    Member("GrindPointsDeltaWithoutMultipliers", "u32", 3040, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GrindPointsDelta", "u32", 3044, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GrindPointsTotal", "u32", 3048, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GrindPointsSources", "ARBITRATION_GRIND_POINTS_SOURCE", 3052, 80, R::STRUCT, PUBLIC | ALIGN(2),
           kA_ARBITRATION_GRIND_POINTS_1, 1),
    Member("DrillPointsDelta", "int", 3532, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BadgeProgress", "ARBITRATION_BADGE_PROGRESS", 3536, 16, R::STRUCT, PUBLIC | ALIGN(2),
           kA_ARBITRATION_GRIND_POINTS_2, 1),
    Member("SkillLevelProgressDelta", "float", 3632, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SkillLevelProgressTotal", "float", 3636, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BoostUsageLocation", "SKILL_BOOSTS_USAGE_LOCATION", 3640, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsOnMaxOutHack", "bool32", 3644, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_GRIND_POINTS = Type(
    "ARBITRATION_GRIND_POINTS\0"
    "LocationContext\0"
    "EventId\0"
    "TrackingEvents\0"
    "GrindPointsDeltaWithoutMultipliers\0"
    "GrindPointsDelta\0"
    "GrindPointsTotal\0"
    "GrindPointsSources\0"
    "DrillPointsDelta\0"
    "BadgeProgress\0"
    "SkillLevelProgressDelta\0"
    "SkillLevelProgressTotal\0"
    "BoostUsageLocation\0"
    "IsOnMaxOutHack\0",
    3648, 8, P | D | H, k_ARBITRATION_GRIND_POINTSMembers);

R::ARRAY kA_ARBITRATION_GRIND_POINTS_SOURCE_0[] = {Dim(18, "CAREERMODE_TRACKING::GRIND_POINTS_MULTIPLIER_TYPE")};
R::MEMBER k_ARBITRATION_GRIND_POINTS_SOURCEMembers[] = {
    Member("PointsDeltaWithoutMultipliers", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Multipliers", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_ARBITRATION_GRIND_POINTS_SOURCE_0, 1),
    Member("PointsDelta", "u32", 76, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_GRIND_POINTS_SOURCE = Type(
    "ARBITRATION_GRIND_POINTS_SOURCE\0"
    "PointsDeltaWithoutMultipliers\0"
    "Multipliers\0"
    "PointsDelta\0",
    80, 4, C, k_ARBITRATION_GRIND_POINTS_SOURCEMembers);

R::MEMBER k_ARBITRATION_MATCHMAKING_RATINGMembers[] = {
    Base("ARBITRATION_COMPONENT", 0, 16),
    Member("MatchmakingRatingDelta", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("NewMatchmakingRating", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_MATCHMAKING_RATING = Type(
    "ARBITRATION_MATCHMAKING_RATING\0"
    "MatchmakingRatingDelta\0"
    "NewMatchmakingRating\0",
    24, 8, P | D | H, k_ARBITRATION_MATCHMAKING_RATINGMembers);

R::MEMBER k_ARBITRATION_KASHLIN_ACCOLADEMembers[] = {
    Member("AccoladeType", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayerId", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_KASHLIN_ACCOLADE = Type(
    "ARBITRATION_KASHLIN_ACCOLADE\0"
    "AccoladeType\0"
    "PlayerId\0",
    16, 8, C, k_ARBITRATION_KASHLIN_ACCOLADEMembers);

R::MEMBER k_ARBITRATION_KASHLIN_INSTANCE_ID_MAPPINGMembers[] = {
    Member("RosterId", "uint", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("InstanceId", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_KASHLIN_INSTANCE_ID_MAPPING = Type(
    "ARBITRATION_KASHLIN_INSTANCE_ID_MAPPING\0"
    "RosterId\0"
    "InstanceId\0",
    16, 8, C, k_ARBITRATION_KASHLIN_INSTANCE_ID_MAPPINGMembers);

R::ARRAY kA_ARBITRATION_PARK_EVENT_CACHE_0[] = {Dim(15)};
R::MEMBER k_ARBITRATION_PARK_EVENT_CACHEMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("EventType", "ZT_WORLD::EVENT_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EventTypeCrc", "string_crc", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("EventId", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("CourtIndex", "int", 24, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("InfectedUsers", "bool32", 28, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2), kA_ARBITRATION_PARK_EVENT_CACHE_0,
           1),
    Member("ReqClothingCrc", "string_crc", 88, 4, R::STRUCT, PUBLIC | NONSERIAL | ALIGN(2)),
    Member("ReqMentorClothingCrc", "string_crc", 92, 4, R::STRUCT, PUBLIC | NONSERIAL | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_PARK_EVENT_CACHE = Type(
    "ARBITRATION_PARK_EVENT_CACHE\0"
    "EventType\0"
    "EventTypeCrc\0"
    "EventId\0"
    "CourtIndex\0"
    "InfectedUsers\0"
    "ReqClothingCrc\0"
    "ReqMentorClothingCrc\0",
    96, 8, C | P | D | H, k_ARBITRATION_PARK_EVENT_CACHEMembers);

R::MEMBER k_ARBITRATION_PLAYER_STATSMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("UserId", "u64", 8, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("PlayerId", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerIndex", "int", 20, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerRating", "int", 24, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerOfTheGame", "bool32", 28, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Position", "PLAYERDATA_POSITION", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Assists", "u16", 36, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Blocks", "u16", 38, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DefensiveFieldGoalsMade", "u16", 40, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DefensiveFieldGoalsAttempted", "u16", 42, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DefensiveRebounds", "u16", 44, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DoubleDoubles", "u16", 46, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Dunks", "u16", 48, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FastBreakPoints", "u16", 50, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FieldGoalsAttempted", "u16", 52, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FieldGoalsMade", "u16", 54, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Fouls", "u16", 56, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FourPointShotsMade", "u16", 58, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FourPointShotsAttempted", "u16", 60, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FreeThrowsAttempted", "u16", 62, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FreeThrowsMade", "u16", 64, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GamesStarted", "u16", 66, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Layups", "u16", 68, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("MinutesPlayed", "u16", 70, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OffensiveRebounds", "u16", 72, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PlusMinus", "s16", 74, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("Points", "u16", 76, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PointsAllowed", "u16", 78, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PointsInPaint", "u16", 80, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PointsOffPostPlay", "u16", 82, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Possessions", "u16", 84, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Rebounds", "u16", 86, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SecondChancePoints", "u16", 88, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Steals", "u16", 90, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ThreePointShotsAttempted", "u16", 92, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ThreePointShotsMade", "u16", 94, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TripleDoubles", "u16", 96, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Turnovers", "u16", 98, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TwoPointShotsMade", "u16", 100, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GreenReleaseTotalMade", "u16", 102, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GreenReleaseTwoPointJumpshotsMade", "u16", 104, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GreenReleaseThreePointJumpshotsMade", "u16", 106, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GreenReleaseLayupsMade", "u16", 108, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("GreenReleaseDunksMade", "u16", 110, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_PLAYER_STATS = Type(
    "ARBITRATION_PLAYER_STATS\0"
    "UserId\0"
    "PlayerId\0"
    "PlayerIndex\0"
    "PlayerRating\0"
    "PlayerOfTheGame\0"
    "Position\0"
    "Assists\0"
    "Blocks\0"
    "DefensiveFieldGoalsMade\0"
    "DefensiveFieldGoalsAttempted\0"
    "DefensiveRebounds\0"
    "DoubleDoubles\0"
    "Dunks\0"
    "FastBreakPoints\0"
    "FieldGoalsAttempted\0"
    "FieldGoalsMade\0"
    "Fouls\0"
    "FourPointShotsMade\0"
    "FourPointShotsAttempted\0"
    "FreeThrowsAttempted\0"
    "FreeThrowsMade\0"
    "GamesStarted\0"
    "Layups\0"
    "MinutesPlayed\0"
    "OffensiveRebounds\0"
    "PlusMinus\0"
    "Points\0"
    "PointsAllowed\0"
    "PointsInPaint\0"
    "PointsOffPostPlay\0"
    "Possessions\0"
    "Rebounds\0"
    "SecondChancePoints\0"
    "Steals\0"
    "ThreePointShotsAttempted\0"
    "ThreePointShotsMade\0"
    "TripleDoubles\0"
    "Turnovers\0"
    "TwoPointShotsMade\0"
    "GreenReleaseTotalMade\0"
    "GreenReleaseTwoPointJumpshotsMade\0"
    "GreenReleaseThreePointJumpshotsMade\0"
    "GreenReleaseLayupsMade\0"
    "GreenReleaseDunksMade\0",
    112, 8, C | P | D | H, k_ARBITRATION_PLAYER_STATSMembers);

R::ARRAY kA_ARBITRATION_REP_POINTS_0[] = {Dim(4, "CAREERMODE_TRACKING::REP_POINTS_CATEGORY")};
R::ARRAY kA_ARBITRATION_REP_POINTS_1[] = {Dim(4, "CAREERMODE_TRACKING::REP_MULTIPLIER_TYPE")};
R::MEMBER k_ARBITRATION_REP_POINTSMembers[] = {
    Base("ARBITRATION_COMPONENT", 0, 16),
    Member("RepPointsDeltaWithoutMultipliers", "int", 16, 4, R::INT, PUBLIC | ALIGN(2), kA_ARBITRATION_REP_POINTS_0, 1),
    Member("Multipliers", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_ARBITRATION_REP_POINTS_1, 1),
    Member("RepPointsDelta", "int", 48, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("RepPointsTotal", "u32", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_REP_POINTS = Type(
    "ARBITRATION_REP_POINTS\0"
    "RepPointsDeltaWithoutMultipliers\0"
    "Multipliers\0"
    "RepPointsDelta\0"
    "RepPointsTotal\0",
    56, 8, P | D | H, k_ARBITRATION_REP_POINTSMembers);

R::MEMBER k_ARBITRATION_TEAM_STATSMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("IsUserTeam", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UserId", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("TeamId", "int", 24, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TeamRating", "int", 28, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("TeamProficiency", "int", 32, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("NumberOfPlayers", "int", 36, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Assists", "u16", 40, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("BenchPoints", "u16", 42, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Blocks", "u16", 44, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("DoubleDoubles", "u16", 46, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Dunks", "u16", 48, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FastBreakPoints", "u16", 50, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FieldGoalsAttempted", "u16", 52, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FieldGoalsMade", "u16", 54, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Fouls", "u16", 56, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FourPointShotsAttempted", "u16", 58, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FourPointShotsMade", "u16", 60, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FreeThrowsAttempted", "u16", 62, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("FreeThrowsMade", "u16", 64, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Layups", "u16", 66, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("OffensiveRebounds", "u16", 68, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Points", "u16", 70, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PointsInPaint", "u16", 72, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PointsOffPostPlay", "u16", 74, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PointsOffTurnovers", "u16", 76, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Possessions", "u16", 78, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Rebounds", "u16", 80, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("SecondChancePoints", "u16", 82, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Steals", "u16", 84, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ThreePointShotsAttempted", "u16", 86, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("ThreePointShotsMade", "u16", 88, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TripleDoubles", "u16", 90, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TotalPointsAllowed", "u16", 92, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Turnovers", "u16", 94, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("TurnoversForced", "u16", 96, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("InitiatedQuickPlays", "u16", 98, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("InitiatedPositionalPlays", "u16", 100, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("NumPlayerStats", "uint", 104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerStats", "ARBITRATION_PLAYER_STATS", 112, 112, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_TEAM_STATS = Type(
    "ARBITRATION_TEAM_STATS\0"
    "IsUserTeam\0"
    "UserId\0"
    "TeamId\0"
    "TeamRating\0"
    "TeamProficiency\0"
    "NumberOfPlayers\0"
    "Assists\0"
    "BenchPoints\0"
    "Blocks\0"
    "DoubleDoubles\0"
    "Dunks\0"
    "FastBreakPoints\0"
    "FieldGoalsAttempted\0"
    "FieldGoalsMade\0"
    "Fouls\0"
    "FourPointShotsAttempted\0"
    "FourPointShotsMade\0"
    "FreeThrowsAttempted\0"
    "FreeThrowsMade\0"
    "Layups\0"
    "OffensiveRebounds\0"
    "Points\0"
    "PointsInPaint\0"
    "PointsOffPostPlay\0"
    "PointsOffTurnovers\0"
    "Possessions\0"
    "Rebounds\0"
    "SecondChancePoints\0"
    "Steals\0"
    "ThreePointShotsAttempted\0"
    "ThreePointShotsMade\0"
    "TripleDoubles\0"
    "TotalPointsAllowed\0"
    "Turnovers\0"
    "TurnoversForced\0"
    "InitiatedQuickPlays\0"
    "InitiatedPositionalPlays\0"
    "NumPlayerStats\0"
    "ARBITRATION_PLAYER_STATS\0"
    "PlayerStats\0",
    120, 8, C | P | D | H, k_ARBITRATION_TEAM_STATSMembers);

R::MEMBER k_ARBITRATION_TRACKING_EVENT_DATAMembers[] = {
    Member("EventCount", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("EventPoints", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_TRACKING_EVENT_DATA = Type(
    "ARBITRATION_TRACKING_EVENT_DATA\0"
    "EventCount\0"
    "EventPoints\0",
    8, 4, C, k_ARBITRATION_TRACKING_EVENT_DATAMembers);

R::MEMBER k_ARBITRATION_XQ_EARN_CONTRACTMembers[] = {
    Base("ARBITRATION_COMPONENT", 0, 16),
    Member("PostGameContractEarnData", "CAREERMODE_TEAM_INTEREST::POST_GAME_CONTRACT_XQ_EARN_DATA", 16, 60, R::STRUCT,
           PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_XQ_EARN_CONTRACT = Type(
    "ARBITRATION_XQ_EARN_CONTRACT\0"
    "PostGameContractEarnData\0",
    80, 8, P | D | H, k_ARBITRATION_XQ_EARN_CONTRACTMembers);

R::MEMBER k_ARBITRATION_XQ_EARN_SKILLPOINTSMembers[] = {
    Base("ARBITRATION_COMPONENT", 0, 16),
    Member("NegotiatedTeammateGradeBonusMultiplierData", "CAREERMODE_TEAM_INTEREST::POST_GAME_CONTRACT_XQ_EARN_DATA",
           16, 60, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PostGameSkillPointsEarnData", "POST_GAME_SKILL_POINTS_XQ_EARN_DATA", 76, 56, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ARBITRATION_XQ_EARN_SKILLPOINTS = Type(
    "ARBITRATION_XQ_EARN_SKILLPOINTS\0"
    "NegotiatedTeammateGradeBonusMultiplierData\0"
    "PostGameSkillPointsEarnData\0",
    136, 8, P | D | H, k_ARBITRATION_XQ_EARN_SKILLPOINTSMembers);

R::ARRAY kA_POST_GAME_SKILL_POINTS_XQ_EARN_DATA_0[] = {Dim(9, "GAMEOBJECTIVE_STAT")};
R::MEMBER k_POST_GAME_SKILL_POINTS_XQ_EARN_DATAMembers[] = {
    Member("PlayerStat", "int", 0, 4, R::INT, PUBLIC | ALIGN(2), kA_POST_GAME_SKILL_POINTS_XQ_EARN_DATA_0, 1),
    Member("SkillPointsForTeammateGrade", "int", 36, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("IsPlayerOfTheGame", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayerSecondsPlayed", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsStoryOver", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Difficulty", "GLOBALDATA_DIFFICULTY", 52, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_POST_GAME_SKILL_POINTS_XQ_EARN_DATA = Type(
    "POST_GAME_SKILL_POINTS_XQ_EARN_DATA\0"
    "PlayerStat\0"
    "SkillPointsForTeammateGrade\0"
    "IsPlayerOfTheGame\0"
    "PlayerSecondsPlayed\0"
    "IsStoryOver\0"
    "Difficulty\0",
    56, 4, C, k_POST_GAME_SKILL_POINTS_XQ_EARN_DATAMembers);

R::MEMBER k_ONLINE_STORE_ITEM_BOOSTMembers[] = {
    Member("Attribute", "CAREERMODE_ATTRIBUTE_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("Value", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(4, 0)),
};
XQREFLECTION_TYPE_REGISTRATION k_ONLINE_STORE_ITEM_BOOST = Type(
    "ONLINE_STORE_ITEM_BOOST\0"
    "Attribute\0"
    "Value\0",
    8, 4, C, k_ONLINE_STORE_ITEM_BOOSTMembers);

R::ARRAY kA_ONLINE_STORE_ITEM_INFO_0[] = {Dim(7)};
R::ARRAY kA_ONLINE_STORE_ITEM_INFO_1[] = {Dim(5)};
R::ARRAY kA_ONLINE_STORE_ITEM_INFO_2[] = {Dim(64)};
R::ARRAY kA_ONLINE_STORE_ITEM_INFO_3[] = {Dim(4)};
R::ARRAY kA_ONLINE_STORE_ITEM_INFO_4[] = {Dim(4)};
R::ARRAY kA_ONLINE_STORE_ITEM_INFO_5[] = {Dim(4)};
R::MEMBER k_ONLINE_STORE_ITEM_INFOMembers[] = {
    Member("Parm1", "s64", 0, 8, R::INT, PUBLIC | ALIGN(3)),
    Member("Parm2", "s64", 8, 8, R::INT, PUBLIC | ALIGN(3)),
    Member("ContentGUIDs", "char8", 16, 1, R::CHAR, UNSIGNED | PUBLIC | PTR(1) | ALIGN(3), kA_ONLINE_STORE_ITEM_INFO_0,
           1),
    Member("NameCrc", "string_crc", 72, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SubNameCrc", "string_crc", 76, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CrcId", "string_crc", 80, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ClientName", "string_crc", 84, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PairedEquipItems", "string_crc", 88, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_ONLINE_STORE_ITEM_INFO_1, 1),
    Member("ColorGroupType", "string_crc", 108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomShoeName", "char16", 112, 2, R::CHAR, UNSIGNED | PUBLIC | ALIGN(1), kA_ONLINE_STORE_ITEM_INFO_2, 1),
    Member("ColorGroup", "string_crc", 240, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BodyPartSlots", "PLAYERACCESSORYDATA_SLOT", 244, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0),
           kA_ONLINE_STORE_ITEM_INFO_3, 1),
    Member("BodyPartClearSlots", "PLAYERACCESSORYDATA_SLOT", 248, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0),
           kA_ONLINE_STORE_ITEM_INFO_4, 1),
    Member("ClosetCategoryClearSlots", "u32", 252, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ClosetCategoryRequiredSlots", "u32", 256, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StoreSortingIndex", "u32", 260, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NameSortingIndex", "u32", 264, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThumbnailGUID", "char8", 272, 1, R::CHAR, UNSIGNED | PUBLIC | PTR(1) | ALIGN(3)),
    Member("AttributeBoosts", "ONLINE_STORE_ITEM_BOOST", 280, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_ONLINE_STORE_ITEM_INFO_5, 1),
    Member("RepBoostBrand", "string_crc", 312, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuestTag", "string_crc", 316, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InfoTag", "string_crc", 320, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CouponPtr", "ONLINESTORE::GET_COUPON_DATA", 328, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("OriginPrice", "u32", 336, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(26, 0)),
    Member("DisplayFlag", "ONLINE_STORE_DISPLAY_FLAG", 336, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 26)),
    Member("Type", "ONLINE_STORE_ITEM_TYPE", 336, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("Price", "u32", 340, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(26, 0)),
    Member("CountRemaining", "ONLINE_STORE_ITEM_REMAINING_COUNT", 340, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 26)),
    Member("NumContentGUIDs", "u32", 340, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 29)),
    Member("PriceOverride", "u32", 344, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("StoreCategory", "ONLINE_STORE_STORE_CAT", 344, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("ClosetCategory", "ONLINE_STORE_CLOSET_CATEGORY", 344, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("TeamId", "u32", 348, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(11, 0)),
    Member("EndorsementTier", "u32", 348, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 11)),
    Member("Brand", "PLAYERACCESSORYDATA_BRAND", 348, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 15)),
    Member("FreeAfterContractTier", "u32", 348, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 20)),
    Member("RequiredRepLevel", "PARK_REP_LEVEL", 348, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 25)),
    Member("IsNew", "bool32", 348, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("LookCategory", "u32", 352, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 0)),
    Member("ItemCategory", "ONLINE_STORE_ITEM_CATEGORY", 352, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 5)),
    Member("ItemSubCategory", "ONLINE_STORE_ITEM_SUBCATEGORY", 352, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2) | BITS(5, 11)),
    Member("OwnedCount", "u32", 352, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 16)),
    Member("GroupItemOwnedCount", "u32", 352, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(7, 23)),
    Member("HasBoostAbility", "bool32", 352, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("HasAnimatedTexture", "bool32", 352, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 31)),
    Member("SeasonLevelUnlock", "u32", 356, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("ItemId", "int", 360, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ONLINE_STORE_ITEM_INFO = Type(
    "ONLINE_STORE_ITEM_INFO\0"
    "Parm1\0"
    "Parm2\0"
    "ContentGUIDs\0"
    "NameCrc\0"
    "SubNameCrc\0"
    "CrcId\0"
    "ClientName\0"
    "PairedEquipItems\0"
    "ColorGroupType\0"
    "CustomShoeName\0"
    "ColorGroup\0"
    "BodyPartSlots\0"
    "BodyPartClearSlots\0"
    "ClosetCategoryClearSlots\0"
    "ClosetCategoryRequiredSlots\0"
    "StoreSortingIndex\0"
    "NameSortingIndex\0"
    "ThumbnailGUID\0"
    "AttributeBoosts\0"
    "RepBoostBrand\0"
    "QuestTag\0"
    "InfoTag\0"
    "ONLINESTORE::GET_COUPON_DATA\0"
    "CouponPtr\0"
    "OriginPrice\0"
    "DisplayFlag\0"
    "Type\0"
    "Price\0"
    "CountRemaining\0"
    "NumContentGUIDs\0"
    "PriceOverride\0"
    "StoreCategory\0"
    "ClosetCategory\0"
    "TeamId\0"
    "EndorsementTier\0"
    "Brand\0"
    "FreeAfterContractTier\0"
    "RequiredRepLevel\0"
    "IsNew\0"
    "LookCategory\0"
    "ItemCategory\0"
    "ItemSubCategory\0"
    "OwnedCount\0"
    "GroupItemOwnedCount\0"
    "HasBoostAbility\0"
    "HasAnimatedTexture\0"
    "SeasonLevelUnlock\0"
    "ItemId\0",
    368, 8, C | H, k_ONLINE_STORE_ITEM_INFOMembers);

R::MEMBER k_PLAYER_SERVER_DESTINATIONMembers[] = {
    Member("location", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("facing", "angle", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("gotNextLocation", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("gotNextFacing", "angle", 48, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_SERVER_DESTINATION = Type(
    "PLAYER_SERVER_DESTINATION\0"
    "location\0"
    "facing\0"
    "gotNextLocation\0"
    "gotNextFacing\0",
    64, 16, C, k_PLAYER_SERVER_DESTINATIONMembers);

XQREFLECTION_TYPE_REGISTRATION k_KASHLIN_TOVRIN_DATA = EmptyType("KASHLIN_TOVRIN_DATA\0", 96696, 1, C | H);

R::MEMBER k_KASHLIN_NEW_CARDMembers[] = {
    Member("CardId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CardType", "KASHLIN_ITEM_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_KASHLIN_NEW_CARD = Type(
    "KASHLIN_NEW_CARD\0"
    "CardId\0"
    "CardType\0",
    8, 4, C, k_KASHLIN_NEW_CARDMembers);

R::ARRAY kA_KASHLIN_NEW_CARD_MANAGER_INTERNAL_0[] = {Dim(2000)};
R::MEMBER k_KASHLIN_NEW_CARD_MANAGER_INTERNALMembers[] = {
    Member("NewCards", "KASHLIN_NEW_CARD", 0, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_KASHLIN_NEW_CARD_MANAGER_INTERNAL_0,
           1),
    Member("FirstFree", "u32", 16000, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_KASHLIN_NEW_CARD_MANAGER_INTERNAL = Type(
    "KASHLIN_NEW_CARD_MANAGER_INTERNAL\0"
    "NewCards\0"
    "FirstFree\0",
    16004, 4, C, k_KASHLIN_NEW_CARD_MANAGER_INTERNALMembers);

R::ARRAY kA_KASHLIN_PLAYER_STAT_MANAGER_INTERNAL_0[] = {Dim(5000)};
R::MEMBER k_KASHLIN_PLAYER_STAT_MANAGER_INTERNALMembers[] = {
    Member("PlayerStat", "KASHLIN_PLAYER_STAT", 0, 52, R::STRUCT, PUBLIC | ALIGN(2),
           kA_KASHLIN_PLAYER_STAT_MANAGER_INTERNAL_0, 1),
    Member("FirstFree", "u32", 260000, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NeedInit", "bool8", 260004, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_KASHLIN_PLAYER_STAT_MANAGER_INTERNAL = Type(
    "KASHLIN_PLAYER_STAT_MANAGER_INTERNAL\0"
    "PlayerStat\0"
    "FirstFree\0"
    "NeedInit\0",
    260008, 4, C, k_KASHLIN_PLAYER_STAT_MANAGER_INTERNALMembers);

R::MEMBER k_KASHLIN_TEAMCREATE_DATAMembers[] = {
    Member("CustomHomeUniform", "CUSTOMUNIFORMDATA", 0, 4020, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomAwayUniform", "CUSTOMUNIFORMDATA", 4020, 4020, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CustomAltUniform", "CUSTOMUNIFORMDATA", 8040, 4020, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HomeUniform", "UNIFORMDATA", 12064, 336, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AwayUniform", "UNIFORMDATA", 12400, 336, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AltUniform", "UNIFORMDATA", 12736, 336, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Stadium", "STADIUMDATA", 13072, 4860, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LogoData", "TEAMDATA", 17936, 4696, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("HasCreatedUniforms", "bool8", 22632, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HasUsedCoachCard", "bool8", 22633, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_KASHLIN_TEAMCREATE_DATA = Type(
    "KASHLIN_TEAMCREATE_DATA\0"
    "CustomHomeUniform\0"
    "CustomAwayUniform\0"
    "CustomAltUniform\0"
    "HomeUniform\0"
    "AwayUniform\0"
    "AltUniform\0"
    "Stadium\0"
    "LogoData\0"
    "HasCreatedUniforms\0"
    "HasUsedCoachCard\0",
    22640, 8, C | H, k_KASHLIN_TEAMCREATE_DATAMembers);

R::ARRAY kA_KASHLIN_USER_DATA_0[] = {Dim(1250)};
R::ARRAY kA_KASHLIN_USER_DATA_1[] = {Dim(1250)};
R::ARRAY kA_KASHLIN_USER_DATA_2[] = {Dim(44, "HELP_SCREEN_TYPE")};
R::ARRAY kA_KASHLIN_USER_DATA_3[] = {Dim(51200)};
R::ARRAY kA_KASHLIN_USER_DATA_4[] = {Dim(25600)};
R::ARRAY kA_KASHLIN_USER_DATA_5[] = {Dim(5120)};
R::ARRAY kA_KASHLIN_USER_DATA_6[] = {Dim(2048)};
R::ARRAY kA_KASHLIN_USER_DATA_7[] = {Dim(2048)};
R::ARRAY kA_KASHLIN_USER_DATA_8[] = {Dim(2048)};
R::ARRAY kA_KASHLIN_USER_DATA_9[] = {Dim(2048)};
R::ARRAY kA_KASHLIN_USER_DATA_10[] = {Dim(2048)};
R::ARRAY kA_KASHLIN_USER_DATA_11[] = {Dim(9)};
R::MEMBER k_KASHLIN_USER_DATAMembers[] = {
    Member("CollectionComplete_AwardOverlay_Shown", "bool8", 0, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_KASHLIN_USER_DATA_0, 1),
    Member("CollectionComplete_CollectionOverlay_Shown", "bool8", 1250, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0),
           kA_KASHLIN_USER_DATA_1, 1),
    Member("TutorialOverlayShown", "bool8", 2500, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_KASHLIN_USER_DATA_2, 1),
    Member("PrevNumAuctionOutcomes", "int", 2544, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("UnopenedPackContents", "u8", 2548, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_KASHLIN_USER_DATA_3, 1),
    Member("UnopenedPackInfo", "u8", 53748, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_KASHLIN_USER_DATA_4, 1),
    Member("UnopenedBoxInfo", "u8", 79348, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_KASHLIN_USER_DATA_5, 1),
    Member("SinglePlayerNavInfo", "u8", 84468, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_KASHLIN_USER_DATA_6, 1),
    Member("MultiPlayerNavInfo", "u8", 86516, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_KASHLIN_USER_DATA_7, 1),
    Member("MarketNavInfo", "u8", 88564, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_KASHLIN_USER_DATA_8, 1),
    Member("CollectionNavInfo", "u8", 90612, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_KASHLIN_USER_DATA_9, 1),
    Member("MiscNavInfo", "u8", 92660, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_KASHLIN_USER_DATA_10, 1),
    Member("Gameplan", "GAMEPLAN", 94708, 888, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AgendaTrackingList", "u64", 95600, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3), kA_KASHLIN_USER_DATA_11, 1),
    Member("SeasonLevel", "u32", 95672, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HasPendingPacks", "bool32", 95676, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentPendingPackIndex", "int", 95680, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerLockIndex_DefaultLineup", "int", 95684, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerLockIndex_RoyaleLineup", "int", 95688, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerLockIndex_DraftLineup", "int", 95692, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerLockIndex_ClutchTimeOnlineLineup", "int", 95696, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PlayerLockIndex_ClutchTimeOfflineLineup", "int", 95700, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PostReleaseU64_1", "u64", 95704, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("PostReleaseU64_2", "u64", 95712, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("PostReleaseInt_1", "int", 95720, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PostReleaseInt_2", "int", 95724, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PostReleaseCrc_1", "string_crc", 95728, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PostReleaseCrc_2", "string_crc", 95732, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PostReleaseBool_1", "bool32", 95736, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PostReleaseBool_2", "bool32", 95740, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_KASHLIN_USER_DATA = Type(
    "KASHLIN_USER_DATA\0"
    "CollectionComplete_AwardOverlay_Shown\0"
    "CollectionComplete_CollectionOverlay_Shown\0"
    "TutorialOverlayShown\0"
    "PrevNumAuctionOutcomes\0"
    "UnopenedPackContents\0"
    "UnopenedPackInfo\0"
    "UnopenedBoxInfo\0"
    "SinglePlayerNavInfo\0"
    "MultiPlayerNavInfo\0"
    "MarketNavInfo\0"
    "CollectionNavInfo\0"
    "MiscNavInfo\0"
    "Gameplan\0"
    "AgendaTrackingList\0"
    "SeasonLevel\0"
    "HasPendingPacks\0"
    "CurrentPendingPackIndex\0"
    "PlayerLockIndex_DefaultLineup\0"
    "PlayerLockIndex_RoyaleLineup\0"
    "PlayerLockIndex_DraftLineup\0"
    "PlayerLockIndex_ClutchTimeOnlineLineup\0"
    "PlayerLockIndex_ClutchTimeOfflineLineup\0"
    "PostReleaseU64_1\0"
    "PostReleaseU64_2\0"
    "PostReleaseInt_1\0"
    "PostReleaseInt_2\0"
    "PostReleaseCrc_1\0"
    "PostReleaseCrc_2\0"
    "PostReleaseBool_1\0"
    "PostReleaseBool_2\0",
    95744, 8, C, k_KASHLIN_USER_DATAMembers);

R::MEMBER k_ZT_WORLD__FOLLOWMembers[] = {
    Base("BHV_QLX_BASE", 0, 32),
    Member("PetInfo", "ZT_WORLD::FOLLOW::__t", 32, 24, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__FOLLOW = Type(
    "ZT_WORLD::FOLLOW\0"
    "PetInfo\0",
    56, 8, P | H, k_ZT_WORLD__FOLLOWMembers);

R::MEMBER k_ZT_WORLD__FOLLOW____tMembers[] = {
    Member("Owner", "ZT_WORLD::PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("State", "ZT_WORLD::FOLLOW::STATE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CheckTime", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GrowlCooldown", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__FOLLOW____t = Type(
    "ZT_WORLD::FOLLOW::__t\0"
    "ZT_WORLD::PLAYER\0"
    "Owner\0"
    "State\0"
    "CheckTime\0"
    "GrowlCooldown\0",
    24, 8, C | H, k_ZT_WORLD__FOLLOW____tMembers);

R::ARRAY kA_ZT_WORLD__HORDEMODE_WAVES__TUNING_0[] = {Dim(100)};
R::MEMBER k_ZT_WORLD__HORDEMODE_WAVES__TUNINGMembers[] = {
    Member("Wave", "ZT_WORLD::HORDEMODE_WAVES::TUNING::WAVE", 0, 248, R::STRUCT, PUBLIC | ALIGN(2),
           kA_ZT_WORLD__HORDEMODE_WAVES__TUNING_0, 1),
    Member("NumberOfWaves", "u32", 24800, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("NumberOfStrikes", "u32", 24800, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("StartingWave", "u32", 24800, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 16)),
    Member("EndingWave", "u32", 24800, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 24)),
    Member("WaveDelta", "u32", 24804, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("ClobberInitialValues", "bool32", 24804, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 8)),
    Member("HumanTeam_PlayerUniqueId_1", "u32", 24808, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HumanTeam_PlayerUniqueId_2", "u32", 24812, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HumanTeam_PlayerUniqueId_3", "u32", 24816, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AITeam_PlayerUniqueId_1", "u32", 24820, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AITeam_PlayerUniqueId_2", "u32", 24824, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AITeam_PlayerUniqueId_3", "u32", 24828, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__HORDEMODE_WAVES__TUNING = Type(
    "ZT_WORLD::HORDEMODE_WAVES::TUNING\0"
    "Wave\0"
    "NumberOfWaves\0"
    "NumberOfStrikes\0"
    "StartingWave\0"
    "EndingWave\0"
    "WaveDelta\0"
    "ClobberInitialValues\0"
    "HumanTeam_PlayerUniqueId_1\0"
    "HumanTeam_PlayerUniqueId_2\0"
    "HumanTeam_PlayerUniqueId_3\0"
    "AITeam_PlayerUniqueId_1\0"
    "AITeam_PlayerUniqueId_2\0"
    "AITeam_PlayerUniqueId_3\0",
    24832, 4, C, k_ZT_WORLD__HORDEMODE_WAVES__TUNINGMembers);

R::MEMBER k_ZT_WORLD__HORDEMODE_WAVES__TUNING__WAVEMembers[] = {
    Member("ID", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 0)),
    Member("UniqueId", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(8, 8)),
    Member("DrivingLayupAbility", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostFadeawayAbility", "u8", 5, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostHookAbility", "u8", 6, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostControlAbility", "u8", 7, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrawFoulAbility", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotCloseAbility", "u8", 9, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotMidrangeAbility", "u8", 10, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotThreeAbility", "u8", 11, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotFreeThrowAbility", "u8", 12, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BallControlAbility", "u8", 13, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PassIQAbility", "u8", 14, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PassAccuracyAbility", "u8", 15, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ReboundOffenseAbility", "u8", 16, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ReboundDefenseAbility", "u8", 17, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("InteriorDefenseAbility", "u8", 18, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PerimeterDefenseAbility", "u8", 19, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LateralQuicknessAbility", "u8", 20, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PassPerceptionAbility", "u8", 21, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BlockAbility", "u8", 22, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StealAbility", "u8", 23, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DefensiveConsistencyAbility", "u8", 24, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HelpDefenseIQAbility", "u8", 25, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StandingDunkAbility", "u8", 26, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivingDunkAbility", "u8", 27, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpeedAbility", "u8", 28, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpeedWithBallAbility", "u8", 29, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("QuicknessAbility", "u8", 30, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("VerticalAbility", "u8", 31, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StrengthAbility", "u8", 32, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StaminaAbility", "u8", 33, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HustleAbility", "u8", 34, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotIQAbility", "u8", 35, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffensiveConsistencyAbility", "u8", 36, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Intangibles", "u8", 37, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Potential", "u8", 38, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityHeadAbility", "u8", 39, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityNeckAbility", "u8", 40, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityBackAbility", "u8", 41, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityShoulderLeftAbility", "u8", 42, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityShoulderRightAbility", "u8", 43, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityElbowLeftAbility", "u8", 44, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityElbowRightAbility", "u8", 45, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityHipLeftAbility", "u8", 46, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityHipRightAbility", "u8", 47, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityKneeLeftAbility", "u8", 48, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityKneeRightAbility", "u8", 49, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityAnkleLeftAbility", "u8", 50, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityAnkleRightAbility", "u8", 51, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityFootLeftAbility", "u8", 52, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityFootRightAbility", "u8", 53, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DurabilityOtherAbility", "u8", 54, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("EmotionAbility", "u8", 55, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PassVisionAbility", "u8", 56, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PickAndRollDefenseIQAbility", "u8", 57, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HandsAbility", "u8", 58, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotContestAbility", "u8", 59, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ReactionTimeAbility", "u8", 60, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotTendency", "u8", 61, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivingLayupTendency", "u8", 62, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StandingDunkTendency", "u8", 63, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivingDunkTendency", "u8", 64, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FlashyDunkTendency", "u8", 65, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AlleyOopTendency", "u8", 66, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PutbackTendency", "u8", 67, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CrashTendency", "u8", 68, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpinLayupTendency", "u8", 69, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HopstepLayupTendency", "u8", 70, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("EurostepLayupTendency", "u8", 71, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FloaterTendency", "u8", 72, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StepThroughShotTendency", "u8", 73, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaUnderTendency", "u8", 74, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotCloseTendency", "u8", 75, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaCloseLeftTendency", "u8", 76, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaCloseCenterTendency", "u8", 77, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaCloseRightTendency", "u8", 78, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotMidrangeTendency", "u8", 79, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpotupShotMidrangeTendency", "u8", 80, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffscreenShotMidrangeTendency", "u8", 81, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaMediumLeftTendency", "u8", 82, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaMediumLeftCenterTendency", "u8", 83, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaMediumCenterTendency", "u8", 84, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaMediumRightCenterTendency", "u8", 85, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaMediumRightTendency", "u8", 86, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotThreeTendency", "u8", 87, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpotupShotThreeTendency", "u8", 88, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffscreenShotThreeTendency", "u8", 89, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaThreeLeftTendency", "u8", 90, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaThreeLeftCenterTendency", "u8", 91, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaThreeCenterTendency", "u8", 92, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaThreeRightCenterTendency", "u8", 93, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ShotAreaThreeRightTendency", "u8", 94, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ContestedJumperThreeTendency", "u8", 95, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ContestedJumperMidrangeTendency", "u8", 96, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StepbackJumperThreeTendency", "u8", 97, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StepbackJumperMidrangeTendency", "u8", 98, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpinJumperTendency", "u8", 99, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TransitionPullupThreeTendency", "u8", 100, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivePullupThreeTendency", "u8", 101, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DrivePullupMidrangeTendency", "u8", 102, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UseGlassTendency", "u8", 103, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DriveTendency", "u8", 104, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpotupDriveTendency", "u8", 105, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffscreenDriveTendency", "u8", 106, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DriveRightTendency", "u8", 107, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TripleThreatPumpFakeTendency", "u8", 108, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TripleThreatJabStepTendency", "u8", 109, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TripleThreatNothingTendency", "u8", 110, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TripleThreatShootTendency", "u8", 111, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SetupSizeupTendency", "u8", 112, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SetupHesitationTendency", "u8", 113, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SetupNothingTendency", "u8", 114, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleCrossoverTendency", "u8", 115, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleSpinTendency", "u8", 116, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleStepBackTendency", "u8", 117, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleHalfSpinTendency", "u8", 118, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleDoubleCrossTendency", "u8", 119, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleBehindBackTendency", "u8", 120, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleHesitationTendency", "u8", 121, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleInAndOutTendency", "u8", 122, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DribbleNothingTendency", "u8", 123, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FinishAttackTendency", "u8", 124, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FindOpenManTendency", "u8", 125, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TouchTendency", "u8", 126, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostUpTendency", "u8", 127, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("RollVsFadeTendency", "u8", 128, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TransitionSpotupTendency", "u8", 129, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsoVsEliteTendency", "u8", 130, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsoVsGoodTendency", "u8", 131, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsoVsAverageTendency", "u8", 132, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsoVsPoorTendency", "u8", 133, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayDisciplineTendency", "u8", 134, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostShimmyShotTendency", "u8", 135, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostFaceUpTendency", "u8", 136, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostBackDownTendency", "u8", 137, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostAggressiveBackDownTendency", "u8", 138, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostShootTendency", "u8", 139, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostHookLeftTendency", "u8", 140, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostHookRightTendency", "u8", 141, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostFadeLeftTendency", "u8", 142, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostFadeRightTendency", "u8", 143, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostUpAndUnderTendency", "u8", 144, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostHopShotTendency", "u8", 145, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostStepbackShotTendency", "u8", 146, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostDriveTendency", "u8", 147, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostSpinTendency", "u8", 148, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostDropStepOutsideTendency", "u8", 149, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostDropStepInsideTendency", "u8", 150, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FlashyPassTendency", "u8", 151, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AlleyOopPassTendency", "u8", 152, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("InterceptionTendency", "u8", 153, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TakeChargeTendency", "u8", 154, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OnBallStealTendency", "u8", 155, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ContestShotTendency", "u8", 156, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BlockShotTendency", "u8", 157, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FoulTendency", "u8", 158, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HardFoulTendency", "u8", 159, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NONEBadge", "u8", 160, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AlphaDogBadge", "u8", 161, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("EnforcerBadge", "u8", 162, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LowFriendlinessBadge", "u8", 163, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HighFriendlinessBadge", "u8", 164, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SmallEgoBadge", "u8", 165, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BigEgoBadge", "u8", 166, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NegativelyMotivatedBadge", "u8", 167, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PositivelyMotivatedBadge", "u8", 168, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ExpressiveBadge", "u8", 169, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UnpredictableBadge", "u8", 170, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LaidBackBadge", "u8", 171, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OnCourtCoachBadge", "u8", 172, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BigMarketPlayerBadge", "u8", 173, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FairWeatherPlayerBadge", "u8", 174, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TaxAvoiderPlayerBadge", "u8", 175, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WorkEthicBadge", "u8", 176, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("TrailblazerBadge", "u8", 177, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UltimateTrailblazerBadge", "u8", 178, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MotivatorBadge", "u8", 179, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UltimateMotivatorBadge", "u8", 180, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CareerGymEliminatorBadge", "u8", 181, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AcrobatBadge", "u8", 182, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AerialWizardBadge", "u8", 183, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BackdownPunisherBadge", "u8", 184, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BullyBadge", "u8", 185, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DreamShakeBadge", "u8", 186, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostDropStepperBadge", "u8", 187, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FastTwitchBadge", "u8", 188, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FearlessFinisherBadge", "u8", 189, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("GiantSlayerBadge", "u8", 190, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LimitlessTakeoffBadge", "u8", 191, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MasherBadge", "u8", 192, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostSpinTechnicianBadge", "u8", 193, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PosterizerBadge", "u8", 194, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ProTouchBadge", "u8", 195, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("RiseUpBadge", "u8", 196, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SlitheryBadge", "u8", 197, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("Agent3Badge", "u8", 198, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AmpedBadge", "u8", 199, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BlindersBadge", "u8", 200, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CatchAndShootBadge", "u8", 201, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ClaymoreBadge", "u8", 202, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ClutchShooterBadge", "u8", 203, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ComebackKidBadge", "u8", 204, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("CornerSpecialistBadge", "u8", 205, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DeadeyeBadge", "u8", 206, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("GreenMachineBadge", "u8", 207, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HandDownManDownBadge", "u8", 208, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LimitlessRangeBadge", "u8", 209, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MiddyMagicianBadge", "u8", 210, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SlipperyOffballBadge", "u8", 211, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpaceCreatorBadge", "u8", 212, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("VolumeShooterBadge", "u8", 213, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AnkleBreakerBadge", "u8", 214, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BailOutBadge", "u8", 215, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BreakStarterBadge", "u8", 216, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ClampBreakerBadge", "u8", 217, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("KillerCombosBadge", "u8", 218, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("DimerBadge", "u8", 219, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("FloorGeneralBadge", "u8", 220, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HandlesForDaysBadge", "u8", 221, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("HyperdriveBadge", "u8", 222, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MismatchExpertBadge", "u8", 223, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("NeedleThreaderBadge", "u8", 224, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostPlaymakerBadge", "u8", 225, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("QuickFirstStepBadge", "u8", 226, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SpecialDeliveryBadge", "u8", 227, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("UnpluckableBadge", "u8", 228, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ViceGripBadge", "u8", 229, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AnchorBadge", "u8", 230, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AnkleBracesBadge", "u8", 231, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ChallengerBadge", "u8", 232, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ChasedownArtistBadge", "u8", 233, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ClampsBadge", "u8", 234, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("GloveBadge", "u8", 235, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("InterceptorBadge", "u8", 236, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MenaceBadge", "u8", 237, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OffBallPestBadge", "u8", 238, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PickDodgerBadge", "u8", 239, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PostLockdownBadge", "u8", 240, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PogostickBadge", "u8", 241, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WorkHorseBadge", "u8", 242, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BoxoutBeastBadge", "u8", 243, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ReboundChaserBadge", "u8", 244, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BrickWallBadge", "u8", 245, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__HORDEMODE_WAVES__TUNING__WAVE = Type(
    "ZT_WORLD::HORDEMODE_WAVES::TUNING::WAVE\0"
    "ID\0"
    "UniqueId\0"
    "DrivingLayupAbility\0"
    "PostFadeawayAbility\0"
    "PostHookAbility\0"
    "PostControlAbility\0"
    "DrawFoulAbility\0"
    "ShotCloseAbility\0"
    "ShotMidrangeAbility\0"
    "ShotThreeAbility\0"
    "ShotFreeThrowAbility\0"
    "BallControlAbility\0"
    "PassIQAbility\0"
    "PassAccuracyAbility\0"
    "ReboundOffenseAbility\0"
    "ReboundDefenseAbility\0"
    "InteriorDefenseAbility\0"
    "PerimeterDefenseAbility\0"
    "LateralQuicknessAbility\0"
    "PassPerceptionAbility\0"
    "BlockAbility\0"
    "StealAbility\0"
    "DefensiveConsistencyAbility\0"
    "HelpDefenseIQAbility\0"
    "StandingDunkAbility\0"
    "DrivingDunkAbility\0"
    "SpeedAbility\0"
    "SpeedWithBallAbility\0"
    "QuicknessAbility\0"
    "VerticalAbility\0"
    "StrengthAbility\0"
    "StaminaAbility\0"
    "HustleAbility\0"
    "ShotIQAbility\0"
    "OffensiveConsistencyAbility\0"
    "Intangibles\0"
    "Potential\0"
    "DurabilityHeadAbility\0"
    "DurabilityNeckAbility\0"
    "DurabilityBackAbility\0"
    "DurabilityShoulderLeftAbility\0"
    "DurabilityShoulderRightAbility\0"
    "DurabilityElbowLeftAbility\0"
    "DurabilityElbowRightAbility\0"
    "DurabilityHipLeftAbility\0"
    "DurabilityHipRightAbility\0"
    "DurabilityKneeLeftAbility\0"
    "DurabilityKneeRightAbility\0"
    "DurabilityAnkleLeftAbility\0"
    "DurabilityAnkleRightAbility\0"
    "DurabilityFootLeftAbility\0"
    "DurabilityFootRightAbility\0"
    "DurabilityOtherAbility\0"
    "EmotionAbility\0"
    "PassVisionAbility\0"
    "PickAndRollDefenseIQAbility\0"
    "HandsAbility\0"
    "ShotContestAbility\0"
    "ReactionTimeAbility\0"
    "ShotTendency\0"
    "DrivingLayupTendency\0"
    "StandingDunkTendency\0"
    "DrivingDunkTendency\0"
    "FlashyDunkTendency\0"
    "AlleyOopTendency\0"
    "PutbackTendency\0"
    "CrashTendency\0"
    "SpinLayupTendency\0"
    "HopstepLayupTendency\0"
    "EurostepLayupTendency\0"
    "FloaterTendency\0"
    "StepThroughShotTendency\0"
    "ShotAreaUnderTendency\0"
    "ShotCloseTendency\0"
    "ShotAreaCloseLeftTendency\0"
    "ShotAreaCloseCenterTendency\0"
    "ShotAreaCloseRightTendency\0"
    "ShotMidrangeTendency\0"
    "SpotupShotMidrangeTendency\0"
    "OffscreenShotMidrangeTendency\0"
    "ShotAreaMediumLeftTendency\0"
    "ShotAreaMediumLeftCenterTendency\0"
    "ShotAreaMediumCenterTendency\0"
    "ShotAreaMediumRightCenterTendency\0"
    "ShotAreaMediumRightTendency\0"
    "ShotThreeTendency\0"
    "SpotupShotThreeTendency\0"
    "OffscreenShotThreeTendency\0"
    "ShotAreaThreeLeftTendency\0"
    "ShotAreaThreeLeftCenterTendency\0"
    "ShotAreaThreeCenterTendency\0"
    "ShotAreaThreeRightCenterTendency\0"
    "ShotAreaThreeRightTendency\0"
    "ContestedJumperThreeTendency\0"
    "ContestedJumperMidrangeTendency\0"
    "StepbackJumperThreeTendency\0"
    "StepbackJumperMidrangeTendency\0"
    "SpinJumperTendency\0"
    "TransitionPullupThreeTendency\0"
    "DrivePullupThreeTendency\0"
    "DrivePullupMidrangeTendency\0"
    "UseGlassTendency\0"
    "DriveTendency\0"
    "SpotupDriveTendency\0"
    "OffscreenDriveTendency\0"
    "DriveRightTendency\0"
    "TripleThreatPumpFakeTendency\0"
    "TripleThreatJabStepTendency\0"
    "TripleThreatNothingTendency\0"
    "TripleThreatShootTendency\0"
    "SetupSizeupTendency\0"
    "SetupHesitationTendency\0"
    "SetupNothingTendency\0"
    "DribbleCrossoverTendency\0"
    "DribbleSpinTendency\0"
    "DribbleStepBackTendency\0"
    "DribbleHalfSpinTendency\0"
    "DribbleDoubleCrossTendency\0"
    "DribbleBehindBackTendency\0"
    "DribbleHesitationTendency\0"
    "DribbleInAndOutTendency\0"
    "DribbleNothingTendency\0"
    "FinishAttackTendency\0"
    "FindOpenManTendency\0"
    "TouchTendency\0"
    "PostUpTendency\0"
    "RollVsFadeTendency\0"
    "TransitionSpotupTendency\0"
    "IsoVsEliteTendency\0"
    "IsoVsGoodTendency\0"
    "IsoVsAverageTendency\0"
    "IsoVsPoorTendency\0"
    "PlayDisciplineTendency\0"
    "PostShimmyShotTendency\0"
    "PostFaceUpTendency\0"
    "PostBackDownTendency\0"
    "PostAggressiveBackDownTendency\0"
    "PostShootTendency\0"
    "PostHookLeftTendency\0"
    "PostHookRightTendency\0"
    "PostFadeLeftTendency\0"
    "PostFadeRightTendency\0"
    "PostUpAndUnderTendency\0"
    "PostHopShotTendency\0"
    "PostStepbackShotTendency\0"
    "PostDriveTendency\0"
    "PostSpinTendency\0"
    "PostDropStepOutsideTendency\0"
    "PostDropStepInsideTendency\0"
    "FlashyPassTendency\0"
    "AlleyOopPassTendency\0"
    "InterceptionTendency\0"
    "TakeChargeTendency\0"
    "OnBallStealTendency\0"
    "ContestShotTendency\0"
    "BlockShotTendency\0"
    "FoulTendency\0"
    "HardFoulTendency\0"
    "NONEBadge\0"
    "AlphaDogBadge\0"
    "EnforcerBadge\0"
    "LowFriendlinessBadge\0"
    "HighFriendlinessBadge\0"
    "SmallEgoBadge\0"
    "BigEgoBadge\0"
    "NegativelyMotivatedBadge\0"
    "PositivelyMotivatedBadge\0"
    "ExpressiveBadge\0"
    "UnpredictableBadge\0"
    "LaidBackBadge\0"
    "OnCourtCoachBadge\0"
    "BigMarketPlayerBadge\0"
    "FairWeatherPlayerBadge\0"
    "TaxAvoiderPlayerBadge\0"
    "WorkEthicBadge\0"
    "TrailblazerBadge\0"
    "UltimateTrailblazerBadge\0"
    "MotivatorBadge\0"
    "UltimateMotivatorBadge\0"
    "CareerGymEliminatorBadge\0"
    "AcrobatBadge\0"
    "AerialWizardBadge\0"
    "BackdownPunisherBadge\0"
    "BullyBadge\0"
    "DreamShakeBadge\0"
    "PostDropStepperBadge\0"
    "FastTwitchBadge\0"
    "FearlessFinisherBadge\0"
    "GiantSlayerBadge\0"
    "LimitlessTakeoffBadge\0"
    "MasherBadge\0"
    "PostSpinTechnicianBadge\0"
    "PosterizerBadge\0"
    "ProTouchBadge\0"
    "RiseUpBadge\0"
    "SlitheryBadge\0"
    "Agent3Badge\0"
    "AmpedBadge\0"
    "BlindersBadge\0"
    "CatchAndShootBadge\0"
    "ClaymoreBadge\0"
    "ClutchShooterBadge\0"
    "ComebackKidBadge\0"
    "CornerSpecialistBadge\0"
    "DeadeyeBadge\0"
    "GreenMachineBadge\0"
    "HandDownManDownBadge\0"
    "LimitlessRangeBadge\0"
    "MiddyMagicianBadge\0"
    "SlipperyOffballBadge\0"
    "SpaceCreatorBadge\0"
    "VolumeShooterBadge\0"
    "AnkleBreakerBadge\0"
    "BailOutBadge\0"
    "BreakStarterBadge\0"
    "ClampBreakerBadge\0"
    "KillerCombosBadge\0"
    "DimerBadge\0"
    "FloorGeneralBadge\0"
    "HandlesForDaysBadge\0"
    "HyperdriveBadge\0"
    "MismatchExpertBadge\0"
    "NeedleThreaderBadge\0"
    "PostPlaymakerBadge\0"
    "QuickFirstStepBadge\0"
    "SpecialDeliveryBadge\0"
    "UnpluckableBadge\0"
    "ViceGripBadge\0"
    "AnchorBadge\0"
    "AnkleBracesBadge\0"
    "ChallengerBadge\0"
    "ChasedownArtistBadge\0"
    "ClampsBadge\0"
    "GloveBadge\0"
    "InterceptorBadge\0"
    "MenaceBadge\0"
    "OffBallPestBadge\0"
    "PickDodgerBadge\0"
    "PostLockdownBadge\0"
    "PogostickBadge\0"
    "WorkHorseBadge\0"
    "BoxoutBeastBadge\0"
    "ReboundChaserBadge\0"
    "BrickWallBadge\0",
    248, 4, C, k_ZT_WORLD__HORDEMODE_WAVES__TUNING__WAVEMembers);

R::MEMBER k_ZT_WORLD__HOVERMembers[] = {
    Base("BHV_QLX_BASE", 0, 32),
    Member("PetInfo", "ZT_WORLD::HOVER::__t", 32, 64, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__HOVER = Type(
    "ZT_WORLD::HOVER\0"
    "PetInfo\0",
    96, 16, P | H, k_ZT_WORLD__HOVERMembers);

R::MEMBER k_ZT_WORLD__HOVER____tMembers[] = {
    Member("Owner", "ZT_WORLD::PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Location", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("CheckTime", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Radius", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TargetHeight", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PathBias", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RadiusBias", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("State", "ZT_WORLD::HOVER::STATE", 52, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__HOVER____t = Type(
    "ZT_WORLD::HOVER::__t\0"
    "ZT_WORLD::PLAYER\0"
    "Owner\0"
    "Location\0"
    "CheckTime\0"
    "Radius\0"
    "TargetHeight\0"
    "PathBias\0"
    "RadiusBias\0"
    "State\0",
    64, 16, C | H, k_ZT_WORLD__HOVER____tMembers);

R::MEMBER k_ZT_WORLD__PERCHMembers[] = {
    Base("BHV_QLX_BASE", 0, 32),
    Member("PetInfo", "ZT_WORLD::PERCH::__t", 32, 64, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__PERCH = Type(
    "ZT_WORLD::PERCH\0"
    "PetInfo\0",
    96, 16, P | H, k_ZT_WORLD__PERCHMembers);

R::MEMBER k_ZT_WORLD__PERCH____tMembers[] = {
    Member("Offset", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("OwnerPuid", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("Owner", "ZT_WORLD::PLAYER", 24, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CheckTime", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Node", "ANIMATION_ABSTRACT_NODE_TYPE", 36, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Facing", "angle", 40, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SwitchingNode", "bool32", 44, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsSwitching", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__PERCH____t = Type(
    "ZT_WORLD::PERCH::__t\0"
    "Offset\0"
    "OwnerPuid\0"
    "ZT_WORLD::PLAYER\0"
    "Owner\0"
    "CheckTime\0"
    "Node\0"
    "Facing\0"
    "SwitchingNode\0"
    "IsSwitching\0",
    64, 16, C | H, k_ZT_WORLD__PERCH____tMembers);

R::MEMBER k_ZT_WORLD__TUNINGMembers[] = {
    Member("RivetCityBoost", "u8", 0, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SunsetBeachBoost", "u8", 1, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OldTownBoost", "u8", 2, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__TUNING = Type(
    "ZT_WORLD::TUNING\0"
    "RivetCityBoost\0"
    "SunsetBeachBoost\0"
    "OldTownBoost\0",
    3, 1, C, k_ZT_WORLD__TUNINGMembers);

R::ARRAY kA_ZTWORLD_EQUIPMENT_DATA_0[] = {Dim(10, "EQUIPMENT_SLOT_TYPE")};
R::ARRAY kA_ZTWORLD_EQUIPMENT_DATA_1[] = {Dim(10, "EQUIPMENT_SLOT_TYPE")};
R::ARRAY kA_ZTWORLD_EQUIPMENT_DATA_2[] = {Dim(10, "EQUIPMENT_SLOT_TYPE")};
R::ARRAY kA_ZTWORLD_EQUIPMENT_DATA_3[] = {Dim(10, "EQUIPMENT_SLOT_TYPE")};
R::ARRAY kA_ZTWORLD_EQUIPMENT_DATA_4[] = {Dim(10, "EQUIPMENT_SLOT_TYPE")};
R::MEMBER k_ZTWORLD_EQUIPMENT_DATAMembers[] = {
    Member("CrcId", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_ZTWORLD_EQUIPMENT_DATA_0, 1),
    Member("ItemType", "string_crc", 40, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_ZTWORLD_EQUIPMENT_DATA_1, 1),
    Member("TextureId", "string_crc", 80, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_ZTWORLD_EQUIPMENT_DATA_2, 1),
    Member("BikeSprocketsType", "u8", 120, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0), kA_ZTWORLD_EQUIPMENT_DATA_3, 1),
    Member("PartsInfo", "ZTWORLD_EQUIPMENT_PARTS_DATA", 132, 240, R::STRUCT, PUBLIC | ALIGN(2),
           kA_ZTWORLD_EQUIPMENT_DATA_4, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ZTWORLD_EQUIPMENT_DATA = Type(
    "ZTWORLD_EQUIPMENT_DATA\0"
    "CrcId\0"
    "ItemType\0"
    "TextureId\0"
    "BikeSprocketsType\0"
    "PartsInfo\0",
    2532, 4, C, k_ZTWORLD_EQUIPMENT_DATAMembers);

R::ARRAY kA_ZTWORLD_EQUIPMENT_PARTS_DATA_0[] = {Dim(10)};
R::ARRAY kA_ZTWORLD_EQUIPMENT_PARTS_DATA_1[] = {Dim(10)};
R::ARRAY kA_ZTWORLD_EQUIPMENT_PARTS_DATA_2[] = {Dim(10), Dim(4)};
R::MEMBER k_ZTWORLD_EQUIPMENT_PARTS_DATAMembers[] = {
    Member("ItemPartModelCrc", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_ZTWORLD_EQUIPMENT_PARTS_DATA_0, 1),
    Member("ItemPartMaterialCrc", "string_crc", 40, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_ZTWORLD_EQUIPMENT_PARTS_DATA_1,
           1),
    Member("ItemPartStyleCrc", "string_crc", 80, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_ZTWORLD_EQUIPMENT_PARTS_DATA_2, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_ZTWORLD_EQUIPMENT_PARTS_DATA = Type(
    "ZTWORLD_EQUIPMENT_PARTS_DATA\0"
    "ItemPartModelCrc\0"
    "ItemPartMaterialCrc\0"
    "ItemPartStyleCrc\0",
    240, 4, C, k_ZTWORLD_EQUIPMENT_PARTS_DATAMembers);

R::MEMBER k_DRILL_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("Drill", "DRILL", 64, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRILL_COMPONENT = Type(
    "DRILL_COMPONENT\0"
    "DRILL\0"
    "Drill\0",
    72, 8, P | D | H, k_DRILL_COMPONENTMembers);

R::ARRAY kA_DRILL_HOLVETAIACTORS_COMPONENT_0[] = {Dim(2)};
R::MEMBER k_DRILL_HOLVETAIACTORS_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("State", "DRILL_AIACTORS_STATE", 64, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsInitialized", "bool32", 68, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Shootarounds", "AI_SHOOTAROUND", 72, 160, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_DRILL_HOLVETAIACTORS_COMPONENT_0, 1),
    Member("MigrateTime", "float", 88, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AmbientTime", "float", 92, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UserActor", "AI_QLX_ACTOR", 96, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_DRILL_HOLVETAIACTORS_COMPONENT = Type(
    "DRILL_HOLVETAIACTORS_COMPONENT\0"
    "State\0"
    "IsInitialized\0"
    "AI_SHOOTAROUND\0"
    "Shootarounds\0"
    "MigrateTime\0"
    "AmbientTime\0"
    "AI_QLX_ACTOR\0"
    "UserActor\0",
    104, 8, P | D | H, k_DRILL_HOLVETAIACTORS_COMPONENTMembers);

R::ARRAY kA_DRILL_HOLVETMOVES_COMPONENT_0[] = {Dim(3, "HOLVET_ITEM")};
R::ARRAY kA_DRILL_HOLVETMOVES_COMPONENT_1[] = {Dim(1, "HOLVET_DOOR_TYPE")};
R::ARRAY kA_DRILL_HOLVETMOVES_COMPONENT_2[] = {Dim(3)};
R::MEMBER k_DRILL_HOLVETMOVES_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("SeatList", "HOLVET_SEAT", 64, 240, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("NumberSeats", "int", 304, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("__pad0", "u32", 308, 4, R::INT, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(2)),
    Member("__pad1", "u32", 312, 4, R::INT, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(2)),
    Member("__pad2", "u32", 316, 4, R::INT, UNSIGNED | PUBLIC | NONSERIAL | ALIGN(2)),
    Member("Props", "HOLVET_PROP", 320, 304, R::STRUCT, PUBLIC | ALIGN(4), kA_DRILL_HOLVETMOVES_COMPONENT_0, 1),
    Member("Doors", "HOLVET_DOOR", 1232, 128, R::STRUCT, PUBLIC | ALIGN(4), kA_DRILL_HOLVETMOVES_COMPONENT_1, 1),
    Member("PropManagerId", "PROP_MANAGER_ID", 1360, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LastInterestingTime", "float", 1364, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LastSitTime", "float", 1368, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LastStickTime", "float", 1372, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StoolScene", "XQSCENE", 1376, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("IsStoryScenePlaying", "bool32", 1384, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsInitialized", "bool32", 1388, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ElevatorState", "AUTO_ELEVATOR_STATE", 1392, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsElevatorRequest", "bool32", 1396, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("GrabItem", "COUCH_ITEM", 1400, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumberGreetingActors", "int", 1404, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("GreetingActors", "AI_QLX_ACTOR", 1408, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_DRILL_HOLVETMOVES_COMPONENT_2, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_DRILL_HOLVETMOVES_COMPONENT = Type(
    "DRILL_HOLVETMOVES_COMPONENT\0"
    "SeatList\0"
    "NumberSeats\0"
    "__pad0\0"
    "__pad1\0"
    "__pad2\0"
    "Props\0"
    "Doors\0"
    "PropManagerId\0"
    "LastInterestingTime\0"
    "LastSitTime\0"
    "LastStickTime\0"
    "XQSCENE\0"
    "StoolScene\0"
    "IsStoryScenePlaying\0"
    "IsInitialized\0"
    "ElevatorState\0"
    "IsElevatorRequest\0"
    "GrabItem\0"
    "NumberGreetingActors\0"
    "AI_QLX_ACTOR\0"
    "GreetingActors\0",
    1440, 16, P | H, k_DRILL_HOLVETMOVES_COMPONENTMembers);

R::MEMBER k_HOLVET_DOORMembers[] = {
    Member("Type", "HOLVET_DOOR_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DefaultLocator", "AI_LOCATOR", 16, 80, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("LastOpenTime", "float", 96, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Scene", "XQSCENE", 104, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AnimationObject", "ANIMATION_OBJECT", 112, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("DefaultAnimation", "ANM_ANIMATION", 120, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_HOLVET_DOOR = Type(
    "HOLVET_DOOR\0"
    "Type\0"
    "DefaultLocator\0"
    "LastOpenTime\0"
    "XQSCENE\0"
    "Scene\0"
    "ANIMATION_OBJECT\0"
    "AnimationObject\0"
    "ANM_ANIMATION\0"
    "DefaultAnimation\0",
    128, 16, C | H, k_HOLVET_DOORMembers);

R::MEMBER k_HOLVET_PROPMembers[] = {
    Member("World", "AI_WORLD", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Item", "HOLVET_ITEM", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Context", "XQRESOURCECONTEXT", 16, 224, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Location", "float<4>", 240, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Orientation", "XQQUATERNION", 256, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("IsLoaded", "bool32", 272, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Actor", "AI_QLX_ACTOR", 280, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PropIndex", "int", 288, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SeatType", "HOLVET_SEAT_TYPE", 292, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsVisible", "bool32", 296, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_HOLVET_PROP = Type(
    "HOLVET_PROP\0"
    "AI_WORLD\0"
    "World\0"
    "Item\0"
    "Context\0"
    "Location\0"
    "Orientation\0"
    "IsLoaded\0"
    "AI_QLX_ACTOR\0"
    "Actor\0"
    "PropIndex\0"
    "SeatType\0"
    "IsVisible\0",
    304, 16, C | H, k_HOLVET_PROPMembers);

R::MEMBER k_HOLVET_SEATMembers[] = {
    Member("Prev", "HOLVET_SEAT", 0, 240, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Next", "HOLVET_SEAT", 8, 240, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Type", "HOLVET_SEAT_TYPE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SeatIndex", "int", 20, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Locator", "AI_LOCATOR", 32, 80, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("AnimationLocator", "AI_LOCATOR", 112, 80, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Actor", "AI_QLX_ACTOR", 192, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AiActor", "AI_QLX_ACTOR", 200, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Name", "char16", 208, 2, R::CHAR, UNSIGNED | PUBLIC | PTR(1) | ALIGN(3)),
    Member("UserText", "char16", 216, 2, R::CHAR, UNSIGNED | PUBLIC | PTR(1) | ALIGN(3)),
    Member("IsEnabled", "bool32", 224, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_HOLVET_SEAT = Type(
    "HOLVET_SEAT\0"
    "HOLVET_SEAT\0"
    "Prev\0"
    "HOLVET_SEAT\0"
    "Next\0"
    "Type\0"
    "SeatIndex\0"
    "Locator\0"
    "AnimationLocator\0"
    "AI_QLX_ACTOR\0"
    "Actor\0"
    "AI_QLX_ACTOR\0"
    "AiActor\0"
    "Name\0"
    "UserText\0"
    "IsEnabled\0",
    240, 16, C | H, k_HOLVET_SEATMembers);

R::MEMBER k_PRIZE_WHEEL_PROP_DATAMembers[] = {
    Member("WheelLocation", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("WheelFacingFloat", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RotationOffsetToApply", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PropName", "string_crc", 24, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PrizeWheelIndex", "int", 28, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("SpeedType", "PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_SPEED_TYPE", 32, 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AdjustedRate", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PRIZE_WHEEL_PROP_DATA = Type(
    "PRIZE_WHEEL_PROP_DATA\0"
    "WheelLocation\0"
    "WheelFacingFloat\0"
    "RotationOffsetToApply\0"
    "PropName\0"
    "PrizeWheelIndex\0"
    "SpeedType\0"
    "AdjustedRate\0",
    48, 16, C, k_PRIZE_WHEEL_PROP_DATAMembers);

R::ENUMVALUE k_DRILL_AIACTORS_STATEValues[] = {Value("OFFCOURT", 0), Value("SHOOTAROUND", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DRILL_AIACTORS_STATE = Enum(
    "DRILL_AIACTORS_STATE\0"
    "OFFCOURT\0"
    "SHOOTAROUND\0",
    4, k_DRILL_AIACTORS_STATEValues);

R::ENUMVALUE k_DRILL_CELEBRATIONValues[] = {Value("WIN", 0), Value("LOSE", 1), Value("GOOD_EVENT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_DRILL_CELEBRATION = Enum(
    "DRILL_CELEBRATION\0"
    "WIN\0"
    "LOSE\0"
    "GOOD_EVENT\0",
    4, k_DRILL_CELEBRATIONValues);

R::ENUMVALUE k_DRILL_INTRO_TYPEValues[] = {Value("LANEAGILITY", 0),
                                           Value("SHUTTLE", 1),
                                           Value("SPRINT", 2),
                                           Value("STAND_VERT", 3),
                                           Value("RUN_VERT", 4),
                                           Value("SPOT_UP_SHOOT", 5),
                                           Value("SHOOT_OFF_DRIBBLE", 6),
                                           Value("SHOOT_OFF_PICK_GUARDS", 7),
                                           Value("SHOOT_OFF_PICK_BIGS", 8),
                                           Value("SHOOT_ON_MOVE", 9)};
XQREFLECTION_TYPE_REGISTRATION k_DRILL_INTRO_TYPE = Enum(
    "DRILL_INTRO_TYPE\0"
    "LANEAGILITY\0"
    "SHUTTLE\0"
    "SPRINT\0"
    "STAND_VERT\0"
    "RUN_VERT\0"
    "SPOT_UP_SHOOT\0"
    "SHOOT_OFF_DRIBBLE\0"
    "SHOOT_OFF_PICK_GUARDS\0"
    "SHOOT_OFF_PICK_BIGS\0"
    "SHOOT_ON_MOVE\0",
    4, k_DRILL_INTRO_TYPEValues);

R::ENUMVALUE k_DRILL_LIVE_TYPEValues[] = {Value("NONE", 0),
                                          Value("_532", 1),
                                          Value("_321", 2),
                                          Value("FLEX_SHOOTING", 3),
                                          Value("DRIBBLE_COMBO", 4),
                                          Value("DRIBBLE_COMBO_SHOOTING", 5),
                                          Value("PICK_AND_ROLL_SHOOTING", 6),
                                          Value("SPOT_UP_SHOOTING_COLLEGE", 7),
                                          Value("SPOT_UP_SHOOTING_QLX", 8),
                                          Value("SHOOTING_OFF_THE_DRIBBLE", 9),
                                          Value("SHOOTING_OFF_THE_PICK_GUARDS", 10),
                                          Value("SHOOTING_OFF_THE_PICK_BIGS", 11),
                                          Value("SHOOTING_ON_THE_MOVE_RIGHT", 12),
                                          Value("SHOOTING_ON_THE_MOVE_TOP", 13),
                                          Value("SHOOTING_ON_THE_MOVE_TOP_ZOLTU", 14),
                                          Value("SHOOTING_ON_THE_MOVE_LEFT", 15),
                                          Value("SHOOTING_ON_THE_MOVE_ELBOWS", 16),
                                          Value("SHUTTLE", 17),
                                          Value("LANE_AGILITY", 18),
                                          Value("BENCH_PRESS", 19),
                                          Value("BENCH_PRESS_COMBINE", 20),
                                          Value("SPRINT", 21),
                                          Value("SPRINT_COMBINE", 22),
                                          Value("VERTICAL_JUMP_STANDING", 23),
                                          Value("VERTICAL_JUMP_RUNNING", 24),
                                          Value("DRIVE_STEAL", 25),
                                          Value("SHOT_STEAL", 26),
                                          Value("ANKLE_BREAKER", 27),
                                          Value("REACTION_TIME", 28),
                                          Value("FLASHY_PASSER", 29),
                                          Value("HANDS_DRILL", 30),
                                          Value("BRUISER_DRILL", 31),
                                          Value("DEFENSIVE_STOPPER", 32),
                                          Value("DEFENSIVE_STOPPER_ZOLTU", 33),
                                          Value("RELENTLESS_FINISHER", 34),
                                          Value("ACROBAT_DROPPER", 35),
                                          Value("TEAR_DROPPER", 36),
                                          Value("ONE_MAN_FASTBREAK", 37),
                                          Value("PUTBACK_KING", 38),
                                          Value("PICK_DODGER", 39),
                                          Value("TIRELESS_SCORER", 40),
                                          Value("SKYRELL_FINISHER", 41),
                                          Value("SKYRELL_PASSER", 42),
                                          Value("POSTERIZER", 43),
                                          Value("CHARGE", 44),
                                          Value("RIM_PROTECTOR", 45),
                                          Value("GAUNTLET_OFFENSE_TOP", 46),
                                          Value("GAUNTLET_OFFENSE_WING", 47),
                                          Value("GAUNTLET_OFFENSE_POST", 48),
                                          Value("GAUNTLET_OFFENSE_ELBOW", 49),
                                          Value("GAUNTLET_DEFENSE_TOP", 50),
                                          Value("GAUNTLET_DEFENSE_WING", 51),
                                          Value("GAUNTLET_DEFENSE_POST", 52),
                                          Value("GAUNTLET_DEFENSE_ELBOW", 53),
                                          Value("GAUNTLET_REBOUND", 54),
                                          Value("GAUNTLET_PICKPOCKET", 55),
                                          Value("CHASE_DOWN", 56),
                                          Value("JUMP_TO_BALL", 57),
                                          Value("AGILITY_DEFENDING", 58),
                                          Value("AGILITY_SHOOTING", 59),
                                          Value("CONTESTED_SHOT_LONG", 60),
                                          Value("CONTESTED_SHOT_MID", 61),
                                          Value("OUTLET_PASSING", 62),
                                          Value("HALFCOURT_1ON1", 63),
                                          Value("HALFCOURT_2ON2", 64),
                                          Value("HALFCOURT_3ON3", 65),
                                          Value("HALFCOURT_2ON2_ZOLTU", 66),
                                          Value("FASTBREAK_DEFENSE_2ON1", 67),
                                          Value("FASTBREAK_DEFENSE_3ON2", 68),
                                          Value("FASTBREAK_DEFENSE_4ON3", 69),
                                          Value("FASTBREAK_2ON1", 70),
                                          Value("FASTBREAK_3ON2", 71),
                                          Value("FASTBREAK_4ON3", 72),
                                          Value("FASTBREAK_5ON4", 73),
                                          Value("READING_THE_SCREEN", 74),
                                          Value("OFFBALL_SCREEN_WORK", 75),
                                          Value("WORK_ON_YOUR_GAME_CORNER", 76),
                                          Value("WORK_ON_YOUR_GAME_ELBOW", 77),
                                          Value("WORK_ON_YOUR_GAME_WING", 78),
                                          Value("WORK_ON_YOUR_GAME_TOP", 79),
                                          Value("WORK_ON_YOUR_GAME_TOP_LONG", 80),
                                          Value("PARTNER_SHOOTING", 81),
                                          Value("PARTNER_SHOOTING_TIMED", 82),
                                          Value("CONTINUOUS_3_ON_3", 83),
                                          Value("GAMES_3ON3_PASSES", 84),
                                          Value("GAMES_3ON3_BACK_SCREEN", 85),
                                          Value("GAMES_3ON3_NO_DRIBBLE", 86),
                                          Value("GAMES_3ON3_PICK_AND_ROLL", 87),
                                          Value("GAMES_3ON3_PICK_AND_ROLL_MAESTRO", 88),
                                          Value("GAMES_3ON3_PICK_AND_ROLL_BRUISER", 89),
                                          Value("PICK_AND_ROLL_2", 90),
                                          Value("PICK_AND_ROLL_3", 91),
                                          Value("PICK_AND_ROLL_5", 92),
                                          Value("PICK_AND_ROLL_2_PASSING", 93),
                                          Value("FOURTH_QUARTER_SCRIMMAGE", 94),
                                          Value("SCRIMMAGE_ZOLTU", 95),
                                          Value("FREE_THROW_GOLF", 96),
                                          Value("FREE_THROW", 97),
                                          Value("FREE_THROW_ZOLTU", 98),
                                          Value("BEAT_THE_PRO_SET_LOCATION", 99),
                                          Value("BEAT_THE_PRO_ELBOW_TO_ELBOW", 100),
                                          Value("BEAT_THE_PRO_CATCH_AND_SHOOT_3", 101),
                                          Value("BEAT_THE_PRO_CORNER_TO_WING_3", 102),
                                          Value("BEAT_THE_PRO_ELBOW_TO_ELBOW_3", 103),
                                          Value("BEAT_THE_PRO_15_FEET", 104),
                                          Value("FIVE_SPOT_COMBO_NORMAL", 105),
                                          Value("FIVE_SPOT_COMBO_THIRTY_FIVE", 106),
                                          Value("THREE_POINT_CHALLENGE", 107),
                                          Value("SIXTY_THREE", 108),
                                          Value("ONE_ON_ONE", 109),
                                          Value("HARVELL_OFFENSE_TOP", 110),
                                          Value("HARVELL_OFFENSE_WING", 111),
                                          Value("HARVELL_OFFENSE_POST", 112),
                                          Value("HARVELL_OFFENSE_ELBOW", 113),
                                          Value("HARVELL_DEFENSE_TOP", 114),
                                          Value("HARVELL_DEFENSE_WING", 115),
                                          Value("HARVELL_DEFENSE_POST", 116),
                                          Value("HARVELL_DEFENSE_ELBOW", 117),
                                          Value("HARVELL_REBOUND", 118),
                                          Value("SITUATION", 119),
                                          Value("SCRIMMAGE", 120),
                                          Value("REACTION", 121),
                                          Value("AROUND_THE_WORLD_SINGLE_PLAYER", 122),
                                          Value("AROUND_THE_WORLD_MULTI_PLAYERS", 123),
                                          Value("POST_CONTROL_SPIN", 124),
                                          Value("POST_CONTROL_SPIN_WITH_DEFENDER", 125),
                                          Value("POST_CONTROL_FADEAWAY", 126),
                                          Value("POST_CONTROL_FADEAWAY_WITH_DEFENDER", 127),
                                          Value("POST_CONTROL_UP_AND_DOWN", 128),
                                          Value("POST_CONTROL_UP_AND_DOWN_WITH_DEFENDER", 129),
                                          Value("POST_CONTROL_DROP_STEP", 130),
                                          Value("POST_CONTROL_DROP_STEP_WITH_DEFENDER", 131),
                                          Value("POST_CONTROL_ONE_ON_ONE", 132),
                                          Value("POST_CONTROL_ONE_ON_ONE_WITH_DEFENDER", 133),
                                          Value("POST_CONTROL_ONE_ON_ONE_WITH_DEFENDER_ZOLTU", 134),
                                          Value("SCREEN_PICK_AND_ROLL", 135),
                                          Value("SCREEN_PICK_AND_POP", 136),
                                          Value("PASSING_ZOLTU", 137),
                                          Value("GAUNTLET_REBOUND_ZOLTU", 138),
                                          Value("OFFBALL_OFFENSE_ZOLTU", 139)};
XQREFLECTION_TYPE_REGISTRATION k_DRILL_LIVE_TYPE = Enum(
    "DRILL_LIVE_TYPE\0"
    "NONE\0"
    "_532\0"
    "_321\0"
    "FLEX_SHOOTING\0"
    "DRIBBLE_COMBO\0"
    "DRIBBLE_COMBO_SHOOTING\0"
    "PICK_AND_ROLL_SHOOTING\0"
    "SPOT_UP_SHOOTING_COLLEGE\0"
    "SPOT_UP_SHOOTING_QLX\0"
    "SHOOTING_OFF_THE_DRIBBLE\0"
    "SHOOTING_OFF_THE_PICK_GUARDS\0"
    "SHOOTING_OFF_THE_PICK_BIGS\0"
    "SHOOTING_ON_THE_MOVE_RIGHT\0"
    "SHOOTING_ON_THE_MOVE_TOP\0"
    "SHOOTING_ON_THE_MOVE_TOP_ZOLTU\0"
    "SHOOTING_ON_THE_MOVE_LEFT\0"
    "SHOOTING_ON_THE_MOVE_ELBOWS\0"
    "SHUTTLE\0"
    "LANE_AGILITY\0"
    "BENCH_PRESS\0"
    "BENCH_PRESS_COMBINE\0"
    "SPRINT\0"
    "SPRINT_COMBINE\0"
    "VERTICAL_JUMP_STANDING\0"
    "VERTICAL_JUMP_RUNNING\0"
    "DRIVE_STEAL\0"
    "SHOT_STEAL\0"
    "ANKLE_BREAKER\0"
    "REACTION_TIME\0"
    "FLASHY_PASSER\0"
    "HANDS_DRILL\0"
    "BRUISER_DRILL\0"
    "DEFENSIVE_STOPPER\0"
    "DEFENSIVE_STOPPER_ZOLTU\0"
    "RELENTLESS_FINISHER\0"
    "ACROBAT_DROPPER\0"
    "TEAR_DROPPER\0"
    "ONE_MAN_FASTBREAK\0"
    "PUTBACK_KING\0"
    "PICK_DODGER\0"
    "TIRELESS_SCORER\0"
    "SKYRELL_FINISHER\0"
    "SKYRELL_PASSER\0"
    "POSTERIZER\0"
    "CHARGE\0"
    "RIM_PROTECTOR\0"
    "GAUNTLET_OFFENSE_TOP\0"
    "GAUNTLET_OFFENSE_WING\0"
    "GAUNTLET_OFFENSE_POST\0"
    "GAUNTLET_OFFENSE_ELBOW\0"
    "GAUNTLET_DEFENSE_TOP\0"
    "GAUNTLET_DEFENSE_WING\0"
    "GAUNTLET_DEFENSE_POST\0"
    "GAUNTLET_DEFENSE_ELBOW\0"
    "GAUNTLET_REBOUND\0"
    "GAUNTLET_PICKPOCKET\0"
    "CHASE_DOWN\0"
    "JUMP_TO_BALL\0"
    "AGILITY_DEFENDING\0"
    "AGILITY_SHOOTING\0"
    "CONTESTED_SHOT_LONG\0"
    "CONTESTED_SHOT_MID\0"
    "OUTLET_PASSING\0"
    "HALFCOURT_1ON1\0"
    "HALFCOURT_2ON2\0"
    "HALFCOURT_3ON3\0"
    "HALFCOURT_2ON2_ZOLTU\0"
    "FASTBREAK_DEFENSE_2ON1\0"
    "FASTBREAK_DEFENSE_3ON2\0"
    "FASTBREAK_DEFENSE_4ON3\0"
    "FASTBREAK_2ON1\0"
    "FASTBREAK_3ON2\0"
    "FASTBREAK_4ON3\0"
    "FASTBREAK_5ON4\0"
    "READING_THE_SCREEN\0"
    "OFFBALL_SCREEN_WORK\0"
    "WORK_ON_YOUR_GAME_CORNER\0"
    "WORK_ON_YOUR_GAME_ELBOW\0"
    "WORK_ON_YOUR_GAME_WING\0"
    "WORK_ON_YOUR_GAME_TOP\0"
    "WORK_ON_YOUR_GAME_TOP_LONG\0"
    "PARTNER_SHOOTING\0"
    "PARTNER_SHOOTING_TIMED\0"
    "CONTINUOUS_3_ON_3\0"
    "GAMES_3ON3_PASSES\0"
    "GAMES_3ON3_BACK_SCREEN\0"
    "GAMES_3ON3_NO_DRIBBLE\0"
    "GAMES_3ON3_PICK_AND_ROLL\0"
    "GAMES_3ON3_PICK_AND_ROLL_MAESTRO\0"
    "GAMES_3ON3_PICK_AND_ROLL_BRUISER\0"
    "PICK_AND_ROLL_2\0"
    "PICK_AND_ROLL_3\0"
    "PICK_AND_ROLL_5\0"
    "PICK_AND_ROLL_2_PASSING\0"
    "FOURTH_QUARTER_SCRIMMAGE\0"
    "SCRIMMAGE_ZOLTU\0"
    "FREE_THROW_GOLF\0"
    "FREE_THROW\0"
    "FREE_THROW_ZOLTU\0"
    "BEAT_THE_PRO_SET_LOCATION\0"
    "BEAT_THE_PRO_ELBOW_TO_ELBOW\0"
    "BEAT_THE_PRO_CATCH_AND_SHOOT_3\0"
    "BEAT_THE_PRO_CORNER_TO_WING_3\0"
    "BEAT_THE_PRO_ELBOW_TO_ELBOW_3\0"
    "BEAT_THE_PRO_15_FEET\0"
    "FIVE_SPOT_COMBO_NORMAL\0"
    "FIVE_SPOT_COMBO_THIRTY_FIVE\0"
    "THREE_POINT_CHALLENGE\0"
    "SIXTY_THREE\0"
    "ONE_ON_ONE\0"
    "HARVELL_OFFENSE_TOP\0"
    "HARVELL_OFFENSE_WING\0"
    "HARVELL_OFFENSE_POST\0"
    "HARVELL_OFFENSE_ELBOW\0"
    "HARVELL_DEFENSE_TOP\0"
    "HARVELL_DEFENSE_WING\0"
    "HARVELL_DEFENSE_POST\0"
    "HARVELL_DEFENSE_ELBOW\0"
    "HARVELL_REBOUND\0"
    "SITUATION\0"
    "SCRIMMAGE\0"
    "REACTION\0"
    "AROUND_THE_WORLD_SINGLE_PLAYER\0"
    "AROUND_THE_WORLD_MULTI_PLAYERS\0"
    "POST_CONTROL_SPIN\0"
    "POST_CONTROL_SPIN_WITH_DEFENDER\0"
    "POST_CONTROL_FADEAWAY\0"
    "POST_CONTROL_FADEAWAY_WITH_DEFENDER\0"
    "POST_CONTROL_UP_AND_DOWN\0"
    "POST_CONTROL_UP_AND_DOWN_WITH_DEFENDER\0"
    "POST_CONTROL_DROP_STEP\0"
    "POST_CONTROL_DROP_STEP_WITH_DEFENDER\0"
    "POST_CONTROL_ONE_ON_ONE\0"
    "POST_CONTROL_ONE_ON_ONE_WITH_DEFENDER\0"
    "POST_CONTROL_ONE_ON_ONE_WITH_DEFENDER_ZOLTU\0"
    "SCREEN_PICK_AND_ROLL\0"
    "SCREEN_PICK_AND_POP\0"
    "PASSING_ZOLTU\0"
    "GAUNTLET_REBOUND_ZOLTU\0"
    "OFFBALL_OFFENSE_ZOLTU\0",
    4, k_DRILL_LIVE_TYPEValues);

R::ENUMVALUE k_DRILL_MEDAL_TYPEValues[] = {Value("NONE", 0), Value("BRONZE", 1), Value("SILVER", 2), Value("GOLD", 3)};
XQREFLECTION_TYPE_REGISTRATION k_DRILL_MEDAL_TYPE = Enum(
    "DRILL_MEDAL_TYPE\0"
    "NONE\0"
    "BRONZE\0"
    "SILVER\0"
    "GOLD\0",
    4, k_DRILL_MEDAL_TYPEValues);

R::ENUMVALUE k_GAMEOBJECTIVE_STATValues[] = {
    Value("TOTAL_POINTS", 0), Value("REBOUNDS", 1), Value("ASSISTS", 2),  Value("STEALS", 3),
    Value("BLOCKS", 4),       Value("FOULS", 5),    Value("TURNOVER", 6), Value("FIELD_GOALS_MISSED", 7),
    Value("FTS_MISSED", 8)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEOBJECTIVE_STAT = Enum(
    "GAMEOBJECTIVE_STAT\0"
    "TOTAL_POINTS\0"
    "REBOUNDS\0"
    "ASSISTS\0"
    "STEALS\0"
    "BLOCKS\0"
    "FOULS\0"
    "TURNOVER\0"
    "FIELD_GOALS_MISSED\0"
    "FTS_MISSED\0",
    4, k_GAMEOBJECTIVE_STATValues);

XQREFLECTION_TYPE_REGISTRATION k_HOLVET_ANIMATION_TYPE =
    SequentialEnum<"HOLVET_ANIMATION_TYPE", "UNDEFINED BALLRACK_PICKUP BALLRACK_LOOP #64 GREET_DAP GREET_DISTANT_WAVE">(
        4);

R::ENUMVALUE k_HOLVET_DOOR_TYPEValues[] = {Value("ELEVATOR", 0)};
XQREFLECTION_TYPE_REGISTRATION k_HOLVET_DOOR_TYPE = Enum(
    "HOLVET_DOOR_TYPE\0"
    "ELEVATOR\0",
    4, k_HOLVET_DOOR_TYPEValues);

R::ENUMVALUE k_HOLVET_ITEMValues[] = {Value("CONTROLLER", 0), Value("REMOTE", 1), Value("TABLET", 2)};
XQREFLECTION_TYPE_REGISTRATION k_HOLVET_ITEM = Enum(
    "HOLVET_ITEM\0"
    "CONTROLLER\0"
    "REMOTE\0"
    "TABLET\0",
    4, k_HOLVET_ITEMValues);

R::ENUMVALUE k_HOLVET_SEAT_TYPEValues[] = {Value("UNDEFINED", 0), Value("CHAIR", 1), Value("COUCH", 2),
                                           Value("STOOL", 3),     Value("STAND", 4), Value("LEAN_BAR", 5)};
XQREFLECTION_TYPE_REGISTRATION k_HOLVET_SEAT_TYPE = Enum(
    "HOLVET_SEAT_TYPE\0"
    "UNDEFINED\0"
    "CHAIR\0"
    "COUCH\0"
    "STOOL\0"
    "STAND\0"
    "LEAN_BAR\0",
    4, k_HOLVET_SEAT_TYPEValues);

R::ENUMVALUE k_KASHLIN_ITEM_COLORValues[] = {
    Value("NONE", 0),     Value("BRONZE", 1),        Value("SILVER", 2), Value("GOLD", 3),        Value("EMERALD", 4),
    Value("SAPPHIRE", 5), Value("RUBY", 6),          Value("ONYX", 7),   Value("FIRE", 8),        Value("AMETHYST", 9),
    Value("DIAMOND", 10), Value("PINK_DIAMOND", 11), Value("OPAL", 12),  Value("DARK_MATTER", 13)};
XQREFLECTION_TYPE_REGISTRATION k_KASHLIN_ITEM_COLOR = Enum(
    "KASHLIN_ITEM_COLOR\0"
    "NONE\0"
    "BRONZE\0"
    "SILVER\0"
    "GOLD\0"
    "EMERALD\0"
    "SAPPHIRE\0"
    "RUBY\0"
    "ONYX\0"
    "FIRE\0"
    "AMETHYST\0"
    "DIAMOND\0"
    "PINK_DIAMOND\0"
    "OPAL\0"
    "DARK_MATTER\0",
    4, k_KASHLIN_ITEM_COLORValues);

R::ENUMVALUE k_KASHLIN_ITEM_TYPEValues[] = {
    Value("EMPTY", 0),      Value("PLAYER", 1),        Value("COACH", 2),     Value("UNIFORM", 3),
    Value("COURT", 4),      Value("PLAYBOOK", 5),      Value("BADGE", 6),     Value("LOGO", 7),
    Value("INJURY", 8),     Value("CONTRACT", 9),      Value("SHOES", 10),    Value("BALL", 11),
    Value("BURN_CARD", 12), Value("AUCTION_CARD", 13), Value("CURRENCY", 14), Value("THING", 15),
    Value("ATTRIBUTE", 16), Value("SHOE_BASE", 17),    Value("ARENA", 18)};
XQREFLECTION_TYPE_REGISTRATION k_KASHLIN_ITEM_TYPE = Enum(
    "KASHLIN_ITEM_TYPE\0"
    "EMPTY\0"
    "PLAYER\0"
    "COACH\0"
    "UNIFORM\0"
    "COURT\0"
    "PLAYBOOK\0"
    "BADGE\0"
    "LOGO\0"
    "INJURY\0"
    "CONTRACT\0"
    "SHOES\0"
    "BALL\0"
    "BURN_CARD\0"
    "AUCTION_CARD\0"
    "CURRENCY\0"
    "THING\0"
    "ATTRIBUTE\0"
    "SHOE_BASE\0"
    "ARENA\0",
    4, k_KASHLIN_ITEM_TYPEValues);

R::ENUMVALUE k_ONLINEARBITRATION_SIDEValues[] = {Value("HOME", 0), Value("AWAY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_ONLINEARBITRATION_SIDE = Enum(
    "ONLINEARBITRATION_SIDE\0"
    "HOME\0"
    "AWAY\0",
    4, k_ONLINEARBITRATION_SIDEValues);

R::ENUMVALUE k_ONLINE_GAMECOMPLETION_STATUSValues[] = {Value("COMPLETED", 0),
                                                       Value("QUIT", 1),
                                                       Value("DROPPED", 2),
                                                       Value("CHEAT_VICTIM", 3),
                                                       Value("CHEAT_FAULT", 4),
                                                       Value("PLAYERS_LEFT", 5),
                                                       Value("STALLED", 6),
                                                       Value("MULTIPLE_STALLS", 7),
                                                       Value("DIVERGED", 8),
                                                       Value("CABLE_PULL", 9),
                                                       Value("UNKNOWN", 10),
                                                       Value("CANCELLED", 11),
                                                       Value("FAKE_OVERFLOW", 12),
                                                       Value("ONLINE_FRANCHISE_ADVANCING", 13),
                                                       Value("ACCEPTED_GAME_INVITE", 14),
                                                       Value("KICKED_FOR_IDLE", 15),
                                                       Value("KICKED_FOR_FOULS", 16),
                                                       Value("KICKED_FOR_GRADE", 17),
                                                       Value("KICKED_FOR_UNKNOWN", 18),
                                                       Value("COMPLETED_WITH_SPLIT", 19),
                                                       Value("ARBITRATION_ERROR", 20)};
XQREFLECTION_TYPE_REGISTRATION k_ONLINE_GAMECOMPLETION_STATUS = Enum(
    "ONLINE_GAMECOMPLETION_STATUS\0"
    "COMPLETED\0"
    "QUIT\0"
    "DROPPED\0"
    "CHEAT_VICTIM\0"
    "CHEAT_FAULT\0"
    "PLAYERS_LEFT\0"
    "STALLED\0"
    "MULTIPLE_STALLS\0"
    "DIVERGED\0"
    "CABLE_PULL\0"
    "UNKNOWN\0"
    "CANCELLED\0"
    "FAKE_OVERFLOW\0"
    "ONLINE_FRANCHISE_ADVANCING\0"
    "ACCEPTED_GAME_INVITE\0"
    "KICKED_FOR_IDLE\0"
    "KICKED_FOR_FOULS\0"
    "KICKED_FOR_GRADE\0"
    "KICKED_FOR_UNKNOWN\0"
    "COMPLETED_WITH_SPLIT\0"
    "ARBITRATION_ERROR\0",
    4, k_ONLINE_GAMECOMPLETION_STATUSValues);

R::ENUMVALUE k_ONLINE_STORE_CLOSET_CATEGORYValues[] = {Value("NONE", 0),
                                                       Value("SPECIAL", 1),
                                                       Value("TOP", 2),
                                                       Value("TSHIRT", 3),
                                                       Value("HOODIE", 4),
                                                       Value("SLEEVELESS_TSHIRT", 5),
                                                       Value("SWEATSHIRT", 6),
                                                       Value("SLEEVELESS_HOODIE", 7),
                                                       Value("LONGSLEEVE_TSHIRT", 8),
                                                       Value("TANKTOP", 9),
                                                       Value("JERSEY", 10),
                                                       Value("RACESUIT", 11),
                                                       Value("COMPRESSION_SHIRTS", 12),
                                                       Value("DRESS_SHIRT", 13),
                                                       Value("ARM_FLOATIE", 14),
                                                       Value("SHORTS", 15),
                                                       Value("JOGGER", 16),
                                                       Value("DRESS_PANTS", 17),
                                                       Value("BOTTOMS", 18),
                                                       Value("HEAD", 19),
                                                       Value("BASEBALL_CAP_CURVE", 20),
                                                       Value("BASEBALL_CAP_FLAT", 21),
                                                       Value("WACKY_HAT", 22),
                                                       Value("BEANIE", 23),
                                                       Value("DURAG", 24)};
XQREFLECTION_TYPE_REGISTRATION k_ONLINE_STORE_CLOSET_CATEGORY = Enum(
    "ONLINE_STORE_CLOSET_CATEGORY\0"
    "NONE\0"
    "SPECIAL\0"
    "TOP\0"
    "TSHIRT\0"
    "HOODIE\0"
    "SLEEVELESS_TSHIRT\0"
    "SWEATSHIRT\0"
    "SLEEVELESS_HOODIE\0"
    "LONGSLEEVE_TSHIRT\0"
    "TANKTOP\0"
    "JERSEY\0"
    "RACESUIT\0"
    "COMPRESSION_SHIRTS\0"
    "DRESS_SHIRT\0"
    "ARM_FLOATIE\0"
    "SHORTS\0"
    "JOGGER\0"
    "DRESS_PANTS\0"
    "BOTTOMS\0"
    "HEAD\0"
    "BASEBALL_CAP_CURVE\0"
    "BASEBALL_CAP_FLAT\0"
    "WACKY_HAT\0"
    "BEANIE\0"
    "DURAG\0",
    4, k_ONLINE_STORE_CLOSET_CATEGORYValues);

XQREFLECTION_TYPE_REGISTRATION k_ONLINE_STORE_DISPLAY_FLAG =
    SequentialEnum<"ONLINE_STORE_DISPLAY_FLAG",
                   "NONE DLC_STORE DLC_CLOSET DEFAULT_CLOSET UNLOCK HIDDEN_CLOSET SHOE TATTOO GAMEMODEREWARD #3">(4);

R::ENUMVALUE k_ONLINE_STORE_ITEM_CATEGORYValues[] = {Value("UNKNOWN", 0),
                                                     Value("ALL", 1),
                                                     Value("APPAREL", 2),
                                                     Value("ACCESSORY", 3),
                                                     Value("UNIFORM", 4),
                                                     Value("SHOE", 5),
                                                     Value("FORMAL", 6),
                                                     Value("MASCOT", 7),
                                                     Value("HEADPHONE", 8),
                                                     Value("TATTOO", 9),
                                                     Value("HAIR_STYLE", 10),
                                                     Value("HAIR_COLOR", 11),
                                                     Value("BEARD", 12),
                                                     Value("SCRUFF", 13),
                                                     Value("FACIAL_HAIR_COLOR", 14),
                                                     Value("HAIR_LENGTH", 15),
                                                     Value("HAIR_FADE", 16),
                                                     Value("HAIR_PATTERN", 17),
                                                     Value("HAIR_CORNER", 18),
                                                     Value("HAIR_COLORIZATION", 19),
                                                     Value("PET", 20),
                                                     Value("BRAMSEL", 21),
                                                     Value("BRISKOL", 22),
                                                     Value("FIREWORK", 23),
                                                     Value("ZORIDI", 24),
                                                     Value("FOOTBALL", 25),
                                                     Value("MEGAPHONE", 26),
                                                     Value("ICON", 27),
                                                     Value("BALL_STREET", 28),
                                                     Value("GREEN_RELEASE_ANIMATION", 29),
                                                     Value("PLAYER_INDICATOR", 30)};
XQREFLECTION_TYPE_REGISTRATION k_ONLINE_STORE_ITEM_CATEGORY = Enum(
    "ONLINE_STORE_ITEM_CATEGORY\0"
    "UNKNOWN\0"
    "ALL\0"
    "APPAREL\0"
    "ACCESSORY\0"
    "UNIFORM\0"
    "SHOE\0"
    "FORMAL\0"
    "MASCOT\0"
    "HEADPHONE\0"
    "TATTOO\0"
    "HAIR_STYLE\0"
    "HAIR_COLOR\0"
    "BEARD\0"
    "SCRUFF\0"
    "FACIAL_HAIR_COLOR\0"
    "HAIR_LENGTH\0"
    "HAIR_FADE\0"
    "HAIR_PATTERN\0"
    "HAIR_CORNER\0"
    "HAIR_COLORIZATION\0"
    "PET\0"
    "BRAMSEL\0"
    "BRISKOL\0"
    "FIREWORK\0"
    "ZORIDI\0"
    "FOOTBALL\0"
    "MEGAPHONE\0"
    "ICON\0"
    "BALL_STREET\0"
    "GREEN_RELEASE_ANIMATION\0"
    "PLAYER_INDICATOR\0",
    4, k_ONLINE_STORE_ITEM_CATEGORYValues);

R::ENUMVALUE k_ONLINE_STORE_ITEM_REMAINING_COUNTValues[] = {Value("INFINITY", 0), Value("LIMITED_QUANTITY", 1),
                                                            Value("GOING_FAST", 2), Value("ALMOST_GONE", 3),
                                                            Value("SOLD_OUT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_ONLINE_STORE_ITEM_REMAINING_COUNT = Enum(
    "ONLINE_STORE_ITEM_REMAINING_COUNT\0"
    "INFINITY\0"
    "LIMITED_QUANTITY\0"
    "GOING_FAST\0"
    "ALMOST_GONE\0"
    "SOLD_OUT\0",
    4, k_ONLINE_STORE_ITEM_REMAINING_COUNTValues);

R::ENUMVALUE k_ONLINE_STORE_ITEM_SUBCATEGORYValues[] = {
    Value("NONE", 0),        Value("BACKBOARD", 1), Value("BALL", 2),
    Value("FLOOR", 3),       Value("NET", 4),       Value("RIM", 5),
    Value("SCOREBOARD", 6),  Value("WALL", 7),      Value("BANNER", 8),
    Value("STADIUM", 9),     Value("REMOVAL", 10),  Value("GREYSCALE", 11),
    Value("COLOR", 12),      Value("QLX", 13),      Value("LETTERS_AND_NUMBERS", 14),
    Value("FRAME", 15),      Value("WHEEL", 16),    Value("SEAT", 17),
    Value("HANDLE_BAR", 18), Value("FORKS", 19),    Value("FENDERS", 20),
    Value("ACCESSORY", 21),  Value("TIRE", 22),     Value("SPROCKETS", 23)};
XQREFLECTION_TYPE_REGISTRATION k_ONLINE_STORE_ITEM_SUBCATEGORY = Enum(
    "ONLINE_STORE_ITEM_SUBCATEGORY\0"
    "NONE\0"
    "BACKBOARD\0"
    "BALL\0"
    "FLOOR\0"
    "NET\0"
    "RIM\0"
    "SCOREBOARD\0"
    "WALL\0"
    "BANNER\0"
    "STADIUM\0"
    "REMOVAL\0"
    "GREYSCALE\0"
    "COLOR\0"
    "QLX\0"
    "LETTERS_AND_NUMBERS\0"
    "FRAME\0"
    "WHEEL\0"
    "SEAT\0"
    "HANDLE_BAR\0"
    "FORKS\0"
    "FENDERS\0"
    "ACCESSORY\0"
    "TIRE\0"
    "SPROCKETS\0",
    4, k_ONLINE_STORE_ITEM_SUBCATEGORYValues);

R::ENUMVALUE k_ONLINE_STORE_ITEM_TYPEValues[] = {Value("NONE", 0), Value("STOREITEM", 1), Value("CONSUMABLE", 2),
                                                 Value("IMPORTED_SHOE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_ONLINE_STORE_ITEM_TYPE = Enum(
    "ONLINE_STORE_ITEM_TYPE\0"
    "NONE\0"
    "STOREITEM\0"
    "CONSUMABLE\0"
    "IMPORTED_SHOE\0",
    4, k_ONLINE_STORE_ITEM_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION k_ONLINE_STORE_STORE_CAT = SequentialEnum<"ONLINE_STORE_STORE_CAT", "NONE #246">(4);

R::ENUMVALUE k_PARK_REP_LEVELValues[] = {
    Value("LEVEL_0", 0),   Value("LEVEL_1", 1),   Value("LEVEL_2", 2),   Value("LEVEL_3", 3),   Value("LEVEL_4", 4),
    Value("LEVEL_5", 5),   Value("LEVEL_6", 6),   Value("LEVEL_7", 7),   Value("LEVEL_8", 8),   Value("LEVEL_9", 9),
    Value("LEVEL_10", 10), Value("LEVEL_11", 11), Value("LEVEL_12", 12), Value("LEVEL_13", 13), Value("LEVEL_14", 14),
    Value("LEVEL_15", 15), Value("LEVEL_16", 16), Value("LEVEL_17", 17), Value("LEVEL_18", 18), Value("LEVEL_19", 19),
    Value("LEVEL_20", 20), Value("LEVEL_21", 21), Value("LEVEL_22", 22), Value("LEVEL_23", 23), Value("LEVEL_24", 24),
    Value("LEVEL_25", 25), Value("LEVEL_26", 26), Value("LEVEL_27", 27), Value("LEVEL_28", 28), Value("LEVEL_29", 29),
    Value("LEVEL_30", 30), Value("LEVEL_31", 31), Value("LEVEL_32", 32), Value("LEVEL_33", 33), Value("LEVEL_34", 34),
    Value("LEVEL_35", 35), Value("LEVEL_36", 36), Value("LEVEL_37", 37), Value("LEVEL_38", 38), Value("LEVEL_39", 39),
    Value("LEVEL_40", 40)};
XQREFLECTION_TYPE_REGISTRATION k_PARK_REP_LEVEL = Enum(
    "PARK_REP_LEVEL\0"
    "LEVEL_0\0"
    "LEVEL_1\0"
    "LEVEL_2\0"
    "LEVEL_3\0"
    "LEVEL_4\0"
    "LEVEL_5\0"
    "LEVEL_6\0"
    "LEVEL_7\0"
    "LEVEL_8\0"
    "LEVEL_9\0"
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
    "LEVEL_20\0"
    "LEVEL_21\0"
    "LEVEL_22\0"
    "LEVEL_23\0"
    "LEVEL_24\0"
    "LEVEL_25\0"
    "LEVEL_26\0"
    "LEVEL_27\0"
    "LEVEL_28\0"
    "LEVEL_29\0"
    "LEVEL_30\0"
    "LEVEL_31\0"
    "LEVEL_32\0"
    "LEVEL_33\0"
    "LEVEL_34\0"
    "LEVEL_35\0"
    "LEVEL_36\0"
    "LEVEL_37\0"
    "LEVEL_38\0"
    "LEVEL_39\0"
    "LEVEL_40\0",
    4, k_PARK_REP_LEVELValues);

R::ENUMVALUE k_PLAYER_SERVER_STATEValues[] = {Value("WALKING", 0), Value("PENDING", 1), Value("GOT_NEXT", 2),
                                              Value("PLAYING", 3), Value("LIMBO", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_SERVER_STATE = Enum(
    "PLAYER_SERVER_STATE\0"
    "WALKING\0"
    "PENDING\0"
    "GOT_NEXT\0"
    "PLAYING\0"
    "LIMBO\0",
    4, k_PLAYER_SERVER_STATEValues);

R::ENUMVALUE k_PLAYER_STATUSValues[] = {Value("PLAYER_READY", 0),
                                        Value("PLAYER_MOVING", 1),
                                        Value("PLAYER_PASSING", 2),
                                        Value("PLAYER_CATCHING", 3),
                                        Value("PLAYER_CATCHING_ARRIVED", 4),
                                        Value("PLAYER_SCREENING1", 5),
                                        Value("PLAYER_SCREENING2", 6),
                                        Value("PLAYER_PAUSED", 7)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_STATUS = Enum(
    "PLAYER_STATUS\0"
    "PLAYER_READY\0"
    "PLAYER_MOVING\0"
    "PLAYER_PASSING\0"
    "PLAYER_CATCHING\0"
    "PLAYER_CATCHING_ARRIVED\0"
    "PLAYER_SCREENING1\0"
    "PLAYER_SCREENING2\0"
    "PLAYER_PAUSED\0",
    4, k_PLAYER_STATUSValues);

R::ENUMVALUE k_PLAYPRACTICE_MODEValues[] = {Value("HALFCOURT", 0), Value("FULLCOURT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYPRACTICE_MODE = Enum(
    "PLAYPRACTICE_MODE\0"
    "HALFCOURT\0"
    "FULLCOURT\0",
    4, k_PLAYPRACTICE_MODEValues);

R::ENUMVALUE k_PLAYPRACTICE_PLAYSTATUSValues[] = {Value("INVALID", 0), Value("ON_GOING", 1), Value("ABORTED", 2),
                                                  Value("COMPLETED", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYPRACTICE_PLAYSTATUS = Enum(
    "PLAYPRACTICE_PLAYSTATUS\0"
    "INVALID\0"
    "ON_GOING\0"
    "ABORTED\0"
    "COMPLETED\0",
    4, k_PLAYPRACTICE_PLAYSTATUSValues);

R::ENUMVALUE k_PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_SPEED_TYPEValues[] = {Value("ALL", 0), Value("SLOW", 1),
                                                                          Value("MEDIUM", 2), Value("FAST", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_SPEED_TYPE = Enum(
    "PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_SPEED_TYPE\0"
    "ALL\0"
    "SLOW\0"
    "MEDIUM\0"
    "FAST\0",
    4, k_PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_SPEED_TYPEValues);

R::ENUMVALUE k_PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_TYPEValues[] = {
    Value("WALK_IN", 0),      Value("POWER_METER", 1),       Value("START_SPIN", 2),
    Value("WATCH_SPIN", 3),   Value("WATCH_SLOW_DOWN", 4),   Value("WATCH_SPIN_BONUS", 5),
    Value("REACT_RESULT", 6), Value("REACT_RESULT_BONUS", 7)};
XQREFLECTION_TYPE_REGISTRATION k_PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_TYPE = Enum(
    "PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_TYPE\0"
    "WALK_IN\0"
    "POWER_METER\0"
    "START_SPIN\0"
    "WATCH_SPIN\0"
    "WATCH_SLOW_DOWN\0"
    "WATCH_SPIN_BONUS\0"
    "REACT_RESULT\0"
    "REACT_RESULT_BONUS\0",
    4, k_PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_TYPEValues);

R::ENUMVALUE k_ZT_WORLD__EVENT_TYPEValues[] = {Value("NONE", 0),
                                               Value("GAME_SHOW", 1),
                                               Value("TIME_EVENT", 2),
                                               Value("PLAYER_LEGEND_REP", 3),
                                               Value("MINIGAME", 4),
                                               Value("X2REP_3X3", 5),
                                               Value("TRAINING_DAYS", 6),
                                               Value("X2REP_CAGES", 7),
                                               Value("X2REP_REC", 8),
                                               Value("PYRETHOS", 9),
                                               Value("BIG_TOP", 10),
                                               Value("BOOT_CAMP", 11),
                                               Value("VETERAN_CAMP", 12),
                                               Value("VARNOK_1V1", 13),
                                               Value("VARNOK_2V2", 14),
                                               Value("VARNOK_3V3", 15),
                                               Value("VARNOK_4V4", 16),
                                               Value("VARNOK_5V5", 17),
                                               Value("PARK_DIME_TIME", 18),
                                               Value("PARK_DUNK_FEST", 19),
                                               Value("GOLD_RUSH", 20),
                                               Value("SPECAPPR_DEFENDERS", 21),
                                               Value("SPECAPPR_FINISHERS", 22),
                                               Value("SPECAPPR_PLAYMAKERS", 23),
                                               Value("SPECAPPR_SHOOTERS", 24),
                                               Value("TENT_1V1", 25),
                                               Value("TENT_2V2", 26),
                                               Value("TENT_3X3", 27),
                                               Value("TREASURE_HUNTERS", 28),
                                               Value("X2REP_1V1", 29),
                                               Value("X2REP_4V4", 30),
                                               Value("X2REP_5V5", 31),
                                               Value("CELEBRITY_MATCH", 32),
                                               Value("CONCERT", 33),
                                               Value("DODGEBALL_RODEO", 34),
                                               Value("FORMULA_ZOLT", 35),
                                               Value("NIGHT_HUXVEL", 36),
                                               Value("TANDRIQ", 37),
                                               Value("REP_VIRUS", 38),
                                               Value("FIRE_AND_ICE", 39),
                                               Value("SET_SAIL", 40),
                                               Value("TREASURE_ISLAND", 41),
                                               Value("DARK_PARK", 42),
                                               Value("SINK_OR_SWIM", 43),
                                               Value("POWER_UP", 44),
                                               Value("ENDPOINT", 45),
                                               Value("SERVING_GREENS_ALL", 46),
                                               Value("SERVING_GREENS_TWOS", 47),
                                               Value("SERVING_GREENS_THREES", 48),
                                               Value("BADGE_HUNTER_DEFENSE", 49),
                                               Value("BADGE_HUNTER_FINISHING", 50),
                                               Value("BADGE_HUNTER_SHOOTING", 51),
                                               Value("BADGE_HUNTER_PLAYMAKING", 52),
                                               Value("BADGE_HUNTER_MAX", 53),
                                               Value("HORDEMODE", 54),
                                               Value("DISTANCE_OBJ", 55)};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__EVENT_TYPE = Enum(
    "ZT_WORLD::EVENT_TYPE\0"
    "NONE\0"
    "GAME_SHOW\0"
    "TIME_EVENT\0"
    "PLAYER_LEGEND_REP\0"
    "MINIGAME\0"
    "X2REP_3X3\0"
    "TRAINING_DAYS\0"
    "X2REP_CAGES\0"
    "X2REP_REC\0"
    "PYRETHOS\0"
    "BIG_TOP\0"
    "BOOT_CAMP\0"
    "VETERAN_CAMP\0"
    "VARNOK_1V1\0"
    "VARNOK_2V2\0"
    "VARNOK_3V3\0"
    "VARNOK_4V4\0"
    "VARNOK_5V5\0"
    "PARK_DIME_TIME\0"
    "PARK_DUNK_FEST\0"
    "GOLD_RUSH\0"
    "SPECAPPR_DEFENDERS\0"
    "SPECAPPR_FINISHERS\0"
    "SPECAPPR_PLAYMAKERS\0"
    "SPECAPPR_SHOOTERS\0"
    "TENT_1V1\0"
    "TENT_2V2\0"
    "TENT_3X3\0"
    "TREASURE_HUNTERS\0"
    "X2REP_1V1\0"
    "X2REP_4V4\0"
    "X2REP_5V5\0"
    "CELEBRITY_MATCH\0"
    "CONCERT\0"
    "DODGEBALL_RODEO\0"
    "FORMULA_ZOLT\0"
    "NIGHT_HUXVEL\0"
    "TANDRIQ\0"
    "REP_VIRUS\0"
    "FIRE_AND_ICE\0"
    "SET_SAIL\0"
    "TREASURE_ISLAND\0"
    "DARK_PARK\0"
    "SINK_OR_SWIM\0"
    "POWER_UP\0"
    "ENDPOINT\0"
    "SERVING_GREENS_ALL\0"
    "SERVING_GREENS_TWOS\0"
    "SERVING_GREENS_THREES\0"
    "BADGE_HUNTER_DEFENSE\0"
    "BADGE_HUNTER_FINISHING\0"
    "BADGE_HUNTER_SHOOTING\0"
    "BADGE_HUNTER_PLAYMAKING\0"
    "BADGE_HUNTER_MAX\0"
    "HORDEMODE\0"
    "DISTANCE_OBJ\0",
    4, k_ZT_WORLD__EVENT_TYPEValues);

R::ENUMVALUE k_ZT_WORLD__FOLLOW__STATEValues[] = {Value("NONE", 0), Value("STANDING", 1), Value("WALKING", 2),
                                                  Value("RUNNING", 3)};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__FOLLOW__STATE = Enum(
    "ZT_WORLD::FOLLOW::STATE\0"
    "NONE\0"
    "STANDING\0"
    "WALKING\0"
    "RUNNING\0",
    4, k_ZT_WORLD__FOLLOW__STATEValues);

R::ENUMVALUE k_ZT_WORLD__HOVER__STATEValues[] = {Value("LAUNCH", 0), Value("HOVERING", 1)};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__HOVER__STATE = Enum(
    "ZT_WORLD::HOVER::STATE\0"
    "LAUNCH\0"
    "HOVERING\0",
    4, k_ZT_WORLD__HOVER__STATEValues);

R::ENUMVALUE k_ZT_WORLD__WORLD_ACTIVITYValues[] = {Value("NONE", 0),
                                                   Value("BARBER_SHOP", 1),
                                                   Value("TATTOO_PARLOR", 2),
                                                   Value("PARK_CLOTHING_STORE", 3),
                                                   Value("QLX_STORE", 4),
                                                   Value("DERVILL_STORE", 5),
                                                   Value("ZOLT_ZONE", 6),
                                                   Value("BRAMSEL_APARTMENT_LOBBY", 7),
                                                   Value("PLAYER_AGENT_OFFICE", 8),
                                                   Value("NEWS_STAND", 9),
                                                   Value("GYM", 10),
                                                   Value("BRAMSEL_POPASHOT", 11),
                                                   Value("SUBWAY", 12),
                                                   Value("COURTS", 13)};
XQREFLECTION_TYPE_REGISTRATION k_ZT_WORLD__WORLD_ACTIVITY = Enum(
    "ZT_WORLD::WORLD_ACTIVITY\0"
    "NONE\0"
    "BARBER_SHOP\0"
    "TATTOO_PARLOR\0"
    "PARK_CLOTHING_STORE\0"
    "QLX_STORE\0"
    "DERVILL_STORE\0"
    "ZOLT_ZONE\0"
    "BRAMSEL_APARTMENT_LOBBY\0"
    "PLAYER_AGENT_OFFICE\0"
    "NEWS_STAND\0"
    "GYM\0"
    "BRAMSEL_POPASHOT\0"
    "SUBWAY\0"
    "COURTS\0",
    4, k_ZT_WORLD__WORLD_ACTIVITYValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_ARBITRATION_REPORT_BASE,
    &k_ARBITRATION_REPORT_BASE__MILESTONE_CALLBACK,
    &k_ARBITRATION_REPORT_BASE__START_GAME_CALLBACK,
    &k_ARBITRATION_REPORT_BASE__USERDATA_EVENT_HANDLER,
    &k_ARBITRATION_REPORT_CONTEST,
    &k_ARBITRATION_REPORT_FIRST_PARTY_TOURNAMENT,
    &k_ARBITRATION_REPORT_FRANCHISE_BASE,
    &k_ARBITRATION_REPORT_FRANCHISE_ONLINE,
    &k_ARBITRATION_REPORT_GAME,
    &k_ARBITRATION_REPORT_MARLOWMODE,
    &k_ARBITRATION_REPORT_VORENTH_BASE,
    &k_ARBITRATION_REPORT_VORENTH_DRILL,
    &k_ARBITRATION_REPORT_VORENTH_QLX,
    &k_ARBITRATION_REPORT_VORENTH_WORKOUT,
    &k_ARBITRATION_REPORT_WENDAR,
    &k_ARBITRATION_REPORT_KASHLIN,
    &k_ARBITRATION_REPORT_PLAY_NOW_ONLINE,
    &k_ARBITRATION_REPORT_TALVEN,
    &k_ARBITRATION_USER,
    &k_ARBITRATION_USER_FRANCHISE_BASE,
    &k_ARBITRATION_USER_GAME,
    &k_ARBITRATION_USER_VORENTH_BASE,
    &k_ARBITRATION_USER_WENDAR,
    &k_ARBITRATION_USER_KASHLIN,
    &k_ARBITRATION_USER_PLAYNOW_ONLINE,
    &k_ARBITRATION_USER_SPECIFIC_REPORT,
    &k_ARBITRATION_COMPONENT,
    &k_ARBITRATION_COMPONENT_WENDAR,
    &k_ARBITRATION_COMPONENT_TEAMMATE_RATING,
    &k_ARBITRATION_BADGE_PROGRESS,
    &k_ARBITRATION_DRILL_WORKOUT_RESULT,
    &k_ARBITRATION_GRIND_POINTS,
    &k_ARBITRATION_GRIND_POINTS_SOURCE,
    &k_ARBITRATION_MATCHMAKING_RATING,
    &k_ARBITRATION_KASHLIN_ACCOLADE,
    &k_ARBITRATION_KASHLIN_INSTANCE_ID_MAPPING,
    &k_ARBITRATION_PARK_EVENT_CACHE,
    &k_ARBITRATION_PLAYER_STATS,
    &k_ARBITRATION_REP_POINTS,
    &k_ARBITRATION_TEAM_STATS,
    &k_ARBITRATION_TRACKING_EVENT_DATA,
    &k_ARBITRATION_XQ_EARN_CONTRACT,
    &k_ARBITRATION_XQ_EARN_SKILLPOINTS,
    &k_POST_GAME_SKILL_POINTS_XQ_EARN_DATA,
    &k_ONLINE_STORE_ITEM_BOOST,
    &k_ONLINE_STORE_ITEM_INFO,
    &k_PLAYER_SERVER_DESTINATION,
    &k_KASHLIN_TOVRIN_DATA,
    &k_KASHLIN_NEW_CARD,
    &k_KASHLIN_NEW_CARD_MANAGER_INTERNAL,
    &k_KASHLIN_PLAYER_STAT_MANAGER_INTERNAL,
    &k_KASHLIN_TEAMCREATE_DATA,
    &k_KASHLIN_USER_DATA,
    &k_ZT_WORLD__FOLLOW,
    &k_ZT_WORLD__FOLLOW____t,
    &k_ZT_WORLD__HORDEMODE_WAVES__TUNING,
    &k_ZT_WORLD__HORDEMODE_WAVES__TUNING__WAVE,
    &k_ZT_WORLD__HOVER,
    &k_ZT_WORLD__HOVER____t,
    &k_ZT_WORLD__PERCH,
    &k_ZT_WORLD__PERCH____t,
    &k_ZT_WORLD__TUNING,
    &k_ZTWORLD_EQUIPMENT_DATA,
    &k_ZTWORLD_EQUIPMENT_PARTS_DATA,
    &k_DRILL_COMPONENT,
    &k_DRILL_HOLVETAIACTORS_COMPONENT,
    &k_DRILL_HOLVETMOVES_COMPONENT,
    &k_HOLVET_DOOR,
    &k_HOLVET_PROP,
    &k_HOLVET_SEAT,
    &k_PRIZE_WHEEL_PROP_DATA,
    &k_DRILL_AIACTORS_STATE,
    &k_DRILL_CELEBRATION,
    &k_DRILL_INTRO_TYPE,
    &k_DRILL_LIVE_TYPE,
    &k_DRILL_MEDAL_TYPE,
    &k_GAMEOBJECTIVE_STAT,
    &k_HOLVET_ANIMATION_TYPE,
    &k_HOLVET_DOOR_TYPE,
    &k_HOLVET_ITEM,
    &k_HOLVET_SEAT_TYPE,
    &k_KASHLIN_ITEM_COLOR,
    &k_KASHLIN_ITEM_TYPE,
    &k_ONLINEARBITRATION_SIDE,
    &k_ONLINE_GAMECOMPLETION_STATUS,
    &k_ONLINE_STORE_CLOSET_CATEGORY,
    &k_ONLINE_STORE_DISPLAY_FLAG,
    &k_ONLINE_STORE_ITEM_CATEGORY,
    &k_ONLINE_STORE_ITEM_REMAINING_COUNT,
    &k_ONLINE_STORE_ITEM_SUBCATEGORY,
    &k_ONLINE_STORE_ITEM_TYPE,
    &k_ONLINE_STORE_STORE_CAT,
    &k_PARK_REP_LEVEL,
    &k_PLAYER_SERVER_STATE,
    &k_PLAYER_STATUS,
    &k_PLAYPRACTICE_MODE,
    &k_PLAYPRACTICE_PLAYSTATUS,
    &k_PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_SPEED_TYPE,
    &k_PRIZE_WHEEL_PROP_COMPONENT_ANIMATION_TYPE,
    &k_ZT_WORLD__EVENT_TYPE,
    &k_ZT_WORLD__FOLLOW__STATE,
    &k_ZT_WORLD__HOVER__STATE,
    &k_ZT_WORLD__WORLD_ACTIVITY,
};

}  // namespace

void GameBasketball_RegisterOnlineTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
