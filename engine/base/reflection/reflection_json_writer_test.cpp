#include "engine/base/reflection/reflection_json_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/json/json_writer.h"
#include "engine/base/reflection/reflection_tables.h"
#include "engine/base/stream/string_table.h"
#include "engine/base/support/text_sink.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;
using W = XQREFLECTION_JSON_WRITER;
using xqreflection_hash::NameHash;

namespace {

struct JW_SAMPLE {
    int32_t a;
    uint32_t mood;  // TEST_JW_MOOD
    uint8_t bytes[3];
    char zeros[2];
    char label[6];
    uint32_t tag;  // string_crc
    uint32_t count;
    int32_t* values;
};

R::ENUMVALUE kMoodValues[] = {Value("CALM", 0), Value("ANGRY", 1)};
XQREFLECTION_TYPE_REGISTRATION kMood = Enum("TEST_JW_MOOD\0CALM\0ANGRY\0", 4, kMoodValues);

R::ARRAY kBytesDims[] = {Dim(3)};
R::ARRAY kZerosDims[] = {Dim(2)};
R::ARRAY kLabelDims[] = {Dim(6)};
R::MEMBER kSampleMembers[] = {
    XQR_FIELD(JW_SAMPLE, a),
    Member("mood", "TEST_JW_MOOD", offsetof(JW_SAMPLE, mood), 4, R::ENUM, UNSIGNED),
    XQR_FIELD(JW_SAMPLE, bytes, 0, nullptr, kBytesDims),
    XQR_FIELD(JW_SAMPLE, zeros, 0, nullptr, kZerosDims),
    XQR_FIELD(JW_SAMPLE, label, 0, nullptr, kLabelDims),
    Member("tag", "string_crc", offsetof(JW_SAMPLE, tag), 4, R::STRUCT),
    XQR_FIELD(JW_SAMPLE, count, COUNTED),
    XQR_FIELD(JW_SAMPLE, values, COUNTED),
};
XQREFLECTION_TYPE_REGISTRATION kSample = Type("TEST_JW_SAMPLE\0a\0mood\0bytes\0zeros\0label\0tag\0count\0values\0",
                                              sizeof(JW_SAMPLE), alignof(JW_SAMPLE), C | H, kSampleMembers);

R::MEMBER kPolyMembers[] = {Base("XQBASECLASS", 0, 8), Member("x", "int", 8, 4, R::INT)};
XQREFLECTION_TYPE_REGISTRATION kPoly = Type("TEST_JW_POLY\0x\0", 16, 8, C | P | H, kPolyMembers);
R::MEMBER kHolderMembers[] = {Member("inner", "TEST_JW_POLY", 0, 16, R::STRUCT)};
XQREFLECTION_TYPE_REGISTRATION kHolder = Type("TEST_JW_HOLDER\0inner\0", 16, 8, C | H, kHolderMembers);

R* SampleType() {
    static bool done = false;
    if (!done) {
        done = true;
        XQReflection_RunRegistrations();
        for (XQREFLECTION_TYPE_REGISTRATION* r : {&kMood, &kSample, &kPoly, &kHolder}) r->Register();
    }
    return XQREFLECTION_Find(NameHash("TEST_JW_SAMPLE"));
}

std::string Write(W& writer, R* type, const void* object, int mode, uint32_t* result) {
    XQTEXT_BUFFER out;
    XQJSON_WRITER json(nullptr, &out);
    if (mode == 2) json.BeginObject(nullptr);  // members go into the caller's own object
    writer.Write(result, type, object, &json, mode);
    if (mode == 2) json.End();
    json.Reset();
    return out.Text();
}

std::string Compact(std::string s) {
    std::string r;
    for (char c : s)
        if (c != '\n' && c != '\t' && c != ' ') r += c;
    return r;
}

}  // namespace

