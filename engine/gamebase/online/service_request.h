#pragma once
// A service request: one HTTP exchange with an online service. The caller gets it from the
// service manager, fills its body fields, and starts it with a callback object; the request
// builds URL, method and headers, encodes the body (JSON text, binary field list or nothing),
// streams extra body data and surplus reply data through the callback, decodes the reply, decides
// the final result, throttles a failing service and removes itself from the manager. Every
// request ends exactly once, through Stop.

#include <atomic>
#include <cstdint>

#include "engine/base/fieldlist/field_list.h"
#include "engine/base/net/http.h"
#include "engine/base/stream/stream.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/thread_event.h"
#include "engine/base/typeid/base_class.h"
#include "engine/gamebase/online/service_manager.h"

class XQHTTP_HEADER_LIST;

inline constexpr uint32_t XQREQUEST_IN_PROGRESS = 0x6A0A9E51u;
inline constexpr uint32_t XQREQUEST_NO_SERVICE_MANAGER = 0x612406ECu;
inline constexpr uint32_t XQREQUEST_NO_REQUEST_TYPE = 0xFB6A64ABu;
inline constexpr uint32_t XQREQUEST_NO_URI = 0xA04A27E1u;
inline constexpr uint32_t XQREQUEST_NO_PACKET_FORMAT = 0xCFE4F204u;
inline constexpr uint32_t XQREQUEST_UNKNOWN_PACKET_FORMAT = 0x67C6E0FBu;
inline constexpr uint32_t XQREQUEST_HEADER_COUNTS_DIFFER = 0x8621810Bu;
inline constexpr uint32_t XQREQUEST_EOF = 0x614E2156u;
inline constexpr uint32_t XQREQUEST_INCOMPLETE_REPLY = 0xEC75932Eu;
inline constexpr uint32_t XQREQUEST_INVALID_PACKET_FORMAT = 0x3B0F1E20u;
inline constexpr uint32_t XQREQUEST_NO_RESULT = 0xEA6CC871u;
inline constexpr uint32_t XQREQUEST_WAIT_FAILED = 0xE2EAC0FBu;
inline constexpr uint32_t XQREQUEST_NOT_IMPLEMENTED = 0x73AC8522u;
// The reply announced more bytes than the manager's reply bound allows.
inline constexpr uint32_t XQREQUEST_REPLY_TOO_LARGE = XQHash_Const8("REPLY_TOO_LARGE");
// Answered by ResultCallback: the request destroys the callback.
inline constexpr uint32_t XQREQUEST_DELETE_CALLBACK = 0x3A127C87u;
// Written by the function callback holder when no function is set.
inline constexpr uint32_t XQREQUEST_NO_COMPLETION_FUNCTION = 0xF1FFFAF9u;
inline constexpr uint32_t XQREQUEST_NO_FOUR_ARGUMENT_FUNCTION = 0xDE34F7CBu;
inline constexpr uint32_t XQREQUEST_NO_THREE_ARGUMENT_FUNCTION = 0x8BB95477u;

