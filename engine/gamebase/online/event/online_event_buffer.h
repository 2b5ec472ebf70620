#pragma once
// XQONLINE_EVENT_BUFFER: collects the text of every telemetry message, compresses the messages into
// gzip bundles on a thread of its own and hands each finished bundle to the registered bundle
// sinks (the telemetry send queue's plug-in in the program). A bundle is one gzip member (level 9)
// of whole messages, each a JSON object followed by a comma. The thread closes a bundle at 300
// messages or 32,768 compressed bytes, or when no message came for 30 s; a bundle the last sink
// refuses is offered again after a pause, so a sink that is down costs no busy loop.
//
// Messages queue through the log senders' line queue and bundles are packed by their gzip batch:
// one implementation of both for every log and telemetry stream.

#include <atomic>
#include <cstdint>

#include "engine/base/diagnostics/gzip_batch.h"
#include "engine/base/diagnostics/line_queue.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/thread.h"
#include "engine/base/threads/thread_event.h"
#include "engine/base/typeid/base_class.h"

struct XQHEAPINTERFACE;
class XQSTRING;
class XQSYSTEM;

// Feature codes of the buffer's thread: seconds without a message before the bundle in progress
// is sent (float, 30), messages after which a bundle is closed (unsigned 64-bit, 300).
inline constexpr uint32_t XQTELEMETRY_IDLE_FLUSH_SECONDS = 0x971EA59Du;
inline constexpr uint32_t XQTELEMETRY_BUNDLE_MESSAGE_CAP = 0x7C186CC1u;
// Compressed bytes at which the process's buffer closes a bundle.
inline constexpr uint64_t XQTELEMETRY_BUNDLE_BYTE_CAP = 0x8000;
// Result of AddUncompressedMessage for a text of 0 or 1 bytes.
inline constexpr uint32_t XQTELEMETRY_EMPTY_MESSAGE = XQLINE_QUEUE_EMPTY_MESSAGE;

// The telemetry heap: 8 MiB taken from the global heap on first use, named
// "XQTelemetryMessage_Preinit_GetHeap". Every telemetry object lives on it. Null when the memory
// cannot be had (the next call tries again).
XQHEAPINTERFACE* XQTelemetryMessage_Preinit_GetHeap();

class XQONLINE_EVENT_BUFFER {
public:
    // A receiver of bundles, called on the buffer's thread. The bytes belong to the buffer and
    // are freed after the calls; a sink that keeps them copies them.
    class BUNDLE_SINK : public XQBASECLASS {
    public:
        static constexpr uint32_t TYPE_ID = XQHash_Const8("XQONLINE_EVENT_BUFFER::BUNDLE_SINK");
        XQBASECLASS_TYPE_OPERATIONS(BUNDLE_SINK, XQBASECLASS);
        BUNDLE_SINK() = default;
        // Leaves its buffer (waiting while the buffer's thread is calling the sinks).
        ~BUNDLE_SINK() override;
        BUNDLE_SINK(const BUNDLE_SINK&) = delete;
        BUNDLE_SINK& operator=(const BUNDLE_SINK&) = delete;

        // "SUCCESS" when the bundle was taken; anything else from the last sink makes the buffer
        // offer it again after its retry pause.
        virtual void SendBundle(uint32_t* result, const void* bytes, uint64_t length) = 0;
        virtual void AppendStatus(XQSTRING* builder) { (void)builder; }
        void Unlink();

        BUNDLE_SINK* previous = this;
        BUNDLE_SINK* next = this;
        XQONLINE_EVENT_BUFFER* buffer = nullptr;
    };

    class COMPRESS_AND_SEND_THREAD : public XQTHREAD {
    public:
        static constexpr uint32_t TYPE_ID = 0x2E09E2E4u;
        XQBASECLASS_TYPE_OPERATIONS(COMPRESS_AND_SEND_THREAD, XQTHREAD);
        uint32_t Run(int32_t runArgument, void* data) override;

        XQTHREADEVENT wake;  // automatic reset
        std::atomic<int32_t> sendNow{0};
        std::atomic<int32_t> stop{0};
        XQONLINE_EVENT_BUFFER* buffer = nullptr;
    };

