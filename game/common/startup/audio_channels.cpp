#include "game/common/startup/audio_channels.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/math/random.h"
#include "engine/base/threads/update_list.h"
#include "game/common/cameras/camera_view.h"
#include "game/common/presentation/presentation_audio_channel.h"
#include "gamelib/game/updatelist/game_update_list.h"

namespace {

// The per-frame update as an update-list entry; it measures its own frame step.
class AUDIO_CHANNELS_UPDATE final : public XQUPDATE_LIST_ENTRY {
public:
    void Update() override {
        const auto now = std::chrono::steady_clock::now();
        float dt = 0.0f;
        if (HaveLast) dt = std::chrono::duration<float>(now - Last).count();
        Last = now;
        HaveLast = true;
        AudioChannels_Update(std::max(dt, 0.0f));
    }
    std::chrono::steady_clock::time_point Last{};
    bool HaveLast = false;
};

PRESENTATION_AUDIO_CHANNEL** g_channels = nullptr;
PRESENTATION_AUDIO_ENVELOPE_REQUEST g_deferred;
float (*g_intensitySource)() = nullptr;

AUDIO_CHANNELS_UPDATE& UpdateEntry() {
    static AUDIO_CHANNELS_UPDATE entry;
    return entry;
}

template <typename F>
void ForEachChannel(F&& f) {
    if (g_channels == nullptr) return;
    for (int32_t slot = 0; slot < AUDIO_CHANNEL_COUNT; ++slot) {
        if (g_channels[slot] != nullptr) f(*g_channels[slot]);
    }
}

float Percent(int32_t value) { return static_cast<float>(static_cast<uint8_t>(value)) * 0.01f; }

float Seconds(uint32_t ms) { return static_cast<float>(ms) * 0.001f; }

}  // namespace

void AudioChannels_Install(PRESENTATION_AUDIO_CHANNEL** table) {
    if (table == nullptr) {
        AudioChannels_Uninstall();
        return;
    }
    g_channels = table;
    g_deferred = {};
    ForEachChannel([](PRESENTATION_AUDIO_CHANNEL& c) {
        c.Reset(0, 0);
        c.SetValue(20000.0f);
    });
    UpdateEntry().HaveLast = false;
    GameUpdateList_Add(&UpdateEntry(), 0);
}

void AudioChannels_Uninstall() {
    ForEachChannel([](PRESENTATION_AUDIO_CHANNEL& c) { c.Stop(0); });
    g_channels = nullptr;
    g_deferred = {};
    GameUpdateList_Remove(&UpdateEntry());
}

PRESENTATION_AUDIO_CHANNEL* AudioChannels_Get(int32_t slot) {
    if (g_channels == nullptr || slot < 0 || slot >= AUDIO_CHANNEL_COUNT) return nullptr;
    return g_channels[slot];
}

void AudioChannels_PauseAll() {
    ForEachChannel([](PRESENTATION_AUDIO_CHANNEL& c) { c.Pause(); });
}

void AudioChannels_ResumeAll() {
    ForEachChannel([](PRESENTATION_AUDIO_CHANNEL& c) { c.Resume(); });
}

void AudioChannels_Fade(int32_t slot, int32_t level_percent, uint32_t time_ms) {
    if (PRESENTATION_AUDIO_CHANNEL* c = AudioChannels_Get(slot))
        c->Fade(0, Percent(level_percent), 0, Seconds(time_ms));
}

void AudioChannels_SetRange(int32_t slot, int32_t low_percent, int32_t high_percent) {
    const uint8_t low = static_cast<uint8_t>(low_percent);
    const uint8_t high = static_cast<uint8_t>(high_percent);
    if (high > 100 || high < low) return;
    if (PRESENTATION_AUDIO_CHANNEL* c = AudioChannels_Get(slot)) c->SetRange(Percent(low), Percent(high));
}

