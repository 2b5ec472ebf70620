// The placeholder engine: literal runs, escapes, placeholders with alignment and nested
// placeholders, and the buffer entry points.
#include "engine/base/atomic/string/format.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("format.cpp");
constexpr uint64_t kPadStackBytes = 1024;

// Copies the ASCII units of [p, end) up to the first '\\', '{' or non-ASCII unit into `out`
// (room for end - p bytes) as bytes; returns where it stopped. Reads eight units at a time; a
// last group shorter than that is read whole when those 16 bytes do not cross a page (the units
// past `end` are ignored; the address sanitizer would report them, hence the attribute).
__attribute__((no_sanitize("address"))) inline const char16_t* CopyAsciiLiteral(char* out, const char16_t* p,
                                                                                const char16_t* end) {
    const char16_t* q = p;
#if defined(__SSE2__)
    const __m128i notAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i backslash = _mm_set1_epi16(u'\\');
    const __m128i brace = _mm_set1_epi16(u'{');
    while (q < end) {
        const int64_t left = end - q;
        if (left < 8 && (reinterpret_cast<uintptr_t>(q) & 4095) > 4096 - 16) break;
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const __m128i plain = _mm_cmpeq_epi16(_mm_and_si128(units, notAscii), _mm_setzero_si128());
        const __m128i special = _mm_or_si128(_mm_cmpeq_epi16(units, backslash), _mm_cmpeq_epi16(units, brace));
        uint32_t stops = static_cast<uint32_t>(_mm_movemask_epi8(_mm_andnot_si128(special, plain))) ^ 0xFFFFu;
        if (left < 8) stops |= 0xFFFFu << (2 * left);
        uint64_t bytes = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(units, units)));
        if (stops == 0) {
            __builtin_memcpy(out, &bytes, 8);
            out += 8;
            q += 8;
            continue;
        }
        const int n = __builtin_ctz(stops) >> 1;
        if (n & 4) {
            __builtin_memcpy(out, &bytes, 4);
            out += 4;
            bytes >>= 32;
        }
        if (n & 2) {
            __builtin_memcpy(out, &bytes, 2);
            out += 2;
            bytes >>= 16;
        }
        if (n & 1) *out = static_cast<char>(bytes);
        return q + n;
    }
#endif
    for (; q < end; ++q) {
        const char16_t c = *q;
        if (c >= 0x80 || c == u'\\' || c == u'{') break;
        *out++ = static_cast<char>(c);
    }
    return q;
}

inline bool IsBlank(char16_t c) { return (c >= 1 && c <= 32) || c == 0x200B; }
inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A builder over a buffer of its creator, of the destination's character width, that forwards
// what it holds to the destination whenever it runs out of room, and pads the output to the width
// (counted in characters) when it is destroyed.
class XQFORMAT_PAD_STRING : public XQSTRING {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQFORMAT_PAD_STRING");
    XQBASECLASS_TYPE_OPERATIONS(XQFORMAT_PAD_STRING, XQSTRING);

    XQFORMAT_PAD_STRING(void* buffer, uint64_t bytes, int charSize, int mode, int32_t width, uint32_t fill,
                        XQSTRING* destination)
        : XQSTRING(buffer, bytes, charSize), mode_(mode), width_(width), fill_(fill), destination_(destination) {}

    ~XQFORMAT_PAD_STRING() override {
        const int64_t total = forwarded_ + Characters();
        const int64_t missing = total < width_ ? width_ - total : 0;
        if (mode_ == 1) AppendFill(missing);
        Forward();
        if (mode_ == 0) AppendFill(missing);
    }

