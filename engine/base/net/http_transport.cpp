// The transport side of the HTTP client: the process's session, connections to servers, and
// one attempt of a request (XQHTTP::REQUEST::Perform) over the host layer's HTTP client.

#include "host/net/http_transport.h"

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/boot/boot.h"
#include "engine/base/compression/zlib_stream.h"
#include "engine/base/heap/heap.h"
#include "engine/base/net/http.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/http_header_list.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("http_transport.cpp");
constexpr uint32_t kSessionKey = XQHash_Const8("XQHTTP_SESSION");
// Error bodies are kept up to this size; the rest of a longer one is read and dropped.
constexpr uint64_t kErrorBodyLimit = 0x10000;
constexpr float kNoLimit = 3.402823466e38f;

std::atomic<XQHTTP_SESSION*> g_session{nullptr};

bool Is2xx(uint32_t status) { return status >= 200 && status <= 299; }

// One attempt's side of the host transfer: the body to upload, the headers and the body as
// they arrive.
class EXCHANGE final : public host::HttpExchange {
public:
    explicit EXCHANGE(XQHTTP::REQUEST* request) : r_(request) {}
    ~EXCHANGE() override { DropDecoder(); }

    size_t ReadBody(void* buffer, size_t size) override {
        uint64_t total = r_->Body->GetSize();
        uint64_t position = r_->Body->GetPosition();
        uint64_t want = total > position ? total - position : 0;
        if (want > size) want = size;
        uint64_t done = 0;
        uint32_t result = 0;
        if (want != 0) r_->Body->Read(&result, buffer, position, want, &done, kNoLimit);
        if (done == 0) {
            Fail(XQHTTP_BODY_ENDED_EARLY, static_cast<int32_t>(size));
            return 0;
        }
        return static_cast<size_t>(done);
    }

    bool OnHeaders(uint32_t status, const char* raw, size_t) override {
        r_->Status = status;
        uint32_t parsed = 0;
        r_->ParseHeaders(&parsed, raw);
        if (parsed != XQHTTP_SUCCESS) {
            Fail(parsed, r_->LastDetail);
            return false;
        }
        XQHEAPINTERFACE* heap = r_->Client->Heap;
        contentLength_ = r_->ResponseHeaders != nullptr ? r_->ResponseHeaders->GetInteger("Content-Length") : -1;
        if (!Is2xx(status)) {
            if (contentLength_ > 0) {
                capacity_ = static_cast<uint64_t>(contentLength_);
                if (capacity_ > kErrorBodyLimit) capacity_ = kErrorBodyLimit;
                r_->ErrorBuffer =
                    static_cast<char*>(XQHeap_Allocate(heap, capacity_ + 1, 0, 0, kFileHash, __LINE__, 0));
                if (r_->ErrorBuffer == nullptr) capacity_ = 0;
            }
            return true;
        }
        if (r_->Response == nullptr) {
            // Nobody takes the body: the attempt is complete without reading it.
            quietStop_ = true;
            return false;
        }
        // The digests serve only the checks against the answer's digest headers, made for a 200
        // answer to a request without "Range": without such a header no byte needs hashing.
        bool checked = status == 200 && r_->RequestHeaders->Find("Range") == nullptr &&
                       std::strcmp(r_->Method, "HEAD") != 0 && r_->ResponseHeaders != nullptr;
        hashMd5_ = checked && r_->ResponseHeaders->Find("Content-MD5") != nullptr;
        hashSha256_ = checked && r_->ResponseHeaders->Find("XQContent-SHA256") != nullptr;
        const char* encoding =
            r_->ResponseHeaders != nullptr ? r_->ResponseHeaders->GetValue("Content-Encoding") : nullptr;
        if (encoding != nullptr && XQHash_StringNoCase8(encoding) != XQHash_Const8("IDENTITY")) {
            void* block = XQHeap_Allocate(heap, sizeof(XQZLIB_STREAM), 16, 0, kFileHash, __LINE__, 0);
            if (block == nullptr) {
                Fail(XQHTTP_OUT_OF_MEMORY, 43064);
                return false;
            }
            decoder_ = new (block) XQZLIB_STREAM(heap);
            if (XQZlibStream_Begin(decoder_, r_->Response, nullptr, nullptr, 0, 0, 0x10000) != XQHTTP_SUCCESS) {
                Fail(XQHTTP_DECODER_NOT_STARTED, 0);
                return false;
            }
        }
        return true;
    }

