#include "engine/audio/audio_global.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/effect.h"
#include "engine/audio/kit_memory.h"
#include "engine/audio/name_registry.h"
#include "engine/audio/voice.h"
#include "engine/audio/waveform.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/fieldlist/field_list.h"
#include "host/audio/audio.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kEnded = XQHash_Const8("ENDED");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");

// Every test works on the process's engine, opened on the recording back end and closed after.
class AudioGlobal : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine->Open(host::audio::Backend::Recording)); }
    void TearDown() override { engine->Close(); }
    const float* Recorded(uint64_t* count) { return engine->Host->Recorded(count); }

    XQAUDIO_GLOBAL* engine = XQAUDIO_GLOBAL::Get();
};

std::vector<int16_t> Tone(uint32_t frames, double level) {
    std::vector<int16_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i) {
        samples[i] =
            static_cast<int16_t>(std::lround(level * 32767.0 * std::sin(2.0 * 3.14159265358979 * 500.0 * i / 48000.0)));
    }
    return samples;
}

struct Completions {
    static void Record(uint32_t word, XQWAVEFORM* /*waveform*/, void* argument) {
        static_cast<Completions*>(argument)->words.push_back(word);
    }
    std::vector<uint32_t> words;
};

TEST_F(AudioGlobal, MasterAndAddedBusesAreFoundByNameHash) {
    EXPECT_EQ(XQHash_Const8("MASTER"), XQAUDIO_MASTER);
    XQAUDIO_BUS* master = XQAudio_FindOutput(XQAUDIO_MASTER);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->Voice, engine->Host->Master());
    const uint32_t music = XQHash_Const8("MUSIC");
    XQAUDIO_BUS* bus = engine->AddBus(music, 0, 2);
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->Parent, master);
    EXPECT_EQ(XQAUDIO_GLOBAL::FindBus(engine, music), bus);
    EXPECT_EQ(engine->AddBus(music, 0, 2), nullptr) << "a name is used once";
    EXPECT_EQ(engine->AddBus(XQHash_Const8("X"), XQHash_Const8("NOPE"), 2), nullptr) << "unknown parent";
    EXPECT_EQ(XQAUDIO_GLOBAL::FindBus(nullptr, XQAUDIO_MASTER), nullptr);
    EXPECT_EQ(XQAudio_LoadGraph(nullptr, "graph.mix"), XQHash_Const8("NOT_SUPPORTED"));
}

TEST_F(AudioGlobal, WaveformPlaysPacketsThroughVoiceOnBusAndCompletesThem) {
    XQAUDIO_FORMAT format{XQAUDIO_CODEC_PCM16, 48000, 1, 16};
    XQWAVEFORM* waveform = XQAudio_CreateWaveformEffect(engine, 1, &format, 0);
    ASSERT_NE(waveform, nullptr);
    XQAUDIO_BUS* bus = engine->AddBus(XQHash_Const8("SFX"), 0, 2);
    bus->SetVolume(0.5f);
    XQAUDIO_VOICE* voice = XQAudio_CreateVoice(engine, XQHash_Const8("SFX"), 1, bus);
    voice->SetVolume(0.5f);
    voice->SetWaveform(waveform);

    const std::vector<int16_t> tone = Tone(480, 0.8);
    Completions done;
    uint32_t result = 0;
    waveform->Submit(&result, tone.data(), tone.size() * 2, 0, 0, Completions::Record, &done);
    EXPECT_EQ(result, kSuccess);
    waveform->Submit(&result, tone.data(), 3, 0, 0, Completions::Record, &done);
    EXPECT_NE(result, kSuccess) << "not a whole frame";
    waveform->SetRunState(1);
    ASSERT_TRUE(engine->Host->RenderQuanta(2));
    ASSERT_EQ(done.words.size(), 1u);
    EXPECT_EQ(done.words[0], kSuccess);
    EXPECT_FLOAT_EQ(waveform->GetPlayPosition(), 0.01f);
    uint64_t count = 0;
    const float* out = Recorded(&count);
    ASSERT_EQ(count, 2u * 2 * 480);
    for (uint32_t f = 0; f < 480; f += 37) {
        EXPECT_NEAR(out[2 * f], 0.25f * tone[f] / 32768.0f, 1e-6) << f;  // voice and bus at half each
    }
    EXPECT_EQ(out[2 * 480 + 100], 0.0f);

    // Eight packets may wait; the ninth is refused; releasing ends the eight with "ENDED".
    waveform->SetRunState(0);
    for (int i = 0; i < XQWAVEFORM::MAX_PACKETS; ++i) {
        waveform->Submit(&result, tone.data(), tone.size() * 2, 0, 0, Completions::Record, &done);
        EXPECT_EQ(result, kSuccess);
    }
    waveform->Submit(&result, tone.data(), tone.size() * 2, 0, 0, Completions::Record, &done);
    EXPECT_EQ(result, kOutOfMemory);
    EXPECT_EQ(waveform->PacketsInFlight(), 8);
    waveform->Release();
    ASSERT_EQ(done.words.size(), 9u);
    for (size_t i = 1; i < done.words.size(); ++i) EXPECT_EQ(done.words[i], kEnded);
    XQAUDIO_VOICE_Release(voice);
}

