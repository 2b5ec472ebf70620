#include "engine/base/diagnostics/report_message_assert.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/assert_locator_cache.h"
#include "engine/base/diagnostics/assert_report_test_support.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/diagnostics/message_manager.h"
#include "engine/base/reportmessage/report_message.h"

namespace {

// Flips is-warning for the channels whose name begins "FLIP".
struct FlipOverride : XQASSERT_OVERRIDE_FUNCTION {
    int Override(int, uint64_t, const char* channel, const char*, const char*, const char*, const char*, int,
                 const char16_t*, XQFORMAT_ARGUMENT_LIST*) override {
        return channel != nullptr && std::string(channel).rfind("FLIP", 0) == 0 ? 1 : 0;
    }
};

// Lines of the channel log.
struct ChannelLog : XQDEBUGMESSAGE_LINE_OBSERVER {
    ChannelLog() { XQDEBUGMESSAGE_GLOBAL::Get()->AddLineObserver(this); }
    ~ChannelLog() override { Unlink(); }
    uint32_t* ObserveLine(uint32_t* result, const char* line, uint64_t length) override {
        std::lock_guard<std::mutex> hold(mutex);
        lines.emplace_back(line, length);
        *result = 0;
        return result;
    }
    size_t CountContaining(const std::string& needle) {
        XQLog_Flush();
        std::lock_guard<std::mutex> hold(mutex);
        size_t n = 0;
        for (const std::string& line : lines) n += line.find(needle) != std::string::npos ? 1 : 0;
        return n;
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

// Only the report-message function is linked for these tests; the locator cache, which lets an
// assert fire once, is taken out so that each case is reported.
struct OnlyTheTwin {
    OnlyTheTwin() {
        function = XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION::Get();
        function->ApplyRegistration(1);
        if (XQASSERT_LOCATOR_CACHE* cache = XQASSERT_LOCATOR_CACHE::Get()) cache->ApplyRegistration(0);
    }
    XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION* function;
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t at = 0;
    for (int i = 0; i < 8; ++i) {
        size_t end = line.find("@@", at);
        if (end == std::string::npos) break;
        fields.push_back(line.substr(at, end - at));
        at = end + 2;
    }
    fields.push_back(line.substr(at));
    return fields;
}

TEST(ReportMessageAssert, ReportLineCarriesTheCurrentAndTheEntryKind) {
    OnlyTheTwin twin;
    ASSERT_NE(twin.function, nullptr);
    FlipOverride flip;
    XQASSERT_DISPATCHER::Get()->AddOverrideFunction(&flip, 0);
    XQTEST_REPORT_LOG reportLog;
    const struct {
        bool warning;
        const char* channel;
        const char* aggregate;  // the current is-warning
        const char* isWarning;  // the entry's
    } cases[] = {
        {false, "ROSTER", "false", "false"},
        {true, "FLIP_TO_ASSERT", "false", "true"},  // a warning the override made an assert
        {false, "FLIP_TO_WARNING", "true", "false"},
    };
    int line = 500;
    for (const auto& c : cases) {
        ++line;
        if (c.warning)
            XQDebugMessage_Warning("kind", c.channel, "SUB", "ROSTER::Check", "/src/game/roster.cpp", line, u"case {0}",
                                   nullptr);
        else
            XQDebugMessage_Assert("kind", c.channel, "SUB", "ROSTER::Check", "/src/game/roster.cpp", line, u"case {0}",
                                  nullptr);
        std::vector<std::string> lines = reportLog.Take();
        ASSERT_EQ(lines.size(), 1u) << c.channel;
        const std::string& text = lines[0];
        std::vector<std::string> fields = Fields(text);
        ASSERT_EQ(fields.size(), 9u) << text;
        EXPECT_EQ(std::strtoull(fields[0].c_str(), nullptr, 16), text.size());
        XQREPORTMESSAGE_GLOBAL* sender = XQREPORTMESSAGE_GLOBAL::Get();
        EXPECT_EQ(fields[2], sender->GetExecutableName());
        EXPECT_EQ(fields[3], sender->GetPlatformName());
        EXPECT_EQ(fields[4], "roster.cpp");
        EXPECT_EQ(fields[5], "ROSTER::Check");
        EXPECT_EQ(fields[6], std::to_string(line));
        EXPECT_EQ(fields[7], "XQASSERT");
        const std::string& report = fields[8];
        ASSERT_GE(report.size(), 3u);
        EXPECT_EQ(report.front(), '{');
        EXPECT_EQ(report.substr(report.size() - 2), "}\n");
        EXPECT_EQ(XQTest_JsonMember(report, "AGGREGATE"), c.aggregate) << c.channel;
        EXPECT_EQ(XQTest_JsonMember(report, "IS_WARNING"), c.isWarning) << c.channel;
        EXPECT_EQ(XQTest_JsonMember(report, "CHANNEL"), std::string("\"") + c.channel + "\"");
        EXPECT_EQ(report.find("\"BIN_PATH\""), std::string::npos);
        EXPECT_NE(report.find("\"CALLSTACK\""), std::string::npos);
    }
    flip.Unlink();
}

TEST(ReportMessageAssert, LoggingFlagOnlyGovernsTheChannelLog) {
    OnlyTheTwin twin;
    ASSERT_NE(twin.function, nullptr);
    XQTEST_REPORT_LOG reportLog;
    ChannelLog channelLog;
    const std::string viewLine = "@@xqreportmessage_xqassert@@XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION::Log@@261@@";
    int32_t saved = XQLog_IsEnabled();
    for (int32_t enabled : {0, 1}) {
        XQLog_SetEnabled(enabled);
        size_t viewLinesBefore = channelLog.CountContaining(viewLine);
        XQDebugMessage_Assert("flag", "LOGGING", "SUB", "F::G", "/src/f.cpp", 600 + enabled, u"flag test", nullptr);
        size_t viewLines = channelLog.CountContaining(viewLine) - viewLinesBefore;
        XQLog_SetEnabled(saved);
        std::vector<std::string> lines = reportLog.Take();
        ASSERT_EQ(lines.size(), 1u) << enabled;
        EXPECT_EQ(XQTest_JsonMember(lines[0], "LOG_ENABLED"), enabled ? "true" : "false");
        EXPECT_EQ(viewLines, enabled ? 1u : 0u);
    }
}

TEST(ReportMessageAssert, EndLineQueuesWholeLinesOnly) {
    XQREPORTMESSAGE_GLOBAL* sender = XQREPORTMESSAGE_GLOBAL::Get();
    ASSERT_NE(sender, nullptr);
    XQTEST_REPORT_LOG reportLog;
    for (size_t size : {size_t{52}, size_t{53}}) {
        {
            XQREPORTLOG_LINE line;
            line.Reserve(sender->GetHeap(), 64);
            std::string text = std::string(16, 'x') + "@@" + std::string(size - 18, 'a');
            line.Append8(text.c_str(), static_cast<int32_t>(size));
        }  // the builder queues its line when it goes away
        std::vector<std::string> lines = reportLog.Take();
        if (size < XQLOG_MINIMUM_LINE) {
            EXPECT_TRUE(lines.empty()) << size;
        } else {
            ASSERT_EQ(lines.size(), 1u);  // 40 bytes once its length field is completed
            EXPECT_EQ(lines[0], "28@@" + std::string(size - 18, 'a') + "\n");
        }
    }
    // Ending a line empties the builder: its destructor queues nothing more.
    XQREPORTLOG_LINE line;
    XQReportLog_BeginLine(&line, "f.cpp", "F::G", 7);
    line.Append8("message", -1);
    XQReportLog_EndLine(&line);
    EXPECT_EQ(line.GetLength(), 0);
}

}  // namespace
