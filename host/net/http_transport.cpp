#include "host/net/http_transport.h"

#include <curl/curl.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include "host/crypto/crypto.h"

namespace host {

struct HttpSession {
    std::string userAgent;
    std::string certificateFile;
    std::string certificatePassword;
};

struct HttpConnection {
    HttpSession* session = nullptr;
    CURL* easy = nullptr;
    std::string key;
    bool secure = false;
    std::atomic<bool> abort{false};
    // The socket the transfer handle has open, so that an abort can shut it down and wake a
    // transfer blocked on it; guarded against curl closing it at the same time.
    std::mutex socketLock;
    curl_socket_t socket = CURL_SOCKET_BAD;
};

namespace {

std::atomic<uint64_t> g_connectionsOpened{0};

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(const char* text, const char* prefix) {
    return ::strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// Whether the header lines name `name` (any case).
bool HasHeader(const HttpRequestSpec& request, const char* name) {
    size_t length = std::strlen(name);
    for (size_t i = 0; i < request.headerCount; ++i) {
        const char* line = request.headerLines[i];
        if (::strncasecmp(line, name, length) == 0 && (line[length] == ':' || line[length] == ' ')) return true;
    }
    return false;
}

uint32_t ErrorOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return kHttpErrorNone;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return kHttpErrorRedirectFailed;  // a refused redirect (HTTPS to HTTP) lands here
        case CURLE_URL_MALFORMAT:
            return kHttpErrorInvalidUrl;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return kHttpErrorNameNotResolved;
        case CURLE_COULDNT_CONNECT:
            return kHttpErrorCannotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return kHttpErrorTimeout;
        case CURLE_ABORTED_BY_CALLBACK:
        case CURLE_WRITE_ERROR:
        case CURLE_READ_ERROR:
            return kHttpErrorOperationCancelled;
        case CURLE_TOO_MANY_REDIRECTS:
            return kHttpErrorRedirectFailed;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
            return kHttpErrorInvalidServerResponse;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
            return kHttpErrorSecureFailure;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            return kHttpErrorConnectionError;
        case CURLE_OUT_OF_MEMORY:
            return kHttpErrorOutOfHandles;
        default:
            return kHttpErrorInternal;
    }
}

// State of one HttpPerform, shared with curl's callbacks.
struct Transfer {
    HttpConnection* connection;
    HttpExchange* exchange;
    HttpTransferInfo* info;
    std::string headers;  // the header block of the response being received
    bool headerBlockDone = false;
    bool delivered = false;
    bool stoppedByExchange = false;

    // Hands the final header block to the exchange once.
    bool Deliver() {
        if (delivered) return true;
        delivered = true;
        long status = 0;
        curl_easy_getinfo(connection->easy, CURLINFO_RESPONSE_CODE, &status);
        info->headersSeen = true;
        if (!exchange->OnHeaders(static_cast<uint32_t>(status), headers.c_str(), headers.size())) {
            stoppedByExchange = true;
            return false;
        }
        return true;
    }
};

size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
    Transfer* t = static_cast<Transfer*>(user);
    size_t length = size * count;
    if (t->connection->abort.load(std::memory_order_relaxed)) return 0;
    // Every response (interim ones and followed redirects included) starts with its status line;
    // only the last block counts.
    if (length >= 5 && std::memcmp(data, "HTTP/", 5) == 0) {
        t->headers.clear();
        t->headerBlockDone = false;
    }
    if (t->headerBlockDone) return length;  // trailers
    if (length <= 2 && (data[0] == '\r' || data[0] == '\n')) {
        t->headerBlockDone = true;
        return length;
    }
    t->headers.append(data, length);
    return length;
}

size_t OnBodyBytes(char* data, size_t size, size_t count, void* user) {
    Transfer* t = static_cast<Transfer*>(user);
    size_t length = size * count;
    if (t->connection->abort.load(std::memory_order_relaxed)) return 0;
    if (!t->Deliver()) return 0;
    if (length == 0) return 0;
    if (!t->exchange->OnBody(data, length)) {
        t->stoppedByExchange = true;
        return 0;
    }
    return length;
}

