#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"

class MVS_MOTION_FILTER : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(MVS_MOTION_FILTER, "MVS_MOTION_FILTER", XQ_UNREFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);
};
