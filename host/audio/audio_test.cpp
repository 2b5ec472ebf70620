#include "host/audio/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/audio/parameter_buffer.h"

#if defined(__SANITIZE_THREAD__)
#define FULLCOURT_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define FULLCOURT_UNDER_TSAN 1
#endif
#endif

namespace {

using host::audio::Backend;
using host::audio::Buffer;
using host::audio::CreateEngine;
using host::audio::Engine;
using host::audio::Format;
using host::audio::kQuantumFrames;
using host::audio::ProcessingObject;
using host::audio::SourceVoice;
using host::audio::VoiceCallback;

constexpr double kPi = 3.14159265358979323846;

// Mono 16-bit tone of `frames` frames at `hertz`, peak `level`.
std::vector<int16_t> Tone(uint32_t frames, double hertz, double level) {
    std::vector<int16_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<int16_t>(std::lround(level * 32767.0 * std::sin(2.0 * kPi * hertz * i / 48000.0)));
    }
    return samples;
}

// Scales by its parameter (a float handed over through the triple buffer) and delays by a fixed
// number of frames; refuses more than two channels.
class GainDelay : public ProcessingObject {
public:
    explicit GainDelay(uint32_t delayFrames) : params_(sizeof(float), &kOne), delay_(delayFrames) {}
    bool LockForProcess(const Format& format, uint32_t) override {
        if (format.Channels > 2 || !format.Float) return false;
        channels_ = format.Channels;
        line_.assign(static_cast<size_t>(delay_ + 1) * channels_, 0.0f);
        return true;
    }
    void ProcessInPlace(float* samples, uint32_t frames, uint32_t channels, bool* silent) override {
        float gain;
        std::memcpy(&gain, params_.BeginProcess(nullptr), sizeof gain);
        bool any = false;
        for (uint32_t f = 0; f < frames; ++f) {
            for (uint32_t c = 0; c < channels; ++c) {
                float in = samples[f * channels + c] * gain;
                const size_t at = static_cast<size_t>(cursor_) * channels + c;
                float out = delay_ == 0 ? in : line_[at];
                line_[at] = in;
                samples[f * channels + c] = out;
                any = any || out != 0.0f;
            }
            if (delay_ != 0) cursor_ = (cursor_ + 1) % delay_;
        }
        *silent = !any;
    }
    void SetParameters(const void* data, uint32_t size) override { params_.Set(data, size); }
    void GetParameters(void* data, uint32_t size) override { params_.Get(data, size); }

private:
    static constexpr float kOne = 1.0f;
    host::audio::ParameterTripleBuffer params_;
    uint32_t delay_;
    uint32_t channels_ = 0;
    uint32_t cursor_ = 0;
    std::vector<float> line_;
};

struct CountingCallback : VoiceCallback {
    void OnBufferEnd(void* context) override {
        last = context;
        ended.fetch_add(1);
    }
    std::atomic<int> ended{0};
    void* last = nullptr;
};

TEST(AudioEngine, RecordingPlaysToneThroughEffectChainWithDelayAndLevel) {
    std::unique_ptr<Engine> engine = CreateEngine(Backend::Recording);
    ASSERT_EQ(engine->Kind(), Backend::Recording);
    CountingCallback callback;
    SourceVoice* voice = engine->CreateSourceVoice(Format{48000, 1, 16, false}, &callback);
    ASSERT_NE(voice, nullptr);
    GainDelay effect(48);  // 1 ms
    ProcessingObject* chain[] = {&effect};
    ASSERT_TRUE(voice->SetEffectChain(chain, 1));
    const float half = 0.5f;
    effect.SetParameters(&half, sizeof half);

    const std::vector<int16_t> tone = Tone(960, 1000.0, 0.8);  // two quanta
    int context = 7;
    ASSERT_TRUE(voice->SubmitSourceBuffer(
        Buffer{reinterpret_cast<const uint8_t*>(tone.data()), static_cast<uint32_t>(tone.size() * 2), &context}));
    voice->Start();
    ASSERT_TRUE(engine->RenderQuanta(4));
    EXPECT_EQ(callback.ended.load(), 1);
    EXPECT_EQ(callback.last, &context);
    EXPECT_EQ(voice->GetState().BuffersQueued, 0u);
    EXPECT_EQ(voice->GetState().SamplesPlayed, 960u);

    uint64_t count = 0;
    const float* out = engine->Recorded(&count);
    ASSERT_EQ(count, 4u * kQuantumFrames * 2);
    // The delay's first 48 frames are silent, then the tone at half level on both channels, then
    // silence once the tone and the delay line have run out.
    for (uint32_t f = 0; f < 4 * kQuantumFrames; ++f) {
        const float expected = (f < 48 || f >= 48 + 960) ? 0.0f : 0.5f * tone[f - 48] / 32768.0f;
        ASSERT_NEAR(out[2 * f], expected, 1e-6) << "frame " << f;
        ASSERT_EQ(out[2 * f], out[2 * f + 1]) << "frame " << f;
    }
    float peak = 0.0f;
    for (uint64_t i = 0; i < count; ++i) peak = std::max(peak, std::fabs(out[i]));
    EXPECT_NEAR(peak, 0.4f, 0.01f);
    voice->Destroy();
}

