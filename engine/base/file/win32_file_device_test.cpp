#include "engine/base/file/win32_file_device.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class DiskDevice : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("fc_disk_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        rootText = root.string() + "/";
        XQWin32FileDevice_Mount(&device, XQHash_Const8("DISKTEST:"), rootText.c_str());
        ASSERT_EQ(XQFILE::Get()->RegisterDevice(&device), XQFILE_SUCCESS);
    }
    void TearDown() override {
        XQFILE::UnregisterDevice(&device);
        fs::remove_all(root);
    }
    fs::path root;
    std::string rootText;
    XQWIN32FILEDEVICE device;
};

TEST(DiskPaths, RootAndRestAreJoinedAndNormalised) {
    XQWIN32FILEDEVICE device("C:/Game/");
    struct Case {
        const char* rest;
        const char* full;  // null: refused
    } cases[] = {
        {"data/../save/./a.bin", "C:/Game/save/a.bin"},
        {"a\\\\b//c\\d", "C:/Game/a/b/c/d"},
        {"./a/./b/.", "C:/Game/a/b"},
        {"a/b/../../c", "C:/Game/c"},
        {"..", nullptr},
        {"../Game/x", nullptr},
        {"a/../../x", nullptr},
        {"a/..\\..\\..", nullptr},
        {"", "C:/Game/"},
    };
    char full[512];
    for (const Case& c : cases) {
        bool ok = device.MakePath(c.rest, full, sizeof full);
        EXPECT_EQ(ok, c.full != nullptr) << c.rest;
        if (ok && c.full != nullptr) {
            EXPECT_STREQ(full, c.full) << c.rest;
        }
    }
    XQWIN32FILEDEVICE local;  // empty root: machine paths as they stand, never above "/"
    EXPECT_TRUE(local.MakePath("/tmp//x/../y", full, sizeof full));
    EXPECT_STREQ(full, "/tmp/y");
    EXPECT_FALSE(local.MakePath("/..", full, sizeof full));
    EXPECT_FALSE(local.MakePath("../x", full, sizeof full));
    EXPECT_FALSE(device.MakePath(std::string(600, 'a').c_str(), full, sizeof full));
}

