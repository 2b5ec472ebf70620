// Reflection registrations of the ball, baskets and props: names, layouts and enumerators that the registry, the
// serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked against
// the C++ records.

#include <cstring>

// Registrations take member offsets from the classes, which have tables (see XQR_AT).
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/ball/ball_classes.h"
#include "game/ai/ball/prop_manager_id.h"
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
    Member("IDValue", "u32", XQR_AT(PROP_MANAGER_ID, IDValue), 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PROP_MANAGER_ID = Type(
    "PROP_MANAGER_ID\0"
    "IDValue\0",
    sizeof(PROP_MANAGER_ID), alignof(PROP_MANAGER_ID), C, k_PROP_MANAGER_IDMembers, &ConstructInPlace<PROP_MANAGER_ID>);

R::ARRAY kA_k_AI_BALL_0[] = {Dim(20)};
R::ARRAY kA_k_AI_BALL_1[] = {Dim(20)};
R::MEMBER k_AI_BALLMembers[] = {
    Base("AI_PROP", 0, 496),
    Base("BALL_EVENT_SUBSCRIBER", 496, 8),
    Member("idealIndicatorLocation", "float<4>", 512, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("lastValidPosition", "float<4>", 528, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("lastFramePosition", "float<4>", 544, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("sVelocityAfterFirstRimBounce", "float<4>", 560, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("targetPosition", "float<4>", 576, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("lastDetachLocation", "float<4>", 592, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("lastAttachedActor", "AI_QLX_ACTOR", 608, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("lastControllingPlayer", "AI_QLX_ACTOR", 616, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("shooter", "AI_QLX_ACTOR", 624, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("targetActor", "AI_QLX_ACTOR", 632, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("lastDeflectingPlayer", "AI_QLX_ACTOR", 640, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("lastObjectHit", "COLLISION_OBJECT", 648, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("disableBackboardCollisionTimer", "float", 656, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("disablePropCollisionTimer", "float", 660, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("idealIndicatorInvalidTime", "float", 664, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastAttachTime", "float", 668, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastDetachTime", "float", 672, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastPickupTime", "float", 676, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("reboundLocateTime", "float", 680, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("shotActionTimer", "float", 684, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeAdvancing", "float", 688, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeInBackCourt", "float", 692, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeInFrontCourt", "float", 696, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeNotAdvancing", "float", 700, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeToTarget", "float", 704, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("vSimulationTime", "f64", 712, 8, R::FLOAT, PUBLIC | ALIGN(3)),
    Member("vTimeOfLastRimBounce", "f64", 720, 8, R::FLOAT, PUBLIC | ALIGN(3)),
    Member("warpFromCrowdTime", "float", 728, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("attachedCollisionRadiusScale", "float", 732, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastDeflectionTime", "float", 736, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ballID", "uint", 740, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("puid", "u64", 744, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("flags", "u64", 752, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("attachedCollisionNodes", "u32", 760, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("nBackboardBounces", "int", 764, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("nFloorBounces", "int", 768, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("nObjectBounces", "int", 772, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("nRimBounces", "int", 776, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("passType", "HUR_PASS_RELEASE_TYPE", 780, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("shotActions", "int", 784, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ballType", "AI_BALL_TYPE", 788, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ballReferenceName", "string_crc", 792, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("hotspotAttachState", "AI_BALL_HOTSPOT_STATE", 796, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("indicatorMode", "INDICATOR_MODE", 800, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("lastDetachState", "AI_BALL_STATE", 804, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("collidedWithActorThisFrame", "bool32", 808, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("isHit", "bool32", 808, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("isPassOverPaint", "bool32", 808, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("shotActionActive", "bool32", 808, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("holderWarpedThisFrame", "bool32", 808, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("AllocationReason", "string_crc", 812, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallSettingsController", "AI_BALL_SETTINGS", 816, 8, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("simulatedBallBasketInfo", "AI_BASKET_MANAGER_BASKET_INFO_PTR", 824, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("simulatedBall", "AI_BALL_SIMULATED", 832, 112, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("ballHotspotControl", "ANIMATION_IK_CONTROL_PTR", 944, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("ballPathEnabled", "bool32", 952, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ballPath", "PHY_BALL_PATH_PTR", 960, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("maxBallPathFramesToSimPerUpdate", "uint", 968, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("simpleBallHotspot", "SIMPLE_BALL_HOTSPOT", 976, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("simpleBallHotspottingId", "u32", 984, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("nextRimEventIndex", "int", 988, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("rimCollisionEvents", "CONST_PHYSICS_EVENT_PTR", 992, 8, R::STRUCT, PUBLIC | ALIGN(3), kA_k_AI_BALL_0, 1),
    Member("nextBackboardEventIndex", "int", 1152, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("backboardCollisionEvents", "CONST_PHYSICS_EVENT_PTR", 1160, 8, R::STRUCT, PUBLIC | ALIGN(3), kA_k_AI_BALL_1,
           1),
    Member("World", "AI_WORLD", 1320, 3536, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("IOwnMyRandomGenerator", "bool32", 1328, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("XQGenerator", "XQRANDOM_GENERATOR_BASE", 1336, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("RandomGenerator", "RANDOM_GENERATOR", 1344, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL = Type(
    "AI_BALL\0"
    "idealIndicatorLocation\0"
    "lastValidPosition\0"
    "lastFramePosition\0"
    "sVelocityAfterFirstRimBounce\0"
    "targetPosition\0"
    "lastDetachLocation\0"
    "AI_QLX_ACTOR\0"
    "lastAttachedActor\0"
    "AI_QLX_ACTOR\0"
    "lastControllingPlayer\0"
    "AI_QLX_ACTOR\0"
    "shooter\0"
    "AI_QLX_ACTOR\0"
    "targetActor\0"
    "AI_QLX_ACTOR\0"
    "lastDeflectingPlayer\0"
    "COLLISION_OBJECT\0"
    "lastObjectHit\0"
    "disableBackboardCollisionTimer\0"
    "disablePropCollisionTimer\0"
    "idealIndicatorInvalidTime\0"
    "lastAttachTime\0"
    "lastDetachTime\0"
    "lastPickupTime\0"
    "reboundLocateTime\0"
    "shotActionTimer\0"
    "timeAdvancing\0"
    "timeInBackCourt\0"
    "timeInFrontCourt\0"
    "timeNotAdvancing\0"
    "timeToTarget\0"
    "vSimulationTime\0"
    "vTimeOfLastRimBounce\0"
    "warpFromCrowdTime\0"
    "attachedCollisionRadiusScale\0"
    "lastDeflectionTime\0"
    "ballID\0"
    "puid\0"
    "flags\0"
    "attachedCollisionNodes\0"
    "nBackboardBounces\0"
    "nFloorBounces\0"
    "nObjectBounces\0"
    "nRimBounces\0"
    "passType\0"
    "shotActions\0"
    "ballType\0"
    "ballReferenceName\0"
    "hotspotAttachState\0"
    "indicatorMode\0"
    "lastDetachState\0"
    "collidedWithActorThisFrame\0"
    "isHit\0"
    "isPassOverPaint\0"
    "shotActionActive\0"
    "holderWarpedThisFrame\0"
    "AllocationReason\0"
    "AI_BALL_SETTINGS\0"
    "BallSettingsController\0"
    "simulatedBallBasketInfo\0"
    "simulatedBall\0"
    "ballHotspotControl\0"
    "ballPathEnabled\0"
    "ballPath\0"
    "maxBallPathFramesToSimPerUpdate\0"
    "SIMPLE_BALL_HOTSPOT\0"
    "simpleBallHotspot\0"
    "simpleBallHotspottingId\0"
    "nextRimEventIndex\0"
    "rimCollisionEvents\0"
    "nextBackboardEventIndex\0"
    "backboardCollisionEvents\0"
    "AI_WORLD\0"
    "World\0"
    "IOwnMyRandomGenerator\0"
    "XQRANDOM_GENERATOR_BASE\0"
    "XQGenerator\0"
    "RANDOM_GENERATOR\0"
    "RandomGenerator\0",
    1360, 16, P | D | H, k_AI_BALLMembers);

R::MEMBER k_AI_BALL_SIMULATEDMembers[] = {
    Base("PHYSICS_EVENT_SUBSCRIBER", 0, 8),
    Member("BallState", "AI_BALL_STATE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotHasHitRimOrBackboard", "bool8", 12, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("WorldAllowsOutOfBounds", "bool8", 13, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("StadiumObjectsOutOfBounds", "bool8", 14, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BasketGeoNonStandard", "bool8", 15, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AllowBallToBeStuck", "bool8", 16, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("AllowBallEnterBasketFromBelow", "bool8", 17, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("ZeroVelocityWhenStopped", "bool8", 18, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("IsInsideBasket", "bool8", 19, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("EnteredBasketFromAbove", "bool8", 20, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("BasketInfo", "AI_BALL_SIMULATED_BASKET_INFO_PTR", 24, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("StuckStartTime", "f64", 32, 8, R::FLOAT, PUBLIC | ALIGN(3)),
    Member("StuckStartLocation", "float<4>", 48, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("BallPhysicsBody", "PHYSICS_BODY", 64, 448, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BallPhysicsWorld", "PHYSICS_WORLD", 72, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("EventManager", "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER", 80, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("World", "AI_WORLD", 96, 3536, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_SIMULATED = Type(
    "AI_BALL_SIMULATED\0"
    "BallState\0"
    "ShotHasHitRimOrBackboard\0"
    "WorldAllowsOutOfBounds\0"
    "StadiumObjectsOutOfBounds\0"
    "BasketGeoNonStandard\0"
    "AllowBallToBeStuck\0"
    "AllowBallEnterBasketFromBelow\0"
    "ZeroVelocityWhenStopped\0"
    "IsInsideBasket\0"
    "EnteredBasketFromAbove\0"
    "BasketInfo\0"
    "StuckStartTime\0"
    "StuckStartLocation\0"
    "PHYSICS_BODY\0"
    "BallPhysicsBody\0"
    "PHYSICS_WORLD\0"
    "BallPhysicsWorld\0"
    "EventManager\0"
    "AI_WORLD\0"
    "World\0",
    112, 16, P | D | H, k_AI_BALL_SIMULATEDMembers);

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
    XQR_BASE("AI_BALL_SETTINGS", ::AI_BALL_SETTINGS_QLX, ::AI_BALL_SETTINGS),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_SETTINGS_QLX =
    Type("AI_BALL_SETTINGS_QLX\0", sizeof(::AI_BALL_SETTINGS_QLX), alignof(::AI_BALL_SETTINGS_QLX), C | P | D | H,
         k_AI_BALL_SETTINGS_QLXMembers, &ConstructInPlace<::AI_BALL_SETTINGS_QLX>);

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

// Counted references to basket information.
R::MEMBER k_AI_BALL_SIMULATED_BASKET_INFO_PTRMembers[] = {
    Member("Ptr", "AI_BALL_SIMULATED_BASKET_INFO", 0, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BALL_SIMULATED_BASKET_INFO_PTR = Type(
    "AI_BALL_SIMULATED_BASKET_INFO_PTR\0"
    "AI_BALL_SIMULATED_BASKET_INFO\0"
    "Ptr\0",
    8, 8, C | D | H, k_AI_BALL_SIMULATED_BASKET_INFO_PTRMembers);
R::MEMBER k_AI_BASKET_MANAGER_BASKET_INFO_PTRMembers[] = {
    Member("Ptr", "AI_BASKET_MANAGER_BASKET_INFO", 0, 80, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BASKET_MANAGER_BASKET_INFO_PTR = Type(
    "AI_BASKET_MANAGER_BASKET_INFO_PTR\0"
    "AI_BASKET_MANAGER_BASKET_INFO\0"
    "Ptr\0",
    8, 8, C | D | H, k_AI_BASKET_MANAGER_BASKET_INFO_PTRMembers);
R::MEMBER k_BALL_PATH_BASKET_INFO_PTRMembers[] = {
    Member("Ptr", "BALL_PATH_BASKET_INFO", 0, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_BALL_PATH_BASKET_INFO_PTR = Type(
    "BALL_PATH_BASKET_INFO_PTR\0"
    "BALL_PATH_BASKET_INFO\0"
    "Ptr\0",
    8, 8, C | D | H, k_BALL_PATH_BASKET_INFO_PTRMembers);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_AI_BALL_SIMULATED_BASKET_INFO_PTR,
    &k_AI_BASKET_MANAGER_BASKET_INFO_PTR,
    &k_BALL_PATH_BASKET_INFO_PTR,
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
