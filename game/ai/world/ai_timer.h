#pragma once
// Timers of the AI world: a world time word and the timer records the timer component hands out,
// linked through NextTimer.

#include <cstdint>

// A time of the match clock: a set flag, a parity bit and the clock data packed in one word.
struct AI_TIME {
    uint32_t Value = 0;
};

struct AI_TIMER {
    AI_TIMER* NextTimer = nullptr;
    AI_TIME ExpireTime;
    float TimeLeft = 0.0f;
    uint32_t HasTimerExpired = 0;
    uint32_t IsTimerAllocated = 0;
};
