#include "engine/graphics/device/view_description.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/format/binding_state.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

namespace gpu = host::gpu;

// A texture record with the fields the builders read; never registered.
struct Texture {
    Texture(uint32_t kind, int32_t format, int32_t width, int32_t height, int32_t arraySize, int32_t mips,
            uint64_t size = 0, uint32_t stride = 0) {
        t.word_a = static_cast<uint32_t>(format);
        t.word_b = static_cast<uint32_t>(width);
        t.height = height;
        t.depth = 1;
        t.array_word = static_cast<uint16_t>(arraySize);
        t.word_c = static_cast<uint32_t>(mips) | (kind << 19);
        t.stride = stride;
        t.size = size != 0 ? size : XQTexture_ComputePackedSize(&t);
    }
    XQTEXTURE t;
};

// A binding of the texture: first and last slice, first mip, mip filter, last mip, view kind.
XQBINDING_STATE Binding(XQTEXTURE* texture, uint32_t firstSlice, uint32_t lastSlice, uint32_t firstMip = 0,
                        uint32_t mipFilter = 0, uint32_t lastMip = 0, uint32_t viewKind = 0) {
    XQBINDING_STATE b;
    XQBindingState_InitDefault(&b);
    b.texture = texture;
    XQBindingState_Set(&b, 15, firstSlice);
    XQBindingState_Set(&b, 16, lastSlice);
    XQBindingState_Set(&b, 8, firstMip);
    XQBindingState_Set(&b, 6, mipFilter);
    XQBindingState_Set(&b, 10, lastMip);
    XQBindingState_Set(&b, 18, viewKind);
    return b;
}

TEST(ViewDescriptions, ShaderViewsUseArrayDimensionsOnlyForSlicesPastTheFirst) {
    Texture array2d(XQRESOURCE_KIND_TEXTURE2D, XQFORMAT_R8G8B8A8_UNORM, 16, 16, 4, 1);
    for (uint32_t slice : {0u, 2u}) {
        SCOPED_TRACE(slice);
        const XQBINDING_STATE b = Binding(&array2d.t, slice, slice);
        gpu::ShaderResourceViewDesc11 d11;
        gpu::ShaderResourceViewDesc12 d12;
        XQDx11_BuildShaderResourceViewDesc(&d11, &b, &array2d.t);
        XQDx12_BuildShaderResourceViewDesc(&d12, &b, &array2d.t, 0);
        EXPECT_EQ(d12.shader4ComponentMapping, 0x1688u);
        if (slice == 0) {
            EXPECT_EQ(d11.viewDimension, gpu::kSrvTexture2D);
            EXPECT_EQ(d12.viewDimension, gpu::kSrvTexture2D);
            EXPECT_EQ(d11.texture2D.mipLevels, 1u);
        } else {
            EXPECT_EQ(d11.viewDimension, gpu::kSrvTexture2DArray);
            EXPECT_EQ(d11.texture2DArray.firstArraySlice, 2u);
            EXPECT_EQ(d11.texture2DArray.arraySize, 1u);
            EXPECT_EQ(d12.viewDimension, gpu::kSrvTexture2DArray);
            EXPECT_EQ(d12.texture2DArray.firstArraySlice, 2u);
            EXPECT_EQ(d12.texture2DArray.arraySize, 1u);
        }
    }

    // Cube arrays: the first face is clamped so that a whole cube fits.
    Texture cubes(XQRESOURCE_KIND_TEXTURECUBEARRAY, XQFORMAT_R8G8B8A8_UNORM, 8, 8, 12, 1);
    for (uint32_t firstFace : {6u, 8u}) {
        SCOPED_TRACE(firstFace);
        const XQBINDING_STATE b = Binding(&cubes.t, firstFace, 11);
        gpu::ShaderResourceViewDesc11 d;
        XQDx11_BuildShaderResourceViewDesc(&d, &b, &cubes.t);
        EXPECT_EQ(d.viewDimension, gpu::kSrvTextureCubeArray);
        EXPECT_EQ(d.textureCubeArray.first2DArrayFace, 6u);
        EXPECT_EQ(d.textureCubeArray.numCubes, 1u);
    }
}

