// Cost of one 10 ms pass (480 frames, stereo, 48 kHz) through each audio effect, reported as the
// share of real time it takes ("share": 0.01 means 1 % of one core while the audio plays). Then
// the channel strip and the reverb against SoX's equaliser, compander and reverb effects on the
// same ten seconds of signal (SoX is the baseline: a ratio of 1.0 costs what SoX costs; target at
// most 1.5).

#include <benchmark/benchmark.h>
#include <sox.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/effects/kit_wrappers.h"
#include "engine/audio/effects/pitch_correction/pitch_correction_processor.h"
#include "engine/audio/effects/side_input.h"
#include "engine/audio/effects/spectrum_analyzer.h"
#include "engine/audio/effects/time_delay.h"

namespace {

constexpr uint32_t kFrames = 480;

std::vector<float> Signal() {
    std::vector<float> samples(2 * kFrames);
    for (uint32_t f = 0; f < kFrames; ++f) {
        samples[2 * f] = static_cast<float>(0.5 * std::sin(0.05 * f));
        samples[2 * f + 1] = static_cast<float>(0.4 * std::sin(0.031 * f));
    }
    return samples;
}

void RunPasses(benchmark::State& state, XQAUDIO_XAPO& xapo) {
    xapo.LockForProcess(host::audio::Format{48000, 2, 32, true}, kFrames);
    const std::vector<float> source = Signal();
    std::vector<float> samples = source;
    for (auto _ : state) {
        samples = source;
        XQAUDIO_XAPO_BUFFER input{samples.data(), 0, kFrames};
        XQAUDIO_XAPO_BUFFER output = input;
        xapo.Process(input, &output, true);
        benchmark::DoNotOptimize(samples.data());
    }
    state.counters["share"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.010,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TimeDelay(benchmark::State& state) {
    XQAUDIO_XAPO_TIME_DELAY delay;
    const float ms = 250.0f;
    delay.SetParameters(&ms, sizeof ms);
    RunPasses(state, delay);
}
BENCHMARK(BM_TimeDelay);

void BM_SideInput(benchmark::State& state) {
    XQAUDIO_XAPO_SIDE_INPUT capture;
    RunPasses(state, capture);
}
BENCHMARK(BM_SideInput);

void BM_SpectrumAnalyzer(benchmark::State& state) {
    XQAUDIO_XAPO_SPECTRUM_ANALYZER analyzer;
    RunPasses(state, analyzer);
}
BENCHMARK(BM_SpectrumAnalyzer);

// The channel strip with every equaliser band, the gate, both compressors and the limiter on.
void FillStripBlock(uint8_t* block) {
    auto put = [&](uint32_t word, auto value) { std::memcpy(block + 4 * word, &value, 4); };
    for (int32_t b = 0; b < 10; ++b) {
        put(5 * b, int32_t{1});
        put(5 * b + 2, uint32_t(100 + 1500 * b));
        put(5 * b + 3, 1.0f);
        put(5 * b + 4, b % 2 == 0 ? 3.0f : -3.0f);
    }
    for (uint32_t s = 0; s < 3; ++s) {
        put(50 + 14 * s, uint32_t{1});
        put(50 + 14 * s + 3, -30.0f);
        put(50 + 14 * s + 4, 3.0f);
        put(50 + 14 * s + 6, 5.0f);
        put(50 + 14 * s + 7, 100.0f);
    }
    put(94, 1.0f);
    put(100, uint32_t{1});
    put(101, uint32_t{1});
}

void BM_ChannelStrip(benchmark::State& state) {
    XQAUDIO_XAPO_TRACKPLUG_WRAPPER strip;
    uint8_t block[416] = {};
    FillStripBlock(block);
    strip.SetParameters(block, sizeof block);
    RunPasses(state, strip);
}
BENCHMARK(BM_ChannelStrip);

void FillReverbBlock(uint8_t* block) {
    auto put = [&](uint32_t word, auto value) { std::memcpy(block + 4 * word, &value, 4); };
    put(8, 2.0f);
    put(9, 0.5f);
    put(14, 0.5f);
    put(22, 0.3f);
    put(23, 1.0f);
    put(24, int32_t{1});
}

void BM_Reverb(benchmark::State& state) {
    XQAUDIO_XAPO_MASTERVERB_WRAPPER reverb;
    uint8_t block[100] = {};
    FillReverbBlock(block);
    reverb.SetParameters(block, sizeof block);
    RunPasses(state, reverb);
}
BENCHMARK(BM_Reverb);

// The pitch corrector on a mono voice: a gliding tone, so that it detects, snaps and resynthesises
// continuously (target: at most 3 % of one core, "share" <= 0.03).
void BM_PitchCorrector(benchmark::State& state) {
    auto processor = std::make_unique<XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR>();
    processor->SetSampleRate(48000.0f);
    std::vector<float> voice(48000);
    double phase = 0.0;
    for (size_t i = 0; i < voice.size(); ++i) {
        phase += (180.0 + 60.0 * static_cast<double>(i) / voice.size()) / 48000.0;
        voice[i] = static_cast<float>(0.5 * std::sin(6.283185307179586 * phase));
    }
    std::vector<float> out(kFrames);
    size_t at = 0;
    for (auto _ : state) {
        processor->Process(voice.data() + at, out.data(), kFrames);
        at = (at + kFrames) % (voice.size() - kFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["share"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.010,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PitchCorrector);

// ---- The SoX baseline: an effects chain fed from memory and drained into nothing.

constexpr uint32_t kQuanta = 1000;  // ten seconds
std::vector<sox_sample_t> g_soxInput;
size_t g_soxCursor = 0;

int InputDrain(sox_effect_t* /*effect*/, sox_sample_t* out, size_t* count) {
    const size_t left = g_soxInput.size() - g_soxCursor;
    const size_t n = std::min(*count, left) & ~size_t{1};
    std::copy_n(g_soxInput.data() + g_soxCursor, n, out);
    g_soxCursor += n;
    *count = n;
    return n != 0 ? SOX_SUCCESS : SOX_EOF;
}

int OutputFlow(sox_effect_t* /*effect*/, const sox_sample_t* /*in*/, sox_sample_t* /*out*/, size_t* /*inCount*/,
               size_t* outCount) {
    *outCount = 0;
    return SOX_SUCCESS;
}

const sox_effect_handler_t kInputHandler = {"input", nullptr,    SOX_EFF_MCHAN, nullptr, nullptr,
                                            nullptr, InputDrain, nullptr,       nullptr, 0};
const sox_effect_handler_t kOutputHandler = {"output",   nullptr, SOX_EFF_MCHAN, nullptr, nullptr,
                                             OutputFlow, nullptr, nullptr,       nullptr, 0};

void AddSoxEffect(sox_effects_chain_t* chain, sox_signalinfo_t* signal, const char* name,
                  std::vector<std::string> arguments) {
    sox_effect_t* effect = sox_create_effect(sox_find_effect(name));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    sox_effect_options(effect, static_cast<int>(argv.size()), argv.data());
    sox_add_effect(chain, effect, signal, signal);
    free(effect);
}

// Seconds SoX takes for the ten seconds of signal through the named effects.
double SoxSeconds(bool strip) {
    sox_signalinfo_t signal = {48000, 2, 32, 0, nullptr};
    sox_encodinginfo_t encoding = {SOX_ENCODING_SIGN2, 32,       0, sox_option_default, sox_option_default,
                                   sox_option_default, sox_false};
    sox_effects_chain_t* chain = sox_create_effects_chain(&encoding, &encoding);
    sox_effect_t* input = sox_create_effect(&kInputHandler);
    sox_add_effect(chain, input, &signal, &signal);
    free(input);
    if (strip) {
        for (int b = 0; b < 10; ++b) {
            AddSoxEffect(chain, &signal, "equalizer", {std::to_string(100 + 1500 * b), "1q", b % 2 == 0 ? "3" : "-3"});
        }
        AddSoxEffect(chain, &signal, "compand", {"0.005,0.1", "-80,-160,-30,-30,0,0", "3"});  // gate
        AddSoxEffect(chain, &signal, "compand", {"0.005,0.1", "-80,-80,-30,-30,0,-15", "3"});
        AddSoxEffect(chain, &signal, "compand", {"0.005,0.1", "-80,-80,-30,-30,0,-15", "3"});
        AddSoxEffect(chain, &signal, "compand", {"0,0.05", "-80,-80,-0.2,-0.2,0,-0.2"});  // limiter
    } else {
        AddSoxEffect(chain, &signal, "reverb", {"50", "50", "100", "100", "0", "0"});
    }
    sox_effect_t* output = sox_create_effect(&kOutputHandler);
    sox_add_effect(chain, output, &signal, &signal);
    free(output);
    g_soxCursor = 0;
    const auto start = std::chrono::steady_clock::now();
    sox_flow_effects(chain, nullptr, nullptr);
    const auto end = std::chrono::steady_clock::now();
    sox_delete_effects_chain(chain);
    return std::chrono::duration<double>(end - start).count();
}

double OwnSeconds(XQAUDIO_XAPO& xapo) {
    xapo.LockForProcess(host::audio::Format{48000, 2, 32, true}, kFrames);
    const std::vector<float> source = Signal();
    std::vector<float> samples(source.size());
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t q = 0; q < kQuanta; ++q) {
        samples = source;
        XQAUDIO_XAPO_BUFFER input{samples.data(), 0, kFrames};
        XQAUDIO_XAPO_BUFFER output = input;
        xapo.Process(input, &output, true);
        benchmark::DoNotOptimize(samples.data());
    }
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
}

template <typename Make>
double Best(Make make) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) best = std::min(best, make());
    return best;
}

void CompareWithSox() {
    sox_init();
    const std::vector<float> quantum = Signal();
    g_soxInput.clear();
    for (uint32_t q = 0; q < kQuanta; ++q) {
        for (float sample : quantum) g_soxInput.push_back(static_cast<sox_sample_t>(sample * 2147483647.0f));
    }
    const double soxStrip = Best([] { return SoxSeconds(true); });
    const double soxReverb = Best([] { return SoxSeconds(false); });
    const double ownStrip = Best([] {
        XQAUDIO_XAPO_TRACKPLUG_WRAPPER strip;
        uint8_t block[416] = {};
        FillStripBlock(block);
        strip.SetParameters(block, sizeof block);
        return OwnSeconds(strip);
    });
    const double ownReverb = Best([] {
        XQAUDIO_XAPO_MASTERVERB_WRAPPER reverb;
        uint8_t block[100] = {};
        FillReverbBlock(block);
        reverb.SetParameters(block, sizeof block);
        return OwnSeconds(reverb);
    });
    sox_quit();
    std::printf(
        "channel strip: %.4f s for 10 s of stereo (%.2f %% of real time); SoX equalizer x10 + compand x4: "
        "%.4f s; ratio %.2f (target <= 1.5)\n",
        ownStrip, ownStrip * 10.0, soxStrip, ownStrip / soxStrip);
    std::printf(
        "reverb: %.4f s for 10 s of stereo (%.2f %% of real time); SoX reverb: %.4f s; ratio %.2f "
        "(target <= 1.5)\n",
        ownReverb, ownReverb * 10.0, soxReverb, ownReverb / soxReverb);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CompareWithSox();
    return 0;
}
