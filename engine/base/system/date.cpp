#include "engine/base/system/date.h"

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

void AddScaled(XQDATE* value, float amount, float scale) {
    if (value == nullptr) return;
    float product = amount * scale;
    *value += static_cast<int64_t>(product);
}

bool IsLeapYear(int64_t year) { return year >= 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int32_t MonthLength(int64_t year, int32_t month) {
    static const int32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 1 && IsLeapYear(year)) return 29;
    return kLengths[month];
}

}  // namespace

void XQTime_AddDays(XQDATE* value, float days) { AddScaled(value, days, 86400000.0f); }
void XQTime_AddHours(XQDATE* value, float hours) { AddScaled(value, hours, 3600000.0f); }
void XQTime_AddMinutes(XQDATE* value, float minutes) { AddScaled(value, minutes, 60000.0f); }
void XQTime_AddSeconds(XQDATE* value, float seconds) { AddScaled(value, seconds, 1000.0f); }
void XQTime_AddMilliseconds(XQDATE* value, float milliseconds) { AddScaled(value, milliseconds, 1.0f); }

void XQTime_FromSeconds(XQDATE* value, int64_t seconds) {
    if (value != nullptr) *value = seconds * 1000;
}

int64_t XQTime_ToDays(XQDATE value) { return FloorDiv(XQTime_ToHours(value), 24); }
int64_t XQTime_ToHours(XQDATE value) { return FloorDiv(XQTime_ToMinutes(value), 60); }
int64_t XQTime_ToMinutes(XQDATE value) { return FloorDiv(XQTime_ToSecondsFloor(value), 60); }
int64_t XQTime_ToSecondsFloor(XQDATE value) { return FloorDiv(value, 1000); }

int64_t XQTime_ToSecondsRounded(XQDATE value) { return value >= 0 ? (value + 500) / 1000 : (value - 500) / 1000; }

int64_t XQDate_DayNumber(int64_t year, int32_t month, int32_t day) {
    int64_t a = FloorDiv(13 - static_cast<int64_t>(month), 12);
    int64_t y = year + 4800 - a;
    int64_t d = (12 * a + month + 1) * 153 - 457;
    return 365 * y + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400) + FloorDiv(d, 5) + day - 32044;
}

int32_t XQDate_FromDayNumber(int64_t dayNumber, int32_t* year, int32_t* month, int32_t* day) {
    // Cycles of 400, 100, 4 and 1 years counted from 1 March, so that the leap day ends a year.
    int64_t a = dayNumber + 32044;
    int64_t c = FloorDiv(a, 146097);
    int64_t b = a - 146097 * c;
    int64_t g = FloorDiv((FloorDiv(b, 36524) + 1) * 3, 4);
    int64_t h = b - 36524 * g;
    int64_t l = FloorDiv(h, 1461);
    int64_t m = h - 1461 * l;
    int64_t u = FloorDiv((FloorDiv(m, 365) + 1) * 3, 4);
    int64_t w = m - 365 * u;
    if (w < 0) w += 365;
    int64_t B = FloorDiv(5 * w + 308, 153);
    int64_t d = w - FloorDiv((B + 2) * 153, 5) + 122;
    int64_t mo = FloorMod(B, 12);
    int64_t y = 400 * c + 100 * g + 4 * l + u + FloorDiv(B, 12) - 4800;
    if (year != nullptr) *year = static_cast<int32_t>(y);
    if (month != nullptr) *month = static_cast<int32_t>(mo);
    if (day != nullptr) *day = static_cast<int32_t>(d);
    return static_cast<int32_t>(d);
}

uint32_t XQDate_Make(XQDATE* value, uint32_t* result, int32_t year, int32_t month, int32_t day, int32_t hour,
                     int32_t minute, int32_t second, int32_t millisecond, int32_t offsetMinutes) {
    int64_t dayNumber = XQDate_DayNumber(year, month, day);
    int64_t v = ((((dayNumber * 24 - 12 + hour) * 60 + minute + offsetMinutes) * 60 + second) * 1000) + millisecond;
    if (value != nullptr) *value = v;

    uint32_t code = XQDATE_RESULT_SUCCESS;
    if (year < -4713 || year > 4713) {
        code = XQDATE_RESULT_INVALID_YEAR;
    } else if (static_cast<uint32_t>(month) > 11u) {
        code = XQDATE_RESULT_INVALID_MONTH;
    } else if (day < 0 || day >= MonthLength(year, month)) {
        code = XQDATE_RESULT_INVALID_DAY_OF_MONTH;
    } else if (static_cast<uint32_t>(minute) > 59u || static_cast<uint32_t>(second) > 59u) {
        code = XQDATE_RESULT_INVALID_HOUR;
    } else if (static_cast<uint32_t>(millisecond) > 999u) {
        code = XQDATE_RESULT_INVALID_MILLISECOND;
    } else if (offsetMinutes < -690 || offsetMinutes > 690) {
        code = XQDATE_RESULT_INVALID_TIMEZONE_OFFSET;
    }
    if (result != nullptr) *result = code;
    return code;
}

int32_t XQDate_Split(XQDATE value, int32_t* year, int32_t* month, int32_t* day, int32_t* hour, int32_t* minute,
                     int32_t* second, int32_t* millisecond, int32_t* weekday) {
    // The epoch is at noon: shift by twelve hours before cutting the value into days.
    int64_t seconds = FloorDiv(value, 1000);
    if (millisecond != nullptr) *millisecond = static_cast<int32_t>(FloorMod(value, 1000));
    if (second != nullptr) *second = static_cast<int32_t>(FloorMod(seconds + 43200, 60));
    if (minute != nullptr) *minute = static_cast<int32_t>(FloorMod(FloorDiv(value, 60000) + 720, 60));
    if (hour != nullptr) *hour = static_cast<int32_t>(FloorMod(FloorDiv(value, 3600000) + 12, 24));
    int64_t dayNumber = FloorDiv(seconds + 43200, 86400);
    if (weekday != nullptr) *weekday = static_cast<int32_t>(FloorMod(dayNumber, 7));
    return XQDate_FromDayNumber(dayNumber, year, month, day);
}
