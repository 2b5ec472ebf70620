#include "engine/gamebase/online/event/online_event_buffer.h"

#include <new>

#include "engine/base/diagnostics/log.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/system.h"

namespace {

using SINKS = XQINTRUSIVE_LIST<XQONLINE_EVENT_BUFFER::BUNDLE_SINK, &XQONLINE_EVENT_BUFFER::BUNDLE_SINK::previous,
                               &XQONLINE_EVENT_BUFFER::BUNDLE_SINK::next>;

constexpr uint32_t kFileTag = XQHash_Const8("xqonline_event_buffer");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint64_t kTelemetryHeapSize = 0x800000;
constexpr const char* kThreadName = "XQONLINE_EVENT_BUFFER::XQONLINE_EVENT_BUFFER";

XQFEATURECODE_INSTANCE s_idleFlushSeconds(XQTELEMETRY_IDLE_FLUSH_SECONDS, 30.0f);
XQFEATURECODE_INSTANCE s_bundleMessageCap(XQTELEMETRY_BUNDLE_MESSAGE_CAP, static_cast<uint64_t>(300));

XQCRITICAL_SECTION* CreationLock() {
    static XQCRITICAL_SECTION* lock = [] {
        static XQCRITICAL_SECTION section;
        return XQCriticalSection_Init(&section, 1);
    }();
    return lock;
}

}  // namespace

XQHEAPINTERFACE* XQTelemetryMessage_Preinit_GetHeap() {
    static std::atomic<XQHEAP*> s_heap{nullptr};
    if (XQHEAP* heap = s_heap.load(std::memory_order_acquire)) return heap;
    XQCRITICAL_SECTION_SCOPE scope(CreationLock());
    if (XQHEAP* heap = s_heap.load(std::memory_order_acquire)) return heap;
    XQHEAPINTERFACE* global = get_global_heap();
    if (global == nullptr) return nullptr;
    void* object = XQHeap_Allocate(global, sizeof(XQHEAP), 16, 0, kFileTag, __LINE__, 0);
    void* block = XQHeap_Allocate(global, kTelemetryHeapSize, 16, 0, kFileTag, __LINE__, 0);
    if (object == nullptr || block == nullptr) {
        XQHeap_Free(object);
        XQHeap_Free(block);
        return nullptr;
    }
    auto* heap = new (object) XQHEAP(0, global, "XQTelemetryMessage_Preinit_GetHeap");
    if (heap->_AddRegion(block, kTelemetryHeapSize, kFileTag, __LINE__, 0, nullptr) == 0) {
        heap->~XQHEAP();
        XQHeap_Free(object);
        XQHeap_Free(block);
        return nullptr;
    }
    s_heap.store(heap, std::memory_order_release);
    return heap;
}

// ---------------------------------------------------------------------------------------------
// Sinks

XQONLINE_EVENT_BUFFER::BUNDLE_SINK::~BUNDLE_SINK() { Unlink(); }

void XQONLINE_EVENT_BUFFER::BUNDLE_SINK::Unlink() {
    XQONLINE_EVENT_BUFFER* owner = buffer;
    if (owner != nullptr) XQCriticalSection_Enter(&owner->sinkLock_);
    SINKS::Unlink(this);
    buffer = nullptr;
    if (owner != nullptr) XQCriticalSection_Leave(&owner->sinkLock_);
}

// ---------------------------------------------------------------------------------------------
// Buffer

XQONLINE_EVENT_BUFFER* XQONLINE_EVENT_BUFFER::Get() {
    static std::atomic<XQONLINE_EVENT_BUFFER*> s_buffer{nullptr};
    if (XQONLINE_EVENT_BUFFER* buffer = s_buffer.load(std::memory_order_acquire)) return buffer;
    XQCRITICAL_SECTION_SCOPE scope(CreationLock());
    if (XQONLINE_EVENT_BUFFER* buffer = s_buffer.load(std::memory_order_acquire)) return buffer;
    XQHEAPINTERFACE* heap = XQTelemetryMessage_Preinit_GetHeap();
    if (heap == nullptr) return nullptr;
    void* memory = XQHeap_Allocate(heap, sizeof(XQONLINE_EVENT_BUFFER), 16, 0, kFileTag, __LINE__, 0);
    if (memory == nullptr) return nullptr;
    auto* buffer = new (memory) XQONLINE_EVENT_BUFFER(heap, XQSystem(), XQTELEMETRY_BUNDLE_BYTE_CAP);
    s_buffer.store(buffer, std::memory_order_release);
    return buffer;
}

