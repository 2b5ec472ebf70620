#pragma once
// XQHTTP: the process-wide HTTP client. It numbers and tracks every request, runs each on a
// thread of its own while it runs (pooled worker threads that wait for the next request once
// theirs is over), lets callers wait for or cancel a request by its number, runs a GET to
// completion (Fetch), and keeps finished keep-alive connections in a small cache (at most seven,
// the most recent first) so that the next request to the same server reuses one.
//
//   XQHTTP* http = XQHTTP::Get();
//   uint32_t result = 0, status = 0;
//   XQSTRING body;
//   http->Fetch(&result, "https://example.test/file", &body, nullptr, nullptr, &status);
//
// A request (XQHTTP::REQUEST) retries by its mode (0: on 503 and 504 at most ten times, 2: every
// failure without limit, any other: never), honours "Retry-After", checks "Content-MD5" and
// "XQContent-SHA256" over the bytes as received, decodes a "Content-Encoding" of gzip into the
// caller's stream, reports to its callback and destroys itself; a waiter keeps it alive until
// its wait ends. The transport (XQHTTP_SESSION, XQHTTP_CONNECTION) is the host layer's HTTP
// client; the session is shared by every module through the object directory.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/support/md5.h"
#include "engine/base/support/sha256.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/thread.h"
#include "engine/base/threads/thread_event.h"
#include "engine/base/typeid/base_class.h"

class XQSTREAM;
class XQSTRING;
class XQHTTP_HEADER_LIST;
class XQHTTP_CONNECTION;
class XQHTTP_SESSION;
class XQHTTP_REQUEST_CALLBACK;
struct XQHEAPINTERFACE;
namespace host {
struct HttpSession;
struct HttpConnection;
}  // namespace host

inline constexpr uint32_t XQHTTP_SUCCESS = XQHash_Const8("SUCCESS");
inline constexpr uint32_t XQHTTP_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQHTTP_NOT_FOUND = XQHash_Const8("NOT_FOUND");
inline constexpr uint32_t XQHTTP_TIMEOUT = 0xBE048B88u;
inline constexpr uint32_t XQHTTP_INVALID = 0xC4DC849Au;
inline constexpr uint32_t XQHTTP_ABORTED = XQHash_Const8("ABORTED");
inline constexpr uint32_t XQHTTP_INVALID_HEADER = XQHash_Const8("INVALID_HEADER");
inline constexpr uint32_t XQHTTP_CONTENT_LENGTH_MISMATCH = XQHash_Const8("CONTENT_LENGTH_MISMATCH");
// Result word of a status code without a registered reason phrase.
inline constexpr uint32_t XQHTTP_UNKNOWN_STATUS = 0x512F0500u;
// Answered by a callback's OnComplete: the request deletes the callback.
inline constexpr uint32_t XQHTTP_DELETE_CALLBACK = 0x3A127C87u;
inline constexpr uint32_t XQHTTP_THREAD_NOT_CREATED = 0xA3A1399Du;
inline constexpr uint32_t XQHTTP_MD5_MISMATCH = 0xEA4C3079u;
inline constexpr uint32_t XQHTTP_SHA256_MISMATCH = 0x6576D5EAu;
// A transfer the request's own abort cancelled; becomes "ABORTED".
inline constexpr uint32_t XQHTTP_OPERATION_CANCELLED = 0x55C6A1D7u;
inline constexpr uint32_t XQHTTP_SESSION_OPEN_FAILED = 0x75DFF7B3u;
inline constexpr uint32_t XQHTTP_CERTIFICATE_NOT_IMPORTED = 0xE2EA73F2u;
inline constexpr uint32_t XQHTTP_NO_CERTIFICATE = 0xC7AAEB8Bu;
inline constexpr uint32_t XQHTTP_CONNECT_FAILED = 0x609C4EB0u;
inline constexpr uint32_t XQHTTP_NO_SESSION = 0x983B2CDFu;
inline constexpr uint32_t XQHTTP_SESSION_DESTROYED = 0x65BFB3B6u;
inline constexpr uint32_t XQHTTP_BODY_ENDED_EARLY = 0xD43A4BEEu;
inline constexpr uint32_t XQHTTP_SINK_TOOK_NOTHING = 0xCD86A4C6u;
inline constexpr uint32_t XQHTTP_DECODER_NOT_STARTED = 0x8B9A2A2Eu;

