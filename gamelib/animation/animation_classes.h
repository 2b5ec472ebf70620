#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"
#include "gamelib/ai/ai_system_component.h"
#include "gamelib/ai/moves/motion_filter_classes.h"
#include "gamelib/animation/animation_event_subscriber.h"
#include "gamelib/animation/headtracking_classes.h"
#include "gamelib/animation/ik_classes.h"

class AnimPreviewer : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AnimPreviewer, "AnimPreviewer", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);
};

class AI_QLX_ACTOR;
struct MVS_MOTION_NODE_DATA;
struct ANM_NODE;

// One played facial expression of an actor.
class FACIAL_ANIM_STATE : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(FACIAL_ANIM_STATE, "FACIAL_ANIM_STATE", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // No actor, no expression, no blend time yet (-1); then the refresh from the (absent) actor.
    FACIAL_ANIM_STATE();

    // Refresh from the actor: clears the move name, movement mode and the speed, ball and game-state
    // masks; with an actor, the actor's current move and game state fill them again (through
    // ActorStateHook, which the match code sets; without it they stay clear).
    void Init();
    static void (*ActorStateHook)(FACIAL_ANIM_STATE* state);

    AI_QLX_ACTOR* Actor = nullptr;
    const MVS_MOTION_NODE_DATA* Node = nullptr;
    ANM_NODE* ReplacementNode = nullptr;
    const MVS_MOTION_NODE_DATA* NextNode = nullptr;
    uint64_t StateFlags = 0;
    uint64_t EndMask = 0;
    uint64_t SpeedStateMask = 0;
    uint64_t BallStateMask = 0;
    float DelayTime = 0.0f;
    float StartTime = 0.0f;
    float Time = 0.0f;
    float BlendTime = -1.0f;
    float LastUpdateTime = 0.0f;
    uint32_t MoveName = 0;      // name hash
    uint32_t MovementMode = 0;  // MVS_MOTION_MOVEMENT_MODE
    uint32_t GameStateMask = 0;
};

class ANM_MATCH_COMPONENT : public ::AI_SYSTEM_COMPONENT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(ANM_MATCH_COMPONENT, "ANM_MATCH_COMPONENT", XQ_REFLECTED, ::AI_SYSTEM_COMPONENT,
                        ::AI_CHECKPOINTABLE);
};

class ANIM_PREVIEW_SYSTEM_COMPONENT : public ::AI_SYSTEM_COMPONENT,
                                      public ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                                      public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(ANIM_PREVIEW_SYSTEM_COMPONENT, "ANIM_PREVIEW_SYSTEM_COMPONENT", XQ_REFLECTED,
                        ::AI_SYSTEM_COMPONENT, ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);
};

class AnimPreviewer_AlleyOop : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_AlleyOop, "AnimPreviewer_AlleyOop", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_ControllableAmbient : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_ControllableAmbient, "AnimPreviewer_ControllableAmbient", XQ_REFLECTED,
                        ::AnimPreviewer);
};

class AnimPreviewer_Dunk : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_Dunk, "AnimPreviewer_Dunk", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_DunkCelebration : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_DunkCelebration, "AnimPreviewer_DunkCelebration", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_JumpballStand : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_JumpballStand, "AnimPreviewer_JumpballStand", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_Layup : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_Layup, "AnimPreviewer_Layup", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_Mannerism : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_Mannerism, "AnimPreviewer_Mannerism", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_MotionStyle : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_MotionStyle, "AnimPreviewer_MotionStyle", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_PassBase : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_PassBase, "AnimPreviewer_PassBase", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_Pregame : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_Pregame, "AnimPreviewer_Pregame", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_SigMove : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_SigMove, "AnimPreviewer_SigMove", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_StreetFlop : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_StreetFlop, "AnimPreviewer_StreetFlop", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_StreetRun : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_StreetRun, "AnimPreviewer_StreetRun", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_StreetStand : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_StreetStand, "AnimPreviewer_StreetStand", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_StreetWalk : public ::AnimPreviewer {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_StreetWalk, "AnimPreviewer_StreetWalk", XQ_REFLECTED, ::AnimPreviewer);
};

