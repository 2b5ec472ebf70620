#include "engine/base/json/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/text_sink.h"

namespace {

std::string ToText(const char* json, uint32_t flags = 0) {
    XQJSON_VALUE v;
    v.InitEmpty(nullptr);
    v.Parse(json, true, false);
    XQTEXT_BUFFER out;
    v.ToText(&out, flags);
    v.Free(false);
    return out.Text();
}

TEST(JsonText, TreeLayout) {
    EXPECT_EQ(ToText("{\"s\": \"x\", \"a\": [1, 2, 3], \"o\": {\"b\": true}}"),
              "{\n\t\"s\": \"x\",\n\t\"a\": [ 1, 2, 3 ],\n\t\"o\": {\n\t\t\"b\": true\n\t}\n}");
    EXPECT_EQ(ToText("{}"), "{  }");
    EXPECT_EQ(ToText("{}", XQJSON_FORMAT_COMPACT), "{}");
    EXPECT_EQ(ToText("{\"a\": [1, 2], \"b\": null}", XQJSON_FORMAT_COMPACT), "{\"a\":[1,2],\"b\":null}");
    EXPECT_EQ(ToText("{\"b\": null}", XQJSON_FORMAT_SKIP_NULL), "{\n\t\"b\": \n}");
    EXPECT_EQ(ToText("[true]", XQJSON_FORMAT_BOOL_AS_NUMBER), "[ 1 ]");
    std::string many = "[";
    for (int i = 0; i < 33; ++i) many += std::to_string(i) + ",";
    many += "]";
    std::string text = ToText(many.c_str());
    EXPECT_NE(text.find("31,\n32 ]"), std::string::npos) << text;
}

TEST(JsonText, FloatForms) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{1.0, "1.0"},
                 {12.0, "12.0"},
                 {0.1, "0.1"},
                 {1.0 / 3.0, "0.333333333"},
                 {123456789.0, "1.23456789e8"},
                 {100000000.0, "1e8"},
                 {0.00001, "1e-5"},
                 {-2.5, "-2.5"},
                 {0.0, "0.0"},
                 {-0.0, "0.0"},
                 {0.001234, "0.001234"},
                 {0.0001234, "1.234e-4"},
                 {1000000005.0, "1.00000001e9"},  // a cut-off 5 rounds up
                 {std::numeric_limits<double>::infinity(), "1.#INF"},
                 {-std::numeric_limits<double>::infinity(), "-1.#INF"}};
    for (const Case& c : cases) {
        XQJSON_VALUE v;
        v.InitEmpty(nullptr);
        v.SetDouble(c.value);
        XQTEXT_BUFFER out;
        v.ToText(&out, 0);
        EXPECT_STREQ(out.Text(), c.text);
        // The parser reads the text back to a FLOAT.
        XQJSON_VALUE back;
        back.InitEmpty(nullptr);
        back.Parse(out.Text(), true, false);
        EXPECT_EQ(back.Kind(), XQJSON_FLOAT) << c.text;
    }
}

TEST(JsonText, DoublePrecisionAndSpecialValues) {
    struct Case {
        double value;
        uint32_t flags;
        const char* text;
    } cases[] = {{0.1, XQJSON_FORMAT_DOUBLE_PRECISION, "0.10000000000000001"},
                 {1.0 / 3.0, XQJSON_FORMAT_DOUBLE_PRECISION, "0.33333333333333331"},
                 {1e300, XQJSON_FORMAT_DOUBLE_PRECISION, "1.0000000000000001e300"},
                 {std::numeric_limits<double>::quiet_NaN(), 0, "1.#QNAN"},
                 {-std::numeric_limits<double>::quiet_NaN(), 0, "-1.#QNAN"},
                 {std::numeric_limits<double>::signaling_NaN(), 0, "1.#SNAN"}};
    for (const Case& c : cases) {
        char buffer[48];
        int32_t n = XQJson_FormatNumber(buffer, sizeof(buffer), c.value, c.flags);
        EXPECT_EQ(std::string(buffer, static_cast<size_t>(n)), c.text);
    }
    // A short buffer gets a cut, terminated text.
    char small[4];
    EXPECT_EQ(XQJson_FormatNumber(small, sizeof(small), 123.5, 0), 3);
    EXPECT_STREQ(small, "123");
}

TEST(JsonText, Escaping) {
    XQJSON_VALUE v;
    v.InitEmpty(nullptr);
    v.SetString(
        "a\"b\\c`\t\x01"
        "5\xC3\xA9");
    XQTEXT_BUFFER out;
    v.ToText(&out, 0);
    EXPECT_STREQ(out.Text(), "\"a\\\"b\\\\c\\`\\t\\1\\u0035\\u00e9\"");
    XQTEXT_BUFFER raw;
    v.ToText(&raw, XQJSON_FORMAT_RAW_UNICODE);
    EXPECT_STREQ(raw.Text(), "\"a\\\"b\\\\c\\`\\t\\1\\u0035\xC3\xA9\"");
    // The parser reads escaped text back to the same bytes (the backquote escape excepted, which
    // the parser keeps as written).
    v.SetString(
        "a\"b\\c\t\x01"
        "5\xC3\xA9\n");
    XQTEXT_BUFFER again;
    v.ToText(&again, 0);
    XQJSON_VALUE back;
    back.InitEmpty(nullptr);
    back.Parse(again.Text(), true, false);
    EXPECT_STREQ(back.String(), v.String());
    back.Free(false);
    v.Free(false);
}