TEST(DiskPaths, ValidityRulesAndLimits) {
    XQWIN32FILEDEVICE device;
    struct Case {
        const char* path;
        int valid;
    } cases[] = {
        {"C:/a/b", 1}, {"C:\\a", 1}, {"a:b", 0}, {"C:/a:b", 0}, {"C:", 0},   {"1:/a", 0}, {"", 1},      {"a b/é", 1},
        {"a*b", 0},    {"a?b", 0},   {"a|b", 0}, {"a<b", 0},    {"a\"b", 0}, {"a\tb", 0}, {"a/b.$", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(device.IsValidPath(c.path), c.valid) << c.path;
    EXPECT_EQ(device.IsValidPath(std::string(260, 'a').c_str()), 1);
    EXPECT_EQ(device.IsValidPath(std::string(261, 'a').c_str()), 0);
    EXPECT_EQ(device.GetMaxNameLength(), 260);
    EXPECT_EQ(device.GetMaxPathLength(), 260);
}

TEST(DiskPaths, ErrorTableNamesSystemErrors) {
    struct Case {
        uint32_t error;
        uint32_t result;
    } cases[] = {
        {0, XQHash_Const8("SUCCESS")},
        {2, XQHash_Const8("NOT_FOUND")},
        {3, XQHash_Const8("NOT_FOUND")},
        {1168, XQHash_Const8("NOT_FOUND")},
        {5, 0xA6A5F0A5u},
        {32, XQHash_Const8("SHARING_VIOLATION")},
        {112, XQHash_Const8("DISK_FULL")},
        {183, 0xC332799Du},
        {1460, XQHash_Const8("TIMEOUT")},
        {13001, XQHash_Const8("IPSEC_QM_POLICY_NOT_FOUND")},
        {99999, 0x12345678u},
        {15302, 0x12345678u},
    };
    for (const Case& c : cases) EXPECT_EQ(XQWin32_ErrorToResult(c.error, 0x12345678u), c.result) << c.error;
}

TEST_F(DiskDevice, FoldersFilesAndTheirOperations) {
    XQFILE* files = XQFILE::Get();
    uint32_t result = 0;
    files->CreateFolder(&result, "DISKTEST:a/b/c");  // parents first
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_TRUE(fs::is_directory(root / "a/b/c"));
    files->CreateFolder(&result, "DISKTEST:a/b/c");
    EXPECT_EQ(result, XQFILE_ALREADY_EXISTS);

    files->Save(&result, "DISKTEST:a/f.bin", "0123456789", 0, 10);
    ASSERT_EQ(result, XQFILE_SUCCESS);
    files->Truncate(&result, "DISKTEST:a/f.bin", 4);
    EXPECT_EQ(ReadAll(root / "a/f.bin"), "0123");
    uint32_t copied = 0;
    device.Copy_LowLevel(&copied, "a/f.bin", "a/g.bin");
    EXPECT_EQ(copied, XQFILE_SUCCESS);
    EXPECT_EQ(ReadAll(root / "a/g.bin"), "0123");
    files->Rename(&result, "DISKTEST:a/g.bin", "DISKTEST:a/f.bin");  // replaces in one step
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_FALSE(fs::exists(root / "a/g.bin"));

    int64_t date = XQFile_EngineTimeFromUnix(1000000000000);  // 2001-09-09
    files->SetDate(&result, 0, "DISKTEST:a/f.bin", date);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    XQFILE_INFO info;
    files->GetFileInfo(&result, &info, "DISKTEST:a/f.bin");
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(info.ModifiedTime, date);
    EXPECT_EQ(info.Size, 4u);
    EXPECT_EQ(info.Attributes, XQFILE_ATTRIBUTES_NORMAL);
    files->GetFileInfo(&result, &info, "DISKTEST:a/b");
    EXPECT_EQ(info.Attributes, XQFILE_ATTRIBUTES_NORMAL | XQFILE_ATTRIBUTES_FOLDER);

    files->Delete(&result, "DISKTEST:a/b/c");  // folders too
    EXPECT_EQ(result, XQFILE_SUCCESS);
    files->Delete(&result, "DISKTEST:a/nothing");
    EXPECT_EQ(result, XQFILE_NOT_FOUND);
    files->Save(&result, "DISKTEST:../escape.bin", "x", 0, 1);
    EXPECT_EQ(result, XQFILE_INVALID_NAME);
    EXPECT_FALSE(fs::exists(root.parent_path() / "escape.bin"));
    EXPECT_GT(device.GetTotalSpace(), 0u);
    EXPECT_GT(device.GetTotalSpace() + 1, device.GetFreeSpace());
}

TEST_F(DiskDevice, ListFolderGrowsByPowersOfTwoAndMatchesPatterns) {
    fs::create_directories(root / "many");
    for (int i = 0; i < 65; ++i) WriteAll(root / "many" / ("f" + std::to_string(i) + ".txt"), "x");
    WriteAll(root / "many" / "other.bin", "yy");
    XQFILE* files = XQFILE::Get();
    uint32_t result = 0;
    XQFILE_INFO* entries = nullptr;
    int32_t count = 0;
    files->GetFolderInfo(&result, nullptr, "DISKTEST:many", &entries, &count);
    ASSERT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(count, 66);
    XQHeap_Free(entries);
    files->GetFolderInfo(&result, nullptr, "DISKTEST:many/*.bin", &entries, &count);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(entries[0].Name, "other.bin");
    EXPECT_EQ(entries[0].Size, 2u);
    XQHeap_Free(entries);
    fs::create_directories(root / "empty");
    files->GetFolderInfo(&result, nullptr, "DISKTEST:empty", &entries, &count);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(entries, nullptr);
    EXPECT_EQ(count, 0);
    files->GetFolderInfo(&result, nullptr, "DISKTEST:", &entries, &count);
    EXPECT_EQ(result, XQFILE_NOT_FOUND);
}

TEST_F(DiskDevice, NamesResolveWithoutRegardToCase) {
    fs::create_directories(root / "Data" / "Teams");
    WriteAll(root / "Data" / "Teams" / "Roster.JSON", "{}");
    XQFILE* files = XQFILE::Get();
    uint32_t result = 0;
    void* data = nullptr;
    uint64_t size = 0;
    files->Load(&result, "DISKTEST:data/teams/roster.json", nullptr, &data, &size, 0);
    ASSERT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(size, 2u);
    XQHeap_Free(data);
    // Saving under another case replaces the existing file instead of adding a second one.
    files->Save(&result, "DISKTEST:DATA/teams/roster.json", "[]", 0, 2);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(ReadAll(root / "Data" / "Teams" / "Roster.JSON"), "[]");
    int entries = 0;
    for (const auto& e : fs::directory_iterator(root / "Data" / "Teams")) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1);
}

// A disk device that kills its own process at the n-th write, flush or rename step.
class KillingDevice : public XQWIN32FILEDEVICE {
public:
    explicit KillingDevice(const char* folder) : XQWIN32FILEDEVICE(folder) {}
    uint32_t* Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source, uint64_t position,
                             uint64_t count) override {
        // Half of the bytes reach the file before the kill at this step.
        if (Step()) {
            XQWIN32FILEDEVICE::Write_LowLevel(out, handle, source, position, count / 2);
            Kill();
        }
        return XQWIN32FILEDEVICE::Write_LowLevel(out, handle, source, position, count);
    }
    uint32_t* Close_LowLevel(uint32_t* out, XQFILEHANDLE* handle) override {
        if (Step()) Kill();
        XQWIN32FILEDEVICE::Close_LowLevel(out, handle);
        if (Step()) Kill();
        return out;
    }
    uint32_t* Rename_LowLevel(uint32_t* out, const char* from, const char* to) override {
        if (Step()) Kill();
        XQWIN32FILEDEVICE::Rename_LowLevel(out, from, to);
        if (Step()) Kill();
        return out;
    }
    uint32_t* Delete_LowLevel(uint32_t* out, const char* rest) override {
        if (Step()) Kill();
        return XQWIN32FILEDEVICE::Delete_LowLevel(out, rest);
    }
    bool Step() { return ++steps == killAt; }
    [[noreturn]] static void Kill() {
        ::kill(::getpid(), SIGKILL);
        ::_exit(3);
    }
    int steps = 0;
    int killAt = 0;
};

