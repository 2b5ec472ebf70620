#include "engine/base/reflection/serialize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/base/heap/callback_heap.h"
#include "engine/base/json/json_value.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/reflection/reflection_fuzz_types.h"
#include "engine/base/reflection/reflection_hash.h"
#include "engine/base/reflection/reflection_stream.h"
#include "engine/base/reflection/reflection_tables.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/base/support/text_sink.h"
#include "engine/base/typeid/base_class.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;
using S = XQSERIALIZE;
using xqreflection_hash::NameHash;

namespace {

enum class SER_COLOR : uint32_t { RED, GREEN, BLUE };

struct SER_ITEM {
    int32_t id;
    float weight;
    int16_t pair[2];
};

struct SER_ROOT {
    int32_t a;
    float b;
    uint16_t flags;  // low:3, high:9 at bit 3
    SER_COLOR color;
    uint32_t valueCount;
    int32_t* values;
    const char* name;
    const char* alias;
    uint32_t itemCount;
    SER_ITEM* items;
    SER_ITEM* second;   // the second element of items
    int16_t* interior;  // a member inside items[2]
    double wide[2];
    const char* StringTableChar8;
};

R::ENUMVALUE kColorValues[] = {Value("RED", 0), Value("GREEN", 1), Value("BLUE", 2)};
XQREFLECTION_TYPE_REGISTRATION kColor = Enum("TEST_SER_COLOR\0RED\0GREEN\0BLUE\0", 4, kColorValues);

R::ARRAY kPairDims[] = {Dim(2)};
R::MEMBER kItemMembers[] = {
    XQR_FIELD(SER_ITEM, id),
    XQR_FIELD(SER_ITEM, weight),
    XQR_FIELD(SER_ITEM, pair, 0, nullptr, kPairDims),
};
XQREFLECTION_TYPE_REGISTRATION kItem =
    Type("TEST_SER_ITEM\0id\0weight\0pair\0", sizeof(SER_ITEM), alignof(SER_ITEM), C, kItemMembers);

R::ARRAY kWideDims[] = {Dim(2)};
R::MEMBER kRootMembers[] = {
    XQR_FIELD(SER_ROOT, a),
    XQR_FIELD(SER_ROOT, b),
    Member("low", "u16", offsetof(SER_ROOT, flags), 2, R::INT, UNSIGNED | BITS(3, 0)),
    Member("high", "u16", offsetof(SER_ROOT, flags), 2, R::INT, UNSIGNED | BITS(9, 3)),
    XQR_FIELD(SER_ROOT, color, 0, "TEST_SER_COLOR"),
    XQR_FIELD(SER_ROOT, valueCount, COUNTED),
    XQR_FIELD(SER_ROOT, values, COUNTED),
    XQR_FIELD(SER_ROOT, name),
    XQR_FIELD(SER_ROOT, alias),
    XQR_FIELD(SER_ROOT, itemCount, COUNTED),
    XQR_FIELD(SER_ROOT, items, COUNTED, "TEST_SER_ITEM"),
    XQR_FIELD(SER_ROOT, second, 0, "TEST_SER_ITEM"),
    XQR_FIELD(SER_ROOT, interior),
    XQR_FIELD(SER_ROOT, wide, 0, nullptr, kWideDims),
    XQR_FIELD(SER_ROOT, StringTableChar8),
};
XQREFLECTION_TYPE_REGISTRATION kRoot = Type(
    "TEST_SER_ROOT\0a\0b\0low\0high\0color\0valueCount\0values\0name\0alias\0itemCount\0TEST_SER_ITEM\0items\0"
    "TEST_SER_ITEM\0second\0interior\0wide\0StringTableChar8\0",
    sizeof(SER_ROOT), alignof(SER_ROOT), C | H, kRootMembers);

// Two layouts of one type, for conversion: V2 widened `a`, narrowed `big` and `f`, grew `arr`
// from 4 to 6 elements, dropped `dropped` and added `added`.
struct SER_V1 {
    int32_t a;
    uint16_t big;
    float f;
    SER_COLOR c;
    int32_t arr[4];
    int32_t dropped;
};
struct SER_V2 {
    int64_t a;
    uint8_t big;
    int8_t f;
    SER_COLOR c;
    int32_t arr[6];
    int32_t added;
};
R::ARRAY kV1Dims[] = {Dim(4)};
R::MEMBER kV1Members[] = {
    XQR_FIELD(SER_V1, a),
    XQR_FIELD(SER_V1, big),
    XQR_FIELD(SER_V1, f),
    XQR_FIELD(SER_V1, c, 0, "TEST_SER_COLOR"),
    XQR_FIELD(SER_V1, arr, 0, nullptr, kV1Dims),
    XQR_FIELD(SER_V1, dropped),
};
XQREFLECTION_TYPE_REGISTRATION kV1 =
    Type("TEST_SER_CONV\0a\0big\0f\0c\0arr\0dropped\0", sizeof(SER_V1), alignof(SER_V1), C, kV1Members);
R::ARRAY kV2Dims[] = {Dim(6)};
R::MEMBER kV2Members[] = {
    XQR_FIELD(SER_V2, a),
    XQR_FIELD(SER_V2, big),
    XQR_FIELD(SER_V2, f),
    XQR_FIELD(SER_V2, c, 0, "TEST_SER_COLOR"),
    XQR_FIELD(SER_V2, arr, 0, nullptr, kV2Dims),
    XQR_FIELD(SER_V2, added),
};
// Not registered: its tables stand in for the registered V1 tables to simulate a newer build.
XQREFLECTION_TYPE_REGISTRATION kV2 =
    Type("TEST_SER_CONV\0a\0big\0f\0c\0arr\0added\0", sizeof(SER_V2), alignof(SER_V2), C, kV2Members);

void Register() {
    static bool done = false;
    if (done) return;
    done = true;
    XQReflection_RunRegistrations();
    for (XQREFLECTION_TYPE_REGISTRATION* r : {&kColor, &kItem, &kRoot, &kV1}) r->Register();
}

R* Find(const char* name) { return XQREFLECTION_Find(NameHash(name)); }

std::vector<uint8_t> Save(void* root, R* type, uint32_t flags, uint32_t* result, S* serializer = nullptr) {
    S local;
    S& s = serializer ? *serializer : local;
    XQREFLECTION_MEMORY_STREAM out;
    *result = s.Save(&out, root, type, 0, flags);
    return std::vector<uint8_t>(out.Data(), out.Data() + out.Size());
}

uint32_t Load(S& s, const std::vector<uint8_t>& bytes) {
    XQREFLECTION_MEMORY_STREAM in(bytes.data(), bytes.size());
    return s.Load(&in, false, 0, 0);
}

void FixHash(std::vector<uint8_t>& bytes) {
    uint32_t hash = xqreflection_hash::Crc32(bytes.data() + 12, bytes.size() - 12);
    std::memcpy(bytes.data() + 8, &hash, 4);
}

struct ROOT_FIXTURE {
    int32_t values[3] = {7, -8, 9};
    SER_ITEM items[3] = {{1, 0.5f, {1, 2}}, {2, 1.5f, {3, 4}}, {3, 2.5f, {5, 6}}};
    char alias[8] = "hello";
    SER_ROOT root{};
    ROOT_FIXTURE() {
        root.a = -42;
        root.b = 3.25f;
        root.flags = static_cast<uint16_t>(5 | (300 << 3));
        root.color = SER_COLOR::BLUE;
        root.valueCount = 3;
        root.values = values;
        root.name = "hello";
        root.alias = alias;  // an equal text elsewhere in memory
        root.itemCount = 3;
        root.items = items;
        root.second = &items[1];
        root.interior = &items[2].pair[1];
        root.wide[0] = 1e300;
        root.wide[1] = -0.0;
    }
};

}  // namespace

