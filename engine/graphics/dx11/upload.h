#pragma once
// The "11" executor's uploads of CPU data into GPU resources.

#include <cstdint>

class XQTEXTURE;

// A region of a texture to upload from memory (slices and mips in the packed layout).
struct XQDX11_UPLOAD_REGION {
    XQTEXTURE* texture;
    const void* memory;
    int32_t first_slice;
    int32_t slice_count;
    int32_t first_mip;
    int32_t mip_count;
};

// The callback a recorded texture update runs when the list executes (argument: the region).
void XQDisplayListDX11_UploadTexture(void* region);
