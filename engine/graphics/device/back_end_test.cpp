#include "engine/graphics/device/back_end.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/device/dx12_device.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/list_life.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/format/footprint.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"
#include "host/gpu/fake_gpu.h"

namespace {

using ::testing::ElementsAre;

class BackEnd : public ::testing::Test {
protected:
    BackEnd() {
        XQScreen_Set(&screen_);
        XQScreen_SetDevice11(gpu_.GetDevice11());
        XQDx11_ResetContext(nullptr);
        gpu_.ClearCalls();
    }
    ~BackEnd() override {
        XQGraphics_StopBackEnd();
        XQTEXTURE_CACHE::Get()->PurgeFreePool();
        XQDx11_GetExecutor()->flush = nullptr;
        XQScreen_SetDevice11(nullptr);
        XQScreen_Set(nullptr);
    }
    // Makes the draw gate open: a pass with a program and one render target.
    void BindPassAndTarget() {
        XQDX11_EXECUTOR* executor = XQDx11_GetExecutor();
        executor->pass = &pass_;
        executor->passHasProgram = 1;
        executor->renderTargetCount = 1;
    }
    host::gpu::FakeGpu gpu_;
    XQSCREEN screen_;
    int pass_ = 0;
};

TEST_F(BackEnd, ResettingTheContextUnbindsEverySlotTheFeatureLevelHas) {
    XQDISPLAYLIST list;
    std::string vertexBuffers = "IASetVertexBuffers(0, 16";
    for (int i = 0; i < 16; ++i) vertexBuffers += ", null/0/0";
    vertexBuffers += ")";
    gpu_.SetFeatureLevel(0xA000);
    XQDx11_ResetContext(&list);
    EXPECT_THAT(gpu_.Calls(),
                ElementsAre("IASetIndexBuffer(null, 42, 0)", vertexBuffers, "SetConstantBuffers(0, 0, 14, all null)",
                            "SetConstantBuffers(3, 0, 14, all null)", "SetConstantBuffers(4, 0, 14, all null)",
                            "SetConstantBuffers(5, 0, 14, all null)", "SetShaderResources(0, 0, 128, all null)",
                            "SetShaderResources(3, 0, 128, all null)", "SetShaderResources(4, 0, 128, all null)",
                            "SetShaderResources(5, 0, 128, all null)", "OMSetBlendState(null, null, 0x0)",
                            "OMSetDepthStencilState(null, 0)", "RSSetState(null)", "ClearState()"));
    EXPECT_EQ(XQDx11_GetExecutor()->currentList, &list);
    EXPECT_EQ(XQDx11_GetExecutor()->dirty, 0xFFFFFFFFu);

    // Level 11.0: 32 vertex slots, hull and domain stages, compute unordered-access views; the
    // screen's flag also unbinds the render targets. Null keeps the current list.
    gpu_.ClearCalls();
    gpu_.SetFeatureLevel(0xB000);
    screen_.resetsRenderTargets = 1;
    XQDx11_ResetContext(nullptr);
    EXPECT_EQ(XQDx11_GetExecutor()->currentList, &list);
    EXPECT_EQ(gpu_.CallsStartingWith("IASetVertexBuffers(0, 32").size(), 1u);
    EXPECT_EQ(gpu_.CallsStartingWith("SetConstantBuffers").size(), 6u);
    EXPECT_THAT(gpu_.CallsStartingWith("SetShaderResources(1"), ElementsAre("SetShaderResources(1, 0, 128, all null)"));
    EXPECT_THAT(gpu_.CallsStartingWith("CSSetUnorderedAccessViews"),
                ElementsAre("CSSetUnorderedAccessViews(0, 8, all null)"));
    EXPECT_THAT(gpu_.CallsStartingWith("OMSetRenderTargets"), ElementsAre("OMSetRenderTargets(0, null)"));
    EXPECT_EQ(gpu_.Calls().back(), "ClearState()");
}

TEST_F(BackEnd, DrawsSetTheTopologyOnlyWhenItChanges) {
    BindPassAndTarget();
    EXPECT_EQ(XQDx11_PrepareDraw(XQPRIMITIVE_TRIANGLELIST), 1);
    EXPECT_EQ(XQDx11_PrepareDraw(XQPRIMITIVE_TRIANGLELIST), 1);
    EXPECT_EQ(XQDx11_PrepareDraw(XQPRIMITIVE_LINELIST), 1);
    EXPECT_EQ(XQDx11_PrepareDraw(XQPRIMITIVE_LINELIST), 1);
    const std::string triangles = "IASetPrimitiveTopology(" + std::to_string(XQPrimitive_GetTopology(4)) + ")";
    const std::string lines = "IASetPrimitiveTopology(" + std::to_string(XQPrimitive_GetTopology(2)) + ")";
    EXPECT_THAT(gpu_.Calls(), ElementsAre(triangles, lines));
    // The context reset forgets the topology: the next draw sets it again.
    XQDx11_ResetContext(nullptr);
    BindPassAndTarget();
    gpu_.ClearCalls();
    XQDx11_PrepareDraw(XQPRIMITIVE_LINELIST);
    EXPECT_THAT(gpu_.Calls(), ElementsAre(lines));
}

int g_flushes = 0;
void CountFlush(XQDX11_EXECUTOR*) { ++g_flushes; }

TEST_F(BackEnd, TheDrawGateNeedsAProgramAndATargetAndFlushesTheShadowFirst) {
    XQDX11_EXECUTOR* executor = XQDx11_GetExecutor();
    executor->flush = CountFlush;
    g_flushes = 0;
    EXPECT_EQ(XQDx11_PrepareDraw(4), 0);  // no pass
    BindPassAndTarget();
    executor->renderTargetCount = 0;
    EXPECT_EQ(XQDx11_PrepareDraw(4), 0);  // no target
    executor->depthView = &pass_;
    EXPECT_EQ(XQDx11_PrepareDraw(4), 1);  // a depth view is enough
    executor->passHasProgram = 0;
    EXPECT_EQ(XQDx11_PrepareDraw(4), 0);
    EXPECT_EQ(g_flushes, 4);
    EXPECT_EQ(gpu_.CallsStartingWith("IASetPrimitiveTopology").size(), 1u);
    // Without a device the reset finds no context, and nothing is drawn.
    XQScreen_SetDevice11(nullptr);
    XQDx11_ResetContext(nullptr);
    BindPassAndTarget();
    EXPECT_EQ(XQDx11_PrepareDraw(4), 0);
}

TEST_F(BackEnd, PalettesOfOneSizeShareAPooledBufferAndGetNewContents) {
    float first[20 * 12], second[20 * 12];
    for (int i = 0; i < 240; ++i) {
        first[i] = static_cast<float>(i);
        second[i] = static_cast<float>(-i);
    }
    host::gpu::ShaderResourceView* view = XQDx11_GetMatrixPaletteBuffer(first, sizeof first);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Desc().numElements, 20u);
    auto* buffer = static_cast<host::gpu::Buffer*>(view->GetResource());
    EXPECT_EQ(buffer->Desc().byteWidth, 960u);
    EXPECT_EQ(buffer->Desc().structureByteStride, 48u);
    EXPECT_EQ(buffer->Desc().usage, host::gpu::kUsageDynamic);
    EXPECT_EQ(gpu_.CallsStartingWith("CreateBuffer").size(), 1u);

