// Reflection registrations of the signature move tables: names, layouts and enumerators that the registry, the
// serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked against
// the C++ records.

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

XQREFLECTION_TYPE_REGISTRATION k_SIG_DUNK_CELEBRATION =
    SequentialEnum<"SIG_DUNK_CELEBRATION", "NONE QLX_DUNK_CELEBRATION_{1..24} #78 PARK_DUNK_CELEBRATION_79">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_PARK_SHOT_CELEBRATION =
    SequentialEnum<"SIG_PARK_SHOT_CELEBRATION", "NONE #127 PARK_CELEBRATION_87">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_PASS_PACKAGE =
    SequentialEnum<"SIG_VIREDURE_PASS_PACKAGE",
                   "DEFAULT BT_PASS_PACKAGE_2 BT_PASS_PACKAGE_6 BT_PASS_PACKAGE_3 BT_PASS_PACKAGE_1 BT_PASS_PACKAGE_4 "
                   "BT_PASS_PACKAGE_5 BT_PASS_PACKAGE_7">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_DRIBBLE_MOVE =
    SequentialEnum<"SIG_VIREDURE_DRIBBLE_MOVE",
                   "DEFAULT DRIBBLE_MOVE_KNEEBOUNCE DRIBBLE_MOVE_OVERSHOULDER DRIBBLE_MOVE_TWEENLEGSBACK "
                   "DRIBBLE_MOVE_BHB DRIBBLE_MOVE_SPIN360TOSS DRIBBLE_MOVE_BACKTAP DRIBBLE_MOVE_ARMTOSSHIGH "
                   "DRIBBLE_MOVE_TOSSLOW DRIBBLE_MOVE_CROSSBACKFORTH DRIBBLE_MOVE_TWEENTOSS DRIBBLE_MOVE_STUTTERSWIPE "
                   "DRIBBLE_MOVE_BHBLEG DRIBBLE_MOVE_BHBLEGDOUBLE DRIBBLE_MOVE_DOUBLECROSS DRIBBLE_MOVE_CROSSBHB "
                   "DRIBBLE_MOVE_SNATCHBACK DRIBBLE_MOVE_SNATCHTWEEN DRIBBLE_MOVE_HALFSPINTWEEN "
                   "DRIBBLE_MOVE_HALFSPINTWEENJUMP DRIBBLE_MOVE_BHBTWEENJUMP DRIBBLE_MOVE_WRAPTWEEN "
                   "DRIBBLE_MOVE_SPINUNDERLEGS DRIBBLE_MOVE_SPINCROSS DRIBBLE_MOVE_SPINTHROWBACK "
                   "DRIBBLE_MOVE_SPINJUGGLE DRIBBLE_MOVE_BOUNCE360SPIN DRIBBLE_MOVE_DROPDOWNSPIN "
                   "DRIBBLE_MOVE_SPINBOUNCEBHB DRIBBLE_MOVE_SNATCHCROSSPIN">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_DRIBBLE_STAND =
    SequentialEnum<"SIG_VIREDURE_DRIBBLE_STAND", "DEFAULT DRIBBLE_STAND_HESIUPFAKE #39 DRIBBLE_STAND_UPANDUNDER">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_RUNWAY_TURN =
    SequentialEnum<"SIG_VIREDURE_RUNWAY_TURN", "DEFAULT RUNWAY_TURN_{1..50}">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_RUNWAY_WALK =
    SequentialEnum<"SIG_VIREDURE_RUNWAY_WALK", "DEFAULT RUNWAY_WALK_{1..50}">(4);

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

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_FLOP_CELEBRATION =
    SequentialEnum<"SIG_VIREDURE_FLOP_CELEBRATION",
                   "DEFAULT BT_FLOP_CELEBRATION_DEFAULT #40 BT_FLOP_CELEBRATION_PLACEHOLDER_V16">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_SIGWALKS =
    SequentialEnum<"SIG_VIREDURE_SIGWALKS", "DEFAULT BT_WALKLOOP_DEFAULT #109 BT_WALKLOOP_PLACEHOLDER_16">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_VIREDURE_STAND_AMBIENT =
    SequentialEnum<"SIG_VIREDURE_STAND_AMBIENT", "DEFAULT BT_EMOTE_DEFAULT #156 BT_EMOTE_SCOOTER_12">(4);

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

