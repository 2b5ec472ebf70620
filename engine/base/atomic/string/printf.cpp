#include "engine/base/atomic/string/printf.h"

#include <cstdarg>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/number_format.h"
#include "engine/base/atomic/string/string_helpers.h"
#include "engine/base/atomic/string/uint128.h"
#include "engine/base/stream/string_builder.h"

namespace {

using U128 = unsigned __int128;

struct XQPRINTF_SPEC {
    int32_t width = 0;
    int32_t precision = -1;
    int32_t groupSize = 0;
    int32_t integerBits = 0;
    bool isShort = false, isLong = false, isLongLong = false, left = false, plus = false, space = false, zero = false,
         alternate = false;
};

struct XQPRINTF_FORMATTER {
    int charSize;
    const void* format;
    int32_t position;
    XQFORMAT_ARGUMENT_LIST* const* arguments;
    XQSTRING* output;

    uint32_t At(int32_t i) const {
        return charSize == 1 ? static_cast<uint8_t>(static_cast<const char*>(format)[i])
                             : static_cast<const char16_t*>(format)[i];
    }
    // The next argument's value pointer, or null (the cursor then stays).
    const void* Next() {
        XQFORMAT_ARGUMENT_LIST* list = arguments != nullptr ? *arguments : nullptr;
        if (list == nullptr || list->cursor < 0 || list->cursor >= list->count) return nullptr;
        const void* value = list->Entries()[list->cursor].value;
        if (value != nullptr) ++list->cursor;
        return value;
    }
    int32_t NextInt32() {
        const void* v = Next();
        return v != nullptr ? *static_cast<const int32_t*>(v) : 0;
    }
};

using Conversion = void (*)(XQPRINTF_FORMATTER&, XQSTRING*, const XQPRINTF_SPEC&, uint32_t letter);

int32_t Bits(const XQPRINTF_SPEC& s) {
    if (s.integerBits != 0) return s.integerBits;
    if (s.isLong || s.isLongLong) return 64;
    if (s.isShort) return 16;
    return 32;
}

U128 ReadInteger(XQPRINTF_FORMATTER& f, const XQPRINTF_SPEC& s, bool isSigned, bool* negative) {
    const void* v = f.Next();
    *negative = false;
    if (v == nullptr) return 0;
    const int32_t bits = Bits(s);
    __int128 value = 0;
    switch (bits) {
        case 8:
            value = isSigned ? static_cast<__int128>(*static_cast<const int8_t*>(v)) : *static_cast<const uint8_t*>(v);
            break;
        case 16:
            value =
                isSigned ? static_cast<__int128>(*static_cast<const int16_t*>(v)) : *static_cast<const uint16_t*>(v);
            break;
        case 64:
            value =
                isSigned ? static_cast<__int128>(*static_cast<const int64_t*>(v)) : *static_cast<const uint64_t*>(v);
            break;
        case 128: {
            const XQUINT128* w = static_cast<const XQUINT128*>(v);
            value = static_cast<__int128>((static_cast<U128>(w->high) << 64) | w->low);
            if (!isSigned) return static_cast<U128>(value);
            break;
        }
        default:
            value =
                isSigned ? static_cast<__int128>(*static_cast<const int32_t*>(v)) : *static_cast<const uint32_t*>(v);
            break;
    }
    if (isSigned && value < 0) {
        *negative = true;
        return static_cast<U128>(0) - static_cast<U128>(value);
    }
    return static_cast<U128>(value);
}

void WriteInteger(XQSTRING* out, const XQPRINTF_SPEC& s, U128 magnitude, bool negative, int32_t base, bool upper,
                  const char* prefix, int32_t defaultGroup) {
    const int32_t group = s.groupSize == -1 ? defaultGroup : s.groupSize;
    const int32_t prefixLength = static_cast<int32_t>(XQString_GetLength(prefix));
    int32_t minimum;
    if (s.precision == -1) {
        minimum = (s.zero ? s.width : 1) - prefixLength;
        if (negative && minimum - 1 > 0) minimum -= 1;
        if (minimum < 1) minimum = 1;
    } else {
        minimum = s.precision;
        if (group > 0 && minimum > 0) minimum += (minimum - 1) / group;
    }
    if (negative) out->Append8("-", 1);
    if (prefixLength > 0) out->Append8(prefix, prefixLength);
    if (magnitude == 0 && minimum == 0) return;
    XQUINT128 value{static_cast<uint64_t>(magnitude), static_cast<uint64_t>(magnitude >> 64)};
    out->AppendInteger128(&value, base, upper, minimum, group, u',', false);
}

void ConvertSigned(XQPRINTF_FORMATTER& f, XQSTRING* out, const XQPRINTF_SPEC& s, uint32_t) {
    bool negative = false;
    U128 m = ReadInteger(f, s, true, &negative);
    const char* prefix = negative ? "" : s.plus ? "+" : s.space ? " " : "";
    WriteInteger(out, s, m, negative, 10, false, prefix, 3);
}

void ConvertUnsigned(XQPRINTF_FORMATTER& f, XQSTRING* out, const XQPRINTF_SPEC& s, uint32_t letter) {
    bool negative = false;
    U128 m = ReadInteger(f, s, false, &negative);
    const bool upper = letter == 'X' || letter == 'B';
    switch (letter) {
        case 'x':
        case 'X':
            WriteInteger(out, s, m, false, 16, upper, s.alternate ? (upper ? "0X" : "0x") : "", 4);
            break;
        case 'o':
            WriteInteger(out, s, m, false, 8, false, s.alternate ? "0" : "", 4);
            break;
        case 'b':
        case 'B':
            WriteInteger(out, s, m, false, 2, false, s.alternate ? (upper ? "0B" : "0b") : "", 8);
            break;
        default:
            WriteInteger(out, s, m, false, 10, false, "", 3);
            break;
    }
}

void ConvertPointer(XQPRINTF_FORMATTER& f, XQSTRING* out, const XQPRINTF_SPEC& s, uint32_t letter) {
    const void* v = f.Next();
    const uint64_t value = v != nullptr ? *static_cast<const uint64_t*>(v) : 0;
    const bool upper = letter == 'P';
    out->Append8(upper ? "0X" : "0x", 2);
    const int32_t group = s.groupSize == -1 ? 4 : s.groupSize;
    out->AppendInteger64(value, 16, upper, 16, group, u',', false);
}

void ConvertFloat(XQPRINTF_FORMATTER& f, XQSTRING* out, const XQPRINTF_SPEC& s, uint32_t letter) {
    XQNUMBER_FORMAT o;
    o.precision = s.precision == -1 ? 6 : s.precision;
    o.exponentForm = letter == 'e' || letter == 'E';
    o.generalForm = letter == 'g' || letter == 'G';
    o.upperCase = letter == 'E' || letter == 'G';
    o.minimumDigits = s.zero ? s.width : 1;
    o.groupSize = s.groupSize == -1 ? 3 : s.groupSize;
    o.positivePrefix = s.plus ? u"+" : s.space ? u" " : u"";
    o.negativePrefix = u"-";
    o.decimalSeparator = u'.';
    o.groupSeparator = u',';
    const void* v = f.Next();
    if (s.isLong || s.isLongLong) {
        double value = v != nullptr ? *static_cast<const double*>(v) : 0.0;
        out->AppendFloat64(&value, &o);
    } else {
        float value = v != nullptr ? *static_cast<const float*>(v) : 0.0f;
        out->AppendFloat32(&value, &o);
    }
}

// Text and character width: 8 or 16 bits.
int TextWidth(const XQPRINTF_FORMATTER& f, const XQPRINTF_SPEC& s, bool opposite, bool character) {
    int width = f.charSize == 2 ? 16 : 8;
    if (opposite) width = width == 16 ? 8 : 16;
    if (s.integerBits == 16 || s.integerBits == 32) return 16;
    if (s.isShort || s.isLong) return character ? 8 : 8;
    return width;
}

void ConvertText(XQPRINTF_FORMATTER& f, XQSTRING* out, const XQPRINTF_SPEC& s, uint32_t letter) {
    const int width = TextWidth(f, s, letter == 'S', false);
    const void* v = f.Next();
    const int32_t limit = s.precision;
    if (limit == 0) return;
    if (width == 16) {
        const char16_t* text = v != nullptr ? *static_cast<const char16_t* const*>(v) : nullptr;
        if (text == nullptr) text = u"(null)";
        out->Append16(text, limit > 0 ? XQString_GetLengthBounded(text, limit + 1) : -1);
    } else {
        const char* text = v != nullptr ? *static_cast<const char* const*>(v) : nullptr;
        if (text == nullptr) text = "(null)";
        out->Append8(text, limit > 0 ? XQString_GetLengthBounded(text, limit + 1) : -1);
    }
}

void ConvertChar(XQPRINTF_FORMATTER& f, XQSTRING* out, const XQPRINTF_SPEC& s, uint32_t letter) {
    const int width = TextWidth(f, s, letter == 'C', true);
    const void* v = f.Next();
    if (width == 16) {
        char16_t c = v != nullptr ? *static_cast<const char16_t*>(v) : 0;
        out->Append16(&c, 1);
    } else {
        char c = v != nullptr ? *static_cast<const char*>(v) : 0;
        out->Append8(&c, 1);
    }
}

void ConvertCount(XQPRINTF_FORMATTER& f, XQSTRING*, const XQPRINTF_SPEC&, uint32_t) {
    const void* v = f.Next();
    if (v == nullptr) return;
    int32_t* target = *static_cast<int32_t* const*>(v);
    if (target != nullptr) *target = static_cast<int32_t>(f.output->GetPosition());
}

void ConvertNameHash(XQPRINTF_FORMATTER& f, XQSTRING* out, const XQPRINTF_SPEC&, uint32_t) {
    const void* v = f.Next();
    uint32_t hash = v != nullptr ? *static_cast<const uint32_t*>(v) : 0;
    XQFormat_NameHash(out, &hash, nullptr);
}

Conversion HandlerFor(uint32_t c) {
    switch (c) {
        case 'd':
        case 'i':
            return ConvertSigned;
        case 'u':
        case 'x':
        case 'X':
        case 'o':
        case 'b':
        case 'B':
            return ConvertUnsigned;
        case 'p':
        case 'P':
            return ConvertPointer;
        case 'f':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
            return ConvertFloat;
        case 's':
        case 'S':
            return ConvertText;
        case 'c':
        case 'C':
            return ConvertChar;
        case 'n':
            return ConvertCount;
        case 'r':
            return ConvertNameHash;
        default:
            return nullptr;
    }
}

struct PadContext {
    XQPRINTF_FORMATTER* formatter;
    const XQPRINTF_SPEC* spec;
    Conversion conversion;
    uint32_t letter;
};

void PadHandler(XQSTRING* destination, const void* value, const char16_t*) {
    const PadContext* c = static_cast<const PadContext*>(value);
    c->conversion(*c->formatter, destination, *c->spec, c->letter);
}

bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }

void Run(XQPRINTF_FORMATTER& f) {
    if (f.format == nullptr || f.output == nullptr) return;
    for (;;) {
        const int32_t start = f.position;
        while (f.At(f.position) != 0 && f.At(f.position) != '%') ++f.position;
        if (f.position > start) {
            if (f.charSize == 1) {
                f.output->Append8(static_cast<const char*>(f.format) + start, f.position - start);
            } else {
                f.output->Append16(static_cast<const char16_t*>(f.format) + start, f.position - start);
            }
        }
        if (f.At(f.position) == 0) return;
        const int32_t percent = f.position++;
        XQPRINTF_SPEC s;
        for (bool more = true; more;) {
            switch (f.At(f.position)) {
                case ' ':
                case '_':
                    s.space = true;
                    break;
                case '#':
                    s.alternate = true;
                    break;
                case '+':
                    s.plus = true;
                    break;
                case '-':
                    s.left = true;
                    break;
                case '0':
                    s.zero = true;
                    break;
                default:
                    more = false;
                    continue;
            }
            ++f.position;
        }
        auto readNumber = [&f]() {
            int64_t v = 0;
            while (IsDigit(f.At(f.position))) {
                if (v < 0x7FFFFFFF) v = v * 10 + (f.At(f.position) - '0');
                ++f.position;
            }
            return static_cast<int32_t>(v > 0x7FFFFFFF ? 0x7FFFFFFF : v);
        };
        if (f.At(f.position) == '*') {
            ++f.position;
            int32_t w = f.NextInt32();
            if (w < 0) {
                s.left = true;
                w = w == INT32_MIN ? INT32_MAX : -w;
            }
            s.width = w;
        } else {
            s.width = readNumber();
        }
        if (f.At(f.position) == '.') {
            ++f.position;
            if (f.At(f.position) == '*') {
                ++f.position;
                int32_t p = f.NextInt32();
                s.precision = p < 0 ? (p == INT32_MIN ? INT32_MAX : -p) : p;
            } else {
                s.precision = readNumber();
            }
        }
        if (f.At(f.position) == ',') {
            ++f.position;
            if (f.At(f.position) == '*') {
                ++f.position;
                s.groupSize = f.NextInt32();
            } else if (IsDigit(f.At(f.position))) {
                s.groupSize = readNumber();
            } else {
                s.groupSize = -1;
            }
        }
        for (bool more = true; more;) {
            const uint32_t c = f.At(f.position);
            if (c == 'I') {
                static const struct {
                    const char* text;
                    int32_t bits;
                } kSizes[] = {{"128", 128}, {"16", 16}, {"32", 32}, {"64", 64}, {"8", 8}};
                bool matched = false;
                for (const auto& size : kSizes) {
                    int32_t n = 0;
                    while (size.text[n] != 0 && f.At(f.position + 1 + n) == static_cast<uint32_t>(size.text[n])) ++n;
                    if (size.text[n] == 0) {
                        s.integerBits = size.bits;
                        f.position += 1 + n;
                        matched = true;
                        break;
                    }
                }
                if (!matched) more = false;
            } else if (c == 'l' || c == 'L') {
                s.isLong = true;
                ++f.position;
                if (f.At(f.position) == 'l' || f.At(f.position) == 'L') {
                    s.isLongLong = true;
                    ++f.position;
                }
            } else if (c == 'h') {
                s.isShort = true;
                ++f.position;
            } else {
                more = false;
            }
        }
        if (s.left) s.zero = false;
        const uint32_t letter = f.At(f.position);
        if (letter == 0) {
            // A '%' sequence cut by the end of the format is written as it stands.
            if (f.charSize == 1) {
                f.output->Append8(static_cast<const char*>(f.format) + percent, f.position - percent);
            } else {
                f.output->Append16(static_cast<const char16_t*>(f.format) + percent, f.position - percent);
            }
            return;
        }
        ++f.position;
        const Conversion conversion = letter < 128 ? HandlerFor(letter) : nullptr;
        if (conversion == nullptr) {
            if (letter == '%' && f.position - percent == 2) {
                f.output->Append8("%", 1);
            } else if (f.charSize == 1) {
                f.output->Append8(static_cast<const char*>(f.format) + percent, f.position - percent);
            } else {
                f.output->Append16(static_cast<const char16_t*>(f.format) + percent, f.position - percent);
            }
            continue;
        }
        if (s.width < 1) {
            conversion(f, f.output, s, letter);
        } else {
            PadContext context{&f, &s, conversion, letter};
            XQString_FormatPadded(f.output, PadHandler, &context, nullptr, s.left, s.width, s.zero ? u'0' : u' ');
        }
    }
}