TEST(ReflectionJsonWriter, WritesMembersByName) {
    R* type = SampleType();
    int32_t values[2] = {4, -5};
    JW_SAMPLE s{};
    s.a = -3;
    s.mood = 7;  // no enumerator: written as its number
    s.bytes[0] = 0xFB;
    s.bytes[1] = 0xFF;
    s.bytes[2] = 0xBF;
    std::memcpy(s.label, "ab\0cd", 6);
    s.tag = 12345;  // a name hash nobody knows: the number
    s.count = 2;
    s.values = values;
    W writer;
    uint32_t result = 0;
    std::string text = Compact(Write(writer, type, &s, 1, &result));
    EXPECT_EQ(result, W::SUCCESS);
    EXPECT_NE(text.find("\"a\":-3"), std::string::npos) << text;
    EXPECT_NE(text.find("\"mood\":7"), std::string::npos) << text;
    EXPECT_NE(text.find("\"bytes\":[251,255,191]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"zeros\":[0,0]"), std::string::npos) << text;  // all zero, not a text
    EXPECT_NE(text.find("\"label\":\"ab\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"tag\":12345"), std::string::npos) << text;
    EXPECT_NE(text.find("\"values\":[4,-5]"), std::string::npos) << text;

    s.mood = 1;
    W split;
    split.SplitByteText = 1;
    text = Compact(Write(split, type, &s, 2, &result));
    EXPECT_EQ(result, W::SUCCESS);
    EXPECT_NE(text.find("\"mood\":\"ANGRY\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"bytes\":\"-_-_\""), std::string::npos) << text;
    EXPECT_EQ(text.find("{", 1), std::string::npos) << text;  // mode 2: no braces of its own
}

TEST(ReflectionJsonWriter, RefusalsAndPolymorphicNames) {
    R* type = SampleType();
    JW_SAMPLE s{};
    int32_t one = 1;
    s.count = 1;
    s.values = &one;
    uint32_t result = 0;
    W writer;
    EXPECT_EQ(Write(writer, type, &s, 0, &result), "");
    EXPECT_EQ(result, W::MODE_ZERO);
    Write(writer, nullptr, &s, 1, &result);
    EXPECT_EQ(result, W::NO_DESCRIPTOR);
    Write(writer, type, nullptr, 1, &result);
    EXPECT_EQ(result, W::MISSING_INPUT);
    W noDynamic;
    noDynamic.AllowDynamicArrays = 0;
    Write(noDynamic, type, &s, 1, &result);
    EXPECT_EQ(result, W::DYNAMIC_ARRAY);

    uint8_t holder[16] = {};
    holder[8] = 9;
    std::string text = Compact(Write(writer, XQREFLECTION_Find(NameHash("TEST_JW_HOLDER")), holder, 1, &result));
    EXPECT_EQ(result, W::SUCCESS);
    EXPECT_NE(text.find("\"inner\":{\"__type_name\":\"TEST_JW_POLY\",\"x\":9}"), std::string::npos) << text;

    // A name-hash wrapper on its own is written as its number (no braces) or its text.
    uint32_t crc = 77;
    text = Compact(Write(writer, XQREFLECTION_Find(NameHash("string_crc")), &crc, 1, &result));
    EXPECT_EQ(text, "77");
}

TEST(ReflectionJsonWriter, NameHashValuesTakeTheirTextFromTheNameTableThenTheGlobalTable) {
    SampleType();
    R* crcType = XQREFLECTION_Find(NameHash("string_crc"));
    uint32_t result = 0;
    uint32_t own = NameHash("TEST_JW_OWN_TEXT");
    uint32_t shared = NameHash("TEST_JW_GLOBAL_TEXT");
    W writer;
    EXPECT_EQ(Compact(Write(writer, crcType, &own, 1, &result)), std::to_string(own));

    // A caller's name table answers first; the global table answers what it does not know.
    XQSTRING_TABLE* names = XQReflectionNameTable_Create(nullptr);
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(XQReflectionNameTable_Add(names, "TEST_JW_OWN_TEXT"));
    EXPECT_FALSE(XQReflectionNameTable_Add(names, ""));
    EXPECT_STREQ(XQReflectionNameTable_Find(names, own), "TEST_JW_OWN_TEXT");
    EXPECT_EQ(XQReflectionNameTable_Find(names, shared), nullptr);
    ASSERT_NE(XQStringTable_GetGlobal()->AddString8("TEST_JW_GLOBAL_TEXT"), nullptr);
    writer.SetTable(names);
    EXPECT_EQ(Compact(Write(writer, crcType, &own, 1, &result)), "\"TEST_JW_OWN_TEXT\"");
    EXPECT_EQ(Compact(Write(writer, crcType, &shared, 1, &result)), "\"TEST_JW_GLOBAL_TEXT\"");
    writer.SetTable(nullptr);
    XQReflectionNameTable_Destroy(names);
}
