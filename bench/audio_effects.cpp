// Cost of one 10 ms pass (480 frames, stereo, 48 kHz) through each audio effect, reported as the
// share of real time it takes ("share": 0.01 means 1 % of one core while the audio plays).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/effects/kit_wrappers.h"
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
void BM_ChannelStrip(benchmark::State& state) {
    XQAUDIO_XAPO_TRACKPLUG_WRAPPER strip;
    uint8_t block[416] = {};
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
    strip.SetParameters(block, sizeof block);
    RunPasses(state, strip);
}
BENCHMARK(BM_ChannelStrip);

void BM_Reverb(benchmark::State& state) {
    XQAUDIO_XAPO_MASTERVERB_WRAPPER reverb;
    uint8_t block[100] = {};
    auto put = [&](uint32_t word, auto value) { std::memcpy(block + 4 * word, &value, 4); };
    put(8, 2.0f);
    put(9, 0.5f);
    put(14, 0.5f);
    put(22, 0.3f);
    put(23, 1.0f);
    put(24, int32_t{1});
    reverb.SetParameters(block, sizeof block);
    RunPasses(state, reverb);
}
BENCHMARK(BM_Reverb);

}  // namespace

BENCHMARK_MAIN();
