// Resource kind names, initial states and the primitive tables.
#include "engine/graphics/format/resource_kind.h"

namespace {

const char* const kKindNames[XQRESOURCE_KIND_COUNT] = {
    "UNKNOWN",          "SAMPLERSTATE",     "TEXTURE1D",       "TEXTURE1DARRAY",
    "TEXTURE2D",        "TEXTURE2DARRAY",   "TEXTURE2DMS",     "TEXTURE2DMSARRAY",
    "TEXTURE3D",        "TEXTURECUBE",      "TEXTURECUBEARRAY", "INDEXBUFFER",
    "VERTEXBUFFER",     "CONSTANTBUFFER",   "TEXTUREBUFFER",   "TYPEDBUFFER",
    "BYTEADDRESSBUFFER", "STRUCTUREDBUFFER", "APPENDSTRUCTUREDBUFFER", "CONSUMESTRUCTUREDBUFFER",
    "RAYTRACINGACCELERATIONSTRUCTURE",
};

const char* const kKindShaderNames[XQRESOURCE_KIND_COUNT] = {
    "unknown",          "SamplerState",     "Texture1D",       "Texture1DArray",
    "Texture2D",        "Texture2DArray",   "Texture2DMS",     "Texture2DMSArray",
    "Texture3D",        "TextureCube",      "TextureCubeArray", "IndexBuffer",
    "VertexBuffer",     "cbuffer",          "tbuffer",         "buffer",
    "ByteAddressBuffer", "StructuredBuffer", "AppendStructuredBuffer", "ConsumeStructuredBuffer",
    "RaytracingAccelerationStructure",
};

}  // namespace

const char* XQResourceKind_GetName(int32_t kind) {
    return kind >= 0 && kind < XQRESOURCE_KIND_COUNT ? kKindNames[kind] : nullptr;
}

const char* XQResourceKind_GetShaderName(int32_t kind) {
    return kind >= 0 && kind < XQRESOURCE_KIND_COUNT ? kKindShaderNames[kind] : nullptr;
}

uint32_t XQResource_GetInitialState(int32_t kind) {
    switch (kind) {
    case XQRESOURCE_KIND_CONSTANTBUFFER:
        return 13;
    case XQRESOURCE_KIND_INDEXBUFFER:
        return 15;
    case XQRESOURCE_KIND_VERTEXBUFFER:
        return 16;
    default:
        return 1;
    }
}

// clang-format off
const uint8_t XQPrimitiveVertexTable[XQPRIMITIVE_COUNT][3] = {
    {1, 1, 0}, {1, 1, 0}, {2, 2, 1}, {2, 1, 2}, {3, 3, 3}, {3, 1, 3}, {3, 1, 3}, {4, 4, 2},
    {4, 1, 2}, {6, 6, 3}, {4, 2, 3}, {3, 3, 4}, {2, 1, 2}, {4, 4, 4}, {4, 2, 4}, {1, 1, 0},
    {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0},
    {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0},
    {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0},
    {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0},
};

const uint32_t XQPrimitiveTopologyTable[XQPRIMITIVE_COUNT] = {
    0, 1, 2, 3, 4, 0, 5, 10, 11, 12, 13, 0, 0, 0, 0, 0,
    33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
    49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64,
};
// clang-format on

uint32_t XQPrimitive_GetVertexCount(int32_t type, int32_t count) {
    if (count < 1 || type < 0 || type >= XQPRIMITIVE_COUNT) {
        return 0;
    }
    const uint8_t* row = XQPrimitiveVertexTable[type];
    return row[0] + static_cast<uint32_t>(count - 1) * row[1];
}

uint32_t XQPrimitive_GetTopology(int32_t type) {
    return type >= 0 && type < XQPRIMITIVE_COUNT ? XQPrimitiveTopologyTable[type] : 0;
}
