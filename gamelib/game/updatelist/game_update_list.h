#pragma once
// The game library's update list: game objects that need a call every frame. Entries are the
// engine's update-list entries and run in the engine's per-frame pass, ordered by priority (higher
// first, equal priorities in registration order).

#include <cstdint>

class XQUPDATE_LIST_ENTRY;

// Registers (or moves) an entry with a priority.
void GameUpdateList_Add(XQUPDATE_LIST_ENTRY* entry, int32_t priority);
// Unregisters an entry; harmless when it is not registered or null.
void GameUpdateList_Remove(XQUPDATE_LIST_ENTRY* entry);
