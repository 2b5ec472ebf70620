#include "engine/base/threads/job_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/system/clock.h"

namespace {

struct Log {
    std::mutex mutex;
    std::vector<int> order;
    void Add(int id) {
        std::lock_guard<std::mutex> lock(mutex);
        order.push_back(id);
    }
};

struct Step {
    Log* log;
    int id;
};

void RecordStep(void* data) {
    Step* step = static_cast<Step*>(data);
    step->log->Add(step->id);
}

TEST(JobList, RunsInlineInDependencyOrder) {
    Log log;
    Step steps[4] = {{&log, 0}, {&log, 1}, {&log, 2}, {&log, 3}};
    XQJOB_LIST list;
    XQJOB* a = XQJob_Create(&list, RecordStep, &steps[0], nullptr, 1, nullptr, 0, __LINE__);
    XQJOB* b = XQJob_Create(&list, RecordStep, &steps[1], nullptr, 1, nullptr, 0, __LINE__);
    XQJOB* c = XQJob_Create(&list, RecordStep, &steps[2], nullptr, 0, nullptr, 0, __LINE__);
    XQJob_Create(&list, nullptr, nullptr, nullptr, 0, nullptr, 0, __LINE__);  // runs nothing
    ASSERT_EQ(XQJob_AddDependency(c, a), 1);
    ASSERT_EQ(XQJob_AddDependency(c, b), 1);
    EXPECT_EQ(XQJob_AddDependency(c, a), 0);  // a's single successor slot is taken
    EXPECT_EQ(c->WaitCount, 2);
    EXPECT_EQ(XQJobList_RunInline(&list), 3);
    EXPECT_EQ(log.order, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(list.IsEmpty());
}

TEST(JobList, AppendMovesEverything) {
    Log log;
    Step steps[2] = {{&log, 0}, {&log, 1}};
    XQJOB_LIST first, second;
    XQJob_Create(&first, RecordStep, &steps[0], nullptr, 0, nullptr, 0, __LINE__);
    XQJob_Create(&second, RecordStep, &steps[1], nullptr, 0, nullptr, 0, __LINE__);
    XQJobList_Append(&first, &second);
    EXPECT_TRUE(second.IsEmpty());
    EXPECT_EQ(XQJobList_RunInline(&first), 2);
    EXPECT_EQ(log.order, (std::vector<int>{0, 1}));
}

class JobPool : public ::testing::Test {
protected:
    void Start(int workers) {
        XQJobPool_Create(&pool, workers, 0, 0x20000, 0, nullptr, "TestJob");
        ASSERT_EQ(pool.WorkerCount, workers);
    }
    void TearDown() override {
        release_ = true;
        XQJobPool_Stop(&pool);
    }
    // Occupies the only worker with a job that waits for Release, so that the queue's order is
    // decided before anything else runs.
    void HoldWorker() {
        XQJOB_LIST hold;
        XQJob_Create(
            &hold,
            [](void* data) {
                auto* self = static_cast<JobPool*>(data);
                self->held_ = true;
                while (!self->release_.load()) XQThread_Yield();
            },
            this, nullptr, 0, nullptr, 0, __LINE__);
        XQJobPool_Submit(&pool, &hold, 1);
        while (!held_.load()) XQThread_Yield();
    }
    void Release() { release_ = true; }
    XQJOBPOOL pool;

private:
    std::atomic<bool> held_{false};
    std::atomic<bool> release_{false};
};

TEST_F(JobPool, DependentJobRunsAfterBothPrerequisitesAndBeforeOlderWork) {
    Start(1);
    Log log;
    // Hold the only worker so the queue's order is decided before anything runs.
    std::atomic<bool> release{false};
    XQJOB_LIST hold;
    XQJob_Create(
        &hold,
        [](void* data) {
            while (!static_cast<std::atomic<bool>*>(data)->load()) XQThread_Yield();
        },
        &release, nullptr, 0, nullptr, 0, __LINE__);
    XQJobPool_Submit(&pool, &hold, 1);

    Step steps[5] = {{&log, 0}, {&log, 1}, {&log, 2}, {&log, 3}, {&log, 4}};
    XQJOB_LIST older;
    XQJob_Create(&older, RecordStep, &steps[3], nullptr, 0, nullptr, 0, __LINE__);
    XQJob_Create(&older, RecordStep, &steps[4], nullptr, 0, nullptr, 0, __LINE__);
    XQJobPool_Submit(&pool, &older, 1);

    XQTHREADEVENT done;
    XQEvent_Create(&done, 0);
    XQJOB_LIST list;
    XQJOB* a = XQJob_Create(&list, RecordStep, &steps[0], nullptr, 1, nullptr, 0, __LINE__);
    XQJOB* b = XQJob_Create(&list, RecordStep, &steps[1], nullptr, 1, nullptr, 0, __LINE__);
    XQJOB* c = XQJob_Create(&list, RecordStep, &steps[2], &done, 0, nullptr, 0, __LINE__);
    XQJob_AddDependency(c, a);
    XQJob_AddDependency(c, b);
    XQJobPool_Submit(&pool, &list, 0);  // to the front
    release = true;
    ASSERT_EQ(XQEvent_Wait(&done, 5000000), 1);
    while (true) {
        std::lock_guard<std::mutex> lock(log.mutex);
        if (log.order.size() == 5) break;
    }
    EXPECT_EQ(log.order, (std::vector<int>{0, 1, 2, 3, 4}));
    XQEvent_Destroy(&done);
}

// A job that releases several successors at once puts each in front of the queue in turn: they
// run before older work, the last released first. Jobs waiting on a job of another list, submitted
// before that list, are released by it.
TEST_F(JobPool, ReleasedSuccessorsGoInFrontInTurnAcrossLists) {
    Start(1);
    Log log;
    HoldWorker();

    Step steps[6] = {{&log, 0}, {&log, 1}, {&log, 2}, {&log, 3}, {&log, 4}, {&log, 5}};
    XQTHREADEVENT done;
    XQEvent_Create(&done, 0);
    XQJOB_LIST first, waiting, older;
    XQJOB* prerequisite = XQJob_Create(&first, RecordStep, &steps[0], nullptr, 3, nullptr, 0, __LINE__);
    XQJOB* successors[3];
    for (int i = 0; i < 3; ++i) {
        successors[i] = XQJob_Create(&waiting, RecordStep, &steps[3 - i], nullptr, 0, nullptr, 0, __LINE__);
        ASSERT_EQ(XQJob_AddDependency(successors[i], prerequisite), 1);
    }
    XQJob_Create(&older, RecordStep, &steps[4], nullptr, 0, nullptr, 0, __LINE__);
    XQJob_Create(&older, RecordStep, &steps[5], &done, 0, nullptr, 0, __LINE__);
    XQJobPool_Submit(&pool, &waiting, 1);  // only waiting jobs: nothing is queued
    EXPECT_TRUE(waiting.IsEmpty());
    XQJobPool_Submit(&pool, &older, 1);
    XQJobPool_Submit(&pool, &first, 0);
    Release();
    ASSERT_EQ(XQEvent_Wait(&done, 5000000), 1);
    std::lock_guard<std::mutex> lock(log.mutex);
    EXPECT_EQ(log.order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    XQEvent_Destroy(&done);
}

// Large batches keep their order: a batch put in front of the queue runs before older work, each
// batch in the order its jobs were created.
TEST_F(JobPool, LargeBatchesKeepTheirOrderAtFrontAndTail) {
    Start(1);
    Log log;
    HoldWorker();

    constexpr int kBatch = 150;
    std::vector<Step> steps(3 * kBatch);
    for (int i = 0; i < 3 * kBatch; ++i) steps[i] = {&log, i};
    XQTHREADEVENT done;
    XQEvent_Create(&done, 0);
    XQJOB_LIST older, newer, newest;
    // Created as: older = ids 2k..3k-1 (tail), newer = k..2k-1 (front), newest = 0..k-1 (front).
    for (int i = 0; i < kBatch; ++i) {
        XQJob_Create(&older, RecordStep, &steps[2 * kBatch + i], i == kBatch - 1 ? &done : nullptr, 0, nullptr, 0,
                     __LINE__);
        XQJob_Create(&newer, RecordStep, &steps[kBatch + i], nullptr, 0, nullptr, 0, __LINE__);
        XQJob_Create(&newest, RecordStep, &steps[i], nullptr, 0, nullptr, 0, __LINE__);
    }
    XQJobPool_Submit(&pool, &older, 1);
    XQJobPool_Submit(&pool, &newer, 0);
    XQJobPool_Submit(&pool, &newest, 0);
    Release();
    ASSERT_EQ(XQEvent_Wait(&done, 5000000), 1);
    std::vector<int> expected(3 * kBatch);
    for (int i = 0; i < 3 * kBatch; ++i) expected[i] = i;
    std::lock_guard<std::mutex> lock(log.mutex);
    EXPECT_EQ(log.order, expected);
    XQEvent_Destroy(&done);
}

struct ExclusiveProbe {
    std::atomic<int> running{0};
    std::atomic<int> maxWithExclusive{0};
    std::atomic<bool> exclusiveDone{false};
    std::atomic<int> finished{0};
};

void OrdinaryJob(void* data) {
    auto* probe = static_cast<ExclusiveProbe*>(data);
    ++probe->running;
    XQThread_SleepMicroseconds(2000);
    --probe->running;
    ++probe->finished;
}

void ExclusiveJob(void* data) {
    auto* probe = static_cast<ExclusiveProbe*>(data);
    int others = probe->running.load();
    XQThread_SleepMicroseconds(5000);
    others = std::max(others, probe->running.load());
    probe->maxWithExclusive = others;
    probe->exclusiveDone = true;
    ++probe->finished;
}

TEST_F(JobPool, ExclusiveJobRunsAlone) {
    Start(3);
    ExclusiveProbe probe;
    XQJOB_LIST list;
    for (int i = 0; i < 6; ++i) XQJob_Create(&list, OrdinaryJob, &probe, nullptr, 0, nullptr, 0, __LINE__);
    XQJOB* exclusive = XQJob_Create(&list, ExclusiveJob, &probe, nullptr, 0, nullptr, 0, __LINE__);
    exclusive->Exclusive = 1;
    for (int i = 0; i < 6; ++i) XQJob_Create(&list, OrdinaryJob, &probe, nullptr, 0, nullptr, 0, __LINE__);
    XQJobPool_Submit(&pool, &list, 1);
    for (int i = 0; i < 5000 && probe.finished.load() < 13; ++i) XQThread_SleepMicroseconds(1000);
    EXPECT_EQ(probe.finished.load(), 13);
    EXPECT_TRUE(probe.exclusiveDone.load());
    EXPECT_EQ(probe.maxWithExclusive.load(), 0);
}

// An exclusive job released by a finished prerequisite while other workers are busy waits for them
// and then runs alone.
TEST_F(JobPool, ReleasedExclusiveJobWaitsForTheOthers) {
    Start(3);
    ExclusiveProbe probe;
    XQJOB_LIST list;
    XQJOB* prerequisite = XQJob_Create(&list, nullptr, nullptr, nullptr, 1, nullptr, 0, __LINE__);
    XQJOB* exclusive = XQJob_Create(&list, ExclusiveJob, &probe, nullptr, 0, nullptr, 0, __LINE__);
    exclusive->Exclusive = 1;
    ASSERT_EQ(XQJob_AddDependency(exclusive, prerequisite), 1);
    for (int i = 0; i < 8; ++i) XQJob_Create(&list, OrdinaryJob, &probe, nullptr, 0, nullptr, 0, __LINE__);
    XQJobPool_Submit(&pool, &list, 1);
    for (int i = 0; i < 5000 && probe.finished.load() < 9; ++i) XQThread_SleepMicroseconds(1000);
    EXPECT_EQ(probe.finished.load(), 9);
    EXPECT_TRUE(probe.exclusiveDone.load());
    EXPECT_EQ(probe.maxWithExclusive.load(), 0);
}

struct ChainStep {
    std::atomic<int>* progress;  // steps of the chain that have run
    int index;
    std::atomic<int>* outOfOrder;
};

void RunChainStep(void* data) {
    auto* step = static_cast<ChainStep*>(data);
    if (step->progress->load() != step->index) ++*step->outOfOrder;
    step->progress->fetch_add(1);
}

// Many chains on several workers, all joined by one final job: every chain runs its steps in
// order, and the final job runs once, after all of them.
TEST_F(JobPool, ManyChainsRunInOrderAndJoin) {
    Start(4);
    constexpr int kChains = 300;
    constexpr int kLength = 20;
    std::vector<std::atomic<int>> progress(kChains);
    std::atomic<int> outOfOrder{0};
    std::vector<ChainStep> steps(kChains * kLength);
    struct Join {
        std::vector<std::atomic<int>>* progress;
        std::atomic<int> incomplete{-1};
    } join{&progress};
    XQTHREADEVENT done;
    XQEvent_Create(&done, 0);
    XQJOB_LIST list;
    XQJOB* joinJob = XQJob_Create(
        &list,
        [](void* data) {
            auto* j = static_cast<Join*>(data);
            int incomplete = 0;
            for (auto& p : *j->progress) incomplete += p.load() != kLength;
            j->incomplete = incomplete;
        },
        &join, &done, 0, nullptr, 0, __LINE__);
    for (int c = 0; c < kChains; ++c) {
        XQJOB* previous = nullptr;
        for (int i = 0; i < kLength; ++i) {
            ChainStep& step = steps[c * kLength + i];
            step = {&progress[c], i, &outOfOrder};
            XQJOB* job = XQJob_Create(&list, RunChainStep, &step, nullptr, 1, nullptr, 0, __LINE__);
            ASSERT_NE(job, nullptr);
            if (previous != nullptr) {
                ASSERT_EQ(XQJob_AddDependency(job, previous), 1);
            }
            previous = job;
        }
        ASSERT_EQ(XQJob_AddDependency(joinJob, previous), 1);
    }
    XQJobPool_Submit(&pool, &list, 1);
    ASSERT_EQ(XQEvent_Wait(&done, 20000000), 1);
    EXPECT_EQ(join.incomplete.load(), 0);
    EXPECT_EQ(outOfOrder.load(), 0);
    XQEvent_Destroy(&done);
}

// Work submitted one job at a time, each time after the workers have gone back to sleep, is
// always picked up: no wake-up is lost between a worker deciding to sleep and the submission.
TEST_F(JobPool, EverySubmissionWakesAWorker) {
    Start(3);
    XQTHREADEVENT done;
    XQEvent_Create(&done, 1);
    std::atomic<int> ran{0};
    for (int i = 0; i < 300; ++i) {
        XQJOB_LIST list;
        XQJob_Create(
            &list, [](void* data) { ++*static_cast<std::atomic<int>*>(data); }, &ran, &done, 0, nullptr, 0, __LINE__);
        XQJobPool_Submit(&pool, &list, i % 2);
        ASSERT_EQ(XQEvent_Wait(&done, 5000000), 1) << "submission " << i;
        if (i % 50 == 0) XQThread_SleepMicroseconds(2000);  // let every worker fall asleep
    }
    EXPECT_EQ(ran.load(), 300);
    XQEvent_Destroy(&done);
}

// A paused worker takes no job; work submitted while it sleeps beside an unpaused worker is still
// run by the other one.
TEST_F(JobPool, PausedWorkerLeavesWorkToTheOthers) {
    Start(2);
    pool.Workers[0].Pause = 1;
    XQTHREADEVENT done;
    XQEvent_Create(&done, 1);
    for (int i = 0; i < 40; ++i) {
        XQThread_SleepMicroseconds(1000);  // both workers asleep
        XQJOB_LIST list;
        XQJob_Create(&list, nullptr, nullptr, &done, 0, nullptr, 0, __LINE__);
        XQJobPool_Submit(&pool, &list, 1);
        ASSERT_EQ(XQEvent_Wait(&done, 5000000), 1) << "submission " << i;
    }
    pool.Workers[0].Pause = 0;
    XQEvent_Destroy(&done);
}

// Jobs submitted before the workers have started are still run.
TEST(JobPoolStart, WorkSubmittedAtOnceIsRun) {
    for (int round = 0; round < 20; ++round) {
        XQJOBPOOL pool;
        XQJobPool_Create(&pool, 2, 0, 0x20000, 0, nullptr, "EarlyJob");
        XQTHREADEVENT done;
        XQEvent_Create(&done, 0);
        XQJOB_LIST list;
        XQJob_Create(&list, nullptr, nullptr, &done, 0, nullptr, 0, __LINE__);
        XQJobPool_Submit(&pool, &list, 1);
        EXPECT_EQ(XQEvent_Wait(&done, 5000000), 1) << "round " << round;
        XQJobPool_Stop(&pool);
        XQEvent_Destroy(&done);
    }
}

// The busy time covers the jobs a worker ran and the wait time its sleep; both reach the worker's
// counters once it has gone back to sleep.
TEST_F(JobPool, BusyAndWaitTimesAccumulate) {
    Start(1);
    XQThread_SleepMicroseconds(5000);  // the worker is asleep by now
    XQTHREADEVENT done;
    XQEvent_Create(&done, 0);
    XQJOB_LIST list;
    for (int i = 0; i < 3; ++i)
        XQJob_Create(
            &list, [](void*) { XQThread_SleepMicroseconds(10000); }, nullptr, i == 2 ? &done : nullptr, 0, nullptr, 0,
            __LINE__);
    XQJobPool_Submit(&pool, &list, 1);
    ASSERT_EQ(XQEvent_Wait(&done, 5000000), 1);
    const int64_t thirtyMs = static_cast<int64_t>(XQTime_GetTickFrequency() * 3 / 100);
    XQJOBPOOL_WORKER& worker = pool.Workers[0];
    for (int i = 0; i < 5000 && worker.GetBusyTime() < thirtyMs; ++i) XQThread_SleepMicroseconds(1000);
    EXPECT_GE(worker.GetBusyTime(), thirtyMs);
    // Waiting is counted when the worker wakes. On a loaded machine the worker may not have gone
    // to sleep before the first jobs came, so give it idle time and a job to wake for until it has.
    for (int i = 0; i < 100 && worker.GetWaitTime() == 0; ++i) {
        XQThread_SleepMicroseconds(2000);
        XQJOB_LIST wake;
        XQEvent_Reset(&done);
        XQJob_Create(
            &wake, [](void*) {}, nullptr, &done, 0, nullptr, 0, __LINE__);
        XQJobPool_Submit(&pool, &wake, 1);
        ASSERT_EQ(XQEvent_Wait(&done, 5000000), 1);
    }
    EXPECT_GT(worker.GetWaitTime(), 0);
    XQEvent_Destroy(&done);
}

TEST_F(JobPool, WorkersAreNamedFromThePrefix) {
    Start(2);
    EXPECT_STREQ(pool.Workers[0].NameBuffer, "TestJob0");
    EXPECT_STREQ(pool.Workers[1].NameBuffer, "TestJob1");
    EXPECT_EQ(pool.Workers[1].AffinityMask, 2u);
}

TEST(JobSystem, AutomaticCountAndReferenceCounting) {
    EXPECT_EQ(XQJob_AutomaticWorkerCount(0xFFu), 6);
    EXPECT_EQ(XQJob_AutomaticWorkerCount(0x3u), 1);
    EXPECT_EQ(XQJob_AutomaticWorkerCount(0), 1);

    XQJob_SetWorkerCount(2);
    XQJob_AcquirePool();
    XQJob_AcquirePool();
    XQJOBPOOL* pool = XQJob_GetMainPool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->WorkerCount, 2);
    EXPECT_STREQ(pool->Workers[1].NameBuffer, "GfxJob1");
    EXPECT_EQ(XQJob_GetPool(), pool);
    XQJob_ReleasePool();
    EXPECT_EQ(XQJob_GetMainPool(), pool);  // one reference left
    XQJob_ReleasePool();
    EXPECT_EQ(XQJob_GetMainPool(), nullptr);
    XQJob_SetWorkerCount(0);
}

[[noreturn]] void AskForTheJobSystemFromTwoThreadsAtOnce() {
    XQJOB_SYSTEM* seen[2] = {};
    std::atomic<int> ready{0};
    auto ask = [&](int i) {
        ready.fetch_add(1);
        while (ready.load() < 2) {
        }
        seen[i] = XQJob_GetSystem();
    };
    std::thread a(ask, 0), b(ask, 1);
    a.join();
    b.join();
    std::_Exit(seen[0] != nullptr && seen[0] == seen[1] && XQJob_GetSystem() == seen[0] ? 0 : 1);
}

// Two threads that ask for the job system at the same moment, in a process where nothing created it
// yet, get one record between them (the ThreadSanitizer build also sees that they do not race).
TEST(JobSystemDeathTest, FirstUseFromTwoThreadsAtOnceCreatesOneRecord) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(AskForTheJobSystemFromTwoThreadsAtOnce(), ::testing::ExitedWithCode(0), "");
}

// Records the assert reports raised while it lives, as "function: message".
class AssertRecorder : public XQASSERT_OVERRIDE_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("JobPoolAssertRecorder");
    XQBASECLASS_TYPE_OPERATIONS(AssertRecorder, XQASSERT_OVERRIDE_FUNCTION);
    AssertRecorder() { XQASSERT_DISPATCHER::Get()->AddOverrideFunction(this, 1); }
    ~AssertRecorder() override { Unlink(); }
    int Override(int, uint64_t, const char*, const char*, const char* function, const char*, const char*, int,
                 const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments) override {
        char text[256];
        XQString_FormatToBuffer8(text, sizeof text, message, arguments);
        std::lock_guard<std::mutex> hold(mutex);
        reports.push_back(std::string(function) + ": " + text);
        return 0;
    }
    std::vector<std::string> Reports() {
        std::lock_guard<std::mutex> hold(mutex);
        return reports;
    }

private:
    std::mutex mutex;
    std::vector<std::string> reports;
};

