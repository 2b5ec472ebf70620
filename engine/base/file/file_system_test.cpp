#include "engine/base/file/file_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/file/file.h"
#include "engine/base/file/memory_file_device.h"
#include "engine/base/file/win32_file_device.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/system.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kMiB = 1024 * 1024;
constexpr uint32_t kHost = XQHash_Const8("FSHOST:");
constexpr uint32_t kCdn = XQHash_Const8("CDN:");
constexpr uint32_t kSync = XQHash_Const8("SYNC:");
constexpr uint32_t kTmp = XQHash_Const8("TMP:");

std::string Pattern(size_t size, int seed) {
    std::string text(size, 0);
    for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 131 + static_cast<size_t>(seed) * 17) % 251);
    return text;
}

uint32_t Save(const char* path, const std::string& bytes) {
    uint32_t result = 0;
    XQFILE::Get()->Save(&result, path, bytes.data(), 0, bytes.size());
    return result;
}

// The whole file, or "<missing>" when it cannot be loaded.
std::string Load(const char* path) {
    uint32_t result = 0;
    void* data = nullptr;
    uint64_t size = 0;
    XQFILE::Get()->Load(&result, path, nullptr, &data, &size, 0);
    if (result != XQFILE_SUCCESS) return "<missing>";
    std::string text(static_cast<const char*>(data), size);
    XQHeap_Free(data);
    return text;
}

std::vector<std::string> List(const char* path) {
    uint32_t result = 0;
    XQFILE_INFO* entries = nullptr;
    int32_t count = 0;
    XQFILE::Get()->GetFolderInfo(&result, nullptr, path, &entries, &count);
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) names.push_back(entries[i].Name);
    if (entries != nullptr) XQHeap_Free(entries);
    return names;
}

// Sectors of the free chain in order.
std::vector<uint32_t> FreeChain(const XQFILESYSTEM& device) {
    std::vector<uint32_t> sectors;
    for (uint32_t at = device.Header.Free.FirstSector; at != 0 && sectors.size() <= device.SectorCount;
         at = device.Table[at])
        sectors.push_back(at);
    return sectors;
}

std::vector<uint32_t> ChainOf(const XQFILESYSTEM& device, uint32_t first) {
    std::vector<uint32_t> sectors;
    for (uint32_t at = first; at != 0 && sectors.size() <= device.SectorCount; at = device.Table[at])
        sectors.push_back(at);
    return sectors;
}

// A folder on the machine's disk as "FSHOST:", holding the containers.
class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("fc_container_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        rootText = root.string() + "/";
        XQWin32FileDevice_Mount(&host, kHost, rootText.c_str());
        ASSERT_EQ(XQFILE::Get()->RegisterDevice(&host), XQFILE_SUCCESS);
    }
    void TearDown() override {
        XQFILE::UnregisterDevice(&host);
        fs::remove_all(root);
    }
    uint32_t Mount(XQFILESYSTEM* device, uint32_t name, const char* path, uint64_t total = kMiB, uint64_t sector = 4096,
                   uint32_t capacity = 16, bool format = false, uint64_t cacheSize = 256 * 1024) {
        return device->Mount(name, nullptr, path, total, sector, capacity, 32, format, false, cacheSize);
    }
    fs::path root;
    std::string rootText;
    XQWIN32FILEDEVICE host;
};

