// Each bit-field of the records is set to all ones on a zeroed record; exactly its own bits of the
// stored bytes must change.

// Straight-line probe code gains nothing from optimisation and compiles much faster without it.
#pragma GCC optimize("O0")

#include "game/common/gamemodes/save_types.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {

TEST(SaveTypesLayout, BitFieldsOf_USERDATA_SAVED_CAMERA_SETTINGS) {
    fc_testing::BitFieldProbe<USERDATA_SAVED_CAMERA_SETTINGS> probe;
    FC_PROBE_BIT_FIELD(probe, DefaultCameraId, 4, 0, 8);
    FC_PROBE_BIT_FIELD(probe, CareerCameraId, 40, 0, 8);
    FC_PROBE_BIT_FIELD(probe, ParkCameraId, 76, 0, 8);
    FC_PROBE_BIT_FIELD(probe, KorrixCameraId, 84, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DrillsCameraId, 92, 0, 8);
    FC_PROBE_BIT_FIELD(probe, ZtWorldCameraId, 100, 0, 8);
}

TEST(SaveTypesLayout, BitFieldsOf_BOXSCORE_STATLINE) {
    fc_testing::BitFieldProbe<BOXSCORE_STATLINE> probe;
    FC_PROBE_BIT_FIELD(probe, PlayerId, 0, 0, 16);
    FC_PROBE_BIT_FIELD(probe, InUse, 0, 16, 1);
    FC_PROBE_BIT_FIELD(probe, MinutesPlayed, 0, 17, 7);
    FC_PROBE_BIT_FIELD(probe, PlusMinus, 0, 24, 8);
    FC_PROBE_BIT_FIELD(probe, FieldGoalsMade, 4, 0, 8);
    FC_PROBE_BIT_FIELD(probe, FieldGoalsAttempted, 4, 8, 9);
    FC_PROBE_BIT_FIELD(probe, ThreePointShotsMade, 4, 17, 7);
    FC_PROBE_BIT_FIELD(probe, ThreePointShotsAttempted, 4, 24, 8);
    FC_PROBE_BIT_FIELD(probe, FreeThrowsAttempted, 8, 0, 8);
    FC_PROBE_BIT_FIELD(probe, Steals, 8, 8, 8);
    FC_PROBE_BIT_FIELD(probe, Blocks, 8, 16, 8);
    FC_PROBE_BIT_FIELD(probe, DefensiveRebounds, 8, 24, 8);
    FC_PROBE_BIT_FIELD(probe, DefensiveFieldGoalsMade, 12, 0, 8);
    FC_PROBE_BIT_FIELD(probe, DefensiveFieldGoalsAttempted, 12, 8, 9);
    FC_PROBE_BIT_FIELD(probe, TotalPointsAllowed, 12, 17, 15);
    FC_PROBE_BIT_FIELD(probe, Assists, 16, 0, 7);
    FC_PROBE_BIT_FIELD(probe, FreeThrowsMade, 16, 7, 7);
    FC_PROBE_BIT_FIELD(probe, OffensiveRebounds, 16, 14, 8);
    FC_PROBE_BIT_FIELD(probe, Turnovers, 16, 22, 7);
    FC_PROBE_BIT_FIELD(probe, Possessions, 20, 0, 8);
    FC_PROBE_BIT_FIELD(probe, Fouls, 20, 8, 4);
    FC_PROBE_BIT_FIELD(probe, GamesStarted, 20, 12, 1);
}

TEST(SaveTypesLayout, BitFieldsOf_SEASON_ALLSTARVOTES) {
    fc_testing::BitFieldProbe<SEASON_ALLSTARVOTES> probe;
    FC_PROBE_BIT_FIELD(probe, Position, 4, 0, 2);
}

TEST(SaveTypesLayout, BitFieldsOf_SEASON_LIVESCORE) {
    fc_testing::BitFieldProbe<SEASON_LIVESCORE> probe;
    FC_PROBE_BIT_FIELD(probe, Status, 4, 0, 2);
    FC_PROBE_BIT_FIELD(probe, Quarter, 4, 2, 4);
    FC_PROBE_BIT_FIELD(probe, Minutes, 4, 6, 4);
    FC_PROBE_BIT_FIELD(probe, Seconds, 4, 10, 6);
    FC_PROBE_BIT_FIELD(probe, FullTimeoutsHome, 4, 16, 4);
    FC_PROBE_BIT_FIELD(probe, FullTimeoutsAway, 4, 20, 4);
    FC_PROBE_BIT_FIELD(probe, ShortTimeoutsHome, 4, 24, 4);
    FC_PROBE_BIT_FIELD(probe, ShortTimeoutsAway, 4, 28, 4);
}

