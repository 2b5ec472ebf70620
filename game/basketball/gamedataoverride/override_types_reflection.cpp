// Reflection registrations of the game-data override record and settings enumerations: names, layouts and enumerators
// that the registry, the serialiser and the field-by-field tools read. Generated from the type catalogue; the byte
// offsets of records with a stored layout are checked against the C++ records.

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_GAMEDATA_VARIABLE_FLAGSMembers[] = {
    Member("AllowInGameModification", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("Source", "GAMEDATA_SETTING_VALUE_SOURCE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 1)),
    Member("TypeSelection", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_VARIABLE_FLAGS = Type(
    "GAMEDATA_VARIABLE_FLAGS\0"
    "AllowInGameModification\0"
    "Source\0"
    "TypeSelection\0",
    4, 4, C, k_GAMEDATA_VARIABLE_FLAGSMembers);

R::ARRAY kA_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT_0[] = {Dim(201, "GAMEDATA_OVERRIDE_SETTINGS_FILE")};
R::MEMBER k_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOTMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("Settings", "PACKED_GAMEDATA_OVERRIDE_SETTING", 8, 0, R::STRUCT, PUBLIC | ALIGN(0),
           kA_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT = Type(
    "PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT\0"
    "Settings\0",
    2892000, 8, C | P | D | H, k_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOTMembers);

XQREFLECTION_TYPE_REGISTRATION k_PACKED_GAMEDATA_OVERRIDE_SETTING =
    EmptyType("PACKED_GAMEDATA_OVERRIDE_SETTING\0", 0, 1, 0);

R::ENUMVALUE k_ADAPTIVE_SETTING_UINT_FIELD_TYPEValues[] = {Value("PRESSURE_ONBALL", 0),   Value("PRESSURE_OFFBALL", 1),
                                                           Value("SCREEN_ONBALL", 2),     Value("HEDGE", 3),
                                                           Value("ALT_SCREEN_ONBALL", 4), Value("ALT_HEDGE", 5),
                                                           Value("DOUBLE_PERIMETER", 6),  Value("DOUBLE_POST", 7),
                                                           Value("POST_DEFENSE", 8),      Value("ALT_DEFENDER", 9),
                                                           Value("FORCE_DIRECTION", 10),  Value("SCREEN_OFFBALL", 11),
                                                           Value("ONBALL_HELP", 12),      Value("SCREEN_HELP", 13)};
XQREFLECTION_TYPE_REGISTRATION k_ADAPTIVE_SETTING_UINT_FIELD_TYPE = Enum(
    "ADAPTIVE_SETTING_UINT_FIELD_TYPE\0"
    "PRESSURE_ONBALL\0"
    "PRESSURE_OFFBALL\0"
    "SCREEN_ONBALL\0"
    "HEDGE\0"
    "ALT_SCREEN_ONBALL\0"
    "ALT_HEDGE\0"
    "DOUBLE_PERIMETER\0"
    "DOUBLE_POST\0"
    "POST_DEFENSE\0"
    "ALT_DEFENDER\0"
    "FORCE_DIRECTION\0"
    "SCREEN_OFFBALL\0"
    "ONBALL_HELP\0"
    "SCREEN_HELP\0",
    4, k_ADAPTIVE_SETTING_UINT_FIELD_TYPEValues);

R::ENUMVALUE k_CAMERA_GAMEPLAY_IDValues[] = {Value("BROADCAST", 0),
                                             Value("BROADCAST_STADIUM", 1),
                                             Value("BROADCAST_DYNAMIC", 2),
                                             Value("BROADCAST_DYNAMIC_LOW", 3),
                                             Value("TARVEK", 4),
                                             Value("MINIGAME_DOWNTOWN", 5),
                                             Value("MINIGAME_SHOWOFF", 6),
                                             Value("KORRIX_BROADCAST", 7),
                                             Value("KORRIX_BROADCAST_LOW", 8),
                                             Value("KORRIX_ZOLT", 9),
                                             Value("KORRIX_ZOLT_LOW", 10),
                                             Value("COACHVIEW", 11),
                                             Value("DRILL", 12),
                                             Value("DRILL_ZOLT", 13),
                                             Value("DRIVE", 14),
                                             Value("CORNERLOW", 15),
                                             Value("FOLLOW1", 16),
                                             Value("HIGH", 17),
                                             Value("HIGHSCHOOL", 18),
                                             Value("NOSEBLEEDS", 19),
                                             Value("PARAMETRIC", 20),
                                             Value("PLAYERLOCK", 21),
                                             Value("SIDE", 22),
                                             Value("SKYBOX", 23),
                                             Value("SWIVEL", 24),
                                             Value("THIRD_PERSON_CAMERA", 25),
                                             Value("THIRD_PERSON_CAMERA_CLOSE", 26),
                                             Value("THIRD_PERSON_CAMERA_FAR", 27),
                                             Value("THIRD_PERSON_CAMERA_DRILL", 28),
                                             Value("TURBO", 29),
                                             Value("FOLLOW", 30),
                                             Value("LOW_ZOLT", 31),
                                             Value("CM_BENCH", 32),
                                             Value("PREGAME_SHOOTAROUND", 33),
                                             Value("THIRD_PERSON_DODGE_BALL", 34),
                                             Value("THIRD_PERSON_DODGE_BALL_ZOOM", 35),
                                             Value("THIRD_PERSON_ZADA", 36),
                                             Value("THIRD_PERSON_CAPTURE_FLAG", 37),
                                             Value("THIRD_PERSON_OVER_THE_SHOULDER", 38)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_GAMEPLAY_ID = Enum(
    "CAMERA_GAMEPLAY_ID\0"
    "BROADCAST\0"
    "BROADCAST_STADIUM\0"
    "BROADCAST_DYNAMIC\0"
    "BROADCAST_DYNAMIC_LOW\0"
    "TARVEK\0"
    "MINIGAME_DOWNTOWN\0"
    "MINIGAME_SHOWOFF\0"
    "KORRIX_BROADCAST\0"
    "KORRIX_BROADCAST_LOW\0"
    "KORRIX_ZOLT\0"
    "KORRIX_ZOLT_LOW\0"
    "COACHVIEW\0"
    "DRILL\0"
    "DRILL_ZOLT\0"
    "DRIVE\0"
    "CORNERLOW\0"
    "FOLLOW1\0"
    "HIGH\0"
    "HIGHSCHOOL\0"
    "NOSEBLEEDS\0"
    "PARAMETRIC\0"
    "PLAYERLOCK\0"
    "SIDE\0"
    "SKYBOX\0"
    "SWIVEL\0"
    "THIRD_PERSON_CAMERA\0"
    "THIRD_PERSON_CAMERA_CLOSE\0"
    "THIRD_PERSON_CAMERA_FAR\0"
    "THIRD_PERSON_CAMERA_DRILL\0"
    "TURBO\0"
    "FOLLOW\0"
    "LOW_ZOLT\0"
    "CM_BENCH\0"
    "PREGAME_SHOOTAROUND\0"
    "THIRD_PERSON_DODGE_BALL\0"
    "THIRD_PERSON_DODGE_BALL_ZOOM\0"
    "THIRD_PERSON_ZADA\0"
    "THIRD_PERSON_CAPTURE_FLAG\0"
    "THIRD_PERSON_OVER_THE_SHOULDER\0",
    4, k_CAMERA_GAMEPLAY_IDValues);

R::ENUMVALUE k_FULLSCREENEFFECT_STEREOSCOPICMODEValues[] = {
    Value("DISABLED", 0), Value("FULL3D", 1), Value("ANAGLYPH_RED_CYAN", 2), Value("ANAGLYPH_GREEN_MAGENTA", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FULLSCREENEFFECT_STEREOSCOPICMODE = Enum(
    "FULLSCREENEFFECT_STEREOSCOPICMODE\0"
    "DISABLED\0"
    "FULL3D\0"
    "ANAGLYPH_RED_CYAN\0"
    "ANAGLYPH_GREEN_MAGENTA\0",
    4, k_FULLSCREENEFFECT_STEREOSCOPICMODEValues);

R::ENUMVALUE k_GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTIONValues[] = {Value("NO_LOAD", 0), Value("PG_ONLY", 1),
                                                                  Value("PLAYCALLING_ONLY", 2), Value("ALL", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION = Enum(
    "GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION\0"
    "NO_LOAD\0"
    "PG_ONLY\0"
    "PLAYCALLING_ONLY\0"
    "ALL\0",
    4, k_GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTIONValues);

R::ENUMVALUE k_GAMEDATA_DOUBLETEAM_PERIMETERValues[] = {Value("AUTO", 0), Value("MANUAL", 1), Value("ON_CATCH", 2),
                                                        Value("ON_DRIVE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_DOUBLETEAM_PERIMETER = Enum(
    "GAMEDATA_DOUBLETEAM_PERIMETER\0"
    "AUTO\0"
    "MANUAL\0"
    "ON_CATCH\0"
    "ON_DRIVE\0",
    4, k_GAMEDATA_DOUBLETEAM_PERIMETERValues);

R::ENUMVALUE k_GAMEDATA_DOUBLETEAM_POSTValues[] = {Value("AUTO", 0), Value("MANUAL", 1), Value("DIG", 2),
                                                   Value("ON_CATCH", 3), Value("ON_DRIBBLE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_DOUBLETEAM_POST = Enum(
    "GAMEDATA_DOUBLETEAM_POST\0"
    "AUTO\0"
    "MANUAL\0"
    "DIG\0"
    "ON_CATCH\0"
    "ON_DRIBBLE\0",
    4, k_GAMEDATA_DOUBLETEAM_POSTValues);

R::ENUMVALUE k_GAMEDATA_ENABLEValues[] = {Value("AUTO", 0), Value("YES", 1), Value("NO", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_ENABLE = Enum(
    "GAMEDATA_ENABLE\0"
    "AUTO\0"
    "YES\0"
    "NO\0",
    4, k_GAMEDATA_ENABLEValues);

R::ENUMVALUE k_GAMEDATA_FORCE_DIRECTIONValues[] = {Value("AUTO", 0), Value("MIDDLE", 1), Value("BASELINE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_FORCE_DIRECTION = Enum(
    "GAMEDATA_FORCE_DIRECTION\0"
    "AUTO\0"
    "MIDDLE\0"
    "BASELINE\0",
    4, k_GAMEDATA_FORCE_DIRECTIONValues);

R::ENUMVALUE k_GAMEDATA_HELPValues[] = {Value("AUTO", 0), Value("HELP", 1), Value("NO_HELP", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_HELP = Enum(
    "GAMEDATA_HELP\0"
    "AUTO\0"
    "HELP\0"
    "NO_HELP\0",
    4, k_GAMEDATA_HELPValues);

R::ENUMVALUE k_GAMEDATA_OFFBALL_SCREENDEFENSEValues[] = {Value("AUTO", 0), Value("GO_OVER", 1), Value("GO_UNDER", 2),
                                                         Value("SWITCH", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_OFFBALL_SCREENDEFENSE = Enum(
    "GAMEDATA_OFFBALL_SCREENDEFENSE\0"
    "AUTO\0"
    "GO_OVER\0"
    "GO_UNDER\0"
    "SWITCH\0",
    4, k_GAMEDATA_OFFBALL_SCREENDEFENSEValues);

R::ENUMVALUE k_GAMEDATA_OVERRIDE_SETTINGS_FILEValues[] = {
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
    Value("VALUE_200", 200)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_OVERRIDE_SETTINGS_FILE = Enum(
    "GAMEDATA_OVERRIDE_SETTINGS_FILE\0"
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
    "VALUE_200\0",
    4, k_GAMEDATA_OVERRIDE_SETTINGS_FILEValues);

R::ENUMVALUE k_GAMEDATA_OVERRIDE_TEAM_SIDEValues[] = {Value("HOME", 0), Value("AWAY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_OVERRIDE_TEAM_SIDE = Enum(
    "GAMEDATA_OVERRIDE_TEAM_SIDE\0"
    "HOME\0"
    "AWAY\0",
    4, k_GAMEDATA_OVERRIDE_TEAM_SIDEValues);

R::ENUMVALUE k_GAMEDATA_POSTDEFENSEValues[] = {Value("AUTO", 0), Value("FRONT", 1), Value("BEHIND", 2),
                                               Value("THREE_QUARTERS_TOP", 3), Value("THREE_QUARTERS_BOTTOM", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_POSTDEFENSE = Enum(
    "GAMEDATA_POSTDEFENSE\0"
    "AUTO\0"
    "FRONT\0"
    "BEHIND\0"
    "THREE_QUARTERS_TOP\0"
    "THREE_QUARTERS_BOTTOM\0",
    4, k_GAMEDATA_POSTDEFENSEValues);

R::ENUMVALUE k_GAMEDATA_PRESSURE_OFFBALLValues[] = {Value("AUTO", 0),     Value("GAP", 1),   Value("LEAVE", 2),
                                                    Value("MODERATE", 3), Value("TIGHT", 4), Value("DENY_BALL", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_PRESSURE_OFFBALL = Enum(
    "GAMEDATA_PRESSURE_OFFBALL\0"
    "AUTO\0"
    "GAP\0"
    "LEAVE\0"
    "MODERATE\0"
    "TIGHT\0"
    "DENY_BALL\0",
    4, k_GAMEDATA_PRESSURE_OFFBALLValues);

R::ENUMVALUE k_GAMEDATA_PRESSURE_ONBALLValues[] = {Value("AUTO", 0), Value("GAP", 1), Value("MODERATE", 2),
                                                   Value("TIGHT", 3), Value("SMOTHER", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_PRESSURE_ONBALL = Enum(
    "GAMEDATA_PRESSURE_ONBALL\0"
    "AUTO\0"
    "GAP\0"
    "MODERATE\0"
    "TIGHT\0"
    "SMOTHER\0",
    4, k_GAMEDATA_PRESSURE_ONBALLValues);

R::ENUMVALUE k_GAMEDATA_REFEREE_UNIFORM_TYPEValues[] = {Value("DEFAULT", 0), Value("QLX", 1),    Value("EURO1", 2),
                                                        Value("EURO2", 3),   Value("GYM", 4),    Value("SCHOOL", 5),
                                                        Value("ASIAN", 6),   Value("KWELD", 7),  Value("ERA80S", 8),
                                                        Value("ERA90S", 9),  Value("ERA00S", 10)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_REFEREE_UNIFORM_TYPE = Enum(
    "GAMEDATA_REFEREE_UNIFORM_TYPE\0"
    "DEFAULT\0"
    "QLX\0"
    "EURO1\0"
    "EURO2\0"
    "GYM\0"
    "SCHOOL\0"
    "ASIAN\0"
    "KWELD\0"
    "ERA80S\0"
    "ERA90S\0"
    "ERA00S\0",
    4, k_GAMEDATA_REFEREE_UNIFORM_TYPEValues);

R::ENUMVALUE k_GAMEDATA_SCOREBUG_TYPEValues[] = {Value("NONE", 0),          Value("MAIN_GAME", 1),
                                                 Value("STORY", 2),         Value("STREET", 3),
                                                 Value("DUNK_CONTEST", 4),  Value("THREE_POINT_SHOOTOUT", 5),
                                                 Value("MINIGAME_1ON1", 6), Value("ZOLTU", 7),
                                                 Value("DOWNTOWN", 8),      Value("DUNK_SHOWOFF", 9)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_SCOREBUG_TYPE = Enum(
    "GAMEDATA_SCOREBUG_TYPE\0"
    "NONE\0"
    "MAIN_GAME\0"
    "STORY\0"
    "STREET\0"
    "DUNK_CONTEST\0"
    "THREE_POINT_SHOOTOUT\0"
    "MINIGAME_1ON1\0"
    "ZOLTU\0"
    "DOWNTOWN\0"
    "DUNK_SHOWOFF\0",
    4, k_GAMEDATA_SCOREBUG_TYPEValues);

R::ENUMVALUE k_GAMEDATA_SCREENDEFENSE_HEDGEValues[] = {Value("AUTO", 0),       Value("NO_HEDGE", 1),
                                                       Value("SOFT_HEDGE", 2), Value("HARD_HEDGE", 3),
                                                       Value("DOUBLE", 4),     Value("CATCH_HEDGE", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_SCREENDEFENSE_HEDGE = Enum(
    "GAMEDATA_SCREENDEFENSE_HEDGE\0"
    "AUTO\0"
    "NO_HEDGE\0"
    "SOFT_HEDGE\0"
    "HARD_HEDGE\0"
    "DOUBLE\0"
    "CATCH_HEDGE\0",
    4, k_GAMEDATA_SCREENDEFENSE_HEDGEValues);

R::ENUMVALUE k_GAMEDATA_SCREENDEFENSE_ONBALLValues[] = {Value("AUTO", 0), Value("GO_OVER", 1), Value("GO_UNDER", 2),
                                                        Value("SWITCH", 3), Value("ICE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_SCREENDEFENSE_ONBALL = Enum(
    "GAMEDATA_SCREENDEFENSE_ONBALL\0"
    "AUTO\0"
    "GO_OVER\0"
    "GO_UNDER\0"
    "SWITCH\0"
    "ICE\0",
    4, k_GAMEDATA_SCREENDEFENSE_ONBALLValues);

R::ENUMVALUE k_GAMEDATA_SETTING_VALUE_SOURCEValues[] = {Value("User", 0), Value("Default", 1), Value("Value", 2),
                                                        Value("CustomOverride", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_SETTING_VALUE_SOURCE = Enum(
    "GAMEDATA_SETTING_VALUE_SOURCE\0"
    "User\0"
    "Default\0"
    "Value\0"
    "CustomOverride\0",
    4, k_GAMEDATA_SETTING_VALUE_SOURCEValues);

R::ENUMVALUE k_GAMEDATA_SWITCH_RULEValues[] = {Value("SWITCH_AUTO", 0), Value("SWITCH_ALL", 1), Value("SWITCH_BIGS", 2),
                                               Value("SWITCH_GUARDS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_SWITCH_RULE = Enum(
    "GAMEDATA_SWITCH_RULE\0"
    "SWITCH_AUTO\0"
    "SWITCH_ALL\0"
    "SWITCH_BIGS\0"
    "SWITCH_GUARDS\0",
    4, k_GAMEDATA_SWITCH_RULEValues);

R::ENUMVALUE k_GAMEDATA_TAKEOVER_TIERValues[] = {Value("TIER_1", 0), Value("TIER_2", 1), Value("TIER_3", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GAMEDATA_TAKEOVER_TIER = Enum(
    "GAMEDATA_TAKEOVER_TIER\0"
    "TIER_1\0"
    "TIER_2\0"
    "TIER_3\0",
    4, k_GAMEDATA_TAKEOVER_TIERValues);

R::ENUMVALUE k_GLOBALDATA_AICOACHADJUSTMENTSValues[] = {Value("ON", 0), Value("OFF", 1), Value("DEFENSE_ONLY", 2),
                                                        Value("OFFENSE_ONLY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_AICOACHADJUSTMENTS = Enum(
    "GLOBALDATA_AICOACHADJUSTMENTS\0"
    "ON\0"
    "OFF\0"
    "DEFENSE_ONLY\0"
    "OFFENSE_ONLY\0",
    4, k_GLOBALDATA_AICOACHADJUSTMENTSValues);

R::ENUMVALUE k_GLOBALDATA_AUDIO_PRESENTATIONValues[] = {
    Value("GLOBALDATA_AUDIO_PRESENTATION_DEFAULT", 0),   Value("GLOBALDATA_AUDIO_PRESENTATION_TV_BROADCAST", 1),
    Value("GLOBALDATA_AUDIO_PRESENTATION_IN_STANDS", 2), Value("GLOBALDATA_AUDIO_PRESENTATION_ON_FIELD", 3),
    Value("GLOBALDATA_AUDIO_PRESENTATION_CUSTOM", 4),    Value("GLOBALDATA_AUDIO_PRESENTATION_LEGENDS", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_AUDIO_PRESENTATION = Enum(
    "GLOBALDATA_AUDIO_PRESENTATION\0"
    "GLOBALDATA_AUDIO_PRESENTATION_DEFAULT\0"
    "GLOBALDATA_AUDIO_PRESENTATION_TV_BROADCAST\0"
    "GLOBALDATA_AUDIO_PRESENTATION_IN_STANDS\0"
    "GLOBALDATA_AUDIO_PRESENTATION_ON_FIELD\0"
    "GLOBALDATA_AUDIO_PRESENTATION_CUSTOM\0"
    "GLOBALDATA_AUDIO_PRESENTATION_LEGENDS\0",
    4, k_GLOBALDATA_AUDIO_PRESENTATIONValues);

R::ENUMVALUE k_GLOBALDATA_BALLOVERBACKBOARDTYPEValues[] = {Value("GLOBALDATA_BALLOVERBACKBOARDTYPE_QLX", 0),
                                                           Value("GLOBALDATA_BALLOVERBACKBOARDTYPE_FIBA", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_BALLOVERBACKBOARDTYPE = Enum(
    "GLOBALDATA_BALLOVERBACKBOARDTYPE\0"
    "GLOBALDATA_BALLOVERBACKBOARDTYPE_QLX\0"
    "GLOBALDATA_BALLOVERBACKBOARDTYPE_FIBA\0",
    4, k_GLOBALDATA_BALLOVERBACKBOARDTYPEValues);

R::ENUMVALUE k_GLOBALDATA_BONUSTYPEValues[] = {Value("GLOBALDATA_BONUSTYPE_QLX", 0),
                                               Value("GLOBALDATA_BONUSTYPE_FIBA", 1),
                                               Value("GLOBALDATA_BONUSTYPE_NCAA", 2),
                                               Value("GLOBALDATA_BONUSTYPE_QLX_3DOUBLE", 3),
                                               Value("GLOBALDATA_BONUSTYPE_QLX_4DOUBLE", 4),
                                               Value("GLOBALDATA_BONUSTYPE_QLX_6DOUBLE", 5),
                                               Value("GLOBALDATA_BONUSTYPE_QLX_5SINGLE_10DOUBLE", 6)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_BONUSTYPE = Enum(
    "GLOBALDATA_BONUSTYPE\0"
    "GLOBALDATA_BONUSTYPE_QLX\0"
    "GLOBALDATA_BONUSTYPE_FIBA\0"
    "GLOBALDATA_BONUSTYPE_NCAA\0"
    "GLOBALDATA_BONUSTYPE_QLX_3DOUBLE\0"
    "GLOBALDATA_BONUSTYPE_QLX_4DOUBLE\0"
    "GLOBALDATA_BONUSTYPE_QLX_6DOUBLE\0"
    "GLOBALDATA_BONUSTYPE_QLX_5SINGLE_10DOUBLE\0",
    4, k_GLOBALDATA_BONUSTYPEValues);

R::ENUMVALUE k_GLOBALDATA_BOUNCE_HOLD_BEHAVIORValues[] = {Value("GLOBALDATA_BOUNCE_HOLD_RECEIVER_CONTROL", 0),
                                                          Value("GLOBALDATA_BOUNCE_HOLD_BECKON_FOR_HANDOFF", 1),
                                                          Value("GLOBALDATA_BOUNCE_HOLD_GET_OPEN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_BOUNCE_HOLD_BEHAVIOR = Enum(
    "GLOBALDATA_BOUNCE_HOLD_BEHAVIOR\0"
    "GLOBALDATA_BOUNCE_HOLD_RECEIVER_CONTROL\0"
    "GLOBALDATA_BOUNCE_HOLD_BECKON_FOR_HANDOFF\0"
    "GLOBALDATA_BOUNCE_HOLD_GET_OPEN\0",
    4, k_GLOBALDATA_BOUNCE_HOLD_BEHAVIORValues);

R::ENUMVALUE k_GLOBALDATA_CLOSELYGUARDEDTYPEValues[] = {Value("GLOBALDATA_CLOSELYGUARDEDTYPE_FIBA", 0),
                                                        Value("GLOBALDATA_CLOSELYGUARDEDTYPE_NCAA", 1),
                                                        Value("GLOBALDATA_CLOSELYGUARDEDTYPE_NCAA_WITH_HELD_BALL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_CLOSELYGUARDEDTYPE = Enum(
    "GLOBALDATA_CLOSELYGUARDEDTYPE\0"
    "GLOBALDATA_CLOSELYGUARDEDTYPE_FIBA\0"
    "GLOBALDATA_CLOSELYGUARDEDTYPE_NCAA\0"
    "GLOBALDATA_CLOSELYGUARDEDTYPE_NCAA_WITH_HELD_BALL\0",
    4, k_GLOBALDATA_CLOSELYGUARDEDTYPEValues);

R::ENUMVALUE k_GLOBALDATA_COMMENTARY_LANGUAGEValues[] = {Value("GLOBALDATA_COMMENTARY_LANGUAGE_SPANISH", 0),
                                                         Value("GLOBALDATA_COMMENTARY_LANGUAGE_ENGLISH", 1),
                                                         Value("GLOBALDATA_COMMENTARY_LANGUAGE_CHINESE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_COMMENTARY_LANGUAGE = Enum(
    "GLOBALDATA_COMMENTARY_LANGUAGE\0"
    "GLOBALDATA_COMMENTARY_LANGUAGE_SPANISH\0"
    "GLOBALDATA_COMMENTARY_LANGUAGE_ENGLISH\0"
    "GLOBALDATA_COMMENTARY_LANGUAGE_CHINESE\0",
    4, k_GLOBALDATA_COMMENTARY_LANGUAGEValues);

R::ENUMVALUE k_GLOBALDATA_CONTROLLERTEAMValues[] = {
    Value("GLOBALDATA_CONTROLLERTEAM_NONE", 0), Value("GLOBALDATA_CONTROLLERTEAM_HOME", 1),
    Value("GLOBALDATA_CONTROLLERTEAM_AWAY", 2), Value("GLOBALDATA_CONTROLLERTEAM_EXTRA", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_CONTROLLERTEAM = Enum(
    "GLOBALDATA_CONTROLLERTEAM\0"
    "GLOBALDATA_CONTROLLERTEAM_NONE\0"
    "GLOBALDATA_CONTROLLERTEAM_HOME\0"
    "GLOBALDATA_CONTROLLERTEAM_AWAY\0"
    "GLOBALDATA_CONTROLLERTEAM_EXTRA\0",
    4, k_GLOBALDATA_CONTROLLERTEAMValues);

R::ENUMVALUE k_GLOBALDATA_CONTROLLER_CONFIGValues[] = {Value("GLOBALDATA_CONTROLLER_CONFIG_DEFAULT", 0)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_CONTROLLER_CONFIG = Enum(
    "GLOBALDATA_CONTROLLER_CONFIG\0"
    "GLOBALDATA_CONTROLLER_CONFIG_DEFAULT\0",
    4, k_GLOBALDATA_CONTROLLER_CONFIGValues);

R::ENUMVALUE k_GLOBALDATA_CONTROLLER_ICON_TYPEValues[] = {
    Value("CONTROLLER", 0),        Value("PS2_CONTROLLER", 1),      Value("PS3_CONTROLLER", 2),
    Value("PS4_CONTROLLER", 3),    Value("XENON_CONTROLLER", 4),    Value("XBONE_CONTROLLER", 5),
    Value("STEAM_CONTROLLER", 6),  Value("YETI_CONTROLLER", 7),     Value("NX_CONTROLLER_DUAL", 8),
    Value("NX_CONTROLLER_PRO", 9), Value("NX_CONTROLLER_LEFT", 10), Value("NX_CONTROLLER_RIGHT", 11)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_CONTROLLER_ICON_TYPE = Enum(
    "GLOBALDATA_CONTROLLER_ICON_TYPE\0"
    "CONTROLLER\0"
    "PS2_CONTROLLER\0"
    "PS3_CONTROLLER\0"
    "PS4_CONTROLLER\0"
    "XENON_CONTROLLER\0"
    "XBONE_CONTROLLER\0"
    "STEAM_CONTROLLER\0"
    "YETI_CONTROLLER\0"
    "NX_CONTROLLER_DUAL\0"
    "NX_CONTROLLER_PRO\0"
    "NX_CONTROLLER_LEFT\0"
    "NX_CONTROLLER_RIGHT\0",
    4, k_GLOBALDATA_CONTROLLER_ICON_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_CS_MODEValues[] = {Value("GLOBALDATA_CS_MODE_HYBRID", 0),
                                             Value("GLOBALDATA_CS_MODE_DRIBBLE_ONLY", 1),
                                             Value("GLOBALDATA_CS_MODE_SHOOT_ONLY", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_CS_MODE = Enum(
    "GLOBALDATA_CS_MODE\0"
    "GLOBALDATA_CS_MODE_HYBRID\0"
    "GLOBALDATA_CS_MODE_DRIBBLE_ONLY\0"
    "GLOBALDATA_CS_MODE_SHOOT_ONLY\0",
    4, k_GLOBALDATA_CS_MODEValues);

R::ENUMVALUE k_GLOBALDATA_DIFFICULTYValues[] = {
    Value("GLOBALDATA_DIFFICULTY_ROOKIE", 0),    Value("GLOBALDATA_DIFFICULTY_SEMIPRO", 1),
    Value("GLOBALDATA_DIFFICULTY_PRO", 2),       Value("GLOBALDATA_DIFFICULTY_ALLSTAR", 3),
    Value("GLOBALDATA_DIFFICULTY_SUPERSTAR", 4), Value("GLOBALDATA_DIFFICULTY_HALLOFFAME", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_DIFFICULTY = Enum(
    "GLOBALDATA_DIFFICULTY\0"
    "GLOBALDATA_DIFFICULTY_ROOKIE\0"
    "GLOBALDATA_DIFFICULTY_SEMIPRO\0"
    "GLOBALDATA_DIFFICULTY_PRO\0"
    "GLOBALDATA_DIFFICULTY_ALLSTAR\0"
    "GLOBALDATA_DIFFICULTY_SUPERSTAR\0"
    "GLOBALDATA_DIFFICULTY_HALLOFFAME\0",
    4, k_GLOBALDATA_DIFFICULTYValues);

R::ENUMVALUE k_GLOBALDATA_DRAFTPLAYERDUPLICATESTYPEValues[] = {
    Value("GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_NO_KEEP_BEST", 0),
    Value("GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_NO_CHOOSE", 1), Value("GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_YES", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE = Enum(
    "GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE\0"
    "GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_NO_KEEP_BEST\0"
    "GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_NO_CHOOSE\0"
    "GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE_YES\0",
    4, k_GLOBALDATA_DRAFTPLAYERDUPLICATESTYPEValues);

R::ENUMVALUE k_GLOBALDATA_DRAFTPLAYERPOOLTYPEValues[] = {Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_DEFAULT", 0),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX", 1),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_CLASSIC", 2),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_EUROLEAGUE", 3),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX_AND_CLASSIC", 4),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX_AND_EUROLEAGUE", 5),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_ALLTIME", 6),
                                                         Value("GLOBALDATA_DRAFTPLAYERPOOLTYPE_ALL", 7)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_DRAFTPLAYERPOOLTYPE = Enum(
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_DEFAULT\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_CLASSIC\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_EUROLEAGUE\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX_AND_CLASSIC\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_QLX_AND_EUROLEAGUE\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_ALLTIME\0"
    "GLOBALDATA_DRAFTPLAYERPOOLTYPE_ALL\0",
    4, k_GLOBALDATA_DRAFTPLAYERPOOLTYPEValues);

R::ENUMVALUE k_GLOBALDATA_DRILLTYPEValues[] = {Value("GLOBALDATA_DRILLTYPE_NONE", 0),
                                               Value("GLOBALDATA_DRILLTYPE_JUMPSHOT_TIMING", 1),
                                               Value("GLOBALDATA_DRILLTYPE_ONLINE_SHOOTAROUND_HALF", 2),
                                               Value("GLOBALDATA_DRILLTYPE_ONLINE_SHOOTAROUND_FULL", 3),
                                               Value("GLOBALDATA_DRILLTYPE_BRAMSEL_SHOOTAROUND", 4),
                                               Value("GLOBALDATA_DRILLTYPE_5ON5", 5),
                                               Value("GLOBALDATA_DRILLTYPE_5ON5_TIMED", 6),
                                               Value("GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_PERSONAL_TRAINER", 7),
                                               Value("GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_STRUCTURED", 8),
                                               Value("GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_UNSTRUCTURED", 9),
                                               Value("GLOBALDATA_DRILLTYPE_LIVE_ZOLTU", 10),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_1ON1", 11),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_2ON2", 12),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_3ON3", 13),
                                               Value("GLOBALDATA_DRILLTYPE_COMBINE_SCRIMMAGE", 14),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_HOMETOWN_1ON1", 15),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_HOMETOWN_1ON1_FLIPPED", 16),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_LIVE_COMBINE", 17),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_SHOOTAROUND", 18),
                                               Value("GLOBALDATA_DRILLTYPE_STORY_SHOOTAROUND2", 19),
                                               Value("GLOBALDATA_DRILLTYPE_AROUND_THE_WORLD", 20),
                                               Value("GLOBALDATA_DRILLTYPE_SIGN_OUT", 21),
                                               Value("GLOBALDATA_DRILLTYPE_GUN", 22),
                                               Value("GLOBALDATA_DRILLTYPE_PRO3V3", 23),
                                               Value("GLOBALDATA_DRILLTYPE_FREE_THROW_TOURNEY", 24),
                                               Value("GLOBALDATA_DRILLTYPE_PARTNER_SHOOTING", 25),
                                               Value("GLOBALDATA_DRILLTYPE_BEST_OF_TEN_CORNER", 26),
                                               Value("GLOBALDATA_DRILLTYPE_BEST_OF_TEN_TOP", 27),
                                               Value("GLOBALDATA_DRILLTYPE_BEST_OF_TEN_FT", 28),
                                               Value("GLOBALDATA_DRILLTYPE_SEVEN_ON_BOARD", 29),
                                               Value("GLOBALDATA_DRILLTYPE_HORSE", 30),
                                               Value("GLOBALDATA_DRILLTYPE_FREETHROW", 31),
                                               Value("GLOBALDATA_DRILLTYPE_PRIVATE_WORKOUT", 32),
                                               Value("GLOBALDATA_DRILLTYPE_PRIVATE_WORKOUTDEFENSE", 33),
                                               Value("GLOBALDATA_DRILLTYPE_FULLCOURT_PRESS", 34),
                                               Value("GLOBALDATA_DRILLTYPE_CATCH_AND_SHOOT", 35),
                                               Value("GLOBALDATA_DRILLTYPE_DEFENSIVEPRESS", 36)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_DRILLTYPE = Enum(
    "GLOBALDATA_DRILLTYPE\0"
    "GLOBALDATA_DRILLTYPE_NONE\0"
    "GLOBALDATA_DRILLTYPE_JUMPSHOT_TIMING\0"
    "GLOBALDATA_DRILLTYPE_ONLINE_SHOOTAROUND_HALF\0"
    "GLOBALDATA_DRILLTYPE_ONLINE_SHOOTAROUND_FULL\0"
    "GLOBALDATA_DRILLTYPE_BRAMSEL_SHOOTAROUND\0"
    "GLOBALDATA_DRILLTYPE_5ON5\0"
    "GLOBALDATA_DRILLTYPE_5ON5_TIMED\0"
    "GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_PERSONAL_TRAINER\0"
    "GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_STRUCTURED\0"
    "GLOBALDATA_DRILLTYPE_LIVE_PRACTICES_UNSTRUCTURED\0"
    "GLOBALDATA_DRILLTYPE_LIVE_ZOLTU\0"
    "GLOBALDATA_DRILLTYPE_STORY_1ON1\0"
    "GLOBALDATA_DRILLTYPE_STORY_2ON2\0"
    "GLOBALDATA_DRILLTYPE_STORY_3ON3\0"
    "GLOBALDATA_DRILLTYPE_COMBINE_SCRIMMAGE\0"
    "GLOBALDATA_DRILLTYPE_STORY_HOMETOWN_1ON1\0"
    "GLOBALDATA_DRILLTYPE_STORY_HOMETOWN_1ON1_FLIPPED\0"
    "GLOBALDATA_DRILLTYPE_STORY_LIVE_COMBINE\0"
    "GLOBALDATA_DRILLTYPE_STORY_SHOOTAROUND\0"
    "GLOBALDATA_DRILLTYPE_STORY_SHOOTAROUND2\0"
    "GLOBALDATA_DRILLTYPE_AROUND_THE_WORLD\0"
    "GLOBALDATA_DRILLTYPE_SIGN_OUT\0"
    "GLOBALDATA_DRILLTYPE_GUN\0"
    "GLOBALDATA_DRILLTYPE_PRO3V3\0"
    "GLOBALDATA_DRILLTYPE_FREE_THROW_TOURNEY\0"
    "GLOBALDATA_DRILLTYPE_PARTNER_SHOOTING\0"
    "GLOBALDATA_DRILLTYPE_BEST_OF_TEN_CORNER\0"
    "GLOBALDATA_DRILLTYPE_BEST_OF_TEN_TOP\0"
    "GLOBALDATA_DRILLTYPE_BEST_OF_TEN_FT\0"
    "GLOBALDATA_DRILLTYPE_SEVEN_ON_BOARD\0"
    "GLOBALDATA_DRILLTYPE_HORSE\0"
    "GLOBALDATA_DRILLTYPE_FREETHROW\0"
    "GLOBALDATA_DRILLTYPE_PRIVATE_WORKOUT\0"
    "GLOBALDATA_DRILLTYPE_PRIVATE_WORKOUTDEFENSE\0"
    "GLOBALDATA_DRILLTYPE_FULLCOURT_PRESS\0"
    "GLOBALDATA_DRILLTYPE_CATCH_AND_SHOOT\0"
    "GLOBALDATA_DRILLTYPE_DEFENSIVEPRESS\0",
    4, k_GLOBALDATA_DRILLTYPEValues);

R::ENUMVALUE k_GLOBALDATA_EIGHT_SECONDS_RULEValues[] = {
    Value("GLOBALDATA_EIGHT_SECONDS_6", 0), Value("GLOBALDATA_EIGHT_SECONDS_8", 1),
    Value("GLOBALDATA_EIGHT_SECONDS_10", 2), Value("GLOBALDATA_EIGHT_SECONDS_12", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_EIGHT_SECONDS_RULE = Enum(
    "GLOBALDATA_EIGHT_SECONDS_RULE\0"
    "GLOBALDATA_EIGHT_SECONDS_6\0"
    "GLOBALDATA_EIGHT_SECONDS_8\0"
    "GLOBALDATA_EIGHT_SECONDS_10\0"
    "GLOBALDATA_EIGHT_SECONDS_12\0",
    4, k_GLOBALDATA_EIGHT_SECONDS_RULEValues);

R::ENUMVALUE k_GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPEValues[] = {Value("DEFAULT", 0),
                                                                    Value("ONLINE", 1),
                                                                    Value("PLAYER_LOCK", 2),
                                                                    Value("VIREDURE", 3),
                                                                    Value("TALVEN", 4),
                                                                    Value("KASHLIN", 5),
                                                                    Value("MY_QLX", 6),
                                                                    Value("HIGH_USAGE_EXPECTED", 7),
                                                                    Value("PLACEHOLDER_ENERGY_TUNING_1", 8),
                                                                    Value("PLACEHOLDER_ENERGY_TUNING_2", 9),
                                                                    Value("PLACEHOLDER_ENERGY_TUNING_3", 10)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPE = Enum(
    "GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPE\0"
    "DEFAULT\0"
    "ONLINE\0"
    "PLAYER_LOCK\0"
    "VIREDURE\0"
    "TALVEN\0"
    "KASHLIN\0"
    "MY_QLX\0"
    "HIGH_USAGE_EXPECTED\0"
    "PLACEHOLDER_ENERGY_TUNING_1\0"
    "PLACEHOLDER_ENERGY_TUNING_2\0"
    "PLACEHOLDER_ENERGY_TUNING_3\0",
    4, k_GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_ENERGY_DRAIN_TYPEValues[] = {
    Value("SHORT_AND_LONG_TERM_ENABLED_IF_USER_SETTING_ON", 0), Value("SHORT_TERM_ENABLED_IF_USER_SETTING_ON", 1),
    Value("SHORT_AND_LONG_TERM_FORCE_ENABLED", 2), Value("ALL_DISABLED", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_ENERGY_DRAIN_TYPE = Enum(
    "GLOBALDATA_ENERGY_DRAIN_TYPE\0"
    "SHORT_AND_LONG_TERM_ENABLED_IF_USER_SETTING_ON\0"
    "SHORT_TERM_ENABLED_IF_USER_SETTING_ON\0"
    "SHORT_AND_LONG_TERM_FORCE_ENABLED\0"
    "ALL_DISABLED\0",
    4, k_GLOBALDATA_ENERGY_DRAIN_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_FANTASYDRAFTTYPEValues[] = {Value("GLOBALDATA_FANTASYDRAFTTYPE_NONE", 0),
                                                      Value("GLOBALDATA_FANTASYDRAFTTYPE_SERPENTINE", 1),
                                                      Value("GLOBALDATA_FANTASYDRAFTTYPE_FIXED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FANTASYDRAFTTYPE = Enum(
    "GLOBALDATA_FANTASYDRAFTTYPE\0"
    "GLOBALDATA_FANTASYDRAFTTYPE_NONE\0"
    "GLOBALDATA_FANTASYDRAFTTYPE_SERPENTINE\0"
    "GLOBALDATA_FANTASYDRAFTTYPE_FIXED\0",
    4, k_GLOBALDATA_FANTASYDRAFTTYPEValues);

R::ENUMVALUE k_GLOBALDATA_FLAGRANTFOULTYPEValues[] = {Value("QLX_FLAGRANT_FOUL", 0),
                                                      Value("FIBA_UNSPORTSMANLIKE_FOUL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FLAGRANTFOULTYPE = Enum(
    "GLOBALDATA_FLAGRANTFOULTYPE\0"
    "QLX_FLAGRANT_FOUL\0"
    "FIBA_UNSPORTSMANLIKE_FOUL\0",
    4, k_GLOBALDATA_FLAGRANTFOULTYPEValues);

R::ENUMVALUE k_GLOBALDATA_FLOW_PROFILEValues[] = {Value("DEFAULT", 0),
                                                  Value("CLASSIC_CHINA_GAME", 1),
                                                  Value("ZARODER_TRYOUT", 2),
                                                  Value("LIVE_PRACTICE", 3),
                                                  Value("VORENTH", 4),
                                                  Value("VORENTH_OFFLINE", 5),
                                                  Value("BRAMSEL", 6),
                                                  Value("KASHLIN_FLOW", 7),
                                                  Value("KASHLIN_VIREDURE_FLOW", 8),
                                                  Value("OFFLINE_VIREDURE", 9),
                                                  Value("ONLINE", 10),
                                                  Value("PRELUDE_GAME", 11),
                                                  Value("TALVEN", 12),
                                                  Value("TANDRIQ_FLOW", 13),
                                                  Value("ZTWORLD_FLOW", 14)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FLOW_PROFILE = Enum(
    "GLOBALDATA_FLOW_PROFILE\0"
    "DEFAULT\0"
    "CLASSIC_CHINA_GAME\0"
    "ZARODER_TRYOUT\0"
    "LIVE_PRACTICE\0"
    "VORENTH\0"
    "VORENTH_OFFLINE\0"
    "BRAMSEL\0"
    "KASHLIN_FLOW\0"
    "KASHLIN_VIREDURE_FLOW\0"
    "OFFLINE_VIREDURE\0"
    "ONLINE\0"
    "PRELUDE_GAME\0"
    "TALVEN\0"
    "TANDRIQ_FLOW\0"
    "ZTWORLD_FLOW\0",
    4, k_GLOBALDATA_FLOW_PROFILEValues);

R::ENUMVALUE k_GLOBALDATA_FOULOUTValues[] = {Value("FOULOUT_OFF", 0), Value("FOULOUT_1", 1),  Value("FOULOUT_2", 2),
                                             Value("FOULOUT_3", 3),   Value("FOULOUT_4", 4),  Value("FOULOUT_5", 5),
                                             Value("FOULOUT_6", 6),   Value("FOULOUT_7", 7),  Value("FOULOUT_8", 8),
                                             Value("FOULOUT_9", 9),   Value("FOULOUT_10", 10)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FOULOUT = Enum(
    "GLOBALDATA_FOULOUT\0"
    "FOULOUT_OFF\0"
    "FOULOUT_1\0"
    "FOULOUT_2\0"
    "FOULOUT_3\0"
    "FOULOUT_4\0"
    "FOULOUT_5\0"
    "FOULOUT_6\0"
    "FOULOUT_7\0"
    "FOULOUT_8\0"
    "FOULOUT_9\0"
    "FOULOUT_10\0",
    4, k_GLOBALDATA_FOULOUTValues);

R::ENUMVALUE k_GLOBALDATA_FREELANCESERIES_ORDERValues[] = {Value("STATIC", 0), Value("DYNAMIC", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FREELANCESERIES_ORDER = Enum(
    "GLOBALDATA_FREELANCESERIES_ORDER\0"
    "STATIC\0"
    "DYNAMIC\0",
    4, k_GLOBALDATA_FREELANCESERIES_ORDERValues);

R::ENUMVALUE k_GLOBALDATA_FREELANCESERIES_REPEATValues[] = {Value("REPEAT_ON_SUCCESS", 0), Value("DO_NOT_REPEAT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FREELANCESERIES_REPEAT = Enum(
    "GLOBALDATA_FREELANCESERIES_REPEAT\0"
    "REPEAT_ON_SUCCESS\0"
    "DO_NOT_REPEAT\0",
    4, k_GLOBALDATA_FREELANCESERIES_REPEATValues);

R::ENUMVALUE k_GLOBALDATA_FREELANCE_MODEValues[] = {Value("MOTION", 0), Value("ACTION", 1), Value("SPACING", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FREELANCE_MODE = Enum(
    "GLOBALDATA_FREELANCE_MODE\0"
    "MOTION\0"
    "ACTION\0"
    "SPACING\0",
    4, k_GLOBALDATA_FREELANCE_MODEValues);

R::ENUMVALUE k_GLOBALDATA_FREETHROW_CAMERACUTSValues[] = {Value("GLOBALDATA_FREETHROW_CAMERACUTS_ZOLT", 0),
                                                          Value("GLOBALDATA_FREETHROW_CAMERACUTS_BROADCAST", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FREETHROW_CAMERACUTS = Enum(
    "GLOBALDATA_FREETHROW_CAMERACUTS\0"
    "GLOBALDATA_FREETHROW_CAMERACUTS_ZOLT\0"
    "GLOBALDATA_FREETHROW_CAMERACUTS_BROADCAST\0",
    4, k_GLOBALDATA_FREETHROW_CAMERACUTSValues);

R::ENUMVALUE k_GLOBALDATA_FT_AIMING_MODEValues[] = {Value("GLOBALDATA_FT_AIMING_OFF", 0),
                                                    Value("GLOBALDATA_FT_AIMING_ON", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FT_AIMING_MODE = Enum(
    "GLOBALDATA_FT_AIMING_MODE\0"
    "GLOBALDATA_FT_AIMING_OFF\0"
    "GLOBALDATA_FT_AIMING_ON\0",
    4, k_GLOBALDATA_FT_AIMING_MODEValues);

R::ENUMVALUE k_GLOBALDATA_FT_TIMING_MODEValues[] = {Value("GLOBALDATA_FT_TIMING_OFF", 0),
                                                    Value("GLOBALDATA_FT_TIMING_ON", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_FT_TIMING_MODE = Enum(
    "GLOBALDATA_FT_TIMING_MODE\0"
    "GLOBALDATA_FT_TIMING_OFF\0"
    "GLOBALDATA_FT_TIMING_ON\0",
    4, k_GLOBALDATA_FT_TIMING_MODEValues);

R::ENUMVALUE k_GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPEValues[] = {
    Value("GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE_QLX", 0),
    Value("GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE_FIBA", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE = Enum(
    "GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE\0"
    "GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE_QLX\0"
    "GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE_FIBA\0",
    4, k_GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPEValues);

R::ENUMVALUE k_GLOBALDATA_GAMESETTINGSValues[] = {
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
    Value("VALUE_192", 192)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_GAMESETTINGS = Enum(
    "GLOBALDATA_GAMESETTINGS\0"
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
    "VALUE_192\0",
    4, k_GLOBALDATA_GAMESETTINGSValues);

R::ENUMVALUE k_GLOBALDATA_GOALTENDTYPEValues[] = {Value("GLOBALDATA_GOALTENDTYPE_QLX", 0),
                                                  Value("GLOBALDATA_GOALTENDTYPE_FIBA", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_GOALTENDTYPE = Enum(
    "GLOBALDATA_GOALTENDTYPE\0"
    "GLOBALDATA_GOALTENDTYPE_QLX\0"
    "GLOBALDATA_GOALTENDTYPE_FIBA\0",
    4, k_GLOBALDATA_GOALTENDTYPEValues);

R::ENUMVALUE k_GLOBALDATA_HELDBALLTYPEValues[] = {Value("ALTERNATE_POSSESSION", 0), Value("JUMPBALL", 1),
                                                  Value("DEFENSE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_HELDBALLTYPE = Enum(
    "GLOBALDATA_HELDBALLTYPE\0"
    "ALTERNATE_POSSESSION\0"
    "JUMPBALL\0"
    "DEFENSE\0",
    4, k_GLOBALDATA_HELDBALLTYPEValues);

R::ENUMVALUE k_GLOBALDATA_ICON_PASS_MODEValues[] = {Value("GLOBALDATA_ICON_PASS_MODE_IMMEDIATE", 0),
                                                    Value("GLOBALDATA_ICON_PASS_MODE_RECEIVER_CONTROL", 1),
                                                    Value("GLOBALDATA_ICON_PASS_MODE_PASS_TYPE_CONTROL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_ICON_PASS_MODE = Enum(
    "GLOBALDATA_ICON_PASS_MODE\0"
    "GLOBALDATA_ICON_PASS_MODE_IMMEDIATE\0"
    "GLOBALDATA_ICON_PASS_MODE_RECEIVER_CONTROL\0"
    "GLOBALDATA_ICON_PASS_MODE_PASS_TYPE_CONTROL\0",
    4, k_GLOBALDATA_ICON_PASS_MODEValues);

R::ENUMVALUE k_GLOBALDATA_INGAME_AMBIENT_STYLEValues[] = {Value("DEFAULT_STYLE", 0), Value("PLAYOFF_STYLE", 1),
                                                          Value("FINAL_STYLE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_INGAME_AMBIENT_STYLE = Enum(
    "GLOBALDATA_INGAME_AMBIENT_STYLE\0"
    "DEFAULT_STYLE\0"
    "PLAYOFF_STYLE\0"
    "FINAL_STYLE\0",
    4, k_GLOBALDATA_INGAME_AMBIENT_STYLEValues);

R::ENUMVALUE k_GLOBALDATA_INITIAL_GAME_SETUP_TYPEValues[] = {Value("JUMPBALL_STANDARD", 0),
                                                             Value("JUMPBALL_NO_INTRO", 1),
                                                             Value("JUMPBALL_TOSSED", 2),
                                                             Value("USER_PLAYER_INTRO_STATE", 3),
                                                             Value("USER_PLAYER_INTRO_FROM_INITIAL", 4),
                                                             Value("SELF_INBOUND_STATE", 5),
                                                             Value("GROWTH_GAME", 6),
                                                             Value("PRACTICE_DEFAULT", 7),
                                                             Value("PRACTICE_POST_MOVES", 8),
                                                             Value("PRACTICE_FREE_THROW", 9),
                                                             Value("PRACTICE_PLAYS", 10),
                                                             Value("PRACTICE_FREESTYLE", 11),
                                                             Value("RESUME_FROM_SIMULATOR", 12),
                                                             Value("CUSTOM_TO_GAMETYPE", 13),
                                                             Value("STREET_WITH_CHECK_BALL", 14),
                                                             Value("STREET_DEFAULT", 15),
                                                             Value("NO_SETUP_REQUIRED", 16)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_INITIAL_GAME_SETUP_TYPE = Enum(
    "GLOBALDATA_INITIAL_GAME_SETUP_TYPE\0"
    "JUMPBALL_STANDARD\0"
    "JUMPBALL_NO_INTRO\0"
    "JUMPBALL_TOSSED\0"
    "USER_PLAYER_INTRO_STATE\0"
    "USER_PLAYER_INTRO_FROM_INITIAL\0"
    "SELF_INBOUND_STATE\0"
    "GROWTH_GAME\0"
    "PRACTICE_DEFAULT\0"
    "PRACTICE_POST_MOVES\0"
    "PRACTICE_FREE_THROW\0"
    "PRACTICE_PLAYS\0"
    "PRACTICE_FREESTYLE\0"
    "RESUME_FROM_SIMULATOR\0"
    "CUSTOM_TO_GAMETYPE\0"
    "STREET_WITH_CHECK_BALL\0"
    "STREET_DEFAULT\0"
    "NO_SETUP_REQUIRED\0",
    4, k_GLOBALDATA_INITIAL_GAME_SETUP_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_KEYBOARDValues[] = {Value("QWERTY", 0), Value("REGULAR", 1), Value("CIRCULAR", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_KEYBOARD = Enum(
    "GLOBALDATA_KEYBOARD\0"
    "QWERTY\0"
    "REGULAR\0"
    "CIRCULAR\0",
    4, k_GLOBALDATA_KEYBOARDValues);

R::ENUMVALUE k_GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPEValues[] = {
    Value("GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_QLX", 0), Value("GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_FIBA", 1),
    Value("GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_NCAA", 2), Value("GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_1DOUBLE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE = Enum(
    "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE\0"
    "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_QLX\0"
    "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_FIBA\0"
    "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_NCAA\0"
    "GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE_1DOUBLE\0",
    4, k_GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPEValues);

R::ENUMVALUE k_GLOBALDATA_MANUAL_SWITCH_MODEValues[] = {Value("UNRESTRICTED", 0), Value("AI_UNRESTRICTED", 1),
                                                        Value("NORMAL", 2),       Value("RESTRICTED", 3),
                                                        Value("AI_ONLY", 4),      Value("DISABLED", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_MANUAL_SWITCH_MODE = Enum(
    "GLOBALDATA_MANUAL_SWITCH_MODE\0"
    "UNRESTRICTED\0"
    "AI_UNRESTRICTED\0"
    "NORMAL\0"
    "RESTRICTED\0"
    "AI_ONLY\0"
    "DISABLED\0",
    4, k_GLOBALDATA_MANUAL_SWITCH_MODEValues);

R::ENUMVALUE k_GLOBALDATA_NETWORKPLAYValues[] = {Value("GLOBALDATA_NETWORKPLAY_QUICKGAME_NORECORD", 0),
                                                 Value("GLOBALDATA_NETWORKPLAY_STREET_NORECORD", 1),
                                                 Value("GLOBALDATA_NETWORKPLAY_QUICKGAME_RECORD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_NETWORKPLAY = Enum(
    "GLOBALDATA_NETWORKPLAY\0"
    "GLOBALDATA_NETWORKPLAY_QUICKGAME_NORECORD\0"
    "GLOBALDATA_NETWORKPLAY_STREET_NORECORD\0"
    "GLOBALDATA_NETWORKPLAY_QUICKGAME_RECORD\0",
    4, k_GLOBALDATA_NETWORKPLAYValues);

R::ENUMVALUE k_GLOBALDATA_OFFENSIVEFOULTYPEValues[] = {Value("GLOBALDATA_OFFENSIVEFOULTYPE_QLX", 0),
                                                       Value("GLOBALDATA_OFFENSIVEFOULTYPE_FIBA", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_OFFENSIVEFOULTYPE = Enum(
    "GLOBALDATA_OFFENSIVEFOULTYPE\0"
    "GLOBALDATA_OFFENSIVEFOULTYPE_QLX\0"
    "GLOBALDATA_OFFENSIVEFOULTYPE_FIBA\0",
    4, k_GLOBALDATA_OFFENSIVEFOULTYPEValues);

R::ENUMVALUE k_GLOBALDATA_ONLINE_TIMER_ROTATIONValues[] = {Value("DISABLED", 0), Value("THREE_SECONDS", 1),
                                                           Value("FOUR_SECONDS", 2), Value("FIVE_SECONDS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_ONLINE_TIMER_ROTATION = Enum(
    "GLOBALDATA_ONLINE_TIMER_ROTATION\0"
    "DISABLED\0"
    "THREE_SECONDS\0"
    "FOUR_SECONDS\0"
    "FIVE_SECONDS\0",
    4, k_GLOBALDATA_ONLINE_TIMER_ROTATIONValues);

R::ENUMVALUE k_GLOBALDATA_PASS_TARGET_PROFILEValues[] = {
    Value("GLOBALDATA_PASS_TARGET_PROFILE_DEFAULT", 0), Value("GLOBALDATA_PASS_TARGET_PROFILE_OPENNESS", 1),
    Value("GLOBALDATA_PASS_TARGET_PROFILE_DIRECTION", 2), Value("GLOBALDATA_PASS_TARGET_PROFILE_CUSTOM", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PASS_TARGET_PROFILE = Enum(
    "GLOBALDATA_PASS_TARGET_PROFILE\0"
    "GLOBALDATA_PASS_TARGET_PROFILE_DEFAULT\0"
    "GLOBALDATA_PASS_TARGET_PROFILE_OPENNESS\0"
    "GLOBALDATA_PASS_TARGET_PROFILE_DIRECTION\0"
    "GLOBALDATA_PASS_TARGET_PROFILE_CUSTOM\0",
    4, k_GLOBALDATA_PASS_TARGET_PROFILEValues);

R::ENUMVALUE k_GLOBALDATA_PLAYERLOCKTYPEValues[] = {Value("NONE", 0),          Value("LOCK_PG", 1), Value("LOCK_SG", 2),
                                                    Value("LOCK_SF", 3),       Value("LOCK_PF", 4), Value("LOCK_C", 5),
                                                    Value("LOCK_UNIQUE_ID", 6)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYERLOCKTYPE = Enum(
    "GLOBALDATA_PLAYERLOCKTYPE\0"
    "NONE\0"
    "LOCK_PG\0"
    "LOCK_SG\0"
    "LOCK_SF\0"
    "LOCK_PF\0"
    "LOCK_C\0"
    "LOCK_UNIQUE_ID\0",
    4, k_GLOBALDATA_PLAYERLOCKTYPEValues);

R::ENUMVALUE k_GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIORValues[] = {
    Value("FALLBACK_TO_NO_LOCK", 0), Value("REMAIN_LOCKED", 1), Value("REMAIN_LOCKED_AND_SIM_AHEAD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIOR = Enum(
    "GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIOR\0"
    "FALLBACK_TO_NO_LOCK\0"
    "REMAIN_LOCKED\0"
    "REMAIN_LOCKED_AND_SIM_AHEAD\0",
    4, k_GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIORValues);

R::ENUMVALUE k_GLOBALDATA_PLAYERTEXTValues[] = {
    Value("GLOBALDATA_PLAYERTEXT_NAMEANDPOSITION", 0), Value("GLOBALDATA_PLAYERTEXT_NAME", 1),
    Value("GLOBALDATA_PLAYERTEXT_NUMBERANDPOSITION", 2), Value("GLOBALDATA_PLAYERTEXT_NONE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYERTEXT = Enum(
    "GLOBALDATA_PLAYERTEXT\0"
    "GLOBALDATA_PLAYERTEXT_NAMEANDPOSITION\0"
    "GLOBALDATA_PLAYERTEXT_NAME\0"
    "GLOBALDATA_PLAYERTEXT_NUMBERANDPOSITION\0"
    "GLOBALDATA_PLAYERTEXT_NONE\0",
    4, k_GLOBALDATA_PLAYERTEXTValues);

R::ENUMVALUE k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLORValues[] = {
    Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_1", 0),      Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_2", 1),
    Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_3", 2),      Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_4", 3),
    Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_5", 4),      Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_6", 5),
    Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_GRAY", 6),   Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA1", 7),
    Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA2", 8), Value("GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA3", 9)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLOR = Enum(
    "GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLOR\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_1\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_2\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_3\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_4\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_5\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_6\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_GRAY\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA1\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA2\0"
    "GLOBALDATA_PLAYER_INDICATOR_COLOR_EXTRA3\0",
    4, k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLORValues);

R::ENUMVALUE k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPEValues[] = {
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_DEFAULT", 0),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_1", 1),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_2", 2),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_3", 3),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_4", 4),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_5", 5),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_6", 6),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_7", 7),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_8", 8),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_9", 9),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_10", 10),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_11", 11),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_12", 12),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_13", 13),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_14", 14),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_15", 15),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_16", 16),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_17", 17),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_18", 18),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_19", 19),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_20", 20),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_21", 21),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_22", 22),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_23", 23),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_24", 24),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_25", 25),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_26", 26),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_27", 27),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_28", 28),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_29", 29),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_30", 30),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_31", 31),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_32", 32),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_33", 33),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_34", 34),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_35", 35),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_36", 36),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_37", 37),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_38", 38),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_39", 39),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_40", 40),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_41", 41),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_42", 42),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_43", 43),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_44", 44),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_45", 45),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_46", 46),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_47", 47),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_48", 48),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_49", 49),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_50", 50),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_51", 51),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_52", 52),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_53", 53),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_54", 54),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_55", 55),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_56", 56),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_57", 57),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_58", 58),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_59", 59),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_60", 60),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER1", 61),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER2", 62),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER3", 63),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER4", 64),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER5", 65),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER6", 66),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER7", 67),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER8", 68),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER9", 69),
    Value("GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER10", 70)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPE = Enum(
    "GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPE\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_DEFAULT\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_1\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_2\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_3\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_4\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_5\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_6\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_7\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_8\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_9\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_10\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_11\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_12\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_13\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_14\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_15\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_16\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_17\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_18\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_19\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_20\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_21\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_22\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_23\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_24\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_25\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_26\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_27\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_28\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_29\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_30\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_31\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_32\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_33\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_34\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_35\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_36\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_37\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_38\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_39\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_40\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_41\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_42\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_43\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_44\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_45\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_46\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_47\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_48\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_49\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_50\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_51\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_52\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_53\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_54\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_55\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_56\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_57\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_58\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_59\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_60\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER1\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER2\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER3\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER4\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER5\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER6\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER7\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER8\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER9\0"
    "GLOBALDATA_PLAYER_INDICATOR_TYPE_PLACEHOLDER10\0",
    4, k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_PLAYER_LODValues[] = {Value("ULTRA_HIGH", 0), Value("LO", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYER_LOD = Enum(
    "GLOBALDATA_PLAYER_LOD\0"
    "ULTRA_HIGH\0"
    "LO\0",
    4, k_GLOBALDATA_PLAYER_LODValues);

R::ENUMVALUE k_GLOBALDATA_PLAYOFFTYPEValues[] = {
    Value("GLOBALDATA_PLAYOFFTYPE_7", 0), Value("GLOBALDATA_PLAYOFFTYPE_1", 1), Value("GLOBALDATA_PLAYOFFTYPE_3", 2),
    Value("GLOBALDATA_PLAYOFFTYPE_5", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYOFFTYPE = Enum(
    "GLOBALDATA_PLAYOFFTYPE\0"
    "GLOBALDATA_PLAYOFFTYPE_7\0"
    "GLOBALDATA_PLAYOFFTYPE_1\0"
    "GLOBALDATA_PLAYOFFTYPE_3\0"
    "GLOBALDATA_PLAYOFFTYPE_5\0",
    4, k_GLOBALDATA_PLAYOFFTYPEValues);

R::ENUMVALUE k_GLOBALDATA_PLAYVISION_DISPLAY_MODEValues[] = {Value("LITE", 0), Value("FULL", 1),
                                                             Value("LITE_PLUS_FULL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_PLAYVISION_DISPLAY_MODE = Enum(
    "GLOBALDATA_PLAYVISION_DISPLAY_MODE\0"
    "LITE\0"
    "FULL\0"
    "LITE_PLUS_FULL\0",
    4, k_GLOBALDATA_PLAYVISION_DISPLAY_MODEValues);

R::ENUMVALUE k_GLOBALDATA_POPUP_TIMEOUTValues[] = {
    Value("DISABLED", 0),     Value("ONE_SECOND", 1),   Value("TWO_SECONDS", 2), Value("THREE_SECONDS", 3),
    Value("FOUR_SECONDS", 4), Value("FIVE_SECONDS", 5), Value("SIX_SECONDS", 6), Value("SEVEN_SECONDS", 7)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_POPUP_TIMEOUT = Enum(
    "GLOBALDATA_POPUP_TIMEOUT\0"
    "DISABLED\0"
    "ONE_SECOND\0"
    "TWO_SECONDS\0"
    "THREE_SECONDS\0"
    "FOUR_SECONDS\0"
    "FIVE_SECONDS\0"
    "SIX_SECONDS\0"
    "SEVEN_SECONDS\0",
    4, k_GLOBALDATA_POPUP_TIMEOUTValues);

R::ENUMVALUE k_GLOBALDATA_POSTPLAYCUTSValues[] = {Value("GLOBALDATA_POSTPLAYCUTS_OFF", 0),
                                                  Value("GLOBALDATA_POSTPLAYCUTS_OCCASIONAL", 1),
                                                  Value("GLOBALDATA_POSTPLAYCUTS_FREQUENT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_POSTPLAYCUTS = Enum(
    "GLOBALDATA_POSTPLAYCUTS\0"
    "GLOBALDATA_POSTPLAYCUTS_OFF\0"
    "GLOBALDATA_POSTPLAYCUTS_OCCASIONAL\0"
    "GLOBALDATA_POSTPLAYCUTS_FREQUENT\0",
    4, k_GLOBALDATA_POSTPLAYCUTSValues);

R::ENUMVALUE k_GLOBALDATA_QUARTERLENGTHValues[] = {
    Value("GLOBALDATA_QUARTERLENGTH_0MINUTES", 0),   Value("GLOBALDATA_QUARTERLENGTH_1MINUTE", 1),
    Value("GLOBALDATA_QUARTERLENGTH_2MINUTES", 2),   Value("GLOBALDATA_QUARTERLENGTH_3MINUTES", 3),
    Value("GLOBALDATA_QUARTERLENGTH_4MINUTES", 4),   Value("GLOBALDATA_QUARTERLENGTH_5MINUTES", 5),
    Value("GLOBALDATA_QUARTERLENGTH_6MINUTES", 6),   Value("GLOBALDATA_QUARTERLENGTH_7MINUTES", 7),
    Value("GLOBALDATA_QUARTERLENGTH_8MINUTES", 8),   Value("GLOBALDATA_QUARTERLENGTH_9MINUTES", 9),
    Value("GLOBALDATA_QUARTERLENGTH_10MINUTES", 10), Value("GLOBALDATA_QUARTERLENGTH_11MINUTES", 11),
    Value("GLOBALDATA_QUARTERLENGTH_12MINUTES", 12), Value("GLOBALDATA_QUARTERLENGTH_13MINUTES", 13),
    Value("GLOBALDATA_QUARTERLENGTH_14MINUTES", 14), Value("GLOBALDATA_QUARTERLENGTH_15MINUTES", 15),
    Value("GLOBALDATA_QUARTERLENGTH_16MINUTES", 16), Value("GLOBALDATA_QUARTERLENGTH_17MINUTES", 17),
    Value("GLOBALDATA_QUARTERLENGTH_18MINUTES", 18), Value("GLOBALDATA_QUARTERLENGTH_19MINUTES", 19),
    Value("GLOBALDATA_QUARTERLENGTH_20MINUTES", 20), Value("GLOBALDATA_QUARTERLENGTH_INFINITE", 21)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_QUARTERLENGTH = Enum(
    "GLOBALDATA_QUARTERLENGTH\0"
    "GLOBALDATA_QUARTERLENGTH_0MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_1MINUTE\0"
    "GLOBALDATA_QUARTERLENGTH_2MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_3MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_4MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_5MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_6MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_7MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_8MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_9MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_10MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_11MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_12MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_13MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_14MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_15MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_16MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_17MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_18MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_19MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_20MINUTES\0"
    "GLOBALDATA_QUARTERLENGTH_INFINITE\0",
    4, k_GLOBALDATA_QUARTERLENGTHValues);

R::ENUMVALUE k_GLOBALDATA_REF_WIN_CONDITIONValues[] = {Value("NONE", 0),
                                                       Value("TIME", 1),
                                                       Value("STREET_GAME_POINT", 2),
                                                       Value("STREET_GAME_POINT_AND_TIME", 3),
                                                       Value("DRILL_SPECIFIC", 4),
                                                       Value("DRILL_SPECIFIC_AND_STREET_GAME_POINT", 5),
                                                       Value("DRILL_SPECIFIC_AND_TIME", 6),
                                                       Value("TIME_OR_KASHLIN_CHALLENGES_COMPLETED", 7),
                                                       Value("ELAM_ENDING", 8),
                                                       Value("PLACEHOLDER_GAMEENDING_1", 9),
                                                       Value("PLACEHOLDER_GAMEENDING_2", 10),
                                                       Value("PLACEHOLDER_GAMEENDING_3", 11),
                                                       Value("PLACEHOLDER_GAMEENDING_4", 12)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REF_WIN_CONDITION = Enum(
    "GLOBALDATA_REF_WIN_CONDITION\0"
    "NONE\0"
    "TIME\0"
    "STREET_GAME_POINT\0"
    "STREET_GAME_POINT_AND_TIME\0"
    "DRILL_SPECIFIC\0"
    "DRILL_SPECIFIC_AND_STREET_GAME_POINT\0"
    "DRILL_SPECIFIC_AND_TIME\0"
    "TIME_OR_KASHLIN_CHALLENGES_COMPLETED\0"
    "ELAM_ENDING\0"
    "PLACEHOLDER_GAMEENDING_1\0"
    "PLACEHOLDER_GAMEENDING_2\0"
    "PLACEHOLDER_GAMEENDING_3\0"
    "PLACEHOLDER_GAMEENDING_4\0",
    4, k_GLOBALDATA_REF_WIN_CONDITIONValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_DATEValues[] = {Value("MM_DD_YYYY", 0), Value("DD_MM_YYYY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_DATE = Enum(
    "GLOBALDATA_REGIONALSETTINGS_DATE\0"
    "MM_DD_YYYY\0"
    "DD_MM_YYYY\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_DATEValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_DECIMALSEPARATORValues[] = {Value("PERIOD", 0), Value("COMMA", 1),
                                                                       Value("SPACE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_DECIMALSEPARATOR = Enum(
    "GLOBALDATA_REGIONALSETTINGS_DECIMALSEPARATOR\0"
    "PERIOD\0"
    "COMMA\0"
    "SPACE\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_DECIMALSEPARATORValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_DIGITGROUPINGLENGTHValues[] = {Value("DIGITS_3", 0), Value("DIGITS_4", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_DIGITGROUPINGLENGTH = Enum(
    "GLOBALDATA_REGIONALSETTINGS_DIGITGROUPINGLENGTH\0"
    "DIGITS_3\0"
    "DIGITS_4\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_DIGITGROUPINGLENGTHValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_HEIGHTValues[] = {Value("FEET", 0), Value("INCHES", 1), Value("METERS", 2),
                                                             Value("CENTIMETERS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_HEIGHT = Enum(
    "GLOBALDATA_REGIONALSETTINGS_HEIGHT\0"
    "FEET\0"
    "INCHES\0"
    "METERS\0"
    "CENTIMETERS\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_HEIGHTValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_MEASUREMENTUNITSValues[] = {Value("IMPERIAL_SYSTEM", 0),
                                                                       Value("METRIC_SYSTEM", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_MEASUREMENTUNITS = Enum(
    "GLOBALDATA_REGIONALSETTINGS_MEASUREMENTUNITS\0"
    "IMPERIAL_SYSTEM\0"
    "METRIC_SYSTEM\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_MEASUREMENTUNITSValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_SPEEDValues[] = {Value("MPH", 0), Value("KPH", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_SPEED = Enum(
    "GLOBALDATA_REGIONALSETTINGS_SPEED\0"
    "MPH\0"
    "KPH\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_SPEEDValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_TEMPERATUREValues[] = {Value("FAHRENHEIT", 0), Value("CELSIUS", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_TEMPERATURE = Enum(
    "GLOBALDATA_REGIONALSETTINGS_TEMPERATURE\0"
    "FAHRENHEIT\0"
    "CELSIUS\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_TEMPERATUREValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_TIMEValues[] = {Value("TWELVE_HOUR", 0), Value("TWENTYFOUR_HOUR", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_TIME = Enum(
    "GLOBALDATA_REGIONALSETTINGS_TIME\0"
    "TWELVE_HOUR\0"
    "TWENTYFOUR_HOUR\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_TIMEValues);

R::ENUMVALUE k_GLOBALDATA_REGIONALSETTINGS_WEIGHTValues[] = {Value("POUNDS", 0), Value("KILOGRAMS", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_REGIONALSETTINGS_WEIGHT = Enum(
    "GLOBALDATA_REGIONALSETTINGS_WEIGHT\0"
    "POUNDS\0"
    "KILOGRAMS\0",
    4, k_GLOBALDATA_REGIONALSETTINGS_WEIGHTValues);

R::ENUMVALUE k_GLOBALDATA_ROSTER_PAGEValues[] = {
    Value("NONE", 0),        Value("VITALS_VIEW", 1),     Value("SIMPLE_VIEW", 2),
    Value("DETAIL_VIEW", 3), Value("TENDENCIES_VIEW", 4), Value("DURABILITY_VIEW", 5),
    Value("BADGES_VIEW", 6), Value("HOTZONE_VIEW", 7)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_ROSTER_PAGE = Enum(
    "GLOBALDATA_ROSTER_PAGE\0"
    "NONE\0"
    "VITALS_VIEW\0"
    "SIMPLE_VIEW\0"
    "DETAIL_VIEW\0"
    "TENDENCIES_VIEW\0"
    "DURABILITY_VIEW\0"
    "BADGES_VIEW\0"
    "HOTZONE_VIEW\0",
    4, k_GLOBALDATA_ROSTER_PAGEValues);

R::ENUMVALUE k_GLOBALDATA_RSP_MODEValues[] = {Value("GLOBALDATA_RSP_MODE_NORMAL", 0),
                                              Value("GLOBALDATA_RSP_MODE_FLASHY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_RSP_MODE = Enum(
    "GLOBALDATA_RSP_MODE\0"
    "GLOBALDATA_RSP_MODE_NORMAL\0"
    "GLOBALDATA_RSP_MODE_FLASHY\0",
    4, k_GLOBALDATA_RSP_MODEValues);

R::ENUMVALUE k_GLOBALDATA_SCOREDISPLAYValues[] = {Value("GLOBALDATA_SCOREDISPLAY_ALWAYSON", 0),
                                                  Value("GLOBALDATA_SCOREDISPLAY_FADE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SCOREDISPLAY = Enum(
    "GLOBALDATA_SCOREDISPLAY\0"
    "GLOBALDATA_SCOREDISPLAY_ALWAYSON\0"
    "GLOBALDATA_SCOREDISPLAY_FADE\0",
    4, k_GLOBALDATA_SCOREDISPLAYValues);

R::ENUMVALUE k_GLOBALDATA_SCREEN_MODEValues[] = {Value("GLOBALDATA_SCREEN_MODE_4x3", 0),
                                                 Value("GLOBALDATA_SCREEN_MODE_16x9", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SCREEN_MODE = Enum(
    "GLOBALDATA_SCREEN_MODE\0"
    "GLOBALDATA_SCREEN_MODE_4x3\0"
    "GLOBALDATA_SCREEN_MODE_16x9\0",
    4, k_GLOBALDATA_SCREEN_MODEValues);

R::ENUMVALUE k_GLOBALDATA_SEASONLENGTHValues[] = {
    Value("GLOBALDATA_SEASONLENGTH_OWN_CONFERENCE", 0), Value("GLOBALDATA_SEASONLENGTH_EVERYONE_ONCE", 1),
    Value("GLOBALDATA_SEASONLENGTH_EVERYONE_TWICE", 2), Value("GLOBALDATA_SEASONLENGTH_LEAGUE_SEASON", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SEASONLENGTH = Enum(
    "GLOBALDATA_SEASONLENGTH\0"
    "GLOBALDATA_SEASONLENGTH_OWN_CONFERENCE\0"
    "GLOBALDATA_SEASONLENGTH_EVERYONE_ONCE\0"
    "GLOBALDATA_SEASONLENGTH_EVERYONE_TWICE\0"
    "GLOBALDATA_SEASONLENGTH_LEAGUE_SEASON\0",
    4, k_GLOBALDATA_SEASONLENGTHValues);

R::ENUMVALUE k_GLOBALDATA_SEASON_ATMOSPHERE_TYPEValues[] = {Value("DEFAULT", 0), Value("PLAYOFFS", 1),
                                                            Value("FINALS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SEASON_ATMOSPHERE_TYPE = Enum(
    "GLOBALDATA_SEASON_ATMOSPHERE_TYPE\0"
    "DEFAULT\0"
    "PLAYOFFS\0"
    "FINALS\0",
    4, k_GLOBALDATA_SEASON_ATMOSPHERE_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_SETTING_AUTO_MANUALValues[] = {Value("GLOBALDATA_SETTING_AUTO", 0),
                                                         Value("GLOBALDATA_SETTING_MANUAL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SETTING_AUTO_MANUAL = Enum(
    "GLOBALDATA_SETTING_AUTO_MANUAL\0"
    "GLOBALDATA_SETTING_AUTO\0"
    "GLOBALDATA_SETTING_MANUAL\0",
    4, k_GLOBALDATA_SETTING_AUTO_MANUALValues);

R::ENUMVALUE k_GLOBALDATA_SETTING_SUB_METHODValues[] = {Value("GLOBALDATA_SETTING_FATIGUE", 0),
                                                        Value("GLOBALDATA_SETTING_ROTATION", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SETTING_SUB_METHOD = Enum(
    "GLOBALDATA_SETTING_SUB_METHOD\0"
    "GLOBALDATA_SETTING_FATIGUE\0"
    "GLOBALDATA_SETTING_ROTATION\0",
    4, k_GLOBALDATA_SETTING_SUB_METHODValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METERValues[] = {
    Value("GLOBALDATA_SHOT_METER_ON", 0), Value("GLOBALDATA_SHOT_METER_OFF", 1),
    Value("GLOBALDATA_SHOT_METER_FREE_THROW_ONLY", 2), Value("GLOBALDATA_SHOT_METER_SHOT_BUTTON_ONLY", 3),
    Value("GLOBALDATA_SHOT_METER_PRO_STICK_ONLY", 4)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER = Enum(
    "GLOBALDATA_SHOT_METER\0"
    "GLOBALDATA_SHOT_METER_ON\0"
    "GLOBALDATA_SHOT_METER_OFF\0"
    "GLOBALDATA_SHOT_METER_FREE_THROW_ONLY\0"
    "GLOBALDATA_SHOT_METER_SHOT_BUTTON_ONLY\0"
    "GLOBALDATA_SHOT_METER_PRO_STICK_ONLY\0",
    4, k_GLOBALDATA_SHOT_METERValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METER_AIMINGValues[] = {
    Value("GLOBALDATA_SHOT_AIMING_SHOTS_AND_LAYUPS", 0), Value("GLOBALDATA_SHOT_AIMING_SHOTS_ONLY", 1),
    Value("GLOBALDATA_SHOT_AIMING_LAYUPS_ONLY", 2), Value("GLOBALDATA_SHOT_AIMING_OFF", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_AIMING = Enum(
    "GLOBALDATA_SHOT_METER_AIMING\0"
    "GLOBALDATA_SHOT_AIMING_SHOTS_AND_LAYUPS\0"
    "GLOBALDATA_SHOT_AIMING_SHOTS_ONLY\0"
    "GLOBALDATA_SHOT_AIMING_LAYUPS_ONLY\0"
    "GLOBALDATA_SHOT_AIMING_OFF\0",
    4, k_GLOBALDATA_SHOT_METER_AIMINGValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METER_COLORValues[] = {
    Value("GLOBALDATA_SHOT_METER_COLOR_TEAM", 0),   Value("GLOBALDATA_SHOT_METER_COLOR_WHITE", 1),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLACK", 2),  Value("GLOBALDATA_SHOT_METER_COLOR_GRAY", 3),
    Value("GLOBALDATA_SHOT_METER_COLOR_RED", 4),    Value("GLOBALDATA_SHOT_METER_COLOR_YELLOW", 5),
    Value("GLOBALDATA_SHOT_METER_COLOR_CYAN", 6),   Value("GLOBALDATA_SHOT_METER_COLOR_BLUE", 7),
    Value("GLOBALDATA_SHOT_METER_COLOR_MAGENTA", 8)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_COLOR = Enum(
    "GLOBALDATA_SHOT_METER_COLOR\0"
    "GLOBALDATA_SHOT_METER_COLOR_TEAM\0"
    "GLOBALDATA_SHOT_METER_COLOR_WHITE\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLACK\0"
    "GLOBALDATA_SHOT_METER_COLOR_GRAY\0"
    "GLOBALDATA_SHOT_METER_COLOR_RED\0"
    "GLOBALDATA_SHOT_METER_COLOR_YELLOW\0"
    "GLOBALDATA_SHOT_METER_COLOR_CYAN\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLUE\0"
    "GLOBALDATA_SHOT_METER_COLOR_MAGENTA\0",
    4, k_GLOBALDATA_SHOT_METER_COLORValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTINGValues[] = {
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_DEFAULT", 0),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_1", 1),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_2", 2),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_3", 3),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_4", 4),
    Value("GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_5", 5)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING = Enum(
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_DEFAULT\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_1\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_2\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_3\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_4\0"
    "GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING_5\0",
    4, k_GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTINGValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METER_CUSTOM_TYPEValues[] = {Value("GLOBALDATA_SHOT_METER_0", 0),
                                                            Value("GLOBALDATA_SHOT_METER_0b", 1),
                                                            Value("GLOBALDATA_SHOT_METER_1", 2),
                                                            Value("GLOBALDATA_SHOT_METER_1b", 3),
                                                            Value("GLOBALDATA_SHOT_METER_2", 4),
                                                            Value("GLOBALDATA_SHOT_METER_2b", 5),
                                                            Value("GLOBALDATA_SHOT_METER_3", 6),
                                                            Value("GLOBALDATA_SHOT_METER_3b", 7),
                                                            Value("GLOBALDATA_SHOT_METER_4", 8),
                                                            Value("GLOBALDATA_SHOT_METER_4b", 9),
                                                            Value("GLOBALDATA_SHOT_METER_5", 10),
                                                            Value("GLOBALDATA_SHOT_METER_5b", 11),
                                                            Value("GLOBALDATA_SHOT_METER_6", 12),
                                                            Value("GLOBALDATA_SHOT_METER_6b", 13),
                                                            Value("GLOBALDATA_SHOT_METER_7", 14),
                                                            Value("GLOBALDATA_SHOT_METER_7b", 15),
                                                            Value("GLOBALDATA_SHOT_METER_8", 16),
                                                            Value("GLOBALDATA_SHOT_METER_8b", 17),
                                                            Value("GLOBALDATA_SHOT_METER_9", 18),
                                                            Value("GLOBALDATA_SHOT_METER_9b", 19),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER1", 20),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER2", 21),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER3", 22),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER4", 23),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER5", 24),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER6", 25),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER7", 26),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER8", 27),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER9", 28),
                                                            Value("GLOBALDATA_SHOT_METER_PLACEHOLDER10", 29)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_CUSTOM_TYPE = Enum(
    "GLOBALDATA_SHOT_METER_CUSTOM_TYPE\0"
    "GLOBALDATA_SHOT_METER_0\0"
    "GLOBALDATA_SHOT_METER_0b\0"
    "GLOBALDATA_SHOT_METER_1\0"
    "GLOBALDATA_SHOT_METER_1b\0"
    "GLOBALDATA_SHOT_METER_2\0"
    "GLOBALDATA_SHOT_METER_2b\0"
    "GLOBALDATA_SHOT_METER_3\0"
    "GLOBALDATA_SHOT_METER_3b\0"
    "GLOBALDATA_SHOT_METER_4\0"
    "GLOBALDATA_SHOT_METER_4b\0"
    "GLOBALDATA_SHOT_METER_5\0"
    "GLOBALDATA_SHOT_METER_5b\0"
    "GLOBALDATA_SHOT_METER_6\0"
    "GLOBALDATA_SHOT_METER_6b\0"
    "GLOBALDATA_SHOT_METER_7\0"
    "GLOBALDATA_SHOT_METER_7b\0"
    "GLOBALDATA_SHOT_METER_8\0"
    "GLOBALDATA_SHOT_METER_8b\0"
    "GLOBALDATA_SHOT_METER_9\0"
    "GLOBALDATA_SHOT_METER_9b\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER1\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER2\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER3\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER4\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER5\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER6\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER7\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER8\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER9\0"
    "GLOBALDATA_SHOT_METER_PLACEHOLDER10\0",
    4, k_GLOBALDATA_SHOT_METER_CUSTOM_TYPEValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METER_GREEN_RELEASEValues[] = {
    Value("VALUE_0", 0),   Value("VALUE_1", 1),   Value("VALUE_2", 2),   Value("VALUE_3", 3),   Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),   Value("VALUE_7", 7),   Value("VALUE_8", 8),   Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11), Value("VALUE_12", 12), Value("VALUE_13", 13), Value("VALUE_14", 14),
    Value("VALUE_15", 15), Value("VALUE_16", 16), Value("VALUE_17", 17), Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20), Value("VALUE_21", 21), Value("VALUE_22", 22), Value("VALUE_23", 23), Value("VALUE_24", 24),
    Value("VALUE_25", 25), Value("VALUE_26", 26), Value("VALUE_27", 27), Value("VALUE_28", 28), Value("VALUE_29", 29),
    Value("VALUE_30", 30), Value("VALUE_31", 31), Value("VALUE_32", 32), Value("VALUE_33", 33), Value("VALUE_34", 34),
    Value("VALUE_35", 35), Value("VALUE_36", 36), Value("VALUE_37", 37), Value("VALUE_38", 38), Value("VALUE_39", 39),
    Value("VALUE_40", 40), Value("VALUE_41", 41), Value("VALUE_42", 42), Value("VALUE_43", 43), Value("VALUE_44", 44),
    Value("VALUE_45", 45), Value("VALUE_46", 46), Value("VALUE_47", 47), Value("VALUE_48", 48), Value("VALUE_49", 49),
    Value("VALUE_50", 50), Value("VALUE_51", 51), Value("VALUE_52", 52), Value("VALUE_53", 53), Value("VALUE_54", 54),
    Value("VALUE_55", 55), Value("VALUE_56", 56), Value("VALUE_57", 57), Value("VALUE_58", 58), Value("VALUE_59", 59),
    Value("VALUE_60", 60), Value("VALUE_61", 61), Value("VALUE_62", 62), Value("VALUE_63", 63), Value("VALUE_64", 64),
    Value("VALUE_65", 65)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_GREEN_RELEASE = Enum(
    "GLOBALDATA_SHOT_METER_GREEN_RELEASE\0"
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
    "VALUE_65\0",
    4, k_GLOBALDATA_SHOT_METER_GREEN_RELEASEValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFXValues[] = {
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_1", 0),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_2", 1),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_3", 2),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_4", 3),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_5", 4),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_6", 5),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_7", 6),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_8", 7),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_9", 8),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_10", 9),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_11", 10),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_12", 11),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_13", 12),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_14", 13),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_15", 14),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_16", 15),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_17", 16),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_18", 17),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_19", 18),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_20", 19),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_21", 20),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_22", 21),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_23", 22),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_24", 23),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_25", 24),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_26", 25),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_27", 26),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_28", 27),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_29", 28),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_30", 29),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_31", 30),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_32", 31),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_33", 32),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_34", 33),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_35", 34),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_NONE", 35),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_1", 36),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_2", 37),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_3", 38),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_4", 39),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_5", 40),
    Value("GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_6", 41)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFX = Enum(
    "GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFX\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_1\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_2\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_3\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_4\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_5\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_6\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_7\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_8\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_9\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_10\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_11\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_12\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_13\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_14\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_15\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_16\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_17\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_18\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_19\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_20\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_21\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_22\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_23\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_24\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_25\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_26\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_27\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_28\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_29\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_30\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_31\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_32\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_33\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_34\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_35\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_NONE\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_1\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_2\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_3\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_4\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_5\0"
    "GLOBALDATA_SHOT_METER_PERFECT_SFX_PLACEHOLDER_6\0",
    4, k_GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFXValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_QUALITY_FEEDBACKValues[] = {Value("GLOBALDATA_SHOT_QUALITY_FEEDBACK_OFF", 0),
                                                           Value("GLOBALDATA_SHOT_QUALITY_FEEDBACK_USER_ONLY", 1),
                                                           Value("GLOBALDATA_SHOT_QUALITY_FEEDBACK_FREETHROWS_ONLY", 2),
                                                           Value("GLOBALDATA_SHOT_QUALITY_FEEDBACK_ALL_SHOTS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_QUALITY_FEEDBACK = Enum(
    "GLOBALDATA_SHOT_QUALITY_FEEDBACK\0"
    "GLOBALDATA_SHOT_QUALITY_FEEDBACK_OFF\0"
    "GLOBALDATA_SHOT_QUALITY_FEEDBACK_USER_ONLY\0"
    "GLOBALDATA_SHOT_QUALITY_FEEDBACK_FREETHROWS_ONLY\0"
    "GLOBALDATA_SHOT_QUALITY_FEEDBACK_ALL_SHOTS\0",
    4, k_GLOBALDATA_SHOT_QUALITY_FEEDBACKValues);

R::ENUMVALUE k_GLOBALDATA_SHOT_TIMING_MODEValues[] = {
    Value("GLOBALDATA_SHOT_TIMING_OFF", 0), Value("GLOBALDATA_SHOT_TIMING_SHOTS_AND_LAYUPS", 1),
    Value("GLOBALDATA_SHOT_TIMING_SHOTS_ONLY", 2), Value("GLOBALDATA_SHOT_TIMING_LAYUPS_ONLY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOT_TIMING_MODE = Enum(
    "GLOBALDATA_SHOT_TIMING_MODE\0"
    "GLOBALDATA_SHOT_TIMING_OFF\0"
    "GLOBALDATA_SHOT_TIMING_SHOTS_AND_LAYUPS\0"
    "GLOBALDATA_SHOT_TIMING_SHOTS_ONLY\0"
    "GLOBALDATA_SHOT_TIMING_LAYUPS_ONLY\0",
    4, k_GLOBALDATA_SHOT_TIMING_MODEValues);

R::ENUMVALUE k_GLOBALDATA_SHOWTYPEValues[] = {Value("GLOBALDATA_SHOWTYPE_ALL", 0),
                                              Value("GLOBALDATA_SHOWTYPE_USER_ONLY", 1),
                                              Value("GLOBALDATA_SHOWTYPE_OFF", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SHOWTYPE = Enum(
    "GLOBALDATA_SHOWTYPE\0"
    "GLOBALDATA_SHOWTYPE_ALL\0"
    "GLOBALDATA_SHOWTYPE_USER_ONLY\0"
    "GLOBALDATA_SHOWTYPE_OFF\0",
    4, k_GLOBALDATA_SHOWTYPEValues);

R::ENUMVALUE k_GLOBALDATA_SITUATION_POSSESSIONValues[] = {Value("GLOBALDATA_SITUATION_POSSESSION_HOME", 0),
                                                          Value("GLOBALDATA_SITUATION_POSSESSION_AWAY", 1),
                                                          Value("GLOBALDATA_SITUATION_POSSESSION_JUMPBALL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SITUATION_POSSESSION = Enum(
    "GLOBALDATA_SITUATION_POSSESSION\0"
    "GLOBALDATA_SITUATION_POSSESSION_HOME\0"
    "GLOBALDATA_SITUATION_POSSESSION_AWAY\0"
    "GLOBALDATA_SITUATION_POSSESSION_JUMPBALL\0",
    4, k_GLOBALDATA_SITUATION_POSSESSIONValues);

R::ENUMVALUE k_GLOBALDATA_SITUATION_POSSESSION_LOCATIONValues[] = {
    Value("GLOBALDATA_SITUATION_POSSESSION_BACKCOURT", 0), Value("GLOBALDATA_SITUATION_POSSESSION_FRONTCOURT", 1),
    Value("GLOBALDATA_SITUATION_POSSESSION_CENTER", 2), Value("GLOBALDATA_SITUATION_POSSESSION_TOP_ARC", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SITUATION_POSSESSION_LOCATION = Enum(
    "GLOBALDATA_SITUATION_POSSESSION_LOCATION\0"
    "GLOBALDATA_SITUATION_POSSESSION_BACKCOURT\0"
    "GLOBALDATA_SITUATION_POSSESSION_FRONTCOURT\0"
    "GLOBALDATA_SITUATION_POSSESSION_CENTER\0"
    "GLOBALDATA_SITUATION_POSSESSION_TOP_ARC\0",
    4, k_GLOBALDATA_SITUATION_POSSESSION_LOCATIONValues);

R::ENUMVALUE k_GLOBALDATA_SKIP_PASS_MODEValues[] = {Value("GLOBALDATA_SKIP_PASS_ENABLED", 0),
                                                    Value("GLOBALDATA_SKIP_PASS_DISABLED", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_SKIP_PASS_MODE = Enum(
    "GLOBALDATA_SKIP_PASS_MODE\0"
    "GLOBALDATA_SKIP_PASS_ENABLED\0"
    "GLOBALDATA_SKIP_PASS_DISABLED\0",
    4, k_GLOBALDATA_SKIP_PASS_MODEValues);

R::ENUMVALUE k_GLOBALDATA_STADIUM_LODValues[] = {Value("LO", 0), Value("HI", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_STADIUM_LOD = Enum(
    "GLOBALDATA_STADIUM_LOD\0"
    "LO\0"
    "HI\0",
    4, k_GLOBALDATA_STADIUM_LODValues);

R::ENUMVALUE k_GLOBALDATA_STICK_MODEValues[] = {Value("GLOBALDATA_STICK_RELATIVE", 0),
                                                Value("GLOBALDATA_STICK_ABSOLUTE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_STICK_MODE = Enum(
    "GLOBALDATA_STICK_MODE\0"
    "GLOBALDATA_STICK_RELATIVE\0"
    "GLOBALDATA_STICK_ABSOLUTE\0",
    4, k_GLOBALDATA_STICK_MODEValues);

R::ENUMVALUE k_GLOBALDATA_STREET_STARTING_POSSESSIONValues[] = {Value("HOME", 0), Value("AWAY", 1), Value("SHOOT", 2),
                                                                Value("RANDOM", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_STREET_STARTING_POSSESSION = Enum(
    "GLOBALDATA_STREET_STARTING_POSSESSION\0"
    "HOME\0"
    "AWAY\0"
    "SHOOT\0"
    "RANDOM\0",
    4, k_GLOBALDATA_STREET_STARTING_POSSESSIONValues);

R::ENUMVALUE k_GLOBALDATA_TEAMCOMMUNICATIONValues[] = {Value("OFF", 0), Value("DEFENSE_ONLY", 1),
                                                       Value("OFFENSE_ONLY", 2), Value("BOTH", 3)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TEAMCOMMUNICATION = Enum(
    "GLOBALDATA_TEAMCOMMUNICATION\0"
    "OFF\0"
    "DEFENSE_ONLY\0"
    "OFFENSE_ONLY\0"
    "BOTH\0",
    4, k_GLOBALDATA_TEAMCOMMUNICATIONValues);

R::ENUMVALUE k_GLOBALDATA_TECHNICALFOULTYPEValues[] = {Value("GLOBALDATA_TECHNICALFOULTYPE_QLX", 0),
                                                       Value("GLOBALDATA_TECHNICALFOULTYPE_FIBA", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TECHNICALFOULTYPE = Enum(
    "GLOBALDATA_TECHNICALFOULTYPE\0"
    "GLOBALDATA_TECHNICALFOULTYPE_QLX\0"
    "GLOBALDATA_TECHNICALFOULTYPE_FIBA\0",
    4, k_GLOBALDATA_TECHNICALFOULTYPEValues);

R::ENUMVALUE k_GLOBALDATA_THREE_SECONDS_VIOLATION_RULEValues[] = {
    Value("GLOBALDATA_THREE_SECONDS_VIOLATION_RULE_3", 0), Value("GLOBALDATA_THREE_SECONDS_VIOLATION_RULE_5", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_THREE_SECONDS_VIOLATION_RULE = Enum(
    "GLOBALDATA_THREE_SECONDS_VIOLATION_RULE\0"
    "GLOBALDATA_THREE_SECONDS_VIOLATION_RULE_3\0"
    "GLOBALDATA_THREE_SECONDS_VIOLATION_RULE_5\0",
    4, k_GLOBALDATA_THREE_SECONDS_VIOLATION_RULEValues);

R::ENUMVALUE k_GLOBALDATA_TIMEOFDAYValues[] = {Value("GLOBALDATA_TIMEOFDAY_DAY", 0),
                                               Value("GLOBALDATA_TIMEOFDAY_NIGHT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TIMEOFDAY = Enum(
    "GLOBALDATA_TIMEOFDAY\0"
    "GLOBALDATA_TIMEOFDAY_DAY\0"
    "GLOBALDATA_TIMEOFDAY_NIGHT\0",
    4, k_GLOBALDATA_TIMEOFDAYValues);

R::ENUMVALUE k_GLOBALDATA_TIMEOUT_BALLADVANCEValues[] = {
    Value("GLOBALDATA_TIMEOUT_BALLADVANCE_NEVER", 0),
    Value("GLOBALDATA_TIMEOUT_BALLADVANCE_LATEGAME_ONLY_ON_INBOUND", 1),
    Value("GLOBALDATA_TIMEOUT_BALLADVANCE_LATEGAME_ALWAYS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TIMEOUT_BALLADVANCE = Enum(
    "GLOBALDATA_TIMEOUT_BALLADVANCE\0"
    "GLOBALDATA_TIMEOUT_BALLADVANCE_NEVER\0"
    "GLOBALDATA_TIMEOUT_BALLADVANCE_LATEGAME_ONLY_ON_INBOUND\0"
    "GLOBALDATA_TIMEOUT_BALLADVANCE_LATEGAME_ALWAYS\0",
    4, k_GLOBALDATA_TIMEOUT_BALLADVANCEValues);

R::ENUMVALUE k_GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTIONValues[] = {Value("TWO_TIMEOUTS_IN_3_MINUTES", 0),
                                                                 Value("TWO_TIMEOUTS_IN_2_MINUTES", 1),
                                                                 Value("THREE_TIMEOUTS_IN_2_MINUTES", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTION = Enum(
    "GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTION\0"
    "TWO_TIMEOUTS_IN_3_MINUTES\0"
    "TWO_TIMEOUTS_IN_2_MINUTES\0"
    "THREE_TIMEOUTS_IN_2_MINUTES\0",
    4, k_GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTIONValues);

R::ENUMVALUE k_GLOBALDATA_TIMEOUT_INBOUND_LOCATIONValues[] = {
    Value("GLOBALDATA_TIMEOUT_INBOUND_LOCATION_AUTO", 0),
    Value("GLOBALDATA_TIMEOUT_INBOUND_LOCATION_OPPOSITE_SCORETABLE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_TIMEOUT_INBOUND_LOCATION = Enum(
    "GLOBALDATA_TIMEOUT_INBOUND_LOCATION\0"
    "GLOBALDATA_TIMEOUT_INBOUND_LOCATION_AUTO\0"
    "GLOBALDATA_TIMEOUT_INBOUND_LOCATION_OPPOSITE_SCORETABLE\0",
    4, k_GLOBALDATA_TIMEOUT_INBOUND_LOCATIONValues);

R::ENUMVALUE k_GLOBALDATA_UNIFORMValues[] = {Value("GLOBALDATA_UNIFORM_NORMAL", 0),
                                             Value("GLOBALDATA_UNIFORM_ALTERNATE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_GLOBALDATA_UNIFORM = Enum(
    "GLOBALDATA_UNIFORM\0"
    "GLOBALDATA_UNIFORM_NORMAL\0"
    "GLOBALDATA_UNIFORM_ALTERNATE\0",
    4, k_GLOBALDATA_UNIFORMValues);

R::ENUMVALUE k_HELPBAR_MODEValues[] = {Value("TICKER", 0), Value("HELP", 1)};
XQREFLECTION_TYPE_REGISTRATION k_HELPBAR_MODE = Enum(
    "HELPBAR_MODE\0"
    "TICKER\0"
    "HELP\0",
    4, k_HELPBAR_MODEValues);

R::ENUMVALUE k_MUSICDATA_PLAY_MODEValues[] = {Value("SHUFFLE", 0), Value("NORMAL", 1), Value("REPEAT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MUSICDATA_PLAY_MODE = Enum(
    "MUSICDATA_PLAY_MODE\0"
    "SHUFFLE\0"
    "NORMAL\0"
    "REPEAT\0",
    4, k_MUSICDATA_PLAY_MODEValues);

R::ENUMVALUE k_PLAYOFFS_SEEDING_TYPEValues[] = {Value("EAST_VS_WEST", 0), Value("TOP_LEAGUE_TEAMS", 1),
                                                Value("EAST_VS_WEST_WITH_PLAYIN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYOFFS_SEEDING_TYPE = Enum(
    "PLAYOFFS_SEEDING_TYPE\0"
    "EAST_VS_WEST\0"
    "TOP_LEAGUE_TEAMS\0"
    "EAST_VS_WEST_WITH_PLAYIN\0",
    4, k_PLAYOFFS_SEEDING_TYPEValues);

R::ENUMVALUE k_QUICK_PLAYValues[] = {Value("QUICK_PLAY_GENERIC_OFFENSE", 0), Value("QUICK_PICK_AND_ROLL", 1),
                                     Value("QUICK_ISOLATION", 2), Value("QUICK_POST_UP", 3),
                                     Value("QUICK_CLEAR_OUT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_QUICK_PLAY = Enum(
    "QUICK_PLAY\0"
    "QUICK_PLAY_GENERIC_OFFENSE\0"
    "QUICK_PICK_AND_ROLL\0"
    "QUICK_ISOLATION\0"
    "QUICK_POST_UP\0"
    "QUICK_CLEAR_OUT\0",
    4, k_QUICK_PLAYValues);

R::ENUMVALUE k_SIM_FORCE_WINNER_TYPEValues[] = {Value("HOME", 0), Value("AWAY", 1), Value("DO_NOT_CARE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SIM_FORCE_WINNER_TYPE = Enum(
    "SIM_FORCE_WINNER_TYPE\0"
    "HOME\0"
    "AWAY\0"
    "DO_NOT_CARE\0",
    4, k_SIM_FORCE_WINNER_TYPEValues);

R::ENUMVALUE k_TUNEDATA_ERA_MODIFIERValues[] = {Value("ERA_MODERN", 0), Value("ERA_00S", 1), Value("ERA_90S", 2),
                                                Value("ERA_80S", 3)};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_ERA_MODIFIER = Enum(
    "TUNEDATA_ERA_MODIFIER\0"
    "ERA_MODERN\0"
    "ERA_00S\0"
    "ERA_90S\0"
    "ERA_80S\0",
    4, k_TUNEDATA_ERA_MODIFIERValues);

R::ENUMVALUE k_TUNEDATA_GAMESTYLEValues[] = {Value("TUNEDATA_GAMESTYLE_ROOKIE", 0),
                                             Value("TUNEDATA_GAMESTYLE_SEMIPRO", 1),
                                             Value("TUNEDATA_GAMESTYLE_PRO", 2),
                                             Value("TUNEDATA_GAMESTYLE_ALLSTAR", 3),
                                             Value("TUNEDATA_GAMESTYLE_SUPERSTAR", 4),
                                             Value("TUNEDATA_GAMESTYLE_HALLOFFAME", 5),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_VS", 6),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_PARK_REGULAR", 7),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_PARK_COMPETITIVE", 8),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_PARK_ESPORTS", 9),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_REGULAR", 10),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_COMPETITIVE", 11),
                                             Value("TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_ESPORTS", 12),
                                             Value("TUNEDATA_GAMESTYLE_CUSTOM", 13)};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_GAMESTYLE = Enum(
    "TUNEDATA_GAMESTYLE\0"
    "TUNEDATA_GAMESTYLE_ROOKIE\0"
    "TUNEDATA_GAMESTYLE_SEMIPRO\0"
    "TUNEDATA_GAMESTYLE_PRO\0"
    "TUNEDATA_GAMESTYLE_ALLSTAR\0"
    "TUNEDATA_GAMESTYLE_SUPERSTAR\0"
    "TUNEDATA_GAMESTYLE_HALLOFFAME\0"
    "TUNEDATA_GAMESTYLE_ONLINE_VS\0"
    "TUNEDATA_GAMESTYLE_ONLINE_PARK_REGULAR\0"
    "TUNEDATA_GAMESTYLE_ONLINE_PARK_COMPETITIVE\0"
    "TUNEDATA_GAMESTYLE_ONLINE_PARK_ESPORTS\0"
    "TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_REGULAR\0"
    "TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_COMPETITIVE\0"
    "TUNEDATA_GAMESTYLE_ONLINE_TEAMUP_ESPORTS\0"
    "TUNEDATA_GAMESTYLE_CUSTOM\0",
    4, k_TUNEDATA_GAMESTYLEValues);

R::ENUMVALUE k_TUNEDATA_INDEXValues[] = {Value("USER", 0), Value("CPU", 1)};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_INDEX = Enum(
    "TUNEDATA_INDEX\0"
    "USER\0"
    "CPU\0",
    4, k_TUNEDATA_INDEXValues);

R::ENUMVALUE k_TUNEDATA_TUNABLEValues[] = {Value("None", 0),
                                           Value("BaseDifficulty", 1),
                                           Value("PlayerStealing", 2),
                                           Value("PlayerBlocking", 3),
                                           Value("PlayerSpeed", 4),
                                           Value("PlayerSpeedWithBall", 5),
                                           Value("PlayerBallHandling", 6),
                                           Value("PlayerDunk", 7),
                                           Value("PlayerOffAwareness", 8),
                                           Value("PlayerDefAwareness", 9),
                                           Value("PlayerOffRebound", 10),
                                           Value("PlayerDefRebound", 11),
                                           Value("PlayerStrength", 12),
                                           Value("PlayerQuickness", 13),
                                           Value("PlayerHustle", 14),
                                           Value("PlayerOffensiveConsistency", 15),
                                           Value("PlayerDefensiveConsistency", 16),
                                           Value("PlayerDurability", 17),
                                           Value("PlayerStamina", 18),
                                           Value("PlayerHands", 19),
                                           Value("PlayerVertical", 20),
                                           Value("PlayerOnBallDefense", 21),
                                           Value("PlayerLateralQuickness", 22),
                                           Value("AlleyOop", 23),
                                           Value("ShotContact", 24),
                                           Value("ShotInside", 25),
                                           Value("ShotClose", 26),
                                           Value("ShotMedium", 27),
                                           Value("ShotFar", 28),
                                           Value("ShotLayup", 29),
                                           Value("FreeThrow", 30),
                                           Value("ShotCoverageImpact", 31),
                                           Value("ShotTimingImpact", 32),
                                           Value("ShotAimingImpact", 33),
                                           Value("ContactDunkFrequency", 34),
                                           Value("ContactDunkSuccess", 35),
                                           Value("BackdoorCuts", 36),
                                           Value("PassAccuracy", 37),
                                           Value("BallTangibility", 38),
                                           Value("BodyupFitTightnessDistance", 39),
                                           Value("PassSpeed", 40),
                                           Value("BodyupAttributeWeighting", 41),
                                           Value("PostSpinAndDriveEffectiveness", 42),
                                           Value("PostHopstepAndDropstepEffectiveness", 43),
                                           Value("PostBackdownEffectiveness", 44),
                                           Value("BodyupOffenseSuccessWin", 45),
                                           Value("BodyupOffenseSuccessNeutral", 46),
                                           Value("BodyupOffenseSuccessLoss", 47),
                                           Value("BodyupOffenseChargeResolutionFrequency", 48),
                                           Value("BodyupSteeringEffectiveness", 49),
                                           Value("ScreenQuickEffectivenessAbility", 50),
                                           Value("ScreenQuickEffectivenessSituation", 51),
                                           Value("ScreenQuickScreenerFoulFrequency", 52),
                                           Value("ScreenQuickDefenderFoulFrequency", 53),
                                           Value("ScreenRegularOffballEffectivenessAbility", 54),
                                           Value("ScreenRegularOffballEffectivenessSituation", 55),
                                           Value("ScreenRegularOffballScreenerFoulFrequency", 56),
                                           Value("ScreenRegularOffballDefenderFoulFrequency", 57),
                                           Value("ScreenRegularOnballEffectivenessAbility", 58),
                                           Value("ScreenRegularOnballEffectivenessSituation", 59),
                                           Value("ScreenRegularOnballScreenerFoulFrequency", 60),
                                           Value("ScreenRegularOnballDefenderFoulFrequency", 61),
                                           Value("OffballIso2pSpotUpEffectivenessAbility", 62),
                                           Value("OffballIso2pSpotUpEffectivenessInput", 63),
                                           Value("OffballIso2pBasketCutEffectivenessAbility", 64),
                                           Value("OffballIso2pBasketCutEffectivenessInput", 65),
                                           Value("OffballIso2pFlareCutEffectivenessAbility", 66),
                                           Value("OffballIso2pFlareCutEffectivenessInput", 67),
                                           Value("StealEffectiveness", 68),
                                           Value("DrivingContactShotFrequency", 69),
                                           Value("InsideContactShotFrequency", 70),
                                           Value("LayupDefenseTakeoff", 71),
                                           Value("LayupDefenseRelease", 72),
                                           Value("JumpShotDefenseGather", 73),
                                           Value("JumpShotDefenseRelease", 74),
                                           Value("PostPushAndCrowdEffectiveness", 75),
                                           Value("PostTakeChargeEffectiveness", 76),
                                           Value("PostPullChairEffectiveness", 77),
                                           Value("PostStealEffectiveness", 78),
                                           Value("BodyupAIControlledDefenderPenalty", 79),
                                           Value("BodyupDefenseBlockResolutionFrequency", 80),
                                           Value("AIControlledPassStealPerceptionChance", 81),
                                           Value("OverTheBackFoulFrequency", 82),
                                           Value("ChargingFoulFrequency", 83),
                                           Value("BlockingFoulFrequency", 84),
                                           Value("ReachingFoulFrequency", 85),
                                           Value("ShootingFoulFrequency", 86),
                                           Value("LooseBallFoulFrequency", 87),
                                           Value("IllegalPickFoulFrequency", 88),
                                           Value("FatigueRate", 89),
                                           Value("EnergyRecoverRate", 90),
                                           Value("DefensiveAssist", 91),
                                           Value("BoxoutAssist", 92),
                                           Value("DunkTendency", 93),
                                           Value("FlashyPassTendency", 94),
                                           Value("PutbackTendency", 95),
                                           Value("FoulTendency", 96),
                                           Value("InterceptionTendency", 97),
                                           Value("OnBallStealTendency", 98),
                                           Value("ContestShotTendency", 99),
                                           Value("PostShotTendency", 100),
                                           Value("HelpDefense", 101),
                                           Value("ShotInsideTendency", 102),
                                           Value("ShotCloseTendency", 103),
                                           Value("ShotMediumTendency", 104),
                                           Value("ShotThreeTendency", 105),
                                           Value("DriveTendency", 106),
                                           Value("PostUpTendency", 107),
                                           Value("AlleyOopTendency", 108),
                                           Value("SpeedWithoutBallMaxRating", 109),
                                           Value("SpeedWithoutBallMinRating", 110),
                                           Value("SpeedWithBallMaxRating", 111),
                                           Value("SpeedWithBallMinRating", 112),
                                           Value("AccelerationWithoutBallMaxRating", 113),
                                           Value("AccelerationWithoutBallMinRating", 114),
                                           Value("AccelerationWithBallMaxRating", 115),
                                           Value("AccelerationWithBallMinRating", 116),
                                           Value("PlaceholderHiddenSlider_1", 117),
                                           Value("PlaceholderHiddenSlider_2", 118),
                                           Value("PlaceholderHiddenSlider_3", 119),
                                           Value("PlaceholderHiddenSlider_4", 120),
                                           Value("PlaceholderHiddenSlider_5", 121),
                                           Value("PlaceholderHiddenSlider_6", 122),
                                           Value("PlaceholderHiddenSlider_7", 123),
                                           Value("PlaceholderHiddenSlider_8", 124),
                                           Value("PlaceholderHiddenSlider_9", 125),
                                           Value("PlaceholderHiddenSlider_10", 126)};
XQREFLECTION_TYPE_REGISTRATION k_TUNEDATA_TUNABLE = Enum(
    "TUNEDATA_TUNABLE\0"
    "None\0"
    "BaseDifficulty\0"
    "PlayerStealing\0"
    "PlayerBlocking\0"
    "PlayerSpeed\0"
    "PlayerSpeedWithBall\0"
    "PlayerBallHandling\0"
    "PlayerDunk\0"
    "PlayerOffAwareness\0"
    "PlayerDefAwareness\0"
    "PlayerOffRebound\0"
    "PlayerDefRebound\0"
    "PlayerStrength\0"
    "PlayerQuickness\0"
    "PlayerHustle\0"
    "PlayerOffensiveConsistency\0"
    "PlayerDefensiveConsistency\0"
    "PlayerDurability\0"
    "PlayerStamina\0"
    "PlayerHands\0"
    "PlayerVertical\0"
    "PlayerOnBallDefense\0"
    "PlayerLateralQuickness\0"
    "AlleyOop\0"
    "ShotContact\0"
    "ShotInside\0"
    "ShotClose\0"
    "ShotMedium\0"
    "ShotFar\0"
    "ShotLayup\0"
    "FreeThrow\0"
    "ShotCoverageImpact\0"
    "ShotTimingImpact\0"
    "ShotAimingImpact\0"
    "ContactDunkFrequency\0"
    "ContactDunkSuccess\0"
    "BackdoorCuts\0"
    "PassAccuracy\0"
    "BallTangibility\0"
    "BodyupFitTightnessDistance\0"
    "PassSpeed\0"
    "BodyupAttributeWeighting\0"
    "PostSpinAndDriveEffectiveness\0"
    "PostHopstepAndDropstepEffectiveness\0"
    "PostBackdownEffectiveness\0"
    "BodyupOffenseSuccessWin\0"
    "BodyupOffenseSuccessNeutral\0"
    "BodyupOffenseSuccessLoss\0"
    "BodyupOffenseChargeResolutionFrequency\0"
    "BodyupSteeringEffectiveness\0"
    "ScreenQuickEffectivenessAbility\0"
    "ScreenQuickEffectivenessSituation\0"
    "ScreenQuickScreenerFoulFrequency\0"
    "ScreenQuickDefenderFoulFrequency\0"
    "ScreenRegularOffballEffectivenessAbility\0"
    "ScreenRegularOffballEffectivenessSituation\0"
    "ScreenRegularOffballScreenerFoulFrequency\0"
    "ScreenRegularOffballDefenderFoulFrequency\0"
    "ScreenRegularOnballEffectivenessAbility\0"
    "ScreenRegularOnballEffectivenessSituation\0"
    "ScreenRegularOnballScreenerFoulFrequency\0"
    "ScreenRegularOnballDefenderFoulFrequency\0"
    "OffballIso2pSpotUpEffectivenessAbility\0"
    "OffballIso2pSpotUpEffectivenessInput\0"
    "OffballIso2pBasketCutEffectivenessAbility\0"
    "OffballIso2pBasketCutEffectivenessInput\0"
    "OffballIso2pFlareCutEffectivenessAbility\0"
    "OffballIso2pFlareCutEffectivenessInput\0"
    "StealEffectiveness\0"
    "DrivingContactShotFrequency\0"
    "InsideContactShotFrequency\0"
    "LayupDefenseTakeoff\0"
    "LayupDefenseRelease\0"
    "JumpShotDefenseGather\0"
    "JumpShotDefenseRelease\0"
    "PostPushAndCrowdEffectiveness\0"
    "PostTakeChargeEffectiveness\0"
    "PostPullChairEffectiveness\0"
    "PostStealEffectiveness\0"
    "BodyupAIControlledDefenderPenalty\0"
    "BodyupDefenseBlockResolutionFrequency\0"
    "AIControlledPassStealPerceptionChance\0"
    "OverTheBackFoulFrequency\0"
    "ChargingFoulFrequency\0"
    "BlockingFoulFrequency\0"
    "ReachingFoulFrequency\0"
    "ShootingFoulFrequency\0"
    "LooseBallFoulFrequency\0"
    "IllegalPickFoulFrequency\0"
    "FatigueRate\0"
    "EnergyRecoverRate\0"
    "DefensiveAssist\0"
    "BoxoutAssist\0"
    "DunkTendency\0"
    "FlashyPassTendency\0"
    "PutbackTendency\0"
    "FoulTendency\0"
    "InterceptionTendency\0"
    "OnBallStealTendency\0"
    "ContestShotTendency\0"
    "PostShotTendency\0"
    "HelpDefense\0"
    "ShotInsideTendency\0"
    "ShotCloseTendency\0"
    "ShotMediumTendency\0"
    "ShotThreeTendency\0"
    "DriveTendency\0"
    "PostUpTendency\0"
    "AlleyOopTendency\0"
    "SpeedWithoutBallMaxRating\0"
    "SpeedWithoutBallMinRating\0"
    "SpeedWithBallMaxRating\0"
    "SpeedWithBallMinRating\0"
    "AccelerationWithoutBallMaxRating\0"
    "AccelerationWithoutBallMinRating\0"
    "AccelerationWithBallMaxRating\0"
    "AccelerationWithBallMinRating\0"
    "PlaceholderHiddenSlider_1\0"
    "PlaceholderHiddenSlider_2\0"
    "PlaceholderHiddenSlider_3\0"
    "PlaceholderHiddenSlider_4\0"
    "PlaceholderHiddenSlider_5\0"
    "PlaceholderHiddenSlider_6\0"
    "PlaceholderHiddenSlider_7\0"
    "PlaceholderHiddenSlider_8\0"
    "PlaceholderHiddenSlider_9\0"
    "PlaceholderHiddenSlider_10\0",
    4, k_TUNEDATA_TUNABLEValues);

R::ENUMVALUE k_UI_COLOR_MODEValues[] = {Value("LIGHT", 0), Value("DARK", 1)};
XQREFLECTION_TYPE_REGISTRATION k_UI_COLOR_MODE = Enum(
    "UI_COLOR_MODE\0"
    "LIGHT\0"
    "DARK\0",
    4, k_UI_COLOR_MODEValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_GAMEDATA_VARIABLE_FLAGS,
    &k_PACKED_GAMEDATA_OVERRIDE_SETTING_ROOT,
    &k_PACKED_GAMEDATA_OVERRIDE_SETTING,
    &k_ADAPTIVE_SETTING_UINT_FIELD_TYPE,
    &k_CAMERA_GAMEPLAY_ID,
    &k_FULLSCREENEFFECT_STEREOSCOPICMODE,
    &k_GAMEDATA_CC_OTFC_PANEL_LOAD_RESTRICTION,
    &k_GAMEDATA_DOUBLETEAM_PERIMETER,
    &k_GAMEDATA_DOUBLETEAM_POST,
    &k_GAMEDATA_ENABLE,
    &k_GAMEDATA_FORCE_DIRECTION,
    &k_GAMEDATA_HELP,
    &k_GAMEDATA_OFFBALL_SCREENDEFENSE,
    &k_GAMEDATA_OVERRIDE_SETTINGS_FILE,
    &k_GAMEDATA_OVERRIDE_TEAM_SIDE,
    &k_GAMEDATA_POSTDEFENSE,
    &k_GAMEDATA_PRESSURE_OFFBALL,
    &k_GAMEDATA_PRESSURE_ONBALL,
    &k_GAMEDATA_REFEREE_UNIFORM_TYPE,
    &k_GAMEDATA_SCOREBUG_TYPE,
    &k_GAMEDATA_SCREENDEFENSE_HEDGE,
    &k_GAMEDATA_SCREENDEFENSE_ONBALL,
    &k_GAMEDATA_SETTING_VALUE_SOURCE,
    &k_GAMEDATA_SWITCH_RULE,
    &k_GAMEDATA_TAKEOVER_TIER,
    &k_GLOBALDATA_AICOACHADJUSTMENTS,
    &k_GLOBALDATA_AUDIO_PRESENTATION,
    &k_GLOBALDATA_BALLOVERBACKBOARDTYPE,
    &k_GLOBALDATA_BONUSTYPE,
    &k_GLOBALDATA_BOUNCE_HOLD_BEHAVIOR,
    &k_GLOBALDATA_CLOSELYGUARDEDTYPE,
    &k_GLOBALDATA_COMMENTARY_LANGUAGE,
    &k_GLOBALDATA_CONTROLLERTEAM,
    &k_GLOBALDATA_CONTROLLER_CONFIG,
    &k_GLOBALDATA_CONTROLLER_ICON_TYPE,
    &k_GLOBALDATA_CS_MODE,
    &k_GLOBALDATA_DIFFICULTY,
    &k_GLOBALDATA_DRAFTPLAYERDUPLICATESTYPE,
    &k_GLOBALDATA_DRAFTPLAYERPOOLTYPE,
    &k_GLOBALDATA_DRILLTYPE,
    &k_GLOBALDATA_EIGHT_SECONDS_RULE,
    &k_GLOBALDATA_ENERGY_AND_FATIGUE_TUNING_TYPE,
    &k_GLOBALDATA_ENERGY_DRAIN_TYPE,
    &k_GLOBALDATA_FANTASYDRAFTTYPE,
    &k_GLOBALDATA_FLAGRANTFOULTYPE,
    &k_GLOBALDATA_FLOW_PROFILE,
    &k_GLOBALDATA_FOULOUT,
    &k_GLOBALDATA_FREELANCESERIES_ORDER,
    &k_GLOBALDATA_FREELANCESERIES_REPEAT,
    &k_GLOBALDATA_FREELANCE_MODE,
    &k_GLOBALDATA_FREETHROW_CAMERACUTS,
    &k_GLOBALDATA_FT_AIMING_MODE,
    &k_GLOBALDATA_FT_TIMING_MODE,
    &k_GLOBALDATA_GAMECLOCKSTOPPAGEAFTERMAKETYPE,
    &k_GLOBALDATA_GAMESETTINGS,
    &k_GLOBALDATA_GOALTENDTYPE,
    &k_GLOBALDATA_HELDBALLTYPE,
    &k_GLOBALDATA_ICON_PASS_MODE,
    &k_GLOBALDATA_INGAME_AMBIENT_STYLE,
    &k_GLOBALDATA_INITIAL_GAME_SETUP_TYPE,
    &k_GLOBALDATA_KEYBOARD,
    &k_GLOBALDATA_LAST_TWO_MINUTES_BONUSTYPE,
    &k_GLOBALDATA_MANUAL_SWITCH_MODE,
    &k_GLOBALDATA_NETWORKPLAY,
    &k_GLOBALDATA_OFFENSIVEFOULTYPE,
    &k_GLOBALDATA_ONLINE_TIMER_ROTATION,
    &k_GLOBALDATA_PASS_TARGET_PROFILE,
    &k_GLOBALDATA_PLAYERLOCKTYPE,
    &k_GLOBALDATA_PLAYERLOCK_FALLBACK_BEHAVIOR,
    &k_GLOBALDATA_PLAYERTEXT,
    &k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_COLOR,
    &k_GLOBALDATA_PLAYER_INDICATOR_CUSTOM_TYPE,
    &k_GLOBALDATA_PLAYER_LOD,
    &k_GLOBALDATA_PLAYOFFTYPE,
    &k_GLOBALDATA_PLAYVISION_DISPLAY_MODE,
    &k_GLOBALDATA_POPUP_TIMEOUT,
    &k_GLOBALDATA_POSTPLAYCUTS,
    &k_GLOBALDATA_QUARTERLENGTH,
    &k_GLOBALDATA_REF_WIN_CONDITION,
    &k_GLOBALDATA_REGIONALSETTINGS_DATE,
    &k_GLOBALDATA_REGIONALSETTINGS_DECIMALSEPARATOR,
    &k_GLOBALDATA_REGIONALSETTINGS_DIGITGROUPINGLENGTH,
    &k_GLOBALDATA_REGIONALSETTINGS_HEIGHT,
    &k_GLOBALDATA_REGIONALSETTINGS_MEASUREMENTUNITS,
    &k_GLOBALDATA_REGIONALSETTINGS_SPEED,
    &k_GLOBALDATA_REGIONALSETTINGS_TEMPERATURE,
    &k_GLOBALDATA_REGIONALSETTINGS_TIME,
    &k_GLOBALDATA_REGIONALSETTINGS_WEIGHT,
    &k_GLOBALDATA_ROSTER_PAGE,
    &k_GLOBALDATA_RSP_MODE,
    &k_GLOBALDATA_SCOREDISPLAY,
    &k_GLOBALDATA_SCREEN_MODE,
    &k_GLOBALDATA_SEASONLENGTH,
    &k_GLOBALDATA_SEASON_ATMOSPHERE_TYPE,
    &k_GLOBALDATA_SETTING_AUTO_MANUAL,
    &k_GLOBALDATA_SETTING_SUB_METHOD,
    &k_GLOBALDATA_SHOT_METER,
    &k_GLOBALDATA_SHOT_METER_AIMING,
    &k_GLOBALDATA_SHOT_METER_COLOR,
    &k_GLOBALDATA_SHOT_METER_COLOR_BLIND_SETTING,
    &k_GLOBALDATA_SHOT_METER_CUSTOM_TYPE,
    &k_GLOBALDATA_SHOT_METER_GREEN_RELEASE,
    &k_GLOBALDATA_SHOT_METER_GREEN_RELEASE_SFX,
    &k_GLOBALDATA_SHOT_QUALITY_FEEDBACK,
    &k_GLOBALDATA_SHOT_TIMING_MODE,
    &k_GLOBALDATA_SHOWTYPE,
    &k_GLOBALDATA_SITUATION_POSSESSION,
    &k_GLOBALDATA_SITUATION_POSSESSION_LOCATION,
    &k_GLOBALDATA_SKIP_PASS_MODE,
    &k_GLOBALDATA_STADIUM_LOD,
    &k_GLOBALDATA_STICK_MODE,
    &k_GLOBALDATA_STREET_STARTING_POSSESSION,
    &k_GLOBALDATA_TEAMCOMMUNICATION,
    &k_GLOBALDATA_TECHNICALFOULTYPE,
    &k_GLOBALDATA_THREE_SECONDS_VIOLATION_RULE,
    &k_GLOBALDATA_TIMEOFDAY,
    &k_GLOBALDATA_TIMEOUT_BALLADVANCE,
    &k_GLOBALDATA_TIMEOUT_ENDGAME_RESTRICTION,
    &k_GLOBALDATA_TIMEOUT_INBOUND_LOCATION,
    &k_GLOBALDATA_UNIFORM,
    &k_HELPBAR_MODE,
    &k_MUSICDATA_PLAY_MODE,
    &k_PLAYOFFS_SEEDING_TYPE,
    &k_QUICK_PLAY,
    &k_SIM_FORCE_WINNER_TYPE,
    &k_TUNEDATA_ERA_MODIFIER,
    &k_TUNEDATA_GAMESTYLE,
    &k_TUNEDATA_INDEX,
    &k_TUNEDATA_TUNABLE,
    &k_UI_COLOR_MODE,
};

}  // namespace

void GameBasketball_RegisterOverrideTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
