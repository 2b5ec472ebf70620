#include "game/common/cameras/camera_view.h"

namespace {

CAMERA_VIEW_RECORD* g_currentView = nullptr;
bool g_gameplayCameraActive = false;

}  // namespace

CAMERA_VIEW_RECORD* CameraSystem_GetCurrentView() { return g_currentView; }

void CameraSystem_SetCurrentView(CAMERA_VIEW_RECORD* view) { g_currentView = view; }

int32_t CameraView_TestPosition(const CAMERA_VIEW_RECORD* view, const XQVECTOR4*, int32_t, int32_t) {
    return view != nullptr && view->Visible != 0 ? 1 : 0;
}

CAMERA_TARGET_OBJECT* CameraTargetMap_Get(const CAMERA_VIEW_RECORD* view, int32_t id) {
    if (view == nullptr || id < 0 || id >= CAMERA_TARGET_MAP_SIZE) return nullptr;
    return view->Targets[id];
}

XQVECTOR4 CameraTargetMap_GetPosition(const CAMERA_VIEW_RECORD* view, int32_t id) {
    if (view == nullptr || id < 0 || id >= CAMERA_TARGET_MAP_SIZE) return XQVECTOR4{0, 0, 0, 1};
    return view->TargetPositions[id];
}

float CameraView_Progress(const CAMERA_VIEW_RECORD* view, const XQVECTOR4* p, float margin) {
    if (view == nullptr || !(view->Depth > 0.0f)) return 0.0f;
    const float along = (p->x - view->Eye.x) * view->Direction.x + (p->y - view->Eye.y) * view->Direction.y +
                        (p->z - view->Eye.z) * view->Direction.z;
    return (along / view->Depth + margin) / (1.0f + 2.0f * margin);
}

bool CAMERA_SYSTEM::IsGameplayCameraActive() { return g_gameplayCameraActive; }

void CAMERA_SYSTEM::SetGameplayCameraActive(bool active) { g_gameplayCameraActive = active; }

namespace {
uint32_t g_cameraStateFlags = 0;
}

int32_t CameraSystem_GetFirstStateFlag() { return static_cast<int32_t>(g_cameraStateFlags & 1u); }

void CameraSystem_SetStateFlags(uint32_t flags) { g_cameraStateFlags = flags; }
