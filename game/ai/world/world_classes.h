#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_system_component.h"
#include "gamelib/ai/world/world_base_classes.h"

class AI_FORCE_CHANGE_SETTINGS_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_FORCE_CHANGE_SETTINGS_COMPONENT, "AI_FORCE_CHANGE_SETTINGS_COMPONENT", XQ_REFLECTED,
                        ::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(104 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 104 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class AI_SYSTEM_CROWD_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_SYSTEM_CROWD_COMPONENT, "AI_SYSTEM_CROWD_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(136 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 136 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class AI_TIMER_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_TIMER_COMPONENT, "AI_TIMER_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(568 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 568 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class AI_TIME_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_TIME_COMPONENT, "AI_TIME_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(72 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 72 - sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class AI_TUNER_DATA_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_TUNER_DATA_COMPONENT, "AI_TUNER_DATA_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(160 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 160 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class AI_VISUAL_CUE_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_VISUAL_CUE_COMPONENT, "AI_VISUAL_CUE_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(96 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 96 - sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class alignas(16) AI_WORLD_FULL : public ::AI_WORLD {
public:
    XQBASECLASS_DECLARE(AI_WORLD_FULL, "AI_WORLD_FULL", XQ_REFLECTED, ::AI_WORLD);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        3792 > sizeof(XQTYPEID_BASES<::AI_WORLD>) ? 3792 - sizeof(XQTYPEID_BASES<::AI_WORLD>) : 0)>
        Layout;
};
