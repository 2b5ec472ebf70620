#pragma once
// Hash and equality functions of the engine's hash containers (integer, pointer and 16-bit text
// keys), and the warning callback the engine's global data points at.

#include <cstdint>

// High half XOR low half of value * 0xFAA3F140 modulo 2^64 - 1 (a 32-bit key sign-extended).
uint32_t XQHash_Int(int32_t value);
uint32_t XQHash_Pointer(uint64_t value);
// rotl(seed, 1) XOR the value's hash (or the hash given).
uint32_t XQHash_CombineInt(uint32_t seed, int32_t value);
uint32_t XQHash_Combine(uint32_t seed, uint32_t hash);
// The name hash of a whole 16-bit text.
uint32_t XQHash_WideText(const char16_t* text);
// a and b point at 16-bit text pointers: 1 when both are null or the texts are equal.
int XQHash_WideTextKeysEqual(const void* a, const void* b);
// Raises an engine warning (no channel) with the two texts (each cut to 31 characters), the line
// and the context; returns 0.
int XQDebug_WarningCallback(void* context, const char* text1, const char* text2, int32_t line);
