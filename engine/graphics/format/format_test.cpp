#include "engine/graphics/format/format.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/format/vertex_description.h"

namespace {

struct RowFacts {
    int32_t id;
    uint8_t bpp, bpe, padding, bw, bh, bd;
    uint8_t bits[4];
    uint8_t alignment, dataType;
    uint8_t types[4];
    uint8_t codec;
};

// Rows checked against the published layouts of the formats (not against the table's source).
TEST(FormatTable, RowsFollowTheFormatLayouts) {
    const RowFacts rows[] = {
        {XQFORMAT_R32G32B32A32_FLOAT, 128, 128, 0, 1, 1, 1, {32, 32, 32, 32}, 4, 2, {2, 2, 2, 2}, 0},
        {XQFORMAT_R8G8B8A8_UNORM_SRGB, 32, 32, 0, 1, 1, 1, {8, 8, 8, 8}, 1, 10, {10, 10, 10, 8}, 0},
        {XQFORMAT_R8G8B8A8_SINT, 32, 32, 0, 1, 1, 1, {8, 8, 8, 8}, 1, 5, {5, 5, 0, 0}, 0},
        {XQFORMAT_D32_FLOAT_S8X24_UINT, 64, 64, 24, 1, 1, 1, {32, 8, 24, 0}, 4, 4, {2, 4, 12, 0}, 0},
        {XQFORMAT_R11G11B10_FLOAT, 32, 32, 0, 1, 1, 1, {11, 11, 10, 0}, 4, 3, {3, 3, 3, 0}, 0},
        {XQFORMAT_R1_UNORM, 1, 1, 0, 1, 1, 1, {1, 0, 0, 0}, 1, 8, {8, 0, 0, 0}, 0},
        {XQFORMAT_R9G9B9E5_SHAREDEXP, 32, 32, 0, 1, 1, 1, {9, 9, 9, 5}, 4, 2, {8, 8, 8, 6}, 0},
        {XQFORMAT_G8R8_G8B8_UNORM, 16, 32, 0, 2, 1, 1, {8, 8, 8, 0}, 4, 8, {8, 8, 8, 0}, 0},
        {XQFORMAT_BC1_UNORM, 4, 64, 0, 4, 4, 1, {5, 6, 5, 1}, 8, 8, {8, 8, 8, 8}, 1},
        {XQFORMAT_BC3_UNORM_SRGB, 8, 128, 0, 4, 4, 1, {5, 6, 5, 8}, 16, 10, {10, 10, 10, 8}, 3},
        {XQFORMAT_BC4_SNORM, 4, 64, 0, 4, 4, 1, {8, 0, 0, 0}, 8, 9, {9, 0, 0, 0}, 5},
        {XQFORMAT_BC5_UNORM, 8, 128, 0, 4, 4, 1, {8, 8, 0, 0}, 16, 8, {8, 8, 0, 0}, 6},
        {XQFORMAT_BC6H_SF16, 8, 128, 0, 4, 4, 1, {16, 16, 16, 0}, 16, 2, {2, 2, 2, 0}, 9},
        {XQFORMAT_B5G6R5_UNORM, 16, 16, 0, 1, 1, 1, {5, 6, 5, 0}, 2, 8, {8, 8, 8, 8}, 0},
        {XQFORMAT_B8G8R8X8_UNORM, 32, 32, 8, 1, 1, 1, {8, 8, 8, 8}, 4, 8, {8, 8, 8, 12}, 0},
        {XQFORMAT_R10G10B10_XR_BIAS_A2_UNORM, 32, 32, 0, 1, 1, 1, {10, 10, 10, 2}, 4, 7, {7, 7, 7, 8}, 0},
        {XQFORMAT_R4G4B4A4_UNORM, 16, 16, 0, 1, 1, 1, {4, 4, 4, 4}, 1, 8, {8, 8, 8, 8}, 0},
        {XQFORMAT_A1R5G5B5_UNORM, 16, 16, 0, 1, 1, 1, {5, 5, 5, 1}, 2, 8, {8, 8, 8, 8}, 0},
        {XQFORMAT_R16_UNORM_X8_TYPELESS, 24, 24, 8, 1, 1, 1, {24, 8, 0, 0}, 1, 1, {8, 12, 0, 0}, 0},
        {XQFORMAT_X16_TYPELESS_G8_UINT, 24, 24, 16, 1, 1, 1, {24, 8, 0, 0}, 1, 4, {12, 4, 0, 0}, 0},
        {XQFORMAT_R8G8B8_SINT, 24, 24, 0, 1, 1, 1, {8, 8, 8, 0}, 1, 8, {5, 5, 5, 0}, 0},
        {XQFORMAT_R16G16B16_FLOAT, 48, 48, 0, 1, 1, 1, {16, 16, 16, 0}, 2, 2, {2, 2, 2, 0}, 0},
        {XQFORMAT_R10G10B10_SNORM_A2_UNORM, 32, 32, 0, 1, 1, 1, {10, 10, 10, 2}, 4, 8, {9, 9, 9, 4}, 0},
        {XQFORMAT_R4G4_UNORM, 8, 8, 0, 1, 1, 1, {4, 0, 0, 0}, 1, 8, {8, 8, 0, 0}, 0},
        {XQFORMAT_ASTC_5X4_UNORM, 6, 128, 0, 5, 4, 1, {8, 8, 8, 8}, 16, 8, {8, 8, 8, 8}, 12},
        {XQFORMAT_ASTC_10X5_UNORM_SRGB, 3, 128, 0, 10, 5, 1, {8, 8, 8, 8}, 16, 10, {10, 10, 10, 8}, 19},
        {XQFORMAT_ASTC_12X12_FLOAT, 1, 128, 0, 12, 12, 1, {16, 16, 16, 16}, 16, 2, {2, 2, 2, 2}, 0},
        {XQFORMAT_ASTC_6X6X6_UNORM, 1, 128, 0, 6, 6, 6, {8, 8, 8, 8}, 16, 8, {8, 8, 8, 8}, 0},
        {XQFORMAT_PVRTC_RGB_2BPP_UNORM, 2, 64, 0, 8, 4, 1, {8, 8, 8, 0}, 8, 8, {8, 8, 8, 0}, 25},
        {XQFORMAT_PVRTC_RGBA_4BPP_SRGB, 4, 64, 0, 4, 4, 1, {8, 8, 8, 8}, 8, 10, {10, 10, 10, 8}, 28},
        {XQFORMAT_ETC_RG_SNORM, 8, 128, 0, 4, 4, 1, {11, 11, 0, 0}, 16, 9, {8, 9, 0, 0}, 32},
        {XQFORMAT_ETC_RGB8A1_UNORM, 4, 64, 0, 4, 4, 1, {8, 8, 8, 1}, 8, 8, {8, 8, 8, 8}, 35},
        {XQFORMAT_YCBCR_UNORM, 8, 128, 0, 4, 4, 1, {5, 6, 5, 8}, 16, 8, {8, 8, 8, 8}, 38},
        {XQFORMAT_FMASK32_S8_F4, 4, 32, 0, 8, 1, 1, {32, 0, 0, 0}, 1, 4, {4, 0, 0, 0}, 0},
    };
    for (const RowFacts& facts : rows) {
        SCOPED_TRACE(XQFormat_GetName(facts.id));
        const XQFORMAT_INFO& row = XQFormat_GetInfo(facts.id);
        EXPECT_EQ(row.bits_per_pixel, facts.bpp);
        EXPECT_EQ(row.bits_per_element, facts.bpe);
        EXPECT_EQ(row.padding_bits, facts.padding);
        EXPECT_EQ(row.block_width, facts.bw);
        EXPECT_EQ(row.block_height, facts.bh);
        EXPECT_EQ(row.block_depth, facts.bd);
        EXPECT_EQ(0, std::memcmp(row.component_bits, facts.bits, 4));
        EXPECT_EQ(row.alignment, facts.alignment);
        EXPECT_EQ(row.data_type, facts.dataType);
        EXPECT_EQ(0, std::memcmp(row.component_type, facts.types, 4));
        EXPECT_EQ(row.codec, facts.codec);
    }
}

TEST(FormatTable, EveryRowIsConsistent) {
    for (int32_t id = 0; id < XQFORMAT_COUNT; ++id) {
        SCOPED_TRACE(id);
        const XQFORMAT_INFO& row = XQFormat_GetInfo(id);
        EXPECT_EQ(row.component_order[0], 0);
        EXPECT_EQ(row.component_order[3], 3);
        EXPECT_GE(row.block_width, 1);
        EXPECT_GE(row.block_height, 1);
        EXPECT_GE(row.block_depth, 1);
        EXPECT_EQ(row.family >> 30, 0u);
        // Family members are real formats of the same block size.
        for (int32_t member : {XQFormat_GetTypeless(id), XQFormat_GetLinear(id), XQFormat_GetSrgb(id)}) {
            ASSERT_LT(member, XQFORMAT_COUNT);
            if (member != 0 && id != XQFORMAT_AI44 && id != XQFORMAT_IA44) {
                EXPECT_EQ(XQFormat_GetInfo(member).bits_per_element, row.bits_per_element);
            }
        }
        EXPECT_LE(row.codec, 38);
        // Every id has a name of its own, which is what is printed for it.
        EXPECT_EQ(XQFormat_FindByName(XQFormat_GetName(id)), id);
    }
    // Unknown and the video formats are empty rows.
    for (int32_t id : {0, 130, 131, 132}) {
        EXPECT_EQ(XQFormat_GetInfo(id).bits_per_element, 0);
        EXPECT_EQ(XQFormat_GetInfo(id).family, 0u);
    }
    EXPECT_EQ(&XQFormat_GetInfo(-1), &XQFormat_GetInfo(0));
    EXPECT_EQ(&XQFormat_GetInfo(267), &XQFormat_GetInfo(0));
}

TEST(FormatTable, FamiliesAndLegacyCodes) {
    struct Family {
        int32_t id, typeless, linear, srgb;
    };
    const Family families[] = {
        {XQFORMAT_R8G8B8A8_UNORM, 27, 28, 29},  {XQFORMAT_R8G8B8A8_UNORM_SRGB, 27, 28, 29},
        {XQFORMAT_R8G8B8A8_UINT, 27, 30, 30},   {XQFORMAT_BC1_TYPELESS, 70, 71, 72},
        {XQFORMAT_B8G8R8A8_UNORM, 90, 87, 91},  {XQFORMAT_R10G10B10_XR_BIAS_A2_UNORM, 23, 89, 89},
        {XQFORMAT_P8, 60, 113, 113},            {XQFORMAT_A8P8, 48, 114, 114},
        {XQFORMAT_ASTC_4X4_TYPELESS, 133, 134, 135}, {XQFORMAT_ASTC_4X4_FLOAT, 133, 136, 136},
        {XQFORMAT_PVRTC_RGB_4BPP_SRGB, 0, 233, 234}, {XQFORMAT_NV11, 0, 0, 0},
        {XQFORMAT_FMASK8_S2_F1, 0, 0, 0},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.id);
        EXPECT_EQ(XQFormat_GetTypeless(f.id), f.typeless);
        EXPECT_EQ(XQFormat_GetLinear(f.id), f.linear);
        EXPECT_EQ(XQFormat_GetSrgb(f.id), f.srgb);
    }
    EXPECT_EQ(XQFormat_GetInfo(XQFORMAT_AI44).family, 112u);

