#pragma once
// The table of the nine presentation audio channels and the operations the presentation, the
// director and the cameras use on them: envelopes now or after a delay, fades, level ranges, pause,
// resume and the per-frame update. A slot outside 0..8, or one without a channel, makes every
// operation do nothing. Main thread only.

#include <cstdint>

class PRESENTATION_AUDIO_CHANNEL;
struct PRESENTATION_AUDIO_ENVELOPE_REQUEST;

inline constexpr int32_t AUDIO_CHANNEL_COUNT = 9;

// Takes the presentation's table of nine channel pointers (entries may be null): resets every
// channel, sets its value to 20000, drops any deferred envelope and registers the per-frame update.
// The table must outlive the installation. A null table uninstalls.
void AudioChannels_Install(PRESENTATION_AUDIO_CHANNEL** table);
// Stops every channel, forgets the table and the deferred envelope, unregisters the update.
void AudioChannels_Uninstall();
// The channel of a slot, or null.
PRESENTATION_AUDIO_CHANNEL* AudioChannels_Get(int32_t slot);

void AudioChannels_PauseAll();
void AudioChannels_ResumeAll();
// Fades a channel to `level_percent` over `time_ms`.
void AudioChannels_Fade(int32_t slot, int32_t level_percent, uint32_t time_ms);
// Sets a channel's level range; ignored unless low <= high <= 100.
void AudioChannels_SetRange(int32_t slot, int32_t low_percent, int32_t high_percent);

// Starts an envelope: rise to a level within [low, high] percent, hold it, release it (a time of 0
// counts as 1 ms). The level follows the game's intensity, mapped from [intensity_low,
// intensity_high] onto the range, when `intensity_flag` is set, else it is drawn at random.
void AudioChannels_SetEnvelope(int32_t slot, int32_t intensity_flag, int32_t unused, int32_t low_percent,
                               int32_t high_percent, uint32_t rise_ms, uint32_t hold_ms, uint32_t release_ms,
                               float intensity_low, float intensity_high);
// Hands an envelope to the channel's envelope routine, at once with a delay of 0, else after
// `delay_ms` of per-frame updates. One envelope waits at a time: a new one replaces it.
void AudioChannels_SetEnvelopeDeferred(int32_t slot, int32_t intensity_flag, int32_t byte_a, int32_t low_percent,
                                       int32_t high_percent, int32_t on_flag, uint32_t rise_ms, int32_t second_flag,
                                       uint32_t hold_ms, uint32_t release_ms, uint32_t delay_ms, int32_t byte_b,
                                       uint32_t word);
// The envelope routine: the request's channel applies it.
void AudioChannels_ApplyEnvelope(const PRESENTATION_AUDIO_ENVELOPE_REQUEST& request);
// The pending deferred envelope (delay 0 when none).
const PRESENTATION_AUDIO_ENVELOPE_REQUEST& AudioChannels_GetDeferred();

// One frame: nothing while the camera system's first state flag is set; otherwise updates every
// active channel and counts down the deferred envelope, applying it once its delay has run out.
void AudioChannels_Update(float dt);

// Where intensity-driven envelopes read the game's intensity (about -100..100); 0 without a source.
void AudioChannels_SetIntensitySource(float (*source)());
