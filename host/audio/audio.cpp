#include "host/audio/audio.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "host/audio/audio_internal.h"

namespace host::audio {

namespace {
std::atomic<LogSink> g_sink{nullptr};
std::atomic<bool> g_nullLogged{false};
}  // namespace

void SetLogSink(LogSink sink) { g_sink.store(sink); }

void LogLine(const char* line) {
    LogSink sink = g_sink.load();
    if (sink != nullptr) {
        sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line);
    }
}

std::unique_ptr<Engine> CreateEngine(Backend backend) {
    if (backend != Backend::Device) return CreateSoftwareEngine(backend);
    const char* reason = "";
    std::unique_ptr<Engine> engine = CreateFAudioEngine(&reason);
    if (engine) return engine;
    // A machine without a sound device runs silent; say so once, not on every engine.
    if (!g_nullLogged.exchange(true)) {
        std::string line = "audio: no audio device opened (";
        line += reason;
        line += "); running with the null output";
        LogLine(line.c_str());
    }
    return CreateSoftwareEngine(Backend::Null);
}

}  // namespace host::audio
