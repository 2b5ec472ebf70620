#include "engine/base/file/file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/diagnostics/log.h"
#include "engine/base/diagnostics/message_manager.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/file/file_support.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/system.h"

namespace {

namespace fs = std::filesystem;
constexpr float kNoLimit = 3.402823466e38f;

// A device in memory that records what reaches it and can be told to fail.
class MemoryDevice : public XQFILEDEVICE {
public:
    explicit MemoryDevice(const char* prefix) { SetNamePrefix(prefix); }
    ~MemoryDevice() override { XQFILE::UnregisterDevice(this); }

    bool IsFormatted() override { return formatted; }
    bool RenameReplacesTarget() const override { return renameReplaces; }
    uint32_t* Format_LowLevel(uint32_t* out) override {
        files.clear();
        formatted = true;
        return *out = XQFILE_SUCCESS, out;
    }
    uint32_t* GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest) override {
        XQPath_Init(info);
        auto it = files.find(rest);
        if (it == files.end()) return *out = XQFILE_NOT_FOUND, out;
        info->Size = it->second.size();
        return *out = XQFILE_SUCCESS, out;
    }
    uint32_t* Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest, uint32_t, uint32_t,
                            uint32_t create) override {
        opened.push_back(rest);
        auto it = files.find(rest);
        if (it == files.end() && create == XQFILE_NO_CREATE)
            return *out = SetHandleError(handle, XQFILE_NOT_FOUND, 2), out;
        if (!FolderExists(rest)) return *out = SetHandleError(handle, XQFILE_NOT_FOUND, 3), out;
        if (create == XQFILE_CREATE_NEW_ALWAYS) files[rest].clear();
        std::vector<uint8_t>& bytes = files[rest];
        names[handle] = rest;
        SetHandleState(handle, 1, 0, static_cast<int64_t>(bytes.size()));
        return *out = XQFILE_SUCCESS, out;
    }
    uint32_t* Close_LowLevel(uint32_t* out, XQFILEHANDLE* handle) override {
        names.erase(handle);
        return *out = XQFILE_SUCCESS, out;
    }
    uint32_t* Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* to, uint64_t position, uint64_t count) override {
        std::vector<uint8_t>& bytes = files[names[handle]];
        reads.push_back({position, count});
        if (position + count > bytes.size()) return *out = SetHandleError(handle, 0xC1B5E1D4u, 38), out;
        std::memcpy(to, bytes.data() + position, count);
        return *out = XQFILE_SUCCESS, out;
    }
    uint32_t* Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* from, uint64_t position,
                             uint64_t count) override {
        writes.push_back({position, count});
        if (failWrites) return *out = SetHandleError(handle, XQFILE_DISK_FULL, 112), out;
        std::vector<uint8_t>& bytes = files[names[handle]];
        if (bytes.size() < position + count) bytes.resize(position + count);
        std::memcpy(bytes.data() + position, from, count);
        return *out = XQFILE_SUCCESS, out;
    }
    uint32_t* Delete_LowLevel(uint32_t* out, const char* rest) override {
        deleted.push_back(rest);
        return *out = files.erase(rest) != 0 ? XQFILE_SUCCESS : XQFILE_NOT_FOUND, out;
    }
    uint32_t* CreateFolder_LowLevel(uint32_t* out, const char* rest) override {
        if (!FolderExists(rest)) return *out = XQFILE_NOT_FOUND, out;
        return *out = folders.insert(rest).second ? XQFILE_SUCCESS : XQFILE_ALREADY_EXISTS, out;
    }
    uint32_t* Rename_LowLevel(uint32_t* out, const char* from, const char* to) override {
        ++renames;
        if (failRenames > 0) {
            --failRenames;
            return *out = 0x29623805u, out;
        }
        if (files.count(from) == 0 || !FolderExists(to)) return *out = XQFILE_NOT_FOUND, out;
        if (files.count(to) != 0 && !renameReplaces) return *out = XQFILE_ALREADY_EXISTS, out;
        files[to] = files[from];
        files.erase(from);
        return *out = XQFILE_SUCCESS, out;
    }

    bool FolderExists(const std::string& path) const {
        size_t slash = path.find_last_of('/');
        return slash == std::string::npos || folders.count(path.substr(0, slash)) != 0;
    }
    std::string Text(const char* name) const {
        auto it = files.find(name);
        return it == files.end() ? "<none>" : std::string(it->second.begin(), it->second.end());
    }

    std::map<std::string, std::vector<uint8_t>> files;
    std::set<std::string> folders;
    std::map<XQFILEHANDLE*, std::string> names;
    std::vector<std::pair<uint64_t, uint64_t>> writes, reads;
    std::vector<std::string> opened, deleted;
    bool formatted = true;
    bool renameReplaces = false;
    bool failWrites = false;
    int failRenames = 0;
    int renames = 0;
};

