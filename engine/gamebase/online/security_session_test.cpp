#include "engine/gamebase/online/security_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/base/events/event_manager.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/heap/heap.h"
#include "engine/base/net/http.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/event/online_event.h"
#include "engine/gamebase/online/event/online_event_buffer.h"
#include "engine/gamebase/online/event/rate_limiter.h"
#include "engine/gamebase/online/event/send_queue.h"
#include "engine/gamebase/online/firstparty/first_party.h"
#include "engine/gamebase/online/firstparty/first_party_null.h"
#include "tests/servers/online_services.h"
#include "tests/servers/telemetry_service.h"

namespace {

using testservers::GenericService;
using testservers::HttpReply;

constexpr uint32_t kLeague = XQHash_Const8("LEAGUE");
constexpr XQDATE kServerNow = 1'800'000'000'000;
XQDATE kFirstOnline = 1'700'000'000'000;
constexpr uint32_t kTestCode = XQHash_Const8("SECURITY_TEST_FLAG");
XQFEATURECODE_INSTANCE g_testCode(kTestCode, false);

std::string Packet(const XQFIELDLIST& list) {
    void* bytes = nullptr;
    uint64_t size = 0;
    uint32_t r = 0;
    list.ToBinaryPacket(&r, &bytes, &size, get_global_heap());
    std::string out(static_cast<const char*>(bytes), size);
    XQHeap_Free(bytes);
    return out;
}

// A network object that never touches sockets: tests set its state.
class TEST_NETWORK : public XQNETWORK {
protected:
    bool StartSockets(int32_t*) override { return true; }
    void StopSockets() override {}
    uint32_t FindLocalAddress() override { return 0x7F000001u; }
};

// Waits (bounded) until `done` holds.
template <typename F>
bool Eventually(F done) {
    for (int i = 0; i < 5000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

class COUNTING_APP : public XQONLINE_SECURITY_SESSION::APPLICATION_CALLBACK {
public:
    void OnLogin(const XQFIELDLIST*) override { ++calls; }
    int calls = 0;
};

class SecuritySession : public ::testing::Test {
protected:
    // Logins store the server's feature-code overrides in "PLS:fc.bin": point "PLS:" at a folder of
    // this process so that the tests never write into the user's own data folder.
    static void SetUpTestSuite() {
        static std::string folder;
        if (!folder.empty()) return;
        char pattern[] = "/tmp/fc_security_session_XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        folder = pattern;
        static XQFILE_FOLDER_DEVICE pls(folder.c_str());
        uint32_t r = 0;
        XQFILE::Get()->UnregisterDeviceByName(&r, XQHash_Const8("PLS:"));
        pls.SetNamePrefix("PLS:");
        XQFILE::Get()->RegisterDevice(&pls);
    }

    SecuritySession()
        : http(get_global_heap(), "fullcourt-test/1.0"),
          manager(XQOnline_EngineTimer(), XQSystem(), &http, get_global_heap(), nullptr),
          layer(XQEVENT_MANAGER::Get(), XQSystem()) {
        uint32_t r = 0;
        layer.Init(&r, get_global_heap(), 0x10000);
        void* memory = XQHeap_Allocate(get_global_heap(), sizeof(XQONLINE_FIRST_PARTY_NULL), 16, 0, 0, __LINE__, 0);
        layer.SetImplementation(&r, new (memory) XQONLINE_FIRST_PARTY_NULL());
    }

    // A login reply: key, server time, expiry, a service list naming the loopback league service
    // and a feature-code override.
    HttpReply LoginReply(uint64_t key, int64_t expirySeconds, const std::string& result = "SUCCESS",
                         const std::string& telemetryUrl = "") {
        XQFIELDLIST reply(get_global_heap());
        uint32_t r = 0;
        reply.SetStringCrc(&r, XQONLINE_KEY_RESULT, XQHash_String8(result.c_str()));
        reply.SetU64(&r, XQHash_Const8("SESSION_KEY"), key);
        XQDATE now = kServerNow;
        XQDATE expiry = now + expirySeconds * 1000;
        reply.SetXQDate(&r, XQHash_Const8("SYSTEM_TIME"), &now);
        reply.SetXQDate(&r, XQSECURITY_KEY_EXPIRY, &expiry);
        reply.SetXQDate(&r, XQHash_Const8("FIRST_ONLINE"), &kFirstOnline);
        XQFIELDLIST services(get_global_heap());
        services.SetStringCrc(&r, XQONLINE_KEY_SERVICE_NAME, kLeague);
        services.SetString8(&r, XQONLINE_KEY_URI, league.Url("/league").c_str());
        services.SetStringCrc(&r, XQONLINE_KEY_PROTOCOL, XQHash_Const8("HTTPS"));
        services.SetString8(&r, XQONLINE_KEY_REQUEST_TYPE, "POST");
        services.SetStringCrc(&r, XQONLINE_KEY_PACKET_FORMAT, XQONLINE_FORMAT_JSON);
        services.SetBool8(&r, XQHash_Const8("RATE_LIMITING_DISABLED"), 1);
        if (!telemetryUrl.empty()) {  // a second service: telemetry at the loopback endpoint
            services.SetStringCrc(&r, XQONLINE_KEY_SERVICE_NAME, XQONLINE_SERVICE_TELEMETRY, 1);
            services.SetString8(&r, XQONLINE_KEY_URI, telemetryUrl.c_str(), 1);
            services.SetStringCrc(&r, XQONLINE_KEY_PROTOCOL, XQHash_Const8("HTTP"), 1);
            services.SetString8(&r, XQONLINE_KEY_REQUEST_TYPE, "POST", 1);
            services.SetStringCrc(&r, XQONLINE_KEY_PACKET_FORMAT, XQONLINE_FORMAT_JSON, 1);
            services.SetBool8(&r, XQHash_Const8("RATE_LIMITING_DISABLED"), 1, 1);
        }
        std::string servicesBytes = Packet(services);
        reply.SetBinary(&r, XQHash_Const8("SERVICES"), servicesBytes.data(), servicesBytes.size());
        XQFIELDLIST codes(get_global_heap());
        codes.SetBool8(&r, kTestCode, 1);
        codes.SetString8(&r, XQSECURITY_CODE_BASE_URL, "https://elsewhere.example");
        std::string codeBytes = Packet(codes);
        reply.SetBinary(&r, XQHash_Const8("FEATURECODES"), codeBytes.data(), codeBytes.size());
        return GenericService::FieldList(Packet(reply));
    }

    // Ticks until the pending login is answered.
    uint32_t TickUntilSettled(XQONLINE_SECURITY_SESSION& session) {
        uint32_t r = 0;
        for (int i = 0; i < 2000; ++i) {
            session.Update(&r);
            if (r != XQREQUEST_IN_PROGRESS && session.Pending == nullptr) return r;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return r;
    }

    GenericService security;
    GenericService league;
    XQHTTP http;
    XQONLINE_SERVICE_MANAGER manager;
    XQONLINE_FIRST_PARTY layer;
};

TEST_F(SecuritySession, NullUserLogsInAndA401LogsInAgain) {
    XQONLINE_SECURITY_SESSION session(security.Url("").c_str(), &manager, &layer, XQFEATURECODES::GetInstance(),
                                      nullptr, get_global_heap());
    uint32_t r = 0;
    manager.AddSignalHandler(&r, &session.Signals);
    COUNTING_APP app;
    session.RegisterApplicationCallback(&app);
    security.Push(LoginReply(0xABCDEF12345ull, 10));

    session.Update(&r);                                        // sends the login
    EXPECT_EQ(TickUntilSettled(session), XQSECURITY_WAITING);  // logged in, counting down
    EXPECT_TRUE(session.HasSessionKey());
    EXPECT_EQ(app.calls, 1);
    EXPECT_NEAR(session.Countdown, 120.0f, 1.0f);  // 10 s of expiry, raised to the refresh interval
    ASSERT_EQ(security.Seen().size(), 1u);
    EXPECT_EQ(testservers::TargetPath(security.Seen()[0].target), "/login");
    XQFIELDLIST body(get_global_heap());
    ASSERT_EQ(body.ParseBinaryPacket(security.Seen()[0].body.data(), security.Seen()[0].body.size()), XQONLINE_SUCCESS);
    EXPECT_EQ(body.GetU64(XQHash_Const8("USERID")), XQFIRSTPARTY_NULL_USER_ID);
    EXPECT_STREQ(body.GetString8(XQHash_Const8("USERNAME")), "<null_user>");
    EXPECT_EQ(XQFEATURECODES::GetInstance()->GetBool8(kTestCode, 0), 1);
    char base[64] = {};
    XQFEATURECODES::GetInstance()->GetString(base, sizeof base, XQSECURITY_CODE_BASE_URL, "");
    EXPECT_STREQ(base, "");  // the server cannot move the login elsewhere

    XQSTRING status;
    session.PrintStatus(&r, &status);
    EXPECT_EQ(std::string(status.GetText8()).rfind("SECURITY:VALID U:3203334145", 0), 0u) << status.GetText8();

    // A named request carries the key; its 401 makes the next tick log in again.
    league.Push(GenericService::Json(R"({"RESULT":"NOT_AUTHORIZED"})", 401));
    XQONLINE_SERVICE_REQUEST* request = nullptr;
    ASSERT_EQ(*manager.CreateServiceRequest(&r, &request, kLeague), XQONLINE_SUCCESS);
    XQONLINE_SERVICE_REQUEST::CALLBACK callback(&manager);
    request->RunBlocking(&r, &callback);
    EXPECT_EQ(testservers::QueryValue(league.Seen()[0].target, "x"), std::to_string(0xABCDEF12345ull));
    for (int i = 0; i < 2000 && session.PlatformRefresh.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    security.Push(LoginReply(777, 12 * 3600));
    session.Update(&r);                                        // the reset, then a new login
    EXPECT_EQ(TickUntilSettled(session), XQSECURITY_WAITING);  // logged in, counting down
    ASSERT_EQ(security.Seen().size(), 2u);
    EXPECT_EQ(testservers::TargetPath(security.Seen()[1].target), "/login");
    EXPECT_NEAR(session.Countdown, 28800.0f, 1.0f);
    EXPECT_EQ(manager.GetSessionKey(), 777u);
    session.UnregisterApplicationCallback(&app);
}

// The session's own thread logs in, applies the server's clock and first-online date, and logs in
// again when the system's language changes and when the network object loses its connection.
TEST_F(SecuritySession, ThreadLogsInAndFollowsLanguageAndNetwork) {
    XQSYSTEM* system = XQSystem();
    const uint32_t savedLanguage = system->Language;
    const uint32_t otherLanguage =
        savedLanguage == XQHash_Const8("GERMAN") ? XQHash_Const8("FRENCH") : XQHash_Const8("GERMAN");
    TEST_NETWORK network;
    {
        XQONLINE_SECURITY_SESSION session(security.Url("").c_str(), &manager, &layer, nullptr, nullptr,
                                          get_global_heap(), system, &network);
        security.Push(LoginReply(11, 600));
        uint32_t r = 0;
        ASSERT_EQ(*session.StartThread(&r), XQONLINE_SUCCESS);
        ASSERT_TRUE(Eventually([&] { return manager.GetSessionKey() == 11u; }));

        XQDATE server = 0;
        ASSERT_TRUE(system->GetServerTime(&server));
        EXPECT_GE(server, kServerNow);
        EXPECT_LT(server, kServerNow + 60'000);
        ASSERT_NE(XQOnlineEvent_GetFirstOnlineDate(), nullptr);
        EXPECT_EQ(*XQOnlineEvent_GetFirstOnlineDate(), kFirstOnline);
        EXPECT_TRUE(XQOnlineEvent_IsServerTimeKnown());

        security.Push(LoginReply(22, 600));
        system->SetLanguage(otherLanguage);
        ASSERT_TRUE(Eventually([&] { return manager.GetSessionKey() == 22u; }));
        std::vector<testservers::HttpRequestSeen> seen = security.Seen();
        ASSERT_EQ(seen.size(), 2u);
        XQFIELDLIST body(get_global_heap());
        ASSERT_EQ(body.ParseBinaryPacket(seen[1].body.data(), seen[1].body.size()), XQONLINE_SUCCESS);
        uint32_t language = 0;
        body.GetStringCrc(&language, XQHash_Const8("LANGUAGE"));
        EXPECT_EQ(language, otherLanguage);

        security.Push(LoginReply(33, 600));
        network.SetState(&r, XQNETWORK_CONNECTED);  // still connected: nothing happens
        network.SetState(&r, XQNETWORK_DISCONNECTING);
        ASSERT_TRUE(Eventually([&] { return manager.GetSessionKey() == 33u; }));
        seen = security.Seen();
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(testservers::TargetPath(seen[2].target), "/login");
    }
    // The session left the system's and the network's lists: these tell nobody.
    system->SetLanguage(savedLanguage);
    uint32_t r = 0;
    network.SetState(&r, XQNETWORK_NOT_CONNECTED);
    EXPECT_EQ(security.Seen().size(), 3u);
}

// End to end: the login's LOGIN event travels through the process's event buffer and the telemetry
// plug-in's send queue to the telemetry service the login reply named, inside a gzip bundle, with
// the key's digest in place of the key.
TEST_F(SecuritySession, LoginEventReachesTheTelemetryServiceInABundle) {
    testservers::TelemetryService telemetry;
    XQONLINE_EVENT_RATE_LIMITER limiter;
    XQONLINE_EVENT_BUFFER* buffer = XQOnlineEventBuffer_Get();
    ASSERT_NE(buffer, nullptr);
    XQONLINE_TELEMETRY_REPORT_SENDER sender(buffer, &manager, XQSystem(), XQONLINE_SERVICE_TELEMETRY, &limiter);
    uint32_t r = 0;
    buffer->AddBundleSink(&r, &sender);
    const uint64_t key = 0x5EC12E7ABCull;
    {
        XQONLINE_SECURITY_SESSION session(security.Url("").c_str(), &manager, &layer, nullptr, nullptr,
                                          get_global_heap());
        security.Push(LoginReply(key, 600, "SUCCESS", telemetry.Url("/telemetry")));
        session.Update(&r);
        ASSERT_EQ(TickUntilSettled(session), XQSECURITY_WAITING);
        ASSERT_TRUE(buffer->Flush(10.0f));
        ASSERT_TRUE(sender.GetQueue()->WaitUntilEmpty(10.0f));
    }
    sender.Unlink();
    const std::string name = "\"NAME\":" + std::to_string(XQHash_Const8("LOGIN"));
    std::string login;
    for (const std::string& line : telemetry.Lines())
        if (line.find(name) != std::string::npos) login = line;
    ASSERT_FALSE(login.empty()) << telemetry.Lines().size() << " lines";
    EXPECT_NE(login.find("\"session_key\""), std::string::npos) << login;
    EXPECT_NE(login.find(std::to_string(XQOnline_SessionKeyDigest(key))), std::string::npos) << login;
    EXPECT_EQ(login.find(std::to_string(key)), std::string::npos) << login;
    ASSERT_FALSE(telemetry.Seen().empty());
    EXPECT_EQ(testservers::QueryValue(telemetry.Seen().back().target, "x"), std::to_string(key));
}

TEST_F(SecuritySession, FailedRepliesLeaveTheSessionIdle) {
    XQONLINE_SECURITY_SESSION session(security.Url("").c_str(), &manager, &layer, nullptr, nullptr, get_global_heap());
    struct CASE {
        HttpReply reply;
        uint32_t result;
    } cases[] = {
        {LoginReply(0, 100), XQSECURITY_INVALID_SESSION_KEY},
        {LoginReply(5, 100, "NO_ACCOUNT"), XQHash_Const8("NO_ACCOUNT")},
        {GenericService::FieldList("short", 50), XQREQUEST_INCOMPLETE_REPLY},
    };
    for (CASE& c : cases) {
        security.Push(c.reply);
        session.Countdown = 0.0f;
        session.LastError = 0;
        uint32_t r = 0;
        session.Update(&r);
        TickUntilSettled(session);
        EXPECT_FALSE(session.HasSessionKey());
        EXPECT_EQ(session.LastError, c.result);
        XQSTRING status;
        session.PrintStatus(&r, &status);
        EXPECT_EQ(std::string(status.GetText8()).rfind("SECURITY:IDLE", 0), 0u) << status.GetText8();
    }
}

TEST(SessionKeyDigest, NeverTheKeyItself) {
    for (uint64_t key : {1ull, 0xABCDEF12345ull, ~0ull}) {
        EXPECT_NE(XQOnline_SessionKeyDigest(key), key);
        EXPECT_EQ(XQOnline_SessionKeyDigest(key), XQOnline_SessionKeyDigest(key));
    }
    EXPECT_STREQ(XQOnline_SecurityHost(), "127.0.0.1");
}

}  // namespace
