#include "engine/base/threads/job_pool.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/boot/boot.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/system/clock.h"
#include "engine/base/threads/critical_section.h"

namespace {

constexpr uint32_t kJobSystemKey = 0x3EA63006u;
constexpr uint32_t kFileHash = 0x6B1F2C47u;  // source-file tag of this module's allocations
constexpr uint32_t kJobAllocationFlags = 0x200000u;
constexpr uint64_t kWorkerArrayOffset = alignof(XQJOBPOOL_WORKER);
constexpr const char* kSourcePath = "engine/base/threads/job_pool";

// A pool that cannot start is reported where it happens; its caller gets a failed result.
void ReportStartFailure(const char* function, int line, const char16_t* message) {
    XQDebugMessage_Assert("false", "XQLIBRARY", "XQJOB", function, kSourcePath, line, message, nullptr);
}

using LINKS = XQINTRUSIVE_LIST<XQJOB_LINK, &XQJOB_LINK::Prev, &XQJOB_LINK::Next>;

// Destroys a job that has run, frees it when asked, then signals its done event.
void FinishJob(XQJOB* job) {
    XQTHREADEVENT* done = job->DoneEvent;
    bool free = job->DeleteWhenDone != 0;
    job->~XQJOB();
    if (free) XQHeap_Free(job);
    if (done != nullptr) XQEvent_Set(done, 0);
}

// Records of finished jobs a worker has yet to free. Freeing them in groups takes each heap's
// lock once per group instead of once per job, so workers finishing small jobs side by side do
// not queue up on the heap lock. A worker frees its group when it is full and before it sleeps.
class FREE_BATCH {
public:
    static constexpr int kCapacity = 256;

    ~FREE_BATCH() { Flush(); }

    // A record to be freed is also destroyed in the group: writing into it right after its job
    // ran would take its cache line from the worker about to take the job next to it.
    // A job with a done event is destroyed and freed at once, before its event is set: whoever
    // waits on the event sees its record gone. The group is not held up for it.
    void Finish(XQJOB* job) {
        XQTHREADEVENT* done = job->DoneEvent;
        if (done != nullptr) {
            FinishJob(job);
            return;
        }
        if (job->DeleteWhenDone == 0) {
            job->~XQJOB();
            return;
        }
        blocks_[count_++] = job;
        if (count_ == kCapacity) Flush();
    }

