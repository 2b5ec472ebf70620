#include "engine/graphics/format/binding_state.h"

#include <cstring>

#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

// Where each bit-field parameter lives: word (0 A, 1 B, 2 C), shift and width.
struct FIELD {
    uint8_t word, shift, width;
};

constexpr FIELD kNone = {0xFF, 0, 0};

// Parameters 0-22; the float and word parameters (3, 7, 9, 11) have no field.
constexpr FIELD kFields[XQBINDING_PARAMETER_COUNT] = {
    {0, 6, 3},    // 0 address U
    {0, 9, 3},    // 1 address V
    {0, 12, 3},   // 2 address W
    kNone,        // 3 border colour
    {0, 4, 2},    // 4 mag filter
    {0, 2, 2},    // 5 min filter
    {0, 0, 2},    // 6 mip filter
    kNone,        // 7 LOD bias
    {0, 23, 4},   // 8 first mip
    kNone,        // 9 minimum LOD
    {0, 27, 4},   // 10 last mip
    kNone,        // 11 maximum LOD
    {0, 15, 5},   // 12 maximum anisotropy
    {0, 20, 3},   // 13 comparison
    {1, 20, 1},   // 14 read as sRGB
    {1, 0, 10},   // 15 first slice
    {1, 10, 10},  // 16 last slice
    {1, 21, 9},   // 17 view format
    {2, 17, 5},   // 18 view kind
    {2, 0, 4},    // 19
    {2, 4, 4},    // 20
    {2, 14, 3},   // 21
    {2, 8, 6},    // 22 (a value in 1/32 steps)
};

uint32_t* WordOf(XQBINDING_STATE* state, uint8_t word) {
    return word == 0 ? &state->word_a : (word == 1 ? &state->word_b : &state->word_c);
}

uint32_t ReadField(const XQBINDING_STATE* state, const FIELD& f) {
    const uint32_t word = f.word == 0 ? state->word_a : (f.word == 1 ? state->word_b : state->word_c);
    return (word >> f.shift) & ((1u << f.width) - 1u);
}

void WriteField(XQBINDING_STATE* state, const FIELD& f, uint32_t value) {
    const uint32_t mask = ((1u << f.width) - 1u) << f.shift;
    uint32_t* word = WordOf(state, f.word);
    *word = (*word & ~mask) | ((value << f.shift) & mask);
}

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

int32_t SignExtend10(uint32_t value) { return static_cast<int32_t>(value << 22) >> 22; }

float* FloatOf(XQBINDING_STATE* state, uint32_t parameter) {
    switch (parameter) {
        case 7:
            return &state->lod_bias;
        case 9:
            return &state->min_lod;
        case 11:
            return &state->max_lod;
        default:
            return nullptr;
    }
}

// The defaults, in parameter order, written through the setter.
const uint32_t kDefaults[XQBINDING_PARAMETER_COUNT] = {
    2, 2,    2, 0, 2, 2, 2, FloatBits(0.0f), 0, FloatBits(0.0f), 15, FloatBits(15.0f), 1, 7, 0,
    0, 1023, 0, 0, 0, 0, 0, FloatBits(0.0f)};

XQDEFAULT_TEXTURE_FN g_defaultTexture = nullptr;
float g_globalLodBias = 0.0f;
uint32_t g_maxAnisotropy = 16;

// Name hashes of int, int2-4, uint, uint2-4.
constexpr uint32_t kIntegerTypes[] = {0x1451DAB1u, 0xA6A76CCDu, 0xD1A05C5Bu, 0x4FC4C9F8u,
                                      0x96B58C11u, 0x70F32B73u, 0x07F41BE5u, 0x99908E46u};

}  // namespace

uint32_t XQBindingState_Get(const XQBINDING_STATE* state, uint32_t parameter) {
    if (parameter >= static_cast<uint32_t>(XQBINDING_PARAMETER_COUNT)) return 0;
    switch (parameter) {
        case 3:
            return state->border_color;
        case 7:
            return FloatBits(state->lod_bias);
        case 9:
            return FloatBits(state->min_lod);
        case 11:
            return FloatBits(state->max_lod);
        case 22:
            return FloatBits(static_cast<float>(ReadField(state, kFields[22])) / 32.0f);
        default:
            return ReadField(state, kFields[parameter]);
    }
}