TEST_F(AudioGlobal, QueuedBuffersHandTheirContextBackAndFlushEndsThem) {
    XQAUDIO_FORMAT format{XQAUDIO_CODEC_PCM16, 24000, 2, 16};
    XQWAVEFORM* waveform = XQAudio_CreateWaveformEffect(nullptr, 2, &format, 0);
    ASSERT_NE(waveform, nullptr);
    static std::vector<void*> freed;
    freed.clear();
    auto done = [](void* context) { freed.push_back(context); };
    std::vector<int16_t> pcm(2 * 240, 1000);
    int first = 0;
    int second = 0;
    uint32_t result = 0;
    XQAudio_QueueBuffer(waveform, &result, pcm.data(), pcm.size() * 2, 0, 0, done, &first);
    XQAudio_QueueBuffer(waveform, &result, pcm.data(), pcm.size() * 2, 0, 0, done, &second);
    waveform->SetRunState(1);
    ASSERT_TRUE(engine->Host->RenderQuanta(1));  // 240 frames at 24 kHz fill one quantum
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_EQ(freed[0], &first);
    EXPECT_FLOAT_EQ(waveform->GetPlayPosition(), 0.01f);
    waveform->Flush();
    ASSERT_EQ(freed.size(), 2u);
    EXPECT_EQ(freed[1], &second);
    ASSERT_TRUE(engine->Host->RenderQuanta(1));
    EXPECT_EQ(freed.size(), 2u) << "a flushed buffer is handed back once";
    waveform->Release();
}

TEST_F(AudioGlobal, UnsupportedFormatsGiveNoWaveform) {
    const XQAUDIO_FORMAT bad[] = {{XQHash_Const8("OPUS"), 48000, 1, 16},
                                  {XQAUDIO_CODEC_PCM16, 48000, 1, 8},
                                  {XQAUDIO_CODEC_PCM16, 48000, 0, 16},
                                  {XQAUDIO_CODEC_PCM16, 48000, 9, 16}};
    for (const XQAUDIO_FORMAT& format : bad) EXPECT_EQ(XQAudio_CreateWaveformEffect(engine, 3, &format, 0), nullptr);
    EXPECT_EQ(XQAudio_CreateWaveformEffect(engine, 3, nullptr, 0), nullptr);
}

TEST_F(AudioGlobal, MasterPauseHoldsPlaybackUntilResume) {
    XQAUDIO_FORMAT format{};
    XQWAVEFORM* waveform = XQAudio_CreateWaveformEffect(engine, 4, &format, 0);
    std::vector<int16_t> pcm(4800, 2000);
    uint32_t result = 0;
    waveform->Submit(&result, pcm.data(), pcm.size() * 2, 0, 0, nullptr, nullptr);
    waveform->SetRunState(1);
    ASSERT_TRUE(engine->Host->RenderQuanta(1));
    XQAudio_PauseMaster();
    XQAudio_PauseMaster();
    EXPECT_FALSE(engine->Host->RenderQuanta(1));
    EXPECT_FLOAT_EQ(waveform->GetPlayPosition(), 0.01f);
    XQAudio_ResumeMaster();
    EXPECT_TRUE(engine->Host->RenderQuanta(1));
    EXPECT_FLOAT_EQ(waveform->GetPlayPosition(), 0.02f);
    // Another bus is muted rather than stopped.
    XQAUDIO_BUS* bus = engine->AddBus(XQHash_Const8("AMBIENCE"), 0, 2);
    waveform->SetOutput(bus);
    bus->PostEvent(XQAUDIO_EVENT_PAUSE);
    ASSERT_TRUE(engine->Host->RenderQuanta(1));
    uint64_t count = 0;
    const float* out = Recorded(&count);
    EXPECT_EQ(out[count - 1], 0.0f);
    bus->PostEvent(XQAUDIO_EVENT_RESUME);
    ASSERT_TRUE(engine->Host->RenderQuanta(1));
    out = Recorded(&count);
    EXPECT_NEAR(out[count - 1], 2000.0f / 32768.0f, 1e-6);
    waveform->Release();
}

struct Counter : XQAUDIO_UPDATE_FUNCTION {
    void Update() override {
        ticks.fetch_add(1);
        if (removeSelf) XQAUDIO_GLOBAL::Get()->RemoveUpdateFunction(this);
    }
    std::atomic<int> ticks{0};
    bool removeSelf = false;
};

