#pragma once
// Back ends of the audio layer, for its own factory.

#include <memory>

#include "host/audio/audio.h"

namespace host::audio {

std::unique_ptr<Engine> CreateSoftwareEngine(Backend backend);
// Null when FAudio or its device cannot be opened; `reason` names what failed.
std::unique_ptr<Engine> CreateFAudioEngine(const char** reason);
void LogLine(const char* line);

}  // namespace host::audio
