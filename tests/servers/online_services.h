#pragma once
// Loopback stand-ins of the online services for tests and benchmarks, on the test HTTP server.
//
// GenericService: any named service. It records every request (method, target with query,
// headers, body) and answers from a script: queued replies first, then the default reply
// (a JSON body {"RESULT":"SUCCESS"}). Replies carry the size header their format needs.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/servers/http_server.h"

namespace testservers {

class GenericService {
public:
    explicit GenericService(const TestPki* tls = nullptr);
    ~GenericService();
    GenericService(const GenericService&) = delete;
    GenericService& operator=(const GenericService&) = delete;

    std::string Url(const std::string& path) const { return server_->Url(path); }
    // The next request gets this reply (in queue order).
    void Push(HttpReply reply);
    // Replies when the queue is empty.
    void SetDefault(HttpReply reply);
    std::vector<HttpRequestSeen> Seen() const { return server_->Seen(); }
    int Requests() const { return server_->Requests(); }
    int AcceptedConnections() const { return server_->AcceptedConnections(); }
    void Stop() { server_->Stop(); }

    // A JSON reply with "Content-Length".
    static HttpReply Json(const std::string& body, int status = 200);
    // A binary field-list reply with "XQFIELDLIST_SIZE" (`announced` < 0: the body's size).
    static HttpReply FieldList(const std::string& bytes, int64_t announced = -1, int status = 200);
    // A raw reply.
    static HttpReply Raw(const std::string& bytes, int status = 200);

private:
    HttpReply Answer(const HttpRequestSeen& request);

    std::mutex lock_;
    std::deque<HttpReply> queue_;
    HttpReply default_;
    std::unique_ptr<HttpServer> server_;
};

// The value of a query parameter of a request target ("/a?x=1&y=2"), empty when absent.
std::string QueryValue(const std::string& target, const std::string& name);
// The path of a request target, without its query.
std::string TargetPath(const std::string& target);

}  // namespace testservers
