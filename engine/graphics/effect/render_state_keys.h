#pragma once
// The keys under which material and effect descriptions name the render states of a pass, and
// the render-state slot (XQRenderState_Set parameter) each one stands for.

#include <cstdint>

// The slot of a render-state key, matched case-insensitively ("SRCBLEND7" is 63); -1 when the
// text is no render-state key.
int32_t XQRenderState_FindKey(const char* key);

struct XQJSON_VALUE;

// The value a description gives for a render-state slot, in the form XQRenderState_Set takes:
// booleans 0 or 1, integers, floats as their bits, the blend factor colour as bytes R, G, B, A
// from the low end, and enumerations by name ("CULLMODE" "CW" is 1, "ZFUNC" "DEFAULT" 3,
// "STENCILFUNC" "DEFAULT" 7). False, leaving the slot as it is, for a name that is not in the
// slot's table, a value of the wrong kind, or a slot descriptions do not set.
bool XQRenderState_ReadValue(int32_t slot, const XQJSON_VALUE* value, uint32_t* out);
