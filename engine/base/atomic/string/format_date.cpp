// Dates and times through standard and custom patterns.
#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/number_format.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/date.h"

namespace {

void AppendNumber(XQSTRING* s, int64_t value, int32_t minimumDigits) {
    s->AppendSignedInteger(value, 10, minimumDigits);
}

const char16_t* StandardPattern(char16_t letter, const XQFORMAT_CULTURE* c) {
    switch (letter) {
        case u'd':
            return c->patterns[XQFORMAT_PATTERN_SHORT_DATE];
        case u'D':
            return c->patterns[XQFORMAT_PATTERN_LONG_DATE];
        case u'f':
            return c->patterns[XQFORMAT_PATTERN_FULL_SHORT];
        case u'F':
        case u'U':
            return c->patterns[XQFORMAT_PATTERN_FULL_LONG];
        case u'g':
            return c->patterns[XQFORMAT_PATTERN_GENERAL_SHORT];
        case u'G':
            return c->patterns[XQFORMAT_PATTERN_GENERAL_LONG];
        case u'm':
        case u'M':
            return c->patterns[XQFORMAT_PATTERN_MONTH_DAY];
        case u'r':
        case u'R':
            return c->patterns[XQFORMAT_PATTERN_RFC1123];
        case u's':
            return c->patterns[XQFORMAT_PATTERN_SORTABLE];
        case u't':
            return c->patterns[XQFORMAT_PATTERN_SHORT_TIME];
        case u'T':
            return c->patterns[XQFORMAT_PATTERN_LONG_TIME];
        case u'u':
            return c->patterns[XQFORMAT_PATTERN_UNIVERSAL_SORTABLE];
        case u'y':
        case u'Y':
            return c->patterns[XQFORMAT_PATTERN_YEAR_MONTH];
        default:
            return nullptr;
    }
}

inline bool Ends(char16_t c) { return c == 0 || c == u'}'; }

}  // namespace

void XQSTRING::AppendDateTime(const int64_t* value, const char16_t* format, const XQFORMAT_CULTURE* culture) {
    if (value == nullptr) return;
    if (culture == nullptr) culture = XQFormat_GetCurrentCulture();
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0, weekday = 0;
    XQDate_Split(*value, &year, &month, &day, &hour, &minute, &second, &millisecond, &weekday);
    const float fraction = static_cast<float>(millisecond) * 0.001f;
    const int32_t offsetMinutes = 0;  // times are written in universal time

    const char16_t* pattern = format;
    if (pattern == nullptr || Ends(pattern[0])) {
        pattern = culture->patterns[XQFORMAT_PATTERN_GENERAL_SHORT];
    } else if (Ends(pattern[1]) && StandardPattern(pattern[0], culture) != nullptr) {
        pattern = StandardPattern(pattern[0], culture);
    } else if (pattern[0] == u'%') {
        ++pattern;
    }
    const char16_t* p = pattern;
    while (!Ends(*p)) {
        const char16_t c = *p;
        if (c == u'\'' || c == u'"') {
            const char16_t* close = p + 1;
            while (*close != 0 && *close != c) ++close;
            if (*close == c) {
                Append16(p + 1, static_cast<int32_t>(close - p - 1));
                p = close + 1;
            } else {
                Append16(p, 1);
                ++p;
            }
            continue;
        }
        int32_t run = 1;
        while (p[run] == c) ++run;
        switch (c) {
            case u'd':
                if (run <= 2) {
                    AppendNumber(this, day + 1, run);
                } else {
                    Append16(run == 3 ? culture->abbreviatedDayNames[weekday] : culture->dayNames[weekday], -1);
                }
                break;
            case u'M':
                if (run <= 2) {
                    AppendNumber(this, month + 1, run);
                } else {
                    Append16(run == 3 ? culture->abbreviatedMonthNames[month] : culture->monthNames[month], -1);
                }
                break;
            case u'y': {
                const int64_t magnitude = year < 0 ? -static_cast<int64_t>(year) : year;
                if (run == 1) AppendNumber(this, magnitude % 100, 1);
                if (run == 2) AppendNumber(this, magnitude % 100, 2);
                if (run >= 3) AppendNumber(this, magnitude, 4);
                break;
            }
            case u'H':
                AppendNumber(this, hour, run >= 2 ? 2 : 1);
                break;
            case u'h':
                AppendNumber(this, hour % 12 == 0 ? 12 : hour % 12, run >= 2 ? 2 : 1);
                break;
            case u'm':
                AppendNumber(this, minute, run >= 2 ? 2 : 1);
                break;
            case u's':
                AppendNumber(this, second, run >= 2 ? 2 : 1);
                break;
            case u'f': {
                const int32_t digits = run > 7 ? 7 : run;
                int64_t scale = 1;
                for (int32_t i = 0; i < digits; ++i) scale *= 10;
                int64_t v = static_cast<int64_t>(static_cast<double>(fraction) * static_cast<double>(scale) + 0.5);
                if (v >= scale) v = scale - 1;
                AppendNumber(this, v, digits);
                break;
            }
            case u't': {
                const char16_t* designator = hour < 12 ? culture->amDesignator : culture->pmDesignator;
                const bool missing = culture->amDesignator == nullptr || culture->pmDesignator == nullptr ||
                                     culture->amDesignator[0] == 0 || culture->pmDesignator[0] == 0;
                if (!missing) Append16(designator, run == 1 ? 1 : -1);
                break;
            }
            case u'g':
                Append16(year >= 0 ? culture->eraPositive : culture->eraNegative, -1);
                break;
            case u'z': {
                const int32_t offset = offsetMinutes;
                const int32_t magnitude = offset < 0 ? -offset : offset;
                Append8(offset < 0 ? "-" : "+", 1);
                AppendNumber(this, magnitude / 60, run == 1 ? 1 : 2);
                if (run >= 3) AppendNumber(this, magnitude % 60, 2);
                break;
            }
            case u'/':
                for (int32_t i = 0; i < run; ++i) Append16(&culture->dateSeparator, 1);
                break;
            case u':':
                for (int32_t i = 0; i < run; ++i) Append16(&culture->timeSeparator, 1);
                break;
            default:
                Append16(p, run);
                break;
        }
        p += run;
    }
}

void XQFormat_Date(XQSTRING* s, const void* value, const char16_t* format) {
    s->AppendDateTime(static_cast<const int64_t*>(value), format, nullptr);
}
