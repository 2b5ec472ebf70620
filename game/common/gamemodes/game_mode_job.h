#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class GAMEMODE_JOB : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(GAMEMODE_JOB, "GAMEMODE_JOB", XQ_UNREFLECTED, ::XQBASECLASS);
};
