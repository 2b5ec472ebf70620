#include "engine/graphics/displaylist/display_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/graphics/device/dx12_device.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/gpu_timer.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_record.h"
#include "host/gpu/fake_gpu.h"

namespace {

using ::testing::ElementsAre;

// Installs a screen for the test's life.
class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture() { XQScreen_Set(&screen_); }
    ~ScreenFixture() override { XQScreen_Set(nullptr); }
    XQSCREEN screen_;
};

// The draws a walk hands out, as (kind, vertex count) pairs; begin and the others by kind only.
std::vector<uint32_t> Walk(const XQDISPLAYLIST* list, int dx12 = 0) {
    std::vector<uint32_t> out;
    XQDISPLAYLIST_READER reader;
    XQDisplayListReader_Init(&reader, list, dx12);
    while (const uint8_t* command = XQDisplayListReader_Next(&reader)) {
        const uint8_t kind = XQDLCmd_Kind(command);
        out.push_back(kind == DLCMD_DRAW ? 1000 + XQDLCmd_Get<uint32_t>(command, 6) : kind);
    }
    return out;
}

using DisplayList = ScreenFixture;

TEST_F(DisplayList, AStreamOverManyBlocksReadsAsOneAndKeepsTheReserve) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 7);
    std::vector<uint32_t> expected = {DLCMD_RESOURCE_OPS, DLCMD_BEGIN};
    const XQDISPLAYLIST_BLOCK* block = list.commandMemory.current;
    int chained = 0;
    for (uint32_t i = 0; i < 2000; ++i) {
        const uint8_t* cur = block->cur;
        ASSERT_NE(XQDisplayList_RecordDraw(&list, 4, i, 0), nullptr);
        if (list.commandMemory.current != block) {
            // The old block ends in a 13-byte jump, at its cur, to the new block's base, where the
            // command went.
            const XQDISPLAYLIST_BLOCK* added = list.commandMemory.current;
            EXPECT_EQ(XQDLCmd_Size(cur), 13u);
            EXPECT_EQ(XQDLCmd_Kind(cur), DLCMD_JUMP);
            EXPECT_EQ(XQDLCmd_Get<uint64_t>(cur, 5), reinterpret_cast<uint64_t>(added->base));
            EXPECT_EQ(block->cur, cur);
            EXPECT_EQ(XQDLCmd_Kind(added->base), DLCMD_DRAW);
            block = added;
            ++chained;
        }
        ASSERT_GE(XQDisplayListMemory_Free(&list.commandMemory), 256u);
        expected.push_back(1000 + i);
    }
    XQDisplayList_End(&list);
    EXPECT_GE(chained, 5);
    EXPECT_EQ(Walk(&list), expected);
    EXPECT_FALSE(XQDisplayList_HasFailed(&list));
    // The stream opens with the resource ops naming the upload set.
    const uint8_t* first = list.commandMemory.firstBlock.base;
    EXPECT_EQ(XQDLCmd_Kind(first), DLCMD_RESOURCE_OPS);
    EXPECT_EQ(XQDLCmd_Get<uint64_t>(first, 5), reinterpret_cast<uint64_t>(&list.uploadSet));
}

TEST_F(DisplayList, LargeRequestsGetABlockOfTheirOwnAndTheNextJumpNeverTouchesThem) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 1);
    // A payload that fills a rounded block to within a few bytes of its base.
    const struct { uint64_t length, alignment; } cases[] = {{5116, 4}, {5104, 16}, {9000, 256}, {4097, 1}};
    for (const auto& c : cases) {
        auto* payload =
            static_cast<uint8_t*>(XQDisplayList_Alloc(&list.commandMemory, c.length, c.alignment, 0, 0, __LINE__));
        ASSERT_NE(payload, nullptr);
        const XQDISPLAYLIST_BLOCK* block = list.commandMemory.current;
        EXPECT_GE(block->size, c.length + c.alignment);
        EXPECT_EQ((payload - block->base) % c.alignment, 0);
        EXPECT_GE(XQDisplayListMemory_Free(&list.commandMemory), 256u);
        std::memset(payload, 0xA5, c.length);
        // A command that does not fit in the rest forces the next block and the jump.
        const uint8_t* command = XQDisplayList_BeginCommand(&list, DLCMD_DRAW, 300);
        ASSERT_NE(command, nullptr);
        XQDisplayList_EndCommand(&list, const_cast<uint8_t*>(command));
        EXPECT_EQ(std::vector<uint8_t>(payload, payload + c.length), std::vector<uint8_t>(c.length, 0xA5));
    }
    XQDisplayList_End(&list);
}

