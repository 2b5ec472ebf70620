#pragma once
// Controller button records: for each controller slot and page, two button-state words (held and
// pressed) and the word of buttons consumed by the game since they were pressed.

#include <cstdint>

inline constexpr int32_t PAD_SLOT_COUNT = 15;
inline constexpr int32_t PAD_PAGE_COUNT = 2;

struct PAD_BUTTON_RECORD {
    uint32_t Held;
    uint32_t Pressed;
    uint32_t Consumed;
};

// The record of a slot and page; null outside the ranges.
PAD_BUTTON_RECORD* PAD_GetButtonRecord(int32_t slot, int32_t page);
// Clears the mask's bits in the record's two button-state words and sets them in its consumed
// word; gives the inverted mask (also for a slot or page outside the ranges, which changes nothing).
uint32_t PAD_ConsumeButtons(int32_t slot, int32_t page, uint32_t mask);
