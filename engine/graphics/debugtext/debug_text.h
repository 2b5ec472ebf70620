#pragma once
// Debug text on the screen. Until the screen draws text, printing records the lines instead: the
// most recent 64 lines (up to 255 bytes each) are kept and can be read back.

#include <cstdint>

// Prints 8-bit text at (x, y, z). Transform and material may be null.
void XQDebugText_Print8(const char* text, float x, float y, float z, uint32_t colour, uint32_t background,
                        const void* transform, const void* material, uint32_t flags, uint32_t shadow, float maxWidth,
                        float maxHeight);

// The recorded lines, oldest first: copies up to `capacity` lines of text (256 bytes each) and
// their positions, forgets them, and returns how many were copied.
struct XQDEBUGTEXT_RECORD {
    char Text[256];
    float X, Y, Z;
    uint32_t Colour;
    uint32_t Flags;
};
int32_t XQDebugText_TakeRecorded(XQDEBUGTEXT_RECORD* records, int32_t capacity);
