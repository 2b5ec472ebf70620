#include "engine/base/net/date_text.h"

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/atomic/string/number_reader.h"
#include "engine/base/atomic/string/text_to_number.h"
#include "engine/base/system/system.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Tokens: maximal runs of ASCII letters and digits. Only the first few matter.
constexpr int kMaxTokens = 8;
struct Tokens {
    const char* start[kMaxTokens];
    int32_t length[kMaxTokens];
    int count = 0;
    bool secondEndsText = false;
};

Tokens Split(const char* p) {
    Tokens t;
    while (*p != 0 && t.count < kMaxTokens) {
        while (*p != 0 && !IsAlnum(*p)) ++p;
        if (*p == 0) break;
        const char* begin = p;
        while (IsAlnum(*p)) ++p;
        t.start[t.count] = begin;
        t.length[t.count] = static_cast<int32_t>(p - begin);
        ++t.count;
        if (t.count == 2 && *p == 0) t.secondEndsText = true;
    }
    return t;
}

int32_t IntOf(const Tokens& t, int index) {
    if (index >= t.count) return 0;
    int overflow = 0;
    return XQString_ToInt32From8(t.start[index], nullptr, t.length[index], &overflow);
}

int32_t Int(const char* text, int64_t digits) {
    int overflow = 0;
    return XQString_ToInt32From8(text, nullptr, digits, &overflow);
}

bool IsIsoShape(const char* p) {
    static const char kShape[] = "dddd-dd-ddTdd:dd:dd";
    for (int i = 0; kShape[i] != 0; ++i) {
        char c = p[i];
        switch (kShape[i]) {
            case 'd':
                if (!IsDigit(c)) return false;
                break;
            case '-':
                if (c != '-' && c != ' ') return false;
                break;
            case 'T':
                if (c != 'T' && c != ' ') return false;
                break;
            default:
                if (c != kShape[i]) return false;
        }
    }
    return !IsDigit(p[19]);
}

}  // namespace

int32_t XQTime_MonthFromName(const char* text, int32_t length) {
    static const char* const kNames[] = {"february", "feb", "march",     "mar", "april",   "apr", "may",
                                         "june",     "jun", "july",      "jul", "august",  "aug", "september",
                                         "sep",      "october", "oct",   "november", "nov", "december", "dec"};
    static const int32_t kMonths[] = {1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11};
    if (text == nullptr || length <= 0) return 0;
    uint32_t hash = XQHash_StringNoCase8(text, length);
    for (size_t i = 0; i < sizeof kMonths / sizeof kMonths[0]; ++i)
        if (XQHash_StringNoCase8(kNames[i]) == hash) return kMonths[i];
    return 0;
}

XQDATE XQTime_ParseDateText(XQDATE* timeOut, const char* text) {
    XQDATE value = 0;
    const char* p = text != nullptr ? text : "";
    while (*p != 0 && !IsAlnum(*p)) ++p;
    if (IsIsoShape(p)) {
        int32_t year = Int(p, 4), month = Int(p + 5, 2), day = Int(p + 8, 2);
        int32_t hour = Int(p + 11, 2), minute = Int(p + 14, 2);
        double seconds = XQText_ToFloat64(p + 17, nullptr, 32, nullptr);
        if (!(seconds >= 0.0 && seconds < 100.0)) seconds = 0.0;
        if (month != 0) --month;
        if (day != 0) --day;
        int32_t whole = static_cast<int32_t>(seconds);
        int32_t milliseconds = static_cast<int32_t>((seconds - whole) * 1000.0);
        XQDate_Make(&value, nullptr, year, month, day, hour, minute, whole, milliseconds, 0);
    } else {
        Tokens t = Split(p);
        if (t.count <= 1 || t.secondEndsText) {
            int overflow = 0;
            const char* end = nullptr;
            uint64_t n = XQString_ToUInt64From8(p, &end, 32, &overflow);
            if (end == p || overflow || n < 1 || n > 3600) n = 120;
            XQDATE now = 0, delay = 0;
            XQSystem()->GetCurrentTime(&now);
            XQTime_FromSeconds(&delay, static_cast<int64_t>(n));
            value = now + delay;
        } else {
            int32_t year, month, day, hour, minute, second;
            int32_t v = IntOf(t, 1);
            if (v >= 1 && v <= 31) {
                day = v;
                month = t.count > 2 ? XQTime_MonthFromName(t.start[2], t.length[2]) : 0;
                year = IntOf(t, 3);
                hour = IntOf(t, 4);
                minute = IntOf(t, 5);
                second = IntOf(t, 6);
            } else {
                month = XQTime_MonthFromName(t.start[1], t.length[1]);
                day = IntOf(t, 2);
                hour = IntOf(t, 3);
                minute = IntOf(t, 4);
                second = IntOf(t, 5);
                year = IntOf(t, 6);
            }
            if (day >= 1) --day;
            if (year >= 1 && year <= 99) year += 1900;
            XQDate_Make(&value, nullptr, year, month, day, hour, minute, second, 0, 0);
        }
    }
    if (timeOut != nullptr) *timeOut = value;
    return value;
}