    void Flush() {
        XQHEAPINTERFACE* held = nullptr;
        for (int i = 0; i < count_; ++i) {
            XQHEAPINTERFACE* owner = XQHeap_GetOwner(blocks_[i]);
            if (owner != held) {
                if (held != nullptr) XQCriticalSection_Leave(&held->lock);
                held = owner;
                if (held != nullptr) XQCriticalSection_Enter(&held->lock);
            }
            // The heap's lock is recursive: the free below re-enters it without waiting.
            blocks_[i]->~XQJOB();
            XQHeap_Free(blocks_[i]);
        }
        if (held != nullptr) XQCriticalSection_Leave(&held->lock);
        count_ = 0;
    }

private:
    XQJOB* blocks_[kCapacity];
    int count_ = 0;
};

// Wake-ups handed out at once while others are still on their way: enough to bring the
// workers up quickly, few enough that a short burst of work does not wake them all.
constexpr int32_t kMaxPendingWakes = 2;

// Under the pool's lock: hands a wake-up to one sleeping worker when there is one and not too
// many are already on their way. Returns the number handed out; post them after the lock.
int32_t ClaimWake(XQJOBPOOL* pool) {
    if (pool->SleepingWorkers <= 0 || pool->PendingWakes >= kMaxPendingWakes) return 0;
    --pool->SleepingWorkers;
    ++pool->PendingWakes;
    return 1;
}

void PostWakes(XQJOBPOOL* pool, int32_t count) {
    if (count <= 0) return;
    pool->WakeTokens.fetch_add(count, std::memory_order_release);
    if (count == 1)
        pool->WakeTokens.notify_one();
    else
        pool->WakeTokens.notify_all();
}

// Sleeps until a wake-up is handed out, then takes it.
void WaitForWake(XQJOBPOOL* pool) {
    int32_t tokens = pool->WakeTokens.load(std::memory_order_relaxed);
    for (;;) {
        while (tokens > 0)
            if (pool->WakeTokens.compare_exchange_weak(tokens, tokens - 1, std::memory_order_acquire,
                                                       std::memory_order_relaxed))
                return;
        pool->WakeTokens.wait(tokens, std::memory_order_relaxed);
        tokens = pool->WakeTokens.load(std::memory_order_relaxed);
    }
}

XQCRITICAL_SECTION* SystemLock() {
    static XQCRITICAL_SECTION* lock = [] {
        static XQCRITICAL_SECTION l;
        XQCriticalSection_Init(&l, 1);
        return &l;
    }();
    return lock;
}

// Read without the lock by every caller once it is set; set under SystemLock.
std::atomic<XQJOB_SYSTEM*> g_system{nullptr};

// Pause rounds between two looks at a contended lock word, at most: the lock's cache line is also
// the queue's, so a spinner looks at it less and less often while the holder finishes its few
// pointer updates.
constexpr uint32_t kMaxBackoff = 64;

inline void EnterPoolLock(XQJOBPOOL* pool) { XQLockWord_Acquire(&pool->Lock.Word, pool->Lock.SpinCount, kMaxBackoff); }

inline void LeavePoolLock(XQJOBPOOL* pool) { XQLockWord_Release(&pool->Lock.Word); }

// Ready queue operations (under the pool's lock).
inline uintptr_t RingEntry(XQJOB* job) { return reinterpret_cast<uintptr_t>(job) | (job->Exclusive & 1u); }

inline XQJOB* EntryJob(uintptr_t entry) { return reinterpret_cast<XQJOB*>(entry & ~uintptr_t{1}); }

inline bool QueueEmpty(const XQJOBPOOL* pool) { return pool->RingCount == 0 && pool->Overflow == nullptr; }

// The front job as a ring entry (bit 0: exclusive), 0 when the queue is empty.
inline uintptr_t FrontEntry(const XQJOBPOOL* pool) {
    if (pool->Overflow != nullptr) return RingEntry(pool->Overflow);
    return pool->RingCount != 0 ? pool->Ring[pool->RingFront] : 0;
}

// Takes the front job; the queue is not empty.
inline XQJOB* PopFront(XQJOBPOOL* pool) {
    if (XQJOB* job = pool->Overflow) {
        pool->Overflow = static_cast<XQJOB*>(job->Next);
        --pool->OverflowCount;
        return job;
    }
    XQJOB* job = EntryJob(pool->Ring[pool->RingFront]);
    pool->RingFront = (pool->RingFront + 1) & pool->RingMask;
    --pool->RingCount;
    return job;
}

// Makes room in the ring for `more` entries beyond those it holds and the waiting overflow, and
// moves the overflow into it. False when memory for a larger ring is lacking.
bool ReserveRing(XQJOBPOOL* pool, uint64_t more) {
    uint64_t needed = uint64_t{pool->RingCount} + pool->OverflowCount + more;
    uint64_t capacity = pool->Ring != nullptr ? uint64_t{pool->RingMask} + 1 : 0;
    if (needed > capacity) {
        uint64_t grown = capacity != 0 ? capacity : 256;
        while (grown < needed) grown *= 2;
        if (grown > (uint64_t{1} << 31)) return false;
        auto* ring =
            static_cast<uintptr_t*>(XQHeap_AllocateDefault(grown * sizeof(uintptr_t), kFileHash, __LINE__, 64, 0));
        if (ring == nullptr) return false;
        for (uint32_t i = 0; i < pool->RingCount; ++i) ring[i] = pool->Ring[(pool->RingFront + i) & pool->RingMask];
        if (pool->Ring != nullptr) XQHeap_Free(pool->Ring);
        pool->Ring = ring;
        pool->RingMask = static_cast<uint32_t>(grown - 1);
        pool->RingFront = 0;
    }
    if (pool->Overflow != nullptr) {
        // The overflow lies in front of the ring: it goes to the ring's front in the same order.
        uint32_t index = pool->RingFront = (pool->RingFront - pool->OverflowCount) & pool->RingMask;
        for (XQJOB* job = pool->Overflow; job != nullptr; job = static_cast<XQJOB*>(job->Next))
            pool->Ring[index++ & pool->RingMask] = RingEntry(job);
        pool->RingCount += pool->OverflowCount;
        pool->Overflow = nullptr;
        pool->OverflowCount = 0;
    }
    return true;
}

// Takes the pool's lock with room in the ring for `more` entries, waiting while memory for a
// larger ring is lacking (workers taking jobs make room).
void EnterPoolLockWithRoom(XQJOBPOOL* pool, uint64_t more) {
    for (;;) {
        EnterPoolLock(pool);
        if (ReserveRing(pool, more)) return;
        LeavePoolLock(pool);
        XQThread_SleepMicroseconds(1000);
    }
}

// Counts down the wait counts of a finished job's successors and chains those whose last
// prerequisite this was through their Next links, the last released first; returns the chain.
// A wait count is counted down atomically, so this needs no lock: a successor that reaches 0
// belongs to the caller alone until it is put in the queue. Its links still name its neighbours
// among the waiting jobs of its submitted list; they are not followed any more and are simply
// overwritten.
XQJOB* CountDownSuccessors(XQJOB* job, XQJOB** lastOut, int* releasedOut) {
    XQJOB* chain = nullptr;
    XQJOB* last = nullptr;
    int released = 0;
    for (uint32_t i = 0; i < job->SuccessorCount; ++i) {
        XQJOB* successor = job->Successors[i];
        if (std::atomic_ref<int32_t>(successor->WaitCount).fetch_sub(1, std::memory_order_acq_rel) == 1) {
            successor->Next = chain;
            if (chain == nullptr) last = successor;
            chain = successor;
            ++released;
        }
    }
    *lastOut = last;
    *releasedOut = released;
    return chain;
}

// Puts a chain of released successors at the front of the ready queue (under the pool's lock),
// as if each had been put in front in turn: the chain's first job ends up at the very front.
void PushChainFront(XQJOBPOOL* pool, XQJOB* chain, XQJOB* last, int count) {
    if (chain == nullptr) return;
    if (pool->Overflow == nullptr && ReserveRing(pool, static_cast<uint64_t>(count))) {
        uint32_t index = pool->RingFront = (pool->RingFront - static_cast<uint32_t>(count)) & pool->RingMask;
        for (XQJOB* job = chain; job != nullptr; job = static_cast<XQJOB*>(job->Next))
            pool->Ring[index++ & pool->RingMask] = RingEntry(job);
        pool->RingCount += static_cast<uint32_t>(count);
        return;
    }
    last->Next = pool->Overflow;
    pool->Overflow = chain;
    pool->OverflowCount += static_cast<uint32_t>(count);
}

}  // namespace

