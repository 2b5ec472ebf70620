#include "engine/audio/voice.h"

#include <new>

#include "engine/audio/audio_global.h"
#include "engine/audio/waveform.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("xqaudio_voice");
}

XQAUDIO_VOICE::XQAUDIO_VOICE(XQAUDIO_GLOBAL* engine, uint32_t kindHash, int32_t /*flag*/, uint32_t channels,
                             XQAUDIO_BUS* bus, int32_t /*flag2*/, float /*setting0*/, float /*setting1*/)
    : Engine(engine != nullptr ? engine : XQAUDIO_GLOBAL::Get()), KindHash(kindHash), Channels(channels), Bus(bus) {}

XQAUDIO_VOICE::~XQAUDIO_VOICE() = default;

void XQAUDIO_VOICE::SetWaveform(XQWAVEFORM* waveform) {
    Waveform = waveform;
    if (waveform == nullptr) return;
    XQAUDIO_BUS* bus = Bus != nullptr ? Bus : XQAUDIO_GLOBAL::FindBus(Engine, XQAUDIO_MASTER);
    if (bus != nullptr) bus->AddVoice(this);
    waveform->SetVolume(Volume);
}

void XQAUDIO_VOICE::SetVolume(float volume) {
    Volume = volume;
    if (Waveform != nullptr) Waveform->SetVolume(volume);
}

void XQAUDIO_BUS::AddVoice(XQAUDIO_VOICE* voice) {
    if (voice != nullptr && voice->Waveform != nullptr) voice->Waveform->SetOutput(this);
}

XQAUDIO_VOICE* XQAudio_CreateVoice(XQAUDIO_GLOBAL* engine, uint32_t kindHash, uint32_t channels, XQAUDIO_BUS* bus) {
    void* block = XQHeap_Allocate(XQAudio_GetHeap(), sizeof(XQAUDIO_VOICE), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) return nullptr;
    return new (block) XQAUDIO_VOICE(engine, kindHash, 1, channels, bus, 1, 0.0f, 0.0f);
}

void XQAUDIO_VOICE_Release(XQAUDIO_VOICE* voice) {
    if (voice == nullptr) return;
    voice->~XQAUDIO_VOICE();
    XQHeap_Free(voice);
}
