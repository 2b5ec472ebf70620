#include "gamelib/support/controller_state_source.h"

#include <gtest/gtest.h>

#include "engine/gamebase/controllers/controllers.h"

namespace {

class FixedSource : public CONTROLLER_STATE_SOURCE {
public:
    explicit FixedSource(uint32_t value) : value_(value) {}
    void GetControllerState(int32_t, CONTROLLER_STATE* out) override {
        *out = CONTROLLER_STATE{};
        out->Value = value_;
    }

private:
    uint32_t value_;
};

TEST(ControllerStateSources, DeviceSourceReadsThePlatform) {
    CONTROLLER_STATE_SOURCE_REGISTRY* registry = ControllerStateSources_Get();
    ASSERT_NE(registry, nullptr);
    CONTROLLER_PLATFORM_STATE pad;
    pad.device = 0xABCD;
    pad.flags = 3;
    pad.value = 17;
    pad.rows[14] = -5;
    pad.subRecordCount = 5;  // more than two: read as two
    pad.subRecords[1].v[3][3] = 2.5f;
    Controllers_PublishState(2, &pad);
    CONTROLLER_STATE s;
    registry->GetControllerState(2, &s);
    EXPECT_EQ(s.Device, 0xABCDu);
    EXPECT_EQ(s.Flags, 3u);
    EXPECT_EQ(s.Value, 17u);
    EXPECT_EQ(s.Rows[14], -5);
    EXPECT_EQ(s.SubRecordCount, 2);
    EXPECT_EQ(s.SubRecords[1][15], 2.5f);
    registry->GetControllerState(9, &s);  // beyond the last controller: empty
    EXPECT_EQ(s.Device, 0u);
    EXPECT_EQ(s.SubRecordCount, 0);
    registry->Device->GetControllerState(2, nullptr);  // no record: nothing happens
    const CONTROLLER_PLATFORM_STATE empty;
    Controllers_PublishState(2, &empty);
}

TEST(ControllerStateSources, LastAddedSourceAnswers) {
    CONTROLLER_STATE_SOURCE_REGISTRY* registry = ControllerStateSources_Get();
    CONTROLLER_PLATFORM_STATE none;
    Controllers_PublishState(0, &none);
    FixedSource first(1), second(2);
    CONTROLLER_STATE s;
    EXPECT_TRUE(registry->AddSource(&first));
    EXPECT_FALSE(registry->AddSource(&first));  // already listed: nothing changes
    EXPECT_TRUE(registry->AddSource(&second));
    registry->GetControllerState(0, &s);
    EXPECT_EQ(s.Value, 2u);
    EXPECT_TRUE(registry->RemoveSource(&second));
    EXPECT_FALSE(registry->RemoveSource(&second));
    registry->GetControllerState(0, &s);
    EXPECT_EQ(s.Value, 1u);
    {
        FixedSource shortLived(3);
        EXPECT_TRUE(registry->AddSource(&shortLived));
    }  // destruction unlinks it
    registry->GetControllerState(0, &s);
    EXPECT_EQ(s.Value, 1u);
    EXPECT_TRUE(registry->RemoveSource(&first));
    registry->GetControllerState(0, &s);
    EXPECT_EQ(s.Value, 0u);  // the device source again
    EXPECT_FALSE(first.IsLinked());
    EXPECT_NE(XQTypeCast<CONTROLLER_STATE_SOURCE>(registry->Device), nullptr);
}

}  // namespace
