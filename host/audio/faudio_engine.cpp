// The device back end: voices, effect chains and the mastering voice of FAudio, which plays
// through SDL2 audio. Our processing objects reach FAudio through a small adapter of its
// processing-object interface.

#include <FAPO.h>
#include <FAudio.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "host/audio/audio_internal.h"

namespace host::audio {

namespace {

constexpr uint32_t kFormatUnsupported = 0x88970001u;
constexpr uint32_t kFlags = FAPO_FLAG_CHANNELS_MUST_MATCH | FAPO_FLAG_FRAMERATE_MUST_MATCH |
                            FAPO_FLAG_BITSPERSAMPLE_MUST_MATCH | FAPO_FLAG_BUFFERCOUNT_MUST_MATCH |
                            FAPO_FLAG_INPLACE_SUPPORTED | FAPO_FLAG_INPLACE_REQUIRED;

// FAudio's view of one of our processing objects. Reference counted: the voice holds one
// reference and FAudio its own while the chain is attached.
struct Adapter {
    FAPO Base;  // first, so FAudio's pointer is the adapter's
    std::atomic<int32_t> References{1};
    ProcessingObject* Object = nullptr;
    uint32_t Channels = 0;
};

Adapter* Of(void* fapo) { return static_cast<Adapter*>(fapo); }

int32_t FAPOCALL AddRef(void* fapo) { return ++Of(fapo)->References; }
int32_t FAPOCALL Release(void* fapo) {
    const int32_t left = --Of(fapo)->References;
    if (left == 0) delete Of(fapo);
    return left;
}
uint32_t FAPOCALL GetRegistrationProperties(void* /*fapo*/, FAPORegistrationProperties** properties) {
    // FAudio frees the record with its allocator, which is the C allocator here.
    auto* record = static_cast<FAPORegistrationProperties*>(std::calloc(1, sizeof(FAPORegistrationProperties)));
    if (record == nullptr) return 0x8007000Eu;
    record->MajorVersion = 1;
    record->Flags = kFlags;
    record->MinInputBufferCount = record->MaxInputBufferCount = 1;
    record->MinOutputBufferCount = record->MaxOutputBufferCount = 1;
    *properties = record;
    return 0;
}
bool IsFloat(const FAudioWaveFormatEx* format) {
    return format != nullptr && format->wBitsPerSample == 32 &&
           (format->wFormatTag == FAUDIO_FORMAT_IEEE_FLOAT || format->wFormatTag == FAUDIO_FORMAT_EXTENSIBLE);
}
uint32_t FAPOCALL IsFormatSupported(void* /*fapo*/, const FAudioWaveFormatEx* /*other*/,
                                    const FAudioWaveFormatEx* requested, FAudioWaveFormatEx** /*supported*/) {
    return IsFloat(requested) ? 0u : kFormatUnsupported;
}
uint32_t FAPOCALL Initialize(void* /*fapo*/, const void* /*data*/, uint32_t /*size*/) { return 0; }
void FAPOCALL Reset(void* /*fapo*/) {}
uint32_t FAPOCALL LockForProcess(void* fapo, uint32_t inputCount, const FAPOLockForProcessBufferParameters* input,
                                 uint32_t /*outputCount*/, const FAPOLockForProcessBufferParameters* /*output*/) {
    if (inputCount != 1 || input == nullptr || input->pFormat == nullptr) return kFormatUnsupported;
    Format format{input->pFormat->nSamplesPerSec, input->pFormat->nChannels, 32, true};
    Of(fapo)->Channels = format.Channels;
    return Of(fapo)->Object->LockForProcess(format, input->MaxFrameCount) ? 0u : kFormatUnsupported;
}
void FAPOCALL UnlockForProcess(void* fapo) { Of(fapo)->Object->UnlockForProcess(); }
void FAPOCALL Process(void* fapo, uint32_t inputCount, const FAPOProcessBufferParameters* input, uint32_t outputCount,
                      FAPOProcessBufferParameters* output, int32_t enabled) {
    if (inputCount != 1 || outputCount != 1) return;
    Adapter* adapter = Of(fapo);
    auto* samples = static_cast<float*>(input->pBuffer);
    bool silent = input->BufferFlags == FAPO_BUFFER_SILENT;
    // A buffer marked silent holds no defined samples; the object sees zeros.
    if (silent) std::memset(samples, 0, sizeof(float) * input->ValidFrameCount * adapter->Channels);
    if (enabled != 0) adapter->Object->ProcessInPlace(samples, input->ValidFrameCount, adapter->Channels, &silent);
    if (output->pBuffer != input->pBuffer) {
        std::memcpy(output->pBuffer, samples, sizeof(float) * input->ValidFrameCount * adapter->Channels);
    }
    output->BufferFlags = silent ? FAPO_BUFFER_SILENT : FAPO_BUFFER_VALID;
    output->ValidFrameCount = input->ValidFrameCount;
}
uint32_t FAPOCALL SameFrames(void* /*fapo*/, uint32_t frames) { return frames; }
void FAPOCALL SetParameters(void* fapo, const void* data, uint32_t size) {
    Of(fapo)->Object->SetParameters(data, size);
}
void FAPOCALL GetParameters(void* fapo, void* data, uint32_t size) { Of(fapo)->Object->GetParameters(data, size); }

Adapter* NewAdapter(ProcessingObject* object, uint32_t channels) {
    auto* adapter = new Adapter;
    adapter->Base =
        FAPO{AddRef,        Release,        GetRegistrationProperties, IsFormatSupported, IsFormatSupported, Initialize,
             Reset,         LockForProcess, UnlockForProcess,          Process,           SameFrames,        SameFrames,
             SetParameters, GetParameters};
    adapter->Object = object;
    adapter->Channels = channels;
    return adapter;
}

// The voice callback record FAudio calls, with our callback behind it.
struct CallbackRecord {
    FAudioVoiceCallback Base;  // first
    VoiceCallback* Target = nullptr;
};
void FAUDIOCALL OnBufferEnd(FAudioVoiceCallback* callback, void* context) {
    VoiceCallback* target = reinterpret_cast<CallbackRecord*>(callback)->Target;
    if (target != nullptr) target->OnBufferEnd(context);
}
void FAUDIOCALL OnBufferUnused(FAudioVoiceCallback* /*callback*/, void* /*context*/) {}
void FAUDIOCALL OnStreamUnused(FAudioVoiceCallback* /*callback*/) {}
void FAUDIOCALL OnErrorUnused(FAudioVoiceCallback* /*callback*/, void* /*context*/, uint32_t /*error*/) {}
void FAUDIOCALL OnPassUnused(FAudioVoiceCallback* /*callback*/, uint32_t /*bytes*/) {}

class FAudioEngine;

class DeviceVoice final : public SourceVoice {
public:
    DeviceVoice(FAudioEngine* engine, FAudioVoice* voice, uint32_t channels, bool source, VoiceCallback* callback)
        : engine_(engine), voice_(voice), channels_(channels), source_(source) {
        callback_.Base = FAudioVoiceCallback{OnBufferEnd,   OnBufferUnused, OnBufferUnused, OnStreamUnused,
                                             OnErrorUnused, OnStreamUnused, OnPassUnused};
        callback_.Target = callback;
    }
    ~DeviceVoice() override { ReleaseAdapters(); }

