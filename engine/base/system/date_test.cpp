#include "engine/base/system/date.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

struct Fields {
    int32_t year, month, day, hour, minute, second, millisecond, weekday;
};

Fields SplitAll(XQDATE value) {
    Fields f{};
    int32_t dom =
        XQDate_Split(value, &f.year, &f.month, &f.day, &f.hour, &f.minute, &f.second, &f.millisecond, &f.weekday);
    EXPECT_EQ(dom, f.day);
    return f;
}

TEST(Date, MakeKnownInstant) {
    XQDATE value = 0;
    uint32_t result = 0;
    EXPECT_EQ(XQDate_Make(&value, &result, 2000, 0, 0, 0, 0, 0, 0, 0), XQDATE_RESULT_SUCCESS);
    EXPECT_EQ(result, XQDATE_RESULT_SUCCESS);
    EXPECT_EQ(XQDate_DayNumber(2000, 0, 0), 2451545);
    EXPECT_EQ(value, 211813444800000ll);
}

TEST(Date, SplitAroundTheEpoch) {
    Fields zero = SplitAll(0);
    EXPECT_EQ(zero.year, -4713);
    EXPECT_EQ(zero.month, 10);
    EXPECT_EQ(zero.day, 23);
    EXPECT_EQ(zero.hour, 12);
    EXPECT_EQ(zero.minute, 0);
    EXPECT_EQ(zero.second, 0);
    EXPECT_EQ(zero.millisecond, 0);
    EXPECT_EQ(zero.weekday, 0);

    Fields before = SplitAll(-1);
    EXPECT_EQ(before.year, -4713);
    EXPECT_EQ(before.month, 10);
    EXPECT_EQ(before.day, 23);
    EXPECT_EQ(before.hour, 11);
    EXPECT_EQ(before.minute, 59);
    EXPECT_EQ(before.second, 59);
    EXPECT_EQ(before.millisecond, 999);

    // Twelve hours later it is midnight of the next day, and a Tuesday.
    Fields next = SplitAll(43200000);
    EXPECT_EQ(next.day, 24);
    EXPECT_EQ(next.hour, 0);
    EXPECT_EQ(next.weekday, 1);
}

TEST(Date, MakeChecksFieldsInOrder) {
    struct Case {
        int32_t year, month, day, hour, minute, second, millisecond, offset;
        uint32_t expected;
    };
    const Case cases[] = {
        {1900, 1, 28, 0, 0, 0, 0, 0, XQDATE_RESULT_INVALID_DAY_OF_MONTH},
        {2000, 1, 28, 0, 0, 0, 0, 0, XQDATE_RESULT_SUCCESS},
        {-4, 1, 28, 0, 0, 0, 0, 0, XQDATE_RESULT_INVALID_DAY_OF_MONTH},  // negative years have no leap day
        {2023, 3, 30, 0, 0, 0, 0, 0, XQDATE_RESULT_INVALID_DAY_OF_MONTH},
        {2023, 3, -1, 0, 0, 0, 0, 0, XQDATE_RESULT_INVALID_DAY_OF_MONTH},
        {2023, 0, 0, 0, 60, 0, 0, 0, XQDATE_RESULT_INVALID_HOUR},
        {2023, 0, 0, 0, 0, 60, 0, 0, XQDATE_RESULT_INVALID_HOUR},
        {2023, 0, 0, 30, 0, 0, 0, 0, XQDATE_RESULT_SUCCESS},  // the hour itself is not checked
        {2023, 0, 0, 0, 0, 0, 1000, 0, XQDATE_RESULT_INVALID_MILLISECOND},
        {2023, 0, 0, 0, 0, 0, -1, 0, XQDATE_RESULT_INVALID_MILLISECOND},
        {2023, 0, 0, 0, 0, 0, 0, 700, XQDATE_RESULT_INVALID_TIMEZONE_OFFSET},
        {2023, 0, 0, 0, 0, 0, 0, -690, XQDATE_RESULT_SUCCESS},
        {4714, 0, 0, 0, 0, 0, 0, 0, XQDATE_RESULT_INVALID_YEAR},
        {-4714, 0, 0, 0, 0, 0, 0, 0, XQDATE_RESULT_INVALID_YEAR},
        {2023, 12, 0, 0, 0, 0, 0, 0, XQDATE_RESULT_INVALID_MONTH},
        {2023, -1, 0, 0, 0, 0, 0, 0, XQDATE_RESULT_INVALID_MONTH},
        {5000, 12, 40, 0, 99, 0, 0, 0, XQDATE_RESULT_INVALID_YEAR},  // the first failing check wins
    };
    for (const Case& c : cases) {
        XQDATE value = 1;
        uint32_t result = 0;
        EXPECT_EQ(
            XQDate_Make(&value, &result, c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, c.offset),
            c.expected)
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(result, c.expected);
    }
}

