#pragma once
// Loopback servers for end-to-end tests: a TCP (or TLS) server on 127.0.0.1, port 0, that runs a
// handler on a thread of its own for every connection it accepts. Protocol servers (HTTP,
// WebSocket, SMTP, ...) are handlers on top of it. Nothing here leaves the machine.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testservers {

class TestPki;

// One accepted connection as the handler sees it. Reads wait at most the time-out given.
class Connection {
public:
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Up to size bytes: the count, 0 when the peer closed, -1 on time-out or failure.
    long Read(void* buffer, size_t size, int timeoutMs = 5000);
    // Exactly size bytes; false when the peer closed, failed or was too slow.
    bool ReadExactly(void* buffer, size_t size, int timeoutMs = 5000);
    // One line up to "\n", without its "\r\n" or "\n"; false when none arrived whole.
    bool ReadLine(std::string* line, int timeoutMs = 5000);
    bool Write(const void* data, size_t size);
    bool Write(std::string_view text) { return Write(text.data(), text.size()); }
    // Ends the connection (TLS: sends close-notify first).
    void Close();
    bool IsTls() const { return tls_ != nullptr; }

private:
    friend class LoopbackServer;
    struct Tls;
    explicit Connection(int socket);
    long RawRead(void* buffer, size_t size, int timeoutMs);

    int socket_;
    std::unique_ptr<Tls> tls_;
    std::string pending_;  // bytes read ahead by ReadLine
    int timeoutMs_ = 5000;
};

class LoopbackServer {
public:
    using Handler = std::function<void(Connection&)>;

    // Starts listening at once; with a PKI every connection first completes a TLS handshake as
    // the PKI's server (connections whose handshake fails are dropped, and counted as such).
    explicit LoopbackServer(Handler handler, const TestPki* tls = nullptr);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t Port() const { return port_; }
    // "127.0.0.1:port".
    std::string HostPort() const;
    // Connections accepted so far, and TLS handshakes that failed.
    int AcceptedConnections() const { return accepted_.load(); }
    int FailedHandshakes() const { return failedHandshakes_.load(); }
    // Stops accepting, ends every open connection and joins the threads.
    void Stop();

private:
    void AcceptLoop();
    void Serve(int socket);

    Handler handler_;
    const TestPki* tls_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::atomic<int> failedHandshakes_{0};
    std::thread acceptThread_;
    std::mutex lock_;
    std::vector<std::thread> workers_;
    std::vector<int> open_;
};

}  // namespace testservers
