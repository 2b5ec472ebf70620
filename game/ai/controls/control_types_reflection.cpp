// Reflection registrations of the controller commands and referee: names, layouts and enumerators that the
// registry, the serialiser and the field-by-field tools read. Generated from the type catalogue;
// the byte offsets of records with a stored layout are checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

XQREFLECTION_TYPE_REGISTRATION k_CON_CONTROLLER = EmptyType("CON_CONTROLLER\0", 0, 1, C | P | H);

XQREFLECTION_TYPE_REGISTRATION k_CON_CONTROLLER_STATE = EmptyType("CON_CONTROLLER_STATE\0", 0, 1, C | H);

XQREFLECTION_TYPE_REGISTRATION k_CON_COMMAND_QUEUE = EmptyType("CON_COMMAND_QUEUE\0", 0, 1, C | H);

XQREFLECTION_TYPE_REGISTRATION k_CON_QUEUED_COMMAND = EmptyType("CON_QUEUED_COMMAND\0", 0, 1, C | H);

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

R::ENUMVALUE k_CON_COMMAND_QLXValues[] = {
    Value("VALUE_0", 0),     Value("VALUE_1", 1),     Value("VALUE_2", 2),     Value("VALUE_3", 3),
    Value("VALUE_4", 4),     Value("VALUE_5", 5),     Value("VALUE_6", 6),     Value("VALUE_7", 7),
    Value("VALUE_8", 8),     Value("VALUE_9", 9),     Value("VALUE_10", 10),   Value("VALUE_11", 11),
    Value("VALUE_12", 12),   Value("VALUE_13", 13),   Value("VALUE_14", 14),   Value("VALUE_15", 15),
    Value("VALUE_16", 16),   Value("VALUE_17", 17),   Value("VALUE_18", 18),   Value("VALUE_19", 19),
    Value("VALUE_20", 20),   Value("VALUE_21", 21),   Value("VALUE_22", 22),   Value("VALUE_23", 23),
    Value("VALUE_24", 24),   Value("VALUE_25", 25),   Value("VALUE_26", 26),   Value("VALUE_27", 27),
    Value("VALUE_28", 28),   Value("VALUE_29", 29),   Value("VALUE_30", 30),   Value("VALUE_31", 31),
    Value("VALUE_32", 32),   Value("VALUE_33", 33),   Value("VALUE_34", 34),   Value("VALUE_35", 35),
    Value("VALUE_36", 36),   Value("VALUE_37", 37),   Value("VALUE_38", 38),   Value("VALUE_39", 39),
    Value("VALUE_40", 40),   Value("VALUE_41", 41),   Value("VALUE_42", 42),   Value("VALUE_43", 43),
    Value("VALUE_44", 44),   Value("VALUE_45", 45),   Value("VALUE_46", 46),   Value("VALUE_47", 47),
    Value("VALUE_48", 48),   Value("VALUE_49", 49),   Value("VALUE_50", 50),   Value("VALUE_51", 51),
    Value("VALUE_52", 52),   Value("VALUE_53", 53),   Value("VALUE_54", 54),   Value("VALUE_55", 55),
    Value("VALUE_56", 56),   Value("VALUE_57", 57),   Value("VALUE_58", 58),   Value("VALUE_59", 59),
    Value("VALUE_60", 60),   Value("VALUE_61", 61),   Value("VALUE_62", 62),   Value("VALUE_63", 63),
    Value("VALUE_64", 64),   Value("VALUE_65", 65),   Value("VALUE_66", 66),   Value("VALUE_67", 67),
    Value("VALUE_68", 68),   Value("VALUE_69", 69),   Value("VALUE_70", 70),   Value("VALUE_71", 71),
    Value("VALUE_72", 72),   Value("VALUE_73", 73),   Value("VALUE_74", 74),   Value("VALUE_75", 75),
    Value("VALUE_76", 76),   Value("VALUE_77", 77),   Value("VALUE_78", 78),   Value("VALUE_79", 79),
    Value("VALUE_80", 80),   Value("VALUE_81", 81),   Value("VALUE_82", 82),   Value("VALUE_83", 83),
    Value("VALUE_84", 84),   Value("VALUE_85", 85),   Value("VALUE_86", 86),   Value("VALUE_87", 87),
    Value("VALUE_88", 88),   Value("VALUE_89", 89),   Value("VALUE_90", 90),   Value("VALUE_91", 91),
    Value("VALUE_92", 92),   Value("VALUE_93", 93),   Value("VALUE_94", 94),   Value("VALUE_95", 95),
    Value("VALUE_96", 96),   Value("VALUE_97", 97),   Value("VALUE_98", 98),   Value("VALUE_99", 99),
    Value("VALUE_100", 100), Value("VALUE_101", 101), Value("VALUE_102", 102), Value("VALUE_103", 103),
    Value("VALUE_104", 104), Value("VALUE_105", 105), Value("VALUE_106", 106), Value("VALUE_107", 107),
    Value("VALUE_108", 108), Value("VALUE_109", 109), Value("VALUE_110", 110), Value("VALUE_111", 111),
    Value("VALUE_112", 112), Value("VALUE_113", 113), Value("VALUE_114", 114), Value("VALUE_115", 115),
    Value("VALUE_116", 116), Value("VALUE_117", 117), Value("VALUE_118", 118), Value("VALUE_119", 119),
    Value("VALUE_120", 120), Value("VALUE_121", 121), Value("VALUE_122", 122), Value("VALUE_123", 123),
    Value("VALUE_124", 124), Value("VALUE_125", 125), Value("VALUE_126", 126), Value("VALUE_127", 127),
    Value("VALUE_128", 128), Value("VALUE_129", 129), Value("VALUE_130", 130), Value("VALUE_131", 131),
    Value("VALUE_132", 132), Value("VALUE_133", 133), Value("VALUE_134", 134), Value("VALUE_135", 135),
    Value("VALUE_136", 136), Value("VALUE_137", 137), Value("VALUE_138", 138), Value("VALUE_139", 139),
    Value("VALUE_140", 140), Value("VALUE_141", 141), Value("VALUE_142", 142), Value("VALUE_143", 143),
    Value("VALUE_144", 144), Value("VALUE_145", 145), Value("VALUE_146", 146), Value("VALUE_147", 147),
    Value("VALUE_148", 148), Value("VALUE_149", 149), Value("VALUE_150", 150), Value("VALUE_151", 151),
    Value("VALUE_152", 152), Value("VALUE_153", 153), Value("VALUE_154", 154), Value("VALUE_155", 155),
    Value("VALUE_156", 156), Value("VALUE_157", 157), Value("VALUE_158", 158), Value("VALUE_159", 159),
    Value("VALUE_160", 160), Value("VALUE_161", 161), Value("VALUE_162", 162), Value("VALUE_163", 163),
    Value("VALUE_164", 164), Value("VALUE_165", 165), Value("VALUE_166", 166), Value("VALUE_167", 167),
    Value("VALUE_168", 168), Value("VALUE_169", 169), Value("VALUE_170", 170), Value("VALUE_171", 171),
    Value("VALUE_172", 172), Value("VALUE_173", 173), Value("VALUE_174", 174), Value("VALUE_175", 175),
    Value("VALUE_176", 176), Value("VALUE_177", 177), Value("VALUE_178", 178), Value("VALUE_179", 179),
    Value("VALUE_180", 180), Value("VALUE_181", 181), Value("VALUE_182", 182), Value("VALUE_183", 183),
    Value("VALUE_184", 184), Value("VALUE_185", 185), Value("VALUE_186", 186), Value("VALUE_187", 187),
    Value("VALUE_188", 188), Value("VALUE_189", 189), Value("VALUE_190", 190), Value("VALUE_191", 191),
    Value("VALUE_192", 192), Value("VALUE_193", 193), Value("VALUE_194", 194), Value("VALUE_195", 195),
    Value("VALUE_196", 196), Value("VALUE_197", 197), Value("VALUE_198", 198), Value("VALUE_199", 199),
    Value("VALUE_200", 200), Value("VALUE_201", 201), Value("VALUE_202", 202), Value("VALUE_203", 203),
    Value("VALUE_204", 204), Value("VALUE_205", 205), Value("VALUE_206", 206), Value("VALUE_207", 207),
    Value("VALUE_208", 208), Value("VALUE_209", 209), Value("VALUE_210", 210), Value("VALUE_211", 211),
    Value("VALUE_212", 212), Value("VALUE_213", 213), Value("VALUE_214", 214), Value("VALUE_215", 215),
    Value("VALUE_216", 216), Value("VALUE_217", 217), Value("VALUE_218", 218), Value("VALUE_219", 219),
    Value("VALUE_220", 220), Value("VALUE_221", 221), Value("VALUE_222", 222), Value("VALUE_223", 223),
    Value("VALUE_224", 224), Value("VALUE_225", 225), Value("VALUE_226", 226), Value("VALUE_227", 227),
    Value("VALUE_228", 228), Value("VALUE_229", 229), Value("VALUE_230", 230), Value("VALUE_231", 231),
    Value("VALUE_232", 232), Value("VALUE_233", 233), Value("VALUE_234", 234), Value("VALUE_235", 235),
    Value("VALUE_236", 236), Value("VALUE_237", 237), Value("VALUE_238", 238), Value("VALUE_239", 239),
    Value("VALUE_240", 240), Value("VALUE_241", 241), Value("VALUE_242", 242), Value("VALUE_243", 243),
    Value("VALUE_244", 244), Value("VALUE_245", 245), Value("VALUE_246", 246), Value("VALUE_247", 247),
    Value("VALUE_248", 248), Value("VALUE_249", 249), Value("VALUE_250", 250), Value("VALUE_251", 251),
    Value("VALUE_252", 252), Value("VALUE_253", 253), Value("VALUE_254", 254), Value("VALUE_255", 255),
    Value("VALUE_256", 256), Value("VALUE_257", 257), Value("VALUE_258", 258), Value("VALUE_259", 259),
    Value("VALUE_260", 260), Value("VALUE_261", 261), Value("VALUE_262", 262), Value("VALUE_263", 263),
    Value("VALUE_264", 264), Value("VALUE_265", 265), Value("VALUE_266", 266), Value("VALUE_267", 267),
    Value("VALUE_268", 268), Value("VALUE_269", 269), Value("VALUE_270", 270), Value("VALUE_271", 271),
    Value("VALUE_272", 272), Value("VALUE_273", 273), Value("VALUE_274", 274), Value("VALUE_275", 275),
    Value("VALUE_276", 276), Value("VALUE_277", 277), Value("VALUE_278", 278), Value("VALUE_279", 279),
    Value("VALUE_280", 280), Value("VALUE_281", 281), Value("VALUE_282", 282), Value("VALUE_283", 283),
    Value("VALUE_284", 284), Value("VALUE_285", 285), Value("VALUE_286", 286), Value("VALUE_287", 287),
    Value("VALUE_288", 288), Value("VALUE_289", 289), Value("VALUE_290", 290), Value("VALUE_291", 291),
    Value("VALUE_292", 292), Value("VALUE_293", 293), Value("VALUE_294", 294), Value("VALUE_295", 295),
    Value("VALUE_296", 296), Value("VALUE_297", 297), Value("VALUE_298", 298), Value("VALUE_299", 299),
    Value("VALUE_300", 300), Value("VALUE_301", 301), Value("VALUE_302", 302), Value("VALUE_303", 303),
    Value("VALUE_304", 304), Value("VALUE_305", 305), Value("VALUE_306", 306), Value("VALUE_307", 307),
    Value("VALUE_308", 308), Value("VALUE_309", 309), Value("VALUE_310", 310), Value("VALUE_311", 311),
    Value("VALUE_312", 312), Value("VALUE_313", 313), Value("VALUE_314", 314), Value("VALUE_315", 315),
    Value("VALUE_316", 316), Value("VALUE_317", 317), Value("VALUE_318", 318), Value("VALUE_319", 319),
    Value("VALUE_320", 320), Value("VALUE_321", 321), Value("VALUE_322", 322), Value("VALUE_323", 323),
    Value("VALUE_324", 324), Value("VALUE_325", 325), Value("VALUE_326", 326), Value("VALUE_327", 327),
    Value("VALUE_328", 328), Value("VALUE_329", 329), Value("VALUE_330", 330), Value("VALUE_331", 331),
    Value("VALUE_332", 332), Value("VALUE_333", 333), Value("VALUE_334", 334), Value("VALUE_335", 335),
    Value("VALUE_336", 336), Value("VALUE_337", 337), Value("VALUE_338", 338), Value("VALUE_339", 339),
    Value("VALUE_340", 340), Value("VALUE_341", 341), Value("VALUE_342", 342), Value("VALUE_343", 343),
    Value("VALUE_344", 344), Value("VALUE_345", 345), Value("VALUE_346", 346), Value("VALUE_347", 347),
    Value("VALUE_348", 348), Value("VALUE_349", 349), Value("VALUE_350", 350), Value("VALUE_351", 351),
    Value("VALUE_352", 352), Value("VALUE_353", 353), Value("VALUE_354", 354), Value("VALUE_355", 355),
    Value("VALUE_356", 356), Value("VALUE_357", 357), Value("VALUE_358", 358), Value("VALUE_359", 359)};
