// Fuzz target: string tables loaded (checked first), looked up and unloaded.
//
// Input: four bytes of the id to look up, then the table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/graphics/text/localize.h"
#include "engine/graphics/text/string_table_writer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) {
        std::map<uint32_t, std::u16string> small = {{5, u"five"}, {9, u"nine"}};
        std::map<uint32_t, std::u16string> large;
        for (uint32_t i = 0; i < 60; ++i) large[i * 3 + 1] = u"entry";
        int n = 0;
        for (const auto& strings : {small, large}) {
            std::vector<uint8_t> table = XQLocalize_WriteStringTable(strings);
            table.insert(table.begin(), {5, 0, 0, 0});
            XQFuzz_WriteSeed(seeds, n++, table.data(), table.size());
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    uint32_t id;
    std::memcpy(&id, data, 4);
    // Loaded objects are 8-byte aligned; the copy ends exactly at the table's end.
    const size_t tableSize = size - 4;
    void* table = std::aligned_alloc(8, (tableSize + 7) & ~size_t{7});
    if (table == nullptr) return 0;
    std::memcpy(table, data + 4, tableSize);
    if (XQLocalize_OnStringTableLoaded(nullptr, table, tableSize) == 1) {
        const char16_t* text = XQLocalize_FindString(XQLocalize_GetStringTable(), id);
        if (text != nullptr) {
            size_t n = 0;
            while (text[n] != 0) ++n;  // the terminator lies inside the table
        }
        XQLocalize_FindString(XQLocalize_GetStringTable(), id ^ 1u);
        XQLocalize_OnStringTableUnloading(nullptr, table);
    }
    std::free(table);
    return 0;
}
