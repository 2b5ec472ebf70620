#include "engine/base/diagnostics/report_message_assert.h"

#include <new>

#include "engine/base/diagnostics/log.h"
#include "engine/base/heap/heap.h"
#include "engine/base/reportmessage/report_message.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xqreportmessage_xqassert");

const XQASSERT_REPORT_FORM kReportMessageForm = {
    0, 1, 0, "xqreportmessage_xqassert", "XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION::Log", 261};

}  // namespace

XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION::XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION()
    : XQASSERT_REPORT_LOG_FUNCTION(SECTION, &kReportMessageForm) {}

XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION* XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION::Get() {
    static XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION* s_function = [] {
        void* memory = XQHeap_AllocateDefault(sizeof(XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION), kFileTag, __LINE__, 16, 1);
        if (memory == nullptr) return static_cast<XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION*>(nullptr);
        XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION* created = new (memory) XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION();
        created->Start(0);
        return created;
    }();
    return s_function;
}

void XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION::Deliver(const char* report, uint64_t length, const char* fileName,
                                                    const char* function, int line) {
    XQREPORTLOG_LINE reportLine;
    XQReportLog_BeginLine(&reportLine, fileName, function, line);
    if (reportLine.GetLength() == 0) return;
    reportLine.Append8(report, static_cast<int32_t>(length));
    reportLine.Append8("\n", 1);
    // The builder's destructor queues the line.
}

XQREPORTLOG_LINE::~XQREPORTLOG_LINE() { XQReportLog_EndLine(this); }

void XQReportMessage_WriteReportRecord(XQASSERT_LOG_FUNCTION*, XQJSON_WRITER* writer, int translated, uint32_t skip,
                                       int isWarning, int entryIsWarning, uint64_t messageId, uint64_t tick,
                                       uint32_t buildId, const char* channel, const char* subchannel,
                                       const char* functionName, const char* path, const char* fileName, int line,
                                       const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments,
                                       const char* applicationName) {
    XQAssert_WriteReportRecord(&kReportMessageForm, writer, translated, skip, isWarning, entryIsWarning, messageId,
                               tick, buildId, channel, subchannel, functionName, path, fileName, line, message,
                               arguments, applicationName);
}

void XQReportMessage_WriteMessageAndArguments(XQJSON_WRITER* writer, const char16_t* message,
                                              XQFORMAT_ARGUMENT_LIST* arguments, int32_t maxLength,
                                              int32_t maxArguments) {
    XQDebugMessage_WriteMessageAndArguments(writer, message, arguments, maxLength, maxArguments);
}

void XQReportLog_BeginLine(XQSTRING* builder, const char* fileName, const char* function, int line) {
    builder->Grow(0);
    builder->SetCharSize(1);
    XQREPORTMESSAGE_GLOBAL* sender = XQREPORTMESSAGE_GLOBAL::Get();
    if (sender == nullptr || sender->GetHeap() == nullptr) return;
    XQLog_WriteHeader(builder, sender->GetHeap(), sender->GetSystem(), sender->GetExecutableName(),
                      sender->GetPlatformName(), "XQASSERT", fileName, function, line);
}

void XQReportLog_EndLine(XQSTRING* builder) {
    uint64_t length = 0;
    char* text = XQLog_TakeLine(builder, &length);
    if (text == nullptr) return;
    XQREPORTMESSAGE_GLOBAL* sender = XQREPORTMESSAGE_GLOBAL::Get();
    if (sender == nullptr) {
        XQHeap_Free(text);
        return;
    }
    uint32_t result = 0;
    sender->Enqueue(&result, text, length);
}
