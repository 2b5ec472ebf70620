#pragma once
// Date texts of servers: "Retry-After" values (a delay in seconds or an HTTP date) and the ISO
// form servers use for their times, read into an engine time.

#include <cstdint>

#include "engine/base/system/date.h"

// The engine time a text stands for, also written to *timeOut (may be null):
// - "2021-05-06T12:34:56.5Z" (or with blanks for '-' and 'T'): that time, fractions of a second
//   kept as milliseconds;
// - one number (or one more word after it): now plus that many seconds, 1 to 3600; any other
//   value (0, more, not a number) waits 120 seconds;
// - HTTP dates, day first ("Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT")
//   or month first ("Sun Nov  6 08:49:37 1994"); two-digit years are of the 1900s and a trailing
//   zone name is ignored.
XQDATE XQTime_ParseDateText(XQDATE* timeOut, const char* text);
// 0 to 11 for the English month names and their three-letter forms in any case ("feb" 1, ...,
// "December" 11); every other text, January included, gives 0.
int32_t XQTime_MonthFromName(const char* text, int32_t length);
