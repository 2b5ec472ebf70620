#pragma once
// Number-format options and the formatting culture shared by the numeric and date handlers of the
// message formatter, the printf-style formatter and the floating-point writer.

#include <cstdint>

// Separators, decorations, designators, standard date/time patterns and day and month names.
struct XQFORMAT_CULTURE {
    char16_t decimalSeparator;
    char16_t groupSeparator;
    int32_t groupSize;
    const char16_t* currencyPositivePrefix;
    const char16_t* currencyNegativePrefix;
    const char16_t* currencyPositiveSuffix;
    const char16_t* currencyNegativeSuffix;
    int32_t currencyDecimalDigits;
    const char16_t* percentPositivePrefix;
    const char16_t* percentNegativePrefix;
    const char16_t* percentPositiveSuffix;
    const char16_t* percentNegativeSuffix;
    char16_t timeSeparator;
    char16_t dateSeparator;
    const char16_t* amDesignator;
    const char16_t* pmDesignator;
    const char16_t* eraPositive;
    const char16_t* eraNegative;
    // Short time, long time, year and month, month and day, short date, long date, general short,
    // general long, full short, full long, RFC 1123, sortable, universal sortable.
    const char16_t* patterns[13];
    const char16_t* dayNames[7];  // Monday first
    const char16_t* abbreviatedDayNames[7];
    const char16_t* monthNames[12];
    const char16_t* abbreviatedMonthNames[12];
};

enum XQFORMAT_PATTERN : int32_t {
    XQFORMAT_PATTERN_SHORT_TIME,
    XQFORMAT_PATTERN_LONG_TIME,
    XQFORMAT_PATTERN_YEAR_MONTH,
    XQFORMAT_PATTERN_MONTH_DAY,
    XQFORMAT_PATTERN_SHORT_DATE,
    XQFORMAT_PATTERN_LONG_DATE,
    XQFORMAT_PATTERN_GENERAL_SHORT,
    XQFORMAT_PATTERN_GENERAL_LONG,
    XQFORMAT_PATTERN_FULL_SHORT,
    XQFORMAT_PATTERN_FULL_LONG,
    XQFORMAT_PATTERN_RFC1123,
    XQFORMAT_PATTERN_SORTABLE,
    XQFORMAT_PATTERN_UNIVERSAL_SORTABLE,
};

// The constant default culture (English, United States conventions).
extern const XQFORMAT_CULTURE XQFormat_DefaultCulture;
// The process-wide culture record. Records are never changed once published, so formatting
// threads read them without a lock.
const XQFORMAT_CULTURE* XQFormat_GetSharedCulture();
// Address of the calling thread's culture pointer (null: follow the shared record).
const XQFORMAT_CULTURE** XQFormat_GetThreadCulture();
// The culture the calling thread formats with.
const XQFORMAT_CULTURE* XQFormat_GetCurrentCulture();
// Makes a copy of `culture` (null: the defaults) the shared record and points the calling thread
// at it. Process-wide; safe while other threads format (they see the old or the new record).
void XQFormat_SetThreadCulture(const XQFORMAT_CULTURE* culture);

// Kinds of numeric format letter.
enum XQNUMBER_FORMAT_KIND : int32_t {
    XQNUMBER_KIND_NONE = 0,
    XQNUMBER_KIND_G = 1,
    XQNUMBER_KIND_C = 2,
    XQNUMBER_KIND_D = 3,
    XQNUMBER_KIND_E = 4,
    XQNUMBER_KIND_F = 5,
    XQNUMBER_KIND_FS = 6,
    XQNUMBER_KIND_N = 7,
    XQNUMBER_KIND_P = 8,
    XQNUMBER_KIND_R = 9,
    XQNUMBER_KIND_X = 10,
    XQNUMBER_KIND_B = 11,
};

// Parsed numeric format (also the options record of the floating-point writer).
struct XQNUMBER_FORMAT {
    int32_t minimumDigits = 1;
    int32_t precision = -1;  // negative: not given
    int32_t base = 10;
    uint8_t significantDigits = 0;  // fixed form: the precision counts significant digits (FS)
    uint8_t negativeZero = 0;       // a value printing as 0 keeps the negative prefix (R)
    uint8_t decimalPoint = 0;       // fixed form always writes the separator and one digit
    uint8_t exponentForm = 0;       // E, R
    uint8_t generalForm = 0;        // G, R: fixed or exponent chosen by the exponent, no padding zeros
    uint8_t exactDigits = 0;        // 64-bit values from the exact decimal expansion
    uint8_t digitLimit = 1;         // at most 17 significant digits
    uint8_t rounding = 1;           // cut digits round half up
    uint8_t radixPrefix = 1;        // 0b, 0q, 0o, 0x, 0y for power-of-two bases
    uint8_t fullWidth = 0;
    uint8_t upperCase = 0;
    char16_t decimalSeparator = u'.';
    char16_t groupSeparator = u',';
    int32_t groupSize = 0;
    const char16_t* positivePrefix = u"";
    const char16_t* positiveSuffix = u"";
    const char16_t* negativePrefix = u"-";
    const char16_t* negativeSuffix = u"";
    int32_t kind = XQNUMBER_KIND_NONE;
    char16_t paddingUnit = u' ';
    int32_t floatingStyle = 0;
};
using XQNUMBERFORMAT = XQNUMBER_FORMAT;

// Fills `format` from a numeric format text (read up to '}' or the terminator); null keeps the
// defaults. Separators come from the calling thread's culture.
void XQNumberFormat_Parse(XQNUMBER_FORMAT* format, const char16_t* text);
