#pragma once
// XQDEBUGMESSAGE_GLOBAL: the process-wide message manager. Logging threads hand it finished log
// lines (log.h); its COMPRESS_AND_SEND thread shows each line to the line observers and text
// sinks, in queue order, and packs every line into a gzip stream whose finished members go to the
// block sinks. A line is never written, compressed or sent on the thread that logged it.
//
// One text sink is built in: it writes the text of every line to standard output (skipped in the
// run mode "TOOL"). Sinks are called on the manager's thread only.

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
class XQDEBUGMESSAGE_GLOBAL;

// Result of QueueLine for a line of 0 or 1 bytes.
inline constexpr uint32_t XQDEBUGMESSAGE_LINE_TOO_SHORT = XQLINE_QUEUE_EMPTY_MESSAGE;
// Object-directory key of the manager.
inline constexpr uint32_t XQDEBUGMESSAGE_GLOBAL_KEY = 0x1E719F13u;
// Feature codes: channels to enable (default "*"), channels to disable (default none), seconds
// between timed flushes (default 120).
inline constexpr uint32_t XQDEBUGMESSAGE_ENABLE_FEATURE = 0xC9FDAE31u;
inline constexpr uint32_t XQDEBUGMESSAGE_DISABLE_FEATURE = 0x8AB4ED38u;
inline constexpr uint32_t XQDEBUGMESSAGE_FLUSH_INTERVAL_FEATURE = 0x4E3D726Au;
// Name hash of "*": enables every channel.
inline constexpr uint32_t XQDEBUGMESSAGE_ALL_CHANNELS = 0x09B9265Bu;

// Which channels produce log lines. A channel in the disabled list is off; otherwise every
// channel is on while all-enabled is set, else only the channels of the enabled list.
class XQDEBUGMESSAGE_CHANNEL_FILTER {
public:
    static constexpr int32_t MAX_CHANNELS = 32;

    XQDEBUGMESSAGE_CHANNEL_FILTER();
    ~XQDEBUGMESSAGE_CHANNEL_FILTER();
    XQDEBUGMESSAGE_CHANNEL_FILTER(const XQDEBUGMESSAGE_CHANNEL_FILTER&) = delete;
    XQDEBUGMESSAGE_CHANNEL_FILTER& operator=(const XQDEBUGMESSAGE_CHANNEL_FILTER&) = delete;

    int32_t IsEnabled(uint32_t hash);
    // 1 on success, 0 when the list is full. The hash of "*" switches every channel on; naming one
    // channel switches the log to the listed channels only. Hash 0 changes nothing.
    int32_t EnableChannel(uint32_t hash);
    int32_t DisableChannel(uint32_t hash);
    // Empties both lists and enables every channel.
    void Reset();

private:
    struct LIST {
        int32_t count;
        uint32_t hashes[MAX_CHANNELS];
    };
    static int32_t Insert(LIST* list, uint32_t hash);
    static void Remove(LIST* list, uint32_t hash);
    static bool Contains(const LIST* list, uint32_t hash);

    XQCRITICAL_SECTION lock_;
    LIST enabled_;
    LIST disabled_;
    int32_t allEnabled_;
};

// Receivers. Each links into one list of a manager (Add...); Unlink leaves it. A derived sink
// must Unlink before its own destructor ends: the manager's thread may be calling it until then.
class XQDEBUGMESSAGE_SINK_NODE : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQDEBUGMESSAGE_SINK_NODE");
    XQBASECLASS_TYPE_OPERATIONS(XQDEBUGMESSAGE_SINK_NODE, XQBASECLASS);
    XQDEBUGMESSAGE_SINK_NODE() = default;
    ~XQDEBUGMESSAGE_SINK_NODE() override;
    XQDEBUGMESSAGE_SINK_NODE(const XQDEBUGMESSAGE_SINK_NODE&) = delete;
    XQDEBUGMESSAGE_SINK_NODE& operator=(const XQDEBUGMESSAGE_SINK_NODE&) = delete;
    // Leaves its list; safe while the manager's thread runs (the list lock is taken).
    void Unlink();
    bool IsLinked() const { return next != this; }

    XQDEBUGMESSAGE_SINK_NODE* previous = this;
    XQDEBUGMESSAGE_SINK_NODE* next = this;
    XQDEBUGMESSAGE_GLOBAL* manager = nullptr;
};

