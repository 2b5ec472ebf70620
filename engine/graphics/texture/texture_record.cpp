#include "engine/graphics/texture/texture_record.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/graphics/format/footprint.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_screen_internal.h"

const XQTEXTURE_INIT_PARAMETERS XQTEXTURE_DEFAULT_PARAMETERS{};

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqtexture");

constexpr int32_t kMaxWidth = 33554431;
constexpr int32_t kMaxHeight = 2147483647;
constexpr int32_t kMaxDepth = 65535;
constexpr int32_t kMaxArraySize = 4095;
constexpr int32_t kMaxMips = 15;
constexpr uint32_t kLayoutPacked = 31;

XQTEXTURE_CREATE_RESOURCE_FN g_createResource = nullptr;
XQTEXTURE_DESTROY_RESOURCE_FN g_destroyResource = nullptr;

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

void SetBits(uint32_t* word, uint32_t shift, uint32_t width, uint32_t value) {
    const uint32_t mask = ((width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u))) << shift;
    *word = (*word & ~mask) | ((value << shift) & mask);
}

int32_t Log2Floor(uint64_t v) {
    int32_t r = 0;
    while (v > 1) {
        v >>= 1;
        ++r;
    }
    return r;
}

uint32_t Ceil(uint32_t a, uint32_t b) { return b == 0 ? a : (a + b - 1) / b; }

// Packed size of a format's subresources for the given shape (stride: fixed row pitch of a
// one-mip texture, 0 for none).
uint64_t PackedSize(int32_t format, uint32_t width, uint32_t height, uint32_t depth, uint32_t arraySize, uint32_t mips,
                    uint32_t stride) {
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    const uint32_t bw = info.block_width != 0 ? info.block_width : 1;
    const uint32_t bh = info.block_height != 0 ? info.block_height : 1;
    const uint32_t bd = info.block_depth != 0 ? info.block_depth : 1;
    uint64_t slice = 0;
    for (uint32_t m = 0; m < mips; ++m) {
        const uint32_t across = Ceil(width >> m, bw) > 0 ? Ceil(width >> m, bw) : 1;
        const uint32_t rows = Ceil(height >> m, bh) > 0 ? Ceil(height >> m, bh) : 1;
        const uint32_t slices = Ceil(depth >> m, bd) > 0 ? Ceil(depth >> m, bd) : 1;
        const uint64_t pitch =
            (stride != 0 && mips == 1) ? stride : (static_cast<uint64_t>(across) * info.bits_per_element + 7) / 8;
        slice += pitch * rows * slices;
    }
    return slice * arraySize;
}

// The clamped shape of the parameters.
struct SHAPE {
    int32_t width, height, depth, arraySize, mips, samples, quality;
};

SHAPE ClampedShape(const XQTEXTURE_INIT_PARAMETERS* p) {
    return SHAPE{Clamp(p->width, 1, kMaxWidth),    Clamp(p->height, 1, kMaxHeight),
                 Clamp(p->depth, 1, kMaxDepth),    Clamp(p->array_size, 1, kMaxArraySize),
                 Clamp(p->mip_count, 1, kMaxMips), Clamp(p->sample_count, 1, 32),
                 Clamp(p->sample_quality, 0, 63)};
}

int32_t MaxMips(const XQTEXTURE_INIT_PARAMETERS* p, const SHAPE& s) {
    int32_t max;
    if (p->gpu_usage == 3 && XQFormat_IsBlock(p->format)) {
        const XQFORMAT_INFO& info = XQFormat_GetInfo(p->format);
        max = XQTexture_ComputeMipCount(static_cast<int32_t>(Ceil(s.width, info.block_width)),
                                        static_cast<int32_t>(Ceil(s.height, info.block_height)),
                                        static_cast<int32_t>(Ceil(s.depth, info.block_depth)), 0);
    } else {
        max = XQTexture_ComputeMipCount(s.width, s.height, s.depth, 0);
    }
    return max > kMaxMips ? kMaxMips : max;
}