    void Grow(uint64_t bytes) override {
        if (bytes == 0) {
            XQSTRING::Grow(0);
            return;
        }
        if (GetLength() > 0) {
            forwarded_ += Characters();
            Forward();
            position_ = 0;
            Terminate();
        }
    }

private:
    // Code points held: UTF-8 continuation bytes and low surrogates do not start a character.
    int64_t Characters() const {
        const int32_t n = GetLength();
        int64_t count = 0;
        if (GetCharSizeShift() == 0) {
            const uint8_t* p = static_cast<const uint8_t*>(GetBuffer());
            for (int32_t i = 0; i < n; ++i) count += (p[i] & 0xC0) != 0x80;
        } else if (GetCharSizeShift() == 1) {
            const char16_t* p = static_cast<const char16_t*>(GetBuffer());
            for (int32_t i = 0; i < n; ++i)
                count += !(p[i] >= 0xDC00 && p[i] <= 0xDFFF && i > 0 && p[i - 1] >= 0xD800 && p[i - 1] <= 0xDBFF);
        } else {
            count = n;
        }
        return count;
    }
    void Forward() {
        const int32_t n = GetLength();
        if (n == 0) return;
        switch (GetCharSizeShift()) {
            case 0:
                destination_->Append8(static_cast<const char*>(GetBuffer()), n);
                break;
            case 1:
                destination_->Append16(static_cast<const char16_t*>(GetBuffer()), n);
                break;
            default:
                destination_->Append32(static_cast<const char32_t*>(GetBuffer()), n);
                break;
        }
    }
    void AppendFill(int64_t count) {
        if (fill_ < 0x80) {
            char narrow[32];
            for (char& c : narrow) c = static_cast<char>(fill_);
            while (count > 0) {
                int32_t n = count > 32 ? 32 : static_cast<int32_t>(count);
                destination_->Append8(narrow, n);
                count -= n;
            }
            return;
        }
        char32_t run[32];
        for (char32_t& c : run) c = fill_;
        while (count > 0) {
            int32_t n = count > 32 ? 32 : static_cast<int32_t>(count);
            destination_->Append32(run, n);
            count -= n;
        }
    }

    int mode_;
    int32_t width_;
    uint32_t fill_;
    XQSTRING* destination_;
    int64_t forwarded_ = 0;
};

void ReportFormatError(const char16_t* message, XQFORMAT_ARGUMENT* argument, int line) {
    XQFORMAT_ARGUMENTS<1> list{*argument};
    XQDebugMessage_Assert("false", "XQLIBRARY", "XQString_Format", "XQString_FormatVar", __FILE__, line, message,
                          argument->handler != nullptr ? list.List() : nullptr);
}

// Parses and runs one placeholder whose text (after '{', up to its '}') is [p, end).
void RunPlaceholder(XQSTRING* destination, const char16_t* p, const char16_t* end, XQFORMAT_ARGUMENT_LIST* list,
                    uint8_t* marks) {
    while (p < end && IsBlank(*p)) ++p;
    uint32_t index = 0;
    while (p < end && IsDigit(*p)) index = index * 10 + static_cast<uint32_t>(*p++ - u'0');
    const int32_t count = list != nullptr ? list->count : 0;
    if (marks != nullptr && index < static_cast<uint32_t>(count)) marks[index] = 1;
    while (p < end && IsBlank(*p)) ++p;
    uint32_t fill = u' ';
    bool left = false;
    int32_t width = 0;
    if (p < end && *p == u',') {
        ++p;
        while (p < end && IsBlank(*p)) ++p;
        if (p < end) {
            char16_t c = *p;
            if (c == u'0') {
                fill = u'0';
                ++p;
            } else if (!(c >= u'1' && c <= u'9') && c != u'+' && c != u'-' && c != u':' && c != u'}' && c != 0) {
                fill = c;
                ++p;
            }
        }
        while (p < end && IsBlank(*p)) ++p;
        if (p < end && *p == u'-') {
            left = true;
            ++p;
        } else if (p < end && *p == u'+') {
            ++p;
        }
        uint32_t w = 0;
        while (p < end && IsDigit(*p)) w = w * 10 + static_cast<uint32_t>(*p++ - u'0');
        width = static_cast<int32_t>(w & 0x7FFFFFFF);
    }
    while (p < end && IsBlank(*p)) ++p;
    const char16_t* format = nullptr;
    if (p < end && *p == u':') {
        ++p;
        while (p < end && IsBlank(*p)) ++p;
        format = p;
    }
    XQFORMAT_ARGUMENT* entry = index < static_cast<uint32_t>(count) ? &list->Entries()[index] : nullptr;
    if (entry != nullptr && entry->handler != nullptr && entry->value != nullptr) {
        if (width > 0) {
            XQString_FormatPadded(destination, entry->handler, entry->value, format, left, width, fill);
        } else {
            entry->handler(destination, entry->value, format);
        }
        return;
    }
    if (entry == nullptr) {
        XQFORMAT_ARGUMENT argument{&index, XQFormat_UInt32};
        ReportFormatError(u"ArgumentIndex {0} is too large", &argument, __LINE__);
    } else if (entry->handler == nullptr) {
        XQFORMAT_ARGUMENT none{nullptr, nullptr};
        ReportFormatError(u"Missing ToString() handler for this type", &none, __LINE__);
    } else {
        int32_t signedIndex = static_cast<int32_t>(index);
        XQFORMAT_ARGUMENT argument{&signedIndex, XQFormat_Int32};
        ReportFormatError(u"Got null Value for argument {0}", &argument, __LINE__);
    }
}

