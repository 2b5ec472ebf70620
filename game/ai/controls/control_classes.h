#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"
#include "gamelib/ai/ai_system_component.h"
#include "gamelib/animation/ik_classes.h"

class AI_CON_GAME_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_CON_GAME_COMPONENT, "AI_CON_GAME_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(200 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 200 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class FREETHROW_MODULE_DATA_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(FREETHROW_MODULE_DATA_COMPONENT, "FREETHROW_MODULE_DATA_COMPONENT", XQ_REFLECTED,
                        ::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(72 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 72 - sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class CON_CALL_FOR_PASS_COMPONENT : public ::AI_SYSTEM_COMPONENT,
                                    public ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                                    public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(CON_CALL_FOR_PASS_COMPONENT, "CON_CALL_FOR_PASS_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        104 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 104 -
                  sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class PASSER_STICK_RECEIVER_CONTROL_FADE_OUT : public ::HUMAN_CONTROL_MODIFIER {
public:
    XQBASECLASS_DECLARE(PASSER_STICK_RECEIVER_CONTROL_FADE_OUT, "PASSER_STICK_RECEIVER_CONTROL_FADE_OUT", XQ_REFLECTED,
                        ::HUMAN_CONTROL_MODIFIER);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(40 > sizeof(XQTYPEID_BASES<::HUMAN_CONTROL_MODIFIER>)
                                               ? 40 - sizeof(XQTYPEID_BASES<::HUMAN_CONTROL_MODIFIER>)
                                               : 0)>
        Layout;
};

class AI_BHV_REFEREE_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_BHV_REFEREE_COMPONENT, "AI_BHV_REFEREE_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(72 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 72 - sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};
