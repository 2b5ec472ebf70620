#pragma once
// The engine clocks: a high-resolution tick counter that never goes backwards, its frequency,
// the cached seconds per tick and the local-time bias. Every timing measurement of the engine
// (update list, job pool, asynchronous thread) reads XQTime_GetTicks.

#include <cstdint>

#include "engine/base/system/date.h"

// The tick counter.
int64_t XQTime_GetTicks();
// Ticks per second, read once and cached.
uint64_t XQTime_GetTickFrequency();
// 1 / frequency, computed once and cached.
double XQTime_GetSecondsPerTick();
// The offset to add to universal time to get local time, daylight saving included, as a time
// value of whole seconds.
void XQTime_GetLocalTimeBias(XQDATE* out);
