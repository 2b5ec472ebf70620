#include "engine/graphics/displaylist/resource_ops.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/display_list_test_fixture.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/format/footprint.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/stream/vertex_buffer_set.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

class ResourceOpsTest : public DisplayListTestBase {
protected:
    XQTEXTURE* Texture(int32_t width, int32_t height, int32_t slices, int32_t mips, int32_t cpuAccess = 2,
                       int32_t gpuUsage = 1, int32_t format = 28) {
        auto* t = new XQTEXTURE();
        XQTEXTURE_INIT_PARAMETERS p;
        p.format = format;
        p.width = width;
        p.height = height;
        p.array_size = slices;
        p.mip_count = mips;
        p.cpu_access = cpuAccess;
        p.gpu_usage = gpuUsage;
        p.register_texture = 0;
        EXPECT_EQ(XQTexture_InitFromParameters(t, &p, 1, 0, __LINE__), 1);
        textures_.push_back(t);
        return t;
    }
    XQTEXTURE* Buffer(uint64_t size, uint32_t cpuAccess) {
        auto* t = new XQTEXTURE();
        XQBUFFER_DESCRIPTION d;
        d.size = size;
        d.kind = 16;
        d.cpu_access = cpuAccess;
        d.gpu_usage = 1;
        d.register_texture = 0;
        EXPECT_EQ(XQTexture_InitFromBufferDescription(t, &d, 1, 0, __LINE__), 1);
        textures_.push_back(t);
        return t;
    }
    std::vector<const uint8_t*> Commands() {
        XQDisplayList_End(&list_);
        std::vector<const uint8_t*> out;
        XQDISPLAYLIST_READER reader;
        XQDisplayListReader_Init(&reader, &list_, screen_.isDx12);
        while (const uint8_t* c = XQDisplayListReader_Next(&reader)) out.push_back(c);
        return out;
    }
    static uint32_t Count(const XQDISPLAYLIST_COPYSET& set) {
        auto* head = static_cast<XQCOPY_RECORD*>(set.head);
        if (head == nullptr) return 0;
        uint32_t n = 0;
        const XQCOPY_RECORD* r = head;
        do {
            ++n;
            r = r->next;
        } while (r != head);
        return n;
    }
    XQSTAGING_PLAN* Plan() {
        XQDISPLAYLIST_CALLBACK_NODE* node = list_.callbacks[XQDLCB_COMPLETION].first;
        return node != nullptr ? static_cast<XQSTAGING_PLAN*>(node->userData) : nullptr;
    }
};

TEST_F(ResourceOpsTest, ReadbackFootprintsCoverEverySubresourceAndSumTheBytes) {
    Begin();
    XQTEXTURE* t = Texture(16, 8, 2, 4);
    std::vector<uint8_t> memory(4096);
    XQDisplayList_CopyResourceMemory(&list_, t, memory.data(), 0, 1, 1, 3, 0);
    ASSERT_EQ(Count(list_.readbackSet), 1u);
    auto* r = static_cast<XQCOPY_RECORD*>(list_.readbackSet.head);
    EXPECT_EQ(r->source.resource, t);
    EXPECT_EQ(r->destination_memory, memory.data());
    XQDisplayList_PrepareCopyRecord(&list_, r);
    const auto* f = static_cast<const XQFOOTPRINT*>(r->destination_footprints);
    ASSERT_NE(f, nullptr);
    // Slice by slice, each slice's mips in order, one after another in the caller's memory.
    const uint32_t widths[3] = {8, 4, 2}, heights[3] = {4, 2, 1};
    uint64_t offset = 0;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f[i].slice, i / 3);
        EXPECT_EQ(XQFootprint_GetMip(&f[i]), static_cast<uint32_t>(1 + i % 3));
        EXPECT_EQ(f[i].width, widths[i % 3]);
        EXPECT_EQ(f[i].height, heights[i % 3]);
        EXPECT_EQ(f[i].row_pitch, widths[i % 3] * 4);
        EXPECT_EQ(f[i].data, memory.data() + offset);
        offset += XQFootprint_GetSize(&f[i]);
    }
    EXPECT_EQ(r->byte_count, offset);
    EXPECT_EQ(offset, 2u * (8 * 4 + 4 * 2 + 2 * 1) * 4);
}

