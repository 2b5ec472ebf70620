#include "engine/graphics/texture/texture_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/heap/buffer_heap.h"
#include "engine/graphics/format/footprint.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/texture/texture_cache.h"

namespace {

constexpr uint32_t kHash = 0x1234u;

// Parameters of an unregistered texture that allocates nothing, to look at the record alone.
XQTEXTURE_INIT_PARAMETERS Bare() {
    XQTEXTURE_INIT_PARAMETERS p;
    p.gpu_usage = 0;
    p.allocate = 0;
    p.register_texture = 0;
    return p;
}

TEST(TextureRecord, SizesAreClampedNotRefused) {
    struct Case {
        int32_t width, height, depth, arraySize;
        int32_t expectWidth, expectHeight, expectDepth, expectArray;
    } cases[] = {
        {0, 1, 1, 1, 1, 1, 1, 1},       {40000000, 1, 1, 1, 33554431, 1, 1, 1},
        {4, 4, 1, 5000, 4, 4, 1, 4095}, {4, 4, 70000, 1, 4, 4, 65535, 1},
        {4, -3, 0, 0, 4, 1, 1, 1},
    };
    for (const Case& c : cases) {
        XQTEXTURE t;
        XQTEXTURE_INIT_PARAMETERS p = Bare();
        p.width = c.width;
        p.height = c.height;
        p.depth = c.depth;
        p.array_size = c.arraySize;
        ASSERT_EQ(XQTexture_InitFromParameters(&t, &p, 1, kHash, __LINE__), 1);
        EXPECT_EQ(XQTexture_GetWidth(&t), c.expectWidth);
        EXPECT_EQ(XQTexture_GetHeight(&t), c.expectHeight);
        EXPECT_EQ(XQTexture_GetDepth(&t), c.expectDepth);
        EXPECT_EQ(XQTexture_GetArraySize(&t), c.expectArray);
        EXPECT_EQ(t.reference_count, 1);
        XQTexture_Deinit(&t);
        EXPECT_NE(t.flags & XQTEXTURE_FLAG_UNINITIALISED, 0u);
    }
}

TEST(TextureRecord, KindIsDerivedAndWrittenBack) {
    struct Case {
        int32_t width, height, depth, arraySize, samples;
        int32_t kind;
    } cases[] = {
        {64, 64, 1, 6, 1, XQRESOURCE_KIND_TEXTURECUBE},      {64, 64, 1, 12, 1, XQRESOURCE_KIND_TEXTURECUBEARRAY},
        {64, 32, 1, 6, 1, XQRESOURCE_KIND_TEXTURE2DARRAY},   {64, 64, 1, 1, 4, XQRESOURCE_KIND_TEXTURE2DMS},
        {64, 64, 1, 3, 4, XQRESOURCE_KIND_TEXTURE2DMSARRAY}, {64, 64, 8, 1, 1, XQRESOURCE_KIND_TEXTURE3D},
        {64, 64, 1, 1, 1, XQRESOURCE_KIND_TEXTURE2D},
    };
    for (const Case& c : cases) {
        XQTEXTURE t;
        XQTEXTURE_INIT_PARAMETERS p = Bare();
        p.width = c.width;
        p.height = c.height;
        p.depth = c.depth;
        p.array_size = c.arraySize;
        p.sample_count = c.samples;
        ASSERT_EQ(XQTexture_InitFromParameters(&t, &p, 1, kHash, __LINE__), 1);
        EXPECT_EQ(static_cast<int32_t>(XQTexture_GetKind(&t)), c.kind);
        EXPECT_EQ(p.kind, c.kind);
        XQTexture_Deinit(&t);
    }
}

TEST(TextureRecord, MipCounts) {
    EXPECT_EQ(XQTexture_ComputeMipCount(1000, 600, 1, 0), 10);
    EXPECT_EQ(XQTexture_ComputeMipCount(96, 64, 1, 1), 6);  // 96x64 .. 3x2, then 3 is odd
    struct Case {
        int32_t width, height, requested, expected;
    } cases[] = {{1000, 600, 0, 10}, {65536, 1, 0, 15}, {64, 64, 99, 7}, {64, 64, 3, 3}};
    for (const Case& c : cases) {
        XQTEXTURE t;
        XQTEXTURE_INIT_PARAMETERS p = Bare();
        p.width = c.width;
        p.height = c.height;
        p.mip_count = c.requested;
        ASSERT_EQ(XQTexture_InitFromParameters(&t, &p, 1, kHash, __LINE__), 1);
        EXPECT_EQ(XQTexture_GetMipCount(&t), c.expected);
        EXPECT_EQ(p.mip_count, c.expected);
        XQTexture_Deinit(&t);
    }
}

TEST(TextureRecord, CpuImageOwnsPackedMemoryWithItsContents) {
    uint8_t pixels[4 * 4 * 4 + 2 * 2 * 4 + 4];
    for (size_t i = 0; i < sizeof(pixels); ++i) pixels[i] = static_cast<uint8_t>(i * 7);
    XQTEXTURE t;
    XQTEXTURE_INIT_PARAMETERS p;
    p.gpu_usage = 0;
    p.width = p.height = 4;
    p.mip_count = 0;
    p.data = pixels;
    p.register_texture = 0;
    ASSERT_EQ(XQTexture_InitFromParameters(&t, &p, 1, kHash, __LINE__), 1);
    EXPECT_EQ(XQTexture_GetCpuAccess(&t), 3u);
    EXPECT_EQ(t.size, sizeof(pixels));
    ASSERT_NE(t.cpu_memory, nullptr);
    EXPECT_NE(t.cpu_memory, static_cast<void*>(pixels));
    EXPECT_EQ(std::memcmp(t.cpu_memory, pixels, sizeof(pixels)), 0);
    EXPECT_EQ(XQTexture_GetCpuMemoryKind(&t), 2u);
    // Gamma-encoded colour reads as sRGB.
    EXPECT_EQ(XQBindingState_Get(&t.sampler, 14), 1u);
    EXPECT_EQ(t.sampler.texture, &t);

    XQTEXTURE_INIT_PARAMETERS back;
    XQTexture_GetInitParameters(&t, &back);
    EXPECT_EQ(back.width, 4);
    EXPECT_EQ(back.mip_count, 3);
    EXPECT_EQ(back.cpu_access, 3);
    EXPECT_EQ(back.kind, XQRESOURCE_KIND_TEXTURE2D);
    EXPECT_EQ(back.min_size, sizeof(pixels));
    EXPECT_EQ(back.data, t.cpu_memory);
    XQTexture_Deinit(&t);
    EXPECT_EQ(t.cpu_memory, nullptr);
}

TEST(TextureRecord, PerSubresourceContentsArePackedFromTheirPitches) {
    // Two slices of a 2 x 2 texture with two mips, each subresource in rows 16 bytes apart.
    uint8_t rows[4][2][16] = {};
    XQFOOTPRINT footprints[4];
    for (int i = 0; i < 4; ++i) {
        const uint32_t size = i % 2 == 0 ? 2 : 1;
        XQFootprint_Init(&footprints[i], 28, size, size, 1, rows[i]);
        footprints[i].row_pitch = 16;
        footprints[i].slice_pitch = 32;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 8; ++x) rows[i][y][x] = static_cast<uint8_t>(100 * i + 10 * y + x);
    }
    XQTEXTURE t;
    XQTEXTURE_INIT_PARAMETERS p;
    p.gpu_usage = 0;
    p.width = p.height = 2;
    p.mip_count = 2;
    p.array_size = 2;
    p.subresource_data = footprints;
    p.register_texture = 0;
    ASSERT_EQ(XQTexture_InitFromParameters(&t, &p, 1, kHash, __LINE__), 1);
    ASSERT_EQ(t.size, 2u * (16 + 4));
    const auto* packed = static_cast<const uint8_t*>(t.cpu_memory);
    for (int s = 0; s < 2; ++s) {
        const uint8_t* slice = packed + 20 * s;
        EXPECT_EQ(std::memcmp(slice, rows[2 * s][0], 8), 0) << s;
        EXPECT_EQ(std::memcmp(slice + 8, rows[2 * s][1], 8), 0) << s;
        EXPECT_EQ(std::memcmp(slice + 16, rows[2 * s + 1][0], 4), 0) << s;
    }
    XQTexture_Deinit(&t);
}