// Follow flags: the frame buffer supplies format, samples or size; the reserve fields keep room
// for both the old and the new values; min_size and min_alignment grow to what the largest
// reservation needs.
bool ReserveForFrameBuffer(XQTEXTURE_INIT_PARAMETERS* p) {
    auto raise = [](int32_t* reserve, int32_t value) {
        if (*reserve < value) *reserve = value;
    };
    auto raiseAll = [&]() {
        raise(&p->reserve_width, p->width);
        raise(&p->reserve_height, p->height);
        raise(&p->reserve_sample_count, p->sample_count);
        raise(&p->reserve_sample_quality, p->sample_quality);
    };
    const bool follow = p->follow_frame_buffer_format != 0 || p->follow_frame_buffer_samples != 0 ||
                        p->follow_frame_buffer_size != 0 || p->follow_frame_buffer_resize != 0;
    if (follow) {
        const XQTEXTURE* fb = XQScreen_GetFrameBufferTexture(0);
        raiseAll();
        if (fb != nullptr) {
            if (p->follow_frame_buffer_format != 0) p->format = static_cast<int32_t>(XQTexture_GetFormat(fb));
            if (p->follow_frame_buffer_samples != 0) {
                p->sample_count = XQTexture_GetSampleCount(fb);
                p->sample_quality = static_cast<int32_t>(XQTexture_GetSampleQuality(fb));
            }
            if (p->follow_frame_buffer_size != 0) {
                p->width = XQTexture_GetWidth(fb);
                p->height = XQTexture_GetHeight(fb);
            }
        }
        raiseAll();
        p->follow_frame_buffer_format = 0;
        p->follow_frame_buffer_size = 0;
    }
    if (p->width >= p->reserve_width && p->height >= p->reserve_height && p->depth >= p->reserve_depth &&
        p->array_size >= p->reserve_array_size && p->mip_count >= p->reserve_mip_count &&
        p->sample_count >= p->reserve_sample_count && p->sample_quality >= p->reserve_sample_quality &&
        p->follow_frame_buffer_samples == 0) {
        return true;
    }
    XQTEXTURE_INIT_PARAMETERS r = *p;
    auto atLeast = [](int32_t a, int32_t b) { return a > b ? a : b; };
    r.width = atLeast(p->width, p->reserve_width);
    r.height = atLeast(p->height, p->reserve_height);
    r.depth = atLeast(p->depth, p->reserve_depth);
    r.array_size = atLeast(p->array_size, p->reserve_array_size);
    r.mip_count = (p->mip_count <= 1 && p->reserve_mip_count <= 1) ? 1 : 0;
    r.sample_quality = atLeast(p->sample_quality, p->reserve_sample_quality);
    r.allocate = 0;
    r.reserve_width = r.reserve_height = r.reserve_depth = r.reserve_array_size = r.reserve_mip_count = 0;
    r.reserve_sample_count = r.reserve_sample_quality = 0;
    uint64_t maxSize = p->min_size, maxAlign = static_cast<uint64_t>(p->min_alignment);
    for (int32_t samples = atLeast(p->sample_count, p->reserve_sample_count); samples >= 1; samples /= 2) {
        r.sample_count = samples;
        uint64_t size = 0, align = 0;
        if (!XQTexture_ComputeMemoryRequirements(&r, &size, &align)) return false;
        if (size > maxSize) maxSize = size;
        if (align > maxAlign) maxAlign = align;
    }
    p->min_size = maxSize;
    p->min_alignment = static_cast<int32_t>(maxAlign > 0x40000000u ? 0x40000000u : maxAlign);
    return true;
}

uint32_t DeriveKind(XQTEXTURE_INIT_PARAMETERS* p, const SHAPE& s) {
    if (s.samples > 1 || s.quality > 0) {
        return s.arraySize == 1 ? XQRESOURCE_KIND_TEXTURE2DMS : XQRESOURCE_KIND_TEXTURE2DMSARRAY;
    }
    if (s.depth >= 2) return XQRESOURCE_KIND_TEXTURE3D;
    if (s.width == s.height && s.arraySize % 6 == 0) {
        return s.arraySize == 6 ? XQRESOURCE_KIND_TEXTURECUBE : XQRESOURCE_KIND_TEXTURECUBEARRAY;
    }
    (void)p;
    return s.arraySize == 1 ? XQRESOURCE_KIND_TEXTURE2D : XQRESOURCE_KIND_TEXTURE2DARRAY;
}

// Entries of each half of the state array.
uint32_t CountSubresources(const XQTEXTURE* t) {
    const int32_t mips = XQTexture_GetMipCount(t);
    uint32_t count;
    if (XQTexture_GetKind(t) == XQRESOURCE_KIND_TEXTURE3D) {
        const XQFORMAT_INFO& info = XQFormat_GetInfo(static_cast<int32_t>(XQTexture_GetFormat(t)));
        const uint32_t bd = info.block_depth != 0 ? info.block_depth : 1;
        count = 0;
        for (int32_t m = 0; m < mips; ++m) {
            const uint32_t slices = Ceil(static_cast<uint32_t>(t->depth) >> m, bd);
            count += slices > 0 ? slices : 1;
        }
    } else {
        count = static_cast<uint32_t>(mips) * static_cast<uint32_t>(XQTexture_GetArraySize(t));
    }
    if (XQFormat_HasStencil(static_cast<int32_t>(XQTexture_GetFormat(t)))) count *= 2;
    return count;
}

