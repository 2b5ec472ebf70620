#include "engine/graphics/format/render_state.h"

#include <cstring>

#include "engine/graphics/dx11/state_cache.h"
#include "engine/graphics/screen/screen_display.h"
#include "host/gpu/gpu.h"

namespace {

// The name hash of the blend-state interface name, the tag of blend entries in the state cache.
constexpr uint32_t kBlendStateTag = 0xC75DA26Eu;

uint32_t FloatBits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

float BitsFloat(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

// A bit field of a word: shift and width; flags have width 1 and store non-zero as 1.
struct FIELD {
    uint32_t* word;
    uint32_t shift, width;
};

enum PART { NONE, BLEND, RASTER, DEPTH };

PART PartOf(uint32_t parameter) {
    if (parameter <= 79) return BLEND;
    if (parameter <= 89 || parameter == 95 || parameter == 96) return RASTER;
    if (parameter >= 97 && parameter <= 116) return DEPTH;
    return NONE;
}

void DropBlend(XQRENDER_STATE* s) {
    s->blend_key = 0;
    s->blend_object = nullptr;
}
void DropRaster(XQRENDER_STATE* s) {
    s->raster_key = 0;
    s->raster_object_ms = nullptr;
    s->raster_object = nullptr;
}
void DropDepth(XQRENDER_STATE* s) {
    s->depth_key = 0;
    s->depth_object = nullptr;
}

// The field of a bit-field parameter; false for the others (floats, bytes, 72-76, 95).
bool FieldOf(XQRENDER_STATE* s, uint32_t p, FIELD* f) {
    if (p < 72) {
        static const uint8_t kShift[9] = {0, 16, 29, 2, 11, 24, 1, 6, 19};
        static const uint8_t kWidth[9] = {1, 3, 3, 4, 5, 5, 1, 5, 5};
        const uint32_t group = p / 8;
        *f = FIELD{&s->blend.targets[p & 7], kShift[group], kWidth[group]};
        return true;
    }
    switch (p) {
        case 77:
            *f = FIELD{&s->blend.flags, 4, 1};
            return true;
        case 78:
            *f = FIELD{&s->blend.flags, 6, 1};
            return true;
        case 79:
            *f = FIELD{&s->blend.flags, 0, 4};
            return true;
        case 80:
            *f = FIELD{&s->raster_flags, 8, 4};
            return true;
        case 81:
            *f = FIELD{&s->raster_flags, 12, 4};
            return true;
        case 82:
            *f = FIELD{&s->raster_flags, 0, 1};
            return true;
        case 86:
            *f = FIELD{&s->raster_flags, 1, 1};
            return true;
        case 87:
            *f = FIELD{&s->raster_flags, 2, 1};
            return true;
        case 88:
            *f = FIELD{&s->raster_flags, 6, 1};
            return true;
        case 89:
            *f = FIELD{&s->raster_flags, 4, 1};
            return true;
        case 96:
            *f = FIELD{&s->raster_flags, 7, 1};
            return true;
        case 97:
            *f = FIELD{&s->depth_flags, 0, 1};
            return true;
        case 98:
            *f = FIELD{&s->depth_flags, 1, 1};
            return true;
        case 99:
            *f = FIELD{&s->depth_flags, 2, 1};
            return true;
        case 100:
            *f = FIELD{&s->depth_flags, 5, 3};
            return true;
        case 101:
            *f = FIELD{&s->depth_flags, 4, 1};
            return true;
        case 102:
            *f = FIELD{&s->depth_flags, 3, 1};
            return true;
        default:
            return false;
    }
}

uint32_t Read(const FIELD& f) { return (*f.word >> f.shift) & ((1u << f.width) - 1u); }

void Write(const FIELD& f, uint32_t value) {
    const uint32_t mask = ((1u << f.width) - 1u) << f.shift;
    *f.word = (*f.word & ~mask) | ((value << f.shift) & mask);
}

float* FloatOf(XQRENDER_STATE* s, uint32_t p) {
    switch (p) {
        case 73:
            return &s->blend.factor[0];
        case 74:
            return &s->blend.factor[1];
        case 75:
            return &s->blend.factor[2];
        case 76:
            return &s->blend.factor[3];
        case 83:
            return &s->depth_bias;
        case 84:
            return &s->depth_bias_clamp;
        case 85:
            return &s->slope_scaled_depth_bias;
        default:
            return nullptr;
    }
}

uint8_t* ByteOf(XQRENDER_STATE* s, uint32_t p) {
    if (p >= 106 && p <= 109) return &s->front_ops[p - 106];
    if (p >= 110 && p <= 113) return &s->back_ops[p - 110];
    switch (p) {
        case 103:
        case 114:
            return &s->stencil_read_mask;
        case 104:
        case 115:
            return &s->stencil_write_mask;
        case 105:
        case 116:
            return &s->stencil_ref;
        default:
            return nullptr;
    }
}

uint32_t PackFactor(const float factor[4]) {
    uint32_t packed = 0;
    for (int i = 0; i < 4; ++i) {
        const float scaled = factor[i] * 255.0f + 0.5f;
        uint32_t channel = 0;
        if (scaled >= 255.0f) {
            channel = 255;
        } else if (scaled > 0.0f) {
            channel = static_cast<uint32_t>(scaled);
        }
        packed |= channel << (8 * i);
    }
    return packed;
}

// Blend factor codes to device values, and the alpha equivalent of a colour factor.
constexpr uint8_t kFactor[19] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 14, 15, 16, 17, 18, 19};

uint8_t Factor(uint32_t code) { return code < 19 ? kFactor[code] : 1; }

uint32_t AlphaEquivalent(uint32_t code) {
    switch (code) {
        case 2:
            return 4;
        case 3:
            return 5;
        case 8:
            return 6;
        case 9:
            return 7;
        case 15:
            return 17;
        case 16:
            return 18;
        default:
            return code;
    }
}

uint8_t Operation(uint32_t code) { return code <= 4 ? static_cast<uint8_t>(code + 1) : 1; }

host::gpu::Object* CreateBlendState(const void* key, void* context) {
    host::gpu::BlendDesc desc;
    XQRenderState_BuildBlendDesc(&desc, static_cast<const XQRENDER_STATE::BLEND*>(key));
    return static_cast<host::gpu::Device*>(context)->CreateBlendState(desc);
}

}  // namespace