TEST(SaveTypesLayout, BitFieldsOf_BOXSCORE) {
    fc_testing::BitFieldProbe<BOXSCORE> probe;
    FC_PROBE_BIT_FIELD(probe, StatLinesIndex, 0, 0, 16);
    FC_PROBE_BIT_FIELD(probe, NumberOfHomeStats, 0, 16, 8);
    FC_PROBE_BIT_FIELD(probe, NumberOfAwayStats, 0, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HomeBiggestLead, 4, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HomeFastBreakPoints, 4, 8, 8);
    FC_PROBE_BIT_FIELD(probe, HomePointsInPaint, 4, 16, 8);
    FC_PROBE_BIT_FIELD(probe, HomeSecondChancePoints, 4, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HomePossessionSeconds, 8, 0, 12);
    FC_PROBE_BIT_FIELD(probe, HomeTeamOffensiveRebounds, 8, 12, 6);
    FC_PROBE_BIT_FIELD(probe, HomeTeamDefensiveRebounds, 8, 18, 6);
    FC_PROBE_BIT_FIELD(probe, HomeTeamPointsOffTurnovers, 8, 24, 8);
    FC_PROBE_BIT_FIELD(probe, AwayBiggestLead, 12, 0, 8);
    FC_PROBE_BIT_FIELD(probe, AwayFastBreakPoints, 12, 8, 8);
    FC_PROBE_BIT_FIELD(probe, AwayPointsInPaint, 12, 16, 8);
    FC_PROBE_BIT_FIELD(probe, AwaySecondChancePoints, 12, 24, 8);
    FC_PROBE_BIT_FIELD(probe, AwayPossessionSeconds, 16, 0, 12);
    FC_PROBE_BIT_FIELD(probe, AwayTeamOffensiveRebounds, 16, 12, 6);
    FC_PROBE_BIT_FIELD(probe, AwayTeamDefensiveRebounds, 16, 18, 6);
    FC_PROBE_BIT_FIELD(probe, AwayTeamPointsOffTurnovers, 16, 24, 8);
    FC_PROBE_BIT_FIELD(probe, HomePossessions, 20, 0, 8);
    FC_PROBE_BIT_FIELD(probe, HomeTeamTurnovers, 20, 8, 6);
    FC_PROBE_BIT_FIELD(probe, AwayPossessions, 20, 14, 8);
    FC_PROBE_BIT_FIELD(probe, AwayTeamTurnovers, 20, 22, 6);
}

TEST(SaveTypesLayout, BitFieldsOf_SEASON_GAME) {
    fc_testing::BitFieldProbe<SEASON_GAME> probe;
    FC_PROBE_BIT_FIELD(probe, LineScoreOTHome, 52, 0, 8);
    FC_PROBE_BIT_FIELD(probe, LineScoreOTAway, 52, 8, 8);
    FC_PROBE_BIT_FIELD(probe, Attendance, 52, 16, 15);
    FC_PROBE_BIT_FIELD(probe, OvertimeCount, 56, 0, 6);
    FC_PROBE_BIT_FIELD(probe, TimePeriod, 56, 6, 3);
    FC_PROBE_BIT_FIELD(probe, Type, 56, 9, 2);
    FC_PROBE_BIT_FIELD(probe, Status, 56, 11, 2);
    FC_PROBE_BIT_FIELD(probe, ForceWinner, 56, 13, 3);
    FC_PROBE_BIT_FIELD(probe, IsForeignSite, 56, 16, 1);
    FC_PROBE_BIT_FIELD(probe, IsSelected, 56, 17, 1);
    FC_PROBE_BIT_FIELD(probe, WasSimulated, 56, 18, 1);
    FC_PROBE_BIT_FIELD(probe, WasSimToEnd, 56, 19, 1);
    FC_PROBE_BIT_FIELD(probe, IsNationallyTelevised, 56, 20, 1);
}

