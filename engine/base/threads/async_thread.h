#pragma once
// XQASYNCTHREAD: a worker thread that executes request objects from three priority queues, one
// at a time, and hands each finished request back to the thread that processes completions (the
// main thread, through the per-frame update list), where the request's Finish runs. Requests may
// complete later on their own, so several can be in flight up to a limit. Requests can be
// cancelled while queued, waited for by id, re-queued, made exclusive or made barriers.

#include <atomic>
#include <cstdint>

#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/thread.h"
#include "engine/base/threads/thread_event.h"
#include "engine/base/threads/update_list.h"

class XQASYNCTHREAD;

// Result of a request cancelled while queued.
inline constexpr uint32_t XQASYNCTHREAD_RESULT_CANCELLED = 0x070168CBu;

class XQASYNCTHREAD_REQUEST : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0xC13C809Du;
    XQBASECLASS_TYPE_OPERATIONS(XQASYNCTHREAD_REQUEST, XQBASECLASS);

    // Request flags.
    static constexpr uint8_t AUTO_FINISH = 0x01;      // completes straight to idle; Finish never runs
    static constexpr uint8_t DELETE = 0x02;           // destroyed and freed once finished or cancelled
    static constexpr uint8_t SELF_COMPLETING = 0x04;  // calls Complete itself after Execute
    static constexpr uint8_t EXCLUSIVE_START = 0x08;  // starts only when nothing is in flight
    static constexpr uint8_t EXCLUSIVE_RUN = 0x10;    // and nothing else starts while it is the latest
    static constexpr uint8_t BARRIER = 0x20;          // nothing starts after it until its Finish ran

    // States.
    static constexpr uint8_t QUEUED = 0;
    static constexpr uint8_t IN_FLIGHT = 1;
    static constexpr uint8_t COMPLETED = 2;
    static constexpr uint8_t IDLE = 3;

    explicit XQASYNCTHREAD_REQUEST(uint8_t flags = 0) : Flags(flags) {}
    // A request still queued or running is cancelled (or waited for) and unlinked first.
    ~XQASYNCTHREAD_REQUEST() override;
    XQASYNCTHREAD_REQUEST(const XQASYNCTHREAD_REQUEST&) = delete;
    XQASYNCTHREAD_REQUEST& operator=(const XQASYNCTHREAD_REQUEST&) = delete;

    // Runs on the worker thread.
    virtual void Execute() {}
    // Runs on the thread that processes completions.
    virtual void Finish() {}

    // Marks the request completed (self-completing requests call this, from any thread).
    void Complete();
    // Stop and restart counting the owner's busy time while Execute blocks.
    void PauseTiming();
    void ResumeTiming();

    bool IsLinked() const { return Next != this; }

    int64_t Id = -1;
    uint8_t Flags = 0;
    uint8_t State = IDLE;
    uint8_t AtTail = 1;
    uint8_t Priority = 2;
    uint32_t Result = 0x504521A8u;
    XQASYNCTHREAD* Owner = nullptr;
    XQASYNCTHREAD_REQUEST* Prev = this;
    XQASYNCTHREAD_REQUEST* Next = this;
};

class XQASYNCTHREAD : public XQUPDATE_LIST_ENTRY {
public:
    static constexpr uint32_t TYPE_ID = 0x431C52FAu;
    XQBASECLASS_TYPE_OPERATIONS(XQASYNCTHREAD, XQUPDATE_LIST_ENTRY);

    // Queue priorities; lower values are served first.
    enum PRIORITY : int32_t { RETRY = 0, HIGH_PRIORITY = 1, NORMAL = 2 };
    // The registered names of the priorities ("__RETRY", "HIGH_PRIORITY", "NORMAL"); null when
    // out of range.
    static const char* PriorityName(int32_t priority);

    using LIMIT_CALLBACK = int32_t (*)(void* argument);

    XQASYNCTHREAD();
    ~XQASYNCTHREAD() override;

    // Processing completions is this object's per-frame update.
    void Update() override { ProcessCompletions(); }

