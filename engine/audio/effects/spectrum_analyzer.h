#pragma once
// Spectrum analyser: gathers 512-sample blocks of the audio passing through (stereo averaged and
// Hann-windowed, mono as is), and for each full block publishes the magnitudes of nine octave
// bands (bins 1, 2-3, 4-7, ... 256-511 of a 512-point transform) in a 128-byte result area that
// GetParameters copies out. The audio is never changed.

#include <atomic>
#include <mutex>

#include "engine/audio/effects/xapo.h"

class XQAUDIO_XAPO_SPECTRUM_ANALYZER final : public XQAUDIO_XAPO_PARAMETERS {
public:
    static constexpr uint32_t BLOCK = 512;
    static constexpr uint32_t BANDS = 9;
    static constexpr uint32_t RESULT_FLOATS = 32;

    XQAUDIO_XAPO_SPECTRUM_ANALYZER();

    void Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output, bool enabled) override;
    // Adds the call's frames to the block, analysing every block that fills (any number of them).
    void AnalyzeBlock(const float* samples, uint32_t frames, uint32_t channels);
    // Copies up to 128 bytes of the latest result.
    void GetParameters(void* data, uint32_t size) override;

    float Real[BLOCK] = {};
    float Imaginary[BLOCK] = {};
    float CosTable[BLOCK / 2] = {};
    float SinTable[BLOCK / 2] = {};
    uint32_t Fill = 0;

private:
    void Transform();
    void Publish(const float* result);
    void ClearResult();

    // Results pass from the processing thread to readers through three areas: the processing
    // thread writes its own and swaps it with the shared one; a reader swaps the shared one with
    // its own when it is fresh. Readers serialise among themselves only.
    float results_[3][RESULT_FLOATS] = {};
    uint32_t writeArea_ = 0;
    std::atomic<uint32_t> sharedArea_{1};
    uint32_t readArea_ = 2;
    std::mutex readers_;
    bool resultClear_ = true;
};

uint32_t XQAudio_CreateSpectrumAnalyzerXapo(XQAUDIO_XAPO_HOLDER* holder);