TEST_F(DisplayList, ResetKeepsTheFirstBlockAndTheHighWaterMark) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
    uint8_t* firstBase = list.commandMemory.firstBlock.base;
    XQDisplayList_Begin(&list, 1);
    for (int i = 0; i < 1000; ++i) XQDisplayList_RecordDraw(&list, 4, 3, 0);
    XQDisplayList_End(&list);
    const uint64_t used = list.commandMemory.bytesUsed;
    EXPECT_EQ(used, 26u + 1000u * 14u + 5u);
    XQDisplayList_Recycle(&list, 1);
    EXPECT_EQ(list.commandMemory.firstBlock.base, firstBase);
    EXPECT_EQ(list.commandMemory.firstBlock.next, &list.commandMemory.firstBlock);
    EXPECT_EQ(list.commandMemory.current, &list.commandMemory.firstBlock);
    EXPECT_EQ(list.commandMemory.bytesUsed, 0u);
    EXPECT_EQ(list.commandMemory.highWaterMark, used);
    XQDisplayList_Begin(&list, 2);
    XQDisplayList_End(&list);
    XQDisplayList_Recycle(&list, 1);
    EXPECT_EQ(list.commandMemory.highWaterMark, used);
}

// A list being recorded has no end command yet: a walk stops at the cursor and never reads the
// commands an earlier frame left in the same block.
TEST_F(DisplayList, AWalkOfAListStillBeingRecordedStopsAtItsCursor) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 1);
    for (int i = 0; i < 20; ++i) XQDisplayList_RecordDraw(&list, 4, 7, 0);
    XQDisplayList_End(&list);
    XQDisplayList_Recycle(&list, 1);
    XQDisplayList_Begin(&list, 2);
    XQDisplayList_RecordDraw(&list, 4, 3, 0);
    const std::vector<uint32_t> open = Walk(&list);
    ASSERT_FALSE(open.empty());
    EXPECT_EQ(open.back(), 1003u);
    EXPECT_EQ(std::count(open.begin(), open.end(), 1007u), 0);
    XQDisplayList_End(&list);
    EXPECT_EQ(Walk(&list), open);
}

TEST_F(DisplayList, InlineDataIsAlignedFromTheBlockBaseWithHeaderRoomAndSkippedByTheWalk) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 1);
    std::vector<uint32_t> expected = {DLCMD_RESOURCE_OPS, DLCMD_BEGIN};
    const uint64_t alignments[] = {1, 2, 4, 8, 16, 64, 256};
    uint32_t n = 0;
    for (int round = 0; round < 40; ++round) {
        for (uint64_t alignment : alignments) {
            const uint8_t* header = list.commandMemory.current->cur;
            uint8_t bytes[37];
            std::memset(bytes, round, sizeof bytes);
            auto* data = static_cast<uint8_t*>(XQDisplayList_RecordInlineData(&list, bytes, sizeof bytes, alignment));
            ASSERT_NE(data, nullptr);
            const XQDISPLAYLIST_BLOCK* block = list.commandMemory.current;
            EXPECT_EQ((data - block->base) % alignment, 0);
            if (header >= block->base && header < block->top) {  // no new block was needed
                EXPECT_GE(data - header, 5);
                EXPECT_LT(data - header, static_cast<ptrdiff_t>(5 + alignment));
            }
            EXPECT_EQ(std::memcmp(data, bytes, sizeof bytes), 0);
            XQDisplayList_RecordDraw(&list, 4, n, 0);
            expected.push_back(1000 + n++);
        }
    }
    XQDisplayList_End(&list);
    EXPECT_EQ(Walk(&list), expected);
}

