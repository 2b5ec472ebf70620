#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "game/ai/moves/move_state_base_classes.h"
#include "game/common/presentation/task_graph_classes.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_system_component.h"
#include "gamelib/animation/animation_event_subscriber.h"

class TSHIRT_GATLING_GUN : public ::PRESENTATION::TASK_GRAPH_NODE, public ::ANIMATION_EVENT_SUBSCRIBER {
public:
    XQBASECLASS_DECLARE(TSHIRT_GATLING_GUN, "TSHIRT_GATLING_GUN", XQ_UNREFLECTED, ::PRESENTATION::TASK_GRAPH_NODE,
                        ::ANIMATION_EVENT_SUBSCRIBER);
};

class PLAYER_INTRO_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(PLAYER_INTRO_COMPONENT, "PLAYER_INTRO_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(96 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 96 - sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class alignas(16) QUICK_PLAY_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(QUICK_PLAY_COMPONENT, "QUICK_PLAY_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(272 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 272 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class VIREDURE_INTRO_DATA_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(VIREDURE_INTRO_DATA_COMPONENT, "VIREDURE_INTRO_DATA_COMPONENT", XQ_REFLECTED,
                        ::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(96 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 96 - sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class PERFORMANCE_STATE : public ::MVS_QLX_STATE {
public:
    XQBASECLASS_DECLARE(PERFORMANCE_STATE, "PERFORMANCE_STATE", XQ_REFLECTED, ::MVS_QLX_STATE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        104 > sizeof(XQTYPEID_BASES<::MVS_QLX_STATE>) ? 104 - sizeof(XQTYPEID_BASES<::MVS_QLX_STATE>) : 0)>
        Layout;
};

class PERFORMANCE_COMPOSITE_STATE : public ::PERFORMANCE_STATE {
public:
    XQBASECLASS_DECLARE(PERFORMANCE_COMPOSITE_STATE, "PERFORMANCE_COMPOSITE_STATE", XQ_REFLECTED, ::PERFORMANCE_STATE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        112 > sizeof(XQTYPEID_BASES<::PERFORMANCE_STATE>) ? 112 - sizeof(XQTYPEID_BASES<::PERFORMANCE_STATE>) : 0)>
        Layout;
};
