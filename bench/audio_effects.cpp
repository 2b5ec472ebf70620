// Cost of one 10 ms pass (480 frames, stereo, 48 kHz) through each audio effect, reported as the
// share of real time it takes ("share": 0.01 means 1 % of one core while the audio plays).

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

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

}  // namespace

BENCHMARK_MAIN();
