#pragma once
// A presentation audio channel: one of the nine sound layers a match presentation drives (crowd
// beds, music stingers and the like) whose loudness follows an envelope. The presentation creates
// the channels and owns what each plays; the channel table of the start-up unit drives them through
// the operations below. This base keeps the envelope record and the last value of every operation,
// which is all the table relies on; the presentation's channels derive from it and play the sound.

#include <cstdint>

// A channel's envelope: rise to a level, hold it, fall away. Times in seconds from the start.
struct PRESENTATION_AUDIO_ENVELOPE {
    int32_t StageCount = 0;
    float RiseTime = 0.0f;  // first point: the level is reached
    float RiseLevel = 0.0f;
    float HoldEndTime = 0.0f;  // second point: the level is left
    float HoldLevel = 0.0f;
    float EndTime = 0.0f;  // the level has fallen away
    int32_t Running = 0;
    float Value = 0.0f;  // the current value
};

// An envelope handed to a channel's envelope routine, immediately or after a delay. Levels are
// 0..1, times in seconds; the byte and word arguments pass through to the channel.
struct PRESENTATION_AUDIO_ENVELOPE_REQUEST {
    int32_t Slot = 0;
    uint8_t IntensityFlag = 0;
    uint8_t ByteA = 0;
    float MinLevel = 0.0f;
    float MaxLevel = 0.0f;
    uint8_t OnFlag = 0;
    float RiseSeconds = 0.0f;
    uint8_t SecondFlag = 0;
    float HoldSeconds = 0.0f;
    float ReleaseSeconds = 0.0f;
    float DelaySeconds = 0.0f;  // 0 = none
    uint8_t ByteB = 0;
    uint32_t Word = 0;
};

class PRESENTATION_AUDIO_CHANNEL {
public:
    virtual ~PRESENTATION_AUDIO_CHANNEL() = default;

    virtual void Reset(int32_t a, int32_t b);
    virtual void SetValue(float value);
    virtual void Stop(int32_t mode);
    virtual void Pause();
    virtual void Resume();
    // Moves the level to `level` over `seconds`.
    virtual void Fade(int32_t a, float level, int32_t b, float seconds);
    virtual void SetRange(float low, float high);
    virtual void Update(float dt);
    virtual bool IsActive() const;
    // The presentation's envelope routine for this channel.
    virtual void ApplyEnvelope(const PRESENTATION_AUDIO_ENVELOPE_REQUEST& request);

    PRESENTATION_AUDIO_ENVELOPE Envelope;
    int32_t Driven = 0;          // set once an envelope drives the channel
    float StartValue = 0.0f;     // the value an envelope starts from
    float RecordedValue = 0.0f;  // the value the per-frame recording last took

    // What the operations were last given.
    int32_t Paused = 0;
    int32_t Stopped = 0;
    float Value = 0.0f;
    float FadeLevel = 0.0f;
    float FadeSeconds = 0.0f;
    float RangeLow = 0.0f;
    float RangeHigh = 1.0f;
    float Elapsed = 0.0f;  // time advanced by Update
    PRESENTATION_AUDIO_ENVELOPE_REQUEST LastRequest;
    int32_t RequestCount = 0;
};
