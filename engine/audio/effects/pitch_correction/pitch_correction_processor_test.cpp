#include "engine/audio/effects/pitch_correction/pitch_correction_processor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/fieldlist/field_list.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<float> Sine(uint32_t frames, double hertz, double level = 0.5) {
    std::vector<float> samples(frames);
    for (uint32_t i = 0; i < frames; ++i)
        samples[i] = static_cast<float>(level * std::sin(2.0 * kPi * hertz * i / 48000.0));
    return samples;
}

std::unique_ptr<XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR> Make() {
    auto processor = std::make_unique<XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR>();
    processor->SetSampleRate(48000.0f);
    return processor;
}

void Feed(XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR& processor, const std::vector<float>& input,
          std::vector<float>* out) {
    out->assign(input.size(), 0.0f);
    for (size_t done = 0; done < input.size(); done += 480) {
        const auto n = static_cast<uint32_t>(std::min<size_t>(480, input.size() - done));
        processor.Process(input.data() + done, out->data() + done, n);
    }
}

TEST(PitchCorrector, DetectsTheVoicesPitchAndKeepsAnInScaleNote) {
    auto processor = Make();
    std::vector<float> out;
    Feed(*processor, Sine(48000 / 2, 220.0), &out);  // A an octave below the reference
    EXPECT_NEAR(processor->DetectedPitch, -12.0f, 0.3f);
    EXPECT_NEAR(processor->TargetPitch, -12.0f, 0.01f) << "A is in the scale: pulled onto it";
    float peak = 0.0f;
    for (size_t i = 4096; i < out.size(); ++i) {
        ASSERT_TRUE(std::isfinite(out[i]));
        peak = std::max(peak, std::fabs(out[i]));
    }
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 1.0f);
}

TEST(PitchCorrector, TargetsFollowTheScaleTheMarksAndTheLimits) {
    struct Case {
        float pitch;
        float strength;
        float target;
    };
    const Case cases[] = {
        {3.25f, 1.0f, 3.0f},     // between C and the out-of-scale Db: onto C
        {2.75f, 1.0f, 2.75f},    // between B and C, both in the scale and unmarked: left alone
        {3.25f, 0.0f, 3.25f},    // no strength, no pull
        {-40.0f, 1.0f, -48.0f},  // below -36
        {30.0f, 1.0f, 24.0f},    // above 24
    };
    for (const Case& c : cases) {
        auto processor = Make();
        processor->Settings.PullToFixedPitch = 1;
        processor->Settings.FixedPitch = c.pitch;
        processor->Settings.CorrectionStrength = c.strength;
        processor->PublishSettings();
        std::vector<float> out;
        Feed(*processor, std::vector<float>(960, 0.0f), &out);
        EXPECT_NEAR(processor->TargetPitch, c.target, 1e-4f) << c.pitch << " strength " << c.strength;
    }
}

TEST(PitchCorrector, DryMixIsTheInputDelayedAndSilenceStaysSilent) {
    auto processor = Make();
    processor->Settings.WetDryPercentage = 0.0f;
    processor->PublishSettings();
    std::vector<float> input(4800);
    for (size_t i = 0; i < input.size(); ++i) input[i] = static_cast<float>(i % 97) / 97.0f;
    std::vector<float> out;
    Feed(*processor, input, &out);
    for (size_t i = 2045; i < input.size(); i += 13) ASSERT_EQ(out[i], input[i - 2045]) << i;
    EXPECT_EQ(out[100], 0.0f);

    auto quiet = Make();
    Feed(*quiet, std::vector<float>(4800, 0.0f), &out);
    for (size_t i = 2048; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << i;
}

TEST(PitchCorrector, EachBlockLeavesOneRecordForTheEngine) {
    auto processor = Make();
    std::vector<float> input = Sine(480, 330.0);
    std::vector<float> out(480);
    processor->Process(input.data(), out.data(), 480);
    EXPECT_EQ(processor->Records[0].Frames, 480);
    XQFIELDLIST list;
    processor->WriteAnalysis(&list);
    EXPECT_EQ(list.GetNumberOfElements(0xF39967C8u), 480);
    EXPECT_EQ(list.GetF32(0x33305146u, 479), out[479]);
    XQFIELDLIST none;
    processor->WriteAnalysis(&none);
    EXPECT_EQ(none.GetNumberOfElements(0xF39967C8u), 0) << "no complete record left";
    // A longer call is taken as several records.
    std::vector<float> longer = Sine(1000, 330.0);
    std::vector<float> longOut(1000);
    processor->Process(longer.data(), longOut.data(), 1000);
    EXPECT_EQ(processor->Records[1].Frames, 480);
    EXPECT_EQ(processor->Records[3].Frames, 40);
}

TEST(PitchCorrector, EffectObjectRunsMonoOnlyThroughTheProcessorInItsBlock) {
    XQAUDIO_XAPO_HOLDER holder = nullptr;
    ASSERT_EQ(XQAudio_CreatePitchCorrectionXapo(&holder), 0u);
    auto processor = Make();
    processor->Settings.WetDryPercentage = 0.0f;
    processor->PublishSettings();
    ASSERT_TRUE(holder->LockForProcess(host::audio::Format{48000, 2, 32, true}, 480));
    std::vector<float> stereo(960, 0.25f);
    auto* address = processor.get();
    holder->SetParameters(&address, sizeof address);
    XQAUDIO_XAPO_BUFFER in{stereo.data(), 0, 480};
    XQAUDIO_XAPO_BUFFER outDesc = in;
    holder->Process(in, &outDesc, true);
    EXPECT_EQ(stereo[5], 0.25f) << "stereo passes unchanged";
    ASSERT_TRUE(holder->LockForProcess(host::audio::Format{48000, 1, 32, true}, 480));
    std::vector<float> mono(480, 0.25f);
    in = XQAUDIO_XAPO_BUFFER{mono.data(), 0, 480};
    holder->Process(in, &outDesc, true);
    EXPECT_EQ(mono[5], 0.0f) << "the dry path is delayed";
    EXPECT_EQ(processor->Records[0].Frames, 480);
    holder->Release();
}

}  // namespace
