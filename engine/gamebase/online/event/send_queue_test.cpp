#include "engine/gamebase/online/event/send_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "engine/base/boot/network.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_value.h"
#include "engine/base/net/http.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/system/exit_hooks.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/event/online_event.h"
#include "engine/gamebase/online/event/rate_limiter.h"
#include "engine/gamebase/online/service_manager.h"
#include "tests/servers/online_services.h"
#include "tests/servers/telemetry_service.h"

namespace {

using testservers::TelemetryService;

class FAKE_NETWORK : public XQNETWORK {
protected:
    bool StartSockets(int32_t*) override { return true; }
    void StopSockets() override {}
    uint32_t FindLocalAddress() override { return 0x7F000001u; }
};

char* Copy(const std::string& text) {
    char* block = static_cast<char*>(XQHeap_Allocate(get_global_heap(), text.size(), 16, 0, 0, __LINE__, 0));
    std::memcpy(block, text.data(), text.size());
    return block;
}

template <class PREDICATE>
bool WaitFor(PREDICATE done, double seconds = 10.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A manager with the telemetry service at the loopback endpoint, and a limiter whose throttle is
// a tenth of a second so that a retry comes quickly.
class TelemetryUpload : public ::testing::Test {
protected:
    TelemetryUpload()
        : http(get_global_heap(), "fullcourt-test/1.0"),
          manager(XQOnline_EngineTimer(), XQSystem(), &http, get_global_heap(), &network) {
        manager.LocalListEnabled = false;
        XQFIELDLIST entry(get_global_heap());
        uint32_t r = 0;
        entry.SetStringCrc(&r, XQONLINE_KEY_SERVICE_NAME, XQONLINE_SERVICE_TELEMETRY);
        entry.SetString8(&r, XQONLINE_KEY_URI, service.Url("/telemetry").c_str());
        entry.SetStringCrc(&r, XQONLINE_KEY_PROTOCOL, XQHash_Const8("HTTP"));
        entry.SetString8(&r, XQONLINE_KEY_REQUEST_TYPE, "POST");
        entry.SetStringCrc(&r, XQONLINE_KEY_PACKET_FORMAT, XQONLINE_FORMAT_JSON);
        entry.SetBool8(&r, XQHash_Const8("RATE_LIMITING_DISABLED"), 1);
        manager.AddServiceConfiguration(&r, &entry, 0);
        manager.SetSessionData(&r, 0x5EC7E7, 0x1234, "PC");
        XQJSON_VALUE config{};
        config.Parse(
            "{\"MIN_THROTTLE\":0.1,\"MAX_THROTTLE\":0.1,\"NARROW_NET_SENDS\":1000.0,"
            "\"NARROW_NET_SECONDS\":1.0,\"WIDE_NET_SENDS\":1000.0,\"WIDE_NET_SECONDS\":60.0}",
            true, false);
        limiter.ApplyConfiguration(&config);
        config.Free(false);
    }

    std::string Bundle(const std::string& text) { return testservers::GzipBytes(text); }

    TelemetryService service;
    FAKE_NETWORK network;
    XQHTTP http;
    XQONLINE_SERVICE_MANAGER manager;
    XQONLINE_EVENT_RATE_LIMITER limiter;
};

TEST_F(TelemetryUpload, QueuedBundlesArePostedInOrderOneAtATime) {
    XQONLINE_EVENT_SEND_QUEUE queue(get_global_heap(), &manager, XQSystem(), &limiter);
    XQSTRING idle;
    queue.Format(&idle);
    EXPECT_STREQ(idle.GetText8(), "XQONLINE_EVENT_SEND_QUEUE::Format: Q:0 S:0.00/0.00\n");
    uint32_t result = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string bundle = Bundle("{\"N\":" + std::to_string(i) + "},");
        queue.AddRequest(&result, XQONLINE_SERVICE_TELEMETRY, bundle.data(), bundle.size());
        ASSERT_EQ(result, XQHash_Const8("SUCCESS"));
    }
    ASSERT_TRUE(queue.WaitUntilEmpty(10.0f));
    const std::vector<std::string> lines = service.Lines();
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i], "{\"N\":" + std::to_string(i) + "},");
    EXPECT_EQ(limiter.requestsStarted, 3);
    EXPECT_EQ(limiter.failedRequests, 0);
    EXPECT_EQ(limiter.IsEngaged(), 0);
    EXPECT_EQ(service.Seen().size(), 3u);
}

TEST_F(TelemetryUpload, RefusedBundleStaysQueuedAndIsSentAfterThePause) {
    XQONLINE_EVENT_SEND_QUEUE queue(get_global_heap(), &manager, XQSystem(), &limiter);
    service.PushFailure("SERVICE_UNAVAILABLE");
    service.PushFailure("UNKNOWN_SYSTEM_ERROR_CODE");  // without a transport detail: kept
    uint32_t result = 0;
    const std::string bundle = Bundle("{\"kept\":true},");
    const auto start = std::chrono::steady_clock::now();
    queue.AddRequest(&result, XQONLINE_SERVICE_TELEMETRY, bundle.data(), bundle.size());
    ASSERT_TRUE(queue.WaitUntilEmpty(10.0f));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(service.Refused(), 2);
    EXPECT_EQ(service.Requests(), 3);
    ASSERT_EQ(service.Lines().size(), 1u);
    EXPECT_EQ(service.Lines()[0], "{\"kept\":true},");
    EXPECT_GE(seconds, 0.2);  // two throttled retries of 0.1 s each
    EXPECT_EQ(limiter.failedRequests, 0);
}

