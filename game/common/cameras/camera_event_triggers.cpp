#include "game/common/cameras/camera_event_triggers.h"

#include <cmath>

#include "engine/base/math/fast_math.h"
#include "engine/base/math/random.h"
#include "game/common/cameras/camera_view.h"
#include "game/common/director2/director.h"
#include "game/common/presentation/presentation_state.h"
#include "game/common/startup/game_state_record.h"

namespace {

constexpr float kQuarterTurn = 16384.0f;
constexpr float kSixthTurn = 10922.667f;
constexpr float kProgressMargin = 0.2f;
constexpr float kShortTravelDelay = 1.0f;

int32_t Reached(const float* a, float h) { return *a >= h ? 1 : 0; }

}  // namespace

int32_t CameraEventTrigger_Elapsed(float t, float* a, float h) {
    *a += t;
    return Reached(a, h);
}

int32_t CameraEventTrigger_ElapsedUnlessFlag8(float t, float* a, float h) {
    *a += t;
    return Reached(a, h) && !Director_TestPresentationFlag(8) && !GameStateRecord_Test(GameStateRecord_GetGlobal());
}

int32_t CameraEventTrigger_ElapsedUnlessFlag29(float t, float* a, float h) {
    *a += t;
    return !Director_TestPresentationFlag(29) && Reached(a, h);
}

int32_t CameraEventTrigger_ElapsedWhenAllowed(float t, float* a, float h) {
    *a += t;
    const PRESENTATION::SHARED_STATE* state = PRESENTATION::GetSharedState();
    if (state != nullptr && (state->ActivityFlags[0] != 0 || state->ActivityFlags[1] != 0) &&
        Presentation_QueryEntry(state->CurrentEntry) != 1)
        return 0;
    return Reached(a, h);
}

int32_t CameraEventTrigger_ShortTravel(float t, float* a, float h) {
    *a += t;
    if (*a < kShortTravelDelay) return 0;
    const CAMERA_VIEW_RECORD* view = CameraSystem_GetCurrentView();
    if (view == nullptr) return 0;
    const float dx = view->TravelTo.x - view->TravelFrom.x, dy = view->TravelTo.y - view->TravelFrom.y;
    const float dz = view->TravelTo.z - view->TravelFrom.z, dw = view->TravelTo.w - view->TravelFrom.w;
    return std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw) <= h ? 1 : 0;
}

int32_t CameraEventTrigger_ElapsedWhileVisible(float t, float* a, float h) {
    const CAMERA_VIEW_RECORD* view = CameraSystem_GetCurrentView();
    if (view == nullptr || (view->ModeWord & 0xFu) == 3) return 0;
    if (CameraView_TestPosition(view, &view->TargetPosition, 1, -1) == 0) return 0;
    *a += t;
    return Reached(a, h);
}

int32_t CameraEventTrigger_TargetFacingAway(float t, float* a, float h) {
    const CAMERA_VIEW_RECORD* view = CameraSystem_GetCurrentView();
    if (view == nullptr || view->Followed == nullptr) return 0;
    const CAMERA_TARGET_OBJECT* object = view->Followed;
    const float toTarget =
        XQMath_ATan2Angle16(view->TargetPosition.x - object->Position.x, view->TargetPosition.z - object->Position.z);
    const int32_t turn = static_cast<int32_t>(toTarget) - object->Heading;
    const float difference = std::fabs(static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(turn))));
    if (difference > kQuarterTurn)
        *a += t;
    else if (difference < kSixthTurn)
        *a = 0.0f;
    return Reached(a, h);
}

int32_t CameraEventTrigger_RandomByProgress(float t, float* a, float h) {
    if (CAMERA_SYSTEM::IsGameplayCameraActive() || !PresentationUtil_IsGameActive()) return 0;
    const CAMERA_VIEW_RECORD* view = CameraSystem_GetCurrentView();
    if (view == nullptr) return 0;
    const int32_t id = static_cast<int32_t>(*a);
    const CAMERA_TARGET_OBJECT* object = CameraTargetMap_Get(view, id);
    const XQVECTOR4 position = object != nullptr ? object->Position : CameraTargetMap_GetPosition(view, id);
    float nearness = 1.0f - CameraView_Progress(view, &position, kProgressMargin);
    nearness = nearness < 0.0f ? 0.0f : (nearness > 1.0f ? 1.0f : nearness);
    const float draw = XQMath_RandomBitsToUnitFloat(XQRandom_GetGlobal()->Next());
    return draw < nearness * h * t ? 1 : 0;
}

int32_t CameraEventTrigger_Never(float, float*, float) { return 0; }

namespace {

constexpr CAMERA_EVENT_TRIGGER E = &CameraEventTrigger_Elapsed;

}  // namespace

const CAMERA_EVENT_TRIGGER CameraEventTrigger_Table[CAMERA_EVENT_KIND_COUNT] = {
    E,
    E,
    E,
    E,
    E,
    E,
    E,
    E,                                        // 0-7
    &CameraEventTrigger_ElapsedWhileVisible,  // 8
    &CameraEventTrigger_TargetFacingAway,     // 9
    E,                                        // 10
    &CameraEventTrigger_ShortTravel,          // 11
    E,
    E,
    E,
    E,
    E,
    E,
    E,
    E,
    E,
    E,  // 12-21
    E,
    E,
    E,
    E,
    E,
    E,
    E,
    E,
    E,                          // 22-30
    &CameraEventTrigger_Never,  // 31
    &CameraEventTrigger_Never,  // 32
    &CameraEventTrigger_Never,  // 33
    E,
    E,
    E,
    E,
    E,                                        // 34-38
    &CameraEventTrigger_ElapsedUnlessFlag8,   // 39
    &CameraEventTrigger_ElapsedUnlessFlag8,   // 40
    E,                                        // 41
    &CameraEventTrigger_ElapsedWhenAllowed,   // 42
    &CameraEventTrigger_ElapsedUnlessFlag29,  // 43
    E,
    E,
    E,
    E,                                     // 44-47
    &CameraEventTrigger_RandomByProgress,  // 48
    E,
    E,
    E,
    E,
    E,
    E,
    E,
    E,
    E,  // 49-57
};
