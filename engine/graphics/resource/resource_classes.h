#pragma once
// Classes of this subsystem that other code derives from (the resource handler base).

#include "engine/graphics/resource/resource.h"