TEST_F(TelemetryUpload, ConnectionTimeoutReportedAsUnknownSystemErrorDropsTheBundle) {
    XQONLINE_EVENT_SEND_QUEUE queue(get_global_heap(), nullptr, XQSystem(), &limiter);
    void* memory =
        XQHeap_Allocate(get_global_heap(), sizeof(XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY), 16, 0, 0, __LINE__, 0);
    auto* entry =
        new (memory) XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY(&queue, XQONLINE_SERVICE_TELEMETRY, Copy("x"), 1, 0);
    XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY_CALLBACKS callbacks(&queue, entry);
    callbacks.ExtendedError = 0x800C000Bu;
    XQFIELDLIST reply(get_global_heap());
    uint32_t r = 0;
    reply.SetStringCrc(&r, 0xE3920695u, XQSENDQUEUE_UNKNOWN_SYSTEM_ERROR_CODE);
    callbacks.ResultCallback(&r, XQONLINE_SERVICE_TELEMETRY, &reply);
    EXPECT_EQ(r, XQREQUEST_DELETE_CALLBACK);
    EXPECT_EQ(queue.GetOutstanding(), -1);  // the entry was released (it was never counted in)
    EXPECT_EQ(limiter.failedRequests, 1);
}

TEST_F(TelemetryUpload, ExitHookHandsOnTheBundleInProgressAndPostsItInTime) {
    XQONLINE_EVENT_BUFFER buffer(get_global_heap(), XQSystem(), XQTELEMETRY_BUNDLE_BYTE_CAP);
    XQONLINE_TELEMETRY_REPORT_SENDER sender(&buffer, &manager, XQSystem(), XQONLINE_SERVICE_TELEMETRY, &limiter);
    uint32_t result = 0;
    buffer.AddBundleSink(&result, &sender);
    // A throttle of a minute is in force: at exit it is not waited out.
    limiter.failedRequests = 1;
    limiter.maximumThrottle = limiter.minimumThrottle = 60.0f;
    limiter.HandleRequestStarted();
    limiter.failedRequests = 0;
    buffer.AddUncompressedMessage(&result, Copy("{\"last\":1},"), 11);
    XQEXIT_HOOKS hooks;
    hooks.Register("telemetry", XQOnlineTelemetry_FlushAtExit, &sender, 3.0f);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(hooks.Run(), 0);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3.0);
    ASSERT_EQ(service.Lines().size(), 1u);
    EXPECT_EQ(service.Lines()[0], "{\"last\":1},");
    sender.Unlink();
}

// A telemetry service that does not answer in time: the exit hook still returns at its bound, says
// it did not finish, and the bundle stays queued.
TEST_F(TelemetryUpload, ExitHookEndsAtItsBoundWhenTheServiceDoesNotAnswer) {
    testservers::GenericService slow;
    testservers::HttpReply late = testservers::GenericService::Json("{\"RESULT\":\"SUCCESS\"}");
    late.delayMs = 1500;
    slow.SetDefault(late);
    uint32_t result = 0;
    manager.RemoveAllServiceConfigurations(&result);
    XQFIELDLIST entry(get_global_heap());
    entry.SetStringCrc(&result, XQONLINE_KEY_SERVICE_NAME, XQONLINE_SERVICE_TELEMETRY);
    entry.SetString8(&result, XQONLINE_KEY_URI, slow.Url("/telemetry").c_str());
    entry.SetStringCrc(&result, XQONLINE_KEY_PROTOCOL, XQHash_Const8("HTTP"));
    entry.SetString8(&result, XQONLINE_KEY_REQUEST_TYPE, "POST");
    entry.SetStringCrc(&result, XQONLINE_KEY_PACKET_FORMAT, XQONLINE_FORMAT_JSON);
    entry.SetBool8(&result, XQHash_Const8("RATE_LIMITING_DISABLED"), 1);
    manager.AddServiceConfiguration(&result, &entry, 0);

    XQONLINE_EVENT_BUFFER buffer(get_global_heap(), XQSystem(), XQTELEMETRY_BUNDLE_BYTE_CAP);
    XQONLINE_TELEMETRY_REPORT_SENDER sender(&buffer, &manager, XQSystem(), XQONLINE_SERVICE_TELEMETRY, &limiter);
    buffer.AddBundleSink(&result, &sender);
    buffer.AddUncompressedMessage(&result, Copy("{\"late\":1},"), 11);
    XQEXIT_HOOKS hooks;
    hooks.Register("telemetry", XQOnlineTelemetry_FlushAtExit, &sender, 0.4f);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(hooks.Run(), 1);  // one hook did not finish
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 0.35);
    EXPECT_LT(seconds, 1.2);
    EXPECT_GE(sender.GetQueue()->GetOutstanding(), 1);
    sender.Unlink();
}

}  // namespace
