#include "engine/base/threads/critical_section.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

int TryEnterFromOtherThread(XQCRITICAL_SECTION* lock) {
    int result = -1;
    std::thread([&] {
        result = XQCriticalSection_TryEnter(lock);
        if (result == 1) XQCriticalSection_Leave(lock);
    }).join();
    return result;
}

int LeaveFromOtherThread(XQCRITICAL_SECTION* lock) {
    int result = -1;
    std::thread([&] { result = XQCriticalSection_Leave(lock); }).join();
    return result;
}

TEST(CriticalSection, DisabledLockIsANoOpThatReportsSuccess) {
    XQCRITICAL_SECTION lock;
    XQCriticalSection_Init(&lock, 0);
    EXPECT_EQ(XQCriticalSection_Enter(&lock), 1);
    EXPECT_EQ(XQCriticalSection_TryEnter(&lock), 1);
    EXPECT_EQ(XQCriticalSection_Leave(&lock), 1);
    EXPECT_EQ(XQCriticalSection_Leave(&lock), 1);
    EXPECT_EQ(LeaveFromOtherThread(&lock), 1);
    EXPECT_EQ(TryEnterFromOtherThread(&lock), 1);
    EXPECT_EQ(XQCriticalSection_Owner(&lock), XQCRITICAL_SECTION_NO_OWNER);
    XQCriticalSection_Destroy(&lock);
    EXPECT_EQ(lock.enabled, 0u);
}

TEST(CriticalSection, UnbalancedLeaveIsRefusedAndLockStaysUsable) {
    XQCRITICAL_SECTION lock;
    XQCriticalSection_Init(&lock, 1);
    EXPECT_EQ(XQCriticalSection_Leave(&lock), 0);
    EXPECT_EQ(XQCriticalSection_Enter(&lock), 1);
    EXPECT_EQ(lock.count, 1u);
    EXPECT_EQ(XQCriticalSection_Leave(&lock), 1);
    EXPECT_EQ(XQCriticalSection_Leave(&lock), 0);
    XQCriticalSection_Destroy(&lock);
}

TEST(CriticalSection, RecursiveHoldTracksOwnerAndCount) {
    XQCRITICAL_SECTION lock;
    XQCriticalSection_Init(&lock, 1);
    XQCriticalSection_Enter(&lock);
    XQCriticalSection_Enter(&lock);
    EXPECT_EQ(lock.count, 2u);
    EXPECT_EQ(XQCriticalSection_Leave(&lock), 1);
    EXPECT_EQ(XQCriticalSection_Owner(&lock), XQCriticalSection_CurrentThreadId());
    EXPECT_TRUE(XQCriticalSection_IsOwnedByCaller(&lock));
    EXPECT_EQ(TryEnterFromOtherThread(&lock), 0);
    // A leave by a thread that does not hold the lock changes nothing.
    EXPECT_EQ(LeaveFromOtherThread(&lock), 0);
    EXPECT_EQ(lock.count, 1u);
    EXPECT_EQ(XQCriticalSection_Leave(&lock), 1);
    EXPECT_EQ(XQCriticalSection_Owner(&lock), XQCRITICAL_SECTION_NO_OWNER);
    EXPECT_EQ(lock.count, 0u);
    EXPECT_EQ(TryEnterFromOtherThread(&lock), 1);
    XQCriticalSection_Destroy(&lock);
}

TEST(CriticalSection, DestroyByOwnerReleasesOneLevelAndSecondDestroyIsHarmless) {
    XQCRITICAL_SECTION lock;
    XQCriticalSection_Init(&lock, 1);
    XQCriticalSection_Enter(&lock);
    XQCriticalSection_Destroy(&lock);
    EXPECT_EQ(lock.enabled, 0u);
    EXPECT_EQ(XQCriticalSection_Owner(&lock), XQCRITICAL_SECTION_NO_OWNER);
    XQCriticalSection_Destroy(&lock);
    EXPECT_EQ(XQCriticalSection_Enter(&lock), 1);  // now disabled
}

TEST(CriticalSection, SpinCountReturnsPreviousValue) {
    XQCRITICAL_SECTION lock;
    XQCriticalSection_Init(&lock, 1);
    EXPECT_EQ(XQCriticalSection_SetSpinCount(&lock, 4000), 0);
    EXPECT_EQ(XQCriticalSection_SetSpinCount(&lock, 10), 4000);
    XQCriticalSection_Destroy(&lock);
}

TEST(CriticalSection, ExcludesOtherThreads) {
    XQCRITICAL_SECTION lock;
    XQCriticalSection_Init(&lock, 1);
    int64_t counter = 0;
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            XQCRITICAL_SECTION_SCOPE hold(&lock);
            ++counter;
        }
    };
    std::thread a(work), b(work), c(work);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(counter, 60000);
    XQCriticalSection_Destroy(&lock);
}

// A lock held longer than a waiter spins: the waiter sleeps and is woken by the release.
TEST(CriticalSection, WaiterSleepsUntilALongHoldEnds) {
    XQCRITICAL_SECTION lock;
    XQCriticalSection_Init(&lock, 1);
    std::atomic<int> stage{0};
    XQCriticalSection_Enter(&lock);
    std::thread waiter([&] {
        stage.store(1);
        XQCriticalSection_Enter(&lock);
        stage.store(2);
        EXPECT_EQ(XQCriticalSection_Leave(&lock), 1);
    });
    while (stage.load() == 0) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(stage.load(), 1);  // still waiting while we hold it
    EXPECT_EQ(XQCriticalSection_Leave(&lock), 1);
    waiter.join();
    EXPECT_EQ(stage.load(), 2);
    EXPECT_EQ(XQCriticalSection_TryEnter(&lock), 1);  // free again after both left
    EXPECT_EQ(XQCriticalSection_Leave(&lock), 1);
    XQCriticalSection_Destroy(&lock);
}

// The ThreadSanitizer build sees the engine's locks as locks: a thread that takes two of them in
// one order and later in the other is reported as a lock-order inversion (a potential deadlock).
// The report ends the child process that makes it.
TEST(CriticalSectionDeathTest, ThreadSanitizerReportsALockOrderInversion) {
    if (!XQ_THREAD_SANITIZER) GTEST_SKIP() << "only the ThreadSanitizer build (tsan preset) checks lock order";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            XQCRITICAL_SECTION first;
            XQCRITICAL_SECTION second;
            XQCriticalSection_Init(&first, 1);
            XQCriticalSection_Init(&second, 1);
            XQCriticalSection_Enter(&first);
            XQCriticalSection_Enter(&second);
            XQCriticalSection_Leave(&second);
            XQCriticalSection_Leave(&first);
            XQCriticalSection_Enter(&second);
            XQCriticalSection_Enter(&first);
            XQCriticalSection_Leave(&first);
            XQCriticalSection_Leave(&second);
            std::_Exit(0);
        },
        [](int) { return true; }, "lock-order-inversion");
}

}  // namespace
