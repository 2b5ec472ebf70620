#include "tests/servers/http_server.h"

#include <mbedtls/base64.h>
#include <mbedtls/md5.h>
#include <mbedtls/sha256.h>
#include <strings.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/servers/loopback_server.h"

namespace testservers {

namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

const char* Phrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 206:
            return "Partial Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 416:
            return "Range Not Satisfiable";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "Status";
    }
}

std::string Base64(const unsigned char* data, size_t size) {
    unsigned char out[128];
    size_t written = 0;
    mbedtls_base64_encode(out, sizeof out, &written, data, size);
    return std::string(reinterpret_cast<char*>(out), written);
}

// Reads one request; false when the peer closed or sent nothing usable.
bool ReadRequest(Connection& c, HttpRequestSeen* r) {
    std::string line;
    do {
        if (!c.ReadLine(&line, 10000)) return false;
    } while (line.empty());
    size_t a = line.find(' '), b = line.rfind(' ');
    if (a == std::string::npos || b == a) return false;
    r->method = line.substr(0, a);
    r->target = line.substr(a + 1, b - a - 1);
    r->version = line.substr(b + 1);
    for (;;) {
        if (!c.ReadLine(&line)) return false;
        if (line.empty()) break;
        size_t colon = line.find(':');
        if (colon == std::string::npos) return false;
        size_t v = colon + 1;
        while (v < line.size() && line[v] == ' ') ++v;
        r->headers.emplace_back(line.substr(0, colon), line.substr(v));
    }
    if (const std::string* te = r->Header("Transfer-Encoding"); te != nullptr && SameNoCase(*te, "chunked")) {
        for (;;) {
            if (!c.ReadLine(&line)) return false;
            size_t size = std::strtoul(line.c_str(), nullptr, 16);
            if (size == 0) {
                while (c.ReadLine(&line) && !line.empty()) {
                }
                break;
            }
            std::string chunk(size, '\0');
            if (!c.ReadExactly(chunk.data(), size) || !c.ReadLine(&line)) return false;
            r->body += chunk;
        }
    } else if (const std::string* length = r->Header("Content-Length"); length != nullptr) {
        size_t size = std::strtoul(length->c_str(), nullptr, 10);
        r->body.resize(size);
        if (size != 0 && !c.ReadExactly(r->body.data(), size)) return false;
    }
    return true;
}

}  // namespace

const std::string* HttpRequestSeen::Header(std::string_view name) const {
    for (const auto& h : headers)
        if (SameNoCase(h.first, name)) return &h.second;
    return nullptr;
}

HttpServer::HttpServer(Route route, const TestPki* tls) : route_(std::move(route)), tls_(tls != nullptr) {
    server_ = std::make_unique<LoopbackServer>([this](Connection& c) { Serve(c); }, tls);
}

HttpServer::~HttpServer() { Stop(); }

uint16_t HttpServer::Port() const { return server_->Port(); }

std::string HttpServer::Url(const std::string& path) const {
    return (tls_ ? "https://localhost:" : "http://127.0.0.1:") + std::to_string(Port()) + path;
}

int HttpServer::AcceptedConnections() const { return server_->AcceptedConnections(); }

int HttpServer::Requests() const {
    std::lock_guard<std::mutex> guard(lock_);
    return static_cast<int>(seen_.size());
}

std::vector<HttpRequestSeen> HttpServer::Seen() const {
    std::lock_guard<std::mutex> guard(lock_);
    return seen_;
}

void HttpServer::Stop() { server_->Stop(); }

void HttpServer::Serve(Connection& c) {
    for (;;) {
        HttpRequestSeen request;
        if (!ReadRequest(c, &request)) return;
        {
            std::lock_guard<std::mutex> guard(lock_);
            seen_.push_back(request);
        }
        HttpReply reply = route_(request);
        if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        const std::string* connectionHeader = request.Header("Connection");
        bool close = reply.close || (connectionHeader != nullptr && SameNoCase(*connectionHeader, "close"));
        bool head = request.method == "HEAD";
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                          (reply.reason.empty() ? Phrase(reply.status) : reply.reason) + "\r\n";
        for (const auto& h : reply.headers) out += h.first + ": " + h.second + "\r\n";
        if (reply.chunked) {
            out += "Transfer-Encoding: chunked\r\n";
        } else {
            int64_t length =
                reply.announcedLength >= 0 ? reply.announcedLength : static_cast<int64_t>(reply.body.size());
            out += "Content-Length: " + std::to_string(length) + "\r\n";
        }
        if (close) out += "Connection: close\r\n";
        out += "\r\n";
        if (!head) {
            if (reply.chunked) {
                size_t half = reply.body.size() / 2;
                char size[32];
                if (half != 0) {
                    std::snprintf(size, sizeof size, "%zx\r\n", half);
                    out += size + reply.body.substr(0, half) + "\r\n";
                }
                std::snprintf(size, sizeof size, "%zx\r\n", reply.body.size() - half);
                if (reply.body.size() != half) out += size + reply.body.substr(half) + "\r\n";
                out += "0\r\n\r\n";
            } else {
                out += reply.body;
            }
        }
        if (!c.Write(out)) return;
        if (close || reply.announcedLength >= 0) {
            c.Close();
            return;
        }
    }
}

std::string GzipBytes(const std::string& data) {
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, data.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string Md5Base64(const std::string& data) {
    unsigned char digest[16];
    mbedtls_md5_ret(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
    return Base64(digest, sizeof digest);
}

std::string Sha256Base64(const std::string& data) {
    unsigned char digest[32];
    mbedtls_sha256_ret(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, 0);
    return Base64(digest, sizeof digest);
}

HttpReply RangeReply(const HttpRequestSeen& request, const std::string& content) {
    HttpReply reply;
    const std::string* range = request.Header("Range");
    if (range == nullptr || range->rfind("bytes=", 0) != 0) {
        reply.body = content;
        return reply;
    }
    size_t first = std::strtoul(range->c_str() + 6, nullptr, 10);
    size_t dash = range->find('-');
    size_t last = content.empty() ? 0 : content.size() - 1;
    if (dash != std::string::npos && dash + 1 < range->size())
        last = std::strtoul(range->c_str() + dash + 1, nullptr, 10);
    if (first >= content.size() || last < first) {
        reply.status = 416;
        reply.headers.emplace_back("Content-Range", "bytes */" + std::to_string(content.size()));
        return reply;
    }
    if (last >= content.size()) last = content.size() - 1;
    reply.status = 206;
    reply.body = content.substr(first, last - first + 1);
    reply.headers.emplace_back("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" +
                                                    std::to_string(content.size()));
    return reply;
}

}  // namespace testservers
