#include "engine/gamebase/online/service_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/file/win32_file_device.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/net/http.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/text_sink.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/service_request.h"
#include "tests/servers/online_services.h"

namespace {

namespace fs = std::filesystem;
using testservers::GenericService;
using testservers::HttpReply;
using testservers::HttpRequestSeen;

// A clock the tests move by hand: one tick is a microsecond.
std::atomic<int64_t> g_ticks{1'000'000'000};
int64_t FakeTicks() { return g_ticks.load(); }
double FakeSecondsPerTick() { return 1e-6; }
const XQONLINE_TIMER kFakeTimer{FakeTicks, FakeSecondsPerTick};
void Advance(double seconds) { g_ticks += static_cast<int64_t>(seconds * 1e6); }

constexpr uint32_t kLeague = XQHash_Const8("LEAGUE");

std::string Text(XQSTRING& s) { return s.GetLength() != 0 ? std::string(s.GetText8(), s.GetLength()) : std::string(); }

class FAKE_NETWORK : public XQNETWORK {
protected:
    bool StartSockets(int32_t*) override { return true; }
    void StopSockets() override {}
    uint32_t FindLocalAddress() override { return 0x7F000001u; }
};

// Records what the request reports and can feed extra body data.
class RECORDING_CALLBACK : public XQONLINE_SERVICE_REQUEST::CALLBACK {
public:
    using CALLBACK::CALLBACK;
    uint32_t* ResultCallback(uint32_t* result, uint32_t service, XQFIELDLIST* reply) override {
        services.push_back(service);
        if (reply != nullptr && reply->FindField(XQHash_Const8("VALUE")) != nullptr)
            value = static_cast<int32_t>(reply->GetDouble(XQHash_Const8("VALUE")));
        calls.fetch_add(1);
        *result = answer;
        return result;
    }
    uint32_t* SendCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST*, void* destination, uint64_t size,
                           uint64_t* written) override {
        askedFor += size;
        std::memset(destination, 'E', size);
        *written = size;
        *result = XQONLINE_SUCCESS;
        return result;
    }
    uint32_t* ReceiveCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST*, const void* data, uint64_t size) override {
        received.append(static_cast<const char*>(data), size);
        *result = XQONLINE_SUCCESS;
        return result;
    }
    std::vector<uint32_t> services;
    int32_t value = -1;
    std::atomic<int> calls{0};
    uint64_t askedFor = 0;
    std::string received;
    uint32_t answer = XQONLINE_SUCCESS;
};

std::atomic<int> g_destroyed{0};
struct COUNTED : RECORDING_CALLBACK {
    using RECORDING_CALLBACK::RECORDING_CALLBACK;
    ~COUNTED() override { g_destroyed.fetch_add(1); }
};

class COUNTING_HANDLER : public XQONLINE_SERVICE_MANAGER::SIGNAL_HANDLER {
public:
    uint32_t* Signal(uint32_t* result, uint32_t signal) override {
        if (signal == XQONLINE_SIGNAL_401) {
            // Recorded before the count that the test polls, so a test that sees the count sees it.
            activeAtSignal.store(manager->ActiveRequestCount());
            count.fetch_add(1);
        }
        *result = XQONLINE_SUCCESS;
        return result;
    }
    XQONLINE_SERVICE_MANAGER* manager = nullptr;
    std::atomic<int> count{0};
    std::atomic<int32_t> activeAtSignal{-1};
};

class OnlineServices : public ::testing::Test {
protected:
    OnlineServices()
        : http(get_global_heap(), "fullcourt-test/1.0"),
          manager(&kFakeTimer, XQSystem(), &http, get_global_heap(), &network) {
        manager.LocalListEnabled = false;
    }

    // Registers a service at the loopback endpoint with extra configuration keys.
    void Register(uint32_t name, const std::string& uri, uint32_t format = XQONLINE_FORMAT_JSON,
                  void (*extra)(XQFIELDLIST*) = nullptr) {
        XQFIELDLIST entry(get_global_heap());
        uint32_t r = 0;
        entry.SetStringCrc(&r, XQONLINE_KEY_SERVICE_NAME, name);
        entry.SetString8(&r, XQONLINE_KEY_URI, uri.c_str());
        entry.SetStringCrc(&r, XQONLINE_KEY_PROTOCOL, XQHash_Const8("HTTPS"));
        entry.SetString8(&r, XQONLINE_KEY_REQUEST_TYPE, "POST");
        entry.SetStringCrc(&r, XQONLINE_KEY_PACKET_FORMAT, format);
        if (extra != nullptr) extra(&entry);
        ASSERT_EQ(*manager.AddServiceConfiguration(&r, &entry, 0), XQONLINE_SUCCESS);
    }

