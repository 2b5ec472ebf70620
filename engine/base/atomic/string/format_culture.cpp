// The formatting culture and the numeric format parser.
#include <atomic>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/atomic/string/number_format.h"
#include "engine/base/atomic/string/number_reader.h"
#include "engine/base/heap/heap.h"

const XQFORMAT_CULTURE XQFormat_DefaultCulture = {
    u'.',
    u',',
    3,
    u"$",
    u"-$",
    u"",
    u"",
    2,
    u"",
    u"-",
    u" %",
    u" %",
    u':',
    u'/',
    u"AM",
    u"PM",
    u"AD",
    u"BC",
    {u"h:mm tt", u"h:mm:ss tt", u"MMMM, yyyy", u"MMMM dd", u"M/d/yyyy", u"dddd, MMMM dd, yyyy", u"M/d/yyyy h:mm tt",
     u"M/d/yyyy h:mm:ss tt", u"dddd, MMMM dd, yyyy h:mm tt", u"dddd, MMMM dd, yyyy h:mm:ss tt",
     u"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", u"yyyy'-'MM'-'dd'T'HH':'mm':'ss", u"yyyy'-'MM'-'dd HH':'mm':'ss'Z'"},
    {u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"},
    {u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"},
    {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August", u"September", u"October",
     u"November", u"December"},
    {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"},
};

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("format_culture.cpp");

// The shared record is published through an atomic pointer and never written after publication:
// changing the culture publishes a new copy, so threads that format while another changes the
// culture read either the old or the new record, never a half-written one. Replaced records are
// kept (culture changes are rare and the records small).
std::atomic<const XQFORMAT_CULTURE*> g_sharedCulture{&XQFormat_DefaultCulture};
thread_local const XQFORMAT_CULTURE* t_threadCulture = nullptr;

}  // namespace

const XQFORMAT_CULTURE* XQFormat_GetSharedCulture() { return g_sharedCulture.load(std::memory_order_acquire); }

const XQFORMAT_CULTURE** XQFormat_GetThreadCulture() { return &t_threadCulture; }

const XQFORMAT_CULTURE* XQFormat_GetCurrentCulture() {
    const XQFORMAT_CULTURE* culture = t_threadCulture;
    return culture != nullptr ? culture : XQFormat_GetSharedCulture();
}

void XQFormat_SetThreadCulture(const XQFORMAT_CULTURE* culture) {
    // Replaced records stay reachable through this chain, for threads still reading them.
    struct Record {
        XQFORMAT_CULTURE culture;
        Record* previous;
    };
    static std::atomic<Record*> s_records{nullptr};
    if (culture == nullptr) culture = &XQFormat_DefaultCulture;
    auto* record = static_cast<Record*>(
        XQHeap_Allocate(XQHeap_GetSystemAllocatorHeap(), sizeof(Record), 8, 0, kFileTag, __LINE__, 0));
    const XQFORMAT_CULTURE* published = culture;
    if (record != nullptr) {
        record->culture = *culture;
        record->previous = s_records.load(std::memory_order_relaxed);
        while (!s_records.compare_exchange_weak(record->previous, record, std::memory_order_acq_rel)) {
        }
        published = &record->culture;
    }
    g_sharedCulture.store(published, std::memory_order_release);
    t_threadCulture = nullptr;  // follow the shared record
}

namespace {

inline char16_t FullWidthSeparator(char16_t c) {
    return (c >= 0x21 && c <= 0x7E) ? static_cast<char16_t>(c + 0xFEE0) : c;
}

// Reads a number modifier; returns the value and moves `p` past it.
int32_t ReadNumber(const char16_t*& p) {
    if (*p >= u'0' && *p <= u'9' && !(*p == u'0' && (p[1] == u'x' || p[1] == u'X'))) {
        // Plain decimal digits, the common case.
        int64_t v = 0;
        int n = 0;
        while (*p >= u'0' && *p <= u'9' && n < 256) {
            if (v <= 0x7FFFFFFF) v = v * 10 + (*p - u'0');
            ++p;
            ++n;
        }
        return v > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(v);
    }
    const char16_t* end = p;
    uint64_t v = XQString_ToUInt64From16(p, &end, 256, nullptr);
    p = end;
    return v > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(v);
}

inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

void XQNumberFormat_Parse(XQNUMBER_FORMAT* f, const char16_t* text) {
    *f = XQNUMBER_FORMAT{};
    const XQFORMAT_CULTURE* culture = XQFormat_GetCurrentCulture();
    f->decimalSeparator = culture->decimalSeparator;
    f->groupSeparator = culture->groupSeparator;
    if (text == nullptr) return;
    const char16_t* p = text;
    char16_t letter = 0;
    bool fs = false;
    bool fullWidthAllowed = true;
    if ((*p >= u'A' && *p <= u'Z') || (*p >= u'a' && *p <= u'z')) {
        letter = *p++;
        f->upperCase = (letter >= u'A' && letter <= u'Z') ? 1 : 0;
        if ((letter == u'F' || letter == u'f') && (*p == u'S' || *p == u's')) {
            fs = true;
            f->minimumDigits = 0;
            ++p;
        }
        if (letter == u'M' || letter == u'm') {
            letter = letter == u'M' ? u'G' : u'g';
            fullWidthAllowed = false;
        }
    }
    // Modifiers, each at most once.
    bool seenFull = false, seenSign = false, seenGroup = false, seenNumber = false, seenDot = false;
    bool precisionFromDot = false;
    int32_t number = -1;
    bool signModifier = false;
    for (;;) {
        char16_t c = *p;
        if ((c == u'M' || c == u'm') && fullWidthAllowed && !seenFull) {
            seenFull = true;
            f->fullWidth = 1;
            f->paddingUnit = 0x3000;
            f->decimalSeparator = FullWidthSeparator(f->decimalSeparator);
            f->groupSeparator = FullWidthSeparator(f->groupSeparator);
            ++p;
        } else if ((c == u'+' || c == u' ') && !seenSign) {
            seenSign = true;
            signModifier = true;
            f->positivePrefix = c == u'+' ? u"+" : u" ";
            ++p;
        } else if (c == u',' && !seenGroup) {
            seenGroup = true;
            ++p;
            int32_t size = IsDigit(*p) || *p == u'$' ? ReadNumber(p) : 0;
            if (f->groupSize == 0) f->groupSize = size != 0 ? size : culture->groupSize;
        } else if (IsDigit(c) && !seenNumber) {
            seenNumber = true;
            number = ReadNumber(p);
            f->precision = number;
        } else if (c == u'.' && IsDigit(p[1]) && !seenDot) {
            seenDot = true;
            ++p;
            if (number >= 0) f->minimumDigits = number;
            f->precision = ReadNumber(p);
            precisionFromDot = true;
        } else {
            break;
        }
    }
    switch (letter) {
        case u'B':
        case u'b':
        case u'X':
        case u'x':
            f->kind = (letter == u'B' || letter == u'b') ? XQNUMBER_KIND_B : XQNUMBER_KIND_X;
            f->base = (letter == u'B' || letter == u'b') ? 2 : 16;
            if (f->precision > 0) f->minimumDigits = f->precision;
            break;
        case u'C':
        case u'c':
            f->kind = XQNUMBER_KIND_C;
            f->positivePrefix = culture->currencyPositivePrefix;
            f->negativePrefix = culture->currencyNegativePrefix;
            f->positiveSuffix = culture->currencyPositiveSuffix;
            f->negativeSuffix = culture->currencyNegativeSuffix;
            f->floatingStyle = 1;
            if (f->groupSize == 0) f->groupSize = culture->groupSize;
            break;
        case u'D':
        case u'd':
            f->kind = XQNUMBER_KIND_D;
            f->paddingUnit = f->fullWidth ? 0xFF10 : u'0';
            if (f->precision >= 0 && !precisionFromDot) f->minimumDigits = f->precision;
            f->precision = 0;
            break;
        case u'E':
        case u'e':
            f->kind = XQNUMBER_KIND_E;
            f->floatingStyle = 1;
            f->exponentForm = 1;
            if (f->precision < 0) f->precision = 6;
            break;
        case u'F':
        case u'f':
            f->kind = fs ? XQNUMBER_KIND_FS : XQNUMBER_KIND_F;
            f->floatingStyle = 1;
            if (fs) f->significantDigits = 1;
            break;
        case u'G':
        case u'g':
            f->kind = XQNUMBER_KIND_G;
            f->generalForm = 1;
            break;
        case u'N':
        case u'n':
            f->kind = XQNUMBER_KIND_N;
            if (f->groupSize == 0) f->groupSize = culture->groupSize;
            break;
        case u'P':
        case u'p':
            f->kind = XQNUMBER_KIND_P;
            f->positivePrefix = culture->percentPositivePrefix;
            f->negativePrefix = culture->percentNegativePrefix;
            f->positiveSuffix = culture->percentPositiveSuffix;
            f->negativeSuffix = culture->percentNegativeSuffix;
            f->floatingStyle = 1;
            break;
        case u'R':
        case u'r':
            f->kind = XQNUMBER_KIND_R;
            f->floatingStyle = 1;
            f->negativeZero = 1;
            f->exponentForm = 1;
            f->generalForm = 1;
            break;
        default:
            break;
    }
    (void)signModifier;
}
