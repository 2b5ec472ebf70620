#pragma once
// The DSP kit the two wrapper effects process through: a channel strip (ten-band equaliser, gate,
// two compressors, limiter; 103 parameters) and a reverb (27 parameters). An effect is made with
// the C++ allocator's placement into a block of the kit's memory hooks, configured once through
// CreateEffect (which may refuse the configuration, after which Process does nothing), set up by
// parameter index (values are clamped to the parameter's range; a change runs the parameter's
// callback) and processes planar 32-bit float buffers.

#include <cstdint>

struct XQAUDIO_KIT_CONFIG {
    float SampleRate = 48000.0f;
    int32_t InputChannels = 2;
    int32_t SideChain = 0;
    int32_t OutputChannels = 2;
};

using XQAUDIO_KIT_ALLOCATE = void* (*)(uint64_t bytes);
using XQAUDIO_KIT_FREE = void (*)(void* block);
// Both hook pairs of the kit are process-wide: whoever sets them last decides for every effect.
void XQAudioKit_SetMemoryHooks(XQAUDIO_KIT_ALLOCATE allocate, XQAUDIO_KIT_FREE free, XQAUDIO_KIT_ALLOCATE allocate2,
                               XQAUDIO_KIT_FREE free2);
XQAUDIO_KIT_ALLOCATE XQAudioKit_GetAllocateHook();
// Through the hooks (the C allocator until hooks are set).
void* XQAudioKit_Allocate(uint64_t bytes);
void XQAudioKit_Free(void* block);

class XQAUDIO_KIT_EFFECT;

struct XQAUDIO_KIT_PARAMETER {
    const char* Name;
    float Minimum;
    float Maximum;
    float Value;
    void (*Changed)(XQAUDIO_KIT_EFFECT* effect, int32_t index);
    XQAUDIO_KIT_EFFECT* Owner;
    int32_t Index;

    // Clamps into the range; stores and runs the change callback only when the value changed.
    void SetValue(float value);
};

class XQAUDIO_KIT_EFFECT {
public:
    XQAUDIO_KIT_EFFECT(XQAUDIO_KIT_PARAMETER* parameters, int32_t count);
    virtual ~XQAUDIO_KIT_EFFECT();
    XQAUDIO_KIT_EFFECT(const XQAUDIO_KIT_EFFECT&) = delete;
    XQAUDIO_KIT_EFFECT& operator=(const XQAUDIO_KIT_EFFECT&) = delete;

    // Accepts or refuses the configuration; true when accepted (and the effect then processes).
    virtual bool CreateEffect(const XQAUDIO_KIT_CONFIG& config) = 0;
    // The parameter of that index, or null outside the effect's parameters.
    XQAUDIO_KIT_PARAMETER* GetParameter(int32_t index);
    virtual void SetSideChain(bool on) { SideChainOn = on; }
    // inputs: one pointer per input channel (the channel strip reads one more: the side chain,
    // possibly null); outputs: one per output channel.
    virtual void Process(const float* const* inputs, float* const* outputs, uint32_t frames) = 0;

    XQAUDIO_KIT_PARAMETER* Parameters;
    int32_t ParameterCount;
    XQAUDIO_KIT_CONFIG Config{};
    const float* LastSideChain = nullptr;  // the entry after the channels in the last call's inputs
    bool Ready = false;
    bool SideChainOn = false;
};

// Creates the kit's effects in blocks of the kit's memory hooks; null when the allocation fails.
XQAUDIO_KIT_EFFECT* XQAudioKit_CreateChannelStrip();
XQAUDIO_KIT_EFFECT* XQAudioKit_CreateReverb();
// Deletes an effect of the kit (through its virtual destructor) and frees its block.
void XQAudioKit_Delete(XQAUDIO_KIT_EFFECT* effect);

inline constexpr int32_t XQAUDIO_KIT_CHANNEL_STRIP_PARAMETERS = 103;
inline constexpr int32_t XQAUDIO_KIT_REVERB_PARAMETERS = 27;
