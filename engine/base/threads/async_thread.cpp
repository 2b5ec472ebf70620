#include "engine/base/threads/async_thread.h"

#include <new>

#include "engine/base/boot/boot.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/system/clock.h"

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;
constexpr uint32_t kGlobalThreadKey = 0xA2408A5Du;
constexpr uint32_t kFileHash = 0x5A3C09E1u;  // source-file tag of this module's allocations

using REQUESTS = XQINTRUSIVE_LIST<XQASYNCTHREAD_REQUEST, &XQASYNCTHREAD_REQUEST::Prev, &XQASYNCTHREAD_REQUEST::Next>;

void DeleteRequest(XQASYNCTHREAD_REQUEST* request) { XQBaseClass_Delete(request, XQBASECLASS_DELETE_FREE); }

// A wait of the given seconds in microseconds for XQEvent_Wait.
uint32_t WaitMicroseconds(double seconds) {
    if (seconds >= 4294.967296) return XQEVENT_WAIT_FOREVER;
    double us = seconds * 1000000.0;
    if (us >= 4294967294.0) return 4294967294u;
    return us <= 0.0 ? 0u : static_cast<uint32_t>(us);
}

// The empty request that Flush queues behind everything else.
class FLUSH_REQUEST : public XQASYNCTHREAD_REQUEST {};

// This module's global thread: read without the lock once set; set and cleared under
// GlobalThreadLock, so that threads asking at once create one thread between them.
std::atomic<XQASYNCTHREAD*> g_globalThread{nullptr};

XQCRITICAL_SECTION* GlobalThreadLock() {
    static XQCRITICAL_SECTION* lock = [] {
        static XQCRITICAL_SECTION l;
        XQCriticalSection_Init(&l, 1);
        return &l;
    }();
    return lock;
}

}  // namespace

// ---- requests ---------------------------------------------------------------------------------

XQASYNCTHREAD_REQUEST::~XQASYNCTHREAD_REQUEST() {
    XQASYNCTHREAD* owner = Owner;
    if (owner == nullptr || !IsLinked()) return;
    if (State != IDLE) owner->Cancel(Id, 1, 1.0e30f);
    XQCriticalSection_Enter(&owner->Lock);
    if (IsLinked()) {
        if (State <= COMPLETED) owner->StateCounts[State].fetch_sub(1, std::memory_order_relaxed);
        REQUESTS::Unlink(this);
    }
    Owner = nullptr;
    State = IDLE;
    XQCriticalSection_Leave(&owner->Lock);
}

void XQASYNCTHREAD_REQUEST::Complete() {
    if (Owner != nullptr) Owner->Complete(this);
}

bool XQASYNCTHREAD::IsWorkerThread() const { return XQThread_GetCurrent() == &Worker; }

void XQASYNCTHREAD_REQUEST::PauseTiming() {
    if (Owner == nullptr) return;
    int64_t start = Owner->BusyStart.exchange(0, std::memory_order_relaxed);
    if (start != 0) Owner->BusyTime.fetch_add(XQTime_GetTicks() - start, std::memory_order_relaxed);
}

void XQASYNCTHREAD_REQUEST::ResumeTiming() {
    if (Owner != nullptr) Owner->BusyStart.store(XQTime_GetTicks(), std::memory_order_relaxed);
}

// ---- the thread -------------------------------------------------------------------------------

const char* XQASYNCTHREAD::PriorityName(int32_t priority) {
    static const char* const kNames[3] = {"__RETRY", "HIGH_PRIORITY", "NORMAL"};
    return priority >= 0 && priority < 3 ? kNames[priority] : nullptr;
}

XQASYNCTHREAD::XQASYNCTHREAD() { XQCriticalSection_Init(&Lock, 1); }

XQASYNCTHREAD::~XQASYNCTHREAD() {
    Stop();
    Worker.Close();
    XQEvent_Destroy(&WorkEvent);
    XQEvent_Destroy(&DoneEvent);
    XQUpdateList_Remove(nullptr, this);
    XQCriticalSection_Destroy(&Lock);
}

