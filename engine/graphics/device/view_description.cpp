#include "engine/graphics/device/view_description.h"

#include <cstring>

#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/format/binding_state.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/texture/texture_record.h"
#include "host/gpu/gpu.h"

namespace gpu = host::gpu;

namespace {

bool IsStructured(uint32_t kind) {
    return kind >= XQRESOURCE_KIND_STRUCTUREDBUFFER && kind <= XQRESOURCE_KIND_RAYTRACINGACCELERATIONSTRUCTURE;
}
bool IsRaw(uint32_t kind) { return kind == XQRESOURCE_KIND_VERTEXBUFFER || kind == XQRESOURCE_KIND_BYTEADDRESSBUFFER; }

uint32_t FormatBytes(int32_t format) { return XQFormat_GetInfo(format).bits_per_element / 8u; }

// Bytes per element of a buffer view of the kind.
uint32_t ElementSize(const XQTEXTURE* t, uint32_t kind, uint32_t stride) {
    if (kind == XQRESOURCE_KIND_INDEXBUFFER || kind == XQRESOURCE_KIND_TYPEDBUFFER)
        return FormatBytes(static_cast<int32_t>(XQTexture_GetFormat(t)));
    if (IsRaw(kind)) return 4;
    if (kind == XQRESOURCE_KIND_CONSTANTBUFFER || kind == XQRESOURCE_KIND_TEXTUREBUFFER || IsStructured(kind))
        return stride;
    // A texture viewed as a buffer: elements of its format.
    return FormatBytes(static_cast<int32_t>(XQTexture_GetFormat(t)));
}

uint32_t Divide(uint64_t bytes, uint32_t size) { return size != 0 ? static_cast<uint32_t>(bytes / size) : 0; }

// Elements from `first` on of `count`; 0 when the first is beyond the end.
uint32_t Remaining(uint32_t count, uint32_t first) { return first < count ? count - first : 0; }

// Slice count of a resource view's range.
uint32_t SliceCount(int32_t first, int32_t last) {
    const int32_t end = last > first ? last : first;
    return static_cast<uint32_t>(end - first + 1);
}

// --- depth-stencil views ------------------------------------------------------------------------

template <class Desc>
void BuildDepthStencil(Desc* d, const XQRESOURCE_VIEW* view, int depthWritable, int stencilWritable) {
    std::memset(d, 0, sizeof *d);
    const XQTEXTURE* t = view->resource;
    if (t == nullptr) return;
    const int32_t format = static_cast<int32_t>(XQTexture_GetFormat(t));
    d->format = static_cast<uint32_t>(format);
    const uint32_t state = XQResourceView_GetDuringState(view);
    if (!depthWritable || state == 7 || state == 8) d->flags |= gpu::kDsvReadOnlyDepth;
    if (XQFormat_HasStencil(format) && (state == 7 || state == 9 || !stencilWritable))
        d->flags |= gpu::kDsvReadOnlyStencil;
    const uint32_t mip = XQResourceView_GetFirstMip(view);
    const uint32_t first = static_cast<uint32_t>(view->first_slice);
    const uint32_t count = SliceCount(view->first_slice, view->last_slice);
    switch (XQTexture_GetKind(t)) {
        case XQRESOURCE_KIND_TEXTURE1D:
            d->viewDimension = gpu::kDsvTexture1D;
            d->texture1D.mipSlice = mip;
            break;
        case XQRESOURCE_KIND_TEXTURE1DARRAY:
            d->viewDimension = gpu::kDsvTexture1DArray;
            d->texture1DArray = {mip, first, count};
            break;
        case XQRESOURCE_KIND_TEXTURE2D:
            d->viewDimension = gpu::kDsvTexture2D;
            d->texture2D.mipSlice = mip;
            break;
        case XQRESOURCE_KIND_TEXTURE2DARRAY:
        case XQRESOURCE_KIND_TEXTURECUBE:
        case XQRESOURCE_KIND_TEXTURECUBEARRAY:
            d->viewDimension = gpu::kDsvTexture2DArray;
            d->texture2DArray = {mip, first, count};
            break;
        case XQRESOURCE_KIND_TEXTURE2DMS:
            d->viewDimension = gpu::kDsvTexture2DMS;
            break;
        case XQRESOURCE_KIND_TEXTURE2DMSARRAY:
            d->viewDimension = gpu::kDsvTexture2DMSArray;
            d->texture2DMSArray = {first, count};
            break;
        default:
            break;
    }
}

// --- render-target views ------------------------------------------------------------------------

template <class Desc, class SetElements>
void BuildRenderTarget(Desc* d, const XQRESOURCE_VIEW* view, int srgb, int explicitRange, int32_t firstSlice,
                       int32_t lastSlice, uint32_t mip, SetElements setElements) {
    std::memset(d, 0, sizeof *d);
    const XQTEXTURE* t = view->resource;
    if (t == nullptr) return;
    if (!explicitRange) {
        firstSlice = view->first_slice;
        lastSlice = view->last_slice;
        mip = XQResourceView_GetFirstMip(view);
    }
    d->format = static_cast<uint32_t>(XQView_GetFormat(view, srgb));
    const uint32_t first = static_cast<uint32_t>(firstSlice);
    const uint32_t count = static_cast<uint32_t>(lastSlice - firstSlice + 1);
    switch (XQTexture_GetKind(t)) {
        case XQRESOURCE_KIND_TEXTURE1D:
            d->viewDimension = gpu::kRtvTexture1D;
            d->texture1D.mipSlice = mip;
            break;
        case XQRESOURCE_KIND_TEXTURE1DARRAY:
            d->viewDimension = gpu::kRtvTexture1DArray;
            d->texture1DArray = {mip, first, count};
            break;
        case XQRESOURCE_KIND_TEXTURE2D:
            d->viewDimension = gpu::kRtvTexture2D;
            d->texture2D.mipSlice = mip;
            break;
        case XQRESOURCE_KIND_TEXTURE2DARRAY:
        case XQRESOURCE_KIND_TEXTURECUBE:
        case XQRESOURCE_KIND_TEXTURECUBEARRAY:
            d->viewDimension = gpu::kRtvTexture2DArray;
            d->texture2DArray.mipSlice = mip;
            d->texture2DArray.firstArraySlice = first;
            d->texture2DArray.arraySize = count;
            break;
        case XQRESOURCE_KIND_TEXTURE2DMS:
            d->viewDimension = gpu::kRtvTexture2DMS;
            break;
        case XQRESOURCE_KIND_TEXTURE2DMSARRAY:
            d->viewDimension = gpu::kRtvTexture2DMSArray;
            d->texture2DMSArray = {first, count};
            break;
        case XQRESOURCE_KIND_TEXTURE3D:
            d->viewDimension = gpu::kRtvTexture3D;
            d->texture3D = {mip, first, count};
            break;
        default:
            d->viewDimension = gpu::kRtvBuffer;
            setElements(d, static_cast<uint32_t>(XQTexture_GetWidth(t)) * static_cast<uint32_t>(t->height) *
                               static_cast<uint32_t>(t->depth));
            break;
    }
}

// --- binding-state views ------------------------------------------------------------------------

// What the binding-state builders read: the binding with the texture in it, its view kind, mip
// and slice ranges.
struct BindingView {
    XQBINDING_STATE binding;
    const XQTEXTURE* texture;
    uint32_t resourceKind;
    uint32_t viewKind;
    uint32_t mostDetailed;  // shader views: first level and level count
    uint32_t levels;
    uint32_t mip;  // unordered-access views: the one level
    uint32_t first;
    uint32_t count;
    uint32_t arraySize;
    bool arrayRule;  // a non-array kind viewed through its array dimension
    bool integer;
};

BindingView Read(const XQBINDING_STATE* binding, XQTEXTURE* texture) {
    BindingView v{};
    v.binding = *binding;
    v.binding.texture = texture;
    v.texture = texture;
    v.resourceKind = XQTexture_GetKind(texture);
    v.viewKind = XQBindingState_GetViewKind(&v.binding);
    v.integer = (binding->word_a & XQBINDING_INTEGER_TYPE) != 0;
    const uint32_t mips = static_cast<uint32_t>(XQTexture_GetMipCount(texture));
    const uint32_t last = mips != 0 ? mips - 1 : 0;
    const uint32_t firstMip = XQBindingState_Get(binding, 8);
    v.mostDetailed = firstMip < last ? firstMip : last;
    v.mip = v.mostDetailed;
    uint32_t end = v.mostDetailed;
    const bool writable = binding->binding != nullptr && (binding->binding->kind & XQBINDING_DESC_WRITABLE) != 0;
    if (XQBindingState_Get(binding, 6) != 0 && !writable) {
        const uint32_t lastMip = XQBindingState_Get(binding, 10);
        end = lastMip > v.mostDetailed ? lastMip : v.mostDetailed;
        if (end > last) end = last;
    }
    v.levels = end - v.mostDetailed + 1;
    int32_t first = 0, lastSlice = 0;
    XQView_GetSampledSliceRange(&v.binding, &first, &lastSlice, 0);
    v.first = static_cast<uint32_t>(first);
    v.count = static_cast<uint32_t>(lastSlice - first + 1);
    v.arraySize = static_cast<uint32_t>(XQTexture_GetArraySize(texture));
    const uint32_t k = v.viewKind;
    if (k == XQRESOURCE_KIND_TEXTURE1D || k == XQRESOURCE_KIND_TEXTURE2D || k == XQRESOURCE_KIND_TEXTURE2DMS)
        v.arrayRule = v.arraySize > 1 && v.first != 0;
    else if (k == XQRESOURCE_KIND_TEXTURECUBE)
        v.arrayRule = v.arraySize > 6 && v.first != 0;
    return v;
}

uint32_t CubeFirstFace(const BindingView& v) {
    const uint32_t limit = v.arraySize >= 6 ? v.arraySize - 6 : 0;
    return v.first < limit ? v.first : limit;
}
uint32_t CubeCount(const BindingView& v) { return (v.count - 1 + 6) / 6; }

uint32_t ShaderFormat(const BindingView& v) {
    if (IsStructured(v.resourceKind)) return 0;
    return static_cast<uint32_t>(XQBindingState_GetShaderFormat(&v.binding));
}

// Texture dimensions shared by both shader-resource descriptions (the plane slice is the
// caller's). False for kinds that are not textures.
template <class Desc>
bool ShaderTexture(Desc* d, const BindingView& v) {
    const uint32_t md = v.mostDetailed, levels = v.levels;
    switch (v.viewKind) {
        case XQRESOURCE_KIND_TEXTURE1D:
            if (!v.arrayRule) {
                d->viewDimension = gpu::kSrvTexture1D;
                d->texture1D.mostDetailedMip = md;
                d->texture1D.mipLevels = levels;
                return true;
            }
            [[fallthrough]];
        case XQRESOURCE_KIND_TEXTURE1DARRAY:
            d->viewDimension = gpu::kSrvTexture1DArray;
            d->texture1DArray.mostDetailedMip = md;
            d->texture1DArray.mipLevels = levels;
            d->texture1DArray.firstArraySlice = v.first;
            d->texture1DArray.arraySize = v.count;
            return true;
        case XQRESOURCE_KIND_TEXTURE2D:
            if (!v.arrayRule) {
                d->viewDimension = gpu::kSrvTexture2D;
                d->texture2D.mostDetailedMip = md;
                d->texture2D.mipLevels = levels;
                return true;
            }
            [[fallthrough]];
        case XQRESOURCE_KIND_TEXTURE2DARRAY:
            d->viewDimension = gpu::kSrvTexture2DArray;
            d->texture2DArray.mostDetailedMip = md;
            d->texture2DArray.mipLevels = levels;
            d->texture2DArray.firstArraySlice = v.first;
            d->texture2DArray.arraySize = v.count;
            return true;
        case XQRESOURCE_KIND_TEXTURE2DMS:
            if (!v.arrayRule) {
                d->viewDimension = gpu::kSrvTexture2DMS;
                return true;
            }
            [[fallthrough]];
        case XQRESOURCE_KIND_TEXTURE2DMSARRAY:
            d->viewDimension = gpu::kSrvTexture2DMSArray;
            d->texture2DMSArray = {v.first, v.count};
            return true;
        case XQRESOURCE_KIND_TEXTURE3D:
            d->viewDimension = gpu::kSrvTexture3D;
            d->texture3D.mostDetailedMip = md;
            d->texture3D.mipLevels = levels;
            return true;
        case XQRESOURCE_KIND_TEXTURECUBE:
            if (!v.arrayRule) {
                d->viewDimension = gpu::kSrvTextureCube;
                d->textureCube.mostDetailedMip = md;
                d->textureCube.mipLevels = levels;
                return true;
            }
            [[fallthrough]];
        case XQRESOURCE_KIND_TEXTURECUBEARRAY:
            d->viewDimension = gpu::kSrvTextureCubeArray;
            d->textureCubeArray.mostDetailedMip = md;
            d->textureCubeArray.mipLevels = levels;
            d->textureCubeArray.first2DArrayFace = CubeFirstFace(v);
            d->textureCubeArray.numCubes = CubeCount(v);
            return true;
        default:
            return false;
    }
}

bool IsBufferViewKind(uint32_t k) {
    return k == XQRESOURCE_KIND_INDEXBUFFER || k == XQRESOURCE_KIND_VERTEXBUFFER ||
           (k >= XQRESOURCE_KIND_TEXTUREBUFFER && k <= XQRESOURCE_KIND_CONSUMESTRUCTUREDBUFFER);
}

// The covered byte range of slices [firstSlice, lastSlice] and mips [firstMip, lastMip] of a
// resource: from the first subresource's offset to the end of the last one. A buffer is one
// subresource.
void CoveredBytes(const XQTEXTURE* t, uint32_t firstSlice, uint32_t lastSlice, uint32_t firstMip, uint32_t lastMip,
                  uint64_t* begin, uint64_t* end) {
    if (!XQResourceKind_IsTexture(static_cast<int32_t>(XQTexture_GetKind(t)))) {
        *begin = 0;
        *end = t->size;
        return;
    }
    const uint32_t mips = static_cast<uint32_t>(XQTexture_GetMipCount(t));
    const uint32_t slices = static_cast<uint32_t>(XQTexture_GetArraySize(t));
    if (lastSlice >= slices) lastSlice = slices - 1;
    if (lastMip >= mips) lastMip = mips - 1;
    if (firstSlice > lastSlice) firstSlice = lastSlice;
    if (firstMip > lastMip) firstMip = lastMip;
    *begin = XQTexture_GetSubresourceOffset(t, firstSlice, firstMip);
    *end = XQTexture_GetSubresourceOffset(t, lastSlice, lastMip + 1);
}

// Unordered-access buffer view of a resource: whole or over part of it.
struct BufferRange {
    uint32_t first;
    uint32_t count;
};
BufferRange BufferElements(const XQTEXTURE* t, uint32_t elementSize, uint32_t firstSlice, uint32_t lastSlice,
                           uint32_t firstMip, uint32_t lastMip) {
    uint64_t begin = 0, end = 0;
    CoveredBytes(t, firstSlice, lastSlice, firstMip, lastMip, &begin, &end);
    if (elementSize == 0 || end <= begin) return {0, 0};
    return {static_cast<uint32_t>(begin / elementSize), static_cast<uint32_t>((end - begin) / elementSize)};
}

// Format of a binding-state unordered-access view: the override or the texture's format, depth
// formats through their read members; none for the structured kinds.
uint32_t UavFormat(const BindingView& v) {
    if (IsStructured(v.resourceKind)) return 0;
    int32_t format = static_cast<int32_t>(XQBindingState_Get(&v.binding, 17));
    if (format == 0) format = static_cast<int32_t>(XQTexture_GetFormat(v.texture));
    return static_cast<uint32_t>(XQFormat_GetDepthReadFormat(format, v.integer));
}

// Texture dimensions of the binding-state unordered-access views. False for buffers and others.
template <class Desc, class Plane>
bool UavTexture(Desc* d, const BindingView& v, Plane setPlane) {
    const uint32_t mip = v.mip;
    switch (v.viewKind) {
        case XQRESOURCE_KIND_TEXTURE1D:
            if (v.arrayRule) {
                d->viewDimension = gpu::kUavTexture1DArray;
                d->texture1DArray = {mip, v.first, 1};
            } else {
                d->viewDimension = gpu::kUavTexture1D;
                d->texture1D.mipSlice = mip;
            }
            return true;
        case XQRESOURCE_KIND_TEXTURE1DARRAY:
            d->viewDimension = gpu::kUavTexture1DArray;
            d->texture1DArray = {mip, v.first, v.count};
            return true;
        case XQRESOURCE_KIND_TEXTURE2D:
        case XQRESOURCE_KIND_TEXTURE2DMS:
            if (v.arraySize > 1 && v.first != 0) {
                d->viewDimension = gpu::kUavTexture2DArray;
                d->texture2DArray.mipSlice = mip;
                d->texture2DArray.firstArraySlice = v.first;
                d->texture2DArray.arraySize = 1;
                setPlane(d, true);
            } else {
                d->viewDimension = gpu::kUavTexture2D;
                d->texture2D.mipSlice = mip;
                setPlane(d, false);
            }
            return true;
        case XQRESOURCE_KIND_TEXTURE2DARRAY:
        case XQRESOURCE_KIND_TEXTURE2DMSARRAY:
        case XQRESOURCE_KIND_TEXTURECUBE:
        case XQRESOURCE_KIND_TEXTURECUBEARRAY:
            d->viewDimension = gpu::kUavTexture2DArray;
            d->texture2DArray.mipSlice = mip;
            d->texture2DArray.firstArraySlice = v.first;
            d->texture2DArray.arraySize = v.count;
            setPlane(d, true);
            return true;
        case XQRESOURCE_KIND_TEXTURE3D:
            d->viewDimension = gpu::kUavTexture3D;
            d->texture3D = {mip, v.first, 0xFFFFFFFFu};
            return true;
        default:
            return false;
    }
}

// Buffer part of the binding-state unordered-access views: {first, count} and the raw flag.
BufferRange UavBuffer(const BindingView& v, uint32_t elementSize) {
    if (XQResourceKind_IsBuffer(static_cast<int32_t>(v.resourceKind))) {
        const uint32_t first = XQBindingState_Get(&v.binding, 15);
        return {first, Remaining(Divide(v.texture->size, elementSize), first)};
    }
    // A texture viewed as a buffer over the slices it binds (as an array) at its one mip.
    int32_t first = 0, last = 0;
    XQView_GetSampledSliceRange(&v.binding, &first, &last, 1);
    const uint32_t slices = static_cast<uint32_t>(XQTexture_GetArraySize(v.texture));
    const uint32_t mips = static_cast<uint32_t>(XQTexture_GetMipCount(v.texture));
    if (first == 0 && static_cast<uint32_t>(last) + 1 >= slices && mips <= 1)
        return {0, Divide(v.texture->size, elementSize)};
    return BufferElements(v.texture, elementSize, static_cast<uint32_t>(first), static_cast<uint32_t>(last), v.mip,
                          v.mip);
}

}  // namespace

