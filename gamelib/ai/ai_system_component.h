#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"

class AI_SYSTEM_COMPONENT : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(AI_SYSTEM_COMPONENT, "AI_SYSTEM_COMPONENT", XQ_UNREFLECTED, ::XQBASECLASS);
};

class AI_SYSTEM_INPUT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_SYSTEM_INPUT, "AI_SYSTEM_INPUT", XQ_UNREFLECTED, ::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE);
};

class AI_SYSTEM_REPLAY_BASE : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_SYSTEM_REPLAY_BASE, "AI_SYSTEM_REPLAY_BASE", XQ_UNREFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);
};