// ---- jobs and lists ---------------------------------------------------------------------------

XQJOB* XQJob_Create(XQJOB_LIST* list, XQJOB_FUNCTION function, void* data, XQTHREADEVENT* doneEvent, uint32_t capacity,
                    XQHEAPINTERFACE* heap, uint32_t fileHash, int line) {
    if (list == nullptr || capacity > 0xFFFFu) return nullptr;
    uint64_t size = sizeof(XQJOB) + sizeof(XQJOB*) * static_cast<uint64_t>(capacity);
    void* memory = XQHeap_Allocate(heap != nullptr ? heap : GetTempHeap(), size, alignof(XQJOB), kJobAllocationFlags,
                                   fileHash, line, 0);
    if (memory == nullptr) return nullptr;
    XQJOB* job = new (memory) XQJOB();
    job->SuccessorCapacity = static_cast<uint16_t>(capacity);
    job->List = list;
    job->Successors = reinterpret_cast<XQJOB**>(reinterpret_cast<unsigned char*>(memory) + sizeof(XQJOB));
    job->Function = function;
    job->Data = data;
    job->DoneEvent = doneEvent;
    LINKS::PushBack(&list->Ready, job);
    return job;
}

int XQJob_AddDependency(XQJOB* job, XQJOB* prerequisite) {
    if (job == nullptr || prerequisite == nullptr || job == prerequisite) return 0;
    if (prerequisite->SuccessorCount >= prerequisite->SuccessorCapacity) return 0;
    prerequisite->Successors[prerequisite->SuccessorCount++] = job;
    ++job->WaitCount;
    LINKS::Unlink(job);
    if (job->List != nullptr) LINKS::PushBack(&job->List->Waiting, job);
    return 1;
}

void XQJobList_Append(XQJOB_LIST* list, XQJOB_LIST* other) {
    if (list == nullptr || other == nullptr || list == other) return;
    LINKS::Splice(&list->Ready, &other->Ready, true);
    LINKS::Splice(&list->Waiting, &other->Waiting, true);
}