class XQONLINE_SERVICE_REQUEST : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x88BB17E5u;
    XQBASECLASS_TYPE_OPERATIONS(XQONLINE_SERVICE_REQUEST, XQBASECLASS);
    class CALLBACK;
    class FUNCTION_CALLBACK;

    // Completion of the HTTP transfer.
    class HTTP_CALLBACK : public XQHTTP_REQUEST_CALLBACK {
    public:
        uint32_t* OnComplete(uint32_t* result, XQHTTP::REQUEST* transfer) override;
        uint32_t* OnHeaders(uint32_t* result, XQHTTP::REQUEST* transfer) override;
        XQONLINE_SERVICE_REQUEST* Request = nullptr;
        uint64_t ContentLength = 0;
        uint32_t HttpStatus = 0;
        uint32_t ExtendedError = 0;
    };
    // The encoded body followed by the extra data the callback supplies.
    class SEND_STREAM : public XQSTREAM {
    public:
        uint32_t* Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                       float timeLimit) override;
        uint64_t GetSize() override { return BodySize + ExtraSize; }
        uint64_t GetPosition() const override { return Position; }
        bool Seek(uint64_t position) override {
            Position = position;
            return true;
        }
        XQONLINE_SERVICE_REQUEST* Request = nullptr;
        uint8_t* Body = nullptr;
        uint64_t BodySize = 0;
        uint64_t ExtraSize = 0;
        uint64_t Position = 0;
    };
    // The reply: the announced bytes into a buffer, surplus bytes to the callback.
    class RECEIVE_STREAM : public XQSTREAM {
    public:
        uint32_t* Write(uint32_t* result, const void* source, uint64_t position, uint64_t count, uint64_t* done,
                        float timeLimit) override;
        uint64_t GetSize() override { return Position; }
        uint64_t GetPosition() const override { return Position; }
        bool Seek(uint64_t position) override {
            Position = position;
            return true;
        }
        XQONLINE_SERVICE_REQUEST* Request = nullptr;
        uint8_t* Buffer = nullptr;
        uint64_t Size = 0;  // announced
        uint64_t Position = 0;
        uint64_t Stored = 0;  // bytes of the announced span that arrived
    };

    XQONLINE_SERVICE_REQUEST(XQONLINE_SERVICE_MANAGER* manager, XQHEAPINTERFACE* heap, uint64_t requestId,
                             const XQFIELDLIST* config);
    ~XQONLINE_SERVICE_REQUEST() override;
    XQONLINE_SERVICE_REQUEST(const XQONLINE_SERVICE_REQUEST&) = delete;
    XQONLINE_SERVICE_REQUEST& operator=(const XQONLINE_SERVICE_REQUEST&) = delete;

    // Builds and sends the request. A failure before the HTTP client accepted it has already
    // finished (and destroyed) the request and told the callback.
    virtual uint32_t* Start(uint32_t* result, CALLBACK* callback);
    // Start, then wait (woken also by an abort) until the request finished; the reply's RESULT.
    uint32_t* RunBlocking(uint32_t* result, CALLBACK* callback);
    // Records the reason as the final result (the first reason given) and cancels the transfer.
    uint32_t* Abort(uint32_t* result, uint32_t reason);
    // Finishes the request once; later calls answer the recorded last result.
    uint32_t* Stop(uint32_t* result);
    // Records a caller's own result and finishes the request.
    uint32_t* Finish(uint32_t* result, uint32_t code);

    // Transfer hooks (the HTTP client's threads).
    uint32_t* OnReplyHeaders(uint32_t* result, XQHTTP::REQUEST* transfer);
    uint32_t* ReadBody(uint32_t* result, void* destination, uint64_t position, uint64_t length, uint64_t* count);
    uint32_t* OnHttpComplete(uint32_t* result, XQHTTP::REQUEST* transfer);

    // The URL the request is sent to (the session key in its query) and the same with the key
    // masked, for logs; both on the request's heap, freed by the caller with XQHeap_Free.
    char* BuildUrl(bool masked) const;
    // The service-failure alert text (subject line first, lines ending in CR LF).
    void BuildAlertText(XQSTRING* text) const;

    XQFIELDLIST Fields;  // body before Start, reply after Stop
    XQONLINE_SERVICE_REQUEST* Previous = this;
    XQONLINE_SERVICE_REQUEST* Next = this;
    XQONLINE_SERVICE_MANAGER* Manager = nullptr;
    uint64_t RequestId = 0;
    XQFIELDLIST Parameters;
    CALLBACK* Callback = nullptr;
    uint32_t FirstResult = 0;
    uint32_t LastResult = 0;
    std::atomic<uint32_t> Stopped{0};
    XQCRITICAL_SECTION Lock{};
    uint32_t FinalResult = 0;
    HTTP_CALLBACK Http;
    SEND_STREAM Send;
    RECEIVE_STREAM Receive;
    uint64_t HttpNumber = 0;
    XQHEAPINTERFACE* Heap = nullptr;
    // Set while the completion of the transfer runs on the transfer's own thread: Stop then
    // never waits for that transfer (it would wait for itself).
    bool CompletingOnTransferThread = false;
    // Set by RunBlocking: Start runs the transfer on the calling thread, which would only wait.
    bool RunOnCaller = false;

