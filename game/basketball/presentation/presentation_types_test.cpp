// Each bit-field of the records is set to all ones on a zeroed record; exactly its own bits of the
// stored bytes must change.

// Straight-line probe code gains nothing from optimisation and compiles much faster without it.
#pragma GCC optimize("O0")

#include "game/basketball/presentation/presentation_types.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {

TEST(PresentationTypesLayout, BitFieldsOf_COMMENTARY_NOVELTY_ENTRY) {
    fc_testing::BitFieldProbe<COMMENTARY_NOVELTY_ENTRY> probe;
    FC_PROBE_BIT_FIELD(probe, LineType, 4, 0, 1);
}

}  // namespace
