#include "game/common/startup/game_state_record.h"

namespace {

GAME_STATE_RECORD g_globalState = {};

}  // namespace

bool GameStateRecord_Test(const GAME_STATE_RECORD* record) {
    if (record == nullptr || record->Active == 0) return false;
    const GAME_STATE_ENTRY* entry = record->Current != nullptr ? record->Current : record->Fallback;
    return entry != nullptr && entry->Flag != 0;
}

GAME_STATE_RECORD* GameStateRecord_GetGlobal() { return &g_globalState; }
