#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/boot/boot.h"
#include "engine/base/stream/string_builder.h"

namespace {

std::string Expand(const char* text, uint64_t capacity = 1024) {
    char buffer[1100];
    std::memset(buffer, 'Z', sizeof buffer);
    std::strncpy(buffer, text, capacity - 1);
    buffer[capacity - 1] = 0;
    XQBOOT::ExpandEnvironmentVariables(buffer, capacity, "%", "%");
    for (uint64_t i = capacity; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], 'Z') << "byte beyond the buffer";
    return buffer;
}

std::string Append(const char* text, int64_t maxLength = -1) {
    XQSTRING builder;
    builder.Append8("<", -1);
    XQBOOT::AppendExpandedText(&builder, text, "%", "%", maxLength);
    return builder.GetText8();
}

class Environment : public testing::Test {
protected:
    void SetUp() override {
        setenv("XQ_TEST_TEMP", "/tmp/xq", 1);
        setenv("XQ_TEST_EMPTY", "", 1);
        unsetenv("XQ_TEST_MISSING");
    }
};

TEST_F(Environment, InPlaceExpansion) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"%XQ_TEST_TEMP%/", "/tmp/xq/"},
        {"% XQ_TEST_TEMP\t%/x", "/tmp/xq/x"},
        {"a%XQ_TEST_MISSING%b%XQ_TEST_TEMP%c", "a%XQ_TEST_MISSING%b/tmp/xqc"},
        {"no closing %XQ_TEST_TEMP", "no closing %XQ_TEST_TEMP"},
        {"%%", "%%"},
        {"%XQ_TEST_TEMP%%XQ_TEST_TEMP%", "/tmp/xq/tmp/xq"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(Expand(c.text), c.expected) << c.text;
}

TEST_F(Environment, InPlaceExpansionNeverCutsTheRestOfTheText) {
    std::string value(40, 'v');
    setenv("XQ_TEST_LONG", value.c_str(), 1);
    // 1 + 40 + 2 + terminator = 44 bytes: with less room the text stays exactly as it was.
    EXPECT_EQ(Expand("a%XQ_TEST_LONG%bc", 43), "a%XQ_TEST_LONG%bc");
    EXPECT_EQ(Expand("a%XQ_TEST_LONG%bc", 44), "a" + value + "bc");
    // Expansion stops at the first value that does not fit; earlier ones stay expanded.
    EXPECT_EQ(Expand("%XQ_TEST_TEMP%%XQ_TEST_LONG%", 40), "/tmp/xq%XQ_TEST_LONG%");
    std::string rest(1000, 'r');
    EXPECT_EQ(Expand(("%XQ_TEST_TEMP%" + rest).c_str()), "/tmp/xq" + rest);
    EXPECT_EQ(Expand(("%XQ_TEST_LONG%" + rest).c_str()), "%XQ_TEST_LONG%" + rest);  // 1041 bytes do not fit
}

TEST_F(Environment, AppendingExpansion) {
    EXPECT_EQ(Append("%XQ_TEST_TEMP%/"), "</tmp/xq/");
    EXPECT_EQ(Append("a% XQ_TEST_EMPTY %b"), "<ab");
    EXPECT_EQ(Append("a%XQ_TEST_MISSING%b"), "<a%XQ_TEST_MISSING%b");
    EXPECT_EQ(Append("x%XQ_TEST_TEMP%", 4), "<x%XQ");
    EXPECT_EQ(Append("50% of %XQ_TEST_TEMP%"), "<50% of %XQ_TEST_TEMP%");
}

}  // namespace