TEST_F(ResourceOpsTest, FootprintsOfTheTexturesOwnDataStartAtTheirPackedPlace) {
    Begin();
    XQTEXTURE* t = Texture(4, 4, 3, 2);
    uint32_t n = 0;
    XQFOOTPRINT* f = XQDisplayList_BuildSubresourceFootprints(&list_, t, 1, 9, 1, 9, nullptr, &n);
    ASSERT_EQ(n, 2u);  // slices 1-2 of mip 1, the ranges clamped
    const uint64_t slice = (16 + 4) * 4;
    auto* base = static_cast<uint8_t*>(t->cpu_memory);
    EXPECT_EQ(f[0].data, base + slice + 64);
    EXPECT_EQ(f[1].data, base + 2 * slice + 64);
}

TEST_F(ResourceOpsTest, UploadsAndReadbacksGoToTheirSets) {
    Begin();
    XQTEXTURE* mapped = Buffer(256, 2);
    XQDisplayList_CopyResourceMemory(&list_, mapped, nullptr, 0, 0, 0, 0, 1);  // written directly by the CPU
    XQDisplayList_CopyResourceMemory(&list_, nullptr, nullptr, 0, 0, 0, 0, 1);
    EXPECT_EQ(Count(list_.uploadSet), 0u);
    XQTEXTURE* t = Texture(8, 8, 1, 1);
    XQDisplayList_CopyResourceMemory(&list_, t, nullptr, 0, 0, 0, 0, 1);
    ASSERT_EQ(Count(list_.uploadSet), 1u);
    auto* r = static_cast<XQCOPY_RECORD*>(list_.uploadSet.head);
    EXPECT_EQ(r->destination.resource, t);
    EXPECT_EQ(XQResourceView_GetDuringState(&r->destination), XQSTATE_COPY_DESTINATION);
    EXPECT_EQ(XQResourceView_GetAfterState(&r->destination), XQSTATE_DEFAULT);
    EXPECT_EQ(r->source_memory, t->cpu_memory);
    EXPECT_EQ(r->byte_count, 256u);
    XQTEXTURE* gpu = Buffer(64, 0);
    XQDisplayList_CopyResourceMemory(&list_, gpu, nullptr, 0, 0, 0, 0, 0);
    ASSERT_EQ(Count(list_.readbackSet), 1u);
    EXPECT_EQ(static_cast<XQCOPY_RECORD*>(list_.readbackSet.head)->byte_count, 64u);
}

TEST_F(ResourceOpsTest, GroupsRecordOneCommandAndNothingWhenEmpty) {
    Begin();
    XQDISPLAYLIST_COPYSET empty{};
    EXPECT_EQ(XQDisplayList_SubmitResourceOps(&list_, &empty), nullptr);
    EXPECT_NE(empty.flags & XQCOPYSET_ENDED, 0u);
    XQTEXTURE* gpu = Buffer(64, 0);
    std::vector<uint8_t> memory(64);
    XQDisplayList_CopyResourceMemory(&list_, gpu, memory.data(), 0, 0, 0, 0, 0);
    const uint8_t* command = XQDisplayList_SubmitResourceOps(&list_, &list_.readbackSet);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(gpu->last_use, list_.id);
    const auto c = Commands();
    ASSERT_EQ(c.size(), 3u);  // the opening upload set, begin, the readbacks
    EXPECT_EQ(XQDLCmd_Kind(c[2]), DLCMD_RESOURCE_OPS);
    EXPECT_EQ(XQDLCmd_Get<uint64_t>(c[2], 5), reinterpret_cast<uint64_t>(&list_.readbackSet));
}