int XQJobList_RunInline(XQJOB_LIST* list) {
    if (list == nullptr) return 0;
    int called = 0;
    while (!LINKS::IsEmpty(&list->Ready)) {
        XQJOB* job = static_cast<XQJOB*>(list->Ready.Next);
        LINKS::Unlink(job);
        job->Started = 1;
        if (job->Function != nullptr) {
            job->Function(job->Data);
            ++called;
        }
        for (uint32_t i = 0; i < job->SuccessorCount; ++i) {
            XQJOB* successor = job->Successors[i];
            if (--successor->WaitCount == 0) {
                LINKS::Unlink(successor);
                LINKS::PushBack(&list->Ready, successor);
            }
        }
        FinishJob(job);
    }
    // Jobs still waiting have prerequisites outside this list; they leave it.
    while (!LINKS::IsEmpty(&list->Waiting)) LINKS::Unlink(list->Waiting.Next);
    return called;
}

// ---- pools ------------------------------------------------------------------------------------

int XQJobPool_Submit(XQJOBPOOL* pool, XQJOB_LIST* list, int atTail) {
    if (pool == nullptr || list == nullptr) return 0;
    // Waiting jobs are reached from now on only through their prerequisites' successor arrays;
    // their links to each other are left as they are and never followed again.
    LINKS::Init(&list->Waiting);
    // The ready jobs' ring entries are gathered in one walk before the lock is taken, so that it is
    // held only for copying them; without memory for that they are gathered under it.
    XQJOB* first = LINKS::IsEmpty(&list->Ready) ? nullptr : static_cast<XQJOB*>(list->Ready.Next);
    uintptr_t local[64];
    uintptr_t* entries = local;
    uint64_t capacity = 64;
    uint64_t count = 0;
    for (XQJOB_LINK* link = list->Ready.Next; link != &list->Ready; link = link->Next, ++count) {
        if (entries == nullptr) continue;  // only counting
        if (count == capacity) {
            auto* grown = static_cast<uintptr_t*>(
                XQHeap_Allocate(GetTempHeap(), 2 * capacity * sizeof(uintptr_t), 16, 0, kFileHash, __LINE__, 0));
            if (grown != nullptr) std::memcpy(grown, entries, count * sizeof(uintptr_t));
            if (entries != local) XQHeap_Free(entries);
            entries = grown;
            capacity *= 2;
            if (entries == nullptr) continue;
        }
        entries[count] = RingEntry(static_cast<XQJOB*>(link));
    }
    LINKS::Init(&list->Ready);
    EnterPoolLockWithRoom(pool, count);
    if (count != 0) {
        uint32_t n = static_cast<uint32_t>(count);
        uint32_t index = (pool->RingFront + pool->RingCount) & pool->RingMask;
        if (!atTail) index = pool->RingFront = (pool->RingFront - n) & pool->RingMask;
        if (entries != nullptr) {
            for (uint32_t i = 0; i < n; ++i) pool->Ring[(index + i) & pool->RingMask] = entries[i];
        } else {
            XQJOB_LINK* link = first;
            for (uint32_t i = 0; i < n; ++i, link = link->Next)
                pool->Ring[(index + i) & pool->RingMask] = RingEntry(static_cast<XQJOB*>(link));
        }
        pool->RingCount += n;
    }
    int32_t wakes = 0;
    // One worker is woken; each worker that takes a job wakes the next while work is left.
    if (pool->ActiveWorkers != pool->WorkerCount && !(atTail && pool->ExclusiveRunning) && !QueueEmpty(pool))
        wakes = ClaimWake(pool);
    LeavePoolLock(pool);
    if (entries != local && entries != nullptr) XQHeap_Free(entries);
    PostWakes(pool, wakes);
    return 1;
}

int XQJobPool_CompleteJob(XQJOBPOOL* pool, XQJOB* job) {
    XQJOB* last = nullptr;
    int released = 0;
    XQJOB* chain = CountDownSuccessors(job, &last, &released);
    PushChainFront(pool, chain, last, released);
    FinishJob(job);
    return released;
}

