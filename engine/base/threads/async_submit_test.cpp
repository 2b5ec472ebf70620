#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/base/threads/async_thread.h"

namespace {

struct ORDERED : XQASYNCTHREAD_REQUEST {
    ORDERED(int tag, std::vector<int>* log, std::atomic<bool>* gate) : Tag(tag), Log(log), Gate(gate) {}
    void Execute() override {
        if (Gate != nullptr)
            while (!Gate->load()) XQThread_SleepMicroseconds(500);
        Log->push_back(Tag);  // one request runs at a time on the worker
    }
    int Tag;
    std::vector<int>* Log;
    std::atomic<bool>* Gate;
};

TEST(AsyncSubmit, FrontBackAndRefusals) {
    XQASYNCTHREAD thread;
    std::vector<int> log;
    std::atomic<bool> gate{false};
    ORDERED blocker(0, &log, &gate), back(1, &log, nullptr), front(2, &log, nullptr);
    EXPECT_EQ(XQAsyncThread_Submit(&thread, &back, 1, 2), -1);  // not running
    EXPECT_EQ(XQAsyncThread_Submit(nullptr, &back, 1, 2), -1);
    ASSERT_EQ(thread.Start("TestSubmit", 0, 0x20000, ~0ull), 1);
    EXPECT_EQ(XQAsyncThread_Submit(&thread, nullptr, 1, 2), -1);

    const int64_t first = XQAsyncThread_Submit(&thread, &blocker, 1, 2);
    EXPECT_GE(first, 0);
    while (thread.GetStateCount(XQASYNCTHREAD_REQUEST::IN_FLIGHT) == 0) XQThread_SleepMicroseconds(500);
    const int64_t second = XQAsyncThread_Submit(&thread, &back, 1, 2);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(XQAsyncThread_Submit(&thread, &back, 1, 2), -1);  // already queued, left as it is
    EXPECT_EQ(XQAsyncThread_Submit(&thread, &front, 0, 2), second + 1);
    EXPECT_EQ(thread.GetStateCount(XQASYNCTHREAD_REQUEST::QUEUED), 2);

    XQASYNCTHREAD other;
    ASSERT_EQ(other.Start("TestSubmitOther", 0, 0x20000, ~0ull), 1);
    EXPECT_EQ(XQAsyncThread_Submit(&other, &back, 1, 2), -1);  // owned by the first thread

    gate = true;
    thread.Flush();
    EXPECT_EQ(log, (std::vector<int>{0, 2, 1}));  // the front submission is served first
    thread.Stop();
    other.Stop();
}

}  // namespace
