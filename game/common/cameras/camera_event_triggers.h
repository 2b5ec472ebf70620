#pragma once
// Camera event triggers: one predicate per kind of camera event slot of a view (58 kinds). The
// camera system's update calls the predicate of every armed slot that has not fired with the
// frame time in seconds, the slot's accumulated time (read and written) and its threshold; a
// predicate answers 1 when the slot's event fires.

#include <cstdint>

using CAMERA_EVENT_TRIGGER = int32_t (*)(float frameTime, float* accumulated, float threshold);

inline constexpr int32_t CAMERA_EVENT_KIND_COUNT = 58;

// The predicate of each slot kind, indexed by kind.
extern const CAMERA_EVENT_TRIGGER CameraEventTrigger_Table[CAMERA_EVENT_KIND_COUNT];

// Adds the frame time; fires once the accumulated time reaches the threshold.
int32_t CameraEventTrigger_Elapsed(float t, float* a, float h);
// The same, only while the director's presentation flag 8 is clear and the start-up layer's
// global game state does not hold.
int32_t CameraEventTrigger_ElapsedUnlessFlag8(float t, float* a, float h);
// The same, only while presentation flag 29 is clear.
int32_t CameraEventTrigger_ElapsedUnlessFlag29(float t, float* a, float h);
// The same; while the shared presentation state is active, also only when the presentation allows
// its current entry.
int32_t CameraEventTrigger_ElapsedWhenAllowed(float t, float* a, float h);
// Adds the frame time; from one second on, fires when the camera's travel is at most the threshold.
int32_t CameraEventTrigger_ShortTravel(float t, float* a, float h);
// Never in view mode 3; otherwise time accumulates only while the view's target position passes
// the camera's visibility test, and fires once it reaches the threshold.
int32_t CameraEventTrigger_ElapsedWhileVisible(float t, float* a, float h);
// Time accumulates while the followed object faces more than a quarter turn away from the view's
// target, resets when it faces within a sixth of a turn, and stays between the two.
int32_t CameraEventTrigger_TargetFacingAway(float t, float* a, float h);
// The accumulated time holds a camera-target id; fires at random, more often the nearer that
// target is to the camera (never during a gameplay shot or outside a game).
int32_t CameraEventTrigger_RandomByProgress(float t, float* a, float h);
// Never fires.
int32_t CameraEventTrigger_Never(float t, float* a, float h);