TEST_F(ContainerTest, FormatLaysOutHeaderTableRootAndFreeChain) {
    XQFILESYSTEM device;
    // 1 MiB of 4 KiB sectors: 256 sectors, one of header and table. 4096 root entries need 256.
    EXPECT_EQ(Mount(&device, kCdn, "FSHOST:CDN.BIN", kMiB, 4096, 4096, true), XQFILESYSTEM_INVALID_TOTAL_SIZE);
    EXPECT_FALSE(device.IsMounted());
    EXPECT_EQ(device.LastError, XQFILESYSTEM_INVALID_TOTAL_SIZE);

    XQFILESYSTEM second;
    ASSERT_EQ(Mount(&second, kCdn, "FSHOST:CDN.BIN", kMiB, 4096, 16, true), XQFILE_SUCCESS);
    EXPECT_EQ(second.SectorCount, 256u);
    EXPECT_EQ(second.HeaderSectors, 1u);
    EXPECT_EQ(second.Header.Root.FirstSector, 1u);
    EXPECT_EQ(second.Header.Root.Size, 0u);
    EXPECT_EQ(second.Header.Free.FirstSector, 2u);
    EXPECT_EQ(second.Header.Free.Size, 254u * 4096);
    EXPECT_EQ(std::string(second.Header.Free.Name), " ");
    EXPECT_EQ(fs::file_size(root / "CDN.BIN"), kMiB);
    std::vector<uint32_t> chain = FreeChain(second);
    ASSERT_EQ(chain.size(), 254u);
    EXPECT_EQ(chain.front(), 2u);
    EXPECT_EQ(chain.back(), 255u);
    EXPECT_EQ(second.Verify(), XQFILE_SUCCESS);
    // Geometry that cannot work is refused.
    XQFILESYSTEM third;
    EXPECT_EQ(Mount(&third, kSync, "FSHOST:S.BIN", kMiB, 300, 16, true), XQFILESYSTEM_INVALID_SECTOR_SIZE);
    EXPECT_EQ(Mount(&third, kSync, "NOSUCHDEVICE:S.BIN", kMiB, 4096, 16, true), XQFILE_NO_DEVICE);
}

TEST_F(ContainerTest, ThreeContainersServeTheFrontEndAndKeepTheirFilesAcrossMounts) {
    // The storage start-up's own "TMP:" steps aside while the container takes its name.
    XQFILE* files = XQFILE::Get();
    XQFILEDEVICE* landedTmp = files->FindDevice(kTmp);
    XQFILE::ReleaseDevice(landedTmp);
    if (landedTmp != nullptr) XQFILE::UnregisterDevice(landedTmp);
    {
        XQFILESYSTEM cdn, sync, tmp;
        ASSERT_EQ(Mount(&cdn, kCdn, "FSHOST:CDN.BIN"), XQFILE_SUCCESS);
        ASSERT_EQ(Mount(&sync, kSync, "FSHOST:SYNC.BIN", 2 * kMiB, 2048, 64), XQFILE_SUCCESS);
        ASSERT_EQ(Mount(&tmp, kTmp, "FSHOST:TMP.BIN", kMiB, 4096, 16, true), XQFILE_SUCCESS);
        ASSERT_EQ(files->RegisterDevice(&cdn), XQFILE_SUCCESS);
        ASSERT_EQ(files->RegisterDevice(&sync), XQFILE_SUCCESS);
        ASSERT_EQ(files->RegisterDevice(&tmp), XQFILE_SUCCESS);

        const std::string big = Pattern(50000, 1), small = Pattern(700, 2);
        EXPECT_EQ(Save("CDN:packs/a/content.bin", big), XQFILE_SUCCESS);
        EXPECT_EQ(Save("CDN:readme.txt", small), XQFILE_SUCCESS);
        EXPECT_EQ(Save("SYNC:profile/settings.json", small), XQFILE_SUCCESS);
        EXPECT_EQ(Save("TMP:scratch.bin", big), XQFILE_SUCCESS);
        // A second save replaces the file through its ".$" twin.
        EXPECT_EQ(Save("CDN:readme.txt", big), XQFILE_SUCCESS);
        EXPECT_TRUE(Load("CDN:packs/a/content.bin") == big);
        EXPECT_TRUE(Load("CDN:readme.txt") == big);
        EXPECT_EQ(Load("SYNC:profile/settings.json"), small);
        EXPECT_TRUE(Load("TMP:scratch.bin") == big);
        EXPECT_EQ(List("CDN:"), (std::vector<std::string>{"packs", "readme.txt"}));

        XQFILE_INFO info;
        uint32_t result = 0;
        files->GetFileInfo(&result, &info, "CDN:packs/a");
        EXPECT_EQ(result, XQFILE_SUCCESS);
        EXPECT_EQ(info.Attributes, XQFILE_ATTRIBUTES_FOLDER);
        EXPECT_EQ(info.Size, 256u);
        files->CreateFolder(&result, "SYNC:x/y/z");
        EXPECT_EQ(result, XQFILE_SUCCESS);
        EXPECT_EQ(List("SYNC:x/y"), (std::vector<std::string>{"z"}));
        files->Rename(&result, "CDN:readme.txt", "CDN:notes.txt");
        EXPECT_EQ(result, XQFILE_SUCCESS);
        files->SetDate(&result, 0, "CDN:notes.txt", 123456);
        EXPECT_EQ(result, XQFILE_SUCCESS);
        files->GetFileInfo(&result, &info, "CDN:notes.txt");
        EXPECT_EQ(info.ModifiedTime, 123456);
        files->Delete(&result, "TMP:scratch.bin");
        EXPECT_EQ(result, XQFILE_SUCCESS);
        EXPECT_EQ(Load("TMP:scratch.bin"), "<missing>");
        EXPECT_EQ(cdn.Verify(), XQFILE_SUCCESS);
        EXPECT_EQ(sync.Verify(), XQFILE_SUCCESS);
        EXPECT_EQ(tmp.Verify(), XQFILE_SUCCESS);
    }
    {
        // Mounted again, the containers hold what was written; the checks pass without a format.
        XQFILESYSTEM cdn, sync;
        ASSERT_EQ(Mount(&cdn, kCdn, "FSHOST:CDN.BIN"), XQFILE_SUCCESS);
        ASSERT_EQ(Mount(&sync, kSync, "FSHOST:SYNC.BIN", 2 * kMiB, 2048, 64), XQFILE_SUCCESS);
        ASSERT_EQ(files->RegisterDevice(&cdn), XQFILE_SUCCESS);
        ASSERT_EQ(files->RegisterDevice(&sync), XQFILE_SUCCESS);
        EXPECT_EQ(cdn.FirstError, XQFILESYSTEM_OPENING);
        EXPECT_TRUE(Load("CDN:notes.txt") == Pattern(50000, 1));
        EXPECT_TRUE(Load("CDN:packs/a/content.bin") == Pattern(50000, 1));
        EXPECT_EQ(Load("SYNC:profile/settings.json"), Pattern(700, 2));
        EXPECT_EQ(List("SYNC:x/y"), (std::vector<std::string>{"z"}));
    }
    if (landedTmp != nullptr) files->RegisterDevice(landedTmp);
}

