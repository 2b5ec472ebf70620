#include "engine/base/threads/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "engine/base/system/system.h"
#include "engine/base/threads/thread_event.h"

namespace {

class RecordingThread : public XQTHREAD {
public:
    uint32_t Run(int32_t runArgument, void* data) override {
        seenArgument = runArgument;
        seenData = data;
        seenCurrent = XQThread_GetCurrent();
        seenId = XQThread_GetId();
        if (closeSelf) {
            seenCloseResult = Close();
            // The last touch of this object: a self-closed thread is joined by nobody, so its
            // owner learns here that the object may go.
            selfClosed.store(1, std::memory_order_release);
        }
        return 7;
    }
    int32_t seenArgument = 0;
    void* seenData = nullptr;
    XQTHREAD* seenCurrent = nullptr;
    uint32_t seenId = 0;
    bool closeSelf = false;
    int seenCloseResult = 0;
    std::atomic<int> selfClosed{0};
};

TEST(Thread, RunsWithItsArgumentsAndFindsItself) {
    int before = XQSystem()->LiveThreads.load();
    RecordingThread thread;
    int data = 0;
    ASSERT_EQ(thread.Create("TestWorker", 5, &data, 0, 0x10000, 0, 0), 1);
    EXPECT_EQ(XQSystem()->LiveThreads.load(), before + 1);
    EXPECT_EQ(thread.AffinityMask, XQThread_GetProcessAffinityMask());  // 0 means the process's processors
    EXPECT_EQ(thread.Joined, 0);
    uint32_t code = 0;
    EXPECT_EQ(thread.Wait(&code), 1);
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(thread.Finished, 1);
    EXPECT_EQ(thread.Joined, 1);
    EXPECT_EQ(thread.seenArgument, 5);
    EXPECT_EQ(thread.seenData, &data);
    // The thread recorded its own id before its body ran.
    EXPECT_NE(thread.ThreadId, 0xFFFFFFFFu);
    EXPECT_EQ(thread.ThreadId, thread.seenId);
    EXPECT_EQ(thread.seenCurrent, &thread);
    EXPECT_EQ(thread.Close(), 1);
    EXPECT_FALSE(thread.HasThread());
    EXPECT_EQ(XQSystem()->LiveThreads.load(), before);
    EXPECT_EQ(XQThread_GetCurrent(), nullptr);  // the test's own thread was not started by the class
}

TEST(Thread, CloseOnANeverStartedObjectChangesNothing) {
    XQTHREAD thread;
    EXPECT_EQ(thread.Close(), 1);
    EXPECT_EQ(thread.Wait(nullptr), 0);
    EXPECT_EQ(thread.Joined, 1);
    EXPECT_EQ(thread.Finished, 0);
}

TEST(Thread, CloseFromInsideRunDoesNotWaitForItself) {
    int before = XQSystem()->LiveThreads.load();
    RecordingThread thread;
    thread.closeSelf = true;
    ASSERT_EQ(thread.Create("SelfCloser", 0, nullptr, 0, 0, 0, 1), 1);
    // The thread released its own handle; wait until it is done with the object.
    for (int i = 0; i < 2000 && thread.selfClosed.load(std::memory_order_acquire) == 0; ++i)
        XQThread_SleepMicroseconds(1000);
    ASSERT_EQ(thread.selfClosed.load(std::memory_order_acquire), 1);
    EXPECT_EQ(thread.seenCloseResult, 1);
    EXPECT_EQ(XQSystem()->LiveThreads.load(), before);
}

TEST(Thread, CreateAgainJoinsThePreviousThread) {
    RecordingThread thread;
    ASSERT_EQ(thread.Create("First", 1, nullptr, 0, 0, 0, 1), 1);
    ASSERT_EQ(thread.Create("Second", 2, nullptr, 0, 0, 0, 1), 1);
    thread.Wait(nullptr);
    EXPECT_EQ(thread.seenArgument, 2);
}

TEST(Thread, SleepCountsWholeMilliseconds) {
    auto start = std::chrono::steady_clock::now();
    XQThread_SleepMicroseconds(1500);
    auto slept = std::chrono::steady_clock::now() - start;
    EXPECT_GE(slept, std::chrono::microseconds(1000));
    EXPECT_EQ(XQThread_Yield(), 1);
    EXPECT_NE(XQThread_GetId(), 0u);
}

TEST(ThreadEvent, ManualAndAutoReset) {
    int before = XQSystem()->LiveThreadEvents.load();
    XQTHREADEVENT manual, automatic;
    ASSERT_EQ(XQEvent_Create(&manual, 0), 1);
    ASSERT_EQ(XQEvent_Create(&automatic, 1), 1);
    EXPECT_EQ(XQSystem()->LiveThreadEvents.load(), before + 2);

    EXPECT_EQ(XQEvent_IsSet(&manual), 0);
    XQEvent_Set(&manual, 0);
    EXPECT_EQ(XQEvent_IsSet(&manual), 1);
    EXPECT_EQ(XQEvent_Wait(&manual, 999), 1);
    XQEvent_Reset(&manual);
    EXPECT_EQ(XQEvent_Wait(&manual, 999), 0);  // under a millisecond: a poll

    XQEvent_Set(&automatic, 0);
    EXPECT_EQ(XQEvent_IsSet(&automatic), 1);
    EXPECT_EQ(XQEvent_IsSet(&automatic), 0);  // testing consumed the signal
    XQEvent_Set(&automatic, 1);               // a pulse with nobody waiting is lost
    EXPECT_EQ(XQEvent_Wait(&automatic, 2000), 0);

    EXPECT_EQ(XQEvent_Destroy(&manual), 1);
    EXPECT_EQ(XQEvent_Destroy(&automatic), 1);
    EXPECT_EQ(XQSystem()->LiveThreadEvents.load(), before);
}

TEST(ThreadEvent, OperationsWithoutHandleReturnZero) {
    XQTHREADEVENT event;
    EXPECT_FALSE(XQEvent_IsValid(&event));
    EXPECT_EQ(XQEvent_Set(&event, 0), 0);
    EXPECT_EQ(XQEvent_Reset(&event), 0);
    EXPECT_EQ(XQEvent_IsSet(&event), 0);
    EXPECT_EQ(XQEvent_Wait(&event, XQEVENT_WAIT_FOREVER), 0);
    EXPECT_EQ(XQEvent_Destroy(&event), 0);
}

class SignallingThread : public XQTHREAD {
public:
    uint32_t Run(int32_t, void* data) override {
        XQThread_SleepMicroseconds(5000);
        XQEvent_Set(static_cast<XQTHREADEVENT*>(data), 0);
        return 0;
    }
};

TEST(ThreadEvent, WaitWithoutLimitWakesWhenSet) {
    XQTHREADEVENT event;
    ASSERT_EQ(XQEvent_Create(&event, 1), 1);
    SignallingThread thread;
    ASSERT_EQ(thread.Create("Signaller", 0, &event, 0, 0, 0, 1), 1);
    EXPECT_EQ(XQEvent_Wait(&event, XQEVENT_WAIT_FOREVER), 1);
    thread.Close();
    XQEvent_Destroy(&event);
}

}  // namespace
