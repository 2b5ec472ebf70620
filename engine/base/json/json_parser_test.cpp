#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/compression/compression.h"
#include "engine/base/heap/arena_heap.h"
#include "engine/base/heap/callback_heap.h"
#include "engine/base/heap/chunk_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/base/json/json_value.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/base/support/text_sink.h"

namespace {

struct Doc {
    XQJSON_VALUE root;
    uint32_t result = 0;
    Doc() { root.InitEmpty(nullptr); }
    explicit Doc(const char* text, bool keepKeys = true) {
        root.InitEmpty(nullptr);
        XQJSON_PARSER parser;
        parser.keepKeyText = keepKeys;
        parser.ParseInto(&result, &root, text);
    }
    ~Doc() { root.Free(false); }
    uint32_t Merge(const char* text) {
        XQJSON_PARSER parser;
        return parser.ParseInto(&result, &root, text);
    }
};

constexpr uint32_t H(const char* name) { return XQHash_Const8(name); }

std::string Text(const XQJSON_VALUE& v, uint32_t flags = 0) {
    XQTEXT_BUFFER out;
    v.ToText(&out, flags);
    return out.Text();
}

TEST(JsonParser, LenientSyntax) {
    Doc a("[1,,2,]");
    ASSERT_EQ(a.result, XQJSON_SUCCESS);
    ASSERT_EQ(a.root.Count(), 2u);
    EXPECT_EQ(a.root.Child(1)->AsInt(0), 2);

    Doc b("# comment\n{ // another\n \"a\": /* block\n */ 1, \"b\": }");
    ASSERT_EQ(b.result, XQJSON_SUCCESS);
    EXPECT_EQ(b.root.GetInt(H("a"), 0), 1);
    ASSERT_EQ(b.root.Count(), 2u);
    EXPECT_EQ(b.root.Child(1)->Kind(), XQJSON_NONE);

    Doc scalar("5");
    EXPECT_EQ(scalar.root.Kind(), XQJSON_INT);
    EXPECT_EQ(scalar.root.AsInt(0), 5);

    XQJSON_VALUE v;
    v.InitEmpty(nullptr);
    // Nothing after a complete document is read; the parser stops where it begins.
    const struct {
        const char* text;
        int stop;
        XQJSON_KIND kind;
    } rests[] = {{"{} word", 3, XQJSON_OBJECT},
                 {"[1]\n\t word", 6, XQJSON_ARRAY},
                 {"5  x", 3, XQJSON_INT},
                 {"{}", 2, XQJSON_OBJECT},
                 {"{} // note\nword", 11, XQJSON_OBJECT}};
    for (const auto& r : rests) {
        const char* rest = v.Parse(r.text, true, false);
        EXPECT_EQ(v.Kind(), r.kind) << r.text;
        EXPECT_EQ(rest - r.text, r.stop) << r.text;
        v.Free(false);
    }
}

TEST(JsonParser, KeywordsAndErrors) {
    struct Case {
        const char* text;
        uint32_t result;
    } cases[] = {
        {"[nullx]", XQJSON_NOT_A_VALUE},         {"[tru]", XQJSON_NOT_A_VALUE},
        {"[tRUE]", XQJSON_NOT_A_VALUE},          {"{\"a\": tru}", XQJSON_MISSING_SEPARATOR},
        {"[Null]", XQJSON_NOT_A_VALUE},          {"[1 2]", XQJSON_MISSING_SEPARATOR},
        {"[1,", XQJSON_UNEXPECTED_END},          {"[1", XQJSON_MISSING_SEPARATOR},
        {"]", XQJSON_UNBALANCED_CLOSE},          {"[}", XQJSON_MISMATCHED_CLOSE},
        {"[\"abc", XQJSON_NO_CLOSING_QUOTE},     {"", XQJSON_EMPTY_TEXT},
        {"[true, false, null]", XQJSON_SUCCESS},
    };
    for (const Case& c : cases) {
        Doc d(c.text);
        EXPECT_EQ(d.result, c.result) << c.text;
        if (c.result != XQJSON_SUCCESS) {
            EXPECT_EQ(d.root.Kind(), XQJSON_NONE) << c.text;
        }
    }
    Doc upper("[True, TRUE, False]");
    ASSERT_EQ(upper.result, XQJSON_SUCCESS);
    EXPECT_EQ(upper.root.Child(0)->Kind(), XQJSON_INT);
    EXPECT_EQ(upper.root.Child(1)->AsInt(0), 1);
    EXPECT_EQ(upper.root.Child(2)->AsInt(5), 0);
}

TEST(JsonParser, Numbers) {
    Doc d(
        "[-0, 18446744073709551615, 18446744073709551616, -9223372036854775809, 1e2, -9223372036854775808, 0x1F,"
        " 1.#INF, 0.1, 2.5e-3, 123456789012345678901234567890.5]");
    ASSERT_EQ(d.result, XQJSON_SUCCESS);
    const XQJSON_VALUE* e = d.root.payload.children;
    EXPECT_EQ(e[0].Kind(), XQJSON_INT);
    EXPECT_FALSE(e[0].IsNegative());
    EXPECT_EQ(e[1].Kind(), XQJSON_INT);
    EXPECT_EQ(e[1].payload.bits, UINT64_MAX);
    EXPECT_FALSE(e[1].IsNegative());
    EXPECT_EQ(e[2].Kind(), XQJSON_FLOAT);
    EXPECT_EQ(e[3].Kind(), XQJSON_FLOAT);
    EXPECT_EQ(e[4].Kind(), XQJSON_FLOAT);
    EXPECT_EQ(e[5].Kind(), XQJSON_INT);
    EXPECT_TRUE(e[5].IsNegative());
    EXPECT_EQ(e[5].payload.integer, INT64_MIN);
    EXPECT_EQ(e[6].AsInt(0), 31);
    EXPECT_EQ(e[7].Kind(), XQJSON_FLOAT);
    EXPECT_TRUE(std::isinf(e[7].payload.number));
    EXPECT_EQ(e[8].payload.number, 0.1);
    EXPECT_EQ(e[9].payload.number, 2.5e-3);
    EXPECT_EQ(e[10].payload.number, 123456789012345678901234567890.5);
}

TEST(JsonParser, StringsAndEscapes) {
    Doc d("[\"a\\/b\", \"\\u00e9\", \"x\\ty\\101\", \"\\x41\\U0001F600\"]");
    ASSERT_EQ(d.result, XQJSON_SUCCESS);
    EXPECT_STREQ(d.root.Child(0)->String(), "a\\/b");
    EXPECT_STREQ(d.root.Child(1)->String(), "\xC3\xA9");
    EXPECT_STREQ(d.root.Child(2)->String(), "x\tyA");
    EXPECT_STREQ(d.root.Child(3)->String(), "A\xF0\x9F\x98\x80");

    XQJSON_VALUE crc;
    crc.InitEmpty(nullptr);
    crc.Parse("{\"name\": \"hello\"}", false, true);
    ASSERT_EQ(crc.Kind(), XQJSON_OBJECT);
    EXPECT_EQ(crc.Child(0)->key, nullptr);
    EXPECT_EQ(crc.Child(0)->keyHash, H("name"));
    EXPECT_EQ(crc.Child(0)->Kind(), XQJSON_STRING_CRC);
    EXPECT_EQ(crc.GetStringCrc(H("name"), 0), H("hello"));
    EXPECT_EQ(Text(crc), "{  }");  // hash-only members are not written
    crc.Free(false);
}

TEST(JsonParser, Getters) {
    Doc d(
        "{\"f\": 2.5, \"g\": 3.5, \"pair\": [1, 2], \"empty\": [], \"s\": \"12\", \"dup\": 1, \"dup\": 2,"
        " \"v\": [1, 2], \"nested\": [[7]], \"neg\": -3}");
    ASSERT_EQ(d.result, XQJSON_SUCCESS);
    EXPECT_EQ(d.root.GetInt(H("f"), 0), 2);
    EXPECT_EQ(d.root.GetInt(H("g"), 0), 4);
    EXPECT_EQ(d.root.GetInt64(H("pair"), 0), 0x0000000200000001ll);
    EXPECT_EQ(d.root.GetInt(H("empty"), 7), 0);
    EXPECT_STREQ(d.root.GetString(H("empty"), "def"), "def");
    EXPECT_EQ(d.root.GetInt(H("s"), 0), 12);
    EXPECT_EQ(d.root.GetInt(H("dup"), 0), 1);
    EXPECT_EQ(d.root.GetInt(H("missing"), 9), 9);
    EXPECT_EQ(d.root.GetInt(H("nested"), 0), 7);
    EXPECT_EQ(d.root.GetDouble(H("neg"), 0), -3.0);
    XQFLOAT4 def = {9, 9, 9, 9};
    XQFLOAT4 v = d.root.GetVector4(H("v"), &def);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, 9.0f);
    EXPECT_TRUE(d.root.GetBool(H("dup"), false));
}