size_t OnReadBody(char* buffer, size_t size, size_t count, void* user) {
    Transfer* t = static_cast<Transfer*>(user);
    if (t->connection->abort.load(std::memory_order_relaxed)) return CURL_READFUNC_ABORT;
    size_t n = t->exchange->ReadBody(buffer, size * count);
    if (n == 0) {
        t->stoppedByExchange = true;
        return CURL_READFUNC_ABORT;
    }
    t->info->bytesSent += n;
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    Transfer* t = static_cast<Transfer*>(user);
    return t->connection->abort.load(std::memory_order_relaxed) ? 1 : 0;
}

curl_socket_t OnOpenSocket(void* user, curlsocktype purpose, struct curl_sockaddr* address) {
    HttpConnection* c = static_cast<HttpConnection*>(user);
    if (purpose != CURLSOCKTYPE_IPCXN) return CURL_SOCKET_BAD;
    curl_socket_t s = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (s == CURL_SOCKET_BAD) return s;
    g_connectionsOpened.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> guard(c->socketLock);
    c->socket = s;
    return s;
}

int OnCloseSocket(void* user, curl_socket_t s) {
    HttpConnection* c = static_cast<HttpConnection*>(user);
    {
        std::lock_guard<std::mutex> guard(c->socketLock);
        if (c->socket == s) c->socket = CURL_SOCKET_BAD;
    }
    return ::close(s);
}

// Bodies up to this size are read before the transfer and sent with the headers.
constexpr uint64_t kWholeBodyBytes = 65536;

}  // namespace

HttpSession* HttpOpenSession(const char* userAgent, uint32_t* error) {
    GlobalInit();
    HttpSession* session = new (std::nothrow) HttpSession;
    if (session == nullptr) {
        *error = kHttpErrorOutOfHandles;
        return nullptr;
    }
    session->userAgent = userAgent != nullptr ? userAgent : "";
    if (const char* file = CryptoClientCertificateFile(); file != nullptr && *file != 0) {
        if (::access(file, R_OK) != 0) {
            delete session;
            *error = kHttpErrorClientCertificateNeeded;
            return nullptr;
        }
        session->certificateFile = file;
        session->certificatePassword = CryptoClientCertificatePassword();
    }
    *error = kHttpErrorNone;
    return session;
}

void HttpCloseSession(HttpSession* session) { delete session; }

bool HttpSessionHasClientCertificate(const HttpSession* session) {
    return session != nullptr && !session->certificateFile.empty();
}

HttpConnection* HttpConnect(HttpSession* session, const char* key, uint32_t* error) {
    GlobalInit();
    if (key == nullptr) {
        *error = kHttpErrorInvalidUrl;
        return nullptr;
    }
    bool secure = StartsWithNoCase(key, "https://");
    if (!secure && !StartsWithNoCase(key, "http://")) {
        *error = std::strstr(key, "://") != nullptr ? kHttpErrorUnrecognizedScheme : kHttpErrorInvalidUrl;
        return nullptr;
    }
    const char* host = std::strstr(key, "://") + 3;
    if (*host == 0 || *host == ':' || std::strchr(host, '/') != nullptr) {
        *error = kHttpErrorInvalidUrl;
        return nullptr;
    }
    HttpConnection* c = new (std::nothrow) HttpConnection;
    if (c == nullptr || (c->easy = curl_easy_init()) == nullptr) {
        delete c;
        *error = kHttpErrorOutOfHandles;
        return nullptr;
    }
    c->session = session;
    c->key = key;
    c->secure = secure;
    *error = kHttpErrorNone;
    return c;
}

void HttpCloseConnection(HttpConnection* connection) {
    if (connection == nullptr) return;
    curl_easy_cleanup(connection->easy);
    delete connection;
}

void HttpAbort(HttpConnection* connection) {
    connection->abort.store(true);
    std::lock_guard<std::mutex> guard(connection->socketLock);
    if (connection->socket != CURL_SOCKET_BAD) ::shutdown(connection->socket, SHUT_RDWR);
}

void HttpClearAbort(HttpConnection* connection) { connection->abort.store(false); }

uint64_t HttpConnectionsOpened() { return g_connectionsOpened.load(); }

