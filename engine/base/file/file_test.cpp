#include "engine/base/file/file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/heap/heap.h"
#include "engine/base/system/system.h"

namespace {

std::string TempPath(const char* name) {
    return std::string("/tmp/fc_file_test_") + std::to_string(getpid()) + "_" + name;
}

TEST(File, WriteReadInfoDeleteThroughTheDefaultDevice) {
    std::string path = TempPath("a.bin");
    int handles = XQSystem()->OpenFileHandles.load();
    XQFILE* files = XQFILE::Get();
    uint32_t result = 0;
    {
        XQFILE_STREAM out;
        files->OpenByPath(&result, &out, path.c_str(), XQFILE_ACCESS_WRITE, 0, 0);
        ASSERT_EQ(result, XQFILE_SUCCESS);
        EXPECT_EQ(XQSystem()->OpenFileHandles.load(), handles + 1);
        uint64_t done = 0;
        out.Write(&result, "hello world", 0, 11, &done, 1.0f);
        EXPECT_EQ(result, XQFILE_SUCCESS);
        EXPECT_EQ(done, 11u);
    }
    EXPECT_EQ(XQSystem()->OpenFileHandles.load(), handles);

    XQFILE_INFO info;
    files->GetFileInfoByPath(&result, &info, path.c_str());
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(info.Size, 11u);

    XQFILE_STREAM in;
    files->OpenByPath(&result, &in, path.c_str(), XQFILE_ACCESS_READ, 5, 3);
    ASSERT_EQ(result, XQFILE_SUCCESS);
    char buffer[16] = {};
    uint64_t done = 0;
    in.Read(&result, buffer, 6, 5, &done, 1.0f);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_STREQ(buffer, "world");
    in.Read(&result, buffer, 6, 10, &done, 1.0f);  // past the end
    EXPECT_EQ(result, XQFILE_EOF);
    EXPECT_EQ(done, 5u);
    in.Write(&result, "x", 0, 1, nullptr, 1.0f);
    EXPECT_EQ(result, XQFILE_READ_ONLY);
    in.Close();

    XQFILE_DATA data;
    XQFILE::LoadByPath(&result, &data, path.c_str(), nullptr, 0, -1);
    ASSERT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(data.Size, 11u);
    EXPECT_STREQ(static_cast<char*>(data.Data), "hello world");
    XQHeap_Free(data.Data);
    XQFILE::LoadByPath(&result, &data, path.c_str(), nullptr, 0, 4);
    EXPECT_EQ(result, XQFILE_TOO_LARGE);
    EXPECT_EQ(data.Data, nullptr);

    files->DeleteByPath(&result, path.c_str());
    EXPECT_EQ(result, XQFILE_SUCCESS);
    files->GetFileInfoByPath(&result, &info, path.c_str());
    EXPECT_EQ(result, XQFILE_NOT_FOUND);
}

class MemoryDevice : public XQFILEDEVICE {
public:
    uint32_t GetFileInfo(XQFILE_INFO* info, const char* path) override {
        lastPath = path;
        info->Size = 42;
        return XQFILE_SUCCESS;
    }
    std::string lastPath;
};

TEST(File, DevicePrefixesSelectTheDevice) {
    XQFILE* files = XQFILE::Get();
    uint32_t result = 0;
    XQFILE_INFO info;
    {
        MemoryDevice device;
        files->RegisterDevice(&device, "MEM");
        files->GetFileInfoByPath(&result, &info, "MEM:folder/file.txt");
        EXPECT_EQ(result, XQFILE_SUCCESS);
        EXPECT_EQ(device.lastPath, "folder/file.txt");
        files->DeleteByPath(&result, "MEM:folder/file.txt");
        EXPECT_EQ(result, XQFILE_NOT_SUPPORTED);  // the base's default answer
    }
    // The device unregistered itself when destroyed.
    files->GetFileInfoByPath(&result, &info, "MEM:folder/file.txt");
    EXPECT_EQ(result, XQFILE_NO_DEVICE);
}

void StartInFreshProcess() {
    namespace fs = std::filesystem;
    fs::path root = TempPath("start");
    fs::remove_all(root);
    fs::create_directories(root);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    static std::string temp = (root / "").string();
    XQSystem()->TempDirectory = temp.c_str();
    XQSystem()->OperatingEnvironment = 0;

    std::vector<XQFILE*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = XQFILE::Get(); });
    for (std::thread& t : threads) t.join();
    XQFILE* files = XQFILE::Get();
    auto fail = [](const char* what) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    };
    for (XQFILE* f : seen)
        if (f != files) fail("threads saw different managers");

    const char* rest = nullptr;
    XQFILEDEVICE* native = files->FindDevice("plain.txt", &rest);
    XQFILEDEVICE* devices[3] = {};
    const char* paths[3] = {"PLS:probe.txt", "TMP:probe.txt", "DEBUG:probe.txt"};
    for (int i = 0; i < 3; ++i) {
        devices[i] = files->FindDevice(paths[i], &rest);
        if (devices[i] == nullptr || devices[i] == native) fail(paths[i]);
        if (std::strcmp(rest, "probe.txt") != 0) fail("prefix not removed");
        uint32_t result = 0;
        XQFILE_STREAM out;
        files->OpenByPath(&result, &out, paths[i], XQFILE_ACCESS_WRITE, 0, 0);
        if (result != XQFILE_SUCCESS) fail("cannot write through a started device");
    }
    if (!fs::exists(root / "data" / "fullcourt" / "PLS" / "probe.txt")) fail("PLS: folder");
    if (!fs::exists(root / "fullcourt" / "probe.txt")) fail("TMP: folder");

    // Each device was registered once: after unregistering it its prefix is gone, and
    // later uses of the manager do not bring it back.
    for (int i = 0; i < 3; ++i) XQFILE::UnregisterDevice(devices[i]);
    for (const char* path : paths)
        if (XQFILE::Get()->FindDevice(path, &rest) != nullptr) fail("device registered twice");
    fs::remove_all(root);
    std::exit(0);
}

// Runs in a process of its own so that the manager is fresh: the first uses, made from several
// threads at once, bring up "PLS:", "TMP:" and "DEBUG:" exactly once.
TEST(File, FirstUseBringsUpTheStorageDevicesOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartInFreshProcess(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