uint32_t XQJOBPOOL_WORKER::Run(int32_t, void* data) {
    XQJOBPOOL* pool = static_cast<XQJOBPOOL*>(data);
    FREE_BATCH batch;
    XQJOB* job = nullptr;
    // Start of the worker's current run of jobs (from waking up to going to sleep). The busy time
    // is added once per run, so a job costs no clock read, unless someone reads the busy time:
    // then it is brought up to date after every job.
    int64_t mark = XQTime_GetTicks();
    // A new worker looks at the queue before its first sleep: work submitted before it was
    // counted among the sleepers woke nobody.
    bool starting = true;
    // A paused worker is not among the sleepers that wake-ups go to (it would swallow one meant
    // for a worker able to take the job); it looks at its pause and stop flags every millisecond.
    bool paused = false;
    for (;;) {
        XQJOB* finished = nullptr;
        XQJOB* released = nullptr;  // successors the finished job released, the last first
        XQJOB* releasedLast = nullptr;
        int releasedCount = 0;
        if (job == nullptr) {
            if (!starting) {
                batch.Flush();
                int64_t waitStart = XQTime_GetTicks();
                BusyTime.fetch_add(waitStart - mark, std::memory_order_relaxed);
                JobStart.store(0, std::memory_order_relaxed);
                if (paused) {
                    while (Pause.load(std::memory_order_relaxed) && !Stop.load(std::memory_order_acquire))
                        XQThread_SleepMicroseconds(1000);
                } else {
                    WaitForWake(pool);
                }
                mark = XQTime_GetTicks();
                WaitTime.fetch_add(mark - waitStart, std::memory_order_relaxed);
            }
            EnterPoolLock(pool);
            if (!starting && !paused) --pool->PendingWakes;
            starting = false;
            paused = false;
            ++pool->ActiveWorkers;
        } else {
            JobStart.store(mark, std::memory_order_relaxed);
            CurrentJob.store(job, std::memory_order_relaxed);
            if (job->Function != nullptr) job->Function(job->Data);
            CurrentJob.store(nullptr, std::memory_order_relaxed);
            if (StatisticsWanted.load(std::memory_order_relaxed)) {
                int64_t end = XQTime_GetTicks();
                BusyTime.fetch_add(end - mark, std::memory_order_relaxed);
                mark = end;
                JobStart.store(end, std::memory_order_relaxed);
            }
            // The successors are counted down before the lock and those released are put in front
            // of the queue under it; the record itself is destroyed and its done event set once
            // the lock is left, which keeps the lock's hold time short.
            released = CountDownSuccessors(job, &releasedLast, &releasedCount);
            EnterPoolLock(pool);
            finished = job;
            if (IdleCallback != nullptr) {
                PushChainFront(pool, released, releasedLast, releasedCount);
                released = nullptr;
                LeavePoolLock(pool);
                IdleCallback();
                EnterPoolLock(pool);
            }
            pool->ExclusiveRunning = 0;
        }
        job = nullptr;

        if (Stop.load(std::memory_order_acquire)) {
            PushChainFront(pool, released, releasedLast, releasedCount);
            --pool->ActiveWorkers;
            LeavePoolLock(pool);
            if (finished != nullptr) batch.Finish(finished);
            batch.Flush();
            BusyTime.fetch_add(XQTime_GetTicks() - mark, std::memory_order_relaxed);
            JobStart.store(0, std::memory_order_relaxed);
            Stop.store(0, std::memory_order_release);
            return 0;
        }

        // The successors the finished job released go in front of the queue, the last released
        // first. The candidate is the front job as a ring entry (bit 0: exclusive); when it is the
        // first released successor and this worker takes it, it never enters the ring.
        uintptr_t candidate = 0;
        if (!Pause.load(std::memory_order_relaxed))
            candidate = released != nullptr ? RingEntry(released) : FrontEntry(pool);
        int32_t wakes = 0;
        if (pool->ExclusiveRunning || candidate == 0 || (pool->ActiveWorkers > 1 && (candidate & 1))) {
            PushChainFront(pool, released, releasedLast, releasedCount);
            --pool->ActiveWorkers;
            paused = Pause.load(std::memory_order_relaxed) != 0;
            if (!paused)
                ++pool->SleepingWorkers;
            else if (!QueueEmpty(pool))
                wakes = ClaimWake(pool);  // pass on the wake-up a worker paused in its sleep took
        } else {
            if (released != nullptr) {
                job = released;
                PushChainFront(pool, static_cast<XQJOB*>(released->Next), releasedLast, releasedCount - 1);
            } else {
                job = PopFront(pool);
            }
            pool->ExclusiveRunning = static_cast<int32_t>(candidate & 1);
            // Wake one more worker when work is left: wake-ups cascade from worker to worker.
            if (pool->ActiveWorkers < pool->WorkerCount && (!QueueEmpty(pool) || !LINKS::IsEmpty(&pool->Spare[1])))
                wakes = ClaimWake(pool);
        }
        LeavePoolLock(pool);
        // Nothing else looks at the job's record once it has left the queue.
        if (job != nullptr) job->Started = 1;
        PostWakes(pool, wakes);
        if (finished != nullptr) batch.Finish(finished);
    }
}

