// Reflection registrations of the game events, event managers and replay: names, layouts and enumerators that the
// registry, the serialiser and the field-by-field tools read. Generated from the type catalogue;
// the byte offsets of records with a stored layout are checked against the C++ records.

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_AI_EVENT_DATAMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("ElapsedTime", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TimeRemainingInQuarter", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TimeLeftOnShotClock", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TotalTimePlayed", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Quarter", "int", 24, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA = Type(
    "AI_EVENT_DATA\0"
    "ElapsedTime\0"
    "TimeRemainingInQuarter\0"
    "TimeLeftOnShotClock\0"
    "TotalTimePlayed\0"
    "Quarter\0",
    32, 8, C | P | D | H, k_AI_EVENT_DATAMembers);

R::MEMBER k_AI_EVENT_DATA_POSTERIZED_PLAYERSMembers[] = {
    Member("NumPlayers", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Players", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(2) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_POSTERIZED_PLAYERS = Type(
    "AI_EVENT_DATA_POSTERIZED_PLAYERS\0"
    "NumPlayers\0"
    "AI_PLAYER\0"
    "Players\0",
    16, 8, C | D | H, k_AI_EVENT_DATA_POSTERIZED_PLAYERSMembers);

R::MEMBER k_AI_ENERGY_DRAIN_EVENTMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("Event", "DRAIN_ENERGY_EVENT", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Modifier", "DRAIN_ENERGY_MODIFIER", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Value", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Cooldown", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_ENERGY_DRAIN_EVENT = Type(
    "AI_ENERGY_DRAIN_EVENT\0"
    "Event\0"
    "Modifier\0"
    "Value\0"
    "Cooldown\0",
    24, 8, P | D | H, k_AI_ENERGY_DRAIN_EVENTMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_CACHE = EmptyType("AI_EVENT_CACHE\0", 0, 1, C | P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_EVENT_MANAGER = EmptyType("AI_GAME_EVENT_MANAGER\0", 0, 1, P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_EVENT_MANAGER_BASKETBALL =
    EmptyType("AI_GAME_EVENT_MANAGER_BASKETBALL\0", 0, 1, P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_EVT_GAME_FLOW_SUBSCRIBER =
    EmptyType("EVT_GAME_FLOW_SUBSCRIBER\0", 0, 1, C | P | D | H);

R::MEMBER k_EMOTION_SYSTEMMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("GameEventHandler", "EMOTION_GAME_EVENT_HANDLER", 8, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_EMOTION_SYSTEM = Type(
    "EMOTION_SYSTEM\0"
    "EMOTION_GAME_EVENT_HANDLER\0"
    "GameEventHandler\0",
    16, 8, C | P | D | H, k_EMOTION_SYSTEMMembers);

R::MEMBER k_EMOTION_GAME_EVENT_HANDLERMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("EmotionSystem", "EMOTION_SYSTEM", 8, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_EMOTION_GAME_EVENT_HANDLER = Type(
    "EMOTION_GAME_EVENT_HANDLER\0"
    "EMOTION_SYSTEM\0"
    "EmotionSystem\0",
    16, 8, P | D | H, k_EMOTION_GAME_EVENT_HANDLERMembers);

R::MEMBER k_EMOTION_TRACKERMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("EmotionScore", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EmotionLevel", "EMOTION_LEVEL", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SimplifiedEmotionLevel", "EMOTION_SIMPLIFIED_LEVEL", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_EMOTION_TRACKER = Type(
    "EMOTION_TRACKER\0"
    "EmotionScore\0"
    "EmotionLevel\0"
    "SimplifiedEmotionLevel\0",
    24, 8, C | P | D | H, k_EMOTION_TRACKERMembers);

R::MEMBER k_SFX_GAME_DATA_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 64, 8),
    Member("lastGruntTimer", "float", 72, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastBallSlapTimer", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("hasReferee", "bool32", 80, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SfxEventData", "SFX_EVENT_DATA", 88, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_SFX_GAME_DATA_COMPONENT = Type(
    "SFX_GAME_DATA_COMPONENT\0"
    "lastGruntTimer\0"
    "lastBallSlapTimer\0"
    "hasReferee\0"
    "SFX_EVENT_DATA\0"
    "SfxEventData\0",
    96, 8, P | D | H, k_SFX_GAME_DATA_COMPONENTMembers);

R::MEMBER k_SFX_EVENT_DATAMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Member("NumberOfPlayingFootstepMacros", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SFX_EVENT_DATA = Type(
    "SFX_EVENT_DATA\0"
    "NumberOfPlayingFootstepMacros\0",
    16, 8, C | P | D | H, k_SFX_EVENT_DATAMembers);

R::MEMBER k_AI_SYSTEM_REPLAY_BASEMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("Tag", "string_crc", 64, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ActorPacketHandlerTag", "string_crc", 68, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LowFreqActorPacketHandlerTag", "string_crc", 72, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BallPacketHandlerTag", "string_crc", 76, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ClothResetPacketHandlerTag", "string_crc", 80, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Ai_Replay", "AI_REPLAY_DATA", 88, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ReplayClothReset", "bool32", 96, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Ai_Replay_Vector_Scale", "float", 100, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ActorPacketHander", "AI_REPLAY_ACTOR_PACKET_HANDLER", 104, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("LowFreqActorPacketHander", "AI_REPLAY_LOW_FREQUENCY_ACTOR_PACKET_HANDLER", 112, 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("BallPacketHander", "AI_REPLAY_BALL_PACKET_HANDLER", 120, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ClothResetPacketHandler", "AI_REPLAY_CLOTH_RESET_HANDLER", 128, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_REPLAY_BASE = Type(
    "AI_SYSTEM_REPLAY_BASE\0"
    "Tag\0"
    "ActorPacketHandlerTag\0"
    "LowFreqActorPacketHandlerTag\0"
    "BallPacketHandlerTag\0"
    "ClothResetPacketHandlerTag\0"
    "AI_REPLAY_DATA\0"
    "Ai_Replay\0"
    "ReplayClothReset\0"
    "Ai_Replay_Vector_Scale\0"
    "AI_REPLAY_ACTOR_PACKET_HANDLER\0"
    "ActorPacketHander\0"
    "AI_REPLAY_LOW_FREQUENCY_ACTOR_PACKET_HANDLER\0"
    "LowFreqActorPacketHander\0"
    "AI_REPLAY_BALL_PACKET_HANDLER\0"
    "BallPacketHander\0"
    "AI_REPLAY_CLOTH_RESET_HANDLER\0"
    "ClothResetPacketHandler\0",
    136, 8, P | D | H, k_AI_SYSTEM_REPLAY_BASEMembers);

R::MEMBER k_AI_SYSTEM_REPLAY_FULLMembers[] = {
    Base("AI_SYSTEM_REPLAY_BASE", 0, 136),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SYSTEM_REPLAY_FULL =
    Type("AI_SYSTEM_REPLAY_FULL\0", 136, 8, P | D | H, k_AI_SYSTEM_REPLAY_FULLMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_REPLAY_DATA = EmptyType("AI_REPLAY_DATA\0", 0, 1, C | P | D | H);

R::MEMBER k_REPLAYTAPE_TIMEMembers[] = {
    Member("nTicks", "s64", 0, 8, R::INT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_REPLAYTAPE_TIME = Type(
    "REPLAYTAPE_TIME\0"
    "nTicks\0",
    8, 8, C, k_REPLAYTAPE_TIMEMembers);

R::ENUMVALUE k_GAMETYPEValues[] = {Value("GAMETYPE_NONE", 0),
                                   Value("GAMETYPE_EXHIBITION", 1),
                                   Value("GAMETYPE_SEASON", 2),
                                   Value("GAMETYPE_PLAYOFFS", 3),
                                   Value("GAMETYPE_PRACTICE", 4),
                                   Value("GAMETYPE_DRILL", 5),
                                   Value("GAMETYPE_OFFLINE_VIREDURE", 6),
                                   Value("GAMETYPE_DUNKCONTEST", 7),
                                   Value("GAMETYPE_THREE_POINT_SHOOTOUT", 8),
                                   Value("GAMETYPE_SITUATION", 9),
                                   Value("GAMETYPE_GREATEST_PLAYERS", 10),
                                   Value("GAMETYPE_KASHLIN", 11),
                                   Value("GAMETYPE_ONLINE_VIREDURE", 12),
                                   Value("GAMETYPE_REC_CENTER", 13),
                                   Value("GAMETYPE_VIREDURE_21", 14),
                                   Value("GAMETYPE_ONLINE_GAUNTLET", 15),
                                   Value("GAMETYPE_ONLINE_ROYALE", 16),
                                   Value("GAMETYPE_VIREDURE_SCRIMMAGE", 17),
                                   Value("GAMETYPE_PARK_DUNK_SHOWOFF", 18),
                                   Value("GAMETYPE_PARK_SHOOTAROUND", 19),
                                   Value("GAMETYPE_ANIM_PREVIEWER", 20),
                                   Value("GAMETYPE_VIREDURE_KNOCKOUT", 21),
                                   Value("GAMETYPE_MARLOW_CHALLENGE", 22),
                                   Value("GAMETYPE_HORDEMODE", 23)};
XQREFLECTION_TYPE_REGISTRATION k_GAMETYPE = Enum(
    "GAMETYPE\0"
    "GAMETYPE_NONE\0"
    "GAMETYPE_EXHIBITION\0"
    "GAMETYPE_SEASON\0"
    "GAMETYPE_PLAYOFFS\0"
    "GAMETYPE_PRACTICE\0"
    "GAMETYPE_DRILL\0"
    "GAMETYPE_OFFLINE_VIREDURE\0"
    "GAMETYPE_DUNKCONTEST\0"
    "GAMETYPE_THREE_POINT_SHOOTOUT\0"
    "GAMETYPE_SITUATION\0"
    "GAMETYPE_GREATEST_PLAYERS\0"
    "GAMETYPE_KASHLIN\0"
    "GAMETYPE_ONLINE_VIREDURE\0"
    "GAMETYPE_REC_CENTER\0"
    "GAMETYPE_VIREDURE_21\0"
    "GAMETYPE_ONLINE_GAUNTLET\0"
    "GAMETYPE_ONLINE_ROYALE\0"
    "GAMETYPE_VIREDURE_SCRIMMAGE\0"
    "GAMETYPE_PARK_DUNK_SHOWOFF\0"
    "GAMETYPE_PARK_SHOOTAROUND\0"
    "GAMETYPE_ANIM_PREVIEWER\0"
    "GAMETYPE_VIREDURE_KNOCKOUT\0"
    "GAMETYPE_MARLOW_CHALLENGE\0"
    "GAMETYPE_HORDEMODE\0",
    4, k_GAMETYPEValues);

R::ENUMVALUE k_EMOTION_LEVELValues[] = {Value("HAPPY_3", 0), Value("HAPPY_2", 1), Value("HAPPY_1", 2),
                                        Value("NEUTRAL", 3), Value("SAD_1", 4),   Value("SAD_2", 5),
                                        Value("SAD_3", 6)};
XQREFLECTION_TYPE_REGISTRATION k_EMOTION_LEVEL = Enum(
    "EMOTION_LEVEL\0"
    "HAPPY_3\0"
    "HAPPY_2\0"
    "HAPPY_1\0"
    "NEUTRAL\0"
    "SAD_1\0"
    "SAD_2\0"
    "SAD_3\0",
    4, k_EMOTION_LEVELValues);

R::ENUMVALUE k_EMOTION_SIMPLIFIED_LEVELValues[] = {Value("HAPPY", 0), Value("NEUTRAL", 1), Value("SAD", 2)};
XQREFLECTION_TYPE_REGISTRATION k_EMOTION_SIMPLIFIED_LEVEL = Enum(
    "EMOTION_SIMPLIFIED_LEVEL\0"
    "HAPPY\0"
    "NEUTRAL\0"
    "SAD\0",
    4, k_EMOTION_SIMPLIFIED_LEVELValues);

R::ENUMVALUE k_AI_REPLAY_ACTOR_GROUPValues[] = {Value("PLAYERS", 0),           Value("COACHES", 1),
                                                Value("ASSISTANT_COACHES", 2), Value("OFFICIALS", 3),
                                                Value("CHEERLEADERS", 4),      Value("MASCOTS", 5),
                                                Value("ANNOUNCERS", 6),        Value("CAMERAMEN", 7),
                                                Value("BALLBOYS", 8),          Value("TRAINERS", 9),
                                                Value("MOPBOYS", 10),          Value("EXTRAS", 11),
                                                Value("CROWDDUDES", 12),       Value("SIDELINE_INTERVIEWER", 13),
                                                Value("STORY_CROWD", 14),      Value("SINGERS", 15),
                                                Value("CITIZENS", 16)};
XQREFLECTION_TYPE_REGISTRATION k_AI_REPLAY_ACTOR_GROUP = Enum(
    "AI_REPLAY_ACTOR_GROUP\0"
    "PLAYERS\0"
    "COACHES\0"
    "ASSISTANT_COACHES\0"
    "OFFICIALS\0"
    "CHEERLEADERS\0"
    "MASCOTS\0"
    "ANNOUNCERS\0"
    "CAMERAMEN\0"
    "BALLBOYS\0"
    "TRAINERS\0"
    "MOPBOYS\0"
    "EXTRAS\0"
    "CROWDDUDES\0"
    "SIDELINE_INTERVIEWER\0"
    "STORY_CROWD\0"
    "SINGERS\0"
    "CITIZENS\0",
    4, k_AI_REPLAY_ACTOR_GROUPValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_AI_EVENT_DATA,
    &k_AI_EVENT_DATA_POSTERIZED_PLAYERS,
    &k_AI_ENERGY_DRAIN_EVENT,
    &k_AI_EVENT_CACHE,
    &k_AI_GAME_EVENT_MANAGER,
    &k_AI_GAME_EVENT_MANAGER_BASKETBALL,
    &k_EVT_GAME_FLOW_SUBSCRIBER,
    &k_EMOTION_SYSTEM,
    &k_EMOTION_GAME_EVENT_HANDLER,
    &k_EMOTION_TRACKER,
    &k_SFX_GAME_DATA_COMPONENT,
    &k_SFX_EVENT_DATA,
    &k_AI_SYSTEM_REPLAY_BASE,
    &k_AI_SYSTEM_REPLAY_FULL,
    &k_AI_REPLAY_DATA,
    &k_REPLAYTAPE_TIME,
    &k_GAMETYPE,
    &k_EMOTION_LEVEL,
    &k_EMOTION_SIMPLIFIED_LEVEL,
    &k_AI_REPLAY_ACTOR_GROUP,
};

}  // namespace

void GameAi_RegisterEventTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