TEST_F(ResourceOpsTest, TwelveDeviceUploadsAreStagedInRangesOf512Bytes) {
    Begin(1);
    XQTEXTURE* a = Buffer(100, 0);
    XQTEXTURE* b = Buffer(100, 0);
    std::vector<uint8_t> first(100, 0x11), second(100, 0x22);
    XQDisplayList_CopyResourceMemory(&list_, a, first.data(), 0, 0, 0, 0, 1);
    XQDisplayList_CopyResourceMemory(&list_, b, second.data(), 0, 0, 0, 0, 1);
    XQDx12_PrepareResourceOps(&list_, &list_.uploadSet);
    XQSTAGING_PLAN* plan = Plan();
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(plan->uploadBuffer, nullptr);
    EXPECT_EQ(plan->uploadBuffer->size, 1024u);
    EXPECT_EQ(plan->readbackBuffer, nullptr);
    // Each record now copies from its place in the staging buffer, which holds the caller's data.
    auto* r = static_cast<XQCOPY_RECORD*>(list_.uploadSet.head);
    for (int i = 0; i < 2; ++i, r = r->next) {
        EXPECT_EQ(r->source.resource, plan->uploadBuffer);
        const auto offset =
            static_cast<uint8_t*>(r->source_memory) - static_cast<uint8_t*>(plan->uploadBuffer->cpu_memory);
        EXPECT_EQ(offset % 512, 0);
        EXPECT_EQ(static_cast<uint8_t*>(r->source_memory)[99], r->destination.resource == a ? 0x11 : 0x22);
    }
    XQDisplayList_Recycle(&list_, 1);  // the release list frees the staging buffers
    EXPECT_EQ(plan->uploadBuffer, nullptr);
}

TEST_F(ResourceOpsTest, TwelveDeviceReadbacksArriveInTheCallersLayout) {
    Begin(1);
    XQTEXTURE* t = Texture(2, 2, 1, 1, 0, 3);
    uint8_t caller[16] = {};
    XQDisplayList_CopyResourceMemory(&list_, t, caller, 0, 0, 0, 0, 0);
    XQDx12_PrepareResourceOps(&list_, &list_.readbackSet);
    XQSTAGING_PLAN* plan = Plan();
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(plan->readbackBuffer, nullptr);
    auto* r = static_cast<XQCOPY_RECORD*>(list_.readbackSet.head);
    const auto* f = static_cast<const XQFOOTPRINT*>(r->destination_footprints);
    EXPECT_EQ(f->row_pitch, 256u);  // the staged rows are 256-byte aligned
    EXPECT_EQ(r->destination.resource, plan->readbackBuffer);
    // What the GPU would write: two rows of 8 bytes, 256 apart.
    auto* staged = static_cast<uint8_t*>(f->data);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 8; ++i) staged[row * 256 + i] = static_cast<uint8_t>(10 * row + i);
    XQDisplayList_RunCallbackList(&list_, XQDLCB_COMPLETION);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 8; ++i) EXPECT_EQ(caller[row * 8 + i], 10 * row + i);
    XQDisplayList_Recycle(&list_, 1);
}

TEST_F(ResourceOpsTest, TwelveDeviceSidesAreStagedWholeOrUsedInPlace) {
    Begin(1);
    // Mip 0 (64 x 2) has staging-shaped 256-byte rows in the texture's own 512-aligned memory;
    // mip 1 (32 x 1) does not.
    auto* t = new XQTEXTURE();
    textures_.push_back(t);
    XQTEXTURE_INIT_PARAMETERS p;
    p.width = 64;
    p.height = 2;
    p.mip_count = 2;
    p.min_alignment = 512;
    p.gpu_usage = 3;
    p.register_texture = 0;
    ASSERT_EQ(XQTexture_InitFromParameters(t, &p, 1, 0, __LINE__), 1);
    ASSERT_EQ(reinterpret_cast<uintptr_t>(t->cpu_memory) % 512, 0u);
    XQCOPY_RECORD record{};
    XQCopyRecord_SetDestination(&record, t, XQSTATE_DEFAULT, 0, 0, 0, 1);
    uint32_t n = 0;
    XQFOOTPRINT* mip0 = XQDisplayList_BuildSubresourceFootprints(&list_, t, 0, 0, 0, 0, nullptr, &n);
    ASSERT_EQ(n, 1u);
    XQSTAGING_PLAN plan{};
    XQDisplayList_PlanTextureStaging(&list_, &plan, mip0, 1, &record, 0, 1);
    EXPECT_EQ(plan.ranges, nullptr);  // read in place
    XQFOOTPRINT* both = XQDisplayList_BuildSubresourceFootprints(&list_, t, 0, 0, 0, 1, nullptr, &n);
    ASSERT_EQ(n, 2u);
    XQDisplayList_PlanTextureStaging(&list_, &plan, both, 2, &record, 0, 1);
    uint32_t ranges = 0;
    for (XQSTAGING_RANGE* r = plan.ranges; r != nullptr; r = r->next) ++ranges;
    EXPECT_EQ(ranges, 2u);  // one footprint needs staging: the side is staged whole
}

