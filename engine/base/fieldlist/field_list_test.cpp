#include "engine/base/fieldlist/field_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/compression/compression.h"
#include "engine/base/fieldlist/field_list_json.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/text_sink.h"

namespace {

constexpr uint32_t K(const char* name) { return XQHash_Const8(name); }

TEST(FieldList, GettersNeverFailAndWarnOnlyWhenAsked) {
    XQFIELDLIST list;
    uint64_t before = XQFieldList_WarningCount();
    EXPECT_EQ(list.GetU32(K("a")), 0u);
    EXPECT_EQ(list.GetString8(K("a")), nullptr);
    EXPECT_EQ(XQFieldList_WarningCount(), before + 2);
    list.DoErrorOnUndefinedField = 0;
    EXPECT_EQ(list.GetS64(K("a")), 0);
    EXPECT_EQ(XQFieldList_WarningCount(), before + 2);
}

TEST(FieldList, SettersGrowTypeCheckAndSort) {
    XQFIELDLIST list;
    uint32_t r = 0;
    list.SetU32(&r, K("n"), 7, 3);
    EXPECT_EQ(r, XQFIELDLIST_SUCCESS);
    EXPECT_EQ(list.GetNumberOfElements(K("n")), 4);
    EXPECT_EQ(list.GetU32(K("n"), 0), 0u);
    EXPECT_EQ(list.GetU32(K("n"), 3), 7u);
    list.SetF32(&r, K("f"), 1.5f);
    list.SetU32(&r, K("f"), 1);
    EXPECT_EQ(r, XQFIELDLIST_WRONG_TYPE);
    EXPECT_EQ(list.GetF32(K("f")), 1.5f);
    list.SetU32(&r, K("n"), 1, -1);
    EXPECT_EQ(r, XQFIELDLIST_BAD_INDEX);

    list.SetS32(&r, K("s"), -5);
    list.DoErrorOnUndefinedField = 0;
    EXPECT_EQ(list.GetU32(K("s")), 0u);
    EXPECT_EQ(list.GetInt(K("s")), -5);

    struct IntCase {
        uint32_t key;
        int value;
    } ints[] = {{K("bool"), 1}, {K("s8"), -1}, {K("u8"), 255}};
    list.SetBool8(&r, K("bool"), 1);
    list.SetS8(&r, K("s8"), -1);
    list.SetU8(&r, K("u8"), 255);
    for (const IntCase& c : ints) {
        EXPECT_EQ(list.GetInt(c.key), c.value);
        EXPECT_EQ(list.GetDouble(c.key), c.value);
    }
    list.SetU64(&r, K("big"), 1ull << 63);
    EXPECT_EQ(list.GetDouble(K("big")), 9.223372036854775808e18);

    XQFIELDLIST order;
    order.SetU8(&r, 0x80000000u, 1);
    order.SetU8(&r, 0x7FFFFFFFu, 2);
    order.SetU8(&r, 5, 3);
    EXPECT_EQ(order.FieldAt(0)->key, 5u);
    EXPECT_EQ(order.FieldAt(1)->key, 0x7FFFFFFFu);
    EXPECT_EQ(order.FieldAt(2)->key, 0x80000000u);
}

TEST(FieldList, StringsHashesAndOwnership) {
    XQFIELDLIST list;
    uint32_t r = 0;
    list.SetString8(&r, K("a"), "hello");
    list.SetString16(&r, K("b"), u"hello");
    list.SetStringCrc(&r, K("c"), K("hello"));
    uint32_t a, b, c;
    list.GetStringCrc(&a, K("a"));
    list.GetStringCrc(&b, K("b"));
    list.GetStringCrc(&c, K("c"));
    EXPECT_EQ(a, K("hello"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    list.SetString8(&r, K("a"), nullptr);
    uint64_t before = XQFieldList_WarningCount();
    EXPECT_EQ(list.GetString8(K("a")), nullptr);
    EXPECT_EQ(XQFieldList_WarningCount(), before);
    list.SetString8N(&r, K("n"), "abcdef", 3);
    EXPECT_STREQ(list.GetString8(K("n")), "abc");

    XQFIELDLIST* nested = list.CreateXQFieldList(K("child"));
    ASSERT_NE(nested, nullptr);
    nested->SetU32(&r, K("x"), 9);
    EXPECT_EQ(list.GetXQFieldList(K("child"))->GetU32(K("x")), 9u);

    XQFIELDLIST copy;
    copy.Assign(&list);
    EXPECT_EQ(copy.GetXQFieldList(K("child"))->GetU32(K("x")), 9u);
    EXPECT_NE(copy.GetXQFieldList(K("child")), list.GetXQFieldList(K("child")));

    XQFIELDLIST taken;
    taken.Take(&copy, &r);
    EXPECT_EQ(copy.GetCount(), 0);
    EXPECT_EQ(copy.DoErrorOnUndefinedField, 0);
    EXPECT_STREQ(taken.GetString8(K("n")), "abc");

    list.Remove(&r, K("zzz"));
    EXPECT_EQ(r, 0u);
    XQFIELDLIST_FIELD empty = {0, XQFIELD_U32};
    list.SetField(&r, K("n"), &empty);
    EXPECT_EQ(list.FindField(K("n")), nullptr);

    XQFIELDLIST sized(nullptr, 8);
    sized.SetU8(&r, 1, 1);
    sized.Clear();
    EXPECT_EQ(sized.GetCount(), 0);
    EXPECT_EQ(sized.GetCapacity(), 8);
}

// Formats one field record through the message-argument handler.
std::string Elements64(const XQFIELDLIST& list, uint32_t key) {
    XQFORMAT_ARGUMENTS<1> arguments{XQFORMAT_ARGUMENT{list.FindField(key), XQFIELDLIST::FormatElements64}};
    char text[256];
    XQString_FormatToBuffer8(text, sizeof text, u"[{0}]", arguments.List());
    return text;
}

TEST(FieldList, FormatElements64WritesEveryElementInDecimalWithoutSeparators) {
    XQFIELDLIST list;
    uint32_t r = 0;
    list.SetU64(&r, K("u64"), 18446744073709551615ull, 1);  // element 0 stays 0
    list.SetU64(&r, K("u64"), 12, 0);
    list.SetS64(&r, K("s64"), -1, 0);
    list.SetU8(&r, K("u8"), 255, 0);
    list.SetU8(&r, K("u8"), 7, 1);
    list.SetS8(&r, K("s8"), -2, 0);
    list.SetU16(&r, K("u16"), 65535, 0);
    list.SetU32(&r, K("u32"), 4000000000u, 0);
    list.SetU32(&r, K("one"), 5, 0);
    struct CASE {
        const char* key;
        const char* text;
    } cases[] = {
        {"u64", "[1218446744073709551615]"},  // 12 then 2^64 - 1, run together
        {"s64", "[18446744073709551615]"},    // read as unsigned
        {"u8", "[2557]"},                     // narrow elements are widened, not over-read
        {"s8", "[18446744073709551614]"},     // signed ones by their sign
        {"u16", "[65535]"},
        {"u32", "[4000000000]"},
        {"one", "[5]"},
    };
    for (const CASE& c : cases) EXPECT_EQ(Elements64(list, K(c.key)), c.text) << c.key;

    XQFIELDLIST_FIELD none{K("empty"), XQFIELD_U64};  // a record of no elements writes nothing
    XQFORMAT_ARGUMENTS<1> arguments{XQFORMAT_ARGUMENT{&none, XQFIELDLIST::FormatElements64}};
    char text[16];
    XQString_FormatToBuffer8(text, sizeof text, u"[{0}]", arguments.List());
    EXPECT_STREQ(text, "[]");
}

TEST(FieldList, MergeKeepsExistingAndReportsWrongTypes) {
    XQFIELDLIST a, b;
    uint32_t r = 0;
    a.SetU32(&r, K("x"), 1, 0);
    a.SetU32(&r, K("x"), 2, 1);
    a.SetU32(&r, K("x"), 3, 2);
    a.SetF32(&r, K("keep"), 1.0f);
    b.SetU32(&r, K("x"), 10, 0);
    b.SetS32(&r, K("keep"), 5);
    b.SetBinary(&r, K("bin"), "\1\2\3", 3);
    a.Merge(&r, &b);
    EXPECT_EQ(r, XQFIELDLIST_WRONG_TYPE);
    EXPECT_EQ(a.GetU32(K("x"), 0), 10u);
    EXPECT_EQ(a.GetU32(K("x"), 2), 3u);
    EXPECT_EQ(a.GetF32(K("keep")), 1.0f);
    EXPECT_EQ(std::memcmp(a.GetBinary(K("bin")), "\1\2\3", 3), 0);
}

TEST(FieldArray, ElementOperations) {
    XQFIELDLIST_FIELD* array = XQFieldArray_ResizeString8(nullptr, nullptr, 2);
    ASSERT_NE(array, nullptr);
    array->key = 1;
    array->header = (array->header & ~0x1Fu) | XQFIELD_STRING8;
    EXPECT_EQ(XQFieldArray_SetString8(array, "abc", nullptr, 0), XQFIELDLIST_SUCCESS);
    EXPECT_EQ(XQFieldArray_SetString8(array, "abc", nullptr, 0), XQFIELDLIST_SUCCESS);  // first copy released
    array = XQFieldArray_ResizeString8(array, nullptr, 5);
    EXPECT_EQ(array->Count(), 5);
    EXPECT_EQ(array->GetText(4), nullptr);
    EXPECT_STREQ(static_cast<const char*>(array->GetText(0)), "abc");
    EXPECT_EQ(XQFieldArray_SetString8(array, "x", nullptr, 5), XQFIELDLIST_BAD_INDEX);
    EXPECT_EQ(XQFieldArray_GetString8Size(array, 0), 4);
    EXPECT_EQ(XQFieldArray_GetString8Size(array, 1), 0);
    XQFieldArray_SetString8(array, nullptr, nullptr, 0);  // releases the text
    XQHeap_Free(array);
}

TEST(FieldListPacket, LayoutOfEntriesAndData) {
    XQFIELDLIST empty;
    uint32_t r = 0;
    void* buffer = nullptr;
    uint64_t size = 0;
    ASSERT_EQ(empty.ToBinaryPacket(&r, &buffer, &size, nullptr), XQFIELDLIST_SUCCESS);
    EXPECT_EQ(size, 16u);
    XQFIELDLIST back;
    EXPECT_EQ(back.ParseBinaryPacket(buffer, size), XQFIELDLIST_SUCCESS);
    EXPECT_EQ(back.GetCount(), 0);
    XQHeap_Free(buffer);

    XQFIELDLIST list;
    list.SetString8(&r, 0x01020304u, "abc");
    list.SetString16(&r, 0x01020305u, u"ab");
    ASSERT_EQ(list.ToBinaryPacket(&r, &buffer, &size, nullptr), XQFIELDLIST_SUCCESS);
    const uint8_t* p = static_cast<const uint8_t*>(buffer);
    ASSERT_EQ(size, 48u + 8 + 8);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[3], 4);
    EXPECT_EQ(p[15], 4);  // length of "abc" and its zero byte
    EXPECT_EQ(std::memcmp(p + 48, "abc\0\0\0\0\0", 8), 0);
    EXPECT_EQ(std::memcmp(p + 56, "\0a\0b\0\0\0\0", 8), 0);
    XQHeap_Free(buffer);
}

TEST(FieldListPacket, RoundTripsEveryTypeIncludingVectorsNestedListsAndKeyZero) {
    XQFIELDLIST list;
    uint32_t r = 0;
    list.SetU32(&r, K("u"), 1, 0);
    list.SetU32(&r, K("u"), 2, 1);
    list.SetU32(&r, K("u"), 3, 2);
    list.SetS8(&r, K("s"), -1);
    float v[4] = {1, 2, 3, 4};
    list.SetVector4(&r, K("v"), v);
    uint8_t big[16];
    for (int i = 0; i < 16; ++i) big[i] = static_cast<uint8_t>(i + 1);
    list.SetU128(&r, K("big"), big);
    list.SetBool8(&r, K("b"), 1);
    XQDATE date = 123456789;
    list.SetXQDate(&r, K("d"), &date);
    list.SetXQNetworkAddress(&r, K("addr"), XQNETWORKADDRESS{0x7F000001u, 8080, 3});
    list.SetBinary(&r, K("bin"), "\1\2\3\4\5", 5);
    list.SetU8(&r, 0, 42);  // a field of key 0
    XQFIELDLIST* nested = list.CreateXQFieldList(K("child"));
    nested->SetString8(&r, K("name"), "inner");
    nested->SetVector4(&r, K("v"), v);

    void* buffer = nullptr;
    uint64_t size = 0;
    ASSERT_EQ(list.ToBinaryPacket(&r, &buffer, &size, nullptr), XQFIELDLIST_SUCCESS);
    EXPECT_EQ(size, list.GetBinaryPacketSize());
    XQFIELDLIST back;
    ASSERT_EQ(back.FromBinaryPacket(&r, buffer, size, 0), XQFIELDLIST_SUCCESS);
    EXPECT_EQ(back.GetNumberOfElements(K("u")), 3);
    EXPECT_EQ(back.GetU64(K("u"), 2), 3u);
    EXPECT_EQ(back.GetS64(K("s")), -1);
    float out[4];
    back.GetVector4(out, K("v"));
    EXPECT_EQ(std::memcmp(out, v, 16), 0);
    uint8_t big2[16];
    back.FindField(K("big"))->GetElement128(big2, 0);
    EXPECT_EQ(std::memcmp(big, big2, 16), 0);
    EXPECT_EQ(back.GetBool8(K("b")), 1);
    XQDATE d2 = 0;
    back.GetXQDate(&d2, K("d"));
    EXPECT_EQ(d2, date);
    XQNETWORKADDRESS a{};
    back.GetXQNetworkAddress(&a, K("addr"));
    EXPECT_EQ(a.address, 0x7F000001u);
    EXPECT_EQ(a.port, 8080);
    EXPECT_EQ(a.second, 3);
    EXPECT_EQ(std::memcmp(back.GetBinary(K("bin")), "\1\2\3\4\5", 5), 0);
    EXPECT_EQ(back.GetU64(0), 42u);
    const XQFIELDLIST* child = back.GetXQFieldList(K("child"));
    ASSERT_NE(child, nullptr);
    EXPECT_STREQ(child->GetString8(K("name")), "inner");

    // Reading into a list that holds the key appends; another type drops the entries.
    XQFIELDLIST existing;
    existing.SetU64(&r, K("u"), 99);
    existing.SetF32(&r, K("s"), 1.0f);
    existing.ParseBinaryPacket(buffer, size);
    EXPECT_EQ(existing.GetNumberOfElements(K("u")), 4);
    EXPECT_EQ(existing.GetU64(K("u"), 1), 1u);
    EXPECT_EQ(existing.GetF32(K("s")), 1.0f);

    // Compressed forms.
    XQTEXT_BUFFER gz;
    XQGzip_CompressBuffer(&gz, nullptr, buffer, size, 8, 9, nullptr, nullptr, 0, 0);
    for (uint32_t compression : {1u, 3u}) {
        XQFIELDLIST z;
        ASSERT_EQ(z.FromBinaryPacket(&r, gz.Text(), gz.Length(), compression), XQFIELDLIST_SUCCESS);
        EXPECT_EQ(z.GetU64(K("u"), 1), 2u);
        // A caller's limit below the packet's inflated size: it is not inflated, and the
        // compressed bytes are no packet.
        XQFIELDLIST limited;
        EXPECT_NE(limited.FromBinaryPacket(&r, gz.Text(), gz.Length(), compression, size - 1), XQFIELDLIST_SUCCESS);
        EXPECT_EQ(limited.FromBinaryPacket(&r, gz.Text(), gz.Length(), compression, size), XQFIELDLIST_SUCCESS);
    }
    XQFIELDLIST plain;
    EXPECT_EQ(plain.FromBinaryPacket(&r, buffer, size, 3), XQFIELDLIST_SUCCESS);
    EXPECT_EQ(plain.GetU64(0), 42u);
    XQHeap_Free(buffer);
}

TEST(FieldListPacket, MalformedPackets) {
    XQFIELDLIST list;
    uint8_t twelve[12] = {};
    EXPECT_EQ(list.ParseBinaryPacket(twelve, 12), XQFIELDLIST_INVALID_PACKET);
    uint8_t noEnd[32];
    std::memset(noEnd, 0x11, sizeof(noEnd));
    EXPECT_EQ(list.ParseBinaryPacket(noEnd, 32), XQFIELDLIST_INVALID_PACKET);
    // A STRING item whose data lies past the buffer reads as a null text.
    uint8_t packet[40] = {};
    packet[3] = 1;
    uint32_t tag = XQHash_Const8("STRING");
    packet[4] = static_cast<uint8_t>(tag >> 24), packet[5] = static_cast<uint8_t>(tag >> 16);
    packet[6] = static_cast<uint8_t>(tag >> 8), packet[7] = static_cast<uint8_t>(tag);
    packet[15] = 100;  // length 100
    EXPECT_EQ(list.ParseBinaryPacket(packet, sizeof(packet)), XQFIELDLIST_SUCCESS);
    EXPECT_EQ(list.GetNumberOfElements(1), 1);
    EXPECT_EQ(list.GetString8(1), nullptr);
}

TEST(FieldListJson, ReadsMembersArraysAndNumbers) {
    XQFIELDLIST list;
    XQFIELDLIST names;
    names.DoErrorOnUndefinedField = 0;
    uint32_t r = 0;
    ASSERT_EQ(list.FromJSON(&r,
                            "{\"f\": 1.5, \"e\": 1e3, \"g\": 2E-1, \"neg\": -5, \"pos\": +5, \"u\": 5,"
                            " \"arr\": [1, 2, 3], \"objs\": [{\"a\": 1}, {\"a\": 2}], \"t\": TRUE,"
                            " \"s\": \"a\\\"b\\n\", # comment\n \"n\": NULL}",
                            &names),
              XQFIELDLIST_SUCCESS);
    list.DoErrorOnUndefinedField = 0;
    EXPECT_EQ(list.GetF32(K("f")), 1.5f);
    EXPECT_EQ(list.GetF32(K("e")), 1000.0f);
    EXPECT_EQ(list.GetF32(K("g")), 0.2f);
    EXPECT_EQ(list.GetS64(K("neg")), -5);
    EXPECT_EQ(list.GetS64(K("pos")), 5);
    EXPECT_EQ(list.GetU64(K("u")), 5u);
    EXPECT_EQ(list.GetNumberOfElements(K("arr")), 3);
    EXPECT_EQ(list.FindXQFieldListField(K("objs"))->Count(), 2);
    EXPECT_EQ(static_cast<const XQFIELDLIST*>(list.FindXQFieldListField(K("objs"))->GetText(1))->GetU64(K("a")), 2u);
    EXPECT_EQ(list.GetBool8(K("t")), 1);
    EXPECT_STREQ(list.GetString8(K("s")), "a\"b\\n");
    EXPECT_NE(list.FindXQFieldListField(K("n")), nullptr);
    EXPECT_STREQ(names.GetString8(K("arr")), "arr");

    XQFIELDLIST top;
    ASSERT_EQ(top.FromJSON(&r, "[1, 2]", nullptr), XQFIELDLIST_SUCCESS);
    EXPECT_EQ(top.GetNumberOfElements(XQHash_Const8("__TOP_LEVEL_ARRAY__")), 2);

    struct Case {
        const char* text;
        uint32_t result;
    } cases[] = {{"5", XQFIELDLIST_JSON::EXPECTED_OPEN_BRACE},
                 {"{\"a\" 1}", XQFIELDLIST_JSON::EXPECTED_COLON},
                 {"{nullx: 1}", XQFIELDLIST_JSON::MEMBER_NAME_NOT_STRING},
                 {"{\"a\": }", XQFIELDLIST_SUCCESS},
                 {"{\"a\": [1, 2", XQFIELDLIST_JSON::UNEXPECTED_EOF},
                 {"{\"a", XQFIELDLIST_JSON::UNEXPECTED_EOF}};
    for (const Case& c : cases) {
        XQFIELDLIST l;
        EXPECT_EQ(l.FromJSON(&r, c.text, nullptr), c.result) << c.text;
    }
    std::string deep = "{\"a\": " + std::string(100, '[') + "1" + std::string(100, ']') + "}";
    XQFIELDLIST d;
    EXPECT_EQ(d.FromJSON(&r, deep.c_str(), nullptr), XQFIELDLIST_JSON::TOO_DEEP);
}

TEST(FieldListJson, WritesTextThatReadsBack) {
    XQFIELDLIST list;
    XQFIELDLIST names;
    uint32_t r = 0;
    names.SetString8(&r, K("count"), "count");
    list.SetU32(&r, K("count"), 3);
    list.SetF32(&r, K("ratio"), 0.5f);
    list.SetBinary(&r, K("bin"), "abc", 3);
    list.CreateXQFieldList(K("empty"));
    void* text = nullptr;
    uint64_t size = 0;
    ASSERT_EQ(list.ToPacket(&r, XQFIELDLIST_FORMAT_JSON, &text, &size, &names, nullptr), XQFIELDLIST_SUCCESS);
    std::string s(static_cast<const char*>(text), size);
    EXPECT_NE(s.find("\t\"count\" : 3"), std::string::npos) << s;
    EXPECT_NE(s.find("[ {352441C2,3} ]"), std::string::npos) << s;
    EXPECT_NE(s.find("null\n,"), std::string::npos) << s;
    EXPECT_EQ(s.substr(0, 2), "{\n");
    XQHeap_Free(text);
    uint32_t format = 0x1234;
    EXPECT_EQ(list.ToPacket(&r, format, &text, &size, nullptr, nullptr), XQFIELDLIST_UNKNOWN_PACKET_FORMAT);
}

}  // namespace