class Recorder : public XQFILE_LISTENER {
public:
    void OnFileEvent(uint32_t event, const XQFIELDLIST* fields) override {
        events.push_back(event);
        if (event == XQHash_Const8("Open")) {
            const char* name = fields->GetString8(XQHash_Const8("Filename"));
            const char* real = fields->GetString8(XQHash_Const8("RealFilename"));
            filename = name != nullptr ? name : "";
            realFilename = real != nullptr ? real : "";
        }
        uint32_t result = 0;
        fields->GetStringCrc(&result, XQHash_Const8("RESULT"));
        fields->GetStringCrc(&device, XQHash_Const8("DeviceName"));
        results[event] = result;
    }
    std::vector<uint32_t> events;
    std::string filename, realFilename;
    std::map<uint32_t, uint32_t> results;  // the last result of each event
    uint32_t device = 0;
};

// Each test gets its own "MEM:" device.
class FileFront : public ::testing::Test {
protected:
    void SetUp() override {
        files = XQFILE::Get();
        ASSERT_EQ(files->RegisterDevice(&mem), XQFILE_SUCCESS);
    }
    void TearDown() override { XQFILE::UnregisterDevice(&mem); }
    void Open(XQFILEHANDLE* h, const char* path, uint32_t read, uint32_t write, uint32_t create,
              uint32_t expect = XQFILE_SUCCESS) {
        uint32_t result = 0;
        files->Open(&result, h, path, read, write, create);
        EXPECT_EQ(result, expect) << path;
    }
    XQFILE* files = nullptr;
    MemoryDevice mem{"MEM:"};
};

TEST_F(FileFront, PathsFindTheirDeviceByTheExactHashOfThePrefix) {
    EXPECT_EQ(XQHash_Const8("MEM:"), mem.NameHash);
    struct Case {
        const char* path;
        uint32_t device;  // 0: no device
        const char* rest;
    } cases[] = {
        {"MEM:a/b.json", mem.NameHash, "a/b.json"},
        {"MEM:", mem.NameHash, ""},
        {"mem:a", 0, nullptr},  // case-sensitive; the disk device refuses the colon
        {"plain.txt", XQFILE_LOCAL_DEVICE, "plain.txt"},
        {":start", XQFILE_LOCAL_DEVICE, ":start"},
        {"C:/x/y", XQFILE_LOCAL_DEVICE, "C:/x/y"},  // no such device: the default takes a drive path
        {"C:x", 0, nullptr},
    };
    for (const Case& c : cases) {
        const char* rest = nullptr;
        XQFILEDEVICE* device = files->FindDeviceForPath(0, c.path, &rest);
        uint32_t name = 0;
        if (device != nullptr) device->GetName(&name);
        EXPECT_EQ(name, c.device) << c.path;
        if (c.rest != nullptr && device != nullptr) {
            EXPECT_STREQ(rest, c.rest) << c.path;
        }
        XQFILE::ReleaseDevice(device);
    }
    // A given hash wins over the prefix; the rest loses the prefix only when it names that device.
    const char* rest = nullptr;
    XQFILEDEVICE* device = files->FindDeviceForPath(mem.NameHash, "OTHER:x", &rest);
    EXPECT_EQ(device, &mem);
    EXPECT_STREQ(rest, "OTHER:x");
    XQFILE::ReleaseDevice(device);
    EXPECT_EQ(files->ParseDevicePrefix("MEM:q", &rest), mem.NameHash);
    EXPECT_STREQ(rest, "q");
}

