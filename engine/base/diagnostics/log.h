#pragma once
// The channel log. A log statement names a channel, the source file name, the function, the line
// and a 16-bit message with numbered placeholders; when logging is on and the channel is enabled
// it becomes one 8-bit line
//
//   <length>@@<yyyy-MM-dd HH:mm:ss.fff>@@<executable>@@<platform>@@<file>@@<function>@@<line>@@<channel>@@<message>\n
//
// whose first field is the whole line's length in upper-case hexadecimal, so that a stream of
// lines can be cut without scanning for line ends. Lines go to the message manager's queue
// (message_manager.h) and are written, compressed and sent on its thread.

#include <cstdint>

class XQSTRING;
class XQSYSTEM;
struct XQFORMAT_ARGUMENT_LIST;
struct XQHEAPINTERFACE;

// Feature code of the logging switch (default on).
inline constexpr uint32_t XQLOG_LOGGING_FEATURE = 0x6157C6DAu;

// Shortest line XQLog_EndLine accepts (a header with empty fields).
inline constexpr int32_t XQLOG_MINIMUM_LINE = 53;

// Writes one line when the channel is enabled; 0 when it is disabled (nothing written), 1
// otherwise. The argument list may be null; its cursor is reset before formatting.
uint32_t XQLog_Print(const char* fileName, const char* function, int line, const char* channel, const char16_t* message,
                     XQFORMAT_ARGUMENT_LIST* arguments);
// The same for callers holding the argument list by its slot (the form the assert entries pass on).
uint32_t XQLog_PrintWrapped(const char* fileName, const char* function, int line, const char* channel,
                            const char16_t* message, XQFORMAT_ARGUMENT_LIST* const* arguments);
// Makes `builder` an empty 8-bit builder and, when the line is to be written, gives it the
// manager's heap and fills in the header; the caller appends the message.
void XQLog_BeginLine(XQSTRING* builder, const char* channel, const char* fileName, const char* function, int line);
// Completes the length field and queues the line; a builder left empty by XQLog_BeginLine (or
// any text shorter than a header) is ignored.
void XQLog_EndLine(XQSTRING* builder);
// Gives `builder` the heap (512 bytes reserved) and writes a line header with the current time
// of `system` and the given identity texts; for the logs that keep lines of their own.
void XQLog_WriteHeader(XQSTRING* builder, XQHEAPINTERFACE* heap, XQSYSTEM* system, const char* executable,
                       const char* platform, const char* channel, const char* fileName, const char* function, int line);
// Completes the length field (XQLog_CompleteLength) and takes the line out of the builder, which
// is left empty: a heap block of `*length` bytes for the caller to queue, or null when the
// builder holds no line of its own heap or the text is shorter than a header.
char* XQLog_TakeLine(XQSTRING* builder, uint64_t* length);
// Returns once every line queued so far has been written out by the manager's thread.
void XQLog_Flush();

// Completes the length field of a line held in `builder` (a newline is added when missing):
// the leading 16 placeholder characters become the final length in upper-case hexadecimal.
// False when the text is shorter than a header.
bool XQLog_CompleteLength(XQSTRING* builder);

// The process-wide logging flag (initially 1): while it is 0 no line is started or queued.
int32_t XQLog_IsEnabled();
void XQLog_SetEnabled(int32_t enabled);
// Reads the logging flag from its feature code.
void XQLog_ReloadLoggingFlag();

// The current game mode's name, which the game layer passes as the subchannel of its asserts and
// warnings. The game-mode framework sets it on every mode change; until then it is "NONE". The
// text is not copied: it must live until it is replaced.
void XQDebugMessage_SetGameModeName(const char* name);
const char* XQDebugMessage_GetGameModeName();
