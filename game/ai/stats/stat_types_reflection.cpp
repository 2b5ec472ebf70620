// Reflection registrations of the statistics, scorekeeping, accolades and teammate grades: names, layouts and
// enumerators that the registry, the serialiser and the field-by-field tools read. Generated from the type catalogue;
// the byte offsets of records with a stored layout are checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ARRAY kA_STAT_DEVIATION_DATA_0[] = {Dim(100)};
R::MEMBER k_STAT_DEVIATION_DATAMembers[] = {
    Member("HistoryEntry", "STAT_DEVIATION_DATA::HISTORY_ENTRY", 0, 12, R::STRUCT, PUBLIC | ALIGN(2),
           kA_STAT_DEVIATION_DATA_0, 1),
    Member("NumberOfHistoryEntries", "uint", 1200, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STAT_DEVIATION_DATA = Type(
    "STAT_DEVIATION_DATA\0"
    "HistoryEntry\0"
    "NumberOfHistoryEntries\0",
    1204, 4, C, k_STAT_DEVIATION_DATAMembers);

R::MEMBER k_STAT_DEVIATION_DATA__HISTORY_ENTRYMembers[] = {
    Member("PlayerUniqueId", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Stat", "STATDEV_STAT", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Date", "SCHEDULEDATE", 8, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_STAT_DEVIATION_DATA__HISTORY_ENTRY = Type(
    "STAT_DEVIATION_DATA::HISTORY_ENTRY\0"
    "PlayerUniqueId\0"
    "Stat\0"
    "Date\0",
    12, 4, C, k_STAT_DEVIATION_DATA__HISTORY_ENTRYMembers);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER = EmptyType("SCOREKEEPER\0", 0, 1, C | P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_MANAGER = EmptyType("SCOREKEEPER_EVENT_MANAGER\0", 0, 1, C | D | H);

XQREFLECTION_TYPE_REGISTRATION k_SCORINGTRACKER = EmptyType("SCORINGTRACKER\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_TUNING = EmptyType("ACCOLADES_TUNING\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_REQUIREMENT_SET_TABLE =
    EmptyType("ACCOLADES_REQUIREMENT_SET_TABLE\0", 0, 1, C);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_REQUIREMENT_SET = EmptyType("ACCOLADES_REQUIREMENT_SET\0", 0, 1, C);

R::ARRAY kA_ACCOLADE_WATCH_PLAYER_LIST_0[] = {Dim(26)};
R::MEMBER k_ACCOLADE_WATCH_PLAYER_LISTMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("Count", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0) | BITS(5, 0)),
    Member("List", "PLAYERDATA", 16, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_ACCOLADE_WATCH_PLAYER_LIST_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADE_WATCH_PLAYER_LIST = Type(
    "ACCOLADE_WATCH_PLAYER_LIST\0"
    "Count\0"
    "PLAYERDATA\0"
    "List\0",
    224, 8, C | P | D | H, k_ACCOLADE_WATCH_PLAYER_LISTMembers);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_GAMEMODE_TRACKING_DATA =
    EmptyType("ACCOLADES_GAMEMODE_TRACKING_DATA\0", 8, 1, C);

R::ARRAY kA_ACCOLADES_OCCURRENCES_DATA_0[] = {Dim(20)};
R::MEMBER k_ACCOLADES_OCCURRENCES_DATAMembers[] = {
    Member("NumYears", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("OccurrenceYears", "int", 4, 4, R::INT, PUBLIC | ALIGN(2), kA_ACCOLADES_OCCURRENCES_DATA_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_OCCURRENCES_DATA = Type(
    "ACCOLADES_OCCURRENCES_DATA\0"
    "NumYears\0"
    "OccurrenceYears\0",
    84, 4, C, k_ACCOLADES_OCCURRENCES_DATAMembers);

R::MEMBER k_AI_SMARTCOACH_TEAMMATE_GRADE_INFOMembers[] = {
    Member("HoldBallTooMuch", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BadSpacing", "int", 4, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BadBlockAttempt", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FakedIntoFouling", "int", 12, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("ReachingIn", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SMARTCOACH_TEAMMATE_GRADE_INFO = Type(
    "AI_SMARTCOACH_TEAMMATE_GRADE_INFO\0"
    "HoldBallTooMuch\0"
    "BadSpacing\0"
    "BadBlockAttempt\0"
    "FakedIntoFouling\0"
    "ReachingIn\0",
    20, 4, C, k_AI_SMARTCOACH_TEAMMATE_GRADE_INFOMembers);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_MANAGER__SUBSCRIBER_LIST =
    EmptyType("SCOREKEEPER_EVENT_MANAGER::SUBSCRIBER_LIST\0", 0, 1, C | D | H);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_MANAGER__EVENT_LIST =
    EmptyType("SCOREKEEPER_EVENT_MANAGER::EVENT_LIST\0", 0, 1, C | D | H);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_MANAGER__SUBSCRIBER_LIST_NODE =
    EmptyType("SCOREKEEPER_EVENT_MANAGER::SUBSCRIBER_LIST_NODE\0", 0, 1, P | H);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_SUBSCRIBER =
    EmptyType("SCOREKEEPER_EVENT_SUBSCRIBER\0", 0, 1, C | P | H);

XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_EVENT_SUBSCRIBER_BASE =
    EmptyType("SCOREKEEPER_EVENT_SUBSCRIBER_BASE\0", 0, 1, C | P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_GAMEMODE_TRACKING_TABLE =
    EmptyType("ACCOLADES_GAMEMODE_TRACKING_TABLE\0", 0, 1, C);

R::ENUMVALUE k_STAT_STATValues[] = {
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
    Value("VALUE_344", 344)};
XQREFLECTION_TYPE_REGISTRATION k_STAT_STAT = Enum(
    "STAT_STAT\0"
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
    "VALUE_344\0",
    4, k_STAT_STATValues);

R::ENUMVALUE k_STAT_CONTEXTValues[] = {Value("ABSOLUTE", 0), Value("PER_GAME", 1), Value("PER_36_MINUTES", 2),
                                       Value("PER_100_POSSESSIONS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_STAT_CONTEXT = Enum(
    "STAT_CONTEXT\0"
    "ABSOLUTE\0"
    "PER_GAME\0"
    "PER_36_MINUTES\0"
    "PER_100_POSSESSIONS\0",
    4, k_STAT_CONTEXTValues);

R::ENUMVALUE k_STAT_TIMEValues[] = {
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
    Value("VALUE_65", 65), Value("VALUE_66", 66), Value("VALUE_67", 67)};
XQREFLECTION_TYPE_REGISTRATION k_STAT_TIME = Enum(
    "STAT_TIME\0"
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
    "VALUE_67\0",
    4, k_STAT_TIMEValues);

R::ENUMVALUE k_STAT_OBJECTIVESValues[] = {Value("POINTS", 0),
                                          Value("OFFENSIVE_REBOUNDS", 1),
                                          Value("DEFENSIVE_REBOUNDS", 2),
                                          Value("TOTAL_REBOUNDS", 3),
                                          Value("OUTREBOUND", 4),
                                          Value("ASSISTS", 5),
                                          Value("ASSISTS_TO_DIFFERENT_TEAMMATES", 6),
                                          Value("STEALS", 7),
                                          Value("BLOCKS", 8),
                                          Value("COMMIT_FOULS", 9),
                                          Value("DRAW_FOULS", 10),
                                          Value("USER_FG_PCT", 11),
                                          Value("JUMPSHOTS", 12),
                                          Value("POINTS_POST_MOVES", 13),
                                          Value("POINTS_PAINT", 14),
                                          Value("FT_PCT", 15),
                                          Value("THREE_PT_PCT", 16),
                                          Value("THREES_MADE", 17),
                                          Value("LAYUP_DUNK", 18),
                                          Value("TOS", 19),
                                          Value("TWO_PT_GOOD_SHOT_SELECTION", 20),
                                          Value("THREE_POINT_GOOD_SHOT_SELECTION", 21)};
XQREFLECTION_TYPE_REGISTRATION k_STAT_OBJECTIVES = Enum(
    "STAT_OBJECTIVES\0"
    "POINTS\0"
    "OFFENSIVE_REBOUNDS\0"
    "DEFENSIVE_REBOUNDS\0"
    "TOTAL_REBOUNDS\0"
    "OUTREBOUND\0"
    "ASSISTS\0"
    "ASSISTS_TO_DIFFERENT_TEAMMATES\0"
    "STEALS\0"
    "BLOCKS\0"
    "COMMIT_FOULS\0"
    "DRAW_FOULS\0"
    "USER_FG_PCT\0"
    "JUMPSHOTS\0"
    "POINTS_POST_MOVES\0"
    "POINTS_PAINT\0"
    "FT_PCT\0"
    "THREE_PT_PCT\0"
    "THREES_MADE\0"
    "LAYUP_DUNK\0"
    "TOS\0"
    "TWO_PT_GOOD_SHOT_SELECTION\0"
    "THREE_POINT_GOOD_SHOT_SELECTION\0",
    4, k_STAT_OBJECTIVESValues);

R::ENUMVALUE k_STATDEV_STATValues[] = {Value("POINTS_PER_GAME", 0),
                                       Value("REBOUNDS_PER_GAME", 1),
                                       Value("ASSISTS_PER_GAME", 2),
                                       Value("BLOCKS_PER_GAME", 3),
                                       Value("STEALS_PER_GAME", 4),
                                       Value("TURNOVERS_PER_GAME", 5),
                                       Value("FREE_THROWS_MADE_PER_GAME", 6),
                                       Value("THREE_POINT_SHOTS_MADE_PER_GAME", 7),
                                       Value("FIELD_GOALS_PERCENTAGE", 8),
                                       Value("FREE_THROWS_PERCENTAGE", 9),
                                       Value("THREE_POINT_SHOTS_PERCENTAGE", 10),
                                       Value("TRUE_SHOOTING_PERCENTAGE", 11),
                                       Value("EFFECTIVE_FIELD_GOAL_PERCENTAGE", 12),
                                       Value("USAGE_PERCENTAGE", 13)};
XQREFLECTION_TYPE_REGISTRATION k_STATDEV_STAT = Enum(
    "STATDEV_STAT\0"
    "POINTS_PER_GAME\0"
    "REBOUNDS_PER_GAME\0"
    "ASSISTS_PER_GAME\0"
    "BLOCKS_PER_GAME\0"
    "STEALS_PER_GAME\0"
    "TURNOVERS_PER_GAME\0"
    "FREE_THROWS_MADE_PER_GAME\0"
    "THREE_POINT_SHOTS_MADE_PER_GAME\0"
    "FIELD_GOALS_PERCENTAGE\0"
    "FREE_THROWS_PERCENTAGE\0"
    "THREE_POINT_SHOTS_PERCENTAGE\0"
    "TRUE_SHOOTING_PERCENTAGE\0"
    "EFFECTIVE_FIELD_GOAL_PERCENTAGE\0"
    "USAGE_PERCENTAGE\0",
    4, k_STATDEV_STATValues);

R::ENUMVALUE k_STATPICKER__STATValues[] = {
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
    Value("VALUE_55", 55), Value("VALUE_56", 56)};
XQREFLECTION_TYPE_REGISTRATION k_STATPICKER__STAT = Enum(
    "STATPICKER::STAT\0"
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
    "VALUE_56\0",
    4, k_STATPICKER__STATValues);

R::ENUMVALUE k_SCOREKEEPER_TYPEValues[] = {Value("DEFAULT", 0), Value("DEFAULT_WITH_SPECIAL_BONUSES", 1),
                                           Value("PARK_DUNKS", 2), Value("PARK_SHOOTAROUND", 3), Value("FRANCHISE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_TYPE = Enum(
    "SCOREKEEPER_TYPE\0"
    "DEFAULT\0"
    "DEFAULT_WITH_SPECIAL_BONUSES\0"
    "PARK_DUNKS\0"
    "PARK_SHOOTAROUND\0"
    "FRANCHISE\0",
    4, k_SCOREKEEPER_TYPEValues);

R::ENUMVALUE k_SCOREKEEPER_PARK_DUNKS__TIME_BONUS_LEVELSValues[] = {Value("LEVEL_1", 0), Value("LEVEL_2", 1),
                                                                    Value("LEVEL_3", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_PARK_DUNKS__TIME_BONUS_LEVELS = Enum(
    "SCOREKEEPER_PARK_DUNKS::TIME_BONUS_LEVELS\0"
    "LEVEL_1\0"
    "LEVEL_2\0"
    "LEVEL_3\0",
    4, k_SCOREKEEPER_PARK_DUNKS__TIME_BONUS_LEVELSValues);

R::ENUMVALUE k_SCOREKEEPER_PARK_SHOOTAROUND__TIME_BONUS_LEVELSValues[] = {Value("LEVEL_1", 0), Value("LEVEL_2", 1),
                                                                          Value("LEVEL_3", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SCOREKEEPER_PARK_SHOOTAROUND__TIME_BONUS_LEVELS = Enum(
    "SCOREKEEPER_PARK_SHOOTAROUND::TIME_BONUS_LEVELS\0"
    "LEVEL_1\0"
    "LEVEL_2\0"
    "LEVEL_3\0",
    4, k_SCOREKEEPER_PARK_SHOOTAROUND__TIME_BONUS_LEVELSValues);

R::ENUMVALUE k_SCORINGTRACKER__SHOT_TYPEValues[] = {Value("SHOT_FT", 0), Value("SHOT_2PT", 1), Value("SHOT_3PT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SCORINGTRACKER__SHOT_TYPE = Enum(
    "SCORINGTRACKER::SHOT_TYPE\0"
    "SHOT_FT\0"
    "SHOT_2PT\0"
    "SHOT_3PT\0",
    4, k_SCORINGTRACKER__SHOT_TYPEValues);

R::ENUMVALUE k_HOT_ZONEValues[] = {
    Value("HOT_ZONE_NONE", 0),   Value("UNDER_BASKET", 1),        Value("CLOSE_LEFT", 2),
    Value("CLOSE_CENTER", 3),    Value("CLOSE_RIGHT", 4),         Value("MED_LEFT", 5),
    Value("MED_LEFT_CENTER", 6), Value("MED_CENTER", 7),          Value("MED_RIGHT_CENTER", 8),
    Value("MED_RIGHT", 9),       Value("THREE_LEFT", 10),         Value("THREE_LEFT_CENTER", 11),
    Value("THREE_CENTER", 12),   Value("THREE_RIGHT_CENTER", 13), Value("THREE_RIGHT", 14)};
XQREFLECTION_TYPE_REGISTRATION k_HOT_ZONE = Enum(
    "HOT_ZONE\0"
    "HOT_ZONE_NONE\0"
    "UNDER_BASKET\0"
    "CLOSE_LEFT\0"
    "CLOSE_CENTER\0"
    "CLOSE_RIGHT\0"
    "MED_LEFT\0"
    "MED_LEFT_CENTER\0"
    "MED_CENTER\0"
    "MED_RIGHT_CENTER\0"
    "MED_RIGHT\0"
    "THREE_LEFT\0"
    "THREE_LEFT_CENTER\0"
    "THREE_CENTER\0"
    "THREE_RIGHT_CENTER\0"
    "THREE_RIGHT\0",
    4, k_HOT_ZONEValues);

R::ENUMVALUE k_HOT_ZONE_HEATValues[] = {Value("VALUE_0", 0), Value("VALUE_1", 1), Value("VALUE_2", 2)};
XQREFLECTION_TYPE_REGISTRATION k_HOT_ZONE_HEAT = Enum(
    "HOT_ZONE_HEAT\0"
    "VALUE_0\0"
    "VALUE_1\0"
    "VALUE_2\0",
    4, k_HOT_ZONE_HEATValues);

R::ENUMVALUE k_HOT_ZONE_HEAT_WITH_NO_CHANGEValues[] = {Value("VALUE_0", 0), Value("VALUE_1", 1), Value("VALUE_2", 2),
                                                       Value("NO_CHANGE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_HOT_ZONE_HEAT_WITH_NO_CHANGE = Enum(
    "HOT_ZONE_HEAT_WITH_NO_CHANGE\0"
    "VALUE_0\0"
    "VALUE_1\0"
    "VALUE_2\0"
    "NO_CHANGE\0",
    4, k_HOT_ZONE_HEAT_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPEValues[] = {Value("NONE", 0),
                                                                Value("THREE_POINTERS", 1),
                                                                Value("MID_RANGE", 2),
                                                                Value("CLOSE", 3),
                                                                Value("THREES_OR_MIDRANGE", 4),
                                                                Value("MIDRANGE_OR_CLOSE", 5),
                                                                Value("ANY_EXCEPT_UNDER_BASKET", 6)};
XQREFLECTION_TYPE_REGISTRATION k_SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPE = Enum(
    "SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPE\0"
    "NONE\0"
    "THREE_POINTERS\0"
    "MID_RANGE\0"
    "CLOSE\0"
    "THREES_OR_MIDRANGE\0"
    "MIDRANGE_OR_CLOSE\0"
    "ANY_EXCEPT_UNDER_BASKET\0",
    4, k_SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPEValues);

R::ENUMVALUE k_ACCOLADE_TYPEValues[] = {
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
    Value("VALUE_300", 300), Value("VALUE_301", 301)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADE_TYPE = Enum(
    "ACCOLADE_TYPE\0"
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
    "VALUE_301\0",
    4, k_ACCOLADE_TYPEValues);

R::ENUMVALUE k_ACCOLADE_SUBTYPEValues[] = {
    Value("BASIC_STATS", 0),    Value("EXTRA_STATS", 1), Value("STAT_STREAKS", 2),      Value("PERFORMANCE", 3),
    Value("TEAMMATE_GRADE", 4), Value("END_OF_GAME", 5), Value("CAREER_AND_RECORDS", 6)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADE_SUBTYPE = Enum(
    "ACCOLADE_SUBTYPE\0"
    "BASIC_STATS\0"
    "EXTRA_STATS\0"
    "STAT_STREAKS\0"
    "PERFORMANCE\0"
    "TEAMMATE_GRADE\0"
    "END_OF_GAME\0"
    "CAREER_AND_RECORDS\0",
    4, k_ACCOLADE_SUBTYPEValues);

R::ENUMVALUE k_ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPEValues[] = {Value("VORENTH", 0), Value("PARK_AND_THE_STAGE", 1),
                                                                   Value("REC_CENTER", 2), Value("KASHLIN", 3)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPE = Enum(
    "ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPE\0"
    "VORENTH\0"
    "PARK_AND_THE_STAGE\0"
    "REC_CENTER\0"
    "KASHLIN\0",
    4, k_ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPEValues);

R::ENUMVALUE k_ACCOLADES_COMPARISION_OPERATORValues[] = {Value("LESS_THAN", 0), Value("LESS_THAN_OR_EQUAL", 1),
                                                         Value("EQUAL", 2), Value("MORE_THAN_OR_EQUAL", 3),
                                                         Value("MORE_THAN", 4)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_COMPARISION_OPERATOR = Enum(
    "ACCOLADES_COMPARISION_OPERATOR\0"
    "LESS_THAN\0"
    "LESS_THAN_OR_EQUAL\0"
    "EQUAL\0"
    "MORE_THAN_OR_EQUAL\0"
    "MORE_THAN\0",
    1, k_ACCOLADES_COMPARISION_OPERATORValues);

R::ENUMVALUE k_ACCOLADES_INGAME_EVENTValues[] = {
    Value("VALUE_0", 0),   Value("VALUE_1", 1),   Value("VALUE_2", 2),   Value("VALUE_3", 3),   Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),   Value("VALUE_7", 7),   Value("VALUE_8", 8),   Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11), Value("VALUE_12", 12), Value("VALUE_13", 13), Value("VALUE_14", 14),
    Value("VALUE_15", 15), Value("VALUE_16", 16), Value("VALUE_17", 17), Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20), Value("VALUE_21", 21), Value("VALUE_22", 22), Value("VALUE_23", 23), Value("VALUE_24", 24),
    Value("VALUE_25", 25), Value("VALUE_26", 26), Value("VALUE_27", 27), Value("VALUE_28", 28), Value("VALUE_29", 29),
    Value("VALUE_30", 30), Value("VALUE_31", 31), Value("VALUE_32", 32), Value("VALUE_33", 33), Value("VALUE_34", 34),
    Value("VALUE_35", 35), Value("VALUE_36", 36), Value("VALUE_37", 37), Value("VALUE_38", 38), Value("VALUE_39", 39),
    Value("VALUE_40", 40), Value("VALUE_41", 41)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_INGAME_EVENT = Enum(
    "ACCOLADES_INGAME_EVENT\0"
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
    "VALUE_41\0",
    1, k_ACCOLADES_INGAME_EVENTValues);

R::ENUMVALUE k_ACCOLADES_MISC_EVENTValues[] = {
    Value("ROOKIE_OF_THE_MONTH", 0), Value("PLAYER_OF_THE_WEEK", 1), Value("PLAYER_OF_THE_MONTH", 2),
    Value("FINALS_MVP", 3),          Value("ALL_STAR_MVP", 4),       Value("FINALS_APPEARANCES", 5),
    Value("CAREER_PTS60_GAME", 6),   Value("CONFERENCE_WINS", 7),    Value("PLAYOFF_APPEARANCES", 8),
    Value("TEAMMATE_GRADE_A", 9),    Value("REACH_SEASON_LEVEL", 10)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_MISC_EVENT = Enum(
    "ACCOLADES_MISC_EVENT\0"
    "ROOKIE_OF_THE_MONTH\0"
    "PLAYER_OF_THE_WEEK\0"
    "PLAYER_OF_THE_MONTH\0"
    "FINALS_MVP\0"
    "ALL_STAR_MVP\0"
    "FINALS_APPEARANCES\0"
    "CAREER_PTS60_GAME\0"
    "CONFERENCE_WINS\0"
    "PLAYOFF_APPEARANCES\0"
    "TEAMMATE_GRADE_A\0"
    "REACH_SEASON_LEVEL\0",
    1, k_ACCOLADES_MISC_EVENTValues);

R::ENUMVALUE k_ACCOLADES_MISC_VALUEValues[] = {
    Value("REC_CENTER_HOURS_PLAYED", 0),        Value("REC_CENTER_POINT_DIFFERENTIAL", 1),
    Value("REC_CENTER_WIN_STREAK", 2),          Value("PARK_HOURS_PLAYED", 3),
    Value("PARK_POINT_DIFFERENTIAL", 4),        Value("PARK_WIN_STREAK", 5),
    Value("PARK_WIN_BREAK_OPPONENT_STREAK", 6), Value("THE_STAGE_TOTAL_WINNINGS", 7)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_MISC_VALUE = Enum(
    "ACCOLADES_MISC_VALUE\0"
    "REC_CENTER_HOURS_PLAYED\0"
    "REC_CENTER_POINT_DIFFERENTIAL\0"
    "REC_CENTER_WIN_STREAK\0"
    "PARK_HOURS_PLAYED\0"
    "PARK_POINT_DIFFERENTIAL\0"
    "PARK_WIN_STREAK\0"
    "PARK_WIN_BREAK_OPPONENT_STREAK\0"
    "THE_STAGE_TOTAL_WINNINGS\0",
    1, k_ACCOLADES_MISC_VALUEValues);

R::ENUMVALUE k_ACCOLADES_SPECIAL_TRACKED_STATValues[] = {Value("NONE", 0),
                                                         Value("POINTS_IN_PAINT", 1),
                                                         Value("SECOND_CHANCE_POINTS", 2),
                                                         Value("FAST_BREAK_POINTS", 3),
                                                         Value("JUMP_SHOTS_MADE", 4),
                                                         Value("LAYUPS", 5),
                                                         Value("DUNKS", 6),
                                                         Value("MADE_OFF_POST_PLAY", 7),
                                                         Value("ALLEY_OOP_ASSISTS", 8),
                                                         Value("ALLEY_OOPS_MADE", 9),
                                                         Value("AND_ONES", 10)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_SPECIAL_TRACKED_STAT = Enum(
    "ACCOLADES_SPECIAL_TRACKED_STAT\0"
    "NONE\0"
    "POINTS_IN_PAINT\0"
    "SECOND_CHANCE_POINTS\0"
    "FAST_BREAK_POINTS\0"
    "JUMP_SHOTS_MADE\0"
    "LAYUPS\0"
    "DUNKS\0"
    "MADE_OFF_POST_PLAY\0"
    "ALLEY_OOP_ASSISTS\0"
    "ALLEY_OOPS_MADE\0"
    "AND_ONES\0",
    4, k_ACCOLADES_SPECIAL_TRACKED_STATValues);

R::ENUMVALUE k_ACCOLADES_DETAILED_OCCURRENCE_TYPEValues[] = {
    Value("ALL_STAR_MVP", 0),         Value("LEAD_LEAGUE_POINTS", 1),         Value("LEAD_LEAGUE_ASSISTS", 2),
    Value("LEAD_LEAGUE_REBOUNDS", 3), Value("LEAD_LEAGUE_TRIPLE_DOUBLES", 4), Value("LEAD_LEAGUE_3PM", 5)};
XQREFLECTION_TYPE_REGISTRATION k_ACCOLADES_DETAILED_OCCURRENCE_TYPE = Enum(
    "ACCOLADES_DETAILED_OCCURRENCE_TYPE\0"
    "ALL_STAR_MVP\0"
    "LEAD_LEAGUE_POINTS\0"
    "LEAD_LEAGUE_ASSISTS\0"
    "LEAD_LEAGUE_REBOUNDS\0"
    "LEAD_LEAGUE_TRIPLE_DOUBLES\0"
    "LEAD_LEAGUE_3PM\0",
    1, k_ACCOLADES_DETAILED_OCCURRENCE_TYPEValues);

R::ENUMVALUE k_TEAMMATE_GRADEValues[] = {
    Value("NONE", 0),    Value("F", 1),        Value("D_MINUS", 2), Value("D", 3),       Value("D_PLUS", 4),
    Value("C_MINUS", 5), Value("C", 6),        Value("C_PLUS", 7),  Value("B_MINUS", 8), Value("B", 9),
    Value("B_PLUS", 10), Value("A_MINUS", 11), Value("A", 12),      Value("A_PLUS", 13)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_GRADE = Enum(
    "TEAMMATE_GRADE\0"
    "NONE\0"
    "F\0"
    "D_MINUS\0"
    "D\0"
    "D_PLUS\0"
    "C_MINUS\0"
    "C\0"
    "C_PLUS\0"
    "B_MINUS\0"
    "B\0"
    "B_PLUS\0"
    "A_MINUS\0"
    "A\0"
    "A_PLUS\0",
    4, k_TEAMMATE_GRADEValues);

R::ENUMVALUE k_JUMPSHOT_GRADEValues[] = {
    Value("VALUE_0", 0),   Value("VALUE_1", 1),   Value("VALUE_2", 2),  Value("VALUE_3", 3), Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),   Value("VALUE_7", 7),  Value("VALUE_8", 8), Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11), Value("VALUE_12", 12)};
XQREFLECTION_TYPE_REGISTRATION k_JUMPSHOT_GRADE = Enum(
    "JUMPSHOT_GRADE\0"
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
    "VALUE_12\0",
    4, k_JUMPSHOT_GRADEValues);

R::ENUMVALUE k_TEAMMATERATING_EVENTValues[] = {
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
    Value("VALUE_65", 65), Value("VALUE_66", 66), Value("VALUE_67", 67), Value("VALUE_68", 68), Value("VALUE_69", 69),
    Value("VALUE_70", 70), Value("VALUE_71", 71), Value("VALUE_72", 72), Value("VALUE_73", 73), Value("VALUE_74", 74),
    Value("VALUE_75", 75), Value("VALUE_76", 76), Value("VALUE_77", 77), Value("VALUE_78", 78), Value("VALUE_79", 79),
    Value("VALUE_80", 80), Value("VALUE_81", 81), Value("VALUE_82", 82), Value("VALUE_83", 83), Value("VALUE_84", 84),
    Value("VALUE_85", 85), Value("VALUE_86", 86), Value("VALUE_87", 87), Value("VALUE_88", 88), Value("VALUE_89", 89),
    Value("VALUE_90", 90), Value("VALUE_91", 91), Value("VALUE_92", 92), Value("VALUE_93", 93), Value("VALUE_94", 94),
    Value("VALUE_95", 95), Value("VALUE_96", 96), Value("VALUE_97", 97), Value("VALUE_98", 98), Value("VALUE_99", 99)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATERATING_EVENT = Enum(
    "TEAMMATERATING_EVENT\0"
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
    "VALUE_99\0",
    4, k_TEAMMATERATING_EVENTValues);

R::ENUMVALUE k_TEAMMATERATING_EVENT_WITH_NONEValues[] = {
    Value("VALUE_0", 0),    Value("VALUE_1", 1),   Value("VALUE_2", 2),   Value("VALUE_3", 3),   Value("VALUE_4", 4),
    Value("VALUE_5", 5),    Value("VALUE_6", 6),   Value("VALUE_7", 7),   Value("VALUE_8", 8),   Value("VALUE_9", 9),
    Value("VALUE_10", 10),  Value("VALUE_11", 11), Value("VALUE_12", 12), Value("VALUE_13", 13), Value("VALUE_14", 14),
    Value("VALUE_15", 15),  Value("VALUE_16", 16), Value("VALUE_17", 17), Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20),  Value("VALUE_21", 21), Value("VALUE_22", 22), Value("VALUE_23", 23), Value("VALUE_24", 24),
    Value("VALUE_25", 25),  Value("VALUE_26", 26), Value("VALUE_27", 27), Value("VALUE_28", 28), Value("VALUE_29", 29),
    Value("VALUE_30", 30),  Value("VALUE_31", 31), Value("VALUE_32", 32), Value("VALUE_33", 33), Value("VALUE_34", 34),
    Value("VALUE_35", 35),  Value("VALUE_36", 36), Value("VALUE_37", 37), Value("VALUE_38", 38), Value("VALUE_39", 39),
    Value("VALUE_40", 40),  Value("VALUE_41", 41), Value("VALUE_42", 42), Value("VALUE_43", 43), Value("VALUE_44", 44),
    Value("VALUE_45", 45),  Value("VALUE_46", 46), Value("VALUE_47", 47), Value("VALUE_48", 48), Value("VALUE_49", 49),
    Value("VALUE_50", 50),  Value("VALUE_51", 51), Value("VALUE_52", 52), Value("VALUE_53", 53), Value("VALUE_54", 54),
    Value("VALUE_55", 55),  Value("VALUE_56", 56), Value("VALUE_57", 57), Value("VALUE_58", 58), Value("VALUE_59", 59),
    Value("VALUE_60", 60),  Value("VALUE_61", 61), Value("VALUE_62", 62), Value("VALUE_63", 63), Value("VALUE_64", 64),
    Value("VALUE_65", 65),  Value("VALUE_66", 66), Value("VALUE_67", 67), Value("VALUE_68", 68), Value("VALUE_69", 69),
    Value("VALUE_70", 70),  Value("VALUE_71", 71), Value("VALUE_72", 72), Value("VALUE_73", 73), Value("VALUE_74", 74),
    Value("VALUE_75", 75),  Value("VALUE_76", 76), Value("VALUE_77", 77), Value("VALUE_78", 78), Value("VALUE_79", 79),
    Value("VALUE_80", 80),  Value("VALUE_81", 81), Value("VALUE_82", 82), Value("VALUE_83", 83), Value("VALUE_84", 84),
    Value("VALUE_85", 85),  Value("VALUE_86", 86), Value("VALUE_87", 87), Value("VALUE_88", 88), Value("VALUE_89", 89),
    Value("VALUE_90", 90),  Value("VALUE_91", 91), Value("VALUE_92", 92), Value("VALUE_93", 93), Value("VALUE_94", 94),
    Value("VALUE_95", 95),  Value("VALUE_96", 96), Value("VALUE_97", 97), Value("VALUE_98", 98), Value("VALUE_99", 99),
    Value("VALUE_100", 100)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATERATING_EVENT_WITH_NONE = Enum(
    "TEAMMATERATING_EVENT_WITH_NONE\0"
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
    "VALUE_100\0",
    4, k_TEAMMATERATING_EVENT_WITH_NONEValues);

R::ENUMVALUE k_TEAMMATERATING_SCORING_TYPEValues[] = {
    Value("VALUE_0", 0),   Value("VALUE_1", 1),   Value("VALUE_2", 2),   Value("VALUE_3", 3),   Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),   Value("VALUE_7", 7),   Value("VALUE_8", 8),   Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11), Value("VALUE_12", 12), Value("VALUE_13", 13), Value("VALUE_14", 14),
    Value("VALUE_15", 15), Value("VALUE_16", 16), Value("VALUE_17", 17), Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20), Value("VALUE_21", 21), Value("VALUE_22", 22), Value("VALUE_23", 23), Value("VALUE_24", 24),
    Value("VALUE_25", 25), Value("VALUE_26", 26), Value("VALUE_27", 27), Value("VALUE_28", 28), Value("VALUE_29", 29),
    Value("VALUE_30", 30), Value("VALUE_31", 31), Value("VALUE_32", 32), Value("VALUE_33", 33), Value("VALUE_34", 34),
    Value("VALUE_35", 35), Value("VALUE_36", 36), Value("VALUE_37", 37)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATERATING_SCORING_TYPE = Enum(
    "TEAMMATERATING_SCORING_TYPE\0"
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
    "VALUE_37\0",
    4, k_TEAMMATERATING_SCORING_TYPEValues);

R::ENUMVALUE k_TEAMMATE_GRADE_SCORING_MODEValues[] = {
    Value("REGULAR", 0),  Value("ALL_1V1", 1),    Value("PARK_2V2", 2), Value("PARK_3V3", 3),
    Value("PARK_4V4", 4), Value("REC_CENTER", 5), Value("KORRIX", 6),   Value("ALL_ZERO", 7)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATE_GRADE_SCORING_MODE = Enum(
    "TEAMMATE_GRADE_SCORING_MODE\0"
    "REGULAR\0"
    "ALL_1V1\0"
    "PARK_2V2\0"
    "PARK_3V3\0"
    "PARK_4V4\0"
    "REC_CENTER\0"
    "KORRIX\0"
    "ALL_ZERO\0",
    4, k_TEAMMATE_GRADE_SCORING_MODEValues);

R::ENUMVALUE k_TEAMMATERATING_SHOTTYPEValues[] = {Value("TIP", 0), Value("FREE_THROW", 1), Value("TWO_POINTER", 2),
                                                  Value("THREE_POINTER", 3)};
XQREFLECTION_TYPE_REGISTRATION k_TEAMMATERATING_SHOTTYPE = Enum(
    "TEAMMATERATING_SHOTTYPE\0"
    "TIP\0"
    "FREE_THROW\0"
    "TWO_POINTER\0"
    "THREE_POINTER\0",
    4, k_TEAMMATERATING_SHOTTYPEValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_STAT_DEVIATION_DATA,
    &k_STAT_DEVIATION_DATA__HISTORY_ENTRY,
    &k_SCOREKEEPER,
    &k_SCOREKEEPER_EVENT_MANAGER,
    &k_SCORINGTRACKER,
    &k_ACCOLADES_TUNING,
    &k_ACCOLADES_REQUIREMENT_SET_TABLE,
    &k_ACCOLADES_REQUIREMENT_SET,
    &k_ACCOLADE_WATCH_PLAYER_LIST,
    &k_ACCOLADES_GAMEMODE_TRACKING_DATA,
    &k_ACCOLADES_OCCURRENCES_DATA,
    &k_AI_SMARTCOACH_TEAMMATE_GRADE_INFO,
    &k_SCOREKEEPER_EVENT_MANAGER__SUBSCRIBER_LIST,
    &k_SCOREKEEPER_EVENT_MANAGER__EVENT_LIST,
    &k_SCOREKEEPER_EVENT_MANAGER__SUBSCRIBER_LIST_NODE,
    &k_SCOREKEEPER_EVENT_SUBSCRIBER,
    &k_SCOREKEEPER_EVENT_SUBSCRIBER_BASE,
    &k_ACCOLADES_GAMEMODE_TRACKING_TABLE,
    &k_STAT_STAT,
    &k_STAT_CONTEXT,
    &k_STAT_TIME,
    &k_STAT_OBJECTIVES,
    &k_STATDEV_STAT,
    &k_STATPICKER__STAT,
    &k_SCOREKEEPER_TYPE,
    &k_SCOREKEEPER_PARK_DUNKS__TIME_BONUS_LEVELS,
    &k_SCOREKEEPER_PARK_SHOOTAROUND__TIME_BONUS_LEVELS,
    &k_SCORINGTRACKER__SHOT_TYPE,
    &k_HOT_ZONE,
    &k_HOT_ZONE_HEAT,
    &k_HOT_ZONE_HEAT_WITH_NO_CHANGE,
    &k_SPECIAL_HOT_ZONE_BONUS_SELECTION_TYPE,
    &k_ACCOLADE_TYPE,
    &k_ACCOLADE_SUBTYPE,
    &k_ACCOLADES_REQUIREMENTS_AND_TRACKING_TYPE,
    &k_ACCOLADES_COMPARISION_OPERATOR,
    &k_ACCOLADES_INGAME_EVENT,
    &k_ACCOLADES_MISC_EVENT,
    &k_ACCOLADES_MISC_VALUE,
    &k_ACCOLADES_SPECIAL_TRACKED_STAT,
    &k_ACCOLADES_DETAILED_OCCURRENCE_TYPE,
    &k_TEAMMATE_GRADE,
    &k_JUMPSHOT_GRADE,
    &k_TEAMMATERATING_EVENT,
    &k_TEAMMATERATING_EVENT_WITH_NONE,
    &k_TEAMMATERATING_SCORING_TYPE,
    &k_TEAMMATE_GRADE_SCORING_MODE,
    &k_TEAMMATERATING_SHOTTYPE,
};

}  // namespace

void GameAi_RegisterStatTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