TEST(Serialize, GraphRoundTripsWithSharedTargetsTextsAndInteriorPointers) {
    Register();
    ROOT_FIXTURE f;
    uint32_t result = 0;
    std::vector<uint8_t> bytes = Save(&f.root, Find("TEST_SER_ROOT"), S::FLAG_BORROWED, &result);
    ASSERT_EQ(result, S::SUCCESS);
    uint32_t signature, size;
    std::memcpy(&signature, bytes.data(), 4);
    std::memcpy(&size, bytes.data() + 4, 4);
    EXPECT_EQ(signature, S::SIGNATURE);
    EXPECT_EQ(size, bytes.size());

    S s;
    ASSERT_EQ(Load(s, bytes), S::SUCCESS);
    auto* root = static_cast<SER_ROOT*>(s.Root());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(s.RootType(), Find("TEST_SER_ROOT"));
    EXPECT_EQ(root->a, -42);
    EXPECT_EQ(root->b, 3.25f);
    EXPECT_EQ(root->flags, f.root.flags);
    EXPECT_EQ(root->color, SER_COLOR::BLUE);
    ASSERT_EQ(root->valueCount, 3u);
    EXPECT_EQ(root->values[1], -8);
    ASSERT_NE(root->name, nullptr);
    EXPECT_STREQ(root->name, "hello");
    EXPECT_EQ(root->name, root->alias);  // equal texts share one table entry
    EXPECT_EQ(root->StringTableChar8 != nullptr, true);
    ASSERT_EQ(root->itemCount, 3u);
    EXPECT_EQ(root->items[2].weight, 2.5f);
    EXPECT_EQ(root->second, &root->items[1]);
    EXPECT_EQ(root->interior, &root->items[2].pair[1]);
    EXPECT_EQ(root->wide[0], 1e300);
    EXPECT_TRUE(std::signbit(root->wide[1]));
    // The saved graph is unchanged by saving.
    EXPECT_EQ(f.root.values, f.values);
    EXPECT_EQ(f.root.second, &f.items[1]);
}

TEST(Serialize, RefusesDamagedStreamsWithoutCrashing) {
    Register();
    ROOT_FIXTURE f;
    uint32_t result = 0;
    std::vector<uint8_t> bytes = Save(&f.root, Find("TEST_SER_ROOT"), S::FLAG_BORROWED, &result);
    ASSERT_EQ(result, S::SUCCESS);
    {
        std::vector<uint8_t> damaged = bytes;
        damaged[20] ^= 0x10;
        S s;
        EXPECT_EQ(Load(s, damaged), S::INVALID_FILE_HASH);
        EXPECT_EQ(s.Root(), nullptr);
    }
    {
        std::vector<uint8_t> longer = bytes;
        uint32_t size = static_cast<uint32_t>(bytes.size() + 100);
        std::memcpy(longer.data() + 4, &size, 4);
        S s;
        EXPECT_EQ(Load(s, longer), S::TRUNCATED_FILE);
        std::vector<uint8_t> tiny(bytes.begin(), bytes.begin() + 8);
        EXPECT_EQ(Load(s, tiny), S::TRUNCATED_FILE);
    }
    // Any single damaged bit, even behind a valid checksum, gives a result and never a crash.
    for (size_t i = 12; i < bytes.size(); ++i) {
        for (int bit : {0, 5}) {
            std::vector<uint8_t> damaged = bytes;
            damaged[i] ^= static_cast<uint8_t>(1u << bit);
            FixHash(damaged);
            S s;
            Load(s, damaged);
            s.Reset();
        }
    }
}

TEST(Serialize, PointersSurviveConversionOfTheirObjects) {
    Register();
    ROOT_FIXTURE f;
    uint32_t result = 0;
    std::vector<uint8_t> bytes = Save(&f.root, Find("TEST_SER_ROOT"), S::FLAG_BORROWED, &result);
    ASSERT_EQ(result, S::SUCCESS);
    // A newer build of the type (another hash): every object is read in the stream's layout and
    // converted, its pointers checked against this build's members.
    R* root = Find("TEST_SER_ROOT");
    root->Header->TypeHash32 ^= 1;
    S s;
    uint32_t loaded = Load(s, bytes);
    root->Header->TypeHash32 ^= 1;
    ASSERT_EQ(loaded, S::SUCCESS);
    auto* back = static_cast<SER_ROOT*>(s.Root());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->values[2], 9);
    EXPECT_STREQ(back->name, "hello");
    EXPECT_EQ(back->second, &back->items[1]);
    EXPECT_EQ(back->interior, &back->items[2].pair[1]);
}

TEST(Serialize, SaveErrors) {
    Register();
    ROOT_FIXTURE f;
    uint32_t result = 0;
    Save(&f.root, Find("TEST_SER_ROOT"), 0, &result);
    EXPECT_EQ(result, S::ROOT_NOT_BASECLASS);  // owned data must start at a root class
    Save(nullptr, Find("TEST_SER_ROOT"), S::FLAG_BORROWED, &result);
    EXPECT_EQ(result, S::MISSING_ROOT_OBJECT);
    Save(&f.root, nullptr, S::FLAG_BORROWED, &result);
    EXPECT_EQ(result, S::NO_ROOT_TYPE);
    S s;
    EXPECT_EQ(s.Save(nullptr, &f.root, Find("TEST_SER_ROOT"), 0, S::FLAG_BORROWED), S::NO_OUTPUT);
}