TEST_F(AudioGlobal, AudioThreadTicksUpdateObjectsUntilStopped) {
    Counter counter;
    Counter once;
    once.removeSelf = true;
    engine->AddUpdateFunction(&counter);
    engine->AddUpdateFunction(&counter);
    engine->AddUpdateFunction(&once);
    engine->Tick();
    EXPECT_EQ(counter.ticks.load(), 1) << "added once";
    EXPECT_EQ(once.ticks.load(), 1);

    ASSERT_TRUE(engine->StartThread());
    EXPECT_EQ(XQAudio_GetThreadState(), XQAUDIO_THREAD_RUNNING);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (counter.ticks.load() < 4 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(counter.ticks.load(), 4);
    XQAudio_StopGlobalThread(1);
    EXPECT_EQ(XQAudio_GetThreadState(), XQAUDIO_THREAD_STOPPED);
    XQAudio_StopGlobalThread(1);  // not running: nothing
    XQAudio_CloseGlobalThread();
    EXPECT_EQ(XQAudio_GetThreadState(), XQAUDIO_THREAD_NONE);
    const int after = counter.ticks.load();
    EXPECT_EQ(once.ticks.load(), 1) << "removed itself on its first tick";
    engine->RemoveUpdateFunction(&counter);
    engine->Tick();
    EXPECT_EQ(counter.ticks.load(), after);
}

struct Node : XQAUDIO_EFFECT {
    using XQAUDIO_EFFECT::XQAUDIO_EFFECT;
    void Apply() override { ++applied; }
    int applied = 0;
};

TEST_F(AudioGlobal, PostedEffectsApplyOnceOnTheNextTickAndLeaveTheQueueWhenDestroyed) {
    Node a(engine);
    XQAudio_PostEffect(&a);
    XQAudio_PostEffect(&a);
    {
        Node gone(engine);
        XQAudio_PostEffect(&gone);
    }
    Node b(engine);
    XQAudio_PostEffect(&b);
    engine->Tick();
    EXPECT_EQ(a.applied, 1);
    EXPECT_EQ(b.applied, 1);
    engine->Tick();
    EXPECT_EQ(a.applied, 1);
    a.Stop();
    EXPECT_EQ(a.Stopped, 1);
}

TEST_F(AudioGlobal, MirrorsWriteTheEffectStateOnlyWhenKept) {
    Node node(engine);
    const uint32_t key = XQHash_Const8("GAIN");
    XQAUDIO_EFFECT::MirrorF32(&node, key, 0.5f, 0);
    EXPECT_EQ(node.StateEntry, nullptr);
    engine->EnableEffectState(true);
    XQAUDIO_EFFECT::MirrorF32(&node, key, 0.5f, 1);
    XQAUDIO_EFFECT::MirrorFlag(&node, XQHash_Const8("ON"), 1, 0);
    XQAUDIO_EFFECT::MirrorS32(&node, XQHash_Const8("MODE"), -3, 0);
    engine->EnableEffectState(false);
    ASSERT_NE(node.StateEntry, nullptr);
    EXPECT_EQ(node.StateEntry->GetF32(key, 1), 0.5f);
    EXPECT_EQ(node.StateEntry->GetU8(XQHash_Const8("ON")), 1);
    EXPECT_EQ(node.StateEntry->GetS32(XQHash_Const8("MODE")), -3);
}

TEST(AudioHannWindow, FollowsRaisedCosine) {
    struct Case {
        int32_t index, length;
    };
    const Case cases[] = {{0, 512}, {128, 512}, {256, 512}, {384, 512}, {511, 512}, {1, 2048}, {700, 2048}, {3, 7}};
    for (const Case& c : cases) {
        const double exact = 0.5 - 0.5 * std::cos(2.0 * 3.14159265358979 * c.index / c.length);
        EXPECT_NEAR(XQAudio_HannWindowValue(c.index, c.length), exact, 2e-4) << c.index << "/" << c.length;
    }
    EXPECT_EQ(XQAudio_HannWindowValue(0, 512), 0.0f);
    EXPECT_EQ(XQAudio_HannWindowValue(5, 0), 0.0f);
}

struct Provider : XQAUDIO_NAME_PROVIDER {
    void AddNames(XQFIELDLIST* names) override {
        uint32_t result = 0;
        names->SetString8(&result, XQHash_Const8("CROWD"), "CROWD", 0);
    }
};

TEST(AudioNameRegistry, StartsWithDeletedThenProviderNames) {
    XQAUDIO_NAME_REGISTRY* registry = XQAudio_GetNameRegistry();
    EXPECT_EQ(registry, XQAudio_GetNameRegistry());
    EXPECT_STREQ(registry->Find(XQHash_Const8("DELETED")), "DELETED");
    EXPECT_EQ(registry->Find(XQHash_Const8("CROWD")), nullptr);
    Provider provider;
    registry->AddProvider(&provider);
    registry->AddProvider(&provider);
    registry->Collect();
    EXPECT_STREQ(registry->Find(XQHash_Const8("CROWD")), "CROWD");
    // Unlink the test's provider again (it is the last one added).
    XQAUDIO_NAME_PROVIDER** link = &registry->Providers;
    while (*link != &provider) link = &(*link)->Next;
    *link = nullptr;
    registry->Collect();
}

TEST(AudioKitMemory, BlocksAreZeroed) {
    auto* block = static_cast<uint8_t*>(XQAudio_TrackPlugKitAllocate(256));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(block[i], 0);
    XQAudio_TrackPlugKitFree(block);
    XQAudio_TrackPlugKitFree(nullptr);
    void* verb = XQAudio_MasterVerbKitAllocate(64);
    ASSERT_NE(verb, nullptr);
    XQAudio_MasterVerbKitFree(verb);
}

}  // namespace