TEST(ViewDescriptions, ShaderViewMipRanges) {
    Texture t(XQRESOURCE_KIND_TEXTURE2D, XQFORMAT_R8G8B8A8_UNORM, 64, 64, 1, 5);
    struct Case {
        uint32_t firstMip, mipFilter, lastMip;
        uint32_t mostDetailed, levels;
    };
    const Case cases[] = {
        {1, 0, 4, 1, 1},  // no mip filter: one level
        {9, 0, 9, 4, 1},  // beyond the chain: the last level
        {1, 2, 3, 1, 3},  // filtered: up to the last mip asked for
        {2, 2, 0, 2, 1},  // a last mip before the first: one level
        {0, 2, 9, 0, 5},  // a last mip beyond the chain: clamped
    };
    for (const Case& c : cases) {
        const XQBINDING_STATE b = Binding(&t.t, 0, 0, c.firstMip, c.mipFilter, c.lastMip);
        gpu::ShaderResourceViewDesc11 d;
        XQDx11_BuildShaderResourceViewDesc(&d, &b, &t.t);
        EXPECT_EQ(d.texture2D.mostDetailedMip, c.mostDetailed) << c.firstMip << " " << c.lastMip;
        EXPECT_EQ(d.texture2D.mipLevels, c.levels) << c.firstMip << " " << c.lastMip;
    }
    // A writable slot always gets one level.
    XQSHADER_BINDING_DESC writable{0, 0, XQBINDING_DESC_WRITABLE};
    XQBINDING_STATE b = Binding(&t.t, 0, 0, 1, 2, 3);
    b.binding = &writable;
    gpu::ShaderResourceViewDesc11 d;
    XQDx11_BuildShaderResourceViewDesc(&d, &b, &t.t);
    EXPECT_EQ(d.texture2D.mipLevels, 1u);
}

