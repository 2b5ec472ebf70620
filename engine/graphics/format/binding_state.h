#pragma once
// Fixed-function state records addressed by numbered parameters.
//
// XQBINDING_STATE: how a texture is bound and sampled (filters, addressing, level-of-detail
// range, anisotropy, comparison, border colour) together with the part of the view the binding
// uses (mips, slices, view format, view kind). Every texture slot and every texture owns one; a
// texture's own record limits the records of the slots that bind it.
//   0-2 address U, V, W (0 wrap, 1 mirror, 2 clamp, 3 mirror once, 4 border); 3 border colour
//   (RGBA8, red low); 4-6 mag, min, mip filter (2 linear, else point); 7 LOD bias (f32 bits);
//   8 first mip; 9 minimum LOD; 10 last mip; 11 maximum LOD; 12 maximum anisotropy;
//   13 comparison (0 never .. 7 always = no comparison); 14 read as sRGB; 15, 16 first and last
//   slice; 17 view format override; 18 view kind override; 19-22 kept, not interpreted here
//   (22 is a float in steps of 1/32 from 0 to 63/32).

#include <cstdint>

class XQTEXTURE;

// The shader-side description of a texture slot, as the binding code reads it.
struct XQSHADER_BINDING_DESC {
    uint32_t type_hash;  // name hash of the element type ("float4", "uint2", ...)
    uint32_t flags;      // bits 0-23: override mask (parameters the slot keeps)
    uint8_t kind;        // bits 0-4 declared resource kind (0 = none); 0x40 writable
};

inline constexpr uint8_t XQBINDING_DESC_WRITABLE = 0x40u;
inline constexpr uint32_t XQBINDING_DESC_OVERRIDE_MASK = 0xFFFFFFu;

struct XQBINDING_STATE {
    uint32_t word_a;  // filters, addressing, anisotropy, comparison, mips; bit 31 integer element type
    uint32_t word_b;  // slices, read-as-sRGB, view format
    uint32_t word_c;  // parameters 19-22, view kind
    uint32_t unused;
    float lod_bias;
    float min_lod;
    float max_lod;
    uint32_t border_color;
    const XQSHADER_BINDING_DESC* binding;  // owning slot's description; null for a texture's own record
    XQTEXTURE* texture;
    void* cached_view;  // device descriptors filled by the executor, dropped on every change
    void* cached_sampler;
};

inline constexpr int32_t XQBINDING_PARAMETER_COUNT = 23;
inline constexpr uint32_t XQBINDING_INTEGER_TYPE = 0x80000000u;

// The parameter's value as a 32-bit word (floats as their bits; 22 as the bits of code / 32);
// 0 for parameters 23 and above.
uint32_t XQBindingState_Get(const XQBINDING_STATE* state, uint32_t parameter);
// Stores one parameter; 1 when the stored value changed (both cached descriptors are dropped).
int XQBindingState_Set(XQBINDING_STATE* state, uint32_t parameter, uint32_t value);
void XQBindingState_InitDefault(XQBINDING_STATE* state);

// The 13-word sampler description shared by both device interfaces: filter, address U, V, W,
// LOD bias, anisotropy, comparison, border red, green, blue, alpha, minimum and maximum LOD.
struct XQSAMPLER_DESC {
    uint32_t filter;
    uint32_t address_u, address_v, address_w;
    float lod_bias;
    uint32_t max_anisotropy;
    uint32_t comparison;
    float border[4];
    float min_lod;
    float max_lod;
};
void XQBindingState_BuildSamplerDesc(XQSAMPLER_DESC* out, const XQBINDING_STATE* state);

// Binds a texture to a texture slot: the slot inherits the texture's own parameters except those
// its description's override mask keeps (LOD bias and range are combined later instead). Without
// a texture the default resource of the slot's kind is bound.
struct XQSLOT_BINDING {
    const XQSHADER_BINDING_DESC* desc;
    XQBINDING_STATE state;
};
void XQBindingState_ApplyTexture(XQSLOT_BINDING* slot, XQTEXTURE* texture);

// True for the name hashes of int, int2-4, uint, uint2-4.
bool XQBindingState_IsIntegerType(uint32_t typeHash);

// Hooks of the texture layer that the sampler and slot code read: the default texture of a
// kind, the global LOD bias and the device's largest anisotropy. Unset: no texture, bias 0,
// anisotropy 16.
using XQDEFAULT_TEXTURE_FN = XQTEXTURE* (*)(uint32_t kind, int integer, int writable);
void XQBindingState_SetDefaultTextureHook(XQDEFAULT_TEXTURE_FN hook);
XQTEXTURE* XQBindingState_GetDefaultTexture(uint32_t kind, int integer, int writable);
void XQTexture_SetGlobalLodBias(float bias);
float XQTexture_GetGlobalLodBias();
void XQDevice_SetMaxAnisotropy(uint32_t value);
uint32_t XQDevice_GetMaxAnisotropy();