class DiskFullDevice : public XQWIN32FILEDEVICE {
public:
    explicit DiskFullDevice(const char* folder) : XQWIN32FILEDEVICE(folder) {}
    uint32_t* Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source, uint64_t position,
                             uint64_t count) override {
        if (!fullAtFlush) {
            // Half of the bytes fit, then the disk is full.
            XQWIN32FILEDEVICE::Write_LowLevel(out, handle, source, position, count / 2);
            *out = SetHandleError(handle, XQWin32_ErrorToResult(112, 0), 112);
            return out;
        }
        return XQWIN32FILEDEVICE::Write_LowLevel(out, handle, source, position, count);
    }
    uint32_t* Close_LowLevel(uint32_t* out, XQFILEHANDLE* handle) override {
        // The bytes were taken, but the flush finds no room for them.
        XQWIN32FILEDEVICE::Close_LowLevel(out, handle);
        if (fullAtFlush && *out == XQFILE_SUCCESS) *out = SetHandleError(handle, XQWin32_ErrorToResult(112, 0), 112);
        return out;
    }
    bool fullAtFlush = false;
};

TEST(SafeSave, AnInterruptedSaveLeavesTheOldOrTheNewBytes) {
    fs::path root = fs::temp_directory_path() / ("fc_kill_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const std::string oldBytes(5000, 'o');
    const std::string newBytes(7000, 'n');
    bool sawOld = false, sawNew = false, finished = false;
    // One run per step until a save runs to its end: every write, flush and rename is a kill point.
    int killAt = 1;
    for (; killAt <= 64 && !finished; ++killAt) {
        WriteAll(root / "save.dat", oldBytes);
        fs::remove(root / "save.dat.$");
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KillingDevice device(root.string().c_str());
            device.NameHash = XQHash_Const8("KILL:");
            device.killAt = killAt;
            XQFILE* files = XQFILE::Get();
            files->RegisterDevice(&device);
            uint32_t result = 0;
            files->Save(&result, "KILL:save.dat", newBytes.data(), 0, newBytes.size());
            XQFILE::UnregisterDevice(&device);
            ::_exit(result == XQFILE_SUCCESS ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        finished = WIFEXITED(status);
        if (finished) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
        std::string bytes = ReadAll(root / "save.dat");
        EXPECT_TRUE(bytes == oldBytes || bytes == newBytes) << "kill at step " << killAt << ": " << bytes.size();
        sawOld = sawOld || bytes == oldBytes;
        sawNew = sawNew || bytes == newBytes;
    }
    EXPECT_TRUE(finished);
    EXPECT_GE(killAt, 6);  // write, flush and close, rename: at least five kill points came before the end
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);

    // A disk that fills up midway, in the write or in the flush: the save fails and the old bytes stay.
    for (bool atFlush : {false, true}) {
        WriteAll(root / "save.dat", oldBytes);
        DiskFullDevice device(root.string().c_str());
        device.NameHash = XQHash_Const8("FULL:");
        device.fullAtFlush = atFlush;
        XQFILE* files = XQFILE::Get();
        ASSERT_EQ(files->RegisterDevice(&device), XQFILE_SUCCESS);
        uint32_t result = 0;
        files->Save(&result, "FULL:save.dat", newBytes.data(), 0, newBytes.size());
        EXPECT_EQ(result, XQHash_Const8("DISK_FULL")) << atFlush;
        XQFILE::UnregisterDevice(&device);
        EXPECT_EQ(ReadAll(root / "save.dat"), oldBytes) << atFlush;
    }
    fs::remove_all(root);
}

// Renaming onto another file system copies the bytes, replaces the target in one step and removes
// the source.
TEST(DiskMove, AcrossFileSystems) {
    fs::path here = fs::temp_directory_path() / ("fc_move_" + std::to_string(getpid()));
    fs::path there = fs::path("/dev/shm") / ("fc_move_" + std::to_string(getpid()));
    struct stat a, b;
    if (::stat(fs::temp_directory_path().c_str(), &a) != 0 || ::stat("/dev/shm", &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system";
    fs::create_directories(here);
    fs::create_directories(there);
    WriteAll(here / "a.bin", std::string(100000, 'a'));
    WriteAll(there / "b.bin", "old");
    XQWIN32FILEDEVICE device;  // machine paths as they stand
    device.NameHash = XQHash_Const8("MOVETEST:");
    XQFILE* files = XQFILE::Get();
    ASSERT_EQ(files->RegisterDevice(&device), XQFILE_SUCCESS);
    uint32_t result = 0;
    files->Rename(&result, ("MOVETEST:" + (here / "a.bin").string()).c_str(),
                  ("MOVETEST:" + (there / "b.bin").string()).c_str());
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(ReadAll(there / "b.bin"), std::string(100000, 'a'));
    EXPECT_FALSE(fs::exists(here / "a.bin"));
    int entries = 0;
    for (const auto& e : fs::directory_iterator(there)) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1);  // nothing temporary left beside the target
    // A missing source fails and leaves the target.
    files->Rename(&result, ("MOVETEST:" + (here / "a.bin").string()).c_str(),
                  ("MOVETEST:" + (there / "b.bin").string()).c_str());
    EXPECT_EQ(result, XQFILE_NOT_FOUND);
    EXPECT_EQ(fs::file_size(there / "b.bin"), 100000u);
    XQFILE::UnregisterDevice(&device);
    fs::remove_all(here);
    fs::remove_all(there);
}

TEST(GameData, TheDataFolderIsBesideTheProgramOrFromTheEnvironment) {
    const char* folder = XQFile_GameDataFolder();
    const char* environment = std::getenv("FULLCOURT_DATA");
    if (environment != nullptr && environment[0] != 0) {
        EXPECT_EQ(std::string(folder).rfind(environment, 0), 0u);
    } else {
        std::string text = folder;
        ASSERT_GE(text.size(), 5u);
        EXPECT_EQ(text.substr(text.size() - 5), "data/");
    }
    XQFILEDEVICE* game = XQFILE::Get()->FindDevice(XQFILE_GAME_DEVICE);
    ASSERT_NE(game, nullptr);
    XQFILE::ReleaseDevice(game);
}

}  // namespace
