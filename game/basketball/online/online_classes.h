#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_system_component.h"

class DRILL_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(DRILL_COMPONENT, "DRILL_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(72 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 72 - sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class DRILL_HOLVETAIACTORS_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(DRILL_HOLVETAIACTORS_COMPONENT, "DRILL_HOLVETAIACTORS_COMPONENT", XQ_REFLECTED,
                        ::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(104 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 104 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class alignas(16) DRILL_HOLVETMOVES_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(DRILL_HOLVETMOVES_COMPONENT, "DRILL_HOLVETMOVES_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(1440 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 1440 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};
