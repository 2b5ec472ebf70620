#include "engine/base/atomic/string/format.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/atomic/string/number_format.h"
#include "engine/base/atomic/string/uint128.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/date.h"

namespace {

template <class... Entries>
std::string Format(const char16_t* format, Entries... entries) {
    XQFORMAT_ARGUMENTS<sizeof...(Entries) + 1> list{entries...};
    char buffer[512];
    XQString_FormatToBuffer8(buffer, sizeof buffer, format, list.List());
    return buffer;
}

std::string Handle(XQFORMAT_TOSTRING_HANDLER* handler, const void* value, const char16_t* format) {
    XQSTRING s;
    handler(&s, value, format);
    return s.GetText8();
}

TEST(FormatEngine, LiteralsEscapesAndPlaceholders) {
    int32_t a = 42, b = 5, c = 1;
    EXPECT_EQ(Format(u"plain text"), "plain text");
    EXPECT_EQ(Format(u"\\{x\\}"), "{x}");
    EXPECT_EQ(Format(u"\\n"), "\\n");
    EXPECT_EQ(Format(u"ends\\"), "ends\\");
    EXPECT_EQ(Format(u"ends{"), "ends{");
    EXPECT_EQ(Format(u"{}|{ 1 }|{1,}", XQFormatArg(a), XQFormatArg(b)), "42|5|5");
    EXPECT_EQ(Format(u"{0,{1}}", XQFormatArg(a), XQFormatArg(b)), "   42");
    EXPECT_EQ(Format(u"{0,-5}x", XQFormatArg(a)), "42   x");
    EXPECT_EQ(Format(u"{0,05}", XQFormatArg(a)), "00042");
    EXPECT_EQ(Format(u"{0,*-5}|{0,8}", XQFormatArg(a)), "42***|      42");
    EXPECT_EQ(Format(u"{{0}}", XQFormatArg(c), XQFormatArg(b)), "5");
    EXPECT_EQ(Format(u"abc{0", XQFormatArg(a)), "abc{0");
    EXPECT_EQ(Format(u"{0,3}", XQFormatArg(a = 123456)), "123456");
    const char16_t* wide = u"\u00E9t\u00E9";
    EXPECT_EQ(Format(u"{0,-5}|", XQFormatArg(wide)), "\xC3\xA9t\xC3\xA9  |");
}

TEST(FormatEngine, ErrorsAreReportedAndSkipped) {
    int32_t a = 1, b = 2;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Format(u"x{3}y", XQFormatArg(a), XQFormatArg(b)), "xy");
    EXPECT_EQ(Format(u"[{0}]", XQFORMAT_ARGUMENT{&a, nullptr}), "[]");
    EXPECT_EQ(Format(u"[{0}]", XQFORMAT_ARGUMENT{nullptr, XQFormat_Int32}), "[]");
    testing::internal::GetCapturedStderr();
}

TEST(FormatEngine, MarksBuffersAndAppends) {
    int32_t a = 7, b = 3;
    XQFORMAT_ARGUMENTS<2> list{XQFormatArg(a), XQFormatArg(b)};
    XQFORMAT_ARGUMENT_LIST* slot = list.List();
    uint8_t marks[2] = {};
    XQSTRING s;
    XQString_FormatVar(&s, u"{1}", &slot, 0, marks);
    EXPECT_EQ(marks[0], 0);
    EXPECT_EQ(marks[1], 1);
    XQString_FormatVar(&s, u"{0,{1}}", &slot, 0, marks);
    EXPECT_EQ(marks[0], 1);
    char small[4];
    EXPECT_EQ(XQString_FormatToBuffer8(small, sizeof small, u"0123456789", nullptr), 3);
    EXPECT_STREQ(small, "012");
    char text[8] = "ab";
    EXPECT_EQ(XQString_FormatAppendToBuffer8(text, sizeof text, u"cd", nullptr), 2);
    EXPECT_STREQ(text, "abcd");
    char16_t wide[8];
    EXPECT_EQ(XQString_FormatToBuffer16(wide, 8, u"{0}!", list.List()), 2);
    EXPECT_EQ(std::u16string(wide), u"7!");
    EXPECT_EQ(XQString_FormatToBuffer8(nullptr, 8, u"x", nullptr), 0);
    XQSTRING all;
    EXPECT_EQ(XQString_FormatAllArguments(&all, &slot), 2);
    EXPECT_STREQ(all.GetText8(), "73");
}