namespace {

struct CONST_REF {
    const int32_t* outside;
};
R::MEMBER kConstRefMembers[] = {XQR_FIELD(CONST_REF, outside)};
XQREFLECTION_TYPE_REGISTRATION kConstRef = Type("TEST_SER_CONSTREF\0outside\0", 8, 8, C | H, kConstRefMembers);

const int32_t kOutsideValue = 99;

uint32_t ExternalCallback(uint32_t event, void* information, void* destination, R::MEMBER*, void*, R::MEMBER*, int,
                          void*) {
    if (event == S::UNRESOLVED_POINTER) {
        *static_cast<uint64_t*>(information) = 5;
        return S::SUCCESS;
    }
    if (event == S::MISSING_POINTER) {
        EXPECT_EQ(*static_cast<uint64_t*>(information), 5u);
        const void* p = &kOutsideValue;
        std::memcpy(destination, &p, 8);
        return S::SUCCESS;
    }
    return event;
}

}  // namespace

TEST(Serialize, PointersOutsideTheGraphGoThroughTheCallback) {
    Register();
    kConstRef.Register();
    CONST_REF ref{&kOutsideValue};
    uint32_t result = 0;
    Save(&ref, Find("TEST_SER_CONSTREF"), S::FLAG_BORROWED, &result);
    EXPECT_EQ(result, S::UNRESOLVED_POINTER);

    S writer;
    writer.Callback = ExternalCallback;
    std::vector<uint8_t> bytes = Save(&ref, Find("TEST_SER_CONSTREF"), S::FLAG_BORROWED | 3, &result, &writer);
    ASSERT_EQ(result, S::SUCCESS);
    S reader;
    EXPECT_EQ(Load(reader, bytes), S::MISSING_POINTER);
    reader.Callback = ExternalCallback;
    ASSERT_EQ(Load(reader, bytes), S::SUCCESS);
    EXPECT_EQ(static_cast<CONST_REF*>(reader.Root())->outside, &kOutsideValue);
}

namespace {

uint32_t AcceptAll(uint32_t event, void*, void*, R::MEMBER*, void*, R::MEMBER*, int, void* user) {
    ++*static_cast<int*>(user);
    (void)event;
    return S::SUCCESS;
}

// Writes a V1 object, then swaps the registered tables for V2's, as a newer build would have them.
std::vector<uint8_t> WriteV1() {
    SER_V1 v1{};
    v1.a = -70000;
    v1.big = 300;
    v1.f = 1.5f;
    v1.c = SER_COLOR::GREEN;
    for (int i = 0; i < 4; ++i) v1.arr[i] = 10 + i;
    v1.dropped = 5;
    uint32_t result = 0;
    std::vector<uint8_t> bytes = Save(&v1, Find("TEST_SER_CONV"), S::FLAG_BORROWED, &result);
    EXPECT_EQ(result, S::SUCCESS);
    return bytes;
}

struct SWAP_TO_V2 {
    R* node;
    R saved;
    R::HEADER savedHeader;
    SWAP_TO_V2() : node(Find("TEST_SER_CONV")), saved(*node), savedHeader(*node->Header) {
        static R::HEADER v2Header = kV2.Header;
        v2Header.TypeHash32 = savedHeader.TypeHash32 ^ 0x5A5A5A5Au;
        v2Header.MemberBits = 3;
        node->Header = &v2Header;
        node->Members = kV2Members;
        node->MemberCount = 6;
        for (auto& m : kV2Members)
            if (m.Dimensions) m.FixStrides();
    }
    ~SWAP_TO_V2() {
        *node = saved;
        *node->Header = savedHeader;
    }
};

}  // namespace

TEST(Serialize, OlderLayoutConvertsMemberByMember) {
    Register();
    std::vector<uint8_t> bytes = WriteV1();
    SWAP_TO_V2 swap;
    {
        S s;  // without a callback: the added member and the missing elements are errors
        uint32_t result = Load(s, bytes);
        EXPECT_EQ(result, S::MISSING_ARRAY_ELEMENT);  // arr comes before added
        EXPECT_EQ(s.LastError(), S::MISSING_MEMBER);
        EXPECT_EQ(s.Root(), nullptr);
    }
    S s;
    int asked = 0;
    s.Callback = AcceptAll;
    s.CallbackUserData = &asked;
    ASSERT_EQ(Load(s, bytes), S::SUCCESS);
    auto* v2 = static_cast<SER_V2*>(s.Root());
    ASSERT_NE(v2, nullptr);
    EXPECT_EQ(v2->a, -70000);
    EXPECT_EQ(v2->big, 44);  // 300 in 8 bits
    EXPECT_EQ(v2->f, 2);     // 1.5 rounded to even
    EXPECT_EQ(v2->c, SER_COLOR::GREEN);
    EXPECT_EQ(v2->arr[3], 13);
    EXPECT_EQ(v2->arr[4], 0);  // as constructed
    EXPECT_EQ(v2->added, 0);
    // added, two missing elements, dropped, and two values that changed on the way
    EXPECT_EQ(asked, 6);
}

TEST(Serialize, DroppedMemberWithoutCallbackIsAWarning) {
    Register();
    SER_V1 v1{};
    v1.dropped = 5;
    uint32_t result = 0;
    std::vector<uint8_t> bytes = Save(&v1, Find("TEST_SER_CONV"), S::FLAG_BORROWED, &result);
    ASSERT_EQ(result, S::SUCCESS);
    // Drop the member by marking it never written in the newer build.
    R* node = Find("TEST_SER_CONV");
    R::MEMBER saved = node->Members[5];
    uint32_t savedHash = node->Header->TypeHash32;
    node->Members[5].NonSerializable = 1;
    node->Header->TypeHash32 ^= 1;
    S s;
    EXPECT_EQ(Load(s, bytes), S::MEMBER_DROPPED);
    EXPECT_NE(s.Root(), nullptr);
    node->Members[5] = saved;
    node->Header->TypeHash32 = savedHash;
}

