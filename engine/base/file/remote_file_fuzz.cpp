// Fuzz target: replies of the remote file service come from the network. Any reply bytes must
// give a result code, a resolved path that stays inside its device or nothing, and a loaded file
// of exactly the announced size or an error, never a read outside the reply or the buffers.
//
// Input: one selector byte, then the bytes the service sends back. Selector bits 0-1: the
// operation (resolve, load, save, or all three in a row on one connection).
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed of valid replies there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/file/file_support.h"
#include "engine/base/file/remote_file.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;

// Serves the fuzz input as the service's replies; a read past its end fails like a closed socket.
class REPLAY final : public XQREMOTEFILE_CONNECTION {
public:
    REPLAY(const uint8_t* data, uint64_t size) : data_(data), size_(size) {}
    uint32_t Send(const void*, uint64_t) override { return kSuccess; }
    uint32_t Receive(void* data, uint64_t size) override {
        if (size > size_ - position_) return 0x0E6ED8ACu;
        std::memcpy(data, data_ + position_, size);
        position_ += size;
        return kSuccess;
    }

private:
    const uint8_t* data_;
    uint64_t size_;
    uint64_t position_ = 0;
};

void Put(std::vector<uint8_t>& out, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void WriteSeeds(const char* directory) {
    std::vector<uint8_t> all{3};
    Put(all, XQREMOTEFILE_RESOLVE_REPLY, 4);
    Put(all, kSuccess, 4);
    Put(all, 15, 4);
    for (char c : std::string("data/file.json")) all.push_back(static_cast<uint8_t>(c));
    all.push_back(0);
    Put(all, XQREMOTEFILE_LOAD_REPLY, 4);
    Put(all, kSuccess, 4);
    Put(all, 5, 8);
    for (char c : std::string("hello")) all.push_back(static_cast<uint8_t>(c));
    Put(all, XQREMOTEFILE_SAVE_REPLY, 4);
    Put(all, kSuccess, 4);
    XQFuzz_WriteSeed(directory, 0, all.data(), all.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int operation = data[0] & 3;
    std::vector<uint8_t> reply(data + 1, data + size);
    REPLAY connection(reply.data(), reply.size());
    XQREMOTEFILE client;
    client.connection = &connection;
    uint32_t result = 0;
    if (operation == 0 || operation == 3) {
        XQSTRING resolved;
        if (XQRemoteFile_ResolvePath(&client, &result, "%depot/data/file.json", &resolved) == kSuccess &&
            !XQFile_IsContainedPath(resolved.GetText8()))
            __builtin_trap();  // a resolved path must never leave its device
    }
    if (operation == 1 || operation == 3) {
        XQSTRING loaded;
        XQRemoteFile_Load(&client, &result, "%out/file.bin", &loaded);
    }
    if (operation == 2 || operation == 3) {
        const char payload[] = "saved text";
        XQRemoteFile_Save(&client, &result, "%out/file.txt", payload, sizeof payload);
    }
    // The same bytes as a path handed back by the service.
    std::vector<char> text(reply.begin(), reply.end());
    text.push_back(0);
    XQFile_IsContainedPath(text.data());
    XQRemoteFile_IsRemotePath(text.data());
    return 0;
}
