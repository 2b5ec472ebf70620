#include "engine/gamebase/online/service_request.h"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/heap/heap.h"
#include "engine/base/net/send_mail.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/http_header_list.h"
#include "engine/base/threads/thread.h"
#include "engine/gamebase/online/service_alert.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("service_request.cpp");
constexpr uint32_t kEmailErrors = XQHash_Const8("XQONLINE_SERVICE_REQUEST_EMAIL_ERRORS");
constexpr uint32_t kNoAlertServiceA = 0x3734909Eu;

// Registered at start-up, off by default.
XQFEATURECODE_INSTANCE g_emailErrors(kEmailErrors, false);

bool ExpectedResult(uint32_t code) {
    static constexpr uint32_t kExpected[] = {XQONLINE_SUCCESS, XQONLINE_NOT_FOUND,
                                             0x11F09314u,  // NEW_LOGIN
                                             0x31CB0519u,  // NO_ACCOUNT
                                             0x5D600FCEu,  // USER_CANCELLED
                                             0x64D48F7Fu,  // UNUSED
                                             0xD35EB7A9u,  // NO_RESULTS
                                             0x726E613Du,  // NOT_ALLOWED
                                             0xE4CFF93Fu,  // NEW_TOKEN
                                             0x683138A2u,      0x6B389E0Cu,        0xBEFC51F0u, 0xF8673948u};
    for (uint32_t e : kExpected)
        if (e == code) return true;
    return false;
}

uint32_t HashParameter(const XQFIELDLIST& list, uint32_t key) {
    uint32_t value = 0;
    if (list.FindField(key) != nullptr) list.GetStringCrc(&value, key);
    return value;
}

const char* TextParameter(const XQFIELDLIST& list, uint32_t key) {
    return list.FindString8Field(key) != nullptr ? list.GetString8(key) : nullptr;
}

bool BoolParameter(const XQFIELDLIST& list, uint32_t key) {
    return list.FindBool8Field(key) != nullptr && list.GetBool8(key) != 0;
}

uint64_t U64Parameter(const XQFIELDLIST& list, uint32_t key) {
    return list.FindField(key) != nullptr ? list.GetU64(key) : 0;
}

