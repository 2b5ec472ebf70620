#include "engine/base/net/date_text.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/system/system.h"

namespace {

int64_t SecondsFromNow(const char* text) {
    XQDATE before = 0;
    XQSystem()->GetCurrentTime(&before);
    XQDATE at = XQTime_ParseDateText(nullptr, text);
    return (at - before + 500) / 1000;
}

TEST(DateText, DelaysInSeconds) {
    struct Case {
        const char* text;
        int64_t seconds;
    } cases[] = {{"120", 120},   {"0", 120},    {"30", 30},
                 {"3600", 3600}, {"3601", 120}, {"soon", 120},
                 {"", 120},      {"45 s", 45},  {"99999999999999999999999", 120}};
    for (const Case& c : cases) EXPECT_EQ(SecondsFromNow(c.text), c.seconds) << c.text;
}

TEST(DateText, TheThreeHttpFormsAgree) {
    XQDATE expected = 0;
    XQDate_Make(&expected, nullptr, 1994, 10, 5, 8, 49, 37, 0, 0);
    for (const char* text :
         {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"}) {
        XQDATE out = 0;
        EXPECT_EQ(XQTime_ParseDateText(&out, text), expected) << text;
        EXPECT_EQ(out, expected);
    }
}

TEST(DateText, IsoShapeKeepsMilliseconds) {
    XQDATE expected = 0;
    XQDate_Make(&expected, nullptr, 2021, 4, 5, 12, 34, 56, 500, 0);
    EXPECT_EQ(XQTime_ParseDateText(nullptr, "2021-05-06 12:34:56.5"), expected);
    XQDate_Make(&expected, nullptr, 2021, 4, 5, 12, 34, 56, 0, 0);
    EXPECT_EQ(XQTime_ParseDateText(nullptr, "  2021-05-06T12:34:56Z"), expected);
    // A digit after the two seconds digits is not the ISO shape: read as tokens instead.
    EXPECT_NE(XQTime_ParseDateText(nullptr, "2021-05-06T12:34:567"), expected);
    // Seconds followed by the start of a special value ("56.#INF") end where the text ends: the
    // reader never looks past the terminator of a text shorter than its limit.
    for (const char* text : {"2021-05-06T12:34:56.#", "2021-05-06T12:34:56.#I", "2021-05-06T12:34:56.#QNA"}) {
        size_t n = std::strlen(text) + 1;
        char* exact = new char[n];  // exactly the text's size, so that a read past it is caught
        std::memcpy(exact, text, n);
        XQDate_Make(&expected, nullptr, 2021, 4, 5, 12, 34, 56, 0, 0);
        EXPECT_EQ(XQTime_ParseDateText(nullptr, exact), expected) << text;
        delete[] exact;
    }
}

TEST(DateText, MonthNames) {
    struct Case {
        const char* name;
        int32_t month;
    } cases[] = {{"feb", 1},  {"February", 1}, {"MAR", 2}, {"may", 4},       {"sep", 8},
                 {"Dec", 11}, {"january", 0},  {"jan", 0}, {"septembre", 0}, {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(XQTime_MonthFromName(c.name, static_cast<int32_t>(std::strlen(c.name))), c.month) << c.name;
}

}  // namespace
