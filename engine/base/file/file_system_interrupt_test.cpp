// Every changing operation of a container file system is stopped at every write it makes (the
// device under the container refuses all writes from then on, as a process that dies would make
// none). After a new mount, every file that was not being changed is intact, the changed file is
// as it was or as it was to become, and the container passes its check without being formatted.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/file/file.h"
#include "engine/base/file/file_system.h"
#include "engine/base/file/memory_file_device.h"
#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kKill = XQHash_Const8("KILL:");
const std::string kMissing = "<missing>";
const std::string kFolder = "<folder>";

std::string Pattern(size_t size, int seed) {
    std::string text(size, 0);
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 7 + static_cast<size_t>(seed) * 29) % 253);
    return text;
}

std::string Path(const std::string& rest) { return "KILL:" + rest; }

// The file's bytes, kFolder for a folder, kMissing when there is neither.
std::string State(const std::string& rest) {
    XQFILE* files = XQFILE::Get();
    uint32_t result = 0;
    XQFILE_INFO info;
    files->GetFileInfo(&result, &info, Path(rest).c_str());
    if (result != XQFILE_SUCCESS) return kMissing;
    if ((info.Attributes & XQFILE_ATTRIBUTES_FOLDER) != 0) return kFolder;
    void* data = nullptr;
    uint64_t size = 0;
    files->Load(&result, Path(rest).c_str(), nullptr, &data, &size, 0);
    if (result != XQFILE_SUCCESS) return "<unreadable>";
    std::string text(static_cast<const char*>(data), size);
    XQHeap_Free(data);
    return text;
}

void Save(const std::string& rest, const std::string& bytes) {
    uint32_t result = 0;
    XQFILE::Get()->Save(&result, Path(rest).c_str(), bytes.data(), 0, bytes.size());
}

void WriteAt(const std::string& rest, uint64_t offset, const std::string& bytes) {
    XQFILEHANDLE handle;
    uint32_t result = 0;
    XQFILE::Get()->Open(&result, &handle, Path(rest).c_str(), XQFILE_READ, XQFILE_WRITE, XQFILE_NO_CREATE);
    uint64_t done = 0;
    if (result == XQFILE_SUCCESS) handle.Write(&result, bytes.data(), offset, bytes.size(), &done, 1e30f);
    handle.Close();
}

using STATES = std::map<std::string, std::string>;

struct SCENARIO {
    const char* name;
    std::function<void()> change;
    // The states the changed paths may be in afterwards: the old one first, the new one last.
    std::vector<STATES> allowed;
    // The whole container may be empty afterwards (a format).
    bool mayBeEmpty = false;
};

class InterruptedChanges : public ::testing::Test {
protected:
    void SetUp() override {
        memory.SetNamePrefix("KILLMEM:");
        ASSERT_EQ(XQFILE::Get()->RegisterDevice(&memory), XQFILE_SUCCESS);
        baseline = {
            {"keep1", Pattern(5000, 1)},        {"victim", Pattern(7000, 2)}, {"dir", kFolder},
            {"dir/keep2", Pattern(300, 3)},     {"dir/sub", kFolder},         {"dir/sub/keep3", Pattern(9000, 4)},
            {"dir/sub/last", Pattern(1500, 9)}, {"empty", kFolder},           {"keep4", Pattern(12000, 5)},
            {"tail", Pattern(100, 6)},
        };
        XQFILESYSTEM device;
        ASSERT_EQ(Mount(&device, true), XQFILE_SUCCESS);
        for (const auto& [rest, bytes] : baseline) {
            uint32_t result = 0;
            if (bytes == kFolder)
                XQFILE::Get()->CreateFolder(&result, Path(rest).c_str());
            else
                Save(rest, bytes);
        }
        // Spread the files over the sectors with a hole or two.
        Save("spacer", Pattern(3000, 8));
        uint32_t result = 0;
        XQFILE::Get()->Delete(&result, "KILL:spacer");
        for (const auto& [rest, bytes] : baseline) ASSERT_EQ(State(rest), bytes) << rest;
        device.Unmount();
        ASSERT_TRUE(memory.GetFile("C.BIN", &image));
    }
    void TearDown() override { XQFILE::UnregisterDevice(&memory); }

    uint32_t Mount(XQFILESYSTEM* device, bool format) {
        // Small sectors and a root folder made for 4 entries, so folders grow while they change.
        uint32_t code =
            device->Mount(kKill, nullptr, "KILLMEM:C.BIN", 256 * 1024, 512, 4, 32, format, false, 128 * 1024);
        if (code == XQFILE_SUCCESS) code = XQFILE::Get()->RegisterDevice(device);
        return code;
    }