TEST(FormatHandlers, IntegerFormats) {
    struct Case {
        int32_t value;
        const char16_t* format;
        const char* expected;
    } cases[] = {
        {1234567, u"N", "1,234,567"},
        {1234567, u"D9", "001234567"},
        {1234567, u"X", "12D687"},
        {1234567, u"x8", "0012d687"},
        {1234567, u"B", "100101101011010000111"},
        {1234567, u"D+", "+1234567"},
        {-42, u"D5", "-00042"},
        {-42, u"X", "FFFFFFFFFFFFFFD6"},
        {1000, u"N,4", "1000"},
        {1000, u"N", "1,000"},
        {1000, u"N2", "1,000"},
        {-7, nullptr, "-7"},
        {255, u"x}", "ff"},
    };
    for (const Case& c : cases) EXPECT_EQ(Handle(XQFormat_Int32, &c.value, c.format), c.expected) << c.value;
    int64_t minus = -42;
    EXPECT_EQ(Handle(XQFormat_Int64, &minus, u"X"), "FFFFFFFFFFFFFFD6");
    uint32_t seven = 7;
    EXPECT_EQ(Handle(XQFormat_UInt32, &seven, u"DM"), "\xEF\xBC\x97");
    EXPECT_EQ(Handle(XQFormat_UInt32, &seven, u"C"), "$7.000000");
    uint64_t big = UINT64_MAX;
    EXPECT_EQ(Handle(XQFormat_UInt64, &big, nullptr), "18446744073709551615");
    XQUINT128 huge{UINT64_MAX, UINT64_MAX};
    EXPECT_EQ(Handle(XQFormat_UInt128, &huge, u"x}"), "ffffffffffffffffffffffffffffffff");
    XQUINT128 minusOne{UINT64_MAX, UINT64_MAX};
    EXPECT_EQ(Handle(XQFormat_Int128, &minusOne, nullptr), "-1");
    int32_t yes = 2, no = 0;
    EXPECT_EQ(Handle(XQFormat_Bool, &yes, nullptr), "true");
    EXPECT_EQ(Handle(XQFormat_Bool, &no, nullptr), "false");
}

// Text written in place into a fixed 8-bit buffer, where the common numeric cases take their short
// paths, against the same handler on an empty owned builder, which has no room yet and so takes the
// general writer.
void ExpectInPlaceMatchesGeneral(XQFORMAT_TOSTRING_HANDLER* handler, const void* value, const char16_t* format) {
    char buffer[512];
    XQSTRING fixed(buffer, sizeof buffer, 1);
    handler(&fixed, value, format);
    const std::string general = Handle(handler, value, format);
    const std::string where =
        format != nullptr ? std::string(format, format + std::char_traits<char16_t>::length(format)).c_str() : "(null)";
    EXPECT_EQ(std::string(buffer), general) << where;
}

