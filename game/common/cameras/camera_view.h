#pragma once
// The camera system's view records as the camera event triggers read them. The camera system
// itself (views, pipeline, director cameras) is built with its own subsystem; until then these
// records are filled by their owners directly, and the view tests below answer from them.

#include <cstdint>

#include "engine/base/math/vector4.h"

// An object a view follows or a camera-target id names: its position and 16-bit heading.
struct CAMERA_TARGET_OBJECT {
    XQVECTOR4 Position;
    int32_t Heading;  // 16-bit angle units, 0x4000 a quarter turn
};

inline constexpr int32_t CAMERA_TARGET_MAP_SIZE = 16;

struct CAMERA_VIEW_RECORD {
    uint32_t ModeWord;  // the low four bits name the mode
    XQVECTOR4 TargetPosition;
    CAMERA_TARGET_OBJECT* Followed;                         // null when the view follows nothing
    XQVECTOR4 TravelFrom, TravelTo;                         // the camera's travel, compared by the short-travel trigger
    XQVECTOR4 Eye, Direction;                               // the view camera's position and unit viewing direction
    float Depth;                                            // the distance the view's progress is measured over
    int32_t Visible;                                        // the view camera's visibility answer
    CAMERA_TARGET_OBJECT* Targets[CAMERA_TARGET_MAP_SIZE];  // the camera-target map of the view
    XQVECTOR4 TargetPositions[CAMERA_TARGET_MAP_SIZE];      // positions supplied for ids without object
};

// The current view (null when the camera system has none).
CAMERA_VIEW_RECORD* CameraSystem_GetCurrentView();
void CameraSystem_SetCurrentView(CAMERA_VIEW_RECORD* view);

// The view camera's test on a position: non-zero when it passes.
int32_t CameraView_TestPosition(const CAMERA_VIEW_RECORD* view, const XQVECTOR4* position, int32_t a, int32_t b);
// The object the view's camera-target map gives for an id, or null.
CAMERA_TARGET_OBJECT* CameraTargetMap_Get(const CAMERA_VIEW_RECORD* view, int32_t id);
// The position the camera system supplies for an id that names no object.
XQVECTOR4 CameraTargetMap_GetPosition(const CAMERA_VIEW_RECORD* view, int32_t id);
// How far a position lies along the view's direction, from 0 at the eye to 1 at its depth,
// widened by `margin` on both ends (0 at margin before the eye).
float CameraView_Progress(const CAMERA_VIEW_RECORD* view, const XQVECTOR4* position, float margin);

class CAMERA_SYSTEM {
public:
    // True while the camera system holds a gameplay shot.
    static bool IsGameplayCameraActive();
    static void SetGameplayCameraActive(bool active);
};

// Bit 0 of the camera system's state flag word; while it is set the presentation audio channels
// are not updated.
int32_t CameraSystem_GetFirstStateFlag();
void CameraSystem_SetStateFlags(uint32_t flags);
