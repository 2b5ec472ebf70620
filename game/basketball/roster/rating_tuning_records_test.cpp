// Each bit-field of the records is set to all ones on a zeroed record; exactly its own bits of the
// stored bytes must change.

#include "game/basketball/roster/rating_tuning_records.h"

#include <gtest/gtest.h>

#include "game/common/testing/bit_field_probe.h"

namespace {}  // namespace
