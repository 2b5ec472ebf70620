#include "engine/audio/effects/side_input.h"

#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("xqaudio_side_input");

void MixDown(const float* samples, uint32_t frames, uint32_t channels, float* capture) {
    if (channels == 1) {
        std::memcpy(capture, samples, sizeof(float) * frames);
        return;
    }
    if (channels > 8) return;  // the capture stays zero
    const float scale = 1.0f / static_cast<float>(channels);
    for (uint32_t frame = 0; frame < frames; ++frame) {
        const float* sample = samples + static_cast<uint64_t>(frame) * channels;
        float sum = 0.0f;
        for (uint32_t c = 0; c < channels; ++c) sum += sample[c];
        capture[frame] = sum * scale;
    }
}
}  // namespace

void XQAUDIO_XAPO_SIDE_INPUT::CaptureMixDown(const float* samples, uint32_t frames, uint32_t channels) {
    for (uint32_t done = 0; done < frames && done < CAPTURE_FLOATS; done += PIECE_FRAMES) {
        uint32_t piece = frames - done < PIECE_FRAMES ? frames - done : PIECE_FRAMES;
        if (done + piece > CAPTURE_FLOATS) piece = CAPTURE_FLOATS - done;
        MixDown(samples + static_cast<uint64_t>(done) * channels, piece, channels, Capture + done);
    }
}

void XQAUDIO_XAPO_SIDE_INPUT::Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output, bool enabled) {
    std::memset(Capture, 0, sizeof Capture);
    if (enabled) {
        if (input.Silent != 0) {
            std::memset(input.Buffer, 0, sizeof(float) * input.ValidFrameCount * Channels);
        } else {
            CaptureMixDown(input.Buffer, input.ValidFrameCount, Channels);
        }
    }
    PassThrough(input, output);
}

uint32_t XQAudio_CreateSideInputXapo(XQAUDIO_XAPO_HOLDER* holder) {
    void* block = XQHeap_Allocate(get_global_heap(), sizeof(XQAUDIO_XAPO_SIDE_INPUT), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) {
        holder[0] = nullptr;
        return XQAUDIO_XAPO_E_OUTOFMEMORY;
    }
    auto* capture = new (block) XQAUDIO_XAPO_SIDE_INPUT;
    capture->OwnedByHeap = 1;
    holder[0] = capture;
    return capture->Initialize(nullptr, 0);
}
