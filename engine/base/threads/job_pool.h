#pragma once
// The job pool: small functions ("jobs") run on a set of worker threads. Jobs are created into a
// job list, may depend on other jobs (a job becomes ready when all its prerequisites have run),
// and are submitted to a pool whose workers take ready jobs from one shared queue. A job may be
// exclusive: it runs while no other job of the pool runs. One process-wide job system record
// holds the configuration and the main pool (workers named "GfxJob" and a number); an override
// pool can stand in for it.

#include <atomic>
#include <cstdint>

#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/thread.h"
#include "engine/base/threads/thread_event.h"

struct XQHEAPINTERFACE;
struct XQJOB_LIST;
struct XQJOBPOOL;

using XQJOB_FUNCTION = void (*)(void* data);

// Links of the engine's circular job lists; a link that points to itself is in no list.
struct XQJOB_LINK {
    XQJOB_LINK* Next = this;
    XQJOB_LINK* Prev = this;
};

// A job record; allocated in one block together with its successor array.
class XQJOB : public XQJOB_LINK {
public:
    XQJOB() = default;
    virtual ~XQJOB() { Destroyed = 1; }

    int32_t WaitCount = 0;  // prerequisites not yet finished
    uint16_t SuccessorCount = 0;
    uint16_t SuccessorCapacity = 0;
    uint8_t Exclusive = 0;       // bit 0: runs only while no other job of the pool runs
    uint8_t DeleteWhenDone = 1;  // destroyed and freed after it ran
    uint8_t Started = 0;
    uint8_t Destroyed = 0;
    XQJOB_LIST* List = nullptr;
    XQJOB** Successors = nullptr;
    XQJOB_FUNCTION Function = nullptr;
    void* Data = nullptr;
    XQTHREADEVENT* DoneEvent = nullptr;  // set after the job finished
};

// A batch of jobs being built: jobs ready to run and jobs waiting for prerequisites.
struct XQJOB_LIST {
    XQJOB_LINK Ready;
    XQJOB_LINK Waiting;

    XQJOB_LIST() = default;
    XQJOB_LIST(const XQJOB_LIST&) = delete;
    XQJOB_LIST& operator=(const XQJOB_LIST&) = delete;
    bool IsEmpty() const { return Ready.Next == &Ready && Waiting.Next == &Waiting; }
};

// Creates a job in the list's ready jobs, with room for `capacity` successors, on the heap (the
// temporary heap when null). Null when the allocation fails.
XQJOB* XQJob_Create(XQJOB_LIST* list, XQJOB_FUNCTION function, void* data, XQTHREADEVENT* doneEvent, uint32_t capacity,
                    XQHEAPINTERFACE* heap, uint32_t fileHash, int line);
// Makes the job wait for the prerequisite. 0 when the prerequisite's successor array is full.
int XQJob_AddDependency(XQJOB* job, XQJOB* prerequisite);
// Moves every job of `other` to the end of the list's two lists.
void XQJobList_Append(XQJOB_LIST* list, XQJOB_LIST* other);
// Runs the list's jobs on the calling thread in dependency order; returns the functions called.
int XQJobList_RunInline(XQJOB_LIST* list);

// Worker description for XQJobPool_Start.
struct XQJOBPOOL_WORKER_DESC {
    int32_t Priority = 0;
    int32_t PriorityBoost = 0;
    uint64_t StackSize = 0x10000;
    uint64_t AffinityMask = 0;    // 0: processor i for worker i
    int32_t IdealProcessor = -1;  // negative: derived from the mask or the index
};

// Aligned to a cache line: what a worker writes after every job shares no line with its neighbours.
class alignas(64) XQJOBPOOL_WORKER : public XQTHREAD {
public:
    static constexpr uint32_t TYPE_ID = 0x7C8EE46Au;
    XQBASECLASS_TYPE_OPERATIONS(XQJOBPOOL_WORKER, XQTHREAD);

    uint32_t Run(int32_t runArgument, void* data) override;
    // Busy and waiting ticks. The busy time counts runs of jobs from the moment the worker wakes
    // until it goes back to sleep; the run in progress is included when the worker is not pinned
    // to one processor.
    int64_t GetBusyTime() const;
    int64_t GetWaitTime() const;

    char NameBuffer[16] = {};
    void (*IdleCallback)() = nullptr;
    // Set by the first GetBusyTime: from then on the busy time is brought up to date after every
    // job instead of once per run of jobs.
    mutable std::atomic<uint8_t> StatisticsWanted{0};
    // Read under the pool's lock every round; apart from what the worker writes after every job.
    alignas(64) std::atomic<uint8_t> Stop{0};
    std::atomic<uint8_t> Pause{0};  // while set the worker takes no job
    // Written by the worker around every job.
    alignas(64) std::atomic<int64_t> BusyTime{0};
    std::atomic<int64_t> WaitTime{0};
    std::atomic<int64_t> JobStart{0};
    std::atomic<XQJOB*> CurrentJob{nullptr};
    XQJOBPOOL_WORKER_DESC Desc;
};