    void SetVolume(float volume) override { FAudioVoice_SetVolume(voice_, volume, FAUDIO_COMMIT_NOW); }
    float GetVolume() const override {
        float volume = 0.0f;
        FAudioVoice_GetVolume(voice_, &volume);
        return volume;
    }
    uint32_t Channels() const override { return channels_; }
    bool SetEffectChain(ProcessingObject* const* objects, uint32_t count) override {
        // Ask every object first, so that a refusal leaves the old chain in place.
        Format format{kSampleRate, static_cast<uint16_t>(channels_), 32, true};
        for (uint32_t i = 0; i < count; ++i) {
            if (objects[i] == nullptr || !objects[i]->LockForProcess(format, kQuantumFrames)) {
                for (uint32_t j = 0; j < i; ++j) objects[j]->UnlockForProcess();
                return false;
            }
        }
        for (uint32_t i = 0; i < count; ++i) objects[i]->UnlockForProcess();
        std::vector<Adapter*> adapters;
        std::vector<FAudioEffectDescriptor> descriptors;
        for (uint32_t i = 0; i < count; ++i) {
            adapters.push_back(NewAdapter(objects[i], channels_));
            descriptors.push_back(FAudioEffectDescriptor{&adapters.back()->Base, 1, channels_});
        }
        FAudioEffectChain chain{count, descriptors.data()};
        const uint32_t result = FAudioVoice_SetEffectChain(voice_, count == 0 ? nullptr : &chain);
        if (result != 0) {
            for (Adapter* adapter : adapters) Release(adapter);
            return false;
        }
        ReleaseAdapters();
        adapters_ = adapters;
        return true;
    }
    bool SetOutput(Voice* target) override;
    void Destroy() override;
    void Start() override {
        if (source_) FAudioSourceVoice_Start(voice_, 0, FAUDIO_COMMIT_NOW);
    }
    void Stop() override {
        if (source_) FAudioSourceVoice_Stop(voice_, 0, FAUDIO_COMMIT_NOW);
    }
    void FlushSourceBuffers() override {
        if (source_) FAudioSourceVoice_FlushSourceBuffers(voice_);
    }
    bool SubmitSourceBuffer(const Buffer& buffer) override {
        if (!source_ || buffer.Data == nullptr || buffer.Bytes == 0) return false;
        FAudioBuffer record{};
        record.AudioBytes = buffer.Bytes;
        record.pAudioData = buffer.Data;
        record.pContext = buffer.Context;
        return FAudioSourceVoice_SubmitSourceBuffer(voice_, &record, nullptr) == 0;
    }
    VoiceState GetState() const override {
        VoiceState state;
        if (!source_) return state;
        FAudioVoiceState record{};
        FAudioSourceVoice_GetState(voice_, &record, 0);
        state.BuffersQueued = record.BuffersQueued;
        state.SamplesPlayed = record.SamplesPlayed;
        return state;
    }

