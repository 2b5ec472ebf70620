#include "engine/audio/effects/kit/kit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

XQAUDIO_KIT_ALLOCATE g_allocate = nullptr;
XQAUDIO_KIT_FREE g_free = nullptr;

constexpr double kPi = 3.14159265358979323846;

float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

// One biquad section (direct form I), coefficients normalised by a0.
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1[4] = {}, x2[4] = {}, y1[4] = {}, y2[4] = {};

    // Kinds: 0 bell, 1 low shelf, 2 high shelf, 3 low cut (high-pass), 4 high cut (low-pass).
    void Design(int kind, float sampleRate, float hertz, float q, float gainDb) {
        if (hertz > 0.49f * sampleRate) hertz = 0.49f * sampleRate;
        const double w = 2.0 * kPi * hertz / sampleRate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2.0 * (q > 0.01f ? q : 0.01f));
        const double a = std::pow(10.0, gainDb / 40.0);
        double nb0, nb1, nb2, na0, na1, na2;
        switch (kind) {
            case 1:
            case 2: {
                const double s = kind == 1 ? 1.0 : -1.0;
                const double root = 2.0 * std::sqrt(a) * alpha;
                nb0 = a * ((a + 1) - s * (a - 1) * cw + root);
                nb1 = s * 2 * a * ((a - 1) - s * (a + 1) * cw);
                nb2 = a * ((a + 1) - s * (a - 1) * cw - root);
                na0 = (a + 1) + s * (a - 1) * cw + root;
                na1 = -s * 2 * ((a - 1) + s * (a + 1) * cw);
                na2 = (a + 1) + s * (a - 1) * cw - root;
                break;
            }
            case 3:
                nb0 = (1 + cw) / 2, nb1 = -(1 + cw), nb2 = (1 + cw) / 2;
                na0 = 1 + alpha, na1 = -2 * cw, na2 = 1 - alpha;
                break;
            case 4:
                nb0 = (1 - cw) / 2, nb1 = 1 - cw, nb2 = (1 - cw) / 2;
                na0 = 1 + alpha, na1 = -2 * cw, na2 = 1 - alpha;
                break;
            default:
                nb0 = 1 + alpha * a, nb1 = -2 * cw, nb2 = 1 - alpha * a;
                na0 = 1 + alpha / a, na1 = -2 * cw, na2 = 1 - alpha / a;
                break;
        }
        b0 = static_cast<float>(nb0 / na0);
        b1 = static_cast<float>(nb1 / na0);
        b2 = static_cast<float>(nb2 / na0);
        a1 = static_cast<float>(na1 / na0);
        a2 = static_cast<float>(na2 / na0);
    }
    float Run(int c, float x) {
        const float y = b0 * x + b1 * x1[c] + b2 * x2[c] - a1 * y1[c] - a2 * y2[c];
        x2[c] = x1[c];
        x1[c] = x;
        y2[c] = y1[c];
        y1[c] = y;
        return y;
    }
};

struct Range {
    const char* format;
    float minimum, maximum, value;
};

// ---------------------------------------------------------------------------------------------
// Channel strip: EQ (pre or post dynamics), gate, two compressors, low and high cut, output level
// and a peak limiter.

constexpr Range kBand[5] = {{"EQ%d Enable", 0, 2, 0},
                            {"EQ%d Type", 0, 4, 0},
                            {"EQ%d Freq", 20, 20000, 1000},
                            {"EQ%d Width", 0.1f, 10, 1},
                            {"EQ%d Height", -24, 24, 0}};
constexpr Range kDynamics[14] = {{"%s Enable", 0, 1, 0},
                                 {"%s Knee", 0, 1, 0},
                                 {"%s Thresh", -80, 0, -20},
                                 {"%s Ratio", 1, 50, 4},
                                 {"%s Gain", -24, 24, 0},
                                 {"%s Attack", 0.05f, 500, 5},
                                 {"%s Release", 1, 5000, 100},
                                 {"%s Mode", 0, 2, 0},
                                 {"%s Look", 0, 1, 0},
                                 {"%s SC Mode", 0, 1, 0},
                                 {"%s SC Mon", 0, 1, 0},
                                 {"%s SC EQ Type", 0, 4, 0},
                                 {"%s SC EQ Freq", 20, 20000, 1000},
                                 {"%s SC EQ Width", 0.1f, 10, 1}};