TEST(AudioEngine, VoicesMixThroughSubmixWithVolumeAndStopHoldsPosition) {
    std::unique_ptr<Engine> engine = CreateEngine(Backend::Recording);
    host::audio::Voice* submix = engine->CreateSubmixVoice(1);
    ASSERT_NE(submix, nullptr);
    submix->SetVolume(0.5f);
    std::vector<float> stereo(2 * kQuantumFrames);
    for (uint32_t f = 0; f < kQuantumFrames; ++f) {
        stereo[2 * f] = 0.2f;
        stereo[2 * f + 1] = 0.6f;
    }
    SourceVoice* a = engine->CreateSourceVoice(Format{48000, 2, 32, true}, nullptr);
    ASSERT_TRUE(a->SetOutput(submix));
    EXPECT_FALSE(submix->SetOutput(a)) << "a source voice takes no input";
    ASSERT_TRUE(a->SubmitSourceBuffer(
        Buffer{reinterpret_cast<const uint8_t*>(stereo.data()), static_cast<uint32_t>(stereo.size() * 4), nullptr}));
    EXPECT_FALSE(a->SubmitSourceBuffer(Buffer{reinterpret_cast<const uint8_t*>(stereo.data()), 6, nullptr}))
        << "not a whole frame";
    ASSERT_TRUE(engine->RenderQuanta(1));  // not started yet: silence, nothing consumed
    EXPECT_EQ(a->GetState().SamplesPlayed, 0u);
    a->Start();
    engine->StopEngine();
    EXPECT_FALSE(engine->RenderQuanta(1));
    engine->StartEngine();
    ASSERT_TRUE(engine->RenderQuanta(1));
    uint64_t count = 0;
    const float* out = engine->Recorded(&count);
    ASSERT_EQ(count, 2u * 2 * kQuantumFrames);
    EXPECT_EQ(out[0], 0.0f);
    // Stereo to a mono submix takes the mean (0.4), halved by the submix volume, spread to both.
    EXPECT_NEAR(out[2 * kQuantumFrames], 0.2f, 1e-6);
    EXPECT_NEAR(out[2 * kQuantumFrames + 1], 0.2f, 1e-6);
    submix->Destroy();  // the source is left without output
    ASSERT_TRUE(a->SubmitSourceBuffer(
        Buffer{reinterpret_cast<const uint8_t*>(stereo.data()), static_cast<uint32_t>(stereo.size() * 4), nullptr}));
    ASSERT_TRUE(engine->RenderQuanta(1));
    out = engine->Recorded(&count);
    EXPECT_EQ(out[count - 1], 0.0f);
    a->Destroy();
}