XQREFLECTION_TYPE_REGISTRATION k_CON_COMMAND_QLX = Enum(
    "CON_COMMAND_QLX\0"
    "VALUE_0\0"
    "VALUE_1\0"
    "VALUE_2\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "VALUE_9\0"
    "VALUE_10\0"
    "VALUE_11\0"
    "VALUE_12\0"
    "VALUE_13\0"
    "VALUE_14\0"
    "VALUE_15\0"
    "VALUE_16\0"
    "VALUE_17\0"
    "VALUE_18\0"
    "VALUE_19\0"
    "VALUE_20\0"
    "VALUE_21\0"
    "VALUE_22\0"
    "VALUE_23\0"
    "VALUE_24\0"
    "VALUE_25\0"
    "VALUE_26\0"
    "VALUE_27\0"
    "VALUE_28\0"
    "VALUE_29\0"
    "VALUE_30\0"
    "VALUE_31\0"
    "VALUE_32\0"
    "VALUE_33\0"
    "VALUE_34\0"
    "VALUE_35\0"
    "VALUE_36\0"
    "VALUE_37\0"
    "VALUE_38\0"
    "VALUE_39\0"
    "VALUE_40\0"
    "VALUE_41\0"
    "VALUE_42\0"
    "VALUE_43\0"
    "VALUE_44\0"
    "VALUE_45\0"
    "VALUE_46\0"
    "VALUE_47\0"
    "VALUE_48\0"
    "VALUE_49\0"
    "VALUE_50\0"
    "VALUE_51\0"
    "VALUE_52\0"
    "VALUE_53\0"
    "VALUE_54\0"
    "VALUE_55\0"
    "VALUE_56\0"
    "VALUE_57\0"
    "VALUE_58\0"
    "VALUE_59\0"
    "VALUE_60\0"
    "VALUE_61\0"
    "VALUE_62\0"
    "VALUE_63\0"
    "VALUE_64\0"
    "VALUE_65\0"
    "VALUE_66\0"
    "VALUE_67\0"
    "VALUE_68\0"
    "VALUE_69\0"
    "VALUE_70\0"
    "VALUE_71\0"
    "VALUE_72\0"
    "VALUE_73\0"
    "VALUE_74\0"
    "VALUE_75\0"
    "VALUE_76\0"
    "VALUE_77\0"
    "VALUE_78\0"
    "VALUE_79\0"
    "VALUE_80\0"
    "VALUE_81\0"
    "VALUE_82\0"
    "VALUE_83\0"
    "VALUE_84\0"
    "VALUE_85\0"
    "VALUE_86\0"
    "VALUE_87\0"
    "VALUE_88\0"
    "VALUE_89\0"
    "VALUE_90\0"
    "VALUE_91\0"
    "VALUE_92\0"
    "VALUE_93\0"
    "VALUE_94\0"
    "VALUE_95\0"
    "VALUE_96\0"
    "VALUE_97\0"
    "VALUE_98\0"
    "VALUE_99\0"
    "VALUE_100\0"
    "VALUE_101\0"
    "VALUE_102\0"
    "VALUE_103\0"
    "VALUE_104\0"
    "VALUE_105\0"
    "VALUE_106\0"
    "VALUE_107\0"
    "VALUE_108\0"
    "VALUE_109\0"
    "VALUE_110\0"
    "VALUE_111\0"
    "VALUE_112\0"
    "VALUE_113\0"
    "VALUE_114\0"
    "VALUE_115\0"
    "VALUE_116\0"
    "VALUE_117\0"
    "VALUE_118\0"
    "VALUE_119\0"
    "VALUE_120\0"
    "VALUE_121\0"
    "VALUE_122\0"
    "VALUE_123\0"
    "VALUE_124\0"
    "VALUE_125\0"
    "VALUE_126\0"
    "VALUE_127\0"
    "VALUE_128\0"
    "VALUE_129\0"
    "VALUE_130\0"
    "VALUE_131\0"
    "VALUE_132\0"
    "VALUE_133\0"
    "VALUE_134\0"
    "VALUE_135\0"
    "VALUE_136\0"
    "VALUE_137\0"
    "VALUE_138\0"
    "VALUE_139\0"
    "VALUE_140\0"
    "VALUE_141\0"
    "VALUE_142\0"
    "VALUE_143\0"
    "VALUE_144\0"
    "VALUE_145\0"
    "VALUE_146\0"
    "VALUE_147\0"
    "VALUE_148\0"
    "VALUE_149\0"
    "VALUE_150\0"
    "VALUE_151\0"
    "VALUE_152\0"
    "VALUE_153\0"
    "VALUE_154\0"
    "VALUE_155\0"
    "VALUE_156\0"
    "VALUE_157\0"
    "VALUE_158\0"
    "VALUE_159\0"
    "VALUE_160\0"
    "VALUE_161\0"
    "VALUE_162\0"
    "VALUE_163\0"
    "VALUE_164\0"
    "VALUE_165\0"
    "VALUE_166\0"
    "VALUE_167\0"
    "VALUE_168\0"
    "VALUE_169\0"
    "VALUE_170\0"
    "VALUE_171\0"
    "VALUE_172\0"
    "VALUE_173\0"
    "VALUE_174\0"
    "VALUE_175\0"
    "VALUE_176\0"
    "VALUE_177\0"
    "VALUE_178\0"
    "VALUE_179\0"
    "VALUE_180\0"
    "VALUE_181\0"
    "VALUE_182\0"
    "VALUE_183\0"
    "VALUE_184\0"
    "VALUE_185\0"
    "VALUE_186\0"
    "VALUE_187\0"
    "VALUE_188\0"
    "VALUE_189\0"
    "VALUE_190\0"
    "VALUE_191\0"
    "VALUE_192\0"
    "VALUE_193\0"
    "VALUE_194\0"
    "VALUE_195\0"
    "VALUE_196\0"
    "VALUE_197\0"
    "VALUE_198\0"
    "VALUE_199\0"
    "VALUE_200\0"
    "VALUE_201\0"
    "VALUE_202\0"
    "VALUE_203\0"
    "VALUE_204\0"
    "VALUE_205\0"
    "VALUE_206\0"
    "VALUE_207\0"
    "VALUE_208\0"
    "VALUE_209\0"
    "VALUE_210\0"
    "VALUE_211\0"
    "VALUE_212\0"
    "VALUE_213\0"
    "VALUE_214\0"
    "VALUE_215\0"
    "VALUE_216\0"
    "VALUE_217\0"
    "VALUE_218\0"
    "VALUE_219\0"
    "VALUE_220\0"
    "VALUE_221\0"
    "VALUE_222\0"
    "VALUE_223\0"
    "VALUE_224\0"
    "VALUE_225\0"
    "VALUE_226\0"
    "VALUE_227\0"
    "VALUE_228\0"
    "VALUE_229\0"
    "VALUE_230\0"
    "VALUE_231\0"
    "VALUE_232\0"
    "VALUE_233\0"
    "VALUE_234\0"
    "VALUE_235\0"
    "VALUE_236\0"
    "VALUE_237\0"
    "VALUE_238\0"
    "VALUE_239\0"
    "VALUE_240\0"
    "VALUE_241\0"
    "VALUE_242\0"
    "VALUE_243\0"
    "VALUE_244\0"
    "VALUE_245\0"
    "VALUE_246\0"
    "VALUE_247\0"
    "VALUE_248\0"
    "VALUE_249\0"
    "VALUE_250\0"
    "VALUE_251\0"
    "VALUE_252\0"
    "VALUE_253\0"
    "VALUE_254\0"
    "VALUE_255\0"
    "VALUE_256\0"
    "VALUE_257\0"
    "VALUE_258\0"
    "VALUE_259\0"
    "VALUE_260\0"
    "VALUE_261\0"
    "VALUE_262\0"
    "VALUE_263\0"
    "VALUE_264\0"
    "VALUE_265\0"
    "VALUE_266\0"
    "VALUE_267\0"
    "VALUE_268\0"
    "VALUE_269\0"
    "VALUE_270\0"
    "VALUE_271\0"
    "VALUE_272\0"
    "VALUE_273\0"
    "VALUE_274\0"
    "VALUE_275\0"
    "VALUE_276\0"
    "VALUE_277\0"
    "VALUE_278\0"
    "VALUE_279\0"
    "VALUE_280\0"
    "VALUE_281\0"
    "VALUE_282\0"
    "VALUE_283\0"
    "VALUE_284\0"
    "VALUE_285\0"
    "VALUE_286\0"
    "VALUE_287\0"
    "VALUE_288\0"
    "VALUE_289\0"
    "VALUE_290\0"
    "VALUE_291\0"
    "VALUE_292\0"
    "VALUE_293\0"
    "VALUE_294\0"
    "VALUE_295\0"
    "VALUE_296\0"
    "VALUE_297\0"
    "VALUE_298\0"
    "VALUE_299\0"
    "VALUE_300\0"
    "VALUE_301\0"
    "VALUE_302\0"
    "VALUE_303\0"
    "VALUE_304\0"
    "VALUE_305\0"
    "VALUE_306\0"
    "VALUE_307\0"
    "VALUE_308\0"
    "VALUE_309\0"
    "VALUE_310\0"
    "VALUE_311\0"
    "VALUE_312\0"
    "VALUE_313\0"
    "VALUE_314\0"
    "VALUE_315\0"
    "VALUE_316\0"
    "VALUE_317\0"
    "VALUE_318\0"
    "VALUE_319\0"
    "VALUE_320\0"
    "VALUE_321\0"
    "VALUE_322\0"
    "VALUE_323\0"
    "VALUE_324\0"
    "VALUE_325\0"
    "VALUE_326\0"
    "VALUE_327\0"
    "VALUE_328\0"
    "VALUE_329\0"
    "VALUE_330\0"
    "VALUE_331\0"
    "VALUE_332\0"
    "VALUE_333\0"
    "VALUE_334\0"
    "VALUE_335\0"
    "VALUE_336\0"
    "VALUE_337\0"
    "VALUE_338\0"
    "VALUE_339\0"
    "VALUE_340\0"
    "VALUE_341\0"
    "VALUE_342\0"
    "VALUE_343\0"
    "VALUE_344\0"
    "VALUE_345\0"
    "VALUE_346\0"
    "VALUE_347\0"
    "VALUE_348\0"
    "VALUE_349\0"
    "VALUE_350\0"
    "VALUE_351\0"
    "VALUE_352\0"
    "VALUE_353\0"
    "VALUE_354\0"
    "VALUE_355\0"
    "VALUE_356\0"
    "VALUE_357\0"
    "VALUE_358\0"
    "VALUE_359\0",
    4, k_CON_COMMAND_QLXValues);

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

