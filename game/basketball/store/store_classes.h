#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "game/common/audio/stream_entry_classes.h"
#include "game/common/gamemodes/game_mode_job.h"

class TOVRIN_STORE_AUDIO_ENTRY : public ::AUDIO::STREAM_ENTRY::FILE {
public:
    XQBASECLASS_DECLARE(TOVRIN_STORE_AUDIO_ENTRY, "TOVRIN_STORE_AUDIO_ENTRY", XQ_UNREFLECTED,
                        ::AUDIO::STREAM_ENTRY::FILE);
};

class MPSTORE_HELPER_REQUEST_OVERVIEW_DATA_JOB : public ::GAMEMODE_JOB {
public:
    XQBASECLASS_DECLARE(MPSTORE_HELPER_REQUEST_OVERVIEW_DATA_JOB, "MPSTORE_HELPER_REQUEST_OVERVIEW_DATA_JOB",
                        XQ_UNREFLECTED, ::GAMEMODE_JOB);
};