TEST_F(DisplayList, IdsAreNeverZeroAcrossTheWrap) {
    screen_.latestId = 0xFFFFFFFEu;
    EXPECT_EQ(XQScreen_NextDisplayListId(&screen_), 0xFFFFFFFFu);
    EXPECT_EQ(XQScreen_NextDisplayListId(&screen_), 1u);
    EXPECT_EQ(XQScreen_NextDisplayListId(&screen_), 2u);
}

TEST_F(DisplayList, CallbacksKeepOrderReplaceAndRunWhatIsAddedWhileRunning) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, XQScreen_NextDisplayListId(&screen_));
    static std::vector<intptr_t> ran;
    ran.clear();
    auto record = [](XQDISPLAYLIST*, void* data) { ran.push_back(reinterpret_cast<intptr_t>(data)); };
    auto addMore = [](XQDISPLAYLIST* l, void*) {
        ran.push_back(99);
        XQDisplayList_AddCallback(
            l, [](XQDISPLAYLIST*, void*) { ran.push_back(100); }, nullptr, 1, 0);
    };
    EXPECT_EQ(XQDisplayList_AddCallback(nullptr, record, nullptr, 1, 0), 0);
    EXPECT_EQ(XQDisplayList_AddCallback(&list, nullptr, nullptr, 1, 0), 0);
    EXPECT_EQ(XQDisplayList_AddCallback(&list, record, reinterpret_cast<void*>(2), 1, 0), 1);
    EXPECT_EQ(XQDisplayList_AddCallback(&list, record, reinterpret_cast<void*>(3), 1, 1), 0);  // replaces 2
    EXPECT_EQ(XQDisplayList_AddCallback(&list, addMore, nullptr, 0, 0), 1);                    // in front
    EXPECT_EQ(XQDisplayList_AddCallback(&list, record, reinterpret_cast<void*>(4), 1, 0), 1);
    EXPECT_EQ(XQDisplayList_AddCallbackTo(&list, XQDLCB_COMPLETION, record, reinterpret_cast<void*>(1), 1, 0), 1);
    XQDisplayList_End(&list);
    EXPECT_TRUE(XQScreen_IsDisplayListPending(list.id));
    XQDisplayList_Recycle(&list, 1);
    EXPECT_THAT(ran, ElementsAre(1, 99, 3, 4, 100));
    EXPECT_FALSE(XQScreen_IsDisplayListPending(list.id));
    EXPECT_EQ(list.callbacks[XQDLCB_RELEASE].first, nullptr);
    EXPECT_EQ(list.callbacks[XQDLCB_RELEASE].last, nullptr);
}

TEST_F(DisplayList, JobsLiveInTheListAndRunInDependencyOrder) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 1);
    static std::string order;
    order.clear();
    auto run = [](void* data) { order += *static_cast<const char*>(data); };
    static const char names[] = "ABC";
    XQJOB* a = XQDisplayList_CreateJob(&list, run, const_cast<char*>(&names[0]), 1);
    XQJOB* b = XQDisplayList_CreateJob(&list, run, const_cast<char*>(&names[1]), 0);
    XQJOB* c = XQDisplayList_CreateJob(&list, run, const_cast<char*>(&names[2]), 0);
    ASSERT_TRUE(a && b && c);
    const XQDISPLAYLIST_BLOCK* block = list.commandMemory.current;
    EXPECT_GE(reinterpret_cast<uint8_t*>(a), block->top);  // from the list's own memory
    EXPECT_EQ(XQJob_AddDependency(b, a), 1);
    EXPECT_EQ(XQDisplayList_RunJobGroup(&list), 3);
    EXPECT_EQ(order, "ACB");
    XQDisplayList_End(&list);
    XQDisplayList_Recycle(&list, 1);
    XQDisplayList_Begin(&list, 2);
    EXPECT_TRUE(list.jobGroup.IsEmpty());
    EXPECT_EQ(XQDisplayList_RunJobGroup(&list), 0);
    XQDisplayList_End(&list);
}

