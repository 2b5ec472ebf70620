#pragma once
// Side-input capture: passes audio through unchanged and keeps a mono mix-down of the last call
// in its capture buffer, which a channel strip reads as its side-chain signal.

#include "engine/audio/effects/xapo.h"

class XQAUDIO_XAPO_SIDE_INPUT final : public XQAUDIO_XAPO {
public:
    static constexpr uint32_t CAPTURE_FLOATS = 960;
    static constexpr uint32_t PIECE_FRAMES = 480;

    XQAUDIO_XAPO_SIDE_INPUT() : XQAUDIO_XAPO(XQAUDIO_XAPO_CLASS_SIDE_INPUT) {}

    void Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output, bool enabled) override;
    // Mixes the call down into the capture buffer in pieces of 480 frames, as many as the buffer
    // holds: one sample per frame, the mean of the channels (1 to 8 channels; zeros beyond 8).
    void CaptureMixDown(const float* samples, uint32_t frames, uint32_t channels);
    const float* GetCaptureBuffer() const { return Capture; }

    float Capture[CAPTURE_FLOATS] = {};
};

uint32_t XQAudio_CreateSideInputXapo(XQAUDIO_XAPO_HOLDER* holder);
