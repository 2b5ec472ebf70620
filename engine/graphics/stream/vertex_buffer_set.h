#pragma once
// Vertex buffer sets: the buffers of a model's vertex streams (or any group of buffer textures
// created together), bound to a draw as one set.

#include <cstdint>

struct XQHEAPINTERFACE;
struct XQTEXTURE_INIT_PARAMETERS;
struct XQVERTEX_DESCRIPTION;
class XQTEXTURE;

struct XQVERTEXBUFFERSET {
    uint32_t reserved;
    uint32_t instance_count;
    uint32_t vertex_count;
    uint16_t count;
    uint16_t mask;  // bit i: texture i carries the target-mask flag
    XQTEXTURE** textures;
};
