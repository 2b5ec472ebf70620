#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/math/vector4.h"
#include "engine/base/typeid/base_class.h"
#include "game/ai/actors/actor_base_classes.h"
#include "game/ai/coaching/coaching_base_classes.h"
#include "game/ai/events/event_subscriber_classes.h"
#include "game/ai/moves/move_state_base_classes.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"
#include "gamelib/ai/ai_system_component.h"
#include "gamelib/ai/math/mth_sort_player.h"
#include "gamelib/ai/moves/motion_filter_classes.h"

class AI_PLAYER;
class AI_TEAM;

class DEFENSE_HELP_STATE : public ::BEHAVIOR_EVENT_SUBSCRIBER,
                           public ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                           public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(DEFENSE_HELP_STATE, "DEFENSE_HELP_STATE", XQ_REFLECTED, ::BEHAVIOR_EVENT_SUBSCRIBER,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        280 > sizeof(
                  XQTYPEID_BASES<::BEHAVIOR_EVENT_SUBSCRIBER, ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 280 - sizeof(XQTYPEID_BASES<::BEHAVIOR_EVENT_SUBSCRIBER, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                                          ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class DEFENSE_ACTION_MONITOR : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(DEFENSE_ACTION_MONITOR, "DEFENSE_ACTION_MONITOR", XQ_REFLECTED,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);

    struct ACTION_DATA {
        const AI_PLAYER* Player[2] = {};  // by DEFENSE_ACTION_MONITOR::PLAYER_ROLE
        uint32_t Event = 0;               // DEFENSE_ACTION_EVENT
        float StartTime = 0.0f;
    };

    ACTION_DATA ActionList[6];  // by AI_PLAYER_POSITION
    const AI_TEAM* Team = nullptr;
};

class DEFENSE_TRANSITION_DATA : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(DEFENSE_TRANSITION_DATA, "DEFENSE_TRANSITION_DATA", XQ_REFLECTED,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);

    MTH_SORT_PLAYER OffenseSort[5];
    MTH_SORT_PLAYER DefenseSort[5];
    const AI_PLAYER* NonBallhandler[5] = {};
    AI_TEAM* Team = nullptr;
    const AI_PLAYER* Anchor = nullptr;
    const AI_PLAYER* Stopper = nullptr;
    const AI_PLAYER* Ballhandler = nullptr;
    const AI_PLAYER* DeepestPlayer = nullptr;
    float LockTimeReset = 0.0f;
    float HustleJogTime[5] = {};
    float HustleTurboTime[5] = {};
    int32_t OffenderIndex[6] = {};  // by AI_PLAYER_POSITION
    int32_t DefenderIndex[6] = {};  // by AI_PLAYER_POSITION
    float BallAdvanceZ = 0.0f;
    float BallAdvanceTime = 0.0f;
    float StopperAnchorExchangeTime = 0.0f;
    uint32_t Active = 0;
    uint32_t UpdateEvent = 0;       // DEFENSE_TRANSITION_DATA::UPDATE_EVENT
    uint32_t State = 0;             // DEFENSE_TRANSITION_DATA::STATE
    uint32_t AdvancementState = 0;  // DEFENSE_TRANSITION_DATA::ADVANCEMENT_STATE
    uint32_t AdvantageState = 0;    // DEFENSE_TRANSITION_DATA::ADVANTAGE_STATE
    uint32_t LastAdvantageState = 0;
};

class DEFENSE_HELP_OVERRIDE_FILTER : public ::MVS_MOTION_FILTER {
public:
    XQBASECLASS_DECLARE(DEFENSE_HELP_OVERRIDE_FILTER, "DEFENSE_HELP_OVERRIDE_FILTER", XQ_REFLECTED,
                        ::MVS_MOTION_FILTER);
};

class DEFENSE_DIRECTIVE_BASE : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(DEFENSE_DIRECTIVE_BASE, "DEFENSE_DIRECTIVE_BASE", XQ_REFLECTED,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        8 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 8 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};

class AI_QLX_ACTOR;
class PHYSICS_BODY;

// What every defensive target holds: its help zone and the flags a checkpoint keeps. The word
// between them is padding that constructors mark with 0x4E4E4E4E.
class DEFENSE_TARGET_OBJECT : public ::AI_TARGET_OBJECT {
public:
    XQBASECLASS_DECLARE(DEFENSE_TARGET_OBJECT, "DEFENSE_TARGET_OBJECT", XQ_REFLECTED, ::AI_TARGET_OBJECT);

    uint32_t Zone = 0;  // DEF_HELP_ZONE
    uint32_t Pad0 = 0x4E4E4E4Eu;
    uint64_t CheckPointFlags = 0;
};

class DEFENSE_POSITION_ACTION_FILTER : public ::CCH_ACTION_INDEX_FILTER {
public:
    XQBASECLASS_DECLARE(DEFENSE_POSITION_ACTION_FILTER, "DEFENSE_POSITION_ACTION_FILTER", XQ_REFLECTED,
                        ::CCH_ACTION_INDEX_FILTER);
};

class DEFENSE_DIRECTIVE_ALERT_ID_FILTER : public ::CCH_ADAPTIVE_ALERT_PRIORITY_FILTER {
public:
    XQBASECLASS_DECLARE(DEFENSE_DIRECTIVE_ALERT_ID_FILTER, "DEFENSE_DIRECTIVE_ALERT_ID_FILTER", XQ_REFLECTED,
                        ::CCH_ADAPTIVE_ALERT_PRIORITY_FILTER);
};

class DEFENSE_POSITION_ALERT_FILTER : public ::CCH_ADAPTIVE_ALERT_PRIORITY_FILTER {
public:
    XQBASECLASS_DECLARE(DEFENSE_POSITION_ALERT_FILTER, "DEFENSE_POSITION_ALERT_FILTER", XQ_REFLECTED,
                        ::CCH_ADAPTIVE_ALERT_PRIORITY_FILTER);
};

// A target that follows an actor; both speed states start at STAND (1).
class DEFENSE_ACTOR_TARGET : public ::DEFENSE_TARGET_OBJECT {
public:
    XQBASECLASS_DECLARE(DEFENSE_ACTOR_TARGET, "DEFENSE_ACTOR_TARGET", XQ_REFLECTED, ::DEFENSE_TARGET_OBJECT);

    const AI_QLX_ACTOR* Actor = nullptr;
    uint32_t NextSpeedState = 1;  // MVS_SPEED_STATE
    uint32_t LastSpeedState = 1;  // MVS_SPEED_STATE
    XQVECTOR4 CachedVelocity = {0.0f, 0.0f, 0.0f, 0.0f};
};

// A target between two actors, at Ratio of the way from the first to the second.
class DEFENSE_COMBO_ACTOR_TARGET : public ::DEFENSE_ACTOR_TARGET {
public:
    XQBASECLASS_DECLARE(DEFENSE_COMBO_ACTOR_TARGET, "DEFENSE_COMBO_ACTOR_TARGET", XQ_REFLECTED, ::DEFENSE_ACTOR_TARGET);

    const AI_QLX_ACTOR* ComboActor[2] = {nullptr, nullptr};  // by DEFENSE_COMBO_ACTOR_TARGET::STATE
    float Ratio = 0.0f;
    float LookAhead = 0.0f;
    uint32_t State = 0;  // DEFENSE_COMBO_ACTOR_TARGET::STATE
    float* RatioFunction = nullptr;
    // The bytes up to the end of the object; spelled out so that no derived member is laid into them.
    uint8_t Tail[8] = {};
};

class DEFENSE_DEFENDER_TARGET : public ::DEFENSE_ACTOR_TARGET {
public:
    XQBASECLASS_DECLARE(DEFENSE_DEFENDER_TARGET, "DEFENSE_DEFENDER_TARGET", XQ_REFLECTED, ::DEFENSE_ACTOR_TARGET);

    AI_PLAYER* MutableActor = nullptr;
};

class DEFENSE_HELP_TARGET : public ::DEFENSE_COMBO_ACTOR_TARGET {
public:
    XQBASECLASS_DECLARE(DEFENSE_HELP_TARGET, "DEFENSE_HELP_TARGET", XQ_REFLECTED, ::DEFENSE_COMBO_ACTOR_TARGET);

    uint32_t AlignLocationWithActor0 = 0;  // bool32
};

// Construct-in-place entry of the reflection registry: a default help target whose bytes behind
// AlignLocationWithActor0, up to the end of the object, read 0x4E. Null does nothing.
void DEFENSE_HELP_TARGET_Construct(void* storage);

class DEFENSE_CUSTOM_DIRECTIVE : public ::DEFENSE_DIRECTIVE_BASE {
public:
    XQBASECLASS_DECLARE(DEFENSE_CUSTOM_DIRECTIVE, "DEFENSE_CUSTOM_DIRECTIVE", XQ_REFLECTED, ::DEFENSE_DIRECTIVE_BASE);
};

class DEFENSE_SMOTHER_DIRECTIVE : public ::DEFENSE_CUSTOM_DIRECTIVE {
public:
    XQBASECLASS_DECLARE(DEFENSE_SMOTHER_DIRECTIVE, "DEFENSE_SMOTHER_DIRECTIVE", XQ_REFLECTED,
                        ::DEFENSE_CUSTOM_DIRECTIVE);
};

class DEFENSE_IGNORE_DIRECTIVE : public ::DEFENSE_DIRECTIVE_BASE {
public:
    XQBASECLASS_DECLARE(DEFENSE_IGNORE_DIRECTIVE, "DEFENSE_IGNORE_DIRECTIVE", XQ_REFLECTED, ::DEFENSE_DIRECTIVE_BASE);
};

class DEFENSE_LEGACY_DIRECTIVE : public ::DEFENSE_DIRECTIVE_BASE {
public:
    XQBASECLASS_DECLARE(DEFENSE_LEGACY_DIRECTIVE, "DEFENSE_LEGACY_DIRECTIVE", XQ_REFLECTED, ::DEFENSE_DIRECTIVE_BASE);
};

class DEFENSE_TETHERED_DIRECTIVE : public ::DEFENSE_DIRECTIVE_BASE {
public:
    XQBASECLASS_DECLARE(DEFENSE_TETHERED_DIRECTIVE, "DEFENSE_TETHERED_DIRECTIVE", XQ_REFLECTED,
                        ::DEFENSE_DIRECTIVE_BASE);
};

class DEFENSE_DISABLED_HELP_STATE : public ::DEFENSE_HELP_STATE {
public:
    XQBASECLASS_DECLARE(DEFENSE_DISABLED_HELP_STATE, "DEFENSE_DISABLED_HELP_STATE", XQ_REFLECTED, ::DEFENSE_HELP_STATE);
};

class DEFENSE_HELP_COMMIT_STATE : public ::DEFENSE_HELP_STATE {
public:
    XQBASECLASS_DECLARE(DEFENSE_HELP_COMMIT_STATE, "DEFENSE_HELP_COMMIT_STATE", XQ_REFLECTED, ::DEFENSE_HELP_STATE);
};

class DEFENSE_HELP_HEDGE_STATE : public ::DEFENSE_HELP_STATE {
public:
    XQBASECLASS_DECLARE(DEFENSE_HELP_HEDGE_STATE, "DEFENSE_HELP_HEDGE_STATE", XQ_REFLECTED, ::DEFENSE_HELP_STATE);
};

class DEFENSE_HELP_VALID_STATE : public ::DEFENSE_HELP_STATE {
public:
    XQBASECLASS_DECLARE(DEFENSE_HELP_VALID_STATE, "DEFENSE_HELP_VALID_STATE", XQ_REFLECTED, ::DEFENSE_HELP_STATE);
};

class DEFENSE_POSITION_ACTION_ROLE_FILTER : public ::DEFENSE_POSITION_ACTION_FILTER {
public:
    XQBASECLASS_DECLARE(DEFENSE_POSITION_ACTION_ROLE_FILTER, "DEFENSE_POSITION_ACTION_ROLE_FILTER", XQ_REFLECTED,
                        ::DEFENSE_POSITION_ACTION_FILTER);
};

class DEFENSE_POSITION_TAG_FILTER : public ::DEFENSE_POSITION_ACTION_FILTER {
public:
    XQBASECLASS_DECLARE(DEFENSE_POSITION_TAG_FILTER, "DEFENSE_POSITION_TAG_FILTER", XQ_REFLECTED,
                        ::DEFENSE_POSITION_ACTION_FILTER);
};

class DEFENSE_LOCATION_TARGET : public ::DEFENSE_TARGET_OBJECT {
public:
    XQBASECLASS_DECLARE(DEFENSE_LOCATION_TARGET, "DEFENSE_LOCATION_TARGET", XQ_REFLECTED, ::DEFENSE_TARGET_OBJECT);

    XQVECTOR4 Location = {0.0f, 0.0f, 0.0f, 0.0f};
};

class DEFENSE_PROP_TARGET : public ::DEFENSE_TARGET_OBJECT {
public:
    XQBASECLASS_DECLARE(DEFENSE_PROP_TARGET, "DEFENSE_PROP_TARGET", XQ_REFLECTED, ::DEFENSE_TARGET_OBJECT);

    const PHYSICS_BODY* Prop = nullptr;
};

class DEFENSE_DIRECTIVE_ACTION_ID_FILTER : public ::MVS_MOTION_FILTER {
public:
    XQBASECLASS_DECLARE(DEFENSE_DIRECTIVE_ACTION_ID_FILTER, "DEFENSE_DIRECTIVE_ACTION_ID_FILTER", XQ_REFLECTED,
                        ::MVS_MOTION_FILTER);
};

class DEFENSE_DIRECTIVE_CONTEXT_FILTER : public ::MVS_MOTION_FILTER {
public:
    XQBASECLASS_DECLARE(DEFENSE_DIRECTIVE_CONTEXT_FILTER, "DEFENSE_DIRECTIVE_CONTEXT_FILTER", XQ_REFLECTED,
                        ::MVS_MOTION_FILTER);
};

class DEFENSE_DIRECTIVE_PERSISTENCE_FILTER : public ::MVS_MOTION_FILTER {
public:
    XQBASECLASS_DECLARE(DEFENSE_DIRECTIVE_PERSISTENCE_FILTER, "DEFENSE_DIRECTIVE_PERSISTENCE_FILTER", XQ_REFLECTED,
                        ::MVS_MOTION_FILTER);
};

class DEFENSE_POSITION_PICKUP_FILTER : public ::MVS_MOTION_FILTER {
public:
    XQBASECLASS_DECLARE(DEFENSE_POSITION_PICKUP_FILTER, "DEFENSE_POSITION_PICKUP_FILTER", XQ_REFLECTED,
                        ::MVS_MOTION_FILTER);
};

class DEFENSE_DIRECTIVE_USER_DATA : public ::MVS_MOTION_USER_DATA,
                                    public ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                                    public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(DEFENSE_DIRECTIVE_USER_DATA, "DEFENSE_DIRECTIVE_USER_DATA", XQ_REFLECTED,
                        ::MVS_MOTION_USER_DATA, ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);
};

class FT_BOXOUT_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(FT_BOXOUT_COMPONENT, "FT_BOXOUT_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(144 > sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               ? 144 -
                                                     sizeof(XQTYPEID_BASES<::AI_SYSTEM_COMPONENT, ::AI_CHECKPOINTABLE>)
                                               : 0)>
        Layout;
};

class SWAT_DATA_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(SWAT_DATA_COMPONENT, "SWAT_DATA_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);
};
