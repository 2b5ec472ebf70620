#include "engine/base/system/build_flavour.h"

#include <gtest/gtest.h>

#include "engine/base/atomic/string/name_hash.h"

namespace {

TEST(BuildFlavour, FromExecutableNameOrDirectory) {
    EXPECT_EQ(XQBuild_FlavourOf("game_debug_unopt", "/x/"), XQBUILD_DEBUG_UNOPT);
    EXPECT_EQ(XQBuild_FlavourOf("game", "/builds/SOAK_OPT/"), XQBUILD_SOAK_OPT);
    EXPECT_EQ(XQBuild_FlavourOf("game_CLEAN_PROFILE", "/builds/SOAK_OPT/"), XQBUILD_CLEAN_PROFILE);
    EXPECT_EQ(XQBuild_FlavourOf("game", "/builds/"), 0u);
    EXPECT_EQ(XQBuild_FlavourOf(nullptr, nullptr), 0u);
    EXPECT_EQ(XQBUILD_DEBUG_OPT, XQHash_String8("DEBUG_OPT"));
    uint32_t flavour = 1;
    XQBuild_GetFlavour(&flavour);
    uint32_t again = 2;
    EXPECT_EQ(*XQBuild_GetFlavour(&again), flavour);
}

TEST(BuildFlavour, EndsWithIgnoringCase) {
    EXPECT_EQ(XQString_EndsWithNoCase8("abcDEF", "def"), 1);
    EXPECT_EQ(XQString_EndsWithNoCase8("abc", "abcd"), 0);
    EXPECT_EQ(XQString_EndsWithNoCase8("abc", ""), 1);
    EXPECT_EQ(XQString_EndsWithNoCase8("ab_c", "B_C"), 1);
    EXPECT_EQ(XQString_EndsWithNoCase8("ab[c", "B{C"), 0);  // only letters fold
}

}  // namespace