// Copies the initial contents (packed layout; with single_mip_data only mip 0 of each slice).
// Copies initial contents given per subresource (each footprint's pointer, row pitch and slice
// pitch; with single_mip_data one footprint per slice, for mip 0) into the packed layout.
void UpdateFromFootprints(XQTEXTURE* t, const XQTEXTURE_INIT_PARAMETERS* p) {
    const XQFORMAT_INFO& info = XQFormat_GetInfo(static_cast<int32_t>(XQTexture_GetFormat(t)));
    const uint32_t bh = info.block_height != 0 ? info.block_height : 1;
    const uint32_t bd = info.block_depth != 0 ? info.block_depth : 1;
    const int32_t slices = XQTexture_GetArraySize(t) > 0 ? XQTexture_GetArraySize(t) : 1;
    const int32_t mips = XQTexture_GetMipCount(t) > 0 ? XQTexture_GetMipCount(t) : 1;
    auto* out = static_cast<uint8_t*>(t->cpu_memory);
    const uint8_t* end = out + t->size;
    for (int32_t s = 0; s < slices; ++s) {
        for (int32_t m = 0; m < mips; ++m) {
            const uint64_t pitch = XQTexture_GetRowPitch(t, m);
            const uint32_t rows = Ceil(static_cast<uint32_t>(t->height) >> m, bh) > 0
                                      ? Ceil(static_cast<uint32_t>(t->height) >> m, bh)
                                      : 1;
            const uint32_t depth =
                Ceil(static_cast<uint32_t>(t->depth) >> m, bd) > 0 ? Ceil(static_cast<uint32_t>(t->depth) >> m, bd) : 1;
            const XQFOOTPRINT* f = nullptr;
            if (p->single_mip_data == 0)
                f = &p->subresource_data[s * mips + m];
            else if (m == 0)
                f = &p->subresource_data[s];
            for (uint32_t z = 0; z < depth; ++z) {
                for (uint32_t y = 0; y < rows; ++y, out += pitch) {
                    if (out + pitch > end) return;
                    if (f == nullptr || f->data == nullptr) continue;
                    const auto* row =
                        static_cast<const uint8_t*>(f->data) + z * f->slice_pitch + uint64_t{y} * f->row_pitch;
                    std::memcpy(out, row, f->row_pitch != 0 && f->row_pitch < pitch ? f->row_pitch : pitch);
                }
            }
        }
    }
}

void UpdateFromData(XQTEXTURE* t, const XQTEXTURE_INIT_PARAMETERS* p) {
    if (p->data == nullptr && p->subresource_data != nullptr && t->cpu_memory != nullptr) {
        UpdateFromFootprints(t, p);
        return;
    }
    if (p->data == nullptr || t->cpu_memory == nullptr || p->data == t->cpu_memory) return;
    const uint64_t packed = XQTexture_ComputePackedSize(t);
    if (p->single_mip_data == 0) {
        std::memcpy(t->cpu_memory, p->data, packed < t->size ? packed : t->size);
        return;
    }
    const int32_t slices = XQTexture_GetArraySize(t);
    const uint64_t slice = packed / static_cast<uint64_t>(slices);
    const uint64_t mip0 =
        PackedSize(static_cast<int32_t>(XQTexture_GetFormat(t)), static_cast<uint32_t>(XQTexture_GetWidth(t)),
                   static_cast<uint32_t>(t->height), t->depth, 1, 1, XQTexture_GetMipCount(t) == 1 ? t->stride : 0);
    for (int32_t s = 0; s < slices; ++s) {
        std::memcpy(static_cast<uint8_t*>(t->cpu_memory) + slice * static_cast<uint64_t>(s),
                    static_cast<const uint8_t*>(p->data) + mip0 * static_cast<uint64_t>(s), mip0);
    }
}

}  // namespace

XQTEXTURE::XQTEXTURE() { flags = XQTEXTURE_FLAG_UNINITIALISED; }

XQTEXTURE::~XQTEXTURE() {
    if (reference_count != 0) XQTexture_Deinit(this);
}

int32_t XQTexture_ComputeMipCount(int32_t width, int32_t height, int32_t depth, int32_t alignmentMode) {
    if (alignmentMode == 0) {
        int32_t m = width > height ? width : height;
        m = m > depth ? m : depth;
        return Log2Floor(static_cast<uint32_t>(m) | 1u) + 1;
    }
    int32_t count = 1;
    uint32_t w = static_cast<uint32_t>(width), h = static_cast<uint32_t>(height), d = static_cast<uint32_t>(depth);
    while ((w > 1 || h > 1 || d > 1) && (w <= 1 || w % 2 == 0) && (h <= 1 || h % 2 == 0) && (d <= 1 || d % 2 == 0)) {
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
        d = d > 1 ? d / 2 : 1;
        ++count;
    }
    return count;
}

uint64_t XQTexture_GetRowPitch(const XQTEXTURE* t, int32_t mip) {
    if (t->stride != 0 && XQTexture_GetMipCount(t) == 1) return t->stride;
    const XQFORMAT_INFO& info = XQFormat_GetInfo(static_cast<int32_t>(XQTexture_GetFormat(t)));
    const uint32_t bw = info.block_width != 0 ? info.block_width : 1;
    uint32_t across = Ceil(static_cast<uint32_t>(XQTexture_GetWidth(t)) >> mip, bw);
    if (across == 0) across = 1;
    return (static_cast<uint64_t>(across) * info.bits_per_element + 7) / 8;
}

uint64_t XQTexture_ComputePackedSize(const XQTEXTURE* t) {
    return PackedSize(static_cast<int32_t>(XQTexture_GetFormat(t)), static_cast<uint32_t>(XQTexture_GetWidth(t)),
                      static_cast<uint32_t>(t->height), t->depth, static_cast<uint32_t>(XQTexture_GetArraySize(t)),
                      static_cast<uint32_t>(XQTexture_GetMipCount(t)), t->stride);
}

