#pragma once
// XQREPORTMESSAGE_GLOBAL: the report-message log. Finished report lines are queued here from any
// thread; the worker COMPRESS_AND_SEND_THREAD packs them, oldest first, into one gzip member and
// hands the member to the registered report handlers (the online service layer registers the
// one that uploads them) once it has grown to the batch threshold of compressed bytes, or when
// the send interval has passed, or on Flush. Every batch is a complete gzip member of whole lines.
//
//   XQREPORTMESSAGE_GLOBAL* reports = XQREPORTMESSAGE_GLOBAL::Get();
//   uint32_t result = 0;
//   reports->Enqueue(&result, line, length);   // takes the line (a block of reports->GetHeap())

#include <atomic>
#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/gzip_batch.h"
#include "engine/base/diagnostics/line_queue.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/thread.h"
#include "engine/base/threads/thread_event.h"
#include "engine/base/typeid/base_class.h"

struct XQHEAPINTERFACE;
class XQSYSTEM;
class XQNETWORK;

// Result of Enqueue for a text of 0 or 1 bytes.
inline constexpr uint32_t XQREPORTMESSAGE_EMPTY_MESSAGE = XQLINE_QUEUE_EMPTY_MESSAGE;
// The process's sender: compressed bytes that make a batch, seconds between timed sends.
inline constexpr uint64_t XQREPORTMESSAGE_BATCH_THRESHOLD = 0x8000;
inline constexpr float XQREPORTMESSAGE_SEND_INTERVAL = 10.0f;

class XQREPORTMESSAGE_GLOBAL {
public:
    // A receiver of batches. It joins one sender (AddHandler) and leaves it on Unlink or when
    // destroyed; a derived handler must Unlink before its own destructor ends, since the worker
    // may be calling it until then.
    class HANDLER : public XQBASECLASS {
    public:
        static constexpr uint32_t TYPE_ID = XQHash_Const8("XQREPORTMESSAGE_GLOBAL::HANDLER");
        XQBASECLASS_TYPE_OPERATIONS(HANDLER, XQBASECLASS);
        explicit HANDLER(void* owner = nullptr) : owner(owner) {}
        ~HANDLER() override;
        HANDLER(const HANDLER&) = delete;
        HANDLER& operator=(const HANDLER&) = delete;

        // One batch: a complete gzip member of `size` bytes, freed after the call. The result is
        // not looked at.
        virtual void OnReport(uint32_t* result, const void* data, uint64_t size);
        // Leaves the sender; waits while the worker is handing a batch to the handlers.
        void Unlink();
        bool IsLinked() const { return next != this; }

        void* owner;
        HANDLER* previous = this;
        HANDLER* next = this;
        XQREPORTMESSAGE_GLOBAL* sender = nullptr;
    };

    class COMPRESS_AND_SEND_THREAD : public XQTHREAD {
    public:
        static constexpr uint32_t TYPE_ID = XQHash_Const8("XQREPORTMESSAGE_GLOBAL::COMPRESS_AND_SEND_THREAD");
        XQBASECLASS_TYPE_OPERATIONS(COMPRESS_AND_SEND_THREAD, XQTHREAD);
        uint32_t Run(int32_t runArgument, void* data) override;

        std::atomic<uint32_t> stop{0};
        std::atomic<uint32_t> flushRequest{0};
        XQREPORTMESSAGE_GLOBAL* sender = nullptr;
    };

    // The process's sender, created on first use on the debug-message heap with the batch
    // threshold 0x8000 and the send interval 10 s; null when it cannot be allocated.
    static XQREPORTMESSAGE_GLOBAL* Get();

    // A sender of its own (the process's one is made by Get); starts its worker. An interval of
    // 0 or less makes the worker poll and send after every pass that wrote lines.
    XQREPORTMESSAGE_GLOBAL(XQHEAPINTERFACE* heap, XQSYSTEM* system, uint64_t batchThreshold, float sendInterval);
    // Stops the worker after it has sent what was queued; frees what is left.
    ~XQREPORTMESSAGE_GLOBAL();
    XQREPORTMESSAGE_GLOBAL(const XQREPORTMESSAGE_GLOBAL&) = delete;
    XQREPORTMESSAGE_GLOBAL& operator=(const XQREPORTMESSAGE_GLOBAL&) = delete;

    // Takes ownership of `text` (a block of this sender's heap, `length` bytes) in every case:
    // "SUCCESS", XQREPORTMESSAGE_EMPTY_MESSAGE for 1 byte or less, "OUT_OF_MEMORY" (dropped).
    uint32_t* Enqueue(uint32_t* result, char* text, uint64_t length);
    // Links the handler last ("SUCCESS"); a handler linked elsewhere moves here.
    uint32_t* AddHandler(uint32_t* result, HANDLER* handler);
    // With an Internet connection: waits until the queue is taken, then until the worker has sent
    // everything queued before this call to the handlers. Without one, or when called on the
    // worker itself, or when the worker is not running, returns at once.
    void Flush();

    XQHEAPINTERFACE* GetHeap() const { return heap_; }
    XQSYSTEM* GetSystem() const { return system_; }
    const char* GetExecutableName() const { return executableName_; }
    const char* GetPlatformName() const { return platformName_; }

    // Counters (read from any thread).
    uint32_t GetQueuedCount() const { return queue_.GetPending(); }
    uint32_t GetMostQueued() const { return queue_.GetMostPending(); }
    uint32_t GetDroppedCount() const { return queue_.GetDropped(); }
    int32_t GetReopenCount() const { return reopened_.load(); }
    int32_t GetLargestBatch() const { return largestBatch_.load(); }

private:
    class HANDLER_HEAD : public HANDLER {};

    friend class COMPRESS_AND_SEND_THREAD;
    friend class HANDLER;
    bool Drain();
    void Send();

    XQHEAPINTERFACE* heap_;
    XQSYSTEM* system_;
    XQLINE_QUEUE queue_;  // its lock also guards the compressor and its buffer
    COMPRESS_AND_SEND_THREAD thread_;
    XQTHREADEVENT wake_;     // automatic reset
    XQTHREADEVENT flushed_;  // manual reset
    HANDLER_HEAD handlers_;
    XQCRITICAL_SECTION handlerLock_;  // the handler list; held while handlers are called
    XQGZIP_BATCH batch_;
    const char* executableName_ = "";
    const char* platformName_ = "";
    uint64_t bytesSinceSend_ = 0;
    std::atomic<int32_t> reopened_{0};
    std::atomic<int32_t> largestBatch_{0};
    uint64_t batchThreshold_;
    float sendInterval_;
};
