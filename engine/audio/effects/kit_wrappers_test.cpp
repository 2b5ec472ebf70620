#include "engine/audio/effects/kit_wrappers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/effects/kit/kit.h"
#include "engine/audio/kit_memory.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

host::audio::Format FloatFormat(uint16_t channels) { return host::audio::Format{48000, channels, 32, true}; }

bool Pass(XQAUDIO_XAPO& xapo, std::vector<float>& samples, uint32_t frames, bool silent, bool enabled = true) {
    XQAUDIO_XAPO_BUFFER input{samples.data(), static_cast<uint8_t>(silent ? 1 : 0), frames};
    XQAUDIO_XAPO_BUFFER output{samples.data(), input.Silent, frames};
    xapo.Process(input, &output, enabled);
    return output.Silent != 0;
}

std::vector<float> Tone(uint32_t frames, uint16_t channels, double hertz, double level) {
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (uint32_t f = 0; f < frames; ++f) {
        const auto value = static_cast<float>(level * std::sin(2.0 * kPi * hertz * f / 48000.0));
        for (uint16_t c = 0; c < channels; ++c) samples[static_cast<size_t>(f) * channels + c] = value;
    }
    return samples;
}

float Peak(const std::vector<float>& samples, size_t from = 0) {
    float peak = 0.0f;
    for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

void PutS32(uint8_t* block, uint32_t word, int32_t value) { std::memcpy(block + 4 * word, &value, 4); }
void PutF32(uint8_t* block, uint32_t word, float value) { std::memcpy(block + 4 * word, &value, 4); }

TEST(AudioKitWrappers, ChannelStripWordsReachTheKitFromTheSecondCall) {
    XQAUDIO_XAPO_TRACKPLUG_WRAPPER strip;
    ASSERT_TRUE(strip.LockForProcess(FloatFormat(2), 480));
    uint8_t block[416] = {};
    PutS32(block, 5 * 2 + 0, 1);         // band 3 enabled, written as 1
    PutS32(block, 5 * 2 + 1, 2);         // type
    PutS32(block, 5 * 2 + 2, 3000);      // hertz, unsigned
    PutF32(block, 5 * 2 + 3, 0.7f);      // width
    PutF32(block, 5 * 2 + 4, -6.0f);     // height
    PutS32(block, 50 + 14 + 0, 1);       // Comp1 enable
    PutS32(block, 50 + 14 + 1, 2);       // Comp1 mode -> kit 57 + 14
    PutS32(block, 50 + 14 + 2, 1);       // Comp1 knee -> kit 51 + 14
    PutF32(block, 50 + 14 + 3, -30.0f);  // Comp1 threshold -> kit 52 + 14
    PutS32(block, 50 + 14 + 8, 1);       // Comp1 look -> kit 58 + 14
    PutF32(block, 93, 3.0f);             // EQ gain
    PutS32(block, 101, 1);               // limiter
    strip.SetParameters(block, sizeof block);
    std::vector<float> samples = Tone(480, 2, 440.0, 0.1);
    Pass(strip, samples, 480, false);
    ASSERT_NE(strip.Kit, nullptr) << "made by the first call";
    EXPECT_EQ(strip.Kit->GetParameter(10)->Value, 0.0f) << "the first call runs the kit's defaults";
    Pass(strip, samples, 480, false);
    struct Expect {
        int32_t index;
        float value;
    };
    const Expect expected[] = {{10, 2.0f}, {11, 2.0f},  {12, 3000.0f}, {13, 0.7f},   {14, -6.0f},
                               {64, 1.0f}, {71, 2.0f},  {65, 1.0f},    {66, -30.0f}, {72, 1.0f},
                               {93, 3.0f}, {101, 1.0f}, {0, 0.0f},     {100, 0.0f}};
    for (const Expect& e : expected) EXPECT_EQ(strip.Kit->GetParameter(e.index)->Value, e.value) << e.index;
    EXPECT_STREQ(strip.Kit->GetParameter(10)->Name, "EQ3 Enable");
    EXPECT_STREQ(strip.Kit->GetParameter(71)->Name, "Comp1 Mode");
    EXPECT_STREQ(strip.Kit->GetParameter(102)->Name, "MAS Bus");
    EXPECT_EQ(strip.Kit->GetParameter(103), nullptr);
}

TEST(AudioKitWrappers, ReverbWordsReachTheirKitIndices) {
    XQAUDIO_XAPO_MASTERVERB_WRAPPER reverb;
    ASSERT_TRUE(reverb.LockForProcess(FloatFormat(2), 480));
    uint8_t block[100] = {};
    PutS32(block, 0, 2);      // ReflType -> 1
    PutF32(block, 1, 0.25f);  // ReflSize -> 2
    PutS32(block, 7, 1);      // Late Alg -> 8
    PutF32(block, 8, 3.0f);   // Late Decay -> 9
    PutS32(block, 15, 1);     // Env Enable -> 16
    PutF32(block, 22, 0.5f);  // Wet Mix -> 23
    PutS32(block, 24, 7);     // Enable -> 0 as 1.0
    reverb.SetParameters(block, sizeof block);
    std::vector<float> samples(960, 0.0f);
    Pass(reverb, samples, 480, false);
    Pass(reverb, samples, 480, false);
    ASSERT_NE(reverb.Kit, nullptr);
    const float expected[][2] = {{1, 2.0f}, {2, 0.25f}, {8, 1.0f}, {9, 3.0f}, {16, 1.0f}, {23, 0.5f}, {0, 1.0f}};
    for (const auto& e : expected) EXPECT_EQ(reverb.Kit->GetParameter(static_cast<int32_t>(e[0]))->Value, e[1]) << e[0];
    EXPECT_EQ(reverb.Kit->GetParameter(25)->Value, 0.0f) << "output gain is never set";
}

TEST(AudioKitWrappers, MonoStripPassesTheSideChainPointerAfterItsChannel) {
    XQAUDIO_XAPO_TRACKPLUG_WRAPPER strip;
    ASSERT_TRUE(strip.LockForProcess(FloatFormat(1), 480));
    std::vector<float> side(480, 0.5f);
    uint8_t block[416] = {};
    PutS32(block, 100, 1);  // strip enabled, everything else off: unity
    const float* pointer = side.data();
    std::memcpy(block + XQAUDIO_XAPO_TRACKPLUG_WRAPPER::SIDE_CHAIN_OFFSET, &pointer, sizeof pointer);
    strip.SetParameters(block, sizeof block);
    std::vector<float> samples = Tone(480, 1, 440.0, 0.3);
    const std::vector<float> before = samples;
    Pass(strip, samples, 480, false);
    EXPECT_EQ(strip.Kit->Config.SideChain, 1);
    EXPECT_EQ(strip.Kit->Config.InputChannels, 1);
    EXPECT_EQ(strip.Kit->LastSideChain, side.data());
    for (size_t i = 0; i < samples.size(); i += 50) EXPECT_FLOAT_EQ(samples[i], before[i]) << i;
}

TEST(AudioKitWrappers, ReverbTailContinuesOnSilenceAndIsFlaggedValid) {
    XQAUDIO_XAPO_MASTERVERB_WRAPPER reverb;
    ASSERT_TRUE(reverb.LockForProcess(FloatFormat(2), 480));
    uint8_t block[100] = {};
    PutF32(block, 8, 2.0f);   // decay, seconds
    PutF32(block, 9, 0.5f);   // size
    PutF32(block, 14, 0.5f);  // high damping
    PutF32(block, 22, 0.5f);  // wet mix
    PutF32(block, 23, 1.0f);  // late mix
    PutS32(block, 24, 1);     // enabled
    reverb.SetParameters(block, sizeof block);
    std::vector<float> samples = Tone(480, 2, 300.0, 0.5);
    Pass(reverb, samples, 480, false);  // makes the kit
    samples = Tone(480, 2, 300.0, 0.5);
    Pass(reverb, samples, 480, false);  // with the block
    std::vector<float> silence(960, 0.0f);
    float tail = 0.0f;
    for (int call = 0; call < 5; ++call) {
        silence.assign(960, 0.0f);
        EXPECT_FALSE(Pass(reverb, silence, 480, true));
        tail = std::max(tail, Peak(silence));
    }
    EXPECT_GT(tail, 0.001f);
    // A disabled wrapper copies its input unchanged.
    samples = Tone(480, 2, 300.0, 0.5);
    const std::vector<float> before = samples;
    Pass(reverb, samples, 480, false, false);
    EXPECT_EQ(samples, before);
}

TEST(AudioKitWrappers, FourChannelChainsAreSilentAfterTheirFirstCall) {
    XQAUDIO_XAPO_TRACKPLUG_WRAPPER strip;
    XQAUDIO_XAPO_MASTERVERB_WRAPPER reverb;
    XQAUDIO_XAPO* wrappers[] = {&strip, &reverb};
    for (XQAUDIO_XAPO* wrapper : wrappers) {
        ASSERT_TRUE(wrapper->LockForProcess(FloatFormat(4), 480));
        std::vector<float> samples = Tone(480, 4, 440.0, 0.5);
        const std::vector<float> before = samples;
        Pass(*wrapper, samples, 480, false);
        EXPECT_EQ(samples, before) << "the refused call leaves the audio as it was";
        Pass(*wrapper, samples, 480, false);
        EXPECT_EQ(Peak(samples), 0.0f);
    }
}

TEST(AudioKitWrappers, StripEqualiserCompressorAndLimiterShapeTheLevel) {
    struct Case {
        const char* what;
        void (*set)(uint8_t* block);
        float low, high;  // expected peak of the last call for a 1 kHz tone at 0.25
    };
    const Case cases[] = {
        {"unity", [](uint8_t*) {}, 0.245f, 0.255f},
        {"bell +12 dB at 1 kHz",
         [](uint8_t* b) {
             PutS32(b, 0, 1), PutS32(b, 1, 0), PutS32(b, 2, 1000), PutF32(b, 3, 1.0f), PutF32(b, 4, 12.0f);
         },
         0.9f, 1.1f},
        {"compressor 4:1 above -30 dB",
         [](uint8_t* b) {
             PutS32(b, 64, 1), PutF32(b, 67, -30.0f), PutF32(b, 68, 4.0f), PutF32(b, 70, 1.0f), PutF32(b, 71, 50.0f);
         },
         0.02f, 0.12f},
        {"output +12 dB into the limiter", [](uint8_t* b) { PutF32(b, 99, 12.0f), PutS32(b, 101, 1); }, 0.5f, 0.981f},
    };
    for (const Case& c : cases) {
        XQAUDIO_XAPO_TRACKPLUG_WRAPPER strip;
        ASSERT_TRUE(strip.LockForProcess(FloatFormat(2), 480));
        uint8_t block[416] = {};
        PutS32(block, 100, 1);
        PutF32(block, 94, 1.0f);  // EQ section on
        c.set(block);
        strip.SetParameters(block, sizeof block);
        std::vector<float> samples;
        for (int call = 0; call < 20; ++call) {
            samples = Tone(480, 2, 1000.0, 0.25);
            Pass(strip, samples, 480, false);
        }
        const float peak = Peak(samples);
        EXPECT_GE(peak, c.low) << c.what;
        EXPECT_LE(peak, c.high) << c.what;
    }
}

TEST(AudioKit, ParametersClampAndCallBackOnlyOnChange) {
    XQAUDIO_KIT_EFFECT* reverb = XQAudioKit_CreateReverb();
    ASSERT_NE(reverb, nullptr);
    XQAUDIO_KIT_PARAMETER* decay = reverb->GetParameter(9);
    static int calls = 0;
    calls = 0;
    decay->Changed = [](XQAUDIO_KIT_EFFECT*, int32_t) { ++calls; };
    decay->SetValue(1000.0f);
    EXPECT_EQ(decay->Value, decay->Maximum);
    decay->SetValue(1000.0f);
    EXPECT_EQ(calls, 1);
    decay->SetValue(std::nanf(""));
    EXPECT_EQ(decay->Value, decay->Minimum);
    EXPECT_EQ(reverb->GetParameter(-1), nullptr);
    EXPECT_EQ(reverb->GetParameter(27), nullptr);
    XQAUDIO_KIT_CONFIG three{48000.0f, 3, 0, 2};
    EXPECT_FALSE(reverb->CreateEffect(three));
    XQAudioKit_Delete(reverb);
}

TEST(AudioKit, TheLastWrapperBuiltDecidesTheMemoryHooks) {
    { XQAUDIO_XAPO_TRACKPLUG_WRAPPER strip; }
    EXPECT_EQ(XQAudioKit_GetAllocateHook(), &XQAudio_TrackPlugKitAllocate);
    { XQAUDIO_XAPO_MASTERVERB_WRAPPER reverb; }
    EXPECT_EQ(XQAudioKit_GetAllocateHook(), &XQAudio_MasterVerbKitAllocate);
    XQAUDIO_XAPO_HOLDER holder = nullptr;
    ASSERT_EQ(XQAudio_CreateTrackPlugXapo(&holder), 0u);
    EXPECT_EQ(holder->Release(), 0);
    ASSERT_EQ(XQAudio_CreateMasterVerbXapo(&holder), 0u);
    EXPECT_EQ(holder->Release(), 0);
}

}  // namespace
