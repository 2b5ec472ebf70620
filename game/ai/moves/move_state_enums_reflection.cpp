// Reflection registrations of the move-state enumerations: names, layouts and enumerators that the registry, the
// serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked against
// the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ENUMVALUE k_MVS_ACTOR_FACING_MODEValues[] = {
    Value("DEFAULT", 0),       Value("BALL", 1),          Value("MATCHUP", 2),
    Value("CONTROL", 3),       Value("BASKET", 4),        Value("TIPOFF", 5),
    Value("INBOUND", 6),       Value("INJURED", 7),       Value("OWN_BASKET", 8),
    Value("MULTI_AMBIENT", 9), Value("FREE_THROW", 10),   Value("CURRENT", 11),
    Value("INBOUNDER", 12),    Value("TARGET_ANGLE", 13), Value("FORWARD", 14),
    Value("SCREEN", 15),       Value("BASELINE", 16),     Value("DESTINATION", 17),
    Value("FORWARD_ONLY", 18), Value("CUTOFF", 19),       Value("DEFENSIVE_DIRECTION", 20)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_ACTOR_FACING_MODE = Enum(
    "MVS_ACTOR_FACING_MODE\0"
    "DEFAULT\0"
    "BALL\0"
    "MATCHUP\0"
    "CONTROL\0"
    "BASKET\0"
    "TIPOFF\0"
    "INBOUND\0"
    "INJURED\0"
    "OWN_BASKET\0"
    "MULTI_AMBIENT\0"
    "FREE_THROW\0"
    "CURRENT\0"
    "INBOUNDER\0"
    "TARGET_ANGLE\0"
    "FORWARD\0"
    "SCREEN\0"
    "BASELINE\0"
    "DESTINATION\0"
    "FORWARD_ONLY\0"
    "CUTOFF\0"
    "DEFENSIVE_DIRECTION\0",
    4, k_MVS_ACTOR_FACING_MODEValues);

