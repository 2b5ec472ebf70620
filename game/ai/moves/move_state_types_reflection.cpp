// Reflection registrations of the move-state types: names, layouts and enumerators that the registry, the serialiser
// and the field-by-field tools read. The byte offsets of records with a stored layout are checked against the C++
// records.

#include <cstring>

// Registrations take member offsets from the classes, which have tables (see XQR_AT).
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/moves/move_data.h"
#include "game/ai/moves/move_state_base_classes.h"
#include "game/ai/moves/move_state_classes.h"
#include "game/ai/moves/multi_ambient_data.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_MVS_STATEMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("ANIMATION_EVENT_SUBSCRIBER", 8, 8),
    Base("AI_CHECKPOINTABLE", 16, 0),
    Member("Actor", "AI_ACTOR", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Type", "MVS_MOVES_TYPE", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Name", "string_crc", 28, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HandlersRegistered", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_STATE = Type(
    "MVS_STATE\0"
    "AI_ACTOR\0"
    "Actor\0"
    "Type\0"
    "Name\0"
    "HandlersRegistered\0",
    40, 8, P | D | H, k_MVS_STATEMembers);

R::MEMBER k_MVS_QLX_STATEMembers[] = {
    Base("MVS_STATE", 0, 40),
    Member("PropertyFlags", "u64", 40, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("QlxActor", "AI_QLX_ACTOR", 48, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_QLX_STATE = Type(
    "MVS_QLX_STATE\0"
    "PropertyFlags\0"
    "AI_QLX_ACTOR\0"
    "QlxActor\0",
    56, 8, P | D | H, k_MVS_QLX_STATEMembers);

R::MEMBER k_MVS_STATE_INFOMembers[] = {
    Member("state", "MVS_STATE", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("stateStartTime", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeInState", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_STATE_INFO = Type(
    "MVS_STATE_INFO\0"
    "MVS_STATE\0"
    "state\0"
    "stateStartTime\0"
    "timeInState\0",
    16, 8, C | H, k_MVS_STATE_INFOMembers);

R::ARRAY kA_k_MVS_ACTOR_DATA_0[] = {Dim(4)};
R::ARRAY kA_k_MVS_ACTOR_DATA_1[] = {Dim(8)};
R::ARRAY kA_k_MVS_ACTOR_DATA_2[] = {Dim(2)};
R::ARRAY kA_k_MVS_ACTOR_DATA_3[] = {Dim(8)};
R::ARRAY kA_k_MVS_ACTOR_DATA_4[] = {Dim(8)};
R::MEMBER k_MVS_ACTOR_DATAMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("activeCommand", "CON_COMMAND_QLX", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("savedControlDirection", "angle", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("shuffleFacing", "angle", 16, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("newModelInstalled", "bool32", 20, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("needsCommandRequeue", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("__pad0", "u8", 28, 1, R::INT, UNSIGNED | NONSERIAL, kA_k_MVS_ACTOR_DATA_0, 1),
    Member("currentModel", "MVS_MOVEMENT_MODEL", 32, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("currentRing", "MVS_MOVEMENT_RING", 40, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("currentNode", "MVS_MOVEMENT_RING_NODE", 48, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("flags", "u32", 56, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("previousNodeType", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("effectiveMagnitude", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("effectiveDirection", "angle", 68, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("__pad1", "u8", 72, 1, R::INT, UNSIGNED | NONSERIAL, kA_k_MVS_ACTOR_DATA_1, 1),
    Member("effectiveSpring", "SPRING", 80, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("momentumData", "MVS_MOMENTUM_DATA", 144, 96, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("_actor", "AI_QLX_ACTOR", 240, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("motionData", "MVS_MOTION_ACTOR_DATA", 248, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("motionInterface", "MOTION_ACTOR_INTERFACE", 256, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("stateHistory", "MVS_STATE_INFO", 264, 16, R::STRUCT, PUBLIC | ALIGN(3), kA_k_MVS_ACTOR_DATA_2, 1),
    Member("pendingStateDeletions", "MVS_STATE", 296, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_k_MVS_ACTOR_DATA_3,
           1),
    Member("__pad2", "u8", 360, 1, R::INT, UNSIGNED | NONSERIAL, kA_k_MVS_ACTOR_DATA_4, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_ACTOR_DATA = Type(
    "MVS_ACTOR_DATA\0"
    "activeCommand\0"
    "savedControlDirection\0"
    "shuffleFacing\0"
    "newModelInstalled\0"
    "needsCommandRequeue\0"
    "__pad0\0"
    "MVS_MOVEMENT_MODEL\0"
    "currentModel\0"
    "MVS_MOVEMENT_RING\0"
    "currentRing\0"
    "MVS_MOVEMENT_RING_NODE\0"
    "currentNode\0"
    "flags\0"
    "previousNodeType\0"
    "effectiveMagnitude\0"
    "effectiveDirection\0"
    "__pad1\0"
    "effectiveSpring\0"
    "momentumData\0"
    "AI_QLX_ACTOR\0"
    "_actor\0"
    "MVS_MOTION_ACTOR_DATA\0"
    "motionData\0"
    "MOTION_ACTOR_INTERFACE\0"
    "motionInterface\0"
    "stateHistory\0"
    "MVS_STATE\0"
    "pendingStateDeletions\0"
    "__pad2\0",
    368, 16, P | D | H, k_MVS_ACTOR_DATAMembers);

XQREFLECTION_TYPE_REGISTRATION k_MVS_QLX_ACTOR_DATA = EmptyType("MVS_QLX_ACTOR_DATA\0", 0, 1, P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_ACTOR_DATA = EmptyType("MVS_MOTION_ACTOR_DATA\0", 0, 1, C | P | D | H);

R::MEMBER k_MVS_MOTION_STATE_DATAMembers[] = {
    Member("model", "MVS_MOTION_MODEL_TABLE_DATA", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ring", "MVS_MOTION_RING_DATA", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("node", "MVS_MOTION_NODE_DATA", 16, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("flags", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("modelMask", "u64", 32, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("timeInState", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("mode", "MVS_MOTION_MOVEMENT_MODE", 44, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_STATE_DATA = Type(
    "MVS_MOTION_STATE_DATA\0"
    "MVS_MOTION_MODEL_TABLE_DATA\0"
    "model\0"
    "MVS_MOTION_RING_DATA\0"
    "ring\0"
    "MVS_MOTION_NODE_DATA\0"
    "node\0"
    "flags\0"
    "modelMask\0"
    "timeInState\0"
    "mode\0",
    48, 8, C | H, k_MVS_MOTION_STATE_DATAMembers);

R::MEMBER k_MVS_MOTION_CONTROLMembers[] = {
    Member("magnitude", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("direction", "angle", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("facing", "angle", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_CONTROL = Type(
    "MVS_MOTION_CONTROL\0"
    "magnitude\0"
    "direction\0"
    "facing\0",
    12, 4, C, k_MVS_MOTION_CONTROLMembers);

R::MEMBER k_MVS_MOMENTUM_DATAMembers[] = {
    Member("leftFootLocation", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("rightFootLocation", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("backLeanSpring", "SPRING_ANGULAR", 32, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("dipSpring", "SPRING_FLOAT", 52, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("footLockState", "MVS_FOOTLOCK_STATE", 72, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("leftFootLockedCount", "int", 76, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("rightFootLockedCount", "int", 80, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("timeLeft", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("leanDirection", "angle", 88, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("useMomentum", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("applyDipAndLean", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("accelerating", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("decelerating", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("neutral", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("__pad0", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 5)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOMENTUM_DATA = Type(
    "MVS_MOMENTUM_DATA\0"
    "leftFootLocation\0"
    "rightFootLocation\0"
    "backLeanSpring\0"
    "dipSpring\0"
    "footLockState\0"
    "leftFootLockedCount\0"
    "rightFootLockedCount\0"
    "timeLeft\0"
    "leanDirection\0"
    "useMomentum\0"
    "applyDipAndLean\0"
    "accelerating\0"
    "decelerating\0"
    "neutral\0"
    "__pad0\0",
    96, 16, C | D, k_MVS_MOMENTUM_DATAMembers);

R::MEMBER k_MVS_MOTION_FILTERMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_FILTER =
    Type("MVS_MOTION_FILTER\0", 8, 8, C | P | D | H, k_MVS_MOTION_FILTERMembers);

R::ARRAY kA_k_MVS_MOTION_DESTINATION_BASE_0[] = {Dim(4)};
R::MEMBER k_MVS_MOTION_DESTINATION_BASEMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("Actor", "AI_ACTOR", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Flags", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("ModelMask", "u64", 24, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("Location", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("TargetMode", "MVS_ACTOR_FACING_MODE", 48, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TargetAngle", "angle", 52, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Time", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("__pad0", "u8", 60, 1, R::INT, UNSIGNED | NONSERIAL, kA_k_MVS_MOTION_DESTINATION_BASE_0, 1),
    Member("ActiveNode", "MVS_MOTION_NODE_DATA", 64, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("TargetNode", "MVS_MOTION_NODE_DATA", 72, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Id", "string_crc", 80, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_DESTINATION_BASE = Type(
    "MVS_MOTION_DESTINATION_BASE\0"
    "AI_ACTOR\0"
    "Actor\0"
    "Flags\0"
    "ModelMask\0"
    "Location\0"
    "TargetMode\0"
    "TargetAngle\0"
    "Time\0"
    "__pad0\0"
    "MVS_MOTION_NODE_DATA\0"
    "ActiveNode\0"
    "MVS_MOTION_NODE_DATA\0"
    "TargetNode\0"
    "Id\0",
    96, 16, C | P | D | H, k_MVS_MOTION_DESTINATION_BASEMembers);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_CONTEXT_AGENT =
    EmptyType("MVS_ONESHOT_CONTEXT_AGENT\0", sizeof(::MVS_ONESHOT_CONTEXT_AGENT), alignof(::MVS_ONESHOT_CONTEXT_AGENT),
              P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MM2_STATE =
    EmptyType("MVS_MM2_STATE\0", sizeof(::MVS_MM2_STATE), alignof(::MVS_MM2_STATE), P | D | H);

R::MEMBER k_MVS_MM2_STEERING_TUNINGMembers[] = {
    Member("MaxTotalSteer", "angle", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxSteerRate", "angle", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("MaxSteerRateDuringSteeringConflict", "angle", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IdealSteerDuration", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinDistSqToSteerMovement", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxSlideRate", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MM2_STEERING_TUNING = Type(
    "MVS_MM2_STEERING_TUNING\0"
    "MaxTotalSteer\0"
    "MaxSteerRate\0"
    "MaxSteerRateDuringSteeringConflict\0"
    "IdealSteerDuration\0"
    "MinDistSqToSteerMovement\0"
    "MaxSlideRate\0",
    24, 4, C, k_MVS_MM2_STEERING_TUNINGMembers);

R::MEMBER k_MVS_MM2_SCORE_BREAKDOWNMembers[] = {
    Member("reject", "bool32", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, reject), 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("sameAnim", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, sameAnim), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("leftFoot", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, leftFoot), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("rightFoot", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, rightFoot), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("movement", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, movement), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("facing", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, facing), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("initialVelocity", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, initialVelocity), 4, R::FLOAT,
           PUBLIC | ALIGN(2)),
    Member("finalSpeed", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, finalSpeed), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ballState", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, ballState), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ballHand", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, ballHand), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("curAnimMult", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, curAnimMult), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("mmFlagsMult", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, mmFlagsMult), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("userFlagsMult", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, userFlagsMult), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("loopingMult", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, loopingMult), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("sigMult", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, sigMult), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("totalAdditive", "float", XQR_AT(::MVS_MM2_SCORE_BREAKDOWN, totalAdditive), 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MM2_SCORE_BREAKDOWN = Type(
    "MVS_MM2_SCORE_BREAKDOWN\0"
    "reject\0"
    "sameAnim\0"
    "leftFoot\0"
    "rightFoot\0"
    "movement\0"
    "facing\0"
    "initialVelocity\0"
    "finalSpeed\0"
    "ballState\0"
    "ballHand\0"
    "curAnimMult\0"
    "mmFlagsMult\0"
    "userFlagsMult\0"
    "loopingMult\0"
    "sigMult\0"
    "totalAdditive\0",
    sizeof(::MVS_MM2_SCORE_BREAKDOWN), alignof(::MVS_MM2_SCORE_BREAKDOWN), C, k_MVS_MM2_SCORE_BREAKDOWNMembers);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_DATA = EmptyType("MVS_SHOT_DATA\0", 0, 1, C | P | D | H);

R::MEMBER k_MVS_SHOT_RELEASE_DATAMembers[] = {
    Member("isButtonControlAllowed", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isStickControlAllowed", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isHumanInControlAtStart", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("stickAngle", "angle", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("buttonReleaseTime", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("tokenReleaseTime", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("baselineIdealAngle", "angle", 24, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("adjustedIdealAimAngle", "angle", 28, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("actualAimAngle", "angle", 32, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("useNoTimingTuning", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("timingMode", "MVS_SHOT_RELEASE_TIMING_MODE", 40, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("timing", "MVS_SHOT_TIMING", 44, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("aimingMode", "MVS_SHOT_RELEASE_AIMING_MODE", 64, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("aiming", "MVS_SHOT_AIMING", 68, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ballReleaseLoc", "float<4>", 80, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("shotStickSpeedRange", "MVS_SHOT_STICK_SPEED_RANGE", 96, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("shotStickSpeed", "float", 100, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_RELEASE_DATA = Type(
    "MVS_SHOT_RELEASE_DATA\0"
    "isButtonControlAllowed\0"
    "isStickControlAllowed\0"
    "isHumanInControlAtStart\0"
    "stickAngle\0"
    "buttonReleaseTime\0"
    "tokenReleaseTime\0"
    "baselineIdealAngle\0"
    "adjustedIdealAimAngle\0"
    "actualAimAngle\0"
    "useNoTimingTuning\0"
    "timingMode\0"
    "timing\0"
    "aimingMode\0"
    "aiming\0"
    "ballReleaseLoc\0"
    "shotStickSpeedRange\0"
    "shotStickSpeed\0",
    112, 16, C, k_MVS_SHOT_RELEASE_DATAMembers);

R::MEMBER k_MVS_SHOT_TIMINGMembers[] = {
    Member("Error", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Category", "MVS_SHOT_TIMING_CATEGORY", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WindowFraction", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Tuning", "MVS_SHOT_TIMING_TUNING", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseNoMeterPromotionTuning", "bool32", 16, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_TIMING = Type(
    "MVS_SHOT_TIMING\0"
    "Error\0"
    "Category\0"
    "WindowFraction\0"
    "Tuning\0"
    "UseNoMeterPromotionTuning\0",
    20, 4, C, k_MVS_SHOT_TIMINGMembers);

R::MEMBER k_MVS_SHOT_AIMINGMembers[] = {
    Member("AimCategory", "MVS_SHOT_AIMING_CATEGORY", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AimError", "angle", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("IdealAngle", "angle", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_AIMING = Type(
    "MVS_SHOT_AIMING\0"
    "AimCategory\0"
    "AimError\0"
    "IdealAngle\0",
    12, 4, C, k_MVS_SHOT_AIMINGMembers);

R::MEMBER k_MVS_SHOT_SUCCESS_MODIFIERSMembers[] = {
    Member("changeShot", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("contactDefense", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("foulOnShot", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("oopPreCatchCollision", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("midAirCollision", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("animSpecific", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_SUCCESS_MODIFIERS = Type(
    "MVS_SHOT_SUCCESS_MODIFIERS\0"
    "changeShot\0"
    "contactDefense\0"
    "foulOnShot\0"
    "oopPreCatchCollision\0"
    "midAirCollision\0"
    "animSpecific\0",
    24, 4, C, k_MVS_SHOT_SUCCESS_MODIFIERSMembers);

R::MEMBER k_MVS_SHOT_METER_DATAMembers[] = {
    Member("showShotMeter", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("shotStartMode", "MVS_SHOT_START_MODE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_METER_DATA = Type(
    "MVS_SHOT_METER_DATA\0"
    "showShotMeter\0"
    "shotStartMode\0",
    8, 4, C, k_MVS_SHOT_METER_DATAMembers);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_COMPOSITOR = EmptyType("MVS_SHOT_COMPOSITOR\0", 0, 1, C | H);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_MODIFIERS =
    EmptyType("MVS_SHOT_MODIFIERS\0", sizeof(::MVS_SHOT_MODIFIERS), alignof(::MVS_SHOT_MODIFIERS), P | D | H);

R::MEMBER k_MVS_SHOT_SELECTION_PARAMSMembers[] = {
    Member("RequestedShotFromFakeFlag", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RequestedFinishCommandFlag", "u32", 4, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SkipDefenseChecksForContestedShots", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ProhibitFakes", "bool32", 12, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StartJumpshotAtManualStartToken", "bool32", 16, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CanPlayShotGather", "bool32", 20, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsFromShotGather", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FinishFoot", "MVS_SCORING_FINISH_FOOT", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("AllowTakingOffWithBothFeetIfDesperate", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TimeUntilInAirForFinish", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsFromBodyUpAppropriateForForcedLayupContact", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ForceBlendNode", "ANIMATION_ABSTRACT_NODE_TYPE", 44, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_SELECTION_PARAMS = Type(
    "MVS_SHOT_SELECTION_PARAMS\0"
    "RequestedShotFromFakeFlag\0"
    "RequestedFinishCommandFlag\0"
    "SkipDefenseChecksForContestedShots\0"
    "ProhibitFakes\0"
    "StartJumpshotAtManualStartToken\0"
    "CanPlayShotGather\0"
    "IsFromShotGather\0"
    "FinishFoot\0"
    "AllowTakingOffWithBothFeetIfDesperate\0"
    "TimeUntilInAirForFinish\0"
    "IsFromBodyUpAppropriateForForcedLayupContact\0"
    "ForceBlendNode\0",
    48, 4, 0, k_MVS_SHOT_SELECTION_PARAMSMembers);

R::MEMBER k_MVS_BALL_PARAMSMembers[] = {
    Member("intentionalMissMinOffset", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("intentionalMissMaxOffset", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("maxSnapAngle", "angle", 20, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("minRate", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("maxRate", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("maxJumpVel", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("minHeightOffset", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("maxHeightOffset", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("maxHeightAdjustmentFraction", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("maxSlidingGroundVel", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("maxJumpingGroundVel", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("maxIkTween", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("noYAugmentHeightBuffer", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("linkedActorSlideTime", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("minBallHitTime", "float", 68, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("minBallHitTimeForCatch", "float", 72, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("maxBallHitTime", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("minDistanceBehind3PtLine", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ikHyperextension", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("startTimeMinTimeToBallHit", "float", 88, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("checkShotInAirGoaltending", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ikForUnreachable", "bool32", 96, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ignoreJumping", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("counterAugmentLargeScales", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isBounceOk", "bool32", 108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isOobOk", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isBackcourtOk", "bool32", 116, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("inFrontOf3ptLineOK", "bool32", 120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("useLocationDelta", "bool32", 124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("useBestFit", "bool32", 128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("preferHighestY", "bool32", 132, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("preferLowestY", "bool32", 136, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("preferNoBounceCatch", "bool32", 140, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("biasPopAngleTowardBall", "bool32", 144, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("discourageBallHitsPastArrival", "bool32", 148, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("useOffsetIK", "bool32", 152, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BALL_PARAMS = Type(
    "MVS_BALL_PARAMS\0"
    "intentionalMissMinOffset\0"
    "intentionalMissMaxOffset\0"
    "maxSnapAngle\0"
    "minRate\0"
    "maxRate\0"
    "maxJumpVel\0"
    "minHeightOffset\0"
    "maxHeightOffset\0"
    "maxHeightAdjustmentFraction\0"
    "maxSlidingGroundVel\0"
    "maxJumpingGroundVel\0"
    "maxIkTween\0"
    "noYAugmentHeightBuffer\0"
    "linkedActorSlideTime\0"
    "minBallHitTime\0"
    "minBallHitTimeForCatch\0"
    "maxBallHitTime\0"
    "minDistanceBehind3PtLine\0"
    "ikHyperextension\0"
    "startTimeMinTimeToBallHit\0"
    "checkShotInAirGoaltending\0"
    "ikForUnreachable\0"
    "ignoreJumping\0"
    "counterAugmentLargeScales\0"
    "isBounceOk\0"
    "isOobOk\0"
    "isBackcourtOk\0"
    "inFrontOf3ptLineOK\0"
    "useLocationDelta\0"
    "useBestFit\0"
    "preferHighestY\0"
    "preferLowestY\0"
    "preferNoBounceCatch\0"
    "biasPopAngleTowardBall\0"
    "discourageBallHitsPastArrival\0"
    "useOffsetIK\0",
    160, 16, C, k_MVS_BALL_PARAMSMembers);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TIPOFF_SYSTEM =
    EmptyType("MVS_TIPOFF_SYSTEM\0", sizeof(::MVS_TIPOFF_SYSTEM), alignof(::MVS_TIPOFF_SYSTEM), P | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_MVS_BALL_COMPONENT =
    EmptyType("AI_MVS_BALL_COMPONENT\0", sizeof(::AI_MVS_BALL_COMPONENT), alignof(::AI_MVS_BALL_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_2P_COLLISION_STATE =
    EmptyType("MVS_2P_COLLISION_STATE\0", sizeof(::MVS_2P_COLLISION_STATE), alignof(::MVS_2P_COLLISION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_2P_GET_UP_STATE =
    EmptyType("MVS_2P_GET_UP_STATE\0", sizeof(::MVS_2P_GET_UP_STATE), alignof(::MVS_2P_GET_UP_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_2P_INJURED_GET_UP_STATE = EmptyType(
    "MVS_2P_INJURED_GET_UP_STATE\0", sizeof(::MVS_2P_INJURED_GET_UP_STATE), alignof(::MVS_2P_INJURED_GET_UP_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_2P_STEAL_COMPONENT =
    EmptyType("MVS_2P_STEAL_COMPONENT\0", sizeof(::MVS_2P_STEAL_COMPONENT), alignof(::MVS_2P_STEAL_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AGILITY_CUT = EmptyType("MVS_AGILITY_CUT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ALLEYOOP_DATA = EmptyType("MVS_ALLEYOOP_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ALLEYOOP_TO_SELF_DATA = EmptyType("MVS_ALLEYOOP_TO_SELF_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ALLEY_OOP_OUT_OF_SHOT_STATE =
    EmptyType("MVS_ALLEY_OOP_OUT_OF_SHOT_STATE\0", sizeof(::MVS_ALLEY_OOP_OUT_OF_SHOT_STATE),
              alignof(::MVS_ALLEY_OOP_OUT_OF_SHOT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ALLEY_OOP_PASS_STATE =
    EmptyType("MVS_ALLEY_OOP_PASS_STATE\0", sizeof(::MVS_ALLEY_OOP_PASS_STATE), alignof(::MVS_ALLEY_OOP_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ALLEY_OOP_RELEASE_DATA = EmptyType("MVS_ALLEY_OOP_RELEASE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AMBIENT_COMMON_COMPONENT =
    EmptyType("MVS_AMBIENT_COMMON_COMPONENT\0", sizeof(::MVS_AMBIENT_COMMON_COMPONENT),
              alignof(::MVS_AMBIENT_COMMON_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AMBIENT_JOG_LAUNCH_STATE =
    EmptyType("MVS_AMBIENT_JOG_LAUNCH_STATE\0", sizeof(::MVS_AMBIENT_JOG_LAUNCH_STATE),
              alignof(::MVS_AMBIENT_JOG_LAUNCH_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AMBIENT_JOG_RESULT = EmptyType("MVS_AMBIENT_JOG_RESULT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AMBIENT_JOG_STATE =
    EmptyType("MVS_AMBIENT_JOG_STATE\0", sizeof(::MVS_AMBIENT_JOG_STATE), alignof(::MVS_AMBIENT_JOG_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AMBIENT_PERFORMANCE_STATE2 =
    EmptyType("MVS_AMBIENT_PERFORMANCE_STATE2\0", sizeof(::MVS_AMBIENT_PERFORMANCE_STATE2),
              alignof(::MVS_AMBIENT_PERFORMANCE_STATE2), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AMBIENT_STAND_PERFORMANCE_STATE =
    EmptyType("MVS_AMBIENT_STAND_PERFORMANCE_STATE\0", sizeof(::MVS_AMBIENT_STAND_PERFORMANCE_STATE),
              alignof(::MVS_AMBIENT_STAND_PERFORMANCE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AMBIENT_STAND_STATE =
    EmptyType("MVS_AMBIENT_STAND_STATE\0", sizeof(::MVS_AMBIENT_STAND_STATE), alignof(::MVS_AMBIENT_STAND_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ANIM_GRAPH_BASE_STATE = EmptyType("MVS_ANIM_GRAPH_BASE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ANIM_GRAPH_FILTERED_STATE = EmptyType("MVS_ANIM_GRAPH_FILTERED_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ANIM_GRAPH_MULTI_DEFENSE_BASE_STATE =
    EmptyType("MVS_ANIM_GRAPH_MULTI_DEFENSE_BASE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ANIM_GRAPH_MULTI_DEF_DATA = EmptyType("MVS_ANIM_GRAPH_MULTI_DEF_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ANNOUNCER_SIT_STATE =
    EmptyType("MVS_ANNOUNCER_SIT_STATE\0", sizeof(::MVS_ANNOUNCER_SIT_STATE), alignof(::MVS_ANNOUNCER_SIT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AOOP_BASE_STATE =
    EmptyType("MVS_AOOP_BASE_STATE\0", sizeof(::MVS_AOOP_BASE_STATE), alignof(::MVS_AOOP_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AOOP_FINISH_STATE =
    EmptyType("MVS_AOOP_FINISH_STATE\0", sizeof(::MVS_AOOP_FINISH_STATE), alignof(::MVS_AOOP_FINISH_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AOOP_MISS_STATE =
    EmptyType("MVS_AOOP_MISS_STATE\0", sizeof(::MVS_AOOP_MISS_STATE), alignof(::MVS_AOOP_MISS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AOOP_RUN_STATE =
    EmptyType("MVS_AOOP_RUN_STATE\0", sizeof(::MVS_AOOP_RUN_STATE), alignof(::MVS_AOOP_RUN_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AVOID_GOALTEND_STATE =
    EmptyType("MVS_AVOID_GOALTEND_STATE\0", sizeof(::MVS_AVOID_GOALTEND_STATE), alignof(::MVS_AVOID_GOALTEND_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_AVOID_GOALTEND_STATE_DATA = EmptyType("MVS_AVOID_GOALTEND_STATE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BACK_IT_UP_STATE =
    EmptyType("MVS_BACK_IT_UP_STATE\0", sizeof(::MVS_BACK_IT_UP_STATE), alignof(::MVS_BACK_IT_UP_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BALL_HANDLER_STATE = EmptyType("MVS_BALL_HANDLER_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BALL_HANDLER_STATE____t = EmptyType("MVS_BALL_HANDLER_STATE::__t\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BALL_HIT_NODE_PARAMS = EmptyType("MVS_BALL_HIT_NODE_PARAMS\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BALL_SAVE_STATE =
    EmptyType("MVS_BALL_SAVE_STATE\0", sizeof(::MVS_BALL_SAVE_STATE), alignof(::MVS_BALL_SAVE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BATTLE_ROPE =
    EmptyType("MVS_BATTLE_ROPE\0", sizeof(::MVS_BATTLE_ROPE), alignof(::MVS_BATTLE_ROPE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_AMBIENT_BASE_STATE =
    EmptyType("MVS_BENCH_AMBIENT_BASE_STATE\0", sizeof(::MVS_BENCH_AMBIENT_BASE_STATE),
              alignof(::MVS_BENCH_AMBIENT_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_AMBIENT_DATA = EmptyType("MVS_BENCH_AMBIENT_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_AUTO_COLLISION_STATE =
    EmptyType("MVS_BENCH_AUTO_COLLISION_STATE\0", sizeof(::MVS_BENCH_AUTO_COLLISION_STATE),
              alignof(::MVS_BENCH_AUTO_COLLISION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_COMPONENT =
    EmptyType("MVS_BENCH_COMPONENT\0", sizeof(::MVS_BENCH_COMPONENT), alignof(::MVS_BENCH_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_MULTI_ONE_SHOT_STATE =
    EmptyType("MVS_BENCH_MULTI_ONE_SHOT_STATE\0", sizeof(::MVS_BENCH_MULTI_ONE_SHOT_STATE),
              alignof(::MVS_BENCH_MULTI_ONE_SHOT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_MULTI_SIT =
    EmptyType("MVS_BENCH_MULTI_SIT\0", sizeof(::MVS_BENCH_MULTI_SIT), alignof(::MVS_BENCH_MULTI_SIT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_ONE_SHOT_STATE =
    EmptyType("MVS_BENCH_ONE_SHOT_STATE\0", sizeof(::MVS_BENCH_ONE_SHOT_STATE), alignof(::MVS_BENCH_ONE_SHOT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_PLAYER_SIT_STATE = EmptyType(
    "MVS_BENCH_PLAYER_SIT_STATE\0", sizeof(::MVS_BENCH_PLAYER_SIT_STATE), alignof(::MVS_BENCH_PLAYER_SIT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_PRESS_STATE =
    EmptyType("MVS_BENCH_PRESS_STATE\0", sizeof(::MVS_BENCH_PRESS_STATE), alignof(::MVS_BENCH_PRESS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_SIT_DOWN_STATE =
    EmptyType("MVS_BENCH_SIT_DOWN_STATE\0", sizeof(::MVS_BENCH_SIT_DOWN_STATE), alignof(::MVS_BENCH_SIT_DOWN_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_SQUAT_STATE =
    EmptyType("MVS_BENCH_SQUAT_STATE\0", sizeof(::MVS_BENCH_SQUAT_STATE), alignof(::MVS_BENCH_SQUAT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_STAND_UP_STATE =
    EmptyType("MVS_BENCH_STAND_UP_STATE\0", sizeof(::MVS_BENCH_STAND_UP_STATE), alignof(::MVS_BENCH_STAND_UP_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BIG_TOP_MIRROR_POSE = EmptyType("MVS_BIG_TOP_MIRROR_POSE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_BALL_COLLISION_DATA = EmptyType("MVS_BLOCK_BALL_COLLISION_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_BASE_STATE =
    EmptyType("MVS_BLOCK_BASE_STATE\0", sizeof(::MVS_BLOCK_BASE_STATE), alignof(::MVS_BLOCK_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_COLLISION_BASE_STATE =
    EmptyType("MVS_BLOCK_COLLISION_BASE_STATE\0", sizeof(::MVS_BLOCK_COLLISION_BASE_STATE),
              alignof(::MVS_BLOCK_COLLISION_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_COLLISION_DATA = EmptyType("MVS_BLOCK_COLLISION_DATA\0", 0, 1, 0);

R::ARRAY kA_MVS_BLOCK_COLLISION_MODEL_0[] = {Dim(29)};
R::MEMBER k_MVS_BLOCK_COLLISION_MODELMembers[] = {
    Member("mode", "MVS_BLOCK_COLLISION_MODEL::COLLISION_MODE", XQR_AT(::MVS_BLOCK_COLLISION_MODEL, mode), 4, R::ENUM,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ballAttachedIgnoreNodeMask", "u32", XQR_AT(::MVS_BLOCK_COLLISION_MODEL, ballAttachedIgnoreNodeMask), 4,
           R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isLeftHandBlock", "bool32", XQR_AT(::MVS_BLOCK_COLLISION_MODEL, isLeftHandBlock), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isRightHandBlock", "bool32", XQR_AT(::MVS_BLOCK_COLLISION_MODEL, isRightHandBlock), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("model", "AI_BODY_SPHERE_TABLE", XQR_AT(::MVS_BLOCK_COLLISION_MODEL, model), sizeof(::AI_BODY_SPHERE_TABLE),
           R::STRUCT, NONSERIAL | ALIGN(3)),
    Member("spheres", "AI_BODY_SPHERE", XQR_AT(::MVS_BLOCK_COLLISION_MODEL, spheres), sizeof(::AI_BODY_SPHERE),
           R::STRUCT, NONSERIAL | ALIGN(2), kA_MVS_BLOCK_COLLISION_MODEL_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_COLLISION_MODEL = Type(
    "MVS_BLOCK_COLLISION_MODEL\0"
    "mode\0"
    "ballAttachedIgnoreNodeMask\0"
    "isLeftHandBlock\0"
    "isRightHandBlock\0"
    "model\0"
    "spheres\0",
    sizeof(::MVS_BLOCK_COLLISION_MODEL), alignof(::MVS_BLOCK_COLLISION_MODEL), C | H,
    k_MVS_BLOCK_COLLISION_MODELMembers, &ConstructInPlace<::MVS_BLOCK_COLLISION_MODEL>);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_GATHER_STATE =
    EmptyType("MVS_BLOCK_GATHER_STATE\0", sizeof(::MVS_BLOCK_GATHER_STATE), alignof(::MVS_BLOCK_GATHER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_NO_JUMP_CONTEST_BASE_STATE =
    EmptyType("MVS_BLOCK_NO_JUMP_CONTEST_BASE_STATE\0", sizeof(::MVS_BLOCK_NO_JUMP_CONTEST_BASE_STATE),
              alignof(::MVS_BLOCK_NO_JUMP_CONTEST_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_NO_JUMP_CONTEST_STATE =
    EmptyType("MVS_BLOCK_NO_JUMP_CONTEST_STATE\0", sizeof(::MVS_BLOCK_NO_JUMP_CONTEST_STATE),
              alignof(::MVS_BLOCK_NO_JUMP_CONTEST_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_NO_JUMP_CONTEST_WEAK_STATE =
    EmptyType("MVS_BLOCK_NO_JUMP_CONTEST_WEAK_STATE\0", sizeof(::MVS_BLOCK_NO_JUMP_CONTEST_WEAK_STATE),
              alignof(::MVS_BLOCK_NO_JUMP_CONTEST_WEAK_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_SHOT_COMPONENT =
    EmptyType("MVS_BLOCK_SHOT_COMPONENT\0", sizeof(::MVS_BLOCK_SHOT_COMPONENT), alignof(::MVS_BLOCK_SHOT_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_SHOT_STATE =
    EmptyType("MVS_BLOCK_SHOT_STATE\0", sizeof(::MVS_BLOCK_SHOT_STATE), alignof(::MVS_BLOCK_SHOT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_STATE_DATA = EmptyType("MVS_BLOCK_STATE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BODYUP_DEFENSE_STATE = EmptyType("MVS_BODYUP_DEFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BODYUP_OFFENSE_STATE = EmptyType("MVS_BODYUP_OFFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_HARVELL_SIDELINE_STATE = EmptyType("MVS_HARVELL_SIDELINE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BOXOUT_BATTLE_STATE =
    EmptyType("MVS_BOXOUT_BATTLE_STATE\0", sizeof(::MVS_BOXOUT_BATTLE_STATE), alignof(::MVS_BOXOUT_BATTLE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BOXOUT_DATA = EmptyType("MVS_BOXOUT_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BOX_STATE =
    EmptyType("MVS_BOX_STATE\0", sizeof(::MVS_BOX_STATE), alignof(::MVS_BOX_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CAGE_COLLISION_STATE =
    EmptyType("MVS_CAGE_COLLISION_STATE\0", sizeof(::MVS_CAGE_COLLISION_STATE), alignof(::MVS_CAGE_COLLISION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CAMERAMAN_AMBIENT_STATE = EmptyType(
    "MVS_CAMERAMAN_AMBIENT_STATE\0", sizeof(::MVS_CAMERAMAN_AMBIENT_STATE), alignof(::MVS_CAMERAMAN_AMBIENT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CAMERAMAN_LOOP = EmptyType("MVS_CAMERAMAN_LOOP\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CAMERAMAN_ONESHOT = EmptyType("MVS_CAMERAMAN_ONESHOT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CAMERAMAN_SIT_DOWN_STATE =
    EmptyType("MVS_CAMERAMAN_SIT_DOWN_STATE\0", sizeof(::MVS_CAMERAMAN_SIT_DOWN_STATE),
              alignof(::MVS_CAMERAMAN_SIT_DOWN_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CAMERAMAN_SIT_STATE =
    EmptyType("MVS_CAMERAMAN_SIT_STATE\0", sizeof(::MVS_CAMERAMAN_SIT_STATE), alignof(::MVS_CAMERAMAN_SIT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CAMERAMAN_STAND_UP_STATE =
    EmptyType("MVS_CAMERAMAN_STAND_UP_STATE\0", sizeof(::MVS_CAMERAMAN_STAND_UP_STATE),
              alignof(::MVS_CAMERAMAN_STAND_UP_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CAMERA_ACTION = EmptyType("MVS_CAMERA_ACTION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CATCH_BALL_COMPONENT =
    EmptyType("MVS_CATCH_BALL_COMPONENT\0", sizeof(::MVS_CATCH_BALL_COMPONENT), alignof(::MVS_CATCH_BALL_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CATCH_BALL_STATE =
    EmptyType("MVS_CATCH_BALL_STATE\0", sizeof(::MVS_CATCH_BALL_STATE), alignof(::MVS_CATCH_BALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CATCH_BASE_STATE =
    EmptyType("MVS_CATCH_BASE_STATE\0", sizeof(::MVS_CATCH_BASE_STATE), alignof(::MVS_CATCH_BASE_STATE), P);

R::MEMBER k_MVS_CATCH_DATAMembers[] = {
    Member("ballData", "MVS_MOVE_BALL_DATA", XQR_AT(::MVS_CATCH_DATA, ballData), sizeof(::MVS_MOVE_BALL_DATA),
           R::STRUCT, PUBLIC | ALIGN(3)),
    Member("__spacer0", "u64", XQR_AT(::MVS_CATCH_DATA, Spacer0), 8, R::INT, UNSIGNED | NONSERIAL | ALIGN(3)),
    Member("postupFaceupAugmentation", "float", XQR_AT(::MVS_CATCH_DATA, postupFaceupAugmentation), 4, R::FLOAT,
           PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CATCH_DATA = Type(
    "MVS_CATCH_DATA\0"
    "ballData\0"
    "__spacer0\0"
    "postupFaceupAugmentation\0",
    sizeof(::MVS_CATCH_DATA), alignof(::MVS_CATCH_DATA), C | H, k_MVS_CATCH_DATAMembers,
    &ConstructInPlace<::MVS_CATCH_DATA>);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CELEBRATION_STATE =
    EmptyType("MVS_CELEBRATION_STATE\0", sizeof(::MVS_CELEBRATION_STATE), alignof(::MVS_CELEBRATION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CHANGE_SHOT_DATA = EmptyType("MVS_CHANGE_SHOT_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CHEERLEADER_ONESHOT =
    EmptyType("MVS_CHEERLEADER_ONESHOT\0", sizeof(::MVS_CHEERLEADER_ONESHOT), alignof(::MVS_CHEERLEADER_ONESHOT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CHEERLEADER_TSHIRT_TOSS_STATE =
    EmptyType("MVS_CHEERLEADER_TSHIRT_TOSS_STATE\0", sizeof(::MVS_CHEERLEADER_TSHIRT_TOSS_STATE),
              alignof(::MVS_CHEERLEADER_TSHIRT_TOSS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CHEERLEADER_TSHIRT_TOSS_STATE__TOSS_DATA =
    EmptyType("MVS_CHEERLEADER_TSHIRT_TOSS_STATE::TOSS_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CLEAN_WEIGHT_STATE =
    EmptyType("MVS_CLEAN_WEIGHT_STATE\0", sizeof(::MVS_CLEAN_WEIGHT_STATE), alignof(::MVS_CLEAN_WEIGHT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CLEAROUT_STATE =
    EmptyType("MVS_CLEAROUT_STATE\0", sizeof(::MVS_CLEAROUT_STATE), alignof(::MVS_CLEAROUT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COACH_AMBIENT_MOVE_STATE =
    EmptyType("MVS_COACH_AMBIENT_MOVE_STATE\0", sizeof(::MVS_COACH_AMBIENT_MOVE_STATE),
              alignof(::MVS_COACH_AMBIENT_MOVE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COACH_ENTER = EmptyType("MVS_COACH_ENTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COACH_IDLE = EmptyType("MVS_COACH_IDLE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COACH_SHOOT = EmptyType("MVS_COACH_SHOOT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COACH_SIT_STATE =
    EmptyType("MVS_COACH_SIT_STATE\0", sizeof(::MVS_COACH_SIT_STATE), alignof(::MVS_COACH_SIT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COACH_START_DRILL = EmptyType("MVS_COACH_START_DRILL\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COLLISION_ANGLE_FILTER = EmptyType(
    "MVS_COLLISION_ANGLE_FILTER\0", sizeof(::MVS_COLLISION_ANGLE_FILTER), alignof(::MVS_COLLISION_ANGLE_FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COLLISION_DATA = EmptyType("MVS_COLLISION_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COLLISION_FLOPID_FILTER = EmptyType(
    "MVS_COLLISION_FLOPID_FILTER\0", sizeof(::MVS_COLLISION_FLOPID_FILTER), alignof(::MVS_COLLISION_FLOPID_FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COLLISION_MODEL = EmptyType("MVS_COLLISION_MODEL\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COLLISION_SCORE_TABLE_STATE =
    EmptyType("MVS_COLLISION_SCORE_TABLE_STATE\0", sizeof(::MVS_COLLISION_SCORE_TABLE_STATE),
              alignof(::MVS_COLLISION_SCORE_TABLE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COLLISION_SIDELINE_OBJECT_STATE =
    EmptyType("MVS_COLLISION_SIDELINE_OBJECT_STATE\0", sizeof(::MVS_COLLISION_SIDELINE_OBJECT_STATE),
              alignof(::MVS_COLLISION_SIDELINE_OBJECT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COLLISION_STANCHION_STATE =
    EmptyType("MVS_COLLISION_STANCHION_STATE\0", sizeof(::MVS_COLLISION_STANCHION_STATE),
              alignof(::MVS_COLLISION_STANCHION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COLLISION_STATE =
    EmptyType("MVS_COLLISION_STATE\0", sizeof(::MVS_COLLISION_STATE), alignof(::MVS_COLLISION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_COMBINE_INTRO = EmptyType("MVS_COMBINE_INTRO\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_SHOT_BLOCK_STATE =
    EmptyType("MVS_CONTACT_SHOT_BLOCK_STATE\0", sizeof(::MVS_CONTACT_SHOT_BLOCK_STATE),
              alignof(::MVS_CONTACT_SHOT_BLOCK_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_SHOT_DEFENSE_STATE =
    EmptyType("MVS_CONTACT_SHOT_DEFENSE_STATE\0", sizeof(::MVS_CONTACT_SHOT_DEFENSE_STATE),
              alignof(::MVS_CONTACT_SHOT_DEFENSE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_SHOT_DEF_DATA = EmptyType("MVS_CONTACT_SHOT_DEF_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTEST_SHOT = EmptyType("MVS_CONTEST_SHOT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_CROWD_DUDE_STATE =
    EmptyType("MVS_CROWD_DUDE_STATE\0", sizeof(::MVS_CROWD_DUDE_STATE), alignof(::MVS_CROWD_DUDE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DAILY_PICK_EM_STATE =
    EmptyType("MVS_DAILY_PICK_EM_STATE\0", sizeof(::MVS_DAILY_PICK_EM_STATE), alignof(::MVS_DAILY_PICK_EM_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DIVE_FOR_BALL_BASE_STATE =
    EmptyType("MVS_DIVE_FOR_BALL_BASE_STATE\0", sizeof(::MVS_DIVE_FOR_BALL_BASE_STATE),
              alignof(::MVS_DIVE_FOR_BALL_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DIVE_FOR_BALL_PASS_STATE =
    EmptyType("MVS_DIVE_FOR_BALL_PASS_STATE\0", sizeof(::MVS_DIVE_FOR_BALL_PASS_STATE),
              alignof(::MVS_DIVE_FOR_BALL_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DIVE_FOR_BALL_SHOOT_STATE =
    EmptyType("MVS_DIVE_FOR_BALL_SHOOT_STATE\0", sizeof(::MVS_DIVE_FOR_BALL_SHOOT_STATE),
              alignof(::MVS_DIVE_FOR_BALL_SHOOT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DIVE_FOR_BALL_SITTING_STATE =
    EmptyType("MVS_DIVE_FOR_BALL_SITTING_STATE\0", sizeof(::MVS_DIVE_FOR_BALL_SITTING_STATE),
              alignof(::MVS_DIVE_FOR_BALL_SITTING_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DIVE_FOR_BALL_STATE =
    EmptyType("MVS_DIVE_FOR_BALL_STATE\0", sizeof(::MVS_DIVE_FOR_BALL_STATE), alignof(::MVS_DIVE_FOR_BALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DIVE_FOR_BALL_THROW_BALL_STATE =
    EmptyType("MVS_DIVE_FOR_BALL_THROW_BALL_STATE\0", sizeof(::MVS_DIVE_FOR_BALL_THROW_BALL_STATE),
              alignof(::MVS_DIVE_FOR_BALL_THROW_BALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DIVE_FOR_BALL_TIE_UP_STATE =
    EmptyType("MVS_DIVE_FOR_BALL_TIE_UP_STATE\0", sizeof(::MVS_DIVE_FOR_BALL_TIE_UP_STATE),
              alignof(::MVS_DIVE_FOR_BALL_TIE_UP_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DODGEBALL_ATTACK_ONESHOT = EmptyType("MVS_DODGEBALL_ATTACK_ONESHOT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DODGEBALL_HEAVY_DODGE_ONESHOT =
    EmptyType("MVS_DODGEBALL_HEAVY_DODGE_ONESHOT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_BASE_STATE = EmptyType(
    "MVS_DOUBLE_TEAM_BASE_STATE\0", sizeof(::MVS_DOUBLE_TEAM_BASE_STATE), alignof(::MVS_DOUBLE_TEAM_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_BASE_STATE__STATE_DATA =
    EmptyType("MVS_DOUBLE_TEAM_BASE_STATE::STATE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_DATA =
    EmptyType("MVS_DOUBLE_TEAM_DATA\0", sizeof(::MVS_DOUBLE_TEAM_DATA), alignof(::MVS_DOUBLE_TEAM_DATA), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_DATA__INFO = EmptyType("MVS_DOUBLE_TEAM_DATA::INFO\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_DEFENSE_STATE =
    EmptyType("MVS_DOUBLE_TEAM_DEFENSE_STATE\0", sizeof(::MVS_DOUBLE_TEAM_DEFENSE_STATE),
              alignof(::MVS_DOUBLE_TEAM_DEFENSE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_ESCAPE_DATA = EmptyType(
    "MVS_DOUBLE_TEAM_ESCAPE_DATA\0", sizeof(::MVS_DOUBLE_TEAM_ESCAPE_DATA), alignof(::MVS_DOUBLE_TEAM_ESCAPE_DATA), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_ESCAPE_DATA__ESCAPE_FILTER =
    EmptyType("MVS_DOUBLE_TEAM_ESCAPE_DATA::ESCAPE_FILTER\0", sizeof(::MVS_DOUBLE_TEAM_ESCAPE_DATA::ESCAPE_FILTER),
              alignof(::MVS_DOUBLE_TEAM_ESCAPE_DATA::ESCAPE_FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_OFFENSE_STATE =
    EmptyType("MVS_DOUBLE_TEAM_OFFENSE_STATE\0", sizeof(::MVS_DOUBLE_TEAM_OFFENSE_STATE),
              alignof(::MVS_DOUBLE_TEAM_OFFENSE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_PASS_STATE = EmptyType(
    "MVS_DOUBLE_TEAM_PASS_STATE\0", sizeof(::MVS_DOUBLE_TEAM_PASS_STATE), alignof(::MVS_DOUBLE_TEAM_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_USER_DATA = EmptyType(
    "MVS_DOUBLE_TEAM_USER_DATA\0", sizeof(::MVS_DOUBLE_TEAM_USER_DATA), alignof(::MVS_DOUBLE_TEAM_USER_DATA), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_USER_DATA__BASE_FILTER =
    EmptyType("MVS_DOUBLE_TEAM_USER_DATA::BASE_FILTER\0", sizeof(::MVS_DOUBLE_TEAM_USER_DATA::BASE_FILTER),
              alignof(::MVS_DOUBLE_TEAM_USER_DATA::BASE_FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_USER_DATA__FIT_FILTER =
    EmptyType("MVS_DOUBLE_TEAM_USER_DATA::FIT_FILTER\0", sizeof(::MVS_DOUBLE_TEAM_USER_DATA::FIT_FILTER),
              alignof(::MVS_DOUBLE_TEAM_USER_DATA::FIT_FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_USER_DATA__OOB_FILTER =
    EmptyType("MVS_DOUBLE_TEAM_USER_DATA::OOB_FILTER\0", sizeof(::MVS_DOUBLE_TEAM_USER_DATA::OOB_FILTER),
              alignof(::MVS_DOUBLE_TEAM_USER_DATA::OOB_FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DRILL_AMBIENT_STATE = EmptyType("MVS_DRILL_AMBIENT_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DRILL_CELEBRATION_STATE = EmptyType("MVS_DRILL_CELEBRATION_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DRILL_DRINK = EmptyType("MVS_DRILL_DRINK\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DRILL_HUDDLE = EmptyType("MVS_DRILL_HUDDLE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DRILL_INTERVIEW = EmptyType("MVS_DRILL_INTERVIEW\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DRILL_LOOP = EmptyType("MVS_DRILL_LOOP\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DRILL_MULTI = EmptyType("MVS_DRILL_MULTI\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DRINK_STATE = EmptyType("MVS_DRINK_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DROP_BALL_STATE =
    EmptyType("MVS_DROP_BALL_STATE\0", sizeof(::MVS_DROP_BALL_STATE), alignof(::MVS_DROP_BALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUMBBELL_STATE =
    EmptyType("MVS_DUMBBELL_STATE\0", sizeof(::MVS_DUMBBELL_STATE), alignof(::MVS_DUMBBELL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNKCONTEST_AMBIENT_DATA = EmptyType("MVS_DUNKCONTEST_AMBIENT_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNKCONTEST_DATA = EmptyType("MVS_DUNKCONTEST_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_AMBIENT_STATE =
    EmptyType("MVS_DUNK_AMBIENT_STATE\0", sizeof(::MVS_DUNK_AMBIENT_STATE), alignof(::MVS_DUNK_AMBIENT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_CELEBRATE_STATE =
    EmptyType("MVS_DUNK_CELEBRATE_STATE\0", sizeof(::MVS_DUNK_CELEBRATE_STATE), alignof(::MVS_DUNK_CELEBRATE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_CONTEST_BASE_STATE = EmptyType(
    "MVS_DUNK_CONTEST_BASE_STATE\0", sizeof(::MVS_DUNK_CONTEST_BASE_STATE), alignof(::MVS_DUNK_CONTEST_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_CONTEST_STATE =
    EmptyType("MVS_DUNK_CONTEST_STATE\0", sizeof(::MVS_DUNK_CONTEST_STATE), alignof(::MVS_DUNK_CONTEST_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_CONTEST_STATE_COMPONENT =
    EmptyType("MVS_DUNK_CONTEST_STATE_COMPONENT\0", sizeof(::MVS_DUNK_CONTEST_STATE_COMPONENT),
              alignof(::MVS_DUNK_CONTEST_STATE_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_INFO = EmptyType("MVS_DUNK_INFO\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_ITERATOR =
    EmptyType("MVS_DUNK_ITERATOR\0", sizeof(::MVS_DUNK_ITERATOR), alignof(::MVS_DUNK_ITERATOR), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_LAYUP_BASE_STATE = EmptyType(
    "MVS_DUNK_LAYUP_BASE_STATE\0", sizeof(::MVS_DUNK_LAYUP_BASE_STATE), alignof(::MVS_DUNK_LAYUP_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_PHYSICS = EmptyType("MVS_DUNK_PHYSICS\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_PREVIEW_ITERATOR = EmptyType("MVS_DUNK_PREVIEW_ITERATOR\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_PREVIEW_ITERATOR__DUNK_TABLE =
    EmptyType("MVS_DUNK_PREVIEW_ITERATOR::DUNK_TABLE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_SHOWOFF_PUTBACK_STATE =
    EmptyType("MVS_DUNK_SHOWOFF_PUTBACK_STATE\0", sizeof(::MVS_DUNK_SHOWOFF_PUTBACK_STATE),
              alignof(::MVS_DUNK_SHOWOFF_PUTBACK_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_STATE =
    EmptyType("MVS_DUNK_STATE\0", sizeof(::MVS_DUNK_STATE), alignof(::MVS_DUNK_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_TARGET_DATA = EmptyType("MVS_DUNK_TARGET_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_END_GAME_CELEBRATION_STATE =
    EmptyType("MVS_END_GAME_CELEBRATION_STATE\0", sizeof(::MVS_END_GAME_CELEBRATION_STATE),
              alignof(::MVS_END_GAME_CELEBRATION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_END_GAME_NOTHING_PERFORMANCE_STATE =
    EmptyType("MVS_END_GAME_NOTHING_PERFORMANCE_STATE\0", sizeof(::MVS_END_GAME_NOTHING_PERFORMANCE_STATE),
              alignof(::MVS_END_GAME_NOTHING_PERFORMANCE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_END_GAME_PERFORMANCE_STATE =
    EmptyType("MVS_END_GAME_PERFORMANCE_STATE\0", sizeof(::MVS_END_GAME_PERFORMANCE_STATE),
              alignof(::MVS_END_GAME_PERFORMANCE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ENTER_TRAINER = EmptyType("MVS_ENTER_TRAINER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ENTRANCE = EmptyType("MVS_ENTRANCE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ENTRANCE_RESULT = EmptyType("MVS_ENTRANCE_RESULT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_EVENT_LOBBY_ANIM_STATE = EmptyType(
    "MVS_EVENT_LOBBY_ANIM_STATE\0", sizeof(::MVS_EVENT_LOBBY_ANIM_STATE), alignof(::MVS_EVENT_LOBBY_ANIM_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_EVENT_LOBBY_MULTI_ANIM_STATE =
    EmptyType("MVS_EVENT_LOBBY_MULTI_ANIM_STATE\0", sizeof(::MVS_EVENT_LOBBY_MULTI_ANIM_STATE),
              alignof(::MVS_EVENT_LOBBY_MULTI_ANIM_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_EXIT_COURT_ONESHOT =
    EmptyType("MVS_EXIT_COURT_ONESHOT\0", sizeof(::MVS_EXIT_COURT_ONESHOT), alignof(::MVS_EXIT_COURT_ONESHOT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FAKE_PASS_STATE =
    EmptyType("MVS_FAKE_PASS_STATE\0", sizeof(::MVS_FAKE_PASS_STATE), alignof(::MVS_FAKE_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FLOP_DISPATCH_STATE =
    EmptyType("MVS_FLOP_DISPATCH_STATE\0", sizeof(::MVS_FLOP_DISPATCH_STATE), alignof(::MVS_FLOP_DISPATCH_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FOUND_BALL_DATA = EmptyType("MVS_FOUND_BALL_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FOUND_CACHE = EmptyType("MVS_FOUND_CACHE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FOUND_MASCOT_ANIMATION = EmptyType("MVS_FOUND_MASCOT_ANIMATION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__ALLEYOOP_STATE =
    EmptyType("MVS_FREEFALL::ALLEYOOP_STATE\0", sizeof(::MVS_FREEFALL::ALLEYOOP_STATE),
              alignof(::MVS_FREEFALL::ALLEYOOP_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__AVOID_GOALTEND_STATE =
    EmptyType("MVS_FREEFALL::AVOID_GOALTEND_STATE\0", sizeof(::MVS_FREEFALL::AVOID_GOALTEND_STATE),
              alignof(::MVS_FREEFALL::AVOID_GOALTEND_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__BLOCK_STATE = EmptyType(
    "MVS_FREEFALL::BLOCK_STATE\0", sizeof(::MVS_FREEFALL::BLOCK_STATE), alignof(::MVS_FREEFALL::BLOCK_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__DUNK_COLLISION_STATE =
    EmptyType("MVS_FREEFALL::DUNK_COLLISION_STATE\0", sizeof(::MVS_FREEFALL::DUNK_COLLISION_STATE),
              alignof(::MVS_FREEFALL::DUNK_COLLISION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__FREEFALL_STATE =
    EmptyType("MVS_FREEFALL::FREEFALL_STATE\0", sizeof(::MVS_FREEFALL::FREEFALL_STATE),
              alignof(::MVS_FREEFALL::FREEFALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__LAYUP_COLLISION_STATE =
    EmptyType("MVS_FREEFALL::LAYUP_COLLISION_STATE\0", sizeof(::MVS_FREEFALL::LAYUP_COLLISION_STATE),
              alignof(::MVS_FREEFALL::LAYUP_COLLISION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__OOP_COLLISION_DATA =
    EmptyType("MVS_FREEFALL::OOP_COLLISION_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__OOP_COLLISION_STATE =
    EmptyType("MVS_FREEFALL::OOP_COLLISION_STATE\0", sizeof(::MVS_FREEFALL::OOP_COLLISION_STATE),
              alignof(::MVS_FREEFALL::OOP_COLLISION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__REBOUND_STATE = EmptyType(
    "MVS_FREEFALL::REBOUND_STATE\0", sizeof(::MVS_FREEFALL::REBOUND_STATE), alignof(::MVS_FREEFALL::REBOUND_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__SHOT_LANDING_STATE =
    EmptyType("MVS_FREEFALL::SHOT_LANDING_STATE\0", sizeof(::MVS_FREEFALL::SHOT_LANDING_STATE),
              alignof(::MVS_FREEFALL::SHOT_LANDING_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__SHOT_LANDING_STATE__SHOT_LANDING_CONFIG =
    EmptyType("MVS_FREEFALL::SHOT_LANDING_STATE::SHOT_LANDING_CONFIG\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREETHROW_SHOOT_ENDING_STATE =
    EmptyType("MVS_FREETHROW_SHOOT_ENDING_STATE\0", sizeof(::MVS_FREETHROW_SHOOT_ENDING_STATE),
              alignof(::MVS_FREETHROW_SHOOT_ENDING_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_BOXOUT_BASE_STATE =
    EmptyType("MVS_FREE_THROW_BOXOUT_BASE_STATE\0", sizeof(::MVS_FREE_THROW_BOXOUT_BASE_STATE),
              alignof(::MVS_FREE_THROW_BOXOUT_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_BOXOUT_DEFENSE_STATE =
    EmptyType("MVS_FREE_THROW_BOXOUT_DEFENSE_STATE\0", sizeof(::MVS_FREE_THROW_BOXOUT_DEFENSE_STATE),
              alignof(::MVS_FREE_THROW_BOXOUT_DEFENSE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_BOXOUT_OFFENSE_STATE =
    EmptyType("MVS_FREE_THROW_BOXOUT_OFFENSE_STATE\0", sizeof(::MVS_FREE_THROW_BOXOUT_OFFENSE_STATE),
              alignof(::MVS_FREE_THROW_BOXOUT_OFFENSE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_CATCH_STATE = EmptyType(
    "MVS_FREE_THROW_CATCH_STATE\0", sizeof(::MVS_FREE_THROW_CATCH_STATE), alignof(::MVS_FREE_THROW_CATCH_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_PREROUTINE_STATE =
    EmptyType("MVS_FREE_THROW_PREROUTINE_STATE\0", sizeof(::MVS_FREE_THROW_PREROUTINE_STATE),
              alignof(::MVS_FREE_THROW_PREROUTINE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_PREVIEW_DATA = EmptyType("MVS_FREE_THROW_PREVIEW_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_REACTION_STATE =
    EmptyType("MVS_FREE_THROW_REACTION_STATE\0", sizeof(::MVS_FREE_THROW_REACTION_STATE),
              alignof(::MVS_FREE_THROW_REACTION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_ROUTINE_WITH_BALL_STATE =
    EmptyType("MVS_FREE_THROW_ROUTINE_WITH_BALL_STATE\0", sizeof(::MVS_FREE_THROW_ROUTINE_WITH_BALL_STATE),
              alignof(::MVS_FREE_THROW_ROUTINE_WITH_BALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_SET_STATE =
    EmptyType("MVS_FREE_THROW_SET_STATE\0", sizeof(::MVS_FREE_THROW_SET_STATE), alignof(::MVS_FREE_THROW_SET_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_SHOOT_STATE = EmptyType(
    "MVS_FREE_THROW_SHOOT_STATE\0", sizeof(::MVS_FREE_THROW_SHOOT_STATE), alignof(::MVS_FREE_THROW_SHOOT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_WAIT_FOR_PASS_STATE =
    EmptyType("MVS_FREE_THROW_WAIT_FOR_PASS_STATE\0", sizeof(::MVS_FREE_THROW_WAIT_FOR_PASS_STATE),
              alignof(::MVS_FREE_THROW_WAIT_FOR_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FREE_THROW_WAIT_STATE = EmptyType(
    "MVS_FREE_THROW_WAIT_STATE\0", sizeof(::MVS_FREE_THROW_WAIT_STATE), alignof(::MVS_FREE_THROW_WAIT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FUMBLE_BALL_DATA = EmptyType("MVS_FUMBLE_BALL_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_FUMBLE_BALL_STATE =
    EmptyType("MVS_FUMBLE_BALL_STATE\0", sizeof(::MVS_FUMBLE_BALL_STATE), alignof(::MVS_FUMBLE_BALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_GATHER_LOSE_BALL_DATA = EmptyType("MVS_GATHER_LOSE_BALL_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_GATHER_LOSE_BALL_STATE = EmptyType(
    "MVS_GATHER_LOSE_BALL_STATE\0", sizeof(::MVS_GATHER_LOSE_BALL_STATE), alignof(::MVS_GATHER_LOSE_BALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BRISKOL_HAND_EYE_STATE = EmptyType(
    "MVS_BRISKOL_HAND_EYE_STATE\0", sizeof(::MVS_BRISKOL_HAND_EYE_STATE), alignof(::MVS_BRISKOL_HAND_EYE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BRISKOL_REACT_STATE =
    EmptyType("MVS_BRISKOL_REACT_STATE\0", sizeof(::MVS_BRISKOL_REACT_STATE), alignof(::MVS_BRISKOL_REACT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_GENERAL_MOVEMENT_STATE = EmptyType("MVS_GENERAL_MOVEMENT_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_GETUP_DATA = EmptyType("MVS_GETUP_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_GETUP_USER_DATA =
    EmptyType("MVS_GETUP_USER_DATA\0", sizeof(::MVS_GETUP_USER_DATA), alignof(::MVS_GETUP_USER_DATA), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_GETUP_USER_DATA__LEGACY_FILTER =
    EmptyType("MVS_GETUP_USER_DATA::LEGACY_FILTER\0", sizeof(::MVS_GETUP_USER_DATA::LEGACY_FILTER),
              alignof(::MVS_GETUP_USER_DATA::LEGACY_FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_GET_UP_STATE =
    EmptyType("MVS_GET_UP_STATE\0", sizeof(::MVS_GET_UP_STATE), alignof(::MVS_GET_UP_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_GET_UP_WAIT_STATE =
    EmptyType("MVS_GET_UP_WAIT_STATE\0", sizeof(::MVS_GET_UP_WAIT_STATE), alignof(::MVS_GET_UP_WAIT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_GRAB_ITEM =
    EmptyType("MVS_GRAB_ITEM\0", sizeof(::MVS_GRAB_ITEM), alignof(::MVS_GRAB_ITEM), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_GROUND_AUGMENT = EmptyType("MVS_GROUND_AUGMENT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_GROUND_AUGMENT_ANIMTIME = EmptyType("MVS_GROUND_AUGMENT_ANIMTIME\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_HANDOFF_BASE_STATE =
    EmptyType("MVS_HANDOFF_BASE_STATE\0", sizeof(::MVS_HANDOFF_BASE_STATE), alignof(::MVS_HANDOFF_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_HANDOFF_CATCH_STATE =
    EmptyType("MVS_HANDOFF_CATCH_STATE\0", sizeof(::MVS_HANDOFF_CATCH_STATE), alignof(::MVS_HANDOFF_CATCH_STATE), P);

R::MEMBER k_MVS_HANDOFF_MOVE_DATAMembers[] = {
    XQR_BASE("MVS_MULTI_ANIM_MOVE_DATA", ::MVS_HANDOFF_MOVE_DATA, ::MVS_MULTI_ANIM_MOVE_DATA),
    Member("branchFromLeft", "bool32", XQR_AT(::MVS_HANDOFF_MOVE_DATA, branchFromLeft), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("touchPassBranchHandled", "bool32", XQR_AT(::MVS_HANDOFF_MOVE_DATA, touchPassBranchHandled), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("handoffData", "MVS_HANDOFF_DATA", XQR_AT(::MVS_HANDOFF_MOVE_DATA, handoffData), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_HANDOFF_MOVE_DATA = Type(
    "MVS_HANDOFF_MOVE_DATA\0"
    "branchFromLeft\0"
    "touchPassBranchHandled\0"
    "MVS_HANDOFF_DATA\0"
    "handoffData\0",
    sizeof(::MVS_HANDOFF_MOVE_DATA), alignof(::MVS_HANDOFF_MOVE_DATA), C | H, k_MVS_HANDOFF_MOVE_DATAMembers,
    &ConstructInPlace<::MVS_HANDOFF_MOVE_DATA>);

XQREFLECTION_TYPE_REGISTRATION k_MVS_HANDOFF_PASS_STATE =
    EmptyType("MVS_HANDOFF_PASS_STATE\0", sizeof(::MVS_HANDOFF_PASS_STATE), alignof(::MVS_HANDOFF_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_HANDSHAKE = EmptyType("MVS_HANDSHAKE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_HELICOPTER_RIDE = EmptyType("MVS_HELICOPTER_RIDE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_HOPSTEP_2P_GATHER_STATE = EmptyType(
    "MVS_HOPSTEP_2P_GATHER_STATE\0", sizeof(::MVS_HOPSTEP_2P_GATHER_STATE), alignof(::MVS_HOPSTEP_2P_GATHER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_HOPSTEP_GATHER_STATE =
    EmptyType("MVS_HOPSTEP_GATHER_STATE\0", sizeof(::MVS_HOPSTEP_GATHER_STATE), alignof(::MVS_HOPSTEP_GATHER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_HURDLE_STATE =
    EmptyType("MVS_HURDLE_STATE\0", sizeof(::MVS_HURDLE_STATE), alignof(::MVS_HURDLE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_IDLE_STATE = EmptyType("MVS_IDLE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_IK_DATA = EmptyType("MVS_IK_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_INJURED_GET_UP_STATE =
    EmptyType("MVS_INJURED_GET_UP_STATE\0", sizeof(::MVS_INJURED_GET_UP_STATE), alignof(::MVS_INJURED_GET_UP_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_INJURED_STATE =
    EmptyType("MVS_INJURED_STATE\0", sizeof(::MVS_INJURED_STATE), alignof(::MVS_INJURED_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_INJURY_GETUP_DATA = EmptyType("MVS_INJURY_GETUP_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_INTENTIONAL_FOUL_STATE = EmptyType(
    "MVS_INTENTIONAL_FOUL_STATE\0", sizeof(::MVS_INTENTIONAL_FOUL_STATE), alignof(::MVS_INTENTIONAL_FOUL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ISO_CUT_DATA = EmptyType("MVS_ISO_CUT_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_JOKE_STATE = EmptyType("MVS_JOKE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_JUMPBALL_DATA = EmptyType("MVS_JUMPBALL_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_JUMPBALL_FOUND_DATA = EmptyType("MVS_JUMPBALL_FOUND_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_JUMPBALL_STATE =
    EmptyType("MVS_JUMPBALL_STATE\0", sizeof(::MVS_JUMPBALL_STATE), alignof(::MVS_JUMPBALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_JUMPSHOT_BASE_STATE =
    EmptyType("MVS_JUMPSHOT_BASE_STATE\0", sizeof(::MVS_JUMPSHOT_BASE_STATE), alignof(::MVS_JUMPSHOT_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_JUMPSHOT_VIREDURE_ONESHOT = EmptyType("MVS_JUMPSHOT_VIREDURE_ONESHOT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_JUMPSHOT_STATE =
    EmptyType("MVS_JUMPSHOT_STATE\0", sizeof(::MVS_JUMPSHOT_STATE), alignof(::MVS_JUMPSHOT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_JUST_A_SHOT_SHOOT_STATE = EmptyType(
    "MVS_JUST_A_SHOT_SHOOT_STATE\0", sizeof(::MVS_JUST_A_SHOT_SHOOT_STATE), alignof(::MVS_JUST_A_SHOT_SHOOT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LADDER_STATE =
    EmptyType("MVS_LADDER_STATE\0", sizeof(::MVS_LADDER_STATE), alignof(::MVS_LADDER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LAYUP_DUNK_1P_GATHER_STATE =
    EmptyType("MVS_LAYUP_DUNK_1P_GATHER_STATE\0", sizeof(::MVS_LAYUP_DUNK_1P_GATHER_STATE),
              alignof(::MVS_LAYUP_DUNK_1P_GATHER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LAYUP_DUNK_2P_GATHER_STATE =
    EmptyType("MVS_LAYUP_DUNK_2P_GATHER_STATE\0", sizeof(::MVS_LAYUP_DUNK_2P_GATHER_STATE),
              alignof(::MVS_LAYUP_DUNK_2P_GATHER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LAYUP_DUNK_GATHER_STATE = EmptyType(
    "MVS_LAYUP_DUNK_GATHER_STATE\0", sizeof(::MVS_LAYUP_DUNK_GATHER_STATE), alignof(::MVS_LAYUP_DUNK_GATHER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LAYUP_STATE =
    EmptyType("MVS_LAYUP_STATE\0", sizeof(::MVS_LAYUP_STATE), alignof(::MVS_LAYUP_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LEAVE_LOCKER_ROOM = EmptyType("MVS_LEAVE_LOCKER_ROOM\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LEG_PRESS_STATE =
    EmptyType("MVS_LEG_PRESS_STATE\0", sizeof(::MVS_LEG_PRESS_STATE), alignof(::MVS_LEG_PRESS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LOCKER_INTERACTION = EmptyType("MVS_LOCKER_INTERACTION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LOCKER_SIT = EmptyType("MVS_LOCKER_SIT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LOCKER_SIT_DOWN = EmptyType("MVS_LOCKER_SIT_DOWN\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LOCKER_SIT_DOWN_CANNED = EmptyType("MVS_LOCKER_SIT_DOWN_CANNED\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LOOK_WALL =
    EmptyType("MVS_LOOK_WALL\0", sizeof(::MVS_LOOK_WALL), alignof(::MVS_LOOK_WALL), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LOOSE_BALL_BASIC_BASE_STATE =
    EmptyType("MVS_LOOSE_BALL_BASIC_BASE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LOOSE_BALL_MOVE_BASE_STATE =
    EmptyType("MVS_LOOSE_BALL_MOVE_BASE_STATE\0", sizeof(::MVS_LOOSE_BALL_MOVE_BASE_STATE),
              alignof(::MVS_LOOSE_BALL_MOVE_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LOOSE_BALL_MOVE_DATA = EmptyType("MVS_LOOSE_BALL_MOVE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LOOSE_BALL_MOVE_LINK_DATA = EmptyType("MVS_LOOSE_BALL_MOVE_LINK_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_LOOSE_BALL_MOVE_LINK_STATE =
    EmptyType("MVS_LOOSE_BALL_MOVE_LINK_STATE\0", sizeof(::MVS_LOOSE_BALL_MOVE_LINK_STATE),
              alignof(::MVS_LOOSE_BALL_MOVE_LINK_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MASCOT_CHEER_STATE =
    EmptyType("MVS_MASCOT_CHEER_STATE\0", sizeof(::MVS_MASCOT_CHEER_STATE), alignof(::MVS_MASCOT_CHEER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MASCOT_SPECIAL_ANIM_STATE =
    EmptyType("MVS_MASCOT_SPECIAL_ANIM_STATE\0", sizeof(::MVS_MASCOT_SPECIAL_ANIM_STATE),
              alignof(::MVS_MASCOT_SPECIAL_ANIM_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MASCOT_SPECIAL_ANIM_STATE_DATA =
    EmptyType("MVS_MASCOT_SPECIAL_ANIM_STATE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MEDICINE_BALL_STATE =
    EmptyType("MVS_MEDICINE_BALL_STATE\0", sizeof(::MVS_MEDICINE_BALL_STATE), alignof(::MVS_MEDICINE_BALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MINIGAME_PICKUP_ONESHOT = EmptyType("MVS_MINIGAME_PICKUP_ONESHOT\0", 0, 1, 0);

R::MEMBER k_MVS_MM2_BUCKETMembers[] = {
    Member("action", "u8", XQR_AT(::MVS_MM2_BUCKET, action), 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MM2_BUCKET = Type(
    "MVS_MM2_BUCKET\0"
    "action\0",
    sizeof(::MVS_MM2_BUCKET), alignof(::MVS_MM2_BUCKET), C, k_MVS_MM2_BUCKETMembers);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MM2_MOTION_STATE =
    EmptyType("MVS_MM2_MOTION_STATE\0", sizeof(::MVS_MM2_MOTION_STATE), alignof(::MVS_MM2_MOTION_STATE), P);

R::ARRAY kA_MVS_MM2_SEARCH_MATCH_0[] = {Dim(4)};
R::MEMBER k_MVS_MM2_SEARCH_MATCHMembers[] = {
    Member("anim", "MM2_ANIM", XQR_AT(::MVS_MM2_SEARCH_MATCH, anim), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("table", "MM2_TABLE", XQR_AT(::MVS_MM2_SEARCH_MATCH, table), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("tableIndex", "int", XQR_AT(::MVS_MM2_SEARCH_MATCH, tableIndex), 4, R::INT, PUBLIC | ALIGN(2)),
    Member("__pad0", "u32", XQR_AT(::MVS_MM2_SEARCH_MATCH, Pad0), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("sample", "MM2_SAMPLE", XQR_AT(::MVS_MM2_SEARCH_MATCH, sample), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("bucket", "MVS_MM2_BUCKET", XQR_AT(::MVS_MM2_SEARCH_MATCH, bucket), sizeof(::MVS_MM2_BUCKET), R::STRUCT,
           PUBLIC | ALIGN(0)),
    Member("__pad1", "u32", XQR_AT(::MVS_MM2_SEARCH_MATCH, Pad1), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("__pad2", "u32", XQR_AT(::MVS_MM2_SEARCH_MATCH, Pad2), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("__pad3", "u32", XQR_AT(::MVS_MM2_SEARCH_MATCH, Pad3), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("wsPathMovement", "float", XQR_AT(::MVS_MM2_SEARCH_MATCH, wsPathMovement), 4, R::FLOAT, PUBLIC | ALIGN(2),
           kA_MVS_MM2_SEARCH_MATCH_0, 1),
    Member("wsPathEndFacing", "angle", XQR_AT(::MVS_MM2_SEARCH_MATCH, wsPathEndFacing), 4, R::STRUCT,
           PUBLIC | ALIGN(2)),
    Member("scoreBreakdown", "MVS_MM2_SCORE_BREAKDOWN", XQR_AT(::MVS_MM2_SEARCH_MATCH, scoreBreakdown),
           sizeof(::MVS_MM2_SCORE_BREAKDOWN), R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MM2_SEARCH_MATCH = Type(
    "MVS_MM2_SEARCH_MATCH\0"
    "MM2_ANIM\0"
    "anim\0"
    "MM2_TABLE\0"
    "table\0"
    "tableIndex\0"
    "__pad0\0"
    "MM2_SAMPLE\0"
    "sample\0"
    "bucket\0"
    "__pad1\0"
    "__pad2\0"
    "__pad3\0"
    "wsPathMovement\0"
    "wsPathEndFacing\0"
    "scoreBreakdown\0",
    sizeof(::MVS_MM2_SEARCH_MATCH), alignof(::MVS_MM2_SEARCH_MATCH), C | H, k_MVS_MM2_SEARCH_MATCHMembers,
    &ConstructInPlace<::MVS_MM2_SEARCH_MATCH>);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MM_MOTION_TARGET_FACING = EmptyType(
    "MVS_MM_MOTION_TARGET_FACING\0", sizeof(::MVS_MM_MOTION_TARGET_FACING), alignof(::MVS_MM_MOTION_TARGET_FACING), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOPBOY_CLEAN_STATE =
    EmptyType("MVS_MOPBOY_CLEAN_STATE\0", sizeof(::MVS_MOPBOY_CLEAN_STATE), alignof(::MVS_MOPBOY_CLEAN_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOPBOY_STAND_STATE =
    EmptyType("MVS_MOPBOY_STAND_STATE\0", sizeof(::MVS_MOPBOY_STAND_STATE), alignof(::MVS_MOPBOY_STAND_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_ANGLE_DATA_FILTER = EmptyType("MVS_MOTION_ANGLE_DATA_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_ANGLE_FILTER = EmptyType("MVS_MOTION_ANGLE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_ANIMATION_FILTER = EmptyType("MVS_MOTION_ANIMATION_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_ARCH_DESTINATION = EmptyType("MVS_MOTION_ARCH_DESTINATION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_BASIC_FLAG_FILTER = EmptyType("MVS_MOTION_BASIC_FLAG_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_CATCH_DESTINATION__BASE_FILTER =
    EmptyType("MVS_MOTION_CATCH_DESTINATION::BASE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_CATCH_DESTINATION__PRE_FILTER =
    EmptyType("MVS_MOTION_CATCH_DESTINATION::PRE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_CATCH_DESTINATION__SEGMENT_FILTER =
    EmptyType("MVS_MOTION_CATCH_DESTINATION::SEGMENT_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_CATCH_DESTINATION__TIME_FILTER =
    EmptyType("MVS_MOTION_CATCH_DESTINATION::TIME_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_DATA_FILTER = EmptyType("MVS_MOTION_DATA_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_DEBUG_FILTER = EmptyType("MVS_MOTION_DEBUG_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_DESTINATION_BASE__DEFAULT_FILTER =
    EmptyType("MVS_MOTION_DESTINATION_BASE::DEFAULT_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_DESTINATION_FILTER = EmptyType("MVS_MOTION_DESTINATION_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_DESTINATION_NODE_FILTER =
    EmptyType("MVS_MOTION_DESTINATION_NODE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_DUAL_NODE_FILTER = EmptyType("MVS_MOTION_DUAL_NODE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_ELEVATOR_DESTINATION =
    EmptyType("MVS_MOTION_ELEVATOR_DESTINATION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_ELEVATOR_DESTINATION__NODE_FILTER =
    EmptyType("MVS_MOTION_ELEVATOR_DESTINATION::NODE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_EVENT_HANDLER =
    EmptyType("MVS_MOTION_EVENT_HANDLER\0", sizeof(::MVS_MOTION_EVENT_HANDLER), alignof(::MVS_MOTION_EVENT_HANDLER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_EXACT_ANGLE_FILTER = EmptyType("MVS_MOTION_EXACT_ANGLE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_EXACT_STRING_FILTER =
    EmptyType("MVS_MOTION_EXACT_STRING_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_FIRST_NODE_FILTER = EmptyType("MVS_MOTION_FIRST_NODE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_FLAG_SCORE_FILTER = EmptyType("MVS_MOTION_FLAG_SCORE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_FOLLOW_DESTINATION = EmptyType("MVS_MOTION_FOLLOW_DESTINATION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_LEGACY_FLAG_FILTER = EmptyType("MVS_MOTION_LEGACY_FLAG_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_LEGACY_FLAG_SCORE_FILTER =
    EmptyType("MVS_MOTION_LEGACY_FLAG_SCORE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_MOVIE_DATA_FILTER = EmptyType("MVS_MOTION_MOVIE_DATA_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_NODE_DATA_LIST = EmptyType("MVS_MOTION_NODE_DATA_LIST\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_NODE_DATA_LIST__MOTION_NODE_DATA_ARRAY =
    EmptyType("MVS_MOTION_NODE_DATA_LIST::MOTION_NODE_DATA_ARRAY\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_NO_NULL_FILTER = EmptyType("MVS_MOTION_NO_NULL_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_NULL_ANIMATION_FILTER =
    EmptyType("MVS_MOTION_NULL_ANIMATION_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_NULL_DESTINATION = EmptyType("MVS_MOTION_NULL_DESTINATION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_PASS_THRU_FILTER = EmptyType("MVS_MOTION_PASS_THRU_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_PERCH_DESTINATION = EmptyType("MVS_MOTION_PERCH_DESTINATION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_PERSISTENCE_FILTER = EmptyType("MVS_MOTION_PERSISTENCE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_PET_DESTINATION = EmptyType("MVS_MOTION_PET_DESTINATION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_PRE_SCORING_FLAG_FILTER =
    EmptyType("MVS_MOTION_PRE_SCORING_FLAG_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_PROPERTY_FILTER = EmptyType("MVS_MOTION_PROPERTY_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_RAMP_DESTINATION = EmptyType("MVS_MOTION_RAMP_DESTINATION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_REPORT_NULL_FILTER = EmptyType("MVS_MOTION_REPORT_NULL_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_STATE = EmptyType("MVS_MOTION_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_STATE_FILTER = EmptyType("MVS_MOTION_STATE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_STOP_DESTINATION = EmptyType("MVS_MOTION_STOP_DESTINATION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_STOP_DESTINATION__TARGET_NODE_FILTER =
    EmptyType("MVS_MOTION_STOP_DESTINATION::TARGET_NODE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_STRING_ONLY_FILTER = EmptyType("MVS_MOTION_STRING_ONLY_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_STRING_PRUNING_FILTER =
    EmptyType("MVS_MOTION_STRING_PRUNING_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_TETHER_DESTINATION = EmptyType("MVS_MOTION_TETHER_DESTINATION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_TETHER_DESTINATION__NODE_FILTER =
    EmptyType("MVS_MOTION_TETHER_DESTINATION::NODE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_USER_DATA = EmptyType("MVS_MOTION_USER_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_USER_DATA_FILTER = EmptyType("MVS_MOTION_USER_DATA_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_USER_SCORE_FILTER = EmptyType("MVS_MOTION_USER_SCORE_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_WALL_DESTINATION = EmptyType("MVS_MOTION_WALL_DESTINATION\0", 0, 1, 0);

R::MEMBER k_MVS_MOVE_BALL_DATAMembers[] = {
    Member("data", "MVS_MOVE_BALL_DATA_RECORD", XQR_AT(::MVS_MOVE_BALL_DATA, data), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("rightIkControl", "ANIMATION_IK_CONTROL", XQR_AT(::MVS_MOVE_BALL_DATA, rightIkControl), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("leftIkControl", "ANIMATION_IK_CONTROL", XQR_AT(::MVS_MOVE_BALL_DATA, leftIkControl), 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOVE_BALL_DATA = Type(
    "MVS_MOVE_BALL_DATA\0"
    "MVS_MOVE_BALL_DATA_RECORD\0"
    "data\0"
    "ANIMATION_IK_CONTROL\0"
    "rightIkControl\0"
    "ANIMATION_IK_CONTROL\0"
    "leftIkControl\0",
    sizeof(::MVS_MOVE_BALL_DATA), alignof(::MVS_MOVE_BALL_DATA), C | H, k_MVS_MOVE_BALL_DATAMembers);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_ACTOR_STATE =
    EmptyType("MVS_MULTI_ACTOR_STATE\0", sizeof(::MVS_MULTI_ACTOR_STATE), alignof(::MVS_MULTI_ACTOR_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_ACTOR_TUNNEL = EmptyType("MVS_MULTI_ACTOR_TUNNEL\0", 0, 1, 0);

R::ARRAY kA_k_MVS_MULTI_AMBIENT_DATA_0[] = {Dim(MVS_MULTI_AMBIENT_DATA::MAX_ACTORS)};
R::MEMBER k_MVS_MULTI_AMBIENT_DATAMembers[] = {
    Member("entry", "MVS_MULTI_AMBIENT_ANIM", XQR_AT(MVS_MULTI_AMBIENT_DATA, entry), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("mirror", "bool32", XQR_AT(MVS_MULTI_AMBIENT_DATA, mirror), 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("__pad0", "u32", XQR_AT(MVS_MULTI_AMBIENT_DATA, Pad0), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("actors", "AI_QLX_ACTOR", XQR_AT(MVS_MULTI_AMBIENT_DATA, actors), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_k_MVS_MULTI_AMBIENT_DATA_0, 1),
    Member("actorCount", "uint", XQR_AT(MVS_MULTI_AMBIENT_DATA, actorCount), 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("__pad1", "u32", XQR_AT(MVS_MULTI_AMBIENT_DATA, Pad1), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("multiAnim", "ANM_MULTIPLE_ACTOR_ANIMATION", XQR_AT(MVS_MULTI_AMBIENT_DATA, multiAnim), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("refIndex", "int", XQR_AT(MVS_MULTI_AMBIENT_DATA, refIndex), 4, R::INT, PUBLIC | ALIGN(2)),
    Member("__pad2", "u32", XQR_AT(MVS_MULTI_AMBIENT_DATA, Pad2), 4, R::INT, UNSIGNED | NONSERIAL | ALIGN(2)),
    Member("refLocation", "float<4>", XQR_AT(MVS_MULTI_AMBIENT_DATA, refLocation), 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("refAngle", "angle", XQR_AT(MVS_MULTI_AMBIENT_DATA, refAngle), 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("refScale", "float", XQR_AT(MVS_MULTI_AMBIENT_DATA, refScale), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("startTime", "float", XQR_AT(MVS_MULTI_AMBIENT_DATA, startTime), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("playRate", "float", XQR_AT(MVS_MULTI_AMBIENT_DATA, playRate), 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_AMBIENT_DATA = Type(
    "MVS_MULTI_AMBIENT_DATA\0"
    "MVS_MULTI_AMBIENT_ANIM\0"
    "entry\0"
    "mirror\0"
    "__pad0\0"
    "AI_QLX_ACTOR\0"
    "actors\0"
    "actorCount\0"
    "__pad1\0"
    "ANM_MULTIPLE_ACTOR_ANIMATION\0"
    "multiAnim\0"
    "refIndex\0"
    "__pad2\0"
    "refLocation\0"
    "refAngle\0"
    "refScale\0"
    "startTime\0"
    "playRate\0",
    sizeof(MVS_MULTI_AMBIENT_DATA), alignof(MVS_MULTI_AMBIENT_DATA), C | H, k_MVS_MULTI_AMBIENT_DATAMembers,
    &ConstructInPlace<MVS_MULTI_AMBIENT_DATA>);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_AMBIENT_MOVE_DATA = EmptyType("MVS_MULTI_AMBIENT_MOVE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_AMBIENT_STATE =
    EmptyType("MVS_MULTI_AMBIENT_STATE\0", sizeof(::MVS_MULTI_AMBIENT_STATE), alignof(::MVS_MULTI_AMBIENT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_ANIM_BASE_DATA = EmptyType("MVS_MULTI_ANIM_BASE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_ANIM_DATA = EmptyType("MVS_MULTI_ANIM_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_ANIM_MOVE_BASE_STATE =
    EmptyType("MVS_MULTI_ANIM_MOVE_BASE_STATE\0", sizeof(::MVS_MULTI_ANIM_MOVE_BASE_STATE),
              alignof(::MVS_MULTI_ANIM_MOVE_BASE_STATE), P);

R::ARRAY kA_MVS_MULTI_ANIM_MOVE_DATA_0[] = {Dim(4)};
R::MEMBER k_MVS_MULTI_ANIM_MOVE_DATAMembers[] = {
    Member("multiAnim", "MVS_MULTI_ANIM", XQR_AT(::MVS_MULTI_ANIM_MOVE_DATA, multiAnim), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("animFlags", "u32", XQR_AT(::MVS_MULTI_ANIM_MOVE_DATA, animFlags), 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("actorFlags", "u32", XQR_AT(::MVS_MULTI_ANIM_MOVE_DATA, actorFlags), 4, R::INT,
           UNSIGNED | PUBLIC | ALIGN(2)),
    Member("animation", "ANM_ANIMATION", XQR_AT(::MVS_MULTI_ANIM_MOVE_DATA, animation), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("anchor", "int", XQR_AT(::MVS_MULTI_ANIM_MOVE_DATA, anchor), 4, R::INT, PUBLIC | ALIGN(2)),
    Member("physicsScale", "float", XQR_AT(::MVS_MULTI_ANIM_MOVE_DATA, physicsScale), 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("anchorPosition", "float", XQR_AT(::MVS_MULTI_ANIM_MOVE_DATA, anchorPosition), 4, R::FLOAT,
           PUBLIC | ALIGN(2), kA_MVS_MULTI_ANIM_MOVE_DATA_0, 1),
    Member("augment", "ANM_AUGMENT", XQR_AT(::MVS_MULTI_ANIM_MOVE_DATA, augment), 0, R::STRUCT,
           PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_ANIM_MOVE_DATA = Type(
    "MVS_MULTI_ANIM_MOVE_DATA\0"
    "MVS_MULTI_ANIM\0"
    "multiAnim\0"
    "animFlags\0"
    "actorFlags\0"
    "ANM_ANIMATION\0"
    "animation\0"
    "anchor\0"
    "physicsScale\0"
    "anchorPosition\0"
    "ANM_AUGMENT\0"
    "augment\0",
    sizeof(::MVS_MULTI_ANIM_MOVE_DATA), alignof(::MVS_MULTI_ANIM_MOVE_DATA), C | H, k_MVS_MULTI_ANIM_MOVE_DATAMembers,
    &ConstructInPlace<::MVS_MULTI_ANIM_MOVE_DATA>);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_ANIM_RECORD = EmptyType("MVS_MULTI_ANIM_RECORD\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_ANIM_STATE =
    EmptyType("MVS_MULTI_ANIM_STATE\0", sizeof(::MVS_MULTI_ANIM_STATE), alignof(::MVS_MULTI_ANIM_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_CHEERLEADER =
    EmptyType("MVS_MULTI_CHEERLEADER\0", sizeof(::MVS_MULTI_CHEERLEADER), alignof(::MVS_MULTI_CHEERLEADER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_DATA = EmptyType("MVS_MULTI_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_DATA__ACTOR_DATA = EmptyType("MVS_MULTI_DATA::ACTOR_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_EJECTION =
    EmptyType("MVS_MULTI_EJECTION\0", sizeof(::MVS_MULTI_EJECTION), alignof(::MVS_MULTI_EJECTION), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_EJECTION_COMPONENT =
    EmptyType("MVS_MULTI_EJECTION_COMPONENT\0", sizeof(::MVS_MULTI_EJECTION_COMPONENT),
              alignof(::MVS_MULTI_EJECTION_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_END_GAME_COMPONENT =
    EmptyType("MVS_MULTI_END_GAME_COMPONENT\0", sizeof(::MVS_MULTI_END_GAME_COMPONENT),
              alignof(::MVS_MULTI_END_GAME_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_END_GAME_STATE =
    EmptyType("MVS_MULTI_END_GAME_STATE\0", sizeof(::MVS_MULTI_END_GAME_STATE), alignof(::MVS_MULTI_END_GAME_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_FRAME = EmptyType("MVS_MULTI_FRAME\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_FRAME__ACTOR_CONFIG = EmptyType("MVS_MULTI_FRAME::ACTOR_CONFIG\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_FREE_THROW_STATE = EmptyType(
    "MVS_MULTI_FREE_THROW_STATE\0", sizeof(::MVS_MULTI_FREE_THROW_STATE), alignof(::MVS_MULTI_FREE_THROW_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_HUDDLE_COMPONENT = EmptyType(
    "MVS_MULTI_HUDDLE_COMPONENT\0", sizeof(::MVS_MULTI_HUDDLE_COMPONENT), alignof(::MVS_MULTI_HUDDLE_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_HUDDLE_STATE =
    EmptyType("MVS_MULTI_HUDDLE_STATE\0", sizeof(::MVS_MULTI_HUDDLE_STATE), alignof(::MVS_MULTI_HUDDLE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_INFO = EmptyType("MVS_MULTI_INFO\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_INJURY_STATE =
    EmptyType("MVS_MULTI_INJURY_STATE\0", sizeof(::MVS_MULTI_INJURY_STATE), alignof(::MVS_MULTI_INJURY_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_OVATION =
    EmptyType("MVS_MULTI_OVATION\0", sizeof(::MVS_MULTI_OVATION), alignof(::MVS_MULTI_OVATION), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_PASS_MOVE_DATA = EmptyType("MVS_MULTI_PASS_MOVE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_PASS_STATE =
    EmptyType("MVS_MULTI_PASS_STATE\0", sizeof(::MVS_MULTI_PASS_STATE), alignof(::MVS_MULTI_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_RESULT = EmptyType("MVS_MULTI_RESULT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_SELECTION = EmptyType("MVS_MULTI_SELECTION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_WEIGHTS = EmptyType("MVS_MULTI_WEIGHTS\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_BRAMSEL_PREGAME =
    EmptyType("MVS_BRAMSEL_PREGAME\0", sizeof(::MVS_BRAMSEL_PREGAME), alignof(::MVS_BRAMSEL_PREGAME), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_QLX_MOTION_EVENT_HANDLER =
    EmptyType("MVS_QLX_MOTION_EVENT_HANDLER\0", sizeof(::MVS_QLX_MOTION_EVENT_HANDLER),
              alignof(::MVS_QLX_MOTION_EVENT_HANDLER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_QLX_NULL_STATE = EmptyType("MVS_QLX_NULL_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_NPC_SIT_STATE = EmptyType("MVS_NPC_SIT_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_NPC_STAND_STATE = EmptyType("MVS_NPC_STAND_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALLISO_DEFENSE_STATE = EmptyType("MVS_OFFBALLISO_DEFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALLISO_OFFENSE_STATE = EmptyType("MVS_OFFBALLISO_OFFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALLISO_OFFENSE_STATE____t =
    EmptyType("MVS_OFFBALLISO_OFFENSE_STATE::__t\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_2P_CATCH_DEFENSE_STATE =
    EmptyType("MVS_OFFBALL_2P_CATCH_DEFENSE_STATE\0", sizeof(::MVS_OFFBALL_2P_CATCH_DEFENSE_STATE),
              alignof(::MVS_OFFBALL_2P_CATCH_DEFENSE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_2P_CATCH_OFFENSE_STATE =
    EmptyType("MVS_OFFBALL_2P_CATCH_OFFENSE_STATE\0", sizeof(::MVS_OFFBALL_2P_CATCH_OFFENSE_STATE),
              alignof(::MVS_OFFBALL_2P_CATCH_OFFENSE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_CONTACT_DEFENSE_STATE =
    EmptyType("MVS_OFFBALL_CONTACT_DEFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_CONTACT_OFFENSE_STATE =
    EmptyType("MVS_OFFBALL_CONTACT_OFFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_DEFENSE_BASE_STATE =
    EmptyType("MVS_OFFBALL_DEFENSE_BASE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_DENY_DEFENSE_STATE =
    EmptyType("MVS_OFFBALL_DENY_DEFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_DENY_OFFENSE_STATE =
    EmptyType("MVS_OFFBALL_DENY_OFFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_ISO_CUT_STATE = EmptyType(
    "MVS_OFFBALL_ISO_CUT_STATE\0", sizeof(::MVS_OFFBALL_ISO_CUT_STATE), alignof(::MVS_OFFBALL_ISO_CUT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_MOTION_STATE =
    EmptyType("MVS_OFFBALL_MOTION_STATE\0", sizeof(::MVS_OFFBALL_MOTION_STATE), alignof(::MVS_OFFBALL_MOTION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_MOTION_STATE____t = EmptyType("MVS_OFFBALL_MOTION_STATE::__t\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_OFFENSE_BASE_STATE =
    EmptyType("MVS_OFFBALL_OFFENSE_BASE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_POST_DEFENSE_STATE =
    EmptyType("MVS_OFFBALL_POST_DEFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_POST_OFFENSE_STATE =
    EmptyType("MVS_OFFBALL_POST_OFFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFENSE_STEAL_REACTION_STATE =
    EmptyType("MVS_OFFENSE_STEAL_REACTION_STATE\0", sizeof(::MVS_OFFENSE_STEAL_REACTION_STATE),
              alignof(::MVS_OFFENSE_STEAL_REACTION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_AMBIENT_AGENT = EmptyType("MVS_ONESHOT_AMBIENT_AGENT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_AMBIENT_AGENT__FILTER =
    EmptyType("MVS_ONESHOT_AMBIENT_AGENT::FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_BUTTON_AGENT = EmptyType("MVS_ONESHOT_BUTTON_AGENT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_COMMAND_AGENT = EmptyType("MVS_ONESHOT_COMMAND_AGENT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_CONTEXT_AGENT__ARGUMENTS =
    EmptyType("MVS_ONESHOT_CONTEXT_AGENT::ARGUMENTS\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_CONTEXT_AGENT__CONTEXT_FILTER =
    EmptyType("MVS_ONESHOT_CONTEXT_AGENT::CONTEXT_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_CONTEXT_AGENT__DATA_FILTER =
    EmptyType("MVS_ONESHOT_CONTEXT_AGENT::DATA_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_CONTEXT_AGENT__DATA_FLOAT_WINDOW_FILTER =
    EmptyType("MVS_ONESHOT_CONTEXT_AGENT::DATA_FLOAT_WINDOW_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_CONTEXT_AGENT__PROPERTY_FILTER =
    EmptyType("MVS_ONESHOT_CONTEXT_AGENT::PROPERTY_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_DEFENDER_ANTICIPATE_AGENT =
    EmptyType("MVS_ONESHOT_DEFENDER_ANTICIPATE_AGENT\0", sizeof(::MVS_ONESHOT_DEFENDER_ANTICIPATE_AGENT),
              alignof(::MVS_ONESHOT_DEFENDER_ANTICIPATE_AGENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_DEFENDER_FAKE_AGENT =
    EmptyType("MVS_ONESHOT_DEFENDER_FAKE_AGENT\0", sizeof(::MVS_ONESHOT_DEFENDER_FAKE_AGENT),
              alignof(::MVS_ONESHOT_DEFENDER_FAKE_AGENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_DEFENSIVE_BREAKDOWN_AGENT =
    EmptyType("MVS_ONESHOT_DEFENSIVE_BREAKDOWN_AGENT\0", sizeof(::MVS_ONESHOT_DEFENSIVE_BREAKDOWN_AGENT),
              alignof(::MVS_ONESHOT_DEFENSIVE_BREAKDOWN_AGENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_DRIBBLE_REACT_AGENT =
    EmptyType("MVS_ONESHOT_DRIBBLE_REACT_AGENT\0", sizeof(::MVS_ONESHOT_DRIBBLE_REACT_AGENT),
              alignof(::MVS_ONESHOT_DRIBBLE_REACT_AGENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_DRIBBLE_REACT_AGENT__DATA_FILTER =
    EmptyType("MVS_ONESHOT_DRIBBLE_REACT_AGENT::DATA_FILTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_GENERIC_AGENT = EmptyType("MVS_ONESHOT_GENERIC_AGENT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_GESTURE_AGENT = EmptyType("MVS_ONESHOT_GESTURE_AGENT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_PASS_AGENT = EmptyType("MVS_ONESHOT_PASS_AGENT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_PASS_FLINCH_AGENT =
    EmptyType("MVS_ONESHOT_PASS_FLINCH_AGENT\0", sizeof(::MVS_ONESHOT_PASS_FLINCH_AGENT),
              alignof(::MVS_ONESHOT_PASS_FLINCH_AGENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_PROXIMITY_AGENT = EmptyType("MVS_ONESHOT_PROXIMITY_AGENT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_SHOT_FLINCH_AGENT =
    EmptyType("MVS_ONESHOT_SHOT_FLINCH_AGENT\0", sizeof(::MVS_ONESHOT_SHOT_FLINCH_AGENT),
              alignof(::MVS_ONESHOT_SHOT_FLINCH_AGENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_VISUAL_CUE_AGENT = EmptyType("MVS_ONESHOT_VISUAL_CUE_AGENT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_OPEN_DOOR_STATE =
    EmptyType("MVS_OPEN_DOOR_STATE\0", sizeof(::MVS_OPEN_DOOR_STATE), alignof(::MVS_OPEN_DOOR_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PARK_DUNKSHOWOFF_DUNK_FAIL_STATE =
    EmptyType("MVS_PARK_DUNKSHOWOFF_DUNK_FAIL_STATE\0", sizeof(::MVS_PARK_DUNKSHOWOFF_DUNK_FAIL_STATE),
              alignof(::MVS_PARK_DUNKSHOWOFF_DUNK_FAIL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PARK_DUNKSHOWOFF_DUNK_STATE =
    EmptyType("MVS_PARK_DUNKSHOWOFF_DUNK_STATE\0", sizeof(::MVS_PARK_DUNKSHOWOFF_DUNK_STATE),
              alignof(::MVS_PARK_DUNKSHOWOFF_DUNK_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PARK_DUNKSHOWOFF_TOSS_BALL_STATE =
    EmptyType("MVS_PARK_DUNKSHOWOFF_TOSS_BALL_STATE\0", sizeof(::MVS_PARK_DUNKSHOWOFF_TOSS_BALL_STATE),
              alignof(::MVS_PARK_DUNKSHOWOFF_TOSS_BALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_BASE_STATE =
    EmptyType("MVS_PASS_BASE_STATE\0", sizeof(::MVS_PASS_BASE_STATE), alignof(::MVS_PASS_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_FAKE_MOVE_DATA = EmptyType("MVS_PASS_FAKE_MOVE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_MOVE_DATA = EmptyType("MVS_PASS_MOVE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_OUT_OF_FAKE_PASS_STATE =
    EmptyType("MVS_PASS_OUT_OF_FAKE_PASS_STATE\0", sizeof(::MVS_PASS_OUT_OF_FAKE_PASS_STATE),
              alignof(::MVS_PASS_OUT_OF_FAKE_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_OUT_OF_SHOT_ON_GROUND_STATE =
    EmptyType("MVS_PASS_OUT_OF_SHOT_ON_GROUND_STATE\0", sizeof(::MVS_PASS_OUT_OF_SHOT_ON_GROUND_STATE),
              alignof(::MVS_PASS_OUT_OF_SHOT_ON_GROUND_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_OUT_OF_SHOT_STATE = EmptyType(
    "MVS_PASS_OUT_OF_SHOT_STATE\0", sizeof(::MVS_PASS_OUT_OF_SHOT_STATE), alignof(::MVS_PASS_OUT_OF_SHOT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_STATE =
    EmptyType("MVS_PASS_STATE\0", sizeof(::MVS_PASS_STATE), alignof(::MVS_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_TO_SPACE_STATE =
    EmptyType("MVS_PASS_TO_SPACE_STATE\0", sizeof(::MVS_PASS_TO_SPACE_STATE), alignof(::MVS_PASS_TO_SPACE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_USER_DATA__DATA_FILTER =
    EmptyType("MVS_PASS_USER_DATA::DATA_FILTER\0", sizeof(::MVS_PASS_USER_DATA::DATA_FILTER),
              alignof(::MVS_PASS_USER_DATA::DATA_FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_USER_DATA__SCORE_FILTER =
    EmptyType("MVS_PASS_USER_DATA::SCORE_FILTER\0", sizeof(::MVS_PASS_USER_DATA::SCORE_FILTER),
              alignof(::MVS_PASS_USER_DATA::SCORE_FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_WAIT_DATA = EmptyType("MVS_PASS_WAIT_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_WAIT_STATE =
    EmptyType("MVS_PASS_WAIT_STATE\0", sizeof(::MVS_PASS_WAIT_STATE), alignof(::MVS_PASS_WAIT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PASS_WITH_ANIM_STATE =
    EmptyType("MVS_PASS_WITH_ANIM_STATE\0", sizeof(::MVS_PASS_WITH_ANIM_STATE), alignof(::MVS_PASS_WITH_ANIM_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PENDING_VIOLATION = EmptyType("MVS_PENDING_VIOLATION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PERFORMANCE_PARTNER_STATE =
    EmptyType("MVS_PERFORMANCE_PARTNER_STATE\0", sizeof(::MVS_PERFORMANCE_PARTNER_STATE),
              alignof(::MVS_PERFORMANCE_PARTNER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PHONE_CALL =
    EmptyType("MVS_PHONE_CALL\0", sizeof(::MVS_PHONE_CALL), alignof(::MVS_PHONE_CALL), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PICKUP_BALL_STATE =
    EmptyType("MVS_PICKUP_BALL_STATE\0", sizeof(::MVS_PICKUP_BALL_STATE), alignof(::MVS_PICKUP_BALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PICK_UP_OBJECT =
    EmptyType("MVS_PICK_UP_OBJECT\0", sizeof(::MVS_PICK_UP_OBJECT), alignof(::MVS_PICK_UP_OBJECT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PLAYER_BOXOUT_DATA = EmptyType("MVS_PLAYER_BOXOUT_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PLAYRATE_LERP = EmptyType("MVS_PLAYRATE_LERP\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PLAY_ANIM_DATA = EmptyType("MVS_PLAY_ANIM_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PLAY_ANIM_STATE =
    EmptyType("MVS_PLAY_ANIM_STATE\0", sizeof(::MVS_PLAY_ANIM_STATE), alignof(::MVS_PLAY_ANIM_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PLAY_AUGMENTED_ANIM_DATA = EmptyType("MVS_PLAY_AUGMENTED_ANIM_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PLAY_AUGMENTED_ANIM_STATE =
    EmptyType("MVS_PLAY_AUGMENTED_ANIM_STATE\0", sizeof(::MVS_PLAY_AUGMENTED_ANIM_STATE),
              alignof(::MVS_PLAY_AUGMENTED_ANIM_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PLAY_DUNK_ANIM_STATE =
    EmptyType("MVS_PLAY_DUNK_ANIM_STATE\0", sizeof(::MVS_PLAY_DUNK_ANIM_STATE), alignof(::MVS_PLAY_DUNK_ANIM_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PLAY_FREETHROW_PREVIEWER_STATE =
    EmptyType("MVS_PLAY_FREETHROW_PREVIEWER_STATE\0", sizeof(::MVS_PLAY_FREETHROW_PREVIEWER_STATE),
              alignof(::MVS_PLAY_FREETHROW_PREVIEWER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_POPASHOT =
    EmptyType("MVS_POPASHOT\0", sizeof(::MVS_POPASHOT), alignof(::MVS_POPASHOT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_POPASHOT_PRE_GAME =
    EmptyType("MVS_POPASHOT_PRE_GAME\0", sizeof(::MVS_POPASHOT_PRE_GAME), alignof(::MVS_POPASHOT_PRE_GAME), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_POSTUP_BACKDOWN_BUTTON_TRACKER =
    EmptyType("MVS_POSTUP_BACKDOWN_BUTTON_TRACKER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_POSTUP_DEFENSE_LOCKED_STUMBLE_STATE =
    EmptyType("MVS_POSTUP_DEFENSE_LOCKED_STUMBLE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_POSTUP_DEFENSE_STATE = EmptyType("MVS_POSTUP_DEFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_POSTUP_OFFENSE_STATE = EmptyType("MVS_POSTUP_OFFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_POSTUP_OFFENSE_STATE__SAVED_DEFENSE_COMMAND_DATA =
    EmptyType("MVS_POSTUP_OFFENSE_STATE::SAVED_DEFENSE_COMMAND_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_POSTUP_PASS_STATE =
    EmptyType("MVS_POSTUP_PASS_STATE\0", sizeof(::MVS_POSTUP_PASS_STATE), alignof(::MVS_POSTUP_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PREGAME_AMBIENT_BASE_STATE =
    EmptyType("MVS_PREGAME_AMBIENT_BASE_STATE\0", sizeof(::MVS_PREGAME_AMBIENT_BASE_STATE),
              alignof(::MVS_PREGAME_AMBIENT_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PREGAME_AMBIENT_DATA = EmptyType("MVS_PREGAME_AMBIENT_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PREGAME_AMBIENT_MULTI_DATA =
    EmptyType("MVS_PREGAME_AMBIENT_MULTI_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PREGAME_AMBIENT_STATE = EmptyType(
    "MVS_PREGAME_AMBIENT_STATE\0", sizeof(::MVS_PREGAME_AMBIENT_STATE), alignof(::MVS_PREGAME_AMBIENT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PREGAME_EXIT_INTERACTION = EmptyType("MVS_PREGAME_EXIT_INTERACTION\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PREGAME_HUDDLE =
    EmptyType("MVS_PREGAME_HUDDLE\0", sizeof(::MVS_PREGAME_HUDDLE), alignof(::MVS_PREGAME_HUDDLE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PREGAME_MULTI_AMBIENT_BASE_STATE =
    EmptyType("MVS_PREGAME_MULTI_AMBIENT_BASE_STATE\0", sizeof(::MVS_PREGAME_MULTI_AMBIENT_BASE_STATE),
              alignof(::MVS_PREGAME_MULTI_AMBIENT_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PREGAME_MULTI_AMBIENT_STATE =
    EmptyType("MVS_PREGAME_MULTI_AMBIENT_STATE\0", sizeof(::MVS_PREGAME_MULTI_AMBIENT_STATE),
              alignof(::MVS_PREGAME_MULTI_AMBIENT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PREGAME_SIG_ID = EmptyType("MVS_PREGAME_SIG_ID\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TALVEN_WALKON_LOBBY_ANIM_STATE =
    EmptyType("MVS_TALVEN_WALKON_LOBBY_ANIM_STATE\0", sizeof(::MVS_TALVEN_WALKON_LOBBY_ANIM_STATE),
              alignof(::MVS_TALVEN_WALKON_LOBBY_ANIM_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TALVEN_WALKON_LOBBY_EXIT_STATE =
    EmptyType("MVS_TALVEN_WALKON_LOBBY_EXIT_STATE\0", sizeof(::MVS_TALVEN_WALKON_LOBBY_EXIT_STATE),
              alignof(::MVS_TALVEN_WALKON_LOBBY_EXIT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PUMPFAKE_DATA = EmptyType("MVS_PUMPFAKE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PUMP_FAKE_STATE =
    EmptyType("MVS_PUMP_FAKE_STATE\0", sizeof(::MVS_PUMP_FAKE_STATE), alignof(::MVS_PUMP_FAKE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PUMP_UP_CROWD_STATE =
    EmptyType("MVS_PUMP_UP_CROWD_STATE\0", sizeof(::MVS_PUMP_UP_CROWD_STATE), alignof(::MVS_PUMP_UP_CROWD_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_PUTBACK_STATE =
    EmptyType("MVS_PUTBACK_STATE\0", sizeof(::MVS_PUTBACK_STATE), alignof(::MVS_PUTBACK_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_QUICK_INBOUNDS_PASS_STATE =
    EmptyType("MVS_QUICK_INBOUNDS_PASS_STATE\0", sizeof(::MVS_QUICK_INBOUNDS_PASS_STATE),
              alignof(::MVS_QUICK_INBOUNDS_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_QUICK_SUB_CUT_STATE =
    EmptyType("MVS_QUICK_SUB_CUT_STATE\0", sizeof(::MVS_QUICK_SUB_CUT_STATE), alignof(::MVS_QUICK_SUB_CUT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_QUICK_SUB_START_STATE = EmptyType(
    "MVS_QUICK_SUB_START_STATE\0", sizeof(::MVS_QUICK_SUB_START_STATE), alignof(::MVS_QUICK_SUB_START_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REACTION_POINT = EmptyType("MVS_REACTION_POINT\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REACT_COACH_ENTER = EmptyType("MVS_REACT_COACH_ENTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REBOUND_DATA = EmptyType("MVS_REBOUND_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REBOUND_LINK_DATA = EmptyType("MVS_REBOUND_LINK_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REBOUND_LINK_STATE =
    EmptyType("MVS_REBOUND_LINK_STATE\0", sizeof(::MVS_REBOUND_LINK_STATE), alignof(::MVS_REBOUND_LINK_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REBOUND_STATE =
    EmptyType("MVS_REBOUND_STATE\0", sizeof(::MVS_REBOUND_STATE), alignof(::MVS_REBOUND_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_RECEIVER_CATCH_STATE =
    EmptyType("MVS_RECEIVER_CATCH_STATE\0", sizeof(::MVS_RECEIVER_CATCH_STATE), alignof(::MVS_RECEIVER_CATCH_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_RECEIVER_WAIT_STATE =
    EmptyType("MVS_RECEIVER_WAIT_STATE\0", sizeof(::MVS_RECEIVER_WAIT_STATE), alignof(::MVS_RECEIVER_WAIT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_RECENT_ANIMATIONS = EmptyType("MVS_RECENT_ANIMATIONS\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_RECENT_ANIMATIONS____t = EmptyType("MVS_RECENT_ANIMATIONS::__t\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REFEREE_COMPONENT =
    EmptyType("MVS_REFEREE_COMPONENT\0", sizeof(::MVS_REFEREE_COMPONENT), alignof(::MVS_REFEREE_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REFEREE_JUMP_BALL_COMPONENT =
    EmptyType("MVS_REFEREE_JUMP_BALL_COMPONENT\0", sizeof(::MVS_REFEREE_JUMP_BALL_COMPONENT),
              alignof(::MVS_REFEREE_JUMP_BALL_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REFEREE_MAKE_CALL_BASE_STATE =
    EmptyType("MVS_REFEREE_MAKE_CALL_BASE_STATE\0", sizeof(::MVS_REFEREE_MAKE_CALL_BASE_STATE),
              alignof(::MVS_REFEREE_MAKE_CALL_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REFEREE_MAKE_CALL_STATE = EmptyType(
    "MVS_REFEREE_MAKE_CALL_STATE\0", sizeof(::MVS_REFEREE_MAKE_CALL_STATE), alignof(::MVS_REFEREE_MAKE_CALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REFEREE_MAKE_CALL_SUB_STATE =
    EmptyType("MVS_REFEREE_MAKE_CALL_SUB_STATE\0", sizeof(::MVS_REFEREE_MAKE_CALL_SUB_STATE),
              alignof(::MVS_REFEREE_MAKE_CALL_SUB_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REFEREE_REVIEW_COMPONENT =
    EmptyType("MVS_REFEREE_REVIEW_COMPONENT\0", sizeof(::MVS_REFEREE_REVIEW_COMPONENT),
              alignof(::MVS_REFEREE_REVIEW_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REFEREE_TOSS_JUMP_BALL_STATE =
    EmptyType("MVS_REFEREE_TOSS_JUMP_BALL_STATE\0", sizeof(::MVS_REFEREE_TOSS_JUMP_BALL_STATE),
              alignof(::MVS_REFEREE_TOSS_JUMP_BALL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REF_ANNOUNCE_FREE_THROW = EmptyType(
    "MVS_REF_ANNOUNCE_FREE_THROW\0", sizeof(::MVS_REF_ANNOUNCE_FREE_THROW), alignof(::MVS_REF_ANNOUNCE_FREE_THROW), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REF_MAKE_CALL_DATA = EmptyType("MVS_REF_MAKE_CALL_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REVIEW_NULL_STATE =
    EmptyType("MVS_REVIEW_NULL_STATE\0", sizeof(::MVS_REVIEW_NULL_STATE), alignof(::MVS_REVIEW_NULL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_REVIEW_STATE =
    EmptyType("MVS_REVIEW_STATE\0", sizeof(::MVS_REVIEW_STATE), alignof(::MVS_REVIEW_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ROTATION_AUGMENT_ANIMTIME = EmptyType("MVS_ROTATION_AUGMENT_ANIMTIME\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SCORING_GATHER_STATE =
    EmptyType("MVS_SCORING_GATHER_STATE\0", sizeof(::MVS_SCORING_GATHER_STATE), alignof(::MVS_SCORING_GATHER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SCORING_STATE =
    EmptyType("MVS_SCORING_STATE\0", sizeof(::MVS_SCORING_STATE), alignof(::MVS_SCORING_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SCREEN_DEFENSE_STATE = EmptyType("MVS_SCREEN_DEFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SCREEN_OFFENSE_STATE = EmptyType("MVS_SCREEN_OFFENSE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SELF_OOP_FINISH_STATE = EmptyType(
    "MVS_SELF_OOP_FINISH_STATE\0", sizeof(::MVS_SELF_OOP_FINISH_STATE), alignof(::MVS_SELF_OOP_FINISH_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SELF_OOP_GATHER_STATE = EmptyType(
    "MVS_SELF_OOP_GATHER_STATE\0", sizeof(::MVS_SELF_OOP_GATHER_STATE), alignof(::MVS_SELF_OOP_GATHER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOOTAROUND_STRETCH =
    EmptyType("MVS_SHOOTAROUND_STRETCH\0", sizeof(::MVS_SHOOTAROUND_STRETCH), alignof(::MVS_SHOOTAROUND_STRETCH), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOOTER_SHOVE_REACTION_STATE =
    EmptyType("MVS_SHOOTER_SHOVE_REACTION_STATE\0", sizeof(::MVS_SHOOTER_SHOVE_REACTION_STATE),
              alignof(::MVS_SHOOTER_SHOVE_REACTION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_ANTICHEAT_FACTOR_PROVIDER =
    EmptyType("MVS_SHOT_ANTICHEAT_FACTOR_PROVIDER\0", sizeof(::MVS_SHOT_ANTICHEAT_FACTOR_PROVIDER),
              alignof(::MVS_SHOT_ANTICHEAT_FACTOR_PROVIDER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_COLLISION_DATA = EmptyType("MVS_SHOT_COLLISION_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_COMPOSITOR__TIMING_DATA =
    EmptyType("MVS_SHOT_COMPOSITOR::TIMING_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_CONTACT_INFO = EmptyType("MVS_SHOT_CONTACT_INFO\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_FROM_POST_STATE =
    EmptyType("MVS_SHOT_FROM_POST_STATE\0", sizeof(::MVS_SHOT_FROM_POST_STATE), alignof(::MVS_SHOT_FROM_POST_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_MODIFIERS__SHOOTING_RHYTHM_DATA =
    EmptyType("MVS_SHOT_MODIFIERS::SHOOTING_RHYTHM_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_OUTCOME =
    EmptyType("MVS_SHOT_OUTCOME\0", sizeof(::MVS_SHOT_OUTCOME), alignof(::MVS_SHOT_OUTCOME), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_SELECTION_STATE =
    EmptyType("MVS_SHOT_SELECTION_STATE\0", sizeof(::MVS_SHOT_SELECTION_STATE), alignof(::MVS_SHOT_SELECTION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_TRIGGER_DATA = EmptyType("MVS_SHOT_TRIGGER_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_TURN_CONTROLLER = EmptyType("MVS_SHOT_TURN_CONTROLLER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOVE_2P_STATE =
    EmptyType("MVS_SHOVE_2P_STATE\0", sizeof(::MVS_SHOVE_2P_STATE), alignof(::MVS_SHOVE_2P_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOVE_2P_STATE__PARAMS = EmptyType("MVS_SHOVE_2P_STATE::PARAMS\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOVE_DISPATCH_STATE =
    EmptyType("MVS_SHOVE_DISPATCH_STATE\0", sizeof(::MVS_SHOVE_DISPATCH_STATE), alignof(::MVS_SHOVE_DISPATCH_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOVE_STATE =
    EmptyType("MVS_SHOVE_STATE\0", sizeof(::MVS_SHOVE_STATE), alignof(::MVS_SHOVE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SHUFFLE_STOP = EmptyType("MVS_SHUFFLE_STOP\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SIDELINE_ACTOR_AUTO_COLLISION_PARTNER_STATE = EmptyType(
    "MVS_SIDELINE_ACTOR_AUTO_COLLISION_PARTNER_STATE\0", sizeof(::MVS_SIDELINE_ACTOR_AUTO_COLLISION_PARTNER_STATE),
    alignof(::MVS_SIDELINE_ACTOR_AUTO_COLLISION_PARTNER_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SIDELINE_ACTOR_AUTO_COLLISION_STATE =
    EmptyType("MVS_SIDELINE_ACTOR_AUTO_COLLISION_STATE\0", sizeof(::MVS_SIDELINE_ACTOR_AUTO_COLLISION_STATE),
              alignof(::MVS_SIDELINE_ACTOR_AUTO_COLLISION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SIDELINE_COLLISION_STATE =
    EmptyType("MVS_SIDELINE_COLLISION_STATE\0", sizeof(::MVS_SIDELINE_COLLISION_STATE),
              alignof(::MVS_SIDELINE_COLLISION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SIDELINE_DATA = EmptyType("MVS_SIDELINE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SIGN_OUT_SIDELINE = EmptyType("MVS_SIGN_OUT_SIDELINE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SIT_DOWN =
    EmptyType("MVS_SIT_DOWN\0", sizeof(::MVS_SIT_DOWN), alignof(::MVS_SIT_DOWN), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SIT_LOOP =
    EmptyType("MVS_SIT_LOOP\0", sizeof(::MVS_SIT_LOOP), alignof(::MVS_SIT_LOOP), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SLOWDOWN_DATA = EmptyType("MVS_SLOWDOWN_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SLOW_DOWN_COMPONENT =
    EmptyType("MVS_SLOW_DOWN_COMPONENT\0", sizeof(::MVS_SLOW_DOWN_COMPONENT), alignof(::MVS_SLOW_DOWN_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SLOW_DOWN_STATE =
    EmptyType("MVS_SLOW_DOWN_STATE\0", sizeof(::MVS_SLOW_DOWN_STATE), alignof(::MVS_SLOW_DOWN_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SPRINT_STATE =
    EmptyType("MVS_SPRINT_STATE\0", sizeof(::MVS_SPRINT_STATE), alignof(::MVS_SPRINT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SQUAT_STATE =
    EmptyType("MVS_SQUAT_STATE\0", sizeof(::MVS_SQUAT_STATE), alignof(::MVS_SQUAT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STAND_IN_PLACE = EmptyType("MVS_STAND_IN_PLACE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STAND_READY_SHOOT_STATE = EmptyType(
    "MVS_STAND_READY_SHOOT_STATE\0", sizeof(::MVS_STAND_READY_SHOOT_STATE), alignof(::MVS_STAND_READY_SHOOT_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STAND_UP_DISPATCH_STATE = EmptyType(
    "MVS_STAND_UP_DISPATCH_STATE\0", sizeof(::MVS_STAND_UP_DISPATCH_STATE), alignof(::MVS_STAND_UP_DISPATCH_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STAND_UP_FROM_SEAT =
    EmptyType("MVS_STAND_UP_FROM_SEAT\0", sizeof(::MVS_STAND_UP_FROM_SEAT), alignof(::MVS_STAND_UP_FROM_SEAT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STEAL_2P_BASE_STATE =
    EmptyType("MVS_STEAL_2P_BASE_STATE\0", sizeof(::MVS_STEAL_2P_BASE_STATE), alignof(::MVS_STEAL_2P_BASE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STEAL_2P_DATA = EmptyType("MVS_STEAL_2P_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STEAL_2P_DEFENSE_STATE = EmptyType(
    "MVS_STEAL_2P_DEFENSE_STATE\0", sizeof(::MVS_STEAL_2P_DEFENSE_STATE), alignof(::MVS_STEAL_2P_DEFENSE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STEAL_2P_OFFENSE_STATE = EmptyType(
    "MVS_STEAL_2P_OFFENSE_STATE\0", sizeof(::MVS_STEAL_2P_OFFENSE_STATE), alignof(::MVS_STEAL_2P_OFFENSE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STEAL_BALL_COMPONENT =
    EmptyType("MVS_STEAL_BALL_COMPONENT\0", sizeof(::MVS_STEAL_BALL_COMPONENT), alignof(::MVS_STEAL_BALL_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STEAL_BALL_DATA = EmptyType("MVS_STEAL_BALL_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STEAL_BALL_USER_DATA__DATA_FILTER =
    EmptyType("MVS_STEAL_BALL_USER_DATA::DATA_FILTER\0", sizeof(::MVS_STEAL_BALL_USER_DATA::DATA_FILTER),
              alignof(::MVS_STEAL_BALL_USER_DATA::DATA_FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STEAL_DISPATCH_STATE =
    EmptyType("MVS_STEAL_DISPATCH_STATE\0", sizeof(::MVS_STEAL_DISPATCH_STATE), alignof(::MVS_STEAL_DISPATCH_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STEAL_PASS_DATA = EmptyType("MVS_STEAL_PASS_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STEAL_PASS_STATE =
    EmptyType("MVS_STEAL_PASS_STATE\0", sizeof(::MVS_STEAL_PASS_STATE), alignof(::MVS_STEAL_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STEAL_STATE =
    EmptyType("MVS_STEAL_STATE\0", sizeof(::MVS_STEAL_STATE), alignof(::MVS_STEAL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STORY_CROWD_CHEER =
    EmptyType("MVS_STORY_CROWD_CHEER\0", sizeof(::MVS_STORY_CROWD_CHEER), alignof(::MVS_STORY_CROWD_CHEER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STORY_CROWD_SIT =
    EmptyType("MVS_STORY_CROWD_SIT\0", sizeof(::MVS_STORY_CROWD_SIT), alignof(::MVS_STORY_CROWD_SIT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STORY_CROWD_SIT_DOWN =
    EmptyType("MVS_STORY_CROWD_SIT_DOWN\0", sizeof(::MVS_STORY_CROWD_SIT_DOWN), alignof(::MVS_STORY_CROWD_SIT_DOWN), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STORY_CROWD_STAND =
    EmptyType("MVS_STORY_CROWD_STAND\0", sizeof(::MVS_STORY_CROWD_STAND), alignof(::MVS_STORY_CROWD_STAND), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STORY_CROWD_STAND_UP =
    EmptyType("MVS_STORY_CROWD_STAND_UP\0", sizeof(::MVS_STORY_CROWD_STAND_UP), alignof(::MVS_STORY_CROWD_STAND_UP), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STORY_SCENE_STATE = EmptyType("MVS_STORY_SCENE_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STRIP_DEFENSE_STATE =
    EmptyType("MVS_STRIP_DEFENSE_STATE\0", sizeof(::MVS_STRIP_DEFENSE_STATE), alignof(::MVS_STRIP_DEFENSE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STRIP_OFFENSE_STATE =
    EmptyType("MVS_STRIP_OFFENSE_STATE\0", sizeof(::MVS_STRIP_OFFENSE_STATE), alignof(::MVS_STRIP_OFFENSE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STUMBLE_DATA_FILTER =
    EmptyType("MVS_STUMBLE_DATA_FILTER\0", sizeof(::MVS_STUMBLE_DATA_FILTER), alignof(::MVS_STUMBLE_DATA_FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_STUMBLE_USER_DATA =
    EmptyType("MVS_STUMBLE_USER_DATA\0", sizeof(::MVS_STUMBLE_USER_DATA), alignof(::MVS_STUMBLE_USER_DATA), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SUBSTITUTIONS_COMPONENT = EmptyType(
    "MVS_SUBSTITUTIONS_COMPONENT\0", sizeof(::MVS_SUBSTITUTIONS_COMPONENT), alignof(::MVS_SUBSTITUTIONS_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_SUPER_TUNNEL_LOOP = EmptyType("MVS_SUPER_TUNNEL_LOOP\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TAKE_CHARGE_COLLISION_STATE =
    EmptyType("MVS_TAKE_CHARGE_COLLISION_STATE\0", sizeof(::MVS_TAKE_CHARGE_COLLISION_STATE),
              alignof(::MVS_TAKE_CHARGE_COLLISION_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TARGETING_CACHE =
    EmptyType("MVS_TARGETING_CACHE\0", sizeof(::MVS_TARGETING_CACHE), alignof(::MVS_TARGETING_CACHE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TARGETING_CACHE_ENTRY = EmptyType("MVS_TARGETING_CACHE_ENTRY\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TARGETING_CACHE_POTENTIAL_RECEIVER =
    EmptyType("MVS_TARGETING_CACHE_POTENTIAL_RECEIVER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TEASER_AMBIENT_STATE = EmptyType("MVS_TEASER_AMBIENT_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TEASER_MULTI_AMBIENT_STATE =
    EmptyType("MVS_TEASER_MULTI_AMBIENT_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_THROW_STATE =
    EmptyType("MVS_THROW_STATE\0", sizeof(::MVS_THROW_STATE), alignof(::MVS_THROW_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TIP_BALL_DATA = EmptyType("MVS_TIP_BALL_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TIP_LOSS_STATE =
    EmptyType("MVS_TIP_LOSS_STATE\0", sizeof(::MVS_TIP_LOSS_STATE), alignof(::MVS_TIP_LOSS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TIP_LOSS_STATE__FILTER = EmptyType(
    "MVS_TIP_LOSS_STATE::FILTER\0", sizeof(::MVS_TIP_LOSS_STATE::FILTER), alignof(::MVS_TIP_LOSS_STATE::FILTER), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TIP_STATE =
    EmptyType("MVS_TIP_STATE\0", sizeof(::MVS_TIP_STATE), alignof(::MVS_TIP_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ZTWORLD_PRIZEWHEEL_STATE =
    EmptyType("MVS_ZTWORLD_PRIZEWHEEL_STATE\0", sizeof(::MVS_ZTWORLD_PRIZEWHEEL_STATE),
              alignof(::MVS_ZTWORLD_PRIZEWHEEL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_ZTZONE_VIREDURE_STATE = EmptyType(
    "MVS_ZTZONE_VIREDURE_STATE\0", sizeof(::MVS_ZTZONE_VIREDURE_STATE), alignof(::MVS_ZTZONE_VIREDURE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TRAMPOLINE_COMPONENT =
    EmptyType("MVS_TRAMPOLINE_COMPONENT\0", sizeof(::MVS_TRAMPOLINE_COMPONENT), alignof(::MVS_TRAMPOLINE_COMPONENT), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TRAMPOLINE_DISPATCH_STATE =
    EmptyType("MVS_TRAMPOLINE_DISPATCH_STATE\0", sizeof(::MVS_TRAMPOLINE_DISPATCH_STATE),
              alignof(::MVS_TRAMPOLINE_DISPATCH_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TRAMPOLINE_ENTRY_STATE = EmptyType(
    "MVS_TRAMPOLINE_ENTRY_STATE\0", sizeof(::MVS_TRAMPOLINE_ENTRY_STATE), alignof(::MVS_TRAMPOLINE_ENTRY_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TRAMPOLINE_ENTRY_STATE_DATA =
    EmptyType("MVS_TRAMPOLINE_ENTRY_STATE_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TRAMPOLINE_LAUNCH_DATA = EmptyType(
    "MVS_TRAMPOLINE_LAUNCH_DATA\0", sizeof(::MVS_TRAMPOLINE_LAUNCH_DATA), alignof(::MVS_TRAMPOLINE_LAUNCH_DATA), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TRAMPOLINE_LAUNCH_STATE = EmptyType(
    "MVS_TRAMPOLINE_LAUNCH_STATE\0", sizeof(::MVS_TRAMPOLINE_LAUNCH_STATE), alignof(::MVS_TRAMPOLINE_LAUNCH_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TRAMPOLINE_MOVE_DATA =
    EmptyType("MVS_TRAMPOLINE_MOVE_DATA\0", sizeof(::MVS_TRAMPOLINE_MOVE_DATA), alignof(::MVS_TRAMPOLINE_MOVE_DATA), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TREADMILL_STATE =
    EmptyType("MVS_TREADMILL_STATE\0", sizeof(::MVS_TREADMILL_STATE), alignof(::MVS_TREADMILL_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TREASURE_MAP =
    EmptyType("MVS_TREASURE_MAP\0", sizeof(::MVS_TREASURE_MAP), alignof(::MVS_TREASURE_MAP), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TROPHY_PRES_MULTI_STATE = EmptyType(
    "MVS_TROPHY_PRES_MULTI_STATE\0", sizeof(::MVS_TROPHY_PRES_MULTI_STATE), alignof(::MVS_TROPHY_PRES_MULTI_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_TROPHY_PRES_SINGLE_STATE =
    EmptyType("MVS_TROPHY_PRES_SINGLE_STATE\0", sizeof(::MVS_TROPHY_PRES_SINGLE_STATE),
              alignof(::MVS_TROPHY_PRES_SINGLE_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_USER_ENTER = EmptyType("MVS_USER_ENTER\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_VERTICAL_JUMP =
    EmptyType("MVS_VERTICAL_JUMP\0", sizeof(::MVS_VERTICAL_JUMP), alignof(::MVS_VERTICAL_JUMP), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_VULNERABILITY_DATA = EmptyType("MVS_VULNERABILITY_DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_VULNERABILITY_DATA__DATA = EmptyType("MVS_VULNERABILITY_DATA::DATA\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_WALK_THE_DOG_PASS_STATE = EmptyType(
    "MVS_WALK_THE_DOG_PASS_STATE\0", sizeof(::MVS_WALK_THE_DOG_PASS_STATE), alignof(::MVS_WALK_THE_DOG_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_WALL_PASS_STATE =
    EmptyType("MVS_WALL_PASS_STATE\0", sizeof(::MVS_WALL_PASS_STATE), alignof(::MVS_WALL_PASS_STATE), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_WALL_STRETCH_STATE = EmptyType("MVS_WALL_STRETCH_STATE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION k_MVS_WAVE_AT_DOOR =
    EmptyType("MVS_WAVE_AT_DOOR\0", sizeof(::MVS_WAVE_AT_DOOR), alignof(::MVS_WAVE_AT_DOOR), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_WAVE_TO_OTHER_COACH =
    EmptyType("MVS_WAVE_TO_OTHER_COACH\0", sizeof(::MVS_WAVE_TO_OTHER_COACH), alignof(::MVS_WAVE_TO_OTHER_COACH), P);

XQREFLECTION_TYPE_REGISTRATION k_MVS_WINDOWED_SHOT_DEFENSE = EmptyType("MVS_WINDOWED_SHOT_DEFENSE\0", 0, 1, 0);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_MVS_STATE,
    &k_MVS_QLX_STATE,
    &k_MVS_STATE_INFO,
    &k_MVS_ACTOR_DATA,
    &k_MVS_QLX_ACTOR_DATA,
    &k_MVS_MOTION_ACTOR_DATA,
    &k_MVS_MOTION_STATE_DATA,
    &k_MVS_MOTION_CONTROL,
    &k_MVS_MOMENTUM_DATA,
    &k_MVS_MOTION_FILTER,
    &k_MVS_MOTION_DESTINATION_BASE,
    &k_MVS_ONESHOT_CONTEXT_AGENT,
    &k_MVS_MM2_STATE,
    &k_MVS_MM2_STEERING_TUNING,
    &k_MVS_MM2_SCORE_BREAKDOWN,
    &k_MVS_SHOT_DATA,
    &k_MVS_SHOT_RELEASE_DATA,
    &k_MVS_SHOT_TIMING,
    &k_MVS_SHOT_AIMING,
    &k_MVS_SHOT_SUCCESS_MODIFIERS,
    &k_MVS_SHOT_METER_DATA,
    &k_MVS_SHOT_COMPOSITOR,
    &k_MVS_SHOT_MODIFIERS,
    &k_MVS_SHOT_SELECTION_PARAMS,
    &k_MVS_BALL_PARAMS,
    &k_MVS_TIPOFF_SYSTEM,
    &k_AI_MVS_BALL_COMPONENT,
    &k_MVS_2P_COLLISION_STATE,
    &k_MVS_2P_GET_UP_STATE,
    &k_MVS_2P_INJURED_GET_UP_STATE,
    &k_MVS_2P_STEAL_COMPONENT,
    &k_MVS_AGILITY_CUT,
    &k_MVS_ALLEYOOP_DATA,
    &k_MVS_ALLEYOOP_TO_SELF_DATA,
    &k_MVS_ALLEY_OOP_OUT_OF_SHOT_STATE,
    &k_MVS_ALLEY_OOP_PASS_STATE,
    &k_MVS_ALLEY_OOP_RELEASE_DATA,
    &k_MVS_AMBIENT_COMMON_COMPONENT,
    &k_MVS_AMBIENT_JOG_LAUNCH_STATE,
    &k_MVS_AMBIENT_JOG_RESULT,
    &k_MVS_AMBIENT_JOG_STATE,
    &k_MVS_AMBIENT_PERFORMANCE_STATE2,
    &k_MVS_AMBIENT_STAND_PERFORMANCE_STATE,
    &k_MVS_AMBIENT_STAND_STATE,
    &k_MVS_ANIM_GRAPH_BASE_STATE,
    &k_MVS_ANIM_GRAPH_FILTERED_STATE,
    &k_MVS_ANIM_GRAPH_MULTI_DEFENSE_BASE_STATE,
    &k_MVS_ANIM_GRAPH_MULTI_DEF_DATA,
    &k_MVS_ANNOUNCER_SIT_STATE,
    &k_MVS_AOOP_BASE_STATE,
    &k_MVS_AOOP_FINISH_STATE,
    &k_MVS_AOOP_MISS_STATE,
    &k_MVS_AOOP_RUN_STATE,
    &k_MVS_AVOID_GOALTEND_STATE,
    &k_MVS_AVOID_GOALTEND_STATE_DATA,
    &k_MVS_BACK_IT_UP_STATE,
    &k_MVS_BALL_HANDLER_STATE,
    &k_MVS_BALL_HANDLER_STATE____t,
    &k_MVS_BALL_HIT_NODE_PARAMS,
    &k_MVS_BALL_SAVE_STATE,
    &k_MVS_BATTLE_ROPE,
    &k_MVS_BENCH_AMBIENT_BASE_STATE,
    &k_MVS_BENCH_AMBIENT_DATA,
    &k_MVS_BENCH_AUTO_COLLISION_STATE,
    &k_MVS_BENCH_COMPONENT,
    &k_MVS_BENCH_MULTI_ONE_SHOT_STATE,
    &k_MVS_BENCH_MULTI_SIT,
    &k_MVS_BENCH_ONE_SHOT_STATE,
    &k_MVS_BENCH_PLAYER_SIT_STATE,
    &k_MVS_BENCH_PRESS_STATE,
    &k_MVS_BENCH_SIT_DOWN_STATE,
    &k_MVS_BENCH_SQUAT_STATE,
    &k_MVS_BENCH_STAND_UP_STATE,
    &k_MVS_BIG_TOP_MIRROR_POSE,
    &k_MVS_BLOCK_BALL_COLLISION_DATA,
    &k_MVS_BLOCK_BASE_STATE,
    &k_MVS_BLOCK_COLLISION_BASE_STATE,
    &k_MVS_BLOCK_COLLISION_DATA,
    &k_MVS_BLOCK_COLLISION_MODEL,
    &k_MVS_BLOCK_GATHER_STATE,
    &k_MVS_BLOCK_NO_JUMP_CONTEST_BASE_STATE,
    &k_MVS_BLOCK_NO_JUMP_CONTEST_STATE,
    &k_MVS_BLOCK_NO_JUMP_CONTEST_WEAK_STATE,
    &k_MVS_BLOCK_SHOT_COMPONENT,
    &k_MVS_BLOCK_SHOT_STATE,
    &k_MVS_BLOCK_STATE_DATA,
    &k_MVS_BODYUP_DEFENSE_STATE,
    &k_MVS_BODYUP_OFFENSE_STATE,
    &k_MVS_HARVELL_SIDELINE_STATE,
    &k_MVS_BOXOUT_BATTLE_STATE,
    &k_MVS_BOXOUT_DATA,
    &k_MVS_BOX_STATE,
    &k_MVS_CAGE_COLLISION_STATE,
    &k_MVS_CAMERAMAN_AMBIENT_STATE,
    &k_MVS_CAMERAMAN_LOOP,
    &k_MVS_CAMERAMAN_ONESHOT,
    &k_MVS_CAMERAMAN_SIT_DOWN_STATE,
    &k_MVS_CAMERAMAN_SIT_STATE,
    &k_MVS_CAMERAMAN_STAND_UP_STATE,
    &k_MVS_CAMERA_ACTION,
    &k_MVS_CATCH_BALL_COMPONENT,
    &k_MVS_CATCH_BALL_STATE,
    &k_MVS_CATCH_BASE_STATE,
    &k_MVS_CATCH_DATA,
    &k_MVS_CELEBRATION_STATE,
    &k_MVS_CHANGE_SHOT_DATA,
    &k_MVS_CHEERLEADER_ONESHOT,
    &k_MVS_CHEERLEADER_TSHIRT_TOSS_STATE,
    &k_MVS_CHEERLEADER_TSHIRT_TOSS_STATE__TOSS_DATA,
    &k_MVS_CLEAN_WEIGHT_STATE,
    &k_MVS_CLEAROUT_STATE,
    &k_MVS_COACH_AMBIENT_MOVE_STATE,
    &k_MVS_COACH_ENTER,
    &k_MVS_COACH_IDLE,
    &k_MVS_COACH_SHOOT,
    &k_MVS_COACH_SIT_STATE,
    &k_MVS_COACH_START_DRILL,
    &k_MVS_COLLISION_ANGLE_FILTER,
    &k_MVS_COLLISION_DATA,
    &k_MVS_COLLISION_FLOPID_FILTER,
    &k_MVS_COLLISION_MODEL,
    &k_MVS_COLLISION_SCORE_TABLE_STATE,
    &k_MVS_COLLISION_SIDELINE_OBJECT_STATE,
    &k_MVS_COLLISION_STANCHION_STATE,
    &k_MVS_COLLISION_STATE,
    &k_MVS_COMBINE_INTRO,
    &k_MVS_CONTACT_SHOT_BLOCK_STATE,
    &k_MVS_CONTACT_SHOT_DEFENSE_STATE,
    &k_MVS_CONTACT_SHOT_DEF_DATA,
    &k_MVS_CONTEST_SHOT,
    &k_MVS_CROWD_DUDE_STATE,
    &k_MVS_DAILY_PICK_EM_STATE,
    &k_MVS_DIVE_FOR_BALL_BASE_STATE,
    &k_MVS_DIVE_FOR_BALL_PASS_STATE,
    &k_MVS_DIVE_FOR_BALL_SHOOT_STATE,
    &k_MVS_DIVE_FOR_BALL_SITTING_STATE,
    &k_MVS_DIVE_FOR_BALL_STATE,
    &k_MVS_DIVE_FOR_BALL_THROW_BALL_STATE,
    &k_MVS_DIVE_FOR_BALL_TIE_UP_STATE,
    &k_MVS_DODGEBALL_ATTACK_ONESHOT,
    &k_MVS_DODGEBALL_HEAVY_DODGE_ONESHOT,
    &k_MVS_DOUBLE_TEAM_BASE_STATE,
    &k_MVS_DOUBLE_TEAM_BASE_STATE__STATE_DATA,
    &k_MVS_DOUBLE_TEAM_DATA,
    &k_MVS_DOUBLE_TEAM_DATA__INFO,
    &k_MVS_DOUBLE_TEAM_DEFENSE_STATE,
    &k_MVS_DOUBLE_TEAM_ESCAPE_DATA,
    &k_MVS_DOUBLE_TEAM_ESCAPE_DATA__ESCAPE_FILTER,
    &k_MVS_DOUBLE_TEAM_OFFENSE_STATE,
    &k_MVS_DOUBLE_TEAM_PASS_STATE,
    &k_MVS_DOUBLE_TEAM_USER_DATA,
    &k_MVS_DOUBLE_TEAM_USER_DATA__BASE_FILTER,
    &k_MVS_DOUBLE_TEAM_USER_DATA__FIT_FILTER,
    &k_MVS_DOUBLE_TEAM_USER_DATA__OOB_FILTER,
    &k_MVS_DRILL_AMBIENT_STATE,
    &k_MVS_DRILL_CELEBRATION_STATE,
    &k_MVS_DRILL_DRINK,
    &k_MVS_DRILL_HUDDLE,
    &k_MVS_DRILL_INTERVIEW,
    &k_MVS_DRILL_LOOP,
    &k_MVS_DRILL_MULTI,
    &k_MVS_DRINK_STATE,
    &k_MVS_DROP_BALL_STATE,
    &k_MVS_DUMBBELL_STATE,
    &k_MVS_DUNKCONTEST_AMBIENT_DATA,
    &k_MVS_DUNKCONTEST_DATA,
    &k_MVS_DUNK_AMBIENT_STATE,
    &k_MVS_DUNK_CELEBRATE_STATE,
    &k_MVS_DUNK_CONTEST_BASE_STATE,
    &k_MVS_DUNK_CONTEST_STATE,
    &k_MVS_DUNK_CONTEST_STATE_COMPONENT,
    &k_MVS_DUNK_INFO,
    &k_MVS_DUNK_ITERATOR,
    &k_MVS_DUNK_LAYUP_BASE_STATE,
    &k_MVS_DUNK_PHYSICS,
    &k_MVS_DUNK_PREVIEW_ITERATOR,
    &k_MVS_DUNK_PREVIEW_ITERATOR__DUNK_TABLE,
    &k_MVS_DUNK_SHOWOFF_PUTBACK_STATE,
    &k_MVS_DUNK_STATE,
    &k_MVS_DUNK_TARGET_DATA,
    &k_MVS_END_GAME_CELEBRATION_STATE,
    &k_MVS_END_GAME_NOTHING_PERFORMANCE_STATE,
    &k_MVS_END_GAME_PERFORMANCE_STATE,
    &k_MVS_ENTER_TRAINER,
    &k_MVS_ENTRANCE,
    &k_MVS_ENTRANCE_RESULT,
    &k_MVS_EVENT_LOBBY_ANIM_STATE,
    &k_MVS_EVENT_LOBBY_MULTI_ANIM_STATE,
    &k_MVS_EXIT_COURT_ONESHOT,
    &k_MVS_FAKE_PASS_STATE,
    &k_MVS_FLOP_DISPATCH_STATE,
    &k_MVS_FOUND_BALL_DATA,
    &k_MVS_FOUND_CACHE,
    &k_MVS_FOUND_MASCOT_ANIMATION,
    &k_MVS_FREEFALL__ALLEYOOP_STATE,
    &k_MVS_FREEFALL__AVOID_GOALTEND_STATE,
    &k_MVS_FREEFALL__BLOCK_STATE,
    &k_MVS_FREEFALL__DUNK_COLLISION_STATE,
    &k_MVS_FREEFALL__FREEFALL_STATE,
    &k_MVS_FREEFALL__LAYUP_COLLISION_STATE,
    &k_MVS_FREEFALL__OOP_COLLISION_DATA,
    &k_MVS_FREEFALL__OOP_COLLISION_STATE,
    &k_MVS_FREEFALL__REBOUND_STATE,
    &k_MVS_FREEFALL__SHOT_LANDING_STATE,
    &k_MVS_FREEFALL__SHOT_LANDING_STATE__SHOT_LANDING_CONFIG,
    &k_MVS_FREETHROW_SHOOT_ENDING_STATE,
    &k_MVS_FREE_THROW_BOXOUT_BASE_STATE,
    &k_MVS_FREE_THROW_BOXOUT_DEFENSE_STATE,
    &k_MVS_FREE_THROW_BOXOUT_OFFENSE_STATE,
    &k_MVS_FREE_THROW_CATCH_STATE,
    &k_MVS_FREE_THROW_PREROUTINE_STATE,
    &k_MVS_FREE_THROW_PREVIEW_DATA,
    &k_MVS_FREE_THROW_REACTION_STATE,
    &k_MVS_FREE_THROW_ROUTINE_WITH_BALL_STATE,
    &k_MVS_FREE_THROW_SET_STATE,
    &k_MVS_FREE_THROW_SHOOT_STATE,
    &k_MVS_FREE_THROW_WAIT_FOR_PASS_STATE,
    &k_MVS_FREE_THROW_WAIT_STATE,
    &k_MVS_FUMBLE_BALL_DATA,
    &k_MVS_FUMBLE_BALL_STATE,
    &k_MVS_GATHER_LOSE_BALL_DATA,
    &k_MVS_GATHER_LOSE_BALL_STATE,
    &k_MVS_BRISKOL_HAND_EYE_STATE,
    &k_MVS_BRISKOL_REACT_STATE,
    &k_MVS_GENERAL_MOVEMENT_STATE,
    &k_MVS_GETUP_DATA,
    &k_MVS_GETUP_USER_DATA,
    &k_MVS_GETUP_USER_DATA__LEGACY_FILTER,
    &k_MVS_GET_UP_STATE,
    &k_MVS_GET_UP_WAIT_STATE,
    &k_MVS_GRAB_ITEM,
    &k_MVS_GROUND_AUGMENT,
    &k_MVS_GROUND_AUGMENT_ANIMTIME,
    &k_MVS_HANDOFF_BASE_STATE,
    &k_MVS_HANDOFF_CATCH_STATE,
    &k_MVS_HANDOFF_MOVE_DATA,
    &k_MVS_HANDOFF_PASS_STATE,
    &k_MVS_HANDSHAKE,
    &k_MVS_HELICOPTER_RIDE,
    &k_MVS_HOPSTEP_2P_GATHER_STATE,
    &k_MVS_HOPSTEP_GATHER_STATE,
    &k_MVS_HURDLE_STATE,
    &k_MVS_IDLE_STATE,
    &k_MVS_IK_DATA,
    &k_MVS_INJURED_GET_UP_STATE,
    &k_MVS_INJURED_STATE,
    &k_MVS_INJURY_GETUP_DATA,
    &k_MVS_INTENTIONAL_FOUL_STATE,
    &k_MVS_ISO_CUT_DATA,
    &k_MVS_JOKE_STATE,
    &k_MVS_JUMPBALL_DATA,
    &k_MVS_JUMPBALL_FOUND_DATA,
    &k_MVS_JUMPBALL_STATE,
    &k_MVS_JUMPSHOT_BASE_STATE,
    &k_MVS_JUMPSHOT_VIREDURE_ONESHOT,
    &k_MVS_JUMPSHOT_STATE,
    &k_MVS_JUST_A_SHOT_SHOOT_STATE,
    &k_MVS_LADDER_STATE,
    &k_MVS_LAYUP_DUNK_1P_GATHER_STATE,
    &k_MVS_LAYUP_DUNK_2P_GATHER_STATE,
    &k_MVS_LAYUP_DUNK_GATHER_STATE,
    &k_MVS_LAYUP_STATE,
    &k_MVS_LEAVE_LOCKER_ROOM,
    &k_MVS_LEG_PRESS_STATE,
    &k_MVS_LOCKER_INTERACTION,
    &k_MVS_LOCKER_SIT,
    &k_MVS_LOCKER_SIT_DOWN,
    &k_MVS_LOCKER_SIT_DOWN_CANNED,
    &k_MVS_LOOK_WALL,
    &k_MVS_LOOSE_BALL_BASIC_BASE_STATE,
    &k_MVS_LOOSE_BALL_MOVE_BASE_STATE,
    &k_MVS_LOOSE_BALL_MOVE_DATA,
    &k_MVS_LOOSE_BALL_MOVE_LINK_DATA,
    &k_MVS_LOOSE_BALL_MOVE_LINK_STATE,
    &k_MVS_MASCOT_CHEER_STATE,
    &k_MVS_MASCOT_SPECIAL_ANIM_STATE,
    &k_MVS_MASCOT_SPECIAL_ANIM_STATE_DATA,
    &k_MVS_MEDICINE_BALL_STATE,
    &k_MVS_MINIGAME_PICKUP_ONESHOT,
    &k_MVS_MM2_BUCKET,
    &k_MVS_MM2_MOTION_STATE,
    &k_MVS_MM2_SEARCH_MATCH,
    &k_MVS_MM_MOTION_TARGET_FACING,
    &k_MVS_MOPBOY_CLEAN_STATE,
    &k_MVS_MOPBOY_STAND_STATE,
    &k_MVS_MOTION_ANGLE_DATA_FILTER,
    &k_MVS_MOTION_ANGLE_FILTER,
    &k_MVS_MOTION_ANIMATION_FILTER,
    &k_MVS_MOTION_ARCH_DESTINATION,
    &k_MVS_MOTION_BASIC_FLAG_FILTER,
    &k_MVS_MOTION_CATCH_DESTINATION__BASE_FILTER,
    &k_MVS_MOTION_CATCH_DESTINATION__PRE_FILTER,
    &k_MVS_MOTION_CATCH_DESTINATION__SEGMENT_FILTER,
    &k_MVS_MOTION_CATCH_DESTINATION__TIME_FILTER,
    &k_MVS_MOTION_DATA_FILTER,
    &k_MVS_MOTION_DEBUG_FILTER,
    &k_MVS_MOTION_DESTINATION_BASE__DEFAULT_FILTER,
    &k_MVS_MOTION_DESTINATION_FILTER,
    &k_MVS_MOTION_DESTINATION_NODE_FILTER,
    &k_MVS_MOTION_DUAL_NODE_FILTER,
    &k_MVS_MOTION_ELEVATOR_DESTINATION,
    &k_MVS_MOTION_ELEVATOR_DESTINATION__NODE_FILTER,
    &k_MVS_MOTION_EVENT_HANDLER,
    &k_MVS_MOTION_EXACT_ANGLE_FILTER,
    &k_MVS_MOTION_EXACT_STRING_FILTER,
    &k_MVS_MOTION_FIRST_NODE_FILTER,
    &k_MVS_MOTION_FLAG_SCORE_FILTER,
    &k_MVS_MOTION_FOLLOW_DESTINATION,
    &k_MVS_MOTION_LEGACY_FLAG_FILTER,
    &k_MVS_MOTION_LEGACY_FLAG_SCORE_FILTER,
    &k_MVS_MOTION_MOVIE_DATA_FILTER,
    &k_MVS_MOTION_NODE_DATA_LIST,
    &k_MVS_MOTION_NODE_DATA_LIST__MOTION_NODE_DATA_ARRAY,
    &k_MVS_MOTION_NO_NULL_FILTER,
    &k_MVS_MOTION_NULL_ANIMATION_FILTER,
    &k_MVS_MOTION_NULL_DESTINATION,
    &k_MVS_MOTION_PASS_THRU_FILTER,
    &k_MVS_MOTION_PERCH_DESTINATION,
    &k_MVS_MOTION_PERSISTENCE_FILTER,
    &k_MVS_MOTION_PET_DESTINATION,
    &k_MVS_MOTION_PRE_SCORING_FLAG_FILTER,
    &k_MVS_MOTION_PROPERTY_FILTER,
    &k_MVS_MOTION_RAMP_DESTINATION,
    &k_MVS_MOTION_REPORT_NULL_FILTER,
    &k_MVS_MOTION_STATE,
    &k_MVS_MOTION_STATE_FILTER,
    &k_MVS_MOTION_STOP_DESTINATION,
    &k_MVS_MOTION_STOP_DESTINATION__TARGET_NODE_FILTER,
    &k_MVS_MOTION_STRING_ONLY_FILTER,
    &k_MVS_MOTION_STRING_PRUNING_FILTER,
    &k_MVS_MOTION_TETHER_DESTINATION,
    &k_MVS_MOTION_TETHER_DESTINATION__NODE_FILTER,
    &k_MVS_MOTION_USER_DATA,
    &k_MVS_MOTION_USER_DATA_FILTER,
    &k_MVS_MOTION_USER_SCORE_FILTER,
    &k_MVS_MOTION_WALL_DESTINATION,
    &k_MVS_MOVE_BALL_DATA,
    &k_MVS_MULTI_ACTOR_STATE,
    &k_MVS_MULTI_ACTOR_TUNNEL,
    &k_MVS_MULTI_AMBIENT_DATA,
    &k_MVS_MULTI_AMBIENT_MOVE_DATA,
    &k_MVS_MULTI_AMBIENT_STATE,
    &k_MVS_MULTI_ANIM_BASE_DATA,
    &k_MVS_MULTI_ANIM_DATA,
    &k_MVS_MULTI_ANIM_MOVE_BASE_STATE,
    &k_MVS_MULTI_ANIM_MOVE_DATA,
    &k_MVS_MULTI_ANIM_RECORD,
    &k_MVS_MULTI_ANIM_STATE,
    &k_MVS_MULTI_CHEERLEADER,
    &k_MVS_MULTI_DATA,
    &k_MVS_MULTI_DATA__ACTOR_DATA,
    &k_MVS_MULTI_EJECTION,
    &k_MVS_MULTI_EJECTION_COMPONENT,
    &k_MVS_MULTI_END_GAME_COMPONENT,
    &k_MVS_MULTI_END_GAME_STATE,
    &k_MVS_MULTI_FRAME,
    &k_MVS_MULTI_FRAME__ACTOR_CONFIG,
    &k_MVS_MULTI_FREE_THROW_STATE,
    &k_MVS_MULTI_HUDDLE_COMPONENT,
    &k_MVS_MULTI_HUDDLE_STATE,
    &k_MVS_MULTI_INFO,
    &k_MVS_MULTI_INJURY_STATE,
    &k_MVS_MULTI_OVATION,
    &k_MVS_MULTI_PASS_MOVE_DATA,
    &k_MVS_MULTI_PASS_STATE,
    &k_MVS_MULTI_RESULT,
    &k_MVS_MULTI_SELECTION,
    &k_MVS_MULTI_WEIGHTS,
    &k_MVS_BRAMSEL_PREGAME,
    &k_MVS_QLX_MOTION_EVENT_HANDLER,
    &k_MVS_QLX_NULL_STATE,
    &k_MVS_NPC_SIT_STATE,
    &k_MVS_NPC_STAND_STATE,
    &k_MVS_OFFBALLISO_DEFENSE_STATE,
    &k_MVS_OFFBALLISO_OFFENSE_STATE,
    &k_MVS_OFFBALLISO_OFFENSE_STATE____t,
    &k_MVS_OFFBALL_2P_CATCH_DEFENSE_STATE,
    &k_MVS_OFFBALL_2P_CATCH_OFFENSE_STATE,
    &k_MVS_OFFBALL_CONTACT_DEFENSE_STATE,
    &k_MVS_OFFBALL_CONTACT_OFFENSE_STATE,
    &k_MVS_OFFBALL_DEFENSE_BASE_STATE,
    &k_MVS_OFFBALL_DENY_DEFENSE_STATE,
    &k_MVS_OFFBALL_DENY_OFFENSE_STATE,
    &k_MVS_OFFBALL_ISO_CUT_STATE,
    &k_MVS_OFFBALL_MOTION_STATE,
    &k_MVS_OFFBALL_MOTION_STATE____t,
    &k_MVS_OFFBALL_OFFENSE_BASE_STATE,
    &k_MVS_OFFBALL_POST_DEFENSE_STATE,
    &k_MVS_OFFBALL_POST_OFFENSE_STATE,
    &k_MVS_OFFENSE_STEAL_REACTION_STATE,
    &k_MVS_ONESHOT_AMBIENT_AGENT,
    &k_MVS_ONESHOT_AMBIENT_AGENT__FILTER,
    &k_MVS_ONESHOT_BUTTON_AGENT,
    &k_MVS_ONESHOT_COMMAND_AGENT,
    &k_MVS_ONESHOT_CONTEXT_AGENT__ARGUMENTS,
    &k_MVS_ONESHOT_CONTEXT_AGENT__CONTEXT_FILTER,
    &k_MVS_ONESHOT_CONTEXT_AGENT__DATA_FILTER,
    &k_MVS_ONESHOT_CONTEXT_AGENT__DATA_FLOAT_WINDOW_FILTER,
    &k_MVS_ONESHOT_CONTEXT_AGENT__PROPERTY_FILTER,
    &k_MVS_ONESHOT_DEFENDER_ANTICIPATE_AGENT,
    &k_MVS_ONESHOT_DEFENDER_FAKE_AGENT,
    &k_MVS_ONESHOT_DEFENSIVE_BREAKDOWN_AGENT,
    &k_MVS_ONESHOT_DRIBBLE_REACT_AGENT,
    &k_MVS_ONESHOT_DRIBBLE_REACT_AGENT__DATA_FILTER,
    &k_MVS_ONESHOT_GENERIC_AGENT,
    &k_MVS_ONESHOT_GESTURE_AGENT,
    &k_MVS_ONESHOT_PASS_AGENT,
    &k_MVS_ONESHOT_PASS_FLINCH_AGENT,
    &k_MVS_ONESHOT_PROXIMITY_AGENT,
    &k_MVS_ONESHOT_SHOT_FLINCH_AGENT,
    &k_MVS_ONESHOT_VISUAL_CUE_AGENT,
    &k_MVS_OPEN_DOOR_STATE,
    &k_MVS_PARK_DUNKSHOWOFF_DUNK_FAIL_STATE,
    &k_MVS_PARK_DUNKSHOWOFF_DUNK_STATE,
    &k_MVS_PARK_DUNKSHOWOFF_TOSS_BALL_STATE,
    &k_MVS_PASS_BASE_STATE,
    &k_MVS_PASS_FAKE_MOVE_DATA,
    &k_MVS_PASS_MOVE_DATA,
    &k_MVS_PASS_OUT_OF_FAKE_PASS_STATE,
    &k_MVS_PASS_OUT_OF_SHOT_ON_GROUND_STATE,
    &k_MVS_PASS_OUT_OF_SHOT_STATE,
    &k_MVS_PASS_STATE,
    &k_MVS_PASS_TO_SPACE_STATE,
    &k_MVS_PASS_USER_DATA__DATA_FILTER,
    &k_MVS_PASS_USER_DATA__SCORE_FILTER,
    &k_MVS_PASS_WAIT_DATA,
    &k_MVS_PASS_WAIT_STATE,
    &k_MVS_PASS_WITH_ANIM_STATE,
    &k_MVS_PENDING_VIOLATION,
    &k_MVS_PERFORMANCE_PARTNER_STATE,
    &k_MVS_PHONE_CALL,
    &k_MVS_PICKUP_BALL_STATE,
    &k_MVS_PICK_UP_OBJECT,
    &k_MVS_PLAYER_BOXOUT_DATA,
    &k_MVS_PLAYRATE_LERP,
    &k_MVS_PLAY_ANIM_DATA,
    &k_MVS_PLAY_ANIM_STATE,
    &k_MVS_PLAY_AUGMENTED_ANIM_DATA,
    &k_MVS_PLAY_AUGMENTED_ANIM_STATE,
    &k_MVS_PLAY_DUNK_ANIM_STATE,
    &k_MVS_PLAY_FREETHROW_PREVIEWER_STATE,
    &k_MVS_POPASHOT,
    &k_MVS_POPASHOT_PRE_GAME,
    &k_MVS_POSTUP_BACKDOWN_BUTTON_TRACKER,
    &k_MVS_POSTUP_DEFENSE_LOCKED_STUMBLE_STATE,
    &k_MVS_POSTUP_DEFENSE_STATE,
    &k_MVS_POSTUP_OFFENSE_STATE,
    &k_MVS_POSTUP_OFFENSE_STATE__SAVED_DEFENSE_COMMAND_DATA,
    &k_MVS_POSTUP_PASS_STATE,
    &k_MVS_PREGAME_AMBIENT_BASE_STATE,
    &k_MVS_PREGAME_AMBIENT_DATA,
    &k_MVS_PREGAME_AMBIENT_MULTI_DATA,
    &k_MVS_PREGAME_AMBIENT_STATE,
    &k_MVS_PREGAME_EXIT_INTERACTION,
    &k_MVS_PREGAME_HUDDLE,
    &k_MVS_PREGAME_MULTI_AMBIENT_BASE_STATE,
    &k_MVS_PREGAME_MULTI_AMBIENT_STATE,
    &k_MVS_PREGAME_SIG_ID,
    &k_MVS_TALVEN_WALKON_LOBBY_ANIM_STATE,
    &k_MVS_TALVEN_WALKON_LOBBY_EXIT_STATE,
    &k_MVS_PUMPFAKE_DATA,
    &k_MVS_PUMP_FAKE_STATE,
    &k_MVS_PUMP_UP_CROWD_STATE,
    &k_MVS_PUTBACK_STATE,
    &k_MVS_QUICK_INBOUNDS_PASS_STATE,
    &k_MVS_QUICK_SUB_CUT_STATE,
    &k_MVS_QUICK_SUB_START_STATE,
    &k_MVS_REACTION_POINT,
    &k_MVS_REACT_COACH_ENTER,
    &k_MVS_REBOUND_DATA,
    &k_MVS_REBOUND_LINK_DATA,
    &k_MVS_REBOUND_LINK_STATE,
    &k_MVS_REBOUND_STATE,
    &k_MVS_RECEIVER_CATCH_STATE,
    &k_MVS_RECEIVER_WAIT_STATE,
    &k_MVS_RECENT_ANIMATIONS,
    &k_MVS_RECENT_ANIMATIONS____t,
    &k_MVS_REFEREE_COMPONENT,
    &k_MVS_REFEREE_JUMP_BALL_COMPONENT,
    &k_MVS_REFEREE_MAKE_CALL_BASE_STATE,
    &k_MVS_REFEREE_MAKE_CALL_STATE,
    &k_MVS_REFEREE_MAKE_CALL_SUB_STATE,
    &k_MVS_REFEREE_REVIEW_COMPONENT,
    &k_MVS_REFEREE_TOSS_JUMP_BALL_STATE,
    &k_MVS_REF_ANNOUNCE_FREE_THROW,
    &k_MVS_REF_MAKE_CALL_DATA,
    &k_MVS_REVIEW_NULL_STATE,
    &k_MVS_REVIEW_STATE,
    &k_MVS_ROTATION_AUGMENT_ANIMTIME,
    &k_MVS_SCORING_GATHER_STATE,
    &k_MVS_SCORING_STATE,
    &k_MVS_SCREEN_DEFENSE_STATE,
    &k_MVS_SCREEN_OFFENSE_STATE,
    &k_MVS_SELF_OOP_FINISH_STATE,
    &k_MVS_SELF_OOP_GATHER_STATE,
    &k_MVS_SHOOTAROUND_STRETCH,
    &k_MVS_SHOOTER_SHOVE_REACTION_STATE,
    &k_MVS_SHOT_ANTICHEAT_FACTOR_PROVIDER,
    &k_MVS_SHOT_COLLISION_DATA,
    &k_MVS_SHOT_COMPOSITOR__TIMING_DATA,
    &k_MVS_SHOT_CONTACT_INFO,
    &k_MVS_SHOT_FROM_POST_STATE,
    &k_MVS_SHOT_MODIFIERS__SHOOTING_RHYTHM_DATA,
    &k_MVS_SHOT_OUTCOME,
    &k_MVS_SHOT_SELECTION_STATE,
    &k_MVS_SHOT_TRIGGER_DATA,
    &k_MVS_SHOT_TURN_CONTROLLER,
    &k_MVS_SHOVE_2P_STATE,
    &k_MVS_SHOVE_2P_STATE__PARAMS,
    &k_MVS_SHOVE_DISPATCH_STATE,
    &k_MVS_SHOVE_STATE,
    &k_MVS_SHUFFLE_STOP,
    &k_MVS_SIDELINE_ACTOR_AUTO_COLLISION_PARTNER_STATE,
    &k_MVS_SIDELINE_ACTOR_AUTO_COLLISION_STATE,
    &k_MVS_SIDELINE_COLLISION_STATE,
    &k_MVS_SIDELINE_DATA,
    &k_MVS_SIGN_OUT_SIDELINE,
    &k_MVS_SIT_DOWN,
    &k_MVS_SIT_LOOP,
    &k_MVS_SLOWDOWN_DATA,
    &k_MVS_SLOW_DOWN_COMPONENT,
    &k_MVS_SLOW_DOWN_STATE,
    &k_MVS_SPRINT_STATE,
    &k_MVS_SQUAT_STATE,
    &k_MVS_STAND_IN_PLACE,
    &k_MVS_STAND_READY_SHOOT_STATE,
    &k_MVS_STAND_UP_DISPATCH_STATE,
    &k_MVS_STAND_UP_FROM_SEAT,
    &k_MVS_STEAL_2P_BASE_STATE,
    &k_MVS_STEAL_2P_DATA,
    &k_MVS_STEAL_2P_DEFENSE_STATE,
    &k_MVS_STEAL_2P_OFFENSE_STATE,
    &k_MVS_STEAL_BALL_COMPONENT,
    &k_MVS_STEAL_BALL_DATA,
    &k_MVS_STEAL_BALL_USER_DATA__DATA_FILTER,
    &k_MVS_STEAL_DISPATCH_STATE,
    &k_MVS_STEAL_PASS_DATA,
    &k_MVS_STEAL_PASS_STATE,
    &k_MVS_STEAL_STATE,
    &k_MVS_STORY_CROWD_CHEER,
    &k_MVS_STORY_CROWD_SIT,
    &k_MVS_STORY_CROWD_SIT_DOWN,
    &k_MVS_STORY_CROWD_STAND,
    &k_MVS_STORY_CROWD_STAND_UP,
    &k_MVS_STORY_SCENE_STATE,
    &k_MVS_STRIP_DEFENSE_STATE,
    &k_MVS_STRIP_OFFENSE_STATE,
    &k_MVS_STUMBLE_DATA_FILTER,
    &k_MVS_STUMBLE_USER_DATA,
    &k_MVS_SUBSTITUTIONS_COMPONENT,
    &k_MVS_SUPER_TUNNEL_LOOP,
    &k_MVS_TAKE_CHARGE_COLLISION_STATE,
    &k_MVS_TARGETING_CACHE,
    &k_MVS_TARGETING_CACHE_ENTRY,
    &k_MVS_TARGETING_CACHE_POTENTIAL_RECEIVER,
    &k_MVS_TEASER_AMBIENT_STATE,
    &k_MVS_TEASER_MULTI_AMBIENT_STATE,
    &k_MVS_THROW_STATE,
    &k_MVS_TIP_BALL_DATA,
    &k_MVS_TIP_LOSS_STATE,
    &k_MVS_TIP_LOSS_STATE__FILTER,
    &k_MVS_TIP_STATE,
    &k_MVS_ZTWORLD_PRIZEWHEEL_STATE,
    &k_MVS_ZTZONE_VIREDURE_STATE,
    &k_MVS_TRAMPOLINE_COMPONENT,
    &k_MVS_TRAMPOLINE_DISPATCH_STATE,
    &k_MVS_TRAMPOLINE_ENTRY_STATE,
    &k_MVS_TRAMPOLINE_ENTRY_STATE_DATA,
    &k_MVS_TRAMPOLINE_LAUNCH_DATA,
    &k_MVS_TRAMPOLINE_LAUNCH_STATE,
    &k_MVS_TRAMPOLINE_MOVE_DATA,
    &k_MVS_TREADMILL_STATE,
    &k_MVS_TREASURE_MAP,
    &k_MVS_TROPHY_PRES_MULTI_STATE,
    &k_MVS_TROPHY_PRES_SINGLE_STATE,
    &k_MVS_USER_ENTER,
    &k_MVS_VERTICAL_JUMP,
    &k_MVS_VULNERABILITY_DATA,
    &k_MVS_VULNERABILITY_DATA__DATA,
    &k_MVS_WALK_THE_DOG_PASS_STATE,
    &k_MVS_WALL_PASS_STATE,
    &k_MVS_WALL_STRETCH_STATE,
    &k_MVS_WAVE_AT_DOOR,
    &k_MVS_WAVE_TO_OTHER_COACH,
    &k_MVS_WINDOWED_SHOT_DEFENSE,
};

}  // namespace

void GameAi_RegisterMoveStateTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