// Raw access to a container file on the host, for damage the operations never make.
void Poke(const fs::path& path, uint64_t offset, const void* bytes, size_t size) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

uint32_t OpenHandle(XQFILEHANDLE* handle, const char* path) {
    uint32_t result = 0;
    XQFILE::Get()->Open(&result, handle, path, XQFILE_READ, XQFILE_WRITE, XQFILE_NO_CREATE);
    return result;
}

uint32_t WriteAt(const char* path, uint64_t offset, const std::string& bytes) {
    XQFILEHANDLE handle;
    uint32_t result = OpenHandle(&handle, path);
    if (result != XQFILE_SUCCESS) return result;
    uint64_t done = 0;
    handle.Write(&result, bytes.data(), offset, bytes.size(), &done, 1e30f);
    uint32_t closed = 0;
    handle.Close(&closed);
    return result != XQFILE_SUCCESS ? result : closed;
}

class MountedContainer : public ContainerTest {
protected:
    void SetUp() override {
        ContainerTest::SetUp();
        ASSERT_EQ(Mount(&device, kCdn, "FSHOST:CDN.BIN", kMiB, 4096, 16, true), XQFILE_SUCCESS);
        ASSERT_EQ(XQFILE::Get()->RegisterDevice(&device), XQFILE_SUCCESS);
    }
    void TearDown() override {
        XQFILE::UnregisterDevice(&device);
        device.Unmount();
        ContainerTest::TearDown();
    }
    XQFILESYSTEM_ENTRY_REF Find(const char* rest) {
        XQFILESYSTEM_ENTRY_REF ref;
        EXPECT_EQ(XQFolderCache_FindEntry(&device.Cache, rest, &ref), XQFILE_SUCCESS) << rest;
        return ref;
    }
    XQFILESYSTEM device;
};

