#pragma once
// XQTEXTURE: every GPU resource of the graphics layer (textures of every kind, render and depth
// targets, and every buffer kind) is one texture object with a packed record. The packed words:
//   word_a: bits 0-9 format; 10-24 subresource count (entries of each half of the state
//           array); 25-29 recorded resource state; 30 on the registry's pending list; 31 on the
//           registry's unkeyed ring.
//   word_b: bits 0-24 width; 25-30 sample quality; 31 locked for CPU writing.
//   array_word: bits 0-11 array size; 12-15 aux bits.
//   word_c: bits 0-3 mip count; 4-6 colour space; 8-12 sample count - 1; 13-15 GPU usage;
//           16-18 CPU access; 19-23 kind; 24 pending stencil clear; 25 pending clear; 26 has a
//           value range; 31 allocate.
//   flags:  bit 0 indirect arguments; 1-5 log2 of the CPU memory's alignment; 6 created; 7-11
//           CPU layout code; 17 external resource; 18 display-list memory; 19 uninitialised;
//           21-23 load context; 26 dirty; 27 target mask flag; 28 counted by the device;
//           29 discardable; 30 flag30; 31 parked in the free pool.
//   word_e: bits 0-2 CPU memory kind; 3-5 GPU memory kind; 6-9 usage hint; 10-13 tag; 14 dirty
//           flag of recording and worker threads; 20-23 value range mask; 27-31 executed state.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "engine/graphics/format/binding_state.h"

class XQTEXTURE_RESIZE_HANDLER;

class XQTEXTURE : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQTEXTURE, "XQTEXTURE", XQ_UNREFLECTED, ::XQBASECLASS);

    XQTEXTURE();
    // Deinitialises a texture whose reference count is not 0.
    ~XQTEXTURE() override;
    XQTEXTURE(const XQTEXTURE&) = delete;
    XQTEXTURE& operator=(const XQTEXTURE&) = delete;

    XQTEXTURE* next = nullptr;
    XQTEXTURE* prev = nullptr;
    uint32_t name = 0;
    uint32_t resource_name = 0;
    uint32_t owner = 0;
    int32_t reference_count = 0;  // changed atomically
    uint32_t last_use = 0;
    uint32_t word_a = 0;
    int32_t uav_initial_count = 0;
    int32_t height = 0;
    uint32_t word_b = 0;
    uint16_t depth = 0;
    uint16_t array_word = 0;
    uint32_t word_c = 0;
    uint32_t flags = 0;
    uint32_t word_e = 0;
    uint32_t stride = 0;
    uint64_t size = 0;
    uint64_t key = 0;
    void* cpu_memory = nullptr;
    uint64_t gpu_memory = 0;
    void* resource = nullptr;
    void* views = nullptr;
    XQTEXTURE_RESIZE_HANDLER* resize_handler = nullptr;
    uint32_t* subresource_states = nullptr;  // 2 x subresource count entries of {state, list id}
    float value_min[4] = {};
    float value_max[4] = {};
    void* bindings_next = nullptr;  // ring of effect-resource bindings; null: never initialised
    void* bindings_prev = nullptr;
    XQBINDING_STATE sampler = {};
};

// Flag bits (the `flags` word).
inline constexpr uint32_t XQTEXTURE_FLAG_INDIRECT_ARGUMENTS = 1u << 0;
inline constexpr uint32_t XQTEXTURE_FLAG_CREATED = 1u << 6;
inline constexpr uint32_t XQTEXTURE_FLAG_EXTERNAL_RESOURCE = 1u << 17;
inline constexpr uint32_t XQTEXTURE_FLAG_DISPLAY_LIST_MEMORY = 1u << 18;
inline constexpr uint32_t XQTEXTURE_FLAG_UNINITIALISED = 1u << 19;
inline constexpr uint32_t XQTEXTURE_FLAG_DIRTY = 1u << 26;
inline constexpr uint32_t XQTEXTURE_FLAG_TARGET_MASK = 1u << 27;
inline constexpr uint32_t XQTEXTURE_FLAG_DEVICE_COUNTED = 1u << 28;
inline constexpr uint32_t XQTEXTURE_FLAG_DISCARDABLE = 1u << 29;
inline constexpr uint32_t XQTEXTURE_FLAG_30 = 1u << 30;
inline constexpr uint32_t XQTEXTURE_FLAG_PARKED = 1u << 31;
inline constexpr uint32_t XQTEXTURE_WORD_A_PENDING = 1u << 30;
inline constexpr uint32_t XQTEXTURE_WORD_A_UNKEYED = 1u << 31;
inline constexpr uint32_t XQTEXTURE_WORD_C_PENDING_STENCIL_CLEAR = 1u << 24;
inline constexpr uint32_t XQTEXTURE_WORD_C_PENDING_CLEAR = 1u << 25;
inline constexpr uint32_t XQTEXTURE_WORD_C_ALLOCATE = 1u << 31;
inline constexpr uint32_t XQTEXTURE_WORD_E_THREAD_DIRTY = 1u << 14;