TEST_F(DisplayList, WhenNoBlockCanBeHadNothingIsRecordedAndTheNextRecycleRecovers) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    list.commandMemory.addedBlockLimit = 0;
    XQDisplayList_Begin(&list, 1);
    auto* payload = static_cast<uint8_t*>(XQDisplayList_Alloc(list.dataMemory, 64, 16, 0, 0, __LINE__));
    ASSERT_NE(payload, nullptr);
    std::memset(payload, 0x5A, 64);
    const XQDISPLAYLIST_BLOCK* block = list.commandMemory.current;
    uint8_t* top = block->top;
    int recorded = 0;
    while (XQDisplayList_RecordDraw(&list, 4, 3, 0) != nullptr) ++recorded;
    EXPECT_TRUE(XQDisplayList_HasFailed(&list));
    const uint8_t* curAtFailure = block->cur;
    // Everything after the failure records nothing, even what would still fit.
    EXPECT_EQ(XQDisplayList_RecordDispatch(&list, 1, 1, 1), nullptr);
    EXPECT_EQ(XQDisplayList_RecordInlineData(&list, payload, 4, 1), nullptr);
    EXPECT_EQ(XQDisplayList_Alloc(list.dataMemory, 8, 8, 0, 0, __LINE__), nullptr);
    EXPECT_EQ(XQDisplayList_AddCallback(
                  &list, [](XQDISPLAYLIST*, void*) {}, nullptr, 1, 0),
              0);
    EXPECT_EQ(block->cur, curAtFailure);
    EXPECT_EQ(block->top, top);
    EXPECT_GE(block->top - block->cur, 256);
    EXPECT_EQ(std::vector<uint8_t>(payload, payload + 64), std::vector<uint8_t>(64, 0x5A));
    XQDisplayList_End(&list);
    EXPECT_EQ(XQDLCmd_Kind(curAtFailure), DLCMD_END);
    EXPECT_TRUE(Walk(&list).empty());  // a failed list draws nothing
    EXPECT_GT(recorded, 200);

    XQDisplayList_Recycle(&list, 1);
    EXPECT_FALSE(XQDisplayList_HasFailed(&list));
    XQDisplayList_Begin(&list, 2);
    XQDisplayList_RecordDraw(&list, 4, 5, 0);
    XQDisplayList_End(&list);
    EXPECT_THAT(Walk(&list), ElementsAre(DLCMD_RESOURCE_OPS, DLCMD_BEGIN, 1005));
}

TEST_F(DisplayList, DataPoolFailureAlsoFailsTheList) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    list.commandMemory.addedBlockLimit = 1;
    XQDisplayList_Begin(&list, 1);
    EXPECT_NE(XQDisplayList_Alloc(list.dataMemory, 6000, 16, 1, 0, __LINE__), nullptr);  // the one block allowed
    EXPECT_EQ(XQDisplayList_Alloc(list.dataMemory, 6000, 16, 1, 0, __LINE__), nullptr);
    EXPECT_TRUE(XQDisplayList_HasFailed(&list));
    XQDisplayList_End(&list);
    EXPECT_TRUE(Walk(&list).empty());
}

// --- the command stream -------------------------------------------------------------------------

