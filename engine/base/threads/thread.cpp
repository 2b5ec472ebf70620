#include "engine/base/threads/thread.h"

#include <atomic>

#include "engine/base/system/system.h"
#include "engine/base/threads/fiber_local.h"
#include "host/os/os.h"
#include "host/os/thread.h"

namespace {

std::atomic<uint64_t> g_extraStackBytes{0};

// The per-thread record that lets a thread find its own XQTHREAD.
class XQTHREAD_LOCAL : public XQBASECLASS {
public:
    XQTHREAD* Thread = nullptr;
};

uint32_t ThreadSlot() {
    static const uint32_t slot = XQFiberLocal_Alloc();
    return slot;
}

}  // namespace

XQTHREAD::~XQTHREAD() { Close(); }

uint32_t XQTHREAD::Run(int32_t, void*) { return 0; }

int XQTHREAD::Create(const char* name, int32_t runArgument, void* data, int32_t priority, uint64_t stackSize,
                     uint64_t affinityMask, int priorityBoost) {
    Close();
    Name = name;
    if (affinityMask == 0) affinityMask = XQThread_GetProcessAffinityMask();
    AffinityMask = affinityMask;
    Priority = priority;
    RunArgument = runArgument;
    Data = data;
    Owner = this;
    PriorityBoost = priorityBoost;
    Finished = 0;
    Joined = 0;
    ThreadId = 0xFFFFFFFFu;

    // Counted before it starts: the thread may close itself before Create returns.
    XQSystem()->LiveThreads.fetch_add(1, std::memory_order_relaxed);
    // The thread records its own id when it starts; nothing here waits for it to be scheduled.
    host::NativeThread* handle =
        host::StartThread(&XQTHREAD::StartRoutine, this, stackSize + XQThread_GetExtraStackBytes(), nullptr, &Handle);
    if (handle == nullptr) {
        XQSystem()->LiveThreads.fetch_sub(1, std::memory_order_relaxed);
        Handle = nullptr;
        Finished = 1;
        Joined = 1;
        return 0;
    }
    return 1;
}

uint32_t XQTHREAD::StartRoutine(void* parameter) {
    XQTHREAD* self = static_cast<XQTHREAD*>(parameter);
    self->ThreadId = XQThread_GetId();
    if (XQTHREAD_LOCAL* local = XQFiberLocal_GetObject<XQTHREAD_LOCAL>(ThreadSlot())) local->Thread = self;
    if (self->Priority != 0) host::SetCurrentThreadPriority(self->Priority);
    // Priority boosting has no counterpart on this system; the flag is only recorded.
    if (self->AffinityMask != ~0ull) host::SetCurrentThreadAffinity(self->AffinityMask);
    self->SetDebuggerName();
    return self->Run(self->RunArgument, self->Data);
}

int XQTHREAD::Wait(uint32_t* exitCode) {
    if (Handle == nullptr) return 0;
    if (host::IsCurrentThread(Handle)) return 1;
    uint32_t code = 0;
    host::JoinThread(Handle, &code);
    if (exitCode != nullptr) *exitCode = code;
    Finished = 1;
    Joined = 1;
    return 1;
}

int XQTHREAD::Close() {
    if (Handle == nullptr) return 1;
    if (!Joined && !host::IsCurrentThread(Handle)) {
        host::JoinThread(Handle, nullptr);
        Finished = 1;
        Joined = 1;
    }
    host::CloseThread(Handle);
    Handle = nullptr;
    XQSystem()->LiveThreads.fetch_sub(1, std::memory_order_relaxed);
    Finished = 1;
    Joined = 1;
    return 1;
}

void XQTHREAD::SetDebuggerName() { host::SetCurrentThreadName(Name); }

XQTHREAD* XQThread_GetCurrent() {
    void* block = XQFiberLocal_Get(ThreadSlot(), 0);
    if (block == nullptr) return nullptr;
    return static_cast<XQTHREAD_LOCAL*>(static_cast<XQBASECLASS*>(block))->Thread;
}

uint32_t XQThread_GetId() { return static_cast<uint32_t>(host::ThreadId()); }

uint64_t XQThread_GetProcessAffinityMask() {
    uint64_t mask = host::ProcessAffinityMask();
    return mask != 0 ? mask : ~0ull;
}

void XQThread_SetCurrentPriority(int32_t priority) { host::SetCurrentThreadPriority(priority); }

void XQThread_SleepMicroseconds(uint64_t microseconds) { host::SleepMicroseconds(microseconds / 1000u * 1000u); }

int XQThread_Yield() {
    host::YieldThread();
    return 1;
}

void XQThread_SetExtraStackBytes(uint64_t bytes) { g_extraStackBytes.store(bytes, std::memory_order_relaxed); }

uint64_t XQThread_GetExtraStackBytes() { return g_extraStackBytes.load(std::memory_order_relaxed); }