// Length of a terminated 16-bit text. Aligned texts are read four units at a time; an aligned
// 8-byte read never crosses a page, so reading past the terminator within it is safe (the
// address sanitizer would still report the bytes after the terminator, hence the attribute).
__attribute__((no_sanitize("address"))) int32_t LengthOf(const char16_t* text) {
    const char16_t* p = text;
    while ((reinterpret_cast<uintptr_t>(p) & 7) != 0) {
        if (*p == 0) return static_cast<int32_t>(p - text);
        ++p;
    }
    constexpr uint64_t kLow = 0x0001000100010001ull;
    constexpr uint64_t kHigh = 0x8000800080008000ull;
    for (;;) {
        uint64_t w;
        __builtin_memcpy(&w, p, 8);
        const uint64_t zero = (w - kLow) & ~w & kHigh;
        if (zero != 0) return static_cast<int32_t>(p - text) + (__builtin_ctzll(zero) >> 4);
        p += 4;
    }
}

}  // namespace

void XQString_FormatVar(XQSTRING* destination, const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* slot,
                        int32_t length, uint8_t* marks) {
    if (destination == nullptr || format == nullptr) return;
    if (length <= 0) length = LengthOf(format);
    XQFORMAT_ARGUMENT_LIST* list = slot != nullptr ? *slot : nullptr;
    const char16_t* p = format;
    const char16_t* const end = format + length;
    while (p < end) {
        // Literal run up to the next '\' or '{'; one that is the last unit is literal. ASCII runs
        // go straight into an 8-bit destination.
        if (char* out = destination->ReserveFast8(static_cast<int32_t>(end - p))) {
            const char16_t* stop = CopyAsciiLiteral(out, p, end);
            if (stop != p) {
                destination->CommitFast8(static_cast<int32_t>(stop - p));
                p = stop;
            }
        } else {
            p = destination->AppendFormatLiteral16(p, end);
        }
        const char16_t* run = p;
        while (p < end && *p != u'\\' && *p != u'{') ++p;
        if (p + 1 >= end) {
            if (end > run) destination->Append16(run, static_cast<int32_t>(end - run));
            return;
        }
        if (p > run) destination->Append16(run, static_cast<int32_t>(p - run));
        if (*p == u'\\') {
            char16_t next = p[1];
            if (next == u'\\' || next == u'{' || next == u'}') {
                destination->Append16(p + 1, 1);
            } else {
                destination->Append16(p, 2);
            }
            p += 2;
            continue;
        }
        // Placeholder: find the matching '}'.
        const char16_t* open = p;
        const char16_t* q = p + 1;
        int depth = 1, maxDepth = 1;
        for (; q < end; ++q) {
            if (*q == u'\\' && q + 1 < end && q[1] == u'{') {
                ++q;
            } else if (*q == u'{') {
                if (++depth > maxDepth) maxDepth = depth;
            } else if (*q == u'}') {
                if (depth == 1) break;
                --depth;
            }
        }
        if (q >= end) {
            destination->Append16(open, static_cast<int32_t>(end - open));
            return;
        }
        if (maxDepth > 1) {
            XQSTRING inner(GetTempHeap(), 1024 * 2, 2, true, kFileTag, __LINE__);
            inner.Append16(u"{", 1);
            XQString_FormatVar(&inner, open + 1, slot, static_cast<int32_t>(q - open - 1), marks);
            inner.Append16(u"}", 1);
            const char16_t* text = inner.GetText16();
            if (text != nullptr && !inner.HasOverflowed()) {
                RunPlaceholder(destination, text + 1, text + inner.GetLength() - 1, list, marks);
            }
        } else if (q - open == 2 && IsDigit(open[1]) && list != nullptr && marks == nullptr &&
                   static_cast<uint32_t>(open[1] - u'0') < static_cast<uint32_t>(list->count) &&
                   list->Entries()[open[1] - u'0'].handler != nullptr &&
                   list->Entries()[open[1] - u'0'].value != nullptr) {
            // "{n}", the common case.
            const XQFORMAT_ARGUMENT& entry = list->Entries()[open[1] - u'0'];
            entry.handler(destination, entry.value, nullptr);
        } else {
            RunPlaceholder(destination, open + 1, q, list, marks);
        }
        p = q + 1;
    }
}