bool XQTexture_ComputeMemoryRequirements(const XQTEXTURE_INIT_PARAMETERS* p, uint64_t* size, uint64_t* alignment) {
    if (p->format <= 0 || p->format >= XQFORMAT_COUNT) return false;
    const SHAPE s = ClampedShape(p);
    const int32_t max = MaxMips(p, s);
    const int32_t mips = (p->mip_count < 1 || p->mip_count > max) ? max : p->mip_count;
    const uint64_t packed = PackedSize(p->format, static_cast<uint32_t>(s.width), static_cast<uint32_t>(s.height),
                                       static_cast<uint32_t>(s.depth), static_cast<uint32_t>(s.arraySize),
                                       static_cast<uint32_t>(mips), static_cast<uint32_t>(p->stride)) *
                            static_cast<uint64_t>(s.samples);
    *size = packed > p->min_size ? packed : p->min_size;
    uint64_t align = 16;
    if (static_cast<uint64_t>(p->min_alignment) > align) align = static_cast<uint64_t>(p->min_alignment);
    *alignment = align;
    return true;
}

void XQTexture_SetResourceHooks(XQTEXTURE_CREATE_RESOURCE_FN create, XQTEXTURE_DESTROY_RESOURCE_FN destroy) {
    g_createResource = create;
    g_destroyResource = destroy;
}

void XQTexture_DestroyResource(XQTEXTURE* t) {
    if (g_destroyResource != nullptr && t->resource != nullptr) g_destroyResource(t);
    t->resource = nullptr;
    if ((t->word_c & XQTEXTURE_WORD_C_ALLOCATE) != 0 && t->cpu_memory != nullptr) {
        XQHeap_FreeEx(t->cpu_memory, kFileHash, __LINE__);
    }
    t->cpu_memory = nullptr;
}

namespace {

// The CPU copy of a texture: its own memory (allocate) or the caller's.
int SetUpCpuMemory(XQTEXTURE* t, const XQTEXTURE_INIT_PARAMETERS* p) {
    SetBits(&t->flags, 7, 5, kLayoutPacked);
    const uint64_t packed = XQTexture_ComputePackedSize(t);
    t->size = packed > p->min_size ? packed : p->min_size;
    const uint32_t alignLog2 = static_cast<uint32_t>(Log2Floor(static_cast<uint32_t>(p->min_alignment) | 1u));
    SetBits(&t->flags, 1, 5, alignLog2);
    if ((t->word_c & XQTEXTURE_WORD_C_ALLOCATE) != 0) {
        XQHEAPINTERFACE* heap = p->memory_heap != nullptr ? p->memory_heap : get_global_heap();
        const uint32_t alignment = 1u << (alignLog2 < 4 ? 4 : alignLog2);
        t->cpu_memory = XQHeap_Allocate(heap, t->size, alignment, p->allocation_flags, kFileHash, __LINE__, 0);
        if (t->cpu_memory == nullptr) return 0;
    } else if (t->cpu_memory == nullptr) {
        t->cpu_memory = const_cast<void*>(p->data);
    }
    UpdateFromData(t, p);
    return 1;
}

}  // namespace

namespace {

int Finish(XQTEXTURE* t, XQTEXTURE_INIT_PARAMETERS* p, uint8_t followFormat, uint8_t followSize, int success) {
    const uint8_t format = p->follow_frame_buffer_format, size = p->follow_frame_buffer_size;
    p->follow_frame_buffer_format = followFormat;
    p->follow_frame_buffer_size = followSize;
    const int result = XQTexture_FinishInit(t, p, success);
    p->follow_frame_buffer_format = format;
    p->follow_frame_buffer_size = size;
    return result;
}

}  // namespace

