#include "engine/base/stream/string_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/system.h"

namespace {

std::string Text(XQSTRING& s) { return std::string(s.GetText8(), static_cast<size_t>(s.GetLength())); }

TEST(StringTable, AddsOnceAndFindsByHashAndText) {
    XQSTRING_TABLE table;
    XQSTRING_TABLE_ENTRY* a = table.AddString8("abc");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Hash, XQHash_String8("abc"));
    EXPECT_EQ(table.AddString8("abc"), a);
    EXPECT_EQ(table.AddString16(u"abc"), a);  // the same text in another width is one entry
    EXPECT_EQ(table.AddString32(U"abc"), a);
    EXPECT_EQ(table.EntryCount, 1);
    EXPECT_EQ(table.FindByHash(XQHash_String8("abc")), a);
    EXPECT_EQ(table.Find8("abc"), a);
    EXPECT_EQ(table.Find16(u"abc"), a);
    EXPECT_EQ(table.Find32(U"abc"), a);
    EXPECT_EQ(table.Find8("abd"), nullptr);
    EXPECT_EQ(table.AddString8(""), nullptr);
    EXPECT_EQ(table.AddString8(nullptr), nullptr);

    XQSTRING_TABLE_ENTRY* upper = table.AddUpper8("Abc");
    ASSERT_NE(upper, nullptr);
    EXPECT_STREQ(upper->GetText(), "ABC");
    EXPECT_EQ(upper->Hash, XQHash_String8("ABC"));
    EXPECT_STREQ(table.AddLower8("ÀBC")->GetText(), "àbc");
    // A surrogate pair is one code point.
    XQSTRING_TABLE_ENTRY* emoji = table.AddString16(u"\U0001F600");
    EXPECT_STREQ(emoji->GetText(), "\xF0\x9F\x98\x80");
}

TEST(StringTable, FormattedAdds) {
    XQSTRING_TABLE table;
    int32_t number = 42;
    XQFORMAT_ARGUMENTS<1> a{XQFormatArg(number)};
    EXPECT_STREQ(table.AddFormat16(u"player_{0}", a.List())->GetText(), "player_42");
    XQFORMAT_ARGUMENTS<1> b{XQFormatArg(number)};
    EXPECT_STREQ(table.AddPrintf8("team_%d", b.List())->GetText(), "team_42");
    XQFORMAT_ARGUMENTS<1> c{XQFormatArg(number)};
    EXPECT_STREQ(table.AddPrintf16(u"coach_%d", c.List())->GetText(), "coach_42");
}

TEST(StringTable, BucketsGrowWithTheEntries) {
    XQSTRING_TABLE table;
    table.BlockSize = 4096;  // many small blocks: entries never span blocks
    char text[32];
    for (int i = 0; i < 8192; ++i) {
        std::snprintf(text, sizeof(text), "name_%d", i);
        ASSERT_NE(table.AddString8(text), nullptr);
        if (i == 0) {
            EXPECT_EQ(table.BucketCount, 16384);
        }
    }
    EXPECT_EQ(table.BucketCount, 16384);
    table.AddString8("one more");
    EXPECT_EQ(table.BucketCount, 32768);
    // Every entry is still found, and iteration visits them in the order of adding.
    EXPECT_NE(table.Find8("name_4711"), nullptr);
    XQSTRING_TABLE_ITERATOR it;
    uint32_t expected = 0;
    for (XQSTRING_TABLE_ENTRY* e = it.First(&table); e != nullptr; e = it.Next()) EXPECT_EQ(e->Ordinal, expected++);
    EXPECT_EQ(expected, 8193u);
}

TEST(StringTable, GetTextOfKnownUnknownAndZeroHashes) {
    XQSTRING_TABLE table;
    table.AddString8("SUCCESS");
    XQSTRING out;
    uint32_t result = 0;
    uint32_t hash = XQHash_String8("SUCCESS");
    table.GetText(&result, &out, &hash, nullptr);
    EXPECT_EQ(result, XQSTRING_TABLE_SUCCESS);
    EXPECT_EQ(Text(out), "SUCCESS");
    XQSTRING unknown;
    hash = 0x00ABCDEFu;
    table.GetText(&result, &unknown, &hash, nullptr);
    EXPECT_EQ(result, XQSTRING_TABLE_NOT_FOUND);
    EXPECT_EQ(Text(unknown), "<crc>00abcdef</crc>");
    XQSTRING zero;
    hash = 0;
    table.GetText(&result, &zero, &hash, nullptr);
    EXPECT_EQ(result, XQSTRING_TABLE_SUCCESS);
    EXPECT_EQ(zero.GetLength(), 0);
}

