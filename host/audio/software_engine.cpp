// The software back ends: one mixer in quanta of 480 frames, run on demand for the recording back
// end (which keeps the mastering voice's output) and by a pacing thread for the null output.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "host/audio/audio_internal.h"

namespace host::audio {

namespace {

enum class VoiceKind : uint8_t { Master, Submix, Source };

class SoftwareEngine;

class SoftwareVoice final : public SourceVoice {
public:
    SoftwareVoice(SoftwareEngine* engine, VoiceKind kind, uint32_t channels, const Format& format,
                  VoiceCallback* callback);

    void SetVolume(float volume) override;
    float GetVolume() const override;
    uint32_t Channels() const override { return channels_; }
    bool SetEffectChain(ProcessingObject* const* objects, uint32_t count) override;
    bool SetOutput(Voice* target) override;
    void Destroy() override;
    void Start() override;
    void Stop() override;
    void FlushSourceBuffers() override;
    bool SubmitSourceBuffer(const Buffer& buffer) override;
    VoiceState GetState() const override;

    // Under the engine lock: mixes one quantum into mix_ and answers whether it is silent.
    bool Render(std::vector<std::pair<VoiceCallback*, void*>>* ended);
    void UnlockChain();

    SoftwareEngine* engine_;
    VoiceKind kind_;
    uint32_t channels_;
    Format format_;
    VoiceCallback* callback_;
    float volume_ = 1.0f;
    std::vector<ProcessingObject*> chain_;
    SoftwareVoice* output_ = nullptr;
    std::vector<Buffer> queue_;  // front first
    double position_ = 0.0;      // source frames into the front buffer
    uint64_t consumed_ = 0;      // source frames of buffers already ended
    bool started_ = false;
    std::vector<float> mix_;
    std::vector<float> input_;
};

class SoftwareEngine final : public Engine {
public:
    explicit SoftwareEngine(Backend backend);
    ~SoftwareEngine() override;

    Voice* Master() override { return master_; }
    Voice* CreateSubmixVoice(uint32_t channels) override;
    SourceVoice* CreateSourceVoice(const Format& format, VoiceCallback* callback) override;
    void StartEngine() override {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = true;
    }
    void StopEngine() override {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
    }
    Backend Kind() const override { return backend_; }
    bool RenderQuanta(uint32_t quanta) override;
    const float* Recorded(uint64_t* sampleCount) const override {
        *sampleCount = recording_.size();
        return recording_.empty() ? nullptr : recording_.data();
    }

    void Ended(std::vector<std::pair<VoiceCallback*, void*>>& ended) {
        for (auto& [callback, context] : ended) {
            if (callback != nullptr) callback->OnBufferEnd(context);
        }
        ended.clear();
    }
    bool RenderOne();  // under mutex_