uint64_t ParseSize(const char* text) {
    if (text == nullptr) return 0;
    while (*text == ' ' || *text == '\t') ++text;
    if (*text < '0' || *text > '9') return 0;
    char* end = nullptr;
    unsigned long long value = std::strtoull(text, &end, 10);
    return static_cast<uint64_t>(value);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

XQONLINE_SERVICE_REQUEST::XQONLINE_SERVICE_REQUEST(XQONLINE_SERVICE_MANAGER* manager, XQHEAPINTERFACE* heap,
                                                   uint64_t requestId, const XQFIELDLIST* config)
    : Fields(heap), Manager(manager), RequestId(requestId), Parameters(heap), Heap(heap) {
    XQCriticalSection_Init(&Lock, 1);
    Http.Request = this;
    Send.Request = this;
    Receive.Request = this;
    if (config != nullptr) Parameters.Assign(config);
}

XQONLINE_SERVICE_REQUEST::~XQONLINE_SERVICE_REQUEST() {
    // A request leaves the manager only through Stop, which releases (and so destroys) it.
    if (Send.Body != nullptr) XQHeap_Free(Send.Body);
    if (Receive.Buffer != nullptr) XQHeap_Free(Receive.Buffer);
    Fields.Clear();
    Parameters.Clear();
    XQCriticalSection_Destroy(&Lock);
}

void XQONLINE_SERVICE_REQUEST::Record(uint32_t code) {
    if (FirstResult == 0) FirstResult = code;
    LastResult = code;
}

// ---------------------------------------------------------------------------------------------
// Build and send

char* XQONLINE_SERVICE_REQUEST::BuildUrl(bool masked) const {
    const char* uri = TextParameter(Parameters, XQONLINE_KEY_URI);
    if (uri == nullptr) uri = "";
    uint64_t key = U64Parameter(Parameters, XQONLINE_KEY_SESSION_KEY);
    bool withKey = key != 0 && !BoolParameter(Parameters, XQONLINE_KEY_NO_SESSION_KEY);
    size_t n = std::strlen(uri);
    char* url = static_cast<char*>(XQHeap_Allocate(Heap, n + 32, 0, 0, kFileHash, __LINE__, 0));
    if (url == nullptr) return nullptr;
    std::memcpy(url, uri, n + 1);
    if (withKey) {
        // A URI with a query of its own continues it.
        const char* joint = std::strchr(uri, '?') != nullptr ? "&x=" : "?x=";
        std::memcpy(url + n, joint, 3);
        if (masked)
            std::memcpy(url + n + 3, "***", 4);
        else
            *std::to_chars(url + n + 3, url + n + 31, key).ptr = 0;
    }
    return url;
}

uint32_t XQONLINE_SERVICE_REQUEST::Build(CALLBACK* callback, XQHTTP_HEADER_LIST* headers, char** url) {
    if (FinalResult != 0) return FinalResult;
    if (callback != nullptr) {
        if (callback->PendingId.load(std::memory_order_acquire) != 0) return XQREQUEST_IN_PROGRESS;
        callback->PendingId.store(RequestId, std::memory_order_release);
        if (callback->Manager == nullptr) callback->Manager = Manager;
    }
    Callback = callback;
    uint32_t service = HashParameter(Parameters, XQONLINE_KEY_SERVICE_NAME);
    if (service != 0) {
        if (Manager == nullptr) return XQREQUEST_NO_SERVICE_MANAGER;
        uint32_t r = 0;
        if (*Manager->CheckThrottle(&r, service) != XQONLINE_SUCCESS) return r;
    }
    const char* method = TextParameter(Parameters, XQONLINE_KEY_REQUEST_TYPE);
    if (method == nullptr) return XQREQUEST_NO_REQUEST_TYPE;
    if (TextParameter(Parameters, XQONLINE_KEY_URI) == nullptr) return XQREQUEST_NO_URI;
    *url = BuildUrl(false);
    if (*url == nullptr) return XQONLINE_OUT_OF_MEMORY;
    uint32_t format = HashParameter(Parameters, XQONLINE_KEY_PACKET_FORMAT);
    if (format == 0) return XQREQUEST_NO_PACKET_FORMAT;

    // Body.
    if (format != XQONLINE_FORMAT_RAW && !BoolParameter(Parameters, XQONLINE_KEY_NO_BODY)) {
        if (format != XQONLINE_FORMAT_JSON && format != XQONLINE_FORMAT_FIELDLIST)
            return XQREQUEST_UNKNOWN_PACKET_FORMAT;
        XQFIELDLIST* names =
            const_cast<XQFIELDLIST*>(Parameters.FindXQFieldListField(XQONLINE_KEY_JSON_NAMES) != nullptr
                                         ? Parameters.GetXQFieldList(XQONLINE_KEY_JSON_NAMES)
                                         : nullptr);
        void* body = nullptr;
        uint64_t size = 0;
        uint32_t r = 0;
        Fields.ToPacket(&r, format, &body, &size, names, Heap);
        if (r != XQONLINE_SUCCESS) {
            if (body != nullptr) XQHeap_Free(body);
            return r;
        }
        Send.Body = static_cast<uint8_t*>(body);
        Send.BodySize = size;
    }
    Send.ExtraSize = U64Parameter(Fields, XQONLINE_KEY_EXTRA_DATA_SIZE);
    Send.Position = 0;

    // Headers.
    uint32_t r = 0;
    auto add = [&](const char* name, const char* value) {
        r = 0;
        headers->Add(&r, name, value);
        return r == XQONLINE_SUCCESS;
    };
    char number[32];
    // Decimal text of `value` in `number`.
    auto decimal = [&number](uint64_t value) {
        *std::to_chars(number, number + sizeof number - 1, value).ptr = 0;
        return number;
    };
    const char* agent = TextParameter(Parameters, XQONLINE_KEY_USER_AGENT);
    if (agent != nullptr && !add("User-Agent", agent)) return XQONLINE_OUT_OF_MEMORY;
    if (!add("Content-Type",
             format == XQONLINE_FORMAT_JSON ? "application/json; charset=UTF-8" : "application/octet-stream"))
        return r;
    if (!add("Xq-Request-Id", decimal(RequestId))) return r;
    uint64_t length = Send.BodySize + Send.ExtraSize;
    if (length != 0) {
        if (!add("Content-Length", decimal(length))) return r;
    }
    if (Send.BodySize != 0) {
        if (!add("XQFIELDLIST_SIZE", decimal(Send.BodySize))) return r;
    }
    const XQFIELDLIST_FIELD* names = Fields.FindString8Field(XQONLINE_KEY_OPTIONAL_HEADER);
    if (Fields.FindField(XQONLINE_KEY_OPTIONAL_HEADER) != nullptr) {
        const XQFIELDLIST_FIELD* values = Fields.FindString8Field(XQONLINE_KEY_OPTIONAL_HEADER_VALUE);
        if (names == nullptr || values == nullptr || values->Count() != names->Count())
            return XQREQUEST_HEADER_COUNTS_DIFFER;
        for (int32_t i = 0; i < names->Count(); ++i) {
            const char* name = static_cast<const char*>(names->GetText(i));
            const char* value = static_cast<const char*>(values->GetText(i));
            if (!add(name != nullptr ? name : "", value != nullptr ? value : "")) return r;
        }
    }
    if (Parameters.FindField(XQONLINE_KEY_HTTP_GET_OFFSET) != nullptr) {
        // An inclusive end: offset + size - 1; a size of 0 asks for the rest.
        uint64_t offset = U64Parameter(Parameters, XQONLINE_KEY_HTTP_GET_OFFSET);
        uint64_t size = U64Parameter(Parameters, XQONLINE_KEY_HTTP_GET_SIZE);
        char range[64];
        if (size == 0) {
            std::snprintf(range, sizeof range, "bytes=%" PRIu64 "-", offset);
        } else {
            uint64_t end = offset + size - 1;
            std::snprintf(range, sizeof range, "bytes=%" PRIu64 "-%" PRIu64, offset, end);
        }
        if (!add("Range", range)) return r;
    }
    return XQONLINE_SUCCESS;
}

uint32_t* XQONLINE_SERVICE_REQUEST::Start(uint32_t* result, CALLBACK* callback) {
    uint32_t code = 0;
    XQHTTP::REQUEST* runHere = nullptr;
    {
        XQCRITICAL_SECTION_SCOPE hold(&Lock);
        if (Stopped.load(std::memory_order_acquire) != 0) {
            *result = LastResult;
            return result;
        }
        XQHTTP_HEADER_LIST headers(Heap);
        char* url = nullptr;
        bool busy = callback != nullptr && callback->PendingId.load(std::memory_order_acquire) != 0;
        code = Build(callback, &headers, &url);
        if (busy) Callback = nullptr;  // the busy callback belongs to another request
        if (code == XQONLINE_SUCCESS) {
            if (Manager == nullptr || Manager->GetHttp() == nullptr) {
                code = XQREQUEST_NO_SERVICE_MANAGER;
            } else {
                if (Manager->Logging) {
                    char* shown = BuildUrl(true);
                    const char* text = shown != nullptr ? shown : "";
                    XQFORMAT_ARGUMENTS<2> args{XQFormatArg(RequestId), XQFormatArg(text)};
                    XQLog_Print("service_request.cpp", "XQONLINE_SERVICE_REQUEST::Start", __LINE__, "XQONLINE",
                                u"{0} {1}", args.List());
                    if (shown != nullptr) XQHeap_Free(shown);
                }
                const char* method = TextParameter(Parameters, XQONLINE_KEY_REQUEST_TYPE);
                uint32_t r = 0;
                if (RunOnCaller)
                    Manager->GetHttp()->PrepareRequest(&r, &HttpNumber, &runHere, &Http, 0, url, method, &Send,
                                                       &Receive, &headers);
                else
                    Manager->GetHttp()->StartRequest(&r, &HttpNumber, &Http, 0, url, method, &Send, &Receive, &headers);
                code = r;
            }
        }
        if (url != nullptr) XQHeap_Free(url);
        if (code != XQONLINE_SUCCESS) Record(code);
    }
    if (code != XQONLINE_SUCCESS) return Stop(result);
    *result = code;
    // The transfer runs outside the request's lock so that an abort from another thread reaches it;
    // its completion may finish and release this request, which is not touched afterwards.
    if (runHere != nullptr) XQHTTP::RunHere(runHere);
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::RunBlocking(uint32_t* result, CALLBACK* callback) {
    XQTHREADEVENT done;
    done.Name = TextParameter(Parameters, XQONLINE_KEY_URI);
    if (done.Name == nullptr) done.Name = "request";
    if (callback == nullptr || XQEvent_Create(&done, 0) == 0) {
        Record(XQONLINE_OUT_OF_MEMORY);
        return Stop(result);
    }
    bool busy = callback->PendingId.load(std::memory_order_acquire) != 0;
    if (!busy) callback->Event.store(&done, std::memory_order_release);
    uint32_t started = 0;
    RunOnCaller = true;
    Start(&started, callback);
    if (started == XQONLINE_SUCCESS) XQEvent_Wait(&done, XQEVENT_WAIT_FOREVER);
    if (!busy) callback->Event.store(nullptr, std::memory_order_release);
    XQEvent_Destroy(&done);
    *result = started == XQONLINE_SUCCESS ? callback->ReplyResult : started;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::Abort(uint32_t* result, uint32_t reason) {
    XQCRITICAL_SECTION_SCOPE hold(&Lock);
    if (FinalResult == 0) {
        FinalResult = reason;
        if (HttpNumber != 0 && Manager != nullptr && Manager->GetHttp() != nullptr) {
            uint32_t r = 0;
            Manager->GetHttp()->Cancel(&r, HttpNumber);
        }
    }
    *result = FinalResult;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::Finish(uint32_t* result, uint32_t code) {
    {
        XQCRITICAL_SECTION_SCOPE hold(&Lock);
        if (Stopped.load(std::memory_order_acquire) == 0) Record(code);
    }
    return Stop(result);
}

// ---------------------------------------------------------------------------------------------
// Transfer hooks

uint32_t* XQONLINE_SERVICE_REQUEST::OnReplyHeaders(uint32_t* result, XQHTTP::REQUEST* transfer) {
    *result = XQONLINE_SUCCESS;
    uint32_t format = HashParameter(Parameters, XQONLINE_KEY_PACKET_FORMAT);
    uint64_t size = Receive.Size;
    if (transfer != nullptr && transfer->ResponseHeaders != nullptr) {
        if (format == XQONLINE_FORMAT_JSON)
            size = ParseSize(transfer->ResponseHeaders->GetValue("Content-Length"));
        else if (format == XQONLINE_FORMAT_FIELDLIST)
            size = ParseSize(transfer->ResponseHeaders->GetValue("XQFIELDLIST_SIZE"));
    }
    uint32_t status = transfer != nullptr ? transfer->Status : 0;
    if (size == 0 || status < 200 || status > 299) return result;
    if (Receive.Buffer != nullptr) {  // a retried attempt starts over
        XQHeap_Free(Receive.Buffer);
        Receive.Buffer = nullptr;
    }
    Receive.Stored = 0;
    uint64_t bound = Manager != nullptr ? Manager->MaxReplyBytes : 0;
    if (bound != 0 && size > bound) {
        *result = XQREQUEST_REPLY_TOO_LARGE;
        return result;
    }
    // One byte more keeps JSON text terminated.
    Receive.Buffer = static_cast<uint8_t*>(XQHeap_Allocate(Heap, size + 1, 0, 0, kFileHash, __LINE__, 0));
    if (Receive.Buffer == nullptr) {
        *result = XQONLINE_OUT_OF_MEMORY;
        return result;
    }
    Receive.Buffer[size] = 0;
    Receive.Size = size;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::ReadBody(uint32_t* result, void* destination, uint64_t position, uint64_t length,
                                             uint64_t* count) {
    Send.Position = position;
    uint64_t delivered = 0;
    uint8_t* out = static_cast<uint8_t*>(destination);
    if (position < Send.BodySize) {
        uint64_t n = Send.BodySize - position;
        if (n > length) n = length;
        if (Send.Body != nullptr) std::memcpy(out, Send.Body + position, n);
        delivered = n;
        Send.Position += n;
    }
    uint64_t want = length - delivered;
    uint64_t total = Send.BodySize + Send.ExtraSize;
    uint64_t left = Send.Position < total ? total - Send.Position : 0;
    if (want > left) want = left;
    *result = XQONLINE_SUCCESS;
    if (want > 0) {
        if (Callback == nullptr) {
            *result = XQREQUEST_EOF;
            return result;
        }
        uint64_t written = 0;
        Callback->SendCallback(result, this, out + delivered, want, &written);
        if (written > want) written = want;
        delivered += written;
        Send.Position += written;
    }
    if (count != nullptr) *count = delivered;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::SEND_STREAM::Read(uint32_t* result, void* destination, uint64_t position,
                                                      uint64_t count, uint64_t* done, float) {
    uint64_t got = 0;
    Request->ReadBody(result, destination, position, count, &got);
    if (done != nullptr) *done = got;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::RECEIVE_STREAM::Write(uint32_t* result, const void* source, uint64_t position,
                                                          uint64_t count, uint64_t* done, float) {
    if (done != nullptr) *done = 0;
    Position = position;
    uint64_t accepted = 0;
    const uint8_t* in = static_cast<const uint8_t*>(source);
    if (position < Size) {
        uint64_t n = Size - position;
        if (n > count) n = count;
        if (Buffer != nullptr) {
            if (in != nullptr)
                std::memcpy(Buffer + position, in, n);
            else
                std::memset(Buffer + position, 0, n);
            if (position + n > Stored) Stored = position + n;
        }
        accepted = n;
        Position += n;
    }
    *result = XQONLINE_SUCCESS;
    if (accepted < count) {
        CALLBACK* callback = Request->Callback;
        if (callback == nullptr) {
            *result = XQREQUEST_EOF;
            if (done != nullptr) *done = 0;
            return result;
        }
        callback->ReceiveCallback(result, Request, in != nullptr ? in + accepted : nullptr, count - accepted);
        if (*result == XQONLINE_SUCCESS) {
            Position += count - accepted;
            accepted = count;
        }
    }
    if (done != nullptr) *done = accepted;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::HTTP_CALLBACK::OnHeaders(uint32_t* result, XQHTTP::REQUEST* transfer) {
    return Request->OnReplyHeaders(result, transfer);
}

uint32_t* XQONLINE_SERVICE_REQUEST::HTTP_CALLBACK::OnComplete(uint32_t* result, XQHTTP::REQUEST* transfer) {
    return Request->OnHttpComplete(result, transfer);
}

uint32_t* XQONLINE_SERVICE_REQUEST::OnHttpComplete(uint32_t* result, XQHTTP::REQUEST* transfer) {
    // A request already finished elsewhere is waiting for this transfer to end: nothing to do.
    if (Stopped.load(std::memory_order_acquire) != 0) {
        *result = XQONLINE_SUCCESS;
        return result;
    }
    {
        XQCRITICAL_SECTION_SCOPE hold(&Lock);
        if (Stopped.load(std::memory_order_acquire) != 0) {
            *result = XQONLINE_SUCCESS;
            return result;
        }
        if (transfer != nullptr) {
            int64_t length = transfer->GetContentLength();
            Http.ContentLength = length > 0 ? static_cast<uint64_t>(length) : 0;
            Http.HttpStatus = transfer->Status;
            Http.ExtendedError = static_cast<uint32_t>(transfer->LastDetail);
            Record(transfer->LastResult);
        }
        CompletingOnTransferThread = true;
    }
    uint32_t r = 0;
    Stop(&r);
    *result = XQONLINE_SUCCESS;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Finish

void XQONLINE_SERVICE_REQUEST::DecodeReply() {
    if (Receive.Buffer == nullptr) return;
    if (Receive.Size > Receive.Stored) {
        LastResult = XQREQUEST_INCOMPLETE_REPLY;
    } else {
        uint32_t format = HashParameter(Parameters, XQONLINE_KEY_PACKET_FORMAT);
        uint32_t r = XQONLINE_SUCCESS;
        if (format == XQONLINE_FORMAT_JSON) {
            Fields.FromJSON(&r, reinterpret_cast<const char*>(Receive.Buffer), nullptr);
            if (r == XQONLINE_SUCCESS && Fields.FindField(XQONLINE_KEY_RESULT) == nullptr)
                Fields.SetStringCrc(&r, XQONLINE_KEY_RESULT, XQONLINE_SUCCESS);
        } else if (format == XQONLINE_FORMAT_FIELDLIST) {
            r = Fields.ParseBinaryPacket(Receive.Buffer, Receive.Size);
        } else {
            r = XQREQUEST_INVALID_PACKET_FORMAT;
        }
        if (r != XQONLINE_SUCCESS) {
            Fields.Clear();
            LastResult = r;
        }
    }
    XQHeap_Free(Receive.Buffer);
    Receive.Buffer = nullptr;
}

uint32_t* XQONLINE_SERVICE_REQUEST::Stop(uint32_t* result) {
    if (Heap == nullptr || Manager == nullptr) {  // the manager's list head
        *result = XQONLINE_SUCCESS;
        return result;
    }
    if (Stopped.exchange(1, std::memory_order_acq_rel) != 0) {
        *result = LastResult;
        return result;
    }
    XQCriticalSection_Enter(&Lock);
    // The transfer ends before its buffers are touched; on the transfer's own completion it
    // already has, and waiting there would wait for itself.
    if (HttpNumber != 0 && !CompletingOnTransferThread && Manager->GetHttp() != nullptr) {
        uint32_t r = 0;
        Manager->GetHttp()->Cancel(&r, HttpNumber);
        Manager->GetHttp()->Wait(&r, HttpNumber, 4.3e9f);
    }
    Fields.Clear();
    if (Send.Body != nullptr) XQHeap_Free(Send.Body);
    Send.Body = nullptr;
    Send.BodySize = 0;
    DecodeReply();

    uint32_t service = HashParameter(Parameters, XQONLINE_KEY_SERVICE_NAME);
    uint32_t format = HashParameter(Parameters, XQONLINE_KEY_PACKET_FORMAT);
    bool aborted = FinalResult != 0;
    bool alert = false;
    uint32_t r = 0;
    if (aborted) {
        LastResult = FinalResult;
        Fields.SetStringCrc(&r, XQONLINE_KEY_RESULT, FinalResult);
    } else {
        if (LastResult != XQONLINE_SUCCESS && LastResult != 0) {
            Fields.SetStringCrc(&r, XQONLINE_KEY_RESULT, LastResult);
        } else if (Fields.FindField(XQONLINE_KEY_RESULT) == nullptr) {
            if (Parameters.FindField(XQONLINE_KEY_RESULT_OPTIONAL) != nullptr) {
                Fields.SetStringCrc(&r, XQONLINE_KEY_RESULT, XQONLINE_KEY_RESULT_OPTIONAL);
            } else if (format == XQONLINE_FORMAT_RAW) {
                Fields.SetStringCrc(&r, XQONLINE_KEY_RESULT, XQONLINE_FORMAT_RAW);
            } else {
                Fields.SetStringCrc(&r, XQONLINE_KEY_RESULT, XQREQUEST_NO_RESULT);
                if (Manager->Logging) {
                    char s[16];
                    const char* name = XQFormat_ResolveNameHash(service);
                    if (name == nullptr) {
                        std::snprintf(s, sizeof s, "0x%08X", service);
                        name = s;
                    }
                    const char* uri = TextParameter(Parameters, XQONLINE_KEY_URI);
                    XQFORMAT_ARGUMENTS<3> args{XQFormatArg(name), XQFormatArg(RequestId), XQFormatArg(uri)};
                    XQLog_Print("service_request.cpp", "XQONLINE_SERVICE_REQUEST::Stop", __LINE__, "XQONLINE",
                                u"{0}:{1}:{2} did not set RESULT", args.List());
                }
            }
        }
        alert = !ExpectedResult(LastResult) || Http.ExtendedError != 0 ||
                (Http.HttpStatus != 0 && (Http.HttpStatus < 200 || Http.HttpStatus > 299));
        if (service == kNoAlertServiceA || service == XQONLINE_SERVICE_DEBUG_MESSAGES) alert = false;
        FinalResult = LastResult;
    }
    if (alert && XQFEATURECODES::GetInstance()->GetBool8(kEmailErrors, 0) != 0) {
        XQSTRING text;
        BuildAlertText(&text);
        XQOnline_SendAlertMail(&text, service);
    }
    XQCriticalSection_Leave(&Lock);

    if (service != 0 && !aborted && (Http.HttpStatus != 200 || Http.ExtendedError != 0)) {
        uint32_t t = 0;
        Manager->StartThrottle(&t, service);
    }
    if (CALLBACK* callback = Callback) {
        callback->ReplyResult = HashParameter(Fields, XQONLINE_KEY_RESULT);
        callback->RequestResult = LastResult;
        callback->Parameters = &Parameters;
        callback->HttpStatus = Http.HttpStatus;
        callback->ExtendedError = Http.ExtendedError;
        uint32_t told = XQONLINE_SUCCESS;
        callback->ResultCallback(&told, service, &Fields);
        callback->Parameters = nullptr;
        Callback = nullptr;
        if (told == XQREQUEST_DELETE_CALLBACK) {
            callback->PendingId.store(0, std::memory_order_release);
            callback->~CALLBACK();
            XQHeap_Free(callback);
        } else {
            XQTHREADEVENT* event = callback->Event.load(std::memory_order_acquire);
            callback->PendingId.store(0, std::memory_order_release);
            // From here the owner may destroy the callback; the event belongs to a waiter.
            if (event != nullptr) XQEvent_Set(event, 0);
        }
    }
    uint32_t last = LastResult;
    uint32_t status = Http.HttpStatus;
    XQONLINE_SERVICE_MANAGER* manager = Manager;
    manager->ReleaseRequest(this);
    if (status == 401) {
        uint32_t s = 0;
        manager->Signal(&s, XQONLINE_SIGNAL_401);
    }
    *result = last;
    return result;
}

void XQONLINE_SERVICE_REQUEST::BuildAlertText(XQSTRING* text) const {
    uint32_t service = HashParameter(Parameters, XQONLINE_KEY_SERVICE_NAME);
    char s[16];
    const char* name = XQFormat_ResolveNameHash(service);
    if (name == nullptr) {
        std::snprintf(s, sizeof s, "0x%08X", service);
        name = s;
    }
    uint64_t user = U64Parameter(Parameters, XQONLINE_KEY_SECURITY_USER_ID);
    const char* uri = TextParameter(Parameters, XQONLINE_KEY_URI);
    char r[16];
    const char* result = XQFormat_ResolveNameHash(LastResult);
    if (result == nullptr) {
        std::snprintf(r, sizeof r, "0x%08X", LastResult);
        result = r;
    }
    const char* platform = "WIN64";
    char line[512];
    auto put = [&](int n) {
        if (n > 0) text->Append8(line, n < static_cast<int>(sizeof line) ? n : static_cast<int>(sizeof line) - 1);
    };
    put(std::snprintf(line, sizeof line, "Service Failure Alert (%s)\r\n", name));
    put(std::snprintf(line, sizeof line, "Platform: %s\r\n", platform));
    put(std::snprintf(line, sizeof line, "PUID: %016" PRIX64 "\r\n", user));
    put(std::snprintf(line, sizeof line, "URI: %s\r\n", uri != nullptr ? uri : ""));
    put(std::snprintf(line, sizeof line, "Result: %s\r\n", result));
    put(std::snprintf(line, sizeof line, "HTTP-Result: %u\r\n", Http.HttpStatus));
    put(std::snprintf(line, sizeof line, "Content-Length: %" PRIu64 "\r\n", Http.ContentLength));
    put(std::snprintf(line, sizeof line, "ExtendedErrorCode: %08X\r\n", Http.ExtendedError));
}

// ---------------------------------------------------------------------------------------------
// Callbacks

XQONLINE_SERVICE_REQUEST::CALLBACK::~CALLBACK() {
    while (IsPending()) {
        uint64_t id = PendingId.load(std::memory_order_acquire);
        if (id != 0 && Manager != nullptr) {
            uint32_t r = 0;
            Manager->AbortRequest(&r, id, XQONLINE_NOT_READY);
        }
        XQTHREADEVENT* event = Event.load(std::memory_order_acquire);
        if (event != nullptr) {
            XQEvent_Wait(event, XQEVENT_WAIT_FOREVER);
            break;
        }
        XQThread_SleepMicroseconds(1000);
    }
}

bool XQONLINE_SERVICE_REQUEST::CALLBACK::IsPending() const {
    XQTHREADEVENT* event = Event.load(std::memory_order_acquire);
    if (event != nullptr) return XQEvent_IsSet(event) == 0 && PendingId.load(std::memory_order_acquire) != 0;
    return PendingId.load(std::memory_order_acquire) != 0;
}

uint32_t* XQONLINE_SERVICE_REQUEST::CALLBACK::Abort(uint32_t* result, uint32_t reason) {
    uint64_t id = PendingId.load(std::memory_order_acquire);
    if (id != 0 && Manager != nullptr) return Manager->AbortRequest(result, id, reason);
    *result = XQONLINE_SUCCESS;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::CALLBACK::Wait(uint32_t* result) {
    XQTHREADEVENT* event = Event.load(std::memory_order_acquire);
    if (event != nullptr) {
        *result = XQEvent_Wait(event, XQEVENT_WAIT_FOREVER) != 0 ? XQONLINE_SUCCESS : XQREQUEST_WAIT_FAILED;
        return result;
    }
    while (PendingId.load(std::memory_order_acquire) != 0) XQThread_SleepMicroseconds(1000);
    *result = XQONLINE_SUCCESS;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::CALLBACK::ResultCallback(uint32_t* result, uint32_t, XQFIELDLIST*) {
    *result = XQONLINE_SUCCESS;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::CALLBACK::SendCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST*, void*, uint64_t,
                                                           uint64_t* written) {
    XQLog_Print("service_request.cpp", "XQONLINE_SERVICE_REQUEST::CALLBACK::SendCallback", __LINE__, "XQONLINE",
                u"EXTRA_DATA_SIZE was > 0, but SendCallback was not implemented!", nullptr);
    if (written != nullptr) *written = 0;
    *result = XQREQUEST_NOT_IMPLEMENTED;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::CALLBACK::ReceiveCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST*, const void*,
                                                              uint64_t) {
    XQLog_Print("service_request.cpp", "XQONLINE_SERVICE_REQUEST::CALLBACK::ReceiveCallback", __LINE__, "XQONLINE",
                u"received extra data, but ReceiveCallback was not implemented!", nullptr);
    *result = XQREQUEST_NOT_IMPLEMENTED;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::FUNCTION_CALLBACK::ResultCallback(uint32_t* result, uint32_t, XQFIELDLIST* reply) {
    if (Completion == nullptr) {
        *result = XQREQUEST_NO_COMPLETION_FUNCTION;
        return result;
    }
    uint32_t code = reply != nullptr ? HashParameter(*reply, XQONLINE_KEY_RESULT) : 0;
    Completion(reply, code, CompletionUser);
    *result = XQONLINE_SUCCESS;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::FUNCTION_CALLBACK::CallFour(uint32_t* result, void* a, void* b, void* c, void* d) {
    *result = Four != nullptr ? Four(a, b, c, d, FourUser) : XQREQUEST_NO_FOUR_ARGUMENT_FUNCTION;
    return result;
}

uint32_t* XQONLINE_SERVICE_REQUEST::FUNCTION_CALLBACK::CallThree(uint32_t* result, void* a, void* b, void* c) {
    *result = Three != nullptr ? Three(a, b, c, ThreeUser) : XQREQUEST_NO_THREE_ARGUMENT_FUNCTION;
    return result;
}

uint32_t* XQOnlineRequest_Submit(XQONLINE_SERVICE_REQUEST* request, uint32_t* result,
                                 XQONLINE_SERVICE_REQUEST::FUNCTION_CALLBACK* holder,
                                 XQONLINE_SERVICE_REQUEST::FUNCTION_CALLBACK::COMPLETION completion, void* user) {
    if (request == nullptr || holder == nullptr) {
        *result = XQONLINE_NULL;
        return result;
    }
    if (request->Manager == nullptr) request->Manager = XQOnline_GetServiceManager();
    holder->Completion = completion;
    holder->CompletionUser = user;
    return request->Start(result, holder);
}