namespace {
std::string SaveJson(void* root, R* type, uint32_t flags, uint32_t* result) {
    S s;
    XQREFLECTION_MEMORY_STREAM out;
    *result = s.Save(&out, root, type, 1, flags);
    return std::string(reinterpret_cast<const char*>(out.Data()), out.Size());
}
}  // namespace

TEST(SerializeJson, WritesRegionsByPathWithTheirTypes) {
    Register();
    ROOT_FIXTURE f;
    uint32_t result = 0;
    std::string text = SaveJson(&f.root, Find("TEST_SER_ROOT"), S::FLAG_BORROWED, &result);
    EXPECT_EQ(result, S::SUCCESS) << text;
    const char* expected[] = {
        "\"Root\": {",         "\"DataType\": \"TEST_SER_ROOT\"",
        "\"color\": \"BLUE\"", "\"name\": \"hello\"",
        "\"Root->values\": {", "\"DataType\": \"s32\"",  // primitive regions name their element type
        "\"Root->items\": {",  "\"Objects\": [",
        "\"weight\": 2.5",     "\"DataTypes\": {",
        "\"Flags\": 8"};
    for (const char* e : expected) EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;
    // A pointer to an element and one to a member inside an element name their region's path.
    std::string compact;
    for (char c : text)
        if (c != '\n' && c != '\t' && c != ' ') compact += c;
    EXPECT_NE(compact.find("\"second\":[\"Root->items\",1]"), std::string::npos) << compact;
    EXPECT_NE(compact.find("\"interior\":[\"Root->items\",2,\"pair\",1]"), std::string::npos) << compact;
}

TEST(SerializeJson, TextFormLoadsBackIncludingPrimitiveRegions) {
    Register();
    ROOT_FIXTURE f;
    uint32_t result = 0;
    std::string text = SaveJson(&f.root, Find("TEST_SER_ROOT"), S::FLAG_BORROWED, &result);
    ASSERT_EQ(result, S::SUCCESS);
    S s;
    XQREFLECTION_MEMORY_STREAM in(text.data(), text.size());
    ASSERT_EQ(s.Load(&in, false, 0, 0), S::SUCCESS) << text;
    EXPECT_EQ(s.StreamFlags(), S::FLAG_BORROWED);
    auto* root = static_cast<SER_ROOT*>(s.Root());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->a, -42);
    EXPECT_EQ(root->flags, f.root.flags);
    EXPECT_EQ(root->color, SER_COLOR::BLUE);
    ASSERT_NE(root->values, nullptr);  // an "Ints" region
    EXPECT_EQ(root->values[2], 9);
    ASSERT_NE(root->name, nullptr);
    EXPECT_STREQ(root->name, "hello");
    ASSERT_EQ(root->itemCount, 3u);
    EXPECT_EQ(root->items[1].pair[1], 4);
    EXPECT_EQ(root->second, &root->items[1]);
    EXPECT_EQ(root->interior, &root->items[2].pair[1]);
    EXPECT_EQ(root->wide[0], 1e300);
}

TEST(SerializeJson, RefusesDocumentsThatAreNotObjects) {
    Register();
    const struct {
        const char* text;
        uint32_t expected;
    } cases[] = {
        {"  [1, 2]", 0x097AEF0Au},
        {"   \n ", S::NO_INPUT},
        {"{}", 0x0E9F2F6Fu},
        {"{\"Root\": {\"DataType\": \"NO_SUCH_TYPE\", \"Object\": {}}}", S::TYPE_NOT_FOUND},
        {"{\"Root\": {\"DataType\": \"TEST_SER_ITEM\", \"Objects\": 5}}", 0xA6D15EEFu},
        // A count far beyond what the text describes only asks for memory.
        {"{\"Root\": {\"DataType\": \"TEST_SER_ITEM\", \"ArrayCount\": 10000000, \"Objects\": [{\"id\": 1}]}}",
         S::CORRUPT_FILE},
        {"{\"Root\": {\"DataType\": \"TEST_SER_ITEM\", \"Object\": {\"id\": 1}}, \"x\": {\"DataType\": \"s32\", "
         "\"BitSize\": 12, \"Ints\": [1]}}",
         0x52541D19u},
    };
    for (const auto& c : cases) {
        S s;
        XQREFLECTION_MEMORY_STREAM in(c.text, std::strlen(c.text));
        EXPECT_EQ(s.Load(&in, false, 0, 0), c.expected) << c.text;
        EXPECT_EQ(s.Root(), nullptr) << c.text;
    }
    // Missing members are warnings; a document without "Flags" uses the default flags.
    const char* partial = "{\"Root\": {\"DataType\": \"TEST_SER_ITEM\", \"Object\": {\"id\": 7}}}";
    S s;
    XQREFLECTION_MEMORY_STREAM in(partial, std::strlen(partial));
    EXPECT_EQ(s.Load(&in, false, 0, 0), S::MISSING_MEMBER);
    ASSERT_NE(s.Root(), nullptr);
    EXPECT_EQ(static_cast<SER_ITEM*>(s.Root())->id, 7);
    EXPECT_EQ(s.StreamFlags(), 114u);
}

TEST(SerializeJson, SingleObjectsWithoutSchema) {
    Register();
    SER_ITEM item{42, 0.25f, {-1, 7}};
    XQTEXT_BUFFER out;
    XQJSON_WRITER json(nullptr, &out);
    S s;
    EXPECT_EQ(s.WriteSingleObject(&json, &item, Find("TEST_SER_ITEM")), S::SUCCESS);
    json.Reset();
    std::string text = out.Text();
    EXPECT_NE(text.find("\"weight\": 0.25"), std::string::npos) << text;

    XQJSON_VALUE value;
    value.InitEmpty(nullptr);
    value.Parse(text.c_str(), true, false);
    SER_ITEM back{};
    EXPECT_EQ(s.ReadSingleObject(&value, &back, Find("TEST_SER_ITEM")), S::SUCCESS);
    EXPECT_EQ(back.id, 42);
    EXPECT_EQ(back.pair[0], -1);
    EXPECT_EQ(s.ReadSingleObject(nullptr, &back, Find("TEST_SER_ITEM")), S::NO_INPUT);
    EXPECT_EQ(s.ReadSingleObject(&value, nullptr, Find("TEST_SER_ITEM")), S::NO_OUTPUT);
    value.Free(false);

    // Pointer members are left out with a warning.
    ROOT_FIXTURE f;
    XQTEXT_BUFFER rootOut;
    XQJSON_WRITER rootJson(nullptr, &rootOut);
    EXPECT_EQ(s.WriteSingleObject(&rootJson, &f.root, Find("TEST_SER_ROOT")), S::SKIPPED_POINTER);
    rootJson.Reset();
    EXPECT_EQ(std::string(rootOut.Text()).find("values"), std::string::npos);
}

