#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "game/ai/events/event_subscriber_classes.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"
#include "gamelib/animation/animation_event_subscriber.h"

class MVS_MOTION_USER_DATA : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(MVS_MOTION_USER_DATA, "MVS_MOTION_USER_DATA", XQ_UNREFLECTED, ::XQBASECLASS);
};

class MVS_STATE : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                  public ::ANIMATION_EVENT_SUBSCRIBER,
                  public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(MVS_STATE, "MVS_STATE", XQ_UNREFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::ANIMATION_EVENT_SUBSCRIBER, ::AI_CHECKPOINTABLE);
};

class MVS_QLX_STATE : public ::MVS_STATE {
public:
    XQBASECLASS_DECLARE(MVS_QLX_STATE, "MVS_QLX_STATE", XQ_UNREFLECTED, ::MVS_STATE);
};

class MVS_PLAY_ANIM_STATE : public ::MVS_QLX_STATE {
public:
    XQBASECLASS_DECLARE(MVS_PLAY_ANIM_STATE, "MVS_PLAY_ANIM_STATE", XQ_REFLECTED, ::MVS_QLX_STATE);
};

class MVS_SCORING_STATE : public ::MVS_QLX_STATE, public ::AI_SHOT_EVENT_SUBSCRIBER {
public:
    XQBASECLASS_DECLARE(MVS_SCORING_STATE, "MVS_SCORING_STATE", XQ_REFLECTED, ::MVS_QLX_STATE,
                        ::AI_SHOT_EVENT_SUBSCRIBER);
};

class MOVES_COMMON : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(MOVES_COMMON, "MOVES_COMMON", XQ_UNREFLECTED, ::XQBASECLASS);
};