void XQString_Format(XQSTRING* destination, const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* slot) {
    XQString_FormatVar(destination, format, slot, 0, nullptr);
}

void XQString_FormatArgs(XQSTRING* destination, const char16_t* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = va_arg(va, XQFORMAT_ARGUMENT_LIST*);
    va_end(va);
    if (list != nullptr) list->cursor = 0;
    XQString_FormatVar(destination, format, &list, 0, nullptr);
}

namespace {

template <class C>
int32_t FormatIntoBuffer(C* buffer, int32_t size, const char16_t* format, XQFORMAT_ARGUMENT_LIST* list, bool append) {
    if (buffer == nullptr || format == nullptr || size <= 0) return 0;
    int32_t start = 0;
    if (append) {
        while (start < size - 1 && buffer[start] != 0) ++start;
        if (start >= size - 1) return 0;
    }
    if (list != nullptr) list->cursor = 0;
    XQSTRING builder(buffer + start, static_cast<uint64_t>(size - start) * sizeof(C), sizeof(C));
    XQString_FormatVar(&builder, format, &list, 0, nullptr);
    return builder.GetLength();
}

XQFORMAT_ARGUMENT_LIST* TakeList(va_list va) { return va_arg(va, XQFORMAT_ARGUMENT_LIST*); }

}  // namespace

int32_t XQString_FormatToBuffer8(char* buffer, int32_t size, const char16_t* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = TakeList(va);
    va_end(va);
    return FormatIntoBuffer(buffer, size, format, list, false);
}

int32_t XQString_FormatToBuffer16(char16_t* buffer, int32_t size, const char16_t* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = TakeList(va);
    va_end(va);
    return FormatIntoBuffer(buffer, size, format, list, false);
}

int32_t XQString_FormatAppendToBuffer8(char* buffer, int32_t size, const char16_t* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = TakeList(va);
    va_end(va);
    return FormatIntoBuffer(buffer, size, format, list, true);
}

int32_t XQString_FormatAppendToBuffer16(char16_t* buffer, int32_t size, const char16_t* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = TakeList(va);
    va_end(va);
    return FormatIntoBuffer(buffer, size, format, list, true);
}

