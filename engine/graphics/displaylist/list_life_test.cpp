#include "engine/graphics/displaylist/list_life.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/threads/job_pool.h"
#include "engine/base/threads/thread_event.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/palette.h"
#include "engine/graphics/displaylist/resource_ops.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/displaylist/view_binding.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/stream/vertex_buffer_set.h"
#include "engine/graphics/stream/vertex_stream.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

class ListLife : public ::testing::Test {
protected:
    ListLife() { XQScreen_Set(&screen_); }
    ~ListLife() override {
        XQBinding_StopDefaults();
        XQScreen_Set(nullptr);
    }
    XQSCREEN screen_;
};

TEST(ListLifeWait, TimeOutsPollRunOutOrWaitWithoutLimit) {
    struct Case {
        float seconds;
        uint32_t microseconds;
    };
    const Case cases[] = {
        {0.0f, 0},
        {-3.0f, 0},
        {2.0f, 2000000},
        {0.0000015f, 1},
        {4294.0f, 4294000128u},
        {5000.0f, XQEVENT_WAIT_FOREVER},
        {4295.0f, XQEVENT_WAIT_FOREVER},
    };
    for (const Case& c : cases) EXPECT_EQ(XQDisplayList_WaitTimeout(c.seconds), c.microseconds) << c.seconds;
}

TEST_F(ListLife, WaitingReportsWhetherTheCompletionEventWasSet) {
    XQDISPLAYLIST list;
    XQEvent_Reset(&list.completionEvent);
    EXPECT_EQ(XQDisplayList_WaitDone(&list, 0.0f), 0);
    EXPECT_EQ(XQDisplayList_WaitDone(&list, 0.002f), 0);
    XQEvent_Set(&list.completionEvent, 0);
    EXPECT_EQ(XQDisplayList_WaitDone(&list, -1.0f), 1);
    EXPECT_EQ(XQDisplayList_WaitDone(&list, 5000.0f), 1);
    // Without jobs the job-group event stays set.
    EXPECT_EQ(XQDisplayList_WaitDoneForever(&list), 1);
}

std::vector<int> g_order;
void Completed(XQDISPLAYLIST*, void*) { g_order.push_back(1); }
void Released(XQDISPLAYLIST*, void*) { g_order.push_back(2); }

