#pragma once
// The user data, saves, seasons and game-mode types, with the byte layouts they are stored with.
// The save records that hold basketball records (players, teams, uniforms, roster indices) are
// the basketball game's own: game/basketball/gamemodes/save_records.h.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

#include "game/ai/stats/stat_types.h"
#include "game/common/globaldata/settings_records.h"

struct USERDATA_SCOUTING_RECORD_WITH_TEAM {
    uint16_t TeamId;
    uint16_t Wins;
    uint16_t Losses;
};

struct USERDATA_SCOUTING_REPORT_TENDENCY_DATA {
    float GuardBallerFrequency;
    float GuardOffBallerFrequency;
    float CallDoubleTeamFrequency;
    float DefensePlayCall;
    float PostPlayCall;
    float IsoPlayCall;
    float PickPlayCall;
    float PassPlayCall;
    float OffenseShots;
};

struct USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA {
    uint32_t IsValid;  // bool32
    uint32_t TotalShots;
    uint32_t ShotsAttempted[4];                   // indexed by USERDATA_SHOT_TYPE
    uint32_t ShotsAttemptedByLocation[4];         // indexed by USERDATA_SHOT_LOCATION
    uint32_t ShotsMadeByLocation[4];              // indexed by USERDATA_SHOT_LOCATION
    uint32_t ShotsAgainstAttemptedByLocation[4];  // indexed by USERDATA_SHOT_LOCATION
    uint32_t ShotsAgainstMadeByLocation[4];       // indexed by USERDATA_SHOT_LOCATION
    uint32_t HeatZones[15];                       // indexed by HOT_ZONE
    float FieldGoalPercentage;
    float ThreePointPercentage;
    int32_t WinStreak;
    float PointDifferential;
    uint32_t Wins;
    uint32_t Losses;
    float AveragePoints;
    float AverageAssists;
    float AverageRebounds;
    float AveragePossessions;
    float PointsInPaint;
    float AverageRawStealingGrade;
    float AverageRawBlockingGrade;
    float AverageRawContestGrade;
    float OppAveragePoints;
    float OppAveragePossessions;
    uint32_t OffensiveTendencies[3];  // string_crc
    uint32_t DefensiveTendencies[3];  // string_crc
    uint32_t OffensivePlay;
    USERDATA_SCOUTING_REPORT_TENDENCY_DATA TendencyData;
    USERDATA_SCOUTING_RECORD_WITH_TEAM GameStatsWithTeam[10];
};

struct USERDATA_SCOUTING_REPORT_TEAM_UP_DATA {
    uint32_t IsValid;  // bool32
    uint32_t Wins;
    uint32_t Losses;
    float AverageTeammateGrade;
    float AverageTeamupPoints;
    float AverageTeamupAssists;
    float AverageTeamupRebounds;
};

struct USERDATA_SCOUTING_REPORT {
    USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA OnlineVersusStatsData;
    USERDATA_SCOUTING_REPORT_NON_PLAYER_DATA KASHLINStatsData;
    USERDATA_SCOUTING_REPORT_TEAM_UP_DATA TeamUpStatsData;
};

struct USERDATA_SAVED_CAMERA_SETTINGS {
    uint32_t IsDefaultCameraSettingValid;  // bool32
    uint32_t DefaultCameraId : 8;          // CAMERA_GAMEPLAY_ID
    uint32_t : 24;
    CAMERA_GAMEPLAY_SETTINGS DefaultCameraSettings;
    uint32_t IsCareerCameraSettingValid;  // bool32
    uint32_t CareerCameraId : 8;          // CAMERA_GAMEPLAY_ID
    uint32_t : 24;
    CAMERA_GAMEPLAY_SETTINGS CareerCameraSettings;
    uint32_t IsParkCameraSettingValid;  // bool32
    uint32_t ParkCameraId : 8;          // CAMERA_GAMEPLAY_ID
    uint32_t : 24;
    uint32_t IsKorrixCameraSettingValid;  // bool32
    uint32_t KorrixCameraId : 8;          // CAMERA_GAMEPLAY_ID
    uint32_t : 24;
    uint32_t IsDrillsCameraSettingValid;  // bool32
    uint32_t DrillsCameraId : 8;          // CAMERA_GAMEPLAY_ID
    uint32_t : 24;
    uint32_t IsZtWorldCameraSettingValid;  // bool32
    uint32_t ZtWorldCameraId : 8;          // CAMERA_GAMEPLAY_ID
    uint32_t : 24;
};

struct USERDATA_USERBOOKMARK {
    uint64_t UserId;
    uint64_t PlatformId;
    char16_t GamerTag[64];
};

struct USERDATA_MAINMENU {
    uint32_t KASHLIN_Started;  // bool32
    char KASHLIN_Filepath_Logo[256];
};

