// Fuzz target: server date texts ("Retry-After" values, HTTP dates in their three forms, the ISO
// form) and month names are read from any text without reading past it.
//
// Input: the text (a zero byte ends it, as a header value ends).
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/net/date_text.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

void WriteSeeds(const char* directory) {
    const char* seeds[] = {
        "Sun, 06 Nov 1994 08:49:37 GMT",
        "Sunday, 06-Nov-94 08:49:37 GMT",
        "Sun Nov  6 08:49:37 1994",
        "2021-05-06T12:34:56.5Z",
        "120",
        "3600 seconds",
        "December",
    };
    int n = 0;
    for (const char* seed : seeds) XQFuzz_WriteSeed(directory, n++, seed, std::strlen(seed));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    XQDATE out = 0;
    XQDATE value = XQTime_ParseDateText(&out, text.c_str());
    if (value != out) std::abort();
    int32_t month = XQTime_MonthFromName(text.data(), static_cast<int32_t>(text.size()));
    if (month < 0 || month > 11) std::abort();
    return 0;
}
