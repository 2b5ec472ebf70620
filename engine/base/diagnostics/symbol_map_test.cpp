#include "engine/base/diagnostics/symbol_map.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/atomic/string/name_hash.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

const char* const kMap =
    " game\n\n Timestamp is 5f000000\n\n Preferred load address is 0000000140000000\n\n"
    " Start         Length     Name                   Class\n"
    " 0001:00000000 00001000H .text                   CODE\n"
    " 0001:00001000 00000800H .text$mn                CODE\n"
    " 0002:00000000 00000400H .rdata                  DATA\n\n"
    "  Address         Publics by Value              Rva+Base               Lib:Object\n\n"
    " 0000:00000000       __guard_flags              0000000000000000     <absolute>\n"
    " 0001:00000010       ?first@@YAXXZ              0000000140001010 f   first.obj\n"
    " 0001:00000010       ?alias@@YAXXZ              0000000140001010 f   first.obj\n"
    " 0001:00001020       ?second@@YAXXZ             0000000140002020 f   lib:second.obj  \n"
    " 0002:00000100       ??_C@data                  0000000140003100     data.obj\n"
    "\n entry point at        0001:00000010\n\n Static symbols\n\n"
    " 0001:00000500       static_fn                  0000000140001500 f   first.obj\n";

struct MAP {
    XQSYMBOLMAP map;
    explicit MAP(uint64_t load) {
        XQSymbolMap_Init(&map, nullptr);
        map.loadAddress = load;
    }
    ~MAP() { XQSymbolMap_Release(&map); }
};

TEST(SymbolMap, ParsesRelocatesAndFinds) {
    MAP m(0x7000000000);
    std::string text = kMap;
    EXPECT_EQ(XQSymbolMap_Parse(&m.map, text.data(), text.size()), kSuccess);
    XQSymbolMap_Sort(&m.map);
    // The absolute symbol (section 0) and the alias at the same address are not recorded.
    ASSERT_EQ(m.map.count, 4u);
    const XQSYMBOLMAP::SYMBOL* s = XQSymbolMap_FindAddress(&m.map, 0x7000001010 + 5);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->name, "?first@@YAXXZ");
    EXPECT_STREQ(s->object, "first.obj");
    EXPECT_STREQ(s->segment, "text");
    s = XQSymbolMap_FindAddress(&m.map, 0x7000002020);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->name, "?second@@YAXXZ");
    EXPECT_STREQ(s->object, "lib:second.obj");
    EXPECT_STREQ(s->segment, "text$mn");  // the last of the consecutive holding segments
    s = XQSymbolMap_FindAddress(&m.map, 0x7000001600);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->name, "static_fn");
    EXPECT_EQ(XQSymbolMap_FindAddress(&m.map, 0x7000001000), nullptr);  // below the first
    EXPECT_EQ(XQSymbolMap_FindAddress(&m.map, 0x7000003101), nullptr);  // beyond the last
    EXPECT_GE(m.map.rangeCount, 2u);
}

TEST(SymbolMap, ErrorsOfTheParser) {
    struct CASE {
        std::string text;
        uint32_t result;
    };
    std::string good = kMap;
    std::string header =
        " Preferred load address is 0000000140000000\n"
        " Start         Length     Name                   Class\n";
    const CASE cases[] = {
        {"nothing here", XQSYMBOLMAP_NO_PREFERRED_ADDRESS},
        {" Preferred load address is zz\n", XQSYMBOLMAP_BAD_PREFERRED_ADDRESS},
        {" Preferred load address is 0000000140000000\n", XQSYMBOLMAP_NO_SEGMENT_TABLE},
        {header + " 0001:00000000 00001000 .text CODE\n", XQSYMBOLMAP_BAD_SEGMENT_LINE},
        {header + " 0001:00000000 00001000H .text CODE\n Address wrong\n", XQSYMBOLMAP_NO_PUBLICS_TABLE},
        {header + " 0001:00000000 00001000H .text CODE\n" +
             "  Address         Publics by Value              Rva+Base               Lib:Object\n"
             " 0001:00000010 name 0000000130000000 f a.obj\n",
         XQSYMBOLMAP_BAD_PUBLIC_LINE},
        {header + " 0001:00000000 00001000H .text CODE\n" +
             "  Address         Publics by Value              Rva+Base               Lib:Object\n"
             " 0003:00000010 name 0000000140000010 f a.obj\n",
         XQSYMBOLMAP_OUTSIDE_SEGMENTS},
        // Cut in the middle of a public line: no over-read, a clear error.
        {good.substr(0, good.find("?second") + 3), XQSYMBOLMAP_BAD_PUBLIC_LINE},
    };
    for (const CASE& c : cases) {
        MAP m(0x140000000);
        // The text is copied into an exact-size buffer so that any read past its end is caught.
        std::vector<char> exact(c.text.begin(), c.text.end());
        EXPECT_EQ(XQSymbolMap_Parse(&m.map, exact.data(), exact.size()), c.result) << c.text;
        if (c.result == XQSYMBOLMAP_BAD_SEGMENT_LINE) {
            EXPECT_EQ(m.map.count, 0u);
        }
    }
}

TEST(SymbolMap, MissingFileLeavesTheMapEmpty) {
    MAP m(0x1000);
    EXPECT_NE(XQSymbolMap_LoadFile(&m.map, "/nonexistent/folder/game.map"), kSuccess);
    EXPECT_EQ(XQSymbolMap_FindAddress(&m.map, 0x1000), nullptr);
    XQSYMBOLMAP* shared = XQSymbolMap_Get();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(XQSymbolMap_Get(), shared);
}

}  // namespace
