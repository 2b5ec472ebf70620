#include "engine/audio/effects/kit_wrappers.h"

#include <cstring>
#include <new>

#include "engine/audio/kit_memory.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("xqaudio_kit_wrappers");

int32_t WordS32(const void* block, uint32_t word) {
    int32_t value;
    std::memcpy(&value, static_cast<const uint8_t*>(block) + 4u * word, 4);
    return value;
}
uint32_t WordU32(const void* block, uint32_t word) {
    uint32_t value;
    std::memcpy(&value, static_cast<const uint8_t*>(block) + 4u * word, 4);
    return value;
}
float WordF32(const void* block, uint32_t word) {
    float value;
    std::memcpy(&value, static_cast<const uint8_t*>(block) + 4u * word, 4);
    return value;
}

void Set(XQAUDIO_KIT_EFFECT* kit, int32_t index, float value) {
    if (XQAUDIO_KIT_PARAMETER* parameter = kit->GetParameter(index)) parameter->SetValue(value);
}

// How a block word becomes a kit value.
enum class As : uint8_t { Signed, Unsigned, Float, BandEnable, OneIfSet };

float Convert(const void* block, uint32_t word, As as) {
    switch (as) {
        case As::Signed:
            return static_cast<float>(WordS32(block, word));
        case As::Unsigned:
            return static_cast<float>(WordU32(block, word));
        case As::BandEnable:
            return WordS32(block, word) != 0 ? 2.0f : 0.0f;
        case As::OneIfSet:
            return WordS32(block, word) != 0 ? 1.0f : 0.0f;
        case As::Float:
        default:
            return WordF32(block, word);
    }
}

// The dynamics words of one section in block order: kit index offset from 50 + 14 s, and type.
struct DynamicsWord {
    int32_t kitOffset;
    As as;
};
constexpr DynamicsWord kDynamicsWords[14] = {{0, As::Unsigned}, {7, As::Signed}, {1, As::Signed},    {2, As::Float},
                                             {3, As::Float},    {4, As::Float},  {5, As::Float},     {6, As::Float},
                                             {8, As::Signed},   {9, As::Signed}, {10, As::Unsigned}, {11, As::Signed},
                                             {12, As::Float},   {13, As::Float}};
constexpr As kBandWords[5] = {As::BandEnable, As::Signed, As::Unsigned, As::Float, As::Float};
constexpr As kGlobalWords[10] = {As::Unsigned, As::Float, As::Float, As::Float,    As::Float,
                                 As::Float,    As::Float, As::Float, As::Unsigned, As::Unsigned};

template <typename T>
uint32_t Create(XQAUDIO_XAPO_HOLDER* holder) {
    void* block = XQHeap_Allocate(get_global_heap(), sizeof(T), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) {
        holder[0] = nullptr;
        return XQAUDIO_XAPO_E_OUTOFMEMORY;
    }
    auto* wrapper = new (block) T;
    wrapper->OwnedByHeap = 1;
    holder[0] = wrapper;
    return wrapper->Initialize(nullptr, 0);
}
}  // namespace

XQAUDIO_XAPO_KIT_WRAPPER::XQAUDIO_XAPO_KIT_WRAPPER(XQAUDIO_XAPO_CLASS kind) : XQAUDIO_XAPO_PARAMETERS(kind) {}

XQAUDIO_XAPO_KIT_WRAPPER::~XQAUDIO_XAPO_KIT_WRAPPER() {
    XQAudioKit_Delete(Kit);
    if (planar_ != nullptr) XQHeap_Free(planar_);
}