TEST(StringTable, LoadsStringsFilesInEveryEncoding) {
    const char utf8[] = "0000abcd \"first\"\r\n\"second\"\r\n\"\"\r\n";
    XQSTRING_TABLE table;
    uint32_t result = 0;
    table.LoadText(&result, utf8, sizeof(utf8) - 1, 1, 0);
    EXPECT_EQ(result, XQSTRING_TABLE_SUCCESS);
    EXPECT_EQ(table.EntryCount, 2);
    EXPECT_EQ(table.Find8("first")->Preferred, 1);

    // The same text as UTF-16 little-endian and UTF-32 big-endian with byte-order marks.
    std::u16string wide = u"\uFEFF\"caf\u00E9\"\r\n";
    XQSTRING_TABLE table16;
    table16.LoadText(&result, wide.data(), wide.size() * 2, 0, 0);
    EXPECT_EQ(result, XQSTRING_TABLE_SUCCESS);
    EXPECT_NE(table16.Find8("caf\xC3\xA9"), nullptr);
    std::string be32;
    for (char32_t c : std::u32string(U"\uFEFF\"x\u00E9\"")) {
        be32.push_back(static_cast<char>(c >> 24));
        be32.push_back(static_cast<char>(c >> 16));
        be32.push_back(static_cast<char>(c >> 8));
        be32.push_back(static_cast<char>(c));
    }
    XQSTRING_TABLE table32;
    table32.LoadText(&result, be32.data(), be32.size(), 0, 0);
    EXPECT_NE(table32.Find8("x\xC3\xA9"), nullptr);
    // Only a byte-order mark: nothing added, success.
    XQSTRING_TABLE empty;
    empty.LoadText(&result, "\xFF\xFE", 2, 0, 0);
    EXPECT_EQ(result, XQSTRING_TABLE_SUCCESS);
    EXPECT_EQ(empty.EntryCount, 0);
}

TEST(StringTable, EscapesAndUnterminatedStrings) {
    for (int raw : {0, 1}) {
        XQSTRING_TABLE table;
        const char text[] = "1234abcd \"say \\\"hi\\\"\"\r\n";
        uint32_t result = 0;
        table.LoadText(&result, text, sizeof(text) - 1, 0, raw);
        EXPECT_EQ(result, XQSTRING_TABLE_SUCCESS);
        XQSTRING_TABLE_ENTRY* e = table.Find8("say \"hi\"");
        ASSERT_NE(e, nullptr) << raw;
        EXPECT_EQ(e->Hash, XQHash_String8("say \"hi\""));
    }
    XQSTRING_TABLE table;
    const char broken[] = "\"kept\"\r\n\"cut off\n\"after\"\r\n\"open to the end";
    uint32_t result = 0;
    table.LoadText(&result, broken, sizeof(broken) - 1, 0, 0);
    EXPECT_EQ(result, XQSTRING_TABLE_UNTERMINATED);
    EXPECT_NE(table.Find8("kept"), nullptr);
    EXPECT_NE(table.Find8("after"), nullptr);
    EXPECT_EQ(table.Find8("cut off"), nullptr);
}

TEST(StringTable, WritesSortedFileThatReadsBack) {
    XQSTRING_TABLE table;
    table.AddString8("zeta");
    table.AddString8("alpha");
    XQSTRING out;
    uint32_t result = 0;
    table.Write(&result, &out, 0, 1, 1);
    EXPECT_EQ(result, XQSTRING_TABLE_SUCCESS);
    uint32_t hz = XQHash_String8("zeta"), ha = XQHash_String8("alpha");
    char expected[128];
    uint32_t first = hz < ha ? hz : ha, second = hz < ha ? ha : hz;
    std::snprintf(expected, sizeof(expected), "%08x \"%s\"\r\n%08x \"%s\"\r\n", first, first == hz ? "zeta" : "alpha",
                  second, second == hz ? "zeta" : "alpha");
    EXPECT_EQ(Text(out), expected);

    // Texts with a tab or a non-ASCII character are written escaped and read back unchanged.
    XQSTRING_TABLE special;
    special.AddString8("tab\there");
    special.AddString8("caf\xC3\xA9");
    XQSTRING file;
    special.Write(&result, &file, 0, 0, 0);
    EXPECT_EQ(Text(file).find('\t'), std::string::npos);
    XQSTRING_TABLE back;
    back.LoadText(&result, file.GetText8(), static_cast<uint64_t>(file.GetLength()), 0, 0);
    EXPECT_EQ(result, XQSTRING_TABLE_SUCCESS);
    EXPECT_NE(back.Find8("tab\there"), nullptr);
    EXPECT_NE(back.Find8("caf\xC3\xA9"), nullptr);
}