template <class C, class F>
int32_t PrintIntoBuffer(C* buffer, int32_t size, const F* format, XQFORMAT_ARGUMENT_LIST* list, bool append) {
    if (buffer == nullptr || format == nullptr) return 0;
    int32_t start = 0;
    if (append) {
        while ((size <= 0 || start < size - 1) && buffer[start] != 0) ++start;
        if (size > 0 && start >= size - 1) return 0;
    }
    if (list != nullptr) list->cursor = 0;
    const uint64_t capacity = size > 0 ? static_cast<uint64_t>(size - start) * sizeof(C) : (uint64_t{1} << 40);
    XQSTRING builder(buffer + start, capacity, sizeof(C));
    XQString_PrintfVar(sizeof(F), format, &list, &builder);
    return builder.GetLength();
}

}  // namespace

void XQString_PrintfVar(int charSize, const void* format, XQFORMAT_ARGUMENT_LIST* const* arguments, XQSTRING* output) {
    XQPRINTF_FORMATTER f{charSize == 2 ? 2 : 1, format, 0, arguments, output};
    Run(f);
}

void XQString_PrintfAppend8(XQSTRING* output, const char* format, XQFORMAT_ARGUMENT_LIST* const* arguments) {
    if (arguments != nullptr && *arguments != nullptr) (*arguments)->cursor = 0;
    XQString_PrintfVar(1, format, arguments, output);
}

