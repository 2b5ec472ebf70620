// Online services.
//
// Section (a), service requests: 2,000 JSON service requests through the service manager
// (request built from its registered configuration, body encoded as JSON, session key in the
// query, sent through the HTTP client on the calling thread, reply sized from "Content-Length",
// decoded, finished and released) to a loopback service, against a bare libcurl POST of the same
// body to the same endpoint on one reused easy handle. One iteration runs all 2,000. Prints the
// ratio manager / libcurl (target <= 1.25) and the engine heap allocations each way makes per
// request. The channel log is off, so console writes are not what is timed.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/allocation_calls.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/heap/heap.h"
#include "engine/base/net/http.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/http_header_list.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/service_request.h"
#include "tests/servers/online_services.h"

namespace {

// ---------------------------------------------------------------------------------------------
// (a) Service requests

constexpr int kRequests = 2000;
constexpr uint32_t kService = XQHash_Const8("BENCH_SERVICE");
const char* kReply = R"({"RESULT":"SUCCESS","SEASON":3,"TEAM":"Harbour City","SCORE":[101,99]})";

testservers::GenericService* g_service = nullptr;
XQONLINE_SERVICE_MANAGER* g_manager = nullptr;
std::string g_body;  // the JSON body the manager sends, posted by libcurl too
std::string g_url;

class BENCH_CALLBACK : public XQONLINE_SERVICE_REQUEST::CALLBACK {
public:
    using CALLBACK::CALLBACK;
};

// One request through the manager, as the timed loop makes it.
bool OneManagerRequest(BENCH_CALLBACK* callback) {
    XQONLINE_SERVICE_REQUEST* request = nullptr;
    uint32_t r = 0;
    if (*g_manager->CreateServiceRequest(&r, &request, kService) != XQONLINE_SUCCESS) return false;
    request->Fields.SetS32(&r, XQHash_Const8("SEASON"), 3);
    request->Fields.SetString8(&r, XQHash_Const8("TEAM"), "Harbour City");
    return *request->RunBlocking(&r, callback) == XQONLINE_SUCCESS;
}

// One POST through the HTTP client on the calling thread, as the timed loop makes it.
bool OneHttpClientPostHere(const XQHTTP_HEADER_LIST* headers, XQHTTP::SYNC_CALLBACK* callback) {
    uint32_t r = 0;
    XQSTRING body(g_body.c_str());
    XQSTRING reply(get_global_heap(), 256, 1, false, 0, __LINE__);
    uint64_t number = 0;
    XQHTTP::REQUEST* prepared = nullptr;
    g_manager->GetHttp()->PrepareRequest(&r, &number, &prepared, callback, 1, g_url.c_str(), "POST", &body, &reply,
                                         headers);
    if (r != XQHTTP_SUCCESS) return false;
    XQHTTP::RunHere(prepared);
    return callback->Result == XQHTTP_SUCCESS;
}

// Engine heap allocation calls per request of `one`, over 100 requests.
template <typename ONE>
double AllocationsPerRequest(ONE one) {
    constexpr int kCounted = 100;
    ALLOCATION_CALLS calls;
    for (int i = 0; i < kCounted; ++i)
        if (!one()) return -1.0;
    return static_cast<double>(calls.Calls()) / kCounted;
}

void ManagerRequests(benchmark::State& state) {
    BENCH_CALLBACK callback(g_manager);
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            if (!OneManagerRequest(&callback)) {
                state.SkipWithError("request failed");
                return;
            }
        }
    }
}

// The same POST through the HTTP client alone, to show what the manager adds to it.
void HttpClientPost(benchmark::State& state) {
    XQHTTP* http = g_manager->GetHttp();
    XQHTTP_HEADER_LIST headers(get_global_heap());
    uint32_t r = 0;
    headers.Add(&r, "Content-Type", "application/json; charset=UTF-8");
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            XQSTRING body(g_body.c_str());
            XQSTRING reply(get_global_heap(), 256, 1, false, 0, __LINE__);
            uint64_t number = 0;
            http->StartRequest(&r, &number, nullptr, 1, g_url.c_str(), "POST", &body, &reply, &headers);
            if (r != XQHTTP_SUCCESS || http->Wait(&r, number, 4.3e9f) != XQHTTP_SUCCESS) {
                state.SkipWithError("post failed");
                return;
            }
        }
    }
}

// The same POST through the HTTP client run on the calling thread, as a blocking service request
// runs it.
void HttpClientPostHere(benchmark::State& state) {
    XQHTTP_HEADER_LIST headers(get_global_heap());
    uint32_t r = 0;
    headers.Add(&r, "Content-Type", "application/json; charset=UTF-8");
    XQHTTP::SYNC_CALLBACK callback(nullptr);
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            if (!OneHttpClientPostHere(&headers, &callback)) {
                state.SkipWithError("post failed");
                return;
            }
        }
    }
}

