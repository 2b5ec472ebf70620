#include "host/os/thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cstring>

#include "host/os/os.h"

namespace {

struct Probe {
    std::atomic<uint64_t> id{0};
    char name[16] = {};
    uint64_t affinity = 0;
    bool current = false;
    host::NativeThread* self = nullptr;
};

TEST(HostThread, StartsJoinsAndReportsItsId) {
    static Probe probe;
    uint64_t id = 0;
    host::NativeThread* t = host::StartThread(
        [](void* p) -> uint32_t {
            auto* probe = static_cast<Probe*>(p);
            probe->id = host::ThreadId();
            host::SetCurrentThreadName("AVeryLongThreadNameIndeed");
            pthread_getname_np(pthread_self(), probe->name, sizeof(probe->name));
            return 42;
        },
        &probe, 64 * 1024, &id);
    ASSERT_NE(t, nullptr);
    uint32_t code = 0;
    EXPECT_TRUE(host::JoinThread(t, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(id, probe.id.load());
    EXPECT_STREQ(probe.name, "AVeryLongThread");  // the kernel keeps 15 bytes
    code = 0;
    EXPECT_TRUE(host::JoinThread(t, &code));  // joining again returns the stored code
    EXPECT_EQ(code, 42u);
    EXPECT_FALSE(host::IsCurrentThread(t));
    host::CloseThread(t);
}

TEST(HostThread, AffinityIsLimitedToTheProcessMask) {
    uint64_t process = host::ProcessAffinityMask();
    ASSERT_NE(process, 0u);
    uint64_t lowest = process & (~process + 1);
    static uint64_t seen[2];
    static uint64_t want;
    want = lowest;
    host::NativeThread* t = host::StartThread(
        [](void*) -> uint32_t {
            seen[0] = host::SetCurrentThreadAffinity(want) ? 1 : 0;
            seen[1] = host::CurrentThreadAffinity();
            return host::SetCurrentThreadAffinity(0) ? 1 : 0;  // no processor at all is refused
        },
        nullptr, 0, nullptr);
    ASSERT_NE(t, nullptr);
    uint32_t code = 7;
    host::JoinThread(t, &code);
    host::CloseThread(t);
    EXPECT_EQ(seen[0], 1u);
    EXPECT_EQ(seen[1], lowest);
    EXPECT_EQ(code, 0u);
}

TEST(HostThread, LoweringPriorityIsAllowed) {
    host::NativeThread* t = host::StartThread(
        [](void*) -> uint32_t { return host::SetCurrentThreadPriority(-2) && host::CurrentThreadPriority() == -2; },
        nullptr, 0, nullptr);
    ASSERT_NE(t, nullptr);
    uint32_t code = 0;
    host::JoinThread(t, &code);
    host::CloseThread(t);
    EXPECT_EQ(code, 1u);
}

}  // namespace
