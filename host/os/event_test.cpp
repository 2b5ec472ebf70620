#include "host/os/event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

TEST(HostEvent, ManualResetStaysSignalledUntilReset) {
    host::Event* e = host::Event::Create(false);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->Wait(0));
    e->Set();
    EXPECT_TRUE(e->Wait(0));
    EXPECT_TRUE(e->Wait(1000));
    e->Reset();
    EXPECT_FALSE(e->Wait(0));
    host::Event::Destroy(e);
}

TEST(HostEvent, AutoResetReleasesOneWaiter) {
    host::Event* e = host::Event::Create(true);
    ASSERT_NE(e, nullptr);
    e->Set();
    EXPECT_TRUE(e->Wait(0));
    EXPECT_FALSE(e->Wait(0));  // the signal was consumed
    host::Event::Destroy(e);
}

TEST(HostEvent, WaitTimesOutAfterRoughlyTheTimeOut) {
    host::Event* e = host::Event::Create(false);
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(e->Wait(20000));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(19));
    host::Event::Destroy(e);
}

TEST(HostEvent, SetWakesAWaiterOnAnotherThread) {
    for (bool autoReset : {false, true}) {
        host::Event* e = host::Event::Create(autoReset);
        std::atomic<int> woke{0};
        std::thread waiter([&] { woke = e->Wait(host::kWaitForever) ? 1 : 2; });
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        e->Set();
        waiter.join();
        EXPECT_EQ(woke.load(), 1);
        host::Event::Destroy(e);
    }
}

TEST(HostEvent, PulseReleasesPresentWaitersAndLeavesTheEventClear) {
    host::Event* e = host::Event::Create(false);
    e->Pulse();  // nobody waits: nothing happens
    EXPECT_FALSE(e->Wait(0));
    std::atomic<int> released{0};
    std::thread a([&] { released += e->Wait(5000000) ? 1 : 0; });
    std::thread b([&] { released += e->Wait(5000000) ? 1 : 0; });
    // Pulse until both waiters have been released (each waits at most five seconds).
    for (int i = 0; i < 2000 && released.load() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        e->Pulse();
    }
    a.join();
    b.join();
    EXPECT_EQ(released.load(), 2);
    EXPECT_FALSE(e->Wait(0));
    host::Event::Destroy(e);
}

}  // namespace
