#include "engine/base/net/secure_socket.h"

#include <mbedtls/ctr_drbg.h>
#include <mbedtls/debug.h>
#include <mbedtls/entropy.h>
#include <mbedtls/net_sockets.h>
#include <mbedtls/ssl.h>
#include <mbedtls/x509_crt.h>

#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/heap/heap.h"
#include "host/crypto/crypto.h"
#include "host/net/socket.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("secure_socket.cpp");
constexpr uint32_t kUnlimitedReadMs = 0x100000;

constexpr int kWouldBlock = 10035;
constexpr int kInterrupted = 10004;
constexpr int kNoBuffers = 10055;

uint64_t Microseconds(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    if (seconds >= 3.402823466e38f) return host::kSocketWaitForever;
    double us = static_cast<double>(seconds) * 1000000.0;
    return us >= 9.0e18 ? host::kSocketWaitForever : static_cast<uint64_t>(us);
}

template <typename T>
T* AllocateIn(XQHEAPINTERFACE* heap) {
    void* block = XQHeap_Allocate(heap, sizeof(T), 16, 0, kFileHash, __LINE__, 0);
    return block != nullptr ? static_cast<T*>(block) : nullptr;
}

int64_t NowMicroseconds() {
    timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

}  // namespace

uint32_t XQSecureSocket_ReadTimeoutMs(float seconds) {
    if (seconds >= 3.402823466e38f) return kUnlimitedReadMs;
    if (!(seconds > 0.0f)) return 0;
    double ms = static_cast<double>(seconds) * 1000.0;
    // Longer than the library can hold: as good as unlimited.
    return ms >= 4294967295.0 ? kUnlimitedReadMs : static_cast<uint32_t>(ms);
}

int XQSecureSocket_NetConnect(int* net, uint32_t address, uint16_t port, float timeout) {
    int s = host::SocketCreate(true);
    if (s < 0) return MBEDTLS_ERR_NET_SOCKET_FAILED;
    uint32_t networkOrder = __builtin_bswap32(address);
    if (host::SocketConnect(s, networkOrder, port, Microseconds(timeout)) != host::SocketStatus::kOk) {
        host::SocketShutdown(s);
        host::SocketClose(s);
        return MBEDTLS_ERR_NET_CONNECT_FAILED;
    }
    host::SocketSetOption(s, host::SocketOption::kNonBlocking, 1);
    host::SocketSetOption(s, host::SocketOption::kNoDelay, 1);
    host::SocketSetOption(s, host::SocketOption::kSendBuffer, 1048576);
    host::SocketSetOption(s, host::SocketOption::kReceiveBuffer, 1048576);
    *net = s;
    return 0;
}

int XQSecureSocket_NetRecvTimeout(void* net, unsigned char* buffer, size_t size, uint32_t timeoutMs) {
    int s = *static_cast<int*>(net);
    if (s < 0) return MBEDTLS_ERR_NET_INVALID_CONTEXT;
    switch (host::SocketWait(s, false, static_cast<uint64_t>(timeoutMs) * 1000u)) {
        case host::SocketWaitResult::kTimeout:
            // A time-out is want-read: the caller's next read continues where this one stopped.
            return MBEDTLS_ERR_SSL_WANT_READ;
        case host::SocketWaitResult::kFailed: {
            int e = host::SocketLastWinsockError();
            return e > 0 ? -e : MBEDTLS_ERR_NET_RECV_FAILED;
        }
        case host::SocketWaitResult::kException: {
            int pending = 0;
            if (host::SocketPendingError(s, &pending) && pending > 0) return -pending;
            return MBEDTLS_ERR_NET_RECV_FAILED;
        }
        case host::SocketWaitResult::kReady:
            break;
    }
    int64_t n = host::SocketReceiveNow(s, buffer, size);
    if (n >= 0) return static_cast<int>(n);
    int e = host::SocketLastWinsockError();
    if (e == kWouldBlock || e == kInterrupted || e == kNoBuffers) return MBEDTLS_ERR_SSL_WANT_READ;
    return e > 0 ? -e : MBEDTLS_ERR_NET_RECV_FAILED;
}

