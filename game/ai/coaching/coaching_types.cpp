// Compile-time checks that the records keep their stored byte layout.

#include "game/ai/coaching/coaching_types.h"

#include <cstddef>

static_assert(sizeof(GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGS) == 8);
static_assert(sizeof(GAMEPLAN_PLAYER) == 4);
static_assert(offsetof(GAMEPLAN_PLAYER, PlayerId) == 0);
static_assert(offsetof(GAMEPLAN_PLAYER, RotationSpot) == 2);
static_assert(offsetof(GAMEPLAN_PLAYER, PlayingTime) == 3);
static_assert(sizeof(GAMEPLAN_MATCHUP) == 12);
static_assert(offsetof(GAMEPLAN_MATCHUP, MatchupId) == 0);
static_assert(offsetof(GAMEPLAN_MATCHUP, DefenderId) == 2);
static_assert(offsetof(GAMEPLAN_MATCHUP, DefensiveSettings) == 4);
static_assert(sizeof(GAMEPLAN_ADVANCED_ROTATION) == 480);
static_assert(offsetof(GAMEPLAN_ADVANCED_ROTATION, PlayerId) == 0);
static_assert(sizeof(GAMEPLAN) == 888);
static_assert(offsetof(GAMEPLAN, IsInUse) == 0);
static_assert(offsetof(GAMEPLAN, IsTainted) == 1);
static_assert(offsetof(GAMEPLAN, TeamId) == 2);
static_assert(offsetof(GAMEPLAN, OpponentId) == 4);
static_assert(offsetof(GAMEPLAN, PlayerGameplan) == 6);
static_assert(offsetof(GAMEPLAN, MatchupGameplan) == 100);
static_assert(offsetof(GAMEPLAN, GlobalDefensiveSettings) == 376);
static_assert(offsetof(GAMEPLAN, ScoringOption) == 384);
static_assert(offsetof(GAMEPLAN, POEOffense) == 390);
static_assert(offsetof(GAMEPLAN, POEDefense) == 393);
static_assert(offsetof(GAMEPLAN, HelpDefense) == 396);
static_assert(offsetof(GAMEPLAN, RunPlayTendency) == 397);
static_assert(offsetof(GAMEPLAN, ZoneUsage) == 398);
static_assert(offsetof(GAMEPLAN, BenchDepth) == 399);
static_assert(offsetof(GAMEPLAN, BenchUtilization) == 400);
static_assert(offsetof(GAMEPLAN, LineupFormFactor) == 401);
static_assert(offsetof(GAMEPLAN, PlaybookId) == 402);
static_assert(offsetof(GAMEPLAN, HasAdvancedRotation) == 404);
static_assert(offsetof(GAMEPLAN, AdvancedRotation) == 406);