bool XQAUDIO_XAPO_KIT_WRAPPER::LockForProcess(const host::audio::Format& format, uint32_t maxFrames) {
    if (!XQAUDIO_XAPO::LockForProcess(format, maxFrames)) return false;
    const uint32_t frames = maxFrames != 0 ? maxFrames : host::audio::kQuantumFrames;
    if (planar_ == nullptr || frames != pieceFrames_ || Channels != planarChannels_) {
        // One extra channel of input: the side chain read by a mono strip must never run past it.
        const uint64_t floats = static_cast<uint64_t>(frames) * (2u * Channels);
        auto* buffer = static_cast<float*>(
            XQHeap_Allocate(get_global_heap(), floats * sizeof(float), 16, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
        if (buffer == nullptr) return false;
        if (planar_ != nullptr) XQHeap_Free(planar_);
        planar_ = buffer;
        pieceFrames_ = frames;
        planarChannels_ = Channels;
    }
    return true;
}

void XQAUDIO_XAPO_KIT_WRAPPER::ProcessThroughKit(const void* block, float* samples, uint32_t frames, uint32_t channels,
                                                 bool valid) {
    const float* side = SideChain(block);
    for (uint32_t done = 0; done < frames; done += pieceFrames_) {
        const uint32_t piece = frames - done < pieceFrames_ ? frames - done : pieceFrames_;
        ProcessPiece(side != nullptr ? side + done : nullptr, samples + static_cast<uint64_t>(done) * channels, piece,
                     channels, valid);
    }
}

void XQAUDIO_XAPO_KIT_WRAPPER::ProcessPiece(const float* side, float* samples, uint32_t frames, uint32_t channels,
                                            bool valid) {
    if (planar_ == nullptr || channels != planarChannels_ || channels > 8) return;
    float* in = planar_;
    float* out = planar_ + static_cast<uint64_t>(pieceFrames_) * channels;
    std::memset(planar_, 0, sizeof(float) * pieceFrames_ * 2u * channels);
    if (channels == 1 && (valid || PassesSideChain())) std::memcpy(in, samples, sizeof(float) * frames);
    if (Kit == nullptr) {
        Kit = CreateKit();
        if (Kit == nullptr) return;  // the next call tries again
        Config.SampleRate = 48000.0f;
        Config.InputChannels = static_cast<int32_t>(channels);
        Config.OutputChannels = static_cast<int32_t>(channels);
        Config.SideChain = PassesSideChain() && side != nullptr ? 1 : 0;
        // A refused configuration leaves the kit in place: its process then does nothing, so every
        // later call writes the zeroed planar output, silence.
        if (!Kit->CreateEffect(Config)) return;
    }
    if (PassesSideChain()) Kit->SetSideChain(side != nullptr);
    if (channels > 1 && valid) {
        for (uint32_t i = 0; i < frames; ++i) {
            for (uint32_t c = 0; c < channels; ++c) in[c * pieceFrames_ + i] = samples[i * channels + c];
        }
    }
    const float* inputs[9];
    float* outputs[8];
    for (uint32_t c = 0; c < channels; ++c) {
        inputs[c] = in + static_cast<uint64_t>(c) * pieceFrames_;
        outputs[c] = out + static_cast<uint64_t>(c) * pieceFrames_;
    }
    inputs[channels] = side;
    Kit->Process(inputs, outputs, frames);
    if (channels == 1) {
        std::memcpy(samples, out, sizeof(float) * frames);
    } else {
        for (uint32_t i = 0; i < frames; ++i) {
            for (uint32_t c = 0; c < channels; ++c) samples[i * channels + c] = out[c * pieceFrames_ + i];
        }
    }
}

XQAUDIO_XAPO_TRACKPLUG_WRAPPER::XQAUDIO_XAPO_TRACKPLUG_WRAPPER()
    : XQAUDIO_XAPO_KIT_WRAPPER(XQAUDIO_XAPO_CLASS_TRACKPLUG_WRAPPER) {
    XQAudioKit_SetMemoryHooks(XQAudio_TrackPlugKitAllocate, XQAudio_TrackPlugKitFree, XQAudio_TrackPlugKitAllocate,
                              XQAudio_TrackPlugKitFree);
}

const float* XQAUDIO_XAPO_TRACKPLUG_WRAPPER::SideChain(const void* block) const {
    const float* pointer;
    std::memcpy(&pointer, static_cast<const uint8_t*>(block) + SIDE_CHAIN_OFFSET, sizeof pointer);
    return pointer;
}

void XQAUDIO_XAPO_TRACKPLUG_WRAPPER::ApplyParameters(const void* block) {
    if (Kit == nullptr) return;
    for (uint32_t b = 0; b < 10; ++b) {
        for (uint32_t i = 0; i < 5; ++i)
            Set(Kit, static_cast<int32_t>(5 * b + i), Convert(block, 5 * b + i, kBandWords[i]));
    }
    for (uint32_t s = 0; s < 3; ++s) {
        const uint32_t word = 50 + 14 * s;
        for (uint32_t i = 0; i < 14; ++i) {
            Set(Kit, static_cast<int32_t>(word) + kDynamicsWords[i].kitOffset,
                Convert(block, word + i, kDynamicsWords[i].as));
        }
    }
    for (uint32_t i = 0; i < 10; ++i) Set(Kit, static_cast<int32_t>(92 + i), Convert(block, 92 + i, kGlobalWords[i]));
}

void XQAUDIO_XAPO_TRACKPLUG_WRAPPER::Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output,
                                             bool enabled) {
    const void* block = BeginProcess(nullptr);
    ApplyParameters(block);
    if (enabled) {
        if (input.Silent != 0) {
            std::memset(input.Buffer, 0, sizeof(float) * input.ValidFrameCount * Channels);
        } else {
            ProcessThroughKit(block, input.Buffer, input.ValidFrameCount, Channels, true);
        }
    }
    PassThrough(input, output);
    EndProcess();
}

XQAUDIO_XAPO_MASTERVERB_WRAPPER::XQAUDIO_XAPO_MASTERVERB_WRAPPER()
    : XQAUDIO_XAPO_KIT_WRAPPER(XQAUDIO_XAPO_CLASS_MASTERVERB_WRAPPER) {
    XQAudioKit_SetMemoryHooks(XQAudio_MasterVerbKitAllocate, XQAudio_MasterVerbKitFree, XQAudio_MasterVerbKitAllocate,
                              XQAudio_MasterVerbKitFree);
}

void XQAUDIO_XAPO_MASTERVERB_WRAPPER::ApplyParameters(const void* block) {
    if (Kit == nullptr) return;
    Set(Kit, 1, Convert(block, 0, As::Signed));
    for (uint32_t w = 1; w <= 6; ++w) Set(Kit, static_cast<int32_t>(w + 1), Convert(block, w, As::Float));
    Set(Kit, 8, Convert(block, 7, As::Signed));
    for (uint32_t w = 8; w <= 14; ++w) Set(Kit, static_cast<int32_t>(w + 1), Convert(block, w, As::Float));
    Set(Kit, 16, Convert(block, 15, As::Unsigned));
    for (uint32_t w = 16; w <= 23; ++w) Set(Kit, static_cast<int32_t>(w + 1), Convert(block, w, As::Float));
    Set(Kit, 0, Convert(block, 24, As::OneIfSet));
}

void XQAUDIO_XAPO_MASTERVERB_WRAPPER::Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output,
                                              bool enabled) {
    const void* block = BeginProcess(nullptr);
    ApplyParameters(block);
    if (enabled) {
        // Silence goes through the reverb as zeros, so its tail plays on.
        const bool valid = input.Silent == 0;
        if (!valid) std::memset(input.Buffer, 0, sizeof(float) * input.ValidFrameCount * Channels);
        ProcessThroughKit(block, input.Buffer, input.ValidFrameCount, Channels, valid);
        output->Silent = 0;
        output->ValidFrameCount = input.ValidFrameCount;
    } else {
        PassThrough(input, output);
    }
    EndProcess();
}

uint32_t XQAudio_CreateTrackPlugXapo(XQAUDIO_XAPO_HOLDER* holder) {
    return Create<XQAUDIO_XAPO_TRACKPLUG_WRAPPER>(holder);
}
uint32_t XQAudio_CreateMasterVerbXapo(XQAUDIO_XAPO_HOLDER* holder) {
    return Create<XQAUDIO_XAPO_MASTERVERB_WRAPPER>(holder);
}
