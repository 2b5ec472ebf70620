#include "engine/graphics/stream/vertex_buffer_set.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/format/vertex_description.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/stream/vertex_stream.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

// Position (three floats) in stream 0, a per-instance float4 in stream 1.
class VertexBufferSetTest : public ::testing::Test {
protected:
    VertexBufferSetTest() {
        XQScreen_Set(&screen_);
        XQVertexElement_Set(&elements_[0], 0, 0, 6);
        XQVertexElement_Set(&elements_[1], 1, 0, 2);
        elements_[1].stream_word |= XQVERTEX_ELEMENT_PER_INSTANCE;
        XQVertexDescription_Init(&layout_, elements_, 2, 0);
    }
    ~VertexBufferSetTest() override { XQScreen_Set(nullptr); }
    XQSCREEN screen_;
    XQVERTEX_ELEMENT elements_[2] = {};
    XQVERTEX_DESCRIPTION layout_ = {};
};

TEST_F(VertexBufferSetTest, StreamBuffersAreSizedFromTheLayout) {
    XQVERTEXBUFFERSET set{};
    ASSERT_EQ(XQVertexBufferSet_CreateStreamBuffers(&set, &layout_, 10, 3, nullptr, 0), XQSTREAM_SUCCESS);
    ASSERT_EQ(set.count, 2u);
    EXPECT_EQ(set.vertex_count, 10u);
    EXPECT_EQ(set.instance_count, 3u);
    ASSERT_NE(set.textures[0], nullptr);
    ASSERT_NE(set.textures[1], nullptr);
    EXPECT_EQ(set.textures[0]->name, 0x165BA071u);
    EXPECT_EQ(XQTexture_GetKind(set.textures[0]), 12u);
    EXPECT_EQ(set.textures[0]->size, 120u);
    EXPECT_EQ(set.textures[1]->size, 48u);  // per instance
    EXPECT_EQ(set.mask, 0u);
    XQVertexBufferSet_Release(&set);
    EXPECT_EQ(set.textures, nullptr);
    EXPECT_EQ(set.count, 0u);
}

TEST_F(VertexBufferSetTest, SetsFromRecordsAndClones) {
    XQVERTEXBUFFERSET set{};
    XQSTREAM_SET none{};
    EXPECT_EQ(XQVertexBufferSet_CreateFromRecords(&set, &none, nullptr, nullptr, 0), XQSTREAM_SUCCESS);
    none.stream_count = 2;
    EXPECT_EQ(XQVertexBufferSet_CreateFromRecords(&set, &none, nullptr, nullptr, 0), XQSTREAM_INVALID_ARGUMENT);

    XQSTREAM_SET streams{};
    ASSERT_EQ(XQStreamSet_Init(&streams, &layout_, 4, 2, 1, nullptr, 0), XQSTREAM_SUCCESS);
    streams.records[0].cpu_access = 2;  // written by the CPU
    streams.records[1].target_mask_flag = 1;
    ASSERT_EQ(XQVertexBufferSet_CreateFromRecords(&set, &streams, nullptr, nullptr, 0), XQSTREAM_SUCCESS);
    ASSERT_EQ(set.count, 2u);
    EXPECT_EQ(set.vertex_count, 4u);
    EXPECT_EQ(set.mask, 2u);

    // A clone shares read-only streams and copies written ones unless told to share.
    XQVERTEXBUFFERSET copy{}, shared{};
    ASSERT_EQ(XQVertexBufferSet_Clone(&copy, &set, 0, nullptr, nullptr, 0), XQSTREAM_SUCCESS);
    ASSERT_EQ(XQVertexBufferSet_Clone(&shared, &set, 1, nullptr, nullptr, 0), XQSTREAM_SUCCESS);
    ASSERT_EQ(copy.count, 2u);
    EXPECT_NE(copy.textures[0]->cpu_memory, set.textures[0]->cpu_memory);
    EXPECT_EQ(shared.textures[0]->cpu_memory, set.textures[0]->cpu_memory);
    EXPECT_EQ(copy.textures[1]->cpu_memory, set.textures[1]->cpu_memory);
    EXPECT_EQ(copy.vertex_count, 4u);
    EXPECT_EQ(copy.mask, 2u);
    XQVertexBufferSet_Release(&copy);
    XQVertexBufferSet_Release(&shared);
    XQVertexBufferSet_Release(&set);
    XQStreamSet_Release(&streams);
}

TEST_F(VertexBufferSetTest, EqualFetchBlocksShareOneConstantBuffer) {
    XQTEXTURE* a = XQVertexFetch_CreateConstantBuffer(&layout_, nullptr, nullptr, 0, nullptr, 0, 0);
    XQTEXTURE* b = XQVertexFetch_CreateConstantBuffer(&layout_, nullptr, nullptr, 0, nullptr, 0, 0);
    XQTEXTURE* dynamic = XQVertexFetch_CreateConstantBuffer(&layout_, nullptr, nullptr, 1, nullptr, 0, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(dynamic, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(dynamic, a);
    EXPECT_EQ(XQTexture_GetKind(a), 13u);
    EXPECT_EQ(a->size, XQVERTEX_FETCH_BLOCK_SIZE);
    uint8_t block[XQVERTEX_FETCH_BLOCK_SIZE];
    XQVertexFetch_Build(&layout_, block, nullptr);
    EXPECT_EQ(a->key, XQCrc32_Compute(block, sizeof block));
    ASSERT_NE(a->cpu_memory, nullptr);
    EXPECT_EQ(std::memcmp(a->cpu_memory, block, sizeof block), 0);
    EXPECT_EQ(dynamic->key, 0u);
    XQTexture_Release(a, 0);
    XQTexture_Release(b, 0);
    XQTexture_Release(dynamic, 0);
}

}  // namespace