struct USERDATA_FACECAPTURE {
    char Filename[256];
    uint32_t DataSize;
    uint8_t Data[2097152];
};

struct USERDATA_PERSISTENT_CAREERMODE_DATA {
    uint8_t Placeholder;
    uint16_t NumNonCategorySpecificBadgeUpgradePointsEarnedForAccount;
    uint16_t NumTimesBadgeLoadoutFeatureWasUsedDuringGameplay;
};

struct USERDATA_PERSISTENT_DRUMAL_DATA {
    bool HasTutorialShown[8];  // indexed by DRUMAL_TUTORIALS
};

struct USERDATA_PERSISTENT_ZOLTU_DATA {
    alignas(4) uint8_t CategoryData[13][16];  // ZOLTU_SAVE_CATEGORY_DATA; indexed by ZOLTU_TIPS::CATEGORY
    uint32_t TimesViewed[326];                // indexed by ZOLTU_TIPS::TIP_TYPE
    uint32_t NumberOfBasicTipsUnlocked;
};

struct USERDATA_PERSISTENT_GAMEMODE_DATA {
    USERDATA_PERSISTENT_CAREERMODE_DATA CareerMode;
    USERDATA_PERSISTENT_DRUMAL_DATA DRUMAL;
    alignas(1) uint8_t MarlowMode[16];  // MARLOWMODE::DATA
    USERDATA_PERSISTENT_ZOLTU_DATA ZOLTU;
};

struct NEIGHBORHOODCONFIG_DATA {
    uint32_t HelicopterEntrance;                   // bool32
    uint32_t Has_Set_BRAMSEL_To_Penthouse_Before;  // bool32
    uint32_t SpawnPoint;                           // NEIGHBORHOOD_SETTING_SPAWN_POINT
    uint32_t CustomBall;                           // string_crc
    uint32_t BRAMSELType;                          // NEIGHBORHOOD_BRAMSEL_TYPE
    uint32_t EventIcon;                            // string_crc
};

struct GAMEMODE_LEAGUELEADER_INFO {
    int32_t PlayerId;
    int32_t Value;
    uint32_t Date;  // SCHEDULEDATE
};

struct GAMEMODE_GAMESPECIFIC_SAVEDATA {
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderTotalPoints;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderFieldGoalsMade;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderFieldGoalsAttempted;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderThreePointShotsMade;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderThreePointShotsAttempted;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderFreeThrowsMade;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderFreeThrowsAttempted;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderRebounds;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderOffensiveRebounds;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderDefensiveRebounds;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderAssists;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderSteals;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderBlocks;
    GAMEMODE_LEAGUELEADER_INFO LeagueLeaderMinutesPlayed;
};

struct GAMEMODE {
    uint8_t NumTeams;
    uint8_t NumDraftTeams;
    int8_t CurrentYear;
    int8_t DraftYear;
    uint32_t Mode;                          // GAMEMODE_MODE
    uint32_t League;                        // GAMEMODE_LEAGUE
    uint32_t Period;                        // GAMEMODE_TIMEPERIOD
    uint32_t PreviousPeriod;                // GAMEMODE_TIMEPERIOD
    bool WasPeriodCompletedThisSeason[31];  // indexed by GAMEMODE_TIMEPERIOD
    uint32_t Today;                         // SCHEDULEDATE
    uint16_t TeamRosterId[36];
    GAMEMODE_GAMESPECIFIC_SAVEDATA GameSpecific;
    uint32_t IsSaveStateInGame;       // bool32
    uint32_t SkipTeamSelectNextTime;  // bool32
    uint32_t RequestedState;          // STORY_GAMEMODE_STATE
    uint64_t CloudSaveId;
    uint32_t SaveFileId;
    uint32_t SaveCount;
    uint32_t LoadCount;
    uint32_t IsDRUMAL;        // bool32
    uint32_t IsVozaruZezovo;  // bool32
    uint32_t IsOnlineSave;    // bool32
    uint16_t CurrentlyControlledTeamId;
    int16_t YearsSinceGenerationalPlayer;
    STAT_DEVIATION_DATA StatDeviationData;
    uint32_t LastMenuToPopToStoryDriver;  // string_crc
    uint32_t DateSimulatingFrom;          // SCHEDULEDATE
    uint32_t DateSimulatingTo;            // SCHEDULEDATE
    uint32_t TimeOfCreation;              // SCHEDULEDATE
    uint32_t TimeOfCreation_LocalTime;    // SCHEDULEDATE
};

