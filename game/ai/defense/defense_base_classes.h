#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"

class DEFENSE_SET_OBJECT : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(DEFENSE_SET_OBJECT, "DEFENSE_SET_OBJECT", XQ_UNREFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);
};
