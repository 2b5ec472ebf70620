#include "engine/base/stream/string_builder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"

namespace {

std::string Text8(XQSTRING& s) { return std::string(s.GetText8()); }

TEST(StringBuilder, GrowsByPowersOfTwoWithSpareBytes) {
    XQSTRING five;
    EXPECT_EQ(five.Append8("abcde", 5), 5);
    EXPECT_EQ(five.GetCapacity(), 16u);
    XQSTRING three;
    EXPECT_EQ(three.Append8("abc", -1), 3);
    EXPECT_EQ(three.GetCapacity(), 8u);
    std::string big(1000, 'x');
    EXPECT_EQ(three.Append8(big.c_str(), -1), 1000);
    EXPECT_EQ(three.GetLength(), 1003);
    EXPECT_EQ(Text8(three), "abc" + big);
}

TEST(StringBuilder, FixedBufferCutsAndReportsOverflow) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    XQSTRING s(buffer, sizeof buffer, 1);
    EXPECT_EQ(s.Append8("abcdef", 6), 3);
    EXPECT_TRUE(s.HasOverflowed());
    EXPECT_EQ(std::memcmp(buffer, "abc", 4), 0);
    uint32_t result = 0;
    s.Write(&result, "z", s.GetPosition(), 1, nullptr, 0.0f);
    EXPECT_EQ(result, XQHash_String8("EOF"));
    s.Clear();
    EXPECT_FALSE(s.HasOverflowed());
    EXPECT_EQ(s.GetLength(), 0);
    // A 16-bit text converted into an 8-bit fixed buffer never splits a character.
    char small[4];
    XQSTRING t(small, sizeof small, 1);
    EXPECT_EQ(t.Append16(u"a\u20AC", -1), 1);
    EXPECT_STREQ(small, "a");
}

TEST(StringBuilder, WidthsConvertOnAppendAndOnRequest) {
    XQSTRING wide(nullptr, 0, 2, true, 0, __LINE__);
    EXPECT_EQ(wide.Append32(U"\U0001F600", 1), 2);
    EXPECT_EQ(wide.GetChar(0), 0xD83Du);
    EXPECT_EQ(wide.GetChar(1), 0xDE00u);
    EXPECT_EQ(wide.Append8("\xC3\xA9", -1), 1);
    EXPECT_EQ(std::string(wide.GetText8()), "\xF0\x9F\x98\x80\xC3\xA9");
    XQSTRING e("\xC3\xA9");
    EXPECT_TRUE(e.SetCharSize(2));
    EXPECT_EQ(e.GetLength(), 1);
    EXPECT_EQ(e.GetChar(0), 0xE9u);
    XQSTRING empty;
    EXPECT_TRUE(empty.SetCharSize(2));
    EXPECT_EQ(empty.GetCharSize(), 2);
    XQSTRING zeros(nullptr, 0, 2, true, 0, __LINE__);
    EXPECT_EQ(zeros.Append16(nullptr, 3), 3);
    EXPECT_EQ(zeros.GetLength(), 3);
    EXPECT_EQ(zeros.GetChar(1), 0u);
    EXPECT_EQ(empty.GetLastChar(), 0u);
    EXPECT_EQ(e.GetChar(e.GetLength()), 0u);
    // A fixed buffer converts in place.
    char16_t buffer[8];
    XQSTRING fixed(buffer, sizeof buffer, 1);
    fixed.Append8("ab\xC3\xA9", -1);
    EXPECT_TRUE(fixed.SetCharSize(2));
    EXPECT_EQ(std::u16string(buffer), u"ab\u00E9");
    EXPECT_EQ(XQSTRING(u"same").GetHash(), XQHash_String8("same"));
}