int XQASYNCTHREAD::Start(const char* name, int32_t priority, uint64_t stackSize, uint64_t affinityMask) {
    if (Started) return 1;
    for (auto& count : StateCounts) count.store(0, std::memory_order_relaxed);
    StopFlag.store(0, std::memory_order_relaxed);
    XQEvent_Create(&WorkEvent, 1);
    XQEvent_Create(&DoneEvent, 0);
    XQEvent_Set(&DoneEvent, 0);
    XQUpdateList_Add(nullptr, this, 0);
    Worker.Create(name, 0, this, priority, stackSize, affinityMask, 1);
    Started = 1;
    return 1;
}

XQASYNCTHREAD_REQUEST* XQASYNCTHREAD::FindLocked(int64_t id) {
    if (id == -1) return nullptr;
    for (XQASYNCTHREAD_REQUEST* r = InFlight.Next; r != &InFlight; r = r->Next)
        if (r->Id == id) return r;
    for (XQASYNCTHREAD_REQUEST& queue : Queues)
        for (XQASYNCTHREAD_REQUEST* r = queue.Next; r != &queue; r = r->Next)
            if (r->Id == id) return r;
    return nullptr;
}

void XQASYNCTHREAD::MakeIdleLocked(XQASYNCTHREAD_REQUEST* request) {
    if (request->State <= XQASYNCTHREAD_REQUEST::COMPLETED)
        StateCounts[request->State].fetch_sub(1, std::memory_order_relaxed);
    REQUESTS::Unlink(request);
    request->State = XQASYNCTHREAD_REQUEST::IDLE;
    request->Owner = nullptr;
}

void XQASYNCTHREAD::CancelQueuedLocked(XQASYNCTHREAD_REQUEST* request) {
    MakeIdleLocked(request);
    if (request->Result == kSuccess) request->Result = XQASYNCTHREAD_RESULT_CANCELLED;
    if (request->Flags & XQASYNCTHREAD_REQUEST::DELETE) DeleteRequest(request);
}

int64_t XQASYNCTHREAD::Queue(XQASYNCTHREAD_REQUEST* request, int atTail, int32_t priority) {
    if (!Started || request == nullptr) return -1;
    if (priority < 0 || priority > 2) return -1;
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    if (request->Owner != nullptr && request->Owner != this) return -1;
    if (request->Owner == this && request->State == XQASYNCTHREAD_REQUEST::QUEUED) return -1;
    if (request->Owner == this &&
        (request->State == XQASYNCTHREAD_REQUEST::IN_FLIGHT || request->State == XQASYNCTHREAD_REQUEST::COMPLETED)) {
        StateCounts[request->State].fetch_sub(1, std::memory_order_relaxed);
        REQUESTS::Unlink(request);
        XQEvent_Set(&DoneEvent, 0);
    }
    request->Id = NextId;
    NextId = NextId == -2 ? 0 : NextId + 1;
    request->State = XQASYNCTHREAD_REQUEST::QUEUED;
    request->Result = kSuccess;
    request->Owner = this;
    request->Priority = static_cast<uint8_t>(priority);
    request->AtTail = atTail ? 1 : 0;
    if (atTail)
        REQUESTS::PushBack(&Queues[priority], request);
    else
        REQUESTS::PushFront(&Queues[priority], request);
    StateCounts[XQASYNCTHREAD_REQUEST::QUEUED].fetch_add(1, std::memory_order_relaxed);
    XQEvent_Set(&WorkEvent, 0);
    return request->Id;
}

int XQASYNCTHREAD::Cancel(int64_t id, int wait, float timeoutSeconds) {
    XQCriticalSection_Enter(&Lock);
    XQASYNCTHREAD_REQUEST* request = FindLocked(id);
    if (request == nullptr) {
        XQCriticalSection_Leave(&Lock);
        return 0;
    }
    if (request->State == XQASYNCTHREAD_REQUEST::QUEUED) {
        CancelQueuedLocked(request);
        XQCriticalSection_Leave(&Lock);
        return 1;
    }
    XQCriticalSection_Leave(&Lock);
    if (!wait) return 0;
    return Wait(id, timeoutSeconds, 1);
}

