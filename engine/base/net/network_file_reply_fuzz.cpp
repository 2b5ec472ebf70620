// Fuzz target: replies of the network file service come from the network. Any reply bytes must
// give a result, file information, a folder list whose names stay inside the folder, or an
// error, never a read outside the reply, the records or the caller's buffers.
//
// Input: one selector byte (bits 0-2: the operation, 7 runs them all on one connection), then the
// bytes the service sends back.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed of valid replies there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/net/network_file_device.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;

class REPLAY final : public XQNETWORKFILE_CONNECTION {
public:
    REPLAY(const uint8_t* data, uint64_t size) : data_(data), size_(size) {}
    bool IsConnected() override { return open_; }
    uint32_t Open(const XQNETWORKADDRESS*) override { return 0x994AE9BFu; }
    void Close() override { open_ = false; }
    uint32_t SendAll(const void*, uint64_t) override { return open_ ? kSuccess : 0x32EC928Fu; }
    uint32_t ReceiveAll(void* data, uint64_t size) override {
        if (!open_ || size > size_ - position_) {
            open_ = false;  // as a socket closes on a failed receive
            return 0xEE4DD929u;
        }
        std::memcpy(data, data_ + position_, size);
        position_ += size;
        return kSuccess;
    }
    int32_t LastDetail() override { return 0; }

private:
    const uint8_t* data_;
    uint64_t size_;
    uint64_t position_ = 0;
    bool open_ = true;
};

void Put32(std::string* s, uint32_t v) {
    for (int i = 3; i >= 0; --i) *s += static_cast<char>(v >> (8 * i));
}

void WriteSeeds(const char* directory) {
    std::string s;
    Put32(&s, kSuccess);  // file info
    Put32(&s, 0xBA0ADBA4u);
    Put32(&s, 0);
    Put32(&s, 5);
    Put32(&s, 0);
    Put32(&s, 77);
    Put32(&s, kSuccess);  // folder
    Put32(&s, 1);
    s += std::string(24, '\0');
    s += std::string("name.txt") + std::string(248, '\0');
    Put32(&s, kSuccess);  // delete
    Put32(&s, kSuccess);  // rename
    Put32(&s, kSuccess);  // open
    Put32(&s, 0);
    Put32(&s, 0);
    Put32(&s, 4);
    Put32(&s, kSuccess);  // read
    s += "data";
    XQFuzz_WriteSeed(directory, 0, s.data(), s.size(), 7);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int operation = data[0] & 7;
    std::vector<uint8_t> reply(data + 1, data + size);
    REPLAY connection(reply.data(), reply.size());
    XQNETWORKFILEDEVICE device(&connection);
    device.ConnectRounds = 1;
    uint32_t result = 0;
    if (operation == 0 || operation == 7) {
        XQFILE_INFO info;
        device.GetFileInfo_LowLevel(&result, &info, "docs/a.txt");
        if (std::memchr(info.Name, 0, sizeof info.Name) == nullptr) __builtin_trap();
    }
    if (operation == 1 || operation == 7) {
        XQFILE_INFO* entries = nullptr;
        int32_t count = 0;
        device.GetFolderInfo_LowLevel(&result, get_global_heap(), "docs", &entries, &count);
        if (result == kSuccess) {
            for (int32_t i = 0; i < count; ++i) {
                const char* name = entries[i].Name;
                if (std::memchr(name, 0, 256) == nullptr || std::strchr(name, '/') != nullptr ||
                    std::strcmp(name, "..") == 0)
                    __builtin_trap();  // a listed name must stay inside its folder
            }
            XQHeap_Free(entries);
        } else if (entries != nullptr || count != 0) {
            __builtin_trap();
        }
    }
    if (operation == 2 || operation == 7) device.Delete_LowLevel(&result, "docs/a.txt");
    if (operation == 3 || operation == 7) device.Rename_LowLevel(&result, "docs/a.txt", "docs/b.txt");
    if (operation == 4 || operation == 7) {
        XQFILEHANDLE handle;
        device.Open_LowLevel(&result, &handle, "docs/a.txt", 1, 5, 3);
        uint8_t buffer[64];
        device.Read_LowLevel(&result, &handle, buffer, 0, sizeof buffer);
    }
    return 0;
}
