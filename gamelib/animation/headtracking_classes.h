#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"

class HEADTRACKING_BASE_STATE : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_BASE_STATE, "HEADTRACKING_BASE_STATE", XQ_UNREFLECTED,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT);
};

class HEADTRACKING_TIMED_STATE : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_TIMED_STATE, "HEADTRACKING_TIMED_STATE", XQ_UNREFLECTED,
                        ::HEADTRACKING_BASE_STATE);
};
