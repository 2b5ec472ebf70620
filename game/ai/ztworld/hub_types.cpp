// Compile-time checks that the records keep their stored byte layout.

#include "game/ai/ztworld/hub_types.h"

#include <cstddef>

static_assert(sizeof(CUSTOM_DUNK_PACKAGE_INFO) == 72);
static_assert(offsetof(CUSTOM_DUNK_PACKAGE_INFO, CustomDunkStyleId) == 0);
static_assert(offsetof(CUSTOM_DUNK_PACKAGE_INFO, AlleyOopPackages) == 4);
static_assert(offsetof(CUSTOM_DUNK_PACKAGE_INFO, DunkPackagesBitfield) == 8);
static_assert(offsetof(CUSTOM_DUNK_PACKAGE_INFO, CustomName) == 32);
