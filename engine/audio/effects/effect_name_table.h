#pragma once
// The names of the audio effects' type words, states and keys, for the engine's name registry.

#include "engine/audio/name_registry.h"

class XQAUDIO_EFFECT_NAME_TABLE final : public XQAUDIO_NAME_PROVIDER {
public:
    void AddNames(XQFIELDLIST* names) override;
};

// The process's table (registered with the name registry when the registry is created).
XQAUDIO_EFFECT_NAME_TABLE* XQAudio_GetEffectNameTable();
