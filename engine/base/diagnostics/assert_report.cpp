#include "engine/base/diagnostics/assert_report.h"

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/boot/boot.h"
#include "engine/base/diagnostics/assert_locator_cache.h"
#include "engine/base/diagnostics/handler_config.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/diagnostics/stack_trace.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/net/network_address.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/support/text_sink.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/system.h"
#include "engine/base/threads/thread.h"

namespace {

using PLUGINS = XQINTRUSIVE_LIST<XQDEBUGMESSAGE_XQASSERT_PLUGIN, &XQDEBUGMESSAGE_XQASSERT_PLUGIN::previous,
                                 &XQDEBUGMESSAGE_XQASSERT_PLUGIN::next>;

constexpr uint32_t kFileTag = XQHash_Const8("xqdebugmessage_global_xqassert");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
// The build's identity when the system record carries none.
constexpr const char* kBuildIdentity = "{5C1E7A62-0D3B-4F8A-9E21-6B4D7C0F3A95}";
constexpr const char* kProjectSegment = "fullcourt";

std::atomic<const char*> g_viewHost{nullptr};

const XQASSERT_REPORT_FORM kDebugMessageForm = {
    1, 0, 1, "xqdebugmessage_global_xqassert", "XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION::Log", 352};

void WriteBigEndian32(uint8_t* out, uint32_t value) {
    out[0] = static_cast<uint8_t>(value >> 24);
    out[1] = static_cast<uint8_t>(value >> 16);
    out[2] = static_cast<uint8_t>(value >> 8);
    out[3] = static_cast<uint8_t>(value);
}

// Plug-in list head, shared through the object directory.
XQDEBUGMESSAGE_XQASSERT_PLUGIN* PluginList() {
    static std::atomic<XQDEBUGMESSAGE_XQASSERT_PLUGIN*> s_head{nullptr};
    XQDEBUGMESSAGE_XQASSERT_PLUGIN* head = s_head.load();
    if (head != nullptr) return head;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    head = static_cast<XQDEBUGMESSAGE_XQASSERT_PLUGIN*>(boot->Find(XQASSERT_PLUGIN_LIST_KEY, nullptr));
    if (head == nullptr) {
        void* memory = XQHeap_AllocateDefault(sizeof(XQDEBUGMESSAGE_XQASSERT_PLUGIN), kFileTag, __LINE__, 16, 1);
        if (memory == nullptr) return nullptr;
        XQDEBUGMESSAGE_XQASSERT_PLUGIN* created = new (memory) XQDEBUGMESSAGE_XQASSERT_PLUGIN();
        head = static_cast<XQDEBUGMESSAGE_XQASSERT_PLUGIN*>(boot->Register(XQASSERT_PLUGIN_LIST_KEY, created));
    }
    s_head.store(head);
    return head;
}

XQCRITICAL_SECTION* PluginLock() {
    static XQCRITICAL_SECTION* s_lock = [] {
        static XQCRITICAL_SECTION lock;
        return XQCriticalSection_Init(&lock, 1);
    }();
    return s_lock;
}

// Appends code points to the template, doubling every percent sign.
void AppendTemplate(XQSTRING* out, const char32_t* text, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (text[i] == U'%') out->Append8("%", 1);
        out->AppendChar(text[i]);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Plug-ins

void XQDEBUGMESSAGE_XQASSERT_PLUGIN::AddToReport(XQJSON_WRITER*) {}

void XQDEBUGMESSAGE_XQASSERT_PLUGIN::Register() {
    XQDEBUGMESSAGE_XQASSERT_PLUGIN* head = PluginList();
    if (head == nullptr || head == this || next != this) return;
    XQCRITICAL_SECTION_SCOPE scope(PluginLock());
    PLUGINS::PushBack(head, this);
}

void XQDEBUGMESSAGE_XQASSERT_PLUGIN::Unregister() {
    if (next == this) return;
    XQCRITICAL_SECTION_SCOPE scope(PluginLock());
    PLUGINS::Unlink(this);
}

// ---------------------------------------------------------------------------------------------
// Report writers

void XQDebugMessage_MakeApplicationName(char* out, uint32_t size, const char* buildName) {
    if (out == nullptr || size == 0) return;
    size_t length = buildName != nullptr ? strnlen(buildName, size - 1) : 0;
    if (length != 0) std::memcpy(out, buildName, length);
    out[length] = 0;
    for (int cut = 0; cut < 2; ++cut) {
        char* underscore = std::strrchr(out, '_');
        if (underscore != nullptr && underscore != out) *underscore = 0;
    }
}

uint32_t XQDebugMessage_GetBuildId() {
    XQSYSTEM* system = XQSystem();
    const char* identity =
        system != nullptr && system->BuildGuid != nullptr && system->BuildGuid[0] ? system->BuildGuid : kBuildIdentity;
    return XQHash_String8(identity);
}

void XQDebugMessage_SetReportViewHost(const char* host) { g_viewHost.store(host); }

void XQDebugMessage_WriteMessageAndArguments(XQJSON_WRITER* writer, const char16_t* message,
                                             XQFORMAT_ARGUMENT_LIST* arguments, int32_t maxLength,
                                             int32_t maxArguments) {
    XQHEAPINTERFACE* heap = XQDebugMessage_Preinit_GetHeap();
    XQSTRING templateText(heap, 0, 1, true, kFileTag, __LINE__);
    XQSTRING piece(heap, 0, 4, true, kFileTag, __LINE__);
    const int32_t argumentCount = arguments != nullptr && arguments->count > 0 ? arguments->count : 0;
    uint8_t marks[256] = {};
    int32_t written = 0;
    int32_t placeholders = 0;
    bool arrayOpen = false;
    auto openArray = [&] {
        if (!arrayOpen) {
            writer->BeginArray("ARGUMENTS");
            arrayOpen = true;
        }
    };
    XQFORMAT_ARGUMENT_LIST* slot = arguments;
    const char16_t* text = message != nullptr ? message : u"";
    for (int32_t i = 0; text[i] != 0;) {
        char16_t c = text[i];
        if (c == u'\\') {
            char16_t following = text[i + 1];
            if (following == u'\\' || following == u'{' || following == u'}') {
                templateText.Append16(&following, 1);
                i += 2;
            } else if (following == 0) {
                templateText.Append16(&c, 1);
                i += 1;
            } else {
                templateText.Append16(text + i, 2);
                i += 2;
            }
            continue;
        }
        if (c == u'%') {
            templateText.Append8("%%", 2);
            ++i;
            continue;
        }
        if (c != u'{') {
            templateText.Append16(&c, 1);
            ++i;
            continue;
        }
        // A placeholder runs to its matching brace; one nested level and escapes are skipped.
        int32_t depth = 0, end = -1;
        for (int32_t k = i + 1; text[k] != 0; ++k) {
            if (text[k] == u'\\' && text[k + 1] != 0) {
                ++k;
            } else if (text[k] == u'{') {
                if (++depth > 1) break;
            } else if (text[k] == u'}') {
                if (depth == 0) {
                    end = k;
                    break;
                }
                --depth;
            }
        }
        if (end < 0) {
            // No matching brace: the rest is copied as it stands.
            for (; text[i] != 0; ++i) {
                if (text[i] == u'%') templateText.Append8("%", 1);
                templateText.Append16(text + i, 1);
            }
            break;
        }
        piece.Clear();
        uint8_t used[256] = {};
        XQString_FormatVar(&piece, text + i, &slot, end - i + 1, argumentCount <= 256 ? used : nullptr);
        for (int32_t k = 0; k < argumentCount && k < 256; ++k) marks[k] |= used[k];
        const char32_t* formatted = piece.GetText32();
        int32_t length = piece.GetLength();
        ++placeholders;
        if (placeholders <= maxArguments && formatted != nullptr) {
            templateText.Append8("%s", 2);
            openArray();
            int32_t kept = length > maxLength ? maxLength : length;
            writer->WriteString32N(nullptr, formatted, static_cast<uint64_t>(kept));
            if (length > maxLength) AppendTemplate(&templateText, formatted + maxLength, length - maxLength);
            ++written;
        } else if (formatted != nullptr) {
            AppendTemplate(&templateText, formatted, length);
        }
        i = end + 1;
    }
    // Arguments no placeholder used, by their own handlers.
    for (int32_t k = 0; k < argumentCount && written < maxArguments; ++k) {
        if (k < 256 && marks[k]) continue;
        const XQFORMAT_ARGUMENT& argument = arguments->Entries()[k];
        if (argument.handler == nullptr || argument.value == nullptr) continue;
        piece.Clear();
        argument.handler(&piece, argument.value, nullptr);
        const char32_t* formatted = piece.GetText32();
        if (formatted == nullptr) continue;
        int32_t length = piece.GetLength();
        openArray();
        writer->WriteString32N(nullptr, formatted, static_cast<uint64_t>(length > maxLength ? maxLength : length));
        ++written;
    }
    if (arrayOpen) writer->End();
    writer->WriteString("MESSAGE", templateText.GetLength() != 0 ? templateText.GetText8() : "");
}

void XQDebugMessage_WriteReportRecord(XQASSERT_LOG_FUNCTION*, XQJSON_WRITER* writer, int translated, uint32_t skip,
                                      int isWarning, int entryIsWarning, uint64_t messageId, uint64_t tick,
                                      uint32_t buildId, const char* channel, const char* subchannel,
                                      const char* functionName, const char* path, const char* fileName, int line,
                                      const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments,
                                      const char* applicationName) {
    XQAssert_WriteReportRecord(&kDebugMessageForm, writer, translated, skip, isWarning, entryIsWarning, messageId, tick,
                               buildId, channel, subchannel, functionName, path, fileName, line, message, arguments,
                               applicationName);
}

void XQAssert_WriteReportRecord(const XQASSERT_REPORT_FORM* form, XQJSON_WRITER* writer, int translated, uint32_t skip,
                                int isWarning, int entryIsWarning, uint64_t messageId, uint64_t tick, uint32_t buildId,
                                const char* channel, const char* subchannel, const char* functionName, const char* path,
                                const char*, int line, const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments,
                                const char* applicationName) {
    XQSYSTEM* system = XQSystem();
    writer->WriteUInt32("VERSION", 4);
    writer->WriteString("APPNAME", applicationName != nullptr ? applicationName : "");
    writer->BeginObject("LOCATOR");
    writer->WriteString("FILE", path != nullptr ? path : "");
    writer->WriteString("FUNCTION", functionName != nullptr ? functionName : "");
    writer->WriteUInt32("LINE", static_cast<uint32_t>(line));
    writer->End();
    writer->WriteUInt64("UNIQUE_ID", messageId);
    writer->WriteUInt32("BUILD_ID", buildId);
    writer->WriteUInt64("GUID", tick);
    XQDATE now = 0;
    if (system != nullptr) system->GetCurrentTime(&now);
    writer->WriteUInt64("TIMESTAMP", static_cast<uint64_t>(now));
    writer->WriteString("CHANNEL", channel != nullptr ? channel : "");
    writer->WriteString("SUBCHANNEL", subchannel != nullptr ? subchannel : "");
    writer->WriteBool("LOG_ENABLED", XQLog_IsEnabled() != 0);
    {
        XQSTRING formatted(XQDebugMessage_Preinit_GetHeap(), 0, 1, true, kFileTag, __LINE__);
        if (arguments != nullptr) arguments->cursor = 0;
        XQString_Format(&formatted, message != nullptr ? message : u"", &arguments);
        writer->WriteString("FORMATTED_MESSAGE", formatted.GetLength() != 0 ? formatted.GetText8() : "");
    }
    XQDebugMessage_WriteMessageAndArguments(writer, message, arguments, 255, 16);
    if (translated) {
        XQSTACKTRACE_FRAME* frames = static_cast<XQSTACKTRACE_FRAME*>(XQHeap_Allocate(
            XQDebugMessage_Preinit_GetHeap(), sizeof(XQSTACKTRACE_FRAME) * 64, 16, 0, kFileTag, __LINE__, 0));
        uint32_t count = 0;
        if (frames != nullptr)
            XQStackTrace_CaptureAndTranslate(frames, &count, 64, XQDebugMessage_Preinit_GetHeap(), nullptr, 1, skip);
        XQStackTrace_WriteTranslated(writer, frames, count);
        XQHeap_Free(frames);
    } else {
        uint64_t addresses[64];
        uint32_t count = 0;
        XQStackTrace_Capture(addresses, &count, 64, 1, skip);
        XQStackTrace_WriteCallstack(writer, addresses, count);
    }
    if (form->writeBinPath)
        writer->WriteString("BIN_PATH", system != nullptr && system->ProgramPath != nullptr ? system->ProgramPath : "");
    writer->WriteBool("AGGREGATE", form->aggregateIsWarning && isWarning != 0);
    writer->WriteBool("IS_WARNING", entryIsWarning != 0);
    XQDEBUGMESSAGE_XQASSERT_PLUGIN* head = form->withPlugins ? PluginList() : nullptr;
    if (head != nullptr) {
        XQCRITICAL_SECTION_SCOPE scope(PluginLock());
        for (XQDEBUGMESSAGE_XQASSERT_PLUGIN* p = head->next; p != head; p = p->next) p->AddToReport(writer);
    }
}

// ---------------------------------------------------------------------------------------------
// Log function

XQASSERT_REPORT_LOG_FUNCTION::XQASSERT_REPORT_LOG_FUNCTION(const char* section, const XQASSERT_REPORT_FORM* form)
    : section_(section), form_(form), configHandler_(section, this, [](void* owner, uint32_t* result) {
          return static_cast<XQASSERT_REPORT_LOG_FUNCTION*>(owner)->OnConfigChanged(result);
      }) {
    update_.owner = this;
}

XQASSERT_REPORT_LOG_FUNCTION::~XQASSERT_REPORT_LOG_FUNCTION() {
    Unlink();
    XQUpdateList_Remove(XQUpdateList_GetHandle(), &update_);
}

void XQASSERT_REPORT_LOG_FUNCTION::Start(int32_t updatePriority) {
    XQUpdateList_Add(XQUpdateList_GetHandle(), &update_, updatePriority);
    RegisterDefaults();
    uint32_t result = 0;
    OnConfigChanged(&result);
}

void XQASSERT_REPORT_LOG_FUNCTION::RegisterDefaults() {
    XQDiagnostics_StoreHandlerDefaults(section_, DEFAULT_CONFIG);
    XQSYSTEM* system = XQSystem();
    XQDebugMessage_MakeApplicationName(applicationName_, sizeof applicationName_,
                                       system != nullptr ? system->ExecutableName : nullptr);
    XQASSERT_LOCATOR_CACHE::Create();
}

void XQASSERT_REPORT_LOG_FUNCTION::ApplyRegistration(int32_t registered) {
    if (registered && !IsLinked()) XQASSERT_DISPATCHER::Get()->AddLogFunction(this, 0);
    if (!registered && IsLinked()) Unlink();
    registered_ = registered ? 1 : 0;
}

uint32_t* XQASSERT_REPORT_LOG_FUNCTION::OnConfigChanged(uint32_t* result) {
    ApplyRegistration(XQDiagnostics_ReadRegisterHandler(section_, 1));
    *result = kSuccess;
    return result;
}

void XQASSERT_REPORT_LOG_FUNCTION::Log(int isWarning, int entryIsWarning, uint64_t messageId, const char* channel,
                                       const char* subchannel, const char* function, const char* path,
                                       const char* fileName, int line, const char16_t* message,
                                       XQFORMAT_ARGUMENT_LIST* arguments) {
    if (!registered_ || (isWarning && channel != nullptr && std::strcmp(channel, "WARNING") == 0)) {
        if (XQLog_IsEnabled()) XQLog_PrintWrapped(path, function, line, "WARNING", message, &arguments);
        return;
    }
    const uint64_t tick = static_cast<uint64_t>(XQTime_GetTicks());
    const uint32_t buildId = XQDebugMessage_GetBuildId();
    XQTEXT_BUFFER report(XQDebugMessage_Preinit_GetHeap());
    {
        XQJSON_WRITER writer(XQDebugMessage_Preinit_GetHeap(), &report);
        writer.SetItemsPerLine(32);
        writer.BeginObject(nullptr);
        XQAssert_WriteReportRecord(form_, &writer, 0, 2, isWarning, entryIsWarning, messageId, tick, buildId, channel,
                                   subchannel, function, path, fileName, line, message, arguments, applicationName_);
        if (!writer.HasError()) writer.End();
    }
    const char* text = report.Text();
    uint64_t length = report.Length();
    if (text != nullptr) Deliver(text, length, fileName, function, line);
    if (XQLog_IsEnabled()) {
        const char* host = g_viewHost.load();
        if (host == nullptr) host = "http://127.0.0.1";
        uint32_t environment = XQASSERT_ENVIRONMENT_DEFAULT;
        if (XQFEATURECODES* codes = XQFEATURECODES::GetInstance())
            codes->GetStringCrc(&environment, XQASSERT_ENVIRONMENT_FEATURE, XQASSERT_ENVIRONMENT_DEFAULT);
        XQSTRING view(XQDebugMessage_Preinit_GetHeap(), 0, 2, true, kFileTag, __LINE__);
        view.Append8("You can view this report at ", -1);
        view.Append8(host, -1);
        view.Append8("/{0}/", -1);
        view.Append8(kProjectSegment, -1);
        view.Append8("/xqreport/reportguidview/?buildid={1}&uniqueid={2}&environment={3}", -1);
        XQFORMAT_ARGUMENTS<4> args{XQFORMAT_ARGUMENT{&environment, XQFormat_NameHash}, XQFormatArg(buildId),
                                   XQFormatArg(messageId), XQFORMAT_ARGUMENT{&environment, XQFormat_NameHash}};
        XQLog_Print(form_->viewFile, form_->viewFunction, form_->viewLine, "XQASSERT_DISPLAY", view.GetText16(),
                    args.List());
        // The report goes into the log as it stands: its braces are no placeholders.
        XQSTRING line8(XQDebugMessage_Preinit_GetHeap(), 0, 1, true, kFileTag, __LINE__);
        XQLog_BeginLine(&line8, "XQASSERT", fileName, function, line);
        if (line8.GetLength() != 0 && text != nullptr) {
            line8.Append8(text, static_cast<int32_t>(length));
            line8.Append8("\n", 1);
            XQLog_EndLine(&line8);
        }
    }
}

XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION::XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION()
    : XQASSERT_REPORT_LOG_FUNCTION(SECTION, &kDebugMessageForm), connection_("<function>") {
    XQCriticalSection_Init(&connectionLock_, 1);
}

XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION::~XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION() {
    Unlink();
    connection_.Close();
    XQCriticalSection_Destroy(&connectionLock_);
}

XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION* XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION::Get() {
    static XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION* s_function = [] {
        void* memory = XQHeap_AllocateDefault(sizeof(XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION), kFileTag, __LINE__, 16, 1);
        if (memory == nullptr) return static_cast<XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION*>(nullptr);
        XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION* created = new (memory) XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION();
        created->Start(-2);
        return created;
    }();
    return s_function;
}

void XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION::ApplyRegistration(int32_t registered) {
    const bool linking = registered && !IsLinked();
    XQASSERT_REPORT_LOG_FUNCTION::ApplyRegistration(registered);
    // The report and its log lines replace the start-up line on standard error.
    if (linking && IsLinked()) {
        if (XQASSERT_LOG_FUNCTION* standardError = XQAssert_GetStandardErrorLog()) standardError->Unlink();
    }
}

void XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION::Deliver(const char* text, uint64_t length, const char*, const char*, int) {
    XQCRITICAL_SECTION_SCOPE scope(&connectionLock_);
    if (!connection_.IsOpen()) {
        XQNETWORKADDRESS service{};
        uint32_t found = 0;
        XQDEBUGCLIENT::StartService(XQDEBUGCLIENT::Get(), &found, "XQAssertProcessor", &service);
        if (found != kSuccess) return;
        bool connected = false;
        for (int attempt = 0; attempt < 10 && !connected; ++attempt) {
            connected = connection_.Connect(nullptr, &service, 5.0f) == XQSOCKET_SUCCESS;
            if (!connected) XQThread_SleepMicroseconds(10000);
        }
        if (!connected) return;
    }
    uint8_t size[4];
    WriteBigEndian32(size, static_cast<uint32_t>(length));
    if (connection_.SendAll(size, 4, 5.0f) == XQSOCKET_SUCCESS &&
        connection_.SendAll(text, length, 5.0f) == XQSOCKET_SUCCESS) {
        uint8_t answer = 0;
        connection_.ReceiveAll(&answer, 1, 5.0f);
    }
    connection_.Close();
}

// ---------------------------------------------------------------------------------------------
// Debug client

namespace {

std::atomic<int32_t> g_serverKnown{0};
XQNETWORKADDRESS g_server{};
XQNETWORKADDRESS g_serverOverride{};
std::atomic<int32_t> g_overrideSet{0};

XQCRITICAL_SECTION* ServerLock() {
    static XQCRITICAL_SECTION* s_lock = [] {
        static XQCRITICAL_SECTION lock;
        return XQCriticalSection_Init(&lock, 1);
    }();
    return s_lock;
}

XQNETWORKADDRESS ServerAddress() {
    XQCRITICAL_SECTION_SCOPE scope(ServerLock());
    if (!g_serverKnown.load()) {
        XQNETWORKADDRESS address{};
        if (g_overrideSet.load()) {
            address = g_serverOverride;
        } else if (XQFEATURECODES* codes = XQFEATURECODES::GetInstance()) {
            XQNETWORKADDRESS none{};
            codes->GetNetworkAddress(&address, XQDEBUGCLIENT_SERVER_FEATURE, &none);
        }
        if (address.address == 0) XQNetworkAddress_Parse(&address, "127.0.0.1");
        if (address.port == 0) address.port = XQDEBUGCLIENT_DEFAULT_PORT;
        g_server = address;
        g_serverKnown.store(1);
    }
    return g_server;
}

}  // namespace

void XQDEBUGCLIENT::SetServerAddress(const XQNETWORKADDRESS* address) {
    XQCRITICAL_SECTION_SCOPE scope(ServerLock());
    if (address != nullptr) g_serverOverride = *address;
    g_overrideSet.store(address != nullptr ? 1 : 0);
    g_serverKnown.store(0);
}

XQDEBUGCLIENT* XQDEBUGCLIENT::Get() {
    static XQDEBUGCLIENT s_client;
    XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION::Get();
    return &s_client;
}

uint32_t XQDEBUGCLIENT::StartService(XQDEBUGCLIENT* client, uint32_t* result, const char* service,
                                     XQNETWORKADDRESS* address) {
    uint32_t answer = XQDEBUGCLIENT_NULL;
    XQSYSTEM* system = XQSystem();
    if (client == nullptr || service == nullptr || address == nullptr || system == nullptr) {
        if (result != nullptr) *result = answer;
        return answer;
    }
    if (system->OperatingEnvironment != XQSYSTEM_ENVIRONMENT_DEVELOPMENT) {
        if (result != nullptr) *result = XQDEBUGCLIENT_WRONG_RUN_MODE;
        return XQDEBUGCLIENT_WRONG_RUN_MODE;
    }
    const char* texts[4] = {system->PlatformName != nullptr ? system->PlatformName : "",
                            system->ExecutableName != nullptr ? system->ExecutableName : "",
                            system->HostName != nullptr ? system->HostName : "", service};
    uint64_t total = 20;
    uint32_t lengths[4];
    for (int i = 0; i < 4; ++i) {
        lengths[i] = static_cast<uint32_t>(std::strlen(texts[i]) + 1);
        total += lengths[i];
    }
    uint8_t* request =
        static_cast<uint8_t*>(XQHeap_Allocate(XQDebugMessage_Preinit_GetHeap(), total, 16, 0, kFileTag, __LINE__, 0));
    if (request == nullptr) {
        if (result != nullptr) *result = XQHash_Const8("OUT_OF_MEMORY");
        return XQHash_Const8("OUT_OF_MEMORY");
    }
    WriteBigEndian32(request, XQDEBUGCLIENT_REQUEST_CODE);
    uint64_t at = 20;
    for (int i = 0; i < 4; ++i) {
        WriteBigEndian32(request + 4 + 4 * i, lengths[i]);
        std::memcpy(request + at, texts[i], lengths[i]);
        at += lengths[i];
    }
    XQNETWORKADDRESS server = ServerAddress();
    if (XQLog_IsEnabled()) {
        char serverText[32];
        XQNetAddress_Format(&server, serverText, sizeof serverText, 1, 0);
        const char* serverName = serverText;
        XQFORMAT_ARGUMENTS<2> args{XQFormatArg(service), XQFormatArg(serverName)};
        XQLog_Print("xqdebugclient", "XQDEBUGCLIENT::StartService", 143, "STARTUP",
                    u"Connecting to XQDebugServer/{0} at {1}", args.List());
    }
    XQSOCKET socket("XQDEBUGCLIENT::StartService");
    uint8_t reply[8];
    WriteBigEndian32(reply, XQDEBUGCLIENT_FAILED);
    answer = socket.Connect(nullptr, &server, 10.0f);
    if (answer == XQSOCKET_SUCCESS) answer = socket.SendAll(request, total, XQSOCKET_WAIT_FOREVER);
    if (answer == XQSOCKET_SUCCESS) answer = socket.ReceiveAll(reply, 8, 15.0f);
    if (answer == XQSOCKET_SUCCESS) {
        answer = (static_cast<uint32_t>(reply[0]) << 24) | (static_cast<uint32_t>(reply[1]) << 16) |
                 (static_cast<uint32_t>(reply[2]) << 8) | reply[3];
        *address = server;
        address->port = static_cast<uint16_t>((reply[4] << 8) | reply[5]);
    }
    socket.Close();
    XQHeap_Free(request);
    if (result != nullptr) *result = answer;
    return answer;
}
