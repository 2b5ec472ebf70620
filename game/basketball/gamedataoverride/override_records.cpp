// Compile-time checks that the records keep their stored byte layout.

#include "game/basketball/gamedataoverride/override_records.h"

#include <cstddef>

static_assert(sizeof(GAMEDATA_VARIABLE_FLAGS) == 4);
