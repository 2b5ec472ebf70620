#include "engine/base/atomic/string/compose.h"

#include <gtest/gtest.h>

namespace {

TEST(Compose, PairsSpacingFormsAndAccents) {
    EXPECT_EQ(XQText_ComposeCharacters('A', 0x0301, 0), 0xC1u);
    EXPECT_EQ(XQText_ComposeCharacters(0x0301, 'A', 0), 0xC1u);
    EXPECT_EQ(XQText_ComposeCharacters('e', 0x00B4, 1), 0xE9u);
    EXPECT_EQ(XQText_ComposeCharacters('e', 0x00B4, 0), 0u);
    EXPECT_EQ(XQText_ComposeCharacters('\'', 'e', 1), 0xE9u);
    EXPECT_EQ(XQText_ComposeCharacters(0x304B, 0x309B, 1), 0x304Cu);  // ka with the spacing voiced mark
    EXPECT_EQ(XQText_ComposeCharacters('x', 'y', 1), 0u);
}

}  // namespace