TEST(SaveTypesLayout, BitFieldsOf_SEASON_PLAYERSPLIT) {
    fc_testing::BitFieldProbe<SEASON_PLAYERSPLIT> probe;
    FC_PROBE_BIT_FIELD(probe, GamesPlayed, 0, 0, 7);
    FC_PROBE_BIT_FIELD(probe, GamesStarted, 0, 7, 7);
    FC_PROBE_BIT_FIELD(probe, Fouls, 0, 14, 9);
    FC_PROBE_BIT_FIELD(probe, Blocks, 0, 23, 9);
    FC_PROBE_BIT_FIELD(probe, Steals, 0, 32, 9);
    FC_PROBE_BIT_FIELD(probe, FieldGoalsMade, 0, 41, 11);
    FC_PROBE_BIT_FIELD(probe, FieldGoalsAttempted, 0, 52, 12);
    FC_PROBE_BIT_FIELD(probe, ThreePointShotsMade, 8, 0, 10);
    FC_PROBE_BIT_FIELD(probe, ThreePointShotsAttempted, 8, 10, 11);
    FC_PROBE_BIT_FIELD(probe, TotalPoints, 8, 21, 13);
    FC_PROBE_BIT_FIELD(probe, FreeThrowsMade, 8, 34, 10);
    FC_PROBE_BIT_FIELD(probe, OffensiveRebounds, 8, 44, 10);
    FC_PROBE_BIT_FIELD(probe, Turnovers, 8, 54, 10);
    FC_PROBE_BIT_FIELD(probe, Assists, 16, 0, 12);
    FC_PROBE_BIT_FIELD(probe, Possessions, 16, 12, 16);
    FC_PROBE_BIT_FIELD(probe, TotalPointsAllowed, 16, 28, 13);
    FC_PROBE_BIT_FIELD(probe, FreeThrowsAttempted, 16, 41, 11);
    FC_PROBE_BIT_FIELD(probe, DefensiveRebounds, 16, 52, 11);
    FC_PROBE_BIT_FIELD(probe, DefensiveFieldGoalsMade, 24, 0, 11);
    FC_PROBE_BIT_FIELD(probe, DefensiveFieldGoalsAttempted, 24, 11, 12);
    FC_PROBE_BIT_FIELD(probe, MinutesPlayed, 24, 23, 13);
}

TEST(SaveTypesLayout, BitFieldsOf_SEASON_TEAMSPLIT) {
    fc_testing::BitFieldProbe<SEASON_TEAMSPLIT> probe;
    FC_PROBE_BIT_FIELD(probe, Wins, 0, 0, 7);
    FC_PROBE_BIT_FIELD(probe, FieldGoalsMade, 0, 7, 12);
    FC_PROBE_BIT_FIELD(probe, FieldGoalsAttempted, 0, 19, 13);
    FC_PROBE_BIT_FIELD(probe, Losses, 0, 32, 7);
    FC_PROBE_BIT_FIELD(probe, FreeThrowsMade, 0, 39, 12);
    FC_PROBE_BIT_FIELD(probe, FreeThrowsAttempted, 0, 51, 13);
    FC_PROBE_BIT_FIELD(probe, ThreePointShotsMade, 8, 0, 11);
    FC_PROBE_BIT_FIELD(probe, ThreePointShotsAttempted, 8, 11, 12);
    FC_PROBE_BIT_FIELD(probe, TotalPoints, 8, 23, 16);
    FC_PROBE_BIT_FIELD(probe, TotalPointsAllowed, 8, 39, 16);
    FC_PROBE_BIT_FIELD(probe, DefensiveRebounds, 16, 0, 12);
    FC_PROBE_BIT_FIELD(probe, Fouls, 16, 12, 12);
    FC_PROBE_BIT_FIELD(probe, Assists, 16, 24, 12);
    FC_PROBE_BIT_FIELD(probe, Blocks, 16, 36, 10);
    FC_PROBE_BIT_FIELD(probe, Steals, 16, 46, 10);
    FC_PROBE_BIT_FIELD(probe, Turnovers, 24, 0, 12);
    FC_PROBE_BIT_FIELD(probe, Possessions, 24, 12, 14);
    FC_PROBE_BIT_FIELD(probe, OpponentFieldGoalsMade, 24, 26, 12);
    FC_PROBE_BIT_FIELD(probe, OpponentFieldGoalsAttempted, 24, 38, 13);
    FC_PROBE_BIT_FIELD(probe, OffensiveRebounds, 24, 51, 11);
}

TEST(SaveTypesLayout, BitFieldsOf_TOURNAMENT_SERIES) {
    fc_testing::BitFieldProbe<TOURNAMENT_SERIES> probe;
    FC_PROBE_BIT_FIELD(probe, TourneyID, 0, 0, 5);
    FC_PROBE_BIT_FIELD(probe, Id, 0, 5, 4);
}

TEST(SaveTypesLayout, BitFieldsOf_TOURNAMENT) {
    fc_testing::BitFieldProbe<TOURNAMENT> probe;
    FC_PROBE_BIT_FIELD(probe, Type, 0, 0, 2);
    FC_PROBE_BIT_FIELD(probe, AdvFunc, 0, 2, 2);
    FC_PROBE_BIT_FIELD(probe, AdvFuncFinals, 0, 4, 2);
    FC_PROBE_BIT_FIELD(probe, NumTeams, 0, 6, 6);
    FC_PROBE_BIT_FIELD(probe, NumGroups, 0, 12, 2);
}

}  // namespace