    bool OnBody(const void* data, size_t size) override {
        if (!Is2xx(r_->Status)) {
            if (r_->ErrorBuffer != nullptr && errorLength_ < capacity_) {
                uint64_t n = capacity_ - errorLength_;
                if (n > size) n = size;
                std::memcpy(r_->ErrorBuffer + errorLength_, data, n);
                errorLength_ += n;
            }
            return true;
        }
        r_->BytesReceived += size;
        // The digests cover the bytes as the server sent them, before any decoding.
        if (hashMd5_) r_->Md5.Update(data, size);
        if (hashSha256_) XQSHA256_Update(&r_->Sha256, data, size);
        XQSTREAM* sink = decoder_ != nullptr ? static_cast<XQSTREAM*>(decoder_) : r_->Response;
        const uint8_t* p = static_cast<const uint8_t*>(data);
        uint64_t left = size;
        while (left != 0) {
            uint64_t taken = 0;
            uint32_t result = 0;
            sink->Write(&result, p, sink->GetPosition(), left, &taken, kNoLimit);
            if (result != XQHTTP_SUCCESS || taken == 0) {
                Fail(result != XQHTTP_SUCCESS ? result : XQHTTP_SINK_TOOK_NOTHING, static_cast<int32_t>(left));
                return false;
            }
            p += taken;
            left -= taken;
        }
        return true;
    }

    // Ends the decoder: "SUCCESS", or its error when the encoded body was damaged or cut short.
    uint32_t FinishDecoder() {
        if (decoder_ == nullptr) return XQHTTP_SUCCESS;
        uint32_t result = 0;
        XQZlibStream_Finish(decoder_, &result);
        DropDecoder();
        return result;
    }

    void DropDecoder() {
        if (decoder_ == nullptr) return;
        XQHEAPINTERFACE* heap = r_->Client->Heap;
        decoder_->~XQZLIB_STREAM();
        XQHeap_FreeIn(heap, decoder_, kFileHash, __LINE__);
        decoder_ = nullptr;
    }

    void Fail(uint32_t result, int32_t detail) {
        if (failed_) return;
        failed_ = true;
        r_->Record(result, detail);
    }

    bool Failed() const { return failed_; }
    bool QuietStop() const { return quietStop_; }
    int64_t ContentLength() const { return contentLength_; }
    uint64_t ErrorLength() const { return errorLength_; }

private:
    XQHTTP::REQUEST* r_;
    XQZLIB_STREAM* decoder_ = nullptr;
    int64_t contentLength_ = 0;
    uint64_t capacity_ = 0;
    uint64_t errorLength_ = 0;
    bool failed_ = false;
    bool quietStop_ = false;
    bool hashMd5_ = false;
    bool hashSha256_ = false;
};

// The request's headers as "Name:value" lines on the client's heap, with "Accept-Encoding" last.
struct HEADER_LINES {
    XQHEAPINTERFACE* heap = nullptr;
    const char** lines = nullptr;
    char* text = nullptr;
    size_t count = 0;

    ~HEADER_LINES() {
        if (lines != nullptr) XQHeap_FreeIn(heap, lines, kFileHash, __LINE__);
        if (text != nullptr) XQHeap_FreeIn(heap, text, kFileHash, __LINE__);
    }

    bool Build(XQHEAPINTERFACE* h, const XQHTTP_HEADER_LIST* list) {
        heap = h;
        static const char kEncoding[] = "Accept-Encoding:gzip";
        size_t n = 1, bytes = sizeof kEncoding;
        for (XQHTTP_HEADER* e = list != nullptr ? list->First() : nullptr; e != nullptr; e = list->Next(e)) {
            ++n;
            bytes += std::strlen(e->name) + std::strlen(e->value) + 2;
        }
        lines = static_cast<const char**>(XQHeap_Allocate(heap, n * sizeof(char*), 8, 0, kFileHash, __LINE__, 0));
        text = static_cast<char*>(XQHeap_Allocate(heap, bytes, 0, 0, kFileHash, __LINE__, 0));
        if (lines == nullptr || text == nullptr) return false;
        char* out = text;
        for (XQHTTP_HEADER* e = list != nullptr ? list->First() : nullptr; e != nullptr; e = list->Next(e)) {
            lines[count++] = out;
            size_t a = std::strlen(e->name), b = std::strlen(e->value);
            std::memcpy(out, e->name, a);
            out[a] = ':';
            std::memcpy(out + a + 1, e->value, b);
            out[a + 1 + b] = 0;
            out += a + b + 2;
        }
        std::memcpy(out, kEncoding, sizeof kEncoding);
        lines[count++] = out;
        return true;
    }
};

}  // namespace

