#include "game/common/cameras/camera_event_triggers.h"

#include <gtest/gtest.h>

#include "game/common/cameras/camera_view.h"
#include "game/common/director2/director.h"
#include "game/common/presentation/presentation_state.h"
#include "game/common/startup/game_state_record.h"

namespace {

struct CameraEventTriggers : ::testing::Test {
    CAMERA_VIEW_RECORD view{};
    CAMERA_TARGET_OBJECT followed{};
    void SetUp() override { CameraSystem_SetCurrentView(&view); }
    void TearDown() override {
        CameraSystem_SetCurrentView(nullptr);
        Director_SetPresentationFlags(0);
        *GameStateRecord_GetGlobal() = {};
        *PRESENTATION::GetSharedState() = {};
        Presentation_SetEntryQuery(nullptr);
        PresentationUtil_SetGameActive(false);
        CAMERA_SYSTEM::SetGameplayCameraActive(false);
    }
};

TEST_F(CameraEventTriggers, TableGivesEachKindItsPredicate) {
    const struct {
        int kind;
        CAMERA_EVENT_TRIGGER trigger;
    } special[] = {
        {8, &CameraEventTrigger_ElapsedWhileVisible},  {9, &CameraEventTrigger_TargetFacingAway},
        {11, &CameraEventTrigger_ShortTravel},         {39, &CameraEventTrigger_ElapsedUnlessFlag8},
        {40, &CameraEventTrigger_ElapsedUnlessFlag8},  {42, &CameraEventTrigger_ElapsedWhenAllowed},
        {43, &CameraEventTrigger_ElapsedUnlessFlag29}, {48, &CameraEventTrigger_RandomByProgress},
    };
    int elapsed = 0;
    for (int kind = 0; kind < CAMERA_EVENT_KIND_COUNT; ++kind)
        elapsed += CameraEventTrigger_Table[kind] == &CameraEventTrigger_Elapsed;
    EXPECT_EQ(elapsed, 58 - 8 - 3);
    for (const auto& s : special) EXPECT_EQ(CameraEventTrigger_Table[s.kind], s.trigger) << s.kind;
    // Kinds 31 to 33 never fire, whatever their accumulated time.
    for (int kind : {31, 32, 33}) {
        float a = 1e9f;
        EXPECT_EQ(CameraEventTrigger_Table[kind](1.0f, &a, 0.0f), 0) << kind;
    }
}

TEST_F(CameraEventTriggers, ElapsedFiresOnceTheThresholdIsReached) {
    float a = 0;
    EXPECT_EQ(CameraEventTrigger_Elapsed(0.25f, &a, 0.5f), 0);
    EXPECT_EQ(CameraEventTrigger_Elapsed(0.25f, &a, 0.5f), 1);  // exactly at the threshold
    EXPECT_EQ(a, 0.5f);
}

TEST_F(CameraEventTriggers, FacingAwayAddsBeyondAQuarterTurnResetsWithinASixthAndHoldsBetween) {
    view.Followed = &followed;
    view.TargetPosition = {0, 0, 10, 1};  // straight ahead along z: heading 0 from the origin
    const struct {
        int32_t heading;
        float after;
    } cases[] = {
        {16384, 2.0f},   // exactly a quarter turn: neither adds nor resets
        {-16384, 2.0f},  // the same on the other side
        {16385, 2.5f},   // beyond a quarter turn: adds
        {32768, 2.5f},   // half a turn
        {12000, 2.0f},   // between a sixth and a quarter: holds
        {10922, 0.0f},   // within a sixth: resets
        {0, 0.0f},
    };
    for (const auto& c : cases) {
        followed.Heading = c.heading;
        float a = 2.0f;
        EXPECT_EQ(CameraEventTrigger_TargetFacingAway(0.5f, &a, 2.5f), c.after >= 2.5f ? 1 : 0) << c.heading;
        EXPECT_EQ(a, c.after) << c.heading;
    }
    view.Followed = nullptr;
    float a = 5.0f;
    EXPECT_EQ(CameraEventTrigger_TargetFacingAway(0.5f, &a, 1.0f), 0);
}

TEST_F(CameraEventTriggers, VisibleTimeOnlyAccumulatesWhileTheTargetPassesAndNeverInMode3) {
    float a = 0;
    view.Visible = 0;
    EXPECT_EQ(CameraEventTrigger_ElapsedWhileVisible(1.0f, &a, 0.5f), 0);
    EXPECT_EQ(a, 0.0f);
    view.Visible = 1;
    EXPECT_EQ(CameraEventTrigger_ElapsedWhileVisible(1.0f, &a, 0.5f), 1);
    view.ModeWord = 0x13;  // mode 3 in the low four bits
    a = 10.0f;
    EXPECT_EQ(CameraEventTrigger_ElapsedWhileVisible(1.0f, &a, 0.5f), 0);
    EXPECT_EQ(a, 10.0f);
}

TEST_F(CameraEventTriggers, ShortTravelWaitsASecondThenComparesTheTravel) {
    view.TravelFrom = {0, 0, 0, 0};
    view.TravelTo = {1, 2, 2, 0};  // 3 apart
    float a = 0;
    EXPECT_EQ(CameraEventTrigger_ShortTravel(0.9f, &a, 5.0f), 0);
    EXPECT_EQ(CameraEventTrigger_ShortTravel(0.1f, &a, 5.0f), 1);
    EXPECT_EQ(CameraEventTrigger_ShortTravel(0.1f, &a, 3.0f), 1);
    EXPECT_EQ(CameraEventTrigger_ShortTravel(0.1f, &a, 2.9f), 0);
}

TEST_F(CameraEventTriggers, PresentationFlagsGameStateAndTheEntryQueryHoldEventsBack) {
    float a = 0;
    Director_SetPresentationFlags(1ull << 8);
    EXPECT_EQ(CameraEventTrigger_ElapsedUnlessFlag8(1.0f, &a, 0.5f), 0);
    EXPECT_EQ(CameraEventTrigger_ElapsedUnlessFlag29(0.0f, &a, 0.5f), 1);
    Director_SetPresentationFlags(1ull << 29);
    EXPECT_EQ(CameraEventTrigger_ElapsedUnlessFlag29(0.0f, &a, 0.5f), 0);
    EXPECT_EQ(CameraEventTrigger_ElapsedUnlessFlag8(0.0f, &a, 0.5f), 1);
    GAME_STATE_ENTRY entry{1};
    *GameStateRecord_GetGlobal() = {1, &entry, nullptr};
    EXPECT_EQ(CameraEventTrigger_ElapsedUnlessFlag8(0.0f, &a, 0.5f), 0);
    EXPECT_EQ(a, 1.0f);  // time still accumulates while held back

    float b = 0;
    PRESENTATION::GetSharedState()->ActivityFlags[1] = 1;
    EXPECT_EQ(CameraEventTrigger_ElapsedWhenAllowed(1.0f, &b, 0.5f), 0);  // no query answers 1
    Presentation_SetEntryQuery([](const void*) { return 1; });
    EXPECT_EQ(CameraEventTrigger_ElapsedWhenAllowed(0.0f, &b, 0.5f), 1);
    Presentation_SetEntryQuery([](const void*) { return 2; });
    EXPECT_EQ(CameraEventTrigger_ElapsedWhenAllowed(0.0f, &b, 0.5f), 0);
    PRESENTATION::GetSharedState()->ActivityFlags[1] = 0;
    EXPECT_EQ(CameraEventTrigger_ElapsedWhenAllowed(0.0f, &b, 0.5f), 1);
}

TEST_F(CameraEventTriggers, RandomByProgressFiresByNearnessOnlyInAGameOutsideGameplayShots) {
    view.Eye = {0, 0, 0, 1};
    view.Direction = {0, 0, 1, 0};
    view.Depth = 10.0f;
    CAMERA_TARGET_OBJECT near{{0, 0, -2, 1}, 0};
    view.Targets[2] = &near;
    view.TargetPositions[3] = {0, 0, 100, 1};  // id 3 names no object: far beyond the depth
    float a = 2.0f;
    EXPECT_EQ(CameraEventTrigger_RandomByProgress(1.0f, &a, 1.0f), 0);  // no game
    PresentationUtil_SetGameActive(true);
    CAMERA_SYSTEM::SetGameplayCameraActive(true);
    EXPECT_EQ(CameraEventTrigger_RandomByProgress(1.0f, &a, 1.0f), 0);
    CAMERA_SYSTEM::SetGameplayCameraActive(false);
    // Before the eye the nearness is 1: with h t = 1 every draw in [0, 1) fires.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CameraEventTrigger_RandomByProgress(1.0f, &a, 1.0f), 1);
    EXPECT_EQ(a, 2.0f);  // the id is kept
    a = 3.0f;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CameraEventTrigger_RandomByProgress(1.0f, &a, 1.0f), 0);
}

}  // namespace
