// Reflection registrations of the ball, baskets and props: names, layouts and enumerators that the registry, the
// serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked against
// the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_AI_PROPMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("AttachedTo", "AI_ACTOR", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PrevAttached", "AI_PROP", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("NextAttached", "AI_PROP", 24, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PropPhysics", "AI_PROP::PHYSICS", 32, 464, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_PROP = Type(
    "AI_PROP\0"
    "AI_ACTOR\0"
    "AttachedTo\0"
    "AI_PROP\0"
    "PrevAttached\0"
    "AI_PROP\0"
    "NextAttached\0"
    "PropPhysics\0",
    496, 16, C | P | D | H, k_AI_PROPMembers);

R::MEMBER k_AI_PROP__PHYSICSMembers[] = {
    Base("PHYSICS_BODY", 0, 448),
    Member("ParentProp", "AI_PROP", 448, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_PROP__PHYSICS = Type(
    "AI_PROP::PHYSICS\0"
    "AI_PROP\0"
    "ParentProp\0",
    464, 16, C | P | H, k_AI_PROP__PHYSICSMembers);

R::MEMBER k_AI_PROP_ACTOR_LISTMembers[] = {
    Member("propActor", "AI_PROP_ACTOR", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Prev", "AI_PROP_ACTOR_LIST", 8, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Next", "AI_PROP_ACTOR_LIST", 16, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_PROP_ACTOR_LIST = Type(
    "AI_PROP_ACTOR_LIST\0"
    "AI_PROP_ACTOR\0"
    "propActor\0"
    "AI_PROP_ACTOR_LIST\0"
    "Prev\0"
    "AI_PROP_ACTOR_LIST\0"
    "Next\0",
    24, 8, C | D | H, k_AI_PROP_ACTOR_LISTMembers);

R::MEMBER k_PROP_MANAGER_IDMembers[] = {
    Member("IDValue", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PROP_MANAGER_ID = Type(
    "PROP_MANAGER_ID\0"
    "IDValue\0",
    4, 4, C, k_PROP_MANAGER_IDMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_BALL = EmptyType("AI_BALL\0", 0, 1, P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_SIMULATED = EmptyType("AI_BALL_SIMULATED\0", 0, 1, P | D | H);

R::MEMBER k_AI_BALL_SIMULATED_BASKET_INFOMembers[] = {
    Base("AI_REFERENCE_COUNTED_OBJECT", 0, 16),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_SIMULATED_BASKET_INFO =
    Type("AI_BALL_SIMULATED_BASKET_INFO\0", 16, 8, P | D | H, k_AI_BALL_SIMULATED_BASKET_INFOMembers);

R::MEMBER k_AI_BASKET_MANAGER_BASKET_INFOMembers[] = {
    Base("AI_BALL_SIMULATED_BASKET_INFO", 0, 16),
    Member("Ball", "AI_BALL", 16, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("BasketManager", "AI_BASKET_MANAGER", 24, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("PreviousBasketTransformBasket", "PHY_BASKET", 32, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("PreviousRimTransform", "MATH_TRANSFORM", 48, 32, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BASKET_MANAGER_BASKET_INFO = Type(
    "AI_BASKET_MANAGER_BASKET_INFO\0"
    "AI_BALL\0"
    "Ball\0"
    "AI_BASKET_MANAGER\0"
    "BasketManager\0"
    "PHY_BASKET\0"
    "PreviousBasketTransformBasket\0"
    "PreviousRimTransform\0",
    80, 16, P | H, k_AI_BASKET_MANAGER_BASKET_INFOMembers);

R::MEMBER k_BALL_PATH_BASKET_INFOMembers[] = {
    Base("AI_BALL_SIMULATED_BASKET_INFO", 0, 16),
    Member("Basket", "PHY_BASKET", 16, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("PreviousRimTransform", "MATH_TRANSFORM", 32, 32, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_BALL_PATH_BASKET_INFO = Type(
    "BALL_PATH_BASKET_INFO\0"
    "PHY_BASKET\0"
    "Basket\0"
    "PreviousRimTransform\0",
    64, 16, C | P | H, k_BALL_PATH_BASKET_INFOMembers);

R::MEMBER k_AI_BALL_SETTINGSMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_SETTINGS =
    Type("AI_BALL_SETTINGS\0", 8, 8, C | P | D | H, k_AI_BALL_SETTINGSMembers);

R::MEMBER k_AI_BALL_SETTINGS_QLXMembers[] = {
    Base("AI_BALL_SETTINGS", 0, 8),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_SETTINGS_QLX =
    Type("AI_BALL_SETTINGS_QLX\0", 8, 8, C | P | D | H, k_AI_BALL_SETTINGS_QLXMembers);

R::MEMBER k_AI_BALL_MANAGER_BASEMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("NumberOfBallsInActiveList", "int", 64, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("NumberOfBallsCreated", "int", 68, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PrependMode", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ActiveBallListSentinel", "AI_BALL_LIST_NODE", 80, 24, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("CreatedBallListSentinel", "AI_BALL_LIST_NODE", 104, 24, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("Heap", "XQHEAPINTERFACE", 128, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_MANAGER_BASE = Type(
    "AI_BALL_MANAGER_BASE\0"
    "NumberOfBallsInActiveList\0"
    "NumberOfBallsCreated\0"
    "PrependMode\0"
    "ActiveBallListSentinel\0"
    "CreatedBallListSentinel\0"
    "XQHEAPINTERFACE\0"
    "Heap\0",
    136, 8, P | D | H, k_AI_BALL_MANAGER_BASEMembers);

R::MEMBER k_AI_BALL_MANAGER_BASKETBALLMembers[] = {
    Base("AI_BALL_MANAGER_BASE", 0, 136),
    Base("AI_SYSTEM_BALL_MANAGER_BASIC", 136, 144),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_MANAGER_BASKETBALL =
    Type("AI_BALL_MANAGER_BASKETBALL\0", 280, 8, P | H, k_AI_BALL_MANAGER_BASKETBALLMembers);

R::MEMBER k_AI_BALL_LIST_NODEMembers[] = {
    Member("Ball", "AI_BALL", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Prev", "AI_BALL_LIST_NODE", 8, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Next", "AI_BALL_LIST_NODE", 16, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_LIST_NODE = Type(
    "AI_BALL_LIST_NODE\0"
    "AI_BALL\0"
    "Ball\0"
    "AI_BALL_LIST_NODE\0"
    "Prev\0"
    "AI_BALL_LIST_NODE\0"
    "Next\0",
    24, 8, D | H, k_AI_BALL_LIST_NODEMembers);

R::MEMBER k_AI_BALL_ITERATORMembers[] = {
    Member("ListSentinel", "AI_BALL_LIST_NODE", 0, 24, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("NextListNode", "AI_BALL_LIST_NODE", 8, 24, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_ITERATOR = Type(
    "AI_BALL_ITERATOR\0"
    "AI_BALL_LIST_NODE\0"
    "ListSentinel\0"
    "AI_BALL_LIST_NODE\0"
    "NextListNode\0",
    16, 8, D | H, k_AI_BALL_ITERATORMembers);

R::ENUMVALUE k_AI_BALL_STATEValues[] = {Value("AI_BALL_STATE_STOPPED", 0),     Value("AI_BALL_STATE_ATTACHED", 1),
                                        Value("AI_BALL_STATE_ROLLING", 2),     Value("AI_BALL_STATE_SHOT_IN_AIR", 3),
                                        Value("AI_BALL_STATE_SHOT_MISSED", 4), Value("AI_BALL_STATE_PASS_IN_AIR", 5),
                                        Value("AI_BALL_STATE_TOSS_IN_AIR", 6), Value("AI_BALL_STATE_LOOSE", 7),
                                        Value("AI_BALL_STATE_DEAD", 8),        Value("AI_BALL_STATE_IN_NET", 9)};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_STATE = Enum(
    "AI_BALL_STATE\0"
    "AI_BALL_STATE_STOPPED\0"
    "AI_BALL_STATE_ATTACHED\0"
    "AI_BALL_STATE_ROLLING\0"
    "AI_BALL_STATE_SHOT_IN_AIR\0"
    "AI_BALL_STATE_SHOT_MISSED\0"
    "AI_BALL_STATE_PASS_IN_AIR\0"
    "AI_BALL_STATE_TOSS_IN_AIR\0"
    "AI_BALL_STATE_LOOSE\0"
    "AI_BALL_STATE_DEAD\0"
    "AI_BALL_STATE_IN_NET\0",
    4, k_AI_BALL_STATEValues);

R::ENUMVALUE k_AI_BALL_TYPEValues[] = {Value("AI_BALL_TYPE_QLX", 0), Value("AI_BALL_TYPE_ABA", 1),
                                       Value("AI_BALL_TYPE_FOOTBALL", 2), Value("AI_BALL_TYPE_FRISBEE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_TYPE = Enum(
    "AI_BALL_TYPE\0"
    "AI_BALL_TYPE_QLX\0"
    "AI_BALL_TYPE_ABA\0"
    "AI_BALL_TYPE_FOOTBALL\0"
    "AI_BALL_TYPE_FRISBEE\0",
    4, k_AI_BALL_TYPEValues);

R::ENUMVALUE k_AI_BALL_HOTSPOT_STATEValues[] = {Value("BALL_HOTSPOT_LOOSE", 0), Value("BALL_HOTSPOT_RIGHT_HAND", 1),
                                                Value("BALL_HOTSPOT_LEFT_HAND", 2),
                                                Value("BALL_HOTSPOT_BOTH_HANDS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_HOTSPOT_STATE = Enum(
    "AI_BALL_HOTSPOT_STATE\0"
    "BALL_HOTSPOT_LOOSE\0"
    "BALL_HOTSPOT_RIGHT_HAND\0"
    "BALL_HOTSPOT_LEFT_HAND\0"
    "BALL_HOTSPOT_BOTH_HANDS\0",
    4, k_AI_BALL_HOTSPOT_STATEValues);

R::ENUMVALUE k_BALL_BUSY_CONTEXTValues[] = {Value("GENERIC", 0), Value("PASSING", 1), Value("USESCREEN", 2),
                                            Value("HANDOFF", 3)};
XQREFLECTION_TYPE_REGISTRATION k_BALL_BUSY_CONTEXT = Enum(
    "BALL_BUSY_CONTEXT\0"
    "GENERIC\0"
    "PASSING\0"
    "USESCREEN\0"
    "HANDOFF\0",
    4, k_BALL_BUSY_CONTEXTValues);

R::ENUMVALUE k_BALL_BUSY_STATEValues[] = {Value("IDLE", 0), Value("ATTACK", 1), Value("RETREAT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_BALL_BUSY_STATE = Enum(
    "BALL_BUSY_STATE\0"
    "IDLE\0"
    "ATTACK\0"
    "RETREAT\0",
    4, k_BALL_BUSY_STATEValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_AI_PROP,
    &k_AI_PROP__PHYSICS,
    &k_AI_PROP_ACTOR_LIST,
    &k_PROP_MANAGER_ID,
    &k_AI_BALL,
    &k_AI_BALL_SIMULATED,
    &k_AI_BALL_SIMULATED_BASKET_INFO,
    &k_AI_BASKET_MANAGER_BASKET_INFO,
    &k_BALL_PATH_BASKET_INFO,
    &k_AI_BALL_SETTINGS,
    &k_AI_BALL_SETTINGS_QLX,
    &k_AI_BALL_MANAGER_BASE,
    &k_AI_BALL_MANAGER_BASKETBALL,
    &k_AI_BALL_LIST_NODE,
    &k_AI_BALL_ITERATOR,
    &k_AI_BALL_STATE,
    &k_AI_BALL_TYPE,
    &k_AI_BALL_HOTSPOT_STATE,
    &k_BALL_BUSY_CONTEXT,
    &k_BALL_BUSY_STATE,
};

}  // namespace

void GameAi_RegisterBallTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