void XQString_FormatPadded(XQSTRING* destination, XQFORMAT_TOSTRING_HANDLER* handler, const void* value,
                           const char16_t* format, bool left, int32_t width, uint32_t fill) {
    if (destination == nullptr || handler == nullptr) return;
    // A plain 8-bit builder with an ASCII fill is padded in place: the handler writes into it
    // directly and the fill is added after the text, or added and rotated in front of it.
    if (fill < 0x80 && destination->GetCharSize() == 1 && !destination->HasOverflowed() &&
        destination->TypeId() == XQSTRING::TYPE_ID) {
        const uint64_t start = destination->GetPosition();
        handler(destination, value, format);
        const uint64_t end = destination->GetPosition();
        if (destination->HasOverflowed() || end < start || destination->GetBuffer() == nullptr) return;
        const uint8_t* text = static_cast<const uint8_t*>(destination->GetBuffer());
        int64_t characters = 0;
        for (uint64_t i = start; i < end; ++i) characters += (text[i] & 0xC0) != 0x80;
        if (characters >= width) return;
        int64_t missing = width - characters;
        if (missing <= 0x7FFFFFFF) {
            const int32_t count = static_cast<int32_t>(missing);
            if (char* out = destination->ReserveFast8(count)) {
                // Room for the fill: the text moves behind it, or the fill goes after the text.
                char* first = out - (end - start);
                if (!left) {
                    __builtin_memmove(first + count, first, static_cast<size_t>(end - start));
                    __builtin_memset(first, static_cast<int>(fill), static_cast<size_t>(count));
                } else {
                    __builtin_memset(out, static_cast<int>(fill), static_cast<size_t>(count));
                }
                destination->CommitFast8(count);
                return;
            }
        }
        char run[32];
        for (char& c : run) c = static_cast<char>(fill);
        while (missing > 0) {
            const int32_t n = missing > 32 ? 32 : static_cast<int32_t>(missing);
            destination->AppendFast8(run, n);
            missing -= n;
        }
        if (!left) {
            uint8_t* bytes = static_cast<uint8_t*>(destination->GetBuffer());
            std::rotate(bytes + start, bytes + end, bytes + destination->GetPosition());
        }
        return;
    }
    // Room for width + 1 characters (at least 32) of the destination's width; UTF-8 text may
    // need up to four bytes a character.
    const int charSize = destination->GetCharSize();
    const uint64_t characters = static_cast<uint64_t>(width + 1 > 32 ? width + 1 : 32);
    const uint64_t bytes = characters * static_cast<uint64_t>(charSize == 1 ? 4 : charSize);
    if (bytes <= kPadStackBytes) {
        alignas(8) uint8_t buffer[kPadStackBytes];
        XQFORMAT_PAD_STRING pad(buffer, bytes, charSize, left ? 0 : 1, width, fill, destination);
        handler(&pad, value, format);
        return;
    }
    // Very wide fields take their buffer from the temporary heap; without one the field is
    // written unpadded.
    void* buffer = XQHeap_Allocate(GetTempHeap(), bytes, 8, 0, kFileTag, __LINE__, 0);
    if (buffer == nullptr) {
        handler(destination, value, format);
        return;
    }
    {
        XQFORMAT_PAD_STRING pad(buffer, bytes, charSize, left ? 0 : 1, width, fill, destination);
        handler(&pad, value, format);
    }
    XQHeap_Free(buffer);
}

int32_t XQString_FormatAllArguments(XQSTRING* destination, XQFORMAT_ARGUMENT_LIST* const* slot) {
    XQFORMAT_ARGUMENT_LIST* list = slot != nullptr ? *slot : nullptr;
    if (list == nullptr) return 0;
    for (int32_t i = 0; i < list->count; ++i) {
        XQFORMAT_ARGUMENT& entry = list->Entries()[i];
        if (entry.handler != nullptr && entry.value != nullptr && destination != nullptr)
            entry.handler(destination, entry.value, nullptr);
    }
    return list->count;
}

const char16_t* XQString_FormatToScratch(const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments) {
    if (message == nullptr) return nullptr;
    char16_t* scratch = XQString_GetScratchBuffer();
    if (arguments != nullptr) arguments->cursor = 0;
    XQSTRING builder(scratch, 512 * sizeof(char16_t), 2);
    XQString_FormatVar(&builder, message, &arguments, 0, nullptr);
    return scratch;
}

char16_t* XQString_GetScratchBuffer() {
    thread_local char16_t scratch[512];
    return scratch;
}
