#include "engine/audio/waveform.h"

#include <atomic>
#include <new>

#include "engine/audio/audio_global.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/heap/heap.h"
#include "engine/base/threads/critical_section.h"
#include "host/audio/audio.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("xqaudio_waveform");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kEnded = XQHash_Const8("ENDED");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");
constexpr uint32_t kInvalid = XQHash_Const8("INVALID_ARGUMENT");
constexpr uint32_t kNotReady = XQHash_Const8("NOT_READY");

// Completes the packet when it is still in use (and, for a serial other than 0, still that one).
void Complete(XQWAVEFORM* waveform, XQWAVEFORM::PACKET* packet, uint32_t word, uintptr_t serial);
}  // namespace

// The host side: the source voice and the callback that hears its buffers end.
struct XQWAVEFORM::IMPL final : host::audio::VoiceCallback {
    // The buffer's context is its packet's serial number, so that a late report about a flushed
    // packet cannot complete a newer one in the same slot.
    void OnBufferEnd(void* context) override {
        const auto serial = reinterpret_cast<uintptr_t>(context);
        for (PACKET& packet : Owner->Packets) Complete(Owner, &packet, Ending != 0 ? kEnded : kSuccess, serial);
    }
    XQWAVEFORM* Owner = nullptr;
    host::audio::SourceVoice* Voice = nullptr;
    uintptr_t NextSerial = 1;
    XQCRITICAL_SECTION Lock = XQCRITICAL_SECTION_STATIC_INIT;  // guards the packet slots
    std::atomic<uint8_t> Ending{0};
};

namespace {
void Complete(XQWAVEFORM* waveform, XQWAVEFORM::PACKET* packet, uint32_t word, uintptr_t serial) {
    XQWAVEFORM::COMPLETION callback;
    XQWAVEFORM::BUFFER_DONE done;
    void* argument;
    {
        XQCRITICAL_SECTION_SCOPE scope(&waveform->Impl->Lock);
        if (packet->InUse == 0 || (serial != 0 && packet->Serial != serial)) return;
        callback = packet->Callback;
        done = packet->Done;
        argument = packet->Argument;
        packet->InUse = 0;
        packet->Serial = 0;
    }
    if (callback != nullptr) callback(word, waveform, argument);
    if (done != nullptr) done(argument);
}

void LogUnsupported(const char* function) {
    XQLog_Print("xqaudio_waveform", function, __LINE__, "XQAUDIO", u"unsupported format!", nullptr);
}

void Queue(XQWAVEFORM* waveform, uint32_t* result, const void* data, uint64_t length, XQWAVEFORM::COMPLETION callback,
           XQWAVEFORM::BUFFER_DONE done, void* argument) {
    uint32_t ignored = 0;
    if (result == nullptr) result = &ignored;
    if (waveform == nullptr || waveform->Impl == nullptr || waveform->Impl->Voice == nullptr) {
        *result = kNotReady;
        return;
    }
    if (data == nullptr || length == 0 || length > 0xFFFFFFFFu || length % waveform->FrameBytes != 0) {
        *result = kInvalid;
        return;
    }
    XQWAVEFORM::PACKET* packet = nullptr;
    {
        XQCRITICAL_SECTION_SCOPE scope(&waveform->Impl->Lock);
        for (XQWAVEFORM::PACKET& slot : waveform->Packets) {
            if (slot.InUse == 0) {
                packet = &slot;
                break;
            }
        }
        if (packet == nullptr) {
            *result = kOutOfMemory;
            return;
        }
        *packet = XQWAVEFORM::PACKET{waveform->Impl->NextSerial++, callback, done, argument, 1};
    }
    host::audio::Buffer buffer{static_cast<const uint8_t*>(data), static_cast<uint32_t>(length),
                               reinterpret_cast<void*>(packet->Serial)};
    if (!waveform->Impl->Voice->SubmitSourceBuffer(buffer)) {
        XQCRITICAL_SECTION_SCOPE scope(&waveform->Impl->Lock);
        packet->InUse = 0;
        packet->Serial = 0;
        *result = kInvalid;
        return;
    }
    *result = kSuccess;
}
}  // namespace

