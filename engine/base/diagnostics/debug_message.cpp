// Minimal dispatcher: writes each report as one line on standard error. Formatting of the
// message's placeholders and the handler lists come with the text and diagnostics modules.
#include "engine/base/diagnostics/debug_message.h"

#include <cstdio>

namespace {

void Report(const char* kind, const char* condition, const char* channel, const char* subchannel,
            const char* function, const char* path, int line, const char16_t* message) {
    char text[512];
    size_t n = 0;
    if (message != nullptr) {
        for (; message[n] != 0 && n < sizeof(text) - 1; ++n) text[n] = message[n] < 0x80 ? static_cast<char>(message[n]) : '?';
    }
    text[n] = 0;
    std::fprintf(stderr, "%s [%s/%s] %s(%d) %s: %s %s\n", kind, channel ? channel : "", subchannel ? subchannel : "",
                 path ? path : "", line, function ? function : "", condition ? condition : "", text);
}

}  // namespace

int XQDebugMessage_Assert(const char* condition, const char* channel, const char* subchannel, const char* function,
                          const char* path, int line, const char16_t* message, ...) {
    Report("ASSERT", condition, channel, subchannel, function, path, line, message);
    return 0;
}

int XQDebugMessage_Warning(const char* condition, const char* channel, const char* subchannel, const char* function,
                           const char* path, int line, const char16_t* message, ...) {
    Report("WARNING", condition, channel, subchannel, function, path, line, message);
    return 0;
}
