#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class BALL_MODULE : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(BALL_MODULE, "BALL_MODULE", XQ_UNREFLECTED, ::XQBASECLASS);
};
