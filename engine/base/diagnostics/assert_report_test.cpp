#include "engine/base/diagnostics/assert_report.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/config/config_manager.h"
#include "engine/base/diagnostics/assert_locator_cache.h"
#include "engine/base/diagnostics/assert_report_test_support.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/diagnostics/report_message_assert.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/net/network_address.h"
#include "engine/base/support/text_sink.h"
#include "engine/base/system/system.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

std::string MessageJson(const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments) {
    XQTEXT_BUFFER text;
    {
        XQJSON_WRITER writer(nullptr, &text);
        writer.BeginObject(nullptr);
        XQDebugMessage_WriteMessageAndArguments(&writer, message, arguments, 255, 16);
        writer.End();
    }
    return text.Text();
}

size_t Count(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

TEST(AssertReport, TemplateAndArguments) {
    // Twenty placeholders: sixteen become "%s" with an argument each, the last four are inline.
    int32_t values[20];
    XQFORMAT_ARGUMENTS<20> args{};
    args.header.count = 20;
    std::u16string message;
    for (int i = 0; i < 20; ++i) {
        values[i] = 100 + i;
        args.entries[i] = XQFormatArg(values[i]);
        message += u"{" + std::u16string(1, u'0' + i / 10) + std::u16string(1, u'0' + i % 10) + u"} ";
    }
    std::string json = MessageJson(message.c_str(), args.List());
    EXPECT_EQ(Count(json, "%s"), 16u) << json;
    EXPECT_NE(json.find("\"MESSAGE\": \"%s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s 116 117 118 119 \""),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("115"), std::string::npos);

    // A 300-character argument: 255 in the element, 45 after its "%s"; percent signs doubled.
    std::string longText(300, 'a');
    const char* longValue = longText.c_str();
    XQFORMAT_ARGUMENTS<1> one{XQFormatArg(longValue)};
    json = MessageJson(u"x {0} 50% done", one.List());
    EXPECT_NE(json.find("\"" + std::string(255, 'a') + "\""), std::string::npos);
    EXPECT_NE(json.find("\"MESSAGE\": \"x %s" + std::string(45, 'a') + " 50%% done\""), std::string::npos) << json;

    // Unused arguments are listed after the used ones; no arguments, no "ARGUMENTS".
    int32_t a = 7, b = 8;
    XQFORMAT_ARGUMENTS<2> two{XQFormatArg(a), XQFormatArg(b)};
    json = MessageJson(u"only {1}", two.List());
    EXPECT_NE(json.find("\"8\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"7\""), std::string::npos) << json;
    json = MessageJson(u"plain \\{text\\}", nullptr);
    EXPECT_EQ(json.find("ARGUMENTS"), std::string::npos);
    EXPECT_NE(json.find("\"plain {text}\""), std::string::npos) << json;
}

TEST(AssertReport, ApplicationName) {
    char name[256];
    const struct {
        const char* build;
        const char* name;
    } cases[] = {{"game_win64_release", "game"}, {"game_win64", "game"}, {"game", "game"}, {"_a_b", "_a"}, {"", ""}};
    for (const auto& c : cases) {
        XQDebugMessage_MakeApplicationName(name, sizeof name, c.build);
        EXPECT_STREQ(name, c.name) << c.build;
    }
}

TEST(AssertReport, ReportReachesTheServiceNamedByTheDebugServer) {
    XQTEST_REPORT_SERVERS servers;
    ASSERT_TRUE(servers.Listen(&servers.debugServer, &servers.debugPort));
    ASSERT_TRUE(servers.Listen(&servers.service, &servers.servicePort));
    XQNETWORKADDRESS server{};
    XQNetworkAddress_Parse(&server, "127.0.0.1");
    server.port = servers.debugPort;
    XQDEBUGCLIENT::SetServerAddress(&server);
    XQSYSTEM* system = XQSystem();
    uint32_t savedMode = system->OperatingEnvironment;

    // Outside the development run mode the debug server is not asked.
    system->OperatingEnvironment = 0;
    XQNETWORKADDRESS out{};
    uint32_t result = 0;
    EXPECT_EQ(XQDEBUGCLIENT::StartService(XQDEBUGCLIENT::Get(), &result, "X", &out), XQDEBUGCLIENT_WRONG_RUN_MODE);
    EXPECT_EQ(XQDEBUGCLIENT::StartService(nullptr, &result, "X", &out), XQDEBUGCLIENT_NULL);

    system->OperatingEnvironment = XQSYSTEM_ENVIRONMENT_DEVELOPMENT;
    servers.worker = std::thread([&] { servers.Serve(); });
    XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION* function = XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION::Get();
    ASSERT_NE(function, nullptr);
    function->ApplyRegistration(1);  // an earlier run of this test unlinked it
    EXPECT_TRUE(function->IsLinked());
    // Its twin writes the same assert into the report-message log.
    XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION* twin = XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION::Get();
    ASSERT_NE(twin, nullptr);
    twin->ApplyRegistration(1);
    XQTEST_REPORT_LOG reportLog;
    int32_t count = 12;
    XQFORMAT_ARGUMENTS<1> args{XQFormatArg(count)};
    XQDebugMessage_Assert("players <= 10", "FEATURES_BACKEND", "FRANCHISE", "ROSTER::Check", "/src/game/roster.cpp", 77,
                          u"too many players: {0}", args.List());
    servers.worker.join();
    system->OperatingEnvironment = savedMode;
    XQDEBUGCLIENT::SetServerAddress(nullptr);
    // Leave the dispatcher as the other tests of this process expect it.
    function->ApplyRegistration(0);
    if (XQASSERT_LOCATOR_CACHE* cache = XQASSERT_LOCATOR_CACHE::Get()) cache->ApplyRegistration(0);
    XQASSERT_DISPATCHER::Get()->AddLogFunction(XQAssert_GetStandardErrorLog(), 0);

    ASSERT_GE(servers.request.size(), 20u);
    EXPECT_EQ(XQTest_ReadBigEndian32(servers.request.data()), XQDEBUGCLIENT_REQUEST_CODE);
    std::string texts(servers.request.begin() + 20, servers.request.end());
    EXPECT_NE(texts.find(std::string("XQAssertProcessor") + '\0'), std::string::npos);
    EXPECT_EQ(XQTest_ReadBigEndian32(servers.request.data() + 16), sizeof("XQAssertProcessor"));

    const std::string& report = servers.report;
    ASSERT_FALSE(report.empty());
    const char* keys[] = {
        "\"VERSION\"",   "\"APPNAME\"",   "\"LOCATOR\"",    "\"UNIQUE_ID\"",   "\"BUILD_ID\"",          "\"GUID\"",
        "\"TIMESTAMP\"", "\"CHANNEL\"",   "\"SUBCHANNEL\"", "\"LOG_ENABLED\"", "\"FORMATTED_MESSAGE\"", "\"ARGUMENTS\"",
        "\"MESSAGE\"",   "\"CALLSTACK\"", "\"BIN_PATH\"",   "\"AGGREGATE\"",   "\"IS_WARNING\""};
    size_t last = 0;
    for (const char* key : keys) {
        size_t at = report.find(key);
        ASSERT_NE(at, std::string::npos) << key << "\n" << report;
        EXPECT_GT(at, last) << key;  // in this order
        last = at;
    }
    EXPECT_NE(report.find("\"too many players: 12\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"too many players: %s\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"/src/game/roster.cpp\""), std::string::npos);
    EXPECT_NE(report.find("\"FRANCHISE\""), std::string::npos);
    char id[32];
    std::snprintf(id, sizeof id, "%llu",
                  static_cast<unsigned long long>(
                      XQAssert_MessageId("players <= 10", u"too many players: {0}", "ROSTER::Check", "roster.cpp")));
    EXPECT_NE(report.find(id), std::string::npos) << report;

    // One report line on the report-message log, for the same assert of the same build.
    std::vector<std::string> lines = reportLog.Take();
    ASSERT_EQ(lines.size(), 1u);
    const std::string& twinReport = lines[0];
    EXPECT_NE(twinReport.find("too many players: 12"), std::string::npos) << twinReport;
    for (const char* key : {"UNIQUE_ID", "BUILD_ID", "LOCATOR"}) {
        EXPECT_NE(XQTest_JsonMember(report, key), "") << key;
        EXPECT_EQ(XQTest_JsonMember(twinReport, key), XQTest_JsonMember(report, key)) << key;
    }
    EXPECT_EQ(twinReport.find("\"BIN_PATH\""), std::string::npos);
}

TEST(AssertReport, NoServerMeansNoReportButNoHang) {
    // A debug server that is not listening: the exchange fails and the result is passed on.
    int probe = host::SocketCreate(true);
    uint32_t address = 0;
    uint16_t port = 0;
    ASSERT_EQ(host::SocketBind(probe, host::SocketLoopbackAddress(), 0), host::SocketStatus::kOk);
    ASSERT_EQ(host::SocketLocalAddress(probe, &address, &port), host::SocketStatus::kOk);
    host::SocketClose(probe);  // the port is now closed
    XQNETWORKADDRESS server{};
    XQNetworkAddress_Parse(&server, "127.0.0.1");
    server.port = port;
    XQDEBUGCLIENT::SetServerAddress(&server);
    XQSYSTEM* system = XQSystem();
    uint32_t savedMode = system->OperatingEnvironment;
    system->OperatingEnvironment = XQSYSTEM_ENVIRONMENT_DEVELOPMENT;
    XQNETWORKADDRESS out{};
    uint32_t result = 0;
    EXPECT_NE(XQDEBUGCLIENT::StartService(XQDEBUGCLIENT::Get(), &result, "XQAssertProcessor", &out), kSuccess);
    system->OperatingEnvironment = savedMode;
    XQDEBUGCLIENT::SetServerAddress(nullptr);
}

}  // namespace

