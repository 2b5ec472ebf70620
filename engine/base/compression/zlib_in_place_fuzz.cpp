// Fuzz target: whole-buffer inflate without a heap, directly and in place (the compressed bytes
// at the end of the destination), and the in-place margin computation.
//
// Input: two selector bytes, then the data. Selector: the output size in units of 16 bytes
// (little-endian 16 bits, so up to 1 MiB); its top bit asks for a raw stream (window bits -15).
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/compression/zlib_front.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

void WriteSeeds(const char* directory) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "{\"name\": \"seed\", \"values\": [1, 2, 3]} ";
    std::vector<uint8_t> z(compressBound(text.size()) + 2);
    uLongf n = z.size() - 2;
    compress2(z.data() + 2, &n, reinterpret_cast<const Bytef*>(text.data()), text.size(), 9);
    uint16_t units = static_cast<uint16_t>((text.size() + 15) / 16);
    z[0] = uint8_t(units), z[1] = uint8_t(units >> 8);
    XQFuzz_WriteSeed(directory, 0, z.data(), n + 2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    uint16_t selector = static_cast<uint16_t>(data[0] | (data[1] << 8));
    int windowBits = (selector & 0x8000) ? -15 : 0;
    uint64_t outputSize = uint64_t(selector & 0x7FFF) * 16;
    const uint8_t* body = data + 2;
    uint64_t length = size - 2;

    std::vector<uint8_t> direct(outputSize + 1);
    uint64_t count = outputSize;
    XQZlib_Uncompress(direct.data(), &count, body, length, windowBits);

    uint64_t margin = XQZlib_InPlaceMargin(outputSize, body, length, windowBits);
    if (margin > outputSize) __builtin_trap();
    // The compressed bytes end where the buffer ends; the output starts at its beginning.
    uint64_t total = outputSize + margin > length ? outputSize + margin : length;
    std::vector<uint8_t> buffer(total);
    std::memcpy(buffer.data() + total - length, body, length);
    count = total;
    XQZlib_Uncompress(buffer.data(), &count, buffer.data() + total - length, length, windowBits);
    return 0;
}
