#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/effects/side_input.h"
#include "engine/audio/effects/spectrum_analyzer.h"
#include "engine/audio/effects/time_delay.h"
#include "engine/audio/effects/xapo.h"
#include "host/audio/audio.h"

#if defined(__SANITIZE_THREAD__)
#define FULLCOURT_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define FULLCOURT_UNDER_TSAN 1
#endif
#endif

namespace {

constexpr double kPi = 3.14159265358979323846;

host::audio::Format FloatFormat(uint16_t channels) { return host::audio::Format{48000, channels, 32, true}; }

// Runs one call in place; answers whether the output is flagged silent.
bool Pass(XQAUDIO_XAPO& xapo, std::vector<float>& samples, uint32_t frames, bool silent, bool enabled = true) {
    XQAUDIO_XAPO_BUFFER input{samples.data(), static_cast<uint8_t>(silent ? 1 : 0), frames};
    XQAUDIO_XAPO_BUFFER output{samples.data(), input.Silent, frames};
    xapo.Process(input, &output, enabled);
    EXPECT_EQ(output.ValidFrameCount, frames);
    return output.Silent != 0;
}

// A counting ramp: frame f of channel c is f * 8 + c + 1 (never zero).
float Ramp(uint64_t frame, uint32_t channel) { return static_cast<float>(frame * 8 + channel + 1); }

TEST(AudioEffects, RegistrationRecordsAndBlockSizes) {
    struct Expect {
        XQAUDIO_XAPO_CLASS kind;
        const char16_t* name;
        uint32_t flags;
        uint32_t block;
    };
    const Expect table[] = {
        {XQAUDIO_XAPO_CLASS_TRACKPLUG_WRAPPER, u"XQ TrackPlug Wrapper APO", 0x1F, 416},
        {XQAUDIO_XAPO_CLASS_TIME_DELAY, u"XQ Time Delay APO", 0x3F, 4},
        {XQAUDIO_XAPO_CLASS_PITCH_CORRECTION, u"XQ Pitch Correction APO", 0x3F, 8},
        {XQAUDIO_XAPO_CLASS_MASTERVERB_WRAPPER, u"XQ MasterVerb Wrapper APO", 0x1F, 100},
        {XQAUDIO_XAPO_CLASS_SIDE_INPUT, u"XQ SideInput Filter APO", 0x3F, 0},
        {XQAUDIO_XAPO_CLASS_SPECTRUM_ANALYZER, u"XQ Spectrum Analyzer Filter APO", 0x3F, 128},
    };
    for (const Expect& e : table) {
        const XQAUDIO_XAPO_REGISTRATION_PROPERTIES* record = XQAudio_GetXapoRegistration(e.kind);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(std::u16string_view(record->FriendlyName), std::u16string_view(e.name));
        EXPECT_EQ(record->Flags, e.flags);
        EXPECT_EQ(record->MajorVersion, 1u);
        EXPECT_EQ(record->MinorVersion, 0u);
        EXPECT_EQ(record->MinInputBufferCount + record->MaxInputBufferCount + record->MinOutputBufferCount +
                      record->MaxOutputBufferCount,
                  4u);
        EXPECT_EQ(XQAudio_GetXapoParameterBlockSize(e.kind), e.block);
    }
    EXPECT_EQ(XQAudio_GetXapoRegistration(XQAUDIO_XAPO_CLASS_COUNT), nullptr);
    EXPECT_EQ(XQAudio_GetXapoRegistration(XQAUDIO_XAPO_CLASS_TIME_DELAY)->ClassId.Data1, 0xC13D0ED9u);
}

TEST(AudioEffects, CreatedObjectsLockFloatFormatsOnlyAndReleaseThemselves) {
    using Create = uint32_t (*)(XQAUDIO_XAPO_HOLDER*);
    const Create creators[] = {XQAudio_CreateTimeDelayXapo, XQAudio_CreateSideInputXapo,
                               XQAudio_CreateSpectrumAnalyzerXapo};
    for (Create create : creators) {
        XQAUDIO_XAPO_HOLDER holder = nullptr;
        ASSERT_EQ(create(&holder), 0u);
        ASSERT_NE(holder, nullptr);
        EXPECT_FALSE(holder->LockForProcess(host::audio::Format{48000, 2, 16, false}, 480));
        EXPECT_TRUE(holder->LockForProcess(FloatFormat(2), 480));
        EXPECT_EQ(holder->Channels, 2u);
        EXPECT_EQ(holder->CalcInputFrames(480), 480u);
        EXPECT_EQ(holder->AddRef(), 2);
        EXPECT_EQ(holder->Release(), 1);
        EXPECT_EQ(holder->Release(), 0);  // freed (the leak check would see it otherwise)
    }
}

// Feeds `quanta` quanta of a stereo ramp through the delay and checks output frame f against the
// input 48 d frames earlier (silence before the first).
void ExpectDelayed(XQAUDIO_XAPO_TIME_DELAY& delay, uint64_t* frame, uint32_t quanta, uint64_t behind, uint64_t start) {
    std::vector<float> samples(2 * 480);
    for (uint32_t q = 0; q < quanta; ++q) {
        for (uint32_t f = 0; f < 480; ++f) {
            for (uint32_t c = 0; c < 2; ++c) samples[2 * f + c] = Ramp(*frame + f, c);
        }
        EXPECT_FALSE(Pass(delay, samples, 480, false));
        for (uint32_t f = 0; f < 480; ++f) {
            const uint64_t at = *frame + f;
            const float expected = at < start + behind ? 0.0f : Ramp(at - behind, 0);
            if (samples[2 * f] != expected) {
                ADD_FAILURE() << "frame " << at << ": " << samples[2 * f] << " != " << expected;
                return;
            }
        }
        *frame += 480;
    }
}

TEST(AudioEffects, TimeDelayReadsTheFrameWrittenDelayFramesEarlier) {
    XQAUDIO_XAPO_HOLDER holder = nullptr;
    ASSERT_EQ(XQAudio_CreateTimeDelayXapo(&holder), 0u);
    auto& delay = *static_cast<XQAUDIO_XAPO_TIME_DELAY*>(holder);
    ASSERT_TRUE(delay.LockForProcess(FloatFormat(2), 480));
    const float quarter = 250.0f;
    delay.SetParameters(&quarter, sizeof quarter);
    EXPECT_EQ(delay.DelayFrames, 0u) << "the new delay is applied by the next processing call";
    uint64_t frame = 0;
    ExpectDelayed(delay, &frame, 30, 12000, 0);  // 14400 frames: 12000 of silence, then the ramp
    const float none = 0.0f;
    delay.SetParameters(&none, sizeof none);
    std::vector<float> samples(2 * 480, 0.5f);
    Pass(delay, samples, 480, false);
    EXPECT_EQ(samples[0], 0.5f) << "a delay of 0 passes audio unchanged";
    float got = 0.0f;
    delay.GetParameters(&got, sizeof got);
    EXPECT_EQ(got, 0.0f);
    delay.Release();
}

TEST(AudioEffects, TimeDelayClampsOutOfRangeAndPassesWideOrNaNUndelayed) {
    struct Case {
        float milliseconds;
        uint32_t frames;
    };
    const Case cases[] = {{500.0f, 24000}, {900.0f, 24000}, {-5.0f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0},
                          {0.5f, 24},      {10.0f, 480}};
    for (const Case& c : cases) {
        XQAUDIO_XAPO_TIME_DELAY delay;
        ASSERT_TRUE(delay.LockForProcess(FloatFormat(1), 480));
        delay.SetParameters(&c.milliseconds, sizeof c.milliseconds);
        std::vector<float> samples(480, 1.0f);
        Pass(delay, samples, 480, false);
        EXPECT_EQ(delay.DelayFrames, c.frames) << c.milliseconds;
        // The first `frames` output samples are silence, the rest the input.
        const uint32_t silent = c.frames < 480 ? c.frames : 480;
        for (uint32_t f = 0; f < 480; ++f)
            ASSERT_EQ(samples[f], f < silent ? 0.0f : 1.0f) << c.milliseconds << " " << f;
    }
    XQAUDIO_XAPO_TIME_DELAY wide;
    ASSERT_TRUE(wide.LockForProcess(FloatFormat(10), 480));
    const float delayMs = 100.0f;
    wide.SetParameters(&delayMs, sizeof delayMs);
    std::vector<float> samples(10 * 480, 0.25f);
    Pass(wide, samples, 480, false);
    EXPECT_EQ(samples[0], 0.25f) << "more than 8 channels pass undelayed";
}

TEST(AudioEffects, TimeDelayPlaysItsTailAfterTheInputFallsSilentAndIsSilentAfter) {
    XQAUDIO_XAPO_TIME_DELAY delay;
    ASSERT_TRUE(delay.LockForProcess(FloatFormat(1), 480));
    const float ms = 15.0f;  // 720 frames
    delay.SetParameters(&ms, sizeof ms);
    std::vector<float> samples(480, 0.75f);
    EXPECT_FALSE(Pass(delay, samples, 480, false));
    std::vector<float> silence(480, 123.0f);  // a silent buffer's contents mean nothing
    EXPECT_FALSE(Pass(delay, silence, 480, true));
    EXPECT_EQ(silence[0], 0.0f);
    EXPECT_EQ(silence[240], 0.75f);
    EXPECT_EQ(silence[479], 0.75f);
    silence.assign(480, 0.0f);
    EXPECT_FALSE(Pass(delay, silence, 480, true));
    EXPECT_EQ(silence[0], 0.75f);
    EXPECT_EQ(silence[239], 0.75f);
    EXPECT_EQ(silence[240], 0.0f);
    EXPECT_TRUE(Pass(delay, silence, 480, true)) << "the tail is over";
    // Disabled: the audio passes unchanged.
    samples.assign(480, 0.5f);
    Pass(delay, samples, 480, false, false);
    EXPECT_EQ(samples[0], 0.5f);
}

TEST(AudioEffects, SideInputCapturesTheMeanOfUpToEightChannels) {
    struct Case {
        uint16_t channels;
        float expected;
    };
    const Case cases[] = {{1, 1.0f}, {2, 1.5f}, {6, 3.5f}, {8, 4.5f}, {10, 0.0f}};
    for (const Case& c : cases) {
        XQAUDIO_XAPO_SIDE_INPUT capture;
        ASSERT_TRUE(capture.LockForProcess(FloatFormat(c.channels), 480));
        std::vector<float> samples(480u * c.channels);
        for (uint32_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i % c.channels + 1);
        const std::vector<float> before = samples;
        Pass(capture, samples, 480, false);
        EXPECT_EQ(samples, before) << "audio passes unchanged";
        EXPECT_FLOAT_EQ(capture.GetCaptureBuffer()[0], c.expected) << c.channels;
        EXPECT_FLOAT_EQ(capture.GetCaptureBuffer()[479], c.expected) << c.channels;
        EXPECT_EQ(capture.GetCaptureBuffer()[480], 0.0f);
        Pass(capture, samples, 480, true);
        EXPECT_EQ(capture.GetCaptureBuffer()[0], 0.0f) << "a silent call leaves the capture empty";
    }
}

TEST(AudioEffects, SideInputTakesLongCallsInPiecesWithoutSilencingThem) {
    XQAUDIO_XAPO_SIDE_INPUT capture;
    ASSERT_TRUE(capture.LockForProcess(FloatFormat(2), 1200));
    std::vector<float> samples(2 * 1200);
    for (uint32_t f = 0; f < 1200; ++f) samples[2 * f] = samples[2 * f + 1] = static_cast<float>(f);
    Pass(capture, samples, 1200, false);
    EXPECT_EQ(samples[2 * 1000], 1000.0f);
    EXPECT_EQ(capture.GetCaptureBuffer()[700], 700.0f);
    EXPECT_EQ(capture.GetCaptureBuffer()[959], 959.0f);
}

std::vector<float> Sine(uint32_t frames, uint16_t channels, double hertz, uint64_t offset = 0) {
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (uint32_t f = 0; f < frames; ++f) {
        const auto value = static_cast<float>(std::sin(2.0 * kPi * hertz * static_cast<double>(f + offset) / 48000.0));
        for (uint16_t c = 0; c < channels; ++c) samples[static_cast<size_t>(f) * channels + c] = value;
    }
    return samples;
}

TEST(AudioEffects, AnalyserPutsABinThirtyTwoSineIntoBandFiveAndItsMirror) {
    XQAUDIO_XAPO_SPECTRUM_ANALYZER analyzer;
    ASSERT_TRUE(analyzer.LockForProcess(FloatFormat(1), 512));
    std::vector<float> samples = Sine(512, 1, 3000.0);
    const std::vector<float> before = samples;
    Pass(analyzer, samples, 512, false);
    EXPECT_EQ(samples, before);
    float result[32] = {};
    analyzer.GetParameters(result, sizeof result);
    EXPECT_NEAR(result[5], 1.0f, 0.01f);
    EXPECT_NEAR(result[8], 1.0f, 0.01f);
    for (int band : {0, 1, 2, 3, 4, 6, 7}) EXPECT_LT(result[band], 0.01f) << band;
    for (int rest = 9; rest < 32; ++rest) EXPECT_EQ(result[rest], 0.0f);
}

TEST(AudioEffects, AnalyserResultsFollowWholeBlocksAcrossQuantaAndClearOnSilence) {
    XQAUDIO_XAPO_SPECTRUM_ANALYZER analyzer;
    ASSERT_TRUE(analyzer.LockForProcess(FloatFormat(2), 480));
    float result[9] = {};
    std::vector<float> samples = Sine(480, 2, 3000.0);
    Pass(analyzer, samples, 480, false);
    analyzer.GetParameters(result, sizeof result);
    EXPECT_EQ(result[5], 0.0f) << "no whole block yet";
    samples = Sine(480, 2, 3000.0, 480);
    Pass(analyzer, samples, 480, false);
    analyzer.GetParameters(result, sizeof result);
    // Windowed: bin 32 keeps half the amplitude and bins 31 and 33 a quarter each, so band 5
    // (bins 32-63) holds three quarters and band 4 (16-31) one.
    EXPECT_NEAR(result[5], 0.75f, 0.01f);
    EXPECT_NEAR(result[4], 0.25f, 0.01f);
    EXPECT_EQ(analyzer.Fill, 448u);
    Pass(analyzer, samples, 480, true);
    analyzer.GetParameters(result, sizeof result);
    EXPECT_EQ(result[5], 0.0f);
    EXPECT_EQ(analyzer.Fill, 0u);
    // A call longer than a block is analysed block by block.
    samples = Sine(1500, 2, 3000.0);
    Pass(analyzer, samples, 1500, false);
    EXPECT_EQ(analyzer.Fill, 1500u - 1024u);
    analyzer.GetParameters(result, sizeof result);
    EXPECT_NEAR(result[5], 0.75f, 0.01f);
    // A disabled analyser clears its result.
    Pass(analyzer, samples, 1500, false, false);
    analyzer.GetParameters(result, sizeof result);
    EXPECT_EQ(result[5], 0.0f);
}

// The delay in a voice's effect chain: a tone on the recording back end comes out 10 ms late at
// the same level, then the tail, then silence.
TEST(AudioEffects, ToneThroughSourceVoiceWithDelayChain) {
    XQAUDIO_XAPO_HOLDER holder = nullptr;
    ASSERT_EQ(XQAudio_CreateTimeDelayXapo(&holder), 0u);
    {
        std::unique_ptr<host::audio::Engine> engine = host::audio::CreateEngine(host::audio::Backend::Recording);
        host::audio::SourceVoice* voice = engine->CreateSourceVoice(host::audio::Format{48000, 1, 16, false}, nullptr);
        host::audio::ProcessingObject* chain[] = {holder};
        ASSERT_TRUE(voice->SetEffectChain(chain, 1));
        const float ms = 10.0f;
        holder->SetParameters(&ms, sizeof ms);
        std::vector<int16_t> tone(960);
        for (uint32_t i = 0; i < tone.size(); ++i) {
            tone[i] = static_cast<int16_t>(std::lround(16384.0 * std::sin(2.0 * kPi * 1000.0 * i / 48000.0)));
        }
        ASSERT_TRUE(voice->SubmitSourceBuffer(
            host::audio::Buffer{reinterpret_cast<const uint8_t*>(tone.data()), 960 * 2, nullptr}));
        voice->Start();
        ASSERT_TRUE(engine->RenderQuanta(5));
        uint64_t count = 0;
        const float* out = engine->Recorded(&count);
        ASSERT_EQ(count, 5u * 480 * 2);
        for (uint32_t f = 0; f < 5 * 480; ++f) {
            const float expected = f < 480 || f >= 480 + 960 ? 0.0f : tone[f - 480] / 32768.0f;
            ASSERT_EQ(out[2 * f], expected) << f;
            ASSERT_EQ(out[2 * f + 1], expected) << f;
        }
    }
    holder->Release();
}

}  // namespace

