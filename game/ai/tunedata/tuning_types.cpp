// Compile-time checks that the records keep their stored byte layout.

#include "game/ai/tunedata/tuning_types.h"

#include <cstddef>

static_assert(sizeof(AI_TUNE_LERP2) == 16);
static_assert(offsetof(AI_TUNE_LERP2, Value) == 0);
static_assert(sizeof(AI_TUNE_LERP3) == 24);
static_assert(offsetof(AI_TUNE_LERP3, Value) == 0);
static_assert(sizeof(AI_TUNE_LERP4) == 32);
static_assert(offsetof(AI_TUNE_LERP4, Value) == 0);
static_assert(sizeof(AI_TUNE_LERP5) == 40);
static_assert(offsetof(AI_TUNE_LERP5, Value) == 0);
static_assert(sizeof(AI_TUNE_LERP6) == 48);
static_assert(offsetof(AI_TUNE_LERP6, Value) == 0);
static_assert(sizeof(AI_TUNE_UNIFORM_LERP5) == 20);
static_assert(offsetof(AI_TUNE_UNIFORM_LERP5, Value) == 0);
static_assert(sizeof(AI_TUNE_ATTR_LERP) == 8);
static_assert(offsetof(AI_TUNE_ATTR_LERP, Value) == 0);
static_assert(sizeof(AI_TUNE_3D_INTERPOLATION_2X2Y) == 40);
static_assert(offsetof(AI_TUNE_3D_INTERPOLATION_2X2Y, Value) == 0);
static_assert(sizeof(AI_TUNE_3D_INTERPOLATION_2X3Y) == 56);
static_assert(offsetof(AI_TUNE_3D_INTERPOLATION_2X3Y, Value) == 0);
static_assert(sizeof(AI_TUNE_3D_INTERPOLATION_2X4Y) == 72);
static_assert(offsetof(AI_TUNE_3D_INTERPOLATION_2X4Y, Value) == 0);
static_assert(sizeof(AI_TUNE_3D_INTERPOLATION_3X2Y) == 60);
static_assert(offsetof(AI_TUNE_3D_INTERPOLATION_3X2Y, Value) == 0);
static_assert(sizeof(AI_TUNE_3D_INTERPOLATION_3X3Y) == 84);
static_assert(offsetof(AI_TUNE_3D_INTERPOLATION_3X3Y, Value) == 0);
static_assert(sizeof(AI_TUNE_3D_INTERPOLATION_3X4Y) == 108);
static_assert(offsetof(AI_TUNE_3D_INTERPOLATION_3X4Y, Value) == 0);
static_assert(sizeof(AI_TUNE_3D_INTERPOLATION_4X3Y) == 112);
static_assert(offsetof(AI_TUNE_3D_INTERPOLATION_4X3Y, Value) == 0);
static_assert(sizeof(AI_TUNE_3D_INTERPOLATION_4X4Y) == 144);
static_assert(offsetof(AI_TUNE_3D_INTERPOLATION_4X4Y, Value) == 0);
static_assert(sizeof(AI_TUNE_3D_INTERPOLATION_5X3Y) == 140);
static_assert(offsetof(AI_TUNE_3D_INTERPOLATION_5X3Y, Value) == 0);
static_assert(sizeof(AI_TUNE_3D_INTERPOLATION_5X4Y) == 180);
static_assert(offsetof(AI_TUNE_3D_INTERPOLATION_5X4Y, Value) == 0);
static_assert(sizeof(AI_TUNE_BADGE_BONUS_TIERED) == 40);
static_assert(offsetof(AI_TUNE_BADGE_BONUS_TIERED, Normal) == 0);
static_assert(offsetof(AI_TUNE_BADGE_BONUS_TIERED, Boosted) == 20);