    XQONLINE_SERVICE_REQUEST* Create(uint32_t name) {
        XQONLINE_SERVICE_REQUEST* request = nullptr;
        uint32_t r = 0;
        EXPECT_EQ(*manager.CreateServiceRequest(&r, &request, name), XQONLINE_SUCCESS);
        return request;
    }

    XQONLINE_SERVICE_REQUEST* CreateAt(const std::string& uri, uint32_t format, uint32_t name = 0) {
        XQONLINE_SERVICE_REQUEST* request = nullptr;
        uint32_t r = 0;
        EXPECT_EQ(*manager.CreateRequest(&r, &request, name, uri.c_str(), XQHash_Const8("HTTPS"), "POST", format),
                  XQONLINE_SUCCESS);
        return request;
    }

    void SetKey(uint64_t key) {
        uint32_t r = 0;
        manager.SetSessionData(&r, key, 0x1234, "PC");
    }

    FAKE_NETWORK network;
    XQHTTP http;
    XQONLINE_SERVICE_MANAGER manager;
};

// ---------------------------------------------------------------------------------------------
// Configurations

class LocalServiceList : public OnlineServices {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("xqservicelist_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        debug = new XQFILE_FOLDER_DEVICE(root.string().c_str());
        uint32_t unregistered = 0;
        XQFILE::Get()->UnregisterDeviceByName(&unregistered, XQHash_Const8("DEBUG:"));
        debug->SetNamePrefix("DEBUG:");
        XQFILE::Get()->RegisterDevice(debug);
        manager.LocalListEnabled = true;
    }
    void TearDown() override {
        XQFILE::UnregisterDevice(debug);
        delete debug;
        fs::remove_all(root);
    }
    void WriteList(const std::string& text) { std::ofstream(root / "xqservicelist.json") << text; }
    std::string UriOf(const char* name) {
        const XQFIELDLIST* c = manager.FindServiceConfiguration(XQHash_String8(name));
        return c != nullptr ? c->GetString8(XQONLINE_KEY_URI) : std::string("<none>");
    }
    // The server's list: LEAGUE and STORE.
    void AddServerList() {
        XQFIELDLIST list(get_global_heap());
        uint32_t r = 0;
        const char* names[2] = {"LEAGUE", "STORE"};
        for (int i = 0; i < 2; ++i) {
            list.SetStringCrc(&r, XQONLINE_KEY_SERVICE_NAME, XQHash_String8(names[i]), i);
            list.SetString8(&r, XQONLINE_KEY_URI, (std::string("https://server/") + names[i]).c_str(), i);
            list.SetStringCrc(&r, XQONLINE_KEY_PROTOCOL, XQHash_Const8("HTTPS"), i);
            list.SetString8(&r, XQONLINE_KEY_REQUEST_TYPE, "POST", i);
            list.SetStringCrc(&r, XQONLINE_KEY_PACKET_FORMAT, XQONLINE_FORMAT_JSON, i);
        }
        EXPECT_EQ(*manager.AddServiceConfigurations(&r, &list), XQONLINE_SUCCESS);
    }

    fs::path root;
    XQFILE_FOLDER_DEVICE* debug = nullptr;
};

const char* kEntry =
    R"({"SERVICE_NAME":"%s","URI":"https://local/%s","PROTOCOL":"HTTPS","REQUEST_TYPE":"POST","PACKET_FORMAT":"JSON"})";

std::string Entry(const std::string& name) {
    char text[512];
    std::snprintf(text, sizeof text, kEntry, name.c_str(), name.c_str());
    return text;
}

TEST_F(LocalServiceList, LocalEntriesReplaceAndAddAndAnIncompleteFileContributesNothing) {
    WriteList("[" + Entry("LEAGUE") + "," + Entry("DEBUGONLY") + "]");
    AddServerList();
    EXPECT_EQ(UriOf("LEAGUE"), "https://local/LEAGUE");
    EXPECT_EQ(UriOf("STORE"), "https://server/STORE");
    EXPECT_EQ(UriOf("DEBUGONLY"), "https://local/DEBUGONLY");

    // One entry without "URI": the whole local list is dropped.
    WriteList("[" + Entry("LEAGUE") +
              R"(,{"SERVICE_NAME":"X","PROTOCOL":"HTTPS","REQUEST_TYPE":"POST","PACKET_FORMAT":"JSON"}])");
    AddServerList();
    EXPECT_EQ(UriOf("LEAGUE"), "https://server/LEAGUE");
    EXPECT_EQ(UriOf("X"), "<none>");

    // Outside development builds the file is never read.
    WriteList("[" + Entry("LEAGUE") + "]");
    manager.LocalListEnabled = false;
    AddServerList();
    EXPECT_EQ(UriOf("LEAGUE"), "https://server/LEAGUE");
}