uint64_t XQTexture_GetSubresourceOffset(const XQTEXTURE* t, uint32_t slice, uint32_t mip) {
    const uint32_t slices = static_cast<uint32_t>(XQTexture_GetArraySize(t));
    const uint64_t sliceBytes = XQTexture_ComputePackedSize(t) / (slices != 0 ? slices : 1);
    const int32_t format = static_cast<int32_t>(XQTexture_GetFormat(t));
    const uint32_t width = static_cast<uint32_t>(XQTexture_GetWidth(t));
    const uint32_t height = static_cast<uint32_t>(t->height);
    const uint32_t depth = t->depth != 0 ? t->depth : 1u;
    uint64_t offset = sliceBytes * slice;
    const uint32_t mips = static_cast<uint32_t>(XQTexture_GetMipCount(t));
    if (mip >= mips) return offset + sliceBytes;
    for (uint32_t m = 0; m < mip; ++m) {
        const uint32_t w = width >> m, h = height >> m, d = depth >> m;
        offset += XQFormat_GetImageBytes(format, w != 0 ? w : 1, h != 0 ? h : 1, d != 0 ? d : 1);
    }
    return offset;
}

void XQDx11_BuildDepthStencilViewDesc(gpu::DepthStencilViewDesc11* desc, const XQRESOURCE_VIEW* view, int depthWritable,
                                      int stencilWritable) {
    BuildDepthStencil(desc, view, depthWritable, stencilWritable);
}