int64_t XQJOBPOOL_WORKER::GetBusyTime() const {
    if (!StatisticsWanted.load(std::memory_order_relaxed)) StatisticsWanted.store(1, std::memory_order_relaxed);
    int64_t busy = BusyTime.load(std::memory_order_relaxed);
    int64_t start = JobStart.load(std::memory_order_relaxed);
    if (start != 0 && (AffinityMask == 0 || std::popcount(AffinityMask) > 1)) busy += XQTime_GetTicks() - start;
    return busy;
}

int64_t XQJOBPOOL_WORKER::GetWaitTime() const { return WaitTime.load(std::memory_order_relaxed); }

int XQJobPool_Start(XQJOBPOOL* pool, int32_t count, const XQJOBPOOL_WORKER_DESC* descriptors, const char* namePrefix) {
    if (pool == nullptr) return 0;
    // Jobs submitted to a pool without workers would never run.
    if (count <= 0) {
        ReportStartFailure("XQJobPool_Start", __LINE__, u"a job pool needs at least one worker");
        return 0;
    }
    // The worker array, its count word stored just before it; the array starts on a cache line.
    uint64_t size = kWorkerArrayOffset + sizeof(XQJOBPOOL_WORKER) * static_cast<uint64_t>(count);
    void* memory = XQHeap_AllocateDefault(size, kFileHash, __LINE__, alignof(XQJOBPOOL_WORKER), 0);
    if (memory == nullptr) {
        ReportStartFailure("XQJobPool_Start", __LINE__, u"the job pool's workers cannot be allocated");
        return 0;
    }
    unsigned char* bytes = static_cast<unsigned char*>(memory);
    *reinterpret_cast<int64_t*>(bytes + kWorkerArrayOffset - sizeof(int64_t)) = count;
    XQJOBPOOL_WORKER* workers = reinterpret_cast<XQJOBPOOL_WORKER*>(bytes + kWorkerArrayOffset);
    for (int32_t i = 0; i < count; ++i) new (&workers[i]) XQJOBPOOL_WORKER();
    XQEvent_Create(&pool->WorkEvent, 0);
    XQEvent_Reset(&pool->WorkEvent);
    pool->Lock.SpinCount = 1024;
    XQLockWord_Init(&pool->Lock.Word);
    EnterPoolLock(pool);
    pool->Workers = workers;
    pool->WorkerCount = count;
    pool->SleepingWorkers = 0;
    pool->PendingWakes = 0;
    pool->WakeTokens.store(0, std::memory_order_relaxed);
    LeavePoolLock(pool);

    int result = 0;
    int32_t started = 0;
    for (int32_t i = 0; i < count; ++i) {
        XQJOBPOOL_WORKER& worker = workers[i];
        XQJOBPOOL_WORKER_DESC desc;
        if (descriptors == nullptr) {
            desc.Priority = 0;
            desc.PriorityBoost = 1;
            desc.StackSize = 0x10000;
            desc.AffinityMask = 1ull << (i % 64);
            desc.IdealProcessor = i;
        } else {
            desc = descriptors[i];
            if (desc.AffinityMask == 0) desc.AffinityMask = 1ull << (i % 64);
            if (desc.IdealProcessor < 0)
                desc.IdealProcessor = std::popcount(desc.AffinityMask) == 1 ? std::countr_zero(desc.AffinityMask) : i;
        }
        worker.Desc = desc;
        std::snprintf(worker.NameBuffer, sizeof(worker.NameBuffer), "%s%d", namePrefix ? namePrefix : "",
                      desc.IdealProcessor < 0 ? i : desc.IdealProcessor);
        result = worker.Create(worker.NameBuffer, 0, pool, desc.Priority, desc.StackSize, desc.AffinityMask,
                               desc.PriorityBoost);
        if (result != 0) ++started;
    }
    // Workers that did start run the pool; with none it is taken down again.
    if (started == 0) {
        XQJobPool_Stop(pool);
        ReportStartFailure("XQJobPool_Start", __LINE__, u"no worker thread of the job pool could be started");
        return 0;
    }
    return result;
}

