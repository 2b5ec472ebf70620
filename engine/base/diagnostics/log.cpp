#include "engine/base/diagnostics/log.h"

#include <atomic>
#include <cstring>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/message_manager.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/system.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xqdebugmessage_log");
constexpr const char16_t* kHeader = u"xxxxxxxxxxxxxxxx@@{0:yyyy-MM-dd HH:mm:ss.fff}@@{1}@@{2}@@{3}@@{4}@@{5}@@{6}@@";
constexpr int32_t kPlaceholder = 16;

std::atomic<int32_t> g_loggingFlag{1};
std::atomic<const char*> g_gameModeName{nullptr};

int32_t HexDigits(uint64_t value) {
    int32_t digits = 1;
    while (value >= 16) {
        value >>= 4;
        ++digits;
    }
    return digits;
}

}  // namespace

int32_t XQLog_IsEnabled() { return g_loggingFlag.load(std::memory_order_relaxed); }
void XQLog_SetEnabled(int32_t enabled) { g_loggingFlag.store(enabled, std::memory_order_relaxed); }
void XQLog_ReloadLoggingFlag() {
    // Feature code 0x6157C6DA carries the flag; until the feature-code registry is part of the
    // engine its registered default (on) applies.
    XQLog_SetEnabled(1);
}

void XQDebugMessage_SetGameModeName(const char* name) { g_gameModeName.store(name); }
const char* XQDebugMessage_GetGameModeName() {
    const char* name = g_gameModeName.load();
    return name != nullptr ? name : "NONE";
}

void XQLog_BeginLine(XQSTRING* builder, const char* channel, const char* fileName, const char* function, int line) {
    builder->Grow(0);
    builder->SetCharSize(1);
    if (!XQLog_IsEnabled()) return;
    XQDEBUGMESSAGE_GLOBAL* manager = XQDEBUGMESSAGE_GLOBAL::Get();
    if (manager == nullptr || manager->GetHeap() == nullptr) return;
    const char* channelText = channel != nullptr ? channel : "";
    if (!manager->IsChannelEnabled(XQHash_String8(channelText))) return;
    builder->Reserve(manager->GetHeap(), 512);
    XQDATE now = 0;
    if (manager->GetSystem() != nullptr) manager->GetSystem()->GetCurrentTime(&now);
    const char* executable = manager->GetExecutableName();
    const char* platform = manager->GetPlatformName();
    const char* file = fileName != nullptr ? fileName : "";
    const char* functionText = function != nullptr ? function : "";
    int32_t lineNumber = line;
    XQFORMAT_ARGUMENTS<7> args{XQFORMAT_ARGUMENT{&now, XQFormat_Date},
                               XQFormatArg(executable),
                               XQFormatArg(platform),
                               XQFormatArg(file),
                               XQFormatArg(functionText),
                               XQFormatArg(lineNumber),
                               XQFormatArg(channelText)};
    XQString_FormatArgs(builder, kHeader, args.List());
}

bool XQLog_CompleteLength(XQSTRING* builder) {
    if (builder->GetLength() < XQLOG_MINIMUM_LINE) return false;
    if (builder->GetLastChar() != '\n') builder->Append8("\n", 1);
    const uint64_t n = static_cast<uint64_t>(builder->GetLength());
    int32_t d = 0;
    for (;;) {
        int32_t grown = HexDigits(n - kPlaceholder + static_cast<uint64_t>(d));
        if (grown == d) break;
        d = grown;
    }
    if (d < kPlaceholder) builder->Remove(0, kPlaceholder - d);
    uint64_t length = n - kPlaceholder + static_cast<uint64_t>(d);
    char* text = builder->GetText8();
    for (int32_t i = d - 1; i >= 0; --i) {
        text[i] = "0123456789ABCDEF"[length & 15];
        length >>= 4;
    }
    return true;
}

void XQLog_EndLine(XQSTRING* builder) {
    if (!XQLog_IsEnabled()) return;
    if (builder->GetHeap() == nullptr || !builder->IsOwned()) return;
    if (!XQLog_CompleteLength(builder)) return;
    XQDEBUGMESSAGE_GLOBAL* manager = XQDEBUGMESSAGE_GLOBAL::Get();
    if (manager == nullptr) return;
    uint64_t length = static_cast<uint64_t>(builder->GetLength());
    char* text = static_cast<char*>(builder->Detach(false, kFileTag, __LINE__));
    if (text == nullptr) return;
    uint32_t result = 0;
    manager->QueueLine(&result, text, length);
}

uint32_t XQLog_PrintWrapped(const char* fileName, const char* function, int line, const char* channel,
                            const char16_t* message, XQFORMAT_ARGUMENT_LIST* const* arguments) {
    XQDEBUGMESSAGE_GLOBAL* manager = XQDEBUGMESSAGE_GLOBAL::Get();
    if (manager == nullptr) return 0;
    if (!manager->IsChannelEnabled(XQHash_String8(channel != nullptr ? channel : ""))) return 0;
    XQSTRING builder(manager->GetHeap(), 0, 1, true, kFileTag, __LINE__);
    XQLog_BeginLine(&builder, channel, fileName, function, line);
    if (builder.GetLength() != 0) {
        if (arguments != nullptr && *arguments != nullptr) (*arguments)->cursor = 0;
        XQString_Format(&builder, message != nullptr ? message : u"", arguments);
        XQLog_EndLine(&builder);
    }
    return 1;
}

uint32_t XQLog_Print(const char* fileName, const char* function, int line, const char* channel, const char16_t* message,
                     XQFORMAT_ARGUMENT_LIST* arguments) {
    return XQLog_PrintWrapped(fileName, function, line, channel, message, &arguments);
}

void XQLog_Flush() { XQDebugMessage_Flush(); }
