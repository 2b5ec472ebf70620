// Fuzz target: the packed-quaternion decoders take words from saves and packets. Any bits must
// unpack to a finite quaternion with components in [-1, 1], and a unit one packed again must
// keep its rotation.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/base/math/quaternion.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

void Check(const XQQUATERNION& q) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) std::abort();
    if (std::fabs(q.x) > 1.0f || std::fabs(q.y) > 1.0f || std::fabs(q.z) > 1.0f || std::fabs(q.w) > 1.0f) std::abort();
}

// A unit quaternion packed again unpacks to the same rotation.
void CheckRepack(const XQQUATERNION& q) {
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (n < 0.9999f || n > 1.0001f) return;  // a word no unit quaternion packs to
    uint32_t word;
    XQMath_QuaternionPack32(q, &word);
    const XQQUATERNION back = XQMath_QuaternionUnpack32(word);
    Check(back);
    const float d = std::fabs(q.x * back.x + q.y * back.y + q.z * back.z + q.w * back.w);
    if (d < 0.999f) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) {
        const uint32_t identity[3] = {0, 0, 0};
        const uint32_t ones[3] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
        const uint32_t mixed[3] = {0x3F000000u, 0x7FC00000u, 0x80000001u};
        XQFuzz_WriteSeed(seeds, 0, identity, sizeof identity);
        XQFuzz_WriteSeed(seeds, 1, ones, sizeof ones);
        XQFuzz_WriteSeed(seeds, 2, mixed, sizeof mixed);
    }
    return 0;
}

// Input: packed words, 12 bytes at a time (the float format; its first word also as the 32-bit
// format, its first six bytes as the 16-bit format).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (size_t offset = 0; offset + 12 <= size; offset += 12) {
        uint32_t words[3];
        std::memcpy(words, data + offset, 12);
        const XQQUATERNION f = XQMath_QuaternionUnpackFloats(words);
        Check(f);
        const XQQUATERNION p = XQMath_QuaternionUnpack32(words[0]);
        Check(p);
        CheckRepack(p);
        int16_t shorts[3];
        std::memcpy(shorts, data + offset, 6);
        const XQQUATERNION s = XQMath_QuaternionUnpack16x3(shorts);
        Check(s);
        if (s.w < 0.0f) std::abort();
    }
    return 0;
}
