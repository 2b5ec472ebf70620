// Reflection registrations of the offence, plays and passing: names, layouts and enumerators that the registry, the
// serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are checked against
// the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/ai/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::ARRAY kA_k_PLAY_INFO_0[] = {Dim(8)};
R::MEMBER k_PLAY_INFOMembers[] = {
    Member("stack", "PLAY_STACK_DATA", 0, 112, R::STRUCT, PUBLIC | ALIGN(3), kA_k_PLAY_INFO_0, 1),
    Member("playState", "PLAY_STATE", 896, 2480, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("stackDepth", "int", 3376, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("stepId", "int", 3380, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("playId", "u32", 3384, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("calledClockTime", "float", 3388, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("startClockTime", "float", 3392, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("stepTimer", "float", 3396, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("waitTimer", "float", 3400, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("playFinished", "bool32", 3404, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("endOfPlaySteps", "bool32", 3408, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("breakOffFreelanceMotion", "bool32", 3412, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("breakOnDribblerMovement", "bool32", 3416, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("dontShowPlayGraphics", "bool32", 3420, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("disableCallForBallOnIdle", "bool32", 3424, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_INFO = Type(
    "PLAY_INFO\0"
    "stack\0"
    "playState\0"
    "stackDepth\0"
    "stepId\0"
    "playId\0"
    "calledClockTime\0"
    "startClockTime\0"
    "stepTimer\0"
    "waitTimer\0"
    "playFinished\0"
    "endOfPlaySteps\0"
    "breakOffFreelanceMotion\0"
    "breakOnDribblerMovement\0"
    "dontShowPlayGraphics\0"
    "disableCallForBallOnIdle\0",
    3440, 16, C | H, k_PLAY_INFOMembers);

R::ARRAY kA_PLAY_STACK_DATA_0[] = {Dim(5, "PLAY_POSITION")};
R::ARRAY kA_PLAY_STACK_DATA_1[] = {Dim(5, "PLAY_POSITION")};
R::ARRAY kA_PLAY_STACK_DATA_2[] = {Dim(8)};
R::MEMBER k_PLAY_STACK_DATAMembers[] = {
    Member("play", "PLAY", 0, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("players", "AI_PLAYER", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_PLAY_STACK_DATA_0, 1),
    Member("remapTable", "PLAY_POSITION", 48, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2), kA_PLAY_STACK_DATA_1, 1),
    Member("returnBranchOffset", "uint", 68, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2), kA_PLAY_STACK_DATA_2, 1),
    Member("numReturnBranches", "int", 100, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("pc", "int", 104, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_STACK_DATA = Type(
    "PLAY_STACK_DATA\0"
    "PLAY\0"
    "play\0"
    "AI_PLAYER\0"
    "players\0"
    "remapTable\0"
    "returnBranchOffset\0"
    "numReturnBranches\0"
    "pc\0",
    112, 8, C | H, k_PLAY_STACK_DATAMembers);

R::ARRAY kA_k_PLAY_STATE_0[] = {Dim(5, "PLAY_POSITION")};
R::ARRAY kA_k_PLAY_STATE_1[] = {Dim(3)};
R::ARRAY kA_k_PLAY_STATE_2[] = {Dim(3)};
R::MEMBER k_PLAY_STATEMembers[] = {
    Member("playerInfo", "PLAY_PLAYER_STATE", 0, 416, R::STRUCT, PUBLIC | ALIGN(4), kA_k_PLAY_STATE_0, 1),
    Member("ballhandlerIdx", "PLAY_POSITION", 2080, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("branchStatus", "BRANCH_STATUS", 2084, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("branchStep", "PLAY_STATE::BRANCH", 2096, 48, R::STRUCT, PUBLIC | ALIGN(4), kA_k_PLAY_STATE_1, 1),
    Member("locTriggers", "PLAY_STATE::LOCTRIGGER", 2240, 64, R::STRUCT, PUBLIC | ALIGN(4), kA_k_PLAY_STATE_2, 1),
    Member("numTriggers", "uint", 2432, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("branchPlayer", "PLAY_POSITION", 2436, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("xScale", "float", 2440, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("zScale", "float", 2444, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("noPassClock", "float", 2448, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("noPassWaitTime", "float", 2452, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("locTriggerTimeoutClock", "float", 2456, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("arePositionsValid", "bool32", 2460, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isUI", "bool32", 2464, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_STATE = Type(
    "PLAY_STATE\0"
    "playerInfo\0"
    "ballhandlerIdx\0"
    "branchStatus\0"
    "branchStep\0"
    "locTriggers\0"
    "numTriggers\0"
    "branchPlayer\0"
    "xScale\0"
    "zScale\0"
    "noPassClock\0"
    "noPassWaitTime\0"
    "locTriggerTimeoutClock\0"
    "arePositionsValid\0"
    "isUI\0",
    2480, 16, C | H, k_PLAY_STATEMembers);

R::MEMBER k_PLAY_STATE__BRANCHMembers[] = {
    Member("location", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("player", "AI_PLAYER", 16, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("logic", "BRANCH_LOGIC", 24, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("event", "PLAY_EVENT", 28, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("weight", "uint", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("branchOffset", "uint", 36, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("eventTriggered", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_STATE__BRANCH = Type(
    "PLAY_STATE::BRANCH\0"
    "location\0"
    "AI_PLAYER\0"
    "player\0"
    "logic\0"
    "event\0"
    "weight\0"
    "branchOffset\0"
    "eventTriggered\0",
    48, 16, C | H, k_PLAY_STATE__BRANCHMembers);

R::MEMBER k_PLAY_STATE__LOCTRIGGERMembers[] = {
    Member("player", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("triggerType", "LOCTRIGGER_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("readType", "PLAY_READTYPE", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("playerIdx", "uint", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("branchOffset", "uint", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    // The unnamed member: a circle or a box, sharing storage.
    Member(nullptr, "PLAY_STATE::LOCTRIGGER::__1t", 32, 32, R::UNION, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_STATE__LOCTRIGGER = Type(
    "PLAY_STATE::LOCTRIGGER\0"
    "AI_PLAYER\0"
    "player\0"
    "triggerType\0"
    "readType\0"
    "playerIdx\0"
    "branchOffset\0",
    64, 16, C | H, k_PLAY_STATE__LOCTRIGGERMembers);

R::MEMBER k_PLAY_STATE__LOCTRIGGER____1tMembers[] = {
    Member("circle", "PLAY_STATE::LOCTRIGGER::CIRCLE", 0, 32, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("box", "PLAY_STATE::LOCTRIGGER::BOX", 0, 32, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_STATE__LOCTRIGGER____1t = Type(
    "PLAY_STATE::LOCTRIGGER::__1t\0"
    "circle\0"
    "box\0",
    32, 16, C, k_PLAY_STATE__LOCTRIGGER____1tMembers, nullptr, R::UNION);

R::MEMBER k_PLAY_STATE__LOCTRIGGER__CIRCLEMembers[] = {
    Member("location", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("radius", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_STATE__LOCTRIGGER__CIRCLE = Type(
    "PLAY_STATE::LOCTRIGGER::CIRCLE\0"
    "location\0"
    "radius\0",
    32, 16, C, k_PLAY_STATE__LOCTRIGGER__CIRCLEMembers);

R::MEMBER k_PLAY_STATE__LOCTRIGGER__BOXMembers[] = {
    Member("location", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("width", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("height", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("rotation", "angle", 24, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_STATE__LOCTRIGGER__BOX = Type(
    "PLAY_STATE::LOCTRIGGER::BOX\0"
    "location\0"
    "width\0"
    "height\0"
    "rotation\0",
    32, 16, C, k_PLAY_STATE__LOCTRIGGER__BOXMembers);

R::ARRAY kA_k_PLAY_PLAYER_STATE_0[] = {Dim(2), Dim(8)};
R::ARRAY kA_k_PLAY_PLAYER_STATE_1[] = {Dim(2)};
R::MEMBER k_PLAY_PLAYER_STATEMembers[] = {
    Member("position", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("passTarget", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("screenLocation", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("screenAimPoint", "float<4>", 48, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("pathPoints", "PLAY_POINT", 64, 4, R::STRUCT, PUBLIC | ALIGN(2), kA_k_PLAY_PLAYER_STATE_0, 2),
    Member("moveBranches", "PLAY_MOVE_BRANCH", 128, 80, R::STRUCT, PUBLIC | ALIGN(4), kA_k_PLAY_PLAYER_STATE_1, 1),
    Member("asyncBranch", "PLAY_PLAYER_STATE::PLAYER_ASYNC_BRANCH", 288, 16, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("help", "PLAY_HELP", 304, 8, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("status", "PLAYER_STATUS", 312, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("dribbleAction", "DRIBBLE_ACTION", 316, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("currentStepId", "int", 320, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("screenerIdx", "int", 324, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("passBranchOffset", "uint", 328, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("pathCount", "uint", 332, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("shootCommandTime", "float", 336, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("isLeadPass", "bool32", 340, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isHandoff", "bool32", 344, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("handoffBallToLeft", "bool32", 348, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isPosting", "bool32", 352, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("allowBackdoor", "bool32", 356, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isOffscreen", "bool32", 360, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("cutterToLeftOfScreen", "bool32", 364, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("queuedStatus", "PLAY_PLAYER_STATE::__t", 368, 48, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_PLAYER_STATE = Type(
    "PLAY_PLAYER_STATE\0"
    "position\0"
    "passTarget\0"
    "screenLocation\0"
    "screenAimPoint\0"
    "pathPoints\0"
    "moveBranches\0"
    "asyncBranch\0"
    "help\0"
    "status\0"
    "dribbleAction\0"
    "currentStepId\0"
    "screenerIdx\0"
    "passBranchOffset\0"
    "pathCount\0"
    "shootCommandTime\0"
    "isLeadPass\0"
    "isHandoff\0"
    "handoffBallToLeft\0"
    "isPosting\0"
    "allowBackdoor\0"
    "isOffscreen\0"
    "cutterToLeftOfScreen\0"
    "queuedStatus\0",
    416, 16, C | H, k_PLAY_PLAYER_STATEMembers);

R::MEMBER k_PLAY_PLAYER_STATE____tMembers[] = {
    Member("status", "PLAYER_STATUS", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("location", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("stepId", "int", 32, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_PLAYER_STATE____t = Type(
    "PLAY_PLAYER_STATE::__t\0"
    "status\0"
    "location\0"
    "stepId\0",
    48, 16, C, k_PLAY_PLAYER_STATE____tMembers);

R::MEMBER k_PLAY_PLAYER_STATE__PLAYER_ASYNC_BRANCHMembers[] = {
    Member("logic", "BRANCH_LOGIC", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("deactivateTime", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("installTime", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("branchOffset", "uint", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_PLAYER_STATE__PLAYER_ASYNC_BRANCH = Type(
    "PLAY_PLAYER_STATE::PLAYER_ASYNC_BRANCH\0"
    "logic\0"
    "deactivateTime\0"
    "installTime\0"
    "branchOffset\0",
    16, 4, C, k_PLAY_PLAYER_STATE__PLAYER_ASYNC_BRANCHMembers);

R::MEMBER k_PLAY_MOVE_BRANCHMembers[] = {
    Member("endLocation", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("path", "PLAY_PATH", 16, 40, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("radius", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("branchOffset", "uint", 60, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isBackdoor", "bool32", 64, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_MOVE_BRANCH = Type(
    "PLAY_MOVE_BRANCH\0"
    "endLocation\0"
    "path\0"
    "radius\0"
    "branchOffset\0"
    "isBackdoor\0",
    80, 16, C | H, k_PLAY_MOVE_BRANCHMembers);

R::MEMBER k_PLAY_PATHMembers[] = {
    Member("pathPoints", "PLAY_POINT", 0, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("numPoints", "uint", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("startX", "int", 12, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("startZ", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("xScale", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("zScale", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("pointIdx", "uint", 28, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("subdivision", "uint", 32, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("disableBreakPlayCut", "bool32", 36, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_PATH = Type(
    "PLAY_PATH\0"
    "PLAY_POINT\0"
    "pathPoints\0"
    "numPoints\0"
    "startX\0"
    "startZ\0"
    "xScale\0"
    "zScale\0"
    "pointIdx\0"
    "subdivision\0"
    "disableBreakPlayCut\0",
    40, 8, C | H, k_PLAY_PATHMembers);

R::MEMBER k_PLAY_POINTMembers[] = {
    Member("speed", "MOVE_SPEED", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 0)),
    Member("facing", "MOVE_FACING", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 2)),
    Member("context", "PLAY_MOTIONCONTEXT", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(6, 4)),
    Member("x", "int", 0, 4, R::INT, PUBLIC | ALIGN(2) | BITS(11, 10)),
    Member("z", "int", 0, 4, R::INT, PUBLIC | ALIGN(2) | BITS(11, 21)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_POINT = Type(
    "PLAY_POINT\0"
    "speed\0"
    "facing\0"
    "context\0"
    "x\0"
    "z\0",
    4, 4, C, k_PLAY_POINTMembers);

R::MEMBER k_PLAY_HELPMembers[] = {
    Member("screenAngle", "angle", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("drawPath", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_HELP = Type(
    "PLAY_HELP\0"
    "screenAngle\0"
    "drawPath\0",
    8, 4, C, k_PLAY_HELPMembers);

R::ARRAY kA_FREELANCE_STATE_0[] = {Dim(5)};
R::ARRAY kA_FREELANCE_STATE_1[] = {Dim(5)};
R::ARRAY kA_FREELANCE_STATE_2[] = {Dim(5)};
R::MEMBER k_FREELANCE_STATEMembers[] = {
    Member("playerState", "FREELANCE_PLAYER_STATE", 0, 144, R::STRUCT, PUBLIC | ALIGN(4), kA_FREELANCE_STATE_0, 1),
    Member("dribbleTriggers", "FREELANCE_DRIBBLE_TRIGGER", 720, 32, R::STRUCT, PUBLIC | ALIGN(4), kA_FREELANCE_STATE_1,
           1),
    Member("spacingType", "FREELANCE_SPACING_TYPE", 880, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("twoManType", "FREELANCE_SPACING_TYPE", 884, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("dribbler", "AI_PLAYER", 888, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("baseSet", "FREELANCE_SET", 896, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("spacingSet", "SPACING_SET", 904, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("lastMatched", "SPACING_SET", 912, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("dribblerState", "DRIBBLER_STATE", 920, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("ballPoint", "SPACING_POINT", 924, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("scoringMode", "FREELANCE_SCORING_MODE", 928, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("preferredScorer", "AI_PLAYER", 936, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("setOrder", "AI_PLAYER", 944, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_FREELANCE_STATE_2, 1),
    Member("driveOptionClock", "float", 984, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("penetrationStartClock", "float", 988, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("actionCompleteClock", "float", 992, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("pauseSpacingClock", "float", 996, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("breakPlayClock", "float", 1000, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("setIsMirror", "bool32", 1004, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isSetup", "bool32", 1008, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_STATE = Type(
    "FREELANCE_STATE\0"
    "playerState\0"
    "dribbleTriggers\0"
    "spacingType\0"
    "twoManType\0"
    "AI_PLAYER\0"
    "dribbler\0"
    "FREELANCE_SET\0"
    "baseSet\0"
    "SPACING_SET\0"
    "spacingSet\0"
    "SPACING_SET\0"
    "lastMatched\0"
    "dribblerState\0"
    "ballPoint\0"
    "scoringMode\0"
    "AI_PLAYER\0"
    "preferredScorer\0"
    "AI_PLAYER\0"
    "setOrder\0"
    "driveOptionClock\0"
    "penetrationStartClock\0"
    "actionCompleteClock\0"
    "pauseSpacingClock\0"
    "breakPlayClock\0"
    "setIsMirror\0"
    "isSetup\0",
    1024, 16, C | H, k_FREELANCE_STATEMembers);

R::ARRAY kA_FREELANCE_PLAYER_STATE_0[] = {Dim(10, "FREELANCE_SCORING_ROLE")};
R::MEMBER k_FREELANCE_PLAYER_STATEMembers[] = {
    Member("passTarget", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("spacingLocation", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("matchLocation", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("scoringRole", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FREELANCE_PLAYER_STATE_0, 1),
    Member("playerType", "FREELANCE_PLAYER_TYPE", 88, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("slot", "FREELANCE_SPACING_SLOT", 92, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("status", "FREELANCE_STATUS", 96, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("prevStatus", "FREELANCE_STATUS", 100, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("spacingPlayerIndex", "PLAY_POSITION", 104, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("spacing3ptDist", "float", 108, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("spacingBallRimOffset", "angle", 112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("prevStatusEndTime", "float", 116, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("is3ptShooter", "bool32", 120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isScorer", "bool32", 124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("hasPassTarget", "bool32", 128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isTwoManPlayer", "bool32", 132, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_PLAYER_STATE = Type(
    "FREELANCE_PLAYER_STATE\0"
    "passTarget\0"
    "spacingLocation\0"
    "matchLocation\0"
    "scoringRole\0"
    "playerType\0"
    "slot\0"
    "status\0"
    "prevStatus\0"
    "spacingPlayerIndex\0"
    "spacing3ptDist\0"
    "spacingBallRimOffset\0"
    "prevStatusEndTime\0"
    "is3ptShooter\0"
    "isScorer\0"
    "hasPassTarget\0"
    "isTwoManPlayer\0",
    144, 16, C, k_FREELANCE_PLAYER_STATEMembers);

R::MEMBER k_FREELANCE_DRIBBLE_TRIGGERMembers[] = {
    Member("location", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("playIndex", "int", 16, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("waitMask", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isActive", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_DRIBBLE_TRIGGER = Type(
    "FREELANCE_DRIBBLE_TRIGGER\0"
    "location\0"
    "playIndex\0"
    "waitMask\0"
    "isActive\0",
    32, 16, C, k_FREELANCE_DRIBBLE_TRIGGERMembers);

R::MEMBER k_FREELANCE_STATE_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("freelanceState", "FREELANCE_STATE", 64, 1024, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_STATE_COMPONENT = Type(
    "FREELANCE_STATE_COMPONENT\0"
    "freelanceState\0",
    1088, 16, P | H, k_FREELANCE_STATE_COMPONENTMembers);

R::MEMBER k_FREELANCE_MONITORMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("globalData", "FREELANCE_MONITOR::__t", 64, 80, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("pnr", "FREELANCE_MONITOR::__t1", 144, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("context", "FREELANCE_MONITOR::CONTEXT", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("timeStarted", "float", 212, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_MONITOR = Type(
    "FREELANCE_MONITOR\0"
    "globalData\0"
    "pnr\0"
    "context\0"
    "timeStarted\0",
    224, 16, P | H, k_FREELANCE_MONITORMembers);

R::ARRAY kA_FREELANCE_MONITOR____t_0[] = {Dim(5)};
R::ARRAY kA_FREELANCE_MONITOR____t_1[] = {Dim(5)};
R::MEMBER k_FREELANCE_MONITOR____tMembers[] = {
    Member("lastPasser", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("lastBallPoint", "SPACING_POINT", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("currentBallPoint", "SPACING_POINT", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("doubleTeamCooldownTime", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("doubleTeamTimer", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_FREELANCE_MONITOR____t_0, 1),
    Member("players", "FREELANCE_MONITOR::__t::__1t", 40, 8, R::STRUCT, PUBLIC | ALIGN(2), kA_FREELANCE_MONITOR____t_1,
           1),
};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_MONITOR____t = Type(
    "FREELANCE_MONITOR::__t\0"
    "AI_PLAYER\0"
    "lastPasser\0"
    "lastBallPoint\0"
    "currentBallPoint\0"
    "doubleTeamCooldownTime\0"
    "doubleTeamTimer\0"
    "players\0",
    80, 8, C | H, k_FREELANCE_MONITOR____tMembers);

R::MEMBER k_FREELANCE_MONITOR____t____1tMembers[] = {
    Member("tendencyContext", "TENDENCY_CONTEXT", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("tendencyContextExpireTime", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_MONITOR____t____1t = Type(
    "FREELANCE_MONITOR::__t::__1t\0"
    "tendencyContext\0"
    "tendencyContextExpireTime\0",
    8, 4, C, k_FREELANCE_MONITOR____t____1tMembers);

R::MEMBER k_FREELANCE_MONITOR____t1Members[] = {
    Member("screenLocation", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("ballLocation", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("dribbler", "AI_PLAYER", 32, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("screener", "AI_PLAYER", 40, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("pnrState", "FREELANCE_MONITOR::PNR_STATE", 48, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("pnrEvent", "PLAY_EVENT", 52, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("screenEndTime", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("screenToLeft", "bool32", 60, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_MONITOR____t1 = Type(
    "FREELANCE_MONITOR::__t1\0"
    "screenLocation\0"
    "ballLocation\0"
    "AI_PLAYER\0"
    "dribbler\0"
    "AI_PLAYER\0"
    "screener\0"
    "pnrState\0"
    "pnrEvent\0"
    "screenEndTime\0"
    "screenToLeft\0",
    64, 16, C | H, k_FREELANCE_MONITOR____t1Members);

R::ARRAY kA_SPACING_0[] = {Dim(5)};
R::ARRAY kA_SPACING_1[] = {Dim(5)};
R::MEMBER k_SPACINGMembers[] = {
    Member("locations", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4), kA_SPACING_0, 1),
    Member("points", "SPACING_POINT", 80, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2), kA_SPACING_1, 1),
    Member("idealAllowed", "u64", 104, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("backupAllowed", "u64", 112, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("playersAssigned", "u32", 120, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("numLeft", "uint", 124, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("numRight", "uint", 128, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_SPACING = Type(
    "SPACING\0"
    "locations\0"
    "points\0"
    "idealAllowed\0"
    "backupAllowed\0"
    "playersAssigned\0"
    "numLeft\0"
    "numRight\0",
    144, 16, C, k_SPACINGMembers);

R::MEMBER k_TRANSITION_OFFENSE_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("TransOffData", "TRANSITION_OFFENSE_DATA", 64, 92, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TRANSITION_OFFENSE_COMPONENT = Type(
    "TRANSITION_OFFENSE_COMPONENT\0"
    "TransOffData\0",
    160, 8, P | H, k_TRANSITION_OFFENSE_COMPONENTMembers);

R::ARRAY kA_TRANSITION_OFFENSE_DATA_0[] = {Dim(5)};
R::MEMBER k_TRANSITION_OFFENSE_DATAMembers[] = {
    Member("players", "TRANSOFF_PLAYER", 0, 12, R::STRUCT, PUBLIC | ALIGN(2), kA_TRANSITION_OFFENSE_DATA_0, 1),
    Member("advantageInfo", "ADVANTAGE_INFO", 60, 24, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("state", "FASTBREAK_STATE", 84, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("checkForAbort", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TRANSITION_OFFENSE_DATA = Type(
    "TRANSITION_OFFENSE_DATA\0"
    "players\0"
    "advantageInfo\0"
    "state\0"
    "checkForAbort\0",
    92, 4, C, k_TRANSITION_OFFENSE_DATAMembers);

R::MEMBER k_TRANSOFF_PLAYERMembers[] = {
    Member("transitionAssignment", "TRANSOFF_ASSIGNMENT", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("fastbreakAssignment", "FASTBREAK_ASSIGNMENT", 4, 8, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_TRANSOFF_PLAYER = Type(
    "TRANSOFF_PLAYER\0"
    "transitionAssignment\0"
    "fastbreakAssignment\0",
    12, 4, C, k_TRANSOFF_PLAYERMembers);

R::MEMBER k_FASTBREAK_ASSIGNMENTMembers[] = {
    Member("lane", "FASTBREAK_LANE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("role", "FASTBREAK_ROLE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_FASTBREAK_ASSIGNMENT = Type(
    "FASTBREAK_ASSIGNMENT\0"
    "lane\0"
    "role\0",
    8, 4, C, k_FASTBREAK_ASSIGNMENTMembers);

R::MEMBER k_ADVANTAGE_INFOMembers[] = {
    Member("translatedAd", "FASTBREAK_ADVANTAGE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("advantage", "ADVANTAGE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("numOffense", "uint", 8, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("numDefense", "uint", 12, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("offenseMask", "u32", 16, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("defenseMask", "u32", 20, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ADVANTAGE_INFO = Type(
    "ADVANTAGE_INFO\0"
    "translatedAd\0"
    "advantage\0"
    "numOffense\0"
    "numDefense\0"
    "offenseMask\0"
    "defenseMask\0",
    24, 4, C, k_ADVANTAGE_INFOMembers);

R::ARRAY kA_HUR_PASS_DATA_0[] = {Dim(5)};
R::MEMBER k_HUR_PASS_DATAMembers[] = {
    Member("selectedLane", "HUR_PASS_LANE", 0, 40, R::STRUCT, PUBLIC | ALIGN(3)),
    Member("passMove", "HUR_PASS_MOVE_TYPE", 40, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("receiverMove", "HUR_RECEIVER_MOVE_TYPE", 44, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("catchMultiActor", "AI_QLX_ACTOR", 48, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("passAccuracy", "HUR_PASS_ACCURACY_TYPE", 56, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("passError", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("passLocation", "HUR_PASS_LOCATION", 64, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("gridPlacementDirection", "HUR_BALL_PLACEMENT_DIRECTION", 68, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("gridPlacementSide", "HUR_BALL_PLACEMENT_SIDE", 72, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("expectedReceiverMovementType", "HUR_RECEIVER_MOVEMENT_TYPE", 76, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("targetWall", "PHYSICS_BODY", 80, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("passFromPos", "float<4>", 96, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("receiverRootLeadPoint", "float<4>", 112, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("receiverCatchBallHandPos", "float<4>", 128, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("premeditatedCatchLeadPoint", "float<4>", 144, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("premeditatedCatchPos", "float<4>", 160, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("receiverAnimStartRoot", "float<4>", 176, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("fastestLeadPoint", "float<4>", 192, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("slowestLeadPoint", "float<4>", 208, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("expectedReceiverVelocity", "float<4>", 224, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("alleyOopActualCatchLocation", "float<4>", 240, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("wallPassBounceLocation", "float<4>", 256, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("defenderSpeedFn", "MTH_LERP2", 272, 16, R::STRUCT, PUBLIC | ALIGN(2), kA_HUR_PASS_DATA_0, 1),
    Member("catchHeading", "angle", 352, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("passPlayRate", "float", 356, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("passFaceupDelta", "angle", 360, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("releaseTime", "float", 364, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("passPlayerFacing", "angle", 368, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("catchTime", "float", 372, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("receiverExpectedFacing", "angle", 376, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("keepInboundsPreCatchAugmentX", "float", 380, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("keepInboundsPreCatchAugmentZ", "float", 384, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("keepInboundsPostCatchAugmentX", "float", 388, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("keepInboundsPostCatchAugmentZ", "float", 392, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("expectedReceiverSpeed", "float", 396, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("approximatedPassReleaseTime", "float", 400, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("receiverArmLength", "float", 404, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("receiverEarlyArrivalTime", "float", 408, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("passFlags", "u64", 416, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("catchFlags", "u32", 424, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("passOptions", "u32", 428, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("canDowngradeToStand", "bool32", 432, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isLeadToBasket", "bool32", 436, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isLeadToPoint", "bool32", 440, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isIconLead", "bool32", 444, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isCheckBall", "bool32", 448, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isStepInLead", "bool32", 452, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isStandingStepOutLead", "bool32", 456, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isHumanReceiverCutting", "bool32", 460, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isWallPass", "bool32", 464, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("hasTargetLeadPoint", "bool32", 468, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("shouldClampTargetLeadTo3pt", "bool32", 472, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("baselineLead", "bool32", 476, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("requireShotButtonRePress", "bool32", 480, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("receiverInMotionLaunch", "bool32", 484, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("canReceiverAdjustCatchPoint", "bool32", 488, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("receiverLaneToBasketOpen", "bool32", 492, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("passIntersectsRimBkbArea", "bool32", 496, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_HUR_PASS_DATA = Type(
    "HUR_PASS_DATA\0"
    "selectedLane\0"
    "passMove\0"
    "receiverMove\0"
    "AI_QLX_ACTOR\0"
    "catchMultiActor\0"
    "passAccuracy\0"
    "passError\0"
    "passLocation\0"
    "gridPlacementDirection\0"
    "gridPlacementSide\0"
    "expectedReceiverMovementType\0"
    "PHYSICS_BODY\0"
    "targetWall\0"
    "passFromPos\0"
    "receiverRootLeadPoint\0"
    "receiverCatchBallHandPos\0"
    "premeditatedCatchLeadPoint\0"
    "premeditatedCatchPos\0"
    "receiverAnimStartRoot\0"
    "fastestLeadPoint\0"
    "slowestLeadPoint\0"
    "expectedReceiverVelocity\0"
    "alleyOopActualCatchLocation\0"
    "wallPassBounceLocation\0"
    "defenderSpeedFn\0"
    "catchHeading\0"
    "passPlayRate\0"
    "passFaceupDelta\0"
    "releaseTime\0"
    "passPlayerFacing\0"
    "catchTime\0"
    "receiverExpectedFacing\0"
    "keepInboundsPreCatchAugmentX\0"
    "keepInboundsPreCatchAugmentZ\0"
    "keepInboundsPostCatchAugmentX\0"
    "keepInboundsPostCatchAugmentZ\0"
    "expectedReceiverSpeed\0"
    "approximatedPassReleaseTime\0"
    "receiverArmLength\0"
    "receiverEarlyArrivalTime\0"
    "passFlags\0"
    "catchFlags\0"
    "passOptions\0"
    "canDowngradeToStand\0"
    "isLeadToBasket\0"
    "isLeadToPoint\0"
    "isIconLead\0"
    "isCheckBall\0"
    "isStepInLead\0"
    "isStandingStepOutLead\0"
    "isHumanReceiverCutting\0"
    "isWallPass\0"
    "hasTargetLeadPoint\0"
    "shouldClampTargetLeadTo3pt\0"
    "baselineLead\0"
    "requireShotButtonRePress\0"
    "receiverInMotionLaunch\0"
    "canReceiverAdjustCatchPoint\0"
    "receiverLaneToBasketOpen\0"
    "passIntersectsRimBkbArea\0",
    512, 16, C | H, k_HUR_PASS_DATAMembers);

R::MEMBER k_HUR_PASS_LANEMembers[] = {
    Member("multiDefender", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("laneType", "HUR_PASS_LANE_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("score", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("laneOpenness", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("rawLaneOpenness", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("catchPointOpenness", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("closestDefenderToCatch", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("shouldThrowFast", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_HUR_PASS_LANE = Type(
    "HUR_PASS_LANE\0"
    "AI_PLAYER\0"
    "multiDefender\0"
    "laneType\0"
    "score\0"
    "laneOpenness\0"
    "rawLaneOpenness\0"
    "catchPointOpenness\0"
    "closestDefenderToCatch\0"
    "shouldThrowFast\0",
    40, 8, C | H, k_HUR_PASS_LANEMembers);

R::MEMBER k_HUR_PASS_EVALUATION_CACHE_ENTRYMembers[] = {
    Member("entryType", "HUR_CACHE_ENTRY_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("data", "HUR_PASS_DATA", 16, 512, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("receiver", "AI_PLAYER", 528, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("openness", "float", 536, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_HUR_PASS_EVALUATION_CACHE_ENTRY = Type(
    "HUR_PASS_EVALUATION_CACHE_ENTRY\0"
    "entryType\0"
    "data\0"
    "AI_PLAYER\0"
    "receiver\0"
    "openness\0",
    544, 16, C | H, k_HUR_PASS_EVALUATION_CACHE_ENTRYMembers);

R::ARRAY kA_AI_HUR_PASS_EVALUATOR_CACHE_COMPONENT_0[] = {Dim(5)};
R::MEMBER k_AI_HUR_PASS_EVALUATOR_CACHE_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("passer", "AI_PLAYER", 64, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("cache", "HUR_PASS_EVALUATION_CACHE_ENTRY", 80, 544, R::STRUCT, PUBLIC | ALIGN(4),
           kA_AI_HUR_PASS_EVALUATOR_CACHE_COMPONENT_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_AI_HUR_PASS_EVALUATOR_CACHE_COMPONENT = Type(
    "AI_HUR_PASS_EVALUATOR_CACHE_COMPONENT\0"
    "AI_PLAYER\0"
    "passer\0"
    "cache\0",
    2800, 16, P | H, k_AI_HUR_PASS_EVALUATOR_CACHE_COMPONENTMembers);

R::MEMBER k_HUR_PASS_CATCH_SELECTION_INFOMembers[] = {
    Member("catchRootLocation", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("ballTargetPos", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("wallBounceLocation", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("hurPassFlags", "u32", 48, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("hurCatchFlags", "u32", 52, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("targetWall", "PHYSICS_BODY", 56, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2) | ALIGN(3)),
    Member("passAccuracy", "HUR_PASS_ACCURACY_TYPE", 64, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("passLocation", "HUR_PASS_LOCATION", 68, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("releaseType", "HUR_PASS_RELEASE_TYPE", 72, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("receiverMove", "HUR_RECEIVER_MOVE_TYPE", 76, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("receiverEarlyArrivalTime", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("passDistance", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("passTypeDowngradeToStand", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("passTypeLeadToBasket", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("passTypeLeadToPoint", "bool32", 96, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("passTypePlayPointLead", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("passTypeCheckBall", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("passTypeStepInLead", "bool32", 108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("passTypeWallPass", "bool32", 112, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("requireShotButtonRePress", "bool32", 116, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("canReceiverAdjustCatchPoint", "bool32", 120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("allowLeanAnimOnPerfect", "bool32", 124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_HUR_PASS_CATCH_SELECTION_INFO = Type(
    "HUR_PASS_CATCH_SELECTION_INFO\0"
    "catchRootLocation\0"
    "ballTargetPos\0"
    "wallBounceLocation\0"
    "hurPassFlags\0"
    "hurCatchFlags\0"
    "PHYSICS_BODY\0"
    "targetWall\0"
    "passAccuracy\0"
    "passLocation\0"
    "releaseType\0"
    "receiverMove\0"
    "receiverEarlyArrivalTime\0"
    "passDistance\0"
    "passTypeDowngradeToStand\0"
    "passTypeLeadToBasket\0"
    "passTypeLeadToPoint\0"
    "passTypePlayPointLead\0"
    "passTypeCheckBall\0"
    "passTypeStepInLead\0"
    "passTypeWallPass\0"
    "requireShotButtonRePress\0"
    "canReceiverAdjustCatchPoint\0"
    "allowLeanAnimOnPerfect\0",
    128, 16, C | H, k_HUR_PASS_CATCH_SELECTION_INFOMembers);

R::ARRAY kA_k_PASS_ERROR_TRACKER_0[] = {Dim(3, "PASS_ERROR_TRACKER::PASS_ERROR_TRACKER_VALUE")};
R::MEMBER k_PASS_ERROR_TRACKERMembers[] = {
    Member("Variance", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kA_k_PASS_ERROR_TRACKER_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_PASS_ERROR_TRACKER = Type(
    "PASS_ERROR_TRACKER\0"
    "Variance\0",
    12, 4, C, k_PASS_ERROR_TRACKERMembers);

R::MEMBER k_ALLEY_OOP_PASS_MISS_QUERYMembers[] = {
    Member("isMiss", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("catchDifficulty", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("passDifficulty", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_ALLEY_OOP_PASS_MISS_QUERY = Type(
    "ALLEY_OOP_PASS_MISS_QUERY\0"
    "isMiss\0"
    "catchDifficulty\0"
    "passDifficulty\0",
    12, 4, C, k_ALLEY_OOP_PASS_MISS_QUERYMembers);

R::MEMBER k_GIVE_AND_GO_CONTROL_DATA_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("cutter", "AI_PLAYER", 64, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("stationaryPasser", "AI_PLAYER", 72, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("joypadID", "int", 80, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("passerBallTime", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("isPasserLocked", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("isActive", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_GIVE_AND_GO_CONTROL_DATA_COMPONENT = Type(
    "GIVE_AND_GO_CONTROL_DATA_COMPONENT\0"
    "AI_PLAYER\0"
    "cutter\0"
    "AI_PLAYER\0"
    "stationaryPasser\0"
    "joypadID\0"
    "passerBallTime\0"
    "isPasserLocked\0"
    "isActive\0",
    96, 8, P | H, k_GIVE_AND_GO_CONTROL_DATA_COMPONENTMembers);

R::ARRAY kA_HUR_SHOT_COMPONENT_0[] = {Dim(2)};
R::MEMBER k_HUR_SHOT_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("Decks", "HUR_SHOT_COMPONENT::SHOT_CHANCE_DECK", 64, 84, R::STRUCT, PUBLIC | ALIGN(2),
           kA_HUR_SHOT_COMPONENT_0, 1),
    Member("ShootingZoneData", "HUR_SHOT_GAME_SHOOTING_ZONE_DATA", 232, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_HUR_SHOT_COMPONENT = Type(
    "HUR_SHOT_COMPONENT\0"
    "Decks\0"
    "HUR_SHOT_GAME_SHOOTING_ZONE_DATA\0"
    "ShootingZoneData\0",
    240, 8, P | D | H, k_HUR_SHOT_COMPONENTMembers);

R::ARRAY kA_HUR_SHOT_COMPONENT__SHOT_CHANCE_DECK_0[] = {Dim(10)};
R::MEMBER k_HUR_SHOT_COMPONENT__SHOT_CHANCE_DECKMembers[] = {
    Member("cards", "HUR_SHOT_COMPONENT::SHOT_CHANCE_CARD", 0, 8, R::STRUCT, PUBLIC | ALIGN(2),
           kA_HUR_SHOT_COMPONENT__SHOT_CHANCE_DECK_0, 1),
    Member("numRemaining", "uint", 80, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_HUR_SHOT_COMPONENT__SHOT_CHANCE_DECK = Type(
    "HUR_SHOT_COMPONENT::SHOT_CHANCE_DECK\0"
    "cards\0"
    "numRemaining\0",
    84, 4, C, k_HUR_SHOT_COMPONENT__SHOT_CHANCE_DECKMembers);

R::MEMBER k_HUR_SHOT_COMPONENT__SHOT_CHANCE_CARDMembers[] = {
    Member("min", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("max", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_HUR_SHOT_COMPONENT__SHOT_CHANCE_CARD = Type(
    "HUR_SHOT_COMPONENT::SHOT_CHANCE_CARD\0"
    "min\0"
    "max\0",
    8, 4, C, k_HUR_SHOT_COMPONENT__SHOT_CHANCE_CARDMembers);

R::ARRAY kA_HUR_SHOT_DEFENSE_0[] = {Dim(5)};
R::MEMBER k_HUR_SHOT_DEFENSEMembers[] = {
    Member("sortedDefenders", "MTH_SORT_PLAYER", 0, 16, R::STRUCT, PUBLIC | ALIGN(3), kA_HUR_SHOT_DEFENSE_0, 1),
    Member("totalDefense", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("recentReleaseDefense", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("contactDefender", "AI_PLAYER", 88, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("closestDefenderDist", "float", 96, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_HUR_SHOT_DEFENSE = Type(
    "HUR_SHOT_DEFENSE\0"
    "sortedDefenders\0"
    "totalDefense\0"
    "recentReleaseDefense\0"
    "AI_PLAYER\0"
    "contactDefender\0"
    "closestDefenderDist\0",
    104, 8, C | H, k_HUR_SHOT_DEFENSEMembers);

R::MEMBER k_HUR_SHOT_TIMING_WINDOWMembers[] = {
    Member("ceiling", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("floor", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_HUR_SHOT_TIMING_WINDOW = Type(
    "HUR_SHOT_TIMING_WINDOW\0"
    "ceiling\0"
    "floor\0",
    8, 4, C, k_HUR_SHOT_TIMING_WINDOWMembers);

R::ENUMVALUE k_PLAY_POSITIONValues[] = {Value("PG", 0), Value("SG", 1), Value("SF", 2), Value("PF", 3), Value("C", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_POSITION = Enum(
    "PLAY_POSITION\0"
    "PG\0"
    "SG\0"
    "SF\0"
    "PF\0"
    "C\0",
    4, k_PLAY_POSITIONValues);

R::ENUMVALUE k_PLAY_EVENTValues[] = {Value("SCREENROLL", 0), Value("SCREENFADE", 1), Value("SCREENREJECT", 2),
                                     Value("STEPCOMPLETE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_EVENT = Enum(
    "PLAY_EVENT\0"
    "SCREENROLL\0"
    "SCREENFADE\0"
    "SCREENREJECT\0"
    "STEPCOMPLETE\0",
    4, k_PLAY_EVENTValues);

R::ENUMVALUE k_PLAY_READTYPEValues[] = {Value("BACKDOOR", 0), Value("FADE", 1), Value("CURL", 2), Value("ALWAYS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_READTYPE = Enum(
    "PLAY_READTYPE\0"
    "BACKDOOR\0"
    "FADE\0"
    "CURL\0"
    "ALWAYS\0",
    4, k_PLAY_READTYPEValues);

R::ENUMVALUE k_PLAY_PICKER_STATEValues[] = {Value("Inactive", 0), Value("PlayActive", 1), Value("PickActive", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_PICKER_STATE = Enum(
    "PLAY_PICKER_STATE\0"
    "Inactive\0"
    "PlayActive\0"
    "PickActive\0",
    4, k_PLAY_PICKER_STATEValues);

XQREFLECTION_TYPE_REGISTRATION k_PLAY_MOTIONCONTEXT =
    SequentialEnum<"PLAY_MOTIONCONTEXT",
                   "NONE CUT SPACING_CASUAL SPOTUP_URGENT OFFSCREEN_MISC BACKSCREEN CORNER EXTENDED FLARE FLOPPY #1 "
                   "INBOUND LOOP #1 PINDOWN STRAIGHT SPLIT #1 ZIPPER">(4);

R::ENUMVALUE k_PLAY_MMLAUNCHCONTEXTValues[] = {Value("LAUNCH_INVALID", 0), Value("LAUNCH_CASUAL", 1),
                                               Value("LAUNCH_URGENT", 2),  Value("LAUNCH_CUTTOBASKET", 3),
                                               Value("LAUNCH_INBOUND", 4), Value("LAUNCH_FLOPPYENTRY", 5),
                                               Value("LAUNCH_TRIPINCH", 6)};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_MMLAUNCHCONTEXT = Enum(
    "PLAY_MMLAUNCHCONTEXT\0"
    "LAUNCH_INVALID\0"
    "LAUNCH_CASUAL\0"
    "LAUNCH_URGENT\0"
    "LAUNCH_CUTTOBASKET\0"
    "LAUNCH_INBOUND\0"
    "LAUNCH_FLOPPYENTRY\0"
    "LAUNCH_TRIPINCH\0",
    4, k_PLAY_MMLAUNCHCONTEXTValues);

R::ENUMVALUE k_PLAY_MMSTOPCONTEXTValues[] = {
    Value("STOP_INVALID", 0), Value("STOP_SPACE", 1),       Value("STOP_SPOTUP", 2),  Value("STOP_POSTUP", 3),
    Value("STOP_INBOUND", 4), Value("STOP_FLOPPYENTRY", 5), Value("STOP_TRIPINCH", 6)};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_MMSTOPCONTEXT = Enum(
    "PLAY_MMSTOPCONTEXT\0"
    "STOP_INVALID\0"
    "STOP_SPACE\0"
    "STOP_SPOTUP\0"
    "STOP_POSTUP\0"
    "STOP_INBOUND\0"
    "STOP_FLOPPYENTRY\0"
    "STOP_TRIPINCH\0",
    4, k_PLAY_MMSTOPCONTEXTValues);

R::ENUMVALUE k_PLAY_MODIFIER_MOVE_TO_POINTValues[] = {Value("SPRINT_MODIFIER", 0), Value("RUN_MODIFIER", 1),
                                                      Value("JOG_MODIFIER", 2), Value("JOG_SLOW_MODIFIER", 3),
                                                      Value("WALK_MODIFIER", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAY_MODIFIER_MOVE_TO_POINT = Enum(
    "PLAY_MODIFIER_MOVE_TO_POINT\0"
    "SPRINT_MODIFIER\0"
    "RUN_MODIFIER\0"
    "JOG_MODIFIER\0"
    "JOG_SLOW_MODIFIER\0"
    "WALK_MODIFIER\0",
    4, k_PLAY_MODIFIER_MOVE_TO_POINTValues);

R::ENUMVALUE k_BRANCH_LOGICValues[] = {Value("DEFAULT", 0),          Value("ARCHETYPEISO", 1),
                                       Value("ARCHETYPEPNR", 2),     Value("ARCHETYPEGPOST", 3),
                                       Value("ARCHETYPELPOST", 4),   Value("ARCHETYPEHPOST", 5),
                                       Value("ARCHETYPECREATOR", 6), Value("ARCHETYPESLASHER", 7),
                                       Value("BACKDOOR", 8),         Value("EVENT", 9),
                                       Value("FREELANCEACTION", 10), Value("IS4OUT", 11),
                                       Value("DEFENDERLEFT", 12),    Value("DEFENDERLOCATION", 13),
                                       Value("DEFENDERRIGHT", 14),   Value("MISMATCHISO", 15),
                                       Value("MISMATCHPOST", 16),    Value("PASSOPEN", 17),
                                       Value("RANDOM", 18),          Value("SHOTIQ", 19),
                                       Value("SHOTMID", 20),         Value("SHOTTHREE", 21),
                                       Value("SWITCH", 22),          Value("TRANSITIONSPOTUP", 23),
                                       Value("TOUCHES", 24)};
XQREFLECTION_TYPE_REGISTRATION k_BRANCH_LOGIC = Enum(
    "BRANCH_LOGIC\0"
    "DEFAULT\0"
    "ARCHETYPEISO\0"
    "ARCHETYPEPNR\0"
    "ARCHETYPEGPOST\0"
    "ARCHETYPELPOST\0"
    "ARCHETYPEHPOST\0"
    "ARCHETYPECREATOR\0"
    "ARCHETYPESLASHER\0"
    "BACKDOOR\0"
    "EVENT\0"
    "FREELANCEACTION\0"
    "IS4OUT\0"
    "DEFENDERLEFT\0"
    "DEFENDERLOCATION\0"
    "DEFENDERRIGHT\0"
    "MISMATCHISO\0"
    "MISMATCHPOST\0"
    "PASSOPEN\0"
    "RANDOM\0"
    "SHOTIQ\0"
    "SHOTMID\0"
    "SHOTTHREE\0"
    "SWITCH\0"
    "TRANSITIONSPOTUP\0"
    "TOUCHES\0",
    4, k_BRANCH_LOGICValues);

R::ENUMVALUE k_BRANCH_STATUSValues[] = {
    Value("BRANCH_NONE", 0), Value("BRANCH_PASS", 1),       Value("BRANCH_MOVE", 2), Value("BRANCH_SCREEN", 3),
    Value("BRANCH_STEP", 4), Value("BRANCH_LOCTRIGGER", 5), Value("BRANCH_READ", 6)};
XQREFLECTION_TYPE_REGISTRATION k_BRANCH_STATUS = Enum(
    "BRANCH_STATUS\0"
    "BRANCH_NONE\0"
    "BRANCH_PASS\0"
    "BRANCH_MOVE\0"
    "BRANCH_SCREEN\0"
    "BRANCH_STEP\0"
    "BRANCH_LOCTRIGGER\0"
    "BRANCH_READ\0",
    4, k_BRANCH_STATUSValues);

R::ENUMVALUE k_MOVE_SPEEDValues[] = {Value("MOVE_WALK", 0), Value("MOVE_JOG", 1), Value("MOVE_RUN", 2),
                                     Value("MOVE_SPRINT", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MOVE_SPEED = Enum(
    "MOVE_SPEED\0"
    "MOVE_WALK\0"
    "MOVE_JOG\0"
    "MOVE_RUN\0"
    "MOVE_SPRINT\0",
    4, k_MOVE_SPEEDValues);

R::ENUMVALUE k_MOVE_FACINGValues[] = {Value("FORWARD", 0), Value("BALL", 1), Value("BASKET", 2), Value("PROTECT", 3)};
XQREFLECTION_TYPE_REGISTRATION k_MOVE_FACING = Enum(
    "MOVE_FACING\0"
    "FORWARD\0"
    "BALL\0"
    "BASKET\0"
    "PROTECT\0",
    4, k_MOVE_FACINGValues);

R::ENUMVALUE k_DRIBBLE_ACTIONValues[] = {Value("DRIBBLE_NONE", 0), Value("DRIBBLE_DRIVE", 1)};
XQREFLECTION_TYPE_REGISTRATION k_DRIBBLE_ACTION = Enum(
    "DRIBBLE_ACTION\0"
    "DRIBBLE_NONE\0"
    "DRIBBLE_DRIVE\0",
    4, k_DRIBBLE_ACTIONValues);

R::ENUMVALUE k_DRIBBLER_STATEValues[] = {Value("DRIBBLER_NONE", 0), Value("DRIBBLER_PERIMETER", 1),
                                         Value("DRIBBLER_POST", 2), Value("DRIBBLER_PENETRATING", 3)};
XQREFLECTION_TYPE_REGISTRATION k_DRIBBLER_STATE = Enum(
    "DRIBBLER_STATE\0"
    "DRIBBLER_NONE\0"
    "DRIBBLER_PERIMETER\0"
    "DRIBBLER_POST\0"
    "DRIBBLER_PENETRATING\0",
    4, k_DRIBBLER_STATEValues);

R::ENUMVALUE k_TENDENCY_CONTEXTValues[] = {Value("DEFAULT", 0), Value("OFFSCREEN", 1), Value("SPOTUP", 2)};
XQREFLECTION_TYPE_REGISTRATION k_TENDENCY_CONTEXT = Enum(
    "TENDENCY_CONTEXT\0"
    "DEFAULT\0"
    "OFFSCREEN\0"
    "SPOTUP\0",
    4, k_TENDENCY_CONTEXTValues);

R::ENUMVALUE k_LOCATION_LOGICValues[] = {Value("SHOTTENDENCY", 0), Value("OPENNESS", 1)};
XQREFLECTION_TYPE_REGISTRATION k_LOCATION_LOGIC = Enum(
    "LOCATION_LOGIC\0"
    "SHOTTENDENCY\0"
    "OPENNESS\0",
    4, k_LOCATION_LOGICValues);

R::ENUMVALUE k_GET_OPEN_CONTEXTValues[] = {Value("FRONTCOURT", 0), Value("BACKCOURT", 1), Value("INBOUND", 2)};
XQREFLECTION_TYPE_REGISTRATION k_GET_OPEN_CONTEXT = Enum(
    "GET_OPEN_CONTEXT\0"
    "FRONTCOURT\0"
    "BACKCOURT\0"
    "INBOUND\0",
    4, k_GET_OPEN_CONTEXTValues);

R::ENUMVALUE k_INTRO_SIDEValues[] = {Value("RIGHT", 0), Value("LEFT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_INTRO_SIDE = Enum(
    "INTRO_SIDE\0"
    "RIGHT\0"
    "LEFT\0",
    4, k_INTRO_SIDEValues);

XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_TYPE =
    SequentialEnum<"FREELANCE_TYPE",
                   "DEFAULT TWO_MAN THREE_MAN THREE_OUT KWELD_THREE_OUT FOUR_OUT #11 FLIP_PUSH FLOW FORTY_THREE "
                   "FOURTEEN PACE POINT_FREELANCE #1 SEVEN_SECONDS SLICE SWING TRIANGLE TWENTY_ONE_DELAY #2 EIGHTY "
                   "FREELANCE_ONE FREELANCE_TWO">(1);

XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_SPACING_TYPE =
    SequentialEnum<"FREELANCE_SPACING_TYPE",
                   "SPACING_TWO_MAN_BACKCOURT SPACING_TWO_MAN_BIG_GUARD SPACING_KWELD_THREE_OUT #1 SPACING_3OUT "
                   "SPACING_3MAN #7 SPACING_FOUR_OUT SPACING_TWENTY_ONE_DELAY SPACING_SEVEN_SECONDS SPACING_EIGHTY "
                   "SPACING_FLOW SPACING_PACE #1 SPACING_SLICE SPACING_SWING SPACING_TRIANGLE SPACING_FLIP_PUSH "
                   "SPACING_FORTY_THREE #1 SPACING_FOURTEEN #1 SPACING_FREELANCE_ONE #2 SPACING_POINT_FREELANCE "
                   "SPACING_FREELANCE_TWO #1">(4);

R::ENUMVALUE k_FREELANCE_MONITOR__CONTEXTValues[] = {Value("NONE", 0), Value("PICKANDROLL", 1)};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_MONITOR__CONTEXT = Enum(
    "FREELANCE_MONITOR::CONTEXT\0"
    "NONE\0"
    "PICKANDROLL\0",
    4, k_FREELANCE_MONITOR__CONTEXTValues);

R::ENUMVALUE k_FREELANCE_MONITOR__PNR_STATEValues[] = {Value("PRE_PICK", 0), Value("PICK_SET", 1),
                                                       Value("PICK_TAKEN", 2), Value("PICK_FINISHED", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_MONITOR__PNR_STATE = Enum(
    "FREELANCE_MONITOR::PNR_STATE\0"
    "PRE_PICK\0"
    "PICK_SET\0"
    "PICK_TAKEN\0"
    "PICK_FINISHED\0",
    4, k_FREELANCE_MONITOR__PNR_STATEValues);

R::ENUMVALUE k_FREELANCE_PLAYER_TYPEValues[] = {Value("PERIMETER", 0), Value("POST", 1)};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_PLAYER_TYPE = Enum(
    "FREELANCE_PLAYER_TYPE\0"
    "PERIMETER\0"
    "POST\0",
    4, k_FREELANCE_PLAYER_TYPEValues);

R::ENUMVALUE k_FREELANCE_SCORING_MODEValues[] = {Value("MOVE_THE_BALL", 0), Value("LOOK_FOR_MINIPLAY", 1),
                                                 Value("PREFERRED_SCORER", 2), Value("ANY_SCORER", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_SCORING_MODE = Enum(
    "FREELANCE_SCORING_MODE\0"
    "MOVE_THE_BALL\0"
    "LOOK_FOR_MINIPLAY\0"
    "PREFERRED_SCORER\0"
    "ANY_SCORER\0",
    4, k_FREELANCE_SCORING_MODEValues);

R::ENUMVALUE k_FREELANCE_SCORING_ROLEValues[] = {
    Value("SHOOTER2", 0),     Value("SHOOTER3", 1),    Value("SCREENER_PNR", 2), Value("SLASHER", 3),
    Value("CREATOR", 4),      Value("SCORER_ISO", 5),  Value("SCORER_PNR", 6),   Value("SCORER_LPOST", 7),
    Value("SCORER_HPOST", 8), Value("SCORER_GPOST", 9)};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_SCORING_ROLE = Enum(
    "FREELANCE_SCORING_ROLE\0"
    "SHOOTER2\0"
    "SHOOTER3\0"
    "SCREENER_PNR\0"
    "SLASHER\0"
    "CREATOR\0"
    "SCORER_ISO\0"
    "SCORER_PNR\0"
    "SCORER_LPOST\0"
    "SCORER_HPOST\0"
    "SCORER_GPOST\0",
    4, k_FREELANCE_SCORING_ROLEValues);

R::ENUMVALUE k_FREELANCE_SPACING_SLOTValues[] = {Value("NONE", 0),       Value("PERIMETER0", 1), Value("PERIMETER1", 2),
                                                 Value("PERIMETER2", 3), Value("PERIMETER3", 4), Value("POST", 5)};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_SPACING_SLOT = Enum(
    "FREELANCE_SPACING_SLOT\0"
    "NONE\0"
    "PERIMETER0\0"
    "PERIMETER1\0"
    "PERIMETER2\0"
    "PERIMETER3\0"
    "POST\0",
    4, k_FREELANCE_SPACING_SLOTValues);

R::ENUMVALUE k_FREELANCE_STATUSValues[] = {Value("IDLE", 0),   Value("SCREENER", 1),    Value("BALLSCREENER", 2),
                                           Value("CUTTER", 3), Value("CUTTOBASKET", 4), Value("SPOTUP", 5),
                                           Value("POSTUP", 6), Value("RECEIVEBALL", 7), Value("GOTOPOINT", 8)};
XQREFLECTION_TYPE_REGISTRATION k_FREELANCE_STATUS = Enum(
    "FREELANCE_STATUS\0"
    "IDLE\0"
    "SCREENER\0"
    "BALLSCREENER\0"
    "CUTTER\0"
    "CUTTOBASKET\0"
    "SPOTUP\0"
    "POSTUP\0"
    "RECEIVEBALL\0"
    "GOTOPOINT\0",
    4, k_FREELANCE_STATUSValues);

R::ENUMVALUE k_SPACING_POINTValues[] = {Value("NULL_POINT", 0),
                                        Value("THREE_TOP", 1),
                                        Value("THREE_HIGHTOP_LEFT", 2),
                                        Value("THREE_HIGHTOP_RIGHT", 3),
                                        Value("THREE_HIGH_LEFT", 4),
                                        Value("THREE_HIGH_RIGHT", 5),
                                        Value("THREE_HIGHWING_LEFT", 6),
                                        Value("THREE_HIGHWING_RIGHT", 7),
                                        Value("THREE_WING_LEFT", 8),
                                        Value("THREE_WING_RIGHT", 9),
                                        Value("THREE_LOW_LEFT", 10),
                                        Value("THREE_LOW_RIGHT", 11),
                                        Value("THREE_CORNER_LEFT", 12),
                                        Value("THREE_CORNER_RIGHT", 13),
                                        Value("MID_TOP", 14),
                                        Value("MID_HIGH_LEFT", 15),
                                        Value("MID_HIGH_RIGHT", 16),
                                        Value("MID_MED_LEFT", 17),
                                        Value("MID_MED_RIGHT", 18),
                                        Value("MID_LOW_LEFT", 19),
                                        Value("MID_LOW_RIGHT", 20),
                                        Value("POST_HIGH_LEFT", 21),
                                        Value("POST_HIGH_RIGHT", 22),
                                        Value("POST_LOW_LEFT", 23),
                                        Value("POST_LOW_RIGHT", 24),
                                        Value("DOTTED_CIRCLE", 25),
                                        Value("BASKET", 26),
                                        Value("FT_CENTER", 27),
                                        Value("UPPER_TOP", 28),
                                        Value("UPPER_LEFT", 29),
                                        Value("UPPER_RIGHT", 30),
                                        Value("UPPER_WIDE_LEFT", 31),
                                        Value("UPPER_WIDE_RIGHT", 32),
                                        Value("HASH_LEFT", 33),
                                        Value("HASH_RIGHT", 34),
                                        Value("BACK3", 35),
                                        Value("BACK4", 36),
                                        Value("BACK3_LEFT", 37),
                                        Value("BACK3_RIGHT", 38),
                                        Value("BACK4_LEFT", 39),
                                        Value("BACK4_RIGHT", 40)};
XQREFLECTION_TYPE_REGISTRATION k_SPACING_POINT = Enum(
    "SPACING_POINT\0"
    "NULL_POINT\0"
    "THREE_TOP\0"
    "THREE_HIGHTOP_LEFT\0"
    "THREE_HIGHTOP_RIGHT\0"
    "THREE_HIGH_LEFT\0"
    "THREE_HIGH_RIGHT\0"
    "THREE_HIGHWING_LEFT\0"
    "THREE_HIGHWING_RIGHT\0"
    "THREE_WING_LEFT\0"
    "THREE_WING_RIGHT\0"
    "THREE_LOW_LEFT\0"
    "THREE_LOW_RIGHT\0"
    "THREE_CORNER_LEFT\0"
    "THREE_CORNER_RIGHT\0"
    "MID_TOP\0"
    "MID_HIGH_LEFT\0"
    "MID_HIGH_RIGHT\0"
    "MID_MED_LEFT\0"
    "MID_MED_RIGHT\0"
    "MID_LOW_LEFT\0"
    "MID_LOW_RIGHT\0"
    "POST_HIGH_LEFT\0"
    "POST_HIGH_RIGHT\0"
    "POST_LOW_LEFT\0"
    "POST_LOW_RIGHT\0"
    "DOTTED_CIRCLE\0"
    "BASKET\0"
    "FT_CENTER\0"
    "UPPER_TOP\0"
    "UPPER_LEFT\0"
    "UPPER_RIGHT\0"
    "UPPER_WIDE_LEFT\0"
    "UPPER_WIDE_RIGHT\0"
    "HASH_LEFT\0"
    "HASH_RIGHT\0"
    "BACK3\0"
    "BACK4\0"
    "BACK3_LEFT\0"
    "BACK3_RIGHT\0"
    "BACK4_LEFT\0"
    "BACK4_RIGHT\0",
    4, k_SPACING_POINTValues);

R::ENUMVALUE k_ADVANTAGEValues[] = {Value("AD50", 0),  Value("AD40", 1),  Value("AD30", 2),  Value("AD20", 3),
                                    Value("AD10", 4),  Value("AD51", 5),  Value("AD41", 6),  Value("AD31", 7),
                                    Value("AD21", 8),  Value("AD52", 9),  Value("AD42", 10), Value("AD32", 11),
                                    Value("AD53", 12), Value("AD43", 13), Value("AD54", 14), Value("AD11", 15),
                                    Value("AD22", 16), Value("AD33", 17), Value("AD44", 18), Value("NONE", 19)};
XQREFLECTION_TYPE_REGISTRATION k_ADVANTAGE = Enum(
    "ADVANTAGE\0"
    "AD50\0"
    "AD40\0"
    "AD30\0"
    "AD20\0"
    "AD10\0"
    "AD51\0"
    "AD41\0"
    "AD31\0"
    "AD21\0"
    "AD52\0"
    "AD42\0"
    "AD32\0"
    "AD53\0"
    "AD43\0"
    "AD54\0"
    "AD11\0"
    "AD22\0"
    "AD33\0"
    "AD44\0"
    "NONE\0",
    4, k_ADVANTAGEValues);

R::ENUMVALUE k_FASTBREAK_ADVANTAGEValues[] = {
    Value("FBA_NO_DEFENDERS", 0), Value("FBA_3ON1", 1), Value("FBA_2ON1", 2), Value("FBA_3ON2", 3),
    Value("FBA_2ON2", 4),         Value("FBA_3ON3", 5), Value("FBA_1ON1", 6), Value("FBA_NO_ADVANTAGE", 7)};
XQREFLECTION_TYPE_REGISTRATION k_FASTBREAK_ADVANTAGE = Enum(
    "FASTBREAK_ADVANTAGE\0"
    "FBA_NO_DEFENDERS\0"
    "FBA_3ON1\0"
    "FBA_2ON1\0"
    "FBA_3ON2\0"
    "FBA_2ON2\0"
    "FBA_3ON3\0"
    "FBA_1ON1\0"
    "FBA_NO_ADVANTAGE\0",
    4, k_FASTBREAK_ADVANTAGEValues);

R::ENUMVALUE k_FASTBREAK_STATEValues[] = {Value("NO_BREAK", 0), Value("PRIMARY_BREAK", 1), Value("SECONDARY_BREAK", 2)};
XQREFLECTION_TYPE_REGISTRATION k_FASTBREAK_STATE = Enum(
    "FASTBREAK_STATE\0"
    "NO_BREAK\0"
    "PRIMARY_BREAK\0"
    "SECONDARY_BREAK\0",
    4, k_FASTBREAK_STATEValues);

R::ENUMVALUE k_FASTBREAK_LANEValues[] = {Value("NONE", 0),          Value("NEGATIVE_WING", 1), Value("CENTER", 2),
                                         Value("POSITIVE_WING", 3), Value("NEGATIVE", 4),      Value("POSITIVE", 5)};
XQREFLECTION_TYPE_REGISTRATION k_FASTBREAK_LANE = Enum(
    "FASTBREAK_LANE\0"
    "NONE\0"
    "NEGATIVE_WING\0"
    "CENTER\0"
    "POSITIVE_WING\0"
    "NEGATIVE\0"
    "POSITIVE\0",
    4, k_FASTBREAK_LANEValues);

R::ENUMVALUE k_FASTBREAK_ROLEValues[] = {Value("NONE", 0), Value("PRIMARY", 1), Value("TRAILER", 2),
                                         Value("PREVENT", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FASTBREAK_ROLE = Enum(
    "FASTBREAK_ROLE\0"
    "NONE\0"
    "PRIMARY\0"
    "TRAILER\0"
    "PREVENT\0",
    4, k_FASTBREAK_ROLEValues);

R::ENUMVALUE k_TRANSOFF_ASSIGNMENTValues[] = {Value("TRANSOFF_NONE", 0), Value("BOX_OUT", 1),
                                              Value("RECEIVE_OUTLET", 2), Value("LEAK_OUT", 3),
                                              Value("SLOW_LEAK_OUT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_TRANSOFF_ASSIGNMENT = Enum(
    "TRANSOFF_ASSIGNMENT\0"
    "TRANSOFF_NONE\0"
    "BOX_OUT\0"
    "RECEIVE_OUTLET\0"
    "LEAK_OUT\0"
    "SLOW_LEAK_OUT\0",
    4, k_TRANSOFF_ASSIGNMENTValues);

R::ENUMVALUE k_PASS_ERROR_TRACKER__PASS_ERROR_TRACKER_VALUEValues[] = {Value("FASTBREAK", 0), Value("OUT_OF_SHOT", 1),
                                                                       Value("NORMAL", 2)};
XQREFLECTION_TYPE_REGISTRATION k_PASS_ERROR_TRACKER__PASS_ERROR_TRACKER_VALUE = Enum(
    "PASS_ERROR_TRACKER::PASS_ERROR_TRACKER_VALUE\0"
    "FASTBREAK\0"
    "OUT_OF_SHOT\0"
    "NORMAL\0",
    4, k_PASS_ERROR_TRACKER__PASS_ERROR_TRACKER_VALUEValues);

R::ENUMVALUE k_HUR_PASS_RELEASE_TYPEValues[] = {Value("HUR_CHEST_PASS", 0),    Value("HUR_BOUNCE_PASS", 1),
                                                Value("HUR_OVERHEAD_PASS", 2), Value("HUR_LOB_PASS", 3),
                                                Value("HUR_POST_LOB_PASS", 4), Value("HUR_ALLEYOOP_PASS", 5)};
XQREFLECTION_TYPE_REGISTRATION k_HUR_PASS_RELEASE_TYPE = Enum(
    "HUR_PASS_RELEASE_TYPE\0"
    "HUR_CHEST_PASS\0"
    "HUR_BOUNCE_PASS\0"
    "HUR_OVERHEAD_PASS\0"
    "HUR_LOB_PASS\0"
    "HUR_POST_LOB_PASS\0"
    "HUR_ALLEYOOP_PASS\0",
    4, k_HUR_PASS_RELEASE_TYPEValues);

R::ENUMVALUE k_HUR_PASS_LANE_TYPEValues[] = {
    Value("CHEST_CENTER", 0),  Value("CHEST_LEFT", 1),  Value("CHEST_RIGHT", 2),
    Value("BOUNCE_CENTER", 3), Value("BOUNCE_LEFT", 4), Value("BOUNCE_RIGHT", 5),
    Value("OVERHEAD", 6),      Value("LOB", 7),         Value("ALLEY_OOP", 8)};
XQREFLECTION_TYPE_REGISTRATION k_HUR_PASS_LANE_TYPE = Enum(
    "HUR_PASS_LANE_TYPE\0"
    "CHEST_CENTER\0"
    "CHEST_LEFT\0"
    "CHEST_RIGHT\0"
    "BOUNCE_CENTER\0"
    "BOUNCE_LEFT\0"
    "BOUNCE_RIGHT\0"
    "OVERHEAD\0"
    "LOB\0"
    "ALLEY_OOP\0",
    4, k_HUR_PASS_LANE_TYPEValues);

R::ENUMVALUE k_HUR_PASS_ACCURACY_TYPEValues[] = {Value("HUR_PASS_PERFECT", 0), Value("HUR_PASS_LEAN", 1),
                                                 Value("HUR_PASS_MISS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_HUR_PASS_ACCURACY_TYPE = Enum(
    "HUR_PASS_ACCURACY_TYPE\0"
    "HUR_PASS_PERFECT\0"
    "HUR_PASS_LEAN\0"
    "HUR_PASS_MISS\0",
    4, k_HUR_PASS_ACCURACY_TYPEValues);

R::ENUMVALUE k_HUR_PASS_LOCATIONValues[] = {Value("HUR_PASS_ON_TARGET", 0), Value("HUR_PASS_SHORT", 1),
                                            Value("HUR_PASS_HIGH", 2), Value("HUR_PASS_SIDE_LEFT", 3),
                                            Value("HUR_PASS_SIDE_RIGHT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_HUR_PASS_LOCATION = Enum(
    "HUR_PASS_LOCATION\0"
    "HUR_PASS_ON_TARGET\0"
    "HUR_PASS_SHORT\0"
    "HUR_PASS_HIGH\0"
    "HUR_PASS_SIDE_LEFT\0"
    "HUR_PASS_SIDE_RIGHT\0",
    4, k_HUR_PASS_LOCATIONValues);

R::ENUMVALUE k_HUR_PASS_MOVE_TYPEValues[] = {Value("HUR_PASS_STANDING", 0), Value("HUR_PASS_STARTING", 1),
                                             Value("HUR_PASS_STOPPING", 2), Value("HUR_PASS_JOGGING", 3),
                                             Value("HUR_PASS_RUNNING", 4)};
XQREFLECTION_TYPE_REGISTRATION k_HUR_PASS_MOVE_TYPE = Enum(
    "HUR_PASS_MOVE_TYPE\0"
    "HUR_PASS_STANDING\0"
    "HUR_PASS_STARTING\0"
    "HUR_PASS_STOPPING\0"
    "HUR_PASS_JOGGING\0"
    "HUR_PASS_RUNNING\0",
    4, k_HUR_PASS_MOVE_TYPEValues);

R::ENUMVALUE k_HUR_RECEIVER_MOVEMENT_TYPEValues[] = {Value("NONE", 0), Value("FORWARD_RUN", 1), Value("SHUFFLE", 2),
                                                     Value("BACKPEDAL", 3)};
XQREFLECTION_TYPE_REGISTRATION k_HUR_RECEIVER_MOVEMENT_TYPE = Enum(
    "HUR_RECEIVER_MOVEMENT_TYPE\0"
    "NONE\0"
    "FORWARD_RUN\0"
    "SHUFFLE\0"
    "BACKPEDAL\0",
    4, k_HUR_RECEIVER_MOVEMENT_TYPEValues);

R::ENUMVALUE k_HUR_RECEIVER_MOVE_TYPEValues[] = {Value("HUR_RECEIVER_STANDING", 0), Value("HUR_RECEIVER_MOVING", 1)};
XQREFLECTION_TYPE_REGISTRATION k_HUR_RECEIVER_MOVE_TYPE = Enum(
    "HUR_RECEIVER_MOVE_TYPE\0"
    "HUR_RECEIVER_STANDING\0"
    "HUR_RECEIVER_MOVING\0",
    4, k_HUR_RECEIVER_MOVE_TYPEValues);

R::ENUMVALUE k_HUR_BALL_PLACEMENT_DIRECTIONValues[] = {Value("FRONT", 0), Value("ON_TARGET", 1), Value("BACK", 2)};
XQREFLECTION_TYPE_REGISTRATION k_HUR_BALL_PLACEMENT_DIRECTION = Enum(
    "HUR_BALL_PLACEMENT_DIRECTION\0"
    "FRONT\0"
    "ON_TARGET\0"
    "BACK\0",
    4, k_HUR_BALL_PLACEMENT_DIRECTIONValues);

R::ENUMVALUE k_HUR_BALL_PLACEMENT_SIDEValues[] = {Value("LEFT", 0), Value("CENTER", 1), Value("RIGHT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_HUR_BALL_PLACEMENT_SIDE = Enum(
    "HUR_BALL_PLACEMENT_SIDE\0"
    "LEFT\0"
    "CENTER\0"
    "RIGHT\0",
    4, k_HUR_BALL_PLACEMENT_SIDEValues);

R::ENUMVALUE k_HUR_CACHE_ENTRY_TYPEValues[] = {Value("EMPTY", 0), Value("LEAD_POINT_ONLY", 1),
                                               Value("FULL_LEAD_POINT_AND_OPENNESS", 2)};
XQREFLECTION_TYPE_REGISTRATION k_HUR_CACHE_ENTRY_TYPE = Enum(
    "HUR_CACHE_ENTRY_TYPE\0"
    "EMPTY\0"
    "LEAD_POINT_ONLY\0"
    "FULL_LEAD_POINT_AND_OPENNESS\0",
    4, k_HUR_CACHE_ENTRY_TYPEValues);

R::ENUMVALUE k_PASS_TYPEValues[] = {Value("PASS_TYPE_TO_POINT", 0), Value("PASS_TYPE_LEAD", 1),
                                    Value("PASS_TYPE_HANDOFF", 2), Value("PASS_TYPE_ALLEY_OOP", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PASS_TYPE = Enum(
    "PASS_TYPE\0"
    "PASS_TYPE_TO_POINT\0"
    "PASS_TYPE_LEAD\0"
    "PASS_TYPE_HANDOFF\0"
    "PASS_TYPE_ALLEY_OOP\0",
    4, k_PASS_TYPEValues);

R::ENUMVALUE k_HIS_PASS_OPENNESSValues[] = {Value("HIS_PASS_OPENNESS_GENERIC", 0), Value("HIS_PASS_OPENNESS_OPEN", 1),
                                            Value("HIS_PASS_OPENNESS_NOT_OPEN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_HIS_PASS_OPENNESS = Enum(
    "HIS_PASS_OPENNESS\0"
    "HIS_PASS_OPENNESS_GENERIC\0"
    "HIS_PASS_OPENNESS_OPEN\0"
    "HIS_PASS_OPENNESS_NOT_OPEN\0",
    4, k_HIS_PASS_OPENNESSValues);

R::ENUMVALUE k_CALL_FOR_PICK_TYPEValues[] = {Value("CALL_PICK_DEFAULT", 0), Value("CALL_PICK_AND_ROLL", 1),
                                             Value("CALL_PICK_AND_FADE", 2), Value("CALL_PICK_AND_SLIP", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CALL_FOR_PICK_TYPE = Enum(
    "CALL_FOR_PICK_TYPE\0"
    "CALL_PICK_DEFAULT\0"
    "CALL_PICK_AND_ROLL\0"
    "CALL_PICK_AND_FADE\0"
    "CALL_PICK_AND_SLIP\0",
    4, k_CALL_FOR_PICK_TYPEValues);

R::ENUMVALUE k_SHOT_COVERAGEValues[] = {Value("WIDE_OPEN", 0), Value("OPEN", 1), Value("LIGHTLY_CONTESTED", 2),
                                        Value("HEAVILY_CONTESTED", 3), Value("SMOTHERED", 4)};
XQREFLECTION_TYPE_REGISTRATION k_SHOT_COVERAGE = Enum(
    "SHOT_COVERAGE\0"
    "WIDE_OPEN\0"
    "OPEN\0"
    "LIGHTLY_CONTESTED\0"
    "HEAVILY_CONTESTED\0"
    "SMOTHERED\0",
    4, k_SHOT_COVERAGEValues);

R::ENUMVALUE k_SHOT_WINDOW_DELTAValues[] = {Value("NO_TIMING", 0), Value("OUTSIDE_WINDOW", 1), Value("WINDOW_FLOOR", 2),
                                            Value("WINDOW_CEILING", 3), Value("EXCELLENT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_SHOT_WINDOW_DELTA = Enum(
    "SHOT_WINDOW_DELTA\0"
    "NO_TIMING\0"
    "OUTSIDE_WINDOW\0"
    "WINDOW_FLOOR\0"
    "WINDOW_CEILING\0"
    "EXCELLENT\0",
    4, k_SHOT_WINDOW_DELTAValues);

R::ENUMVALUE k_FGP_TABLE_TYPEValues[] = {Value("GENERAL", 0), Value("SKILL_JUMPER", 1), Value("DIFFICULT", 2),
                                         Value("POST", 3)};
XQREFLECTION_TYPE_REGISTRATION k_FGP_TABLE_TYPE = Enum(
    "FGP_TABLE_TYPE\0"
    "GENERAL\0"
    "SKILL_JUMPER\0"
    "DIFFICULT\0"
    "POST\0",
    4, k_FGP_TABLE_TYPEValues);

R::ENUMVALUE k_AI_IDEAL_RELEASE_TOKENValues[] = {Value("IN_AIR", 0), Value("COCKED", 1), Value("RELEASE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_AI_IDEAL_RELEASE_TOKEN = Enum(
    "AI_IDEAL_RELEASE_TOKEN\0"
    "IN_AIR\0"
    "COCKED\0"
    "RELEASE\0",
    4, k_AI_IDEAL_RELEASE_TOKENValues);

R::ENUMVALUE k_HIS_BLOCK_TYPEValues[] = {Value("HIS_BLOCK_TYPE_TIP", 0), Value("HIS_BLOCK_TYPE_SWAT", 1),
                                         Value("HIS_BLOCK_TYPE_DEFLECTION", 2), Value("HIS_BLOCK_TYPE_GRAB", 3)};
XQREFLECTION_TYPE_REGISTRATION k_HIS_BLOCK_TYPE = Enum(
    "HIS_BLOCK_TYPE\0"
    "HIS_BLOCK_TYPE_TIP\0"
    "HIS_BLOCK_TYPE_SWAT\0"
    "HIS_BLOCK_TYPE_DEFLECTION\0"
    "HIS_BLOCK_TYPE_GRAB\0",
    4, k_HIS_BLOCK_TYPEValues);

R::ENUMVALUE k_POST_DUNK_TYPEValues[] = {Value("GREAT", 0),
                                         Value("OK", 1),
                                         Value("POOR", 2),
                                         Value("GREAT_STAND", 3),
                                         Value("OK_STAND", 4),
                                         Value("POOR_STAND", 5),
                                         Value("AMBIENT_WITH_BALL", 6),
                                         Value("TEAMMATE_HAPPY", 7),
                                         Value("TEAMMATE_SAD", 8),
                                         Value("DC_WINNER", 9),
                                         Value("BORED", 10)};
XQREFLECTION_TYPE_REGISTRATION k_POST_DUNK_TYPE = Enum(
    "POST_DUNK_TYPE\0"
    "GREAT\0"
    "OK\0"
    "POOR\0"
    "GREAT_STAND\0"
    "OK_STAND\0"
    "POOR_STAND\0"
    "AMBIENT_WITH_BALL\0"
    "TEAMMATE_HAPPY\0"
    "TEAMMATE_SAD\0"
    "DC_WINNER\0"
    "BORED\0",
    4, k_POST_DUNK_TYPEValues);

R::ENUMVALUE k_SIZEUP_TYPEValues[] = {Value("NONE", 0), Value("RHYTHM", 1), Value("COMBO", 2), Value("SINGLE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_SIZEUP_TYPE = Enum(
    "SIZEUP_TYPE\0"
    "NONE\0"
    "RHYTHM\0"
    "COMBO\0"
    "SINGLE\0",
    4, k_SIZEUP_TYPEValues);

R::ENUMVALUE k_MOVE_RESOLUTIONValues[] = {Value("LOSE_BALL", 0), Value("DEFENSE_WIN", 1), Value("NEUTRAL", 2),
                                          Value("WIN", 3),       Value("CLEAR_WIN", 4),   Value("STEAL_SUCCEED", 5),
                                          Value("STEAL_FAIL", 6)};
XQREFLECTION_TYPE_REGISTRATION k_MOVE_RESOLUTION = Enum(
    "MOVE_RESOLUTION\0"
    "LOSE_BALL\0"
    "DEFENSE_WIN\0"
    "NEUTRAL\0"
    "WIN\0"
    "CLEAR_WIN\0"
    "STEAL_SUCCEED\0"
    "STEAL_FAIL\0",
    4, k_MOVE_RESOLUTIONValues);

R::ENUMVALUE k_POSTUP_SIDEValues[] = {Value("POSTUP_LEFT", 0), Value("POSTUP_RIGHT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_POSTUP_SIDE = Enum(
    "POSTUP_SIDE\0"
    "POSTUP_LEFT\0"
    "POSTUP_RIGHT\0",
    4, k_POSTUP_SIDEValues);

R::ENUMVALUE k_AI_PLAYER_ENERGY_FUNCTIONValues[] = {Value("END_QUARTER", 0), Value("END_HALF", 1),
                                                    Value("END_REGULATION", 2), Value("FULL_TIMEOUT", 3),
                                                    Value("REDUCED_TIMEOUT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_AI_PLAYER_ENERGY_FUNCTION = Enum(
    "AI_PLAYER_ENERGY_FUNCTION\0"
    "END_QUARTER\0"
    "END_HALF\0"
    "END_REGULATION\0"
    "FULL_TIMEOUT\0"
    "REDUCED_TIMEOUT\0",
    4, k_AI_PLAYER_ENERGY_FUNCTIONValues);

R::ENUMVALUE k_SCREEN_TYPEValues[] = {Value("SCREEN_POINT", 0), Value("SCREEN_DEFENDER", 1),
                                      Value("SCREEN_EARLYOFFENSE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SCREEN_TYPE = Enum(
    "SCREEN_TYPE\0"
    "SCREEN_POINT\0"
    "SCREEN_DEFENDER\0"
    "SCREEN_EARLYOFFENSE\0",
    4, k_SCREEN_TYPEValues);

R::ENUMVALUE k_SCREEN_ACTIONValues[] = {Value("SCREEN_NONE", 0), Value("SCREEN_FAKE", 1), Value("SCREEN_ROLL", 2),
                                        Value("SCREEN_FADE", 3), Value("SCREEN_POST", 4), Value("SCREEN_ROLLORFADE", 5),
                                        Value("SCREEN_ABORT", 6)};
XQREFLECTION_TYPE_REGISTRATION k_SCREEN_ACTION = Enum(
    "SCREEN_ACTION\0"
    "SCREEN_NONE\0"
    "SCREEN_FAKE\0"
    "SCREEN_ROLL\0"
    "SCREEN_FADE\0"
    "SCREEN_POST\0"
    "SCREEN_ROLLORFADE\0"
    "SCREEN_ABORT\0",
    4, k_SCREEN_ACTIONValues);

R::ENUMVALUE k_SCREEN_DIRECTIONValues[] = {Value("SCREEN_DOWN", 0), Value("SCREEN_LEFT", 1), Value("SCREEN_RIGHT", 2),
                                           Value("SCREEN_BACK", 3)};
XQREFLECTION_TYPE_REGISTRATION k_SCREEN_DIRECTION = Enum(
    "SCREEN_DIRECTION\0"
    "SCREEN_DOWN\0"
    "SCREEN_LEFT\0"
    "SCREEN_RIGHT\0"
    "SCREEN_BACK\0",
    4, k_SCREEN_DIRECTIONValues);

R::ENUMVALUE k_SCREEN_FAKE_TIMEValues[] = {Value("FAKE_SHORT", 0), Value("FAKE_MED", 1), Value("FAKE_LONG", 2)};
XQREFLECTION_TYPE_REGISTRATION k_SCREEN_FAKE_TIME = Enum(
    "SCREEN_FAKE_TIME\0"
    "FAKE_SHORT\0"
    "FAKE_MED\0"
    "FAKE_LONG\0",
    4, k_SCREEN_FAKE_TIMEValues);

R::ENUMVALUE k_BALLSCREEN_ACTIONValues[] = {Value("BALLSCREEN_NONE", 0), Value("BALLSCREEN_ROLL", 1),
                                            Value("BALLSCREEN_SPOTUP_MID", 2), Value("BALLSCREEN_SPOTUP_THREE", 3),
                                            Value("BALLSCREEN_ABORT", 4)};
XQREFLECTION_TYPE_REGISTRATION k_BALLSCREEN_ACTION = Enum(
    "BALLSCREEN_ACTION\0"
    "BALLSCREEN_NONE\0"
    "BALLSCREEN_ROLL\0"
    "BALLSCREEN_SPOTUP_MID\0"
    "BALLSCREEN_SPOTUP_THREE\0"
    "BALLSCREEN_ABORT\0",
    4, k_BALLSCREEN_ACTIONValues);

R::ENUMVALUE k_CUTOFFSCREEN_SIDEValues[] = {Value("LEFT", -1), Value("INVALID", 0), Value("RIGHT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CUTOFFSCREEN_SIDE = Enum(
    "CUTOFFSCREEN_SIDE\0"
    "LEFT\0"
    "INVALID\0"
    "RIGHT\0",
    4, k_CUTOFFSCREEN_SIDEValues);

R::ENUMVALUE k_PRC_EVENTValues[] = {Value("PRC_JUMP_BALL_THROWN_EVENT", 0),
                                    Value("PRC_BALL_TIPPED_EVENT", 1),
                                    Value("PRC_PASS_INITIATED_EVENT", 2),
                                    Value("PRC_PASS_EVENT", 3),
                                    Value("PRC_PASS_FAKE_RECOVER_EVENT", 4),
                                    Value("PRC_DUNK_STARTED_EVENT", 5),
                                    Value("PRC_LAYUP_STARTED_EVENT", 6),
                                    Value("PRC_JUMPSHOT_STARTED_EVENT", 7),
                                    Value("PRC_START_BLOCK_GATHER_EVENT", 8),
                                    Value("PRC_PRECRASH_EVENT", 9),
                                    Value("PRC_PREVENT_CRASHERS_EVENT", 10),
                                    Value("PRC_ALLEYOOP_STARTED_EVENT", 11),
                                    Value("PRC_SHOT_RELEASED_EVENT", 12),
                                    Value("PRC_TAKE_CHARGE_EVENT", 13),
                                    Value("PRC_WON_BOXOUT_BATTLE_EVENT", 14),
                                    Value("PRC_SHOT_FAKED_EVENT", 15),
                                    Value("PRC_STEAL_VULNERABLE_EVENT", 16),
                                    Value("PRC_STEAL_PASS_EVENT", 17),
                                    Value("PRC_DIVE_FOR_BALL_EVENT", 18),
                                    Value("PRC_DOUBLE_TEAM_REQUEST_EVENT", 19),
                                    Value("PRC_DOUBLE_TEAMED_EVENT", 20),
                                    Value("PRC_ZONE_DEFENDER_BEATEN_EVENT", 21),
                                    Value("PRC_ZONE_DEFENDER_RECOVERED_EVENT", 22),
                                    Value("PRC_MATCHUP_ZONE_SWITCH_EVENT", 23),
                                    Value("PRC_INTENTIONAL_FOUL_REQUEST_EVENT", 24),
                                    Value("PRC_HELP_COMMIT_EVENT", 25),
                                    Value("PRC_HELP_ROTATE_EVENT", 26),
                                    Value("PRC_PICK_AND_ROLL_SET", 27)};
XQREFLECTION_TYPE_REGISTRATION k_PRC_EVENT = Enum(
    "PRC_EVENT\0"
    "PRC_JUMP_BALL_THROWN_EVENT\0"
    "PRC_BALL_TIPPED_EVENT\0"
    "PRC_PASS_INITIATED_EVENT\0"
    "PRC_PASS_EVENT\0"
    "PRC_PASS_FAKE_RECOVER_EVENT\0"
    "PRC_DUNK_STARTED_EVENT\0"
    "PRC_LAYUP_STARTED_EVENT\0"
    "PRC_JUMPSHOT_STARTED_EVENT\0"
    "PRC_START_BLOCK_GATHER_EVENT\0"
    "PRC_PRECRASH_EVENT\0"
    "PRC_PREVENT_CRASHERS_EVENT\0"
    "PRC_ALLEYOOP_STARTED_EVENT\0"
    "PRC_SHOT_RELEASED_EVENT\0"
    "PRC_TAKE_CHARGE_EVENT\0"
    "PRC_WON_BOXOUT_BATTLE_EVENT\0"
    "PRC_SHOT_FAKED_EVENT\0"
    "PRC_STEAL_VULNERABLE_EVENT\0"
    "PRC_STEAL_PASS_EVENT\0"
    "PRC_DIVE_FOR_BALL_EVENT\0"
    "PRC_DOUBLE_TEAM_REQUEST_EVENT\0"
    "PRC_DOUBLE_TEAMED_EVENT\0"
    "PRC_ZONE_DEFENDER_BEATEN_EVENT\0"
    "PRC_ZONE_DEFENDER_RECOVERED_EVENT\0"
    "PRC_MATCHUP_ZONE_SWITCH_EVENT\0"
    "PRC_INTENTIONAL_FOUL_REQUEST_EVENT\0"
    "PRC_HELP_COMMIT_EVENT\0"
    "PRC_HELP_ROTATE_EVENT\0"
    "PRC_PICK_AND_ROLL_SET\0",
    4, k_PRC_EVENTValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_PLAY_INFO,
    &k_PLAY_STACK_DATA,
    &k_PLAY_STATE,
    &k_PLAY_STATE__BRANCH,
    &k_PLAY_STATE__LOCTRIGGER,
    &k_PLAY_STATE__LOCTRIGGER____1t,
    &k_PLAY_STATE__LOCTRIGGER__CIRCLE,
    &k_PLAY_STATE__LOCTRIGGER__BOX,
    &k_PLAY_PLAYER_STATE,
    &k_PLAY_PLAYER_STATE____t,
    &k_PLAY_PLAYER_STATE__PLAYER_ASYNC_BRANCH,
    &k_PLAY_MOVE_BRANCH,
    &k_PLAY_PATH,
    &k_PLAY_POINT,
    &k_PLAY_HELP,
    &k_FREELANCE_STATE,
    &k_FREELANCE_PLAYER_STATE,
    &k_FREELANCE_DRIBBLE_TRIGGER,
    &k_FREELANCE_STATE_COMPONENT,
    &k_FREELANCE_MONITOR,
    &k_FREELANCE_MONITOR____t,
    &k_FREELANCE_MONITOR____t____1t,
    &k_FREELANCE_MONITOR____t1,
    &k_SPACING,
    &k_TRANSITION_OFFENSE_COMPONENT,
    &k_TRANSITION_OFFENSE_DATA,
    &k_TRANSOFF_PLAYER,
    &k_FASTBREAK_ASSIGNMENT,
    &k_ADVANTAGE_INFO,
    &k_HUR_PASS_DATA,
    &k_HUR_PASS_LANE,
    &k_HUR_PASS_EVALUATION_CACHE_ENTRY,
    &k_AI_HUR_PASS_EVALUATOR_CACHE_COMPONENT,
    &k_HUR_PASS_CATCH_SELECTION_INFO,
    &k_PASS_ERROR_TRACKER,
    &k_ALLEY_OOP_PASS_MISS_QUERY,
    &k_GIVE_AND_GO_CONTROL_DATA_COMPONENT,
    &k_HUR_SHOT_COMPONENT,
    &k_HUR_SHOT_COMPONENT__SHOT_CHANCE_DECK,
    &k_HUR_SHOT_COMPONENT__SHOT_CHANCE_CARD,
    &k_HUR_SHOT_DEFENSE,
    &k_HUR_SHOT_TIMING_WINDOW,
    &k_PLAY_POSITION,
    &k_PLAY_EVENT,
    &k_PLAY_READTYPE,
    &k_PLAY_PICKER_STATE,
    &k_PLAY_MOTIONCONTEXT,
    &k_PLAY_MMLAUNCHCONTEXT,
    &k_PLAY_MMSTOPCONTEXT,
    &k_PLAY_MODIFIER_MOVE_TO_POINT,
    &k_BRANCH_LOGIC,
    &k_BRANCH_STATUS,
    &k_MOVE_SPEED,
    &k_MOVE_FACING,
    &k_DRIBBLE_ACTION,
    &k_DRIBBLER_STATE,
    &k_TENDENCY_CONTEXT,
    &k_LOCATION_LOGIC,
    &k_GET_OPEN_CONTEXT,
    &k_INTRO_SIDE,
    &k_FREELANCE_TYPE,
    &k_FREELANCE_SPACING_TYPE,
    &k_FREELANCE_MONITOR__CONTEXT,
    &k_FREELANCE_MONITOR__PNR_STATE,
    &k_FREELANCE_PLAYER_TYPE,
    &k_FREELANCE_SCORING_MODE,
    &k_FREELANCE_SCORING_ROLE,
    &k_FREELANCE_SPACING_SLOT,
    &k_FREELANCE_STATUS,
    &k_SPACING_POINT,
    &k_ADVANTAGE,
    &k_FASTBREAK_ADVANTAGE,
    &k_FASTBREAK_STATE,
    &k_FASTBREAK_LANE,
    &k_FASTBREAK_ROLE,
    &k_TRANSOFF_ASSIGNMENT,
    &k_PASS_ERROR_TRACKER__PASS_ERROR_TRACKER_VALUE,
    &k_HUR_PASS_RELEASE_TYPE,
    &k_HUR_PASS_LANE_TYPE,
    &k_HUR_PASS_ACCURACY_TYPE,
    &k_HUR_PASS_LOCATION,
    &k_HUR_PASS_MOVE_TYPE,
    &k_HUR_RECEIVER_MOVEMENT_TYPE,
    &k_HUR_RECEIVER_MOVE_TYPE,
    &k_HUR_BALL_PLACEMENT_DIRECTION,
    &k_HUR_BALL_PLACEMENT_SIDE,
    &k_HUR_CACHE_ENTRY_TYPE,
    &k_PASS_TYPE,
    &k_HIS_PASS_OPENNESS,
    &k_CALL_FOR_PICK_TYPE,
    &k_SHOT_COVERAGE,
    &k_SHOT_WINDOW_DELTA,
    &k_FGP_TABLE_TYPE,
    &k_AI_IDEAL_RELEASE_TOKEN,
    &k_HIS_BLOCK_TYPE,
    &k_POST_DUNK_TYPE,
    &k_SIZEUP_TYPE,
    &k_MOVE_RESOLUTION,
    &k_POSTUP_SIDE,
    &k_AI_PLAYER_ENERGY_FUNCTION,
    &k_SCREEN_TYPE,
    &k_SCREEN_ACTION,
    &k_SCREEN_DIRECTION,
    &k_SCREEN_FAKE_TIME,
    &k_BALLSCREEN_ACTION,
    &k_CUTOFFSCREEN_SIDE,
    &k_PRC_EVENT,
};

}  // namespace

void GameAi_RegisterOffenseTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
