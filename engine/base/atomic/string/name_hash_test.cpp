#include "engine/base/atomic/string/name_hash.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/atomic/string/utf.h"

namespace {

uint32_t ZlibCrc(const std::string& bytes) {
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

TEST(NameHash, StandardCheckValuesAndTables) {
    EXPECT_EQ(XQCrc32Table[1], 0x77073096u);
    EXPECT_EQ(XQCrc64Table[1], 0xB32E4CBE03A75F6Full);
    EXPECT_EQ(XQCrc64Table[128], 0xC96C5795D7870F42ull);
    EXPECT_EQ(XQCrc32_Compute("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(XQCrc64_Compute("123456789", 9), 0x995DC9BBDF1939FAull);
    EXPECT_EQ(XQCrc32_Continue(XQCrc32_Compute("1234", 4), "56789", 5), 0xCBF43926u);
    EXPECT_EQ(XQCrc64_Continue(XQCrc64_Compute("12345", 5), "6789", 4), 0x995DC9BBDF1939FAull);
    EXPECT_EQ(XQCrc32_Continue(0, "abc", 3), XQCrc32_Compute("abc", 3));
    // Ranges are hashed eight bytes at a time: any length and start give the byte-by-byte value.
    uint8_t bytes[75];
    for (int i = 0; i < 75; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    for (int start = 0; start < 8; ++start) {
        for (int length = 0; length + start <= 75; length += 5) {
            uint64_t bytewise = 0;
            for (int i = 0; i < length; ++i) bytewise = XQCrc64_Continue(bytewise, &bytes[start + i], 1);
            EXPECT_EQ(XQCrc64_Compute(&bytes[start], static_cast<uint64_t>(length)), bytewise) << start << " " << length;
        }
    }
    // A range that would wrap around the address space is empty.
    EXPECT_EQ(XQCrc32_Compute(reinterpret_cast<const void*>(uintptr_t(16)), UINT64_MAX), 0u);
}

TEST(NameHash, ResultCodesOfTheEngine) {
    struct Case {
        const char* word;
        uint32_t hash;
    } cases[] = {{"SUCCESS", 0x504521A8u},   {"EOF", 0x614E2156u},  {"READ_ONLY", 0xE02EDE82u},
                 {"BAD_INDEX", 0x0FC344B8u}, {"NULL", 0x135E11FBu}, {"TIMEOUT", 0xBE048B88u},
                 {"NOP", 0x99CF7BE6u}};
    for (const Case& c : cases) {
        EXPECT_EQ(XQHash_String8(c.word), c.hash) << c.word;
        EXPECT_EQ(XQHash_Const8(c.word), c.hash) << c.word;
    }
    static_assert(XQHash_Const8("SUCCESS") == 0x504521A8u);
    static_assert(XQHash_Const8("") == 0 && XQHash_Const8(nullptr) == 0 && XQHash_Const8("abc", 2) == 0x9E83486Du);
}

TEST(NameHash, CountsNullsAndEmptyTexts) {
    EXPECT_EQ(XQHash_String8("abc"), 0x352441C2u);
    EXPECT_EQ(XQHash_String8("abc", 2), ZlibCrc("ab"));
    EXPECT_EQ(XQHash_String8(nullptr), 0u);
    EXPECT_EQ(XQHash_String8(""), 0u);
    EXPECT_EQ(XQHash_String8("abc", 0), 0u);
    EXPECT_EQ(XQHash_String8("abc", -1), 0u);
    EXPECT_EQ(XQHash_String16(u"abc", -5), 0u);
    EXPECT_EQ(XQHash64_String8("abc", 0), 0u);
    // Counts past the terminator stop at the terminator.
    EXPECT_EQ(XQHash_String8("ab", 100), ZlibCrc("ab"));
}

TEST(NameHash, ZeroResultBecomesAllOnes) {
    // The raw-update rule behind the replacement: an all-ones register with a positive count
    // comes back as 0, so the caller's complement is all ones rather than 0.
    EXPECT_EQ(XQCrc32_UpdateString8(0xFFFFFFFFu, "", 5), 0u);
    EXPECT_EQ(XQCrc32_UpdateString8(0xFFFFFFFFu, "", -1), 0xFFFFFFFFu);
    EXPECT_EQ(XQCrc64_UpdateString8(~0ull, "", 1), 0u);
}

TEST(NameHash, SameValueInEveryWidth) {
    const char* utf8[] = {"PlayerName", "caf\xC3\xA9",
                          "\xE2\x82\xAC"
                          "100",
                          "\xF0\x9F\x98\x80 smile", "\xF0\x90\x90\x80"};
    for (const char* text : utf8) {
        char16_t wide[64];
        char32_t wide32[64];
        int n16 = 0, n32 = 0;
        for (const char* p = text; *p != 0;) {
            uint32_t c = XQString_DecodeUtf8(p, &p, 1);
            wide32[n32++] = c;
            if (c >= 0x10000) {
                wide[n16++] = static_cast<char16_t>(0xD800 | ((c - 0x10000) >> 10));
                wide[n16++] = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
            } else {
                wide[n16++] = static_cast<char16_t>(c);
            }
        }
        wide[n16] = 0;
        wide32[n32] = 0;
        EXPECT_EQ(XQHash_String16(wide), XQHash_String8(text)) << text;
        EXPECT_EQ(XQHash_String32(wide32), XQHash_String8(text)) << text;
        EXPECT_EQ(XQHash64_String16(wide), XQHash64_String8(text)) << text;
        EXPECT_EQ(XQHash_StringNoCase16(wide), XQHash_StringNoCase8(text)) << text;
    }
    // A lone surrogate is hashed as its own 3-byte form.
    EXPECT_EQ(XQHash_String16(u"\xD800x"), XQHash_String8("\xED\xA0\x80x"));
}

TEST(NameHash, CaseInsensitiveForms) {
    for (const char* text : {"Abc", "ABC", "abc"}) {
        EXPECT_EQ(XQHash_StringNoCase8(text), XQHash_String8("ABC"));
        EXPECT_EQ(XQHash_StringLowerCase8(text), XQHash_String8("abc"));
        EXPECT_EQ(XQHash64_StringNoCase8(text), XQHash64_String8("ABC"));
    }
    EXPECT_EQ(XQHash_StringNoCase16(u"abc"), XQHash_String8("ABC"));
    // A byte that is not UTF-8 is read as Windows-1252 by the case-insensitive forms only.
    EXPECT_EQ(XQHash_StringNoCase8("\x80"), XQHash_String8("\xE2\x82\xAC"));
    EXPECT_EQ(XQHash_String8("\x80"), ZlibCrc("\x80"));
    // Non-ASCII letters fold through the case tables; sharp s folds to capital sharp s.
    EXPECT_EQ(XQHash_StringNoCase8("caf\xC3\xA9"), XQHash_String8("CAF\xC3\x89"));
    EXPECT_EQ(XQHash_StringLowerCase8("CAF\xC3\x89"), XQHash_String8("caf\xC3\xA9"));
    EXPECT_EQ(XQHash_StringNoCase16(u"\u00DF"), XQHash_String16(u"\u1E9E"));
    EXPECT_EQ(XQHash_StringNoCase16(u"\U00010428"), XQHash_String16(u"\U00010400"));
}

TEST(NameHash, Combining) {
    EXPECT_EQ(XQHash_Combine8(XQHash_String8("player_"), "name"), XQHash_String8("player_name"));
    EXPECT_EQ(XQHash_Combine16(XQHash_String8("player_"), u"name"), XQHash_String8("player_name"));
    EXPECT_EQ(XQHash64_Combine8(XQHash64_String8("player_"), "name"), XQHash64_String8("player_name"));
    EXPECT_EQ(XQHash64_Combine16(XQHash64_String8("player_"), u"name"), XQHash64_String8("player_name"));
    EXPECT_EQ(XQHash_Combine8(0, "abcdef", 2), XQHash_String8("abcdef"));
    EXPECT_EQ(XQHash_Combine8(0x1234u, nullptr), 0x1234u);
    EXPECT_EQ(XQHash_Combine8(0x1234u, ""), 0x1234u);
    EXPECT_EQ(XQHash_Combine8(0x1234u, "abc", 0), 0x1234u);
    EXPECT_EQ(XQHash_Combine8(XQHash_String8("ab"), "cdef", 2), XQHash_String8("abcd"));
}

TEST(NameHash, LengthCapAndByteRangesMatchZlib) {
    std::vector<char> big(XQHASH_MAX_UNITS + 100, 'x');
    big.back() = 0;
    EXPECT_EQ(XQHash_String8(big.data()), XQCrc32_Compute(big.data(), XQHASH_MAX_UNITS));
    std::vector<unsigned char> bytes(100000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 131 + 7);
    uint32_t reg = 0xFFFFFFFFu;
    XQCrc32_Update(&reg, bytes.data(), 333);
    XQCrc32_Update(&reg, bytes.data() + 333, bytes.size() - 333);
    EXPECT_EQ(~reg, static_cast<uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size()))));
}

}  // namespace
