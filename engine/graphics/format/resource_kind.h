#pragma once
// Resource kinds (what a GPU resource is), their initial resource states, and the primitive
// types of draw commands with their vertex counts and Direct3D topologies.

#include <cstdint>

enum XQRESOURCE_KIND : int32_t {
    XQRESOURCE_KIND_UNKNOWN = 0,
    XQRESOURCE_KIND_SAMPLERSTATE = 1,
    XQRESOURCE_KIND_TEXTURE1D = 2,
    XQRESOURCE_KIND_TEXTURE1DARRAY = 3,
    XQRESOURCE_KIND_TEXTURE2D = 4,
    XQRESOURCE_KIND_TEXTURE2DARRAY = 5,
    XQRESOURCE_KIND_TEXTURE2DMS = 6,
    XQRESOURCE_KIND_TEXTURE2DMSARRAY = 7,
    XQRESOURCE_KIND_TEXTURE3D = 8,
    XQRESOURCE_KIND_TEXTURECUBE = 9,
    XQRESOURCE_KIND_TEXTURECUBEARRAY = 10,
    XQRESOURCE_KIND_INDEXBUFFER = 11,
    XQRESOURCE_KIND_VERTEXBUFFER = 12,
    XQRESOURCE_KIND_CONSTANTBUFFER = 13,
    XQRESOURCE_KIND_TEXTUREBUFFER = 14,
    XQRESOURCE_KIND_TYPEDBUFFER = 15,
    XQRESOURCE_KIND_BYTEADDRESSBUFFER = 16,
    XQRESOURCE_KIND_STRUCTUREDBUFFER = 17,
    XQRESOURCE_KIND_APPENDSTRUCTUREDBUFFER = 18,
    XQRESOURCE_KIND_CONSUMESTRUCTUREDBUFFER = 19,
    XQRESOURCE_KIND_RAYTRACINGACCELERATIONSTRUCTURE = 20,
    XQRESOURCE_KIND_COUNT = 21,
};

// Upper-case and shader-syntax names of a kind; null outside 0-20.
const char* XQResourceKind_GetName(int32_t kind);
const char* XQResourceKind_GetShaderName(int32_t kind);
// Kinds 2-10 are textures, 11-20 buffers.
inline bool XQResourceKind_IsTexture(int32_t kind) {
    return kind >= XQRESOURCE_KIND_TEXTURE1D && kind <= XQRESOURCE_KIND_TEXTURECUBEARRAY;
}
inline bool XQResourceKind_IsBuffer(int32_t kind) {
    return kind >= XQRESOURCE_KIND_INDEXBUFFER && kind <= XQRESOURCE_KIND_RAYTRACINGACCELERATIONSTRUCTURE;
}

// The 5-bit resource-state code a resource of this kind starts in: constant buffers 13, index
// buffers 15, vertex buffers 16, everything else 1 (default).
uint32_t XQResource_GetInitialState(int32_t kind);

// Primitive types of draw commands (0-47; 16-47 are patch lists of 1-32 control points).
enum XQPRIMITIVE : int32_t {
    XQPRIMITIVE_UNDEFINED = 0,
    XQPRIMITIVE_POINTLIST = 1,
    XQPRIMITIVE_LINELIST = 2,
    XQPRIMITIVE_LINESTRIP = 3,
    XQPRIMITIVE_TRIANGLELIST = 4,
    XQPRIMITIVE_TRIANGLEFAN = 5,
    XQPRIMITIVE_TRIANGLESTRIP = 6,
    XQPRIMITIVE_LINELIST_ADJ = 7,
    XQPRIMITIVE_LINESTRIP_ADJ = 8,
    XQPRIMITIVE_TRIANGLELIST_ADJ = 9,
    XQPRIMITIVE_TRIANGLESTRIP_ADJ = 10,
    XQPRIMITIVE_PATCHLIST_1 = 16,
    XQPRIMITIVE_COUNT = 48,
};

// {first, additional, class} per type: n primitives take first + (n - 1) x additional vertices.
extern const uint8_t XQPrimitiveVertexTable[XQPRIMITIVE_COUNT][3];
// Direct3D primitive topology per type (0 where there is none).
extern const uint32_t XQPrimitiveTopologyTable[XQPRIMITIVE_COUNT];

// Vertices of `count` primitives of `type` (0 when count < 1 or the type is out of range).
uint32_t XQPrimitive_GetVertexCount(int32_t type, int32_t count);
uint32_t XQPrimitive_GetTopology(int32_t type);
