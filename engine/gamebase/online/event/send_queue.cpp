#include "engine/gamebase/online/event/send_queue.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/diagnostics/log.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/exit_hooks.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/event/online_event.h"
#include "engine/gamebase/online/event/rate_limiter.h"
#include "engine/gamebase/online/service_manager.h"

namespace {

using ENTRIES =
    XQINTRUSIVE_LIST<XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY, &XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY::previous,
                     &XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY::next>;

constexpr uint32_t kFileTag = XQHash_Const8("xqonline_event_send_queue");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");
constexpr uint32_t kStarted = 0x572F2D60u;
constexpr uint32_t kResultKey = 0xE3920695u;
constexpr const char* kThreadName = "XQONLINE_EVENT";

void Log(const char* channel, const char* function, const char* text) {
    if (XQLog_IsEnabled() == 0) return;
    XQSTRING line;
    XQLog_BeginLine(&line, channel, "xqonline_event_send_queue", function, __LINE__);
    if (line.GetSize() == 0) return;
    line.Append8(text, -1);
    XQLog_EndLine(&line);
}

XQDATE Now(XQSYSTEM* system) {
    XQDATE now = 0;
    (system != nullptr ? system : XQSystem())->GetCurrentTime(&now);
    return now;
}

// A copy of the bytes on the heap (zeros for a null source); null when memory runs out.
char* CopyUpload(XQHEAPINTERFACE* heap, const void* bytes, uint64_t length) {
    auto* copy = static_cast<char*>(XQHeap_Allocate(heap, length == 0 ? 1 : length, 16, 0, kFileTag, __LINE__, 0));
    if (copy == nullptr) return nullptr;
    if (bytes != nullptr)
        std::memcpy(copy, bytes, length);
    else
        std::memset(copy, 0, length);
    return copy;
}

// Supplies the bytes of an upload as the request's extra data.
uint32_t* Supply(uint32_t* result, const char** position, uint64_t* remaining, void* destination, uint64_t size,
                 uint64_t* written) {
    if (*remaining == 0) {
        *result = kOutOfMemory;
        return result;
    }
    const uint64_t count = size < *remaining ? size : *remaining;
    if (destination != nullptr) {
        if (*position != nullptr)
            std::memcpy(destination, *position, count);
        else
            std::memset(destination, 0, count);
    }
    if (*position != nullptr) *position += count;
    *remaining -= count;
    if (written != nullptr) *written = count;
    *result = kSuccess;
    return result;
}

// The callback of one upload of the debug-message and report-message plug-ins; it owns the copy.
class UPLOAD_CALLBACK final : public XQONLINE_SERVICE_REQUEST::CALLBACK {
public:
    UPLOAD_CALLBACK(XQONLINE_SERVICE_MANAGER* manager, char* copy, uint64_t length)
        : CALLBACK(manager), copy_(copy), position_(copy), remaining_(length) {}
    ~UPLOAD_CALLBACK() override { XQHeap_Free(copy_); }
    uint32_t* ResultCallback(uint32_t* result, uint32_t, XQFIELDLIST*) override {
        XQHeap_Free(copy_);
        copy_ = nullptr;
        *result = XQREQUEST_DELETE_CALLBACK;
        return result;
    }
    uint32_t* SendCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST*, void* destination, uint64_t size,
                           uint64_t* written) override {
        return Supply(result, &position_, &remaining_, destination, size, written);
    }

private:
    char* copy_;
    const char* position_;
    uint64_t remaining_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Entries

XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY::QUEUE_ENTRY(XQONLINE_EVENT_SEND_QUEUE* queue, uint32_t service, char* data,
                                                    uint64_t length, uint64_t bundle)
    : data(data), length(length), service(service), bundle(bundle), queue(queue) {}

XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY::~QUEUE_ENTRY() { XQHeap_Free(data); }

uint32_t* XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY::StartRequest(uint32_t* result) {
    XQONLINE_SERVICE_MANAGER* manager = queue->manager_;
    void* memory = manager != nullptr ? XQHeap_Allocate(manager->GetHeap(), sizeof(QUEUE_ENTRY_CALLBACKS), 16, 0,
                                                        kFileTag, __LINE__, 0)
                                      : nullptr;
    if (memory == nullptr) {
        XQEvent_Set(&queue->requestDone_, 0);
        *result = XQSENDQUEUE_NOT_QUEUED;
        return result;
    }
    auto* callbacks = new (memory) QUEUE_ENTRY_CALLBACKS(queue, this);
    XQONLINE_SERVICE_REQUEST* request = nullptr;
    manager->CreateServiceRequest(result, &request, service);
    if (*result != kSuccess || request == nullptr) {
        if (*result == kSuccess) *result = XQSENDQUEUE_NOT_QUEUED;
        callbacks->~QUEUE_ENTRY_CALLBACKS();
        XQHeap_Free(callbacks);
        // The failure counts like a failed request: the bundle stays and the throttle engages.
        queue->OnRequestCompleted(this, *result);
        return result;
    }
    uint32_t set = 0;
    request->Fields.SetU64(&set, XQSENDQUEUE_EXTRA_DATA_SIZE, length);
    if (XQDATE* firstOnline = XQOnlineEvent_GetFirstOnlineDate()) {
        request->Fields.SetS64(&set, XQSENDQUEUE_CLOCK_DELTA, XQOnlineEvent_GetClockDelta());
        // The security session's thread writes the cell.
        const XQDATE date = std::atomic_ref<XQDATE>(*firstOnline).load(std::memory_order_relaxed);
        request->Fields.SetS64(&set, XQSENDQUEUE_FIRST_LOGIN_DATE, date);
    }
    // The entry may be gone once the request has started (its completion frees it).
    const unsigned long long number = bundle;
    char text[128];
    std::snprintf(text, sizeof text, "XQTELEMETRY Attempting to start request for Bundle %llu\n", number);
    Log("XQONLINE", "XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY::StartRequest", text);
    request->Start(result, callbacks);
    if (*result != kStarted && *result != kSuccess) {
        std::snprintf(text, sizeof text, "XQTELEMETRY Bundle %llu failed to Start (%08X)\n", number, *result);
        Log("XQONLINE", "XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY::StartRequest", text);
    }
    return result;
}

XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY_CALLBACKS::QUEUE_ENTRY_CALLBACKS(XQONLINE_EVENT_SEND_QUEUE* queue,
                                                                        QUEUE_ENTRY* entry)
    : CALLBACK(queue->manager_), position(entry->data), remaining(entry->length), queue(queue), entry(entry) {}

uint32_t* XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY_CALLBACKS::ResultCallback(uint32_t* result, uint32_t,
                                                                           XQFIELDLIST* reply) {
    uint32_t outcome = 0;
    if (reply != nullptr) reply->GetStringCrc(&outcome, kResultKey);
    if (outcome == 0) outcome = RequestResult != 0 ? RequestResult : XQREQUEST_NO_RESULT;
    if (outcome == XQSENDQUEUE_UNKNOWN_SYSTEM_ERROR_CODE &&
        (ExtendedError == 0x80431068u || ExtendedError == 0x800C000Bu)) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "XQTELEMETRY Got UNKNOWN_SYSTEM_ERROR_CODE + %08X back, converting to HTTP_CONNECTION_TIMEOUT",
                      ExtendedError);
        Log("XQONLINE", "XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY_CALLBACKS::ResultCallback", text);
        outcome = XQSENDQUEUE_HTTP_CONNECTION_TIMEOUT;
    }
    queue->OnRequestCompleted(entry, outcome);
    *result = XQREQUEST_DELETE_CALLBACK;
    return result;
}

