#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "game/ai/actors/actor_base_classes.h"

class AI_BALL_MANAGER_BASKETBALL : public ::AI_BALL_MANAGER_BASE {
public:
    XQBASECLASS_DECLARE(AI_BALL_MANAGER_BASKETBALL, "AI_BALL_MANAGER_BASKETBALL", XQ_REFLECTED, ::AI_BALL_MANAGER_BASE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(280 > sizeof(XQTYPEID_BASES<::AI_BALL_MANAGER_BASE>)
                                               ? 280 - sizeof(XQTYPEID_BASES<::AI_BALL_MANAGER_BASE>)
                                               : 0)>
        Layout;
};

class AI_BALL_SETTINGS_QLX : public ::AI_BALL_SETTINGS {
public:
    XQBASECLASS_DECLARE(AI_BALL_SETTINGS_QLX, "AI_BALL_SETTINGS_QLX", XQ_REFLECTED, ::AI_BALL_SETTINGS);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        8 > sizeof(XQTYPEID_BASES<::AI_BALL_SETTINGS>) ? 8 - sizeof(XQTYPEID_BASES<::AI_BALL_SETTINGS>) : 0)>
        Layout;
};