// A pool without workers would take jobs and never run them: it does not start, says why, and
// stays stopped.
TEST(JobPoolStart, APoolWithoutWorkersFailsWithAReport) {
    AssertRecorder recorder;
    XQJOBPOOL pool;
    EXPECT_EQ(XQJobPool_Start(&pool, 0, nullptr, "None"), 0);
    EXPECT_EQ(pool.Workers, nullptr);
    EXPECT_EQ(XQJobPool_Create(&pool, 0, 0, 0x20000, 0, nullptr, "None"), nullptr);
    EXPECT_EQ(XQJobPool_Create(&pool, -3, 0, 0x20000, 0, nullptr, "None"), nullptr);
    EXPECT_EQ(pool.Workers, nullptr);
    EXPECT_EQ(recorder.Reports(), (std::vector<std::string>{"XQJobPool_Start: a job pool needs at least one worker",
                                                            "XQJobPool_Create: a job pool needs at least one worker",
                                                            "XQJobPool_Create: a job pool needs at least one worker"}));
    XQJobPool_Stop(&pool);  // nothing to stop
    // Workers whose threads cannot be created (a stack larger than the address space allows).
    XQJOBPOOL_WORKER_DESC unstartable[2];
    for (XQJOBPOOL_WORKER_DESC& d : unstartable) d.StackSize = 1ull << 48;
    EXPECT_EQ(XQJobPool_Start(&pool, 2, unstartable, "Huge"), 0);
    EXPECT_EQ(pool.Workers, nullptr);
    EXPECT_EQ(recorder.Reports().back(), "XQJobPool_Start: no worker thread of the job pool could be started");
    // The same record starts normally afterwards.
    EXPECT_EQ(XQJobPool_Create(&pool, 1, 0, 0x20000, 0, nullptr, "Late"), &pool);
    EXPECT_EQ(pool.WorkerCount, 1);
    XQJobPool_Stop(&pool);
}