TEST(Date, MakeRollsOverflowIntoNextUnits) {
    XQDATE rolled = 0, expected = 0;
    XQDate_Make(&rolled, nullptr, 2023, 3, 30, 25, 0, 0, 0, 0);  // 31 April, 25:00
    XQDate_Make(&expected, nullptr, 2023, 4, 1, 1, 0, 0, 0, 0);  // 2 May, 01:00
    EXPECT_EQ(rolled, expected);
    // A positive offset moves the instant later by that many minutes.
    XQDATE shifted = 0, base = 0;
    XQDate_Make(&base, nullptr, 2023, 5, 10, 8, 0, 0, 0, 0);
    XQDate_Make(&shifted, nullptr, 2023, 5, 10, 8, 0, 0, 0, 90);
    EXPECT_EQ(shifted - base, 90 * 60000);
}

TEST(Date, DayNumbersMatchTheGregorianCalendar) {
    using namespace std::chrono;
    // Julian day 2440588 is 1 January 1970.
    for (int64_t n = 2440588 - 800000; n <= 2440588 + 800000; n += 997) {
        year_month_day ymd{sys_days{days{n - 2440588}}};
        int32_t y = 0, m = 0, d = 0;
        XQDate_FromDayNumber(n, &y, &m, &d);
        ASSERT_EQ(y, static_cast<int>(ymd.year())) << n;
        ASSERT_EQ(m, static_cast<int>(static_cast<unsigned>(ymd.month())) - 1) << n;
        ASSERT_EQ(d, static_cast<int>(static_cast<unsigned>(ymd.day())) - 1) << n;
        ASSERT_EQ(XQDate_DayNumber(y, m, d), n);
    }
}

TEST(Date, MakeAndSplitRoundTrip) {
    const int32_t years[] = {-4713, -4, 0, 1, 1600, 1900, 1999, 2000, 2024, 4713};
    for (int32_t year : years) {
        for (int32_t month = 0; month < 12; ++month) {
            XQDATE value = 0;
            uint32_t result = 0;
            XQDate_Make(&value, &result, year, month, 27, 23, 59, 58, 999, 0);
            ASSERT_EQ(result, XQDATE_RESULT_SUCCESS);
            Fields f = SplitAll(value);
            EXPECT_EQ(f.year, year);
            EXPECT_EQ(f.month, month);
            EXPECT_EQ(f.day, 27);
            EXPECT_EQ(f.hour, 23);
            EXPECT_EQ(f.minute, 59);
            EXPECT_EQ(f.second, 58);
            EXPECT_EQ(f.millisecond, 999);
        }
    }
    // Null out pointers are allowed.
    EXPECT_EQ(XQDate_Split(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 23);
}

TEST(Date, WholeUnitConversions) {
    EXPECT_EQ(XQTime_ToSecondsRounded(1500), 2);
    EXPECT_EQ(XQTime_ToSecondsRounded(-1500), -2);
    EXPECT_EQ(XQTime_ToSecondsRounded(1499), 1);
    EXPECT_EQ(XQTime_ToSecondsFloor(-1), -1);
    EXPECT_EQ(XQTime_ToMinutes(-1), -1);
    EXPECT_EQ(XQTime_ToHours(-1), -1);
    EXPECT_EQ(XQTime_ToDays(-1), -1);
    EXPECT_EQ(XQTime_ToDays(XQTIME_MILLISECONDS_PER_DAY * 3 + 5), 3);
    EXPECT_EQ(XQTime_ToHours(7200000), 2);
}

TEST(Date, AddsScaleInSinglePrecision) {
    XQDATE v = 0;
    XQTime_AddDays(&v, 0.5f);
    EXPECT_EQ(v, 43200000);
    XQTime_AddHours(&v, -1.0f);
    EXPECT_EQ(v, 43200000 - 3600000);
    v = 0;
    XQTime_AddMinutes(&v, 1.5f);
    XQTime_AddSeconds(&v, 0.25f);
    XQTime_AddMilliseconds(&v, 2.9f);  // truncated toward zero
    EXPECT_EQ(v, 90000 + 250 + 2);
    XQTime_FromSeconds(&v, -3);
    EXPECT_EQ(v, -3000);
}

}  // namespace