XQJOBPOOL* XQJobPool_Create(XQJOBPOOL* pool, int32_t count, int32_t priority, uint64_t stackSize,
                            int64_t firstProcessor, const uint64_t* affinityArray, const char* name) {
    if (pool == nullptr) return nullptr;
    if (count <= 0) {
        ReportStartFailure("XQJobPool_Create", __LINE__, u"a job pool needs at least one worker");
        return nullptr;
    }
    XQJOBPOOL_WORKER_DESC* descriptors = static_cast<XQJOBPOOL_WORKER_DESC*>(XQHeap_AllocateDefault(
        sizeof(XQJOBPOOL_WORKER_DESC) * static_cast<uint64_t>(count), kFileHash, __LINE__, 16, 0));
    if (descriptors == nullptr) {
        ReportStartFailure("XQJobPool_Create", __LINE__, u"the job pool's worker descriptors cannot be allocated");
        return nullptr;
    }
    for (int32_t i = 0; i < count; ++i) {
        XQJOBPOOL_WORKER_DESC& d = *new (&descriptors[i]) XQJOBPOOL_WORKER_DESC();
        d.Priority = priority;
        d.PriorityBoost = 0;
        d.StackSize = stackSize;
        d.AffinityMask = affinityArray != nullptr ? affinityArray[i] : 1ull << (((firstProcessor + i) % 64 + 64) % 64);
        d.IdealProcessor = static_cast<int32_t>(firstProcessor + i);
    }
    int started = XQJobPool_Start(pool, count, descriptors, name);
    XQHeap_Free(descriptors);
    (void)started;  // the last creation's result; the pool runs when any worker started
    return pool->Workers != nullptr ? pool : nullptr;
}

void XQJobPool_Stop(XQJOBPOOL* pool) {
    if (pool == nullptr || pool->Workers == nullptr) return;
    for (int32_t i = 0; i < pool->WorkerCount; ++i) pool->Workers[i].Stop.store(1, std::memory_order_release);
    uint64_t pause = 20;
    for (;;) {
        // Every sleeping worker is woken to see its stop flag; busy ones see it after their job.
        EnterPoolLock(pool);
        int32_t wakes = pool->SleepingWorkers;
        pool->PendingWakes += wakes;
        pool->SleepingWorkers = 0;
        LeavePoolLock(pool);
        PostWakes(pool, wakes);
        XQEvent_Set(&pool->WorkEvent, 0);
        bool running = false;
        for (int32_t i = 0; i < pool->WorkerCount; ++i)
            if (pool->Workers[i].HasThread() && pool->Workers[i].Stop.load(std::memory_order_acquire)) running = true;
        if (!running) break;
        // A woken worker leaves within microseconds: look again soon, then less and less often.
        host::SleepMicroseconds(pause);
        pause = pause < 1000 ? pause * 2 : 1000;
    }
    for (int32_t i = 0; i < pool->WorkerCount; ++i) pool->Workers[i].Close();
    // The worker array: destroyed in reverse order, then freed with its count word.
    for (int32_t i = pool->WorkerCount; i-- > 0;) pool->Workers[i].~XQJOBPOOL_WORKER();
    XQHeap_Free(reinterpret_cast<unsigned char*>(pool->Workers) - kWorkerArrayOffset);
    pool->Workers = nullptr;
    pool->WorkerCount = 0;
    // Jobs still queued are not run.
    if (pool->Ring != nullptr) XQHeap_Free(pool->Ring);
    pool->Ring = nullptr;
    pool->RingMask = pool->RingFront = pool->RingCount = 0;
    pool->Overflow = nullptr;
    pool->OverflowCount = 0;
    XQEvent_Destroy(&pool->WorkEvent);
    XQLockWord_Destroy(&pool->Lock.Word);
}

// ---- the job system ---------------------------------------------------------------------------

XQJOB_SYSTEM* XQJob_GetSystem() {
    if (XQJOB_SYSTEM* system = g_system.load(std::memory_order_acquire)) return system;
    // Threads that ask at once queue here: the first creates the record, the others find it.
    XQCRITICAL_SECTION_SCOPE scope(SystemLock());
    if (XQJOB_SYSTEM* system = g_system.load(std::memory_order_relaxed)) return system;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    if (boot != nullptr) {
        if (void* found = boot->Find(kJobSystemKey, nullptr)) {
            XQJOB_SYSTEM* system = static_cast<XQJOB_SYSTEM*>(found);
            g_system.store(system, std::memory_order_release);
            return system;
        }
    }
    void* memory = XQHeap_AllocateDefault(sizeof(XQJOB_SYSTEM), kFileHash, __LINE__, 16, 0);
    if (memory == nullptr) return nullptr;
    XQJOB_SYSTEM* system = new (memory) XQJOB_SYSTEM();
    XQJOB_SYSTEM* kept = system;
    if (boot != nullptr) kept = static_cast<XQJOB_SYSTEM*>(boot->Register(kJobSystemKey, system));
    if (kept != system) {
        system->~XQJOB_SYSTEM();
        XQHeap_Free(system);
    }
    g_system.store(kept, std::memory_order_release);
    return kept;
}