void XQString_PrintfAppend16(XQSTRING* output, const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* arguments) {
    if (arguments != nullptr && *arguments != nullptr) (*arguments)->cursor = 0;
    XQString_PrintfVar(2, format, arguments, output);
}

void XQSTRING::Printf8(const char* format, XQFORMAT_ARGUMENT_LIST* const* arguments) {
    XQString_PrintfAppend8(this, format, arguments);
}

void XQSTRING::Printf16(const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* arguments) {
    XQString_PrintfAppend16(this, format, arguments);
}

int32_t XQString_Printf8ToBuffer8(char* buffer, int32_t size, const char* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = va_arg(va, XQFORMAT_ARGUMENT_LIST*);
    va_end(va);
    return size > 0 ? PrintIntoBuffer(buffer, size, format, list, false) : 0;
}

int32_t XQString_PrintfToBuffer8(char* buffer, int32_t size, const char16_t* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = va_arg(va, XQFORMAT_ARGUMENT_LIST*);
    va_end(va);
    return size > 0 ? PrintIntoBuffer(buffer, size, format, list, false) : 0;
}

int32_t XQString_PrintfToBuffer16(char16_t* buffer, int32_t size, const char16_t* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = va_arg(va, XQFORMAT_ARGUMENT_LIST*);
    va_end(va);
    return size > 0 ? PrintIntoBuffer(buffer, size, format, list, false) : 0;
}

