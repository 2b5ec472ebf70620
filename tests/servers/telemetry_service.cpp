#include "tests/servers/telemetry_service.h"

#include <zlib.h>

namespace testservers {

namespace {

HttpReply JsonReply(const std::string& result, int status) {
    HttpReply reply;
    reply.status = status;
    reply.headers.emplace_back("Content-Type", "application/json; charset=UTF-8");
    reply.body = "{\"RESULT\":\"" + result + "\"}";
    return reply;
}

}  // namespace

bool InflateMembers(const std::string& data, std::vector<std::string>* members) {
    size_t at = data.find("\x1f\x8b\x08");
    while (at != std::string::npos && at < data.size()) {
        z_stream z{};
        if (inflateInit2(&z, 15 + 16) != Z_OK) return false;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + at));
        z.avail_in = static_cast<uInt>(data.size() - at);
        std::string out;
        char buffer[16384];
        int status = Z_OK;
        while (status == Z_OK) {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            status = inflate(&z, Z_NO_FLUSH);
            out.append(buffer, sizeof buffer - z.avail_out);
        }
        const size_t used = (data.size() - at) - z.avail_in;
        inflateEnd(&z);
        if (status != Z_STREAM_END) return false;
        members->push_back(out);
        at += used;
        if (at >= data.size() || data.compare(at, 3, "\x1f\x8b\x08") != 0) break;
    }
    return true;
}

std::vector<std::string> SplitMessages(const std::string& bundle) {
    std::vector<std::string> messages;
    int depth = 0;
    bool inString = false;
    size_t start = 0;
    for (size_t i = 0; i < bundle.size(); ++i) {
        const char c = bundle[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            --depth;
        else if (c == ',' && depth == 0) {
            messages.push_back(bundle.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    return messages;
}

TelemetryService::TelemetryService(const TestPki* tls) {
    server_ = std::make_unique<HttpServer>([this](const HttpRequestSeen& r) { return Answer(r); }, tls);
}

TelemetryService::~TelemetryService() { server_->Stop(); }

void TelemetryService::PushFailure(const std::string& result, int status) {
    std::lock_guard<std::mutex> hold(lock_);
    failures_.emplace_back(result, status);
}

std::vector<std::string> TelemetryService::Lines() const {
    std::lock_guard<std::mutex> hold(lock_);
    return lines_;
}

std::vector<std::string> TelemetryService::Members() const {
    std::lock_guard<std::mutex> hold(lock_);
    return members_;
}

int TelemetryService::Refused() const {
    std::lock_guard<std::mutex> hold(lock_);
    return refused_;
}

HttpReply TelemetryService::Answer(const HttpRequestSeen& request) {
    std::lock_guard<std::mutex> hold(lock_);
    if (!failures_.empty()) {
        auto failure = failures_.front();
        failures_.pop_front();
        ++refused_;
        return JsonReply(failure.first, failure.second);
    }
    std::vector<std::string> members;
    if (!InflateMembers(request.body, &members)) return JsonReply("BAD_BUNDLE", 400);
    for (const std::string& member : members) {
        members_.push_back(member);
        for (std::string& line : SplitMessages(member)) lines_.push_back(std::move(line));
    }
    return JsonReply("SUCCESS", 200);
}

}  // namespace testservers
