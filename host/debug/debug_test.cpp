#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "host/debug/crash_dump.h"
#include "host/os/module.h"
#include "host/debug/symbols.h"

// Kept out of line so the symbol lookup has a function of this executable to find.
__attribute__((noinline)) int HostDebugTestMarkerFunction(int value) { return value * 3 + 1; }

namespace {

struct Found {
    uint64_t address;
    std::string path;
    uint64_t start;
    uint64_t size;
    int modules;
};

bool Visit(const char* path, uint64_t start, uint64_t size, void* user) {
    Found* found = static_cast<Found*>(user);
    ++found->modules;
    if (found->address >= start && found->address < start + size) {
        found->path = path;
        found->start = start;
        found->size = size;
    }
    return true;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HostDebug, ModulesIncludeTheExecutableUnderItsPath) {
    char exe[4096];
    ASSERT_TRUE(host::GetExecutablePath(exe, sizeof exe));
    Found found{reinterpret_cast<uint64_t>(&HostDebugTestMarkerFunction), "", 0, 0, 0};
    ASSERT_TRUE(host::EnumerateModules(Visit, &found));
    EXPECT_GT(found.modules, 1);  // the executable and at least the C library
    EXPECT_EQ(found.path, exe);
    EXPECT_GT(found.size, 0u);
    EXPECT_FALSE(host::GetExecutablePath(exe, 2));
}

TEST(HostDebug, SymbolOfOwnFunction) {
    EXPECT_EQ(HostDebugTestMarkerFunction(1), 4);
    host::SymbolInfo info;
    ASSERT_TRUE(host::LookupSymbol(reinterpret_cast<uint64_t>(&HostDebugTestMarkerFunction) + 2, &info));
    EXPECT_NE(std::string(info.function).find("HostDebugTestMarkerFunction"), std::string::npos) << info.function;
    EXPECT_EQ(info.line, 0u);
    ASSERT_TRUE(host::LookupSymbol(reinterpret_cast<uint64_t>(&::getpid), &info));
    EXPECT_NE(std::string(info.module).find("libc"), std::string::npos) << info.module;
    EXPECT_FALSE(host::LookupSymbol(16, &info));
}

TEST(HostDebug, FatalSignalWritesADumpInAChildProcess) {
    std::string path = ::testing::TempDir() + "host_debug_crash_" + std::to_string(getpid()) + ".dmp";
    std::remove(path.c_str());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);  // bounded even if something goes wrong
        if (!host::InstallCrashHandler(path.c_str(), true)) _exit(3);
        raise(SIGSEGV);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    std::string dump = ReadFile(path);
    EXPECT_EQ(dump.rfind("FULLCOURT CRASH DUMP 1\ncode: 0xb\nsignal: 11 SIGSEGV\n", 0), 0u) << dump.substr(0, 200);
    EXPECT_NE(dump.find("\nfull: 1\n"), std::string::npos);
    EXPECT_NE(dump.find("\nframe: 0x"), std::string::npos);
    EXPECT_NE(dump.find("\nmodule: 0x"), std::string::npos);
    EXPECT_NE(dump.find("\nmap: "), std::string::npos);
    EXPECT_EQ(dump.substr(dump.size() - 4), "end\n");
    std::remove(path.c_str());
}

TEST(HostDebug, DumpToAnUncreatableFileReportsTheError) {
    host::CrashInfo info{0xE0000001u, 0, 0, host::CurrentThreadId(), nullptr, 0};
    host::CrashDumpOutcome outcome = host::WriteCrashDump("/nonexistent-folder/x/dump.dmp", info, false);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.error, ENOENT);
    EXPECT_FALSE(host::InstallCrashHandler("", false));
}

}  // namespace
