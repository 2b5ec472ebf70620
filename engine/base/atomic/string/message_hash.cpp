// Hashes of formatted messages: the message is formatted into a hashing builder in chunks and
// never built in full.
#include <cstdarg>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/atomic/string/printf.h"
#include "engine/base/stream/crc32_string.h"

namespace {

template <class Produce>
uint32_t HashOf(uint32_t previous, Produce produce) {
    uint32_t reg = ~previous;  // a previous hash of 0 gives the fresh start
    {
        XQCRC32_STRING builder(&reg);
        produce(&builder);
    }
    return ~reg;
}

XQFORMAT_ARGUMENT_LIST* ResetList(XQFORMAT_ARGUMENT_LIST* list) {
    if (list != nullptr) list->cursor = 0;
    return list;
}

}  // namespace

uint32_t XQHash_FormatString8(const char16_t* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = ResetList(va_arg(va, XQFORMAT_ARGUMENT_LIST*));
    va_end(va);
    return HashOf(0, [&](XQSTRING* s) { XQString_Format(s, format, &list); });
}

uint32_t XQHash_Format(uint32_t previous, const char16_t* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = ResetList(va_arg(va, XQFORMAT_ARGUMENT_LIST*));
    va_end(va);
    return HashOf(previous, [&](XQSTRING* s) { XQString_Format(s, format, &list); });
}

uint32_t XQHash_FormatVar(uint32_t previous, const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* slot) {
    XQFORMAT_ARGUMENT_LIST* list = ResetList(slot != nullptr ? *slot : nullptr);
    return HashOf(previous, [&](XQSTRING* s) { XQString_Format(s, format, &list); });
}

uint32_t XQHash_PrintfString8(const char* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = ResetList(va_arg(va, XQFORMAT_ARGUMENT_LIST*));
    va_end(va);
    return HashOf(0, [&](XQSTRING* s) { XQString_PrintfVar(1, format, &list, s); });
}

uint32_t XQHash_FormatString16(const char16_t* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = ResetList(va_arg(va, XQFORMAT_ARGUMENT_LIST*));
    va_end(va);
    return HashOf(0, [&](XQSTRING* s) { XQString_PrintfVar(2, format, &list, s); });
}

uint32_t XQHash_Printf(uint32_t previous, const char16_t* format, ...) {
    va_list va;
    va_start(va, format);
    XQFORMAT_ARGUMENT_LIST* list = ResetList(va_arg(va, XQFORMAT_ARGUMENT_LIST*));
    va_end(va);
    return HashOf(previous, [&](XQSTRING* s) { XQString_PrintfVar(2, format, &list, s); });
}

uint32_t XQHash_PrintfVar(uint32_t previous, const char16_t* format, XQFORMAT_ARGUMENT_LIST* const* slot) {
    XQFORMAT_ARGUMENT_LIST* list = ResetList(slot != nullptr ? *slot : nullptr);
    return HashOf(previous, [&](XQSTRING* s) { XQString_PrintfVar(2, format, &list, s); });
}
