#pragma once
// Writes string tables in the stored layout, for tests, fuzz seeds and tools: header fields as
// self-relative offsets plus one, a root over up to 8 leaves of up to 8 ids, then the texts.

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

inline std::vector<uint8_t> XQLocalize_WriteStringTable(const std::map<uint32_t, std::u16string>& strings) {
    std::vector<std::pair<uint32_t, std::u16string>> entries(strings.begin(), strings.end());
    const size_t leaves = (entries.size() + 7) / 8;
    const bool interior = leaves > 1;
    const size_t nodeCount = interior ? leaves + 1 : 1;
    const size_t nodesOffset = 32;
    const size_t textOffset = nodesOffset + 64 * nodeCount;
    std::vector<uint8_t> table(textOffset, 0);
    auto put64 = [&](size_t at, uint64_t v) { std::memcpy(&table[at], &v, 8); };
    put64(16, nodesOffset - 16 + 1);
    put64(24, textOffset - 24 + 1);
    std::vector<char16_t> text;
    for (size_t leaf = 0; leaf < (leaves == 0 ? 1 : leaves); ++leaf) {
        uint8_t* node = &table[nodesOffset + 64 * (interior ? leaf + 1 : 0)];
        size_t first = leaf * 8;
        size_t count = entries.size() > first ? std::min<size_t>(8, entries.size() - first) : 0;
        node[0] = static_cast<uint8_t>(count);
        for (size_t k = 0; k < count; ++k) {
            std::memcpy(node + 4 + 4 * k, &entries[first + k].first, 4);
            const uint32_t offset = static_cast<uint32_t>(text.size());
            node[36 + 3 * k] = static_cast<uint8_t>(offset);
            node[37 + 3 * k] = static_cast<uint8_t>(offset >> 8);
            node[38 + 3 * k] = static_cast<uint8_t>(offset >> 16);
            text.insert(text.end(), entries[first + k].second.begin(), entries[first + k].second.end());
            text.push_back(0);
        }
    }
    if (interior) {
        uint8_t* root = &table[nodesOffset];
        root[0] = static_cast<uint8_t>(leaves - 1);
        root[1] = 1;
        root[2] = 1;
        for (size_t i = 1; i < leaves; ++i) std::memcpy(root + 4 + 4 * (i - 1), &entries[i * 8].first, 4);
    }
    const size_t textBytes = text.size() * 2;
    table.resize(textOffset + textBytes);
    if (textBytes != 0) std::memcpy(&table[textOffset], text.data(), textBytes);
    return table;
}
