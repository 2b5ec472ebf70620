// Keep-alive GETs: 2,000 GETs of a 64 KiB body from a loopback HTTP/1.1 server through
// XQHTTP::Fetch (a request thread each, the connection taken from and handed back to the client's
// cache) against libcurl's easy interface on one reused handle writing into a reused buffer.
// One iteration runs all 2,000. Prints the ratio XQHTTP / libcurl (target <= 1.2), the TCP
// connections the client opened for its 2,000 requests (target 1), and, to show where the time
// goes, the host transport alone run on the calling thread against the same baseline. The
// channel log is switched off, so that the console sink's writes of the request lines are not
// what is timed.
#include "engine/base/net/http.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/base/diagnostics/log.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "host/net/http_transport.h"
#include "tests/servers/http_server.h"

namespace {

constexpr int kRequests = 2000;
constexpr size_t kBodyBytes = 64 * 1024;

testservers::HttpServer* g_server = nullptr;
std::string g_url;
XQHTTP* g_client = nullptr;
uint64_t g_xqConnections = 0;
int g_xqRuns = 0;

void XqFetch(benchmark::State& state) {
    XQSTRING body(get_global_heap(), kBodyBytes + 16, 1, false, 0, __LINE__);
    uint64_t bytes = 0;
    g_client->FlushCache();  // every run starts without a connection
    for (auto _ : state) {
        uint64_t opened = host::HttpConnectionsOpened();
        for (int i = 0; i < kRequests; ++i) {
            body.Seek(0);
            uint32_t result = 0, status = 0;
            g_client->Fetch(&result, g_url.c_str(), &body, nullptr, nullptr, &status);
            if (result != XQHTTP_SUCCESS || body.GetPosition() != kBodyBytes) {
                state.SkipWithError("fetch failed");
                return;
            }
            bytes += body.GetPosition();
        }
        g_xqConnections += host::HttpConnectionsOpened() - opened;
        ++g_xqRuns;
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

size_t Append(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

void CurlEasy(benchmark::State& state) {
    CURL* easy = curl_easy_init();
    std::string body;
    body.reserve(kBodyBytes + 16);
    curl_easy_setopt(easy, CURLOPT_URL, g_url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    uint64_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            body.clear();
            if (curl_easy_perform(easy) != CURLE_OK || body.size() != kBodyBytes) {
                state.SkipWithError("curl failed");
                curl_easy_cleanup(easy);
                return;
            }
            bytes += body.size();
        }
    }
    curl_easy_cleanup(easy);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// Counts the body; the host transport's own cost without the client around it.
class COUNTING_EXCHANGE : public host::HttpExchange {
public:
    size_t ReadBody(void*, size_t) override { return 0; }
    bool OnHeaders(uint32_t, const char*, size_t) override { return true; }
    bool OnBody(const void*, size_t size) override {
        received += size;
        return true;
    }
    size_t received = 0;
};

void HostTransport(benchmark::State& state) {
    uint32_t error = 0;
    host::HttpSession* session = host::HttpOpenSession("bench", &error);
    std::string key = g_url.substr(0, g_url.find('/', sizeof "http://"));
    host::HttpConnection* connection = host::HttpConnect(session, key.c_str(), &error);
    const char* lines[] = {"User-Agent:bench", "Accept-Encoding:gzip"};
    host::HttpRequestSpec spec;
    spec.url = g_url.c_str();
    spec.headerLines = lines;
    spec.headerCount = 2;
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            COUNTING_EXCHANGE exchange;
            host::HttpTransferInfo info;
            if (host::HttpPerform(connection, spec, &exchange, &info) != host::kHttpErrorNone ||
                exchange.received != kBodyBytes) {
                state.SkipWithError("transfer failed");
                break;
            }
        }
    }
    host::HttpCloseConnection(connection);
    host::HttpCloseSession(session);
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
    std::string content(kBodyBytes, 'b');
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>('a' + (i * 31) % 26);
    testservers::HttpServer server([&](const testservers::HttpRequestSeen&) {
        testservers::HttpReply reply;
        reply.body = content;
        return reply;
    });
    g_server = &server;
    g_url = server.Url("/file");
    XQLog_SetEnabled(0);
    g_client = XQHTTP::Get();
    if (g_client == nullptr) {
        std::fprintf(stderr, "no HTTP client\n");
        return 1;
    }
    int acceptedBefore = server.AcceptedConnections();
    benchmark::RegisterBenchmark("xqhttp_fetch", XqFetch)->Iterations(1)->Repetitions(5)->UseRealTime();
    benchmark::RegisterBenchmark("host_transport", HostTransport)->Iterations(1)->Repetitions(5)->UseRealTime();
    benchmark::RegisterBenchmark("curl_easy_reused", CurlEasy)->Iterations(1)->Repetitions(5)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    RATIO_REPORTER reporter;
    int xqAccepted = 0;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    xqAccepted = server.AcceptedConnections() - acceptedBefore;
    double xq = reporter.fastest["xqhttp_fetch"];
    double curl = reporter.fastest["curl_easy_reused"];
    if (curl > 0.0)
        std::printf(
            "\nRatio XQHTTP::Fetch / libcurl easy, 2,000 keep-alive GETs of 64 KiB (target <= 1.2): %.2f "
            "(%.1f us vs %.1f us per GET)\n",
            xq / curl, xq / kRequests / 1000.0, curl / kRequests / 1000.0);
    double transport = reporter.fastest["host_transport"];
    if (curl > 0.0 && transport > 0.0)
        std::printf("Ratio host transport on the calling thread / libcurl easy: %.2f (%.1f us per GET)\n",
                    transport / curl, transport / kRequests / 1000.0);
    if (g_xqRuns > 0)
        std::printf(
            "TCP connections opened by XQHTTP per 2,000 GETs (target 1): %.1f (%llu over %d runs; the "
            "server accepted %d in all, libcurl's included)\n",
            static_cast<double>(g_xqConnections) / g_xqRuns, static_cast<unsigned long long>(g_xqConnections), g_xqRuns,
            xqAccepted);
    benchmark::Shutdown();
    g_server = nullptr;
    return 0;
}