// Retry modes of a request.
inline constexpr int32_t XQHTTP_RETRY_ON_UNAVAILABLE = 0;  // 503 and 504, at most ten retries
inline constexpr int32_t XQHTTP_RETRY_NEVER = 1;
inline constexpr int32_t XQHTTP_RETRY_ALWAYS = 2;  // every failure, without limit, until aborted

class XQHTTP {
public:
    class REQUEST;
    class SYNC_CALLBACK;

    // The instance, created on first use with its private heap "XQHttp" of 1 MiB; null when that
    // failed (the next call tries again).
    static XQHTTP* Get();

    // A client of its own over `heap` (not owned); Get makes the process's one.
    XQHTTP(XQHEAPINTERFACE* heap, const char* userAgent, int32_t cacheLimit = 8);
    ~XQHTTP();
    XQHTTP(const XQHTTP&) = delete;
    XQHTTP& operator=(const XQHTTP&) = delete;

    // Starts a request with the next number. The body and response streams and the callback are
    // the caller's and must outlive the request; the header list is copied.
    uint32_t StartRequest(uint32_t* result, uint64_t* number, XQHTTP_REQUEST_CALLBACK* callback, int32_t option,
                          const char* url, const char* method, XQSTREAM* body, XQSTREAM* response,
                          const XQHTTP_HEADER_LIST* headers);
    // As StartRequest, except that the request is numbered and listed (Cancel and Wait find it)
    // but not started: the caller runs it on its own thread with RunHere, which returns once the
    // request is over. For callers that would only wait for the request: no thread hand-over.
    uint32_t PrepareRequest(uint32_t* result, uint64_t* number, REQUEST** prepared, XQHTTP_REQUEST_CALLBACK* callback,
                            int32_t option, const char* url, const char* method, XQSTREAM* body, XQSTREAM* response,
                            const XQHTTP_HEADER_LIST* headers);
    // Runs a prepared request to its end on the calling thread (the request is gone afterwards).
    static void RunHere(REQUEST* prepared);
    // A GET run to completion (retry mode 1). Either header list may be null.
    uint32_t Fetch(uint32_t* result, const char* url, XQSTREAM* response, XQHTTP_HEADER_LIST* responseHeaders,
                   const XQHTTP_HEADER_LIST* requestHeaders, uint32_t* status);
    // Waits for a request by number: "SUCCESS" when it is over, TIMEOUT, or "NOT_FOUND". A time-out
    // of 0 or less polls; one of 2^32 microseconds or more waits without limit.
    uint32_t Wait(uint32_t* result, uint64_t number, float timeout);
    // The same over the active requests only.
    uint32_t WaitActive(uint32_t* result, uint64_t number, float timeout);
    // Aborts an active request: INVALID for a number never given, "NOT_FOUND" when not active.
    uint32_t Cancel(uint32_t* result, uint64_t number);

    // Connections of a request: a new one, connected; closing and freeing it; a cached one to the
    // same server ("NOT_FOUND" when none); and the request's last step (below).
    uint32_t AttachConnection(uint32_t* result, REQUEST* request);
    uint32_t DetachConnection(uint32_t* result, REQUEST* request);
    uint32_t TakeCachedConnection(uint32_t* result, REQUEST* request);
    // Moves the request to the finished list, caches its connection unless the request failed or
    // the answer said "Connection: close", logs the cache and ends the request.
    uint32_t SaveCachedConnection(uint32_t* result, REQUEST* request);

    // The name hash of the status code's registered reason phrase ("Not Found" for 404), else
    // XQHTTP_UNKNOWN_STATUS.
    static uint32_t StatusWord(uint32_t status);

    // Connections in the cache and the text of their keys, newest first (for diagnostics).
    int32_t CachedCount();
    // Copies the key of the cached connection at `index` (0 newest) into the builder; false when
    // there is none.
    bool CachedKey(int32_t index, XQSTRING* key);
    // Closes every cached connection.
    void FlushCache();