struct BOXSCORE_STATLINE {
    uint32_t PlayerId : 16;
    uint32_t InUse : 1;  // flag
    uint32_t MinutesPlayed : 7;
    int32_t PlusMinus : 8;
    uint32_t FieldGoalsMade : 8;
    uint32_t FieldGoalsAttempted : 9;
    uint32_t ThreePointShotsMade : 7;
    uint32_t ThreePointShotsAttempted : 8;
    uint32_t FreeThrowsAttempted : 8;
    uint32_t Steals : 8;
    uint32_t Blocks : 8;
    uint32_t DefensiveRebounds : 8;
    uint32_t DefensiveFieldGoalsMade : 8;
    uint32_t DefensiveFieldGoalsAttempted : 9;
    uint32_t TotalPointsAllowed : 15;
    uint32_t Assists : 7;
    uint32_t FreeThrowsMade : 7;
    uint32_t OffensiveRebounds : 8;
    uint32_t Turnovers : 7;
    uint32_t : 3;
    uint32_t Possessions : 8;
    uint32_t Fouls : 4;
    uint32_t GamesStarted : 1;
    uint32_t : 19;
};

struct BOXSCORE_STATBANK {
    BOXSCORE_STATLINE StatLine[45292];
    uint32_t CurrentStatLine;
};

struct SEASON_ALLSTARVOTES {
    uint16_t PlayerId;
    uint8_t Reserved2_[2];
    uint32_t Position : 2;  // SEASON_ALLSTAR_VOTING_POSITION
    uint32_t : 30;
    uint32_t NumberOfVotes;
};

struct SEASON_LIVESCORE {
    uint32_t GameId;
    uint32_t Status : 2;  // SEASON_GAMESTATUS
    uint32_t Quarter : 4;
    uint32_t Minutes : 4;
    uint32_t Seconds : 6;
    uint32_t FullTimeoutsHome : 4;
    uint32_t FullTimeoutsAway : 4;
    uint32_t ShortTimeoutsHome : 4;
    uint32_t ShortTimeoutsAway : 4;
    uint8_t LineScore[2][8];
    uint16_t HighScorerPlayer[2];  // indexed by SEASON_GAMETEAM
    uint16_t HighScorerPoints[2];  // indexed by SEASON_GAMETEAM
};

struct SEASON_LIVEFEED {
    SEASON_LIVESCORE Scores[18];
    uint32_t NumberOfScores;
};

struct BOXSCORE {
    uint32_t StatLinesIndex : 16;
    uint32_t NumberOfHomeStats : 8;
    uint32_t NumberOfAwayStats : 8;
    uint32_t HomeBiggestLead : 8;
    uint32_t HomeFastBreakPoints : 8;
    uint32_t HomePointsInPaint : 8;
    uint32_t HomeSecondChancePoints : 8;
    uint32_t HomePossessionSeconds : 12;
    uint32_t HomeTeamOffensiveRebounds : 6;
    uint32_t HomeTeamDefensiveRebounds : 6;
    uint32_t HomeTeamPointsOffTurnovers : 8;
    uint32_t AwayBiggestLead : 8;
    uint32_t AwayFastBreakPoints : 8;
    uint32_t AwayPointsInPaint : 8;
    uint32_t AwaySecondChancePoints : 8;
    uint32_t AwayPossessionSeconds : 12;
    uint32_t AwayTeamOffensiveRebounds : 6;
    uint32_t AwayTeamDefensiveRebounds : 6;
    uint32_t AwayTeamPointsOffTurnovers : 8;
    uint32_t HomePossessions : 8;
    uint32_t HomeTeamTurnovers : 6;
    uint32_t AwayPossessions : 8;
    uint32_t AwayTeamTurnovers : 6;
    uint32_t : 4;
};

struct SEASON_GAME {
    uint32_t Date;        // SCHEDULEDATE
    uint32_t PlayedDate;  // SCHEDULEDATE
    uint32_t GameId;
    uint16_t HomeTeamId;
    uint16_t AwayTeamId;
    uint16_t HomeUniformId;
    uint16_t AwayUniformId;
    BOXSCORE BoxScore;
    uint8_t LineScore[2][4];  // indexed by SEASON_GAMETEAM
    uint32_t LineScoreOTHome : 8;
    uint32_t LineScoreOTAway : 8;
    uint32_t Attendance : 15;
    uint32_t : 1;
    uint32_t OvertimeCount : 6;
    uint32_t TimePeriod : 3;             // SEASON_TIMEPERIOD
    uint32_t Type : 2;                   // SEASON_GAMETYPE
    uint32_t Status : 2;                 // SEASON_GAMESTATUS
    uint32_t ForceWinner : 3;            // SIM_FORCE_WINNER_TYPE
    uint32_t IsForeignSite : 1;          // flag
    uint32_t IsSelected : 1;             // flag
    uint32_t WasSimulated : 1;           // flag
    uint32_t WasSimToEnd : 1;            // flag
    uint32_t IsNationallyTelevised : 1;  // flag
    uint32_t : 11;
};

