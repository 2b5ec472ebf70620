#pragma once
// A voice: what game code plays a waveform through, on a bus, at a volume.

#include <cstdint>

class XQAUDIO_GLOBAL;
class XQAUDIO_BUS;
class XQWAVEFORM;

class XQAUDIO_VOICE {
public:
    // The bus may be null (the master). The trailing flags and settings are kept for callers that
    // pass them; the voice plays at volume 1 until told otherwise.
    XQAUDIO_VOICE(XQAUDIO_GLOBAL* engine, uint32_t kindHash, int32_t flag, uint32_t channels, XQAUDIO_BUS* bus,
                  int32_t flag2 = 1, float setting0 = 0.0f, float setting1 = 0.0f);
    ~XQAUDIO_VOICE();
    XQAUDIO_VOICE(const XQAUDIO_VOICE&) = delete;
    XQAUDIO_VOICE& operator=(const XQAUDIO_VOICE&) = delete;

    // Attaches the waveform (not owned), sends it to the voice's bus at the voice's volume.
    void SetWaveform(XQWAVEFORM* waveform);
    void SetVolume(float volume);

    XQAUDIO_GLOBAL* Engine;
    uint32_t KindHash;
    uint32_t Channels;
    XQAUDIO_BUS* Bus;
    XQWAVEFORM* Waveform = nullptr;
    float Volume = 1.0f;
};

// Creates a voice on the audio heap; XQAUDIO_VOICE_Release hands it back.
XQAUDIO_VOICE* XQAudio_CreateVoice(XQAUDIO_GLOBAL* engine, uint32_t kindHash, uint32_t channels, XQAUDIO_BUS* bus);
void XQAUDIO_VOICE_Release(XQAUDIO_VOICE* voice);
