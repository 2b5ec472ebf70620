#include "engine/base/atomic/string/string_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/heap/heap.h"

namespace {

TEST(StringCopy, BoundsAndNulls) {
    char buffer[16];
    EXPECT_EQ(XQString_CopyBounded8(buffer, "abcdef", 4), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(XQString_CopyBounded8(buffer, "abcdef", 1), 0);
    EXPECT_STREQ(buffer, "");
    for (int size : {0, -3}) {
        EXPECT_EQ(XQString_CopyBounded8(buffer, "abcdef", size), 6);
        EXPECT_STREQ(buffer, "abcdef");
    }
    EXPECT_EQ(XQString_Copy8(buffer, nullptr), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(XQString_Copy8(nullptr, "x"), 0);
    EXPECT_EQ(XQString_Copy8Dest(nullptr, "x"), nullptr);
    char16_t wide[8];
    EXPECT_EQ(XQString_CopyBounded16(wide, u"hello", 3), 2);
    EXPECT_EQ(std::u16string(wide), u"he");
}

TEST(StringConvert, Utf16ToUtf8NeverSplitsACharacter) {
    char out[16];
    EXPECT_EQ(XQString_Convert16To8(out, u"\xD840\xDC00", 0), 4);
    EXPECT_EQ(std::string(out), "\xF0\xA0\x80\x80");
    EXPECT_EQ(XQString_Convert16To8(out, u"\xD800", 0), 3);
    EXPECT_EQ(std::string(out), "\xED\xA0\x80");
    EXPECT_EQ(XQString_Convert16To8(out, u"\u00E9\u20AC", 4), 2);
    EXPECT_EQ(std::string(out), "\xC3\xA9");
    EXPECT_EQ(XQString_Utf8LengthOf16(u"a\u00E9\u20AC\xD840\xDC00"), 1 + 2 + 3 + 4);
    EXPECT_EQ(XQString_Utf8LengthOf32(U"\U00010041"), 4);
}

TEST(StringConvert, Utf8ToWiderWidthsWithWindows1252Fallback) {
    char16_t out[16];
    EXPECT_EQ(XQString_Convert8To16(out, "\x41\x80\x42", 0), 3);
    EXPECT_EQ(std::u16string(out), u"A\u20ACB");
    EXPECT_EQ(XQString_Convert8To16(out, "\xE2\x82", 0), 2);
    EXPECT_EQ(std::u16string(out), u"\u00E2\u201A");
    // A supplementary character needs both units before the terminator.
    EXPECT_EQ(XQString_Convert8To16(out, "a\xF0\x9F\x98\x80", 3), 1);
    EXPECT_EQ(XQString_Convert8To16(out, "a\xF0\x9F\x98\x80", 4), 3);
    EXPECT_EQ(XQString_Utf16LengthOf8("a\xF0\x9F\x98\x80"), 3);
    EXPECT_EQ(XQString_CodePointCount8("a\xF0\x9F\x98\x80\xC3\xA9"), 3);
    char32_t out32[8];
    EXPECT_EQ(XQString_Convert8To32(out32, "\xC3\xA9x", 0), 2);
    EXPECT_EQ(std::u32string(out32), U"\u00E9x");
    char back[16];
    EXPECT_EQ(XQString_Convert32To8(back, U"\U0001F600", 0), 4);
    EXPECT_EQ(XQString_Convert32To16(out, U"\U0001F600", 0), 2);
    EXPECT_EQ(XQString_Convert16To32(out32, u"\U0001F600", 0), 1);
}

TEST(StringCompare, NaturalOrderAndCase) {
    EXPECT_LT(XQString_CompareNatural8("file2", "file10"), 0);
    EXPECT_GT(XQString_CompareNatural8("file10", "file2"), 0);
    EXPECT_LT(XQString_CompareNatural8("x007", "x7"), 0);
    EXPECT_LT(XQString_CompareNatural8("a01", "a1"), 0);
    EXPECT_LT(XQString_CompareNatural8(nullptr, ""), 0);
    EXPECT_EQ(XQString_CompareNatural8("same1", "same1"), 0);
    EXPECT_LT(XQString_CompareNaturalNoCase8("FILE2", "file10"), 0);
    EXPECT_LT(XQString_CompareNatural16(u"a2", u"a10"), 0);
    EXPECT_EQ(XQString_CompareNaturalCount8("abcX", "abcY", 3), 0);
    EXPECT_LT(XQString_CompareNoCase8("abc", "ABD"), 0);
    EXPECT_EQ(XQString_CompareNoCase16(u"Stra\u00DFe", u"STRA\u1E9EE"), 0);
    EXPECT_EQ(XQString_CompareNoCase8(nullptr, nullptr), 0);
    EXPECT_LT(XQString_CompareNoCase8(nullptr, "a"), 0);
    EXPECT_GT(XQString_CompareNoCase8("a", nullptr), 0);
    // Count comparison reports the units at index count when all count units agree.
    EXPECT_EQ(XQString_CompareCount16(u"abc", u"abd", 2), 'c' - 'd');
    EXPECT_EQ(XQString_CompareCount16(u"abX", u"abY", 5), 'X' - 'Y');
}

TEST(StringEqual, NullsCountsAndWidths) {
    EXPECT_EQ(XQString_Equal8(nullptr, nullptr), 1);
    EXPECT_EQ(XQString_Equal8(nullptr, ""), 0);
    EXPECT_EQ(XQString_EqualCount8(nullptr, "abc", 0), 1);
    EXPECT_EQ(XQString_EqualCount8("abX", "abY", -1), 1);
    EXPECT_EQ(XQString_EqualCount8("abX", "abY", 2), 1);
    EXPECT_EQ(XQString_EqualCount8("abX", "abY", 3), 0);
    EXPECT_EQ(XQString_EqualCount16(u"ab", u"ab", 10), 1);
    EXPECT_EQ(XQString_EqualNoCase16(u"\u00DF", u"\u1E9E"), 1);
    EXPECT_EQ(XQString_EqualNoCaseN8("abc", "ABD", 2), 1);
    EXPECT_EQ(XQString_EqualNoCaseN8("abc", "ABD", 3), 0);
    EXPECT_EQ(XQString_EqualNoCaseN8(nullptr, "x", 0), 1);
    EXPECT_EQ(XQString_EqualNoCaseN8(nullptr, "x", 1), 0);
    EXPECT_EQ(XQString_EqualNoCaseN32(U"\U00010400x", U"\U00010428X", 5), 1);
    EXPECT_EQ(XQString_Equal8To16("caf\xC3\xA9\xF0\x9F\x98\x80", u"caf\u00E9\U0001F600"), 1);
    EXPECT_EQ(XQString_Equal8To16("cafe", u"caf"), 0);
    EXPECT_EQ(XQString_Equal8To32("\x80", U"\u20AC"), 1);
    EXPECT_EQ(XQString_PrefixEqual8("abc", "ab"), 1);
    EXPECT_EQ(XQString_PrefixEqual8("abc", "ax"), 0);
}

TEST(StringSearch, CharsSubstringsWordsAndFromEnd) {
    const char* text = "a_flag_flag";
    EXPECT_EQ(XQString_FindStringFromEnd(text, "_flag", 5), text + 6);
    EXPECT_EQ(XQString_FindStringFromEnd(text, "", 0), text + 11);
    EXPECT_EQ(XQString_FindSubstring8(text, "", 0), nullptr);
    EXPECT_EQ(XQString_FindSubstring8(text, "flag", 4), text + 2);
    EXPECT_EQ(XQString_FindSubstringNoCase8(text, "FLAG", 4), text + 2);
    EXPECT_EQ(XQString_FindStringFromEndNoCase(text, "_FLAG", 5), text + 6);
    EXPECT_EQ(XQString_FindSubstring8(nullptr, "a", 1), nullptr);
    const char* words = "a_bc abc";
    EXPECT_EQ(XQString_FindWord8(words, "abc", 3), words + 5);
    EXPECT_EQ(XQString_FindWord8("abcd", "abc", 3), nullptr);
    EXPECT_NE(XQString_FindWord8("9abc", "abc", 3), nullptr);
    EXPECT_NE(XQString_FindWordNoCase16(u"x ABC", u"abc", 3), nullptr);
    const char* abc = "abca";
    EXPECT_EQ(XQString_FindChar8(abc, 0), abc + 4);
    EXPECT_EQ(XQString_FindLastChar8(abc, 'a'), abc + 3);
    EXPECT_EQ(XQString_FindLastChar8(abc, 'z'), nullptr);
    const char16_t* u = u"a/b/c";
    EXPECT_EQ(XQString_FindLastChar16(u, u'/'), u + 3);
    const char32_t* xyz = U"xyz";
    EXPECT_EQ(XQString_FindSubstring32(xyz, U"yz", 2), xyz + 1);
}

TEST(StringHelpers, PathsSpacesCaseAndAppends) {
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {{"c:/dir/file.cpp", "file.cpp"}, {"dir\\\\file.cpp", "file.cpp"}, {"a/b/", "b/"}, {"plain", "plain"}};
    for (const Case& c : cases) EXPECT_STREQ(XQString_FileNamePart(c.path), c.name) << c.path;
    EXPECT_EQ(XQString_FileNamePart(nullptr), nullptr);
    EXPECT_STREQ(XQString_SkipSpace8(" \t x"), "x");
    EXPECT_STREQ(XQString_SkipToSpace8("ab cd"), " cd");
    EXPECT_EQ(std::u16string(XQString_SkipSpace16(u"\u200B y")), u"y");
    char text[] = "MiXed";
    XQString_ToUpper8(text);
    EXPECT_STREQ(text, "MIXED");
    char16_t wide[] = u"\u00C9T\u00C9";
    XQString_ToLower16(wide);
    EXPECT_EQ(std::u16string(wide), u"\u00E9t\u00E9");
    char buffer[8] = "abc";
    EXPECT_EQ(XQString_Append8(buffer, "def", 5), 4);
    EXPECT_STREQ(buffer, "abcd");
    std::strcpy(buffer, "abc");
    EXPECT_EQ(XQString_Append8(buffer, "def", 4), 3);
    EXPECT_STREQ(buffer, "abc");
    std::strcpy(buffer, "a");
    EXPECT_EQ(XQString_Append16To8(buffer, u"\u00E9", 8), 3);
    EXPECT_STREQ(buffer, "a\xC3\xA9");
}

TEST(StringDuplicate, CopiesAndLimits) {
    char* copy = XQString_Duplicate8("abcdef", 3, nullptr, 0, __LINE__);
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "abc");
    XQHeap_Free(copy);
    char16_t* wide = XQString_Duplicate16(u"abc", -1, nullptr, 0, __LINE__);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::u16string(wide), u"abc");
    XQHeap_Free(wide);
    EXPECT_EQ(XQString_Duplicate8(nullptr, -1, nullptr, 0, 0), nullptr);
}

}  // namespace
