#pragma once
// Loopback telemetry and report endpoint for tests and benchmarks, on the test HTTP server. Every
// request body may carry gzip members after its fields; the endpoint inflates them and records
// each message of a telemetry bundle (a JSON object followed by a comma) as one line. It answers
// {"RESULT":"SUCCESS"} unless a scripted failure is queued, whose RESULT word (for example
// "UNKNOWN_SYSTEM_ERROR_CODE") and HTTP status the next request gets instead; a refused request
// records nothing.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/servers/http_server.h"

namespace testservers {

class TelemetryService {
public:
    explicit TelemetryService(const TestPki* tls = nullptr);
    ~TelemetryService();
    TelemetryService(const TelemetryService&) = delete;
    TelemetryService& operator=(const TelemetryService&) = delete;

    std::string Url(const std::string& path) const { return server_->Url(path); }
    // The next request is refused with this RESULT word and status.
    void PushFailure(const std::string& result, int status = 200);
    // Every message line received, in order.
    std::vector<std::string> Lines() const;
    // Inflated bytes of every accepted gzip member, in order.
    std::vector<std::string> Members() const;
    int Requests() const { return server_->Requests(); }
    int Refused() const;
    std::vector<HttpRequestSeen> Seen() const { return server_->Seen(); }
    void Stop() { server_->Stop(); }

private:
    HttpReply Answer(const HttpRequestSeen& request);

    mutable std::mutex lock_;
    std::deque<std::pair<std::string, int>> failures_;
    std::vector<std::string> lines_;
    std::vector<std::string> members_;
    int refused_ = 0;
    std::unique_ptr<HttpServer> server_;
};

// Inflates every gzip member found in the data (from the first gzip magic on); false when a member
// is damaged.
bool InflateMembers(const std::string& data, std::vector<std::string>* members);
// Splits a bundle's text into its messages (each a JSON object with its comma).
std::vector<std::string> SplitMessages(const std::string& bundle);

}  // namespace testservers