// Long texts are escaped piece by piece; the pieces join to what one call of the escaping
// routine gives for the whole text, in every width, and an unterminated text is never read past
// its end (a character cut off there included).
TEST(JsonText, LongTextsEscapeAsOneCallOfTheEscapingRoutine) {
    std::string text;
    for (int i = 0; i < 150; ++i) text += (i % 7 == 0) ? "\x01" "abc" : (i % 5 == 0 ? "\xC3\xA9" : "x\t\"");
    text += "\xF0\x9F\x98\x80 end\xC3";
    for (uint32_t flags : {0u, static_cast<uint32_t>(XQJSON_FORMAT_RAW_UNICODE)}) {
        const uint32_t highest = flags ? 0x10FFFFu : 127u;
        XQSTRING expected;
        XQString_AppendEscaped8(&expected, text.data(), static_cast<int32_t>(text.size()), '"', true, highest);
        std::vector<char> exact(text.begin(), text.end());  // no terminator after the last byte
        XQTEXT_BUFFER out;
        XQJson_WriteQuoted(&out, exact.data(), exact.size(), flags);
        EXPECT_EQ(std::string(out.Text()), "\"" + std::string(expected.GetText8()) + "\"") << flags;

        std::u16string wide;
        for (int i = 0; i < 120; ++i) wide += (i % 3 == 0) ? u"\u0001" u"9" : u"\U0001F600\u00e9q";
        XQSTRING expected16;
        XQString_AppendEscaped16(&expected16, wide.data(), static_cast<int32_t>(wide.size()), '"', true, highest);
        XQTEXT_BUFFER out16;
        XQJSON_WRITER w16(nullptr, &out16);
        w16.BeginArray(nullptr, flags | XQJSON_FORMAT_COMPACT);
        w16.WriteString16N(nullptr, wide.data(), wide.size());
        w16.End();
        EXPECT_NE(std::string(out16.Text()).find("\"" + std::string(expected16.GetText8()) + "\""), std::string::npos)
            << flags;
    }
}

TEST(JsonWriter, Layout) {
    XQTEXT_BUFFER out;
    XQJSON_WRITER w(nullptr, &out);
    w.BeginObject(nullptr);
    w.WriteString("name", "x");
    w.WriteInt("count", 3);
    w.BeginArray("list");
    w.WriteInt(nullptr, 1);
    w.WriteInt(nullptr, 2);
    w.End();
    w.BeginObject("empty");
    w.End();
    w.End();
    EXPECT_STREQ(out.Text(),
                 "{\n\t\"name\": \"x\",\n\t\"count\": 3,\n\t\"list\": [\n\t\t1,\n\t\t2\n\t],\n\t\"empty\": { }\n}");
}

TEST(JsonWriter, PendingKeysAndSkippedNulls) {
    XQTEXT_BUFFER out;
    XQJSON_WRITER w(nullptr, &out);
    w.BeginObject(nullptr, XQJSON_FORMAT_SINGLE_LINE);
    w.WriteNull("a");
    w.End();
    EXPECT_STREQ(out.Text(), "{ \"a\": null }");

    XQTEXT_BUFFER two;
    XQJSON_WRITER w2(nullptr, &two);
    w2.BeginObject(nullptr, XQJSON_FORMAT_SINGLE_LINE | XQJSON_FORMAT_SKIP_NULL);
    w2.BeginArray("k1");  // ends up as an ordinary key...
    w2.End();
    w2.End();
    EXPECT_STREQ(two.Text(), "{ \"k1\": [ ] }");
}

TEST(JsonWriter, WriteValueArrays) {
    auto write = [](const char* json) {
        XQJSON_VALUE v;
        v.InitEmpty(nullptr);
        v.Parse(json, true, false);
        XQTEXT_BUFFER out;
        XQJSON_WRITER w(nullptr, &out);
        w.WriteValue(&v);
        v.Free(false);
        return std::string(out.Text());
    };
    std::string small = "[";
    for (int i = 0; i < 32; ++i) small += "1,";
    small += "]";
    EXPECT_EQ(write(small.c_str()).find('\n'), std::string::npos);
    std::string big = small.substr(0, small.size() - 1) + "1]";
    EXPECT_NE(write(big.c_str()).find('\n'), std::string::npos);
    EXPECT_EQ(write("[1, {\"a\": 1}]"), "[\n\t1, {\n\t\t\"a\": 1\n\t}\n]");
    EXPECT_EQ(write("{\"a\": 1, \"b\": [1, 2]}"), "{\n\t\"a\": 1,\n\t\"b\": [ 1, 2 ]\n}");
}

}  // namespace