class XQDEBUGMESSAGE_BLOCK_SINK : public XQDEBUGMESSAGE_SINK_NODE {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQDEBUGMESSAGE_BLOCK_SINK");
    XQBASECLASS_TYPE_OPERATIONS(XQDEBUGMESSAGE_BLOCK_SINK, XQDEBUGMESSAGE_SINK_NODE);
    // A finished gzip member; the data is freed after the call.
    virtual void SendBlock(uint32_t* result, const void* data, uint64_t size);
};

class XQDEBUGMESSAGE_LINE_OBSERVER : public XQDEBUGMESSAGE_SINK_NODE {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQDEBUGMESSAGE_LINE_OBSERVER");
    XQBASECLASS_TYPE_OPERATIONS(XQDEBUGMESSAGE_LINE_OBSERVER, XQDEBUGMESSAGE_SINK_NODE);
    // Every whole line, header included.
    virtual uint32_t* ObserveLine(uint32_t* result, const char* line, uint64_t length);
};

class XQDEBUGMESSAGE_TEXT_SINK : public XQDEBUGMESSAGE_SINK_NODE {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQDEBUGMESSAGE_TEXT_SINK");
    XQBASECLASS_TYPE_OPERATIONS(XQDEBUGMESSAGE_TEXT_SINK, XQDEBUGMESSAGE_SINK_NODE);
    // Every line from its seventh at-sign on ("@" then the file name ...).
    virtual uint32_t* WriteText(uint32_t* result, const char* text);
};

// The built-in text sink: standard output unless the run mode is "TOOL".
class XQDEBUGMESSAGE_DEBUGGER_SINK : public XQDEBUGMESSAGE_TEXT_SINK {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQDEBUGMESSAGE_DEBUGGER_SINK");
    XQBASECLASS_TYPE_OPERATIONS(XQDEBUGMESSAGE_DEBUGGER_SINK, XQDEBUGMESSAGE_TEXT_SINK);
    uint32_t* WriteText(uint32_t* result, const char* text) override;
};

class XQDEBUGMESSAGE_GLOBAL {
public:
    class COMPRESS_AND_SEND_THREAD : public XQTHREAD {
    public:
        static constexpr uint32_t TYPE_ID = XQHash_Const8("XQDEBUGMESSAGE_GLOBAL::COMPRESS_AND_SEND_THREAD");
        XQBASECLASS_TYPE_OPERATIONS(COMPRESS_AND_SEND_THREAD, XQTHREAD);
        uint32_t Run(int32_t runArgument, void* data) override;

        XQTHREADEVENT wake;
        XQTHREADEVENT done;
        std::atomic<int32_t> forcedFlush{0};
        std::atomic<int32_t> stop{0};
        XQDEBUGMESSAGE_GLOBAL* manager = nullptr;
    };

    // The process's manager (object directory key XQDEBUGMESSAGE_GLOBAL_KEY), created on the
    // debug-message heap on first use; null when it cannot be allocated.
    static XQDEBUGMESSAGE_GLOBAL* Get();

    // A manager of its own (the process's one is made by Get). Starts its thread.
    XQDEBUGMESSAGE_GLOBAL(XQHEAPINTERFACE* heap, XQSYSTEM* system, uint64_t flushThreshold);
    // Stops the thread after it has written out the queue; frees what is left.
    ~XQDEBUGMESSAGE_GLOBAL();
    XQDEBUGMESSAGE_GLOBAL(const XQDEBUGMESSAGE_GLOBAL&) = delete;
    XQDEBUGMESSAGE_GLOBAL& operator=(const XQDEBUGMESSAGE_GLOBAL&) = delete;

