#pragma once
// The report senders' way to the online services. Three plug-ins bind the engine's senders to
// service requests: the debug-message and report-message plug-ins turn each finished gzip member
// of their sender into one request at once; the telemetry plug-in is the event buffer's bundle
// sink and hands each bundle to XQONLINE_EVENT_SEND_QUEUE, a thread that posts the queued bundles
// one at a time, pauses before each as long as the rate limiter's throttle says, keeps a bundle
// whose request failed at the head of the queue for the next attempt and reports every outcome to
// the limiter.

#include <atomic>
#include <cstdint>

#include "engine/base/diagnostics/message_manager.h"
#include "engine/base/reportmessage/report_message.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/thread.h"
#include "engine/base/threads/thread_event.h"
#include "engine/gamebase/online/event/online_event_buffer.h"
#include "engine/gamebase/online/service_request.h"

class XQONLINE_SERVICE_MANAGER;
class XQONLINE_EVENT_RATE_LIMITER;
class XQSTRING;
class XQSYSTEM;

// AddRequest and the telemetry plug-in when a bundle cannot be queued.
inline constexpr uint32_t XQSENDQUEUE_NOT_QUEUED = 0x8F763374u;
inline constexpr uint32_t XQSENDQUEUE_UNKNOWN_SYSTEM_ERROR_CODE = 0x079D6CDCu;
inline constexpr uint32_t XQSENDQUEUE_HTTP_CONNECTION_TIMEOUT = 0x4ECD1E13u;
// Body keys of the uploads.
inline constexpr uint32_t XQSENDQUEUE_VERSION = 0x80592DD9u;
inline constexpr uint32_t XQSENDQUEUE_EXTRA_DATA_SIZE = 0x53D25BE9u;
inline constexpr uint32_t XQSENDQUEUE_START_DATE = 0x5F796883u;
inline constexpr uint32_t XQSENDQUEUE_END_DATE = 0x83AE0876u;
inline constexpr uint32_t XQSENDQUEUE_CLOCK_DELTA = 0x1A737021u;
inline constexpr uint32_t XQSENDQUEUE_FIRST_LOGIN_DATE = 0xCEFB4235u;

class XQONLINE_EVENT_SEND_QUEUE : public XQTHREAD {
public:
    static constexpr uint32_t TYPE_ID = 0x3FCB6407u;
    XQBASECLASS_TYPE_OPERATIONS(XQONLINE_EVENT_SEND_QUEUE, XQTHREAD);

    class QUEUE_ENTRY {
    public:
        QUEUE_ENTRY(XQONLINE_EVENT_SEND_QUEUE* queue, uint32_t service, char* data, uint64_t length, uint64_t bundle);
        // Frees the data (the caller unlinks the entry first).
        ~QUEUE_ENTRY();
        QUEUE_ENTRY(const QUEUE_ENTRY&) = delete;
        QUEUE_ENTRY& operator=(const QUEUE_ENTRY&) = delete;
        // Creates and starts the entry's request; the request-done event is set in every case.
        uint32_t* StartRequest(uint32_t* result);

        char* data;
        uint64_t length;
        uint32_t service;
        uint64_t bundle;
        QUEUE_ENTRY* previous = this;
        QUEUE_ENTRY* next = this;
        XQONLINE_EVENT_SEND_QUEUE* queue;
    };

