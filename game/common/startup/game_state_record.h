#pragma once
// Game-state records of the start-up layer: an active word and the current entry (or a fallback)
// whose flag says whether the state holds.

#include <cstdint>

struct GAME_STATE_ENTRY {
    int32_t Flag;
};

struct GAME_STATE_RECORD {
    int32_t Active;
    GAME_STATE_ENTRY* Current;
    GAME_STATE_ENTRY* Fallback;
};

// False when the record is not active; otherwise whether its current entry (or, without one, its
// fallback entry) has its flag set.
bool GameStateRecord_Test(const GAME_STATE_RECORD* record);
// The start-up layer's global game-state record.
GAME_STATE_RECORD* GameStateRecord_GetGlobal();
