#include "engine/graphics/text/localize.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/graphics/resource/resource.h"
#include "engine/graphics/resource/resource_database.h"
#include "engine/graphics/text/string_table_writer.h"

namespace {

// A table kept 8-byte aligned, as loaded objects are.
struct TABLE {
    std::vector<uint64_t> storage;
    uint64_t size;
    explicit TABLE(const std::vector<uint8_t>& bytes) : storage((bytes.size() + 7) / 8), size(bytes.size()) {
        std::memcpy(storage.data(), bytes.data(), bytes.size());
    }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(storage.data()); }
};

std::u16string Text(const char16_t* t) { return t != nullptr ? std::u16string(t) : std::u16string(u"(none)"); }

TEST(LocalizedStrings, LastLoadedTableAnswers) {
    std::map<uint32_t, std::u16string> first, second;
    for (uint32_t id = 1; id <= 40; ++id)
        first[id * 1000] = u"first " + std::u16string(1, static_cast<char16_t>(u'A' + id % 26));
    second[7000] = u"second";
    TABLE a(XQLocalize_WriteStringTable(first)), b(XQLocalize_WriteStringTable(second));
    const std::vector<uint64_t> stored = a.storage;
    XQLOCALIZE_STRING_TABLE_REGISTRY* registry = XQLocalize_GetStringTable();
    ASSERT_EQ(XQLocalize_OnStringTableLoaded(nullptr, a.Bytes(), a.size), 1);
    EXPECT_EQ(Text(XQLocalize_FindString(registry, 7000)), u"first H");
    EXPECT_EQ(Text(XQLocalize_FindString(registry, 40000)), u"first O");
    EXPECT_EQ(Text(XQLocalize_FindString(registry, 1000)), u"first B");
    EXPECT_EQ(XQLocalize_FindString(registry, 7001), nullptr);
    ASSERT_EQ(XQLocalize_OnStringTableLoaded(nullptr, b.Bytes(), b.size), 1);
    EXPECT_EQ(Text(XQLocalize_FindString(registry, 7000)), u"second");
    XQLocalize_OnStringTableUnloading(nullptr, b.Bytes());
    EXPECT_EQ(Text(XQLocalize_FindString(registry, 7000)), u"first H");
    XQLocalize_OnStringTableUnloading(nullptr, a.Bytes());
    EXPECT_EQ(XQLocalize_FindString(registry, 7000), nullptr);
    // The header fields go back to self-relative offsets; the links point at the table itself.
    EXPECT_EQ(0, std::memcmp(a.Bytes() + 16, reinterpret_cast<const uint8_t*>(stored.data()) + 16, a.size - 16));
    ASSERT_EQ(XQLocalize_OnStringTableLoaded(nullptr, a.Bytes(), a.size), 1);
    EXPECT_EQ(Text(XQLocalize_FindString(registry, 7000)), u"first H");
    XQLocalize_OnStringTableUnloading(nullptr, a.Bytes());
}

