#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "game/ai/coaching/coaching_base_classes.h"
#include "game/ai/events/event_manager_classes.h"
#include "game/ai/events/event_subscriber_classes.h"
#include "game/ai/moves/move_state_base_classes.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"
#include "gamelib/ai/ai_system_component.h"

class AI_ASSISTANT_COACH;
class AI_PLAYER;

class AI_ASSISTANT_COACH_DATA : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_ASSISTANT_COACH_DATA, "AI_ASSISTANT_COACH_DATA", XQ_REFLECTED,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);

    AI_ASSISTANT_COACH* Data[2] = {};
    uint32_t IsInitialized = 0;
    AI_ASSISTANT_COACH* firstHome = nullptr;
    AI_ASSISTANT_COACH* firstAway = nullptr;
};

class CCH_PERSONNEL_GRADE : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(CCH_PERSONNEL_GRADE, "CCH_PERSONNEL_GRADE", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        16 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 16 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class CCH_SUCCESS_GRADE : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(CCH_SUCCESS_GRADE, "CCH_SUCCESS_GRADE", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        216 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 216 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class AI_ICON_PLAY_PICKING_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_ICON_PLAY_PICKING_COMPONENT, "AI_ICON_PLAY_PICKING_COMPONENT", XQ_REFLECTED,
                        ::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(120 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 120 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class AI_TIMEOUT_HYPE_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_TIMEOUT_HYPE_COMPONENT, "AI_TIMEOUT_HYPE_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    uint32_t isHomeTeamOnExcitingRun = 0;
    uint32_t isTimeoutToStopExcitingRunActive = 0;
    float excitingRunTimer = 0.0f;
    uint32_t didHomeAnkleBreakerScoreLast = 0;
    uint32_t isHomeAnkleBreakerScoreOpportunity = 0;
    AI_PLAYER* lastHomeAnkleBreaker = nullptr;
    float timeSinceAnkleBreaker = 0.0f;
};

class CCH_GAME_WORLD_DATA : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(CCH_GAME_WORLD_DATA, "CCH_GAME_WORLD_DATA", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The match's coaching component: named "AI_COMPONENT_CCH_GAME_DATA", accelerated as
    // AI_COMPONENT_CCH_GAME_DATA.
    static constexpr uint32_t COMPONENT_NAME = XQHash_Const8("AI_COMPONENT_CCH_GAME_DATA");
    static constexpr uint32_t ACCELERATOR_TYPE = 5;

    struct JUMPBALL_INFO {
        int32_t AttemptCount = 0;
        uint32_t ResetNextFrame = 0;
        uint32_t FullResetAndWarpNeeded = 0;
    };

    CCH_GAME_WORLD_DATA() : AI_SYSTEM_COMPONENT(COMPONENT_NAME, ACCELERATOR_TYPE) {}

    JUMPBALL_INFO JumpBallInfo;
    uint8_t Tail[4] = {0x4E, 0x4E, 0x4E, 0x4E};  // bytes up to the end of the object
};

class CCH_INBOUND_DATA_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(CCH_INBOUND_DATA_COMPONENT, "CCH_INBOUND_DATA_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);
};

class CCH_PLAY_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(CCH_PLAY_COMPONENT, "CCH_PLAY_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);
};

class CCH_ACTION_DATA_MANAGER::ACTION_DATA : public ::MVS_MOTION_USER_DATA,
                                             public ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                                             public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(ACTION_DATA, "CCH_ACTION_DATA_MANAGER::ACTION_DATA", XQ_REFLECTED, ::MVS_MOTION_USER_DATA,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);
};

class CCH_ACTION_DATA_MANAGER::HEADER_DATA : public ::CCH_ACTION_DATA_MANAGER::ACTION_DATA {
public:
    XQBASECLASS_DECLARE(HEADER_DATA, "CCH_ACTION_DATA_MANAGER::HEADER_DATA", XQ_REFLECTED,
                        ::CCH_ACTION_DATA_MANAGER::ACTION_DATA);
};

class CCH_ACTION_DATA_MANAGER::LANDMARK_DATA : public ::MVS_MOTION_USER_DATA, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(LANDMARK_DATA, "CCH_ACTION_DATA_MANAGER::LANDMARK_DATA", XQ_REFLECTED, ::MVS_MOTION_USER_DATA,
                        ::AI_CHECKPOINTABLE);
};

class CCH_ACTION_EVENT_MANAGER::SUBSCRIBER_LIST_NODE : public ::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE {
public:
    XQBASECLASS_DECLARE(SUBSCRIBER_LIST_NODE, "CCH_ACTION_EVENT_MANAGER::SUBSCRIBER_LIST_NODE", XQ_REFLECTED,
                        ::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE);
};

class AI_BHV_COACH_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_BHV_COACH_COMPONENT, "AI_BHV_COACH_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    float LastCallPlayTime[2] = {};
};

class AI_SMART_COACH_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_SMART_COACH_COMPONENT, "AI_SMART_COACH_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);
};

class END_GAME_DATA_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(END_GAME_DATA_COMPONENT, "END_GAME_DATA_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);
};