TEST(JsonParser, MergeReplacesScalarsAndArraysAndMergesObjects) {
    Doc d("{\"a\": 1, \"b\": [1, 2], \"c\": {\"x\": 1}}");
    ASSERT_EQ(d.Merge("{\"b\": [3], \"c\": {\"y\": 2}, \"d\": 4}"), XQJSON_SUCCESS);
    EXPECT_EQ(d.root.GetInt(H("a"), 0), 1);
    const XQJSON_VALUE* b = d.root.Child(static_cast<uint32_t>(d.root.FindMember(H("b"))));
    ASSERT_EQ(b->Count(), 1u);
    EXPECT_EQ(b->Child(0)->AsInt(0), 3);
    const XQJSON_VALUE* c = d.root.Child(static_cast<uint32_t>(d.root.FindMember(H("c"))));
    EXPECT_EQ(c->GetInt(H("x"), 0), 1);
    EXPECT_EQ(c->GetInt(H("y"), 0), 2);
    EXPECT_EQ(d.root.GetInt(H("d"), 0), 4);
    // A broken override empties the document.
    EXPECT_NE(d.Merge("{\"a\": 2, \"b\": ["), XQJSON_SUCCESS);
    EXPECT_EQ(d.root.Kind(), XQJSON_NONE);
}