TEST(LocalServiceListText, MalformedListsAreRefused) {
    const char* cases[] = {"", "{}", "[]", "[1,2]", "[{\"SERVICE_NAME\":\"A\"}]", "[", "[{]", "\"text\""};
    for (const char* text : cases) {
        XQFIELDLIST* list = XQONLINE_SERVICE_MANAGER::ParseLocalServiceList(text, get_global_heap());
        EXPECT_EQ(list, nullptr) << text;
        if (list != nullptr) {
            list->~XQFIELDLIST();
            XQHeap_Free(list);
        }
    }
}

TEST_F(OnlineServices, TheFirstConfigurationOfANameStaysAndANamelessOneIsRefused) {
    Register(kLeague, "https://first/");
    Register(kLeague, "https://second/");
    EXPECT_STREQ(manager.FindServiceConfiguration(kLeague)->GetString8(XQONLINE_KEY_URI), "https://first/");
    XQFIELDLIST nameless(get_global_heap());
    uint32_t r = 0;
    nameless.SetString8(&r, XQONLINE_KEY_URI, "https://x/");
    EXPECT_EQ(*manager.AddServiceConfiguration(&r, &nameless, 0), XQONLINE_MISSING_SERVICE_NAME);
    EXPECT_EQ(*manager.AddServiceConfigurations(&r, nullptr), XQONLINE_NO_ENTRIES);
}

// ---------------------------------------------------------------------------------------------
// Throttling

TEST_F(OnlineServices, ThrottleRangesAfterAFailure) {
    struct CASE {
        const char* what;
        void (*extra)(XQFIELDLIST*);
        float low, high;
    } cases[] = {
        {"no keys", nullptr, 0.0f, 35.0f},
        {"both zero",
         [](XQFIELDLIST* e) {
             uint32_t r = 0;
             e->SetF32(&r, XQHash_Const8("MIN_THROTTLE"), 0.0f);
             e->SetF32(&r, XQHash_Const8("MAX_THROTTLE"), 0.0f);
         },
         0.0f, 35.0f},
        {"swapped",
         [](XQFIELDLIST* e) {
             uint32_t r = 0;
             e->SetF32(&r, XQHash_Const8("MIN_THROTTLE"), 40.0f);
             e->SetF32(&r, XQHash_Const8("MAX_THROTTLE"), 10.0f);
         },
         10.0f, 40.0f},
        {"negative and not a number count as missing",
         [](XQFIELDLIST* e) {
             uint32_t r = 0;
             e->SetF32(&r, XQHash_Const8("MIN_THROTTLE"), -5.0f);
             e->SetF32(&r, XQHash_Const8("MAX_THROTTLE"), __builtin_nanf(""));
         },
         0.0f, 35.0f},
        {"disabled",
         [](XQFIELDLIST* e) {
             uint32_t r = 0;
             e->SetBool8(&r, XQHash_Const8("RATE_LIMITING_DISABLED"), 1);
             e->SetF32(&r, XQHash_Const8("MIN_THROTTLE"), 1.0f);
         },
         25.0f, 35.0f},
    };
    uint32_t name = 1;
    for (const CASE& c : cases) {
        Register(++name, "https://x/", XQONLINE_FORMAT_JSON, c.extra);
        float seen_low = 1e9f, seen_high = -1.0f;
        for (int i = 0; i < 200; ++i) {
            uint32_t r = 0;
            manager.StartThrottle(&r, name);
            // Find the interval by probing: throttled just before it ends, free after.
            const XQFIELDLIST* f = manager.FindServiceConfiguration(name);
            ASSERT_NE(f, nullptr);
            XQSERVICE_MANAGER_SERVICE_CONFIG* config = nullptr;
            for (XQSERVICE_MANAGER_SERVICE_CONFIG* k = manager.Configs->Next; k != manager.Configs; k = k->Next)
                if (k->Name == name) config = k;
            seen_low = std::min(seen_low, config->Interval);
            seen_high = std::max(seen_high, config->Interval);
        }
        EXPECT_GE(seen_low, c.low) << c.what;
        EXPECT_LE(seen_high, c.high) << c.what;
        EXPECT_LT(seen_low, c.low + (c.high - c.low) * 0.2f) << c.what;
        EXPECT_GT(seen_high, c.high - (c.high - c.low) * 0.2f) << c.what;
    }
}