    // Starts the worker and registers in the update list. Always 1.
    int Start(const char* name, int32_t priority, uint64_t stackSize, uint64_t affinityMask);
    // Cancels everything queued, finishes everything in flight, stops the worker. 0 when not
    // started.
    int Stop();
    // Queues (or re-queues) a request at the end (atTail 1) or front (0) of its priority's queue.
    // Returns its new id, or -1 when not started, the request is null, queued already, owned by
    // another thread, or the priority is not 0-2.
    int64_t Queue(XQASYNCTHREAD_REQUEST* request, int atTail, int32_t priority);
    // Cancels a queued request (1). A request in flight or completed is waited for when asked
    // (the wait's result), else 0. Unknown ids give 0.
    int Cancel(int64_t id, int wait, float timeoutSeconds);
    // Waits while the request is queued or in flight; with process set also runs completions on
    // the calling thread until it is finished. 1 when still pending at the end (the time-out ran
    // out), 0 when finished or unknown. A time-out of 4294.967296 s or more waits without limit;
    // 0 or less only looks.
    int Wait(int64_t id, float timeoutSeconds, int process);
    // Waits until everything queued before it has run and finished.
    void Flush();
    int IsBusy();
    // Runs the Finish of completed requests, in start order, on the calling thread.
    void ProcessCompletions();
    // Marks a request completed (see XQASYNCTHREAD_REQUEST::Complete).
    void Complete(XQASYNCTHREAD_REQUEST* request);
    int64_t GetBusyTime() const;
    void SetLimitCallback(LIMIT_CALLBACK callback, void* argument);
    int32_t GetStateCount(uint8_t state) const { return StateCounts[state & 3].load(std::memory_order_relaxed); }
    bool IsStarted() const { return Started != 0; }
    // True on the worker thread itself (a wait for its own request there would never end).
    bool IsWorkerThread() const;

    int32_t InFlightLimit = 16;

private:
    class WORKER : public XQTHREAD {
    public:
        uint32_t Run(int32_t runArgument, void* data) override;
    };
    friend class XQASYNCTHREAD_REQUEST;

    uint32_t WorkerLoop();
    XQASYNCTHREAD_REQUEST* FindLocked(int64_t id);
    void MakeIdleLocked(XQASYNCTHREAD_REQUEST* request);
    void CancelQueuedLocked(XQASYNCTHREAD_REQUEST* request);

    XQASYNCTHREAD_REQUEST Queues[3];
    XQASYNCTHREAD_REQUEST InFlight;
    XQTHREADEVENT WorkEvent;
    XQTHREADEVENT DoneEvent;
    WORKER Worker;
    XQCRITICAL_SECTION Lock;
    int64_t NextId = 0;
    std::atomic<int32_t> StateCounts[4] = {0, 0, 0, 0};
    std::atomic<uint8_t> StopFlag{0};
    uint8_t Started = 0;
    uint8_t Flag = 1;
    uint8_t ExclusiveRunning = 0;
    uint8_t Barrier = 0;
    std::atomic<int64_t> BusyTime{0};
    std::atomic<int64_t> BusyStart{0};
    LIMIT_CALLBACK LimitCallback = nullptr;
    void* LimitArgument = nullptr;
};

// Submits a request to the thread: at the back (atBack non-zero) or the front of queue 0-2, with a
// fresh sequence number (never -1), taking it out of any other list of the thread first. -1 for
// no thread, a thread not running, no request, a request owned by another thread or one that is
// already queued.
int64_t XQAsyncThread_Submit(XQASYNCTHREAD* thread, XQASYNCTHREAD_REQUEST* request, int atBack, int32_t queueIndex);

// The process-wide asynchronous thread "XQGlobalAsyncThread", created and started on first use
// and shared through the object directory. Null when it cannot be allocated.
XQASYNCTHREAD* XQAsync_GetGlobalThread();
// Stops this module's global thread; a later XQAsync_GetGlobalThread returns the stopped object.
void XQAsync_DestroyGlobalThread();
