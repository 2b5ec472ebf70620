#include "engine/base/file/file_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "host/os/os.h"

namespace {

namespace fs = std::filesystem;

TEST(FileSupport, ContainedPathsStayInsideTheirDevice) {
    struct Case {
        const char* path;
        bool contained;
    } cases[] = {
        {"xqconfig.json", true},
        {"a/b/c.txt", true},
        {"a\\b.txt", true},
        {"..x/y", true},
        {"a/..b", true},
        {"./a", true},
        {"", false},
        {"..", false},
        {"../etc/passwd", false},
        {"a/../../b", false},
        {"a\\..\\b", false},
        {"/etc/passwd", false},
        {"\\server\\x", false},
        {"C:/x", false},
        {"GAME:../x", false},
        {"a/..", false},
        {"a\x01"
         "b",
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(XQFile_IsContainedPath(c.path), c.contained) << c.path;
    EXPECT_FALSE(XQFile_IsContainedPath(nullptr));
}

TEST(FileSupport, FolderDeviceSavesWholeFilesAndRefusesEscapes) {
    // One folder per process: test binaries of other checkouts may run at the same time.
    fs::path root = fs::temp_directory_path() / ("xqfile_support_test_" + std::to_string(host::ProcessId()));
    fs::remove_all(root);
    fs::create_directories(root / "inside");
    {
        XQFILE_FOLDER_DEVICE device((root / "inside").string().c_str());
        device.SetNamePrefix("TESTDEV:");
        XQFILE* files = XQFILE::Get();
        ASSERT_EQ(files->RegisterDevice(&device), XQFILE_SUCCESS);
        uint32_t result = 0;
        files->Save(&result, "TESTDEV:saved.bin", "abc", 0, 3);
        EXPECT_EQ(result, XQFILE_SUCCESS);
        EXPECT_EQ(fs::file_size(root / "inside" / "saved.bin"), 3u);
        EXPECT_FALSE(fs::exists(root / "inside" / "saved.bin.$"));

        files->Save(&result, "TESTDEV:../outside.bin", "abc", 0, 3);
        EXPECT_EQ(result, XQFILE_INVALID_NAME);
        EXPECT_FALSE(fs::exists(root / "outside.bin"));
        XQFILE_INFO info;
        files->GetFileInfo(&result, &info, "TESTDEV:../inside/saved.bin");
        EXPECT_EQ(result, XQFILE_INVALID_NAME);
        files->GetFileInfo(&result, &info, "TESTDEV:saved.bin");
        EXPECT_EQ(result, XQFILE_SUCCESS);
        EXPECT_EQ(info.Size, 3u);
        // An unknown prefix falls back to the default device only when it takes the whole path.
        files->Save(&result, "NODEVICE:x", "abc", 0, 3);
        EXPECT_EQ(result, XQFILE_NOT_FOUND);
    }
    fs::remove_all(root);
}

TEST(FileSupport, OsErrorsMapToResultCodes) {
    EXPECT_EQ(XQFile_ResultFromOSError(0), XQFILE_SUCCESS);
    // One table with the disk device's: 2 and 3 are NOT_FOUND, the rest their symbolic names.
    EXPECT_EQ(XQFile_ResultFromOSError(2), XQHash_Const8("NOT_FOUND"));
    EXPECT_EQ(XQFile_ResultFromOSError(3), XQHash_Const8("NOT_FOUND"));
    EXPECT_EQ(XQFile_ResultFromOSError(5), 0xA6A5F0A5u);
    EXPECT_EQ(XQFile_ResultFromOSError(112), XQHash_Const8("DISK_FULL"));
    EXPECT_EQ(XQFile_ResultFromOSError(99999), 0x079D6CDCu);
    EXPECT_EQ(XQFile_ResultFromOSError(12003), 0x079D6CDCu);
    EXPECT_EQ(XQFile_ResultFromOSError(12002), 0x4ECD1E13u);
    EXPECT_EQ(XQFile_ResultFromOSError(0x800C000Bu), 0x4ECD1E13u);
    EXPECT_EQ(XQFile_ResultFromOSError(12001), XQHash_Const8("ERROR_WINHTTP_OUT_OF_HANDLES"));
    EXPECT_NE(XQFile_ResultFromOSError(4), XQFile_ResultFromOSError(6));  // distinct codes
}

TEST(FileSupport, PreinitHeapIsSharedAndUsable) {
    XQHEAPINTERFACE* heap = XQFile_Preinit_GetHeap();
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(XQFile_Preinit_GetHeap(), heap);
    void* block = XQHeap_Allocate(heap, 1000, 16, 0, 0, __LINE__, 0);
    ASSERT_NE(block, nullptr);
    XQHeap_FreeIn(heap, block, 0, __LINE__);
    EXPECT_EQ(XQThread_DefaultStackSize(), 131072u);
    EXPECT_EQ(XQThread_DefaultAffinity(), -1);
}

}  // namespace