TEST_F(ListLife, RetiringAListOutsideTheFrameCycleAlsoResetsItsMemory) {
    for (uint32_t id : {0u, 9u}) {
        SCOPED_TRACE(id);
        g_order.clear();
        XQDISPLAYLIST list;
        ASSERT_EQ(XQDisplayList_Init(&list, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
        XQDisplayList_Begin(&list, id);
        XQDisplayList_RecordDraw(&list, 4, 3, 0);
        XQDisplayList_AddCallbackTo(&list, XQDLCB_COMPLETION, Completed, nullptr, 1, 0);
        XQDisplayList_AddCallback(&list, Released, nullptr, 1, 0);
        XQDisplayList_End(&list);
        XQDisplayList_SetState(&list, XQDISPLAYLIST_STATE_EXECUTING);
        XQDisplayList_SetState(&list, XQDISPLAYLIST_STATE_EXECUTED);
        const uint8_t* cur = list.commandMemory.current->cur;
        XQDisplayList_SetState(&list, XQDISPLAYLIST_STATE_IDLE);
        EXPECT_EQ(list.executionState, 0u);
        if (id == 0) {
            EXPECT_EQ(g_order, (std::vector<int>{1, 2}));
            EXPECT_EQ(list.commandMemory.current->cur, list.commandMemory.firstBlock.base);
            EXPECT_EQ(list.open, 0);
        } else {
            EXPECT_EQ(g_order, (std::vector<int>{1}));
            EXPECT_EQ(list.commandMemory.current->cur, cur);
            EXPECT_EQ(screen_.completedId, 9u);
            EXPECT_EQ(screen_.executingList, &list);
        }
    }
}

TEST_F(ListLife, IdleOnAListThatWasNotExecutedRetiresNothingAndKeepsItsState) {
    g_order.clear();
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 0);
    XQDisplayList_AddCallbackTo(&list, XQDLCB_COMPLETION, Completed, nullptr, 1, 0);
    for (uint32_t state : {1u, 3u}) {
        SCOPED_TRACE(state);
        const uint8_t* cur = list.commandMemory.current->cur;
        list.executionState = state;
        XQDisplayList_SetState(&list, XQDISPLAYLIST_STATE_IDLE);
        EXPECT_TRUE(g_order.empty());
        EXPECT_EQ(list.executionState, state);
        EXPECT_EQ(list.commandMemory.current->cur, cur);
    }
}

TEST_F(ListLife, SharedDefaultsAreMadeOnceAndCounted) {
    EXPECT_EQ(XQBinding_StartDefaults(), 1u);
    XQTEXTURE* fetch = XQBinding_GetDefaultFetchBuffer();
    XQTEXTURE* identity = XQBinding_GetIdentityTransformBuffer();
    ASSERT_NE(fetch, nullptr);
    ASSERT_NE(identity, nullptr);
    EXPECT_EQ(XQBinding_StartDefaults(), 2u);
    EXPECT_EQ(XQBinding_GetDefaultFetchBuffer(), fetch);
    EXPECT_EQ(fetch->size, XQVERTEX_FETCH_BLOCK_SIZE);
    EXPECT_EQ(XQTexture_GetKind(fetch), static_cast<uint32_t>(XQRESOURCE_KIND_CONSTANTBUFFER));
    EXPECT_EQ(fetch->key, XQCrc32_Compute(fetch->cpu_memory, XQVERTEX_FETCH_BLOCK_SIZE));
    EXPECT_EQ(identity->size, 48u);
    EXPECT_EQ(identity->stride, 48u);
    const float expected[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(std::memcmp(identity->cpu_memory, expected, sizeof expected), 0);
}

std::atomic<int> g_jobsRun{0};
void CountJob(void*) { g_jobsRun.fetch_add(1); }

TEST_F(ListLife, KickedJobsRunOnThePoolAndSetTheJobEvent) {
    XQJob_AcquirePool();
    if (XQJob_GetMainPool() == nullptr) {
        XQJob_ReleasePool();
        GTEST_SKIP() << "no job pool";
    }
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 4);
    g_jobsRun = 0;
    XQJOB* first = XQDisplayList_CreateJob(&list, CountJob, nullptr, 1);
    XQJOB* second = XQDisplayList_CreateJob(&list, CountJob, nullptr, 0);
    ASSERT_EQ(XQJob_AddDependency(second, first), 1);
    XQDisplayList_CreateJob(&list, CountJob, nullptr, 0);
    XQDisplayList_KickJobs(&list);
    EXPECT_EQ(XQDisplayList_WaitDoneForever(&list), 1);
    EXPECT_EQ(g_jobsRun.load(), 3);
    // What the pool ran is gone from the group: the job-group callbacks run nothing more.
    XQDisplayList_RunCallbackList(&list, XQDLCB_JOB_GROUP);
    EXPECT_EQ(g_jobsRun.load(), 3);
    XQJob_ReleasePool();
}

std::vector<uint8_t> KindsAfter(const XQDISPLAYLIST* list, const uint8_t* from) {
    std::vector<uint8_t> kinds;
    for (const uint8_t* c = from; c != list->commandMemory.current->cur; c += XQDLCmd_Size(c))
        kinds.push_back(XQDLCmd_Kind(c));
    return kinds;
}

std::vector<int> g_calls;
void Deferred(XQDISPLAYLIST* list, void*) {
    g_calls.push_back(static_cast<int>(XQDLCmd_Kind(list->commandMemory.current->cur)));
}

TEST_F(ListLife, TheFlushRecordsWhatChangedAndBuffersOnlyForDraws) {
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 3);
    XQVERTEXBUFFERSET streams{};
    XQTEXTURE indices;
    list.vertexBufferSet = &streams;
    list.indexBuffer = &indices;
    list.objectTransform = XQObject_SetMatrixPalette(&list, nullptr, 1);
    list.stateDirty = 1;
    g_calls.clear();
    XQDisplayList_AddDeferredCall(&list, Deferred, nullptr);
    // A dispatch records the transform but neither buffer, even though both changed.
    const uint8_t* mark = list.commandMemory.current->cur;
    XQDisplayList_FlushDrawState(&list, 0);
    EXPECT_EQ(list.stateDirty, 0);
    EXPECT_EQ(g_calls.size(), 1u);  // the deferred call ran before anything was recorded
    EXPECT_EQ(KindsAfter(&list, mark), (std::vector<uint8_t>{DLCMD_MATRIX_PALETTE}));
    // The next draw records them; the same set and buffer again record nothing.
    mark = list.commandMemory.current->cur;
    XQDisplayList_FlushDrawState(&list, 1);
    EXPECT_EQ(KindsAfter(&list, mark), (std::vector<uint8_t>{DLCMD_VERTEX_BUFFERS, DLCMD_INDEX_BUFFER}));
    EXPECT_EQ(XQDLCmd_Get<uint64_t>(mark + 17, 10), reinterpret_cast<uint64_t>(&indices));
    mark = list.commandMemory.current->cur;
    XQDisplayList_FlushDrawState(&list, 1);
    EXPECT_TRUE(KindsAfter(&list, mark).empty());
    // Unbinding the index buffer records a zero payload on "11" and nothing on "12".
    list.indexBuffer = nullptr;
    XQDisplayList_FlushDrawState(&list, 1);
    EXPECT_EQ(KindsAfter(&list, mark), (std::vector<uint8_t>{DLCMD_INDEX_BUFFER}));
    EXPECT_EQ(XQDLCmd_Get<uint64_t>(mark, 10), 0u);
    list.indexBuffer = &indices;
    screen_.isDx12 = 1;
    XQDisplayList_FlushDrawState(&list, 1);
    mark = list.commandMemory.current->cur;
    list.indexBuffer = nullptr;
    XQDisplayList_FlushDrawState(&list, 1);
    EXPECT_TRUE(KindsAfter(&list, mark).empty());
    EXPECT_EQ(list.recordedIndexBuffer, nullptr);
    screen_.isDx12 = 0;
}

