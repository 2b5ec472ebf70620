#pragma once
// Device view descriptions from the engine's own binding records. Depth-stencil and
// render-target views, and the "11" unordered-access view used for clears, come from a resource
// view (resource, mip and slice range, format override, state code); shader-resource views and
// the other unordered-access views come from a binding state and its texture. Every builder
// clears the whole description first.
//
// A texture of a non-array kind bound from a slice other than 0 (and a cube bound past its first
// six faces) is viewed through the matching array dimension. Buffer views count elements of the
// format's size (index and typed buffers), of 4 bytes (raw buffers) or of the record's stride
// (constant, texture and structured buffers).

#include <cstdint>

#include "host/gpu/view_desc.h"

struct XQRESOURCE_VIEW;
struct XQBINDING_STATE;
class XQTEXTURE;

void XQDx11_BuildDepthStencilViewDesc(host::gpu::DepthStencilViewDesc11* desc, const XQRESOURCE_VIEW* view,
                                      int depthWritable, int stencilWritable);
void XQDx12_BuildDepthStencilViewDesc(host::gpu::DepthStencilViewDesc12* desc, const XQRESOURCE_VIEW* view,
                                      int depthWritable, int stencilWritable);
// Without `explicitRange` the slices and the mip are the view's own.
void XQDx11_BuildRenderTargetViewDesc(host::gpu::RenderTargetViewDesc11* desc, const XQRESOURCE_VIEW* view, int srgb,
                                      int explicitRange, int32_t firstSlice, int32_t lastSlice, uint32_t mip);
void XQDx12_BuildRenderTargetViewDesc(host::gpu::RenderTargetViewDesc12* desc, const XQRESOURCE_VIEW* view, int srgb,
                                      int explicitRange, int32_t firstSlice, int32_t lastSlice, uint32_t mip);
void XQDx11_BuildShaderResourceViewDesc(host::gpu::ShaderResourceViewDesc11* desc, const XQBINDING_STATE* binding,
                                        XQTEXTURE* texture);
// `strideOverride` 0 uses the texture's stride for structured buffers.
void XQDx12_BuildShaderResourceViewDesc(host::gpu::ShaderResourceViewDesc12* desc, const XQBINDING_STATE* binding,
                                        XQTEXTURE* texture, uint32_t strideOverride);
// The clear form: without `explicitRange` the slices and mips are the view's own. A buffer view
// covers the bytes from the first subresource of the range to the end of the last one.
void XQDx11_BuildResourceViewUavDesc(host::gpu::UnorderedAccessViewDesc11* desc, const XQRESOURCE_VIEW* view,
                                     int explicitRange, int32_t firstSlice, int32_t lastSlice, uint32_t firstMip,
                                     uint32_t lastMip);
void XQDx11_BuildUnorderedAccessViewDesc(host::gpu::UnorderedAccessViewDesc11* desc, const XQBINDING_STATE* binding,
                                         XQTEXTURE* texture);
void XQDx12_BuildUnorderedAccessViewDesc(host::gpu::UnorderedAccessViewDesc12* desc, const XQBINDING_STATE* binding,
                                         XQTEXTURE* texture);

// Byte offset of a subresource in the texture's packed layout (each slice its mips in order);
// mip == mip count gives the end of the slice.
uint64_t XQTexture_GetSubresourceOffset(const XQTEXTURE* texture, uint32_t slice, uint32_t mip);