TEST(FormatHandlers, InPlaceNumbersMatchTheGeneralWriter) {
    const char16_t* floatFormats[] = {nullptr, u"F", u"f", u"F0", u"F1", u"F2", u"F6", u"F15", u"F1}", u"F99", u"F1+"};
    const double doubles[] = {27.456,
                              -2.25,
                              0.05,
                              0.04999999999,
                              0.95,
                              -0.04,
                              9.95,
                              99.96,
                              1e-7,
                              -0.0,
                              0.0,
                              123456789.125,
                              4.35,
                              1e15,
                              1e22,
                              1.5e300,
                              5e-324,
                              2.0 / 3.0,
                              -1e-300,
                              0.125,
                              1e16 + 2,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (const char16_t* format : floatFormats) {
        for (double d : doubles) {
            ExpectInPlaceMatchesGeneral(XQFormat_Double, &d, format);
            const float f = static_cast<float>(d);
            ExpectInPlaceMatchesGeneral(XQFormat_Float, &f, format);
        }
    }
    const char16_t* intFormats[] = {nullptr, u"X", u"x8", u"X0", u"X8}", u"X16", u"X300", u"X0x8", u"X8 ", u"x1234"};
    const int32_t ints[] = {0, 7, -1, -42, 48213, 0xBEEF, INT32_MIN, INT32_MAX, 1000000000};
    for (const char16_t* format : intFormats) {
        for (int32_t v : ints) {
            ExpectInPlaceMatchesGeneral(XQFormat_Int32, &v, format);
            const uint32_t u = static_cast<uint32_t>(v);
            ExpectInPlaceMatchesGeneral(XQFormat_UInt32, &u, format);
            const int64_t w = static_cast<int64_t>(v) * 1000003;
            ExpectInPlaceMatchesGeneral(XQFormat_Int64, &w, format);
        }
    }
    // A culture with another decimal separator, then one whose separator is not ASCII.
    XQFORMAT_CULTURE culture = XQFormat_DefaultCulture;
    culture.decimalSeparator = u',';
    XQFormat_SetThreadCulture(&culture);
    double d = -27.456;
    ExpectInPlaceMatchesGeneral(XQFormat_Double, &d, u"F2");
    EXPECT_EQ(Format(u"{0:F1}", XQFormatArg(d)), "-27,5");
    culture.decimalSeparator = u'\u066B';
    XQFormat_SetThreadCulture(&culture);
    ExpectInPlaceMatchesGeneral(XQFormat_Double, &d, u"F2");
    XQFormat_SetThreadCulture(nullptr);
}

TEST(FormatEngine, InPlaceLiteralsAndPaddingNearTheEndOfTheBuffer) {
    // Every buffer size gets a terminated text that never runs past the buffer, whether the
    // literal runs, numbers and fills are written in place or through the general appends.
    const char* channel = "GAMEPLAY";
    const char* message = "shot clock reset";
    int32_t tick = 48213;
    uint32_t flags = 0xBEEF;
    double share = 27.456;
    XQFORMAT_ARGUMENTS<5> list{XQFormatArg(channel), XQFormatArg(message), XQFormatArg(tick), XQFormatArg(flags),
                               XQFormatArg(share)};
    const char16_t* format = u"[{0}] {1}: {2,8} / {3:X8} ({4:F1}%) {2,-7}| caf\u00e9 \\{ x";
    const std::string full = "[GAMEPLAY] shot clock reset:    48213 / 0000BEEF (27.5%) 48213  | caf\xC3\xA9 { x";
    char wide[256];
    EXPECT_EQ(XQString_FormatToBuffer8(wide, sizeof wide, format, list.List()), static_cast<int32_t>(full.size()));
    EXPECT_EQ(std::string(wide), full);
    for (int32_t size = 1; size <= static_cast<int32_t>(full.size()) + 1; ++size) {
        std::vector<char> buffer(static_cast<size_t>(size) + 8, 'Z');
        const int32_t n = XQString_FormatToBuffer8(buffer.data(), size, format, list.List());
        ASSERT_LE(n, size - 1) << size;
        EXPECT_EQ(buffer[static_cast<size_t>(n)], 0) << size;
        EXPECT_EQ(std::string(buffer.data()).size(), static_cast<size_t>(n)) << size;
        if (n >= 10) {
            EXPECT_EQ(std::string(buffer.data(), 10), full.substr(0, 10)) << size;
        }
        EXPECT_EQ(buffer[static_cast<size_t>(size)], 'Z') << size;  // nothing written past the buffer
    }
}

TEST(FormatHandlers, NetworkAddresses) {
    XQNETWORK_ADDRESS a{0xC0A80102u, 3074, 7};
    EXPECT_EQ(Handle(XQFormat_NetworkAddress, &a, nullptr), "192.168.1.2:3074:7");
    EXPECT_EQ(Handle(XQFormat_NetworkAddress, &a, u"IP}"), "192.168.1.2:3074");
    EXPECT_EQ(Handle(XQFormat_NetworkAddress, &a, u"v"), ":7");
}

TEST(FormatHandlers, GuidLayouts) {
    XQUINT128 v{};
    unsigned char bytes[16];
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<unsigned char>(i);
    std::memcpy(&v.low, bytes, 8);
    std::memcpy(&v.high, bytes + 8, 8);
    EXPECT_EQ(Handle(XQFormat_UInt128, &v, u"guid"), "0F0E0D0C-0B0A-0908-0706-050403020100");
    EXPECT_EQ(Handle(XQFormat_UInt128, &v, u""), "0F0E0D0C-0B0A-0908-0706-050403020100");
    EXPECT_EQ(Handle(XQFormat_UInt128, &v, u"file_guid"), "0F/0E/0F0E0D0C-0B0A-0908-0706-050403020100");
    EXPECT_EQ(Handle(XQFormat_UInt128, &v, u"win_guid"), "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_EQ(Handle(XQFormat_UInt128, &v, u"WIN_GUID"), "03020100-0504-0706-0809-0A0B0C0D0E0F");
    XQUINT128 small{258, 0};
    EXPECT_EQ(Format(u"/controllers/{0:guid}.json", XQFormatArg(small)), "/controllers/258.json");
}

TEST(FormatHandlers, TextFormats) {
    const char* text = "abcdef";
    EXPECT_EQ(Handle(XQFormat_String8, &text, u"3"), "abc");
    EXPECT_EQ(Handle(XQFormat_String8, &text, u"U"), "ABCDEF");
    const char* special = "\t\"\x1b";
    EXPECT_EQ(Handle(XQFormat_String8, &special, u"C"), "\\t\\\"\\x1b");
    const char* digitAfter =
        "\x1b"
        "1";
    EXPECT_EQ(Handle(XQFormat_String8, &digitAfter, u"C"), "\\x1b\\x31");
    const char* accented = "\xC3\xA9";
    EXPECT_EQ(Handle(XQFormat_String8, &accented, u"J"), "\\u00e9");
    EXPECT_EQ(Handle(XQFormat_String8, &accented, u"U"), "\xC3\x89");
    const char* none = nullptr;
    EXPECT_EQ(Handle(XQFormat_String8, &none, u"U"), "(null)");
    const char16_t* wide = u"MiXeD";
    EXPECT_EQ(Handle(XQFormat_String16, &wide, u"L"), "mixed");
    XQSTRING builder(u"built");
    EXPECT_EQ(Format(u"<{0,-6}>", XQFormatArg(builder)), "<built >");
    XQSTRING empty;
    EXPECT_EQ(Format(u"<{0,3}>", XQFormatArg(empty)), "<   >");
}

TEST(FormatHandlers, FloatingPoint) {
    struct Case {
        double value;
        const char16_t* format;
        const char* expected;
    } cases[] = {
        {1.5, nullptr, "1.500000"},
        {1.0, u"F1", "1.0"},
        {-2.25, u"F1", "-2.3"},
        {1234567.0, u"N0", "1,234,567"},
        {1234.5, u"E2", "1.23E+003"},
        {1234.5, u"e2", "1.23e+003"},
        {0.5, u"P1", "0.5 %"},
        {-0.0, u"F2", "0.00"},
        {std::numeric_limits<double>::infinity(), u"F", "1.#INF00"},
        {-std::numeric_limits<double>::infinity(), u"F", "-1.#INF00"},
        {0.1, u"F20", "0.10000000000000001000"}  // 17 significant digits,
    };
    for (const Case& c : cases) EXPECT_EQ(Handle(XQFormat_Double, &c.value, c.format), c.expected) << c.value;
    float v[4] = {1, 2, 3, 4};
    EXPECT_EQ(Handle(XQFormat_Vector4, v, u"F1"), "[1.0,2.0,3.0,4.0]");
    XQNUMBER_FORMAT hex;
    hex.base = 16;
    double oneAndHalf = 1.5;
    XQSTRING s;
    s.AppendFloat64(&oneAndHalf, &hex);
    EXPECT_STREQ(s.GetText8(), "0x1.8000000000000");
    hex.exponentForm = 1;
    s.Clear();
    s.AppendFloat64(&oneAndHalf, &hex);
    EXPECT_STREQ(s.GetText8(), "0x1.8000000000000p+000");
    XQNUMBER_FORMAT general;
    general.generalForm = 1;
    general.precision = 6;
    struct GeneralCase {
        double value;
        const char* expected;
    } generalCases[] = {{0.001234, "0.001234"}, {0.0001234, "1.234e-4"}, {1234567.0, "1.234567e6"}, {0.0, "0.0"}};
    for (const GeneralCase& c : generalCases) {
        s.Clear();
        s.AppendFloat64(&c.value, &general);
        EXPECT_STREQ(s.GetText8(), c.expected) << c.value;
    }
    general.decimalPoint = 1;
    double twelve = 12;
    s.Clear();
    s.AppendFloat64(&twelve, &general);
    EXPECT_STREQ(s.GetText8(), "12.0");
    XQNUMBER_FORMAT grouped;
    grouped.groupSize = 3;
    grouped.precision = 0;
    double million = 1234567;
    s.Clear();
    s.AppendFloat64(&million, &grouped);
    EXPECT_STREQ(s.GetText8(), "1,234,567");
    double pi = 3.14159265358979311599796346854;
    XQNUMBER_FORMAT many;
    many.precision = 30;
    s.Clear();
    s.AppendFloat64(&pi, &many);
    EXPECT_STREQ(s.GetText8(), "3.141592653589793100000000000000");  // 17 significant digits kept
    uint64_t payload = 0x7FF0000000000001ull;
    double nan;
    std::memcpy(&nan, &payload, 8);
    s.Clear();
    s.AppendFloat64(&nan, nullptr);
    EXPECT_STREQ(s.GetText8(), "1.#SNAN00000000000");
}

TEST(FormatHandlers, DatesAndTimes) {
    XQDATE date = 0;
    XQDate_Make(&date, nullptr, 2024, 2, 0, 13, 5, 9, 250, 0);
    struct Case {
        const char16_t* format;
        const char* expected;
    } cases[] = {
        {u"yyyy-MM-dd HH:mm:ss.fff", "2024-03-01 13:05:09.250"},
        {u"d", "3/1/2024"},
        {u"t", "1:05 PM"},
        {u"zzz", "+0000"},
        {u"dddd", "Friday"},
        {u"'at' HH", "at 13"},
        {nullptr, "3/1/2024 1:05 PM"},
        {u"MMM yy g", "Mar 24 AD"},
    };
    for (const Case& c : cases) EXPECT_EQ(Handle(XQFormat_Date, &date, c.format), c.expected);
    EXPECT_EQ(Format(u"[{0:yyyy-MM-dd HH:mm:ss.fff}]", XQFORMAT_ARGUMENT{&date, XQFormat_Date}),
              "[2024-03-01 13:05:09.250]");
}

TEST(FormatHandlers, CultureChangesAreProcessWide) {
    XQFORMAT_CULTURE german = XQFormat_DefaultCulture;
    german.decimalSeparator = u',';
    german.groupSeparator = u'.';
    XQFormat_SetThreadCulture(&german);
    double value = 1234.5;
    EXPECT_EQ(Handle(XQFormat_Double, &value, u"N1"), "1.234,5");
    XQFormat_SetThreadCulture(nullptr);
    EXPECT_EQ(Handle(XQFormat_Double, &value, u"N1"), "1,234.5");
}

TEST(FormatScratch, PerThreadBuffer) {
    int32_t v = 5;
    XQFORMAT_ARGUMENTS<1> list{XQFormatArg(v)};
    const char16_t* first = XQString_FormatToScratch(u"v={0}", list.List());
    EXPECT_EQ(std::u16string(first), u"v=5");
    EXPECT_EQ(XQString_FormatToScratch(u"again", nullptr), first);
    EXPECT_EQ(XQString_FormatToScratch(nullptr, nullptr), nullptr);
}

}  // namespace

namespace {

TEST(Unescape, EscapesStopUnitAndBackticks) {
    struct Case {
        const char* text;
        const char* expected;
        int stopAt;
    } cases[] = {
        {"a\\tb\"c", "a\tb", 4},      {"\\x41", "A", 4},     {"\\101", "A", 4},
        {"\\x41`1", "A1", 6},         {"\\q", "\\q", 2},     {"\\xg", "\\xg", 3},
        {"\\u00e9!", "\xC3\xA9!", 7}, {"end\\", "end\\", 4}, {"caf\xC3\xA9", "caf\xC3\xA9", 5},
        {"\\n\\e", "\n\x1b", 4},
    };
    for (const Case& c : cases) {
        XQSTRING s;
        const char* stop = s.AppendUnescaped(c.text, '"', -1, false);
        EXPECT_STREQ(s.GetText8(), c.expected) << c.text;
        EXPECT_EQ(stop - c.text, c.stopAt) << c.text;
    }
    XQSTRING binary;
    binary.AppendUnescaped("\\b1000001\\b", 0, -1, true);
    EXPECT_STREQ(binary.GetText8(), "A\b");
}

}  // namespace

#include <thread>

namespace {

TEST(FormatConcurrency, CultureChangesWhileOtherThreadsFormat) {
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        double v = 1234.5;
        while (!stop.load()) {
            XQSTRING s;
            XQFormat_Double(&s, &v, u"N1");
            const std::string text = s.GetText8();
            if (text != "1,234.5" && text != "1.234,5") bad.fetch_add(1);
        }
    });
    XQFORMAT_CULTURE german = XQFormat_DefaultCulture;
    german.decimalSeparator = u',';
    german.groupSeparator = u'.';
    for (int i = 0; i < 200; ++i) XQFormat_SetThreadCulture(i % 2 == 0 ? &german : nullptr);
    XQFormat_SetThreadCulture(nullptr);
    stop.store(true);
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}

TEST(FormatPadding, WideFieldsAndWideDestinations) {
    int32_t v = 7;
    XQFORMAT_ARGUMENTS<1> list{XQFormatArg(v)};
    XQFORMAT_ARGUMENT_LIST* slot = list.List();
    XQSTRING wide(nullptr, 0, 2, true, 0, __LINE__);
    XQString_Format(&wide, u"{0,300}|{0,-3}|", &slot);
    EXPECT_EQ(wide.GetLength(), 300 + 1 + 3 + 1);
    EXPECT_EQ(wide.GetChar(299), u'7');
    EXPECT_EQ(wide.GetChar(301), u'7');
    char small[6];
    EXPECT_EQ(XQString_FormatToBuffer8(small, sizeof small, u"{0,8}", list.List()), 5);
}

}  // namespace