int XQSecureSocket_NetSend(void* net, const unsigned char* data, size_t length) {
    int s = *static_cast<int*>(net);
    if (s < 0) return MBEDTLS_ERR_NET_INVALID_CONTEXT;
    int64_t n = host::SocketSendNow(s, data, length);
    if (n >= 0) return static_cast<int>(n);
    int e = host::SocketLastWinsockError();
    if (e == kWouldBlock || e == kInterrupted || e == kNoBuffers) return MBEDTLS_ERR_SSL_WANT_WRITE;
    return e > 0 ? -e : MBEDTLS_ERR_NET_SEND_FAILED;
}

void XQSecureSocket_NetClose(int* net) {
    if (*net < 0) return;
    host::SocketShutdown(*net);
    host::SocketClose(*net);
    *net = -1;
}

XQSECURE_SOCKET::XQSECURE_SOCKET(XQHEAPINTERFACE* heap, XQSYSTEM* settings) : Heap(heap), Settings(settings) {}

XQSECURE_SOCKET::~XQSECURE_SOCKET() {
    if (IsConnected()) Fail(XQSECURE_SOCKET_CLOSE_REASON, 0);
}

uint32_t XQSECURE_SOCKET::ReadTimeoutMs() const { return Config != nullptr ? Config->read_timeout : 0; }

void XQSECURE_SOCKET::DebugCallback(void* context, int level, const char* file, int line, const char* text) {
    uint64_t address = reinterpret_cast<uintptr_t>(context);
    int32_t levelValue = level, lineValue = line;
    XQFORMAT_ARGUMENTS<5> args{XQFormatArg(address), XQFormatArg(levelValue), XQFormatArg(file), XQFormatArg(lineValue),
                               XQFormatArg(text)};
    XQLog_Print("xqsecuresocket_mbedtls", "XQSECURE_SOCKET::DebugCallback", 276, "ONLINE", u"{0}:{1}:{2}:{3}:{4}",
                args.List());
}

uint32_t XQSECURE_SOCKET::Fail(uint32_t code, uint32_t detail) {
    if (FirstError == 0) {
        FirstError = code;
        FirstDetail = detail;
    }
    LastError = code;
    LastDetail = detail;
    if (Net != nullptr) XQSecureSocket_NetClose(Net);
    if (Ssl != nullptr) mbedtls_ssl_free(Ssl);
    if (Config != nullptr) mbedtls_ssl_config_free(Config);
    if (CaChain != nullptr) mbedtls_x509_crt_free(CaChain);
    if (Drbg != nullptr) mbedtls_ctr_drbg_free(Drbg);
    if (Entropy != nullptr) mbedtls_entropy_free(Entropy);
    void* blocks[] = {Net, Ssl, Config, CaChain, Drbg, Entropy};
    for (void* block : blocks)
        if (block != nullptr) XQHeap_FreeIn(Heap, block, kFileHash, __LINE__);
    Net = nullptr;
    Ssl = nullptr;
    Config = nullptr;
    CaChain = nullptr;
    Drbg = nullptr;
    Entropy = nullptr;
    return code;
}

uint32_t XQSECURE_SOCKET::Close(uint32_t reason) {
    if (CloseReason == 0) CloseReason = reason;
    if (Ssl != nullptr && Net != nullptr && *Net >= 0) {
        // Tell the server the session ends on purpose; one try, the socket goes either way.
        mbedtls_ssl_close_notify(Ssl);
    }
    return Fail(reason, LastDetail);
}

