// XQHTTP::REQUEST: one request's life on its own thread: attempts, retries and their delays,
// the body checks against the answer's digests, the callback and the summary log line.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/file/win32_file_device.h"
#include "engine/base/heap/heap.h"
#include "engine/base/net/date_text.h"
#include "engine/base/net/http.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/http_header_list.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/system.h"
#include "host/net/http_transport.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("http_request.cpp");
constexpr uint64_t kStackBytes = 0x10000;

char* Duplicate(XQHEAPINTERFACE* heap, const char* text) {
    if (text == nullptr) text = "";
    size_t n = std::strlen(text);
    char* copy = static_cast<char*>(XQHeap_Allocate(heap, n + 1, 0, 0, kFileHash, __LINE__, 0));
    if (copy != nullptr) std::memcpy(copy, text, n + 1);
    return copy;
}

void FreeText(XQHEAPINTERFACE* heap, char** text) {
    if (*text != nullptr) XQHeap_FreeIn(heap, *text, kFileHash, __LINE__);
    *text = nullptr;
}

void FreeList(XQHEAPINTERFACE* heap, XQHTTP_HEADER_LIST** list) {
    if (*list == nullptr) return;
    (*list)->~XQHTTP_HEADER_LIST();
    XQHeap_FreeIn(heap, *list, kFileHash, __LINE__);
    *list = nullptr;
}

XQHTTP_HEADER_LIST* NewList(XQHEAPINTERFACE* heap) {
    void* block = XQHeap_Allocate(heap, sizeof(XQHTTP_HEADER_LIST), 16, 0, kFileHash, __LINE__, 0);
    return block != nullptr ? new (block) XQHTTP_HEADER_LIST(heap) : nullptr;
}

bool IsNameEnd(unsigned char c) { return c < 0x1F || c == ' ' || c == ':'; }

// A "Retry-After" that is a plain number of seconds (fraction allowed); -1 otherwise.
double PlainSeconds(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    const char* p = text;
    int digits = 0;
    while (*p >= '0' && *p <= '9') ++p, ++digits;
    if (*p == '.') {
        ++p;
        while (*p >= '0' && *p <= '9') ++p, ++digits;
    }
    while (*p == ' ' || *p == '\t') ++p;
    if (digits == 0 || *p != 0 || p - text > 256) return -1.0;
    return std::strtod(text, nullptr);
}

// Requests run on pooled worker threads: a worker that finished a request waits for the next one
// instead of ending, so a request does not pay for creating, starting and tearing down a thread.
// Every request still has a thread to itself while it runs (a worker is created when none is
// idle), so a slow or retrying request never holds up another. At most kIdleWorkers wait; a worker
// that finishes while that many wait ends, as a request's own thread used to. The pool belongs to
// the process, not to a client, so a client may be destroyed while its last worker winds down.
constexpr int32_t kIdleWorkers = 4;
const char kWorkerName[] = "XQHTTP::REQUEST";

class HTTP_WORKER final : public XQTHREAD {
public:
    HTTP_WORKER() { XQEvent_Create(&wake, 1); }
    ~HTTP_WORKER() override { XQEvent_Destroy(&wake); }
    HTTP_WORKER(const HTTP_WORKER&) = delete;
    HTTP_WORKER& operator=(const HTTP_WORKER&) = delete;
    uint32_t Run(int32_t, void*) override;

    XQTHREADEVENT wake;
    XQHTTP::REQUEST* job = nullptr;  // guarded by g_poolLock
    HTTP_WORKER* nextIdle = nullptr;
};

constinit XQCRITICAL_SECTION g_poolLock = XQCRITICAL_SECTION_STATIC_INIT;
HTTP_WORKER* g_idle = nullptr;
int32_t g_idleCount = 0;

