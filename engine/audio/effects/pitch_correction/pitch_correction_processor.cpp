#include "engine/audio/effects/pitch_correction/pitch_correction_processor.h"

#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "engine/audio/audio_global.h"
#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/math/fast_math.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqaudio_pitch_correction");
constexpr uint32_t kFresh = 4;
constexpr uint32_t kIndex = 3;
constexpr int32_t kRing = XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::RING;
constexpr int32_t kMask = kRing - 1;
constexpr uint32_t kOutputKey = 0x33305146u;
constexpr uint32_t kDryKey = 0xF39967C8u;
constexpr uint32_t kDetectedKey = 0x15CEE1B3u;
constexpr uint32_t kTargetKey = 0xD30BF99Cu;

// Quarter-turn angles on the grid of 1/16384 of a quarter turn.
float Grid(double quarterTurns) {
    const double steps = std::floor(quarterTurns * 16384.0 + 0.5);
    return static_cast<float>(steps / 16384.0);
}
float CosQuarterTurns(double quarterTurns) {
    float cosine = 0.0f;
    XQMath_SinCosQuarterTurns(Grid(quarterTurns), &cosine);
    return cosine;
}
float SinQuarterTurns(double quarterTurns) { return XQMath_SinCosQuarterTurns(Grid(quarterTurns), nullptr); }

// A multiple of 1/32768, half away from zero.
float Round32768(float value) {
    const float scaled = value * 32768.0f;
    return (scaled >= 0.0f ? std::floor(scaled + 0.5f) : -std::floor(-scaled + 0.5f)) / 32768.0f;
}

// Truncation towards zero that saturates instead of overflowing (NaN gives 0).
int32_t Truncate(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(value);
}

int32_t Wrap(int32_t index) { return index & kMask; }

}  // namespace

XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR() {
    for (int32_t i = 0; i < kRing / 2; ++i) {
        cos_[i] = static_cast<float>(std::cos(2.0 * 3.14159265358979323846 * i / kRing));
        sin_[i] = static_cast<float>(-std::sin(2.0 * 3.14159265358979323846 * i / kRing));
    }
    for (int32_t i = 0; i < kRing; ++i) synthesisWindow_[i] = 0.5f - 0.5f * CosQuarterTurns(4.0 * i / kRing);
    for (int32_t j = 0; j < 1024; ++j) analysisWindow_[512 + j] = 0.5f - 0.5f * CosQuarterTurns(4.0 * j / 1023.5);
    // The window's own normalised autocorrelation; its reciprocal undoes the window's taper of
    // the signal's autocorrelation at each lag.
    float frame[kRing];
    std::memcpy(frame, analysisWindow_, sizeof frame);
    const float zero = Autocorrelate(frame);
    WindowCorrection[0] = 1.0f;
    for (int32_t k = 1; k < kRing; ++k) {
        const float b = zero != 0.0f ? frame[k] / zero : 0.0f;
        WindowCorrection[k] = b > 1e-6f ? 1.0f / b : 0.0f;
    }
    for (auto& slot : slots_) slot = Settings;
    active_ = &slots_[front_];
}

void XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::PublishSettings() {
    slots_[back_] = Settings;
    back_ = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel) & kIndex;
}

void XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::SetSampleRate(float sampleRate) {
    Settings.SetLagRange(sampleRate, MAXIMUM_LAG_LIMIT);
    PublishSettings();
    // Before the first call the processing thread has not started: the increment is set here.
    const double period = static_cast<double>(sampleRate) * Settings.DefaultPeriod;
    AnalysisIncrement = period > 0.0 ? 1.0 / period : 0.0;
}

void XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::ApplySettings(XQAUDIO_EFFECT* node, const XQFIELDLIST_READ_ONLY* list) {
    Settings.ApplyFieldList(node, list);
    PublishSettings();
}

void XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::Transform(float* real, float* imaginary, bool inverse) {
    for (int32_t i = 1, j = 0; i < kRing; ++i) {
        int32_t bit = kRing >> 1;
        for (; (j & bit) != 0; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(real[i], real[j]);
            std::swap(imaginary[i], imaginary[j]);
        }
    }
    const float sign = inverse ? -1.0f : 1.0f;
    for (int32_t size = 2; size <= kRing; size *= 2) {
        const int32_t half = size / 2;
        const int32_t step = kRing / size;
        for (int32_t start = 0; start < kRing; start += size) {
            for (int32_t k = 0; k < half; ++k) {
                const float wr = cos_[k * step];
                const float wi = sign * sin_[k * step];
                const int32_t a = start + k;
                const int32_t b = a + half;
                const float tr = real[b] * wr - imaginary[b] * wi;
                const float ti = real[b] * wi + imaginary[b] * wr;
                real[b] = real[a] - tr;
                imaginary[b] = imaginary[a] - ti;
                real[a] += tr;
                imaginary[a] += ti;
            }
        }
    }
}

float XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::Autocorrelate(float* frame) {
    std::memcpy(real_, frame, sizeof real_);
    std::memset(imaginary_, 0, sizeof imaginary_);
    Transform(real_, imaginary_, false);
    for (int32_t k = 0; k < kRing; ++k) {
        real_[k] = real_[k] * real_[k] + imaginary_[k] * imaginary_[k];
        imaginary_[k] = 0.0f;
    }
    Transform(real_, imaginary_, true);
    for (int32_t k = 0; k < kRing; ++k) frame[k] = real_[k] / static_cast<float>(kRing);
    return frame[0];
}

float XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::EvaluateLfo() {
    const XQAUDIO_PITCH_CORRECTION_SETTINGS& s = *active_;
    float advance = 512.0f / s.SampleRate * s.LFORate;
    if (!(advance < 1.0f)) advance = 1.0f;
    if (!(advance > -1.0f)) advance = 0.0f;
    LfoPhase += advance;
    if (LfoPhase > 1.0f) LfoPhase -= 1.0f;
    const float c = (s.LFOSymmetry + 1.0f) * 0.5f;
    float d;
    if (c <= 0.0f) {
        d = 1.0f - LfoPhase;
    } else if (c >= 1.0f) {
        d = LfoPhase;
    } else {
        d = LfoPhase <= c ? LfoPhase / c : 1.0f - (LfoPhase - c) / (1.0f - c);
    }
    if (s.LFOShape >= 0.0f) {
        const float cosine = CosQuarterTurns(2.0 * Round32768(d));
        return (2.0f * d * (1.0f - s.LFOShape) + s.LFOShape * (1.0f - cosine) - 1.0f) * s.LFODepth;
    }
    float e = (2.0f * d - 1.0f) / std::fmax(s.LFOShape + 1.0f, 0.001f);
    e = std::fmin(std::fmax(e, -1.0f), 1.0f);
    return SinQuarterTurns(e) * s.LFODepth;
}

void XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::Analyze() {
    const XQAUDIO_PITCH_CORRECTION_SETTINGS& s = *active_;
    float frame[kRing];
    for (int32_t k = 0; k < kRing; ++k) frame[k] = input_[Wrap(WriteIndex - k)] * analysisWindow_[k];
    // The mean is removed: bin 0 of the spectrum is cleared before the power is taken.
    std::memcpy(real_, frame, sizeof real_);
    std::memset(imaginary_, 0, sizeof imaginary_);
    Transform(real_, imaginary_, false);
    real_[0] = 0.0f;
    for (int32_t k = 0; k < kRing; ++k) {
        real_[k] = real_[k] * real_[k] + imaginary_[k] * imaginary_[k];
        imaginary_[k] = 0.0f;
    }
    Transform(real_, imaginary_, true);
    float* r = real_;
    const float scale = r[0] != 0.0f ? 1.0f / r[0] : 0.0f;
    for (int32_t k = 1; k < kRing; ++k) r[k] *= scale;
    r[0] = 1.0f;

    float best = 0.0f;
    int32_t lag = 0;
    const auto limit = static_cast<int32_t>(s.MaximumLag < MAXIMUM_LAG_LIMIT ? s.MaximumLag : MAXIMUM_LAG_LIMIT);
    for (int32_t j = static_cast<int32_t>(s.MinimumLag < MAXIMUM_LAG_LIMIT ? s.MinimumLag : MAXIMUM_LAG_LIMIT);
         j < limit; ++j) {
        const float left = r[j > 0 ? j - 1 : 0];
        const float right = r[j + 1 < 1025 ? j + 1 : 1025];
        if (r[j] > left && r[j] >= right && r[j] > best) {
            best = r[j];
            lag = j;
        }
    }
    float period;
    float confidence;
    if (best > 0.0f) {
        period = static_cast<float>(lag) / s.SampleRate;
        confidence = best * WindowCorrection[lag];
    } else {
        period = s.MinPeriod;
        confidence = Confidence;
    }
    if (confidence >= s.SpeechThreshold) {
        DetectedPitch = XQMath_Log2Approx(period * s.MiddleA) * 0.30103f * -39.863136f;
    }
    Confidence = confidence;

    float target = DetectedPitch;
    const int32_t count = s.ScaleNoteCount;
    if (count > 0) {
        const float p = s.PullToFixedPitch != 0 ? 1.0f : 0.0f;
        float t = (1.0f - p) * DetectedPitch + p * s.FixedPitch;
        const int32_t octave = Truncate(t / 12.0f + 32.0f) - 32;
        t -= 12.0f * static_cast<float>(octave);
        int32_t n = Truncate(t);
        if (n > 11) n = 11;
        if (n < 0) n = 0;
        bool lowerMark;
        bool upperMark;
        if (s.ScaleNotes[n % 12] < 0 || s.ScaleNotes[(n + 1) % 12] < 0) {
            lowerMark = upperMark = true;
        } else {
            lowerMark = s.ScaleNotes[n % 12] == 1;
            upperMark = s.ScaleNotes[(n + 1) % 12] == 1;
        }
        while (s.ScaleNotes[(n + 12) % 12] < 0) --n;
        int32_t u = n + 1;
        while (s.ScaleNotes[u % 12] < 0) ++u;
        const auto span = static_cast<float>(u - n);
        float e =
            static_cast<float>(count * octave + s.NotePositions[(n + 12) % 12]) + (t - static_cast<float>(n)) / span;
        if (n < 0) e -= static_cast<float>(count);

        const int32_t whole = Truncate(e + 128.0f) - 128;
        const float frac = e - static_cast<float>(whole);
        const float g = frac - 0.5f;
        float k = (span <= 2.0f ? 1.0f : span / 2.0f) * g / std::fmax(0.001f, 0.8f * s.CorrectionSmoothness);
        k = std::fmin(std::fmax(k, -0.5f), 0.5f);
        const float snapped = static_cast<float>(whole) + (1.0f + SinQuarterTurns(2.0 * Round32768(k))) * 0.5f;
        if ((upperMark && frac >= 0.5f) || (lowerMark && frac < 0.5f)) {
            e = (1.0f - s.CorrectionStrength) * e + s.CorrectionStrength * snapped;
        }
        e += static_cast<float>(s.NoteShift);
        const float v = EvaluateLfo();
        if (s.LFOQuantization != 0) {
            e += static_cast<float>(Truncate((v + 1.0f) * static_cast<float>(count) + 0.5f) - count);
        }
        // Settings from outside may shift by any amount: keep the position where floats count.
        e = std::fmin(std::fmax(e, -1.0e6f), 1.0e6f);
        const uint32_t z =
            (5u * static_cast<uint32_t>(count) + static_cast<uint32_t>(s.ScaleWarp)) % static_cast<uint32_t>(count);
        float position = static_cast<float>(z) + e;
        const int32_t o = Truncate(position / static_cast<float>(count) + 32.0f) - 32;
        position -= static_cast<float>(o * count);
        int32_t whole2 = Truncate(position);
        if (whole2 < 0) whole2 = 0;
        if (whole2 >= count) whole2 = count - 1;
        const int32_t step = s.ScaleList[(whole2 + 1) % count] - s.ScaleList[whole2] + (whole2 + 1 >= count ? 12 : 0);
        target = (position - static_cast<float>(whole2)) * static_cast<float>(step) +
                 static_cast<float>(s.ScaleList[whole2]) + 12.0f * static_cast<float>(o) -
                 static_cast<float>(s.ScaleList[z]) - static_cast<float>(s.ScaleList[0]);
        if (s.LFOQuantization == 0) target += 2.0f * v;
    }
    if (!(target >= -36.0f)) target = -48.0f;  // also not a number
    if (target > 24.0f) target = 24.0f;
    TargetPitch = target;

    AnalysisIncrement = std::pow(2.0, DetectedPitch / 12.0) * s.MiddleA / s.SampleRate;
    SynthesisIncrement = std::pow(2.0, TargetPitch / 12.0) * s.MiddleA / s.SampleRate;
    PitchRatio = AnalysisIncrement > 0.0 ? SynthesisIncrement / AnalysisIncrement : 1.0;
    if (!(PitchRatio > 1e-3 && PitchRatio < 1e3)) PitchRatio = 1.0;
}

void XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::Process(const float* input, float* output, uint32_t frames) {
    if ((middle_.load(std::memory_order_acquire) & kFresh) != 0) {
        front_ = middle_.exchange(front_, std::memory_order_acq_rel) & kIndex;
        active_ = &slots_[front_];
    }
    if (!(active_->SampleRate > 0.0f)) return;
    for (uint32_t done = 0; done < frames; done += RECORD_FRAMES) {
        const uint32_t piece = frames - done < RECORD_FRAMES ? frames - done : RECORD_FRAMES;
        ProcessRecord(input + done, output != nullptr ? output + done : nullptr, piece);
    }
}

void XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::ProcessRecord(const float* input, float* output, uint32_t frames) {
    const XQAUDIO_PITCH_CORRECTION_SETTINGS& s = *active_;
    RECORD& record = Records[recordWrite_.load(std::memory_order_relaxed)];
    for (uint32_t i = 0; i < frames; ++i) {
        input_[WriteIndex] = input[i];
        WriteIndex = Wrap(WriteIndex + 1);
        if (WriteIndex % HOP == 0) Analyze();
        AnalysisPhase += AnalysisIncrement;
        SynthesisPhase += SynthesisIncrement;
        if (AnalysisPhase >= 1.0) {
            AnalysisPhase -= 1.0;
            for (int32_t k = 0; k < kRing; ++k) snapshot_[Wrap(1024 + k)] = input_[Wrap(WriteIndex + k)];
        }
        if (SynthesisPhase >= 1.0) {
            SynthesisPhase -= 1.0;
            float length = static_cast<float>(SamplesSinceGrain < 1024 ? 2 * SamplesSinceGrain : kRing);
            length = static_cast<float>(length / PitchRatio);
            const int32_t grain = length >= 1024.0f ? 1023 : Truncate(length);
            const int32_t half = grain / 2;
            for (int32_t j = -half; j < half; ++j) {
                const auto p = static_cast<float>(static_cast<double>(j) * PitchRatio);
                const int32_t at = Truncate(p);
                const float f = p - static_cast<float>(at);
                const float a = snapshot_[Wrap(at - 1)];
                const float b = snapshot_[Wrap(at)];
                const float c = snapshot_[Wrap(at + 1)];
                const float d = snapshot_[Wrap(at + 2)];
                const float sample = -f * (f - 1.0f) * (f - 2.0f) / 6.0f * a +
                                     (f + 1.0f) * (f - 1.0f) * (f - 2.0f) / 2.0f * b -
                                     (f + 1.0f) * f * (f - 2.0f) / 2.0f * c + (f + 1.0f) * f * (f - 1.0f) / 6.0f * d;
                output_[Wrap(ReadIndex + 1024 + j)] += sample * synthesisWindow_[1024 + (2048 * j) / grain];
            }
            SamplesSinceGrain = 0;
        }
        ++SamplesSinceGrain;
        const float dry = input_[Wrap(WriteIndex + 2)];
        float out = s.WetDryPercentage * output_[ReadIndex] + (1.0f - s.WetDryPercentage) * dry;
        if (!std::isfinite(out)) {
            XQFORMAT_ARGUMENTS<1> args{XQFORMAT_ARGUMENT{&out, XQFormat_Float}};
            XQDebugMessage_Assert("false", "XQLIBRARY", "XQAUDIO", "XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::Process",
                                  "xqaudio_effect_pitch_correction_processor", __LINE__,
                                  u"PITCH_CORRECTION is attempting to write a NaN/infinite value to the output "
                                  u"stream! (Value: {0})",
                                  args.List());
            out = dry;
        }
        record.Dry[i] = dry;
        record.Detected[i] = DetectedPitch;
        record.Target[i] = TargetPitch;
        record.Output[i] = out;
        if (output != nullptr) output[i] = out;
        output_[ReadIndex] = 0.0f;
        ReadIndex = Wrap(ReadIndex + 1);
    }
    if (output == nullptr) std::memset(record.Output, 0, sizeof(float) * frames);
    record.Frames = static_cast<int32_t>(frames);
    recordWrite_.store((recordWrite_.load(std::memory_order_relaxed) + 1) % RECORDS, std::memory_order_release);
}

void XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR::WriteAnalysis(XQFIELDLIST* list) {
    const int32_t read = recordRead_.load(std::memory_order_relaxed);
    // The record being written is not read: only complete ones are published.
    if (read == recordWrite_.load(std::memory_order_acquire)) return;
    const RECORD& record = Records[read];
    uint32_t result = 0;
    for (int32_t i = 0; list != nullptr && i < record.Frames; ++i) {
        list->SetF32(&result, kOutputKey, record.Output[i], i);
        list->SetF32(&result, kDryKey, record.Dry[i], i);
        list->SetF32(&result, kDetectedKey, record.Detected[i], i);
        list->SetF32(&result, kTargetKey, record.Target[i], i);
    }
    recordRead_.store((read + 1) % RECORDS, std::memory_order_relaxed);
}

void XQAUDIO_XAPO_PITCH_CORRECTION::Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output,
                                            bool enabled) {
    const void* block = BeginProcess(nullptr);
    if (enabled) {
        if (input.Silent != 0) {
            std::memset(input.Buffer, 0, sizeof(float) * input.ValidFrameCount * Channels);
        } else if (Channels == 1) {
            XQAUDIO_EFFECT_PITCH_CORRECTION_PROCESSOR* processor;
            std::memcpy(&processor, block, sizeof processor);
            const XQAUDIO_PITCH_CORRECTION_CALL call{processor, input.ValidFrameCount, input.Buffer, input.Buffer};
            XQAudio_RunPitchCorrection(&call);
        }
    }
    PassThrough(input, output);
    EndProcess();
}

void XQAudio_RunPitchCorrection(const XQAUDIO_PITCH_CORRECTION_CALL* call) {
    if (call == nullptr || call->Processor == nullptr || call->Input == nullptr) return;
    call->Processor->Process(call->Input, call->Output, call->Frames);
}

uint32_t XQAudio_CreatePitchCorrectionXapo(XQAUDIO_XAPO_HOLDER* holder) {
    void* block =
        XQHeap_Allocate(get_global_heap(), sizeof(XQAUDIO_XAPO_PITCH_CORRECTION), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) {
        holder[0] = nullptr;
        return XQAUDIO_XAPO_E_OUTOFMEMORY;
    }
    auto* xapo = new (block) XQAUDIO_XAPO_PITCH_CORRECTION;
    xapo->OwnedByHeap = 1;
    holder[0] = xapo;
    return xapo->Initialize(nullptr, 0);
}
