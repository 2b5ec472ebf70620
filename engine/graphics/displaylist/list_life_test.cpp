#include "engine/graphics/displaylist/list_life.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/threads/thread_event.h"
#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen.h"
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

TEST_F(ListLife, IdleOnAListThatWasNotExecutedRetiresNothing) {
    g_order.clear();
    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, 0);
    XQDisplayList_AddCallbackTo(&list, XQDLCB_COMPLETION, Completed, nullptr, 1, 0);
    XQDisplayList_SetState(&list, XQDISPLAYLIST_STATE_IDLE);
    EXPECT_TRUE(g_order.empty());
    EXPECT_EQ(list.executionState, 0u);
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

}  // namespace