int XQTexture_InitFromParameters(XQTEXTURE* t, XQTEXTURE_INIT_PARAMETERS* p, uint32_t name, uint32_t, int) {
    if (t->reference_count != 0) XQTexture_Deinit(t);
    if (p->object_heap == nullptr) p->object_heap = get_global_heap();
    // The reservation clears follow-format and follow-size in the caller's record; the texture
    // still follows the frame buffer, so the end of initialisation sees the flags as given.
    const uint8_t followFormat = p->follow_frame_buffer_format, followSize = p->follow_frame_buffer_size;
    if (!ReserveForFrameBuffer(p)) {
        // Nothing is held yet: the texture stays uninitialised.
        return 0;
    }
    SHAPE s = ClampedShape(p);
    const int32_t maxMips = MaxMips(p, s);
    if (p->mip_count < 1 || p->mip_count > maxMips) p->mip_count = maxMips;
    s.mips = p->mip_count;

    // Clear the record from `next` to its end.
    t->next = t->prev = nullptr;
    t->name = t->resource_name = t->owner = 0;
    t->last_use = t->word_a = t->word_b = t->word_c = t->flags = t->word_e = t->stride = 0;
    t->uav_initial_count = t->height = 0;
    t->depth = t->array_word = 0;
    t->size = t->key = t->gpu_memory = 0;
    t->cpu_memory = t->resource = t->views = nullptr;
    t->resize_handler = nullptr;
    t->subresource_states = nullptr;
    std::memset(t->value_min, 0, sizeof(t->value_min));
    std::memset(t->value_max, 0, sizeof(t->value_max));
    t->bindings_next = t->bindings_prev = nullptr;
    t->sampler = XQBINDING_STATE{};
    t->reference_count = 1;

    t->name = name;
    t->array_word =
        static_cast<uint16_t>((t->array_word & 0x0FFFu) | ((static_cast<uint32_t>(p->aux_bits) & 0xFu) << 12));
    SetBits(&t->word_a, 0, 10, static_cast<uint32_t>(p->format));
    SetBits(&t->word_c, 19, 5, static_cast<uint32_t>(p->kind));
    SetBits(&t->word_c, 8, 5, static_cast<uint32_t>(s.samples - 1));
    SetBits(&t->word_b, 25, 6, static_cast<uint32_t>(s.quality));
    SetBits(&t->word_c, 4, 3, static_cast<uint32_t>(p->color_space));
    SetBits(&t->word_c, 13, 3, static_cast<uint32_t>(p->gpu_usage));
    SetBits(&t->word_c, 16, 3, static_cast<uint32_t>(p->force_cpu_read_write != 0 ? 3 : p->cpu_access));
    SetBits(&t->word_b, 0, 25, static_cast<uint32_t>(s.width));
    t->height = s.height;
    t->depth = static_cast<uint16_t>(s.depth);
    t->stride = static_cast<uint32_t>(p->stride);
    t->array_word = static_cast<uint16_t>((t->array_word & 0xF000u) | (static_cast<uint32_t>(s.arraySize) & 0xFFFu));
    t->uav_initial_count = -1;
    SetBits(&t->word_c, 0, 4, static_cast<uint32_t>(s.mips));
    if (p->allocate != 0) t->word_c |= XQTEXTURE_WORD_C_ALLOCATE;
    if (p->use_display_list_memory != 0) t->flags |= XQTEXTURE_FLAG_DISPLAY_LIST_MEMORY;
    if (p->external_resource != 0) t->flags |= XQTEXTURE_FLAG_EXTERNAL_RESOURCE;
    SetBits(&t->flags, 7, 5, kLayoutPacked);
    SetBits(&t->flags, 21, 3, static_cast<uint32_t>(p->load_context));
    if (p->target_mask_flag != 0) t->flags |= XQTEXTURE_FLAG_TARGET_MASK;
    if (p->discardable != 0) t->flags |= XQTEXTURE_FLAG_DISCARDABLE;
    if (p->flag30 != 0) t->flags |= XQTEXTURE_FLAG_30;
    if (p->indirect_arguments != 0) t->flags |= XQTEXTURE_FLAG_INDIRECT_ARGUMENTS;
    SetBits(&t->word_e, 0, 3, static_cast<uint32_t>(p->cpu_memory_kind));
    SetBits(&t->word_e, 3, 3, static_cast<uint32_t>(p->gpu_memory_kind));
    SetBits(&t->word_e, 10, 4, static_cast<uint32_t>(p->tag));
    SetBits(&t->word_e, 6, 4, static_cast<uint32_t>(p->usage_hint));
    if (p->value_range_mask != 0) t->word_c |= 1u << 26;
    SetBits(&t->word_e, 20, 4, static_cast<uint32_t>(p->value_range_mask));
    std::memcpy(t->value_min, p->value_min, sizeof(t->value_min));
    std::memcpy(t->value_max, p->value_max, sizeof(t->value_max));

    if (XQResourceKind_IsBuffer(p->kind) && t->stride == 0) {
        t->stride = static_cast<uint32_t>(XQTexture_GetRowPitch(t, 0));
    }
    if (XQTexture_GetGpuUsage(t) == 0 && XQTexture_GetCpuAccess(t) == 0) SetBits(&t->word_c, 16, 3, 3);

    if (p->allocate == 0) {
        t->cpu_memory = const_cast<void*>(p->data);
    } else if (p->drop_data_when_allocating != 0) {
        p->data = nullptr;
        p->subresource_data = nullptr;
        p->key = 0;
    }
    if (p->use_display_list_memory != 0) {
        t->cpu_memory = nullptr;
        t->word_c &= ~XQTEXTURE_WORD_C_ALLOCATE;
        p->data = nullptr;
        p->subresource_data = nullptr;
    }

    XQBindingState_InitDefault(&t->sampler);
    t->sampler.texture = t;
    if (p->color_space == 0 || p->color_space == 1) XQBindingState_Set(&t->sampler, 14, 1);
    t->bindings_next = t->bindings_prev = &t->bindings_next;

    if (p->kind == 0) {
        p->kind = static_cast<int32_t>(DeriveKind(p, s));
        if (p->kind == XQRESOURCE_KIND_TEXTURE2DMS || p->kind == XQRESOURCE_KIND_TEXTURE2D) p->array_size = 1;
        SetBits(&t->word_c, 19, 5, static_cast<uint32_t>(p->kind));
    }

    const bool gpuWritable = (p->gpu_usage & 2) != 0;
    if (p->initial_state == 0 && !gpuWritable)
        p->initial_state = static_cast<int32_t>(XQResource_GetInitialState(p->kind));
    XQTexture_SetRecordedState(t, static_cast<uint32_t>(p->initial_state));
    XQTexture_SetExecutedState(t, static_cast<uint32_t>(p->initial_state));

    if (gpuWritable || p->track_subresource_states != 0) {
        const uint32_t count = CountSubresources(t);
        // The count field has 15 bits: a texture with more subresources cannot be tracked.
        void* states = count <= 0x7FFFu
                           ? XQHeap_Allocate(p->object_heap, static_cast<uint64_t>(count) * 16, 4,
                                             p->allocation_flags | XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0)
                           : nullptr;
        if (states == nullptr) return Finish(t, p, followFormat, followSize, 0);
        SetBits(&t->word_a, 10, 15, count);
        t->subresource_states = static_cast<uint32_t*>(states);
        for (uint32_t i = 0; i < 2 * count; ++i) t->subresource_states[2 * i] = static_cast<uint32_t>(p->initial_state);
    }

    const bool cpuOnly =
        p->gpu_usage == 0 && (XQResourceKind_IsBuffer(p->kind) || (p->placement == ~0ull && p->usage_hint != 2));
    if (cpuOnly) {
        SetBits(&t->word_e, 0, 3, 2);
        SetBits(&t->word_e, 3, 3, 1);
        return Finish(t, p, followFormat, followSize, SetUpCpuMemory(t, p));
    }
    if (g_createResource != nullptr) return Finish(t, p, followFormat, followSize, g_createResource(t, p));
    // No back end: the texture lives in CPU memory only.
    return Finish(t, p, followFormat, followSize,
                  (t->flags & XQTEXTURE_FLAG_DISPLAY_LIST_MEMORY) != 0 ? 1 : SetUpCpuMemory(t, p));
}

