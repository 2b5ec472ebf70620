#pragma once
// The save records of the game modes that hold basketball records (players, teams, uniforms,
// stadiums, statistics, roster indices): crews and online teams, created and drafted players,
// the save manager's player saves, seasons with their schedules and statistics splits, with the
// byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words.

#include <cstdint>

#include "game/basketball/roster/player_records.h"
#include "game/basketball/roster/roster_index_records.h"
#include "game/basketball/roster/team_records.h"
#include "game/common/gamemodes/save_types.h"

struct USERDATA_PLAYER_ACCESSORY_LIST {
    PLAYERACCESSORYDATA Item[37];
};

struct USERDATA_TALVEN_PLAYER {
    uint32_t Status;             // USER_TALVEN_STATUS
    uint32_t Availabilities[7];  // USER_TALVEN_AVAILABILITY
    char16_t Bio[128];
    uint32_t NumberOfInvitations;
    uint32_t IsFreeAgent;  // bool32
    uint64_t Version;
    PLAYERSTATDATA CareerStats[12];
    PLAYERSTATDATA Last5GamesStats;
    PLAYERSTATDATA LastGameStats;
};

struct USERDATA_TALVEN_TEAM {
    uint32_t TeamValid;  // bool32
    uint64_t TeamId;
    uint64_t OwnerId;
    uint32_t NumberOfMembers;
    uint32_t NumberOfOffersOffered;
    uint32_t TeamLevel;  // USER_TALVEN_LEVEL
    char TeamName[25];
    char CityName[18];
    char Filepath_TeamLogo[256];
    char Filepath_TeamThumbnail[256];
    char Filepath_TeamPackage[256];
    uint64_t UserIds[10];
    char16_t UserNames[10][128];
    uint64_t Version;
    TEAMSTATDATA CareerStats[12];
    TEAMSTATDATA Last5GamesStats;
    TEAMSTATDATA LastGameStats;
};

struct USERDATA_TALVEN {
    STADIUMDATA StadiumData;
    TEAMDATA TeamData;
    UNIFORMDATA UniformDataHome;
    UNIFORMDATA UniformDataAway;
    UNIFORMDATA UniformDataAlt;
    CUSTOMUNIFORMDATA CustomUniformDataHome;
    CUSTOMUNIFORMDATA CustomUniformDataAway;
    CUSTOMUNIFORMDATA CustomUniformDataAlt;
    CUSTOMCLOTHINGDATA CustomTop;
    CUSTOMCLOTHINGDATA CustomBottom;
    uint32_t HasSeenPurchaseDialog;  // bool32
    uint32_t HasSeenIntroDialog;     // bool32
    uint32_t HasHomeUniformDialog;   // bool32
    uint32_t HasAwayUniformDialog;   // bool32
    USERDATA_TALVEN_PLAYER OnlinePlayer;
    USERDATA_TALVEN_TEAM OnlineTeam;
    uint32_t Initialized;  // bool32
};

struct USERDATA_CREW_PLAYER {
    uint32_t Status;             // USER_CREW_STATUS
    uint32_t Availabilities[7];  // USER_CREW_AVAILABILITY
    char16_t Bio[128];
    uint32_t NumberOfInvitations;
    uint32_t IsFreeAgent;  // bool32
    uint64_t Version;
    PLAYERSTATDATA CareerStats[12];
    PLAYERSTATDATA Last5GamesStats;
    PLAYERSTATDATA LastGameStats;
};

struct USERDATA_CREW_TEAM {
    uint32_t TeamValid;  // bool32
    uint64_t TeamId;
    uint64_t OwnerId;
    uint32_t NumberOfMembers;
    uint32_t NumberOfOffersOffered;
    uint32_t TeamLevel;  // USER_CREW_LEVEL
    char TeamName[25];
    char CityName[18];
    char Filepath_TeamLogo[256];
    char Filepath_TeamThumbnail[256];
    char Filepath_TeamPackage[256];
    uint64_t UserIds[5];
    char16_t UserNames[5][128];
    uint64_t Version;
    TEAMSTATDATA CareerStats[12];
    TEAMSTATDATA Last5GamesStats;
    TEAMSTATDATA LastGameStats;
};