TEST_F(MountedContainer, WritingPastTheEndAllocatesOneRunAndTheGapReadsAsZeros) {
    // Sectors that held a deleted file's bytes are handed out again.
    ASSERT_EQ(Save("CDN:junk", Pattern(20000, 3)), XQFILE_SUCCESS);
    uint32_t result = 0;
    XQFILE::Get()->Delete(&result, "CDN:junk");
    ASSERT_EQ(result, XQFILE_SUCCESS);
    ASSERT_EQ(Save("CDN:empty", ""), XQFILE_SUCCESS);
    ASSERT_EQ(WriteAt("CDN:empty", 8192, "0123456789"), XQFILE_SUCCESS);

    XQFILESYSTEM_ENTRY_REF ref = Find("empty");
    EXPECT_EQ(ref.Entry->Size, 8202u);
    std::vector<uint32_t> chain = ChainOf(device, ref.Entry->FirstSector);
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[1], chain[0] + 1);
    EXPECT_EQ(chain[2], chain[0] + 2);
    EXPECT_TRUE(Load("CDN:empty") == std::string(8192, '\0') + "0123456789");
    // Growing again from inside the last sector keeps the earlier bytes and zero-fills the new gap.
    ASSERT_EQ(WriteAt("CDN:empty", 8300, "xy"), XQFILE_SUCCESS);
    EXPECT_TRUE(Load("CDN:empty") == std::string(8192, '\0') + "0123456789" + std::string(98, '\0') + "xy");
    EXPECT_EQ(device.Verify(), XQFILE_SUCCESS);
}

TEST_F(MountedContainer, DeletingMovesTheLastEntryIntoTheGap) {
    ASSERT_EQ(Save("CDN:d/one", "1"), XQFILE_SUCCESS);
    ASSERT_EQ(Save("CDN:d/two", "22"), XQFILE_SUCCESS);
    ASSERT_EQ(Save("CDN:d/three", "333"), XQFILE_SUCCESS);
    uint32_t result = 0;
    XQFILE::Get()->SetDate(&result, 0, "CDN:d/three", 5);
    int64_t before = 0;
    XQSystem()->GetCurrentTime(&before);
    XQFILE::Get()->Delete(&result, "CDN:d/one");
    ASSERT_EQ(result, XQFILE_SUCCESS);
    EXPECT_EQ(List("CDN:d"), (std::vector<std::string>{"three", "two"}));
    XQFILESYSTEM_ENTRY_REF three = Find("d/three");
    EXPECT_EQ(three.Index, 0);
    EXPECT_GE(three.Entry->Time, before);
    EXPECT_EQ(Find("d").Entry->Size, 512u);
    EXPECT_TRUE(Load("CDN:d/three") == "333");
    // The root's own entry is rewritten in the header when its last entry goes.
    ASSERT_EQ(Save("CDN:last", "x"), XQFILE_SUCCESS);
    uint64_t rootSize = device.Header.Root.Size;
    XQFILE::Get()->Delete(&result, "CDN:last");
    EXPECT_EQ(device.Header.Root.Size, rootSize - 256);
    XQFILESYSTEM_ENTRY onDisk;
    std::ifstream file(root / "CDN.BIN", std::ios::binary);
    file.seekg(32);
    file.read(reinterpret_cast<char*>(&onDisk), sizeof onDisk);
    EXPECT_EQ(std::memcmp(&onDisk, &device.Header.Root, sizeof onDisk), 0);
    EXPECT_EQ(device.Verify(), XQFILE_SUCCESS);
}

