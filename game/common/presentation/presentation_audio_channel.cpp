#include "game/common/presentation/presentation_audio_channel.h"

void PRESENTATION_AUDIO_CHANNEL::Reset(int32_t, int32_t) {
    Envelope = {};
    Driven = 0;
    Paused = 0;
    Stopped = 0;
    Elapsed = 0.0f;
}

void PRESENTATION_AUDIO_CHANNEL::SetValue(float value) { Value = value; }

void PRESENTATION_AUDIO_CHANNEL::Stop(int32_t) {
    Stopped = 1;
    Envelope.Running = 0;
}

void PRESENTATION_AUDIO_CHANNEL::Pause() { Paused = 1; }

void PRESENTATION_AUDIO_CHANNEL::Resume() { Paused = 0; }

void PRESENTATION_AUDIO_CHANNEL::Fade(int32_t, float level, int32_t, float seconds) {
    FadeLevel = level;
    FadeSeconds = seconds;
}

void PRESENTATION_AUDIO_CHANNEL::SetRange(float low, float high) {
    RangeLow = low;
    RangeHigh = high;
}

void PRESENTATION_AUDIO_CHANNEL::Update(float dt) {
    if (Paused == 0) Elapsed += dt;
}

bool PRESENTATION_AUDIO_CHANNEL::IsActive() const { return Stopped == 0; }

void PRESENTATION_AUDIO_CHANNEL::ApplyEnvelope(const PRESENTATION_AUDIO_ENVELOPE_REQUEST& request) {
    LastRequest = request;
    ++RequestCount;
}
