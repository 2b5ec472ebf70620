#pragma once
// Time values and calendar dates. An instant or a duration is one signed 64-bit count of
// milliseconds measured from noon (12:00) of Julian day number 0; the same value is stored in
// saves and sent in messages. Calendar fields use the proleptic Gregorian calendar with
// astronomical year numbering (the year before 1 is 0); month and day count from 0.

#include <cstdint>

using XQDATE = int64_t;

inline constexpr int64_t XQTIME_MILLISECONDS_PER_DAY = 86400000;

// Result words of XQDate_Make (the CRC-32 of each name).
inline constexpr uint32_t XQDATE_RESULT_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQDATE_RESULT_INVALID_YEAR = 0x02BA2E5Bu;
inline constexpr uint32_t XQDATE_RESULT_INVALID_MONTH = 0xF16525E0u;
inline constexpr uint32_t XQDATE_RESULT_INVALID_DAY_OF_MONTH = 0x415BA71Bu;
inline constexpr uint32_t XQDATE_RESULT_INVALID_HOUR = 0xC9264C22u;
inline constexpr uint32_t XQDATE_RESULT_INVALID_MILLISECOND = 0xCBBD0A24u;
inline constexpr uint32_t XQDATE_RESULT_INVALID_TIMEZONE_OFFSET = 0x85023302u;

// Arithmetic in place: the float is multiplied in single precision and the product truncated
// toward zero.
void XQTime_AddDays(XQDATE* value, float days);
void XQTime_AddHours(XQDATE* value, float hours);
void XQTime_AddMinutes(XQDATE* value, float minutes);
void XQTime_AddSeconds(XQDATE* value, float seconds);
void XQTime_AddMilliseconds(XQDATE* value, float milliseconds);
void XQTime_FromSeconds(XQDATE* value, int64_t seconds);

// Conversions to whole units, rounding toward minus infinity.
int64_t XQTime_ToDays(XQDATE value);
int64_t XQTime_ToHours(XQDATE value);
int64_t XQTime_ToMinutes(XQDATE value);
int64_t XQTime_ToSecondsFloor(XQDATE value);
// Rounds halves away from zero.
int64_t XQTime_ToSecondsRounded(XQDATE value);

// Julian day number of a calendar date (month 0-11, day 0-30).
int64_t XQDate_DayNumber(int64_t year, int32_t month, int32_t day);
// Calendar date of a Julian day number; any out pointer may be null. Returns the day (0-30).
int32_t XQDate_FromDayNumber(int64_t dayNumber, int32_t* year, int32_t* month, int32_t* day);
// Builds a time value from calendar fields and an offset in minutes. The value is always
// written (fields out of range roll into the next units); the result is the first failed check
// or XQDATE_RESULT_SUCCESS. `result` may be null.
uint32_t XQDate_Make(XQDATE* value, uint32_t* result, int32_t year, int32_t month, int32_t day, int32_t hour,
                     int32_t minute, int32_t second, int32_t millisecond, int32_t offsetMinutes);
// Splits a time value into calendar fields; every out pointer may be null. The weekday counts
// from 0 = Monday. Returns the day of the month (0-30).
int32_t XQDate_Split(XQDATE value, int32_t* year, int32_t* month, int32_t* day, int32_t* hour, int32_t* minute,
                     int32_t* second, int32_t* millisecond, int32_t* weekday);
