#include "engine/base/diagnostics/log.h"

#include <atomic>
#include <cstring>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/message_manager.h"
#include "engine/base/featurecode/feature_codes.h"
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
    XQFEATURECODES* codes = XQFEATURECODES::GetInstance();
    if (codes != nullptr) XQLog_SetEnabled(codes->GetBool8(XQLOG_LOGGING_FEATURE, 0) != 0 ? 1 : 0);
}

namespace {

// The feature codes of the log: the logging switch, the channels to enable (default "*") and
// the channels to disable (default none), and the flush interval of the manager's thread.
class LOG_FLAG_CODE : public XQFEATURECODE_INSTANCE {
public:
    LOG_FLAG_CODE() : XQFEATURECODE_INSTANCE(XQLOG_LOGGING_FEATURE, true) {}
    void OnChange() override { XQLog_ReloadLoggingFlag(); }
};
class CHANNEL_CODE : public XQFEATURECODE_INSTANCE {
public:
    CHANNEL_CODE(uint32_t hash, uint32_t element) : XQFEATURECODE_INSTANCE(hash, XQFEATURECODE_CRC_LIST{}, element) {}
    void OnChange() override {
        XQDEBUGMESSAGE_GLOBAL* manager = XQDEBUGMESSAGE_GLOBAL::Get();
        if (manager != nullptr) manager->ReloadChannels();
    }
};
class FLUSH_INTERVAL_CODE : public XQFEATURECODE_INSTANCE {
public:
    FLUSH_INTERVAL_CODE() : XQFEATURECODE_INSTANCE(XQDEBUGMESSAGE_FLUSH_INTERVAL_FEATURE, 120.0f) {}
    void OnChange() override {
        XQDEBUGMESSAGE_GLOBAL* manager = XQDEBUGMESSAGE_GLOBAL::Get();
        if (manager != nullptr) manager->ReloadFlushInterval();
    }
};

LOG_FLAG_CODE g_logFlagCode;
CHANNEL_CODE g_enableChannelsCode(XQDEBUGMESSAGE_ENABLE_FEATURE, XQDEBUGMESSAGE_ALL_CHANNELS);
CHANNEL_CODE g_disableChannelsCode(XQDEBUGMESSAGE_DISABLE_FEATURE, 0);
FLUSH_INTERVAL_CODE g_flushIntervalCode;

}  // namespace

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
    XQLog_WriteHeader(builder, manager->GetHeap(), manager->GetSystem(), manager->GetExecutableName(),
                      manager->GetPlatformName(), channelText, fileName, function, line);
}

void XQLog_WriteHeader(XQSTRING* builder, XQHEAPINTERFACE* heap, XQSYSTEM* system, const char* executable,
                       const char* platform, const char* channel, const char* fileName, const char* function,
                       int line) {
    builder->Reserve(heap, 512);
    XQDATE now = 0;
    if (system != nullptr) system->GetCurrentTime(&now);
    const char* executableText = executable != nullptr ? executable : "";
    const char* platformText = platform != nullptr ? platform : "";
    const char* channelText = channel != nullptr ? channel : "";
    const char* file = fileName != nullptr ? fileName : "";
    const char* functionText = function != nullptr ? function : "";
    int32_t lineNumber = line;
    XQFORMAT_ARGUMENTS<7> args{XQFORMAT_ARGUMENT{&now, XQFormat_Date},
                               XQFormatArg(executableText),
                               XQFormatArg(platformText),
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

char* XQLog_TakeLine(XQSTRING* builder, uint64_t* length) {
    *length = 0;
    if (builder->GetHeap() == nullptr || !builder->IsOwned()) return nullptr;
    if (!XQLog_CompleteLength(builder)) return nullptr;
    const uint64_t size = static_cast<uint64_t>(builder->GetLength());
    char* text = static_cast<char*>(builder->Detach(false, kFileTag, __LINE__));
    if (text != nullptr) *length = size;
    return text;
}

void XQLog_EndLine(XQSTRING* builder) {
    if (!XQLog_IsEnabled()) return;
    XQDEBUGMESSAGE_GLOBAL* manager = XQDEBUGMESSAGE_GLOBAL::Get();
    if (manager == nullptr) return;
    uint64_t length = 0;
    char* text = XQLog_TakeLine(builder, &length);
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