int XQTexture_Init(XQTEXTURE* texture, int32_t format, int32_t width, int32_t height, int32_t depth, int32_t arraySize,
                   int32_t mipCount, const void* data, int32_t colorSpace, int32_t gpuUsage,
                   const XQTEXTURE_INIT_PARAMETERS* parameters, uint32_t name, uint32_t fileHash, int line) {
    XQTEXTURE_INIT_PARAMETERS p = parameters != nullptr ? *parameters : XQTEXTURE_DEFAULT_PARAMETERS;
    p.format = format;
    p.width = width;
    p.height = height;
    p.depth = depth;
    p.array_size = arraySize;
    p.mip_count = mipCount;
    p.data = data;
    p.color_space = colorSpace;
    p.gpu_usage = gpuUsage;
    return XQTexture_InitFromParameters(texture, &p, name, fileHash, line);
}

int XQTexture_InitFromBufferDescription(XQTEXTURE* texture, const XQBUFFER_DESCRIPTION* description, uint32_t name,
                                        uint32_t fileHash, int line) {
    XQTEXTURE_INIT_PARAMETERS p;
    if (!XQBufferDescription_ToInitParameters(&p, description)) return 0;
    return XQTexture_InitFromParameters(texture, &p, name, fileHash, line);
}

void XQTexture_GetInitParameters(const XQTEXTURE* t, XQTEXTURE_INIT_PARAMETERS* out) {
    *out = XQTEXTURE_DEFAULT_PARAMETERS;
    out->format = static_cast<int32_t>(XQTexture_GetFormat(t));
    out->kind = static_cast<int32_t>(XQTexture_GetKind(t));
    out->color_space = static_cast<int32_t>(XQTexture_GetColorSpace(t));
    out->tag = static_cast<int32_t>(XQTexture_GetTag(t));
    out->cpu_access = static_cast<int32_t>(XQTexture_GetCpuAccess(t));
    out->gpu_usage = static_cast<int32_t>(XQTexture_GetGpuUsage(t));
    out->width = XQTexture_GetWidth(t);
    out->height = t->height;
    out->depth = t->depth;
    out->array_size = XQTexture_GetArraySize(t);
    out->mip_count = XQTexture_GetMipCount(t);
    out->sample_count = XQTexture_GetSampleCount(t);
    out->sample_quality = static_cast<int32_t>(XQTexture_GetSampleQuality(t));
    out->key = t->key;
    out->min_size = t->size;
    out->min_alignment = 1 << XQTexture_GetAlignmentLog2(t);
    out->load_context = static_cast<int32_t>(XQTexture_GetLoadContext(t));
    out->stride = static_cast<int32_t>(t->stride);
    out->gpu_memory = t->gpu_memory;
    out->value_range_mask = static_cast<int32_t>(XQTexture_GetValueRangeMask(t));
    std::memcpy(out->value_min, t->value_min, sizeof(out->value_min));
    std::memcpy(out->value_max, t->value_max, sizeof(out->value_max));
    out->usage_hint = static_cast<int32_t>(XQTexture_GetUsageHint(t));
    out->cpu_memory_kind = static_cast<int32_t>(XQTexture_GetCpuMemoryKind(t));
    out->gpu_memory_kind = static_cast<int32_t>(XQTexture_GetGpuMemoryKind(t));
    out->data = t->cpu_memory;
    out->allocate = (t->word_c & XQTEXTURE_WORD_C_ALLOCATE) != 0 ? 1 : 0;
    out->use_display_list_memory = (t->flags & XQTEXTURE_FLAG_DISPLAY_LIST_MEMORY) != 0 ? 1 : 0;
    out->discardable = (t->flags & XQTEXTURE_FLAG_DISCARDABLE) != 0 ? 1 : 0;
    out->flag30 = (t->flags & XQTEXTURE_FLAG_30) != 0 ? 1 : 0;
    out->target_mask_flag = (t->flags & XQTEXTURE_FLAG_TARGET_MASK) != 0 ? 1 : 0;
    out->external_resource = (t->flags & XQTEXTURE_FLAG_EXTERNAL_RESOURCE) != 0 ? 1 : 0;
    out->indirect_arguments = (t->flags & XQTEXTURE_FLAG_INDIRECT_ARGUMENTS) != 0 ? 1 : 0;
    out->aux_bits = static_cast<int32_t>(XQTexture_GetAuxBits(t));
    out->reserve_width = out->reserve_height = out->reserve_depth = out->reserve_array_size = 1;
    out->reserve_mip_count = out->reserve_sample_count = 1;
    out->reserve_sample_quality = 0;
    out->track_subresource_states = 0;
    out->initial_state = 0;
    out->subresource_data = nullptr;
    out->object_heap = out->memory_heap = nullptr;
    out->allocation_flags = 0;
}

