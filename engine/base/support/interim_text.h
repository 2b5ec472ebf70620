#pragma once
// Interim text helpers used by the data modules (number reading and float formatting).
// TEMPORARY: these stand in for the engine's number readers and number formatting until those
// land; callers switch over and this file goes away.

#include <cstdint>

// Reads a number the way the engine's number reader does: leading blanks, an optional sign,
// "$" or "0x" followed by hexadecimal digits, the words true and false (any case), decimal
// digits with an optional fraction and exponent, and the special forms "1.#INF", "1.#NAN",
// "1.#QNAN", "1.#SNAN". At most `limit` characters are read (limit <= 0: 256). `isFloat` reports
// a decimal point or exponent; `read` reports whether any number was found; `end` (optional)
// receives the position after the number.
double XQInterim_ReadFloat64(const char* text, int64_t limit, bool* isFloat, bool* read, const char** end);
// Signed and unsigned 64-bit readers: blanks, sign (signed reader only; the unsigned reader
// reads 0 for a leading sign), "0x"/"$" hexadecimal or decimal digits, true and false (any case). `overflow` is set
// when the digits do not fit; the value then saturates.
int64_t XQInterim_ReadInt64(const char* text, int64_t limit, bool* overflow);
uint64_t XQInterim_ReadUInt64(const char* text, int64_t limit, bool* overflow);

// Writes a double in the engine's general form with `precision` digits after the first
// significant one (so precision + 1 significant digits), at least one digit after a decimal
// point in fixed form, exponent form with "e" when the exponent is below -4 or at least the
// precision, trailing zeros removed, "1.#INF", "-1.#INF" and "1.#QNAN" for the special values.
// Returns the number of characters written (at most 40, plus the terminator).
int XQInterim_FormatDouble(char* out, double value, int precision);
