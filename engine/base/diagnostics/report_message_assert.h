#pragma once
// XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION: the twin of the assert report function (assert_report.h)
// that contacts no service. It writes each report as one line on the report-message log
// (reportmessage/report_message.h), which compresses and sends it on its own worker. The report
// has no "BIN_PATH", its "AGGREGATE" is the current is-warning after the overrides, and the report
// plug-ins add nothing to it. The message manager creates it when the process's manager is made;
// it is linked into the dispatcher while its section "XQREPORTMESSAGE_XQASSERT" says so.
//
// Report lines have the channel log's header (log.h) with the report-message log's identity texts
// and the channel "XQASSERT"; neither the logging flag nor the channel filter holds them back.

#include <cstdint>

#include "engine/base/diagnostics/assert_report.h"
#include "engine/base/stream/string_builder.h"

class XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION : public XQASSERT_REPORT_LOG_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION");
    XQBASECLASS_TYPE_OPERATIONS(XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION, XQASSERT_REPORT_LOG_FUNCTION);
    static constexpr const char* SECTION = "XQREPORTMESSAGE_XQASSERT";

    // The process's function, created on first use (it registers its update and configuration).
    static XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION* Get();

    XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION();

protected:
    // Queues the report as one line on the report-message log.
    void Deliver(const char* report, uint64_t length, const char* fileName, const char* function, int line) override;
};

// A report line being built; its destructor ends the line (XQReportLog_EndLine), so the line is
// queued at the latest when the builder goes away.
class XQREPORTLOG_LINE : public XQSTRING {
public:
    XQREPORTLOG_LINE() = default;
    ~XQREPORTLOG_LINE() override;
};

// The report members of the report-message form, from "VERSION" to "IS_WARNING".
void XQReportMessage_WriteReportRecord(XQASSERT_LOG_FUNCTION* function, XQJSON_WRITER* writer, int translated,
                                       uint32_t skip, int isWarning, int entryIsWarning, uint64_t messageId,
                                       uint64_t tick, uint32_t buildId, const char* channel, const char* subchannel,
                                       const char* functionName, const char* path, const char* fileName, int line,
                                       const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments,
                                       const char* applicationName);
// "ARGUMENTS" and "MESSAGE" exactly as in the assert report.
void XQReportMessage_WriteMessageAndArguments(XQJSON_WRITER* writer, const char16_t* message,
                                              XQFORMAT_ARGUMENT_LIST* arguments, int32_t maxLength,
                                              int32_t maxArguments);

// Makes `builder` an empty 8-bit builder on the report-message log's heap and writes the header
// (channel "XQASSERT"); without that log or its heap the builder stays empty.
void XQReportLog_BeginLine(XQSTRING* builder, const char* fileName, const char* function, int line);
// Completes the length field and queues the line on the report-message log; a line shorter than
// a header (53 bytes) is ignored.
void XQReportLog_EndLine(XQSTRING* builder);