TEST(LocalizedStrings, BadTablesAreRefusedAndNeverListed) {
    std::map<uint32_t, std::u16string> strings;
    for (uint32_t id = 1; id <= 20; ++id) strings[id] = u"text";
    const std::vector<uint8_t> good = XQLocalize_WriteStringTable(strings);
    struct CASE {
        const char* what;
        size_t at;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"index outside the object", 16, {0xFF, 0xFF, 0, 0, 0, 0, 0, 0}},
        {"nodes over the header that loading rewrites", 16, {0xF9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"text base over the header", 24, {0xF9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"text base outside the object", 24, {0, 0, 0, 1, 0, 0, 0, 0}},
        {"nine keys", 32, {9}},
        {"children beyond the nodes", 32 + 2, {200, 0}},
        {"child pointing back at its parent", 32 + 2, {0, 0}},
        {"text offset past the end", 32 + 64 + 36, {0xFF, 0xFF, 0x7F}},
    };
    for (const CASE& c : cases) {
        std::vector<uint8_t> bytes = good;
        std::memcpy(&bytes[c.at], c.bytes.data(), c.bytes.size());
        TABLE t(bytes);
        EXPECT_EQ(XQLocalize_ValidateStringTable(t.Bytes(), t.size), XQLOCALIZE_INVALID_STRING_TABLE) << c.what;
        EXPECT_EQ(XQLocalize_OnStringTableLoaded(nullptr, t.Bytes(), t.size), 0) << c.what;
        EXPECT_EQ(XQLocalize_FindString(XQLocalize_GetStringTable(), 1), nullptr) << c.what;
    }
    // A text without its terminator inside the object.
    std::vector<uint8_t> unterminated = good;
    unterminated.resize(good.size() - 2);
    TABLE t(unterminated);
    EXPECT_EQ(XQLocalize_ValidateStringTable(t.Bytes(), t.size), XQLOCALIZE_INVALID_STRING_TABLE);
    EXPECT_EQ(XQLocalize_ValidateStringTable(t.Bytes(), 31), XQLOCALIZE_INVALID_STRING_TABLE);
}

class RECORDING_HANDLER : public XQLOCALIZE_PARAMETER_HANDLER {
public:
    RECORDING_HANDLER(const char* key, const char16_t* text) : XQLOCALIZE_PARAMETER_HANDLER(key), text_(text) {}
    void ProcessParameter(XQLOCALIZE_PARAMETER_HANDLER_MAP*, XQSTRING* builder, const char16_t* format) override {
        builder->Append16(text_, -1);
        builder->Append16(u"[", 1);
        const char16_t* end = format;
        while (*end != 0 && *end != u'}') ++end;
        builder->Append16(format, static_cast<int32_t>(end - format));
        builder->Append16(u"]", 1);
    }

private:
    const char16_t* text_;
};

struct MAP {
    XQLOCALIZE_PARAMETER_HANDLER_MAP* map = nullptr;
    MAP() { XQLOCALIZE_PARAMETER_HANDLER_MAP::Create(&map, nullptr); }
    ~MAP() { XQLOCALIZE_PARAMETER_HANDLER_MAP::Destroy(&map); }
};

std::u16string FormatWith(XQLOCALIZE_PARAMETER_HANDLER_MAP* const* map, const char16_t* text) {
    XQSTRING out(nullptr, 64, 2, true, 0, 0);
    XQFORMAT_ARGUMENTS<1> args{XQFORMAT_ARGUMENT{map, XQLocalize_ProcessParameterArgument}};
    XQFORMAT_ARGUMENT_LIST* list = args.List();
    XQString_Format(&out, text, &list);
    return std::u16string(out.GetText16());
}

TEST(ParameterHandlers, KeysSelectTheLastPrependedHandler) {
    MAP m;
    RECORDING_HANDLER first("PlayerName", u"first"), second("PLAYERNAME", u"second");
    XQLOCALIZE_PARAMETER_HANDLER_MAP::Prepend(&m.map, &first);
    EXPECT_EQ(FormatWith(&m.map, u"<{0:playername}>"), u"<first[]>");
    EXPECT_EQ(FormatWith(&m.map, u"<{0:PLAYERNAME:abc}>"), u"<first[abc]>");
    XQLOCALIZE_PARAMETER_HANDLER_MAP::Prepend(&m.map, &second);
    EXPECT_EQ(FormatWith(&m.map, u"{0:PlayerName}"), u"second[]");
    XQLOCALIZE_PARAMETER_HANDLER_MAP::Remove(&m.map, &second);
    EXPECT_EQ(FormatWith(&m.map, u"{0:PlayerName}"), u"first[]");
    XQLOCALIZE_PARAMETER_HANDLER_MAP::Remove(&m.map, &first);
    EXPECT_EQ(m.map->KeyCount, 0);
    EXPECT_EQ(m.map->Find(first.Key), nullptr);
    EXPECT_EQ(FormatWith(&m.map, u"{0:PlayerName}"), u"");

    const char16_t* cursor = u"Team:short}";
    EXPECT_EQ(XQLocalize_ReadParameterKey(&cursor), XQHash_StringNoCase16(u"TEAM"));
    EXPECT_EQ(std::u16string(cursor), u"short}");
    cursor = u"}";
    EXPECT_EQ(XQLocalize_ReadParameterKey(&cursor), 0u);
    EXPECT_EQ(*cursor, 0);
}

TEST(ParameterHandlers, MapKeepsEveryKeyFindableUpToTheLoadLimit) {
    MAP m;
    // Keys that collide on their home slot exercise the robin-hood moves and backward shifts.
    std::vector<uint32_t> keys;
    for (uint32_t i = 1; keys.size() < 231; ++i) keys.push_back(i * 0x100u + (i % 7));
    for (uint32_t k : keys) XQLOCALIZE_PARAMETER_HANDLER_MAP::InsertKey(m.map, k);
    EXPECT_EQ(m.map->KeyCount, 231);
    for (uint32_t k : keys) EXPECT_NE(m.map->Find(k), nullptr) << k;
    // The 232nd key is refused under high load.
    XQLOCALIZE_PARAMETER_HANDLER_MAP::InsertKey(m.map, 0xABCDEF01u);
    EXPECT_EQ(m.map->KeyCount, 231);
    EXPECT_EQ(m.map->Find(0xABCDEF01u), nullptr);
    // Every slot still owns a distinct anchor, and removal keeps the others findable.
    for (size_t i = 0; i < keys.size(); i += 2) XQLOCALIZE_PARAMETER_HANDLER_MAP::RemoveKey(m.map, keys[i]);
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(m.map->Find(keys[i]) != nullptr, i % 2 == 1) << i;
    std::vector<bool> seen(256);
    for (int i = 0; i < 256; ++i) {
        const int64_t anchor = m.map->Values[i] - m.map->Anchors;
        ASSERT_TRUE(anchor >= 0 && anchor < 256);
        EXPECT_FALSE(seen[anchor]);
        seen[anchor] = true;
    }
}

TEST(LocalizedStrings, TheResourceHandlerListsGoodTablesOnly) {
    XQLocalize_RegisterResourceHandler();
    XQLocalize_RegisterResourceHandler();  // once only
    XQRESOURCEHANDLER* handler = XQResource_GetDatabase()->Handlers.Find(XQLOCALIZE_STRING_TABLE_TYPE);
    ASSERT_NE(handler, nullptr);
    XQRESOURCE_OBJECT probe{};
    XQResourceObject_ParseEntryName(&probe, "menus.loc", 9);
    EXPECT_EQ(probe.Type, XQLOCALIZE_STRING_TABLE_TYPE);

    auto object = [](const std::vector<uint8_t>& bytes) {
        XQRESOURCE_OBJECT o{};
        void* block = XQHeap_Allocate(get_global_heap(), bytes.size(), 16, 0, 0, __LINE__, 0);
        std::memcpy(block, bytes.data(), bytes.size());
        XQResourceObject_SetData(&o, block, true, false);
        return o;
    };
    XQRESOURCE_OBJECT good = object(XQLocalize_WriteStringTable({{77, u"seventy-seven"}}));
    std::vector<uint8_t> broken = XQLocalize_WriteStringTable({{78, u"x"}});
    broken[32] = 9;  // nine keys
    XQRESOURCE_OBJECT bad = object(broken);
    EXPECT_TRUE(handler->Init(&good, nullptr, nullptr));
    EXPECT_FALSE(handler->Init(&bad, nullptr, nullptr));
    EXPECT_EQ(Text(XQLocalize_FindString(XQLocalize_GetStringTable(), 77)), u"seventy-seven");
    EXPECT_EQ(XQLocalize_FindString(XQLocalize_GetStringTable(), 78), nullptr);
    handler->Deinit(&bad, nullptr);  // never listed: nothing to undo
    handler->Deinit(&good, nullptr);
    EXPECT_EQ(XQLocalize_FindString(XQLocalize_GetStringTable(), 77), nullptr);
    XQResourceObject_FreeData(&good);
    XQResourceObject_FreeData(&bad);
}

TEST(LocalizedStrings, FormatFillsNumberedPlaceholders) {
    std::map<uint32_t, std::u16string> strings = {{42, u"{0} scored {1} points"}, {43, u"[{0,-6}]"}};
    TABLE t(XQLocalize_WriteStringTable(strings));
    ASSERT_EQ(XQLocalize_OnStringTableLoaded(nullptr, t.Bytes(), t.size), 1);
    XQSTRING out(nullptr, 64, 2, true, 0, 0);
    const char16_t* name = u"Lee";
    int32_t points = 31;
    XQFORMAT_ARGUMENTS<2> args{XQFormatArg(name), XQFormatArg(points)};
    args.header.cursor = 5;
    XQLOCALIZESTRINGBUFFER::Format(&out, 42, args.List());
    EXPECT_EQ(std::u16string(out.GetText16()), u"Lee scored 31 points");
    EXPECT_EQ(args.header.cursor, 0);
    out.Clear();
    XQLOCALIZESTRINGBUFFER::Format(&out, 999, args.List());  // missing: nothing written
    EXPECT_EQ(out.GetLength(), 0);
    uint32_t id = 43;
    const char16_t* shortText = u"ab";
    (void)shortText;
    XQSTRING padded(nullptr, 64, 2, true, 0, 0);
    XQLocalize_FormatStringId(&padded, &id, nullptr);
    EXPECT_EQ(std::u16string(padded.GetText16()), u"[{0,-6}]");
    XQLocalize_OnStringTableUnloading(nullptr, t.Bytes());
}

}  // namespace
