#include "engine/base/file/srw_lock.h"

#include "engine/base/threads/critical_section.h"
#include "host/os/thread.h"

void XQSRWLock_Init(XQSRWLOCK* lock, const char*) {
    lock->exclusiveOwner.store(0xFFFFFFFFu);
    lock->lastSharedOwner.store(0xFFFFFFFFu);
    lock->recursion = 0;
    lock->sharedCount.store(0);
}

int XQSRWLock_AcquireShared(XQSRWLOCK* lock) {
    lock->platform.LockShared();
    lock->lastSharedOwner.store(XQCriticalSection_CurrentThreadId(), std::memory_order_relaxed);
    lock->sharedCount.fetch_add(1);
    return 1;
}

int XQSRWLock_TryAcquireShared(XQSRWLOCK* lock) {
    if (!lock->platform.TryLockShared()) return 0;
    lock->lastSharedOwner.store(XQCriticalSection_CurrentThreadId(), std::memory_order_relaxed);
    lock->sharedCount.fetch_add(1);
    return 1;
}

int XQSRWLock_AcquireExclusive(XQSRWLOCK* lock) {
    uint32_t self = XQCriticalSection_CurrentThreadId();
    if (lock->exclusiveOwner.load(std::memory_order_acquire) == self) {
        ++lock->recursion;  // the owner acquires again at once
        return 1;
    }
    if (!lock->platform.TryLockExclusive()) lock->platform.LockExclusive();
    lock->exclusiveOwner.store(self, std::memory_order_release);
    lock->recursion = 1;
    return 1;
}

int XQSRWLock_Release(XQSRWLOCK* lock) {
    uint32_t self = XQCriticalSection_CurrentThreadId();
    if (lock->exclusiveOwner.load(std::memory_order_acquire) == self) {
        if (--lock->recursion == 0) {
            lock->exclusiveOwner.store(0xFFFFFFFFu, std::memory_order_release);
            lock->platform.UnlockExclusive();
        }
        return 1;
    }
    if (lock->sharedCount.load() <= 0) return 0;  // not held: refuse instead of corrupting
    lock->sharedCount.fetch_sub(1);
    lock->platform.UnlockShared();
    return 1;
}

void XQThread_SetDebuggerName(const char* name) {
    if (name != nullptr) host::SetCurrentThreadName(name);
}
