// Reflection registrations of the presentation, camera and performance types: names, layouts and enumerators that the
// registry, the serialiser and the field-by-field tools read. Generated from the type catalogue;
// the byte offsets of records with a stored layout are checked against the C++ records.

#include <cstring>

#include "engine/base/reflection/reflection_tables.h"
#include "game/basketball/reflection_groups.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

R::MEMBER k_CAMERA_PIPELINE_ELEMENTMembers[] = {
    Member("FocusLocation", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("FocusVelocity", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("CameraPosition", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Shot", "CAMERA_SHOT", 48, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CameraRoll", "angle", 56, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FocalLength", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_PIPELINE_ELEMENT = Type(
    "CAMERA_PIPELINE_ELEMENT\0"
    "FocusLocation\0"
    "FocusVelocity\0"
    "CameraPosition\0"
    "CAMERA_SHOT\0"
    "Shot\0"
    "CameraRoll\0"
    "FocalLength\0",
    64, 16, C | H, k_CAMERA_PIPELINE_ELEMENTMembers);

R::MEMBER k_CAMERA_PIPELINE_STAGEMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("PrevStage", "CAMERA_PIPELINE_STAGE", 8, 160, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("NextStage", "CAMERA_PIPELINE_STAGE", 16, 160, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Input", "CAMERA_PIPELINE_ELEMENT", 32, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Output", "CAMERA_PIPELINE_ELEMENT", 96, 64, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_PIPELINE_STAGE = Type(
    "CAMERA_PIPELINE_STAGE\0"
    "CAMERA_PIPELINE_STAGE\0"
    "PrevStage\0"
    "CAMERA_PIPELINE_STAGE\0"
    "NextStage\0"
    "Input\0"
    "Output\0",
    160, 16, C | P | D | H, k_CAMERA_PIPELINE_STAGEMembers);

R::ARRAY kA_CAMERA_POSITION_0[] = {Dim(4)};
R::MEMBER k_CAMERA_POSITIONMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("Type", "CAMERA_TYPE", 160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(4, 0)),
    Member("Fixed", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("Actor", "AI_QLX_ACTOR", 168, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Target", "CAMERA_TARGET", 176, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Roll", "angle", 180, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreeFly", "FREEFLYCAMERA_CAMERA", 184, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Relative", "CAMERA_RELATIVE", 192, 48, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Stadium", "CAMERA_STADIUM", 240, 48, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Gameplay", "CAMERA_GAMEPLAY", 288, 448, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("TeaserRelative", "CAMERA_TEASER_RELATIVE", 736, 32, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Hero", "CAMERA_HERO", 768, 176, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Wire", "CAMERA_WIRE", 944, 48, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Rail", "CAMERA_RAIL", 992, 32, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Interview", "CAMERA_INTERVIEW", 1024, 96, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Tunnel", "CAMERA_TUNNEL", 1120, 144, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Move", "CAMERA_MOVE", 1264, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("BlimpCamera", "CAMERA_BLIMP", 1328, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Position", "float<4>", 1392, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Up", "float<4>", 1408, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Offset", "float<4>", 1424, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Tween", "CAMERA_SPACE_TWEEN", 1440, 48, R::STRUCT, PUBLIC | ALIGN(2), kA_CAMERA_POSITION_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_POSITION = Type(
    "CAMERA_POSITION\0"
    "Type\0"
    "Fixed\0"
    "AI_QLX_ACTOR\0"
    "Actor\0"
    "Target\0"
    "Roll\0"
    "FREEFLYCAMERA_CAMERA\0"
    "FreeFly\0"
    "Relative\0"
    "Stadium\0"
    "Gameplay\0"
    "TeaserRelative\0"
    "Hero\0"
    "Wire\0"
    "Rail\0"
    "Interview\0"
    "Tunnel\0"
    "Move\0"
    "BlimpCamera\0"
    "Position\0"
    "Up\0"
    "Offset\0"
    "Tween\0",
    1632, 16, C | P | H, k_CAMERA_POSITIONMembers);

R::ARRAY kA_CAMERA_POSITION_ANIMATOR_0[] = {Dim(9, "CAMERA_POSITION_ANIMATION")};
R::ARRAY kA_CAMERA_POSITION_ANIMATOR_1[] = {Dim(9, "CAMERA_POSITION_ANIMATION")};
R::MEMBER k_CAMERA_POSITION_ANIMATORMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Animation", "CAMERA_POSITION_ANIMATION", 164, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CameraOffset", "float<4>", 176, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("RollOffset", "float", 192, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CameraBlendTimer", "float", 196, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AutoStopEnabled", "bool32", 200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MinDistance", "float", 204, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Animators", "CAMERA_POSITION_ANIMATOR::__t", 208, 32, R::STRUCT, PUBLIC | ALIGN(4),
           kA_CAMERA_POSITION_ANIMATOR_0, 1),
    Member("CameraPositionAnimatorQueue", "CAMERA_POSITION_ANIMATOR::__t1", 496, 272, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("AnimatorsActive", "bool8", 768, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_CAMERA_POSITION_ANIMATOR_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_POSITION_ANIMATOR = Type(
    "CAMERA_POSITION_ANIMATOR\0"
    "IsActive\0"
    "Animation\0"
    "CameraOffset\0"
    "RollOffset\0"
    "CameraBlendTimer\0"
    "AutoStopEnabled\0"
    "MinDistance\0"
    "Animators\0"
    "CameraPositionAnimatorQueue\0"
    "AnimatorsActive\0",
    784, 16, C | P | H, k_CAMERA_POSITION_ANIMATORMembers);

R::MEMBER k_CAMERA_POSITION_ANIMATOR____tMembers[] = {
    Member("Velocity", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Timer", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxDuration", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EaseIn", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EaseOut", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_POSITION_ANIMATOR____t = Type(
    "CAMERA_POSITION_ANIMATOR::__t\0"
    "Velocity\0"
    "Timer\0"
    "MaxDuration\0"
    "EaseIn\0"
    "EaseOut\0",
    32, 16, C, k_CAMERA_POSITION_ANIMATOR____tMembers);

R::ARRAY kA_CAMERA_POSITION_ANIMATOR____t1_0[] = {Dim(5)};
R::MEMBER k_CAMERA_POSITION_ANIMATOR____t1Members[] = {
    Member("QueueItems", "CAMERA_POSITION_ANIMATOR::__t1::__1t", 0, 48, R::STRUCT, PUBLIC | ALIGN(4),
           kA_CAMERA_POSITION_ANIMATOR____t1_0, 1),
    Member("QueueEaseOut", "float", 240, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentAnimationDuration", "float", 244, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("QueueState", "CAMERA_POSITION_ANIMATOR::QUEUE_STATE", 248, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentQueuePosition", "int", 252, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CurrentDequeuePosition", "int", 256, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_POSITION_ANIMATOR____t1 = Type(
    "CAMERA_POSITION_ANIMATOR::__t1\0"
    "QueueItems\0"
    "QueueEaseOut\0"
    "CurrentAnimationDuration\0"
    "QueueState\0"
    "CurrentQueuePosition\0"
    "CurrentDequeuePosition\0",
    272, 16, C, k_CAMERA_POSITION_ANIMATOR____t1Members);

R::MEMBER k_CAMERA_POSITION_ANIMATOR____t1____1tMembers[] = {
    Member("AnimationType", "CAMERA_POSITION_ANIMATION", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BlendType", "CAMERA_BLEND_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Velocity", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Autostop", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BlendTimer", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxDuration", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_POSITION_ANIMATOR____t1____1t = Type(
    "CAMERA_POSITION_ANIMATOR::__t1::__1t\0"
    "AnimationType\0"
    "BlendType\0"
    "Velocity\0"
    "Autostop\0"
    "BlendTimer\0"
    "MaxDuration\0",
    48, 16, C, k_CAMERA_POSITION_ANIMATOR____t1____1tMembers);

R::MEMBER k_CAMERA_POSITION_BLENDMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("Position", "float<4>", 160, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("CameraRoll", "angle", 176, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FocalLength", "float", 180, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Type", "CAMERA_BLEND_TYPE", 184, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Time", "float", 188, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Duration", "float", 192, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsActive", "bool32", 196, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_POSITION_BLEND = Type(
    "CAMERA_POSITION_BLEND\0"
    "Position\0"
    "CameraRoll\0"
    "FocalLength\0"
    "Type\0"
    "Time\0"
    "Duration\0"
    "IsActive\0",
    208, 16, C | P | H, k_CAMERA_POSITION_BLENDMembers);

R::ARRAY kA_CAMERA_FOCUS_0[] = {Dim(3, "CAMERA_FOCUS_ORDER")};
R::MEMBER k_CAMERA_FOCUSMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("Subject", "CAMERA_SUBJECT", 160, 224, R::STRUCT, PUBLIC | ALIGN(4), kA_CAMERA_FOCUS_0, 1),
    Member("Count", "uint", 832, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Lead", "float", 836, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Fixed", "bool32", 840, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("Snap", "bool32", 840, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("CutRequested", "bool32", 840, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("UseSpring", "bool32", 840, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("AbsoluteZOffset", "bool32", 840, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("OcclusionWindow", "float", 844, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Offset", "float<4>", 848, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Spring", "SPRING", 864, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Location", "float<4>", 928, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("TargetVelocity", "float<4>", 944, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("CameraVelocity", "float<4>", 960, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("LockYType", "CAMERA_FOCUS::LOCK_TYPE", 976, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LockYRequested", "bool32", 980, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LockedY", "float", 984, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FOCUS = Type(
    "CAMERA_FOCUS\0"
    "Subject\0"
    "Count\0"
    "Lead\0"
    "Fixed\0"
    "Snap\0"
    "CutRequested\0"
    "UseSpring\0"
    "AbsoluteZOffset\0"
    "OcclusionWindow\0"
    "Offset\0"
    "Spring\0"
    "Location\0"
    "TargetVelocity\0"
    "CameraVelocity\0"
    "LockYType\0"
    "LockYRequested\0"
    "LockedY\0",
    992, 16, C | P | H, k_CAMERA_FOCUSMembers);

R::MEMBER k_CAMERA_FOCUS_ADJUSTMENTMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("CutRequested", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseFocusAdjustment", "bool32", 164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PrevFocusLocation", "float<4>", 176, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("FocusOffset", "float<4>", 192, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("BoxSize", "float<4>", 208, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FOCUS_ADJUSTMENT = Type(
    "CAMERA_FOCUS_ADJUSTMENT\0"
    "CutRequested\0"
    "UseFocusAdjustment\0"
    "PrevFocusLocation\0"
    "FocusOffset\0"
    "BoxSize\0",
    224, 16, C | P | H, k_CAMERA_FOCUS_ADJUSTMENTMembers);

R::ARRAY kA_CAMERA_FOCUS_ANIMATOR_0[] = {Dim(6, "CAMERA_FOCUS_ANIMATION")};
R::MEMBER k_CAMERA_FOCUS_ANIMATORMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Animation", "CAMERA_FOCUS_ANIMATION", 164, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FocusOffset", "float<4>", 176, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Data", "CAMERA_FOCUS_ANIMATOR::__t", 192, 48, R::STRUCT, PUBLIC | ALIGN(4), kA_CAMERA_FOCUS_ANIMATOR_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FOCUS_ANIMATOR = Type(
    "CAMERA_FOCUS_ANIMATOR\0"
    "IsActive\0"
    "Animation\0"
    "FocusOffset\0"
    "Data\0",
    480, 16, C | P | H, k_CAMERA_FOCUS_ANIMATORMembers);

R::MEMBER k_CAMERA_FOCUS_ANIMATOR____tMembers[] = {
    Member("Active", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EasingOut", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("EaseOutTimer", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Timer", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Velocity", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("MaxDuration", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EaseIn", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EaseOut", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FOCUS_ANIMATOR____t = Type(
    "CAMERA_FOCUS_ANIMATOR::__t\0"
    "Active\0"
    "EasingOut\0"
    "EaseOutTimer\0"
    "Timer\0"
    "Velocity\0"
    "MaxDuration\0"
    "EaseIn\0"
    "EaseOut\0",
    48, 16, C, k_CAMERA_FOCUS_ANIMATOR____tMembers);

R::MEMBER k_CAMERA_FOCUS_BLENDMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Type", "CAMERA_BLEND_TYPE", 164, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Time", "float", 168, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Duration", "float", 172, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Location", "float<4>", 176, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("SourceLocation", "float<4>", 192, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("SourceTarget", "CAMERA_TARGET", 208, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FOCUS_BLEND = Type(
    "CAMERA_FOCUS_BLEND\0"
    "IsActive\0"
    "Type\0"
    "Time\0"
    "Duration\0"
    "Location\0"
    "SourceLocation\0"
    "SourceTarget\0",
    224, 16, C | P | H, k_CAMERA_FOCUS_BLENDMembers);

R::ARRAY kA_CAMERA_FOCUS_STABILIZER_0[] = {Dim(2)};
R::ARRAY kA_CAMERA_FOCUS_STABILIZER_1[] = {Dim(2)};
R::MEMBER k_CAMERA_FOCUS_STABILIZERMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("Location", "float<4>", 160, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("PrevLocation", "float<4>", 176, 16, R::STRUCT, PUBLIC | ALIGN(4), kA_CAMERA_FOCUS_STABILIZER_0, 1),
    Member("SmoothedLocation", "float<4>", 208, 16, R::STRUCT, PUBLIC | ALIGN(4), kA_CAMERA_FOCUS_STABILIZER_1, 1),
    Member("TargetPosition", "float<4>", 240, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("FocusToTarget", "float<4>", 256, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("PrevNodeLocation", "float<4>", 272, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("CurrentNodeLocation", "float<4>", 288, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Rx", "float<4>", 304, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Ry", "float<4>", 320, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Rz", "float<4>", 336, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("FieldOfViewX", "float", 352, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FieldOfViewY", "float", 356, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BlendTimer", "float", 360, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NormalizedTargetFocusDist", "float", 364, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CorrectionThreshold", "float", 368, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CutSettingUpFrames", "int", 372, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CutRequested", "bool32", 376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("FocusStabilize", "bool32", 376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("CameraBasisSetup", "bool32", 376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("BlendingToTarget", "bool32", 376, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FOCUS_STABILIZER = Type(
    "CAMERA_FOCUS_STABILIZER\0"
    "Location\0"
    "PrevLocation\0"
    "SmoothedLocation\0"
    "TargetPosition\0"
    "FocusToTarget\0"
    "PrevNodeLocation\0"
    "CurrentNodeLocation\0"
    "Rx\0"
    "Ry\0"
    "Rz\0"
    "FieldOfViewX\0"
    "FieldOfViewY\0"
    "BlendTimer\0"
    "NormalizedTargetFocusDist\0"
    "CorrectionThreshold\0"
    "CutSettingUpFrames\0"
    "CutRequested\0"
    "FocusStabilize\0"
    "CameraBasisSetup\0"
    "BlendingToTarget\0",
    384, 16, C | P | H, k_CAMERA_FOCUS_STABILIZERMembers);

R::MEMBER k_CAMERA_LENSMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("Type", "CAMERA_LENS_TYPE", 160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FocalLength", "float", 164, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FieldOfView", "float", 168, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Framing", "CAMERA_FRAMING", 172, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Justification", "CAMERA_FRAMING_JUSTIFICATION", 176, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BlendTo", "CAMERA_FRAMING_JUSTIFICATION", 180, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Multiplier", "float", 184, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("JustificationBlendTimer", "float", 188, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("LockFraming", "bool32", 192, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Fixed", "bool32", 196, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("JustificationBlendActive", "bool32", 200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MinFocalLength", "float", 204, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxFocalLength", "float", 208, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_LENS = Type(
    "CAMERA_LENS\0"
    "Type\0"
    "FocalLength\0"
    "FieldOfView\0"
    "Framing\0"
    "Justification\0"
    "BlendTo\0"
    "Multiplier\0"
    "JustificationBlendTimer\0"
    "LockFraming\0"
    "Fixed\0"
    "JustificationBlendActive\0"
    "MinFocalLength\0"
    "MaxFocalLength\0",
    224, 16, C | P | H, k_CAMERA_LENSMembers);

R::MEMBER k_CAMERA_LENS_ANIMATORMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("EasingOut", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("FocalLengthInited", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("BlendingToPrevious", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("Animation", "CAMERA_LENS_ANIMATION", 160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 4)),
    Member("Timer", "float", 164, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Multiplier", "float", 168, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EaseOutTimer", "float", 172, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Speed", "float", 176, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EaseIn", "float", 180, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EaseOut", "float", 184, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FieldOfViewMin", "float", 188, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FieldOfViewMax", "float", 192, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FocalLengthMin", "float", 196, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FocalLengthMax", "float", 200, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxDuration", "float", 204, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FocalLengthIn", "float", 208, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("QueuedZoomCounter", "int", 212, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_LENS_ANIMATOR = Type(
    "CAMERA_LENS_ANIMATOR\0"
    "IsActive\0"
    "EasingOut\0"
    "FocalLengthInited\0"
    "BlendingToPrevious\0"
    "Animation\0"
    "Timer\0"
    "Multiplier\0"
    "EaseOutTimer\0"
    "Speed\0"
    "EaseIn\0"
    "EaseOut\0"
    "FieldOfViewMin\0"
    "FieldOfViewMax\0"
    "FocalLengthMin\0"
    "FocalLengthMax\0"
    "MaxDuration\0"
    "FocalLengthIn\0"
    "QueuedZoomCounter\0",
    224, 16, C | P | H, k_CAMERA_LENS_ANIMATORMembers);

R::MEMBER k_CAMERA_LENS_BLENDMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("Type", "CAMERA_BLEND_TYPE", 160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 1)),
    Member("Time", "float", 164, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Duration", "float", 168, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BlendToGameplay", "bool32", 172, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SourceFocalLength", "float", 176, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_LENS_BLEND = Type(
    "CAMERA_LENS_BLEND\0"
    "IsActive\0"
    "Type\0"
    "Time\0"
    "Duration\0"
    "BlendToGameplay\0"
    "SourceFocalLength\0",
    192, 16, C | P | H, k_CAMERA_LENS_BLENDMembers);

R::MEMBER k_CAMERA_LENS_STABILIZERMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CutRequested", "bool32", 164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("FocalLength", "float", 168, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ZoomInSpeed", "float", 172, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ZoomOutSpeed", "float", 176, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TightErrorMin", "float", 180, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TightErrorMax", "float", 184, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("WideErrorMin", "float", 188, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("WideErrorMax", "float", 192, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ZoomInTimer", "float", 196, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ZoomOutTimer", "float", 200, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_LENS_STABILIZER = Type(
    "CAMERA_LENS_STABILIZER\0"
    "IsActive\0"
    "CutRequested\0"
    "FocalLength\0"
    "ZoomInSpeed\0"
    "ZoomOutSpeed\0"
    "TightErrorMin\0"
    "TightErrorMax\0"
    "WideErrorMin\0"
    "WideErrorMax\0"
    "ZoomInTimer\0"
    "ZoomOutTimer\0",
    208, 16, C | P | H, k_CAMERA_LENS_STABILIZERMembers);

R::MEMBER k_CAMERA_BLIMPMembers[] = {
    Member("BlimpCameraTargetType", "CAMERA_BLIMP_TARGET_TYPE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BlimpCameraPitchAngle", "angle", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CurrentBlimpCameraLocation", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("CurrentBlimpCameraFocusLocation", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("TimerForNoise", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_BLIMP = Type(
    "CAMERA_BLIMP\0"
    "BlimpCameraTargetType\0"
    "BlimpCameraPitchAngle\0"
    "CurrentBlimpCameraLocation\0"
    "CurrentBlimpCameraFocusLocation\0"
    "TimerForNoise\0",
    64, 16, C, k_CAMERA_BLIMPMembers);

R::MEMBER k_CAMERA_CLAMPMembers[] = {
    Member("Enabled", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("XMin", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("XMax", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("YMin", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("YMax", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ZMin", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ZMax", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_CLAMP = Type(
    "CAMERA_CLAMP\0"
    "Enabled\0"
    "XMin\0"
    "XMax\0"
    "YMin\0"
    "YMax\0"
    "ZMin\0"
    "ZMax\0",
    28, 4, C, k_CAMERA_CLAMPMembers);

R::MEMBER k_CAMERA_CLAMPERMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_CLAMPER = Type("CAMERA_CLAMPER\0", 160, 16, C | P | H, k_CAMERA_CLAMPERMembers);

R::MEMBER k_CAMERA_COLLISION_STAGEMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("CurrentType", "CAMERA_COLLISION_BEHAVIOR", 160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CollisionInterp", "float", 164, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DeltaInterpSpring", "SPRING_FLOAT", 168, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ActorToIgnore1", "AI_QLX_ACTOR", 192, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ActorToIgnore2", "AI_QLX_ACTOR", 200, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CollisionParameters", "CAMERA_COLLISION_STAGE::__t", 208, 8, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_COLLISION_STAGE = Type(
    "CAMERA_COLLISION_STAGE\0"
    "CurrentType\0"
    "CollisionInterp\0"
    "DeltaInterpSpring\0"
    "AI_QLX_ACTOR\0"
    "ActorToIgnore1\0"
    "AI_QLX_ACTOR\0"
    "ActorToIgnore2\0"
    "CollisionParameters\0",
    224, 16, C | P | H, k_CAMERA_COLLISION_STAGEMembers);

R::MEMBER k_CAMERA_COLLISION_STAGE____tMembers[] = {
    Member("DetectionRadius", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CollidingHeightAdjustment", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_COLLISION_STAGE____t = Type(
    "CAMERA_COLLISION_STAGE::__t\0"
    "DetectionRadius\0"
    "CollidingHeightAdjustment\0",
    8, 4, C, k_CAMERA_COLLISION_STAGE____tMembers);

R::ARRAY kA_CAMERA_COLOR_EFFECTS_0[] = {Dim(2)};
R::ARRAY kA_CAMERA_COLOR_EFFECTS_1[] = {Dim(2)};
R::ARRAY kA_CAMERA_COLOR_EFFECTS_2[] = {Dim(10)};
R::MEMBER k_CAMERA_COLOR_EFFECTSMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("Effects", "CAMERA_COLOR_EFFECTS::EFFECT", 160, 480, R::STRUCT, PUBLIC | ALIGN(4), kA_CAMERA_COLOR_EFFECTS_0,
           1),
    Member("ActiveEffects", "COLOR_FX_TYPE", 1120, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2), kA_CAMERA_COLOR_EFFECTS_1,
           1),
    Member("EditEffect", "u32", 1128, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 0)),
    Member("LetterBoxEnabled", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 3)),
    Member("CutRequested", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 4)),
    Member("SettingsChanged", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 5)),
    Member("UseExistingSettings", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 6)),
    Member("MirrorX", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 7)),
    Member("MirrorY", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 8)),
    Member("MatteActive", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 9)),
    Member("MatteInverted", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 10)),
    Member("MatteBall", "bool32", 1128, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 11)),
    Member("MatteActors", "AI_QLX_ACTOR", 1136, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3), kA_CAMERA_COLOR_EFFECTS_2, 1),
    Member("LetterBoxAspectRatio", "float", 1216, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShotTimer", "float", 1220, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_COLOR_EFFECTS = Type(
    "CAMERA_COLOR_EFFECTS\0"
    "Effects\0"
    "ActiveEffects\0"
    "EditEffect\0"
    "LetterBoxEnabled\0"
    "CutRequested\0"
    "SettingsChanged\0"
    "UseExistingSettings\0"
    "MirrorX\0"
    "MirrorY\0"
    "MatteActive\0"
    "MatteInverted\0"
    "MatteBall\0"
    "AI_QLX_ACTOR\0"
    "MatteActors\0"
    "LetterBoxAspectRatio\0"
    "ShotTimer\0",
    1232, 16, C | P | H, k_CAMERA_COLOR_EFFECTSMembers);

R::MEMBER k_CAMERA_COLOR_EFFECTS__EFFECTMembers[] = {
    Member("ColorFx", "CFX_EFFECT", 0, 448, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("BloomData", "CAMERA_COLOR_EFFECTS::EFFECT::BLOOMDATA", 448, 16, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BlendType", "CAMERA_BLEND_TYPE", 464, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Duration", "float", 468, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_COLOR_EFFECTS__EFFECT = Type(
    "CAMERA_COLOR_EFFECTS::EFFECT\0"
    "ColorFx\0"
    "BloomData\0"
    "BlendType\0"
    "Duration\0",
    480, 16, C, k_CAMERA_COLOR_EFFECTS__EFFECTMembers);

R::MEMBER k_CAMERA_COLOR_EFFECTS__EFFECT__BLOOMDATAMembers[] = {
    Member("Enabled", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Cutoff", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Lift", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Gain", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_COLOR_EFFECTS__EFFECT__BLOOMDATA = Type(
    "CAMERA_COLOR_EFFECTS::EFFECT::BLOOMDATA\0"
    "Enabled\0"
    "Cutoff\0"
    "Lift\0"
    "Gain\0",
    16, 4, C, k_CAMERA_COLOR_EFFECTS__EFFECT__BLOOMDATAMembers);

R::MEMBER k_CAMERA_DEPTH_OF_FIELDMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StorySceneIsActive", "bool32", 164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CutRequested", "bool32", 168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Effect", "DEPTH_OF_FIELD_EFFECT", 172, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SlipTimer", "float", 176, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SlipMagnitude", "float", 180, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SlipDuration", "float", 184, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SlipError", "float", 188, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FocusDistance", "float", 192, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_DEPTH_OF_FIELD = Type(
    "CAMERA_DEPTH_OF_FIELD\0"
    "IsActive\0"
    "StorySceneIsActive\0"
    "CutRequested\0"
    "Effect\0"
    "SlipTimer\0"
    "SlipMagnitude\0"
    "SlipDuration\0"
    "SlipError\0"
    "FocusDistance\0",
    208, 16, C | P | H, k_CAMERA_DEPTH_OF_FIELDMembers);

R::ARRAY kA_CAMERA_DUAL_FOCUS_MONITOR_0[] = {Dim(3, "CAMERA_FOCUS_ORDER")};
R::MEMBER k_CAMERA_DUAL_FOCUS_MONITORMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("Spring", "SPRING", 160, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("CountTimer", "float", 224, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ShotTimer", "float", 228, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsActive", "bool8", 232, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("SubjectValid", "bool8", 233, 1, R::BOOL, UNSIGNED | PUBLIC | ALIGN(0), kA_CAMERA_DUAL_FOCUS_MONITOR_0, 1),
    Member("ZoomMultiplier", "float", 236, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FocusOffset", "float<4>", 240, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("DropTimerThreshold", "float", 256, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("AddTimerThreshold", "float", 260, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ZoomSpeed", "float", 264, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MinLensMultiplier", "float", 268, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScreenBoundaryX", "float", 272, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScreenBoundaryY", "float", 276, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScreenThreshold", "float", 280, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DistanceThreshold", "float", 284, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_DUAL_FOCUS_MONITOR = Type(
    "CAMERA_DUAL_FOCUS_MONITOR\0"
    "Spring\0"
    "CountTimer\0"
    "ShotTimer\0"
    "IsActive\0"
    "SubjectValid\0"
    "ZoomMultiplier\0"
    "FocusOffset\0"
    "DropTimerThreshold\0"
    "AddTimerThreshold\0"
    "ZoomSpeed\0"
    "MinLensMultiplier\0"
    "ScreenBoundaryX\0"
    "ScreenBoundaryY\0"
    "ScreenThreshold\0"
    "DistanceThreshold\0",
    288, 16, C | P | H, k_CAMERA_DUAL_FOCUS_MONITORMembers);

R::MEMBER k_CAMERA_FRAME_OFFSETMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("FrameOffset", "float<4>", 160, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("OffsetSpring", "SPRING", 176, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("UserSpring", "SPRING", 240, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("IsActive", "bool32", 304, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("IsUserControlled", "bool32", 304, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("CutRequested", "bool32", 304, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 2)),
    Member("BlendType", "CAMERA_BLEND_TYPE", 304, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(3, 3)),
    Member("BlendDuration", "float", 308, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BlendTimer", "float", 312, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BlendOffset", "float<4>", 320, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FRAME_OFFSET = Type(
    "CAMERA_FRAME_OFFSET\0"
    "FrameOffset\0"
    "OffsetSpring\0"
    "UserSpring\0"
    "IsActive\0"
    "IsUserControlled\0"
    "CutRequested\0"
    "BlendType\0"
    "BlendDuration\0"
    "BlendTimer\0"
    "BlendOffset\0",
    336, 16, C | P | H, k_CAMERA_FRAME_OFFSETMembers);

R::MEMBER k_CAMERA_FRAME_TRACKINGMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FRAME_TRACKING = Type(
    "CAMERA_FRAME_TRACKING\0"
    "IsActive\0",
    176, 16, C | P | H, k_CAMERA_FRAME_TRACKINGMembers);

R::MEMBER k_CAMERA_GAMEPLAYMembers[] = {
    Base("CAMERA_GAMEPLAY_BASE", 0, 320),
    Member("CameraData", "CAMERA_GAMEPLAY_CAMERA_DATA", 320, 128, R::UNION, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_GAMEPLAY = Type(
    "CAMERA_GAMEPLAY\0"
    "CameraData\0",
    448, 16, C | P | H, k_CAMERA_GAMEPLAYMembers);

R::MEMBER k_CAMERA_GAMEPLAY_BASEMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("Id", "CAMERA_GAMEPLAY_ID", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("Type", "CAMERA_GAMEPLAY_TYPE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("Data", "void", 16, 0, R::VOID, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Info", "CAMERA_GAMEPLAY_INFO", 24, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("DefaultSettings", "CAMERA_GAMEPLAY_SETTINGS", 32, 28, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ActiveSettings", "CAMERA_GAMEPLAY_SETTINGS", 40, 28, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("CutRequested", "bool32", 48, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SpringInitialized", "bool32", 52, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LensSpring", "SPRING_FLOAT", 56, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("LookAtSpring", "SPRING", 80, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("LookFromSpring", "SPRING", 144, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("FocusLocation", "float<4>", 208, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("FocusVelocity", "float<4>", 224, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("CameraPosition", "float<4>", 240, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("CameraUp", "float<4>", 256, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Lens", "float", 272, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("DirectionOfPlay", "u32", 276, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("OffenseDirection", "u32", 276, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("ZoomModeTimer", "float", 280, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ZoomMode", "CAMERA_GAMEPLAY_ZOOM_MODE", 284, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 0)),
    Member("TrackState", "CAMERA_GAMEPLAY_TRACK_STATE", 284, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(16, 16)),
    Member("TrackStateTimer", "float", 288, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TrackStateHold", "float", 292, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TrackStateDelay", "float", 296, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TrackStateDelayTimer", "float", 300, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Roll", "angle", 304, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CurrentGameplayCamera", "CAMERA_GAMEPLAY_INSTANCE_BASE", 312, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_GAMEPLAY_BASE = Type(
    "CAMERA_GAMEPLAY_BASE\0"
    "Id\0"
    "Type\0"
    "Data\0"
    "CAMERA_GAMEPLAY_INFO\0"
    "Info\0"
    "CAMERA_GAMEPLAY_SETTINGS\0"
    "DefaultSettings\0"
    "CAMERA_GAMEPLAY_SETTINGS\0"
    "ActiveSettings\0"
    "CutRequested\0"
    "SpringInitialized\0"
    "LensSpring\0"
    "LookAtSpring\0"
    "LookFromSpring\0"
    "FocusLocation\0"
    "FocusVelocity\0"
    "CameraPosition\0"
    "CameraUp\0"
    "Lens\0"
    "DirectionOfPlay\0"
    "OffenseDirection\0"
    "ZoomModeTimer\0"
    "ZoomMode\0"
    "TrackState\0"
    "TrackStateTimer\0"
    "TrackStateHold\0"
    "TrackStateDelay\0"
    "TrackStateDelayTimer\0"
    "Roll\0"
    "CAMERA_GAMEPLAY_INSTANCE_BASE\0"
    "CurrentGameplayCamera\0",
    320, 16, C | P | D | H, k_CAMERA_GAMEPLAY_BASEMembers);

R::MEMBER k_CAMERA_GAMEPLAY_CAMERA_DATAMembers[] = {
    Member("LockData", "CAMERA_GAMEPLAY_CAMERA_DATA::__t", 0, 128, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_GAMEPLAY_CAMERA_DATA = Type(
    "CAMERA_GAMEPLAY_CAMERA_DATA\0"
    "LockData\0",
    128, 16, C, k_CAMERA_GAMEPLAY_CAMERA_DATAMembers, nullptr, R::UNION);

R::MEMBER k_CAMERA_GAMEPLAY_CAMERA_DATA____tMembers[] = {
    Member("Track", "LOCK_TRACK", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(30, 0)),
    Member("CutSprings", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 30)),
    Member("PitchSpring", "SPRING_ANGULAR", 4, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("YawSpring", "SPRING_ANGULAR", 24, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DistanceSpring", "SPRING_FLOAT", 44, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("TrackSpring", "SPRING", 64, 64, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_GAMEPLAY_CAMERA_DATA____t = Type(
    "CAMERA_GAMEPLAY_CAMERA_DATA::__t\0"
    "Track\0"
    "CutSprings\0"
    "PitchSpring\0"
    "YawSpring\0"
    "DistanceSpring\0"
    "TrackSpring\0",
    128, 16, C, k_CAMERA_GAMEPLAY_CAMERA_DATA____tMembers);

R::ARRAY kA_CAMERA_HANDHELD_EFFECT_0[] = {Dim(256)};
R::MEMBER k_CAMERA_HANDHELD_EFFECTMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("RandomVectors", "CAMERA_HANDHELD_VECTOR3", 160, 6, R::STRUCT, PUBLIC | ALIGN(1),
           kA_CAMERA_HANDHELD_EFFECT_0, 1),
    Member("CameraFrequency", "SPRING_FLOAT", 1696, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("CameraAmplitude", "SPRING_FLOAT", 1716, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ShakeParams", "NOISE_PARAMETERS", 1736, 16, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RollParams", "NOISE_PARAMETERS", 1752, 16, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Timer", "float", 1768, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BlendTimer", "float", 1772, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BlendOffset", "float<4>", 1776, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("BlendRoll", "float", 1792, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsActive", "bool32", 1796, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CurrentSetting", "CAMERA_HANDHELD_SETTING", 1800, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_HANDHELD_EFFECT = Type(
    "CAMERA_HANDHELD_EFFECT\0"
    "RandomVectors\0"
    "CameraFrequency\0"
    "CameraAmplitude\0"
    "ShakeParams\0"
    "RollParams\0"
    "Timer\0"
    "BlendTimer\0"
    "BlendOffset\0"
    "BlendRoll\0"
    "IsActive\0"
    "CurrentSetting\0",
    1808, 16, C | P | H, k_CAMERA_HANDHELD_EFFECTMembers);

R::MEMBER k_CAMERA_HANDHELD_MOCAPMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("WasUsed", "bool32", 164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Timer", "float", 168, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SettingIndex", "int", 172, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Setting", "CAMERA_HANDHELD_MOCAP_SETTINGS", 176, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PositionOffset", "float<4>", 192, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("MocapAniPlayDirection", "int", 208, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("FocusAmplitude", "float", 212, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PositionAmplitude", "float", 216, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_HANDHELD_MOCAP = Type(
    "CAMERA_HANDHELD_MOCAP\0"
    "IsActive\0"
    "WasUsed\0"
    "Timer\0"
    "SettingIndex\0"
    "Setting\0"
    "PositionOffset\0"
    "MocapAniPlayDirection\0"
    "FocusAmplitude\0"
    "PositionAmplitude\0",
    224, 16, C | P | H, k_CAMERA_HANDHELD_MOCAPMembers);

R::MEMBER k_CAMERA_HANDHELD_VECTOR3Members[] = {
    Member("x", "s16", 0, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("y", "s16", 2, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("z", "s16", 4, 2, R::INT, PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_HANDHELD_VECTOR3 = Type(
    "CAMERA_HANDHELD_VECTOR3\0"
    "x\0"
    "y\0"
    "z\0",
    6, 2, C, k_CAMERA_HANDHELD_VECTOR3Members);

R::MEMBER k_CAMERA_HEROMembers[] = {
    Member("Distance", "CAMERA_HERO_DISTANCE_FROM_TARGET", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Angle", "CAMERA_HERO_ANGLE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Side", "CAMERA_HERO_SIDE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Movement", "CAMERA_HERO_MOVEMENT", 12, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("HandheldSetting", "CAMERA_HERO_HANDHELD", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Position", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("DollyDirection", "int", 48, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("DollyStartPoint", "float<4>", 64, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("DollyEndPoint", "float<4>", 80, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("DollyCurrentLocation", "float<4>", 96, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("DollyOffset", "float<4>", 112, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("FocusActor", "ANIMATION_ACTOR", 128, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("NextDistance", "float", 136, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Delta", "float", 140, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OscillationTimer", "float", 144, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HoldTimer", "float", 148, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("PreviousAngleDelta", "float", 152, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HoldCamera", "bool32", 156, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("KeepDistanceConstant", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("NumOscillations", "int", 164, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_HERO = Type(
    "CAMERA_HERO\0"
    "Distance\0"
    "Angle\0"
    "Side\0"
    "Movement\0"
    "HandheldSetting\0"
    "Position\0"
    "DollyDirection\0"
    "DollyStartPoint\0"
    "DollyEndPoint\0"
    "DollyCurrentLocation\0"
    "DollyOffset\0"
    "ANIMATION_ACTOR\0"
    "FocusActor\0"
    "NextDistance\0"
    "Delta\0"
    "OscillationTimer\0"
    "HoldTimer\0"
    "PreviousAngleDelta\0"
    "HoldCamera\0"
    "KeepDistanceConstant\0"
    "NumOscillations\0",
    176, 16, C | H, k_CAMERA_HEROMembers);

R::MEMBER k_CAMERA_INTERVIEWMembers[] = {
    Member("Position", "CAMERA_INTERVIEW_POSITION", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Location", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("LocationSpring", "SPRING", 32, 64, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_INTERVIEW = Type(
    "CAMERA_INTERVIEW\0"
    "Position\0"
    "Location\0"
    "LocationSpring\0",
    96, 16, C, k_CAMERA_INTERVIEWMembers);

R::MEMBER k_CAMERA_MOTION_BLURMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("CutRequested", "bool32", 164, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("BlurScale", "float", 168, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("VelocityX", "float", 172, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("VelocityY", "float", 176, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_MOTION_BLUR = Type(
    "CAMERA_MOTION_BLUR\0"
    "IsActive\0"
    "CutRequested\0"
    "BlurScale\0"
    "VelocityX\0"
    "VelocityY\0",
    192, 16, C | P | H, k_CAMERA_MOTION_BLURMembers);

R::MEMBER k_CAMERA_MOVEMembers[] = {
    Member("CurrentPosition", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("StartPosition", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("TargetPosition", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Duration", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentTime", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("IsActive", "bool32", 56, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_MOVE = Type(
    "CAMERA_MOVE\0"
    "CurrentPosition\0"
    "StartPosition\0"
    "TargetPosition\0"
    "Duration\0"
    "CurrentTime\0"
    "IsActive\0",
    64, 16, C, k_CAMERA_MOVEMembers);

R::MEMBER k_CAMERA_RAILMembers[] = {
    Member("Offset", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Speed", "CAMERA_RAIL_SPEED", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Side", "CAMERA_RAIL_SIDE", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Position", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_RAIL = Type(
    "CAMERA_RAIL\0"
    "Offset\0"
    "Speed\0"
    "Side\0"
    "Position\0",
    32, 16, C, k_CAMERA_RAILMembers);

R::MEMBER k_CAMERA_RELATIVEMembers[] = {
    Member("Offset", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Position", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("MinY", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Lead", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("UseFacing", "bool32", 40, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_RELATIVE = Type(
    "CAMERA_RELATIVE\0"
    "Offset\0"
    "Position\0"
    "MinY\0"
    "Lead\0"
    "UseFacing\0",
    48, 16, C, k_CAMERA_RELATIVEMembers);

R::MEMBER k_CAMERA_SHAKEMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Type", "CAMERA_SHAKE_TYPE", 164, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Magnitude", "float", 168, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Duration", "float", 172, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_SHAKE = Type(
    "CAMERA_SHAKE\0"
    "IsActive\0"
    "Type\0"
    "Magnitude\0"
    "Duration\0",
    176, 16, C | P | H, k_CAMERA_SHAKEMembers);

R::MEMBER k_CAMERA_SPACE_TWEENMembers[] = {
    Member("Active", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Op", "CAMERA_TWEEN_OP", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Edge1Axis", "CAMERA_AXIS", 8, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Edge1Min", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Edge1Max", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Edge2Axis", "CAMERA_AXIS", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Edge2Min", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Edge2Max", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TweenAxis", "CAMERA_AXIS", 32, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("TweenMin", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TweenMid", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("TweenMax", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_SPACE_TWEEN = Type(
    "CAMERA_SPACE_TWEEN\0"
    "Active\0"
    "Op\0"
    "Edge1Axis\0"
    "Edge1Min\0"
    "Edge1Max\0"
    "Edge2Axis\0"
    "Edge2Min\0"
    "Edge2Max\0"
    "TweenAxis\0"
    "TweenMin\0"
    "TweenMid\0"
    "TweenMax\0",
    48, 4, C, k_CAMERA_SPACE_TWEENMembers);

R::MEMBER k_CAMERA_STADIUMMembers[] = {
    Member("Id", "CAMERA_STADIUM_ID", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Parameters", "CAMERA_STADIUM_PARAMETERS", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Position", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Up", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_STADIUM = Type(
    "CAMERA_STADIUM\0"
    "Id\0"
    "CAMERA_STADIUM_PARAMETERS\0"
    "Parameters\0"
    "Position\0"
    "Up\0",
    48, 16, C | H, k_CAMERA_STADIUMMembers);

R::ARRAY kA_CAMERA_SUBJECT_0[] = {Dim(3)};
R::MEMBER k_CAMERA_SUBJECTMembers[] = {
    Member("Target", "CAMERA_TARGET", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Actor", "AI_QLX_ACTOR", 8, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("PlayerData", "PLAYERDATA", 16, 1264, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Character", "ANIMATED_CHARACTER", 24, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("AnmActor", "ANIMATION_ACTOR", 32, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Node", "CAMERA_SUBJECT::CAMERA_SUBJECT_NODE", 48, 32, R::STRUCT, PUBLIC | ALIGN(4), kA_CAMERA_SUBJECT_0, 1),
    Member("Offset", "float<4>", 144, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Lead", "float", 160, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CameraOcclusionTimer", "float", 164, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CameraOcclusionResetTimer", "float", 168, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("JustificationBlendTime", "float", 172, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ActorCorrection", "float", 176, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Location", "float<4>", 192, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Velocity", "float<4>", 208, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_SUBJECT = Type(
    "CAMERA_SUBJECT\0"
    "Target\0"
    "AI_QLX_ACTOR\0"
    "Actor\0"
    "PLAYERDATA\0"
    "PlayerData\0"
    "ANIMATED_CHARACTER\0"
    "Character\0"
    "ANIMATION_ACTOR\0"
    "AnmActor\0"
    "Node\0"
    "Offset\0"
    "Lead\0"
    "CameraOcclusionTimer\0"
    "CameraOcclusionResetTimer\0"
    "JustificationBlendTime\0"
    "ActorCorrection\0"
    "Location\0"
    "Velocity\0",
    224, 16, C | H, k_CAMERA_SUBJECTMembers);

R::MEMBER k_CAMERA_SUBJECT__CAMERA_SUBJECT_NODEMembers[] = {
    Member("Type", "PT_ACTOR_NODE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Weight", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Offset", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_SUBJECT__CAMERA_SUBJECT_NODE = Type(
    "CAMERA_SUBJECT::CAMERA_SUBJECT_NODE\0"
    "Type\0"
    "Weight\0"
    "Offset\0",
    32, 16, C, k_CAMERA_SUBJECT__CAMERA_SUBJECT_NODEMembers);

R::MEMBER k_CAMERA_TEASER_RELATIVEMembers[] = {
    Member("Distance", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("RelativeFacing", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Height", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Position", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_TEASER_RELATIVE = Type(
    "CAMERA_TEASER_RELATIVE\0"
    "Distance\0"
    "RelativeFacing\0"
    "Height\0"
    "Position\0",
    32, 16, C, k_CAMERA_TEASER_RELATIVEMembers);

R::MEMBER k_CAMERA_TUNNELMembers[] = {
    Member("Side", "CAMERA_TUNNEL_SIDE", 0, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Position", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("NewFocus", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("PositionSpring", "SPRING", 48, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("FirstActor", "AI_PLAYER", 112, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("StayPut", "bool32", 120, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SwitchFocus", "bool32", 124, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PathNodeIndex", "int", 128, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("CameraHeight", "float", 132, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_TUNNEL = Type(
    "CAMERA_TUNNEL\0"
    "Side\0"
    "Position\0"
    "NewFocus\0"
    "PositionSpring\0"
    "AI_PLAYER\0"
    "FirstActor\0"
    "StayPut\0"
    "SwitchFocus\0"
    "PathNodeIndex\0"
    "CameraHeight\0",
    144, 16, C | H, k_CAMERA_TUNNELMembers);

R::MEMBER k_CAMERA_USER_CONTROLMembers[] = {
    Base("CAMERA_PIPELINE_STAGE", 0, 160),
    Member("IsActive", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("CutRequested", "bool32", 160, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 1)),
    Member("Controller", "u32", 160, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2) | BITS(28, 2)),
    Member("Mode", "CAMERA_USER_CONTROL_MODE", 160, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(2, 30)),
    Member("MaxAngle", "float", 164, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxVerticalAngle", "float", 168, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("MaxHorizontalAngle", "float", 172, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FocusSpring", "SPRING", 176, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("FocusSpringBenchCam", "SPRING", 240, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("InputX", "SPRING_FLOAT", 304, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("InputY", "SPRING_FLOAT", 324, 20, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SlideOffsetX", "float", 344, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SlideOffsetY", "float", 348, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CurrentDirection", "float<4>", 352, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("OriginalDistance", "float", 368, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ForceInputX", "float", 372, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ForceInputY", "float", 376, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ForwardDirection", "float<4>", 384, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("ClampValues", "CAMERA_CLAMP", 400, 28, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_USER_CONTROL = Type(
    "CAMERA_USER_CONTROL\0"
    "IsActive\0"
    "CutRequested\0"
    "Controller\0"
    "Mode\0"
    "MaxAngle\0"
    "MaxVerticalAngle\0"
    "MaxHorizontalAngle\0"
    "FocusSpring\0"
    "FocusSpringBenchCam\0"
    "InputX\0"
    "InputY\0"
    "SlideOffsetX\0"
    "SlideOffsetY\0"
    "CurrentDirection\0"
    "OriginalDistance\0"
    "ForceInputX\0"
    "ForceInputY\0"
    "ForwardDirection\0"
    "ClampValues\0",
    432, 16, C | P | H, k_CAMERA_USER_CONTROLMembers);

R::MEMBER k_CAMERA_WIREMembers[] = {
    Member("Position", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Zone", "CAMERA_WIRE_ZONE", 16, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Speed", "CAMERA_WIRE_SPEED", 20, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("StopAtEnd", "bool32", 24, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Direction", "int", 28, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("YMin", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("YMax", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_WIRE = Type(
    "CAMERA_WIRE\0"
    "Position\0"
    "Zone\0"
    "Speed\0"
    "StopAtEnd\0"
    "Direction\0"
    "YMin\0"
    "YMax\0",
    48, 16, C, k_CAMERA_WIREMembers);

R::MEMBER k_CFX_EFFECTMembers[] = {
    Member("ColorTone", "CFX_EFFECT::COLOR_TONE", 0, 48, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("BleachBypass", "CFX_EFFECT::BLEACH_BYPASS", 48, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Posterize", "CFX_EFFECT::POSTERIZE", 52, 8, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ColorDesat", "CFX_EFFECT::COLOR_DESAT", 64, 32, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("CameraFlash", "CFX_EFFECT::CAMERA_FLASH", 96, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("DarkenScreen", "CFX_EFFECT::DARKEN_SCREEN", 108, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Grainy", "CFX_EFFECT::GRAINY", 112, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("FilmGrain", "CFX_EFFECT::FILM_GRAIN", 176, 96, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("PostEdge", "CFX_EFFECT::POST_EDGE", 272, 32, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("ColorShift", "CFX_EFFECT::COLOR_SHIFT", 304, 28, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HorBlurVignette", "CFX_EFFECT::H_BLUR_VIGNETTE", 332, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("VirBlurVignette", "CFX_EFFECT::V_BLUR_VIGNETTE", 344, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("HorBlur", "CFX_EFFECT::H_BLUR", 356, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("VerBlur", "CFX_EFFECT::V_BLUR", 368, 12, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("BadTv", "CFX_EFFECT::BAD_TV", 380, 64, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT = Type(
    "CFX_EFFECT\0"
    "ColorTone\0"
    "BleachBypass\0"
    "Posterize\0"
    "ColorDesat\0"
    "CameraFlash\0"
    "DarkenScreen\0"
    "Grainy\0"
    "FilmGrain\0"
    "PostEdge\0"
    "ColorShift\0"
    "HorBlurVignette\0"
    "VirBlurVignette\0"
    "HorBlur\0"
    "VerBlur\0"
    "BadTv\0",
    448, 16, C, k_CFX_EFFECTMembers);

R::MEMBER k_CFX_EFFECT__BAD_TVMembers[] = {
    Member("ColorOffsetRX", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ColorOffsetRY", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ColorOffsetGX", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ColorOffsetGY", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ColorOffsetBX", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ColorOffsetBY", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScrollDir", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScrollSpeed", "float", 28, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScanLineBrightness", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScanLineDistance", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScanLineThickness", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Saturation", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GrainSize", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GrainIntensity", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("WaveRepitition", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("WaveWidth", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__BAD_TV = Type(
    "CFX_EFFECT::BAD_TV\0"
    "ColorOffsetRX\0"
    "ColorOffsetRY\0"
    "ColorOffsetGX\0"
    "ColorOffsetGY\0"
    "ColorOffsetBX\0"
    "ColorOffsetBY\0"
    "ScrollDir\0"
    "ScrollSpeed\0"
    "ScanLineBrightness\0"
    "ScanLineDistance\0"
    "ScanLineThickness\0"
    "Saturation\0"
    "GrainSize\0"
    "GrainIntensity\0"
    "WaveRepitition\0"
    "WaveWidth\0",
    64, 4, C, k_CFX_EFFECT__BAD_TVMembers);

R::MEMBER k_CFX_EFFECT__BLEACH_BYPASSMembers[] = {
    Member("Opacity", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__BLEACH_BYPASS = Type(
    "CFX_EFFECT::BLEACH_BYPASS\0"
    "Opacity\0",
    4, 4, C, k_CFX_EFFECT__BLEACH_BYPASSMembers);

R::MEMBER k_CFX_EFFECT__CAMERA_FLASHMembers[] = {
    Member("Duration", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Lift", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Gain", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__CAMERA_FLASH = Type(
    "CFX_EFFECT::CAMERA_FLASH\0"
    "Duration\0"
    "Lift\0"
    "Gain\0",
    12, 4, C, k_CFX_EFFECT__CAMERA_FLASHMembers);

R::MEMBER k_CFX_EFFECT__COLOR_DESATMembers[] = {
    Member("KeyColor", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("DesatScale", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Threshold", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__COLOR_DESAT = Type(
    "CFX_EFFECT::COLOR_DESAT\0"
    "KeyColor\0"
    "DesatScale\0"
    "Threshold\0",
    32, 16, C, k_CFX_EFFECT__COLOR_DESATMembers);

R::MEMBER k_CFX_EFFECT__COLOR_SHIFTMembers[] = {
    Member("OffsetRX", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OffsetRY", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OffsetGX", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OffsetGY", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OffsetBX", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("OffsetBY", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Vibrate", "float", 24, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__COLOR_SHIFT = Type(
    "CFX_EFFECT::COLOR_SHIFT\0"
    "OffsetRX\0"
    "OffsetRY\0"
    "OffsetGX\0"
    "OffsetGY\0"
    "OffsetBX\0"
    "OffsetBY\0"
    "Vibrate\0",
    28, 4, C, k_CFX_EFFECT__COLOR_SHIFTMembers);

R::MEMBER k_CFX_EFFECT__COLOR_TONEMembers[] = {
    Member("BaseTone", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("StainTone", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Desat", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ToneAmount", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Contrast", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Brightness", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__COLOR_TONE = Type(
    "CFX_EFFECT::COLOR_TONE\0"
    "BaseTone\0"
    "StainTone\0"
    "Desat\0"
    "ToneAmount\0"
    "Contrast\0"
    "Brightness\0",
    48, 16, C, k_CFX_EFFECT__COLOR_TONEMembers);

R::MEMBER k_CFX_EFFECT__DARKEN_SCREENMembers[] = {
    Member("Amount", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__DARKEN_SCREEN = Type(
    "CFX_EFFECT::DARKEN_SCREEN\0"
    "Amount\0",
    4, 4, C, k_CFX_EFFECT__DARKEN_SCREENMembers);

R::MEMBER k_CFX_EFFECT__FILM_GRAINMembers[] = {
    Member("SpeedX", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("SpeedY", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScratchThreshold", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ScratchWidth", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Jitter", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Flash", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("BaseTone", "float<4>", 32, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("StainTone", "float<4>", 48, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Desat", "float", 64, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ToneAmount", "float", 68, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GrainSize", "float", 72, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GrainIntensity", "float", 76, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("VignetteThreshold", "float", 80, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("VignetteGrad", "float", 84, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Contrast", "float", 88, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__FILM_GRAIN = Type(
    "CFX_EFFECT::FILM_GRAIN\0"
    "SpeedX\0"
    "SpeedY\0"
    "ScratchThreshold\0"
    "ScratchWidth\0"
    "Jitter\0"
    "Flash\0"
    "BaseTone\0"
    "StainTone\0"
    "Desat\0"
    "ToneAmount\0"
    "GrainSize\0"
    "GrainIntensity\0"
    "VignetteThreshold\0"
    "VignetteGrad\0"
    "Contrast\0",
    96, 16, C, k_CFX_EFFECT__FILM_GRAINMembers);

R::MEMBER k_CFX_EFFECT__GRAINYMembers[] = {
    Member("BaseTone", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("StainTone", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("GrainSize", "float", 32, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("GrainIntensity", "float", 36, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Desat", "float", 40, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("ToneAmount", "float", 44, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Brightness", "float", 48, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Contrast", "float", 52, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("VignetteThreshold", "float", 56, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("VignetteGrad", "float", 60, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__GRAINY = Type(
    "CFX_EFFECT::GRAINY\0"
    "BaseTone\0"
    "StainTone\0"
    "GrainSize\0"
    "GrainIntensity\0"
    "Desat\0"
    "ToneAmount\0"
    "Brightness\0"
    "Contrast\0"
    "VignetteThreshold\0"
    "VignetteGrad\0",
    64, 16, C, k_CFX_EFFECT__GRAINYMembers);

R::MEMBER k_CFX_EFFECT__H_BLURMembers[] = {
    Member("Taps", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Duration", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Speed", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__H_BLUR = Type(
    "CFX_EFFECT::H_BLUR\0"
    "Taps\0"
    "Duration\0"
    "Speed\0",
    12, 4, C, k_CFX_EFFECT__H_BLURMembers);

R::MEMBER k_CFX_EFFECT__H_BLUR_VIGNETTEMembers[] = {
    Member("Grad", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Threshold", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Mod", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__H_BLUR_VIGNETTE = Type(
    "CFX_EFFECT::H_BLUR_VIGNETTE\0"
    "Grad\0"
    "Threshold\0"
    "Mod\0",
    12, 4, C, k_CFX_EFFECT__H_BLUR_VIGNETTEMembers);

R::MEMBER k_CFX_EFFECT__POSTERIZEMembers[] = {
    Member("Lift", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("NumberOfColors", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__POSTERIZE = Type(
    "CFX_EFFECT::POSTERIZE\0"
    "Lift\0"
    "NumberOfColors\0",
    8, 4, C, k_CFX_EFFECT__POSTERIZEMembers);

R::MEMBER k_CFX_EFFECT__POST_EDGEMembers[] = {
    Member("EdgeThreshold", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FallOff", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("EdgeColor", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__POST_EDGE = Type(
    "CFX_EFFECT::POST_EDGE\0"
    "EdgeThreshold\0"
    "FallOff\0"
    "EdgeColor\0",
    32, 16, C, k_CFX_EFFECT__POST_EDGEMembers);

R::MEMBER k_CFX_EFFECT__V_BLURMembers[] = {
    Member("Taps", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Duration", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Speed", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__V_BLUR = Type(
    "CFX_EFFECT::V_BLUR\0"
    "Taps\0"
    "Duration\0"
    "Speed\0",
    12, 4, C, k_CFX_EFFECT__V_BLURMembers);

R::MEMBER k_CFX_EFFECT__V_BLUR_VIGNETTEMembers[] = {
    Member("Grad", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Threshold", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("Mod", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_CFX_EFFECT__V_BLUR_VIGNETTE = Type(
    "CFX_EFFECT::V_BLUR_VIGNETTE\0"
    "Grad\0"
    "Threshold\0"
    "Mod\0",
    12, 4, C, k_CFX_EFFECT__V_BLUR_VIGNETTEMembers);

R::MEMBER k_NOISE_PARAMETERSMembers[] = {
    Member("NumOctaves", "int", 0, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Persistance", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("StartingFrequency", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("FrequencyIncreaseFactor", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_NOISE_PARAMETERS = Type(
    "NOISE_PARAMETERS\0"
    "NumOctaves\0"
    "Persistance\0"
    "StartingFrequency\0"
    "FrequencyIncreaseFactor\0",
    16, 4, C, k_NOISE_PARAMETERSMembers);

XQREFLECTION_TYPE_REGISTRATION k_PERFORMANCE = EmptyType("PERFORMANCE\0", 384, 1, P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_PERFORMANCE_COMPOSITE_STATE =
    EmptyType("PERFORMANCE_COMPOSITE_STATE\0", 112, 1, P | H);

XQREFLECTION_TYPE_REGISTRATION k_PERFORMANCE_ENSEMBLE = EmptyType("PERFORMANCE_ENSEMBLE\0", 256, 1, P | D | H);

XQREFLECTION_TYPE_REGISTRATION k_PERFORMANCE_STATE = EmptyType("PERFORMANCE_STATE\0", 104, 1, P | H);

XQREFLECTION_TYPE_REGISTRATION k_PERFORMANCE_WITHPRELOAD = EmptyType("PERFORMANCE_WITHPRELOAD\0", 400, 1, P | D | H);

R::MEMBER k_PLAYER_INTRO_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("state", "PLAYER_INTRO_STATE", 64, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("huddleBreakTime", "float", 68, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("huddleStarted", "bool32", 72, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("synchronizing", "bool32", 76, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("synchronized", "bool32", 80, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("waitForDirector", "bool32", 84, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("canSelectSigIntro", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("selectedSigIntroIndex", "int", 92, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_INTRO_COMPONENT = Type(
    "PLAYER_INTRO_COMPONENT\0"
    "state\0"
    "huddleBreakTime\0"
    "huddleStarted\0"
    "synchronizing\0"
    "synchronized\0"
    "waitForDirector\0"
    "canSelectSigIntro\0"
    "selectedSigIntroIndex\0",
    96, 8, P | H, k_PLAYER_INTRO_COMPONENTMembers);

R::MEMBER k_PLAYER_MOTION_SPLINE_DATAMembers[] = {
    Member("dx", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("dy", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("dz", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("lastSplineValue", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("timeInSlide", "float", 16, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("slideDuration", "float", 20, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_MOTION_SPLINE_DATA = Type(
    "PLAYER_MOTION_SPLINE_DATA\0"
    "dx\0"
    "dy\0"
    "dz\0"
    "lastSplineValue\0"
    "timeInSlide\0"
    "slideDuration\0",
    24, 4, C, k_PLAYER_MOTION_SPLINE_DATAMembers);

R::ARRAY kA_VIREDURE_INTRO_DATA_COMPONENT_0[] = {Dim(2)};
R::ARRAY kA_VIREDURE_INTRO_DATA_COMPONENT_1[] = {Dim(3, "PLAYERDATA_TEAM")};
R::MEMBER k_VIREDURE_INTRO_DATA_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("teamSide", "INTRO_SIDE", 64, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2), kA_VIREDURE_INTRO_DATA_COMPONENT_0,
           1),
    Member("lineupCount", "uint", 72, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("introStarted", "bool32", 76, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("squadIntro", "SIG_VIREDURE_SQUAD_INTRO", 80, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2),
           kA_VIREDURE_INTRO_DATA_COMPONENT_1, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_VIREDURE_INTRO_DATA_COMPONENT = Type(
    "VIREDURE_INTRO_DATA_COMPONENT\0"
    "teamSide\0"
    "lineupCount\0"
    "introStarted\0"
    "squadIntro\0",
    96, 8, P | H, k_VIREDURE_INTRO_DATA_COMPONENTMembers);

R::MEMBER k_QUICK_PLAY_COMPONENTMembers[] = {
    Base("AI_SYSTEM_COMPONENT", 0, 64),
    Base("AI_CHECKPOINTABLE", 64, 0),
    Member("QuickPlayData", "QUICK_PLAY_DATA", 64, 208, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_QUICK_PLAY_COMPONENT = Type(
    "QUICK_PLAY_COMPONENT\0"
    "QuickPlayData\0",
    272, 16, P | H, k_QUICK_PLAY_COMPONENTMembers);

R::MEMBER k_QUICK_PLAY_DATAMembers[] = {
    Member("spacing", "SPACING", 0, 144, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("player1", "AI_PLAYER", 144, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("player2", "AI_PLAYER", 152, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("location1", "float<4>", 160, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("location2", "float<4>", 176, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("isoPoint", "SPACING_POINT", 192, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("timeToGiveUpOnQuickPlay", "AI_TIME", 196, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("setup", "bool32", 200, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION k_QUICK_PLAY_DATA = Type(
    "QUICK_PLAY_DATA\0"
    "spacing\0"
    "AI_PLAYER\0"
    "player1\0"
    "AI_PLAYER\0"
    "player2\0"
    "location1\0"
    "location2\0"
    "isoPoint\0"
    "timeToGiveUpOnQuickPlay\0"
    "setup\0",
    208, 16, C | H, k_QUICK_PLAY_DATAMembers);

R::MEMBER k_MULTI_TUNNEL_ANIM_PARAMSMembers[] = {
    Member("StartTime", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("HideOnAnimOver", "bool32", 4, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("UseFloorAdjust", "bool32", 8, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("MarkerName", "string_crc", 12, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("FreezeOnAnimOver", "bool32", 16, 4, R::BOOL, UNSIGNED | PUBLIC | PTR(1) | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION k_MULTI_TUNNEL_ANIM_PARAMS = Type(
    "MULTI_TUNNEL_ANIM_PARAMS\0"
    "StartTime\0"
    "HideOnAnimOver\0"
    "UseFloorAdjust\0"
    "MarkerName\0"
    "FreezeOnAnimOver\0",
    24, 8, C | H, k_MULTI_TUNNEL_ANIM_PARAMSMembers);

R::MEMBER k_COMMENTARY_NOVELTY_ENTRYMembers[] = {
    Member("InUse", "bool32", 0, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("LineType", "COMMENTARY_NOVELTY_LINE_TYPE", 4, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2) | BITS(1, 0)),
    Member("Variation", "u16", 8, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("Line", "u16", 10, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("PlayerTeamId", "s16", 12, 2, R::INT, PUBLIC | ALIGN(1)),
    Member("TimeLeft", "s16", 14, 2, R::INT, PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_COMMENTARY_NOVELTY_ENTRY = Type(
    "COMMENTARY_NOVELTY_ENTRY\0"
    "InUse\0"
    "LineType\0"
    "Variation\0"
    "Line\0"
    "PlayerTeamId\0"
    "TimeLeft\0",
    16, 4, C, k_COMMENTARY_NOVELTY_ENTRYMembers);

R::ARRAY kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_0[] = {Dim(64)};
R::MEMBER k_INGAME_STUDIO_REMOTE_INTERVIEW_TABLEMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("ItemCount", "int", 8, 4, R::INT, PUBLIC | ALIGN(2)),
    Member("Items", "INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM", 12, 132, R::STRUCT, PUBLIC | ALIGN(2),
           kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE = Type(
    "INGAME_STUDIO_REMOTE_INTERVIEW_TABLE\0"
    "ItemCount\0"
    "Items\0",
    8464, 8, C | P | D | H, k_INGAME_STUDIO_REMOTE_INTERVIEW_TABLEMembers);

R::ARRAY kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM_0[] = {Dim(2)};
R::ARRAY kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM_1[] = {Dim(2)};
R::ARRAY kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM_2[] = {Dim(2)};
R::ARRAY kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM_3[] = {Dim(32)};
R::ARRAY kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM_4[] = {Dim(2), Dim(32)};
R::MEMBER k_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEMMembers[] = {
    Member("UID", "string_crc", 0, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuestionText", "string_crc", 4, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("AnswerText", "string_crc", 8, 4, R::STRUCT, PUBLIC | ALIGN(2),
           kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM_0, 1),
    Member("AnswerFollowers", "int", 16, 4, R::INT, PUBLIC | ALIGN(2), kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM_1,
           1),
    Member("AnswerTeammateChemistry", "int", 24, 4, R::INT, PUBLIC | ALIGN(2),
           kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM_2, 1),
    Member("QuestionActor", "string_crc", 32, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("QuestionPerformance", "char8", 36, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0),
           kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM_3, 1),
    Member("AnswerPerformances", "char8", 68, 1, R::CHAR, UNSIGNED | PUBLIC | ALIGN(0),
           kA_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM_4, 2),
};
XQREFLECTION_TYPE_REGISTRATION k_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM = Type(
    "INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM\0"
    "UID\0"
    "QuestionText\0"
    "AnswerText\0"
    "AnswerFollowers\0"
    "AnswerTeammateChemistry\0"
    "QuestionActor\0"
    "QuestionPerformance\0"
    "AnswerPerformances\0",
    132, 4, C, k_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEMMembers);

R::MEMBER k_PRESENTATION_TUNINGMembers[] = {
    Member("Crowd", "PRESENTATION_TUNING::CROWD", 0, 200, R::STRUCT, PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION k_PRESENTATION_TUNING = Type(
    "PRESENTATION_TUNING\0"
    "Crowd\0",
    200, 2, C, k_PRESENTATION_TUNINGMembers);

R::ARRAY kA_PRESENTATION_TUNING__CROWD_0[] = {Dim(20)};
R::MEMBER k_PRESENTATION_TUNING__CROWDMembers[] = {
    Member("LeadTypeData", "PRESENTATION_TUNING::CROWD::LEAD_TYPE_DATA", 0, 10, R::STRUCT, PUBLIC | ALIGN(1),
           kA_PRESENTATION_TUNING__CROWD_0, 1),
};
XQREFLECTION_TYPE_REGISTRATION k_PRESENTATION_TUNING__CROWD = Type(
    "PRESENTATION_TUNING::CROWD\0"
    "LeadTypeData\0",
    200, 2, C, k_PRESENTATION_TUNING__CROWDMembers);

R::MEMBER k_PRESENTATION_TUNING__CROWD__LEAD_TYPE_DATAMembers[] = {
    Member("SecondsLeftInGame", "u16", 0, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("LeadClose", "u8", 2, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LeadGeneric", "u8", 3, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LeadSizable", "u8", 4, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LeadLarge", "u8", 5, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LeadMiracle", "u8", 6, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LeadGameOver", "u8", 7, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("LeadBlowout", "u8", 8, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
};
XQREFLECTION_TYPE_REGISTRATION k_PRESENTATION_TUNING__CROWD__LEAD_TYPE_DATA = Type(
    "PRESENTATION_TUNING::CROWD::LEAD_TYPE_DATA\0"
    "SecondsLeftInGame\0"
    "LeadClose\0"
    "LeadGeneric\0"
    "LeadSizable\0"
    "LeadLarge\0"
    "LeadMiracle\0"
    "LeadGameOver\0"
    "LeadBlowout\0",
    10, 2, C, k_PRESENTATION_TUNING__CROWD__LEAD_TYPE_DATAMembers);

R::MEMBER k_PLAYER_DESCRIPTIONMembers[] = {
    Member("Destination", "PLAYER_SERVER_DESTINATION", 0, 64, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("State", "PLAYER_SERVER_STATE", 64, 4, R::ENUM, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Puid", "u64", 72, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("SpecialMove", "u16", 80, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("IsTurboing", "bool32", 84, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsRTPressed", "bool32", 88, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsControlDir", "bool32", 92, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsSitting", "bool32", 96, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsColliding", "bool32", 100, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("DontSendSpectatorPackets", "bool32", 104, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("IsNearTandemBike", "bool32", 108, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("SlotName", "string_crc", 112, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("SlotIndex", "u8", 116, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("OverallRating", "u8", 117, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayingTeam", "u8", 118, 1, R::INT, UNSIGNED | PUBLIC | ALIGN(0)),
    Member("PlayingTeamIndex", "uint", 120, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("PlayingCourtName", "string_crc", 124, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("PlayingCourtPhysicalCrc", "string_crc", 128, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RemoteActivity", "string_crc", 132, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("ReplayLocal", "matrix", 136, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ReplayWorld", "matrix", 144, 64, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ReplayLeftHand", "ANM_POSE_RESULT", 152, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ReplayRightHand", "ANM_POSE_RESULT", 160, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("ReplayResetCloth", "bool32", 168, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Actor", "AI_QLX_ACTOR", 176, 0, R::STRUCT, PUBLIC | PTR(1) | ALIGN(3)),
    Member("Location", "float<4>", 192, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_DESCRIPTION = Type(
    "PLAYER_DESCRIPTION\0"
    "Destination\0"
    "State\0"
    "Puid\0"
    "SpecialMove\0"
    "IsTurboing\0"
    "IsRTPressed\0"
    "IsControlDir\0"
    "IsSitting\0"
    "IsColliding\0"
    "DontSendSpectatorPackets\0"
    "IsNearTandemBike\0"
    "SlotName\0"
    "SlotIndex\0"
    "OverallRating\0"
    "PlayingTeam\0"
    "PlayingTeamIndex\0"
    "PlayingCourtName\0"
    "PlayingCourtPhysicalCrc\0"
    "RemoteActivity\0"
    "matrix\0"
    "ReplayLocal\0"
    "matrix\0"
    "ReplayWorld\0"
    "ANM_POSE_RESULT\0"
    "ReplayLeftHand\0"
    "ANM_POSE_RESULT\0"
    "ReplayRightHand\0"
    "ReplayResetCloth\0"
    "AI_QLX_ACTOR\0"
    "Actor\0"
    "Location\0",
    208, 16, C | H, k_PLAYER_DESCRIPTIONMembers);

R::ENUMVALUE k_ACTIONREPLAYSValues[] = {Value("ACTIONREPLAYS_OFF", 0), Value("ACTIONREPLAYS_OCCASIONAL", 1),
                                        Value("ACTIONREPLAYS_FREQUENT", 2), Value("ACTIONREPLAYS_ALWAYS", 3)};
XQREFLECTION_TYPE_REGISTRATION k_ACTIONREPLAYS = Enum(
    "ACTIONREPLAYS\0"
    "ACTIONREPLAYS_OFF\0"
    "ACTIONREPLAYS_OCCASIONAL\0"
    "ACTIONREPLAYS_FREQUENT\0"
    "ACTIONREPLAYS_ALWAYS\0",
    4, k_ACTIONREPLAYSValues);

R::ENUMVALUE k_ANNOUNCER_TYPEValues[] = {Value("VALUE_0", 0), Value("VALUE_1", 1)};
XQREFLECTION_TYPE_REGISTRATION k_ANNOUNCER_TYPE = Enum(
    "ANNOUNCER_TYPE\0"
    "VALUE_0\0"
    "VALUE_1\0",
    4, k_ANNOUNCER_TYPEValues);

R::ENUMVALUE k_CAMERA_AXISValues[] = {Value("NONE", 0),   Value("CFLOAT", 1), Value("AXIS_X", 2), Value("AXIS_Y", 3),
                                      Value("AXIS_Z", 4), Value("YAW_X", 5),  Value("YAW_Z", 6)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_AXIS = Enum(
    "CAMERA_AXIS\0"
    "NONE\0"
    "CFLOAT\0"
    "AXIS_X\0"
    "AXIS_Y\0"
    "AXIS_Z\0"
    "YAW_X\0"
    "YAW_Z\0",
    4, k_CAMERA_AXISValues);

R::ENUMVALUE k_CAMERA_BLEND_TYPEValues[] = {
    Value("LINEAR", 0), Value("CONCAVE_UP", 1),          Value("CONCAVE_DOWN", 2),
    Value("SPLINE", 3), Value("QUADRATIC_PIECEWISE", 4), Value("STEP", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_BLEND_TYPE = Enum(
    "CAMERA_BLEND_TYPE\0"
    "LINEAR\0"
    "CONCAVE_UP\0"
    "CONCAVE_DOWN\0"
    "SPLINE\0"
    "QUADRATIC_PIECEWISE\0"
    "STEP\0",
    4, k_CAMERA_BLEND_TYPEValues);

R::ENUMVALUE k_CAMERA_BLIMP_TARGET_TYPEValues[] = {Value("BLIMP_LEFT_CROWD", 0), Value("BLIMP_RIGHT_COURT", 1),
                                                   Value("BLIMP_FORWARD", 2), Value("BLIMP_BACKWARD", 3),
                                                   Value("USE_VD_TARGET", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_BLIMP_TARGET_TYPE = Enum(
    "CAMERA_BLIMP_TARGET_TYPE\0"
    "BLIMP_LEFT_CROWD\0"
    "BLIMP_RIGHT_COURT\0"
    "BLIMP_FORWARD\0"
    "BLIMP_BACKWARD\0"
    "USE_VD_TARGET\0",
    4, k_CAMERA_BLIMP_TARGET_TYPEValues);

R::ENUMVALUE k_CAMERA_COLLISION_BEHAVIORValues[] = {Value("NONE", 0), Value("THIRD_PERSON_CAMERA", 1),
                                                    Value("ACTOR_HIDE", 2), Value("REFREE_HIDE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_COLLISION_BEHAVIOR = Enum(
    "CAMERA_COLLISION_BEHAVIOR\0"
    "NONE\0"
    "THIRD_PERSON_CAMERA\0"
    "ACTOR_HIDE\0"
    "REFREE_HIDE\0",
    4, k_CAMERA_COLLISION_BEHAVIORValues);

R::ENUMVALUE k_CAMERA_FOCUS__LOCK_TYPEValues[] = {Value("NONE", 0), Value("LOCK_EXACTLY", 1),
                                                  Value("LOCK_NO_LESS_THAN", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FOCUS__LOCK_TYPE = Enum(
    "CAMERA_FOCUS::LOCK_TYPE\0"
    "NONE\0"
    "LOCK_EXACTLY\0"
    "LOCK_NO_LESS_THAN\0",
    4, k_CAMERA_FOCUS__LOCK_TYPEValues);

R::ENUMVALUE k_CAMERA_FOCUS_ANIMATIONValues[] = {Value("LINEAR", 0),  Value("PAN_LEFT", 1),  Value("PAN_RIGHT", 2),
                                                 Value("TILT_UP", 3), Value("TILT_DOWN", 4), Value("INVALID", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FOCUS_ANIMATION = Enum(
    "CAMERA_FOCUS_ANIMATION\0"
    "LINEAR\0"
    "PAN_LEFT\0"
    "PAN_RIGHT\0"
    "TILT_UP\0"
    "TILT_DOWN\0"
    "INVALID\0",
    4, k_CAMERA_FOCUS_ANIMATIONValues);

R::ENUMVALUE k_CAMERA_FOCUS_ORDERValues[] = {Value("PRIMARY", 0), Value("SECONDARY", 1), Value("TERNARY", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FOCUS_ORDER = Enum(
    "CAMERA_FOCUS_ORDER\0"
    "PRIMARY\0"
    "SECONDARY\0"
    "TERNARY\0",
    4, k_CAMERA_FOCUS_ORDERValues);

R::ENUMVALUE k_CAMERA_FRAMINGValues[] = {Value("NONE", 0),        Value("EYES", 1),         Value("CLOSE_UP", 2),
                                         Value("HEAD_SHOT", 3),   Value("CHEST_AND_UP", 4), Value("HALF_BODY", 5),
                                         Value("COWBOY", 6),      Value("FULL_BODY", 7),    Value("WIDE", 8),
                                         Value("JERSEY_NAME", 9), Value("JERSEY_LOGO", 10)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FRAMING = Enum(
    "CAMERA_FRAMING\0"
    "NONE\0"
    "EYES\0"
    "CLOSE_UP\0"
    "HEAD_SHOT\0"
    "CHEST_AND_UP\0"
    "HALF_BODY\0"
    "COWBOY\0"
    "FULL_BODY\0"
    "WIDE\0"
    "JERSEY_NAME\0"
    "JERSEY_LOGO\0",
    4, k_CAMERA_FRAMINGValues);

R::ENUMVALUE k_CAMERA_FRAMING_JUSTIFICATIONValues[] = {Value("CENTER", 0), Value("LEFT", 1), Value("RIGHT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_FRAMING_JUSTIFICATION = Enum(
    "CAMERA_FRAMING_JUSTIFICATION\0"
    "CENTER\0"
    "LEFT\0"
    "RIGHT\0",
    4, k_CAMERA_FRAMING_JUSTIFICATIONValues);

R::ENUMVALUE k_CAMERA_GAMEPLAY_TRACK_STATEValues[] = {Value("ACTOR", 0), Value("PASS", 1), Value("SHOT", 2),
                                                      Value("LOOSE", 3), Value("DEAD", 4), Value("COP", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_GAMEPLAY_TRACK_STATE = Enum(
    "CAMERA_GAMEPLAY_TRACK_STATE\0"
    "ACTOR\0"
    "PASS\0"
    "SHOT\0"
    "LOOSE\0"
    "DEAD\0"
    "COP\0",
    4, k_CAMERA_GAMEPLAY_TRACK_STATEValues);

R::ENUMVALUE k_CAMERA_GAMEPLAY_TYPEValues[] = {Value("TV", 0),
                                               Value("ISO", 1),
                                               Value("LOCK", 2),
                                               Value("MULTITWEEN", 3),
                                               Value("TURBO", 4),
                                               Value("COACH", 5),
                                               Value("DYNAMICZOOM", 6),
                                               Value("CM_BENCH", 7),
                                               Value("BROADCAST", 8),
                                               Value("BROADCAST_STADIUM", 9),
                                               Value("FOLLOW", 10),
                                               Value("THIRD_PERSON_CAMERA", 11),
                                               Value("OVER_THE_SHOULDER", 12),
                                               Value("THIRD_PERSON_SHOOTING", 13),
                                               Value("THIRD_PERSON_SHOOTING_ZOOM", 14),
                                               Value("STATIC", 15),
                                               Value("THIRD_PERSON_BASE", 16)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_GAMEPLAY_TYPE = Enum(
    "CAMERA_GAMEPLAY_TYPE\0"
    "TV\0"
    "ISO\0"
    "LOCK\0"
    "MULTITWEEN\0"
    "TURBO\0"
    "COACH\0"
    "DYNAMICZOOM\0"
    "CM_BENCH\0"
    "BROADCAST\0"
    "BROADCAST_STADIUM\0"
    "FOLLOW\0"
    "THIRD_PERSON_CAMERA\0"
    "OVER_THE_SHOULDER\0"
    "THIRD_PERSON_SHOOTING\0"
    "THIRD_PERSON_SHOOTING_ZOOM\0"
    "STATIC\0"
    "THIRD_PERSON_BASE\0",
    4, k_CAMERA_GAMEPLAY_TYPEValues);

R::ENUMVALUE k_CAMERA_GAMEPLAY_ZOOM_MODEValues[] = {Value("DEFAULT", 0), Value("KEY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_GAMEPLAY_ZOOM_MODE = Enum(
    "CAMERA_GAMEPLAY_ZOOM_MODE\0"
    "DEFAULT\0"
    "KEY\0",
    4, k_CAMERA_GAMEPLAY_ZOOM_MODEValues);

R::ENUMVALUE k_CAMERA_HANDHELD_MOCAP_SETTINGSValues[] = {Value("NONE", 0), Value("HANDHELD_1", 1),
                                                         Value("HANDHELD_2", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_HANDHELD_MOCAP_SETTINGS = Enum(
    "CAMERA_HANDHELD_MOCAP_SETTINGS\0"
    "NONE\0"
    "HANDHELD_1\0"
    "HANDHELD_2\0",
    4, k_CAMERA_HANDHELD_MOCAP_SETTINGSValues);

R::ENUMVALUE k_CAMERA_HANDHELD_SETTINGValues[] = {
    Value("GAMEPLAY", 0),          Value("ROBOTIC", 1),          Value("WIRE", 2),
    Value("STATIONARY_HEAVY", 3),  Value("STATIONARY_LIGHT", 4), Value("HANDHELD_STEADY", 5),
    Value("HANDHELD_SHAKY", 6),    Value("HANDHELD_WALKING", 7), Value("HANDHELD_WALKING_STEADY", 8),
    Value("HIGH_EXCITEMENT", 9),   Value("WILD_AND_CRAZY", 10),  Value("CROWD_EXCITEMENT_STATIONARY", 11),
    Value("WINDY_STATIONARY", 12), Value("TRANSPORTATION", 13)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_HANDHELD_SETTING = Enum(
    "CAMERA_HANDHELD_SETTING\0"
    "GAMEPLAY\0"
    "ROBOTIC\0"
    "WIRE\0"
    "STATIONARY_HEAVY\0"
    "STATIONARY_LIGHT\0"
    "HANDHELD_STEADY\0"
    "HANDHELD_SHAKY\0"
    "HANDHELD_WALKING\0"
    "HANDHELD_WALKING_STEADY\0"
    "HIGH_EXCITEMENT\0"
    "WILD_AND_CRAZY\0"
    "CROWD_EXCITEMENT_STATIONARY\0"
    "WINDY_STATIONARY\0"
    "TRANSPORTATION\0",
    4, k_CAMERA_HANDHELD_SETTINGValues);

R::ENUMVALUE k_CAMERA_HERO_ANGLEValues[] = {Value("LOW", 0), Value("MEDIUM", 1), Value("HIGH", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_HERO_ANGLE = Enum(
    "CAMERA_HERO_ANGLE\0"
    "LOW\0"
    "MEDIUM\0"
    "HIGH\0",
    4, k_CAMERA_HERO_ANGLEValues);

R::ENUMVALUE k_CAMERA_HERO_DISTANCE_FROM_TARGETValues[] = {Value("NEAR", 0), Value("MEDIUM", 1), Value("FAR", 2),
                                                           Value("REALLY_FAR", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_HERO_DISTANCE_FROM_TARGET = Enum(
    "CAMERA_HERO_DISTANCE_FROM_TARGET\0"
    "NEAR\0"
    "MEDIUM\0"
    "FAR\0"
    "REALLY_FAR\0",
    4, k_CAMERA_HERO_DISTANCE_FROM_TARGETValues);

R::ENUMVALUE k_CAMERA_HERO_HANDHELDValues[] = {Value("STEADY", 0), Value("SHAKY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_HERO_HANDHELD = Enum(
    "CAMERA_HERO_HANDHELD\0"
    "STEADY\0"
    "SHAKY\0",
    4, k_CAMERA_HERO_HANDHELDValues);

R::ENUMVALUE k_CAMERA_HERO_MOVEMENTValues[] = {Value("NONE", 0), Value("FOLLOW", 1), Value("ORBIT", 2),
                                               Value("DOLLY", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_HERO_MOVEMENT = Enum(
    "CAMERA_HERO_MOVEMENT\0"
    "NONE\0"
    "FOLLOW\0"
    "ORBIT\0"
    "DOLLY\0",
    4, k_CAMERA_HERO_MOVEMENTValues);

R::ENUMVALUE k_CAMERA_HERO_SIDEValues[] = {Value("FRONT", 0), Value("BACK", 1), Value("LEFT", 2), Value("RIGHT", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_HERO_SIDE = Enum(
    "CAMERA_HERO_SIDE\0"
    "FRONT\0"
    "BACK\0"
    "LEFT\0"
    "RIGHT\0",
    4, k_CAMERA_HERO_SIDEValues);

R::ENUMVALUE k_CAMERA_INTERVIEW_POSITIONValues[] = {Value("OVER_THE_SHOULDER", 0), Value("FRONT", 1),
                                                    Value("FRONT_INTERVIEWER", 2), Value("FRONT_INTERVIEWEE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_INTERVIEW_POSITION = Enum(
    "CAMERA_INTERVIEW_POSITION\0"
    "OVER_THE_SHOULDER\0"
    "FRONT\0"
    "FRONT_INTERVIEWER\0"
    "FRONT_INTERVIEWEE\0",
    4, k_CAMERA_INTERVIEW_POSITIONValues);

R::ENUMVALUE k_CAMERA_LENS_ANIMATIONValues[] = {Value("NONE", 0), Value("ZOOM_IN", 1), Value("ZOOM_OUT", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_LENS_ANIMATION = Enum(
    "CAMERA_LENS_ANIMATION\0"
    "NONE\0"
    "ZOOM_IN\0"
    "ZOOM_OUT\0",
    4, k_CAMERA_LENS_ANIMATIONValues);

R::ENUMVALUE k_CAMERA_LENS_TYPEValues[] = {Value("FOCAL_LENGTH", 0), Value("FIELD_OF_VIEW", 1), Value("FRAMING", 2),
                                           Value("GAMEPLAY", 3), Value("TRANSITION", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_LENS_TYPE = Enum(
    "CAMERA_LENS_TYPE\0"
    "FOCAL_LENGTH\0"
    "FIELD_OF_VIEW\0"
    "FRAMING\0"
    "GAMEPLAY\0"
    "TRANSITION\0",
    4, k_CAMERA_LENS_TYPEValues);

R::ENUMVALUE k_CAMERA_POSITION_ANIMATIONValues[] = {
    Value("LINEAR", 0),    Value("CYLINDRICAL", 1), Value("DOLLY_IN", 2),
    Value("DOLLY_OUT", 3), Value("TRACK_LEFT", 4),  Value("TRACK_RIGHT", 5),
    Value("TRACK_UP", 6),  Value("TRACK_DOWN", 7),  Value("ROLL", 8)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_POSITION_ANIMATION = Enum(
    "CAMERA_POSITION_ANIMATION\0"
    "LINEAR\0"
    "CYLINDRICAL\0"
    "DOLLY_IN\0"
    "DOLLY_OUT\0"
    "TRACK_LEFT\0"
    "TRACK_RIGHT\0"
    "TRACK_UP\0"
    "TRACK_DOWN\0"
    "ROLL\0",
    4, k_CAMERA_POSITION_ANIMATIONValues);

R::ENUMVALUE k_CAMERA_POSITION_ANIMATOR__QUEUE_STATEValues[] = {Value("NO_QUEUE", 0), Value("QUEUE_WAITING", 1),
                                                                Value("QUEUE_BLENDING", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_POSITION_ANIMATOR__QUEUE_STATE = Enum(
    "CAMERA_POSITION_ANIMATOR::QUEUE_STATE\0"
    "NO_QUEUE\0"
    "QUEUE_WAITING\0"
    "QUEUE_BLENDING\0",
    4, k_CAMERA_POSITION_ANIMATOR__QUEUE_STATEValues);

R::ENUMVALUE k_CAMERA_RAIL_SIDEValues[] = {Value("NEAR", 0), Value("FAR", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_RAIL_SIDE = Enum(
    "CAMERA_RAIL_SIDE\0"
    "NEAR\0"
    "FAR\0",
    4, k_CAMERA_RAIL_SIDEValues);

R::ENUMVALUE k_CAMERA_RAIL_SPEEDValues[] = {Value("SLOW", 0), Value("MEDIUM", 1), Value("FAST", 2)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_RAIL_SPEED = Enum(
    "CAMERA_RAIL_SPEED\0"
    "SLOW\0"
    "MEDIUM\0"
    "FAST\0",
    4, k_CAMERA_RAIL_SPEEDValues);

R::ENUMVALUE k_CAMERA_SHAKE_TYPEValues[] = {Value("NORMAL", 0)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_SHAKE_TYPE = Enum(
    "CAMERA_SHAKE_TYPE\0"
    "NORMAL\0",
    4, k_CAMERA_SHAKE_TYPEValues);

R::ENUMVALUE k_CAMERA_STADIUM_IDValues[] = {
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
    Value("VALUE_344", 344), Value("VALUE_345", 345), Value("VALUE_346", 346)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_STADIUM_ID = Enum(
    "CAMERA_STADIUM_ID\0"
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
    "VALUE_346\0",
    4, k_CAMERA_STADIUM_IDValues);

R::ENUMVALUE k_CAMERA_TARGETValues[] = {
    Value("VALUE_0", 0),       Value("VALUE_1", 1),       Value("VALUE_2", 2),       Value("VALUE_3", 3),
    Value("VALUE_4", 4),       Value("VALUE_5", 5),       Value("VALUE_6", 6),       Value("VALUE_7", 7),
    Value("VALUE_8", 8),       Value("VALUE_9", 9),       Value("VALUE_10", 10),     Value("VALUE_11", 11),
    Value("VALUE_12", 12),     Value("VALUE_13", 13),     Value("VALUE_14", 14),     Value("VALUE_15", 15),
    Value("VALUE_16", 16),     Value("VALUE_17", 17),     Value("VALUE_18", 18),     Value("VALUE_19", 19),
    Value("VALUE_20", 20),     Value("VALUE_21", 21),     Value("VALUE_22", 22),     Value("VALUE_23", 23),
    Value("VALUE_24", 24),     Value("VALUE_25", 25),     Value("VALUE_26", 26),     Value("VALUE_27", 27),
    Value("VALUE_28", 28),     Value("VALUE_29", 29),     Value("VALUE_30", 30),     Value("VALUE_31", 31),
    Value("VALUE_32", 32),     Value("VALUE_33", 33),     Value("VALUE_34", 34),     Value("VALUE_35", 35),
    Value("VALUE_36", 36),     Value("VALUE_37", 37),     Value("VALUE_38", 38),     Value("VALUE_39", 39),
    Value("VALUE_40", 40),     Value("VALUE_41", 41),     Value("VALUE_42", 42),     Value("VALUE_43", 43),
    Value("VALUE_44", 44),     Value("VALUE_45", 45),     Value("VALUE_46", 46),     Value("VALUE_47", 47),
    Value("VALUE_48", 48),     Value("VALUE_49", 49),     Value("VALUE_50", 50),     Value("VALUE_51", 51),
    Value("VALUE_52", 52),     Value("VALUE_53", 53),     Value("VALUE_54", 54),     Value("VALUE_55", 55),
    Value("VALUE_56", 56),     Value("VALUE_57", 57),     Value("VALUE_58", 58),     Value("VALUE_59", 59),
    Value("VALUE_60", 60),     Value("VALUE_61", 61),     Value("VALUE_62", 62),     Value("VALUE_63", 63),
    Value("VALUE_64", 64),     Value("VALUE_65", 65),     Value("VALUE_66", 66),     Value("VALUE_67", 67),
    Value("VALUE_68", 68),     Value("VALUE_69", 69),     Value("VALUE_70", 70),     Value("VALUE_71", 71),
    Value("VALUE_72", 72),     Value("VALUE_73", 73),     Value("VALUE_74", 74),     Value("VALUE_75", 75),
    Value("VALUE_76", 76),     Value("VALUE_77", 77),     Value("VALUE_78", 78),     Value("VALUE_79", 79),
    Value("VALUE_80", 80),     Value("VALUE_81", 81),     Value("VALUE_82", 82),     Value("VALUE_83", 83),
    Value("VALUE_84", 84),     Value("VALUE_85", 85),     Value("VALUE_86", 86),     Value("VALUE_87", 87),
    Value("VALUE_88", 88),     Value("VALUE_89", 89),     Value("VALUE_90", 90),     Value("VALUE_91", 91),
    Value("VALUE_92", 92),     Value("VALUE_93", 93),     Value("VALUE_94", 94),     Value("VALUE_95", 95),
    Value("VALUE_96", 96),     Value("VALUE_97", 97),     Value("VALUE_98", 98),     Value("VALUE_99", 99),
    Value("VALUE_100", 100),   Value("VALUE_101", 101),   Value("VALUE_102", 102),   Value("VALUE_103", 103),
    Value("VALUE_104", 104),   Value("VALUE_105", 105),   Value("VALUE_106", 106),   Value("VALUE_107", 107),
    Value("VALUE_108", 108),   Value("VALUE_109", 109),   Value("VALUE_110", 110),   Value("VALUE_111", 111),
    Value("VALUE_112", 112),   Value("VALUE_113", 113),   Value("VALUE_114", 114),   Value("VALUE_115", 115),
    Value("VALUE_116", 116),   Value("VALUE_117", 117),   Value("VALUE_118", 118),   Value("VALUE_119", 119),
    Value("VALUE_120", 120),   Value("VALUE_121", 121),   Value("VALUE_122", 122),   Value("VALUE_123", 123),
    Value("VALUE_124", 124),   Value("VALUE_125", 125),   Value("VALUE_126", 126),   Value("VALUE_127", 127),
    Value("VALUE_128", 128),   Value("VALUE_129", 129),   Value("VALUE_130", 130),   Value("VALUE_131", 131),
    Value("VALUE_132", 132),   Value("VALUE_133", 133),   Value("VALUE_134", 134),   Value("VALUE_135", 135),
    Value("VALUE_136", 136),   Value("VALUE_137", 137),   Value("VALUE_138", 138),   Value("VALUE_139", 139),
    Value("VALUE_140", 140),   Value("VALUE_141", 141),   Value("VALUE_142", 142),   Value("VALUE_143", 143),
    Value("VALUE_144", 144),   Value("VALUE_145", 145),   Value("VALUE_146", 146),   Value("VALUE_147", 147),
    Value("VALUE_148", 148),   Value("VALUE_149", 149),   Value("VALUE_150", 150),   Value("VALUE_151", 151),
    Value("VALUE_152", 152),   Value("VALUE_153", 153),   Value("VALUE_154", 154),   Value("VALUE_155", 155),
    Value("VALUE_156", 156),   Value("VALUE_157", 157),   Value("VALUE_158", 158),   Value("VALUE_159", 159),
    Value("VALUE_160", 160),   Value("VALUE_161", 161),   Value("VALUE_162", 162),   Value("VALUE_163", 163),
    Value("VALUE_164", 164),   Value("VALUE_165", 165),   Value("VALUE_166", 166),   Value("VALUE_167", 167),
    Value("VALUE_168", 168),   Value("VALUE_169", 169),   Value("VALUE_170", 170),   Value("VALUE_171", 171),
    Value("VALUE_172", 172),   Value("VALUE_173", 173),   Value("VALUE_174", 174),   Value("VALUE_175", 175),
    Value("VALUE_176", 176),   Value("VALUE_177", 177),   Value("VALUE_178", 178),   Value("VALUE_179", 179),
    Value("VALUE_180", 180),   Value("VALUE_181", 181),   Value("VALUE_182", 182),   Value("VALUE_183", 183),
    Value("VALUE_184", 184),   Value("VALUE_185", 185),   Value("VALUE_186", 186),   Value("VALUE_187", 187),
    Value("VALUE_188", 188),   Value("VALUE_189", 189),   Value("VALUE_190", 190),   Value("VALUE_191", 191),
    Value("VALUE_192", 192),   Value("VALUE_193", 193),   Value("VALUE_194", 194),   Value("VALUE_195", 195),
    Value("VALUE_196", 196),   Value("VALUE_197", 197),   Value("VALUE_198", 198),   Value("VALUE_199", 199),
    Value("VALUE_200", 200),   Value("VALUE_201", 201),   Value("VALUE_202", 202),   Value("VALUE_203", 203),
    Value("VALUE_204", 204),   Value("VALUE_205", 205),   Value("VALUE_206", 206),   Value("VALUE_207", 207),
    Value("VALUE_208", 208),   Value("VALUE_209", 209),   Value("VALUE_210", 210),   Value("VALUE_211", 211),
    Value("VALUE_212", 212),   Value("VALUE_213", 213),   Value("VALUE_214", 214),   Value("VALUE_215", 215),
    Value("VALUE_216", 216),   Value("VALUE_217", 217),   Value("VALUE_218", 218),   Value("VALUE_219", 219),
    Value("VALUE_220", 220),   Value("VALUE_221", 221),   Value("VALUE_222", 222),   Value("VALUE_223", 223),
    Value("VALUE_224", 224),   Value("VALUE_225", 225),   Value("VALUE_226", 226),   Value("VALUE_227", 227),
    Value("VALUE_228", 228),   Value("VALUE_229", 229),   Value("VALUE_230", 230),   Value("VALUE_231", 231),
    Value("VALUE_232", 232),   Value("VALUE_233", 233),   Value("VALUE_234", 234),   Value("VALUE_235", 235),
    Value("VALUE_236", 236),   Value("VALUE_237", 237),   Value("VALUE_238", 238),   Value("VALUE_239", 239),
    Value("VALUE_240", 240),   Value("VALUE_241", 241),   Value("VALUE_242", 242),   Value("VALUE_243", 243),
    Value("VALUE_244", 244),   Value("VALUE_245", 245),   Value("VALUE_246", 246),   Value("VALUE_247", 247),
    Value("VALUE_248", 248),   Value("VALUE_249", 249),   Value("VALUE_250", 250),   Value("VALUE_251", 251),
    Value("VALUE_252", 252),   Value("VALUE_253", 253),   Value("VALUE_254", 254),   Value("VALUE_255", 255),
    Value("VALUE_256", 256),   Value("VALUE_257", 257),   Value("VALUE_258", 258),   Value("VALUE_259", 259),
    Value("VALUE_260", 260),   Value("VALUE_261", 261),   Value("VALUE_262", 262),   Value("VALUE_263", 263),
    Value("VALUE_264", 264),   Value("VALUE_265", 265),   Value("VALUE_266", 266),   Value("VALUE_267", 267),
    Value("VALUE_268", 268),   Value("VALUE_269", 269),   Value("VALUE_270", 270),   Value("VALUE_271", 271),
    Value("VALUE_272", 272),   Value("VALUE_273", 273),   Value("VALUE_274", 274),   Value("VALUE_275", 275),
    Value("VALUE_276", 276),   Value("VALUE_277", 277),   Value("VALUE_278", 278),   Value("VALUE_279", 279),
    Value("VALUE_280", 280),   Value("VALUE_281", 281),   Value("VALUE_282", 282),   Value("VALUE_283", 283),
    Value("VALUE_284", 284),   Value("VALUE_285", 285),   Value("VALUE_286", 286),   Value("VALUE_287", 287),
    Value("VALUE_288", 288),   Value("VALUE_289", 289),   Value("VALUE_290", 290),   Value("VALUE_291", 291),
    Value("VALUE_292", 292),   Value("VALUE_293", 293),   Value("VALUE_294", 294),   Value("VALUE_295", 295),
    Value("VALUE_296", 296),   Value("VALUE_297", 297),   Value("VALUE_298", 298),   Value("VALUE_299", 299),
    Value("VALUE_300", 300),   Value("VALUE_301", 301),   Value("VALUE_302", 302),   Value("VALUE_303", 303),
    Value("VALUE_304", 304),   Value("VALUE_305", 305),   Value("VALUE_306", 306),   Value("VALUE_307", 307),
    Value("VALUE_308", 308),   Value("VALUE_309", 309),   Value("VALUE_310", 310),   Value("VALUE_311", 311),
    Value("VALUE_312", 312),   Value("VALUE_313", 313),   Value("VALUE_314", 314),   Value("VALUE_315", 315),
    Value("VALUE_316", 316),   Value("VALUE_317", 317),   Value("VALUE_318", 318),   Value("VALUE_319", 319),
    Value("VALUE_320", 320),   Value("VALUE_321", 321),   Value("VALUE_322", 322),   Value("VALUE_323", 323),
    Value("VALUE_324", 324),   Value("VALUE_325", 325),   Value("VALUE_326", 326),   Value("VALUE_327", 327),
    Value("VALUE_328", 328),   Value("VALUE_329", 329),   Value("VALUE_330", 330),   Value("VALUE_331", 331),
    Value("VALUE_332", 332),   Value("VALUE_333", 333),   Value("VALUE_334", 334),   Value("VALUE_335", 335),
    Value("VALUE_336", 336),   Value("VALUE_337", 337),   Value("VALUE_338", 338),   Value("VALUE_339", 339),
    Value("VALUE_340", 340),   Value("VALUE_341", 341),   Value("VALUE_342", 342),   Value("VALUE_343", 343),
    Value("VALUE_344", 344),   Value("VALUE_345", 345),   Value("VALUE_346", 346),   Value("VALUE_347", 347),
    Value("VALUE_348", 348),   Value("VALUE_349", 349),   Value("VALUE_350", 350),   Value("VALUE_351", 351),
    Value("VALUE_352", 352),   Value("VALUE_353", 353),   Value("VALUE_354", 354),   Value("VALUE_355", 355),
    Value("VALUE_356", 356),   Value("VALUE_357", 357),   Value("VALUE_358", 358),   Value("VALUE_359", 359),
    Value("VALUE_360", 360),   Value("VALUE_361", 361),   Value("VALUE_362", 362),   Value("VALUE_363", 363),
    Value("VALUE_364", 364),   Value("VALUE_365", 365),   Value("VALUE_366", 366),   Value("VALUE_367", 367),
    Value("VALUE_368", 368),   Value("VALUE_369", 369),   Value("VALUE_370", 370),   Value("VALUE_371", 371),
    Value("VALUE_372", 372),   Value("VALUE_373", 373),   Value("VALUE_374", 374),   Value("VALUE_375", 375),
    Value("VALUE_376", 376),   Value("VALUE_377", 377),   Value("VALUE_378", 378),   Value("VALUE_379", 379),
    Value("VALUE_380", 380),   Value("VALUE_381", 381),   Value("VALUE_382", 382),   Value("VALUE_383", 383),
    Value("VALUE_384", 384),   Value("VALUE_385", 385),   Value("VALUE_386", 386),   Value("VALUE_387", 387),
    Value("VALUE_388", 388),   Value("VALUE_389", 389),   Value("VALUE_390", 390),   Value("VALUE_391", 391),
    Value("VALUE_392", 392),   Value("VALUE_393", 393),   Value("VALUE_394", 394),   Value("VALUE_395", 395),
    Value("VALUE_396", 396),   Value("VALUE_397", 397),   Value("VALUE_398", 398),   Value("VALUE_399", 399),
    Value("VALUE_400", 400),   Value("VALUE_401", 401),   Value("VALUE_402", 402),   Value("VALUE_403", 403),
    Value("VALUE_404", 404),   Value("VALUE_405", 405),   Value("VALUE_406", 406),   Value("VALUE_407", 407),
    Value("VALUE_408", 408),   Value("VALUE_409", 409),   Value("VALUE_410", 410),   Value("VALUE_411", 411),
    Value("VALUE_412", 412),   Value("VALUE_413", 413),   Value("VALUE_414", 414),   Value("VALUE_415", 415),
    Value("VALUE_416", 416),   Value("VALUE_417", 417),   Value("VALUE_418", 418),   Value("VALUE_419", 419),
    Value("VALUE_420", 420),   Value("VALUE_421", 421),   Value("VALUE_422", 422),   Value("VALUE_423", 423),
    Value("VALUE_424", 424),   Value("VALUE_425", 425),   Value("VALUE_426", 426),   Value("VALUE_427", 427),
    Value("VALUE_428", 428),   Value("VALUE_429", 429),   Value("VALUE_430", 430),   Value("VALUE_431", 431),
    Value("VALUE_432", 432),   Value("VALUE_433", 433),   Value("VALUE_434", 434),   Value("VALUE_435", 435),
    Value("VALUE_436", 436),   Value("VALUE_437", 437),   Value("VALUE_438", 438),   Value("VALUE_439", 439),
    Value("VALUE_440", 440),   Value("VALUE_441", 441),   Value("VALUE_442", 442),   Value("VALUE_443", 443),
    Value("VALUE_444", 444),   Value("VALUE_445", 445),   Value("VALUE_446", 446),   Value("VALUE_447", 447),
    Value("VALUE_448", 448),   Value("VALUE_449", 449),   Value("VALUE_450", 450),   Value("VALUE_451", 451),
    Value("VALUE_452", 452),   Value("VALUE_453", 453),   Value("VALUE_454", 454),   Value("VALUE_455", 455),
    Value("VALUE_456", 456),   Value("VALUE_457", 457),   Value("VALUE_458", 458),   Value("VALUE_459", 459),
    Value("VALUE_460", 460),   Value("VALUE_461", 461),   Value("VALUE_462", 462),   Value("VALUE_463", 463),
    Value("VALUE_464", 464),   Value("VALUE_465", 465),   Value("VALUE_466", 466),   Value("VALUE_467", 467),
    Value("VALUE_468", 468),   Value("VALUE_469", 469),   Value("VALUE_470", 470),   Value("VALUE_471", 471),
    Value("VALUE_472", 472),   Value("VALUE_473", 473),   Value("VALUE_474", 474),   Value("VALUE_475", 475),
    Value("VALUE_476", 476),   Value("VALUE_477", 477),   Value("VALUE_478", 478),   Value("VALUE_479", 479),
    Value("VALUE_480", 480),   Value("VALUE_481", 481),   Value("VALUE_482", 482),   Value("VALUE_483", 483),
    Value("VALUE_484", 484),   Value("VALUE_485", 485),   Value("VALUE_486", 486),   Value("VALUE_487", 487),
    Value("VALUE_488", 488),   Value("VALUE_489", 489),   Value("VALUE_490", 490),   Value("VALUE_491", 491),
    Value("VALUE_492", 492),   Value("VALUE_493", 493),   Value("VALUE_494", 494),   Value("VALUE_495", 495),
    Value("VALUE_496", 496),   Value("VALUE_497", 497),   Value("VALUE_498", 498),   Value("VALUE_499", 499),
    Value("VALUE_500", 500),   Value("VALUE_501", 501),   Value("VALUE_502", 502),   Value("VALUE_503", 503),
    Value("VALUE_504", 504),   Value("VALUE_505", 505),   Value("VALUE_506", 506),   Value("VALUE_507", 507),
    Value("VALUE_508", 508),   Value("VALUE_509", 509),   Value("VALUE_510", 510),   Value("VALUE_511", 511),
    Value("VALUE_512", 512),   Value("VALUE_513", 513),   Value("VALUE_514", 514),   Value("VALUE_515", 515),
    Value("VALUE_516", 516),   Value("VALUE_517", 517),   Value("VALUE_518", 518),   Value("VALUE_519", 519),
    Value("VALUE_520", 520),   Value("VALUE_521", 521),   Value("VALUE_522", 522),   Value("VALUE_523", 523),
    Value("VALUE_524", 524),   Value("VALUE_525", 525),   Value("VALUE_526", 526),   Value("VALUE_527", 527),
    Value("VALUE_528", 528),   Value("VALUE_529", 529),   Value("VALUE_530", 530),   Value("VALUE_531", 531),
    Value("VALUE_532", 532),   Value("VALUE_533", 533),   Value("VALUE_534", 534),   Value("VALUE_535", 535),
    Value("VALUE_536", 536),   Value("VALUE_537", 537),   Value("VALUE_538", 538),   Value("VALUE_539", 539),
    Value("VALUE_540", 540),   Value("VALUE_541", 541),   Value("VALUE_542", 542),   Value("VALUE_543", 543),
    Value("VALUE_544", 544),   Value("VALUE_545", 545),   Value("VALUE_546", 546),   Value("VALUE_547", 547),
    Value("VALUE_548", 548),   Value("VALUE_549", 549),   Value("VALUE_550", 550),   Value("VALUE_551", 551),
    Value("VALUE_552", 552),   Value("VALUE_553", 553),   Value("VALUE_554", 554),   Value("VALUE_555", 555),
    Value("VALUE_556", 556),   Value("VALUE_557", 557),   Value("VALUE_558", 558),   Value("VALUE_559", 559),
    Value("VALUE_560", 560),   Value("VALUE_561", 561),   Value("VALUE_562", 562),   Value("VALUE_563", 563),
    Value("VALUE_564", 564),   Value("VALUE_565", 565),   Value("VALUE_566", 566),   Value("VALUE_567", 567),
    Value("VALUE_568", 568),   Value("VALUE_569", 569),   Value("VALUE_570", 570),   Value("VALUE_571", 571),
    Value("VALUE_572", 572),   Value("VALUE_573", 573),   Value("VALUE_574", 574),   Value("VALUE_575", 575),
    Value("VALUE_576", 576),   Value("VALUE_577", 577),   Value("VALUE_578", 578),   Value("VALUE_579", 579),
    Value("VALUE_580", 580),   Value("VALUE_581", 581),   Value("VALUE_582", 582),   Value("VALUE_583", 583),
    Value("VALUE_584", 584),   Value("VALUE_585", 585),   Value("VALUE_586", 586),   Value("VALUE_587", 587),
    Value("VALUE_588", 588),   Value("VALUE_589", 589),   Value("VALUE_590", 590),   Value("VALUE_591", 591),
    Value("VALUE_592", 592),   Value("VALUE_593", 593),   Value("VALUE_594", 594),   Value("VALUE_595", 595),
    Value("VALUE_596", 596),   Value("VALUE_597", 597),   Value("VALUE_598", 598),   Value("VALUE_599", 599),
    Value("VALUE_600", 600),   Value("VALUE_601", 601),   Value("VALUE_602", 602),   Value("VALUE_603", 603),
    Value("VALUE_604", 604),   Value("VALUE_605", 605),   Value("VALUE_606", 606),   Value("VALUE_607", 607),
    Value("VALUE_608", 608),   Value("VALUE_609", 609),   Value("VALUE_610", 610),   Value("VALUE_611", 611),
    Value("VALUE_612", 612),   Value("VALUE_613", 613),   Value("VALUE_614", 614),   Value("VALUE_615", 615),
    Value("VALUE_616", 616),   Value("VALUE_617", 617),   Value("VALUE_618", 618),   Value("VALUE_619", 619),
    Value("VALUE_620", 620),   Value("VALUE_621", 621),   Value("VALUE_622", 622),   Value("VALUE_623", 623),
    Value("VALUE_624", 624),   Value("VALUE_625", 625),   Value("VALUE_626", 626),   Value("VALUE_627", 627),
    Value("VALUE_628", 628),   Value("VALUE_629", 629),   Value("VALUE_630", 630),   Value("VALUE_631", 631),
    Value("VALUE_632", 632),   Value("VALUE_633", 633),   Value("VALUE_634", 634),   Value("VALUE_635", 635),
    Value("VALUE_636", 636),   Value("VALUE_637", 637),   Value("VALUE_638", 638),   Value("VALUE_639", 639),
    Value("VALUE_640", 640),   Value("VALUE_641", 641),   Value("VALUE_642", 642),   Value("VALUE_643", 643),
    Value("VALUE_644", 644),   Value("VALUE_645", 645),   Value("VALUE_646", 646),   Value("VALUE_647", 647),
    Value("VALUE_648", 648),   Value("VALUE_649", 649),   Value("VALUE_650", 650),   Value("VALUE_651", 651),
    Value("VALUE_652", 652),   Value("VALUE_653", 653),   Value("VALUE_654", 654),   Value("VALUE_655", 655),
    Value("VALUE_656", 656),   Value("VALUE_657", 657),   Value("VALUE_658", 658),   Value("VALUE_659", 659),
    Value("VALUE_660", 660),   Value("VALUE_661", 661),   Value("VALUE_662", 662),   Value("VALUE_663", 663),
    Value("VALUE_664", 664),   Value("VALUE_665", 665),   Value("VALUE_666", 666),   Value("VALUE_667", 667),
    Value("VALUE_668", 668),   Value("VALUE_669", 669),   Value("VALUE_670", 670),   Value("VALUE_671", 671),
    Value("VALUE_672", 672),   Value("VALUE_673", 673),   Value("VALUE_674", 674),   Value("VALUE_675", 675),
    Value("VALUE_676", 676),   Value("VALUE_677", 677),   Value("VALUE_678", 678),   Value("VALUE_679", 679),
    Value("VALUE_680", 680),   Value("VALUE_681", 681),   Value("VALUE_682", 682),   Value("VALUE_683", 683),
    Value("VALUE_684", 684),   Value("VALUE_685", 685),   Value("VALUE_686", 686),   Value("VALUE_687", 687),
    Value("VALUE_688", 688),   Value("VALUE_689", 689),   Value("VALUE_690", 690),   Value("VALUE_691", 691),
    Value("VALUE_692", 692),   Value("VALUE_693", 693),   Value("VALUE_694", 694),   Value("VALUE_695", 695),
    Value("VALUE_696", 696),   Value("VALUE_697", 697),   Value("VALUE_698", 698),   Value("VALUE_699", 699),
    Value("VALUE_700", 700),   Value("VALUE_701", 701),   Value("VALUE_702", 702),   Value("VALUE_703", 703),
    Value("VALUE_704", 704),   Value("VALUE_705", 705),   Value("VALUE_706", 706),   Value("VALUE_707", 707),
    Value("VALUE_708", 708),   Value("VALUE_709", 709),   Value("VALUE_710", 710),   Value("VALUE_711", 711),
    Value("VALUE_712", 712),   Value("VALUE_713", 713),   Value("VALUE_714", 714),   Value("VALUE_715", 715),
    Value("VALUE_716", 716),   Value("VALUE_717", 717),   Value("VALUE_718", 718),   Value("VALUE_719", 719),
    Value("VALUE_720", 720),   Value("VALUE_721", 721),   Value("VALUE_722", 722),   Value("VALUE_723", 723),
    Value("VALUE_724", 724),   Value("VALUE_725", 725),   Value("VALUE_726", 726),   Value("VALUE_727", 727),
    Value("VALUE_728", 728),   Value("VALUE_729", 729),   Value("VALUE_730", 730),   Value("VALUE_731", 731),
    Value("VALUE_732", 732),   Value("VALUE_733", 733),   Value("VALUE_734", 734),   Value("VALUE_735", 735),
    Value("VALUE_736", 736),   Value("VALUE_737", 737),   Value("VALUE_738", 738),   Value("VALUE_739", 739),
    Value("VALUE_740", 740),   Value("VALUE_741", 741),   Value("VALUE_742", 742),   Value("VALUE_743", 743),
    Value("VALUE_744", 744),   Value("VALUE_745", 745),   Value("VALUE_746", 746),   Value("VALUE_747", 747),
    Value("VALUE_748", 748),   Value("VALUE_749", 749),   Value("VALUE_750", 750),   Value("VALUE_751", 751),
    Value("VALUE_752", 752),   Value("VALUE_753", 753),   Value("VALUE_754", 754),   Value("VALUE_755", 755),
    Value("VALUE_756", 756),   Value("VALUE_757", 757),   Value("VALUE_758", 758),   Value("VALUE_759", 759),
    Value("VALUE_760", 760),   Value("VALUE_761", 761),   Value("VALUE_762", 762),   Value("VALUE_763", 763),
    Value("VALUE_764", 764),   Value("VALUE_765", 765),   Value("VALUE_766", 766),   Value("VALUE_767", 767),
    Value("VALUE_768", 768),   Value("VALUE_769", 769),   Value("VALUE_770", 770),   Value("VALUE_771", 771),
    Value("VALUE_772", 772),   Value("VALUE_773", 773),   Value("VALUE_774", 774),   Value("VALUE_775", 775),
    Value("VALUE_776", 776),   Value("VALUE_777", 777),   Value("VALUE_778", 778),   Value("VALUE_779", 779),
    Value("VALUE_780", 780),   Value("VALUE_781", 781),   Value("VALUE_782", 782),   Value("VALUE_783", 783),
    Value("VALUE_784", 784),   Value("VALUE_785", 785),   Value("VALUE_786", 786),   Value("VALUE_787", 787),
    Value("VALUE_788", 788),   Value("VALUE_789", 789),   Value("VALUE_790", 790),   Value("VALUE_791", 791),
    Value("VALUE_792", 792),   Value("VALUE_793", 793),   Value("VALUE_794", 794),   Value("VALUE_795", 795),
    Value("VALUE_796", 796),   Value("VALUE_797", 797),   Value("VALUE_798", 798),   Value("VALUE_799", 799),
    Value("VALUE_800", 800),   Value("VALUE_801", 801),   Value("VALUE_802", 802),   Value("VALUE_803", 803),
    Value("VALUE_804", 804),   Value("VALUE_805", 805),   Value("VALUE_806", 806),   Value("VALUE_807", 807),
    Value("VALUE_808", 808),   Value("VALUE_809", 809),   Value("VALUE_810", 810),   Value("VALUE_811", 811),
    Value("VALUE_812", 812),   Value("VALUE_813", 813),   Value("VALUE_814", 814),   Value("VALUE_815", 815),
    Value("VALUE_816", 816),   Value("VALUE_817", 817),   Value("VALUE_818", 818),   Value("VALUE_819", 819),
    Value("VALUE_820", 820),   Value("VALUE_821", 821),   Value("VALUE_822", 822),   Value("VALUE_823", 823),
    Value("VALUE_824", 824),   Value("VALUE_825", 825),   Value("VALUE_826", 826),   Value("VALUE_827", 827),
    Value("VALUE_828", 828),   Value("VALUE_829", 829),   Value("VALUE_830", 830),   Value("VALUE_831", 831),
    Value("VALUE_832", 832),   Value("VALUE_833", 833),   Value("VALUE_834", 834),   Value("VALUE_835", 835),
    Value("VALUE_836", 836),   Value("VALUE_837", 837),   Value("VALUE_838", 838),   Value("VALUE_839", 839),
    Value("VALUE_840", 840),   Value("VALUE_841", 841),   Value("VALUE_842", 842),   Value("VALUE_843", 843),
    Value("VALUE_844", 844),   Value("VALUE_845", 845),   Value("VALUE_846", 846),   Value("VALUE_847", 847),
    Value("VALUE_848", 848),   Value("VALUE_849", 849),   Value("VALUE_850", 850),   Value("VALUE_851", 851),
    Value("VALUE_852", 852),   Value("VALUE_853", 853),   Value("VALUE_854", 854),   Value("VALUE_855", 855),
    Value("VALUE_856", 856),   Value("VALUE_857", 857),   Value("VALUE_858", 858),   Value("VALUE_859", 859),
    Value("VALUE_860", 860),   Value("VALUE_861", 861),   Value("VALUE_862", 862),   Value("VALUE_863", 863),
    Value("VALUE_864", 864),   Value("VALUE_865", 865),   Value("VALUE_866", 866),   Value("VALUE_867", 867),
    Value("VALUE_868", 868),   Value("VALUE_869", 869),   Value("VALUE_870", 870),   Value("VALUE_871", 871),
    Value("VALUE_872", 872),   Value("VALUE_873", 873),   Value("VALUE_874", 874),   Value("VALUE_875", 875),
    Value("VALUE_876", 876),   Value("VALUE_877", 877),   Value("VALUE_878", 878),   Value("VALUE_879", 879),
    Value("VALUE_880", 880),   Value("VALUE_881", 881),   Value("VALUE_882", 882),   Value("VALUE_883", 883),
    Value("VALUE_884", 884),   Value("VALUE_885", 885),   Value("VALUE_886", 886),   Value("VALUE_887", 887),
    Value("VALUE_888", 888),   Value("VALUE_889", 889),   Value("VALUE_890", 890),   Value("VALUE_891", 891),
    Value("VALUE_892", 892),   Value("VALUE_893", 893),   Value("VALUE_894", 894),   Value("VALUE_895", 895),
    Value("VALUE_896", 896),   Value("VALUE_897", 897),   Value("VALUE_898", 898),   Value("VALUE_899", 899),
    Value("VALUE_900", 900),   Value("VALUE_901", 901),   Value("VALUE_902", 902),   Value("VALUE_903", 903),
    Value("VALUE_904", 904),   Value("VALUE_905", 905),   Value("VALUE_906", 906),   Value("VALUE_907", 907),
    Value("VALUE_908", 908),   Value("VALUE_909", 909),   Value("VALUE_910", 910),   Value("VALUE_911", 911),
    Value("VALUE_912", 912),   Value("VALUE_913", 913),   Value("VALUE_914", 914),   Value("VALUE_915", 915),
    Value("VALUE_916", 916),   Value("VALUE_917", 917),   Value("VALUE_918", 918),   Value("VALUE_919", 919),
    Value("VALUE_920", 920),   Value("VALUE_921", 921),   Value("VALUE_922", 922),   Value("VALUE_923", 923),
    Value("VALUE_924", 924),   Value("VALUE_925", 925),   Value("VALUE_926", 926),   Value("VALUE_927", 927),
    Value("VALUE_928", 928),   Value("VALUE_929", 929),   Value("VALUE_930", 930),   Value("VALUE_931", 931),
    Value("VALUE_932", 932),   Value("VALUE_933", 933),   Value("VALUE_934", 934),   Value("VALUE_935", 935),
    Value("VALUE_936", 936),   Value("VALUE_937", 937),   Value("VALUE_938", 938),   Value("VALUE_939", 939),
    Value("VALUE_940", 940),   Value("VALUE_941", 941),   Value("VALUE_942", 942),   Value("VALUE_943", 943),
    Value("VALUE_944", 944),   Value("VALUE_945", 945),   Value("VALUE_946", 946),   Value("VALUE_947", 947),
    Value("VALUE_948", 948),   Value("VALUE_949", 949),   Value("VALUE_950", 950),   Value("VALUE_951", 951),
    Value("VALUE_952", 952),   Value("VALUE_953", 953),   Value("VALUE_954", 954),   Value("VALUE_955", 955),
    Value("VALUE_956", 956),   Value("VALUE_957", 957),   Value("VALUE_958", 958),   Value("VALUE_959", 959),
    Value("VALUE_960", 960),   Value("VALUE_961", 961),   Value("VALUE_962", 962),   Value("VALUE_963", 963),
    Value("VALUE_964", 964),   Value("VALUE_965", 965),   Value("VALUE_966", 966),   Value("VALUE_967", 967),
    Value("VALUE_968", 968),   Value("VALUE_969", 969),   Value("VALUE_970", 970),   Value("VALUE_971", 971),
    Value("VALUE_972", 972),   Value("VALUE_973", 973),   Value("VALUE_974", 974),   Value("VALUE_975", 975),
    Value("VALUE_976", 976),   Value("VALUE_977", 977),   Value("VALUE_978", 978),   Value("VALUE_979", 979),
    Value("VALUE_980", 980),   Value("VALUE_981", 981),   Value("VALUE_982", 982),   Value("VALUE_983", 983),
    Value("VALUE_984", 984),   Value("VALUE_985", 985),   Value("VALUE_986", 986),   Value("VALUE_987", 987),
    Value("VALUE_988", 988),   Value("VALUE_989", 989),   Value("VALUE_990", 990),   Value("VALUE_991", 991),
    Value("VALUE_992", 992),   Value("VALUE_993", 993),   Value("VALUE_994", 994),   Value("VALUE_995", 995),
    Value("VALUE_996", 996),   Value("VALUE_997", 997),   Value("VALUE_998", 998),   Value("VALUE_999", 999),
    Value("VALUE_1000", 1000), Value("VALUE_1001", 1001), Value("VALUE_1002", 1002), Value("VALUE_1003", 1003),
    Value("VALUE_1004", 1004), Value("VALUE_1005", 1005), Value("VALUE_1006", 1006), Value("VALUE_1007", 1007),
    Value("VALUE_1008", 1008), Value("VALUE_1009", 1009), Value("VALUE_1010", 1010), Value("VALUE_1011", 1011),
    Value("VALUE_1012", 1012), Value("VALUE_1013", 1013), Value("VALUE_1014", 1014), Value("VALUE_1015", 1015),
    Value("VALUE_1016", 1016), Value("VALUE_1017", 1017), Value("VALUE_1018", 1018), Value("VALUE_1019", 1019),
    Value("VALUE_1020", 1020), Value("VALUE_1021", 1021), Value("VALUE_1022", 1022), Value("VALUE_1023", 1023),
    Value("VALUE_1024", 1024), Value("VALUE_1025", 1025), Value("VALUE_1026", 1026), Value("VALUE_1027", 1027),
    Value("VALUE_1028", 1028), Value("VALUE_1029", 1029), Value("VALUE_1030", 1030), Value("VALUE_1031", 1031),
    Value("VALUE_1032", 1032), Value("VALUE_1033", 1033), Value("VALUE_1034", 1034), Value("VALUE_1035", 1035),
    Value("VALUE_1036", 1036), Value("VALUE_1037", 1037), Value("VALUE_1038", 1038), Value("VALUE_1039", 1039),
    Value("VALUE_1040", 1040), Value("VALUE_1041", 1041), Value("VALUE_1042", 1042), Value("VALUE_1043", 1043),
    Value("VALUE_1044", 1044), Value("VALUE_1045", 1045), Value("VALUE_1046", 1046), Value("VALUE_1047", 1047),
    Value("VALUE_1048", 1048), Value("VALUE_1049", 1049), Value("VALUE_1050", 1050), Value("VALUE_1051", 1051),
    Value("VALUE_1052", 1052), Value("VALUE_1053", 1053), Value("VALUE_1054", 1054), Value("VALUE_1055", 1055),
    Value("VALUE_1056", 1056), Value("VALUE_1057", 1057), Value("VALUE_1058", 1058), Value("VALUE_1059", 1059),
    Value("VALUE_1060", 1060), Value("VALUE_1061", 1061), Value("VALUE_1062", 1062), Value("VALUE_1063", 1063),
    Value("VALUE_1064", 1064), Value("VALUE_1065", 1065), Value("VALUE_1066", 1066), Value("VALUE_1067", 1067),
    Value("VALUE_1068", 1068), Value("VALUE_1069", 1069), Value("VALUE_1070", 1070), Value("VALUE_1071", 1071),
    Value("VALUE_1072", 1072), Value("VALUE_1073", 1073), Value("VALUE_1074", 1074), Value("VALUE_1075", 1075),
    Value("VALUE_1076", 1076), Value("VALUE_1077", 1077), Value("VALUE_1078", 1078), Value("VALUE_1079", 1079),
    Value("VALUE_1080", 1080), Value("VALUE_1081", 1081), Value("VALUE_1082", 1082), Value("VALUE_1083", 1083),
    Value("VALUE_1084", 1084), Value("VALUE_1085", 1085), Value("VALUE_1086", 1086), Value("VALUE_1087", 1087),
    Value("VALUE_1088", 1088), Value("VALUE_1089", 1089), Value("VALUE_1090", 1090), Value("VALUE_1091", 1091),
    Value("VALUE_1092", 1092), Value("VALUE_1093", 1093), Value("VALUE_1094", 1094), Value("VALUE_1095", 1095),
    Value("VALUE_1096", 1096), Value("VALUE_1097", 1097), Value("VALUE_1098", 1098), Value("VALUE_1099", 1099),
    Value("VALUE_1100", 1100), Value("VALUE_1101", 1101), Value("VALUE_1102", 1102), Value("VALUE_1103", 1103),
    Value("VALUE_1104", 1104), Value("VALUE_1105", 1105), Value("VALUE_1106", 1106), Value("VALUE_1107", 1107),
    Value("VALUE_1108", 1108), Value("VALUE_1109", 1109), Value("VALUE_1110", 1110), Value("VALUE_1111", 1111),
    Value("VALUE_1112", 1112), Value("VALUE_1113", 1113), Value("VALUE_1114", 1114), Value("VALUE_1115", 1115),
    Value("VALUE_1116", 1116), Value("VALUE_1117", 1117), Value("VALUE_1118", 1118), Value("VALUE_1119", 1119),
    Value("VALUE_1120", 1120), Value("VALUE_1121", 1121), Value("VALUE_1122", 1122), Value("VALUE_1123", 1123),
    Value("VALUE_1124", 1124), Value("VALUE_1125", 1125), Value("VALUE_1126", 1126), Value("VALUE_1127", 1127),
    Value("VALUE_1128", 1128), Value("VALUE_1129", 1129), Value("VALUE_1130", 1130), Value("VALUE_1131", 1131),
    Value("VALUE_1132", 1132), Value("VALUE_1133", 1133), Value("VALUE_1134", 1134), Value("VALUE_1135", 1135),
    Value("VALUE_1136", 1136), Value("VALUE_1137", 1137), Value("VALUE_1138", 1138), Value("VALUE_1139", 1139),
    Value("VALUE_1140", 1140), Value("VALUE_1141", 1141), Value("VALUE_1142", 1142), Value("VALUE_1143", 1143),
    Value("VALUE_1144", 1144), Value("VALUE_1145", 1145), Value("VALUE_1146", 1146), Value("VALUE_1147", 1147),
    Value("VALUE_1148", 1148), Value("VALUE_1149", 1149), Value("VALUE_1150", 1150), Value("VALUE_1151", 1151),
    Value("VALUE_1152", 1152), Value("VALUE_1153", 1153), Value("VALUE_1154", 1154), Value("VALUE_1155", 1155),
    Value("VALUE_1156", 1156), Value("VALUE_1157", 1157), Value("VALUE_1158", 1158), Value("VALUE_1159", 1159),
    Value("VALUE_1160", 1160), Value("VALUE_1161", 1161), Value("VALUE_1162", 1162), Value("VALUE_1163", 1163),
    Value("VALUE_1164", 1164), Value("VALUE_1165", 1165), Value("VALUE_1166", 1166), Value("VALUE_1167", 1167),
    Value("VALUE_1168", 1168), Value("VALUE_1169", 1169), Value("VALUE_1170", 1170), Value("VALUE_1171", 1171),
    Value("VALUE_1172", 1172), Value("VALUE_1173", 1173), Value("VALUE_1174", 1174), Value("VALUE_1175", 1175),
    Value("VALUE_1176", 1176), Value("VALUE_1177", 1177), Value("VALUE_1178", 1178), Value("VALUE_1179", 1179),
    Value("VALUE_1180", 1180), Value("VALUE_1181", 1181), Value("VALUE_1182", 1182), Value("VALUE_1183", 1183),
    Value("VALUE_1184", 1184), Value("VALUE_1185", 1185), Value("VALUE_1186", 1186), Value("VALUE_1187", 1187),
    Value("VALUE_1188", 1188), Value("VALUE_1189", 1189), Value("VALUE_1190", 1190), Value("VALUE_1191", 1191),
    Value("VALUE_1192", 1192), Value("VALUE_1193", 1193), Value("VALUE_1194", 1194), Value("VALUE_1195", 1195),
    Value("VALUE_1196", 1196), Value("VALUE_1197", 1197), Value("VALUE_1198", 1198), Value("VALUE_1199", 1199),
    Value("VALUE_1200", 1200), Value("VALUE_1201", 1201), Value("VALUE_1202", 1202), Value("VALUE_1203", 1203),
    Value("VALUE_1204", 1204), Value("VALUE_1205", 1205), Value("VALUE_1206", 1206), Value("VALUE_1207", 1207),
    Value("VALUE_1208", 1208), Value("VALUE_1209", 1209), Value("VALUE_1210", 1210), Value("VALUE_1211", 1211),
    Value("VALUE_1212", 1212), Value("VALUE_1213", 1213), Value("VALUE_1214", 1214), Value("VALUE_1215", 1215),
    Value("VALUE_1216", 1216), Value("VALUE_1217", 1217), Value("VALUE_1218", 1218), Value("VALUE_1219", 1219),
    Value("VALUE_1220", 1220), Value("VALUE_1221", 1221), Value("VALUE_1222", 1222), Value("VALUE_1223", 1223),
    Value("VALUE_1224", 1224), Value("VALUE_1225", 1225), Value("VALUE_1226", 1226), Value("VALUE_1227", 1227),
    Value("VALUE_1228", 1228), Value("VALUE_1229", 1229), Value("VALUE_1230", 1230), Value("VALUE_1231", 1231),
    Value("VALUE_1232", 1232), Value("VALUE_1233", 1233), Value("VALUE_1234", 1234), Value("VALUE_1235", 1235),
    Value("VALUE_1236", 1236), Value("VALUE_1237", 1237), Value("VALUE_1238", 1238), Value("VALUE_1239", 1239),
    Value("VALUE_1240", 1240), Value("VALUE_1241", 1241), Value("VALUE_1242", 1242), Value("VALUE_1243", 1243),
    Value("VALUE_1244", 1244), Value("VALUE_1245", 1245), Value("VALUE_1246", 1246), Value("VALUE_1247", 1247),
    Value("VALUE_1248", 1248), Value("VALUE_1249", 1249), Value("VALUE_1250", 1250), Value("VALUE_1251", 1251),
    Value("VALUE_1252", 1252), Value("VALUE_1253", 1253), Value("VALUE_1254", 1254), Value("VALUE_1255", 1255),
    Value("VALUE_1256", 1256), Value("VALUE_1257", 1257), Value("VALUE_1258", 1258), Value("VALUE_1259", 1259),
    Value("VALUE_1260", 1260), Value("VALUE_1261", 1261), Value("VALUE_1262", 1262), Value("VALUE_1263", 1263),
    Value("VALUE_1264", 1264), Value("VALUE_1265", 1265), Value("VALUE_1266", 1266), Value("VALUE_1267", 1267),
    Value("VALUE_1268", 1268), Value("VALUE_1269", 1269), Value("VALUE_1270", 1270), Value("VALUE_1271", 1271),
    Value("VALUE_1272", 1272), Value("VALUE_1273", 1273), Value("VALUE_1274", 1274), Value("VALUE_1275", 1275),
    Value("VALUE_1276", 1276), Value("VALUE_1277", 1277), Value("VALUE_1278", 1278), Value("VALUE_1279", 1279),
    Value("VALUE_1280", 1280), Value("VALUE_1281", 1281), Value("VALUE_1282", 1282), Value("VALUE_1283", 1283),
    Value("VALUE_1284", 1284), Value("VALUE_1285", 1285), Value("VALUE_1286", 1286), Value("VALUE_1287", 1287),
    Value("VALUE_1288", 1288), Value("VALUE_1289", 1289), Value("VALUE_1290", 1290), Value("VALUE_1291", 1291),
    Value("VALUE_1292", 1292), Value("VALUE_1293", 1293), Value("VALUE_1294", 1294), Value("VALUE_1295", 1295),
    Value("VALUE_1296", 1296), Value("VALUE_1297", 1297), Value("VALUE_1298", 1298), Value("VALUE_1299", 1299),
    Value("VALUE_1300", 1300), Value("VALUE_1301", 1301), Value("VALUE_1302", 1302), Value("VALUE_1303", 1303),
    Value("VALUE_1304", 1304), Value("VALUE_1305", 1305), Value("VALUE_1306", 1306), Value("VALUE_1307", 1307),
    Value("VALUE_1308", 1308), Value("VALUE_1309", 1309), Value("VALUE_1310", 1310), Value("VALUE_1311", 1311),
    Value("VALUE_1312", 1312), Value("VALUE_1313", 1313), Value("VALUE_1314", 1314), Value("VALUE_1315", 1315),
    Value("VALUE_1316", 1316), Value("VALUE_1317", 1317), Value("VALUE_1318", 1318), Value("VALUE_1319", 1319),
    Value("VALUE_1320", 1320), Value("VALUE_1321", 1321), Value("VALUE_1322", 1322), Value("VALUE_1323", 1323),
    Value("VALUE_1324", 1324), Value("VALUE_1325", 1325), Value("VALUE_1326", 1326), Value("VALUE_1327", 1327),
    Value("VALUE_1328", 1328), Value("VALUE_1329", 1329), Value("VALUE_1330", 1330), Value("VALUE_1331", 1331),
    Value("VALUE_1332", 1332), Value("VALUE_1333", 1333), Value("VALUE_1334", 1334), Value("VALUE_1335", 1335),
    Value("VALUE_1336", 1336), Value("VALUE_1337", 1337), Value("VALUE_1338", 1338), Value("VALUE_1339", 1339),
    Value("VALUE_1340", 1340), Value("VALUE_1341", 1341), Value("VALUE_1342", 1342), Value("VALUE_1343", 1343),
    Value("VALUE_1344", 1344), Value("VALUE_1345", 1345), Value("VALUE_1346", 1346), Value("VALUE_1347", 1347),
    Value("VALUE_1348", 1348), Value("VALUE_1349", 1349), Value("VALUE_1350", 1350), Value("VALUE_1351", 1351),
    Value("VALUE_1352", 1352), Value("VALUE_1353", 1353), Value("VALUE_1354", 1354), Value("VALUE_1355", 1355),
    Value("VALUE_1356", 1356), Value("VALUE_1357", 1357), Value("VALUE_1358", 1358), Value("VALUE_1359", 1359),
    Value("VALUE_1360", 1360), Value("VALUE_1361", 1361), Value("VALUE_1362", 1362), Value("VALUE_1363", 1363),
    Value("VALUE_1364", 1364), Value("VALUE_1365", 1365), Value("VALUE_1366", 1366), Value("VALUE_1367", 1367),
    Value("VALUE_1368", 1368), Value("VALUE_1369", 1369), Value("VALUE_1370", 1370), Value("VALUE_1371", 1371),
    Value("VALUE_1372", 1372), Value("VALUE_1373", 1373), Value("VALUE_1374", 1374), Value("VALUE_1375", 1375),
    Value("VALUE_1376", 1376), Value("VALUE_1377", 1377), Value("VALUE_1378", 1378), Value("VALUE_1379", 1379),
    Value("VALUE_1380", 1380), Value("VALUE_1381", 1381), Value("VALUE_1382", 1382), Value("VALUE_1383", 1383),
    Value("VALUE_1384", 1384), Value("VALUE_1385", 1385), Value("VALUE_1386", 1386), Value("VALUE_1387", 1387),
    Value("VALUE_1388", 1388), Value("VALUE_1389", 1389), Value("VALUE_1390", 1390), Value("VALUE_1391", 1391),
    Value("VALUE_1392", 1392), Value("VALUE_1393", 1393), Value("VALUE_1394", 1394), Value("VALUE_1395", 1395),
    Value("VALUE_1396", 1396), Value("VALUE_1397", 1397), Value("VALUE_1398", 1398), Value("VALUE_1399", 1399),
    Value("VALUE_1400", 1400), Value("VALUE_1401", 1401), Value("VALUE_1402", 1402), Value("VALUE_1403", 1403),
    Value("VALUE_1404", 1404), Value("VALUE_1405", 1405), Value("VALUE_1406", 1406), Value("VALUE_1407", 1407),
    Value("VALUE_1408", 1408), Value("VALUE_1409", 1409), Value("VALUE_1410", 1410), Value("VALUE_1411", 1411),
    Value("VALUE_1412", 1412), Value("VALUE_1413", 1413), Value("VALUE_1414", 1414), Value("VALUE_1415", 1415),
    Value("VALUE_1416", 1416), Value("VALUE_1417", 1417), Value("VALUE_1418", 1418), Value("VALUE_1419", 1419),
    Value("VALUE_1420", 1420), Value("VALUE_1421", 1421), Value("VALUE_1422", 1422), Value("VALUE_1423", 1423),
    Value("VALUE_1424", 1424), Value("VALUE_1425", 1425), Value("VALUE_1426", 1426), Value("VALUE_1427", 1427),
    Value("VALUE_1428", 1428), Value("VALUE_1429", 1429), Value("VALUE_1430", 1430), Value("VALUE_1431", 1431),
    Value("VALUE_1432", 1432), Value("VALUE_1433", 1433), Value("VALUE_1434", 1434), Value("VALUE_1435", 1435),
    Value("VALUE_1436", 1436), Value("VALUE_1437", 1437), Value("VALUE_1438", 1438), Value("VALUE_1439", 1439),
    Value("VALUE_1440", 1440), Value("VALUE_1441", 1441), Value("VALUE_1442", 1442), Value("VALUE_1443", 1443),
    Value("VALUE_1444", 1444), Value("VALUE_1445", 1445), Value("VALUE_1446", 1446), Value("VALUE_1447", 1447),
    Value("VALUE_1448", 1448), Value("VALUE_1449", 1449), Value("VALUE_1450", 1450), Value("VALUE_1451", 1451),
    Value("VALUE_1452", 1452), Value("VALUE_1453", 1453), Value("VALUE_1454", 1454), Value("VALUE_1455", 1455),
    Value("VALUE_1456", 1456), Value("VALUE_1457", 1457), Value("VALUE_1458", 1458), Value("VALUE_1459", 1459),
    Value("VALUE_1460", 1460), Value("VALUE_1461", 1461), Value("VALUE_1462", 1462), Value("VALUE_1463", 1463),
    Value("VALUE_1464", 1464), Value("VALUE_1465", 1465), Value("VALUE_1466", 1466), Value("VALUE_1467", 1467),
    Value("VALUE_1468", 1468), Value("VALUE_1469", 1469), Value("VALUE_1470", 1470), Value("VALUE_1471", 1471),
    Value("VALUE_1472", 1472), Value("VALUE_1473", 1473), Value("VALUE_1474", 1474), Value("VALUE_1475", 1475),
    Value("VALUE_1476", 1476), Value("VALUE_1477", 1477), Value("VALUE_1478", 1478), Value("VALUE_1479", 1479),
    Value("VALUE_1480", 1480), Value("VALUE_1481", 1481), Value("VALUE_1482", 1482), Value("VALUE_1483", 1483),
    Value("VALUE_1484", 1484), Value("VALUE_1485", 1485), Value("VALUE_1486", 1486), Value("VALUE_1487", 1487),
    Value("VALUE_1488", 1488), Value("VALUE_1489", 1489), Value("VALUE_1490", 1490), Value("VALUE_1491", 1491),
    Value("VALUE_1492", 1492), Value("VALUE_1493", 1493), Value("VALUE_1494", 1494), Value("VALUE_1495", 1495),
    Value("VALUE_1496", 1496), Value("VALUE_1497", 1497), Value("VALUE_1498", 1498), Value("VALUE_1499", 1499),
    Value("VALUE_1500", 1500), Value("VALUE_1501", 1501), Value("VALUE_1502", 1502), Value("VALUE_1503", 1503),
    Value("VALUE_1504", 1504), Value("VALUE_1505", 1505), Value("VALUE_1506", 1506), Value("VALUE_1507", 1507),
    Value("VALUE_1508", 1508), Value("VALUE_1509", 1509), Value("VALUE_1510", 1510), Value("VALUE_1511", 1511),
    Value("VALUE_1512", 1512), Value("VALUE_1513", 1513), Value("VALUE_1514", 1514), Value("VALUE_1515", 1515),
    Value("VALUE_1516", 1516), Value("VALUE_1517", 1517), Value("VALUE_1518", 1518), Value("VALUE_1519", 1519),
    Value("VALUE_1520", 1520), Value("VALUE_1521", 1521), Value("VALUE_1522", 1522), Value("VALUE_1523", 1523),
    Value("VALUE_1524", 1524), Value("VALUE_1525", 1525), Value("VALUE_1526", 1526), Value("VALUE_1527", 1527),
    Value("VALUE_1528", 1528), Value("VALUE_1529", 1529), Value("VALUE_1530", 1530), Value("VALUE_1531", 1531),
    Value("VALUE_1532", 1532), Value("VALUE_1533", 1533), Value("VALUE_1534", 1534), Value("VALUE_1535", 1535),
    Value("VALUE_1536", 1536), Value("VALUE_1537", 1537), Value("VALUE_1538", 1538), Value("VALUE_1539", 1539),
    Value("VALUE_1540", 1540), Value("VALUE_1541", 1541), Value("VALUE_1542", 1542), Value("VALUE_1543", 1543),
    Value("VALUE_1544", 1544), Value("VALUE_1545", 1545), Value("VALUE_1546", 1546), Value("VALUE_1547", 1547),
    Value("VALUE_1548", 1548), Value("VALUE_1549", 1549), Value("VALUE_1550", 1550), Value("VALUE_1551", 1551),
    Value("VALUE_1552", 1552), Value("VALUE_1553", 1553), Value("VALUE_1554", 1554), Value("VALUE_1555", 1555),
    Value("VALUE_1556", 1556), Value("VALUE_1557", 1557), Value("VALUE_1558", 1558), Value("VALUE_1559", 1559),
    Value("VALUE_1560", 1560), Value("VALUE_1561", 1561), Value("VALUE_1562", 1562), Value("VALUE_1563", 1563),
    Value("VALUE_1564", 1564), Value("VALUE_1565", 1565), Value("VALUE_1566", 1566), Value("VALUE_1567", 1567),
    Value("VALUE_1568", 1568), Value("VALUE_1569", 1569), Value("VALUE_1570", 1570), Value("VALUE_1571", 1571),
    Value("VALUE_1572", 1572), Value("VALUE_1573", 1573), Value("VALUE_1574", 1574), Value("VALUE_1575", 1575),
    Value("VALUE_1576", 1576), Value("VALUE_1577", 1577), Value("VALUE_1578", 1578), Value("VALUE_1579", 1579),
    Value("VALUE_1580", 1580), Value("VALUE_1581", 1581), Value("VALUE_1582", 1582), Value("VALUE_1583", 1583),
    Value("VALUE_1584", 1584), Value("VALUE_1585", 1585), Value("VALUE_1586", 1586), Value("VALUE_1587", 1587),
    Value("VALUE_1588", 1588), Value("VALUE_1589", 1589), Value("VALUE_1590", 1590), Value("VALUE_1591", 1591),
    Value("VALUE_1592", 1592), Value("VALUE_1593", 1593), Value("VALUE_1594", 1594), Value("VALUE_1595", 1595),
    Value("VALUE_1596", 1596), Value("VALUE_1597", 1597), Value("VALUE_1598", 1598), Value("VALUE_1599", 1599),
    Value("VALUE_1600", 1600), Value("VALUE_1601", 1601), Value("VALUE_1602", 1602), Value("VALUE_1603", 1603),
    Value("VALUE_1604", 1604), Value("VALUE_1605", 1605), Value("VALUE_1606", 1606), Value("VALUE_1607", 1607),
    Value("VALUE_1608", 1608), Value("VALUE_1609", 1609), Value("VALUE_1610", 1610), Value("VALUE_1611", 1611),
    Value("VALUE_1612", 1612), Value("VALUE_1613", 1613), Value("VALUE_1614", 1614), Value("VALUE_1615", 1615),
    Value("VALUE_1616", 1616), Value("VALUE_1617", 1617), Value("VALUE_1618", 1618), Value("VALUE_1619", 1619),
    Value("VALUE_1620", 1620), Value("VALUE_1621", 1621), Value("VALUE_1622", 1622), Value("VALUE_1623", 1623),
    Value("VALUE_1624", 1624), Value("VALUE_1625", 1625), Value("VALUE_1626", 1626), Value("VALUE_1627", 1627),
    Value("VALUE_1628", 1628), Value("VALUE_1629", 1629), Value("VALUE_1630", 1630), Value("VALUE_1631", 1631),
    Value("VALUE_1632", 1632), Value("VALUE_1633", 1633), Value("VALUE_1634", 1634), Value("VALUE_1635", 1635),
    Value("VALUE_1636", 1636), Value("VALUE_1637", 1637), Value("VALUE_1638", 1638), Value("VALUE_1639", 1639),
    Value("VALUE_1640", 1640), Value("VALUE_1641", 1641), Value("VALUE_1642", 1642), Value("VALUE_1643", 1643),
    Value("VALUE_1644", 1644), Value("VALUE_1645", 1645), Value("VALUE_1646", 1646), Value("VALUE_1647", 1647),
    Value("VALUE_1648", 1648), Value("VALUE_1649", 1649), Value("VALUE_1650", 1650), Value("VALUE_1651", 1651),
    Value("VALUE_1652", 1652), Value("VALUE_1653", 1653), Value("VALUE_1654", 1654), Value("VALUE_1655", 1655),
    Value("VALUE_1656", 1656), Value("VALUE_1657", 1657), Value("VALUE_1658", 1658), Value("VALUE_1659", 1659),
    Value("VALUE_1660", 1660), Value("VALUE_1661", 1661), Value("VALUE_1662", 1662), Value("VALUE_1663", 1663),
    Value("VALUE_1664", 1664), Value("VALUE_1665", 1665), Value("VALUE_1666", 1666), Value("VALUE_1667", 1667),
    Value("VALUE_1668", 1668), Value("VALUE_1669", 1669), Value("VALUE_1670", 1670), Value("VALUE_1671", 1671),
    Value("VALUE_1672", 1672), Value("VALUE_1673", 1673), Value("VALUE_1674", 1674), Value("VALUE_1675", 1675),
    Value("VALUE_1676", 1676), Value("VALUE_1677", 1677), Value("VALUE_1678", 1678), Value("VALUE_1679", 1679),
    Value("VALUE_1680", 1680), Value("VALUE_1681", 1681), Value("VALUE_1682", 1682), Value("VALUE_1683", 1683),
    Value("VALUE_1684", 1684), Value("VALUE_1685", 1685), Value("VALUE_1686", 1686), Value("VALUE_1687", 1687),
    Value("VALUE_1688", 1688), Value("VALUE_1689", 1689), Value("VALUE_1690", 1690), Value("VALUE_1691", 1691),
    Value("VALUE_1692", 1692), Value("VALUE_1693", 1693), Value("VALUE_1694", 1694), Value("VALUE_1695", 1695),
    Value("VALUE_1696", 1696), Value("VALUE_1697", 1697), Value("VALUE_1698", 1698), Value("VALUE_1699", 1699),
    Value("VALUE_1700", 1700), Value("VALUE_1701", 1701), Value("VALUE_1702", 1702), Value("VALUE_1703", 1703),
    Value("VALUE_1704", 1704), Value("VALUE_1705", 1705), Value("VALUE_1706", 1706), Value("VALUE_1707", 1707),
    Value("VALUE_1708", 1708), Value("VALUE_1709", 1709), Value("VALUE_1710", 1710), Value("VALUE_1711", 1711),
    Value("VALUE_1712", 1712), Value("VALUE_1713", 1713), Value("VALUE_1714", 1714), Value("VALUE_1715", 1715),
    Value("VALUE_1716", 1716), Value("VALUE_1717", 1717), Value("VALUE_1718", 1718), Value("VALUE_1719", 1719),
    Value("VALUE_1720", 1720), Value("VALUE_1721", 1721), Value("VALUE_1722", 1722), Value("VALUE_1723", 1723),
    Value("VALUE_1724", 1724), Value("VALUE_1725", 1725), Value("VALUE_1726", 1726), Value("VALUE_1727", 1727),
    Value("VALUE_1728", 1728), Value("VALUE_1729", 1729), Value("VALUE_1730", 1730), Value("VALUE_1731", 1731),
    Value("VALUE_1732", 1732), Value("VALUE_1733", 1733), Value("VALUE_1734", 1734), Value("VALUE_1735", 1735),
    Value("VALUE_1736", 1736), Value("VALUE_1737", 1737), Value("VALUE_1738", 1738), Value("VALUE_1739", 1739),
    Value("VALUE_1740", 1740), Value("VALUE_1741", 1741), Value("VALUE_1742", 1742), Value("VALUE_1743", 1743),
    Value("VALUE_1744", 1744), Value("VALUE_1745", 1745), Value("VALUE_1746", 1746), Value("VALUE_1747", 1747),
    Value("VALUE_1748", 1748), Value("VALUE_1749", 1749), Value("VALUE_1750", 1750), Value("VALUE_1751", 1751),
    Value("VALUE_1752", 1752), Value("VALUE_1753", 1753), Value("VALUE_1754", 1754), Value("VALUE_1755", 1755),
    Value("VALUE_1756", 1756), Value("VALUE_1757", 1757), Value("VALUE_1758", 1758), Value("VALUE_1759", 1759),
    Value("VALUE_1760", 1760), Value("VALUE_1761", 1761), Value("VALUE_1762", 1762), Value("VALUE_1763", 1763),
    Value("VALUE_1764", 1764), Value("VALUE_1765", 1765), Value("VALUE_1766", 1766), Value("VALUE_1767", 1767),
    Value("VALUE_1768", 1768), Value("VALUE_1769", 1769), Value("VALUE_1770", 1770), Value("VALUE_1771", 1771),
    Value("VALUE_1772", 1772), Value("VALUE_1773", 1773), Value("VALUE_1774", 1774), Value("VALUE_1775", 1775),
    Value("VALUE_1776", 1776), Value("VALUE_1777", 1777), Value("VALUE_1778", 1778), Value("VALUE_1779", 1779),
    Value("VALUE_1780", 1780), Value("VALUE_1781", 1781), Value("VALUE_1782", 1782), Value("VALUE_1783", 1783),
    Value("VALUE_1784", 1784), Value("VALUE_1785", 1785), Value("VALUE_1786", 1786), Value("VALUE_1787", 1787),
    Value("VALUE_1788", 1788), Value("VALUE_1789", 1789), Value("VALUE_1790", 1790), Value("VALUE_1791", 1791),
    Value("VALUE_1792", 1792), Value("VALUE_1793", 1793), Value("VALUE_1794", 1794), Value("VALUE_1795", 1795),
    Value("VALUE_1796", 1796), Value("VALUE_1797", 1797), Value("VALUE_1798", 1798), Value("VALUE_1799", 1799),
    Value("VALUE_1800", 1800), Value("VALUE_1801", 1801), Value("VALUE_1802", 1802), Value("VALUE_1803", 1803),
    Value("VALUE_1804", 1804), Value("VALUE_1805", 1805), Value("VALUE_1806", 1806), Value("VALUE_1807", 1807),
    Value("VALUE_1808", 1808), Value("VALUE_1809", 1809), Value("VALUE_1810", 1810), Value("VALUE_1811", 1811),
    Value("VALUE_1812", 1812), Value("VALUE_1813", 1813), Value("VALUE_1814", 1814), Value("VALUE_1815", 1815),
    Value("VALUE_1816", 1816), Value("VALUE_1817", 1817), Value("VALUE_1818", 1818), Value("VALUE_1819", 1819),
    Value("VALUE_1820", 1820), Value("VALUE_1821", 1821), Value("VALUE_1822", 1822), Value("VALUE_1823", 1823),
    Value("VALUE_1824", 1824), Value("VALUE_1825", 1825), Value("VALUE_1826", 1826), Value("VALUE_1827", 1827),
    Value("VALUE_1828", 1828), Value("VALUE_1829", 1829), Value("VALUE_1830", 1830), Value("VALUE_1831", 1831),
    Value("VALUE_1832", 1832), Value("VALUE_1833", 1833), Value("VALUE_1834", 1834), Value("VALUE_1835", 1835),
    Value("VALUE_1836", 1836), Value("VALUE_1837", 1837), Value("VALUE_1838", 1838), Value("VALUE_1839", 1839),
    Value("VALUE_1840", 1840), Value("VALUE_1841", 1841), Value("VALUE_1842", 1842), Value("VALUE_1843", 1843),
    Value("VALUE_1844", 1844), Value("VALUE_1845", 1845), Value("VALUE_1846", 1846), Value("VALUE_1847", 1847),
    Value("VALUE_1848", 1848), Value("VALUE_1849", 1849), Value("VALUE_1850", 1850), Value("VALUE_1851", 1851),
    Value("VALUE_1852", 1852), Value("VALUE_1853", 1853), Value("VALUE_1854", 1854), Value("VALUE_1855", 1855),
    Value("VALUE_1856", 1856), Value("VALUE_1857", 1857), Value("VALUE_1858", 1858), Value("VALUE_1859", 1859),
    Value("VALUE_1860", 1860), Value("VALUE_1861", 1861), Value("VALUE_1862", 1862), Value("VALUE_1863", 1863),
    Value("VALUE_1864", 1864), Value("VALUE_1865", 1865), Value("VALUE_1866", 1866), Value("VALUE_1867", 1867),
    Value("VALUE_1868", 1868), Value("VALUE_1869", 1869), Value("VALUE_1870", 1870), Value("VALUE_1871", 1871),
    Value("VALUE_1872", 1872), Value("VALUE_1873", 1873), Value("VALUE_1874", 1874), Value("VALUE_1875", 1875),
    Value("VALUE_1876", 1876), Value("VALUE_1877", 1877), Value("VALUE_1878", 1878), Value("VALUE_1879", 1879),
    Value("VALUE_1880", 1880), Value("VALUE_1881", 1881), Value("VALUE_1882", 1882), Value("VALUE_1883", 1883),
    Value("VALUE_1884", 1884), Value("VALUE_1885", 1885), Value("VALUE_1886", 1886), Value("VALUE_1887", 1887),
    Value("VALUE_1888", 1888), Value("VALUE_1889", 1889), Value("VALUE_1890", 1890), Value("VALUE_1891", 1891),
    Value("VALUE_1892", 1892), Value("VALUE_1893", 1893), Value("VALUE_1894", 1894), Value("VALUE_1895", 1895),
    Value("VALUE_1896", 1896), Value("VALUE_1897", 1897), Value("VALUE_1898", 1898), Value("VALUE_1899", 1899),
    Value("VALUE_1900", 1900), Value("VALUE_1901", 1901), Value("VALUE_1902", 1902), Value("VALUE_1903", 1903),
    Value("VALUE_1904", 1904), Value("VALUE_1905", 1905), Value("VALUE_1906", 1906), Value("VALUE_1907", 1907),
    Value("VALUE_1908", 1908), Value("VALUE_1909", 1909), Value("VALUE_1910", 1910), Value("VALUE_1911", 1911),
    Value("VALUE_1912", 1912), Value("VALUE_1913", 1913), Value("VALUE_1914", 1914), Value("VALUE_1915", 1915),
    Value("VALUE_1916", 1916), Value("VALUE_1917", 1917), Value("VALUE_1918", 1918), Value("VALUE_1919", 1919),
    Value("VALUE_1920", 1920), Value("VALUE_1921", 1921), Value("VALUE_1922", 1922), Value("VALUE_1923", 1923),
    Value("VALUE_1924", 1924), Value("VALUE_1925", 1925), Value("VALUE_1926", 1926), Value("VALUE_1927", 1927),
    Value("VALUE_1928", 1928), Value("VALUE_1929", 1929), Value("VALUE_1930", 1930), Value("VALUE_1931", 1931),
    Value("VALUE_1932", 1932), Value("VALUE_1933", 1933), Value("VALUE_1934", 1934), Value("VALUE_1935", 1935),
    Value("VALUE_1936", 1936), Value("VALUE_1937", 1937), Value("VALUE_1938", 1938), Value("VALUE_1939", 1939),
    Value("VALUE_1940", 1940), Value("VALUE_1941", 1941), Value("VALUE_1942", 1942), Value("VALUE_1943", 1943),
    Value("VALUE_1944", 1944), Value("VALUE_1945", 1945), Value("VALUE_1946", 1946), Value("VALUE_1947", 1947),
    Value("VALUE_1948", 1948), Value("VALUE_1949", 1949), Value("VALUE_1950", 1950), Value("VALUE_1951", 1951),
    Value("VALUE_1952", 1952), Value("VALUE_1953", 1953), Value("VALUE_1954", 1954), Value("VALUE_1955", 1955),
    Value("VALUE_1956", 1956), Value("VALUE_1957", 1957), Value("VALUE_1958", 1958), Value("VALUE_1959", 1959),
    Value("VALUE_1960", 1960), Value("VALUE_1961", 1961), Value("VALUE_1962", 1962), Value("VALUE_1963", 1963),
    Value("VALUE_1964", 1964), Value("VALUE_1965", 1965), Value("VALUE_1966", 1966), Value("VALUE_1967", 1967),
    Value("VALUE_1968", 1968), Value("VALUE_1969", 1969), Value("VALUE_1970", 1970), Value("VALUE_1971", 1971),
    Value("VALUE_1972", 1972), Value("VALUE_1973", 1973), Value("VALUE_1974", 1974), Value("VALUE_1975", 1975),
    Value("VALUE_1976", 1976), Value("VALUE_1977", 1977), Value("VALUE_1978", 1978), Value("VALUE_1979", 1979),
    Value("VALUE_1980", 1980), Value("VALUE_1981", 1981), Value("VALUE_1982", 1982), Value("VALUE_1983", 1983),
    Value("VALUE_1984", 1984), Value("VALUE_1985", 1985), Value("VALUE_1986", 1986), Value("VALUE_1987", 1987),
    Value("VALUE_1988", 1988), Value("VALUE_1989", 1989), Value("VALUE_1990", 1990), Value("VALUE_1991", 1991),
    Value("VALUE_1992", 1992), Value("VALUE_1993", 1993), Value("VALUE_1994", 1994), Value("VALUE_1995", 1995),
    Value("VALUE_1996", 1996), Value("VALUE_1997", 1997), Value("VALUE_1998", 1998), Value("VALUE_1999", 1999),
    Value("VALUE_2000", 2000), Value("VALUE_2001", 2001), Value("VALUE_2002", 2002), Value("VALUE_2003", 2003),
    Value("VALUE_2004", 2004), Value("VALUE_2005", 2005), Value("VALUE_2006", 2006), Value("VALUE_2007", 2007),
    Value("VALUE_2008", 2008), Value("VALUE_2009", 2009), Value("VALUE_2010", 2010), Value("VALUE_2011", 2011),
    Value("VALUE_2012", 2012), Value("VALUE_2013", 2013), Value("VALUE_2014", 2014), Value("VALUE_2015", 2015),
    Value("VALUE_2016", 2016), Value("VALUE_2017", 2017), Value("VALUE_2018", 2018), Value("VALUE_2019", 2019),
    Value("VALUE_2020", 2020), Value("VALUE_2021", 2021), Value("VALUE_2022", 2022), Value("VALUE_2023", 2023),
    Value("VALUE_2024", 2024), Value("VALUE_2025", 2025), Value("VALUE_2026", 2026), Value("VALUE_2027", 2027),
    Value("VALUE_2028", 2028), Value("VALUE_2029", 2029), Value("VALUE_2030", 2030), Value("VALUE_2031", 2031),
    Value("VALUE_2032", 2032), Value("VALUE_2033", 2033), Value("VALUE_2034", 2034), Value("VALUE_2035", 2035),
    Value("VALUE_2036", 2036), Value("VALUE_2037", 2037), Value("VALUE_2038", 2038), Value("VALUE_2039", 2039),
    Value("VALUE_2040", 2040), Value("VALUE_2041", 2041), Value("VALUE_2042", 2042), Value("VALUE_2043", 2043),
    Value("VALUE_2044", 2044), Value("VALUE_2045", 2045), Value("VALUE_2046", 2046), Value("VALUE_2047", 2047),
    Value("VALUE_2048", 2048), Value("VALUE_2049", 2049), Value("VALUE_2050", 2050), Value("VALUE_2051", 2051),
    Value("VALUE_2052", 2052), Value("VALUE_2053", 2053), Value("VALUE_2054", 2054), Value("VALUE_2055", 2055),
    Value("VALUE_2056", 2056), Value("VALUE_2057", 2057), Value("VALUE_2058", 2058), Value("VALUE_2059", 2059),
    Value("VALUE_2060", 2060), Value("VALUE_2061", 2061), Value("VALUE_2062", 2062), Value("VALUE_2063", 2063),
    Value("VALUE_2064", 2064), Value("VALUE_2065", 2065), Value("VALUE_2066", 2066), Value("VALUE_2067", 2067),
    Value("VALUE_2068", 2068), Value("VALUE_2069", 2069), Value("VALUE_2070", 2070), Value("VALUE_2071", 2071),
    Value("VALUE_2072", 2072), Value("VALUE_2073", 2073), Value("VALUE_2074", 2074), Value("VALUE_2075", 2075),
    Value("VALUE_2076", 2076), Value("VALUE_2077", 2077), Value("VALUE_2078", 2078), Value("VALUE_2079", 2079),
    Value("VALUE_2080", 2080), Value("VALUE_2081", 2081), Value("VALUE_2082", 2082), Value("VALUE_2083", 2083),
    Value("VALUE_2084", 2084), Value("VALUE_2085", 2085), Value("VALUE_2086", 2086), Value("VALUE_2087", 2087),
    Value("VALUE_2088", 2088), Value("VALUE_2089", 2089), Value("VALUE_2090", 2090), Value("VALUE_2091", 2091),
    Value("VALUE_2092", 2092), Value("VALUE_2093", 2093), Value("VALUE_2094", 2094), Value("VALUE_2095", 2095),
    Value("VALUE_2096", 2096), Value("VALUE_2097", 2097), Value("VALUE_2098", 2098), Value("VALUE_2099", 2099),
    Value("VALUE_2100", 2100), Value("VALUE_2101", 2101), Value("VALUE_2102", 2102), Value("VALUE_2103", 2103),
    Value("VALUE_2104", 2104), Value("VALUE_2105", 2105), Value("VALUE_2106", 2106), Value("VALUE_2107", 2107),
    Value("VALUE_2108", 2108), Value("VALUE_2109", 2109), Value("VALUE_2110", 2110), Value("VALUE_2111", 2111),
    Value("VALUE_2112", 2112), Value("VALUE_2113", 2113), Value("VALUE_2114", 2114), Value("VALUE_2115", 2115),
    Value("VALUE_2116", 2116), Value("VALUE_2117", 2117), Value("VALUE_2118", 2118), Value("VALUE_2119", 2119),
    Value("VALUE_2120", 2120), Value("VALUE_2121", 2121), Value("VALUE_2122", 2122), Value("VALUE_2123", 2123),
    Value("VALUE_2124", 2124), Value("VALUE_2125", 2125), Value("VALUE_2126", 2126), Value("VALUE_2127", 2127),
    Value("VALUE_2128", 2128), Value("VALUE_2129", 2129), Value("VALUE_2130", 2130), Value("VALUE_2131", 2131),
    Value("VALUE_2132", 2132), Value("VALUE_2133", 2133), Value("VALUE_2134", 2134), Value("VALUE_2135", 2135),
    Value("VALUE_2136", 2136), Value("VALUE_2137", 2137), Value("VALUE_2138", 2138), Value("VALUE_2139", 2139),
    Value("VALUE_2140", 2140), Value("VALUE_2141", 2141), Value("VALUE_2142", 2142), Value("VALUE_2143", 2143),
    Value("VALUE_2144", 2144), Value("VALUE_2145", 2145), Value("VALUE_2146", 2146), Value("VALUE_2147", 2147),
    Value("VALUE_2148", 2148), Value("VALUE_2149", 2149), Value("VALUE_2150", 2150), Value("VALUE_2151", 2151),
    Value("VALUE_2152", 2152), Value("VALUE_2153", 2153), Value("VALUE_2154", 2154), Value("VALUE_2155", 2155),
    Value("VALUE_2156", 2156), Value("VALUE_2157", 2157), Value("VALUE_2158", 2158), Value("VALUE_2159", 2159),
    Value("VALUE_2160", 2160), Value("VALUE_2161", 2161), Value("VALUE_2162", 2162), Value("VALUE_2163", 2163),
    Value("VALUE_2164", 2164), Value("VALUE_2165", 2165), Value("VALUE_2166", 2166), Value("VALUE_2167", 2167),
    Value("VALUE_2168", 2168), Value("VALUE_2169", 2169), Value("VALUE_2170", 2170), Value("VALUE_2171", 2171),
    Value("VALUE_2172", 2172), Value("VALUE_2173", 2173), Value("VALUE_2174", 2174), Value("VALUE_2175", 2175),
    Value("VALUE_2176", 2176), Value("VALUE_2177", 2177), Value("VALUE_2178", 2178), Value("VALUE_2179", 2179),
    Value("VALUE_2180", 2180), Value("VALUE_2181", 2181), Value("VALUE_2182", 2182), Value("VALUE_2183", 2183),
    Value("VALUE_2184", 2184), Value("VALUE_2185", 2185), Value("VALUE_2186", 2186), Value("VALUE_2187", 2187),
    Value("VALUE_2188", 2188), Value("VALUE_2189", 2189), Value("VALUE_2190", 2190), Value("VALUE_2191", 2191),
    Value("VALUE_2192", 2192), Value("VALUE_2193", 2193), Value("VALUE_2194", 2194), Value("VALUE_2195", 2195),
    Value("VALUE_2196", 2196), Value("VALUE_2197", 2197), Value("VALUE_2198", 2198), Value("VALUE_2199", 2199),
    Value("VALUE_2200", 2200), Value("VALUE_2201", 2201), Value("VALUE_2202", 2202), Value("VALUE_2203", 2203),
    Value("VALUE_2204", 2204), Value("VALUE_2205", 2205), Value("VALUE_2206", 2206), Value("VALUE_2207", 2207),
    Value("VALUE_2208", 2208), Value("VALUE_2209", 2209), Value("VALUE_2210", 2210), Value("VALUE_2211", 2211),
    Value("VALUE_2212", 2212), Value("VALUE_2213", 2213), Value("VALUE_2214", 2214), Value("VALUE_2215", 2215),
    Value("VALUE_2216", 2216), Value("VALUE_2217", 2217), Value("VALUE_2218", 2218), Value("VALUE_2219", 2219),
    Value("VALUE_2220", 2220), Value("VALUE_2221", 2221), Value("VALUE_2222", 2222), Value("VALUE_2223", 2223),
    Value("VALUE_2224", 2224), Value("VALUE_2225", 2225), Value("VALUE_2226", 2226), Value("VALUE_2227", 2227),
    Value("VALUE_2228", 2228), Value("VALUE_2229", 2229), Value("VALUE_2230", 2230), Value("VALUE_2231", 2231),
    Value("VALUE_2232", 2232), Value("VALUE_2233", 2233), Value("VALUE_2234", 2234), Value("VALUE_2235", 2235),
    Value("VALUE_2236", 2236), Value("VALUE_2237", 2237), Value("VALUE_2238", 2238), Value("VALUE_2239", 2239),
    Value("VALUE_2240", 2240), Value("VALUE_2241", 2241), Value("VALUE_2242", 2242), Value("VALUE_2243", 2243),
    Value("VALUE_2244", 2244), Value("VALUE_2245", 2245), Value("VALUE_2246", 2246), Value("VALUE_2247", 2247),
    Value("VALUE_2248", 2248), Value("VALUE_2249", 2249), Value("VALUE_2250", 2250), Value("VALUE_2251", 2251),
    Value("VALUE_2252", 2252), Value("VALUE_2253", 2253), Value("VALUE_2254", 2254), Value("VALUE_2255", 2255),
    Value("VALUE_2256", 2256), Value("VALUE_2257", 2257), Value("VALUE_2258", 2258), Value("VALUE_2259", 2259),
    Value("VALUE_2260", 2260), Value("VALUE_2261", 2261), Value("VALUE_2262", 2262), Value("VALUE_2263", 2263),
    Value("VALUE_2264", 2264), Value("VALUE_2265", 2265), Value("VALUE_2266", 2266), Value("VALUE_2267", 2267),
    Value("VALUE_2268", 2268), Value("VALUE_2269", 2269), Value("VALUE_2270", 2270), Value("VALUE_2271", 2271),
    Value("VALUE_2272", 2272), Value("VALUE_2273", 2273), Value("VALUE_2274", 2274), Value("VALUE_2275", 2275),
    Value("VALUE_2276", 2276), Value("VALUE_2277", 2277), Value("VALUE_2278", 2278), Value("VALUE_2279", 2279),
    Value("VALUE_2280", 2280), Value("VALUE_2281", 2281), Value("VALUE_2282", 2282), Value("VALUE_2283", 2283),
    Value("VALUE_2284", 2284), Value("VALUE_2285", 2285), Value("VALUE_2286", 2286), Value("VALUE_2287", 2287),
    Value("VALUE_2288", 2288), Value("VALUE_2289", 2289), Value("VALUE_2290", 2290), Value("VALUE_2291", 2291),
    Value("VALUE_2292", 2292), Value("VALUE_2293", 2293), Value("VALUE_2294", 2294), Value("VALUE_2295", 2295),
    Value("VALUE_2296", 2296), Value("VALUE_2297", 2297), Value("VALUE_2298", 2298), Value("VALUE_2299", 2299),
    Value("VALUE_2300", 2300), Value("VALUE_2301", 2301), Value("VALUE_2302", 2302), Value("VALUE_2303", 2303),
    Value("VALUE_2304", 2304), Value("VALUE_2305", 2305), Value("VALUE_2306", 2306), Value("VALUE_2307", 2307),
    Value("VALUE_2308", 2308), Value("VALUE_2309", 2309), Value("VALUE_2310", 2310), Value("VALUE_2311", 2311),
    Value("VALUE_2312", 2312), Value("VALUE_2313", 2313), Value("VALUE_2314", 2314), Value("VALUE_2315", 2315),
    Value("VALUE_2316", 2316), Value("VALUE_2317", 2317), Value("VALUE_2318", 2318), Value("VALUE_2319", 2319),
    Value("VALUE_2320", 2320), Value("VALUE_2321", 2321), Value("VALUE_2322", 2322), Value("VALUE_2323", 2323),
    Value("VALUE_2324", 2324), Value("VALUE_2325", 2325), Value("VALUE_2326", 2326), Value("VALUE_2327", 2327),
    Value("VALUE_2328", 2328), Value("VALUE_2329", 2329), Value("VALUE_2330", 2330), Value("VALUE_2331", 2331),
    Value("VALUE_2332", 2332), Value("VALUE_2333", 2333), Value("VALUE_2334", 2334), Value("VALUE_2335", 2335),
    Value("VALUE_2336", 2336), Value("VALUE_2337", 2337), Value("VALUE_2338", 2338), Value("VALUE_2339", 2339),
    Value("VALUE_2340", 2340), Value("VALUE_2341", 2341), Value("VALUE_2342", 2342), Value("VALUE_2343", 2343),
    Value("VALUE_2344", 2344), Value("VALUE_2345", 2345), Value("VALUE_2346", 2346), Value("VALUE_2347", 2347),
    Value("VALUE_2348", 2348), Value("VALUE_2349", 2349), Value("VALUE_2350", 2350), Value("VALUE_2351", 2351),
    Value("VALUE_2352", 2352), Value("VALUE_2353", 2353), Value("VALUE_2354", 2354), Value("VALUE_2355", 2355),
    Value("VALUE_2356", 2356), Value("VALUE_2357", 2357), Value("VALUE_2358", 2358), Value("VALUE_2359", 2359),
    Value("VALUE_2360", 2360), Value("VALUE_2361", 2361), Value("VALUE_2362", 2362), Value("VALUE_2363", 2363),
    Value("VALUE_2364", 2364), Value("VALUE_2365", 2365), Value("VALUE_2366", 2366), Value("VALUE_2367", 2367),
    Value("VALUE_2368", 2368), Value("VALUE_2369", 2369), Value("VALUE_2370", 2370), Value("VALUE_2371", 2371),
    Value("VALUE_2372", 2372), Value("VALUE_2373", 2373), Value("VALUE_2374", 2374), Value("VALUE_2375", 2375),
    Value("VALUE_2376", 2376), Value("VALUE_2377", 2377), Value("VALUE_2378", 2378), Value("VALUE_2379", 2379),
    Value("VALUE_2380", 2380), Value("VALUE_2381", 2381), Value("VALUE_2382", 2382), Value("VALUE_2383", 2383),
    Value("VALUE_2384", 2384), Value("VALUE_2385", 2385), Value("VALUE_2386", 2386), Value("VALUE_2387", 2387),
    Value("VALUE_2388", 2388), Value("VALUE_2389", 2389), Value("VALUE_2390", 2390), Value("VALUE_2391", 2391),
    Value("VALUE_2392", 2392), Value("VALUE_2393", 2393), Value("VALUE_2394", 2394), Value("VALUE_2395", 2395),
    Value("VALUE_2396", 2396), Value("VALUE_2397", 2397), Value("VALUE_2398", 2398), Value("VALUE_2399", 2399),
    Value("VALUE_2400", 2400), Value("VALUE_2401", 2401), Value("VALUE_2402", 2402), Value("VALUE_2403", 2403),
    Value("VALUE_2404", 2404), Value("VALUE_2405", 2405), Value("VALUE_2406", 2406), Value("VALUE_2407", 2407),
    Value("VALUE_2408", 2408), Value("VALUE_2409", 2409), Value("VALUE_2410", 2410), Value("VALUE_2411", 2411),
    Value("VALUE_2412", 2412), Value("VALUE_2413", 2413), Value("VALUE_2414", 2414), Value("VALUE_2415", 2415),
    Value("VALUE_2416", 2416), Value("VALUE_2417", 2417), Value("VALUE_2418", 2418), Value("VALUE_2419", 2419),
    Value("VALUE_2420", 2420), Value("VALUE_2421", 2421), Value("VALUE_2422", 2422), Value("VALUE_2423", 2423),
    Value("VALUE_2424", 2424), Value("VALUE_2425", 2425), Value("VALUE_2426", 2426), Value("VALUE_2427", 2427),
    Value("VALUE_2428", 2428), Value("VALUE_2429", 2429), Value("VALUE_2430", 2430), Value("VALUE_2431", 2431),
    Value("VALUE_2432", 2432), Value("VALUE_2433", 2433), Value("VALUE_2434", 2434), Value("VALUE_2435", 2435),
    Value("VALUE_2436", 2436), Value("VALUE_2437", 2437), Value("VALUE_2438", 2438), Value("VALUE_2439", 2439),
    Value("VALUE_2440", 2440), Value("VALUE_2441", 2441), Value("VALUE_2442", 2442), Value("VALUE_2443", 2443),
    Value("VALUE_2444", 2444), Value("VALUE_2445", 2445), Value("VALUE_2446", 2446), Value("VALUE_2447", 2447),
    Value("VALUE_2448", 2448), Value("VALUE_2449", 2449), Value("VALUE_2450", 2450), Value("VALUE_2451", 2451),
    Value("VALUE_2452", 2452), Value("VALUE_2453", 2453), Value("VALUE_2454", 2454), Value("VALUE_2455", 2455),
    Value("VALUE_2456", 2456), Value("VALUE_2457", 2457), Value("VALUE_2458", 2458), Value("VALUE_2459", 2459),
    Value("VALUE_2460", 2460), Value("VALUE_2461", 2461), Value("VALUE_2462", 2462), Value("VALUE_2463", 2463),
    Value("VALUE_2464", 2464), Value("VALUE_2465", 2465), Value("VALUE_2466", 2466), Value("VALUE_2467", 2467),
    Value("VALUE_2468", 2468), Value("VALUE_2469", 2469), Value("VALUE_2470", 2470), Value("VALUE_2471", 2471),
    Value("VALUE_2472", 2472), Value("VALUE_2473", 2473), Value("VALUE_2474", 2474), Value("VALUE_2475", 2475),
    Value("VALUE_2476", 2476), Value("VALUE_2477", 2477), Value("VALUE_2478", 2478), Value("VALUE_2479", 2479),
    Value("VALUE_2480", 2480), Value("VALUE_2481", 2481), Value("VALUE_2482", 2482), Value("VALUE_2483", 2483),
    Value("VALUE_2484", 2484), Value("VALUE_2485", 2485), Value("VALUE_2486", 2486), Value("VALUE_2487", 2487),
    Value("VALUE_2488", 2488), Value("VALUE_2489", 2489), Value("VALUE_2490", 2490), Value("VALUE_2491", 2491),
    Value("VALUE_2492", 2492), Value("VALUE_2493", 2493), Value("VALUE_2494", 2494), Value("VALUE_2495", 2495),
    Value("VALUE_2496", 2496), Value("VALUE_2497", 2497), Value("VALUE_2498", 2498), Value("VALUE_2499", 2499),
    Value("VALUE_2500", 2500), Value("VALUE_2501", 2501), Value("VALUE_2502", 2502), Value("VALUE_2503", 2503),
    Value("VALUE_2504", 2504), Value("VALUE_2505", 2505), Value("VALUE_2506", 2506), Value("VALUE_2507", 2507),
    Value("VALUE_2508", 2508), Value("VALUE_2509", 2509), Value("VALUE_2510", 2510), Value("VALUE_2511", 2511),
    Value("VALUE_2512", 2512), Value("VALUE_2513", 2513), Value("VALUE_2514", 2514), Value("VALUE_2515", 2515),
    Value("VALUE_2516", 2516), Value("VALUE_2517", 2517), Value("VALUE_2518", 2518), Value("VALUE_2519", 2519),
    Value("VALUE_2520", 2520), Value("VALUE_2521", 2521), Value("VALUE_2522", 2522), Value("VALUE_2523", 2523),
    Value("VALUE_2524", 2524), Value("VALUE_2525", 2525), Value("VALUE_2526", 2526), Value("VALUE_2527", 2527),
    Value("VALUE_2528", 2528), Value("VALUE_2529", 2529), Value("VALUE_2530", 2530), Value("VALUE_2531", 2531),
    Value("VALUE_2532", 2532), Value("VALUE_2533", 2533), Value("VALUE_2534", 2534), Value("VALUE_2535", 2535),
    Value("VALUE_2536", 2536), Value("VALUE_2537", 2537), Value("VALUE_2538", 2538), Value("VALUE_2539", 2539),
    Value("VALUE_2540", 2540), Value("VALUE_2541", 2541), Value("VALUE_2542", 2542), Value("VALUE_2543", 2543),
    Value("VALUE_2544", 2544), Value("VALUE_2545", 2545), Value("VALUE_2546", 2546), Value("VALUE_2547", 2547),
    Value("VALUE_2548", 2548), Value("VALUE_2549", 2549), Value("VALUE_2550", 2550), Value("VALUE_2551", 2551),
    Value("VALUE_2552", 2552), Value("VALUE_2553", 2553), Value("VALUE_2554", 2554), Value("VALUE_2555", 2555),
    Value("VALUE_2556", 2556), Value("VALUE_2557", 2557), Value("VALUE_2558", 2558), Value("VALUE_2559", 2559),
    Value("VALUE_2560", 2560), Value("VALUE_2561", 2561), Value("VALUE_2562", 2562), Value("VALUE_2563", 2563),
    Value("VALUE_2564", 2564), Value("VALUE_2565", 2565), Value("VALUE_2566", 2566), Value("VALUE_2567", 2567),
    Value("VALUE_2568", 2568), Value("VALUE_2569", 2569), Value("VALUE_2570", 2570), Value("VALUE_2571", 2571),
    Value("VALUE_2572", 2572), Value("VALUE_2573", 2573), Value("VALUE_2574", 2574), Value("VALUE_2575", 2575),
    Value("VALUE_2576", 2576), Value("VALUE_2577", 2577), Value("VALUE_2578", 2578), Value("VALUE_2579", 2579),
    Value("VALUE_2580", 2580), Value("VALUE_2581", 2581), Value("VALUE_2582", 2582), Value("VALUE_2583", 2583),
    Value("VALUE_2584", 2584), Value("VALUE_2585", 2585), Value("VALUE_2586", 2586), Value("VALUE_2587", 2587),
    Value("VALUE_2588", 2588), Value("VALUE_2589", 2589), Value("VALUE_2590", 2590), Value("VALUE_2591", 2591),
    Value("VALUE_2592", 2592), Value("VALUE_2593", 2593), Value("VALUE_2594", 2594), Value("VALUE_2595", 2595),
    Value("VALUE_2596", 2596), Value("VALUE_2597", 2597), Value("VALUE_2598", 2598), Value("VALUE_2599", 2599),
    Value("VALUE_2600", 2600), Value("VALUE_2601", 2601), Value("VALUE_2602", 2602), Value("VALUE_2603", 2603),
    Value("VALUE_2604", 2604), Value("VALUE_2605", 2605), Value("VALUE_2606", 2606), Value("VALUE_2607", 2607),
    Value("VALUE_2608", 2608), Value("VALUE_2609", 2609), Value("VALUE_2610", 2610), Value("VALUE_2611", 2611),
    Value("VALUE_2612", 2612), Value("VALUE_2613", 2613), Value("VALUE_2614", 2614), Value("VALUE_2615", 2615),
    Value("VALUE_2616", 2616), Value("VALUE_2617", 2617), Value("VALUE_2618", 2618), Value("VALUE_2619", 2619),
    Value("VALUE_2620", 2620), Value("VALUE_2621", 2621), Value("VALUE_2622", 2622), Value("VALUE_2623", 2623),
    Value("VALUE_2624", 2624), Value("VALUE_2625", 2625), Value("VALUE_2626", 2626), Value("VALUE_2627", 2627),
    Value("VALUE_2628", 2628), Value("VALUE_2629", 2629), Value("VALUE_2630", 2630), Value("VALUE_2631", 2631),
    Value("VALUE_2632", 2632), Value("VALUE_2633", 2633), Value("VALUE_2634", 2634), Value("VALUE_2635", 2635),
    Value("VALUE_2636", 2636), Value("VALUE_2637", 2637), Value("VALUE_2638", 2638), Value("VALUE_2639", 2639),
    Value("VALUE_2640", 2640), Value("VALUE_2641", 2641), Value("VALUE_2642", 2642), Value("VALUE_2643", 2643),
    Value("VALUE_2644", 2644), Value("VALUE_2645", 2645), Value("VALUE_2646", 2646), Value("VALUE_2647", 2647),
    Value("VALUE_2648", 2648), Value("VALUE_2649", 2649), Value("VALUE_2650", 2650), Value("VALUE_2651", 2651),
    Value("VALUE_2652", 2652), Value("VALUE_2653", 2653), Value("VALUE_2654", 2654), Value("VALUE_2655", 2655),
    Value("VALUE_2656", 2656), Value("VALUE_2657", 2657), Value("VALUE_2658", 2658), Value("VALUE_2659", 2659),
    Value("VALUE_2660", 2660), Value("VALUE_2661", 2661), Value("VALUE_2662", 2662), Value("VALUE_2663", 2663),
    Value("VALUE_2664", 2664), Value("VALUE_2665", 2665), Value("VALUE_2666", 2666), Value("VALUE_2667", 2667),
    Value("VALUE_2668", 2668), Value("VALUE_2669", 2669), Value("VALUE_2670", 2670), Value("VALUE_2671", 2671),
    Value("VALUE_2672", 2672), Value("VALUE_2673", 2673), Value("VALUE_2674", 2674), Value("VALUE_2675", 2675),
    Value("VALUE_2676", 2676), Value("VALUE_2677", 2677), Value("VALUE_2678", 2678), Value("VALUE_2679", 2679),
    Value("VALUE_2680", 2680), Value("VALUE_2681", 2681), Value("VALUE_2682", 2682), Value("VALUE_2683", 2683),
    Value("VALUE_2684", 2684), Value("VALUE_2685", 2685), Value("VALUE_2686", 2686), Value("VALUE_2687", 2687),
    Value("VALUE_2688", 2688), Value("VALUE_2689", 2689), Value("VALUE_2690", 2690), Value("VALUE_2691", 2691),
    Value("VALUE_2692", 2692), Value("VALUE_2693", 2693), Value("VALUE_2694", 2694), Value("VALUE_2695", 2695),
    Value("VALUE_2696", 2696), Value("VALUE_2697", 2697), Value("VALUE_2698", 2698), Value("VALUE_2699", 2699),
    Value("VALUE_2700", 2700), Value("VALUE_2701", 2701), Value("VALUE_2702", 2702), Value("VALUE_2703", 2703),
    Value("VALUE_2704", 2704), Value("VALUE_2705", 2705), Value("VALUE_2706", 2706), Value("VALUE_2707", 2707),
    Value("VALUE_2708", 2708), Value("VALUE_2709", 2709), Value("VALUE_2710", 2710), Value("VALUE_2711", 2711),
    Value("VALUE_2712", 2712), Value("VALUE_2713", 2713), Value("VALUE_2714", 2714), Value("VALUE_2715", 2715),
    Value("VALUE_2716", 2716), Value("VALUE_2717", 2717), Value("VALUE_2718", 2718), Value("VALUE_2719", 2719),
    Value("VALUE_2720", 2720), Value("VALUE_2721", 2721), Value("VALUE_2722", 2722), Value("VALUE_2723", 2723),
    Value("VALUE_2724", 2724), Value("VALUE_2725", 2725), Value("VALUE_2726", 2726), Value("VALUE_2727", 2727),
    Value("VALUE_2728", 2728), Value("VALUE_2729", 2729), Value("VALUE_2730", 2730), Value("VALUE_2731", 2731),
    Value("VALUE_2732", 2732), Value("VALUE_2733", 2733), Value("VALUE_2734", 2734), Value("VALUE_2735", 2735),
    Value("VALUE_2736", 2736), Value("VALUE_2737", 2737), Value("VALUE_2738", 2738), Value("VALUE_2739", 2739),
    Value("VALUE_2740", 2740), Value("VALUE_2741", 2741), Value("VALUE_2742", 2742), Value("VALUE_2743", 2743),
    Value("VALUE_2744", 2744), Value("VALUE_2745", 2745), Value("VALUE_2746", 2746), Value("VALUE_2747", 2747),
    Value("VALUE_2748", 2748), Value("VALUE_2749", 2749), Value("VALUE_2750", 2750), Value("VALUE_2751", 2751),
    Value("VALUE_2752", 2752), Value("VALUE_2753", 2753), Value("VALUE_2754", 2754), Value("VALUE_2755", 2755),
    Value("VALUE_2756", 2756), Value("VALUE_2757", 2757), Value("VALUE_2758", 2758), Value("VALUE_2759", 2759),
    Value("VALUE_2760", 2760), Value("VALUE_2761", 2761), Value("VALUE_2762", 2762), Value("VALUE_2763", 2763),
    Value("VALUE_2764", 2764), Value("VALUE_2765", 2765), Value("VALUE_2766", 2766), Value("VALUE_2767", 2767),
    Value("VALUE_2768", 2768), Value("VALUE_2769", 2769), Value("VALUE_2770", 2770), Value("VALUE_2771", 2771),
    Value("VALUE_2772", 2772), Value("VALUE_2773", 2773), Value("VALUE_2774", 2774), Value("VALUE_2775", 2775),
    Value("VALUE_2776", 2776), Value("VALUE_2777", 2777), Value("VALUE_2778", 2778), Value("VALUE_2779", 2779),
    Value("VALUE_2780", 2780), Value("VALUE_2781", 2781), Value("VALUE_2782", 2782), Value("VALUE_2783", 2783),
    Value("VALUE_2784", 2784), Value("VALUE_2785", 2785), Value("VALUE_2786", 2786), Value("VALUE_2787", 2787),
    Value("VALUE_2788", 2788), Value("VALUE_2789", 2789), Value("VALUE_2790", 2790), Value("VALUE_2791", 2791),
    Value("VALUE_2792", 2792), Value("VALUE_2793", 2793), Value("VALUE_2794", 2794), Value("VALUE_2795", 2795),
    Value("VALUE_2796", 2796), Value("VALUE_2797", 2797), Value("VALUE_2798", 2798), Value("VALUE_2799", 2799),
    Value("VALUE_2800", 2800), Value("VALUE_2801", 2801), Value("VALUE_2802", 2802), Value("VALUE_2803", 2803),
    Value("VALUE_2804", 2804), Value("VALUE_2805", 2805), Value("VALUE_2806", 2806), Value("VALUE_2807", 2807),
    Value("VALUE_2808", 2808), Value("VALUE_2809", 2809), Value("VALUE_2810", 2810), Value("VALUE_2811", 2811),
    Value("VALUE_2812", 2812), Value("VALUE_2813", 2813), Value("VALUE_2814", 2814), Value("VALUE_2815", 2815),
    Value("VALUE_2816", 2816), Value("VALUE_2817", 2817), Value("VALUE_2818", 2818), Value("VALUE_2819", 2819),
    Value("VALUE_2820", 2820), Value("VALUE_2821", 2821), Value("VALUE_2822", 2822), Value("VALUE_2823", 2823),
    Value("VALUE_2824", 2824), Value("VALUE_2825", 2825), Value("VALUE_2826", 2826), Value("VALUE_2827", 2827),
    Value("VALUE_2828", 2828), Value("VALUE_2829", 2829), Value("VALUE_2830", 2830), Value("VALUE_2831", 2831),
    Value("VALUE_2832", 2832), Value("VALUE_2833", 2833), Value("VALUE_2834", 2834), Value("VALUE_2835", 2835),
    Value("VALUE_2836", 2836), Value("VALUE_2837", 2837), Value("VALUE_2838", 2838), Value("VALUE_2839", 2839),
    Value("VALUE_2840", 2840), Value("VALUE_2841", 2841), Value("VALUE_2842", 2842), Value("VALUE_2843", 2843),
    Value("VALUE_2844", 2844), Value("VALUE_2845", 2845), Value("VALUE_2846", 2846), Value("VALUE_2847", 2847),
    Value("VALUE_2848", 2848), Value("VALUE_2849", 2849), Value("VALUE_2850", 2850), Value("VALUE_2851", 2851),
    Value("VALUE_2852", 2852), Value("VALUE_2853", 2853), Value("VALUE_2854", 2854), Value("VALUE_2855", 2855),
    Value("VALUE_2856", 2856), Value("VALUE_2857", 2857), Value("VALUE_2858", 2858), Value("VALUE_2859", 2859),
    Value("VALUE_2860", 2860), Value("VALUE_2861", 2861), Value("VALUE_2862", 2862), Value("VALUE_2863", 2863),
    Value("VALUE_2864", 2864), Value("VALUE_2865", 2865), Value("VALUE_2866", 2866), Value("VALUE_2867", 2867),
    Value("VALUE_2868", 2868), Value("VALUE_2869", 2869), Value("VALUE_2870", 2870), Value("VALUE_2871", 2871),
    Value("VALUE_2872", 2872), Value("VALUE_2873", 2873), Value("VALUE_2874", 2874), Value("VALUE_2875", 2875),
    Value("VALUE_2876", 2876), Value("VALUE_2877", 2877), Value("VALUE_2878", 2878), Value("VALUE_2879", 2879),
    Value("VALUE_2880", 2880), Value("VALUE_2881", 2881), Value("VALUE_2882", 2882), Value("VALUE_2883", 2883),
    Value("VALUE_2884", 2884), Value("VALUE_2885", 2885), Value("VALUE_2886", 2886), Value("VALUE_2887", 2887),
    Value("VALUE_2888", 2888), Value("VALUE_2889", 2889), Value("VALUE_2890", 2890), Value("VALUE_2891", 2891),
    Value("VALUE_2892", 2892), Value("VALUE_2893", 2893), Value("VALUE_2894", 2894), Value("VALUE_2895", 2895),
    Value("VALUE_2896", 2896), Value("VALUE_2897", 2897), Value("VALUE_2898", 2898), Value("VALUE_2899", 2899),
    Value("VALUE_2900", 2900), Value("VALUE_2901", 2901), Value("VALUE_2902", 2902), Value("VALUE_2903", 2903),
    Value("VALUE_2904", 2904), Value("VALUE_2905", 2905), Value("VALUE_2906", 2906), Value("VALUE_2907", 2907),
    Value("VALUE_2908", 2908), Value("VALUE_2909", 2909), Value("VALUE_2910", 2910), Value("VALUE_2911", 2911),
    Value("VALUE_2912", 2912), Value("VALUE_2913", 2913), Value("VALUE_2914", 2914), Value("VALUE_2915", 2915),
    Value("VALUE_2916", 2916), Value("VALUE_2917", 2917), Value("VALUE_2918", 2918), Value("VALUE_2919", 2919),
    Value("VALUE_2920", 2920), Value("VALUE_2921", 2921), Value("VALUE_2922", 2922), Value("VALUE_2923", 2923),
    Value("VALUE_2924", 2924), Value("VALUE_2925", 2925), Value("VALUE_2926", 2926), Value("VALUE_2927", 2927),
    Value("VALUE_2928", 2928), Value("VALUE_2929", 2929), Value("VALUE_2930", 2930), Value("VALUE_2931", 2931),
    Value("VALUE_2932", 2932), Value("VALUE_2933", 2933), Value("VALUE_2934", 2934), Value("VALUE_2935", 2935),
    Value("VALUE_2936", 2936), Value("VALUE_2937", 2937), Value("VALUE_2938", 2938), Value("VALUE_2939", 2939),
    Value("VALUE_2940", 2940), Value("VALUE_2941", 2941), Value("VALUE_2942", 2942), Value("VALUE_2943", 2943),
    Value("VALUE_2944", 2944), Value("VALUE_2945", 2945), Value("VALUE_2946", 2946), Value("VALUE_2947", 2947),
    Value("VALUE_2948", 2948), Value("VALUE_2949", 2949), Value("VALUE_2950", 2950), Value("VALUE_2951", 2951),
    Value("VALUE_2952", 2952), Value("VALUE_2953", 2953), Value("VALUE_2954", 2954), Value("VALUE_2955", 2955),
    Value("VALUE_2956", 2956), Value("VALUE_2957", 2957), Value("VALUE_2958", 2958), Value("VALUE_2959", 2959),
    Value("VALUE_2960", 2960), Value("VALUE_2961", 2961), Value("VALUE_2962", 2962), Value("VALUE_2963", 2963),
    Value("VALUE_2964", 2964), Value("VALUE_2965", 2965), Value("VALUE_2966", 2966), Value("VALUE_2967", 2967),
    Value("VALUE_2968", 2968), Value("VALUE_2969", 2969), Value("VALUE_2970", 2970), Value("VALUE_2971", 2971),
    Value("VALUE_2972", 2972), Value("VALUE_2973", 2973), Value("VALUE_2974", 2974), Value("VALUE_2975", 2975),
    Value("VALUE_2976", 2976), Value("VALUE_2977", 2977), Value("VALUE_2978", 2978), Value("VALUE_2979", 2979),
    Value("VALUE_2980", 2980), Value("VALUE_2981", 2981), Value("VALUE_2982", 2982), Value("VALUE_2983", 2983),
    Value("VALUE_2984", 2984), Value("VALUE_2985", 2985), Value("VALUE_2986", 2986), Value("VALUE_2987", 2987),
    Value("VALUE_2988", 2988), Value("VALUE_2989", 2989), Value("VALUE_2990", 2990), Value("VALUE_2991", 2991),
    Value("VALUE_2992", 2992), Value("VALUE_2993", 2993), Value("VALUE_2994", 2994), Value("VALUE_2995", 2995),
    Value("VALUE_2996", 2996), Value("VALUE_2997", 2997), Value("VALUE_2998", 2998), Value("VALUE_2999", 2999),
    Value("VALUE_3000", 3000), Value("VALUE_3001", 3001), Value("VALUE_3002", 3002), Value("VALUE_3003", 3003),
    Value("VALUE_3004", 3004), Value("VALUE_3005", 3005), Value("VALUE_3006", 3006), Value("VALUE_3007", 3007),
    Value("VALUE_3008", 3008), Value("VALUE_3009", 3009), Value("VALUE_3010", 3010), Value("VALUE_3011", 3011),
    Value("VALUE_3012", 3012), Value("VALUE_3013", 3013), Value("VALUE_3014", 3014), Value("VALUE_3015", 3015),
    Value("VALUE_3016", 3016), Value("VALUE_3017", 3017), Value("VALUE_3018", 3018), Value("VALUE_3019", 3019),
    Value("VALUE_3020", 3020), Value("VALUE_3021", 3021), Value("VALUE_3022", 3022), Value("VALUE_3023", 3023),
    Value("VALUE_3024", 3024), Value("VALUE_3025", 3025), Value("VALUE_3026", 3026), Value("VALUE_3027", 3027),
    Value("VALUE_3028", 3028), Value("VALUE_3029", 3029), Value("VALUE_3030", 3030), Value("VALUE_3031", 3031),
    Value("VALUE_3032", 3032), Value("VALUE_3033", 3033), Value("VALUE_3034", 3034), Value("VALUE_3035", 3035),
    Value("VALUE_3036", 3036), Value("VALUE_3037", 3037), Value("VALUE_3038", 3038), Value("VALUE_3039", 3039),
    Value("VALUE_3040", 3040), Value("VALUE_3041", 3041), Value("VALUE_3042", 3042), Value("VALUE_3043", 3043),
    Value("VALUE_3044", 3044), Value("VALUE_3045", 3045), Value("VALUE_3046", 3046), Value("VALUE_3047", 3047),
    Value("VALUE_3048", 3048), Value("VALUE_3049", 3049), Value("VALUE_3050", 3050), Value("VALUE_3051", 3051),
    Value("VALUE_3052", 3052), Value("VALUE_3053", 3053), Value("VALUE_3054", 3054), Value("VALUE_3055", 3055),
    Value("VALUE_3056", 3056), Value("VALUE_3057", 3057), Value("VALUE_3058", 3058), Value("VALUE_3059", 3059),
    Value("VALUE_3060", 3060), Value("VALUE_3061", 3061), Value("VALUE_3062", 3062), Value("VALUE_3063", 3063),
    Value("VALUE_3064", 3064), Value("VALUE_3065", 3065), Value("VALUE_3066", 3066), Value("VALUE_3067", 3067),
    Value("VALUE_3068", 3068), Value("VALUE_3069", 3069), Value("VALUE_3070", 3070), Value("VALUE_3071", 3071),
    Value("VALUE_3072", 3072), Value("VALUE_3073", 3073), Value("VALUE_3074", 3074), Value("VALUE_3075", 3075),
    Value("VALUE_3076", 3076), Value("VALUE_3077", 3077), Value("VALUE_3078", 3078), Value("VALUE_3079", 3079),
    Value("VALUE_3080", 3080), Value("VALUE_3081", 3081), Value("VALUE_3082", 3082), Value("VALUE_3083", 3083),
    Value("VALUE_3084", 3084), Value("VALUE_3085", 3085), Value("VALUE_3086", 3086), Value("VALUE_3087", 3087),
    Value("VALUE_3088", 3088), Value("VALUE_3089", 3089), Value("VALUE_3090", 3090), Value("VALUE_3091", 3091),
    Value("VALUE_3092", 3092), Value("VALUE_3093", 3093), Value("VALUE_3094", 3094), Value("VALUE_3095", 3095),
    Value("VALUE_3096", 3096), Value("VALUE_3097", 3097), Value("VALUE_3098", 3098), Value("VALUE_3099", 3099),
    Value("VALUE_3100", 3100), Value("VALUE_3101", 3101), Value("VALUE_3102", 3102), Value("VALUE_3103", 3103),
    Value("VALUE_3104", 3104), Value("VALUE_3105", 3105), Value("VALUE_3106", 3106), Value("VALUE_3107", 3107),
    Value("VALUE_3108", 3108), Value("VALUE_3109", 3109), Value("VALUE_3110", 3110), Value("VALUE_3111", 3111),
    Value("VALUE_3112", 3112), Value("VALUE_3113", 3113), Value("VALUE_3114", 3114), Value("VALUE_3115", 3115),
    Value("VALUE_3116", 3116), Value("VALUE_3117", 3117), Value("VALUE_3118", 3118), Value("VALUE_3119", 3119),
    Value("VALUE_3120", 3120), Value("VALUE_3121", 3121), Value("VALUE_3122", 3122), Value("VALUE_3123", 3123),
    Value("VALUE_3124", 3124), Value("VALUE_3125", 3125), Value("VALUE_3126", 3126), Value("VALUE_3127", 3127),
    Value("VALUE_3128", 3128), Value("VALUE_3129", 3129), Value("VALUE_3130", 3130), Value("VALUE_3131", 3131),
    Value("VALUE_3132", 3132), Value("VALUE_3133", 3133), Value("VALUE_3134", 3134), Value("VALUE_3135", 3135),
    Value("VALUE_3136", 3136), Value("VALUE_3137", 3137), Value("VALUE_3138", 3138), Value("VALUE_3139", 3139),
    Value("VALUE_3140", 3140), Value("VALUE_3141", 3141), Value("VALUE_3142", 3142), Value("VALUE_3143", 3143),
    Value("VALUE_3144", 3144), Value("VALUE_3145", 3145), Value("VALUE_3146", 3146), Value("VALUE_3147", 3147),
    Value("VALUE_3148", 3148), Value("VALUE_3149", 3149), Value("VALUE_3150", 3150), Value("VALUE_3151", 3151),
    Value("VALUE_3152", 3152), Value("VALUE_3153", 3153), Value("VALUE_3154", 3154), Value("VALUE_3155", 3155),
    Value("VALUE_3156", 3156), Value("VALUE_3157", 3157), Value("VALUE_3158", 3158), Value("VALUE_3159", 3159),
    Value("VALUE_3160", 3160), Value("VALUE_3161", 3161), Value("VALUE_3162", 3162), Value("VALUE_3163", 3163),
    Value("VALUE_3164", 3164), Value("VALUE_3165", 3165), Value("VALUE_3166", 3166), Value("VALUE_3167", 3167),
    Value("VALUE_3168", 3168), Value("VALUE_3169", 3169), Value("VALUE_3170", 3170), Value("VALUE_3171", 3171),
    Value("VALUE_3172", 3172), Value("VALUE_3173", 3173), Value("VALUE_3174", 3174), Value("VALUE_3175", 3175),
    Value("VALUE_3176", 3176), Value("VALUE_3177", 3177), Value("VALUE_3178", 3178), Value("VALUE_3179", 3179),
    Value("VALUE_3180", 3180), Value("VALUE_3181", 3181), Value("VALUE_3182", 3182), Value("VALUE_3183", 3183),
    Value("VALUE_3184", 3184), Value("VALUE_3185", 3185), Value("VALUE_3186", 3186), Value("VALUE_3187", 3187),
    Value("VALUE_3188", 3188), Value("VALUE_3189", 3189), Value("VALUE_3190", 3190), Value("VALUE_3191", 3191),
    Value("VALUE_3192", 3192), Value("VALUE_3193", 3193), Value("VALUE_3194", 3194), Value("VALUE_3195", 3195),
    Value("VALUE_3196", 3196), Value("VALUE_3197", 3197), Value("VALUE_3198", 3198), Value("VALUE_3199", 3199),
    Value("VALUE_3200", 3200), Value("VALUE_3201", 3201), Value("VALUE_3202", 3202), Value("VALUE_3203", 3203),
    Value("VALUE_3204", 3204), Value("VALUE_3205", 3205), Value("VALUE_3206", 3206), Value("VALUE_3207", 3207),
    Value("VALUE_3208", 3208), Value("VALUE_3209", 3209), Value("VALUE_3210", 3210), Value("VALUE_3211", 3211),
    Value("VALUE_3212", 3212), Value("VALUE_3213", 3213), Value("VALUE_3214", 3214), Value("VALUE_3215", 3215),
    Value("VALUE_3216", 3216), Value("VALUE_3217", 3217), Value("VALUE_3218", 3218), Value("VALUE_3219", 3219),
    Value("VALUE_3220", 3220), Value("VALUE_3221", 3221), Value("VALUE_3222", 3222), Value("VALUE_3223", 3223),
    Value("VALUE_3224", 3224), Value("VALUE_3225", 3225), Value("VALUE_3226", 3226), Value("VALUE_3227", 3227),
    Value("VALUE_3228", 3228), Value("VALUE_3229", 3229), Value("VALUE_3230", 3230), Value("VALUE_3231", 3231),
    Value("VALUE_3232", 3232), Value("VALUE_3233", 3233), Value("VALUE_3234", 3234), Value("VALUE_3235", 3235),
    Value("VALUE_3236", 3236), Value("VALUE_3237", 3237), Value("VALUE_3238", 3238), Value("VALUE_3239", 3239),
    Value("VALUE_3240", 3240), Value("VALUE_3241", 3241), Value("VALUE_3242", 3242), Value("VALUE_3243", 3243),
    Value("VALUE_3244", 3244), Value("VALUE_3245", 3245), Value("VALUE_3246", 3246), Value("VALUE_3247", 3247),
    Value("VALUE_3248", 3248), Value("VALUE_3249", 3249), Value("VALUE_3250", 3250), Value("VALUE_3251", 3251),
    Value("VALUE_3252", 3252), Value("VALUE_3253", 3253), Value("VALUE_3254", 3254), Value("VALUE_3255", 3255),
    Value("VALUE_3256", 3256), Value("VALUE_3257", 3257), Value("VALUE_3258", 3258), Value("VALUE_3259", 3259),
    Value("VALUE_3260", 3260), Value("VALUE_3261", 3261), Value("VALUE_3262", 3262), Value("VALUE_3263", 3263),
    Value("VALUE_3264", 3264), Value("VALUE_3265", 3265), Value("VALUE_3266", 3266), Value("VALUE_3267", 3267),
    Value("VALUE_3268", 3268), Value("VALUE_3269", 3269), Value("VALUE_3270", 3270), Value("VALUE_3271", 3271),
    Value("VALUE_3272", 3272), Value("VALUE_3273", 3273), Value("VALUE_3274", 3274), Value("VALUE_3275", 3275),
    Value("VALUE_3276", 3276), Value("VALUE_3277", 3277), Value("VALUE_3278", 3278), Value("VALUE_3279", 3279),
    Value("VALUE_3280", 3280), Value("VALUE_3281", 3281), Value("VALUE_3282", 3282), Value("VALUE_3283", 3283),
    Value("VALUE_3284", 3284), Value("VALUE_3285", 3285), Value("VALUE_3286", 3286), Value("VALUE_3287", 3287),
    Value("VALUE_3288", 3288), Value("VALUE_3289", 3289), Value("VALUE_3290", 3290), Value("VALUE_3291", 3291),
    Value("VALUE_3292", 3292), Value("VALUE_3293", 3293), Value("VALUE_3294", 3294), Value("VALUE_3295", 3295),
    Value("VALUE_3296", 3296), Value("VALUE_3297", 3297), Value("VALUE_3298", 3298), Value("VALUE_3299", 3299),
    Value("VALUE_3300", 3300), Value("VALUE_3301", 3301), Value("VALUE_3302", 3302), Value("VALUE_3303", 3303),
    Value("VALUE_3304", 3304), Value("VALUE_3305", 3305), Value("VALUE_3306", 3306), Value("VALUE_3307", 3307),
    Value("VALUE_3308", 3308), Value("VALUE_3309", 3309), Value("VALUE_3310", 3310), Value("VALUE_3311", 3311),
    Value("VALUE_3312", 3312), Value("VALUE_3313", 3313), Value("VALUE_3314", 3314), Value("VALUE_3315", 3315),
    Value("VALUE_3316", 3316), Value("VALUE_3317", 3317), Value("VALUE_3318", 3318), Value("VALUE_3319", 3319),
    Value("VALUE_3320", 3320), Value("VALUE_3321", 3321), Value("VALUE_3322", 3322), Value("VALUE_3323", 3323),
    Value("VALUE_3324", 3324), Value("VALUE_3325", 3325), Value("VALUE_3326", 3326), Value("VALUE_3327", 3327),
    Value("VALUE_3328", 3328), Value("VALUE_3329", 3329), Value("VALUE_3330", 3330), Value("VALUE_3331", 3331),
    Value("VALUE_3332", 3332), Value("VALUE_3333", 3333), Value("VALUE_3334", 3334), Value("VALUE_3335", 3335),
    Value("VALUE_3336", 3336), Value("VALUE_3337", 3337), Value("VALUE_3338", 3338), Value("VALUE_3339", 3339),
    Value("VALUE_3340", 3340), Value("VALUE_3341", 3341), Value("VALUE_3342", 3342), Value("VALUE_3343", 3343),
    Value("VALUE_3344", 3344), Value("VALUE_3345", 3345), Value("VALUE_3346", 3346), Value("VALUE_3347", 3347),
    Value("VALUE_3348", 3348), Value("VALUE_3349", 3349), Value("VALUE_3350", 3350), Value("VALUE_3351", 3351),
    Value("VALUE_3352", 3352), Value("VALUE_3353", 3353), Value("VALUE_3354", 3354), Value("VALUE_3355", 3355),
    Value("VALUE_3356", 3356), Value("VALUE_3357", 3357), Value("VALUE_3358", 3358), Value("VALUE_3359", 3359),
    Value("VALUE_3360", 3360), Value("VALUE_3361", 3361), Value("VALUE_3362", 3362), Value("VALUE_3363", 3363),
    Value("VALUE_3364", 3364), Value("VALUE_3365", 3365), Value("VALUE_3366", 3366), Value("VALUE_3367", 3367),
    Value("VALUE_3368", 3368), Value("VALUE_3369", 3369), Value("VALUE_3370", 3370), Value("VALUE_3371", 3371),
    Value("VALUE_3372", 3372), Value("VALUE_3373", 3373), Value("VALUE_3374", 3374), Value("VALUE_3375", 3375),
    Value("VALUE_3376", 3376), Value("VALUE_3377", 3377), Value("VALUE_3378", 3378), Value("VALUE_3379", 3379),
    Value("VALUE_3380", 3380), Value("VALUE_3381", 3381), Value("VALUE_3382", 3382), Value("VALUE_3383", 3383),
    Value("VALUE_3384", 3384), Value("VALUE_3385", 3385), Value("VALUE_3386", 3386), Value("VALUE_3387", 3387),
    Value("VALUE_3388", 3388), Value("VALUE_3389", 3389), Value("VALUE_3390", 3390), Value("VALUE_3391", 3391),
    Value("VALUE_3392", 3392), Value("VALUE_3393", 3393), Value("VALUE_3394", 3394), Value("VALUE_3395", 3395),
    Value("VALUE_3396", 3396), Value("VALUE_3397", 3397), Value("VALUE_3398", 3398), Value("VALUE_3399", 3399),
    Value("VALUE_3400", 3400), Value("VALUE_3401", 3401), Value("VALUE_3402", 3402), Value("VALUE_3403", 3403),
    Value("VALUE_3404", 3404), Value("VALUE_3405", 3405), Value("VALUE_3406", 3406), Value("VALUE_3407", 3407),
    Value("VALUE_3408", 3408), Value("VALUE_3409", 3409), Value("VALUE_3410", 3410), Value("VALUE_3411", 3411),
    Value("VALUE_3412", 3412), Value("VALUE_3413", 3413), Value("VALUE_3414", 3414), Value("VALUE_3415", 3415),
    Value("VALUE_3416", 3416), Value("VALUE_3417", 3417), Value("VALUE_3418", 3418), Value("VALUE_3419", 3419),
    Value("VALUE_3420", 3420), Value("VALUE_3421", 3421), Value("VALUE_3422", 3422), Value("VALUE_3423", 3423),
    Value("VALUE_3424", 3424), Value("VALUE_3425", 3425), Value("VALUE_3426", 3426), Value("VALUE_3427", 3427),
    Value("VALUE_3428", 3428), Value("VALUE_3429", 3429), Value("VALUE_3430", 3430), Value("VALUE_3431", 3431),
    Value("VALUE_3432", 3432), Value("VALUE_3433", 3433), Value("VALUE_3434", 3434), Value("VALUE_3435", 3435),
    Value("VALUE_3436", 3436), Value("VALUE_3437", 3437), Value("VALUE_3438", 3438), Value("VALUE_3439", 3439),
    Value("VALUE_3440", 3440), Value("VALUE_3441", 3441), Value("VALUE_3442", 3442), Value("VALUE_3443", 3443),
    Value("VALUE_3444", 3444), Value("VALUE_3445", 3445), Value("VALUE_3446", 3446), Value("VALUE_3447", 3447),
    Value("VALUE_3448", 3448), Value("VALUE_3449", 3449), Value("VALUE_3450", 3450), Value("VALUE_3451", 3451),
    Value("VALUE_3452", 3452), Value("VALUE_3453", 3453), Value("VALUE_3454", 3454), Value("VALUE_3455", 3455),
    Value("VALUE_3456", 3456), Value("VALUE_3457", 3457), Value("VALUE_3458", 3458), Value("VALUE_3459", 3459),
    Value("VALUE_3460", 3460), Value("VALUE_3461", 3461), Value("VALUE_3462", 3462), Value("VALUE_3463", 3463),
    Value("VALUE_3464", 3464), Value("VALUE_3465", 3465), Value("VALUE_3466", 3466), Value("VALUE_3467", 3467),
    Value("VALUE_3468", 3468), Value("VALUE_3469", 3469), Value("VALUE_3470", 3470), Value("VALUE_3471", 3471),
    Value("VALUE_3472", 3472), Value("VALUE_3473", 3473), Value("VALUE_3474", 3474), Value("VALUE_3475", 3475),
    Value("VALUE_3476", 3476), Value("VALUE_3477", 3477), Value("VALUE_3478", 3478), Value("VALUE_3479", 3479),
    Value("VALUE_3480", 3480), Value("VALUE_3481", 3481), Value("VALUE_3482", 3482), Value("VALUE_3483", 3483),
    Value("VALUE_3484", 3484), Value("VALUE_3485", 3485), Value("VALUE_3486", 3486), Value("VALUE_3487", 3487),
    Value("VALUE_3488", 3488), Value("VALUE_3489", 3489), Value("VALUE_3490", 3490), Value("VALUE_3491", 3491),
    Value("VALUE_3492", 3492), Value("VALUE_3493", 3493), Value("VALUE_3494", 3494), Value("VALUE_3495", 3495),
    Value("VALUE_3496", 3496), Value("VALUE_3497", 3497), Value("VALUE_3498", 3498), Value("VALUE_3499", 3499),
    Value("VALUE_3500", 3500), Value("VALUE_3501", 3501), Value("VALUE_3502", 3502), Value("VALUE_3503", 3503),
    Value("VALUE_3504", 3504), Value("VALUE_3505", 3505), Value("VALUE_3506", 3506), Value("VALUE_3507", 3507),
    Value("VALUE_3508", 3508), Value("VALUE_3509", 3509), Value("VALUE_3510", 3510), Value("VALUE_3511", 3511),
    Value("VALUE_3512", 3512), Value("VALUE_3513", 3513), Value("VALUE_3514", 3514), Value("VALUE_3515", 3515),
    Value("VALUE_3516", 3516), Value("VALUE_3517", 3517), Value("VALUE_3518", 3518), Value("VALUE_3519", 3519),
    Value("VALUE_3520", 3520), Value("VALUE_3521", 3521), Value("VALUE_3522", 3522), Value("VALUE_3523", 3523),
    Value("VALUE_3524", 3524), Value("VALUE_3525", 3525), Value("VALUE_3526", 3526), Value("VALUE_3527", 3527),
    Value("VALUE_3528", 3528), Value("VALUE_3529", 3529), Value("VALUE_3530", 3530), Value("VALUE_3531", 3531),
    Value("VALUE_3532", 3532), Value("VALUE_3533", 3533), Value("VALUE_3534", 3534), Value("VALUE_3535", 3535),
    Value("VALUE_3536", 3536), Value("VALUE_3537", 3537), Value("VALUE_3538", 3538), Value("VALUE_3539", 3539),
    Value("VALUE_3540", 3540), Value("VALUE_3541", 3541), Value("VALUE_3542", 3542), Value("VALUE_3543", 3543),
    Value("VALUE_3544", 3544), Value("VALUE_3545", 3545), Value("VALUE_3546", 3546), Value("VALUE_3547", 3547),
    Value("VALUE_3548", 3548), Value("VALUE_3549", 3549), Value("VALUE_3550", 3550), Value("VALUE_3551", 3551),
    Value("VALUE_3552", 3552), Value("VALUE_3553", 3553), Value("VALUE_3554", 3554), Value("VALUE_3555", 3555),
    Value("VALUE_3556", 3556), Value("VALUE_3557", 3557), Value("VALUE_3558", 3558), Value("VALUE_3559", 3559),
    Value("VALUE_3560", 3560), Value("VALUE_3561", 3561), Value("VALUE_3562", 3562), Value("VALUE_3563", 3563),
    Value("VALUE_3564", 3564), Value("VALUE_3565", 3565), Value("VALUE_3566", 3566), Value("VALUE_3567", 3567),
    Value("VALUE_3568", 3568), Value("VALUE_3569", 3569), Value("VALUE_3570", 3570), Value("VALUE_3571", 3571),
    Value("VALUE_3572", 3572), Value("VALUE_3573", 3573), Value("VALUE_3574", 3574), Value("VALUE_3575", 3575),
    Value("VALUE_3576", 3576), Value("VALUE_3577", 3577), Value("VALUE_3578", 3578), Value("VALUE_3579", 3579),
    Value("VALUE_3580", 3580), Value("VALUE_3581", 3581), Value("VALUE_3582", 3582), Value("VALUE_3583", 3583),
    Value("VALUE_3584", 3584), Value("VALUE_3585", 3585), Value("VALUE_3586", 3586), Value("VALUE_3587", 3587),
    Value("VALUE_3588", 3588), Value("VALUE_3589", 3589), Value("VALUE_3590", 3590), Value("VALUE_3591", 3591),
    Value("VALUE_3592", 3592), Value("VALUE_3593", 3593), Value("VALUE_3594", 3594), Value("VALUE_3595", 3595),
    Value("VALUE_3596", 3596), Value("VALUE_3597", 3597), Value("VALUE_3598", 3598), Value("VALUE_3599", 3599),
    Value("VALUE_3600", 3600), Value("VALUE_3601", 3601), Value("VALUE_3602", 3602), Value("VALUE_3603", 3603),
    Value("VALUE_3604", 3604), Value("VALUE_3605", 3605), Value("VALUE_3606", 3606), Value("VALUE_3607", 3607),
    Value("VALUE_3608", 3608), Value("VALUE_3609", 3609), Value("VALUE_3610", 3610), Value("VALUE_3611", 3611),
    Value("VALUE_3612", 3612), Value("VALUE_3613", 3613), Value("VALUE_3614", 3614), Value("VALUE_3615", 3615),
    Value("VALUE_3616", 3616), Value("VALUE_3617", 3617), Value("VALUE_3618", 3618), Value("VALUE_3619", 3619),
    Value("VALUE_3620", 3620), Value("VALUE_3621", 3621), Value("VALUE_3622", 3622), Value("VALUE_3623", 3623),
    Value("VALUE_3624", 3624), Value("VALUE_3625", 3625), Value("VALUE_3626", 3626), Value("VALUE_3627", 3627),
    Value("VALUE_3628", 3628), Value("VALUE_3629", 3629), Value("VALUE_3630", 3630), Value("VALUE_3631", 3631),
    Value("VALUE_3632", 3632), Value("VALUE_3633", 3633), Value("VALUE_3634", 3634), Value("VALUE_3635", 3635),
    Value("VALUE_3636", 3636), Value("VALUE_3637", 3637), Value("VALUE_3638", 3638), Value("VALUE_3639", 3639),
    Value("VALUE_3640", 3640), Value("VALUE_3641", 3641), Value("VALUE_3642", 3642), Value("VALUE_3643", 3643),
    Value("VALUE_3644", 3644), Value("VALUE_3645", 3645), Value("VALUE_3646", 3646), Value("VALUE_3647", 3647),
    Value("VALUE_3648", 3648), Value("VALUE_3649", 3649), Value("VALUE_3650", 3650), Value("VALUE_3651", 3651),
    Value("VALUE_3652", 3652), Value("VALUE_3653", 3653), Value("VALUE_3654", 3654), Value("VALUE_3655", 3655),
    Value("VALUE_3656", 3656), Value("VALUE_3657", 3657), Value("VALUE_3658", 3658), Value("VALUE_3659", 3659),
    Value("VALUE_3660", 3660), Value("VALUE_3661", 3661), Value("VALUE_3662", 3662), Value("VALUE_3663", 3663),
    Value("VALUE_3664", 3664), Value("VALUE_3665", 3665), Value("VALUE_3666", 3666), Value("VALUE_3667", 3667),
    Value("VALUE_3668", 3668), Value("VALUE_3669", 3669), Value("VALUE_3670", 3670), Value("VALUE_3671", 3671),
    Value("VALUE_3672", 3672), Value("VALUE_3673", 3673), Value("VALUE_3674", 3674), Value("VALUE_3675", 3675),
    Value("VALUE_3676", 3676), Value("VALUE_3677", 3677), Value("VALUE_3678", 3678), Value("VALUE_3679", 3679),
    Value("VALUE_3680", 3680), Value("VALUE_3681", 3681), Value("VALUE_3682", 3682), Value("VALUE_3683", 3683),
    Value("VALUE_3684", 3684), Value("VALUE_3685", 3685), Value("VALUE_3686", 3686), Value("VALUE_3687", 3687),
    Value("VALUE_3688", 3688), Value("VALUE_3689", 3689), Value("VALUE_3690", 3690), Value("VALUE_3691", 3691),
    Value("VALUE_3692", 3692), Value("VALUE_3693", 3693), Value("VALUE_3694", 3694), Value("VALUE_3695", 3695),
    Value("VALUE_3696", 3696), Value("VALUE_3697", 3697), Value("VALUE_3698", 3698), Value("VALUE_3699", 3699),
    Value("VALUE_3700", 3700), Value("VALUE_3701", 3701), Value("VALUE_3702", 3702), Value("VALUE_3703", 3703),
    Value("VALUE_3704", 3704), Value("VALUE_3705", 3705), Value("VALUE_3706", 3706), Value("VALUE_3707", 3707),
    Value("VALUE_3708", 3708), Value("VALUE_3709", 3709), Value("VALUE_3710", 3710), Value("VALUE_3711", 3711),
    Value("VALUE_3712", 3712), Value("VALUE_3713", 3713), Value("VALUE_3714", 3714), Value("VALUE_3715", 3715),
    Value("VALUE_3716", 3716), Value("VALUE_3717", 3717), Value("VALUE_3718", 3718), Value("VALUE_3719", 3719),
    Value("VALUE_3720", 3720), Value("VALUE_3721", 3721), Value("VALUE_3722", 3722), Value("VALUE_3723", 3723),
    Value("VALUE_3724", 3724), Value("VALUE_3725", 3725), Value("VALUE_3726", 3726), Value("VALUE_3727", 3727),
    Value("VALUE_3728", 3728), Value("VALUE_3729", 3729), Value("VALUE_3730", 3730), Value("VALUE_3731", 3731),
    Value("VALUE_3732", 3732), Value("VALUE_3733", 3733), Value("VALUE_3734", 3734), Value("VALUE_3735", 3735),
    Value("VALUE_3736", 3736), Value("VALUE_3737", 3737), Value("VALUE_3738", 3738), Value("VALUE_3739", 3739),
    Value("VALUE_3740", 3740), Value("VALUE_3741", 3741), Value("VALUE_3742", 3742), Value("VALUE_3743", 3743),
    Value("VALUE_3744", 3744), Value("VALUE_3745", 3745), Value("VALUE_3746", 3746), Value("VALUE_3747", 3747),
    Value("VALUE_3748", 3748), Value("VALUE_3749", 3749), Value("VALUE_3750", 3750), Value("VALUE_3751", 3751),
    Value("VALUE_3752", 3752), Value("VALUE_3753", 3753), Value("VALUE_3754", 3754), Value("VALUE_3755", 3755),
    Value("VALUE_3756", 3756), Value("VALUE_3757", 3757), Value("VALUE_3758", 3758), Value("VALUE_3759", 3759),
    Value("VALUE_3760", 3760), Value("VALUE_3761", 3761), Value("VALUE_3762", 3762), Value("VALUE_3763", 3763),
    Value("VALUE_3764", 3764), Value("VALUE_3765", 3765), Value("VALUE_3766", 3766), Value("VALUE_3767", 3767),
    Value("VALUE_3768", 3768), Value("VALUE_3769", 3769), Value("VALUE_3770", 3770), Value("VALUE_3771", 3771),
    Value("VALUE_3772", 3772), Value("VALUE_3773", 3773), Value("VALUE_3774", 3774), Value("VALUE_3775", 3775),
    Value("VALUE_3776", 3776), Value("VALUE_3777", 3777), Value("VALUE_3778", 3778), Value("VALUE_3779", 3779),
    Value("VALUE_3780", 3780), Value("VALUE_3781", 3781), Value("VALUE_3782", 3782), Value("VALUE_3783", 3783),
    Value("VALUE_3784", 3784), Value("VALUE_3785", 3785), Value("VALUE_3786", 3786), Value("VALUE_3787", 3787),
    Value("VALUE_3788", 3788), Value("VALUE_3789", 3789), Value("VALUE_3790", 3790), Value("VALUE_3791", 3791),
    Value("VALUE_3792", 3792), Value("VALUE_3793", 3793), Value("VALUE_3794", 3794), Value("VALUE_3795", 3795),
    Value("VALUE_3796", 3796), Value("VALUE_3797", 3797), Value("VALUE_3798", 3798), Value("VALUE_3799", 3799),
    Value("VALUE_3800", 3800), Value("VALUE_3801", 3801), Value("VALUE_3802", 3802), Value("VALUE_3803", 3803),
    Value("VALUE_3804", 3804), Value("VALUE_3805", 3805), Value("VALUE_3806", 3806), Value("VALUE_3807", 3807),
    Value("VALUE_3808", 3808), Value("VALUE_3809", 3809), Value("VALUE_3810", 3810), Value("VALUE_3811", 3811),
    Value("VALUE_3812", 3812), Value("VALUE_3813", 3813), Value("VALUE_3814", 3814), Value("VALUE_3815", 3815),
    Value("VALUE_3816", 3816), Value("VALUE_3817", 3817), Value("VALUE_3818", 3818), Value("VALUE_3819", 3819),
    Value("VALUE_3820", 3820), Value("VALUE_3821", 3821), Value("VALUE_3822", 3822), Value("VALUE_3823", 3823),
    Value("VALUE_3824", 3824), Value("VALUE_3825", 3825), Value("VALUE_3826", 3826), Value("VALUE_3827", 3827),
    Value("VALUE_3828", 3828), Value("VALUE_3829", 3829), Value("VALUE_3830", 3830), Value("VALUE_3831", 3831),
    Value("VALUE_3832", 3832), Value("VALUE_3833", 3833), Value("VALUE_3834", 3834), Value("VALUE_3835", 3835),
    Value("VALUE_3836", 3836), Value("VALUE_3837", 3837), Value("VALUE_3838", 3838), Value("VALUE_3839", 3839),
    Value("VALUE_3840", 3840), Value("VALUE_3841", 3841), Value("VALUE_3842", 3842), Value("VALUE_3843", 3843),
    Value("VALUE_3844", 3844), Value("VALUE_3845", 3845), Value("VALUE_3846", 3846), Value("VALUE_3847", 3847),
    Value("VALUE_3848", 3848), Value("VALUE_3849", 3849), Value("VALUE_3850", 3850), Value("VALUE_3851", 3851),
    Value("VALUE_3852", 3852), Value("VALUE_3853", 3853), Value("VALUE_3854", 3854), Value("VALUE_3855", 3855),
    Value("VALUE_3856", 3856), Value("VALUE_3857", 3857), Value("VALUE_3858", 3858), Value("VALUE_3859", 3859),
    Value("VALUE_3860", 3860), Value("VALUE_3861", 3861), Value("VALUE_3862", 3862), Value("VALUE_3863", 3863),
    Value("VALUE_3864", 3864), Value("VALUE_3865", 3865), Value("VALUE_3866", 3866), Value("VALUE_3867", 3867),
    Value("VALUE_3868", 3868), Value("VALUE_3869", 3869), Value("VALUE_3870", 3870), Value("VALUE_3871", 3871),
    Value("VALUE_3872", 3872), Value("VALUE_3873", 3873), Value("VALUE_3874", 3874), Value("VALUE_3875", 3875),
    Value("VALUE_3876", 3876), Value("VALUE_3877", 3877), Value("VALUE_3878", 3878), Value("VALUE_3879", 3879),
    Value("VALUE_3880", 3880), Value("VALUE_3881", 3881), Value("VALUE_3882", 3882), Value("VALUE_3883", 3883),
    Value("VALUE_3884", 3884), Value("VALUE_3885", 3885), Value("VALUE_3886", 3886), Value("VALUE_3887", 3887),
    Value("VALUE_3888", 3888), Value("VALUE_3889", 3889), Value("VALUE_3890", 3890), Value("VALUE_3891", 3891),
    Value("VALUE_3892", 3892), Value("VALUE_3893", 3893), Value("VALUE_3894", 3894), Value("VALUE_3895", 3895),
    Value("VALUE_3896", 3896), Value("VALUE_3897", 3897), Value("VALUE_3898", 3898), Value("VALUE_3899", 3899),
    Value("VALUE_3900", 3900), Value("VALUE_3901", 3901), Value("VALUE_3902", 3902), Value("VALUE_3903", 3903),
    Value("VALUE_3904", 3904), Value("VALUE_3905", 3905), Value("VALUE_3906", 3906), Value("VALUE_3907", 3907),
    Value("VALUE_3908", 3908), Value("VALUE_3909", 3909), Value("VALUE_3910", 3910), Value("VALUE_3911", 3911),
    Value("VALUE_3912", 3912), Value("VALUE_3913", 3913), Value("VALUE_3914", 3914), Value("VALUE_3915", 3915),
    Value("VALUE_3916", 3916), Value("VALUE_3917", 3917), Value("VALUE_3918", 3918), Value("VALUE_3919", 3919),
    Value("VALUE_3920", 3920), Value("VALUE_3921", 3921), Value("VALUE_3922", 3922), Value("VALUE_3923", 3923),
    Value("VALUE_3924", 3924), Value("VALUE_3925", 3925), Value("VALUE_3926", 3926), Value("VALUE_3927", 3927),
    Value("VALUE_3928", 3928), Value("VALUE_3929", 3929), Value("VALUE_3930", 3930), Value("VALUE_3931", 3931),
    Value("VALUE_3932", 3932), Value("VALUE_3933", 3933), Value("VALUE_3934", 3934), Value("VALUE_3935", 3935),
    Value("VALUE_3936", 3936), Value("VALUE_3937", 3937), Value("VALUE_3938", 3938), Value("VALUE_3939", 3939),
    Value("VALUE_3940", 3940), Value("VALUE_3941", 3941), Value("VALUE_3942", 3942), Value("VALUE_3943", 3943),
    Value("VALUE_3944", 3944), Value("VALUE_3945", 3945), Value("VALUE_3946", 3946), Value("VALUE_3947", 3947),
    Value("VALUE_3948", 3948), Value("VALUE_3949", 3949), Value("VALUE_3950", 3950), Value("VALUE_3951", 3951),
    Value("VALUE_3952", 3952), Value("VALUE_3953", 3953), Value("VALUE_3954", 3954), Value("VALUE_3955", 3955),
    Value("VALUE_3956", 3956), Value("VALUE_3957", 3957), Value("VALUE_3958", 3958), Value("VALUE_3959", 3959),
    Value("VALUE_3960", 3960), Value("VALUE_3961", 3961), Value("VALUE_3962", 3962), Value("VALUE_3963", 3963),
    Value("VALUE_3964", 3964), Value("VALUE_3965", 3965), Value("VALUE_3966", 3966), Value("VALUE_3967", 3967),
    Value("VALUE_3968", 3968), Value("VALUE_3969", 3969), Value("VALUE_3970", 3970), Value("VALUE_3971", 3971),
    Value("VALUE_3972", 3972), Value("VALUE_3973", 3973), Value("VALUE_3974", 3974), Value("VALUE_3975", 3975),
    Value("VALUE_3976", 3976), Value("VALUE_3977", 3977), Value("VALUE_3978", 3978), Value("VALUE_3979", 3979),
    Value("VALUE_3980", 3980), Value("VALUE_3981", 3981), Value("VALUE_3982", 3982), Value("VALUE_3983", 3983),
    Value("VALUE_3984", 3984), Value("VALUE_3985", 3985), Value("VALUE_3986", 3986), Value("VALUE_3987", 3987),
    Value("VALUE_3988", 3988), Value("VALUE_3989", 3989), Value("VALUE_3990", 3990), Value("VALUE_3991", 3991),
    Value("VALUE_3992", 3992), Value("VALUE_3993", 3993), Value("VALUE_3994", 3994), Value("VALUE_3995", 3995),
    Value("VALUE_3996", 3996), Value("VALUE_3997", 3997), Value("VALUE_3998", 3998), Value("VALUE_3999", 3999),
    Value("VALUE_4000", 4000), Value("VALUE_4001", 4001), Value("VALUE_4002", 4002), Value("VALUE_4003", 4003),
    Value("VALUE_4004", 4004), Value("VALUE_4005", 4005), Value("VALUE_4006", 4006), Value("VALUE_4007", 4007),
    Value("VALUE_4008", 4008), Value("VALUE_4009", 4009), Value("VALUE_4010", 4010), Value("VALUE_4011", 4011),
    Value("VALUE_4012", 4012), Value("VALUE_4013", 4013), Value("VALUE_4014", 4014), Value("VALUE_4015", 4015),
    Value("VALUE_4016", 4016), Value("VALUE_4017", 4017), Value("VALUE_4018", 4018), Value("VALUE_4019", 4019),
    Value("VALUE_4020", 4020), Value("VALUE_4021", 4021), Value("VALUE_4022", 4022), Value("VALUE_4023", 4023),
    Value("VALUE_4024", 4024), Value("VALUE_4025", 4025), Value("VALUE_4026", 4026), Value("VALUE_4027", 4027),
    Value("VALUE_4028", 4028), Value("VALUE_4029", 4029), Value("VALUE_4030", 4030), Value("VALUE_4031", 4031),
    Value("VALUE_4032", 4032), Value("VALUE_4033", 4033), Value("VALUE_4034", 4034), Value("VALUE_4035", 4035),
    Value("VALUE_4036", 4036), Value("VALUE_4037", 4037), Value("VALUE_4038", 4038), Value("VALUE_4039", 4039),
    Value("VALUE_4040", 4040), Value("VALUE_4041", 4041), Value("VALUE_4042", 4042), Value("VALUE_4043", 4043),
    Value("VALUE_4044", 4044), Value("VALUE_4045", 4045), Value("VALUE_4046", 4046), Value("VALUE_4047", 4047),
    Value("VALUE_4048", 4048), Value("VALUE_4049", 4049), Value("VALUE_4050", 4050), Value("VALUE_4051", 4051),
    Value("VALUE_4052", 4052), Value("VALUE_4053", 4053), Value("VALUE_4054", 4054), Value("VALUE_4055", 4055),
    Value("VALUE_4056", 4056), Value("VALUE_4057", 4057), Value("VALUE_4058", 4058), Value("VALUE_4059", 4059),
    Value("VALUE_4060", 4060), Value("VALUE_4061", 4061), Value("VALUE_4062", 4062), Value("VALUE_4063", 4063),
    Value("VALUE_4064", 4064), Value("VALUE_4065", 4065), Value("VALUE_4066", 4066), Value("VALUE_4067", 4067),
    Value("VALUE_4068", 4068), Value("VALUE_4069", 4069), Value("VALUE_4070", 4070), Value("VALUE_4071", 4071),
    Value("VALUE_4072", 4072), Value("VALUE_4073", 4073), Value("VALUE_4074", 4074), Value("VALUE_4075", 4075),
    Value("VALUE_4076", 4076), Value("VALUE_4077", 4077), Value("VALUE_4078", 4078), Value("VALUE_4079", 4079),
    Value("VALUE_4080", 4080), Value("VALUE_4081", 4081), Value("VALUE_4082", 4082), Value("VALUE_4083", 4083),
    Value("VALUE_4084", 4084), Value("VALUE_4085", 4085), Value("VALUE_4086", 4086), Value("VALUE_4087", 4087),
    Value("VALUE_4088", 4088), Value("VALUE_4089", 4089), Value("VALUE_4090", 4090), Value("VALUE_4091", 4091),
    Value("VALUE_4092", 4092), Value("VALUE_4093", 4093), Value("VALUE_4094", 4094), Value("VALUE_4095", 4095),
    Value("VALUE_4096", 4096), Value("VALUE_4097", 4097), Value("VALUE_4098", 4098), Value("VALUE_4099", 4099),
    Value("VALUE_4100", 4100), Value("VALUE_4101", 4101), Value("VALUE_4102", 4102), Value("VALUE_4103", 4103),
    Value("VALUE_4104", 4104), Value("VALUE_4105", 4105), Value("VALUE_4106", 4106), Value("VALUE_4107", 4107),
    Value("VALUE_4108", 4108), Value("VALUE_4109", 4109), Value("VALUE_4110", 4110), Value("VALUE_4111", 4111),
    Value("VALUE_4112", 4112), Value("VALUE_4113", 4113), Value("VALUE_4114", 4114), Value("VALUE_4115", 4115),
    Value("VALUE_4116", 4116), Value("VALUE_4117", 4117), Value("VALUE_4118", 4118), Value("VALUE_4119", 4119),
    Value("VALUE_4120", 4120), Value("VALUE_4121", 4121), Value("VALUE_4122", 4122), Value("VALUE_4123", 4123),
    Value("VALUE_4124", 4124), Value("VALUE_4125", 4125), Value("VALUE_4126", 4126), Value("VALUE_4127", 4127),
    Value("VALUE_4128", 4128), Value("VALUE_4129", 4129), Value("VALUE_4130", 4130), Value("VALUE_4131", 4131),
    Value("VALUE_4132", 4132), Value("VALUE_4133", 4133), Value("VALUE_4134", 4134), Value("VALUE_4135", 4135),
    Value("VALUE_4136", 4136), Value("VALUE_4137", 4137), Value("VALUE_4138", 4138), Value("VALUE_4139", 4139),
    Value("VALUE_4140", 4140), Value("VALUE_4141", 4141), Value("VALUE_4142", 4142), Value("VALUE_4143", 4143),
    Value("VALUE_4144", 4144), Value("VALUE_4145", 4145), Value("VALUE_4146", 4146), Value("VALUE_4147", 4147),
    Value("VALUE_4148", 4148), Value("VALUE_4149", 4149), Value("VALUE_4150", 4150), Value("VALUE_4151", 4151),
    Value("VALUE_4152", 4152), Value("VALUE_4153", 4153), Value("VALUE_4154", 4154), Value("VALUE_4155", 4155),
    Value("VALUE_4156", 4156), Value("VALUE_4157", 4157), Value("VALUE_4158", 4158), Value("VALUE_4159", 4159),
    Value("VALUE_4160", 4160), Value("VALUE_4161", 4161), Value("VALUE_4162", 4162), Value("VALUE_4163", 4163),
    Value("VALUE_4164", 4164), Value("VALUE_4165", 4165), Value("VALUE_4166", 4166), Value("VALUE_4167", 4167),
    Value("VALUE_4168", 4168), Value("VALUE_4169", 4169), Value("VALUE_4170", 4170), Value("VALUE_4171", 4171),
    Value("VALUE_4172", 4172), Value("VALUE_4173", 4173), Value("VALUE_4174", 4174), Value("VALUE_4175", 4175),
    Value("VALUE_4176", 4176), Value("VALUE_4177", 4177), Value("VALUE_4178", 4178), Value("VALUE_4179", 4179),
    Value("VALUE_4180", 4180), Value("VALUE_4181", 4181), Value("VALUE_4182", 4182), Value("VALUE_4183", 4183),
    Value("VALUE_4184", 4184), Value("VALUE_4185", 4185), Value("VALUE_4186", 4186), Value("VALUE_4187", 4187),
    Value("VALUE_4188", 4188), Value("VALUE_4189", 4189), Value("VALUE_4190", 4190), Value("VALUE_4191", 4191),
    Value("VALUE_4192", 4192), Value("VALUE_4193", 4193), Value("VALUE_4194", 4194), Value("VALUE_4195", 4195),
    Value("VALUE_4196", 4196), Value("VALUE_4197", 4197), Value("VALUE_4198", 4198), Value("VALUE_4199", 4199),
    Value("VALUE_4200", 4200), Value("VALUE_4201", 4201), Value("VALUE_4202", 4202), Value("VALUE_4203", 4203),
    Value("VALUE_4204", 4204), Value("VALUE_4205", 4205), Value("VALUE_4206", 4206), Value("VALUE_4207", 4207),
    Value("VALUE_4208", 4208), Value("VALUE_4209", 4209), Value("VALUE_4210", 4210), Value("VALUE_4211", 4211),
    Value("VALUE_4212", 4212), Value("VALUE_4213", 4213), Value("VALUE_4214", 4214), Value("VALUE_4215", 4215),
    Value("VALUE_4216", 4216), Value("VALUE_4217", 4217), Value("VALUE_4218", 4218), Value("VALUE_4219", 4219),
    Value("VALUE_4220", 4220), Value("VALUE_4221", 4221), Value("VALUE_4222", 4222), Value("VALUE_4223", 4223),
    Value("VALUE_4224", 4224), Value("VALUE_4225", 4225), Value("VALUE_4226", 4226), Value("VALUE_4227", 4227),
    Value("VALUE_4228", 4228), Value("VALUE_4229", 4229), Value("VALUE_4230", 4230), Value("VALUE_4231", 4231),
    Value("VALUE_4232", 4232), Value("VALUE_4233", 4233), Value("VALUE_4234", 4234), Value("VALUE_4235", 4235),
    Value("VALUE_4236", 4236), Value("VALUE_4237", 4237), Value("VALUE_4238", 4238), Value("VALUE_4239", 4239),
    Value("VALUE_4240", 4240), Value("VALUE_4241", 4241), Value("VALUE_4242", 4242), Value("VALUE_4243", 4243),
    Value("VALUE_4244", 4244), Value("VALUE_4245", 4245), Value("VALUE_4246", 4246), Value("VALUE_4247", 4247),
    Value("VALUE_4248", 4248), Value("VALUE_4249", 4249), Value("VALUE_4250", 4250), Value("VALUE_4251", 4251),
    Value("VALUE_4252", 4252), Value("VALUE_4253", 4253), Value("VALUE_4254", 4254), Value("VALUE_4255", 4255),
    Value("VALUE_4256", 4256), Value("VALUE_4257", 4257), Value("VALUE_4258", 4258), Value("VALUE_4259", 4259),
    Value("VALUE_4260", 4260), Value("VALUE_4261", 4261), Value("VALUE_4262", 4262), Value("VALUE_4263", 4263),
    Value("VALUE_4264", 4264), Value("VALUE_4265", 4265), Value("VALUE_4266", 4266), Value("VALUE_4267", 4267),
    Value("VALUE_4268", 4268), Value("VALUE_4269", 4269), Value("VALUE_4270", 4270), Value("VALUE_4271", 4271),
    Value("VALUE_4272", 4272), Value("VALUE_4273", 4273), Value("VALUE_4274", 4274), Value("VALUE_4275", 4275),
    Value("VALUE_4276", 4276), Value("VALUE_4277", 4277), Value("VALUE_4278", 4278), Value("VALUE_4279", 4279),
    Value("VALUE_4280", 4280), Value("VALUE_4281", 4281), Value("VALUE_4282", 4282), Value("VALUE_4283", 4283),
    Value("VALUE_4284", 4284), Value("VALUE_4285", 4285), Value("VALUE_4286", 4286), Value("VALUE_4287", 4287),
    Value("VALUE_4288", 4288), Value("VALUE_4289", 4289), Value("VALUE_4290", 4290), Value("VALUE_4291", 4291),
    Value("VALUE_4292", 4292), Value("VALUE_4293", 4293), Value("VALUE_4294", 4294), Value("VALUE_4295", 4295),
    Value("VALUE_4296", 4296), Value("VALUE_4297", 4297), Value("VALUE_4298", 4298), Value("VALUE_4299", 4299),
    Value("VALUE_4300", 4300), Value("VALUE_4301", 4301), Value("VALUE_4302", 4302), Value("VALUE_4303", 4303),
    Value("VALUE_4304", 4304), Value("VALUE_4305", 4305), Value("VALUE_4306", 4306), Value("VALUE_4307", 4307),
    Value("VALUE_4308", 4308), Value("VALUE_4309", 4309), Value("VALUE_4310", 4310), Value("VALUE_4311", 4311),
    Value("VALUE_4312", 4312), Value("VALUE_4313", 4313), Value("VALUE_4314", 4314), Value("VALUE_4315", 4315),
    Value("VALUE_4316", 4316), Value("VALUE_4317", 4317), Value("VALUE_4318", 4318), Value("VALUE_4319", 4319),
    Value("VALUE_4320", 4320), Value("VALUE_4321", 4321), Value("VALUE_4322", 4322), Value("VALUE_4323", 4323),
    Value("VALUE_4324", 4324), Value("VALUE_4325", 4325), Value("VALUE_4326", 4326), Value("VALUE_4327", 4327),
    Value("VALUE_4328", 4328), Value("VALUE_4329", 4329), Value("VALUE_4330", 4330), Value("VALUE_4331", 4331),
    Value("VALUE_4332", 4332), Value("VALUE_4333", 4333), Value("VALUE_4334", 4334), Value("VALUE_4335", 4335),
    Value("VALUE_4336", 4336), Value("VALUE_4337", 4337), Value("VALUE_4338", 4338), Value("VALUE_4339", 4339),
    Value("VALUE_4340", 4340), Value("VALUE_4341", 4341), Value("VALUE_4342", 4342), Value("VALUE_4343", 4343),
    Value("VALUE_4344", 4344), Value("VALUE_4345", 4345), Value("VALUE_4346", 4346), Value("VALUE_4347", 4347),
    Value("VALUE_4348", 4348), Value("VALUE_4349", 4349), Value("VALUE_4350", 4350), Value("VALUE_4351", 4351),
    Value("VALUE_4352", 4352), Value("VALUE_4353", 4353), Value("VALUE_4354", 4354), Value("VALUE_4355", 4355),
    Value("VALUE_4356", 4356), Value("VALUE_4357", 4357), Value("VALUE_4358", 4358), Value("VALUE_4359", 4359),
    Value("VALUE_4360", 4360), Value("VALUE_4361", 4361), Value("VALUE_4362", 4362), Value("VALUE_4363", 4363),
    Value("VALUE_4364", 4364), Value("VALUE_4365", 4365), Value("VALUE_4366", 4366), Value("VALUE_4367", 4367),
    Value("VALUE_4368", 4368), Value("VALUE_4369", 4369), Value("VALUE_4370", 4370), Value("VALUE_4371", 4371),
    Value("VALUE_4372", 4372), Value("VALUE_4373", 4373), Value("VALUE_4374", 4374), Value("VALUE_4375", 4375),
    Value("VALUE_4376", 4376), Value("VALUE_4377", 4377), Value("VALUE_4378", 4378), Value("VALUE_4379", 4379),
    Value("VALUE_4380", 4380), Value("VALUE_4381", 4381), Value("VALUE_4382", 4382), Value("VALUE_4383", 4383),
    Value("VALUE_4384", 4384), Value("VALUE_4385", 4385), Value("VALUE_4386", 4386), Value("VALUE_4387", 4387),
    Value("VALUE_4388", 4388), Value("VALUE_4389", 4389), Value("VALUE_4390", 4390), Value("VALUE_4391", 4391),
    Value("VALUE_4392", 4392), Value("VALUE_4393", 4393), Value("VALUE_4394", 4394), Value("VALUE_4395", 4395),
    Value("VALUE_4396", 4396), Value("VALUE_4397", 4397), Value("VALUE_4398", 4398), Value("VALUE_4399", 4399),
    Value("VALUE_4400", 4400), Value("VALUE_4401", 4401), Value("VALUE_4402", 4402), Value("VALUE_4403", 4403),
    Value("VALUE_4404", 4404), Value("VALUE_4405", 4405), Value("VALUE_4406", 4406), Value("VALUE_4407", 4407),
    Value("VALUE_4408", 4408), Value("VALUE_4409", 4409), Value("VALUE_4410", 4410), Value("VALUE_4411", 4411),
    Value("VALUE_4412", 4412), Value("VALUE_4413", 4413), Value("VALUE_4414", 4414), Value("VALUE_4415", 4415),
    Value("VALUE_4416", 4416), Value("VALUE_4417", 4417), Value("VALUE_4418", 4418), Value("VALUE_4419", 4419),
    Value("VALUE_4420", 4420), Value("VALUE_4421", 4421), Value("VALUE_4422", 4422), Value("VALUE_4423", 4423),
    Value("VALUE_4424", 4424), Value("VALUE_4425", 4425), Value("VALUE_4426", 4426), Value("VALUE_4427", 4427),
    Value("VALUE_4428", 4428), Value("VALUE_4429", 4429), Value("VALUE_4430", 4430), Value("VALUE_4431", 4431),
    Value("VALUE_4432", 4432), Value("VALUE_4433", 4433), Value("VALUE_4434", 4434), Value("VALUE_4435", 4435),
    Value("VALUE_4436", 4436), Value("VALUE_4437", 4437), Value("VALUE_4438", 4438), Value("VALUE_4439", 4439),
    Value("VALUE_4440", 4440), Value("VALUE_4441", 4441), Value("VALUE_4442", 4442), Value("VALUE_4443", 4443),
    Value("VALUE_4444", 4444), Value("VALUE_4445", 4445), Value("VALUE_4446", 4446), Value("VALUE_4447", 4447),
    Value("VALUE_4448", 4448), Value("VALUE_4449", 4449), Value("VALUE_4450", 4450), Value("VALUE_4451", 4451),
    Value("VALUE_4452", 4452), Value("VALUE_4453", 4453), Value("VALUE_4454", 4454), Value("VALUE_4455", 4455),
    Value("VALUE_4456", 4456), Value("VALUE_4457", 4457), Value("VALUE_4458", 4458), Value("VALUE_4459", 4459),
    Value("VALUE_4460", 4460), Value("VALUE_4461", 4461), Value("VALUE_4462", 4462), Value("VALUE_4463", 4463),
    Value("VALUE_4464", 4464), Value("VALUE_4465", 4465), Value("VALUE_4466", 4466), Value("VALUE_4467", 4467),
    Value("VALUE_4468", 4468), Value("VALUE_4469", 4469), Value("VALUE_4470", 4470), Value("VALUE_4471", 4471),
    Value("VALUE_4472", 4472), Value("VALUE_4473", 4473), Value("VALUE_4474", 4474), Value("VALUE_4475", 4475),
    Value("VALUE_4476", 4476), Value("VALUE_4477", 4477), Value("VALUE_4478", 4478), Value("VALUE_4479", 4479),
    Value("VALUE_4480", 4480), Value("VALUE_4481", 4481), Value("VALUE_4482", 4482), Value("VALUE_4483", 4483),
    Value("VALUE_4484", 4484), Value("VALUE_4485", 4485), Value("VALUE_4486", 4486), Value("VALUE_4487", 4487),
    Value("VALUE_4488", 4488), Value("VALUE_4489", 4489), Value("VALUE_4490", 4490), Value("VALUE_4491", 4491),
    Value("VALUE_4492", 4492), Value("VALUE_4493", 4493), Value("VALUE_4494", 4494), Value("VALUE_4495", 4495),
    Value("VALUE_4496", 4496), Value("VALUE_4497", 4497), Value("VALUE_4498", 4498), Value("VALUE_4499", 4499),
    Value("VALUE_4500", 4500), Value("VALUE_4501", 4501), Value("VALUE_4502", 4502), Value("VALUE_4503", 4503),
    Value("VALUE_4504", 4504), Value("VALUE_4505", 4505), Value("VALUE_4506", 4506), Value("VALUE_4507", 4507),
    Value("VALUE_4508", 4508), Value("VALUE_4509", 4509), Value("VALUE_4510", 4510), Value("VALUE_4511", 4511),
    Value("VALUE_4512", 4512), Value("VALUE_4513", 4513), Value("VALUE_4514", 4514)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_TARGET = Enum(
    "CAMERA_TARGET\0"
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
    "VALUE_568\0"
    "VALUE_569\0"
    "VALUE_570\0"
    "VALUE_571\0"
    "VALUE_572\0"
    "VALUE_573\0"
    "VALUE_574\0"
    "VALUE_575\0"
    "VALUE_576\0"
    "VALUE_577\0"
    "VALUE_578\0"
    "VALUE_579\0"
    "VALUE_580\0"
    "VALUE_581\0"
    "VALUE_582\0"
    "VALUE_583\0"
    "VALUE_584\0"
    "VALUE_585\0"
    "VALUE_586\0"
    "VALUE_587\0"
    "VALUE_588\0"
    "VALUE_589\0"
    "VALUE_590\0"
    "VALUE_591\0"
    "VALUE_592\0"
    "VALUE_593\0"
    "VALUE_594\0"
    "VALUE_595\0"
    "VALUE_596\0"
    "VALUE_597\0"
    "VALUE_598\0"
    "VALUE_599\0"
    "VALUE_600\0"
    "VALUE_601\0"
    "VALUE_602\0"
    "VALUE_603\0"
    "VALUE_604\0"
    "VALUE_605\0"
    "VALUE_606\0"
    "VALUE_607\0"
    "VALUE_608\0"
    "VALUE_609\0"
    "VALUE_610\0"
    "VALUE_611\0"
    "VALUE_612\0"
    "VALUE_613\0"
    "VALUE_614\0"
    "VALUE_615\0"
    "VALUE_616\0"
    "VALUE_617\0"
    "VALUE_618\0"
    "VALUE_619\0"
    "VALUE_620\0"
    "VALUE_621\0"
    "VALUE_622\0"
    "VALUE_623\0"
    "VALUE_624\0"
    "VALUE_625\0"
    "VALUE_626\0"
    "VALUE_627\0"
    "VALUE_628\0"
    "VALUE_629\0"
    "VALUE_630\0"
    "VALUE_631\0"
    "VALUE_632\0"
    "VALUE_633\0"
    "VALUE_634\0"
    "VALUE_635\0"
    "VALUE_636\0"
    "VALUE_637\0"
    "VALUE_638\0"
    "VALUE_639\0"
    "VALUE_640\0"
    "VALUE_641\0"
    "VALUE_642\0"
    "VALUE_643\0"
    "VALUE_644\0"
    "VALUE_645\0"
    "VALUE_646\0"
    "VALUE_647\0"
    "VALUE_648\0"
    "VALUE_649\0"
    "VALUE_650\0"
    "VALUE_651\0"
    "VALUE_652\0"
    "VALUE_653\0"
    "VALUE_654\0"
    "VALUE_655\0"
    "VALUE_656\0"
    "VALUE_657\0"
    "VALUE_658\0"
    "VALUE_659\0"
    "VALUE_660\0"
    "VALUE_661\0"
    "VALUE_662\0"
    "VALUE_663\0"
    "VALUE_664\0"
    "VALUE_665\0"
    "VALUE_666\0"
    "VALUE_667\0"
    "VALUE_668\0"
    "VALUE_669\0"
    "VALUE_670\0"
    "VALUE_671\0"
    "VALUE_672\0"
    "VALUE_673\0"
    "VALUE_674\0"
    "VALUE_675\0"
    "VALUE_676\0"
    "VALUE_677\0"
    "VALUE_678\0"
    "VALUE_679\0"
    "VALUE_680\0"
    "VALUE_681\0"
    "VALUE_682\0"
    "VALUE_683\0"
    "VALUE_684\0"
    "VALUE_685\0"
    "VALUE_686\0"
    "VALUE_687\0"
    "VALUE_688\0"
    "VALUE_689\0"
    "VALUE_690\0"
    "VALUE_691\0"
    "VALUE_692\0"
    "VALUE_693\0"
    "VALUE_694\0"
    "VALUE_695\0"
    "VALUE_696\0"
    "VALUE_697\0"
    "VALUE_698\0"
    "VALUE_699\0"
    "VALUE_700\0"
    "VALUE_701\0"
    "VALUE_702\0"
    "VALUE_703\0"
    "VALUE_704\0"
    "VALUE_705\0"
    "VALUE_706\0"
    "VALUE_707\0"
    "VALUE_708\0"
    "VALUE_709\0"
    "VALUE_710\0"
    "VALUE_711\0"
    "VALUE_712\0"
    "VALUE_713\0"
    "VALUE_714\0"
    "VALUE_715\0"
    "VALUE_716\0"
    "VALUE_717\0"
    "VALUE_718\0"
    "VALUE_719\0"
    "VALUE_720\0"
    "VALUE_721\0"
    "VALUE_722\0"
    "VALUE_723\0"
    "VALUE_724\0"
    "VALUE_725\0"
    "VALUE_726\0"
    "VALUE_727\0"
    "VALUE_728\0"
    "VALUE_729\0"
    "VALUE_730\0"
    "VALUE_731\0"
    "VALUE_732\0"
    "VALUE_733\0"
    "VALUE_734\0"
    "VALUE_735\0"
    "VALUE_736\0"
    "VALUE_737\0"
    "VALUE_738\0"
    "VALUE_739\0"
    "VALUE_740\0"
    "VALUE_741\0"
    "VALUE_742\0"
    "VALUE_743\0"
    "VALUE_744\0"
    "VALUE_745\0"
    "VALUE_746\0"
    "VALUE_747\0"
    "VALUE_748\0"
    "VALUE_749\0"
    "VALUE_750\0"
    "VALUE_751\0"
    "VALUE_752\0"
    "VALUE_753\0"
    "VALUE_754\0"
    "VALUE_755\0"
    "VALUE_756\0"
    "VALUE_757\0"
    "VALUE_758\0"
    "VALUE_759\0"
    "VALUE_760\0"
    "VALUE_761\0"
    "VALUE_762\0"
    "VALUE_763\0"
    "VALUE_764\0"
    "VALUE_765\0"
    "VALUE_766\0"
    "VALUE_767\0"
    "VALUE_768\0"
    "VALUE_769\0"
    "VALUE_770\0"
    "VALUE_771\0"
    "VALUE_772\0"
    "VALUE_773\0"
    "VALUE_774\0"
    "VALUE_775\0"
    "VALUE_776\0"
    "VALUE_777\0"
    "VALUE_778\0"
    "VALUE_779\0"
    "VALUE_780\0"
    "VALUE_781\0"
    "VALUE_782\0"
    "VALUE_783\0"
    "VALUE_784\0"
    "VALUE_785\0"
    "VALUE_786\0"
    "VALUE_787\0"
    "VALUE_788\0"
    "VALUE_789\0"
    "VALUE_790\0"
    "VALUE_791\0"
    "VALUE_792\0"
    "VALUE_793\0"
    "VALUE_794\0"
    "VALUE_795\0"
    "VALUE_796\0"
    "VALUE_797\0"
    "VALUE_798\0"
    "VALUE_799\0"
    "VALUE_800\0"
    "VALUE_801\0"
    "VALUE_802\0"
    "VALUE_803\0"
    "VALUE_804\0"
    "VALUE_805\0"
    "VALUE_806\0"
    "VALUE_807\0"
    "VALUE_808\0"
    "VALUE_809\0"
    "VALUE_810\0"
    "VALUE_811\0"
    "VALUE_812\0"
    "VALUE_813\0"
    "VALUE_814\0"
    "VALUE_815\0"
    "VALUE_816\0"
    "VALUE_817\0"
    "VALUE_818\0"
    "VALUE_819\0"
    "VALUE_820\0"
    "VALUE_821\0"
    "VALUE_822\0"
    "VALUE_823\0"
    "VALUE_824\0"
    "VALUE_825\0"
    "VALUE_826\0"
    "VALUE_827\0"
    "VALUE_828\0"
    "VALUE_829\0"
    "VALUE_830\0"
    "VALUE_831\0"
    "VALUE_832\0"
    "VALUE_833\0"
    "VALUE_834\0"
    "VALUE_835\0"
    "VALUE_836\0"
    "VALUE_837\0"
    "VALUE_838\0"
    "VALUE_839\0"
    "VALUE_840\0"
    "VALUE_841\0"
    "VALUE_842\0"
    "VALUE_843\0"
    "VALUE_844\0"
    "VALUE_845\0"
    "VALUE_846\0"
    "VALUE_847\0"
    "VALUE_848\0"
    "VALUE_849\0"
    "VALUE_850\0"
    "VALUE_851\0"
    "VALUE_852\0"
    "VALUE_853\0"
    "VALUE_854\0"
    "VALUE_855\0"
    "VALUE_856\0"
    "VALUE_857\0"
    "VALUE_858\0"
    "VALUE_859\0"
    "VALUE_860\0"
    "VALUE_861\0"
    "VALUE_862\0"
    "VALUE_863\0"
    "VALUE_864\0"
    "VALUE_865\0"
    "VALUE_866\0"
    "VALUE_867\0"
    "VALUE_868\0"
    "VALUE_869\0"
    "VALUE_870\0"
    "VALUE_871\0"
    "VALUE_872\0"
    "VALUE_873\0"
    "VALUE_874\0"
    "VALUE_875\0"
    "VALUE_876\0"
    "VALUE_877\0"
    "VALUE_878\0"
    "VALUE_879\0"
    "VALUE_880\0"
    "VALUE_881\0"
    "VALUE_882\0"
    "VALUE_883\0"
    "VALUE_884\0"
    "VALUE_885\0"
    "VALUE_886\0"
    "VALUE_887\0"
    "VALUE_888\0"
    "VALUE_889\0"
    "VALUE_890\0"
    "VALUE_891\0"
    "VALUE_892\0"
    "VALUE_893\0"
    "VALUE_894\0"
    "VALUE_895\0"
    "VALUE_896\0"
    "VALUE_897\0"
    "VALUE_898\0"
    "VALUE_899\0"
    "VALUE_900\0"
    "VALUE_901\0"
    "VALUE_902\0"
    "VALUE_903\0"
    "VALUE_904\0"
    "VALUE_905\0"
    "VALUE_906\0"
    "VALUE_907\0"
    "VALUE_908\0"
    "VALUE_909\0"
    "VALUE_910\0"
    "VALUE_911\0"
    "VALUE_912\0"
    "VALUE_913\0"
    "VALUE_914\0"
    "VALUE_915\0"
    "VALUE_916\0"
    "VALUE_917\0"
    "VALUE_918\0"
    "VALUE_919\0"
    "VALUE_920\0"
    "VALUE_921\0"
    "VALUE_922\0"
    "VALUE_923\0"
    "VALUE_924\0"
    "VALUE_925\0"
    "VALUE_926\0"
    "VALUE_927\0"
    "VALUE_928\0"
    "VALUE_929\0"
    "VALUE_930\0"
    "VALUE_931\0"
    "VALUE_932\0"
    "VALUE_933\0"
    "VALUE_934\0"
    "VALUE_935\0"
    "VALUE_936\0"
    "VALUE_937\0"
    "VALUE_938\0"
    "VALUE_939\0"
    "VALUE_940\0"
    "VALUE_941\0"
    "VALUE_942\0"
    "VALUE_943\0"
    "VALUE_944\0"
    "VALUE_945\0"
    "VALUE_946\0"
    "VALUE_947\0"
    "VALUE_948\0"
    "VALUE_949\0"
    "VALUE_950\0"
    "VALUE_951\0"
    "VALUE_952\0"
    "VALUE_953\0"
    "VALUE_954\0"
    "VALUE_955\0"
    "VALUE_956\0"
    "VALUE_957\0"
    "VALUE_958\0"
    "VALUE_959\0"
    "VALUE_960\0"
    "VALUE_961\0"
    "VALUE_962\0"
    "VALUE_963\0"
    "VALUE_964\0"
    "VALUE_965\0"
    "VALUE_966\0"
    "VALUE_967\0"
    "VALUE_968\0"
    "VALUE_969\0"
    "VALUE_970\0"
    "VALUE_971\0"
    "VALUE_972\0"
    "VALUE_973\0"
    "VALUE_974\0"
    "VALUE_975\0"
    "VALUE_976\0"
    "VALUE_977\0"
    "VALUE_978\0"
    "VALUE_979\0"
    "VALUE_980\0"
    "VALUE_981\0"
    "VALUE_982\0"
    "VALUE_983\0"
    "VALUE_984\0"
    "VALUE_985\0"
    "VALUE_986\0"
    "VALUE_987\0"
    "VALUE_988\0"
    "VALUE_989\0"
    "VALUE_990\0"
    "VALUE_991\0"
    "VALUE_992\0"
    "VALUE_993\0"
    "VALUE_994\0"
    "VALUE_995\0"
    "VALUE_996\0"
    "VALUE_997\0"
    "VALUE_998\0"
    "VALUE_999\0"
    "VALUE_1000\0"
    "VALUE_1001\0"
    "VALUE_1002\0"
    "VALUE_1003\0"
    "VALUE_1004\0"
    "VALUE_1005\0"
    "VALUE_1006\0"
    "VALUE_1007\0"
    "VALUE_1008\0"
    "VALUE_1009\0"
    "VALUE_1010\0"
    "VALUE_1011\0"
    "VALUE_1012\0"
    "VALUE_1013\0"
    "VALUE_1014\0"
    "VALUE_1015\0"
    "VALUE_1016\0"
    "VALUE_1017\0"
    "VALUE_1018\0"
    "VALUE_1019\0"
    "VALUE_1020\0"
    "VALUE_1021\0"
    "VALUE_1022\0"
    "VALUE_1023\0"
    "VALUE_1024\0"
    "VALUE_1025\0"
    "VALUE_1026\0"
    "VALUE_1027\0"
    "VALUE_1028\0"
    "VALUE_1029\0"
    "VALUE_1030\0"
    "VALUE_1031\0"
    "VALUE_1032\0"
    "VALUE_1033\0"
    "VALUE_1034\0"
    "VALUE_1035\0"
    "VALUE_1036\0"
    "VALUE_1037\0"
    "VALUE_1038\0"
    "VALUE_1039\0"
    "VALUE_1040\0"
    "VALUE_1041\0"
    "VALUE_1042\0"
    "VALUE_1043\0"
    "VALUE_1044\0"
    "VALUE_1045\0"
    "VALUE_1046\0"
    "VALUE_1047\0"
    "VALUE_1048\0"
    "VALUE_1049\0"
    "VALUE_1050\0"
    "VALUE_1051\0"
    "VALUE_1052\0"
    "VALUE_1053\0"
    "VALUE_1054\0"
    "VALUE_1055\0"
    "VALUE_1056\0"
    "VALUE_1057\0"
    "VALUE_1058\0"
    "VALUE_1059\0"
    "VALUE_1060\0"
    "VALUE_1061\0"
    "VALUE_1062\0"
    "VALUE_1063\0"
    "VALUE_1064\0"
    "VALUE_1065\0"
    "VALUE_1066\0"
    "VALUE_1067\0"
    "VALUE_1068\0"
    "VALUE_1069\0"
    "VALUE_1070\0"
    "VALUE_1071\0"
    "VALUE_1072\0"
    "VALUE_1073\0"
    "VALUE_1074\0"
    "VALUE_1075\0"
    "VALUE_1076\0"
    "VALUE_1077\0"
    "VALUE_1078\0"
    "VALUE_1079\0"
    "VALUE_1080\0"
    "VALUE_1081\0"
    "VALUE_1082\0"
    "VALUE_1083\0"
    "VALUE_1084\0"
    "VALUE_1085\0"
    "VALUE_1086\0"
    "VALUE_1087\0"
    "VALUE_1088\0"
    "VALUE_1089\0"
    "VALUE_1090\0"
    "VALUE_1091\0"
    "VALUE_1092\0"
    "VALUE_1093\0"
    "VALUE_1094\0"
    "VALUE_1095\0"
    "VALUE_1096\0"
    "VALUE_1097\0"
    "VALUE_1098\0"
    "VALUE_1099\0"
    "VALUE_1100\0"
    "VALUE_1101\0"
    "VALUE_1102\0"
    "VALUE_1103\0"
    "VALUE_1104\0"
    "VALUE_1105\0"
    "VALUE_1106\0"
    "VALUE_1107\0"
    "VALUE_1108\0"
    "VALUE_1109\0"
    "VALUE_1110\0"
    "VALUE_1111\0"
    "VALUE_1112\0"
    "VALUE_1113\0"
    "VALUE_1114\0"
    "VALUE_1115\0"
    "VALUE_1116\0"
    "VALUE_1117\0"
    "VALUE_1118\0"
    "VALUE_1119\0"
    "VALUE_1120\0"
    "VALUE_1121\0"
    "VALUE_1122\0"
    "VALUE_1123\0"
    "VALUE_1124\0"
    "VALUE_1125\0"
    "VALUE_1126\0"
    "VALUE_1127\0"
    "VALUE_1128\0"
    "VALUE_1129\0"
    "VALUE_1130\0"
    "VALUE_1131\0"
    "VALUE_1132\0"
    "VALUE_1133\0"
    "VALUE_1134\0"
    "VALUE_1135\0"
    "VALUE_1136\0"
    "VALUE_1137\0"
    "VALUE_1138\0"
    "VALUE_1139\0"
    "VALUE_1140\0"
    "VALUE_1141\0"
    "VALUE_1142\0"
    "VALUE_1143\0"
    "VALUE_1144\0"
    "VALUE_1145\0"
    "VALUE_1146\0"
    "VALUE_1147\0"
    "VALUE_1148\0"
    "VALUE_1149\0"
    "VALUE_1150\0"
    "VALUE_1151\0"
    "VALUE_1152\0"
    "VALUE_1153\0"
    "VALUE_1154\0"
    "VALUE_1155\0"
    "VALUE_1156\0"
    "VALUE_1157\0"
    "VALUE_1158\0"
    "VALUE_1159\0"
    "VALUE_1160\0"
    "VALUE_1161\0"
    "VALUE_1162\0"
    "VALUE_1163\0"
    "VALUE_1164\0"
    "VALUE_1165\0"
    "VALUE_1166\0"
    "VALUE_1167\0"
    "VALUE_1168\0"
    "VALUE_1169\0"
    "VALUE_1170\0"
    "VALUE_1171\0"
    "VALUE_1172\0"
    "VALUE_1173\0"
    "VALUE_1174\0"
    "VALUE_1175\0"
    "VALUE_1176\0"
    "VALUE_1177\0"
    "VALUE_1178\0"
    "VALUE_1179\0"
    "VALUE_1180\0"
    "VALUE_1181\0"
    "VALUE_1182\0"
    "VALUE_1183\0"
    "VALUE_1184\0"
    "VALUE_1185\0"
    "VALUE_1186\0"
    "VALUE_1187\0"
    "VALUE_1188\0"
    "VALUE_1189\0"
    "VALUE_1190\0"
    "VALUE_1191\0"
    "VALUE_1192\0"
    "VALUE_1193\0"
    "VALUE_1194\0"
    "VALUE_1195\0"
    "VALUE_1196\0"
    "VALUE_1197\0"
    "VALUE_1198\0"
    "VALUE_1199\0"
    "VALUE_1200\0"
    "VALUE_1201\0"
    "VALUE_1202\0"
    "VALUE_1203\0"
    "VALUE_1204\0"
    "VALUE_1205\0"
    "VALUE_1206\0"
    "VALUE_1207\0"
    "VALUE_1208\0"
    "VALUE_1209\0"
    "VALUE_1210\0"
    "VALUE_1211\0"
    "VALUE_1212\0"
    "VALUE_1213\0"
    "VALUE_1214\0"
    "VALUE_1215\0"
    "VALUE_1216\0"
    "VALUE_1217\0"
    "VALUE_1218\0"
    "VALUE_1219\0"
    "VALUE_1220\0"
    "VALUE_1221\0"
    "VALUE_1222\0"
    "VALUE_1223\0"
    "VALUE_1224\0"
    "VALUE_1225\0"
    "VALUE_1226\0"
    "VALUE_1227\0"
    "VALUE_1228\0"
    "VALUE_1229\0"
    "VALUE_1230\0"
    "VALUE_1231\0"
    "VALUE_1232\0"
    "VALUE_1233\0"
    "VALUE_1234\0"
    "VALUE_1235\0"
    "VALUE_1236\0"
    "VALUE_1237\0"
    "VALUE_1238\0"
    "VALUE_1239\0"
    "VALUE_1240\0"
    "VALUE_1241\0"
    "VALUE_1242\0"
    "VALUE_1243\0"
    "VALUE_1244\0"
    "VALUE_1245\0"
    "VALUE_1246\0"
    "VALUE_1247\0"
    "VALUE_1248\0"
    "VALUE_1249\0"
    "VALUE_1250\0"
    "VALUE_1251\0"
    "VALUE_1252\0"
    "VALUE_1253\0"
    "VALUE_1254\0"
    "VALUE_1255\0"
    "VALUE_1256\0"
    "VALUE_1257\0"
    "VALUE_1258\0"
    "VALUE_1259\0"
    "VALUE_1260\0"
    "VALUE_1261\0"
    "VALUE_1262\0"
    "VALUE_1263\0"
    "VALUE_1264\0"
    "VALUE_1265\0"
    "VALUE_1266\0"
    "VALUE_1267\0"
    "VALUE_1268\0"
    "VALUE_1269\0"
    "VALUE_1270\0"
    "VALUE_1271\0"
    "VALUE_1272\0"
    "VALUE_1273\0"
    "VALUE_1274\0"
    "VALUE_1275\0"
    "VALUE_1276\0"
    "VALUE_1277\0"
    "VALUE_1278\0"
    "VALUE_1279\0"
    "VALUE_1280\0"
    "VALUE_1281\0"
    "VALUE_1282\0"
    "VALUE_1283\0"
    "VALUE_1284\0"
    "VALUE_1285\0"
    "VALUE_1286\0"
    "VALUE_1287\0"
    "VALUE_1288\0"
    "VALUE_1289\0"
    "VALUE_1290\0"
    "VALUE_1291\0"
    "VALUE_1292\0"
    "VALUE_1293\0"
    "VALUE_1294\0"
    "VALUE_1295\0"
    "VALUE_1296\0"
    "VALUE_1297\0"
    "VALUE_1298\0"
    "VALUE_1299\0"
    "VALUE_1300\0"
    "VALUE_1301\0"
    "VALUE_1302\0"
    "VALUE_1303\0"
    "VALUE_1304\0"
    "VALUE_1305\0"
    "VALUE_1306\0"
    "VALUE_1307\0"
    "VALUE_1308\0"
    "VALUE_1309\0"
    "VALUE_1310\0"
    "VALUE_1311\0"
    "VALUE_1312\0"
    "VALUE_1313\0"
    "VALUE_1314\0"
    "VALUE_1315\0"
    "VALUE_1316\0"
    "VALUE_1317\0"
    "VALUE_1318\0"
    "VALUE_1319\0"
    "VALUE_1320\0"
    "VALUE_1321\0"
    "VALUE_1322\0"
    "VALUE_1323\0"
    "VALUE_1324\0"
    "VALUE_1325\0"
    "VALUE_1326\0"
    "VALUE_1327\0"
    "VALUE_1328\0"
    "VALUE_1329\0"
    "VALUE_1330\0"
    "VALUE_1331\0"
    "VALUE_1332\0"
    "VALUE_1333\0"
    "VALUE_1334\0"
    "VALUE_1335\0"
    "VALUE_1336\0"
    "VALUE_1337\0"
    "VALUE_1338\0"
    "VALUE_1339\0"
    "VALUE_1340\0"
    "VALUE_1341\0"
    "VALUE_1342\0"
    "VALUE_1343\0"
    "VALUE_1344\0"
    "VALUE_1345\0"
    "VALUE_1346\0"
    "VALUE_1347\0"
    "VALUE_1348\0"
    "VALUE_1349\0"
    "VALUE_1350\0"
    "VALUE_1351\0"
    "VALUE_1352\0"
    "VALUE_1353\0"
    "VALUE_1354\0"
    "VALUE_1355\0"
    "VALUE_1356\0"
    "VALUE_1357\0"
    "VALUE_1358\0"
    "VALUE_1359\0"
    "VALUE_1360\0"
    "VALUE_1361\0"
    "VALUE_1362\0"
    "VALUE_1363\0"
    "VALUE_1364\0"
    "VALUE_1365\0"
    "VALUE_1366\0"
    "VALUE_1367\0"
    "VALUE_1368\0"
    "VALUE_1369\0"
    "VALUE_1370\0"
    "VALUE_1371\0"
    "VALUE_1372\0"
    "VALUE_1373\0"
    "VALUE_1374\0"
    "VALUE_1375\0"
    "VALUE_1376\0"
    "VALUE_1377\0"
    "VALUE_1378\0"
    "VALUE_1379\0"
    "VALUE_1380\0"
    "VALUE_1381\0"
    "VALUE_1382\0"
    "VALUE_1383\0"
    "VALUE_1384\0"
    "VALUE_1385\0"
    "VALUE_1386\0"
    "VALUE_1387\0"
    "VALUE_1388\0"
    "VALUE_1389\0"
    "VALUE_1390\0"
    "VALUE_1391\0"
    "VALUE_1392\0"
    "VALUE_1393\0"
    "VALUE_1394\0"
    "VALUE_1395\0"
    "VALUE_1396\0"
    "VALUE_1397\0"
    "VALUE_1398\0"
    "VALUE_1399\0"
    "VALUE_1400\0"
    "VALUE_1401\0"
    "VALUE_1402\0"
    "VALUE_1403\0"
    "VALUE_1404\0"
    "VALUE_1405\0"
    "VALUE_1406\0"
    "VALUE_1407\0"
    "VALUE_1408\0"
    "VALUE_1409\0"
    "VALUE_1410\0"
    "VALUE_1411\0"
    "VALUE_1412\0"
    "VALUE_1413\0"
    "VALUE_1414\0"
    "VALUE_1415\0"
    "VALUE_1416\0"
    "VALUE_1417\0"
    "VALUE_1418\0"
    "VALUE_1419\0"
    "VALUE_1420\0"
    "VALUE_1421\0"
    "VALUE_1422\0"
    "VALUE_1423\0"
    "VALUE_1424\0"
    "VALUE_1425\0"
    "VALUE_1426\0"
    "VALUE_1427\0"
    "VALUE_1428\0"
    "VALUE_1429\0"
    "VALUE_1430\0"
    "VALUE_1431\0"
    "VALUE_1432\0"
    "VALUE_1433\0"
    "VALUE_1434\0"
    "VALUE_1435\0"
    "VALUE_1436\0"
    "VALUE_1437\0"
    "VALUE_1438\0"
    "VALUE_1439\0"
    "VALUE_1440\0"
    "VALUE_1441\0"
    "VALUE_1442\0"
    "VALUE_1443\0"
    "VALUE_1444\0"
    "VALUE_1445\0"
    "VALUE_1446\0"
    "VALUE_1447\0"
    "VALUE_1448\0"
    "VALUE_1449\0"
    "VALUE_1450\0"
    "VALUE_1451\0"
    "VALUE_1452\0"
    "VALUE_1453\0"
    "VALUE_1454\0"
    "VALUE_1455\0"
    "VALUE_1456\0"
    "VALUE_1457\0"
    "VALUE_1458\0"
    "VALUE_1459\0"
    "VALUE_1460\0"
    "VALUE_1461\0"
    "VALUE_1462\0"
    "VALUE_1463\0"
    "VALUE_1464\0"
    "VALUE_1465\0"
    "VALUE_1466\0"
    "VALUE_1467\0"
    "VALUE_1468\0"
    "VALUE_1469\0"
    "VALUE_1470\0"
    "VALUE_1471\0"
    "VALUE_1472\0"
    "VALUE_1473\0"
    "VALUE_1474\0"
    "VALUE_1475\0"
    "VALUE_1476\0"
    "VALUE_1477\0"
    "VALUE_1478\0"
    "VALUE_1479\0"
    "VALUE_1480\0"
    "VALUE_1481\0"
    "VALUE_1482\0"
    "VALUE_1483\0"
    "VALUE_1484\0"
    "VALUE_1485\0"
    "VALUE_1486\0"
    "VALUE_1487\0"
    "VALUE_1488\0"
    "VALUE_1489\0"
    "VALUE_1490\0"
    "VALUE_1491\0"
    "VALUE_1492\0"
    "VALUE_1493\0"
    "VALUE_1494\0"
    "VALUE_1495\0"
    "VALUE_1496\0"
    "VALUE_1497\0"
    "VALUE_1498\0"
    "VALUE_1499\0"
    "VALUE_1500\0"
    "VALUE_1501\0"
    "VALUE_1502\0"
    "VALUE_1503\0"
    "VALUE_1504\0"
    "VALUE_1505\0"
    "VALUE_1506\0"
    "VALUE_1507\0"
    "VALUE_1508\0"
    "VALUE_1509\0"
    "VALUE_1510\0"
    "VALUE_1511\0"
    "VALUE_1512\0"
    "VALUE_1513\0"
    "VALUE_1514\0"
    "VALUE_1515\0"
    "VALUE_1516\0"
    "VALUE_1517\0"
    "VALUE_1518\0"
    "VALUE_1519\0"
    "VALUE_1520\0"
    "VALUE_1521\0"
    "VALUE_1522\0"
    "VALUE_1523\0"
    "VALUE_1524\0"
    "VALUE_1525\0"
    "VALUE_1526\0"
    "VALUE_1527\0"
    "VALUE_1528\0"
    "VALUE_1529\0"
    "VALUE_1530\0"
    "VALUE_1531\0"
    "VALUE_1532\0"
    "VALUE_1533\0"
    "VALUE_1534\0"
    "VALUE_1535\0"
    "VALUE_1536\0"
    "VALUE_1537\0"
    "VALUE_1538\0"
    "VALUE_1539\0"
    "VALUE_1540\0"
    "VALUE_1541\0"
    "VALUE_1542\0"
    "VALUE_1543\0"
    "VALUE_1544\0"
    "VALUE_1545\0"
    "VALUE_1546\0"
    "VALUE_1547\0"
    "VALUE_1548\0"
    "VALUE_1549\0"
    "VALUE_1550\0"
    "VALUE_1551\0"
    "VALUE_1552\0"
    "VALUE_1553\0"
    "VALUE_1554\0"
    "VALUE_1555\0"
    "VALUE_1556\0"
    "VALUE_1557\0"
    "VALUE_1558\0"
    "VALUE_1559\0"
    "VALUE_1560\0"
    "VALUE_1561\0"
    "VALUE_1562\0"
    "VALUE_1563\0"
    "VALUE_1564\0"
    "VALUE_1565\0"
    "VALUE_1566\0"
    "VALUE_1567\0"
    "VALUE_1568\0"
    "VALUE_1569\0"
    "VALUE_1570\0"
    "VALUE_1571\0"
    "VALUE_1572\0"
    "VALUE_1573\0"
    "VALUE_1574\0"
    "VALUE_1575\0"
    "VALUE_1576\0"
    "VALUE_1577\0"
    "VALUE_1578\0"
    "VALUE_1579\0"
    "VALUE_1580\0"
    "VALUE_1581\0"
    "VALUE_1582\0"
    "VALUE_1583\0"
    "VALUE_1584\0"
    "VALUE_1585\0"
    "VALUE_1586\0"
    "VALUE_1587\0"
    "VALUE_1588\0"
    "VALUE_1589\0"
    "VALUE_1590\0"
    "VALUE_1591\0"
    "VALUE_1592\0"
    "VALUE_1593\0"
    "VALUE_1594\0"
    "VALUE_1595\0"
    "VALUE_1596\0"
    "VALUE_1597\0"
    "VALUE_1598\0"
    "VALUE_1599\0"
    "VALUE_1600\0"
    "VALUE_1601\0"
    "VALUE_1602\0"
    "VALUE_1603\0"
    "VALUE_1604\0"
    "VALUE_1605\0"
    "VALUE_1606\0"
    "VALUE_1607\0"
    "VALUE_1608\0"
    "VALUE_1609\0"
    "VALUE_1610\0"
    "VALUE_1611\0"
    "VALUE_1612\0"
    "VALUE_1613\0"
    "VALUE_1614\0"
    "VALUE_1615\0"
    "VALUE_1616\0"
    "VALUE_1617\0"
    "VALUE_1618\0"
    "VALUE_1619\0"
    "VALUE_1620\0"
    "VALUE_1621\0"
    "VALUE_1622\0"
    "VALUE_1623\0"
    "VALUE_1624\0"
    "VALUE_1625\0"
    "VALUE_1626\0"
    "VALUE_1627\0"
    "VALUE_1628\0"
    "VALUE_1629\0"
    "VALUE_1630\0"
    "VALUE_1631\0"
    "VALUE_1632\0"
    "VALUE_1633\0"
    "VALUE_1634\0"
    "VALUE_1635\0"
    "VALUE_1636\0"
    "VALUE_1637\0"
    "VALUE_1638\0"
    "VALUE_1639\0"
    "VALUE_1640\0"
    "VALUE_1641\0"
    "VALUE_1642\0"
    "VALUE_1643\0"
    "VALUE_1644\0"
    "VALUE_1645\0"
    "VALUE_1646\0"
    "VALUE_1647\0"
    "VALUE_1648\0"
    "VALUE_1649\0"
    "VALUE_1650\0"
    "VALUE_1651\0"
    "VALUE_1652\0"
    "VALUE_1653\0"
    "VALUE_1654\0"
    "VALUE_1655\0"
    "VALUE_1656\0"
    "VALUE_1657\0"
    "VALUE_1658\0"
    "VALUE_1659\0"
    "VALUE_1660\0"
    "VALUE_1661\0"
    "VALUE_1662\0"
    "VALUE_1663\0"
    "VALUE_1664\0"
    "VALUE_1665\0"
    "VALUE_1666\0"
    "VALUE_1667\0"
    "VALUE_1668\0"
    "VALUE_1669\0"
    "VALUE_1670\0"
    "VALUE_1671\0"
    "VALUE_1672\0"
    "VALUE_1673\0"
    "VALUE_1674\0"
    "VALUE_1675\0"
    "VALUE_1676\0"
    "VALUE_1677\0"
    "VALUE_1678\0"
    "VALUE_1679\0"
    "VALUE_1680\0"
    "VALUE_1681\0"
    "VALUE_1682\0"
    "VALUE_1683\0"
    "VALUE_1684\0"
    "VALUE_1685\0"
    "VALUE_1686\0"
    "VALUE_1687\0"
    "VALUE_1688\0"
    "VALUE_1689\0"
    "VALUE_1690\0"
    "VALUE_1691\0"
    "VALUE_1692\0"
    "VALUE_1693\0"
    "VALUE_1694\0"
    "VALUE_1695\0"
    "VALUE_1696\0"
    "VALUE_1697\0"
    "VALUE_1698\0"
    "VALUE_1699\0"
    "VALUE_1700\0"
    "VALUE_1701\0"
    "VALUE_1702\0"
    "VALUE_1703\0"
    "VALUE_1704\0"
    "VALUE_1705\0"
    "VALUE_1706\0"
    "VALUE_1707\0"
    "VALUE_1708\0"
    "VALUE_1709\0"
    "VALUE_1710\0"
    "VALUE_1711\0"
    "VALUE_1712\0"
    "VALUE_1713\0"
    "VALUE_1714\0"
    "VALUE_1715\0"
    "VALUE_1716\0"
    "VALUE_1717\0"
    "VALUE_1718\0"
    "VALUE_1719\0"
    "VALUE_1720\0"
    "VALUE_1721\0"
    "VALUE_1722\0"
    "VALUE_1723\0"
    "VALUE_1724\0"
    "VALUE_1725\0"
    "VALUE_1726\0"
    "VALUE_1727\0"
    "VALUE_1728\0"
    "VALUE_1729\0"
    "VALUE_1730\0"
    "VALUE_1731\0"
    "VALUE_1732\0"
    "VALUE_1733\0"
    "VALUE_1734\0"
    "VALUE_1735\0"
    "VALUE_1736\0"
    "VALUE_1737\0"
    "VALUE_1738\0"
    "VALUE_1739\0"
    "VALUE_1740\0"
    "VALUE_1741\0"
    "VALUE_1742\0"
    "VALUE_1743\0"
    "VALUE_1744\0"
    "VALUE_1745\0"
    "VALUE_1746\0"
    "VALUE_1747\0"
    "VALUE_1748\0"
    "VALUE_1749\0"
    "VALUE_1750\0"
    "VALUE_1751\0"
    "VALUE_1752\0"
    "VALUE_1753\0"
    "VALUE_1754\0"
    "VALUE_1755\0"
    "VALUE_1756\0"
    "VALUE_1757\0"
    "VALUE_1758\0"
    "VALUE_1759\0"
    "VALUE_1760\0"
    "VALUE_1761\0"
    "VALUE_1762\0"
    "VALUE_1763\0"
    "VALUE_1764\0"
    "VALUE_1765\0"
    "VALUE_1766\0"
    "VALUE_1767\0"
    "VALUE_1768\0"
    "VALUE_1769\0"
    "VALUE_1770\0"
    "VALUE_1771\0"
    "VALUE_1772\0"
    "VALUE_1773\0"
    "VALUE_1774\0"
    "VALUE_1775\0"
    "VALUE_1776\0"
    "VALUE_1777\0"
    "VALUE_1778\0"
    "VALUE_1779\0"
    "VALUE_1780\0"
    "VALUE_1781\0"
    "VALUE_1782\0"
    "VALUE_1783\0"
    "VALUE_1784\0"
    "VALUE_1785\0"
    "VALUE_1786\0"
    "VALUE_1787\0"
    "VALUE_1788\0"
    "VALUE_1789\0"
    "VALUE_1790\0"
    "VALUE_1791\0"
    "VALUE_1792\0"
    "VALUE_1793\0"
    "VALUE_1794\0"
    "VALUE_1795\0"
    "VALUE_1796\0"
    "VALUE_1797\0"
    "VALUE_1798\0"
    "VALUE_1799\0"
    "VALUE_1800\0"
    "VALUE_1801\0"
    "VALUE_1802\0"
    "VALUE_1803\0"
    "VALUE_1804\0"
    "VALUE_1805\0"
    "VALUE_1806\0"
    "VALUE_1807\0"
    "VALUE_1808\0"
    "VALUE_1809\0"
    "VALUE_1810\0"
    "VALUE_1811\0"
    "VALUE_1812\0"
    "VALUE_1813\0"
    "VALUE_1814\0"
    "VALUE_1815\0"
    "VALUE_1816\0"
    "VALUE_1817\0"
    "VALUE_1818\0"
    "VALUE_1819\0"
    "VALUE_1820\0"
    "VALUE_1821\0"
    "VALUE_1822\0"
    "VALUE_1823\0"
    "VALUE_1824\0"
    "VALUE_1825\0"
    "VALUE_1826\0"
    "VALUE_1827\0"
    "VALUE_1828\0"
    "VALUE_1829\0"
    "VALUE_1830\0"
    "VALUE_1831\0"
    "VALUE_1832\0"
    "VALUE_1833\0"
    "VALUE_1834\0"
    "VALUE_1835\0"
    "VALUE_1836\0"
    "VALUE_1837\0"
    "VALUE_1838\0"
    "VALUE_1839\0"
    "VALUE_1840\0"
    "VALUE_1841\0"
    "VALUE_1842\0"
    "VALUE_1843\0"
    "VALUE_1844\0"
    "VALUE_1845\0"
    "VALUE_1846\0"
    "VALUE_1847\0"
    "VALUE_1848\0"
    "VALUE_1849\0"
    "VALUE_1850\0"
    "VALUE_1851\0"
    "VALUE_1852\0"
    "VALUE_1853\0"
    "VALUE_1854\0"
    "VALUE_1855\0"
    "VALUE_1856\0"
    "VALUE_1857\0"
    "VALUE_1858\0"
    "VALUE_1859\0"
    "VALUE_1860\0"
    "VALUE_1861\0"
    "VALUE_1862\0"
    "VALUE_1863\0"
    "VALUE_1864\0"
    "VALUE_1865\0"
    "VALUE_1866\0"
    "VALUE_1867\0"
    "VALUE_1868\0"
    "VALUE_1869\0"
    "VALUE_1870\0"
    "VALUE_1871\0"
    "VALUE_1872\0"
    "VALUE_1873\0"
    "VALUE_1874\0"
    "VALUE_1875\0"
    "VALUE_1876\0"
    "VALUE_1877\0"
    "VALUE_1878\0"
    "VALUE_1879\0"
    "VALUE_1880\0"
    "VALUE_1881\0"
    "VALUE_1882\0"
    "VALUE_1883\0"
    "VALUE_1884\0"
    "VALUE_1885\0"
    "VALUE_1886\0"
    "VALUE_1887\0"
    "VALUE_1888\0"
    "VALUE_1889\0"
    "VALUE_1890\0"
    "VALUE_1891\0"
    "VALUE_1892\0"
    "VALUE_1893\0"
    "VALUE_1894\0"
    "VALUE_1895\0"
    "VALUE_1896\0"
    "VALUE_1897\0"
    "VALUE_1898\0"
    "VALUE_1899\0"
    "VALUE_1900\0"
    "VALUE_1901\0"
    "VALUE_1902\0"
    "VALUE_1903\0"
    "VALUE_1904\0"
    "VALUE_1905\0"
    "VALUE_1906\0"
    "VALUE_1907\0"
    "VALUE_1908\0"
    "VALUE_1909\0"
    "VALUE_1910\0"
    "VALUE_1911\0"
    "VALUE_1912\0"
    "VALUE_1913\0"
    "VALUE_1914\0"
    "VALUE_1915\0"
    "VALUE_1916\0"
    "VALUE_1917\0"
    "VALUE_1918\0"
    "VALUE_1919\0"
    "VALUE_1920\0"
    "VALUE_1921\0"
    "VALUE_1922\0"
    "VALUE_1923\0"
    "VALUE_1924\0"
    "VALUE_1925\0"
    "VALUE_1926\0"
    "VALUE_1927\0"
    "VALUE_1928\0"
    "VALUE_1929\0"
    "VALUE_1930\0"
    "VALUE_1931\0"
    "VALUE_1932\0"
    "VALUE_1933\0"
    "VALUE_1934\0"
    "VALUE_1935\0"
    "VALUE_1936\0"
    "VALUE_1937\0"
    "VALUE_1938\0"
    "VALUE_1939\0"
    "VALUE_1940\0"
    "VALUE_1941\0"
    "VALUE_1942\0"
    "VALUE_1943\0"
    "VALUE_1944\0"
    "VALUE_1945\0"
    "VALUE_1946\0"
    "VALUE_1947\0"
    "VALUE_1948\0"
    "VALUE_1949\0"
    "VALUE_1950\0"
    "VALUE_1951\0"
    "VALUE_1952\0"
    "VALUE_1953\0"
    "VALUE_1954\0"
    "VALUE_1955\0"
    "VALUE_1956\0"
    "VALUE_1957\0"
    "VALUE_1958\0"
    "VALUE_1959\0"
    "VALUE_1960\0"
    "VALUE_1961\0"
    "VALUE_1962\0"
    "VALUE_1963\0"
    "VALUE_1964\0"
    "VALUE_1965\0"
    "VALUE_1966\0"
    "VALUE_1967\0"
    "VALUE_1968\0"
    "VALUE_1969\0"
    "VALUE_1970\0"
    "VALUE_1971\0"
    "VALUE_1972\0"
    "VALUE_1973\0"
    "VALUE_1974\0"
    "VALUE_1975\0"
    "VALUE_1976\0"
    "VALUE_1977\0"
    "VALUE_1978\0"
    "VALUE_1979\0"
    "VALUE_1980\0"
    "VALUE_1981\0"
    "VALUE_1982\0"
    "VALUE_1983\0"
    "VALUE_1984\0"
    "VALUE_1985\0"
    "VALUE_1986\0"
    "VALUE_1987\0"
    "VALUE_1988\0"
    "VALUE_1989\0"
    "VALUE_1990\0"
    "VALUE_1991\0"
    "VALUE_1992\0"
    "VALUE_1993\0"
    "VALUE_1994\0"
    "VALUE_1995\0"
    "VALUE_1996\0"
    "VALUE_1997\0"
    "VALUE_1998\0"
    "VALUE_1999\0"
    "VALUE_2000\0"
    "VALUE_2001\0"
    "VALUE_2002\0"
    "VALUE_2003\0"
    "VALUE_2004\0"
    "VALUE_2005\0"
    "VALUE_2006\0"
    "VALUE_2007\0"
    "VALUE_2008\0"
    "VALUE_2009\0"
    "VALUE_2010\0"
    "VALUE_2011\0"
    "VALUE_2012\0"
    "VALUE_2013\0"
    "VALUE_2014\0"
    "VALUE_2015\0"
    "VALUE_2016\0"
    "VALUE_2017\0"
    "VALUE_2018\0"
    "VALUE_2019\0"
    "VALUE_2020\0"
    "VALUE_2021\0"
    "VALUE_2022\0"
    "VALUE_2023\0"
    "VALUE_2024\0"
    "VALUE_2025\0"
    "VALUE_2026\0"
    "VALUE_2027\0"
    "VALUE_2028\0"
    "VALUE_2029\0"
    "VALUE_2030\0"
    "VALUE_2031\0"
    "VALUE_2032\0"
    "VALUE_2033\0"
    "VALUE_2034\0"
    "VALUE_2035\0"
    "VALUE_2036\0"
    "VALUE_2037\0"
    "VALUE_2038\0"
    "VALUE_2039\0"
    "VALUE_2040\0"
    "VALUE_2041\0"
    "VALUE_2042\0"
    "VALUE_2043\0"
    "VALUE_2044\0"
    "VALUE_2045\0"
    "VALUE_2046\0"
    "VALUE_2047\0"
    "VALUE_2048\0"
    "VALUE_2049\0"
    "VALUE_2050\0"
    "VALUE_2051\0"
    "VALUE_2052\0"
    "VALUE_2053\0"
    "VALUE_2054\0"
    "VALUE_2055\0"
    "VALUE_2056\0"
    "VALUE_2057\0"
    "VALUE_2058\0"
    "VALUE_2059\0"
    "VALUE_2060\0"
    "VALUE_2061\0"
    "VALUE_2062\0"
    "VALUE_2063\0"
    "VALUE_2064\0"
    "VALUE_2065\0"
    "VALUE_2066\0"
    "VALUE_2067\0"
    "VALUE_2068\0"
    "VALUE_2069\0"
    "VALUE_2070\0"
    "VALUE_2071\0"
    "VALUE_2072\0"
    "VALUE_2073\0"
    "VALUE_2074\0"
    "VALUE_2075\0"
    "VALUE_2076\0"
    "VALUE_2077\0"
    "VALUE_2078\0"
    "VALUE_2079\0"
    "VALUE_2080\0"
    "VALUE_2081\0"
    "VALUE_2082\0"
    "VALUE_2083\0"
    "VALUE_2084\0"
    "VALUE_2085\0"
    "VALUE_2086\0"
    "VALUE_2087\0"
    "VALUE_2088\0"
    "VALUE_2089\0"
    "VALUE_2090\0"
    "VALUE_2091\0"
    "VALUE_2092\0"
    "VALUE_2093\0"
    "VALUE_2094\0"
    "VALUE_2095\0"
    "VALUE_2096\0"
    "VALUE_2097\0"
    "VALUE_2098\0"
    "VALUE_2099\0"
    "VALUE_2100\0"
    "VALUE_2101\0"
    "VALUE_2102\0"
    "VALUE_2103\0"
    "VALUE_2104\0"
    "VALUE_2105\0"
    "VALUE_2106\0"
    "VALUE_2107\0"
    "VALUE_2108\0"
    "VALUE_2109\0"
    "VALUE_2110\0"
    "VALUE_2111\0"
    "VALUE_2112\0"
    "VALUE_2113\0"
    "VALUE_2114\0"
    "VALUE_2115\0"
    "VALUE_2116\0"
    "VALUE_2117\0"
    "VALUE_2118\0"
    "VALUE_2119\0"
    "VALUE_2120\0"
    "VALUE_2121\0"
    "VALUE_2122\0"
    "VALUE_2123\0"
    "VALUE_2124\0"
    "VALUE_2125\0"
    "VALUE_2126\0"
    "VALUE_2127\0"
    "VALUE_2128\0"
    "VALUE_2129\0"
    "VALUE_2130\0"
    "VALUE_2131\0"
    "VALUE_2132\0"
    "VALUE_2133\0"
    "VALUE_2134\0"
    "VALUE_2135\0"
    "VALUE_2136\0"
    "VALUE_2137\0"
    "VALUE_2138\0"
    "VALUE_2139\0"
    "VALUE_2140\0"
    "VALUE_2141\0"
    "VALUE_2142\0"
    "VALUE_2143\0"
    "VALUE_2144\0"
    "VALUE_2145\0"
    "VALUE_2146\0"
    "VALUE_2147\0"
    "VALUE_2148\0"
    "VALUE_2149\0"
    "VALUE_2150\0"
    "VALUE_2151\0"
    "VALUE_2152\0"
    "VALUE_2153\0"
    "VALUE_2154\0"
    "VALUE_2155\0"
    "VALUE_2156\0"
    "VALUE_2157\0"
    "VALUE_2158\0"
    "VALUE_2159\0"
    "VALUE_2160\0"
    "VALUE_2161\0"
    "VALUE_2162\0"
    "VALUE_2163\0"
    "VALUE_2164\0"
    "VALUE_2165\0"
    "VALUE_2166\0"
    "VALUE_2167\0"
    "VALUE_2168\0"
    "VALUE_2169\0"
    "VALUE_2170\0"
    "VALUE_2171\0"
    "VALUE_2172\0"
    "VALUE_2173\0"
    "VALUE_2174\0"
    "VALUE_2175\0"
    "VALUE_2176\0"
    "VALUE_2177\0"
    "VALUE_2178\0"
    "VALUE_2179\0"
    "VALUE_2180\0"
    "VALUE_2181\0"
    "VALUE_2182\0"
    "VALUE_2183\0"
    "VALUE_2184\0"
    "VALUE_2185\0"
    "VALUE_2186\0"
    "VALUE_2187\0"
    "VALUE_2188\0"
    "VALUE_2189\0"
    "VALUE_2190\0"
    "VALUE_2191\0"
    "VALUE_2192\0"
    "VALUE_2193\0"
    "VALUE_2194\0"
    "VALUE_2195\0"
    "VALUE_2196\0"
    "VALUE_2197\0"
    "VALUE_2198\0"
    "VALUE_2199\0"
    "VALUE_2200\0"
    "VALUE_2201\0"
    "VALUE_2202\0"
    "VALUE_2203\0"
    "VALUE_2204\0"
    "VALUE_2205\0"
    "VALUE_2206\0"
    "VALUE_2207\0"
    "VALUE_2208\0"
    "VALUE_2209\0"
    "VALUE_2210\0"
    "VALUE_2211\0"
    "VALUE_2212\0"
    "VALUE_2213\0"
    "VALUE_2214\0"
    "VALUE_2215\0"
    "VALUE_2216\0"
    "VALUE_2217\0"
    "VALUE_2218\0"
    "VALUE_2219\0"
    "VALUE_2220\0"
    "VALUE_2221\0"
    "VALUE_2222\0"
    "VALUE_2223\0"
    "VALUE_2224\0"
    "VALUE_2225\0"
    "VALUE_2226\0"
    "VALUE_2227\0"
    "VALUE_2228\0"
    "VALUE_2229\0"
    "VALUE_2230\0"
    "VALUE_2231\0"
    "VALUE_2232\0"
    "VALUE_2233\0"
    "VALUE_2234\0"
    "VALUE_2235\0"
    "VALUE_2236\0"
    "VALUE_2237\0"
    "VALUE_2238\0"
    "VALUE_2239\0"
    "VALUE_2240\0"
    "VALUE_2241\0"
    "VALUE_2242\0"
    "VALUE_2243\0"
    "VALUE_2244\0"
    "VALUE_2245\0"
    "VALUE_2246\0"
    "VALUE_2247\0"
    "VALUE_2248\0"
    "VALUE_2249\0"
    "VALUE_2250\0"
    "VALUE_2251\0"
    "VALUE_2252\0"
    "VALUE_2253\0"
    "VALUE_2254\0"
    "VALUE_2255\0"
    "VALUE_2256\0"
    "VALUE_2257\0"
    "VALUE_2258\0"
    "VALUE_2259\0"
    "VALUE_2260\0"
    "VALUE_2261\0"
    "VALUE_2262\0"
    "VALUE_2263\0"
    "VALUE_2264\0"
    "VALUE_2265\0"
    "VALUE_2266\0"
    "VALUE_2267\0"
    "VALUE_2268\0"
    "VALUE_2269\0"
    "VALUE_2270\0"
    "VALUE_2271\0"
    "VALUE_2272\0"
    "VALUE_2273\0"
    "VALUE_2274\0"
    "VALUE_2275\0"
    "VALUE_2276\0"
    "VALUE_2277\0"
    "VALUE_2278\0"
    "VALUE_2279\0"
    "VALUE_2280\0"
    "VALUE_2281\0"
    "VALUE_2282\0"
    "VALUE_2283\0"
    "VALUE_2284\0"
    "VALUE_2285\0"
    "VALUE_2286\0"
    "VALUE_2287\0"
    "VALUE_2288\0"
    "VALUE_2289\0"
    "VALUE_2290\0"
    "VALUE_2291\0"
    "VALUE_2292\0"
    "VALUE_2293\0"
    "VALUE_2294\0"
    "VALUE_2295\0"
    "VALUE_2296\0"
    "VALUE_2297\0"
    "VALUE_2298\0"
    "VALUE_2299\0"
    "VALUE_2300\0"
    "VALUE_2301\0"
    "VALUE_2302\0"
    "VALUE_2303\0"
    "VALUE_2304\0"
    "VALUE_2305\0"
    "VALUE_2306\0"
    "VALUE_2307\0"
    "VALUE_2308\0"
    "VALUE_2309\0"
    "VALUE_2310\0"
    "VALUE_2311\0"
    "VALUE_2312\0"
    "VALUE_2313\0"
    "VALUE_2314\0"
    "VALUE_2315\0"
    "VALUE_2316\0"
    "VALUE_2317\0"
    "VALUE_2318\0"
    "VALUE_2319\0"
    "VALUE_2320\0"
    "VALUE_2321\0"
    "VALUE_2322\0"
    "VALUE_2323\0"
    "VALUE_2324\0"
    "VALUE_2325\0"
    "VALUE_2326\0"
    "VALUE_2327\0"
    "VALUE_2328\0"
    "VALUE_2329\0"
    "VALUE_2330\0"
    "VALUE_2331\0"
    "VALUE_2332\0"
    "VALUE_2333\0"
    "VALUE_2334\0"
    "VALUE_2335\0"
    "VALUE_2336\0"
    "VALUE_2337\0"
    "VALUE_2338\0"
    "VALUE_2339\0"
    "VALUE_2340\0"
    "VALUE_2341\0"
    "VALUE_2342\0"
    "VALUE_2343\0"
    "VALUE_2344\0"
    "VALUE_2345\0"
    "VALUE_2346\0"
    "VALUE_2347\0"
    "VALUE_2348\0"
    "VALUE_2349\0"
    "VALUE_2350\0"
    "VALUE_2351\0"
    "VALUE_2352\0"
    "VALUE_2353\0"
    "VALUE_2354\0"
    "VALUE_2355\0"
    "VALUE_2356\0"
    "VALUE_2357\0"
    "VALUE_2358\0"
    "VALUE_2359\0"
    "VALUE_2360\0"
    "VALUE_2361\0"
    "VALUE_2362\0"
    "VALUE_2363\0"
    "VALUE_2364\0"
    "VALUE_2365\0"
    "VALUE_2366\0"
    "VALUE_2367\0"
    "VALUE_2368\0"
    "VALUE_2369\0"
    "VALUE_2370\0"
    "VALUE_2371\0"
    "VALUE_2372\0"
    "VALUE_2373\0"
    "VALUE_2374\0"
    "VALUE_2375\0"
    "VALUE_2376\0"
    "VALUE_2377\0"
    "VALUE_2378\0"
    "VALUE_2379\0"
    "VALUE_2380\0"
    "VALUE_2381\0"
    "VALUE_2382\0"
    "VALUE_2383\0"
    "VALUE_2384\0"
    "VALUE_2385\0"
    "VALUE_2386\0"
    "VALUE_2387\0"
    "VALUE_2388\0"
    "VALUE_2389\0"
    "VALUE_2390\0"
    "VALUE_2391\0"
    "VALUE_2392\0"
    "VALUE_2393\0"
    "VALUE_2394\0"
    "VALUE_2395\0"
    "VALUE_2396\0"
    "VALUE_2397\0"
    "VALUE_2398\0"
    "VALUE_2399\0"
    "VALUE_2400\0"
    "VALUE_2401\0"
    "VALUE_2402\0"
    "VALUE_2403\0"
    "VALUE_2404\0"
    "VALUE_2405\0"
    "VALUE_2406\0"
    "VALUE_2407\0"
    "VALUE_2408\0"
    "VALUE_2409\0"
    "VALUE_2410\0"
    "VALUE_2411\0"
    "VALUE_2412\0"
    "VALUE_2413\0"
    "VALUE_2414\0"
    "VALUE_2415\0"
    "VALUE_2416\0"
    "VALUE_2417\0"
    "VALUE_2418\0"
    "VALUE_2419\0"
    "VALUE_2420\0"
    "VALUE_2421\0"
    "VALUE_2422\0"
    "VALUE_2423\0"
    "VALUE_2424\0"
    "VALUE_2425\0"
    "VALUE_2426\0"
    "VALUE_2427\0"
    "VALUE_2428\0"
    "VALUE_2429\0"
    "VALUE_2430\0"
    "VALUE_2431\0"
    "VALUE_2432\0"
    "VALUE_2433\0"
    "VALUE_2434\0"
    "VALUE_2435\0"
    "VALUE_2436\0"
    "VALUE_2437\0"
    "VALUE_2438\0"
    "VALUE_2439\0"
    "VALUE_2440\0"
    "VALUE_2441\0"
    "VALUE_2442\0"
    "VALUE_2443\0"
    "VALUE_2444\0"
    "VALUE_2445\0"
    "VALUE_2446\0"
    "VALUE_2447\0"
    "VALUE_2448\0"
    "VALUE_2449\0"
    "VALUE_2450\0"
    "VALUE_2451\0"
    "VALUE_2452\0"
    "VALUE_2453\0"
    "VALUE_2454\0"
    "VALUE_2455\0"
    "VALUE_2456\0"
    "VALUE_2457\0"
    "VALUE_2458\0"
    "VALUE_2459\0"
    "VALUE_2460\0"
    "VALUE_2461\0"
    "VALUE_2462\0"
    "VALUE_2463\0"
    "VALUE_2464\0"
    "VALUE_2465\0"
    "VALUE_2466\0"
    "VALUE_2467\0"
    "VALUE_2468\0"
    "VALUE_2469\0"
    "VALUE_2470\0"
    "VALUE_2471\0"
    "VALUE_2472\0"
    "VALUE_2473\0"
    "VALUE_2474\0"
    "VALUE_2475\0"
    "VALUE_2476\0"
    "VALUE_2477\0"
    "VALUE_2478\0"
    "VALUE_2479\0"
    "VALUE_2480\0"
    "VALUE_2481\0"
    "VALUE_2482\0"
    "VALUE_2483\0"
    "VALUE_2484\0"
    "VALUE_2485\0"
    "VALUE_2486\0"
    "VALUE_2487\0"
    "VALUE_2488\0"
    "VALUE_2489\0"
    "VALUE_2490\0"
    "VALUE_2491\0"
    "VALUE_2492\0"
    "VALUE_2493\0"
    "VALUE_2494\0"
    "VALUE_2495\0"
    "VALUE_2496\0"
    "VALUE_2497\0"
    "VALUE_2498\0"
    "VALUE_2499\0"
    "VALUE_2500\0"
    "VALUE_2501\0"
    "VALUE_2502\0"
    "VALUE_2503\0"
    "VALUE_2504\0"
    "VALUE_2505\0"
    "VALUE_2506\0"
    "VALUE_2507\0"
    "VALUE_2508\0"
    "VALUE_2509\0"
    "VALUE_2510\0"
    "VALUE_2511\0"
    "VALUE_2512\0"
    "VALUE_2513\0"
    "VALUE_2514\0"
    "VALUE_2515\0"
    "VALUE_2516\0"
    "VALUE_2517\0"
    "VALUE_2518\0"
    "VALUE_2519\0"
    "VALUE_2520\0"
    "VALUE_2521\0"
    "VALUE_2522\0"
    "VALUE_2523\0"
    "VALUE_2524\0"
    "VALUE_2525\0"
    "VALUE_2526\0"
    "VALUE_2527\0"
    "VALUE_2528\0"
    "VALUE_2529\0"
    "VALUE_2530\0"
    "VALUE_2531\0"
    "VALUE_2532\0"
    "VALUE_2533\0"
    "VALUE_2534\0"
    "VALUE_2535\0"
    "VALUE_2536\0"
    "VALUE_2537\0"
    "VALUE_2538\0"
    "VALUE_2539\0"
    "VALUE_2540\0"
    "VALUE_2541\0"
    "VALUE_2542\0"
    "VALUE_2543\0"
    "VALUE_2544\0"
    "VALUE_2545\0"
    "VALUE_2546\0"
    "VALUE_2547\0"
    "VALUE_2548\0"
    "VALUE_2549\0"
    "VALUE_2550\0"
    "VALUE_2551\0"
    "VALUE_2552\0"
    "VALUE_2553\0"
    "VALUE_2554\0"
    "VALUE_2555\0"
    "VALUE_2556\0"
    "VALUE_2557\0"
    "VALUE_2558\0"
    "VALUE_2559\0"
    "VALUE_2560\0"
    "VALUE_2561\0"
    "VALUE_2562\0"
    "VALUE_2563\0"
    "VALUE_2564\0"
    "VALUE_2565\0"
    "VALUE_2566\0"
    "VALUE_2567\0"
    "VALUE_2568\0"
    "VALUE_2569\0"
    "VALUE_2570\0"
    "VALUE_2571\0"
    "VALUE_2572\0"
    "VALUE_2573\0"
    "VALUE_2574\0"
    "VALUE_2575\0"
    "VALUE_2576\0"
    "VALUE_2577\0"
    "VALUE_2578\0"
    "VALUE_2579\0"
    "VALUE_2580\0"
    "VALUE_2581\0"
    "VALUE_2582\0"
    "VALUE_2583\0"
    "VALUE_2584\0"
    "VALUE_2585\0"
    "VALUE_2586\0"
    "VALUE_2587\0"
    "VALUE_2588\0"
    "VALUE_2589\0"
    "VALUE_2590\0"
    "VALUE_2591\0"
    "VALUE_2592\0"
    "VALUE_2593\0"
    "VALUE_2594\0"
    "VALUE_2595\0"
    "VALUE_2596\0"
    "VALUE_2597\0"
    "VALUE_2598\0"
    "VALUE_2599\0"
    "VALUE_2600\0"
    "VALUE_2601\0"
    "VALUE_2602\0"
    "VALUE_2603\0"
    "VALUE_2604\0"
    "VALUE_2605\0"
    "VALUE_2606\0"
    "VALUE_2607\0"
    "VALUE_2608\0"
    "VALUE_2609\0"
    "VALUE_2610\0"
    "VALUE_2611\0"
    "VALUE_2612\0"
    "VALUE_2613\0"
    "VALUE_2614\0"
    "VALUE_2615\0"
    "VALUE_2616\0"
    "VALUE_2617\0"
    "VALUE_2618\0"
    "VALUE_2619\0"
    "VALUE_2620\0"
    "VALUE_2621\0"
    "VALUE_2622\0"
    "VALUE_2623\0"
    "VALUE_2624\0"
    "VALUE_2625\0"
    "VALUE_2626\0"
    "VALUE_2627\0"
    "VALUE_2628\0"
    "VALUE_2629\0"
    "VALUE_2630\0"
    "VALUE_2631\0"
    "VALUE_2632\0"
    "VALUE_2633\0"
    "VALUE_2634\0"
    "VALUE_2635\0"
    "VALUE_2636\0"
    "VALUE_2637\0"
    "VALUE_2638\0"
    "VALUE_2639\0"
    "VALUE_2640\0"
    "VALUE_2641\0"
    "VALUE_2642\0"
    "VALUE_2643\0"
    "VALUE_2644\0"
    "VALUE_2645\0"
    "VALUE_2646\0"
    "VALUE_2647\0"
    "VALUE_2648\0"
    "VALUE_2649\0"
    "VALUE_2650\0"
    "VALUE_2651\0"
    "VALUE_2652\0"
    "VALUE_2653\0"
    "VALUE_2654\0"
    "VALUE_2655\0"
    "VALUE_2656\0"
    "VALUE_2657\0"
    "VALUE_2658\0"
    "VALUE_2659\0"
    "VALUE_2660\0"
    "VALUE_2661\0"
    "VALUE_2662\0"
    "VALUE_2663\0"
    "VALUE_2664\0"
    "VALUE_2665\0"
    "VALUE_2666\0"
    "VALUE_2667\0"
    "VALUE_2668\0"
    "VALUE_2669\0"
    "VALUE_2670\0"
    "VALUE_2671\0"
    "VALUE_2672\0"
    "VALUE_2673\0"
    "VALUE_2674\0"
    "VALUE_2675\0"
    "VALUE_2676\0"
    "VALUE_2677\0"
    "VALUE_2678\0"
    "VALUE_2679\0"
    "VALUE_2680\0"
    "VALUE_2681\0"
    "VALUE_2682\0"
    "VALUE_2683\0"
    "VALUE_2684\0"
    "VALUE_2685\0"
    "VALUE_2686\0"
    "VALUE_2687\0"
    "VALUE_2688\0"
    "VALUE_2689\0"
    "VALUE_2690\0"
    "VALUE_2691\0"
    "VALUE_2692\0"
    "VALUE_2693\0"
    "VALUE_2694\0"
    "VALUE_2695\0"
    "VALUE_2696\0"
    "VALUE_2697\0"
    "VALUE_2698\0"
    "VALUE_2699\0"
    "VALUE_2700\0"
    "VALUE_2701\0"
    "VALUE_2702\0"
    "VALUE_2703\0"
    "VALUE_2704\0"
    "VALUE_2705\0"
    "VALUE_2706\0"
    "VALUE_2707\0"
    "VALUE_2708\0"
    "VALUE_2709\0"
    "VALUE_2710\0"
    "VALUE_2711\0"
    "VALUE_2712\0"
    "VALUE_2713\0"
    "VALUE_2714\0"
    "VALUE_2715\0"
    "VALUE_2716\0"
    "VALUE_2717\0"
    "VALUE_2718\0"
    "VALUE_2719\0"
    "VALUE_2720\0"
    "VALUE_2721\0"
    "VALUE_2722\0"
    "VALUE_2723\0"
    "VALUE_2724\0"
    "VALUE_2725\0"
    "VALUE_2726\0"
    "VALUE_2727\0"
    "VALUE_2728\0"
    "VALUE_2729\0"
    "VALUE_2730\0"
    "VALUE_2731\0"
    "VALUE_2732\0"
    "VALUE_2733\0"
    "VALUE_2734\0"
    "VALUE_2735\0"
    "VALUE_2736\0"
    "VALUE_2737\0"
    "VALUE_2738\0"
    "VALUE_2739\0"
    "VALUE_2740\0"
    "VALUE_2741\0"
    "VALUE_2742\0"
    "VALUE_2743\0"
    "VALUE_2744\0"
    "VALUE_2745\0"
    "VALUE_2746\0"
    "VALUE_2747\0"
    "VALUE_2748\0"
    "VALUE_2749\0"
    "VALUE_2750\0"
    "VALUE_2751\0"
    "VALUE_2752\0"
    "VALUE_2753\0"
    "VALUE_2754\0"
    "VALUE_2755\0"
    "VALUE_2756\0"
    "VALUE_2757\0"
    "VALUE_2758\0"
    "VALUE_2759\0"
    "VALUE_2760\0"
    "VALUE_2761\0"
    "VALUE_2762\0"
    "VALUE_2763\0"
    "VALUE_2764\0"
    "VALUE_2765\0"
    "VALUE_2766\0"
    "VALUE_2767\0"
    "VALUE_2768\0"
    "VALUE_2769\0"
    "VALUE_2770\0"
    "VALUE_2771\0"
    "VALUE_2772\0"
    "VALUE_2773\0"
    "VALUE_2774\0"
    "VALUE_2775\0"
    "VALUE_2776\0"
    "VALUE_2777\0"
    "VALUE_2778\0"
    "VALUE_2779\0"
    "VALUE_2780\0"
    "VALUE_2781\0"
    "VALUE_2782\0"
    "VALUE_2783\0"
    "VALUE_2784\0"
    "VALUE_2785\0"
    "VALUE_2786\0"
    "VALUE_2787\0"
    "VALUE_2788\0"
    "VALUE_2789\0"
    "VALUE_2790\0"
    "VALUE_2791\0"
    "VALUE_2792\0"
    "VALUE_2793\0"
    "VALUE_2794\0"
    "VALUE_2795\0"
    "VALUE_2796\0"
    "VALUE_2797\0"
    "VALUE_2798\0"
    "VALUE_2799\0"
    "VALUE_2800\0"
    "VALUE_2801\0"
    "VALUE_2802\0"
    "VALUE_2803\0"
    "VALUE_2804\0"
    "VALUE_2805\0"
    "VALUE_2806\0"
    "VALUE_2807\0"
    "VALUE_2808\0"
    "VALUE_2809\0"
    "VALUE_2810\0"
    "VALUE_2811\0"
    "VALUE_2812\0"
    "VALUE_2813\0"
    "VALUE_2814\0"
    "VALUE_2815\0"
    "VALUE_2816\0"
    "VALUE_2817\0"
    "VALUE_2818\0"
    "VALUE_2819\0"
    "VALUE_2820\0"
    "VALUE_2821\0"
    "VALUE_2822\0"
    "VALUE_2823\0"
    "VALUE_2824\0"
    "VALUE_2825\0"
    "VALUE_2826\0"
    "VALUE_2827\0"
    "VALUE_2828\0"
    "VALUE_2829\0"
    "VALUE_2830\0"
    "VALUE_2831\0"
    "VALUE_2832\0"
    "VALUE_2833\0"
    "VALUE_2834\0"
    "VALUE_2835\0"
    "VALUE_2836\0"
    "VALUE_2837\0"
    "VALUE_2838\0"
    "VALUE_2839\0"
    "VALUE_2840\0"
    "VALUE_2841\0"
    "VALUE_2842\0"
    "VALUE_2843\0"
    "VALUE_2844\0"
    "VALUE_2845\0"
    "VALUE_2846\0"
    "VALUE_2847\0"
    "VALUE_2848\0"
    "VALUE_2849\0"
    "VALUE_2850\0"
    "VALUE_2851\0"
    "VALUE_2852\0"
    "VALUE_2853\0"
    "VALUE_2854\0"
    "VALUE_2855\0"
    "VALUE_2856\0"
    "VALUE_2857\0"
    "VALUE_2858\0"
    "VALUE_2859\0"
    "VALUE_2860\0"
    "VALUE_2861\0"
    "VALUE_2862\0"
    "VALUE_2863\0"
    "VALUE_2864\0"
    "VALUE_2865\0"
    "VALUE_2866\0"
    "VALUE_2867\0"
    "VALUE_2868\0"
    "VALUE_2869\0"
    "VALUE_2870\0"
    "VALUE_2871\0"
    "VALUE_2872\0"
    "VALUE_2873\0"
    "VALUE_2874\0"
    "VALUE_2875\0"
    "VALUE_2876\0"
    "VALUE_2877\0"
    "VALUE_2878\0"
    "VALUE_2879\0"
    "VALUE_2880\0"
    "VALUE_2881\0"
    "VALUE_2882\0"
    "VALUE_2883\0"
    "VALUE_2884\0"
    "VALUE_2885\0"
    "VALUE_2886\0"
    "VALUE_2887\0"
    "VALUE_2888\0"
    "VALUE_2889\0"
    "VALUE_2890\0"
    "VALUE_2891\0"
    "VALUE_2892\0"
    "VALUE_2893\0"
    "VALUE_2894\0"
    "VALUE_2895\0"
    "VALUE_2896\0"
    "VALUE_2897\0"
    "VALUE_2898\0"
    "VALUE_2899\0"
    "VALUE_2900\0"
    "VALUE_2901\0"
    "VALUE_2902\0"
    "VALUE_2903\0"
    "VALUE_2904\0"
    "VALUE_2905\0"
    "VALUE_2906\0"
    "VALUE_2907\0"
    "VALUE_2908\0"
    "VALUE_2909\0"
    "VALUE_2910\0"
    "VALUE_2911\0"
    "VALUE_2912\0"
    "VALUE_2913\0"
    "VALUE_2914\0"
    "VALUE_2915\0"
    "VALUE_2916\0"
    "VALUE_2917\0"
    "VALUE_2918\0"
    "VALUE_2919\0"
    "VALUE_2920\0"
    "VALUE_2921\0"
    "VALUE_2922\0"
    "VALUE_2923\0"
    "VALUE_2924\0"
    "VALUE_2925\0"
    "VALUE_2926\0"
    "VALUE_2927\0"
    "VALUE_2928\0"
    "VALUE_2929\0"
    "VALUE_2930\0"
    "VALUE_2931\0"
    "VALUE_2932\0"
    "VALUE_2933\0"
    "VALUE_2934\0"
    "VALUE_2935\0"
    "VALUE_2936\0"
    "VALUE_2937\0"
    "VALUE_2938\0"
    "VALUE_2939\0"
    "VALUE_2940\0"
    "VALUE_2941\0"
    "VALUE_2942\0"
    "VALUE_2943\0"
    "VALUE_2944\0"
    "VALUE_2945\0"
    "VALUE_2946\0"
    "VALUE_2947\0"
    "VALUE_2948\0"
    "VALUE_2949\0"
    "VALUE_2950\0"
    "VALUE_2951\0"
    "VALUE_2952\0"
    "VALUE_2953\0"
    "VALUE_2954\0"
    "VALUE_2955\0"
    "VALUE_2956\0"
    "VALUE_2957\0"
    "VALUE_2958\0"
    "VALUE_2959\0"
    "VALUE_2960\0"
    "VALUE_2961\0"
    "VALUE_2962\0"
    "VALUE_2963\0"
    "VALUE_2964\0"
    "VALUE_2965\0"
    "VALUE_2966\0"
    "VALUE_2967\0"
    "VALUE_2968\0"
    "VALUE_2969\0"
    "VALUE_2970\0"
    "VALUE_2971\0"
    "VALUE_2972\0"
    "VALUE_2973\0"
    "VALUE_2974\0"
    "VALUE_2975\0"
    "VALUE_2976\0"
    "VALUE_2977\0"
    "VALUE_2978\0"
    "VALUE_2979\0"
    "VALUE_2980\0"
    "VALUE_2981\0"
    "VALUE_2982\0"
    "VALUE_2983\0"
    "VALUE_2984\0"
    "VALUE_2985\0"
    "VALUE_2986\0"
    "VALUE_2987\0"
    "VALUE_2988\0"
    "VALUE_2989\0"
    "VALUE_2990\0"
    "VALUE_2991\0"
    "VALUE_2992\0"
    "VALUE_2993\0"
    "VALUE_2994\0"
    "VALUE_2995\0"
    "VALUE_2996\0"
    "VALUE_2997\0"
    "VALUE_2998\0"
    "VALUE_2999\0"
    "VALUE_3000\0"
    "VALUE_3001\0"
    "VALUE_3002\0"
    "VALUE_3003\0"
    "VALUE_3004\0"
    "VALUE_3005\0"
    "VALUE_3006\0"
    "VALUE_3007\0"
    "VALUE_3008\0"
    "VALUE_3009\0"
    "VALUE_3010\0"
    "VALUE_3011\0"
    "VALUE_3012\0"
    "VALUE_3013\0"
    "VALUE_3014\0"
    "VALUE_3015\0"
    "VALUE_3016\0"
    "VALUE_3017\0"
    "VALUE_3018\0"
    "VALUE_3019\0"
    "VALUE_3020\0"
    "VALUE_3021\0"
    "VALUE_3022\0"
    "VALUE_3023\0"
    "VALUE_3024\0"
    "VALUE_3025\0"
    "VALUE_3026\0"
    "VALUE_3027\0"
    "VALUE_3028\0"
    "VALUE_3029\0"
    "VALUE_3030\0"
    "VALUE_3031\0"
    "VALUE_3032\0"
    "VALUE_3033\0"
    "VALUE_3034\0"
    "VALUE_3035\0"
    "VALUE_3036\0"
    "VALUE_3037\0"
    "VALUE_3038\0"
    "VALUE_3039\0"
    "VALUE_3040\0"
    "VALUE_3041\0"
    "VALUE_3042\0"
    "VALUE_3043\0"
    "VALUE_3044\0"
    "VALUE_3045\0"
    "VALUE_3046\0"
    "VALUE_3047\0"
    "VALUE_3048\0"
    "VALUE_3049\0"
    "VALUE_3050\0"
    "VALUE_3051\0"
    "VALUE_3052\0"
    "VALUE_3053\0"
    "VALUE_3054\0"
    "VALUE_3055\0"
    "VALUE_3056\0"
    "VALUE_3057\0"
    "VALUE_3058\0"
    "VALUE_3059\0"
    "VALUE_3060\0"
    "VALUE_3061\0"
    "VALUE_3062\0"
    "VALUE_3063\0"
    "VALUE_3064\0"
    "VALUE_3065\0"
    "VALUE_3066\0"
    "VALUE_3067\0"
    "VALUE_3068\0"
    "VALUE_3069\0"
    "VALUE_3070\0"
    "VALUE_3071\0"
    "VALUE_3072\0"
    "VALUE_3073\0"
    "VALUE_3074\0"
    "VALUE_3075\0"
    "VALUE_3076\0"
    "VALUE_3077\0"
    "VALUE_3078\0"
    "VALUE_3079\0"
    "VALUE_3080\0"
    "VALUE_3081\0"
    "VALUE_3082\0"
    "VALUE_3083\0"
    "VALUE_3084\0"
    "VALUE_3085\0"
    "VALUE_3086\0"
    "VALUE_3087\0"
    "VALUE_3088\0"
    "VALUE_3089\0"
    "VALUE_3090\0"
    "VALUE_3091\0"
    "VALUE_3092\0"
    "VALUE_3093\0"
    "VALUE_3094\0"
    "VALUE_3095\0"
    "VALUE_3096\0"
    "VALUE_3097\0"
    "VALUE_3098\0"
    "VALUE_3099\0"
    "VALUE_3100\0"
    "VALUE_3101\0"
    "VALUE_3102\0"
    "VALUE_3103\0"
    "VALUE_3104\0"
    "VALUE_3105\0"
    "VALUE_3106\0"
    "VALUE_3107\0"
    "VALUE_3108\0"
    "VALUE_3109\0"
    "VALUE_3110\0"
    "VALUE_3111\0"
    "VALUE_3112\0"
    "VALUE_3113\0"
    "VALUE_3114\0"
    "VALUE_3115\0"
    "VALUE_3116\0"
    "VALUE_3117\0"
    "VALUE_3118\0"
    "VALUE_3119\0"
    "VALUE_3120\0"
    "VALUE_3121\0"
    "VALUE_3122\0"
    "VALUE_3123\0"
    "VALUE_3124\0"
    "VALUE_3125\0"
    "VALUE_3126\0"
    "VALUE_3127\0"
    "VALUE_3128\0"
    "VALUE_3129\0"
    "VALUE_3130\0"
    "VALUE_3131\0"
    "VALUE_3132\0"
    "VALUE_3133\0"
    "VALUE_3134\0"
    "VALUE_3135\0"
    "VALUE_3136\0"
    "VALUE_3137\0"
    "VALUE_3138\0"
    "VALUE_3139\0"
    "VALUE_3140\0"
    "VALUE_3141\0"
    "VALUE_3142\0"
    "VALUE_3143\0"
    "VALUE_3144\0"
    "VALUE_3145\0"
    "VALUE_3146\0"
    "VALUE_3147\0"
    "VALUE_3148\0"
    "VALUE_3149\0"
    "VALUE_3150\0"
    "VALUE_3151\0"
    "VALUE_3152\0"
    "VALUE_3153\0"
    "VALUE_3154\0"
    "VALUE_3155\0"
    "VALUE_3156\0"
    "VALUE_3157\0"
    "VALUE_3158\0"
    "VALUE_3159\0"
    "VALUE_3160\0"
    "VALUE_3161\0"
    "VALUE_3162\0"
    "VALUE_3163\0"
    "VALUE_3164\0"
    "VALUE_3165\0"
    "VALUE_3166\0"
    "VALUE_3167\0"
    "VALUE_3168\0"
    "VALUE_3169\0"
    "VALUE_3170\0"
    "VALUE_3171\0"
    "VALUE_3172\0"
    "VALUE_3173\0"
    "VALUE_3174\0"
    "VALUE_3175\0"
    "VALUE_3176\0"
    "VALUE_3177\0"
    "VALUE_3178\0"
    "VALUE_3179\0"
    "VALUE_3180\0"
    "VALUE_3181\0"
    "VALUE_3182\0"
    "VALUE_3183\0"
    "VALUE_3184\0"
    "VALUE_3185\0"
    "VALUE_3186\0"
    "VALUE_3187\0"
    "VALUE_3188\0"
    "VALUE_3189\0"
    "VALUE_3190\0"
    "VALUE_3191\0"
    "VALUE_3192\0"
    "VALUE_3193\0"
    "VALUE_3194\0"
    "VALUE_3195\0"
    "VALUE_3196\0"
    "VALUE_3197\0"
    "VALUE_3198\0"
    "VALUE_3199\0"
    "VALUE_3200\0"
    "VALUE_3201\0"
    "VALUE_3202\0"
    "VALUE_3203\0"
    "VALUE_3204\0"
    "VALUE_3205\0"
    "VALUE_3206\0"
    "VALUE_3207\0"
    "VALUE_3208\0"
    "VALUE_3209\0"
    "VALUE_3210\0"
    "VALUE_3211\0"
    "VALUE_3212\0"
    "VALUE_3213\0"
    "VALUE_3214\0"
    "VALUE_3215\0"
    "VALUE_3216\0"
    "VALUE_3217\0"
    "VALUE_3218\0"
    "VALUE_3219\0"
    "VALUE_3220\0"
    "VALUE_3221\0"
    "VALUE_3222\0"
    "VALUE_3223\0"
    "VALUE_3224\0"
    "VALUE_3225\0"
    "VALUE_3226\0"
    "VALUE_3227\0"
    "VALUE_3228\0"
    "VALUE_3229\0"
    "VALUE_3230\0"
    "VALUE_3231\0"
    "VALUE_3232\0"
    "VALUE_3233\0"
    "VALUE_3234\0"
    "VALUE_3235\0"
    "VALUE_3236\0"
    "VALUE_3237\0"
    "VALUE_3238\0"
    "VALUE_3239\0"
    "VALUE_3240\0"
    "VALUE_3241\0"
    "VALUE_3242\0"
    "VALUE_3243\0"
    "VALUE_3244\0"
    "VALUE_3245\0"
    "VALUE_3246\0"
    "VALUE_3247\0"
    "VALUE_3248\0"
    "VALUE_3249\0"
    "VALUE_3250\0"
    "VALUE_3251\0"
    "VALUE_3252\0"
    "VALUE_3253\0"
    "VALUE_3254\0"
    "VALUE_3255\0"
    "VALUE_3256\0"
    "VALUE_3257\0"
    "VALUE_3258\0"
    "VALUE_3259\0"
    "VALUE_3260\0"
    "VALUE_3261\0"
    "VALUE_3262\0"
    "VALUE_3263\0"
    "VALUE_3264\0"
    "VALUE_3265\0"
    "VALUE_3266\0"
    "VALUE_3267\0"
    "VALUE_3268\0"
    "VALUE_3269\0"
    "VALUE_3270\0"
    "VALUE_3271\0"
    "VALUE_3272\0"
    "VALUE_3273\0"
    "VALUE_3274\0"
    "VALUE_3275\0"
    "VALUE_3276\0"
    "VALUE_3277\0"
    "VALUE_3278\0"
    "VALUE_3279\0"
    "VALUE_3280\0"
    "VALUE_3281\0"
    "VALUE_3282\0"
    "VALUE_3283\0"
    "VALUE_3284\0"
    "VALUE_3285\0"
    "VALUE_3286\0"
    "VALUE_3287\0"
    "VALUE_3288\0"
    "VALUE_3289\0"
    "VALUE_3290\0"
    "VALUE_3291\0"
    "VALUE_3292\0"
    "VALUE_3293\0"
    "VALUE_3294\0"
    "VALUE_3295\0"
    "VALUE_3296\0"
    "VALUE_3297\0"
    "VALUE_3298\0"
    "VALUE_3299\0"
    "VALUE_3300\0"
    "VALUE_3301\0"
    "VALUE_3302\0"
    "VALUE_3303\0"
    "VALUE_3304\0"
    "VALUE_3305\0"
    "VALUE_3306\0"
    "VALUE_3307\0"
    "VALUE_3308\0"
    "VALUE_3309\0"
    "VALUE_3310\0"
    "VALUE_3311\0"
    "VALUE_3312\0"
    "VALUE_3313\0"
    "VALUE_3314\0"
    "VALUE_3315\0"
    "VALUE_3316\0"
    "VALUE_3317\0"
    "VALUE_3318\0"
    "VALUE_3319\0"
    "VALUE_3320\0"
    "VALUE_3321\0"
    "VALUE_3322\0"
    "VALUE_3323\0"
    "VALUE_3324\0"
    "VALUE_3325\0"
    "VALUE_3326\0"
    "VALUE_3327\0"
    "VALUE_3328\0"
    "VALUE_3329\0"
    "VALUE_3330\0"
    "VALUE_3331\0"
    "VALUE_3332\0"
    "VALUE_3333\0"
    "VALUE_3334\0"
    "VALUE_3335\0"
    "VALUE_3336\0"
    "VALUE_3337\0"
    "VALUE_3338\0"
    "VALUE_3339\0"
    "VALUE_3340\0"
    "VALUE_3341\0"
    "VALUE_3342\0"
    "VALUE_3343\0"
    "VALUE_3344\0"
    "VALUE_3345\0"
    "VALUE_3346\0"
    "VALUE_3347\0"
    "VALUE_3348\0"
    "VALUE_3349\0"
    "VALUE_3350\0"
    "VALUE_3351\0"
    "VALUE_3352\0"
    "VALUE_3353\0"
    "VALUE_3354\0"
    "VALUE_3355\0"
    "VALUE_3356\0"
    "VALUE_3357\0"
    "VALUE_3358\0"
    "VALUE_3359\0"
    "VALUE_3360\0"
    "VALUE_3361\0"
    "VALUE_3362\0"
    "VALUE_3363\0"
    "VALUE_3364\0"
    "VALUE_3365\0"
    "VALUE_3366\0"
    "VALUE_3367\0"
    "VALUE_3368\0"
    "VALUE_3369\0"
    "VALUE_3370\0"
    "VALUE_3371\0"
    "VALUE_3372\0"
    "VALUE_3373\0"
    "VALUE_3374\0"
    "VALUE_3375\0"
    "VALUE_3376\0"
    "VALUE_3377\0"
    "VALUE_3378\0"
    "VALUE_3379\0"
    "VALUE_3380\0"
    "VALUE_3381\0"
    "VALUE_3382\0"
    "VALUE_3383\0"
    "VALUE_3384\0"
    "VALUE_3385\0"
    "VALUE_3386\0"
    "VALUE_3387\0"
    "VALUE_3388\0"
    "VALUE_3389\0"
    "VALUE_3390\0"
    "VALUE_3391\0"
    "VALUE_3392\0"
    "VALUE_3393\0"
    "VALUE_3394\0"
    "VALUE_3395\0"
    "VALUE_3396\0"
    "VALUE_3397\0"
    "VALUE_3398\0"
    "VALUE_3399\0"
    "VALUE_3400\0"
    "VALUE_3401\0"
    "VALUE_3402\0"
    "VALUE_3403\0"
    "VALUE_3404\0"
    "VALUE_3405\0"
    "VALUE_3406\0"
    "VALUE_3407\0"
    "VALUE_3408\0"
    "VALUE_3409\0"
    "VALUE_3410\0"
    "VALUE_3411\0"
    "VALUE_3412\0"
    "VALUE_3413\0"
    "VALUE_3414\0"
    "VALUE_3415\0"
    "VALUE_3416\0"
    "VALUE_3417\0"
    "VALUE_3418\0"
    "VALUE_3419\0"
    "VALUE_3420\0"
    "VALUE_3421\0"
    "VALUE_3422\0"
    "VALUE_3423\0"
    "VALUE_3424\0"
    "VALUE_3425\0"
    "VALUE_3426\0"
    "VALUE_3427\0"
    "VALUE_3428\0"
    "VALUE_3429\0"
    "VALUE_3430\0"
    "VALUE_3431\0"
    "VALUE_3432\0"
    "VALUE_3433\0"
    "VALUE_3434\0"
    "VALUE_3435\0"
    "VALUE_3436\0"
    "VALUE_3437\0"
    "VALUE_3438\0"
    "VALUE_3439\0"
    "VALUE_3440\0"
    "VALUE_3441\0"
    "VALUE_3442\0"
    "VALUE_3443\0"
    "VALUE_3444\0"
    "VALUE_3445\0"
    "VALUE_3446\0"
    "VALUE_3447\0"
    "VALUE_3448\0"
    "VALUE_3449\0"
    "VALUE_3450\0"
    "VALUE_3451\0"
    "VALUE_3452\0"
    "VALUE_3453\0"
    "VALUE_3454\0"
    "VALUE_3455\0"
    "VALUE_3456\0"
    "VALUE_3457\0"
    "VALUE_3458\0"
    "VALUE_3459\0"
    "VALUE_3460\0"
    "VALUE_3461\0"
    "VALUE_3462\0"
    "VALUE_3463\0"
    "VALUE_3464\0"
    "VALUE_3465\0"
    "VALUE_3466\0"
    "VALUE_3467\0"
    "VALUE_3468\0"
    "VALUE_3469\0"
    "VALUE_3470\0"
    "VALUE_3471\0"
    "VALUE_3472\0"
    "VALUE_3473\0"
    "VALUE_3474\0"
    "VALUE_3475\0"
    "VALUE_3476\0"
    "VALUE_3477\0"
    "VALUE_3478\0"
    "VALUE_3479\0"
    "VALUE_3480\0"
    "VALUE_3481\0"
    "VALUE_3482\0"
    "VALUE_3483\0"
    "VALUE_3484\0"
    "VALUE_3485\0"
    "VALUE_3486\0"
    "VALUE_3487\0"
    "VALUE_3488\0"
    "VALUE_3489\0"
    "VALUE_3490\0"
    "VALUE_3491\0"
    "VALUE_3492\0"
    "VALUE_3493\0"
    "VALUE_3494\0"
    "VALUE_3495\0"
    "VALUE_3496\0"
    "VALUE_3497\0"
    "VALUE_3498\0"
    "VALUE_3499\0"
    "VALUE_3500\0"
    "VALUE_3501\0"
    "VALUE_3502\0"
    "VALUE_3503\0"
    "VALUE_3504\0"
    "VALUE_3505\0"
    "VALUE_3506\0"
    "VALUE_3507\0"
    "VALUE_3508\0"
    "VALUE_3509\0"
    "VALUE_3510\0"
    "VALUE_3511\0"
    "VALUE_3512\0"
    "VALUE_3513\0"
    "VALUE_3514\0"
    "VALUE_3515\0"
    "VALUE_3516\0"
    "VALUE_3517\0"
    "VALUE_3518\0"
    "VALUE_3519\0"
    "VALUE_3520\0"
    "VALUE_3521\0"
    "VALUE_3522\0"
    "VALUE_3523\0"
    "VALUE_3524\0"
    "VALUE_3525\0"
    "VALUE_3526\0"
    "VALUE_3527\0"
    "VALUE_3528\0"
    "VALUE_3529\0"
    "VALUE_3530\0"
    "VALUE_3531\0"
    "VALUE_3532\0"
    "VALUE_3533\0"
    "VALUE_3534\0"
    "VALUE_3535\0"
    "VALUE_3536\0"
    "VALUE_3537\0"
    "VALUE_3538\0"
    "VALUE_3539\0"
    "VALUE_3540\0"
    "VALUE_3541\0"
    "VALUE_3542\0"
    "VALUE_3543\0"
    "VALUE_3544\0"
    "VALUE_3545\0"
    "VALUE_3546\0"
    "VALUE_3547\0"
    "VALUE_3548\0"
    "VALUE_3549\0"
    "VALUE_3550\0"
    "VALUE_3551\0"
    "VALUE_3552\0"
    "VALUE_3553\0"
    "VALUE_3554\0"
    "VALUE_3555\0"
    "VALUE_3556\0"
    "VALUE_3557\0"
    "VALUE_3558\0"
    "VALUE_3559\0"
    "VALUE_3560\0"
    "VALUE_3561\0"
    "VALUE_3562\0"
    "VALUE_3563\0"
    "VALUE_3564\0"
    "VALUE_3565\0"
    "VALUE_3566\0"
    "VALUE_3567\0"
    "VALUE_3568\0"
    "VALUE_3569\0"
    "VALUE_3570\0"
    "VALUE_3571\0"
    "VALUE_3572\0"
    "VALUE_3573\0"
    "VALUE_3574\0"
    "VALUE_3575\0"
    "VALUE_3576\0"
    "VALUE_3577\0"
    "VALUE_3578\0"
    "VALUE_3579\0"
    "VALUE_3580\0"
    "VALUE_3581\0"
    "VALUE_3582\0"
    "VALUE_3583\0"
    "VALUE_3584\0"
    "VALUE_3585\0"
    "VALUE_3586\0"
    "VALUE_3587\0"
    "VALUE_3588\0"
    "VALUE_3589\0"
    "VALUE_3590\0"
    "VALUE_3591\0"
    "VALUE_3592\0"
    "VALUE_3593\0"
    "VALUE_3594\0"
    "VALUE_3595\0"
    "VALUE_3596\0"
    "VALUE_3597\0"
    "VALUE_3598\0"
    "VALUE_3599\0"
    "VALUE_3600\0"
    "VALUE_3601\0"
    "VALUE_3602\0"
    "VALUE_3603\0"
    "VALUE_3604\0"
    "VALUE_3605\0"
    "VALUE_3606\0"
    "VALUE_3607\0"
    "VALUE_3608\0"
    "VALUE_3609\0"
    "VALUE_3610\0"
    "VALUE_3611\0"
    "VALUE_3612\0"
    "VALUE_3613\0"
    "VALUE_3614\0"
    "VALUE_3615\0"
    "VALUE_3616\0"
    "VALUE_3617\0"
    "VALUE_3618\0"
    "VALUE_3619\0"
    "VALUE_3620\0"
    "VALUE_3621\0"
    "VALUE_3622\0"
    "VALUE_3623\0"
    "VALUE_3624\0"
    "VALUE_3625\0"
    "VALUE_3626\0"
    "VALUE_3627\0"
    "VALUE_3628\0"
    "VALUE_3629\0"
    "VALUE_3630\0"
    "VALUE_3631\0"
    "VALUE_3632\0"
    "VALUE_3633\0"
    "VALUE_3634\0"
    "VALUE_3635\0"
    "VALUE_3636\0"
    "VALUE_3637\0"
    "VALUE_3638\0"
    "VALUE_3639\0"
    "VALUE_3640\0"
    "VALUE_3641\0"
    "VALUE_3642\0"
    "VALUE_3643\0"
    "VALUE_3644\0"
    "VALUE_3645\0"
    "VALUE_3646\0"
    "VALUE_3647\0"
    "VALUE_3648\0"
    "VALUE_3649\0"
    "VALUE_3650\0"
    "VALUE_3651\0"
    "VALUE_3652\0"
    "VALUE_3653\0"
    "VALUE_3654\0"
    "VALUE_3655\0"
    "VALUE_3656\0"
    "VALUE_3657\0"
    "VALUE_3658\0"
    "VALUE_3659\0"
    "VALUE_3660\0"
    "VALUE_3661\0"
    "VALUE_3662\0"
    "VALUE_3663\0"
    "VALUE_3664\0"
    "VALUE_3665\0"
    "VALUE_3666\0"
    "VALUE_3667\0"
    "VALUE_3668\0"
    "VALUE_3669\0"
    "VALUE_3670\0"
    "VALUE_3671\0"
    "VALUE_3672\0"
    "VALUE_3673\0"
    "VALUE_3674\0"
    "VALUE_3675\0"
    "VALUE_3676\0"
    "VALUE_3677\0"
    "VALUE_3678\0"
    "VALUE_3679\0"
    "VALUE_3680\0"
    "VALUE_3681\0"
    "VALUE_3682\0"
    "VALUE_3683\0"
    "VALUE_3684\0"
    "VALUE_3685\0"
    "VALUE_3686\0"
    "VALUE_3687\0"
    "VALUE_3688\0"
    "VALUE_3689\0"
    "VALUE_3690\0"
    "VALUE_3691\0"
    "VALUE_3692\0"
    "VALUE_3693\0"
    "VALUE_3694\0"
    "VALUE_3695\0"
    "VALUE_3696\0"
    "VALUE_3697\0"
    "VALUE_3698\0"
    "VALUE_3699\0"
    "VALUE_3700\0"
    "VALUE_3701\0"
    "VALUE_3702\0"
    "VALUE_3703\0"
    "VALUE_3704\0"
    "VALUE_3705\0"
    "VALUE_3706\0"
    "VALUE_3707\0"
    "VALUE_3708\0"
    "VALUE_3709\0"
    "VALUE_3710\0"
    "VALUE_3711\0"
    "VALUE_3712\0"
    "VALUE_3713\0"
    "VALUE_3714\0"
    "VALUE_3715\0"
    "VALUE_3716\0"
    "VALUE_3717\0"
    "VALUE_3718\0"
    "VALUE_3719\0"
    "VALUE_3720\0"
    "VALUE_3721\0"
    "VALUE_3722\0"
    "VALUE_3723\0"
    "VALUE_3724\0"
    "VALUE_3725\0"
    "VALUE_3726\0"
    "VALUE_3727\0"
    "VALUE_3728\0"
    "VALUE_3729\0"
    "VALUE_3730\0"
    "VALUE_3731\0"
    "VALUE_3732\0"
    "VALUE_3733\0"
    "VALUE_3734\0"
    "VALUE_3735\0"
    "VALUE_3736\0"
    "VALUE_3737\0"
    "VALUE_3738\0"
    "VALUE_3739\0"
    "VALUE_3740\0"
    "VALUE_3741\0"
    "VALUE_3742\0"
    "VALUE_3743\0"
    "VALUE_3744\0"
    "VALUE_3745\0"
    "VALUE_3746\0"
    "VALUE_3747\0"
    "VALUE_3748\0"
    "VALUE_3749\0"
    "VALUE_3750\0"
    "VALUE_3751\0"
    "VALUE_3752\0"
    "VALUE_3753\0"
    "VALUE_3754\0"
    "VALUE_3755\0"
    "VALUE_3756\0"
    "VALUE_3757\0"
    "VALUE_3758\0"
    "VALUE_3759\0"
    "VALUE_3760\0"
    "VALUE_3761\0"
    "VALUE_3762\0"
    "VALUE_3763\0"
    "VALUE_3764\0"
    "VALUE_3765\0"
    "VALUE_3766\0"
    "VALUE_3767\0"
    "VALUE_3768\0"
    "VALUE_3769\0"
    "VALUE_3770\0"
    "VALUE_3771\0"
    "VALUE_3772\0"
    "VALUE_3773\0"
    "VALUE_3774\0"
    "VALUE_3775\0"
    "VALUE_3776\0"
    "VALUE_3777\0"
    "VALUE_3778\0"
    "VALUE_3779\0"
    "VALUE_3780\0"
    "VALUE_3781\0"
    "VALUE_3782\0"
    "VALUE_3783\0"
    "VALUE_3784\0"
    "VALUE_3785\0"
    "VALUE_3786\0"
    "VALUE_3787\0"
    "VALUE_3788\0"
    "VALUE_3789\0"
    "VALUE_3790\0"
    "VALUE_3791\0"
    "VALUE_3792\0"
    "VALUE_3793\0"
    "VALUE_3794\0"
    "VALUE_3795\0"
    "VALUE_3796\0"
    "VALUE_3797\0"
    "VALUE_3798\0"
    "VALUE_3799\0"
    "VALUE_3800\0"
    "VALUE_3801\0"
    "VALUE_3802\0"
    "VALUE_3803\0"
    "VALUE_3804\0"
    "VALUE_3805\0"
    "VALUE_3806\0"
    "VALUE_3807\0"
    "VALUE_3808\0"
    "VALUE_3809\0"
    "VALUE_3810\0"
    "VALUE_3811\0"
    "VALUE_3812\0"
    "VALUE_3813\0"
    "VALUE_3814\0"
    "VALUE_3815\0"
    "VALUE_3816\0"
    "VALUE_3817\0"
    "VALUE_3818\0"
    "VALUE_3819\0"
    "VALUE_3820\0"
    "VALUE_3821\0"
    "VALUE_3822\0"
    "VALUE_3823\0"
    "VALUE_3824\0"
    "VALUE_3825\0"
    "VALUE_3826\0"
    "VALUE_3827\0"
    "VALUE_3828\0"
    "VALUE_3829\0"
    "VALUE_3830\0"
    "VALUE_3831\0"
    "VALUE_3832\0"
    "VALUE_3833\0"
    "VALUE_3834\0"
    "VALUE_3835\0"
    "VALUE_3836\0"
    "VALUE_3837\0"
    "VALUE_3838\0"
    "VALUE_3839\0"
    "VALUE_3840\0"
    "VALUE_3841\0"
    "VALUE_3842\0"
    "VALUE_3843\0"
    "VALUE_3844\0"
    "VALUE_3845\0"
    "VALUE_3846\0"
    "VALUE_3847\0"
    "VALUE_3848\0"
    "VALUE_3849\0"
    "VALUE_3850\0"
    "VALUE_3851\0"
    "VALUE_3852\0"
    "VALUE_3853\0"
    "VALUE_3854\0"
    "VALUE_3855\0"
    "VALUE_3856\0"
    "VALUE_3857\0"
    "VALUE_3858\0"
    "VALUE_3859\0"
    "VALUE_3860\0"
    "VALUE_3861\0"
    "VALUE_3862\0"
    "VALUE_3863\0"
    "VALUE_3864\0"
    "VALUE_3865\0"
    "VALUE_3866\0"
    "VALUE_3867\0"
    "VALUE_3868\0"
    "VALUE_3869\0"
    "VALUE_3870\0"
    "VALUE_3871\0"
    "VALUE_3872\0"
    "VALUE_3873\0"
    "VALUE_3874\0"
    "VALUE_3875\0"
    "VALUE_3876\0"
    "VALUE_3877\0"
    "VALUE_3878\0"
    "VALUE_3879\0"
    "VALUE_3880\0"
    "VALUE_3881\0"
    "VALUE_3882\0"
    "VALUE_3883\0"
    "VALUE_3884\0"
    "VALUE_3885\0"
    "VALUE_3886\0"
    "VALUE_3887\0"
    "VALUE_3888\0"
    "VALUE_3889\0"
    "VALUE_3890\0"
    "VALUE_3891\0"
    "VALUE_3892\0"
    "VALUE_3893\0"
    "VALUE_3894\0"
    "VALUE_3895\0"
    "VALUE_3896\0"
    "VALUE_3897\0"
    "VALUE_3898\0"
    "VALUE_3899\0"
    "VALUE_3900\0"
    "VALUE_3901\0"
    "VALUE_3902\0"
    "VALUE_3903\0"
    "VALUE_3904\0"
    "VALUE_3905\0"
    "VALUE_3906\0"
    "VALUE_3907\0"
    "VALUE_3908\0"
    "VALUE_3909\0"
    "VALUE_3910\0"
    "VALUE_3911\0"
    "VALUE_3912\0"
    "VALUE_3913\0"
    "VALUE_3914\0"
    "VALUE_3915\0"
    "VALUE_3916\0"
    "VALUE_3917\0"
    "VALUE_3918\0"
    "VALUE_3919\0"
    "VALUE_3920\0"
    "VALUE_3921\0"
    "VALUE_3922\0"
    "VALUE_3923\0"
    "VALUE_3924\0"
    "VALUE_3925\0"
    "VALUE_3926\0"
    "VALUE_3927\0"
    "VALUE_3928\0"
    "VALUE_3929\0"
    "VALUE_3930\0"
    "VALUE_3931\0"
    "VALUE_3932\0"
    "VALUE_3933\0"
    "VALUE_3934\0"
    "VALUE_3935\0"
    "VALUE_3936\0"
    "VALUE_3937\0"
    "VALUE_3938\0"
    "VALUE_3939\0"
    "VALUE_3940\0"
    "VALUE_3941\0"
    "VALUE_3942\0"
    "VALUE_3943\0"
    "VALUE_3944\0"
    "VALUE_3945\0"
    "VALUE_3946\0"
    "VALUE_3947\0"
    "VALUE_3948\0"
    "VALUE_3949\0"
    "VALUE_3950\0"
    "VALUE_3951\0"
    "VALUE_3952\0"
    "VALUE_3953\0"
    "VALUE_3954\0"
    "VALUE_3955\0"
    "VALUE_3956\0"
    "VALUE_3957\0"
    "VALUE_3958\0"
    "VALUE_3959\0"
    "VALUE_3960\0"
    "VALUE_3961\0"
    "VALUE_3962\0"
    "VALUE_3963\0"
    "VALUE_3964\0"
    "VALUE_3965\0"
    "VALUE_3966\0"
    "VALUE_3967\0"
    "VALUE_3968\0"
    "VALUE_3969\0"
    "VALUE_3970\0"
    "VALUE_3971\0"
    "VALUE_3972\0"
    "VALUE_3973\0"
    "VALUE_3974\0"
    "VALUE_3975\0"
    "VALUE_3976\0"
    "VALUE_3977\0"
    "VALUE_3978\0"
    "VALUE_3979\0"
    "VALUE_3980\0"
    "VALUE_3981\0"
    "VALUE_3982\0"
    "VALUE_3983\0"
    "VALUE_3984\0"
    "VALUE_3985\0"
    "VALUE_3986\0"
    "VALUE_3987\0"
    "VALUE_3988\0"
    "VALUE_3989\0"
    "VALUE_3990\0"
    "VALUE_3991\0"
    "VALUE_3992\0"
    "VALUE_3993\0"
    "VALUE_3994\0"
    "VALUE_3995\0"
    "VALUE_3996\0"
    "VALUE_3997\0"
    "VALUE_3998\0"
    "VALUE_3999\0"
    "VALUE_4000\0"
    "VALUE_4001\0"
    "VALUE_4002\0"
    "VALUE_4003\0"
    "VALUE_4004\0"
    "VALUE_4005\0"
    "VALUE_4006\0"
    "VALUE_4007\0"
    "VALUE_4008\0"
    "VALUE_4009\0"
    "VALUE_4010\0"
    "VALUE_4011\0"
    "VALUE_4012\0"
    "VALUE_4013\0"
    "VALUE_4014\0"
    "VALUE_4015\0"
    "VALUE_4016\0"
    "VALUE_4017\0"
    "VALUE_4018\0"
    "VALUE_4019\0"
    "VALUE_4020\0"
    "VALUE_4021\0"
    "VALUE_4022\0"
    "VALUE_4023\0"
    "VALUE_4024\0"
    "VALUE_4025\0"
    "VALUE_4026\0"
    "VALUE_4027\0"
    "VALUE_4028\0"
    "VALUE_4029\0"
    "VALUE_4030\0"
    "VALUE_4031\0"
    "VALUE_4032\0"
    "VALUE_4033\0"
    "VALUE_4034\0"
    "VALUE_4035\0"
    "VALUE_4036\0"
    "VALUE_4037\0"
    "VALUE_4038\0"
    "VALUE_4039\0"
    "VALUE_4040\0"
    "VALUE_4041\0"
    "VALUE_4042\0"
    "VALUE_4043\0"
    "VALUE_4044\0"
    "VALUE_4045\0"
    "VALUE_4046\0"
    "VALUE_4047\0"
    "VALUE_4048\0"
    "VALUE_4049\0"
    "VALUE_4050\0"
    "VALUE_4051\0"
    "VALUE_4052\0"
    "VALUE_4053\0"
    "VALUE_4054\0"
    "VALUE_4055\0"
    "VALUE_4056\0"
    "VALUE_4057\0"
    "VALUE_4058\0"
    "VALUE_4059\0"
    "VALUE_4060\0"
    "VALUE_4061\0"
    "VALUE_4062\0"
    "VALUE_4063\0"
    "VALUE_4064\0"
    "VALUE_4065\0"
    "VALUE_4066\0"
    "VALUE_4067\0"
    "VALUE_4068\0"
    "VALUE_4069\0"
    "VALUE_4070\0"
    "VALUE_4071\0"
    "VALUE_4072\0"
    "VALUE_4073\0"
    "VALUE_4074\0"
    "VALUE_4075\0"
    "VALUE_4076\0"
    "VALUE_4077\0"
    "VALUE_4078\0"
    "VALUE_4079\0"
    "VALUE_4080\0"
    "VALUE_4081\0"
    "VALUE_4082\0"
    "VALUE_4083\0"
    "VALUE_4084\0"
    "VALUE_4085\0"
    "VALUE_4086\0"
    "VALUE_4087\0"
    "VALUE_4088\0"
    "VALUE_4089\0"
    "VALUE_4090\0"
    "VALUE_4091\0"
    "VALUE_4092\0"
    "VALUE_4093\0"
    "VALUE_4094\0"
    "VALUE_4095\0"
    "VALUE_4096\0"
    "VALUE_4097\0"
    "VALUE_4098\0"
    "VALUE_4099\0"
    "VALUE_4100\0"
    "VALUE_4101\0"
    "VALUE_4102\0"
    "VALUE_4103\0"
    "VALUE_4104\0"
    "VALUE_4105\0"
    "VALUE_4106\0"
    "VALUE_4107\0"
    "VALUE_4108\0"
    "VALUE_4109\0"
    "VALUE_4110\0"
    "VALUE_4111\0"
    "VALUE_4112\0"
    "VALUE_4113\0"
    "VALUE_4114\0"
    "VALUE_4115\0"
    "VALUE_4116\0"
    "VALUE_4117\0"
    "VALUE_4118\0"
    "VALUE_4119\0"
    "VALUE_4120\0"
    "VALUE_4121\0"
    "VALUE_4122\0"
    "VALUE_4123\0"
    "VALUE_4124\0"
    "VALUE_4125\0"
    "VALUE_4126\0"
    "VALUE_4127\0"
    "VALUE_4128\0"
    "VALUE_4129\0"
    "VALUE_4130\0"
    "VALUE_4131\0"
    "VALUE_4132\0"
    "VALUE_4133\0"
    "VALUE_4134\0"
    "VALUE_4135\0"
    "VALUE_4136\0"
    "VALUE_4137\0"
    "VALUE_4138\0"
    "VALUE_4139\0"
    "VALUE_4140\0"
    "VALUE_4141\0"
    "VALUE_4142\0"
    "VALUE_4143\0"
    "VALUE_4144\0"
    "VALUE_4145\0"
    "VALUE_4146\0"
    "VALUE_4147\0"
    "VALUE_4148\0"
    "VALUE_4149\0"
    "VALUE_4150\0"
    "VALUE_4151\0"
    "VALUE_4152\0"
    "VALUE_4153\0"
    "VALUE_4154\0"
    "VALUE_4155\0"
    "VALUE_4156\0"
    "VALUE_4157\0"
    "VALUE_4158\0"
    "VALUE_4159\0"
    "VALUE_4160\0"
    "VALUE_4161\0"
    "VALUE_4162\0"
    "VALUE_4163\0"
    "VALUE_4164\0"
    "VALUE_4165\0"
    "VALUE_4166\0"
    "VALUE_4167\0"
    "VALUE_4168\0"
    "VALUE_4169\0"
    "VALUE_4170\0"
    "VALUE_4171\0"
    "VALUE_4172\0"
    "VALUE_4173\0"
    "VALUE_4174\0"
    "VALUE_4175\0"
    "VALUE_4176\0"
    "VALUE_4177\0"
    "VALUE_4178\0"
    "VALUE_4179\0"
    "VALUE_4180\0"
    "VALUE_4181\0"
    "VALUE_4182\0"
    "VALUE_4183\0"
    "VALUE_4184\0"
    "VALUE_4185\0"
    "VALUE_4186\0"
    "VALUE_4187\0"
    "VALUE_4188\0"
    "VALUE_4189\0"
    "VALUE_4190\0"
    "VALUE_4191\0"
    "VALUE_4192\0"
    "VALUE_4193\0"
    "VALUE_4194\0"
    "VALUE_4195\0"
    "VALUE_4196\0"
    "VALUE_4197\0"
    "VALUE_4198\0"
    "VALUE_4199\0"
    "VALUE_4200\0"
    "VALUE_4201\0"
    "VALUE_4202\0"
    "VALUE_4203\0"
    "VALUE_4204\0"
    "VALUE_4205\0"
    "VALUE_4206\0"
    "VALUE_4207\0"
    "VALUE_4208\0"
    "VALUE_4209\0"
    "VALUE_4210\0"
    "VALUE_4211\0"
    "VALUE_4212\0"
    "VALUE_4213\0"
    "VALUE_4214\0"
    "VALUE_4215\0"
    "VALUE_4216\0"
    "VALUE_4217\0"
    "VALUE_4218\0"
    "VALUE_4219\0"
    "VALUE_4220\0"
    "VALUE_4221\0"
    "VALUE_4222\0"
    "VALUE_4223\0"
    "VALUE_4224\0"
    "VALUE_4225\0"
    "VALUE_4226\0"
    "VALUE_4227\0"
    "VALUE_4228\0"
    "VALUE_4229\0"
    "VALUE_4230\0"
    "VALUE_4231\0"
    "VALUE_4232\0"
    "VALUE_4233\0"
    "VALUE_4234\0"
    "VALUE_4235\0"
    "VALUE_4236\0"
    "VALUE_4237\0"
    "VALUE_4238\0"
    "VALUE_4239\0"
    "VALUE_4240\0"
    "VALUE_4241\0"
    "VALUE_4242\0"
    "VALUE_4243\0"
    "VALUE_4244\0"
    "VALUE_4245\0"
    "VALUE_4246\0"
    "VALUE_4247\0"
    "VALUE_4248\0"
    "VALUE_4249\0"
    "VALUE_4250\0"
    "VALUE_4251\0"
    "VALUE_4252\0"
    "VALUE_4253\0"
    "VALUE_4254\0"
    "VALUE_4255\0"
    "VALUE_4256\0"
    "VALUE_4257\0"
    "VALUE_4258\0"
    "VALUE_4259\0"
    "VALUE_4260\0"
    "VALUE_4261\0"
    "VALUE_4262\0"
    "VALUE_4263\0"
    "VALUE_4264\0"
    "VALUE_4265\0"
    "VALUE_4266\0"
    "VALUE_4267\0"
    "VALUE_4268\0"
    "VALUE_4269\0"
    "VALUE_4270\0"
    "VALUE_4271\0"
    "VALUE_4272\0"
    "VALUE_4273\0"
    "VALUE_4274\0"
    "VALUE_4275\0"
    "VALUE_4276\0"
    "VALUE_4277\0"
    "VALUE_4278\0"
    "VALUE_4279\0"
    "VALUE_4280\0"
    "VALUE_4281\0"
    "VALUE_4282\0"
    "VALUE_4283\0"
    "VALUE_4284\0"
    "VALUE_4285\0"
    "VALUE_4286\0"
    "VALUE_4287\0"
    "VALUE_4288\0"
    "VALUE_4289\0"
    "VALUE_4290\0"
    "VALUE_4291\0"
    "VALUE_4292\0"
    "VALUE_4293\0"
    "VALUE_4294\0"
    "VALUE_4295\0"
    "VALUE_4296\0"
    "VALUE_4297\0"
    "VALUE_4298\0"
    "VALUE_4299\0"
    "VALUE_4300\0"
    "VALUE_4301\0"
    "VALUE_4302\0"
    "VALUE_4303\0"
    "VALUE_4304\0"
    "VALUE_4305\0"
    "VALUE_4306\0"
    "VALUE_4307\0"
    "VALUE_4308\0"
    "VALUE_4309\0"
    "VALUE_4310\0"
    "VALUE_4311\0"
    "VALUE_4312\0"
    "VALUE_4313\0"
    "VALUE_4314\0"
    "VALUE_4315\0"
    "VALUE_4316\0"
    "VALUE_4317\0"
    "VALUE_4318\0"
    "VALUE_4319\0"
    "VALUE_4320\0"
    "VALUE_4321\0"
    "VALUE_4322\0"
    "VALUE_4323\0"
    "VALUE_4324\0"
    "VALUE_4325\0"
    "VALUE_4326\0"
    "VALUE_4327\0"
    "VALUE_4328\0"
    "VALUE_4329\0"
    "VALUE_4330\0"
    "VALUE_4331\0"
    "VALUE_4332\0"
    "VALUE_4333\0"
    "VALUE_4334\0"
    "VALUE_4335\0"
    "VALUE_4336\0"
    "VALUE_4337\0"
    "VALUE_4338\0"
    "VALUE_4339\0"
    "VALUE_4340\0"
    "VALUE_4341\0"
    "VALUE_4342\0"
    "VALUE_4343\0"
    "VALUE_4344\0"
    "VALUE_4345\0"
    "VALUE_4346\0"
    "VALUE_4347\0"
    "VALUE_4348\0"
    "VALUE_4349\0"
    "VALUE_4350\0"
    "VALUE_4351\0"
    "VALUE_4352\0"
    "VALUE_4353\0"
    "VALUE_4354\0"
    "VALUE_4355\0"
    "VALUE_4356\0"
    "VALUE_4357\0"
    "VALUE_4358\0"
    "VALUE_4359\0"
    "VALUE_4360\0"
    "VALUE_4361\0"
    "VALUE_4362\0"
    "VALUE_4363\0"
    "VALUE_4364\0"
    "VALUE_4365\0"
    "VALUE_4366\0"
    "VALUE_4367\0"
    "VALUE_4368\0"
    "VALUE_4369\0"
    "VALUE_4370\0"
    "VALUE_4371\0"
    "VALUE_4372\0"
    "VALUE_4373\0"
    "VALUE_4374\0"
    "VALUE_4375\0"
    "VALUE_4376\0"
    "VALUE_4377\0"
    "VALUE_4378\0"
    "VALUE_4379\0"
    "VALUE_4380\0"
    "VALUE_4381\0"
    "VALUE_4382\0"
    "VALUE_4383\0"
    "VALUE_4384\0"
    "VALUE_4385\0"
    "VALUE_4386\0"
    "VALUE_4387\0"
    "VALUE_4388\0"
    "VALUE_4389\0"
    "VALUE_4390\0"
    "VALUE_4391\0"
    "VALUE_4392\0"
    "VALUE_4393\0"
    "VALUE_4394\0"
    "VALUE_4395\0"
    "VALUE_4396\0"
    "VALUE_4397\0"
    "VALUE_4398\0"
    "VALUE_4399\0"
    "VALUE_4400\0"
    "VALUE_4401\0"
    "VALUE_4402\0"
    "VALUE_4403\0"
    "VALUE_4404\0"
    "VALUE_4405\0"
    "VALUE_4406\0"
    "VALUE_4407\0"
    "VALUE_4408\0"
    "VALUE_4409\0"
    "VALUE_4410\0"
    "VALUE_4411\0"
    "VALUE_4412\0"
    "VALUE_4413\0"
    "VALUE_4414\0"
    "VALUE_4415\0"
    "VALUE_4416\0"
    "VALUE_4417\0"
    "VALUE_4418\0"
    "VALUE_4419\0"
    "VALUE_4420\0"
    "VALUE_4421\0"
    "VALUE_4422\0"
    "VALUE_4423\0"
    "VALUE_4424\0"
    "VALUE_4425\0"
    "VALUE_4426\0"
    "VALUE_4427\0"
    "VALUE_4428\0"
    "VALUE_4429\0"
    "VALUE_4430\0"
    "VALUE_4431\0"
    "VALUE_4432\0"
    "VALUE_4433\0"
    "VALUE_4434\0"
    "VALUE_4435\0"
    "VALUE_4436\0"
    "VALUE_4437\0"
    "VALUE_4438\0"
    "VALUE_4439\0"
    "VALUE_4440\0"
    "VALUE_4441\0"
    "VALUE_4442\0"
    "VALUE_4443\0"
    "VALUE_4444\0"
    "VALUE_4445\0"
    "VALUE_4446\0"
    "VALUE_4447\0"
    "VALUE_4448\0"
    "VALUE_4449\0"
    "VALUE_4450\0"
    "VALUE_4451\0"
    "VALUE_4452\0"
    "VALUE_4453\0"
    "VALUE_4454\0"
    "VALUE_4455\0"
    "VALUE_4456\0"
    "VALUE_4457\0"
    "VALUE_4458\0"
    "VALUE_4459\0"
    "VALUE_4460\0"
    "VALUE_4461\0"
    "VALUE_4462\0"
    "VALUE_4463\0"
    "VALUE_4464\0"
    "VALUE_4465\0"
    "VALUE_4466\0"
    "VALUE_4467\0"
    "VALUE_4468\0"
    "VALUE_4469\0"
    "VALUE_4470\0"
    "VALUE_4471\0"
    "VALUE_4472\0"
    "VALUE_4473\0"
    "VALUE_4474\0"
    "VALUE_4475\0"
    "VALUE_4476\0"
    "VALUE_4477\0"
    "VALUE_4478\0"
    "VALUE_4479\0"
    "VALUE_4480\0"
    "VALUE_4481\0"
    "VALUE_4482\0"
    "VALUE_4483\0"
    "VALUE_4484\0"
    "VALUE_4485\0"
    "VALUE_4486\0"
    "VALUE_4487\0"
    "VALUE_4488\0"
    "VALUE_4489\0"
    "VALUE_4490\0"
    "VALUE_4491\0"
    "VALUE_4492\0"
    "VALUE_4493\0"
    "VALUE_4494\0"
    "VALUE_4495\0"
    "VALUE_4496\0"
    "VALUE_4497\0"
    "VALUE_4498\0"
    "VALUE_4499\0"
    "VALUE_4500\0"
    "VALUE_4501\0"
    "VALUE_4502\0"
    "VALUE_4503\0"
    "VALUE_4504\0"
    "VALUE_4505\0"
    "VALUE_4506\0"
    "VALUE_4507\0"
    "VALUE_4508\0"
    "VALUE_4509\0"
    "VALUE_4510\0"
    "VALUE_4511\0"
    "VALUE_4512\0"
    "VALUE_4513\0"
    "VALUE_4514\0",
    4, k_CAMERA_TARGETValues);

R::ENUMVALUE k_CAMERA_TUNNEL_SIDEValues[] = {Value("HOME", 0), Value("AWAY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_TUNNEL_SIDE = Enum(
    "CAMERA_TUNNEL_SIDE\0"
    "HOME\0"
    "AWAY\0",
    4, k_CAMERA_TUNNEL_SIDEValues);

R::ENUMVALUE k_CAMERA_TWEEN_OPValues[] = {Value("ABS", 0), Value("REL", 1), Value("ADD", 2),
                                          Value("MUL", 3), Value("MIN", 4), Value("MAX", 5)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_TWEEN_OP = Enum(
    "CAMERA_TWEEN_OP\0"
    "ABS\0"
    "REL\0"
    "ADD\0"
    "MUL\0"
    "MIN\0"
    "MAX\0",
    4, k_CAMERA_TWEEN_OPValues);

R::ENUMVALUE k_CAMERA_TYPEValues[] = {Value("CUSTOM", 0),   Value("FREEFLY", 1),       Value("RELATIVE", 2),
                                      Value("GAMEPLAY", 3), Value("STADIUM", 4),       Value("TEASER_RELATIVE", 5),
                                      Value("ACTOR", 6),    Value("CAMERA_TARGET", 7), Value("HERO", 8),
                                      Value("WIRE", 9),     Value("RAIL", 10),         Value("INTERVIEW", 11),
                                      Value("TUNNEL", 12),  Value("MOVE", 13),         Value("BLIMP_CAMERA", 14)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_TYPE = Enum(
    "CAMERA_TYPE\0"
    "CUSTOM\0"
    "FREEFLY\0"
    "RELATIVE\0"
    "GAMEPLAY\0"
    "STADIUM\0"
    "TEASER_RELATIVE\0"
    "ACTOR\0"
    "CAMERA_TARGET\0"
    "HERO\0"
    "WIRE\0"
    "RAIL\0"
    "INTERVIEW\0"
    "TUNNEL\0"
    "MOVE\0"
    "BLIMP_CAMERA\0",
    4, k_CAMERA_TYPEValues);

R::ENUMVALUE k_CAMERA_USER_CONTROL_MODEValues[] = {Value("MOVE_CAMERA", 0), Value("MOVE_FOCUS", 1),
                                                   Value("RAIL_SLIDE", 2), Value("APPEARANCE_MENU", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_USER_CONTROL_MODE = Enum(
    "CAMERA_USER_CONTROL_MODE\0"
    "MOVE_CAMERA\0"
    "MOVE_FOCUS\0"
    "RAIL_SLIDE\0"
    "APPEARANCE_MENU\0",
    4, k_CAMERA_USER_CONTROL_MODEValues);

R::ENUMVALUE k_CAMERA_WIRE_SPEEDValues[] = {Value("NONE", 0), Value("SLOW", 1), Value("MEDIUM", 2), Value("FAST", 3)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_WIRE_SPEED = Enum(
    "CAMERA_WIRE_SPEED\0"
    "NONE\0"
    "SLOW\0"
    "MEDIUM\0"
    "FAST\0",
    4, k_CAMERA_WIRE_SPEEDValues);

R::ENUMVALUE k_CAMERA_WIRE_ZONEValues[] = {Value("ZONE1", 0), Value("ZONE2", 1), Value("ZONE3", 2), Value("ZONE4", 3),
                                           Value("ZONE5", 4)};
XQREFLECTION_TYPE_REGISTRATION k_CAMERA_WIRE_ZONE = Enum(
    "CAMERA_WIRE_ZONE\0"
    "ZONE1\0"
    "ZONE2\0"
    "ZONE3\0"
    "ZONE4\0"
    "ZONE5\0",
    4, k_CAMERA_WIRE_ZONEValues);

R::ENUMVALUE k_COLOR_FX_TYPEValues[] = {Value("NONE", 0),
                                        Value("COLOR_TONE", 1),
                                        Value("BLEACH_BYPASS", 2),
                                        Value("POSTERIZE", 3),
                                        Value("COLOR_DESAT", 4),
                                        Value("CAMERA_FLASH", 5),
                                        Value("DARKEN_SCREEN", 6),
                                        Value("GRAINY", 7),
                                        Value("FILM_GRAIN", 8),
                                        Value("POST_EDGE", 9),
                                        Value("COLOR_SHIFT", 10),
                                        Value("H_BLUR_VIGNETTE", 11),
                                        Value("V_BLUR_VIGNETTE", 12),
                                        Value("H_BLUR", 13),
                                        Value("V_BLUR", 14),
                                        Value("BAD_TV", 15)};
XQREFLECTION_TYPE_REGISTRATION k_COLOR_FX_TYPE = Enum(
    "COLOR_FX_TYPE\0"
    "NONE\0"
    "COLOR_TONE\0"
    "BLEACH_BYPASS\0"
    "POSTERIZE\0"
    "COLOR_DESAT\0"
    "CAMERA_FLASH\0"
    "DARKEN_SCREEN\0"
    "GRAINY\0"
    "FILM_GRAIN\0"
    "POST_EDGE\0"
    "COLOR_SHIFT\0"
    "H_BLUR_VIGNETTE\0"
    "V_BLUR_VIGNETTE\0"
    "H_BLUR\0"
    "V_BLUR\0"
    "BAD_TV\0",
    4, k_COLOR_FX_TYPEValues);

R::ENUMVALUE k_COMMENTARY_NOVELTY_LINE_TYPEValues[] = {Value("TEAM_SPECIFIC", 0), Value("PLAYER_SPECIFIC", 1)};
XQREFLECTION_TYPE_REGISTRATION k_COMMENTARY_NOVELTY_LINE_TYPE = Enum(
    "COMMENTARY_NOVELTY_LINE_TYPE\0"
    "TEAM_SPECIFIC\0"
    "PLAYER_SPECIFIC\0",
    4, k_COMMENTARY_NOVELTY_LINE_TYPEValues);

R::ENUMVALUE k_COMMENTARY_TALENTValues[] = {
    Value("VALUE_0", 0),   Value("VALUE_1", 1),   Value("VALUE_2", 2),   Value("VALUE_3", 3),   Value("VALUE_4", 4),
    Value("VALUE_5", 5),   Value("VALUE_6", 6),   Value("VALUE_7", 7),   Value("VALUE_8", 8),   Value("VALUE_9", 9),
    Value("VALUE_10", 10), Value("VALUE_11", 11), Value("VALUE_12", 12), Value("VALUE_13", 13), Value("VALUE_14", 14),
    Value("VALUE_15", 15), Value("VALUE_16", 16), Value("VALUE_17", 17), Value("VALUE_18", 18), Value("VALUE_19", 19),
    Value("VALUE_20", 20), Value("VALUE_21", 21), Value("VALUE_22", 22), Value("VALUE_23", 23)};
XQREFLECTION_TYPE_REGISTRATION k_COMMENTARY_TALENT = Enum(
    "COMMENTARY_TALENT\0"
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
    "VALUE_23\0",
    4, k_COMMENTARY_TALENTValues);

R::ENUMVALUE k_DEPTH_OF_FIELD_EFFECTValues[] = {Value("NONE", 0), Value("BLEND_IN", 1), Value("BLEND_SLIP", 2),
                                                Value("DEFOCUS", 3), Value("SLIP", 4)};
XQREFLECTION_TYPE_REGISTRATION k_DEPTH_OF_FIELD_EFFECT = Enum(
    "DEPTH_OF_FIELD_EFFECT\0"
    "NONE\0"
    "BLEND_IN\0"
    "BLEND_SLIP\0"
    "DEFOCUS\0"
    "SLIP\0",
    4, k_DEPTH_OF_FIELD_EFFECTValues);

R::ENUMVALUE k_DYNAMICADMANAGER_SPACEValues[] = {
    Value("WORLD_DIGITAL_BILLBOARDS", 0), Value("WORLD_EVENT_BILLBOARDS", 1),  Value("WORLD_KASHLIN_BILLBOARD", 2),
    Value("WORLD_BILLBOARD_01", 3),       Value("WORLD_BILLBOARD_02", 4),      Value("WORLD_BILLBOARD_03", 5),
    Value("WORLD_BILLBOARD_04", 6),       Value("WORLD_STORE_BARBER", 7),      Value("WORLD_STORE_DERVILL", 8),
    Value("WORLD_STORE_QLX", 9),          Value("WORLD_STORE_TATTOO", 10),     Value("WORLD_LAMPPOST", 11),
    Value("WORLD_TALVEN_BANNER_01", 12),  Value("WORLD_TALVEN_BANNER_02", 13), Value("WORLD_TALVEN_BANNER_03", 14),
    Value("WORLD_TALVEN_BANNER_04", 15)};
XQREFLECTION_TYPE_REGISTRATION k_DYNAMICADMANAGER_SPACE = Enum(
    "DYNAMICADMANAGER_SPACE\0"
    "WORLD_DIGITAL_BILLBOARDS\0"
    "WORLD_EVENT_BILLBOARDS\0"
    "WORLD_KASHLIN_BILLBOARD\0"
    "WORLD_BILLBOARD_01\0"
    "WORLD_BILLBOARD_02\0"
    "WORLD_BILLBOARD_03\0"
    "WORLD_BILLBOARD_04\0"
    "WORLD_STORE_BARBER\0"
    "WORLD_STORE_DERVILL\0"
    "WORLD_STORE_QLX\0"
    "WORLD_STORE_TATTOO\0"
    "WORLD_LAMPPOST\0"
    "WORLD_TALVEN_BANNER_01\0"
    "WORLD_TALVEN_BANNER_02\0"
    "WORLD_TALVEN_BANNER_03\0"
    "WORLD_TALVEN_BANNER_04\0",
    4, k_DYNAMICADMANAGER_SPACEValues);

R::ENUMVALUE k_EVENT_LOBBY_ANIM_GROUPValues[] = {Value("EVENT_TENT", 0), Value("TALVEN_LOCKERROOM", 1),
                                                 Value("THE_BRIDGE", 2)};
XQREFLECTION_TYPE_REGISTRATION k_EVENT_LOBBY_ANIM_GROUP = Enum(
    "EVENT_LOBBY_ANIM_GROUP\0"
    "EVENT_TENT\0"
    "TALVEN_LOCKERROOM\0"
    "THE_BRIDGE\0",
    4, k_EVENT_LOBBY_ANIM_GROUPValues);

R::ENUMVALUE k_EVENT_LOBBY_ANIM_TYPEValues[] = {Value("IDLE", 0), Value("ENTER", 1)};
XQREFLECTION_TYPE_REGISTRATION k_EVENT_LOBBY_ANIM_TYPE = Enum(
    "EVENT_LOBBY_ANIM_TYPE\0"
    "IDLE\0"
    "ENTER\0",
    4, k_EVENT_LOBBY_ANIM_TYPEValues);

R::ENUMVALUE k_LOCTRIGGER_TYPEValues[] = {Value("CIRCLE", 0), Value("BOX", 1)};
XQREFLECTION_TYPE_REGISTRATION k_LOCTRIGGER_TYPE = Enum(
    "LOCTRIGGER_TYPE\0"
    "CIRCLE\0"
    "BOX\0",
    4, k_LOCTRIGGER_TYPEValues);

R::ENUMVALUE k_PERFORMANCE_EXPECTED_LIFETIMEValues[] = {Value("FULL_GAME", 0), Value("TEMPORARY", 1)};
XQREFLECTION_TYPE_REGISTRATION k_PERFORMANCE_EXPECTED_LIFETIME = Enum(
    "PERFORMANCE_EXPECTED_LIFETIME\0"
    "FULL_GAME\0"
    "TEMPORARY\0",
    4, k_PERFORMANCE_EXPECTED_LIFETIMEValues);

R::ENUMVALUE k_PERFORMANCE_SUBTITLE_TYPEValues[] = {Value("NONE", 0), Value("STREAM_AUDIO", 1), Value("TIMER", 2),
                                                    Value("SINGLE", 3)};
XQREFLECTION_TYPE_REGISTRATION k_PERFORMANCE_SUBTITLE_TYPE = Enum(
    "PERFORMANCE_SUBTITLE_TYPE\0"
    "NONE\0"
    "STREAM_AUDIO\0"
    "TIMER\0"
    "SINGLE\0",
    4, k_PERFORMANCE_SUBTITLE_TYPEValues);

R::ENUMVALUE k_PERFORMANCE_TYPEValues[] = {Value("BODY_SINGLE", 0),
                                           Value("BODY_MULTIPLE", 1),
                                           Value("FACE", 2),
                                           Value("SOUND", 3),
                                           Value("VOICE", 4),
                                           Value("COMPOSITE_AUDIO", 5),
                                           Value("COMPOSITE_TEAM_DYNAMIC_AUDIO", 6),
                                           Value("COMPOSITE_TEAM_DYNAMIC_FACE", 7),
                                           Value("STAR_DYNAMIC_VOICE", 8),
                                           Value("STAR_DYNAMIC_FACE", 9),
                                           Value("SUPERSTAR_DYNAMIC_VOICE", 10),
                                           Value("SUPERSTAR_DYNAMIC_FACE", 11),
                                           Value("SUBTITLE2", 12),
                                           Value("CAMERA", 13),
                                           Value("CLOTHES", 14),
                                           Value("DIRECTOR_CAMERA", 15),
                                           Value("DEBUG_CAMERA", 16),
                                           Value("DEBUG_AUDIO_DUCK", 17),
                                           Value("PROP", 18),
                                           Value("STATIC_PROP", 19),
                                           Value("GOOEY", 20),
                                           Value("JERSEY", 21),
                                           Value("AUDIO_AUX", 22),
                                           Value("MOVIE", 23),
                                           Value("BODY_EXTRA", 24),
                                           Value("FADE", 25),
                                           Value("FREEFLY_CAMERA", 26),
                                           Value("WIPE", 27),
                                           Value("FORCE_LOOP", 28),
                                           Value("PROP_SHOE", 29),
                                           Value("PROPENDORSEMENT", 30),
                                           Value("DECISIONHUD", 31),
                                           Value("BASKETS", 32),
                                           Value("BODY_COMPOSITE", 33),
                                           Value("FACE_COMPOSITE", 34),
                                           Value("PROP_CONFIG", 35),
                                           Value("JSON_ENVIRONMENT", 36)};
XQREFLECTION_TYPE_REGISTRATION k_PERFORMANCE_TYPE = Enum(
    "PERFORMANCE_TYPE\0"
    "BODY_SINGLE\0"
    "BODY_MULTIPLE\0"
    "FACE\0"
    "SOUND\0"
    "VOICE\0"
    "COMPOSITE_AUDIO\0"
    "COMPOSITE_TEAM_DYNAMIC_AUDIO\0"
    "COMPOSITE_TEAM_DYNAMIC_FACE\0"
    "STAR_DYNAMIC_VOICE\0"
    "STAR_DYNAMIC_FACE\0"
    "SUPERSTAR_DYNAMIC_VOICE\0"
    "SUPERSTAR_DYNAMIC_FACE\0"
    "SUBTITLE2\0"
    "CAMERA\0"
    "CLOTHES\0"
    "DIRECTOR_CAMERA\0"
    "DEBUG_CAMERA\0"
    "DEBUG_AUDIO_DUCK\0"
    "PROP\0"
    "STATIC_PROP\0"
    "GOOEY\0"
    "JERSEY\0"
    "AUDIO_AUX\0"
    "MOVIE\0"
    "BODY_EXTRA\0"
    "FADE\0"
    "FREEFLY_CAMERA\0"
    "WIPE\0"
    "FORCE_LOOP\0"
    "PROP_SHOE\0"
    "PROPENDORSEMENT\0"
    "DECISIONHUD\0"
    "BASKETS\0"
    "BODY_COMPOSITE\0"
    "FACE_COMPOSITE\0"
    "PROP_CONFIG\0"
    "JSON_ENVIRONMENT\0",
    4, k_PERFORMANCE_TYPEValues);

R::ENUMVALUE k_PLAYER_INTRO_STATEValues[] = {Value("STATE_WAIT_FOR_LOAD", 0), Value("STATE_LOADED", 1),
                                             Value("STATE_HUDDLE", 2), Value("STATE_GO_TO_TIP", 3),
                                             Value("STATE_FINISHED", 4)};
XQREFLECTION_TYPE_REGISTRATION k_PLAYER_INTRO_STATE = Enum(
    "PLAYER_INTRO_STATE\0"
    "STATE_WAIT_FOR_LOAD\0"
    "STATE_LOADED\0"
    "STATE_HUDDLE\0"
    "STATE_GO_TO_TIP\0"
    "STATE_FINISHED\0",
    4, k_PLAYER_INTRO_STATEValues);

R::ENUMVALUE k_TALVEN_WALKON_LOBBY_ANIM_TYPEValues[] = {Value("IDLE", 0), Value("ENTER", 1)};
XQREFLECTION_TYPE_REGISTRATION k_TALVEN_WALKON_LOBBY_ANIM_TYPE = Enum(
    "TALVEN_WALKON_LOBBY_ANIM_TYPE\0"
    "IDLE\0"
    "ENTER\0",
    4, k_TALVEN_WALKON_LOBBY_ANIM_TYPEValues);

R::ENUMVALUE k_PT_ACTOR_NODEValues[] = {
    Value("ROOT_NODE", 0),     Value("BACK_NODE", 1),     Value("HEAD_NODE", 2),    Value("LEFT_HAND", 3),
    Value("RIGHT_HAND", 4),    Value("LEFT_FOOT", 5),     Value("RIGHT_FOOT", 6),   Value("LEFT_ELBOW", 7),
    Value("RIGHT_ELBOW", 8),   Value("LEFT_KNEE", 9),     Value("RIGHT_KNEE", 10),  Value("RIGHT_HIP", 11),
    Value("LEFT_HIP", 12),     Value("RIGHT_COLLAR", 13), Value("LEFT_COLLAR", 14), Value("RIGHT_SHOULDER", 15),
    Value("LEFT_SHOULDER", 16)};
XQREFLECTION_TYPE_REGISTRATION k_PT_ACTOR_NODE = Enum(
    "PT_ACTOR_NODE\0"
    "ROOT_NODE\0"
    "BACK_NODE\0"
    "HEAD_NODE\0"
    "LEFT_HAND\0"
    "RIGHT_HAND\0"
    "LEFT_FOOT\0"
    "RIGHT_FOOT\0"
    "LEFT_ELBOW\0"
    "RIGHT_ELBOW\0"
    "LEFT_KNEE\0"
    "RIGHT_KNEE\0"
    "RIGHT_HIP\0"
    "LEFT_HIP\0"
    "RIGHT_COLLAR\0"
    "LEFT_COLLAR\0"
    "RIGHT_SHOULDER\0"
    "LEFT_SHOULDER\0",
    4, k_PT_ACTOR_NODEValues);

R::ENUMVALUE k_REPORTER_HANDValues[] = {Value("LEFT", 0), Value("RIGHT", 1)};
XQREFLECTION_TYPE_REGISTRATION k_REPORTER_HAND = Enum(
    "REPORTER_HAND\0"
    "LEFT\0"
    "RIGHT\0",
    4, k_REPORTER_HANDValues);

R::ENUMVALUE k_SINGER_TYPEValues[] = {Value("NATIONAL_ANTHEM", 0)};
XQREFLECTION_TYPE_REGISTRATION k_SINGER_TYPE = Enum(
    "SINGER_TYPE\0"
    "NATIONAL_ANTHEM\0",
    4, k_SINGER_TYPEValues);

R::ENUMVALUE k_SUPER_TUNNEL_ANIMATION_IDValues[] = {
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
    Value("VALUE_140", 140), Value("VALUE_141", 141)};
XQREFLECTION_TYPE_REGISTRATION k_SUPER_TUNNEL_ANIMATION_ID = Enum(
    "SUPER_TUNNEL_ANIMATION_ID\0"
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
    "VALUE_141\0",
    4, k_SUPER_TUNNEL_ANIMATION_IDValues);

XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
    &k_CAMERA_PIPELINE_ELEMENT,
    &k_CAMERA_PIPELINE_STAGE,
    &k_CAMERA_POSITION,
    &k_CAMERA_POSITION_ANIMATOR,
    &k_CAMERA_POSITION_ANIMATOR____t,
    &k_CAMERA_POSITION_ANIMATOR____t1,
    &k_CAMERA_POSITION_ANIMATOR____t1____1t,
    &k_CAMERA_POSITION_BLEND,
    &k_CAMERA_FOCUS,
    &k_CAMERA_FOCUS_ADJUSTMENT,
    &k_CAMERA_FOCUS_ANIMATOR,
    &k_CAMERA_FOCUS_ANIMATOR____t,
    &k_CAMERA_FOCUS_BLEND,
    &k_CAMERA_FOCUS_STABILIZER,
    &k_CAMERA_LENS,
    &k_CAMERA_LENS_ANIMATOR,
    &k_CAMERA_LENS_BLEND,
    &k_CAMERA_LENS_STABILIZER,
    &k_CAMERA_BLIMP,
    &k_CAMERA_CLAMP,
    &k_CAMERA_CLAMPER,
    &k_CAMERA_COLLISION_STAGE,
    &k_CAMERA_COLLISION_STAGE____t,
    &k_CAMERA_COLOR_EFFECTS,
    &k_CAMERA_COLOR_EFFECTS__EFFECT,
    &k_CAMERA_COLOR_EFFECTS__EFFECT__BLOOMDATA,
    &k_CAMERA_DEPTH_OF_FIELD,
    &k_CAMERA_DUAL_FOCUS_MONITOR,
    &k_CAMERA_FRAME_OFFSET,
    &k_CAMERA_FRAME_TRACKING,
    &k_CAMERA_GAMEPLAY,
    &k_CAMERA_GAMEPLAY_BASE,
    &k_CAMERA_GAMEPLAY_CAMERA_DATA,
    &k_CAMERA_GAMEPLAY_CAMERA_DATA____t,
    &k_CAMERA_HANDHELD_EFFECT,
    &k_CAMERA_HANDHELD_MOCAP,
    &k_CAMERA_HANDHELD_VECTOR3,
    &k_CAMERA_HERO,
    &k_CAMERA_INTERVIEW,
    &k_CAMERA_MOTION_BLUR,
    &k_CAMERA_MOVE,
    &k_CAMERA_RAIL,
    &k_CAMERA_RELATIVE,
    &k_CAMERA_SHAKE,
    &k_CAMERA_SPACE_TWEEN,
    &k_CAMERA_STADIUM,
    &k_CAMERA_SUBJECT,
    &k_CAMERA_SUBJECT__CAMERA_SUBJECT_NODE,
    &k_CAMERA_TEASER_RELATIVE,
    &k_CAMERA_TUNNEL,
    &k_CAMERA_USER_CONTROL,
    &k_CAMERA_WIRE,
    &k_CFX_EFFECT,
    &k_CFX_EFFECT__BAD_TV,
    &k_CFX_EFFECT__BLEACH_BYPASS,
    &k_CFX_EFFECT__CAMERA_FLASH,
    &k_CFX_EFFECT__COLOR_DESAT,
    &k_CFX_EFFECT__COLOR_SHIFT,
    &k_CFX_EFFECT__COLOR_TONE,
    &k_CFX_EFFECT__DARKEN_SCREEN,
    &k_CFX_EFFECT__FILM_GRAIN,
    &k_CFX_EFFECT__GRAINY,
    &k_CFX_EFFECT__H_BLUR,
    &k_CFX_EFFECT__H_BLUR_VIGNETTE,
    &k_CFX_EFFECT__POSTERIZE,
    &k_CFX_EFFECT__POST_EDGE,
    &k_CFX_EFFECT__V_BLUR,
    &k_CFX_EFFECT__V_BLUR_VIGNETTE,
    &k_NOISE_PARAMETERS,
    &k_PERFORMANCE,
    &k_PERFORMANCE_COMPOSITE_STATE,
    &k_PERFORMANCE_ENSEMBLE,
    &k_PERFORMANCE_STATE,
    &k_PERFORMANCE_WITHPRELOAD,
    &k_PLAYER_INTRO_COMPONENT,
    &k_PLAYER_MOTION_SPLINE_DATA,
    &k_VIREDURE_INTRO_DATA_COMPONENT,
    &k_QUICK_PLAY_COMPONENT,
    &k_QUICK_PLAY_DATA,
    &k_MULTI_TUNNEL_ANIM_PARAMS,
    &k_COMMENTARY_NOVELTY_ENTRY,
    &k_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE,
    &k_INGAME_STUDIO_REMOTE_INTERVIEW_TABLE_ITEM,
    &k_PRESENTATION_TUNING,
    &k_PRESENTATION_TUNING__CROWD,
    &k_PRESENTATION_TUNING__CROWD__LEAD_TYPE_DATA,
    &k_PLAYER_DESCRIPTION,
    &k_ACTIONREPLAYS,
    &k_ANNOUNCER_TYPE,
    &k_CAMERA_AXIS,
    &k_CAMERA_BLEND_TYPE,
    &k_CAMERA_BLIMP_TARGET_TYPE,
    &k_CAMERA_COLLISION_BEHAVIOR,
    &k_CAMERA_FOCUS__LOCK_TYPE,
    &k_CAMERA_FOCUS_ANIMATION,
    &k_CAMERA_FOCUS_ORDER,
    &k_CAMERA_FRAMING,
    &k_CAMERA_FRAMING_JUSTIFICATION,
    &k_CAMERA_GAMEPLAY_TRACK_STATE,
    &k_CAMERA_GAMEPLAY_TYPE,
    &k_CAMERA_GAMEPLAY_ZOOM_MODE,
    &k_CAMERA_HANDHELD_MOCAP_SETTINGS,
    &k_CAMERA_HANDHELD_SETTING,
    &k_CAMERA_HERO_ANGLE,
    &k_CAMERA_HERO_DISTANCE_FROM_TARGET,
    &k_CAMERA_HERO_HANDHELD,
    &k_CAMERA_HERO_MOVEMENT,
    &k_CAMERA_HERO_SIDE,
    &k_CAMERA_INTERVIEW_POSITION,
    &k_CAMERA_LENS_ANIMATION,
    &k_CAMERA_LENS_TYPE,
    &k_CAMERA_POSITION_ANIMATION,
    &k_CAMERA_POSITION_ANIMATOR__QUEUE_STATE,
    &k_CAMERA_RAIL_SIDE,
    &k_CAMERA_RAIL_SPEED,
    &k_CAMERA_SHAKE_TYPE,
    &k_CAMERA_STADIUM_ID,
    &k_CAMERA_TARGET,
    &k_CAMERA_TUNNEL_SIDE,
    &k_CAMERA_TWEEN_OP,
    &k_CAMERA_TYPE,
    &k_CAMERA_USER_CONTROL_MODE,
    &k_CAMERA_WIRE_SPEED,
    &k_CAMERA_WIRE_ZONE,
    &k_COLOR_FX_TYPE,
    &k_COMMENTARY_NOVELTY_LINE_TYPE,
    &k_COMMENTARY_TALENT,
    &k_DEPTH_OF_FIELD_EFFECT,
    &k_DYNAMICADMANAGER_SPACE,
    &k_EVENT_LOBBY_ANIM_GROUP,
    &k_EVENT_LOBBY_ANIM_TYPE,
    &k_LOCTRIGGER_TYPE,
    &k_PERFORMANCE_EXPECTED_LIFETIME,
    &k_PERFORMANCE_SUBTITLE_TYPE,
    &k_PERFORMANCE_TYPE,
    &k_PLAYER_INTRO_STATE,
    &k_TALVEN_WALKON_LOBBY_ANIM_TYPE,
    &k_PT_ACTOR_NODE,
    &k_REPORTER_HAND,
    &k_SINGER_TYPE,
    &k_SUPER_TUNNEL_ANIMATION_ID,
};

}  // namespace

void GameBasketball_RegisterPresentationTypesTypes() {
    for (XQREFLECTION_TYPE_REGISTRATION* registration : kOrder) registration->Register();
}
