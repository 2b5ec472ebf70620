#pragma once
// Waveforms: a source of samples played from caller memory through a host source voice. Only
// 16-bit PCM is played; other codecs are refused. Up to 8 packets may be in flight; each packet's
// completion callback hears "SUCCESS" when it played out and "ENDED" when playback ended first
// (the waveform was released or its packets flushed).

#include <cstddef>
#include <cstdint>

class XQAUDIO_GLOBAL;
class XQAUDIO_BUS;

inline constexpr uint32_t XQAUDIO_CODEC_PCM16 = 0x063543BDu;

// The format record a waveform is created with.
struct XQAUDIO_FORMAT {
    uint32_t Codec = XQAUDIO_CODEC_PCM16;
    uint32_t SampleRate = 48000;
    uint16_t Channels = 1;
    uint16_t BitsPerSample = 16;
};

class XQWAVEFORM {
public:
    static constexpr int32_t MAX_PACKETS = 8;
    using COMPLETION = void (*)(uint32_t completion, XQWAVEFORM* waveform, void* argument);
    using BUFFER_DONE = void (*)(void* context);

    // Starts (1) or pauses (0) playback when that differs from the current state.
    void SetRunState(int running);
    int GetRunState() const { return Running; }
    // Seconds played since creation.
    float GetPlayPosition() const;
    // Queues `length` bytes (whole frames) that play from the caller's memory. *result: "SUCCESS",
    // "OUT_OF_MEMORY" with 8 packets in flight, "INVALID_ARGUMENT" for empty or partial frames.
    void Submit(uint32_t* result, const void* data, uint64_t length, uint32_t begin, uint32_t count,
                COMPLETION callback, void* argument);
    // Ends every queued packet ("ENDED").
    void Flush();
    void SetVolume(float volume);
    // Sends the waveform's output to the bus.
    void SetOutput(XQAUDIO_BUS* bus);
    int32_t PacketsInFlight() const;
    // Stops playback, ends the packets still queued with "ENDED" and frees the waveform.
    void Release();

    struct PACKET {
        uintptr_t Serial;  // 0 when free
        COMPLETION Callback;
        BUFFER_DONE Done;
        void* Argument;
        uint8_t InUse;
    };
    struct IMPL;
    IMPL* Impl = nullptr;
    XQAUDIO_GLOBAL* Engine = nullptr;
    uint32_t Id = 0;
    uint32_t SampleRate = 0;
    uint32_t FrameBytes = 0;
    int Running = 0;
    PACKET Packets[MAX_PACKETS] = {};
};

// A waveform for the format's codec, or null ("unsupported format!" logged) for anything but
// 16-bit PCM of 1 to 8 channels; null also when the engine is not open. A null engine is the global.
XQWAVEFORM* XQAudio_CreateWaveformEffect(XQAUDIO_GLOBAL* engine, uint32_t waveformId, const XQAUDIO_FORMAT* format,
                                         uint32_t flags);
// Queues a PCM buffer; `done` later receives `context`, whether it played out or was ended.
void XQAudio_QueueBuffer(XQWAVEFORM* waveform, uint32_t* result, const void* data, uint64_t length, uint32_t begin,
                         uint32_t count, XQWAVEFORM::BUFFER_DONE done, void* context);