TEST_F(ListLife, BodiesBindTheScreenOnlyForFrameListsAndForgetBindingsAtTheEnd) {
    XQTEXTURE frameBuffer;
    frameBuffer.word_a = 28;
    frameBuffer.word_b = 64;
    frameBuffer.height = 32;
    frameBuffer.depth = 1;
    frameBuffer.array_word = 1;
    frameBuffer.word_c = 1u | (4u << 19);
    XQScreen_SetFrameBufferTexture(&frameBuffer);
    XQDISPLAYLIST secondary, frame;
    ASSERT_EQ(XQDisplayList_Init(&secondary, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
    ASSERT_EQ(XQDisplayList_Init(&frame, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_BeginBody(&secondary, 5);
    XQDisplayList_BeginBody(&frame, 6);
    // A secondary list starts with no render targets and no view; both get the identity transform.
    EXPECT_EQ(secondary.currentBindingSet, nullptr);
    EXPECT_NE(frame.currentBindingSet, nullptr);
    EXPECT_EQ(frame.currentBindingSet->Slots()[0].render.resource, &frameBuffer);
    for (XQDISPLAYLIST* list : {&secondary, &frame}) {
        EXPECT_EQ(list->objectTransform, XQMatrixPalette_GetIdentity());
        EXPECT_EQ(list->stateDirty, 1);
        EXPECT_EQ(XQDLCmd_Kind(list->commandMemory.firstBlock.base), DLCMD_RESOURCE_OPS);
        XQVERTEXBUFFERSET streams{};
        list->vertexBufferSet = list->recordedVertexBufferSet = &streams;
        // Ending a list begun with the body runs the end body.
        XQDisplayList_End(list);
        EXPECT_EQ(list->vertexBufferSet, nullptr);
        EXPECT_EQ(list->recordedVertexBufferSet, nullptr);
        EXPECT_EQ(list->objectTransform, nullptr);
        EXPECT_NE(list->uploadSet.flags & XQCOPYSET_ENDED, 0);
        // The pending identity transform was flushed before the end.
        const std::vector<uint8_t> kinds = KindsAfter(list, list->commandMemory.firstBlock.base);
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), DLCMD_MATRIX_PALETTE), kinds.end());
        EXPECT_EQ(kinds.back(), DLCMD_END);
    }
    XQScreen_SetFrameBufferTexture(nullptr);
}

}  // namespace