TEST(ViewDescriptions, BufferShaderViewsCountElementsByKind) {
    struct Case {
        uint32_t kind;
        uint64_t size;
        uint32_t stride, first;
        uint32_t format11, dimension11, count11;
        uint32_t format12, count12, stride12;
    };
    const Case cases[] = {
        // Raw: 10 bytes are 2 whole words on "11" and 3 started ones on "12".
        {XQRESOURCE_KIND_BYTEADDRESSBUFFER, 10, 0, 0, XQFORMAT_R32_TYPELESS, gpu::kSrvBufferEx, 2,
         XQFORMAT_R32_TYPELESS, 3, 0},
        // Structured: whole strides on "11", started ones on "12" with the stride stored.
        {XQRESOURCE_KIND_STRUCTUREDBUFFER, 100, 12, 0, 0, gpu::kSrvBuffer, 8, 0, 9, 12},
        // Typed, from element 5 of 25.
        {XQRESOURCE_KIND_TYPEDBUFFER, 100, 0, 5, XQFORMAT_R32_FLOAT, gpu::kSrvBuffer, 20, XQFORMAT_R32_FLOAT, 20, 0},
        // A first element beyond the end leaves nothing.
        {XQRESOURCE_KIND_TYPEDBUFFER, 100, 0, 40, XQFORMAT_R32_FLOAT, gpu::kSrvBuffer, 0, XQFORMAT_R32_FLOAT, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Texture t(c.kind, XQFORMAT_R32_FLOAT, 1, 1, 1, 1, c.size, c.stride);
        const XQBINDING_STATE b = Binding(&t.t, c.first, c.first);
        gpu::ShaderResourceViewDesc11 d11;
        XQDx11_BuildShaderResourceViewDesc(&d11, &b, &t.t);
        EXPECT_EQ(d11.format, c.format11);
        EXPECT_EQ(d11.viewDimension, c.dimension11);
        const uint32_t count11 = c.dimension11 == gpu::kSrvBufferEx ? d11.bufferEx.numElements : d11.buffer.numElements;
        EXPECT_EQ(count11, c.count11);
        gpu::ShaderResourceViewDesc12 d12;
        XQDx12_BuildShaderResourceViewDesc(&d12, &b, &t.t, 0);
        EXPECT_EQ(d12.format, c.format12);
        EXPECT_EQ(d12.viewDimension, gpu::kSrvBuffer);
        EXPECT_EQ(d12.buffer.numElements, c.count12);
        EXPECT_EQ(d12.buffer.structureByteStride, c.stride12);
        EXPECT_EQ(d12.buffer.firstElement, c.first);
    }
    // Constant buffers have no shader view.
    Texture constants(XQRESOURCE_KIND_CONSTANTBUFFER, XQFORMAT_R32_FLOAT, 1, 1, 1, 1, 64, 64);
    const XQBINDING_STATE b = Binding(&constants.t, 0, 0);
    gpu::ShaderResourceViewDesc11 d;
    XQDx11_BuildShaderResourceViewDesc(&d, &b, &constants.t);
    EXPECT_EQ(d.viewDimension, gpu::kSrvUnknown);
}

TEST(ViewDescriptions, StencilReadingShaderViewsUseTheSecondPlane) {
    Texture depth(XQRESOURCE_KIND_TEXTURE2D, XQFORMAT_D24_UNORM_S8_UINT, 16, 16, 1, 1);
    XQBINDING_STATE b = Binding(&depth.t, 0, 0);
    gpu::ShaderResourceViewDesc12 d;
    XQDx12_BuildShaderResourceViewDesc(&d, &b, &depth.t, 0);
    EXPECT_EQ(d.texture2D.planeSlice, 0u);
    b.word_a |= XQBINDING_INTEGER_TYPE;
    XQDx12_BuildShaderResourceViewDesc(&d, &b, &depth.t, 0);
    EXPECT_TRUE(XQFormat_IsStencilRead(static_cast<int32_t>(d.format)));
    EXPECT_EQ(d.texture2D.planeSlice, 1u);
}

XQRESOURCE_VIEW ViewOf(XQTEXTURE* t, uint32_t state, int32_t first, int32_t last, uint32_t mip = 0) {
    XQRESOURCE_VIEW v{};
    v.resource = t;
    XQResourceView_SetStates(&v, state, 1);
    XQResourceView_SetMips(&v, mip, mip);
    v.first_slice = first;
    v.last_slice = last;
    return v;
}

TEST(ViewDescriptions, DepthViewsAreReadOnlyForWhatIsNotWritten) {
    struct Case {
        int32_t format;
        uint32_t state;
        int depthWritten, stencilWritten;
        uint32_t flags;
    };
    const Case cases[] = {
        {XQFORMAT_D24_UNORM_S8_UINT, 6, 1, 0, gpu::kDsvReadOnlyStencil},
        {XQFORMAT_D24_UNORM_S8_UINT, 6, 1, 1, 0},
        {XQFORMAT_D24_UNORM_S8_UINT, 7, 1, 1, gpu::kDsvReadOnlyDepth | gpu::kDsvReadOnlyStencil},
        {XQFORMAT_D24_UNORM_S8_UINT, 8, 1, 1, gpu::kDsvReadOnlyDepth},
        {XQFORMAT_D24_UNORM_S8_UINT, 9, 1, 1, gpu::kDsvReadOnlyStencil},
        {XQFORMAT_D32_FLOAT, 6, 1, 0, 0},  // no stencil part to protect
        {XQFORMAT_D32_FLOAT, 6, 0, 0, gpu::kDsvReadOnlyDepth},
    };
    for (const Case& c : cases) {
        Texture t(XQRESOURCE_KIND_TEXTURE2DARRAY, c.format, 16, 16, 4, 1);
        const XQRESOURCE_VIEW v = ViewOf(&t.t, c.state, 1, 2);
        gpu::DepthStencilViewDesc11 d11;
        gpu::DepthStencilViewDesc12 d12;
        XQDx11_BuildDepthStencilViewDesc(&d11, &v, c.depthWritten, c.stencilWritten);
        XQDx12_BuildDepthStencilViewDesc(&d12, &v, c.depthWritten, c.stencilWritten);
        EXPECT_EQ(d11.flags, c.flags) << c.format << " state " << c.state;
        EXPECT_EQ(d12.flags, c.flags) << c.format << " state " << c.state;
        EXPECT_EQ(d11.format, static_cast<uint32_t>(c.format));
        EXPECT_EQ(d11.viewDimension, gpu::kDsvTexture2DArray);
        EXPECT_EQ(d11.texture2DArray.firstArraySlice, 1u);
        EXPECT_EQ(d11.texture2DArray.arraySize, 2u);
    }
}

TEST(ViewDescriptions, RenderTargetViewsTakeTheViewsRangeUnlessGivenOne) {
    Texture volume(XQRESOURCE_KIND_TEXTURE3D, XQFORMAT_R8G8B8A8_UNORM, 16, 16, 1, 3);
    volume.t.depth = 8;
    XQRESOURCE_VIEW v = ViewOf(&volume.t, 3, 2, 5, 1);
    gpu::RenderTargetViewDesc11 d11;
    XQDx11_BuildRenderTargetViewDesc(&d11, &v, 0, 0, 0, 0, 0);
    EXPECT_EQ(d11.viewDimension, gpu::kRtvTexture3D);
    EXPECT_EQ(d11.texture3D.mipSlice, 1u);
    EXPECT_EQ(d11.texture3D.firstWSlice, 2u);
    EXPECT_EQ(d11.texture3D.wSize, 4u);
    EXPECT_EQ(d11.format, static_cast<uint32_t>(XQView_GetFormat(&v, 0)));
    gpu::RenderTargetViewDesc12 d12;
    XQDx12_BuildRenderTargetViewDesc(&d12, &v, 1, 1, 7, 7, 2);
    EXPECT_EQ(d12.texture3D.mipSlice, 2u);
    EXPECT_EQ(d12.texture3D.firstWSlice, 7u);
    EXPECT_EQ(d12.texture3D.wSize, 1u);
    EXPECT_EQ(d12.format, static_cast<uint32_t>(XQView_GetFormat(&v, 1)));

    Texture buffer(XQRESOURCE_KIND_TYPEDBUFFER, XQFORMAT_R32_FLOAT, 6, 2, 1, 1);
    v = ViewOf(&buffer.t, 3, 0, 0);
    XQDx12_BuildRenderTargetViewDesc(&d12, &v, 0, 0, 0, 0, 0);
    EXPECT_EQ(d12.viewDimension, gpu::kRtvBuffer);
    EXPECT_EQ(d12.buffer.numElements, 12u);
}

TEST(ViewDescriptions, UnorderedAccessBufferViewsOverPartOfAResourceCountTheCoveredBytes) {
    // A 4 x 4 R32 texture of 4 slices (64 bytes each) viewed as a typed buffer over slices 2-3:
    // it starts at element 32 and covers 32 elements.
    Texture slices(XQRESOURCE_KIND_TEXTURE2DARRAY, XQFORMAT_R32_FLOAT, 4, 4, 4, 1);
    ASSERT_EQ(slices.t.size, 256u);
    const XQBINDING_STATE partial = Binding(&slices.t, 2, 3, 0, 0, 0, XQRESOURCE_KIND_TYPEDBUFFER);
    gpu::UnorderedAccessViewDesc11 d11;
    XQDx11_BuildUnorderedAccessViewDesc(&d11, &partial, &slices.t);
    EXPECT_EQ(d11.viewDimension, gpu::kUavBuffer);
    EXPECT_EQ(d11.buffer.firstElement, 32u);
    EXPECT_EQ(d11.buffer.numElements, 32u);
    gpu::UnorderedAccessViewDesc12 d12;
    XQDx12_BuildUnorderedAccessViewDesc(&d12, &partial, &slices.t);
    EXPECT_EQ(d12.buffer.firstElement, 32u);
    EXPECT_EQ(d12.buffer.numElements, 32u);
    // The whole texture: all 64 elements.
    const XQBINDING_STATE whole = Binding(&slices.t, 0, 3, 0, 0, 0, XQRESOURCE_KIND_TYPEDBUFFER);
    XQDx11_BuildUnorderedAccessViewDesc(&d11, &whole, &slices.t);
    EXPECT_EQ(d11.buffer.firstElement, 0u);
    EXPECT_EQ(d11.buffer.numElements, 64u);

    // The clear form of a whole buffer: all its elements.
    Texture mipped(XQRESOURCE_KIND_TYPEDBUFFER, XQFORMAT_R32_FLOAT, 1, 1, 1, 1, 100);
    const XQRESOURCE_VIEW v = ViewOf(&mipped.t, 2, 0, 0);
    XQDx11_BuildResourceViewUavDesc(&d11, &v, 0, 0, 0, 0, 0);
    EXPECT_EQ(d11.buffer.firstElement, 0u);
    EXPECT_EQ(d11.buffer.numElements, 25u);
}

TEST(ViewDescriptions, UnorderedAccessViewsOfBindingStates) {
    Texture array2d(XQRESOURCE_KIND_TEXTURE2DARRAY, XQFORMAT_D24_UNORM_S8_UINT, 16, 16, 4, 3);
    XQBINDING_STATE b = Binding(&array2d.t, 1, 2, 7);
    b.word_a |= XQBINDING_INTEGER_TYPE;
    gpu::UnorderedAccessViewDesc12 d12;
    XQDx12_BuildUnorderedAccessViewDesc(&d12, &b, &array2d.t);
    EXPECT_EQ(d12.viewDimension, gpu::kUavTexture2DArray);
    EXPECT_EQ(d12.texture2DArray.mipSlice, 2u);  // clamped to the chain
    EXPECT_EQ(d12.texture2DArray.firstArraySlice, 1u);
    EXPECT_EQ(d12.texture2DArray.arraySize, 2u);
    EXPECT_EQ(d12.texture2DArray.planeSlice, 1u);  // the stencil read format
    EXPECT_EQ(d12.format, static_cast<uint32_t>(XQFormat_GetDepthReadFormat(XQFORMAT_D24_UNORM_S8_UINT, true)));

    Texture volume(XQRESOURCE_KIND_TEXTURE3D, XQFORMAT_R8G8B8A8_UNORM, 8, 8, 1, 1);
    volume.t.depth = 4;
    b = Binding(&volume.t, 0, 0);
    gpu::UnorderedAccessViewDesc11 d11;
    XQDx11_BuildUnorderedAccessViewDesc(&d11, &b, &volume.t);
    EXPECT_EQ(d11.viewDimension, gpu::kUavTexture3D);
    EXPECT_EQ(d11.texture3D.wSize, 0xFFFFFFFFu);

    Texture append(XQRESOURCE_KIND_APPENDSTRUCTUREDBUFFER, XQFORMAT_R32_FLOAT, 1, 1, 1, 1, 96, 16);
    b = Binding(&append.t, 2, 2);
    XQDx11_BuildUnorderedAccessViewDesc(&d11, &b, &append.t);
    EXPECT_EQ(d11.format, 0u);
    EXPECT_EQ(d11.buffer.flags, gpu::kUavBufferCounter);
    EXPECT_EQ(d11.buffer.firstElement, 2u);
    EXPECT_EQ(d11.buffer.numElements, 4u);
    XQDx12_BuildUnorderedAccessViewDesc(&d12, &b, &append.t);
    EXPECT_EQ(d12.buffer.flags, 0u);
    EXPECT_EQ(d12.buffer.structureByteStride, 16u);
    EXPECT_EQ(d12.buffer.counterOffsetInBytes, 0u);
}

}  // namespace
