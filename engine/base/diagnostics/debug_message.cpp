// The assert and warning entry points: each hands its message to the process-wide dispatcher.
#include "engine/base/diagnostics/debug_message.h"

#include <cstdarg>

#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/diagnostics/assert_dispatcher.h"

namespace {

XQFORMAT_ARGUMENT_LIST* TakeArguments(va_list va) {
    XQFORMAT_ARGUMENT_LIST* list = va_arg(va, XQFORMAT_ARGUMENT_LIST*);
    if (list != nullptr) list->cursor = 0;
    return list;
}

}  // namespace

int XQDebugMessage_Assert(const char* condition, const char* channel, const char* subchannel, const char* function,
                          const char* path, int line, const char16_t* message, ...) {
    va_list va;
    va_start(va, message);
    XQFORMAT_ARGUMENT_LIST* list = TakeArguments(va);
    va_end(va);
    return XQASSERT_DISPATCHER::Get()->Process(0, condition, channel, subchannel, function, path, line, message, list);
}

int XQDebugMessage_AssertNoChannel(const char* condition, const char* function, const char* path, int line,
                                   const char16_t* message, ...) {
    va_list va;
    va_start(va, message);
    XQFORMAT_ARGUMENT_LIST* list = TakeArguments(va);
    va_end(va);
    return XQASSERT_DISPATCHER::Get()->Process(0, condition, "ASSERT", "ASSERT", function, path, line, message, list);
}

int XQDebugMessage_Warning(const char* condition, const char* channel, const char* subchannel, const char* function,
                           const char* path, int line, const char16_t* message, ...) {
    va_list va;
    va_start(va, message);
    XQFORMAT_ARGUMENT_LIST* list = TakeArguments(va);
    va_end(va);
    return XQASSERT_DISPATCHER::Get()->Process(1, condition, channel, subchannel, function, path, line, message, list);
}

int XQDebugMessage_WarningNoChannel(const char* function, const char* path, int line, const char16_t* message, ...) {
    va_list va;
    va_start(va, message);
    XQFORMAT_ARGUMENT_LIST* list = TakeArguments(va);
    va_end(va);
    return XQASSERT_DISPATCHER::Get()->Process(1, "false", "WARNING", "WARNING", function, path, line, message, list);
}
