#pragma once
// Assert and warning entry points of the engine. Every module reports failed checks through
// these; the dispatcher behind them decides where the report goes.

struct XQFORMAT_ARGUMENT_LIST;

// Reports a failed check. `message` is 16-bit text with {0}-style placeholders, or null; the one
// variadic argument is an XQFORMAT_ARGUMENT_LIST* (or null). Returns 1 when the caller should
// break into an attached debugger, else 0.
int XQDebugMessage_Assert(const char* condition, const char* channel, const char* subchannel, const char* function,
                          const char* path, int line, const char16_t* message, ...);
// The same for a non-fatal warning.
int XQDebugMessage_Warning(const char* condition, const char* channel, const char* subchannel, const char* function,
                           const char* path, int line, const char16_t* message, ...);