int XQASYNCTHREAD::Wait(int64_t id, float timeoutSeconds, int process) {
    const uint32_t waitUs = WaitMicroseconds(timeoutSeconds);
    const bool forever = waitUs == XQEVENT_WAIT_FOREVER;
    // The time-out bounds the whole wait: when it runs out the request is reported pending.
    const int64_t deadline =
        forever ? 0
                : XQTime_GetTicks() + static_cast<int64_t>(waitUs) * (int64_t)(XQTime_GetTickFrequency() / 1000000u);
    auto timeLeftUs = [&]() -> uint32_t {
        if (forever) return XQEVENT_WAIT_FOREVER;
        int64_t left = deadline - XQTime_GetTicks();
        if (left <= 0) return 0;
        return static_cast<uint32_t>(static_cast<uint64_t>(left) / (XQTime_GetTickFrequency() / 1000000u));
    };

    XQCriticalSection_Enter(&Lock);
    for (;;) {
        XQASYNCTHREAD_REQUEST* request = FindLocked(id);
        if (request == nullptr) break;  // finished (or never known)
        uint8_t state = request->State;
        if (state == XQASYNCTHREAD_REQUEST::QUEUED || state == XQASYNCTHREAD_REQUEST::IN_FLIGHT) {
            uint32_t left = timeLeftUs();
            if (left == 0) {
                XQCriticalSection_Leave(&Lock);
                return 1;
            }
            XQEvent_Reset(&DoneEvent);
            XQCriticalSection_Leave(&Lock);
            // Whole milliseconds: round up so a short wait still blocks.
            XQEvent_Wait(&DoneEvent, forever ? XQEVENT_WAIT_FOREVER : (left < 1000u ? 1000u : left));
            XQCriticalSection_Enter(&Lock);
            continue;
        }
        if (state == XQASYNCTHREAD_REQUEST::COMPLETED && process) {
            XQCriticalSection_Leave(&Lock);
            ProcessCompletions();
            XQCriticalSection_Enter(&Lock);
            request = FindLocked(id);
            if (request == nullptr || request->State != XQASYNCTHREAD_REQUEST::COMPLETED) continue;
            if (timeLeftUs() == 0) break;
            XQCriticalSection_Leave(&Lock);
            XQThread_SleepMicroseconds(1000);
            XQCriticalSection_Enter(&Lock);
            continue;
        }
        XQCriticalSection_Leave(&Lock);
        return 1;  // completed, waiting for its Finish on another thread
    }
    XQASYNCTHREAD_REQUEST* request = FindLocked(id);
    int pending = request != nullptr ? 1 : 0;
    XQCriticalSection_Leave(&Lock);
    return pending;
}

void XQASYNCTHREAD::Flush() {
    FLUSH_REQUEST marker;
    int64_t id = Queue(&marker, 1, NORMAL);
    if (id != -1) Wait(id, 1.0e30f, 1);
    // The marker's destructor cancels it when still pending and unlinks it.
}

int XQASYNCTHREAD::IsBusy() {
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    for (XQASYNCTHREAD_REQUEST& queue : Queues)
        if (queue.Next != &queue) return 1;
    return InFlight.Next != &InFlight ? 1 : 0;
}

void XQASYNCTHREAD::ProcessCompletions() {
    XQCriticalSection_Enter(&Lock);
    for (;;) {
        XQASYNCTHREAD_REQUEST* request = InFlight.Next;
        if (request == &InFlight || request->State == XQASYNCTHREAD_REQUEST::IN_FLIGHT) break;
        MakeIdleLocked(request);
        uint8_t flags = request->Flags;
        XQCriticalSection_Leave(&Lock);
        request->Finish();
        if ((flags & XQASYNCTHREAD_REQUEST::DELETE) && request->State == XQASYNCTHREAD_REQUEST::IDLE)
            DeleteRequest(request);
        XQCriticalSection_Enter(&Lock);
        if (flags & XQASYNCTHREAD_REQUEST::BARRIER) {
            Barrier = 0;
            XQEvent_Set(&WorkEvent, 0);
        }
    }
    XQCriticalSection_Leave(&Lock);
}