uint32_t* XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY_CALLBACKS::SendCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST*,
                                                                         void* destination, uint64_t size,
                                                                         uint64_t* written) {
    return Supply(result, &position, &remaining, destination, size, written);
}

uint32_t* XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY_CALLBACKS::ReceiveCallback(uint32_t* result, XQONLINE_SERVICE_REQUEST*,
                                                                            const void*, uint64_t size) {
    char text[96];
    std::snprintf(text, sizeof text, "Got an extra %llu bytes back from the server - discarding\n",
                  static_cast<unsigned long long>(size));
    Log("XQLIBRARY", "XQONLINE_EVENT_SEND_QUEUE::QUEUE_ENTRY_CALLBACKS::ReceiveCallback", text);
    *result = kSuccess;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Queue

XQONLINE_EVENT_SEND_QUEUE::XQONLINE_EVENT_SEND_QUEUE(XQHEAPINTERFACE* heap, XQONLINE_SERVICE_MANAGER* manager,
                                                     XQSYSTEM* system, XQONLINE_EVENT_RATE_LIMITER* limiter)
    : heap_(heap), head_(this, 0, nullptr, 0, 0), manager_(manager), system_(system), limiter_(limiter) {
    XQCriticalSection_Init(&lock_, 1);
    XQEvent_Create(&wake_, 1);
    XQEvent_Create(&requestDone_, 1);
    Name = kThreadName;
    Create(kThreadName, 0, nullptr, 0, 0x10000, 0, 1);
}

XQONLINE_EVENT_SEND_QUEUE::~XQONLINE_EVENT_SEND_QUEUE() {
    // A request in flight ends by itself (the HTTP client bounds it) and is waited for: its
    // completion still reaches this queue.
    stop_.store(1);
    XQEvent_Set(&wake_, 0);
    Close();
    while (head_.next != &head_) {
        QUEUE_ENTRY* entry = head_.next;
        ENTRIES::Unlink(entry);
        entry->~QUEUE_ENTRY();
        XQHeap_Free(entry);
    }
    XQEvent_Destroy(&wake_);
    XQEvent_Destroy(&requestDone_);
    XQCriticalSection_Destroy(&lock_);
}

XQONLINE_EVENT_RATE_LIMITER* XQONLINE_EVENT_SEND_QUEUE::GetLimiter() const {
    return limiter_ != nullptr ? limiter_ : XQOnlineEventRateLimiter_Get();
}

uint32_t* XQONLINE_EVENT_SEND_QUEUE::AddRequest(uint32_t* result, uint32_t service, const void* bytes,
                                                uint64_t length) {
    *result = XQSENDQUEUE_NOT_QUEUED;
    if (manager_ == nullptr || stop_.load() != 0) return result;
    char* copy = CopyUpload(manager_->GetHeap(), bytes, length);
    if (copy == nullptr) return result;
    const uint64_t bundle = bundleCounter_.load();
    void* memory = XQHeap_Allocate(heap_, sizeof(QUEUE_ENTRY), 16, 0, kFileTag, __LINE__, 0);
    if (memory == nullptr) {
        XQHeap_Free(copy);
        return result;
    }
    auto* entry = new (memory) QUEUE_ENTRY(this, service, copy, length, bundle);
    char text[96];
    std::snprintf(text, sizeof text, "XQTELEMETRY Bundle %llu allocated\n", static_cast<unsigned long long>(bundle));
    Log("XQONLINE", "XQONLINE_EVENT_SEND_QUEUE::AddRequest", text);
    bundleCounter_.fetch_add(1);
    {
        XQCRITICAL_SECTION_SCOPE scope(&lock_);
        ENTRIES::PushBack(&head_, entry);
    }
    outstanding_.fetch_add(1);
    if (XQONLINE_EVENT_RATE_LIMITER* limiter = GetLimiter()) limiter->HandleBufferSend();
    XQEvent_Set(&wake_, 0);
    *result = kSuccess;
    return result;
}

void XQONLINE_EVENT_SEND_QUEUE::Pause(float seconds) {
    if (!(seconds > 0.0f) || urgent_.load() != 0) return;
    if (seconds > 86400.0f) seconds = 86400.0f;
    pauseStart_.store(static_cast<uint64_t>(XQTime_GetTicks()));
    pause_.store(seconds);
    // In slices, so that a stopping queue does not sleep out a throttle of a minute or more.
    const uint64_t total = static_cast<uint64_t>(static_cast<double>(seconds) * 1e6);
    for (uint64_t slept = 0; slept < total && stop_.load() == 0 && urgent_.load() == 0; slept += 10000)
        XQThread_SleepMicroseconds(total - slept < 10000 ? total - slept : 10000);
    pause_.store(0.0f);
    pauseStart_.store(0);
}

uint32_t XQONLINE_EVENT_SEND_QUEUE::Run(int32_t, void*) {
    while (stop_.load() == 0) {
        QUEUE_ENTRY* entry = nullptr;
        {
            XQCRITICAL_SECTION_SCOPE scope(&lock_);
            if (head_.next != &head_) entry = head_.next;
        }
        if (entry == nullptr) {
            XQEvent_Wait(&wake_, XQEVENT_WAIT_FOREVER);
            continue;
        }
        XQONLINE_EVENT_RATE_LIMITER* limiter = GetLimiter();
        if (limiter != nullptr) {
            limiter->HandleRequestStarted();
            Pause(limiter->GetThrottle());
        }
        if (stop_.load() != 0) break;
        current_ = entry;
        uint32_t result = 0;
        entry->StartRequest(&result);
        XQEvent_Wait(&requestDone_, XQEVENT_WAIT_FOREVER);
        current_ = nullptr;
    }
    return 0;
}

void XQONLINE_EVENT_SEND_QUEUE::OnRequestCompleted(QUEUE_ENTRY* entry, uint32_t result) {
    if (XQONLINE_EVENT_RATE_LIMITER* limiter = GetLimiter()) limiter->HandleRequestCompleted(result);
    char text[128];
    std::snprintf(text, sizeof text, "XQTELEMETRY Bundle %llu request completed (%08X)\n",
                  static_cast<unsigned long long>(entry->bundle), result);
    Log("XQONLINE", "XQONLINE_EVENT_SEND_QUEUE::OnRequestCompleted", text);
    if (result == kSuccess || result == XQSENDQUEUE_HTTP_CONNECTION_TIMEOUT) {
        {
            XQCRITICAL_SECTION_SCOPE scope(&lock_);
            ENTRIES::Unlink(entry);
        }
        entry->~QUEUE_ENTRY();
        XQHeap_Free(entry);
        outstanding_.fetch_sub(1);
    }
    XQEvent_Set(&requestDone_, 0);
}

void XQONLINE_EVENT_SEND_QUEUE::Format(XQSTRING* builder) {
    if (builder == nullptr) return;
    const float pause = pause_.load();
    const uint64_t start = pauseStart_.load();
    const double ran =
        pause > 0.0f && start != 0
            ? static_cast<double>(static_cast<uint64_t>(XQTime_GetTicks()) - start) * XQTime_GetSecondsPerTick()
            : 0.0;
    char text[160];
    std::snprintf(text, sizeof text, "XQONLINE_EVENT_SEND_QUEUE::Format: Q:%d S:%.2f/%.2f\n", outstanding_.load(), ran,
                  static_cast<double>(pause));
    builder->Append8(text, -1);
}

bool XQONLINE_EVENT_SEND_QUEUE::WaitUntilEmpty(float seconds) {
    const int64_t start = XQTime_GetTicks();
    while (outstanding_.load() > 0) {
        if (static_cast<double>(XQTime_GetTicks() - start) * XQTime_GetSecondsPerTick() >= seconds) return false;
        XQThread_SleepMicroseconds(2000);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Plug-ins

XQONLINE_TELEMETRY_REPORT_SENDER::XQONLINE_TELEMETRY_REPORT_SENDER(XQONLINE_EVENT_BUFFER* buffer,
                                                                   XQONLINE_SERVICE_MANAGER* manager, XQSYSTEM* system,
                                                                   uint32_t service,
                                                                   XQONLINE_EVENT_RATE_LIMITER* limiter)
    : service_(service) {
    XQHEAPINTERFACE* heap = buffer != nullptr ? buffer->GetHeap() : XQTelemetryMessage_Preinit_GetHeap();
    if (heap == nullptr) return;
    void* memory = XQHeap_Allocate(heap, sizeof(XQONLINE_EVENT_SEND_QUEUE), 16, 0, kFileTag, __LINE__, 0);
    if (memory != nullptr) queue_ = new (memory) XQONLINE_EVENT_SEND_QUEUE(heap, manager, system, limiter);
}

XQONLINE_TELEMETRY_REPORT_SENDER::~XQONLINE_TELEMETRY_REPORT_SENDER() {
    Unlink();
    if (queue_ != nullptr) {
        queue_->~XQONLINE_EVENT_SEND_QUEUE();
        XQHeap_Free(queue_);
    }
}

void XQONLINE_TELEMETRY_REPORT_SENDER::SendBundle(uint32_t* result, const void* bytes, uint64_t length) {
    if (queue_ == nullptr) {
        *result = XQSENDQUEUE_NOT_QUEUED;
        return;
    }
    queue_->AddRequest(result, service_, bytes, length);
}

void XQONLINE_TELEMETRY_REPORT_SENDER::AppendStatus(XQSTRING* builder) {
    if (queue_ != nullptr) queue_->Format(builder);
}

uint32_t* XQOnlineReportSender_Upload(uint32_t* result, XQONLINE_SERVICE_MANAGER* manager, XQSYSTEM* system,
                                      uint32_t service, bool withVersion, int64_t* previousUpload, const void* bytes,
                                      uint64_t length) {
    *result = kOutOfMemory;
    if (manager == nullptr) {
        *result = XQREQUEST_NO_SERVICE_MANAGER;
        return result;
    }
    char* copy = CopyUpload(manager->GetHeap(), bytes, length);
    if (copy == nullptr) return result;
    void* memory = XQHeap_Allocate(manager->GetHeap(), sizeof(UPLOAD_CALLBACK), 16, 0, kFileTag, __LINE__, 0);
    if (memory == nullptr) {
        XQHeap_Free(copy);
        return result;
    }
    auto* callback = new (memory) UPLOAD_CALLBACK(manager, copy, length);
    XQONLINE_SERVICE_REQUEST* request = nullptr;
    manager->CreateServiceRequest(result, &request, service);
    if (*result != kSuccess || request == nullptr) {
        callback->~UPLOAD_CALLBACK();  // frees the copy
        XQHeap_Free(callback);
        return result;
    }
    uint32_t set = 0;
    if (withVersion) request->Fields.SetU64(&set, XQSENDQUEUE_VERSION, 1);
    request->Fields.SetU64(&set, XQSENDQUEUE_EXTRA_DATA_SIZE, length);
    const XQDATE start = *previousUpload;
    const XQDATE now = Now(system);
    request->Fields.SetXQDate(&set, XQSENDQUEUE_START_DATE, &start);
    request->Fields.SetXQDate(&set, XQSENDQUEUE_END_DATE, &now);
    *previousUpload = now;
    return request->Start(result, callback);
}

XQONLINE_DEBUG_MESSAGE_REPORT_SENDER::XQONLINE_DEBUG_MESSAGE_REPORT_SENDER(XQONLINE_SERVICE_MANAGER* manager,
                                                                           XQSYSTEM* system, uint32_t service)
    : manager_(manager), system_(system), service_(service), previousUpload_(Now(system)) {}

void XQONLINE_DEBUG_MESSAGE_REPORT_SENDER::SendBlock(uint32_t* result, const void* data, uint64_t size) {
    XQOnlineReportSender_Upload(result, manager_, system_, service_, true, &previousUpload_, data, size);
}

XQONLINE_REPORT_MESSAGE_REPORT_SENDER::XQONLINE_REPORT_MESSAGE_REPORT_SENDER(XQONLINE_SERVICE_MANAGER* manager,
                                                                             XQSYSTEM* system, uint32_t service)
    : manager_(manager), system_(system), service_(service), previousUpload_(Now(system)) {}

void XQONLINE_REPORT_MESSAGE_REPORT_SENDER::OnReport(uint32_t* result, const void* data, uint64_t size) {
    XQOnlineReportSender_Upload(result, manager_, system_, service_, false, &previousUpload_, data, size);
}

bool XQOnlineTelemetry_FlushAtExit(void* user, float seconds) {
    auto* sender = static_cast<XQONLINE_TELEMETRY_REPORT_SENDER*>(user);
    if (sender == nullptr) return true;
    const int64_t start = XQTime_GetTicks();
    XQONLINE_EVENT_SEND_QUEUE* queue = sender->GetQueue();
    if (queue != nullptr) queue->SetUrgent();
    const bool handedOn = sender->buffer == nullptr || sender->buffer->Flush(seconds * 0.5f);
    if (queue == nullptr) return handedOn;
    const double left =
        static_cast<double>(seconds) - static_cast<double>(XQTime_GetTicks() - start) * XQTime_GetSecondsPerTick();
    return queue->WaitUntilEmpty(left > 0.0 ? static_cast<float>(left) : 0.0f) && handedOn;
}

// ---------------------------------------------------------------------------------------------
// Binding

namespace {

std::atomic<XQONLINE_TELEMETRY_REPORT_SENDER*> s_telemetrySender{nullptr};

}  // namespace

XQONLINE_TELEMETRY_REPORT_SENDER* XQOnlineReportSenders_GetTelemetry() { return s_telemetrySender.load(); }

void XQOnlineReportSenders_Bind(XQONLINE_SERVICE_MANAGER* manager) {
    static std::atomic<int32_t> s_bound{0};
    if (manager == nullptr || s_bound.exchange(1) != 0) return;
    XQTelemetryEventRateLimiter_Init();
    XQHEAPINTERFACE* heap = manager->GetHeap();
    XQSYSTEM* system = XQSystem();
    if (XQDEBUGMESSAGE_GLOBAL* messages = XQDEBUGMESSAGE_GLOBAL::Get()) {
        if (void* memory =
                XQHeap_Allocate(heap, sizeof(XQONLINE_DEBUG_MESSAGE_REPORT_SENDER), 16, 0, kFileTag, __LINE__, 0))
            messages->AddBlockSink(
                new (memory) XQONLINE_DEBUG_MESSAGE_REPORT_SENDER(manager, system, XQONLINE_SERVICE_DEBUG_MESSAGES));
    }
    if (XQREPORTMESSAGE_GLOBAL* reports = XQREPORTMESSAGE_GLOBAL::Get()) {
        if (void* memory =
                XQHeap_Allocate(heap, sizeof(XQONLINE_REPORT_MESSAGE_REPORT_SENDER), 16, 0, kFileTag, __LINE__, 0)) {
            uint32_t result = 0;
            reports->AddHandler(&result, new (memory) XQONLINE_REPORT_MESSAGE_REPORT_SENDER(
                                             manager, system, XQONLINE_SERVICE_REPORT_MESSAGES));
        }
    }
    if (XQONLINE_EVENT_BUFFER* buffer = XQOnlineEventBuffer_Get()) {
        if (void* memory = XQHeap_Allocate(buffer->GetHeap(), sizeof(XQONLINE_TELEMETRY_REPORT_SENDER), 16, 0, kFileTag,
                                           __LINE__, 0)) {
            auto* sender =
                new (memory) XQONLINE_TELEMETRY_REPORT_SENDER(buffer, manager, system, XQONLINE_SERVICE_TELEMETRY);
            uint32_t result = 0;
            buffer->AddBundleSink(&result, sender);
            s_telemetrySender.store(sender);
            XQEXIT_HOOKS::Get()->Register("telemetry", XQOnlineTelemetry_FlushAtExit, sender,
                                          XQONLINE_TELEMETRY_EXIT_SECONDS);
        }
    }
}
