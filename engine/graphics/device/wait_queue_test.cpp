#include "engine/graphics/device/wait_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/screen/screen.h"

namespace {

TEST(Wait, SecondsBecomeMicroseconds) {
    const struct {
        float seconds;
        uint32_t microseconds;
    } cases[] = {{-1.0f, 0},
                 {0.0f, 0},
                 {0.5f, 500000},
                 {4294.0f, 4294000000u},
                 {4295.0f, XQCONDITION_WAIT_FOREVER},
                 {1e30f, XQCONDITION_WAIT_FOREVER}};
    for (const auto& c : cases) EXPECT_EQ(XQWait_SecondsToMicroseconds(c.seconds), c.microseconds) << c.seconds;
}

TEST(Condition, WaitNeedsTheBoundLockHeldExactlyOnce) {
    XQCRITICAL_SECTION lock;
    XQCriticalSection_Init(&lock, 1);
    XQCONDITION condition;
    EXPECT_EQ(XQCondition_Wait(&condition, 0, nullptr), 0);  // unbound
    EXPECT_EQ(XQCondition_WakeAll(&condition, 1), 0);
    XQCondition_Init(&condition, &lock);
    EXPECT_EQ(XQCondition_Wait(&condition, XQCONDITION_WAIT_FOREVER, nullptr), 0);  // not held
    XQCriticalSection_Enter(&lock);
    XQCriticalSection_Enter(&lock);
    EXPECT_EQ(XQCondition_Wait(&condition, XQCONDITION_WAIT_FOREVER, nullptr), 0);  // held twice
    XQCriticalSection_Leave(&lock);
    uint64_t payload = 5;
    EXPECT_EQ(XQCondition_Wait(&condition, 2000, &payload), 0);  // times out
    EXPECT_EQ(payload, 0u);
    EXPECT_EQ(XQCriticalSection_Owner(&lock), XQCriticalSection_CurrentThreadId());
    EXPECT_EQ(lock.count, 1u);
    std::thread waker([&] {
        XQCRITICAL_SECTION_SCOPE scope(&lock);  // only reachable while the waiter sleeps
        XQCondition_WakeAll(&condition, 42);
    });
    EXPECT_EQ(XQCondition_Wait(&condition, XQCONDITION_WAIT_FOREVER, &payload), 1);
    EXPECT_EQ(payload, 42u);
    EXPECT_EQ(lock.count, 1u);
    XQCriticalSection_Leave(&lock);
    waker.join();
    XQCondition_Deinit(&condition);
    XQCriticalSection_Destroy(&lock);
}

struct Node : XQWAITQUEUE_NODE {
    explicit Node(char n) : name(n) { XQWaitQueueNode_Init(this); }
    char name;
};

char Name(XQWAITQUEUE_NODE* node) { return node ? static_cast<Node*>(node)->name : '-'; }

TEST(WaitQueue, PushAndPopOrder) {
    for (int fromFront : {1, 0}) {
        XQWAITQUEUE queue;
        Node a('A'), b('B'), c('C');
        XQWaitQueue_Push(&queue, &a, 0);
        XQWaitQueue_Push(&queue, &b, 1);
        XQWaitQueue_Push(&queue, &c, 0);
        std::string order;
        for (int i = 0; i < 3; ++i) order += Name(XQWaitQueue_Pop(&queue, fromFront, 0));
        EXPECT_EQ(order, fromFront ? "BAC" : "CAB");
        EXPECT_EQ(a.next, &a);  // popped nodes link to themselves
    }
}

TEST(WaitQueue, PushingAQueuedNodeDoesNothingAndWakesNobody) {
    XQWAITQUEUE queue;
    Node a('A'), b('B');
    XQWaitQueue_Push(&queue, &a, 0);
    XQWaitQueue_Push(&queue, &b, 0);
    const uint64_t wakes = queue.condition.generation;
    XQWaitQueue_Push(&queue, &a, 1);
    EXPECT_EQ(queue.condition.generation, wakes);
    EXPECT_EQ(Name(XQWaitQueue_Pop(&queue, 1, 0)), 'A');
}

TEST(WaitQueue, TimeOutsAndRemove) {
    XQWAITQUEUE queue;
    Node a('A'), b('B');
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(XQWaitQueue_Pop(&queue, 1, 0.0f), nullptr);
    EXPECT_EQ(XQWaitQueue_Pop(&queue, 1, 0.01f), nullptr);
    XQWaitQueue_Push(&queue, &a, 0);
    // Remove of a node that is not queued returns at once, even with an unlimited wait.
    EXPECT_EQ(XQWaitQueue_Remove(&queue, &b, 1e9f), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_EQ(XQWaitQueue_Remove(&queue, &a, 0), &a);
    // A very large time-out waits without limit until a push.
    std::thread pusher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        XQWaitQueue_Push(&queue, &b, 0);
    });
    EXPECT_EQ(XQWaitQueue_Pop(&queue, 1, 5000.0f), &b);
    pusher.join();
}