int32_t XQString_AppendPrintfToBuffer8(char* buffer, int32_t size, const char16_t* format,
                                       XQFORMAT_ARGUMENT_LIST* arguments) {
    return size > 0 ? PrintIntoBuffer(buffer, size, format, arguments, true) : 0;
}

void XQString_AppendPrintfToBuffer16(char16_t* buffer, int32_t size, const char16_t* format,
                                     XQFORMAT_ARGUMENT_LIST* arguments) {
    if (size > 0) PrintIntoBuffer(buffer, size, format, arguments, true);
}

int32_t XQString_PrintfToUnboundedBuffer16(char16_t* buffer, const char16_t* format,
                                           XQFORMAT_ARGUMENT_LIST* arguments) {
    return PrintIntoBuffer(buffer, 0, format, arguments, false);
}

const char16_t* XQString_PrintfToScratch8(const char* format, XQFORMAT_ARGUMENT_LIST* arguments) {
    if (format == nullptr) return nullptr;
    char16_t* scratch = XQString_GetScratchBuffer();
    PrintIntoBuffer(scratch, 512, format, arguments, false);
    return scratch;
}

const char16_t* XQString_PrintfToScratch16(const char16_t* format, XQFORMAT_ARGUMENT_LIST* arguments) {
    if (format == nullptr) return nullptr;
    char16_t* scratch = XQString_GetScratchBuffer();
    PrintIntoBuffer(scratch, 512, format, arguments, false);
    return scratch;
}
