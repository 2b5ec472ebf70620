#include "game/basketball/gamemodes/ztworld/help_text_queue.h"

namespace {

ZT_WORLD::priorityQueue g_helpTexts = {};

}  // namespace

ZT_WORLD::priorityQueue* ZtWorldHelpText_GetQueue() { return &g_helpTexts; }

uint32_t ZtWorldHelpText_GetFrontTextId() {
    const int32_t count = __atomic_load_n(&g_helpTexts.Count, __ATOMIC_ACQUIRE);
    return count != 0 ? g_helpTexts.Entries[0].TextId : ZT_WORLD::HELP_TEXT_NONE;
}
