#include "engine/base/json/json_schema.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/json/json_schema_constraints.h"
#include "engine/base/support/text_sink.h"

namespace {

using namespace XQSCHEMA;

struct MemoryResolver : RESOLVER {
    std::map<std::string, std::string> files;
    uint32_t LoadText(uint32_t* result, const char* name, XQHEAPINTERFACE*, XQTEXT_SINK* text) override {
        auto it = files.find(name);
        if (it == files.end()) return *result = 0x4B5E8527u;  // NOT_FOUND
        text->WriteText(it->second.c_str());
        return *result = XQJSON_SUCCESS;
    }
};

struct Schema : ::testing::Test {
    MemoryResolver resolver;
    int counter = 0;
    void SetUp() override { ResetCaches(); }
    void TearDown() override { ResetCaches(); }

    // Validates a document text against a schema text; returns the code, fills `messages`.
    uint32_t Check(const std::string& schema, const std::string& document, std::string* messages = nullptr,
                   uint32_t flags = 0) {
        std::string name = "schema" + std::to_string(counter++) + ".json";
        resolver.files[name] = schema;
        XQJSON_VALUE doc;
        doc.InitEmpty(nullptr);
        doc.Parse(document.c_str(), true, false);
        JSON_DOCUMENT view(&doc);
        XQTEXT_BUFFER sink;
        uint32_t code = XQSchema_Validate(name.c_str(), &view, flags, nullptr, &resolver, &sink);
        if (messages) *messages = sink.Text();
        doc.Free(false);
        return code;
    }
};

constexpr uint32_t C(const char* text) { return XQHash_Const8(text); }

TEST_F(Schema, TypeKeyword) {
    const char* s = "{\"type\": [\"integer\", \"string\"]}";
    EXPECT_EQ(Check(s, "5"), XQJSON_SUCCESS);
    EXPECT_EQ(Check(s, "\"x\""), XQJSON_SUCCESS);
    std::string messages;
    EXPECT_EQ(Check(s, "1.5", &messages), 0x9407BCE0u);
    EXPECT_NE(messages.find("ERROR in schema"), std::string::npos) << messages;
    EXPECT_NE(messages.find("#/type: FAILED:TypeConstraint:WrongNodeType\n"), std::string::npos) << messages;
    EXPECT_EQ(Check("{\"type\": \"number\"}", "1.5"), XQJSON_SUCCESS);
    EXPECT_EQ(Check("{\"type\": \"number\"}", "5"), XQJSON_SUCCESS);
    const char* tooMany =
        "{\"type\": [\"null\",\"integer\",\"string\",\"string_crc\",\"boolean\",\"object\",\"array\","
        "\"null\",\"number\"]}";
    EXPECT_NE(Check(tooMany, "5", &messages), XQJSON_SUCCESS);
    EXPECT_NE(messages.find("FAILED:TypeConstraint:TooManyTypes"), std::string::npos) << messages;
}

TEST_F(Schema, EnumConstAndUniqueItems) {
    EXPECT_EQ(Check("{\"enum\": [1.0]}", "1"), C("FAILED:EnumConstraint:ValueNotInEnum"));
    EXPECT_EQ(Check("{\"enum\": [1.0, \"a\"]}", "\"a\""), XQJSON_SUCCESS);
    EXPECT_EQ(Check("{\"const\": 0.1}", "0.1"), C("FAILED:EnumConstraint:ValueNotInEnum"));
    EXPECT_EQ(Check("{\"const\": 0.5}", "0.5"), XQJSON_SUCCESS);
    std::string messages;
    EXPECT_EQ(Check("{\"uniqueItems\": true}", "[1, 1.0]", &messages), C("FAILED:UniqueItemsConstraint"));
    EXPECT_NE(messages.find("FAILED:UniqueItemsConstraint ([0] == [1])"), std::string::npos);
    EXPECT_NE(Check("{\"uniqueItems\": true}", "[{\"a\": 1}, {\"b\": 1}]"), XQJSON_SUCCESS);
    EXPECT_NE(Check("{\"uniqueItems\": true}", "[null, []]"), XQJSON_SUCCESS);
    EXPECT_EQ(Check("{\"uniqueItems\": true}", "[1, 2]"), XQJSON_SUCCESS);
}

TEST_F(Schema, CountsAndLimits) {
    EXPECT_EQ(Check("{\"minLength\": 6}", "\"\xC3\xA9\xC3\xA9\xC3\xA9\""), XQJSON_SUCCESS);  // bytes, not characters
    std::string messages;
    EXPECT_EQ(Check("{\"maxItems\": 1}", "[1, 2]", &messages), C("FAILED:MaxItemsConstraint"));
    EXPECT_NE(messages.find("FAILED:MaxItemsConstraint (2 > 1)"), std::string::npos) << messages;
    EXPECT_EQ(Check("{\"minimum\": 3}", "2", &messages), C("FAILED:MinConstraint:OutOfRange"));
    EXPECT_EQ(Check("{\"exclusiveMaximum\": 3}", "3"), C("FAILED:ExclusiveMaxConstraint:OutOfRange"));
    EXPECT_EQ(Check("{\"multipleOf\": 2}", "7"), C("FAILED:MultipleOfConstraint:NotAMultiple"));
    EXPECT_EQ(Check("{\"multipleOf\": 0}", "7"), XQJSON_SUCCESS);
    // NaN breaks every bound, maxima included.
    EXPECT_NE(Check("{\"maximum\": 3}", "1.#NAN"), XQJSON_SUCCESS);
    EXPECT_NE(Check("{\"exclusiveMaximum\": 3}", "1.#NAN"), XQJSON_SUCCESS);
    EXPECT_NE(Check("{\"minimum\": 3}", "1.#NAN"), XQJSON_SUCCESS);
    EXPECT_EQ(Check("{\"minItems\": \"x\"}", "[]", &messages), C("FAILED:MinItemsConstraint:WrongValueType"));
    EXPECT_NE(messages.find("FAILED:MinItemsConstraint:WrongValueType (STRING != INT)"), std::string::npos);
}

TEST_F(Schema, PropertiesRequiredAndAdditional) {
    std::string messages;
    EXPECT_EQ(Check("{\"required\": [\"a\", \"b\"]}", "{\"a\": 1}", &messages), 0x2A0F902Du);
    EXPECT_NE(messages.find("FAILED:RequiredConstraint:PropertyNotFound \"b\""), std::string::npos) << messages;
    EXPECT_EQ(messages.find("\"a\""), std::string::npos);
    EXPECT_EQ(Check("{\"required\": [\"a\"]}", "{\"A\": 1}", nullptr, FLAG_IGNORE_CASE), XQJSON_SUCCESS);
    const char* props = "{\"properties\": {\"n\": {\"type\": \"integer\"}}, \"additionalProperties\": false}";
    EXPECT_EQ(Check(props, "{\"n\": 1}"), XQJSON_SUCCESS);
    EXPECT_EQ(Check(props, "{\"N\": 1}", nullptr, FLAG_IGNORE_CASE), XQJSON_SUCCESS);
    EXPECT_EQ(Check(props, "{\"n\": \"x\"}"), C("FAILED:PropertiesConstraint:PropertySchemaValidationFailed"));
    EXPECT_EQ(Check(props, "{\"o\": {}}", &messages), C("FAILED:PropertiesConstraint:InvalidProperty"));
    EXPECT_NE(messages.find("FAILED:AdditionalPropertiesConstraint:DidNotMatch"), std::string::npos);
    EXPECT_EQ(Check(props, "{\"o\": 1}", &messages), C("FAILED:PropertiesConstraint:InvalidProperty"));
    EXPECT_NE(messages.find("FAILED:AdditionalPropertiesConstraint:WrongType (INT != OBJECT)"), std::string::npos);
    const char* open = "{\"properties\": {}, \"additionalProperties\": true}";
    EXPECT_EQ(Check(open, "{\"o\": {}}"), XQJSON_SUCCESS);
    EXPECT_NE(Check(open, "{\"o\": 1}"), XQJSON_SUCCESS);
}

TEST_F(Schema, Combinators) {
    EXPECT_EQ(Check("{\"oneOf\": [{\"type\": \"integer\"}, {\"minimum\": 0}]}", "5"), C("FAILED:OneOfConstraint"));
    EXPECT_EQ(Check("{\"oneOf\": [{\"type\": \"string\"}]}", "5"), C("FAILED:OneOfConstraint"));
    EXPECT_EQ(Check("{\"oneOf\": [{\"type\": \"string\"}, {\"type\": \"integer\"}]}", "5"), XQJSON_SUCCESS);
    EXPECT_EQ(Check("{\"anyOf\": []}", "5"), C("FAILED:AnyOfConstraint"));
    EXPECT_EQ(Check("{\"allOf\": []}", "5"), XQJSON_SUCCESS);
    EXPECT_EQ(Check("{\"not\": {\"type\": \"integer\"}}", "5"), C("FAILED:NotConstraint"));
    std::string messages;
    EXPECT_EQ(Check("{\"if\": {\"type\": \"string\"}, \"then\": {\"minLength\": 2}}", "5", &messages), XQJSON_SUCCESS);
    EXPECT_NE(messages.find("FAILED:TypeConstraint:WrongNodeType"), std::string::npos);  // the condition's failure
    EXPECT_EQ(Check("{\"if\": {\"type\": \"string\"}, \"then\": {\"minLength\": 2}}", "\"a\""),
              C("FAILED:ThenConstraint"));
    EXPECT_EQ(Check("{\"if\": {\"type\": \"string\"}, \"else\": {\"minimum\": 9}}", "5"), C("FAILED:ElseConstraint"));
    EXPECT_EQ(Check("{\"contains\": {\"type\": \"string\"}}", "[]"),
              C("FAILED:ContainsConstraint:NoMatchingElementFound"));
    EXPECT_EQ(Check("{\"items\": {\"type\": \"integer\"}}", "[1, \"a\"]"),
              C("FAILED:ItemsSingleConstraint:InvalidElement"));
    const char* tuple = "{\"items\": [{\"type\": \"integer\"}], \"additionalItems\": {\"required\": [\"x\"]}}";
    EXPECT_EQ(Check(tuple, "[1, {\"x\": 1}]"), XQJSON_SUCCESS);
    EXPECT_EQ(Check(tuple, "[1, 2]", &messages), C("FAILED:ItemsMultiConstraint:DidNotMatch"));
    EXPECT_NE(messages.find("/items/additionalItems: FAILED:AdditionalItemsConstraint:WrongValueType (INT != OBJECT)"),
              std::string::npos)
        << messages;
    EXPECT_EQ(Check("{\"bogus\": 1}", "5", &messages), 0x309E7522u);
    EXPECT_NE(messages.find("FAILED:ParseField:UnrecognizedConstraintName (bogus)"), std::string::npos) << messages;
    EXPECT_NE(messages.find("FAILED:Load:"), std::string::npos) << messages;
}

TEST_F(Schema, ReferencesPointersAndCaching) {
    resolver.files["defs.json"] = "{\"definitions\": {\"x\": {\"type\": \"integer\"}, \"list\": [1, 2, 3]}}";
    EXPECT_EQ(Check("{\"$ref\": \"defs.json#/definitions/x\"}", "5"), XQJSON_SUCCESS);
    EXPECT_EQ(Check("{\"$ref\": \"defs.json#/definitions/x\"}", "\"s\""), 0x9407BCE0u);
    EXPECT_EQ(Check("{\"definitions\": {\"y\": {\"type\": \"string\"}}, \"properties\": {\"a\": {\"$ref\": "
                    "\"#/definitions/y\"}}}",
                    "{\"a\": 1}"),
              C("FAILED:PropertiesConstraint:PropertySchemaValidationFailed"));
    std::string messages;
    EXPECT_NE(Check("{\"$ref\": \"defs.json#/definitions/list/3\"}", "5", &messages), XQJSON_SUCCESS);
    EXPECT_NE(messages.find("FAILED:ResolveJSONPointer:OutOfRangeArrayIndexInJSONPointer (3)"), std::string::npos);
    EXPECT_NE(Check("{\"$ref\": \"defs.json#/definitions/list/x\"}", "5", &messages), XQJSON_SUCCESS);
    EXPECT_NE(messages.find("FAILED:ResolveJSONPointer:BadArrayIndexInJSONPointer (x)"), std::string::npos);
    EXPECT_NE(Check("{\"$ref\": \"missing.json\"}", "5", &messages), XQJSON_SUCCESS);
    EXPECT_NE(messages.find("FAILED:ResolveJSONReference:CouldNotResolveReference (missing.json)"), std::string::npos);
    // A reference cycle is refused instead of recursing without end.
    EXPECT_NE(Check("{\"properties\": {\"self\": {\"$ref\": \"#/properties/self\"}}}", "{}", &messages),
              XQJSON_SUCCESS);

    // A schema is loaded and compiled once; a changed file is not read again.
    resolver.files["once.json"] = "{\"type\": \"integer\"}";
    XQJSON_VALUE doc;
    doc.InitEmpty(nullptr);
    doc.Parse("\"text\"", true, false);
    JSON_DOCUMENT view(&doc);
    uint64_t loads = LoadCount();
    EXPECT_NE(XQSchema_Validate("once.json", &view, 0, nullptr, &resolver, nullptr), XQJSON_SUCCESS);
    resolver.files["once.json"] = "{\"type\": \"string\"}";
    EXPECT_NE(XQSchema_Validate("once.json", &view, 0, nullptr, &resolver, nullptr), XQJSON_SUCCESS);
    EXPECT_EQ(LoadCount(), loads + 1);
    doc.Free(false);
}

TEST(SchemaFiles, FileResolverReadsSchemasFromAFolder) {
    ResetCaches();
    char folder[] = "/tmp/fc_schema_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string prefix = std::string(folder) + "/";
    FILE* f = std::fopen((prefix + "event.json").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("{\"type\": \"object\", \"required\": [\"id\"]}", f);
    std::fclose(f);
    FILE_RESOLVER resolver(prefix.c_str());
    XQJSON_VALUE doc;
    doc.InitEmpty(nullptr);
    doc.Parse("{\"id\": 1}", true, false);
    JSON_DOCUMENT view(&doc);
    EXPECT_EQ(XQSchema_Validate("event.json", &view, 0, nullptr, &resolver, nullptr), XQJSON_SUCCESS);
    XQTEXT_BUFFER sink;
    EXPECT_NE(XQSchema_Validate("absent.json", &view, 0, nullptr, &resolver, &sink), XQJSON_SUCCESS);
    EXPECT_NE(std::string(sink.Text()).find("FAILED:Load:absent.json"), std::string::npos) << sink.Text();
    doc.Free(false);
    std::remove((prefix + "event.json").c_str());
    rmdir(folder);
    ResetCaches();
}

TEST(SchemaPath, HoldsFiveComponents) {
    PATH path;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(path.Push("p"), XQJSON_SUCCESS);
    EXPECT_EQ(path.Push("q"), PATH_FULL);
    XQTEXT_BUFFER out;
    path.Write(&out);
    EXPECT_STREQ(out.Text(), "/p/p/p/p/p");
    path.Clear();
}

template <class T>
void ExpectCasts(uint32_t ownId, std::initializer_list<uint32_t> accepted, std::initializer_list<uint32_t> refused) {
    T object;
    uint32_t word = 0;
    EXPECT_EQ(object.GetTypeId(&word), &word);
    EXPECT_EQ(word, ownId);
    for (uint32_t id : accepted) EXPECT_EQ(object.Cast(id, &object), &object) << std::hex << id;
    for (uint32_t id : refused) EXPECT_EQ(object.Cast(id, &object), nullptr) << std::hex << id;
    EXPECT_EQ(object.Cast(0, &object), nullptr);
    EXPECT_GE(object.GetSize(), sizeof(CONSTRAINT));
}

TEST(SchemaTypeIdentity, ClassesAnswerTheirIds) {
    constexpr uint32_t kRoot = 0x0AC7B71Du, kBase = 0x172FFD01u;
    ExpectCasts<CONSTRAINT>(kBase, {kBase, kRoot}, {0x8341274Eu});
    ExpectCasts<CONST_CONSTRAINT>(0xD90D9E72u, {0xD90D9E72u, 0x8341274Eu, kBase, kRoot}, {0x668430A8u});
    ExpectCasts<ENUM_CONSTRAINT>(0x8341274Eu, {0x8341274Eu, kBase, kRoot}, {0xD90D9E72u});
    ExpectCasts<MIN_CONSTRAINT>(0x252EB97Du, {0x252EB97Du, kBase, kRoot}, {0x9C08220Cu});
    ExpectCasts<ITEMS_SINGLE_CONSTRAINT>(0x6E22C520u, {0x6E22C520u, kBase, kRoot}, {0xC01EC013u});
    ExpectCasts<ADDITIONAL_ITEMS_CONSTRAINT>(0xFDE40A78u, {kBase, kRoot}, {});
    ExpectCasts<ADDITIONAL_PROPERTIES_CONSTRAINT>(0xF0FE7E0Cu, {kBase, kRoot}, {});
    ExpectCasts<ALL_OF_CONSTRAINT>(0xB753DF38u, {kBase, kRoot}, {0x4716DB9Fu});
    ExpectCasts<ANY_OF_CONSTRAINT>(0x4716DB9Fu, {kBase, kRoot}, {});
    ExpectCasts<ONE_OF_CONSTRAINT>(0x07A515A2u, {kBase, kRoot}, {});
    ExpectCasts<CONTAINS_CONSTRAINT>(0xDE2BB23Au, {kBase, kRoot}, {});
    ExpectCasts<ELSE_CONSTRAINT>(0xC4C64AC0u, {kBase, kRoot}, {0x45835C75u});
    ExpectCasts<THEN_CONSTRAINT>(0x45835C75u, {kBase, kRoot}, {});
    ExpectCasts<EXCLUSIVE_MAX_CONSTRAINT>(0xA8BD37FBu, {kBase, kRoot}, {});
    ExpectCasts<EXCLUSIVE_MIN_CONSTRAINT>(0x119BAC8Au, {kBase, kRoot}, {});
    ExpectCasts<IF_CONSTRAINT>(0xEE882FA2u, {kBase, kRoot}, {});
    ExpectCasts<ITEMS_MULTI_CONSTRAINT>(0xC01EC013u, {kBase, kRoot}, {0x6E22C520u});
    ExpectCasts<MAX_CONSTRAINT>(0x9C08220Cu, {kBase, kRoot}, {});
    ExpectCasts<MAX_ITEMS_CONSTRAINT>(0xA5D7FD57u, {kBase, kRoot}, {});
    ExpectCasts<MAX_LENGTH_CONSTRAINT>(0xF402264Cu, {kBase, kRoot}, {});
    ExpectCasts<MAX_PROPERTIES_CONSTRAINT>(0xFC916452u, {kBase, kRoot}, {});
    ExpectCasts<MIN_ITEMS_CONSTRAINT>(0x8CA9004Fu, {kBase, kRoot}, {});
    ExpectCasts<MIN_LENGTH_CONSTRAINT>(0xE747C0E7u, {kBase, kRoot}, {});
    ExpectCasts<MIN_PROPERTIES_CONSTRAINT>(0xC224ACDAu, {kBase, kRoot}, {});
    ExpectCasts<MULTIPLE_OF_CONSTRAINT>(0x1DFFA08Du, {kBase, kRoot}, {});
    ExpectCasts<NOT_CONSTRAINT>(0x1F8546E6u, {kBase, kRoot}, {});
    ExpectCasts<PROPERTIES_CONSTRAINT>(0x71DE8B77u, {kBase, kRoot}, {});
    ExpectCasts<REQUIRED_CONSTRAINT>(0x0EFF8708u, {kBase, kRoot}, {});
    ExpectCasts<TYPE_CONSTRAINT>(0x668430A8u, {kBase, kRoot}, {});
    ExpectCasts<UNIQUE_ITEMS_CONSTRAINT>(0x9DF8D2A3u, {kBase, kRoot}, {});
}

}  // namespace
