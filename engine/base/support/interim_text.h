#pragma once
// Compact general-form double formatting for the JSON and field-list text writers (the hot path
// of writing large documents); it writes the same digits as the engine's general number form.

#include <cstdint>

// Writes a double in the engine's general form with `precision` digits after the first
// significant one (so precision + 1 significant digits), at least one digit after a decimal
// point in fixed form, exponent form with "e" when the exponent is below -4 or at least the
// precision, trailing zeros removed, "1.#INF", "-1.#INF" and "1.#QNAN" for the special values.
// Returns the number of characters written (at most 40, plus the terminator).
int XQInterim_FormatDouble(char* out, double value, int precision);