XQWAVEFORM* XQAudio_CreateWaveformEffect(XQAUDIO_GLOBAL* engine, uint32_t waveformId, const XQAUDIO_FORMAT* format,
                                         uint32_t /*flags*/) {
    if (engine == nullptr) engine = XQAUDIO_GLOBAL::Get();
    if (format == nullptr || format->Codec != XQAUDIO_CODEC_PCM16 || format->BitsPerSample != 16 ||
        format->Channels == 0 || format->Channels > 8 || format->SampleRate < 1000 || format->SampleRate > 200000) {
        LogUnsupported("XQAudio_CreateWaveformEffect");
        return nullptr;
    }
    if (!engine->IsOpen()) return nullptr;
    void* block = XQHeap_Allocate(XQAudio_GetHeap(), sizeof(XQWAVEFORM), 16, 0, kFileHash, __LINE__, 0);
    void* implBlock = XQHeap_Allocate(XQAudio_GetHeap(), sizeof(XQWAVEFORM::IMPL), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr || implBlock == nullptr) {
        XQHeap_Free(block);
        XQHeap_Free(implBlock);
        return nullptr;
    }
    auto* waveform = new (block) XQWAVEFORM;
    waveform->Impl = new (implBlock) XQWAVEFORM::IMPL;
    waveform->Impl->Owner = waveform;
    waveform->Engine = engine;
    waveform->Id = waveformId;
    waveform->SampleRate = format->SampleRate;
    waveform->FrameBytes = 2u * format->Channels;
    host::audio::Format hostFormat{format->SampleRate, format->Channels, 16, false};
    waveform->Impl->Voice = engine->Host->CreateSourceVoice(hostFormat, waveform->Impl);
    if (waveform->Impl->Voice == nullptr) {
        waveform->Release();
        return nullptr;
    }
    XQAUDIO_BUS* master = XQAUDIO_GLOBAL::FindBus(engine, XQAUDIO_MASTER);
    if (master != nullptr) waveform->SetOutput(master);
    return waveform;
}

void XQWAVEFORM::SetRunState(int running) {
    const int wanted = running != 0 ? 1 : 0;
    if (wanted == Running || Impl->Voice == nullptr) return;
    Running = wanted;
    if (wanted != 0) {
        Impl->Voice->Start();
    } else {
        Impl->Voice->Stop();
    }
}

float XQWAVEFORM::GetPlayPosition() const {
    if (Impl->Voice == nullptr || SampleRate == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(Impl->Voice->GetState().SamplesPlayed) / SampleRate);
}

void XQWAVEFORM::Submit(uint32_t* result, const void* data, uint64_t length, uint32_t /*begin*/, uint32_t /*count*/,
                        COMPLETION callback, void* argument) {
    Queue(this, result, data, length, callback, nullptr, argument);
}

void XQAudio_QueueBuffer(XQWAVEFORM* waveform, uint32_t* result, const void* data, uint64_t length, uint32_t /*begin*/,
                         uint32_t /*count*/, XQWAVEFORM::BUFFER_DONE done, void* context) {
    Queue(waveform, result, data, length, nullptr, done, context);
}

void XQWAVEFORM::Flush() {
    if (Impl->Voice == nullptr) return;
    Impl->Ending = 1;
    Impl->Voice->FlushSourceBuffers();
    // The device back end reports flushed buffers on its next pass; end the rest here.
    for (PACKET& packet : Packets) Complete(this, &packet, kEnded, 0);
    Impl->Ending = 0;
}

void XQWAVEFORM::SetVolume(float volume) {
    if (Impl->Voice != nullptr) Impl->Voice->SetVolume(volume);
}

void XQWAVEFORM::SetOutput(XQAUDIO_BUS* bus) {
    if (Impl->Voice != nullptr && bus != nullptr && bus->Voice != nullptr) Impl->Voice->SetOutput(bus->Voice);
}

int32_t XQWAVEFORM::PacketsInFlight() const {
    XQCRITICAL_SECTION_SCOPE scope(&Impl->Lock);
    int32_t count = 0;
    for (const PACKET& packet : Packets) count += packet.InUse;
    return count;
}

void XQWAVEFORM::Release() {
    if (Impl != nullptr) {
        Impl->Ending = 1;
        if (Impl->Voice != nullptr) {
            Impl->Voice->Stop();
            // Once destroyed the host voice calls back no more; what it still held ends here.
            Impl->Voice->Destroy();
            Impl->Voice = nullptr;
        }
        for (PACKET& packet : Packets) Complete(this, &packet, kEnded, 0);
        Impl->~IMPL();
        XQHeap_Free(Impl);
        Impl = nullptr;
    }
    this->~XQWAVEFORM();
    XQHeap_Free(this);
}