TEST(TextureRecord, StateArrayCoversEverySubresource) {
    struct Case {
        int32_t format, depth, arraySize, mips;
        uint32_t count;
    } cases[] = {
        {28, 1, 3, 4, 12},
        {45, 1, 3, 4, 24},  // a stencil plane doubles the count
        {28, 8, 1, 4, 15},  // volume: 8 + 4 + 2 + 1 depth slices
    };
    for (const Case& c : cases) {
        XQTEXTURE t;
        XQTEXTURE_INIT_PARAMETERS p;
        p.format = c.format;
        p.gpu_usage = 3;
        p.width = p.height = 64;
        p.depth = c.depth;
        p.array_size = c.arraySize;
        p.mip_count = c.mips;
        p.register_texture = 0;
        ASSERT_EQ(XQTexture_InitFromParameters(&t, &p, 1, kHash, __LINE__), 1);
        EXPECT_EQ(XQTexture_GetSubresourceCount(&t), c.count);
        ASSERT_NE(t.subresource_states, nullptr);
        EXPECT_EQ(XQTexture_GetRecordedState(&t), 0u);  // GPU-writable textures keep state 0
        XQTexture_Deinit(&t);
        EXPECT_EQ(t.subresource_states, nullptr);
    }
    // A read-only texture starts in its kind's initial state and keeps no array unless asked.
    XQTEXTURE t;
    XQTEXTURE_INIT_PARAMETERS p = Bare();
    p.kind = XQRESOURCE_KIND_INDEXBUFFER;
    ASSERT_EQ(XQTexture_InitFromParameters(&t, &p, 1, kHash, __LINE__), 1);
    EXPECT_EQ(XQTexture_GetRecordedState(&t), 15u);
    EXPECT_EQ(XQTexture_GetExecutedState(&t), 15u);
    EXPECT_EQ(t.subresource_states, nullptr);
    XQTexture_Deinit(&t);
}

