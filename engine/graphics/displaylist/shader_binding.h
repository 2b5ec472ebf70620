#pragma once
// Binding resources to numbered shader slots of a display list. Each bind records one command
// that carries a copy of the resource's binding state, so the executor needs nothing else.

#include <cstdint>

struct XQDISPLAYLIST;
class XQTEXTURE;

// Binds a constant buffer at `slot` for the stages of `stageMask`, with `data` (or null) to be
// uploaded into it when the command runs. The command, or null.
uint8_t* XQDisplayList_SetConstantBuffer(XQDISPLAYLIST* list, XQTEXTURE* buffer, uint32_t slot, uint32_t stageMask,
                                         const void* data);