class AnimPreviewer_FreeThrow : public ::AnimPreviewer, public ::ANIMATION_EVENT_SUBSCRIBER {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_FreeThrow, "AnimPreviewer_FreeThrow", XQ_REFLECTED, ::AnimPreviewer,
                        ::ANIMATION_EVENT_SUBSCRIBER);
};

class AnimPreviewer_Shot : public ::AnimPreviewer, public ::ANIMATION_EVENT_SUBSCRIBER {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_Shot, "AnimPreviewer_Shot", XQ_REFLECTED, ::AnimPreviewer,
                        ::ANIMATION_EVENT_SUBSCRIBER);
};

class AnimPreviewer_PassStyle : public ::AnimPreviewer_PassBase {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_PassStyle, "AnimPreviewer_PassStyle", XQ_REFLECTED, ::AnimPreviewer_PassBase);
};

class AnimPreviewer_StreetPass : public ::AnimPreviewer_PassBase {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_StreetPass, "AnimPreviewer_StreetPass", XQ_REFLECTED, ::AnimPreviewer_PassBase);
};

class AnimPreviewer_DribbleStyle : public ::AnimPreviewer_SigMove {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_DribbleStyle, "AnimPreviewer_DribbleStyle", XQ_REFLECTED,
                        ::AnimPreviewer_SigMove);
};

class AnimPreviewer_Iso : public ::AnimPreviewer_SigMove {
public:
    XQBASECLASS_DECLARE(AnimPreviewer_Iso, "AnimPreviewer_Iso", XQ_REFLECTED, ::AnimPreviewer_SigMove);
};

class FACIAL_EXPRESSION_DATA_FILTER : public ::MVS_MOTION_FILTER {
public:
    XQBASECLASS_DECLARE(FACIAL_EXPRESSION_DATA_FILTER, "FACIAL_EXPRESSION_DATA_FILTER", XQ_REFLECTED,
                        ::MVS_MOTION_FILTER);
};

class FACIAL_EXPRESSION_SIGID_FILTER : public ::FACIAL_EXPRESSION_DATA_FILTER {
public:
    XQBASECLASS_DECLARE(FACIAL_EXPRESSION_SIGID_FILTER, "FACIAL_EXPRESSION_SIGID_FILTER", XQ_REFLECTED,
                        ::FACIAL_EXPRESSION_DATA_FILTER);
};

class FACIAL_EXPRESSION_TEMPLATE_FILTER : public ::FACIAL_EXPRESSION_DATA_FILTER {
public:
    XQBASECLASS_DECLARE(FACIAL_EXPRESSION_TEMPLATE_FILTER, "FACIAL_EXPRESSION_TEMPLATE_FILTER", XQ_REFLECTED,
                        ::FACIAL_EXPRESSION_DATA_FILTER);
};

class FACIAL_EXPRESSION_TOKEN_FILTER : public ::FACIAL_EXPRESSION_DATA_FILTER {
public:
    XQBASECLASS_DECLARE(FACIAL_EXPRESSION_TOKEN_FILTER, "FACIAL_EXPRESSION_TOKEN_FILTER", XQ_REFLECTED,
                        ::FACIAL_EXPRESSION_DATA_FILTER);
};

class HEADTRACKING_AMBIENT : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_AMBIENT, "HEADTRACKING_AMBIENT", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_BLOCKSHOT : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_BLOCKSHOT, "HEADTRACKING_BLOCKSHOT", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_DEFENSE : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_DEFENSE, "HEADTRACKING_DEFENSE", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_DEFENSE() : HEADTRACKING_BASE_STATE(2) {}
};

