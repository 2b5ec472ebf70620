#include "gamelib/support/async_task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class SlowTask : public ASYNC_TASK {
public:
    ~SlowTask() override { Wait(); }
    void Run() override {
        started.store(true);
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++runs;
        finished.store(true);
    }
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    std::atomic<int> runs{0};
};

TEST(AsyncTask, NeverStartedTaskIsFinishedAndStartNeedsAJobSystem) {
    XQJob_SetOverridePool(nullptr);
    if (XQJob_GetPool() != nullptr) GTEST_SKIP() << "a main pool exists in this process";
    SlowTask task;
    EXPECT_TRUE(task.IsFinished());
    EXPECT_FALSE(task.Start());
    EXPECT_TRUE(task.IsFinished());
    EXPECT_STREQ(task.Name, "not set");
}

// Records its run in flags owned by the test, so they can be read after the task is gone.
class RecordingTask : public ASYNC_TASK {
public:
    explicit RecordingTask(std::atomic<int>* ended) : ended_(ended) {}
    ~RecordingTask() override { Wait(); }
    void Run() override {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ended_->fetch_add(1);
    }

private:
    std::atomic<int>* ended_;
};

TEST(AsyncTask, DestructionWaitsForTheRunAndTasksRunAgain) {
    XQJOBPOOL pool;
    XQJobPool_Create(&pool, 1, 0, 0x20000, 0, nullptr, "TaskJob");
    XQJob_SetOverridePool(&pool);
    {
        SlowTask task;
        ASSERT_TRUE(task.Start());
        while (!task.started.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_FALSE(task.IsFinished());
        EXPECT_FALSE(task.Start());  // still running
        task.release.store(true);
        while (!task.IsFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(task.runs.load(), 1);
        ASSERT_TRUE(task.Start());  // finished tasks start again
        while (!task.IsFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(task.runs.load(), 2);
    }
    std::atomic<int> ended{0};
    auto* task = new RecordingTask(&ended);
    ASSERT_TRUE(task->Start());
    delete task;  // returns only after Run has returned
    EXPECT_EQ(ended.load(), 1);
    // The base alone: destruction waits for the (empty) run and the event.
    auto* plain = new ASYNC_TASK();
    ASSERT_TRUE(plain->Start());
    delete plain;
    XQJob_SetOverridePool(nullptr);
    XQJobPool_Stop(&pool);
}

}  // namespace
