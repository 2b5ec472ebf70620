// Each bit-field of the records is set to all ones on a zeroed record; exactly its own bits of the
// stored bytes must change.

// Straight-line probe code gains nothing from optimisation and compiles much faster without it.
#pragma GCC optimize("O0")

#include "game/basketball/gamemodes/career/career_tuning.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {

TEST(CareerTuningLayout, BitFieldsOf_CAREERMODE_PROGRESSION_FEATURES_TUNING_UNLOCK_REQUIREMENT) {
    fc_testing::BitFieldProbe<CAREERMODE_PROGRESSION::FEATURES::TUNING::UNLOCK_REQUIREMENT> probe;
    FC_PROBE_BIT_FIELD(probe, IsUnlockedByRep, 4, 0, 1);
    FC_PROBE_BIT_FIELD(probe, MinRepLevelToUnlock, 4, 1, 6);
    FC_PROBE_BIT_FIELD(probe, IsUnlockedByOverall, 4, 7, 1);
    FC_PROBE_BIT_FIELD(probe, MinOverallToUnlock, 8, 0, 7);
}

TEST(CareerTuningLayout, BitFieldsOf_CAREERMODE_TEAMMOOD_TUNING) {
    fc_testing::BitFieldProbe<CAREERMODE_TEAMMOOD::TUNING> probe;
    FC_PROBE_BIT_FIELD(probe, NumTopPlayersToConsiderForTeamMood, 36, 0, 4);
}

TEST(CareerTuningLayout, BitFieldsOf_CAREERMODE_TIMELINE_TUNING_EVENT) {
    fc_testing::BitFieldProbe<CAREERMODE_TIMELINE_TUNING::EVENT> probe;
    FC_PROBE_BIT_FIELD(probe, DefaultGamesLeft, 0, 0, 10);
    FC_PROBE_BIT_FIELD(probe, DefaultDaysLeft, 0, 10, 10);
    FC_PROBE_BIT_FIELD(probe, DefaultIsAcrossSeason, 0, 20, 1);
    FC_PROBE_BIT_FIELD(probe, DefaultIsNeverExpire, 0, 21, 1);
    FC_PROBE_BIT_FIELD(probe, ControlledByDirector, 0, 22, 1);
}

}  // namespace
