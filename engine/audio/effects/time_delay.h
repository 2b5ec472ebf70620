#pragma once
// Time delay: delays a voice of up to 8 channels by 0 to 500 ms (48 kHz). The delay in
// milliseconds is the parameter block (one float); the processing thread applies a new block at
// the start of its next call. While a delay is set, the delayed tail keeps playing after the input
// falls silent.

#include "engine/audio/effects/xapo.h"

class XQAUDIO_XAPO_TIME_DELAY final : public XQAUDIO_XAPO_PARAMETERS {
public:
    static constexpr uint32_t MAX_DELAY_FRAMES = 24000;  // 500 ms
    static constexpr uint32_t RING_FRAMES = MAX_DELAY_FRAMES + 1;
    static constexpr uint32_t MAX_CHANNELS = 8;

    XQAUDIO_XAPO_TIME_DELAY();
    ~XQAUDIO_XAPO_TIME_DELAY() override;

    void Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output, bool enabled) override;
    // Processing thread: takes the block's delay (clamped to 0-500 ms; not a number is 0) and
    // places the read index that far behind the write index.
    void SetDelay(const float* block);
    void ProcessDelayLine(float* samples, uint32_t frames, uint32_t channels);

    float* Ring = nullptr;  // RING_FRAMES rows of MAX_CHANNELS floats; rows hold `channels` floats
    uint32_t WriteIndex = 0;
    uint32_t ReadIndex = 0;
    uint32_t DelayFrames = 0;
    uint32_t TailFrames = 0;  // delayed frames still to come out after the input fell silent
};

uint32_t XQAudio_CreateTimeDelayXapo(XQAUDIO_XAPO_HOLDER* holder);