TEST(Serialize, WorksOverEngineStreams) {
    Register();
    ROOT_FIXTURE f;
    XQSTRING buffer;
    XQREFLECTION_ENGINE_STREAM out(&buffer);
    S writer;
    ASSERT_EQ(writer.Save(&out, &f.root, Find("TEST_SER_ROOT"), 0, S::FLAG_BORROWED), S::SUCCESS);
    buffer.Seek(0);
    XQREFLECTION_ENGINE_STREAM in(&buffer);
    S reader;
    ASSERT_EQ(reader.Load(&in, false, 0, 0), S::SUCCESS);
    EXPECT_EQ(static_cast<SER_ROOT*>(reader.Root())->values[0], 7);
}

namespace {

// Memory served in small reads by a source that cannot tell its size.
struct UNSIZED_STREAM final : XQREFLECTION_STREAM {
    const uint8_t* data;
    uint64_t size, position = 0;
    UNSIZED_STREAM(const uint8_t* d, uint64_t n) : data(d), size(n) {}
    uint64_t Read(void* destination, uint64_t n) override {
        n = std::min<uint64_t>({n, size - position, 1000});
        std::memcpy(destination, data + position, n);
        position += n;
        return n;
    }
    uint64_t Write(const void*, uint64_t) override { return 0; }
};

}  // namespace

// A source that cannot tell its size gets no buffer of the size its header claims: the stream is
// read as it comes, and one that ends early is a read error, not a 4 GB request.
TEST(Serialize, StreamsOfUnknownSizeAreReadAsTheyCome) {
    Register();
    ROOT_FIXTURE f;
    uint32_t result = 0;
    std::vector<uint8_t> bytes = Save(&f.root, Find("TEST_SER_ROOT"), S::FLAG_BORROWED, &result);
    ASSERT_EQ(result, S::SUCCESS);
    XQHEAP_CALLBACK small(&xqfuzz::RedZoneAllocate, &xqfuzz::RedZoneReallocate, &xqfuzz::RedZoneRelease,
                          &xqfuzz::RedZoneFreeMemory, int64_t{16} << 20);
    {
        S reader;
        reader.WorkingHeap = reader.ObjectHeap = &small;
        UNSIZED_STREAM in(bytes.data(), bytes.size());
        ASSERT_EQ(reader.Load(&in, false, 0, 0), S::SUCCESS);
        EXPECT_EQ(static_cast<SER_ROOT*>(reader.Root())->values[0], 7);
    }
    std::vector<uint8_t> claims(bytes.begin(), bytes.begin() + 43);
    const uint32_t huge = 0xFFFFFFF0u;
    std::memcpy(claims.data() + 4, &huge, 4);
    S reader;
    reader.WorkingHeap = reader.ObjectHeap = &small;
    UNSIZED_STREAM in(claims.data(), claims.size());
    EXPECT_EQ(reader.Load(&in, false, 0, 0), S::READ_ERROR);
    EXPECT_EQ(small.GetAllocatedBlockCount(), 0u);
}

namespace {

struct SER_SIGNED {
    int32_t shape;  // TEST_SER_SHAPE, values -5, 3, 100
    float grid[3];  // indexed by TEST_SER_COLOR
};
R::ENUMVALUE kShapeValues[] = {Value("LOW", -5), Value("MID", 3), Value("HIGH", 100)};
XQREFLECTION_TYPE_REGISTRATION kShape = Enum("TEST_SER_SHAPE\0LOW\0MID\0HIGH\0", 4, kShapeValues);
R::ARRAY kGridDims[] = {Dim(3, "TEST_SER_COLOR")};
R::MEMBER kSignedMembers[] = {
    Member("shape", "TEST_SER_SHAPE", 0, 4, R::ENUM),
    XQR_FIELD(SER_SIGNED, grid, 0, nullptr, kGridDims),
};
XQREFLECTION_TYPE_REGISTRATION kSigned =
    Type("TEST_SER_SIGNED\0shape\0grid\0", sizeof(SER_SIGNED), 4, C, kSignedMembers);

}  // namespace

TEST(Serialize, CompactSchemaAndSignedEnumerations) {
    Register();
    kShape.Register();
    kSigned.Register();
    R* type = Find("TEST_SER_SIGNED");
    for (int32_t shape : {-5, 3, 100}) {
        SER_SIGNED v{shape, {1.0f, 2.0f, 3.0f}};
        for (uint32_t flags : {S::FLAG_BORROWED, S::FLAG_BORROWED | S::FLAG_COMPACT_SCHEMA}) {
            uint32_t result = 0;
            std::vector<uint8_t> bytes = Save(&v, type, flags, &result);
            ASSERT_EQ(result, S::SUCCESS);
            S s;
            ASSERT_EQ(Load(s, bytes), S::SUCCESS) << flags;
            auto* back = static_cast<SER_SIGNED*>(s.Root());
            EXPECT_EQ(back->shape, shape);
            EXPECT_EQ(back->grid[2], 3.0f);
        }
    }
    // A compact schema refuses a type whose layout changed since.
    SER_SIGNED v{3, {}};
    uint32_t result = 0;
    std::vector<uint8_t> bytes = Save(&v, type, S::FLAG_BORROWED | S::FLAG_COMPACT_SCHEMA, &result);
    type->Header->TypeHash32 ^= 1;
    S s;
    EXPECT_EQ(Load(s, bytes), S::COMPACT_HASH_MISMATCH);
    type->Header->TypeHash32 ^= 1;
}

TEST(Serialize, ArraysIndexedByReorderedEnumeratorsKeepTheirNames) {
    Register();
    kShape.Register();
    kSigned.Register();
    SER_SIGNED v{3, {10.0f, 20.0f, 30.0f}};  // RED, GREEN, BLUE
    uint32_t result = 0;
    std::vector<uint8_t> bytes = Save(&v, Find("TEST_SER_SIGNED"), S::FLAG_BORROWED, &result);
    ASSERT_EQ(result, S::SUCCESS);
    // A newer build lists BLUE first and RED last.
    R* color = Find("TEST_SER_COLOR");
    auto swapNames = [&] {
        uint32_t first = color->Values[0].Name;
        color->Values[0].Name = color->Values[2].Name;
        color->Values[2].Name = first;
        color->Header->TypeHash32 ^= 1;
    };
    swapNames();
    S s;
    EXPECT_EQ(Load(s, bytes), S::SUCCESS);
    swapNames();
    ASSERT_NE(s.Root(), nullptr);
    auto* back = static_cast<SER_SIGNED*>(s.Root());
    EXPECT_EQ(back->grid[0], 30.0f);  // now BLUE's place
    EXPECT_EQ(back->grid[1], 20.0f);
    EXPECT_EQ(back->grid[2], 10.0f);
}

