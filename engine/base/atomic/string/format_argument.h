#pragma once
// The argument list of every formatted message, log line and assert. The caller builds it (usually
// on its stack) and keeps ownership of it and of the values it points at; formatting functions take
// a pointer to it as their one variadic argument after the format, or null for no arguments.
//
//   int32_t count = 3;
//   XQFORMAT_ARGUMENTS<1> args{{&count, XQFormat_Int32}};
//   XQString_FormatToBuffer8(buffer, sizeof buffer, u"{0} players", args.List());

#include <cstdint>

class XQSTRING;

// Writes a value as text into `destination`. `format` points at the first non-blank unit after the
// placeholder's ':' (inside the placeholder, read up to its closing '}' or a 0 unit), or is null.
using XQFORMAT_TOSTRING_HANDLER = void(XQSTRING* destination, const void* value, const char16_t* format);

struct XQFORMAT_ARGUMENT {
    const void* value;
    XQFORMAT_TOSTRING_HANDLER* handler;
};

// Header of the list: the cursor (used by the printf-style formatter to take arguments in order,
// reset to 0 by every entry point), the count, then `count` entries right after the header.
struct XQFORMAT_ARGUMENT_LIST {
    int32_t cursor;
    int32_t count;

    XQFORMAT_ARGUMENT* Entries() {
        return reinterpret_cast<XQFORMAT_ARGUMENT*>(reinterpret_cast<char*>(this) + sizeof(*this));
    }
    const XQFORMAT_ARGUMENT* Entries() const {
        return reinterpret_cast<const XQFORMAT_ARGUMENT*>(reinterpret_cast<const char*>(this) + sizeof(*this));
    }
};

// A list with room for N entries, laid out as header then entries.
template <int N>
struct XQFORMAT_ARGUMENTS {
    XQFORMAT_ARGUMENT_LIST header;
    XQFORMAT_ARGUMENT entries[N];

    template <class... Args>
    XQFORMAT_ARGUMENTS(Args... arguments) : header{0, static_cast<int32_t>(sizeof...(Args))}, entries{arguments...} {
        static_assert(sizeof...(Args) <= N, "too many format arguments");
    }
    XQFORMAT_ARGUMENT_LIST* List() { return &header; }
};
static_assert(sizeof(XQFORMAT_ARGUMENT_LIST) == 8 && sizeof(XQFORMAT_ARGUMENT) == 16);
