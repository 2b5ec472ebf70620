#include "engine/base/threads/async_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/system/system.h"
#include "engine/base/threads/update_list.h"

namespace {

std::mutex g_mutex;
std::vector<std::string> g_executed;
std::vector<std::string> g_finished;

void Record(std::vector<std::string>& log, const std::string& name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    log.push_back(name);
}

std::vector<std::string> Snapshot(const std::vector<std::string>& log) {
    std::lock_guard<std::mutex> lock(g_mutex);
    return log;
}

class Request : public XQASYNCTHREAD_REQUEST {
public:
    explicit Request(std::string name, uint8_t flags = 0) : XQASYNCTHREAD_REQUEST(flags), name(std::move(name)) {}
    void Execute() override {
        if (gate != nullptr)
            while (!gate->load()) XQThread_SleepMicroseconds(1000);
        Record(g_executed, name);
    }
    void Finish() override { Record(g_finished, name); }
    std::string name;
    std::atomic<bool>* gate = nullptr;
};

class AsyncThread : public ::testing::Test {
protected:
    void SetUp() override {
        g_executed.clear();
        g_finished.clear();
        ASSERT_EQ(thread.Start("TestAsync", 0, 0x20000, ~0ull), 1);
    }
    void TearDown() override { thread.Stop(); }
    XQASYNCTHREAD thread;
};

TEST_F(AsyncThread, HigherPriorityAndFrontQueuedRunFirst) {
    std::atomic<bool> gate{false};
    Request blocker("blocker");
    blocker.gate = &gate;
    Request n1("n1"), n2("n2"), high("high"), front("front");
    thread.Queue(&blocker, 1, XQASYNCTHREAD::NORMAL);
    while (thread.GetStateCount(XQASYNCTHREAD_REQUEST::IN_FLIGHT) == 0) XQThread_SleepMicroseconds(1000);
    thread.Queue(&n1, 1, XQASYNCTHREAD::NORMAL);
    thread.Queue(&n2, 1, XQASYNCTHREAD::NORMAL);
    thread.Queue(&high, 1, XQASYNCTHREAD::HIGH_PRIORITY);
    thread.Queue(&front, 0, XQASYNCTHREAD::NORMAL);
    gate = true;
    thread.Flush();
    EXPECT_EQ(Snapshot(g_executed), (std::vector<std::string>{"blocker", "high", "front", "n1", "n2"}));
    // Finish runs on the thread that processes completions, in start order.
    EXPECT_EQ(Snapshot(g_finished), (std::vector<std::string>{"blocker", "high", "front", "n1", "n2"}));
    EXPECT_EQ(thread.IsBusy(), 0);
}

TEST_F(AsyncThread, CancelQueuedRequest) {
    std::atomic<bool> gate{false};
    Request blocker("blocker"), victim("victim");
    blocker.gate = &gate;
    thread.Queue(&blocker, 1, XQASYNCTHREAD::NORMAL);
    int64_t id = thread.Queue(&victim, 1, XQASYNCTHREAD::NORMAL);
    EXPECT_EQ(thread.Queue(&victim, 1, XQASYNCTHREAD::NORMAL), -1);  // already queued
    EXPECT_EQ(thread.Cancel(id, 0, 0.0f), 1);
    EXPECT_EQ(victim.Result, XQASYNCTHREAD_RESULT_CANCELLED);
    EXPECT_EQ(victim.State, XQASYNCTHREAD_REQUEST::IDLE);
    EXPECT_EQ(thread.Cancel(id, 0, 0.0f), 0);  // no longer known
    gate = true;
    thread.Flush();
    EXPECT_EQ(Snapshot(g_finished), (std::vector<std::string>{"blocker"}));
}

class SelfCompleting : public Request {
public:
    SelfCompleting() : Request("self", XQASYNCTHREAD_REQUEST::SELF_COMPLETING) {}
    void Execute() override { Record(g_executed, name); }
};

TEST_F(AsyncThread, SelfCompletingRequestHoldsTheOnlySlot) {
    // The worker reads the limit under the lock whenever it looks for work: set it while stopped.
    thread.Stop();
    thread.InFlightLimit = 1;
    ASSERT_EQ(thread.Start("TestAsync", 0, 0x20000, ~0ull), 1);
    SelfCompleting self;
    Request next("next");
    thread.Queue(&self, 1, XQASYNCTHREAD::NORMAL);
    int64_t nextId = thread.Queue(&next, 1, XQASYNCTHREAD::NORMAL);
    while (Snapshot(g_executed).empty()) XQThread_SleepMicroseconds(1000);
    XQThread_SleepMicroseconds(20000);
    // Request states change under the thread's lock; its counts can be read from any thread.
    EXPECT_EQ(thread.GetStateCount(XQASYNCTHREAD_REQUEST::IN_FLIGHT), 1);
    EXPECT_EQ(Snapshot(g_executed), (std::vector<std::string>{"self"}));
    EXPECT_EQ(thread.Wait(nextId, 0.01f, 0), 1);  // still pending when the time-out runs out
    self.Complete();
    EXPECT_EQ(thread.Wait(nextId, 5.0f, 1), 0);
    EXPECT_EQ(Snapshot(g_finished), (std::vector<std::string>{"self", "next"}));
}

TEST_F(AsyncThread, BarrierHoldsLaterRequestsUntilItsFinish) {
    Request barrier("barrier", XQASYNCTHREAD_REQUEST::BARRIER);
    Request after("after");
    thread.Queue(&barrier, 1, XQASYNCTHREAD::NORMAL);
    int64_t afterId = thread.Queue(&after, 1, XQASYNCTHREAD::NORMAL);
    while (thread.GetStateCount(XQASYNCTHREAD_REQUEST::COMPLETED) == 0) XQThread_SleepMicroseconds(1000);
    XQThread_SleepMicroseconds(20000);
    EXPECT_EQ(Snapshot(g_executed), (std::vector<std::string>{"barrier"}));
    // The per-frame update runs Finish; then the next request may start.
    XQUpdateList_UpdateAll(XQUpdateList_GetHandle());
    EXPECT_EQ(thread.Wait(afterId, 5.0f, 1), 0);
    EXPECT_EQ(Snapshot(g_executed), (std::vector<std::string>{"barrier", "after"}));
}

class Deleted : public XQASYNCTHREAD_REQUEST {
public:
    explicit Deleted(std::atomic<int>* counter)
        : XQASYNCTHREAD_REQUEST(XQASYNCTHREAD_REQUEST::DELETE | XQASYNCTHREAD_REQUEST::AUTO_FINISH), counter(counter) {}
    ~Deleted() override { ++*counter; }
    void Finish() override { Record(g_finished, "never"); }
    std::atomic<int>* counter;
};

TEST_F(AsyncThread, AutoFinishDeleteRequestsAreFreedWithoutFinish) {
    std::atomic<int> destroyed{0};
    for (int i = 0; i < 5; ++i) {
        void* memory = XQHeap_AllocateDefault(sizeof(Deleted), 0, __LINE__, 16, 1);
        thread.Queue(new (memory) Deleted(&destroyed), 1, XQASYNCTHREAD::NORMAL);
    }
    thread.Flush();
    EXPECT_EQ(destroyed.load(), 5);
    EXPECT_TRUE(Snapshot(g_finished).empty());
}

TEST_F(AsyncThread, RequeueAndMisuse) {
    Request r("r");
    EXPECT_EQ(thread.Queue(nullptr, 1, 2), -1);
    EXPECT_EQ(thread.Queue(&r, 1, 3), -1);  // no such priority
    int64_t first = thread.Queue(&r, 1, XQASYNCTHREAD::NORMAL);
    thread.Flush();
    int64_t second = thread.Queue(&r, 1, XQASYNCTHREAD::RETRY);
    EXPECT_NE(first, second);
    thread.Flush();
    EXPECT_EQ(Snapshot(g_finished), (std::vector<std::string>{"r", "r"}));
    XQASYNCTHREAD other;
    EXPECT_EQ(other.Queue(&r, 1, 2), -1);  // not started
    thread.Stop();
    EXPECT_EQ(thread.Queue(&r, 1, 2), -1);  // stopped
    EXPECT_EQ(thread.Start("TestAsync", 0, 0x20000, ~0ull), 1);
    EXPECT_STREQ(XQASYNCTHREAD::PriorityName(0), "__RETRY");
}

TEST(AsyncThreadGlobal, SharedThreadIsStartedOnce) {
    XQASYNCTHREAD* global = XQAsync_GetGlobalThread();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global, XQAsync_GetGlobalThread());
    EXPECT_TRUE(global->IsStarted());
    EXPECT_TRUE(global->IsRegistered());
}

[[noreturn]] void AskForTheGlobalThreadFromTwoThreadsAtOnce() {
    const int threadsBefore = XQSystem()->LiveThreads.load();
    XQASYNCTHREAD* seen[2] = {};
    std::atomic<int> ready{0};
    auto ask = [&](int i) {
        ready.fetch_add(1);
        while (ready.load() < 2) {
        }
        seen[i] = XQAsync_GetGlobalThread();
    };
    std::thread a(ask, 0), b(ask, 1);
    a.join();
    b.join();
    bool one = seen[0] != nullptr && seen[0] == seen[1] && seen[0]->IsStarted() &&
               XQSystem()->LiveThreads.load() == threadsBefore + 1;
    XQAsync_DestroyGlobalThread();
    std::_Exit(one ? 0 : 1);
}

// Two threads that ask for the global thread at the same moment, in a process where nothing created
// it yet, get one started thread between them: no second worker is started (and thrown away).
TEST(AsyncThreadGlobalDeathTest, FirstUseFromTwoThreadsAtOnceStartsOneThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(AskForTheGlobalThreadFromTwoThreadsAtOnce(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
