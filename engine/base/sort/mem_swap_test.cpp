#include "engine/base/sort/mem_swap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Blocks whose addresses differ by 8, 4 and 3 take the word, half-word and byte paths; each
// start offset and length must exchange exactly the bytes asked for and nothing around them.
TEST(MemSwap, ExchangesExactlyTheBlocksOnEveryPath) {
    for (uint64_t distance : {64u, 68u, 67u}) {
        for (uint64_t offset = 0; offset < 8; ++offset) {
            for (uint64_t length : {1u, 2u, 3u, 7u, 8u, 9u, 15u, 16u, 33u}) {
                std::vector<unsigned char> buffer(256);
                for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<unsigned char>(i * 13 + 1);
                std::vector<unsigned char> expected = buffer;
                unsigned char* a = buffer.data() + 16 + offset;
                unsigned char* b = a + distance;
                for (uint64_t i = 0; i < length; ++i)
                    std::swap(expected[16 + offset + i], expected[16 + offset + distance + i]);
                XQMem_Swap(a, b, length);
                ASSERT_EQ(buffer, expected) << distance << " " << offset << " " << length;
            }
        }
    }
}

TEST(MemSwap, NullAddressOrZeroLengthDoesNothing) {
    unsigned char a[4] = {1, 2, 3, 4};
    unsigned char b[4] = {5, 6, 7, 8};
    XQMem_Swap(a, b, 0);
    XQMem_Swap(nullptr, b, 4);
    XQMem_Swap(a, nullptr, 0);
    XQMem_Swap(a, nullptr, 4);
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(b[0], 5);
}

}  // namespace
