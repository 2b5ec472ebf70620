#pragma once
// A loopback HTTP/1.1 server for end-to-end tests and benchmarks: it reads requests (bodies with
// "Content-Length" or chunked), asks a route for the reply and writes it, keeping the connection
// alive unless the reply or the request says otherwise. Replies can close, announce more bytes
// than they send (the connection then closes), go chunked, or wait first. It counts accepted
// connections and keeps every request it saw. Plain or TLS (with a TestPki).

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testservers {

class Connection;
class LoopbackServer;
class TestPki;

struct HttpRequestSeen {
    std::string method;
    std::string target;
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The first header of that name (any case), or null.
    const std::string* Header(std::string_view name) const;
};

struct HttpReply {
    int status = 200;
    std::string reason;  // empty: a standard phrase
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool close = false;            // "Connection: close", then the connection ends
    bool chunked = false;          // the body in two chunks instead of "Content-Length"
    int64_t announcedLength = -1;  // "Content-Length" to send when it is not the body's size;
                                   // the connection ends after the body
    int delayMs = 0;               // wait before answering
};

class HttpServer {
public:
    using Route = std::function<HttpReply(const HttpRequestSeen&)>;

    explicit HttpServer(Route route, const TestPki* tls = nullptr);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    uint16_t Port() const;
    // "http://127.0.0.1:port" + path, or "https://localhost:port" + path with TLS.
    std::string Url(const std::string& path) const;
    int AcceptedConnections() const;
    int Requests() const;
    std::vector<HttpRequestSeen> Seen() const;
    void Stop();

private:
    void Serve(Connection& connection);

    Route route_;
    bool tls_;
    mutable std::mutex lock_;
    std::vector<HttpRequestSeen> seen_;
    std::unique_ptr<LoopbackServer> server_;
};

// A gzip member of the data (zlib, level 6).
std::string GzipBytes(const std::string& data);
// Standard base64 of the MD5 and SHA-256 digests of the data, as "Content-MD5" and
// "XQContent-SHA256" carry them.
std::string Md5Base64(const std::string& data);
std::string Sha256Base64(const std::string& data);
// The reply to a request for `content`: 206 with "Content-Range" for "Range: bytes=a-b" (or
// "a-"), 416 for a range past the end, else 200 with all of it.
HttpReply RangeReply(const HttpRequestSeen& request, const std::string& content);

}  // namespace testservers
