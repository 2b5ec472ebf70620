#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"

class AI_WORLD : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_WORLD, "AI_WORLD", XQ_UNREFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);
};

class AI_WORLD_BASIC : public ::AI_WORLD {
public:
    XQBASECLASS_DECLARE(AI_WORLD_BASIC, "AI_WORLD_BASIC", XQ_UNREFLECTED, ::AI_WORLD);
};