constexpr const char* kSections[3] = {"Gate", "Comp1", "Comp2"};
constexpr Range kGlobal[11] = {
    {"EQ Pre/Post", 0, 1, 0},           {"EQ Gain", -24, 24, 0},      {"EQ Enable", 0, 1, 1},
    {"BW Lo Enable", 0, 1, 0},          {"BW Lo Freq", 20, 2000, 80}, {"BW Hi Enable", 0, 1, 0},
    {"BW Hi Freq", 1000, 20000, 12000}, {"Output Level", -24, 24, 0}, {"Enable", 0, 1, 1},
    {"Limiter Enable", 0, 1, 0},        {"MAS Bus", 0, 16, 0}};

char g_stripNames[XQAUDIO_KIT_CHANNEL_STRIP_PARAMETERS][24];

class CHANNEL_STRIP final : public XQAUDIO_KIT_EFFECT {
public:
    CHANNEL_STRIP() : XQAUDIO_KIT_EFFECT(parameters_, XQAUDIO_KIT_CHANNEL_STRIP_PARAMETERS) {
        static const bool named = NameParameters();
        (void)named;
        for (int b = 0; b < 10; ++b) {
            for (int i = 0; i < 5; ++i) Define(5 * b + i, kBand[i], b + 1, nullptr);
        }
        // Dynamics parameters in kit order: Enable, Knee, Thresh, Ratio, Gain, Attack, Release,
        // Mode, Look, SC Mode, SC Mon, SC EQ Type, SC EQ Freq, SC EQ Width.
        for (int s = 0; s < 3; ++s) {
            for (int i = 0; i < 14; ++i) Define(50 + 14 * s + i, kDynamics[i], 0, kSections[s]);
        }
        for (int i = 0; i < 11; ++i) Define(92 + i, kGlobal[i], 0, nullptr);
    }

    bool CreateEffect(const XQAUDIO_KIT_CONFIG& config) override {
        Config = config;
        const int32_t maxInputs = config.SideChain != 0 ? 2 : 4;
        Ready = config.SampleRate > 0.0f && config.SampleRate <= 192000.0f && config.InputChannels >= 1 &&
                config.InputChannels <= maxInputs && config.OutputChannels >= 1 && config.OutputChannels <= 2;
        dirty_ = true;
        return Ready;
    }

    void Process(const float* const* inputs, float* const* outputs, uint32_t frames) override {
        if (!Ready) return;
        if (dirty_) Design();
        const int channels =
            Config.OutputChannels < Config.InputChannels ? Config.OutputChannels : Config.InputChannels;
        const float* side = SideChainOn ? inputs[Config.InputChannels] : nullptr;
        LastSideChain = inputs[Config.InputChannels];
        const bool bypass = Value(100) < 0.5f;
        const bool eqOn = Value(94) >= 0.5f;
        const bool eqPost = Value(92) >= 0.5f;
        for (uint32_t i = 0; i < frames; ++i) {
            float frame[2];
            for (int c = 0; c < channels; ++c) frame[c] = inputs[c][i];
            if (!bypass) {
                if (eqOn && !eqPost) Equalise(frame, channels);
                for (int s = 0; s < 3; ++s)
                    Dynamics(s, frame, channels, side != nullptr ? side[i] : 0.0f, side != nullptr);
                if (eqOn && eqPost) Equalise(frame, channels);
                for (int c = 0; c < channels; ++c) {
                    if (Value(95) >= 0.5f) frame[c] = lowCut_.Run(c, frame[c]);
                    if (Value(97) >= 0.5f) frame[c] = highCut_.Run(c, frame[c]);
                    frame[c] *= outputGain_;
                }
                if (Value(101) >= 0.5f) Limit(frame, channels);
            }
            for (int c = 0; c < channels; ++c) outputs[c][i] = frame[c];
        }
    }

private:
    float Value(int index) const { return parameters_[index].Value; }