R::ENUMVALUE k_MVS_ACTOR_HEAD_TRACK_STATEValues[] = {
    Value("MVS_HEAD_TRACK_OFF", 0), Value("MVS_HEAD_TRACK_TRANSITION_OUT", 1), Value("MVS_HEAD_TRACK_ON", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_ACTOR_HEAD_TRACK_STATE = Enum(
    "MVS_ACTOR_HEAD_TRACK_STATE\0"
    "MVS_HEAD_TRACK_OFF\0"
    "MVS_HEAD_TRACK_TRANSITION_OUT\0"
    "MVS_HEAD_TRACK_ON\0",
    4, k_MVS_ACTOR_HEAD_TRACK_STATEValues);

R::ENUMVALUE k_MVS_AMBIENT_COMMANDValues[] = {Value("AMBIENT_STAND", 0),     Value("CELEBRATE_LOW", 1),
                                              Value("CELEBRATE_NORMAL", 2),  Value("CELEBRATE_HIGH", 3),
                                              Value("DEJECT_LOW", 4),        Value("DEJECT_NORMAL", 5),
                                              Value("DEJECT_HIGH", 6),       Value("ANTICIPATE", 7),
                                              Value("ANNOUNCER_AMBIENT", 8), Value("BETWEEN_FREETHROWS", 9)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_AMBIENT_COMMAND = Enum(
    "MVS_AMBIENT_COMMAND\0"
    "AMBIENT_STAND\0"
    "CELEBRATE_LOW\0"
    "CELEBRATE_NORMAL\0"
    "CELEBRATE_HIGH\0"
    "DEJECT_LOW\0"
    "DEJECT_NORMAL\0"
    "DEJECT_HIGH\0"
    "ANTICIPATE\0"
    "ANNOUNCER_AMBIENT\0"
    "BETWEEN_FREETHROWS\0",
    4, k_MVS_AMBIENT_COMMANDValues);

R::ENUMVALUE k_MVS_AMBIENT_PERFORMANCE_STATEValues[] = {Value("DISABLED", 0), Value("LOADING", 1), Value("PLAYING", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_AMBIENT_PERFORMANCE_STATE = Enum(
    "MVS_AMBIENT_PERFORMANCE_STATE\0"
    "DISABLED\0"
    "LOADING\0"
    "PLAYING\0",
    4, k_MVS_AMBIENT_PERFORMANCE_STATEValues);

R::ENUMVALUE k_MVS_ANIM_GRAPH_FILTERED_STATE__FILTER_STATUSValues[] = {Value("NORMAL", 0), Value("NULL", 1),
                                                                       Value("DELAYED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_ANIM_GRAPH_FILTERED_STATE__FILTER_STATUS = Enum(
    "MVS_ANIM_GRAPH_FILTERED_STATE::FILTER_STATUS\0"
    "NORMAL\0"
    "NULL\0"
    "DELAYED\0",
    4, k_MVS_ANIM_GRAPH_FILTERED_STATE__FILTER_STATUSValues);

R::ENUMVALUE k_MVS_BACKDOWN_STANCE_TYPEValues[] = {Value("NOT_BACKDOWN", 0), Value("POST_STANCE", 1),
                                                   Value("PROTECT_STANCE", 2), Value("HOLDOFF_STANCE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BACKDOWN_STANCE_TYPE = Enum(
    "MVS_BACKDOWN_STANCE_TYPE\0"
    "NOT_BACKDOWN\0"
    "POST_STANCE\0"
    "PROTECT_STANCE\0"
    "HOLDOFF_STANCE\0",
    4, k_MVS_BACKDOWN_STANCE_TYPEValues);

R::ENUMVALUE k_MVS_BALL_HANDValues[] = {Value("NONE", 0), Value("LEFT", 1), Value("RIGHT", 2), Value("BOTH", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BALL_HAND = Enum(
    "MVS_BALL_HAND\0"
    "NONE\0"
    "LEFT\0"
    "RIGHT\0"
    "BOTH\0",
    4, k_MVS_BALL_HANDValues);

R::ENUMVALUE k_MVS_BALL_HANDLER_STATE__BALL_HANDLER_MODELValues[] = {Value("DRIBBLER", 0), Value("TRIPLE_THREAT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BALL_HANDLER_STATE__BALL_HANDLER_MODEL = Enum(
    "MVS_BALL_HANDLER_STATE::BALL_HANDLER_MODEL\0"
    "DRIBBLER\0"
    "TRIPLE_THREAT\0",
    4, k_MVS_BALL_HANDLER_STATE__BALL_HANDLER_MODELValues);

R::ENUMVALUE k_MVS_BATTLE_ROPE__MVS_BATTLE_ROPE_ACTORSValues[] = {Value("USER_PLAYER", 0), Value("LEFT_ROPE_ACTOR", 1),
                                                                  Value("RIGHT_ROPE_ACTOR", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BATTLE_ROPE__MVS_BATTLE_ROPE_ACTORS = Enum(
    "MVS_BATTLE_ROPE::MVS_BATTLE_ROPE_ACTORS\0"
    "USER_PLAYER\0"
    "LEFT_ROPE_ACTOR\0"
    "RIGHT_ROPE_ACTOR\0",
    4, k_MVS_BATTLE_ROPE__MVS_BATTLE_ROPE_ACTORSValues);

R::ENUMVALUE k_MVS_BATTLE_ROPE_ANIMATION_MODEValues[] = {Value("ALTERNATE", 0), Value("SIMULTANEOUS", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BATTLE_ROPE_ANIMATION_MODE = Enum(
    "MVS_BATTLE_ROPE_ANIMATION_MODE\0"
    "ALTERNATE\0"
    "SIMULTANEOUS\0",
    4, k_MVS_BATTLE_ROPE_ANIMATION_MODEValues);

R::ENUMVALUE k_MVS_BATTLE_ROPE_ANIMATION_TYPEValues[] = {
    Value("UNDEFINED", 0),     Value("INTRO", 1),        Value("PREP", 2),
    Value("INTRO_LOOP", 3),    Value("LOOP", 4),         Value("LOOP_TO_STAND", 5),
    Value("STAND_TO_EXIT", 6), Value("FAIL_TO_LOOP", 7), Value("BATTLE_ROPE_STATIC", 8)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BATTLE_ROPE_ANIMATION_TYPE = Enum(
    "MVS_BATTLE_ROPE_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "INTRO\0"
    "PREP\0"
    "INTRO_LOOP\0"
    "LOOP\0"
    "LOOP_TO_STAND\0"
    "STAND_TO_EXIT\0"
    "FAIL_TO_LOOP\0"
    "BATTLE_ROPE_STATIC\0",
    4, k_MVS_BATTLE_ROPE_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_BENCH_PRESS_ANIMATION_TYPEValues[] = {
    Value("UNDEFINED", 0), Value("INTRO", 1), Value("PREP", 2),    Value("IDLE_POSE", 3), Value("IDLE_LOOP", 4),
    Value("DOWN", 5),      Value("UP", 6),    Value("RACK_IT", 7), Value("BARBELL", 8),   Value("STRUGGLE", 9)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_PRESS_ANIMATION_TYPE = Enum(
    "MVS_BENCH_PRESS_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "INTRO\0"
    "PREP\0"
    "IDLE_POSE\0"
    "IDLE_LOOP\0"
    "DOWN\0"
    "UP\0"
    "RACK_IT\0"
    "BARBELL\0"
    "STRUGGLE\0",
    4, k_MVS_BENCH_PRESS_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_BENCH_PRESS_STATE__MVS_BENCH_PRESS_ACTORSValues[] = {Value("USER_PLAYER", 0), Value("BARBELL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BENCH_PRESS_STATE__MVS_BENCH_PRESS_ACTORS = Enum(
    "MVS_BENCH_PRESS_STATE::MVS_BENCH_PRESS_ACTORS\0"
    "USER_PLAYER\0"
    "BARBELL\0",
    4, k_MVS_BENCH_PRESS_STATE__MVS_BENCH_PRESS_ACTORSValues);

R::ENUMVALUE k_MVS_BLEND_STATEValues[] = {Value("INACTIVE", 0), Value("BLEND_OUT", 1), Value("BLEND_IN", 2),
                                          Value("ACTIVE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BLEND_STATE = Enum(
    "MVS_BLEND_STATE\0"
    "INACTIVE\0"
    "BLEND_OUT\0"
    "BLEND_IN\0"
    "ACTIVE\0",
    4, k_MVS_BLEND_STATEValues);

R::ENUMVALUE k_MVS_BLOCK_COLLISION_MODEL__COLLISION_MODEValues[] = {
    Value("NONE", 0), Value("ATTACHED_BOTH_HANDS", 1), Value("ATTACHED_SINGLE_HAND", 2), Value("DETACHED", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_COLLISION_MODEL__COLLISION_MODE = Enum(
    "MVS_BLOCK_COLLISION_MODEL::COLLISION_MODE\0"
    "NONE\0"
    "ATTACHED_BOTH_HANDS\0"
    "ATTACHED_SINGLE_HAND\0"
    "DETACHED\0",
    4, k_MVS_BLOCK_COLLISION_MODEL__COLLISION_MODEValues);

R::ENUMVALUE k_MVS_BLOCK_REQUESTED_TYPEValues[] = {Value("BLOCK_SWAT_OR_CONTEST", 0), Value("BLOCK_SWAT", 1),
                                                   Value("BLOCK_CONTEST", 2),         Value("BLOCK_CONTEST_SAFE", 3),
                                                   Value("BLOCK_SWAT_SAFE", 4),       Value("CONTEST_NO_JUMP", 5),
                                                   Value("CONTEST_NO_JUMP_WEAK", 6)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BLOCK_REQUESTED_TYPE = Enum(
    "MVS_BLOCK_REQUESTED_TYPE\0"
    "BLOCK_SWAT_OR_CONTEST\0"
    "BLOCK_SWAT\0"
    "BLOCK_CONTEST\0"
    "BLOCK_CONTEST_SAFE\0"
    "BLOCK_SWAT_SAFE\0"
    "CONTEST_NO_JUMP\0"
    "CONTEST_NO_JUMP_WEAK\0",
    4, k_MVS_BLOCK_REQUESTED_TYPEValues);

R::ENUMVALUE k_MVS_BOX_ANIMATION_TYPEValues[] = {Value("UNDEFINED", 0), Value("INTRO", 1),   Value("IDLE", 2),
                                                 Value("LAUNCH", 3),    Value("SUCCESS", 4), Value("FAILURE", 5)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BOX_ANIMATION_TYPE = Enum(
    "MVS_BOX_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "INTRO\0"
    "IDLE\0"
    "LAUNCH\0"
    "SUCCESS\0"
    "FAILURE\0",
    4, k_MVS_BOX_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_BOX_STATE__MVS_BOX_ACTORSValues[] = {Value("USER_PLAYER", 0), Value("BOX", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BOX_STATE__MVS_BOX_ACTORS = Enum(
    "MVS_BOX_STATE::MVS_BOX_ACTORS\0"
    "USER_PLAYER\0"
    "BOX\0",
    4, k_MVS_BOX_STATE__MVS_BOX_ACTORSValues);

R::ENUMVALUE k_MVS_CATCH_RESULTValues[] = {Value("CATCH_PERFECT", 0), Value("CATCH_LEAN", 1), Value("CATCH_MISS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CATCH_RESULT = Enum(
    "MVS_CATCH_RESULT\0"
    "CATCH_PERFECT\0"
    "CATCH_LEAN\0"
    "CATCH_MISS\0",
    4, k_MVS_CATCH_RESULTValues);

R::ENUMVALUE k_MVS_CLEAN_WEIGHT_ANIMATION_TYPEValues[] = {Value("UNDEFINED", 0), Value("PREP", 1),    Value("LOOP", 2),
                                                          Value("LIFT", 3),      Value("SUCCESS", 4), Value("FAIL", 5),
                                                          Value("EXIT", 6),      Value("BARBELL", 7)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CLEAN_WEIGHT_ANIMATION_TYPE = Enum(
    "MVS_CLEAN_WEIGHT_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "PREP\0"
    "LOOP\0"
    "LIFT\0"
    "SUCCESS\0"
    "FAIL\0"
    "EXIT\0"
    "BARBELL\0",
    4, k_MVS_CLEAN_WEIGHT_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_CLEAN_WEIGHT_STATE__MVS_CLEAN_WEIGHT_ACTORSValues[] = {Value("USER_PLAYER", 0), Value("BARBELL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CLEAN_WEIGHT_STATE__MVS_CLEAN_WEIGHT_ACTORS = Enum(
    "MVS_CLEAN_WEIGHT_STATE::MVS_CLEAN_WEIGHT_ACTORS\0"
    "USER_PLAYER\0"
    "BARBELL\0",
    4, k_MVS_CLEAN_WEIGHT_STATE__MVS_CLEAN_WEIGHT_ACTORSValues);

R::ENUMVALUE k_MVS_COACH_AMBIENT_STATEValues[] = {
    Value("WATCH_PLAY", 0),      Value("PACE", 1),           Value("ANGRY", 2),        Value("CELEBRATE", 3),
    Value("DEJECTION", 4),       Value("COMPLAIN_TOREF", 5), Value("CALL_TIMEOUT", 6), Value("CALL_PLAY", 7),
    Value("RUNDOWN_CLOCK", 8),   Value("SENDIN_SUB", 9),     Value("UP_TEMPO", 10),    Value("MISSED_CALL", 11),
    Value("COACH_CHALLENGE", 12)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_COACH_AMBIENT_STATE = Enum(
    "MVS_COACH_AMBIENT_STATE\0"
    "WATCH_PLAY\0"
    "PACE\0"
    "ANGRY\0"
    "CELEBRATE\0"
    "DEJECTION\0"
    "COMPLAIN_TOREF\0"
    "CALL_TIMEOUT\0"
    "CALL_PLAY\0"
    "RUNDOWN_CLOCK\0"
    "SENDIN_SUB\0"
    "UP_TEMPO\0"
    "MISSED_CALL\0"
    "COACH_CHALLENGE\0",
    4, k_MVS_COACH_AMBIENT_STATEValues);

R::ENUMVALUE k_MVS_CONTACT_SHOT_BALL_CONTACT_TYPEValues[] = {
    Value("UNSPECIFIED", 0), Value("BLOCK", 1), Value("STRIP", 2), Value("SNATCH_BLOCK", 3), Value("SNATCH_STRIP", 4)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_SHOT_BALL_CONTACT_TYPE = Enum(
    "MVS_CONTACT_SHOT_BALL_CONTACT_TYPE\0"
    "UNSPECIFIED\0"
    "BLOCK\0"
    "STRIP\0"
    "SNATCH_BLOCK\0"
    "SNATCH_STRIP\0",
    4, k_MVS_CONTACT_SHOT_BALL_CONTACT_TYPEValues);

R::ENUMVALUE k_MVS_CONTACT_SHOT_BLOCK_STATE__COLLISION_MODEL_STATUSValues[] = {
    Value("BEFORE_ACTIVE", 0), Value("ACTIVE", 1), Value("PAST_ACTIVE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_SHOT_BLOCK_STATE__COLLISION_MODEL_STATUS = Enum(
    "MVS_CONTACT_SHOT_BLOCK_STATE::COLLISION_MODEL_STATUS\0"
    "BEFORE_ACTIVE\0"
    "ACTIVE\0"
    "PAST_ACTIVE\0",
    4, k_MVS_CONTACT_SHOT_BLOCK_STATE__COLLISION_MODEL_STATUSValues);

R::ENUMVALUE k_MVS_CONTACT_SHOT_DEFENDER_MOVEMENTValues[] = {Value("NO_JUMP", 0), Value("JUMPING", 1),
                                                             Value("STRIP", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_SHOT_DEFENDER_MOVEMENT = Enum(
    "MVS_CONTACT_SHOT_DEFENDER_MOVEMENT\0"
    "NO_JUMP\0"
    "JUMPING\0"
    "STRIP\0",
    4, k_MVS_CONTACT_SHOT_DEFENDER_MOVEMENTValues);

R::ENUMVALUE k_MVS_CONTACT_SHOT_DEFENSE_IMPACTValues[] = {Value("INVALID", 0), Value("NO_IMPACT", 1),
                                                          Value("MEDIUM", 2), Value("HIGH", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_SHOT_DEFENSE_IMPACT = Enum(
    "MVS_CONTACT_SHOT_DEFENSE_IMPACT\0"
    "INVALID\0"
    "NO_IMPACT\0"
    "MEDIUM\0"
    "HIGH\0",
    4, k_MVS_CONTACT_SHOT_DEFENSE_IMPACTValues);

R::ENUMVALUE k_MVS_CONTACT_SHOT_DEFENSE_TYPEValues[] = {Value("INVALID", 0), Value("NO_JUMP", 1),
                                                        Value("BLOCK_CONSERVATIVE", 2), Value("BLOCK_AGGRESSIVE", 3),
                                                        Value("STRIP", 4)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_SHOT_DEFENSE_TYPE = Enum(
    "MVS_CONTACT_SHOT_DEFENSE_TYPE\0"
    "INVALID\0"
    "NO_JUMP\0"
    "BLOCK_CONSERVATIVE\0"
    "BLOCK_AGGRESSIVE\0"
    "STRIP\0",
    4, k_MVS_CONTACT_SHOT_DEFENSE_TYPEValues);

R::ENUMVALUE k_MVS_CONTACT_SHOT_FOUL_TUNING_TYPEValues[] = {
    Value("DUNK", 0),          Value("NO_FOUL", 1),       Value("IMPROBABLE_FOUL", 2),
    Value("PROBABLE_FOUL", 3), Value("DEFINITE_FOUL", 4), Value("FLAGRANT_FOUL", 5)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_SHOT_FOUL_TUNING_TYPE = Enum(
    "MVS_CONTACT_SHOT_FOUL_TUNING_TYPE\0"
    "DUNK\0"
    "NO_FOUL\0"
    "IMPROBABLE_FOUL\0"
    "PROBABLE_FOUL\0"
    "DEFINITE_FOUL\0"
    "FLAGRANT_FOUL\0",
    4, k_MVS_CONTACT_SHOT_FOUL_TUNING_TYPEValues);

R::ENUMVALUE k_MVS_CONTACT_SHOT_TUNING_DEFENSE_IMPACTValues[] = {Value("NO_IMPACT", 0), Value("MEDIUM", 1),
                                                                 Value("HIGH", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_SHOT_TUNING_DEFENSE_IMPACT = Enum(
    "MVS_CONTACT_SHOT_TUNING_DEFENSE_IMPACT\0"
    "NO_IMPACT\0"
    "MEDIUM\0"
    "HIGH\0",
    4, k_MVS_CONTACT_SHOT_TUNING_DEFENSE_IMPACTValues);

R::ENUMVALUE k_MVS_CONTACT_SHOT_TUNING_DEFENSE_TYPEValues[] = {Value("NO_JUMP", 0), Value("BLOCK_CONSERVATIVE", 1),
                                                               Value("BLOCK_AGGRESSIVE", 2), Value("STRIP", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_SHOT_TUNING_DEFENSE_TYPE = Enum(
    "MVS_CONTACT_SHOT_TUNING_DEFENSE_TYPE\0"
    "NO_JUMP\0"
    "BLOCK_CONSERVATIVE\0"
    "BLOCK_AGGRESSIVE\0"
    "STRIP\0",
    4, k_MVS_CONTACT_SHOT_TUNING_DEFENSE_TYPEValues);

R::ENUMVALUE k_MVS_CONTACT_TYPE_PRIORITYValues[] = {Value("DISALLOWED", 0),
                                                    Value("ALLOWED_ONLY_FOR_GATHERS", 1),
                                                    Value("ALLOWED_IF_DESPERATE", 2),
                                                    Value("ALLOWED_IF_AI_DICE_ROLL", 3),
                                                    Value("LAST_CHANCE", 4),
                                                    Value("FALLBACK_3", 5),
                                                    Value("FALLBACK_2", 6),
                                                    Value("FALLBACK_1", 7),
                                                    Value("MAIN_3", 8),
                                                    Value("MAIN_2", 9),
                                                    Value("MAIN_1", 10)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_CONTACT_TYPE_PRIORITY = Enum(
    "MVS_CONTACT_TYPE_PRIORITY\0"
    "DISALLOWED\0"
    "ALLOWED_ONLY_FOR_GATHERS\0"
    "ALLOWED_IF_DESPERATE\0"
    "ALLOWED_IF_AI_DICE_ROLL\0"
    "LAST_CHANCE\0"
    "FALLBACK_3\0"
    "FALLBACK_2\0"
    "FALLBACK_1\0"
    "MAIN_3\0"
    "MAIN_2\0"
    "MAIN_1\0",
    4, k_MVS_CONTACT_TYPE_PRIORITYValues);

R::ENUMVALUE k_MVS_DOUBLE_TEAM_STATE_TYPEValues[] = {Value("ENTRY", 0), Value("CYCLE", 1), Value("ESCAPE", 2),
                                                     Value("TIEUP", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_DOUBLE_TEAM_STATE_TYPE = Enum(
    "MVS_DOUBLE_TEAM_STATE_TYPE\0"
    "ENTRY\0"
    "CYCLE\0"
    "ESCAPE\0"
    "TIEUP\0",
    4, k_MVS_DOUBLE_TEAM_STATE_TYPEValues);

R::ENUMVALUE k_MVS_DRIBBLER_MOVE_SKILL_LEVELValues[] = {Value("DRBSKILL_NONE", 0), Value("DRBSKILL_LOW", 1),
                                                        Value("DRBSKILL_MEDIUM", 2), Value("DRBSKILL_HIGH", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_DRIBBLER_MOVE_SKILL_LEVEL = Enum(
    "MVS_DRIBBLER_MOVE_SKILL_LEVEL\0"
    "DRBSKILL_NONE\0"
    "DRBSKILL_LOW\0"
    "DRBSKILL_MEDIUM\0"
    "DRBSKILL_HIGH\0",
    4, k_MVS_DRIBBLER_MOVE_SKILL_LEVELValues);

R::ENUMVALUE k_MVS_DRIBBLER_PLAYRATE_TUNING_GENDERValues[] = {Value("PLAYRATE_MALE", 0), Value("PLAYRATE_FEMALE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_DRIBBLER_PLAYRATE_TUNING_GENDER = Enum(
    "MVS_DRIBBLER_PLAYRATE_TUNING_GENDER\0"
    "PLAYRATE_MALE\0"
    "PLAYRATE_FEMALE\0",
    4, k_MVS_DRIBBLER_PLAYRATE_TUNING_GENDERValues);

R::ENUMVALUE k_MVS_DRIBBLER_PLAYRATE_TUNING_MODELValues[] = {Value("PLAYRATE_DRIBBLER", 0),
                                                             Value("PLAYRATE_TRIPLE_THREAT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_DRIBBLER_PLAYRATE_TUNING_MODEL = Enum(
    "MVS_DRIBBLER_PLAYRATE_TUNING_MODEL\0"
    "PLAYRATE_DRIBBLER\0"
    "PLAYRATE_TRIPLE_THREAT\0",
    4, k_MVS_DRIBBLER_PLAYRATE_TUNING_MODELValues);

R::ENUMVALUE k_MVS_DT_RESOLUTION_TYPESValues[] = {Value("LOSE", 0), Value("DRAW", 1), Value("WIN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_DT_RESOLUTION_TYPES = Enum(
    "MVS_DT_RESOLUTION_TYPES\0"
    "LOSE\0"
    "DRAW\0"
    "WIN\0",
    4, k_MVS_DT_RESOLUTION_TYPESValues);

R::ENUMVALUE k_MVS_DUMBBELL_ANIMATION_TYPEValues[] = {
    Value("UNDEFINED", 0), Value("DUMBBELL_STATIC", 1), Value("PREP", 2), Value("IDLE_LOOP", 3),
    Value("LIFT", 4),      Value("SUCCESS", 5),         Value("FAIL", 6), Value("EXIT", 7)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_DUMBBELL_ANIMATION_TYPE = Enum(
    "MVS_DUMBBELL_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "DUMBBELL_STATIC\0"
    "PREP\0"
    "IDLE_LOOP\0"
    "LIFT\0"
    "SUCCESS\0"
    "FAIL\0"
    "EXIT\0",
    4, k_MVS_DUMBBELL_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_DUMBBELL_STATE__MVS_DUMBBELL_ACTORSValues[] = {
    Value("USER_PLAYER", 0), Value("LEFT_DUMBBELL_ACTOR", 1), Value("RIGHT_DUMBBELL_ACTOR", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_DUMBBELL_STATE__MVS_DUMBBELL_ACTORS = Enum(
    "MVS_DUMBBELL_STATE::MVS_DUMBBELL_ACTORS\0"
    "USER_PLAYER\0"
    "LEFT_DUMBBELL_ACTOR\0"
    "RIGHT_DUMBBELL_ACTOR\0",
    4, k_MVS_DUMBBELL_STATE__MVS_DUMBBELL_ACTORSValues);

R::ENUMVALUE k_MVS_DUNK_DESIRED_OUTCOMEValues[] = {Value("DISALLOWED", 0),         Value("FAIL", 1),
                                                   Value("CONTACT_REQUIRED", 2),   Value("CONTACT_OPTIONAL", 3),
                                                   Value("CONTACT_DISALLOWED", 4), Value("INVINCIBLE", 5)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_DUNK_DESIRED_OUTCOME = Enum(
    "MVS_DUNK_DESIRED_OUTCOME\0"
    "DISALLOWED\0"
    "FAIL\0"
    "CONTACT_REQUIRED\0"
    "CONTACT_OPTIONAL\0"
    "CONTACT_DISALLOWED\0"
    "INVINCIBLE\0",
    4, k_MVS_DUNK_DESIRED_OUTCOMEValues);

R::ENUMVALUE k_MVS_FAST_TWITCH_MOTION_TYPEValues[] = {Value("STANDING", 0), Value("MOVING", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_FAST_TWITCH_MOTION_TYPE = Enum(
    "MVS_FAST_TWITCH_MOTION_TYPE\0"
    "STANDING\0"
    "MOVING\0",
    4, k_MVS_FAST_TWITCH_MOTION_TYPEValues);

R::ENUMVALUE k_MVS_FAST_TWITCH_SHOT_TYPEValues[] = {Value("LAYUP_OR_GATHER", 0), Value("DUNK", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_FAST_TWITCH_SHOT_TYPE = Enum(
    "MVS_FAST_TWITCH_SHOT_TYPE\0"
    "LAYUP_OR_GATHER\0"
    "DUNK\0",
    4, k_MVS_FAST_TWITCH_SHOT_TYPEValues);

R::ENUMVALUE k_MVS_FOOTLOCK_STATEValues[] = {Value("INIT", 0), Value("DEFAULT", 1), Value("LEFT", 2),
                                             Value("RIGHT", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_FOOTLOCK_STATE = Enum(
    "MVS_FOOTLOCK_STATE\0"
    "INIT\0"
    "DEFAULT\0"
    "LEFT\0"
    "RIGHT\0",
    4, k_MVS_FOOTLOCK_STATEValues);

R::ENUMVALUE k_MVS_FREEFALL__REBOUND_STATE__TYPEValues[] = {Value("NO_BALL", 0), Value("UPCOURT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__REBOUND_STATE__TYPE = Enum(
    "MVS_FREEFALL::REBOUND_STATE::TYPE\0"
    "NO_BALL\0"
    "UPCOURT\0",
    4, k_MVS_FREEFALL__REBOUND_STATE__TYPEValues);

R::ENUMVALUE k_MVS_FREEFALL__SHOT_LANDING_STATE__SHOT_LANDING_CONFIG__FOUL_CHECKING_STRATEGYValues[] = {
    Value("NO_FOUL", 0), Value("STUMBLES", 1), Value("PRESSURED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__SHOT_LANDING_STATE__SHOT_LANDING_CONFIG__FOUL_CHECKING_STRATEGY = Enum(
    "MVS_FREEFALL::SHOT_LANDING_STATE::SHOT_LANDING_CONFIG::FOUL_CHECKING_STRATEGY\0"
    "NO_FOUL\0"
    "STUMBLES\0"
    "PRESSURED\0",
    4, k_MVS_FREEFALL__SHOT_LANDING_STATE__SHOT_LANDING_CONFIG__FOUL_CHECKING_STRATEGYValues);

R::ENUMVALUE k_MVS_FREEFALL__SHOT_LANDING_TYPEValues[] = {
    Value("NONE", 0),        Value("PARK_CELEBRATION", 1),  Value("QLX_CELEBRATION", 2),
    Value("FOLLOW_BALL", 3), Value("FOLLOW_THROUGH", 4),    Value("PRESSURED", 5),
    Value("STUMBLES", 6),    Value("GENERIC_HANDS_DOWN", 7)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_FREEFALL__SHOT_LANDING_TYPE = Enum(
    "MVS_FREEFALL::SHOT_LANDING_TYPE\0"
    "NONE\0"
    "PARK_CELEBRATION\0"
    "QLX_CELEBRATION\0"
    "FOLLOW_BALL\0"
    "FOLLOW_THROUGH\0"
    "PRESSURED\0"
    "STUMBLES\0"
    "GENERIC_HANDS_DOWN\0",
    4, k_MVS_FREEFALL__SHOT_LANDING_TYPEValues);

R::ENUMVALUE k_MVS_FT_SEQUENCE_STAGEValues[] = {
    Value("FT_PREROUTINE_WITHOUT_BALL", 0), Value("FT_WAIT", 1), Value("FT_CATCH", 2),
    Value("FT_ROUTINE_WITH_BALL", 3),       Value("FT_SET", 4),  Value("FT_SHOT", 5)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_FT_SEQUENCE_STAGE = Enum(
    "MVS_FT_SEQUENCE_STAGE\0"
    "FT_PREROUTINE_WITHOUT_BALL\0"
    "FT_WAIT\0"
    "FT_CATCH\0"
    "FT_ROUTINE_WITH_BALL\0"
    "FT_SET\0"
    "FT_SHOT\0",
    4, k_MVS_FT_SEQUENCE_STAGEValues);

R::ENUMVALUE k_MVS_FT_SHOT_STATESValues[] = {Value("NONE", 0), Value("SHOOTING", 1), Value("SHOT_RELEASED", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_FT_SHOT_STATES = Enum(
    "MVS_FT_SHOT_STATES\0"
    "NONE\0"
    "SHOOTING\0"
    "SHOT_RELEASED\0",
    4, k_MVS_FT_SHOT_STATESValues);

R::ENUMVALUE k_MVS_BRISKOL_ANIMATION_HEIGHT_TYPEValues[] = {Value("AVERAGE", 0), Value("TALL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BRISKOL_ANIMATION_HEIGHT_TYPE = Enum(
    "MVS_BRISKOL_ANIMATION_HEIGHT_TYPE\0"
    "AVERAGE\0"
    "TALL\0",
    4, k_MVS_BRISKOL_ANIMATION_HEIGHT_TYPEValues);

R::ENUMVALUE k_MVS_BRISKOL_ANIMATION_TYPEValues[] = {Value("UNDEFINED", 0),
                                                     Value("PREP", 1),
                                                     Value("IDLE", 2),
                                                     Value("REACH_TOP_LEFT", 3),
                                                     Value("REACH_TOP_RIGHT", 4),
                                                     Value("REACH_LEFT_TOP", 5),
                                                     Value("REACH_LEFT_MIDDLE", 6),
                                                     Value("REACH_LEFT_BOTTOM", 7),
                                                     Value("REACH_RIGHT_TOP", 8),
                                                     Value("REACH_RIGHT_MIDDLE", 9),
                                                     Value("REACH_RIGHT_BOTTOM", 10),
                                                     Value("REACT_NEUTRAL", 11),
                                                     Value("REACT_POSITIVE", 12),
                                                     Value("REACT_NEGATIVE", 13),
                                                     Value("HAND_EYE", 14)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_BRISKOL_ANIMATION_TYPE = Enum(
    "MVS_BRISKOL_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "PREP\0"
    "IDLE\0"
    "REACH_TOP_LEFT\0"
    "REACH_TOP_RIGHT\0"
    "REACH_LEFT_TOP\0"
    "REACH_LEFT_MIDDLE\0"
    "REACH_LEFT_BOTTOM\0"
    "REACH_RIGHT_TOP\0"
    "REACH_RIGHT_MIDDLE\0"
    "REACH_RIGHT_BOTTOM\0"
    "REACT_NEUTRAL\0"
    "REACT_POSITIVE\0"
    "REACT_NEGATIVE\0"
    "HAND_EYE\0",
    4, k_MVS_BRISKOL_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_GETUP_TYPEValues[] = {Value("NONE", 0), Value("SIT", 1),       Value("FRONT", 2),
                                         Value("BACK", 3), Value("SIDE_LEFT", 4), Value("SIDE_RIGHT", 5),
                                         Value("KNEEL", 6)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_GETUP_TYPE = Enum(
    "MVS_GETUP_TYPE\0"
    "NONE\0"
    "SIT\0"
    "FRONT\0"
    "BACK\0"
    "SIDE_LEFT\0"
    "SIDE_RIGHT\0"
    "KNEEL\0",
    4, k_MVS_GETUP_TYPEValues);

R::ENUMVALUE k_MVS_GRAB_ITEM__STATEValues[] = {Value("PICK_UP", 0), Value("LOOP", 1), Value("PUT_DOWN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_GRAB_ITEM__STATE = Enum(
    "MVS_GRAB_ITEM::STATE\0"
    "PICK_UP\0"
    "LOOP\0"
    "PUT_DOWN\0",
    4, k_MVS_GRAB_ITEM__STATEValues);

R::ENUMVALUE k_MVS_GYM_CELEBRATION_WORKOUT_TYPEValues[] = {Value("UNDEFINED", 0), Value("GENERAL", 1),
                                                           Value("BENCH_PRESS", 2), Value("BRISKOL_REACTION", 3),
                                                           Value("CANCEL_EXIT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_GYM_CELEBRATION_WORKOUT_TYPE = Enum(
    "MVS_GYM_CELEBRATION_WORKOUT_TYPE\0"
    "UNDEFINED\0"
    "GENERAL\0"
    "BENCH_PRESS\0"
    "BRISKOL_REACTION\0"
    "CANCEL_EXIT\0",
    4, k_MVS_GYM_CELEBRATION_WORKOUT_TYPEValues);

R::ENUMVALUE k_MVS_HAND_INDEXValues[] = {Value("HAND_LEFT", 0), Value("HAND_RIGHT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_HAND_INDEX = Enum(
    "MVS_HAND_INDEX\0"
    "HAND_LEFT\0"
    "HAND_RIGHT\0",
    4, k_MVS_HAND_INDEXValues);

R::ENUMVALUE k_MVS_HUDDLE_CUT_STATEValues[] = {Value("NONE", 0), Value("ENTRY", 1), Value("LOOP", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_HUDDLE_CUT_STATE = Enum(
    "MVS_HUDDLE_CUT_STATE\0"
    "NONE\0"
    "ENTRY\0"
    "LOOP\0",
    4, k_MVS_HUDDLE_CUT_STATEValues);

R::ENUMVALUE k_MVS_HURDLE_ANIMATION_TYPEValues[] = {Value("UNDEFINED", 0), Value("PREP", 1),    Value("LOOP", 2),
                                                    Value("SUCCESS", 3),   Value("STUMBLE", 4), Value("EXIT", 5)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_HURDLE_ANIMATION_TYPE = Enum(
    "MVS_HURDLE_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "PREP\0"
    "LOOP\0"
    "SUCCESS\0"
    "STUMBLE\0"
    "EXIT\0",
    4, k_MVS_HURDLE_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_INJURY_ENDSTATEValues[] = {Value("STANDING", 0), Value("ON_GROUND", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_INJURY_ENDSTATE = Enum(
    "MVS_INJURY_ENDSTATE\0"
    "STANDING\0"
    "ON_GROUND\0",
    4, k_MVS_INJURY_ENDSTATEValues);

R::ENUMVALUE k_MVS_JUMPSHOT_STATESValues[] = {
    Value("MVS_JUMPSHOT_STATE_PRE_JUMP", 0), Value("MVS_JUMPSHOT_STATE_PRE_RELEASE", 1),
    Value("MVS_JUMPSHOT_STATE_RELEASED", 2), Value("MVS_JUMPSHOT_STATE_LANDED", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_JUMPSHOT_STATES = Enum(
    "MVS_JUMPSHOT_STATES\0"
    "MVS_JUMPSHOT_STATE_PRE_JUMP\0"
    "MVS_JUMPSHOT_STATE_PRE_RELEASE\0"
    "MVS_JUMPSHOT_STATE_RELEASED\0"
    "MVS_JUMPSHOT_STATE_LANDED\0",
    4, k_MVS_JUMPSHOT_STATESValues);

R::ENUMVALUE k_MVS_JUST_A_SHOT_SHOOT_STATE__SHOOT_STATEValues[] = {Value("SHOT_STARTED", 0), Value("RELEASED_BALL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_JUST_A_SHOT_SHOOT_STATE__SHOOT_STATE = Enum(
    "MVS_JUST_A_SHOT_SHOOT_STATE::SHOOT_STATE\0"
    "SHOT_STARTED\0"
    "RELEASED_BALL\0",
    4, k_MVS_JUST_A_SHOT_SHOOT_STATE__SHOOT_STATEValues);

R::ENUMVALUE k_MVS_LADDER_ANIMATION_MODEValues[] = {Value("HORIZONTAL", 0), Value("VERTICAL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_LADDER_ANIMATION_MODE = Enum(
    "MVS_LADDER_ANIMATION_MODE\0"
    "HORIZONTAL\0"
    "VERTICAL\0",
    4, k_MVS_LADDER_ANIMATION_MODEValues);

R::ENUMVALUE k_MVS_LADDER_ANIMATION_TYPEValues[] = {Value("UNDEFINED", 0), Value("PREP", 1), Value("LOOP", 2),
                                                    Value("SUCCESS", 3), Value("STUMBLE", 4)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_LADDER_ANIMATION_TYPE = Enum(
    "MVS_LADDER_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "PREP\0"
    "LOOP\0"
    "SUCCESS\0"
    "STUMBLE\0",
    4, k_MVS_LADDER_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_LAYUP_DUNK_GATHER_TUNING_TYPEValues[] = {
    Value("UNSPECIFIED", 0), Value("FORWARD", 1),   Value("FORWARD_AGGRESSIVE", 2),
    Value("SIDE", 3),        Value("CRADLE", 4),    Value("EUROSTEP", 5),
    Value("HOPSTEP", 6),     Value("RUNNER", 7),    Value("FLOATER", 8),
    Value("SPIN", 9),        Value("HALFSPIN", 10), Value("CROSSSPIN", 11),
    Value("REVERSE", 12)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_LAYUP_DUNK_GATHER_TUNING_TYPE = Enum(
    "MVS_LAYUP_DUNK_GATHER_TUNING_TYPE\0"
    "UNSPECIFIED\0"
    "FORWARD\0"
    "FORWARD_AGGRESSIVE\0"
    "SIDE\0"
    "CRADLE\0"
    "EUROSTEP\0"
    "HOPSTEP\0"
    "RUNNER\0"
    "FLOATER\0"
    "SPIN\0"
    "HALFSPIN\0"
    "CROSSSPIN\0"
    "REVERSE\0",
    4, k_MVS_LAYUP_DUNK_GATHER_TUNING_TYPEValues);

R::ENUMVALUE k_MVS_LEG_PRESS_ANIMATION_HEIGHT_TYPEValues[] = {Value("SHORT", 0), Value("AVERAGE", 1), Value("TALL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_LEG_PRESS_ANIMATION_HEIGHT_TYPE = Enum(
    "MVS_LEG_PRESS_ANIMATION_HEIGHT_TYPE\0"
    "SHORT\0"
    "AVERAGE\0"
    "TALL\0",
    4, k_MVS_LEG_PRESS_ANIMATION_HEIGHT_TYPEValues);

R::ENUMVALUE k_MVS_LEG_PRESS_ANIMATION_TYPEValues[] = {
    Value("UNDEFINED", 0), Value("LEG_PRESS_STATIC", 1), Value("PREP", 2),     Value("LOOP", 3),
    Value("UP", 4),        Value("SUCCESS", 5),          Value("STRUGGLE", 6), Value("EXIT", 7)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_LEG_PRESS_ANIMATION_TYPE = Enum(
    "MVS_LEG_PRESS_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "LEG_PRESS_STATIC\0"
    "PREP\0"
    "LOOP\0"
    "UP\0"
    "SUCCESS\0"
    "STRUGGLE\0"
    "EXIT\0",
    4, k_MVS_LEG_PRESS_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_LEG_PRESS_STATE__MVS_LEG_PRESS_ACTORSValues[] = {Value("USER_PLAYER", 0), Value("LEG_PRESS", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_LEG_PRESS_STATE__MVS_LEG_PRESS_ACTORS = Enum(
    "MVS_LEG_PRESS_STATE::MVS_LEG_PRESS_ACTORS\0"
    "USER_PLAYER\0"
    "LEG_PRESS\0",
    4, k_MVS_LEG_PRESS_STATE__MVS_LEG_PRESS_ACTORSValues);

R::ENUMVALUE k_MVS_LIMITLESS_TAKEOFF_DISTANCE_SELECTION_STRATEGYValues[] = {Value("CLOSEST", 0), Value("FURTHEST", 1),
                                                                            Value("ALL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_LIMITLESS_TAKEOFF_DISTANCE_SELECTION_STRATEGY = Enum(
    "MVS_LIMITLESS_TAKEOFF_DISTANCE_SELECTION_STRATEGY\0"
    "CLOSEST\0"
    "FURTHEST\0"
    "ALL\0",
    4, k_MVS_LIMITLESS_TAKEOFF_DISTANCE_SELECTION_STRATEGYValues);

R::ENUMVALUE k_MVS_MASCOT_CHEER_COMMANDValues[] = {Value("SIDELINE", 0), Value("RUN", 1), Value("WIN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MASCOT_CHEER_COMMAND = Enum(
    "MVS_MASCOT_CHEER_COMMAND\0"
    "SIDELINE\0"
    "RUN\0"
    "WIN\0",
    4, k_MVS_MASCOT_CHEER_COMMANDValues);

R::ENUMVALUE k_MVS_MEDICINE_BALL_ANIMATION_TYPEValues[] = {Value("UNDEFINED", 0),
                                                           Value("PREP", 1),
                                                           Value("IDLE", 2),
                                                           Value("CENTER_TO_RIGHT", 3),
                                                           Value("CENTER_TO_LEFT", 4),
                                                           Value("RIGHT_TO_CENTER", 5),
                                                           Value("LEFT_TO_CENTER", 6),
                                                           Value("RIGHT_TO_FAIL", 7),
                                                           Value("LEFT_TO_FAIL", 8),
                                                           Value("EXIT", 9),
                                                           Value("MEDICINE_BALL_STATIC", 10)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MEDICINE_BALL_ANIMATION_TYPE = Enum(
    "MVS_MEDICINE_BALL_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "PREP\0"
    "IDLE\0"
    "CENTER_TO_RIGHT\0"
    "CENTER_TO_LEFT\0"
    "RIGHT_TO_CENTER\0"
    "LEFT_TO_CENTER\0"
    "RIGHT_TO_FAIL\0"
    "LEFT_TO_FAIL\0"
    "EXIT\0"
    "MEDICINE_BALL_STATIC\0",
    4, k_MVS_MEDICINE_BALL_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_MEDICINE_BALL_STATE__MVS_MEDICINE_BALL_ACTORSValues[] = {Value("USER_PLAYER", 0),
                                                                            Value("MEDICINE_BALL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MEDICINE_BALL_STATE__MVS_MEDICINE_BALL_ACTORS = Enum(
    "MVS_MEDICINE_BALL_STATE::MVS_MEDICINE_BALL_ACTORS\0"
    "USER_PLAYER\0"
    "MEDICINE_BALL\0",
    4, k_MVS_MEDICINE_BALL_STATE__MVS_MEDICINE_BALL_ACTORSValues);

R::ENUMVALUE k_MVS_MINIGAME_PICKUP_TYPEValues[] = {Value("MOVING", 0), Value("STANDING", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MINIGAME_PICKUP_TYPE = Enum(
    "MVS_MINIGAME_PICKUP_TYPE\0"
    "MOVING\0"
    "STANDING\0",
    4, k_MVS_MINIGAME_PICKUP_TYPEValues);

R::ENUMVALUE k_MVS_MM2_ACTIONValues[] = {Value("NONE", 0), Value("STAND", 1),  Value("LAUNCH", 2),
                                         Value("STOP", 3), Value("STEADY", 4), Value("CUT", 5)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MM2_ACTION = Enum(
    "MVS_MM2_ACTION\0"
    "NONE\0"
    "STAND\0"
    "LAUNCH\0"
    "STOP\0"
    "STEADY\0"
    "CUT\0",
    4, k_MVS_MM2_ACTIONValues);

R::ENUMVALUE k_MVS_MM2_MOTION_STATE__MODEL_TYPEValues[] = {Value("NONE", 0),
                                                           Value("ONBALL_DIRECTIONAL", 1),
                                                           Value("ONBALL_FORWARD", 2),
                                                           Value("ONBALL_HANDSUP", 3),
                                                           Value("ONBALL_HANDSOUT_LH", 4),
                                                           Value("ONBALL_HANDSOUT_RH", 5),
                                                           Value("ONBALL_HANDSUP_UB", 6),
                                                           Value("ONBALL_HANDSOUT_UB_LH", 7),
                                                           Value("ONBALL_HANDSOUT_UB_RH", 8),
                                                           Value("ONBALL_UB", 9),
                                                           Value("ONBALL_POST_LH", 10),
                                                           Value("ONBALL_POST_RH", 11),
                                                           Value("ONBALL_DOUBLETEAM", 12),
                                                           Value("OFFBALL_DIRECTIONAL", 13),
                                                           Value("OFFBALL_FORWARD", 14),
                                                           Value("OFFBALL_DENY_LH", 15),
                                                           Value("OFFBALL_DENY_RH", 16),
                                                           Value("OFFBALL_DENY_FORWARD_LH", 17),
                                                           Value("OFFBALL_DENY_FORWARD_RH", 18),
                                                           Value("DEFENSE_TAKECHARGE", 19),
                                                           Value("OFFENSE_DIRECTIONAL", 20),
                                                           Value("OFFENSE_FORWARD", 21),
                                                           Value("OFFENSE_WALKDOG", 22),
                                                           Value("OFFENSE_OFFSCREEN", 23),
                                                           Value("OFFENSE_CASUAL", 24),
                                                           Value("OFFENSE_CATCH", 25),
                                                           Value("OFFENSE_CATCH_FORWARD", 26),
                                                           Value("OFFENSE_CALLFORPASS", 27),
                                                           Value("OFFENSE_CALLFORPASS_FORWARD", 28),
                                                           Value("OFFENSE_SETSCREEN", 29),
                                                           Value("OFFENSE_POSTUP_LH", 30),
                                                           Value("OFFENSE_POSTUP_RH", 31),
                                                           Value("OFFBALL_BOXOUT", 32)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MM2_MOTION_STATE__MODEL_TYPE = Enum(
    "MVS_MM2_MOTION_STATE::MODEL_TYPE\0"
    "NONE\0"
    "ONBALL_DIRECTIONAL\0"
    "ONBALL_FORWARD\0"
    "ONBALL_HANDSUP\0"
    "ONBALL_HANDSOUT_LH\0"
    "ONBALL_HANDSOUT_RH\0"
    "ONBALL_HANDSUP_UB\0"
    "ONBALL_HANDSOUT_UB_LH\0"
    "ONBALL_HANDSOUT_UB_RH\0"
    "ONBALL_UB\0"
    "ONBALL_POST_LH\0"
    "ONBALL_POST_RH\0"
    "ONBALL_DOUBLETEAM\0"
    "OFFBALL_DIRECTIONAL\0"
    "OFFBALL_FORWARD\0"
    "OFFBALL_DENY_LH\0"
    "OFFBALL_DENY_RH\0"
    "OFFBALL_DENY_FORWARD_LH\0"
    "OFFBALL_DENY_FORWARD_RH\0"
    "DEFENSE_TAKECHARGE\0"
    "OFFENSE_DIRECTIONAL\0"
    "OFFENSE_FORWARD\0"
    "OFFENSE_WALKDOG\0"
    "OFFENSE_OFFSCREEN\0"
    "OFFENSE_CASUAL\0"
    "OFFENSE_CATCH\0"
    "OFFENSE_CATCH_FORWARD\0"
    "OFFENSE_CALLFORPASS\0"
    "OFFENSE_CALLFORPASS_FORWARD\0"
    "OFFENSE_SETSCREEN\0"
    "OFFENSE_POSTUP_LH\0"
    "OFFENSE_POSTUP_RH\0"
    "OFFBALL_BOXOUT\0",
    4, k_MVS_MM2_MOTION_STATE__MODEL_TYPEValues);

R::ENUMVALUE k_MVS_MM_MOTION_TARGET_FACING__FACING_MODEValues[] = {Value("FOCUS_POINT", 0), Value("RAW_ANGLE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MM_MOTION_TARGET_FACING__FACING_MODE = Enum(
    "MVS_MM_MOTION_TARGET_FACING::FACING_MODE\0"
    "FOCUS_POINT\0"
    "RAW_ANGLE\0",
    4, k_MVS_MM_MOTION_TARGET_FACING__FACING_MODEValues);

R::ENUMVALUE k_MVS_MM_MOTION_TARGET_FACING__MOVEMENT_FACINGValues[] = {Value("DEFAULT", 0), Value("FORWARD", 1),
                                                                       Value("CONTROLLER", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MM_MOTION_TARGET_FACING__MOVEMENT_FACING = Enum(
    "MVS_MM_MOTION_TARGET_FACING::MOVEMENT_FACING\0"
    "DEFAULT\0"
    "FORWARD\0"
    "CONTROLLER\0",
    4, k_MVS_MM_MOTION_TARGET_FACING__MOVEMENT_FACINGValues);

R::ENUMVALUE k_MVS_MOTION_CONTROL_MODEValues[] = {Value("RAW", 0), Value("EFFECTIVE", 1), Value("PHYSICS", 2),
                                                  Value("TARGET", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_CONTROL_MODE = Enum(
    "MVS_MOTION_CONTROL_MODE\0"
    "RAW\0"
    "EFFECTIVE\0"
    "PHYSICS\0"
    "TARGET\0",
    4, k_MVS_MOTION_CONTROL_MODEValues);

R::ENUMVALUE k_MVS_MOTION_ELEVATOR_STATEValues[] = {Value("DEFAULT", 0), Value("FALL", 1), Value("DOWN", 2),
                                                    Value("UP", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_ELEVATOR_STATE = Enum(
    "MVS_MOTION_ELEVATOR_STATE\0"
    "DEFAULT\0"
    "FALL\0"
    "DOWN\0"
    "UP\0",
    4, k_MVS_MOTION_ELEVATOR_STATEValues);

R::ENUMVALUE k_MVS_MOTION_MOVEMENT_MODEValues[] = {Value("STAND", 0), Value("DIRECTIONAL", 1), Value("FORWARD", 2),
                                                   Value("TURN", 3),  Value("INSTEP", 4),      Value("LAUNCH", 5),
                                                   Value("STOP", 6),  Value("CUT", 7),         Value("STEP", 8),
                                                   Value("SHIFT", 9), Value("STATE", 10),      Value("FIELD", 11)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_MOVEMENT_MODE = Enum(
    "MVS_MOTION_MOVEMENT_MODE\0"
    "STAND\0"
    "DIRECTIONAL\0"
    "FORWARD\0"
    "TURN\0"
    "INSTEP\0"
    "LAUNCH\0"
    "STOP\0"
    "CUT\0"
    "STEP\0"
    "SHIFT\0"
    "STATE\0"
    "FIELD\0",
    4, k_MVS_MOTION_MOVEMENT_MODEValues);

R::ENUMVALUE k_MVS_MOTION_REACTION_SOURCE_MOVEValues[] = {Value("SHOT", 0), Value("POST", 1), Value("GATHER", 2),
                                                          Value("DRIBBLE", 3), Value("TRIPLE_THREAT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_REACTION_SOURCE_MOVE = Enum(
    "MVS_MOTION_REACTION_SOURCE_MOVE\0"
    "SHOT\0"
    "POST\0"
    "GATHER\0"
    "DRIBBLE\0"
    "TRIPLE_THREAT\0",
    4, k_MVS_MOTION_REACTION_SOURCE_MOVEValues);

R::ENUMVALUE k_MVS_MOTION_STATE_TYPEValues[] = {Value("CURRENT", 0), Value("REQUESTED", 1), Value("TARGET", 2),
                                                Value("TRIGGER", 3), Value("STABLE", 4),    Value("PREVIOUS", 5)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOTION_STATE_TYPE = Enum(
    "MVS_MOTION_STATE_TYPE\0"
    "CURRENT\0"
    "REQUESTED\0"
    "TARGET\0"
    "TRIGGER\0"
    "STABLE\0"
    "PREVIOUS\0",
    4, k_MVS_MOTION_STATE_TYPEValues);

R::ENUMVALUE k_MVS_MULTI_ACTOR_TYPEValues[] = {Value("NONE", 0),
                                               Value("ACTOR0", 1),
                                               Value("ACTOR1", 2),
                                               Value("ACTOR2", 3),
                                               Value("ACTOR3", 4),
                                               Value("ACTOR4", 5),
                                               Value("ACTOR5", 6),
                                               Value("ACTOR6", 7),
                                               Value("ACTOR7", 8),
                                               Value("ACTOR8", 9),
                                               Value("ACTOR9", 10),
                                               Value("ACTOR10", 11),
                                               Value("ACTOR11", 12),
                                               Value("HOME_PLAYER", 13),
                                               Value("AWAY_PLAYER", 14),
                                               Value("TEAMMATE", 15),
                                               Value("TEAMMATE_BENCH", 16),
                                               Value("NEXT_TEAMMATE", 17),
                                               Value("PREV_TEAMMATE", 18),
                                               Value("OPPONENT", 19),
                                               Value("OPPONENT_BENCH", 20),
                                               Value("HOME_COACH", 21),
                                               Value("AWAY_COACH", 22),
                                               Value("COACH", 23),
                                               Value("TEAM_COACH", 24),
                                               Value("TEAM_ASSISTANT_COACH", 25),
                                               Value("OFFICIAL", 26),
                                               Value("CHEERLEADER", 27),
                                               Value("CAMERAMAN", 28),
                                               Value("VIDEOCAMERAMAN", 29),
                                               Value("MOPBOY", 30),
                                               Value("INTERVIEWER", 31),
                                               Value("ANNOUNCER", 32)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_ACTOR_TYPE = Enum(
    "MVS_MULTI_ACTOR_TYPE\0"
    "NONE\0"
    "ACTOR0\0"
    "ACTOR1\0"
    "ACTOR2\0"
    "ACTOR3\0"
    "ACTOR4\0"
    "ACTOR5\0"
    "ACTOR6\0"
    "ACTOR7\0"
    "ACTOR8\0"
    "ACTOR9\0"
    "ACTOR10\0"
    "ACTOR11\0"
    "HOME_PLAYER\0"
    "AWAY_PLAYER\0"
    "TEAMMATE\0"
    "TEAMMATE_BENCH\0"
    "NEXT_TEAMMATE\0"
    "PREV_TEAMMATE\0"
    "OPPONENT\0"
    "OPPONENT_BENCH\0"
    "HOME_COACH\0"
    "AWAY_COACH\0"
    "COACH\0"
    "TEAM_COACH\0"
    "TEAM_ASSISTANT_COACH\0"
    "OFFICIAL\0"
    "CHEERLEADER\0"
    "CAMERAMAN\0"
    "VIDEOCAMERAMAN\0"
    "MOPBOY\0"
    "INTERVIEWER\0"
    "ANNOUNCER\0",
    4, k_MVS_MULTI_ACTOR_TYPEValues);

R::ENUMVALUE k_MVS_MULTI_ENDGAME_CAMERA_CUTValues[] = {Value("NONE", 0), Value("END_OF_GAME", 1), Value("HALF_TIME", 2),
                                                       Value("HALF_TIME_2", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_ENDGAME_CAMERA_CUT = Enum(
    "MVS_MULTI_ENDGAME_CAMERA_CUT\0"
    "NONE\0"
    "END_OF_GAME\0"
    "HALF_TIME\0"
    "HALF_TIME_2\0",
    4, k_MVS_MULTI_ENDGAME_CAMERA_CUTValues);

R::ENUMVALUE k_MVS_MULTI_ENDGAME_TYPEValues[] = {Value("NORMAL", 0),
                                                 Value("BUZZER_BEATER", 1),
                                                 Value("THE_RIVAL_PART_5", 2),
                                                 Value("THE_RIVAL_PART_7", 3),
                                                 Value("RIVAL_NON_CHAPTER", 4),
                                                 Value("BIG_GAME", 5),
                                                 Value("WINNER_TUNNEL", 6),
                                                 Value("LOSER_TUNNEL", 7),
                                                 Value("BIG_GAME_WINNER_TUNNEL", 8),
                                                 Value("BIG_GAME_LOSER_TUNNEL", 9),
                                                 Value("INTRO_TUNNEL", 10),
                                                 Value("CHAMPIONSHIP_INITIAL", 11),
                                                 Value("CHAMPIONSHIP_EMOTIONAL", 12),
                                                 Value("CHAMPIONSHIP_SPORTSMANSHIP", 13),
                                                 Value("CONFERENCE", 14),
                                                 Value("NON_PROFESSIONAL", 15),
                                                 Value("COLLEGE_CHAMPIONSHIP", 16),
                                                 Value("COLLEGE_CHAMPIONSHIP_2", 17),
                                                 Value("COLLEGE_CHAMPIONSHIP_3", 18),
                                                 Value("COLLEGE_CHAMPIONSHIP_TOVRIN_WIN", 19),
                                                 Value("COLLEGE_CHAMPIONSHIP_TOVRIN_LOSE", 20),
                                                 Value("MIDNIGHT_MANIA", 21),
                                                 Value("NORMAL_NO_RIM_ACTOR", 22),
                                                 Value("CLOSE_GAME", 23),
                                                 Value("BLOWOUT_GAME", 24),
                                                 Value("DECISIVE_GAME", 25),
                                                 Value("KORVATH_GAME", 26)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_ENDGAME_TYPE = Enum(
    "MVS_MULTI_ENDGAME_TYPE\0"
    "NORMAL\0"
    "BUZZER_BEATER\0"
    "THE_RIVAL_PART_5\0"
    "THE_RIVAL_PART_7\0"
    "RIVAL_NON_CHAPTER\0"
    "BIG_GAME\0"
    "WINNER_TUNNEL\0"
    "LOSER_TUNNEL\0"
    "BIG_GAME_WINNER_TUNNEL\0"
    "BIG_GAME_LOSER_TUNNEL\0"
    "INTRO_TUNNEL\0"
    "CHAMPIONSHIP_INITIAL\0"
    "CHAMPIONSHIP_EMOTIONAL\0"
    "CHAMPIONSHIP_SPORTSMANSHIP\0"
    "CONFERENCE\0"
    "NON_PROFESSIONAL\0"
    "COLLEGE_CHAMPIONSHIP\0"
    "COLLEGE_CHAMPIONSHIP_2\0"
    "COLLEGE_CHAMPIONSHIP_3\0"
    "COLLEGE_CHAMPIONSHIP_TOVRIN_WIN\0"
    "COLLEGE_CHAMPIONSHIP_TOVRIN_LOSE\0"
    "MIDNIGHT_MANIA\0"
    "NORMAL_NO_RIM_ACTOR\0"
    "CLOSE_GAME\0"
    "BLOWOUT_GAME\0"
    "DECISIVE_GAME\0"
    "KORVATH_GAME\0",
    4, k_MVS_MULTI_ENDGAME_TYPEValues);

R::ENUMVALUE k_MVS_MULTI_FOOT_ANCHORValues[] = {Value("NONE", 0), Value("LEFT", 1), Value("RIGHT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_FOOT_ANCHOR = Enum(
    "MVS_MULTI_FOOT_ANCHOR\0"
    "NONE\0"
    "LEFT\0"
    "RIGHT\0",
    4, k_MVS_MULTI_FOOT_ANCHORValues);

R::ENUMVALUE k_MVS_MULTI_HUDDLE_ANIMATION_TYPEValues[] = {Value("NONE", 0), Value("ENTRY", 1), Value("LOOP", 2),
                                                          Value("EXIT", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_HUDDLE_ANIMATION_TYPE = Enum(
    "MVS_MULTI_HUDDLE_ANIMATION_TYPE\0"
    "NONE\0"
    "ENTRY\0"
    "LOOP\0"
    "EXIT\0",
    4, k_MVS_MULTI_HUDDLE_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_MULTI_HUDDLE_SPECIAL_REQUIREMENTValues[] = {Value("NONE", 0),
                                                               Value("GREAT_PERFORMANCE", 1),
                                                               Value("AMBIENT_JOG_HOME", 2),
                                                               Value("AMBIENT_JOG_AWAY", 3),
                                                               Value("INTENSE", 4),
                                                               Value("BIG_POSSESSION", 5),
                                                               Value("BIG_POSSESSION_SMALL_COURT", 6),
                                                               Value("HERO_INTRO", 7),
                                                               Value("HERO_INTRO_OLD", 8),
                                                               Value("KESTOV_CAM", 9),
                                                               Value("TALVEN", 10),
                                                               Value("KWELD", 11),
                                                               Value("PREGAME_NORMAL", 12),
                                                               Value("PREGAME_RF", 13),
                                                               Value("TOVRIN_BRISKOL", 14),
                                                               Value("SMALL_COURT", 15),
                                                               Value("MARLOW_FLU_GAME", 16)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MULTI_HUDDLE_SPECIAL_REQUIREMENT = Enum(
    "MVS_MULTI_HUDDLE_SPECIAL_REQUIREMENT\0"
    "NONE\0"
    "GREAT_PERFORMANCE\0"
    "AMBIENT_JOG_HOME\0"
    "AMBIENT_JOG_AWAY\0"
    "INTENSE\0"
    "BIG_POSSESSION\0"
    "BIG_POSSESSION_SMALL_COURT\0"
    "HERO_INTRO\0"
    "HERO_INTRO_OLD\0"
    "KESTOV_CAM\0"
    "TALVEN\0"
    "KWELD\0"
    "PREGAME_NORMAL\0"
    "PREGAME_RF\0"
    "TOVRIN_BRISKOL\0"
    "SMALL_COURT\0"
    "MARLOW_FLU_GAME\0",
    4, k_MVS_MULTI_HUDDLE_SPECIAL_REQUIREMENTValues);

R::ENUMVALUE k_MVS_OFFBALLISO_GET_OPEN_MOVE_TYPEValues[] = {Value("INVALID", 0), Value("BASKET_CUT", 1),
                                                            Value("FLARE_CUT", 2), Value("SPOT_UP", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALLISO_GET_OPEN_MOVE_TYPE = Enum(
    "MVS_OFFBALLISO_GET_OPEN_MOVE_TYPE\0"
    "INVALID\0"
    "BASKET_CUT\0"
    "FLARE_CUT\0"
    "SPOT_UP\0",
    4, k_MVS_OFFBALLISO_GET_OPEN_MOVE_TYPEValues);

R::ENUMVALUE k_MVS_OFFBALLISO_GET_OPEN_RESOLUTIONValues[] = {Value("OFFENSE_WIN", 0), Value("NEUTRAL", 1),
                                                             Value("DEFENSE_WIN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALLISO_GET_OPEN_RESOLUTION = Enum(
    "MVS_OFFBALLISO_GET_OPEN_RESOLUTION\0"
    "OFFENSE_WIN\0"
    "NEUTRAL\0"
    "DEFENSE_WIN\0",
    4, k_MVS_OFFBALLISO_GET_OPEN_RESOLUTIONValues);

R::ENUMVALUE k_MVS_OFFBALLISO_INTERNAL_ACTION_STATUSValues[] = {Value("PRE_ACTION", 0), Value("POST_ACTION", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALLISO_INTERNAL_ACTION_STATUS = Enum(
    "MVS_OFFBALLISO_INTERNAL_ACTION_STATUS\0"
    "PRE_ACTION\0"
    "POST_ACTION\0",
    4, k_MVS_OFFBALLISO_INTERNAL_ACTION_STATUSValues);

R::ENUMVALUE k_MVS_OFFBALLISO_SETUP_MOVE_TYPEValues[] = {Value("INVALID", 0),           Value("OFFBALL_STUTTER", 1),
                                                         Value("OFFBALL_JUKE_LEFT", 2), Value("OFFBALL_JUKE_RIGHT", 3),
                                                         Value("OFFBALL_SPIN_LEFT", 4), Value("OFFBALL_SPIN_RIGHT", 5)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALLISO_SETUP_MOVE_TYPE = Enum(
    "MVS_OFFBALLISO_SETUP_MOVE_TYPE\0"
    "INVALID\0"
    "OFFBALL_STUTTER\0"
    "OFFBALL_JUKE_LEFT\0"
    "OFFBALL_JUKE_RIGHT\0"
    "OFFBALL_SPIN_LEFT\0"
    "OFFBALL_SPIN_RIGHT\0",
    4, k_MVS_OFFBALLISO_SETUP_MOVE_TYPEValues);

R::ENUMVALUE k_MVS_OFFBALL_MOTION_STATE__TYPEValues[] = {
    Value("LAUNCH", 0),  Value("STOP", 1),    Value("OFFSCREEN", 2), Value("CUTTOBASKET", 3), Value("STEPOUT", 4),
    Value("HANDOFF", 5), Value("AMBIENT", 6), Value("WALKBACK", 7),  Value("LEAKOUT", 8)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_OFFBALL_MOTION_STATE__TYPE = Enum(
    "MVS_OFFBALL_MOTION_STATE::TYPE\0"
    "LAUNCH\0"
    "STOP\0"
    "OFFSCREEN\0"
    "CUTTOBASKET\0"
    "STEPOUT\0"
    "HANDOFF\0"
    "AMBIENT\0"
    "WALKBACK\0"
    "LEAKOUT\0",
    4, k_MVS_OFFBALL_MOTION_STATE__TYPEValues);

R::ENUMVALUE k_MVS_ONESHOT_CONTEXT_AGENT__CONTEXT_STATEValues[] = {Value("INACTIVE", 0),      Value("ACTIVE", 1),
                                                                   Value("IGNORE", 2),        Value("COOLDOWN", 3),
                                                                   Value("REQUEST_PURGE", 4), Value("PURGING", 5)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_CONTEXT_AGENT__CONTEXT_STATE = Enum(
    "MVS_ONESHOT_CONTEXT_AGENT::CONTEXT_STATE\0"
    "INACTIVE\0"
    "ACTIVE\0"
    "IGNORE\0"
    "COOLDOWN\0"
    "REQUEST_PURGE\0"
    "PURGING\0",
    4, k_MVS_ONESHOT_CONTEXT_AGENT__CONTEXT_STATEValues);

R::ENUMVALUE k_MVS_ONESHOT_DRIBBLE_REACT_AGENT__CONTEXTValues[] = {Value("DEFAULT", 0), Value("POST", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_DRIBBLE_REACT_AGENT__CONTEXT = Enum(
    "MVS_ONESHOT_DRIBBLE_REACT_AGENT::CONTEXT\0"
    "DEFAULT\0"
    "POST\0",
    4, k_MVS_ONESHOT_DRIBBLE_REACT_AGENT__CONTEXTValues);

R::ENUMVALUE k_MVS_ONESHOT_DRIBBLE_REACT_AGENT__TYPEValues[] = {Value("ANTICIPATE", 0), Value("FAKE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_ONESHOT_DRIBBLE_REACT_AGENT__TYPE = Enum(
    "MVS_ONESHOT_DRIBBLE_REACT_AGENT::TYPE\0"
    "ANTICIPATE\0"
    "FAKE\0",
    4, k_MVS_ONESHOT_DRIBBLE_REACT_AGENT__TYPEValues);

R::ENUMVALUE k_MVS_PHONE_ANIMATION_TYPEValues[] = {Value("INTRO", 0), Value("LOOP", 1), Value("OUTRO", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_PHONE_ANIMATION_TYPE = Enum(
    "MVS_PHONE_ANIMATION_TYPE\0"
    "INTRO\0"
    "LOOP\0"
    "OUTRO\0",
    4, k_MVS_PHONE_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_POPASHOT_ANIMATION_STATEValues[] = {Value("WALK_TO_MACHINE", 0), Value("PICK_UP_A_BALL", 1),
                                                       Value("PICK_UP_IDLE", 2), Value("SHOOT", 3), Value("FINISH", 4)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_POPASHOT_ANIMATION_STATE = Enum(
    "MVS_POPASHOT_ANIMATION_STATE\0"
    "WALK_TO_MACHINE\0"
    "PICK_UP_A_BALL\0"
    "PICK_UP_IDLE\0"
    "SHOOT\0"
    "FINISH\0",
    4, k_MVS_POPASHOT_ANIMATION_STATEValues);

R::ENUMVALUE k_MVS_POSTUP_2P_TYPEValues[] = {Value("NONE", 0),      Value("BACKDOWN", 1), Value("PUSH", 2),
                                             Value("POSTCROWD", 3), Value("SPIN", 4),     Value("DRIVE", 5),
                                             Value("HOPSTEP", 6),   Value("DROPSTEP", 7)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_POSTUP_2P_TYPE = Enum(
    "MVS_POSTUP_2P_TYPE\0"
    "NONE\0"
    "BACKDOWN\0"
    "PUSH\0"
    "POSTCROWD\0"
    "SPIN\0"
    "DRIVE\0"
    "HOPSTEP\0"
    "DROPSTEP\0",
    4, k_MVS_POSTUP_2P_TYPEValues);

R::ENUMVALUE k_MVS_POSTUP_BACKDOWN_DEFENSE_MOVE_RESOLUTIONValues[] = {Value("DEFENSIVE_SUCCESS", 0),
                                                                      Value("DEFENSIVE_FAIL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_POSTUP_BACKDOWN_DEFENSE_MOVE_RESOLUTION = Enum(
    "MVS_POSTUP_BACKDOWN_DEFENSE_MOVE_RESOLUTION\0"
    "DEFENSIVE_SUCCESS\0"
    "DEFENSIVE_FAIL\0",
    4, k_MVS_POSTUP_BACKDOWN_DEFENSE_MOVE_RESOLUTIONValues);

R::ENUMVALUE k_MVS_POSTUP_MOVE_RESOLUTIONValues[] = {
    Value("INVALID", 0),           Value("OFFENSE_TAKEOVER_CLEAR_WIN", 1),
    Value("OFFENSE_CLEAR_WIN", 2), Value("OFFENSE_WIN", 3),
    Value("NEUTRAL", 4),           Value("DEFENSE_WIN", 5),
    Value("DEFENSE_CLEAR_WIN", 6), Value("DEFENSE_TAKEOVER_CLEAR_WIN", 7)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_POSTUP_MOVE_RESOLUTION = Enum(
    "MVS_POSTUP_MOVE_RESOLUTION\0"
    "INVALID\0"
    "OFFENSE_TAKEOVER_CLEAR_WIN\0"
    "OFFENSE_CLEAR_WIN\0"
    "OFFENSE_WIN\0"
    "NEUTRAL\0"
    "DEFENSE_WIN\0"
    "DEFENSE_CLEAR_WIN\0"
    "DEFENSE_TAKEOVER_CLEAR_WIN\0",
    4, k_MVS_POSTUP_MOVE_RESOLUTIONValues);

R::ENUMVALUE k_MVS_POSTUP_MOVE_TYPEValues[] = {Value("NONE", 0),
                                               Value("DISENGAGE_SLOW_DRIVE", 1),
                                               Value("DISENGAGE_SLOW_SPIN", 2),
                                               Value("DISENGAGE_SLOW_AWAY", 3),
                                               Value("DISENGAGE_QUICK_DRIVE", 4),
                                               Value("DISENGAGE_QUICK_SPIN", 5),
                                               Value("DISENGAGE_QUICK_AWAY", 6),
                                               Value("DISENGAGE_FACEUP", 7),
                                               Value("DISENGAGE_GENERIC", 8),
                                               Value("POST_PIVOT", 9),
                                               Value("HOOK_DRIVE", 10),
                                               Value("SPIN", 11),
                                               Value("DROPSTEP", 12),
                                               Value("HOPSTEP", 13),
                                               Value("POST_STANCE_CHANGE", 14),
                                               Value("FAKE_DRIVE", 15),
                                               Value("FAKE_SPIN", 16),
                                               Value("FAKE_STEPBACK", 17),
                                               Value("AVOID_STEAL", 18),
                                               Value("JAB_STEPBACK", 19),
                                               Value("DRIVE_STEPBACK", 20),
                                               Value("SPIN_STEPBACK", 21),
                                               Value("STRAIGHT_STEPBACK", 22)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_POSTUP_MOVE_TYPE = Enum(
    "MVS_POSTUP_MOVE_TYPE\0"
    "NONE\0"
    "DISENGAGE_SLOW_DRIVE\0"
    "DISENGAGE_SLOW_SPIN\0"
    "DISENGAGE_SLOW_AWAY\0"
    "DISENGAGE_QUICK_DRIVE\0"
    "DISENGAGE_QUICK_SPIN\0"
    "DISENGAGE_QUICK_AWAY\0"
    "DISENGAGE_FACEUP\0"
    "DISENGAGE_GENERIC\0"
    "POST_PIVOT\0"
    "HOOK_DRIVE\0"
    "SPIN\0"
    "DROPSTEP\0"
    "HOPSTEP\0"
    "POST_STANCE_CHANGE\0"
    "FAKE_DRIVE\0"
    "FAKE_SPIN\0"
    "FAKE_STEPBACK\0"
    "AVOID_STEAL\0"
    "JAB_STEPBACK\0"
    "DRIVE_STEPBACK\0"
    "SPIN_STEPBACK\0"
    "STRAIGHT_STEPBACK\0",
    4, k_MVS_POSTUP_MOVE_TYPEValues);

R::ENUMVALUE k_MVS_POSTURE_STATEValues[] = {
    Value("STANDING", 0),       Value("SITTING", 1),          Value("SITTING_FLOOR", 2), Value("KNEELING", 3),
    Value("KNEELING_RIGHT", 4), Value("KNEELING_LEFT", 5),    Value("STANDING_LEAN", 6), Value("TRANSITION_STAND", 7),
    Value("TRANSITION_SIT", 8), Value("TRANSITION_KNEEL", 9), Value("BENT_OVER", 10),    Value("CROUCHED", 11),
    Value("LYING_FRONT", 12),   Value("LYING_BACK", 13),      Value("LYING_LEFT", 14),   Value("LYING_RIGHT", 15),
    Value("FLYING", 16),        Value("SQUATTING", 17)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_POSTURE_STATE = Enum(
    "MVS_POSTURE_STATE\0"
    "STANDING\0"
    "SITTING\0"
    "SITTING_FLOOR\0"
    "KNEELING\0"
    "KNEELING_RIGHT\0"
    "KNEELING_LEFT\0"
    "STANDING_LEAN\0"
    "TRANSITION_STAND\0"
    "TRANSITION_SIT\0"
    "TRANSITION_KNEEL\0"
    "BENT_OVER\0"
    "CROUCHED\0"
    "LYING_FRONT\0"
    "LYING_BACK\0"
    "LYING_LEFT\0"
    "LYING_RIGHT\0"
    "FLYING\0"
    "SQUATTING\0",
    4, k_MVS_POSTURE_STATEValues);

R::ENUMVALUE k_MVS_QUICK_SUB_START_STATE__STAND_UP_SPEEDValues[] = {Value("SLOW", 0), Value("FAST", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_QUICK_SUB_START_STATE__STAND_UP_SPEED = Enum(
    "MVS_QUICK_SUB_START_STATE::STAND_UP_SPEED\0"
    "SLOW\0"
    "FAST\0",
    4, k_MVS_QUICK_SUB_START_STATE__STAND_UP_SPEEDValues);

R::ENUMVALUE k_MVS_REFEREE_CALL_TYPEValues[] = {Value("GENERIC_PERSONAL_FOUL", 0),
                                                Value("TRAVELING", 1),
                                                Value("SHOOTING_FOUL", 2),
                                                Value("SHOOTING_FOUL_AND1", 3),
                                                Value("BLOCKING_FOUL", 4),
                                                Value("BLOCKING_FOUL_AND1", 5),
                                                Value("TECHNICAL_FOUL", 6),
                                                Value("CHARGING", 7),
                                                Value("BACKCOURT", 8),
                                                Value("SHOTCLOCK_24SEC", 9),
                                                Value("INBOUND_5SEC", 10),
                                                Value("HALFCOURT_8SEC", 11),
                                                Value("ILLEGAL_DEFENSE", 12),
                                                Value("OFFENSE_3SEC", 13),
                                                Value("GENERAL_STOPPAGE", 14),
                                                Value("OUT_OF_BOUNDS", 15),
                                                Value("GOALTENDING", 16),
                                                Value("ILLEGAL_PICK", 17),
                                                Value("BASKET_INTERFERENCE", 18),
                                                Value("ATTEMPT_3PT_SHOT", 19),
                                                Value("ATTEMPT_2PT_SHOT", 20),
                                                Value("MAKE_3PT_SHOT", 21),
                                                Value("MISS_3PT_SHOT", 22),
                                                Value("HELD_BALL", 23),
                                                Value("TIME_OUT", 24),
                                                Value("TIME_IN", 25),
                                                Value("SUBSTITUTION", 26),
                                                Value("KICK_BALL", 27),
                                                Value("TECHINCAL_EJECTION", 28),
                                                Value("FLAGRANT_I_EJECTION", 29),
                                                Value("FLAGRANT_II_EJECTION", 30),
                                                Value("DOUBLE_DRIBBLE", 31),
                                                Value("UNSPORTSMANLIKE_CONDUCT", 32),
                                                Value("EXCESSIVE_TIMEOUT", 33),
                                                Value("FLAGRANT_FOUL", 34),
                                                Value("LOOSE_BALL_FOUL", 35)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_REFEREE_CALL_TYPE = Enum(
    "MVS_REFEREE_CALL_TYPE\0"
    "GENERIC_PERSONAL_FOUL\0"
    "TRAVELING\0"
    "SHOOTING_FOUL\0"
    "SHOOTING_FOUL_AND1\0"
    "BLOCKING_FOUL\0"
    "BLOCKING_FOUL_AND1\0"
    "TECHNICAL_FOUL\0"
    "CHARGING\0"
    "BACKCOURT\0"
    "SHOTCLOCK_24SEC\0"
    "INBOUND_5SEC\0"
    "HALFCOURT_8SEC\0"
    "ILLEGAL_DEFENSE\0"
    "OFFENSE_3SEC\0"
    "GENERAL_STOPPAGE\0"
    "OUT_OF_BOUNDS\0"
    "GOALTENDING\0"
    "ILLEGAL_PICK\0"
    "BASKET_INTERFERENCE\0"
    "ATTEMPT_3PT_SHOT\0"
    "ATTEMPT_2PT_SHOT\0"
    "MAKE_3PT_SHOT\0"
    "MISS_3PT_SHOT\0"
    "HELD_BALL\0"
    "TIME_OUT\0"
    "TIME_IN\0"
    "SUBSTITUTION\0"
    "KICK_BALL\0"
    "TECHINCAL_EJECTION\0"
    "FLAGRANT_I_EJECTION\0"
    "FLAGRANT_II_EJECTION\0"
    "DOUBLE_DRIBBLE\0"
    "UNSPORTSMANLIKE_CONDUCT\0"
    "EXCESSIVE_TIMEOUT\0"
    "FLAGRANT_FOUL\0"
    "LOOSE_BALL_FOUL\0",
    4, k_MVS_REFEREE_CALL_TYPEValues);

R::ENUMVALUE k_MVS_REF_PERFORMANCE_STATEValues[] = {Value("DISABLED", 0), Value("LOADING", 1), Value("PLAYING", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_REF_PERFORMANCE_STATE = Enum(
    "MVS_REF_PERFORMANCE_STATE\0"
    "DISABLED\0"
    "LOADING\0"
    "PLAYING\0",
    4, k_MVS_REF_PERFORMANCE_STATEValues);

R::ENUMVALUE k_MVS_REQUESTED_SHOT_DEFENSE_TYPEValues[] = {
    Value("BLOCK_SWAT_OR_CONTEST", 0), Value("BLOCK_SWAT", 1),
    Value("BLOCK_CONTEST", 2),         Value("BLOCK_CONTEST_SAFE", 3),
    Value("BLOCK_SWAT_SAFE", 4),       Value("CONTEST_NO_JUMP", 5),
    Value("CONTEST_NO_JUMP_WEAK", 6),  Value("STRIP", 7)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_REQUESTED_SHOT_DEFENSE_TYPE = Enum(
    "MVS_REQUESTED_SHOT_DEFENSE_TYPE\0"
    "BLOCK_SWAT_OR_CONTEST\0"
    "BLOCK_SWAT\0"
    "BLOCK_CONTEST\0"
    "BLOCK_CONTEST_SAFE\0"
    "BLOCK_SWAT_SAFE\0"
    "CONTEST_NO_JUMP\0"
    "CONTEST_NO_JUMP_WEAK\0"
    "STRIP\0",
    4, k_MVS_REQUESTED_SHOT_DEFENSE_TYPEValues);

R::ENUMVALUE k_MVS_SCORING_FINISH_FOOTValues[] = {Value("LEFT", 0), Value("RIGHT", 1), Value("BOTH", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SCORING_FINISH_FOOT = Enum(
    "MVS_SCORING_FINISH_FOOT\0"
    "LEFT\0"
    "RIGHT\0"
    "BOTH\0",
    4, k_MVS_SCORING_FINISH_FOOTValues);

R::ENUMVALUE k_MVS_SCORING_MOVEMENTValues[] = {Value("STAND", 0), Value("DRIVE", 1), Value("LATERAL_LEFT", 2),
                                               Value("LATERAL_RIGHT", 3), Value("RETREAT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SCORING_MOVEMENT = Enum(
    "MVS_SCORING_MOVEMENT\0"
    "STAND\0"
    "DRIVE\0"
    "LATERAL_LEFT\0"
    "LATERAL_RIGHT\0"
    "RETREAT\0",
    4, k_MVS_SCORING_MOVEMENTValues);

R::ENUMVALUE k_MVS_SCORING_MOVE_TYPEValues[] = {Value("SHOT", 0), Value("LAYUP", 1), Value("DUNK", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SCORING_MOVE_TYPE = Enum(
    "MVS_SCORING_MOVE_TYPE\0"
    "SHOT\0"
    "LAYUP\0"
    "DUNK\0",
    4, k_MVS_SCORING_MOVE_TYPEValues);

R::ENUMVALUE k_MVS_SCREEN_DEFENSE_TYPEValues[] = {Value("GENERIC", 0), Value("OVER", 1), Value("UNDER", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SCREEN_DEFENSE_TYPE = Enum(
    "MVS_SCREEN_DEFENSE_TYPE\0"
    "GENERIC\0"
    "OVER\0"
    "UNDER\0",
    4, k_MVS_SCREEN_DEFENSE_TYPEValues);

R::ENUMVALUE k_MVS_SCREEN_EXIT_BRANCH_TYPEValues[] = {Value("INVALID", 0),         Value("ROLL_REGULAR", 1),
                                                      Value("ROLL_AGGRESSIVE", 2), Value("FADE", 3),
                                                      Value("STAY_IN_SCREEN", 4),  Value("LEAVE_SCREEN", 5)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SCREEN_EXIT_BRANCH_TYPE = Enum(
    "MVS_SCREEN_EXIT_BRANCH_TYPE\0"
    "INVALID\0"
    "ROLL_REGULAR\0"
    "ROLL_AGGRESSIVE\0"
    "FADE\0"
    "STAY_IN_SCREEN\0"
    "LEAVE_SCREEN\0",
    4, k_MVS_SCREEN_EXIT_BRANCH_TYPEValues);

R::ENUMVALUE k_MVS_SCREEN_RESOLUTIONValues[] = {
    Value("DEFENDER_FOUL", 0), Value("SCREENER_CLEAR_WIN", 1), Value("SCREENER_WIN", 2), Value("NEUTRAL", 3),
    Value("DEFENDER_WIN", 4),  Value("DEFENDER_CLEAR_WIN", 5), Value("SCREENER_FOUL", 6)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SCREEN_RESOLUTION = Enum(
    "MVS_SCREEN_RESOLUTION\0"
    "DEFENDER_FOUL\0"
    "SCREENER_CLEAR_WIN\0"
    "SCREENER_WIN\0"
    "NEUTRAL\0"
    "DEFENDER_WIN\0"
    "DEFENDER_CLEAR_WIN\0"
    "SCREENER_FOUL\0",
    4, k_MVS_SCREEN_RESOLUTIONValues);

R::ENUMVALUE k_MVS_SCREEN_TYPEValues[] = {Value("REGULAR", 0), Value("QUICK", 1), Value("DEFADJUST", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SCREEN_TYPE = Enum(
    "MVS_SCREEN_TYPE\0"
    "REGULAR\0"
    "QUICK\0"
    "DEFADJUST\0",
    4, k_MVS_SCREEN_TYPEValues);

R::ENUMVALUE k_MVS_SHOT_AIMING_CATEGORYValues[] = {
    Value("NO_AIMING", 0),      Value("NO_FEEDBACK", 1),   Value("WIDE_LEFT", 2),
    Value("LEFT", 3),           Value("SLIGHTLY_LEFT", 4), Value("CENTER", 5),
    Value("SLIGHTLY_RIGHT", 6), Value("RIGHT", 7),         Value("WIDE_RIGHT", 8)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_AIMING_CATEGORY = Enum(
    "MVS_SHOT_AIMING_CATEGORY\0"
    "NO_AIMING\0"
    "NO_FEEDBACK\0"
    "WIDE_LEFT\0"
    "LEFT\0"
    "SLIGHTLY_LEFT\0"
    "CENTER\0"
    "SLIGHTLY_RIGHT\0"
    "RIGHT\0"
    "WIDE_RIGHT\0",
    4, k_MVS_SHOT_AIMING_CATEGORYValues);

R::ENUMVALUE k_MVS_SHOT_COMPOSITOR__TIMING_CONTEXTValues[] = {Value("BASE", 0), Value("PRIMARY", 1),
                                                              Value("SECONDARY", 2), Value("COMBINED", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_COMPOSITOR__TIMING_CONTEXT = Enum(
    "MVS_SHOT_COMPOSITOR::TIMING_CONTEXT\0"
    "BASE\0"
    "PRIMARY\0"
    "SECONDARY\0"
    "COMBINED\0",
    4, k_MVS_SHOT_COMPOSITOR__TIMING_CONTEXTValues);

R::ENUMVALUE k_MVS_SHOT_KNOWN_OUTCOMEValues[] = {Value("UNKNOWN", 0), Value("MISS", 1), Value("MADE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_KNOWN_OUTCOME = Enum(
    "MVS_SHOT_KNOWN_OUTCOME\0"
    "UNKNOWN\0"
    "MISS\0"
    "MADE\0",
    4, k_MVS_SHOT_KNOWN_OUTCOMEValues);

R::ENUMVALUE k_MVS_SHOT_MODIFIERS__SHOOTING_RHYTHM_SAMPLEValues[] = {Value("INSIDE", 0), Value("PERIMETER", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_MODIFIERS__SHOOTING_RHYTHM_SAMPLE = Enum(
    "MVS_SHOT_MODIFIERS::SHOOTING_RHYTHM_SAMPLE\0"
    "INSIDE\0"
    "PERIMETER\0",
    4, k_MVS_SHOT_MODIFIERS__SHOOTING_RHYTHM_SAMPLEValues);

R::ENUMVALUE k_MVS_SHOT_OUTCOME__CONTACT_TYPEValues[] = {Value("NO_CONTACT", 0), Value("OFF_BACKBOARD", 1),
                                                         Value("OFF_RIM", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_OUTCOME__CONTACT_TYPE = Enum(
    "MVS_SHOT_OUTCOME::CONTACT_TYPE\0"
    "NO_CONTACT\0"
    "OFF_BACKBOARD\0"
    "OFF_RIM\0",
    4, k_MVS_SHOT_OUTCOME__CONTACT_TYPEValues);

R::ENUMVALUE k_MVS_SHOT_RELEASE_AIMING_MODEValues[] = {Value("INACTIVE", 0), Value("ACTIVE_NO_FEEDBACK", 1),
                                                       Value("ACTIVE_WITH_FEEDBACK", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_RELEASE_AIMING_MODE = Enum(
    "MVS_SHOT_RELEASE_AIMING_MODE\0"
    "INACTIVE\0"
    "ACTIVE_NO_FEEDBACK\0"
    "ACTIVE_WITH_FEEDBACK\0",
    4, k_MVS_SHOT_RELEASE_AIMING_MODEValues);

R::ENUMVALUE k_MVS_SHOT_RELEASE_ASSISTANCEValues[] = {Value("NONE", 0), Value("AUTO_RELEASE", 1), Value("RELAUNCH", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_RELEASE_ASSISTANCE = Enum(
    "MVS_SHOT_RELEASE_ASSISTANCE\0"
    "NONE\0"
    "AUTO_RELEASE\0"
    "RELAUNCH\0",
    4, k_MVS_SHOT_RELEASE_ASSISTANCEValues);

R::ENUMVALUE k_MVS_SHOT_RELEASE_TIMING_MODEValues[] = {Value("NO_TIMING", 0), Value("LAYUP", 1),
                                                       Value("RELEASE_TOKEN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_RELEASE_TIMING_MODE = Enum(
    "MVS_SHOT_RELEASE_TIMING_MODE\0"
    "NO_TIMING\0"
    "LAYUP\0"
    "RELEASE_TOKEN\0",
    4, k_MVS_SHOT_RELEASE_TIMING_MODEValues);

R::ENUMVALUE k_MVS_SHOT_SIZE_MISMATCHValues[] = {Value("WEAK_VS_STRONG", 0), Value("NO_MISMATCH", 1),
                                                 Value("STRONG_VS_WEAK", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_SIZE_MISMATCH = Enum(
    "MVS_SHOT_SIZE_MISMATCH\0"
    "WEAK_VS_STRONG\0"
    "NO_MISMATCH\0"
    "STRONG_VS_WEAK\0",
    4, k_MVS_SHOT_SIZE_MISMATCHValues);

R::ENUMVALUE k_MVS_SHOT_START_MODEValues[] = {Value("INVALID", 0), Value("SHOT_BUTTON", 1), Value("PRO_STICK", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_START_MODE = Enum(
    "MVS_SHOT_START_MODE\0"
    "INVALID\0"
    "SHOT_BUTTON\0"
    "PRO_STICK\0",
    4, k_MVS_SHOT_START_MODEValues);

R::ENUMVALUE k_MVS_SHOT_STICK_SPEED_RANGEValues[] = {Value("NONE", 0), Value("SLOW", 1), Value("MID", 2),
                                                     Value("FAST", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_STICK_SPEED_RANGE = Enum(
    "MVS_SHOT_STICK_SPEED_RANGE\0"
    "NONE\0"
    "SLOW\0"
    "MID\0"
    "FAST\0",
    4, k_MVS_SHOT_STICK_SPEED_RANGEValues);

R::ENUMVALUE k_MVS_SHOT_TIMING_CATEGORYValues[] = {
    Value("NO_TIMING", 0), Value("VERY_EARLY", 1),    Value("EARLY", 2), Value("SLIGHTLY_EARLY", 3),
    Value("EXCELLENT", 4), Value("SLIGHTLY_LATE", 5), Value("LATE", 6),  Value("VERY_LATE", 7)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_TIMING_CATEGORY = Enum(
    "MVS_SHOT_TIMING_CATEGORY\0"
    "NO_TIMING\0"
    "VERY_EARLY\0"
    "EARLY\0"
    "SLIGHTLY_EARLY\0"
    "EXCELLENT\0"
    "SLIGHTLY_LATE\0"
    "LATE\0"
    "VERY_LATE\0",
    4, k_MVS_SHOT_TIMING_CATEGORYValues);

R::ENUMVALUE k_MVS_SHOT_TIMING_TUNINGValues[] = {Value("TIMING_OFF", 0), Value("SHOT", 1), Value("LAYUP", 2),
                                                 Value("DUNK_TIMING", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SHOT_TIMING_TUNING = Enum(
    "MVS_SHOT_TIMING_TUNING\0"
    "TIMING_OFF\0"
    "SHOT\0"
    "LAYUP\0"
    "DUNK_TIMING\0",
    4, k_MVS_SHOT_TIMING_TUNINGValues);

R::ENUMVALUE k_MVS_SPEED_STATEValues[] = {Value("FLAG", 0), Value("STAND", 1), Value("INCH", 2),  Value("WALK", 3),
                                          Value("JOG", 4),  Value("RUN", 5),   Value("SPRINT", 6)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SPEED_STATE = Enum(
    "MVS_SPEED_STATE\0"
    "FLAG\0"
    "STAND\0"
    "INCH\0"
    "WALK\0"
    "JOG\0"
    "RUN\0"
    "SPRINT\0",
    4, k_MVS_SPEED_STATEValues);

R::ENUMVALUE k_MVS_SPRINT_ANIMATION_TYPEValues[] = {
    Value("UNDEFINED", 0),  Value("COMBINE_INTRO", 1), Value("INTRO", 2),   Value("PREP", 3),
    Value("INTRO_LOOP", 4), Value("LOOP", 5),          Value("STUMBLE", 6), Value("TURN_SUCCESS", 7),
    Value("TURN_FAIL", 8),  Value("TO_STAND", 9)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SPRINT_ANIMATION_TYPE = Enum(
    "MVS_SPRINT_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "COMBINE_INTRO\0"
    "INTRO\0"
    "PREP\0"
    "INTRO_LOOP\0"
    "LOOP\0"
    "STUMBLE\0"
    "TURN_SUCCESS\0"
    "TURN_FAIL\0"
    "TO_STAND\0",
    4, k_MVS_SPRINT_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_SQUAT_ANIMATION_TYPEValues[] = {Value("UNDEFINED", 0), Value("INTRO", 1),   Value("PREP", 2),
                                                   Value("LOOP", 3),      Value("SUCCESS", 4), Value("FAIL", 5),
                                                   Value("RACK_IT", 6),   Value("BARBELL", 7), Value("DOWN", 8)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SQUAT_ANIMATION_TYPE = Enum(
    "MVS_SQUAT_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "INTRO\0"
    "PREP\0"
    "LOOP\0"
    "SUCCESS\0"
    "FAIL\0"
    "RACK_IT\0"
    "BARBELL\0"
    "DOWN\0",
    4, k_MVS_SQUAT_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_SQUAT_STATE__MVS_SQUAT_ACTORSValues[] = {Value("USER_PLAYER", 0), Value("BARBELL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SQUAT_STATE__MVS_SQUAT_ACTORS = Enum(
    "MVS_SQUAT_STATE::MVS_SQUAT_ACTORS\0"
    "USER_PLAYER\0"
    "BARBELL\0",
    4, k_MVS_SQUAT_STATE__MVS_SQUAT_ACTORSValues);

R::ENUMVALUE k_MVS_STREET_GAME_SETTINGS_FLAGSValues[] = {
    Value("ONE_V_ONE", 0),        Value("RIVAL_QUEST", 1), Value("TWO_V_TWO", 2),   Value("THREE_V_THREE", 3),
    Value("THREE_V_THREE_HC", 4), Value("FOUR_V_FOUR", 5), Value("FIVE_V_FIVE", 6), Value("DEFAULT", 7)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_STREET_GAME_SETTINGS_FLAGS = Enum(
    "MVS_STREET_GAME_SETTINGS_FLAGS\0"
    "ONE_V_ONE\0"
    "RIVAL_QUEST\0"
    "TWO_V_TWO\0"
    "THREE_V_THREE\0"
    "THREE_V_THREE_HC\0"
    "FOUR_V_FOUR\0"
    "FIVE_V_FIVE\0"
    "DEFAULT\0",
    4, k_MVS_STREET_GAME_SETTINGS_FLAGSValues);

R::ENUMVALUE k_MVS_TIPOFF_ADVANTAGE_FLAGValues[] = {Value("HANDICAP", 0), Value("DISADVANTAGE", 1), Value("EVEN", 2),
                                                    Value("ADVANTAGE", 3), Value("MISMATCH", 4)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_TIPOFF_ADVANTAGE_FLAG = Enum(
    "MVS_TIPOFF_ADVANTAGE_FLAG\0"
    "HANDICAP\0"
    "DISADVANTAGE\0"
    "EVEN\0"
    "ADVANTAGE\0"
    "MISMATCH\0",
    4, k_MVS_TIPOFF_ADVANTAGE_FLAGValues);

R::ENUMVALUE k_MVS_TIPOFF_SYSTEM__STATEValues[] = {Value("INACTIVE", 0), Value("WAITING", 1), Value("ACTIVE", 2),
                                                   Value("SETUP", 3), Value("FINISH", 4)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_TIPOFF_SYSTEM__STATE = Enum(
    "MVS_TIPOFF_SYSTEM::STATE\0"
    "INACTIVE\0"
    "WAITING\0"
    "ACTIVE\0"
    "SETUP\0"
    "FINISH\0",
    4, k_MVS_TIPOFF_SYSTEM__STATEValues);

R::ENUMVALUE k_MVS_TIPOFF_TIMING_FLAGValues[] = {Value("EARLY", 0), Value("GOOD", 1), Value("LATE", 2),
                                                 Value("NO_INPUT", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_TIPOFF_TIMING_FLAG = Enum(
    "MVS_TIPOFF_TIMING_FLAG\0"
    "EARLY\0"
    "GOOD\0"
    "LATE\0"
    "NO_INPUT\0",
    4, k_MVS_TIPOFF_TIMING_FLAGValues);

R::ENUMVALUE k_MVS_ZTZONE_VIREDURE_STATE__MVS_CONTROLLER_ACTORSValues[] = {Value("USER_PLAYER", 0),
                                                                           Value("CONTROLLER", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_ZTZONE_VIREDURE_STATE__MVS_CONTROLLER_ACTORS = Enum(
    "MVS_ZTZONE_VIREDURE_STATE::MVS_CONTROLLER_ACTORS\0"
    "USER_PLAYER\0"
    "CONTROLLER\0",
    4, k_MVS_ZTZONE_VIREDURE_STATE__MVS_CONTROLLER_ACTORSValues);

R::ENUMVALUE k_MVS_TREADMILL_ANIMATION_TYPEValues[] = {
    Value("UNDEFINED", 0), Value("INTRO", 1),        Value("PREP", 2), Value("INTRO_LOOP", 3),      Value("LOOP", 4),
    Value("STUMBLE", 5),   Value("STUMBLE_EXIT", 6), Value("EXIT", 7), Value("TREADMILL_STATIC", 8)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_TREADMILL_ANIMATION_TYPE = Enum(
    "MVS_TREADMILL_ANIMATION_TYPE\0"
    "UNDEFINED\0"
    "INTRO\0"
    "PREP\0"
    "INTRO_LOOP\0"
    "LOOP\0"
    "STUMBLE\0"
    "STUMBLE_EXIT\0"
    "EXIT\0"
    "TREADMILL_STATIC\0",
    4, k_MVS_TREADMILL_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_TREADMILL_STATE__MVS_TREADMILL_ACTORSValues[] = {Value("USER_PLAYER", 0), Value("TREADMILL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_TREADMILL_STATE__MVS_TREADMILL_ACTORS = Enum(
    "MVS_TREADMILL_STATE::MVS_TREADMILL_ACTORS\0"
    "USER_PLAYER\0"
    "TREADMILL\0",
    4, k_MVS_TREADMILL_STATE__MVS_TREADMILL_ACTORSValues);

R::ENUMVALUE k_MVS_TREASURE_MAP_ANIMATION_TYPEValues[] = {Value("INTRO", 0), Value("LOOP", 1), Value("OUTRO", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_TREASURE_MAP_ANIMATION_TYPE = Enum(
    "MVS_TREASURE_MAP_ANIMATION_TYPE\0"
    "INTRO\0"
    "LOOP\0"
    "OUTRO\0",
    4, k_MVS_TREASURE_MAP_ANIMATION_TYPEValues);

R::ENUMVALUE k_MVS_VERTICAL_JUMP__BUTTONValues[] = {Value("NONE", 0), Value("ANY", 1), Value("LEFT", 2),
                                                    Value("RIGHT", 3), Value("JUMP", 4)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_VERTICAL_JUMP__BUTTON = Enum(
    "MVS_VERTICAL_JUMP::BUTTON\0"
    "NONE\0"
    "ANY\0"
    "LEFT\0"
    "RIGHT\0"
    "JUMP\0",
    4, k_MVS_VERTICAL_JUMP__BUTTONValues);

R::ENUMVALUE k_MVS_VERTICAL_JUMP__JUMP_TYPEValues[] = {Value("STAND", 0), Value("RUN", 1)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_VERTICAL_JUMP__JUMP_TYPE = Enum(
    "MVS_VERTICAL_JUMP::JUMP_TYPE\0"
    "STAND\0"
    "RUN\0",
    4, k_MVS_VERTICAL_JUMP__JUMP_TYPEValues);

R::ENUMVALUE k_MVS_VERTICAL_JUMP__STATEValues[] = {Value("IDLE", 0), Value("LAUNCHING", 1), Value("JUMPING", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_VERTICAL_JUMP__STATE = Enum(
    "MVS_VERTICAL_JUMP::STATE\0"
    "IDLE\0"
    "LAUNCHING\0"
    "JUMPING\0",
    4, k_MVS_VERTICAL_JUMP__STATEValues);

R::ENUMVALUE k_MVS_VULNERABILITY_DATA__ZIG_ZAG_DETECTValues[] = {Value("NONE", 0), Value("LEFT", 1), Value("RIGHT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_VULNERABILITY_DATA__ZIG_ZAG_DETECT = Enum(
    "MVS_VULNERABILITY_DATA::ZIG_ZAG_DETECT\0"
    "NONE\0"
    "LEFT\0"
    "RIGHT\0",
    4, k_MVS_VULNERABILITY_DATA__ZIG_ZAG_DETECTValues);

R::ENUMVALUE k_MVS_VULNERABILITY_DEF_REACTION_SOURCE_MOVEValues[] = {Value("DRIBBLE_OR_POST", 0),
                                                                     Value("TRIPLE_THREAT", 1), Value("POST_SHOT", 2),
                                                                     Value("GATHER", 3), Value("SHOT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_VULNERABILITY_DEF_REACTION_SOURCE_MOVE = Enum(
    "MVS_VULNERABILITY_DEF_REACTION_SOURCE_MOVE\0"
    "DRIBBLE_OR_POST\0"
    "TRIPLE_THREAT\0"
    "POST_SHOT\0"
    "GATHER\0"
    "SHOT\0",
    4, k_MVS_VULNERABILITY_DEF_REACTION_SOURCE_MOVEValues);

R::ENUMVALUE k_MVS_MOVES_TYPEValues[] = {Value("MVS_NULL_MOVE_TYPE", 0),
                                         Value("MVS_NORMAL_MOVE_TYPE", 1),
                                         Value("MVS_BODYUP_OFFENSE_MOVE_TYPE", 2),
                                         Value("MVS_BODYUP_DEFENSE_MOVE_TYPE", 3),
                                         Value("MVS_OFFBALL_DENY_OFFENSE_MOVE_TYPE", 4),
                                         Value("MVS_OFFBALL_DENY_DEFENSE_MOVE_TYPE", 5),
                                         Value("MVS_TIP_OFF_MOVE_TYPE", 6),
                                         Value("MVS_AVOID_GOALTEND_MOVE_TYPE", 7),
                                         Value("MVS_ALLEY_OOP_GATHER_ABORT_MOVE_TYPE", 8),
                                         Value("MVS_ALLEY_OOP_RECEIVE_MOVE_TYPE", 9),
                                         Value("MVS_ALLEY_OOP_MISS_MOVE_TYPE", 10),
                                         Value("MVS_ALLEY_OOP_PASS_MOVE_TYPE", 11),
                                         Value("MVS_BLOCK_MOVE_TYPE", 12),
                                         Value("MVS_CONTEST_SHOT_MOVE_TYPE", 13),
                                         Value("MVS_CELEBRATE_MOVE_TYPE", 14),
                                         Value("MVS_CATCH_MOVE_TYPE", 15),
                                         Value("MVS_FUMBLE_BALL_MOVE_TYPE", 16),
                                         Value("MVS_CATCH_DEFENSE_MOVE_TYPE", 17),
                                         Value("MVS_BALL_SAVE_MOVE_TYPE", 18),
                                         Value("MVS_DIVE_FOR_BALL_MOVE_TYPE", 19),
                                         Value("MVS_DIVE_FOR_BALL_PASS_MOVE_TYPE", 20),
                                         Value("MVS_DIVE_FOR_BALL_SITTING_MOVE_TYPE", 21),
                                         Value("MVS_DIVE_FOR_BALL_TIEUP_MOVE_TYPE", 22),
                                         Value("MVS_DIVE_FOR_BALL_SHOOT_MOVE_TYPE", 23),
                                         Value("MVS_DIVE_FOR_BALL_THROW_BALL_TYPE", 24),
                                         Value("MVS_DUNK_MOVE_TYPE", 25),
                                         Value("MVS_LAYUP_MOVE_TYPE", 26),
                                         Value("MVS_FREETHROW_PREROUTINE_MOVE_TYPE", 27),
                                         Value("MVS_FREETHROW_ROUTINE_WITH_BALL_MOVE_TYPE", 28),
                                         Value("MVS_FREETHROW_SET_MOVE_TYPE", 29),
                                         Value("MVS_FREETHROW_SHOOT_MOVE_TYPE", 30),
                                         Value("MVS_FREETHROW_SHOOT_ENDING_MOVE_TYPE", 31),
                                         Value("MVS_INTENTIONAL_FOUL_MOVE_TYPE", 32),
                                         Value("MVS_PASS_FAKE_MOVE_TYPE", 33),
                                         Value("MVS_PASS_OUT_OF_SHOT_MOVE_TYPE", 34),
                                         Value("MVS_ALLEY_OOP_OUT_OF_SHOT_MOVE_TYPE", 35),
                                         Value("MVS_PASS_MOVE_TYPE", 36),
                                         Value("MVS_HANDOFF_PASS_MOVE_TYPE", 37),
                                         Value("MVS_HANDOFF_CATCH_MOVE_TYPE", 38),
                                         Value("MVS_PICKUP_BALL_MOVE_TYPE", 39),
                                         Value("MVS_PICKUP_BALL_BASIC_MOVE_TYPE", 40),
                                         Value("MVS_LOOSE_BALL_LINK_MOVE_TYPE", 41),
                                         Value("MVS_POSTUP_OFFENSE_MOVE_TYPE", 42),
                                         Value("MVS_POSTUP_DEFENSE_MOVE_TYPE", 43),
                                         Value("MVS_PUTBACK_MOVE_TYPE", 44),
                                         Value("MVS_JUMPSHOT_MOVE_TYPE", 45),
                                         Value("MVS_SLOWDOWN_MOVE_TYPE", 46),
                                         Value("MVS_STEAL_PASS_MOVE_TYPE", 47),
                                         Value("MVS_STEAL_BALL_MOVE_TYPE", 48),
                                         Value("MVS_STEAL_REACTION_TYPE", 49),
                                         Value("MVS_STUMBLE_POST_MOVE_TYPE", 50),
                                         Value("MVS_STUMBLE_TAKE_CHARGE_COLLISION_MOVE_TYPE", 51),
                                         Value("MVS_GET_UP_MOVE_TYPE", 52),
                                         Value("MVS_PUMPFAKE_MOVE_TYPE", 53),
                                         Value("MVS_DOUBLE_TEAM_MOVE_TYPE", 54),
                                         Value("MVS_BOXOUT_BATTLE_MOVE_TYPE", 55),
                                         Value("MVS_REBOUND_MOVE_TYPE", 56),
                                         Value("MVS_REBOUND_LINK_MOVE_TYPE", 57),
                                         Value("MVS_TAKE_CHARGE_MOVE_TYPE", 58),
                                         Value("MVS_STRIP_OFFENSE_MOVE_TYPE", 59),
                                         Value("MVS_STRIP_DEFENSE_MOVE_TYPE", 60),
                                         Value("MVS_BLOCK_COLLISION_OFFENSE_MOVE_TYPE", 61),
                                         Value("MVS_BLOCK_COLLISION_DEFENSE_MOVE_TYPE", 62),
                                         Value("MVS_BENCH_MOVE_TYPE", 63),
                                         Value("MVS_DROP_BALL_MOVE_TYPE", 64),
                                         Value("MVS_REFEREE_CALL_MOVE_TYPE", 65),
                                         Value("MVS_REFEREE_CALL_SUB_MOVE_TYPE", 66),
                                         Value("MVS_STOPTURN_MOVE_TYPE", 67),
                                         Value("MVS_AMBIENT_MOVE_TYPE", 68),
                                         Value("MVS_AMBIENT_JOG_MOVE_TYPE", 69),
                                         Value("MVS_AMBIENT_STAND_MOVE_TYPE", 70),
                                         Value("MVS_MULTI_AMBIENT_MOVE_TYPE", 71),
                                         Value("MVS_MULTI_ANIM_MOVE_TYPE", 72),
                                         Value("MVS_SIDELINE_COLLISION_MOVE_TYPE", 73),
                                         Value("MVS_OFFBALL_PLAY_MOVE_TYPE", 74),
                                         Value("MVS_OFFBALLISO_OFFENSE_MOVE_TYPE", 75),
                                         Value("MVS_OFFBALLISO_DEFENSE_MOVE_TYPE", 76),
                                         Value("MVS_TRIPLE_THREAT_DEFENSE_MOVE_TYPE", 77),
                                         Value("MVS_COLLISION_MOVE_TYPE", 78),
                                         Value("MVS_IDLE_MOVE_TYPE", 79),
                                         Value("MVS_OFFBALL_POSTUP_OFFENSE_MOVE_TYPE", 80),
                                         Value("MVS_OFFBALL_POSTUP_DEFENSE_MOVE_TYPE", 81),
                                         Value("MVS_CUT_MOVE_TYPE", 82),
                                         Value("MVS_CONTACT_SHOT_DEFENSE_MOVE_TYPE", 83),
                                         Value("MVS_INJURY_MOVE_TYPE", 84),
                                         Value("MVS_PREGAME_MOVE_TYPE", 85),
                                         Value("MVS_STADIUM_INTRO_MOVE_TYPE", 86),
                                         Value("MVS_TEASER_MOVE_TYPE", 87),
                                         Value("MVS_FREEFALL_MOVE_TYPE", 88),
                                         Value("MVS_FREEFALL_REBOUND_MOVE_TYPE", 89),
                                         Value("MVS_JUMPBALL_SETUP_MOVE_TYPE", 90),
                                         Value("MVS_REVIEW_MOVE_TYPE", 91),
                                         Value("MVS_FREETHROW_PERFORMANCE_MOVE_TYPE", 92),
                                         Value("MVS_PERFORMANCE_MOVE_TYPE", 93),
                                         Value("MVS_VIREDURE_JUMPSHOT_MOVE_TYPE", 94),
                                         Value("MVS_VIREDURE_DUNK_MOVE_TYPE", 95),
                                         Value("MVS_STAND_READY_SHOOT_MOVE_TYPE", 96),
                                         Value("MVS_TRAMPOLINE_ENTRY_MOVE_TYPE", 97),
                                         Value("MVS_TRAMPOLINE_LAUNCH_MOVE_TYPE", 98),
                                         Value("MVS_SHOVEE_MOVE_TYPE", 99),
                                         Value("MVS_SHOVER_MOVE_TYPE", 100),
                                         Value("MVS_SHOOTER_SHOVE_REACTION_MOVE_TYPE", 101),
                                         Value("MVS_CLEAROUT_MOVE_TYPE", 102),
                                         Value("MVS_GATHER_LOSE_BALL_REACTION_MOVE_TYPE", 103),
                                         Value("MVS_DUNK_SHOWOFF_BALL_TOSS_TYPE", 104),
                                         Value("MVS_SHOT_GATHER_MOVE_TYPE", 105),
                                         Value("MVS_LAYUP_DUNK_GATHER_MOVE_TYPE", 106),
                                         Value("MVS_SCREEN_OFFENSE_MOVE_TYPE", 107),
                                         Value("MVS_SCREEN_DEFENSE_MOVE_TYPE", 108),
                                         Value("MVS_PLACEHOLDER_MOVE_TYPE_1", 109),
                                         Value("MVS_PLACEHOLDER_MOVE_TYPE_2", 110),
                                         Value("MVS_PLACEHOLDER_MOVE_TYPE_3", 111),
                                         Value("MVS_PLACEHOLDER_MOVE_TYPE_4", 112),
                                         Value("MVS_PLACEHOLDER_MOVE_TYPE_5", 113)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_MOVES_TYPE = Enum(
    "MVS_MOVES_TYPE\0"
    "MVS_NULL_MOVE_TYPE\0"
    "MVS_NORMAL_MOVE_TYPE\0"
    "MVS_BODYUP_OFFENSE_MOVE_TYPE\0"
    "MVS_BODYUP_DEFENSE_MOVE_TYPE\0"
    "MVS_OFFBALL_DENY_OFFENSE_MOVE_TYPE\0"
    "MVS_OFFBALL_DENY_DEFENSE_MOVE_TYPE\0"
    "MVS_TIP_OFF_MOVE_TYPE\0"
    "MVS_AVOID_GOALTEND_MOVE_TYPE\0"
    "MVS_ALLEY_OOP_GATHER_ABORT_MOVE_TYPE\0"
    "MVS_ALLEY_OOP_RECEIVE_MOVE_TYPE\0"
    "MVS_ALLEY_OOP_MISS_MOVE_TYPE\0"
    "MVS_ALLEY_OOP_PASS_MOVE_TYPE\0"
    "MVS_BLOCK_MOVE_TYPE\0"
    "MVS_CONTEST_SHOT_MOVE_TYPE\0"
    "MVS_CELEBRATE_MOVE_TYPE\0"
    "MVS_CATCH_MOVE_TYPE\0"
    "MVS_FUMBLE_BALL_MOVE_TYPE\0"
    "MVS_CATCH_DEFENSE_MOVE_TYPE\0"
    "MVS_BALL_SAVE_MOVE_TYPE\0"
    "MVS_DIVE_FOR_BALL_MOVE_TYPE\0"
    "MVS_DIVE_FOR_BALL_PASS_MOVE_TYPE\0"
    "MVS_DIVE_FOR_BALL_SITTING_MOVE_TYPE\0"
    "MVS_DIVE_FOR_BALL_TIEUP_MOVE_TYPE\0"
    "MVS_DIVE_FOR_BALL_SHOOT_MOVE_TYPE\0"
    "MVS_DIVE_FOR_BALL_THROW_BALL_TYPE\0"
    "MVS_DUNK_MOVE_TYPE\0"
    "MVS_LAYUP_MOVE_TYPE\0"
    "MVS_FREETHROW_PREROUTINE_MOVE_TYPE\0"
    "MVS_FREETHROW_ROUTINE_WITH_BALL_MOVE_TYPE\0"
    "MVS_FREETHROW_SET_MOVE_TYPE\0"
    "MVS_FREETHROW_SHOOT_MOVE_TYPE\0"
    "MVS_FREETHROW_SHOOT_ENDING_MOVE_TYPE\0"
    "MVS_INTENTIONAL_FOUL_MOVE_TYPE\0"
    "MVS_PASS_FAKE_MOVE_TYPE\0"
    "MVS_PASS_OUT_OF_SHOT_MOVE_TYPE\0"
    "MVS_ALLEY_OOP_OUT_OF_SHOT_MOVE_TYPE\0"
    "MVS_PASS_MOVE_TYPE\0"
    "MVS_HANDOFF_PASS_MOVE_TYPE\0"
    "MVS_HANDOFF_CATCH_MOVE_TYPE\0"
    "MVS_PICKUP_BALL_MOVE_TYPE\0"
    "MVS_PICKUP_BALL_BASIC_MOVE_TYPE\0"
    "MVS_LOOSE_BALL_LINK_MOVE_TYPE\0"
    "MVS_POSTUP_OFFENSE_MOVE_TYPE\0"
    "MVS_POSTUP_DEFENSE_MOVE_TYPE\0"
    "MVS_PUTBACK_MOVE_TYPE\0"
    "MVS_JUMPSHOT_MOVE_TYPE\0"
    "MVS_SLOWDOWN_MOVE_TYPE\0"
    "MVS_STEAL_PASS_MOVE_TYPE\0"
    "MVS_STEAL_BALL_MOVE_TYPE\0"
    "MVS_STEAL_REACTION_TYPE\0"
    "MVS_STUMBLE_POST_MOVE_TYPE\0"
    "MVS_STUMBLE_TAKE_CHARGE_COLLISION_MOVE_TYPE\0"
    "MVS_GET_UP_MOVE_TYPE\0"
    "MVS_PUMPFAKE_MOVE_TYPE\0"
    "MVS_DOUBLE_TEAM_MOVE_TYPE\0"
    "MVS_BOXOUT_BATTLE_MOVE_TYPE\0"
    "MVS_REBOUND_MOVE_TYPE\0"
    "MVS_REBOUND_LINK_MOVE_TYPE\0"
    "MVS_TAKE_CHARGE_MOVE_TYPE\0"
    "MVS_STRIP_OFFENSE_MOVE_TYPE\0"
    "MVS_STRIP_DEFENSE_MOVE_TYPE\0"
    "MVS_BLOCK_COLLISION_OFFENSE_MOVE_TYPE\0"
    "MVS_BLOCK_COLLISION_DEFENSE_MOVE_TYPE\0"
    "MVS_BENCH_MOVE_TYPE\0"
    "MVS_DROP_BALL_MOVE_TYPE\0"
    "MVS_REFEREE_CALL_MOVE_TYPE\0"
    "MVS_REFEREE_CALL_SUB_MOVE_TYPE\0"
    "MVS_STOPTURN_MOVE_TYPE\0"
    "MVS_AMBIENT_MOVE_TYPE\0"
    "MVS_AMBIENT_JOG_MOVE_TYPE\0"
    "MVS_AMBIENT_STAND_MOVE_TYPE\0"
    "MVS_MULTI_AMBIENT_MOVE_TYPE\0"
    "MVS_MULTI_ANIM_MOVE_TYPE\0"
    "MVS_SIDELINE_COLLISION_MOVE_TYPE\0"
    "MVS_OFFBALL_PLAY_MOVE_TYPE\0"
    "MVS_OFFBALLISO_OFFENSE_MOVE_TYPE\0"
    "MVS_OFFBALLISO_DEFENSE_MOVE_TYPE\0"
    "MVS_TRIPLE_THREAT_DEFENSE_MOVE_TYPE\0"
    "MVS_COLLISION_MOVE_TYPE\0"
    "MVS_IDLE_MOVE_TYPE\0"
    "MVS_OFFBALL_POSTUP_OFFENSE_MOVE_TYPE\0"
    "MVS_OFFBALL_POSTUP_DEFENSE_MOVE_TYPE\0"
    "MVS_CUT_MOVE_TYPE\0"
    "MVS_CONTACT_SHOT_DEFENSE_MOVE_TYPE\0"
    "MVS_INJURY_MOVE_TYPE\0"
    "MVS_PREGAME_MOVE_TYPE\0"
    "MVS_STADIUM_INTRO_MOVE_TYPE\0"
    "MVS_TEASER_MOVE_TYPE\0"
    "MVS_FREEFALL_MOVE_TYPE\0"
    "MVS_FREEFALL_REBOUND_MOVE_TYPE\0"
    "MVS_JUMPBALL_SETUP_MOVE_TYPE\0"
    "MVS_REVIEW_MOVE_TYPE\0"
    "MVS_FREETHROW_PERFORMANCE_MOVE_TYPE\0"
    "MVS_PERFORMANCE_MOVE_TYPE\0"
    "MVS_VIREDURE_JUMPSHOT_MOVE_TYPE\0"
    "MVS_VIREDURE_DUNK_MOVE_TYPE\0"
    "MVS_STAND_READY_SHOOT_MOVE_TYPE\0"
    "MVS_TRAMPOLINE_ENTRY_MOVE_TYPE\0"
    "MVS_TRAMPOLINE_LAUNCH_MOVE_TYPE\0"
    "MVS_SHOVEE_MOVE_TYPE\0"
    "MVS_SHOVER_MOVE_TYPE\0"
    "MVS_SHOOTER_SHOVE_REACTION_MOVE_TYPE\0"
    "MVS_CLEAROUT_MOVE_TYPE\0"
    "MVS_GATHER_LOSE_BALL_REACTION_MOVE_TYPE\0"
    "MVS_DUNK_SHOWOFF_BALL_TOSS_TYPE\0"
    "MVS_SHOT_GATHER_MOVE_TYPE\0"
    "MVS_LAYUP_DUNK_GATHER_MOVE_TYPE\0"
    "MVS_SCREEN_OFFENSE_MOVE_TYPE\0"
    "MVS_SCREEN_DEFENSE_MOVE_TYPE\0"
    "MVS_PLACEHOLDER_MOVE_TYPE_1\0"
    "MVS_PLACEHOLDER_MOVE_TYPE_2\0"
    "MVS_PLACEHOLDER_MOVE_TYPE_3\0"
    "MVS_PLACEHOLDER_MOVE_TYPE_4\0"
    "MVS_PLACEHOLDER_MOVE_TYPE_5\0",
    4, k_MVS_MOVES_TYPEValues);

R::ENUMVALUE k_MVS_JUKE_MOVE_TYPEValues[] = {Value("JUKE_MOVE_CROSSOVER", 0),
                                             Value("JUKE_MOVE_DOUBLECROSSOVER", 1),
                                             Value("JUKE_MOVE_INANDOUT", 2),
                                             Value("JUKE_MOVE_SPINSTART", 3),
                                             Value("JUKE_MOVE_SPIN", 4),
                                             Value("JUKE_MOVE_TPT_SPIN", 5),
                                             Value("JUKE_MOVE_TPT_SPIN_FROM_STEPOVER", 6),
                                             Value("JUKE_MOVE_TPT_SPIN_FROM_JAB", 7),
                                             Value("JUKE_MOVE_HALFSPIN", 8),
                                             Value("JUKE_MOVE_TPT_HALFSPIN", 9),
                                             Value("JUKE_MOVE_BEHINDBACK", 10),
                                             Value("JUKE_MOVE_STEPBACK", 11),
                                             Value("JUKE_MOVE_TPT_STEPBACK", 12),
                                             Value("JUKE_MOVE_HESITATION", 13),
                                             Value("JUKE_MOVE_TPT_HESITATION", 14),
                                             Value("JUKE_MOVE_STUTTER", 15),
                                             Value("JUKE_MOVE_SIZEUP", 16),
                                             Value("JUKE_MOVE_TPT_SIZEUP", 17),
                                             Value("JUKE_MOVE_PETMOVE", 18),
                                             Value("JUKE_MOVE_BETWEENLEGS", 19),
                                             Value("JUKE_MOVE_CROSSTOSPIN", 20),
                                             Value("JUKE_MOVE_SNATCHBACK", 21),
                                             Value("JUKE_MOVE_TPT_JABSTEP_SMALL", 22),
                                             Value("JUKE_MOVE_TPT_JABSTEP_SMALL_2X", 23),
                                             Value("JUKE_MOVE_TPT_JABSTEP_LARGE", 24),
                                             Value("JUKE_MOVE_TPT_JABSTEP_LARGE_2X", 25),
                                             Value("JUKE_MOVE_TPT_JABSTEP_SIDE", 26),
                                             Value("JUKE_MOVE_TPT_JABSTEP_SIDE_2X", 27),
                                             Value("JUKE_MOVE_TPT_STEPOVER_REGULAR", 28),
                                             Value("JUKE_MOVE_TPT_STEPOVER_REGULAR_2X", 29),
                                             Value("JUKE_MOVE_TPT_STEPOVER_MID", 30),
                                             Value("JUKE_MOVE_TPT_STEPOVER_MID_2X", 31),
                                             Value("JUKE_MOVE_TPT_STEPOVER_B2B", 32),
                                             Value("JUKE_MOVE_TPT_STEPOVER_B2B_2X", 33),
                                             Value("JUKE_MOVE_TPT_PUMPFAKE", 34),
                                             Value("JUKE_MOVE_LAUNCH_GO", 35),
                                             Value("JUKE_MOVE_LAUNCH_CROSS", 36),
                                             Value("JUKE_MOVE_LAUNCH_SPIN", 37),
                                             Value("JUKE_MOVE_LAUNCH_BEHINDBACK", 38),
                                             Value("JUKE_MOVE_CUT_SIDE_TO_SIDE", 39),
                                             Value("JUKE_MOVE_CUT_RETREAT", 40),
                                             Value("JUKE_MOVE_AMBIENT", 41),
                                             Value("JUKE_MOVE_HESITATION_STANDING", 42),
                                             Value("JUKE_MOVE_CROSSOVER_STANDING", 43),
                                             Value("JUKE_MOVE_BETWEENLEGS_STANDING", 44),
                                             Value("JUKE_MOVE_BEHINDBACK_STANDING", 45),
                                             Value("JUKE_MOVE_STEPBACK_STANDING", 46),
                                             Value("JUKE_MOVE_INANDOUT_STANDING", 47),
                                             Value("JUKE_MOVE_SIZEUP_ESCAPE", 48)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_JUKE_MOVE_TYPE = Enum(
    "MVS_JUKE_MOVE_TYPE\0"
    "JUKE_MOVE_CROSSOVER\0"
    "JUKE_MOVE_DOUBLECROSSOVER\0"
    "JUKE_MOVE_INANDOUT\0"
    "JUKE_MOVE_SPINSTART\0"
    "JUKE_MOVE_SPIN\0"
    "JUKE_MOVE_TPT_SPIN\0"
    "JUKE_MOVE_TPT_SPIN_FROM_STEPOVER\0"
    "JUKE_MOVE_TPT_SPIN_FROM_JAB\0"
    "JUKE_MOVE_HALFSPIN\0"
    "JUKE_MOVE_TPT_HALFSPIN\0"
    "JUKE_MOVE_BEHINDBACK\0"
    "JUKE_MOVE_STEPBACK\0"
    "JUKE_MOVE_TPT_STEPBACK\0"
    "JUKE_MOVE_HESITATION\0"
    "JUKE_MOVE_TPT_HESITATION\0"
    "JUKE_MOVE_STUTTER\0"
    "JUKE_MOVE_SIZEUP\0"
    "JUKE_MOVE_TPT_SIZEUP\0"
    "JUKE_MOVE_PETMOVE\0"
    "JUKE_MOVE_BETWEENLEGS\0"
    "JUKE_MOVE_CROSSTOSPIN\0"
    "JUKE_MOVE_SNATCHBACK\0"
    "JUKE_MOVE_TPT_JABSTEP_SMALL\0"
    "JUKE_MOVE_TPT_JABSTEP_SMALL_2X\0"
    "JUKE_MOVE_TPT_JABSTEP_LARGE\0"
    "JUKE_MOVE_TPT_JABSTEP_LARGE_2X\0"
    "JUKE_MOVE_TPT_JABSTEP_SIDE\0"
    "JUKE_MOVE_TPT_JABSTEP_SIDE_2X\0"
    "JUKE_MOVE_TPT_STEPOVER_REGULAR\0"
    "JUKE_MOVE_TPT_STEPOVER_REGULAR_2X\0"
    "JUKE_MOVE_TPT_STEPOVER_MID\0"
    "JUKE_MOVE_TPT_STEPOVER_MID_2X\0"
    "JUKE_MOVE_TPT_STEPOVER_B2B\0"
    "JUKE_MOVE_TPT_STEPOVER_B2B_2X\0"
    "JUKE_MOVE_TPT_PUMPFAKE\0"
    "JUKE_MOVE_LAUNCH_GO\0"
    "JUKE_MOVE_LAUNCH_CROSS\0"
    "JUKE_MOVE_LAUNCH_SPIN\0"
    "JUKE_MOVE_LAUNCH_BEHINDBACK\0"
    "JUKE_MOVE_CUT_SIDE_TO_SIDE\0"
    "JUKE_MOVE_CUT_RETREAT\0"
    "JUKE_MOVE_AMBIENT\0"
    "JUKE_MOVE_HESITATION_STANDING\0"
    "JUKE_MOVE_CROSSOVER_STANDING\0"
    "JUKE_MOVE_BETWEENLEGS_STANDING\0"
    "JUKE_MOVE_BEHINDBACK_STANDING\0"
    "JUKE_MOVE_STEPBACK_STANDING\0"
    "JUKE_MOVE_INANDOUT_STANDING\0"
    "JUKE_MOVE_SIZEUP_ESCAPE\0",
    4, k_MVS_JUKE_MOVE_TYPEValues);

R::ENUMVALUE k_MVS_SCORING_ANIM_TYPEValues[] = {Value("UNSPECIFIED", 0),
                                                Value("DUNK_NORMAL", 1),
                                                Value("DUNK_FLASHY", 2),
                                                Value("DUNK_BASELINE_REVERSE", 3),
                                                Value("LAYUP_STAND", 4),
                                                Value("LAYUP_NORMAL", 5),
                                                Value("LAYUP_REVERSE", 6),
                                                Value("LAYUP_SPIN", 7),
                                                Value("LAYUP_EUROSTEP", 8),
                                                Value("LAYUP_HOPSTEP", 9),
                                                Value("LAYUP_RUNNER", 10),
                                                Value("LAYUP_FLOATER", 11),
                                                Value("LAYUP_FAILED_DUNK", 12),
                                                Value("LAYUP_UP_AND_UNDER", 13),
                                                Value("LAYUP_SMASH", 14),
                                                Value("LAYUP_PARK_FLASHY", 15),
                                                Value("POST_HOOK", 16),
                                                Value("POST_FADEAWAY", 17),
                                                Value("POST_STEPBACK", 18),
                                                Value("POST_HOPSHOT_BASELINE", 19),
                                                Value("POST_HOPSHOT_INSIDE", 20),
                                                Value("POST_SHIMMY_FADE", 21),
                                                Value("POST_SHIMMY_HOOK", 22),
                                                Value("POST_SPIN_SHOT", 23),
                                                Value("SHOT_NORMAL", 24),
                                                Value("SHOT_PERPENDICULAR", 25),
                                                Value("SHOT_UNDERBASKET", 26),
                                                Value("SHOT_CONTESTED", 27),
                                                Value("SHOT_HEAVE", 28),
                                                Value("SHOT_DRIBBLE_PULLUP", 29),
                                                Value("SHOT_STANDING_DRIBBLE_PULLUP", 30),
                                                Value("SHOT_CATCH_SHOOT_PULLUP", 31),
                                                Value("SHOT_SPIN", 32),
                                                Value("SHOT_HALF_SPIN", 33),
                                                Value("SHOT_STEPBACK", 34),
                                                Value("SHOT_HOPSTEP_JUMPER", 35),
                                                Value("SHOT_STANDING_HOPSHOT", 36),
                                                Value("SHOT_LEAN", 37),
                                                Value("SHOT_LEAN_AWKWARD", 38),
                                                Value("SHOT_DIVE_FOR_BALL", 39),
                                                Value("ALLEYOOP_DUNK", 40),
                                                Value("ALLEYOOP_LAYUP", 41),
                                                Value("PUTBACK_DUNK", 42),
                                                Value("PUTBACK_LAYUP", 43)};
XQREFLECTION_TYPE_REGISTRATION k_MVS_SCORING_ANIM_TYPE = Enum(
    "MVS_SCORING_ANIM_TYPE\0"
    "UNSPECIFIED\0"
    "DUNK_NORMAL\0"
    "DUNK_FLASHY\0"
    "DUNK_BASELINE_REVERSE\0"
    "LAYUP_STAND\0"
    "LAYUP_NORMAL\0"
    "LAYUP_REVERSE\0"
    "LAYUP_SPIN\0"
    "LAYUP_EUROSTEP\0"
    "LAYUP_HOPSTEP\0"
    "LAYUP_RUNNER\0"
    "LAYUP_FLOATER\0"
    "LAYUP_FAILED_DUNK\0"
    "LAYUP_UP_AND_UNDER\0"
    "LAYUP_SMASH\0"
    "LAYUP_PARK_FLASHY\0"
    "POST_HOOK\0"
    "POST_FADEAWAY\0"
    "POST_STEPBACK\0"
    "POST_HOPSHOT_BASELINE\0"
    "POST_HOPSHOT_INSIDE\0"
    "POST_SHIMMY_FADE\0"
    "POST_SHIMMY_HOOK\0"
    "POST_SPIN_SHOT\0"
    "SHOT_NORMAL\0"
    "SHOT_PERPENDICULAR\0"
    "SHOT_UNDERBASKET\0"
    "SHOT_CONTESTED\0"
    "SHOT_HEAVE\0"
    "SHOT_DRIBBLE_PULLUP\0"
    "SHOT_STANDING_DRIBBLE_PULLUP\0"
    "SHOT_CATCH_SHOOT_PULLUP\0"
    "SHOT_SPIN\0"
    "SHOT_HALF_SPIN\0"
    "SHOT_STEPBACK\0"
    "SHOT_HOPSTEP_JUMPER\0"
    "SHOT_STANDING_HOPSHOT\0"
    "SHOT_LEAN\0"
    "SHOT_LEAN_AWKWARD\0"
    "SHOT_DIVE_FOR_BALL\0"
    "ALLEYOOP_DUNK\0"
    "ALLEYOOP_LAYUP\0"
    "PUTBACK_DUNK\0"
    "PUTBACK_LAYUP\0",
    4, k_MVS_SCORING_ANIM_TYPEValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_MVS_ACTOR_FACING_MODE,
    &k_MVS_ACTOR_HEAD_TRACK_STATE,
    &k_MVS_AMBIENT_COMMAND,
    &k_MVS_AMBIENT_PERFORMANCE_STATE,
    &k_MVS_ANIM_GRAPH_FILTERED_STATE__FILTER_STATUS,
    &k_MVS_BACKDOWN_STANCE_TYPE,
    &k_MVS_BALL_HAND,
    &k_MVS_BALL_HANDLER_STATE__BALL_HANDLER_MODEL,
    &k_MVS_BATTLE_ROPE__MVS_BATTLE_ROPE_ACTORS,
    &k_MVS_BATTLE_ROPE_ANIMATION_MODE,
    &k_MVS_BATTLE_ROPE_ANIMATION_TYPE,
    &k_MVS_BENCH_PRESS_ANIMATION_TYPE,
    &k_MVS_BENCH_PRESS_STATE__MVS_BENCH_PRESS_ACTORS,
    &k_MVS_BLEND_STATE,
    &k_MVS_BLOCK_COLLISION_MODEL__COLLISION_MODE,
    &k_MVS_BLOCK_REQUESTED_TYPE,
    &k_MVS_BOX_ANIMATION_TYPE,
    &k_MVS_BOX_STATE__MVS_BOX_ACTORS,
    &k_MVS_CATCH_RESULT,
    &k_MVS_CLEAN_WEIGHT_ANIMATION_TYPE,
    &k_MVS_CLEAN_WEIGHT_STATE__MVS_CLEAN_WEIGHT_ACTORS,
    &k_MVS_COACH_AMBIENT_STATE,
    &k_MVS_CONTACT_SHOT_BALL_CONTACT_TYPE,
    &k_MVS_CONTACT_SHOT_BLOCK_STATE__COLLISION_MODEL_STATUS,
    &k_MVS_CONTACT_SHOT_DEFENDER_MOVEMENT,
    &k_MVS_CONTACT_SHOT_DEFENSE_IMPACT,
    &k_MVS_CONTACT_SHOT_DEFENSE_TYPE,
    &k_MVS_CONTACT_SHOT_FOUL_TUNING_TYPE,
    &k_MVS_CONTACT_SHOT_TUNING_DEFENSE_IMPACT,
    &k_MVS_CONTACT_SHOT_TUNING_DEFENSE_TYPE,
    &k_MVS_CONTACT_TYPE_PRIORITY,
    &k_MVS_DOUBLE_TEAM_STATE_TYPE,
    &k_MVS_DRIBBLER_MOVE_SKILL_LEVEL,
    &k_MVS_DRIBBLER_PLAYRATE_TUNING_GENDER,
    &k_MVS_DRIBBLER_PLAYRATE_TUNING_MODEL,
    &k_MVS_DT_RESOLUTION_TYPES,
    &k_MVS_DUMBBELL_ANIMATION_TYPE,
    &k_MVS_DUMBBELL_STATE__MVS_DUMBBELL_ACTORS,
    &k_MVS_DUNK_DESIRED_OUTCOME,
    &k_MVS_FAST_TWITCH_MOTION_TYPE,
    &k_MVS_FAST_TWITCH_SHOT_TYPE,
    &k_MVS_FOOTLOCK_STATE,
    &k_MVS_FREEFALL__REBOUND_STATE__TYPE,
    &k_MVS_FREEFALL__SHOT_LANDING_STATE__SHOT_LANDING_CONFIG__FOUL_CHECKING_STRATEGY,
    &k_MVS_FREEFALL__SHOT_LANDING_TYPE,
    &k_MVS_FT_SEQUENCE_STAGE,
    &k_MVS_FT_SHOT_STATES,
    &k_MVS_BRISKOL_ANIMATION_HEIGHT_TYPE,
    &k_MVS_BRISKOL_ANIMATION_TYPE,
    &k_MVS_GETUP_TYPE,
    &k_MVS_GRAB_ITEM__STATE,
    &k_MVS_GYM_CELEBRATION_WORKOUT_TYPE,
    &k_MVS_HAND_INDEX,
    &k_MVS_HUDDLE_CUT_STATE,
    &k_MVS_HURDLE_ANIMATION_TYPE,
    &k_MVS_INJURY_ENDSTATE,
    &k_MVS_JUMPSHOT_STATES,
    &k_MVS_JUST_A_SHOT_SHOOT_STATE__SHOOT_STATE,
    &k_MVS_LADDER_ANIMATION_MODE,
    &k_MVS_LADDER_ANIMATION_TYPE,
    &k_MVS_LAYUP_DUNK_GATHER_TUNING_TYPE,
    &k_MVS_LEG_PRESS_ANIMATION_HEIGHT_TYPE,
    &k_MVS_LEG_PRESS_ANIMATION_TYPE,
    &k_MVS_LEG_PRESS_STATE__MVS_LEG_PRESS_ACTORS,
    &k_MVS_LIMITLESS_TAKEOFF_DISTANCE_SELECTION_STRATEGY,
    &k_MVS_MASCOT_CHEER_COMMAND,
    &k_MVS_MEDICINE_BALL_ANIMATION_TYPE,
    &k_MVS_MEDICINE_BALL_STATE__MVS_MEDICINE_BALL_ACTORS,
    &k_MVS_MINIGAME_PICKUP_TYPE,
    &k_MVS_MM2_ACTION,
    &k_MVS_MM2_MOTION_STATE__MODEL_TYPE,
    &k_MVS_MM_MOTION_TARGET_FACING__FACING_MODE,
    &k_MVS_MM_MOTION_TARGET_FACING__MOVEMENT_FACING,
    &k_MVS_MOTION_CONTROL_MODE,
    &k_MVS_MOTION_ELEVATOR_STATE,
    &k_MVS_MOTION_MOVEMENT_MODE,
    &k_MVS_MOTION_REACTION_SOURCE_MOVE,
    &k_MVS_MOTION_STATE_TYPE,
    &k_MVS_MULTI_ACTOR_TYPE,
    &k_MVS_MULTI_ENDGAME_CAMERA_CUT,
    &k_MVS_MULTI_ENDGAME_TYPE,
    &k_MVS_MULTI_FOOT_ANCHOR,
    &k_MVS_MULTI_HUDDLE_ANIMATION_TYPE,
    &k_MVS_MULTI_HUDDLE_SPECIAL_REQUIREMENT,
    &k_MVS_OFFBALLISO_GET_OPEN_MOVE_TYPE,
    &k_MVS_OFFBALLISO_GET_OPEN_RESOLUTION,
    &k_MVS_OFFBALLISO_INTERNAL_ACTION_STATUS,
    &k_MVS_OFFBALLISO_SETUP_MOVE_TYPE,
    &k_MVS_OFFBALL_MOTION_STATE__TYPE,
    &k_MVS_ONESHOT_CONTEXT_AGENT__CONTEXT_STATE,
    &k_MVS_ONESHOT_DRIBBLE_REACT_AGENT__CONTEXT,
    &k_MVS_ONESHOT_DRIBBLE_REACT_AGENT__TYPE,
    &k_MVS_PHONE_ANIMATION_TYPE,
    &k_MVS_POPASHOT_ANIMATION_STATE,
    &k_MVS_POSTUP_2P_TYPE,
    &k_MVS_POSTUP_BACKDOWN_DEFENSE_MOVE_RESOLUTION,
    &k_MVS_POSTUP_MOVE_RESOLUTION,
    &k_MVS_POSTUP_MOVE_TYPE,
    &k_MVS_POSTURE_STATE,
    &k_MVS_QUICK_SUB_START_STATE__STAND_UP_SPEED,
    &k_MVS_REFEREE_CALL_TYPE,
    &k_MVS_REF_PERFORMANCE_STATE,
    &k_MVS_REQUESTED_SHOT_DEFENSE_TYPE,
    &k_MVS_SCORING_FINISH_FOOT,
    &k_MVS_SCORING_MOVEMENT,
    &k_MVS_SCORING_MOVE_TYPE,
    &k_MVS_SCREEN_DEFENSE_TYPE,
    &k_MVS_SCREEN_EXIT_BRANCH_TYPE,
    &k_MVS_SCREEN_RESOLUTION,
    &k_MVS_SCREEN_TYPE,
    &k_MVS_SHOT_AIMING_CATEGORY,
    &k_MVS_SHOT_COMPOSITOR__TIMING_CONTEXT,
    &k_MVS_SHOT_KNOWN_OUTCOME,
    &k_MVS_SHOT_MODIFIERS__SHOOTING_RHYTHM_SAMPLE,
    &k_MVS_SHOT_OUTCOME__CONTACT_TYPE,
    &k_MVS_SHOT_RELEASE_AIMING_MODE,
    &k_MVS_SHOT_RELEASE_ASSISTANCE,
    &k_MVS_SHOT_RELEASE_TIMING_MODE,
    &k_MVS_SHOT_SIZE_MISMATCH,
    &k_MVS_SHOT_START_MODE,
    &k_MVS_SHOT_STICK_SPEED_RANGE,
    &k_MVS_SHOT_TIMING_CATEGORY,
    &k_MVS_SHOT_TIMING_TUNING,
    &k_MVS_SPEED_STATE,
    &k_MVS_SPRINT_ANIMATION_TYPE,
    &k_MVS_SQUAT_ANIMATION_TYPE,
    &k_MVS_SQUAT_STATE__MVS_SQUAT_ACTORS,
    &k_MVS_STREET_GAME_SETTINGS_FLAGS,
    &k_MVS_TIPOFF_ADVANTAGE_FLAG,
    &k_MVS_TIPOFF_SYSTEM__STATE,
    &k_MVS_TIPOFF_TIMING_FLAG,
    &k_MVS_ZTZONE_VIREDURE_STATE__MVS_CONTROLLER_ACTORS,
    &k_MVS_TREADMILL_ANIMATION_TYPE,
    &k_MVS_TREADMILL_STATE__MVS_TREADMILL_ACTORS,
    &k_MVS_TREASURE_MAP_ANIMATION_TYPE,
    &k_MVS_VERTICAL_JUMP__BUTTON,
    &k_MVS_VERTICAL_JUMP__JUMP_TYPE,
    &k_MVS_VERTICAL_JUMP__STATE,
    &k_MVS_VULNERABILITY_DATA__ZIG_ZAG_DETECT,
    &k_MVS_VULNERABILITY_DEF_REACTION_SOURCE_MOVE,
    &k_MVS_MOVES_TYPE,
    &k_MVS_JUKE_MOVE_TYPE,
    &k_MVS_SCORING_ANIM_TYPE,
};

}  // namespace

void GameAi_RegisterMoveStateEnumsTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
