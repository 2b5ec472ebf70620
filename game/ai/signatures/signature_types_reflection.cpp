// Reflection registrations of the signature move tables: names, layouts and enumerators that the
// registry, the serialiser and the field-by-field tools read. Generated from the type catalogue;
// the byte offsets of records with a stored layout are checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ENUMVALUE k_SIGNATURE_TYPEValues[] = {Value("ISO_CROSSOVER", 0),
                                         Value("ISO_BEHINDBACK", 1),
                                         Value("ISO_STEPBACK", 2),
                                         Value("ISO_SPIN", 3),
                                         Value("ISO_HESITATION", 4),
                                         Value("ISO_SIZEUP_SIG", 5),
                                         Value("ISO_SIZEUP_ESCAPE", 6),
                                         Value("DRIBBLE_STYLE", 7),
                                         Value("TT_STYLE", 8),
                                         Value("POST_FADE", 9),
                                         Value("POST_HOOK", 10),
                                         Value("POST_1STEP_PULLUP", 11),
                                         Value("POST_SHIMMY_FADE", 12),
                                         Value("POST_SHIMMY_HOOK", 13),
                                         Value("POST_SPIN_SHOT", 14),
                                         Value("SHOT_RELEASE", 15),
                                         Value("SHOT_JUMPER", 16),
                                         Value("SHOT_PERPENDICULAR", 17),
                                         Value("SHOT_UNDERBASKET", 18),
                                         Value("SHOT_CONTESTED", 19),
                                         Value("SHOT_DRIBBLE_PULLUP", 20),
                                         Value("SHOT_STANDING_DRIBBLE_PULLUP", 21),
                                         Value("SHOT_SPIN", 22),
                                         Value("SHOT_SIDE_HOP", 23),
                                         Value("SHOT_STANDING_HOPSHOT", 24),
                                         Value("SHOT_FROM_FAKE", 25)};
XQREFLECTION_TYPE_REGISTRATION k_SIGNATURE_TYPE = Enum(
    "SIGNATURE_TYPE\0"
    "ISO_CROSSOVER\0"
    "ISO_BEHINDBACK\0"
    "ISO_STEPBACK\0"
    "ISO_SPIN\0"
    "ISO_HESITATION\0"
    "ISO_SIZEUP_SIG\0"
    "ISO_SIZEUP_ESCAPE\0"
    "DRIBBLE_STYLE\0"
    "TT_STYLE\0"
    "POST_FADE\0"
    "POST_HOOK\0"
    "POST_1STEP_PULLUP\0"
    "POST_SHIMMY_FADE\0"
    "POST_SHIMMY_HOOK\0"
    "POST_SPIN_SHOT\0"
    "SHOT_RELEASE\0"
    "SHOT_JUMPER\0"
    "SHOT_PERPENDICULAR\0"
    "SHOT_UNDERBASKET\0"
    "SHOT_CONTESTED\0"
    "SHOT_DRIBBLE_PULLUP\0"
    "SHOT_STANDING_DRIBBLE_PULLUP\0"
    "SHOT_SPIN\0"
    "SHOT_SIDE_HOP\0"
    "SHOT_STANDING_HOPSHOT\0"
    "SHOT_FROM_FAKE\0",
    4, k_SIGNATURE_TYPEValues);

R::ENUMVALUE k_SIGNATURE_MOVE_TYPEValues[] = {Value("ISO_CROSSOVER", 0),
                                              Value("ISO_BEHINDBACK", 1),
                                              Value("ISO_STEPBACK", 2),
                                              Value("ISO_SPIN", 3),
                                              Value("ISO_HESITATION", 4),
                                              Value("ISO_SIZEUP_SIG", 5),
                                              Value("ISO_SIZEUP_ESCAPE", 6),
                                              Value("DRIBBLE_STYLE", 7),
                                              Value("TT_STYLE", 8),
                                              Value("POST_FADE", 9),
                                              Value("POST_HOOK", 10),
                                              Value("POST_1STEP_PULLUP", 11),
                                              Value("POST_SHIMMY_FADE", 12),
                                              Value("POST_SHIMMY_HOOK", 13),
                                              Value("POST_SPIN_SHOT", 14),
                                              Value("SHOT_RELEASE", 15),
                                              Value("SHOT_JUMPER", 16),
                                              Value("SHOT_PERPENDICULAR", 17),
                                              Value("SHOT_UNDERBASKET", 18),
                                              Value("SHOT_CONTESTED", 19),
                                              Value("SHOT_DRIBBLE_PULLUP", 20),
                                              Value("SHOT_STANDING_DRIBBLE_PULLUP", 21),
                                              Value("SHOT_SPIN", 22),
                                              Value("SHOT_SIDE_HOP", 23),
                                              Value("SHOT_STANDING_HOPSHOT", 24),
                                              Value("SHOT_FROM_FAKE", 25)};
XQREFLECTION_TYPE_REGISTRATION k_SIGNATURE_MOVE_TYPE = Enum(
    "SIGNATURE_MOVE_TYPE\0"
    "ISO_CROSSOVER\0"
    "ISO_BEHINDBACK\0"
    "ISO_STEPBACK\0"
    "ISO_SPIN\0"
    "ISO_HESITATION\0"
    "ISO_SIZEUP_SIG\0"
    "ISO_SIZEUP_ESCAPE\0"
    "DRIBBLE_STYLE\0"
    "TT_STYLE\0"
    "POST_FADE\0"
    "POST_HOOK\0"
    "POST_1STEP_PULLUP\0"
    "POST_SHIMMY_FADE\0"
    "POST_SHIMMY_HOOK\0"
    "POST_SPIN_SHOT\0"
    "SHOT_RELEASE\0"
    "SHOT_JUMPER\0"
    "SHOT_PERPENDICULAR\0"
    "SHOT_UNDERBASKET\0"
    "SHOT_CONTESTED\0"
    "SHOT_DRIBBLE_PULLUP\0"
    "SHOT_STANDING_DRIBBLE_PULLUP\0"
    "SHOT_SPIN\0"
    "SHOT_SIDE_HOP\0"
    "SHOT_STANDING_HOPSHOT\0"
    "SHOT_FROM_FAKE\0",
    4, k_SIGNATURE_MOVE_TYPEValues);

