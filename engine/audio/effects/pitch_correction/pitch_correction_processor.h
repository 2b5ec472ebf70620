#pragma once
// The pitch corrector: retunes a mono voice towards the notes of a scale. It detects the voice's
// pitch by autocorrelation every 512 samples, picks a target pitch from the scale, the correction
// settings and an LFO, and resynthesises the voice at the target pitch by pitch-synchronous
// overlap-add of windowed, resampled grains. Each processed block of up to 480 samples leaves an
// analysis record (dry, output, detected and target pitch) in a ring of five for the engine.
//
// Settings are changed on the engine's side (Settings, then PublishSettings); the processing
// thread takes a snapshot of the latest published settings at the start of every call.

#include <atomic>
#include <cstdint>

#include "engine/audio/effects/pitch_correction/pitch_correction_settings.h"
#include "engine/audio/effects/xapo.h"

class XQFIELDLIST;

class XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR {
public:
    static constexpr int32_t RING = 2048;
    static constexpr int32_t HOP = 512;
    static constexpr int32_t RECORDS = 5;
    static constexpr int32_t RECORD_FRAMES = 480;
    static constexpr uint32_t MAXIMUM_LAG_LIMIT = 1025;

    struct RECORD {
        float Dry[RECORD_FRAMES];
        float Output[RECORD_FRAMES];
        float Detected[RECORD_FRAMES];
        float Target[RECORD_FRAMES];
        int32_t Frames;
    };

    XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR();

    // Engine side: the lag range and the analysis increment for this rate; publishes the settings.
    void SetSampleRate(float sampleRate);
    // Engine side: applies a settings field list (mirrored to `node`) and publishes the result.
    void ApplySettings(XQAUDIO_EFFECT* node, const XQFIELDLIST_READ_ONLY* list);
    // Engine side: makes the current Settings the ones the next processing call uses.
    void PublishSettings();
    // Processing thread: one mono block; `output` may be null (the block is analysed only).
    // Longer blocks are processed as several records of at most 480 samples.
    void Process(const float* input, float* output, uint32_t frames);
    // Engine side: writes the oldest complete record into four F32 arrays and moves past it.
    void WriteAnalysis(XQFIELDLIST* list);

    // The settings the engine edits; the processing thread never reads them directly.
    XQAUDIO_PITCH_CORRECTION_SETTINGS Settings;

    float Confidence = 0.0f;
    float DetectedPitch = 0.0f;
    float TargetPitch = 0.0f;
    float LfoPhase = 0.0f;
    double AnalysisIncrement = 0.0;
    double SynthesisIncrement = 0.0;
    double PitchRatio = 1.0;
    double AnalysisPhase = 0.0;
    double SynthesisPhase = 0.0;
    int32_t SamplesSinceGrain = 0;
    int32_t WriteIndex = 0;
    int32_t ReadIndex = 0;
    float WindowCorrection[RING] = {};
    RECORD Records[RECORDS] = {};

private:
    void ProcessRecord(const float* input, float* output, uint32_t frames);
    void Analyze();
    float EvaluateLfo();
    float Autocorrelate(float* frame);  // in place: the frame becomes its circular autocorrelation
    void Transform(float* real, float* imaginary, bool inverse);

    const XQAUDIO_PITCH_CORRECTION_SETTINGS* active_ = nullptr;
    XQAUDIO_PITCH_CORRECTION_SETTINGS slots_[3];
    uint32_t back_ = 0;
    std::atomic<uint32_t> middle_{1};
    uint32_t front_ = 2;
    std::atomic<int32_t> recordRead_{0};
    std::atomic<int32_t> recordWrite_{0};

    float input_[RING] = {};
    float output_[RING] = {};
    float synthesisWindow_[RING] = {};
    float analysisWindow_[RING] = {};
    float snapshot_[RING] = {};
    float real_[RING] = {};
    float imaginary_[RING] = {};
    float cos_[RING / 2] = {};
    float sin_[RING / 2] = {};
};

// The pitch-correction effect object: mono buffers go through the processor whose address is its
// 8-byte parameter block (null: nothing is processed); other channel counts pass unchanged.
class XQAUDIO_XAPO_PITCH_CORRECTION final : public XQAUDIO_XAPO_PARAMETERS {
public:
    XQAUDIO_XAPO_PITCH_CORRECTION() : XQAUDIO_XAPO_PARAMETERS(XQAUDIO_XAPO_CLASS_PITCH_CORRECTION) {}
    void Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output, bool enabled) override;
    // The pitch corrector's result is not read back through the parameters.
    void GetParameters(void* /*data*/, uint32_t /*size*/) override {}
};

uint32_t XQAudio_CreatePitchCorrectionXapo(XQAUDIO_XAPO_HOLDER* holder);

// The pitch-correction hook: runs the processor named in the block on the samples in place.
struct XQAUDIO_PITCH_CORRECTION_CALL {
    XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR* Processor;
    uint32_t Frames;
    const float* Input;
    float* Output;
};
void XQAudio_RunPitchCorrection(const XQAUDIO_PITCH_CORRECTION_CALL* call);
