// Fuzz target: strings files (UTF-8, or UTF-16 and UTF-32 of either byte order after their
// byte-order marks) are outside input. Any bytes must load into a table whose every entry can be
// found again and written back, and the written file must load again, never reading outside the
// input or the table's blocks.
//
// Input: one selector byte, then the file. Selector bits: 0 marks the texts preferred; 1 reads
// quotes raw; 2 uses small blocks, so that texts straddle block ends.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus of valid files there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/stream/string_builder.h"
#include "engine/base/stream/string_table.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

void WriteSeed(const char* directory, int number, uint8_t selector, const std::vector<uint8_t>& file) {
    XQFuzz_WriteSeed(directory, number, file.data(), file.size(), selector);
}

// The text as UTF-16 or UTF-32 code units (ASCII and one two-byte character only) with a mark.
std::vector<uint8_t> Wide(const std::string& text, int unit, bool big) {
    std::vector<uint8_t> out;
    auto put = [&](uint32_t c) {
        for (int b = 0; b < unit; ++b) out.push_back(static_cast<uint8_t>(c >> (8 * (big ? unit - 1 - b : b))));
    };
    put(0xFEFF);
    for (unsigned char c : text) put(c);
    put(0xE9);
    return out;
}

void WriteSeeds(const char* directory) {
    const std::string text =
        "0000abcd \"first\"\r\n\"second \\\"quoted\\\"\"\r\n\"\"\r\n\"tab\there\"\n1234abcd \"open";
    int n = 0;
    WriteSeed(directory, n++, 0, std::vector<uint8_t>(text.begin(), text.end()));
    std::string bom = "\xEF\xBB\xBF\"caf\xC3\xA9\"\r\n";
    WriteSeed(directory, n++, 5, std::vector<uint8_t>(bom.begin(), bom.end()));
    for (int unit : {2, 4})
        for (bool big : {false, true}) WriteSeed(directory, n++, 4, Wide(text, unit, big));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t selector = data[0];
    std::vector<uint8_t> file(data + 1, data + size);
    XQSTRING_TABLE table;
    if (selector & 4) table.BlockSize = 256;
    uint32_t result = 0;
    table.LoadText(&result, file.data(), file.size(), selector & 1, (selector >> 1) & 1);

    // Every entry is found again by its hash and by its text.
    XQSTRING_TABLE_ITERATOR walk;
    for (XQSTRING_TABLE_ENTRY* e = walk.First(&table); e != nullptr; e = walk.Next()) {
        if (table.FindByHash(e->Hash) == nullptr ||
            table.Find8(e->GetText(), static_cast<int32_t>(e->Length)) == nullptr)
            std::abort();
    }

    // What was loaded writes out and loads again.
    XQSTRING out;
    table.Write(&result, &out, 0, 1, 1);
    XQSTRING_TABLE again;
    again.LoadText(&result, out.GetText8(), static_cast<uint64_t>(out.GetLength()), 0, 0);
    return 0;
}
