#include "engine/base/reportmessage/report_message.h"

#include <new>

#include "engine/base/boot/network.h"
#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/system.h"

namespace {

using HANDLERS = XQINTRUSIVE_LIST<XQREPORTMESSAGE_GLOBAL::HANDLER, &XQREPORTMESSAGE_GLOBAL::HANDLER::previous,
                                  &XQREPORTMESSAGE_GLOBAL::HANDLER::next>;

constexpr uint32_t kFileTag = XQHash_Const8("xqreportmessage_global");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr const char* kThreadName = "XQREPORTMESSAGE_GLOBAL::XQREPORTMESSAGE_GLOBAL";
constexpr const char* kThreadObjectName = "XQREPORTMESSAGE_GLOBAL::COMPRESS_AND_SEND_THREAD::COMPRESS_AND_SEND_THREAD";

double SecondsSince(int64_t ticks) {
    return static_cast<double>(XQTime_GetTicks() - ticks) * XQTime_GetSecondsPerTick();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Handlers

XQREPORTMESSAGE_GLOBAL::HANDLER::~HANDLER() { Unlink(); }

void XQREPORTMESSAGE_GLOBAL::HANDLER::OnReport(uint32_t* result, const void*, uint64_t) { *result = kSuccess; }

void XQREPORTMESSAGE_GLOBAL::HANDLER::Unlink() {
    XQREPORTMESSAGE_GLOBAL* owner = sender;
    if (owner != nullptr) XQCriticalSection_Enter(&owner->handlerLock_);
    HANDLERS::Unlink(this);
    sender = nullptr;
    if (owner != nullptr) XQCriticalSection_Leave(&owner->handlerLock_);
}

// ---------------------------------------------------------------------------------------------
// Sender

XQREPORTMESSAGE_GLOBAL* XQREPORTMESSAGE_GLOBAL::Get() {
    static std::atomic<XQREPORTMESSAGE_GLOBAL*> s_sender{nullptr};
    XQREPORTMESSAGE_GLOBAL* sender = s_sender.load(std::memory_order_acquire);
    if (sender != nullptr) return sender;
    // Creation is serialised so that two first callers do not start two workers.
    static XQCRITICAL_SECTION* s_createLock = [] {
        static XQCRITICAL_SECTION lock;
        return XQCriticalSection_Init(&lock, 1);
    }();
    XQCRITICAL_SECTION_SCOPE scope(s_createLock);
    sender = s_sender.load(std::memory_order_acquire);
    if (sender != nullptr) return sender;
    XQHEAPINTERFACE* heap = XQDebugMessage_Preinit_GetHeap();
    if (heap == nullptr) return nullptr;
    void* memory = XQHeap_Allocate(heap, sizeof(XQREPORTMESSAGE_GLOBAL), 16, 0, kFileTag, __LINE__, 0);
    if (memory == nullptr) return nullptr;
    sender = new (memory)
        XQREPORTMESSAGE_GLOBAL(heap, XQSystem(), XQREPORTMESSAGE_BATCH_THRESHOLD, XQREPORTMESSAGE_SEND_INTERVAL);
    s_sender.store(sender, std::memory_order_release);
    return sender;
}

XQREPORTMESSAGE_GLOBAL::XQREPORTMESSAGE_GLOBAL(XQHEAPINTERFACE* heap, XQSYSTEM* system, uint64_t batchThreshold,
                                               float sendInterval)
    : heap_(heap),
      system_(system),
      queue_(heap),
      batch_(heap),
      batchThreshold_(batchThreshold),
      sendInterval_(sendInterval) {
    XQCriticalSection_Init(&handlerLock_, 1);
    thread_.sender = this;
    thread_.Name = kThreadObjectName;
    XQEvent_Create(&wake_, 1);
    XQEvent_Create(&flushed_, 0);
    wake_.Name = kThreadObjectName;
    flushed_.Name = kThreadObjectName;
    if (system_ != nullptr) {
        if (system_->ExecutableName != nullptr) executableName_ = system_->ExecutableName;
        if (system_->PlatformName != nullptr) platformName_ = system_->PlatformName;
    }
    batch_.Open();
    thread_.Create(kThreadName, 0, nullptr, 0, 0x10000, 0, 1);
}

XQREPORTMESSAGE_GLOBAL::~XQREPORTMESSAGE_GLOBAL() {
    thread_.stop.store(1);
    XQEvent_Set(&wake_, 0);
    thread_.Close();
    // Entries the worker did not reach are dropped with their memory.
    queue_.Clear();
    while (handlers_.next != &handlers_) handlers_.next->Unlink();
    XQEvent_Destroy(&wake_);
    XQEvent_Destroy(&flushed_);
    XQCriticalSection_Destroy(&handlerLock_);
}

uint32_t* XQREPORTMESSAGE_GLOBAL::Enqueue(uint32_t* result, char* text, uint64_t length) {
    *result = queue_.Push(text, length);
    if (*result == kSuccess) XQEvent_Set(&wake_, 0);
    return result;
}

uint32_t* XQREPORTMESSAGE_GLOBAL::AddHandler(uint32_t* result, HANDLER* handler) {
    *result = kSuccess;
    if (handler == nullptr || handler == &handlers_) return result;
    handler->Unlink();
    XQCRITICAL_SECTION_SCOPE scope(&handlerLock_);
    handler->sender = this;
    HANDLERS::PushBack(&handlers_, handler);
    return result;
}

// Compresses queued entries, oldest first, until the queue is empty (false) or a send is due
// (true): the batch has reached the threshold, or an entry could not be compressed.
bool XQREPORTMESSAGE_GLOBAL::Drain() {
    for (;;) {
        XQLINE_QUEUE::NODE* entry = queue_.TakeOldest();
        if (entry == nullptr) return false;
        bool ended = false;
        if (batch_.IsOpen()) {
            uint64_t consumed = 0;
            if (batch_.Write(entry->text, entry->length, &consumed) != kSuccess) {
                // The member may hold part of the entry: it is sent as it stands.
                bytesSinceSend_ += entry->length;
                ended = true;
            } else {
                bytesSinceSend_ += consumed;
            }
        } else {
            // The compressor could not be opened last time: this entry is dropped and the
            // compressor opened again on an empty buffer.
            XQCRITICAL_SECTION_SCOPE scope(queue_.GetLock());
            batch_.ClearOutput();
            batch_.Open();
            bytesSinceSend_ = 0;
            reopened_.fetch_add(1);
            queue_.CountDropped();
            ended = true;
        }
        XQLINE_QUEUE::Release(entry);
        // A batch that has reached its size leaves before more entries are added to it.
        if (ended || batch_.GetOutputSize() >= batchThreshold_) return true;
    }
}

void XQREPORTMESSAGE_GLOBAL::Send() {
    char* block = nullptr;
    uint64_t size = 0;
    {
        XQCRITICAL_SECTION_SCOPE scope(queue_.GetLock());
        if (bytesSinceSend_ == 0) return;
        batch_.Finish(&block, &size);
        bytesSinceSend_ = 0;
    }
    if (block != nullptr && size != 0) {
        int32_t batchSize = size > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32_t>(size);
        if (batchSize > largestBatch_.load()) largestBatch_.store(batchSize);
        XQCRITICAL_SECTION_SCOPE scope(&handlerLock_);
        for (HANDLER* handler = handlers_.next; handler != &handlers_;) {
            HANDLER* following = handler->next;
            uint32_t result = kSuccess;
            handler->OnReport(&result, block, size);
            handler = following;
        }
    }
    XQHeap_Free(block);
}

uint32_t XQREPORTMESSAGE_GLOBAL::COMPRESS_AND_SEND_THREAD::Run(int32_t, void*) {
    XQREPORTMESSAGE_GLOBAL* owner = sender;
    const float interval = owner->sendInterval_;
    int64_t lastSend = XQTime_GetTicks();
    while (stop.load() == 0) {
        // Wake for new entries, a flush or the stop, else when the interval since the last send
        // has run out; without an interval the worker polls.
        uint32_t timeout = 1000;
        if (interval > 0.0f) {
            double left = static_cast<double>(interval) - SecondsSince(lastSend);
            double micro = left * 1e6 + 1000.0;
            timeout = left <= 0.0             ? 0u
                      : micro >= 4294967295.0 ? XQEVENT_WAIT_FOREVER - 1
                                              : static_cast<uint32_t>(micro);
        }
        // Entries left behind by a batch that filled up are taken at once.
        if (timeout != 0 && owner->queue_.IsEmpty()) XQEvent_Wait(&owner->wake_, timeout);
        const bool forced = owner->Drain();
        if (flushRequest.exchange(0) != 0) {
            owner->Send();
            lastSend = XQTime_GetTicks();
            // Set after the send: a flushing caller returns once its lines have left.
            XQEvent_Set(&owner->flushed_, 0);
        } else if (forced || interval <= 0.0f || SecondsSince(lastSend) >= static_cast<double>(interval)) {
            owner->Send();
            lastSend = XQTime_GetTicks();
        }
    }
    // Send what was queued before the stop, and release any flushing caller.
    owner->Drain();
    owner->Send();
    XQEvent_Set(&owner->flushed_, 0);
    return 0;
}

void XQREPORTMESSAGE_GLOBAL::Flush() {
    XQNETWORK* network = XQNetwork_Get();
    if (network == nullptr || network->GetMode() != XQNETWORK_MODE_INTERNET) return;
    // On the worker itself (a handler flushing, or a crash on the worker) waiting would never end.
    if (!thread_.HasThread() || XQThread_GetCurrent() == &thread_ || thread_.stop.load() != 0) return;
    while (!queue_.IsEmpty()) {
        XQEvent_Set(&wake_, 0);
        XQThread_SleepMicroseconds(10000);
    }
    {
        XQCRITICAL_SECTION_SCOPE scope(queue_.GetLock());
        XQEvent_Reset(&flushed_);
        thread_.flushRequest.store(1);
        XQEvent_Set(&wake_, 0);
    }
    XQEvent_Wait(&flushed_, XQEVENT_WAIT_FOREVER);
}
