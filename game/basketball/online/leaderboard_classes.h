#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "game/common/gamemodes/game_mode_job.h"

namespace DRUMAL_LEADERBOARDS {
class UPDATE_JOB : public ::GAMEMODE_JOB {
public:
    XQBASECLASS_DECLARE(UPDATE_JOB, "DRUMAL_LEADERBOARDS::UPDATE_JOB", XQ_UNREFLECTED, ::GAMEMODE_JOB);
};
}  // namespace DRUMAL_LEADERBOARDS