struct USERDATA_CREW {
    TEAMDATA TeamData;
    CUSTOMCLOTHINGDATA CustomTop;
    CUSTOMCLOTHINGDATA CustomBottom;
    uint32_t HasSeenPurchaseDialog;  // bool32
    uint32_t HasSeenIntroDialog;     // bool32
    uint32_t HasHomeUniformDialog;   // bool32
    uint32_t HasAwayUniformDialog;   // bool32
    USERDATA_CREW_PLAYER OnlinePlayer;
    USERDATA_CREW_TEAM OnlineTeam;
    uint32_t Initialized;  // bool32
};

struct TSHIRTS_DESIGNER_SAVEDATA {
    uint32_t Used;  // bool32
    char16_t Name[32];
    uint32_t ClothingType;  // EDIT_CLOTHING_TYPE
    CUSTOMCLOTHINGDATA CustomTshirts;
};

struct SEASON_SCHEDULE {
    SEASON_GAME Games[1742];
    uint32_t NumberOfGames;
    GDSQL_TABLE_DEF GamesTableDef;
    GDSQL_COLUMN_DEF GamesHomeTeamIdColDef;
    GDSQL_COLUMN_DEF GamesAwayTeamIdColDef;
    SEASON_INDEX GamesHomeTeamIdIndex;
    SEASON_INDEX GamesAwayTeamIdIndex;
    uint32_t NextGameId;
    uint32_t AllstarGameIndex;
    uint32_t RookieSophomoreGameIndex;
};

struct SEASON_STATSPLITS {
    SEASON_PLAYERSPLITS PlayerSplit[1200];
    GDSQL_TABLE_DEF PlayerSplitTableDef;
    GDSQL_COLUMN_DEF PlayerSplitPlayerIdColDef;
    PLAYERSPLITS_INDEX PlayerSplitPlayerIdIndex;
    uint32_t NumberOfPlayerSplits;
    SEASON_TEAMSPLITS TeamSplit[36];
    GDSQL_TABLE_DEF TeamSplitTableDef;
    GDSQL_COLUMN_DEF TeamSplitTeamIdColDef;
    TEAMSPLITS_INDEX TeamSplitTeamIdIndex;
    uint32_t NumberOfTeamSplits;
};

struct SEASON {
    uint32_t Date;    // SCHEDULEDATE
    uint32_t Period;  // SEASON_TIMEPERIOD
    uint64_t OSSPackageId;
    uint32_t OSSSourceFile;  // string_crc
    uint32_t OSSSourceLine;
    uint32_t IsLiveSeasonAllowed;  // bool32
    uint32_t CurrentIndex;
    uint32_t NextIndex;
    SEASON_SCHEDULE Schedule;
    SEASON_LIVEFEED LiveFeed;
    BOXSCORE_STATBANK BoxScoreStatBank;
    SEASON_STATSPLITS StatSplits;
    uint32_t NumberOfHeadlines;
    char16_t Headlines[32][128];
    uint32_t PlayoffSeeds[2][10];      // indexed by SEASON_CONFERENCE
    uint16_t PlayerOfTheWeek[2][40];   // indexed by SEASON_CONFERENCE
    uint16_t PlayerOfTheMonth[2][10];  // indexed by SEASON_CONFERENCE
    uint16_t CoachOfTheMonth[2][10];   // indexed by SEASON_CONFERENCE
    uint16_t RookieOfTheMonth[2][10];  // indexed by SEASON_CONFERENCE
    uint32_t NumberOfAllstarVotes;
    SEASON_ALLSTARVOTES AllstarVotes[756];
    uint32_t AllstarStartDate;                   // SCHEDULEDATE
    uint32_t AllstarEndDate;                     // SCHEDULEDATE
    uint32_t AllstarRanksValid;                  // bool32
    SEASON_ALLSTARVOTES AllstarRanks[2][3][32];  // indexed by SEASON_CONFERENCE, SEASON_ALLSTAR_VOTING_POSITION
    SEASON_TEAMNAME OSSAllStarTeamNames[2];      // indexed by SEASON_CONFERENCE
};