TEST_F(OnlineServices, AFailedServiceRefusesWithinItsIntervalThenHalves) {
    Register(kLeague, "https://x/", XQONLINE_FORMAT_JSON, [](XQFIELDLIST* e) {
        uint32_t r = 0;
        e->SetF32(&r, XQHash_Const8("MIN_THROTTLE"), 20.0f);
        e->SetF32(&r, XQHash_Const8("MAX_THROTTLE"), 20.0f);
    });
    uint32_t r = 0;
    EXPECT_EQ(*manager.CheckThrottle(&r, kLeague), XQONLINE_SUCCESS);
    manager.StartThrottle(&r, kLeague);
    Advance(19.9);
    EXPECT_EQ(*manager.CheckThrottle(&r, kLeague), XQONLINE_THROTTLED);
    Advance(0.2);
    EXPECT_EQ(*manager.CheckThrottle(&r, kLeague), XQONLINE_SUCCESS);  // interval now 10
    Advance(9.9);
    EXPECT_EQ(*manager.CheckThrottle(&r, kLeague), XQONLINE_THROTTLED);
    Advance(0.2);
    EXPECT_EQ(*manager.CheckThrottle(&r, kLeague), XQONLINE_SUCCESS);
    // A service without configuration is never throttled; a zero name is refused.
    EXPECT_EQ(*manager.CheckThrottle(&r, 77), XQONLINE_SUCCESS);
    EXPECT_EQ(*manager.StartThrottle(&r, 77), XQONLINE_SUCCESS);
    EXPECT_EQ(*manager.CheckThrottle(&r, 77), XQONLINE_SUCCESS);
    EXPECT_EQ(*manager.CheckThrottle(&r, 0), XQONLINE_NO_SERVICE_NAME);
}

TEST_F(OnlineServices, NarrowWindowThrottlesTheFifthCountAndRestartsAfterExpiry) {
    Register(kLeague, "https://x/", XQONLINE_FORMAT_JSON, [](XQFIELDLIST* e) {
        uint32_t r = 0;
        e->SetS32(&r, XQHash_Const8("NARROW_NET_SENDS"), 5);
        e->SetF32(&r, XQHash_Const8("NARROW_NET_SECONDS"), 10.0f);
        e->SetF32(&r, XQHash_Const8("MIN_THROTTLE"), 30.0f);
        e->SetF32(&r, XQHash_Const8("MAX_THROTTLE"), 30.0f);
    });
    uint32_t r = 0;
    // The first request finds the window expired (start 0) and restarts it without counting.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(*manager.CheckThrottle(&r, kLeague), XQONLINE_SUCCESS) << i;
        Advance(0.1);
    }
    EXPECT_EQ(*manager.CheckThrottle(&r, kLeague), XQONLINE_THROTTLED);  // fifth count
    Advance(29.0);
    EXPECT_EQ(*manager.CheckThrottle(&r, kLeague), XQONLINE_THROTTLED);
    Advance(1.5);
    // The window expired long ago: restarted, not counted.
    EXPECT_EQ(*manager.CheckThrottle(&r, kLeague), XQONLINE_SUCCESS);
}

// ---------------------------------------------------------------------------------------------
// Managers, copies, network

TEST_F(OnlineServices, ServiceRequestsNeedAKeyAndCopiesNumberAbove) {
    Register(kLeague, "https://x/");
    XQONLINE_SERVICE_REQUEST* request = nullptr;
    uint32_t r = 0;
    EXPECT_EQ(*manager.CreateServiceRequest(&r, &request, kLeague), XQONLINE_NO_SECURITY);
    XQONLINE_SERVICE_REQUEST* plain = CreateAt("http://127.0.0.1:1/", XQONLINE_FORMAT_JSON);
    ASSERT_NE(plain, nullptr);
    uint64_t sourceId = plain->RequestId;
    plain->Finish(&r, XQHash_Const8("USER_CANCELLED"));

    SetKey(99);
    EXPECT_EQ(*manager.CreateServiceRequest(&r, &request, XQHash_Const8("UNKNOWN")), XQONLINE_SERVICE_NOT_FOUND);
    XQONLINE_SERVICE_MANAGER copy(&manager, get_global_heap());
    ASSERT_TRUE(copy.IsReady());
    ASSERT_EQ(*copy.CreateServiceRequest(&r, &request, kLeague), XQONLINE_SUCCESS);
    EXPECT_EQ(request->RequestId, sourceId + 1 + 0x10000000u);
    EXPECT_EQ(request->Parameters.GetU64(XQONLINE_KEY_SESSION_KEY), 99u);
    request->Finish(&r, XQHash_Const8("USER_CANCELLED"));
    EXPECT_EQ(copy.WaitUntilIdleFor(2.0f), 0);
}

