#pragma once
// The audio processing objects the engine puts into its voices' effect chains. Every class has a
// registration record (identity, flags, buffer counts), a reference count, and processes one
// input buffer in place into one output buffer of interleaved 32-bit float samples. The classes
// with parameters hand parameter blocks from the setting thread to the processing thread through
// a triple buffer; the processing thread alone applies them.

#include <cstdint>

#include "host/audio/audio.h"
#include "host/audio/parameter_buffer.h"

struct XQAUDIO_GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};

inline constexpr uint32_t XQAUDIO_XAPO_FLAG_CHANNELS_MUST_MATCH = 0x01u;
inline constexpr uint32_t XQAUDIO_XAPO_FLAG_FRAMERATE_MUST_MATCH = 0x02u;
inline constexpr uint32_t XQAUDIO_XAPO_FLAG_BITSPERSAMPLE_MUST_MATCH = 0x04u;
inline constexpr uint32_t XQAUDIO_XAPO_FLAG_BUFFERCOUNT_MUST_MATCH = 0x08u;
inline constexpr uint32_t XQAUDIO_XAPO_FLAG_INPLACE_SUPPORTED = 0x10u;
inline constexpr uint32_t XQAUDIO_XAPO_FLAG_INPLACE_REQUIRED = 0x20u;

struct XQAUDIO_XAPO_REGISTRATION_PROPERTIES {
    XQAUDIO_GUID ClassId;
    const char16_t* FriendlyName;
    const char16_t* CopyrightInfo;
    uint32_t MajorVersion;
    uint32_t MinorVersion;
    uint32_t Flags;
    uint32_t MinInputBufferCount;
    uint32_t MaxInputBufferCount;
    uint32_t MinOutputBufferCount;
    uint32_t MaxOutputBufferCount;
};

// The six classes of processing objects and what they register with.
enum XQAUDIO_XAPO_CLASS : int32_t {
    XQAUDIO_XAPO_CLASS_TRACKPLUG_WRAPPER,
    XQAUDIO_XAPO_CLASS_TIME_DELAY,
    XQAUDIO_XAPO_CLASS_PITCH_CORRECTION,
    XQAUDIO_XAPO_CLASS_MASTERVERB_WRAPPER,
    XQAUDIO_XAPO_CLASS_SIDE_INPUT,
    XQAUDIO_XAPO_CLASS_SPECTRUM_ANALYZER,
    XQAUDIO_XAPO_CLASS_COUNT
};
const XQAUDIO_XAPO_REGISTRATION_PROPERTIES* XQAudio_GetXapoRegistration(XQAUDIO_XAPO_CLASS kind);
// Bytes of the class's parameter block; 0 for a class without parameters.
uint32_t XQAudio_GetXapoParameterBlockSize(XQAUDIO_XAPO_CLASS kind);

// One buffer of a processing call: samples, silent flag and valid frame count.
struct XQAUDIO_XAPO_BUFFER {
    float* Buffer;
    uint8_t Silent;
    uint32_t ValidFrameCount;
};

class XQAUDIO_XAPO : public host::audio::ProcessingObject {
public:
    explicit XQAUDIO_XAPO(XQAUDIO_XAPO_CLASS kind);
    ~XQAUDIO_XAPO() override;
    XQAUDIO_XAPO(const XQAUDIO_XAPO&) = delete;
    XQAUDIO_XAPO& operator=(const XQAUDIO_XAPO&) = delete;

    int32_t AddRef();
    // Destroys an object made by its create function when the count reaches zero.
    int32_t Release();
    const XQAUDIO_XAPO_REGISTRATION_PROPERTIES* GetRegistrationProperties() const { return Registration; }
    // Accepts and ignores its data.
    uint32_t Initialize(const void* /*data*/, uint32_t /*size*/) { return 0; }
    void Reset() {}
    // 32-bit float only; keeps the format (its channel count is what processing uses).
    bool LockForProcess(const host::audio::Format& format, uint32_t maxFrames) override;
    void UnlockForProcess() override { Locked = 0; }
    uint32_t CalcInputFrames(uint32_t frames) const { return frames; }
    uint32_t CalcOutputFrames(uint32_t frames) const { return frames; }

    // One processing call: the input is processed in place (output and input share the buffer).
    virtual void Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output, bool enabled) = 0;
    // A chain of the audio layer calls this; it runs Process with the object's enabled flag.
    void ProcessInPlace(float* samples, uint32_t frames, uint32_t channels, bool* silent) final;
    // Set from any thread; read at the start of each processing call.
    void SetEnabled(bool enabled);

    const XQAUDIO_XAPO_REGISTRATION_PROPERTIES* Registration;
    host::audio::Format LockedFormat{};
    uint32_t Channels = 0;
    uint8_t Locked = 0;
    uint8_t Enabled = 1;
    uint8_t OwnedByHeap = 0;  // made by a create function: Release frees it
    int32_t References = 1;

protected:
    // Copies input to output (they share the buffer: nothing to copy) with the input's flags.
    static void PassThrough(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output);
};

// Objects with a parameter block.
class XQAUDIO_XAPO_PARAMETERS : public XQAUDIO_XAPO {
public:
    explicit XQAUDIO_XAPO_PARAMETERS(XQAUDIO_XAPO_CLASS kind);
    // Setting thread: copies the block into the next buffer and calls OnSetParameters.
    void SetParameters(const void* data, uint32_t size) override;
    // The most recent block.
    void GetParameters(void* data, uint32_t size) override;

protected:
    // Setting thread, after the block was stored. The block reaches processing through
    // BeginProcess; nothing here touches state the processing thread uses.
    virtual void OnSetParameters(const void* /*block*/, uint32_t /*size*/) {}
    // Processing thread: the newest block; *changed when it is new since the last call.
    const void* BeginProcess(bool* changed) { return Parameters.BeginProcess(changed); }
    void EndProcess() {}

    host::audio::ParameterTripleBuffer Parameters;
};

// Creates the object into holder[0] (null on failure); 0 on success, else a failure code.
using XQAUDIO_XAPO_HOLDER = XQAUDIO_XAPO*;
inline constexpr uint32_t XQAUDIO_XAPO_E_OUTOFMEMORY = 0x8007000Eu;
