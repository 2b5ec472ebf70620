// Each bit-field of the records is set to all ones on a zeroed record; exactly its own bits of the
// stored bytes must change.

// Straight-line probe code gains nothing from optimisation and compiles much faster without it.
#pragma GCC optimize("O0")

#include "game/common/globaldata/settings_records.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {

TEST(SettingsRecordsLayout, BitFieldsOf_TUNEDATA_SAVED) {
    fc_testing::BitFieldProbe<TUNEDATA_SAVED> probe;
    FC_PROBE_BIT_FIELD(probe, GameStyle, 0, 0, 4);
    FC_PROBE_BIT_FIELD(probe, EraModifier, 0, 4, 3);
}

}  // namespace