TEST_F(FileFront, DefaultDeviceWithBaseRulesRefusesForeignPrefixes) {
    uint32_t saved = files->GetDefaultDevice();
    files->SetDefaultDevice(mem.NameHash);
    const char* rest = nullptr;
    EXPECT_EQ(files->FindDeviceForPath(0, "%NOPE:x", &rest), nullptr);  // '%' fails the base rules
    XQFILEDEVICE* device = files->FindDeviceForPath(0, "NOPE:x", &rest);
    EXPECT_EQ(device, &mem);
    EXPECT_STREQ(rest, "NOPE:x");
    XQFILE::ReleaseDevice(device);
    files->SetDefaultDevice(saved);
}

TEST_F(FileFront, RegistrationRefusesLinkedUnnamedAndDuplicateDevices) {
    EXPECT_EQ(files->RegisterDevice(&mem), XQFILE_IN_USE);
    MemoryDevice twin("MEM:");
    EXPECT_EQ(files->RegisterDevice(&twin), XQFILE_ALREADY_REGISTERED);
    MemoryDevice unnamed("");
    unnamed.NameHash = 0;
    EXPECT_EQ(files->RegisterDevice(&unnamed), XQFILE_UNNAMED_DEVICE);
    EXPECT_TRUE(files->IsDeviceRegistered(mem.NameHash));
    uint32_t result = 0;
    files->UnregisterDeviceByName(&result, XQHash_Const8("NONE:"));
    EXPECT_EQ(result, XQFILE_NOT_FOUND);
}

