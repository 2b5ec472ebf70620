// Reflection registrations of the game events, event managers and replay: names, layouts and enumerators that the
// registry, the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are
// checked against the C++ records.

#include <cstring>

// Registrations take member offsets from the classes, which have tables (see XQR_AT).
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/events/event_classes.h"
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
    32, 8, C | P | D | H, k_AI_EVENT_DATAMembers, &ConstructInPlace<::AI_EVENT_DATA>);

R::MEMBER k_AI_EVENT_DATA_SHOT_INITIATEDMembers[] = {
    Base("AI_EVENT_DATA", 0, 32),
    Member("ShootersRimLocation", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("ShooterLocation", "float<4>", 48, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Shooter", "AI_QLX_ACTOR", 64, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Ball", "AI_BALL", 72, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("DirectionOfPlay", "int", 80, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("WasValidShot", "bool32", 84, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasThreePointer", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasFreeThrow", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DistanceToBasket", "float", 96, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScoringMoveType", "MVS_SCORING_MOVE_TYPE", 100, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScoringAnimType", "MVS_SCORING_ANIM_TYPE", 104, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasSkillDunk", "bool32", 108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_SHOT_INITIATED = Type(
    "AI_EVENT_DATA_SHOT_INITIATED\0"
    "ShootersRimLocation\0"
    "ShooterLocation\0"
    "AI_QLX_ACTOR\0"
    "Shooter\0"
    "AI_BALL\0"
    "Ball\0"
    "DirectionOfPlay\0"
    "WasValidShot\0"
    "WasThreePointer\0"
    "WasFreeThrow\0"
    "DistanceToBasket\0"
    "ScoringMoveType\0"
    "ScoringAnimType\0"
    "WasSkillDunk\0",
    112, 16, P | D | H, k_AI_EVENT_DATA_SHOT_INITIATEDMembers);

R::MEMBER k_AI_EVENT_DATA_BALL_SHOTMembers[] = {
    Base("AI_EVENT_DATA", 0, 32),
    Member("Shooter", "AI_QLX_ACTOR", 32, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Ball", "AI_BALL", 40, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("WasValidShot", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasThreePointer", "bool32", 52, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasFreeThrow", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasAlleyOop", "bool32", 60, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasOopToSelf", "bool32", 64, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasPotentialAndOne", "bool32", 68, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ValidShotData", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScoringMoveType", "MVS_SCORING_MOVE_TYPE", 76, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ScoringAnimType", "MVS_SCORING_ANIM_TYPE", 80, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotTrajectory", "PHY_SHOT_TRAJECTORY", 84, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasTwoHandDunk", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasFlashyDunk", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasAnimEligibleAsEurostepLayup", "bool32", 96, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DunkHighlightScale", "uint", 100, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CoverageFlags", "u32", 104, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShotChance", "float", 108, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BaseShotChance", "float", 112, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DistanceToBasket", "float", 116, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("WeightedTotalDefense", "float", 120, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ContactDefender", "AI_PLAYER", 128, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ClosestDefenderDistance", "float", 136, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BestDefender", "AI_PLAYER", 144, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BestDefenderImpact", "float", 152, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SecondDefender", "AI_PLAYER", 160, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("SecondDefenderImpact", "float", 168, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MatchedUpDefender", "AI_PLAYER", 176, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ShooterControllerID", "int", 184, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("BestDefenderControlledID", "int", 188, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("WasInThePaint", "bool32", 192, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasOffPostPlay", "bool32", 196, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasOffPostMove", "bool32", 200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasOffPenetration", "bool32", 204, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasOffPickAndRoll", "bool32", 208, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasOnFastBreak", "bool32", 212, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasOffTurnover", "bool32", 216, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShooterLocation", "float<4>", 224, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("DirectionOfPlay", "int", 240, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("WasPosterizingDunk", "bool32", 244, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasParkDunkAnim", "bool32", 248, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasHighLevelAlleyOopOrPutback", "bool32", 252, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasUpAndUnderShot", "bool32", 256, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShooterEnergyLevel", "ENERGY_LEVEL", 260, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasSkillDunk", "bool32", 264, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ShootersRimLocation", "float<4>", 272, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("ShotTuningType", "MVS_SHOT_TIMING_TUNING", 288, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PosterizedPlayers", "AI_EVENT_DATA_POSTERIZED_PLAYERS", 296, 16, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("DefenseData", "HUR_SHOT_DEFENSE", 312, 104, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_BALL_SHOT = Type(
    "AI_EVENT_DATA_BALL_SHOT\0"
    "AI_QLX_ACTOR\0"
    "Shooter\0"
    "AI_BALL\0"
    "Ball\0"
    "WasValidShot\0"
    "WasThreePointer\0"
    "WasFreeThrow\0"
    "WasAlleyOop\0"
    "WasOopToSelf\0"
    "WasPotentialAndOne\0"
    "ValidShotData\0"
    "ScoringMoveType\0"
    "ScoringAnimType\0"
    "ShotTrajectory\0"
    "WasTwoHandDunk\0"
    "WasFlashyDunk\0"
    "WasAnimEligibleAsEurostepLayup\0"
    "DunkHighlightScale\0"
    "CoverageFlags\0"
    "ShotChance\0"
    "BaseShotChance\0"
    "DistanceToBasket\0"
    "WeightedTotalDefense\0"
    "AI_PLAYER\0"
    "ContactDefender\0"
    "ClosestDefenderDistance\0"
    "AI_PLAYER\0"
    "BestDefender\0"
    "BestDefenderImpact\0"
    "AI_PLAYER\0"
    "SecondDefender\0"
    "SecondDefenderImpact\0"
    "AI_PLAYER\0"
    "MatchedUpDefender\0"
    "ShooterControllerID\0"
    "BestDefenderControlledID\0"
    "WasInThePaint\0"
    "WasOffPostPlay\0"
    "WasOffPostMove\0"
    "WasOffPenetration\0"
    "WasOffPickAndRoll\0"
    "WasOnFastBreak\0"
    "WasOffTurnover\0"
    "ShooterLocation\0"
    "DirectionOfPlay\0"
    "WasPosterizingDunk\0"
    "WasParkDunkAnim\0"
    "WasHighLevelAlleyOopOrPutback\0"
    "WasUpAndUnderShot\0"
    "ShooterEnergyLevel\0"
    "WasSkillDunk\0"
    "ShootersRimLocation\0"
    "ShotTuningType\0"
    "PosterizedPlayers\0"
    "DefenseData\0",
    416, 16, P | D | H, k_AI_EVENT_DATA_BALL_SHOTMembers);

R::MEMBER k_AI_EVENT_DATA_SHOT_RESULTMembers[] = {
    Base("AI_EVENT_DATA", 0, 32),
    Member("ValidShot", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasMade", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Shooter", "AI_PLAYER", 40, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("WasPossessionShot", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasFreeThrow", "bool32", 52, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasAndOneFreeThrow", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasThreePointer", "bool32", 60, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PotentialPoints", "int", 64, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("PointsAwarded", "int", 68, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("WasShotToGoAheadOrTie", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasShotToStretchNarrowLead", "bool32", 76, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasBuzzerBeaterAttempt", "bool32", 80, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasPotentialAndOne", "bool32", 84, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Assister", "AI_PLAYER", 88, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_SHOT_RESULT = Type(
    "AI_EVENT_DATA_SHOT_RESULT\0"
    "ValidShot\0"
    "WasMade\0"
    "AI_PLAYER\0"
    "Shooter\0"
    "WasPossessionShot\0"
    "WasFreeThrow\0"
    "WasAndOneFreeThrow\0"
    "WasThreePointer\0"
    "PotentialPoints\0"
    "PointsAwarded\0"
    "WasShotToGoAheadOrTie\0"
    "WasShotToStretchNarrowLead\0"
    "WasBuzzerBeaterAttempt\0"
    "WasPotentialAndOne\0"
    "AI_PLAYER\0"
    "Assister\0",
    96, 8, P | D | H, k_AI_EVENT_DATA_SHOT_RESULTMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_USER_SHOT_TIMING =
    EmptyType("AI_EVENT_DATA_USER_SHOT_TIMING\0", sizeof(::AI_EVENT_DATA_USER_SHOT_TIMING),
              alignof(::AI_EVENT_DATA_USER_SHOT_TIMING), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_SHOT_FAKE = EmptyType(
    "AI_EVENT_DATA_SHOT_FAKE\0", sizeof(::AI_EVENT_DATA_SHOT_FAKE), alignof(::AI_EVENT_DATA_SHOT_FAKE), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_LAYUP_STARTED =
    EmptyType("AI_EVENT_DATA_LAYUP_STARTED\0", sizeof(::AI_EVENT_DATA_LAYUP_STARTED),
              alignof(::AI_EVENT_DATA_LAYUP_STARTED), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_DUNK_STARTED =
    EmptyType("AI_EVENT_DATA_DUNK_STARTED\0", sizeof(::AI_EVENT_DATA_DUNK_STARTED),
              alignof(::AI_EVENT_DATA_DUNK_STARTED), P | D | H);

R::MEMBER k_AI_EVENT_DATA_DUNK_IN_AIRMembers[] = {
    Base("AI_EVENT_DATA", 0, 32),
    Member("Shooter", "AI_QLX_ACTOR", 32, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PosterizedPlayers", "AI_EVENT_DATA_POSTERIZED_PLAYERS", 40, 16, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_DUNK_IN_AIR = Type(
    "AI_EVENT_DATA_DUNK_IN_AIR\0"
    "AI_QLX_ACTOR\0"
    "Shooter\0"
    "PosterizedPlayers\0",
    56, 8, P | D | H, k_AI_EVENT_DATA_DUNK_IN_AIRMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_MADE_SHOT_UNDER_REVIEW =
    EmptyType("AI_EVENT_DATA_MADE_SHOT_UNDER_REVIEW\0", sizeof(::AI_EVENT_DATA_MADE_SHOT_UNDER_REVIEW),
              alignof(::AI_EVENT_DATA_MADE_SHOT_UNDER_REVIEW), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_BLOCK =
    EmptyType("AI_EVENT_DATA_BLOCK\0", sizeof(::AI_EVENT_DATA_BLOCK), alignof(::AI_EVENT_DATA_BLOCK), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_REBOUND =
    EmptyType("AI_EVENT_DATA_REBOUND\0", sizeof(::AI_EVENT_DATA_REBOUND), alignof(::AI_EVENT_DATA_REBOUND), P | D | H);

R::MEMBER k_AI_EVENT_DATA_PASS_INITIATEDMembers[] = {
    Base("AI_EVENT_DATA", 0, 32),
    Member("Passer", "AI_QLX_ACTOR", 32, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Receiver", "AI_QLX_ACTOR", 40, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ReleaseType", "HUR_PASS_RELEASE_TYPE", 48, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Fake", "bool32", 52, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Moving", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Openness", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_PASS_INITIATED = Type(
    "AI_EVENT_DATA_PASS_INITIATED\0"
    "AI_QLX_ACTOR\0"
    "Passer\0"
    "AI_QLX_ACTOR\0"
    "Receiver\0"
    "ReleaseType\0"
    "Fake\0"
    "Moving\0"
    "Openness\0",
    64, 8, P | D | H, k_AI_EVENT_DATA_PASS_INITIATEDMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_PASS =
    EmptyType("AI_EVENT_DATA_PASS\0", sizeof(::AI_EVENT_DATA_PASS), alignof(::AI_EVENT_DATA_PASS), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_ALLEY_OOP_PASS_OUT_OF_SHOT =
    EmptyType("AI_EVENT_DATA_ALLEY_OOP_PASS_OUT_OF_SHOT\0", sizeof(::AI_EVENT_DATA_ALLEY_OOP_PASS_OUT_OF_SHOT),
              alignof(::AI_EVENT_DATA_ALLEY_OOP_PASS_OUT_OF_SHOT), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_BALL_CAUGHT =
    EmptyType("AI_EVENT_DATA_BALL_CAUGHT\0", sizeof(::AI_EVENT_DATA_BALL_CAUGHT), alignof(::AI_EVENT_DATA_BALL_CAUGHT),
              P | D | H);

R::MEMBER k_AI_EVENT_DATA_BALL_INBOUNDEDMembers[] = {
    Base("AI_EVENT_DATA", 0, 32),
    Member("InboundTeam", "AI_TEAM", 32, 400, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Passer", "AI_QLX_ACTOR", 40, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Receiver", "AI_QLX_ACTOR", 48, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("WasWalkTheDog", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_BALL_INBOUNDED = Type(
    "AI_EVENT_DATA_BALL_INBOUNDED\0"
    "AI_TEAM\0"
    "InboundTeam\0"
    "AI_QLX_ACTOR\0"
    "Passer\0"
    "AI_QLX_ACTOR\0"
    "Receiver\0"
    "WasWalkTheDog\0",
    64, 8, P | D | H, k_AI_EVENT_DATA_BALL_INBOUNDEDMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_DRIBBLE_MOVE =
    EmptyType("AI_EVENT_DATA_DRIBBLE_MOVE\0", sizeof(::AI_EVENT_DATA_DRIBBLE_MOVE),
              alignof(::AI_EVENT_DATA_DRIBBLE_MOVE), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_DEFENDER_FAKED_BY_DRIBBLE_MOVE =
    EmptyType("AI_EVENT_DATA_DEFENDER_FAKED_BY_DRIBBLE_MOVE\0", sizeof(::AI_EVENT_DATA_DEFENDER_FAKED_BY_DRIBBLE_MOVE),
              alignof(::AI_EVENT_DATA_DEFENDER_FAKED_BY_DRIBBLE_MOVE), P | D | H);

R::MEMBER k_AI_EVENT_DATA_BODYUP_RESOLVEDMembers[] = {
    Base("AI_EVENT_DATA", 0, 32),
    Member("BallHandler", "AI_QLX_ACTOR", 32, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Defender", "AI_QLX_ACTOR", 40, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("OOBDangerStatus", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BodyupType", "BODYUP_TYPE", 52, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Resolution", "BODYUP_OUTCOME", 56, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_BODYUP_RESOLVED = Type(
    "AI_EVENT_DATA_BODYUP_RESOLVED\0"
    "AI_QLX_ACTOR\0"
    "BallHandler\0"
    "AI_QLX_ACTOR\0"
    "Defender\0"
    "OOBDangerStatus\0"
    "BodyupType\0"
    "Resolution\0",
    64, 8, P | D | H, k_AI_EVENT_DATA_BODYUP_RESOLVEDMembers);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_POST_MOVE = EmptyType(
    "AI_EVENT_DATA_POST_MOVE\0", sizeof(::AI_EVENT_DATA_POST_MOVE), alignof(::AI_EVENT_DATA_POST_MOVE), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_SCREEN_COLLISION =
    EmptyType("AI_EVENT_DATA_SCREEN_COLLISION\0", sizeof(::AI_EVENT_DATA_SCREEN_COLLISION),
              alignof(::AI_EVENT_DATA_SCREEN_COLLISION), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_SCREEN_EXIT_BRANCH =
    EmptyType("AI_EVENT_DATA_SCREEN_EXIT_BRANCH\0", sizeof(::AI_EVENT_DATA_SCREEN_EXIT_BRANCH),
              alignof(::AI_EVENT_DATA_SCREEN_EXIT_BRANCH), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_PERSONAL_FOUL =
    EmptyType("AI_EVENT_DATA_PERSONAL_FOUL\0", sizeof(::AI_EVENT_DATA_PERSONAL_FOUL),
              alignof(::AI_EVENT_DATA_PERSONAL_FOUL), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_VIOLATION = EmptyType(
    "AI_EVENT_DATA_VIOLATION\0", sizeof(::AI_EVENT_DATA_VIOLATION), alignof(::AI_EVENT_DATA_VIOLATION), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_TURNOVER = EmptyType(
    "AI_EVENT_DATA_TURNOVER\0", sizeof(::AI_EVENT_DATA_TURNOVER), alignof(::AI_EVENT_DATA_TURNOVER), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_OUT_OF_BOUNDS =
    EmptyType("AI_EVENT_DATA_OUT_OF_BOUNDS\0", sizeof(::AI_EVENT_DATA_OUT_OF_BOUNDS),
              alignof(::AI_EVENT_DATA_OUT_OF_BOUNDS), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_TIE_UP_CALLED =
    EmptyType("AI_EVENT_DATA_TIE_UP_CALLED\0", sizeof(::AI_EVENT_DATA_TIE_UP_CALLED),
              alignof(::AI_EVENT_DATA_TIE_UP_CALLED), P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_DATA_PARK_DUNKSHOWOFF_DUNK_RELEASED =
    EmptyType("AI_EVENT_DATA_PARK_DUNKSHOWOFF_DUNK_RELEASED\0", sizeof(::AI_EVENT_DATA_PARK_DUNKSHOWOFF_DUNK_RELEASED),
              alignof(::AI_EVENT_DATA_PARK_DUNKSHOWOFF_DUNK_RELEASED), P | D | H);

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

R::MEMBER k_AI_EVENT_CACHEMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("ShotInitiatedData", "AI_EVENT_DATA_SHOT_INITIATED", 8, 112, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BallShotData", "AI_EVENT_DATA_BALL_SHOT", 16, 416, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ShotResultData", "AI_EVENT_DATA_SHOT_RESULT", 24, 96, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BodyupResolvedData", "AI_EVENT_DATA_BODYUP_RESOLVED", 32, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BallBlockedData", "AI_EVENT_DATA_BLOCK", 40, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BlockValidatedData", "AI_EVENT_DATA_BLOCK", 48, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PersonalFoulData", "AI_EVENT_DATA_PERSONAL_FOUL", 56, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ViolationData", "AI_EVENT_DATA_VIOLATION", 64, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PassData", "AI_EVENT_DATA_PASS", 72, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("TurnoverData", "AI_EVENT_DATA_TURNOVER", 80, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("OutOfBoundsData", "AI_EVENT_DATA_OUT_OF_BOUNDS", 88, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BallInboundedData", "AI_EVENT_DATA_BALL_INBOUNDED", 96, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("TieUpCalledData", "AI_EVENT_DATA_TIE_UP_CALLED", 104, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("DribbleMoveData", "AI_EVENT_DATA_DRIBBLE_MOVE", 112, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PostMoveData", "AI_EVENT_DATA_POST_MOVE", 120, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Post2pData", "AI_EVENT_DATA_POST_2P", 128, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PassInitiatedData", "AI_EVENT_DATA_PASS_INITIATED", 136, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ShotFakeData", "AI_EVENT_DATA_SHOT_FAKE", 144, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ChangeShotData", "AI_EVENT_DATA_CHANGE_SHOT", 152, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("MadeShotUnderReviewData", "AI_EVENT_DATA_MADE_SHOT_UNDER_REVIEW", 160, 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("BallCaughtData", "AI_EVENT_DATA_BALL_CAUGHT", 168, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("BranchToContactLayupData", "AI_EVENT_DATA_BRANCH_TO_CONTACT_LAYUP", 176, 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("ReboundData", "AI_EVENT_DATA_REBOUND", 184, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("OnBallScreenCollisionData", "AI_EVENT_DATA_SCREEN_COLLISION", 192, 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("OnBallScreenExitBranchData", "AI_EVENT_DATA_SCREEN_EXIT_BRANCH", 200, 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("DefenderFakedByDribbleMoveData", "AI_EVENT_DATA_DEFENDER_FAKED_BY_DRIBBLE_MOVE", 208, 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("AlleyOopPassOutOfShotData", "AI_EVENT_DATA_ALLEY_OOP_PASS_OUT_OF_SHOT", 216, 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("CollisionFromShotData", "AI_EVENT_DATA_COLLISION_FROM_SHOT", 224, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ParkDunkShowoffDunkReleasedData", "AI_EVENT_DATA_PARK_DUNKSHOWOFF_DUNK_RELEASED", 232, 0, R::STRUCT,
           PUBLIC | PTR(1) | ALIGN(3)),
    Member("LayupStartedData", "AI_EVENT_DATA_LAYUP_STARTED", 240, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("DunkStartedData", "AI_EVENT_DATA_DUNK_STARTED", 248, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("DunkInAirData", "AI_EVENT_DATA_DUNK_IN_AIR", 256, 56, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("UserShotTiming", "AI_EVENT_DATA_USER_SHOT_TIMING", 264, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("FoulHappenedAfterViolation", "bool32", 272, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LayupStartedAfterDunk", "bool32", 276, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_EVENT_CACHE = Type(
    "AI_EVENT_CACHE\0"
    "AI_EVENT_DATA_SHOT_INITIATED\0"
    "ShotInitiatedData\0"
    "AI_EVENT_DATA_BALL_SHOT\0"
    "BallShotData\0"
    "AI_EVENT_DATA_SHOT_RESULT\0"
    "ShotResultData\0"
    "AI_EVENT_DATA_BODYUP_RESOLVED\0"
    "BodyupResolvedData\0"
    "AI_EVENT_DATA_BLOCK\0"
    "BallBlockedData\0"
    "AI_EVENT_DATA_BLOCK\0"
    "BlockValidatedData\0"
    "AI_EVENT_DATA_PERSONAL_FOUL\0"
    "PersonalFoulData\0"
    "AI_EVENT_DATA_VIOLATION\0"
    "ViolationData\0"
    "AI_EVENT_DATA_PASS\0"
    "PassData\0"
    "AI_EVENT_DATA_TURNOVER\0"
    "TurnoverData\0"
    "AI_EVENT_DATA_OUT_OF_BOUNDS\0"
    "OutOfBoundsData\0"
    "AI_EVENT_DATA_BALL_INBOUNDED\0"
    "BallInboundedData\0"
    "AI_EVENT_DATA_TIE_UP_CALLED\0"
    "TieUpCalledData\0"
    "AI_EVENT_DATA_DRIBBLE_MOVE\0"
    "DribbleMoveData\0"
    "AI_EVENT_DATA_POST_MOVE\0"
    "PostMoveData\0"
    "AI_EVENT_DATA_POST_2P\0"
    "Post2pData\0"
    "AI_EVENT_DATA_PASS_INITIATED\0"
    "PassInitiatedData\0"
    "AI_EVENT_DATA_SHOT_FAKE\0"
    "ShotFakeData\0"
    "AI_EVENT_DATA_CHANGE_SHOT\0"
    "ChangeShotData\0"
    "AI_EVENT_DATA_MADE_SHOT_UNDER_REVIEW\0"
    "MadeShotUnderReviewData\0"
    "AI_EVENT_DATA_BALL_CAUGHT\0"
    "BallCaughtData\0"
    "AI_EVENT_DATA_BRANCH_TO_CONTACT_LAYUP\0"
    "BranchToContactLayupData\0"
    "AI_EVENT_DATA_REBOUND\0"
    "ReboundData\0"
    "AI_EVENT_DATA_SCREEN_COLLISION\0"
    "OnBallScreenCollisionData\0"
    "AI_EVENT_DATA_SCREEN_EXIT_BRANCH\0"
    "OnBallScreenExitBranchData\0"
    "AI_EVENT_DATA_DEFENDER_FAKED_BY_DRIBBLE_MOVE\0"
    "DefenderFakedByDribbleMoveData\0"
    "AI_EVENT_DATA_ALLEY_OOP_PASS_OUT_OF_SHOT\0"
    "AlleyOopPassOutOfShotData\0"
    "AI_EVENT_DATA_COLLISION_FROM_SHOT\0"
    "CollisionFromShotData\0"
    "AI_EVENT_DATA_PARK_DUNKSHOWOFF_DUNK_RELEASED\0"
    "ParkDunkShowoffDunkReleasedData\0"
    "AI_EVENT_DATA_LAYUP_STARTED\0"
    "LayupStartedData\0"
    "AI_EVENT_DATA_DUNK_STARTED\0"
    "DunkStartedData\0"
    "AI_EVENT_DATA_DUNK_IN_AIR\0"
    "DunkInAirData\0"
    "AI_EVENT_DATA_USER_SHOT_TIMING\0"
    "UserShotTiming\0"
    "FoulHappenedAfterViolation\0"
    "LayupStartedAfterDunk\0",
    280, 8, C | P | D | H, k_AI_EVENT_CACHEMembers, &ConstructInPlace<::AI_EVENT_CACHE>);

R::MEMBER k_AI_GAME_EVENT_MANAGERMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_EVENT_MANAGER =
    Type("AI_GAME_EVENT_MANAGER\0", 64, 8, P | D | H, k_AI_GAME_EVENT_MANAGERMembers);

R::MEMBER k_AI_GAME_EVENT_MANAGER_BASKETBALLMembers[] = {
    Base("AI_GAME_EVENT_MANAGER", 0, 64),
    Member("FullWorld", "AI_WORLD_FULL", 64, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_EVENT_MANAGER_BASKETBALL = Type(
    "AI_GAME_EVENT_MANAGER_BASKETBALL\0"
    "AI_WORLD_FULL\0"
    "FullWorld\0",
    72, 8, P | D | H, k_AI_GAME_EVENT_MANAGER_BASKETBALLMembers);

R::MEMBER k_EVT_GAME_FLOW_SUBSCRIBERMembers[] = {
    XQR_BASE("AI_DYNAMICALLY_ALLOCATED_OBJECT", ::EVT_GAME_FLOW_SUBSCRIBER, ::AI_DYNAMICALLY_ALLOCATED_OBJECT),
    XQR_BASE("AI_CHECKPOINTABLE", ::EVT_GAME_FLOW_SUBSCRIBER, ::AI_CHECKPOINTABLE),
    XQR_BASE("AI_GAME_FLOW_EVENT_SUBSCRIBER", ::EVT_GAME_FLOW_SUBSCRIBER, ::AI_GAME_FLOW_EVENT_SUBSCRIBER),
};
XQREFLECTION_TYPE_REGISTRATION k_EVT_GAME_FLOW_SUBSCRIBER =
    Type("EVT_GAME_FLOW_SUBSCRIBER\0", sizeof(::EVT_GAME_FLOW_SUBSCRIBER), alignof(::EVT_GAME_FLOW_SUBSCRIBER),
         C | P | D | H, k_EVT_GAME_FLOW_SUBSCRIBERMembers, &ConstructInPlace<::EVT_GAME_FLOW_SUBSCRIBER>);

R::MEMBER k_EMOTION_SYSTEMMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 8),
    Base("AI_CHECKPOINTABLE", 8, 0),
    Member("GameEventHandler", "EMOTION_GAME_EVENT_HANDLER", 8, 16, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_EMOTION_SYSTEM = Type(
    "EMOTION_SYSTEM\0"
    "EMOTION_GAME_EVENT_HANDLER\0"
    "GameEventHandler\0",
    16, 8, C | P | D | H, k_EMOTION_SYSTEMMembers, &ConstructInPlace<::EMOTION_SYSTEM>);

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
    XQR_BASE("AI_DYNAMICALLY_ALLOCATED_OBJECT", ::SFX_EVENT_DATA, ::AI_DYNAMICALLY_ALLOCATED_OBJECT),
    Member("NumberOfPlayingFootstepMacros", "int", XQR_AT(::SFX_EVENT_DATA, NumberOfPlayingFootstepMacros), 4, R::INT,
           PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SFX_EVENT_DATA = Type(
    "SFX_EVENT_DATA\0"
    "NumberOfPlayingFootstepMacros\0",
    sizeof(::SFX_EVENT_DATA), alignof(::SFX_EVENT_DATA), C | P | D | H, k_SFX_EVENT_DATAMembers,
    &ConstructInPlace<::SFX_EVENT_DATA>);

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

R::MEMBER k_BALL_EVENT_SUBSCRIBERMembers[] = {
    Base("BALL_EVENT_SUBSCRIBER_BASE", 0, 8),
};
XQREFLECTION_TYPE_REGISTRATION k_BALL_EVENT_SUBSCRIBER =
    Type("BALL_EVENT_SUBSCRIBER\0", 8, 8, C | P | H, k_BALL_EVENT_SUBSCRIBERMembers);

R::MEMBER k_BALL_EVENT_SUBSCRIBER_BASEMembers[] = {
    Base("XQBASECLASS", 0, 8),
};
XQREFLECTION_TYPE_REGISTRATION k_BALL_EVENT_SUBSCRIBER_BASE =
    Type("BALL_EVENT_SUBSCRIBER_BASE\0", 8, 8, C | P | D | H, k_BALL_EVENT_SUBSCRIBER_BASEMembers);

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

// The game-flow and shot event managers of the full match world, their lists and subscribers.
R::MEMBER k_AI_GAME_FLOW_EVENT_MANAGERMembers[] = {
    Member("EventSubscriberList", "AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST", 0, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("EventList", "AI_GAME_FLOW_EVENT_MANAGER::EVENT_LIST", 8, 8, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_FLOW_EVENT_MANAGER = Type(
    "AI_GAME_FLOW_EVENT_MANAGER\0"
    "EventSubscriberList\0"
    "EventList\0",
    16, 8, C | D | H, k_AI_GAME_FLOW_EVENT_MANAGERMembers);
R::MEMBER k_AI_GAME_FLOW_EVENT_MANAGER__SUBSCRIBER_LISTMembers[] = {
    Member("First", "AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_FLOW_EVENT_MANAGER__SUBSCRIBER_LIST = Type(
    "AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST\0"
    "AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE\0"
    "First\0",
    8, 8, C | D | H, k_AI_GAME_FLOW_EVENT_MANAGER__SUBSCRIBER_LISTMembers);
R::MEMBER k_AI_GAME_FLOW_EVENT_MANAGER__EVENT_LISTMembers[] = {
    Member("First", "AI_GAME_FLOW_EVENT_MANAGER::EVENT_LIST_NODE", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_FLOW_EVENT_MANAGER__EVENT_LIST = Type(
    "AI_GAME_FLOW_EVENT_MANAGER::EVENT_LIST\0"
    "AI_GAME_FLOW_EVENT_MANAGER::EVENT_LIST_NODE\0"
    "First\0",
    8, 8, C | D | H, k_AI_GAME_FLOW_EVENT_MANAGER__EVENT_LISTMembers);
XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_FLOW_EVENT_MANAGER__EVENT_LIST_NODE =
    EmptyType("AI_GAME_FLOW_EVENT_MANAGER::EVENT_LIST_NODE\0", 0, 1, 0);
R::MEMBER k_AI_GAME_FLOW_EVENT_MANAGER__SUBSCRIBER_LIST_NODEMembers[] = {
    XQR_BASE("EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE", ::AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE,
             ::EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE),
    Member("Prev", "AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE",
           XQR_AT(::AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE, Prev), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Next", "AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE",
           XQR_AT(::AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE, Next), 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Data", "AI_GAME_FLOW_EVENT_SUBSCRIBER", XQR_AT(::AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE, Data), 0,
           R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CallbackHasBeenCalled", "bool32",
           XQR_AT(::AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE, CallbackHasBeenCalled), 4, R::BOOL,
           UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_FLOW_EVENT_MANAGER__SUBSCRIBER_LIST_NODE = Type(
    "AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE\0"
    "AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE\0"
    "Prev\0"
    "AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE\0"
    "Next\0"
    "AI_GAME_FLOW_EVENT_SUBSCRIBER\0"
    "Data\0"
    "CallbackHasBeenCalled\0",
    sizeof(::AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE),
    alignof(::AI_GAME_FLOW_EVENT_MANAGER::SUBSCRIBER_LIST_NODE), P | H,
    k_AI_GAME_FLOW_EVENT_MANAGER__SUBSCRIBER_LIST_NODEMembers);
R::MEMBER k_AI_GAME_FLOW_EVENT_SUBSCRIBER_BASEMembers[] = {
    Base("XQBASECLASS", 0, 8),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_FLOW_EVENT_SUBSCRIBER_BASE =
    Type("AI_GAME_FLOW_EVENT_SUBSCRIBER_BASE\0", 8, 8, C | P | D | H, k_AI_GAME_FLOW_EVENT_SUBSCRIBER_BASEMembers);
R::MEMBER k_AI_GAME_FLOW_EVENT_SUBSCRIBERMembers[] = {
    Base("AI_GAME_FLOW_EVENT_SUBSCRIBER_BASE", 0, 8),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_GAME_FLOW_EVENT_SUBSCRIBER =
    Type("AI_GAME_FLOW_EVENT_SUBSCRIBER\0", 8, 8, C | P | H, k_AI_GAME_FLOW_EVENT_SUBSCRIBERMembers);
R::MEMBER k_AI_SHOT_EVENT_MANAGERMembers[] = {
    Member("EventSubscriberList", "AI_SHOT_EVENT_MANAGER::SUBSCRIBER_LIST", 0, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("EventList", "AI_SHOT_EVENT_MANAGER::EVENT_LIST", 8, 8, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_EVENT_MANAGER = Type(
    "AI_SHOT_EVENT_MANAGER\0"
    "EventSubscriberList\0"
    "EventList\0",
    16, 8, C | D | H, k_AI_SHOT_EVENT_MANAGERMembers);
R::MEMBER k_AI_SHOT_EVENT_MANAGER__SUBSCRIBER_LISTMembers[] = {
    Member("First", "AI_SHOT_EVENT_MANAGER::SUBSCRIBER_LIST_NODE", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_EVENT_MANAGER__SUBSCRIBER_LIST = Type(
    "AI_SHOT_EVENT_MANAGER::SUBSCRIBER_LIST\0"
    "AI_SHOT_EVENT_MANAGER::SUBSCRIBER_LIST_NODE\0"
    "First\0",
    8, 8, C | D | H, k_AI_SHOT_EVENT_MANAGER__SUBSCRIBER_LISTMembers);
R::MEMBER k_AI_SHOT_EVENT_MANAGER__EVENT_LISTMembers[] = {
    Member("First", "AI_SHOT_EVENT_MANAGER::EVENT_LIST_NODE", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_EVENT_MANAGER__EVENT_LIST = Type(
    "AI_SHOT_EVENT_MANAGER::EVENT_LIST\0"
    "AI_SHOT_EVENT_MANAGER::EVENT_LIST_NODE\0"
    "First\0",
    8, 8, C | D | H, k_AI_SHOT_EVENT_MANAGER__EVENT_LISTMembers);
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_EVENT_MANAGER__EVENT_LIST_NODE =
    EmptyType("AI_SHOT_EVENT_MANAGER::EVENT_LIST_NODE\0", 0, 1, 0);
R::MEMBER k_AI_SHOT_EVENT_MANAGER__SUBSCRIBER_LIST_NODEMembers[] = {
    Base("EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE", 0, 8),
    Member("Prev", "AI_SHOT_EVENT_MANAGER::SUBSCRIBER_LIST_NODE", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Next", "AI_SHOT_EVENT_MANAGER::SUBSCRIBER_LIST_NODE", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Data", "AI_SHOT_EVENT_SUBSCRIBER", 24, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CallbackHasBeenCalled", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_EVENT_MANAGER__SUBSCRIBER_LIST_NODE = Type(
    "AI_SHOT_EVENT_MANAGER::SUBSCRIBER_LIST_NODE\0"
    "AI_SHOT_EVENT_MANAGER::SUBSCRIBER_LIST_NODE\0"
    "Prev\0"
    "AI_SHOT_EVENT_MANAGER::SUBSCRIBER_LIST_NODE\0"
    "Next\0"
    "AI_SHOT_EVENT_SUBSCRIBER\0"
    "Data\0"
    "CallbackHasBeenCalled\0",
    40, 8, P | H, k_AI_SHOT_EVENT_MANAGER__SUBSCRIBER_LIST_NODEMembers);
R::MEMBER k_AI_SHOT_EVENT_SUBSCRIBER_BASEMembers[] = {
    Base("XQBASECLASS", 0, 8),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_EVENT_SUBSCRIBER_BASE =
    Type("AI_SHOT_EVENT_SUBSCRIBER_BASE\0", 8, 8, C | P | D | H, k_AI_SHOT_EVENT_SUBSCRIBER_BASEMembers);
R::MEMBER k_AI_SHOT_EVENT_SUBSCRIBERMembers[] = {
    Base("AI_SHOT_EVENT_SUBSCRIBER_BASE", 0, 8),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_SHOT_EVENT_SUBSCRIBER =
    Type("AI_SHOT_EVENT_SUBSCRIBER\0", 8, 8, C | P | H, k_AI_SHOT_EVENT_SUBSCRIBERMembers);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_AI_GAME_FLOW_EVENT_MANAGER,
    &k_AI_GAME_FLOW_EVENT_MANAGER__SUBSCRIBER_LIST,
    &k_AI_GAME_FLOW_EVENT_MANAGER__EVENT_LIST,
    &k_AI_GAME_FLOW_EVENT_MANAGER__EVENT_LIST_NODE,
    &k_AI_GAME_FLOW_EVENT_MANAGER__SUBSCRIBER_LIST_NODE,
    &k_AI_GAME_FLOW_EVENT_SUBSCRIBER_BASE,
    &k_AI_GAME_FLOW_EVENT_SUBSCRIBER,
    &k_AI_SHOT_EVENT_MANAGER,
    &k_AI_SHOT_EVENT_MANAGER__SUBSCRIBER_LIST,
    &k_AI_SHOT_EVENT_MANAGER__EVENT_LIST,
    &k_AI_SHOT_EVENT_MANAGER__EVENT_LIST_NODE,
    &k_AI_SHOT_EVENT_MANAGER__SUBSCRIBER_LIST_NODE,
    &k_AI_SHOT_EVENT_SUBSCRIBER_BASE,
    &k_AI_SHOT_EVENT_SUBSCRIBER,
    &k_AI_EVENT_DATA,
    &k_AI_EVENT_DATA_SHOT_INITIATED,
    &k_AI_EVENT_DATA_BALL_SHOT,
    &k_AI_EVENT_DATA_SHOT_RESULT,
    &k_AI_EVENT_DATA_USER_SHOT_TIMING,
    &k_AI_EVENT_DATA_SHOT_FAKE,
    &k_AI_EVENT_DATA_LAYUP_STARTED,
    &k_AI_EVENT_DATA_DUNK_STARTED,
    &k_AI_EVENT_DATA_DUNK_IN_AIR,
    &k_AI_EVENT_DATA_MADE_SHOT_UNDER_REVIEW,
    &k_AI_EVENT_DATA_BLOCK,
    &k_AI_EVENT_DATA_REBOUND,
    &k_AI_EVENT_DATA_PASS_INITIATED,
    &k_AI_EVENT_DATA_PASS,
    &k_AI_EVENT_DATA_ALLEY_OOP_PASS_OUT_OF_SHOT,
    &k_AI_EVENT_DATA_BALL_CAUGHT,
    &k_AI_EVENT_DATA_BALL_INBOUNDED,
    &k_AI_EVENT_DATA_DRIBBLE_MOVE,
    &k_AI_EVENT_DATA_DEFENDER_FAKED_BY_DRIBBLE_MOVE,
    &k_AI_EVENT_DATA_BODYUP_RESOLVED,
    &k_AI_EVENT_DATA_POST_MOVE,
    &k_AI_EVENT_DATA_SCREEN_COLLISION,
    &k_AI_EVENT_DATA_SCREEN_EXIT_BRANCH,
    &k_AI_EVENT_DATA_PERSONAL_FOUL,
    &k_AI_EVENT_DATA_VIOLATION,
    &k_AI_EVENT_DATA_TURNOVER,
    &k_AI_EVENT_DATA_OUT_OF_BOUNDS,
    &k_AI_EVENT_DATA_TIE_UP_CALLED,
    &k_AI_EVENT_DATA_PARK_DUNKSHOWOFF_DUNK_RELEASED,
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
    &k_BALL_EVENT_SUBSCRIBER,
    &k_BALL_EVENT_SUBSCRIBER_BASE,
    &k_GAMETYPE,
    &k_EMOTION_LEVEL,
    &k_EMOTION_SIMPLIFIED_LEVEL,
    &k_AI_REPLAY_ACTOR_GROUP,
};

}  // namespace

void GameAi_RegisterEventTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
