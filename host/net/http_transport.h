#pragma once
// HTTP transport of the operating-system layer, over libcurl. A session carries the user agent
// and the optional client certificate; a connection is one transfer handle to one server
// ("scheme://host[:port]") that keeps its TCP (or TLS) connection alive between requests, so the
// caller's own cache of connections decides what is reused. One request runs at a time on a
// connection; Abort from any thread makes the running transfer fail at once.
//
// Bodies are passed on exactly as the server sent them: no content decoding. Redirects are
// followed, but never from HTTPS to HTTP. Time-outs: 30 s to connect (name look-up included),
// 60 s without any byte sent or received. TLS peers are verified against the CA file of the
// crypto layer (host/crypto) and the host name.
//
// Failures are reported as the system's HTTP error numbers (kHttpError*), which the engine maps
// to its result words like any other system error number.

#include <cstddef>
#include <cstdint>

namespace host {

inline constexpr uint32_t kHttpErrorNone = 0;
inline constexpr uint32_t kHttpErrorOutOfHandles = 12001;
inline constexpr uint32_t kHttpErrorTimeout = 12002;
inline constexpr uint32_t kHttpErrorInternal = 12004;
inline constexpr uint32_t kHttpErrorInvalidUrl = 12005;
inline constexpr uint32_t kHttpErrorUnrecognizedScheme = 12006;
inline constexpr uint32_t kHttpErrorNameNotResolved = 12007;
inline constexpr uint32_t kHttpErrorOperationCancelled = 12017;
inline constexpr uint32_t kHttpErrorCannotConnect = 12029;
inline constexpr uint32_t kHttpErrorConnectionError = 12030;
inline constexpr uint32_t kHttpErrorClientCertificateNeeded = 12044;
inline constexpr uint32_t kHttpErrorInvalidServerResponse = 12152;
inline constexpr uint32_t kHttpErrorRedirectFailed = 12156;
inline constexpr uint32_t kHttpErrorSecureFailure = 12175;

struct HttpSession;
struct HttpConnection;

// What a transfer asks of its caller while it runs (all on the transfer's thread).
class HttpExchange {
public:
    virtual ~HttpExchange() = default;
    // Fills up to `size` bytes of the request body; the count, 0 when the body ended early
    // (the transfer then fails).
    virtual size_t ReadBody(void* buffer, size_t size) = 0;
    // The final response's status and its raw header block (status line first, lines ended by
    // CR LF, zero-terminated). False aborts the transfer.
    virtual bool OnHeaders(uint32_t status, const char* rawHeaders, size_t length) = 0;
    // Body bytes as received. False aborts the transfer.
    virtual bool OnBody(const void* data, size_t size) = 0;
};

struct HttpRequestSpec {
    const char* method = "GET";  // "HEAD" asks for headers only
    const char* url = nullptr;
    // Header lines "Name: value" without line ends.
    const char* const* headerLines = nullptr;
    size_t headerCount = 0;
    // The body is read through HttpExchange::ReadBody when hasBody is set.
    bool hasBody = false;
    uint64_t bodySize = 0;
    // Size of the transfer's receive buffer (bytes handed to OnBody at most at once) and of the
    // pieces of the body asked of ReadBody.
    size_t receiveBufferSize = 32768;
    size_t sendBufferSize = 32768;
};

struct HttpTransferInfo {
    bool headersSeen = false;     // OnHeaders was called
    bool bodyEndedEarly = false;  // the server closed before the announced length was received
    uint64_t bytesSent = 0;
};

// Opens a session; null with *error set when it cannot. A client certificate named by the crypto
// layer's setting is checked here: kHttpErrorClientCertificateNeeded when the file cannot be
// read. Without one, connections go without a client certificate.
HttpSession* HttpOpenSession(const char* userAgent, uint32_t* error);
void HttpCloseSession(HttpSession* session);
bool HttpSessionHasClientCertificate(const HttpSession* session);

// A connection to the server named by `key` ("http://host[:port]" or "https://..."); null with
// *error set when the key is not such a URL or no handle can be had.
HttpConnection* HttpConnect(HttpSession* session, const char* key, uint32_t* error);
void HttpCloseConnection(HttpConnection* connection);

// Runs one request on the connection; kHttpErrorNone when the transfer completed (whatever the
// status), else the error number. A transfer that the exchange or Abort stopped gives
// kHttpErrorOperationCancelled.
uint32_t HttpPerform(HttpConnection* connection, const HttpRequestSpec& request, HttpExchange* exchange,
                     HttpTransferInfo* info);
// Makes the transfer running on the connection (or the next one to start, until HttpPerform
// begins it) fail at once. Safe from any thread while the connection exists.
void HttpAbort(HttpConnection* connection);
// Forgets an abort that came before a transfer began.
void HttpClearAbort(HttpConnection* connection);
// TCP connections that connections of this process have opened so far.
uint64_t HttpConnectionsOpened();

}  // namespace host
