#include "engine/gamebase/online/firstparty/first_party_file_device.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/events/event_manager.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/firstparty/first_party.h"
#include "engine/gamebase/online/firstparty/test_store_test_support.h"

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;

// A "SAVE:" device over a first-party layer of its own, registered with the file front end.
class SaveDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        uint32_t result = 0;
        layer_.Init(&result, get_global_heap(), 0x40000);
        ASSERT_EQ(result, kSuccess);
        store_ = MakeTestStore<TEST_STORE>(1, true);
        layer_.SetImplementation(&result, store_);
        ASSERT_EQ(result, kSuccess);
        files_ = XQFILE::Get();
        ASSERT_EQ(files_->RegisterDevice(&device_), kSuccess);
    }
    void TearDown() override { XQFILE::UnregisterDevice(&device_); }

    XQONLINE_FIRST_PARTY layer_{XQEVENT_MANAGER::Get(), XQSystem()};
    TEST_STORE* store_ = nullptr;
    XQFIRSTPARTYFILEDEVICE device_{&layer_};
    XQFILE* files_ = nullptr;
};

TEST_F(SaveDeviceTest, WholeFilesGoToTheCloudAndComeBack) {
    EXPECT_EQ(device_.NameHash, XQHash_Const8("SAVE:"));
    const std::string bytes = "career save\0with a zero byte";
    uint32_t result = 0;
    ASSERT_EQ(*files_->Save(&result, "SAVE:career.sav", bytes.data(), 0, bytes.size()), kSuccess);
    EXPECT_EQ(store_->Cloud["career.sav"], bytes);
    EXPECT_EQ(store_->CloudWrites, 1);  // one whole-file write, no temporary file

    void* loaded = nullptr;
    uint64_t size = 0;
    ASSERT_EQ(*files_->Load(&result, "SAVE:career.sav", get_global_heap(), &loaded, &size, 0), kSuccess);
    ASSERT_EQ(size, bytes.size());
    EXPECT_EQ(std::memcmp(loaded, bytes.data(), size), 0);
    XQHeap_Free(loaded);

    XQFILE_INFO info;
    ASSERT_EQ(*files_->GetFileInfo(&result, &info, "SAVE:career.sav"), kSuccess);
    EXPECT_EQ(info.Size, bytes.size());
    EXPECT_STREQ(info.Name, "career.sav");
    store_->Cloud["options.cfg"] = "x";
    XQFILE_INFO* entries = nullptr;
    int32_t count = 0;
    ASSERT_EQ(*files_->GetFolderInfo(&result, get_global_heap(), "SAVE:", &entries, &count), kSuccess);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(entries[1].Name, "options.cfg");
    EXPECT_EQ(entries[1].Size, 1u);
    XQHeap_Free(entries);

    EXPECT_EQ(*files_->Delete(&result, "SAVE:career.sav"), kSuccess);
    EXPECT_EQ(store_->Cloud.count("career.sav"), 0u);
    EXPECT_EQ(device_.GetTotalSpace(), 1000u);
    EXPECT_EQ(device_.GetFreeSpace(), 400u);
}

TEST_F(SaveDeviceTest, OnlyWholeSynchronousTransfersAndTheOpenModesOfTheDevice) {
    store_->Cloud["a.sav"] = "abcdef";
    uint32_t result = 0;
    XQFILEHANDLE handle;
    char buffer[8] = {};
    int token = 0;
    EXPECT_EQ(*device_.ReadFile(&result, &handle, buffer, &token, 6), XQFIRSTPARTYFILEDEVICE_ASYNCHRONOUS);
    EXPECT_EQ(*device_.WriteFile(&result, &handle, buffer, &token, 6), XQFIRSTPARTYFILEDEVICE_ASYNCHRONOUS);
    EXPECT_EQ(*device_.WriteFile(&result, &handle, nullptr, nullptr, 6), XQFIRSTPARTYFILEDEVICE_NO_DATA);
    EXPECT_EQ(*device_.ReadFile(&result, nullptr, buffer, nullptr, 6), XQFIRSTPARTYFILEDEVICE_NO_FILE);
    EXPECT_EQ(*device_.ReadFile(&result, &handle, nullptr, nullptr, 6), XQFIRSTPARTYFILEDEVICE_NO_DESTINATION);
    EXPECT_EQ(store_->CloudReads + store_->CloudWrites, 0);

    const struct {
        const char* path;
        uint32_t read, write, create;
        uint32_t answer;
    } opens[] = {
        {"SAVE:a.sav", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE, kSuccess},
        {"SAVE:missing.sav", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE, XQFIRSTPARTY_NOT_FOUND},
        {"SAVE:a.sav", XQFILE_READ, XQFILE_WRITE, XQFILE_CREATE_IF_NOT_EXIST, XQFIRSTPARTYFILEDEVICE_BAD_OPEN},
        {"SAVE:a.sav", XQFILE_NO_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE, XQFIRSTPARTYFILEDEVICE_BAD_OPEN},
        {"SAVE:b.sav", XQFILE_NO_READ, XQFILE_WRITE, XQFILE_CREATE_NEW_ALWAYS, kSuccess},
    };
    for (const auto& o : opens) {
        XQFILEHANDLE file;
        EXPECT_EQ(*files_->Open(&result, &file, o.path, o.read, o.write, o.create), o.answer) << o.path;
        if (o.answer == kSuccess && o.read == XQFILE_READ) {
            EXPECT_EQ(file.GetSize(), 6u);
        }
        if (o.answer != kSuccess) {
            EXPECT_EQ(file.OsHandle, ~0ull) << o.path;  // left unbound
        }
        file.Close();
    }

    // A read that does not start the file is refused rather than served from the file's start.
    XQFILEHANDLE file;
    ASSERT_EQ(*files_->Open(&result, &file, "SAVE:a.sav", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE), kSuccess);
    uint64_t done = 0;
    EXPECT_EQ(*file.Read(&result, buffer, 2, 3, &done, 1.0f), XQFILE_NOT_SUPPORTED);
    ASSERT_EQ(*file.Read(&result, buffer, 0, 6, &done, 1.0f), kSuccess);
    EXPECT_STREQ(buffer, "abcdef");
    file.Close();
}

TEST_F(SaveDeviceTest, ParametersOfAnotherKindAreRefused) {
    uint32_t result = 0;
    const XQFIRSTPARTYFILEDEVICE_PARAMETERS wrong{0x1234u, 0x55u};
    EXPECT_EQ(*device_.Init(&result, &wrong), XQFIRSTPARTYFILEDEVICE_INVALID_PARAMETER);
    EXPECT_EQ(*device_.Init(&result, nullptr), XQFIRSTPARTYFILEDEVICE_INVALID_PARAMETER);
    EXPECT_EQ(device_.NameHash, XQFIRSTPARTYFILEDEVICE_NAME);
    XQFIRSTPARTYFILEDEVICE other(&layer_);
    const XQFIRSTPARTYFILEDEVICE_PARAMETERS right{XQFIRSTPARTYFILEDEVICE_PARAMETERS_KIND, XQHash_Const8("CLOUD:")};
    EXPECT_EQ(*other.Init(&result, &right), kSuccess);
    EXPECT_EQ(other.NameHash, XQHash_Const8("CLOUD:"));
}

}  // namespace