    const auto fourcc = [](const char* s) {
        return static_cast<uint32_t>(s[0]) | static_cast<uint32_t>(s[1]) << 8 | static_cast<uint32_t>(s[2]) << 16 |
               static_cast<uint32_t>(s[3]) << 24;
    };
    EXPECT_EQ(XQFormat_GetInfo(XQFORMAT_BC1_UNORM_SRGB).legacy_code, fourcc("DXT1"));
    EXPECT_EQ(XQFormat_GetInfo(XQFORMAT_BC5_SNORM).legacy_code, fourcc("DXN "));
    EXPECT_EQ(XQFormat_GetInfo(XQFORMAT_R16G16B16_SNORM).legacy_code, fourcc("SRT3"));
    EXPECT_EQ(XQFormat_GetInfo(XQFORMAT_B8G8R8A8_UNORM).legacy_code, 21u);
    EXPECT_EQ(XQFormat_GetInfo(XQFORMAT_R8G8B8A8_UNORM).legacy_code, 32u);
    EXPECT_EQ(XQFormat_GetInfo(XQFORMAT_P8).legacy_code, 41u);
    EXPECT_EQ(XQFormat_GetInfo(XQFORMAT_R8_UINT).legacy_code, 41u);
    EXPECT_EQ(XQFormat_GetInfo(XQFORMAT_BC7_UNORM).legacy_code, 0u);
}