TEST(JobSystem, AcquireDoesNotInstallAPoolThatDidNotStart) {
    AssertRecorder recorder;
    XQJOBPOOL_WORKER_DESC descriptor;
    XQJob_SetWorkerDescriptors(&descriptor, 0);
    XQJob_AcquirePool();
    EXPECT_EQ(XQJob_GetMainPool(), nullptr);
    EXPECT_EQ(XQJob_GetSystem()->RefCount.load(), 0);  // the failed acquire keeps no reference
    EXPECT_EQ(recorder.Reports(), (std::vector<std::string>{"XQJobPool_Start: a job pool needs at least one worker"}));
    XQJob_ReleasePool();  // the caller's matching release finds nothing to drop
    // A later acquire tries again.
    XQJob_SetWorkerDescriptors(&descriptor, 1);
    XQJob_AcquirePool();
    ASSERT_NE(XQJob_GetMainPool(), nullptr);
    EXPECT_EQ(XQJob_GetMainPool()->WorkerCount, 1);
    XQJob_ReleasePool();
    EXPECT_EQ(XQJob_GetMainPool(), nullptr);
    XQJob_SetWorkerDescriptors(nullptr, 0);
}

// Threads that submit work look the pool up while the main thread brings it up and takes it down:
// they see a pool or none, never a torn pointer (the ThreadSanitizer build checks the accesses).
TEST(JobSystem, PoolLookUpFromOtherThreadsWhileThePoolComesAndGoes) {
    XQJob_SetWorkerCount(1);
    std::atomic<bool> done{false};
    std::atomic<int> seen{0};
    std::thread reader([&] {
        while (!done.load()) {
            if (XQJob_GetPool() != nullptr) seen.fetch_add(1);
            XQThread_Yield();
        }
    });
    for (int round = 0; round < 20; ++round) {
        XQJob_AcquirePool();
        EXPECT_NE(XQJob_GetPool(), nullptr);
        XQThread_SleepMicroseconds(1000);
        XQJob_ReleasePool();
    }
    done = true;
    reader.join();
    EXPECT_EQ(XQJob_GetPool(), nullptr);
    XQJob_SetWorkerCount(0);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define JOB_POOL_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define JOB_POOL_TEST_SANITIZED 1
#endif
#endif

[[noreturn]] void CreateAPoolWhoseDescriptorsCannotBeAllocated() {
    AssertRecorder recorder;
    XQJOBPOOL pool;
    // 2^31 - 1 descriptors of 32 bytes: 64 GiB, above what the allocator grants this process.
    XQJOBPOOL* result = XQJobPool_Create(&pool, 0x7FFFFFFF, 0, 0x20000, 0, nullptr, "Huge");
    std::vector<std::string> reports = recorder.Reports();
    bool failed = result == nullptr && pool.Workers == nullptr && reports.size() == 1 &&
                  reports[0] == "XQJobPool_Create: the job pool's worker descriptors cannot be allocated";
    std::_Exit(failed ? 0 : 1);
}

// Runs in a child process whose sanitizer allocator refuses requests above 1 GiB (returning null
// instead of ending the process); without a sanitizer nothing bounds the request, so it is skipped.
TEST(JobPoolStartDeathTest, DescriptorsThatCannotBeAllocatedFailTheStart) {
#ifndef JOB_POOL_TEST_SANITIZED
    GTEST_SKIP() << "only sanitizer builds can make the allocator refuse the request";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::optional<std::string> saved[2];
    const char* names[2] = {"ASAN_OPTIONS", "TSAN_OPTIONS"};
    for (int i = 0; i < 2; ++i) {
        const char* value = std::getenv(names[i]);
        if (value != nullptr) saved[i] = value;
        std::string options = (value != nullptr ? std::string(value) + ":" : std::string()) +
                              "allocator_may_return_null=1:max_allocation_size_mb=1024";
        setenv(names[i], options.c_str(), 1);
    }
    EXPECT_EXIT(CreateAPoolWhoseDescriptorsCannotBeAllocated(), ::testing::ExitedWithCode(0), "");
    for (int i = 0; i < 2; ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
#endif
}

}  // namespace