TEST_F(OnlineServices, LosingTheNetworkAbortsRequestsWithTheStatus) {
    GenericService service;
    service.SetDefault([] {
        HttpReply slow = GenericService::Json("{}");
        slow.delayMs = 3000;
        return slow;
    }());
    RECORDING_CALLBACK callback(&manager);
    XQONLINE_SERVICE_REQUEST* request = CreateAt(service.Url("/slow"), XQONLINE_FORMAT_JSON, kLeague);
    uint32_t r = 0;
    ASSERT_EQ(*request->Start(&r, &callback), XQONLINE_SUCCESS);
    while (service.Requests() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto begin = std::chrono::steady_clock::now();
    network.SetState(&r, XQNETWORK_NOT_CONNECTED);
    callback.Wait(&r);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
    EXPECT_EQ(callback.ReplyResult, XQNETWORK_NOT_CONNECTED);
    EXPECT_EQ(callback.RequestResult, XQNETWORK_NOT_CONNECTED);
    // An abort starts no throttle.
    EXPECT_EQ(*manager.CheckThrottle(&r, kLeague), XQONLINE_SUCCESS);
}

// ---------------------------------------------------------------------------------------------
// Requests over the loopback service

TEST_F(OnlineServices, JsonRequestCarriesKeyHeadersBodyAndExtraData) {
    GenericService service;
    service.Push(GenericService::Json(R"({"RESULT":"SUCCESS","VALUE":7})"));
    Register(kLeague, service.Url("/league"));
    SetKey(4242);
    XQONLINE_SERVICE_REQUEST* request = Create(kLeague);
    uint32_t r = 0;
    request->Fields.SetS32(&r, XQHash_Const8("SEASON"), 3);
    request->Fields.SetU64(&r, XQONLINE_KEY_EXTRA_DATA_SIZE, 100);
    request->Fields.SetString8(&r, XQONLINE_KEY_OPTIONAL_HEADER, "X-One", 0);
    request->Fields.SetString8(&r, XQONLINE_KEY_OPTIONAL_HEADER_VALUE, "1", 0);
    request->Parameters.SetString8(&r, XQONLINE_KEY_USER_AGENT, "agent/1");
    RECORDING_CALLBACK callback(&manager);
    EXPECT_EQ(*request->RunBlocking(&r, &callback), XQONLINE_SUCCESS);
    EXPECT_EQ(callback.value, 7);
    EXPECT_EQ(callback.askedFor, 100u);
    ASSERT_EQ(service.Seen().size(), 1u);
    const HttpRequestSeen seen = service.Seen()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(testservers::QueryValue(seen.target, "x"), "4242");
    const std::string* size = seen.Header("XQFIELDLIST_SIZE");
    ASSERT_NE(size, nullptr);
    uint64_t bodySize = std::stoull(*size);
    EXPECT_EQ(*seen.Header("Content-Length"), std::to_string(bodySize + 100));
    EXPECT_EQ(seen.body.size(), bodySize + 100);
    EXPECT_EQ(seen.body.substr(bodySize), std::string(100, 'E'));
    EXPECT_EQ(seen.body.substr(0, 2), "{\n");
    EXPECT_EQ(*seen.Header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(*seen.Header("User-Agent"), "agent/1");
    EXPECT_EQ(*seen.Header("X-One"), "1");
    ASSERT_NE(seen.Header("Xq-Request-Id"), nullptr);
    EXPECT_EQ(manager.WaitUntilIdleFor(2.0f), 0);
}

TEST_F(OnlineServices, UrlQueryAndRangeHeader) {
    GenericService service;
    struct CASE {
        const char* path;
        int64_t offset, size;  // offset < 0: no range
        const char* query;     // value of x in the target
        const char* range;
    } cases[] = {
        {"/plain", -1, 0, "5", nullptr},
        {"/q?a=1", -1, 0, "5", nullptr},
        {"/r", 1000, 500, "5", "bytes=1000-1499"},
        {"/r", 1000, 0, "5", "bytes=1000-"},
    };
    SetKey(5);
    for (const CASE& c : cases) {
        XQONLINE_SERVICE_REQUEST* request = CreateAt(service.Url(c.path), XQONLINE_FORMAT_JSON);
        uint32_t r = 0;
        if (c.offset >= 0) {
            request->Parameters.SetU64(&r, XQONLINE_KEY_HTTP_GET_OFFSET, static_cast<uint64_t>(c.offset));
            request->Parameters.SetU64(&r, XQONLINE_KEY_HTTP_GET_SIZE, static_cast<uint64_t>(c.size));
        }
        RECORDING_CALLBACK callback(&manager);
        request->RunBlocking(&r, &callback);
        HttpRequestSeen seen = service.Seen().back();
        EXPECT_EQ(testservers::QueryValue(seen.target, "x"), c.query) << c.path;
        EXPECT_EQ(seen.target.find('?'), seen.target.rfind('?')) << seen.target;
        if (c.range != nullptr) {
            ASSERT_NE(seen.Header("Range"), nullptr);
            EXPECT_EQ(*seen.Header("Range"), c.range);
        } else {
            EXPECT_EQ(seen.Header("Range"), nullptr);
        }
    }
    EXPECT_EQ(testservers::QueryValue(service.Seen()[1].target, "a"), "1");
    // The no-key flag keeps the key out of the URL.
    XQONLINE_SERVICE_REQUEST* request = CreateAt(service.Url("/nokey"), XQONLINE_FORMAT_JSON);
    uint32_t r = 0;
    request->Parameters.SetBool8(&r, XQONLINE_KEY_NO_SESSION_KEY, 1);
    RECORDING_CALLBACK callback(&manager);
    request->RunBlocking(&r, &callback);
    EXPECT_EQ(service.Seen().back().target, "/nokey");
    char* masked = nullptr;
    XQONLINE_SERVICE_REQUEST* shown = CreateAt("https://h/p?a=1", XQONLINE_FORMAT_JSON);
    masked = shown->BuildUrl(true);
    EXPECT_STREQ(masked, "https://h/p?a=1&x=***");
    XQHeap_Free(masked);
    shown->Finish(&r, XQHash_Const8("USER_CANCELLED"));
}

TEST_F(OnlineServices, ReplyDecodingAndResults) {
    GenericService service;
    XQFIELDLIST packet(get_global_heap());
    uint32_t r = 0;
    packet.SetS32(&r, XQHash_Const8("VALUE"), 9);
    void* bytes = nullptr;
    uint64_t size = 0;
    packet.ToBinaryPacket(&r, &bytes, &size, get_global_heap());
    std::string binary(static_cast<const char*>(bytes), size);
    XQHeap_Free(bytes);
    HttpReply shortJson = GenericService::Json(R"({"RESULT":"SUCCESS"})");
    shortJson.announcedLength = 200;
    HttpReply huge = GenericService::Json("{}");
    huge.announcedLength = 1 << 30;
    struct CASE {
        const char* what;
        HttpReply reply;
        uint32_t format;
        uint32_t result;
        int value;
    } cases[] = {
        {"json without RESULT", GenericService::Json(R"({"VALUE":3})"), XQONLINE_FORMAT_JSON, XQONLINE_SUCCESS, 3},
        {"json RESULT", GenericService::Json(R"({"RESULT":"NO_RESULTS"})"), XQONLINE_FORMAT_JSON,
         XQHash_Const8("NO_RESULTS"), -1},
        {"field list without RESULT", GenericService::FieldList(binary), XQONLINE_FORMAT_FIELDLIST, XQREQUEST_NO_RESULT,
         9},
        {"field list cut short", GenericService::FieldList(binary, static_cast<int64_t>(binary.size()) + 50),
         XQONLINE_FORMAT_FIELDLIST, XQREQUEST_INCOMPLETE_REPLY, -1},
        {"garbage field list", GenericService::FieldList("garbage!"), XQONLINE_FORMAT_FIELDLIST, 0, -1},
        {"json cut short", shortJson, XQONLINE_FORMAT_JSON, XQREQUEST_INCOMPLETE_REPLY, -1},
        {"announced beyond the bound", huge, XQONLINE_FORMAT_JSON, XQREQUEST_REPLY_TOO_LARGE, -1},
        {"raw", GenericService::Raw("abc"), XQONLINE_FORMAT_RAW, XQONLINE_FORMAT_RAW, -1},
    };
    manager.MaxReplyBytes = 1 << 20;
    for (CASE& c : cases) {
        service.Push(c.reply);
        XQONLINE_SERVICE_REQUEST* request = CreateAt(service.Url("/d"), c.format);
        RECORDING_CALLBACK callback(&manager);
        request->RunBlocking(&r, &callback);
        if (c.result != 0)
            EXPECT_EQ(callback.ReplyResult, c.result) << c.what;
        else
            EXPECT_NE(callback.ReplyResult, XQONLINE_SUCCESS) << c.what;
        EXPECT_EQ(callback.value, c.value) << c.what;
        EXPECT_EQ(manager.WaitUntilIdleFor(2.0f), 0) << c.what;
        if (c.format == XQONLINE_FORMAT_RAW) {
            EXPECT_EQ(callback.received, "abc");
        }
    }
    EXPECT_EQ(manager.WaitUntilIdleFor(2.0f), 0);
}

TEST_F(OnlineServices, FailuresThrottleAndA401SignalsAfterRelease) {
    GenericService service;
    Register(kLeague, service.Url("/league"));
    SetKey(1);
    COUNTING_HANDLER handler;
    handler.manager = &manager;
    uint32_t r = 0;
    manager.AddSignalHandler(&r, &handler);
    service.Push(GenericService::Json(R"({"RESULT":"NOT_AUTHORIZED"})", 401));
    RECORDING_CALLBACK callback(&manager);
    Create(kLeague)->RunBlocking(&r, &callback);
    EXPECT_EQ(callback.HttpStatus, 401u);
    // The signal follows the callback (and the release) on the completion thread.
    for (int i = 0; i < 2000 && handler.count.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(handler.count.load(), 1);
    EXPECT_EQ(handler.activeAtSignal.load(), 0);
    // The failure throttles the service: the next request is refused before anything is sent.
    int before = service.Requests();
    XQONLINE_SERVICE_REQUEST* next = Create(kLeague);
    EXPECT_EQ(*next->RunBlocking(&r, &callback), XQONLINE_THROTTLED);
    EXPECT_EQ(callback.RequestResult, XQONLINE_THROTTLED);
    EXPECT_EQ(service.Requests(), before);
    EXPECT_EQ(manager.WaitUntilIdleFor(2.0f), 0);
}

TEST_F(OnlineServices, BusyCallbackDeleteAnswerAndDestructionMidFlight) {
    GenericService service;
    HttpReply slow = GenericService::Json("{}");
    slow.delayMs = 3000;
    service.SetDefault(slow);
    uint32_t r = 0;
    {
        RECORDING_CALLBACK callback(&manager);
        XQONLINE_SERVICE_REQUEST* first = CreateAt(service.Url("/a"), XQONLINE_FORMAT_JSON);
        ASSERT_EQ(*first->Start(&r, &callback), XQONLINE_SUCCESS);
        XQONLINE_SERVICE_REQUEST* second = CreateAt(service.Url("/b"), XQONLINE_FORMAT_JSON);
        EXPECT_EQ(*second->Start(&r, &callback), XQREQUEST_IN_PROGRESS);
        EXPECT_TRUE(callback.IsPending());
        auto begin = std::chrono::steady_clock::now();
        // Leaving the scope destroys the callback: it aborts its request and waits for it.
        (void)begin;
    }
    EXPECT_EQ(manager.WaitUntilIdleFor(2.0f), 0);
    EXPECT_LE(service.Requests(), 1);

    // A callback answering "delete" is destroyed by the request.
    service.SetDefault(GenericService::Json("{}"));
    void* block = XQHeap_Allocate(get_global_heap(), sizeof(COUNTED), 16, 0, 0, 0, 0);
    auto* owned = new (block) COUNTED(&manager);
    owned->answer = XQREQUEST_DELETE_CALLBACK;
    XQONLINE_SERVICE_REQUEST* request = CreateAt(service.Url("/c"), XQONLINE_FORMAT_JSON);
    ASSERT_EQ(*request->Start(&r, owned), XQONLINE_SUCCESS);
    uint32_t w = 0;
    EXPECT_EQ(*manager.WaitUntilIdle(&w), XQONLINE_SUCCESS);
    EXPECT_EQ(g_destroyed.load(), 1);
}

TEST_F(OnlineServices, AbortTwiceKeepsTheFirstReasonAndDeinitEndsEverything) {
    GenericService service;
    HttpReply slow = GenericService::Json("{}");
    slow.delayMs = 3000;
    service.SetDefault(slow);
    RECORDING_CALLBACK callback(&manager);
    XQONLINE_SERVICE_REQUEST* request = CreateAt(service.Url("/a"), XQONLINE_FORMAT_JSON);
    uint32_t r = 0;
    ASSERT_EQ(*request->Start(&r, &callback), XQONLINE_SUCCESS);
    uint32_t a = XQHash_Const8("REASON_A"), b = XQHash_Const8("REASON_B");
    EXPECT_EQ(*callback.Abort(&r, a), a);
    EXPECT_EQ(*manager.AbortRequest(&r, callback.PendingId.load(), b), a);
    callback.Wait(&r);
    EXPECT_EQ(callback.ReplyResult, a);
    EXPECT_EQ(*manager.AbortRequest(&r, 12345, a), XQONLINE_NO_SUCH_REQUEST);

    XQONLINE_SERVICE_REQUEST* again = CreateAt(service.Url("/b"), XQONLINE_FORMAT_JSON);
    RECORDING_CALLBACK other(&manager);
    ASSERT_EQ(*again->Start(&r, &other), XQONLINE_SUCCESS);
    XQSTRING status;
    EXPECT_EQ(*manager.PrintStatus(&r, &status), XQONLINE_SUCCESS);
    std::string text = Text(status);
    EXPECT_EQ(text.rfind("SERVICE_MANAGER:Heap:", 0), 0u) << text;
    EXPECT_NE(text.find(" " + service.Url("/b") + " "), std::string::npos) << text;
    EXPECT_NE(text.find(" POST "), std::string::npos) << text;
    auto begin = std::chrono::steady_clock::now();
    uint32_t reason = XQHash_Const8("SHUTDOWN");
    EXPECT_EQ(*manager.Deinit(&r, reason), reason);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
    EXPECT_EQ(other.ReplyResult, reason);
    XQONLINE_SERVICE_REQUEST* late = nullptr;
    EXPECT_EQ(*manager.CreateRequest(&r, &late, 0, "https://x/", 0, "GET", XQONLINE_FORMAT_JSON), XQONLINE_NOT_READY);
}

// A request nobody starts never leaves the list on its own: Deinit gives up at its bound, says how
// many are left and keeps the lists until the request is finished.
TEST_F(OnlineServices, DeinitWaitsWithABoundAndReportsWhatIsLeft) {
    XQONLINE_SERVICE_REQUEST* stranded = CreateAt("http://127.0.0.1:9/never", XQONLINE_FORMAT_JSON);
    manager.DeinitWaitSeconds = 0.2f;
    uint32_t r = 0;
    const auto begin = std::chrono::steady_clock::now();
    manager.Deinit(&r, XQHash_Const8("SHUTDOWN"));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_GE(seconds, 0.15);
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(manager.LeftAtDeinit, 1);
    EXPECT_EQ(manager.ActiveRequestCount(), 1);
    stranded->Finish(&r, XQHash_Const8("SHUTDOWN"));  // leaves the list; the destructor finds it empty
    EXPECT_EQ(manager.ActiveRequestCount(), 0);
}

// Reports carry the addresses of the report services that are configured, and only those.
TEST_F(OnlineServices, ReportsNameTheConfiguredReportServices) {
    uint32_t r = 0;
    const struct {
        uint32_t service;
        const char* uri;
    } entries[] = {{XQONLINE_SERVICE_REPORT, "https://reports.test/crash"},
                   {XQONLINE_SERVICE_CODESTATE_REPORT, "https://reports.test/codestate"}};
    for (const auto& e : entries) {
        XQFIELDLIST entry(get_global_heap());
        entry.SetStringCrc(&r, XQONLINE_KEY_SERVICE_NAME, e.service);
        entry.SetString8(&r, XQONLINE_KEY_URI, e.uri);
        ASSERT_EQ(*manager.AddServiceConfiguration(&r, &entry, 0), XQONLINE_SUCCESS);
    }
    XQONLINE_REPORT_URIS uris(&manager);
    XQTEXT_BUFFER text;
    {
        XQJSON_WRITER writer(nullptr, &text);
        writer.BeginObject(nullptr);
        uris.AddToReport(&writer);
        writer.End();
    }
    const std::string report = text.Text();
    EXPECT_NE(report.find("\"REPORT_URI\": \"https://reports.test/crash\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"CODESTATE_URI\": \"https://reports.test/codestate\""), std::string::npos) << report;
    EXPECT_EQ(report.find("FULL_REPORT_URI"), std::string::npos) << report;
}

TEST(ServiceRequestAlert, TextLines) {
    XQHTTP http(get_global_heap(), "t");
    FAKE_NETWORK network;
    XQONLINE_SERVICE_MANAGER manager(&kFakeTimer, XQSystem(), &http, get_global_heap(), &network);
    XQONLINE_SERVICE_REQUEST* request = nullptr;
    uint32_t r = 0;
    manager.SetSessionData(&r, 0, 0xABCDEFull, "PC");
    manager.CreateRequest(&r, &request, kLeague, "https://svc/x", 0, "POST", XQONLINE_FORMAT_JSON);
    request->LastResult = XQHash_Const8("NOT_FOUND");
    request->Http.HttpStatus = 500;
    request->Http.ContentLength = 12;
    request->Http.ExtendedError = 0x800C000Bu;
    XQSTRING text;
    request->BuildAlertText(&text);
    std::string t = Text(text);
    EXPECT_NE(t.find("Platform: WIN64\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("PUID: 0000000000ABCDEF\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("URI: https://svc/x\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("HTTP-Result: 500\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Content-Length: 12\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("ExtendedErrorCode: 800C000B\r\n"), std::string::npos) << t;
    request->Finish(&r, XQHash_Const8("USER_CANCELLED"));
}

}  // namespace