class HEADTRACKING_DEFENSECHECKDIRECTION : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_DEFENSECHECKDIRECTION, "HEADTRACKING_DEFENSECHECKDIRECTION", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_FREETHROWIDLE : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_FREETHROWIDLE, "HEADTRACKING_FREETHROWIDLE", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_FREETHROWIDLE() : HEADTRACKING_BASE_STATE(6) {}
};

class HEADTRACKING_FREETHROWPLAYERCHAT : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_FREETHROWPLAYERCHAT, "HEADTRACKING_FREETHROWPLAYERCHAT", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_FREETHROWPLAYERCHAT() : HEADTRACKING_BASE_STATE(4) {}
};

class HEADTRACKING_FREETHROWREFCHAT : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_FREETHROWREFCHAT, "HEADTRACKING_FREETHROWREFCHAT", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_FREETHROWREFCHAT() : HEADTRACKING_BASE_STATE(4) {}
};

class HEADTRACKING_INACTIVE : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_INACTIVE, "HEADTRACKING_INACTIVE", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_JUMPBALL : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_JUMPBALL, "HEADTRACKING_JUMPBALL", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_JUMPBALLSETUP : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_JUMPBALLSETUP, "HEADTRACKING_JUMPBALLSETUP", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_LOOKATACTOR : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKATACTOR, "HEADTRACKING_LOOKATACTOR", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_LOOKATBALL : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKATBALL, "HEADTRACKING_LOOKATBALL", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_LOOKATBALL() : HEADTRACKING_BASE_STATE(2) {}
};

class HEADTRACKING_LOOKATBASKET : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKATBASKET, "HEADTRACKING_LOOKATBASKET", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_LOOKATCAMERA : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKATCAMERA, "HEADTRACKING_LOOKATCAMERA", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_LOOKATPOINT : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKATPOINT, "HEADTRACKING_LOOKATPOINT", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_LOOKATREFEREE : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKATREFEREE, "HEADTRACKING_LOOKATREFEREE", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_LOOKATREFEREE() : HEADTRACKING_BASE_STATE(16) {}
};

class HEADTRACKING_LOOKCOMBINE : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKCOMBINE, "HEADTRACKING_LOOKCOMBINE", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_LOOKDRILLS : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKDRILLS, "HEADTRACKING_LOOKDRILLS", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_LOOKINDIRECTION : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKINDIRECTION, "HEADTRACKING_LOOKINDIRECTION", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_MULTIAMBIENT : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_MULTIAMBIENT, "HEADTRACKING_MULTIAMBIENT", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_NOLOOKPASSLEFT : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_NOLOOKPASSLEFT, "HEADTRACKING_NOLOOKPASSLEFT", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_NOLOOKPASSLEFT() : HEADTRACKING_BASE_STATE(8) {}
};

class HEADTRACKING_NULL_STATE : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_NULL_STATE, "HEADTRACKING_NULL_STATE", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_NULL_STATE() : HEADTRACKING_BASE_STATE(2) {}
};

class HEADTRACKING_OFFENSE : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_OFFENSE, "HEADTRACKING_OFFENSE", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_OFFENSE() : HEADTRACKING_BASE_STATE(2) {}
};

class HEADTRACKING_PASS : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_PASS, "HEADTRACKING_PASS", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_PASS() : HEADTRACKING_BASE_STATE(16) {}
};

class HEADTRACKING_RECEIVEPASS : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_RECEIVEPASS, "HEADTRACKING_RECEIVEPASS", XQ_REFLECTED, ::HEADTRACKING_BASE_STATE);

    HEADTRACKING_RECEIVEPASS() : HEADTRACKING_BASE_STATE(16) {}
};

class HEADTRACKING_SITTRANSITION : public ::HEADTRACKING_BASE_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_SITTRANSITION, "HEADTRACKING_SITTRANSITION", XQ_REFLECTED,
                        ::HEADTRACKING_BASE_STATE);
};