void XQDx12_BuildDepthStencilViewDesc(gpu::DepthStencilViewDesc12* desc, const XQRESOURCE_VIEW* view, int depthWritable,
                                      int stencilWritable) {
    BuildDepthStencil(desc, view, depthWritable, stencilWritable);
}

void XQDx11_BuildRenderTargetViewDesc(gpu::RenderTargetViewDesc11* desc, const XQRESOURCE_VIEW* view, int srgb,
                                      int explicitRange, int32_t firstSlice, int32_t lastSlice, uint32_t mip) {
    BuildRenderTarget(desc, view, srgb, explicitRange, firstSlice, lastSlice, mip,
                      [](gpu::RenderTargetViewDesc11* d, uint32_t n) {
                          d->buffer = {0, n};
                      });
}

void XQDx12_BuildRenderTargetViewDesc(gpu::RenderTargetViewDesc12* desc, const XQRESOURCE_VIEW* view, int srgb,
                                      int explicitRange, int32_t firstSlice, int32_t lastSlice, uint32_t mip) {
    BuildRenderTarget(desc, view, srgb, explicitRange, firstSlice, lastSlice, mip,
                      [](gpu::RenderTargetViewDesc12* d, uint32_t n) {
                          d->buffer.firstElement = 0;
                          d->buffer.numElements = n;
                      });
}

