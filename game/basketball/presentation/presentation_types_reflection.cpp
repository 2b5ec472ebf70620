// Reflection registrations of the presentation, camera and performance types: names, layouts and enumerators that the
// registry, the serialiser and the field-by-field tools read. The byte offsets of records with a stored layout are
// checked against the C++ records.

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

XQREFLECTION_TYPE_REGISTRATION k_ANNOUNCER_TYPE = CountedEnum<"ANNOUNCER_TYPE", 2>(4);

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

XQREFLECTION_TYPE_REGISTRATION k_CAMERA_STADIUM_ID = CountedEnum<"CAMERA_STADIUM_ID", 347>(4);

XQREFLECTION_TYPE_REGISTRATION k_CAMERA_TARGET =
    SequentialEnum<"CAMERA_TARGET",
                   "NONE CUSTOM GAMEPLAY FREEFLY HEAD_TRACK VD_TARGET_SWITCH BALL BALL_STORYSCENE BASKET BASKET_LEFT "
                   "BASKET_RIGHT BASKET_HOME #4503">(4);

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

XQREFLECTION_TYPE_REGISTRATION k_COMMENTARY_TALENT = SequentialEnum<"COMMENTARY_TALENT", "NONE #23">(4);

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

XQREFLECTION_TYPE_REGISTRATION k_SUPER_TUNNEL_ANIMATION_ID =
    SequentialEnum<"SUPER_TUNNEL_ANIMATION_ID",
                   "UNDEFINED MARKERS CASUAL_STAND #137 TUNNEL_PREGAME_MEDIA_LOOP TUNNEL_PREGAME_SECURITY_LOOP">(4);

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
