// Each bit-field of the save records holding basketball records is set to all ones on a zeroed
// record; exactly its own bits of the stored bytes must change.

// Straight-line probe code gains nothing from optimisation and compiles much faster without it.
#pragma GCC optimize("O0")

#include "game/basketball/gamemodes/save_records.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {

TEST(SaveRecordsLayout, BitFieldsOf_CREATED_PLAYER) {
    fc_testing::BitFieldProbe<CREATED_PLAYER> probe;
    FC_PROBE_BIT_FIELD(probe, HometownTeamId, 1376, 0, 16);
    FC_PROBE_BIT_FIELD(probe, PortraitTeamId, 1376, 16, 16);
    FC_PROBE_BIT_FIELD(probe, DraftedTeamId, 1380, 0, 16);
    FC_PROBE_BIT_FIELD(probe, CollegeId, 1380, 16, 16);
    FC_PROBE_BIT_FIELD(probe, IsPlayerDNA, 1648, 0, 1);
}

}  // namespace