TEST(CommandStream, KindsAreNumberedAndNamed) {
    const struct {
        uint32_t kind;
        const char* name;
        uint32_t size;
    } cases[] = {
        {0, "DLCMD_NULL", 0},
        {1, "DLCMD_DATA", 0},
        {2, "DLCMD_JUMP", 13},
        {6, "DLCMD_BEGIN", 13},
        {7, "DLCMD_END", 5},
        {10, "DLCMD_CALLBACK", 25},
        {17, "DLCMD_RESOURCE_OPS", 13},
        {18, nullptr, 0},
        {20, nullptr, 0},
        {21, "DLCMD_CUSTOM", 13},
        {23, "DLCMD_VERTEX_BUFFERS", 17},
        {31, "DLCMD_CONSTANT_BUFFER", 89},
        {36, "DLCMD_PASS", 38},
        {37, nullptr, 0},
        {38, "DLCMD_DRAW", 14},
        {40, "DLCMD_DRAW_INDEXED_INSTANCED", 26},
        {41, "DLCMD_DRAW_INSTANCED", 22},
        {44, "DLCMD_DISPATCH", 17},
        {48, "DLCMD_DISPATCH_RAYS", 13},
        {49, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        if (c.name == nullptr)
            EXPECT_EQ(XQDLCmd_GetName(c.kind), nullptr);
        else
            EXPECT_STREQ(XQDLCmd_GetName(c.kind), c.name);
        EXPECT_EQ(XQDLCmd_GetSize(c.kind), c.size);
    }
}

TEST_F(DisplayList, PayloadsSitAtTheirOffsets) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 1);
    const uint8_t* c = XQDisplayList_RecordDrawIndexedInstanced(&list, 4, 36, 2, 6, -3, 1);
    EXPECT_EQ(XQDLCmd_Size(c), 26u);
    EXPECT_EQ(c[5], 4);
    EXPECT_EQ(XQDLCmd_Get<uint32_t>(c, 6), 36u);
    EXPECT_EQ(XQDLCmd_Get<uint32_t>(c, 10), 2u);
    EXPECT_EQ(XQDLCmd_Get<uint32_t>(c, 14), 6u);
    EXPECT_EQ(XQDLCmd_Get<int32_t>(c, 18), -3);
    EXPECT_EQ(XQDLCmd_Get<uint32_t>(c, 22), 1u);
    c = XQDisplayList_RecordViewport(&list, -2, 3, 640, 480, 0.25f, 1.0f);
    EXPECT_EQ(XQDLCmd_Size(c), 21u);
    EXPECT_EQ(XQDLCmd_Get<int16_t>(c, 5), -2);
    EXPECT_EQ(XQDLCmd_Get<uint16_t>(c, 11), 480u);
    EXPECT_EQ(XQDLCmd_Get<float>(c, 13), 0.25f);
    c = XQDisplayList_RecordIndexData(&list, 57, 12, &list);
    EXPECT_EQ(c[5], 57);
    EXPECT_EQ(XQDLCmd_Get<uint64_t>(c, 10), reinterpret_cast<uint64_t>(&list));
    c = XQDisplayList_RecordPassCommand(&list, &list, nullptr, nullptr, &list, 1);
    EXPECT_EQ(XQDLCmd_Size(c), 38u);
    EXPECT_EQ(XQDLCmd_Get<uint64_t>(c, 29), reinterpret_cast<uint64_t>(&list));
    EXPECT_EQ(c[37], 1);
    XQDisplayList_End(&list);
}

TEST_F(DisplayList, TheWalkReplaysRepeatBlocksAppliesPassMasksAndSkipsUnusedKinds) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 1);
    XQDisplayList_RecordPassMask(&list, 0);  // outside a repeat block: no lasting effect
    XQDisplayList_RecordDraw(&list, 4, 1, 0);
    XQDisplayList_RecordRepeatBegin(&list, 3);
    XQDisplayList_RecordDraw(&list, 4, 2, 0);
    XQDisplayList_RecordPassMask(&list, 2);
    XQDisplayList_RecordDraw(&list, 4, 3, 0);
    XQDisplayList_RecordRepeatEnd(&list);
    for (uint8_t unused : {18, 19, 20, 37}) {
        uint8_t* c = XQDisplayList_BeginCommand(&list, unused, 11 + unused);
        XQDisplayList_EndCommand(&list, c);
    }
    uint8_t* jump = XQDisplayList_BeginCommand(&list, DLCMD_JUMP, 13);
    XQDLCmd_Put<uint64_t>(jump, 5, 0);  // target 0: continue after it
    XQDisplayList_EndCommand(&list, jump);
    XQDisplayList_RecordDraw(&list, 4, 4, 0);
    XQDisplayList_End(&list);
    // Pass 1: 2 (mask 1); pass 2: 2, 3 (mask 2); pass 3: masked out; then all again.
    EXPECT_THAT(Walk(&list), ElementsAre(DLCMD_RESOURCE_OPS, DLCMD_BEGIN, 1001, 1002, 1002, 1003, 1004));
}

