#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class AI_BADGE_COMPONENT_BASE : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(AI_BADGE_COMPONENT_BASE, "AI_BADGE_COMPONENT_BASE", XQ_REFLECTED, ::XQBASECLASS);
};
