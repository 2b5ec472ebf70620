// Reflection registrations of the controller commands and referee: names, layouts and enumerators that the registry,
// the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked
// against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_CON_CONTROLLERMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("joypadID", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("_context", "CON_CONTEXT", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("takeoverFlags", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("resetFunc", "void", 24, 0, R::VOID, PUBLIC | PTR(1) | ALIGN(3)),
    Member("state", "CON_CONTROLLER_STATE", 32, 96, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("gestureData", "CON_GESTURE", 128, 3808, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("restrictionFlags", "u32", 136, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("lastFrameState", "CON_CONTROLLER_STATE", 144, 96, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("humanSwapTime", "float", 240, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("pauseMenuTime", "float", 244, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_CONTROLLER = Type(
    "CON_CONTROLLER\0"
    "joypadID\0"
    "_context\0"
    "takeoverFlags\0"
    "resetFunc\0"
    "state\0"
    "CON_GESTURE\0"
    "gestureData\0"
    "restrictionFlags\0"
    "lastFrameState\0"
    "humanSwapTime\0"
    "pauseMenuTime\0",
    248, 8, C | P | H, k_CON_CONTROLLERMembers);

R::MEMBER k_CON_CONTROLLER_STATEMembers[] = {
    Member("magnitude", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("direction", "angle", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("controlFlags", "u32", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("commandData", "CON_COMMAND_DATA_BASE_PTR", 16, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("commandQueue", "CON_COMMAND_QUEUE", 24, 72, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_CONTROLLER_STATE = Type(
    "CON_CONTROLLER_STATE\0"
    "magnitude\0"
    "direction\0"
    "controlFlags\0"
    "commandData\0"
    "commandQueue\0",
    96, 8, C | H, k_CON_CONTROLLER_STATEMembers);

R::ARRAY kA_k_CON_COMMAND_QUEUE_0[] = {Dim(4)};
R::MEMBER k_CON_COMMAND_QUEUEMembers[] = {
    Member("entry", "CON_QUEUED_COMMAND", 0, 16, R::STRUCT, PUBLIC | ALIGN(3), kA_k_CON_COMMAND_QUEUE_0, 1),
    Member("queueHeadIndex", "int", 64, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("queueTailIndex", "int", 68, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_COMMAND_QUEUE = Type(
    "CON_COMMAND_QUEUE\0"
    "entry\0"
    "queueHeadIndex\0"
    "queueTailIndex\0",
    72, 8, C | H, k_CON_COMMAND_QUEUEMembers);

R::MEMBER k_CON_QUEUED_COMMANDMembers[] = {
    Member("commandData", "CON_COMMAND_DATA_BASE_PTR", 0, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("lifetime", "CON_COMMAND_ENQUEUE_LIFETIME", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_QUEUED_COMMAND = Type(
    "CON_QUEUED_COMMAND\0"
    "commandData\0"
    "lifetime\0",
    16, 8, C | H, k_CON_QUEUED_COMMANDMembers);

R::MEMBER k_AI_SYSTEM_CON_CONTROLLER_DATAMembers[] = {
    Member("Magnitude", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Direction", "angle", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CameraHeading", "angle", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ButtonsPressed", "u32", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ButtonsHeld", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("RS_X", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RS_Y", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RT", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LT", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_CON_CONTROLLER_DATA = Type(
    "AI_SYSTEM_CON_CONTROLLER_DATA\0"
    "Magnitude\0"
    "Direction\0"
    "CameraHeading\0"
    "ButtonsPressed\0"
    "ButtonsHeld\0"
    "RS_X\0"
    "RS_Y\0"
    "RT\0"
    "LT\0",
    36, 4, C, k_AI_SYSTEM_CON_CONTROLLER_DATAMembers);

R::ARRAY kA_AI_CON_GAME_COMPONENT_0[] = {Dim(15)};
R::MEMBER k_AI_CON_GAME_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("Con_ChangeOfPossessionTime", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Con_PlayerLockOriginalPlayer", "PLAYERDATA", 72, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3),
           kA_AI_CON_GAME_COMPONENT_0, 1),
    Member("Con_EnableFloatingControls", "bool32", 192, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_CON_GAME_COMPONENT = Type(
    "AI_CON_GAME_COMPONENT\0"
    "Con_ChangeOfPossessionTime\0"
    "PLAYERDATA\0"
    "Con_PlayerLockOriginalPlayer\0"
    "Con_EnableFloatingControls\0",
    200, 8, P | H, k_AI_CON_GAME_COMPONENTMembers);

R::ARRAY kA_CON_CALL_FOR_PASS_COMPONENT_0[] = {Dim(6, "AI_PLAYER_POSITION")};
R::MEMBER k_CON_CALL_FOR_PASS_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 64, 8),
    Base("AI_CHECKPOINTABLE", 72, 0),
    Member("BallHandler", "AI_PLAYER", 72, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Timer", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_CON_CALL_FOR_PASS_COMPONENT_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_CALL_FOR_PASS_COMPONENT = Type(
    "CON_CALL_FOR_PASS_COMPONENT\0"
    "AI_PLAYER\0"
    "BallHandler\0"
    "Timer\0",
    104, 8, P | D | H, k_CON_CALL_FOR_PASS_COMPONENTMembers);

R::MEMBER k_CON_GESTUREMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("Actor", "AI_ACTOR", 8, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("Entry", "CON_GESTURE::ENTRY", 16, 3792, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_GESTURE = Type(
    "CON_GESTURE\0"
    "AI_ACTOR\0"
    "Actor\0"
    "Entry\0",
    3808, 8, C | P | D | H, k_CON_GESTUREMembers);

R::ARRAY kA_CON_GESTURE__ENTRY_0[] = {Dim(2, "CON_GESTURE_AXIS")};
R::MEMBER k_CON_GESTURE__ENTRYMembers[] = {
    Member("data", "CON_GESTURE::ENTRY::CON_GESTURE_DATA", 0, 1896, R::STRUCT, PUBLIC | ALIGN(3),
           kA_CON_GESTURE__ENTRY_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_GESTURE__ENTRY = Type(
    "CON_GESTURE::ENTRY\0"
    "data\0",
    3792, 8, C | H, k_CON_GESTURE__ENTRYMembers);

R::ARRAY kA_CON_GESTURE__ENTRY__CON_GESTURE_DATA_0[] = {Dim(9, "CON_GESTURE_REFERENCE")};
R::MEMBER k_CON_GESTURE__ENTRY__CON_GESTURE_DATAMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("sequence", "CON_GESTURE_SEQUENCE", 8, 208, R::STRUCT, PUBLIC | ALIGN(3),
           kA_CON_GESTURE__ENTRY__CON_GESTURE_DATA_0, 1),
    Member("actorAngle", "angle", 1880, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("lastAngle", "angle", 1884, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("lastControlAngle", "angle", 1888, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("state", "CON_GESTURE::ENTRY::STATE", 1892, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_GESTURE__ENTRY__CON_GESTURE_DATA = Type(
    "CON_GESTURE::ENTRY::CON_GESTURE_DATA\0"
    "sequence\0"
    "actorAngle\0"
    "lastAngle\0"
    "lastControlAngle\0"
    "state\0",
    1896, 8, C | P | D | H, k_CON_GESTURE__ENTRY__CON_GESTURE_DATAMembers);

R::ARRAY kA_CON_GESTURE_SEQUENCE_0[] = {Dim(8)};
R::MEMBER k_CON_GESTURE_SEQUENCEMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("node", "CON_GESTURE_NODE", 8, 24, R::STRUCT, PUBLIC | ALIGN(3), kA_CON_GESTURE_SEQUENCE_0, 1),
    Member("referenceAngle", "angle", 200, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_GESTURE_SEQUENCE = Type(
    "CON_GESTURE_SEQUENCE\0"
    "node\0"
    "referenceAngle\0",
    208, 8, C | P | D | H, k_CON_GESTURE_SEQUENCEMembers);

R::MEMBER k_CON_GESTURE_NODEMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("octant", "CON_GESTURE_OCTANT", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("state", "CON_GESTURE_NODE_STATE", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("time", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(24, 0)),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_GESTURE_NODE = Type(
    "CON_GESTURE_NODE\0"
    "octant\0"
    "state\0"
    "time\0",
    24, 8, C | P | D | H, k_CON_GESTURE_NODEMembers);

R::MEMBER k_CON_COMMAND_DATA_BASEMembers[] = {
    Base("AI_REFERENCE_COUNTED_OBJECT", 0, 16),
    Member("Command", "CON_COMMAND_QLX", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_COMMAND_DATA_BASE = Type(
    "CON_COMMAND_DATA_BASE\0"
    "Command\0",
    24, 8, P | D | H, k_CON_COMMAND_DATA_BASEMembers);

R::MEMBER k_CON_COMMAND_DATA_SHOT__ISO_MOVE_TRANSITIONMembers[] = {
    Member("Source", "CON_SHOT_ISO_MOVE_TRANSITION_SOURCE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Destination", "SIGNATURE_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_COMMAND_DATA_SHOT__ISO_MOVE_TRANSITION = Type(
    "CON_COMMAND_DATA_SHOT::ISO_MOVE_TRANSITION\0"
    "Source\0"
    "Destination\0",
    8, 4, C, k_CON_COMMAND_DATA_SHOT__ISO_MOVE_TRANSITIONMembers);

R::MEMBER k_HUMAN_CONTROL_MODIFIERMembers[] = {
    Base("AI_REFERENCE_COUNTED_OBJECT", 0, 16),
};
XQREFLECTION_TYPE_REGISTRATION k_HUMAN_CONTROL_MODIFIER =
    Type("HUMAN_CONTROL_MODIFIER\0", 16, 8, P | H, k_HUMAN_CONTROL_MODIFIERMembers);

R::MEMBER k_HUMAN_CONTROL_MODIFIER_PTRMembers[] = {
    Member("Ptr", "HUMAN_CONTROL_MODIFIER", 0, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_HUMAN_CONTROL_MODIFIER_PTR = Type(
    "HUMAN_CONTROL_MODIFIER_PTR\0"
    "HUMAN_CONTROL_MODIFIER\0"
    "Ptr\0",
    8, 8, C | D | H, k_HUMAN_CONTROL_MODIFIER_PTRMembers);

R::MEMBER k_PASSER_STICK_RECEIVER_CONTROL_FADE_OUTMembers[] = {
    Base("HUMAN_CONTROL_MODIFIER", 0, 16),
    Member("Player", "AI_PLAYER", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("StartTime", "f64", 24, 8, R::FLOAT, PUBLIC | ALIGN(3)),
    Member("ZeroMagnitudeTargetTime", "f64", 32, 8, R::FLOAT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_PASSER_STICK_RECEIVER_CONTROL_FADE_OUT = Type(
    "PASSER_STICK_RECEIVER_CONTROL_FADE_OUT\0"
    "AI_PLAYER\0"
    "Player\0"
    "StartTime\0"
    "ZeroMagnitudeTargetTime\0",
    40, 8, P | H, k_PASSER_STICK_RECEIVER_CONTROL_FADE_OUTMembers);

R::MEMBER k_AI_BHV_REFEREE_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("LastState", "REF_STATE_TYPE", 64, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsButtoningThroughFreeThrow", "bool32", 68, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_BHV_REFEREE_COMPONENT = Type(
    "AI_BHV_REFEREE_COMPONENT\0"
    "LastState\0"
    "IsButtoningThroughFreeThrow\0",
    72, 8, P | H, k_AI_BHV_REFEREE_COMPONENTMembers);

R::MEMBER k_FREETHROW_MODULE_DATA_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("hasCamera", "bool32", 64, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FREETHROW_MODULE_DATA_COMPONENT = Type(
    "FREETHROW_MODULE_DATA_COMPONENT\0"
    "hasCamera\0",
    72, 8, P | H, k_FREETHROW_MODULE_DATA_COMPONENTMembers);

R::ENUMVALUE k_CON_COMMAND_ENQUEUE_LIFETIMEValues[] = {Value("NONE", 0), Value("DESTROY_ON_MOVE_END", 1),
                                                       Value("REQUEUE_ON_NEXT_MOVE", 2),
                                                       Value("REQUEUE_ON_NEXT_MOVE_ALLOW_DUPLICATE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CON_COMMAND_ENQUEUE_LIFETIME = Enum(
    "CON_COMMAND_ENQUEUE_LIFETIME\0"
    "NONE\0"
    "DESTROY_ON_MOVE_END\0"
    "REQUEUE_ON_NEXT_MOVE\0"
    "REQUEUE_ON_NEXT_MOVE_ALLOW_DUPLICATE\0",
    4, k_CON_COMMAND_ENQUEUE_LIFETIMEValues);

R::ENUMVALUE k_CON_CONTEXTValues[] = {Value("NULL", 0),
                                      Value("OFFENSE", 1),
                                      Value("OFFENSE_WITH_BALL", 2),
                                      Value("DEFENSE", 3),
                                      Value("TIP_JUMP_BALL", 4),
                                      Value("FREE_THROW", 5),
                                      Value("PASS_IN_PROGRESS", 6),
                                      Value("OFFENSE_WITH_BALL_DEBUG", 7)};
XQREFLECTION_TYPE_REGISTRATION k_CON_CONTEXT = Enum(
    "CON_CONTEXT\0"
    "NULL\0"
    "OFFENSE\0"
    "OFFENSE_WITH_BALL\0"
    "DEFENSE\0"
    "TIP_JUMP_BALL\0"
    "FREE_THROW\0"
    "PASS_IN_PROGRESS\0"
    "OFFENSE_WITH_BALL_DEBUG\0",
    4, k_CON_CONTEXTValues);

R::ENUMVALUE k_INDICATOR_MODEValues[] = {Value("AI_BALL_INDICATOR_OFF", 0), Value("AI_BALL_INDICATOR_IDEAL", 1),
                                         Value("AI_BALL_INDICATOR_GUESS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_INDICATOR_MODE = Enum(
    "INDICATOR_MODE\0"
    "AI_BALL_INDICATOR_OFF\0"
    "AI_BALL_INDICATOR_IDEAL\0"
    "AI_BALL_INDICATOR_GUESS\0",
    4, k_INDICATOR_MODEValues);

R::ENUMVALUE k_CON_GESTURE__ENTRY__STATEValues[] = {Value("INACTIVE", 0), Value("DEBOUNCE", 1), Value("ACTIVE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CON_GESTURE__ENTRY__STATE = Enum(
    "CON_GESTURE::ENTRY::STATE\0"
    "INACTIVE\0"
    "DEBOUNCE\0"
    "ACTIVE\0",
    4, k_CON_GESTURE__ENTRY__STATEValues);

R::ENUMVALUE k_CON_GESTURE_AXISValues[] = {Value("LEFT", 0), Value("RIGHT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CON_GESTURE_AXIS = Enum(
    "CON_GESTURE_AXIS\0"
    "LEFT\0"
    "RIGHT\0",
    4, k_CON_GESTURE_AXISValues);

R::ENUMVALUE k_CON_GESTURE_NODE_STATEValues[] = {Value("INVALID", 0), Value("VALID", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CON_GESTURE_NODE_STATE = Enum(
    "CON_GESTURE_NODE_STATE\0"
    "INVALID\0"
    "VALID\0",
    4, k_CON_GESTURE_NODE_STATEValues);

R::ENUMVALUE k_CON_GESTURE_OCTANTValues[] = {Value("NEUTRAL", 0),    Value("OCTANT_0", 1),   Value("OCTANT_45", 2),
                                             Value("OCTANT_90", 3),  Value("OCTANT_135", 4), Value("OCTANT_180", 5),
                                             Value("OCTANT_225", 6), Value("OCTANT_270", 7), Value("OCTANT_315", 8)};
XQREFLECTION_TYPE_REGISTRATION k_CON_GESTURE_OCTANT = Enum(
    "CON_GESTURE_OCTANT\0"
    "NEUTRAL\0"
    "OCTANT_0\0"
    "OCTANT_45\0"
    "OCTANT_90\0"
    "OCTANT_135\0"
    "OCTANT_180\0"
    "OCTANT_225\0"
    "OCTANT_270\0"
    "OCTANT_315\0",
    4, k_CON_GESTURE_OCTANTValues);

R::ENUMVALUE k_CON_GESTURE_REFERENCEValues[] = {Value("ACTOR", 0),         Value("BASKET", 1),  Value("BALL", 2),
                                                Value("TEAM", 3),          Value("USER", 4),    Value("ABSOLUTE", 5),
                                                Value("CSORIENTATION", 6), Value("OSMMODE", 7), Value("RSDMODE", 8)};
XQREFLECTION_TYPE_REGISTRATION k_CON_GESTURE_REFERENCE = Enum(
    "CON_GESTURE_REFERENCE\0"
    "ACTOR\0"
    "BASKET\0"
    "BALL\0"
    "TEAM\0"
    "USER\0"
    "ABSOLUTE\0"
    "CSORIENTATION\0"
    "OSMMODE\0"
    "RSDMODE\0",
    4, k_CON_GESTURE_REFERENCEValues);

XQREFLECTION_TYPE_REGISTRATION k_CON_COMMAND_QLX = SequentialEnum<
    "CON_COMMAND_QLX",
    "CON_NULL_COMMAND CON_REGULAR_PASS_COMMAND #27 CON_PASSSTICK_LEAD_PASS_COMMAND "
    "CON_SHOOT_START_COMMAND #4 CON_SHOTSTICK_SHOOT_START #31 CON_POSTUP_FADE_LEFT #19 "
    "CON_POSTUP_AVOID_STEAL CON_START_DRIBBLING_COMMAND CON_SHOTSTICK_GATHER_FORWARD #15 "
    "CON_SHOTSTICK_GATHER_CROSSSPIN CON_CALL_FOR_PICK_COMMAND #9 CON_POSTUP_DROPSTEP_KEY #15 "
    "CON_POSTUP_PIVOT_FORWARD_RIGHT CON_ENTER_TRAMPOLINE_COMMAND CON_DRIBBLE_CHANGEHANDS_SLOW_COMMAND "
    "#22 CON_TRIPLETHREAT_GESTURE_COMMAND CON_PIVOTMODE_LARGEHEZLEFT_COMMAND #8 "
    "CON_PIVOTMODE_STEPBACK_COMMAND CON_DIVE_FOR_BALL_THROW CON_OFFBALLISO_JUKE_LEFT_COMMAND #5 "
    "CON_OFFBALL_CUT_COMMAND CON_CALL_FOR_PASS_COMMAND #14 CON_OFFBALL_ALLEYOOP_COMMAND "
    "CON_SWAP_TO_PLAYER_ONE_COMMAND #4 CON_SHOVE_COMMAND #1 CON_STEAL_COMMAND #5 CON_BLOCK_COMMAND #5 "
    "CON_REBOUND_COMMAND #5 CON_TIP_JUMP_BALL_COMMAND #1 CON_USER_CALL_TIMEOUT_COMMAND "
    "CON_FREE_THROW_START_COMMAND #2 CON_DEF_INTENTIONAL_FOUL_COMMAND #26 CON_DUNK_SHOWOFF_LEFT_TO_RIGHT "
    "#10 CON_DUNK_SHOWOFF_TOSS_BALL CON_BENCH_CELEBRATE_LOW_INTENSITY #32 CON_FLOP_COMMAND #1 "
    "CON_VIREDURE_DANCE_COMMAND CON_CONTROLLABLE_AMBIENT_COMMAND CON_ZOLTWORLD_USE_PHONE_COMMAND #51 "
    "CON_PRELUDE_TAKE_PHOTO #6 CON_ZOLTWORLD_SERVER_GAMES_END_SPECTATOR_MODE CON_INVALID_COMMAND">(4);

R::ENUMVALUE k_CON_COMMAND_DATA_DRIBBLE_TRIPLETHREAT_GESTURE__GESTURE_TYPEValues[] = {Value("NONE", 0),
                                                                                      Value("TAP", 1),
                                                                                      Value("SWITCHBACK_TAP", 2),
                                                                                      Value("DOUBLE_THROW_TAP", 3),
                                                                                      Value("HOLD", 4),
                                                                                      Value("SWITCHBACK_HOLD", 5),
                                                                                      Value("DOUBLE_THROW_HOLD", 6)};
XQREFLECTION_TYPE_REGISTRATION k_CON_COMMAND_DATA_DRIBBLE_TRIPLETHREAT_GESTURE__GESTURE_TYPE = Enum(
    "CON_COMMAND_DATA_DRIBBLE_TRIPLETHREAT_GESTURE::GESTURE_TYPE\0"
    "NONE\0"
    "TAP\0"
    "SWITCHBACK_TAP\0"
    "DOUBLE_THROW_TAP\0"
    "HOLD\0"
    "SWITCHBACK_HOLD\0"
    "DOUBLE_THROW_HOLD\0",
    4, k_CON_COMMAND_DATA_DRIBBLE_TRIPLETHREAT_GESTURE__GESTURE_TYPEValues);

R::ENUMVALUE k_CON_SHOT_MOVEMENT_TYPEValues[] = {Value("UNSPECIFIED", 0), Value("STANDING", 1), Value("MOVING", 2),
                                                 Value("MOVING_NO_DELAY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CON_SHOT_MOVEMENT_TYPE = Enum(
    "CON_SHOT_MOVEMENT_TYPE\0"
    "UNSPECIFIED\0"
    "STANDING\0"
    "MOVING\0"
    "MOVING_NO_DELAY\0",
    4, k_CON_SHOT_MOVEMENT_TYPEValues);

R::ENUMVALUE k_CON_SHOT_TRIGGERValues[] = {Value("UNSPECIFIED", 0), Value("BUTTON", 1), Value("STICK", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CON_SHOT_TRIGGER = Enum(
    "CON_SHOT_TRIGGER\0"
    "UNSPECIFIED\0"
    "BUTTON\0"
    "STICK\0",
    4, k_CON_SHOT_TRIGGERValues);

R::ENUMVALUE k_CON_SHOT_ISO_MOVE_TRANSITION_SOURCEValues[] = {Value("NONE", 0), Value("DRIVE", 1), Value("LATERAL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CON_SHOT_ISO_MOVE_TRANSITION_SOURCE = Enum(
    "CON_SHOT_ISO_MOVE_TRANSITION_SOURCE\0"
    "NONE\0"
    "DRIVE\0"
    "LATERAL\0",
    4, k_CON_SHOT_ISO_MOVE_TRANSITION_SOURCEValues);

R::ENUMVALUE k_AUTOWARP_CONDITIONValues[] = {Value("AUTOWARP_CONDITION_NONE", 0),
                                             Value("AUTOWARP_CONDITION_LOSE_POSSESSION", 1),
                                             Value("AUTOWARP_CONDITION_GAIN_POSSESSION", 2),
                                             Value("AUTOWARP_CONDITION_SINGLE_SHOT_ATTEMPT", 3),
                                             Value("AUTOWARP_CONDITION_SINGLE_PASS_ATTEMPT", 4),
                                             Value("AUTOWARP_CONDITION_REBOUND", 5),
                                             Value("AUTOWARP_CONDITION_FULL_COURT_ISO", 6)};
XQREFLECTION_TYPE_REGISTRATION k_AUTOWARP_CONDITION = Enum(
    "AUTOWARP_CONDITION\0"
    "AUTOWARP_CONDITION_NONE\0"
    "AUTOWARP_CONDITION_LOSE_POSSESSION\0"
    "AUTOWARP_CONDITION_GAIN_POSSESSION\0"
    "AUTOWARP_CONDITION_SINGLE_SHOT_ATTEMPT\0"
    "AUTOWARP_CONDITION_SINGLE_PASS_ATTEMPT\0"
    "AUTOWARP_CONDITION_REBOUND\0"
    "AUTOWARP_CONDITION_FULL_COURT_ISO\0",
    4, k_AUTOWARP_CONDITIONValues);

R::ENUMVALUE k_AUTOWARP_POSSESSIONValues[] = {
    Value("AUTOWARP_POSSESSION_HOME", 0), Value("AUTOWARP_POSSESSION_AWAY", 1), Value("AUTOWARP_POSSESSION_OFFENSE", 2),
    Value("AUTOWARP_POSSESSION_DEFENSE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_AUTOWARP_POSSESSION = Enum(
    "AUTOWARP_POSSESSION\0"
    "AUTOWARP_POSSESSION_HOME\0"
    "AUTOWARP_POSSESSION_AWAY\0"
    "AUTOWARP_POSSESSION_OFFENSE\0"
    "AUTOWARP_POSSESSION_DEFENSE\0",
    4, k_AUTOWARP_POSSESSIONValues);

R::ENUMVALUE k_REF_FOUL_TYPEValues[] = {Value("GENERAL_FOUL", 0),
                                        Value("CLEAR_PATH_FOUL", 1),
                                        Value("INTENTIONAL_FOUL", 2),
                                        Value("CHARGING_FOUL", 3),
                                        Value("BLOCKING_FOUL", 4),
                                        Value("SHOOTING_FOUL", 5),
                                        Value("REACHING_FOUL", 6),
                                        Value("OVER_THE_BACK_FOUL", 7),
                                        Value("ILLEGAL_PICK", 8),
                                        Value("DEFENSIVE_OFFBALL_FOUL", 9),
                                        Value("OFFENSIVE_OFFBALL_FOUL", 10),
                                        Value("LOOSE_BALL_FOUL", 11),
                                        Value("FLAGRANT_1", 12),
                                        Value("FLAGRANT_2", 13),
                                        Value("FIBA_TECHNICAL_FOUL", 14)};
XQREFLECTION_TYPE_REGISTRATION k_REF_FOUL_TYPE = Enum(
    "REF_FOUL_TYPE\0"
    "GENERAL_FOUL\0"
    "CLEAR_PATH_FOUL\0"
    "INTENTIONAL_FOUL\0"
    "CHARGING_FOUL\0"
    "BLOCKING_FOUL\0"
    "SHOOTING_FOUL\0"
    "REACHING_FOUL\0"
    "OVER_THE_BACK_FOUL\0"
    "ILLEGAL_PICK\0"
    "DEFENSIVE_OFFBALL_FOUL\0"
    "OFFENSIVE_OFFBALL_FOUL\0"
    "LOOSE_BALL_FOUL\0"
    "FLAGRANT_1\0"
    "FLAGRANT_2\0"
    "FIBA_TECHNICAL_FOUL\0",
    4, k_REF_FOUL_TYPEValues);

R::ENUMVALUE k_REF_VIOLATION_TYPEValues[] = {Value("GENERAL", 0),
                                             Value("BACKCOURT_VIOLATION", 1),
                                             Value("FIVE_SECOND_BACK_TO_BASKET", 2),
                                             Value("FIVE_SECOND_INBOUND", 3),
                                             Value("THREE_SECOND_VIOLATION", 4),
                                             Value("EIGHT_SECOND_HALFCOURT_VIOLATION", 5),
                                             Value("DEFENSIVE_THREE_SECONDS", 6),
                                             Value("BALL_ENTERED_BASKET_FROM_BELOW", 7),
                                             Value("GOALTENDING", 8),
                                             Value("OFFENSIVE_INTERFERENCE", 9),
                                             Value("KICKED_BALL", 10),
                                             Value("TRAVELING", 11),
                                             Value("DOUBLE_DRIBBLE", 12),
                                             Value("SHOTCLOCK_VIOLATION", 13),
                                             Value("FIVE_SECONDS_CLOSELY_GUARDED", 14),
                                             Value("FREETHROW_AIR_BALL", 15),
                                             Value("CLEAR_BALL_VIOLATION", 16)};
XQREFLECTION_TYPE_REGISTRATION k_REF_VIOLATION_TYPE = Enum(
    "REF_VIOLATION_TYPE\0"
    "GENERAL\0"
    "BACKCOURT_VIOLATION\0"
    "FIVE_SECOND_BACK_TO_BASKET\0"
    "FIVE_SECOND_INBOUND\0"
    "THREE_SECOND_VIOLATION\0"
    "EIGHT_SECOND_HALFCOURT_VIOLATION\0"
    "DEFENSIVE_THREE_SECONDS\0"
    "BALL_ENTERED_BASKET_FROM_BELOW\0"
    "GOALTENDING\0"
    "OFFENSIVE_INTERFERENCE\0"
    "KICKED_BALL\0"
    "TRAVELING\0"
    "DOUBLE_DRIBBLE\0"
    "SHOTCLOCK_VIOLATION\0"
    "FIVE_SECONDS_CLOSELY_GUARDED\0"
    "FREETHROW_AIR_BALL\0"
    "CLEAR_BALL_VIOLATION\0",
    4, k_REF_VIOLATION_TYPEValues);

R::ENUMVALUE k_EVT_PENALTYValues[] = {Value("EVT_NO_PENALTY", 0),
                                      Value("EVT_CHARGING_FOUL", 1),
                                      Value("EVT_BLOCKING_FOUL", 2),
                                      Value("EVT_GOALTEND", 3),
                                      Value("EVT_UNDECIDED_FOUL", 4),
                                      Value("EVT_SHOOTING_FOUL", 5),
                                      Value("EVT_REACHING_FOUL", 6),
                                      Value("EVT_INTENTIONAL_FOUL", 7),
                                      Value("EVT_OVERTHEBACK_FOUL", 8),
                                      Value("EVT_FIVE_SECOND_VIOLATION", 9),
                                      Value("EVT_TRAVEL_VIOLATION", 10),
                                      Value("EVT_DOUBLE_DRIBBLE_VIOLATION", 11),
                                      Value("EVT_LOOSEBALL_FOUL", 12),
                                      Value("EVT_KICKED_BALL_VIOLATION", 13),
                                      Value("EVT_ILLEGAL_PICK", 14),
                                      Value("EVT_DEFENSIVE_OFFBALL_FOUL", 15),
                                      Value("EVT_OFFENSIVE_OFFBALL_FOUL", 16),
                                      Value("EVT_FREETHROW_AIR_BALL", 17),
                                      Value("EVT_GENERIC_PERSONAL_FOUL", 18),
                                      Value("EVT_FLAGRANT_1_FOUL", 19),
                                      Value("EVT_FLAGRANT_2_FOUL", 20),
                                      Value("EVT_FIBA_TECHNICAL_FOUL", 21)};
XQREFLECTION_TYPE_REGISTRATION k_EVT_PENALTY = Enum(
    "EVT_PENALTY\0"
    "EVT_NO_PENALTY\0"
    "EVT_CHARGING_FOUL\0"
    "EVT_BLOCKING_FOUL\0"
    "EVT_GOALTEND\0"
    "EVT_UNDECIDED_FOUL\0"
    "EVT_SHOOTING_FOUL\0"
    "EVT_REACHING_FOUL\0"
    "EVT_INTENTIONAL_FOUL\0"
    "EVT_OVERTHEBACK_FOUL\0"
    "EVT_FIVE_SECOND_VIOLATION\0"
    "EVT_TRAVEL_VIOLATION\0"
    "EVT_DOUBLE_DRIBBLE_VIOLATION\0"
    "EVT_LOOSEBALL_FOUL\0"
    "EVT_KICKED_BALL_VIOLATION\0"
    "EVT_ILLEGAL_PICK\0"
    "EVT_DEFENSIVE_OFFBALL_FOUL\0"
    "EVT_OFFENSIVE_OFFBALL_FOUL\0"
    "EVT_FREETHROW_AIR_BALL\0"
    "EVT_GENERIC_PERSONAL_FOUL\0"
    "EVT_FLAGRANT_1_FOUL\0"
    "EVT_FLAGRANT_2_FOUL\0"
    "EVT_FIBA_TECHNICAL_FOUL\0",
    4, k_EVT_PENALTYValues);

R::ENUMVALUE k_HISTORY_TURNOVER_REASONValues[] = {Value("STEAL", 0),
                                                  Value("TRAVELING", 1),
                                                  Value("DOUBLE_DRIBBLE", 2),
                                                  Value("CHARGING_FOUL", 3),
                                                  Value("OUT_OF_BOUNDS", 4),
                                                  Value("BACKCOURT_VIOLATION", 5),
                                                  Value("THREE_SECOND_VIOLATION", 6),
                                                  Value("FIVE_SECOND_INBOUND", 7),
                                                  Value("FIVE_SECOND_BACK_TO_BASKET", 8),
                                                  Value("FIVE_SECOND_CLOSELY_GUARDED", 9),
                                                  Value("EIGHT_SECOND_VIOLATION", 10),
                                                  Value("ILLEGAL_PICK", 11),
                                                  Value("BALL_ENTERED_BASKET_FROM_BELOW", 12),
                                                  Value("SHOTCLOCK_VIOLATION", 13),
                                                  Value("OFFENSIVE_OFFBALL_FOUL", 14)};
XQREFLECTION_TYPE_REGISTRATION k_HISTORY_TURNOVER_REASON = Enum(
    "HISTORY_TURNOVER_REASON\0"
    "STEAL\0"
    "TRAVELING\0"
    "DOUBLE_DRIBBLE\0"
    "CHARGING_FOUL\0"
    "OUT_OF_BOUNDS\0"
    "BACKCOURT_VIOLATION\0"
    "THREE_SECOND_VIOLATION\0"
    "FIVE_SECOND_INBOUND\0"
    "FIVE_SECOND_BACK_TO_BASKET\0"
    "FIVE_SECOND_CLOSELY_GUARDED\0"
    "EIGHT_SECOND_VIOLATION\0"
    "ILLEGAL_PICK\0"
    "BALL_ENTERED_BASKET_FROM_BELOW\0"
    "SHOTCLOCK_VIOLATION\0"
    "OFFENSIVE_OFFBALL_FOUL\0",
    4, k_HISTORY_TURNOVER_REASONValues);

XQREFLECTION_TYPE_REGISTRATION k_REF_STATE_TYPE = SequentialEnum<
    "REF_STATE_TYPE",
    "REF_STATE_NONE REF_STATE_WATCH_BALL_SIDELINE REF_STATE_WARP_SIDELINE REF_STATE_JUMP_BALL "
    "REF_STATE_OFFICIATE_FT REF_STATE_OFFICIATE_INBOUND REF_STATE_GENERAL_STOPPAGE "
    "REF_STATE_GENERIC_PERSONAL_FOUL REF_STATE_TRAVELING REF_STATE_DOUBLE_DRIBBLE REF_STATE_SHOOTINGFOUL "
    "REF_STATE_BLOCKING REF_STATE_CHARGING REF_STATE_GOALTENDING REF_STATE_ILLEGAL_PICK "
    "REF_STATE_BASKET_INTERFERENCE REF_STATE_BACKCOURT REF_STATE_ILLEGALDEF REF_STATE_3SEC REF_STATE_OOB "
    "REF_STATE_24SEC REF_STATE_5SEC REF_STATE_8SEC REF_STATE_3PT_ATTEMPT REF_STATE_2PT_ATTEMPT "
    "REF_STATE_3PT_MADE REF_STATE_3PT_MISSED REF_STATE_HELD_BALL REF_STATE_TIMEOUT REF_STATE_REVIEW "
    "REF_STATE_TIMEIN REF_STATE_KICK_BALL REF_STATE_FREETHROW_AIR_BALL REF_STATE_TECHNICAL_FOUL "
    "REF_STATE_TECHNICAL_EJECTION REF_STATE_FLAGRANT_I_EJECTION REF_STATE_FLAGRANT_II_EJECTION "
    "REF_STATE_UNSPORTSMANLIKE_CONDUCT REF_STATE_EXCESSIVE_TIMEOUT REF_STATE_FLAGRANT_FOUL "
    "REF_STATE_LOOSE_BALL_FOUL REF_STATE_LOCKERROOM REF_STATE_LEAVE_ARENA">(4);

R::ENUMVALUE k_REF_REVIEW_PLAY_STAGEValues[] = {Value("DELAY_BEFORE_REVIEW", 0), Value("GOING_TO_TABLE", 1),
                                                Value("START_REVIEW", 2), Value("REVIEWING_PLAY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_REF_REVIEW_PLAY_STAGE = Enum(
    "REF_REVIEW_PLAY_STAGE\0"
    "DELAY_BEFORE_REVIEW\0"
    "GOING_TO_TABLE\0"
    "START_REVIEW\0"
    "REVIEWING_PLAY\0",
    4, k_REF_REVIEW_PLAY_STAGEValues);

R::ENUMVALUE k_AI_OFFICIAL_POSITIONValues[] = {Value("AI_NO_OFFICIAL_POSITION", 0), Value("AI_CREW_CHIEF_POSITION", 1),
                                               Value("AI_REFEREE_POSITION", 2), Value("AI_UMPIRE_POSITION", 3)};
XQREFLECTION_TYPE_REGISTRATION k_AI_OFFICIAL_POSITION = Enum(
    "AI_OFFICIAL_POSITION\0"
    "AI_NO_OFFICIAL_POSITION\0"
    "AI_CREW_CHIEF_POSITION\0"
    "AI_REFEREE_POSITION\0"
    "AI_UMPIRE_POSITION\0",
    4, k_AI_OFFICIAL_POSITIONValues);

R::ENUMVALUE k_FT_ASSIGNMENTValues[] = {
    Value("FT_SHOOTER", 0),       Value("OFF_REB_LEFT", 1),    Value("OFF_REB_RIGHT", 2),  Value("OFF_BEHIND_LEFT", 3),
    Value("OFF_BEHIND_RIGHT", 4), Value("DEF_REB_LEFT", 5),    Value("DEF_REB_RIGHT1", 6), Value("DEF_REB_RIGHT2", 7),
    Value("DEF_BEHIND_LEFT", 8),  Value("DEF_BEHIND_RIGHT", 9)};
XQREFLECTION_TYPE_REGISTRATION k_FT_ASSIGNMENT = Enum(
    "FT_ASSIGNMENT\0"
    "FT_SHOOTER\0"
    "OFF_REB_LEFT\0"
    "OFF_REB_RIGHT\0"
    "OFF_BEHIND_LEFT\0"
    "OFF_BEHIND_RIGHT\0"
    "DEF_REB_LEFT\0"
    "DEF_REB_RIGHT1\0"
    "DEF_REB_RIGHT2\0"
    "DEF_BEHIND_LEFT\0"
    "DEF_BEHIND_RIGHT\0",
    4, k_FT_ASSIGNMENTValues);

R::ENUMVALUE k_FREETHROW_WINDOWS_DELTA_CONTEXTValues[] = {
    Value("FREETHROW_NO_TIMING", 0), Value("FREETHROW_OUTSIDE_WINDOW", 1), Value("FREETHROW_SLIGHTLY_FLOOR", 2),
    Value("FREETHROW_SLIGHTLY_CEILING", 3), Value("FREETHROW_EXCELLENT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_FREETHROW_WINDOWS_DELTA_CONTEXT = Enum(
    "FREETHROW_WINDOWS_DELTA_CONTEXT\0"
    "FREETHROW_NO_TIMING\0"
    "FREETHROW_OUTSIDE_WINDOW\0"
    "FREETHROW_SLIGHTLY_FLOOR\0"
    "FREETHROW_SLIGHTLY_CEILING\0"
    "FREETHROW_EXCELLENT\0",
    4, k_FREETHROW_WINDOWS_DELTA_CONTEXTValues);

// Counted references to a command record.
R::MEMBER k_CON_COMMAND_DATA_BASE_PTRMembers[] = {
    Member("Ptr", "CON_COMMAND_DATA_BASE", 0, 24, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CON_COMMAND_DATA_BASE_PTR = Type(
    "CON_COMMAND_DATA_BASE_PTR\0"
    "CON_COMMAND_DATA_BASE\0"
    "Ptr\0",
    8, 8, C | D | H, k_CON_COMMAND_DATA_BASE_PTRMembers);
R::MEMBER k_CONST_CON_COMMAND_DATA_BASE_PTRMembers[] = {
    Member("Ptr", "CON_COMMAND_DATA_BASE", 0, 24, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CONST_CON_COMMAND_DATA_BASE_PTR = Type(
    "CONST_CON_COMMAND_DATA_BASE_PTR\0"
    "CON_COMMAND_DATA_BASE\0"
    "Ptr\0",
    8, 8, C | D | H, k_CONST_CON_COMMAND_DATA_BASE_PTRMembers);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_CON_COMMAND_DATA_BASE_PTR,
    &k_CONST_CON_COMMAND_DATA_BASE_PTR,
    &k_CON_CONTROLLER,
    &k_CON_CONTROLLER_STATE,
    &k_CON_COMMAND_QUEUE,
    &k_CON_QUEUED_COMMAND,
    &k_AI_SYSTEM_CON_CONTROLLER_DATA,
    &k_AI_CON_GAME_COMPONENT,
    &k_CON_CALL_FOR_PASS_COMPONENT,
    &k_CON_GESTURE,
    &k_CON_GESTURE__ENTRY,
    &k_CON_GESTURE__ENTRY__CON_GESTURE_DATA,
    &k_CON_GESTURE_SEQUENCE,
    &k_CON_GESTURE_NODE,
    &k_CON_COMMAND_DATA_BASE,
    &k_CON_COMMAND_DATA_SHOT__ISO_MOVE_TRANSITION,
    &k_HUMAN_CONTROL_MODIFIER,
    &k_HUMAN_CONTROL_MODIFIER_PTR,
    &k_PASSER_STICK_RECEIVER_CONTROL_FADE_OUT,
    &k_AI_BHV_REFEREE_COMPONENT,
    &k_FREETHROW_MODULE_DATA_COMPONENT,
    &k_CON_COMMAND_ENQUEUE_LIFETIME,
    &k_CON_CONTEXT,
    &k_INDICATOR_MODE,
    &k_CON_GESTURE__ENTRY__STATE,
    &k_CON_GESTURE_AXIS,
    &k_CON_GESTURE_NODE_STATE,
    &k_CON_GESTURE_OCTANT,
    &k_CON_GESTURE_REFERENCE,
    &k_CON_COMMAND_QLX,
    &k_CON_COMMAND_DATA_DRIBBLE_TRIPLETHREAT_GESTURE__GESTURE_TYPE,
    &k_CON_SHOT_MOVEMENT_TYPE,
    &k_CON_SHOT_TRIGGER,
    &k_CON_SHOT_ISO_MOVE_TRANSITION_SOURCE,
    &k_AUTOWARP_CONDITION,
    &k_AUTOWARP_POSSESSION,
    &k_REF_FOUL_TYPE,
    &k_REF_VIOLATION_TYPE,
    &k_EVT_PENALTY,
    &k_HISTORY_TURNOVER_REASON,
    &k_REF_STATE_TYPE,
    &k_REF_REVIEW_PLAY_STAGE,
    &k_AI_OFFICIAL_POSITION,
    &k_FT_ASSIGNMENT,
    &k_FREETHROW_WINDOWS_DELTA_CONTEXT,
};

}  // namespace

void GameAi_RegisterControlTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
