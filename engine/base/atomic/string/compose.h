#pragma once
// Composition of two characters into one (dead keys): "A" with U+0301 gives U+00C1.

#include <cstdint>

// The composed character of a and b (in either order), or 0. With `allowSpacingForms`, spacing
// forms of accents (U+00B4 for U+0301 and the like) and the ASCII characters typed for accents
// stand for their combining marks.
uint32_t XQText_ComposeCharacters(uint32_t a, uint32_t b, int allowSpacingForms);