    void ReleaseAdapters() {
        for (Adapter* adapter : adapters_) Release(adapter);
        adapters_.clear();
    }

    FAudioEngine* engine_;
    FAudioVoice* voice_;
    uint32_t channels_;
    bool source_;
    CallbackRecord callback_{};
    std::vector<Adapter*> adapters_;
};

class FAudioEngine final : public Engine {
public:
    FAudioEngine(FAudio* audio, FAudioMasteringVoice* master) : audio_(audio) {
        master_ = new DeviceVoice(this, master, 2, false, nullptr);
    }
    ~FAudioEngine() override {
        FAudio_StopEngine(audio_);
        for (DeviceVoice* voice : voices_) {
            FAudioVoice_DestroyVoice(voice->voice_);
            delete voice;
        }
        FAudioVoice_DestroyVoice(master_->voice_);
        delete master_;
        FAudio_Release(audio_);
    }

    Voice* Master() override { return master_; }
    Voice* CreateSubmixVoice(uint32_t channels) override {
        if (channels == 0 || channels > 8) return nullptr;
        FAudioSubmixVoice* voice = nullptr;
        if (FAudio_CreateSubmixVoice(audio_, &voice, channels, kSampleRate, 0, 0, nullptr, nullptr) != 0)
            return nullptr;
        return Track(new DeviceVoice(this, voice, channels, false, nullptr));
    }
    SourceVoice* CreateSourceVoice(const Format& format, VoiceCallback* callback) override {
        const bool bits = format.Float ? format.BitsPerSample == 32 : format.BitsPerSample == 16;
        if (format.Channels == 0 || format.Channels > 8 || !bits || format.SampleRate < 1000 ||
            format.SampleRate > 200000) {
            return nullptr;
        }
        FAudioWaveFormatEx wave{};
        wave.wFormatTag = format.Float ? FAUDIO_FORMAT_IEEE_FLOAT : FAUDIO_FORMAT_PCM;
        wave.nChannels = format.Channels;
        wave.nSamplesPerSec = format.SampleRate;
        wave.wBitsPerSample = format.BitsPerSample;
        wave.nBlockAlign = static_cast<uint16_t>(format.BlockAlign());
        wave.nAvgBytesPerSec = format.SampleRate * wave.nBlockAlign;
        auto* voice = new DeviceVoice(this, nullptr, format.Channels, true, callback);
        FAudioSourceVoice* source = nullptr;
        if (FAudio_CreateSourceVoice(audio_, &source, &wave, 0, FAUDIO_DEFAULT_FREQ_RATIO, &voice->callback_.Base,
                                     nullptr, nullptr) != 0) {
            delete voice;
            return nullptr;
        }
        voice->voice_ = source;
        return Track(voice);
    }
    void StartEngine() override { FAudio_StartEngine(audio_); }
    void StopEngine() override { FAudio_StopEngine(audio_); }
    Backend Kind() const override { return Backend::Device; }

    DeviceVoice* Track(DeviceVoice* voice) {
        std::lock_guard<std::mutex> lock(mutex_);
        voices_.push_back(voice);
        return voice;
    }
    void Forget(DeviceVoice* voice) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (size_t i = 0; i < voices_.size(); ++i) {
            if (voices_[i] == voice) {
                voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }

    FAudio* audio_;
    DeviceVoice* master_ = nullptr;
    std::mutex mutex_;
    std::vector<DeviceVoice*> voices_;
};

bool DeviceVoice::SetOutput(Voice* target) {
    if (this == engine_->master_) return false;
    auto* to = static_cast<DeviceVoice*>(target != nullptr ? target : engine_->master_);
    if (to->source_) return false;
    FAudioSendDescriptor send{0, to->voice_};
    FAudioVoiceSends sends{1, &send};
    return FAudioVoice_SetOutputVoices(voice_, &sends) == 0;
}

void DeviceVoice::Destroy() {
    if (this == engine_->master_) return;
    engine_->Forget(this);
    FAudioVoice_DestroyVoice(voice_);
    delete this;
}

}  // namespace

std::unique_ptr<Engine> CreateFAudioEngine(const char** reason) {
    FAudio* audio = nullptr;
    if (FAudioCreate(&audio, 0, FAUDIO_DEFAULT_PROCESSOR) != 0 || audio == nullptr) {
        *reason = "the audio engine could not be created";
        return nullptr;
    }
    FAudioMasteringVoice* master = nullptr;
    if (FAudio_CreateMasteringVoice(audio, &master, 2, kSampleRate, 0, 0, nullptr) != 0 || master == nullptr) {
        FAudio_Release(audio);
        *reason = "no output device";
        return nullptr;
    }
    if (FAudio_StartEngine(audio) != 0) {
        FAudioVoice_DestroyVoice(master);
        FAudio_Release(audio);
        *reason = "the engine could not start";
        return nullptr;
    }
    return std::make_unique<FAudioEngine>(audio, master);
}

}  // namespace host::audio