uint32_t XQRenderState_Get(const XQRENDER_STATE* state, uint32_t p) {
    auto* s = const_cast<XQRENDER_STATE*>(state);
    FIELD f;
    if (FieldOf(s, p, &f)) return Read(f);
    if (const float* v = FloatOf(s, p); v != nullptr) return FloatBits(*v);
    if (const uint8_t* b = ByteOf(s, p); b != nullptr) return *b;
    if (p == 72) return PackFactor(state->blend.factor);
    if (p == 95) return state->raster_param95;
    return 0;
}

int XQRenderState_Set(XQRENDER_STATE* s, uint32_t p, uint32_t value) {
    const PART part = PartOf(p);
    if (part == NONE) return 0;
    int changed = 0;
    FIELD f;
    if (FieldOf(s, p, &f)) {
        const uint32_t stored = f.width == 1 ? (value != 0 ? 1u : 0u) : (value & ((1u << f.width) - 1u));
        changed = Read(f) != stored;
        Write(f, stored);
        if (p == 99) {
            // Reversed depth also negates the depth bias of the rasteriser.
            const FIELD negate{&s->raster_flags, 5, 1};
            changed |= Read(negate) != stored;
            Write(negate, stored);
        }
    } else if (float* v = FloatOf(s, p); v != nullptr) {
        changed = FloatBits(*v) != value;
        *v = BitsFloat(value);
    } else if (uint8_t* b = ByteOf(s, p); b != nullptr) {
        changed = *b != static_cast<uint8_t>(value);
        *b = static_cast<uint8_t>(value);
    } else if (p == 72) {
        for (int i = 0; i < 4; ++i) {
            const float channel = static_cast<float>((value >> (8 * i)) & 0xFFu) * (1.0f / 255.0f);
            if (FloatBits(channel) != FloatBits(s->blend.factor[i])) changed = 1;
            s->blend.factor[i] = channel;
        }
    } else if (p == 95) {
        changed = s->raster_param95 != value;
        s->raster_param95 = value;
    }
    if (changed == 0) return 0;
    if (part == BLEND) DropBlend(s);
    if (part == RASTER) DropRaster(s);
    if (part == DEPTH) DropDepth(s);
    if (p == 99) DropRaster(s);
    return 1;
}

void XQRenderState_BuildBlendDesc(host::gpu::BlendDesc* out, const XQRENDER_STATE::BLEND* blend) {
    *out = host::gpu::BlendDesc{};
    out->alphaToCoverageEnable = (blend->flags >> 6) & 1u;
    out->independentBlendEnable = (blend->flags >> 4) & 1u;
    const uint32_t count = out->independentBlendEnable != 0 ? 8u : 1u;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t w = blend->targets[i];
        host::gpu::RenderTargetBlendDesc& t = out->renderTarget[i];
        const uint32_t src = (w >> 6) & 0x1Fu, dst = (w >> 11) & 0x1Fu, op = (w >> 16) & 0x7u;
        t.blendEnable = w & 1u;
        t.renderTargetWriteMask = static_cast<uint8_t>(((w >> 2) & 0xFu) & (blend->flags & 0xFu));
        t.srcBlend = Factor(src);
        t.destBlend = Factor(dst);
        t.blendOp = Operation(op);
        if ((w & 2u) != 0) {
            t.srcBlendAlpha = Factor(AlphaEquivalent((w >> 19) & 0x1Fu));
            t.destBlendAlpha = Factor(AlphaEquivalent((w >> 24) & 0x1Fu));
            t.blendOpAlpha = Operation((w >> 29) & 0x7u);
        } else {
            t.srcBlendAlpha = (src == 2 || src == 4) ? 2 : Factor(AlphaEquivalent(src));
            t.destBlendAlpha = Factor(AlphaEquivalent(dst));
            t.blendOpAlpha = t.blendOp;
        }
    }
    if (count == 1) {
        for (uint32_t i = 1; i < host::gpu::kMaxRenderTargets; ++i) out->renderTarget[i] = out->renderTarget[0];
    }
}

host::gpu::BlendState* XQRenderState_GetBlendState(const XQRENDER_STATE::BLEND* blend) {
    host::gpu::Device* device = XQScreen_GetDevice11();
    if (device == nullptr) return nullptr;
    return static_cast<host::gpu::BlendState*>(
        XQDx11StateCache_FindOrCreate(kBlendStateTag, blend, sizeof(*blend), CreateBlendState, device));
}
