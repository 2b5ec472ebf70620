// Expansion of environment-variable references such as %TEMP% in paths and texts.

#include <cstring>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/boot/boot.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/stream/string_builder.h"
#include "host/os/os.h"

namespace {

const char* FindText(const char* from, const char* end, const char* marker, uint64_t markerLength) {
    if (markerLength == 0) return nullptr;
    for (const char* p = from; p + markerLength <= end; ++p)
        if (std::memcmp(p, marker, markerLength) == 0) return p;
    return nullptr;
}

// Trims bytes 1 to 32 (control characters and blanks) from both ends of [begin, end).
void Trim(const char** begin, const char** end) {
    while (*begin < *end && static_cast<unsigned char>(**begin) >= 1 && static_cast<unsigned char>(**begin) <= 32)
        ++*begin;
    while (*end > *begin && static_cast<unsigned char>((*end)[-1]) >= 1 && static_cast<unsigned char>((*end)[-1]) <= 32)
        --*end;
}

// Looks a variable up; the value's length, or -1 when it does not exist or does not fit.
int64_t Lookup(const char* begin, const char* end, char* value, uint64_t capacity, uint64_t maxName) {
    uint64_t nameLength = static_cast<uint64_t>(end - begin);
    if (nameLength < 1 || nameLength > maxName) return -1;
    char name[4096];
    std::memcpy(name, begin, nameLength);
    name[nameLength] = 0;
    int64_t length = host::GetEnvironment(name, value, capacity);
    if (length < 0) return -1;
    if (static_cast<uint64_t>(length) >= capacity) {
        // A value longer than the room reserved for it is not inserted cut short.
        uint64_t shown = nameLength;
        const char* shownName = name;
        XQFORMAT_ARGUMENTS<2> arguments{XQFORMAT_ARGUMENT{&shownName, XQFormat_String8},
                                        XQFORMAT_ARGUMENT{&shown, XQFormat_UInt64}};
        XQDebugMessage_Warning("false", "XQBOOT", "XQBOOT", "XQBOOT::ExpandEnvironmentVariables", __FILE__, __LINE__,
                               u"environment variable {0} is too long to expand", arguments.List());
        return -1;
    }
    return length;
}

}  // namespace

void XQBOOT::ExpandEnvironmentVariables(char* buffer, uint64_t capacity, const char* open, const char* close) {
    if (buffer == nullptr || capacity == 0 || open == nullptr || close == nullptr) return;
    uint64_t openLength = std::strlen(open);
    uint64_t closeLength = std::strlen(close);
    uint64_t textLength = strnlen(buffer, capacity);
    if (textLength == capacity) {
        buffer[capacity - 1] = 0;
        textLength = capacity - 1;
    }
    char* textEnd = buffer + textLength;
    char* scan = buffer;
    char localValue[4096];
    while (scan < textEnd) {
        const char* opening = FindText(scan, textEnd, open, openLength);
        if (opening == nullptr) return;
        const char* closing = FindText(opening + openLength, textEnd, close, closeLength);
        if (closing == nullptr) return;
        const char* nameBegin = opening + openLength;
        const char* nameEnd = closing;
        Trim(&nameBegin, &nameEnd);
        char* after = const_cast<char*>(closing) + closeLength;
        int64_t length = Lookup(nameBegin, nameEnd, localValue, sizeof localValue, 4095);
        if (length < 0) {
            scan = after;  // left as written
            continue;
        }
        uint64_t referenceLength = static_cast<uint64_t>(after - opening);
        uint64_t restLength = static_cast<uint64_t>(textEnd - after);
        uint64_t start = static_cast<uint64_t>(opening - buffer);
        // The value, the whole rest and the terminator must fit: nothing is ever cut off.
        if (start + static_cast<uint64_t>(length) + restLength + 1 > capacity) return;
        char* target = const_cast<char*>(opening);
        std::memmove(target + length, after, restLength + 1);
        std::memcpy(target, localValue, static_cast<uint64_t>(length));
        textEnd = textEnd - referenceLength + static_cast<uint64_t>(length);
        scan = target + length;  // a value is not expanded again
    }
}

void XQBOOT::AppendExpandedText(XQSTRING* builder, const char* text, const char* open, const char* close,
                                int64_t maxLength) {
    if (builder == nullptr || text == nullptr) return;
    uint64_t length = maxLength < 0 ? std::strlen(text) : strnlen(text, static_cast<uint64_t>(maxLength));
    const char* end = text + length;
    if (open == nullptr || close == nullptr || open[0] == 0 || close[0] == 0) {
        builder->Append8(text, static_cast<int32_t>(length));
        return;
    }
    uint64_t openLength = std::strlen(open);
    uint64_t closeLength = std::strlen(close);
    const char* pending = text;  // start of text not yet appended
    const char* scan = text;
    char value[1024];
    while (scan < end) {
        const char* opening = FindText(scan, end, open, openLength);
        if (opening == nullptr) break;
        const char* closing = FindText(opening + openLength, end, close, closeLength);
        if (closing == nullptr) break;
        const char* nameBegin = opening + openLength;
        const char* nameEnd = closing;
        Trim(&nameBegin, &nameEnd);
        const char* after = closing + closeLength;
        int64_t valueLength = Lookup(nameBegin, nameEnd, value, sizeof value, 1023);
        if (valueLength < 0) {
            scan = after;  // kept literally
            continue;
        }
        builder->Append8(pending, static_cast<int32_t>(opening - pending));
        builder->Append8(value, static_cast<int32_t>(valueLength));
        pending = scan = after;
    }
    builder->Append8(pending, static_cast<int32_t>(end - pending));
}
