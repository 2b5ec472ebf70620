#include "gamelib/game/pad/pad.h"

namespace {

PAD_BUTTON_RECORD g_records[PAD_SLOT_COUNT][PAD_PAGE_COUNT] = {};

}  // namespace

PAD_BUTTON_RECORD* PAD_GetButtonRecord(int32_t slot, int32_t page) {
    if (slot < 0 || slot >= PAD_SLOT_COUNT || page < 0 || page >= PAD_PAGE_COUNT) return nullptr;
    return &g_records[slot][page];
}

uint32_t PAD_ConsumeButtons(int32_t slot, int32_t page, uint32_t mask) {
    if (PAD_BUTTON_RECORD* r = PAD_GetButtonRecord(slot, page)) {
        r->Held &= ~mask;
        r->Pressed &= ~mask;
        r->Consumed |= mask;
    }
    return ~mask;
}
