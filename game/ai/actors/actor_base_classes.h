#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"
#include "gamelib/ai/ai_system_component.h"
#include "gamelib/animation/animation_event_subscriber.h"
#include "gamelib/animation/animation_object_classes.h"

class AI_ACTOR : public ::ANIMATION_ACTOR, public ::ANIMATION_EVENT_SUBSCRIBER {
public:
    XQBASECLASS_DECLARE(AI_ACTOR, "AI_ACTOR", XQ_UNREFLECTED, ::ANIMATION_ACTOR, ::ANIMATION_EVENT_SUBSCRIBER);
};

class AI_QLX_ACTOR : public ::AI_ACTOR, public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_QLX_ACTOR, "AI_QLX_ACTOR", XQ_UNREFLECTED, ::AI_ACTOR, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);
};

class AI_CITIZEN : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_CITIZEN, "AI_CITIZEN", XQ_UNREFLECTED, ::AI_QLX_ACTOR);
};

class AI_CITIZEN_PLAYER : public ::AI_CITIZEN {
public:
    XQBASECLASS_DECLARE(AI_CITIZEN_PLAYER, "AI_CITIZEN_PLAYER", XQ_UNREFLECTED, ::AI_CITIZEN);
};

class AI_CITIZEN_NPC : public ::AI_CITIZEN {
public:
    XQBASECLASS_DECLARE(AI_CITIZEN_NPC, "AI_CITIZEN_NPC", XQ_UNREFLECTED, ::AI_CITIZEN);
};

class AI_BALL_SETTINGS : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_BALL_SETTINGS, "AI_BALL_SETTINGS", XQ_UNREFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);
};

class AI_BALL_MANAGER_BASE : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_BALL_MANAGER_BASE, "AI_BALL_MANAGER_BASE", XQ_UNREFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);
};

class VisualCue : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(VisualCue, "VisualCue", XQ_UNREFLECTED, ::XQBASECLASS);
};

class AI_TARGET_OBJECT : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_TARGET_OBJECT, "AI_TARGET_OBJECT", XQ_UNREFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    uint64_t Flags = 0;
};
