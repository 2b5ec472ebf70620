// Each bit-field of the records is set to all ones on a zeroed record; exactly its own bits of the
// stored bytes must change.

// Straight-line probe code gains nothing from optimisation and compiles much faster without it.
#pragma GCC optimize("O0")

#include "game/ai/coaching/coaching_types.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {

TEST(CoachingTypesLayout, BitFieldsOf_GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGS) {
    fc_testing::BitFieldProbe<GAMEPLAN_MATCHUP_DEFENSIVE_SETTINGS> probe;
    FC_PROBE_BIT_FIELD(probe, PressureOnball, 0, 0, 3);
    FC_PROBE_BIT_FIELD(probe, PressureOffball, 0, 3, 3);
    FC_PROBE_BIT_FIELD(probe, ForceDirection, 0, 6, 2);
    FC_PROBE_BIT_FIELD(probe, ScreenDefenseOnBall, 0, 8, 3);
    FC_PROBE_BIT_FIELD(probe, ScreenDefenseHedge, 0, 11, 3);
    FC_PROBE_BIT_FIELD(probe, OffballScreenDefense, 0, 14, 2);
    FC_PROBE_BIT_FIELD(probe, PostDefense, 0, 16, 3);
    FC_PROBE_BIT_FIELD(probe, DoubleTeamPerimeter, 0, 19, 2);
    FC_PROBE_BIT_FIELD(probe, DoubleTeamPost, 0, 21, 3);
    FC_PROBE_BIT_FIELD(probe, ScreenDefenseOnBall5, 0, 24, 3);
    FC_PROBE_BIT_FIELD(probe, ScreenDefenseHedge5, 0, 27, 3);
    FC_PROBE_BIT_FIELD(probe, SwitchRule, 0, 30, 2);
    FC_PROBE_BIT_FIELD(probe, OnballHelp, 4, 0, 2);
    FC_PROBE_BIT_FIELD(probe, ScreenHelp, 4, 2, 2);
    FC_PROBE_BIT_FIELD(probe, ExtendPressure, 4, 4, 2);
    FC_PROBE_BIT_FIELD(probe, TagOnRoll, 4, 6, 2);
    FC_PROBE_BIT_FIELD(probe, StayAttached, 4, 8, 2);
    FC_PROBE_BIT_FIELD(probe, PreRotate, 4, 10, 1);
}

TEST(CoachingTypesLayout, BitFieldsOf_GAMEPLAN) {
    fc_testing::BitFieldProbe<GAMEPLAN> probe;
    FC_PROBE_BIT_FIELD(probe, FreelanceType, 403, 0, 6);
}

}  // namespace
