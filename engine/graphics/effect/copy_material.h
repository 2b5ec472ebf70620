#pragma once
// The built-in copy and resolve materials: what a copy by shader binds before it draws or
// dispatches.

#include <cstdint>

struct XQDISPLAYLIST;
struct XQCOPY_REQUEST;
struct XQCOPY_SHADER_PARAMETERS;
class XQTEXTURE;

// Whether multisampled sources may be resolved by shader, and whether the screen asks for
// sRGB-correct resolves.
bool XQMaterial_IsShaderResolveEnabled();
bool XQMaterial_IsSrgbResolveRequested();
// Resolves a multisampled source by shader; 0 when no resolve material exists.
int XQResource_ResolveByShader(XQDISPLAYLIST* list, const XQCOPY_REQUEST* request);
// Binds the copy material the parameters name with its textures and values; the material, or
// null when there is none.
void* XQMaterial_PrepareCopy(XQDISPLAYLIST* list, const XQCOPY_SHADER_PARAMETERS* parameters);
// Draws a material into a rectangle of one mip of one slice.
void XQTexture_RenderMaterialToRegion(void* material, XQTEXTURE* texture, int32_t slice, int32_t mip, uint32_t width,
                                      uint32_t height, uint32_t x, uint32_t y);