// The pool's lock: guards the ready queue, the counters and the successor bookkeeping. A bare
// lock word (XQLockWord_*) without the critical section's owner tracking: it is held only for a
// few pointer updates. It shares its cache line with the queue, which a holder then fetches in
// one go.
struct XQJOBPOOL_LOCK {
    XQLOCK_WORD Word;
    uint32_t SpinCount = 1024;  // pause rounds of a contended enter before it sleeps (a word of 2 then)
};

struct alignas(64) XQJOBPOOL {
    int32_t WorkerCount = 0;
    XQJOBPOOL_WORKER* Workers = nullptr;
    XQTHREADEVENT WorkEvent;
    XQJOB_LINK Spare[3];  // kept empty; the second is consulted when deciding to wake a worker
    uint64_t Zero[2] = {0, 0};

    alignas(64) XQJOBPOOL_LOCK Lock;

    // Under the lock. The ready queue: a ring of job pointers, bit 0 set for an exclusive job, so
    // that taking the front job reads no job record while the lock is held. Jobs that found no
    // room in the ring (a larger ring could not be allocated) wait in front of it, linked through
    // their Next links.
    uintptr_t* Ring = nullptr;
    uint32_t RingMask = 0;  // capacity - 1; the capacity is a power of two, 0 before the first job
    uint32_t RingFront = 0;
    uint32_t RingCount = 0;
    uint32_t OverflowCount = 0;
    XQJOB* Overflow = nullptr;
    int32_t ActiveWorkers = 0;
    int32_t ExclusiveRunning = 0;
    int32_t SleepingWorkers = 0;  // asleep and not yet handed a wake-up
    int32_t PendingWakes = 0;     // handed a wake-up, not yet back under the lock

    // Idle workers sleep on this counter of wake-ups handed out and not yet taken, so that one
    // wake-up releases exactly one worker (the work event would release all of them).
    alignas(64) std::atomic<int32_t> WakeTokens{0};

    XQJOBPOOL() = default;
    XQJOBPOOL(const XQJOBPOOL&) = delete;
    XQJOBPOOL& operator=(const XQJOBPOOL&) = delete;
};

// Builds one descriptor per worker (mask from the array, or processor (first + i) mod 64) and
// starts the pool. Returns the pool, or null (with an assert report) when it did not start: no
// workers asked for, the descriptors or workers cannot be allocated, or no worker thread started.
XQJOBPOOL* XQJobPool_Create(XQJOBPOOL* pool, int32_t count, int32_t priority, uint64_t stackSize,
                            int64_t firstProcessor, const uint64_t* affinityArray, const char* name);
// Starts `count` workers named from the prefix and their ideal processor. Returns the result of
// the last thread creation; the workers that started run the pool. A pool that cannot start (a
// count of 0 or less, no memory for the workers, no worker thread started) is left stopped, is
// reported through an assert and gives 0.
int XQJobPool_Start(XQJOBPOOL* pool, int32_t count, const XQJOBPOOL_WORKER_DESC* descriptors, const char* namePrefix);
// Stops the workers (each finishes its job in hand), closes them and releases the pool's
// resources. Jobs still queued are not run.
void XQJobPool_Stop(XQJOBPOOL* pool);
// Hands the list's jobs to the pool: ready jobs to the front (atTail 0) or end of the queue. The
// waiting jobs leave the list and are reached from then on only through their prerequisites.
int XQJobPool_Submit(XQJOBPOOL* pool, XQJOB_LIST* list, int atTail);
// Releases a finished job's successors, destroys it and sets its done event (called holding the
// pool's lock); returns how many successors became ready.
int XQJobPool_CompleteJob(XQJOBPOOL* pool, XQJOB* job);

// The shared configuration and the main pool.
struct XQJOB_SYSTEM {
    std::atomic<int32_t> RefCount{0};
    // Read by any thread that submits work (XQJob_GetPool) while another acquires, releases or
    // overrides the pool.
    std::atomic<XQJOBPOOL*> MainPool{nullptr};
    std::atomic<XQJOBPOOL*> OverridePool{nullptr};
    int32_t WorkerCount = 0;  // 0: automatic
    int32_t Priority = 0;
    uint64_t StackSize = 0x10000;
    int64_t FirstProcessor = 0;
    const uint64_t* AffinityArray = nullptr;
    const XQJOBPOOL_WORKER_DESC* Descriptors = nullptr;
};

XQJOB_SYSTEM* XQJob_GetSystem();
// Takes a reference on the main pool, creating it on the first. A pool that does not start is not
// installed and the reference is not kept (XQJob_GetMainPool stays null).
void XQJob_AcquirePool();
// Drops a reference; the last one stops and frees the main pool.
void XQJob_ReleasePool();
XQJOBPOOL* XQJob_GetPool();
XQJOBPOOL* XQJob_GetMainPool();
void XQJob_SetWorkerCount(int32_t count);
void XQJob_SetStackSize(uint64_t stackSize);
void XQJob_SetWorkerDescriptors(const XQJOBPOOL_WORKER_DESC* descriptors, int32_t count);
void XQJob_SetOverridePool(XQJOBPOOL* pool);
// The automatic worker count for a processor mask: its processors minus 2, at least 1.
int32_t XQJob_AutomaticWorkerCount(uint64_t affinityMask);
