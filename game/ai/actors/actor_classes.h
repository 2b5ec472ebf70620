#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "game/ai/actors/actor_base_classes.h"
#include "game/ai/events/event_subscriber_classes.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"
#include "gamelib/ai/ai_system_component.h"
#include "gamelib/ai/moves/motion_filter_classes.h"

class AI_ANNOUNCER : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_ANNOUNCER, "AI_ANNOUNCER", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_ASSISTANT_COACH : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_ASSISTANT_COACH, "AI_ASSISTANT_COACH", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_BALLBOY : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_BALLBOY, "AI_BALLBOY", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_CAMERAMAN : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_CAMERAMAN, "AI_CAMERAMAN", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_CHEERLEADER : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_CHEERLEADER, "AI_CHEERLEADER", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_COACH : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_COACH, "AI_COACH", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_CROWD_DUDE : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_CROWD_DUDE, "AI_CROWD_DUDE", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_DYNAMIC_EXTRA : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_DYNAMIC_EXTRA, "AI_DYNAMIC_EXTRA", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_INTERVIEWER : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_INTERVIEWER, "AI_INTERVIEWER", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_MASCOT : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_MASCOT, "AI_MASCOT", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_MOPBOY : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_MOPBOY, "AI_MOPBOY", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_OFFICIAL : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_OFFICIAL, "AI_OFFICIAL", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_SINGER : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_SINGER, "AI_SINGER", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_STORYCROWD : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_STORYCROWD, "AI_STORYCROWD", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_TRAINER : public ::AI_QLX_ACTOR {
public:
    XQBASECLASS_DECLARE(AI_TRAINER, "AI_TRAINER", XQ_REFLECTED, ::AI_QLX_ACTOR);
};

class AI_PLAYER : public ::AI_QLX_ACTOR, public ::MOVES_STATE_EVENT_SUBSCRIBER, public ::BEHAVIOR_EVENT_SUBSCRIBER {
public:
    XQBASECLASS_DECLARE(AI_PLAYER, "AI_PLAYER", XQ_REFLECTED, ::AI_QLX_ACTOR, ::MOVES_STATE_EVENT_SUBSCRIBER,
                        ::BEHAVIOR_EVENT_SUBSCRIBER);
};

struct PLAYERDATA;

// The injury that a match is asked to produce.
struct AI_INJURY_ENFORCEMENT {
    uint32_t ForceHiFreq = 0;
    uint32_t IsRequested = 0;
    uint64_t InjuryTypeMask = 0;
    uint64_t BodyPartMask = 0;
    uint64_t SideMask = 0;
    PLAYERDATA* Player = nullptr;
};

class AI_INJURY_GAME_DATA : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_INJURY_GAME_DATA, "AI_INJURY_GAME_DATA", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    uint32_t InjuryPending = 0;
    AI_PLAYER* InjuredPlayer = nullptr;
    uint32_t CurrentInjuryType = 0;  // PLAYERDATA_INJURY
    uint32_t CurrentInjurySide = 0;  // INJURY_SIDE
    int32_t Slot = -1;               // no injury slot
    uint32_t RestorePlayState = 0;   // GAME_STATE
    AI_PLAYER* LastPlayerToReturnFromDoctor = nullptr;
    AI_INJURY_ENFORCEMENT InjuryEnforcement;
};

class alignas(16) AI_TEAM : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_TEAM, "AI_TEAM", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        400 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 400 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class AI_MOOD_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_MOOD_COMPONENT, "AI_MOOD_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(600 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 600 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class AI_ROSTER_GAME_DATA_COMPONENT : public ::AI_SYSTEM_COMPONENT,
                                      public ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                                      public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_ROSTER_GAME_DATA_COMPONENT, "AI_ROSTER_GAME_DATA_COMPONENT", XQ_REFLECTED,
                        ::AI_SYSTEM_COMPONENT, ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        1952 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 1952 -
                  sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class AI_INJURY_LOOP_ID_FILTER : public ::MVS_MOTION_FILTER {
public:
    XQBASECLASS_DECLARE(AI_INJURY_LOOP_ID_FILTER, "AI_INJURY_LOOP_ID_FILTER", XQ_REFLECTED, ::MVS_MOTION_FILTER);
};

class AI_INJURY_PROBABILITY_FILTER : public ::MVS_MOTION_FILTER {
public:
    XQBASECLASS_DECLARE(AI_INJURY_PROBABILITY_FILTER, "AI_INJURY_PROBABILITY_FILTER", XQ_REFLECTED,
                        ::MVS_MOTION_FILTER);
};