    XQHEAPINTERFACE* Heap;
    XQHTTP_SESSION* Session = nullptr;
    char* UserAgent = nullptr;
    XQCRITICAL_SECTION RequestLock;
    REQUEST* Active = nullptr;    // sentinel of the active list
    REQUEST* Finished = nullptr;  // sentinel of the finished list
    uint32_t Flag = 1;
    XQCRITICAL_SECTION CacheLock;
    XQHTTP_CONNECTION* Cache = nullptr;  // sentinel of the cache; newest after it
    int32_t CachedConnections = 0;
    int32_t CacheLimit = 8;
    uint64_t Counter = 1;
    // Settings: the delay between retries when the answer gives no usable "Retry-After", and the
    // longest delay any "Retry-After" may ask for, in seconds.
    float RetryDelay = 30.0f;
    float RetryAfterLimit = 3600.0f;

private:
    REQUEST* FindLocked(uint64_t number, bool activeOnly);
    uint32_t Begin(uint32_t* result, uint64_t* number, REQUEST** prepared, XQHTTP_REQUEST_CALLBACK* callback,
                   int32_t option, const char* url, const char* method, XQSTREAM* body, XQSTREAM* response,
                   const XQHTTP_HEADER_LIST* headers);
    uint32_t WaitFor(uint64_t number, float timeout, bool activeOnly);
    void LogCacheLocked();
};

// The caller's view of a request's progress. OnHeaders is called after every attempt's response
// headers were read (any result but "SUCCESS" aborts the request with it); OnComplete once when
// the request ends (XQHTTP_DELETE_CALLBACK deletes the callback object).
class XQHTTP_REQUEST_CALLBACK : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQHTTP_REQUEST_CALLBACK, "XQHTTP::REQUEST::CALLBACK", false, XQBASECLASS);
    virtual uint32_t* OnComplete(uint32_t* result, XQHTTP::REQUEST* request);
    virtual uint32_t* OnHeaders(uint32_t* result, XQHTTP::REQUEST* request);
};

class XQHTTP::REQUEST : public XQTHREAD {
public:
    XQBASECLASS_DECLARE(REQUEST, "XQHTTP::REQUEST::THREAD", false, XQTHREAD);
    using CALLBACK = XQHTTP_REQUEST_CALLBACK;

    REQUEST(XQHTTP* client, uint64_t number, const char* url);
    ~REQUEST() override;

    // Sets the request up and hands it to a worker thread; with `runLater` the caller runs it (Run).
    uint32_t Start(uint32_t* result, CALLBACK* callback, int32_t retryMode, const char* method, XQSTREAM* body,
                   XQSTREAM* response, const XQHTTP_HEADER_LIST* headers, bool runLater = false);
    uint32_t Abort(uint32_t* result);
    uint32_t End(uint32_t* result);
    // One attempt through the transport.
    uint32_t Perform(uint32_t* result);
    // Builds the response header list from a raw header block and tells the callback.
    uint32_t ParseHeaders(uint32_t* result, const char* raw);
    int64_t GetContentLength() const;
    int64_t GetContentRangeTotal() const;

    uint32_t Run(int32_t runArgument, void* data) override;

    // Records a result (the first failure is kept beside the last).
    void Record(uint32_t result, int32_t detail);
    void RecordAndClose(uint32_t result, int32_t detail);
    // Records the result of a system error number.
    void RecordError(uint32_t error, bool close);
    void RecordStatus(uint32_t status);
    void CloseHandle();

