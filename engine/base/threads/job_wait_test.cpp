#include "engine/base/threads/job_wait.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/base/threads/thread.h"

namespace {

std::atomic<int> g_ran{0};

void SlowIncrement(void*) {
    XQThread_SleepMicroseconds(3000);
    g_ran.fetch_add(1);
}

TEST(JobWait, RunsInlineWithoutAPool) {
    XQJob_SetOverridePool(nullptr);
    ASSERT_EQ(XQJob_GetPool(), nullptr);
    g_ran = 0;
    EXPECT_TRUE(XQJob_RunAndWait(&SlowIncrement, nullptr, XQJOB_WAIT_SLEEP, nullptr));
    EXPECT_EQ(g_ran.load(), 1);
    XQJob_Barrier();  // nothing queued: returns at once
}

TEST(JobWait, WaitsForTheJobAndForEverythingBeforeTheBarrier) {
    XQJOBPOOL pool;
    XQJobPool_Create(&pool, 3, 0, 0x20000, 0, nullptr, "TestWait");
    ASSERT_EQ(pool.WorkerCount, 3);
    XQJob_SetOverridePool(&pool);
    g_ran = 0;
    for (int mode : {XQJOB_WAIT_SLEEP, XQJOB_WAIT_YIELD}) {
        const int before = g_ran.load();
        EXPECT_TRUE(XQJob_RunAndWait(&SlowIncrement, nullptr, mode, nullptr));
        EXPECT_EQ(g_ran.load(), before + 1);
    }
    g_ran = 0;
    XQJOB_LIST list;
    for (int i = 0; i < 12; ++i) ASSERT_NE(XQJob_Create(&list, &SlowIncrement, nullptr, nullptr, 0, nullptr, 0, 0), nullptr);
    XQJobPool_Submit(&pool, &list, 1);
    XQJob_Barrier();
    EXPECT_EQ(g_ran.load(), 12);
    XQJob_SetOverridePool(nullptr);
    XQJobPool_Stop(&pool);
}

}  // namespace
