// Each bit-field of the records is set to all ones on a zeroed record; exactly its own bits of the
// stored bytes must change.

// Straight-line probe code gains nothing from optimisation and compiles much faster without it.
#pragma GCC optimize("O0")

#include "game/basketball/gamedataoverride/override_records.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {

TEST(OverrideRecordsLayout, BitFieldsOf_GAMEDATA_VARIABLE_FLAGS) {
    fc_testing::BitFieldProbe<GAMEDATA_VARIABLE_FLAGS> probe;
    FC_PROBE_BIT_FIELD(probe, AllowInGameModification, 0, 0, 1);
    FC_PROBE_BIT_FIELD(probe, Source, 0, 1, 2);
    FC_PROBE_BIT_FIELD(probe, TypeSelection, 0, 3, 1);
}

}  // namespace
