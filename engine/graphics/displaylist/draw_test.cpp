#include "engine/graphics/displaylist/draw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/graphics/device/back_end.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/format/vertex_description.h"
#include "engine/graphics/model/mesh_entry.h"
#include "engine/graphics/model/model_draw.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/stream/vertex_stream.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

class DrawTest : public ::testing::Test {
protected:
    DrawTest() { XQScreen_Set(&screen_); }
    ~DrawTest() override { XQScreen_Set(nullptr); }
    void Begin(int dx12 = 0) {
        screen_.isDx12 = static_cast<uint8_t>(dx12);
        ASSERT_EQ(XQDisplayList_Init(&list_, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
        XQDisplayList_Begin(&list_, XQScreen_NextDisplayListId(&screen_));
    }
    // The commands recorded after the opening resource ops and begin.
    std::vector<const uint8_t*> Commands() {
        XQDisplayList_End(&list_);
        std::vector<const uint8_t*> out;
        XQDISPLAYLIST_READER reader;
        XQDisplayListReader_Init(&reader, &list_, screen_.isDx12);
        while (const uint8_t* c = XQDisplayListReader_Next(&reader))
            if (XQDLCmd_Kind(c) != DLCMD_BEGIN && XQDLCmd_Kind(c) != DLCMD_RESOURCE_OPS) out.push_back(c);
        return out;
    }
    static std::vector<uint8_t> Kinds(const std::vector<const uint8_t*>& commands) {
        std::vector<uint8_t> out;
        for (const uint8_t* c : commands) out.push_back(XQDLCmd_Kind(c));
        return out;
    }
    template <class T>
    static T At(const uint8_t* c, uint32_t offset) {
        return XQDLCmd_Get<T>(c, offset);
    }
    XQSCREEN screen_;
    XQDISPLAYLIST list_;
};

TEST_F(DrawTest, DrawsOfNothingRecordNothingAndAreNotCounted) {
    Begin();
    std::vector<uint8_t> vertices(64);
    const uint16_t indices[3] = {0, 1, 2};
    EXPECT_EQ(XQDisplayList_Draw(&list_, 4, 0, 0, 1, 0), nullptr);
    EXPECT_EQ(XQDisplayList_Draw(&list_, 4, 3, 0, 0, 0), nullptr);
    EXPECT_EQ(XQDisplayList_DrawIndexed(&list_, 4, 0, 0, 0, 1, 0), nullptr);
    EXPECT_EQ(XQDisplayList_DrawIndexed(&list_, 4, 3, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(XQDisplayList_DrawUser(&list_, 4, 0, vertices.data(), 16, 0, 1), nullptr);
    EXPECT_EQ(XQDisplayList_DrawUserIndexed16(&list_, 4, 3, vertices.data(), 16, 0, indices, 0, 0, 1), nullptr);
    EXPECT_EQ(XQDisplayList_DrawUserIndexed16(&list_, 4, 3, vertices.data(), 16, 0, indices, 3, 0, 0), nullptr);
    // A fan needs three vertices, a quad list four.
    EXPECT_EQ(XQDisplayList_DrawUser(&list_, XQPRIMITIVE_TRIANGLE_FAN, 2, vertices.data(), 16, 0, 1), nullptr);
    EXPECT_EQ(XQDisplayList_DrawUser(&list_, XQPRIMITIVE_QUAD_LIST, 3, vertices.data(), 16, 0, 1), nullptr);
    EXPECT_EQ(XQDisplayList_Dispatch(&list_, 0, 0, 0), nullptr);
    EXPECT_EQ(list_.drawCount, 0u);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(DrawTest, PlainIndexedAndDispatchCommands) {
    Begin();
    const XQMODEL_DRAW batch = {4, 30, 12, 5, 0, 0, 0, 0, 0};
    ASSERT_NE(XQDisplayList_Draw(&list_, 4, 6, 2, 1, 0), nullptr);
    ASSERT_NE(XQDisplayList_Draw(&list_, 4, 6, 2, 3, 1), nullptr);
    ASSERT_NE(XQDisplayList_DrawIndexed(&list_, 6, 9, 3, -2, 1, 0), nullptr);
    ASSERT_NE(XQDisplayList_DrawIndexed(&list_, 6, 9, 3, -2, 4, 7), nullptr);
    ASSERT_NE(XQDisplayList_DrawBatch(&list_, &batch, 1, 0), nullptr);  // no index buffer: a vertex range
    XQTEXTURE indexBuffer;
    list_.indexBuffer = &indexBuffer;
    ASSERT_NE(XQDisplayList_DrawBatch(&list_, &batch, 1, 0), nullptr);
    ASSERT_NE(XQDisplayList_Dispatch(&list_, 0, 1, 1), nullptr);
    EXPECT_EQ(list_.drawCount, 7u);
    EXPECT_EQ(list_.indexBuffer, nullptr);  // a dispatch forgets the bound buffers
    const auto c = Commands();
    ASSERT_EQ(Kinds(c),
              (std::vector<uint8_t>{DLCMD_DRAW, DLCMD_DRAW_INSTANCED, DLCMD_DRAW_INDEXED, DLCMD_DRAW_INDEXED_INSTANCED,
                                    DLCMD_DRAW, DLCMD_DRAW_INDEXED, DLCMD_DISPATCH}));
    EXPECT_EQ(At<uint32_t>(c[1], 6), 6u);
    EXPECT_EQ(At<uint32_t>(c[1], 10), 3u);
    EXPECT_EQ(At<uint32_t>(c[1], 18), 1u);
    EXPECT_EQ(At<int32_t>(c[2], 14), -2);
    EXPECT_EQ(At<uint32_t>(c[3], 10), 4u);
    EXPECT_EQ(At<uint32_t>(c[3], 22), 7u);
    EXPECT_EQ(At<uint32_t>(c[4], 6), 12u);
    EXPECT_EQ(At<uint32_t>(c[4], 10), 35u);  // first index plus base vertex
    EXPECT_EQ(At<uint32_t>(c[5], 10), 30u);
    EXPECT_EQ(At<int32_t>(c[5], 14), 5);
    EXPECT_EQ(At<uint32_t>(c[6], 5), 0u);
    EXPECT_EQ(At<uint32_t>(c[6], 9), 1u);
}

TEST_F(DrawTest, CallerDataIsCopiedAndNullIndicesAreZeros) {
    Begin();
    float vertices[12];
    for (int i = 0; i < 12; ++i) vertices[i] = static_cast<float>(i);
    XQTEXTURE bound;
    list_.indexBuffer = list_.recordedIndexBuffer = &bound;
    ASSERT_NE(XQDisplayList_DrawUserIndexed16(&list_, 4, 3, vertices, 16, 0, nullptr, 6, 0, 1), nullptr);
    const uint32_t indices32[3] = {2, 1, 0};
    ASSERT_NE(XQDisplayList_DrawUserIndexed32(&list_, 4, 3, vertices, 16, 0, indices32, 3, 0, 2), nullptr);
    // A draw with its own data forgets the bound index buffer.
    EXPECT_EQ(list_.indexBuffer, nullptr);
    EXPECT_EQ(list_.recordedIndexBuffer, nullptr);
    const auto c = Commands();
    ASSERT_EQ(Kinds(c), (std::vector<uint8_t>{DLCMD_VERTEX_DATA, DLCMD_INDEX_DATA, DLCMD_DRAW_INDEXED,
                                              DLCMD_VERTEX_DATA, DLCMD_INDEX_DATA, DLCMD_DRAW_INDEXED_INSTANCED}));
    EXPECT_EQ(At<uint16_t>(c[0], 5), 16u);
    EXPECT_EQ(At<uint32_t>(c[0], 7), 48u);
    const auto* copied = reinterpret_cast<const float*>(At<uint64_t>(c[0], 11));
    EXPECT_NE(copied, vertices);
    EXPECT_EQ(std::memcmp(copied, vertices, 48), 0);
    EXPECT_EQ(c[1][5], 57);  // R16_UINT
    EXPECT_EQ(At<uint32_t>(c[1], 6), 12u);
    const auto* zeros = reinterpret_cast<const uint16_t*>(At<uint64_t>(c[1], 10));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(zeros[i], 0u);
    EXPECT_EQ(At<uint32_t>(c[2], 6), 6u);
    EXPECT_EQ(At<uint32_t>(c[2], 10), 0u);
    EXPECT_EQ(c[4][5], 42);  // R32_UINT
    EXPECT_EQ(std::memcmp(reinterpret_cast<const void*>(At<uint64_t>(c[4], 10)), indices32, 12), 0);
    EXPECT_EQ(At<uint32_t>(c[5], 10), 2u);
}

TEST_F(DrawTest, PerInstanceLayoutsSizeVertexDataByInstances) {
    Begin();
    XQVERTEX_ELEMENT element{};
    element.stream_word = XQVERTEX_ELEMENT_PER_INSTANCE;
    XQVERTEX_DESCRIPTION description{};
    description.element_count = 1;
    description.elements = &element;
    list_.vertexDescription = &description;
    std::vector<uint8_t> vertices(8 * 16);
    ASSERT_NE(XQDisplayList_DrawUser(&list_, 4, 6, vertices.data(), 16, 0, 3), nullptr);
    const auto c = Commands();
    ASSERT_EQ(Kinds(c), (std::vector<uint8_t>{DLCMD_VERTEX_DATA, DLCMD_DRAW_INSTANCED}));
    EXPECT_EQ(At<uint32_t>(c[0], 7), 48u);
}

TEST_F(DrawTest, FansAndQuadListsDrawTrianglesThroughTheSharedIndexBuffers) {
    Begin();
    std::vector<uint8_t> vertices(7 * 12);
    ASSERT_NE(XQDisplayList_DrawUser(&list_, XQPRIMITIVE_TRIANGLE_FAN, 5, vertices.data(), 12, 0, 1), nullptr);
    ASSERT_NE(XQDisplayList_DrawUser(&list_, XQPRIMITIVE_QUAD_LIST, 7, vertices.data(), 12, 0, 2), nullptr);
    ASSERT_NE(XQDisplayList_DrawUser(&list_, 6, 7, nullptr, 12, 0, 1), nullptr);  // no vertex data: no command
    const auto c = Commands();
    ASSERT_EQ(Kinds(c),
              (std::vector<uint8_t>{DLCMD_VERTEX_DATA, DLCMD_INDEX_BUFFER, DLCMD_DRAW_INDEXED, DLCMD_VERTEX_DATA,
                                    DLCMD_INDEX_BUFFER, DLCMD_DRAW_INDEXED_INSTANCED, DLCMD_DRAW}));
    EXPECT_EQ(At<uint64_t>(c[1], 10), reinterpret_cast<uint64_t>(XQGraphics_GetFanIndexBuffer()));
    EXPECT_EQ(c[2][5], XQPRIMITIVE_TRIANGLE_LIST);
    EXPECT_EQ(At<uint32_t>(c[2], 6), 9u);
    EXPECT_EQ(At<uint64_t>(c[4], 10), reinterpret_cast<uint64_t>(XQGraphics_GetQuadIndexBuffer()));
    EXPECT_EQ(c[5][5], XQPRIMITIVE_TRIANGLE_LIST);
    EXPECT_EQ(At<uint32_t>(c[5], 6), 6u);
    EXPECT_EQ(At<uint32_t>(c[5], 10), 2u);
    EXPECT_EQ(c[6][5], 6);
    EXPECT_EQ(At<uint32_t>(c[6], 6), 7u);
}

TEST_F(DrawTest, FansAndQuadListsBeyondTheSharedBuffersBringTheirOwnIndices) {
    Begin();
    const uint32_t fanVertices = XQGRAPHICS_FAN_TRIANGLES + 3, quadVertices = 4 * XQGRAPHICS_QUAD_COUNT + 4;
    ASSERT_NE(XQDisplayList_DrawUser(&list_, XQPRIMITIVE_TRIANGLE_FAN, fanVertices, nullptr, 12, 0, 1), nullptr);
    ASSERT_NE(XQDisplayList_DrawUser(&list_, XQPRIMITIVE_QUAD_LIST, quadVertices, nullptr, 12, 0, 1), nullptr);
    const auto c = Commands();
    ASSERT_EQ(Kinds(c),
              (std::vector<uint8_t>{DLCMD_INDEX_DATA, DLCMD_DRAW_INDEXED, DLCMD_INDEX_DATA, DLCMD_DRAW_INDEXED}));
    EXPECT_EQ(c[0][5], 42);  // R32_UINT
    const auto* fan = reinterpret_cast<const uint32_t*>(At<uint64_t>(c[0], 10));
    const uint32_t last = 3 * (fanVertices - 3);
    EXPECT_EQ(fan[last], 0u);
    EXPECT_EQ(fan[last + 1], fanVertices - 2);
    EXPECT_EQ(fan[last + 2], fanVertices - 1);
    EXPECT_EQ(At<uint32_t>(c[1], 6), 3 * (fanVertices - 2));
    const auto* quads = reinterpret_cast<const uint32_t*>(At<uint64_t>(c[2], 10));
    const uint32_t q = XQGRAPHICS_QUAD_COUNT;  // the quad past the shared buffer
    EXPECT_EQ(quads[6 * q + 5], 4 * q + 3);
    EXPECT_EQ(At<uint32_t>(c[3], 6), 6 * (q + 1));
}

TEST_F(DrawTest, ListMemoryIsUsedInPlaceOnlyWhereTheDevicePermits) {
    for (int dx12 : {0, 1}) {
        SCOPED_TRACE(dx12);
        XQDisplayList_ReleaseGpuObjects(&list_);
        Begin(dx12);
        auto* inList = static_cast<uint8_t*>(XQDisplayList_Alloc(list_.dataMemory, 64, 4, 1, 0, __LINE__));
        std::vector<uint8_t> outside(64);
        ASSERT_NE(XQDisplayList_DrawUser(&list_, 4, 3, inList, 16, 1, 1), nullptr);
        ASSERT_NE(XQDisplayList_DrawUser(&list_, 4, 3, outside.data(), 16, 1, 1), nullptr);
        ASSERT_NE(XQDisplayList_DrawUser(&list_, 4, 3, outside.data(), 16, 0, 1), nullptr);
        const auto c = Commands();
        ASSERT_EQ(c.size(), 6u);
        EXPECT_EQ(At<uint64_t>(c[0], 11), reinterpret_cast<uint64_t>(inList));
        // Flagged as list memory but lying elsewhere: used as given on "11", copied on "12".
        EXPECT_EQ(At<uint64_t>(c[2], 11) == reinterpret_cast<uint64_t>(outside.data()), dx12 == 0);
        EXPECT_NE(At<uint64_t>(c[4], 11), reinterpret_cast<uint64_t>(outside.data()));
    }
}

TEST_F(DrawTest, DirtyConstantsAreCopiedAndBoundAtSlotElevenBeforeTheDraw) {
    Begin();
    for (int i = 0; i < 100; ++i) list_.constants[i / 4][i % 4] = static_cast<float>(i);
    list_.constantsDirty = 1;
    ASSERT_NE(XQDisplayList_Draw(&list_, 4, 3, 0, 1, 0), nullptr);  // state clean: no flush yet
    list_.stateDirty = 1;
    ASSERT_NE(XQDisplayList_Draw(&list_, 4, 3, 0, 1, 0), nullptr);
    list_.constants[0][0] = 99.0f;
    list_.stateDirty = 1;
    ASSERT_NE(XQDisplayList_Draw(&list_, 4, 3, 0, 1, 0), nullptr);  // constants clean: not bound again
    EXPECT_EQ(list_.stateDirty, 0);
    EXPECT_EQ(list_.constantsDirty, 0);
    const auto c = Commands();
    ASSERT_EQ(Kinds(c), (std::vector<uint8_t>{DLCMD_DRAW, DLCMD_CONSTANT_BUFFER, DLCMD_DRAW, DLCMD_DRAW}));
    EXPECT_EQ(XQDLCmd_Size(c[1]), 89u);
    EXPECT_EQ(c[1][5], XQDRAW_CONSTANTS_SLOT);
    const auto address = At<uint64_t>(c[1], 73);
    EXPECT_EQ((address - reinterpret_cast<uint64_t>(list_.dataMemory->firstBlock.base)) % 256, 0u);
    const auto* copy = reinterpret_cast<const float*>(address);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(copy[i], static_cast<float>(i));
}

TEST_F(DrawTest, ModelMeshesDrawTheirLevelWithThisFramesBuffersAndBindings) {
    Begin();
    list_.sequence = 3;
    XQTEXTURE indexBuffers[3], constants, texture, uav;
    XQMODEL_BUFFER buffers[2] = {};
    XQVERTEX_DESCRIPTION description{};
    XQMESH_GEOMETRY levels[2] = {};
    for (int i = 0; i < 2; ++i) {
        levels[i].vertex_description = &description;
        levels[i].buffers = buffers;
        levels[i].buffer_count = 2;
        levels[i].batch = {4, 10 * (i + 1), 6, i + 1, 0, 0, 0, 0, 0};
        levels[i].index_buffer = &indexBuffers[i + 1];
    }
    XQMODEL_FRAME_CONSTANTS frames[3] = {};
    XQMESH_MODEL model{};
    model.base = levels[0];
    model.base.index_buffer = &indexBuffers[0];
    model.levels = levels;
    model.level_count = 2;
    model.frame_constants = frames;
    model.frame_constant_count = 3;
    XQMESH_BINDING bindings[3] = {
        {0, 5, 0, 2, 1, 0x3, &constants},  // sequence 3 is ring slot 1 of 2: applies
        {3, 6, 0, 2, 0, 0x30, &uav},       // ring slot 0: not this frame
        {2, 7, 1, 0, 0, 0x2, &texture},    // every frame; the last entry
    };
    XQMESH_ENTRY entry{};
    entry.flags = XQMESH_ENTRY_HAS_BINDINGS | (2u << 25);  // default level 2
    entry.draw_constants = &frames[1];
    entry.bindings = bindings;

    XQMESH_ENTRY empty{};
    EXPECT_EQ(XQDisplayList_DrawModelMesh(&list_, &empty, 0), nullptr);
    EXPECT_EQ(empty.stamp, 0u);
    EXPECT_EQ(list_.drawCount, 0u);

    entry.model = &model;
    ASSERT_NE(XQDisplayList_DrawModelMesh(&list_, &entry, 0), nullptr);
    EXPECT_EQ(entry.stamp, list_.id);
    EXPECT_EQ(frames[0].stamp, list_.id);  // sequence 3 of a ring of 3
    EXPECT_EQ(list_.vertexBufferSet, &buffers[1].vertex_buffers);
    EXPECT_EQ(list_.indexBuffer, &indexBuffers[2]);
    EXPECT_EQ(list_.drawConstants, &frames[1]);
    // A level past the model's levels draws the last one.
    ASSERT_NE(XQDisplayList_DrawModelMesh(&list_, &entry, 9), nullptr);
    const auto c = Commands();
    // The first draw's flush records the mesh's buffers; the second finds them recorded.
    ASSERT_EQ(Kinds(c),
              (std::vector<uint8_t>{DLCMD_CONSTANT_BUFFER, DLCMD_TEXTURE, DLCMD_SAMPLER, DLCMD_PASS,
                                    DLCMD_VERTEX_BUFFERS, DLCMD_INDEX_BUFFER, DLCMD_DRAW_INDEXED, DLCMD_CONSTANT_BUFFER,
                                    DLCMD_TEXTURE, DLCMD_SAMPLER, DLCMD_PASS, DLCMD_DRAW_INDEXED}));
    EXPECT_EQ(c[0][5], 5);
    EXPECT_EQ(c[1][5], 7);
    EXPECT_EQ(At<uint64_t>(c[3], 29), reinterpret_cast<uint64_t>(&description));
    EXPECT_EQ(At<uint64_t>(c[4], 9), reinterpret_cast<uint64_t>(buffers[1].vertex_buffers.textures));
    EXPECT_EQ(At<uint64_t>(c[5], 10), reinterpret_cast<uint64_t>(&indexBuffers[2]));
    EXPECT_EQ(At<uint32_t>(c[6], 10), 20u);  // level 2's first index and base vertex
    EXPECT_EQ(At<int32_t>(c[6], 14), 2);
    EXPECT_EQ(list_.drawCount, 2u);
}

}  // namespace
