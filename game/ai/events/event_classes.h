#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "game/ai/events/event_manager_classes.h"
#include "game/ai/events/event_subscriber_classes.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"
#include "gamelib/ai/ai_system_component.h"

class AI_ENERGY_DRAIN_EVENT : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_ENERGY_DRAIN_EVENT, "AI_ENERGY_DRAIN_EVENT", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        24 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 24 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class SFX_EVENT_DATA : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT {
public:
    XQBASECLASS_DECLARE(SFX_EVENT_DATA, "SFX_EVENT_DATA", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT);

    int32_t NumberOfPlayingFootstepMacros = 0;
};

class EVT_GAME_FLOW_SUBSCRIBER : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                                 public ::AI_GAME_FLOW_EVENT_SUBSCRIBER,
                                 public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(EVT_GAME_FLOW_SUBSCRIBER, "EVT_GAME_FLOW_SUBSCRIBER", XQ_REFLECTED,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE, ::AI_GAME_FLOW_EVENT_SUBSCRIBER);

    // Subscribes the new object at the tail of the match's game-flow subscriber list; the
    // destructor takes it off again.
    EVT_GAME_FLOW_SUBSCRIBER();
    ~EVT_GAME_FLOW_SUBSCRIBER() override;
    EVT_GAME_FLOW_SUBSCRIBER(const EVT_GAME_FLOW_SUBSCRIBER&) = delete;
    EVT_GAME_FLOW_SUBSCRIBER& operator=(const EVT_GAME_FLOW_SUBSCRIBER&) = delete;
};

class SFX_GAME_DATA_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_DYNAMICALLY_ALLOCATED_OBJECT {
public:
    XQBASECLASS_DECLARE(SFX_GAME_DATA_COMPONENT, "SFX_GAME_DATA_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        96 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_DYNAMICALLY_ALLOCATED_OBJECT>)
            ? 96 - sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_DYNAMICALLY_ALLOCATED_OBJECT>)
            : 0)>
        Layout;
};

class AI_GAME_EVENT_MANAGER_BASKETBALL : public ::AI_GAME_EVENT_MANAGER {
public:
    XQBASECLASS_DECLARE(AI_GAME_EVENT_MANAGER_BASKETBALL, "AI_GAME_EVENT_MANAGER_BASKETBALL", XQ_REFLECTED,
                        ::AI_GAME_EVENT_MANAGER);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(72 > sizeof(XQTYPEID_BASES<::AI_GAME_EVENT_MANAGER>)
                                               ? 72 - sizeof(XQTYPEID_BASES<::AI_GAME_EVENT_MANAGER>)
                                               : 0)>
        Layout;
};

class AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE : public ::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE {
public:
    XQBASECLASS_DECLARE(SUBSCRIBER_LIST_NODE, "AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE", XQ_REFLECTED,
                        ::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE);

    SUBSCRIBER_LIST_NODE* Prev = nullptr;
    SUBSCRIBER_LIST_NODE* Next = nullptr;
    AI_GAME_FLOW_EVENT_SUBSCRIBER* Data = nullptr;
    uint32_t CallbackHasBeenCalled = 0;
};

class AI_SHOT_EVENT_MANAGER::SUBSCRIBER_LIST_NODE : public ::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE {
public:
    XQBASECLASS_DECLARE(SUBSCRIBER_LIST_NODE, "AI_SHOT_EVENT_MANAGER::SUBSCRIBER_LIST_NODE", XQ_REFLECTED,
                        ::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(40 > sizeof(XQTYPEID_BASES<::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE>)
                                               ? 40 - sizeof(XQTYPEID_BASES<::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE>)
                                               : 0)>
        Layout;
};

class AI_EVENT_CACHE : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_EVENT_CACHE, "AI_EVENT_CACHE", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        280 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 280 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class AI_EVENT_DATA : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA, "AI_EVENT_DATA", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        32 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 32 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class EMOTION_GAME_EVENT_HANDLER : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(EMOTION_GAME_EVENT_HANDLER, "EMOTION_GAME_EVENT_HANDLER", XQ_REFLECTED,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        16 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 16 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class EMOTION_SYSTEM : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(EMOTION_SYSTEM, "EMOTION_SYSTEM", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        16 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 16 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class AI_EVENT_DATA_ALLEY_OOP_PASS_OUT_OF_SHOT : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_ALLEY_OOP_PASS_OUT_OF_SHOT, "AI_EVENT_DATA_ALLEY_OOP_PASS_OUT_OF_SHOT",
                        XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_BALL_CAUGHT : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_BALL_CAUGHT, "AI_EVENT_DATA_BALL_CAUGHT", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_BALL_INBOUNDED : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_BALL_INBOUNDED, "AI_EVENT_DATA_BALL_INBOUNDED", XQ_REFLECTED, ::AI_EVENT_DATA);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        64 > sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) ? 64 - sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) : 0)>
        Layout;
};

class alignas(16) AI_EVENT_DATA_BALL_SHOT : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_BALL_SHOT, "AI_EVENT_DATA_BALL_SHOT", XQ_REFLECTED, ::AI_EVENT_DATA);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        416 > sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) ? 416 - sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) : 0)>
        Layout;
};