R::ENUMVALUE k_SIG_SHOT_TIMINGValues[] = {Value("VERY_SLOW", 0), Value("SLOW", 1), Value("NORMAL", 2),
                                          Value("QUICK", 3), Value("VERY_QUICK", 4)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_TIMING = Enum(
    "SIG_SHOT_TIMING\0"
    "VERY_SLOW\0"
    "SLOW\0"
    "NORMAL\0"
    "QUICK\0"
    "VERY_QUICK\0",
    4, k_SIG_SHOT_TIMINGValues);

R::ENUMVALUE k_SIG_POST_SPIN_SHOTValues[] = {Value("BIG", 0), Value("SMALL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_SPIN_SHOT = Enum(
    "SIG_POST_SPIN_SHOT\0"
    "BIG\0"
    "SMALL\0",
    4, k_SIG_POST_SPIN_SHOTValues);

R::ENUMVALUE k_SIG_ALLEYOOPValues[] = {Value("GENERIC", 0),
                                       Value("ALLEYOOP_1", 1),
                                       Value("ALLEYOOP_2", 2),
                                       Value("ALLEYOOP_3", 3),
                                       Value("BT_ALLEYOOP_1", 4),
                                       Value("BT_ALLEYOOP_2", 5),
                                       Value("BT_ALLEYOOP_3", 6),
                                       Value("BT_ALLEYOOP_4", 7),
                                       Value("BT_ALLEYOOP_5", 8),
                                       Value("BT_ALLEYOOP_6", 9),
                                       Value("CONTACT_ALLEYOOP_1", 10),
                                       Value("CONTACT_ALLEYOOP_2", 11),
                                       Value("CONTACT_ALLEYOOP_3", 12),
                                       Value("CONTACT_ALLEYOOP_4", 13)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ALLEYOOP = Enum(
    "SIG_ALLEYOOP\0"
    "GENERIC\0"
    "ALLEYOOP_1\0"
    "ALLEYOOP_2\0"
    "ALLEYOOP_3\0"
    "BT_ALLEYOOP_1\0"
    "BT_ALLEYOOP_2\0"
    "BT_ALLEYOOP_3\0"
    "BT_ALLEYOOP_4\0"
    "BT_ALLEYOOP_5\0"
    "BT_ALLEYOOP_6\0"
    "CONTACT_ALLEYOOP_1\0"
    "CONTACT_ALLEYOOP_2\0"
    "CONTACT_ALLEYOOP_3\0"
    "CONTACT_ALLEYOOP_4\0",
    4, k_SIG_ALLEYOOPValues);

R::ENUMVALUE k_SIG_QLX_DUNK_CELEBRATIONValues[] = {Value("NONE", 0),
                                                   Value("QLX_DUNK_CELEBRATION_1", 1),
                                                   Value("QLX_DUNK_CELEBRATION_2", 2),
                                                   Value("QLX_DUNK_CELEBRATION_3", 3),
                                                   Value("QLX_DUNK_CELEBRATION_4", 4),
                                                   Value("QLX_DUNK_CELEBRATION_5", 5),
                                                   Value("QLX_DUNK_CELEBRATION_6", 6),
                                                   Value("QLX_DUNK_CELEBRATION_7", 7),
                                                   Value("QLX_DUNK_CELEBRATION_8", 8),
                                                   Value("QLX_DUNK_CELEBRATION_9", 9),
                                                   Value("QLX_DUNK_CELEBRATION_10", 10),
                                                   Value("QLX_DUNK_CELEBRATION_11", 11),
                                                   Value("QLX_DUNK_CELEBRATION_12", 12),
                                                   Value("QLX_DUNK_CELEBRATION_13", 13),
                                                   Value("QLX_DUNK_CELEBRATION_14", 14),
                                                   Value("QLX_DUNK_CELEBRATION_15", 15),
                                                   Value("QLX_DUNK_CELEBRATION_16", 16),
                                                   Value("QLX_DUNK_CELEBRATION_17", 17),
                                                   Value("QLX_DUNK_CELEBRATION_18", 18),
                                                   Value("QLX_DUNK_CELEBRATION_19", 19),
                                                   Value("QLX_DUNK_CELEBRATION_20", 20),
                                                   Value("QLX_DUNK_CELEBRATION_21", 21),
                                                   Value("QLX_DUNK_CELEBRATION_22", 22),
                                                   Value("QLX_DUNK_CELEBRATION_23", 23),
                                                   Value("QLX_DUNK_CELEBRATION_24", 24)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_QLX_DUNK_CELEBRATION = Enum(
    "SIG_QLX_DUNK_CELEBRATION\0"
    "NONE\0"
    "QLX_DUNK_CELEBRATION_1\0"
    "QLX_DUNK_CELEBRATION_2\0"
    "QLX_DUNK_CELEBRATION_3\0"
    "QLX_DUNK_CELEBRATION_4\0"
    "QLX_DUNK_CELEBRATION_5\0"
    "QLX_DUNK_CELEBRATION_6\0"
    "QLX_DUNK_CELEBRATION_7\0"
    "QLX_DUNK_CELEBRATION_8\0"
    "QLX_DUNK_CELEBRATION_9\0"
    "QLX_DUNK_CELEBRATION_10\0"
    "QLX_DUNK_CELEBRATION_11\0"
    "QLX_DUNK_CELEBRATION_12\0"
    "QLX_DUNK_CELEBRATION_13\0"
    "QLX_DUNK_CELEBRATION_14\0"
    "QLX_DUNK_CELEBRATION_15\0"
    "QLX_DUNK_CELEBRATION_16\0"
    "QLX_DUNK_CELEBRATION_17\0"
    "QLX_DUNK_CELEBRATION_18\0"
    "QLX_DUNK_CELEBRATION_19\0"
    "QLX_DUNK_CELEBRATION_20\0"
    "QLX_DUNK_CELEBRATION_21\0"
    "QLX_DUNK_CELEBRATION_22\0"
    "QLX_DUNK_CELEBRATION_23\0"
    "QLX_DUNK_CELEBRATION_24\0",
    4, k_SIG_QLX_DUNK_CELEBRATIONValues);

R::ENUMVALUE k_SIG_QLX_SHOT_CELEBRATIONValues[] = {Value("NONE", 0),
                                                   Value("QLX_CELEBRATION_1", 1),
                                                   Value("QLX_CELEBRATION_2", 2),
                                                   Value("QLX_CELEBRATION_3", 3),
                                                   Value("QLX_CELEBRATION_4", 4),
                                                   Value("QLX_CELEBRATION_5", 5),
                                                   Value("QLX_CELEBRATION_6", 6),
                                                   Value("QLX_CELEBRATION_7", 7),
                                                   Value("QLX_CELEBRATION_8", 8),
                                                   Value("QLX_CELEBRATION_9", 9),
                                                   Value("QLX_CELEBRATION_10", 10),
                                                   Value("QLX_CELEBRATION_11", 11),
                                                   Value("QLX_CELEBRATION_12", 12),
                                                   Value("QLX_CELEBRATION_13", 13),
                                                   Value("QLX_CELEBRATION_14", 14),
                                                   Value("QLX_CELEBRATION_15", 15),
                                                   Value("QLX_CELEBRATION_16", 16),
                                                   Value("QLX_CELEBRATION_17", 17),
                                                   Value("QLX_CELEBRATION_18", 18),
                                                   Value("QLX_CELEBRATION_19", 19),
                                                   Value("QLX_CELEBRATION_20", 20),
                                                   Value("QLX_CELEBRATION_21", 21),
                                                   Value("QLX_CELEBRATION_22", 22),
                                                   Value("QLX_CELEBRATION_23", 23),
                                                   Value("QLX_CELEBRATION_24", 24),
                                                   Value("QLX_CELEBRATION_25", 25),
                                                   Value("QLX_CELEBRATION_26", 26),
                                                   Value("QLX_CELEBRATION_27", 27),
                                                   Value("QLX_CELEBRATION_28", 28),
                                                   Value("QLX_CELEBRATION_29", 29),
                                                   Value("QLX_CELEBRATION_30", 30),
                                                   Value("QLX_CELEBRATION_31", 31),
                                                   Value("QLX_CELEBRATION_32", 32),
                                                   Value("QLX_CELEBRATION_33", 33),
                                                   Value("QLX_CELEBRATION_34", 34),
                                                   Value("QLX_CELEBRATION_35", 35),
                                                   Value("QLX_CELEBRATION_36", 36),
                                                   Value("QLX_CELEBRATION_37", 37),
                                                   Value("QLX_CELEBRATION_38", 38),
                                                   Value("QLX_CELEBRATION_39", 39),
                                                   Value("QLX_CELEBRATION_40", 40),
                                                   Value("QLX_CELEBRATION_41", 41)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_QLX_SHOT_CELEBRATION = Enum(
    "SIG_QLX_SHOT_CELEBRATION\0"
    "NONE\0"
    "QLX_CELEBRATION_1\0"
    "QLX_CELEBRATION_2\0"
    "QLX_CELEBRATION_3\0"
    "QLX_CELEBRATION_4\0"
    "QLX_CELEBRATION_5\0"
    "QLX_CELEBRATION_6\0"
    "QLX_CELEBRATION_7\0"
    "QLX_CELEBRATION_8\0"
    "QLX_CELEBRATION_9\0"
    "QLX_CELEBRATION_10\0"
    "QLX_CELEBRATION_11\0"
    "QLX_CELEBRATION_12\0"
    "QLX_CELEBRATION_13\0"
    "QLX_CELEBRATION_14\0"
    "QLX_CELEBRATION_15\0"
    "QLX_CELEBRATION_16\0"
    "QLX_CELEBRATION_17\0"
    "QLX_CELEBRATION_18\0"
    "QLX_CELEBRATION_19\0"
    "QLX_CELEBRATION_20\0"
    "QLX_CELEBRATION_21\0"
    "QLX_CELEBRATION_22\0"
    "QLX_CELEBRATION_23\0"
    "QLX_CELEBRATION_24\0"
    "QLX_CELEBRATION_25\0"
    "QLX_CELEBRATION_26\0"
    "QLX_CELEBRATION_27\0"
    "QLX_CELEBRATION_28\0"
    "QLX_CELEBRATION_29\0"
    "QLX_CELEBRATION_30\0"
    "QLX_CELEBRATION_31\0"
    "QLX_CELEBRATION_32\0"
    "QLX_CELEBRATION_33\0"
    "QLX_CELEBRATION_34\0"
    "QLX_CELEBRATION_35\0"
    "QLX_CELEBRATION_36\0"
    "QLX_CELEBRATION_37\0"
    "QLX_CELEBRATION_38\0"
    "QLX_CELEBRATION_39\0"
    "QLX_CELEBRATION_40\0"
    "QLX_CELEBRATION_41\0",
    4, k_SIG_QLX_SHOT_CELEBRATIONValues);

XQREFLECTION_TYPE_REGISTRATION k_SIG_DUNK_CELEBRATION = CountedEnum<"SIG_DUNK_CELEBRATION", 104>(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_PARK_SHOT_CELEBRATION = CountedEnum<"SIG_PARK_SHOT_CELEBRATION", 129>(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_PASS_PACKAGE = CountedEnum<"SIG_VIREDURE_PASS_PACKAGE", 8>(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_DRIBBLE_MOVE = CountedEnum<"SIG_VIREDURE_DRIBBLE_MOVE", 30>(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_DRIBBLE_STAND = CountedEnum<"SIG_VIREDURE_DRIBBLE_STAND", 42>(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_RUNWAY_TURN = CountedEnum<"SIG_VIREDURE_RUNWAY_TURN", 51>(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_RUNWAY_WALK = CountedEnum<"SIG_VIREDURE_RUNWAY_WALK", 51>(4);

R::ENUMVALUE k_SIG_VIREDURE_SQUAD_INTROValues[] = {Value("DEFAULT", 0),
                                                   Value("BT_SQUAD_INTRO_3P_1", 1),
                                                   Value("BT_SQUAD_INTRO_3P_2", 2),
                                                   Value("BT_SQUAD_INTRO_3P_3", 3),
                                                   Value("BT_SQUAD_INTRO_3P_4", 4),
                                                   Value("BT_SQUAD_INTRO_3P_5", 5),
                                                   Value("BT_SQUAD_INTRO_3P_6", 6),
                                                   Value("BT_SQUAD_INTRO_3P_7", 7),
                                                   Value("BT_SQUAD_INTRO_3P_8", 8),
                                                   Value("BT_SQUAD_INTRO_3P_9", 9),
                                                   Value("BT_SQUAD_INTRO_3P_10", 10),
                                                   Value("BT_SQUAD_INTRO_3P_11", 11),
                                                   Value("BT_SQUAD_INTRO_3P_12", 12),
                                                   Value("BT_SQUAD_INTRO_3P_13", 13),
                                                   Value("BT_SQUAD_INTRO_3P_14", 14),
                                                   Value("BT_SQUAD_INTRO_3P_15", 15),
                                                   Value("BT_SQUAD_INTRO_3P_16", 16),
                                                   Value("BT_SQUAD_INTRO_3P_17", 17),
                                                   Value("BT_SQUAD_INTRO_3P_18", 18),
                                                   Value("BT_SQUAD_INTRO_3P_19", 19),
                                                   Value("BT_SQUAD_INTRO_3P_20", 20),
                                                   Value("BT_SQUAD_INTRO_3P_21", 21),
                                                   Value("BT_SQUAD_INTRO_3P_22", 22),
                                                   Value("BT_SQUAD_INTRO_3P_23", 23),
                                                   Value("BT_SQUAD_INTRO_3P_24", 24),
                                                   Value("BT_SQUAD_INTRO_3P_25", 25),
                                                   Value("BT_SQUAD_INTRO_3P_26", 26),
                                                   Value("BT_SQUAD_INTRO_3P_27", 27),
                                                   Value("BT_SQUAD_INTRO_3P_28", 28),
                                                   Value("BT_SQUAD_INTRO_3P_29", 29),
                                                   Value("BT_SQUAD_INTRO_3P_30", 30),
                                                   Value("BT_SQUAD_INTRO_3P_31", 31),
                                                   Value("BT_SQUAD_INTRO_3P_32", 32),
                                                   Value("BT_SQUAD_INTRO_3P_33", 33),
                                                   Value("BT_SQUAD_INTRO_3P_34", 34),
                                                   Value("BT_SQUAD_INTRO_3P_35", 35),
                                                   Value("BT_SQUAD_INTRO_3P_36", 36),
                                                   Value("BT_SQUAD_INTRO_3P_37", 37),
                                                   Value("BT_SQUAD_INTRO_3P_38", 38),
                                                   Value("BT_SQUAD_INTRO_3P_39", 39),
                                                   Value("BT_SQUAD_INTRO_3P_40", 40),
                                                   Value("BT_SQUAD_INTRO_3P_41", 41),
                                                   Value("BT_SQUAD_INTRO_3P_42", 42),
                                                   Value("BT_SQUAD_INTRO_3P_43", 43),
                                                   Value("BT_SQUAD_INTRO_3P_44", 44)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_SQUAD_INTRO = Enum(
    "SIG_VIREDURE_SQUAD_INTRO\0"
    "DEFAULT\0"
    "BT_SQUAD_INTRO_3P_1\0"
    "BT_SQUAD_INTRO_3P_2\0"
    "BT_SQUAD_INTRO_3P_3\0"
    "BT_SQUAD_INTRO_3P_4\0"
    "BT_SQUAD_INTRO_3P_5\0"
    "BT_SQUAD_INTRO_3P_6\0"
    "BT_SQUAD_INTRO_3P_7\0"
    "BT_SQUAD_INTRO_3P_8\0"
    "BT_SQUAD_INTRO_3P_9\0"
    "BT_SQUAD_INTRO_3P_10\0"
    "BT_SQUAD_INTRO_3P_11\0"
    "BT_SQUAD_INTRO_3P_12\0"
    "BT_SQUAD_INTRO_3P_13\0"
    "BT_SQUAD_INTRO_3P_14\0"
    "BT_SQUAD_INTRO_3P_15\0"
    "BT_SQUAD_INTRO_3P_16\0"
    "BT_SQUAD_INTRO_3P_17\0"
    "BT_SQUAD_INTRO_3P_18\0"
    "BT_SQUAD_INTRO_3P_19\0"
    "BT_SQUAD_INTRO_3P_20\0"
    "BT_SQUAD_INTRO_3P_21\0"
    "BT_SQUAD_INTRO_3P_22\0"
    "BT_SQUAD_INTRO_3P_23\0"
    "BT_SQUAD_INTRO_3P_24\0"
    "BT_SQUAD_INTRO_3P_25\0"
    "BT_SQUAD_INTRO_3P_26\0"
    "BT_SQUAD_INTRO_3P_27\0"
    "BT_SQUAD_INTRO_3P_28\0"
    "BT_SQUAD_INTRO_3P_29\0"
    "BT_SQUAD_INTRO_3P_30\0"
    "BT_SQUAD_INTRO_3P_31\0"
    "BT_SQUAD_INTRO_3P_32\0"
    "BT_SQUAD_INTRO_3P_33\0"
    "BT_SQUAD_INTRO_3P_34\0"
    "BT_SQUAD_INTRO_3P_35\0"
    "BT_SQUAD_INTRO_3P_36\0"
    "BT_SQUAD_INTRO_3P_37\0"
    "BT_SQUAD_INTRO_3P_38\0"
    "BT_SQUAD_INTRO_3P_39\0"
    "BT_SQUAD_INTRO_3P_40\0"
    "BT_SQUAD_INTRO_3P_41\0"
    "BT_SQUAD_INTRO_3P_42\0"
    "BT_SQUAD_INTRO_3P_43\0"
    "BT_SQUAD_INTRO_3P_44\0",
    4, k_SIG_VIREDURE_SQUAD_INTROValues);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_FLOP_CELEBRATION = CountedEnum<"SIG_VIREDURE_FLOP_CELEBRATION", 43>(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_SIGWALKS = CountedEnum<"SIG_VIREDURE_SIGWALKS", 112>(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_STAND_AMBIENT = CountedEnum<"SIG_VIREDURE_STAND_AMBIENT", 159>(4);

R::ENUMVALUE k_FLIP_STYLEValues[] = {Value("SPIN", 0), Value("CUT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_FLIP_STYLE = Enum(
    "FLIP_STYLE\0"
    "SPIN\0"
    "CUT\0",
    4, k_FLIP_STYLEValues);

R::ENUMVALUE k_SIG_SHOT_TIMING_WITH_NO_CHANGEValues[] = {Value("VERY_SLOW", 0),  Value("SLOW", 1),
                                                         Value("NORMAL", 2),     Value("QUICK", 3),
                                                         Value("VERY_QUICK", 4), Value("NO_CHANGE", 5)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_TIMING_WITH_NO_CHANGE = Enum(
    "SIG_SHOT_TIMING_WITH_NO_CHANGE\0"
    "VERY_SLOW\0"
    "SLOW\0"
    "NORMAL\0"
    "QUICK\0"
    "VERY_QUICK\0"
    "NO_CHANGE\0",
    4, k_SIG_SHOT_TIMING_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_AMBIENT_PACKAGE_WITH_NO_CHANGEValues[] = {Value("NONE", 0),
                                                             Value("SIG_INVALID", 1),
                                                             Value("VALUE_2", 2),
                                                             Value("VALUE_3", 3),
                                                             Value("VALUE_4", 4),
                                                             Value("VALUE_5", 5),
                                                             Value("VALUE_6", 6),
                                                             Value("VALUE_7", 7),
                                                             Value("VALUE_8", 8),
                                                             Value("VALUE_9", 9),
                                                             Value("VALUE_10", 10),
                                                             Value("VALUE_11", 11),
                                                             Value("VALUE_12", 12),
                                                             Value("VALUE_13", 13),
                                                             Value("VALUE_14", 14),
                                                             Value("VALUE_15", 15),
                                                             Value("VALUE_16", 16),
                                                             Value("VALUE_17", 17),
                                                             Value("VALUE_18", 18),
                                                             Value("VALUE_19", 19),
                                                             Value("VALUE_20", 20),
                                                             Value("VALUE_21", 21),
                                                             Value("VALUE_22", 22),
                                                             Value("VALUE_23", 23),
                                                             Value("VALUE_24", 24),
                                                             Value("VALUE_25", 25),
                                                             Value("VALUE_26", 26),
                                                             Value("VALUE_27", 27),
                                                             Value("VALUE_28", 28),
                                                             Value("VALUE_29", 29),
                                                             Value("VALUE_30", 30),
                                                             Value("VALUE_31", 31),
                                                             Value("VALUE_32", 32),
                                                             Value("VALUE_33", 33),
                                                             Value("VALUE_34", 34),
                                                             Value("VALUE_35", 35),
                                                             Value("VALUE_36", 36),
                                                             Value("VALUE_37", 37),
                                                             Value("VALUE_38", 38),
                                                             Value("VALUE_39", 39),
                                                             Value("VALUE_40", 40),
                                                             Value("VALUE_41", 41),
                                                             Value("VALUE_42", 42),
                                                             Value("VALUE_43", 43),
                                                             Value("VALUE_44", 44),
                                                             Value("VALUE_45", 45),
                                                             Value("VALUE_46", 46),
                                                             Value("VALUE_47", 47),
                                                             Value("VALUE_48", 48),
                                                             Value("VALUE_49", 49),
                                                             Value("VALUE_50", 50),
                                                             Value("VALUE_51", 51),
                                                             Value("VALUE_52", 52),
                                                             Value("VALUE_53", 53),
                                                             Value("VALUE_54", 54),
                                                             Value("VALUE_55", 55),
                                                             Value("VALUE_56", 56),
                                                             Value("VALUE_57", 57),
                                                             Value("VALUE_58", 58),
                                                             Value("VALUE_59", 59),
                                                             Value("VALUE_60", 60),
                                                             Value("VALUE_61", 61),
                                                             Value("VALUE_62", 62),
                                                             Value("VALUE_63", 63),
                                                             Value("VALUE_64", 64),
                                                             Value("VALUE_65", 65),
                                                             Value("VALUE_66", 66),
                                                             Value("VALUE_67", 67),
                                                             Value("VALUE_68", 68),
                                                             Value("VALUE_69", 69),
                                                             Value("VALUE_70", 70),
                                                             Value("VALUE_71", 71),
                                                             Value("VALUE_72", 72),
                                                             Value("VALUE_73", 73),
                                                             Value("VALUE_74", 74),
                                                             Value("VALUE_75", 75),
                                                             Value("VALUE_76", 76),
                                                             Value("VALUE_77", 77),
                                                             Value("VALUE_78", 78),
                                                             Value("VALUE_79", 79),
                                                             Value("VALUE_80", 80),
                                                             Value("VALUE_81", 81),
                                                             Value("VALUE_82", 82),
                                                             Value("VALUE_83", 83),
                                                             Value("VALUE_84", 84),
                                                             Value("VALUE_85", 85),
                                                             Value("VALUE_86", 86),
                                                             Value("VALUE_87", 87),
                                                             Value("VALUE_88", 88),
                                                             Value("VALUE_89", 89),
                                                             Value("VALUE_90", 90),
                                                             Value("VALUE_91", 91),
                                                             Value("VALUE_92", 92),
                                                             Value("VALUE_93", 93),
                                                             Value("VALUE_94", 94),
                                                             Value("VALUE_95", 95),
                                                             Value("VALUE_96", 96),
                                                             Value("VALUE_97", 97),
                                                             Value("VALUE_98", 98),
                                                             Value("VALUE_99", 99),
                                                             Value("VALUE_100", 100),
                                                             Value("VALUE_101", 101),
                                                             Value("VALUE_102", 102),
                                                             Value("VALUE_103", 103),
                                                             Value("VALUE_104", 104),
                                                             Value("VALUE_105", 105),
                                                             Value("VALUE_106", 106),
                                                             Value("VALUE_107", 107),
                                                             Value("VALUE_108", 108),
                                                             Value("VALUE_109", 109),
                                                             Value("VALUE_110", 110),
                                                             Value("VALUE_111", 111),
                                                             Value("VALUE_112", 112),
                                                             Value("VALUE_113", 113),
                                                             Value("VALUE_114", 114),
                                                             Value("VALUE_115", 115),
                                                             Value("VALUE_116", 116),
                                                             Value("VALUE_117", 117),
                                                             Value("VALUE_118", 118),
                                                             Value("VALUE_119", 119),
                                                             Value("VALUE_120", 120),
                                                             Value("VALUE_121", 121),
                                                             Value("VALUE_122", 122),
                                                             Value("VALUE_123", 123),
                                                             Value("VALUE_124", 124),
                                                             Value("VALUE_125", 125),
                                                             Value("VALUE_126", 126),
                                                             Value("VALUE_127", 127),
                                                             Value("VALUE_128", 128),
                                                             Value("VALUE_129", 129),
                                                             Value("VALUE_130", 130),
                                                             Value("VALUE_131", 131),
                                                             Value("VALUE_132", 132),
                                                             Value("VALUE_133", 133),
                                                             Value("VALUE_134", 134),
                                                             Value("VALUE_135", 135),
                                                             Value("VALUE_136", 136),
                                                             Value("VALUE_137", 137),
                                                             Value("VALUE_138", 138),
                                                             Value("VALUE_139", 139),
                                                             Value("VALUE_140", 140),
                                                             Value("VALUE_141", 141),
                                                             Value("VALUE_142", 142),
                                                             Value("VALUE_143", 143),
                                                             Value("MANNERISM_EXTRA_1", 144),
                                                             Value("MANNERISM_EXTRA_2", 145),
                                                             Value("MANNERISM_EXTRA_3", 146),
                                                             Value("MANNERISM_EXTRA_4", 147),
                                                             Value("MANNERISM_EXTRA_5", 148),
                                                             Value("MANNERISM_EXTRA_6", 149),
                                                             Value("MANNERISM_EXTRA_7", 150),
                                                             Value("MANNERISM_EXTRA_8", 151),
                                                             Value("MANNERISM_EXTRA_9", 152),
                                                             Value("MANNERISM_EXTRA_10", 153),
                                                             Value("MANNERISM_EXTRA_11", 154),
                                                             Value("MANNERISM_EXTRA_12", 155),
                                                             Value("MANNERISM_EXTRA_13", 156),
                                                             Value("MANNERISM_EXTRA_14", 157),
                                                             Value("MANNERISM_EXTRA_15", 158),
                                                             Value("MANNERISM_EXTRA_16", 159),
                                                             Value("MANNERISM_EXTRA_17", 160),
                                                             Value("MANNERISM_EXTRA_18", 161),
                                                             Value("MANNERISM_EXTRA_19", 162),
                                                             Value("MANNERISM_EXTRA_20", 163),
                                                             Value("MANNERISM_EXTRA_21", 164),
                                                             Value("MANNERISM_EXTRA_22", 165),
                                                             Value("MANNERISM_EXTRA_23", 166),
                                                             Value("MANNERISM_EXTRA_24", 167),
                                                             Value("MANNERISM_EXTRA_25", 168),
                                                             Value("NO_CHANGE", 169)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_AMBIENT_PACKAGE_WITH_NO_CHANGE = Enum(
    "SIG_AMBIENT_PACKAGE_WITH_NO_CHANGE\0"
    "NONE\0"
    "SIG_INVALID\0"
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
    "MANNERISM_EXTRA_1\0"
    "MANNERISM_EXTRA_2\0"
    "MANNERISM_EXTRA_3\0"
    "MANNERISM_EXTRA_4\0"
    "MANNERISM_EXTRA_5\0"
    "MANNERISM_EXTRA_6\0"
    "MANNERISM_EXTRA_7\0"
    "MANNERISM_EXTRA_8\0"
    "MANNERISM_EXTRA_9\0"
    "MANNERISM_EXTRA_10\0"
    "MANNERISM_EXTRA_11\0"
    "MANNERISM_EXTRA_12\0"
    "MANNERISM_EXTRA_13\0"
    "MANNERISM_EXTRA_14\0"
    "MANNERISM_EXTRA_15\0"
    "MANNERISM_EXTRA_16\0"
    "MANNERISM_EXTRA_17\0"
    "MANNERISM_EXTRA_18\0"
    "MANNERISM_EXTRA_19\0"
    "MANNERISM_EXTRA_20\0"
    "MANNERISM_EXTRA_21\0"
    "MANNERISM_EXTRA_22\0"
    "MANNERISM_EXTRA_23\0"
    "MANNERISM_EXTRA_24\0"
    "MANNERISM_EXTRA_25\0"
    "NO_CHANGE\0",
    4, k_SIG_AMBIENT_PACKAGE_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_DRIBBLE_STYLE_WITH_NO_CHANGEValues[] = {Value("SIG_FREE_THROW_WITH_NO_CHANGE", 189),
                                                           Value("SIG_ISO_BEHINDBACK_WITH_NO_CHANGE", 16),
                                                           Value("SIG_ISO_CROSSOVER_WITH_NO_CHANGE", 30),
                                                           Value("SIG_ISO_HESITATION_WITH_NO_CHANGE", 13),
                                                           Value("SIG_ISO_SIZEUP_ESCAPE_WITH_NO_CHANGE", 19),
                                                           Value("SIG_ISO_SIZEUP_SIG_WITH_NO_CHANGE", 68),
                                                           Value("SIG_ISO_SPIN_WITH_NO_CHANGE", 18),
                                                           Value("SIG_ISO_STEPBACK_WITH_NO_CHANGE", 16),
                                                           Value("SIG_JUMPBALL_STAND_WITH_NO_CHANGE", 30),
                                                           Value("SIG_LAYUP_WITH_NO_CHANGE", 33),
                                                           Value("SIG_MOTION_STYLE_WITH_NO_CHANGE", 40),
                                                           Value("SIG_QLX_SHOT_CELEBRATION_WITH_NO_CHANGE", 43),
                                                           Value("SIG_POST_1STEP_PULLUP_WITH_NO_CHANGE", 13),
                                                           Value("SIG_POST_FADE_WITH_NO_CHANGE", 26),
                                                           Value("SIG_POST_HOOK_WITH_NO_CHANGE", 14),
                                                           Value("SIG_POST_SPIN_SHOT_WITH_NO_CHANGE", 3),
                                                           Value("SIG_PREGAME_INTRO_WITH_NO_CHANGE", 151),
                                                           Value("SIG_SHOT_CONTESTED_WITH_NO_CHANGE", 11),
                                                           Value("SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGE", 42),
                                                           Value("SIG_SHOT_FROM_FAKE_WITH_NO_CHANGE", 8),
                                                           Value("SIG_SHOT_JUMPER_WITH_NO_CHANGE", 569),
                                                           Value("SIG_SHOT_RELEASE_WITH_NO_CHANGE", 569),
                                                           Value("SIG_SHOT_SIDE_HOP_WITH_NO_CHANGE", 36),
                                                           Value("SIG_SHOT_SPIN_WITH_NO_CHANGE", 18),
                                                           Value("SIG_SHOT_TIMING_WITH_NO_CHANGE", 6),
                                                           Value("SIG_TRIPLETHREAT_STYLE_WITH_NO_CHANGE", 15)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_DRIBBLE_STYLE_WITH_NO_CHANGE = Enum(
    "SIG_DRIBBLE_STYLE_WITH_NO_CHANGE\0"
    "SIG_FREE_THROW_WITH_NO_CHANGE\0"
    "SIG_ISO_BEHINDBACK_WITH_NO_CHANGE\0"
    "SIG_ISO_CROSSOVER_WITH_NO_CHANGE\0"
    "SIG_ISO_HESITATION_WITH_NO_CHANGE\0"
    "SIG_ISO_SIZEUP_ESCAPE_WITH_NO_CHANGE\0"
    "SIG_ISO_SIZEUP_SIG_WITH_NO_CHANGE\0"
    "SIG_ISO_SPIN_WITH_NO_CHANGE\0"
    "SIG_ISO_STEPBACK_WITH_NO_CHANGE\0"
    "SIG_JUMPBALL_STAND_WITH_NO_CHANGE\0"
    "SIG_LAYUP_WITH_NO_CHANGE\0"
    "SIG_MOTION_STYLE_WITH_NO_CHANGE\0"
    "SIG_QLX_SHOT_CELEBRATION_WITH_NO_CHANGE\0"
    "SIG_POST_1STEP_PULLUP_WITH_NO_CHANGE\0"
    "SIG_POST_FADE_WITH_NO_CHANGE\0"
    "SIG_POST_HOOK_WITH_NO_CHANGE\0"
    "SIG_POST_SPIN_SHOT_WITH_NO_CHANGE\0"
    "SIG_PREGAME_INTRO_WITH_NO_CHANGE\0"
    "SIG_SHOT_CONTESTED_WITH_NO_CHANGE\0"
    "SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGE\0"
    "SIG_SHOT_FROM_FAKE_WITH_NO_CHANGE\0"
    "SIG_SHOT_JUMPER_WITH_NO_CHANGE\0"
    "SIG_SHOT_RELEASE_WITH_NO_CHANGE\0"
    "SIG_SHOT_SIDE_HOP_WITH_NO_CHANGE\0"
    "SIG_SHOT_SPIN_WITH_NO_CHANGE\0"
    "SIG_SHOT_TIMING_WITH_NO_CHANGE\0"
    "SIG_TRIPLETHREAT_STYLE_WITH_NO_CHANGE\0",
    4, k_SIG_DRIBBLE_STYLE_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_FREE_THROW_WITH_NO_CHANGEValues[] = {
    Value("VALUE_0", 0),     Value("VALUE_1", 1),     Value("VALUE_2", 2),         Value("VALUE_3", 3),
    Value("VALUE_4", 4),     Value("VALUE_5", 5),     Value("VALUE_6", 6),         Value("VALUE_7", 7),
    Value("VALUE_8", 8),     Value("VALUE_9", 9),     Value("VALUE_10", 10),       Value("VALUE_11", 11),
    Value("VALUE_12", 12),   Value("VALUE_13", 13),   Value("VALUE_14", 14),       Value("VALUE_15", 15),
    Value("VALUE_16", 16),   Value("VALUE_17", 17),   Value("VALUE_18", 18),       Value("VALUE_19", 19),
    Value("VALUE_20", 20),   Value("VALUE_21", 21),   Value("VALUE_22", 22),       Value("VALUE_23", 23),
    Value("VALUE_24", 24),   Value("VALUE_25", 25),   Value("VALUE_26", 26),       Value("VALUE_27", 27),
    Value("VALUE_28", 28),   Value("VALUE_29", 29),   Value("VALUE_30", 30),       Value("VALUE_31", 31),
    Value("VALUE_32", 32),   Value("VALUE_33", 33),   Value("VALUE_34", 34),       Value("VALUE_35", 35),
    Value("VALUE_36", 36),   Value("VALUE_37", 37),   Value("VALUE_38", 38),       Value("VALUE_39", 39),
    Value("VALUE_40", 40),   Value("VALUE_41", 41),   Value("VALUE_42", 42),       Value("VALUE_43", 43),
    Value("VALUE_44", 44),   Value("VALUE_45", 45),   Value("VALUE_46", 46),       Value("VALUE_47", 47),
    Value("VALUE_48", 48),   Value("VALUE_49", 49),   Value("VALUE_50", 50),       Value("VALUE_51", 51),
    Value("VALUE_52", 52),   Value("VALUE_53", 53),   Value("VALUE_54", 54),       Value("VALUE_55", 55),
    Value("VALUE_56", 56),   Value("VALUE_57", 57),   Value("VALUE_58", 58),       Value("VALUE_59", 59),
    Value("VALUE_60", 60),   Value("VALUE_61", 61),   Value("VALUE_62", 62),       Value("VALUE_63", 63),
    Value("VALUE_64", 64),   Value("VALUE_65", 65),   Value("VALUE_66", 66),       Value("VALUE_67", 67),
    Value("VALUE_68", 68),   Value("VALUE_69", 69),   Value("VALUE_70", 70),       Value("VALUE_71", 71),
    Value("VALUE_72", 72),   Value("VALUE_73", 73),   Value("VALUE_74", 74),       Value("VALUE_75", 75),
    Value("VALUE_76", 76),   Value("VALUE_77", 77),   Value("VALUE_78", 78),       Value("VALUE_79", 79),
    Value("VALUE_80", 80),   Value("VALUE_81", 81),   Value("VALUE_82", 82),       Value("VALUE_83", 83),
    Value("VALUE_84", 84),   Value("VALUE_85", 85),   Value("VALUE_86", 86),       Value("VALUE_87", 87),
    Value("VALUE_88", 88),   Value("VALUE_89", 89),   Value("VALUE_90", 90),       Value("VALUE_91", 91),
    Value("VALUE_92", 92),   Value("VALUE_93", 93),   Value("VALUE_94", 94),       Value("VALUE_95", 95),
    Value("VALUE_96", 96),   Value("VALUE_97", 97),   Value("VALUE_98", 98),       Value("VALUE_99", 99),
    Value("VALUE_100", 100), Value("VALUE_101", 101), Value("VALUE_102", 102),     Value("VALUE_103", 103),
    Value("VALUE_104", 104), Value("VALUE_105", 105), Value("VALUE_106", 106),     Value("VALUE_107", 107),
    Value("VALUE_108", 108), Value("VALUE_109", 109), Value("VALUE_110", 110),     Value("VALUE_111", 111),
    Value("VALUE_112", 112), Value("VALUE_113", 113), Value("VALUE_114", 114),     Value("VALUE_115", 115),
    Value("VALUE_116", 116), Value("VALUE_117", 117), Value("VALUE_118", 118),     Value("VALUE_119", 119),
    Value("VALUE_120", 120), Value("VALUE_121", 121), Value("VALUE_122", 122),     Value("VALUE_123", 123),
    Value("VALUE_124", 124), Value("VALUE_125", 125), Value("VALUE_126", 126),     Value("VALUE_127", 127),
    Value("VALUE_128", 128), Value("VALUE_129", 129), Value("VALUE_130", 130),     Value("VALUE_131", 131),
    Value("VALUE_132", 132), Value("VALUE_133", 133), Value("VALUE_134", 134),     Value("VALUE_135", 135),
    Value("VALUE_136", 136), Value("VALUE_137", 137), Value("VALUE_138", 138),     Value("VALUE_139", 139),
    Value("VALUE_140", 140), Value("VALUE_141", 141), Value("VALUE_142", 142),     Value("VALUE_143", 143),
    Value("VALUE_144", 144), Value("VALUE_145", 145), Value("VALUE_146", 146),     Value("VALUE_147", 147),
    Value("VALUE_148", 148), Value("VALUE_149", 149), Value("VALUE_150", 150),     Value("VALUE_151", 151),
    Value("VALUE_152", 152), Value("VALUE_153", 153), Value("VALUE_154", 154),     Value("VALUE_155", 155),
    Value("VALUE_156", 156), Value("VALUE_157", 157), Value("VALUE_158", 158),     Value("VALUE_159", 159),
    Value("VALUE_160", 160), Value("VALUE_161", 161), Value("VALUE_162", 162),     Value("VALUE_163", 163),
    Value("VALUE_164", 164), Value("VALUE_165", 165), Value("VALUE_166", 166),     Value("VALUE_167", 167),
    Value("VALUE_168", 168), Value("VALUE_169", 169), Value("VALUE_170", 170),     Value("VALUE_171", 171),
    Value("VALUE_172", 172), Value("VALUE_173", 173), Value("VALUE_174", 174),     Value("VALUE_175", 175),
    Value("VALUE_176", 176), Value("VALUE_177", 177), Value("VALUE_178", 178),     Value("VALUE_179", 179),
    Value("VALUE_180", 180), Value("VALUE_181", 181), Value("VALUE_182", 182),     Value("VALUE_183", 183),
    Value("VALUE_184", 184), Value("VALUE_185", 185), Value("PLACEHOLDER_1", 186), Value("PLACEHOLDER_2", 187),
    Value("NO_CHANGE", 188)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_FREE_THROW_WITH_NO_CHANGE = Enum(
    "SIG_FREE_THROW_WITH_NO_CHANGE\0"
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
    "PLACEHOLDER_1\0"
    "PLACEHOLDER_2\0"
    "NO_CHANGE\0",
    4, k_SIG_FREE_THROW_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_ISO_BEHINDBACK_WITH_NO_CHANGEValues[] = {
    Value("BHB_BASIC", 0), Value("BHB_NORMAL", 1), Value("BHB_PRO", 2),   Value("VALUE_3", 3),
    Value("VALUE_4", 4),   Value("VALUE_5", 5),    Value("VALUE_6", 6),   Value("VALUE_7", 7),
    Value("VALUE_8", 8),   Value("VALUE_9", 9),    Value("VALUE_10", 10), Value("VALUE_11", 11),
    Value("VALUE_12", 12), Value("VALUE_13", 13),  Value("VALUE_14", 14), Value("NO_CHANGE", 15)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_BEHINDBACK_WITH_NO_CHANGE = Enum(
    "SIG_ISO_BEHINDBACK_WITH_NO_CHANGE\0"
    "BHB_BASIC\0"
    "BHB_NORMAL\0"
    "BHB_PRO\0"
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
    "NO_CHANGE\0",
    4, k_SIG_ISO_BEHINDBACK_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_ISO_CROSSOVER_WITH_NO_CHANGEValues[] = {
    Value("CROSS_BASIC", 0), Value("CROSS_NORMAL", 1), Value("CROSS_PRO", 2), Value("VALUE_3", 3),
    Value("VALUE_4", 4),     Value("VALUE_5", 5),      Value("VALUE_6", 6),   Value("VALUE_7", 7),
    Value("VALUE_8", 8),     Value("VALUE_9", 9),      Value("VALUE_10", 10), Value("VALUE_11", 11),
    Value("VALUE_12", 12),   Value("VALUE_13", 13),    Value("VALUE_14", 14), Value("VALUE_15", 15),
    Value("VALUE_16", 16),   Value("VALUE_17", 17),    Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20),   Value("VALUE_21", 21),    Value("VALUE_22", 22), Value("VALUE_23", 23),
    Value("VALUE_24", 24),   Value("VALUE_25", 25),    Value("VALUE_26", 26), Value("VALUE_27", 27),
    Value("VALUE_28", 28),   Value("NO_CHANGE", 29)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_CROSSOVER_WITH_NO_CHANGE = Enum(
    "SIG_ISO_CROSSOVER_WITH_NO_CHANGE\0"
    "CROSS_BASIC\0"
    "CROSS_NORMAL\0"
    "CROSS_PRO\0"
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
    "NO_CHANGE\0",
    4, k_SIG_ISO_CROSSOVER_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_ISO_HESITATION_WITH_NO_CHANGEValues[] = {
    Value("HES_BASIC", 0), Value("HES_NORMAL", 1), Value("HES_PRO", 2),   Value("VALUE_3", 3), Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),    Value("VALUE_7", 7),   Value("VALUE_8", 8), Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11),  Value("NO_CHANGE", 12)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_HESITATION_WITH_NO_CHANGE = Enum(
    "SIG_ISO_HESITATION_WITH_NO_CHANGE\0"
    "HES_BASIC\0"
    "HES_NORMAL\0"
    "HES_PRO\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "VALUE_9\0"
    "VALUE_10\0"
    "VALUE_11\0"
    "NO_CHANGE\0",
    4, k_SIG_ISO_HESITATION_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_ISO_SIZEUP_ESCAPE_WITH_NO_CHANGEValues[] = {
    Value("SIZEUPESC_BASIC", 0), Value("SIZEUPESC_NORMAL", 1), Value("SIZEUPESC_PRO", 2), Value("VALUE_3", 3),
    Value("VALUE_4", 4),         Value("VALUE_5", 5),          Value("VALUE_6", 6),       Value("VALUE_7", 7),
    Value("VALUE_8", 8),         Value("VALUE_9", 9),          Value("VALUE_10", 10),     Value("VALUE_11", 11),
    Value("VALUE_12", 12),       Value("VALUE_13", 13),        Value("VALUE_14", 14),     Value("VALUE_15", 15),
    Value("VALUE_16", 16),       Value("VALUE_17", 17),        Value("NO_CHANGE", 18)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SIZEUP_ESCAPE_WITH_NO_CHANGE = Enum(
    "SIG_ISO_SIZEUP_ESCAPE_WITH_NO_CHANGE\0"
    "SIZEUPESC_BASIC\0"
    "SIZEUPESC_NORMAL\0"
    "SIZEUPESC_PRO\0"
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
    "NO_CHANGE\0",
    4, k_SIG_ISO_SIZEUP_ESCAPE_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_ISO_SIZEUP_SIG_WITH_NO_CHANGEValues[] = {
    Value("SS_BASIC", 0),  Value("SS_NORMAL", 1), Value("SS_PRO", 2),    Value("VALUE_3", 3),   Value("VALUE_4", 4),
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
    Value("VALUE_65", 65), Value("VALUE_66", 66), Value("NO_CHANGE", 67)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SIZEUP_SIG_WITH_NO_CHANGE = Enum(
    "SIG_ISO_SIZEUP_SIG_WITH_NO_CHANGE\0"
    "SS_BASIC\0"
    "SS_NORMAL\0"
    "SS_PRO\0"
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
    "NO_CHANGE\0",
    4, k_SIG_ISO_SIZEUP_SIG_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_ISO_SPIN_WITH_NO_CHANGEValues[] = {
    Value("SPIN_BASIC", 0), Value("SPIN_NORMAL", 1), Value("SPIN_PRO", 2),  Value("VALUE_3", 3),
    Value("VALUE_4", 4),    Value("VALUE_5", 5),     Value("VALUE_6", 6),   Value("VALUE_7", 7),
    Value("VALUE_8", 8),    Value("VALUE_9", 9),     Value("VALUE_10", 10), Value("VALUE_11", 11),
    Value("VALUE_12", 12),  Value("VALUE_13", 13),   Value("VALUE_14", 14), Value("VALUE_15", 15),
    Value("VALUE_16", 16),  Value("NO_CHANGE", 17)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SPIN_WITH_NO_CHANGE = Enum(
    "SIG_ISO_SPIN_WITH_NO_CHANGE\0"
    "SPIN_BASIC\0"
    "SPIN_NORMAL\0"
    "SPIN_PRO\0"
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
    "NO_CHANGE\0",
    4, k_SIG_ISO_SPIN_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_ISO_STEPBACK_WITH_NO_CHANGEValues[] = {
    Value("STEPBACK_BASIC", 0), Value("STEPBACK_NORMAL", 1), Value("STEPBACK_PRO", 2), Value("VALUE_3", 3),
    Value("VALUE_4", 4),        Value("VALUE_5", 5),         Value("VALUE_6", 6),      Value("VALUE_7", 7),
    Value("VALUE_8", 8),        Value("VALUE_9", 9),         Value("VALUE_10", 10),    Value("VALUE_11", 11),
    Value("VALUE_12", 12),      Value("VALUE_13", 13),       Value("VALUE_14", 14),    Value("NO_CHANGE", 15)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_STEPBACK_WITH_NO_CHANGE = Enum(
    "SIG_ISO_STEPBACK_WITH_NO_CHANGE\0"
    "STEPBACK_BASIC\0"
    "STEPBACK_NORMAL\0"
    "STEPBACK_PRO\0"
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
    "NO_CHANGE\0",
    4, k_SIG_ISO_STEPBACK_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_JUMPBALL_STAND_WITH_NO_CHANGEValues[] = {
    Value("NONE", 0),           Value("VALUE_1", 1),        Value("VALUE_2", 2),        Value("VALUE_3", 3),
    Value("VALUE_4", 4),        Value("VALUE_5", 5),        Value("VALUE_6", 6),        Value("VALUE_7", 7),
    Value("VALUE_8", 8),        Value("TIP_INTRO_V1", 9),   Value("TIP_INTRO_V2", 10),  Value("TIP_INTRO_V3", 11),
    Value("TIP_INTRO_V4", 12),  Value("TIP_INTRO_V5", 13),  Value("TIP_INTRO_V6", 14),  Value("TIP_INTRO_V7", 15),
    Value("TIP_INTRO_V8", 16),  Value("TIP_INTRO_V9", 17),  Value("TIP_INTRO_V10", 18), Value("TIP_INTRO_V11", 19),
    Value("TIP_INTRO_V12", 20), Value("TIP_INTRO_V13", 21), Value("TIP_INTRO_V14", 22), Value("TIP_INTRO_V15", 23),
    Value("TIP_INTRO_V16", 24), Value("TIP_INTRO_V17", 25), Value("TIP_INTRO_V18", 26), Value("TIP_INTRO_V19", 27),
    Value("TIP_INTRO_V20", 28), Value("NO_CHANGE", 29)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_JUMPBALL_STAND_WITH_NO_CHANGE = Enum(
    "SIG_JUMPBALL_STAND_WITH_NO_CHANGE\0"
    "NONE\0"
    "VALUE_1\0"
    "VALUE_2\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "TIP_INTRO_V1\0"
    "TIP_INTRO_V2\0"
    "TIP_INTRO_V3\0"
    "TIP_INTRO_V4\0"
    "TIP_INTRO_V5\0"
    "TIP_INTRO_V6\0"
    "TIP_INTRO_V7\0"
    "TIP_INTRO_V8\0"
    "TIP_INTRO_V9\0"
    "TIP_INTRO_V10\0"
    "TIP_INTRO_V11\0"
    "TIP_INTRO_V12\0"
    "TIP_INTRO_V13\0"
    "TIP_INTRO_V14\0"
    "TIP_INTRO_V15\0"
    "TIP_INTRO_V16\0"
    "TIP_INTRO_V17\0"
    "TIP_INTRO_V18\0"
    "TIP_INTRO_V19\0"
    "TIP_INTRO_V20\0"
    "NO_CHANGE\0",
    4, k_SIG_JUMPBALL_STAND_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_LAYUP_WITH_NO_CHANGEValues[] = {
    Value("DEFAULT_SMALL", 0), Value("DEFAULT_SWING", 1), Value("DEFAULT_BIG", 2),
    Value("CIRCUS", 3),        Value("DOMINANT_BIG", 4),  Value("FLOATER_SPECIALIST", 5),
    Value("FUNDAMENTAL", 6),   Value("JELLY", 7),         Value("LONG_ATHLETE", 8),
    Value("VALUE_9", 9),       Value("VALUE_10", 10),     Value("VALUE_11", 11),
    Value("VALUE_12", 12),     Value("VALUE_13", 13),     Value("VALUE_14", 14),
    Value("VALUE_15", 15),     Value("VALUE_16", 16),     Value("VALUE_17", 17),
    Value("VALUE_18", 18),     Value("VALUE_19", 19),     Value("VALUE_20", 20),
    Value("VALUE_21", 21),     Value("VALUE_22", 22),     Value("VALUE_23", 23),
    Value("VALUE_24", 24),     Value("VALUE_25", 25),     Value("VALUE_26", 26),
    Value("VALUE_27", 27),     Value("VALUE_28", 28),     Value("VALUE_29", 29),
    Value("VALUE_30", 30),     Value("VALUE_31", 31),     Value("NO_CHANGE", 32)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_LAYUP_WITH_NO_CHANGE = Enum(
    "SIG_LAYUP_WITH_NO_CHANGE\0"
    "DEFAULT_SMALL\0"
    "DEFAULT_SWING\0"
    "DEFAULT_BIG\0"
    "CIRCUS\0"
    "DOMINANT_BIG\0"
    "FLOATER_SPECIALIST\0"
    "FUNDAMENTAL\0"
    "JELLY\0"
    "LONG_ATHLETE\0"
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
    "NO_CHANGE\0",
    4, k_SIG_LAYUP_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_MOTION_STYLE_WITH_NO_CHANGEValues[] = {
    Value("BASE", 0),      Value("ELITE", 1),     Value("VALUE_2", 2),   Value("VALUE_3", 3),   Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),   Value("VALUE_7", 7),   Value("VALUE_8", 8),   Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11), Value("VALUE_12", 12), Value("VALUE_13", 13), Value("VALUE_14", 14),
    Value("VALUE_15", 15), Value("VALUE_16", 16), Value("VALUE_17", 17), Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20), Value("VALUE_21", 21), Value("VALUE_22", 22), Value("VALUE_23", 23), Value("VALUE_24", 24),
    Value("VALUE_25", 25), Value("VALUE_26", 26), Value("VALUE_27", 27), Value("VALUE_28", 28), Value("VALUE_29", 29),
    Value("VALUE_30", 30), Value("VALUE_31", 31), Value("VALUE_32", 32), Value("VALUE_33", 33), Value("VALUE_34", 34),
    Value("VALUE_35", 35), Value("VALUE_36", 36), Value("VALUE_37", 37), Value("VALUE_38", 38), Value("NO_CHANGE", 39)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_MOTION_STYLE_WITH_NO_CHANGE = Enum(
    "SIG_MOTION_STYLE_WITH_NO_CHANGE\0"
    "BASE\0"
    "ELITE\0"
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
    "NO_CHANGE\0",
    4, k_SIG_MOTION_STYLE_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_QLX_SHOT_CELEBRATION_WITH_NO_CHANGEValues[] = {Value("NONE", 0),
                                                                  Value("QLX_CELEBRATION_1", 1),
                                                                  Value("QLX_CELEBRATION_2", 2),
                                                                  Value("QLX_CELEBRATION_3", 3),
                                                                  Value("QLX_CELEBRATION_4", 4),
                                                                  Value("QLX_CELEBRATION_5", 5),
                                                                  Value("QLX_CELEBRATION_6", 6),
                                                                  Value("QLX_CELEBRATION_7", 7),
                                                                  Value("QLX_CELEBRATION_8", 8),
                                                                  Value("QLX_CELEBRATION_9", 9),
                                                                  Value("QLX_CELEBRATION_10", 10),
                                                                  Value("QLX_CELEBRATION_11", 11),
                                                                  Value("QLX_CELEBRATION_12", 12),
                                                                  Value("QLX_CELEBRATION_13", 13),
                                                                  Value("QLX_CELEBRATION_14", 14),
                                                                  Value("QLX_CELEBRATION_15", 15),
                                                                  Value("QLX_CELEBRATION_16", 16),
                                                                  Value("QLX_CELEBRATION_17", 17),
                                                                  Value("QLX_CELEBRATION_18", 18),
                                                                  Value("QLX_CELEBRATION_19", 19),
                                                                  Value("QLX_CELEBRATION_20", 20),
                                                                  Value("QLX_CELEBRATION_21", 21),
                                                                  Value("QLX_CELEBRATION_22", 22),
                                                                  Value("QLX_CELEBRATION_23", 23),
                                                                  Value("QLX_CELEBRATION_24", 24),
                                                                  Value("QLX_CELEBRATION_25", 25),
                                                                  Value("QLX_CELEBRATION_26", 26),
                                                                  Value("QLX_CELEBRATION_27", 27),
                                                                  Value("QLX_CELEBRATION_28", 28),
                                                                  Value("QLX_CELEBRATION_29", 29),
                                                                  Value("QLX_CELEBRATION_30", 30),
                                                                  Value("QLX_CELEBRATION_31", 31),
                                                                  Value("QLX_CELEBRATION_32", 32),
                                                                  Value("QLX_CELEBRATION_33", 33),
                                                                  Value("QLX_CELEBRATION_34", 34),
                                                                  Value("QLX_CELEBRATION_35", 35),
                                                                  Value("QLX_CELEBRATION_36", 36),
                                                                  Value("QLX_CELEBRATION_37", 37),
                                                                  Value("QLX_CELEBRATION_38", 38),
                                                                  Value("QLX_CELEBRATION_39", 39),
                                                                  Value("QLX_CELEBRATION_40", 40),
                                                                  Value("QLX_CELEBRATION_41", 41),
                                                                  Value("NO_CHANGE", 42)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_QLX_SHOT_CELEBRATION_WITH_NO_CHANGE = Enum(
    "SIG_QLX_SHOT_CELEBRATION_WITH_NO_CHANGE\0"
    "NONE\0"
    "QLX_CELEBRATION_1\0"
    "QLX_CELEBRATION_2\0"
    "QLX_CELEBRATION_3\0"
    "QLX_CELEBRATION_4\0"
    "QLX_CELEBRATION_5\0"
    "QLX_CELEBRATION_6\0"
    "QLX_CELEBRATION_7\0"
    "QLX_CELEBRATION_8\0"
    "QLX_CELEBRATION_9\0"
    "QLX_CELEBRATION_10\0"
    "QLX_CELEBRATION_11\0"
    "QLX_CELEBRATION_12\0"
    "QLX_CELEBRATION_13\0"
    "QLX_CELEBRATION_14\0"
    "QLX_CELEBRATION_15\0"
    "QLX_CELEBRATION_16\0"
    "QLX_CELEBRATION_17\0"
    "QLX_CELEBRATION_18\0"
    "QLX_CELEBRATION_19\0"
    "QLX_CELEBRATION_20\0"
    "QLX_CELEBRATION_21\0"
    "QLX_CELEBRATION_22\0"
    "QLX_CELEBRATION_23\0"
    "QLX_CELEBRATION_24\0"
    "QLX_CELEBRATION_25\0"
    "QLX_CELEBRATION_26\0"
    "QLX_CELEBRATION_27\0"
    "QLX_CELEBRATION_28\0"
    "QLX_CELEBRATION_29\0"
    "QLX_CELEBRATION_30\0"
    "QLX_CELEBRATION_31\0"
    "QLX_CELEBRATION_32\0"
    "QLX_CELEBRATION_33\0"
    "QLX_CELEBRATION_34\0"
    "QLX_CELEBRATION_35\0"
    "QLX_CELEBRATION_36\0"
    "QLX_CELEBRATION_37\0"
    "QLX_CELEBRATION_38\0"
    "QLX_CELEBRATION_39\0"
    "QLX_CELEBRATION_40\0"
    "QLX_CELEBRATION_41\0"
    "NO_CHANGE\0",
    4, k_SIG_QLX_SHOT_CELEBRATION_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_POST_1STEP_PULLUP_WITH_NO_CHANGEValues[] = {
    Value("SIG_POST_FADE_WITH_NO_CHANGE", 26),         Value("SIG_POST_HOOK_WITH_NO_CHANGE", 14),
    Value("SIG_POST_SPIN_SHOT_WITH_NO_CHANGE", 3),     Value("SIG_PREGAME_INTRO_WITH_NO_CHANGE", 151),
    Value("SIG_SHOT_CONTESTED_WITH_NO_CHANGE", 11),    Value("SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGE", 42),
    Value("SIG_SHOT_FROM_FAKE_WITH_NO_CHANGE", 8),     Value("SIG_SHOT_JUMPER_WITH_NO_CHANGE", 569),
    Value("SIG_SHOT_RELEASE_WITH_NO_CHANGE", 569),     Value("SIG_SHOT_SIDE_HOP_WITH_NO_CHANGE", 36),
    Value("SIG_SHOT_SPIN_WITH_NO_CHANGE", 18),         Value("SIG_SHOT_TIMING_WITH_NO_CHANGE", 6),
    Value("SIG_TRIPLETHREAT_STYLE_WITH_NO_CHANGE", 15)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_1STEP_PULLUP_WITH_NO_CHANGE = Enum(
    "SIG_POST_1STEP_PULLUP_WITH_NO_CHANGE\0"
    "SIG_POST_FADE_WITH_NO_CHANGE\0"
    "SIG_POST_HOOK_WITH_NO_CHANGE\0"
    "SIG_POST_SPIN_SHOT_WITH_NO_CHANGE\0"
    "SIG_PREGAME_INTRO_WITH_NO_CHANGE\0"
    "SIG_SHOT_CONTESTED_WITH_NO_CHANGE\0"
    "SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGE\0"
    "SIG_SHOT_FROM_FAKE_WITH_NO_CHANGE\0"
    "SIG_SHOT_JUMPER_WITH_NO_CHANGE\0"
    "SIG_SHOT_RELEASE_WITH_NO_CHANGE\0"
    "SIG_SHOT_SIDE_HOP_WITH_NO_CHANGE\0"
    "SIG_SHOT_SPIN_WITH_NO_CHANGE\0"
    "SIG_SHOT_TIMING_WITH_NO_CHANGE\0"
    "SIG_TRIPLETHREAT_STYLE_WITH_NO_CHANGE\0",
    4, k_SIG_POST_1STEP_PULLUP_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_POST_FADE_WITH_NO_CHANGEValues[] = {
    Value("BIG", 0),        Value("SMALL", 1),     Value("BASIC", 2),     Value("BASIC_2", 3),
    Value("NORMAL", 4),     Value("NORMAL_2", 5),  Value("PRO", 6),       Value("PRO_2", 7),
    Value("PRO_3", 8),      Value("VALUE_9", 9),   Value("VALUE_10", 10), Value("VALUE_11", 11),
    Value("VALUE_12", 12),  Value("VALUE_13", 13), Value("VALUE_14", 14), Value("VALUE_15", 15),
    Value("VALUE_16", 16),  Value("VALUE_17", 17), Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20),  Value("VALUE_21", 21), Value("VALUE_22", 22), Value("NORMAL_KWELD", 23),
    Value("PRO_KWELD", 24), Value("NO_CHANGE", 25)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_FADE_WITH_NO_CHANGE = Enum(
    "SIG_POST_FADE_WITH_NO_CHANGE\0"
    "BIG\0"
    "SMALL\0"
    "BASIC\0"
    "BASIC_2\0"
    "NORMAL\0"
    "NORMAL_2\0"
    "PRO\0"
    "PRO_2\0"
    "PRO_3\0"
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
    "NORMAL_KWELD\0"
    "PRO_KWELD\0"
    "NO_CHANGE\0",
    4, k_SIG_POST_FADE_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_POST_HOOK_WITH_NO_CHANGEValues[] = {
    Value("BIG", 0),        Value("SMALL", 1),     Value("BASIC", 2),     Value("NORMAL", 3),
    Value("PRO", 4),        Value("VALUE_5", 5),   Value("VALUE_6", 6),   Value("VALUE_7", 7),
    Value("VALUE_8", 8),    Value("VALUE_9", 9),   Value("VALUE_10", 10), Value("NORMAL_KWELD", 11),
    Value("PRO_KWELD", 12), Value("NO_CHANGE", 13)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_HOOK_WITH_NO_CHANGE = Enum(
    "SIG_POST_HOOK_WITH_NO_CHANGE\0"
    "BIG\0"
    "SMALL\0"
    "BASIC\0"
    "NORMAL\0"
    "PRO\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "VALUE_9\0"
    "VALUE_10\0"
    "NORMAL_KWELD\0"
    "PRO_KWELD\0"
    "NO_CHANGE\0",
    4, k_SIG_POST_HOOK_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_POST_SPIN_SHOT_WITH_NO_CHANGEValues[] = {Value("BIG", 0), Value("SMALL", 1), Value("NO_CHANGE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_SPIN_SHOT_WITH_NO_CHANGE = Enum(
    "SIG_POST_SPIN_SHOT_WITH_NO_CHANGE\0"
    "BIG\0"
    "SMALL\0"
    "NO_CHANGE\0",
    4, k_SIG_POST_SPIN_SHOT_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_PREGAME_INTRO_WITH_NO_CHANGEValues[] = {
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
    Value("VALUE_148", 148), Value("VALUE_149", 149), Value("NO_CHANGE", 150)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_PREGAME_INTRO_WITH_NO_CHANGE = Enum(
    "SIG_PREGAME_INTRO_WITH_NO_CHANGE\0"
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
    "NO_CHANGE\0",
    4, k_SIG_PREGAME_INTRO_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_SHOT_CONTESTED_WITH_NO_CHANGEValues[] = {
    Value("NORMAL", 0),  Value("BASIC", 1),          Value("VALUE_2", 2),   Value("VALUE_3", 3),
    Value("VALUE_4", 4), Value("VALUE_5", 5),        Value("VALUE_6", 6),   Value("VALUE_7", 7),
    Value("VALUE_8", 8), Value("NORMAL_KWELD_1", 9), Value("NO_CHANGE", 10)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_CONTESTED_WITH_NO_CHANGE = Enum(
    "SIG_SHOT_CONTESTED_WITH_NO_CHANGE\0"
    "NORMAL\0"
    "BASIC\0"
    "VALUE_2\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "NORMAL_KWELD_1\0"
    "NO_CHANGE\0",
    4, k_SIG_SHOT_CONTESTED_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGEValues[] = {
    Value("BASIC", 0),           Value("PRO", 1),
    Value("PRO_2", 2),           Value("PRO_3", 3),
    Value("NORMAL", 4),          Value("NORMAL_2", 5),
    Value("VALUE_6", 6),         Value("VALUE_7", 7),
    Value("VALUE_8", 8),         Value("VALUE_9", 9),
    Value("VALUE_10", 10),       Value("VALUE_11", 11),
    Value("VALUE_12", 12),       Value("VALUE_13", 13),
    Value("VALUE_14", 14),       Value("VALUE_15", 15),
    Value("VALUE_16", 16),       Value("VALUE_17", 17),
    Value("VALUE_18", 18),       Value("VALUE_19", 19),
    Value("VALUE_20", 20),       Value("VALUE_21", 21),
    Value("VALUE_22", 22),       Value("VALUE_23", 23),
    Value("VALUE_24", 24),       Value("VALUE_25", 25),
    Value("VALUE_26", 26),       Value("VALUE_27", 27),
    Value("VALUE_28", 28),       Value("VALUE_29", 29),
    Value("VALUE_30", 30),       Value("VALUE_31", 31),
    Value("NORMAL_KWELD_1", 32), Value("NORMAL_KWELD_2", 33),
    Value("NORMAL_KWELD_3", 34), Value("NORMAL_KWELD_4", 35),
    Value("NORMAL_KWELD_5", 36), Value("NORMAL_KWELD_6", 37),
    Value("NORMAL_KWELD_7", 38), Value("NORMAL_KWELD_8", 39),
    Value("VALUE_40", 40),       Value("NO_CHANGE", 41)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGE = Enum(
    "SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGE\0"
    "BASIC\0"
    "PRO\0"
    "PRO_2\0"
    "PRO_3\0"
    "NORMAL\0"
    "NORMAL_2\0"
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
    "NORMAL_KWELD_1\0"
    "NORMAL_KWELD_2\0"
    "NORMAL_KWELD_3\0"
    "NORMAL_KWELD_4\0"
    "NORMAL_KWELD_5\0"
    "NORMAL_KWELD_6\0"
    "NORMAL_KWELD_7\0"
    "NORMAL_KWELD_8\0"
    "VALUE_40\0"
    "NO_CHANGE\0",
    4, k_SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_SHOT_FROM_FAKE_WITH_NO_CHANGEValues[] = {
    Value("DEFAULT", 0), Value("VALUE_1", 1), Value("VALUE_2", 2), Value("VALUE_3", 3),
    Value("VALUE_4", 4), Value("VALUE_5", 5), Value("VALUE_6", 6), Value("NO_CHANGE", 7)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_FROM_FAKE_WITH_NO_CHANGE = Enum(
    "SIG_SHOT_FROM_FAKE_WITH_NO_CHANGE\0"
    "DEFAULT\0"
    "VALUE_1\0"
    "VALUE_2\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "NO_CHANGE\0",
    4, k_SIG_SHOT_FROM_FAKE_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_SHOT_JUMPER_WITH_NO_CHANGEValues[] = {
    Value("DEFAULT_SMALL", 0), Value("DEFAULT_SWING", 1), Value("DEFAULT_BIG", 2), Value("VALUE_3", 3),
    Value("VALUE_4", 4),       Value("VALUE_5", 5),       Value("VALUE_6", 6),     Value("VALUE_7", 7),
    Value("VALUE_8", 8),       Value("VALUE_9", 9),       Value("VALUE_10", 10),   Value("VALUE_11", 11),
    Value("VALUE_12", 12),     Value("VALUE_13", 13),     Value("VALUE_14", 14),   Value("VALUE_15", 15),
    Value("VALUE_16", 16),     Value("VALUE_17", 17),     Value("VALUE_18", 18),   Value("VALUE_19", 19),
    Value("VALUE_20", 20),     Value("VALUE_21", 21),     Value("VALUE_22", 22),   Value("VALUE_23", 23),
    Value("VALUE_24", 24),     Value("VALUE_25", 25),     Value("VALUE_26", 26),   Value("VALUE_27", 27),
    Value("VALUE_28", 28),     Value("VALUE_29", 29),     Value("VALUE_30", 30),   Value("VALUE_31", 31),
    Value("VALUE_32", 32),     Value("VALUE_33", 33),     Value("VALUE_34", 34),   Value("VALUE_35", 35),
    Value("VALUE_36", 36),     Value("VALUE_37", 37),     Value("VALUE_38", 38),   Value("VALUE_39", 39),
    Value("VALUE_40", 40),     Value("VALUE_41", 41),     Value("VALUE_42", 42),   Value("VALUE_43", 43),
    Value("VALUE_44", 44),     Value("VALUE_45", 45),     Value("VALUE_46", 46),   Value("VALUE_47", 47),
    Value("VALUE_48", 48),     Value("VALUE_49", 49),     Value("VALUE_50", 50),   Value("VALUE_51", 51),
    Value("VALUE_52", 52),     Value("VALUE_53", 53),     Value("VALUE_54", 54),   Value("VALUE_55", 55),
    Value("VALUE_56", 56),     Value("VALUE_57", 57),     Value("VALUE_58", 58),   Value("VALUE_59", 59),
    Value("VALUE_60", 60),     Value("VALUE_61", 61),     Value("VALUE_62", 62),   Value("VALUE_63", 63),
    Value("VALUE_64", 64),     Value("VALUE_65", 65),     Value("VALUE_66", 66),   Value("VALUE_67", 67),
    Value("VALUE_68", 68),     Value("VALUE_69", 69),     Value("VALUE_70", 70),   Value("VALUE_71", 71),
    Value("VALUE_72", 72),     Value("VALUE_73", 73),     Value("VALUE_74", 74),   Value("VALUE_75", 75),
    Value("VALUE_76", 76),     Value("VALUE_77", 77),     Value("VALUE_78", 78),   Value("VALUE_79", 79),
    Value("VALUE_80", 80),     Value("VALUE_81", 81),     Value("VALUE_82", 82),   Value("VALUE_83", 83),
    Value("VALUE_84", 84),     Value("VALUE_85", 85),     Value("VALUE_86", 86),   Value("VALUE_87", 87),
    Value("VALUE_88", 88),     Value("VALUE_89", 89),     Value("VALUE_90", 90),   Value("VALUE_91", 91),
    Value("VALUE_92", 92),     Value("VALUE_93", 93),     Value("VALUE_94", 94),   Value("VALUE_95", 95),
    Value("VALUE_96", 96),     Value("VALUE_97", 97),     Value("VALUE_98", 98),   Value("VALUE_99", 99),
    Value("VALUE_100", 100),   Value("VALUE_101", 101),   Value("VALUE_102", 102), Value("VALUE_103", 103),
    Value("VALUE_104", 104),   Value("VALUE_105", 105),   Value("VALUE_106", 106), Value("VALUE_107", 107),
    Value("VALUE_108", 108),   Value("VALUE_109", 109),   Value("VALUE_110", 110), Value("VALUE_111", 111),
    Value("VALUE_112", 112),   Value("VALUE_113", 113),   Value("VALUE_114", 114), Value("VALUE_115", 115),
    Value("VALUE_116", 116),   Value("VALUE_117", 117),   Value("VALUE_118", 118), Value("VALUE_119", 119),
    Value("VALUE_120", 120),   Value("VALUE_121", 121),   Value("VALUE_122", 122), Value("VALUE_123", 123),
    Value("VALUE_124", 124),   Value("VALUE_125", 125),   Value("VALUE_126", 126), Value("VALUE_127", 127),
    Value("VALUE_128", 128),   Value("VALUE_129", 129),   Value("VALUE_130", 130), Value("VALUE_131", 131),
    Value("VALUE_132", 132),   Value("VALUE_133", 133),   Value("VALUE_134", 134), Value("VALUE_135", 135),
    Value("VALUE_136", 136),   Value("VALUE_137", 137),   Value("VALUE_138", 138), Value("VALUE_139", 139),
    Value("VALUE_140", 140),   Value("VALUE_141", 141),   Value("VALUE_142", 142), Value("VALUE_143", 143),
    Value("VALUE_144", 144),   Value("VALUE_145", 145),   Value("VALUE_146", 146), Value("VALUE_147", 147),
    Value("VALUE_148", 148),   Value("VALUE_149", 149),   Value("VALUE_150", 150), Value("VALUE_151", 151),
    Value("VALUE_152", 152),   Value("VALUE_153", 153),   Value("VALUE_154", 154), Value("VALUE_155", 155),
    Value("VALUE_156", 156),   Value("VALUE_157", 157),   Value("VALUE_158", 158), Value("VALUE_159", 159),
    Value("VALUE_160", 160),   Value("VALUE_161", 161),   Value("VALUE_162", 162), Value("VALUE_163", 163),
    Value("VALUE_164", 164),   Value("VALUE_165", 165),   Value("VALUE_166", 166), Value("VALUE_167", 167),
    Value("VALUE_168", 168),   Value("VALUE_169", 169),   Value("VALUE_170", 170), Value("VALUE_171", 171),
    Value("VALUE_172", 172),   Value("VALUE_173", 173),   Value("VALUE_174", 174), Value("VALUE_175", 175),
    Value("VALUE_176", 176),   Value("VALUE_177", 177),   Value("VALUE_178", 178), Value("VALUE_179", 179),
    Value("VALUE_180", 180),   Value("VALUE_181", 181),   Value("VALUE_182", 182), Value("VALUE_183", 183),
    Value("VALUE_184", 184),   Value("VALUE_185", 185),   Value("VALUE_186", 186), Value("VALUE_187", 187),
    Value("VALUE_188", 188),   Value("VALUE_189", 189),   Value("VALUE_190", 190), Value("VALUE_191", 191),
    Value("VALUE_192", 192),   Value("VALUE_193", 193),   Value("VALUE_194", 194), Value("VALUE_195", 195),
    Value("VALUE_196", 196),   Value("VALUE_197", 197),   Value("VALUE_198", 198), Value("VALUE_199", 199),
    Value("VALUE_200", 200),   Value("VALUE_201", 201),   Value("VALUE_202", 202), Value("VALUE_203", 203),
    Value("VALUE_204", 204),   Value("VALUE_205", 205),   Value("VALUE_206", 206), Value("VALUE_207", 207),
    Value("VALUE_208", 208),   Value("VALUE_209", 209),   Value("VALUE_210", 210), Value("VALUE_211", 211),
    Value("VALUE_212", 212),   Value("VALUE_213", 213),   Value("VALUE_214", 214), Value("VALUE_215", 215),
    Value("VALUE_216", 216),   Value("VALUE_217", 217),   Value("VALUE_218", 218), Value("VALUE_219", 219),
    Value("VALUE_220", 220),   Value("VALUE_221", 221),   Value("VALUE_222", 222), Value("VALUE_223", 223),
    Value("VALUE_224", 224),   Value("VALUE_225", 225),   Value("VALUE_226", 226), Value("VALUE_227", 227),
    Value("VALUE_228", 228),   Value("VALUE_229", 229),   Value("VALUE_230", 230), Value("VALUE_231", 231),
    Value("VALUE_232", 232),   Value("VALUE_233", 233),   Value("VALUE_234", 234), Value("VALUE_235", 235),
    Value("VALUE_236", 236),   Value("VALUE_237", 237),   Value("VALUE_238", 238), Value("VALUE_239", 239),
    Value("VALUE_240", 240),   Value("VALUE_241", 241),   Value("VALUE_242", 242), Value("VALUE_243", 243),
    Value("VALUE_244", 244),   Value("VALUE_245", 245),   Value("VALUE_246", 246), Value("VALUE_247", 247),
    Value("VALUE_248", 248),   Value("VALUE_249", 249),   Value("VALUE_250", 250), Value("VALUE_251", 251),
    Value("VALUE_252", 252),   Value("VALUE_253", 253),   Value("VALUE_254", 254), Value("VALUE_255", 255),
    Value("VALUE_256", 256),   Value("VALUE_257", 257),   Value("VALUE_258", 258), Value("VALUE_259", 259),
    Value("VALUE_260", 260),   Value("VALUE_261", 261),   Value("VALUE_262", 262), Value("VALUE_263", 263),
    Value("VALUE_264", 264),   Value("VALUE_265", 265),   Value("VALUE_266", 266), Value("VALUE_267", 267),
    Value("VALUE_268", 268),   Value("VALUE_269", 269),   Value("VALUE_270", 270), Value("VALUE_271", 271),
    Value("VALUE_272", 272),   Value("VALUE_273", 273),   Value("VALUE_274", 274), Value("VALUE_275", 275),
    Value("VALUE_276", 276),   Value("VALUE_277", 277),   Value("VALUE_278", 278), Value("VALUE_279", 279),
    Value("VALUE_280", 280),   Value("VALUE_281", 281),   Value("VALUE_282", 282), Value("VALUE_283", 283),
    Value("VALUE_284", 284),   Value("VALUE_285", 285),   Value("VALUE_286", 286), Value("VALUE_287", 287),
    Value("VALUE_288", 288),   Value("VALUE_289", 289),   Value("VALUE_290", 290), Value("VALUE_291", 291),
    Value("VALUE_292", 292),   Value("VALUE_293", 293),   Value("VALUE_294", 294), Value("VALUE_295", 295),
    Value("VALUE_296", 296),   Value("VALUE_297", 297),   Value("VALUE_298", 298), Value("VALUE_299", 299),
    Value("VALUE_300", 300),   Value("VALUE_301", 301),   Value("VALUE_302", 302), Value("VALUE_303", 303),
    Value("VALUE_304", 304),   Value("VALUE_305", 305),   Value("VALUE_306", 306), Value("VALUE_307", 307),
    Value("VALUE_308", 308),   Value("VALUE_309", 309),   Value("VALUE_310", 310), Value("VALUE_311", 311),
    Value("VALUE_312", 312),   Value("VALUE_313", 313),   Value("VALUE_314", 314), Value("VALUE_315", 315),
    Value("VALUE_316", 316),   Value("VALUE_317", 317),   Value("VALUE_318", 318), Value("VALUE_319", 319),
    Value("VALUE_320", 320),   Value("VALUE_321", 321),   Value("VALUE_322", 322), Value("VALUE_323", 323),
    Value("VALUE_324", 324),   Value("VALUE_325", 325),   Value("VALUE_326", 326), Value("VALUE_327", 327),
    Value("VALUE_328", 328),   Value("VALUE_329", 329),   Value("VALUE_330", 330), Value("VALUE_331", 331),
    Value("VALUE_332", 332),   Value("VALUE_333", 333),   Value("VALUE_334", 334), Value("VALUE_335", 335),
    Value("VALUE_336", 336),   Value("VALUE_337", 337),   Value("VALUE_338", 338), Value("VALUE_339", 339),
    Value("VALUE_340", 340),   Value("VALUE_341", 341),   Value("VALUE_342", 342), Value("VALUE_343", 343),
    Value("VALUE_344", 344),   Value("VALUE_345", 345),   Value("VALUE_346", 346), Value("VALUE_347", 347),
    Value("VALUE_348", 348),   Value("VALUE_349", 349),   Value("VALUE_350", 350), Value("VALUE_351", 351),
    Value("VALUE_352", 352),   Value("VALUE_353", 353),   Value("VALUE_354", 354), Value("VALUE_355", 355),
    Value("VALUE_356", 356),   Value("VALUE_357", 357),   Value("VALUE_358", 358), Value("VALUE_359", 359),
    Value("VALUE_360", 360),   Value("VALUE_361", 361),   Value("VALUE_362", 362), Value("VALUE_363", 363),
    Value("VALUE_364", 364),   Value("VALUE_365", 365),   Value("VALUE_366", 366), Value("VALUE_367", 367),
    Value("VALUE_368", 368),   Value("VALUE_369", 369),   Value("VALUE_370", 370), Value("VALUE_371", 371),
    Value("VALUE_372", 372),   Value("VALUE_373", 373),   Value("VALUE_374", 374), Value("VALUE_375", 375),
    Value("VALUE_376", 376),   Value("VALUE_377", 377),   Value("VALUE_378", 378), Value("VALUE_379", 379),
    Value("VALUE_380", 380),   Value("VALUE_381", 381),   Value("VALUE_382", 382), Value("VALUE_383", 383),
    Value("VALUE_384", 384),   Value("VALUE_385", 385),   Value("VALUE_386", 386), Value("VALUE_387", 387),
    Value("VALUE_388", 388),   Value("VALUE_389", 389),   Value("VALUE_390", 390), Value("VALUE_391", 391),
    Value("VALUE_392", 392),   Value("VALUE_393", 393),   Value("VALUE_394", 394), Value("VALUE_395", 395),
    Value("VALUE_396", 396),   Value("VALUE_397", 397),   Value("VALUE_398", 398), Value("VALUE_399", 399),
    Value("VALUE_400", 400),   Value("VALUE_401", 401),   Value("VALUE_402", 402), Value("VALUE_403", 403),
    Value("VALUE_404", 404),   Value("VALUE_405", 405),   Value("VALUE_406", 406), Value("VALUE_407", 407),
    Value("VALUE_408", 408),   Value("VALUE_409", 409),   Value("VALUE_410", 410), Value("VALUE_411", 411),
    Value("VALUE_412", 412),   Value("VALUE_413", 413),   Value("VALUE_414", 414), Value("VALUE_415", 415),
    Value("VALUE_416", 416),   Value("VALUE_417", 417),   Value("VALUE_418", 418), Value("VALUE_419", 419),
    Value("VALUE_420", 420),   Value("VALUE_421", 421),   Value("VALUE_422", 422), Value("VALUE_423", 423),
    Value("VALUE_424", 424),   Value("VALUE_425", 425),   Value("VALUE_426", 426), Value("VALUE_427", 427),
    Value("VALUE_428", 428),   Value("VALUE_429", 429),   Value("VALUE_430", 430), Value("VALUE_431", 431),
    Value("VALUE_432", 432),   Value("VALUE_433", 433),   Value("VALUE_434", 434), Value("VALUE_435", 435),
    Value("VALUE_436", 436),   Value("VALUE_437", 437),   Value("VALUE_438", 438), Value("VALUE_439", 439),
    Value("VALUE_440", 440),   Value("VALUE_441", 441),   Value("VALUE_442", 442), Value("VALUE_443", 443),
    Value("VALUE_444", 444),   Value("VALUE_445", 445),   Value("VALUE_446", 446), Value("VALUE_447", 447),
    Value("VALUE_448", 448),   Value("VALUE_449", 449),   Value("VALUE_450", 450), Value("VALUE_451", 451),
    Value("VALUE_452", 452),   Value("VALUE_453", 453),   Value("VALUE_454", 454), Value("VALUE_455", 455),
    Value("VALUE_456", 456),   Value("VALUE_457", 457),   Value("VALUE_458", 458), Value("VALUE_459", 459),
    Value("VALUE_460", 460),   Value("VALUE_461", 461),   Value("VALUE_462", 462), Value("VALUE_463", 463),
    Value("VALUE_464", 464),   Value("VALUE_465", 465),   Value("VALUE_466", 466), Value("VALUE_467", 467),
    Value("VALUE_468", 468),   Value("VALUE_469", 469),   Value("VALUE_470", 470), Value("VALUE_471", 471),
    Value("VALUE_472", 472),   Value("VALUE_473", 473),   Value("VALUE_474", 474), Value("VALUE_475", 475),
    Value("VALUE_476", 476),   Value("VALUE_477", 477),   Value("VALUE_478", 478), Value("VALUE_479", 479),
    Value("VALUE_480", 480),   Value("VALUE_481", 481),   Value("VALUE_482", 482), Value("VALUE_483", 483),
    Value("VALUE_484", 484),   Value("VALUE_485", 485),   Value("VALUE_486", 486), Value("VALUE_487", 487),
    Value("VALUE_488", 488),   Value("VALUE_489", 489),   Value("VALUE_490", 490), Value("VALUE_491", 491),
    Value("VALUE_492", 492),   Value("VALUE_493", 493),   Value("VALUE_494", 494), Value("VALUE_495", 495),
    Value("VALUE_496", 496),   Value("VALUE_497", 497),   Value("VALUE_498", 498), Value("VALUE_499", 499),
    Value("VALUE_500", 500),   Value("VALUE_501", 501),   Value("VALUE_502", 502), Value("VALUE_503", 503),
    Value("VALUE_504", 504),   Value("VALUE_505", 505),   Value("VALUE_506", 506), Value("VALUE_507", 507),
    Value("VALUE_508", 508),   Value("VALUE_509", 509),   Value("VALUE_510", 510), Value("VALUE_511", 511),
    Value("VALUE_512", 512),   Value("VALUE_513", 513),   Value("VALUE_514", 514), Value("VALUE_515", 515),
    Value("VALUE_516", 516),   Value("VALUE_517", 517),   Value("VALUE_518", 518), Value("VALUE_519", 519),
    Value("VALUE_520", 520),   Value("VALUE_521", 521),   Value("VALUE_522", 522), Value("VALUE_523", 523),
    Value("VALUE_524", 524),   Value("VALUE_525", 525),   Value("VALUE_526", 526), Value("VALUE_527", 527),
    Value("VALUE_528", 528),   Value("VALUE_529", 529),   Value("VALUE_530", 530), Value("VALUE_531", 531),
    Value("VALUE_532", 532),   Value("VALUE_533", 533),   Value("VALUE_534", 534), Value("VALUE_535", 535),
    Value("VALUE_536", 536),   Value("VALUE_537", 537),   Value("VALUE_538", 538), Value("VALUE_539", 539),
    Value("VALUE_540", 540),   Value("VALUE_541", 541),   Value("VALUE_542", 542), Value("VALUE_543", 543),
    Value("VALUE_544", 544),   Value("VALUE_545", 545),   Value("VALUE_546", 546), Value("VALUE_547", 547),
    Value("VALUE_548", 548),   Value("VALUE_549", 549),   Value("VALUE_550", 550), Value("VALUE_551", 551),
    Value("VALUE_552", 552),   Value("VALUE_553", 553),   Value("VALUE_554", 554), Value("VALUE_555", 555),
    Value("VALUE_556", 556),   Value("VALUE_557", 557),   Value("VALUE_558", 558), Value("VALUE_559", 559),
    Value("VALUE_560", 560),   Value("VALUE_561", 561),   Value("VALUE_562", 562), Value("VALUE_563", 563),
    Value("VALUE_564", 564),   Value("VALUE_565", 565),   Value("VALUE_566", 566), Value("VALUE_567", 567),
    Value("NO_CHANGE", 568)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_JUMPER_WITH_NO_CHANGE = Enum(
    "SIG_SHOT_JUMPER_WITH_NO_CHANGE\0"
    "DEFAULT_SMALL\0"
    "DEFAULT_SWING\0"
    "DEFAULT_BIG\0"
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
    "VALUE_359\0"
    "VALUE_360\0"
    "VALUE_361\0"
    "VALUE_362\0"
    "VALUE_363\0"
    "VALUE_364\0"
    "VALUE_365\0"
    "VALUE_366\0"
    "VALUE_367\0"
    "VALUE_368\0"
    "VALUE_369\0"
    "VALUE_370\0"
    "VALUE_371\0"
    "VALUE_372\0"
    "VALUE_373\0"
    "VALUE_374\0"
    "VALUE_375\0"
    "VALUE_376\0"
    "VALUE_377\0"
    "VALUE_378\0"
    "VALUE_379\0"
    "VALUE_380\0"
    "VALUE_381\0"
    "VALUE_382\0"
    "VALUE_383\0"
    "VALUE_384\0"
    "VALUE_385\0"
    "VALUE_386\0"
    "VALUE_387\0"
    "VALUE_388\0"
    "VALUE_389\0"
    "VALUE_390\0"
    "VALUE_391\0"
    "VALUE_392\0"
    "VALUE_393\0"
    "VALUE_394\0"
    "VALUE_395\0"
    "VALUE_396\0"
    "VALUE_397\0"
    "VALUE_398\0"
    "VALUE_399\0"
    "VALUE_400\0"
    "VALUE_401\0"
    "VALUE_402\0"
    "VALUE_403\0"
    "VALUE_404\0"
    "VALUE_405\0"
    "VALUE_406\0"
    "VALUE_407\0"
    "VALUE_408\0"
    "VALUE_409\0"
    "VALUE_410\0"
    "VALUE_411\0"
    "VALUE_412\0"
    "VALUE_413\0"
    "VALUE_414\0"
    "VALUE_415\0"
    "VALUE_416\0"
    "VALUE_417\0"
    "VALUE_418\0"
    "VALUE_419\0"
    "VALUE_420\0"
    "VALUE_421\0"
    "VALUE_422\0"
    "VALUE_423\0"
    "VALUE_424\0"
    "VALUE_425\0"
    "VALUE_426\0"
    "VALUE_427\0"
    "VALUE_428\0"
    "VALUE_429\0"
    "VALUE_430\0"
    "VALUE_431\0"
    "VALUE_432\0"
    "VALUE_433\0"
    "VALUE_434\0"
    "VALUE_435\0"
    "VALUE_436\0"
    "VALUE_437\0"
    "VALUE_438\0"
    "VALUE_439\0"
    "VALUE_440\0"
    "VALUE_441\0"
    "VALUE_442\0"
    "VALUE_443\0"
    "VALUE_444\0"
    "VALUE_445\0"
    "VALUE_446\0"
    "VALUE_447\0"
    "VALUE_448\0"
    "VALUE_449\0"
    "VALUE_450\0"
    "VALUE_451\0"
    "VALUE_452\0"
    "VALUE_453\0"
    "VALUE_454\0"
    "VALUE_455\0"
    "VALUE_456\0"
    "VALUE_457\0"
    "VALUE_458\0"
    "VALUE_459\0"
    "VALUE_460\0"
    "VALUE_461\0"
    "VALUE_462\0"
    "VALUE_463\0"
    "VALUE_464\0"
    "VALUE_465\0"
    "VALUE_466\0"
    "VALUE_467\0"
    "VALUE_468\0"
    "VALUE_469\0"
    "VALUE_470\0"
    "VALUE_471\0"
    "VALUE_472\0"
    "VALUE_473\0"
    "VALUE_474\0"
    "VALUE_475\0"
    "VALUE_476\0"
    "VALUE_477\0"
    "VALUE_478\0"
    "VALUE_479\0"
    "VALUE_480\0"
    "VALUE_481\0"
    "VALUE_482\0"
    "VALUE_483\0"
    "VALUE_484\0"
    "VALUE_485\0"
    "VALUE_486\0"
    "VALUE_487\0"
    "VALUE_488\0"
    "VALUE_489\0"
    "VALUE_490\0"
    "VALUE_491\0"
    "VALUE_492\0"
    "VALUE_493\0"
    "VALUE_494\0"
    "VALUE_495\0"
    "VALUE_496\0"
    "VALUE_497\0"
    "VALUE_498\0"
    "VALUE_499\0"
    "VALUE_500\0"
    "VALUE_501\0"
    "VALUE_502\0"
    "VALUE_503\0"
    "VALUE_504\0"
    "VALUE_505\0"
    "VALUE_506\0"
    "VALUE_507\0"
    "VALUE_508\0"
    "VALUE_509\0"
    "VALUE_510\0"
    "VALUE_511\0"
    "VALUE_512\0"
    "VALUE_513\0"
    "VALUE_514\0"
    "VALUE_515\0"
    "VALUE_516\0"
    "VALUE_517\0"
    "VALUE_518\0"
    "VALUE_519\0"
    "VALUE_520\0"
    "VALUE_521\0"
    "VALUE_522\0"
    "VALUE_523\0"
    "VALUE_524\0"
    "VALUE_525\0"
    "VALUE_526\0"
    "VALUE_527\0"
    "VALUE_528\0"
    "VALUE_529\0"
    "VALUE_530\0"
    "VALUE_531\0"
    "VALUE_532\0"
    "VALUE_533\0"
    "VALUE_534\0"
    "VALUE_535\0"
    "VALUE_536\0"
    "VALUE_537\0"
    "VALUE_538\0"
    "VALUE_539\0"
    "VALUE_540\0"
    "VALUE_541\0"
    "VALUE_542\0"
    "VALUE_543\0"
    "VALUE_544\0"
    "VALUE_545\0"
    "VALUE_546\0"
    "VALUE_547\0"
    "VALUE_548\0"
    "VALUE_549\0"
    "VALUE_550\0"
    "VALUE_551\0"
    "VALUE_552\0"
    "VALUE_553\0"
    "VALUE_554\0"
    "VALUE_555\0"
    "VALUE_556\0"
    "VALUE_557\0"
    "VALUE_558\0"
    "VALUE_559\0"
    "VALUE_560\0"
    "VALUE_561\0"
    "VALUE_562\0"
    "VALUE_563\0"
    "VALUE_564\0"
    "VALUE_565\0"
    "VALUE_566\0"
    "VALUE_567\0"
    "NO_CHANGE\0",
    4, k_SIG_SHOT_JUMPER_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_SHOT_RELEASE_WITH_NO_CHANGEValues[] = {
    Value("DEFAULT_SMALL", 0), Value("DEFAULT_SWING", 1), Value("DEFAULT_BIG", 2), Value("VALUE_3", 3),
    Value("VALUE_4", 4),       Value("VALUE_5", 5),       Value("VALUE_6", 6),     Value("VALUE_7", 7),
    Value("VALUE_8", 8),       Value("VALUE_9", 9),       Value("VALUE_10", 10),   Value("VALUE_11", 11),
    Value("VALUE_12", 12),     Value("VALUE_13", 13),     Value("VALUE_14", 14),   Value("VALUE_15", 15),
    Value("VALUE_16", 16),     Value("VALUE_17", 17),     Value("VALUE_18", 18),   Value("VALUE_19", 19),
    Value("VALUE_20", 20),     Value("VALUE_21", 21),     Value("VALUE_22", 22),   Value("VALUE_23", 23),
    Value("VALUE_24", 24),     Value("VALUE_25", 25),     Value("VALUE_26", 26),   Value("VALUE_27", 27),
    Value("VALUE_28", 28),     Value("VALUE_29", 29),     Value("VALUE_30", 30),   Value("VALUE_31", 31),
    Value("VALUE_32", 32),     Value("VALUE_33", 33),     Value("VALUE_34", 34),   Value("VALUE_35", 35),
    Value("VALUE_36", 36),     Value("VALUE_37", 37),     Value("VALUE_38", 38),   Value("VALUE_39", 39),
    Value("VALUE_40", 40),     Value("VALUE_41", 41),     Value("VALUE_42", 42),   Value("VALUE_43", 43),
    Value("VALUE_44", 44),     Value("VALUE_45", 45),     Value("VALUE_46", 46),   Value("VALUE_47", 47),
    Value("VALUE_48", 48),     Value("VALUE_49", 49),     Value("VALUE_50", 50),   Value("VALUE_51", 51),
    Value("VALUE_52", 52),     Value("VALUE_53", 53),     Value("VALUE_54", 54),   Value("VALUE_55", 55),
    Value("VALUE_56", 56),     Value("VALUE_57", 57),     Value("VALUE_58", 58),   Value("VALUE_59", 59),
    Value("VALUE_60", 60),     Value("VALUE_61", 61),     Value("VALUE_62", 62),   Value("VALUE_63", 63),
    Value("VALUE_64", 64),     Value("VALUE_65", 65),     Value("VALUE_66", 66),   Value("VALUE_67", 67),
    Value("VALUE_68", 68),     Value("VALUE_69", 69),     Value("VALUE_70", 70),   Value("VALUE_71", 71),
    Value("VALUE_72", 72),     Value("VALUE_73", 73),     Value("VALUE_74", 74),   Value("VALUE_75", 75),
    Value("VALUE_76", 76),     Value("VALUE_77", 77),     Value("VALUE_78", 78),   Value("VALUE_79", 79),
    Value("VALUE_80", 80),     Value("VALUE_81", 81),     Value("VALUE_82", 82),   Value("VALUE_83", 83),
    Value("VALUE_84", 84),     Value("VALUE_85", 85),     Value("VALUE_86", 86),   Value("VALUE_87", 87),
    Value("VALUE_88", 88),     Value("VALUE_89", 89),     Value("VALUE_90", 90),   Value("VALUE_91", 91),
    Value("VALUE_92", 92),     Value("VALUE_93", 93),     Value("VALUE_94", 94),   Value("VALUE_95", 95),
    Value("VALUE_96", 96),     Value("VALUE_97", 97),     Value("VALUE_98", 98),   Value("VALUE_99", 99),
    Value("VALUE_100", 100),   Value("VALUE_101", 101),   Value("VALUE_102", 102), Value("VALUE_103", 103),
    Value("VALUE_104", 104),   Value("VALUE_105", 105),   Value("VALUE_106", 106), Value("VALUE_107", 107),
    Value("VALUE_108", 108),   Value("VALUE_109", 109),   Value("VALUE_110", 110), Value("VALUE_111", 111),
    Value("VALUE_112", 112),   Value("VALUE_113", 113),   Value("VALUE_114", 114), Value("VALUE_115", 115),
    Value("VALUE_116", 116),   Value("VALUE_117", 117),   Value("VALUE_118", 118), Value("VALUE_119", 119),
    Value("VALUE_120", 120),   Value("VALUE_121", 121),   Value("VALUE_122", 122), Value("VALUE_123", 123),
    Value("VALUE_124", 124),   Value("VALUE_125", 125),   Value("VALUE_126", 126), Value("VALUE_127", 127),
    Value("VALUE_128", 128),   Value("VALUE_129", 129),   Value("VALUE_130", 130), Value("VALUE_131", 131),
    Value("VALUE_132", 132),   Value("VALUE_133", 133),   Value("VALUE_134", 134), Value("VALUE_135", 135),
    Value("VALUE_136", 136),   Value("VALUE_137", 137),   Value("VALUE_138", 138), Value("VALUE_139", 139),
    Value("VALUE_140", 140),   Value("VALUE_141", 141),   Value("VALUE_142", 142), Value("VALUE_143", 143),
    Value("VALUE_144", 144),   Value("VALUE_145", 145),   Value("VALUE_146", 146), Value("VALUE_147", 147),
    Value("VALUE_148", 148),   Value("VALUE_149", 149),   Value("VALUE_150", 150), Value("VALUE_151", 151),
    Value("VALUE_152", 152),   Value("VALUE_153", 153),   Value("VALUE_154", 154), Value("VALUE_155", 155),
    Value("VALUE_156", 156),   Value("VALUE_157", 157),   Value("VALUE_158", 158), Value("VALUE_159", 159),
    Value("VALUE_160", 160),   Value("VALUE_161", 161),   Value("VALUE_162", 162), Value("VALUE_163", 163),
    Value("VALUE_164", 164),   Value("VALUE_165", 165),   Value("VALUE_166", 166), Value("VALUE_167", 167),
    Value("VALUE_168", 168),   Value("VALUE_169", 169),   Value("VALUE_170", 170), Value("VALUE_171", 171),
    Value("VALUE_172", 172),   Value("VALUE_173", 173),   Value("VALUE_174", 174), Value("VALUE_175", 175),
    Value("VALUE_176", 176),   Value("VALUE_177", 177),   Value("VALUE_178", 178), Value("VALUE_179", 179),
    Value("VALUE_180", 180),   Value("VALUE_181", 181),   Value("VALUE_182", 182), Value("VALUE_183", 183),
    Value("VALUE_184", 184),   Value("VALUE_185", 185),   Value("VALUE_186", 186), Value("VALUE_187", 187),
    Value("VALUE_188", 188),   Value("VALUE_189", 189),   Value("VALUE_190", 190), Value("VALUE_191", 191),
    Value("VALUE_192", 192),   Value("VALUE_193", 193),   Value("VALUE_194", 194), Value("VALUE_195", 195),
    Value("VALUE_196", 196),   Value("VALUE_197", 197),   Value("VALUE_198", 198), Value("VALUE_199", 199),
    Value("VALUE_200", 200),   Value("VALUE_201", 201),   Value("VALUE_202", 202), Value("VALUE_203", 203),
    Value("VALUE_204", 204),   Value("VALUE_205", 205),   Value("VALUE_206", 206), Value("VALUE_207", 207),
    Value("VALUE_208", 208),   Value("VALUE_209", 209),   Value("VALUE_210", 210), Value("VALUE_211", 211),
    Value("VALUE_212", 212),   Value("VALUE_213", 213),   Value("VALUE_214", 214), Value("VALUE_215", 215),
    Value("VALUE_216", 216),   Value("VALUE_217", 217),   Value("VALUE_218", 218), Value("VALUE_219", 219),
    Value("VALUE_220", 220),   Value("VALUE_221", 221),   Value("VALUE_222", 222), Value("VALUE_223", 223),
    Value("VALUE_224", 224),   Value("VALUE_225", 225),   Value("VALUE_226", 226), Value("VALUE_227", 227),
    Value("VALUE_228", 228),   Value("VALUE_229", 229),   Value("VALUE_230", 230), Value("VALUE_231", 231),
    Value("VALUE_232", 232),   Value("VALUE_233", 233),   Value("VALUE_234", 234), Value("VALUE_235", 235),
    Value("VALUE_236", 236),   Value("VALUE_237", 237),   Value("VALUE_238", 238), Value("VALUE_239", 239),
    Value("VALUE_240", 240),   Value("VALUE_241", 241),   Value("VALUE_242", 242), Value("VALUE_243", 243),
    Value("VALUE_244", 244),   Value("VALUE_245", 245),   Value("VALUE_246", 246), Value("VALUE_247", 247),
    Value("VALUE_248", 248),   Value("VALUE_249", 249),   Value("VALUE_250", 250), Value("VALUE_251", 251),
    Value("VALUE_252", 252),   Value("VALUE_253", 253),   Value("VALUE_254", 254), Value("VALUE_255", 255),
    Value("VALUE_256", 256),   Value("VALUE_257", 257),   Value("VALUE_258", 258), Value("VALUE_259", 259),
    Value("VALUE_260", 260),   Value("VALUE_261", 261),   Value("VALUE_262", 262), Value("VALUE_263", 263),
    Value("VALUE_264", 264),   Value("VALUE_265", 265),   Value("VALUE_266", 266), Value("VALUE_267", 267),
    Value("VALUE_268", 268),   Value("VALUE_269", 269),   Value("VALUE_270", 270), Value("VALUE_271", 271),
    Value("VALUE_272", 272),   Value("VALUE_273", 273),   Value("VALUE_274", 274), Value("VALUE_275", 275),
    Value("VALUE_276", 276),   Value("VALUE_277", 277),   Value("VALUE_278", 278), Value("VALUE_279", 279),
    Value("VALUE_280", 280),   Value("VALUE_281", 281),   Value("VALUE_282", 282), Value("VALUE_283", 283),
    Value("VALUE_284", 284),   Value("VALUE_285", 285),   Value("VALUE_286", 286), Value("VALUE_287", 287),
    Value("VALUE_288", 288),   Value("VALUE_289", 289),   Value("VALUE_290", 290), Value("VALUE_291", 291),
    Value("VALUE_292", 292),   Value("VALUE_293", 293),   Value("VALUE_294", 294), Value("VALUE_295", 295),
    Value("VALUE_296", 296),   Value("VALUE_297", 297),   Value("VALUE_298", 298), Value("VALUE_299", 299),
    Value("VALUE_300", 300),   Value("VALUE_301", 301),   Value("VALUE_302", 302), Value("VALUE_303", 303),
    Value("VALUE_304", 304),   Value("VALUE_305", 305),   Value("VALUE_306", 306), Value("VALUE_307", 307),
    Value("VALUE_308", 308),   Value("VALUE_309", 309),   Value("VALUE_310", 310), Value("VALUE_311", 311),
    Value("VALUE_312", 312),   Value("VALUE_313", 313),   Value("VALUE_314", 314), Value("VALUE_315", 315),
    Value("VALUE_316", 316),   Value("VALUE_317", 317),   Value("VALUE_318", 318), Value("VALUE_319", 319),
    Value("VALUE_320", 320),   Value("VALUE_321", 321),   Value("VALUE_322", 322), Value("VALUE_323", 323),
    Value("VALUE_324", 324),   Value("VALUE_325", 325),   Value("VALUE_326", 326), Value("VALUE_327", 327),
    Value("VALUE_328", 328),   Value("VALUE_329", 329),   Value("VALUE_330", 330), Value("VALUE_331", 331),
    Value("VALUE_332", 332),   Value("VALUE_333", 333),   Value("VALUE_334", 334), Value("VALUE_335", 335),
    Value("VALUE_336", 336),   Value("VALUE_337", 337),   Value("VALUE_338", 338), Value("VALUE_339", 339),
    Value("VALUE_340", 340),   Value("VALUE_341", 341),   Value("VALUE_342", 342), Value("VALUE_343", 343),
    Value("VALUE_344", 344),   Value("VALUE_345", 345),   Value("VALUE_346", 346), Value("VALUE_347", 347),
    Value("VALUE_348", 348),   Value("VALUE_349", 349),   Value("VALUE_350", 350), Value("VALUE_351", 351),
    Value("VALUE_352", 352),   Value("VALUE_353", 353),   Value("VALUE_354", 354), Value("VALUE_355", 355),
    Value("VALUE_356", 356),   Value("VALUE_357", 357),   Value("VALUE_358", 358), Value("VALUE_359", 359),
    Value("VALUE_360", 360),   Value("VALUE_361", 361),   Value("VALUE_362", 362), Value("VALUE_363", 363),
    Value("VALUE_364", 364),   Value("VALUE_365", 365),   Value("VALUE_366", 366), Value("VALUE_367", 367),
    Value("VALUE_368", 368),   Value("VALUE_369", 369),   Value("VALUE_370", 370), Value("VALUE_371", 371),
    Value("VALUE_372", 372),   Value("VALUE_373", 373),   Value("VALUE_374", 374), Value("VALUE_375", 375),
    Value("VALUE_376", 376),   Value("VALUE_377", 377),   Value("VALUE_378", 378), Value("VALUE_379", 379),
    Value("VALUE_380", 380),   Value("VALUE_381", 381),   Value("VALUE_382", 382), Value("VALUE_383", 383),
    Value("VALUE_384", 384),   Value("VALUE_385", 385),   Value("VALUE_386", 386), Value("VALUE_387", 387),
    Value("VALUE_388", 388),   Value("VALUE_389", 389),   Value("VALUE_390", 390), Value("VALUE_391", 391),
    Value("VALUE_392", 392),   Value("VALUE_393", 393),   Value("VALUE_394", 394), Value("VALUE_395", 395),
    Value("VALUE_396", 396),   Value("VALUE_397", 397),   Value("VALUE_398", 398), Value("VALUE_399", 399),
    Value("VALUE_400", 400),   Value("VALUE_401", 401),   Value("VALUE_402", 402), Value("VALUE_403", 403),
    Value("VALUE_404", 404),   Value("VALUE_405", 405),   Value("VALUE_406", 406), Value("VALUE_407", 407),
    Value("VALUE_408", 408),   Value("VALUE_409", 409),   Value("VALUE_410", 410), Value("VALUE_411", 411),
    Value("VALUE_412", 412),   Value("VALUE_413", 413),   Value("VALUE_414", 414), Value("VALUE_415", 415),
    Value("VALUE_416", 416),   Value("VALUE_417", 417),   Value("VALUE_418", 418), Value("VALUE_419", 419),
    Value("VALUE_420", 420),   Value("VALUE_421", 421),   Value("VALUE_422", 422), Value("VALUE_423", 423),
    Value("VALUE_424", 424),   Value("VALUE_425", 425),   Value("VALUE_426", 426), Value("VALUE_427", 427),
    Value("VALUE_428", 428),   Value("VALUE_429", 429),   Value("VALUE_430", 430), Value("VALUE_431", 431),
    Value("VALUE_432", 432),   Value("VALUE_433", 433),   Value("VALUE_434", 434), Value("VALUE_435", 435),
    Value("VALUE_436", 436),   Value("VALUE_437", 437),   Value("VALUE_438", 438), Value("VALUE_439", 439),
    Value("VALUE_440", 440),   Value("VALUE_441", 441),   Value("VALUE_442", 442), Value("VALUE_443", 443),
    Value("VALUE_444", 444),   Value("VALUE_445", 445),   Value("VALUE_446", 446), Value("VALUE_447", 447),
    Value("VALUE_448", 448),   Value("VALUE_449", 449),   Value("VALUE_450", 450), Value("VALUE_451", 451),
    Value("VALUE_452", 452),   Value("VALUE_453", 453),   Value("VALUE_454", 454), Value("VALUE_455", 455),
    Value("VALUE_456", 456),   Value("VALUE_457", 457),   Value("VALUE_458", 458), Value("VALUE_459", 459),
    Value("VALUE_460", 460),   Value("VALUE_461", 461),   Value("VALUE_462", 462), Value("VALUE_463", 463),
    Value("VALUE_464", 464),   Value("VALUE_465", 465),   Value("VALUE_466", 466), Value("VALUE_467", 467),
    Value("VALUE_468", 468),   Value("VALUE_469", 469),   Value("VALUE_470", 470), Value("VALUE_471", 471),
    Value("VALUE_472", 472),   Value("VALUE_473", 473),   Value("VALUE_474", 474), Value("VALUE_475", 475),
    Value("VALUE_476", 476),   Value("VALUE_477", 477),   Value("VALUE_478", 478), Value("VALUE_479", 479),
    Value("VALUE_480", 480),   Value("VALUE_481", 481),   Value("VALUE_482", 482), Value("VALUE_483", 483),
    Value("VALUE_484", 484),   Value("VALUE_485", 485),   Value("VALUE_486", 486), Value("VALUE_487", 487),
    Value("VALUE_488", 488),   Value("VALUE_489", 489),   Value("VALUE_490", 490), Value("VALUE_491", 491),
    Value("VALUE_492", 492),   Value("VALUE_493", 493),   Value("VALUE_494", 494), Value("VALUE_495", 495),
    Value("VALUE_496", 496),   Value("VALUE_497", 497),   Value("VALUE_498", 498), Value("VALUE_499", 499),
    Value("VALUE_500", 500),   Value("VALUE_501", 501),   Value("VALUE_502", 502), Value("VALUE_503", 503),
    Value("VALUE_504", 504),   Value("VALUE_505", 505),   Value("VALUE_506", 506), Value("VALUE_507", 507),
    Value("VALUE_508", 508),   Value("VALUE_509", 509),   Value("VALUE_510", 510), Value("VALUE_511", 511),
    Value("VALUE_512", 512),   Value("VALUE_513", 513),   Value("VALUE_514", 514), Value("VALUE_515", 515),
    Value("VALUE_516", 516),   Value("VALUE_517", 517),   Value("VALUE_518", 518), Value("VALUE_519", 519),
    Value("VALUE_520", 520),   Value("VALUE_521", 521),   Value("VALUE_522", 522), Value("VALUE_523", 523),
    Value("VALUE_524", 524),   Value("VALUE_525", 525),   Value("VALUE_526", 526), Value("VALUE_527", 527),
    Value("VALUE_528", 528),   Value("VALUE_529", 529),   Value("VALUE_530", 530), Value("VALUE_531", 531),
    Value("VALUE_532", 532),   Value("VALUE_533", 533),   Value("VALUE_534", 534), Value("VALUE_535", 535),
    Value("VALUE_536", 536),   Value("VALUE_537", 537),   Value("VALUE_538", 538), Value("VALUE_539", 539),
    Value("VALUE_540", 540),   Value("VALUE_541", 541),   Value("VALUE_542", 542), Value("VALUE_543", 543),
    Value("VALUE_544", 544),   Value("VALUE_545", 545),   Value("VALUE_546", 546), Value("VALUE_547", 547),
    Value("VALUE_548", 548),   Value("VALUE_549", 549),   Value("VALUE_550", 550), Value("VALUE_551", 551),
    Value("VALUE_552", 552),   Value("VALUE_553", 553),   Value("VALUE_554", 554), Value("VALUE_555", 555),
    Value("VALUE_556", 556),   Value("VALUE_557", 557),   Value("VALUE_558", 558), Value("VALUE_559", 559),
    Value("VALUE_560", 560),   Value("VALUE_561", 561),   Value("VALUE_562", 562), Value("VALUE_563", 563),
    Value("VALUE_564", 564),   Value("VALUE_565", 565),   Value("VALUE_566", 566), Value("VALUE_567", 567),
    Value("NO_CHANGE", 568)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_RELEASE_WITH_NO_CHANGE = Enum(
    "SIG_SHOT_RELEASE_WITH_NO_CHANGE\0"
    "DEFAULT_SMALL\0"
    "DEFAULT_SWING\0"
    "DEFAULT_BIG\0"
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
    "VALUE_359\0"
    "VALUE_360\0"
    "VALUE_361\0"
    "VALUE_362\0"
    "VALUE_363\0"
    "VALUE_364\0"
    "VALUE_365\0"
    "VALUE_366\0"
    "VALUE_367\0"
    "VALUE_368\0"
    "VALUE_369\0"
    "VALUE_370\0"
    "VALUE_371\0"
    "VALUE_372\0"
    "VALUE_373\0"
    "VALUE_374\0"
    "VALUE_375\0"
    "VALUE_376\0"
    "VALUE_377\0"
    "VALUE_378\0"
    "VALUE_379\0"
    "VALUE_380\0"
    "VALUE_381\0"
    "VALUE_382\0"
    "VALUE_383\0"
    "VALUE_384\0"
    "VALUE_385\0"
    "VALUE_386\0"
    "VALUE_387\0"
    "VALUE_388\0"
    "VALUE_389\0"
    "VALUE_390\0"
    "VALUE_391\0"
    "VALUE_392\0"
    "VALUE_393\0"
    "VALUE_394\0"
    "VALUE_395\0"
    "VALUE_396\0"
    "VALUE_397\0"
    "VALUE_398\0"
    "VALUE_399\0"
    "VALUE_400\0"
    "VALUE_401\0"
    "VALUE_402\0"
    "VALUE_403\0"
    "VALUE_404\0"
    "VALUE_405\0"
    "VALUE_406\0"
    "VALUE_407\0"
    "VALUE_408\0"
    "VALUE_409\0"
    "VALUE_410\0"
    "VALUE_411\0"
    "VALUE_412\0"
    "VALUE_413\0"
    "VALUE_414\0"
    "VALUE_415\0"
    "VALUE_416\0"
    "VALUE_417\0"
    "VALUE_418\0"
    "VALUE_419\0"
    "VALUE_420\0"
    "VALUE_421\0"
    "VALUE_422\0"
    "VALUE_423\0"
    "VALUE_424\0"
    "VALUE_425\0"
    "VALUE_426\0"
    "VALUE_427\0"
    "VALUE_428\0"
    "VALUE_429\0"
    "VALUE_430\0"
    "VALUE_431\0"
    "VALUE_432\0"
    "VALUE_433\0"
    "VALUE_434\0"
    "VALUE_435\0"
    "VALUE_436\0"
    "VALUE_437\0"
    "VALUE_438\0"
    "VALUE_439\0"
    "VALUE_440\0"
    "VALUE_441\0"
    "VALUE_442\0"
    "VALUE_443\0"
    "VALUE_444\0"
    "VALUE_445\0"
    "VALUE_446\0"
    "VALUE_447\0"
    "VALUE_448\0"
    "VALUE_449\0"
    "VALUE_450\0"
    "VALUE_451\0"
    "VALUE_452\0"
    "VALUE_453\0"
    "VALUE_454\0"
    "VALUE_455\0"
    "VALUE_456\0"
    "VALUE_457\0"
    "VALUE_458\0"
    "VALUE_459\0"
    "VALUE_460\0"
    "VALUE_461\0"
    "VALUE_462\0"
    "VALUE_463\0"
    "VALUE_464\0"
    "VALUE_465\0"
    "VALUE_466\0"
    "VALUE_467\0"
    "VALUE_468\0"
    "VALUE_469\0"
    "VALUE_470\0"
    "VALUE_471\0"
    "VALUE_472\0"
    "VALUE_473\0"
    "VALUE_474\0"
    "VALUE_475\0"
    "VALUE_476\0"
    "VALUE_477\0"
    "VALUE_478\0"
    "VALUE_479\0"
    "VALUE_480\0"
    "VALUE_481\0"
    "VALUE_482\0"
    "VALUE_483\0"
    "VALUE_484\0"
    "VALUE_485\0"
    "VALUE_486\0"
    "VALUE_487\0"
    "VALUE_488\0"
    "VALUE_489\0"
    "VALUE_490\0"
    "VALUE_491\0"
    "VALUE_492\0"
    "VALUE_493\0"
    "VALUE_494\0"
    "VALUE_495\0"
    "VALUE_496\0"
    "VALUE_497\0"
    "VALUE_498\0"
    "VALUE_499\0"
    "VALUE_500\0"
    "VALUE_501\0"
    "VALUE_502\0"
    "VALUE_503\0"
    "VALUE_504\0"
    "VALUE_505\0"
    "VALUE_506\0"
    "VALUE_507\0"
    "VALUE_508\0"
    "VALUE_509\0"
    "VALUE_510\0"
    "VALUE_511\0"
    "VALUE_512\0"
    "VALUE_513\0"
    "VALUE_514\0"
    "VALUE_515\0"
    "VALUE_516\0"
    "VALUE_517\0"
    "VALUE_518\0"
    "VALUE_519\0"
    "VALUE_520\0"
    "VALUE_521\0"
    "VALUE_522\0"
    "VALUE_523\0"
    "VALUE_524\0"
    "VALUE_525\0"
    "VALUE_526\0"
    "VALUE_527\0"
    "VALUE_528\0"
    "VALUE_529\0"
    "VALUE_530\0"
    "VALUE_531\0"
    "VALUE_532\0"
    "VALUE_533\0"
    "VALUE_534\0"
    "VALUE_535\0"
    "VALUE_536\0"
    "VALUE_537\0"
    "VALUE_538\0"
    "VALUE_539\0"
    "VALUE_540\0"
    "VALUE_541\0"
    "VALUE_542\0"
    "VALUE_543\0"
    "VALUE_544\0"
    "VALUE_545\0"
    "VALUE_546\0"
    "VALUE_547\0"
    "VALUE_548\0"
    "VALUE_549\0"
    "VALUE_550\0"
    "VALUE_551\0"
    "VALUE_552\0"
    "VALUE_553\0"
    "VALUE_554\0"
    "VALUE_555\0"
    "VALUE_556\0"
    "VALUE_557\0"
    "VALUE_558\0"
    "VALUE_559\0"
    "VALUE_560\0"
    "VALUE_561\0"
    "VALUE_562\0"
    "VALUE_563\0"
    "VALUE_564\0"
    "VALUE_565\0"
    "VALUE_566\0"
    "VALUE_567\0"
    "NO_CHANGE\0",
    4, k_SIG_SHOT_RELEASE_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_SHOT_SIDE_HOP_WITH_NO_CHANGEValues[] = {Value("BASIC", 0),
                                                           Value("BASIC_2", 1),
                                                           Value("NORMAL", 2),
                                                           Value("NORMAL_2", 3),
                                                           Value("PRO", 4),
                                                           Value("PRO_2", 5),
                                                           Value("VALUE_6", 6),
                                                           Value("VALUE_7", 7),
                                                           Value("VALUE_8", 8),
                                                           Value("VALUE_9", 9),
                                                           Value("VALUE_10", 10),
                                                           Value("VALUE_11", 11),
                                                           Value("VALUE_12", 12),
                                                           Value("VALUE_13", 13),
                                                           Value("VALUE_14", 14),
                                                           Value("VALUE_15", 15),
                                                           Value("VALUE_16", 16),
                                                           Value("VALUE_17", 17),
                                                           Value("VALUE_18", 18),
                                                           Value("VALUE_19", 19),
                                                           Value("VALUE_20", 20),
                                                           Value("VALUE_21", 21),
                                                           Value("VALUE_22", 22),
                                                           Value("VALUE_23", 23),
                                                           Value("VALUE_24", 24),
                                                           Value("VALUE_25", 25),
                                                           Value("VALUE_26", 26),
                                                           Value("VALUE_27", 27),
                                                           Value("VALUE_28", 28),
                                                           Value("VALUE_29", 29),
                                                           Value("VALUE_30", 30),
                                                           Value("NORMAL_KWELD_1", 31),
                                                           Value("NORMAL_KWELD_2", 32),
                                                           Value("NORMAL_KWELD_3", 33),
                                                           Value("VALUE_34", 34),
                                                           Value("NO_CHANGE", 35)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_SIDE_HOP_WITH_NO_CHANGE = Enum(
    "SIG_SHOT_SIDE_HOP_WITH_NO_CHANGE\0"
    "BASIC\0"
    "BASIC_2\0"
    "NORMAL\0"
    "NORMAL_2\0"
    "PRO\0"
    "PRO_2\0"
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
    "NORMAL_KWELD_1\0"
    "NORMAL_KWELD_2\0"
    "NORMAL_KWELD_3\0"
    "VALUE_34\0"
    "NO_CHANGE\0",
    4, k_SIG_SHOT_SIDE_HOP_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_SHOT_SPIN_WITH_NO_CHANGEValues[] = {
    Value("BASIC", 0),     Value("BASIC_2", 1),         Value("NORMAL", 2),          Value("PRO", 3),
    Value("VALUE_4", 4),   Value("VALUE_5", 5),         Value("VALUE_6", 6),         Value("VALUE_7", 7),
    Value("VALUE_8", 8),   Value("VALUE_9", 9),         Value("VALUE_10", 10),       Value("VALUE_11", 11),
    Value("VALUE_12", 12), Value("NORMAL_KWELD_1", 13), Value("NORMAL_KWELD_2", 14), Value("NORMAL_KWELD_3", 15),
    Value("VALUE_16", 16), Value("NO_CHANGE", 17)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_SPIN_WITH_NO_CHANGE = Enum(
    "SIG_SHOT_SPIN_WITH_NO_CHANGE\0"
    "BASIC\0"
    "BASIC_2\0"
    "NORMAL\0"
    "PRO\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "VALUE_9\0"
    "VALUE_10\0"
    "VALUE_11\0"
    "VALUE_12\0"
    "NORMAL_KWELD_1\0"
    "NORMAL_KWELD_2\0"
    "NORMAL_KWELD_3\0"
    "VALUE_16\0"
    "NO_CHANGE\0",
    4, k_SIG_SHOT_SPIN_WITH_NO_CHANGEValues);

R::ENUMVALUE k_SIG_SHOT_JUMPERValues[] = {
    Value("DEFAULT_SMALL", 0), Value("DEFAULT_SWING", 1), Value("DEFAULT_BIG", 2), Value("VALUE_3", 3),
    Value("VALUE_4", 4),       Value("VALUE_5", 5),       Value("VALUE_6", 6),     Value("VALUE_7", 7),
    Value("VALUE_8", 8),       Value("VALUE_9", 9),       Value("VALUE_10", 10),   Value("VALUE_11", 11),
    Value("VALUE_12", 12),     Value("VALUE_13", 13),     Value("VALUE_14", 14),   Value("VALUE_15", 15),
    Value("VALUE_16", 16),     Value("VALUE_17", 17),     Value("VALUE_18", 18),   Value("VALUE_19", 19),
    Value("VALUE_20", 20),     Value("VALUE_21", 21),     Value("VALUE_22", 22),   Value("VALUE_23", 23),
    Value("VALUE_24", 24),     Value("VALUE_25", 25),     Value("VALUE_26", 26),   Value("VALUE_27", 27),
    Value("VALUE_28", 28),     Value("VALUE_29", 29),     Value("VALUE_30", 30),   Value("VALUE_31", 31),
    Value("VALUE_32", 32),     Value("VALUE_33", 33),     Value("VALUE_34", 34),   Value("VALUE_35", 35),
    Value("VALUE_36", 36),     Value("VALUE_37", 37),     Value("VALUE_38", 38),   Value("VALUE_39", 39),
    Value("VALUE_40", 40),     Value("VALUE_41", 41),     Value("VALUE_42", 42),   Value("VALUE_43", 43),
    Value("VALUE_44", 44),     Value("VALUE_45", 45),     Value("VALUE_46", 46),   Value("VALUE_47", 47),
    Value("VALUE_48", 48),     Value("VALUE_49", 49),     Value("VALUE_50", 50),   Value("VALUE_51", 51),
    Value("VALUE_52", 52),     Value("VALUE_53", 53),     Value("VALUE_54", 54),   Value("VALUE_55", 55),
    Value("VALUE_56", 56),     Value("VALUE_57", 57),     Value("VALUE_58", 58),   Value("VALUE_59", 59),
    Value("VALUE_60", 60),     Value("VALUE_61", 61),     Value("VALUE_62", 62),   Value("VALUE_63", 63),
    Value("VALUE_64", 64),     Value("VALUE_65", 65),     Value("VALUE_66", 66),   Value("VALUE_67", 67),
    Value("VALUE_68", 68),     Value("VALUE_69", 69),     Value("VALUE_70", 70),   Value("VALUE_71", 71),
    Value("VALUE_72", 72),     Value("VALUE_73", 73),     Value("VALUE_74", 74),   Value("VALUE_75", 75),
    Value("VALUE_76", 76),     Value("VALUE_77", 77),     Value("VALUE_78", 78),   Value("VALUE_79", 79),
    Value("VALUE_80", 80),     Value("VALUE_81", 81),     Value("VALUE_82", 82),   Value("VALUE_83", 83),
    Value("VALUE_84", 84),     Value("VALUE_85", 85),     Value("VALUE_86", 86),   Value("VALUE_87", 87),
    Value("VALUE_88", 88),     Value("VALUE_89", 89),     Value("VALUE_90", 90),   Value("VALUE_91", 91),
    Value("VALUE_92", 92),     Value("VALUE_93", 93),     Value("VALUE_94", 94),   Value("VALUE_95", 95),
    Value("VALUE_96", 96),     Value("VALUE_97", 97),     Value("VALUE_98", 98),   Value("VALUE_99", 99),
    Value("VALUE_100", 100),   Value("VALUE_101", 101),   Value("VALUE_102", 102), Value("VALUE_103", 103),
    Value("VALUE_104", 104),   Value("VALUE_105", 105),   Value("VALUE_106", 106), Value("VALUE_107", 107),
    Value("VALUE_108", 108),   Value("VALUE_109", 109),   Value("VALUE_110", 110), Value("VALUE_111", 111),
    Value("VALUE_112", 112),   Value("VALUE_113", 113),   Value("VALUE_114", 114), Value("VALUE_115", 115),
    Value("VALUE_116", 116),   Value("VALUE_117", 117),   Value("VALUE_118", 118), Value("VALUE_119", 119),
    Value("VALUE_120", 120),   Value("VALUE_121", 121),   Value("VALUE_122", 122), Value("VALUE_123", 123),
    Value("VALUE_124", 124),   Value("VALUE_125", 125),   Value("VALUE_126", 126), Value("VALUE_127", 127),
    Value("VALUE_128", 128),   Value("VALUE_129", 129),   Value("VALUE_130", 130), Value("VALUE_131", 131),
    Value("VALUE_132", 132),   Value("VALUE_133", 133),   Value("VALUE_134", 134), Value("VALUE_135", 135),
    Value("VALUE_136", 136),   Value("VALUE_137", 137),   Value("VALUE_138", 138), Value("VALUE_139", 139),
    Value("VALUE_140", 140),   Value("VALUE_141", 141),   Value("VALUE_142", 142), Value("VALUE_143", 143),
    Value("VALUE_144", 144),   Value("VALUE_145", 145),   Value("VALUE_146", 146), Value("VALUE_147", 147),
    Value("VALUE_148", 148),   Value("VALUE_149", 149),   Value("VALUE_150", 150), Value("VALUE_151", 151),
    Value("VALUE_152", 152),   Value("VALUE_153", 153),   Value("VALUE_154", 154), Value("VALUE_155", 155),
    Value("VALUE_156", 156),   Value("VALUE_157", 157),   Value("VALUE_158", 158), Value("VALUE_159", 159),
    Value("VALUE_160", 160),   Value("VALUE_161", 161),   Value("VALUE_162", 162), Value("VALUE_163", 163),
    Value("VALUE_164", 164),   Value("VALUE_165", 165),   Value("VALUE_166", 166), Value("VALUE_167", 167),
    Value("VALUE_168", 168),   Value("VALUE_169", 169),   Value("VALUE_170", 170), Value("VALUE_171", 171),
    Value("VALUE_172", 172),   Value("VALUE_173", 173),   Value("VALUE_174", 174), Value("VALUE_175", 175),
    Value("VALUE_176", 176),   Value("VALUE_177", 177),   Value("VALUE_178", 178), Value("VALUE_179", 179),
    Value("VALUE_180", 180),   Value("VALUE_181", 181),   Value("VALUE_182", 182), Value("VALUE_183", 183),
    Value("VALUE_184", 184),   Value("VALUE_185", 185),   Value("VALUE_186", 186), Value("VALUE_187", 187),
    Value("VALUE_188", 188),   Value("VALUE_189", 189),   Value("VALUE_190", 190), Value("VALUE_191", 191),
    Value("VALUE_192", 192),   Value("VALUE_193", 193),   Value("VALUE_194", 194), Value("VALUE_195", 195),
    Value("VALUE_196", 196),   Value("VALUE_197", 197),   Value("VALUE_198", 198), Value("VALUE_199", 199),
    Value("VALUE_200", 200),   Value("VALUE_201", 201),   Value("VALUE_202", 202), Value("VALUE_203", 203),
    Value("VALUE_204", 204),   Value("VALUE_205", 205),   Value("VALUE_206", 206), Value("VALUE_207", 207),
    Value("VALUE_208", 208),   Value("VALUE_209", 209),   Value("VALUE_210", 210), Value("VALUE_211", 211),
    Value("VALUE_212", 212),   Value("VALUE_213", 213),   Value("VALUE_214", 214), Value("VALUE_215", 215),
    Value("VALUE_216", 216),   Value("VALUE_217", 217),   Value("VALUE_218", 218), Value("VALUE_219", 219),
    Value("VALUE_220", 220),   Value("VALUE_221", 221),   Value("VALUE_222", 222), Value("VALUE_223", 223),
    Value("VALUE_224", 224),   Value("VALUE_225", 225),   Value("VALUE_226", 226), Value("VALUE_227", 227),
    Value("VALUE_228", 228),   Value("VALUE_229", 229),   Value("VALUE_230", 230), Value("VALUE_231", 231),
    Value("VALUE_232", 232),   Value("VALUE_233", 233),   Value("VALUE_234", 234), Value("VALUE_235", 235),
    Value("VALUE_236", 236),   Value("VALUE_237", 237),   Value("VALUE_238", 238), Value("VALUE_239", 239),
    Value("VALUE_240", 240),   Value("VALUE_241", 241),   Value("VALUE_242", 242), Value("VALUE_243", 243),
    Value("VALUE_244", 244),   Value("VALUE_245", 245),   Value("VALUE_246", 246), Value("VALUE_247", 247),
    Value("VALUE_248", 248),   Value("VALUE_249", 249),   Value("VALUE_250", 250), Value("VALUE_251", 251),
    Value("VALUE_252", 252),   Value("VALUE_253", 253),   Value("VALUE_254", 254), Value("VALUE_255", 255),
    Value("VALUE_256", 256),   Value("VALUE_257", 257),   Value("VALUE_258", 258), Value("VALUE_259", 259),
    Value("VALUE_260", 260),   Value("VALUE_261", 261),   Value("VALUE_262", 262), Value("VALUE_263", 263),
    Value("VALUE_264", 264),   Value("VALUE_265", 265),   Value("VALUE_266", 266), Value("VALUE_267", 267),
    Value("VALUE_268", 268),   Value("VALUE_269", 269),   Value("VALUE_270", 270), Value("VALUE_271", 271),
    Value("VALUE_272", 272),   Value("VALUE_273", 273),   Value("VALUE_274", 274), Value("VALUE_275", 275),
    Value("VALUE_276", 276),   Value("VALUE_277", 277),   Value("VALUE_278", 278), Value("VALUE_279", 279),
    Value("VALUE_280", 280),   Value("VALUE_281", 281),   Value("VALUE_282", 282), Value("VALUE_283", 283),
    Value("VALUE_284", 284),   Value("VALUE_285", 285),   Value("VALUE_286", 286), Value("VALUE_287", 287),
    Value("VALUE_288", 288),   Value("VALUE_289", 289),   Value("VALUE_290", 290), Value("VALUE_291", 291),
    Value("VALUE_292", 292),   Value("VALUE_293", 293),   Value("VALUE_294", 294), Value("VALUE_295", 295),
    Value("VALUE_296", 296),   Value("VALUE_297", 297),   Value("VALUE_298", 298), Value("VALUE_299", 299),
    Value("VALUE_300", 300),   Value("VALUE_301", 301),   Value("VALUE_302", 302), Value("VALUE_303", 303),
    Value("VALUE_304", 304),   Value("VALUE_305", 305),   Value("VALUE_306", 306), Value("VALUE_307", 307),
    Value("VALUE_308", 308),   Value("VALUE_309", 309),   Value("VALUE_310", 310), Value("VALUE_311", 311),
    Value("VALUE_312", 312),   Value("VALUE_313", 313),   Value("VALUE_314", 314), Value("VALUE_315", 315),
    Value("VALUE_316", 316),   Value("VALUE_317", 317),   Value("VALUE_318", 318), Value("VALUE_319", 319),
    Value("VALUE_320", 320),   Value("VALUE_321", 321),   Value("VALUE_322", 322), Value("VALUE_323", 323),
    Value("VALUE_324", 324),   Value("VALUE_325", 325),   Value("VALUE_326", 326), Value("VALUE_327", 327),
    Value("VALUE_328", 328),   Value("VALUE_329", 329),   Value("VALUE_330", 330), Value("VALUE_331", 331),
    Value("VALUE_332", 332),   Value("VALUE_333", 333),   Value("VALUE_334", 334), Value("VALUE_335", 335),
    Value("VALUE_336", 336),   Value("VALUE_337", 337),   Value("VALUE_338", 338), Value("VALUE_339", 339),
    Value("VALUE_340", 340),   Value("VALUE_341", 341),   Value("VALUE_342", 342), Value("VALUE_343", 343),
    Value("VALUE_344", 344),   Value("VALUE_345", 345),   Value("VALUE_346", 346), Value("VALUE_347", 347),
    Value("VALUE_348", 348),   Value("VALUE_349", 349),   Value("VALUE_350", 350), Value("VALUE_351", 351),
    Value("VALUE_352", 352),   Value("VALUE_353", 353),   Value("VALUE_354", 354), Value("VALUE_355", 355),
    Value("VALUE_356", 356),   Value("VALUE_357", 357),   Value("VALUE_358", 358), Value("VALUE_359", 359),
    Value("VALUE_360", 360),   Value("VALUE_361", 361),   Value("VALUE_362", 362), Value("VALUE_363", 363),
    Value("VALUE_364", 364),   Value("VALUE_365", 365),   Value("VALUE_366", 366), Value("VALUE_367", 367),
    Value("VALUE_368", 368),   Value("VALUE_369", 369),   Value("VALUE_370", 370), Value("VALUE_371", 371),
    Value("VALUE_372", 372),   Value("VALUE_373", 373),   Value("VALUE_374", 374), Value("VALUE_375", 375),
    Value("VALUE_376", 376),   Value("VALUE_377", 377),   Value("VALUE_378", 378), Value("VALUE_379", 379),
    Value("VALUE_380", 380),   Value("VALUE_381", 381),   Value("VALUE_382", 382), Value("VALUE_383", 383),
    Value("VALUE_384", 384),   Value("VALUE_385", 385),   Value("VALUE_386", 386), Value("VALUE_387", 387),
    Value("VALUE_388", 388),   Value("VALUE_389", 389),   Value("VALUE_390", 390), Value("VALUE_391", 391),
    Value("VALUE_392", 392),   Value("VALUE_393", 393),   Value("VALUE_394", 394), Value("VALUE_395", 395),
    Value("VALUE_396", 396),   Value("VALUE_397", 397),   Value("VALUE_398", 398), Value("VALUE_399", 399),
    Value("VALUE_400", 400),   Value("VALUE_401", 401),   Value("VALUE_402", 402), Value("VALUE_403", 403),
    Value("VALUE_404", 404),   Value("VALUE_405", 405),   Value("VALUE_406", 406), Value("VALUE_407", 407),
    Value("VALUE_408", 408),   Value("VALUE_409", 409),   Value("VALUE_410", 410), Value("VALUE_411", 411),
    Value("VALUE_412", 412),   Value("VALUE_413", 413),   Value("VALUE_414", 414), Value("VALUE_415", 415),
    Value("VALUE_416", 416),   Value("VALUE_417", 417),   Value("VALUE_418", 418), Value("VALUE_419", 419),
    Value("VALUE_420", 420),   Value("VALUE_421", 421),   Value("VALUE_422", 422), Value("VALUE_423", 423),
    Value("VALUE_424", 424),   Value("VALUE_425", 425),   Value("VALUE_426", 426), Value("VALUE_427", 427),
    Value("VALUE_428", 428),   Value("VALUE_429", 429),   Value("VALUE_430", 430), Value("VALUE_431", 431),
    Value("VALUE_432", 432),   Value("VALUE_433", 433),   Value("VALUE_434", 434), Value("VALUE_435", 435),
    Value("VALUE_436", 436),   Value("VALUE_437", 437),   Value("VALUE_438", 438), Value("VALUE_439", 439),
    Value("VALUE_440", 440),   Value("VALUE_441", 441),   Value("VALUE_442", 442), Value("VALUE_443", 443),
    Value("VALUE_444", 444),   Value("VALUE_445", 445),   Value("VALUE_446", 446), Value("VALUE_447", 447),
    Value("VALUE_448", 448),   Value("VALUE_449", 449),   Value("VALUE_450", 450), Value("VALUE_451", 451),
    Value("VALUE_452", 452),   Value("VALUE_453", 453),   Value("VALUE_454", 454), Value("VALUE_455", 455),
    Value("VALUE_456", 456),   Value("VALUE_457", 457),   Value("VALUE_458", 458), Value("VALUE_459", 459),
    Value("VALUE_460", 460),   Value("VALUE_461", 461),   Value("VALUE_462", 462), Value("VALUE_463", 463),
    Value("VALUE_464", 464),   Value("VALUE_465", 465),   Value("VALUE_466", 466), Value("VALUE_467", 467),
    Value("VALUE_468", 468),   Value("VALUE_469", 469),   Value("VALUE_470", 470), Value("VALUE_471", 471),
    Value("VALUE_472", 472),   Value("VALUE_473", 473),   Value("VALUE_474", 474), Value("VALUE_475", 475),
    Value("VALUE_476", 476),   Value("VALUE_477", 477),   Value("VALUE_478", 478), Value("VALUE_479", 479),
    Value("VALUE_480", 480),   Value("VALUE_481", 481),   Value("VALUE_482", 482), Value("VALUE_483", 483),
    Value("VALUE_484", 484),   Value("VALUE_485", 485),   Value("VALUE_486", 486), Value("VALUE_487", 487),
    Value("VALUE_488", 488),   Value("VALUE_489", 489),   Value("VALUE_490", 490), Value("VALUE_491", 491),
    Value("VALUE_492", 492),   Value("VALUE_493", 493),   Value("VALUE_494", 494), Value("VALUE_495", 495),
    Value("VALUE_496", 496),   Value("VALUE_497", 497),   Value("VALUE_498", 498), Value("VALUE_499", 499),
    Value("VALUE_500", 500),   Value("VALUE_501", 501),   Value("VALUE_502", 502), Value("VALUE_503", 503),
    Value("VALUE_504", 504),   Value("VALUE_505", 505),   Value("VALUE_506", 506), Value("VALUE_507", 507),
    Value("VALUE_508", 508),   Value("VALUE_509", 509),   Value("VALUE_510", 510), Value("VALUE_511", 511),
    Value("VALUE_512", 512),   Value("VALUE_513", 513),   Value("VALUE_514", 514), Value("VALUE_515", 515),
    Value("VALUE_516", 516),   Value("VALUE_517", 517),   Value("VALUE_518", 518), Value("VALUE_519", 519),
    Value("VALUE_520", 520),   Value("VALUE_521", 521),   Value("VALUE_522", 522), Value("VALUE_523", 523),
    Value("VALUE_524", 524),   Value("VALUE_525", 525),   Value("VALUE_526", 526), Value("VALUE_527", 527),
    Value("VALUE_528", 528),   Value("VALUE_529", 529),   Value("VALUE_530", 530), Value("VALUE_531", 531),
    Value("VALUE_532", 532),   Value("VALUE_533", 533),   Value("VALUE_534", 534), Value("VALUE_535", 535),
    Value("VALUE_536", 536),   Value("VALUE_537", 537),   Value("VALUE_538", 538), Value("VALUE_539", 539),
    Value("VALUE_540", 540),   Value("VALUE_541", 541),   Value("VALUE_542", 542), Value("VALUE_543", 543),
    Value("VALUE_544", 544),   Value("VALUE_545", 545),   Value("VALUE_546", 546), Value("VALUE_547", 547),
    Value("VALUE_548", 548),   Value("VALUE_549", 549),   Value("VALUE_550", 550), Value("VALUE_551", 551),
    Value("VALUE_552", 552),   Value("VALUE_553", 553),   Value("VALUE_554", 554), Value("VALUE_555", 555),
    Value("VALUE_556", 556),   Value("VALUE_557", 557),   Value("VALUE_558", 558), Value("VALUE_559", 559),
    Value("VALUE_560", 560),   Value("VALUE_561", 561),   Value("VALUE_562", 562), Value("VALUE_563", 563),
    Value("VALUE_564", 564),   Value("VALUE_565", 565),   Value("VALUE_566", 566), Value("VALUE_567", 567)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_JUMPER = Enum(
    "SIG_SHOT_JUMPER\0"
    "DEFAULT_SMALL\0"
    "DEFAULT_SWING\0"
    "DEFAULT_BIG\0"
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
    "VALUE_359\0"
    "VALUE_360\0"
    "VALUE_361\0"
    "VALUE_362\0"
    "VALUE_363\0"
    "VALUE_364\0"
    "VALUE_365\0"
    "VALUE_366\0"
    "VALUE_367\0"
    "VALUE_368\0"
    "VALUE_369\0"
    "VALUE_370\0"
    "VALUE_371\0"
    "VALUE_372\0"
    "VALUE_373\0"
    "VALUE_374\0"
    "VALUE_375\0"
    "VALUE_376\0"
    "VALUE_377\0"
    "VALUE_378\0"
    "VALUE_379\0"
    "VALUE_380\0"
    "VALUE_381\0"
    "VALUE_382\0"
    "VALUE_383\0"
    "VALUE_384\0"
    "VALUE_385\0"
    "VALUE_386\0"
    "VALUE_387\0"
    "VALUE_388\0"
    "VALUE_389\0"
    "VALUE_390\0"
    "VALUE_391\0"
    "VALUE_392\0"
    "VALUE_393\0"
    "VALUE_394\0"
    "VALUE_395\0"
    "VALUE_396\0"
    "VALUE_397\0"
    "VALUE_398\0"
    "VALUE_399\0"
    "VALUE_400\0"
    "VALUE_401\0"
    "VALUE_402\0"
    "VALUE_403\0"
    "VALUE_404\0"
    "VALUE_405\0"
    "VALUE_406\0"
    "VALUE_407\0"
    "VALUE_408\0"
    "VALUE_409\0"
    "VALUE_410\0"
    "VALUE_411\0"
    "VALUE_412\0"
    "VALUE_413\0"
    "VALUE_414\0"
    "VALUE_415\0"
    "VALUE_416\0"
    "VALUE_417\0"
    "VALUE_418\0"
    "VALUE_419\0"
    "VALUE_420\0"
    "VALUE_421\0"
    "VALUE_422\0"
    "VALUE_423\0"
    "VALUE_424\0"
    "VALUE_425\0"
    "VALUE_426\0"
    "VALUE_427\0"
    "VALUE_428\0"
    "VALUE_429\0"
    "VALUE_430\0"
    "VALUE_431\0"
    "VALUE_432\0"
    "VALUE_433\0"
    "VALUE_434\0"
    "VALUE_435\0"
    "VALUE_436\0"
    "VALUE_437\0"
    "VALUE_438\0"
    "VALUE_439\0"
    "VALUE_440\0"
    "VALUE_441\0"
    "VALUE_442\0"
    "VALUE_443\0"
    "VALUE_444\0"
    "VALUE_445\0"
    "VALUE_446\0"
    "VALUE_447\0"
    "VALUE_448\0"
    "VALUE_449\0"
    "VALUE_450\0"
    "VALUE_451\0"
    "VALUE_452\0"
    "VALUE_453\0"
    "VALUE_454\0"
    "VALUE_455\0"
    "VALUE_456\0"
    "VALUE_457\0"
    "VALUE_458\0"
    "VALUE_459\0"
    "VALUE_460\0"
    "VALUE_461\0"
    "VALUE_462\0"
    "VALUE_463\0"
    "VALUE_464\0"
    "VALUE_465\0"
    "VALUE_466\0"
    "VALUE_467\0"
    "VALUE_468\0"
    "VALUE_469\0"
    "VALUE_470\0"
    "VALUE_471\0"
    "VALUE_472\0"
    "VALUE_473\0"
    "VALUE_474\0"
    "VALUE_475\0"
    "VALUE_476\0"
    "VALUE_477\0"
    "VALUE_478\0"
    "VALUE_479\0"
    "VALUE_480\0"
    "VALUE_481\0"
    "VALUE_482\0"
    "VALUE_483\0"
    "VALUE_484\0"
    "VALUE_485\0"
    "VALUE_486\0"
    "VALUE_487\0"
    "VALUE_488\0"
    "VALUE_489\0"
    "VALUE_490\0"
    "VALUE_491\0"
    "VALUE_492\0"
    "VALUE_493\0"
    "VALUE_494\0"
    "VALUE_495\0"
    "VALUE_496\0"
    "VALUE_497\0"
    "VALUE_498\0"
    "VALUE_499\0"
    "VALUE_500\0"
    "VALUE_501\0"
    "VALUE_502\0"
    "VALUE_503\0"
    "VALUE_504\0"
    "VALUE_505\0"
    "VALUE_506\0"
    "VALUE_507\0"
    "VALUE_508\0"
    "VALUE_509\0"
    "VALUE_510\0"
    "VALUE_511\0"
    "VALUE_512\0"
    "VALUE_513\0"
    "VALUE_514\0"
    "VALUE_515\0"
    "VALUE_516\0"
    "VALUE_517\0"
    "VALUE_518\0"
    "VALUE_519\0"
    "VALUE_520\0"
    "VALUE_521\0"
    "VALUE_522\0"
    "VALUE_523\0"
    "VALUE_524\0"
    "VALUE_525\0"
    "VALUE_526\0"
    "VALUE_527\0"
    "VALUE_528\0"
    "VALUE_529\0"
    "VALUE_530\0"
    "VALUE_531\0"
    "VALUE_532\0"
    "VALUE_533\0"
    "VALUE_534\0"
    "VALUE_535\0"
    "VALUE_536\0"
    "VALUE_537\0"
    "VALUE_538\0"
    "VALUE_539\0"
    "VALUE_540\0"
    "VALUE_541\0"
    "VALUE_542\0"
    "VALUE_543\0"
    "VALUE_544\0"
    "VALUE_545\0"
    "VALUE_546\0"
    "VALUE_547\0"
    "VALUE_548\0"
    "VALUE_549\0"
    "VALUE_550\0"
    "VALUE_551\0"
    "VALUE_552\0"
    "VALUE_553\0"
    "VALUE_554\0"
    "VALUE_555\0"
    "VALUE_556\0"
    "VALUE_557\0"
    "VALUE_558\0"
    "VALUE_559\0"
    "VALUE_560\0"
    "VALUE_561\0"
    "VALUE_562\0"
    "VALUE_563\0"
    "VALUE_564\0"
    "VALUE_565\0"
    "VALUE_566\0"
    "VALUE_567\0",
    4, k_SIG_SHOT_JUMPERValues);

R::ENUMVALUE k_SIG_SHOT_RELEASEValues[] = {
    Value("DEFAULT_SMALL", 0), Value("DEFAULT_SWING", 1), Value("DEFAULT_BIG", 2), Value("VALUE_3", 3),
    Value("VALUE_4", 4),       Value("VALUE_5", 5),       Value("VALUE_6", 6),     Value("VALUE_7", 7),
    Value("VALUE_8", 8),       Value("VALUE_9", 9),       Value("VALUE_10", 10),   Value("VALUE_11", 11),
    Value("VALUE_12", 12),     Value("VALUE_13", 13),     Value("VALUE_14", 14),   Value("VALUE_15", 15),
    Value("VALUE_16", 16),     Value("VALUE_17", 17),     Value("VALUE_18", 18),   Value("VALUE_19", 19),
    Value("VALUE_20", 20),     Value("VALUE_21", 21),     Value("VALUE_22", 22),   Value("VALUE_23", 23),
    Value("VALUE_24", 24),     Value("VALUE_25", 25),     Value("VALUE_26", 26),   Value("VALUE_27", 27),
    Value("VALUE_28", 28),     Value("VALUE_29", 29),     Value("VALUE_30", 30),   Value("VALUE_31", 31),
    Value("VALUE_32", 32),     Value("VALUE_33", 33),     Value("VALUE_34", 34),   Value("VALUE_35", 35),
    Value("VALUE_36", 36),     Value("VALUE_37", 37),     Value("VALUE_38", 38),   Value("VALUE_39", 39),
    Value("VALUE_40", 40),     Value("VALUE_41", 41),     Value("VALUE_42", 42),   Value("VALUE_43", 43),
    Value("VALUE_44", 44),     Value("VALUE_45", 45),     Value("VALUE_46", 46),   Value("VALUE_47", 47),
    Value("VALUE_48", 48),     Value("VALUE_49", 49),     Value("VALUE_50", 50),   Value("VALUE_51", 51),
    Value("VALUE_52", 52),     Value("VALUE_53", 53),     Value("VALUE_54", 54),   Value("VALUE_55", 55),
    Value("VALUE_56", 56),     Value("VALUE_57", 57),     Value("VALUE_58", 58),   Value("VALUE_59", 59),
    Value("VALUE_60", 60),     Value("VALUE_61", 61),     Value("VALUE_62", 62),   Value("VALUE_63", 63),
    Value("VALUE_64", 64),     Value("VALUE_65", 65),     Value("VALUE_66", 66),   Value("VALUE_67", 67),
    Value("VALUE_68", 68),     Value("VALUE_69", 69),     Value("VALUE_70", 70),   Value("VALUE_71", 71),
    Value("VALUE_72", 72),     Value("VALUE_73", 73),     Value("VALUE_74", 74),   Value("VALUE_75", 75),
    Value("VALUE_76", 76),     Value("VALUE_77", 77),     Value("VALUE_78", 78),   Value("VALUE_79", 79),
    Value("VALUE_80", 80),     Value("VALUE_81", 81),     Value("VALUE_82", 82),   Value("VALUE_83", 83),
    Value("VALUE_84", 84),     Value("VALUE_85", 85),     Value("VALUE_86", 86),   Value("VALUE_87", 87),
    Value("VALUE_88", 88),     Value("VALUE_89", 89),     Value("VALUE_90", 90),   Value("VALUE_91", 91),
    Value("VALUE_92", 92),     Value("VALUE_93", 93),     Value("VALUE_94", 94),   Value("VALUE_95", 95),
    Value("VALUE_96", 96),     Value("VALUE_97", 97),     Value("VALUE_98", 98),   Value("VALUE_99", 99),
    Value("VALUE_100", 100),   Value("VALUE_101", 101),   Value("VALUE_102", 102), Value("VALUE_103", 103),
    Value("VALUE_104", 104),   Value("VALUE_105", 105),   Value("VALUE_106", 106), Value("VALUE_107", 107),
    Value("VALUE_108", 108),   Value("VALUE_109", 109),   Value("VALUE_110", 110), Value("VALUE_111", 111),
    Value("VALUE_112", 112),   Value("VALUE_113", 113),   Value("VALUE_114", 114), Value("VALUE_115", 115),
    Value("VALUE_116", 116),   Value("VALUE_117", 117),   Value("VALUE_118", 118), Value("VALUE_119", 119),
    Value("VALUE_120", 120),   Value("VALUE_121", 121),   Value("VALUE_122", 122), Value("VALUE_123", 123),
    Value("VALUE_124", 124),   Value("VALUE_125", 125),   Value("VALUE_126", 126), Value("VALUE_127", 127),
    Value("VALUE_128", 128),   Value("VALUE_129", 129),   Value("VALUE_130", 130), Value("VALUE_131", 131),
    Value("VALUE_132", 132),   Value("VALUE_133", 133),   Value("VALUE_134", 134), Value("VALUE_135", 135),
    Value("VALUE_136", 136),   Value("VALUE_137", 137),   Value("VALUE_138", 138), Value("VALUE_139", 139),
    Value("VALUE_140", 140),   Value("VALUE_141", 141),   Value("VALUE_142", 142), Value("VALUE_143", 143),
    Value("VALUE_144", 144),   Value("VALUE_145", 145),   Value("VALUE_146", 146), Value("VALUE_147", 147),
    Value("VALUE_148", 148),   Value("VALUE_149", 149),   Value("VALUE_150", 150), Value("VALUE_151", 151),
    Value("VALUE_152", 152),   Value("VALUE_153", 153),   Value("VALUE_154", 154), Value("VALUE_155", 155),
    Value("VALUE_156", 156),   Value("VALUE_157", 157),   Value("VALUE_158", 158), Value("VALUE_159", 159),
    Value("VALUE_160", 160),   Value("VALUE_161", 161),   Value("VALUE_162", 162), Value("VALUE_163", 163),
    Value("VALUE_164", 164),   Value("VALUE_165", 165),   Value("VALUE_166", 166), Value("VALUE_167", 167),
    Value("VALUE_168", 168),   Value("VALUE_169", 169),   Value("VALUE_170", 170), Value("VALUE_171", 171),
    Value("VALUE_172", 172),   Value("VALUE_173", 173),   Value("VALUE_174", 174), Value("VALUE_175", 175),
    Value("VALUE_176", 176),   Value("VALUE_177", 177),   Value("VALUE_178", 178), Value("VALUE_179", 179),
    Value("VALUE_180", 180),   Value("VALUE_181", 181),   Value("VALUE_182", 182), Value("VALUE_183", 183),
    Value("VALUE_184", 184),   Value("VALUE_185", 185),   Value("VALUE_186", 186), Value("VALUE_187", 187),
    Value("VALUE_188", 188),   Value("VALUE_189", 189),   Value("VALUE_190", 190), Value("VALUE_191", 191),
    Value("VALUE_192", 192),   Value("VALUE_193", 193),   Value("VALUE_194", 194), Value("VALUE_195", 195),
    Value("VALUE_196", 196),   Value("VALUE_197", 197),   Value("VALUE_198", 198), Value("VALUE_199", 199),
    Value("VALUE_200", 200),   Value("VALUE_201", 201),   Value("VALUE_202", 202), Value("VALUE_203", 203),
    Value("VALUE_204", 204),   Value("VALUE_205", 205),   Value("VALUE_206", 206), Value("VALUE_207", 207),
    Value("VALUE_208", 208),   Value("VALUE_209", 209),   Value("VALUE_210", 210), Value("VALUE_211", 211),
    Value("VALUE_212", 212),   Value("VALUE_213", 213),   Value("VALUE_214", 214), Value("VALUE_215", 215),
    Value("VALUE_216", 216),   Value("VALUE_217", 217),   Value("VALUE_218", 218), Value("VALUE_219", 219),
    Value("VALUE_220", 220),   Value("VALUE_221", 221),   Value("VALUE_222", 222), Value("VALUE_223", 223),
    Value("VALUE_224", 224),   Value("VALUE_225", 225),   Value("VALUE_226", 226), Value("VALUE_227", 227),
    Value("VALUE_228", 228),   Value("VALUE_229", 229),   Value("VALUE_230", 230), Value("VALUE_231", 231),
    Value("VALUE_232", 232),   Value("VALUE_233", 233),   Value("VALUE_234", 234), Value("VALUE_235", 235),
    Value("VALUE_236", 236),   Value("VALUE_237", 237),   Value("VALUE_238", 238), Value("VALUE_239", 239),
    Value("VALUE_240", 240),   Value("VALUE_241", 241),   Value("VALUE_242", 242), Value("VALUE_243", 243),
    Value("VALUE_244", 244),   Value("VALUE_245", 245),   Value("VALUE_246", 246), Value("VALUE_247", 247),
    Value("VALUE_248", 248),   Value("VALUE_249", 249),   Value("VALUE_250", 250), Value("VALUE_251", 251),
    Value("VALUE_252", 252),   Value("VALUE_253", 253),   Value("VALUE_254", 254), Value("VALUE_255", 255),
    Value("VALUE_256", 256),   Value("VALUE_257", 257),   Value("VALUE_258", 258), Value("VALUE_259", 259),
    Value("VALUE_260", 260),   Value("VALUE_261", 261),   Value("VALUE_262", 262), Value("VALUE_263", 263),
    Value("VALUE_264", 264),   Value("VALUE_265", 265),   Value("VALUE_266", 266), Value("VALUE_267", 267),
    Value("VALUE_268", 268),   Value("VALUE_269", 269),   Value("VALUE_270", 270), Value("VALUE_271", 271),
    Value("VALUE_272", 272),   Value("VALUE_273", 273),   Value("VALUE_274", 274), Value("VALUE_275", 275),
    Value("VALUE_276", 276),   Value("VALUE_277", 277),   Value("VALUE_278", 278), Value("VALUE_279", 279),
    Value("VALUE_280", 280),   Value("VALUE_281", 281),   Value("VALUE_282", 282), Value("VALUE_283", 283),
    Value("VALUE_284", 284),   Value("VALUE_285", 285),   Value("VALUE_286", 286), Value("VALUE_287", 287),
    Value("VALUE_288", 288),   Value("VALUE_289", 289),   Value("VALUE_290", 290), Value("VALUE_291", 291),
    Value("VALUE_292", 292),   Value("VALUE_293", 293),   Value("VALUE_294", 294), Value("VALUE_295", 295),
    Value("VALUE_296", 296),   Value("VALUE_297", 297),   Value("VALUE_298", 298), Value("VALUE_299", 299),
    Value("VALUE_300", 300),   Value("VALUE_301", 301),   Value("VALUE_302", 302), Value("VALUE_303", 303),
    Value("VALUE_304", 304),   Value("VALUE_305", 305),   Value("VALUE_306", 306), Value("VALUE_307", 307),
    Value("VALUE_308", 308),   Value("VALUE_309", 309),   Value("VALUE_310", 310), Value("VALUE_311", 311),
    Value("VALUE_312", 312),   Value("VALUE_313", 313),   Value("VALUE_314", 314), Value("VALUE_315", 315),
    Value("VALUE_316", 316),   Value("VALUE_317", 317),   Value("VALUE_318", 318), Value("VALUE_319", 319),
    Value("VALUE_320", 320),   Value("VALUE_321", 321),   Value("VALUE_322", 322), Value("VALUE_323", 323),
    Value("VALUE_324", 324),   Value("VALUE_325", 325),   Value("VALUE_326", 326), Value("VALUE_327", 327),
    Value("VALUE_328", 328),   Value("VALUE_329", 329),   Value("VALUE_330", 330), Value("VALUE_331", 331),
    Value("VALUE_332", 332),   Value("VALUE_333", 333),   Value("VALUE_334", 334), Value("VALUE_335", 335),
    Value("VALUE_336", 336),   Value("VALUE_337", 337),   Value("VALUE_338", 338), Value("VALUE_339", 339),
    Value("VALUE_340", 340),   Value("VALUE_341", 341),   Value("VALUE_342", 342), Value("VALUE_343", 343),
    Value("VALUE_344", 344),   Value("VALUE_345", 345),   Value("VALUE_346", 346), Value("VALUE_347", 347),
    Value("VALUE_348", 348),   Value("VALUE_349", 349),   Value("VALUE_350", 350), Value("VALUE_351", 351),
    Value("VALUE_352", 352),   Value("VALUE_353", 353),   Value("VALUE_354", 354), Value("VALUE_355", 355),
    Value("VALUE_356", 356),   Value("VALUE_357", 357),   Value("VALUE_358", 358), Value("VALUE_359", 359),
    Value("VALUE_360", 360),   Value("VALUE_361", 361),   Value("VALUE_362", 362), Value("VALUE_363", 363),
    Value("VALUE_364", 364),   Value("VALUE_365", 365),   Value("VALUE_366", 366), Value("VALUE_367", 367),
    Value("VALUE_368", 368),   Value("VALUE_369", 369),   Value("VALUE_370", 370), Value("VALUE_371", 371),
    Value("VALUE_372", 372),   Value("VALUE_373", 373),   Value("VALUE_374", 374), Value("VALUE_375", 375),
    Value("VALUE_376", 376),   Value("VALUE_377", 377),   Value("VALUE_378", 378), Value("VALUE_379", 379),
    Value("VALUE_380", 380),   Value("VALUE_381", 381),   Value("VALUE_382", 382), Value("VALUE_383", 383),
    Value("VALUE_384", 384),   Value("VALUE_385", 385),   Value("VALUE_386", 386), Value("VALUE_387", 387),
    Value("VALUE_388", 388),   Value("VALUE_389", 389),   Value("VALUE_390", 390), Value("VALUE_391", 391),
    Value("VALUE_392", 392),   Value("VALUE_393", 393),   Value("VALUE_394", 394), Value("VALUE_395", 395),
    Value("VALUE_396", 396),   Value("VALUE_397", 397),   Value("VALUE_398", 398), Value("VALUE_399", 399),
    Value("VALUE_400", 400),   Value("VALUE_401", 401),   Value("VALUE_402", 402), Value("VALUE_403", 403),
    Value("VALUE_404", 404),   Value("VALUE_405", 405),   Value("VALUE_406", 406), Value("VALUE_407", 407),
    Value("VALUE_408", 408),   Value("VALUE_409", 409),   Value("VALUE_410", 410), Value("VALUE_411", 411),
    Value("VALUE_412", 412),   Value("VALUE_413", 413),   Value("VALUE_414", 414), Value("VALUE_415", 415),
    Value("VALUE_416", 416),   Value("VALUE_417", 417),   Value("VALUE_418", 418), Value("VALUE_419", 419),
    Value("VALUE_420", 420),   Value("VALUE_421", 421),   Value("VALUE_422", 422), Value("VALUE_423", 423),
    Value("VALUE_424", 424),   Value("VALUE_425", 425),   Value("VALUE_426", 426), Value("VALUE_427", 427),
    Value("VALUE_428", 428),   Value("VALUE_429", 429),   Value("VALUE_430", 430), Value("VALUE_431", 431),
    Value("VALUE_432", 432),   Value("VALUE_433", 433),   Value("VALUE_434", 434), Value("VALUE_435", 435),
    Value("VALUE_436", 436),   Value("VALUE_437", 437),   Value("VALUE_438", 438), Value("VALUE_439", 439),
    Value("VALUE_440", 440),   Value("VALUE_441", 441),   Value("VALUE_442", 442), Value("VALUE_443", 443),
    Value("VALUE_444", 444),   Value("VALUE_445", 445),   Value("VALUE_446", 446), Value("VALUE_447", 447),
    Value("VALUE_448", 448),   Value("VALUE_449", 449),   Value("VALUE_450", 450), Value("VALUE_451", 451),
    Value("VALUE_452", 452),   Value("VALUE_453", 453),   Value("VALUE_454", 454), Value("VALUE_455", 455),
    Value("VALUE_456", 456),   Value("VALUE_457", 457),   Value("VALUE_458", 458), Value("VALUE_459", 459),
    Value("VALUE_460", 460),   Value("VALUE_461", 461),   Value("VALUE_462", 462), Value("VALUE_463", 463),
    Value("VALUE_464", 464),   Value("VALUE_465", 465),   Value("VALUE_466", 466), Value("VALUE_467", 467),
    Value("VALUE_468", 468),   Value("VALUE_469", 469),   Value("VALUE_470", 470), Value("VALUE_471", 471),
    Value("VALUE_472", 472),   Value("VALUE_473", 473),   Value("VALUE_474", 474), Value("VALUE_475", 475),
    Value("VALUE_476", 476),   Value("VALUE_477", 477),   Value("VALUE_478", 478), Value("VALUE_479", 479),
    Value("VALUE_480", 480),   Value("VALUE_481", 481),   Value("VALUE_482", 482), Value("VALUE_483", 483),
    Value("VALUE_484", 484),   Value("VALUE_485", 485),   Value("VALUE_486", 486), Value("VALUE_487", 487),
    Value("VALUE_488", 488),   Value("VALUE_489", 489),   Value("VALUE_490", 490), Value("VALUE_491", 491),
    Value("VALUE_492", 492),   Value("VALUE_493", 493),   Value("VALUE_494", 494), Value("VALUE_495", 495),
    Value("VALUE_496", 496),   Value("VALUE_497", 497),   Value("VALUE_498", 498), Value("VALUE_499", 499),
    Value("VALUE_500", 500),   Value("VALUE_501", 501),   Value("VALUE_502", 502), Value("VALUE_503", 503),
    Value("VALUE_504", 504),   Value("VALUE_505", 505),   Value("VALUE_506", 506), Value("VALUE_507", 507),
    Value("VALUE_508", 508),   Value("VALUE_509", 509),   Value("VALUE_510", 510), Value("VALUE_511", 511),
    Value("VALUE_512", 512),   Value("VALUE_513", 513),   Value("VALUE_514", 514), Value("VALUE_515", 515),
    Value("VALUE_516", 516),   Value("VALUE_517", 517),   Value("VALUE_518", 518), Value("VALUE_519", 519),
    Value("VALUE_520", 520),   Value("VALUE_521", 521),   Value("VALUE_522", 522), Value("VALUE_523", 523),
    Value("VALUE_524", 524),   Value("VALUE_525", 525),   Value("VALUE_526", 526), Value("VALUE_527", 527),
    Value("VALUE_528", 528),   Value("VALUE_529", 529),   Value("VALUE_530", 530), Value("VALUE_531", 531),
    Value("VALUE_532", 532),   Value("VALUE_533", 533),   Value("VALUE_534", 534), Value("VALUE_535", 535),
    Value("VALUE_536", 536),   Value("VALUE_537", 537),   Value("VALUE_538", 538), Value("VALUE_539", 539),
    Value("VALUE_540", 540),   Value("VALUE_541", 541),   Value("VALUE_542", 542), Value("VALUE_543", 543),
    Value("VALUE_544", 544),   Value("VALUE_545", 545),   Value("VALUE_546", 546), Value("VALUE_547", 547),
    Value("VALUE_548", 548),   Value("VALUE_549", 549),   Value("VALUE_550", 550), Value("VALUE_551", 551),
    Value("VALUE_552", 552),   Value("VALUE_553", 553),   Value("VALUE_554", 554), Value("VALUE_555", 555),
    Value("VALUE_556", 556),   Value("VALUE_557", 557),   Value("VALUE_558", 558), Value("VALUE_559", 559),
    Value("VALUE_560", 560),   Value("VALUE_561", 561),   Value("VALUE_562", 562), Value("VALUE_563", 563),
    Value("VALUE_564", 564),   Value("VALUE_565", 565),   Value("VALUE_566", 566), Value("VALUE_567", 567)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_RELEASE = Enum(
    "SIG_SHOT_RELEASE\0"
    "DEFAULT_SMALL\0"
    "DEFAULT_SWING\0"
    "DEFAULT_BIG\0"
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
    "VALUE_359\0"
    "VALUE_360\0"
    "VALUE_361\0"
    "VALUE_362\0"
    "VALUE_363\0"
    "VALUE_364\0"
    "VALUE_365\0"
    "VALUE_366\0"
    "VALUE_367\0"
    "VALUE_368\0"
    "VALUE_369\0"
    "VALUE_370\0"
    "VALUE_371\0"
    "VALUE_372\0"
    "VALUE_373\0"
    "VALUE_374\0"
    "VALUE_375\0"
    "VALUE_376\0"
    "VALUE_377\0"
    "VALUE_378\0"
    "VALUE_379\0"
    "VALUE_380\0"
    "VALUE_381\0"
    "VALUE_382\0"
    "VALUE_383\0"
    "VALUE_384\0"
    "VALUE_385\0"
    "VALUE_386\0"
    "VALUE_387\0"
    "VALUE_388\0"
    "VALUE_389\0"
    "VALUE_390\0"
    "VALUE_391\0"
    "VALUE_392\0"
    "VALUE_393\0"
    "VALUE_394\0"
    "VALUE_395\0"
    "VALUE_396\0"
    "VALUE_397\0"
    "VALUE_398\0"
    "VALUE_399\0"
    "VALUE_400\0"
    "VALUE_401\0"
    "VALUE_402\0"
    "VALUE_403\0"
    "VALUE_404\0"
    "VALUE_405\0"
    "VALUE_406\0"
    "VALUE_407\0"
    "VALUE_408\0"
    "VALUE_409\0"
    "VALUE_410\0"
    "VALUE_411\0"
    "VALUE_412\0"
    "VALUE_413\0"
    "VALUE_414\0"
    "VALUE_415\0"
    "VALUE_416\0"
    "VALUE_417\0"
    "VALUE_418\0"
    "VALUE_419\0"
    "VALUE_420\0"
    "VALUE_421\0"
    "VALUE_422\0"
    "VALUE_423\0"
    "VALUE_424\0"
    "VALUE_425\0"
    "VALUE_426\0"
    "VALUE_427\0"
    "VALUE_428\0"
    "VALUE_429\0"
    "VALUE_430\0"
    "VALUE_431\0"
    "VALUE_432\0"
    "VALUE_433\0"
    "VALUE_434\0"
    "VALUE_435\0"
    "VALUE_436\0"
    "VALUE_437\0"
    "VALUE_438\0"
    "VALUE_439\0"
    "VALUE_440\0"
    "VALUE_441\0"
    "VALUE_442\0"
    "VALUE_443\0"
    "VALUE_444\0"
    "VALUE_445\0"
    "VALUE_446\0"
    "VALUE_447\0"
    "VALUE_448\0"
    "VALUE_449\0"
    "VALUE_450\0"
    "VALUE_451\0"
    "VALUE_452\0"
    "VALUE_453\0"
    "VALUE_454\0"
    "VALUE_455\0"
    "VALUE_456\0"
    "VALUE_457\0"
    "VALUE_458\0"
    "VALUE_459\0"
    "VALUE_460\0"
    "VALUE_461\0"
    "VALUE_462\0"
    "VALUE_463\0"
    "VALUE_464\0"
    "VALUE_465\0"
    "VALUE_466\0"
    "VALUE_467\0"
    "VALUE_468\0"
    "VALUE_469\0"
    "VALUE_470\0"
    "VALUE_471\0"
    "VALUE_472\0"
    "VALUE_473\0"
    "VALUE_474\0"
    "VALUE_475\0"
    "VALUE_476\0"
    "VALUE_477\0"
    "VALUE_478\0"
    "VALUE_479\0"
    "VALUE_480\0"
    "VALUE_481\0"
    "VALUE_482\0"
    "VALUE_483\0"
    "VALUE_484\0"
    "VALUE_485\0"
    "VALUE_486\0"
    "VALUE_487\0"
    "VALUE_488\0"
    "VALUE_489\0"
    "VALUE_490\0"
    "VALUE_491\0"
    "VALUE_492\0"
    "VALUE_493\0"
    "VALUE_494\0"
    "VALUE_495\0"
    "VALUE_496\0"
    "VALUE_497\0"
    "VALUE_498\0"
    "VALUE_499\0"
    "VALUE_500\0"
    "VALUE_501\0"
    "VALUE_502\0"
    "VALUE_503\0"
    "VALUE_504\0"
    "VALUE_505\0"
    "VALUE_506\0"
    "VALUE_507\0"
    "VALUE_508\0"
    "VALUE_509\0"
    "VALUE_510\0"
    "VALUE_511\0"
    "VALUE_512\0"
    "VALUE_513\0"
    "VALUE_514\0"
    "VALUE_515\0"
    "VALUE_516\0"
    "VALUE_517\0"
    "VALUE_518\0"
    "VALUE_519\0"
    "VALUE_520\0"
    "VALUE_521\0"
    "VALUE_522\0"
    "VALUE_523\0"
    "VALUE_524\0"
    "VALUE_525\0"
    "VALUE_526\0"
    "VALUE_527\0"
    "VALUE_528\0"
    "VALUE_529\0"
    "VALUE_530\0"
    "VALUE_531\0"
    "VALUE_532\0"
    "VALUE_533\0"
    "VALUE_534\0"
    "VALUE_535\0"
    "VALUE_536\0"
    "VALUE_537\0"
    "VALUE_538\0"
    "VALUE_539\0"
    "VALUE_540\0"
    "VALUE_541\0"
    "VALUE_542\0"
    "VALUE_543\0"
    "VALUE_544\0"
    "VALUE_545\0"
    "VALUE_546\0"
    "VALUE_547\0"
    "VALUE_548\0"
    "VALUE_549\0"
    "VALUE_550\0"
    "VALUE_551\0"
    "VALUE_552\0"
    "VALUE_553\0"
    "VALUE_554\0"
    "VALUE_555\0"
    "VALUE_556\0"
    "VALUE_557\0"
    "VALUE_558\0"
    "VALUE_559\0"
    "VALUE_560\0"
    "VALUE_561\0"
    "VALUE_562\0"
    "VALUE_563\0"
    "VALUE_564\0"
    "VALUE_565\0"
    "VALUE_566\0"
    "VALUE_567\0",
    4, k_SIG_SHOT_RELEASEValues);

R::ENUMVALUE k_SIG_FREE_THROWValues[] = {
    Value("VALUE_0", 0),     Value("VALUE_1", 1),     Value("VALUE_2", 2),         Value("VALUE_3", 3),
    Value("VALUE_4", 4),     Value("VALUE_5", 5),     Value("VALUE_6", 6),         Value("VALUE_7", 7),
    Value("VALUE_8", 8),     Value("VALUE_9", 9),     Value("VALUE_10", 10),       Value("VALUE_11", 11),
    Value("VALUE_12", 12),   Value("VALUE_13", 13),   Value("VALUE_14", 14),       Value("VALUE_15", 15),
    Value("VALUE_16", 16),   Value("VALUE_17", 17),   Value("VALUE_18", 18),       Value("VALUE_19", 19),
    Value("VALUE_20", 20),   Value("VALUE_21", 21),   Value("VALUE_22", 22),       Value("VALUE_23", 23),
    Value("VALUE_24", 24),   Value("VALUE_25", 25),   Value("VALUE_26", 26),       Value("VALUE_27", 27),
    Value("VALUE_28", 28),   Value("VALUE_29", 29),   Value("VALUE_30", 30),       Value("VALUE_31", 31),
    Value("VALUE_32", 32),   Value("VALUE_33", 33),   Value("VALUE_34", 34),       Value("VALUE_35", 35),
    Value("VALUE_36", 36),   Value("VALUE_37", 37),   Value("VALUE_38", 38),       Value("VALUE_39", 39),
    Value("VALUE_40", 40),   Value("VALUE_41", 41),   Value("VALUE_42", 42),       Value("VALUE_43", 43),
    Value("VALUE_44", 44),   Value("VALUE_45", 45),   Value("VALUE_46", 46),       Value("VALUE_47", 47),
    Value("VALUE_48", 48),   Value("VALUE_49", 49),   Value("VALUE_50", 50),       Value("VALUE_51", 51),
    Value("VALUE_52", 52),   Value("VALUE_53", 53),   Value("VALUE_54", 54),       Value("VALUE_55", 55),
    Value("VALUE_56", 56),   Value("VALUE_57", 57),   Value("VALUE_58", 58),       Value("VALUE_59", 59),
    Value("VALUE_60", 60),   Value("VALUE_61", 61),   Value("VALUE_62", 62),       Value("VALUE_63", 63),
    Value("VALUE_64", 64),   Value("VALUE_65", 65),   Value("VALUE_66", 66),       Value("VALUE_67", 67),
    Value("VALUE_68", 68),   Value("VALUE_69", 69),   Value("VALUE_70", 70),       Value("VALUE_71", 71),
    Value("VALUE_72", 72),   Value("VALUE_73", 73),   Value("VALUE_74", 74),       Value("VALUE_75", 75),
    Value("VALUE_76", 76),   Value("VALUE_77", 77),   Value("VALUE_78", 78),       Value("VALUE_79", 79),
    Value("VALUE_80", 80),   Value("VALUE_81", 81),   Value("VALUE_82", 82),       Value("VALUE_83", 83),
    Value("VALUE_84", 84),   Value("VALUE_85", 85),   Value("VALUE_86", 86),       Value("VALUE_87", 87),
    Value("VALUE_88", 88),   Value("VALUE_89", 89),   Value("VALUE_90", 90),       Value("VALUE_91", 91),
    Value("VALUE_92", 92),   Value("VALUE_93", 93),   Value("VALUE_94", 94),       Value("VALUE_95", 95),
    Value("VALUE_96", 96),   Value("VALUE_97", 97),   Value("VALUE_98", 98),       Value("VALUE_99", 99),
    Value("VALUE_100", 100), Value("VALUE_101", 101), Value("VALUE_102", 102),     Value("VALUE_103", 103),
    Value("VALUE_104", 104), Value("VALUE_105", 105), Value("VALUE_106", 106),     Value("VALUE_107", 107),
    Value("VALUE_108", 108), Value("VALUE_109", 109), Value("VALUE_110", 110),     Value("VALUE_111", 111),
    Value("VALUE_112", 112), Value("VALUE_113", 113), Value("VALUE_114", 114),     Value("VALUE_115", 115),
    Value("VALUE_116", 116), Value("VALUE_117", 117), Value("VALUE_118", 118),     Value("VALUE_119", 119),
    Value("VALUE_120", 120), Value("VALUE_121", 121), Value("VALUE_122", 122),     Value("VALUE_123", 123),
    Value("VALUE_124", 124), Value("VALUE_125", 125), Value("VALUE_126", 126),     Value("VALUE_127", 127),
    Value("VALUE_128", 128), Value("VALUE_129", 129), Value("VALUE_130", 130),     Value("VALUE_131", 131),
    Value("VALUE_132", 132), Value("VALUE_133", 133), Value("VALUE_134", 134),     Value("VALUE_135", 135),
    Value("VALUE_136", 136), Value("VALUE_137", 137), Value("VALUE_138", 138),     Value("VALUE_139", 139),
    Value("VALUE_140", 140), Value("VALUE_141", 141), Value("VALUE_142", 142),     Value("VALUE_143", 143),
    Value("VALUE_144", 144), Value("VALUE_145", 145), Value("VALUE_146", 146),     Value("VALUE_147", 147),
    Value("VALUE_148", 148), Value("VALUE_149", 149), Value("VALUE_150", 150),     Value("VALUE_151", 151),
    Value("VALUE_152", 152), Value("VALUE_153", 153), Value("VALUE_154", 154),     Value("VALUE_155", 155),
    Value("VALUE_156", 156), Value("VALUE_157", 157), Value("VALUE_158", 158),     Value("VALUE_159", 159),
    Value("VALUE_160", 160), Value("VALUE_161", 161), Value("VALUE_162", 162),     Value("VALUE_163", 163),
    Value("VALUE_164", 164), Value("VALUE_165", 165), Value("VALUE_166", 166),     Value("VALUE_167", 167),
    Value("VALUE_168", 168), Value("VALUE_169", 169), Value("VALUE_170", 170),     Value("VALUE_171", 171),
    Value("VALUE_172", 172), Value("VALUE_173", 173), Value("VALUE_174", 174),     Value("VALUE_175", 175),
    Value("VALUE_176", 176), Value("VALUE_177", 177), Value("VALUE_178", 178),     Value("VALUE_179", 179),
    Value("VALUE_180", 180), Value("VALUE_181", 181), Value("VALUE_182", 182),     Value("VALUE_183", 183),
    Value("VALUE_184", 184), Value("VALUE_185", 185), Value("PLACEHOLDER_1", 186), Value("PLACEHOLDER_2", 187)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_FREE_THROW = Enum(
    "SIG_FREE_THROW\0"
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
    "PLACEHOLDER_1\0"
    "PLACEHOLDER_2\0",
    4, k_SIG_FREE_THROWValues);

R::ENUMVALUE k_SIG_AMBIENT_PACKAGEValues[] = {Value("NONE", 0),
                                              Value("SIG_INVALID", 1),
                                              Value("VALUE_2", 2),
                                              Value("VALUE_3", 3),
                                              Value("VALUE_4", 4),
                                              Value("VALUE_5", 5),
                                              Value("VALUE_6", 6),
                                              Value("VALUE_7", 7),
                                              Value("VALUE_8", 8),
                                              Value("VALUE_9", 9),
                                              Value("VALUE_10", 10),
                                              Value("VALUE_11", 11),
                                              Value("VALUE_12", 12),
                                              Value("VALUE_13", 13),
                                              Value("VALUE_14", 14),
                                              Value("VALUE_15", 15),
                                              Value("VALUE_16", 16),
                                              Value("VALUE_17", 17),
                                              Value("VALUE_18", 18),
                                              Value("VALUE_19", 19),
                                              Value("VALUE_20", 20),
                                              Value("VALUE_21", 21),
                                              Value("VALUE_22", 22),
                                              Value("VALUE_23", 23),
                                              Value("VALUE_24", 24),
                                              Value("VALUE_25", 25),
                                              Value("VALUE_26", 26),
                                              Value("VALUE_27", 27),
                                              Value("VALUE_28", 28),
                                              Value("VALUE_29", 29),
                                              Value("VALUE_30", 30),
                                              Value("VALUE_31", 31),
                                              Value("VALUE_32", 32),
                                              Value("VALUE_33", 33),
                                              Value("VALUE_34", 34),
                                              Value("VALUE_35", 35),
                                              Value("VALUE_36", 36),
                                              Value("VALUE_37", 37),
                                              Value("VALUE_38", 38),
                                              Value("VALUE_39", 39),
                                              Value("VALUE_40", 40),
                                              Value("VALUE_41", 41),
                                              Value("VALUE_42", 42),
                                              Value("VALUE_43", 43),
                                              Value("VALUE_44", 44),
                                              Value("VALUE_45", 45),
                                              Value("VALUE_46", 46),
                                              Value("VALUE_47", 47),
                                              Value("VALUE_48", 48),
                                              Value("VALUE_49", 49),
                                              Value("VALUE_50", 50),
                                              Value("VALUE_51", 51),
                                              Value("VALUE_52", 52),
                                              Value("VALUE_53", 53),
                                              Value("VALUE_54", 54),
                                              Value("VALUE_55", 55),
                                              Value("VALUE_56", 56),
                                              Value("VALUE_57", 57),
                                              Value("VALUE_58", 58),
                                              Value("VALUE_59", 59),
                                              Value("VALUE_60", 60),
                                              Value("VALUE_61", 61),
                                              Value("VALUE_62", 62),
                                              Value("VALUE_63", 63),
                                              Value("VALUE_64", 64),
                                              Value("VALUE_65", 65),
                                              Value("VALUE_66", 66),
                                              Value("VALUE_67", 67),
                                              Value("VALUE_68", 68),
                                              Value("VALUE_69", 69),
                                              Value("VALUE_70", 70),
                                              Value("VALUE_71", 71),
                                              Value("VALUE_72", 72),
                                              Value("VALUE_73", 73),
                                              Value("VALUE_74", 74),
                                              Value("VALUE_75", 75),
                                              Value("VALUE_76", 76),
                                              Value("VALUE_77", 77),
                                              Value("VALUE_78", 78),
                                              Value("VALUE_79", 79),
                                              Value("VALUE_80", 80),
                                              Value("VALUE_81", 81),
                                              Value("VALUE_82", 82),
                                              Value("VALUE_83", 83),
                                              Value("VALUE_84", 84),
                                              Value("VALUE_85", 85),
                                              Value("VALUE_86", 86),
                                              Value("VALUE_87", 87),
                                              Value("VALUE_88", 88),
                                              Value("VALUE_89", 89),
                                              Value("VALUE_90", 90),
                                              Value("VALUE_91", 91),
                                              Value("VALUE_92", 92),
                                              Value("VALUE_93", 93),
                                              Value("VALUE_94", 94),
                                              Value("VALUE_95", 95),
                                              Value("VALUE_96", 96),
                                              Value("VALUE_97", 97),
                                              Value("VALUE_98", 98),
                                              Value("VALUE_99", 99),
                                              Value("VALUE_100", 100),
                                              Value("VALUE_101", 101),
                                              Value("VALUE_102", 102),
                                              Value("VALUE_103", 103),
                                              Value("VALUE_104", 104),
                                              Value("VALUE_105", 105),
                                              Value("VALUE_106", 106),
                                              Value("VALUE_107", 107),
                                              Value("VALUE_108", 108),
                                              Value("VALUE_109", 109),
                                              Value("VALUE_110", 110),
                                              Value("VALUE_111", 111),
                                              Value("VALUE_112", 112),
                                              Value("VALUE_113", 113),
                                              Value("VALUE_114", 114),
                                              Value("VALUE_115", 115),
                                              Value("VALUE_116", 116),
                                              Value("VALUE_117", 117),
                                              Value("VALUE_118", 118),
                                              Value("VALUE_119", 119),
                                              Value("VALUE_120", 120),
                                              Value("VALUE_121", 121),
                                              Value("VALUE_122", 122),
                                              Value("VALUE_123", 123),
                                              Value("VALUE_124", 124),
                                              Value("VALUE_125", 125),
                                              Value("VALUE_126", 126),
                                              Value("VALUE_127", 127),
                                              Value("VALUE_128", 128),
                                              Value("VALUE_129", 129),
                                              Value("VALUE_130", 130),
                                              Value("VALUE_131", 131),
                                              Value("VALUE_132", 132),
                                              Value("VALUE_133", 133),
                                              Value("VALUE_134", 134),
                                              Value("VALUE_135", 135),
                                              Value("VALUE_136", 136),
                                              Value("VALUE_137", 137),
                                              Value("VALUE_138", 138),
                                              Value("VALUE_139", 139),
                                              Value("VALUE_140", 140),
                                              Value("VALUE_141", 141),
                                              Value("VALUE_142", 142),
                                              Value("VALUE_143", 143),
                                              Value("MANNERISM_EXTRA_1", 144),
                                              Value("MANNERISM_EXTRA_2", 145),
                                              Value("MANNERISM_EXTRA_3", 146),
                                              Value("MANNERISM_EXTRA_4", 147),
                                              Value("MANNERISM_EXTRA_5", 148),
                                              Value("MANNERISM_EXTRA_6", 149),
                                              Value("MANNERISM_EXTRA_7", 150),
                                              Value("MANNERISM_EXTRA_8", 151),
                                              Value("MANNERISM_EXTRA_9", 152),
                                              Value("MANNERISM_EXTRA_10", 153),
                                              Value("MANNERISM_EXTRA_11", 154),
                                              Value("MANNERISM_EXTRA_12", 155),
                                              Value("MANNERISM_EXTRA_13", 156),
                                              Value("MANNERISM_EXTRA_14", 157),
                                              Value("MANNERISM_EXTRA_15", 158),
                                              Value("MANNERISM_EXTRA_16", 159),
                                              Value("MANNERISM_EXTRA_17", 160),
                                              Value("MANNERISM_EXTRA_18", 161),
                                              Value("MANNERISM_EXTRA_19", 162),
                                              Value("MANNERISM_EXTRA_20", 163),
                                              Value("MANNERISM_EXTRA_21", 164),
                                              Value("MANNERISM_EXTRA_22", 165),
                                              Value("MANNERISM_EXTRA_23", 166),
                                              Value("MANNERISM_EXTRA_24", 167),
                                              Value("MANNERISM_EXTRA_25", 168)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_AMBIENT_PACKAGE = Enum(
    "SIG_AMBIENT_PACKAGE\0"
    "NONE\0"
    "SIG_INVALID\0"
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
    "MANNERISM_EXTRA_1\0"
    "MANNERISM_EXTRA_2\0"
    "MANNERISM_EXTRA_3\0"
    "MANNERISM_EXTRA_4\0"
    "MANNERISM_EXTRA_5\0"
    "MANNERISM_EXTRA_6\0"
    "MANNERISM_EXTRA_7\0"
    "MANNERISM_EXTRA_8\0"
    "MANNERISM_EXTRA_9\0"
    "MANNERISM_EXTRA_10\0"
    "MANNERISM_EXTRA_11\0"
    "MANNERISM_EXTRA_12\0"
    "MANNERISM_EXTRA_13\0"
    "MANNERISM_EXTRA_14\0"
    "MANNERISM_EXTRA_15\0"
    "MANNERISM_EXTRA_16\0"
    "MANNERISM_EXTRA_17\0"
    "MANNERISM_EXTRA_18\0"
    "MANNERISM_EXTRA_19\0"
    "MANNERISM_EXTRA_20\0"
    "MANNERISM_EXTRA_21\0"
    "MANNERISM_EXTRA_22\0"
    "MANNERISM_EXTRA_23\0"
    "MANNERISM_EXTRA_24\0"
    "MANNERISM_EXTRA_25\0",
    4, k_SIG_AMBIENT_PACKAGEValues);

XQREFLECTION_TYPE_REGISTRATION k_SIG_PREGAME_INTRO = CountedEnum<"SIG_PREGAME_INTRO", 150>(4);

R::ENUMVALUE k_SIG_ISO_SIZEUP_SIGValues[] = {
    Value("SS_BASIC", 0),  Value("SS_NORMAL", 1), Value("SS_PRO", 2),    Value("VALUE_3", 3),   Value("VALUE_4", 4),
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
    Value("VALUE_65", 65), Value("VALUE_66", 66)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SIZEUP_SIG = Enum(
    "SIG_ISO_SIZEUP_SIG\0"
    "SS_BASIC\0"
    "SS_NORMAL\0"
    "SS_PRO\0"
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
    "VALUE_66\0",
    4, k_SIG_ISO_SIZEUP_SIGValues);

R::ENUMVALUE k_SIG_SHOT_DRIBBLE_PULLUPValues[] = {Value("BASIC", 0),           Value("PRO", 1),
                                                  Value("PRO_2", 2),           Value("PRO_3", 3),
                                                  Value("NORMAL", 4),          Value("NORMAL_2", 5),
                                                  Value("VALUE_6", 6),         Value("VALUE_7", 7),
                                                  Value("VALUE_8", 8),         Value("VALUE_9", 9),
                                                  Value("VALUE_10", 10),       Value("VALUE_11", 11),
                                                  Value("VALUE_12", 12),       Value("VALUE_13", 13),
                                                  Value("VALUE_14", 14),       Value("VALUE_15", 15),
                                                  Value("VALUE_16", 16),       Value("VALUE_17", 17),
                                                  Value("VALUE_18", 18),       Value("VALUE_19", 19),
                                                  Value("VALUE_20", 20),       Value("VALUE_21", 21),
                                                  Value("VALUE_22", 22),       Value("VALUE_23", 23),
                                                  Value("VALUE_24", 24),       Value("VALUE_25", 25),
                                                  Value("VALUE_26", 26),       Value("VALUE_27", 27),
                                                  Value("VALUE_28", 28),       Value("VALUE_29", 29),
                                                  Value("VALUE_30", 30),       Value("VALUE_31", 31),
                                                  Value("NORMAL_KWELD_1", 32), Value("NORMAL_KWELD_2", 33),
                                                  Value("NORMAL_KWELD_3", 34), Value("NORMAL_KWELD_4", 35),
                                                  Value("NORMAL_KWELD_5", 36), Value("NORMAL_KWELD_6", 37),
                                                  Value("NORMAL_KWELD_7", 38), Value("NORMAL_KWELD_8", 39),
                                                  Value("VALUE_40", 40)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_DRIBBLE_PULLUP = Enum(
    "SIG_SHOT_DRIBBLE_PULLUP\0"
    "BASIC\0"
    "PRO\0"
    "PRO_2\0"
    "PRO_3\0"
    "NORMAL\0"
    "NORMAL_2\0"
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
    "NORMAL_KWELD_1\0"
    "NORMAL_KWELD_2\0"
    "NORMAL_KWELD_3\0"
    "NORMAL_KWELD_4\0"
    "NORMAL_KWELD_5\0"
    "NORMAL_KWELD_6\0"
    "NORMAL_KWELD_7\0"
    "NORMAL_KWELD_8\0"
    "VALUE_40\0",
    4, k_SIG_SHOT_DRIBBLE_PULLUPValues);

R::ENUMVALUE k_SIG_MOTION_STYLEValues[] = {
    Value("BASE", 0),      Value("ELITE", 1),     Value("VALUE_2", 2),   Value("VALUE_3", 3),   Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),   Value("VALUE_7", 7),   Value("VALUE_8", 8),   Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11), Value("VALUE_12", 12), Value("VALUE_13", 13), Value("VALUE_14", 14),
    Value("VALUE_15", 15), Value("VALUE_16", 16), Value("VALUE_17", 17), Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20), Value("VALUE_21", 21), Value("VALUE_22", 22), Value("VALUE_23", 23), Value("VALUE_24", 24),
    Value("VALUE_25", 25), Value("VALUE_26", 26), Value("VALUE_27", 27), Value("VALUE_28", 28), Value("VALUE_29", 29),
    Value("VALUE_30", 30), Value("VALUE_31", 31), Value("VALUE_32", 32), Value("VALUE_33", 33), Value("VALUE_34", 34),
    Value("VALUE_35", 35), Value("VALUE_36", 36), Value("VALUE_37", 37), Value("VALUE_38", 38)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_MOTION_STYLE = Enum(
    "SIG_MOTION_STYLE\0"
    "BASE\0"
    "ELITE\0"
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
    "VALUE_38\0",
    4, k_SIG_MOTION_STYLEValues);

R::ENUMVALUE k_SIG_SHOT_SIDE_HOPValues[] = {Value("BASIC", 0),
                                            Value("BASIC_2", 1),
                                            Value("NORMAL", 2),
                                            Value("NORMAL_2", 3),
                                            Value("PRO", 4),
                                            Value("PRO_2", 5),
                                            Value("VALUE_6", 6),
                                            Value("VALUE_7", 7),
                                            Value("VALUE_8", 8),
                                            Value("VALUE_9", 9),
                                            Value("VALUE_10", 10),
                                            Value("VALUE_11", 11),
                                            Value("VALUE_12", 12),
                                            Value("VALUE_13", 13),
                                            Value("VALUE_14", 14),
                                            Value("VALUE_15", 15),
                                            Value("VALUE_16", 16),
                                            Value("VALUE_17", 17),
                                            Value("VALUE_18", 18),
                                            Value("VALUE_19", 19),
                                            Value("VALUE_20", 20),
                                            Value("VALUE_21", 21),
                                            Value("VALUE_22", 22),
                                            Value("VALUE_23", 23),
                                            Value("VALUE_24", 24),
                                            Value("VALUE_25", 25),
                                            Value("VALUE_26", 26),
                                            Value("VALUE_27", 27),
                                            Value("VALUE_28", 28),
                                            Value("VALUE_29", 29),
                                            Value("VALUE_30", 30),
                                            Value("NORMAL_KWELD_1", 31),
                                            Value("NORMAL_KWELD_2", 32),
                                            Value("NORMAL_KWELD_3", 33),
                                            Value("VALUE_34", 34)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_SIDE_HOP = Enum(
    "SIG_SHOT_SIDE_HOP\0"
    "BASIC\0"
    "BASIC_2\0"
    "NORMAL\0"
    "NORMAL_2\0"
    "PRO\0"
    "PRO_2\0"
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
    "NORMAL_KWELD_1\0"
    "NORMAL_KWELD_2\0"
    "NORMAL_KWELD_3\0"
    "VALUE_34\0",
    4, k_SIG_SHOT_SIDE_HOPValues);

R::ENUMVALUE k_SIG_LAYUPValues[] = {
    Value("DEFAULT_SMALL", 0), Value("DEFAULT_SWING", 1), Value("DEFAULT_BIG", 2),
    Value("CIRCUS", 3),        Value("DOMINANT_BIG", 4),  Value("FLOATER_SPECIALIST", 5),
    Value("FUNDAMENTAL", 6),   Value("JELLY", 7),         Value("LONG_ATHLETE", 8),
    Value("VALUE_9", 9),       Value("VALUE_10", 10),     Value("VALUE_11", 11),
    Value("VALUE_12", 12),     Value("VALUE_13", 13),     Value("VALUE_14", 14),
    Value("VALUE_15", 15),     Value("VALUE_16", 16),     Value("VALUE_17", 17),
    Value("VALUE_18", 18),     Value("VALUE_19", 19),     Value("VALUE_20", 20),
    Value("VALUE_21", 21),     Value("VALUE_22", 22),     Value("VALUE_23", 23),
    Value("VALUE_24", 24),     Value("VALUE_25", 25),     Value("VALUE_26", 26),
    Value("VALUE_27", 27),     Value("VALUE_28", 28),     Value("VALUE_29", 29),
    Value("VALUE_30", 30),     Value("VALUE_31", 31)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_LAYUP = Enum(
    "SIG_LAYUP\0"
    "DEFAULT_SMALL\0"
    "DEFAULT_SWING\0"
    "DEFAULT_BIG\0"
    "CIRCUS\0"
    "DOMINANT_BIG\0"
    "FLOATER_SPECIALIST\0"
    "FUNDAMENTAL\0"
    "JELLY\0"
    "LONG_ATHLETE\0"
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
    "VALUE_31\0",
    4, k_SIG_LAYUPValues);

R::ENUMVALUE k_SIG_ISO_CROSSOVERValues[] = {
    Value("CROSS_BASIC", 0), Value("CROSS_NORMAL", 1), Value("CROSS_PRO", 2), Value("VALUE_3", 3),
    Value("VALUE_4", 4),     Value("VALUE_5", 5),      Value("VALUE_6", 6),   Value("VALUE_7", 7),
    Value("VALUE_8", 8),     Value("VALUE_9", 9),      Value("VALUE_10", 10), Value("VALUE_11", 11),
    Value("VALUE_12", 12),   Value("VALUE_13", 13),    Value("VALUE_14", 14), Value("VALUE_15", 15),
    Value("VALUE_16", 16),   Value("VALUE_17", 17),    Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20),   Value("VALUE_21", 21),    Value("VALUE_22", 22), Value("VALUE_23", 23),
    Value("VALUE_24", 24),   Value("VALUE_25", 25),    Value("VALUE_26", 26), Value("VALUE_27", 27),
    Value("VALUE_28", 28)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_CROSSOVER = Enum(
    "SIG_ISO_CROSSOVER\0"
    "CROSS_BASIC\0"
    "CROSS_NORMAL\0"
    "CROSS_PRO\0"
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
    "VALUE_28\0",
    4, k_SIG_ISO_CROSSOVERValues);

R::ENUMVALUE k_SIG_JUMPBALL_STANDValues[] = {
    Value("NONE", 0),           Value("VALUE_1", 1),        Value("VALUE_2", 2),        Value("VALUE_3", 3),
    Value("VALUE_4", 4),        Value("VALUE_5", 5),        Value("VALUE_6", 6),        Value("VALUE_7", 7),
    Value("VALUE_8", 8),        Value("TIP_INTRO_V1", 9),   Value("TIP_INTRO_V2", 10),  Value("TIP_INTRO_V3", 11),
    Value("TIP_INTRO_V4", 12),  Value("TIP_INTRO_V5", 13),  Value("TIP_INTRO_V6", 14),  Value("TIP_INTRO_V7", 15),
    Value("TIP_INTRO_V8", 16),  Value("TIP_INTRO_V9", 17),  Value("TIP_INTRO_V10", 18), Value("TIP_INTRO_V11", 19),
    Value("TIP_INTRO_V12", 20), Value("TIP_INTRO_V13", 21), Value("TIP_INTRO_V14", 22), Value("TIP_INTRO_V15", 23),
    Value("TIP_INTRO_V16", 24), Value("TIP_INTRO_V17", 25), Value("TIP_INTRO_V18", 26), Value("TIP_INTRO_V19", 27),
    Value("TIP_INTRO_V20", 28)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_JUMPBALL_STAND = Enum(
    "SIG_JUMPBALL_STAND\0"
    "NONE\0"
    "VALUE_1\0"
    "VALUE_2\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "TIP_INTRO_V1\0"
    "TIP_INTRO_V2\0"
    "TIP_INTRO_V3\0"
    "TIP_INTRO_V4\0"
    "TIP_INTRO_V5\0"
    "TIP_INTRO_V6\0"
    "TIP_INTRO_V7\0"
    "TIP_INTRO_V8\0"
    "TIP_INTRO_V9\0"
    "TIP_INTRO_V10\0"
    "TIP_INTRO_V11\0"
    "TIP_INTRO_V12\0"
    "TIP_INTRO_V13\0"
    "TIP_INTRO_V14\0"
    "TIP_INTRO_V15\0"
    "TIP_INTRO_V16\0"
    "TIP_INTRO_V17\0"
    "TIP_INTRO_V18\0"
    "TIP_INTRO_V19\0"
    "TIP_INTRO_V20\0",
    4, k_SIG_JUMPBALL_STANDValues);

R::ENUMVALUE k_SIG_DRIBBLE_STYLEValues[] = {
    Value("DS_BASIC", 0),  Value("DS_NORMAL", 1), Value("DS_PRO", 2),    Value("VALUE_3", 3),   Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),   Value("VALUE_7", 7),   Value("VALUE_8", 8),   Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11), Value("VALUE_12", 12), Value("VALUE_13", 13), Value("VALUE_14", 14),
    Value("VALUE_15", 15), Value("VALUE_16", 16), Value("VALUE_17", 17), Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20), Value("VALUE_21", 21), Value("VALUE_22", 22), Value("VALUE_23", 23), Value("VALUE_24", 24)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_DRIBBLE_STYLE = Enum(
    "SIG_DRIBBLE_STYLE\0"
    "DS_BASIC\0"
    "DS_NORMAL\0"
    "DS_PRO\0"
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
    "VALUE_24\0",
    4, k_SIG_DRIBBLE_STYLEValues);

R::ENUMVALUE k_SIG_POST_FADEValues[] = {
    Value("BIG", 0),       Value("SMALL", 1),     Value("BASIC", 2),     Value("BASIC_2", 3),
    Value("NORMAL", 4),    Value("NORMAL_2", 5),  Value("PRO", 6),       Value("PRO_2", 7),
    Value("PRO_3", 8),     Value("VALUE_9", 9),   Value("VALUE_10", 10), Value("VALUE_11", 11),
    Value("VALUE_12", 12), Value("VALUE_13", 13), Value("VALUE_14", 14), Value("VALUE_15", 15),
    Value("VALUE_16", 16), Value("VALUE_17", 17), Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20), Value("VALUE_21", 21), Value("VALUE_22", 22), Value("NORMAL_KWELD", 23),
    Value("PRO_KWELD", 24)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_FADE = Enum(
    "SIG_POST_FADE\0"
    "BIG\0"
    "SMALL\0"
    "BASIC\0"
    "BASIC_2\0"
    "NORMAL\0"
    "NORMAL_2\0"
    "PRO\0"
    "PRO_2\0"
    "PRO_3\0"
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
    "NORMAL_KWELD\0"
    "PRO_KWELD\0",
    4, k_SIG_POST_FADEValues);

R::ENUMVALUE k_SIG_ISO_SIZEUP_ESCAPEValues[] = {
    Value("SIZEUPESC_BASIC", 0), Value("SIZEUPESC_NORMAL", 1), Value("SIZEUPESC_PRO", 2), Value("VALUE_3", 3),
    Value("VALUE_4", 4),         Value("VALUE_5", 5),          Value("VALUE_6", 6),       Value("VALUE_7", 7),
    Value("VALUE_8", 8),         Value("VALUE_9", 9),          Value("VALUE_10", 10),     Value("VALUE_11", 11),
    Value("VALUE_12", 12),       Value("VALUE_13", 13),        Value("VALUE_14", 14),     Value("VALUE_15", 15),
    Value("VALUE_16", 16),       Value("VALUE_17", 17)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SIZEUP_ESCAPE = Enum(
    "SIG_ISO_SIZEUP_ESCAPE\0"
    "SIZEUPESC_BASIC\0"
    "SIZEUPESC_NORMAL\0"
    "SIZEUPESC_PRO\0"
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
    "VALUE_17\0",
    4, k_SIG_ISO_SIZEUP_ESCAPEValues);

R::ENUMVALUE k_SIG_ISO_SPINValues[] = {Value("SPIN_BASIC", 0), Value("SPIN_NORMAL", 1), Value("SPIN_PRO", 2),
                                       Value("VALUE_3", 3),    Value("VALUE_4", 4),     Value("VALUE_5", 5),
                                       Value("VALUE_6", 6),    Value("VALUE_7", 7),     Value("VALUE_8", 8),
                                       Value("VALUE_9", 9),    Value("VALUE_10", 10),   Value("VALUE_11", 11),
                                       Value("VALUE_12", 12),  Value("VALUE_13", 13),   Value("VALUE_14", 14),
                                       Value("VALUE_15", 15),  Value("VALUE_16", 16)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SPIN = Enum(
    "SIG_ISO_SPIN\0"
    "SPIN_BASIC\0"
    "SPIN_NORMAL\0"
    "SPIN_PRO\0"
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
    "VALUE_16\0",
    4, k_SIG_ISO_SPINValues);

R::ENUMVALUE k_SIG_SHOT_SPINValues[] = {
    Value("BASIC", 0),     Value("BASIC_2", 1),         Value("NORMAL", 2),          Value("PRO", 3),
    Value("VALUE_4", 4),   Value("VALUE_5", 5),         Value("VALUE_6", 6),         Value("VALUE_7", 7),
    Value("VALUE_8", 8),   Value("VALUE_9", 9),         Value("VALUE_10", 10),       Value("VALUE_11", 11),
    Value("VALUE_12", 12), Value("NORMAL_KWELD_1", 13), Value("NORMAL_KWELD_2", 14), Value("NORMAL_KWELD_3", 15),
    Value("VALUE_16", 16)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_SPIN = Enum(
    "SIG_SHOT_SPIN\0"
    "BASIC\0"
    "BASIC_2\0"
    "NORMAL\0"
    "PRO\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "VALUE_9\0"
    "VALUE_10\0"
    "VALUE_11\0"
    "VALUE_12\0"
    "NORMAL_KWELD_1\0"
    "NORMAL_KWELD_2\0"
    "NORMAL_KWELD_3\0"
    "VALUE_16\0",
    4, k_SIG_SHOT_SPINValues);

R::ENUMVALUE k_SIG_ISO_BEHINDBACKValues[] = {
    Value("BHB_BASIC", 0), Value("BHB_NORMAL", 1), Value("BHB_PRO", 2),   Value("VALUE_3", 3),   Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),    Value("VALUE_7", 7),   Value("VALUE_8", 8),   Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11),  Value("VALUE_12", 12), Value("VALUE_13", 13), Value("VALUE_14", 14)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_BEHINDBACK = Enum(
    "SIG_ISO_BEHINDBACK\0"
    "BHB_BASIC\0"
    "BHB_NORMAL\0"
    "BHB_PRO\0"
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
    "VALUE_14\0",
    4, k_SIG_ISO_BEHINDBACKValues);

R::ENUMVALUE k_SIG_ISO_STEPBACKValues[] = {
    Value("STEPBACK_BASIC", 0), Value("STEPBACK_NORMAL", 1), Value("STEPBACK_PRO", 2), Value("VALUE_3", 3),
    Value("VALUE_4", 4),        Value("VALUE_5", 5),         Value("VALUE_6", 6),      Value("VALUE_7", 7),
    Value("VALUE_8", 8),        Value("VALUE_9", 9),         Value("VALUE_10", 10),    Value("VALUE_11", 11),
    Value("VALUE_12", 12),      Value("VALUE_13", 13),       Value("VALUE_14", 14)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_STEPBACK = Enum(
    "SIG_ISO_STEPBACK\0"
    "STEPBACK_BASIC\0"
    "STEPBACK_NORMAL\0"
    "STEPBACK_PRO\0"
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
    "VALUE_14\0",
    4, k_SIG_ISO_STEPBACKValues);

R::ENUMVALUE k_SIG_TRIPLETHREAT_STYLEValues[] = {
    Value("TT_BASIC", 0),  Value("TT_NORMAL", 1), Value("TT_PRO", 2),    Value("VALUE_3", 3),  Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),   Value("VALUE_7", 7),   Value("VALUE_8", 8),  Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11), Value("VALUE_12", 12), Value("VALUE_13", 13)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_TRIPLETHREAT_STYLE = Enum(
    "SIG_TRIPLETHREAT_STYLE\0"
    "TT_BASIC\0"
    "TT_NORMAL\0"
    "TT_PRO\0"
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
    "VALUE_13\0",
    4, k_SIG_TRIPLETHREAT_STYLEValues);

R::ENUMVALUE k_SIG_POST_HOOKValues[] = {
    Value("BIG", 0),       Value("SMALL", 1),         Value("BASIC", 2),     Value("NORMAL", 3),  Value("PRO", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),       Value("VALUE_7", 7),   Value("VALUE_8", 8), Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("NORMAL_KWELD", 11), Value("PRO_KWELD", 12)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_HOOK = Enum(
    "SIG_POST_HOOK\0"
    "BIG\0"
    "SMALL\0"
    "BASIC\0"
    "NORMAL\0"
    "PRO\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "VALUE_9\0"
    "VALUE_10\0"
    "NORMAL_KWELD\0"
    "PRO_KWELD\0",
    4, k_SIG_POST_HOOKValues);

R::ENUMVALUE k_SIG_ISO_HESITATIONValues[] = {Value("HES_BASIC", 0), Value("HES_NORMAL", 1), Value("HES_PRO", 2),
                                             Value("VALUE_3", 3),   Value("VALUE_4", 4),    Value("VALUE_5", 5),
                                             Value("VALUE_6", 6),   Value("VALUE_7", 7),    Value("VALUE_8", 8),
                                             Value("VALUE_9", 9),   Value("VALUE_10", 10),  Value("VALUE_11", 11)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_HESITATION = Enum(
    "SIG_ISO_HESITATION\0"
    "HES_BASIC\0"
    "HES_NORMAL\0"
    "HES_PRO\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "VALUE_9\0"
    "VALUE_10\0"
    "VALUE_11\0",
    4, k_SIG_ISO_HESITATIONValues);

R::ENUMVALUE k_SIG_POST_1STEP_PULLUPValues[] = {Value("BIG", 0),     Value("SMALL", 1),     Value("BASIC", 2),
                                                Value("NORMAL", 3),  Value("PRO", 4),       Value("VALUE_5", 5),
                                                Value("VALUE_6", 6), Value("VALUE_7", 7),   Value("VALUE_8", 8),
                                                Value("VALUE_9", 9), Value("VALUE_10", 10), Value("NORMAL_KWELD", 11)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_1STEP_PULLUP = Enum(
    "SIG_POST_1STEP_PULLUP\0"
    "BIG\0"
    "SMALL\0"
    "BASIC\0"
    "NORMAL\0"
    "PRO\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "VALUE_9\0"
    "VALUE_10\0"
    "NORMAL_KWELD\0",
    4, k_SIG_POST_1STEP_PULLUPValues);

R::ENUMVALUE k_SIG_FREEFALL_STYLEValues[] = {
    Value("NONE", 0),    Value("VALUE_1", 1), Value("VALUE_2", 2),        Value("VALUE_3", 3),
    Value("VALUE_4", 4), Value("VALUE_5", 5), Value("VALUE_6", 6),        Value("VALUE_7", 7),
    Value("VALUE_8", 8), Value("VALUE_9", 9), Value("PLACEHOLDER_1", 10), Value("PLACEHOLDER_2", 11)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_FREEFALL_STYLE = Enum(
    "SIG_FREEFALL_STYLE\0"
    "NONE\0"
    "VALUE_1\0"
    "VALUE_2\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "VALUE_9\0"
    "PLACEHOLDER_1\0"
    "PLACEHOLDER_2\0",
    4, k_SIG_FREEFALL_STYLEValues);

R::ENUMVALUE k_SIG_SHOT_CONTESTEDValues[] = {
    Value("NORMAL", 0),  Value("BASIC", 1),   Value("VALUE_2", 2), Value("VALUE_3", 3), Value("VALUE_4", 4),
    Value("VALUE_5", 5), Value("VALUE_6", 6), Value("VALUE_7", 7), Value("VALUE_8", 8), Value("NORMAL_KWELD_1", 9)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_CONTESTED = Enum(
    "SIG_SHOT_CONTESTED\0"
    "NORMAL\0"
    "BASIC\0"
    "VALUE_2\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0"
    "VALUE_7\0"
    "VALUE_8\0"
    "NORMAL_KWELD_1\0",
    4, k_SIG_SHOT_CONTESTEDValues);

R::ENUMVALUE k_SIG_SHOT_FROM_FAKEValues[] = {Value("DEFAULT", 0), Value("VALUE_1", 1), Value("VALUE_2", 2),
                                             Value("VALUE_3", 3), Value("VALUE_4", 4), Value("VALUE_5", 5),
                                             Value("VALUE_6", 6)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_FROM_FAKE = Enum(
    "SIG_SHOT_FROM_FAKE\0"
    "DEFAULT\0"
    "VALUE_1\0"
    "VALUE_2\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0"
    "VALUE_6\0",
    4, k_SIG_SHOT_FROM_FAKEValues);

R::ENUMVALUE k_SIG_PASS_STYLEValues[] = {Value("DEFAULT", 0), Value("FUNDAMENTAL", 1), Value("VALUE_2", 2),
                                         Value("VALUE_3", 3), Value("VALUE_4", 4),     Value("VALUE_5", 5)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_PASS_STYLE = Enum(
    "SIG_PASS_STYLE\0"
    "DEFAULT\0"
    "FUNDAMENTAL\0"
    "VALUE_2\0"
    "VALUE_3\0"
    "VALUE_4\0"
    "VALUE_5\0",
    4, k_SIG_PASS_STYLEValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_SIGNATURE_TYPE,
    &k_SIGNATURE_MOVE_TYPE,
    &k_SIG_SHOT_TIMING,
    &k_SIG_POST_SPIN_SHOT,
    &k_SIG_ALLEYOOP,
    &k_SIG_QLX_DUNK_CELEBRATION,
    &k_SIG_QLX_SHOT_CELEBRATION,
    &k_SIG_DUNK_CELEBRATION,
    &k_SIG_PARK_SHOT_CELEBRATION,
    &k_SIG_VIREDURE_PASS_PACKAGE,
    &k_SIG_VIREDURE_DRIBBLE_MOVE,
    &k_SIG_VIREDURE_DRIBBLE_STAND,
    &k_SIG_VIREDURE_RUNWAY_TURN,
    &k_SIG_VIREDURE_RUNWAY_WALK,
    &k_SIG_VIREDURE_SQUAD_INTRO,
    &k_SIG_VIREDURE_FLOP_CELEBRATION,
    &k_SIG_VIREDURE_SIGWALKS,
    &k_SIG_VIREDURE_STAND_AMBIENT,
    &k_FLIP_STYLE,
    &k_SIG_SHOT_TIMING_WITH_NO_CHANGE,
    &k_SIG_AMBIENT_PACKAGE_WITH_NO_CHANGE,
    &k_SIG_DRIBBLE_STYLE_WITH_NO_CHANGE,
    &k_SIG_FREE_THROW_WITH_NO_CHANGE,
    &k_SIG_ISO_BEHINDBACK_WITH_NO_CHANGE,
    &k_SIG_ISO_CROSSOVER_WITH_NO_CHANGE,
    &k_SIG_ISO_HESITATION_WITH_NO_CHANGE,
    &k_SIG_ISO_SIZEUP_ESCAPE_WITH_NO_CHANGE,
    &k_SIG_ISO_SIZEUP_SIG_WITH_NO_CHANGE,
    &k_SIG_ISO_SPIN_WITH_NO_CHANGE,
    &k_SIG_ISO_STEPBACK_WITH_NO_CHANGE,
    &k_SIG_JUMPBALL_STAND_WITH_NO_CHANGE,
    &k_SIG_LAYUP_WITH_NO_CHANGE,
    &k_SIG_MOTION_STYLE_WITH_NO_CHANGE,
    &k_SIG_QLX_SHOT_CELEBRATION_WITH_NO_CHANGE,
    &k_SIG_POST_1STEP_PULLUP_WITH_NO_CHANGE,
    &k_SIG_POST_FADE_WITH_NO_CHANGE,
    &k_SIG_POST_HOOK_WITH_NO_CHANGE,
    &k_SIG_POST_SPIN_SHOT_WITH_NO_CHANGE,
    &k_SIG_PREGAME_INTRO_WITH_NO_CHANGE,
    &k_SIG_SHOT_CONTESTED_WITH_NO_CHANGE,
    &k_SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGE,
    &k_SIG_SHOT_FROM_FAKE_WITH_NO_CHANGE,
    &k_SIG_SHOT_JUMPER_WITH_NO_CHANGE,
    &k_SIG_SHOT_RELEASE_WITH_NO_CHANGE,
    &k_SIG_SHOT_SIDE_HOP_WITH_NO_CHANGE,
    &k_SIG_SHOT_SPIN_WITH_NO_CHANGE,
    &k_SIG_SHOT_JUMPER,
    &k_SIG_SHOT_RELEASE,
    &k_SIG_FREE_THROW,
    &k_SIG_AMBIENT_PACKAGE,
    &k_SIG_PREGAME_INTRO,
    &k_SIG_ISO_SIZEUP_SIG,
    &k_SIG_SHOT_DRIBBLE_PULLUP,
    &k_SIG_MOTION_STYLE,
    &k_SIG_SHOT_SIDE_HOP,
    &k_SIG_LAYUP,
    &k_SIG_ISO_CROSSOVER,
    &k_SIG_JUMPBALL_STAND,
    &k_SIG_DRIBBLE_STYLE,
    &k_SIG_POST_FADE,
    &k_SIG_ISO_SIZEUP_ESCAPE,
    &k_SIG_ISO_SPIN,
    &k_SIG_SHOT_SPIN,
    &k_SIG_ISO_BEHINDBACK,
    &k_SIG_ISO_STEPBACK,
    &k_SIG_TRIPLETHREAT_STYLE,
    &k_SIG_POST_HOOK,
    &k_SIG_ISO_HESITATION,
    &k_SIG_POST_1STEP_PULLUP,
    &k_SIG_FREEFALL_STYLE,
    &k_SIG_SHOT_CONTESTED,
    &k_SIG_SHOT_FROM_FAKE,
    &k_SIG_PASS_STYLE,
};

}  // namespace

void GameAi_RegisterSignatureTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
