#pragma once
// Assert and warning entry points of the engine. Every module reports failed checks through
// these; the dispatcher behind them (assert_dispatcher.h) runs the registered handlers, which
// decide where the report goes. With no handler registered nothing is written and 0 is returned.

struct XQFORMAT_ARGUMENT_LIST;

// Reports a failed check. `message` is 16-bit text with {0}-style placeholders, or null; the one
// variadic argument is an XQFORMAT_ARGUMENT_LIST* (or null). Returns 1 when the caller should
// break into an attached debugger, else 0.
int XQDebugMessage_Assert(const char* condition, const char* channel, const char* subchannel, const char* function,
                          const char* path, int line, const char16_t* message, ...);
// The same for a non-fatal warning.
int XQDebugMessage_Warning(const char* condition, const char* channel, const char* subchannel, const char* function,
                           const char* path, int line, const char16_t* message, ...);
// The same with channel and subchannel "ASSERT".
int XQDebugMessage_AssertNoChannel(const char* condition, const char* function, const char* path, int line,
                                   const char16_t* message, ...);
// A warning with condition "false" and channel and subchannel "WARNING".
int XQDebugMessage_WarningNoChannel(const char* function, const char* path, int line, const char16_t* message, ...);