void XQASYNCTHREAD::Complete(XQASYNCTHREAD_REQUEST* request) {
    if (request == nullptr) return;
    XQCriticalSection_Enter(&Lock);
    if (request->Owner != this || request->State != XQASYNCTHREAD_REQUEST::IN_FLIGHT) {
        XQCriticalSection_Leave(&Lock);
        return;
    }
    if (request->Flags & XQASYNCTHREAD_REQUEST::AUTO_FINISH) {
        MakeIdleLocked(request);
        if (request->Flags & XQASYNCTHREAD_REQUEST::DELETE) DeleteRequest(request);
    } else {
        StateCounts[XQASYNCTHREAD_REQUEST::IN_FLIGHT].fetch_sub(1, std::memory_order_relaxed);
        StateCounts[XQASYNCTHREAD_REQUEST::COMPLETED].fetch_add(1, std::memory_order_relaxed);
        request->State = XQASYNCTHREAD_REQUEST::COMPLETED;
    }
    if (XQThread_GetCurrent() != &Worker) XQEvent_Set(&WorkEvent, 0);
    XQEvent_Set(&DoneEvent, 0);
    XQCriticalSection_Leave(&Lock);
}

int64_t XQASYNCTHREAD::GetBusyTime() const {
    int64_t busy = BusyTime.load(std::memory_order_relaxed);
    int64_t start = BusyStart.load(std::memory_order_relaxed);
    if (start != 0) busy += XQTime_GetTicks() - start;
    return busy;
}

void XQASYNCTHREAD::SetLimitCallback(LIMIT_CALLBACK callback, void* argument) {
    XQCRITICAL_SECTION_SCOPE scope(&Lock);
    LimitCallback = callback;
    LimitArgument = argument;
}

int XQASYNCTHREAD::Stop() {
    if (!Started) return 0;
    XQCriticalSection_Enter(&Lock);
    for (XQASYNCTHREAD_REQUEST& queue : Queues)
        while (queue.Next != &queue) CancelQueuedLocked(queue.Next);
    XQCriticalSection_Leave(&Lock);
    Flush();
    StopFlag.store(1, std::memory_order_release);
    XQEvent_Set(&WorkEvent, 0);
    Worker.Wait(nullptr);
    Worker.Close();
    XQUpdateList_Remove(nullptr, this);
    XQEvent_Destroy(&WorkEvent);
    XQEvent_Destroy(&DoneEvent);
    Started = 0;
    return 1;
}

uint32_t XQASYNCTHREAD::WORKER::Run(int32_t, void* data) { return static_cast<XQASYNCTHREAD*>(data)->WorkerLoop(); }