TEST(StringTable, LoadFileAndTheSharedTable) {
    std::string path = "/tmp/fc_strings_" + std::to_string(getpid()) + ".crc";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("\xEF\xBB\xBF\"FROM_FILE\"\r\n", f);
    std::fclose(f);
    XQSTRING_TABLE* global = XQStringTable_GetGlobal();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global, XQStringTable_GetGlobal());
    uint32_t result = 0;
    global->LoadFile(&result, path.c_str(), 1, 0);
    EXPECT_EQ(result, XQSTRING_TABLE_SUCCESS);
    EXPECT_STREQ(global->Lookup(XQHash_String8("FROM_FILE")), "FROM_FILE");
    global->LoadFile(&result, "/nonexistent/all_strings.crc", 1, 0);
    EXPECT_NE(result, XQSTRING_TABLE_SUCCESS);
    std::remove(path.c_str());
}

TEST(StringTable, FindTextInTheSharedTable) {
    XQSTRING_TABLE* global = XQStringTable_GetGlobal();
    ASSERT_NE(global, nullptr);
    ASSERT_NE(global->AddString8("FIND_TEXT_KNOWN"), nullptr);
    EXPECT_STREQ(XQStringTable_FindText(XQHash_String8("FIND_TEXT_KNOWN")), "FIND_TEXT_KNOWN");
    EXPECT_STREQ(XQStringTable_FindText(XQHash_String8("FIND_TEXT_NEVER_ADDED")), "");

    // Two texts under one hash: the preferred one wins whatever the order of adding.
    const uint32_t shared = 0x5EEDF00Du, reversed = 0x5EEDF00Eu;
    ASSERT_NE(global->AddEntry("ordinary", 8, 0, shared), nullptr);
    ASSERT_NE(global->AddEntry("chosen", 6, 1, shared), nullptr);
    ASSERT_NE(global->AddEntry("chosen", 6, 1, reversed), nullptr);
    ASSERT_NE(global->AddEntry("ordinary", 8, 0, reversed), nullptr);
    EXPECT_STREQ(XQStringTable_FindText(shared), "chosen");
    EXPECT_STREQ(XQStringTable_FindText(reversed), "chosen");

    // The formatter's name-hash handler prints the same text, and its own form when unknown.
    uint32_t known = XQHash_String8("FIND_TEXT_KNOWN"), unknown = 0x0BADC0DEu;
    XQFORMAT_ARGUMENTS<2> arguments{XQFORMAT_ARGUMENT{&known, XQFormat_NameHash},
                                    XQFORMAT_ARGUMENT{&unknown, XQFormat_NameHash}};
    char text[128];
    XQString_FormatToBuffer8(text, sizeof text, u"{0} {1} {0}", arguments.List());
    EXPECT_STREQ(text, "FIND_TEXT_KNOWN <crc>0badc0de</crc> FIND_TEXT_KNOWN");
}

}  // namespace

namespace {

TEST(StringTableStart, LoadsTheStringsFileOnlyWhenEnabled) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("fc_strings_start_" + std::to_string(::getpid()));
    fs::create_directories(root);
    {
        std::ofstream out(root / "stringtable.txt", std::ios::binary);
        out << "\"STARTED_FROM_FILE\"\n";
    }
    XQFILE* files = XQFILE::Get();
    uint32_t result = 0;
    files->UnregisterDeviceByName(&result, XQHash_Const8("DEBUG:"));
    XQFILE_FOLDER_DEVICE debug(root.string().c_str());
    debug.SetNamePrefix("DEBUG:");
    ASSERT_EQ(files->RegisterDevice(&debug), XQFILE_SUCCESS);

    XQSTRING_TABLE table;
    EXPECT_EQ(XQStringTable_Start(&table, &result), XQSTRINGTABLE_NOT_REGISTERED);
    EXPECT_EQ(table.Started, 0);
    table.Registered = 1;
    XQSYSTEM* system = XQSystem();
    uint32_t saved = system->OperatingEnvironment.load();
    system->OperatingEnvironment = XQSYSTEM_ENVIRONMENT_CONSUMER;
    EXPECT_EQ(XQStringTable_Start(&table, &result), XQSTRINGTABLE_DISABLED);
    EXPECT_EQ(table.Enabled, 0);
    EXPECT_EQ(table.Lookup(XQHash_Const8("STARTED_FROM_FILE")), nullptr);
    system->OperatingEnvironment = XQSYSTEM_ENVIRONMENT_DEVELOPMENT;
    EXPECT_EQ(XQStringTable_Start(&table, &result), XQSTRING_TABLE_SUCCESS);
    EXPECT_EQ(table.Enabled, 1);
    EXPECT_EQ(table.Started, 1);
    ASSERT_NE(table.Lookup(XQHash_Const8("STARTED_FROM_FILE")), nullptr);
    EXPECT_STREQ(table.Lookup(XQHash_Const8("STARTED_FROM_FILE")), "STARTED_FROM_FILE");
    system->OperatingEnvironment = saved;
    XQFILE::UnregisterDevice(&debug);
    fs::remove_all(root);
}

}  // namespace
