#include "host/os/thread.h"

#include <pthread.h>
#include <sched.h>
#include <semaphore.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

namespace host {

struct NativeThread {
    pthread_t handle{};
    ThreadEntry entry = nullptr;
    void* parameter = nullptr;
    sem_t started{};
    sem_t go{};
    std::atomic<uint64_t> id{0};
    uint32_t exitCode = 0;
    bool joined = false;
    bool handshake = false;  // the creator waits for the id before the entry runs
};

namespace {

thread_local int32_t t_priority = 0;

void* Trampoline(void* raw) {
    NativeThread* thread = static_cast<NativeThread*>(raw);
    ThreadEntry entry = thread->entry;
    void* parameter = thread->parameter;
    thread->id.store(static_cast<uint64_t>(::syscall(SYS_gettid)), std::memory_order_release);
    if (thread->handshake) {
        ::sem_post(&thread->started);
        while (::sem_wait(&thread->go) != 0 && errno == EINTR) {
        }
    }
    uint32_t code = entry(parameter);
    return reinterpret_cast<void*>(static_cast<uintptr_t>(code));
}

uint64_t MaskFromSet(const cpu_set_t& set) {
    uint64_t mask = 0;
    for (int i = 0; i < 64; ++i)
        if (CPU_ISSET(i, &set)) mask |= 1ull << i;
    return mask;
}

}  // namespace

NativeThread* StartThread(ThreadEntry entry, void* parameter, size_t stackSize, uint64_t* idOut,
                          NativeThread** handleOut) {
    if (entry == nullptr) return nullptr;
    NativeThread* thread = new NativeThread;
    thread->entry = entry;
    thread->parameter = parameter;
    // Kept apart from the record: without the handshake the new thread may close itself and free
    // the record before pthread_create has even returned here.
    const bool handshake = idOut != nullptr;
    thread->handshake = handshake;
    ::sem_init(&thread->started, 0, 0);
    ::sem_init(&thread->go, 0, 0);

    pthread_attr_t attr;
    ::pthread_attr_init(&attr);
    if (stackSize != 0) {
        size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
        size_t size = stackSize < static_cast<size_t>(PTHREAD_STACK_MIN) ? PTHREAD_STACK_MIN : stackSize;
        size = (size + page - 1) / page * page;
        ::pthread_attr_setstacksize(&attr, size);
    }
    // The record is handed out before the thread exists, so the thread may find it at once.
    if (handleOut != nullptr) *handleOut = thread;
    int rc = ::pthread_create(&thread->handle, &attr, Trampoline, thread);
    ::pthread_attr_destroy(&attr);
    if (rc != 0) {
        if (handleOut != nullptr) *handleOut = nullptr;
        ::sem_destroy(&thread->started);
        ::sem_destroy(&thread->go);
        delete thread;
        return nullptr;
    }
    // Only a caller that wants the kernel id waits for the new thread to be scheduled: starting a
    // dozen threads one handshake after the other costs milliseconds on a busy machine.
    if (handshake) {
        while (::sem_wait(&thread->started) != 0 && errno == EINTR) {
        }
        *idOut = thread->id.load(std::memory_order_acquire);
        ::sem_post(&thread->go);
    }
    return thread;  // returned, never read again here (see the comment on handshake)
}

bool JoinThread(NativeThread* thread, uint32_t* exitCodeOut) {
    if (thread == nullptr) return false;
    if (!thread->joined) {
        if (::pthread_equal(thread->handle, ::pthread_self())) return false;
        void* result = nullptr;
        if (::pthread_join(thread->handle, &result) != 0) return false;
        thread->exitCode = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(result));
        thread->joined = true;
    }
    if (exitCodeOut != nullptr) *exitCodeOut = thread->exitCode;
    return true;
}

void CloseThread(NativeThread* thread) {
    if (thread == nullptr) return;
    if (!thread->joined) ::pthread_detach(thread->handle);
    ::sem_destroy(&thread->started);
    ::sem_destroy(&thread->go);
    delete thread;
}

bool IsCurrentThread(const NativeThread* thread) {
    return thread != nullptr && ::pthread_equal(thread->handle, ::pthread_self());
}

void SetCurrentThreadName(const char* name) {
    if (name == nullptr) return;
    char shortName[16];
    std::strncpy(shortName, name, sizeof(shortName) - 1);
    shortName[sizeof(shortName) - 1] = 0;
    ::pthread_setname_np(::pthread_self(), shortName);
}

bool SetCurrentThreadPriority(int32_t priority) {
    // Normal threads share one scheduling class; the nice value of the thread carries the
    // priority, two nice steps per engine step.
    int nice = -2 * priority;
    if (nice < -20) nice = -20;
    if (nice > 19) nice = 19;
    bool ok = ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), nice) == 0;
    if (ok) t_priority = priority;
    return ok;
}

int32_t CurrentThreadPriority() { return t_priority; }

bool SetCurrentThreadAffinity(uint64_t mask) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(::getpid(), sizeof(allowed), &allowed) != 0) return false;
    // Processors beyond the first 64 cannot be named by the mask; keep them as they are.
    cpu_set_t set;
    CPU_ZERO(&set);
    bool any = false;
    for (int i = 0; i < 64; ++i) {
        if ((mask >> i) & 1u && CPU_ISSET(i, &allowed)) {
            CPU_SET(i, &set);
            any = true;
        }
    }
    if (!any) return false;
    return ::pthread_setaffinity_np(::pthread_self(), sizeof(set), &set) == 0;
}

uint64_t CurrentThreadAffinity() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::pthread_getaffinity_np(::pthread_self(), sizeof(set), &set) != 0) return 0;
    return MaskFromSet(set);
}

uint64_t ProcessAffinityMask() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(::getpid(), sizeof(set), &set) != 0) return 0;
    return MaskFromSet(set);
}

}  // namespace host