struct SEASON_PLAYERSPLIT {
    uint64_t GamesPlayed : 7;
    uint64_t GamesStarted : 7;
    uint64_t Fouls : 9;
    uint64_t Blocks : 9;
    uint64_t Steals : 9;
    uint64_t FieldGoalsMade : 11;
    uint64_t FieldGoalsAttempted : 12;
    uint64_t ThreePointShotsMade : 10;
    uint64_t ThreePointShotsAttempted : 11;
    uint64_t TotalPoints : 13;
    uint64_t FreeThrowsMade : 10;
    uint64_t OffensiveRebounds : 10;
    uint64_t Turnovers : 10;
    uint64_t Assists : 12;
    uint64_t Possessions : 16;
    uint64_t TotalPointsAllowed : 13;
    uint64_t FreeThrowsAttempted : 11;
    uint64_t DefensiveRebounds : 11;
    uint64_t : 1;
    uint64_t DefensiveFieldGoalsMade : 11;
    uint64_t DefensiveFieldGoalsAttempted : 12;
    uint64_t MinutesPlayed : 13;
    uint64_t : 28;
};

struct SEASON_PLAYERSPLITS {
    uint16_t PlayerId;
    SEASON_PLAYERSPLIT Splits[58];
};

struct SEASON_TEAMSPLIT {
    uint64_t Wins : 7;
    uint64_t FieldGoalsMade : 12;
    uint64_t FieldGoalsAttempted : 13;
    uint64_t Losses : 7;
    uint64_t FreeThrowsMade : 12;
    uint64_t FreeThrowsAttempted : 13;
    uint64_t ThreePointShotsMade : 11;
    uint64_t ThreePointShotsAttempted : 12;
    uint64_t TotalPoints : 16;
    uint64_t TotalPointsAllowed : 16;
    uint64_t : 9;
    uint64_t DefensiveRebounds : 12;
    uint64_t Fouls : 12;
    uint64_t Assists : 12;
    uint64_t Blocks : 10;
    uint64_t Steals : 10;
    uint64_t : 8;
    uint64_t Turnovers : 12;
    uint64_t Possessions : 14;
    uint64_t OpponentFieldGoalsMade : 12;
    uint64_t OpponentFieldGoalsAttempted : 13;
    uint64_t OffensiveRebounds : 11;
    uint64_t : 2;
};

struct SEASON_TEAMSPLITS {
    SEASON_TEAMSPLIT Splits[58];
    uint16_t TeamId;
};

struct SEASON_TEAMNAME {
    char TeamName[25];
    char ShortTeamName[7];
    char CityName[18];
};

struct TOURNAMENT_SERIES {
    uint32_t TourneyID : 5;  // TOURNAMENT_ID
    uint32_t Id : 4;         // TOURNAMENT_SERIES_ID
    uint32_t : 23;
    uint16_t HiSeedId;
    uint16_t LoSeedId;
    uint16_t WinnerId;
    uint8_t HiSeedWins;
    uint8_t LoSeedWins;
    uint8_t NumGames;
    uint32_t GameDate[7];          // SCHEDULEDATE
    uint32_t SchedulingStartDate;  // SCHEDULEDATE
};

struct TOURNAMENT {
    uint32_t Type : 2;           // TOURNAMENT_TYPE
    uint32_t AdvFunc : 2;        // TOURNAMENT_HOME_ADVANTAGE
    uint32_t AdvFuncFinals : 2;  // TOURNAMENT_HOME_ADVANTAGE
    uint32_t NumTeams : 6;
    uint32_t NumGroups : 2;
    uint32_t : 18;
    int32_t NumSeriesGames[3];  // indexed by TOURNAMENT_SERIES_TIER
    uint16_t SeedId[2][16];
    uint16_t FinishTeamId[8];
    uint32_t RobinGame[240];       // SCHEDULEDATE
    TOURNAMENT_SERIES Series[15];  // indexed by TOURNAMENT_SERIES_ID
    uint32_t StartDate;            // SCHEDULEDATE
};

struct TOURNAMENT_LIST {
    TOURNAMENT Tournament[24];  // indexed by TOURNAMENT_ID
};

struct GAME_MODE_SAVE_MGR_CACHED_ROSTER_INFO {
    uint64_t Checksum;
    int64_t TimeStamp;
    uint64_t ContentId;
};

struct ROSTERMGR_SLOT_INFO {
    uint32_t Type;  // ROSTERMGR_SAVE_TYPE
    char16_t DisplayString[64];
    uint32_t IsInvalid;  // bool32
};

struct ROSTERMGR_DATA {
    uint8_t LastSave[4];  // indexed by ROSTERMGR_SAVE_TYPE
    ROSTERMGR_SLOT_INFO ItemInfo[100];
};