TEST(FormatTable, SrgbForms) {
    const struct {
        int32_t format;
        bool has;
    } cases[] = {{XQFORMAT_R8G8B8A8_UNORM_SRGB, true}, {28, true}, {27, true}, {XQFORMAT_BC1_UNORM_SRGB, true},
                 {71, true}, {2, false}, {61, false}, {0, false}, {XQFORMAT_ASTC_4X4_UNORM_SRGB, true}, {136, false}};
    for (const auto& c : cases) EXPECT_EQ(XQFormat_HasSrgbForm(c.format), c.has) << c.format;
}

TEST(FormatTable, NamesAndAliases) {
    EXPECT_STREQ(XQFormatNameTable[266], "FMASK64_S16_F8");
    EXPECT_STREQ(XQFormatNameTable[267], "COLOR");
    EXPECT_STREQ(XQFormatNameTable[400], "ETC2");
    EXPECT_EQ(XQFormatNameIdTable[400], 243);
    // An alias never becomes the printed name.
    EXPECT_STREQ(XQFormat_GetName(28), "R8G8B8A8_UNORM");
    EXPECT_STREQ(XQFormat_GetName(XQFORMAT_ASTC_12X12_FLOAT), "ASTC_12X12_FLOAT");
    EXPECT_EQ(XQFormat_GetName(267), nullptr);
    const std::pair<const char*, int32_t> aliases[] = {
        {"COLOR", 28}, {"DXT5", 77}, {"dxt1", 71}, {"DXN", 83}, {"D16S8", 118}, {"ASTC_10X10", 178},
        {"ETC1", 245}, {"TGA", 87}, {"A8R8G8B8", 28}, {"NOSUCH", -1}, {"", -1}, {"DXT", -1},
    };
    for (const auto& [name, id] : aliases) {
        EXPECT_EQ(XQFormat_FindByName(name), id) << name;
    }
}

