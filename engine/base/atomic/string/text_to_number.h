#pragma once
// Reading 64-bit floating-point values from 8-bit text: decimal numbers with fraction and
// exponent, hexadecimal numbers after '$' or 0x (also with a fraction and a binary 'p' exponent),
// the words true and false (any case), and the texts the engine's formatter writes for special
// values (1.#INF, 1.#QNAN, 1.#SNAN, 1.#NAN). Blanks (bytes 1 to 32) before the number and its
// sign are skipped. The text ends at its terminator or after `maxLength` bytes (negative: no
// limit). `end` receives the position after the number, or the start of the text when no number
// was read; `isFloating` is set to 1 when the text had a decimal point or an exponent.

#include <cstdint>

double XQText_ToFloat64(const char* text, const char** end, int64_t maxLength, int* isFloating);
double XQText_HexToFloat64(const char* text, const char** end, int64_t maxLength, int* isFloating);