void XQDx11_BuildShaderResourceViewDesc(gpu::ShaderResourceViewDesc11* desc, const XQBINDING_STATE* binding,
                                        XQTEXTURE* texture) {
    std::memset(desc, 0, sizeof *desc);
    if (texture == nullptr) return;
    const BindingView v = Read(binding, texture);
    desc->format = ShaderFormat(v);
    if (ShaderTexture(desc, v)) return;
    if (!IsBufferViewKind(v.viewKind)) return;  // 0-1, constant buffers, 20 and beyond: unknown
    const uint32_t first = XQBindingState_Get(binding, 15);
    if (IsRaw(v.viewKind)) {
        desc->format = XQFORMAT_R32_TYPELESS;
        desc->viewDimension = gpu::kSrvBufferEx;
        desc->bufferEx.firstElement = first;
        desc->bufferEx.numElements = Remaining(Divide(texture->size, 4), first);
        desc->bufferEx.flags = gpu::kSrvBufferExRaw;
        return;
    }
    desc->viewDimension = gpu::kSrvBuffer;
    desc->buffer.firstElement = first;
    desc->buffer.numElements =
        Remaining(Divide(texture->size, ElementSize(texture, v.viewKind, texture->stride)), first);
}

void XQDx12_BuildShaderResourceViewDesc(gpu::ShaderResourceViewDesc12* desc, const XQBINDING_STATE* binding,
                                        XQTEXTURE* texture, uint32_t strideOverride) {
    std::memset(desc, 0, sizeof *desc);
    desc->shader4ComponentMapping = gpu::kDefaultComponentMapping;
    if (texture == nullptr) return;
    const BindingView v = Read(binding, texture);
    desc->format = ShaderFormat(v);
    if (ShaderTexture(desc, v)) {
        const uint32_t plane = XQFormat_IsStencilRead(static_cast<int32_t>(desc->format)) ? 1 : 0;
        if (desc->viewDimension == gpu::kSrvTexture2D) desc->texture2D.planeSlice = plane;
        if (desc->viewDimension == gpu::kSrvTexture2DArray) desc->texture2DArray.planeSlice = plane;
        return;
    }
    if (v.viewKind == XQRESOURCE_KIND_RAYTRACINGACCELERATIONSTRUCTURE) {
        desc->viewDimension = gpu::kSrvAccelerationStructure;
        const auto* resource = static_cast<const gpu::Resource12*>(texture->resource);
        desc->raytracingAccelerationStructure.location = resource != nullptr ? resource->GetGpuVirtualAddress() : 0;
        return;
    }
    if (!IsBufferViewKind(v.viewKind)) return;
    const uint32_t first = XQBindingState_Get(binding, 15);
    desc->viewDimension = gpu::kSrvBuffer;
    desc->buffer.firstElement = first;
    uint32_t count = 0;
    if (IsRaw(v.viewKind)) {
        desc->format = XQFORMAT_R32_TYPELESS;
        desc->buffer.flags = gpu::kSrvBufferRaw;
        count = static_cast<uint32_t>((texture->size + 3) / 4);
    } else if (IsStructured(v.viewKind)) {
        const uint32_t stride = strideOverride != 0 ? strideOverride : texture->stride;
        desc->buffer.structureByteStride = stride;
        count = stride != 0 ? static_cast<uint32_t>((texture->size + stride - 1) / stride) : 0;
    } else {
        count = Divide(texture->size, ElementSize(texture, v.viewKind, texture->stride));
    }
    desc->buffer.numElements = Remaining(count, first);
}