TEST(FormatTable, IdsAreSignedTenBitValues) {
    EXPECT_EQ(XQFormat_FromBits(0x3FF), -1);
    EXPECT_EQ(XQFormat_FromBits(0x200), -512);
    EXPECT_EQ(XQFormat_FromBits(0x1FF), 511);
    EXPECT_EQ(XQFormat_FromBits(0xFFFFF400u | 28u), 28);
}

TEST(FormatTable, ImageSizesCountWholeBlocks) {
    EXPECT_EQ(XQFormat_GetRowBytes(XQFORMAT_BC1_UNORM, 5), 16u);
    EXPECT_EQ(XQFormat_GetImageBytes(XQFORMAT_BC3_UNORM, 5, 5, 1), 64u);
    EXPECT_EQ(XQFormat_GetImageBytes(XQFORMAT_R8G8B8A8_UNORM, 3, 2, 2), 48u);
    EXPECT_EQ(XQFormat_GetRowBytes(XQFORMAT_R1_UNORM, 9), 2u);
    EXPECT_EQ(XQFormat_GetImageBytes(XQFORMAT_UNKNOWN, 4, 4, 1), 0u);
    // 64-bit results for the largest sizes a header can name.
    EXPECT_EQ(XQFormat_GetImageBytes(XQFORMAT_R32G32B32A32_FLOAT, 0xFFFFFFFFu, 2, 1), 0xFFFFFFFFull * 32);
}