private:
    uint32_t Build(CALLBACK* callback, XQHTTP_HEADER_LIST* headers, char** url);
    void Record(uint32_t code);
    void DecodeReply();
};

// The caller's view of a request: pending state, result, abort and wait. Its destruction ends a
// request still in flight and waits for it, so the request never writes into a freed callback.
class XQONLINE_SERVICE_REQUEST::CALLBACK : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0xD4A38021u;
    XQBASECLASS_TYPE_OPERATIONS(CALLBACK, XQBASECLASS);

    explicit CALLBACK(XQONLINE_SERVICE_MANAGER* manager = nullptr) : Manager(manager) {}
    ~CALLBACK() override;
    CALLBACK(const CALLBACK&) = delete;
    CALLBACK& operator=(const CALLBACK&) = delete;

    virtual bool HasNoEvent() const { return Event == nullptr; }
    virtual uint32_t* ResultCallback(uint32_t* result, uint32_t service, XQFIELDLIST* reply);
    virtual uint32_t* SendCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST* request, void* destination,
                                   uint64_t size, uint64_t* written);
    virtual uint32_t* ReceiveCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST* request, const void* data,
                                      uint64_t size);

    bool IsPending() const;
    uint32_t* Abort(uint32_t* result, uint32_t reason);
    uint32_t* Wait(uint32_t* result);
    uint32_t* GetResult(uint32_t* result) const {
        *result = RequestResult;
        return result;
    }

    XQONLINE_SERVICE_MANAGER* Manager;
    std::atomic<uint64_t> PendingId{0};
    std::atomic<XQTHREADEVENT*> Event{nullptr};
    uint32_t ReplyResult = 0;
    uint32_t RequestResult = 0;
    const XQFIELDLIST* Parameters = nullptr;
    uint32_t HttpStatus = 0;
    uint32_t ExtendedError = 0;
};

// A callback forwarding to plain functions with a user word.
class XQONLINE_SERVICE_REQUEST::FUNCTION_CALLBACK : public XQONLINE_SERVICE_REQUEST::CALLBACK {
public:
    static constexpr uint32_t TYPE_ID = 0xB366ECC3u;
    XQBASECLASS_TYPE_OPERATIONS(FUNCTION_CALLBACK, CALLBACK);
    using COMPLETION = void (*)(XQFIELDLIST* reply, uint32_t result, void* user);
    using FOUR = uint32_t (*)(void* a, void* b, void* c, void* d, void* user);
    using THREE = uint32_t (*)(void* a, void* b, void* c, void* user);

    explicit FUNCTION_CALLBACK(XQONLINE_SERVICE_MANAGER* manager = nullptr) : CALLBACK(manager) {}
    uint32_t* ResultCallback(uint32_t* result, uint32_t service, XQFIELDLIST* reply) override;
    uint32_t* CallFour(uint32_t* result, void* a, void* b, void* c, void* d);
    uint32_t* CallThree(uint32_t* result, void* a, void* b, void* c);

    COMPLETION Completion = nullptr;
    void* CompletionUser = nullptr;
    FOUR Four = nullptr;
    void* FourUser = nullptr;
    THREE Three = nullptr;
    void* ThreeUser = nullptr;
};

// Submits a request through the active manager with a completion function: the four optional
// pointers are stored in the holder's call slots (functions and their user words).
uint32_t* XQOnlineRequest_Submit(XQONLINE_SERVICE_REQUEST* request, uint32_t* result,
                                 XQONLINE_SERVICE_REQUEST::FUNCTION_CALLBACK* holder,
                                 XQONLINE_SERVICE_REQUEST::FUNCTION_CALLBACK::COMPLETION completion, void* user);
