#include "engine/base/diagnostics/assert_report.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/config/config_manager.h"
#include "engine/base/diagnostics/assert_locator_cache.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/support/text_sink.h"
#include "engine/base/system/system.h"
#include "host/os/socket.h"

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

uint32_t ReadBigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Two loopback listeners: the debug server and the report service it points to.
struct LoopbackServers {
    int debugServer = host::kInvalidSocket;
    int service = host::kInvalidSocket;
    uint16_t debugPort = 0, servicePort = 0;
    std::vector<uint8_t> request;
    std::string report;
    std::thread worker;

    bool Listen(int* socket, uint16_t* port) {
        *socket = host::SocketCreate(true);
        if (*socket == host::kInvalidSocket) return false;
        uint32_t address = 0;
        return host::SocketBind(*socket, host::SocketLoopbackAddress(), 0) == host::SocketStatus::kOk &&
               host::SocketListen(*socket, 4) == host::SocketStatus::kOk &&
               host::SocketLocalAddress(*socket, &address, port) == host::SocketStatus::kOk;
    }
    static bool ReadExactly(int socket, void* buffer, size_t size) {
        uint8_t* at = static_cast<uint8_t*>(buffer);
        while (size != 0) {
            size_t got = 0;
            if (host::SocketReceive(socket, at, size, &got, 5000000) != host::SocketStatus::kOk || got == 0)
                return false;
            at += got;
            size -= got;
        }
        return true;
    }
    void Serve() {
        int client = host::kInvalidSocket;
        if (host::SocketAccept(debugServer, &client, 10000000) == host::SocketStatus::kOk) {
            uint8_t header[20];
            if (ReadExactly(client, header, 20)) {
                uint32_t textBytes = 0;
                for (int i = 0; i < 4; ++i) textBytes += ReadBigEndian32(header + 4 + 4 * i);
                request.assign(header, header + 20);
                if (textBytes < 4096) {
                    std::vector<uint8_t> texts(textBytes);
                    if (ReadExactly(client, texts.data(), textBytes))
                        request.insert(request.end(), texts.begin(), texts.end());
                }
                uint8_t reply[8] = {
                    0x50, 0x45, 0x21, 0xA8, static_cast<uint8_t>(servicePort >> 8), static_cast<uint8_t>(servicePort),
                    0,    0};
                size_t sent = 0;
                host::SocketSend(client, reply, 8, &sent, 5000000);
            }
            host::SocketClose(client);
        }
        if (host::SocketAccept(service, &client, 10000000) == host::SocketStatus::kOk) {
            uint8_t size[4];
            if (ReadExactly(client, size, 4)) {
                uint32_t length = ReadBigEndian32(size);
                if (length < (1u << 20)) {
                    report.resize(length);
                    if (!ReadExactly(client, report.data(), length)) report.clear();
                }
                uint8_t answer = 1;
                size_t sent = 0;
                host::SocketSend(client, &answer, 1, &sent, 5000000);
            }
            host::SocketClose(client);
        }
    }
    ~LoopbackServers() {
        if (worker.joinable()) worker.join();
        host::SocketClose(debugServer);
        host::SocketClose(service);
    }
};

TEST(AssertReport, ReportReachesTheServiceNamedByTheDebugServer) {
    LoopbackServers servers;
    ASSERT_TRUE(servers.Listen(&servers.debugServer, &servers.debugPort));
    ASSERT_TRUE(servers.Listen(&servers.service, &servers.servicePort));
    XQNETWORKADDRESS server{};
    ASSERT_EQ(XQNetworkAddress_Parse(&server, "127.0.0.1"), 1);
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
    EXPECT_TRUE(function->IsLinked());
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
    EXPECT_EQ(ReadBigEndian32(servers.request.data()), XQDEBUGCLIENT_REQUEST_CODE);
    std::string texts(servers.request.begin() + 20, servers.request.end());
    EXPECT_NE(texts.find(std::string("XQAssertProcessor") + '\0'), std::string::npos);
    EXPECT_EQ(ReadBigEndian32(servers.request.data() + 16), sizeof("XQAssertProcessor"));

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

TEST(AssertReport, ConfigurationChangesSwitchTheFunction) {
    XQCONFIG_MANAGER* config = LibraryScratch_GetContext();
    if (config == nullptr) GTEST_SKIP() << "no configuration manager in this process";
    XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION* function = XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION::Get();
    ASSERT_NE(function, nullptr);
    int32_t wasRegistered = function->IsRegistered();
    uint32_t result = 0;
    using FUNCTION = XQDEBUGMESSAGE_XQASSERT_LOG_FUNCTION;
    config->SetText(&result, FUNCTION::SECTION, "{ \"REGISTER_HANDLER\" : false }");
    EXPECT_EQ(function->IsRegistered(), 0);
    EXPECT_FALSE(function->IsLinked());
    config->SetText(&result, FUNCTION::SECTION, "{ \"REGISTER_HANDLER\" : true }");
    EXPECT_EQ(function->IsRegistered(), 1);
    EXPECT_TRUE(function->IsLinked());
    // Other sections leave it alone.
    config->SetText(&result, "XQDEBUGMESSAGE_XQASSERT_OTHER", "{ \"REGISTER_HANDLER\" : false }");
    EXPECT_TRUE(function->IsLinked());
    config->SetText(&result, FUNCTION::SECTION, FUNCTION::DEFAULT_CONFIG);
    function->ApplyRegistration(wasRegistered);
}

}  // namespace
