#include "game/common/startup/audio_channels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/base/threads/update_list.h"
#include "game/common/cameras/camera_view.h"
#include "game/common/presentation/presentation_audio_channel.h"

namespace {

float g_intensity = 0.0f;
float Intensity() { return g_intensity; }

// Nine slots with slot 4 left empty, as a presentation may leave some unused.
struct AudioChannels : ::testing::Test {
    PRESENTATION_AUDIO_CHANNEL channels[AUDIO_CHANNEL_COUNT];
    PRESENTATION_AUDIO_CHANNEL* table[AUDIO_CHANNEL_COUNT] = {};

    void SetUp() override {
        for (int i = 0; i < AUDIO_CHANNEL_COUNT; ++i) table[i] = i == 4 ? nullptr : &channels[i];
        AudioChannels_SetIntensitySource(&Intensity);
        AudioChannels_Install(table);
    }
    void TearDown() override {
        AudioChannels_Uninstall();
        AudioChannels_SetIntensitySource(nullptr);
        CameraSystem_SetStateFlags(0);
        g_intensity = 0.0f;
    }
};

TEST_F(AudioChannels, InstallResetsChannelsAndUninstallStopsThem) {
    channels[0].Paused = 1;
    channels[0].Driven = 1;
    AudioChannels_Install(table);
    EXPECT_EQ(channels[0].Paused, 0);
    EXPECT_EQ(channels[0].Driven, 0);
    EXPECT_EQ(channels[8].Value, 20000.0f);
    EXPECT_EQ(AudioChannels_Get(8), &channels[8]);

    // A pending deferred envelope does not survive a new installation.
    AudioChannels_SetEnvelopeDeferred(1, 0, 0, 10, 20, 1, 100, 0, 0, 100, 500, 0, 0);
    AudioChannels_Install(table);
    EXPECT_EQ(AudioChannels_GetDeferred().DelaySeconds, 0.0f);

    AudioChannels_SetEnvelopeDeferred(1, 0, 0, 10, 20, 1, 100, 0, 0, 100, 500, 0, 0);
    AudioChannels_Uninstall();
    EXPECT_EQ(AudioChannels_Get(0), nullptr);
    EXPECT_EQ(AudioChannels_GetDeferred().DelaySeconds, 0.0f);
    for (int i = 0; i < AUDIO_CHANNEL_COUNT; ++i) {
        if (i != 4) {
            EXPECT_EQ(channels[i].Stopped, 1) << i;
        }
    }
    // Without a table every operation is a no-op.
    AudioChannels_Update(1.0f);
    AudioChannels_PauseAll();
    EXPECT_EQ(channels[0].Paused, 0);
    EXPECT_EQ(channels[0].Elapsed, 0.0f);
}

TEST_F(AudioChannels, PerFrameUpdateIsRegisteredWhileInstalled) {
    auto registered = [] {
        int count = 0;
        for (XQUPDATE_LIST_ENTRY* e = XQUpdateList_First(nullptr); e != nullptr; e = XQUpdateList_Next(nullptr, e)) {
            ++count;
        }
        return count;
    };
    const int installed = registered();
    AudioChannels_Install(table);  // a second installation does not register twice
    EXPECT_EQ(registered(), installed);
    // The list's frames reach the channels with the time that passed between them.
    XQUpdateList_UpdateAll(XQUpdateList_GetHandle());
    const float first = channels[0].Elapsed;
    XQUpdateList_UpdateAll(XQUpdateList_GetHandle());
    EXPECT_EQ(first, 0.0f);
    EXPECT_GT(channels[0].Elapsed, 0.0f);
    AudioChannels_Uninstall();
    EXPECT_EQ(registered(), installed - 1);
}

TEST_F(AudioChannels, BadSlotsChangeNothing) {
    for (int32_t slot : {-1, 4, 9, 100}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(AudioChannels_Get(slot), nullptr);
        AudioChannels_Fade(slot, 50, 1000);
        AudioChannels_SetRange(slot, 10, 20);
        AudioChannels_SetEnvelope(slot, 0, 0, 10, 20, 5, 5, 5, 0.0f, 1.0f);
        AudioChannels_SetEnvelopeDeferred(slot, 0, 0, 10, 20, 1, 5, 0, 5, 5, 0, 0, 0);
        AudioChannels_SetEnvelopeDeferred(slot, 0, 0, 10, 20, 1, 5, 0, 5, 5, 100, 0, 0);
        EXPECT_EQ(AudioChannels_GetDeferred().DelaySeconds, 0.0f);
    }
    for (const auto& c : channels) {
        EXPECT_EQ(c.FadeSeconds, 0.0f);
        EXPECT_EQ(c.RangeHigh, 1.0f);
        EXPECT_EQ(c.Driven, 0);
        EXPECT_EQ(c.RequestCount, 0);
    }
}

TEST_F(AudioChannels, FadePauseResumeAndUpdateReachChannels) {
    AudioChannels_Fade(2, 250, 1500);  // percents and times are unsigned
    EXPECT_FLOAT_EQ(channels[2].FadeLevel, 2.5f);
    EXPECT_FLOAT_EQ(channels[2].FadeSeconds, 1.5f);

    AudioChannels_PauseAll();
    EXPECT_EQ(channels[0].Paused + channels[8].Paused, 2);
    AudioChannels_ResumeAll();
    EXPECT_EQ(channels[0].Paused + channels[8].Paused, 0);

    channels[3].Stop(0);  // inactive channels are left alone
    channels[0].RecordedValue = channels[3].RecordedValue = 0.7f;
    AudioChannels_Update(0.25f);
    EXPECT_EQ(channels[0].Elapsed, 0.25f);
    EXPECT_EQ(channels[0].RecordedValue, 0.0f);
    EXPECT_EQ(channels[3].Elapsed, 0.0f);
    EXPECT_EQ(channels[3].RecordedValue, 0.7f);

    // The camera system's first state flag holds every channel and the deferred countdown.
    AudioChannels_SetEnvelopeDeferred(1, 0, 0, 10, 20, 1, 5, 0, 5, 5, 100, 0, 0);
    CameraSystem_SetStateFlags(3);
    AudioChannels_Update(1.0f);
    EXPECT_EQ(channels[0].Elapsed, 0.25f);
    EXPECT_EQ(channels[1].RequestCount, 0);
    CameraSystem_SetStateFlags(2);
    AudioChannels_Update(1.0f);
    EXPECT_EQ(channels[1].RequestCount, 1);
}

TEST_F(AudioChannels, RangeNeedsLowAtMostHighAtMost100) {
    const struct {
        int32_t low, high;
        bool applied;
    } cases[] = {
        {30, 20, false}, {20, 101, false}, {0, 255, false},
        {0, 100, true},  {50, 50, true},   {256 + 10, 20, true},  // percents are read as unsigned bytes: 266 is 10
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        channels[0].SetRange(-1.0f, -1.0f);
        AudioChannels_SetRange(0, c.low, c.high);
        if (c.applied) {
            EXPECT_FLOAT_EQ(channels[0].RangeLow, static_cast<uint8_t>(c.low) * 0.01f);
            EXPECT_FLOAT_EQ(channels[0].RangeHigh, c.high * 0.01f);
        } else {
            EXPECT_EQ(channels[0].RangeLow, -1.0f);
        }
    }
}

TEST_F(AudioChannels, EnvelopeTimesCountZeroAsOneMillisecond) {
    const struct {
        uint32_t rise, hold, release;
        float rise_s, hold_end_s, end_s;
    } cases[] = {
        {0, 0, 0, 0.001f, 0.002f, 0.003f},
        {100, 0, 50, 0.1f, 0.101f, 0.151f},
        {10, 20, 30, 0.01f, 0.03f, 0.06f},
        // The sums do not wrap around 32 bits.
        {UINT32_MAX, UINT32_MAX, 1, 4294967.295f, 8589934.59f, 8589934.591f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rise << "/" << c.hold << "/" << c.release);
        channels[5].StartValue = 0.3f;
        channels[5].Envelope.Running = 1;
        AudioChannels_SetEnvelope(5, 0, 0, 40, 40, c.rise, c.hold, c.release, 0.0f, 0.0f);
        const PRESENTATION_AUDIO_ENVELOPE& e = channels[5].Envelope;
        EXPECT_EQ(channels[5].Driven, 1);
        EXPECT_EQ(e.StageCount, 4);
        EXPECT_FLOAT_EQ(e.RiseTime, c.rise_s);
        EXPECT_FLOAT_EQ(e.HoldEndTime, c.hold_end_s);
        EXPECT_FLOAT_EQ(e.EndTime, c.end_s);
        EXPECT_FLOAT_EQ(e.RiseLevel, 0.4f);
        EXPECT_FLOAT_EQ(e.HoldLevel, 0.4f);
        EXPECT_EQ(e.Running, 0);
        EXPECT_EQ(e.Value, 0.3f);
    }
}

TEST_F(AudioChannels, IntensityMapsOntoTheLevelRange) {
    const struct {
        float intensity;
        int32_t low, high;
        float ilow, ihigh, level;
    } cases[] = {
        {0.0f, 20, 80, -100.0f, 100.0f, 0.5f},
        {50.0f, 20, 80, -100.0f, 100.0f, 0.65f},
        {300.0f, 20, 80, -100.0f, 100.0f, 0.8f},  // intensity clamped to its bounds
        {-300.0f, 20, 80, -100.0f, 100.0f, 0.2f},
        {50.0f, 80, 20, 0.0f, 100.0f, 0.5f},   // a falling range
        {75.0f, 20, 80, 100.0f, 0.0f, 0.35f},  // reversed intensity bounds
        {10.0f, 20, 80, 10.0f, 10.0f, 0.2f},   // equal bounds: the low level, not a division by 0
        {NAN, 20, 80, -100.0f, 100.0f, 0.2f},
        {0.0f, -20, 0xEC, -100.0f, 100.0f, -0.2f},  // levels are signed bytes: 0xEC is -20
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intensity << " in " << c.ilow << ".." << c.ihigh);
        g_intensity = c.intensity;
        AudioChannels_SetEnvelope(6, 1, 0, c.low, c.high, 1, 1, 1, c.ilow, c.ihigh);
        EXPECT_TRUE(std::isfinite(channels[6].Envelope.RiseLevel));
        EXPECT_NEAR(channels[6].Envelope.RiseLevel, c.level, 1e-6f);
    }
}

