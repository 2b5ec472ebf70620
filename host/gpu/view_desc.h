#pragma once
// View descriptions of the two device APIs, field for field as the APIs publish them: a format,
// a view dimension, and one member of a union per dimension. The engine's builders fill them;
// the back ends create views from them. Dimension and flag values follow the APIs' numbering.

#include <cstdint>

namespace host::gpu {

// Depth-stencil view dimensions (both APIs).
inline constexpr uint32_t kDsvUnknown = 0, kDsvTexture1D = 1, kDsvTexture1DArray = 2, kDsvTexture2D = 3,
                          kDsvTexture2DArray = 4, kDsvTexture2DMS = 5, kDsvTexture2DMSArray = 6;
inline constexpr uint32_t kDsvReadOnlyDepth = 1, kDsvReadOnlyStencil = 2;
// Render-target view dimensions (both APIs).
inline constexpr uint32_t kRtvUnknown = 0, kRtvBuffer = 1, kRtvTexture1D = 2, kRtvTexture1DArray = 3, kRtvTexture2D = 4,
                          kRtvTexture2DArray = 5, kRtvTexture2DMS = 6, kRtvTexture2DMSArray = 7, kRtvTexture3D = 8;
// Shader-resource view dimensions: 0-10 shared; 11 is the extended buffer on "11" and the
// acceleration structure on "12".
inline constexpr uint32_t kSrvUnknown = 0, kSrvBuffer = 1, kSrvTexture1D = 2, kSrvTexture1DArray = 3, kSrvTexture2D = 4,
                          kSrvTexture2DArray = 5, kSrvTexture2DMS = 6, kSrvTexture2DMSArray = 7, kSrvTexture3D = 8,
                          kSrvTextureCube = 9, kSrvTextureCubeArray = 10, kSrvBufferEx = 11,
                          kSrvAccelerationStructure = 11;
inline constexpr uint32_t kSrvBufferExRaw = 1;  // "11" extended-buffer flag
inline constexpr uint32_t kSrvBufferRaw = 1;    // "12" buffer flag
inline constexpr uint32_t kDefaultComponentMapping = 0x1688;
// Unordered-access view dimensions.
inline constexpr uint32_t kUavUnknown = 0, kUavBuffer = 1, kUavTexture1D = 2, kUavTexture1DArray = 3, kUavTexture2D = 4,
                          kUavTexture2DArray = 5, kUavTexture2DMS = 6, kUavTexture2DMSArray = 7, kUavTexture3D = 8;
inline constexpr uint32_t kUavBufferRaw = 1, kUavBufferCounter = 2;

struct MipSlice {
    uint32_t mipSlice;
};
struct MipSlicePlane {
    uint32_t mipSlice;
    uint32_t planeSlice;
};
struct MipArray {
    uint32_t mipSlice, firstArraySlice, arraySize;
};
struct MipArrayPlane {
    uint32_t mipSlice, firstArraySlice, arraySize, planeSlice;
};
struct ArrayRange {
    uint32_t firstArraySlice, arraySize;
};
struct Unused {
    uint32_t unusedField;
};
struct WSlices {
    uint32_t mipSlice, firstWSlice, wSize;
};

struct DepthStencilViewDesc11 {
    uint32_t format;
    uint32_t viewDimension;
    uint32_t flags;
    union {
        MipSlice texture1D;
        MipArray texture1DArray;
        MipSlice texture2D;
        MipArray texture2DArray;
        Unused texture2DMS;
        ArrayRange texture2DMSArray;
    };
};
struct DepthStencilViewDesc12 {
    uint32_t format;
    uint32_t viewDimension;
    uint32_t flags;
    union {
        MipSlice texture1D;
        MipArray texture1DArray;
        MipSlice texture2D;
        MipArray texture2DArray;
        Unused texture2DMS;
        ArrayRange texture2DMSArray;
    };
};

struct RenderTargetViewDesc11 {
    uint32_t format;
    uint32_t viewDimension;
    union {
        struct {
            uint32_t firstElement, numElements;
        } buffer;
        MipSlice texture1D;
        MipArray texture1DArray;
        MipSlice texture2D;
        MipArray texture2DArray;
        Unused texture2DMS;
        ArrayRange texture2DMSArray;
        WSlices texture3D;
    };
};
struct RenderTargetViewDesc12 {
    uint32_t format;
    uint32_t viewDimension;
    union {
        struct {
            uint64_t firstElement;
            uint32_t numElements;
        } buffer;
        MipSlice texture1D;
        MipArray texture1DArray;
        MipSlicePlane texture2D;
        MipArrayPlane texture2DArray;
        Unused texture2DMS;
        ArrayRange texture2DMSArray;
        WSlices texture3D;
    };
};

struct ShaderResourceViewDesc11 {
    uint32_t format;
    uint32_t viewDimension;
    union {
        struct {
            uint32_t firstElement, numElements;
        } buffer;
        struct {
            uint32_t mostDetailedMip, mipLevels;
        } texture1D, texture2D, texture3D, textureCube;
        struct {
            uint32_t mostDetailedMip, mipLevels, firstArraySlice, arraySize;
        } texture1DArray, texture2DArray;
        Unused texture2DMS;
        ArrayRange texture2DMSArray;
        struct {
            uint32_t mostDetailedMip, mipLevels, first2DArrayFace, numCubes;
        } textureCubeArray;
        struct {
            uint32_t firstElement, numElements, flags;
        } bufferEx;
    };
};
struct ShaderResourceViewDesc12 {
    uint32_t format;
    uint32_t viewDimension;
    uint32_t shader4ComponentMapping;
    union {
        struct {
            uint64_t firstElement;
            uint32_t numElements, structureByteStride, flags;
        } buffer;
        struct {
            uint32_t mostDetailedMip, mipLevels;
            float resourceMinLodClamp;
        } texture1D, texture3D, textureCube;
        struct {
            uint32_t mostDetailedMip, mipLevels, firstArraySlice, arraySize;
            float resourceMinLodClamp;
        } texture1DArray;
        struct {
            uint32_t mostDetailedMip, mipLevels, planeSlice;
            float resourceMinLodClamp;
        } texture2D;
        struct {
            uint32_t mostDetailedMip, mipLevels, firstArraySlice, arraySize, planeSlice;
            float resourceMinLodClamp;
        } texture2DArray;
        Unused texture2DMS;
        ArrayRange texture2DMSArray;
        struct {
            uint32_t mostDetailedMip, mipLevels, first2DArrayFace, numCubes;
            float resourceMinLodClamp;
        } textureCubeArray;
        struct {
            uint64_t location;
        } raytracingAccelerationStructure;
    };
};

struct UnorderedAccessViewDesc11 {
    uint32_t format;
    uint32_t viewDimension;
    union {
        struct {
            uint32_t firstElement, numElements, flags;
        } buffer;
        MipSlice texture1D;
        MipArray texture1DArray;
        MipSlice texture2D;
        MipArray texture2DArray;
        WSlices texture3D;
    };
};
struct UnorderedAccessViewDesc12 {
    uint32_t format;
    uint32_t viewDimension;
    union {
        struct {
            uint64_t firstElement;
            uint32_t numElements, structureByteStride;
            uint64_t counterOffsetInBytes;
            uint32_t flags;
        } buffer;
        MipSlice texture1D;
        MipArray texture1DArray;
        MipSlicePlane texture2D;
        MipArrayPlane texture2DArray;
        Unused texture2DMS;
        ArrayRange texture2DMSArray;
        WSlices texture3D;
    };
};

}  // namespace host::gpu
