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
// The "11" device usage: 2 dynamic (CPU-written, shader-read), 1 immutable (shader-read only),
// 3 staging (CPU-read, GPU-written), else 0 default.
inline uint32_t XQTexture_GetD3D11Usage(const XQTEXTURE* t) {
    const uint32_t cpu = XQTexture_GetCpuAccess(t), gpu = XQTexture_GetGpuUsage(t);
    if (cpu == 2 && gpu == 1) return 2;
    if (cpu == 0 && gpu == 1) return 1;
    if ((cpu == 1 || cpu == 3) && gpu == 2) return 3;
    return 0;
}
inline uint32_t XQTexture_GetLoadContext(const XQTEXTURE* t) { return (t->flags >> 21) & 0x7u; }
inline uint32_t XQTexture_GetAlignmentLog2(const XQTEXTURE* t) { return (t->flags >> 1) & 0x1Fu; }
inline uint32_t XQTexture_GetCpuMemoryKind(const XQTEXTURE* t) { return t->word_e & 0x7u; }
inline uint32_t XQTexture_GetGpuMemoryKind(const XQTEXTURE* t) { return (t->word_e >> 3) & 0x7u; }
inline uint32_t XQTexture_GetUsageHint(const XQTEXTURE* t) { return (t->word_e >> 6) & 0xFu; }
inline uint32_t XQTexture_GetTag(const XQTEXTURE* t) { return (t->word_e >> 10) & 0xFu; }
inline uint32_t XQTexture_GetValueRangeMask(const XQTEXTURE* t) { return (t->word_e >> 20) & 0xFu; }

struct XQHEAPINTERFACE;
struct XQFOOTPRINT;