TEST(TextureRecord, BufferDescriptions) {
    XQTEXTURE_INIT_PARAMETERS p;
    XQBUFFER_DESCRIPTION d;
    d.kind = XQRESOURCE_KIND_STRUCTUREDBUFFER;
    d.size = 100;
    d.stride = 8;
    EXPECT_FALSE(XQBufferDescription_ToInitParameters(&p, &d));
    d.size = 96;
    d.stride = 0;
    d.kind = XQRESOURCE_KIND_VERTEXBUFFER;
    ASSERT_TRUE(XQBufferDescription_ToInitParameters(&p, &d));
    EXPECT_EQ(p.format, 42);
    EXPECT_EQ(p.width, 1);
    EXPECT_EQ(p.height, 24);
    EXPECT_EQ(p.stride, 4);
    d.kind = XQRESOURCE_KIND_TEXTURE2D;
    EXPECT_FALSE(XQBufferDescription_ToInitParameters(&p, &d));
    d.kind = XQRESOURCE_KIND_CONSTANTBUFFER;
    d.size = 64;
    ASSERT_TRUE(XQBufferDescription_ToInitParameters(&p, &d));
    EXPECT_EQ(p.format, 2);
    EXPECT_EQ(p.height, 4);
    d.kind = XQRESOURCE_KIND_INDEXBUFFER;
    d.size = 6;
    d.stride = 2;
    ASSERT_TRUE(XQBufferDescription_ToInitParameters(&p, &d));
    EXPECT_EQ(p.format, 57);

    // A buffer initialised from it reads back the same description.
    d.size = 96;
    d.stride = 0;
    d.kind = XQRESOURCE_KIND_VERTEXBUFFER;
    d.register_texture = 0;
    XQTEXTURE t;
    ASSERT_EQ(XQTexture_InitFromBufferDescription(&t, &d, 1, kHash, __LINE__), 1);
    XQBUFFER_DESCRIPTION back;
    EXPECT_TRUE(XQTexture_GetBufferDescription(&t, &back));
    EXPECT_EQ(back.size, 96u);
    EXPECT_EQ(back.stride, 4u);
    EXPECT_EQ(back.kind, static_cast<uint32_t>(XQRESOURCE_KIND_VERTEXBUFFER));
    XQTexture_Deinit(&t);
}

