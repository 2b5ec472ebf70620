#pragma once
// Fakes of the development PC's services for end-to-end tests on 127.0.0.1, port 0: the debug
// server that names services by port, a network file service over an in-memory file table, and a
// log service that collects what it receives.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/servers/loopback_server.h"

namespace testservers {

// Answers service look-ups: "SUCCESS" and the port of a named service, or a failure word.
class FakeDebugServer {
public:
    FakeDebugServer();
    void AddService(const std::string& name, uint16_t port);
    uint16_t Port() const { return server_.Port(); }
    // Names asked for, in order.
    std::vector<std::string> Asked() const;

private:
    void Serve(Connection& c);
    mutable std::mutex lock_;
    std::map<std::string, uint16_t> services_;
    std::vector<std::string> asked_;
    LoopbackServer server_;
};

// Serves files from a table by path. Every request is recorded raw; a result word can be forced
// per op word (sent instead of the normal reply).
class FakeNetworkFileServer {
public:
    FakeNetworkFileServer();
    void SetFile(const std::string& path, const std::string& data);
    std::string File(const std::string& path) const;
    bool HasFile(const std::string& path) const;
    // Folder listing answered for GET_FOLDER_INFO of a path: names (and sizes from the table).
    void SetFolder(const std::string& path, const std::vector<std::string>& names);
    void ForceResult(uint32_t op, uint32_t result);
    uint16_t Port() const { return server_.Port(); }
    // Requests received (header and paths, without write data), in order.
    std::vector<std::string> Requests() const;
    int AcceptedConnections() const { return server_.AcceptedConnections(); }

private:
    void Serve(Connection& c);
    mutable std::mutex lock_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::vector<std::string>> folders_;
    std::map<uint32_t, uint32_t> forced_;
    std::vector<std::string> requests_;
    LoopbackServer server_;
};

class FakeLogServer {
public:
    FakeLogServer();
    uint16_t Port() const { return server_.Port(); }
    std::string Received() const;
    int AcceptedConnections() const { return server_.AcceptedConnections(); }
    void Stop() { server_.Stop(); }

private:
    mutable std::mutex lock_;
    std::string received_;
    LoopbackServer server_;
};

}  // namespace testservers
