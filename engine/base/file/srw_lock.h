#pragma once
// XQSRWLOCK: the file layer's reader-writer lock with ownership tracking. Many shared holders or
// one exclusive owner; the owner may acquire again (recursive) and must release as often. A
// thread that holds the lock exclusively must not acquire it shared.

#include <atomic>
#include <cstdint>

#include "host/os/rw_lock.h"

struct XQSRWLOCK {
    host::ReadWriteLock platform;
    std::atomic<uint32_t> exclusiveOwner{0xFFFFFFFFu};  // thread id, -1 when none
    std::atomic<uint32_t> lastSharedOwner{0xFFFFFFFFu};
    uint32_t recursion = 0;
    std::atomic<int32_t> sharedCount{0};
};

void XQSRWLock_Init(XQSRWLOCK* lock, const char* name);
int XQSRWLock_AcquireShared(XQSRWLOCK* lock);
// 1 when the lock was taken shared at once; 0 when an exclusive owner holds it.
int XQSRWLock_TryAcquireShared(XQSRWLOCK* lock);
int XQSRWLock_AcquireExclusive(XQSRWLOCK* lock);
// 1; 0 when the caller holds the lock neither way it can be released.
int XQSRWLock_Release(XQSRWLOCK* lock);

// Names the calling thread for debuggers and system tools.
void XQThread_SetDebuggerName(const char* name);