    // The callback of one posting of an entry.
    class QUEUE_ENTRY_CALLBACKS : public XQONLINE_SERVICE_REQUEST::CALLBACK {
    public:
        static constexpr uint32_t TYPE_ID = 0x3912B15Bu;
        XQBASECLASS_TYPE_OPERATIONS(QUEUE_ENTRY_CALLBACKS, XQONLINE_SERVICE_REQUEST::CALLBACK);
        QUEUE_ENTRY_CALLBACKS(XQONLINE_EVENT_SEND_QUEUE* queue, QUEUE_ENTRY* entry);
        uint32_t* ResultCallback(uint32_t* result, uint32_t service, XQFIELDLIST* reply) override;
        uint32_t* SendCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST* request, void* destination, uint64_t size,
                               uint64_t* written) override;
        uint32_t* ReceiveCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST* request, const void* data,
                                  uint64_t size) override;

        const char* position;
        uint64_t remaining;
        XQONLINE_EVENT_SEND_QUEUE* queue;
        QUEUE_ENTRY* entry;
    };

    // Starts the thread "XQONLINE_EVENT". Entries live on `heap` (the telemetry heap); upload copies
    // on the manager's heap. A null limiter means the process's online limiter.
    XQONLINE_EVENT_SEND_QUEUE(XQHEAPINTERFACE* heap, XQONLINE_SERVICE_MANAGER* manager, XQSYSTEM* system,
                              XQONLINE_EVENT_RATE_LIMITER* limiter = nullptr);
    // Stops the thread (a request in flight is aborted and waited for) and frees the entries left.
    ~XQONLINE_EVENT_SEND_QUEUE() override;

    uint32_t Run(int32_t runArgument, void* data) override;
    // Queues a copy of one upload: "SUCCESS" or XQSENDQUEUE_NOT_QUEUED.
    uint32_t* AddRequest(uint32_t* result, uint32_t service, const void* bytes, uint64_t length);
    // "XQONLINE_EVENT_SEND_QUEUE::Format: Q:<outstanding> S:<paused>/<pause>\n".
    void Format(XQSTRING* builder);
    // Waits at most `seconds` until every queued entry has been posted; true when none is left.
    bool WaitUntilEmpty(float seconds);

    // From now on no throttle pause is kept (the program is ending); a running pause ends.
    void SetUrgent() { urgent_.store(1); }

    int32_t GetOutstanding() const { return outstanding_.load(); }
    uint64_t GetBundlesQueued() const { return bundleCounter_.load(); }
    XQONLINE_EVENT_RATE_LIMITER* GetLimiter() const;

private:
    friend class QUEUE_ENTRY;
    friend class QUEUE_ENTRY_CALLBACKS;
    void OnRequestCompleted(QUEUE_ENTRY* entry, uint32_t result);
    void Pause(float seconds);

    XQHEAPINTERFACE* heap_;
    QUEUE_ENTRY head_;
    QUEUE_ENTRY* current_ = nullptr;
    XQTHREADEVENT wake_;
    XQTHREADEVENT requestDone_;
    std::atomic<int32_t> outstanding_{0};
    std::atomic<uint64_t> pauseStart_{0};
    std::atomic<float> pause_{0.0f};
    XQCRITICAL_SECTION lock_;
    std::atomic<uint64_t> bundleCounter_{0};
    XQONLINE_SERVICE_MANAGER* manager_;
    XQSYSTEM* system_;
    XQONLINE_EVENT_RATE_LIMITER* limiter_;
    std::atomic<int32_t> stop_{0};
    std::atomic<int32_t> urgent_{0};
};

// The telemetry plug-in: the event buffer's sink that queues bundles for the telemetry service.
class XQONLINE_TELEMETRY_REPORT_SENDER : public XQONLINE_EVENT_BUFFER::BUNDLE_SINK {
public:
    static constexpr uint32_t TYPE_ID = 0xCF103F68u;
    XQBASECLASS_TYPE_OPERATIONS(XQONLINE_TELEMETRY_REPORT_SENDER, XQONLINE_EVENT_BUFFER::BUNDLE_SINK);
    XQONLINE_TELEMETRY_REPORT_SENDER(XQONLINE_EVENT_BUFFER* buffer, XQONLINE_SERVICE_MANAGER* manager, XQSYSTEM* system,
                                     uint32_t service, XQONLINE_EVENT_RATE_LIMITER* limiter = nullptr);
    ~XQONLINE_TELEMETRY_REPORT_SENDER() override;
    void SendBundle(uint32_t* result, const void* bytes, uint64_t length) override;
    void AppendStatus(XQSTRING* builder) override;
    XQONLINE_EVENT_SEND_QUEUE* GetQueue() const { return queue_; }

private:
    uint32_t service_;
    XQONLINE_EVENT_SEND_QUEUE* queue_ = nullptr;
};