    EXPECT_EQ(XQDx11_GetMatrixPaletteBuffer(second, sizeof second), view);
    EXPECT_EQ(gpu_.CallsStartingWith("CreateBuffer").size(), 1u);
    host::gpu::MappedSubresource mapped;
    ASSERT_EQ(gpu_.GetDevice11()->GetImmediateContext()->Map(buffer, 0, host::gpu::kMapRead, 0, &mapped),
              host::gpu::kOk);
    EXPECT_EQ(std::memcmp(mapped.data, second, sizeof second), 0);

    // Another size gets its own entry, also beyond the table's first 64 entries.
    std::vector<float> big(100 * 12, 1.0f);
    host::gpu::ShaderResourceView* large = XQDx11_GetMatrixPaletteBuffer(big.data(), 100 * 48);
    ASSERT_NE(large, nullptr);
    EXPECT_NE(large, view);
    EXPECT_EQ(XQDx11_GetMatrixPaletteBuffer(first, sizeof first), view);
    EXPECT_EQ(XQDx11_GetMatrixPaletteBuffer(first, 47), nullptr);
}

TEST_F(BackEnd, SharedIndexBuffersHoldQuadsAndFansInTheBackEndsWidth) {
    XQTEXTURE* quads = XQGraphics_GetQuadIndexBuffer();
    ASSERT_NE(quads, nullptr);
    EXPECT_EQ(XQGraphics_GetQuadIndexBuffer(), quads);
    EXPECT_EQ(XQTexture_GetKind(quads), static_cast<uint32_t>(XQRESOURCE_KIND_INDEXBUFFER));
    EXPECT_EQ(quads->size, 49152u);
    const auto* q = static_cast<const uint32_t*>(quads->cpu_memory);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(std::vector<uint32_t>(q, q + 12), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(q[6 * 2047 + 5], 4u * 2047 + 3);
    XQTEXTURE* fan = XQGraphics_GetFanIndexBuffer();
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->size, 3072u);
    const auto* f = static_cast<const uint32_t*>(fan->cpu_memory);
    EXPECT_EQ(std::vector<uint32_t>(f, f + 9), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 0, 3, 4}));

    XQGraphics_StopBackEnd();
    screen_.isDx12 = 1;
    quads = XQGraphics_GetQuadIndexBuffer();
    ASSERT_NE(quads, nullptr);
    EXPECT_EQ(quads->size, 24576u);
    EXPECT_EQ(XQTexture_GetFormat(quads), static_cast<uint32_t>(XQFORMAT_R16_UINT));
    const auto* q16 = static_cast<const uint16_t*>(quads->cpu_memory);
    EXPECT_EQ(std::vector<uint16_t>(q16, q16 + 6), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    screen_.isDx12 = 0;
}