TEST(JsonParser, NestingLimitAndLargeContainers) {
    std::string deep(64, '[');
    deep += std::string(64, ']');
    Doc ok(deep.c_str());
    EXPECT_EQ(ok.result, XQJSON_SUCCESS);
    std::string tooDeep(65, '[');
    tooDeep += std::string(65, ']');
    Doc bad(tooDeep.c_str());
    EXPECT_EQ(bad.result, XQJSON_TOO_DEEP);
    EXPECT_EQ(bad.root.Kind(), XQJSON_NONE);

    // Containers larger than the scratch pool, nested inside one another.
    std::string big = "{\"list\": [";
    for (int i = 0; i < 500; ++i) big += "{\"i\": " + std::to_string(i) + ", \"s\": \"t" + std::to_string(i) + "\"},";
    big += "], \"after\": 1}";
    Doc d(big.c_str());
    ASSERT_EQ(d.result, XQJSON_SUCCESS);
    const XQJSON_VALUE* list = d.root.Child(0);
    ASSERT_EQ(list->Count(), 500u);
    EXPECT_EQ(list->Child(499)->GetInt(H("i"), 0), 499);
    EXPECT_STREQ(list->Child(250)->GetString(H("s"), ""), "t250");
    EXPECT_EQ(d.root.GetInt(H("after"), 0), 1);
}

TEST(JsonParser, TokenAccess) {
    XQJSON_PARSER parser;
    XQJSON_VALUE token;
    token.InitEmpty(nullptr);
    EXPECT_EQ(parser.Begin("{\"a\": 1}", &token, true), XQJSON_TOKEN_VALUE);
    EXPECT_EQ(token.keyHash, H("a"));
    EXPECT_EQ(parser.ScanToken(&token), XQJSON_TOKEN_CLOSE);
    EXPECT_EQ(parser.Begin("5", &token, true), XQJSON_TOKEN_STOP);
    EXPECT_EQ(parser.result, XQJSON_NOT_A_CONTAINER);
    EXPECT_EQ(parser.Begin("", &token, false), XQJSON_TOKEN_STOP);
    EXPECT_EQ(parser.result, XQJSON_EMPTY_TEXT);
    token.Free(false);
}