// The debug-message plug-in: each finished log member becomes one request to its service.
class XQONLINE_DEBUG_MESSAGE_REPORT_SENDER : public XQDEBUGMESSAGE_BLOCK_SINK {
public:
    static constexpr uint32_t TYPE_ID = 0x7C086B5Bu;
    XQBASECLASS_TYPE_OPERATIONS(XQONLINE_DEBUG_MESSAGE_REPORT_SENDER, XQDEBUGMESSAGE_BLOCK_SINK);
    XQONLINE_DEBUG_MESSAGE_REPORT_SENDER(XQONLINE_SERVICE_MANAGER* manager, XQSYSTEM* system, uint32_t service);
    ~XQONLINE_DEBUG_MESSAGE_REPORT_SENDER() override { Unlink(); }
    void SendBlock(uint32_t* result, const void* data, uint64_t size) override;

private:
    XQONLINE_SERVICE_MANAGER* manager_;
    XQSYSTEM* system_;
    uint32_t service_;
    int64_t previousUpload_;
};

// The report-message plug-in: each finished report member becomes one request to its service.
class XQONLINE_REPORT_MESSAGE_REPORT_SENDER : public XQREPORTMESSAGE_GLOBAL::HANDLER {
public:
    static constexpr uint32_t TYPE_ID = 0x01826331u;
    XQBASECLASS_TYPE_OPERATIONS(XQONLINE_REPORT_MESSAGE_REPORT_SENDER, XQREPORTMESSAGE_GLOBAL::HANDLER);
    XQONLINE_REPORT_MESSAGE_REPORT_SENDER(XQONLINE_SERVICE_MANAGER* manager, XQSYSTEM* system, uint32_t service);
    ~XQONLINE_REPORT_MESSAGE_REPORT_SENDER() override { Unlink(); }
    void OnReport(uint32_t* result, const void* data, uint64_t size) override;

private:
    XQONLINE_SERVICE_MANAGER* manager_;
    XQSYSTEM* system_;
    uint32_t service_;
    int64_t previousUpload_;
};

// Posts one upload as one request to `service`: the body carries VERSION (when `withVersion`),
// EXTRA_DATA_SIZE, START_DATE (`*previousUpload`, then set to now) and END_DATE; the bytes follow
// as extra data. The answer of Start, or the failure before it.
uint32_t* XQOnlineReportSender_Upload(uint32_t* result, XQONLINE_SERVICE_MANAGER* manager, XQSYSTEM* system,
                                      uint32_t service, bool withVersion, int64_t* previousUpload, const void* bytes,
                                      uint64_t length);

// The exit hook of the telemetry plug-in (`user`): the bundle in progress is closed and handed to
// the queue, which then gets the rest of the time to post what it holds. True when nothing is
// left unsent.
bool XQOnlineTelemetry_FlushAtExit(void* user, float seconds);
// Seconds the process's telemetry gets at exit.
inline constexpr float XQONLINE_TELEMETRY_EXIT_SECONDS = 3.0f;

// Binds the process's three report senders to a service manager: creates the plug-ins (once) and
// registers them with the message manager, the report-message sender and the telemetry event
// buffer, sets up the telemetry rate limiters and registers the telemetry flush as an exit hook. The manager global
// calls it at creation.
void XQOnlineReportSenders_Bind(XQONLINE_SERVICE_MANAGER* manager);
// The process's telemetry plug-in, once bound; null before.
XQONLINE_TELEMETRY_REPORT_SENDER* XQOnlineReportSenders_GetTelemetry();