TEST_F(DisplayList, AZeroKindEndsTheWalkOnlyOnTheElevenDevice) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 1);
    XQDisplayList_EndCommand(&list, XQDisplayList_BeginCommand(&list, DLCMD_NULL, 13));
    XQDisplayList_RecordDraw(&list, 4, 9, 0);
    XQDisplayList_End(&list);
    EXPECT_THAT(Walk(&list, 0), ElementsAre(DLCMD_RESOURCE_OPS, DLCMD_BEGIN));
    EXPECT_THAT(Walk(&list, 1), ElementsAre(DLCMD_RESOURCE_OPS, DLCMD_BEGIN, DLCMD_NULL, 1009));
}

// --- the "12" device ----------------------------------------------------------------------------

class Dx12List : public ScreenFixture {
protected:
    Dx12List() {
        gpu_.SetQueueTimestampFrequency(10000000);
        device_.device = gpu_.GetDevice12();
        screen_.isDx12 = 1;
        screen_.dx12Device = &device_;
    }
    ~Dx12List() override {
        if (heap_.readback != nullptr) heap_.readback->Release();
        if (heap_.heap != nullptr) heap_.heap->Release();
    }
    void AddTimestamps() {
        heap_.heap = gpu_.GetDevice12()->CreateQueryHeap({host::gpu::kQueryHeapTimestamp, 64});
        host::gpu::ResourceDesc desc;
        desc.width = 64 * 8;
        heap_.readback = gpu_.GetDevice12()->CreateCommittedResource(host::gpu::kHeapReadback, 0, desc,
                                                                     host::gpu::kStateCopyDest, nullptr);
        void* mapped = nullptr;
        heap_.readback->Map(0, nullptr, &mapped);
        heap_.mapped = static_cast<uint64_t*>(mapped);
        heap_.count = 64;
        device_.queues[0].timestamps = &heap_;
        device_.queues[0].frequency = 10000000;
    }
    host::gpu::FakeGpu gpu_;
    XQDX12_DEVICE device_;
    XQDX12_TIMESTAMPHEAP heap_;
};

TEST_F(Dx12List, InitCreatesUploadMemoryAndTheBackEndObjects) {
    XQDISPLAYLIST list;
    gpu_.ClearCalls();
    ASSERT_EQ(XQDisplayList_Init(&list, 2, 4096, 4096), XQDISPLAYLIST_SUCCESS);
    EXPECT_THAT(
        gpu_.Calls(),
        ElementsAre("CreateCommittedResource(heap=2 flags=0 dim=1 align=65536 4096x1x1 mips=1 format=0 "
                    "samples=1 layout=1 flags=0x0, state=0xAC3, null) -> #4",
                    "Map(#4, 0, 0-0)", "CreateCommandAllocator(2) -> #5", "CreateCommandList(2, #5, null) -> #6",
                    "CreateFence(0) -> #7", "CreateDescriptorHeap(type=1 count=2048 flags=1) -> #8"));
    EXPECT_EQ(list.dataMemory, list.uploadMemory);
    EXPECT_EQ(list.commandMemory.flag2, 0);
    EXPECT_EQ(list.uploadMemory->blockAlignment, 65536u);
    // The upload pool chains blocks without writing jumps.
    XQDisplayList_Begin(&list, 1);
    uint8_t* firstBase = list.uploadMemory->firstBlock.base;
    for (int i = 0; i < 8; ++i) ASSERT_NE(XQDisplayList_Alloc(list.dataMemory, 1000, 16, 0, 0, __LINE__), nullptr);
    EXPECT_NE(list.uploadMemory->current, &list.uploadMemory->firstBlock);
    EXPECT_EQ(std::vector<uint8_t>(firstBase, firstBase + 13), std::vector<uint8_t>(13, 0));
    // Inline data in upload memory has no header gap.
    auto* data = static_cast<uint8_t*>(XQDisplayList_BeginInlineData(&list, 1, 8));
    EXPECT_EQ(data, list.uploadMemory->current->cur);
    XQDisplayList_EndInlineData(&list, data + 8);
    EXPECT_EQ(list.uploadMemory->current->cur, data + 8);
    XQDisplayList_End(&list);
    XQDisplayList_Recycle(&list, 1);
    XQDisplayList_ReleaseGpuObjects(&list);
    EXPECT_EQ(gpu_.LiveObjects(), 3u);
}

