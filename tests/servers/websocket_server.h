#pragma once
// A WebSocket echo server for end-to-end tests, plain or TLS, on 127.0.0.1, port 0. It answers the
// upgrade (or sends a reply the test scripts), then echoes every message back as one binary frame.
// Messages that start with a command word make it do something else first:
//   "ping:<text>"  sends a ping carrying <text>, waits for the pong, then echoes;
//   "frag:<text>"  sends <text> as two frames (a first part and its continuation);
//   "empty:<text>" sends an empty binary frame, then <text>;
//   "big:<n>"      sends one frame of n bytes (byte i is i mod 251) with a 64-bit length;
//   "close"        sends a close frame (status 1000) and ends the connection.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "tests/servers/loopback_server.h"

namespace testservers {

class WebSocketServer {
public:
    // replyOverride, when not empty, is sent in place of the upgrade reply; "{accept}" in it
    // stands for the right accept key.
    explicit WebSocketServer(const TestPki* tls = nullptr, std::string replyOverride = {});

    uint16_t Port() const { return server_.Port(); }
    // "ws://host:port" + path (or "wss://").
    std::string Url(const std::string& host = "127.0.0.1", const std::string& path = "/") const;
    // The last upgrade request as received (header lines with their CRLF).
    std::string LastRequest() const;
    // Payloads of every pong the clients sent.
    std::vector<std::string> Pongs() const;
    int AcceptedConnections() const { return server_.AcceptedConnections(); }
    void Stop() { server_.Stop(); }

    // The accept key for a request key.
    static std::string AcceptFor(const std::string& key);

private:
    void Serve(Connection& c);
    bool ReadFrame(Connection& c, uint8_t* opcode, std::string* payload);

    const TestPki* tls_;
    std::string replyOverride_;
    mutable std::mutex lock_;
    std::string lastRequest_;
    std::vector<std::string> pongs_;
    LoopbackServer server_;
};

// One unmasked server frame.
std::string WebSocketFrame(uint8_t firstByte, const std::string& payload);

}  // namespace testservers