void XQDx11_BuildResourceViewUavDesc(gpu::UnorderedAccessViewDesc11* desc, const XQRESOURCE_VIEW* view,
                                     int explicitRange, int32_t firstSlice, int32_t lastSlice, uint32_t firstMip,
                                     uint32_t lastMip) {
    std::memset(desc, 0, sizeof *desc);
    const XQTEXTURE* t = view->resource;
    if (t == nullptr) return;
    if (!explicitRange) {
        firstSlice = view->first_slice;
        lastSlice = view->last_slice;
        firstMip = XQResourceView_GetFirstMip(view);
        lastMip = XQResourceView_GetLastMip(view);
    }
    const uint32_t kind = XQTexture_GetKind(t);
    uint32_t format = (view->flags >> 19) & 0x1FFu;
    if (format == 0) format = XQTexture_GetFormat(t);
    if (IsStructured(kind)) format = 0;
    desc->format = format;
    const uint32_t first = static_cast<uint32_t>(firstSlice);
    const uint32_t count = static_cast<uint32_t>(lastSlice - firstSlice + 1);
    switch (kind) {
        case XQRESOURCE_KIND_TEXTURE1D:
            desc->viewDimension = gpu::kUavTexture1D;
            desc->texture1D.mipSlice = firstMip;
            return;
        case XQRESOURCE_KIND_TEXTURE1DARRAY:
            desc->viewDimension = gpu::kUavTexture1DArray;
            desc->texture1DArray = {firstMip, first, count};
            return;
        case XQRESOURCE_KIND_TEXTURE2D:
        case XQRESOURCE_KIND_TEXTURE2DMS:
            desc->viewDimension = gpu::kUavTexture2D;
            desc->texture2D.mipSlice = firstMip;
            return;
        case XQRESOURCE_KIND_TEXTURE3D:
            desc->viewDimension = gpu::kUavTexture3D;
            desc->texture3D = {firstMip, first, count};
            return;
        case XQRESOURCE_KIND_TEXTURE2DARRAY:
        case XQRESOURCE_KIND_TEXTURE2DMSARRAY:
        case XQRESOURCE_KIND_TEXTURECUBE:
        case XQRESOURCE_KIND_TEXTURECUBEARRAY:
            desc->viewDimension = gpu::kUavTexture2DArray;
            desc->texture2DArray = {firstMip, first, count};
            return;
        default:
            break;
    }
    desc->viewDimension = gpu::kUavBuffer;
    uint32_t elementSize = 0;
    if (kind == XQRESOURCE_KIND_INDEXBUFFER || kind == XQRESOURCE_KIND_TYPEDBUFFER)
        elementSize = FormatBytes(static_cast<int32_t>(XQTexture_GetFormat(t)));
    else if (IsRaw(kind))
        elementSize = 4;
    else
        elementSize = t->stride;
    const BufferRange range =
        BufferElements(t, elementSize, first, static_cast<uint32_t>(lastSlice), firstMip, lastMip);
    desc->buffer.firstElement = range.first;
    desc->buffer.numElements = range.count;
    if (IsRaw(kind)) {
        desc->format = XQFORMAT_R32_TYPELESS;
        desc->buffer.flags = gpu::kUavBufferRaw;
    } else if (kind == XQRESOURCE_KIND_APPENDSTRUCTUREDBUFFER) {
        desc->format = 0;
        desc->buffer.flags = gpu::kUavBufferCounter;
    }
}