namespace {

class SER_ANIMAL : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x5E7A0001u;
    XQBASECLASS_TYPE_OPERATIONS(SER_ANIMAL, XQBASECLASS, "TEST_SER_ANIMAL");
    int32_t legs = 4;
};

class SER_DOG : public SER_ANIMAL {
public:
    static constexpr uint32_t TYPE_ID = 0x5E7A0002u;
    XQBASECLASS_TYPE_OPERATIONS(SER_DOG, SER_ANIMAL, "TEST_SER_DOG");
    double weight = 0;
    int32_t tricks = 0;
};

class SER_KENNEL : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x5E7A0003u;
    XQBASECLASS_TYPE_OPERATIONS(SER_KENNEL, XQBASECLASS, "TEST_SER_KENNEL");
    SER_ANIMAL* pet = nullptr;
    SER_ANIMAL* guest = nullptr;
};

uint32_t OffsetIn(const void* object, const void* field) {
    return static_cast<uint32_t>(static_cast<const uint8_t*>(field) - static_cast<const uint8_t*>(object));
}

void RegisterAnimals() {
    static bool done = false;
    if (done) return;
    done = true;
    Register();
    static SER_DOG dog;
    static SER_KENNEL kennel;
    static R::MEMBER animalMembers[] = {Base("XQBASECLASS", 0, sizeof(XQBASECLASS)),
                                        Member("legs", "int", OffsetIn(&dog, &dog.legs), 4, R::INT)};
    static R::MEMBER dogMembers[] = {Base("TEST_SER_ANIMAL", 0, sizeof(SER_ANIMAL)),
                                     Member("weight", "f64", OffsetIn(&dog, &dog.weight), 8, R::FLOAT),
                                     Member("tricks", "int", OffsetIn(&dog, &dog.tricks), 4, R::INT)};
    static R::MEMBER kennelMembers[] = {
        Base("XQBASECLASS", 0, sizeof(XQBASECLASS)),
        Member("pet", "TEST_SER_ANIMAL", OffsetIn(&kennel, &kennel.pet), sizeof(SER_ANIMAL), R::STRUCT, PTR(1)),
        Member("guest", "TEST_SER_ANIMAL", OffsetIn(&kennel, &kennel.guest), sizeof(SER_ANIMAL), R::STRUCT, PTR(1))};
    static XQREFLECTION_TYPE_REGISTRATION animal =
        Type("TEST_SER_ANIMAL\0legs\0", sizeof(SER_ANIMAL), alignof(SER_ANIMAL), C | P | D | H, animalMembers,
             [](void* p) { new (p) SER_ANIMAL(); });
    static XQREFLECTION_TYPE_REGISTRATION dogType =
        Type("TEST_SER_DOG\0weight\0tricks\0", sizeof(SER_DOG), alignof(SER_DOG), C | P | D | H, dogMembers,
             [](void* p) { new (p) SER_DOG(); });
    static XQREFLECTION_TYPE_REGISTRATION kennelType =
        Type("TEST_SER_KENNEL\0TEST_SER_ANIMAL\0pet\0TEST_SER_ANIMAL\0guest\0", sizeof(SER_KENNEL), alignof(SER_KENNEL),
             C | P | D | H, kennelMembers, [](void* p) { new (p) SER_KENNEL(); });
    for (XQREFLECTION_TYPE_REGISTRATION* r : {&animal, &dogType, &kennelType}) {
        r->Register();
        EXPECT_EQ(XQReflection_CheckType(&r->Node), 0) << r->Names;
    }
}

}  // namespace

TEST(Serialize, PolymorphicObjectsAreSavedUnderTheirDynamicClass) {
    RegisterAnimals();
    SER_DOG dog;
    dog.legs = 3;
    dog.weight = 12.5;
    dog.tricks = 7;
    SER_ANIMAL cat;
    SER_KENNEL kennel;
    kennel.pet = &dog;
    kennel.guest = &cat;
    ASSERT_EQ(static_cast<SER_ANIMAL&>(dog).GetReflectionNode(), Find("TEST_SER_DOG"));

    for (int form : {0, 1}) {
        SCOPED_TRACE(form);
        // A root reached through a pointer to its base.
        S writer;
        XQREFLECTION_MEMORY_STREAM out;
        ASSERT_EQ(writer.Save(&out, static_cast<SER_ANIMAL*>(&dog), Find("TEST_SER_ANIMAL"), form, S::FLAG_BORROWED),
                  S::SUCCESS);
        S s;
        XQREFLECTION_MEMORY_STREAM in(out.Data(), out.Size());
        ASSERT_EQ(s.Load(&in, false, 0, 0), S::SUCCESS);
        EXPECT_EQ(s.RootType(), Find("TEST_SER_DOG"));
        auto* root = static_cast<SER_DOG*>(s.Root());
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->TypeId(), SER_DOG::TYPE_ID);
        EXPECT_EQ(root->legs, 3);
        EXPECT_EQ(root->weight, 12.5);
        EXPECT_EQ(root->tricks, 7);

        // Pointer members declared as the base keep each target's own class.
        S kennelWriter;
        XQREFLECTION_MEMORY_STREAM kennelOut;
        ASSERT_EQ(kennelWriter.Save(&kennelOut, &kennel, Find("TEST_SER_KENNEL"), form, S::FLAG_BORROWED), S::SUCCESS);
        S k;
        XQREFLECTION_MEMORY_STREAM kennelIn(kennelOut.Data(), kennelOut.Size());
        ASSERT_EQ(k.Load(&kennelIn, false, 0, 0), S::SUCCESS);
        auto* loaded = static_cast<SER_KENNEL*>(k.Root());
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(loaded->pet, nullptr);
        ASSERT_NE(loaded->guest, nullptr);
        SER_DOG* pet = XQTypeCast<SER_DOG>(loaded->pet);
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->weight, 12.5);
        EXPECT_EQ(pet->tricks, 7);
        EXPECT_EQ(loaded->guest->TypeId(), SER_ANIMAL::TYPE_ID);
        EXPECT_EQ(loaded->guest->legs, 4);
    }

    // Storage that holds no object of the root class is refused, not called into.
    alignas(8) uint8_t blank[sizeof(SER_ANIMAL)] = {};
    uint32_t result = 0;
    Save(blank, Find("TEST_SER_ANIMAL"), S::FLAG_BORROWED, &result);
    EXPECT_EQ(result, S::BAD_VTABLE);
}