class AI_EVENT_DATA_BLOCK : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_BLOCK, "AI_EVENT_DATA_BLOCK", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_BODYUP_RESOLVED : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_BODYUP_RESOLVED, "AI_EVENT_DATA_BODYUP_RESOLVED", XQ_REFLECTED, ::AI_EVENT_DATA);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        64 > sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) ? 64 - sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) : 0)>
        Layout;
};

class AI_EVENT_DATA_DEFENDER_FAKED_BY_DRIBBLE_MOVE : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_DEFENDER_FAKED_BY_DRIBBLE_MOVE, "AI_EVENT_DATA_DEFENDER_FAKED_BY_DRIBBLE_MOVE",
                        XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_DRIBBLE_MOVE : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_DRIBBLE_MOVE, "AI_EVENT_DATA_DRIBBLE_MOVE", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_DUNK_IN_AIR : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_DUNK_IN_AIR, "AI_EVENT_DATA_DUNK_IN_AIR", XQ_REFLECTED, ::AI_EVENT_DATA);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        56 > sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) ? 56 - sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) : 0)>
        Layout;
};

class AI_EVENT_DATA_DUNK_STARTED : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_DUNK_STARTED, "AI_EVENT_DATA_DUNK_STARTED", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_LAYUP_STARTED : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_LAYUP_STARTED, "AI_EVENT_DATA_LAYUP_STARTED", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_MADE_SHOT_UNDER_REVIEW : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_MADE_SHOT_UNDER_REVIEW, "AI_EVENT_DATA_MADE_SHOT_UNDER_REVIEW", XQ_REFLECTED,
                        ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_OUT_OF_BOUNDS : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_OUT_OF_BOUNDS, "AI_EVENT_DATA_OUT_OF_BOUNDS", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_PARK_DUNKSHOWOFF_DUNK_RELEASED : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_PARK_DUNKSHOWOFF_DUNK_RELEASED, "AI_EVENT_DATA_PARK_DUNKSHOWOFF_DUNK_RELEASED",
                        XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_PASS : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_PASS, "AI_EVENT_DATA_PASS", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_PASS_INITIATED : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_PASS_INITIATED, "AI_EVENT_DATA_PASS_INITIATED", XQ_REFLECTED, ::AI_EVENT_DATA);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        64 > sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) ? 64 - sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) : 0)>
        Layout;
};

class AI_EVENT_DATA_PERSONAL_FOUL : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_PERSONAL_FOUL, "AI_EVENT_DATA_PERSONAL_FOUL", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_POST_MOVE : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_POST_MOVE, "AI_EVENT_DATA_POST_MOVE", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_REBOUND : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_REBOUND, "AI_EVENT_DATA_REBOUND", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_SCREEN_COLLISION : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_SCREEN_COLLISION, "AI_EVENT_DATA_SCREEN_COLLISION", XQ_REFLECTED,
                        ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_SCREEN_EXIT_BRANCH : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_SCREEN_EXIT_BRANCH, "AI_EVENT_DATA_SCREEN_EXIT_BRANCH", XQ_REFLECTED,
                        ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_SHOT_FAKE : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_SHOT_FAKE, "AI_EVENT_DATA_SHOT_FAKE", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class alignas(16) AI_EVENT_DATA_SHOT_INITIATED : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_SHOT_INITIATED, "AI_EVENT_DATA_SHOT_INITIATED", XQ_REFLECTED, ::AI_EVENT_DATA);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        112 > sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) ? 112 - sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) : 0)>
        Layout;
};

class AI_EVENT_DATA_SHOT_RESULT : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_SHOT_RESULT, "AI_EVENT_DATA_SHOT_RESULT", XQ_REFLECTED, ::AI_EVENT_DATA);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        96 > sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) ? 96 - sizeof(XQTYPEID_BASES<::AI_EVENT_DATA>) : 0)>
        Layout;
};

class AI_EVENT_DATA_TIE_UP_CALLED : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_TIE_UP_CALLED, "AI_EVENT_DATA_TIE_UP_CALLED", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_TURNOVER : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_TURNOVER, "AI_EVENT_DATA_TURNOVER", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_USER_SHOT_TIMING : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_USER_SHOT_TIMING, "AI_EVENT_DATA_USER_SHOT_TIMING", XQ_REFLECTED,
                        ::AI_EVENT_DATA);
};

class AI_EVENT_DATA_VIOLATION : public ::AI_EVENT_DATA {
public:
    XQBASECLASS_DECLARE(AI_EVENT_DATA_VIOLATION, "AI_EVENT_DATA_VIOLATION", XQ_REFLECTED, ::AI_EVENT_DATA);
};

class AI_SYSTEM_REPLAY_FULL : public ::AI_SYSTEM_REPLAY_BASE {
public:
    XQBASECLASS_DECLARE(AI_SYSTEM_REPLAY_FULL, "AI_SYSTEM_REPLAY_FULL", XQ_REFLECTED, ::AI_SYSTEM_REPLAY_BASE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(136 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_REPLAY_BASE>)
                                               ? 136 - sizeof(XQTYPEID_BASES<::AI_SYSTEM_REPLAY_BASE>)
                                               : 0)>
        Layout;
};