XQONLINE_EVENT_BUFFER* XQOnlineEventBuffer_Get() { return XQONLINE_EVENT_BUFFER::Get(); }

XQONLINE_EVENT_BUFFER::XQONLINE_EVENT_BUFFER(XQHEAPINTERFACE* heap, XQSYSTEM* system, uint64_t byteCap)
    : heap_(heap), system_(system), queue_(heap), batch_(heap), byteCap_(byteCap) {
    XQCriticalSection_Init(&sinkLock_, 1);
    XQEvent_Create(&thread_.wake, 1);
    XQEvent_Create(&flushed_, 1);
    thread_.buffer = this;
    thread_.Name = kThreadName;
    batch_.Open();
    thread_.Create(kThreadName, 0, nullptr, 0, 0x10000, 0, 1);
}

XQONLINE_EVENT_BUFFER::~XQONLINE_EVENT_BUFFER() {
    thread_.stop.store(1);
    XQEvent_Set(&thread_.wake, 0);
    thread_.Close();
    queue_.Clear();
    while (sinks_.next != &sinks_) sinks_.next->Unlink();
    XQEvent_Destroy(&thread_.wake);
    XQEvent_Destroy(&flushed_);
    XQCriticalSection_Destroy(&sinkLock_);
}

uint32_t* XQONLINE_EVENT_BUFFER::AddUncompressedMessage(uint32_t* result, char* text, uint64_t length) {
    LogMessage(text, length);
    *result = queue_.Push(text, length);
    // The thread drains the queue until it is empty before it waits again, so only the message
    // that finds the queue empty has to wake it.
    if (*result == kSuccess && queue_.GetPending() <= 1) XQEvent_Set(&thread_.wake, 0);
    return result;
}

uint32_t* XQONLINE_EVENT_BUFFER::AddMessageCopy(uint32_t* result, const char* text, uint64_t length) {
    LogMessage(text, length);
    *result = queue_.PushCopy(text, length);
    if (*result == kSuccess && queue_.GetPending() <= 1) XQEvent_Set(&thread_.wake, 0);
    return result;
}

void XQONLINE_EVENT_BUFFER::LogMessage(const char* text, uint64_t length) {
    if (length > 1 && text != nullptr && XQLog_IsEnabled() != 0) {
        XQSTRING line;
        XQLog_BeginLine(&line, "XQTELEMETRY", "xqonline_event_buffer", "XQONLINE_EVENT_BUFFER::AddUncompressedMessage",
                        __LINE__);
        if (line.GetSize() != 0) {
            line.Append8("Added New Message: ", -1);
            line.Append8(text, static_cast<int32_t>(length > 0x7FFFFFFF ? 0x7FFFFFFF : length));
            line.Append8("\n", 1);
            XQLog_EndLine(&line);
        }
    }
}

uint32_t* XQONLINE_EVENT_BUFFER::AddBundleSink(uint32_t* result, BUNDLE_SINK* sink) {
    *result = kSuccess;
    if (sink == nullptr || sink == &sinks_) return result;
    sink->Unlink();
    XQCRITICAL_SECTION_SCOPE scope(&sinkLock_);
    sink->buffer = this;
    SINKS::PushBack(&sinks_, sink);
    return result;
}

bool XQONLINE_EVENT_BUFFER::Drain(uint64_t messageCap) {
    for (;;) {
        XQLINE_QUEUE::NODE* message = queue_.TakeOldest();
        if (message == nullptr) return false;
        bool failed = false;
        if (batch_.IsOpen()) {
            uint64_t consumed = 0;
            failed = batch_.Write(message->text, message->length, &consumed) != kSuccess;
            bundleInputBytes_ += consumed;
        } else {
            // The stream could not be opened last time: this message is dropped and the stream
            // opened again on an empty bundle.
            batch_.ClearOutput();
            batch_.Open();
            bundleInputBytes_ = 0;
            gzipRestarts_.fetch_add(1);
            queue_.CountDropped();
            failed = true;
        }
        XQLINE_QUEUE::Release(message);
        ++bundleMessages_;
        if (failed || batch_.GetOutputSize() >= byteCap_ || bundleMessages_ >= messageCap) return true;
    }
}

