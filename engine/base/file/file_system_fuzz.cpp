// Fuzz target: container images come from disks that may hold anything. Any image must mount
// (as it is, repaired, or formatted anew) without reading outside the image or its buffers, and
// a mounted container must pass its check before and after every operation on it.
//
// Input: one selector byte, then the container image. Selector bits 0-1: sector size of the
// mount request (256, 512, 1024, 4096); bit 2: the header's total size is set to the image's
// size first (so more images get past the size check); bit 3: a folder cache of 8 KiB instead of
// 256 KiB; bits 4-7: which operations follow (reading every file, writing, deleting and
// renaming, creating folders).
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes seeds of valid containers there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/file/file.h"
#include "engine/base/file/file_system.h"
#include "engine/base/file/memory_file_device.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

constexpr uint32_t kDevice = XQHash_Const8("FUZZFS:");
constexpr uint64_t kSectorSizes[4] = {256, 512, 1024, 4096};

XQMEMORYFILEDEVICE* Host() {
    static XQMEMORYFILEDEVICE* host = [] {
        auto* device = new XQMEMORYFILEDEVICE();
        device->SetNamePrefix("FUZZMEM:");
        XQFILE::Get()->RegisterDevice(device);
        return device;
    }();
    return host;
}

void Check(XQFILESYSTEM* device) {
    if (device->IsMounted() && device->Verify() != XQFILE_SUCCESS) __builtin_trap();
}

// Visits files and folders below a folder (at most `budget` entries), reading every file whole.
void ReadTree(const std::string& folder, int depth, int* budget) {
    XQFILE* files = XQFILE::Get();
    uint32_t result = 0;
    XQFILE_INFO* entries = nullptr;
    int32_t count = 0;
    files->GetFolderInfo(&result, nullptr, ("FUZZFS:" + folder).c_str(), &entries, &count);
    for (int32_t i = 0; i<count&& * budget> 0; ++i, --*budget) {
        std::string path = folder.empty() ? entries[i].Name : folder + "/" + entries[i].Name;
        if ((entries[i].Attributes & XQFILE_ATTRIBUTES_FOLDER) != 0) {
            if (depth < 8) ReadTree(path, depth + 1, budget);
            continue;
        }
        void* data = nullptr;
        uint64_t size = 0;
        files->Load(&result, ("FUZZFS:" + path).c_str(), nullptr, &data, &size, 0);
        if (result == XQFILE_SUCCESS && size != entries[i].Size) __builtin_trap();
        if (data != nullptr) XQHeap_Free(data);
    }
    if (entries != nullptr) XQHeap_Free(entries);
}

// The first file or folder of the root, or empty.
std::string FirstEntry(bool wantFolder) {
    uint32_t result = 0;
    XQFILE_INFO* entries = nullptr;
    int32_t count = 0;
    XQFILE::Get()->GetFolderInfo(&result, nullptr, "FUZZFS:", &entries, &count);
    std::string name;
    for (int32_t i = 0; i < count && name.empty(); ++i)
        if (((entries[i].Attributes & XQFILE_ATTRIBUTES_FOLDER) != 0) == wantFolder) name = entries[i].Name;
    if (entries != nullptr) XQHeap_Free(entries);
    return name;
}

void WriteSeeds(const char* directory) {
    XQMEMORYFILEDEVICE* host = Host();
    int number = 0;
    for (uint64_t sector : {256ull, 1024ull}) {
        XQFILESYSTEM device;
        device.Mount(kDevice, nullptr, "FUZZMEM:C.BIN", 32 * 1024, sector, 4, 32, true, false, 64 * 1024);
        XQFILE::Get()->RegisterDevice(&device);
        uint32_t result = 0;
        const std::string text(1500, 'a');
        XQFILE::Get()->Save(&result, "FUZZFS:one.txt", text.data(), 0, text.size());
        XQFILE::Get()->Save(&result, "FUZZFS:dir/two.bin", text.data(), 0, 300);
        XQFILE::Get()->CreateFolder(&result, "FUZZFS:dir/sub");
        XQFILE::Get()->Save(&result, "FUZZFS:three", text.data(), 0, 10);
        device.Unmount();
        XQFILE::UnregisterDevice(&device);
        std::vector<uint8_t> image;
        host->GetFile("C.BIN", &image);
        XQFuzz_WriteSeed(directory, number++, image.data(), image.size(), sector == 256 ? 0xF0 : 0xF2);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    Host();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 20)) return 0;
    const uint8_t selector = data[0];
    std::vector<uint8_t> image(data + 1, data + size);
    if ((selector & 4) != 0 && image.size() >= 16) {
        const uint64_t total = image.size();
        std::memcpy(image.data() + 8, &total, 8);
    }
    XQMEMORYFILEDEVICE* host = Host();
    host->SetWriteBudget(-1);
    host->SetFile("C.BIN", image);
    const uint64_t total = image.size() >= 4096 ? image.size() : 64 * 1024;
    {
        XQFILESYSTEM device;
        uint32_t code = device.Mount(kDevice, nullptr, "FUZZMEM:C.BIN", total, kSectorSizes[selector & 3], 4, 32, false,
                                     false, (selector & 8) != 0 ? 8 * 1024 : 256 * 1024);
        if (code != XQFILE_SUCCESS) return 0;
        Check(&device);
        XQFILE::Get()->RegisterDevice(&device);
        XQFILE* files = XQFILE::Get();
        uint32_t result = 0;
        if ((selector & 0x10) != 0) {
            int budget = 200;
            ReadTree("", 0, &budget);
        }
        if ((selector & 0x20) != 0) {
            const std::string bytes(700, 'w');
            files->Save(&result, "FUZZFS:new.bin", bytes.data(), 0, bytes.size());
            std::string file = FirstEntry(false);
            if (!file.empty()) {
                XQFILEHANDLE handle;
                files->Open(&result, &handle, ("FUZZFS:" + file).c_str(), XQFILE_READ, XQFILE_WRITE, XQFILE_NO_CREATE);
                uint64_t done = 0;
                if (result == XQFILE_SUCCESS)
                    handle.Write(&result, bytes.data(), handle.GetSize() + 300, 100, &done, 1e30f);
                handle.Close();
            }
            Check(&device);
        }
        if ((selector & 0x40) != 0) {
            std::string file = FirstEntry(false);
            if (!file.empty()) files->Rename(&result, ("FUZZFS:" + file).c_str(), "FUZZFS:renamed");
            Check(&device);
            file = FirstEntry(false);
            if (!file.empty()) files->Delete(&result, ("FUZZFS:" + file).c_str());
            std::string folder = FirstEntry(true);
            if (!folder.empty()) files->Delete(&result, ("FUZZFS:" + folder).c_str());
            Check(&device);
        }
        if ((selector & 0x80) != 0) {
            files->CreateFolder(&result, "FUZZFS:a/b/c");
            files->Save(&result, "FUZZFS:a/b/c/d", "x", 0, 1);
            Check(&device);
        }
        XQFILE::UnregisterDevice(&device);
    }
    return 0;
}