uint32_t HTTP_WORKER::Run(int32_t, void*) {
    for (;;) {
        XQHTTP::REQUEST* request = nullptr;
        {
            XQCRITICAL_SECTION_SCOPE hold(&g_poolLock);
            request = job;
            job = nullptr;
        }
        if (request != nullptr) {
            // Tools see the thread under the request's URL while it serves it, as before.
            Name = request->Url;
            SetDebuggerName();
            request->Run(0, nullptr);  // the request may be gone afterwards
            Name = kWorkerName;
        }
        {
            XQCRITICAL_SECTION_SCOPE hold(&g_poolLock);
            if (g_idleCount >= kIdleWorkers) break;
            nextIdle = g_idle;
            g_idle = this;
            ++g_idleCount;
        }
        XQEvent_Wait(&wake, XQEVENT_WAIT_FOREVER);
    }
    // Like a request's own thread, the worker ends with its object (the thread is detached).
    delete this;
    return 0;
}

// Hands the request to an idle worker, or to a new one; false when no thread could be started.
bool RunOnWorker(XQHTTP::REQUEST* request) {
    {
        XQCRITICAL_SECTION_SCOPE hold(&g_poolLock);
        if (HTTP_WORKER* worker = g_idle) {
            g_idle = worker->nextIdle;
            --g_idleCount;
            worker->nextIdle = nullptr;
            worker->job = request;
            XQEvent_Set(&worker->wake, 0);
            return true;
        }
    }
    auto* worker = new (std::nothrow) HTTP_WORKER();
    if (worker == nullptr) return false;
    {
        XQCRITICAL_SECTION_SCOPE hold(&g_poolLock);
        worker->job = request;
    }
    // Default priority; an affinity of all processors leaves the thread where the system puts it.
    if (worker->Create(kWorkerName, 0, nullptr, 0, kStackBytes, ~0ull, 1) == 0) {
        delete worker;
        return false;
    }
    return true;
}

}  // namespace

XQHTTP::REQUEST::REQUEST(XQHTTP* client, uint64_t number, const char* url) : Client(client), Number(number) {
    XQEvent_Create(&Done, 0);
    XQEvent_Create(&Second, 0);
    XQEvent_Create(&Wake, 0);
    XQCriticalSection_Init(&Lock, 1);
    XQSHA256_Init(&Sha256);
    Url = const_cast<char*>(url);  // the given name; Start replaces it with a copy
    if (client != nullptr) {
        RetryDelay = client->RetryDelay;
        StartTime = static_cast<uint64_t>(XQTime_GetTicks());
    }
}

XQHTTP::REQUEST::~REQUEST() {
    XQCriticalSection_Destroy(&Lock);
    XQEvent_Destroy(&Wake);
    XQEvent_Destroy(&Second);
    XQEvent_Destroy(&Done);
}

void XQHTTP::REQUEST::Record(uint32_t result, int32_t detail) {
    if (FirstResult == 0) {
        FirstResult = result;
        FirstDetail = detail;
    }
    LastResult = result;
    LastDetail = detail;
}

void XQHTTP::REQUEST::CloseHandle() {
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    Handle = nullptr;
}

void XQHTTP::REQUEST::RecordAndClose(uint32_t result, int32_t detail) {
    Record(result, detail);
    CloseHandle();
}

void XQHTTP::REQUEST::RecordError(uint32_t error, bool close) {
    uint32_t result = error == host::kHttpErrorOperationCancelled
                          ? XQHTTP_OPERATION_CANCELLED
                          : XQWin32_ErrorToResult(error, XQHash_Const8("WINHTTP_INTERNAL_ERROR"));
    Record(result, static_cast<int32_t>(error));
    if (close) CloseHandle();
}

void XQHTTP::REQUEST::RecordStatus(uint32_t status) {
    Record(XQHTTP::StatusWord(status), static_cast<int32_t>(status));
}

