#include "gamelib/game/updatelist/game_update_list.h"

#include "engine/base/threads/update_list.h"

void GameUpdateList_Add(XQUPDATE_LIST_ENTRY* entry, int32_t priority) {
    if (entry != nullptr) XQUpdateList_Add(XQUpdateList_GetHandle(), entry, priority);
}

void GameUpdateList_Remove(XQUPDATE_LIST_ENTRY* entry) {
    if (entry != nullptr) XQUpdateList_Remove(XQUpdateList_GetHandle(), entry);
}
