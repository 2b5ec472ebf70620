// XQHTTP: the client, its request lists and its keep-alive connection cache.

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/net/http.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/http_header_list.h"

#ifndef FULLCOURT_VERSION
#define FULLCOURT_VERSION "0.0.0"
#endif

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("http_client.cpp");
constexpr uint64_t kHeapBytes = 0x100000;

using LIST_REQUEST = XQHTTP::REQUEST;

void LinkBack(LIST_REQUEST* head, LIST_REQUEST* r) {
    r->previous = head->previous;
    r->next = head;
    head->previous->next = r;
    head->previous = r;
}

void Unlink(LIST_REQUEST* r) {
    r->previous->next = r->next;
    r->next->previous = r->previous;
    r->previous = r;
    r->next = r;
}

void UnlinkConnection(XQHTTP_CONNECTION* c) {
    c->previous->next = c->next;
    c->next->previous = c->previous;
    c->previous = c;
    c->next = c;
}

void DestroyRequest(XQHEAPINTERFACE* heap, XQHTTP::REQUEST* r) {
    r->~REQUEST();
    XQHeap_FreeIn(heap, r, kFileHash, __LINE__);
}

void DestroyConnection(XQHEAPINTERFACE* heap, XQHTTP_CONNECTION* c) {
    c->Close();
    c->~XQHTTP_CONNECTION();
    XQHeap_FreeIn(heap, c, kFileHash, __LINE__);
}

XQHTTP::REQUEST* NewSentinel(XQHEAPINTERFACE* heap, XQHTTP* client) {
    void* block = XQHeap_Allocate(heap, sizeof(XQHTTP::REQUEST), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) return nullptr;
    XQHTTP::REQUEST* r = new (block) XQHTTP::REQUEST(client, 0, "SENTINEL");
    r->Sentinel = true;
    XQEvent_Set(&r->Done, 0);
    return r;
}

struct STATUS_PHRASE {
    uint16_t code;
    const char* phrase;
};