TEST_F(ResourceOpsTest, DepthStencilFootprintsAreStagedAsCopyableFormats) {
    Begin(1);
    struct Case {
        int32_t format, staged;
    };
    for (const Case c : {Case{20, 40}, Case{45, 42}, Case{55, 55}, Case{22, 249}, Case{28, 28}}) {
        SCOPED_TRACE(c.format);
        XQFOOTPRINT f;
        alignas(512) static uint8_t data[64 * 256];
        XQFootprint_Init(&f, c.format, 4, 4, 1, data);
        XQCOPY_RECORD record{};
        XQSTAGING_PLAN plan{};
        XQDisplayList_PlanTextureStaging(&list_, &plan, &f, 1, &record, 1, 0);
        ASSERT_NE(plan.ranges, nullptr);
        EXPECT_EQ(f.format, c.staged);
        EXPECT_EQ(plan.ranges->stagingPitch, 256u);
    }
}

TEST_F(ResourceOpsTest, RowsWiderThanTheirStagedFormatMoveOnlyTheStagedBytes) {
    // A 64 x 4 depth-stencil texture of 8-byte texels has 512-byte rows in caller memory; staged
    // as its 4-byte depth plane each row takes 256 bytes, and only those move: the rest of a
    // caller row is neither read from nor written past the staging buffer.
    Begin(1);
    XQTEXTURE* t = Texture(64, 4, 1, 1, 0, 3, 20);
    std::vector<uint8_t> caller(4 * 512, 0x5A);
    XQDisplayList_CopyResourceMemory(&list_, t, caller.data(), 0, 0, 0, 0, 0);
    XQDx12_PrepareResourceOps(&list_, &list_.readbackSet);
    XQSTAGING_PLAN* plan = Plan();
    ASSERT_NE(plan, nullptr);
    ASSERT_NE(plan->readbackBuffer, nullptr);
    ASSERT_EQ(plan->readbackBuffer->size, 1024u);
    auto* staged = static_cast<uint8_t*>(plan->readbackBuffer->cpu_memory);
    for (int i = 0; i < 1024; ++i) staged[i] = static_cast<uint8_t>(i / 256 + 1);
    XQDisplayList_RunCallbackList(&list_, XQDLCB_COMPLETION);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(caller[row * 512], row + 1) << row;
        EXPECT_EQ(caller[row * 512 + 255], row + 1) << row;
        EXPECT_EQ(caller[row * 512 + 256], 0x5A) << row;
    }
    XQDisplayList_Recycle(&list_, 1);
}

TEST_F(ResourceOpsTest, ElevenDeviceUpdatesSkipImmutableAndExternalTextures) {
    Begin();
    XQTEXTURE* immutable = Texture(4, 4, 1, 1, 0, 1);
    XQTEXTURE* dynamic = Texture(4, 4, 2, 3, 2, 1);
    XQTEXTURE* external = Texture(4, 4, 1, 1, 2, 1);
    external->flags |= XQTEXTURE_FLAG_EXTERNAL_RESOURCE;
    XQTexture_SetDirty(dynamic, 1);
    XQDisplayList_UpdateTexture(&list_, immutable, nullptr, 0, 0, 0, 0);
    XQDisplayList_UpdateTexture(&list_, external, nullptr, 0, 0, 0, 0);
    XQDisplayList_UpdateTexture(&list_, dynamic, nullptr, 1, 9, 1, 9);
    EXPECT_FALSE(XQTexture_IsDirty(dynamic));
    std::vector<const uint8_t*> callbacks;
    for (const uint8_t* c : Commands())
        if (XQDLCmd_Kind(c) == DLCMD_CALLBACK) callbacks.push_back(c);
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(XQDLCmd_Get<uint32_t>(callbacks[0], 5), XQTEXTURE_UPDATE_TAG);
    const auto* region = reinterpret_cast<const int32_t*>(XQDLCmd_Get<uint64_t>(callbacks[0], 17) + 16);
    EXPECT_EQ(region[0], 1);  // first slice, clamped counts
    EXPECT_EQ(region[1], 1);
    EXPECT_EQ(region[2], 1);
    EXPECT_EQ(region[3], 2);
}

