#include "engine/audio/effects/time_delay.h"

#include <cmath>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("xqaudio_time_delay");
constexpr uint64_t kRingBytes =
    sizeof(float) * static_cast<uint64_t>(XQAUDIO_XAPO_TIME_DELAY::RING_FRAMES) * XQAUDIO_XAPO_TIME_DELAY::MAX_CHANNELS;
}  // namespace

XQAUDIO_XAPO_TIME_DELAY::XQAUDIO_XAPO_TIME_DELAY() : XQAUDIO_XAPO_PARAMETERS(XQAUDIO_XAPO_CLASS_TIME_DELAY) {
    Ring = static_cast<float*>(
        XQHeap_Allocate(get_global_heap(), kRingBytes, 16, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
}

XQAUDIO_XAPO_TIME_DELAY::~XQAUDIO_XAPO_TIME_DELAY() {
    if (Ring != nullptr) XQHeap_Free(Ring);
}

void XQAUDIO_XAPO_TIME_DELAY::SetDelay(const float* block) {
    float milliseconds = block[0];
    if (!(milliseconds > 0.0f)) milliseconds = 0.0f;  // also not a number
    if (milliseconds > 500.0f) milliseconds = 500.0f;
    if (milliseconds == 0.0f) {
        DelayFrames = 0;
        return;
    }
    // Frames behind: the whole ring less the untouched part, (500 - d) ms, so that 500 ms is
    // exactly the ring's 24000 frames.
    const auto ahead = static_cast<uint32_t>((500.0f - milliseconds) * 48.0f);
    DelayFrames = MAX_DELAY_FRAMES - ahead;
    ReadIndex = (WriteIndex + RING_FRAMES - DelayFrames) % RING_FRAMES;
}

void XQAUDIO_XAPO_TIME_DELAY::ProcessDelayLine(float* samples, uint32_t frames, uint32_t channels) {
    if (DelayFrames == 0 || channels > MAX_CHANNELS || Ring == nullptr) return;
    for (uint32_t frame = 0; frame < frames; ++frame) {
        float* row = Ring + static_cast<uint64_t>(WriteIndex) * channels;
        const float* delayed = Ring + static_cast<uint64_t>(ReadIndex) * channels;
        float* sample = samples + static_cast<uint64_t>(frame) * channels;
        for (uint32_t c = 0; c < channels; ++c) {
            row[c] = sample[c];
            sample[c] = delayed[c];
        }
        WriteIndex = WriteIndex + 1 == RING_FRAMES ? 0 : WriteIndex + 1;
        ReadIndex = ReadIndex + 1 == RING_FRAMES ? 0 : ReadIndex + 1;
    }
}

void XQAUDIO_XAPO_TIME_DELAY::Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output, bool enabled) {
    bool changed = false;
    const auto* block = static_cast<const float*>(BeginProcess(&changed));
    if (changed) SetDelay(block);
    if (!enabled) {
        PassThrough(input, output);
        EndProcess();
        return;
    }
    const uint32_t frames = input.ValidFrameCount;
    const bool delays = DelayFrames != 0 && Channels <= MAX_CHANNELS;
    output->ValidFrameCount = frames;
    if (input.Silent != 0) {
        std::memset(input.Buffer, 0, sizeof(float) * frames * Channels);
        if (delays && TailFrames > 0) {
            // What went in before the silence still comes out.
            ProcessDelayLine(input.Buffer, frames, Channels);
            TailFrames = TailFrames > frames ? TailFrames - frames : 0;
            output->Silent = 0;
        } else {
            output->Silent = 1;
        }
    } else {
        ProcessDelayLine(input.Buffer, frames, Channels);
        TailFrames = delays ? DelayFrames : 0;
        output->Silent = 0;
    }
    EndProcess();
}

uint32_t XQAudio_CreateTimeDelayXapo(XQAUDIO_XAPO_HOLDER* holder) {
    void* block = XQHeap_Allocate(get_global_heap(), sizeof(XQAUDIO_XAPO_TIME_DELAY), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) {
        holder[0] = nullptr;
        return XQAUDIO_XAPO_E_OUTOFMEMORY;
    }
    auto* delay = new (block) XQAUDIO_XAPO_TIME_DELAY;
    delay->OwnedByHeap = 1;
    if (delay->Ring == nullptr) {
        delay->Release();
        holder[0] = nullptr;
        return XQAUDIO_XAPO_E_OUTOFMEMORY;
    }
    const float none = 0.0f;
    delay->SetParameters(&none, sizeof none);
    holder[0] = delay;
    return delay->Initialize(nullptr, 0);
}