TEST(JsonValue, StructureOperations) {
    XQJSON_VALUE root;
    root.InitEmpty(nullptr);
    root.AddMember("a")->SetInt(1);
    root.AddMember("b")->SetString("text");
    XQJSON_VALUE* list = root.AddMember("list");
    for (int i = 0; i < 10; ++i) list->AppendElement()->SetInt(i);
    EXPECT_EQ(root.AddMember("a")->AsInt(0), 1);  // existing member
    EXPECT_EQ(root.Count(), 3u);
    EXPECT_TRUE(list->RemoveChild(0));
    EXPECT_FALSE(list->RemoveChild(9));
    EXPECT_EQ(list->Child(0)->AsInt(0), 1);
    EXPECT_EQ(root.GetOrAddMember("zzz", true), nullptr);

    XQJSON_VALUE copy;
    copy.InitEmpty(nullptr);
    copy.CopyFrom(&root);
    EXPECT_EQ(Text(copy), Text(root));
    XQJSON_VALUE moved;
    moved.InitEmpty(nullptr);
    moved.MoveFrom(&copy);
    EXPECT_EQ(copy.Kind(), XQJSON_NONE);
    EXPECT_STREQ(moved.GetString(H("b"), nullptr), "text");
    moved.Free(false);

    XQJSON_VALUE v;
    v.InitEmpty(nullptr);
    v.SetInt128(-5);
    EXPECT_STREQ(v.String(), "-5");
    EXPECT_TRUE(v.IsNegative());
    v.SetUInt128(static_cast<XQJSON_UINT128>(1) << 64);
    EXPECT_STREQ(v.String(), "0x10000000000000000");
    EXPECT_EQ(v.AsUInt128(nullptr), static_cast<XQJSON_UINT128>(1) << 64);
    v.SetFloat(-1.5f);
    EXPECT_TRUE(v.IsNegative());
    v.Free(false);
    root.Free(false);
    EXPECT_EQ(XQJSON_VALUE::EmptyNode()->GetInt(H("x"), 3), 3);
}

// A document with every kind of node, containers larger than the scratch pool, escaped and long
// strings (the escape decoder's scratch grows on the parse heap) and keys.
std::string MixedDocument() {
    std::string text = "{\"list\": [";
    for (int i = 0; i < 300; ++i)
        text += "{\"i\": " + std::to_string(i) + ", \"s\": \"t\\t" + std::to_string(i) +
                "\", \"f\": 1.5, \"b\": true, \"n\": null, \"e\": [], \"o\": {}},";
    text += "], \"long\": \"" + std::string(600, 'x') + "\\n" + std::string(600, 'y') + "\", \"after\": [1, 2, 3]}";
    return text;
}

TEST(JsonParser, ParseIntoArenaGivesTheSameTreeWithoutTouchingTheGlobalHeap) {
    const std::string text = MixedDocument();
    Doc plain(text.c_str());
    ASSERT_EQ(plain.result, XQJSON_SUCCESS);

    XQHEAPINTERFACE* global = get_global_heap();
    XQARENAHEAP arena(4096);
    for (int round = 0; round < 2; ++round) {  // the second round reuses the chunks after a reset
        uint32_t globalBlocks = global->GetAllocatedBlockCount();
        XQJSON_VALUE root;
        root.InitEmpty(&arena);
        XQJSON_PARSER parser;
        parser.heap = &arena;
        uint32_t result = 0;
        parser.ParseInto(&result, &root, text.c_str());
        ASSERT_EQ(result, XQJSON_SUCCESS);
        EXPECT_EQ(global->GetAllocatedBlockCount(), globalBlocks);
        EXPECT_GT(arena.GetAllocatedBlockCount(), 600u);
        EXPECT_EQ(Text(root), Text(plain.root));
        // Children arrays sit 16 bytes into their blocks, behind their capacity.
        EXPECT_EQ(XQHeap_GetOwner(reinterpret_cast<uint8_t*>(root.payload.children) - 16), &arena);
        EXPECT_EQ(XQHeap_GetOwner(root.Child(0)->Child(7)->FindMemberNode(H("s"))->payload.string), &arena);
        EXPECT_EQ(std::strlen(root.GetString(H("long"), "")), 1201u);
        // Merging a second text into the arena tree.
        parser.ParseInto(&result, &root, "{\"after\": [4], \"added\": \"yes\"}");
        ASSERT_EQ(result, XQJSON_SUCCESS);
        EXPECT_EQ(root.FindMemberNode(H("after"))->Count(), 1u);
        EXPECT_STREQ(root.GetString(H("added"), ""), "yes");
        arena.Reset();
    }
}