// ---- session ---------------------------------------------------------------------------------

XQHTTP_SESSION* XQHTTP_SESSION::Get(XQHEAPINTERFACE* heap, const char* userAgent) {
    XQHTTP_SESSION* session = g_session.load(std::memory_order_acquire);
    if (session != nullptr) return session;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    session = static_cast<XQHTTP_SESSION*>(boot->Find(kSessionKey, nullptr));
    if (session == nullptr) {
        void* block = XQHeap_Allocate(heap, sizeof(XQHTTP_SESSION), 16, 0, kFileHash, __LINE__, 0);
        if (block == nullptr) return nullptr;
        XQHTTP_SESSION* fresh = new (block) XQHTTP_SESSION();
        if (fresh->Open(userAgent) != XQHTTP_SUCCESS) {
            fresh->~XQHTTP_SESSION();
            XQHeap_FreeIn(heap, block, kFileHash, __LINE__);
            return nullptr;
        }
        session = static_cast<XQHTTP_SESSION*>(boot->Register(kSessionKey, fresh));
        if (session != fresh) {
            fresh->~XQHTTP_SESSION();
            XQHeap_FreeIn(heap, block, kFileHash, __LINE__);
        }
    }
    g_session.store(session, std::memory_order_release);
    return session;
}

void XQHTTP_SESSION::Record(uint32_t result, int32_t detail) {
    if (FirstResult == 0) {
        FirstResult = result;
        FirstDetail = detail;
    }
    LastResult = result;
    LastDetail = detail;
}

uint32_t XQHTTP_SESSION::Open(const char* userAgent) {
    uint32_t error = 0;
    Handle = host::HttpOpenSession(userAgent, &error);
    if (Handle == nullptr) {
        // A client certificate named by the settings that cannot be read fails the session, as a
        // certificate that cannot be imported does.
        uint32_t result = error == host::kHttpErrorClientCertificateNeeded ? XQHTTP_CERTIFICATE_NOT_IMPORTED
                                                                           : XQHTTP_SESSION_OPEN_FAILED;
        Record(result, static_cast<int32_t>(error));
        return result;
    }
    HasClientCertificate = host::HttpSessionHasClientCertificate(Handle);
    return XQHTTP_SUCCESS;
}

XQHTTP_SESSION::~XQHTTP_SESSION() {
    Record(XQHTTP_SESSION_DESTROYED, 0);
    if (Handle != nullptr) host::HttpCloseSession(Handle);
    Handle = nullptr;
}

// ---- connection ------------------------------------------------------------------------------

XQHTTP_CONNECTION::XQHTTP_CONNECTION() { XQCriticalSection_Init(&Lock, 1); }

XQHTTP_CONNECTION::~XQHTTP_CONNECTION() { XQCriticalSection_Destroy(&Lock); }

void XQHTTP_CONNECTION::Record(uint32_t result, int32_t detail) {
    if (FirstResult == 0) {
        FirstResult = result;
        FirstDetail = detail;
    }
    LastResult = result;
    LastDetail = detail;
}

uint32_t XQHTTP_CONNECTION::Open(XQHTTP* client, XQHTTP::REQUEST* request) {
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    uint64_t length = XQHttp_ConnectionKeyLength(request->Url);
    Key = static_cast<char*>(XQHeap_Allocate(client->Heap, length + 1, 0, 0, kFileHash, __LINE__, 0));
    if (Key == nullptr) {
        Record(XQHTTP_OUT_OF_MEMORY, static_cast<int32_t>(length));
        return XQHTTP_OUT_OF_MEMORY;
    }
    KeyHeap = client->Heap;
    if (length != 0) std::memcpy(Key, request->Url, length);
    Key[length] = 0;
    uint32_t result = Connect(client);
    if (result == XQHTTP_SUCCESS) Request = request;
    return result;
}

uint32_t XQHTTP_CONNECTION::Connect(XQHTTP* client) {
    if (client->Session == nullptr || client->Session->Handle == nullptr) {
        Record(XQHTTP_NO_SESSION, 0);
        return XQHTTP_NO_SESSION;
    }
    uint32_t error = 0;
    Handle = host::HttpConnect(client->Session->Handle, Key, &error);
    if (Handle == nullptr) {
        Record(XQHTTP_CONNECT_FAILED, static_cast<int32_t>(error));
        return XQHTTP_CONNECT_FAILED;
    }
    return XQHTTP_SUCCESS;
}