TEST(StringBuilder, InsertRemoveAndFind) {
    XQSTRING s("abc");
    s.Insert(100, "X", 1);
    s.Insert(-5, "Y", 1);
    s.Insert(2, u"\u00E9", 1);
    EXPECT_EQ(Text8(s),
              "Ya\xC3\xA9"
              "bcX");
    s.Remove(1, 3);
    EXPECT_EQ(Text8(s), "YbcX");
    s.Remove(2, 100);
    EXPECT_EQ(Text8(s), "Yb");
    XQSTRING f("one two one");
    EXPECT_EQ(f.Find("one"), 0);
    EXPECT_EQ(f.FindLast("one"), 8);
    EXPECT_EQ(f.FindLastNoCase(u"ONE"), 8);
    EXPECT_EQ(f.Find("three"), -1);
    EXPECT_EQ(f.FindChar('t'), 4);
    EXPECT_EQ(f.FindLastChar('o'), 8);
    XQSTRING none;
    EXPECT_EQ(none.Find("x"), -1);
}

TEST(StringBuilder, ReplaceReportsEveryReplacement) {
    XQSTRING owned("abab");
    EXPECT_FALSE(owned.Replace("", "x", false, false));
    EXPECT_TRUE(owned.Replace("ab", "", false, false));
    EXPECT_EQ(Text8(owned), "");
    char buffer[16] = "abab";
    XQSTRING fixed(nullptr, 0, 1, true, 0, __LINE__);
    fixed.Attach(buffer, sizeof buffer, 4, false, false, 1, true);
    // The text empties: that is a replacement, and it is reported as one.
    EXPECT_TRUE(fixed.Replace("ab", "", false, false));
    EXPECT_STREQ(buffer, "");
    XQSTRING words(u"cat catalog Cat");
    EXPECT_TRUE(words.Replace("cat", "dog!", true, true));
    EXPECT_EQ(words.GetCharSize(), 1);
    EXPECT_EQ(Text8(words), "dog! catalog dog!");
    char buf2[32] = "x.y.z";
    XQSTRING inplace(nullptr, 0, 1, true, 0, __LINE__);
    inplace.Attach(buf2, sizeof buf2, 5, false, false, 1, true);
    EXPECT_TRUE(inplace.Replace(".", "::", false, false));
    EXPECT_STREQ(buf2, "x::y::z");
    XQSTRING out;
    EXPECT_TRUE(out.AppendReplaced("a-b-c", 0, "-", "+", false, false));
    EXPECT_FALSE(out.AppendReplaced("q", 0, "-", "+", false, false));
    EXPECT_EQ(Text8(out), "a+b+cq");
}

TEST(StringBuilder, CaseChangesAndBuffers) {
    XQSTRING ascii("abc");
    ascii.ToUpper();
    EXPECT_EQ(Text8(ascii), "ABC");
    XQSTRING accented("a\xC3\xA9");
    accented.ToUpper();
    EXPECT_EQ(Text8(accented), "A\xC3\x89");
    accented.ToLower();
    EXPECT_EQ(Text8(accented), "a\xC3\xA9");
    XQSTRING empty;
    void* block = empty.Detach(false, 0, __LINE__);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(static_cast<char*>(block)[0], 0);
    XQHeap_Free(block);
    XQSTRING exact;
    EXPECT_EQ(exact.Detach(true, 0, __LINE__), nullptr);
    XQSTRING taken("keep");
    char* text = static_cast<char*>(taken.Detach(true, 0, __LINE__));
    EXPECT_STREQ(text, "keep");
    EXPECT_EQ(taken.GetLength(), 0);
    XQHeap_Free(text);
    XQSTRING copy;
    XQSTRING source(u"copy me");
    copy.Assign(&source);
    EXPECT_EQ(std::u16string(copy.GetText16()), u"copy me");
    char ro[] = "fixed";
    XQSTRING readOnly(nullptr, 0, 1, true, 0, __LINE__);
    readOnly.Attach(ro, sizeof ro, 5, false, true, 1, true);
    EXPECT_EQ(readOnly.Append8("x", 1), 0);
    EXPECT_EQ(readOnly.GetText16(), nullptr);
    EXPECT_EQ(XQTypeCast<XQSTREAM>(static_cast<XQBASECLASS*>(&readOnly)), &readOnly);
}

}  // namespace