void XQDx11_BuildUnorderedAccessViewDesc(gpu::UnorderedAccessViewDesc11* desc, const XQBINDING_STATE* binding,
                                         XQTEXTURE* texture) {
    std::memset(desc, 0, sizeof *desc);
    if (texture == nullptr) return;
    const BindingView v = Read(binding, texture);
    desc->format = UavFormat(v);
    if (UavTexture(desc, v, [](gpu::UnorderedAccessViewDesc11*, bool) {})) return;
    desc->viewDimension = gpu::kUavBuffer;
    const BufferRange range = UavBuffer(v, ElementSize(texture, v.resourceKind, texture->stride));
    desc->buffer.firstElement = range.first;
    desc->buffer.numElements = range.count;
    if (IsRaw(v.viewKind)) {
        desc->format = XQFORMAT_R32_TYPELESS;
        desc->buffer.flags = gpu::kUavBufferRaw;
    } else if (v.viewKind == XQRESOURCE_KIND_APPENDSTRUCTUREDBUFFER) {
        desc->format = 0;
        desc->buffer.flags = gpu::kUavBufferCounter;
    }
}

void XQDx12_BuildUnorderedAccessViewDesc(gpu::UnorderedAccessViewDesc12* desc, const XQBINDING_STATE* binding,
                                         XQTEXTURE* texture) {
    std::memset(desc, 0, sizeof *desc);
    if (texture == nullptr) return;
    const BindingView v = Read(binding, texture);
    desc->format = UavFormat(v);
    const uint32_t plane = XQFormat_IsStencilRead(static_cast<int32_t>(desc->format)) ? 1 : 0;
    auto setPlane = [plane](gpu::UnorderedAccessViewDesc12* d, bool array) {
        if (array)
            d->texture2DArray.planeSlice = plane;
        else
            d->texture2D.planeSlice = plane;
    };
    if (UavTexture(desc, v, setPlane)) return;
    desc->viewDimension = gpu::kUavBuffer;
    const BufferRange range = UavBuffer(v, ElementSize(texture, v.resourceKind, texture->stride));
    desc->buffer.firstElement = range.first;
    desc->buffer.numElements = range.count;
    if (IsRaw(v.viewKind)) {
        desc->format = XQFORMAT_R32_TYPELESS;
        desc->buffer.flags = gpu::kUavBufferRaw;
    } else if (IsStructured(v.viewKind)) {
        desc->buffer.structureByteStride = texture->stride;
    }
}