    // The names with their band numbers and section names, made once for every strip.
    static bool NameParameters() {
        for (int b = 0; b < 10; ++b) {
            for (int i = 0; i < 5; ++i)
                std::snprintf(g_stripNames[5 * b + i], sizeof g_stripNames[0], kBand[i].format, b + 1);
        }
        for (int s = 0; s < 3; ++s) {
            for (int i = 0; i < 14; ++i) {
                std::snprintf(g_stripNames[50 + 14 * s + i], sizeof g_stripNames[0], kDynamics[i].format, kSections[s]);
            }
        }
        for (int i = 0; i < 11; ++i)
            std::snprintf(g_stripNames[92 + i], sizeof g_stripNames[0], "%s", kGlobal[i].format);
        return true;
    }

    void Define(int index, const Range& range, int /*number*/, const char* /*section*/) {
        parameters_[index] = XQAUDIO_KIT_PARAMETER{g_stripNames[index], range.minimum, range.maximum, range.value,
                                                   MarkDirty,           this,          index};
    }
    static void MarkDirty(XQAUDIO_KIT_EFFECT* effect, int32_t /*index*/) {
        static_cast<CHANNEL_STRIP*>(effect)->dirty_ = true;
    }

    void Design() {
        const float rate = Config.SampleRate;
        for (int b = 0; b < 10; ++b) {
            bandOn_[b] = Value(5 * b) >= 0.5f;
            bands_[b].Design(static_cast<int>(Value(5 * b + 1)), rate, Value(5 * b + 2), Value(5 * b + 3),
                             Value(5 * b + 4));
        }
        lowCut_.Design(3, rate, Value(96), 0.707f, 0);
        highCut_.Design(4, rate, Value(98), 0.707f, 0);
        eqGain_ = DbToGain(Value(93));
        outputGain_ = DbToGain(Value(99));
        for (int s = 0; s < 3; ++s) {
            const int base = 50 + 14 * s;
            attack_[s] = std::exp(-1.0f / (Value(base + 5) * 0.001f * rate));
            release_[s] = std::exp(-1.0f / (Value(base + 6) * 0.001f * rate));
            makeup_[s] = Value(base + 4);
        }
        limiterRelease_ = std::exp(-1.0f / (0.05f * rate));
        dirty_ = false;
    }

    void Equalise(float* frame, int channels) {
        for (int c = 0; c < channels; ++c) {
            float x = frame[c];
            for (int b = 0; b < 10; ++b) {
                if (bandOn_[b]) x = bands_[b].Run(c, x);
            }
            frame[c] = x * eqGain_;
        }
    }

    // Gate (section 0) or compressor: a peak envelope in decibels against the threshold.
    void Dynamics(int s, float* frame, int channels, float side, bool hasSide) {
        const int base = 50 + 14 * s;
        if (Value(base) < 0.5f) return;
        float level = 0.0f;
        if (hasSide && Value(base + 9) >= 0.5f) {
            level = std::fabs(side);
        } else {
            for (int c = 0; c < channels; ++c) level = std::fmax(level, std::fabs(frame[c]));
        }
        const float coefficient = level > envelope_[s] ? attack_[s] : release_[s];
        envelope_[s] = coefficient * envelope_[s] + (1.0f - coefficient) * level;
        const float levelDb = 20.0f * std::log10(envelope_[s] + 1e-9f);
        const float threshold = Value(base + 2);
        const float ratio = Value(base + 3);
        float gainDb = 0.0f;
        if (s == 0) {
            if (levelDb < threshold) gainDb = std::fmax((levelDb - threshold) * (ratio - 1.0f), -80.0f);
        } else if (levelDb > threshold) {
            gainDb = (threshold - levelDb) * (1.0f - 1.0f / ratio);
        }
        const float gain = DbToGain(gainDb + makeup_[s]);
        for (int c = 0; c < channels; ++c) frame[c] *= gain;
    }

