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
// Binds a texture (stage mask bits 0-11), its sampler, or a resource for unordered access (stage
// mask bits 4-11). The command, or null.
uint8_t* XQDisplayList_SetTexture(XQDISPLAYLIST* list, XQTEXTURE* texture, uint32_t slot, uint32_t stageMask,
                                  const void* data);
uint8_t* XQDisplayList_SetSampler(XQDISPLAYLIST* list, XQTEXTURE* texture, uint32_t slot, uint32_t stageMask);
uint8_t* XQDisplayList_SetUnorderedAccess(XQDISPLAYLIST* list, XQTEXTURE* resource, uint32_t slot, uint32_t stageMask);