namespace {

std::vector<uint8_t> FromHex(const char* hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex + i, 2), nullptr, 16)));
    return bytes;
}

uint32_t AcceptEverything(uint32_t, void*, void*, R::MEMBER*, void*, R::MEMBER*, int, void*) { return S::SUCCESS; }

// Loads an input of the serialiser's fuzz target (a selector byte, then the stream) the way the
// target does, on a heap whose blocks end on red zones, and saves what was accepted again.
// Returns whether the load refused the input, leaving nothing.
bool RefusesFuzzInput(const std::vector<uint8_t>& input, uint32_t* firstError = nullptr,
                      XQHEAPINTERFACE* heap = XQFuzz_RedZoneHeap(), XQSERIALIZE_CALLBACK callback = nullptr,
                      void* callbackData = nullptr) {
    const uint8_t selector = input[0];
    std::vector<uint8_t> bytes(input.begin() + 1, input.end());
    uint32_t signature = 0;
    if (bytes.size() >= 12) std::memcpy(&signature, bytes.data(), 4);
    if ((selector & 1) && (signature == S::SIGNATURE || signature == S::SIGNATURE_SWAPPED)) {
        uint32_t size = static_cast<uint32_t>(bytes.size());
        uint32_t hash = xqreflection_hash::Crc32(bytes.data() + 12, bytes.size() - 12);
        if (signature == S::SIGNATURE_SWAPPED) size = __builtin_bswap32(size), hash = __builtin_bswap32(hash);
        std::memcpy(bytes.data() + 4, &size, 4);
        std::memcpy(bytes.data() + 8, &hash, 4);
    }
    S s;
    s.ObjectHeap = s.WorkingHeap = heap;
    if (selector & 4) s.Callback = AcceptEverything;
    if (callback != nullptr) {
        s.Callback = callback;
        s.CallbackUserData = callbackData;
    }
    XQREFLECTION_MEMORY_STREAM in(bytes.data(), bytes.size());
    s.Load(&in, (selector & 2) != 0, 0, 0);
    if (s.Root() != nullptr) {
        S writer;
        writer.WorkingHeap = XQFuzz_RedZoneHeap();
        XQREFLECTION_MEMORY_STREAM out;
        writer.Save(&out, s.Root(), s.RootType(), 0, S::FLAG_BORROWED);
    }
    if (firstError != nullptr) *firstError = s.FirstError();
    return s.FirstError() != S::SUCCESS && s.Root() == nullptr;
}

}  // namespace

TEST(Serialize, BitFieldsSharingTheirUnitLoadIncludingEnumerations) {
    Register();
    uint32_t date = 3u | (600u << 5) | (17u << 16) | (4u << 21) | (9u << 25);  // enumeration bits included
    uint32_t result = 0;
    std::vector<uint8_t> bytes = Save(&date, Find("SCHEDULEDATE"), S::FLAG_BORROWED, &result);
    ASSERT_EQ(result, S::SUCCESS);
    for (bool streamTypes : {false, true}) {
        S s;
        XQREFLECTION_MEMORY_STREAM in(bytes.data(), bytes.size());
        ASSERT_EQ(s.Load(&in, streamTypes, 0, 0), S::SUCCESS) << streamTypes;
        uint32_t back;
        std::memcpy(&back, s.Root(), 4);
        EXPECT_EQ(back, date);
    }
}

// Smallest inputs of faults found by fuzzing: each once wrote or read outside the loaded objects.
TEST(Serialize, RefusesSchemasAndGraphsThatDoNotFitTheirObjects) {
    Register();
    xqfuzz_types::Register();
    const struct {
        const char* what;
        const char* hex;
    } cases[] = {
        {"stream type whose member lies past the type's size",
         "01da2846b58e00000070658a131e2891e4436a07c6080000000040000030a476608c00209a1b300000001000000000000000003200004"
         "4000000080005db000000"},
        {"pointer member of a stream type outside the converted object",
         "07da2846b5cf040000a5d1db221e2891e44527c4ac0800000000a20000888eb1029d2a420000000000002000910000000004800040feb"
         "b0004a0ca040000ed0d00a0ca04000000000004800040febb0004a0ca040000ed"},
        {"count member promising more elements than its target region holds",
         "01da2846b51b010000276936ce1e2891e4bbdfc4ac8800000000a2904182add2eb1cd11325f2505ee45ca263ac40a922c461edaf92554"
         "95d6b71903d655b00fb2ba55854d9059c658da795e68f974527c4aceb66caf1eaad1eb33cbee422c4246bda8385592c849546349003ad"
         "ffffff0100a080ca52000600000c32030000000ad5d29c7500883ce4370000000000007e00000000000000fd000000000000000000008"
         "0407465787400000000e900000000000000010000000000003f01000200080000faf3ffffffffffffffdf7100004780ffffff9f000000"
         "10000000000000f01300200080000000000000f0cf0000014003000000000020400500060012000000000000000000a4000d00000000a"
         "095b1b1bd0100c822000000"},
        {"counted first member of a stream type, whose count would be looked up before the member table",
         "01da2846b58e00000070658a131e2891e4436407c60fffffff0840000030a476608c83fffffb20f3edb1da51140800000004000f002a0"
         "000"
         "2000000008001c0548"},
        {"JSON object whose open array count exceeds the object",
         "007b22526f6f74223a7b224461746154797065223a22465a5f5441494c222c224f626a656374223a7b22636f756e74223a337d7d7d"},
    };
    for (const auto& c : cases) EXPECT_TRUE(RefusesFuzzInput(FromHex(c.hex))) << c.what;
}