int XQBindingState_Set(XQBINDING_STATE* state, uint32_t parameter, uint32_t value) {
    if (parameter >= static_cast<uint32_t>(XQBINDING_PARAMETER_COUNT)) return 0;
    int changed = 0;
    if (parameter == 3) {
        changed = state->border_color != value;
        state->border_color = value;
    } else if (float* f = FloatOf(state, parameter); f != nullptr) {
        changed = FloatBits(*f) != value;
        *f = BitsFloat(value);
    } else if (parameter == 22) {
        const float given = BitsFloat(value);
        float scaled = given * 32.0f;
        scaled = scaled > 0.0f ? (scaled < 63.0f ? scaled : 63.0f) : 0.0f;  // NaN stores 0
        const uint32_t old = ReadField(state, kFields[22]);
        changed = given != static_cast<float>(old) / 32.0f;
        WriteField(state, kFields[22], static_cast<uint32_t>(scaled));
    } else {
        const FIELD& field = kFields[parameter];
        const uint32_t old = ReadField(state, field);
        const uint32_t cut = value & ((1u << field.width) - 1u);
        switch (parameter) {
            case 8:
            case 10:
                changed = old != cut;
                break;
            case 15:
            case 16:
                changed = SignExtend10(old) != SignExtend10(cut);
                break;
            case 14:
                changed = old != (value != 0 ? 1u : 0u);
                break;
            default:
                changed = old != value;
                break;
        }
        WriteField(state, field, parameter == 14 ? (value != 0 ? 1u : 0u) : cut);
    }
    if (changed != 0) {
        state->cached_view = nullptr;
        state->cached_sampler = nullptr;
    }
    return changed;
}