TEST_F(FileFront, UnregisterWaitsForOpenHandles) {
    mem.files["f"] = {1, 2, 3};
    XQFILEHANDLE h;
    Open(&h, "MEM:f", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    std::atomic<bool> done{false};
    std::thread t([&] {
        XQFILE::UnregisterDevice(&mem);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(done.load());
    h.Close();
    t.join();
    EXPECT_TRUE(done.load());
    EXPECT_FALSE(files->IsDeviceRegistered(mem.NameHash));
}

TEST_F(FileFront, OpenFailuresAreRecordedOnTheHandle) {
    XQFILEHANDLE h;
    Open(&h, "MEM:", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE, XQFILE_INVALID_NAME);
    EXPECT_FALSE(h.IsOpen());
    EXPECT_EQ(h.FirstResult, XQFILE_INVALID_NAME);
    Open(&h, "MEM:missing", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE, XQFILE_NOT_FOUND);
    EXPECT_TRUE(h.IsOpen());  // stays attached so that close gives the device back
    uint32_t result = 0;
    h.Close(&result);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    files->Open(&result, &h, nullptr, XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    EXPECT_EQ(result, XQFILE_NO_PATH);
    files->Open(&result, nullptr, "MEM:x", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    EXPECT_EQ(result, XQFILE_NO_HANDLE);
    mem.files["f"] = {1};
    Open(&h, "MEM:f", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    Open(&h, "MEM:f", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE, XQFILE_ALREADY_OPEN);
}

TEST_F(FileFront, HandleErrorsModesAndTheEndOfFile) {
    mem.files["f"] = std::vector<uint8_t>(100, 7);
    XQFILEHANDLE h;
    Open(&h, "MEM:f", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    uint32_t result = 0;
    uint64_t done = 99;
    char buffer[16];
    h.Read(&result, buffer, 90, 5, &done, kNoLimit);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(h.GetPosition(), 95u);
    h.Read(&result, buffer, 95, 10, &done, kNoLimit);  // past the end: nothing read, nothing recorded
    EXPECT_EQ(result, XQFILE_EOF);
    EXPECT_EQ(done, 0u);
    EXPECT_EQ(h.GetPosition(), 95u);
    EXPECT_EQ(h.FirstResult, 0u);
    EXPECT_EQ(h.LastResult, 0u);
    h.Read(&result, buffer, ~0ull - 2, 10, &done, kNoLimit);  // overflowing range
    EXPECT_EQ(result, XQFILE_EOF);
    h.Write(&result, "x", 0, 1, &done, kNoLimit);
    EXPECT_EQ(result, XQFILE_INVALID_MODE);
    EXPECT_EQ(h.FirstResult, XQFILE_INVALID_MODE);
    EXPECT_EQ(h.LastResult, XQFILE_INVALID_MODE);
    h.Close(&result);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    XQFILEHANDLE fresh;
    fresh.Close(&result);
    EXPECT_EQ(result, XQFILE_NO_MANAGER);
    XQFILEHANDLE twice;
    Open(&twice, "MEM:f", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    twice.Close(&result);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    twice.Manager = files;  // a detached handle that keeps its manager, as one with a lock does
    twice.Close(&result);
    EXPECT_EQ(result, XQFILE_ALREADY_CLOSED);
    twice.Manager = nullptr;
}

TEST_F(FileFront, SafeSaveWritesTheTemporaryFileAndRenamesItOnClose) {
    mem.files["a.bin"] = {'o', 'l', 'd'};
    mem.renameReplaces = true;
    XQFILEHANDLE h;
    Open(&h, "MEM:a.bin", XQFILE_NO_READ, XQFILE_WRITE, XQFILE_CREATE_NEW_ALWAYS);
    EXPECT_EQ(mem.opened.back(), "a.bin.$");
    EXPECT_EQ(mem.Text("a.bin"), "old");  // the target stays until the new file is complete
    uint32_t result = 0;
    h.Write(&result, "new!", 0, 4, nullptr, kNoLimit);
    h.Close(&result);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(mem.Text("a.bin"), "new!");
    EXPECT_EQ(mem.files.count("a.bin.$"), 0u);
    EXPECT_TRUE(mem.deleted.empty());  // the rename replaced the target in one step

    // A failed write leaves the temporary file and the old target, and close reports the error.
    mem.failWrites = true;
    Open(&h, "MEM:a.bin", XQFILE_NO_READ, XQFILE_WRITE, XQFILE_CREATE_NEW_ALWAYS);
    h.Write(&result, "xx", 0, 2, nullptr, kNoLimit);
    EXPECT_EQ(result, XQFILE_DISK_FULL);
    h.Close(&result);
    EXPECT_EQ(result, XQFILE_DISK_FULL);
    EXPECT_EQ(mem.Text("a.bin"), "new!");
    EXPECT_EQ(mem.files.count("a.bin.$"), 1u);
    mem.failWrites = false;

    // A stale temporary file is started afresh.
    mem.files["a.bin.$"] = std::vector<uint8_t>(10, 'z');
    files->Save(&result, "MEM:a.bin", "ab", 0, 2);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(mem.Text("a.bin"), "ab");
}

TEST_F(FileFront, CreateIfNotExistWritesInPlaceOnlyWhenTheFileExists) {
    XQFILEHANDLE h;
    uint32_t result = 0;
    Open(&h, "MEM:new.bin", XQFILE_NO_READ, XQFILE_WRITE, XQFILE_CREATE_IF_NOT_EXIST);
    EXPECT_EQ(mem.opened.back(), "new.bin.$");
    h.Write(&result, "abc", 0, 3, nullptr, kNoLimit);
    h.Close(&result);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(mem.Text("new.bin"), "abc");
    Open(&h, "MEM:new.bin", XQFILE_READ, XQFILE_WRITE, XQFILE_CREATE_IF_NOT_EXIST);
    EXPECT_EQ(mem.opened.back(), "new.bin");
    h.Write(&result, "X", 1, 1, nullptr, kNoLimit);
    h.Close(&result);
    EXPECT_EQ(mem.Text("new.bin"), "aXc");
}

TEST_F(FileFront, LentBufferMergesAdjacentWritesAndServesReads) {
    XQFILEHANDLE h;
    uint8_t buffer[4];
    Open(&h, "MEM:b", XQFILE_READ, XQFILE_WRITE, XQFILE_CREATE_IF_NOT_EXIST);
    h.LendBuffer(buffer, sizeof buffer);
    uint32_t result = 0;
    h.Write(&result, "ab", 0, 2, nullptr, kNoLimit);
    h.Write(&result, "cd", 2, 2, nullptr, kNoLimit);
    EXPECT_TRUE(mem.writes.empty());
    h.Flush(&result, kNoLimit);
    ASSERT_EQ(mem.writes.size(), 1u);
    EXPECT_EQ(mem.writes[0], (std::pair<uint64_t, uint64_t>{0, 4}));
    h.Write(&result, "e", 0, 1, nullptr, kNoLimit);
    h.Write(&result, "f", 10, 1, nullptr, kNoLimit);  // not adjacent: the pending byte goes first
    ASSERT_EQ(mem.writes.size(), 2u);
    EXPECT_EQ(mem.writes[1], (std::pair<uint64_t, uint64_t>{0, 1}));
    h.Write(&result, "0123456789", 11, 10, nullptr, kNoLimit);  // larger than the buffer: straight through
    EXPECT_EQ(h.GetSize(), 21u);
    char text[21] = {};
    h.Read(&result, text, 0, 4, nullptr, kNoLimit);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(std::string(text, 4), "ebcd");
    h.Close(&result);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(mem.Text("b").size(), 21u);
    EXPECT_EQ(mem.Text("b").substr(10), "f0123456789");

    // Reads near the end fill the buffer with the file's last bytes.
    Open(&h, "MEM:b", XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    h.LendBuffer(buffer, sizeof buffer);
    mem.reads.clear();
    h.Read(&result, text, 18, 1, nullptr, kNoLimit);
    ASSERT_EQ(mem.reads.size(), 1u);
    EXPECT_EQ(mem.reads[0], (std::pair<uint64_t, uint64_t>{17, 4}));
    h.Read(&result, text, 19, 2, nullptr, kNoLimit);
    EXPECT_EQ(mem.reads.size(), 1u);
    EXPECT_EQ(std::string(text, 2), "89");
}

TEST_F(FileFront, RenameRetriesAfterCreatingFoldersOrDeletingTheTarget) {
    uint32_t result = 0;
    mem.files["a"] = {'1'};
    files->Rename(&result, "MEM:a", "MEM:sub/b");
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(mem.Text("sub/b"), "1");
    mem.files["c"] = {'2'};
    files->Rename(&result, "MEM:c", "MEM:sub/b");  // a device that cannot replace: target deleted
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(mem.Text("sub/b"), "2");
    // A device whose rename replaces never loses the target to a failing retry.
    mem.renameReplaces = true;
    mem.failRenames = 2;
    mem.files["d"] = {'3'};
    files->Rename(&result, "MEM:d", "MEM:sub/b");
    EXPECT_EQ(result, 0x29623805u);
    EXPECT_EQ(mem.Text("sub/b"), "2");
    files->Rename(&result, "MEM:d", "LOCAL:/tmp/x");
    EXPECT_EQ(result, XQFILE_RENAME_BETWEEN_DEVICES_NOT_SUPPORTED);
}

TEST_F(FileFront, LoadFormsAndFormat) {
    mem.files["ten"] = std::vector<uint8_t>({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'});
    uint32_t result = 0;
    void* data = nullptr;
    uint64_t size = 0;
    files->Load(&result, "MEM:ten", nullptr, &data, &size, 1);
    ASSERT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(size, 11u);
    EXPECT_EQ(static_cast<char*>(data)[10], 0);
    XQHeap_Free(data);
    XQSTRING grow(get_global_heap(), 0, 1, true, 0, __LINE__);
    grow.Append8("x:", 2);
    files->Load(&result, "MEM:ten", &grow, 7, 100);  // at most the file's size, from the offset
    EXPECT_EQ(result, XQFILE_EOF);
    files->Load(&result, "MEM:ten", &grow, 6, 4);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_STREQ(grow.GetText8(), "x:6789");
    char exact[3] = {};
    files->Load(&result, "MEM:ten", exact, 2, 3);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(std::string(exact, 3), "234");
    files->Load(&result, "MEM:ten", exact, 9, 3);
    EXPECT_EQ(result, XQFILE_EOF);

    mem.formatted = false;
    files->Load(&result, "MEM:ten", nullptr, &data, &size, 0);
    EXPECT_EQ(result, XQFILE_NOT_FORMATTED);
    files->Format(&result, mem.NameHash);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_TRUE(mem.formatted);
    EXPECT_TRUE(mem.files.empty());
}

TEST_F(FileFront, ListenersHearEveryOperationWithItsFields) {
    Recorder recorder;
    files->AddListener(&recorder);
    uint32_t result = 0;
    files->Save(&result, "MEM:s.bin", "x", 0, 1);
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events[0], XQHash_Const8("Open"));
    EXPECT_EQ(recorder.filename, "MEM:s.bin.$");
    EXPECT_EQ(recorder.realFilename, "MEM:s.bin");
    EXPECT_EQ(recorder.events.back(), XQHash_Const8("Rename"));
    EXPECT_EQ(recorder.device, mem.NameHash);
    files->Delete(&result, "MEM:nothing");
    EXPECT_EQ(recorder.results[XQHash_Const8("Delete")], XQFILE_NOT_FOUND);
    files->SetFlags(&result, 0, "MEM:s.bin", 3);
    // The attribute setters share one event.
    EXPECT_EQ(recorder.results[XQHash_Const8("SetDate")], XQFILE_NOT_SUPPORTED);
    files->RemoveListener(&recorder);
}

// Collects the lines of the "XQFILE" channel as "function|message".
class FileLines : public XQDEBUGMESSAGE_LINE_OBSERVER {
public:
    uint32_t* ObserveLine(uint32_t* result, const char* line, uint64_t length) override {
        std::string text(line, length);
        std::vector<std::string> fields;
        for (size_t at = 0;;) {
            size_t next = text.find("@@", at);
            fields.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
            if (next == std::string::npos) break;
            at = next + 2;
        }
        if (fields.size() == 9 && fields[7] == "XQFILE") {
            std::lock_guard<std::mutex> hold(mutex);
            lines.push_back(fields[5] + "|" + fields[8]);
        }
        *result = XQHash_Const8("SUCCESS");
        return result;
    }
    std::vector<std::string> Take() {
        XQLog_Flush();
        std::lock_guard<std::mutex> hold(mutex);
        return std::move(lines);
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

// Compares a line with a pattern in which '#' stands for a hash argument: its text when the string
// table knows it, else the tagged hex digits "<crc>0123abcd</crc>".
bool LineMatches(const std::string& pattern, const std::string& line, size_t p = 0, size_t at = 0) {
    for (; p < pattern.size() && pattern[p] != '#'; ++p, ++at)
        if (at >= line.size() || line[at] != pattern[p]) return false;
    if (p == pattern.size()) return at == line.size();
    if (line.compare(at, 5, "<crc>") == 0 && line.size() >= at + 19 && line.compare(at + 13, 6, "</crc>") == 0) {
        bool hex = true;
        for (size_t i = at + 5; i < at + 13; ++i) hex = hex && std::isxdigit(static_cast<unsigned char>(line[i]));
        if (hex && LineMatches(pattern, line, p + 1, at + 19)) return true;
    }
    for (size_t end = at; end < line.size(); ++end) {
        unsigned char c = static_cast<unsigned char>(line[end]);
        if (!std::isupper(c) && !std::isdigit(c) && c != '_' && c != ':') break;
        if (LineMatches(pattern, line, p + 1, end + 1)) return true;
    }
    return false;
}

TEST_F(FileFront, FailureAndTraceLinesOnTheFileChannel) {
    XQDEBUGMESSAGE_GLOBAL* manager = XQDEBUGMESSAGE_GLOBAL::Get();
    ASSERT_NE(manager, nullptr);
    FileLines observer;
    manager->AddLineObserver(&observer);
    observer.Take();
    const std::string h = "#";
    struct Case {
        std::function<void()> run;
        std::vector<std::string> expected;  // "function|message" patterns, in order
    } cases[] = {
        // Missing files are no failure for Delete and GetFileInfo.
        {[&] {
             uint32_t r = 0;
             files->Delete(&r, "MEM:nothing");
             XQFILE_INFO info;
             files->GetFileInfo(&r, &info, "MEM:nothing");
         },
         {}},
        {[&] {
             uint32_t r = 0;
             mem.failRenames = 2;
             mem.files["d"] = {'3'};
             files->Rename(&r, "MEM:d", "MEM:e");
         },
         {"XQFILE::Rename|FAILED:" + h + ":" + h + " MEM:d MEM:e\n"}},
        {[&] {
             uint32_t r = 0;
             files->Rename(&r, "MEM:d", "LOCAL:/tmp/x");
         },
         {"XQFILE::Rename|RENAME_BETWEEN_DEVICES_NOT_SUPPORTED:" + h + " MEM:d LOCAL:/tmp/x\n"}},
        {[&] {
             uint32_t r = 0;
             mem.failWrites = true;
             files->Save(&r, "MEM:w.bin", "abc", 0, 3);
             mem.failWrites = false;
         },
         {"XQFILE::Write_LowLevel|FAILED:" + h + "(" + h + ":112) MEM:w.bin\n"}},
        {[&] {
             MemoryDevice twin("MEM:");
             files->RegisterDevice(&mem);
             EXPECT_EQ(files->RegisterDevice(&twin), XQFILE_ALREADY_REGISTERED);
         },
         {"XQFILE::RegisterDevice|DEVICE_IN_USE\n", "XQFILE::RegisterDevice|ALREADY_REGISTERED\n"}},
        // Trace lines need the verbosity.
        {[&] {
             files->Verbosity = 1;
             uint32_t r = 0;
             files->Truncate(&r, "MEM:d", 0);
             files->Verbosity = 0;
         },
         {"XQFILE::Truncate|MEM:d\n", "XQFILE::Truncate|FAILED:" + h + ":" + h + " MEM:d\n"}},
    };
    int index = 0;
    for (const Case& c : cases) {
        c.run();
        std::vector<std::string> lines = observer.Take();
        ASSERT_EQ(lines.size(), c.expected.size()) << "case " << index << ": " << (lines.empty() ? "" : lines[0]);
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(LineMatches(c.expected[i], lines[i])) << "case " << index << ": " << lines[i];
        ++index;
    }
    observer.Unlink();
}

TEST(File, DiskFilesThroughTheDefaultDevice) {
    std::string path = "/tmp/fc_file_test_" + std::to_string(getpid()) + "/deep/a.bin";
    int handles = XQSystem()->OpenFileHandles.load();
    XQFILE* files = XQFILE::Get();
    uint32_t result = 0;
    files->Save(&result, path.c_str(), "hello world", 0, 11);  // the folders are made first
    ASSERT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(XQSystem()->OpenFileHandles.load(), handles);
    XQFILE_INFO info;
    files->GetFileInfo(&result, &info, path.c_str());
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(info.Size, 11u);
    EXPECT_STREQ(info.Name, "a.bin");

    XQFILE_DATA data;
    XQFILE::LoadByPath(&result, &data, path.c_str(), nullptr, 0, -1);
    ASSERT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(data.Size, 11u);
    EXPECT_STREQ(static_cast<char*>(data.Data), "hello world");
    XQHeap_Free(data.Data);
    XQFILE::LoadByPath(&result, &data, path.c_str(), nullptr, 0, 4);
    EXPECT_EQ(result, XQFILE_TOO_LARGE);

    files->Delete(&result, path.c_str());
    EXPECT_EQ(result, XQFILE_SUCCESS);
    files->GetFileInfo(&result, &info, path.c_str());
    EXPECT_EQ(result, XQFILE_NOT_FOUND);
    fs::remove_all("/tmp/fc_file_test_" + std::to_string(getpid()));
}

TEST(File, TheFrontEndIsCreatedOnce) {
    std::vector<std::thread> threads;
    std::vector<XQFILE*> seen(8, nullptr);
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = XQFILE::Get(); });
    for (std::thread& t : threads) t.join();
    for (XQFILE* f : seen) EXPECT_EQ(f, XQFILE::Get());
    EXPECT_TRUE(XQFILE::Get()->IsDeviceRegistered(XQFILE_GAME_DEVICE));
}

}  // namespace
