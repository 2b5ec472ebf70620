#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class WORLD_SPACE_OVERLAY : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(WORLD_SPACE_OVERLAY, "WORLD_SPACE_OVERLAY", XQ_UNREFLECTED, ::XQBASECLASS);
};