int32_t XQJob_AutomaticWorkerCount(uint64_t affinityMask) {
    int32_t count = std::popcount(affinityMask) - 2;
    return count < 1 ? 1 : count;
}

void XQJob_AcquirePool() {
    XQJOB_SYSTEM* system = XQJob_GetSystem();
    if (system == nullptr) return;
    XQCRITICAL_SECTION_SCOPE scope(SystemLock());
    if (system->RefCount.fetch_add(1) != 0 || system->MainPool.load(std::memory_order_relaxed) != nullptr) return;
    // A pool that did not start is not installed, and the reference is not kept: the caller's
    // release finds nothing to drop, and a later acquire tries again.
    void* memory = XQHeap_AllocateDefault(sizeof(XQJOBPOOL), kFileHash, __LINE__, alignof(XQJOBPOOL), 0);
    if (memory == nullptr) {
        system->RefCount.fetch_sub(1);
        ReportStartFailure("XQJob_AcquirePool", __LINE__, u"the main job pool cannot be allocated");
        return;
    }
    XQJOBPOOL* pool = new (memory) XQJOBPOOL();
    if (system->Descriptors != nullptr) {
        XQJobPool_Start(pool, system->WorkerCount, system->Descriptors, "GfxJob");
    } else {
        int32_t count = system->WorkerCount > 0 ? system->WorkerCount
                                                : XQJob_AutomaticWorkerCount(XQThread_GetProcessAffinityMask());
        XQJobPool_Create(pool, count, system->Priority, system->StackSize, system->FirstProcessor,
                         system->AffinityArray, "GfxJob");
    }
    if (pool->Workers == nullptr) {
        system->RefCount.fetch_sub(1);
        pool->~XQJOBPOOL();
        XQHeap_Free(pool);
        return;
    }
    for (int32_t i = 0; i < pool->WorkerCount; ++i) pool->Workers[i].Flag = 0;
    system->MainPool.store(pool, std::memory_order_release);
}

void XQJob_ReleasePool() {
    XQJOB_SYSTEM* system = XQJob_GetSystem();
    if (system == nullptr) return;
    XQCRITICAL_SECTION_SCOPE scope(SystemLock());
    if (system->RefCount.load() <= 0) return;
    XQJOBPOOL* pool = system->MainPool.load(std::memory_order_relaxed);
    if (system->RefCount.fetch_sub(1) != 1 || pool == nullptr) return;
    system->MainPool.store(nullptr, std::memory_order_release);
    XQJobPool_Stop(pool);
    pool->~XQJOBPOOL();
    XQHeap_Free(pool);
}

XQJOBPOOL* XQJob_GetPool() {
    XQJOB_SYSTEM* system = XQJob_GetSystem();
    if (system == nullptr) return nullptr;
    XQJOBPOOL* pool = system->OverridePool.load(std::memory_order_acquire);
    return pool != nullptr ? pool : system->MainPool.load(std::memory_order_acquire);
}

XQJOBPOOL* XQJob_GetMainPool() {
    XQJOB_SYSTEM* system = XQJob_GetSystem();
    return system != nullptr ? system->MainPool.load(std::memory_order_acquire) : nullptr;
}

void XQJob_SetWorkerCount(int32_t count) {
    if (XQJOB_SYSTEM* system = XQJob_GetSystem()) system->WorkerCount = count;
}

void XQJob_SetStackSize(uint64_t stackSize) {
    if (XQJOB_SYSTEM* system = XQJob_GetSystem()) system->StackSize = stackSize;
}

void XQJob_SetWorkerDescriptors(const XQJOBPOOL_WORKER_DESC* descriptors, int32_t count) {
    if (XQJOB_SYSTEM* system = XQJob_GetSystem()) {
        system->Descriptors = descriptors;
        system->WorkerCount = count;
    }
}

void XQJob_SetOverridePool(XQJOBPOOL* pool) {
    if (XQJOB_SYSTEM* system = XQJob_GetSystem()) system->OverridePool.store(pool, std::memory_order_release);
}