TEST_F(ResourceOpsTest, VertexStreamsAreRecordedOncePerSetWithTheirUploadMask) {
    Begin();
    XQTEXTURE* clean = Buffer(64, 2);
    XQTEXTURE* dirty = Buffer(64, 2);
    XQTexture_SetDirty(dirty, 1);
    XQTEXTURE* buffers[2] = {clean, dirty};
    XQVERTEXBUFFERSET set{0, 1, 4, 2, 2, buffers};
    EXPECT_NE(XQDisplayList_SetVertexStreams(&list_, &set), nullptr);
    EXPECT_EQ(XQDisplayList_SetVertexStreams(&list_, &set), nullptr);
    EXPECT_NE(XQDisplayList_SetVertexStreams(&list_, nullptr), nullptr);
    EXPECT_FALSE(XQTexture_IsDirty(dirty));
    EXPECT_EQ(dirty->last_use, list_.id);
    const auto c = Commands();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(XQDLCmd_Kind(c[2]), DLCMD_VERTEX_BUFFERS);
    EXPECT_EQ(c[2][5], 2);  // buffer 1 was dirty
    EXPECT_EQ(c[2][6], 2);
    EXPECT_EQ(XQDLCmd_Get<uint16_t>(c[2], 7), 2u);
    EXPECT_EQ(XQDLCmd_Get<uint64_t>(c[2], 9), reinterpret_cast<uint64_t>(buffers));
    EXPECT_EQ(XQDLCmd_Get<uint64_t>(c[3], 9), 0u);
}

TEST_F(ResourceOpsTest, BufferStateResetsNowAndAgainWhenTheListRuns) {
    Begin();
    XQTEXTURE* index = new XQTEXTURE();
    textures_.push_back(index);
    XQBUFFER_DESCRIPTION d;
    d.size = 64;
    d.kind = 11;
    d.register_texture = 0;
    ASSERT_EQ(XQTexture_InitFromBufferDescription(index, &d, 1, 0, __LINE__), 1);
    XQTexture_SetRecordedState(index, 3);
    XQDisplayList_ResetBufferState(&list_, index);
    EXPECT_EQ(XQTexture_GetRecordedState(index), 15u);
    EXPECT_EQ(index->last_use, list_.id);
    XQTexture_SetRecordedState(index, 3);
    XQDisplayList_RunCallbackList(&list_, XQDLCB_BUFFER_STATE);
    EXPECT_EQ(XQTexture_GetRecordedState(index), 15u);
}

TEST(StridedMemory, CopiesAndFillsEveryShape) {
    // 3 x 2 elements of 2 bytes.
    const uint8_t source[] = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    struct Case {
        uint64_t dstStride, dstPitch, srcStride, srcPitch;
    };
    for (const Case c : {Case{2, 6, 2, 6}, Case{2, 8, 2, 8}, Case{4, 12, 2, 8}, Case{2, 6, 4, 12}}) {
        uint8_t dst[32];
        std::memset(dst, 0xEE, sizeof dst);
        uint8_t src[32] = {};
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) std::memcpy(src + y * c.srcPitch + x * c.srcStride, source + y * 8 + x * 2, 2);
        XQMemory_CopyStrided2D(dst, c.dstStride, c.dstPitch, src, c.srcStride, c.srcPitch, 2, 3, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(std::memcmp(dst + y * c.dstPitch + x * c.dstStride, source + y * 8 + x * 2, 2), 0);
        // Bytes between elements are left alone.
        if (c.dstStride == 4) {
            EXPECT_EQ(dst[2], 0xEE);
        }
        XQMemory_CopyStrided2D(dst, c.dstStride, c.dstPitch, nullptr, c.srcStride, c.srcPitch, 2, 3, 2);
        EXPECT_EQ(dst[0], 0);
        XQMemory_FillStrided2D(dst, c.dstStride, c.dstPitch, 0x5A, 2, 3, 2);
        EXPECT_EQ(dst[c.dstPitch + 2 * c.dstStride + 1], 0x5A);
        if (c.dstStride == 4) {
            EXPECT_EQ(dst[2], 0xEE);
        }
    }
    XQMemory_CopyStrided2D(nullptr, 2, 6, source, 2, 6, 2, 3, 2);  // no destination: nothing
}

}  // namespace