TEST(JsonParser, ArenaTreeKeepsEveryValueOperation) {
    XQARENAHEAP arena(4096);
    XQJSON_VALUE root;
    root.InitEmpty(&arena);
    ASSERT_NE(root.ParseWithHeap(MixedDocument().c_str(), &arena, true, false), nullptr);
    XQJSON_VALUE* list = root.FindMemberNode(H("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 300u);

    // Single values freed, replaced and grown on the arena: their old blocks are simply left.
    EXPECT_TRUE(list->RemoveChild(0));
    EXPECT_EQ(list->Child(0)->GetInt(H("i"), -1), 1);
    list->Child(1)->FindMemberNode(H("s"))->SetString("replaced");
    list->Child(2)->Free(false);
    for (int i = 0; i < 100; ++i) root.FindMemberNode(H("after"))->AppendElement()->SetInt(i);
    EXPECT_EQ(root.FindMemberNode(H("after"))->Count(), 103u);
    EXPECT_EQ(root.FindMemberNode(H("after"))->Child(102)->AsInt(0), 99);
    EXPECT_STREQ(list->Child(1)->GetString(H("s"), ""), "replaced");
    ASSERT_NE(root.AddMember("new"), nullptr);
    EXPECT_TRUE(root.FindMemberNode(H("new"))->SetKey("renamed"));

    // A copy on the global heap outlives the arena's reset; a tree moved in from the global heap
    // is still freed through its own heap.
    XQJSON_VALUE copy;
    copy.InitEmpty(nullptr);
    copy.CopyFrom(&root);
    const std::string before = Text(root);
    XQJSON_VALUE global;
    global.InitEmpty(nullptr);
    global.Parse("{\"g\": [\"one\", \"two\"]}", true, false);
    list->Child(3)->MoveFrom(&global);
    EXPECT_STREQ(list->Child(3)->FindMemberNode(H("g"))->Child(1)->String(), "two");
    XQHEAPINTERFACE* heap = get_global_heap();
    uint32_t globalBlocks = heap->GetAllocatedBlockCount();
    root.Free(false);  // frees the moved-in blocks, leaves the arena's
    EXPECT_LT(heap->GetAllocatedBlockCount(), globalBlocks);
    arena.Reset();
    root.InitEmpty(&arena);
    EXPECT_EQ(Text(copy), before);
    copy.Free(false);
}

TEST(JsonParser, DefaultTreesAreSafeWhereverTheirPartsGo) {
    XQHEAPINTERFACE* global = get_global_heap();
    XQCHUNKHEAP* chunks = XQChunkHeap_Get();
    const uint32_t globalBlocks = global->GetAllocatedBlockCount();
    const uint32_t chunksBefore = chunks->GetChunkCount();
    const std::string text = MixedDocument();
    XQJSON_VALUE kept;
    kept.InitEmpty(nullptr);
    std::string keptText;
    {
        Doc doc(text.c_str());
        Doc other("[\"first\"]");
        ASSERT_EQ(doc.result, XQJSON_SUCCESS);
        const std::string whole = Text(doc.root);
        XQJSON_VALUE* list = doc.root.FindMemberNode(H("list"));
        ASSERT_NE(list, nullptr);
        // Texts and children arrays are carved blocks; every value operation still works on them.
        EXPECT_EQ(XQHeap_GetOwner(list->Child(7)->FindMemberNode(H("s"))->payload.string), chunks);
        list->Child(1)->FindMemberNode(H("s"))->SetString("replaced");
        EXPECT_TRUE(list->RemoveChild(0));
        for (int i = 0; i < 50; ++i) doc.root.FindMemberNode(H("after"))->AppendElement()->SetInt(i);
        EXPECT_EQ(doc.root.FindMemberNode(H("after"))->Child(52)->AsInt(0), 49);
        ASSERT_TRUE(list->Child(4)->SetKey("renamed"));
        // Subtrees leave the document: one into a node of its own, one into another document.
        keptText = Text(*list->Child(5));
        kept.MoveFrom(list->Child(5));
        other.root.AppendElement()->MoveFrom(list->Child(6));
        XQJSON_VALUE copy;
        copy.InitEmpty(nullptr);
        copy.CopyFrom(&doc.root);
        EXPECT_EQ(Text(copy), Text(doc.root));
        copy.Free(false);
        EXPECT_NE(Text(doc.root), whole);
        doc.root.Free(false);
        // The document is gone; what left it still reads (a dangling block fails under ASan).
        EXPECT_EQ(Text(kept), keptText);
        EXPECT_EQ(other.root.Count(), 2u);
        EXPECT_GE(other.root.Child(1)->Count(), 1u);
        EXPECT_NE(Text(other.root).find("first"), std::string::npos);
    }
    // Released on another thread, the last subtree gives back the last chunk.
    std::thread([&] { kept.Free(false); }).join();
    EXPECT_EQ(chunks->GetChunkCount(), chunksBefore);
    EXPECT_EQ(global->GetAllocatedBlockCount(), globalBlocks);
}

TEST(JsonParser, ArenaWithHookGoesThroughTheEntryPoints) {
    static int allocations;
    allocations = 0;
    XQARENAHEAP arena;
    arena.hook = [](XQHEAPINTERFACE*, void*, int64_t delta, uint32_t, uint32_t, uint32_t, int, uint32_t event) {
        if (event == XQHEAP_EVENT_ALLOCATE && delta >= 0) ++allocations;
    };
    XQJSON_VALUE root;
    root.InitEmpty(&arena);
    root.ParseWithHeap("{\"a\": \"x\", \"b\": [1, 2]}", &arena, true, false);
    EXPECT_EQ(root.Count(), 2u);
    // Root children, two keys, one text, one array.
    EXPECT_EQ(allocations, 5);
    EXPECT_EQ(arena.GetAllocatedBlockCount(), 5u);
    arena.hook = nullptr;
}

std::vector<uint8_t> Zlib(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::vector<uint8_t> out(size);
    compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    out.resize(size);
    return out;
}

TEST(JsonParser, CompressedBuffers) {
    const std::string json = "{\"a\": [1, 2, 3], \"b\": \"text\"}";
    XQJSON_PARSER parser;
    uint32_t result = 0;
    XQJSON_VALUE node;
    node.InitEmpty(nullptr);

    // zlib stream
    std::vector<uint8_t> z = Zlib(json);
    ASSERT_EQ(parser.ParseBuffer(&result, &node, z.data(), z.size()), XQJSON_SUCCESS);
    EXPECT_STREQ(node.GetString(H("b"), nullptr), "text");
    node.Free(false);

    // gzip member
    XQTEXT_BUFFER gz;
    XQGzip_CompressBuffer(&gz, nullptr, json.data(), json.size(), 8, 9, nullptr, "x.json", 0, 0);
    ASSERT_EQ(parser.ParseBuffer(&result, &node, gz.Text(), gz.Length()), XQJSON_SUCCESS);
    EXPECT_EQ(node.Count(), 2u);
    node.Free(false);

    // ZIP local file with raw deflate, and stored
    for (uint16_t method : {uint16_t(8), uint16_t(0)}) {
        XQCOMPRESS_OUTPUT out = {nullptr};
        uint64_t size = 0;
        XQCompress_Buffer(&out, &size, json.data(), json.size(), method, nullptr, 9, 0, 0, 0);
        std::vector<uint8_t> zip(30, 0);
        zip[0] = 0x50, zip[1] = 0x4B, zip[2] = 3, zip[3] = 4;
        zip[8] = static_cast<uint8_t>(method);
        for (int i = 0; i < 4; ++i) {
            zip[18 + i] = static_cast<uint8_t>(size >> (8 * i));
            zip[22 + i] = static_cast<uint8_t>(json.size() >> (8 * i));
        }
        zip[26] = 1;
        zip.push_back('n');
        zip.insert(zip.end(), static_cast<uint8_t*>(out.buffer), static_cast<uint8_t*>(out.buffer) + size);
        ASSERT_EQ(parser.ParseBuffer(&result, &node, zip.data(), zip.size()), XQJSON_SUCCESS) << method;
        EXPECT_EQ(node.Count(), 2u);
        node.Free(false);
        // A compressed size pointing past the end of the buffer is refused.
        zip[21] = 0x7F;
        EXPECT_EQ(parser.ParseBuffer(&result, &node, zip.data(), zip.size()), XQJSON_TRUNCATED_ARCHIVE);
        XQHeap_Free(out.buffer);
    }

    // Plain text is taken by its first byte; "[" is not.
    EXPECT_EQ(parser.ParseBuffer(&result, &node, "{\"a\":1}", 7), XQJSON_SUCCESS);
    node.Free(false);
    EXPECT_EQ(parser.ParseBuffer(&result, &node, "[1]", 3), XQJSON_UNKNOWN_BUFFER);
    EXPECT_EQ(parser.ParseBuffer(&result, &node, "{", 1), XQJSON_BUFFER_TOO_SHORT);
    // A buffer that is not zero-terminated is read only up to its length.
    char unterminated[4] = {'{', ' ', ' ', '"'};
    EXPECT_EQ(parser.ParseBuffer(&result, &node, unterminated, 4), XQJSON_NO_CLOSING_QUOTE);
    const uint8_t badGzip[12] = {0x1F, 0x8B, 8, 8, 0, 0, 0, 0, 0, 0, 'a', 'b'};
    EXPECT_EQ(parser.ParseBuffer(&result, &node, badGzip, sizeof(badGzip)), XQJSON_BAD_GZIP_HEADER);
    const uint8_t badZlib[4] = {0x78, 0x9C, 0xFF, 0xFF};
    EXPECT_EQ(parser.ParseBuffer(&result, &node, badZlib, sizeof(badZlib)), XQJSON_ZLIB_FAILED);
}

// A size declared by a ZIP local header or a gzip trailer only bounds the output: the buffer
// grows with what the data decodes to, and a caller's own limit refuses larger declarations.
TEST(JsonParser, CompressedBuffersNeverAllocateTheirDeclaredSize) {
    // Blocks end on red zones; a request beyond 16 MiB fails, which would show as OUT_OF_MEMORY.
    XQHEAP_CALLBACK small(&xqfuzz::RedZoneAllocate, &xqfuzz::RedZoneReallocate, &xqfuzz::RedZoneRelease,
                          &xqfuzz::RedZoneFreeMemory, int64_t{16} << 20);
    XQJSON_PARSER parser;
    parser.heap = &small;
    XQJSON_VALUE node;
    node.InitEmpty(&small);
    uint32_t result = 0;
    // Fuzz inputs: an 18-byte gzip member declaring 392 MB with a codec this build lacks, a
    // 30-byte ZIP entry declaring 774 MB with a method that does not exist.
    const struct {
        const char* file;
        uint32_t result;
    } bombs[] = {{"json-gzip-declared-size-bomb.bin", XQCOMPRESS_CODEC_NOT_AVAILABLE},
                 {"json-zip-declared-size-bomb.bin", XQCOMPRESS_UNKNOWN_METHOD}};
    for (const auto& b : bombs) {
        std::vector<uint8_t> input =
            XQFuzz_ReadFile(std::string(FULLCOURT_SOURCE_DIR) + "/engine/base/json/testdata/" + b.file);
        ASSERT_FALSE(input.empty()) << b.file;
        EXPECT_EQ(parser.ParseBuffer(&result, &node, input.data(), input.size()), b.result) << b.file;
        EXPECT_EQ(small.GetAllocatedBlockCount(), 0u) << b.file;
        EXPECT_LT(small.GetPeakAllocatedBytes(), uint64_t{1} << 20) << b.file;
    }

    // 200 KB of text that compresses to a few hundred bytes decodes through a growing buffer,
    // deflate and LZMA alike, in a ZIP entry and a gzip member.
    const std::string json = "{\"a\": \"" + std::string(200000, 'x') + "\"}";
    auto declare = [](std::vector<uint8_t>& zip, uint32_t declared) {
        for (int i = 0; i < 4; ++i) zip[22 + i] = static_cast<uint8_t>(declared >> (8 * i));
    };
    const uint32_t exact = static_cast<uint32_t>(json.size());
    for (uint16_t method : {uint16_t(8), uint16_t(14)}) {
        XQCOMPRESS_OUTPUT out = {nullptr};
        uint64_t size = 0;
        ASSERT_EQ(XQCompress_Buffer(&out, &size, json.data(), json.size(), method, nullptr, 1, 0, 0, 0),
                  XQCOMPRESS_SUCCESS);
        std::vector<uint8_t> zip(30, 0);
        zip[0] = 0x50, zip[1] = 0x4B, zip[2] = 3, zip[3] = 4;
        zip[8] = static_cast<uint8_t>(method);
        for (int i = 0; i < 4; ++i) zip[18 + i] = static_cast<uint8_t>(size >> (8 * i));
        zip.insert(zip.end(), static_cast<uint8_t*>(out.buffer), static_cast<uint8_t*>(out.buffer) + size);
        XQHeap_Free(out.buffer);
        ASSERT_LT(zip.size(), 4096u);
        declare(zip, exact);
        ASSERT_EQ(parser.ParseBuffer(&result, &node, zip.data(), zip.size()), XQJSON_SUCCESS) << method;
        EXPECT_EQ(std::strlen(node.GetString(H("a"), "")), 200000u) << method;
        node.Free(false);
        // A declaration the data outgrows fails; one far beyond it costs nothing.
        declare(zip, exact - 1);
        EXPECT_NE(parser.ParseBuffer(&result, &node, zip.data(), zip.size()), XQJSON_SUCCESS) << method;
        declare(zip, 900000000u);
        EXPECT_EQ(parser.ParseBuffer(&result, &node, zip.data(), zip.size()), XQJSON_SUCCESS) << method;
        node.Free(false);
        EXPECT_LT(small.GetPeakAllocatedBytes(), uint64_t{4} << 20) << method;
        // A caller's limit below the declared size refuses the entry before decoding anything.
        parser.expandLimit = 100000;
        EXPECT_EQ(parser.ParseBuffer(&result, &node, zip.data(), zip.size()), XQJSON_TRUNCATED_ARCHIVE) << method;
        parser.expandLimit = 0;
    }
    XQTEXT_BUFFER gz;
    XQGzip_CompressBuffer(&gz, nullptr, json.data(), json.size(), 8, 9, nullptr, "x.json", 0, 0);
    ASSERT_EQ(parser.ParseBuffer(&result, &node, gz.Text(), gz.Length()), XQJSON_SUCCESS);
    node.Free(false);
    parser.expandLimit = 1000;
    EXPECT_EQ(parser.ParseBuffer(&result, &node, gz.Text(), gz.Length()), XQJSON_TRUNCATED_ARCHIVE);
    // zlib streams carry no declared size: the limit ends the inflation.
    std::vector<uint8_t> z = Zlib(json);
    EXPECT_EQ(parser.ParseBuffer(&result, &node, z.data(), z.size()), XQJSON_ZLIB_FAILED);
    EXPECT_EQ(small.GetAllocatedBlockCount(), 0u);
}

// Malformed inputs of every kind end with a result code and an empty node.
TEST(JsonParser, MalformedInputsRegression) {
    const char* inputs[] = {"{\"a\":", "{\"a\" 1}", "[\"\\", "[\"\\u12",     "{\"\\\"\": [}", "[1.#",          "[-]",
                            "[0x]",    "{{{{",      "/*",    "[\"a\"\"b\"]", "{\"a\":1}}",    "[1e999999999]", "\"\\x"};
    for (const char* text : inputs) {
        XQJSON_VALUE node;
        node.InitEmpty(nullptr);
        XQJSON_PARSER parser;
        uint32_t result = 0;
        parser.ParseInto(&result, &node, text);
        if (result != XQJSON_SUCCESS) {
            EXPECT_EQ(node.Kind(), XQJSON_NONE) << text;
        }
        node.Free(false);
        XQJSON_VALUE* fresh = parser.ParseBufferNew(text, std::strlen(text));
        if (fresh) {
            fresh->Free(false);
            XQHeap_Free(fresh);
        }
    }
}

}  // namespace
