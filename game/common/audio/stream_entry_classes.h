#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/audio/effect_queue_classes.h"
#include "engine/base/typeid/base_class.h"

namespace AUDIO {
class STREAM_ENTRY : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(STREAM_ENTRY, "AUDIO::STREAM_ENTRY", XQ_UNREFLECTED, ::XQBASECLASS);
    class FILE;
    class WAVEFORM;
};
}  // namespace AUDIO

namespace AUDIO {
class STREAM_ENTRY::FILE : public ::XQAUDIO_EFFECT_QUEUE_FILE {
public:
    XQBASECLASS_DECLARE(FILE, "AUDIO::STREAM_ENTRY::FILE", XQ_UNREFLECTED, ::XQAUDIO_EFFECT_QUEUE_FILE);
};
}  // namespace AUDIO

namespace AUDIO {
class STREAM_ENTRY::WAVEFORM : public ::XQAUDIO_EFFECT_QUEUE_WAVEFORM {
public:
    XQBASECLASS_DECLARE(WAVEFORM, "AUDIO::STREAM_ENTRY::WAVEFORM", XQ_UNREFLECTED, ::XQAUDIO_EFFECT_QUEUE_WAVEFORM);
};
}  // namespace AUDIO
