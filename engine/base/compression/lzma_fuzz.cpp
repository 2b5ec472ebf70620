// Fuzz target: LZMA containers of kinds 0, 1 and 2 (and a refused other kind), decoded into a
// caller buffer and, where the container states a size, into one the front end allocates.
//
// Input: one selector byte, then the data. Selector bits 0-1: the kind (3 asks for kind 7);
// bit 2: verify the kind-1 CRC; bits 3-7: the caller buffer size (value * 64 bytes).
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/compression/lzma_front.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

void WriteSeeds(const char* directory) {
    std::string text;
    for (int i = 0; i < 20; ++i) text += "{\"name\": \"seed\", \"values\": [1, 2, 3]} ";
    for (int kind = 0; kind <= 2; ++kind) {
        void* packed = nullptr;
        uint64_t packedSize = 0;
        if (XQLzma_CompressLevel(&packed, &packedSize, text.data(), text.size(), kind, 5, 0, nullptr) !=
            XQHash_Const8("SUCCESS"))
            continue;
        int units = static_cast<int>((text.size() + 63) / 64);
        XQFuzz_WriteSeed(directory, kind, packed, packedSize, kind | 4 | ((units & 31) << 3));
        XQHeap_Free(packed);
    }
}

uint64_t Le(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint64_t(p[i]) << (8 * i);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    uint8_t selector = data[0];
    int kind = selector & 3;
    if (kind == 3) kind = 7;
    bool verify = (selector & 4) != 0;
    const uint8_t* body = data + 1;
    uint64_t length = size - 1;

    std::vector<uint8_t> fixed((selector >> 3) * 64 + 1);
    void* buffer = fixed.data();
    uint64_t bufferSize = (selector >> 3) * 64;
    uint64_t consumed = length;
    XQLzma_Decompress(&buffer, &bufferSize, body, &consumed, kind, nullptr, verify);
    if (consumed > length) __builtin_trap();

    // A stated size is allocated up to the engine's 1 GiB limit; sizes beyond the fuzz heap cap
    // are left to the caller-buffer run above.
    uint64_t stated = ~0ull;
    if (kind == 0 && length >= 13) stated = Le(body + 5, 8);
    if (kind == 1 && length >= 18) stated = Le(body + length - 4, 4);
    if (stated != ~0ull && stated <= (64u << 20)) {
        void* allocated = nullptr;
        uint64_t allocatedSize = 0;
        consumed = length;
        if (XQLzma_Decompress(&allocated, &allocatedSize, body, &consumed, kind, get_global_heap(), verify) ==
            XQHash_Const8("SUCCESS"))
            XQHeap_Free(allocated);
        else if (allocated != nullptr)
            __builtin_trap();  // a failed call keeps nothing allocated
    }
    return 0;
}