class HEADTRACKING_LOOKATCOACH : public ::HEADTRACKING_TIMED_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKATCOACH, "HEADTRACKING_LOOKATCOACH", XQ_REFLECTED, ::HEADTRACKING_TIMED_STATE);

    HEADTRACKING_LOOKATCOACH() : HEADTRACKING_TIMED_STATE(17) {}
};

class HEADTRACKING_LOOKATSCOREBOARD : public ::HEADTRACKING_TIMED_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKATSCOREBOARD, "HEADTRACKING_LOOKATSCOREBOARD", XQ_REFLECTED,
                        ::HEADTRACKING_TIMED_STATE);

    HEADTRACKING_LOOKATSCOREBOARD() : HEADTRACKING_TIMED_STATE(17) {}
};

class HEADTRACKING_LOOKATSHOTCLOCK : public ::HEADTRACKING_TIMED_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_LOOKATSHOTCLOCK, "HEADTRACKING_LOOKATSHOTCLOCK", XQ_REFLECTED,
                        ::HEADTRACKING_TIMED_STATE);

    HEADTRACKING_LOOKATSHOTCLOCK() : HEADTRACKING_TIMED_STATE(17) {}
};

class HEADTRACKING_SCANCOURT : public ::HEADTRACKING_TIMED_STATE {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_SCANCOURT, "HEADTRACKING_SCANCOURT", XQ_REFLECTED, ::HEADTRACKING_TIMED_STATE);

    HEADTRACKING_SCANCOURT() : HEADTRACKING_TIMED_STATE(17) {}
};

class HEADTRACKING_NOLOOKPASSRIGHT : public ::HEADTRACKING_NOLOOKPASSLEFT {
public:
    XQBASECLASS_DECLARE(HEADTRACKING_NOLOOKPASSRIGHT, "HEADTRACKING_NOLOOKPASSRIGHT", XQ_REFLECTED,
                        ::HEADTRACKING_NOLOOKPASSLEFT);
};

class HEADPHONE_ACTOR_IK_REFERENCE : public ::IK_CONSTRAINT_TOKEN_REFERENCE_TRANSFORM_INTERFACE {
public:
    XQBASECLASS_DECLARE(HEADPHONE_ACTOR_IK_REFERENCE, "HEADPHONE_ACTOR_IK_REFERENCE", XQ_REFLECTED,
                        ::IK_CONSTRAINT_TOKEN_REFERENCE_TRANSFORM_INTERFACE);
};

class HEADPHONE_IK_SOURCE : public ::IK_CONSTRAINT_TOKEN_SOURCE_INTERFACE {
public:
    XQBASECLASS_DECLARE(HEADPHONE_IK_SOURCE, "HEADPHONE_IK_SOURCE", XQ_REFLECTED,
                        ::IK_CONSTRAINT_TOKEN_SOURCE_INTERFACE);
};

class HEADPHONE_ANIMATOR : public ::ANM::BODY_POSITION_MODIFIER {
public:
    XQBASECLASS_DECLARE(HEADPHONE_ANIMATOR, "HEADPHONE_ANIMATOR", XQ_REFLECTED, ::ANM::BODY_POSITION_MODIFIER);
};

class MOPBOY_TRANSITION_IK_CONTROL : public ::ANIMATION_IK_CONTROL {
public:
    XQBASECLASS_DECLARE(MOPBOY_TRANSITION_IK_CONTROL, "MOPBOY_TRANSITION_IK_CONTROL", XQ_REFLECTED,
                        ::ANIMATION_IK_CONTROL);
};

namespace MOTION_MATCHING {
class SCHEDULER;

// One client of the motion-matching scheduler: a node of the scheduler's circular list, run every
// UpdatePeriod seconds (six times a second by default).
class SCHEDULE_REQUEST : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(SCHEDULE_REQUEST, "MOTION_MATCHING::SCHEDULE_REQUEST", XQ_REFLECTED,
                        ::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE);

