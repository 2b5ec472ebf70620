#pragma once
// The director's presentation flag word: 64 flags that presentation code and camera triggers test.

#include <cstdint>

// Bit `bit` (0 to 63) of the presentation flag word; false for other numbers.
bool Director_TestPresentationFlag(int32_t bit);
uint64_t Director_GetPresentationFlags();
void Director_SetPresentationFlags(uint64_t flags);