uint32_t XQSECURE_SOCKET::Connect(const char* url, float timeout) {
    if (Net != nullptr) return XQSECURE_SOCKET_ALREADY_CONNECTED;
    if (Heap == nullptr || url == nullptr) return XQSECURE_SOCKET_BAD_PARAMETER;
    CloseReason = 0;
    XQUrl_Split(&Url, url);
    char host[256];
    XQUrl_AppendHost(&Url, host, sizeof host);
    XQNETWORKADDRESS address = XQNet_LookupHostIPv4(host);
    if (address.address == 0) return Fail(XQSECURE_SOCKET_HOST_NOT_FOUND, 0);
    uint32_t port = XQUrl_GetPort(&Url);
    if (port == 0) port = 443;

    if ((Net = AllocateIn<int>(Heap)) == nullptr || (Ssl = AllocateIn<mbedtls_ssl_context>(Heap)) == nullptr ||
        (Config = AllocateIn<mbedtls_ssl_config>(Heap)) == nullptr ||
        (CaChain = AllocateIn<mbedtls_x509_crt>(Heap)) == nullptr ||
        (Drbg = AllocateIn<mbedtls_ctr_drbg_context>(Heap)) == nullptr ||
        (Entropy = AllocateIn<mbedtls_entropy_context>(Heap)) == nullptr) {
        // Initialise what was allocated so that Fail frees it the one way.
        if (Net != nullptr) *Net = -1;
        if (Ssl != nullptr) mbedtls_ssl_init(Ssl);
        if (Config != nullptr) mbedtls_ssl_config_init(Config);
        if (CaChain != nullptr) mbedtls_x509_crt_init(CaChain);
        if (Drbg != nullptr) mbedtls_ctr_drbg_init(Drbg);
        return Fail(XQSECURE_SOCKET_OUT_OF_MEMORY, 0);
    }
    *Net = -1;
    mbedtls_ssl_init(Ssl);
    mbedtls_ssl_config_init(Config);
    mbedtls_x509_crt_init(CaChain);
    mbedtls_ctr_drbg_init(Drbg);
    mbedtls_entropy_init(Entropy);
    int rc = mbedtls_ctr_drbg_seed(Drbg, mbedtls_entropy_func, Entropy, nullptr, 0);
    if (rc != 0) return Fail(XQSECURE_SOCKET_CONFIG_FAILED, static_cast<uint32_t>(rc));

    rc = XQSecureSocket_NetConnect(Net, address.address, static_cast<uint16_t>(port), timeout);
    if (rc != 0) return Fail(XQSECURE_SOCKET_CONNECT_FAILED, static_cast<uint32_t>(rc));
    rc = mbedtls_ssl_config_defaults(Config, MBEDTLS_SSL_IS_CLIENT, MBEDTLS_SSL_TRANSPORT_STREAM,
                                     MBEDTLS_SSL_PRESET_DEFAULT);
    if (rc != 0) return Fail(XQSECURE_SOCKET_CONFIG_FAILED, static_cast<uint32_t>(rc));
    // Verification stays required (the client default): without CA data no server verifies.
    const char* caFile = host::CryptoCaFile();
    if (caFile != nullptr && caFile[0] != 0) {
        rc = mbedtls_x509_crt_parse_file(CaChain, caFile);
        // A positive count means some certificates of a bundle were skipped; the rest are used.
        if (rc < 0) return Fail(XQSECURE_SOCKET_CA_PARSE_FAILED, static_cast<uint32_t>(rc));
        mbedtls_ssl_conf_ca_chain(Config, CaChain, nullptr);
    }
    mbedtls_ssl_conf_authmode(Config, MBEDTLS_SSL_VERIFY_REQUIRED);
    mbedtls_ssl_conf_rng(Config, mbedtls_ctr_drbg_random, Drbg);
    mbedtls_ssl_conf_dbg(Config, &XQSECURE_SOCKET::DebugCallback, this);
    rc = mbedtls_ssl_setup(Ssl, Config);
    if (rc != 0) return Fail(XQSECURE_SOCKET_SETUP_FAILED, static_cast<uint32_t>(rc));
    rc = mbedtls_ssl_set_hostname(Ssl, host);
    if (rc != 0) return Fail(XQSECURE_SOCKET_HOSTNAME_FAILED, static_cast<uint32_t>(rc));
    mbedtls_ssl_set_bio(Ssl, Net, XQSecureSocket_NetSend, nullptr, XQSecureSocket_NetRecvTimeout);
    mbedtls_ssl_conf_read_timeout(Config, XQSecureSocket_ReadTimeoutMs(timeout));
    rc = mbedtls_ssl_handshake(Ssl);
    if (rc != 0) return Fail(XQSECURE_SOCKET_HANDSHAKE_FAILED, static_cast<uint32_t>(rc));
    return XQSECURE_SOCKET_SUCCESS;
}