    SCHEDULER* Owner = nullptr;
    SCHEDULE_REQUEST* Prev = nullptr;
    SCHEDULE_REQUEST* Next = nullptr;
    float UpdatePeriod = 1.0f / 6.0f;
    float TimeOfLastUpdate = 0.0f;
    uint32_t ScheduledToRun = 0;  // bool32
    // The bytes up to the end of the object, which constructors mark with 0x4E.
    uint8_t Tail[4] = {0x4E, 0x4E, 0x4E, 0x4E};
};
}  // namespace MOTION_MATCHING

class AI_PLAYER;

namespace MOTION_MATCHING {
// The sprint and run speeds motion matching found for up to ten players, with the player each
// belongs to.
class SPEED_CACHE : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(SPEED_CACHE, "MOTION_MATCHING::SPEED_CACHE", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    static constexpr int PLAYER_COUNT = 10;

    SPEED_CACHE() { Clear(); }
    // Forgets every cached speed: null owners, zero speeds.
    void Clear();

    ::AI_PLAYER* SprintSpeedOwner[PLAYER_COUNT];
    float SprintSpeed[PLAYER_COUNT];
    ::AI_PLAYER* RunSpeedOwner[PLAYER_COUNT];
    float RunSpeed[PLAYER_COUNT];
};
}  // namespace MOTION_MATCHING

namespace MOTION_MATCHING {
class SCHEDULE_REQUEST_SENTINEL : public ::MOTION_MATCHING::SCHEDULE_REQUEST {
public:
    XQBASECLASS_DECLARE(SCHEDULE_REQUEST_SENTINEL, "MOTION_MATCHING::SCHEDULE_REQUEST_SENTINEL", XQ_REFLECTED,
                        ::MOTION_MATCHING::SCHEDULE_REQUEST);
};
}  // namespace MOTION_MATCHING

class MM_MOTION_TARGET_FACING_INTERFACE : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(MM_MOTION_TARGET_FACING_INTERFACE, "MM_MOTION_TARGET_FACING_INTERFACE", XQ_REFLECTED,
                        ::XQBASECLASS);
};

namespace MOTION_MATCHING {
class PATH : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(PATH, "MOTION_MATCHING::PATH", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(
        16 > sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            ? 16 - sizeof(XQTYPEID_BASES<::AI_DYNAMICALLY_ALLOCATED_OBJECT, ::AI_CHECKPOINTABLE>)
            : 0)>
        Layout;
};
}  // namespace MOTION_MATCHING

class alignas(16) MM_MOTION_PATH : public ::MOTION_MATCHING::PATH {
public:
    XQBASECLASS_DECLARE(MM_MOTION_PATH, "MM_MOTION_PATH", XQ_REFLECTED, ::MOTION_MATCHING::PATH);

    // The registered layout's storage until the class gets its members.
    [[no_unique_address]] XQTYPEID_LAYOUT<(256 > sizeof(XQTYPEID_BASES<::MOTION_MATCHING::PATH>)
                                               ? 256 - sizeof(XQTYPEID_BASES<::MOTION_MATCHING::PATH>)
                                               : 0)>
        Layout;
};

namespace MOTION_MATCHING {
class SCHEDULER : public ::AI_DYNAMICALLY_ALLOCATED_OBJECT, public ::AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(SCHEDULER, "MOTION_MATCHING::SCHEDULER", XQ_REFLECTED, ::AI_DYNAMICALLY_ALLOCATED_OBJECT,
                        ::AI_CHECKPOINTABLE);

    // An empty scheduler: the sentinel is its own predecessor and successor, one update a frame.
    SCHEDULER() { RequestSentinel.Prev = RequestSentinel.Next = &RequestSentinel; }
    SCHEDULER(const SCHEDULER&) = delete;
    SCHEDULER& operator=(const SCHEDULER&) = delete;

    SCHEDULE_REQUEST_SENTINEL RequestSentinel;
    uint32_t MaxUpdatesPerFrame = 1;
    uint32_t UpdatesUsed = 0;
};
}  // namespace MOTION_MATCHING