uint32_t XQHTTP::REQUEST::Start(uint32_t* result, CALLBACK* callback, int32_t retryMode, const char* method,
                                XQSTREAM* body, XQSTREAM* response, const XQHTTP_HEADER_LIST* headers, bool runLater) {
    XQHEAPINTERFACE* heap = Client->Heap;
    Callback = callback;
    RetryMode = retryMode;
    Body = body;
    Response = response;
    CallerResponse = response;
    Url = Duplicate(heap, Url);
    Method = Duplicate(heap, method != nullptr ? method : "GET");
    RequestHeaders = NewList(heap);
    uint32_t r = XQHTTP_SUCCESS;
    if (Url == nullptr || Method == nullptr || RequestHeaders == nullptr) r = XQHTTP_OUT_OF_MEMORY;
    if (r == XQHTTP_SUCCESS && headers != nullptr) RequestHeaders->AppendAll(&r, headers);
    if (r == XQHTTP_SUCCESS && RequestHeaders->Find("User-Agent") == nullptr)
        RequestHeaders->Add(&r, "User-Agent", Client->UserAgent != nullptr ? Client->UserAgent : "");
    if (r != XQHTTP_SUCCESS) {
        FreeText(heap, &Url);
        FreeText(heap, &Method);
        FreeList(heap, &RequestHeaders);
        Callback = nullptr;
        *result = XQHTTP_OUT_OF_MEMORY;
        return *result;
    }
    {
        const char* url = Url;
        const char* m = Method;
        XQFORMAT_ARGUMENTS<2> args{XQFORMAT_ARGUMENT{&url, XQFormat_String8}, XQFORMAT_ARGUMENT{&m, XQFormat_String8}};
        XQLog_Print("xqhttp", "XQHTTP::REQUEST::Start", __LINE__, "XQHTTP", u"{0} {1}", args.List());
    }
    if (!runLater && !RunOnWorker(this)) {
        // The worker never runs: the callback is forgotten and never called.
        Callback = nullptr;
        FreeText(heap, &Url);
        FreeText(heap, &Method);
        FreeList(heap, &RequestHeaders);
        *result = XQHTTP_THREAD_NOT_CREATED;
        return *result;
    }
    *result = XQHTTP_SUCCESS;
    return *result;
}

uint32_t XQHTTP::REQUEST::Abort(uint32_t* result) {
    __atomic_store_n(&Aborted, 1u, __ATOMIC_SEQ_CST);
    {
        XQCRITICAL_SECTION_SCOPE scope(&Lock);
        if (Handle != nullptr) host::HttpAbort(Handle);
        Handle = nullptr;
    }
    XQEvent_Set(&Wake, 0);
    *result = XQHTTP_SUCCESS;
    return *result;
}

int64_t XQHTTP::REQUEST::GetContentLength() const {
    return ResponseHeaders != nullptr ? ResponseHeaders->GetInteger("Content-Length") : 0;
}

int64_t XQHTTP::REQUEST::GetContentRangeTotal() const {
    const char* value = ResponseHeaders != nullptr ? ResponseHeaders->GetValue("Content-Range") : nullptr;
    if (value == nullptr) return 0;
    const char* slash = std::strchr(value, '/');
    if (slash == nullptr) return 0;
    while (*slash == '/') ++slash;
    int64_t total = 0;
    for (; *slash >= '0' && *slash <= '9'; ++slash) {
        if (total > (INT64_MAX - 9) / 10) return 0;
        total = total * 10 + (*slash - '0');
    }
    return total;
}