TEST(FormatTable, DepthFormatsReadThroughTheirFamily) {
    EXPECT_EQ(XQFormat_GetDepthReadFormat(45, true), 47);
    EXPECT_EQ(XQFormat_GetDepthReadFormat(45, false), 46);
    EXPECT_EQ(XQFormat_GetDepthReadFormat(118, true), 120);
    EXPECT_EQ(XQFormat_GetDepthReadFormat(20, false), 21);
    EXPECT_EQ(XQFormat_GetDepthReadFormat(55, true), 56);
    EXPECT_EQ(XQFormat_GetDepthReadFormat(40, false), 41);
    EXPECT_EQ(XQFormat_GetDepthReadFormat(28, true), 28);
    for (int32_t id = 0; id < XQFORMAT_COUNT; ++id) {
        EXPECT_EQ(XQFormat_HasStencil(id), id == 20 || id == 45 || id == 118) << id;
        EXPECT_EQ(XQFormat_IsStencilRead(id), id == 22 || id == 47 || id == 120) << id;
    }
}

TEST(ResourceKind, NamesAndInitialStates) {
    EXPECT_STREQ(XQResourceKind_GetName(XQRESOURCE_KIND_TEXTURECUBEARRAY), "TEXTURECUBEARRAY");
    EXPECT_STREQ(XQResourceKind_GetShaderName(XQRESOURCE_KIND_CONSTANTBUFFER), "cbuffer");
    EXPECT_STREQ(XQResourceKind_GetShaderName(XQRESOURCE_KIND_TYPEDBUFFER), "buffer");
    EXPECT_STREQ(XQResourceKind_GetShaderName(20), "RaytracingAccelerationStructure");
    EXPECT_EQ(XQResourceKind_GetName(21), nullptr);
    EXPECT_TRUE(XQResourceKind_IsTexture(XQRESOURCE_KIND_TEXTURE1D));
    EXPECT_FALSE(XQResourceKind_IsTexture(XQRESOURCE_KIND_INDEXBUFFER));
    EXPECT_EQ(XQResource_GetInitialState(XQRESOURCE_KIND_CONSTANTBUFFER), 13u);
    EXPECT_EQ(XQResource_GetInitialState(XQRESOURCE_KIND_INDEXBUFFER), 15u);
    EXPECT_EQ(XQResource_GetInitialState(XQRESOURCE_KIND_VERTEXBUFFER), 16u);
    EXPECT_EQ(XQResource_GetInitialState(XQRESOURCE_KIND_TEXTURE2D), 1u);
    EXPECT_EQ(XQResource_GetInitialState(XQRESOURCE_KIND_STRUCTUREDBUFFER), 1u);
}