TEST(Screen, CompletedIdsRiseInWrapAroundOrderAndReleaseWaiters) {
    XQSCREEN screen;
    EXPECT_FALSE(XQScreen_IsDisplayListPending(1));  // no screen
    XQScreen_Set(&screen);
    screen.latestId = 0xFFFFFFF0u;
    screen.completedId = 0xFFFFFFF0u;
    const uint32_t id = XQScreen_NextDisplayListId(&screen);
    uint32_t wrapped = 0;
    for (int i = 0; i < 20; ++i) wrapped = XQScreen_NextDisplayListId(&screen);
    EXPECT_TRUE(XQScreen_IsDisplayListPending(id));
    EXPECT_TRUE(XQScreen_IsDisplayListPending(wrapped));
    EXPECT_FALSE(XQScreen_IsDisplayListPending(0));
    EXPECT_FALSE(XQScreen_IsDisplayListPending(wrapped + 1));  // not handed out yet
    XQScreen_MarkListDone(&screen, id);
    EXPECT_FALSE(XQScreen_IsDisplayListPending(id));
    std::thread gpu([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        XQScreen_MarkListDone(&screen, wrapped);
    });
    XQScreen_WaitForDisplayList(wrapped);
    gpu.join();
    EXPECT_EQ(screen.completedId, wrapped);
    XQScreen_MarkListDone(&screen, id);  // older: never lowers it
    XQScreen_MarkListDone(&screen, 0);
    EXPECT_EQ(screen.completedId, wrapped);

    EXPECT_FALSE(XQScreen_IsDrawingThread());
    XQScreen_SetDrawingThread(&screen);
    EXPECT_TRUE(XQScreen_IsDrawingThread());
    bool elsewhere = true;
    std::thread([&] { elsewhere = XQScreen_IsDrawingThread(); }).join();
    EXPECT_FALSE(elsewhere);
    XQScreen_ClearDrawingThread(&screen);
    EXPECT_FALSE(XQScreen_IsDrawingThread());
    XQScreen_Set(nullptr);
}

TEST(Screen, DisplayListsComeFromTheirKindsPoolAndReturnWhenRetired) {
    XQSCREEN screen;
    XQScreen_Set(&screen);
    ASSERT_EQ(XQScreen_CreateDisplayLists(&screen, 1, 2, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDISPLAYLIST* a = XQScreen_AcquireDisplayList(&screen, 1, 0, 0);
    XQDISPLAYLIST* b = XQScreen_AcquireDisplayList(&screen, 1, 0, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(XQScreen_AcquireDisplayList(&screen, 1, 0, 0), nullptr);  // pool empty, no wait
    EXPECT_EQ(XQScreen_AcquireDisplayList(&screen, 0, 0, 0), nullptr);  // no lists of kind 0
    EXPECT_EQ(a->kind, 1u);
    EXPECT_EQ(b->id, a->id + 1);
    EXPECT_EQ(b->sequence, 2u);
    EXPECT_EQ(b->frameNumber, 1u);
    EXPECT_EQ(a->executionState, 1u);
    static int completed = 0, released = 0;
    XQDisplayList_AddCallbackTo(
        a, XQDLCB_COMPLETION, [](XQDISPLAYLIST*, void*) { ++completed; }, nullptr, 1, 0);
    XQDisplayList_AddCallback(
        a, [](XQDISPLAYLIST*, void*) { ++released; }, nullptr, 1, 0);
    XQDisplayList_End(a);
    const uint32_t firstId = a->id;
    EXPECT_TRUE(XQScreen_IsDisplayListPending(firstId));
    // A waiting acquire gets the list once the GPU has finished it.
    std::thread gpu([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        XQScreen_RetireDisplayList(&screen, a);
    });
    XQDISPLAYLIST* again = XQScreen_AcquireDisplayList(&screen, 1, 10.0f, 0);
    gpu.join();
    EXPECT_EQ(again, a);
    EXPECT_FALSE(XQScreen_IsDisplayListPending(firstId));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(again->id, b->id + 1);
    XQDisplayList_End(again);
    XQDisplayList_End(b);
    XQScreen_RetireDisplayList(&screen, again);
    XQScreen_RetireDisplayList(&screen, b);
    XQScreen_Set(nullptr);
}

}  // namespace