    void Run(const SCENARIO& scenario) {
        SCOPED_TRACE(scenario.name);
        for (int64_t budget = 0;; ++budget) {
            SCOPED_TRACE("stopped after " + std::to_string(budget) + " writes");
            memory.SetWriteBudget(-1);
            memory.SetFile("C.BIN", image);
            bool finished = false;
            {
                XQFILESYSTEM device;
                ASSERT_EQ(Mount(&device, false), XQFILE_SUCCESS);
                ASSERT_EQ(device.LastError, XQFILESYSTEM_OPENING);  // mounted as it was
                const int64_t before = memory.GetChangeCount();
                memory.SetWriteBudget(budget);
                scenario.change();
                finished = memory.GetChangeCount() - before < budget;
                memory.SetWriteBudget(0);
            }
            memory.SetWriteBudget(-1);
            XQFILESYSTEM device;
            ASSERT_EQ(Mount(&device, false), XQFILE_SUCCESS);
            EXPECT_NE(device.FirstError, 0u);
            // No format: the mount's only record is its opening.
            EXPECT_EQ(device.LastError, XQFILESYSTEM_OPENING);
            EXPECT_EQ(device.Verify(), XQFILE_SUCCESS);
            STATES changed;
            for (const STATES& alternative : scenario.allowed)
                for (const auto& entry : alternative) changed[entry.first] = "";
            bool empty = scenario.mayBeEmpty && device.Header.Root.Size == 0;
            if (!empty) {
                for (const auto& [rest, bytes] : baseline) {
                    if (changed.count(rest) == 0) {
                        EXPECT_TRUE(State(rest) == bytes) << rest << " was disturbed";
                    }
                }
            }
            STATES seen;
            for (auto& entry : changed) seen[entry.first] = State(entry.first);
            bool matches = empty;
            for (const STATES& alternative : scenario.allowed) matches = matches || alternative == seen;
            EXPECT_TRUE(matches) << "the changed paths are neither old nor new";
            if (finished) {
                EXPECT_TRUE(scenario.allowed.back() == seen) << "the finished change is not complete";
                break;
            }
            if (::testing::Test::HasFailure()) break;
        }
    }

    XQMEMORYFILEDEVICE memory;
    STATES baseline;
    std::vector<uint8_t> image;
};

TEST_F(InterruptedChanges, WritesLeaveTheFileOldOrNew) {
    const std::string old = Pattern(7000, 2), more = Pattern(10000, 7);
    std::string patched = old;
    patched.replace(10, 8, "abcdefgh");
    const SCENARIO scenarios[] = {
        {"append", [&] { WriteAt("victim", 7000, more); }, {{{"victim", old}}, {{"victim", old + more}}}},
        {"write past the end",
         [&] { WriteAt("victim", 12000, "0123456789"); },
         {{{"victim", old}}, {{"victim", old + std::string(5000, '\0') + "0123456789"}}}},
        {"overwrite", [&] { WriteAt("victim", 10, "abcdefgh"); }, {{{"victim", old}}, {{"victim", patched}}}},
        {"save a new file",
         [&] { Save("fresh", Pattern(6000, 11)); },
         {{{"fresh", kMissing}}, {{"fresh", Pattern(6000, 11)}}}},
        {"save over a file",
         [&] { Save("victim", Pattern(3000, 12)); },
         {{{"victim", old}}, {{"victim", Pattern(3000, 12)}}}},
        {"save in a folder",
         [&] { Save("dir/sub/keep3", Pattern(20000, 13)); },
         {{{"dir/sub/keep3", Pattern(9000, 4)}}, {{"dir/sub/keep3", Pattern(20000, 13)}}}},
    };
    for (const SCENARIO& scenario : scenarios) Run(scenario);
}

TEST_F(InterruptedChanges, EntryChangesLeaveTheEntryOldOrNew) {
    const std::string old = Pattern(7000, 2);
    auto remove = [](const char* rest) {
        return [rest] {
            uint32_t result = 0;
            XQFILE::Get()->Delete(&result, Path(rest).c_str());
        };
    };
    const SCENARIO scenarios[] = {
        {"delete", remove("victim"), {{{"victim", old}}, {{"victim", kMissing}}}},
        {"delete the last entry", remove("tail"), {{{"tail", Pattern(100, 6)}}, {{"tail", kMissing}}}},
        {"delete in a folder",
         remove("dir/sub/keep3"),
         {{{"dir/sub/keep3", Pattern(9000, 4)}}, {{"dir/sub/keep3", kMissing}}}},
        {"delete a folder", remove("empty"), {{{"empty", kFolder}}, {{"empty", kMissing}}}},
        {"rename",
         [] {
             uint32_t result = 0;
             XQFILE::Get()->Rename(&result, "KILL:victim", "KILL:renamed");
         },
         {{{"victim", old}, {"renamed", kMissing}}, {{"victim", kMissing}, {"renamed", old}}}},
        {"rename onto a file",
         [] {
             uint32_t result = 0;
             XQFILE::Get()->Rename(&result, "KILL:victim", "KILL:keep1");
         },
         // The moved file's entry goes before the target takes its sectors, so the target is
         // never lost (a safe save's ".$" file is such a source); stopped in between, the
         // target is old and the source already gone.
         {{{"victim", old}, {"keep1", Pattern(5000, 1)}},
          {{"victim", kMissing}, {"keep1", Pattern(5000, 1)}},
          {{"victim", kMissing}, {"keep1", old}}}},
        {"set the time",
         [] {
             uint32_t result = 0;
             XQFILE::Get()->SetDate(&result, 0, "KILL:victim", 77);
         },
         {{{"victim", old}}}},
        {"create folders",
         [] {
             uint32_t result = 0;
             XQFILE::Get()->CreateFolder(&result, "KILL:newdir/deep");
         },
         {{{"newdir", kMissing}, {"newdir/deep", kMissing}},
          {{"newdir", kFolder}, {"newdir/deep", kMissing}},
          {{"newdir", kFolder}, {"newdir/deep", kFolder}}}},
        {"format",
         [] {
             uint32_t result = 0;
             XQFILE::Get()->Format(&result, kKill);
         },
         {{}},
         true},
    };
    for (const SCENARIO& scenario : scenarios) Run(scenario);
}

}  // namespace