XQREFLECTION_TYPE_REGISTRATION k_SIG_AMBIENT_PACKAGE_WITH_NO_CHANGE = SequentialEnum<
    "SIG_AMBIENT_PACKAGE_WITH_NO_CHANGE",
    "NONE SIG_INVALID #142 MANNERISM_EXTRA_1 MANNERISM_EXTRA_2 MANNERISM_EXTRA_3 MANNERISM_EXTRA_4 MANNERISM_EXTRA_5 "
    "MANNERISM_EXTRA_6 MANNERISM_EXTRA_7 MANNERISM_EXTRA_8 MANNERISM_EXTRA_9 MANNERISM_EXTRA_10 MANNERISM_EXTRA_11 "
    "MANNERISM_EXTRA_12 MANNERISM_EXTRA_13 MANNERISM_EXTRA_14 MANNERISM_EXTRA_15 MANNERISM_EXTRA_16 MANNERISM_EXTRA_17 "
    "MANNERISM_EXTRA_18 MANNERISM_EXTRA_19 MANNERISM_EXTRA_20 MANNERISM_EXTRA_21 MANNERISM_EXTRA_22 MANNERISM_EXTRA_23 "
    "MANNERISM_EXTRA_24 MANNERISM_EXTRA_25 NO_CHANGE">(4);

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

XQREFLECTION_TYPE_REGISTRATION k_SIG_FREE_THROW_WITH_NO_CHANGE =
    SequentialEnum<"SIG_FREE_THROW_WITH_NO_CHANGE", "#186 PLACEHOLDER_1 PLACEHOLDER_2 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_BEHINDBACK_WITH_NO_CHANGE =
    SequentialEnum<"SIG_ISO_BEHINDBACK_WITH_NO_CHANGE", "BHB_BASIC BHB_NORMAL BHB_PRO #12 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_CROSSOVER_WITH_NO_CHANGE =
    SequentialEnum<"SIG_ISO_CROSSOVER_WITH_NO_CHANGE", "CROSS_BASIC CROSS_NORMAL CROSS_PRO #26 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_HESITATION_WITH_NO_CHANGE =
    SequentialEnum<"SIG_ISO_HESITATION_WITH_NO_CHANGE", "HES_BASIC HES_NORMAL HES_PRO #9 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SIZEUP_ESCAPE_WITH_NO_CHANGE =
    SequentialEnum<"SIG_ISO_SIZEUP_ESCAPE_WITH_NO_CHANGE",
                   "SIZEUPESC_BASIC SIZEUPESC_NORMAL SIZEUPESC_PRO #15 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SIZEUP_SIG_WITH_NO_CHANGE =
    SequentialEnum<"SIG_ISO_SIZEUP_SIG_WITH_NO_CHANGE", "SS_BASIC SS_NORMAL SS_PRO #64 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SPIN_WITH_NO_CHANGE =
    SequentialEnum<"SIG_ISO_SPIN_WITH_NO_CHANGE", "SPIN_BASIC SPIN_NORMAL SPIN_PRO #14 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_STEPBACK_WITH_NO_CHANGE =
    SequentialEnum<"SIG_ISO_STEPBACK_WITH_NO_CHANGE", "STEPBACK_BASIC STEPBACK_NORMAL STEPBACK_PRO #12 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_JUMPBALL_STAND_WITH_NO_CHANGE =
    SequentialEnum<"SIG_JUMPBALL_STAND_WITH_NO_CHANGE",
                   "NONE #8 TIP_INTRO_V1 TIP_INTRO_V2 TIP_INTRO_V3 TIP_INTRO_V4 TIP_INTRO_V5 TIP_INTRO_V6 TIP_INTRO_V7 "
                   "TIP_INTRO_V8 TIP_INTRO_V9 TIP_INTRO_V10 TIP_INTRO_V11 TIP_INTRO_V12 TIP_INTRO_V13 TIP_INTRO_V14 "
                   "TIP_INTRO_V15 TIP_INTRO_V16 TIP_INTRO_V17 TIP_INTRO_V18 TIP_INTRO_V19 TIP_INTRO_V20 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_LAYUP_WITH_NO_CHANGE =
    SequentialEnum<"SIG_LAYUP_WITH_NO_CHANGE",
                   "DEFAULT_SMALL DEFAULT_SWING DEFAULT_BIG CIRCUS DOMINANT_BIG FLOATER_SPECIALIST FUNDAMENTAL JELLY "
                   "LONG_ATHLETE #23 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_MOTION_STYLE_WITH_NO_CHANGE =
    SequentialEnum<"SIG_MOTION_STYLE_WITH_NO_CHANGE", "BASE ELITE #37 NO_CHANGE">(4);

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

XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_FADE_WITH_NO_CHANGE =
    SequentialEnum<"SIG_POST_FADE_WITH_NO_CHANGE",
                   "BIG SMALL BASIC BASIC_2 NORMAL NORMAL_2 PRO PRO_2 PRO_3 #14 NORMAL_KWELD PRO_KWELD NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_HOOK_WITH_NO_CHANGE =
    SequentialEnum<"SIG_POST_HOOK_WITH_NO_CHANGE", "BIG SMALL BASIC NORMAL PRO #6 NORMAL_KWELD PRO_KWELD NO_CHANGE">(4);

R::ENUMVALUE k_SIG_POST_SPIN_SHOT_WITH_NO_CHANGEValues[] = {Value("BIG", 0), Value("SMALL", 1), Value("NO_CHANGE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_SPIN_SHOT_WITH_NO_CHANGE = Enum(
    "SIG_POST_SPIN_SHOT_WITH_NO_CHANGE\0"
    "BIG\0"
    "SMALL\0"
    "NO_CHANGE\0",
    4, k_SIG_POST_SPIN_SHOT_WITH_NO_CHANGEValues);

XQREFLECTION_TYPE_REGISTRATION k_SIG_PREGAME_INTRO_WITH_NO_CHANGE =
    SequentialEnum<"SIG_PREGAME_INTRO_WITH_NO_CHANGE",
                   "DEFAULT #61 GEN_BROW_STACHE_SHAKE #86 GEN_CATCHBUDDY NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_CONTESTED_WITH_NO_CHANGE =
    SequentialEnum<"SIG_SHOT_CONTESTED_WITH_NO_CHANGE", "NORMAL BASIC #7 NORMAL_KWELD_1 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGE =
    SequentialEnum<"SIG_SHOT_DRIBBLE_PULLUP_WITH_NO_CHANGE",
                   "BASIC PRO PRO_2 PRO_3 NORMAL NORMAL_2 #26 NORMAL_KWELD_1 NORMAL_KWELD_2 NORMAL_KWELD_3 "
                   "NORMAL_KWELD_4 NORMAL_KWELD_5 NORMAL_KWELD_6 NORMAL_KWELD_7 NORMAL_KWELD_8 #1 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_FROM_FAKE_WITH_NO_CHANGE =
    SequentialEnum<"SIG_SHOT_FROM_FAKE_WITH_NO_CHANGE", "DEFAULT #6 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_JUMPER_WITH_NO_CHANGE =
    SequentialEnum<"SIG_SHOT_JUMPER_WITH_NO_CHANGE", "DEFAULT_SMALL DEFAULT_SWING DEFAULT_BIG #565 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_RELEASE_WITH_NO_CHANGE =
    SequentialEnum<"SIG_SHOT_RELEASE_WITH_NO_CHANGE", "DEFAULT_SMALL DEFAULT_SWING DEFAULT_BIG #565 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_SIDE_HOP_WITH_NO_CHANGE = SequentialEnum<
    "SIG_SHOT_SIDE_HOP_WITH_NO_CHANGE",
    "BASIC BASIC_2 NORMAL NORMAL_2 PRO PRO_2 #25 NORMAL_KWELD_1 NORMAL_KWELD_2 NORMAL_KWELD_3 #1 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_SPIN_WITH_NO_CHANGE =
    SequentialEnum<"SIG_SHOT_SPIN_WITH_NO_CHANGE",
                   "BASIC BASIC_2 NORMAL PRO #9 NORMAL_KWELD_1 NORMAL_KWELD_2 NORMAL_KWELD_3 #1 NO_CHANGE">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_JUMPER =
    SequentialEnum<"SIG_SHOT_JUMPER", "DEFAULT_SMALL DEFAULT_SWING DEFAULT_BIG #565">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_RELEASE =
    SequentialEnum<"SIG_SHOT_RELEASE", "DEFAULT_SMALL DEFAULT_SWING DEFAULT_BIG #565">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_FREE_THROW =
    SequentialEnum<"SIG_FREE_THROW", "#186 PLACEHOLDER_1 PLACEHOLDER_2">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_AMBIENT_PACKAGE = SequentialEnum<
    "SIG_AMBIENT_PACKAGE",
    "NONE SIG_INVALID #142 MANNERISM_EXTRA_1 MANNERISM_EXTRA_2 MANNERISM_EXTRA_3 MANNERISM_EXTRA_4 MANNERISM_EXTRA_5 "
    "MANNERISM_EXTRA_6 MANNERISM_EXTRA_7 MANNERISM_EXTRA_8 MANNERISM_EXTRA_9 MANNERISM_EXTRA_10 MANNERISM_EXTRA_11 "
    "MANNERISM_EXTRA_12 MANNERISM_EXTRA_13 MANNERISM_EXTRA_14 MANNERISM_EXTRA_15 MANNERISM_EXTRA_16 MANNERISM_EXTRA_17 "
    "MANNERISM_EXTRA_18 MANNERISM_EXTRA_19 MANNERISM_EXTRA_20 MANNERISM_EXTRA_21 MANNERISM_EXTRA_22 MANNERISM_EXTRA_23 "
    "MANNERISM_EXTRA_24 MANNERISM_EXTRA_25">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_PREGAME_INTRO =
    SequentialEnum<"SIG_PREGAME_INTRO", "DEFAULT #61 GEN_BROW_STACHE_SHAKE #86 GEN_CATCHBUDDY">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SIZEUP_SIG =
    SequentialEnum<"SIG_ISO_SIZEUP_SIG", "SS_BASIC SS_NORMAL SS_PRO #64">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_DRIBBLE_PULLUP =
    SequentialEnum<"SIG_SHOT_DRIBBLE_PULLUP",
                   "BASIC PRO PRO_2 PRO_3 NORMAL NORMAL_2 #26 NORMAL_KWELD_1 NORMAL_KWELD_2 NORMAL_KWELD_3 "
                   "NORMAL_KWELD_4 NORMAL_KWELD_5 NORMAL_KWELD_6 NORMAL_KWELD_7 NORMAL_KWELD_8 #1">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_MOTION_STYLE = SequentialEnum<"SIG_MOTION_STYLE", "BASE ELITE #37">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_SIDE_HOP =
    SequentialEnum<"SIG_SHOT_SIDE_HOP",
                   "BASIC BASIC_2 NORMAL NORMAL_2 PRO PRO_2 #25 NORMAL_KWELD_1 NORMAL_KWELD_2 NORMAL_KWELD_3 #1">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_LAYUP =
    SequentialEnum<"SIG_LAYUP",
                   "DEFAULT_SMALL DEFAULT_SWING DEFAULT_BIG CIRCUS DOMINANT_BIG FLOATER_SPECIALIST FUNDAMENTAL JELLY "
                   "LONG_ATHLETE #23">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_CROSSOVER =
    SequentialEnum<"SIG_ISO_CROSSOVER", "CROSS_BASIC CROSS_NORMAL CROSS_PRO #26">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_JUMPBALL_STAND =
    SequentialEnum<"SIG_JUMPBALL_STAND",
                   "NONE #8 TIP_INTRO_V1 TIP_INTRO_V2 TIP_INTRO_V3 TIP_INTRO_V4 TIP_INTRO_V5 TIP_INTRO_V6 TIP_INTRO_V7 "
                   "TIP_INTRO_V8 TIP_INTRO_V9 TIP_INTRO_V10 TIP_INTRO_V11 TIP_INTRO_V12 TIP_INTRO_V13 TIP_INTRO_V14 "
                   "TIP_INTRO_V15 TIP_INTRO_V16 TIP_INTRO_V17 TIP_INTRO_V18 TIP_INTRO_V19 TIP_INTRO_V20">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_DRIBBLE_STYLE =
    SequentialEnum<"SIG_DRIBBLE_STYLE", "DS_BASIC DS_NORMAL DS_PRO #22">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_FADE =
    SequentialEnum<"SIG_POST_FADE",
                   "BIG SMALL BASIC BASIC_2 NORMAL NORMAL_2 PRO PRO_2 PRO_3 #14 NORMAL_KWELD PRO_KWELD">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SIZEUP_ESCAPE =
    SequentialEnum<"SIG_ISO_SIZEUP_ESCAPE", "SIZEUPESC_BASIC SIZEUPESC_NORMAL SIZEUPESC_PRO #15">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_SPIN =
    SequentialEnum<"SIG_ISO_SPIN", "SPIN_BASIC SPIN_NORMAL SPIN_PRO #14">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_SPIN =
    SequentialEnum<"SIG_SHOT_SPIN", "BASIC BASIC_2 NORMAL PRO #9 NORMAL_KWELD_1 NORMAL_KWELD_2 NORMAL_KWELD_3 #1">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_BEHINDBACK =
    SequentialEnum<"SIG_ISO_BEHINDBACK", "BHB_BASIC BHB_NORMAL BHB_PRO #12">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_STEPBACK =
    SequentialEnum<"SIG_ISO_STEPBACK", "STEPBACK_BASIC STEPBACK_NORMAL STEPBACK_PRO #12">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_TRIPLETHREAT_STYLE =
    SequentialEnum<"SIG_TRIPLETHREAT_STYLE", "TT_BASIC TT_NORMAL TT_PRO #11">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_HOOK =
    SequentialEnum<"SIG_POST_HOOK", "BIG SMALL BASIC NORMAL PRO #6 NORMAL_KWELD PRO_KWELD">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_ISO_HESITATION =
    SequentialEnum<"SIG_ISO_HESITATION", "HES_BASIC HES_NORMAL HES_PRO #9">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_POST_1STEP_PULLUP =
    SequentialEnum<"SIG_POST_1STEP_PULLUP", "BIG SMALL BASIC NORMAL PRO #6 NORMAL_KWELD">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_FREEFALL_STYLE =
    SequentialEnum<"SIG_FREEFALL_STYLE", "NONE #9 PLACEHOLDER_1 PLACEHOLDER_2">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_CONTESTED =
    SequentialEnum<"SIG_SHOT_CONTESTED", "NORMAL BASIC #7 NORMAL_KWELD_1">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_SHOT_FROM_FAKE = SequentialEnum<"SIG_SHOT_FROM_FAKE", "DEFAULT #6">(4);

XQREFLECTION_TYPE_REGISTRATION k_SIG_PASS_STYLE = SequentialEnum<"SIG_PASS_STYLE", "DEFAULT FUNDAMENTAL #4">(4);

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