TEST_F(Dx12List, BlocksWithAGpuCopyAreCopiedIntoItAtTheEnd) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 4096), XQDISPLAYLIST_SUCCESS);
    XQDISPLAYLIST_BLOCK* block = &list.uploadMemory->firstBlock;
    auto* record = static_cast<XQDISPLAYLIST_UPLOADBUFFER*>(block->backing);
    ASSERT_NE(record->uploadView, nullptr);
    EXPECT_EQ(record->uploadView->cpu_memory, block->base);
    EXPECT_EQ(record->uploadView->gpu_memory, record->gpuAddress);
    ASSERT_NE(record->gpuView, nullptr);
    EXPECT_EQ(record->gpuView->resource, nullptr);  // no GPU copy yet
    auto count = [&] {
        uint32_t n = 0;
        if (auto* head = static_cast<XQCOPY_RECORD*>(list.uploadSet.head)) {
            const XQCOPY_RECORD* r = head;
            do {
                ++n;
                r = r->next;
            } while (r != head);
        }
        return n;
    };
    auto record100 = [&] {
        XQDisplayList_Begin(&list, XQScreen_NextDisplayListId(&screen_));
        ASSERT_NE(XQDisplayList_Alloc(list.dataMemory, 100, 4, 0, 0, __LINE__), nullptr);
        auto* data = static_cast<uint8_t*>(XQDisplayList_BeginInlineData(&list, 1, 24));
        XQDisplayList_EndInlineData(&list, data + 24);
        XQDisplayList_End(&list);
    };
    record100();
    EXPECT_EQ(count(), 0u);
    XQDisplayList_Recycle(&list, 1);

    host::gpu::ResourceDesc desc;
    desc.width = 4096;
    host::gpu::Resource12* gpuCopy = gpu_.GetDevice12()->CreateCommittedResource(host::gpu::kHeapDefault, 0, desc,
                                                                                 host::gpu::kStateCopyDest, nullptr);
    ASSERT_EQ(
        XQDX12_DEVICE::CreateBufferViews(record->gpuView, gpuCopy, nullptr, gpuCopy->GetGpuVirtualAddress(), 4096, 0),
        XQDISPLAYLIST_SUCCESS);
    record100();
    ASSERT_EQ(count(), 2u);
    const auto* up = static_cast<const XQCOPY_RECORD*>(list.uploadSet.head);
    const auto* down = up->next;
    EXPECT_EQ(up->source.resource, record->uploadView);
    EXPECT_EQ(up->destination.resource, record->gpuView);
    EXPECT_EQ(up->destination_offset, 0u);
    EXPECT_EQ(up->byte_count, static_cast<uint64_t>(block->cur - block->base));
    EXPECT_EQ(down->destination_offset, static_cast<uint64_t>(block->top - block->base));
    EXPECT_EQ(down->byte_count, static_cast<uint64_t>(block->base + block->size - block->top));
    EXPECT_GE(down->byte_count, 100u);
    XQDisplayList_Recycle(&list, 1);
    XQDisplayList_ReleaseGpuObjects(&list);
    gpuCopy->Release();
}

TEST_F(Dx12List, UploadBlocksThatCannotBeMappedFailTheList) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 4096), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 1);
    gpu_.FailNext("Map");
    EXPECT_EQ(XQDisplayList_Alloc(list.dataMemory, 5000, 16, 0, 0, __LINE__), nullptr);
    EXPECT_TRUE(XQDisplayList_HasFailed(&list));
    XQDisplayList_End(&list);
    XQDisplayList_Recycle(&list, 1);
    EXPECT_NE(XQDisplayList_Alloc(list.dataMemory, 5000, 16, 0, 0, __LINE__), nullptr);
    XQDisplayList_ReleaseGpuObjects(&list);
    EXPECT_EQ(gpu_.LiveObjects(), 3u);
}

