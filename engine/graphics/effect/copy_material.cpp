#include "engine/graphics/effect/copy_material.h"

// The material layer is not built yet: no shader resolves, no copy materials, nothing drawn.
bool XQMaterial_IsShaderResolveEnabled() { return false; }
bool XQMaterial_IsSrgbResolveRequested() { return false; }
int XQResource_ResolveByShader(XQDISPLAYLIST*, const XQCOPY_REQUEST*) { return 0; }
void* XQMaterial_PrepareCopy(XQDISPLAYLIST*, const XQCOPY_SHADER_PARAMETERS*) { return nullptr; }
void XQTexture_RenderMaterialToRegion(void*, XQTEXTURE*, int32_t, int32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