void AudioChannels_SetEnvelope(int32_t slot, int32_t intensity_flag, int32_t, int32_t low_percent, int32_t high_percent,
                               uint32_t rise_ms, uint32_t hold_ms, uint32_t release_ms, float intensity_low,
                               float intensity_high) {
    PRESENTATION_AUDIO_CHANNEL* c = AudioChannels_Get(slot);
    if (c == nullptr) return;
    const float low = static_cast<float>(static_cast<int8_t>(low_percent)) * 0.01f;
    const float high = static_cast<float>(static_cast<int8_t>(high_percent)) * 0.01f;

    float level;
    if (intensity_flag != 0) {
        const float lo_i = std::min(intensity_low, intensity_high);
        const float hi_i = std::max(intensity_low, intensity_high);
        float value = g_intensitySource != nullptr ? g_intensitySource() : 0.0f;
        if (std::isnan(value)) value = lo_i;
        value = std::clamp(value, lo_i, hi_i);
        const float span = intensity_high - intensity_low;
        // Equal (or unusable) bounds give no interval to map from: the level stays at the low end.
        level = (span != 0.0f && std::isfinite(span)) ? (value - intensity_low) * (high - low) / span + low : low;
        level = std::clamp(level, std::min(low, high), std::max(low, high));
    } else {
        const float r = XQMath_RandomBitsToUnitFloat(XQRandom_GetGlobal()->Next());
        level = r * (high - low) + low;
    }

    const uint64_t rise = std::max<uint64_t>(rise_ms, 1);
    const uint64_t hold_end = rise + std::max<uint64_t>(hold_ms, 1);
    const uint64_t end = hold_end + std::max<uint64_t>(release_ms, 1);

    c->Driven = 1;
    c->Envelope = {};
    c->Envelope.StageCount = 4;
    c->Envelope.RiseTime = static_cast<float>(rise) * 0.001f;
    c->Envelope.RiseLevel = level;
    c->Envelope.HoldEndTime = static_cast<float>(hold_end) * 0.001f;
    c->Envelope.HoldLevel = level;
    c->Envelope.EndTime = static_cast<float>(end) * 0.001f;
    c->Envelope.Running = 0;
    c->Envelope.Value = c->StartValue;
}

void AudioChannels_SetEnvelopeDeferred(int32_t slot, int32_t intensity_flag, int32_t byte_a, int32_t low_percent,
                                       int32_t high_percent, int32_t on_flag, uint32_t rise_ms, int32_t second_flag,
                                       uint32_t hold_ms, uint32_t release_ms, uint32_t delay_ms, int32_t byte_b,
                                       uint32_t word) {
    if (AudioChannels_Get(slot) == nullptr) return;
    PRESENTATION_AUDIO_ENVELOPE_REQUEST request;
    request.Slot = slot;
    request.IntensityFlag = static_cast<uint8_t>(intensity_flag);
    request.ByteA = static_cast<uint8_t>(byte_a);
    request.MinLevel = Percent(low_percent);
    request.MaxLevel = Percent(high_percent);
    request.OnFlag = static_cast<uint8_t>(on_flag);
    request.RiseSeconds = Seconds(rise_ms);
    request.SecondFlag = static_cast<uint8_t>(second_flag);
    request.HoldSeconds = Seconds(hold_ms);
    request.ReleaseSeconds = Seconds(release_ms);
    request.DelaySeconds = Seconds(delay_ms);
    request.ByteB = static_cast<uint8_t>(byte_b);
    request.Word = word;
    if (delay_ms == 0) {
        AudioChannels_ApplyEnvelope(request);
        return;
    }
    g_deferred = request;
}

void AudioChannels_ApplyEnvelope(const PRESENTATION_AUDIO_ENVELOPE_REQUEST& request) {
    if (PRESENTATION_AUDIO_CHANNEL* c = AudioChannels_Get(request.Slot)) c->ApplyEnvelope(request);
}

const PRESENTATION_AUDIO_ENVELOPE_REQUEST& AudioChannels_GetDeferred() { return g_deferred; }

void AudioChannels_Update(float dt) {
    if (CameraSystem_GetFirstStateFlag() != 0) return;
    ForEachChannel([dt](PRESENTATION_AUDIO_CHANNEL& c) {
        if (!c.IsActive()) return;
        c.Update(dt);
        c.RecordedValue = 0.0f;
    });
    if (g_deferred.DelaySeconds > 0.0f) {
        g_deferred.DelaySeconds -= dt;
        if (g_deferred.DelaySeconds <= 0.0f) {
            const PRESENTATION_AUDIO_ENVELOPE_REQUEST request = g_deferred;
            g_deferred = {};
            AudioChannels_ApplyEnvelope(request);
        }
    }
}

void AudioChannels_SetIntensitySource(float (*source)()) { g_intensitySource = source; }
