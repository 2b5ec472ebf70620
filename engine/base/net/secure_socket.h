#pragma once
// XQSECURE_SOCKET: a TLS client connection over TCP (Mbed TLS over the program's own TCP
// callbacks). Connect resolves the host of a URL, connects, and runs the handshake, which succeeds
// only when the server's certificate chains to the CA data of the system (host/crypto) and names
// the URL's host. Receive and Send move application data; Close sends close-notify and tears
// everything down; every recorded failure frees the library objects and closes the TCP socket.
// One thread uses a socket at a time.

#include <cstddef>
#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/net/url.h"

struct XQHEAPINTERFACE;
class XQSYSTEM;
struct mbedtls_ssl_context;
struct mbedtls_ssl_config;
struct mbedtls_x509_crt;
struct mbedtls_ctr_drbg_context;
struct mbedtls_entropy_context;

inline constexpr uint32_t XQSECURE_SOCKET_SUCCESS = XQHash_Const8("SUCCESS");
inline constexpr uint32_t XQSECURE_SOCKET_NULL = 0x135E11FBu;
inline constexpr uint32_t XQSECURE_SOCKET_ALREADY_CONNECTED = 0xD9B85E36u;
inline constexpr uint32_t XQSECURE_SOCKET_BAD_PARAMETER = 0xDFB1B504u;
inline constexpr uint32_t XQSECURE_SOCKET_HOST_NOT_FOUND = 0x5F6CBE88u;
inline constexpr uint32_t XQSECURE_SOCKET_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQSECURE_SOCKET_TIMEOUT = 0xBE048B88u;
inline constexpr uint32_t XQSECURE_SOCKET_SERVER_DISCONNECT = 0x0E1859C5u;
inline constexpr uint32_t XQSECURE_SOCKET_CONNECT_FAILED = 0xBAB911D5u;
inline constexpr uint32_t XQSECURE_SOCKET_CONFIG_FAILED = 0x15C92632u;
inline constexpr uint32_t XQSECURE_SOCKET_CA_PARSE_FAILED = 0x7E018DBAu;
inline constexpr uint32_t XQSECURE_SOCKET_SETUP_FAILED = 0x2D9C2D8Du;
inline constexpr uint32_t XQSECURE_SOCKET_HOSTNAME_FAILED = 0xB2CD7983u;
inline constexpr uint32_t XQSECURE_SOCKET_HANDSHAKE_FAILED = 0x7CC41E52u;
inline constexpr uint32_t XQSECURE_SOCKET_READ_FAILED = 0x7411D12Au;
inline constexpr uint32_t XQSECURE_SOCKET_WRITE_FAILED = 0x75EA01E2u;
// The reason the WebSocket transport closes with.
inline constexpr uint32_t XQSECURE_SOCKET_CLOSE_REASON = 0x65BFB3B6u;

// The library read time-out, in milliseconds, for a time-out in seconds (1,048,576 when the
// time-out is not limited).
uint32_t XQSecureSocket_ReadTimeoutMs(float seconds);

class XQSECURE_SOCKET {
public:
    XQSECURE_SOCKET(XQHEAPINTERFACE* heap, XQSYSTEM* settings);
    ~XQSECURE_SOCKET();
    XQSECURE_SOCKET(const XQSECURE_SOCKET&) = delete;
    XQSECURE_SOCKET& operator=(const XQSECURE_SOCKET&) = delete;

    // The URL's port, or 443 when it names none (or 0); the connect and handshake wait at most the
    // time-out.
    uint32_t Connect(const char* url, float timeout);
    // One read of application data: "SUCCESS" with the count, or TIMEOUT (count 0, the session
    // stays usable); a session the server ended fails with SERVER_DISCONNECT.
    uint32_t Receive(void* buffer, uint64_t size, uint64_t* count, float timeout);
    // Writes all the data; while the socket cannot take more it waits for writability, at most
    // SendTimeout seconds in all (then TIMEOUT, the socket torn down).
    uint32_t Send(const void* data, uint64_t length);
    // Records the reason (when none is recorded), sends close-notify when connected, and fails
    // with the reason.
    uint32_t Close(uint32_t reason);
    // Records the error (first once, last always), closes the TCP socket and frees every library
    // object; returns the code.
    uint32_t Fail(uint32_t code, uint32_t detail);
    static void DebugCallback(void* context, int level, const char* file, int line, const char* text);

    bool IsConnected() const { return Net != nullptr; }
    // The read time-out last given to the library, in milliseconds.
    uint32_t ReadTimeoutMs() const;

    XQHEAPINTERFACE* Heap;
    XQSYSTEM* Settings;
    XQURL_PARTS Url{};
    int* Net = nullptr;
    mbedtls_ssl_context* Ssl = nullptr;
    mbedtls_ssl_config* Config = nullptr;
    mbedtls_x509_crt* CaChain = nullptr;
    mbedtls_ctr_drbg_context* Drbg = nullptr;
    mbedtls_entropy_context* Entropy = nullptr;
    uint32_t CloseReason = 0;
    uint32_t FirstError = 0;
    uint32_t FirstDetail = 0;
    uint32_t LastError = 0;
    uint32_t LastDetail = 0;
    float SendTimeout = 60.0f;  // seconds; the largest float or more: no limit
};

// The TCP level under the library: connect by IPv4 address (host order) within a time-out, send,
// receive with a time-out in milliseconds, close. Byte counts or the library's error codes.
int XQSecureSocket_NetConnect(int* net, uint32_t address, uint16_t port, float timeout);
int XQSecureSocket_NetSend(void* net, const unsigned char* data, size_t length);
int XQSecureSocket_NetRecvTimeout(void* net, unsigned char* buffer, size_t size, uint32_t timeoutMs);
void XQSecureSocket_NetClose(int* net);
