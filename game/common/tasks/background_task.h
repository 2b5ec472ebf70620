#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class BACKGROUND_TASK : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(BACKGROUND_TASK, "BACKGROUND_TASK", XQ_UNREFLECTED, ::XQBASECLASS);
};
