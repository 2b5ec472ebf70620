// Compile-time checks that the records keep their stored byte layout.

#include "game/basketball/roster/roster_enums.h"

#include <cstddef>

static_assert(sizeof(BRISKOL_BOOTLE_CUSTOMIZE_DATA) == 28);
static_assert(offsetof(BRISKOL_BOOTLE_CUSTOMIZE_DATA, UserName) == 0);
static_assert(offsetof(BRISKOL_BOOTLE_CUSTOMIZE_DATA, TeamID) == 16);
static_assert(offsetof(BRISKOL_BOOTLE_CUSTOMIZE_DATA, Color) == 20);
static_assert(offsetof(BRISKOL_BOOTLE_CUSTOMIZE_DATA, IsKWELD) == 24);
static_assert(sizeof(PLAYERDATA_OVERALL_TUNING) == 327496);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, PositionBasedAttributeWeight) == 0);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, PositionBasedBadgeWeight) == 34344);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, HeightRatingWeight) == 52920);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, PositionBasedOverallLerp) == 52944);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, HeightInWholeInches) == 53040);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, MinHeightBasedWeightHeight) == 53164);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, MaxHeightBasedWeightHeight) == 53168);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, NumHeightBasedWeightHeights) == 53172);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, HeightBasedAttributeWeight) == 53176);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, HeightBasedBadgeWeight) == 230620);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, HeightBasedOverallLerp) == 326596);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, AttributeRatingWeightScale) == 327092);
static_assert(offsetof(PLAYERDATA_OVERALL_TUNING, LerpType) == 327492);
static_assert(sizeof(PLAYERDATA_TUNING::STREAK) == 1292);
static_assert(offsetof(PLAYERDATA_TUNING::STREAK, OffAttribFactor) == 0);
static_assert(offsetof(PLAYERDATA_TUNING::STREAK, DefAttribFactor) == 636);
static_assert(offsetof(PLAYERDATA_TUNING::STREAK, MaxCeiling) == 1272);
static_assert(offsetof(PLAYERDATA_TUNING::STREAK, MinHelp) == 1276);
static_assert(offsetof(PLAYERDATA_TUNING::STREAK, MaxHelp) == 1280);
static_assert(offsetof(PLAYERDATA_TUNING::STREAK, MinHarm) == 1284);
static_assert(offsetof(PLAYERDATA_TUNING::STREAK, MaxHarm) == 1288);
static_assert(sizeof(PLAYERDATA_TUNING) == 983780);
static_assert(offsetof(PLAYERDATA_TUNING, Streak) == 0);
static_assert(offsetof(PLAYERDATA_TUNING, OverallRating) == 1292);
static_assert(sizeof(PLAYERRATINGDATA_PER_POSITION) == 120);
static_assert(offsetof(PLAYERRATINGDATA_PER_POSITION, Rating) == 0);
static_assert(sizeof(PLAYERRATINGDATA_TUNING) == 600);
static_assert(offsetof(PLAYERRATINGDATA_TUNING, Position) == 0);
