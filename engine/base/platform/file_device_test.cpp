#include "engine/base/platform/file_device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"

namespace {

class Device : public XQFILEDEVICE {};

TEST(FileDevice, NameAndPathRules) {
    Device d;
    EXPECT_EQ(d.IsValidName("abc.txt"), 1);
    EXPECT_EQ(d.IsValidName("a b"), 0);
    EXPECT_EQ(d.IsValidName(""), 0);
    EXPECT_EQ(d.IsValidName(std::string(256, 'a').c_str()), 1);
    EXPECT_EQ(d.IsValidName(std::string(257, 'a').c_str()), 0);
    EXPECT_EQ(d.IsValidName("$x-y_z.1"), 1);
    EXPECT_EQ(d.IsValidPath("DEBUG:folder/sub\\file.dat"), 1);
    EXPECT_EQ(d.IsValidPath("folder/what?.txt"), 0);
    EXPECT_EQ(d.IsValidPath(""), 1);
}

TEST(FileDevice, TemporaryNameAndDeviceId) {
    Device d;
    char* start = nullptr;
    char* name = d.MakeTempName(nullptr, "save.dat", "dir/xyz", 4, &start);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "dir/save.dat.$");
    EXPECT_EQ(start, name + 4);
    XQHeap_Free(name);

    uint32_t result = 0;
    int32_t id = 0;
    EXPECT_EQ(*d.GetDeviceId(&id), 0);
    EXPECT_EQ(d.SetDeviceId(&result, 0), XQFILE_INVALID_DEVICE_ID);
    EXPECT_EQ(d.SetDeviceId(&result, 7), XQFILE_SUCCESS);
    EXPECT_EQ(*d.GetDeviceId(&id), 7);
}

TEST(FileDevice, DefaultsAnswerNotSupported) {
    Device d;
    XQFILE_ENTRY entry;
    entry.Name[0] = 'x';
    entry.Attributes = 0xFFFFFFFFu;
    EXPECT_EQ(d.FindFirst(&entry, "folder"), XQFILE_NOT_SUPPORTED);
    EXPECT_EQ(entry.Name[0], 0);  // the entry was cleared first
    EXPECT_EQ(entry.Attributes, 0u);
    uint32_t result = 0;
    EXPECT_EQ(*d.Open_LowLevel(&result, nullptr, "x", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE),
              XQFILE_NOT_SUPPORTED);
    EXPECT_EQ(*d.Delete_LowLevel(&result, "x"), XQFILE_NOT_SUPPORTED);
    EXPECT_EQ(*d.Rename_LowLevel(&result, "x", "y"), XQFILE_NOT_SUPPORTED);
    EXPECT_EQ(*d.Format_LowLevel(&result), XQFILE_NOT_SUPPORTED);
    EXPECT_EQ(*d.Close_LowLevel(&result, nullptr), XQFILE_SUCCESS);
}

class Callback : public XQFILEDEVICE_CALLBACK {
public:
    uint32_t OnComplete(uint32_t outcome) override {
        seen = outcome;
        return 0x12345678u;
    }
    uint32_t seen = 0;
};

TEST(FileDevice, CallOperationChecksItsArguments) {
    Device d;
    XQFILE_STREAM a, b;
    Callback callback;
    uint32_t result = 0;
    EXPECT_EQ(XQFILEDEVICE::CallOperation(nullptr, &result, &a, &b, &callback, 0, 0, 0), XQFILE_NULL);
    EXPECT_EQ(XQFILEDEVICE::CallOperation(&d, &result, nullptr, &b, &callback, 0, 0, 0), XQFILE_NO_HANDLE);
    EXPECT_EQ(XQFILEDEVICE::CallOperation(&d, &result, &a, nullptr, &callback, 0, 0, 0), XQFILE_NO_DESTINATION);
    EXPECT_EQ(XQFILEDEVICE::CallOperation(&d, &result, &a, &b, nullptr, 0, 0, 0), XQFILE_NO_CALLBACK);
    EXPECT_EQ(XQFILEDEVICE::CallOperation(&d, &result, &a, &b, &callback, 0, 0, 0), 0x12345678u);
    EXPECT_EQ(callback.seen, XQFILE_NOT_SUPPORTED);
    EXPECT_EQ(result, 0x12345678u);
}

