#include "tests/servers/loopback_server.h"

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/entropy.h>
#include <mbedtls/error.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/pk.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "host/net/socket.h"
#include "tests/servers/test_pki.h"

namespace testservers {

namespace {

uint64_t Micro(int timeoutMs) { return timeoutMs < 0 ? host::kSocketWaitForever : uint64_t(timeoutMs) * 1000u; }

}  // namespace

struct Connection::Tls {
    mbedtls_entropy_context entropy;
    mbedtls_ctr_drbg_context drbg;
    mbedtls_x509_crt cert;
    mbedtls_pk_context key;
    mbedtls_ssl_config config;
    mbedtls_ssl_context ssl;
    Tls() {
        mbedtls_entropy_init(&entropy);
        mbedtls_ctr_drbg_init(&drbg);
        mbedtls_x509_crt_init(&cert);
        mbedtls_pk_init(&key);
        mbedtls_ssl_config_init(&config);
        mbedtls_ssl_init(&ssl);
    }
    ~Tls() {
        mbedtls_ssl_free(&ssl);
        mbedtls_ssl_config_free(&config);
        mbedtls_pk_free(&key);
        mbedtls_x509_crt_free(&cert);
        mbedtls_ctr_drbg_free(&drbg);
        mbedtls_entropy_free(&entropy);
    }
};

Connection::Connection(int socket) : socket_(socket) {}

Connection::~Connection() { Close(); }

long Connection::RawRead(void* buffer, size_t size, int timeoutMs) {
    size_t got = 0;
    host::SocketStatus status = host::SocketReceive(socket_, buffer, size, &got, Micro(timeoutMs));
    if (status == host::SocketStatus::kClosed) return 0;
    if (status != host::SocketStatus::kOk) return -1;
    return static_cast<long>(got);
}

long Connection::Read(void* buffer, size_t size, int timeoutMs) {
    if (socket_ < 0) return -1;
    if (!pending_.empty()) {
        size_t n = std::min(size, pending_.size());
        std::memcpy(buffer, pending_.data(), n);
        pending_.erase(0, n);
        return static_cast<long>(n);
    }
    if (!tls_) return RawRead(buffer, size, timeoutMs);
    timeoutMs_ = timeoutMs;
    int rc = mbedtls_ssl_read(&tls_->ssl, static_cast<unsigned char*>(buffer), size);
    if (rc == MBEDTLS_ERR_SSL_PEER_CLOSE_NOTIFY || rc == 0) return 0;
    return rc < 0 ? -1 : rc;
}

bool Connection::ReadExactly(void* buffer, size_t size, int timeoutMs) {
    size_t done = 0;
    while (done < size) {
        long n = Read(static_cast<char*>(buffer) + done, size - done, timeoutMs);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool Connection::ReadLine(std::string* line, int timeoutMs) {
    line->clear();
    for (;;) {
        size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            line->assign(pending_, 0, end);
            pending_.erase(0, end + 1);
            if (!line->empty() && line->back() == '\r') line->pop_back();
            return true;
        }
        char buffer[1024];
        std::string keep;
        keep.swap(pending_);
        long n = Read(buffer, sizeof buffer, timeoutMs);
        pending_.swap(keep);
        if (n <= 0) return false;
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

bool Connection::Write(const void* data, size_t size) {
    if (socket_ < 0) return false;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        long n = 0;
        if (tls_) {
            int rc = mbedtls_ssl_write(&tls_->ssl, p, size);
            if (rc == MBEDTLS_ERR_SSL_WANT_WRITE || rc == MBEDTLS_ERR_SSL_WANT_READ) continue;
            n = rc;
        } else {
            size_t sent = 0;
            if (host::SocketSend(socket_, p, size, &sent, 5000000) != host::SocketStatus::kOk) return false;
            n = static_cast<long>(sent);
        }
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void Connection::Close() {
    if (socket_ < 0) return;
    if (tls_) mbedtls_ssl_close_notify(&tls_->ssl);
    host::SocketShutdown(socket_);
    host::SocketClose(socket_);
    socket_ = -1;
}

LoopbackServer::LoopbackServer(Handler handler, const TestPki* tls) : handler_(std::move(handler)), tls_(tls) {
    listener_ = host::SocketCreate(true);
    if (listener_ < 0) return;
    if (host::SocketBind(listener_, host::SocketLoopbackAddress(), 0) != host::SocketStatus::kOk ||
        host::SocketListen(listener_, 64) != host::SocketStatus::kOk ||
        host::SocketLocalAddress(listener_, nullptr, &port_) != host::SocketStatus::kOk) {
        host::SocketClose(listener_);
        listener_ = -1;
        return;
    }
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() { Stop(); }

std::string LoopbackServer::HostPort() const { return "127.0.0.1:" + std::to_string(port_); }

void LoopbackServer::AcceptLoop() {
    while (!stopping_.load()) {
        int client = host::kInvalidSocket;
        if (host::SocketAccept(listener_, &client, 50000) != host::SocketStatus::kOk) continue;
        accepted_.fetch_add(1);
        std::lock_guard<std::mutex> guard(lock_);
        if (stopping_.load()) {
            host::SocketClose(client);
            break;
        }
        open_.push_back(client);
        workers_.emplace_back([this, client] { Serve(client); });
    }
}

void LoopbackServer::Serve(int socket) {
    {
        Connection connection(socket);
        bool ready = true;
        if (tls_ != nullptr) {
            connection.tls_ = std::make_unique<Connection::Tls>();
            Connection::Tls& t = *connection.tls_;
            const std::string& cert = tls_->ServerCertificatePem();
            const std::string& key = tls_->ServerKeyPem();
            ready = mbedtls_ctr_drbg_seed(&t.drbg, mbedtls_entropy_func, &t.entropy, nullptr, 0) == 0 &&
                    mbedtls_x509_crt_parse(&t.cert, reinterpret_cast<const unsigned char*>(cert.c_str()),
                                           cert.size() + 1) == 0 &&
                    mbedtls_pk_parse_key(&t.key, reinterpret_cast<const unsigned char*>(key.c_str()), key.size() + 1,
                                         nullptr, 0) == 0 &&
                    mbedtls_ssl_config_defaults(&t.config, MBEDTLS_SSL_IS_SERVER, MBEDTLS_SSL_TRANSPORT_STREAM,
                                                MBEDTLS_SSL_PRESET_DEFAULT) == 0;
            if (ready) {
                mbedtls_ssl_conf_rng(&t.config, mbedtls_ctr_drbg_random, &t.drbg);
                ready = mbedtls_ssl_conf_own_cert(&t.config, &t.cert, &t.key) == 0 &&
                        mbedtls_ssl_setup(&t.ssl, &t.config) == 0;
            }
            if (ready) {
                mbedtls_ssl_set_bio(
                    &t.ssl, &connection,
                    [](void* context, const unsigned char* data, size_t size) -> int {
                        Connection* c = static_cast<Connection*>(context);
                        size_t sent = 0;
                        host::SocketStatus s = host::SocketSend(c->socket_, data, size, &sent, 5000000);
                        if (s != host::SocketStatus::kOk) return MBEDTLS_ERR_NET_SEND_FAILED;
                        return static_cast<int>(sent);
                    },
                    [](void* context, unsigned char* buffer, size_t size) -> int {
                        Connection* c = static_cast<Connection*>(context);
                        long n = c->RawRead(buffer, size, c->timeoutMs_);
                        if (n < 0) return MBEDTLS_ERR_SSL_TIMEOUT;
                        return static_cast<int>(n);
                    },
                    nullptr);
                int rc;
                do {
                    rc = mbedtls_ssl_handshake(&t.ssl);
                } while (rc == MBEDTLS_ERR_SSL_WANT_READ || rc == MBEDTLS_ERR_SSL_WANT_WRITE);
                ready = rc == 0;
            }
            if (!ready) {
                failedHandshakes_.fetch_add(1);
                connection.tls_.reset();  // no close-notify on a connection that never was
            }
        }
        if (ready && !stopping_.load()) handler_(connection);
        std::lock_guard<std::mutex> guard(lock_);
        open_.erase(std::remove(open_.begin(), open_.end(), socket), open_.end());
        // the connection closes its socket when it leaves this scope, under the lock, so that
        // Stop never shuts down a number the system has handed out again
        connection.Close();
    }
}

void LoopbackServer::Stop() {
    if (stopping_.exchange(true)) return;
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> guard(lock_);
        for (int socket : open_) host::SocketShutdown(socket);
        workers.swap(workers_);
    }
    for (std::thread& t : workers) t.join();
    if (listener_ >= 0) host::SocketClose(listener_);
    listener_ = -1;
}

}  // namespace testservers
