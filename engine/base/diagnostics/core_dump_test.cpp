#include "engine/base/diagnostics/core_dump.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/atomic/string/name_hash.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CoreDump, RequestedDumpWithoutExceptionLandsInTheTemporaryFolder) {
    std::string folder = ::testing::TempDir() + "core_dump_" + std::to_string(getpid());
    std::string oldTemp = getenv("TEMP") != nullptr ? getenv("TEMP") : "";
    bool hadTemp = getenv("TEMP") != nullptr;
    setenv("TEMP", (folder + "/nested/deeper").c_str(), 1);
    uint32_t result = 0;
    EXPECT_EQ(XQCoreDump_Write(nullptr, &result, nullptr, nullptr, 0), XQHash_Const8("SUCCESS"));
    EXPECT_EQ(result, XQHash_Const8("SUCCESS"));
    std::string path = folder + "/nested/deeper/xqcoredump_win64_minidump.dmp";
    std::string dump = ReadFile(path);
    EXPECT_EQ(dump.rfind("FULLCOURT CRASH DUMP 1\ncode: 0xe0000001\nsignal: 0 NONE\n", 0), 0u) << dump.substr(0, 120);
    EXPECT_NE(dump.find("\nfull: 0\n"), std::string::npos);
    EXPECT_NE(dump.find("\nframe: 0x"), std::string::npos);
    EXPECT_EQ(dump.find("\nmap: "), std::string::npos);
    EXPECT_EQ(XQCoreDump_GetLastOutcome().status, 0);

    // With full memory the memory map is included; a given exception is recorded as given.
    uint64_t frames[2] = {0x1234, 0x5678};
    XQCOREDUMP_EXCEPTION crash{11, 11, 0xdead, frames, 2};
    std::string explicitPath = folder + "/explicit.dmp";
    EXPECT_EQ(XQCoreDump_Write(nullptr, &result, &crash, explicitPath.c_str(), 1), XQHash_Const8("SUCCESS"));
    dump = ReadFile(explicitPath);
    EXPECT_NE(dump.find("code: 0xb\nsignal: 11 SIGSEGV\naddress: 0xdead\n"), std::string::npos) << dump.substr(0, 200);
    EXPECT_NE(dump.find("frame: 0x1234\nframe: 0x5678\n"), std::string::npos);
    EXPECT_NE(dump.find("\nmap: "), std::string::npos);

    if (hadTemp)
        setenv("TEMP", oldTemp.c_str(), 1);
    else
        unsetenv("TEMP");
    std::remove(path.c_str());
    std::remove(explicitPath.c_str());
}

TEST(CoreDump, UncreatableFileFailsWithStatusOne) {
    // A path under a regular file cannot be created, whatever the folders.
    std::string file = ::testing::TempDir() + "core_dump_plain_" + std::to_string(getpid());
    std::ofstream(file) << "x";
    uint32_t result = 0;
    EXPECT_EQ(XQCoreDump_Write(nullptr, &result, nullptr, (file + "/dump.dmp").c_str(), 0), XQHash_Const8("FAILED"));
    EXPECT_EQ(XQCoreDump_GetLastOutcome().status, 1);
    EXPECT_NE(XQCoreDump_GetLastOutcome().error, 0);
    std::remove(file.c_str());
}

TEST(CoreDump, ExpandPath) {
    setenv("FC_CORE_TEST", "abc", 1);
    char out[64];
    EXPECT_TRUE(XQCoreDump_ExpandPath(out, sizeof out, "/x/%FC_CORE_TEST%/%FC_MISSING_VAR%y"));
    EXPECT_STREQ(out, "/x/abc/y");
    EXPECT_TRUE(XQCoreDump_ExpandPath(out, sizeof out, "/x/%open"));
    EXPECT_STREQ(out, "/x/%open");
    EXPECT_FALSE(XQCoreDump_ExpandPath(out, 8, "/a/very/long/path"));
}

TEST(CoreDump, FatalSignalInAChildWritesADump) {
    std::string path = ::testing::TempDir() + "core_dump_signal_" + std::to_string(getpid()) + ".dmp";
    std::remove(path.c_str());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(20);
        if (!XQCoreDump_InstallCrashHandler(path.c_str(), 0)) _exit(3);
        raise(SIGBUS);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGBUS);
    std::string dump = ReadFile(path);
    EXPECT_NE(dump.find("SIGBUS"), std::string::npos) << dump.substr(0, 200);
    EXPECT_EQ(dump.substr(dump.size() >= 4 ? dump.size() - 4 : 0), "end\n");
    std::remove(path.c_str());
}

}  // namespace