uint32_t HttpPerform(HttpConnection* connection, const HttpRequestSpec& request, HttpExchange* exchange,
                     HttpTransferInfo* info) {
    *info = HttpTransferInfo{};
    if (connection->abort.load()) return kHttpErrorOperationCancelled;
    CURL* easy = connection->easy;
    // Reset keeps the live connection; every option is set again for this request.
    curl_easy_reset(easy);
    Transfer transfer{connection, exchange, info, {}, false, false, false};
    std::string wholeBody;
    bool secure = StartsWithNoCase(request.url, "https://");

    curl_easy_setopt(easy, CURLOPT_URL, request.url);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_IPRESOLVE, static_cast<long>(CURL_IPRESOLVE_V4));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, connection->session->userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_CAINFO, CryptoCaFile());
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (secure && !connection->session->certificateFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_SSLCERT, connection->session->certificateFile.c_str());
        curl_easy_setopt(easy, CURLOPT_SSLCERTTYPE, "P12");
        curl_easy_setopt(easy, CURLOPT_KEYPASSWD, connection->session->certificatePassword.c_str());
    }
    size_t bufferSize = request.receiveBufferSize;
    if (bufferSize < 1024) bufferSize = 1024;
    if (bufferSize > CURL_MAX_READ_SIZE) bufferSize = CURL_MAX_READ_SIZE;
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, static_cast<long>(bufferSize));
    size_t sendSize = request.sendBufferSize;
    if (sendSize < 16384) sendSize = 16384;  // the library's smallest upload buffer
    if (sendSize > 2097152) sendSize = 2097152;
    curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, static_cast<long>(sendSize));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBodyBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &OnOpenSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, connection);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &OnCloseSocket);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, connection);

    const char* method = request.method != nullptr ? request.method : "GET";
    if (std::strcmp(method, "HEAD") == 0) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.hasBody) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.bodySize));
        if (request.bodySize <= kWholeBodyBytes) {
            // A small body is read at once (in the same pieces) and goes out with the headers in
            // one write, rather than as a second packet the server has to wait for.
            wholeBody.resize(static_cast<size_t>(request.bodySize));
            size_t piece = request.sendBufferSize != 0 ? request.sendBufferSize : 32768;
            for (size_t done = 0; done < wholeBody.size();) {
                if (connection->abort.load(std::memory_order_relaxed)) return kHttpErrorOperationCancelled;
                size_t want = wholeBody.size() - done < piece ? wholeBody.size() - done : piece;
                size_t n = exchange->ReadBody(wholeBody.data() + done, want);
                if (n == 0) return kHttpErrorOperationCancelled;  // the body ended early
                done += n;
                info->bytesSent += n;
            }
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, wholeBody.data());
        } else {
            curl_easy_setopt(easy, CURLOPT_READFUNCTION, &OnReadBody);
            curl_easy_setopt(easy, CURLOPT_READDATA, &transfer);
        }
        if (std::strcmp(method, "POST") != 0) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method);
    } else if (std::strcmp(method, "GET") == 0) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method);
    }

    // The caller's headers, and none that the caller did not ask for: no "Expect" wait, no
    // form content type, no "Accept" of the library's own.
    curl_slist* list = nullptr;
    bool listFailed = false;
    auto add = [&](const char* line) {
        curl_slist* next = curl_slist_append(list, line);
        if (next == nullptr) listFailed = true;
        list = next != nullptr ? next : list;
    };
    for (size_t i = 0; i < request.headerCount; ++i) add(request.headerLines[i]);
    add("Expect:");
    if (!HasHeader(request, "Content-Type")) add("Content-Type:");
    if (!HasHeader(request, "Accept")) add("Accept:");
    if (listFailed) {
        curl_slist_free_all(list);
        return kHttpErrorOutOfHandles;
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    CURLcode code = curl_easy_perform(easy);
    uint32_t error = kHttpErrorNone;
    if (code == CURLE_OK) {
        if (!transfer.Deliver()) error = kHttpErrorOperationCancelled;
    } else if (code == CURLE_PARTIAL_FILE && transfer.headerBlockDone && !transfer.stoppedByExchange) {
        // The server closed before the whole body came: the caller sees the body end early.
        if (transfer.Deliver()) {
            info->bodyEndedEarly = true;
        } else {
            error = kHttpErrorOperationCancelled;
        }
    } else if (transfer.stoppedByExchange || connection->abort.load()) {
        error = kHttpErrorOperationCancelled;
    } else {
        error = ErrorOf(code);
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(list);
    return error;
}

}  // namespace host
