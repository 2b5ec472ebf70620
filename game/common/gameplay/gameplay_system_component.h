#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class GAMEPLAY_SYSTEM_COMPONENT : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(GAMEPLAY_SYSTEM_COMPONENT, "GAMEPLAY_SYSTEM_COMPONENT", XQ_UNREFLECTED, ::XQBASECLASS);
};
