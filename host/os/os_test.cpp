#include "host/os/os.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

TEST(HostOs, ThreadIdsDifferAcrossThreads) {
    uint64_t main = host::ThreadId();
    uint64_t other = 0;
    std::thread t([&] { other = host::ThreadId(); });
    t.join();
    EXPECT_NE(main, 0u);
    EXPECT_NE(other, 0u);
    EXPECT_NE(main, other);
}

TEST(HostOs, RecursiveMutexNestsAndExcludes) {
    host::RecursiveMutex m;
    m.Lock();
    m.Lock();
    bool otherGot = true;
    std::thread t([&] { otherGot = m.TryLock(); });
    t.join();
    EXPECT_FALSE(otherGot);
    m.Unlock();
    m.Unlock();
    std::thread t2([&] {
        otherGot = m.TryLock();
        if (otherGot) m.Unlock();
    });
    t2.join();
    EXPECT_TRUE(otherGot);
}

TEST(HostOs, MonotonicClockAdvancesAcrossSleep) {
    uint64_t a = host::MonotonicNanoseconds();
    host::SleepMicroseconds(2000);
    uint64_t b = host::MonotonicNanoseconds();
    EXPECT_GE(b - a, 2000000u);
    EXPECT_GT(host::WallClockNanoseconds(), 1600000000ll * 1000000000ll);
}

TEST(HostOs, EnvironmentRoundTripAndTruncation) {
    ASSERT_TRUE(host::SetEnvironment("FULLCOURT_OS_TEST", "abcdef"));
    char buf[4];
    EXPECT_EQ(host::GetEnvironment("FULLCOURT_OS_TEST", buf, sizeof(buf)), 6);
    EXPECT_STREQ(buf, "abc");
    ASSERT_TRUE(host::SetEnvironment("FULLCOURT_OS_TEST", nullptr));
    EXPECT_EQ(host::GetEnvironment("FULLCOURT_OS_TEST", buf, sizeof(buf)), -1);
    EXPECT_FALSE(host::SetEnvironment("", "x"));
}

TEST(HostOs, ProcessInformation) {
    char path[4096];
    EXPECT_GT(host::ExecutablePath(path, sizeof(path)), 0u);
    EXPECT_NE(std::strstr(path, "fc_host_os_tests"), nullptr);
    char name[256];
    EXPECT_GT(host::HostName(name, sizeof(name)), 0u);
    char lang[32];
    EXPECT_GE(host::UserLanguage(lang, sizeof(lang)), 2u);
    EXPECT_GE(host::ProcessorCount(), 1u);
}

TEST(HostOs, ReserveCommitDecommitRelease) {
    size_t page = host::PageSize();
    size_t size = page * 16;
    void* p = host::ReserveMemory(size);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(host::CommitMemory(p, page * 2));
    std::memset(p, 0xAB, page * 2);
    EXPECT_TRUE(host::DecommitMemory(p, page * 2));
    ASSERT_TRUE(host::CommitMemory(p, page));
    EXPECT_EQ(static_cast<unsigned char*>(p)[0], 0);  // decommitted pages come back zeroed
    EXPECT_TRUE(host::ReleaseMemory(p, size));
}

TEST(HostOs, CommandLineArgumentsComeOneByOne) {
    char program[4096];
    const int64_t length = host::CommandLineArgument(0, program, sizeof program);
    ASSERT_GT(length, 0);
    char executable[4096];
    ASSERT_GT(host::ExecutablePath(executable, sizeof executable), 0u);
    const char* name = std::strrchr(executable, '/');
    ASSERT_NE(name, nullptr);
    const size_t nameLength = std::strlen(name + 1);
    ASSERT_GE(static_cast<size_t>(length), nameLength);
    EXPECT_STREQ(program + length - nameLength, name + 1);  // argument 0 names this program

    char cut[4];
    EXPECT_EQ(host::CommandLineArgument(0, cut, sizeof cut), length);  // full length, text cut
    EXPECT_EQ(std::strlen(cut), 3u);
    EXPECT_EQ(host::CommandLineArgument(100000, cut, sizeof cut), -1);
    EXPECT_EQ(cut[0], 0);
    EXPECT_EQ(host::CommandLineArgument(-1, nullptr, 0), -1);
}