bool XQTexture_GetBufferDescription(const XQTEXTURE* t, XQBUFFER_DESCRIPTION* out) {
    *out = XQBUFFER_DESCRIPTION{};
    out->data = t->cpu_memory;
    out->key = t->key;
    out->size = t->size;
    out->stride = t->stride;
    out->gpu_memory = t->gpu_memory;
    out->kind = XQTexture_GetKind(t);
    out->format = XQTexture_GetFormat(t);
    out->color_space = XQTexture_GetColorSpace(t);
    out->cpu_access = XQTexture_GetCpuAccess(t);
    out->gpu_usage = XQTexture_GetGpuUsage(t);
    out->aux_bits = XQTexture_GetAuxBits(t);
    out->target_mask_flag = (t->flags & XQTEXTURE_FLAG_TARGET_MASK) != 0 ? 1 : 0;
    out->cpu_memory_kind = XQTexture_GetCpuMemoryKind(t);
    out->gpu_memory_kind = XQTexture_GetGpuMemoryKind(t);
    out->allocate = (t->word_c & XQTEXTURE_WORD_C_ALLOCATE) != 0 ? 1 : 0;
    out->use_display_list_memory = (t->flags & XQTEXTURE_FLAG_DISPLAY_LIST_MEMORY) != 0 ? 1 : 0;
    out->external_resource = (t->flags & XQTEXTURE_FLAG_EXTERNAL_RESOURCE) != 0 ? 1 : 0;
    out->indirect_arguments = (t->flags & XQTEXTURE_FLAG_INDIRECT_ARGUMENTS) != 0 ? 1 : 0;
    return XQResourceKind_IsBuffer(static_cast<int32_t>(out->kind));
}

bool XQBufferDescription_ToInitParameters(XQTEXTURE_INIT_PARAMETERS* out, const XQBUFFER_DESCRIPTION* d) {
    *out = XQTEXTURE_DEFAULT_PARAMETERS;
    int32_t format = static_cast<int32_t>(d->format);
    if (format == 0) {
        if (d->kind == 13 || d->kind == 14) {
            format = 2;
        } else {
            const uint64_t low = (d->stride != 0 ? d->stride : d->size) & 3u;
            format = low == 0 ? 42 : (low == 2 ? 57 : 62);
        }
    }
    const uint32_t element = XQFormat_GetInfo(format).bits_per_pixel / 8u;
    const uint32_t stride = d->stride != 0 ? d->stride : element;
    out->format = format;
    out->kind = static_cast<int32_t>(d->kind);
    out->color_space = static_cast<int32_t>(d->color_space);
    out->cpu_access = static_cast<int32_t>(d->cpu_access);
    out->gpu_usage = static_cast<int32_t>(d->gpu_usage);
    out->width = element != 0 ? static_cast<int32_t>(stride / element) : 1;
    out->height = stride != 0 ? static_cast<int32_t>(d->size / stride) : 0;
    out->depth = out->array_size = out->mip_count = out->sample_count = 1;
    out->sample_quality = 0;
    out->key = d->key;
    out->stride = static_cast<int32_t>(stride);
    out->data = d->data;
    out->aux_bits = static_cast<int32_t>(d->aux_bits);
    out->target_mask_flag = static_cast<uint8_t>(d->target_mask_flag != 0);
    out->cpu_memory_kind = static_cast<int32_t>(d->cpu_memory_kind);
    out->gpu_memory_kind = static_cast<int32_t>(d->gpu_memory_kind);
    out->track_subresource_states = static_cast<int32_t>(d->track_subresource_states);
    out->initial_state = static_cast<int32_t>(d->initial_state);
    out->allocate = d->allocate;
    out->use_display_list_memory = d->use_display_list_memory;
    out->external_resource = d->external_resource;
    out->identity_flag_a = d->identity_flag;
    out->indirect_arguments = d->indirect_arguments;
    out->register_texture = d->register_texture;
    out->buffer_flag = d->buffer_flag;
    out->existing_resource = d->existing_resource;
    out->object_heap = d->object_heap;
    out->memory_heap = d->memory_heap;
    out->allocation_flags = d->allocation_flags;
    return XQResourceKind_IsBuffer(static_cast<int32_t>(d->kind)) && stride != 0 && d->size % stride == 0 &&
           d->size >= 1 && d->size <= 0xFFFFFFFFull;
}

