#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_system_component.h"

class alignas(16) AI_HUR_PASS_EVALUATOR_CACHE_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_HUR_PASS_EVALUATOR_CACHE_COMPONENT, "AI_HUR_PASS_EVALUATOR_CACHE_COMPONENT", XQ_REFLECTED,
                        ::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(2800 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 2800 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class alignas(16) FREELANCE_MONITOR : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(FREELANCE_MONITOR, "FREELANCE_MONITOR", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(224 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 224 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class alignas(16) FREELANCE_STATE_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(FREELANCE_STATE_COMPONENT, "FREELANCE_STATE_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(1088 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 1088 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class GIVE_AND_GO_CONTROL_DATA_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(GIVE_AND_GO_CONTROL_DATA_COMPONENT, "GIVE_AND_GO_CONTROL_DATA_COMPONENT", XQ_REFLECTED,
                        ::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(96 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 96 - sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class HUR_SHOT_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(HUR_SHOT_COMPONENT, "HUR_SHOT_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(240 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 240 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class TRANSITION_OFFENSE_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(TRANSITION_OFFENSE_COMPONENT, "TRANSITION_OFFENSE_COMPONENT", XQ_REFLECTED,
                        ::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(160 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 160 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};