uint32_t XQHTTP::REQUEST::ParseHeaders(uint32_t* result, const char* raw) {
    XQHEAPINTERFACE* heap = Client->Heap;
    FreeList(heap, &ResponseHeaders);
    ResponseHeaders = NewList(heap);
    if (ResponseHeaders == nullptr) {
        Record(XQHTTP_OUT_OF_MEMORY, 48);
        *result = XQHTTP_OUT_OF_MEMORY;
        return *result;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(raw != nullptr ? raw : "");
    for (int32_t line = 0;; ++line) {
        while (*p != 0 && (*p < 0x1F || *p == ' ')) ++p;
        if (*p == 0) break;
        const unsigned char* name = p;
        while (*p != 0 && !IsNameEnd(*p)) ++p;
        uint64_t nameLength = static_cast<uint64_t>(p - name);
        // The separator may run past a line end: a name with an empty value takes the next
        // line's text.
        while (*p != 0 && IsNameEnd(*p)) ++p;
        const unsigned char* value = p;
        while (*p != 0 && *p != '\r' && *p != '\n') ++p;
        uint64_t valueLength = static_cast<uint64_t>(p - value);
        if (nameLength == 0 || valueLength == 0) {
            Record(XQHTTP_INVALID_HEADER, line);
            break;
        }
        uint32_t added = 0;
        ResponseHeaders->AddBounded(&added, reinterpret_cast<const char*>(name), nameLength,
                                    reinterpret_cast<const char*>(value), valueLength);
        if (added != XQHTTP_SUCCESS) Record(added, line);
    }
    if (Callback != nullptr) {
        uint32_t told = XQHTTP_SUCCESS;
        Callback->OnHeaders(&told, this);
        if (told != XQHTTP_SUCCESS) {
            __atomic_store_n(&Aborted, 1u, __ATOMIC_SEQ_CST);
            CloseHandle();
            *result = told;
            return told;
        }
    }
    *result = XQHTTP_SUCCESS;
    return *result;
}

uint32_t XQHTTP::REQUEST::End(uint32_t* result) {
    EndTime = static_cast<uint64_t>(XQTime_GetTicks());
    Duration = static_cast<float>(static_cast<double>(EndTime - StartTime) * XQTime_GetSecondsPerTick());
    {
        const char* url = Url;
        const char* method = Method;
        uint64_t sent = Body != nullptr ? Body->GetPosition() : 0;
        uint64_t received = Response != nullptr ? Response->GetPosition() : 0;
        XQFORMAT_ARGUMENTS<10> args{
            XQFORMAT_ARGUMENT{&url, XQFormat_String8},          XQFORMAT_ARGUMENT{&method, XQFormat_String8},
            XQFORMAT_ARGUMENT{&sent, XQFormat_UInt64},          XQFORMAT_ARGUMENT{&received, XQFormat_UInt64},
            XQFORMAT_ARGUMENT{&Status, XQFormat_UInt32},        XQFORMAT_ARGUMENT{&Duration, XQFormat_Float},
            XQFORMAT_ARGUMENT{&FirstResult, XQFormat_NameHash}, XQFORMAT_ARGUMENT{&FirstDetail, XQFormat_Int32},
            XQFORMAT_ARGUMENT{&LastResult, XQFormat_NameHash},  XQFORMAT_ARGUMENT{&LastDetail, XQFormat_Int32}};
        XQLog_Print("xqhttp", "XQHTTP::REQUEST::End", __LINE__, "XQHTTP", u"{0} {1} {2} {3} {4} {5} {6} {7} {8} {9}",
                    args.List());
    }
    if (Callback != nullptr) {
        uint32_t told = XQHTTP_SUCCESS;
        Callback->OnComplete(&told, this);
        if (told == XQHTTP_DELETE_CALLBACK) {
            // The callback is a block of an engine heap; its own destructor runs first.
            CALLBACK* callback = Callback;
            callback->~CALLBACK();
            XQHeap_Free(callback);
        }
        Callback = nullptr;
    }
    *result = LastResult;
    return *result;
}

uint32_t XQHTTP::REQUEST::RetryAfterDelayMicroseconds() {
    double delay = 0.0;
    const char* value = ResponseHeaders != nullptr ? ResponseHeaders->GetValue("Retry-After") : nullptr;
    if (value != nullptr) {
        double seconds = PlainSeconds(value);
        if (seconds >= 0.0) {
            delay = seconds;
        } else {
            XQDATE when = XQTime_ParseDateText(nullptr, value);
            XQDATE now = 0;
            XQSystem()->GetCurrentTime(&now);
            if (when > now) delay = static_cast<double>(when - now) * 0.001;
        }
    }
    if (!(delay > 0.0)) delay = RetryDelay;
    // However far away a server's date lies, the wait is bounded by the client's setting.
    double limit = Client->RetryAfterLimit;
    if (delay > limit) delay = limit;
    if (!(delay > 0.0)) return 0;
    double micro = delay * 1000000.0;
    return micro >= 4294967294.0 ? 4294967294u : static_cast<uint32_t>(micro);
}

void XQHTTP::REQUEST::FreeErrorBody(XQHEAPINTERFACE* heap) {
    if (ErrorBody != nullptr) {
        ErrorBody->~XQSTRING();
        XQHeap_FreeIn(heap, ErrorBody, kFileHash, __LINE__);
        ErrorBody = nullptr;
    }
    FreeText(heap, &ErrorBuffer);
}

uint32_t XQHTTP::REQUEST::Run(int32_t, void*) {
    for (;;) {
        if (Body != nullptr && Body->GetPosition() != 0) Body->Seek(0);
        // Every attempt writes into the caller's stream; an earlier attempt's error body goes.
        Response = CallerResponse;
        FreeErrorBody(Client->Heap);
        // The digests cover one attempt's body: bytes of an earlier attempt never count.
        Md5.Init();
        XQSHA256_Init(&Sha256);
        uint32_t attempt = 0;
        Perform(&attempt);
        if (__atomic_load_n(&Aborted, __ATOMIC_SEQ_CST) != 0) {
            if (LastResult == 0 || LastResult == XQHTTP_SUCCESS || LastResult == XQHTTP_OPERATION_CANCELLED)
                Record(XQHTTP_ABORTED, 0);
            break;
        }
        if (attempt == XQHTTP_SUCCESS) break;
        if (RetryMode == XQHTTP_RETRY_ON_UNAVAILABLE) {
            if (Status != 503 && Status != 504) break;
        } else if (RetryMode == XQHTTP_RETRY_ALWAYS) {
            RetriesMade = 0;
            RetryLimit = 2147483647;
        } else {
            break;
        }
        if (RetriesMade >= RetryLimit) break;
        ++RetriesMade;
        if (Body != nullptr && Body->GetPosition() != 0 && (!Body->Seek(0) || Body->GetPosition() != 0)) break;
        Response = CallerResponse;
        if (Response != nullptr && (!Response->Seek(0) || Response->GetPosition() != 0)) break;
        uint32_t delay = RetryAfterDelayMicroseconds();
        // Abort sets the event, so a sleeping request wakes at once and ends as aborted.
        XQEvent_Wait(&Wake, delay);
    }

    if (Aborted == 0 && Status == 200 && Response != nullptr && ResponseHeaders != nullptr &&
        std::strcmp(Method, "HEAD") != 0 && RequestHeaders->Find("Range") == nullptr) {
        if (const char* expected = ResponseHeaders->GetValue("Content-MD5"); expected != nullptr) {
            XQSTRING digest(Client->Heap, 32, 1, true, kFileHash, __LINE__);
            Md5.Base64Digest(&digest);
            if (std::strcmp(digest.GetText8(), expected) != 0) RecordAndClose(XQHTTP_MD5_MISMATCH, 0);
        }
        if (const char* expected = ResponseHeaders->GetValue("XQContent-SHA256"); expected != nullptr) {
            XQSTRING digest(Client->Heap, 48, 1, true, kFileHash, __LINE__);
            Sha256.Base64Digest(&digest);
            if (std::strcmp(digest.GetText8(), expected) != 0) RecordAndClose(XQHTTP_SHA256_MISMATCH, 0);
        }
    }

    XQHTTP* client = Client;
    XQHEAPINTERFACE* heap = client->Heap;
    uint32_t ended = 0;
    client->SaveCachedConnection(&ended, this);
    Name = nullptr;  // the thread's name was the URL, freed now
    FreeText(heap, &Url);
    FreeText(heap, &Method);
    FreeList(heap, &RequestHeaders);
    FreeList(heap, &ResponseHeaders);
    FreeErrorBody(heap);
    Body = nullptr;
    Response = nullptr;
    CallerResponse = nullptr;
    XQEvent_Set(&Done, 0);
    bool destroy;
    {
        XQCRITICAL_SECTION_SCOPE scope(&client->RequestLock);
        previous->next = next;
        next->previous = previous;
        previous = this;
        next = this;
        WorkerDone = true;
        destroy = Waiters == 0;
    }
    // With waiters left, the last of them destroys the request once its wait is over.
    if (destroy) {
        this->~REQUEST();
        XQHeap_FreeIn(heap, this, kFileHash, __LINE__);
    }
    return 0;
}