TEST_F(MountedContainer, OperationsAnswerTheirFailures) {
    ASSERT_EQ(Save("CDN:a/x", "abc"), XQFILE_SUCCESS);
    ASSERT_EQ(Save("CDN:b/y", "def"), XQFILE_SUCCESS);
    uint32_t r = 0;
    struct Case {
        const char* what;
        uint32_t result;
        uint32_t expected;
    };
    XQFILEHANDLE handle;
    uint32_t folderOpen = OpenHandle(&handle, "CDN:a");
    handle.Close();
    uint32_t missingOpen = OpenHandle(&handle, "CDN:a/none");
    handle.Close();
    XQFILE_INFO info;
    int64_t date = 0;
    const Case cases[] = {
        {"delete a folder with entries", *device.Delete_LowLevel(&r, "a"), XQFILESYSTEM_NOT_EMPTY},
        {"move between folders", *device.Rename_LowLevel(&r, "a/x", "b/x"), XQFILESYSTEM_NOT_SAME_FOLDER},
        {"rename to a bad name", *device.Rename_LowLevel(&r, "a/x", "a/x y"), XQFILE_INVALID_NAME},
        {"rename a folder onto a file", *device.Rename_LowLevel(&r, "a", "b/y"), XQFILESYSTEM_NOT_SAME_FOLDER},
        {"rename a missing entry", *device.Rename_LowLevel(&r, "a/none", "a/z"), XQFILE_NOT_FOUND},
        {"open a folder as a file", folderOpen, XQFILE_INVALID_TYPE},
        {"open a missing file", missingOpen, XQFILE_NOT_FOUND},
        {"a file as a folder on the way", *device.GetFileInfo_LowLevel(&r, &info, "a/x/q"), XQFILE_INVALID_TYPE},
        {"create an existing folder", *device.CreateFolder_LowLevel(&r, "a"), XQFILE_ALREADY_EXISTS},
        {"a folder path ending in a separator", *device.CreateFolder_LowLevel(&r, "p/q/"), XQFILE_INVALID_NAME},
        {"a name with a bad character", *device.CreateFolder_LowLevel(&r, "bad name"), XQFILE_INVALID_NAME},
        {"a name that is a path step", *device.CreateFolder_LowLevel(&r, "a/.."), XQFILE_INVALID_NAME},
        {"set the date of a missing file", *device.SetDate_LowLevel(&r, "zz", &date), XQFILE_NOT_FOUND},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
    // The folders named before the separator were made.
    EXPECT_EQ(List("CDN:p"), (std::vector<std::string>{"q"}));

    // Moving onto the same name rewrites the entry: its time becomes now.
    XQFILE::Get()->SetDate(&r, 0, "CDN:a/x", 7);
    EXPECT_EQ(*device.Rename_LowLevel(&r, "a/x", "a/x"), XQFILE_SUCCESS);
    EXPECT_GT(Find("a/x").Entry->Time, 7);

    // One byte at the end of the file is beyond it.
    ASSERT_EQ(OpenHandle(&handle, "CDN:a/x"), XQFILE_SUCCESS);
    char byte = 0;
    EXPECT_EQ(*device.Read_LowLevel(&r, &handle, &byte, 3, 1), XQFILE_EOF);
    EXPECT_EQ(*device.Read_LowLevel(&r, &handle, &byte, 2, 1), XQFILE_SUCCESS);
    EXPECT_EQ(byte, 'c');
    handle.Close();

    // A write larger than the free space fails and leaves the file and the free space as they were.
    uint64_t freeBefore = device.Header.Free.Size;
    EXPECT_EQ(WriteAt("CDN:a/x", 0, std::string(kMiB - 4096, 'z')), XQFILESYSTEM_NO_SPACE);
    EXPECT_EQ(device.Header.Free.Size, freeBefore);
    EXPECT_EQ(Load("CDN:a/x"), "abc");
    EXPECT_EQ(device.Verify(), XQFILE_SUCCESS);
}

TEST_F(MountedContainer, FreedSectorsKeepTheFreeChainAscendingAndAllocationsContiguous) {
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(Save(("CDN:f" + std::to_string(i)).c_str(), Pattern(8000, i)), XQFILE_SUCCESS);
    uint32_t result = 0;
    for (int i : {4, 1, 2}) XQFILE::Get()->Delete(&result, ("CDN:f" + std::to_string(i)).c_str());
    std::vector<uint32_t> chain = FreeChain(device);
    for (size_t i = 1; i < chain.size(); ++i) ASSERT_LT(chain[i - 1], chain[i]);
    EXPECT_EQ(device.Header.Free.Size, chain.size() * 4096);
    // Two neighbouring freed files make one run that a 16 KiB file takes whole.
    ASSERT_EQ(Save("CDN:g", Pattern(16000, 9)), XQFILE_SUCCESS);
    std::vector<uint32_t> g = ChainOf(device, Find("g").Entry->FirstSector);
    ASSERT_EQ(g.size(), 4u);
    for (size_t i = 1; i < g.size(); ++i) EXPECT_EQ(g[i], g[0] + i);
    EXPECT_EQ(device.Verify(), XQFILE_SUCCESS);
    // A file that grows into sectors below its first one is still one sound chain.
    XQFILE::Get()->Delete(&result, "CDN:f0");
    ASSERT_EQ(WriteAt("CDN:f5", 8000, Pattern(5000, 10)), XQFILE_SUCCESS);
    std::vector<uint32_t> f5 = ChainOf(device, Find("f5").Entry->FirstSector);
    ASSERT_EQ(f5.size(), 4u);
    EXPECT_LT(f5[2], f5[0]);
    EXPECT_EQ(device.Verify(), XQFILE_SUCCESS);
}

TEST_F(ContainerTest, MountReplacesDamagedContainersAndRepairsInterruptedOnes) {
    {
        XQFILESYSTEM device;
        ASSERT_EQ(Mount(&device, kCdn, "FSHOST:CDN.BIN"), XQFILE_SUCCESS);
        ASSERT_EQ(XQFILE::Get()->RegisterDevice(&device), XQFILE_SUCCESS);
        ASSERT_EQ(Save("CDN:a", Pattern(9000, 1)), XQFILE_SUCCESS);
        ASSERT_EQ(Save("CDN:b", Pattern(100, 2)), XQFILE_SUCCESS);
    }
    XQFILESYSTEM_HEADER header;
    {
        std::ifstream file(root / "CDN.BIN", std::ios::binary);
        file.read(reinterpret_cast<char*>(&header), sizeof header);
    }
    const uint32_t freeHead = header.Free.FirstSector;
    struct Case {
        const char* what;
        bool keepsFiles;
        uint32_t verifyResult;  // of the first check, before repair or format
    };
    // Sectors taken out of the free chain but reached by no entry go back to it.
    {
        uint32_t link = 0;
        uint32_t next = 0;
        std::ifstream file(root / "CDN.BIN", std::ios::binary);
        file.seekg(544 + 4 * freeHead);
        file.read(reinterpret_cast<char*>(&next), 4);
        file.close();
        XQFILESYSTEM_ENTRY free = header.Free;
        free.FirstSector = next;
        free.Size -= 4096;
        Poke(root / "CDN.BIN", 288, &free, sizeof free);
        Poke(root / "CDN.BIN", 544 + 4 * freeHead, &link, 4);
        XQFILESYSTEM device;
        ASSERT_EQ(Mount(&device, kCdn, "FSHOST:CDN.BIN"), XQFILE_SUCCESS);
        ASSERT_EQ(XQFILE::Get()->RegisterDevice(&device), XQFILE_SUCCESS);
        EXPECT_TRUE(Load("CDN:a") == Pattern(9000, 1));
        EXPECT_EQ(device.Header.Free.FirstSector, freeHead);
        EXPECT_EQ(device.Header.Free.Size, header.Free.Size);
        EXPECT_EQ(device.Verify(), XQFILE_SUCCESS);
    }
    // A file whose sector links to itself cannot be repaired: the container is formatted anew.
    {
        XQFILESYSTEM probe;
        ASSERT_EQ(Mount(&probe, kCdn, "FSHOST:CDN.BIN"), XQFILE_SUCCESS);
        ASSERT_EQ(XQFILE::Get()->RegisterDevice(&probe), XQFILE_SUCCESS);
        uint32_t first = 0;
        {
            XQFILESYSTEM_ENTRY_REF ref;
            ASSERT_EQ(XQFolderCache_FindEntry(&probe.Cache, "a", &ref), XQFILE_SUCCESS);
            first = ref.Entry->FirstSector;
        }
        probe.Unmount();
        Poke(root / "CDN.BIN", 544 + 4 * first, &first, 4);
    }
    {
        XQFILESYSTEM device;
        ASSERT_EQ(Mount(&device, kCdn, "FSHOST:CDN.BIN"), XQFILE_SUCCESS);
        ASSERT_EQ(XQFILE::Get()->RegisterDevice(&device), XQFILE_SUCCESS);
        EXPECT_EQ(device.LastError, XQFILESYSTEM_INFINITE_LOOP_SECTOR);
        EXPECT_EQ(Load("CDN:a"), "<missing>");
        EXPECT_EQ(device.Verify(), XQFILE_SUCCESS);
        ASSERT_EQ(Save("CDN:c", "c"), XQFILE_SUCCESS);
    }
    // Another magic number: an empty container replaces it.
    {
        const uint32_t magic = 0x12345678;
        Poke(root / "CDN.BIN", 0, &magic, 4);
        XQFILESYSTEM device;
        ASSERT_EQ(Mount(&device, kCdn, "FSHOST:CDN.BIN"), XQFILE_SUCCESS);
        EXPECT_EQ(device.LastError, XQFILESYSTEM_INVALID_HEADER);
        EXPECT_EQ(device.Header.Magic, XQFILESYSTEM_MAGIC);
        EXPECT_EQ(device.Header.Root.Size, 0u);
    }
}

TEST(FolderCacheKeys, NormalisedPathsShareTheirKey) {
    struct Case {
        const char* path;
        const char* normal;
    } cases[] = {
        {"a//b/./c/../d/", "/a/b/d"}, {"/a/b/d", "/a/b/d"}, {"/../a", "/a"},       {"", "/"}, {"///", "/"},
        {"a/b/..", "/a/b/.."},        {"a/./", "/a"},       {"../../x/y", "/x/y"},
    };
    for (const Case& c : cases) {
        char normal[256];
        ASSERT_TRUE(XQFolderCache_Normalise(c.path, normal, sizeof normal)) << c.path;
        EXPECT_STREQ(normal, c.normal) << c.path;
    }
    char tiny[4];
    EXPECT_FALSE(XQFolderCache_Normalise("abcdef", tiny, sizeof tiny));
    const uint64_t a = XQFolderCache_Key("/a");
    EXPECT_EQ(XQFolderCache_ChildKey(XQFolderCache_Key("/"), true, "a"), a);
    EXPECT_EQ(XQFolderCache_ChildKey(a, false, "b"), XQFolderCache_Key("/a/b"));
    EXPECT_NE(XQFolderCache_Key("/a/b"), XQFolderCache_Key("/A/b"));
}

TEST_F(MountedContainer, LookupsBuildNodesAlongThePathWithTheirParentKeys) {
    uint32_t result = 0;
    XQFILE::Get()->CreateFolder(&result, "CDN:a/b/c");
    ASSERT_EQ(result, XQFILE_SUCCESS);
    ASSERT_EQ(Save("CDN:a/file", "x"), XQFILE_SUCCESS);
    ASSERT_EQ(XQFolderCache_Reset(&device.Cache), XQFILE_SUCCESS);
    EXPECT_EQ(device.Cache.Count, 0);
    XQFILESYSTEM_FOLDER_NODE* node = nullptr;
    ASSERT_EQ(XQFolderCache_FindFolder(&device.Cache, "a//b/./c/../c/", &node), XQFILE_SUCCESS);
    EXPECT_EQ(device.Cache.Count, 3);
    EXPECT_EQ(node->Key, XQFolderCache_Key("/a/b/c"));
    EXPECT_EQ(node->ParentKey, XQFolderCache_Key("/a/b"));
    XQFILESYSTEM_FOLDER_NODE* b = XQFolderCache_FindNode(&device.Cache, node->ParentKey, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ParentKey, XQFolderCache_Key("/a"));
    EXPECT_EQ(XQFolderCache_FindNode(&device.Cache, b->ParentKey, nullptr)->ParentKey, device.Cache.RootKey);
    for (int32_t i = 1; i < device.Cache.Count; ++i)
        EXPECT_LT(device.Cache.Nodes[i - 1]->Key, device.Cache.Nodes[i]->Key);
    EXPECT_EQ(XQFolderCache_FindFolder(&device.Cache, "a/file/x", &node), XQFILE_INVALID_TYPE);
    EXPECT_EQ(XQFolderCache_FindFolder(&device.Cache, "a/none", &node), XQFILE_NOT_FOUND);
}

TEST_F(MountedContainer, TheSeventeenthEntryGoesIntoTheFoldersSecondSector) {
    for (int i = 0; i < 16; ++i) ASSERT_EQ(Save(("CDN:d/f" + std::to_string(i)).c_str(), "x"), XQFILE_SUCCESS);
    EXPECT_EQ(Find("d").Entry->Size, 4096u);
    ASSERT_EQ(Save("CDN:d/f16", "y"), XQFILE_SUCCESS);
    XQFILESYSTEM_ENTRY_REF folder = Find("d");
    EXPECT_EQ(folder.Entry->Size, 4352u);
    std::vector<uint32_t> chain = ChainOf(device, folder.Entry->FirstSector);
    ASSERT_EQ(chain.size(), 2u);
    XQFILESYSTEM_ENTRY_REF last = Find("d/f16");
    EXPECT_EQ(last.Index, 16);
    EXPECT_EQ(last.Location, static_cast<int64_t>(chain[1]) * 4096);
    EXPECT_EQ(device.Verify(), XQFILE_SUCCESS);
}

// Folders of many entries, for the cache's memory limits.
class SmallCache : public ContainerTest {
protected:
    void SetUp() override {
        ContainerTest::SetUp();
        XQFILESYSTEM writer;
        ASSERT_EQ(Mount(&writer, kCdn, "FSHOST:CDN.BIN", 4 * kMiB, 4096, 16, true, 1024 * 1024), XQFILE_SUCCESS);
        ASSERT_EQ(XQFILE::Get()->RegisterDevice(&writer), XQFILE_SUCCESS);
        uint32_t result = 0;
        for (const char* folder : {"one", "two"})
            for (int i = 0; i < 120; ++i)
                XQFILE::Get()->CreateFolder(&result, (std::string("CDN:") + folder + "/e" + std::to_string(i)).c_str());
        for (int i = 0; i < 700; ++i) XQFILE::Get()->CreateFolder(&result, ("CDN:huge/e" + std::to_string(i)).c_str());
        ASSERT_EQ(result, XQFILE_SUCCESS);
    }
};

TEST_F(SmallCache, AFullRegionEvictsTheLeastRecentFolderAndAFolderTooLargeFailsAfterAReset) {
    // About 42 KiB per folder of 120 entries: the 64 KiB region holds one at a time.
    XQFILESYSTEM device;
    ASSERT_EQ(Mount(&device, kCdn, "FSHOST:CDN.BIN", 4 * kMiB, 4096, 16, false, 64 * 1024), XQFILE_SUCCESS);
    XQFILESYSTEM_FOLDER_NODE* node = nullptr;
    ASSERT_EQ(XQFolderCache_FindFolder(&device.Cache, "one", &node), XQFILE_SUCCESS);
    EXPECT_EQ(node->Count(), 120);
    const uint64_t oneKey = XQFolderCache_Key("/one");
    ASSERT_EQ(XQFolderCache_FindFolder(&device.Cache, "two", &node), XQFILE_SUCCESS);
    EXPECT_EQ(node->Count(), 120);
    EXPECT_EQ(XQFolderCache_FindNode(&device.Cache, oneKey, nullptr), nullptr);
    EXPECT_EQ(device.Cache.Count, 1);
    // 700 entries never fit: after dropping everything the cache answers OUT_OF_MEMORY.
    EXPECT_EQ(XQFolderCache_FindFolder(&device.Cache, "huge", &node), XQFILE_OUT_OF_MEMORY);
    EXPECT_EQ(device.Cache.Count, 0);
    ASSERT_NE(device.Cache.Root, nullptr);
    // The cache still serves what fits.
    ASSERT_EQ(XQFolderCache_FindFolder(&device.Cache, "one/e5", &node), XQFILE_SUCCESS);
    EXPECT_EQ(device.Verify(), XQFILE_SUCCESS);
}

// A device that stops writing: the folder whose own entry cannot be rewritten is loaded again.
TEST(FolderCacheFailures, ANodeWhoseEntryCannotBeWrittenIsLoadedAgain) {
    XQMEMORYFILEDEVICE memory;
    memory.SetNamePrefix("FCMEM:");
    ASSERT_EQ(XQFILE::Get()->RegisterDevice(&memory), XQFILE_SUCCESS);
    {
        XQFILESYSTEM device;
        ASSERT_EQ(
            device.Mount(XQHash_Const8("FCFS:"), nullptr, "FCMEM:C.BIN", kMiB, 4096, 16, 32, true, false, 256 * 1024),
            XQFILE_SUCCESS);
        uint32_t result = 0;
        ASSERT_EQ(*device.CreateFolder_LowLevel(&result, "d/x"), XQFILE_SUCCESS);
        ASSERT_EQ(*device.CreateFolder_LowLevel(&result, "d/y"), XQFILE_SUCCESS);
        XQFILESYSTEM_FOLDER_NODE* node = nullptr;
        ASSERT_EQ(XQFolderCache_FindFolder(&device.Cache, "d", &node), XQFILE_SUCCESS);
        const uint64_t key = node->Key;
        memory.SetWriteBudget(0);
        EXPECT_EQ(XQFolderNode_RemoveLastEntry(node), XQFILE_DISK_FULL);
        EXPECT_EQ(XQFolderCache_FindNode(&device.Cache, key, nullptr), nullptr);
        memory.SetWriteBudget(-1);
        ASSERT_EQ(XQFolderCache_FindFolder(&device.Cache, "d", &node), XQFILE_SUCCESS);
        EXPECT_EQ(node->Count(), 2);
        EXPECT_EQ(device.Verify(), XQFILE_SUCCESS);
    }
    XQFILE::UnregisterDevice(&memory);
}

}  // namespace