uint32_t XQASYNCTHREAD::WorkerLoop() {
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    XQCriticalSection_Enter(&Lock);
    for (;;) {
        int32_t limit = InFlightLimit;
        if (LimitCallback != nullptr) {
            int32_t further = LimitCallback(LimitArgument);
            if (further < limit) limit = further;
        }
        if (limit < 1) limit = 1;

        int32_t inFlight = StateCounts[XQASYNCTHREAD_REQUEST::IN_FLIGHT].load(std::memory_order_relaxed);
        XQASYNCTHREAD_REQUEST* candidate = nullptr;
        if (inFlight < limit && !Barrier) {
            for (XQASYNCTHREAD_REQUEST& queue : Queues) {
                if (queue.Next != &queue) {
                    candidate = queue.Next;
                    break;
                }
            }
            if (candidate != nullptr) {
                bool exclusive =
                    candidate->Flags & (XQASYNCTHREAD_REQUEST::EXCLUSIVE_START | XQASYNCTHREAD_REQUEST::EXCLUSIVE_RUN);
                if (!((!exclusive && !ExclusiveRunning) || inFlight == 0)) candidate = nullptr;
            }
        }
        if (candidate == nullptr) {
            XQCriticalSection_Leave(&Lock);
            XQEvent_Wait(&WorkEvent, XQEVENT_WAIT_FOREVER);
            XQCriticalSection_Enter(&Lock);
            if (StopFlag.load(std::memory_order_acquire) || (boot != nullptr && boot->quitFlag.load() == 1)) break;
            continue;
        }

        REQUESTS::Unlink(candidate);
        uint8_t flags = candidate->Flags;
        ExclusiveRunning = (flags & XQASYNCTHREAD_REQUEST::EXCLUSIVE_RUN) ? 1 : 0;
        if (flags & XQASYNCTHREAD_REQUEST::BARRIER) Barrier = 1;
        BusyStart.store(XQTime_GetTicks(), std::memory_order_relaxed);
        REQUESTS::PushBack(&InFlight, candidate);
        StateCounts[XQASYNCTHREAD_REQUEST::QUEUED].fetch_sub(1, std::memory_order_relaxed);
        StateCounts[XQASYNCTHREAD_REQUEST::IN_FLIGHT].fetch_add(1, std::memory_order_relaxed);
        candidate->State = XQASYNCTHREAD_REQUEST::IN_FLIGHT;
        XQCriticalSection_Leave(&Lock);

        candidate->Execute();
        // A self-completing request may already be finished and gone: only its flags read before
        // Execute are used here.
        if (!(flags & XQASYNCTHREAD_REQUEST::SELF_COMPLETING)) Complete(candidate);
        int64_t start = BusyStart.exchange(0, std::memory_order_relaxed);
        if (start != 0) BusyTime.fetch_add(XQTime_GetTicks() - start, std::memory_order_relaxed);
        XQCriticalSection_Enter(&Lock);
    }
    XQCriticalSection_Leave(&Lock);
    return 0;
}

int64_t XQAsyncThread_Submit(XQASYNCTHREAD* thread, XQASYNCTHREAD_REQUEST* request, int atBack, int32_t queueIndex) {
    return thread != nullptr ? thread->Queue(request, atBack, queueIndex) : -1;
}

// ---- the global thread ------------------------------------------------------------------------

XQASYNCTHREAD* XQAsync_GetGlobalThread() {
    if (XQASYNCTHREAD* thread = g_globalThread.load(std::memory_order_acquire)) return thread;
    XQCRITICAL_SECTION_SCOPE scope(GlobalThreadLock());
    if (XQASYNCTHREAD* thread = g_globalThread.load(std::memory_order_relaxed)) return thread;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    if (boot != nullptr) {
        if (void* found = boot->Find(kGlobalThreadKey, nullptr)) {
            XQASYNCTHREAD* thread = static_cast<XQASYNCTHREAD*>(found);
            g_globalThread.store(thread, std::memory_order_release);
            return thread;
        }
    }
    void* memory = XQHeap_AllocateDefault(sizeof(XQASYNCTHREAD), kFileHash, __LINE__, alignof(XQASYNCTHREAD), 1);
    if (memory == nullptr) return nullptr;
    XQASYNCTHREAD* thread = new (memory) XQASYNCTHREAD();
    thread->Start("XQGlobalAsyncThread", 0, 0x20000, ~0ull);
    XQASYNCTHREAD* kept = thread;
    if (boot != nullptr) kept = static_cast<XQASYNCTHREAD*>(boot->Register(kGlobalThreadKey, thread));
    if (kept != thread) XQBaseClass_Delete(thread, XQBASECLASS_DELETE_FREE);
    g_globalThread.store(kept, std::memory_order_release);
    return kept;
}

void XQAsync_DestroyGlobalThread() {
    XQCRITICAL_SECTION_SCOPE scope(GlobalThreadLock());
    XQASYNCTHREAD* thread = g_globalThread.load(std::memory_order_relaxed);
    if (thread == nullptr) return;
    thread->Stop();
    g_globalThread.store(nullptr, std::memory_order_release);
}
