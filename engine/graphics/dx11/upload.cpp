#include "engine/graphics/dx11/upload.h"

// The "11" executor's upload is not built yet: the region stays in CPU memory.
void XQDisplayListDX11_UploadTexture(void* region) { (void)region; }
