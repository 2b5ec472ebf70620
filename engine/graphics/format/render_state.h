#pragma once
// XQRENDER_STATE: the rasteriser (80-89, 95, 96), depth-stencil (97-116) and blend (0-79) state
// of a material pass, each part followed by its key word and its cached device objects. Setters
// report real changes only and drop exactly the cached objects of the part that changed.

#include <cstdint>

namespace host::gpu {
struct BlendDesc;
class BlendState;
class RasterizerState;
class DepthStencilState;
}  // namespace host::gpu

struct XQRENDER_STATE {
    // Rasteriser part (20 bytes).
    float depth_bias;
    float depth_bias_clamp;
    float slope_scaled_depth_bias;
    uint32_t raster_param95;
    uint32_t raster_flags;
    uint32_t raster_key;
    host::gpu::RasterizerState* raster_object_ms;
    host::gpu::RasterizerState* raster_object;
    // Depth-stencil part (24 bytes).
    uint8_t front_ops[4];  // fail, depth-fail, pass, function
    uint8_t back_ops[4];
    uint8_t stencil_read_mask;
    uint8_t stencil_write_mask;
    uint8_t stencil_ref;
    uint8_t reserved[9];
    uint32_t depth_flags;
    uint32_t depth_key;
    host::gpu::DepthStencilState* depth_object;
    // Blend part (52 bytes).
    struct BLEND {
        uint32_t targets[8];
        float factor[4];
        uint32_t flags;
    } blend;
    uint32_t blend_key;
    host::gpu::BlendState* blend_object;
};
static_assert(sizeof(XQRENDER_STATE::BLEND) == 52);

// Parameters 0-116 (90-94 and above 116 read 0 and store nothing).
uint32_t XQRenderState_Get(const XQRENDER_STATE* state, uint32_t parameter);
int XQRenderState_Set(XQRENDER_STATE* state, uint32_t parameter, uint32_t value);

// The device blend description of a blend part: alpha to coverage and independent blend from the
// flags; per target enable, write mask (masked by the global one), factors and operations, the
// alpha factors taken as their alpha equivalents. Without independent blend target 0 is copied.
void XQRenderState_BuildBlendDesc(host::gpu::BlendDesc* out, const XQRENDER_STATE::BLEND* blend);
// The device blend-state object of a blend part, created once per distinct part on the screen's
// "11" device and kept in the back end's state-object cache (never released while it lives);
// null without a device or when creation fails.
host::gpu::BlendState* XQRenderState_GetBlendState(const XQRENDER_STATE::BLEND* blend);