// A buffer-end call may submit again or destroy its own voice from the processing thread.
TEST(AudioEngine, BufferEndMaySubmitAgainOrDestroyItsVoice) {
    struct Again : VoiceCallback {
        void OnBufferEnd(void* context) override {
            ++ends;
            if (ends == 1) {
                voice->SubmitSourceBuffer(Buffer{data, bytes, context});
            } else {
                voice->Destroy();
            }
        }
        SourceVoice* voice = nullptr;
        const uint8_t* data = nullptr;
        uint32_t bytes = 0;
        int ends = 0;
    } callback;
    std::unique_ptr<Engine> engine = CreateEngine(Backend::Recording);
    const std::vector<int16_t> tone = Tone(240, 500.0, 0.5);
    callback.voice = engine->CreateSourceVoice(Format{48000, 1, 16, false}, &callback);
    callback.data = reinterpret_cast<const uint8_t*>(tone.data());
    callback.bytes = static_cast<uint32_t>(tone.size() * 2);
    ASSERT_TRUE(callback.voice->SubmitSourceBuffer(Buffer{callback.data, callback.bytes, nullptr}));
    callback.voice->Start();
    ASSERT_TRUE(engine->RenderQuanta(3));
    EXPECT_EQ(callback.ends, 2);
    uint64_t count = 0;
    const float* out = engine->Recorded(&count);
    // Buffer ends are reported after the pass, so the second submission starts with the next one.
    EXPECT_EQ(out[2 * 260], 0.0f);
    EXPECT_NEAR(out[2 * 500], tone[20] / 32768.0f, 1e-6);
    EXPECT_EQ(out[2 * 980], 0.0f);
}

TEST(AudioEngine, RefusedChainKeepsOldChainAndBadFormatsGiveNoVoice) {
    GainDelay effect(0);  // outlives the engine, whose master keeps it
    std::unique_ptr<Engine> engine = CreateEngine(Backend::Recording);
    host::audio::Voice* wide = engine->CreateSubmixVoice(4);
    ProcessingObject* chain[] = {&effect};
    EXPECT_FALSE(wide->SetEffectChain(chain, 1));
    EXPECT_TRUE(engine->Master()->SetEffectChain(chain, 1));
    EXPECT_FALSE(engine->Master()->SetOutput(wide));
    const Format bad[] = {
        {48000, 0, 16, false}, {48000, 9, 16, false}, {48000, 2, 24, false}, {48000, 2, 16, true}, {0, 2, 16, false}};
    for (const Format& format : bad) EXPECT_EQ(engine->CreateSourceVoice(format, nullptr), nullptr);
}