R::ENUMVALUE k_REF_STATE_TYPEValues[] = {
    Value("VALUE_0", 0),   Value("VALUE_1", 1),   Value("VALUE_2", 2),   Value("VALUE_3", 3),   Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),   Value("VALUE_7", 7),   Value("VALUE_8", 8),   Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11), Value("VALUE_12", 12), Value("VALUE_13", 13), Value("VALUE_14", 14),
    Value("VALUE_15", 15), Value("VALUE_16", 16), Value("VALUE_17", 17), Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20), Value("VALUE_21", 21), Value("VALUE_22", 22), Value("VALUE_23", 23), Value("VALUE_24", 24),
    Value("VALUE_25", 25), Value("VALUE_26", 26), Value("VALUE_27", 27), Value("VALUE_28", 28), Value("VALUE_29", 29),
    Value("VALUE_30", 30), Value("VALUE_31", 31), Value("VALUE_32", 32), Value("VALUE_33", 33), Value("VALUE_34", 34),
    Value("VALUE_35", 35), Value("VALUE_36", 36), Value("VALUE_37", 37), Value("VALUE_38", 38), Value("VALUE_39", 39),
    Value("VALUE_40", 40), Value("VALUE_41", 41), Value("VALUE_42", 42)};
XQREFLECTION_TYPE_REGISTRATION k_REF_STATE_TYPE = Enum(
    "REF_STATE_TYPE\0"
    "VALUE_0\0"
    "VALUE_1\0"
    "VALUE_2\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "VALUE_9\0"
    "VALUE_10\0"
    "VALUE_11\0"
    "VALUE_12\0"
    "VALUE_13\0"
    "VALUE_14\0"
    "VALUE_15\0"
    "VALUE_16\0"
    "VALUE_17\0"
    "VALUE_18\0"
    "VALUE_19\0"
    "VALUE_20\0"
    "VALUE_21\0"
    "VALUE_22\0"
    "VALUE_23\0"
    "VALUE_24\0"
    "VALUE_25\0"
    "VALUE_26\0"
    "VALUE_27\0"
    "VALUE_28\0"
    "VALUE_29\0"
    "VALUE_30\0"
    "VALUE_31\0"
    "VALUE_32\0"
    "VALUE_33\0"
    "VALUE_34\0"
    "VALUE_35\0"
    "VALUE_36\0"
    "VALUE_37\0"
    "VALUE_38\0"
    "VALUE_39\0"
    "VALUE_40\0"
    "VALUE_41\0"
    "VALUE_42\0",
    4, k_REF_STATE_TYPEValues);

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

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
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
