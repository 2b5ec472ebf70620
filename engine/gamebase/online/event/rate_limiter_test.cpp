#include "engine/gamebase/online/event/rate_limiter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/config/config_manager.h"
#include "engine/base/json/json_value.h"
#include "engine/base/system/clock.h"
#include "engine/gamebase/online/event/online_event.h"

namespace {

uint64_t g_ticks = 1'000'000'000ull;
uint64_t FakeTicks() { return g_ticks; }
void Advance(double seconds) { g_ticks += static_cast<uint64_t>(seconds / XQTime_GetSecondsPerTick()); }
constexpr uint32_t kSuccess = 0x504521A8u;

struct JSON {
    explicit JSON(const char* text) {
        value.InitEmpty(nullptr);
        value.Parse(text, true, false);
    }
    ~JSON() { value.Free(false); }
    XQJSON_VALUE value;
};

class OnlineLimiter : public ::testing::Test {
protected:
    void SetUp() override {
        limiter.SetClock(FakeTicks);
        JSON config(XQRATELIMITER_ONLINE_DEFAULT_TEXT);
        limiter.ApplyConfiguration(&config.value);
    }
    XQONLINE_EVENT_RATE_LIMITER limiter;
};

TEST_F(OnlineLimiter, SixthRequestWithinASecondEngagesTheThrottle) {
    Advance(2.0);
    for (int i = 0; i < 5; ++i) {
        limiter.HandleRequestStarted();
        EXPECT_EQ(limiter.IsEngaged(), 0) << "request " << i + 1;
        Advance(0.01);
    }
    limiter.HandleRequestStarted();
    EXPECT_EQ(limiter.IsEngaged(), 1);
    EXPECT_GE(limiter.GetThrottle(), 60.0f);
    EXPECT_LT(limiter.GetThrottle(), 90.0f);
}

TEST_F(OnlineLimiter, FailureEngagesAndQuietRequestsHalveUntilDisengaged) {
    limiter.HandleRequestCompleted(0x1234u);
    Advance(5.0);
    limiter.HandleRequestStarted();
    EXPECT_EQ(limiter.IsEngaged(), 1);
    limiter.HandleRequestCompleted(kSuccess);
    // Start from an exact 64 s so that the halvings are exact.
    limiter.minimumThrottle = limiter.maximumThrottle = 64.0f;
    limiter.HandleRequestCompleted(0x1234u);
    Advance(5.0);
    limiter.HandleRequestStarted();
    limiter.HandleRequestCompleted(kSuccess);
    for (float expected : {32.0f, 16.0f, 8.0f, 4.0f, 2.0f}) {
        Advance(5.0);
        limiter.HandleRequestStarted();
        EXPECT_FLOAT_EQ(limiter.GetThrottle(), expected);
    }
    Advance(5.0);
    limiter.HandleRequestStarted();
    EXPECT_EQ(limiter.IsEngaged(), 0);
    EXPECT_EQ(limiter.GetThrottle(), 0.0f);
}

TEST(TelemetryLimiter, DominantNameIsBannedWhileThrottledAndA33rdNameIsNotCounted) {
    XQTELEMETRY_EVENT_RATE_LIMITER limiter;
    limiter.SetClock(FakeTicks);
    JSON config(XQRATELIMITER_TELEMETRY_DEFAULT_TEXT);
    limiter.ApplyConfiguration(&config.value);
    const uint32_t spam = XQHash_Const8("SPAM");
    for (int i = 0; i < 3; ++i) {
        XQTELEMETRY_EVENT event(spam, 0);
        EXPECT_EQ(limiter.ShouldFilter(&event), 0);
        event.Send();  // keep the destructor from sending through the process's limiter
    }
    for (int i = 0; i < 33; ++i) {
        XQTELEMETRY_EVENT event(1000u + static_cast<uint32_t>(i), 1);
        limiter.ShouldFilter(&event);
        event.Send();
    }
    EXPECT_EQ(limiter.current.entryCount, 32);
    EXPECT_EQ(limiter.current.total, 3u + 31u);
    // Not throttled: no ban.
    limiter.HandleBufferSend(0);
    EXPECT_EQ(limiter.GetFilterCount(), 0);
    for (int i = 0; i < 4; ++i) {
        XQTELEMETRY_EVENT event(spam, 0);
        limiter.ShouldFilter(&event);
        event.Send();
    }
    XQTELEMETRY_EVENT other(XQHash_Const8("OTHER"), 1);
    limiter.ShouldFilter(&other);
    other.Send();
    limiter.HandleBufferSend(1);
    uint64_t expiry = 0;
    ASSERT_TRUE(limiter.GetFilterExpiry(spam, &expiry));
    const double seconds = static_cast<double>(expiry - g_ticks) * XQTime_GetSecondsPerTick();
    EXPECT_GE(seconds, 600.0 - 0.01);
    EXPECT_LE(seconds, 900.0 + 0.01);
    XQTELEMETRY_EVENT banned(spam, 0);
    EXPECT_EQ(limiter.ShouldFilter(&banned), 1);
    Advance(seconds + 1.0);
    EXPECT_EQ(limiter.ShouldFilter(&banned), 0);  // expired and removed
    banned.Send();
}

TEST(TelemetryLimiter, ConfigurationIsReplacedAtRunTimeWithPermanentBans) {
    XQONLINE_EVENT_RATE_LIMITER* online = XQOnlineEventRateLimiter_Get();
    ASSERT_NE(online, nullptr);
    XQTelemetryEventRateLimiter_Init();
    XQTELEMETRY_EVENT_RATE_LIMITER* telemetry = XQTelemetryEventRateLimiter_Get();
    ASSERT_NE(telemetry, nullptr);
    EXPECT_FLOAT_EQ(online->maximumThrottle, 90.0f);  // the default text was applied
    EXPECT_FLOAT_EQ(telemetry->banAdjustment[0], 300.0f);
    XQCONFIG_MANAGER* config = LibraryScratch_GetContext();
    ASSERT_NE(config, nullptr);
    uint32_t result = 0;
    config->SetText(&result, "XQONLINE_EVENT_RATE_LIMITER", "{\"MIN_THROTTLE\":1.0,\"MAX_THROTTLE\":2.0}");
    EXPECT_FLOAT_EQ(online->maximumThrottle, 2.0f);
    EXPECT_FLOAT_EQ(online->narrow.limit, 0.0f);  // a key missing from the new text reads 0
    config->SetText(&result, "XQTELEMETRY_EVENT_RATE_LIMITER",
                    "{\"DISABLE_FILTERING\":true,\"PERMANENT_BANS\":[\"CHEAT\",\"CHEAT\",\"NOISE\"]}");
    EXPECT_EQ(telemetry->disableFiltering, 1);
    EXPECT_TRUE(telemetry->IsFiltered(XQHash_Const8("CHEAT")));
    EXPECT_TRUE(telemetry->IsFiltered(XQHash_Const8("NOISE")));
    EXPECT_EQ(telemetry->GetFilterCount(), 2);
    {
        XQTELEMETRY_EVENT cheat(XQHash_Const8("CHEAT"), 2);
        EXPECT_EQ(online->ShouldFilter(&cheat), 0);  // filtering disabled: it passes
    }
    config->SetText(&result, "XQONLINE_EVENT_RATE_LIMITER", XQRATELIMITER_ONLINE_DEFAULT_TEXT);
    config->SetText(&result, "XQTELEMETRY_EVENT_RATE_LIMITER", XQRATELIMITER_TELEMETRY_DEFAULT_TEXT);
    EXPECT_EQ(telemetry->disableFiltering, 0);
    EXPECT_EQ(telemetry->GetFilterCount(), 0);  // the new text has no permanent bans
}

TEST(TelemetryLimiter, RegisteringAPluginTwiceIsRefused) {
    XQONLINE_EVENT_RATE_LIMITER online;
    XQTELEMETRY_EVENT_RATE_LIMITER plugin;
    uint32_t result = 0;
    EXPECT_EQ(*online.RegisterPlugin(&result, &plugin), kSuccess);
    EXPECT_EQ(*online.RegisterPlugin(&result, &plugin), XQRATELIMITER_ALREADY_REGISTERED);
}

}  // namespace
