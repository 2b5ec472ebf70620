#include "engine/base/support/hash_functions.h"

#include <cstring>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/atomic/string/string_helpers.h"
#include "engine/base/diagnostics/debug_message.h"

namespace {

uint32_t Rotl1(uint32_t x) { return (x << 1) | (x >> 31); }

}  // namespace

uint32_t XQHash_Pointer(uint64_t value) {
    constexpr uint64_t kMultiplier = 0xFAA3F140u;
    unsigned __int128 product = static_cast<unsigned __int128>(value) * kMultiplier;
    uint64_t low = static_cast<uint64_t>(product);
    uint64_t high = static_cast<uint64_t>(product >> 64);
    // Modulo 2^64 - 1: fold the high half in with an end-around carry.
    uint64_t sum = low + high;
    if (sum < low) ++sum;
    if (sum == ~0ull) sum = 0;
    return static_cast<uint32_t>(sum >> 32) ^ static_cast<uint32_t>(sum);
}

uint32_t XQHash_Int(int32_t value) { return XQHash_Pointer(static_cast<uint64_t>(static_cast<int64_t>(value))); }

uint32_t XQHash_CombineInt(uint32_t seed, int32_t value) { return Rotl1(seed) ^ XQHash_Int(value); }

uint32_t XQHash_Combine(uint32_t seed, uint32_t hash) { return Rotl1(seed) ^ hash; }

uint32_t XQHash_WideText(const char16_t* text) { return XQHash_String16(text); }

int XQHash_WideTextKeysEqual(const void* a, const void* b) {
    const char16_t* x = *static_cast<const char16_t* const*>(a);
    const char16_t* y = *static_cast<const char16_t* const*>(b);
    if (x == nullptr || y == nullptr) return x == y ? 1 : 0;
    return XQString_Equal16(x, y) ? 1 : 0;
}

int XQDebug_WarningCallback(void* context, const char* text1, const char* text2, int32_t line) {
    char first[32] = {}, second[32] = {};
    if (text2 != nullptr) std::strncpy(second, text2, sizeof second - 1);
    if (text1 != nullptr) std::strncpy(first, text1, sizeof first - 1);
    const char* firstText = first;
    const char* secondText = second;
    uint64_t where = reinterpret_cast<uintptr_t>(context);
    XQFORMAT_ARGUMENTS<3> args{XQFormatArg(firstText), XQFormatArg(secondText), XQFormatArg(where)};
    XQDebugMessage_WarningNoChannel(first, second, line, u"{0} {1} ({2})", args.List());
    return 0;
}