// Reason phrases as the HTTP status code registry spells them.
constexpr STATUS_PHRASE kPhrases[] = {
    {100, "Continue"},
    {101, "Switching Protocols"},
    {102, "Processing"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {207, "Multi-Status"},
    {208, "Already Reported"},
    {226, "IM Used"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {306, "(Unused)"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Payload Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {422, "Unprocessable Entity"},
    {423, "Locked"},
    {424, "Failed Dependency"},
    {426, "Upgrade Required"},
    {428, "Precondition Required"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {506, "Variant Also Negotiates"},
    {507, "Insufficient Storage"},
    {508, "Loop Detected"},
    {510, "Not Extended"},
    {511, "Network Authentication Required"},
};

// The time-out in microseconds for an event wait: 0 polls, XQEVENT_WAIT_FOREVER has no limit.
uint32_t WaitMicroseconds(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    double micro = static_cast<double>(seconds) * 1000000.0;
    if (micro >= 4294967295.0) return XQEVENT_WAIT_FOREVER;
    return static_cast<uint32_t>(micro);
}

std::atomic<XQHTTP*> g_instance{nullptr};
XQCRITICAL_SECTION g_instanceLock = XQCRITICAL_SECTION_STATIC_INIT;

}  // namespace

uint64_t XQHttp_ConnectionKeyLength(const char* url) {
    if (url == nullptr) return 0;
    const char* scheme = std::strstr(url, "://");
    if (scheme == nullptr) return 0;
    const char* slash = std::strchr(scheme + 3, '/');
    return slash != nullptr ? static_cast<uint64_t>(slash - url) : std::strlen(url);
}

bool XQHttp_KeyMatches(const char* key, const char* url) {
    if (key == nullptr || url == nullptr) return false;
    size_t n = std::strlen(key);
    return n != 0 && std::strncmp(key, url, n) == 0 && (url[n] == 0 || url[n] == '/');
}

uint32_t* XQHTTP_REQUEST_CALLBACK::OnComplete(uint32_t* result, XQHTTP::REQUEST*) {
    *result = XQHTTP_SUCCESS;
    return result;
}

uint32_t* XQHTTP_REQUEST_CALLBACK::OnHeaders(uint32_t* result, XQHTTP::REQUEST*) {
    *result = XQHTTP_SUCCESS;
    return result;
}

uint32_t* XQHTTP::SYNC_CALLBACK::OnComplete(uint32_t* result, XQHTTP::REQUEST* request) {
    Result = request->LastResult;
    Status = request->Status;
    if (Headers != nullptr) {
        Headers->Clear();
        if (request->ResponseHeaders != nullptr) {
            uint32_t r = 0;
            Headers->AppendAll(&r, request->ResponseHeaders);
        }
    }
    *result = XQHTTP_SUCCESS;
    return result;
}

XQHTTP* XQHTTP::Get() {
    XQHTTP* instance = g_instance.load(std::memory_order_acquire);
    if (instance != nullptr) return instance;
    XQCRITICAL_SECTION_SCOPE scope(&g_instanceLock);
    instance = g_instance.load(std::memory_order_acquire);
    if (instance != nullptr) return instance;
    XQHEAPINTERFACE* global = get_global_heap();
    void* heapObject = XQHeap_Allocate(global, sizeof(XQHEAP), 16, 0, kFileHash, __LINE__, 0);
    if (heapObject == nullptr) return nullptr;
    XQHEAP* heap = new (heapObject) XQHEAP(0, nullptr, "XQHttp");
    void* region = XQHeap_Allocate(global, kHeapBytes, 16, 0, kFileHash, __LINE__, 0);
    void* clientBlock =
        region != nullptr ? XQHeap_Allocate(global, sizeof(XQHTTP), 16, 0, kFileHash, __LINE__, 0) : nullptr;
    if (clientBlock == nullptr || heap->_AddRegion(region, kHeapBytes, kFileHash, __LINE__, 0, global) == 0) {
        if (clientBlock != nullptr) XQHeap_Free(clientBlock);
        if (region != nullptr) XQHeap_Free(region);
        heap->~XQHEAP();
        XQHeap_Free(heapObject);
        return nullptr;
    }
    instance = new (clientBlock) XQHTTP(heap, "THALMIRO_WIN64/" FULLCOURT_VERSION, 8);
    if (instance->Active == nullptr || instance->Finished == nullptr || instance->Cache == nullptr ||
        instance->UserAgent == nullptr) {
        instance->~XQHTTP();
        XQHeap_Free(clientBlock);
        heap->~XQHEAP();
        XQHeap_Free(region);
        XQHeap_Free(heapObject);
        return nullptr;
    }
    // The instance lives until the process ends.
    g_instance.store(instance, std::memory_order_release);
    return instance;
}

XQHTTP::XQHTTP(XQHEAPINTERFACE* heap, const char* userAgent, int32_t cacheLimit) : Heap(heap), CacheLimit(cacheLimit) {
    XQCriticalSection_Init(&RequestLock, 1);
    XQCriticalSection_Init(&CacheLock, 1);
    size_t n = userAgent != nullptr ? std::strlen(userAgent) : 0;
    UserAgent = static_cast<char*>(XQHeap_Allocate(heap, n + 1, 0, 0, kFileHash, __LINE__, 0));
    if (UserAgent != nullptr) {
        if (n != 0) std::memcpy(UserAgent, userAgent, n);
        UserAgent[n] = 0;
    }
    Active = NewSentinel(heap, this);
    Finished = NewSentinel(heap, this);
    void* block = XQHeap_Allocate(heap, sizeof(XQHTTP_CONNECTION), 16, 0, kFileHash, __LINE__, 0);
    if (block != nullptr) Cache = new (block) XQHTTP_CONNECTION();
    Session = XQHTTP_SESSION::Get(heap, UserAgent != nullptr ? UserAgent : "");
}

XQHTTP::~XQHTTP() {
    FlushCache();
    if (Cache != nullptr) DestroyConnection(Heap, Cache);
    if (Active != nullptr) DestroyRequest(Heap, Active);
    if (Finished != nullptr) DestroyRequest(Heap, Finished);
    if (UserAgent != nullptr) XQHeap_FreeIn(Heap, UserAgent, kFileHash, __LINE__);
    XQCriticalSection_Destroy(&CacheLock);
    XQCriticalSection_Destroy(&RequestLock);
}

uint32_t XQHTTP::StartRequest(uint32_t* result, uint64_t* number, XQHTTP_REQUEST_CALLBACK* callback, int32_t option,
                              const char* url, const char* method, XQSTREAM* body, XQSTREAM* response,
                              const XQHTTP_HEADER_LIST* headers) {
    return Begin(result, number, nullptr, callback, option, url, method, body, response, headers);
}

uint32_t XQHTTP::PrepareRequest(uint32_t* result, uint64_t* number, REQUEST** prepared,
                                XQHTTP_REQUEST_CALLBACK* callback, int32_t option, const char* url, const char* method,
                                XQSTREAM* body, XQSTREAM* response, const XQHTTP_HEADER_LIST* headers) {
    *prepared = nullptr;
    return Begin(result, number, prepared, callback, option, url, method, body, response, headers);
}

void XQHTTP::RunHere(REQUEST* prepared) {
    if (prepared != nullptr) prepared->Run(0, nullptr);
}

uint32_t XQHTTP::Begin(uint32_t* result, uint64_t* number, REQUEST** prepared, XQHTTP_REQUEST_CALLBACK* callback,
                       int32_t option, const char* url, const char* method, XQSTREAM* body, XQSTREAM* response,
                       const XQHTTP_HEADER_LIST* headers) {
    if (number != nullptr) *number = 0;
    XQCRITICAL_SECTION_SCOPE scope(&RequestLock);
    void* block = XQHeap_Allocate(Heap, sizeof(REQUEST), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) {
        *result = XQHTTP_OUT_OF_MEMORY;
        return *result;
    }
    REQUEST* r = new (block) REQUEST(this, Counter, url);
    r->RetryDelay = RetryDelay;
    LinkBack(Active, r);
    uint32_t started = 0;
    r->Start(&started, callback, option, method, body, response, headers, prepared != nullptr);
    if (started != XQHTTP_SUCCESS) {
        Unlink(r);
        DestroyRequest(Heap, r);
        *result = started;
        return started;
    }
    if (prepared != nullptr) *prepared = r;
    if (number != nullptr) *number = Counter;
    ++Counter;
    *result = XQHTTP_SUCCESS;
    return *result;
}

uint32_t XQHTTP::Fetch(uint32_t* result, const char* url, XQSTREAM* response, XQHTTP_HEADER_LIST* responseHeaders,
                       const XQHTTP_HEADER_LIST* requestHeaders, uint32_t* status) {
    SYNC_CALLBACK callback(responseHeaders);
    uint64_t number = 0;
    uint32_t started = 0;
    StartRequest(&started, &number, &callback, XQHTTP_RETRY_NEVER, url, "GET", nullptr, response, requestHeaders);
    if (started != XQHTTP_SUCCESS) {
        *result = started;
        return started;
    }
    // The callback is told before the request leaves the lists, so once the wait ends (or finds
    // the request already gone) it holds the outcome.
    WaitFor(number, 3.402823466e38f, false);
    if (status != nullptr) *status = callback.Status;
    *result = callback.Result;
    return *result;
}

XQHTTP::REQUEST* XQHTTP::FindLocked(uint64_t number, bool activeOnly) {
    for (REQUEST* r = Active->next; r != Active; r = r->next)
        if (r->Number == number) return r;
    if (activeOnly) return nullptr;
    for (REQUEST* r = Finished->next; r != Finished; r = r->next)
        if (r->Number == number) return r;
    return nullptr;
}

uint32_t XQHTTP::WaitFor(uint64_t number, float timeout, bool activeOnly) {
    REQUEST* r;
    {
        XQCRITICAL_SECTION_SCOPE scope(&RequestLock);
        r = FindLocked(number, activeOnly);
        if (r == nullptr) return XQHTTP_NOT_FOUND;
        ++r->Waiters;  // keeps the request alive until this wait is over
    }
    int done = XQEvent_Wait(&r->Done, WaitMicroseconds(timeout));
    bool destroy;
    {
        XQCRITICAL_SECTION_SCOPE scope(&RequestLock);
        --r->Waiters;
        destroy = r->WorkerDone && r->Waiters == 0;
    }
    if (destroy) DestroyRequest(Heap, r);
    return done ? XQHTTP_SUCCESS : XQHTTP_TIMEOUT;
}

uint32_t XQHTTP::Wait(uint32_t* result, uint64_t number, float timeout) {
    *result = WaitFor(number, timeout, false);
    return *result;
}

uint32_t XQHTTP::WaitActive(uint32_t* result, uint64_t number, float timeout) {
    *result = WaitFor(number, timeout, true);
    return *result;
}

uint32_t XQHTTP::Cancel(uint32_t* result, uint64_t number) {
    XQCRITICAL_SECTION_SCOPE scope(&RequestLock);
    if (number >= Counter) {
        *result = XQHTTP_INVALID;
        return *result;
    }
    REQUEST* r = FindLocked(number, true);
    if (r == nullptr) {
        *result = XQHTTP_NOT_FOUND;
        return *result;
    }
    return r->Abort(result);
}

uint32_t XQHTTP::AttachConnection(uint32_t* result, REQUEST* request) {
    void* block = XQHeap_Allocate(Heap, sizeof(XQHTTP_CONNECTION), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) {
        *result = XQHTTP_OUT_OF_MEMORY;
        return *result;
    }
    XQHTTP_CONNECTION* c = new (block) XQHTTP_CONNECTION();
    uint32_t opened = c->Open(this, request);
    if (opened != XQHTTP_SUCCESS) {
        DestroyConnection(Heap, c);
        *result = opened;
        return opened;
    }
    request->Connection = c;
    *result = XQHTTP_SUCCESS;
    return *result;
}

uint32_t XQHTTP::DetachConnection(uint32_t* result, REQUEST* request) {
    XQHTTP_CONNECTION* c = request->Connection;
    request->Connection = nullptr;
    if (c != nullptr) DestroyConnection(Heap, c);
    *result = XQHTTP_SUCCESS;
    return *result;
}

uint32_t XQHTTP::TakeCachedConnection(uint32_t* result, REQUEST* request) {
    XQCRITICAL_SECTION_SCOPE scope(&CacheLock);
    // Oldest first: the oldest entry sits at the back of the cache.
    for (XQHTTP_CONNECTION* c = Cache->previous; c != Cache; c = c->previous) {
        if (!XQHttp_KeyMatches(c->Key, request->Url)) continue;
        UnlinkConnection(c);
        --CachedConnections;
        c->Request = request;
        request->Connection = c;
        *result = XQHTTP_SUCCESS;
        return *result;
    }
    *result = XQHTTP_NOT_FOUND;
    return *result;
}

void XQHTTP::LogCacheLocked() {
    if (XQLog_IsEnabled() == 0) return;
    XQSTRING text(Heap, 256, 1, true, kFileHash, __LINE__);
    for (XQHTTP_CONNECTION* c = Cache->next; c != Cache; c = c->next) {
        uint64_t handle = reinterpret_cast<uintptr_t>(c->Handle);
        const char* key = c->Key;
        XQFORMAT_ARGUMENTS<2> args{XQFORMAT_ARGUMENT{&handle, XQFormat_UInt64},
                                   XQFORMAT_ARGUMENT{&key, XQFormat_String8}};
        XQFORMAT_ARGUMENT_LIST* list = args.List();
        XQString_Format(&text, u"Cached {0}:{1}\n", &list);
    }
    const char* lines = text.GetText8();
    XQFORMAT_ARGUMENTS<1> args{XQFORMAT_ARGUMENT{&lines, XQFormat_String8}};
    XQLog_Print("xqhttp", "XQHTTP::SaveCachedConnection", __LINE__, "XQHTTP", u"{0}", args.List());
}

uint32_t XQHTTP::SaveCachedConnection(uint32_t* result, REQUEST* request) {
    {
        XQCRITICAL_SECTION_SCOPE scope(&RequestLock);
        Unlink(request);
        LinkBack(Finished, request);
    }
    if (XQHTTP_CONNECTION* c = request->Connection; c != nullptr) {
        bool close = request->LastResult != XQHTTP_SUCCESS;
        if (!close && request->ResponseHeaders != nullptr) {
            if (XQHTTP_HEADER* h = request->ResponseHeaders->Find("Connection"); h != nullptr)
                close = XQHash_StringNoCase8(h->value) == XQHash_Const8("CLOSE");
        }
        if (close) {
            uint32_t r = 0;
            DetachConnection(&r, request);
        } else {
            XQCRITICAL_SECTION_SCOPE scope(&CacheLock);
            c->Request = nullptr;
            request->Connection = nullptr;
            c->previous = Cache;
            c->next = Cache->next;
            Cache->next->previous = c;
            Cache->next = c;
            ++CachedConnections;
            while (CachedConnections >= CacheLimit && Cache->previous != Cache) {
                XQHTTP_CONNECTION* oldest = Cache->previous;
                UnlinkConnection(oldest);
                DestroyConnection(Heap, oldest);
                --CachedConnections;
            }
            LogCacheLocked();
        }
    }
    return request->End(result);
}

int32_t XQHTTP::CachedCount() {
    XQCRITICAL_SECTION_SCOPE scope(&CacheLock);
    return CachedConnections;
}

bool XQHTTP::CachedKey(int32_t index, XQSTRING* key) {
    XQCRITICAL_SECTION_SCOPE scope(&CacheLock);
    for (XQHTTP_CONNECTION* c = Cache->next; c != Cache; c = c->next) {
        if (index-- != 0) continue;
        key->Append8(c->Key != nullptr ? c->Key : "", -1);
        return true;
    }
    return false;
}

void XQHTTP::FlushCache() {
    if (Cache == nullptr) return;
    XQCRITICAL_SECTION_SCOPE scope(&CacheLock);
    while (Cache->next != Cache) {
        XQHTTP_CONNECTION* c = Cache->next;
        UnlinkConnection(c);
        DestroyConnection(Heap, c);
        --CachedConnections;
    }
}

uint32_t XQHTTP::StatusWord(uint32_t status) {
    size_t lo = 0, hi = sizeof kPhrases / sizeof kPhrases[0];
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (kPhrases[mid].code < status)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < sizeof kPhrases / sizeof kPhrases[0] && kPhrases[lo].code == status)
        return XQHash_String8(kPhrases[lo].phrase);
    return XQHTTP_UNKNOWN_STATUS;
}