// A zero-terminated array is counted up to its terminator: the region it points into must end
// in one, or the count would run past it.
TEST(Serialize, RefusesZeroTerminatedTargetsWithoutTerminator) {
    xqfuzz_types::Register();
    char chars[] = "abc";
    int16_t terms[] = {4, -5, 0};
    xqfuzz_types::FZ_TEXTS texts{chars, terms};
    uint32_t result = 0;
    std::vector<uint8_t> bytes = Save(&texts, Find("FZ_TEXTS"), S::FLAG_BORROWED, &result);
    ASSERT_EQ(result, S::SUCCESS);
    std::vector<uint8_t> input{0};
    input.insert(input.end(), bytes.begin(), bytes.end());
    EXPECT_FALSE(RefusesFuzzInput(input));
    // Find the elements 4, -5 in the bit stream (least significant bit first) and replace the
    // terminating zero after them.
    auto bit = [&](uint64_t p) { return (bytes[p >> 3] >> (p & 7)) & 1; };
    uint64_t found = ~0ull;
    for (uint64_t p = 0; p + 48 <= bytes.size() * 8 && found == ~0ull; ++p) {
        bool match = true;
        for (int i = 0; i < 32 && match; ++i) match = bit(p + i) == static_cast<int>((0xFFFB0004u >> i) & 1);
        if (match) found = p;
    }
    ASSERT_NE(found, ~0ull);
    for (int i = 0; i < 16; ++i) {
        uint64_t p = found + 32 + i;
        bytes[p >> 3] = static_cast<uint8_t>((bytes[p >> 3] & ~(1u << (p & 7))) | (((7 >> i) & 1) << (p & 7)));
    }
    FixHash(bytes);
    input.assign(1, 0);
    input.insert(input.end(), bytes.begin(), bytes.end());
    EXPECT_TRUE(RefusesFuzzInput(input));
}

// Whole inputs of the fuzz target that once read past a region or asked for memory the stream
// could never fill.
TEST(Serialize, RefusesFuzzFindingsKeptAsFiles) {
    xqfuzz_types::Register();
    const struct {
        const char* file;
        uint32_t error;
    } cases[] = {
        // A non-null pointer counted by a member that says 0 leads to no region at all.
        {"save-count0-pointer-overread.bin", S::EMPTY_REGION},
        // 43 bytes asking for regions of nearly 1 GB.
        {"save-region-size-bomb.bin", S::CORRUPT_FILE},
        // A pointer of four levels whose second level reaches integers: saving the graph again
        // read those integers as pointers.
        {"save-pointer-level-into-integers.bin", S::INVALID_POINTER},
        // An array member of the stream's schema whose elements take no bytes and claim hundreds
        // of millions of them: converting it one element at a time kept the load busy for minutes.
        {"save-zero-stride-array-stall.bin", S::INVALID_POINTER},
    };
    // Blocks end on red zones, and a request beyond 64 MiB fails (it would be reported as
    // OUT_OF_MEMORY instead of the corrupt stream it is).
    XQHEAP_CALLBACK small(&xqfuzz::RedZoneAllocate, &xqfuzz::RedZoneReallocate, &xqfuzz::RedZoneRelease,
                          &xqfuzz::RedZoneFreeMemory, int64_t{64} << 20);
    for (const auto& c : cases) {
        std::vector<uint8_t> input =
            XQFuzz_ReadFile(std::string(FULLCOURT_SOURCE_DIR) + "/engine/base/reflection/testdata/" + c.file);
        ASSERT_FALSE(input.empty()) << c.file;
        uint32_t error = 0;
        EXPECT_TRUE(RefusesFuzzInput(input, &error, &small)) << c.file;
        EXPECT_EQ(error, c.error) << c.file;
        EXPECT_EQ(small.GetAllocatedBlockCount(), 0u) << c.file;
    }
}

// Missing and extra array elements are offered to the callback one by one; a stream whose
// elements take no bytes can claim hundreds of millions of them, and the load must give up once
// its work exceeds what the stream's size allows instead of asking about every one.
TEST(Serialize, ElementsWithoutBytesCannotOutrunTheWorkLimit) {
    xqfuzz_types::Register();
    std::vector<uint8_t> input = XQFuzz_ReadFile(std::string(FULLCOURT_SOURCE_DIR) +
                                                 "/engine/base/reflection/testdata/save-zero-stride-array-stall.bin");
    ASSERT_FALSE(input.empty());
    uint64_t asked = 0;
    auto count = [](uint32_t event, void*, void*, R::MEMBER*, void*, R::MEMBER*, int, void* data) -> uint32_t {
        ++*static_cast<uint64_t*>(data);
        return event;  // refuse: the element stays as it is
    };
    EXPECT_TRUE(RefusesFuzzInput(input, nullptr, XQFuzz_RedZoneHeap(), count, &asked));
    // The work limit of a stream of n bits is 64 n + 2^20 units.
    EXPECT_LT(asked, 64 * 8 * input.size() + (uint64_t{1} << 20));
}

// A counted pointer whose count is 0 is saved as null: the writer never reads an element
// behind it, however little memory it points to.
TEST(Serialize, CountedPointerWithoutElementsSavesAsNull) {
    xqfuzz_types::Register();
    using xqfuzz_types::FZ_ROOT;
    auto* few = static_cast<uint8_t*>(XQHeap_Allocate(XQFuzz_RedZoneHeap(), 12, 16, XQHEAP_FLAG_ZERO, 0, __LINE__, 0));
    ASSERT_NE(few, nullptr);
    struct RELEASE {
        void* block;
        ~RELEASE() { XQHeap_Free(block); }
    } release{few};
    FZ_ROOT root{};
    root.shape = -5;
    root.choice.kind = 2;
    root.itemCount = 0;
    root.items = reinterpret_cast<xqfuzz_types::FZ_ITEM*>(few);  // smaller than one item
    root.valueCount = 0;
    root.values = reinterpret_cast<int32_t*>(few);
    for (int form : {0, 1}) {
        S writer;
        XQREFLECTION_MEMORY_STREAM out;
        ASSERT_EQ(writer.Save(&out, &root, Find("FZ_ROOT"), form, S::FLAG_BORROWED), S::SUCCESS) << form;
        S reader;
        XQREFLECTION_MEMORY_STREAM in(out.Data(), out.Size());
        reader.Load(&in, false, 0, 0);
        EXPECT_EQ(reader.FirstError(), S::SUCCESS) << form;
        auto* back = static_cast<FZ_ROOT*>(reader.Root());
        ASSERT_NE(back, nullptr) << form;
        EXPECT_EQ(back->items, nullptr) << form;
        EXPECT_EQ(back->values, nullptr) << form;
    }
}
