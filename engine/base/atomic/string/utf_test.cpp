#include "engine/base/atomic/string/utf.h"

#include <gtest/gtest.h>

#include "engine/base/atomic/string/case_tables.h"

namespace {

TEST(Utf8Decode, SequencesFallbacksAndSurrogates) {
    struct Case {
        const char* bytes;
        int combine;
        uint32_t codePoint;
        int consumed;
    } cases[] = {
        {"\x80", 1, 0x20AC, 1},    // Windows-1252 euro sign
        {"\x81", 1, 0x81, 1},      // undefined in Windows-1252: itself
        {"\xA9", 1, 0xA9, 1},      // stray continuation above 0x9F: itself
        {"\xC3\xA9", 1, 0xE9, 2},  // two-byte sequence
        {"\xC3"
         "A",
         1, 0xC3, 1},                                 // missing continuation: lead alone
        {"\xE2\x82", 1, 0xE2, 1},                     // truncated before the terminator
        {"\xF0\x9F\x98\x80", 1, 0x1F600, 4},          // four-byte sequence
        {"\xED\xA0\xBD\xED\xB8\x80", 1, 0x1F600, 6},  // surrogates written as two 3-byte forms
        {"\xED\xA0\xBD\xED\xB8\x80", 0, 0xD83D, 3},   // the same without combining
        {"\xED\xA0\xBD"
         "a",
         1, 0xD83D, 3},                                 // high surrogate alone
        {"\xFC\x84\x80\x80\x80\x80", 1, 0x4000000, 6},  // six-byte form
    };
    for (const Case& c : cases) {
        const char* next = nullptr;
        EXPECT_EQ(XQString_DecodeUtf8(c.bytes, &next, c.combine), c.codePoint) << c.bytes;
        EXPECT_EQ(next - c.bytes, c.consumed) << c.bytes;
    }
    EXPECT_EQ(XQUtf8_DecodeChar("\xC3\xA9", nullptr, 1), 0xE9u);
}

TEST(Utf8Encode, LengthsAndRoundTrip) {
    for (uint32_t c :
         {0x41u, 0x7FFu, 0x800u, 0xFFFFu, 0x10000u, 0x10FFFFu, 0x1FFFFFu, 0x3FFFFFFu, 0x4000000u, 0x7FFFFFFFu}) {
        char buffer[8] = {};
        char* end = XQString_EncodeUtf8(buffer, c);
        EXPECT_EQ(end - buffer, XQString_Utf8SizeOf(c));
        const char* next = nullptr;
        EXPECT_EQ(XQString_DecodeUtf8(buffer, &next, 0), c);
        EXPECT_EQ(next, end);
    }
}

TEST(CaseTables, MappingsAndTheirExceptions) {
    struct Case {
        uint32_t c, upper, lower;
    } cases[] = {
        {'a', 'A', 'a'},
        {'Z', 'Z', 'z'},
        {0xE9, 0xC9, 0xE9},
        {0xFF, 0x178, 0xFF},
        {0xDF, 0x1E9E, 0xDF},
        {0x1E9E, 0x1E9E, 0xDF},
        {0x3C3, 0x3A3, 0x3C3},
        {0xD800, 0xD800, 0xD800},
        {0x10D0, 0x10D0, 0x10D0},  // Georgian: no capital pairs in these tables
        {0x13A0, 0x13A0, 0x13A0},  // Cherokee: no case pairs in these tables
        {0x1F80, 0x1F88, 0x1F80},  // simple mapping, not the two-letter full one
        {0x10400, 0x10400, 0x10428},
        {0x10428, 0x10400, 0x10428},
        {0x118A0, 0x118A0, 0x118C0},
        {0x1F600, 0x1F600, 0x1F600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XQString_ToUpperChar(c.c), c.upper) << std::hex << c.c;
        EXPECT_EQ(XQString_ToLowerChar(c.c), c.lower) << std::hex << c.c;
    }
    EXPECT_EQ(XQChar_ToUpperSupplementary(0x41), 0x41u);
}

}  // namespace
