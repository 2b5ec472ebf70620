#pragma once
// The keys under which material and effect descriptions name the render states of a pass, and
// the render-state slot (XQRenderState_Set parameter) each one stands for.

#include <cstdint>

// The slot of a render-state key, matched case-insensitively ("SRCBLEND7" is 63); -1 when the
// text is no render-state key.
int32_t XQRenderState_FindKey(const char* key);
