// Reflection registrations of the badges, skill boosts and takeovers: names, layouts and enumerators that the registry,
// the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked
// against the C++ records.

#include <cstring>

// Registrations take member offsets from the classes, which have tables (see XQR_AT).
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/badges/badge_classes.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_AI_BADGE_SYSTEMMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("ClutchTimeActive", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_SYSTEM = Type(
    "AI_BADGE_SYSTEM\0"
    "ClutchTimeActive\0",
    16, 8, C | P | D | H, k_AI_BADGE_SYSTEMMembers, &ConstructInPlace<::AI_BADGE_SYSTEM>);

R::ARRAY kA_AI_BADGE_MANAGER_0[] = {Dim(86, "PLAYERDATA_BADGE")};
R::ARRAY kA_AI_BADGE_MANAGER_1[] = {Dim(2, "AI_BADGE_ATTRIBUTE_PENALTY_TYPE")};
R::MEMBER k_AI_BADGE_MANAGERMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("BadgeTracker", "AI_BADGE_BASE", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_AI_BADGE_MANAGER_0, 1),
    Member("ThisPlayer", "AI_PLAYER", 696, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BadgeEffectListItem", "EFFECT_LIST_ITEM", 704, 32, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("AttributePenalties", "AI_BADGE_ATTRIBUTE_PENALTY_BASE", 736, 40, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_AI_BADGE_MANAGER_1, 1),
    Member("EligibleForBoostedTuning", "bool32", 752, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BadgesConstructed", "bool32", 756, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_MANAGER = Type(
    "AI_BADGE_MANAGER\0"
    "AI_BADGE_BASE\0"
    "BadgeTracker\0"
    "AI_PLAYER\0"
    "ThisPlayer\0"
    "BadgeEffectListItem\0"
    "AI_BADGE_ATTRIBUTE_PENALTY_BASE\0"
    "AttributePenalties\0"
    "EligibleForBoostedTuning\0"
    "BadgesConstructed\0",
    760, 8, P | D | H, k_AI_BADGE_MANAGERMembers);

R::MEMBER k_AI_BADGE_BASEMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("BadgeId", "PLAYERDATA_BADGE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BadgeTier", "PLAYERDATA_BADGE_LEVEL", 12, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ThisPlayer", "AI_PLAYER", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BadgeTimer", "AI_BADGE_TIMER", 24, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("OriginalBadgeTier", "PLAYERDATA_BADGE_LEVEL", 40, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BadgeDisplayInfo", "AI_BADGE_DISPLAY_INFO", 44, 8, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DisplayPendingTimer", "AI_BADGE_TIMER", 56, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("DisplayActiveTimer", "AI_BADGE_TIMER", 72, 16, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_BASE = Type(
    "AI_BADGE_BASE\0"
    "BadgeId\0"
    "BadgeTier\0"
    "AI_PLAYER\0"
    "ThisPlayer\0"
    "BadgeTimer\0"
    "OriginalBadgeTier\0"
    "BadgeDisplayInfo\0"
    "DisplayPendingTimer\0"
    "DisplayActiveTimer\0",
    88, 8, P | D | H, k_AI_BADGE_BASEMembers);

R::MEMBER k_AI_BADGE_TIMERMembers[] = {
    XQR_BASE("XQBASECLASS", ::AI_BADGE_TIMER, ::XQBASECLASS),
    Member("Active", "bool32", XQR_AT(::AI_BADGE_TIMER, Active), 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CountdownTimer", "float", XQR_AT(::AI_BADGE_TIMER, CountdownTimer), 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_TIMER = Type(
    "AI_BADGE_TIMER\0"
    "Active\0"
    "CountdownTimer\0",
    sizeof(::AI_BADGE_TIMER), alignof(::AI_BADGE_TIMER), C | P | D | H, k_AI_BADGE_TIMERMembers,
    &ConstructInPlace<::AI_BADGE_TIMER>);

R::MEMBER k_EFFECT_LIST_ITEMMembers[] = {
    XQR_BASE("AI_DYNAMICALLY_ALLOCATED_OBJECT", ::EFFECT_LIST_ITEM, ::AI_DYNAMICALLY_ALLOCATED_OBJECT),
    XQR_BASE("AI_CHECKPOINTABLE", ::EFFECT_LIST_ITEM, ::AI_CHECKPOINTABLE),
    Member("BadgeEffect", "AI_BADGE_EFFECT_BASE", XQR_AT(::EFFECT_LIST_ITEM, BadgeEffect), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("Next", "EFFECT_LIST_ITEM", XQR_AT(::EFFECT_LIST_ITEM, Next), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Prev", "EFFECT_LIST_ITEM", XQR_AT(::EFFECT_LIST_ITEM, Prev), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_EFFECT_LIST_ITEM = Type(
    "EFFECT_LIST_ITEM\0"
    "AI_BADGE_EFFECT_BASE\0"
    "BadgeEffect\0"
    "EFFECT_LIST_ITEM\0"
    "Next\0"
    "EFFECT_LIST_ITEM\0"
    "Prev\0",
    sizeof(::EFFECT_LIST_ITEM), alignof(::EFFECT_LIST_ITEM), C | P | D | H, k_EFFECT_LIST_ITEMMembers,
    &ConstructInPlace<::EFFECT_LIST_ITEM>);

// The scorekeepers of the modes: the scorekeeper's part, then the part that subscribes to its events.
#define XQR_SCOREKEEPER(CLASS)                                                                                     \
    R::MEMBER k_##CLASS##Members[] = {                                                                             \
        XQR_BASE("SCOREKEEPER", ::CLASS, ::SCOREKEEPER),                                                           \
        XQR_BASE("SCOREKEEPER_EVENT_SUBSCRIBER", ::CLASS, ::SCOREKEEPER_EVENT_SUBSCRIBER),                         \
    };                                                                                                             \
    XQREFLECTION_TYPE_REGISTRATION k_##CLASS = Type(#CLASS "\0", sizeof(::CLASS), alignof(::CLASS), C | P | D | H, \
                                                    k_##CLASS##Members, &ConstructInPlace<::CLASS>)
XQR_SCOREKEEPER(SCOREKEEPER_FRANCHISE);
XQR_SCOREKEEPER(SCOREKEEPER_PARK_DUNKS);
XQR_SCOREKEEPER(SCOREKEEPER_PARK_SHOOTAROUND);
XQR_SCOREKEEPER(SCOREKEEPER_WITH_SPECIAL_BONUSES);

R::MEMBER k_AI_BADGE_DISPLAY_INFOMembers[] = {
    Member("DisplayState", "AI_BADGE_DISPLAY_STATE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DisplayLevel", "PLAYERDATA_BADGE_LEVEL", 4, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OriginalLevel", "PLAYERDATA_BADGE_LEVEL", 5, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_DISPLAY_INFO = Type(
    "AI_BADGE_DISPLAY_INFO\0"
    "DisplayState\0"
    "DisplayLevel\0"
    "OriginalLevel\0",
    8, 4, C, k_AI_BADGE_DISPLAY_INFOMembers);

R::MEMBER k_AI_COMPUTED_SHOT_CHANCE_BONUS_BADGEMembers[] = {
    Base("AI_BADGE_BASE", 0, 88),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_COMPUTED_SHOT_CHANCE_BONUS_BADGE =
    Type("AI_COMPUTED_SHOT_CHANCE_BONUS_BADGE\0", 88, 8, P | D | H, k_AI_COMPUTED_SHOT_CHANCE_BONUS_BADGEMembers);

R::MEMBER k_AI_SIMPLE_SHOT_CHANCE_BONUS_BADGEMembers[] = {
    Base("AI_COMPUTED_SHOT_CHANCE_BONUS_BADGE", 0, 88),
    Member("Bonuses", "BADGE_TUNING::STANDARD_BONUSES", 88, 40, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SIMPLE_SHOT_CHANCE_BONUS_BADGE = Type(
    "AI_SIMPLE_SHOT_CHANCE_BONUS_BADGE\0"
    "BADGE_TUNING::STANDARD_BONUSES\0"
    "Bonuses\0",
    96, 8, P | D | H, k_AI_SIMPLE_SHOT_CHANCE_BONUS_BADGEMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_ACROBAT =
    EmptyType("AI_BADGE_ACROBAT\0", sizeof(::AI_BADGE_ACROBAT), alignof(::AI_BADGE_ACROBAT), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_AERIAL_WIZARD =
    EmptyType("AI_BADGE_AERIAL_WIZARD\0", sizeof(::AI_BADGE_AERIAL_WIZARD), alignof(::AI_BADGE_AERIAL_WIZARD), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_DREAM_SHAKE =
    EmptyType("AI_BADGE_DREAM_SHAKE\0", sizeof(::AI_BADGE_DREAM_SHAKE), alignof(::AI_BADGE_DREAM_SHAKE), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_ANKLE_BREAKER = EmptyType(
    "AI_BADGE_ANKLE_BREAKER\0", sizeof(::AI_BADGE_ANKLE_BREAKER), alignof(::AI_BADGE_ANKLE_BREAKER), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_SPACE_CREATOR = EmptyType(
    "AI_BADGE_SPACE_CREATOR\0", sizeof(::AI_BADGE_SPACE_CREATOR), alignof(::AI_BADGE_SPACE_CREATOR), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_KILLER_COMBOS = EmptyType(
    "AI_BADGE_KILLER_COMBOS\0", sizeof(::AI_BADGE_KILLER_COMBOS), alignof(::AI_BADGE_KILLER_COMBOS), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_QUICK_FIRST_STEP =
    EmptyType("AI_BADGE_QUICK_FIRST_STEP\0", sizeof(::AI_BADGE_QUICK_FIRST_STEP), alignof(::AI_BADGE_QUICK_FIRST_STEP),
              P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_CORNER_SPECIALIST =
    EmptyType("AI_BADGE_CORNER_SPECIALIST\0", sizeof(::AI_BADGE_CORNER_SPECIALIST),
              alignof(::AI_BADGE_CORNER_SPECIALIST), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_DEADEYE =
    EmptyType("AI_BADGE_DEADEYE\0", sizeof(::AI_BADGE_DEADEYE), alignof(::AI_BADGE_DEADEYE), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_COMMON_SPOT_UP = EmptyType(
    "AI_BADGE_COMMON_SPOT_UP\0", sizeof(::AI_BADGE_COMMON_SPOT_UP), alignof(::AI_BADGE_COMMON_SPOT_UP), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_SPECIAL_DELIVERY =
    EmptyType("AI_BADGE_SPECIAL_DELIVERY\0", sizeof(::AI_BADGE_SPECIAL_DELIVERY), alignof(::AI_BADGE_SPECIAL_DELIVERY),
              P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_POST_PLAYMAKER = EmptyType(
    "AI_BADGE_POST_PLAYMAKER\0", sizeof(::AI_BADGE_POST_PLAYMAKER), alignof(::AI_BADGE_POST_PLAYMAKER), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_BACKDOWN_PUNISHER = EmptyType(
    "AI_BADGE_BACKDOWN_PUNISHER\0", sizeof(::AI_BADGE_BACKDOWN_PUNISHER), alignof(::AI_BADGE_BACKDOWN_PUNISHER), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_POST_SPIN_TECHNICIAN =
    EmptyType("AI_BADGE_POST_SPIN_TECHNICIAN\0", sizeof(::AI_BADGE_POST_SPIN_TECHNICIAN),
              alignof(::AI_BADGE_POST_SPIN_TECHNICIAN), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_AGENT_3 =
    EmptyType("AI_BADGE_AGENT_3\0", sizeof(::AI_BADGE_AGENT_3), alignof(::AI_BADGE_AGENT_3), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_MIDDY_MAGICIAN = EmptyType(
    "AI_BADGE_MIDDY_MAGICIAN\0", sizeof(::AI_BADGE_MIDDY_MAGICIAN), alignof(::AI_BADGE_MIDDY_MAGICIAN), P | H);

R::MEMBER k_AI_BADGE_CLAYMOREMembers[] = {
    Base("AI_COMPUTED_SHOT_CHANCE_BONUS_BADGE", 0, 88),
    Member("CurrentState", "AI_BADGE_CLAYMORE::STATE", 88, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BallOfInterest", "AI_BALL", 96, 1360, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("TimeStationaryBeforePass", "float", 104, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LastPassDetachTime", "float", 108, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_CLAYMORE = Type(
    "AI_BADGE_CLAYMORE\0"
    "CurrentState\0"
    "AI_BALL\0"
    "BallOfInterest\0"
    "TimeStationaryBeforePass\0"
    "LastPassDetachTime\0",
    112, 8, P | H, k_AI_BADGE_CLAYMOREMembers);

R::MEMBER k_AI_BADGE_COMMON_POSTER_DUNKMembers[] = {
    XQR_BASE("AI_BADGE_BASE", ::AI_BADGE_COMMON_POSTER_DUNK, ::AI_BADGE_BASE),
    Member("ShouldShowOnStandingDunks", "bool32", XQR_AT(::AI_BADGE_COMMON_POSTER_DUNK, ShouldShowOnStandingDunks), 4,
           R::BOOL, UNSIGNED | PUBLIC | CONSTS(1) | ALIGN(2)),
    Member("BallForShot", "AI_BALL", XQR_AT(::AI_BADGE_COMMON_POSTER_DUNK, BallForShot), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_COMMON_POSTER_DUNK = Type(
    "AI_BADGE_COMMON_POSTER_DUNK\0"
    "ShouldShowOnStandingDunks\0"
    "AI_BALL\0"
    "BallForShot\0",
    sizeof(::AI_BADGE_COMMON_POSTER_DUNK), alignof(::AI_BADGE_COMMON_POSTER_DUNK), P | D | H,
    k_AI_BADGE_COMMON_POSTER_DUNKMembers);

R::MEMBER k_AI_BADGE_MENACEMembers[] = {
    XQR_BASE("AI_BADGE_BASE", ::AI_BADGE_MENACE, ::AI_BADGE_BASE),
    Member("CloselyGuardedBallHandler", "AI_PLAYER", XQR_AT(::AI_BADGE_MENACE, CloselyGuardedBallHandler), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("EffectiveTimeCloselyGuarding", "float", XQR_AT(::AI_BADGE_MENACE, EffectiveTimeCloselyGuarding), 4,
           R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AttributePenaltiesActivated", "bool8", XQR_AT(::AI_BADGE_MENACE, AttributePenaltiesActivated), 1, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LastDisplayTime", "float", XQR_AT(::AI_BADGE_MENACE, LastDisplayTime), 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_MENACE = Type(
    "AI_BADGE_MENACE\0"
    "AI_PLAYER\0"
    "CloselyGuardedBallHandler\0"
    "EffectiveTimeCloselyGuarding\0"
    "AttributePenaltiesActivated\0"
    "LastDisplayTime\0",
    sizeof(::AI_BADGE_MENACE), alignof(::AI_BADGE_MENACE), P | D | H, k_AI_BADGE_MENACEMembers);

R::MEMBER k_AI_BADGE_VOLUME_SHOOTERMembers[] = {
    XQR_BASE("AI_BADGE_BASE", ::AI_BADGE_VOLUME_SHOOTER, ::AI_BADGE_BASE),
    Member("LastSubbedInTime", "float", XQR_AT(::AI_BADGE_VOLUME_SHOOTER, LastSubbedInTime), 4, R::FLOAT,
           PUBLIC | ALIGN(2)),
    Member("LastSubbedOutTime", "float", XQR_AT(::AI_BADGE_VOLUME_SHOOTER, LastSubbedOutTime), 4, R::FLOAT,
           PUBLIC | ALIGN(2)),
    Member("OnBenchTime", "float", XQR_AT(::AI_BADGE_VOLUME_SHOOTER, OnBenchTime), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LastShotTime", "float", XQR_AT(::AI_BADGE_VOLUME_SHOOTER, LastShotTime), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShotCountSinceLastShotTime", "int", XQR_AT(::AI_BADGE_VOLUME_SHOOTER, ShotCountSinceLastShotTime), 4,
           R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_VOLUME_SHOOTER = Type(
    "AI_BADGE_VOLUME_SHOOTER\0"
    "LastSubbedInTime\0"
    "LastSubbedOutTime\0"
    "OnBenchTime\0"
    "LastShotTime\0"
    "ShotCountSinceLastShotTime\0",
    sizeof(::AI_BADGE_VOLUME_SHOOTER), alignof(::AI_BADGE_VOLUME_SHOOTER), P | D | H, k_AI_BADGE_VOLUME_SHOOTERMembers);

R::ARRAY kA_AI_BADGE_HANDLES_FOR_DAYS_0[] = {Dim(3)};
R::MEMBER k_AI_BADGE_HANDLES_FOR_DAYSMembers[] = {
    XQR_BASE("AI_BADGE_BASE", ::AI_BADGE_HANDLES_FOR_DAYS, ::AI_BADGE_BASE),
    Member("IsoMoveTime", "float", XQR_AT(::AI_BADGE_HANDLES_FOR_DAYS, IsoMoveTime), 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_AI_BADGE_HANDLES_FOR_DAYS_0, 1),
    Member("LastFireTime", "float", XQR_AT(::AI_BADGE_HANDLES_FOR_DAYS, LastFireTime), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsoMoveTimeIdx", "u32", XQR_AT(::AI_BADGE_HANDLES_FOR_DAYS, IsoMoveTimeIdx), 4, R::INT,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_HANDLES_FOR_DAYS = Type(
    "AI_BADGE_HANDLES_FOR_DAYS\0"
    "IsoMoveTime\0"
    "LastFireTime\0"
    "IsoMoveTimeIdx\0",
    sizeof(::AI_BADGE_HANDLES_FOR_DAYS), alignof(::AI_BADGE_HANDLES_FOR_DAYS), P | D | H,
    k_AI_BADGE_HANDLES_FOR_DAYSMembers);

R::MEMBER k_AI_BADGE_SLITHERYMembers[] = {
    XQR_BASE("AI_BADGE_BASE", ::AI_BADGE_SLITHERY, ::AI_BADGE_BASE),
    Member("PendingReasons", "u64", XQR_AT(::AI_BADGE_SLITHERY, PendingReasons), 8, R::INT,
           UNSIGNED | PUBLIC | ALIGN(3)),
    Member("LayupStripDefender", "AI_QLX_ACTOR", XQR_AT(::AI_BADGE_SLITHERY, LayupStripDefender), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_SLITHERY = Type(
    "AI_BADGE_SLITHERY\0"
    "PendingReasons\0"
    "AI_QLX_ACTOR\0"
    "LayupStripDefender\0",
    sizeof(::AI_BADGE_SLITHERY), alignof(::AI_BADGE_SLITHERY), P | D | H, k_AI_BADGE_SLITHERYMembers);

R::MEMBER k_AI_BADGE_BOXOUT_BEASTMembers[] = {
    XQR_BASE("AI_BADGE_BASE", ::AI_BADGE_BOXOUT_BEAST, ::AI_BADGE_BASE),
    Member("ShouldDisplay", "bool32", XQR_AT(::AI_BADGE_BOXOUT_BEAST, ShouldDisplay), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DidPlayerWonAsABoxee", "bool32", XQR_AT(::AI_BADGE_BOXOUT_BEAST, DidPlayerWonAsABoxee), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_BOXOUT_BEAST = Type(
    "AI_BADGE_BOXOUT_BEAST\0"
    "ShouldDisplay\0"
    "DidPlayerWonAsABoxee\0",
    sizeof(::AI_BADGE_BOXOUT_BEAST), alignof(::AI_BADGE_BOXOUT_BEAST), P | D | H, k_AI_BADGE_BOXOUT_BEASTMembers);

R::MEMBER k_AI_BADGE_BULLYMembers[] = {
    XQR_BASE("AI_BADGE_BASE", ::AI_BADGE_BULLY, ::AI_BADGE_BASE),
    Member("DidStartContact", "bool32", XQR_AT(::AI_BADGE_BULLY, DidStartContact), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_BULLY = Type(
    "AI_BADGE_BULLY\0"
    "DidStartContact\0",
    sizeof(::AI_BADGE_BULLY), alignof(::AI_BADGE_BULLY), P | H, k_AI_BADGE_BULLYMembers);

R::MEMBER k_AI_BADGE_CHALLENGERMembers[] = {
    XQR_BASE("AI_BADGE_BASE", ::AI_BADGE_CHALLENGER, ::AI_BADGE_BASE),
    Member("Shooter", "AI_PLAYER", XQR_AT(::AI_BADGE_CHALLENGER, Shooter), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_CHALLENGER = Type(
    "AI_BADGE_CHALLENGER\0"
    "AI_PLAYER\0"
    "Shooter\0",
    sizeof(::AI_BADGE_CHALLENGER), alignof(::AI_BADGE_CHALLENGER), P | H, k_AI_BADGE_CHALLENGERMembers);

R::MEMBER k_AI_BADGE_GLOVEMembers[] = {
    XQR_BASE("AI_BADGE_BASE", ::AI_BADGE_GLOVE, ::AI_BADGE_BASE),
    Member("PlayerWhoHadBall", "AI_PLAYER", XQR_AT(::AI_BADGE_GLOVE, PlayerWhoHadBall), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_GLOVE = Type(
    "AI_BADGE_GLOVE\0"
    "AI_PLAYER\0"
    "PlayerWhoHadBall\0",
    sizeof(::AI_BADGE_GLOVE), alignof(::AI_BADGE_GLOVE), P | H, k_AI_BADGE_GLOVEMembers);

R::MEMBER k_AI_BADGE_NEEDLE_THREADERMembers[] = {
    XQR_BASE("AI_BADGE_BASE", ::AI_BADGE_NEEDLE_THREADER, ::AI_BADGE_BASE),
    Member("ReceiverForDisplay", "AI_PLAYER", XQR_AT(::AI_BADGE_NEEDLE_THREADER, ReceiverForDisplay), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_NEEDLE_THREADER = Type(
    "AI_BADGE_NEEDLE_THREADER\0"
    "AI_PLAYER\0"
    "ReceiverForDisplay\0",
    sizeof(::AI_BADGE_NEEDLE_THREADER), alignof(::AI_BADGE_NEEDLE_THREADER), P | D | H,
    k_AI_BADGE_NEEDLE_THREADERMembers);

R::MEMBER k_AI_BADGE_BREAK_STARTERMembers[] = {
    XQR_BASE("AI_BADGE_BASE", ::AI_BADGE_BREAK_STARTER, ::AI_BADGE_BASE),
    Member("ReceiverForDisplay", "AI_PLAYER", XQR_AT(::AI_BADGE_BREAK_STARTER, ReceiverForDisplay), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Rebounder", "AI_PLAYER", XQR_AT(::AI_BADGE_BREAK_STARTER, Rebounder), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_BREAK_STARTER = Type(
    "AI_BADGE_BREAK_STARTER\0"
    "AI_PLAYER\0"
    "ReceiverForDisplay\0"
    "AI_PLAYER\0"
    "Rebounder\0",
    sizeof(::AI_BADGE_BREAK_STARTER), alignof(::AI_BADGE_BREAK_STARTER), P | D | H, k_AI_BADGE_BREAK_STARTERMembers);

R::MEMBER k_AI_BADGE_EFFECT_BASEMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("ThisPlayer", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BadgeEffectType", "AI_BADGE_EFFECT_TYPE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BadgeEffectSource", "AI_PLAYER", 24, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("EffectSourceBadge", "PLAYERDATA_BADGE", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer", "AI_BADGE_TIMER", 40, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("BadgeEffectTier", "PLAYERDATA_BADGE_LEVEL", 56, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OriginalBadgeEffectTier", "PLAYERDATA_BADGE_LEVEL", 57, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("MarkForDelete", "bool32", 60, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_EFFECT_BASE = Type(
    "AI_BADGE_EFFECT_BASE\0"
    "AI_PLAYER\0"
    "ThisPlayer\0"
    "BadgeEffectType\0"
    "AI_PLAYER\0"
    "BadgeEffectSource\0"
    "EffectSourceBadge\0"
    "Timer\0"
    "BadgeEffectTier\0"
    "OriginalBadgeEffectTier\0"
    "MarkForDelete\0",
    64, 8, P | D | H, k_AI_BADGE_EFFECT_BASEMembers);

R::MEMBER k_AI_BADGE_EFFECT_ASSIST_SHOT_CHANCE_BONUS_INFOMembers[] = {
    Member("Bonus", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShouldDisplay", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_EFFECT_ASSIST_SHOT_CHANCE_BONUS_INFO = Type(
    "AI_BADGE_EFFECT_ASSIST_SHOT_CHANCE_BONUS_INFO\0"
    "Bonus\0"
    "ShouldDisplay\0",
    8, 4, C, k_AI_BADGE_EFFECT_ASSIST_SHOT_CHANCE_BONUS_INFOMembers);

R::MEMBER k_AI_BADGE_ATTRIBUTE_PENALTY_BASEMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("PenaltyType", "AI_BADGE_ATTRIBUTE_PENALTY_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ThisPlayer", "AI_PLAYER", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ActiveLevel", "PLAYERDATA_BADGE_LEVEL", 24, 1, R::ENUM, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SourcePlayer", "AI_PLAYER", 32, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_ATTRIBUTE_PENALTY_BASE = Type(
    "AI_BADGE_ATTRIBUTE_PENALTY_BASE\0"
    "PenaltyType\0"
    "AI_PLAYER\0"
    "ThisPlayer\0"
    "ActiveLevel\0"
    "AI_PLAYER\0"
    "SourcePlayer\0",
    40, 8, P | D | H, k_AI_BADGE_ATTRIBUTE_PENALTY_BASEMembers);

R::MEMBER k_AI_SKILLBOOST_SYSTEMMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SKILLBOOST_SYSTEM =
    Type("AI_SKILLBOOST_SYSTEM\0", 8, 8, C | P | D | H, k_AI_SKILLBOOST_SYSTEMMembers,
         &ConstructInPlace<::AI_SKILLBOOST_SYSTEM>);

R::ARRAY kA_AI_SKILLBOOST_MANAGER_0[] = {Dim(7, "CAREERMODE::SKILLBOOSTS::TYPE")};
R::MEMBER k_AI_SKILLBOOST_MANAGERMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("ThisPlayer", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("SkillBoostEffects", "AI_SKILLBOOST_EFFECT_BASE", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_AI_SKILLBOOST_MANAGER_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SKILLBOOST_MANAGER = Type(
    "AI_SKILLBOOST_MANAGER\0"
    "AI_PLAYER\0"
    "ThisPlayer\0"
    "AI_SKILLBOOST_EFFECT_BASE\0"
    "SkillBoostEffects\0",
    72, 8, P | D | H, k_AI_SKILLBOOST_MANAGERMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_SKILLBOOST_EFFECT_BASE =
    EmptyType("AI_SKILLBOOST_EFFECT_BASE\0", sizeof(::AI_SKILLBOOST_EFFECT_BASE), alignof(::AI_SKILLBOOST_EFFECT_BASE),
              P | D | H);

R::MEMBER k_AI_SKILLBOOST_TIMERMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("Active", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CountdownTimer", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SKILLBOOST_TIMER = Type(
    "AI_SKILLBOOST_TIMER\0"
    "Active\0"
    "CountdownTimer\0",
    16, 8, C | P | D | H, k_AI_SKILLBOOST_TIMERMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_SKILLBOOST_EFFECT_PLACEHOLDER =
    EmptyType("AI_SKILLBOOST_EFFECT_PLACEHOLDER\0", sizeof(::AI_SKILLBOOST_EFFECT_PLACEHOLDER),
              alignof(::AI_SKILLBOOST_EFFECT_PLACEHOLDER), P | D | H);

R::MEMBER k_AI_ADRENALINE_BOOST_TRACKERMembers[] = {
    Member("StartTime", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CanCurrentMoveStillConsumeBoost", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Boosts", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("MoveStateAffectedByInstantConsumption", "MVS_STATE", 16, 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Recovery", "AI_ADRENALINE_BOOST_TRACKER::__t", 24, 8, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ADRENALINE_BOOST_TRACKER = Type(
    "AI_ADRENALINE_BOOST_TRACKER\0"
    "StartTime\0"
    "CanCurrentMoveStillConsumeBoost\0"
    "Boosts\0"
    "MVS_STATE\0"
    "MoveStateAffectedByInstantConsumption\0"
    "Recovery\0",
    32, 8, C | H, k_AI_ADRENALINE_BOOST_TRACKERMembers);

R::MEMBER k_AI_ADRENALINE_BOOST_TRACKER____tMembers[] = {
    Member("IsActive", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeUntilNextBoost", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ADRENALINE_BOOST_TRACKER____t = Type(
    "AI_ADRENALINE_BOOST_TRACKER::__t\0"
    "IsActive\0"
    "TimeUntilNextBoost\0",
    8, 4, C, k_AI_ADRENALINE_BOOST_TRACKER____tMembers);

R::ARRAY kA_k_TAKEOVER_PLAYER_DATA_0[] = {Dim(5)};
R::ARRAY kA_k_TAKEOVER_PLAYER_DATA_1[] = {Dim(11, "TAKEOVER_PERK")};
R::MEMBER k_TAKEOVER_PLAYER_DATAMembers[] = {
    Member("numBadGambles", "uint", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("badGambleImmunityStartTime", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("pointsBeforeChallenge", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("badgeBoostEndTime", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastTakeoverShotPathEnableTime", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("closelyGuardedData", "TAKEOVER_CLOSELY_GUARDED_DATA", 20, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_k_TAKEOVER_PLAYER_DATA_0, 1),
    Member("perkDisplayData", "TAKEOVER_PERK_DISPLAY_DATA", 64, 16, R::STRUCT, PUBLIC | ALIGN(3),
           kA_k_TAKEOVER_PLAYER_DATA_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_PLAYER_DATA = Type(
    "TAKEOVER_PLAYER_DATA\0"
    "numBadGambles\0"
    "badGambleImmunityStartTime\0"
    "pointsBeforeChallenge\0"
    "badgeBoostEndTime\0"
    "lastTakeoverShotPathEnableTime\0"
    "closelyGuardedData\0"
    "perkDisplayData\0",
    240, 8, C, k_TAKEOVER_PLAYER_DATAMembers);

R::MEMBER k_TAKEOVER_CLOSELY_GUARDED_DATAMembers[] = {
    Member("currentScore", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastUpdatedScore", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_CLOSELY_GUARDED_DATA = Type(
    "TAKEOVER_CLOSELY_GUARDED_DATA\0"
    "currentScore\0"
    "lastUpdatedScore\0",
    8, 4, C, k_TAKEOVER_CLOSELY_GUARDED_DATAMembers);

R::MEMBER k_TAKEOVER_PERK_DISPLAY_DATAMembers[] = {
    Member("Status", "TAKEOVER_PERK_DISPLAY_DATA::STATUS", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DeactivateTime", "f64", 8, 8, R::FLOAT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_PERK_DISPLAY_DATA = Type(
    "TAKEOVER_PERK_DISPLAY_DATA\0"
    "Status\0"
    "DeactivateTime\0",
    16, 8, C, k_TAKEOVER_PERK_DISPLAY_DATAMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_MISMATCH_EXPERT = EmptyType(
    "AI_BADGE_MISMATCH_EXPERT\0", sizeof(::AI_BADGE_MISMATCH_EXPERT), alignof(::AI_BADGE_MISMATCH_EXPERT), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_DIMER =
    EmptyType("AI_BADGE_DIMER\0", sizeof(::AI_BADGE_DIMER), alignof(::AI_BADGE_DIMER), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_POST_DROP_STEPPER = EmptyType(
    "AI_BADGE_POST_DROP_STEPPER\0", sizeof(::AI_BADGE_POST_DROP_STEPPER), alignof(::AI_BADGE_POST_DROP_STEPPER), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_LIMITLESS_RANGE = EmptyType(
    "AI_BADGE_LIMITLESS_RANGE\0", sizeof(::AI_BADGE_LIMITLESS_RANGE), alignof(::AI_BADGE_LIMITLESS_RANGE), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_ANCHOR =
    EmptyType("AI_BADGE_ANCHOR\0", sizeof(::AI_BADGE_ANCHOR), alignof(::AI_BADGE_ANCHOR), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_BAIL_OUT =
    EmptyType("AI_BADGE_BAIL_OUT\0", sizeof(::AI_BADGE_BAIL_OUT), alignof(::AI_BADGE_BAIL_OUT), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_BRICK_WALL =
    EmptyType("AI_BADGE_BRICK_WALL\0", sizeof(::AI_BADGE_BRICK_WALL), alignof(::AI_BADGE_BRICK_WALL), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_HYPERDRIVE =
    EmptyType("AI_BADGE_HYPERDRIVE\0", sizeof(::AI_BADGE_HYPERDRIVE), alignof(::AI_BADGE_HYPERDRIVE), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_OFFBALL_PEST =
    EmptyType("AI_BADGE_OFFBALL_PEST\0", sizeof(::AI_BADGE_OFFBALL_PEST), alignof(::AI_BADGE_OFFBALL_PEST), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_SLIPPERY_OFFBALL =
    EmptyType("AI_BADGE_SLIPPERY_OFFBALL\0", sizeof(::AI_BADGE_SLIPPERY_OFFBALL), alignof(::AI_BADGE_SLIPPERY_OFFBALL),
              P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_VICE_GRIP =
    EmptyType("AI_BADGE_VICE_GRIP\0", sizeof(::AI_BADGE_VICE_GRIP), alignof(::AI_BADGE_VICE_GRIP), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_POST_LOCKDOWN =
    EmptyType("AI_BADGE_POST_LOCKDOWN\0", sizeof(::AI_BADGE_POST_LOCKDOWN), alignof(::AI_BADGE_POST_LOCKDOWN), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_EFFECT_ASSIST_BONUS_SPECIAL_DELIVERY = EmptyType(
    "AI_BADGE_EFFECT_ASSIST_BONUS_SPECIAL_DELIVERY\0", sizeof(::AI_BADGE_EFFECT_ASSIST_BONUS_SPECIAL_DELIVERY),
    alignof(::AI_BADGE_EFFECT_ASSIST_BONUS_SPECIAL_DELIVERY), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_SKILLBOOST_COMPONENT_SHOT_CHANCE_INCREASE_BASE = EmptyType(
    "AI_SKILLBOOST_COMPONENT_SHOT_CHANCE_INCREASE_BASE\0", sizeof(::AI_SKILLBOOST_COMPONENT_SHOT_CHANCE_INCREASE_BASE),
    alignof(::AI_SKILLBOOST_COMPONENT_SHOT_CHANCE_INCREASE_BASE), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_SKILLBOOST_COMPONENT_TIGHTER_HANDLING =
    EmptyType("AI_SKILLBOOST_COMPONENT_TIGHTER_HANDLING\0", sizeof(::AI_SKILLBOOST_COMPONENT_TIGHTER_HANDLING),
              alignof(::AI_SKILLBOOST_COMPONENT_TIGHTER_HANDLING), P | D | H);

R::ENUMVALUE k_AI_BADGE_DISPLAY_STATEValues[] = {Value("BADGE_DISPLAY_INACTIVE", 0), Value("BADGE_DISPLAY_PENDING", 1),
                                                 Value("BADGE_DISPLAY_ACTIVE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_DISPLAY_STATE = Enum(
    "AI_BADGE_DISPLAY_STATE\0"
    "BADGE_DISPLAY_INACTIVE\0"
    "BADGE_DISPLAY_PENDING\0"
    "BADGE_DISPLAY_ACTIVE\0",
    4, k_AI_BADGE_DISPLAY_STATEValues);

R::ENUMVALUE k_AI_BADGE_CLAYMORE__STATEValues[] = {Value("WAITING_FOR_PASS_INITIATION", 0),
                                                   Value("WAITING_FOR_CATCH", 1), Value("WAITING_FOR_SHOT_END", 2)};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_CLAYMORE__STATE = Enum(
    "AI_BADGE_CLAYMORE::STATE\0"
    "WAITING_FOR_PASS_INITIATION\0"
    "WAITING_FOR_CATCH\0"
    "WAITING_FOR_SHOT_END\0",
    4, k_AI_BADGE_CLAYMORE__STATEValues);

R::ENUMVALUE k_AI_BADGE_EFFECT_TYPEValues[] = {Value("ASSIST_BONUS", 0),
                                               Value("ASSIST_BONUS_OUTSIDE", 1),
                                               Value("ASSIST_BONUS_INSIDE", 2),
                                               Value("ASSIST_BONUS_SPECIAL_DELIVERY", 3),
                                               Value("RELAY_PASSER_EFFECT", 4),
                                               Value("FLOOR_GENERAL_BONUS", 5),
                                               Value("HARD_FOULED_BY_ENFORCER", 6),
                                               Value("DEFENSIVE_ANCHOR_BONUS", 7)};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_EFFECT_TYPE = Enum(
    "AI_BADGE_EFFECT_TYPE\0"
    "ASSIST_BONUS\0"
    "ASSIST_BONUS_OUTSIDE\0"
    "ASSIST_BONUS_INSIDE\0"
    "ASSIST_BONUS_SPECIAL_DELIVERY\0"
    "RELAY_PASSER_EFFECT\0"
    "FLOOR_GENERAL_BONUS\0"
    "HARD_FOULED_BY_ENFORCER\0"
    "DEFENSIVE_ANCHOR_BONUS\0",
    4, k_AI_BADGE_EFFECT_TYPEValues);

R::ENUMVALUE k_AI_BADGE_ATTRIBUTE_PENALTY_TYPEValues[] = {Value("MENACE", 0), Value("FANCY_FOOTWORK", 1)};
XQREFLECTION_TYPE_REGISTRATION k_AI_BADGE_ATTRIBUTE_PENALTY_TYPE = Enum(
    "AI_BADGE_ATTRIBUTE_PENALTY_TYPE\0"
    "MENACE\0"
    "FANCY_FOOTWORK\0",
    4, k_AI_BADGE_ATTRIBUTE_PENALTY_TYPEValues);

R::ENUMVALUE k_SKILL_BOOSTS_USAGE_LOCATIONValues[] = {Value("NONE", 0), Value("QLX_GAME", 1), Value("TALVEN_GAME", 2),
                                                      Value("PARK_GAME", 3)};
XQREFLECTION_TYPE_REGISTRATION k_SKILL_BOOSTS_USAGE_LOCATION = Enum(
    "SKILL_BOOSTS_USAGE_LOCATION\0"
    "NONE\0"
    "QLX_GAME\0"
    "TALVEN_GAME\0"
    "PARK_GAME\0",
    4, k_SKILL_BOOSTS_USAGE_LOCATIONValues);

R::ENUMVALUE k_AI_ADRENALINE_STATEValues[] = {Value("HAS_ADRENALINE", 0), Value("NO_ADRENALINE", 1),
                                              Value("ADRENALINE_DISABLED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_AI_ADRENALINE_STATE = Enum(
    "AI_ADRENALINE_STATE\0"
    "HAS_ADRENALINE\0"
    "NO_ADRENALINE\0"
    "ADRENALINE_DISABLED\0",
    4, k_AI_ADRENALINE_STATEValues);

R::ENUMVALUE k_ADRENALINE_BOOST_SHOT_ATTEMPT_RESET_TYPEValues[] = {
    Value("DEFAULT_ENABLED_SHOOTAROUND_STATES", 0), Value("ENABLED_ALL_STATES", 1), Value("DISABLED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_ADRENALINE_BOOST_SHOT_ATTEMPT_RESET_TYPE = Enum(
    "ADRENALINE_BOOST_SHOT_ATTEMPT_RESET_TYPE\0"
    "DEFAULT_ENABLED_SHOOTAROUND_STATES\0"
    "ENABLED_ALL_STATES\0"
    "DISABLED\0",
    4, k_ADRENALINE_BOOST_SHOT_ATTEMPT_RESET_TYPEValues);

R::ENUMVALUE k_TAKEOVER_PERK_DISPLAY_DATA__STATUSValues[] = {Value("INACTIVE", 0), Value("ACTIVE", 1),
                                                             Value("COUNTERED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_PERK_DISPLAY_DATA__STATUS = Enum(
    "TAKEOVER_PERK_DISPLAY_DATA::STATUS\0"
    "INACTIVE\0"
    "ACTIVE\0"
    "COUNTERED\0",
    4, k_TAKEOVER_PERK_DISPLAY_DATA__STATUSValues);

XQREFLECTION_TYPE_REGISTRATION k_AI_TAKEOVER_STATE =
    SequentialEnum<"AI_TAKEOVER_STATE", "COLD DEACTIVATED ACTIVATED_TIER_1 ACTIVATED_TIER_2 ACTIVATED_TIER_3">(4);

XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_ARCHETYPE =
    SequentialEnum<"TAKEOVER_ARCHETYPE",
                   "SPOT_UP_SHOOTER SLASHER SHOT_CREATOR PLAYMAKER POST_SCORER LOCKDOWN_DEFENDER RIM_PROTECTOR "
                   "GLASS_CLEANER DEFAULT">(4);

R::ENUMVALUE k_TAKEOVER_ABILITYValues[] = {Value("NONE", 0),
                                           Value("SLASHER_ADVANCED_GATHERS", 1),
                                           Value("SLASHER_FINISHING_MOVES", 2),
                                           Value("SLASHER_EASY_BLOWBYS", 3),
                                           Value("SHOT_CREATOR_PULL_UP_PRECISION", 4),
                                           Value("SHOT_CREATOR_ANKLEBREAKING_SHOTS", 5),
                                           Value("SHOT_CREATOR_NEGATIVE_IMPACT", 6),
                                           Value("SPOT_UP_SHOOTER_LIMITLESS_RANGE", 7),
                                           Value("SPOT_UP_SHOOTER_SPOT_UP_PRECISION", 8),
                                           Value("PLAYMAKER_TEAM_RATINGS_BOOST", 9),
                                           Value("PLAYMAKER_TEAM_TAKEOVER_BOOST", 10),
                                           Value("PLAYMAKER_TEAM_BADGE_BOOST", 11),
                                           Value("LOCKDOWN_DEFENDER_EXTREME_CLAMPS", 12),
                                           Value("LOCKDOWN_DEFENDER_PERIMETER_BADGE_DROP", 13),
                                           Value("LOCKDOWN_DEFENDER_ENHANCED_JUMPSHOT_CONTESTS", 14),
                                           Value("RIM_PROTECTOR_STUFF_BLOCKS", 15),
                                           Value("RIM_PROTECTOR_PAINT_INTIMIDATION", 16),
                                           Value("RIM_PROTECTOR_INTERIOR_BADGE_DROP", 17),
                                           Value("GLASS_CLEANER_BOXOUT_WALL", 18),
                                           Value("GLASS_CLEANER_SEE_THE_FUTURE", 19),
                                           Value("GLASS_CLEANER_GLASS_CLEARING_DIMES", 20),
                                           Value("POST_SCORER_POWER_BACKDOWNS", 21),
                                           Value("POST_SCORER_POST_PLAYMAKING", 22),
                                           Value("POST_SCORER_ADVANCED_POST_MOVES", 23),
                                           Value("POST_SCORER_POST_SHOT_DAGGERS", 24)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_ABILITY = Enum(
    "TAKEOVER_ABILITY\0"
    "NONE\0"
    "SLASHER_ADVANCED_GATHERS\0"
    "SLASHER_FINISHING_MOVES\0"
    "SLASHER_EASY_BLOWBYS\0"
    "SHOT_CREATOR_PULL_UP_PRECISION\0"
    "SHOT_CREATOR_ANKLEBREAKING_SHOTS\0"
    "SHOT_CREATOR_NEGATIVE_IMPACT\0"
    "SPOT_UP_SHOOTER_LIMITLESS_RANGE\0"
    "SPOT_UP_SHOOTER_SPOT_UP_PRECISION\0"
    "PLAYMAKER_TEAM_RATINGS_BOOST\0"
    "PLAYMAKER_TEAM_TAKEOVER_BOOST\0"
    "PLAYMAKER_TEAM_BADGE_BOOST\0"
    "LOCKDOWN_DEFENDER_EXTREME_CLAMPS\0"
    "LOCKDOWN_DEFENDER_PERIMETER_BADGE_DROP\0"
    "LOCKDOWN_DEFENDER_ENHANCED_JUMPSHOT_CONTESTS\0"
    "RIM_PROTECTOR_STUFF_BLOCKS\0"
    "RIM_PROTECTOR_PAINT_INTIMIDATION\0"
    "RIM_PROTECTOR_INTERIOR_BADGE_DROP\0"
    "GLASS_CLEANER_BOXOUT_WALL\0"
    "GLASS_CLEANER_SEE_THE_FUTURE\0"
    "GLASS_CLEANER_GLASS_CLEARING_DIMES\0"
    "POST_SCORER_POWER_BACKDOWNS\0"
    "POST_SCORER_POST_PLAYMAKING\0"
    "POST_SCORER_ADVANCED_POST_MOVES\0"
    "POST_SCORER_POST_SHOT_DAGGERS\0",
    4, k_TAKEOVER_ABILITYValues);

R::ENUMVALUE k_TAKEOVER_PERKValues[] = {Value("NONE", 0),          Value("ACCELERATOR", 1), Value("STAY_WARM", 2),
                                        Value("SECOND_CHANCE", 3), Value("EXTENDER", 4),    Value("JUICE", 5),
                                        Value("SPONGE", 6),        Value("DECELERATOR", 7), Value("SABOTEUR", 8),
                                        Value("MINIMIZER", 9),     Value("SUPPRESSOR", 10)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_PERK = Enum(
    "TAKEOVER_PERK\0"
    "NONE\0"
    "ACCELERATOR\0"
    "STAY_WARM\0"
    "SECOND_CHANCE\0"
    "EXTENDER\0"
    "JUICE\0"
    "SPONGE\0"
    "DECELERATOR\0"
    "SABOTEUR\0"
    "MINIMIZER\0"
    "SUPPRESSOR\0",
    4, k_TAKEOVER_PERKValues);

R::ENUMVALUE k_TAKEOVER_ABILITY_ACTIVATION_STATEValues[] = {
    Value("INACTIVE", 0), Value("NONTOVRIN", 1), Value("TIER_1", 2), Value("TIER_2", 3), Value("DOUBLE_UP", 4)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_ABILITY_ACTIVATION_STATE = Enum(
    "TAKEOVER_ABILITY_ACTIVATION_STATE\0"
    "INACTIVE\0"
    "NONTOVRIN\0"
    "TIER_1\0"
    "TIER_2\0"
    "DOUBLE_UP\0",
    4, k_TAKEOVER_ABILITY_ACTIVATION_STATEValues);

R::ENUMVALUE k_TAKEOVER_EVENTValues[] = {Value("ANKLEBREAKER_CAUSED_FALL", 0),
                                         Value("ANKLEBREAKER_CAUSED_STUMBLE", 1),
                                         Value("ANKLEBREAKER_FELL", 2),
                                         Value("ANKLEBREAKER_STUMBLED", 3),
                                         Value("ASSIST", 4),
                                         Value("BAD_FREE_THROW", 5),
                                         Value("BAD_INSIDE_FG", 6),
                                         Value("BAD_MIDRANGE_FG", 7),
                                         Value("BAD_OUTSIDE_FG", 8),
                                         Value("BAD_STEAL", 9),
                                         Value("BLOCKED_SHOT", 10),
                                         Value("DUNKED_ON", 11),
                                         Value("FORCED_PICK_UP", 12),
                                         Value("FOUL_DEFENSIVE", 13),
                                         Value("FOUL_OFFENSIVE", 14),
                                         Value("GOOD_SHOT_DEFENSE", 15),
                                         Value("KNOCKED_BALL", 16),
                                         Value("LEAVE_ASSIGNMENT", 17),
                                         Value("LOSE_BALL", 18),
                                         Value("MADE_FREE_THROW", 19),
                                         Value("MADE_INSIDE_FG", 20),
                                         Value("MADE_MIDRANGE_FG", 21),
                                         Value("MADE_OUTSIDE_FG", 22),
                                         Value("POST_DEFENSE_WIN", 23),
                                         Value("REBOUND_DEFENSIVE", 24),
                                         Value("REBOUND_OFFENSIVE", 25),
                                         Value("SHOT_BLOCKED_BY_DEFENDER", 26),
                                         Value("STEAL", 27),
                                         Value("TAKE_CHARGE_SUCCESS", 28),
                                         Value("TURNOVER", 29),
                                         Value("VIOLATION", 30),
                                         Value("TEAMMATEFREEZE", 31),
                                         Value("BADGE_BONUS_CHASEDOWN_ARTIST_BRONZE", 32),
                                         Value("BADGE_BONUS_CHASEDOWN_ARTIST_SILVER", 33),
                                         Value("BADGE_BONUS_CHASEDOWN_ARTIST_GOLD", 34),
                                         Value("BADGE_BONUS_CHASEDOWN_ARTIST_HALL_OF_FAME", 35),
                                         Value("BADGE_BONUS_ANCHOR_BRONZE", 36),
                                         Value("BADGE_BONUS_ANCHOR_SILVER", 37),
                                         Value("BADGE_BONUS_ANCHOR_GOLD", 38),
                                         Value("BADGE_BONUS_ANCHOR_HALL_OF_FAME", 39),
                                         Value("BADGE_BONUS_NOTHING_EASY", 40)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_EVENT = Enum(
    "TAKEOVER_EVENT\0"
    "ANKLEBREAKER_CAUSED_FALL\0"
    "ANKLEBREAKER_CAUSED_STUMBLE\0"
    "ANKLEBREAKER_FELL\0"
    "ANKLEBREAKER_STUMBLED\0"
    "ASSIST\0"
    "BAD_FREE_THROW\0"
    "BAD_INSIDE_FG\0"
    "BAD_MIDRANGE_FG\0"
    "BAD_OUTSIDE_FG\0"
    "BAD_STEAL\0"
    "BLOCKED_SHOT\0"
    "DUNKED_ON\0"
    "FORCED_PICK_UP\0"
    "FOUL_DEFENSIVE\0"
    "FOUL_OFFENSIVE\0"
    "GOOD_SHOT_DEFENSE\0"
    "KNOCKED_BALL\0"
    "LEAVE_ASSIGNMENT\0"
    "LOSE_BALL\0"
    "MADE_FREE_THROW\0"
    "MADE_INSIDE_FG\0"
    "MADE_MIDRANGE_FG\0"
    "MADE_OUTSIDE_FG\0"
    "POST_DEFENSE_WIN\0"
    "REBOUND_DEFENSIVE\0"
    "REBOUND_OFFENSIVE\0"
    "SHOT_BLOCKED_BY_DEFENDER\0"
    "STEAL\0"
    "TAKE_CHARGE_SUCCESS\0"
    "TURNOVER\0"
    "VIOLATION\0"
    "TEAMMATEFREEZE\0"
    "BADGE_BONUS_CHASEDOWN_ARTIST_BRONZE\0"
    "BADGE_BONUS_CHASEDOWN_ARTIST_SILVER\0"
    "BADGE_BONUS_CHASEDOWN_ARTIST_GOLD\0"
    "BADGE_BONUS_CHASEDOWN_ARTIST_HALL_OF_FAME\0"
    "BADGE_BONUS_ANCHOR_BRONZE\0"
    "BADGE_BONUS_ANCHOR_SILVER\0"
    "BADGE_BONUS_ANCHOR_GOLD\0"
    "BADGE_BONUS_ANCHOR_HALL_OF_FAME\0"
    "BADGE_BONUS_NOTHING_EASY\0",
    4, k_TAKEOVER_EVENTValues);

R::ENUMVALUE k_TAKEOVER_SHOT_EVENT_MULTIPLIERValues[] = {
    Value("CREATED", 0),
    Value("POST", 1),
    Value("SLASHING", 2),
    Value("SPECIAL_LAYUP", 3),
    Value("ASSISTED_BY_FLASHY_PASS", 4),
    Value("ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_BRONZE", 5),
    Value("ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_SILVER", 6),
    Value("ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_GOLD", 7),
    Value("ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_HALL_OF_FAME", 8)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_SHOT_EVENT_MULTIPLIER = Enum(
    "TAKEOVER_SHOT_EVENT_MULTIPLIER\0"
    "CREATED\0"
    "POST\0"
    "SLASHING\0"
    "SPECIAL_LAYUP\0"
    "ASSISTED_BY_FLASHY_PASS\0"
    "ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_BRONZE\0"
    "ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_SILVER\0"
    "ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_GOLD\0"
    "ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_HALL_OF_FAME\0",
    4, k_TAKEOVER_SHOT_EVENT_MULTIPLIERValues);

XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_INSIDE_SHOT_EVENT_MULTIPLIER =
    SequentialEnum<"TAKEOVER_INSIDE_SHOT_EVENT_MULTIPLIER",
                   "ALLEY_OOP_DUNK ALLEY_OOP_LAYUP NON_ALLEY_OOP_DUNK_NOT_FLASHY NON_ALLEY_OOP_DUNK_FLASHINESS_{1..10} "
                   "ASSISTED_BY_FLASHY_PASS ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_BRONZE "
                   "ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_SILVER ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_GOLD "
                   "ASSISTED_BY_FLASHY_PASS_SPECIAL_DELIVERY_HALL_OF_FAME">(4);

R::ENUMVALUE k_TAKEOVER_ASSIST_EVENT_MULTIPLIERValues[] = {Value("FLASHY", 0),
                                                           Value("FLASHY_SPECIAL_DELIVERY_BRONZE", 1),
                                                           Value("FLASHY_SPECIAL_DELIVERY_SILVER", 2),
                                                           Value("FLASHY_SPECIAL_DELIVERY_GOLD", 3),
                                                           Value("FLASHY_SPECIAL_DELIVERY_HALL_OF_FAME", 4),
                                                           Value("ALLEY_OOP_PASS", 5)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_ASSIST_EVENT_MULTIPLIER = Enum(
    "TAKEOVER_ASSIST_EVENT_MULTIPLIER\0"
    "FLASHY\0"
    "FLASHY_SPECIAL_DELIVERY_BRONZE\0"
    "FLASHY_SPECIAL_DELIVERY_SILVER\0"
    "FLASHY_SPECIAL_DELIVERY_GOLD\0"
    "FLASHY_SPECIAL_DELIVERY_HALL_OF_FAME\0"
    "ALLEY_OOP_PASS\0",
    4, k_TAKEOVER_ASSIST_EVENT_MULTIPLIERValues);

R::ENUMVALUE k_TAKEOVER_BLOCK_EVENT_MULTIPLIERValues[] = {Value("BLOCKED_LAYUP_OR_DUNK", 0)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_BLOCK_EVENT_MULTIPLIER = Enum(
    "TAKEOVER_BLOCK_EVENT_MULTIPLIER\0"
    "BLOCKED_LAYUP_OR_DUNK\0",
    4, k_TAKEOVER_BLOCK_EVENT_MULTIPLIERValues);

R::ENUMVALUE k_TAKEOVER_FT_MADE_EVENT_MULTIPLIERValues[] = {Value("AND_ONE_CONVERTED", 0)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_FT_MADE_EVENT_MULTIPLIER = Enum(
    "TAKEOVER_FT_MADE_EVENT_MULTIPLIER\0"
    "AND_ONE_CONVERTED\0",
    4, k_TAKEOVER_FT_MADE_EVENT_MULTIPLIERValues);

R::ENUMVALUE k_TAKEOVER_FT_MISSED_EVENT_MULTIPLIERValues[] = {Value("AND_ONE_FAILED", 0)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_FT_MISSED_EVENT_MULTIPLIER = Enum(
    "TAKEOVER_FT_MISSED_EVENT_MULTIPLIER\0"
    "AND_ONE_FAILED\0",
    4, k_TAKEOVER_FT_MISSED_EVENT_MULTIPLIERValues);

R::ENUMVALUE k_TAKEOVER_SHOT_OR_LAYUP_EFFECTValues[] = {Value("SHOT_CREATOR_MIDRANGE_SHOT", 0),
                                                        Value("SHOT_CREATOR_ADVANCED_JUMPSHOT", 1),
                                                        Value("SPOT_UP_SHOOTER_OUTSIDE_SHOT", 2),
                                                        Value("SLASHER_EURO_HOP_SPIN_LAYUP", 3),
                                                        Value("CONTESTED_BY_LOCKDOWN_DEFENDER", 4),
                                                        Value("GUARDED_BY_RIM_PROTECTOR_ON_CLOSE_SHOT", 5),
                                                        Value("GLASS_CLEANER_VS_GLASS_CLEANER_ON_2ND_CHANCE", 6),
                                                        Value("PLAYMAKER_OFF_MOVE", 7),
                                                        Value("GLASS_CLEANER_PUTBACK", 8),
                                                        Value("GLASS_CLEANER_SECOND_CHANCE", 9),
                                                        Value("SLASHER_CONTACT", 10),
                                                        Value("SLASHER_DRIVING", 11),
                                                        Value("POST_SCORER_POST_OR_STANDING_SHOT", 12),
                                                        Value("ASSISTED_BY_PLAYMAKER", 13)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_SHOT_OR_LAYUP_EFFECT = Enum(
    "TAKEOVER_SHOT_OR_LAYUP_EFFECT\0"
    "SHOT_CREATOR_MIDRANGE_SHOT\0"
    "SHOT_CREATOR_ADVANCED_JUMPSHOT\0"
    "SPOT_UP_SHOOTER_OUTSIDE_SHOT\0"
    "SLASHER_EURO_HOP_SPIN_LAYUP\0"
    "CONTESTED_BY_LOCKDOWN_DEFENDER\0"
    "GUARDED_BY_RIM_PROTECTOR_ON_CLOSE_SHOT\0"
    "GLASS_CLEANER_VS_GLASS_CLEANER_ON_2ND_CHANCE\0"
    "PLAYMAKER_OFF_MOVE\0"
    "GLASS_CLEANER_PUTBACK\0"
    "GLASS_CLEANER_SECOND_CHANCE\0"
    "SLASHER_CONTACT\0"
    "SLASHER_DRIVING\0"
    "POST_SCORER_POST_OR_STANDING_SHOT\0"
    "ASSISTED_BY_PLAYMAKER\0",
    4, k_TAKEOVER_SHOT_OR_LAYUP_EFFECTValues);

XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_DUNK_EFFECT =
    SequentialEnum<"TAKEOVER_DUNK_EFFECT",
                   "CONTESTED_BY_LOCKDOWN_DEFENDER GUARDED_BY_RIM_PROTECTOR_ON_CLOSE_SHOT "
                   "GLASS_CLEANER_VS_GLASS_CLEANER_ON_2ND_CHANCE PLAYMAKER_OFF_MOVE GLASS_CLEANER_PUTBACK "
                   "GLASS_CLEANER_SECOND_CHANCE SLASHER_CONTACT SLASHER_DRIVING POST_SCORER_POST_OR_STANDING_SHOT "
                   "ASSISTED_BY_PLAYMAKER">(4);

R::ENUMVALUE k_TAKEOVER_CONSUMPTION_TIMINGValues[] = {Value("ONE_TIME", 0), Value("PER_SECOND", 1)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_CONSUMPTION_TIMING = Enum(
    "TAKEOVER_CONSUMPTION_TIMING\0"
    "ONE_TIME\0"
    "PER_SECOND\0",
    4, k_TAKEOVER_CONSUMPTION_TIMINGValues);

R::ENUMVALUE k_TAKEOVER_COOLDOWN_EVENTValues[] = {Value("TIMEOUT", 0), Value("QUARTER_END", 1), Value("HALFTIME", 2),
                                                  Value("GAME_PAUSED_DUE_TO_INJURY", 3),
                                                  Value("GAME_PAUSED_TO_REVIEW_PLAY", 4)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_COOLDOWN_EVENT = Enum(
    "TAKEOVER_COOLDOWN_EVENT\0"
    "TIMEOUT\0"
    "QUARTER_END\0"
    "HALFTIME\0"
    "GAME_PAUSED_DUE_TO_INJURY\0"
    "GAME_PAUSED_TO_REVIEW_PLAY\0",
    4, k_TAKEOVER_COOLDOWN_EVENTValues);

R::ENUMVALUE k_TAKEOVER_GAME_STATEValues[] = {Value("NO_STATE", 0),   Value("IN_PLAY", 1),
                                              Value("INBOUND", 2),    Value("INBOUND_WAITING_FOR_REF", 3),
                                              Value("FREE_THROW", 4), Value("TIE_UP_TIP_OFF", 5)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_GAME_STATE = Enum(
    "TAKEOVER_GAME_STATE\0"
    "NO_STATE\0"
    "IN_PLAY\0"
    "INBOUND\0"
    "INBOUND_WAITING_FOR_REF\0"
    "FREE_THROW\0"
    "TIE_UP_TIP_OFF\0",
    4, k_TAKEOVER_GAME_STATEValues);

R::ENUMVALUE k_TAKEOVER_ON_COURT_STATEValues[] = {Value("ON_COURT", 0), Value("ON_BENCH", 1)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_ON_COURT_STATE = Enum(
    "TAKEOVER_ON_COURT_STATE\0"
    "ON_COURT\0"
    "ON_BENCH\0",
    4, k_TAKEOVER_ON_COURT_STATEValues);

R::ENUMVALUE k_TAKEOVER_GENDERValues[] = {Value("FEMALE", 0), Value("MALE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_GENDER = Enum(
    "TAKEOVER_GENDER\0"
    "FEMALE\0"
    "MALE\0",
    4, k_TAKEOVER_GENDERValues);

R::ENUMVALUE k_TAKEOVER_STATValues[] = {
    Value("INSIDE_FG_MADE", 0), Value("MIDRANGE_FG_MADE", 1), Value("OUTSIDE_FG_MADE", 2), Value("REBOUNDS", 3),
    Value("STEALS", 4),         Value("ASSISTS", 5),          Value("BLOCKS", 6)};
XQREFLECTION_TYPE_REGISTRATION k_TAKEOVER_STAT = Enum(
    "TAKEOVER_STAT\0"
    "INSIDE_FG_MADE\0"
    "MIDRANGE_FG_MADE\0"
    "OUTSIDE_FG_MADE\0"
    "REBOUNDS\0"
    "STEALS\0"
    "ASSISTS\0"
    "BLOCKS\0",
    4, k_TAKEOVER_STATValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_AI_BADGE_SYSTEM,
    &k_AI_BADGE_MANAGER,
    &k_AI_BADGE_BASE,
    &k_AI_BADGE_TIMER,
    &k_EFFECT_LIST_ITEM,
    &k_SCOREKEEPER_FRANCHISE,
    &k_SCOREKEEPER_PARK_DUNKS,
    &k_SCOREKEEPER_PARK_SHOOTAROUND,
    &k_SCOREKEEPER_WITH_SPECIAL_BONUSES,
    &k_AI_BADGE_DISPLAY_INFO,
    &k_AI_COMPUTED_SHOT_CHANCE_BONUS_BADGE,
    &k_AI_SIMPLE_SHOT_CHANCE_BONUS_BADGE,
    &k_AI_BADGE_ACROBAT,
    &k_AI_BADGE_AERIAL_WIZARD,
    &k_AI_BADGE_DREAM_SHAKE,
    &k_AI_BADGE_ANKLE_BREAKER,
    &k_AI_BADGE_SPACE_CREATOR,
    &k_AI_BADGE_KILLER_COMBOS,
    &k_AI_BADGE_QUICK_FIRST_STEP,
    &k_AI_BADGE_CORNER_SPECIALIST,
    &k_AI_BADGE_DEADEYE,
    &k_AI_BADGE_COMMON_SPOT_UP,
    &k_AI_BADGE_SPECIAL_DELIVERY,
    &k_AI_BADGE_POST_PLAYMAKER,
    &k_AI_BADGE_BACKDOWN_PUNISHER,
    &k_AI_BADGE_POST_SPIN_TECHNICIAN,
    &k_AI_BADGE_AGENT_3,
    &k_AI_BADGE_MIDDY_MAGICIAN,
    &k_AI_BADGE_CLAYMORE,
    &k_AI_BADGE_COMMON_POSTER_DUNK,
    &k_AI_BADGE_MENACE,
    &k_AI_BADGE_VOLUME_SHOOTER,
    &k_AI_BADGE_HANDLES_FOR_DAYS,
    &k_AI_BADGE_SLITHERY,
    &k_AI_BADGE_BOXOUT_BEAST,
    &k_AI_BADGE_BULLY,
    &k_AI_BADGE_CHALLENGER,
    &k_AI_BADGE_GLOVE,
    &k_AI_BADGE_NEEDLE_THREADER,
    &k_AI_BADGE_BREAK_STARTER,
    &k_AI_BADGE_EFFECT_BASE,
    &k_AI_BADGE_EFFECT_ASSIST_SHOT_CHANCE_BONUS_INFO,
    &k_AI_BADGE_ATTRIBUTE_PENALTY_BASE,
    &k_AI_SKILLBOOST_SYSTEM,
    &k_AI_SKILLBOOST_MANAGER,
    &k_AI_SKILLBOOST_EFFECT_BASE,
    &k_AI_SKILLBOOST_TIMER,
    &k_AI_SKILLBOOST_EFFECT_PLACEHOLDER,
    &k_AI_ADRENALINE_BOOST_TRACKER,
    &k_AI_ADRENALINE_BOOST_TRACKER____t,
    &k_TAKEOVER_PLAYER_DATA,
    &k_TAKEOVER_CLOSELY_GUARDED_DATA,
    &k_TAKEOVER_PERK_DISPLAY_DATA,
    &k_AI_BADGE_MISMATCH_EXPERT,
    &k_AI_BADGE_DIMER,
    &k_AI_BADGE_POST_DROP_STEPPER,
    &k_AI_BADGE_LIMITLESS_RANGE,
    &k_AI_BADGE_ANCHOR,
    &k_AI_BADGE_BAIL_OUT,
    &k_AI_BADGE_BRICK_WALL,
    &k_AI_BADGE_HYPERDRIVE,
    &k_AI_BADGE_OFFBALL_PEST,
    &k_AI_BADGE_SLIPPERY_OFFBALL,
    &k_AI_BADGE_VICE_GRIP,
    &k_AI_BADGE_POST_LOCKDOWN,
    &k_AI_BADGE_EFFECT_ASSIST_BONUS_SPECIAL_DELIVERY,
    &k_AI_SKILLBOOST_COMPONENT_SHOT_CHANCE_INCREASE_BASE,
    &k_AI_SKILLBOOST_COMPONENT_TIGHTER_HANDLING,
    &k_AI_BADGE_DISPLAY_STATE,
    &k_AI_BADGE_CLAYMORE__STATE,
    &k_AI_BADGE_EFFECT_TYPE,
    &k_AI_BADGE_ATTRIBUTE_PENALTY_TYPE,
    &k_SKILL_BOOSTS_USAGE_LOCATION,
    &k_AI_ADRENALINE_STATE,
    &k_ADRENALINE_BOOST_SHOT_ATTEMPT_RESET_TYPE,
    &k_TAKEOVER_PERK_DISPLAY_DATA__STATUS,
    &k_AI_TAKEOVER_STATE,
    &k_TAKEOVER_ARCHETYPE,
    &k_TAKEOVER_ABILITY,
    &k_TAKEOVER_PERK,
    &k_TAKEOVER_ABILITY_ACTIVATION_STATE,
    &k_TAKEOVER_EVENT,
    &k_TAKEOVER_SHOT_EVENT_MULTIPLIER,
    &k_TAKEOVER_INSIDE_SHOT_EVENT_MULTIPLIER,
    &k_TAKEOVER_ASSIST_EVENT_MULTIPLIER,
    &k_TAKEOVER_BLOCK_EVENT_MULTIPLIER,
    &k_TAKEOVER_FT_MADE_EVENT_MULTIPLIER,
    &k_TAKEOVER_FT_MISSED_EVENT_MULTIPLIER,
    &k_TAKEOVER_SHOT_OR_LAYUP_EFFECT,
    &k_TAKEOVER_DUNK_EFFECT,
    &k_TAKEOVER_CONSUMPTION_TIMING,
    &k_TAKEOVER_COOLDOWN_EVENT,
    &k_TAKEOVER_GAME_STATE,
    &k_TAKEOVER_ON_COURT_STATE,
    &k_TAKEOVER_GENDER,
    &k_TAKEOVER_STAT,
};

}  // namespace

void GameAi_RegisterBadgeTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
