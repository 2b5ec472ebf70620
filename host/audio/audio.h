#pragma once
// The audio layer: an engine with a mastering voice, submix voices and source voices, each voice
// with a chain of processing objects that work on interleaved 32-bit float samples in place. The
// device back end runs on FAudio; when no audio device opens the engine runs silent (a null output
// that still consumes buffers in real time), and the recording back end mixes on demand and keeps
// every sample it produced, for tests. The engine processes in quanta of 10 ms at 48 kHz.

#include <cstdint>
#include <memory>

namespace host::audio {

inline constexpr uint32_t kSampleRate = 48000;
inline constexpr uint32_t kQuantumFrames = 480;

// Sample layout of a voice's input: 16-bit integer or 32-bit float PCM, interleaved.
struct Format {
    uint32_t SampleRate = kSampleRate;
    uint16_t Channels = 2;
    uint16_t BitsPerSample = 16;
    bool Float = false;
    uint32_t BlockAlign() const { return static_cast<uint32_t>(Channels) * (BitsPerSample / 8u); }
};

// One object of a voice's effect chain. The engine locks it for a format (32-bit float, the voice's
// channel count, 48 kHz) before the first pass and calls ProcessInPlace on the processing thread with the
// voice's samples, which it changes in place. `silent` says on entry whether the input is silence
// and on return whether the output is.
class ProcessingObject {
public:
    virtual ~ProcessingObject() = default;
    // False refuses the format; the chain is then not attached.
    virtual bool LockForProcess(const Format& format, uint32_t maxFrames) = 0;
    virtual void UnlockForProcess() {}
    virtual void ProcessInPlace(float* samples, uint32_t frames, uint32_t channels, bool* silent) = 0;
    // Parameter block transfer from the setting thread (see ParameterTripleBuffer).
    virtual void SetParameters(const void* /*data*/, uint32_t /*size*/) {}
    virtual void GetParameters(void* /*data*/, uint32_t /*size*/) {}
};

// Calls from the processing thread about a source voice's buffers.
class VoiceCallback {
public:
    virtual ~VoiceCallback() = default;
    // The buffer was played out or flushed; its memory may be reused.
    virtual void OnBufferEnd(void* /*context*/) {}
};

// A buffer of samples played from the caller's memory, which must stay valid until OnBufferEnd.
struct Buffer {
    const uint8_t* Data = nullptr;
    uint32_t Bytes = 0;
    void* Context = nullptr;
};

struct VoiceState {
    uint32_t BuffersQueued = 0;
    uint64_t SamplesPlayed = 0;  // frames since the voice was created
};

class Voice {
public:
    virtual ~Voice() = default;
    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() const = 0;
    virtual uint32_t Channels() const = 0;
    // Replaces the effect chain (objects are not owned and must outlive the voice or the next
    // chain); count 0 removes it. False when an object refuses the format.
    virtual bool SetEffectChain(ProcessingObject* const* objects, uint32_t count) = 0;
    // Sends the voice's output to `target` (a submix or the mastering voice).
    virtual bool SetOutput(Voice* target) = 0;
    // Destroys the voice; buffers still queued get no OnBufferEnd. Voices sending to a destroyed
    // submix are left without output (silent) until given another.
    virtual void Destroy() = 0;
};

class SourceVoice : public Voice {
public:
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Ends every queued buffer; each gets its OnBufferEnd (on the device back end, at the next pass).
    virtual void FlushSourceBuffers() = 0;
    // False when the buffer is empty or not a whole number of frames.
    virtual bool SubmitSourceBuffer(const Buffer& buffer) = 0;
    virtual VoiceState GetState() const = 0;
};

enum class Backend : uint8_t {
    Device,     // FAudio on SDL2 audio; the null output when no device opens
    Recording,  // software mixer run by RenderQuanta, keeping every sample of the mastering voice
    Null,       // software mixer paced by a thread, output discarded
};

class Engine {
public:
    virtual ~Engine() = default;
    // The mastering voice, created with the engine (stereo, 48 kHz).
    virtual Voice* Master() = 0;
    virtual Voice* CreateSubmixVoice(uint32_t channels) = 0;
    // Null for an unsupported format (channels 1-8, 16-bit integer or 32-bit float).
    virtual SourceVoice* CreateSourceVoice(const Format& format, VoiceCallback* callback) = 0;
    virtual void StartEngine() = 0;
    virtual void StopEngine() = 0;
    virtual Backend Kind() const = 0;

    // Recording back end only: mixes `quanta` passes and appends them to the recording; false on
    // other back ends or while the engine is stopped.
    virtual bool RenderQuanta(uint32_t /*quanta*/) { return false; }
    // Recording back end only: the mastering voice's interleaved output so far (else null, 0).
    virtual const float* Recorded(uint64_t* sampleCount) const {
        *sampleCount = 0;
        return nullptr;
    }
};

// Creates an engine and its mastering voice, started. A device back end that cannot open an
// audio device (or FAudio failing) returns the null output instead and logs that once per process.
std::unique_ptr<Engine> CreateEngine(Backend backend);

// Where the layer's few lines go (stderr until set).
using LogSink = void (*)(const char* line);
void SetLogSink(LogSink sink);

}  // namespace host::audio