    void Limit(float* frame, int channels) {
        constexpr float kCeiling = 0.98f;
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::fmax(peak, std::fabs(frame[c]));
        const float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
        limiterGain_ =
            wanted < limiterGain_ ? wanted : limiterRelease_ * limiterGain_ + (1.0f - limiterRelease_) * wanted;
        for (int c = 0; c < channels; ++c) frame[c] *= limiterGain_;
    }

    XQAUDIO_KIT_PARAMETER parameters_[XQAUDIO_KIT_CHANNEL_STRIP_PARAMETERS];
    Biquad bands_[10];
    bool bandOn_[10] = {};
    Biquad lowCut_;
    Biquad highCut_;
    float eqGain_ = 1.0f;
    float outputGain_ = 1.0f;
    float envelope_[3] = {};
    float attack_[3] = {};
    float release_[3] = {};
    float makeup_[3] = {};
    float limiterGain_ = 1.0f;
    float limiterRelease_ = 0.0f;
    bool dirty_ = true;
};

// ---------------------------------------------------------------------------------------------
// Reverb: pre-delay, four damped comb filters and two all-pass filters per output channel, mixed
// with the dry signal. Reflection and envelope settings are kept but not used by this design.

constexpr Range kReverb[XQAUDIO_KIT_REVERB_PARAMETERS] = {{"Enable", 0, 1, 1},
                                                          {"ReflType", 0, 3, 0},
                                                          {"ReflSize", 0, 1, 0.5f},
                                                          {"EDamp LoFreq", 20, 2000, 200},
                                                          {"EDamp LoGain", -24, 0, 0},
                                                          {"EDamp MidGain", -24, 0, 0},
                                                          {"EDamp HiFreq", 1000, 20000, 8000},
                                                          {"EDamp HiGain", -24, 0, 0},
                                                          {"Late Alg", 0, 3, 0},
                                                          {"Late Decay", 0.1f, 20, 1.5f},
                                                          {"Late Size", 0, 1, 0.5f},
                                                          {"LDamp LoFreq", 20, 2000, 200},
                                                          {"LDamp LoScale", 0.1f, 4, 1},
                                                          {"LDamp MidScale", 0.1f, 4, 1},
                                                          {"LDamp HiFreq", 1000, 20000, 6000},
                                                          {"LDamp HiScale", 0.1f, 1, 0.5f},
                                                          {"Env Enable", 0, 1, 0},
                                                          {"Env Thresh", -80, 0, -40},
                                                          {"Env Attack", 0, 500, 10},
                                                          {"Env Hold", 0, 2000, 100},
                                                          {"Env Release", 0, 5000, 500},
                                                          {"Dry Delay", 0, 100, 0},
                                                          {"Wet Delay", 0, 100, 0},
                                                          {"Wet Mix", 0, 1, 0.3f},
                                                          {"Late Mix", 0, 1, 1},
                                                          {"Output Gain", -24, 24, 0},
                                                          {"Diffusion", 0, 1, 0.7f}};

constexpr int kCombs = 4;
constexpr int kAllPasses = 2;
constexpr int kCombBase[kCombs] = {1557, 1617, 1491, 1422};
constexpr int kAllPassBase[kAllPasses] = {556, 441};
constexpr int kStereoSpread = 23;
constexpr int kCombMax = 1617 * 3 / 2 + kStereoSpread + 1;
constexpr int kAllPassMax = 556 + kStereoSpread + 1;
constexpr int kPreDelayMax = 4801;  // 100 ms

class REVERB final : public XQAUDIO_KIT_EFFECT {
public:
    REVERB() : XQAUDIO_KIT_EFFECT(parameters_, XQAUDIO_KIT_REVERB_PARAMETERS) {
        for (int i = 0; i < XQAUDIO_KIT_REVERB_PARAMETERS; ++i) {
            parameters_[i] = XQAUDIO_KIT_PARAMETER{
                kReverb[i].format, kReverb[i].minimum, kReverb[i].maximum, kReverb[i].value, MarkDirty, this, i};
        }
    }
    ~REVERB() override { XQAudioKit_Free(memory_); }

