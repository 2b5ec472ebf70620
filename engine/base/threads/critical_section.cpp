#include "engine/base/threads/critical_section.h"

#include <cstring>
#include <new>

namespace {

host::RecursiveMutex* Platform(XQCRITICAL_SECTION* lock) {
    return std::launder(reinterpret_cast<host::RecursiveMutex*>(lock->platform));
}

}  // namespace

uint32_t XQCriticalSection_CurrentThreadId() {
    // The kernel id is asked once per thread: locks are taken on every allocation.
    static thread_local uint32_t id = 0;
    if (id == 0) {
        uint32_t kernelId = static_cast<uint32_t>(host::ThreadId());
        id = kernelId == XQCRITICAL_SECTION_NO_OWNER || kernelId == 0 ? 1u : kernelId;
    }
    return id;
}

XQCRITICAL_SECTION* XQCriticalSection_Init(XQCRITICAL_SECTION* lock, int enabled) {
    std::memset(lock->platform, 0, sizeof(lock->platform));
    lock->owner.store(XQCRITICAL_SECTION_NO_OWNER, std::memory_order_relaxed);
    lock->count = 0;
    lock->spinCount = 0;
    lock->enabled = enabled != 0 ? 1u : 0u;
    if (lock->enabled) new (lock->platform) host::RecursiveMutex();
    return lock;
}

void XQCriticalSection_Destroy(XQCRITICAL_SECTION* lock) {
    if (!lock->enabled) return;
    if (lock->owner.load(std::memory_order_relaxed) == XQCriticalSection_CurrentThreadId())
        XQCriticalSection_Leave(lock);
    Platform(lock)->~RecursiveMutex();
    lock->enabled = 0;
}

int XQCriticalSection_Enter(XQCRITICAL_SECTION* lock) {
    if (!lock->enabled) return 1;
    Platform(lock)->Lock();
    ++lock->count;
    lock->owner.store(XQCriticalSection_CurrentThreadId(), std::memory_order_relaxed);
    return 1;
}

int XQCriticalSection_TryEnter(XQCRITICAL_SECTION* lock) {
    if (!lock->enabled) return 1;
    if (!Platform(lock)->TryLock()) return 0;
    ++lock->count;
    lock->owner.store(XQCriticalSection_CurrentThreadId(), std::memory_order_relaxed);
    return 1;
}

int XQCriticalSection_Leave(XQCRITICAL_SECTION* lock) {
    if (!lock->enabled) return 1;
    if (lock->owner.load(std::memory_order_relaxed) != XQCriticalSection_CurrentThreadId()) return 0;
    if (--lock->count == 0) lock->owner.store(XQCRITICAL_SECTION_NO_OWNER, std::memory_order_relaxed);
    Platform(lock)->Unlock();
    return 1;
}

int XQCriticalSection_SetSpinCount(XQCRITICAL_SECTION* lock, int spinCount) {
    int previous = static_cast<int>(lock->spinCount);
    lock->spinCount = static_cast<uint32_t>(spinCount);
    return previous;
}

bool XQCriticalSection_IsOwnedByCaller(const XQCRITICAL_SECTION* lock) {
    return lock->enabled && lock->owner.load(std::memory_order_relaxed) == XQCriticalSection_CurrentThreadId();
}
