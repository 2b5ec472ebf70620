#pragma once
// Tests on controller command kinds (CON_COMMAND_QLX values).

#include <cstdint>

// 205 to 207: block, aggressive block, safe block.
inline bool IsJumpingBlockCommand(uint32_t kind) { return kind >= 205 && kind <= 207; }
// 205 to 209: the jumping blocks and the two no-jump contests (not the block gather, 210).
inline bool IsBlockCommand(uint32_t kind) { return kind >= 205 && kind <= 209; }
inline bool IsContestCommand(uint32_t kind) { return kind == 208 || kind == 209; }
inline bool IsReboundCommand(uint32_t kind) { return kind == 211; }
// 198 to 204: bother steal, steal, the four directed steals and the automatic steal.
inline bool IsStealCommand(uint32_t kind) { return kind >= 198 && kind <= 204; }