namespace {

// On the device back end (FAudio on SDL's disk driver, which writes the mastering voice's 32-bit
// float stereo samples to a file): the same tone on two voices started in one pass, the right
// one through the delay, comes out 480 frames later on the right than on the left, at full level.
TEST(AudioEffects, DiskDriverWritesDelayedToneAt10Milliseconds) {
#ifdef FULLCOURT_UNDER_TSAN
    // FAudio takes its own locks in both orders on SDL's mixing thread, which ThreadSanitizer
    // reports; the device back end is left to the other builds.
    GTEST_SKIP() << "FAudio's device thread is not checked under ThreadSanitizer";
#endif
    const std::string path = testing::TempDir() + "fullcourt_effects_disk_" + std::to_string(getpid()) + ".raw";
    std::remove(path.c_str());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    XQAUDIO_XAPO_HOLDER delay = nullptr;
    ASSERT_EQ(XQAudio_CreateTimeDelayXapo(&delay), 0u);
    struct Ends : host::audio::VoiceCallback {
        void OnBufferEnd(void*) override { count.fetch_add(1); }
        std::atomic<int> count{0};
    } ends;
    // 960 frames of tone then 960 of zeros, left-only and right-only.
    std::vector<int16_t> left(2 * 1920, 0);
    std::vector<int16_t> right(2 * 1920, 0);
    for (uint32_t f = 0; f < 960; ++f) {
        const auto value = static_cast<int16_t>(std::lround(16384.0 * std::sin(2.0 * kPi * 1000.0 * f / 48000.0)));
        left[2 * f] = value;
        right[2 * f + 1] = value;
    }
    {
        std::unique_ptr<host::audio::Engine> engine = host::audio::CreateEngine(host::audio::Backend::Device);
        if (engine->Kind() != host::audio::Backend::Device) GTEST_SKIP() << "SDL's disk driver is not available";
        const host::audio::Format format{48000, 2, 16, false};
        host::audio::SourceVoice* a = engine->CreateSourceVoice(format, &ends);
        host::audio::SourceVoice* b = engine->CreateSourceVoice(format, &ends);
        host::audio::ProcessingObject* chain[] = {delay};
        ASSERT_TRUE(b->SetEffectChain(chain, 1));
        const float ms = 10.0f;
        delay->SetParameters(&ms, sizeof ms);
        engine->StopEngine();
        ASSERT_TRUE(a->SubmitSourceBuffer(
            host::audio::Buffer{reinterpret_cast<const uint8_t*>(left.data()), 4 * 1920, nullptr}));
        ASSERT_TRUE(b->SubmitSourceBuffer(
            host::audio::Buffer{reinterpret_cast<const uint8_t*>(right.data()), 4 * 1920, nullptr}));
        a->Start();
        b->Start();
        engine->StartEngine();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (ends.count.load() < 2 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(ends.count.load(), 2);
        engine->StopEngine();
        a->Destroy();
        b->Destroy();
    }
    delay->Release();
    std::ifstream file(path, std::ios::binary);
    std::vector<float> out;
    float sample;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) out.push_back(sample);
    std::remove(path.c_str());
    const size_t frames = out.size() / 2;
    size_t leftStart = frames;
    size_t rightStart = frames;
    float leftPeak = 0.0f;
    float rightPeak = 0.0f;
    for (size_t f = 0; f < frames; ++f) {
        if (out[2 * f] != 0.0f && leftStart == frames) leftStart = f;
        if (out[2 * f + 1] != 0.0f && rightStart == frames) rightStart = f;
        leftPeak = std::max(leftPeak, std::fabs(out[2 * f]));
        rightPeak = std::max(rightPeak, std::fabs(out[2 * f + 1]));
    }
    ASSERT_LT(leftStart, frames);
    ASSERT_LT(rightStart, frames);
    // The tone's first sample is 0, so each side starts one frame after its onset.
    EXPECT_EQ(rightStart - leftStart, 480u);
    EXPECT_NEAR(leftPeak, 0.5f, 0.01f);
    EXPECT_NEAR(rightPeak, 0.5f, 0.01f);
    // Silence after the tone on both sides (the zeros that followed it).
    EXPECT_EQ(out[2 * (rightStart + 960 + 10) + 1], 0.0f);
    EXPECT_EQ(out[2 * (leftStart + 960 + 10)], 0.0f);
}

}  // namespace
