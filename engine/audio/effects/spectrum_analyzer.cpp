#include "engine/audio/effects/spectrum_analyzer.h"

#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "engine/audio/audio_global.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("xqaudio_spectrum_analyzer");
constexpr uint32_t kFresh = 4;
constexpr uint32_t kIndex = 3;
constexpr double kTwoPi = 6.283185307179586476925;

uint32_t ReverseBits9(uint32_t value) {
    uint32_t reversed = 0;
    for (int bit = 0; bit < 9; ++bit) reversed |= ((value >> bit) & 1u) << (8 - bit);
    return reversed;
}
}  // namespace

XQAUDIO_XAPO_SPECTRUM_ANALYZER::XQAUDIO_XAPO_SPECTRUM_ANALYZER()
    : XQAUDIO_XAPO_PARAMETERS(XQAUDIO_XAPO_CLASS_SPECTRUM_ANALYZER) {
    for (uint32_t i = 0; i < BLOCK / 2; ++i) {
        CosTable[i] = static_cast<float>(std::cos(kTwoPi * i / BLOCK));
        SinTable[i] = static_cast<float>(-std::sin(kTwoPi * i / BLOCK));
    }
}

// In-place radix-2 transform of Real/Imaginary, output in natural bin order.
void XQAUDIO_XAPO_SPECTRUM_ANALYZER::Transform() {
    for (uint32_t i = 0; i < BLOCK; ++i) {
        const uint32_t j = ReverseBits9(i);
        if (j > i) {
            std::swap(Real[i], Real[j]);
            std::swap(Imaginary[i], Imaginary[j]);
        }
    }
    for (uint32_t size = 2; size <= BLOCK; size *= 2) {
        const uint32_t half = size / 2;
        const uint32_t step = BLOCK / size;
        for (uint32_t start = 0; start < BLOCK; start += size) {
            for (uint32_t k = 0; k < half; ++k) {
                const float wr = CosTable[k * step];
                const float wi = SinTable[k * step];
                const uint32_t a = start + k;
                const uint32_t b = a + half;
                const float tr = Real[b] * wr - Imaginary[b] * wi;
                const float ti = Real[b] * wi + Imaginary[b] * wr;
                Real[b] = Real[a] - tr;
                Imaginary[b] = Imaginary[a] - ti;
                Real[a] += tr;
                Imaginary[a] += ti;
            }
        }
    }
}

void XQAUDIO_XAPO_SPECTRUM_ANALYZER::Publish(const float* result) {
    std::memcpy(results_[writeArea_], result, sizeof(results_[0]));
    writeArea_ = sharedArea_.exchange(writeArea_ | kFresh, std::memory_order_acq_rel) & kIndex;
}

void XQAUDIO_XAPO_SPECTRUM_ANALYZER::ClearResult() {
    Fill = 0;
    if (resultClear_) return;
    const float zeros[RESULT_FLOATS] = {};
    Publish(zeros);
    resultClear_ = true;
}

void XQAUDIO_XAPO_SPECTRUM_ANALYZER::GetParameters(void* data, uint32_t size) {
    if (data == nullptr) return;
    std::lock_guard<std::mutex> lock(readers_);
    if ((sharedArea_.load(std::memory_order_acquire) & kFresh) != 0) {
        readArea_ = sharedArea_.exchange(readArea_, std::memory_order_acq_rel) & kIndex;
    }
    std::memcpy(data, results_[readArea_], size < sizeof(results_[0]) ? size : sizeof(results_[0]));
}

void XQAUDIO_XAPO_SPECTRUM_ANALYZER::AnalyzeBlock(const float* samples, uint32_t frames, uint32_t channels) {
    if (channels > 2) return;
    uint32_t done = 0;
    while (done < frames) {
        const uint32_t room = BLOCK - Fill;
        const uint32_t count = frames - done < room ? frames - done : room;
        for (uint32_t j = 0; j < count; ++j) {
            const float* sample = samples + static_cast<uint64_t>(done + j) * channels;
            const uint32_t position = Fill + j;
            if (channels == 2) {
                Real[position] = (sample[0] + sample[1]) * 0.5f *
                                 XQAudio_HannWindowValue(static_cast<int32_t>(position), static_cast<int32_t>(BLOCK));
            } else {
                Real[position] = sample[0];
            }
        }
        Fill += count;
        done += count;
        if (Fill < BLOCK) return;

        std::memset(Imaginary, 0, sizeof Imaginary);
        Transform();
        float result[RESULT_FLOATS] = {};
        float sum = 0.0f;
        uint32_t width = 1;
        uint32_t summed = 0;
        uint32_t band = 0;
        for (uint32_t k = 1; k < BLOCK; ++k) {
            const float re = Real[k] / static_cast<float>(BLOCK);
            const float im = Imaginary[k] / static_cast<float>(BLOCK);
            sum += 2.0f * std::sqrt(re * re + im * im);
            if (++summed == width || k == BLOCK - 1) {
                result[band++] = sum;
                sum = 0.0f;
                summed = 0;
                width *= 2;
            }
        }
        Publish(result);
        resultClear_ = false;
        std::memset(Real, 0, sizeof Real);
        Fill = 0;
    }
}

void XQAUDIO_XAPO_SPECTRUM_ANALYZER::Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output,
                                             bool enabled) {
    BeginProcess(nullptr);
    if (!enabled) {
        ClearResult();
    } else if (input.Silent != 0) {
        std::memset(input.Buffer, 0, sizeof(float) * input.ValidFrameCount * Channels);
        ClearResult();
    } else {
        AnalyzeBlock(input.Buffer, input.ValidFrameCount, Channels);
    }
    PassThrough(input, output);
    EndProcess();
}

uint32_t XQAudio_CreateSpectrumAnalyzerXapo(XQAUDIO_XAPO_HOLDER* holder) {
    void* block =
        XQHeap_Allocate(get_global_heap(), sizeof(XQAUDIO_XAPO_SPECTRUM_ANALYZER), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) {
        holder[0] = nullptr;
        return XQAUDIO_XAPO_E_OUTOFMEMORY;
    }
    auto* analyzer = new (block) XQAUDIO_XAPO_SPECTRUM_ANALYZER;
    analyzer->OwnedByHeap = 1;
    holder[0] = analyzer;
    return analyzer->Initialize(nullptr, 0);
}