// The flat record a texture is described by at creation. Callers copy the default record and
// change a few fields. Sizes out of range are clamped, never refused: width 1 to 33,554,431,
// height 1 to 2,147,483,647, depth 1 to 65,535, array size 1 to 4,095, mips 1 to 15, samples 1 to
// 32, quality 0 to 63.
struct XQTEXTURE_INIT_PARAMETERS {
    int32_t format = 28;      // R8G8B8A8_UNORM
    int32_t kind = 0;         // 0: derived, and written back
    int32_t color_space = 0;  // 0, 1: gamma-encoded colour; 2-7 linear data
    int32_t tag = 0;
    int32_t cpu_access = 0;  // bit 0 read, bit 1 write
    int32_t gpu_usage = 1;   // bit 0 shader read, bit 1 GPU write
    int32_t width = 1, height = 1, depth = 1, array_size = 1;
    int32_t mip_count = 1;  // 0 or less: the full chain (written back)
    int32_t sample_count = 1, sample_quality = 0;
    uint64_t key = 0;  // content key; 0 = not shareable
    uint64_t min_size = 0;
    int32_t min_alignment = 0;
    int32_t load_context = 0;
    int32_t stride = 0;
    uint64_t gpu_memory = 0;
    int32_t value_range_mask = 0;
    float value_min[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float value_max[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    int32_t reserve_width = 1, reserve_height = 1, reserve_depth = 1, reserve_array_size = 1, reserve_mip_count = 1,
            reserve_sample_count = 1;
    int32_t reserve_sample_quality = 0;
    int32_t usage_hint = 0;
    uint64_t placement = ~0ull;
    int32_t cpu_memory_kind = 0, gpu_memory_kind = 0;
    int32_t track_subresource_states = 0;
    int32_t initial_state = 0;   // 0: the kind's initial state (GPU-writable textures keep 0)
    const void* data = nullptr;  // initial contents in the packed layout, or the memory used
    const XQFOOTPRINT* subresource_data = nullptr;
    uint8_t drop_data_when_allocating = 0;
    uint8_t allocate = 1;
    uint8_t use_display_list_memory = 0;
    uint8_t identity_flag_a = 1;
    uint8_t identity_flag_b = 0;
    uint8_t discardable = 0;
    uint8_t flag30 = 0;
    uint8_t target_mask_flag = 0;
    uint8_t external_resource = 0;
    uint8_t single_mip_data = 0;
    uint8_t follow_frame_buffer_samples = 0, follow_frame_buffer_format = 0, follow_frame_buffer_size = 0,
            follow_frame_buffer_resize = 0;
    void* existing_resource = nullptr;
    XQHEAPINTERFACE* object_heap = nullptr;  // null: the global heap
    XQHEAPINTERFACE* memory_heap = nullptr;  // null: the global heap
    uint32_t allocation_flags = 0;
    uint8_t identity_flag_c = 1, identity_flag_d = 1, identity_flag_e = 1;
    uint8_t identity_flag_f = 0;
    uint8_t force_cpu_read_write = 0;
    int32_t aux_bits = 0;
    uint8_t unread_flag = 1;
    uint8_t indirect_arguments = 0;
    uint8_t register_texture = 1;  // link into the registry at creation
    uint8_t buffer_flag = 0;
    uint8_t per_instance = 0;  // vertex streams: one element per instance rather than per vertex
};

extern const XQTEXTURE_INIT_PARAMETERS XQTEXTURE_DEFAULT_PARAMETERS;

// A short description of a buffer (kinds 11-20), expanded into init parameters.
struct XQBUFFER_DESCRIPTION {
    const void* data = nullptr;
    uint64_t key = 0;
    uint64_t size = 0;
    uint32_t stride = 0;
    uint64_t gpu_memory = 0;
    uint32_t kind = 0;
    uint32_t format = 0;  // 0: derived
    uint32_t color_space = 0;
    uint32_t cpu_access = 0;
    uint32_t gpu_usage = 0;
    uint32_t aux_bits = 0;
    uint32_t target_mask_flag = 0;
    uint32_t cpu_memory_kind = 0;
    uint32_t gpu_memory_kind = 0;
    uint32_t track_subresource_states = 0;
    uint32_t initial_state = 0;
    uint8_t allocate = 1;
    uint8_t use_display_list_memory = 0;
    uint8_t external_resource = 0;
    uint8_t identity_flag = 1;
    uint8_t indirect_arguments = 0;
    uint8_t register_texture = 1;
    uint8_t buffer_flag = 0;
    void* existing_resource = nullptr;
    XQHEAPINTERFACE* object_heap = nullptr;
    XQHEAPINTERFACE* memory_heap = nullptr;
    uint32_t allocation_flags = 0;
};

// Initialisation. Each returns 1 on success; a failure leaves the texture uninitialised and out
// of the registry.
int XQTexture_Init(XQTEXTURE* texture, int32_t format, int32_t width, int32_t height, int32_t depth, int32_t arraySize,
                   int32_t mipCount, const void* data, int32_t colorSpace, int32_t gpuUsage,
                   const XQTEXTURE_INIT_PARAMETERS* parameters, uint32_t name, uint32_t fileHash, int line);
int XQTexture_InitFromParameters(XQTEXTURE* texture, XQTEXTURE_INIT_PARAMETERS* parameters, uint32_t name,
                                 uint32_t fileHash, int line);
int XQTexture_InitFromBufferDescription(XQTEXTURE* texture, const XQBUFFER_DESCRIPTION* description, uint32_t name,
                                        uint32_t fileHash, int line);
// Ends an initialisation: links a registered texture, gives follow-size textures their resize
// handler; after a failure deinitialises the texture and returns 0.
int XQTexture_FinishInit(XQTEXTURE* texture, const XQTEXTURE_INIT_PARAMETERS* parameters, int success);

// Reading the parameters back.
void XQTexture_GetInitParameters(const XQTEXTURE* texture, XQTEXTURE_INIT_PARAMETERS* out);
bool XQTexture_GetBufferDescription(const XQTEXTURE* texture, XQBUFFER_DESCRIPTION* out);
// Fills the parameters even when it reports failure (not a buffer kind, or a size that is not a
// whole number of strides between 1 and 4,294,967,295).
bool XQBufferDescription_ToInitParameters(XQTEXTURE_INIT_PARAMETERS* out, const XQBUFFER_DESCRIPTION* description);
bool XQTextureInitParameters_Equal(const XQTEXTURE_INIT_PARAMETERS* a, const XQTEXTURE_INIT_PARAMETERS* b);
bool XQBufferDescription_Equal(const XQBUFFER_DESCRIPTION* a, const XQBUFFER_DESCRIPTION* b);

void XQTexture_GetValueMin(const XQTEXTURE* texture, float out[4]);
void XQTexture_GetValueScale(const XQTEXTURE* texture, float out[4]);
void XQTexture_SetDirty(XQTEXTURE* texture, int dirty);
int XQTexture_IsDirty(const XQTEXTURE* texture);

// alignmentMode 0: floor(log2(max(w, h, d) | 1)) + 1; otherwise 1 plus the number of times all
// three halve while every size above 1 is even.
int32_t XQTexture_ComputeMipCount(int32_t width, int32_t height, int32_t depth, int32_t alignmentMode);

// The packed layout of the CPU copy: each slice is its mips in order, the texture its slices.
uint64_t XQTexture_GetRowPitch(const XQTEXTURE* texture, int32_t mip);
uint64_t XQTexture_ComputePackedSize(const XQTEXTURE* texture);
// Size and alignment the memory of a texture with these parameters needs; false when they
// describe nothing that can be allocated.
bool XQTexture_ComputeMemoryRequirements(const XQTEXTURE_INIT_PARAMETERS* parameters, uint64_t* size,
                                         uint64_t* alignment);

// The back end's part of creation and destruction: creates the GPU resource of a texture that is
// not CPU-only (and its memory), and releases it. Unset, such textures are kept in CPU memory
// like CPU-only ones.
using XQTEXTURE_CREATE_RESOURCE_FN = int (*)(XQTEXTURE* texture, XQTEXTURE_INIT_PARAMETERS* parameters);
using XQTEXTURE_DESTROY_RESOURCE_FN = void (*)(XQTEXTURE* texture);
void XQTexture_SetResourceHooks(XQTEXTURE_CREATE_RESOURCE_FN create, XQTEXTURE_DESTROY_RESOURCE_FN destroy);
// Releases the resource and the owned memory.
void XQTexture_DestroyResource(XQTEXTURE* texture);