TEST(TextureRecord, ValueRange) {
    XQTEXTURE t;
    XQTEXTURE_INIT_PARAMETERS p = Bare();
    ASSERT_EQ(XQTexture_InitFromParameters(&t, &p, 1, kHash, __LINE__), 1);
    float minimum[4], scale[4];
    XQTexture_GetValueMin(&t, minimum);
    XQTexture_GetValueScale(&t, scale);
    EXPECT_EQ(minimum[2], 0.0f);
    EXPECT_EQ(scale[2], 1.0f);
    XQTexture_Deinit(&t);
    p.value_range_mask = 0x5;
    p.value_min[0] = -2.0f;
    p.value_max[0] = 6.0f;
    p.value_min[1] = -3.0f;  // component 1 carries no range
    ASSERT_EQ(XQTexture_InitFromParameters(&t, &p, 1, kHash, __LINE__), 1);
    XQTexture_GetValueMin(&t, minimum);
    XQTexture_GetValueScale(&t, scale);
    EXPECT_EQ(minimum[0], -2.0f);
    EXPECT_EQ(scale[0], 8.0f);
    EXPECT_EQ(minimum[1], 0.0f);
    EXPECT_EQ(scale[1], 1.0f);
    XQTexture_Deinit(&t);
}

TEST(TextureRecord, FailedInitialisationLeavesNothingInTheRegistry) {
    XQTEXTURE_CACHE* cache = XQTEXTURE_CACHE::Get();
    ASSERT_NE(cache, nullptr);
    XQBUFFERHEAP empty;
    ASSERT_TRUE(XQBufferHeap_Init(&empty, 0, 0, 0, nullptr, "empty", 0));
    const int32_t before = cache->texture_count;

    // The state array cannot be had.
    XQTEXTURE a;
    XQTEXTURE_INIT_PARAMETERS p;
    p.gpu_usage = 3;
    p.width = p.height = 16;
    p.object_heap = &empty;
    EXPECT_EQ(XQTexture_InitFromParameters(&a, &p, 1, kHash, __LINE__), 0);
    EXPECT_NE(a.flags & XQTEXTURE_FLAG_UNINITIALISED, 0u);
    EXPECT_EQ(a.reference_count, 0);
    EXPECT_EQ(a.subresource_states, nullptr);

    // The CPU memory of a CPU image cannot be had.
    XQTEXTURE b;
    XQTEXTURE_INIT_PARAMETERS q;
    q.gpu_usage = 0;
    q.width = q.height = 16;
    q.memory_heap = &empty;
    EXPECT_EQ(XQTexture_InitFromParameters(&b, &q, 1, kHash, __LINE__), 0);
    EXPECT_NE(b.flags & XQTEXTURE_FLAG_UNINITIALISED, 0u);
    EXPECT_EQ(b.cpu_memory, nullptr);

    // Through creation: null, and the registry is as it was.
    EXPECT_EQ(XQTexture_Create(&q, 0, 1, kHash, __LINE__), nullptr);
    EXPECT_EQ(cache->texture_count, before);
    XQBufferHeap_Destroy(&empty);
}

}  // namespace