void XQHTTP_CONNECTION::Close() {
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    if (Handle != nullptr) host::HttpCloseConnection(Handle);
    Handle = nullptr;
    if (Key != nullptr) XQHeap_FreeIn(KeyHeap, Key, kFileHash, __LINE__);
    Key = nullptr;
}

// ---- one attempt -----------------------------------------------------------------------------

uint32_t XQHTTP::REQUEST::Perform(uint32_t* result) {
    BytesReceived = 0;
    Status = 0;
    bool fromCache = false;
    for (;;) {
        uint32_t r = 0;
        if (!fromCache && Client->TakeCachedConnection(&r, this) == XQHTTP_SUCCESS) {
            fromCache = true;
        } else {
            fromCache = false;
            if (Client->AttachConnection(&r, this) != XQHTTP_SUCCESS) {
                RecordAndClose(r, 0);
                *result = LastResult;
                return *result;
            }
        }
        {
            XQCRITICAL_SECTION_SCOPE scope(&Lock);
            if (__atomic_load_n(&Aborted, __ATOMIC_SEQ_CST) != 0) {
                Record(XQHTTP_ABORTED, 0);
                *result = XQHTTP_ABORTED;
                return *result;
            }
            Handle = Connection->Handle;
            host::HttpClearAbort(Handle);
        }

        HEADER_LINES lines;
        if (!lines.Build(Client->Heap, RequestHeaders)) {
            RecordAndClose(XQHTTP_OUT_OF_MEMORY, 0);
            *result = LastResult;
            return *result;
        }
        host::HttpRequestSpec spec;
        spec.method = Method;
        spec.url = Url;
        spec.headerLines = lines.lines;
        spec.headerCount = lines.count;
        spec.hasBody = Body != nullptr && Body->GetSize() != 0;
        spec.bodySize = spec.hasBody ? Body->GetSize() : 0;
        spec.receiveBufferSize = static_cast<size_t>(DownloadBufferSize);
        spec.sendBufferSize = static_cast<size_t>(UploadChunkSize);

        EXCHANGE exchange(this);
        host::HttpTransferInfo info;
        uint32_t error = host::HttpPerform(Connection->Handle, spec, &exchange, &info);
        bool head = std::strcmp(Method, "HEAD") == 0;

        if (exchange.Failed()) {
            exchange.DropDecoder();
            CloseHandle();
        } else if (exchange.QuietStop()) {
            RecordAndClose(XQHTTP_SUCCESS, 0);
        } else if (error != host::kHttpErrorNone) {
            exchange.DropDecoder();
            if (__atomic_load_n(&Aborted, __ATOMIC_SEQ_CST) != 0) {
                RecordAndClose(XQHTTP_ABORTED, 0);
            } else if (fromCache && !info.headersSeen && info.bytesSent == 0 &&
                       error == host::kHttpErrorConnectionError) {
                // A cached connection the server had already closed costs one more connection,
                // not the request.
                CloseHandle();
                uint32_t detached = 0;
                Client->DetachConnection(&detached, this);
                continue;
            } else {
                RecordError(error, true);
            }
        } else if (!Is2xx(Status)) {
            if (ErrorBuffer != nullptr) {
                uint64_t n = exchange.ErrorLength();
                ErrorBuffer[n] = 0;
                void* block = XQHeap_Allocate(Client->Heap, sizeof(XQSTRING), 16, 0, kFileHash, __LINE__, 0);
                if (block != nullptr) {
                    ErrorBody = new (block) XQSTRING();
                    ErrorBody->Attach(ErrorBuffer, n, 0, false, true, 1, false);
                    if (Response != nullptr) Response = ErrorBody;
                }
            }
            RecordStatus(Status);
            CloseHandle();
        } else {
            uint32_t decoded = exchange.FinishDecoder();
            int64_t length = exchange.ContentLength();
            bool shortBody =
                !head && (info.bodyEndedEarly || (length > 0 && static_cast<uint64_t>(length) != BytesReceived));
            if (shortBody) {
                RecordAndClose(XQHTTP_CONTENT_LENGTH_MISMATCH, static_cast<int32_t>(BytesReceived));
            } else if (decoded != XQHTTP_SUCCESS) {
                RecordAndClose(decoded, 0);
            } else {
                RecordAndClose(XQHTTP_SUCCESS, 0);
            }
        }
        *result = LastResult;
        return *result;
    }
}