inline uint32_t XQTexture_GetFormat(const XQTEXTURE* t) { return t->word_a & 0x3FFu; }
inline uint32_t XQTexture_GetSubresourceCount(const XQTEXTURE* t) { return (t->word_a >> 10) & 0x7FFFu; }
inline uint32_t XQTexture_GetRecordedState(const XQTEXTURE* t) { return (t->word_a >> 25) & 0x1Fu; }
inline void XQTexture_SetRecordedState(XQTEXTURE* t, uint32_t state) {
    t->word_a = (t->word_a & ~(0x1Fu << 25)) | ((state & 0x1Fu) << 25);
}
inline uint32_t XQTexture_GetExecutedState(const XQTEXTURE* t) { return t->word_e >> 27; }
inline void XQTexture_SetExecutedState(XQTEXTURE* t, uint32_t state) {
    t->word_e = (t->word_e & 0x07FFFFFFu) | ((state & 0x1Fu) << 27);
}
inline int32_t XQTexture_GetWidth(const XQTEXTURE* t) { return static_cast<int32_t>(t->word_b & 0x1FFFFFFu); }
inline int32_t XQTexture_GetHeight(const XQTEXTURE* t) { return t->height; }
inline int32_t XQTexture_GetDepth(const XQTEXTURE* t) { return t->depth; }
inline uint32_t XQTexture_GetSampleQuality(const XQTEXTURE* t) { return (t->word_b >> 25) & 0x3Fu; }
inline int32_t XQTexture_GetArraySize(const XQTEXTURE* t) { return t->array_word & 0xFFF; }
inline uint32_t XQTexture_GetAuxBits(const XQTEXTURE* t) { return (t->array_word >> 12) & 0xFu; }
inline int32_t XQTexture_GetMipCount(const XQTEXTURE* t) { return static_cast<int32_t>(t->word_c & 0xFu); }
inline uint32_t XQTexture_GetColorSpace(const XQTEXTURE* t) { return (t->word_c >> 4) & 0x7u; }
inline int32_t XQTexture_GetSampleCount(const XQTEXTURE* t) {
    return static_cast<int32_t>((t->word_c >> 8) & 0x1Fu) + 1;
}
inline uint32_t XQTexture_GetGpuUsage(const XQTEXTURE* t) { return (t->word_c >> 13) & 0x7u; }
inline uint32_t XQTexture_GetCpuAccess(const XQTEXTURE* t) { return (t->word_c >> 16) & 0x7u; }
inline uint32_t XQTexture_GetKind(const XQTEXTURE* t) { return (t->word_c >> 19) & 0x1Fu; }
inline uint32_t XQTexture_GetLoadContext(const XQTEXTURE* t) { return (t->flags >> 21) & 0x7u; }
inline uint32_t XQTexture_GetAlignmentLog2(const XQTEXTURE* t) { return (t->flags >> 1) & 0x1Fu; }
inline uint32_t XQTexture_GetCpuMemoryKind(const XQTEXTURE* t) { return t->word_e & 0x7u; }
inline uint32_t XQTexture_GetGpuMemoryKind(const XQTEXTURE* t) { return (t->word_e >> 3) & 0x7u; }
inline uint32_t XQTexture_GetUsageHint(const XQTEXTURE* t) { return (t->word_e >> 6) & 0xFu; }
inline uint32_t XQTexture_GetTag(const XQTEXTURE* t) { return (t->word_e >> 10) & 0xFu; }
inline uint32_t XQTexture_GetValueRangeMask(const XQTEXTURE* t) { return (t->word_e >> 20) & 0xFu; }