size_t Append(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

void CurlPost(benchmark::State& state) {
    CURL* easy = curl_easy_init();
    std::string reply;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json; charset=UTF-8");
    curl_easy_setopt(easy, CURLOPT_URL, g_url.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, g_body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(g_body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            reply.clear();
            if (curl_easy_perform(easy) != CURLE_OK || reply.empty()) {
                state.SkipWithError("curl failed");
                break;
            }
        }
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
}

class RATIO_REPORTER : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            auto found = fastest.find(name);
            if (found == fastest.end() || time < found->second) fastest[name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> fastest;
};

}  // namespace

int main(int argc, char** argv) {
    XQLog_SetEnabled(0);
    testservers::GenericService service;
    service.SetDefault(testservers::GenericService::Json(kReply));
    g_service = &service;
    XQHTTP* http = XQHTTP::Get();
    if (http == nullptr) {
        std::fprintf(stderr, "no HTTP client\n");
        return 1;
    }
    XQONLINE_SERVICE_MANAGER manager(XQOnline_EngineTimer(), XQSystem(), http, get_global_heap(), nullptr);
    manager.Logging = false;
    g_manager = &manager;
    uint32_t r = 0;
    manager.SetSessionData(&r, 123456789, 42, "PC");
    XQFIELDLIST entry(get_global_heap());
    entry.SetStringCrc(&r, XQONLINE_KEY_SERVICE_NAME, kService);
    entry.SetString8(&r, XQONLINE_KEY_URI, service.Url("/bench").c_str());
    entry.SetStringCrc(&r, XQONLINE_KEY_PROTOCOL, XQHash_Const8("HTTPS"));
    entry.SetString8(&r, XQONLINE_KEY_REQUEST_TYPE, "POST");
    entry.SetStringCrc(&r, XQONLINE_KEY_PACKET_FORMAT, XQONLINE_FORMAT_JSON);
    entry.SetBool8(&r, XQHash_Const8("RATE_LIMITING_DISABLED"), 1);
    manager.AddServiceConfiguration(&r, &entry, 0);

    // One request through the manager shows the body and URL libcurl sends.
    {
        XQONLINE_SERVICE_REQUEST* request = nullptr;
        BENCH_CALLBACK callback(&manager);
        manager.CreateServiceRequest(&r, &request, kService);
        request->Fields.SetS32(&r, XQHash_Const8("SEASON"), 3);
        request->Fields.SetString8(&r, XQHash_Const8("TEAM"), "Harbour City");
        if (*request->RunBlocking(&r, &callback) != XQONLINE_SUCCESS || service.Seen().empty()) {
            std::fprintf(stderr, "the loopback service did not answer\n");
            return 1;
        }
        const testservers::HttpRequestSeen seen = service.Seen().back();
        g_body = seen.body;
        g_url = service.Url(seen.target);
    }

    benchmark::RegisterBenchmark("manager_json_request", ManagerRequests)->Iterations(1)->Repetitions(5)->UseRealTime();
    benchmark::RegisterBenchmark("http_client_post", HttpClientPost)->Iterations(1)->Repetitions(5)->UseRealTime();
    benchmark::RegisterBenchmark("http_client_post_here", HttpClientPostHere)
        ->Iterations(1)
        ->Repetitions(5)
        ->UseRealTime();
    benchmark::RegisterBenchmark("curl_post_reused", CurlPost)->Iterations(1)->Repetitions(5)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    RATIO_REPORTER reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double ours = reporter.fastest["manager_json_request"];
    double curl = reporter.fastest["curl_post_reused"];
    if (curl > 0.0)
        std::printf(
            "\n(a) Ratio service manager JSON request / libcurl POST, %d round trips of a %zu-byte body "
            "(target <= 1.25): %.2f (%.1f us vs %.1f us per request)\n",
            kRequests, g_body.size(), ours / curl, ours / kRequests / 1000.0, curl / kRequests / 1000.0);
    double client = reporter.fastest["http_client_post"];
    if (curl > 0.0 && client > 0.0)
        std::printf("Ratio HTTP client POST alone, on a worker thread / libcurl POST: %.2f (%.1f us per request)\n",
                    client / curl, client / kRequests / 1000.0);
    double here = reporter.fastest["http_client_post_here"];
    if (curl > 0.0 && here > 0.0)
        std::printf("Ratio HTTP client POST alone, on the calling thread / libcurl POST: %.2f (%.1f us per request)\n",
                    here / curl, here / kRequests / 1000.0);
    {
        BENCH_CALLBACK callback(g_manager);
        XQHTTP_HEADER_LIST headers(get_global_heap());
        headers.Add(&r, "Content-Type", "application/json; charset=UTF-8");
        XQHTTP::SYNC_CALLBACK sync(nullptr);
        double manager = AllocationsPerRequest([&] { return OneManagerRequest(&callback); });
        double here = AllocationsPerRequest([&] { return OneHttpClientPostHere(&headers, &sync); });
        std::printf(
            "Engine heap allocation calls per request: %.1f through the manager, %.1f through the HTTP "
            "client on the calling thread\n",
            manager, here);
    }
    std::printf("Connections the loopback service accepted: %d for %d requests\n", g_service->AcceptedConnections(),
                g_service->Requests());
    benchmark::Shutdown();
    return 0;
}
