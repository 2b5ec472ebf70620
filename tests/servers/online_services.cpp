#include "tests/servers/online_services.h"

#include <utility>

namespace testservers {

GenericService::GenericService(const TestPki* tls) : default_(Json("{\"RESULT\":\"SUCCESS\"}")) {
    server_ = std::make_unique<HttpServer>([this](const HttpRequestSeen& r) { return Answer(r); }, tls);
}

GenericService::~GenericService() { server_->Stop(); }

void GenericService::Push(HttpReply reply) {
    std::lock_guard<std::mutex> hold(lock_);
    queue_.push_back(std::move(reply));
}

void GenericService::SetDefault(HttpReply reply) {
    std::lock_guard<std::mutex> hold(lock_);
    default_ = std::move(reply);
}

HttpReply GenericService::Answer(const HttpRequestSeen&) {
    std::lock_guard<std::mutex> hold(lock_);
    if (queue_.empty()) return default_;
    HttpReply reply = std::move(queue_.front());
    queue_.pop_front();
    return reply;
}

HttpReply GenericService::Json(const std::string& body, int status) {
    HttpReply reply;
    reply.status = status;
    reply.headers.emplace_back("Content-Type", "application/json; charset=UTF-8");
    reply.body = body;
    return reply;
}

HttpReply GenericService::FieldList(const std::string& bytes, int64_t announced, int status) {
    HttpReply reply;
    reply.status = status;
    reply.headers.emplace_back("Content-Type", "application/octet-stream");
    reply.headers.emplace_back("XQFIELDLIST_SIZE",
                               std::to_string(announced < 0 ? static_cast<int64_t>(bytes.size()) : announced));
    reply.body = bytes;
    return reply;
}

HttpReply GenericService::Raw(const std::string& bytes, int status) {
    HttpReply reply;
    reply.status = status;
    reply.headers.emplace_back("Content-Type", "application/octet-stream");
    reply.body = bytes;
    return reply;
}

std::string TargetPath(const std::string& target) { return target.substr(0, target.find('?')); }

std::string QueryValue(const std::string& target, const std::string& name) {
    size_t q = target.find('?');
    if (q == std::string::npos) return {};
    std::string query = target.substr(q + 1);
    size_t at = 0;
    while (at <= query.size()) {
        size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        std::string part = query.substr(at, end - at);
        size_t eq = part.find('=');
        if (part.substr(0, eq) == name) return eq == std::string::npos ? std::string() : part.substr(eq + 1);
        at = end + 1;
    }
    return {};
}

}  // namespace testservers