    // Held from a pass's mixing through its buffer-end calls, and by Destroy and Flush, so that a
    // voice is never destroyed between a pass that ended its buffers and the calls about them.
    // Taken before mutex_; re-entrant for callbacks that flush or destroy voices.
    std::recursive_mutex dispatch_;
    std::mutex mutex_;
    std::vector<SoftwareVoice*> voices_;  // every voice but the master
    SoftwareVoice* master_ = nullptr;
    std::vector<std::pair<VoiceCallback*, void*>> ended_;

private:
    Backend backend_;
    bool running_ = true;
    std::vector<float> recording_;
    std::thread pacer_;
    std::condition_variable wake_;
    bool quit_ = false;
};

// Adds `from` (fromChannels interleaved) to `to` (toChannels interleaved) for one quantum: equal
// counts add channel by channel, mono is spread to every channel, a mono target takes the mean.
void AddChannels(const float* from, uint32_t fromChannels, float* to, uint32_t toChannels) {
    for (uint32_t frame = 0; frame < kQuantumFrames; ++frame) {
        const float* source = from + static_cast<uint64_t>(frame) * fromChannels;
        float* target = to + static_cast<uint64_t>(frame) * toChannels;
        if (fromChannels == toChannels) {
            for (uint32_t c = 0; c < toChannels; ++c) target[c] += source[c];
        } else if (fromChannels == 1) {
            for (uint32_t c = 0; c < toChannels; ++c) target[c] += source[0];
        } else if (toChannels == 1) {
            float sum = 0.0f;
            for (uint32_t c = 0; c < fromChannels; ++c) sum += source[c];
            target[0] += sum / static_cast<float>(fromChannels);
        } else {
            for (uint32_t c = 0; c < std::min(fromChannels, toChannels); ++c) target[c] += source[c];
        }
    }
}

SoftwareVoice::SoftwareVoice(SoftwareEngine* engine, VoiceKind kind, uint32_t channels, const Format& format,
                             VoiceCallback* callback)
    : engine_(engine),
      kind_(kind),
      channels_(channels),
      format_(format),
      callback_(callback),
      mix_(static_cast<size_t>(kQuantumFrames) * channels),
      input_(static_cast<size_t>(kQuantumFrames) * 8) {
    queue_.reserve(16);
}

void SoftwareVoice::SetVolume(float volume) {
    std::lock_guard<std::mutex> lock(engine_->mutex_);
    volume_ = volume;
}

float SoftwareVoice::GetVolume() const {
    std::lock_guard<std::mutex> lock(engine_->mutex_);
    return volume_;
}

void SoftwareVoice::UnlockChain() {
    for (ProcessingObject* object : chain_) object->UnlockForProcess();
    chain_.clear();
}

bool SoftwareVoice::SetEffectChain(ProcessingObject* const* objects, uint32_t count) {
    std::lock_guard<std::mutex> lock(engine_->mutex_);
    Format format{kSampleRate, static_cast<uint16_t>(channels_), 32, true};
    for (uint32_t i = 0; i < count; ++i) {
        if (objects[i] == nullptr || !objects[i]->LockForProcess(format, kQuantumFrames)) {
            for (uint32_t j = 0; j < i; ++j) objects[j]->UnlockForProcess();
            return false;
        }
    }
    UnlockChain();
    chain_.assign(objects, objects + count);
    return true;
}

bool SoftwareVoice::SetOutput(Voice* target) {
    std::lock_guard<std::mutex> lock(engine_->mutex_);
    if (kind_ == VoiceKind::Master) return false;
    auto* to = static_cast<SoftwareVoice*>(target);
    if (to == nullptr) to = engine_->master_;
    if (to->kind_ == VoiceKind::Source) return false;
    // Refuse a loop: the target must not already send (through any chain) to this voice.
    for (SoftwareVoice* walk = to; walk != nullptr; walk = walk->output_) {
        if (walk == this) return false;
    }
    output_ = to;
    return true;
}

void SoftwareVoice::Destroy() {
    if (kind_ == VoiceKind::Master) return;
    {
        std::lock_guard<std::recursive_mutex> dispatch(engine_->dispatch_);
        std::lock_guard<std::mutex> lock(engine_->mutex_);
        auto& voices = engine_->voices_;
        voices.erase(std::remove(voices.begin(), voices.end(), this), voices.end());
        for (SoftwareVoice* other : voices) {
            if (other->output_ == this) other->output_ = nullptr;
        }
        UnlockChain();
    }
    delete this;
}

void SoftwareVoice::Start() {
    std::lock_guard<std::mutex> lock(engine_->mutex_);
    started_ = true;
}

void SoftwareVoice::Stop() {
    std::lock_guard<std::mutex> lock(engine_->mutex_);
    started_ = false;
}

void SoftwareVoice::FlushSourceBuffers() {
    std::lock_guard<std::recursive_mutex> dispatch(engine_->dispatch_);
    std::vector<std::pair<VoiceCallback*, void*>> ended;
    {
        std::lock_guard<std::mutex> lock(engine_->mutex_);
        for (const Buffer& buffer : queue_) {
            consumed_ += buffer.Bytes / format_.BlockAlign();
            ended.emplace_back(callback_, buffer.Context);
        }
        queue_.clear();
        position_ = 0.0;
    }
    engine_->Ended(ended);
}

bool SoftwareVoice::SubmitSourceBuffer(const Buffer& buffer) {
    if (kind_ != VoiceKind::Source || buffer.Data == nullptr || buffer.Bytes == 0) return false;
    if (buffer.Bytes % format_.BlockAlign() != 0) return false;
    std::lock_guard<std::mutex> lock(engine_->mutex_);
    queue_.push_back(buffer);
    return true;
}

VoiceState SoftwareVoice::GetState() const {
    std::lock_guard<std::mutex> lock(engine_->mutex_);
    VoiceState state;
    state.BuffersQueued = static_cast<uint32_t>(queue_.size());
    state.SamplesPlayed = consumed_ + static_cast<uint64_t>(position_);
    return state;
}

bool SoftwareVoice::Render(std::vector<std::pair<VoiceCallback*, void*>>* ended) {
    std::fill(mix_.begin(), mix_.end(), 0.0f);
    bool silent = true;
    if (kind_ == VoiceKind::Source) {
        // Nearest-sample rate conversion: exact for the 48 kHz the engine's users play.
        const double step = static_cast<double>(format_.SampleRate) / kSampleRate;
        const uint32_t align = format_.BlockAlign();
        for (uint32_t frame = 0; started_ && frame < kQuantumFrames && !queue_.empty(); ++frame) {
            const Buffer& front = queue_.front();
            const uint32_t frames = front.Bytes / align;
            const auto index = static_cast<uint32_t>(position_);
            const uint8_t* at = front.Data + static_cast<uint64_t>(index) * align;
            float* out = mix_.data() + static_cast<uint64_t>(frame) * channels_;
            for (uint32_t c = 0; c < channels_; ++c) {
                if (format_.Float) {
                    std::memcpy(&out[c], at + c * 4u, 4);
                } else {
                    int16_t value;
                    std::memcpy(&value, at + c * 2u, 2);
                    out[c] = static_cast<float>(value) / 32768.0f;
                }
            }
            silent = false;
            position_ += step;
            if (position_ >= frames) {
                position_ -= frames;
                consumed_ += frames;
                ended->emplace_back(callback_, front.Context);
                queue_.erase(queue_.begin());
            }
        }
    } else {
        for (SoftwareVoice* voice : engine_->voices_) {
            if (voice->output_ != this) continue;
            if (!voice->Render(ended)) silent = false;
            AddChannels(voice->mix_.data(), voice->channels_, mix_.data(), channels_);
        }
    }
    for (ProcessingObject* object : chain_) object->ProcessInPlace(mix_.data(), kQuantumFrames, channels_, &silent);
    if (volume_ != 1.0f) {
        for (float& sample : mix_) sample *= volume_;
    }
    return silent;
}

SoftwareEngine::SoftwareEngine(Backend backend) : backend_(backend) {
    master_ = new SoftwareVoice(this, VoiceKind::Master, 2, Format{kSampleRate, 2, 32, true}, nullptr);
    ended_.reserve(64);
    if (backend_ == Backend::Null) {
        pacer_ = std::thread([this] {
            auto next = std::chrono::steady_clock::now();
            std::vector<std::pair<VoiceCallback*, void*>> ended;
            ended.reserve(64);
            for (;;) {
                next += std::chrono::milliseconds(10);
                {
                    std::unique_lock<std::mutex> lock(mutex_);
                    wake_.wait_until(lock, next, [this] { return quit_; });
                    if (quit_) return;
                }
                std::lock_guard<std::recursive_mutex> dispatch(dispatch_);
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    if (!RenderOne()) continue;
                    ended.swap(ended_);
                }
                Ended(ended);
            }
        });
    }
}

SoftwareEngine::~SoftwareEngine() {
    if (pacer_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        pacer_.join();
    }
    for (SoftwareVoice* voice : voices_) {
        voice->UnlockChain();
        delete voice;
    }
    master_->UnlockChain();
    delete master_;
}

Voice* SoftwareEngine::CreateSubmixVoice(uint32_t channels) {
    if (channels == 0 || channels > 8) return nullptr;
    auto* voice = new SoftwareVoice(this, VoiceKind::Submix, channels,
                                    Format{kSampleRate, static_cast<uint16_t>(channels), 32, true}, nullptr);
    std::lock_guard<std::mutex> lock(mutex_);
    voice->output_ = master_;
    voices_.push_back(voice);
    return voice;
}

SourceVoice* SoftwareEngine::CreateSourceVoice(const Format& format, VoiceCallback* callback) {
    const bool bits = format.Float ? format.BitsPerSample == 32 : format.BitsPerSample == 16;
    if (format.Channels == 0 || format.Channels > 8 || !bits || format.SampleRate < 1000 ||
        format.SampleRate > 200000) {
        return nullptr;
    }
    auto* voice = new SoftwareVoice(this, VoiceKind::Source, format.Channels, format, callback);
    std::lock_guard<std::mutex> lock(mutex_);
    voice->output_ = master_;
    voices_.push_back(voice);
    return voice;
}

bool SoftwareEngine::RenderOne() {
    if (!running_) return false;
    master_->Render(&ended_);
    if (backend_ == Backend::Recording) recording_.insert(recording_.end(), master_->mix_.begin(), master_->mix_.end());
    return true;
}

bool SoftwareEngine::RenderQuanta(uint32_t quanta) {
    if (backend_ != Backend::Recording) return false;
    for (uint32_t i = 0; i < quanta; ++i) {
        std::lock_guard<std::recursive_mutex> dispatch(dispatch_);
        std::vector<std::pair<VoiceCallback*, void*>> ended;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!RenderOne()) return false;
            ended.swap(ended_);
        }
        Ended(ended);
    }
    return true;
}

}  // namespace

std::unique_ptr<Engine> CreateSoftwareEngine(Backend backend) { return std::make_unique<SoftwareEngine>(backend); }

}  // namespace host::audio