TEST(FileDevice, EntryKinds) {
    XQFILE_ENTRY entry;
    XQPath_Init(&entry);
    uint32_t result = 0;
    XQFileEntry_SetKind(&entry, &result, XQFILE_ENTRY_FOLDER);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(entry.Attributes, 1u << 9);
    EXPECT_EQ(XQFileEntry_GetKind(&entry), XQFILE_ENTRY_FOLDER);
    XQFileEntry_SetKind(&entry, &result, XQFILE_ENTRY_FILE);
    EXPECT_EQ(entry.Attributes & (3u << 9), 0u);
    XQFileEntry_SetKind(&entry, &result, 0x12345678u);
    EXPECT_EQ(result, XQFILE_INVALID_TYPE);
}

TEST(FileDevice, PrefixLoaderReadsRelativeToItsPrefix) {
    std::string dir = "/tmp/";
    std::string name = "fc_prefix_" + std::to_string(getpid()) + ".txt";
    FILE* f = std::fopen((dir + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("data", f);
    std::fclose(f);
    XQFilePrefixLoader loader(dir.c_str());
    XQFILE_DATA data;
    uint32_t result = 0;
    EXPECT_EQ(loader.Load(&data, &result, name.c_str(), nullptr, 0), XQFILE_SUCCESS);
    EXPECT_STREQ(static_cast<char*>(data.Data), "data");
    XQHeap_Free(data.Data);
    EXPECT_EQ(loader.Load(&data, &result, "missing-file", nullptr, 0), XQFILE_NOT_FOUND);
    std::remove((dir + name).c_str());
}

TEST(FileDevice, ForwardersReachTheOpenFile) {
    std::string path = "/tmp/fc_forward_" + std::to_string(getpid()) + ".bin";
    XQFILE_STREAM file;
    uint32_t result = 0;
    uint64_t done = 0;
    char buffer[8] = {};

    // No file: every forwarder answers for the missing argument instead of following it.
    EXPECT_EQ(XQFILEDEVICE::ForwardRequest(nullptr, XQFILE_REQUEST_FLUSH, 0, 0), XQFILE_NULL);
    EXPECT_EQ(XQFILEDEVICE::ForwardTransfer(nullptr, buffer, 4, 4, &done), XQFILE_NULL);
    EXPECT_EQ(XQFILEDEVICE::GetNativeHandle(nullptr), -1);
    EXPECT_EQ(XQFILEDEVICE::CheckNativeHandle(nullptr), XQFILE_NULL);
    EXPECT_EQ(XQFILEDEVICE::CheckNativeHandle(&file), XQFILE_HAS_NATIVE_HANDLE);
    EXPECT_EQ(XQFILEDEVICE::ForwardRequest(&file, XQFILE_REQUEST_FLUSH, 0, 0), XQFILE_NOT_OPEN);

    // Write-only: the transfer takes bytes from the buffer and uses the first count.
    XQFILE::Get()->Open(&result, &file, path.c_str(), XQFILE_NO_READ, XQFILE_WRITE, XQFILE_CREATE_NEW_ALWAYS);
    ASSERT_EQ(result, XQFILE_SUCCESS);
    EXPECT_GE(XQFILEDEVICE::GetNativeHandle(&file), 0);
    EXPECT_EQ(XQFILEDEVICE::ForwardTransfer(&file, const_cast<char*>("abcdef"), 6, 2, &done), XQFILE_SUCCESS);
    EXPECT_EQ(done, 6u);
    EXPECT_EQ(XQFILEDEVICE::ForwardRequest(&file, XQFILE_REQUEST_FLUSH, 0, 0), XQFILE_SUCCESS);
    EXPECT_EQ(XQFILEDEVICE::ForwardRequest(&file, XQHash_Const8("RESIZE"), 1, 2), XQFILE_NOT_SUPPORTED);
    file.Close();

    // Read-write: the second count applies, and the transfer reads at the current position.
    XQFILE::Get()->Open(&result, &file, path.c_str(), XQFILE_READ, XQFILE_WRITE, XQFILE_CREATE_IF_NOT_EXIST);
    ASSERT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(XQFILEDEVICE::ForwardTransfer(&file, buffer, 6, 2, &done), XQFILE_SUCCESS);
    EXPECT_EQ(done, 2u);
    EXPECT_EQ(std::string(buffer, 2), "ab");
    EXPECT_EQ(XQFILEDEVICE::ForwardTransfer(&file, buffer, 6, 5, &done), XQFILE_EOF);
    EXPECT_EQ(std::string(buffer, done), "cdef");
    file.Close();
    std::remove(path.c_str());
}

}  // namespace