uint32_t XQSECURE_SOCKET::Receive(void* buffer, uint64_t size, uint64_t* count, float timeout) {
    if (count == nullptr) return XQSECURE_SOCKET_NULL;
    *count = 0;
    if (Ssl == nullptr) return XQSECURE_SOCKET_SERVER_DISCONNECT;
    if (size == 0) return XQSECURE_SOCKET_SUCCESS;
    if (buffer == nullptr) return XQSECURE_SOCKET_NULL;
    mbedtls_ssl_conf_read_timeout(Config, XQSecureSocket_ReadTimeoutMs(timeout));
    size_t ask = size > 0x7FFFFFFFu ? 0x7FFFFFFFu : static_cast<size_t>(size);
    int rc = mbedtls_ssl_read(Ssl, static_cast<unsigned char*>(buffer), ask);
    if (rc == MBEDTLS_ERR_SSL_WANT_READ || rc == MBEDTLS_ERR_SSL_WANT_WRITE) return XQSECURE_SOCKET_TIMEOUT;
    // The server's close-notify ends the session as plainly as a read of nothing.
    if (rc == 0 || rc == MBEDTLS_ERR_SSL_PEER_CLOSE_NOTIFY)
        return Fail(XQSECURE_SOCKET_SERVER_DISCONNECT, static_cast<uint32_t>(rc));
    if (rc < 0) return Fail(XQSECURE_SOCKET_READ_FAILED, static_cast<uint32_t>(rc));
    *count = static_cast<uint64_t>(rc);
    return XQSECURE_SOCKET_SUCCESS;
}

uint32_t XQSECURE_SOCKET::Send(const void* data, uint64_t length) {
    if (Ssl == nullptr) return XQSECURE_SOCKET_SERVER_DISCONNECT;
    if (length == 0) return XQSECURE_SOCKET_SUCCESS;
    if (data == nullptr) return XQSECURE_SOCKET_NULL;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const uint64_t limit = Microseconds(SendTimeout);
    const int64_t start = NowMicroseconds();
    while (length > 0) {
        size_t piece = length > 0x7FFFFFFFu ? 0x7FFFFFFFu : static_cast<size_t>(length);
        int rc = mbedtls_ssl_write(Ssl, p, piece);
        if (rc == MBEDTLS_ERR_SSL_WANT_READ || rc == MBEDTLS_ERR_SSL_WANT_WRITE) {
            // Wait until the socket can move data again instead of spinning, within the limit.
            uint64_t elapsed = static_cast<uint64_t>(NowMicroseconds() - start);
            uint64_t left = 0;
            if (limit == host::kSocketWaitForever) {
                left = host::kSocketWaitForever;
            } else if (elapsed < limit) {
                left = limit - elapsed;
            } else {
                return Fail(XQSECURE_SOCKET_TIMEOUT, static_cast<uint32_t>(rc));
            }
            host::SocketWaitResult wait = host::SocketWait(*Net, rc == MBEDTLS_ERR_SSL_WANT_WRITE, left);
            if (wait == host::SocketWaitResult::kTimeout)
                return Fail(XQSECURE_SOCKET_TIMEOUT, static_cast<uint32_t>(rc));
            continue;  // ready, or an error the next write reports
        }
        if (rc < 1) return Fail(XQSECURE_SOCKET_WRITE_FAILED, static_cast<uint32_t>(rc));
        p += rc;
        length -= static_cast<uint64_t>(rc);
    }
    return XQSECURE_SOCKET_SUCCESS;
}