TEST_F(AudioChannels, RandomLevelStaysWithinTheRange) {
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 500; ++i) {
        AudioChannels_SetEnvelope(7, 0, 0, 30, 60, 1, 1, 1, 0.0f, 0.0f);
        const float level = channels[7].Envelope.RiseLevel;
        ASSERT_GE(level, 0.3f);
        ASSERT_LT(level, 0.6f);
        lowest = std::min(lowest, level);
        highest = std::max(highest, level);
    }
    EXPECT_LT(lowest, 0.35f);
    EXPECT_GT(highest, 0.55f);
}

TEST_F(AudioChannels, DeferredEnvelopeWaitsForItsDelay) {
    AudioChannels_SetEnvelopeDeferred(2, 1, 7, 10, 90, 1, 200, 1, 300, 400, 0, 9, 0xABCD);
    ASSERT_EQ(channels[2].RequestCount, 1);  // no delay: applied at once
    const PRESENTATION_AUDIO_ENVELOPE_REQUEST& r = channels[2].LastRequest;
    EXPECT_EQ(r.Slot, 2);
    EXPECT_EQ(r.IntensityFlag, 1);
    EXPECT_EQ(r.ByteA, 7);
    EXPECT_FLOAT_EQ(r.MinLevel, 0.1f);
    EXPECT_FLOAT_EQ(r.MaxLevel, 0.9f);
    EXPECT_FLOAT_EQ(r.RiseSeconds, 0.2f);
    EXPECT_FLOAT_EQ(r.HoldSeconds, 0.3f);
    EXPECT_FLOAT_EQ(r.ReleaseSeconds, 0.4f);
    EXPECT_EQ(r.ByteB, 9);
    EXPECT_EQ(r.Word, 0xABCDu);

    const struct {
        float steps[3];
        int applied_after;  // the update (1-based) that applies it
    } cases[] = {
        {{0.25f, 0.25f, 0.25f}, 2},
        {{0.2f, 0.2f, 0.2f}, 3},
        {{0.1f, 0.39f, 0.2f}, 3},
        {{0.6f, 0.0f, 0.0f}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.applied_after);
        channels[3].RequestCount = 0;
        AudioChannels_SetEnvelopeDeferred(3, 0, 0, 10, 20, 1, 5, 0, 5, 5, 500, 0, 0);
        EXPECT_EQ(channels[3].RequestCount, 0);
        for (int i = 0; i < 3; ++i) {
            AudioChannels_Update(c.steps[i]);
            EXPECT_EQ(channels[3].RequestCount, i + 1 >= c.applied_after ? 1 : 0) << "update " << i + 1;
        }
        EXPECT_EQ(AudioChannels_GetDeferred().DelaySeconds, 0.0f);
    }

    // A new deferred envelope replaces the pending one.
    channels[3].RequestCount = 0;
    AudioChannels_SetEnvelopeDeferred(3, 0, 0, 10, 20, 1, 5, 0, 5, 5, 500, 0, 0);
    AudioChannels_SetEnvelopeDeferred(5, 0, 0, 10, 20, 1, 5, 0, 5, 5, 300, 0, 0);
    for (int i = 0; i < 10; ++i) AudioChannels_Update(0.1f);
    EXPECT_EQ(channels[3].RequestCount, 0);
    EXPECT_EQ(channels[5].RequestCount, 1);
}

}  // namespace