TEST_F(Dx12List, TimersRecordTimestampPairsAndReadZeroUntilEnded) {
    AddTimestamps();
    XQDISPLAYLIST list;
    device_.timestampCounter = 6;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    ASSERT_NE(list.timers[0], nullptr);
    ASSERT_NE(list.timers[1], nullptr);
    XQGPUTIMER* timer = list.timers[1];
    EXPECT_EQ(timer->firstIndex, 8u);
    EXPECT_EQ(device_.timestampCounter, 10u);
    gpu_.ClearCalls();
    XQGpuTimer_Begin(timer, &list);
    timer->startTicks = 5;
    EXPECT_EQ(XQGpuTimer_Read(timer), 0);
    EXPECT_EQ(timer->startTicks, 0u);
    XQGpuTimer_End(timer, &list);
    EXPECT_THAT(gpu_.Calls(), ElementsAre("EndQuery(#7, #4, 2, 8)", "EndQuery(#7, #4, 2, 9)",
                                          "ResolveQueryData(#7, #4, 2, 8, 2, #5, 64)"));
    heap_.mapped[8] = 1000;
    heap_.mapped[9] = 1750;
    EXPECT_EQ(XQGpuTimer_Read(timer), 1);
    EXPECT_EQ(timer->startTicks, 1000u);
    EXPECT_EQ(timer->elapsedTicks, 750u);
    EXPECT_EQ(timer->frequency, 10000000u);
    XQDisplayList_ReleaseGpuObjects(&list);
}

// --- the "11" device ----------------------------------------------------------------------------

class Dx11Timer : public ScreenFixture {
protected:
    Dx11Timer() { XQScreen_SetDevice11(gpu_.GetDevice11()); }
    ~Dx11Timer() override { XQScreen_SetDevice11(nullptr); }
    host::gpu::FakeGpu gpu_;
};

TEST_F(Dx11Timer, ReadsWaitForAllThreeQueriesAndAZeroFrequencyReusesTheLastOne) {
    XQDISPLAYLIST list;
    XQGPUTIMER* timer = XQGpuTimer_New();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(gpu_.CallsStartingWith("CreateQuery").size(), 3u);
    gpu_.ClearCalls();
    XQGpuTimer_Begin(timer, &list);
    EXPECT_EQ(XQGpuTimer_Read(timer), 0);  // not ended
    XQGpuTimer_End(timer, &list);
    EXPECT_THAT(gpu_.Calls(), ElementsAre("Begin(#6)", "End(#4)", "End(#5)", "End(#6)"));
    const uint64_t start = 100, end = 160;
    host::gpu::FakeGpu::SetQueryResult(timer->queries[0], &start, 8);
    host::gpu::FakeGpu::SetQueryResult(timer->queries[1], &end, 8);
    EXPECT_EQ(XQGpuTimer_Read(timer), 0);  // the disjoint query is not ready: retry later
    host::gpu::TimestampDisjointData disjoint{1000000, 0};
    host::gpu::FakeGpu::SetQueryResult(timer->queries[2], &disjoint, sizeof disjoint);
    EXPECT_EQ(XQGpuTimer_Read(timer), 1);
    EXPECT_EQ(timer->elapsedTicks, 60u);
    EXPECT_EQ(timer->frequency, 1000000u);
    disjoint.frequency = 0;
    host::gpu::FakeGpu::SetQueryResult(timer->queries[2], &disjoint, sizeof disjoint);
    XQGpuTimer_Reset(timer);
    XQGpuTimer_Begin(timer, &list);
    XQGpuTimer_End(timer, &list);
    EXPECT_EQ(XQGpuTimer_Read(timer), 1);
    EXPECT_EQ(timer->frequency, 1000000u);
    XQGpuTimer_Delete(timer);
    EXPECT_EQ(gpu_.LiveObjects(), 3u);
}

}  // namespace