TEST(Primitive, VertexCountsAndTopologies) {
    struct Case {
        int32_t type, count;
        uint32_t vertices;
    };
    const Case cases[] = {
        {XQPRIMITIVE_TRIANGLELIST, 0, 0}, {XQPRIMITIVE_TRIANGLELIST, -3, 0}, {XQPRIMITIVE_TRIANGLESTRIP, 10, 12},
        {XQPRIMITIVE_TRIANGLESTRIP_ADJ, 3, 8}, {XQPRIMITIVE_LINELIST, 4, 8}, {XQPRIMITIVE_TRIANGLELIST_ADJ, 2, 12},
        {XQPRIMITIVE_POINTLIST, 7, 7}, {47, 5, 5}, {48, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XQPrimitive_GetVertexCount(c.type, c.count), c.vertices) << c.type << " x " << c.count;
    }
    EXPECT_EQ(XQPrimitive_GetTopology(XQPRIMITIVE_TRIANGLEFAN), 0u);
    EXPECT_EQ(XQPrimitive_GetTopology(XQPRIMITIVE_TRIANGLESTRIP), 5u);
    EXPECT_EQ(XQPrimitive_GetTopology(XQPRIMITIVE_PATCHLIST_1), 33u);
    EXPECT_EQ(XQPrimitive_GetTopology(47), 64u);
}

XQVERTEX_ELEMENT MakeElement(uint32_t stream, int32_t format, uint32_t semantic) {
    XQVERTEX_ELEMENT element{};
    element.semantic = semantic;
    XQVertexElement_Set(&element, stream, 0, format);
    return element;
}

TEST(VertexDescription, LayoutStrideAndStreams) {
    XQVERTEX_ELEMENT elements[] = {
        MakeElement(0, XQFORMAT_R32G32B32_FLOAT, 1),
        MakeElement(0, XQFORMAT_R8G8B8A8_UNORM, 2),
        MakeElement(1, XQFORMAT_R16G16_FLOAT, 3),
        MakeElement(1, XQFORMAT_R8_UNORM, 4),
        MakeElement(1, XQFORMAT_R32_FLOAT, 5),
    };
    XQVERTEX_DESCRIPTION description;
    uint32_t hash = XQVertexDescription_Init(&description, elements, 5, 1);
    EXPECT_EQ(XQVertexElement_GetOffset(elements[0]), 0u);
    EXPECT_EQ(XQVertexElement_GetOffset(elements[1]), 12u);
    EXPECT_EQ(XQVertexElement_GetOffset(elements[2]), 0u);
    EXPECT_EQ(XQVertexElement_GetOffset(elements[3]), 4u);
    EXPECT_EQ(XQVertexElement_GetOffset(elements[4]), 8u);
    EXPECT_EQ(description.stride, 16u);
    EXPECT_EQ(description.stream_count, 2u);
    EXPECT_EQ(description.hash, hash);
    EXPECT_EQ(description.model_constants, nullptr);

    // The hash is the inverted CRC-32 of every element's 16 identity bytes, then the count.
    uint8_t bytes[5 * 16 + 4];
    for (int i = 0; i < 5; ++i) {
        std::memcpy(bytes + 16 * i, &elements[i], 16);
    }
    const uint8_t countBytes[4] = {5, 0, 0, 0};
    std::memcpy(bytes + 80, countBytes, 4);
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    EXPECT_EQ(hash, ~crc);

    // Update keeps offsets that were set by hand; a changed identity changes the hash.
    XQVertexElement_Set(&elements[1], 0, 20, XQFORMAT_R8G8B8A8_UNORM);
    XQVertexDescription_Update(&description);
    EXPECT_EQ(description.stride, 24u);
    EXPECT_NE(description.hash, hash);
}

TEST(VertexDescription, ElementsOutsideStreams) {
    XQVERTEX_ELEMENT elements[] = {
        MakeElement(0xFF, XQFORMAT_R32G32B32A32_FLOAT, 1),
        MakeElement(0xFF, XQFORMAT_R8_UNORM, 2),
    };
    XQVERTEX_DESCRIPTION description;
    XQVertexDescription_Init(&description, elements, 2, 1);
    EXPECT_EQ(description.stride, 0u);
    EXPECT_EQ(description.stream_count, 256u);
    EXPECT_EQ(XQVertexElement_GetOffset(elements[0]), 0u);
}

}  // namespace