struct GAMEMODESAVEMGR_PLAYER {
    PLAYERDATA PlayerData;
    APPEARANCEDATA AppearanceData;
    HEADDATA HeadData;
    SKINDATA SkinData;
    VIREDUREDATA ViredureData;
    CUSTOMSHOEDATA CustomShoeData;
    USERDATA_PLAYER_ACCESSORY_LIST PlayerAccessoryList;
};

struct GAMEMODESAVEMGR_SAVE_INFO {
    uint32_t Type;                     // GAMEMODESAVEMGR_SAVE_TYPE
    uint32_t FranchiseMode;            // FRANCHISE_MODE_TYPE
    uint32_t IsOnline;                 // bool32
    uint32_t IsPreludeTransfer;        // bool32
    uint32_t IsCustomDisplayText;      // bool32
    uint32_t IsDemoSave;               // bool32
    uint32_t GameDate;                 // SCHEDULEDATE
    alignas(8) uint8_t LastPlayed[8];  // SERIALIZABLE_DATE
    char16_t DisplayText[128];
    int32_t NumUserTeams;
    uint16_t TeamId[3];
    char TeamLogoFilename[3][256];
    uint32_t HasCustomLogo[3];      // bool32
    uint32_t IsCustomLogoDirty[3];  // bool32
    int32_t SeasonNumber;
    uint32_t SeasonStage;  // GAMEMODESAVEMGR_SEASON_STAGE
    int32_t GameNumber;
    uint32_t CareerModeStage;  // GAMEMODESAVEMGR_CAREERMODE_STAGE
    GAMEMODESAVEMGR_PLAYER Player;
    uint64_t CareerCloudId;
    int32_t CareerPlayerOvr;
    uint32_t CareerTeamId;
    uint32_t CareerGoals;
    uint32_t VozaruZezovoId;
    uint32_t IsRetired;  // bool32
};

struct GAME_MODE_SAVE_MGR_DATA {
    uint8_t LastSave[6];               // indexed by GAMEMODESAVEMGR_SAVE_TYPE
    uint32_t IsDRUMALPictureUpToDate;  // bool32
    uint32_t IsCareerPictureUpToDate;  // bool32
    GAMEMODESAVEMGR_SAVE_INFO ItemInfo[15];
    GAME_MODE_SAVE_MGR_CACHED_ROSTER_INFO CachedRosterInfo[5];
    uint8_t LogoTextureBlob[789120];
};

struct CREATED_PLAYER {
    PLAYERDATA PlayerData;
    APPEARANCEDATA AppearanceData;
    HEADDATA HeadData;
    uint32_t HometownTeamId : 16;
    uint32_t PortraitTeamId : 16;
    uint32_t DraftedTeamId : 16;
    uint32_t CollegeId : 16;
    uint32_t DateCreated;   // SCHEDULEDATE
    uint32_t DateModified;  // SCHEDULEDATE
    char16_t Description[128];
    uint32_t IsPlayerDNA : 1;  // flag
    uint32_t : 31;
};

struct CREATED_PLAYER_POOL {
    CREATED_PLAYER CreatedPlayer[500];
};

struct DRAFTCLASS_PLAYER {
    PLAYERDATA PlayerData;
    HEADDATA HeadData;
    APPEARANCEDATA AppearanceData;
    uint32_t CollegeId;
};

struct DRAFTCLASS_LIST {
    uint32_t NumPlayers;
    DRAFTCLASS_PLAYER Players[150];
    uint32_t AddedRescindedPlayers;  // bool32
};

struct VARNOK_PLAYER {
    PLAYERDATA PlayerData;
    HEADDATA HeadData;
    APPEARANCEDATA AppearanceData;
};

struct VARNOK_TUNING {
    int32_t NumPlayers;
    VARNOK_PLAYER Players[72];
};