TEST(ParameterTripleBuffer, ProcessingSeesWholeNewestBlocks) {
    uint32_t initial[4] = {0, 0, 0, 0};
    host::audio::ParameterTripleBuffer buffer(sizeof initial, initial);
    bool changed = true;
    buffer.BeginProcess(&changed);
    EXPECT_FALSE(changed);
    uint32_t partial = 9;
    buffer.Set(&partial, sizeof partial);  // a short write keeps the rest of the block
    const auto* seen = static_cast<const uint32_t*>(buffer.BeginProcess(&changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(seen[0], 9u);
    EXPECT_EQ(seen[3], 0u);
    buffer.BeginProcess(&changed);
    EXPECT_FALSE(changed);

    uint32_t whole[4] = {0, 0, 0, 0};
    buffer.Set(whole, sizeof whole);
    std::atomic<bool> done{false};
    std::thread setter([&] {
        for (uint32_t i = 1; i <= 200000; ++i) {
            uint32_t block[4] = {i, i, i, i};
            buffer.Set(block, sizeof block);
        }
        done = true;
    });
    uint32_t last = 0;
    bool torn = false;
    bool backwards = false;
    while (!done.load()) {
        const auto* block = static_cast<const uint32_t*>(buffer.BeginProcess(nullptr));
        torn = torn || block[0] != block[1] || block[1] != block[2] || block[2] != block[3];
        backwards = backwards || block[0] < last;
        last = std::max(last, block[0]);
    }
    setter.join();
    EXPECT_FALSE(torn);
    EXPECT_FALSE(backwards);
    EXPECT_EQ(static_cast<const uint32_t*>(buffer.BeginProcess(nullptr))[0], 200000u);
    uint32_t copy[4] = {};
    buffer.Get(copy, sizeof copy);
    EXPECT_EQ(copy[3], 200000u);
}

TEST(AudioEngine, NullOutputConsumesBuffersInRealTime) {
    std::unique_ptr<Engine> engine = CreateEngine(Backend::Null);
    CountingCallback callback;
    SourceVoice* voice = engine->CreateSourceVoice(Format{48000, 1, 16, false}, &callback);
    const std::vector<int16_t> tone = Tone(960, 440.0, 0.5);
    ASSERT_TRUE(voice->SubmitSourceBuffer(
        Buffer{reinterpret_cast<const uint8_t*>(tone.data()), static_cast<uint32_t>(tone.size() * 2), nullptr}));
    voice->Start();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (callback.ended.load() == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(callback.ended.load(), 1);
    voice->Destroy();
}

std::vector<std::string> g_lines;
void Collect(const char* line) { g_lines.emplace_back(line); }

TEST(AudioEngine, DeviceThatCannotOpenFallsBackToNullOutputLoggedOnce) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    host::audio::SetLogSink(Collect);
    std::unique_ptr<Engine> first = CreateEngine(Backend::Device);
    std::unique_ptr<Engine> second = CreateEngine(Backend::Device);
    host::audio::SetLogSink(nullptr);
    EXPECT_EQ(first->Kind(), Backend::Null);
    EXPECT_EQ(second->Kind(), Backend::Null);
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_NE(g_lines[0].find("null output"), std::string::npos);
    // Voices still work on the null output.
    EXPECT_NE(first->CreateSourceVoice(Format{}, nullptr), nullptr);
}

// FAudio on SDL's disk driver writes the mastering voice's samples (32-bit float, stereo) to a file.
TEST(AudioEngine, DeviceWritesToneThroughEffectChainToDiskDriver) {
#ifdef FULLCOURT_UNDER_TSAN
    // FAudio takes its own locks in both orders on SDL's mixing thread, which ThreadSanitizer
    // reports; the device back end is left to the other builds.
    GTEST_SKIP() << "FAudio's device thread is not checked under ThreadSanitizer";
#endif
    const std::string path = testing::TempDir() + "fullcourt_audio_disk_" + std::to_string(getpid()) + ".raw";
    std::remove(path.c_str());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    GainDelay effect(0);
    CountingCallback callback;
    const std::vector<int16_t> tone = Tone(4800, 1000.0, 0.8);
    {
        std::unique_ptr<Engine> engine = CreateEngine(Backend::Device);
        if (engine->Kind() != Backend::Device) GTEST_SKIP() << "SDL's disk driver is not available";
        SourceVoice* voice = engine->CreateSourceVoice(Format{48000, 1, 16, false}, &callback);
        ASSERT_NE(voice, nullptr);
        ProcessingObject* chain[] = {&effect};
        ASSERT_TRUE(voice->SetEffectChain(chain, 1));
        const float half = 0.5f;
        effect.SetParameters(&half, sizeof half);
        ASSERT_TRUE(voice->SubmitSourceBuffer(
            Buffer{reinterpret_cast<const uint8_t*>(tone.data()), static_cast<uint32_t>(tone.size() * 2), nullptr}));
        voice->Start();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (callback.ended.load() == 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(callback.ended.load(), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        voice->Destroy();
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<float> out;
    float sample;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) out.push_back(sample);
    std::remove(path.c_str());
    ASSERT_GE(out.size(), 2u * 4800);
    size_t first = 0;
    while (first < out.size() && out[first] == 0.0f) ++first;
    ASSERT_LT(first + 2 * 4800, out.size());
    // The tone at half level, the same on both channels, with the tone's 10 crossings per ms.
    float peak = 0.0f;
    int crossings = 0;
    for (size_t f = first / 2; f < first / 2 + 4700; ++f) {
        EXPECT_NEAR(out[2 * f], out[2 * f + 1], 1e-6);
        peak = std::max(peak, std::fabs(out[2 * f]));
        if ((out[2 * f] < 0.0f) != (out[2 * f + 2] < 0.0f)) ++crossings;
    }
    EXPECT_NEAR(peak, 0.4f, 0.02f);
    EXPECT_NEAR(crossings, 194, 4);
}

}  // namespace