TEST_F(BackEnd, StartingTheBackEndSetsRootMasksOnceAndMakesTheConstantBlock) {
    XQDX12_DEVICE device;
    screen_.isDx12 = 1;
    screen_.dx12Device = &device;
    XQGraphics_SetRootUavMask(0x3);
    XQGraphics_StartBackEnd();
    EXPECT_EQ(device.rootSrvMask, 0x2000u);
    EXPECT_EQ(device.rootCbvMask, 0x1C00u);
    EXPECT_EQ(device.rootUavMask, 0x3u);
    XQTEXTURE* block = XQGraphics_GetSharedConstantBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(XQTexture_GetKind(block), static_cast<uint32_t>(XQRESOURCE_KIND_CONSTANTBUFFER));
    EXPECT_EQ(block->size, 400u);
    EXPECT_EQ(XQBinding_GetStartCount(), 1u);
    // Started already: nothing more happens, not even the count.
    device.rootSrvMask = 0;
    XQGraphics_StartBackEnd();
    EXPECT_EQ(device.rootSrvMask, 0u);
    EXPECT_EQ(XQBinding_GetStartCount(), 1u);
    XQGraphics_SetRootUavMask(0);
    XQGraphics_StopBackEnd();
    screen_.isDx12 = 0;
    screen_.dx12Device = nullptr;

    // "11": counted on every start; the block is 25 float4 vectors.
    XQGraphics_StartBackEnd();
    block = XQGraphics_GetSharedConstantBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(XQTexture_GetFormat(block), static_cast<uint32_t>(XQFORMAT_R32G32B32A32_FLOAT));
    EXPECT_EQ(XQTexture_GetWidth(block), 25);
    EXPECT_EQ(XQTexture_GetKind(block), static_cast<uint32_t>(XQRESOURCE_KIND_CONSTANTBUFFER));
    XQGraphics_StartBackEnd();
    EXPECT_EQ(XQBinding_GetStartCount(), 2u);
    EXPECT_EQ(XQGraphics_GetSharedConstantBlock(), block);
}