    // Takes ownership of `text` (a block from this manager's heap, `length` bytes) in every case.
    uint32_t* QueueLine(uint32_t* result, char* text, uint64_t length);
    uint32_t AddBlockSink(XQDEBUGMESSAGE_BLOCK_SINK* node);
    uint32_t AddLineObserver(XQDEBUGMESSAGE_LINE_OBSERVER* node);
    uint32_t AddTextSink(XQDEBUGMESSAGE_TEXT_SINK* node);
    // Writes out everything queued so far, closes the open gzip member, hands it to the block
    // sinks and returns once that is done. Called from the manager's own thread it returns at once.
    void Flush();
    // Seconds between timed flushes (0: flush after every pass that wrote bytes, no waiting).
    void SetFlushInterval(float seconds) { flushInterval_.store(seconds); }
    float GetFlushInterval() const { return flushInterval_.load(); }
    // Reads the flush interval from its feature code.
    void ReloadFlushInterval();

    int32_t IsChannelEnabled(uint32_t hash) { return channels_.IsEnabled(hash); }
    // Resets the filter and applies the enable and disable lists of the feature codes.
    void ReloadChannels();
    XQDEBUGMESSAGE_CHANNEL_FILTER* GetChannelFilter() { return &channels_; }

    XQHEAPINTERFACE* GetHeap() const { return heap_; }
    XQSYSTEM* GetSystem() const { return system_; }
    const char* GetExecutableName() const { return executableName_; }
    const char* GetPlatformName() const { return platformName_; }

    // Counters (read from any thread).
    uint32_t GetLinesDropped() const { return queue_.GetDropped(); }
    uint32_t GetLinesPending() const { return queue_.GetPending(); }
    uint32_t GetMostLinesPending() const { return queue_.GetMostPending(); }
    uint32_t GetStreamsBegun() const { return streamsBegun_.load(); }
    uint64_t GetLargestBlock() const { return largestBlock_.load(); }

    XQDEBUGMESSAGE_DEBUGGER_SINK* GetDebuggerSink() { return &debuggerSink_; }

private:
    using NODE = XQLINE_QUEUE::NODE;
    friend class COMPRESS_AND_SEND_THREAD;
    friend class XQDEBUGMESSAGE_SINK_NODE;
    void RunPass();
    void ProcessLine(NODE* node);
    void FlushStream();
    uint32_t LinkSink(XQDEBUGMESSAGE_SINK_NODE* head, XQDEBUGMESSAGE_SINK_NODE* node);

    XQHEAPINTERFACE* heap_;
    XQSYSTEM* system_;
    XQLINE_QUEUE queue_;  // its lock also guards the open stream
    COMPRESS_AND_SEND_THREAD thread_;
    const char* executableName_ = "";
    const char* platformName_ = "";
    XQDEBUGMESSAGE_SINK_NODE blockSinks_;
    XQDEBUGMESSAGE_SINK_NODE lineObservers_;
    XQDEBUGMESSAGE_SINK_NODE textSinks_;
    XQGZIP_BATCH stream_;  // the open gzip member and its compressed bytes
    uint64_t bytesInStream_ = 0;
    uint64_t flushThreshold_;
    std::atomic<uint64_t> largestBlock_{0};
    std::atomic<uint32_t> streamsBegun_{0};
    std::atomic<float> flushInterval_{0.0f};
    std::atomic<uint64_t> flushRequested_{0};
    std::atomic<uint64_t> flushCompleted_{0};
    XQCRITICAL_SECTION sinkLock_;  // guards the three sink lists
    XQDEBUGMESSAGE_CHANNEL_FILTER channels_;
    XQDEBUGMESSAGE_DEBUGGER_SINK debuggerSink_;
};

// Flush on the process's manager; called before the process goes down.
void XQDebugMessage_Flush();