    REQUEST* previous = this;
    REQUEST* next = this;
    XQHTTP* Client;
    uint64_t Number;
    XQTHREADEVENT Done;
    XQTHREADEVENT Second;
    CALLBACK* Callback = nullptr;
    char* Url = nullptr;  // the name given at construction until Start copies it
    char* Method = nullptr;
    XQSTREAM* Body = nullptr;
    XQSTREAM* Response = nullptr;
    // The caller's response stream; Response is the error body after a non-2xx answer.
    XQSTREAM* CallerResponse = nullptr;
    XQHTTP_HEADER_LIST* RequestHeaders = nullptr;
    XQHTTP_HEADER_LIST* ResponseHeaders = nullptr;
    XQHTTP_CONNECTION* Connection = nullptr;
    uint32_t Status = 0;
    // The open transfer of the current attempt (its connection's host handle), null when none.
    host::HttpConnection* Handle = nullptr;
    uint64_t UploadChunkSize = 0x8000;
    uint64_t DownloadBufferSize = 0x8000;
    float RetryDelay = 30.0f;
    int32_t RetriesMade = 0;
    int32_t RetryLimit = 10;
    int32_t RetryMode = 1;
    XQMD5 Md5;
    XQSHA256 Sha256{};
    uint64_t BytesReceived = 0;
    XQSTRING* ErrorBody = nullptr;
    char* ErrorBuffer = nullptr;
    uint64_t StartTime = 0;
    uint64_t EndTime = 0;
    float Duration = 0.0f;
    uint32_t FirstResult = 0;
    int32_t FirstDetail = 0;
    uint32_t LastResult = 0;
    int32_t LastDetail = 0;
    XQCRITICAL_SECTION Lock;
    uint32_t Aborted = 0;
    // Threads waiting on Done; the request is destroyed by whoever leaves it last (guarded by the
    // client's request lock).
    int32_t Waiters = 0;
    bool WorkerDone = false;
    bool Sentinel = false;
    // Wakes a sleep between attempts when the request is aborted.
    XQTHREADEVENT Wake;

private:
    uint32_t RetryAfterDelayMicroseconds();
    void FreeErrorBody(XQHEAPINTERFACE* heap);
};

class XQHTTP::SYNC_CALLBACK : public XQHTTP_REQUEST_CALLBACK {
public:
    XQBASECLASS_DECLARE(SYNC_CALLBACK, "XQHTTP::SYNC_CALLBACK", false, XQHTTP_REQUEST_CALLBACK);
    explicit SYNC_CALLBACK(XQHTTP_HEADER_LIST* headers) : Headers(headers) {}
    uint32_t* OnComplete(uint32_t* result, XQHTTP::REQUEST* request) override;

    uint32_t Result = 0;
    uint32_t Status = 0;
    XQHTTP_HEADER_LIST* Headers;
};

// The process's HTTP session: the host layer's session with the user agent and the optional
// client certificate (a setting of the crypto layer naming a PKCS#12 file).
class XQHTTP_SESSION {
public:
    // The session: the module's, else the one in the object directory, else a new one on `heap`
    // registered there; null when opening fails.
    static XQHTTP_SESSION* Get(XQHEAPINTERFACE* heap, const char* userAgent);
    XQHTTP_SESSION() = default;
    ~XQHTTP_SESSION();
    XQHTTP_SESSION(const XQHTTP_SESSION&) = delete;
    XQHTTP_SESSION& operator=(const XQHTTP_SESSION&) = delete;
    uint32_t Open(const char* userAgent);
    void Record(uint32_t result, int32_t detail);

    host::HttpSession* Handle = nullptr;
    bool HasClientCertificate = false;
    uint32_t LastResult = 0;
    int32_t LastDetail = 0;
    uint32_t FirstResult = 0;
    int32_t FirstDetail = 0;
};

// One connection to one server, keyed by scheme, "://", host and optional port.
class XQHTTP_CONNECTION {
public:
    XQHTTP_CONNECTION();
    ~XQHTTP_CONNECTION();
    XQHTTP_CONNECTION(const XQHTTP_CONNECTION&) = delete;
    XQHTTP_CONNECTION& operator=(const XQHTTP_CONNECTION&) = delete;

    uint32_t Open(XQHTTP* client, XQHTTP::REQUEST* request);
    uint32_t Connect(XQHTTP* client);
    void Close();
    void Record(uint32_t result, int32_t detail);

    XQHTTP_CONNECTION* previous = this;
    XQHTTP_CONNECTION* next = this;
    XQCRITICAL_SECTION Lock;
    char* Key = nullptr;
    XQHEAPINTERFACE* KeyHeap = nullptr;
    host::HttpConnection* Handle = nullptr;
    XQHTTP::REQUEST* Request = nullptr;
    uint32_t LastResult = 0;
    int32_t LastDetail = 0;
    uint32_t FirstResult = 0;
    int32_t FirstDetail = 0;
};

// Length of the connection key of a URL: scheme, "://", host and optional port, that is the URL
// up to the first "/" after the authority (the whole URL when there is none). 0 when the URL
// has no "://".
uint64_t XQHttp_ConnectionKeyLength(const char* url);
// True when a connection with `key` serves `url`: the URL begins with the key and continues with
// "/" or ends there.
bool XQHttp_KeyMatches(const char* key, const char* url);