void XQBindingState_InitDefault(XQBINDING_STATE* state) {
    // The template: the record the table below also produces, so the result is the same whichever
    // of the two changes.
    static const XQBINDING_STATE kTemplate = {
        (2u << 6) | (2u << 9) | (2u << 12) | (2u << 4) | (2u << 2) | 2u | (15u << 27) | (1u << 15) | (7u << 20),
        1023u << 10,
        0,
        0,
        0.0f,
        0.0f,
        15.0f,
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    *state = kTemplate;
    for (uint32_t p = 0; p < static_cast<uint32_t>(XQBINDING_PARAMETER_COUNT); ++p) {
        XQBindingState_Set(state, p, kDefaults[p]);
    }
}

bool XQBindingState_IsIntegerType(uint32_t typeHash) {
    for (uint32_t h : kIntegerTypes) {
        if (h == typeHash) return true;
    }
    return false;
}

void XQBindingState_SetDefaultTextureHook(XQDEFAULT_TEXTURE_FN hook) { g_defaultTexture = hook; }

XQTEXTURE* XQBindingState_GetDefaultTexture(uint32_t kind, int integer, int writable) {
    return g_defaultTexture != nullptr ? g_defaultTexture(kind, integer, writable) : nullptr;
}

void XQTexture_SetGlobalLodBias(float bias) { g_globalLodBias = bias; }
float XQTexture_GetGlobalLodBias() { return g_globalLodBias; }
void XQDevice_SetMaxAnisotropy(uint32_t value) { g_maxAnisotropy = value; }
uint32_t XQDevice_GetMaxAnisotropy() { return g_maxAnisotropy; }

void XQBindingState_BuildSamplerDesc(XQSAMPLER_DESC* out, const XQBINDING_STATE* state) {
    const XQTEXTURE* texture = state->texture;
    if (texture == nullptr) {
        const uint32_t kind = ReadField(state, kFields[18]);
        texture = XQBindingState_GetDefaultTexture(kind, (state->word_a & XQBINDING_INTEGER_TYPE) != 0 ? 1 : 0, 0);
    }
    uint32_t anisotropy = ReadField(state, kFields[12]);
    if (anisotropy < 1) anisotropy = 1;
    if (anisotropy > g_maxAnisotropy) anisotropy = g_maxAnisotropy;
    const uint32_t comparison = ReadField(state, kFields[13]);

    uint32_t filter = 0;
    if (comparison != 7) filter |= 0x80;
    if (ReadField(state, kFields[4]) == 2) filter |= 0x4;
    if (ReadField(state, kFields[5]) == 2) filter |= 0x10;
    if (ReadField(state, kFields[6]) == 2) filter |= 0x1;
    // Anisotropic filtering replaces the linear bits (0x55 is the whole anisotropic filter).
    if (anisotropy > 1) filter |= 0x55;
    if (texture != nullptr && XQTexture_GetFormat(texture) == 66) filter = 0x80000000u;  // 1-bit text filter

    float bias = state->lod_bias, minLod = state->min_lod, maxLod = state->max_lod;
    if (texture != nullptr && state != &texture->sampler) {
        bias += texture->sampler.lod_bias;
        if (texture->sampler.min_lod > minLod) minLod = texture->sampler.min_lod;
        if (texture->sampler.max_lod < maxLod) maxLod = texture->sampler.max_lod;
    }
    uint32_t kind = ReadField(state, kFields[18]);
    if (kind == 0 && state->binding != nullptr) kind = state->binding->kind & 0x1Fu;
    if (kind == 0 && texture != nullptr) kind = XQTexture_GetKind(texture);
    if (kind != XQRESOURCE_KIND_TEXTURECUBE && kind != XQRESOURCE_KIND_TEXTURECUBEARRAY) bias += g_globalLodBias;

    auto address = [](uint32_t code) -> uint32_t {
        if (code <= 2) return code + 1;
        return code == 3 ? 5u : 4u;
    };
    out->filter = filter;
    out->address_u = address(ReadField(state, kFields[0]));
    out->address_v = address(ReadField(state, kFields[1]));
    out->address_w = address(ReadField(state, kFields[2]));
    out->lod_bias = bias;
    out->max_anisotropy = anisotropy;
    out->comparison = comparison + 1;
    for (int i = 0; i < 4; ++i) {
        out->border[i] = static_cast<float>((state->border_color >> (8 * i)) & 0xFFu) * (1.0f / 255.0f);
    }
    out->min_lod = minLod;
    out->max_lod = maxLod;
}

void XQBindingState_ApplyTexture(XQSLOT_BINDING* slot, XQTEXTURE* texture) {
    XQBINDING_STATE* state = &slot->state;
    const XQSHADER_BINDING_DESC* desc = slot->desc;
    state->binding = desc;
    const bool integer = desc != nullptr && XQBindingState_IsIntegerType(desc->type_hash);
    if (integer) {
        state->word_a |= XQBINDING_INTEGER_TYPE;
    } else {
        state->word_a &= ~XQBINDING_INTEGER_TYPE;
    }
    if (texture == nullptr) {
        uint32_t kind = ReadField(state, kFields[18]);
        if (kind == 0 && desc != nullptr) kind = desc->kind & 0x1Fu;
        const int writable = desc != nullptr && (desc->kind & XQBINDING_DESC_WRITABLE) != 0 ? 1 : 0;
        texture = XQBindingState_GetDefaultTexture(kind, integer ? 1 : 0, writable);
    }
    if (texture != nullptr) {
        const uint32_t keep = desc != nullptr ? (desc->flags & XQBINDING_DESC_OVERRIDE_MASK) : 0;
        for (uint32_t p = 0; p < static_cast<uint32_t>(XQBINDING_PARAMETER_COUNT); ++p) {
            if (p == 7 || p == 9 || p == 11 || (keep & (1u << p)) != 0) continue;
            XQBindingState_Set(state, p, XQBindingState_Get(&texture->sampler, p));
        }
    }
    state->texture = texture;
    state->cached_view = nullptr;
    state->cached_sampler = nullptr;
}
