#pragma once
// The two effects that process through the DSP kit: the channel strip wrapper (parameter block of
// 416 bytes: 102 words and a side-chain pointer) and the reverb wrapper (100 bytes: 25 words).
// The kit effect is made on the first processing call; the block is handed to the kit by the
// processing thread only, at the start of every call once the kit exists.

#include "engine/audio/effects/kit/kit.h"
#include "engine/audio/effects/xapo.h"

class XQAUDIO_XAPO_KIT_WRAPPER : public XQAUDIO_XAPO_PARAMETERS {
public:
    explicit XQAUDIO_XAPO_KIT_WRAPPER(XQAUDIO_XAPO_CLASS kind);
    ~XQAUDIO_XAPO_KIT_WRAPPER() override;

    // Also sizes the planar working buffers for calls of up to `maxFrames` (longer calls are
    // processed in pieces), so that processing allocates nothing once the kit exists.
    bool LockForProcess(const host::audio::Format& format, uint32_t maxFrames) override;
    // Hands the block's words to the kit's parameters; nothing before the kit exists.
    virtual void ApplyParameters(const void* block) = 0;
    // One call through the kit: planar copies, lazy kit creation, the kit's process, back again.
    void ProcessThroughKit(const void* block, float* samples, uint32_t frames, uint32_t channels, bool valid);

    XQAUDIO_KIT_EFFECT* Kit = nullptr;
    XQAUDIO_KIT_CONFIG Config{};

protected:
    virtual XQAUDIO_KIT_EFFECT* CreateKit() = 0;
    // The side-chain pointer of the block; null for the reverb.
    virtual const float* SideChain(const void* /*block*/) const { return nullptr; }
    virtual bool PassesSideChain() const { return false; }

private:
    void ProcessPiece(const float* side, float* samples, uint32_t frames, uint32_t channels, bool valid);

    float* planar_ = nullptr;  // input then output, `pieceFrames_` frames per channel each
    uint32_t pieceFrames_ = 0;
    uint32_t planarChannels_ = 0;
};

class XQAUDIO_XAPO_TRACKPLUG_WRAPPER final : public XQAUDIO_XAPO_KIT_WRAPPER {
public:
    static constexpr uint32_t WORDS = 102;
    static constexpr uint32_t SIDE_CHAIN_OFFSET = 408;

    XQAUDIO_XAPO_TRACKPLUG_WRAPPER();
    void Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output, bool enabled) override;
    void ApplyParameters(const void* block) override;

protected:
    XQAUDIO_KIT_EFFECT* CreateKit() override { return XQAudioKit_CreateChannelStrip(); }
    const float* SideChain(const void* block) const override;
    bool PassesSideChain() const override { return true; }
};

class XQAUDIO_XAPO_MASTERVERB_WRAPPER final : public XQAUDIO_XAPO_KIT_WRAPPER {
public:
    static constexpr uint32_t WORDS = 25;

    XQAUDIO_XAPO_MASTERVERB_WRAPPER();
    void Process(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output, bool enabled) override;
    void ApplyParameters(const void* block) override;

protected:
    XQAUDIO_KIT_EFFECT* CreateKit() override { return XQAudioKit_CreateReverb(); }
};

uint32_t XQAudio_CreateTrackPlugXapo(XQAUDIO_XAPO_HOLDER* holder);
uint32_t XQAudio_CreateMasterVerbXapo(XQAUDIO_XAPO_HOLDER* holder);