    bool CreateEffect(const XQAUDIO_KIT_CONFIG& config) override {
        Config = config;
        Ready = false;
        if (config.SampleRate <= 0.0f || config.SampleRate > 192000.0f || config.InputChannels < 1 ||
            config.InputChannels > 2 || config.OutputChannels < 1 || config.OutputChannels > 2) {
            return false;
        }
        if (memory_ == nullptr) {
            const uint64_t floats =
                static_cast<uint64_t>(2) * (kCombs * kCombMax + kAllPasses * kAllPassMax) + kPreDelayMax;
            memory_ = static_cast<float*>(XQAudioKit_Allocate(floats * sizeof(float)));
            if (memory_ == nullptr) return false;
        }
        float* at = memory_;
        for (int c = 0; c < 2; ++c) {
            for (int i = 0; i < kCombs; ++i, at += kCombMax) comb_[c][i] = at;
            for (int i = 0; i < kAllPasses; ++i, at += kAllPassMax) allPass_[c][i] = at;
        }
        preDelay_ = at;
        dirty_ = true;
        Ready = true;
        return true;
    }

    void Process(const float* const* inputs, float* const* outputs, uint32_t frames) override {
        if (!Ready) return;
        if (dirty_) Design();
        const int ins = Config.InputChannels;
        const int outs = Config.OutputChannels;
        const bool bypass = parameters_[0].Value < 0.5f;
        for (uint32_t i = 0; i < frames; ++i) {
            float mono = 0.0f;
            for (int c = 0; c < ins; ++c) mono += inputs[c][i];
            mono /= static_cast<float>(ins);
            preDelay_[preWrite_] = mono;
            const int read = (preWrite_ + kPreDelayMax - preDelayFrames_) % kPreDelayMax;
            preWrite_ = preWrite_ + 1 == kPreDelayMax ? 0 : preWrite_ + 1;
            const float input = preDelay_[read] * 0.25f;
            for (int c = 0; c < outs; ++c) {
                const float dry = inputs[c < ins ? c : ins - 1][i];
                if (bypass) {
                    outputs[c][i] = dry;
                    continue;
                }
                float wet = 0.0f;
                for (int k = 0; k < kCombs; ++k) {
                    float* line = comb_[c][k];
                    int& cursor = combCursor_[c][k];
                    const float out = line[cursor];
                    filter_[c][k] = out * (1.0f - damping_) + filter_[c][k] * damping_;
                    line[cursor] = input + filter_[c][k] * feedback_[c][k];
                    cursor = cursor + 1 == combLength_[c][k] ? 0 : cursor + 1;
                    wet += out;
                }
                for (int k = 0; k < kAllPasses; ++k) {
                    float* line = allPass_[c][k];
                    int& cursor = allPassCursor_[c][k];
                    const float delayed = line[cursor];
                    line[cursor] = wet + delayed * allPassGain_;
                    wet = delayed - wet;
                    cursor = cursor + 1 == allPassLength_[c][k] ? 0 : cursor + 1;
                }
                outputs[c][i] = (dry + wet * wetMix_) * outputGain_;
            }
        }
    }

private:
    static void MarkDirty(XQAUDIO_KIT_EFFECT* effect, int32_t /*index*/) {
        static_cast<REVERB*>(effect)->dirty_ = true;
    }

    void Design() {
        const float rate = Config.SampleRate;
        const float scale = (0.5f + parameters_[10].Value) * rate / 48000.0f;
        const float decay = parameters_[9].Value;
        for (int c = 0; c < 2; ++c) {
            for (int k = 0; k < kCombs; ++k) {
                int length = static_cast<int>(static_cast<float>(kCombBase[k]) * scale) + c * kStereoSpread;
                if (length < 1) length = 1;
                if (length > kCombMax) length = kCombMax;
                if (length != combLength_[c][k]) {
                    combLength_[c][k] = length;
                    combCursor_[c][k] = 0;
                }
                // Each pass through the loop loses 60 dB per `decay` seconds.
                feedback_[c][k] = std::pow(10.0f, -3.0f * static_cast<float>(length) / (decay * rate));
            }
            for (int k = 0; k < kAllPasses; ++k) {
                const int length = kAllPassBase[k] + c * kStereoSpread;
                if (length != allPassLength_[c][k]) {
                    allPassLength_[c][k] = length;
                    allPassCursor_[c][k] = 0;
                }
            }
        }
        damping_ = 1.0f - parameters_[15].Value;
        allPassGain_ = 0.2f + 0.5f * parameters_[26].Value;
        wetMix_ = parameters_[23].Value * parameters_[24].Value;
        outputGain_ = DbToGain(parameters_[25].Value);
        preDelayFrames_ = static_cast<int>(parameters_[22].Value * 0.001f * rate);
        if (preDelayFrames_ >= kPreDelayMax) preDelayFrames_ = kPreDelayMax - 1;
        dirty_ = false;
    }