void XQONLINE_EVENT_BUFFER::SendCurrentBundle() {
    if (batch_.GetOutputSize() > largestBundle_.load()) largestBundle_.store(batch_.GetOutputSize());
    bundleMessages_ = 0;
    if (bundleInputBytes_ == 0) return;
    char* block = nullptr;
    uint64_t size = 0;
    batch_.Finish(&block, &size);
    bundleInputBytes_ = 0;
    if (block != nullptr && size != 0) {
        for (;;) {
            uint32_t last = kSuccess;
            {
                XQCRITICAL_SECTION_SCOPE scope(&sinkLock_);
                for (BUNDLE_SINK* sink = sinks_.next; sink != &sinks_;) {
                    BUNDLE_SINK* following = sink->next;
                    last = kSuccess;
                    sink->SendBundle(&last, block, size);
                    sink = following;
                }
            }
            if (last == kSuccess) break;
            // The last sink refused: offer the bundle again after a pause, not in a busy loop. A
            // stopping buffer makes one last offer and gives up.
            if (thread_.stop.load() != 0) break;
            bundleRetries_.fetch_add(1);
            const uint32_t pause = retryPauseMicroseconds_.load();
            for (uint32_t waited = 0; waited < pause && thread_.stop.load() == 0; waited += 10000)
                XQThread_SleepMicroseconds(pause - waited < 10000 ? pause - waited : 10000);
        }
        bundlesSent_.fetch_add(1);
    }
    XQHeap_Free(block);
}

uint32_t XQONLINE_EVENT_BUFFER::COMPRESS_AND_SEND_THREAD::Run(int32_t, void*) {
    XQONLINE_EVENT_BUFFER* owner = buffer;
    XQFEATURECODES* codes = XQFEATURECODES::GetInstance();
    while (stop.load() == 0) {
        const float seconds = codes != nullptr ? codes->GetF32(XQTELEMETRY_IDLE_FLUSH_SECONDS, 30.0f) : 30.0f;
        // Without a wait the thread polls (a millisecond apart) and closes the bundle every pass;
        // at 2^32 microseconds or more it waits for the next message and never flushes by time.
        const double micro = static_cast<double>(seconds) * 1e6;
        const uint32_t timeout = seconds <= 0.0f         ? 1000u
                                 : micro >= 4294967296.0 ? XQEVENT_WAIT_FOREVER
                                                         : static_cast<uint32_t>(micro);
        if (owner->queue_.IsEmpty() && owner->flushRequest_.load() == 0) {
            if (XQEvent_Wait(&wake, timeout) == 0 || seconds <= 0.0f) sendNow.store(1);
        }
        const uint64_t messageCap = codes != nullptr ? codes->GetU64(XQTELEMETRY_BUNDLE_MESSAGE_CAP, 300) : 300;
        // Taken before the drain: everything queued before a flush request is compressed below.
        const int32_t requested = owner->flushRequest_.exchange(0);
        for (;;) {
            if (sendNow.exchange(0) != 0) owner->SendCurrentBundle();
            if (owner->Drain(messageCap == 0 ? 1 : messageCap)) {
                sendNow.store(1);
                continue;
            }
            break;
        }
        if (requested != 0) {
            owner->SendCurrentBundle();
            XQEvent_Set(&owner->flushed_, 0);
        }
    }
    // Hand on what was queued before the stop.
    while (owner->Drain(0xFFFFFFFFu)) owner->SendCurrentBundle();
    owner->SendCurrentBundle();
    XQEvent_Set(&owner->flushed_, 0);
    return 0;
}

bool XQONLINE_EVENT_BUFFER::Flush(float seconds) {
    if (!thread_.HasThread() || XQThread_GetCurrent() == &thread_ || thread_.stop.load() != 0) return false;
    const int64_t start = XQTime_GetTicks();
    XQEvent_Reset(&flushed_);
    flushRequest_.store(1);
    XQEvent_Set(&thread_.wake, 0);
    for (;;) {
        const double left =
            static_cast<double>(seconds) - static_cast<double>(XQTime_GetTicks() - start) * XQTime_GetSecondsPerTick();
        if (left <= 0.0) return false;
        const double micro = left * 1e6;
        if (XQEvent_Wait(&flushed_, micro >= 4.0e9 ? 4000000000u : static_cast<uint32_t>(micro) + 1000u) != 0) {
            if (flushRequest_.load() == 0) return true;
        }
    }
}