bool XQTextureInitParameters_Equal(const XQTEXTURE_INIT_PARAMETERS* a, const XQTEXTURE_INIT_PARAMETERS* b) {
    return a->format == b->format && a->kind == b->kind && a->color_space == b->color_space && a->tag == b->tag &&
           a->cpu_access == b->cpu_access && a->gpu_usage == b->gpu_usage && a->width == b->width &&
           a->height == b->height && a->depth == b->depth && a->array_size == b->array_size &&
           a->mip_count == b->mip_count && a->sample_count == b->sample_count &&
           a->sample_quality == b->sample_quality && a->key == b->key && a->load_context == b->load_context &&
           a->stride == b->stride && a->usage_hint == b->usage_hint && a->placement == b->placement &&
           a->cpu_memory_kind == b->cpu_memory_kind && a->gpu_memory_kind == b->gpu_memory_kind &&
           a->identity_flag_a == b->identity_flag_a && a->identity_flag_b == b->identity_flag_b &&
           a->identity_flag_c == b->identity_flag_c && a->identity_flag_d == b->identity_flag_d &&
           a->identity_flag_e == b->identity_flag_e && a->identity_flag_f == b->identity_flag_f &&
           a->allocate == b->allocate && a->use_display_list_memory == b->use_display_list_memory &&
           a->discardable == b->discardable && a->flag30 == b->flag30 && a->target_mask_flag == b->target_mask_flag &&
           a->external_resource == b->external_resource && a->indirect_arguments == b->indirect_arguments &&
           a->aux_bits == b->aux_bits && a->existing_resource == b->existing_resource &&
           a->object_heap == b->object_heap && a->memory_heap == b->memory_heap &&
           a->allocation_flags == b->allocation_flags;
}

bool XQBufferDescription_Equal(const XQBUFFER_DESCRIPTION* a, const XQBUFFER_DESCRIPTION* b) {
    return a->key == b->key && a->size == b->size && a->stride == b->stride && a->kind == b->kind &&
           a->format == b->format && a->color_space == b->color_space && a->cpu_access == b->cpu_access &&
           a->gpu_usage == b->gpu_usage && a->aux_bits == b->aux_bits && a->target_mask_flag == b->target_mask_flag &&
           a->cpu_memory_kind == b->cpu_memory_kind && a->gpu_memory_kind == b->gpu_memory_kind &&
           a->allocate == b->allocate && a->use_display_list_memory == b->use_display_list_memory &&
           a->external_resource == b->external_resource && a->identity_flag == b->identity_flag &&
           a->indirect_arguments == b->indirect_arguments && a->existing_resource == b->existing_resource &&
           a->object_heap == b->object_heap && a->memory_heap == b->memory_heap &&
           a->allocation_flags == b->allocation_flags;
}

void XQTexture_GetValueMin(const XQTEXTURE* t, float out[4]) {
    const uint32_t mask = (t->word_c & (1u << 26)) != 0 ? XQTexture_GetValueRangeMask(t) : 0;
    for (int i = 0; i < 4; ++i) out[i] = (mask & (1u << i)) != 0 ? t->value_min[i] : 0.0f;
}

void XQTexture_GetValueScale(const XQTEXTURE* t, float out[4]) {
    const uint32_t mask = (t->word_c & (1u << 26)) != 0 ? XQTexture_GetValueRangeMask(t) : 0;
    for (int i = 0; i < 4; ++i) out[i] = (mask & (1u << i)) != 0 ? t->value_max[i] - t->value_min[i] : 1.0f;
}

void XQTexture_SetDirty(XQTEXTURE* t, int dirty) {
    const uint32_t bit = dirty != 0 ? 1u : 0u;
    if (XQTextureScreen_IsRenderThread()) {
        SetBits(&t->flags, 26, 1, bit);
    } else if (XQTextureScreen_IsRecordingOrWorkerThread()) {
        SetBits(&t->word_e, 14, 1, bit);
    } else if (!XQTextureScreen_IsPending(t->last_use)) {
        SetBits(&t->flags, 26, 1, bit);
    }
}

int XQTexture_IsDirty(const XQTEXTURE* t) {
    if (XQTextureScreen_IsRenderThread()) return (t->flags & XQTEXTURE_FLAG_DIRTY) != 0 ? 1 : 0;
    if (XQTextureScreen_IsRecordingOrWorkerThread()) return (t->word_e & XQTEXTURE_WORD_E_THREAD_DIRTY) != 0 ? 1 : 0;
    if (XQTextureScreen_IsPending(t->last_use)) return 0;
    return (t->flags & XQTEXTURE_FLAG_DIRTY) != 0 ? 1 : 0;
}