TEST_F(BackEnd, TheTwelveOutputResetDescribesOneTargetWithNoFormats) {
    XQDX12_OUTPUT_STATE* output = XQDx12_GetOutputState();
    output->formats[2] = 28;
    output->renderTargetCount = 3;
    output->sampleCount = 4;
    XQDISPLAYLIST list;
    XQDx12_GetDrawState()->rootTables[0] = &list;
    XQDx12_ResetOutputState(&list);
    EXPECT_EQ(output->formats[2], 0u);
    EXPECT_EQ(output->renderTargetCount, 1u);
    EXPECT_EQ(output->sampleCount, 1u);
    EXPECT_EQ(output->sampleQuality, 0u);
    const uint32_t zeros[9] = {};
    const uint8_t samples[2] = {1, 0};
    EXPECT_EQ(output->formatHash, XQCrc32_Compute(zeros, sizeof zeros));
    EXPECT_EQ(output->sampleHash, XQCrc32_Compute(samples, sizeof samples));
    EXPECT_EQ(XQDx12_GetDrawState()->rootTables[0], nullptr);
    EXPECT_EQ(XQDx12_GetDrawState()->currentList, &list);
    XQDx12_ResetOutputState(nullptr);
    EXPECT_EQ(XQDx12_GetDrawState()->currentList, &list);
}

TEST_F(BackEnd, ExecutionTimingMarksTheListWhileItRuns) {
    XQDISPLAYLIST list;
    XQDisplayList_BeginTiming(&list);
    EXPECT_EQ(screen_.executingList, &list);
    EXPECT_NE(list.executionStartTicks, 0);
    XQDisplayList_EndTiming(&list);
    EXPECT_EQ(screen_.executingList, nullptr);
    EXPECT_GE(list.executionElapsedTicks, 0);
}

TEST_F(BackEnd, CopyRecordsOfTheUploadSetComeZeroedWithTheirFootprints) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 2);
    XQCOPY_RECORD* first = XQDisplayList_NewSetCopyRecord(&list, 2, 3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(list.uploadSet.head, first);
    ASSERT_NE(first->source_footprints, nullptr);
    ASSERT_NE(first->destination_footprints, nullptr);
    const auto* source = static_cast<const XQFOOTPRINT*>(first->source_footprints);
    const auto* destination = static_cast<const XQFOOTPRINT*>(first->destination_footprints);
    const XQFOOTPRINT zero{};
    for (int i = 0; i < 2; ++i) EXPECT_EQ(std::memcmp(&source[i], &zero, sizeof zero), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::memcmp(&destination[i], &zero, sizeof zero), 0);
    EXPECT_EQ(first->byte_count, 0u);
    EXPECT_EQ(first->source.resource, nullptr);
    XQCOPY_RECORD* second = XQDisplayList_NewSetCopyRecord(&list, 0, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->source_footprints, nullptr);
    EXPECT_EQ(list.uploadSet.head, first);
    EXPECT_EQ(first->next, second);
    EXPECT_EQ(first->prev, second);
    EXPECT_EQ(second->next, first);
    // A list out of room gives no record and leaves the set as it was.
    list.commandMemory.addedBlockLimit = 0;
    while (XQDisplayList_NewSetCopyRecord(&list, 8, 8) != nullptr) {
    }
    EXPECT_TRUE(XQDisplayList_HasFailed(&list));
    EXPECT_EQ(list.uploadSet.head, first);
}

}  // namespace