    XQAUDIO_KIT_PARAMETER parameters_[XQAUDIO_KIT_REVERB_PARAMETERS];
    float* memory_ = nullptr;
    float* comb_[2][kCombs] = {};
    float* allPass_[2][kAllPasses] = {};
    float* preDelay_ = nullptr;
    int combLength_[2][kCombs] = {};
    int combCursor_[2][kCombs] = {};
    int allPassLength_[2][kAllPasses] = {};
    int allPassCursor_[2][kAllPasses] = {};
    float feedback_[2][kCombs] = {};
    float filter_[2][kCombs] = {};
    float damping_ = 0.5f;
    float allPassGain_ = 0.5f;
    float wetMix_ = 0.3f;
    float outputGain_ = 1.0f;
    int preWrite_ = 0;
    int preDelayFrames_ = 0;
    bool dirty_ = true;
};

template <typename T>
XQAUDIO_KIT_EFFECT* Make() {
    void* block = XQAudioKit_Allocate(sizeof(T));
    return block != nullptr ? new (block) T : nullptr;
}

}  // namespace

void XQAudioKit_SetMemoryHooks(XQAUDIO_KIT_ALLOCATE allocate, XQAUDIO_KIT_FREE free, XQAUDIO_KIT_ALLOCATE /*allocate2*/,
                               XQAUDIO_KIT_FREE /*free2*/) {
    // The kit's second pair serves its internal scratch, which this kit does not keep apart.
    g_allocate = allocate;
    g_free = free;
}

XQAUDIO_KIT_ALLOCATE XQAudioKit_GetAllocateHook() { return g_allocate; }

void* XQAudioKit_Allocate(uint64_t bytes) {
    if (g_allocate != nullptr) return g_allocate(bytes);
    return std::calloc(1, bytes);
}

void XQAudioKit_Free(void* block) {
    if (block == nullptr) return;
    if (g_free != nullptr) {
        g_free(block);
    } else {
        std::free(block);
    }
}

void XQAUDIO_KIT_PARAMETER::SetValue(float value) {
    if (!(value >= Minimum)) value = Minimum;  // also not a number
    if (value > Maximum) value = Maximum;
    if (value == Value) return;
    Value = value;
    if (Changed != nullptr) Changed(Owner, Index);
}

XQAUDIO_KIT_EFFECT::XQAUDIO_KIT_EFFECT(XQAUDIO_KIT_PARAMETER* parameters, int32_t count)
    : Parameters(parameters), ParameterCount(count) {}

XQAUDIO_KIT_EFFECT::~XQAUDIO_KIT_EFFECT() = default;

XQAUDIO_KIT_PARAMETER* XQAUDIO_KIT_EFFECT::GetParameter(int32_t index) {
    return index >= 0 && index < ParameterCount ? &Parameters[index] : nullptr;
}

XQAUDIO_KIT_EFFECT* XQAudioKit_CreateChannelStrip() { return Make<CHANNEL_STRIP>(); }
XQAUDIO_KIT_EFFECT* XQAudioKit_CreateReverb() { return Make<REVERB>(); }

void XQAudioKit_Delete(XQAUDIO_KIT_EFFECT* effect) {
    if (effect == nullptr) return;
    effect->~XQAUDIO_KIT_EFFECT();
    XQAudioKit_Free(effect);
}