namespace {

TEST(AssertReport, ConfigurationChangesSwitchEachReportFunction) {
    XQCONFIG_MANAGER* config = LibraryScratch_GetContext();
    ASSERT_NE(config, nullptr) << "the library's configuration manager must exist in every process";
    XQASSERT_REPORT_LOG_FUNCTION* functions[] = {XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION::Get(),
                                                 XQREPORTMESSAGE_XQASSERT_LOG_FUNCTION::Get()};
    EXPECT_STREQ(functions[1]->GetSection(), "XQREPORTMESSAGE_XQASSERT");
    for (XQASSERT_REPORT_LOG_FUNCTION* function : functions) {
        ASSERT_NE(function, nullptr);
        const char* section = function->GetSection();
        int32_t wasRegistered = function->IsRegistered();
        uint32_t result = 0;
        config->SetText(&result, section, "{ \"REGISTER_HANDLER\" : false }");
        EXPECT_EQ(function->IsRegistered(), 0) << section;
        EXPECT_FALSE(function->IsLinked()) << section;
        config->SetText(&result, section, "{ \"REGISTER_HANDLER\" : true }");
        EXPECT_EQ(function->IsRegistered(), 1) << section;
        EXPECT_TRUE(function->IsLinked()) << section;
        // Other sections leave it alone.
        config->SetText(&result, "XQDEBUGMESSAGE_XQASSERT_OTHER", "{ \"REGISTER_HANDLER\" : false }");
        EXPECT_TRUE(function->IsLinked()) << section;
        config->SetText(&result, section, XQASSERT_REPORT_LOG_FUNCTION::DEFAULT_CONFIG);
        function->ApplyRegistration(wasRegistered);
    }
}

}  // namespace