    // The process's buffer, created on first use on the telemetry heap; null when it cannot be.
    static XQONLINE_EVENT_BUFFER* Get();

    // A buffer of its own (the process's one is made by Get); starts its thread.
    XQONLINE_EVENT_BUFFER(XQHEAPINTERFACE* heap, XQSYSTEM* system, uint64_t byteCap);
    // Stops the thread after it has handed on what was queued; frees what is left.
    ~XQONLINE_EVENT_BUFFER();
    XQONLINE_EVENT_BUFFER(const XQONLINE_EVENT_BUFFER&) = delete;
    XQONLINE_EVENT_BUFFER& operator=(const XQONLINE_EVENT_BUFFER&) = delete;

    // Takes ownership of `text` (an engine heap block of `length` bytes) in every case:
    // "SUCCESS", XQTELEMETRY_EMPTY_MESSAGE for 1 byte or less, "OUT_OF_MEMORY" (dropped).
    uint32_t* AddUncompressedMessage(uint32_t* result, char* text, uint64_t length);
    // Queues a copy of the text (the caller keeps its own), in one block with its queue entry.
    uint32_t* AddMessageCopy(uint32_t* result, const char* text, uint64_t length);
    // Links the sink last ("SUCCESS"); a sink linked elsewhere moves here.
    uint32_t* AddBundleSink(uint32_t* result, BUNDLE_SINK* sink);
    // Closes the bundle in progress once every message added before the call is in it, hands it to
    // the sinks and waits at most `seconds` for that; true when it was handed on in time (also
    // when there was nothing to send). Returns at once on the buffer's own thread.
    bool Flush(float seconds);
    // Pause between two offers of a bundle that the last sink refused (seconds, default 1).
    void SetRetryPause(float seconds) { retryPauseMicroseconds_.store(static_cast<uint32_t>(seconds * 1e6f)); }

    XQHEAPINTERFACE* GetHeap() const { return heap_; }
    XQSYSTEM* GetSystem() const { return system_; }
    uint32_t GetPendingCount() const { return queue_.GetPending(); }
    uint32_t GetPendingPeak() const { return queue_.GetMostPending(); }
    uint32_t GetDroppedCount() const { return queue_.GetDropped(); }
    uint32_t GetGzipRestarts() const { return gzipRestarts_.load(); }
    uint64_t GetLargestBundle() const { return largestBundle_.load(); }
    uint64_t GetBundlesSent() const { return bundlesSent_.load(); }
    uint64_t GetBundleRetries() const { return bundleRetries_.load(); }

private:
    void LogMessage(const char* text, uint64_t length);
    friend class COMPRESS_AND_SEND_THREAD;
    friend class BUNDLE_SINK;
    class SINK_HEAD : public BUNDLE_SINK {
    public:
        void SendBundle(uint32_t* result, const void*, uint64_t) override { *result = 0; }
    };

    // Closes the bundle in progress (when it holds anything) and offers it until a sink takes it.
    void SendCurrentBundle();
    // Compresses queued messages until the queue is empty (false) or a bundle is due (true).
    bool Drain(uint64_t messageCap);

    XQHEAPINTERFACE* heap_;
    XQSYSTEM* system_;
    XQLINE_QUEUE queue_;
    COMPRESS_AND_SEND_THREAD thread_;
    SINK_HEAD sinks_;
    XQCRITICAL_SECTION sinkLock_;  // the sink list; held while sinks are called
    XQGZIP_BATCH batch_;
    XQTHREADEVENT flushed_;  // manual reset
    std::atomic<int32_t> flushRequest_{0};
    uint64_t bundleInputBytes_ = 0;
    uint64_t bundleMessages_ = 0;
    uint64_t byteCap_;
    std::atomic<uint64_t> largestBundle_{0};
    std::atomic<uint64_t> bundlesSent_{0};
    std::atomic<uint64_t> bundleRetries_{0};
    std::atomic<uint32_t> gzipRestarts_{0};
    std::atomic<uint32_t> retryPauseMicroseconds_{1000000};
};

// The process's buffer (XQONLINE_EVENT_BUFFER::Get).
XQONLINE_EVENT_BUFFER* XQOnlineEventBuffer_Get();
